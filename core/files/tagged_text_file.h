// Tagged text files: lines of a tag in angle brackets, the value and the closing "</>",
//
//   <NumberOfDaysToStore>7</>
//   <UseThis>True</>
//
// in Windows-1252 with CR LF line ends. Each class that keeps its data in such a file decides the
// order of its lines and how it looks for them; this class reads and writes the lines. A file written
// through it appears complete or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kr7 {

class TaggedTextFile {
public:
    // "<" + tag + ">" + value + "</>".
    static QString tagLine(const QString& tag, const QString& value);
    // The text after "<tag>" in the line up to the next "</>"; nothing when the line lacks the tag.
    // When the closing "</>" is missing the rest of the line is given and *closed is set false.
    static std::optional<QString> valueIn(const QString& line, const QString& tag, bool* closed = nullptr);

    // Reading: the whole file at once. False (with errorString) when it cannot be read.
    bool load(const QString& path);
    void loadBytes(const QByteArray& bytes);
    const QStringList& lines() const { return lines_; }
    // The value of the first line that holds the tag.
    std::optional<QString> value(const QString& tag) const;
    // Line by line.
    bool atEnd() const { return next_ >= lines_.size(); }
    QString readLine();

    // Writing: lines collect in memory until commit(path) writes them to a temporary file and renames
    // it over the target; false (with errorString) when that fails, the target then unchanged.
    void writeTagLine(const QString& tag, const QString& value) { writeLine(tagLine(tag, value)); }
    void writeLine(const QString& line);
    QByteArray bytes() const { return written_; }
    bool commit(const QString& path);

    QString errorString() const { return error_; }

private:
    QStringList lines_;
    qsizetype next_ = 0;
    QByteArray written_;
    QString error_;
};

}  // namespace kr7
