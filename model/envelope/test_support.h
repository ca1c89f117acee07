// Helpers shared by the envelope tests: a small language table and in-memory record files.
#pragma once

#include "core/base/texts.h"
#include "core/files/binary_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QMap>

namespace kr7::envelope::testing {

using kr7::BinaryFile;

class TableTexts : public Texts {
public:
    QMap<int, QString> table;
    QString Strings(int n) const override { return table.value(n, QStringLiteral("#%1").arg(n)); }
};

// Runs the writer on a fresh buffer and gives back the bytes written.
template <typename F>
QByteArray written(F&& writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    writer(file);
    buffer.close();
    return bytes;
}

// Runs the reader on the given bytes; returns how many bytes it consumed.
template <typename F>
qint64 readFrom(const QByteArray& bytes, F&& reader)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    reader(file);
    return buffer.pos();
}

}  // namespace kr7::envelope::testing
