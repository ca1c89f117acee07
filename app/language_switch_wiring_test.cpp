// Windows made in one language and shown again after the user chose another in the options window show
// the chosen one, their menus and the texts they compose at run time too.
#include "app/combined_run_host.h"
#include "input/economy/economy_windows.h"
#include "input/economy/multi_calcyl.h"
#include "model/project/project_model.h"
#include "results/views/combined/batch_setup.h"
#include "project/file/project_file.h"
#include "app/test_function_form.h"
#include "app/language_choice_fixture.h"
#include "core/ui/test_window_texts.h"
#include "app/windows/option_form.h"
#include "app/runs_host.h"
#include "input/runs/auto_calc.h"
#include "input/runs/scenario_window.h"
#include "input/runs/multiruns.h"
#include "core/ui/background_run.h"
#include "input/runs/type_building_grid.h"
#include "results/views/combined/result_co_op.h"
#include "results/views/result_co_energy.h"
#include "results/views/result_view_windows.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/bbr_text_window.h"
#include "results/regulation/regulation_windows.h"
#include "input/construction/bygg_kon.h"
#include "results/views/analysis_windows.h"
#include "results/views/duration_of_power.h"

#include <QAction>
#include "app/startup/present.h"
#include "app/backup/restore_old_runs_form.h"
#include "project/backup/program_backup.h"
#include <QFile>
#include <QListWidget>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QFileInfo>
#include <QAbstractButton>

#include <map>

