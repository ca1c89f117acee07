#include "core/settings/language_choice.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/registry.h"

namespace kr7 {

void ChooseLanguage(const QString& name, Language& language, AdressSpec& languageEntry, Registry& registry,
                    Prompt& prompt)
{
    language.DefinedLanguage = name;
    const QString fileName = Language::languageFileName(name);
    languageEntry.FileName = fileName;
    // A copy: a fall-back to another file must not change the stored name.
    QString loaded = fileName;
    if (language.SetLanguage(loaded) != 0) {
        registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("LanguageString"), fileName);
        registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("DefinedLanguage"), name);
        return;
    }
    if (name.toUpper() == QLatin1String("SVENSKA"))
        prompt.inform(QStringLiteral("Kan inte hitta filen ") + fileName + QStringLiteral(" som innehåller text strängar för KR7"));
    else
        prompt.inform(QStringLiteral("Can't find the file ") + fileName + QStringLiteral(" that's include the textstrings for KR7"));
}

std::int32_t WhereIsLanguagefiles(Language& language, AdressSpec& languageEntry)
{
    languageEntry.FileName = QStringLiteral("Svenska.cod");
    QString name = languageEntry.FileName;
    try {
        return language.SetLanguage(name);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace kr7
