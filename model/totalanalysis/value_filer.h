// One walk over a record's fields serves both directions: each value is written from its variable, or
// read into it, in the program's binary encodings (Integer 2 bytes, Long and Single 4, Date 8,
// Boolean as the Integer -1/0, texts as string fields).
#pragma once

#include "core/files/binary_file.h"
#include "core/files/binary_transfer.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// Every value moves through the program's shared file transfer, saving (reading false) or loading.
struct ValueFiler {
    BinaryFile& file;
    bool reading;

    void operator()(std::int16_t& v) const { move(v); }
    void operator()(std::int32_t& v) const { move(v); }
    void operator()(float& v) const { move(v); }
    void operator()(bool& v) const { move(v); }
    void operator()(QString& v) const { move(v); }
    void date(double& v) const { move(asDate(v)); }

private:
    void move(ValueRef value) const
    {
        NoTransferMessages quiet;
        FileHandleValue(reading ? 1 : 0, file, value, quiet);
    }
};

}  // namespace kr7
