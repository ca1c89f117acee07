// The language choice's lines of the settings file; apart from language.cpp so that code using only the
// texts does not pull in the typed value files.
#include "core/settings/language.h"

#include "core/base/errors.h"
#include "core/files/typed_value_file.h"

namespace kr7 {

std::int16_t Language::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    std::int16_t status = 1;
    try {
        status = FilingValue(file, description, direction, QStringLiteral("String"), QStringLiteral("ProgramSettings:"));
        if (status == 1)
            status = FilingValue(file, DefinedLanguage, direction, QStringLiteral("String"),
                                 QStringLiteral("DefinedLanguage:"));
    } catch (const RuntimeError&) {
        return 1;
    }
    return status;
}

}  // namespace kr7