namespace kr7 {
namespace {

class LanguageSwitchWiring : public testing::LanguageChoosingProgram {
protected:
    LanguageSwitchWiring() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The texts of a window, its menus' too, that do not come from the loaded language.
    QStringList unbound(QWidget& w) { return testing::UnboundTexts(w, app->settings().Language()); }
};

// A project that cannot be saved says why in the language chosen: the reason Qt gives (a name that is a
// folder's, an existing file that cannot be written over) comes in the program's language too, under its
// own first line, and nothing is stored.
TEST_F(LanguageSwitchWiring, ASaveThatFailsSaysWhyInTheLanguageChosen)
{
    const struct {
        const char* language;
        const char* folder;
        const char* readOnly;
    } cases[] = {
        {"Svenska", "Filnamnet är namnet på en mapp", "Den befintliga filen %1 går inte att skriva över"},
        {"English", "Filename refers to a directory", "Existing file %1 is not writable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        newProjectIn(QString::fromLatin1(c.language));
        // Saved as a name that a folder has.
        const QString folder = QDir(root.path()).filePath(QStringLiteral("Mapp.kr7"));
        ASSERT_TRUE(QDir().mkpath(folder));
        prompt.clear();
        prompt.file(folder);
        prompt.answer(Answer::Yes);  // the name is taken: replace it
        choose("MNUFile_save_as");
        const QString failure = app->settings().Language().Strings(8474) + QLatin1Char(' ') +
                                QDir::toNativeSeparators(folder) + QLatin1Char('\n') + QString::fromUtf8(c.folder);
        EXPECT_TRUE(prompt.messages().contains(failure)) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_NE(app->activeProject().Ps_AktuelProjectFile, folder);
        // A file that cannot be written over (a superuser may write any file, so the reason is asked of
        // the translation itself).
        EXPECT_EQ(QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable"), QString::fromUtf8(c.readOnly));
        QDir(folder).removeRecursively();
    }
}

// The specific-energy report open while the other language is chosen shows that language whole: its
// heading, its line on the building and its allowance of a large area are composed again, as a report
// opened anew composes them.
TEST_F(LanguageSwitchWiring, TheSpecificEnergyReportOpenOverASwitchComposesItsLinesInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new2");
    app->calculate();
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    ASSERT_TRUE(report.isVisible());
    const auto lines = [&report] {
        QStringList texts;
        for (const char* name : {"Header", "SEC_HEADER"})
            if (auto* l = report.findChild<QLabel*>(QString::fromLatin1(name)))
                texts << l->text();
        return texts;
    };
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(report.isVisible());
        const QStringList open = lines();
        ASSERT_EQ(open.size(), 2);
        const QStringList left = unbound(report);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        // As the report opened anew shows them.
        report.close();
        choose("MNUSpecEnergy");
        EXPECT_EQ(open, lines());
    }
    report.close();
}

// The specific-energy report open while the user changes from Swedish to English widens to its English
// rows, which are longer, as the report opened anew in English is: no row is cut off at the right edge
// behind a sideways scroll bar.
TEST_F(LanguageSwitchWiring, TheSpecificEnergyReportOpenOverASwitchIsAsWideAsItsRowsInTheNewLanguage)
{
    newProjectIn(QStringLiteral("Svenska"), "MNUFile_new3");
    app->calculate();
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    ASSERT_TRUE(report.isVisible());
    QApplication::processEvents();
    const int swedish = report.width();
    chooseLanguage(QStringLiteral("English"));
    QApplication::processEvents();
    ASSERT_TRUE(report.isVisible());
    const int switched = report.width();
    EXPECT_GT(switched, swedish);
    // As wide as the report opened anew in English.
    report.close();
    choose("MNUSpecEnergy");
    QApplication::processEvents();
    EXPECT_EQ(switched, report.width());
    report.close();
}

// The specific-energy window open over a switch composes its requirement and condition lines in the new
// language at once, as the window opened anew shows them.
TEST_F(LanguageSwitchWiring, TheSpecificEnergyWindowOpenOverASwitchComposesItsLinesInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new2");
    app->calculate();
    choose("MNU_OldSpecEn");
    QWidget& w = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(w.isVisible());
    const auto lines = [&w] {
        QStringList texts;
        for (const char* name : {"BuildingTypesLa", "ZonSelLa", "LightPartSelLa", "AuxPartSelLa", "ShowType", "Dayc_3"})
            if (auto* l = w.findChild<QLabel*>(QString::fromLatin1(name)))
                texts << l->text();
        return texts;
    };
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(w.isVisible());
        const QStringList open = lines();
        const QStringList left = unbound(w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        w.close();
        choose("MNU_OldSpecEn");
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(open, lines());
    }
    w.close();
}

// The normal-use window open over a switch shows its lists and its composed lines in the new language at
// once, the category and the figures typed kept.
TEST_F(LanguageSwitchWiring, TheNormalUseWindowOpenOverASwitchShowsTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    QPushButton* button = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_14"));
    ASSERT_NE(button, nullptr);
    button->click();
    QWidget& w = app->regulationWindows().normalUse();
    ASSERT_TRUE(w.isVisible());
    auto* type = w.findChild<QComboBox*>(QStringLiteral("BType"));
    auto* flats = w.findChild<QLineEdit*>(QStringLiteral("AntalLägenheter_3"));
    ASSERT_TRUE(type && flats);
    type->setCurrentIndex(0);
    flats->setText(QStringLiteral("2"));
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(w.isVisible());
        const QStringList left = unbound(w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        EXPECT_EQ(type->currentIndex(), 0);
        EXPECT_EQ(flats->text(), QStringLiteral("2"));
        // The presence of the category (14 hours a day, 7 days a week, 52 weeks a year) in the new words.
        auto* presence = w.findChild<QLabel*>(QStringLiteral("AntalPersoner_8"));
        ASSERT_NE(presence, nullptr);
        EXPECT_EQ(presence->text(), app->settings().Language().Strings(6353).arg(14).arg(7).arg(52));
    }
    w.close();
}

// The comparison of alternatives, open over a switch or opened again after one, speaks the new language:
// its captions, the reference column's heading and the units it composes.
TEST_F(LanguageSwitchWiring, TheComparisonWindowOpenOverASwitchShowsTheNewLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUMMcalc");
    QWidget& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    for (const char* language : {"English", "Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& t = app->settings().Language();
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            ASSERT_TRUE(w.isVisible());
            const QStringList left = unbound(w);
            EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
            auto* head = w.findChild<QPushButton*>(QStringLiteral("SetReference_0"));
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->text(), QStringLiteral("A (") + t.Strings(7122) + QStringLiteral(")"));
            auto* unit = w.findChild<QLabel*>(QStringLiteral("kostnadssortl_0"));
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->text(), t.Strings(-5) + QStringLiteral("/") + t.Strings(711));
            w.close();
            choose("MNUMMcalc");
        }
    }
    w.close();
}

// The comparison's own texts follow a switch: the help the panel shows and the description the language
// gives an alternative not yet described, open over the switch and at the next opening after one. What
// the user typed, a description among them, stays as typed.
TEST_F(LanguageSwitchWiring, TheComparisonsHelpAndUntypedDescriptionsFollowASwitch)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUMMcalc");
    QWidget& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    const auto box = [&w](int i) { return w.findChild<QLineEdit*>(QStringLiteral("Descript_%1").arg(i)); };
    ASSERT_TRUE(box(0) && box(1));
    EXPECT_EQ(box(0)->text(), app->settings().Language().Strings(3663));
    auto* help = w.findChild<QPushButton*>(QStringLiteral("Help_4"));
    auto* helpText = w.findChild<QPlainTextEdit*>(QStringLiteral("HelpViewText"));
    ASSERT_TRUE(help && helpText);
    help->click();
    const QString typed = QStringLiteral("Ground source");
    box(1)->setFocus();
    box(1)->selectAll();
    QTest::keyClicks(box(1), typed);
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& t = app->settings().Language();
        ASSERT_TRUE(w.isVisible());
        auto* unit = w.findChild<QLabel*>(QStringLiteral("sortl_0"));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(helpText->toPlainText(), t.Strings(7117) + unit->text());
        EXPECT_EQ(box(0)->text(), t.Strings(3663));
        EXPECT_EQ(box(1)->text(), typed);
    }
    // Closed over a switch, the comparison opens with the new language's description.
    w.close();
    chooseLanguage(QStringLiteral("English"));
    choose("MNUMMcalc");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(box(0)->text(), app->settings().Language().Strings(3663));
    EXPECT_EQ(box(1)->text(), app->settings().Language().Strings(3663));
    w.close();
}

