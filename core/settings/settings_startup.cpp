// The settings start-up: where the settings file lives, loading or creating it, the language texts, and
// the registry copy of a few settings under the program's key.
#include "core/settings/program_settings.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/language_choice.h"
#include "core/settings/registry.h"
#include "core/settings/startup_windows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace kr7 {

namespace {

const QString kIniName = QStringLiteral("KR7.INI");

// Values of the program's registry key.
QString regString(Registry& reg, const QString& name)
{
    return reg.GetRegString(RegRoot::CurrentUser, Registry::programKey(), name).value_or(QString());
}

std::int32_t regLong(Registry& reg, const QString& name)
{
    return reg.GetRegLong(RegRoot::CurrentUser, Registry::programKey(), name);
}

void setRegString(Registry& reg, const QString& name, const QString& text)
{
    reg.SetRegString(RegRoot::CurrentUser, Registry::programKey(), name, text);
}

void setRegLong(Registry& reg, const QString& name, std::int32_t value)
{
    reg.SetRegLong(RegRoot::CurrentUser, Registry::programKey(), name, value);
}

// An error inside a start-up step: the user goes on with the next step or ends the program.
bool askToGoOn(Prompt& prompt, const QString& language, int step, const QString& description)
{
    QString text;
    if (language.toLower() == QLatin1String("svenska"))
        text = QStringLiteral("Fel vid start av program steg %1 (").arg(step) + description +
               QStringLiteral(") . Vill du fortsätta?");
    else
        text = QStringLiteral("There is an error(") + description +
               QStringLiteral(") in reading reg step %1. Do you whant to continue?").arg(step);
    return prompt.message(text, Buttons::YesNo, Icon::None, QStringLiteral("ERROR")) == Answer::Yes;
}

bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).toUpper() == QDir::cleanPath(b).toUpper();
}

// A registered settings folder counts when an ordinary file answers to it: a folder written with a
// trailing separator stands for the files inside it, a path without one must itself be a file.
bool matchesOrdinaryFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return !QDir(path).entryList(QDir::Files).isEmpty();
    return QFileInfo(path).isFile();
}

// The name of a file in a folder, matched without regard to letter case; empty when there is none.
QString existingFile(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return name;
    for (const QString& candidate : dir.entryList(QDir::Files))
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

QString fileLine(const QString& folder, std::int16_t version, const Language& language)
{
    const QString path = QDir(folder).filePath(kIniName);
    return QDir::toNativeSeparators(path) + QLatin1Char(' ') + language.LStrings(44) + QLatin1Char(' ') +
           QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') +
           language.LStrings(46) + QStringLiteral(" = ") + QString::number(version);
}

}  // namespace

// ---- Registry copy ----

void ProgramSettings::Transfer_FromTo_Reg(const QString& direction, Prompt& prompt)
{
    const std::unique_ptr<Registry> registry = env_.openRegistry();
    Transfer_FromTo_Reg(direction, *registry, prompt);
}

void ProgramSettings::Transfer_FromTo_Reg(const QString& direction, Registry& registry, Prompt& prompt)
{
    // Some eighty values: written one by one, each would wait for the disk.
    const Registry::Batch batch(registry);
    LatestDate = todayText();
    Registry* reg = &registry;
    const QString string = QStringLiteral("String");
    const QString number = QStringLiteral("Long");
    Transfer_One_FromTo_Reg(direction, FirstDate, string, QStringLiteral("FirstDate"), *reg, prompt);
    Transfer_One_FromTo_Reg(direction, LatestDate, string, QStringLiteral("LatestDate"), *reg, prompt);
    QString language = DefinedLanguage();
    Transfer_One_FromTo_Reg(direction, language, string, QStringLiteral("DefinedLanguage"), *reg, prompt);
    Adress().Transfer_One_FromTo_Reg(direction, *reg, prompt);
    std::int32_t nrMax = projectFileMemoryNrMax_;
    Transfer_One_FromTo_Reg(direction, nrMax, number, QStringLiteral("ProjectFileMemoryNrMax"), *reg, prompt);
    Transfer_One_FromTo_Reg(direction, ProjectFileMemoryNrAct, number, QStringLiteral("ProjectFileMemoryNrAct"), *reg,
                            prompt);
}

// ---- System values ----

bool ProgramSettings::CheckNumSign(Prompt& prompt)
{
    if (STHOUSAND != SDECIMAL)
        return true;
    const Answer a = prompt.message(Language().LStrings(27), Buttons::YesNo, Icon::Exclamation, Language().LStrings(28));
    if (a != Answer::Yes)
        return false;
    // The program reads and writes numbers with its own signs from here on; the user's regional settings
    // are left as they are.
    if (SDECIMAL != QLatin1String(" ")) {
        STHOUSAND = QStringLiteral(" ");
    } else {
        SDECIMAL = QStringLiteral(",");
        SDECIMALINV = QStringLiteral(".");
    }
    return true;
}

