// Shared set-up of the U-value window tests.
#pragma once

#include "core/settings/program_settings.h"

namespace kr7::testing {

// The kept and the working layer construction emptied, with both surfaces of the kept one on (0.04
// outside, 0.13 inside).
inline void KeepSurfacesOnly(ProgramSettings& settings)
{
    for (int i = -1; i <= 12; ++i) {
        settings.LagerMaterial(i)->Initialize();
        settings.LagerMaterial_T(i)->Initialize();
    }
    settings.LagerMaterial(-1)->Exist = true;
    settings.LagerMaterial(-1)->Tjocklek = 0.04f;
    settings.LagerMaterial(12)->Exist = true;
    settings.LagerMaterial(12)->Tjocklek = 0.13f;
}

}  // namespace kr7::testing