// A switch of language while the comparison's options are shown keeps what the user chose there and has
// not yet confirmed: their OK takes the choices, the table's values do not come back over them.
TEST_F(LanguageSwitchWiring, TheComparisonsOptionsChosenBeforeASwitchAreTakenByTheirOk)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUMMcalc");
    MultiCalcyl& w = app->economyWindows().multiCalcyl();
    ASSERT_TRUE(w.isVisible());
    const std::int16_t columns = w.Calk().NrCol;
    const std::int16_t graph = w.Calk().ShowGraph;
    ASSERT_NE(columns, 5);
    ASSERT_NE(graph, 0);
    QAction* properties = w.findChild<QAction*>(QStringLiteral("MnuEgenskaper"));
    ASSERT_NE(properties, nullptr);
    properties->trigger();
    auto* several = w.findChild<QRadioButton*>(QStringLiteral("AnalyseType_1"));
    auto* count = w.findChild<QComboBox*>(QStringLiteral("NrOfSim"));
    auto* noChart = w.findChild<QRadioButton*>(QStringLiteral("DiagraphOption_0"));
    ASSERT_TRUE(several && count && noChart);
    several->setChecked(true);
    count->setCurrentIndex(4);
    noChart->setChecked(true);
    chooseLanguage(QStringLiteral("English"));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(count->currentIndex(), 4);
    EXPECT_TRUE(noChart->isChecked());
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("OptionOk"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(w.Calk().NrCol, 5);
    EXPECT_EQ(w.Calk().ShowGraph, 0);
    w.close();
}

// On the Estonian entry the zone options keep the division of the edition shown before (edition 24's four
// zones here); a switch while the window is open names them in the new language all the same.
TEST_F(LanguageSwitchWiring, TheSpecificEnergyWindowOnTheEstonianEntryNamesItsZonesInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new2");
    app->calculate();
    choose("MNU_OldSpecEn");
    QWidget& w = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(w.isVisible());
    auto* site = w.findChild<QComboBox*>(QStringLiteral("Site"));
    ASSERT_NE(site, nullptr);
    site->setCurrentIndex(6);  // edition 24: four zones
    site->setCurrentIndex(7);  // the Estonian entry keeps them
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(w.isVisible());
        ASSERT_EQ(site->currentIndex(), 7);
        // Option 0 the southernmost: "Klimatzon IV" down to "Klimatzon I".
        for (int i = 0; i < 4; ++i) {
            auto* option = w.findChild<QRadioButton*>(QStringLiteral("ZonSel_%1").arg(i));
            ASSERT_NE(option, nullptr);
            EXPECT_TRUE(option->isVisibleTo(&w)) << i;
            EXPECT_EQ(option->text(), app->settings().Language().Strings(5984 + 3 - i)) << i;
        }
        const QStringList left = unbound(w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
    }
    w.close();
}

// The regulation text window and the normal-use window, made in one language and opened again after a
// switch, show the chosen language only: the topics' texts and the lists they fill too.
TEST_F(LanguageSwitchWiring, TheRegulationTextAndNormalUseWindowsOpenedAgainShowTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    auto openText = [this]() -> QWidget& {
        choose("MNUBuilding_kon");
        auto* bbrview = app->buildingConstruction().findChild<QPushButton*>(QStringLiteral("bbrview"));
        EXPECT_NE(bbrview, nullptr);
        if (bbrview)
            bbrview->click();
        return app->regulationWindows().regulationText();
    };
    auto openNormalUse = [this]() -> QWidget& {
        QPushButton* button = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_14"));
        EXPECT_NE(button, nullptr);
        if (button)
            button->click();
        return app->regulationWindows().normalUse();
    };
    for (const char* language : {"Svenska", "English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        QWidget& text = openText();
        ASSERT_TRUE(text.isVisible());
        QStringList left = unbound(text);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        text.close();
        app->buildingConstruction().close();
        QWidget& normal = openNormalUse();
        ASSERT_TRUE(normal.isVisible());
        left = unbound(normal);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        auto* cancel = normal.findChild<QPushButton*>(QStringLiteral("Cancel"));
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    }
}

// The regulation text window left open over a change of language shows its topics and their text in
// the language chosen, on the topic it showed.
TEST_F(LanguageSwitchWiring, TheRegulationTextWindowLeftOpenShowsItsTopicInTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    auto* bbrview = app->buildingConstruction().findChild<QPushButton*>(QStringLiteral("bbrview"));
    ASSERT_NE(bbrview, nullptr);
    bbrview->click();
    QWidget& text = app->regulationWindows().regulationText();
    ASSERT_TRUE(text.isVisible());
    auto* topics = text.findChild<QComboBox*>(QStringLiteral("SelText"));
    ASSERT_NE(topics, nullptr);
    topics->setCurrentIndex(2);
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& t = app->settings().Language();
        ASSERT_TRUE(text.isVisible());
        EXPECT_EQ(topics->currentIndex(), 2);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(topics->itemText(i), t.Strings(6304 + i)) << i;
        auto* shown = text.findChild<QLabel*>(QStringLiteral("TextImage_2"));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisibleTo(&text));
        // The fan-power topic's paragraphs.
        for (int n : {6314, 6315})
            EXPECT_TRUE(shown->text().contains(t.Strings(n).toHtmlEscaped())) << n;
    }
    text.close();
}

