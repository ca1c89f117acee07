// The choice of the user-interface language: the language name decides the language file, which is
// loaded from the language folder; a successful change is remembered in the registry. The settings
// object's DefinedLanguage (let) and WhereIsLanguagefiles are these two routines.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class AdressSpec;
class Language;
class Prompt;
class Registry;

// Makes the name the chosen language: stores the language file of the name as the Language entry's
// FileName, loads it (another .cod file of the folder when it is missing, without changing the stored
// name) and, when a file was read, writes "LanguageString" and "DefinedLanguage" to the program's key.
// When no file could be read the user is told; the name stays chosen.
void ChooseLanguage(const QString& name, Language& language, AdressSpec& languageEntry, Registry& registry,
                    Prompt& prompt);

// After a language file was loaded: when lines of it were skipped as damaged, one message names the
// file and those lines (in the texts just loaded); when the user's names file broke off, a message
// names it. Nothing when both were whole.
void ReportDamagedLanguageLines(const Language& language, Prompt& prompt);

// Falls back to the Swedish file: the Language entry's FileName becomes "Svenska.cod" and it is loaded.
// 2 when a file was read, 0 when none could be.
std::int32_t WhereIsLanguagefiles(Language& language, AdressSpec& languageEntry);

}  // namespace kr7
