// Typed value files: text files (Windows-1252, lines ended by CR LF) of "key<TAB>value" lines, one
// per field, written and read strictly in the same order by each class's filing member through
// FilingValue. The settings file begins with the version header of IniFileVersionHeader.
//
//   TypedValueFile file(prompt, startupTexts);
//   file.openWrite(path);
//   int16_t status = FilingValue(file, width, 1, "Single", "Width");
//   ...
//   file.commit();   // the file appears complete or not at all
#pragma once

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/value_ref.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

namespace kr7 {

class TypedValueFile {
public:
    // prompt: where the corrupt-file question is asked; startupTexts: the built-in start-up texts
    // (texts 50 and 51 of that list form the question).
    TypedValueFile(Prompt& prompt, const Texts& startupTexts);

    // Reads the whole file; false (with errorString) when it cannot be read.
    bool openRead(const QString& path);
    // Reading from bytes already in memory.
    void openReadBytes(const QByteArray& bytes);
    // Starts a new file; nothing reaches the disk before commit().
    void openWrite(const QString& path);
    // Writes the lines to a temporary file and renames it over the target. False (with errorString)
    // when that fails; the target then keeps its old contents.
    bool commit();

    QString errorString() const { return error_; }
    QString fileName() const { return path_; }

    // The lines written so far, as the file's bytes.
    QByteArray bytes() const { return written_; }

    // Line access.
    void writeLine(const QString& line);
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line (empty at the end).
    QString readLine();

    Prompt& prompt() const { return prompt_; }
    const Texts& startupTexts() const { return texts_; }

private:
    Prompt& prompt_;
    const Texts& texts_;
    QString path_;
    QString error_;
    QStringList lines_;
    qsizetype next_ = 0;
    QByteArray written_;
};

// Writes (direction 1) or reads (direction 2) one field: on writing the line key, tab, value text by
// the type text: "Boolean" True/False, "Single" SingleText, "Integer", "Long" and "String" the value's
// own text (a Boolean True/False, a Long all its digits); on reading the next line, whatever
// its key. Returns 1, or on reading past the end 6 or 7 (the answer to the corrupt-file question).
std::int16_t FilingValue(TypedValueFile& file, ValueRef value, std::int16_t direction, const QString& typeText,
                         const QString& key);

// Reads the next line: gives its key and sets value 1 (through InfoOf) and values 2.. (as text) from
// the tab-separated rest; "NoIndata" for a line without a tab; "Corrupt inifile 6" or "... 7" at the
// end of the file, after asking.
QString GetInfoFromFile(TypedValueFile& file, std::int16_t cutValues, ValueRef value1,
                        std::initializer_list<QString*> moreValues = {});

// Stores the text into the variable by the variable's kind: numbers by the leading-number reading
// (OverflowError when out of the kind's range; "True" gives -1), Boolean true only for "True", text as it is; any
// other kind shows "Error in InfoOf due to type=" + its kind and leaves it unchanged.
void InfoOf(ValueRef variable, const QString& text, Prompt& prompt);

// The first line of the settings file: two characters whose codes are the low and high byte of the
// version, then "   Version of program:" and the version.
QString IniFileVersionHeader(std::int16_t version);

// A 32-bit float as the program writes it into text files: up to 7 significant digits, "." as the
// decimal sign, exponent form (1E+20, 1E-05) for large and small values.
QString SingleText(float value);

}  // namespace kr7
