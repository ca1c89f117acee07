// The one rule by which a building's figure meets a building-regulation requirement: a value equal to
// its requirement meets it, only a value above it fails, and a value that is not a number never meets
// it. The comparison is made on the unrounded single-precision figures, so a value that rounds to its
// requirement on screen may still fail. The regulation panel and the regulation row of the number table
// both judge by it.
#pragma once

namespace kr7 {

inline bool MeetsRequirement(float value, float requirement) { return value <= requirement; }

// Whether the regulation check has judged the result at all: a result set names the regulation edition
// it was checked against, and one without an edition (0) was never checked. Its figures are then no
// verdict, neither met nor failed.
inline bool RegulationChecked(float edition) { return edition > 0; }

}  // namespace kr7