// The reason why the last run is incomplete, told in the language of the run, is named in the language
// chosen after it: the results window's notice is in one language, its reason included.
TEST_F(LanguageSwitchWiring, TheReasonOfAnIncompleteRunFollowsTheChosenLanguage)
{
    newProjectIn(QStringLiteral("Svenska"));
    // A building without any envelope area has no heaviness, so the climate step cannot be worked out.
    auto& b = app->project().building;
    for (int i = 0; i <= 3; ++i)
        b.Kr_Roof(i) = 0;
    for (int f = 0; f <= 3; ++f) {
        b.Kr_Wall(f, 0) = 0;
        b.Kr_Window(f, 0) = 0;
        b.Kr_PortArea(f) = 0;
    }
    app->calculate();
    constexpr int climateStep = 9370;
    ASSERT_TRUE(app->incompleteReasons().contains(app->settings().Language().Strings(climateStep)))
        << app->incompleteReasons().join(u'|').toStdString();
    auto* notice = app->mainWindow().findChild<QLabel*>(QStringLiteral("IncompleteRun"));
    ASSERT_NE(notice, nullptr);
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& texts = app->settings().Language();
        EXPECT_TRUE(app->incompleteReasons().contains(texts.Strings(climateStep)))
            << app->incompleteReasons().join(u'|').toStdString();
        EXPECT_TRUE(notice->text().startsWith(texts.Strings(8256) + QLatin1Char('\n')));
        EXPECT_TRUE(notice->text().contains(texts.Strings(climateStep))) << notice->text().toStdString();
    }
}

TEST_F(LanguageSwitchWiring, TheCombinedRunResultsFollowTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->calculate();
    ResultCoOp& w = app->combinedRun().window();
    w.Batch_Load();
    w.sett();
    app->combinedRun().showResult();
    ASSERT_TRUE(w.isVisible());
    w.hide();
    // Shown again after a switch, and open over a switch (the main window is hidden while it shows: the
    // options window is opened from its own menu).
    for (const bool open : {false, true})
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        SCOPED_TRACE(open ? "open over the switch" : "shown after the switch");
        if (open) {
            if (!w.isVisible()) {
                w.Batch_Load();
                w.sett();
                app->combinedRun().showResult();
            }
            QAction* options = w.findChild<QAction*>(QStringLiteral("MNUOptions"));
            ASSERT_NE(options, nullptr);
            options->trigger();
            OptionForm* form = app->optionForm();
            ASSERT_NE(form, nullptr);
            form->showPage(4);
            for (QRadioButton* option : form->LanSelection)
                if (option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                    option->click();
            form->Cancel->click();
            ASSERT_EQ(app->settings().DefinedLanguage().toLower(), QString::fromLatin1(language).toLower());
        } else {
            chooseLanguage(QString::fromLatin1(language));
            w.Batch_Load();
            w.sett();
            app->combinedRun().showResult();
        }
        ASSERT_TRUE(w.isVisible());
        QStringList left = unbound(w);
        // The row names are the result set's quantity names (shown as data): in the chosen language too.
        const testing::LanguageTextSet known(app->settings().Language());
        for (QLabel* name : w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^besk_\\d+$"))))
            if (!name->text().isEmpty() && !known.isBound(name->text()))
                left << name->objectName() + QStringLiteral(": ") + name->text();
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("combined_result_after_switch_%1%2")
                                       .arg(QString::fromLatin1(language).left(2), open ? QStringLiteral("_open") : QString()));
        if (!open)
            w.hide();
    }
    w.hide();
}

