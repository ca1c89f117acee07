/*
 * Writes and reads two economy values as named fields closed by an end tag. Both directions take
 * their names and targets from Fields, so a value added there is written and read alike.
 */
#include "model/project/ref_kalkyl_extra.h"

#include "core/files/binary_file.h"
#include "model/envelope/keyed_record.h"

namespace kr7 {

namespace {

const QString kRecordType = QStringLiteral("RefKalkylExtra");
const QString kRecordEnd = QStringLiteral("RKEnd");

std::vector<envelope::KeyField> Fields(RefKalkylExtra& e)
{
    return {{"Mantinence", &e.Mantinence}, {"Investment", &e.Investment}};
}

}  // namespace

void RefKalkylExtra::write(BinaryFile& f) const
{
    // Fields takes a non-const reference, so this const method lists the members of a copy.
    RefKalkylExtra copy = *this;
    const auto fields = Fields(copy);
    f.writeCodedString(QStringLiteral("1"));
    f.writeCodedString(kRecordType);
    f.writeInteger(static_cast<std::int16_t>(fields.size()));
    envelope::writeKeyFields(f, fields);
    f.writeCodedString(kRecordEnd);
}

void RefKalkylExtra::read(BinaryFile& f)
{
    *this = RefKalkylExtra();
    const auto fields = Fields(*this);
    // Id, type and count are read only to move past them; the end tag or the file's end stops the
    // loop.
    f.readCodedString();
    f.readCodedString();
    f.readInteger();
    const QStringList known = envelope::keysOf(fields, {kRecordEnd});
    while (!f.atEnd()) {
        const QString key = f.readCodedString();
        if (key == kRecordEnd)
            return;
        if (!envelope::readKeyFieldValue(f, key, fields))
            envelope::skipToKnownKey(f, known);
    }
}

}  // namespace kr7