bool ProgramSettings::CheckDecimalSign(const QLocale& system, Prompt& prompt)
{
    const QString shown = system.toString(1.1);
    const QString sign = shown.mid(1, 1);
    bool plainOk = false;
    bool patternOk = false;
    const double plain = system.toDouble(shown, &plainOk);
    const double pattern = system.toDouble(system.toString(1.1, 'f', 1), &patternOk);
    if (!plainOk || !patternOk || plain != pattern) {
        const QChar quote(0x2019);
        const QString text = Language().Strings(1416) + quote + sign + quote + u'\n' + Language().Strings(1417) + u'\n'
                             + Language().Strings(1418);
        if (prompt.message(text, Buttons::YesNo, Icon::Exclamation, Language().Strings(1419)) != Answer::Yes)
            return false;
        SDECIMALINV = QStringLiteral("#");
    }
    // A sign the program chose itself over equal separators stands.
    if (SDECIMAL != sign)
        return true;
    if (sign == QLatin1String(".")) {
        SDECIMALINV = QStringLiteral(",");
    } else if (sign == QLatin1String(",")) {
        SDECIMALINV = QStringLiteral(".");
    } else {
        prompt.message(Language().Strings(1420) + QStringLiteral("\n\n") + Language().Strings(1421), Buttons::Ok,
                       Icon::None, Language().Strings(1419));
        if (SDECIMALINV != QLatin1String("#"))
            SDECIMALINV.clear();
    }
    return true;
}

// ---- Start-up ----

