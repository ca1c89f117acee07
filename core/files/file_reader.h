// A text file held in memory whose lines begin with a key, the values following it, separated by a
// split sign that the caller chooses (the diagram files use "¤"):
//
//   Serie(3)¤12.5¤Heating
//
// A search starts at the line last found and wraps round to the top, so keys asked for in the order
// of the file are found at once.
#pragma once

#include "core/base/prompt.h"
#include "core/numbers/dynamic_value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class FileReader {
public:
    explicit FileReader(Prompt& prompt);
    // The message of a file that is not there, in the window's language; without one the reader says
    // "Cant find the file:" and the path.
    void setMissingFileMessage(std::function<QString(const QString& path)> message) { missing_ = std::move(message); }

    // Field 2 of the key's line, or an empty text when no line begins with the key.
    QString ReadStr(const QString& TextToSearchFor, const QString& Splitsign);
    // ReadStr of the key ArrayStr(key, index).
    QString ReadStrA(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign);
    // text + "(" + index + ")".
    static QString ArrayStr(const QString& text, std::int16_t index);
    // The whole text after the first split sign of the key's line (later split signs included); nothing
    // when no line begins with the key.
    std::optional<QString> ReadRest(const QString& TextToSearchFor, const QString& Splitsign);
    // Line i of the file (1 to lineCount()), for readers that walk every line.
    const QString& line(std::int32_t i) const { return lines_.at(i); }

    // Fields 2 to 6 of the key's line; without such a line "Arial", 10, 0, 0, 0. The numbers are
    // leading-number readings converted to the kind of each variable.
    void GetData_Font(const QString& TextToSearchFor, const QString& Splitsign, QString& FontName,
                      DynamicValue& Fontsize, DynamicValue& FontEffekt, DynamicValue& FontColor,
                      DynamicValue& FontStyle);
    // Of the line ArrayStr(key, index): value = field 2 (a number), text = field 3; unchanged when
    // there is no such line.
    void GetData_Index(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign,
                       DynamicValue& value, QString& text);
    // Of the line ArrayStr(key, index): fields 2 to 5 as numbers; unchanged when there is no such line.
    void GetData_Scale(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign,
                       DynamicValue& Xmin, DynamicValue& Ymin, DynamicValue& Xmax, DynamicValue& Ymax);

    // Reads the whole file (Windows-1252) in place of the lines held. A missing file shows
    // "Cant find the file:" + the name and keeps the lines. A file of more than 9999 lines raises
    // SubscriptError and keeps the lines as well.
    void load(const QString& fileName);

    static constexpr int MaxLines = 9999;
    std::int32_t lineCount() const { return count_; }
    std::int32_t currentLine() const { return current_; }

private:
    std::function<QString(const QString&)> missing_;
    // The number of the first line at or after the current one that begins with the key, wrapping
    // round to line 1; -1 when there is none.
    std::int32_t FindKeyLine(const QString& key);
    // Field k (2 or more) of a line.
    static QString FieldOfLine(const QString& line, const QString& splitSign, int k);

    Prompt& prompt_;
    QStringList lines_;  // lines_[0] is the unused line 0
    std::int32_t count_ = 0;
    std::int32_t current_ = 0;
};

}  // namespace kr7
