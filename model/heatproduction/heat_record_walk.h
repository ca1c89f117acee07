// One field walk for the binary records of the heat-production model: each call moves one value,
// reading it into the variable or writing it from there, so that one field list serves both
// directions.
#pragma once

#include "core/base/array.h"
#include "core/files/binary_file.h"
#include "core/files/binary_transfer.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class HeatRecordWalk {
public:
    HeatRecordWalk(BinaryFile& file, bool reading) : f(file), rd(reading) {}

    BinaryFile& f;
    const bool rd;

    // Integers, single floats, texts and Booleans move through the program's shared value transfer.
    void I(std::int16_t& x) { move(x); }
    void S(float& x) { move(x); }
    void T(QString& x) { move(x); }
    void B(bool& x) { move(x); }
    // A 4-byte integer (the heat plant's section markers), which the shared transfer does not move.
    void L(std::int32_t& x) { rd ? void(x = f.readLong()) : f.writeLong(x); }
    // Elements from..to of a table; an index outside it raises the subscript error before anything
    // of that element moves.
    void S(Array<float, 1>& a, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            S(a(i));
    }

private:
    void move(ValueRef value)
    {
        NoTransferMessages quiet;
        TransferBinaryValue(f, rd ? QStringLiteral("Read") : QStringLiteral("Write"), value, quiet);
    }
};

// Mode exactly "Read" reads; any other text writes.
inline bool isReadMode(const QString& mode) { return mode == QStringLiteral("Read"); }

}  // namespace kr7
