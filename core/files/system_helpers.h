// Small system routines: free disk space, texts from zero-filled buffers, splitting a line at a
// separator, a compact time stamp for file names.
#pragma once

#include "core/base/array.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace kr7 {

// Bytes free for the user on the disk that holds the path; 0 when that cannot be found out (a
// missing drive or folder).
double DiskFreeSpace(const QString& path);

// Whether a process of that id runs on this machine now (one of another user's counts too).
bool ProcessIsRunning(qint64 pid);

// The text before its first character of code 0; empty when it holds none.
QString TextBeforeNull(const QString& text);

// Splits the text at every occurrence of the one-character separator into parts(1), parts(2), ...
// and gives the number of pieces (at least 1). The list must hold entries 1 to that number: a shorter
// one raises SubscriptError before the entry would be written.
std::int16_t SplitToArray(const QString& text, Array<QString, 1>& parts, const QString& separator);

// The local date and time as "YYYYMMDDHHmmss" (hours 00 to 23).
QString TimeStampText();
QString TimeStampText(const QDateTime& at);

}  // namespace kr7
