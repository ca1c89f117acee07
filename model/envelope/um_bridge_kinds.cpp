/*
 * Writes the three lists of bridge kinds as a keyed record and reads them back. Each list carries
 * its own key and range, so reading goes by key and accepts any order. The record ends at its end
 * tag, which the reader must consume so that the file stands at whatever follows.
 */
#include "model/envelope/um_bridge_kinds.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "model/envelope/keyed_record.h"

namespace kr7::envelope {

namespace {

const QString kType = QStringLiteral("UmBridgeKinds");
const QString kEnd = QStringLiteral("UBEnd");
const QString kArea = QStringLiteral("Multi-Steps,AreaBridge");
const QString kLength = QStringLiteral("Multi-Steps,LengthBridge");
const QString kPoint = QStringLiteral("Multi-Steps,PointBridge");

void writeList(BinaryFile& f, const QString& key, const std::vector<UmBridgeKind>& list)
{
    f.writeCodedString(key);
    // An empty list is written as the range 1..0, which readList accepts.
    f.writeInteger(1);
    f.writeInteger(static_cast<std::int16_t>(list.size()));
    for (const UmBridgeKind& k : list) {
        f.writeInteger(k.Meas);
        f.writeInteger(k.Detalj);
    }
}

std::vector<UmBridgeKind> readList(BinaryFile& f, const QString& key)
{
    const int first = f.readInteger();
    const int last = f.readInteger();
    // Has to precede the cast below, where a last entry of -1 would become an enormous size.
    if (first != 1 || last < 0)
        throw SubscriptError(QStringLiteral("%1 %2..%3").arg(key).arg(first).arg(last));
    std::vector<UmBridgeKind> list(static_cast<std::size_t>(last));
    for (UmBridgeKind& k : list) {
        k.Meas = f.readInteger();
        k.Detalj = f.readInteger();
    }
    return list;
}

}  // namespace

void UmBridgeKinds::write(BinaryFile& f) const
{
    f.writeCodedString(QStringLiteral("1"));
    f.writeCodedString(kType);
    f.writeInteger(3);
    writeList(f, kArea, area);
    writeList(f, kLength, length);
    writeList(f, kPoint, point);
    f.writeCodedString(kEnd);
}

void UmBridgeKinds::read(BinaryFile& f)
{
    *this = UmBridgeKinds();
    // The id, type and key count are read only to move past them; the end tag decides when to
    // stop.
    f.readCodedString();
    f.readCodedString();
    f.readInteger();
    // The end tag belongs among the known keys so that skipping an unknown last key stops there.
    const QStringList known{kArea, kLength, kPoint, kEnd};
    while (!f.atEnd()) {
        const QString key = f.readCodedString();
        if (key == kEnd)
            return;
        if (key == kArea)
            area = readList(f, key);
        else if (key == kLength)
            length = readList(f, key);
        else if (key == kPoint)
            point = readList(f, key);
        else
            skipToKnownKey(f, known);
    }
}

}  // namespace kr7::envelope
