#include "core/files/safe_write.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QDir>

#include <QFile>
#include <QSaveFile>

namespace kr7 {

namespace {

bool fail(QSaveFile& file, const QString& reason, QString* error)
{
    if (error)
        *error = reason;
    if (file.isOpen()) {
        // Makes commit() drop the temporary file instead of renaming it over the target.
        file.cancelWriting();
        file.commit();
    }
    return false;
}

}  // namespace

bool CommitSaveFile(QSaveFile& file, QString* error)
{
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return fail(file, file.errorString(), error);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, file.errorString(), error);
    if (!file.commit())
        return fail(file, file.errorString(), error);
    return true;
}

bool CopyFileSafely(const QString& source, const QString& target, QString* error)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        if (error)
            *error = from.errorString();
        return false;
    }
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError) {
        if (error)
            *error = from.errorString();
        return false;
    }
    return WriteFileSafely(target, bytes, error);
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, file.errorString(), error);
    // A disk that fills up takes part of a large write and reports nothing; only the next write gets
    // the system's reason. So the rest is written until all is done or the system says why not.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file, file.errorString(), error);
        done += n;
    }
    return CommitSaveFile(file, error);
}

void ShowWriteFailed(Prompt& prompt, const Texts& texts, const QString& path, const QString& error)
{
    constexpr int TextWriteFailed = 8268;
    prompt.message(texts.Strings(TextWriteFailed).arg(QDir::toNativeSeparators(path), error), Buttons::Ok,
                   Icon::Exclamation);
}

}  // namespace kr7
