/*
 * Switches the program to a named language and tells the user about damage in the files read.
 * ChooseLanguage loads the file, brings the start-up texts in line, reports damage and only then
 * stores the choice in the registry; if nothing could be loaded, it shows a built-in message and
 * leaves the registry alone. WhereIsLanguagefiles loads the Swedish file without prompt or
 * registry.
 */
#include "core/settings/language_choice.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/registry.h"

#include <QDir>
#include <QStringList>

namespace kr7 {

namespace {
constexpr int TextLanguageFileDamaged = 8470;
constexpr int TextLanguageFileLines = 8471;
constexpr int TextLanguageFileTitle = 8472;
constexpr int TextNamesFileDamaged = 8933;
}  // namespace

void ChooseLanguage(const QString& name, Language& language, AdressSpec& languageEntry, Registry& registry,
                    Prompt& prompt)
{
    // The name and the file entry are set before the load and stay set when it fails.
    language.DefinedLanguage = name;
    const QString fileName = Language::languageFileName(name);
    languageEntry.FileName = fileName;
    // A copy: a fall-back to another file must not change the stored name.
    QString loaded = fileName;
    if (language.SetLanguage(loaded) != 0) {
        language.StartTextsFollowLanguage(name);
        ReportDamagedLanguageLines(language, prompt);
        registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("LanguageString"), fileName);
        registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("DefinedLanguage"), name);
        return;
    }
    prompt.inform(Language::MissingLanguageFileMessage(name, fileName));
}

void ReportDamagedLanguageLines(const Language& language, Prompt& prompt)
{
    // Reported separately, since the names file can be damaged while the language file has no
    // damaged line. The path goes in at the text's %1 mark.
    if (!language.DamagedNamesFile().isEmpty())
        prompt.message(language.Strings(TextNamesFileDamaged).arg(QDir::toNativeSeparators(language.DamagedNamesFile())),
                       Buttons::Ok, Icon::Exclamation);
    const std::vector<int>& lines = language.DamagedLines();
    if (lines.empty())
        return;
    // A file damaged throughout would give a list without end: the first few lines and how many more.
    constexpr std::size_t Shown = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < Shown; ++i)
        numbers << QString::number(lines[i]);
    QString list = numbers.join(QStringLiteral(", "));
    // With 13 damaged lines the list shows the first ten numbers and then " (+3)".
    if (lines.size() > Shown)
        list += QStringLiteral(" (+%1)").arg(lines.size() - Shown);
    prompt.message(language.Strings(TextLanguageFileDamaged) + QLatin1Char(' ') +
                       QDir::toNativeSeparators(language.LoadedFile()) + QLatin1Char('\n') +
                       language.Strings(TextLanguageFileLines) + QLatin1Char(' ') + list,
                   Buttons::Ok, Icon::Exclamation, language.Strings(TextLanguageFileTitle));
}

std::int32_t WhereIsLanguagefiles(Language& language, AdressSpec& languageEntry)
{
    languageEntry.FileName = QStringLiteral("Svenska.cod");
    QString name = languageEntry.FileName;
    // An exception counts as no file, so the result is 0 or 2. A fall-back changes only the local
    // name; the entry keeps "Svenska.cod".
    try {
        return language.SetLanguage(name);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace kr7
