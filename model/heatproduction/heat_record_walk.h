// One field walk for the binary records of the heat-production model: each call moves one value,
// reading it into the variable or writing it from there, so that one field list serves both
// directions.
#pragma once

#include "core/base/array.h"
#include "core/files/binary_file.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class HeatRecordWalk {
public:
    HeatRecordWalk(BinaryFile& file, bool reading) : f(file), rd(reading) {}

    BinaryFile& f;
    const bool rd;

    void I(std::int16_t& x) { rd ? void(x = f.readInteger()) : f.writeInteger(x); }
    void L(std::int32_t& x) { rd ? void(x = f.readLong()) : f.writeLong(x); }
    void S(float& x) { rd ? void(x = f.readSingle()) : f.writeSingle(x); }
    void T(QString& x) { rd ? void(x = f.readString()) : f.writeString(x); }
    void B(bool& x) { rd ? void(x = f.readBoolean()) : f.writeBoolean(x); }
    // Elements from..to of a table; an index outside it raises the subscript error before anything
    // of that element moves.
    void S(Array<float, 1>& a, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            S(a(i));
    }
};

// Mode exactly "Read" reads; any other text writes.
inline bool isReadMode(const QString& mode) { return mode == QStringLiteral("Read"); }

}  // namespace kr7
