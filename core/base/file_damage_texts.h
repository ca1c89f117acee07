// The messages of the damage that readers of a file's records step over. They never quote the file's
// bytes: the file's reader names the file, and the user learns what kind of damage it holds.
#pragma once

#include "core/base/texts.h"

namespace kr7 {

inline constexpr int TextUnknownRecordSkipped = 9205;
inline constexpr int TextFileEndsEarly = 9206;

// Text n of a table that may be missing (empty then).
inline QString TextOf(const Texts* texts, int n) { return texts ? texts->Strings(n) : QString(); }

}  // namespace kr7
