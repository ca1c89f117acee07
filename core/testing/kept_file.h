// A file standing where a save may write: it holds "kept" until something writes over it, so a test can
// tell whether a save replaced it.
#pragma once

#include <QFile>
#include <QString>

#include <utility>

namespace kr7::testing {

class KeptFile {
public:
    explicit KeptFile(QString path) : path_(std::move(path)) { put(); }

    // Writes "kept" into the file again; false when it cannot be written.
    bool put() const
    {
        QFile f(path_);
        return f.open(QIODevice::WriteOnly) && f.write("kept") == 4;
    }
    // Whether the file still holds what put wrote.
    bool kept() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "kept";
    }
    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace kr7::testing
