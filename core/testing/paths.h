// Where tests find their fixtures: testdata/ folders beside the code, read from the source tree.
#pragma once

#include <QString>
#include <QStringList>

namespace kr7::testing {

// The path of a file below the source tree, such as "core/files/testdata/a.txt".
QString sourcePath(const QString& relative);

// Copies the files of a folder (not its subfolders) into another, made when missing. False when a file
// could not be copied.
bool copyFolder(const QString& from, const QString& to);

// Copies the named subfolders of the data folder shipped beside the test program into `dataFolder`.
bool copyShippedData(const QString& dataFolder, const QStringList& subfolders);

// Every file and folder below a folder, one line each with its relative path, size and modification
// time, sorted: two snapshots are equal when nothing below the folder was written, made or removed.
QStringList folderSnapshot(const QString& folder);

// Takes the write permissions from every file and folder below a folder (and the folder itself), or
// gives them back.
void setTreeWritable(const QString& folder, bool writable);

}  // namespace kr7::testing
