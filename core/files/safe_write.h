// Replacing a file safely: new contents go to a temporary file beside the target, which takes the
// target's place only when every byte reached the disk. On any failure the temporary file is removed,
// the target keeps its old contents and the failure is reported.
//
// QSaveFile alone is not enough: a write error that happens only when its buffer is flushed at
// commit() is lost (commit() then reports success and renames a short or empty file over the old one).
// So the buffer is flushed and the device's error checked before commit() is called.
#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace kr7 {

class Prompt;
class Texts;

// Finishes an open QSaveFile: flushes it, checks that no write failed, then renames it over its
// target. False (with the reason in *error when given) when anything failed; the temporary file is
// then removed and the target is unchanged. The file is closed afterwards either way.
bool CommitSaveFile(QSaveFile& file, QString* error = nullptr);

// Writes bytes in place of the file at path, through CommitSaveFile.
bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies a file in place of the file at target, through WriteFileSafely: the old target stays as it was
// unless the whole copy reached the disk. False (with the reason when given) when the source cannot be
// read or the target cannot be written.
bool CopyFileSafely(const QString& source, const QString& target, QString* error = nullptr);

// Tells the user that the file at path was not written and why (text 8268: the file, then the reason);
// every writer that the user started says a failed write with the same words.
void ShowWriteFailed(Prompt& prompt, const Texts& texts, const QString& path, const QString& error);

}  // namespace kr7
