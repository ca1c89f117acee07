// A user whose desktop speaks a language the program does not (German), or writes numbers with a
// thousands separator that the program's rule takes for a decimal sign (German, British English): the
// language chosen at the first start holds for every text, Qt's and the system's included, and a number
// typed as the desktop writes it is not silently read as another one.
//
// The cases hold under every locale and run under the test command's C; the executable runs again whole
// under de_DE.UTF-8 and en_GB.UTF-8 (cmake), where the faults showed.
#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/number_fields.h"
#include "core/ui/start_select_file.h"
#include "input/schedules/month_cut_offs.h"
#include "input/uvalue/uval_calc.h"
#include "input/uvalue/uvalue_windows.h"
#include "model/envelope/material.h"
#include "model/envelope/uvalue_calc.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <clocale>

namespace kr7 {
namespace {

using testing::ClickStartMenuEntryWhenShown;
using testing::WhenModalShownWithin;

// Qt's word for the Ctrl key in a language's own catalogue ("Ctrl" in English).
QString ctrlWordOf(const char* code)
{
    QTranslator qt;
    for (const char* stem : {"qtbase_", "qt_"})
        if (qt.load(QString::fromLatin1(stem) + QString::fromLatin1(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            break;
    const QString word = qt.translate("QShortcut", "Ctrl");
    return word.isEmpty() ? QStringLiteral("Ctrl") : word;
}

// A fresh installation beside the program, as unpacked: the shipped data and the start menu's file, no
// settings, no registry copy, no user data.
class ForeignDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        testing::RemoveSettingsFile();
        const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
        ASSERT_TRUE(testing::copyShippedData(
            data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                   QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"),
                   QStringLiteral("Window_Descript"), QStringLiteral("Authority_Descript"),
                   QStringLiteral("Material_Descript"), QStringLiteral("TypeBuildings")}));
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                                QDir(data).filePath(QStringLiteral("KR7start.ini"))));
        ASSERT_TRUE(QDir().mkpath(QDir(QDir::homePath()).filePath(QStringLiteral("Documents/KR7"))));
    }
    void TearDown() override
    {
        app.reset();
        testing::RemoveSettingsFile();
    }

    // A start as on the desktop: the first-start window answered with the flag (0 English, 1 Swedish,
    // -1 none pressed) and Yes, and the start menu's entry chosen. Every data file the start asks for is
    // recorded and skipped.
    ::testing::AssertionResult start(int flag, const QString& entry)
    {
        ClickStartMenuEntryWhenShown(entry);
        firstWindowShown = false;
        // The first-start window is looked for while the start runs, and no longer.
        QObject starting;
        if (flag >= -1)
            WhenModalShownWithin(starting, QStringLiteral("FirstWindow"), [this, flag](QDialog& w) {
                firstWindowShown = true;
                if (flag >= 0)
                    w.findChild<QPushButton*>(QStringLiteral("flag_%1").arg(flag))->click();
                w.findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
            });
        StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
        setup.startSequence = true;
        setup.interactive = true;
        setup.fileWindow = [this](StartSelectFile& w) {
            askedFor << w.FileNameT->text();
            w.Skip_this_search_Run_KR7_without_the_file->click();
        };
        app = std::make_unique<Application>(root.path(), &prompt, setup);
        if (!app->start())
            return ::testing::AssertionFailure() << "the start failed: " << prompt.messages().join(u'|').toStdString();
        app->removeRunMarker();
        if (flag >= -1 && !firstWindowShown)
            return ::testing::AssertionFailure() << "FirstWindow was never shown as the modal window";
        return ::testing::AssertionSuccess();
    }

    QString iniFile() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("KR7.INI"));
    }

    // The menu entry's shortcut as the menu shows it.
    QString shortcutShown(const char* entry)
    {
        QAction* action = menuItem(app->mainWindow(), QString::fromLatin1(entry));
        return action ? action->shortcut().toString(QKeySequence::NativeText) : QStringLiteral("no entry");
    }

    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    std::unique_ptr<Application> app;
    QStringList askedFor;
    bool firstWindowShown = false;
};

