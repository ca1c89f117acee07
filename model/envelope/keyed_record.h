// Keyed records of the geometry section: a record is a run of (key, value) pairs ended by an end tag.
// A key names one field; its value is a 16-bit integer, a single or a coded string, by the field's type.
// The description lists and the building bodies write and read their records with these helpers.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>
#include <vector>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

// One key of a keyed record and the field its value goes to.
struct KeyField {
    const char* key;
    std::variant<std::int16_t*, float*, QString*> target;
};

// Writes each field as its key followed by its value, in the given order.
void writeKeyFields(BinaryFile& f, const std::vector<KeyField>& fields);

// When key is one of fields, reads its value into the field and returns true; else reads nothing.
bool readKeyFieldValue(BinaryFile& f, const QString& key, const std::vector<KeyField>& fields);

// The keys of fields, after those given first.
QStringList keysOf(const std::vector<KeyField>& fields, QStringList first = {});

// After a key it does not know, the reader looks for the next place where a key of this record (or
// its end tag) begins, so that the unknown key's value is passed over instead of being read as keys.
// Without such a place the record ends with the file.
void skipToKnownKey(BinaryFile& f, const QStringList& known);

}  // namespace kr7::envelope