// The start menu's entries are in the language chosen: the entry that resets the settings keeps the
// tool's own "Reset" in English and is Swedish in Swedish.
TEST_F(LanguageSwitchWiring, TheStartMenuIsInTheLanguageChosen)
{
    const struct {
        const char* language;
        const char* reset;
        const char* restore;
    } cases[] = {{"Svenska", "Nollställ", "ÅTERSTÄLL SENASTE"}, {"English", "Reset", "RESTORE LATEST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        chooseLanguage(QString::fromLatin1(c.language));
        // The start form as the start-up makes it, in the program's language.
        Present menu(app->settings().Language());
        EXPECT_EQ(menu.findChild<QPushButton*>(QStringLiteral("TextIn_5"))->text(), QString::fromUtf8(c.reset));
        EXPECT_EQ(menu.findChild<QPushButton*>(QStringLiteral("TextIn_6"))->text(), QString::fromUtf8(c.restore));
    }
}

// The list of earlier runs open over a change of language names the file and the action of each run in
// the language chosen, the row chosen staying chosen.
TEST_F(LanguageSwitchWiring, TheEarlierRunsListedFollowTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    const QDir area(app->programBackup().BackupFileArea);
    ASSERT_TRUE(QDir().mkpath(area.path()));
    for (const char* name : {"KR7_20160410-080000&Kontor&Recalc.krb", "KR7_20160412-093015&Skola.krb"}) {
        QFile f(area.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    choose("MNUBackUp_Free");
    Restore_OldRuns_Form* w = app->restoreOldRunsForm();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QListWidget* list = w->AllBackupFiles_ListBox;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("10/4 2016 - 08:00:00 - Fil : Kontor - Åtgärd : Recalc"));
    list->setCurrentRow(1);
    chooseLanguage(QStringLiteral("English"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("12/4 2016 - 09:30:15 - Skola"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("10/4 2016 - 08:00:00 - File : Kontor - Action : Recalc"));
    EXPECT_EQ(list->currentRow(), 1);
    const QStringList left = unbound(*w);
    EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
    w->close();
}

// A new project names its result columns not yet named in the language chosen: "Simulering 1" in
// Swedish, "Simulation 1" in English (the names the results window and its copies show). A column
// the user named keeps its name.
TEST_F(LanguageSwitchWiring, ANewProjectNamesItsResultColumnsInTheLanguageChosen)
{
    const struct {
        const char* language;
        const char* first;
        const char* twelfth;
    } cases[] = {{"Svenska", "Simulering 1", "Simulering 12"}, {"English", "Simulation 1", "Simulation 12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        chooseLanguage(QString::fromLatin1(c.language));
        for (int k = 1; k <= 12; ++k)
            app->project().keptResults(k).name.clear();
        app->project().keptResults(5).name = QStringLiteral("Min körning");
        choose("MNUFile_new1");
        EXPECT_EQ(app->project().keptResults(5).name, QStringLiteral("Min körning"));
        EXPECT_EQ(app->project().keptResults(1).name, QString::fromLatin1(c.first));
        EXPECT_EQ(app->project().keptResults(12).name, QString::fromLatin1(c.twelfth));
    }
}

TEST_F(LanguageSwitchWiring, TheHeatProductionResultsFollowTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->resultViewWindows().openHeatProduction();
    ResultCoEnergy& w = app->resultViewWindows().heatProduction();
    ASSERT_TRUE(w.isVisible());
    w.close();
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        app->resultViewWindows().openHeatProduction();
        ASSERT_TRUE(w.isVisible());
        const QStringList left = unbound(w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("heat_production_after_switch_%1").arg(QString::fromLatin1(language).left(2)));
        // Open over a switch, it shows the new language at once.
        const char* other = QString::fromLatin1(language) == QLatin1String("English") ? "Svenska" : "English";
        chooseLanguage(QString::fromLatin1(other));
        const QStringList afterSwitch = unbound(w);
        EXPECT_TRUE(afterSwitch.isEmpty()) << "open over the switch\n" << afterSwitch.join(u'\n').toStdString();
        chooseLanguage(QString::fromLatin1(language));
        w.close();
    }
}

// The results window's energy-supply panel names its chart choices with their units in the language.
TEST_F(LanguageSwitchWiring, TheResultsWindowsEnergySupplyPanelFollowsTheChosenLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    EnergySupplyPanel* panel = app->resultsWindow().energySupply();
    ASSERT_NE(panel, nullptr);
    auto* produced = panel->findChild<QAbstractButton*>(QStringLiteral("Graf_1"));
    ASSERT_NE(produced, nullptr);
    EXPECT_EQ(produced->text(), QStringLiteral("Producerad värme [kWh]"));
    chooseLanguage(QStringLiteral("English"));
    const testing::LanguageTextSet english(app->settings().Language());
    for (int k = 1; k <= 3; ++k) {
        auto* choice = panel->findChild<QAbstractButton*>(QStringLiteral("Graf_%1").arg(k));
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(english.isBound(choice->text())) << choice->text().toStdString();
    }
}

// Both set-up windows as a user meets them, over the main window, in Swedish and English: the
// first from its menu entry with the warning, the zone panels, the correction panel and the status
// panel; the newer from the launcher with its RUN button.
TEST_F(LanguageSwitchWiring, BothCombinedRunSetupWindowsFromTheirEntriesFollowTheChosenLanguage)
{
    choose("MNUFile_new1");
    app->mainWindow().show();
    const QString file = QDir(root.path()).filePath(QStringLiteral("kontor_vardag.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    for (const char* language : {"Svenska", "English", "Svenska"}) {
        chooseLanguage(QString::fromLatin1(language));
        const QString tag = QString::fromLatin1(language).left(2);
        zonelist::ZoneList& z = app->project().zones;
        z.Kr_ZonAntalTime = 3;
        z.Kr_ZonAntalArea = 3;
        const float times[] = {0, 5, 1, 2};
        for (int t = 1; t <= 3; ++t) {
            z.Kr_BatchFiler(t, 0).TimeSort = 0;
            z.Kr_BatchFiler(t, 0).Time = times[t];
        }
        for (int a = 1; a <= 3; ++a) {
            z.Kr_BatchFiler(0, a).AreaSort = 0;
            z.Kr_BatchFiler(0, a).Area = a == 1 ? 50 : 25;
            z.Kr_BatchFiler(1, a).Filname = file;
        }
        z.Kr_BatchFiler(0, 0).TotArea = 2400;
        choose("MNUBatch");
        Batch& b = app->combinedRun().setup();
        ASSERT_TRUE(b.isVisible());
        QApplication::processEvents();
        const QStringList unbound = this->unbound(b);
        EXPECT_TRUE(unbound.isEmpty()) << language << unbound.join(u'\n').toStdString();
        EXPECT_LE(b.frameGeometry().width(), 1366);
        EXPECT_LE(b.frameGeometry().height(), 768);
        testing::SaveScreenGrab(b, QStringLiteral("batch_open_%1").arg(tag));
        b.findChild<QPushButton*>(QStringLiteral("WarningHide"))->click();
        b.findChild<QPushButton*>(QStringLiteral("a2_0"))->click();
        testing::SaveScreenGrab(b, QStringLiteral("batch_area_%1").arg(tag));
        b.findChild<QPushButton*>(QStringLiteral("Cancel_EditArea"))->click();
        b.findChild<QPushButton*>(QStringLiteral("a3_1"))->click();
        testing::SaveScreenGrab(b, QStringLiteral("batch_time_%1").arg(tag));
        b.findChild<QPushButton*>(QStringLiteral("cancels"))->click();
        b.findChild<QPushButton*>(QStringLiteral("CheckTid"))->click();
        ASSERT_TRUE(b.findChild<QWidget*>(QStringLiteral("Korrigera"))->isVisible());
        testing::SaveScreenGrab(b, QStringLiteral("batch_correct_%1").arg(tag));
        b.findChild<QPushButton*>(QStringLiteral("Korråtgärd_5"))->click();
        b.findChild<QPushButton*>(QStringLiteral("Status"))->click();
        testing::SaveScreenGrab(b, QStringLiteral("batch_status_%1").arg(tag));
        b.findChild<QPushButton*>(QStringLiteral("Hide"))->click();
        b.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        EXPECT_FALSE(b.isVisible());

        z.Kr_ZonAntalTime = 2;
        z.Kr_ZonAntalArea = 2;
        app->testFunctionForm().actions[QStringLiteral("Control batch")]();
        Batch& w = app->combinedRun().setupNew();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("RUN_0"))->text(), QStringLiteral("RUN"));
        const QStringList unboundNew = this->unbound(w);
        EXPECT_TRUE(unboundNew.isEmpty()) << language << unboundNew.join(u'\n').toStdString();
        testing::SaveScreenGrab(w, QStringLiteral("batch_new_%1").arg(tag));
        w.findChild<QPushButton*>(QStringLiteral("a1_0"))->click();
        testing::SaveScreenGrab(w, QStringLiteral("batch_new_file_%1").arg(tag));
        w.reject();
    }
}

// The watch folder is a service tool with captions of its own: the English program shows the tool's
// own words, the Swedish one their Swedish texts, and a change of language while the window is open
// changes its captions and state words with it; the window fits the screen.
TEST_F(LanguageSwitchWiring, TheWatchFolderShowsItsCaptionsInTheLanguageChosen)
{
    const struct {
        const char* name;
        const char* english;
        const char* swedish;
    } captions[] = {
        {"Control", "Properties", "Egenskaper"},
        {"ExitButton", "Exit", "Avsluta"},
        {"GoButton", "Go", "Kör"},
        {"PlaceForInfilesL_0", "Place of the infiles", "Plats för infilerna"},
        {"PlaceForOutfilesL_0", "Place of the outfiles", "Plats för utfilerna"},
        {"PlaceForInfilesL_1", "Place of the infiles", "Plats för infilerna"},
        {"PlaceForOutfilesL_1", "Place of the outfiles", "Plats för utfilerna"},
        {"MakeInDir", "Make this Dir.", "Skapa denna mapp"},
        {"MakeOutDir", "Make this Dir.", "Skapa denna mapp"},
        {"OkButton", "Ok", "Ok"},
        {"CancelButton", "Cancel", "Avbryt"},
    };
    auto captionOf = [](QWidget& w, const QString& name) {
        QObject* c = w.findChild<QObject*>(name);
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        return QStringLiteral("<none>");
    };
    auto states = [&](QWidget& w) {
        return captionOf(w, QStringLiteral("Activity_0")) + u'/' + captionOf(w, QStringLiteral("Activity_1"));
    };
    auto expectCaptions = [&](QWidget& w, bool english) {
        for (const auto& c : captions)
            EXPECT_EQ(captionOf(w, QString::fromLatin1(c.name)), QString::fromUtf8(english ? c.english : c.swedish)) << c.name;
    };
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        const bool english = QString::fromLatin1(language) == QStringLiteral("English");
        chooseLanguage(QString::fromLatin1(language));
        app->testFunctionForm().actions[QStringLiteral("Auto Calculation Mode")]();
        AutoCalc& w = app->runs().autoCalc();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("AutoCalc"));
        expectCaptions(w, english);
        // The folders are data: the watch folder's own, the same in every language.
        EXPECT_EQ(captionOf(w, QStringLiteral("PlaceForOutfiles")), w.outFolder());
        EXPECT_TRUE(w.outFolder().endsWith(QStringLiteral("KR7/Watch/Out"))) << w.outFolder().toStdString();
        EXPECT_TRUE(captionOf(w, QStringLiteral("PlaceForInfiles")).endsWith(QStringLiteral("KR7/Watch/In")));
        EXPECT_TRUE(captionOf(w, QStringLiteral("HaltButton")).isEmpty());
        EXPECT_EQ(states(w), english ? QStringLiteral("STOP/") : QStringLiteral("STOPP/"));
        w.IndicateRunState(1);
        EXPECT_EQ(states(w), english ? QStringLiteral("RUNNING/PROCESSING") : QStringLiteral("KÖR/BEARBETAR"));
        w.IndicateRunState(2);
        EXPECT_EQ(states(w), english ? QStringLiteral("RUNNING/IDLE") : QStringLiteral("KÖR/VILAR"));
        w.IndicateRunState(0);
        EXPECT_LE(w.minimumSizeHint().width(), 1366);
        EXPECT_LE(w.minimumSizeHint().height(), 768);
        w.resize(1000, 600);
        testing::SaveScreenshot(w, QStringLiteral("watch_folder_%1").arg(QString::fromLatin1(language).left(2)));
        // The settings panel covers the window.
        qobject_cast<QAbstractButton*>(w.findChild<QObject*>(QStringLiteral("Control")))->click();
        EXPECT_LE(w.sizeHint().width(), 1366);
        EXPECT_LE(w.sizeHint().height(), 740);
        testing::SaveScreenshot(w, QStringLiteral("watch_folder_settings_%1").arg(QString::fromLatin1(language).left(2)));
        qobject_cast<QAbstractButton*>(w.findChild<QObject*>(QStringLiteral("CancelButton")))->click();
        w.close();
    }
    // A change of language while the window is open: the captions and the state words follow.
    chooseLanguage(QStringLiteral("English"));
    app->testFunctionForm().actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    chooseLanguage(QStringLiteral("Svenska"));
    expectCaptions(w, false);
    EXPECT_EQ(captionOf(w, QStringLiteral("Activity_0")), QStringLiteral("STOPP"));
    w.close();
}

// The scenario window stays open over a switch: the estimates beside the counts, the variant panels'
// headings, the chart's title, the last run's closing text and list lines and the stock grid's headings
// are composed again in the new language, and the run's figures stay.
class RunsLanguageSwitch : public testing::LanguageChoosingProgram {
protected:
    RunsLanguageSwitch() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Scenario")) {}
};

TEST_F(RunsLanguageSwitch, TheScenarioWindowOpenOverASwitchComposesItsTextsInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    app->testFunctionForm().actions[QStringLiteral("Senario mode")]();
    Scenario& w = app->runs().scenario();
    ASSERT_TRUE(w.isVisible());
    w.setCount(0, QStringLiteral("2"));
    w.setCount(11, QStringLiteral("2"));
    ASSERT_TRUE(w.Calc_Click());
    w.background().wait();
    QCoreApplication::processEvents();
    auto* list = w.findChild<QListWidget*>(QStringLiteral("ResList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 8);
    QStringList figures;
    for (int i = 0; i < list->count(); ++i)
        figures << list->item(i)->text().section(QLatin1Char('='), 1);
    w.SetSize_Click();

    chooseLanguage(QStringLiteral("Svenska"));
    const Texts& texts = app->settings().Language();
    const QStringList estimates = scenario::EstimateTexts(w.counts(), texts);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Restext_1"))->text(), estimates[0]);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Restext_2"))->text(), estimates[1]);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("PrimTrimHead_3"))->text(), texts.Strings(6042).arg(3));
    auto* bars = dynamic_cast<ScenarioBars*>(w.findChild<QWidget*>(QStringLiteral("Staple")));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->valueTitle(), texts.Strings(2102));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Restext_0"))->text().startsWith(texts.Strings(scenario::RunEndText).section(QStringLiteral("%1"), 0, 0)))
        << w.findChild<QLabel*>(QStringLiteral("Restext_0"))->text().toStdString();
    ASSERT_EQ(list->count(), 8);
    for (int i = 0; i < list->count(); ++i) {
        const QString line = list->item(i)->text();
        EXPECT_TRUE(line.contains(texts.Strings(scenario::BuildingLabelText).arg((i / 2) % 2 + 1) + QLatin1Char('\t') + texts.Strings(scenario::ResultText)))
            << line.toStdString();
        EXPECT_EQ(line.section(QLatin1Char('='), 1), figures[i]);
    }
    EXPECT_EQ(w.grid().item(0, 1)->text(), texts.Strings(4579).arg(1));
    EXPECT_EQ(w.grid().item(1, 0)->text(), texts.Strings(4578).arg(1));
    w.Stock_Ok_Click();
    w.setCount(0, QStringLiteral("5"));
    w.setCount(11, QStringLiteral("5"));
    w.close();
}

