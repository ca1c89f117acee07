// The base part of a binary climate file (4720 bytes, little-endian), as the solar-curve editor saves
// it: the two header values, the class-hour table, the four duration curves in tenths and the solar
// table of the chosen set. Readers of climate files accept this part alone or followed by further parts.
//
//   offset  size  content
//   0       8     the two header values, each as its 4 bytes
//   8       4020  for each class c = -100..100: class table (1, 1..5, c) then (2, 1..5, c), Integer
//   4028    328   for each point i = 0..40: curves 0, 2, 1, 3 at i, times 10 rounded to an Integer
//   4356    2     1111
//   4358    360   for j = 1..2, k = 0..4, l = -4..4 (l fastest): solar table (set, j, k, l), Single
//   4718    2     2222
#pragma once

#include "core/base/array.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

struct ClimateBaseTables {
    // The bit patterns of the two 4-byte header values (std::bit_cast a float).
    std::array<std::int32_t, 2> Kv_ClimateFileHead{};
    // Class hours (day part 0..2, group 0..12, class -100..100); day parts 1 and 2, groups 1..5 are saved.
    const Array<std::int16_t, 3>* Kv_ClassHours = nullptr;
    // Duration curves (curve 0..3, point 0..40), °C.
    const Array<float, 2>* Kv_DurationCurves = nullptr;
    // Solar curves (set 1..3, component 1..2, direction 0..4, parameter -4..4).
    const Array<float, 4>* Kv_SolarCurves = nullptr;
    // The set of the solar curves to save (1..3).
    std::int16_t SunCurveCase = 1;
};

constexpr qint64 ClimateBaseFileSize = 4720;

// Writes the base part as the whole file; an existing file of that name is replaced, further curve
// blocks it held included, so the curves saved are the ones read back. Nothing is written when a value cannot be stored (OverflowError for a curve value whose tenfold
// lies outside the Integer range, SubscriptError for tables of other bounds); FileError when the file
// cannot be written, the old file then being unchanged.
void SaveSunFile(const QString& fileName, const ClimateBaseTables& tables);

// The bytes of the base part.
QByteArray ClimateBaseBytes(const ClimateBaseTables& tables);

}  // namespace kr7