ProgramSettings::StartupResult ProgramSettings::Initialize(const QString& command, StartupWindows& windows,
                                                           Prompt& prompt)
{
    CurrentFolder = env_.currentFolder.isEmpty() ? SROOTDIR : env_.currentFolder;
    StartString = command;

    // The language log names a system language the program has no texts for (it then speaks English);
    // a language it speaks leaves the log alone.
    if (!env_.tempFolder.isEmpty() && !kr7::Language::hasStartupTexts(SLANGUAGE)) {
        QDir().mkpath(env_.tempFolder);
        QFile log(QDir(env_.tempFolder).filePath(QStringLiteral("Language_Error.Err")));
        if (log.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&log);
            out << "Date" << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                << " No knowledge of you language:" << SLANGUAGE.toLower() << "\n";
        }
    }

    const std::unique_ptr<Registry> reg = env_.openRegistry();
    bool reset = false;
    bool firstStart = false;
    QString candidate;
    std::int32_t force = 0;
    std::int16_t loaded = 1;
    bool end = false;
    // The language picked in the first-start window: it outlives the fresh settings of step 6.
    QString pickedLanguage;
    auto keepPickedLanguage = [&] {
        if (pickedLanguage.isEmpty())
            return;
        Language().DefinedLanguage = pickedLanguage;
        Language().SetInitLanguage(pickedLanguage);
    };

    // Runs one step under its error question; false when the program is to end.
    auto step = [&](int number, const std::function<void()>& body) {
        try {
            body();
        } catch (const RuntimeError& e) {
            if (number == 3 && !reset)
                throw;
            if (!askToGoOn(prompt, SLANGUAGE, number, e.description()))
                end = true;
        }
        return !end;
    };

    // Steps 1 and 2: a reset forgets the registry copy and the settings file of the start folder.
    if (StartString.toUpper() == QLatin1String("RESET")) {
        reset = true;
        if (!step(1, [&] {
                reg->DeleteRegKey(RegRoot::CurrentUser, Registry::programKey());
            }))
            return StartupResult::EndProgram;
        if (!step(2, [&] {
                const QString ini = QDir(CurrentFolder).filePath(kIniName);
                if (QFileInfo(ini).isFile())
                    QFile::remove(ini);
                StartString.clear();
            }))
            return StartupResult::EndProgram;
    }

    // Step 3.
    if (!step(3, [&] {
            FirstDate.clear();
            if (!CheckNumSign(prompt)) {
                end = true;
                return;
            }
            FirstDate = regString(*reg, QStringLiteral("FirstDate"));
            SettingsFolder = CurrentFolder;
        }))
        return StartupResult::EndProgram;

    // Step 4: the folder of the settings file.
    if (!step(4, [&] {
            firstStart = FirstDate.isEmpty() || FirstDate == QLatin1String("-");
            if (firstStart) {
                FirstDate = todayText();
                const QString languageBefore = DefinedLanguage();
                const StartupWindows::FirstStart answer = windows.firstStart(*this);
                if (answer.endProgram) {
                    end = true;
                    return;
                }
                if (!answer.rootDir.isEmpty())
                    CurrentFolder = answer.rootDir;
                // The standard place chosen: the program is registered there, so that the system starts
                // it by its file name.
                if (answer.registerProgram)
                    reg->SetRegString(RegRoot::LocalMachine,
                                      QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kr7.exe"),
                                      QString(), SROOTDIRTOT);
                if (DefinedLanguage() != languageBefore)
                    pickedLanguage = DefinedLanguage();
                resetAdress(SROOTDIR);
                // The settings file goes to the user's settings folder, never into the shared program folder.
                candidate = userSettingsFolder();
                setRegString(*reg, QStringLiteral("Ini_Dir2007"), candidate);
                SettingsFolder = candidate;
                setRegLong(*reg, QStringLiteral("Ini_Dir_Force2007"), 0);
                force = 0;
                Transfer_FromTo_Reg(QStringLiteral("Save"), *reg, prompt);
                QString file = languageEntryFile();
                const QString found = existingFile(languageFolder(), file);
                if (!found.isEmpty()) {
                    file = found;
                    Language().SetLanguage(file);
                } else {
                    WhereIsLanguagefiles();
                }
            } else {
                candidate = regString(*reg, QStringLiteral("Ini_Dir"));
                if (!matchesOrdinaryFile(candidate))
                    candidate = userSettingsFolder();
                force = regLong(*reg, QStringLiteral("Ini_Dir_Force"));
                SettingsFolder = candidate;
            }
        }))
        return StartupResult::EndProgram;

    // Step 5: a settings file in the start folder.
    if (!step(5, [&] {
            DontUseReg = 1;
            const QString here = QDir(CurrentFolder).filePath(kIniName);
            const std::int16_t hereVersion = settingsFileVersion(here);
            if (!QFileInfo(here).isFile() || hereVersion <= 20070)
                return;
            if (sameFolder(CurrentFolder, candidate) || firstStart || force == 1) {
                SettingsFolder = candidate;
                return;
            }
            const QString there = QDir(candidate).filePath(kIniName);
            if (!QFileInfo(there).isFile())
                return;
            const kr7::Language& lang = Language();
            const QStringList info{lang.LStrings(41), lang.LStrings(42),
                                   fileLine(candidate, settingsFileVersion(there), lang),
                                   fileLine(CurrentFolder, hereVersion, lang)};
            const QStringList options{
                lang.LStrings(43) + QLatin1Char(' ') + QDir::toNativeSeparators(candidate),
                lang.LStrings(45) + QLatin1Char(' ') + QDir::toNativeSeparators(CurrentFolder),
                lang.LStrings(47) + QLatin1Char(' ') + QDir::toNativeSeparators(CurrentFolder) + QLatin1Char(' ') +
                    lang.LStrings(48)};
            const StartupWindows::SettingsFileChoice choice =
                windows.chooseSettingsFile(info, options, lang.LStrings(49));
            switch (choice.choice) {
            case 0:
                setProgramEntryDir(candidate);
                SettingsFolder = candidate;
                break;
            case 1:
                SettingsFolder = CurrentFolder;
                break;
            case 2:
                setProgramEntryDir(CurrentFolder);
                SettingsFolder = CurrentFolder;
                candidate = CurrentFolder;
                setRegString(*reg, QStringLiteral("Ini_Dir"), CurrentFolder);
                break;
            default:
                break;
            }
            setRegLong(*reg, QStringLiteral("Ini_Dir_Force"), choice.force);
        }))
        return StartupResult::EndProgram;

    // Step 6: loading the settings, or making a new settings file.
    if (!step(6, [&] {
            const QString ini = QDir(SettingsFolder).filePath(kIniName);
            if (QFileInfo(ini).isFile()) {
                loaded = Load_ProgramImage_ADM(ini, prompt);
                // The settings file lies in the user's folder and may come from an installation that is
                // gone (moved, installed elsewhere): the folders of that program folder move to this one's.
                const QString was = Adress().Program()->Dir;
                if (!was.isEmpty() && !env_.programFolder.isEmpty() && !sameFolder(was, env_.programFolder) &&
                    !QFileInfo(was).isDir()) {
                    Adress().Reroot(was, env_.programFolder);
                    if (!Wsx.isEmpty() && sameFolder(Wsx, was))
                        Wsx = env_.programFolder;
                }
                // A settings file found at a first start takes the language just picked.
                if (!pickedLanguage.isEmpty() && DefinedLanguage().compare(pickedLanguage, Qt::CaseInsensitive) != 0) {
                    keepPickedLanguage();
                    if (loaded == 1) {
                        QString folder = SettingsFolder;
                        SaveIniFile(folder, prompt);
                    }
                }
            } else {
                NewSets(candidate);
                keepPickedLanguage();
                Transfer_FromTo_Reg(QStringLiteral("Save"), *reg, prompt);
                // The user's settings folder does not exist before the first start.
                if (!env_.settingsFolder.isEmpty() && sameFolder(SettingsFolder, env_.settingsFolder))
                    QDir().mkpath(SettingsFolder);
                QString folder = SettingsFolder;
                SaveIniFile(folder, prompt);
            }
            ProgramVersion = 200301;
            if (languageFolder().isEmpty())
                setLanguageFolder(CurrentFolder);
            if (languageEntryFile().isEmpty())
                setLanguageEntryFile(QStringLiteral("English.cod"));
            // A settings file that could not be read is the step's error: the user may end the program
            // and keep the file as it is, or go on with the settings as they were before reading (the
            // next save then replaces the file). The settings above are set first, since the reading
            // left nothing of the file behind.
            if (loaded == Damaged)
                throw RuntimeError(0, kIniName + QStringLiteral(" line %1: ").arg(damagedLine_) + damagedKey_);
        }))
        return StartupResult::EndProgram;

    // Step 7: the language texts.
    int result = 0;
    if (!step(7, [&] {
            // A settings file may name a language the program has no texts for (written by an earlier
            // start on a desktop of another language): the program speaks English then, rather than the
            // Swedish of the fall-back file under a name that asks for library files that are not there.
            if (Wsx.isEmpty())
                Wsx = CurrentFolder;
            const QString own = QDir(env_.programFolder).filePath(QStringLiteral("Language"));
            if (const QString spoken = spokenLanguage(
                    DefinedLanguage(), {languageFolder(), Wsx, env_.programFolder.isEmpty() ? QString() : own});
                spoken != DefinedLanguage()) {
                Language().DefinedLanguage = spoken;
                Language().SetInitLanguage(spoken);
            }
            setLanguageEntryFile(DefinedLanguage() + QStringLiteral(".cod"));
            QString file = existingFile(languageFolder(), languageEntryFile());
            if (!file.isEmpty()) {
                result = Language().SetLanguage(file);
            } else {
                file = existingFile(Wsx, languageEntryFile());
                // The settings file lies in the user's folder and may come from an installation that is
                // gone (moved, installed elsewhere): the language folder of this installation's own data
                // folder before giving up.
                const QString ownFile = file.isEmpty() && !env_.programFolder.isEmpty()
                                            ? existingFile(own, languageEntryFile())
                                            : QString();
                if (!file.isEmpty()) {
                    setLanguageFolder(Wsx);
                    result = Language().SetLanguage(file);
                } else if (!ownFile.isEmpty()) {
                    setLanguageFolder(own);
                    file = ownFile;
                    result = Language().SetLanguage(file);
                } else {
                    result = WhereIsLanguagefiles();
                    // The language in force is the one of the file read: its name decides the library
                    // files and Qt's texts. The start-up texts follow it below, keeping the file's year word.
                    const QString read = QFileInfo(Language().LoadedFile()).completeBaseName();
                    if (result != 0 && !read.isEmpty() && read.compare(DefinedLanguage(), Qt::CaseInsensitive) != 0)
                        Language().DefinedLanguage = read;
                }
            }
            Wsx = QDir::cleanPath(languageFolder());
            Wsx.remove(QStringLiteral("/Language"));
            Wsx.remove(QStringLiteral("\\Language"));
            if (result == 0) {
                prompt.inform(Language().LStrings(2) +
                              QDir::toNativeSeparators(QDir(languageFolder()).filePath(languageEntryFile())) +
                              Language().LStrings(3));
                end = true;
            }
        }))
        return StartupResult::EndProgram;
    if (end)
        return StartupResult::EndProgram;
    // The questions of the start-up came in the start-up language; what the program shows later in
    // start-up texts speaks the language now in force.
    Language().StartTextsFollowLanguage(DefinedLanguage());
    ReportDamagedLanguageLines(Language(), prompt);

    // A damaged settings file is reported once the texts of the language are there.
    if (loaded == Damaged) {
        const kr7::Language& lang = Language();
        prompt.message(lang.Strings(7960) + QLatin1Char(' ') +
                           QDir::toNativeSeparators(QDir(SettingsFolder).filePath(kIniName)) + QLatin1Char('\n') +
                           lang.Strings(7961) + QLatin1Char(' ') + damagedKey_ +
                           QLatin1Char('\n') + lang.Strings(7962),
                       Buttons::Ok, Icon::Exclamation, lang.Strings(7963));
    }

    if (BlanketHeaderVisible(0) == 0)
        resetBlanket();
    SortIndex_max = 0;
    SortIndex_low = 0;
    SortIndex_HygDay = 0;
    SortIndex_HygNight = 0;
    return StartupResult::Continue;
}

}  // namespace kr7