// The multi-run window opened from its menu entry stays open over a switch: its caption, labels, buttons
// and boxes' captions follow, and the workbook and columns typed stay.
TEST_F(RunsLanguageSwitch, TheMultiRunWindowOpenOverASwitchShowsTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUMultiruns");
    Multiruns& w = app->runs().multiruns();
    ASSERT_TRUE(w.isVisible());
    auto* columns = w.findChild<QLineEdit*>(QStringLiteral("Text3"));
    ASSERT_NE(columns, nullptr);
    columns->setText(QStringLiteral("D"));
    const QString workbook = w.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
    chooseLanguage(QStringLiteral("Svenska"));
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(w.windowTitle(), texts.Strings(5659));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), texts.Strings(5660));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), texts.Strings(5661));
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("Check1_0"))->text(), texts.Strings(5665));
    const QStringList unbound = testing::UnboundTexts(w, texts);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_EQ(columns->text(), QStringLiteral("D"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), workbook);
    w.close();
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The power duration window stays open while the user switches the language: its lists, the kind captions
// beside the colours and the graph follow, and every choice stays as it was.
TEST_F(LanguageSwitchWiring, ThePowerDurationWindowOpenOverASwitchNamesItsListsInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    choose("MNU_DurationOfPower");
    DurationOfPower& w = app->analysisWindows().powerDuration();
    ASSERT_TRUE(w.isVisible());
    auto* type = w.findChild<QComboBox*>(QStringLiteral("TypeOfPower"));
    auto* year = w.findChild<QComboBox*>(QStringLiteral("YearPeriod"));
    auto* day = w.findChild<QComboBox*>(QStringLiteral("DayPeriod"));
    ASSERT_TRUE(type && year && day);
    type->setCurrentIndex(2);
    year->setCurrentIndex(7);
    day->setCurrentIndex(1);
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(w.isVisible());
        const Texts& texts = app->settings().Language();
        const QStringList left = unbound(w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        EXPECT_EQ(type->currentIndex(), 2);
        EXPECT_EQ(year->currentIndex(), 7);
        EXPECT_EQ(day->currentIndex(), 1);
        EXPECT_EQ(year->currentText(), texts.Strings(3821 + 6));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label_7"))->text(), texts.Strings(4923));
    }
    w.hide();
}

