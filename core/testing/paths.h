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

// How a test installation gets the shipped data files.
enum class ShippedFiles {
    // Hard links to one copy of the shipped data that the test process makes the first time (in its
    // temporary folder): a test's installation costs a folder of links in place of some 80 MB of climate
    // files. A test may add, remove and rename files there, and the program may replace them, but a
    // test that writes into, truncates or changes the permissions of a file it was given would change
    // the files of every later test of the process: such a test asks for Copied. Each test ends with
    // a check (shippedDataChanges, called by the test entry) that its links were left as they came.
    Linked,
    // Files of the test's own.
    Copied,
};

// Puts the files of the named subfolders (not their subfolders) of the data folder shipped beside the
// test program into `dataFolder`. False when one could not be copied or linked.
bool copyShippedData(const QString& dataFolder, const QStringList& subfolders,
                     ShippedFiles files = ShippedFiles::Linked);

// Gives a file that copyShippedData linked a copy of the test's own in its place, for a test that writes
// into it. False when the copy could not be made.
bool makeOwnCopy(const QString& path);

// The files of the process's one copy of the shipped data whose size, time or permissions no longer
// are those it was made with (a test wrote into a file it was given as a link), each reported once.
QStringList shippedDataChanges();

// Every file and folder below a folder, one line each with its relative path, size and modification
// time, sorted: two snapshots are equal when nothing below the folder was written, made or removed.
QStringList folderSnapshot(const QString& folder);

// Takes the write permissions from every file and folder below a folder (and the folder itself), or
// gives them back.
void setTreeWritable(const QString& folder, bool writable);

}  // namespace kr7::testing
