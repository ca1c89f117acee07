// The one rule by which the results window judges the building's specific energy use against the
// building regulations' requirement, in its number table and in its regulation panel alike: a value
// equal to its requirement meets it. A value that is not a number never meets it.
#pragma once

namespace kr7 {

// True when the building's value (specific energy use, kWh/m² and year, as the check computed it in
// single precision) meets the requirement: it is not greater than the requirement.
inline bool BbrRequirementMet(float value, float requirement)
{
    return value <= requirement;
}

}  // namespace kr7