// The flag pressed in the first window decides the language of the whole run, whatever the desktop's:
// the program's texts, the type building of the start menu and the libraries of that language, and
// Qt's own words (the Ctrl of the menus' shortcuts). Under German the English flag left the program in
// Swedish, asking for "Window [Deutsch].KRI" and "Bostad [Deutsch].kr7", with Qt's German "Strg+O".
TEST_F(ForeignDesktop, TheFlagPressedAtTheFirstStartDecidesEveryText)
{
    const struct {
        int flag;
        const char* language;
        const char* code;
        const char* settingsFileWord;  // text 7963
    } cases[] = {
        {0, "english", "en", "Settings file"},
        {1, "svenska", "sv", "Inställningsfil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        app.reset();
        testing::RemoveSettingsFile();
        QDir(QDir(root.path()).filePath(QStringLiteral("registry"))).removeRecursively();
        askedFor.clear();
        prompt.clear();
        ASSERT_TRUE(start(c.flag, QStringLiteral("TextIn_1")));
        EXPECT_TRUE(firstWindowShown);
        const ProgramSettings& settings = app->settings();
        EXPECT_EQ(settings.DefinedLanguage().toLower(), QString::fromLatin1(c.language));
        EXPECT_EQ(settings.Language().Strings(7963), QString::fromUtf8(c.settingsFileWord));
        // Every library of the language was there: nothing was asked for, and the dwelling came from its
        // file.
        EXPECT_TRUE(askedFor.isEmpty()) << askedFor.join(u'|').toStdString();
        EXPECT_EQ(app->startData().kind, 3) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().filter(settings.Language().Strings(4359).trimmed()).isEmpty())
            << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(shortcutShown("MNUFile_load"), ctrlWordOf(c.code) + QStringLiteral("+O"));
        // The choice is kept for the next start.
        QFile ini(iniFile());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains(QStringLiteral("DefinedLanguage:\t") + c.language,
                                                               Qt::CaseInsensitive));
    }
}

// The first window offers the user's own language only where the program speaks it: English on any other
// desktop, framed and in force before a flag is pressed.
TEST_F(ForeignDesktop, WithoutAFlagPressedTheProgramSpeaksTheUsersLanguageOrEnglish)
{
    ASSERT_TRUE(start(-1, QStringLiteral("TextIn_0")));
    EXPECT_TRUE(firstWindowShown);
    const QString own = Language::localeLanguageName(QLocale::system());
    const QString expected = own.compare(QStringLiteral("Svenska"), Qt::CaseInsensitive) == 0 ? QStringLiteral("svenska")
                                                                                               : QStringLiteral("english");
    EXPECT_EQ(app->settings().DefinedLanguage().toLower(), expected) << own.toStdString();
    EXPECT_TRUE(askedFor.isEmpty()) << askedFor.join(u'|').toStdString();
    EXPECT_EQ(app->startData().kind, 1) << prompt.messages().join(u'|').toStdString();
}

