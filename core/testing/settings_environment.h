// The environment of a settings object that lives wholly inside one folder of a test: program, start,
// temporary and profile folders, and the registry copy below it.
#pragma once

#include "core/settings/settings_parts.h"

#include <QString>

namespace kr7::testing {

inline SettingsEnvironment environmentIn(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.programFile = folder + QStringLiteral("/kr7");
    env.currentFolder = folder;
    env.tempFolder = folder;
    env.userProfile = folder;
    env.registryFolder = folder + QStringLiteral("/registry");
    return env;
}

}  // namespace kr7::testing