// The mean indoor temperatures left open over a switch name the periods, and the heading of the chosen one,
// in the new language; the month chosen stays chosen.
TEST_F(LanguageSwitchWiring, TheMeanIndoorTemperatureWindowOpenOverASwitchNamesItsPeriodsInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    choose("MNU_IndoorTempAverageShow");
    QWidget* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("IndoorTempAverageShow") && top->isVisible())
            w = top;
    ASSERT_NE(w, nullptr);
    auto* period = w->findChild<QComboBox*>(QStringLiteral("PeriodInd"));
    auto* head = w->findChild<QLabel*>(QStringLiteral("MedelinomhustemperaturHead_2"));
    ASSERT_TRUE(period && head);
    period->setCurrentIndex(4);
    const QString april = w->findChild<QLabel*>(QStringLiteral("MedelinomhustemperaturValue_8"))->text();
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        ASSERT_TRUE(w->isVisible());
        const Texts& texts = app->settings().Language();
        const QStringList left = unbound(*w);
        EXPECT_TRUE(left.isEmpty()) << left.join(u'\n').toStdString();
        EXPECT_EQ(period->currentIndex(), 4);
        EXPECT_EQ(head->text(), texts.Strings(5934) + QLatin1Char(' ') + period->currentText());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("MedelinomhustemperaturValue_8"))->text(), april);
    }
    w->close();
}

}  // namespace
}  // namespace kr7
