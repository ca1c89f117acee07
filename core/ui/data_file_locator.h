// Finding the program's data files by kind: the library files of the folder and file table, climate
// files by their id number, and old climate files by their path. A file is looked for where the table
// says, then under the language that the folder's own files reveal; when it is still missing the user
// is asked with the file-choice window to find it, to go on without it or to end the program, and the
// table learns the folder and file chosen. File names match without regard to letter case.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class Prompt;
class ProgramSettings;
class StartSelectFile;
struct UiState;

// The files of a folder whose names match the pattern ("*" and "?" the only wildcards, letter case
// ignored), in name order.
QStringList listFiles(const QString& folder, const QString& pattern);

// The folder with a closing separator when it exists; otherwise the current folder, which is also
// written into the argument.
QString FolderOrCurDir(QString& folder);
// The text before the last separator ("\" or "/"); without one, up to and including the first ":", or "".
QString FolderOfPath(const QString& path);
// The text after the last separator; without one, the text after the first ":", or the whole text.
QString FileOfPath(const QString& path);

class DataFileLocator {
public:
    DataFileLocator(ProgramSettings& settings, UiState& state, Prompt& prompt);
    ~DataFileLocator();
    DataFileLocator(const DataFileLocator&) = delete;
    DataFileLocator& operator=(const DataFileLocator&) = delete;

    // Locates the file of a kind and, by mode ("INPUT": text for reading, "BINARY": read and write; any
    // letter case), opens it into file. 1 when located (and opened), 0 when not. For climate files only
    // the name is found (FoundClimateFileName of the state); nothing is opened.
    std::int16_t OpenFileAtNear(std::unique_ptr<QFile>& file, const QString& kind, const QString& mode,
                                QString& description);

    // The path located last.
    const QString& locatedPath() const { return located_; }

    // The file-choice window (one for the program, made when first needed) and how it is shown: modally
    // unless a test puts in its own way of answering.
    StartSelectFile& window();
    std::function<void(StartSelectFile&)> showWindow;

private:
    ProgramSettings& settings_;
    UiState& state_;
    Prompt& prompt_;
    std::unique_ptr<StartSelectFile> window_;
    QString located_;
};

}  // namespace kr7
