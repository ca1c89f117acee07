/*
 * Files fields as a key followed by its value and finds them again by key. The field list points
 * at the caller's variables, and the pointer type picks the format in both directions.
 */
#include "model/envelope/keyed_record.h"

#include "core/files/binary_file.h"

namespace kr7::envelope {

void writeKeyFields(BinaryFile& f, const std::vector<KeyField>& fields)
{
    for (const KeyField& k : fields) {
        f.writeCodedString(QLatin1String(k.key));
        if (auto* i = std::get_if<std::int16_t*>(&k.target))
            f.writeInteger(**i);
        else if (auto* s = std::get_if<float*>(&k.target))
            f.writeSingle(**s);
        else
            f.writeCodedString(*std::get<QString*>(k.target));
    }
}

// The key must already be read; on false the file position is unchanged, still at the unknown
// value.
bool readKeyFieldValue(BinaryFile& f, const QString& key, const std::vector<KeyField>& fields)
{
    for (const KeyField& k : fields) {
        if (key != QLatin1String(k.key))
            continue;
        if (auto* i = std::get_if<std::int16_t*>(&k.target))
            **i = f.readInteger();
        else if (auto* s = std::get_if<float*>(&k.target))
            **s = f.readSingle();
        else
            *std::get<QString*>(k.target) = f.readCodedString();
        return true;
    }
    return false;
}

QStringList keysOf(const std::vector<KeyField>& fields, QStringList first)
{
    for (const KeyField& k : fields)
        first << QLatin1String(k.key);
    return first;
}

void skipToKnownKey(BinaryFile& f, const QStringList& known)
{
    const qint64 size = f.size();
    // The length of an unknown value is not known here, so successive byte offsets are tried as
    // the start of a key.
    for (qint64 at = f.pos(); at < size; ++at) {
        f.seek(at);
        if (known.contains(f.readCodedString())) {
            // The trial read moved past the key; going back lets the caller read it again.
            f.seek(at);
            return;
        }
    }
    f.seek(size);
}

}  // namespace kr7::envelope
