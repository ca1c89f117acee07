// One walk over a record's fields serves both directions: each value is written from its variable, or
// read into it, in the program's binary encodings (Integer 2 bytes, Long and Single 4, Date 8,
// Boolean as the Integer -1/0, texts as string fields).
#pragma once

#include "core/files/binary_file.h"

#include <QString>

#include <cstdint>

namespace kr7 {

struct ValueFiler {
    BinaryFile& file;
    bool reading;

    void operator()(std::int16_t& v) const { reading ? void(v = file.readInteger()) : file.writeInteger(v); }
    void operator()(std::int32_t& v) const { reading ? void(v = file.readLong()) : file.writeLong(v); }
    void operator()(float& v) const { reading ? void(v = file.readSingle()) : file.writeSingle(v); }
    void operator()(bool& v) const { reading ? void(v = file.readBoolean()) : file.writeBoolean(v); }
    void operator()(QString& v) const { reading ? void(v = file.readString()) : file.writeString(v); }
    void date(double& v) const { reading ? void(v = file.readDate()) : file.writeDate(v); }
};

}  // namespace kr7
