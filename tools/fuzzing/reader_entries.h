// One entry per kind of file the program reads from the user or the disk: the bytes are written to a
// file in a work folder and the program's own reader opens it, with a prompt that answers every question
// with a default. Each entry then checks what the reader promises for a file it cannot read: the
// previous state is kept. The fuzz targets (fuzz/) and the replay test of the inputs they once found
// go through these same entries.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kr7::fuzzing {

// Where an entry may write and what it may read beside the bytes.
struct ReaderRunPlace {
    QString workFolder;   // emptied by the entry as it needs; nothing else is written
    QString dataFolder;   // the program's shipped data folder (language files, climate files, ...)
};

struct ReaderKind {
    const char* name;     // "project", "climate-clm", ...
    // Shipped data files that make good starting inputs, relative to the data folder; "*" patterns allowed.
    QStringList seeds;
    // Reads the bytes; returns an empty text when the reader behaved, else what went wrong (a broken
    // promise such as a changed project after a failed open). Crashes and hangs are the caller's to see.
    QString (*run)(const ReaderRunPlace& place, const QByteArray& bytes);
    // Files of the kind that the program itself writes (new projects of each type building, ...), made
    // now in the work folder; null when the program writes none.
    std::vector<QByteArray> (*written)(const ReaderRunPlace& place) = nullptr;
};

// Every kind, in a fixed order.
const std::vector<ReaderKind>& readerKinds();
// The kind of that name, or null.
const ReaderKind* findReaderKind(const QString& name);

// The answers of the prompt follow the last byte of the input (odd: read on, even: stop), so both ways
// of every question are reached and a found input replays the same way.
bool affirmativeFor(const QByteArray& bytes);

}  // namespace kr7::fuzzing