// A settings file that names a language the program has no texts for (as an earlier start on a German
// desktop wrote it) starts the program in English, whose libraries and type buildings are there, and the
// options window shows English in force; it started in Swedish, asking for "[Deutsch]" files.
TEST_F(ForeignDesktop, ASettingsFileOfALanguageWithoutTextsStartsInEnglish)
{
    ASSERT_TRUE(start(0, QStringLiteral("TextIn_1")));
    app.reset();
    QFile ini(iniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray content = ini.readAll();
    ini.close();
    const qsizetype at = content.indexOf("DefinedLanguage:\t");
    ASSERT_GE(at, 0);
    const qsizetype end = content.indexOf("\r\n", at);
    content.replace(at, end - at, "DefinedLanguage:\tDeutsch");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(content);
    ini.close();

    askedFor.clear();
    prompt.clear();
    ASSERT_TRUE(start(-2, QStringLiteral("TextIn_1")));
    EXPECT_FALSE(firstWindowShown);
    EXPECT_EQ(app->settings().DefinedLanguage().toLower(), QStringLiteral("english"));
    EXPECT_EQ(app->settings().Language().Strings(7963), QStringLiteral("Settings file"));
    EXPECT_TRUE(askedFor.isEmpty()) << askedFor.join(u'|').toStdString();
    EXPECT_EQ(app->startData().kind, 3) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(shortcutShown("MNUFile_load"), QStringLiteral("Ctrl+O"));
    // The options window's language page ticks the language in force.
    menuItem(app->mainWindow(), QStringLiteral("MNUFile_tools"))->trigger();
    OptionForm* options = app->optionForm();
    ASSERT_NE(options, nullptr);
    options->showPage(4);
    QStringList ticked;
    for (QRadioButton* option : options->LanSelection)
        if (option->isVisible() && option->isChecked())
            ticked << option->text();
    EXPECT_EQ(ticked, QStringList{QStringLiteral("English")});
    options->Cancel->click();
}

// A save that fails says why in the program's language, also where the desktop's is another one: the
// reason the system gives (a folder in the path that is a file) came in German in an English program.
TEST_F(ForeignDesktop, AFailedSaveGivesTheSystemsReasonInTheProgramsLanguage)
{
    const struct {
        int flag;
        const char* locale;     // a locale of the language that the machine must have for its reason
        const char* reason;     // the C library's words for ENOTDIR in that language
    } cases[] = {
        {0, "C", "Not a directory"},
        {1, "sv_SE.UTF-8", "Inte en katalog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        app.reset();
        testing::RemoveSettingsFile();
        QDir(QDir(root.path()).filePath(QStringLiteral("registry"))).removeRecursively();
        ASSERT_TRUE(start(c.flag, QStringLiteral("TextIn_0")));
        // The machine has the language's messages only with a locale of it.
        const std::string before = std::setlocale(LC_MESSAGES, nullptr);
        const bool available = std::setlocale(LC_MESSAGES, c.locale) != nullptr;
        std::setlocale(LC_MESSAGES, before.c_str());
        if (!available)
            continue;
        const QString file = QDir(root.path()).filePath(QStringLiteral("a file"));
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString target = QDir(file).filePath(QStringLiteral("New.kr7"));
        prompt.clear();
        prompt.file(target);
        menuItem(app->mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
        const QString failure = app->settings().Language().Strings(8474) + QLatin1Char(' ') +
                                QDir::toNativeSeparators(target) + QLatin1Char('\n');
        const QStringList shown = prompt.messages().filter(failure);
        ASSERT_EQ(shown.size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(shown.first().endsWith(QString::fromUtf8(c.reason))) << shown.first().toStdString();
        QFile::remove(file);
    }
}

// The U-value calculator's thickness box (Edit > U-value of a layered construction) reads a decimal
// comma and a decimal point alike; a thickness that the desktop writes with a thousands separator that
// the rule would take for a decimal sign ("1.500" under German, "1,500" under British English) is not
// taken as the other number: the user is asked which one was meant, and the layer keeps its thickness.
// Under German "1.500" gave 1.5 mm and a U-value of 5.06 without a word.
class UValueThickness : public testing::WiredProgram {
protected:
    UValueThickness() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Material_Descript")) {}

    // The calculator opened from its menu entry with its first row on an insulating material of the
    // library.
    Uval_calc* open()
    {
        // No layers kept from the opening before: the one chosen here is the construction's only one.
        for (int slot = 0; slot < envelope::LayerRows; ++slot)
            app->settings().LagerMaterial(slot)->Initialize();
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEdit_Ucalc"));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        Uval_calc* w = app->uvalueWindows().layerCalculator();
        EXPECT_TRUE(w && w->isVisible());
        if (!w || !w->isVisible())
            return nullptr;
        envelope::Material& library = app->materialLibrary();
        int insulating = -1;
        for (int n = 0; n < library.NrOfMaterial && insulating < 0; ++n)
            if (library.Lists(n)->Types == 0 && library.Lists(n)->Lambda > 0 && library.Lists(n)->Lambda < 0.1f)
                insulating = n;
        EXPECT_GE(insulating, 0);
        material = insulating;
        w->findChild<QListWidget*>(QStringLiteral("Vägg_Lista_Namn"))->setCurrentRow(0);
        w->findChild<QComboBox*>(QStringLiteral("MaterialLista"))->setCurrentIndex(insulating + 1);
        return w;
    }

    // Types the text into the thickness box, key by key, and leaves the box.
    static void typeThickness(Uval_calc& w, const QString& text)
    {
        auto* box = w.findChild<QLineEdit*>(QStringLiteral("Aktuell_Tjocklek"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        emit box->editingFinished();
    }

    // OK of the calculator, with no building part ticked: the layers become the kept construction. The
    // first layer's thickness kept.
    float okAndKeptThickness(Uval_calc& w)
    {
        w.findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
        EXPECT_FALSE(w.isVisible()) << prompt.messages().join(u'|').toStdString();
        for (int slot = 0; slot < envelope::LayerRows; ++slot)
            if (const auto layer = app->settings().LagerMaterial(slot); layer->Exist && layer->nr == material)
                return layer->Tjocklek;
        ADD_FAILURE() << "no layer of the material kept";
        return -1;
    }

    int material = -1;
};

TEST_F(UValueThickness, EitherDecimalSignIsReadAndAThousandsSeparatorIsAskedAbout)
{
    choose("MNUFile_new1");
    Uval_calc* w = open();
    ASSERT_NE(w, nullptr);
    // Both decimal signs, whatever the desktop's: texts that cannot be the desktop's thousands give the
    // U-value of the thickness as the program itself writes it.
    const struct {
        const char* typed;
        double millimetres;
    } read[] = {{"150,5", 150.5}, {"150.5", 150.5}, {"1,5", 1.5}, {"1.5", 1.5}, {"0,125", 0.125},
                {"0.125", 0.125}, {"1500,5", 1500.5}, {"1500.5", 1500.5}};
    for (const auto& c : read) {
        SCOPED_TRACE(c.typed);
        typeThickness(*w, NumberFieldText(c.millimetres));
        const QString expected = w->resultText();
        typeThickness(*w, QStringLiteral("150"));
        ASSERT_NE(w->resultText(), expected);
        prompt.clear();
        typeThickness(*w, QString::fromLatin1(c.typed));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(w->resultText(), expected);
    }

    // 1500 as the desktop writes it with its thousands separator: "1.500", "1,500", "1 500" (Swedish,
    // a no-break space) or "1500" (C, which writes none).
    const QLocale desktop;
    const QString group = desktop.groupSeparator();
    const bool c = desktop.language() == QLocale::C;
    const QString written = c ? QStringLiteral("1500") : desktop.toString(1500);
    const bool twoReadings = !c && (group == QLatin1String(".") || group == QLatin1String(",")) && group != desktop.decimalPoint();
    SCOPED_TRACE(written.toStdString());
    typeThickness(*w, QStringLiteral("150"));
    const QString u150 = w->resultText();
    prompt.clear();
    typeThickness(*w, written);
    if (!twoReadings) {
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(okAndKeptThickness(*w), 1500.0f);
        return;
    }
    // Asked, with both readings named; nothing is taken: the layer keeps its 150 mm and its U-value.
    ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
    const QString message = prompt.messages().first();
    EXPECT_TRUE(message.contains(QLatin1Char('"') + written + QLatin1Char('"'))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" ") + NumberFieldText(1500) + QStringLiteral(" ")) &&
                message.contains(QStringLiteral(" ") + NumberFieldText(1.5) + QStringLiteral(".")))
        << message.toStdString();
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Aktuell_Tjocklek"))->text(), NumberFieldText(150));
    EXPECT_EQ(w->resultText(), u150);
    EXPECT_FLOAT_EQ(okAndKeptThickness(*w), 150.0f);
}

// The monthly operating times window shows the shares it holds as the desktop writes numbers, and its OK
// takes them back unchanged: under German it showed a share of 12.125 % as "12.125", which a German
// user reads as 12125 and which its OK refused as a number of two readings.
class OwnValues : public testing::WiredProgram {};

TEST_F(OwnValues, TheMonthlyOperatingTimesTakeBackTheSharesTheyShow)
{
    choose("MNUFile_new1");
    choose("MNUMonthLimit");
    MonthCutOffs& w = app->monthCutOffs();
    ASSERT_TRUE(w.isVisible());
    w.TextArea(1, 1)->setText(NumberFieldText(12.125));
    w.findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    ASSERT_FALSE(w.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.MonthDistrub_Factors(1, 1), 0.12125f);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        prompt.clear();
        choose("MNUMonthLimit");
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.TextArea(1, 1)->text(), NumberFieldText(12.125));
        w.findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FLOAT_EQ(app->project().kr.MonthDistrub_Factors(1, 1), 0.12125f);
    }
    if (w.isVisible())
        w.close();
}

}  // namespace
}  // namespace kr7
