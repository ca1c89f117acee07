#include "app/wiring_fixture.h"

#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/window_openers.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "engine/driver/run_tables.h"
#include "output/office/workbook.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "results/views/analysis_windows.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_texts.h"
#include "results/regulation/regulation_windows.h"
#include "rules/bbr/run_check.h"
#include "project/services/project_scale.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "core/files/ansi_codec.h"
#include "core/settings/std_lang.h"
#include "input/languagetool/formhandler.h"
#include "input/solar/sol_load_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kr7 {
namespace {

class AnalysisWiring : public testing::WiredProgram {
protected:
    explicit AnalysisWiring(QStringList folders = basicData()) : WiredProgram(std::move(folders)) {}
    DimEffekt& openDesignPower()
    {
        choose("MNU_DimEff");
        DimEffekt& w = app->analysisWindows().designPower();
        EXPECT_TRUE(w.isVisible());
        return w;
    }
    float buildingHeat(int part) { return app->resultSets().CalcResult.BuildingHeat()->Eff(part); }
};

TEST_F(AnalysisWiring, DesignPowerEntriesOpenTheWindowAndCancelChangesNothing)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_DimEff"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    // The Data menu's entry is hidden in the menu; it opens the same window.
    EXPECT_TRUE(app->openers().contains(QStringLiteral("MNUData_dim")));
    const DesignPowerSettings before = app->project().designPower;
    const double stamp = app->activeProject().ChangeStamp;
    DimEffekt& w = openDesignPower();
    // The window shows the calculated design power.
    QLabel* total = control<QLabel>(w, "DUT_Eff_1");
    EXPECT_NE(total->text(), DimEffekt::NoValueText());
    EXPECT_TRUE(control<QCheckBox>(w, "DiffDay")->isChecked());
    testing::TypeInto(control<QLineEdit>(w, "I_Temp"), QStringLiteral("25"));
    EXPECT_FALSE(control<QCheckBox>(w, "I_Temp_Kr")->isChecked());
    control<QPushButton>(w, "cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->project().designPower, before);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    // The title bar's close ends as Cancel; the window opens again filled from the project.
    w.show();
    w.close();
    EXPECT_EQ(app->project().designPower, before);
    app->openers().open(QStringLiteral("MNUData_dim"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(control<QCheckBox>(w, "I_Temp_Kr")->isChecked());
    control<QPushButton>(w, "cancel")->click();
}

// A language file that lacks the window's captions and help texts (3564-3584, 5299-5311): the window shows
// its own wording of them; a text the file has stays the file's.
TEST_F(AnalysisWiring, TheDesignPowerWindowFillsTheTextsALanguageFileLacks)
{
    choose("MNUFile_new1");
    Language& language = app->settings().Language();
    for (int n = 3564; n <= 3584; ++n)
        language.setStrings(n, QStringLiteral("<%1>").arg(n));
    for (int n = 5299; n <= 5311; ++n)
        language.setStrings(n, QStringLiteral("<%1>").arg(n));
    language.setStrings(3571, QStringLiteral("Bottenplattans tillskott"));
    DimEffekt& w = openDesignPower();
    EXPECT_EQ(control<QRadioButton>(w, "DUT_1")->text(), QString::fromUtf8("Egen vald dimensionerande utetemperatur"));
    EXPECT_EQ(control<QRadioButton>(w, "DUT_2")->text(), QString::fromUtf8("Ange lägsta 1 timmes temperatur för byggnad"));
    EXPECT_EQ(control<QLabel>(w, "Label_3569")->text(), QString::fromUtf8("Utetemperaturberoende Effekt(Transmission + läckage)"));
    EXPECT_EQ(control<QCheckBox>(w, "FreeEff_EGS_1")->text(), QString::fromUtf8("Värmeeffekttillskott av ventilation"));
    EXPECT_EQ(control<QGroupBox>(w, "Frame_Vent")->title(), QString::fromUtf8("Uppvärmning av ventilationsluften med värmebatteri"));
    EXPECT_EQ(control<QLabel>(w, "Label_3584")->text(), QString::fromUtf8("Luftflöde"));
    EXPECT_EQ(control<QCheckBox>(w, "FreeEff_EGS_0")->text(), QString::fromUtf8("Bottenplattans tillskott"));
    prompt.clear();
    control<QPushButton>(w, "hlp_12")->click();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text,
              QString::fromUtf8("Här väljer du om du vill återgå till standardläget då programmet beräknar största effekt."));
    control<QPushButton>(w, "hlp_0")->click();
    EXPECT_TRUE(prompt.shown().back().text.startsWith(
        QString::fromUtf8("När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande värde vid")));
    const QStringList unbound = testing::UnboundTexts(w, language);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
    control<QPushButton>(w, "cancel")->click();
}

TEST_F(AnalysisWiring, LockingChangesTheHeatingFiguresAndUnlockingRestoresThem)
{
    choose("MNUFile_new1");
    const float day = buildingHeat(1);
    DimEffekt& w = openDesignPower();
    // Counting no sun gain raises the net power the building needs.
    control<QCheckBox>(w, "FreeEff_EGS_2")->click();
    testing::TypeInto(control<QLineEdit>(w, "I_Temp"), QStringLiteral("24"));
    const double stamp = app->activeProject().ChangeStamp;
    control<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    const DesignPowerSettings& s = app->project().designPower;
    EXPECT_EQ(s.Bl_DimLocked, 1);
    EXPECT_FLOAT_EQ(s.Kr_DimInTemp, 24);
    EXPECT_EQ(s.Kr_DimGainMask, 126 - 8 + 256);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // The next calculation's year takes the locked radiator power (the summed design power) for the
    // building heat and the radiators, not the locked net power of the building.
    EXPECT_FLOAT_EQ(buildingHeat(1), s.Kr_DimBuildingPower(0, 0));
    EXPECT_FLOAT_EQ(buildingHeat(2), s.Kr_DimBuildingPower(1, 0));
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.HeatRad()->Eff(1), s.Kr_DimBuildingPower(0, 0));
    EXPECT_GT(std::abs(s.Kr_DimBuildingPower(0, 0) - s.Kr_DimBuildingHeat(0, 0)), 0.5f);
    EXPECT_NE(buildingHeat(1), day);

    // The lock survives saving and opening the project again.
    const QString path = QDir(root.path()).filePath(QStringLiteral("Låst.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    prompt.file(path);
    app->MNUFile_load_Click();
    EXPECT_EQ(app->project().designPower.Bl_DimLocked, 1);
    app->calculate();
    EXPECT_FLOAT_EQ(buildingHeat(1), app->project().designPower.Kr_DimBuildingPower(0, 0));

    // Unlocking gives the calculated powers back.
    choose("MNU_DimEff");
    control<QPushButton>(w, "Use_st")->click();
    EXPECT_EQ(app->project().designPower.Bl_DimLocked, 0);
    EXPECT_FLOAT_EQ(buildingHeat(1), day);
    // The next opening shows all six program gains counted.
    choose("MNU_DimEff");
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("FreeEff_EGS_%1").arg(k).toLatin1().constData())->isChecked()) << k;
    control<QPushButton>(w, "cancel")->click();
}

TEST_F(AnalysisWiring, ABadDesignPowerValueIsRefusedAndNothingIsLocked)
{
    choose("MNUFile_new1");
    DimEffekt& w = openDesignPower();
    const double stamp = app->activeProject().ChangeStamp;
    for (const char* bad : {"abc", "", "1e40", "-1e39"}) {
        SCOPED_TRACE(bad);
        prompt.clear();
        QLineEdit* indoor = control<QLineEdit>(w, "I_Temp");
        testing::TypeInto(indoor, QString::fromLatin1(bad));
        if (!*bad) {
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(indoor, &erase);
        }
        ASSERT_EQ(indoor->text(), QString::fromLatin1(bad));
        control<QPushButton>(w, "ok")->click();
        EXPECT_FALSE(prompt.messages().isEmpty());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(app->project().designPower.Bl_DimLocked, 0);
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    }
    control<QPushButton>(w, "cancel")->click();
}

// The window opens over the middle of the main window and fits a screen of 1366 × 768; a number too
// large to hold, typed into a box, is shown as no figure and refused when the user locks.
TEST_F(AnalysisWiring, TheDesignPowerWindowOpensOverTheMainWindowAndSurvivesAHugeNumber)
{
    choose("MNUFile_new1");
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    DimEffekt& w = openDesignPower();
    const QPoint corner = main.geometry().center() - QPoint(w.width() / 2, w.height() / 2);
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - w.width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - w.height()));
    EXPECT_LE(std::abs(w.x() - x), 4);
    EXPECT_LE(std::abs(w.y() - y), 4);
    EXPECT_LE(w.frameGeometry().width(), 1366);
    EXPECT_LE(w.frameGeometry().height(), 768);
    // The own gain's boxes show once it is counted.
    control<QCheckBox>(w, "FreeEff")->click();
    for (const char* name : {"I_Temp", "UA", "TempDUT_Eg_1", "TempEUT_Eg_1", "FreeEff_Eg_1"}) {
        SCOPED_TRACE(name);
        prompt.clear();
        testing::TypeInto(control<QLineEdit>(w, name), QStringLiteral("1e400"));
        control<QPushButton>(w, "ok")->click();
        EXPECT_FALSE(prompt.messages().isEmpty());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(app->project().designPower.Bl_DimLocked, 0);
    }
    control<QPushButton>(w, "cancel")->click();
}

// The powers per m² of floor and for the whole building at two floor areas: kW = W/m² × area / 1000,
// and the UA value in kW/°C is the envelope's W/K of the last calculation / 1000.
TEST_F(AnalysisWiring, TheDesignPowersFollowTheFloorAreaInBothUnits)
{
    choose("MNUFile_new1");
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        DimEffekt& w = openDesignPower();
        const double ua = NumValueOrZero(control<QLineEdit>(w, "UA")->text());
        EXPECT_NEAR(ua, (double(app->runTables().Lv_PartUA(8)) + app->runTables().Lv_PartUA(6)) / 1000, 5e-4);
        const double perM2 = NumValueOrZero(control<QLabel>(w, "DUT_Eff_3")->text());
        const double coilPerM2 = NumValueOrZero(control<QLabel>(w, "EUT_Eff_1")->text());
        EXPECT_GT(perM2, 0);
        control<QCheckBox>(w, "Sort")->click();
        EXPECT_NEAR(NumValueOrZero(control<QLabel>(w, "DUT_Eff_3")->text()), perM2 * area / 1000, 0.01 * area / 1000 + 0.01);
        EXPECT_NEAR(NumValueOrZero(control<QLabel>(w, "EUT_Eff_1")->text()), coilPerM2 * area / 1000,
                    0.01 * area / 1000 + 0.01);
        control<QPushButton>(w, "cancel")->click();
    }
}

TEST_F(AnalysisWiring, TheOwnGainFollowsTheUnitAndNoFloorAreaShowsNoValue)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Totalyta = 100;
    DimEffekt& w = openDesignPower();
    control<QCheckBox>(w, "FreeEff")->click();
    QLineEdit* own = control<QLineEdit>(w, "FreeEff_Eg_1");
    testing::TypeInto(own, QStringLiteral("20"));
    control<QCheckBox>(w, "Sort")->click();
    EXPECT_EQ(own->text(), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>(w, "EffL_0")->text(), app->settings().Language().Strings(4851));
    control<QCheckBox>(w, "Sort")->click();
    EXPECT_EQ(own->text(), QStringLiteral("20"));
    control<QPushButton>(w, "cancel")->click();

    // No floor area: no design power to show, and nothing to lock.
    app->project().building.Kr_Totalyta = 0;
    openDesignPower();
    EXPECT_EQ(control<QLabel>(w, "DUT_Eff_1")->text(), DimEffekt::NoValueText());
    control<QCheckBox>(w, "Sort")->click();
    control<QPushButton>(w, "ok")->click();
    EXPECT_EQ(app->project().designPower.Bl_DimLocked, 0);
    EXPECT_TRUE(w.isVisible());
    control<QPushButton>(w, "cancel")->click();
}


TEST_F(AnalysisWiring, ACommittedStorageFactorChangesTheNextCalculationsSolarGains)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUSolFlyttning"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const ResultatClass& r = app->resultSets().CalcResult;
    const float dayGain = r.SolarPart()->Eff(1), nightGain = r.SolarPart()->Eff(2);
    const double stamp = app->activeProject().ChangeStamp;
    const ProjectBuilding before = app->project().kr;

    // Cancel leaves the project as it was.
    choose("MNUSolFlyttning");
    Sollastfordelning& w = app->solLoadWindows().solLoad();
    ASSERT_TRUE(w.isVisible());
    testing::TypeInto(control<QLineEdit>(w, "SolarStorage"), QStringLiteral("1"));
    control<QPushButton>(w, "Cancel_1")->click();
    EXPECT_TRUE(app->project().kr == before);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    // Every direction of the building's class stores a whole day's mean: the solar gains change.
    choose("MNUSolFlyttning");
    const int storageClass = w.selectedClass();
    ASSERT_GE(storageClass, 0);
    for (int d = 1; d <= 5; ++d) {
        control<QRadioButton>(w, QStringLiteral("DirCho_%1").arg(d).toLatin1().constData())->click();
        testing::TypeInto(control<QLineEdit>(w, "SolarStorage"), QStringLiteral("1"));
    }
    control<QCheckBox>(w, "alldirsame")->click();
    control<QPushButton>(w, "Ok_1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.Pv_SolLagringFac(storageClass, 0), 1.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_TRUE(r.SolarPart()->Eff(1) != dayGain || r.SolarPart()->Eff(2) != nightGain)
        << dayGain << " " << nightGain;
}

// A project opened or made while the window stands: the window starts again on that project's values,
// and its Ok writes them, not what was typed for the project that was closed.
TEST_F(AnalysisWiring, TheSolarLoadWindowFollowsTheProjectOpenedWhileItStands)
{
    choose("MNUFile_new1");
    choose("MNUSolFlyttning");
    Sollastfordelning& w = app->solLoadWindows().solLoad();
    ASSERT_TRUE(w.isVisible());
    testing::TypeInto(control<QLineEdit>(w, "DataSX1_0"), QStringLiteral("42"));
    ASSERT_EQ(control<QLineEdit>(w, "DataSX1_0")->text(), QStringLiteral("42"));

    choose("MNUFile_new1");
    const auto fresh = app->project().kr.Pv_SolLastFlyttningFacLat;
    ASSERT_TRUE(w.isVisible());
    EXPECT_NE(control<QLineEdit>(w, "DataSX1_0")->text(), QStringLiteral("42"));
    control<QPushButton>(w, "Ok_1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->project().kr.Pv_SolLastFlyttningFacLat == fresh);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The solar-load window from its menu entry in each language: over the main window, within a small
// screen, every text from the language, the seasonal sums of the last calculation shown.
TEST_F(AnalysisWiring, TheSolarLoadWindowInBothLanguages)
{
    choose("MNUFile_new1");
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUSolFlyttning");
        Sollastfordelning& w = app->solLoadWindows().solLoad();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.window()->parentWidget(), &app->mainWindow());
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768);
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
        EXPECT_NE(control<QLabel>(w, "InSol_1")->text(), QStringLiteral("0.0"));
        testing::SaveScreenGrab(w, QStringLiteral("solar_load_%1").arg(QString::fromLatin1(language).left(2)));
        control<QPushButton>(w, "Cancel_1")->click();
        EXPECT_FALSE(w.isVisible());
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

class PowerDurationWiring : public testing::WiredProgram {
protected:
    DurationOfPower& open()
    {
        choose("MNU_DurationOfPower");
        DurationOfPower& w = app->analysisWindows().powerDuration();
        EXPECT_TRUE(w.isVisible());
        return w;
    }
};

// The translator makes the window's language file with the language text tool and writes a text of
// their own in it; the window shows it from its next opening. Without a file the window keeps its texts.
TEST_F(PowerDurationWiring, TheWindowTakesTheTextsOfTheFileTheLanguageToolMakes)
{
    choose("MNUFile_new1");
    DurationOfPower& w = open();
    auto* cancel = control<QPushButton>(w, "Cancel");
    const QString shipped = cancel->text();
    ASSERT_FALSE(shipped.isEmpty());
    w.hide();
    const QString path = app->stdLang().userFileOf(QStringLiteral("DurationOfPower"));
    QFile::remove(path);
    EXPECT_EQ(open().findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), shipped);
    w.hide();

    Formhandler& tool = app->languageTool();
    tool.setClientForm(&w);
    const qsizetype beforeTool = prompt.messages().size();
    control<QPushButton>(tool, "LangCreate_0")->click();
    // The tool knows every control of the window.
    EXPECT_EQ(prompt.messages().mid(beforeTool), QStringList());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString text = fromAnsi(file.readAll());
    file.close();
    const QString row = QLatin1Char('<') + shipped.toLower() + QLatin1Char('>') + shipped + QStringLiteral("</>");
    ASSERT_TRUE(text.contains(row)) << text.toStdString();
    text.replace(row, QLatin1Char('<') + shipped.toLower() + QStringLiteral(">stäng fönstret</>"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(toAnsi(text));
    file.close();

    const qsizetype shown = prompt.messages().size();
    EXPECT_EQ(open().findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), QString::fromUtf8("Stäng fönstret"));
    // Every control of the window is one the translation knows.
    EXPECT_EQ(prompt.messages().mid(shown), QStringList());
    w.hide();
    QFile::remove(path);
}

TEST_F(PowerDurationWiring, TheWindowShowsTheLastCalculationAndPrintsAndExportsItsTable)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_DurationOfPower"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    DurationOfPower& w = open();
    ASSERT_GT(w.PointCount, 0);
    EXPECT_FALSE(control<QWidget>(w, "NoValuPic")->isVisible());

    // The table by hand: every heated class with its hours, the larger of day and night power of the
    // weekday, from the largest power down; its hours add up to at most a year.
    const RunTables& run = app->runTables();
    const std::vector<PowerDurationRow> rows = w.data().Table(
        {&run.aggregation.Kr_ClassHeatPower, &run.aggregation.Kr_ClassCoolPower, &run.climateStep.Kv_FikHours,
         &run.climateStep.Kv_MonthShare, run.Pl_DetailMode != 0, app->project().building.Kr_Totalyta},
        w.selection());
    ASSERT_FALSE(rows.empty());
    const int t = rows.front().t;
    const auto& heat = run.aggregation.Kr_ClassHeatPower;
    const float day = heat(1, 2, 1, t) + heat(1, 3, 1, t), night = heat(1, 2, 2, t) + heat(1, 3, 2, t);
    EXPECT_FLOAT_EQ(rows.front().kinds[0], std::max(day, night));
    EXPECT_FLOAT_EQ(rows.front().hours, run.climateStep.Kv_FikHours(0, t));
    EXPECT_LE(rows.back().cumulativeHours, 8761);
    for (std::size_t r = 1; r < rows.size(); ++r)
        EXPECT_GE(rows[r - 1].total, rows[r].total);

    // The printed table holds every row, 59 to a page.
    control<QPushButton>(w, "PrintTable")->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& doc = app->printPreview()->document();
    EXPECT_EQ(doc.pageCount(), int((rows.size() + 58) / 59));
    const QString last = Format(rows.back().cumulativeHours, QStringLiteral("0.0")) + QStringLiteral(" (") +
                         Format(rows.back().hours, QStringLiteral("0.0")) + QStringLiteral(")");
    bool lastRowPrinted = false;
    for (const PageOp& op : doc.pages.back().ops)
        lastRowPrinted |= op.kind == PageOp::Kind::Text && op.text == last;
    EXPECT_TRUE(lastRowPrinted) << last.toStdString();

    // The graph goes on paper as a picture under the page header.
    control<QPushButton>(w, "PrintGraph")->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& graph = app->printPreview()->document();
    ASSERT_EQ(graph.pageCount(), 1);
    bool picture = false;
    for (const PageOp& op : graph.pages[0].ops)
        picture |= op.kind == PageOp::Kind::Image;
    EXPECT_TRUE(picture);

    // The export holds the same figures.
    const QString path = QDir(root.path()).filePath(QStringLiteral("varaktighet.xlsx"));
    prompt.file(path);
    control<QPushButton>(w, "Export")->click();
    const std::optional<office::Workbook> book = office::ReadXlsx(path);
    ASSERT_TRUE(book);
    const office::Sheet& sheet = book->sheets().front();
    ASSERT_EQ(sheet.lastRow(), int(rows.size()) + 6);
    EXPECT_FLOAT_EQ(float(sheet.number(int(rows.size()) + 6, 1).value_or(-1)), rows.back().cumulativeHours);
    EXPECT_FLOAT_EQ(float(sheet.number(7, 3).value_or(-1)), rows.front().kinds[0]);

    // Looking changes nothing in the project.
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    // The title bar's close ends as Cancel; the window opens again.
    open();
    w.close();
    EXPECT_FALSE(w.isVisible());
}


// The exhaust-air dwelling heated with electricity in Malmö, at 600 and 2400 m²: each figure of the
// design power says what it holds. The ventilation air enters unheated: no coil heats it (0, where the
// fans' heat made it -0.10 W/m² and the total less than the building's own), and its loss stands in the
// building's power as a negative gain, (EUT − indoor) × flow × 1.2156 W/m² of floor, under a caption
// that names it gain or loss. The total, building plus ventilation, holds no hot water; the regulation
// report's installed electric power is the electric heaters' largest power of the year, hot water with
// it, and says so beside its figure.
// The heat generation window's fuels come from the shipped heat plants.
class ElectricDwellingWiring : public AnalysisWiring {
protected:
    ElectricDwellingWiring() : AnalysisWiring(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(ElectricDwellingWiring, TheExhaustAirDwellingsDesignPowerAndInstalledPowerSayWhatTheyHold)
{
    bool first = true;
    for (const char* language : {"SVENSKA", "ENGLISH"})
        for (const double scale : {1.0, 4.0}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(scale));
            app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
            const Texts& texts = app->settings().Language();
            if (!first)
                prompt.answer(Answer::No);  // the case before is not kept
            first = false;
            choose("MNUFile_new2");
            ASSERT_EQ(app->project().hvac.Kr_Systemval(1), 4);  // exhaust air
            ASSERT_TRUE(ScaleProject(app->project(), scale));
            const double area = app->project().building.Kr_Totalyta;
            // The production unit heating with electricity, picked in the heat generation window.
            choose("MNU_HeatGeneration");
            QWidget* editor = visibleWindowNamed("EnergiTillforsel");
            ASSERT_NE(editor, nullptr);
            control<QListWidget>(*editor, QStringLiteral("SelectSystem"))->setCurrentRow(0);
            control<QTabWidget>(*editor, QStringLiteral("SSTab2"))->setCurrentIndex(3);
            control<QPushButton>(*editor, QStringLiteral("fetch"))->click();
            auto* fuels = control<QListWidget>(*editor, QStringLiteral("StdFuels"));
            bool picked = false;
            for (int f = 0; f < fuels->count() && !picked; ++f) {
                fuels->setCurrentRow(f);
                control<QPushButton>(*editor, QStringLiteral("SelectThis"))->click();
                picked = control<QLabel>(*editor, QStringLiteral("FuelNrIn"))->text() == QLatin1String("3");
                if (!picked)
                    control<QPushButton>(*editor, QStringLiteral("fetch"))->click();
            }
            ASSERT_TRUE(picked) << "no electricity among the fuels";
            prompt.answer(Answer::Yes);  // store the shown unit's pick
            control<QPushButton>(*editor, QStringLiteral("ok"))->click();
            ASSERT_FALSE(editor->isVisible()) << prompt.messages().join(u'|').toStdString();
            ASSERT_EQ(app->project().heatProduction.Unit(1)->Fuel().nr, 3);
            std::int32_t malmo = 57401;
            app->project().kv.Kr_ClimateSite = malmo;
            app->readClimateFile(malmo);
            app->calculate();

            DimEffekt& w = openDesignPower();
            auto number = [&](const char* name) { return NumValueSimple(control<QLabel>(w, QString::fromLatin1(name))->text()); };
            EXPECT_EQ(control<QCheckBox>(w, QStringLiteral("FreeEff_EGS_1"))->text(), texts.Strings(3573));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("Label2_0"))->text(), texts.Strings(585));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("Label_576"))->text(), texts.Strings(576));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("Label_570"))->text(), texts.Strings(570));
            const double indoor = NumValueSimple(control<QLineEdit>(w, QStringLiteral("I_Temp"))->text());
            for (int g = 0; g < 2; ++g) {
                const std::string part = g == 0 ? "day" : "night";
                const QString i = QString::number(g);
                EXPECT_EQ(number(qPrintable(QStringLiteral("EUT_Eff_") + i)), 0.0) << part;
                EXPECT_EQ(control<QLabel>(w, QStringLiteral("EffTotal_") + i)->text(),
                          control<QLabel>(w, QStringLiteral("DUT_Eff_") + i)->text()) << part;
                const double eut = number(qPrintable(QStringLiteral("TempEUT_Kr_") + i));
                const double flow = number(qPrintable(QStringLiteral("EUT_Eff_") + QString::number(8 + g)));
                const double hand = (eut - indoor) * flow * 1.2156;
                const double shown = number(qPrintable(QStringLiteral("FreeEff_KrL_") + i));
                EXPECT_LT(shown, 0) << part;
                EXPECT_NEAR(shown, hand, 0.006) << part;
                std::printf("%s %.0f m² %s: ventilation loss %.2f W/m² (hand %.3f), coil %.2f, building %.2f, total %.2f W/m²\n",
                            language, area, part.c_str(), shown, hand, number(qPrintable(QStringLiteral("EUT_Eff_") + i)),
                            number(qPrintable(QStringLiteral("DUT_Eff_") + i)), number(qPrintable(QStringLiteral("EffTotal_") + i)));
            }
            const double totalPerM2 = std::max(number("EffTotal_0"), number("EffTotal_1"));
            kr7::testing::SaveScreenshot(w, QStringLiteral("design_power_%1_%2").arg(QString::fromLatin1(language)).arg(scale));
            control<QCheckBox>(w, QStringLiteral("Sort"))->setChecked(true);
            const double totalKW = std::max(number("EffTotal_0"), number("EffTotal_1"));
            EXPECT_NEAR(totalKW / (totalPerM2 * area / 1000), 1.0, 2e-3) << totalKW;
            control<QCheckBox>(w, QStringLiteral("Sort"))->setChecked(false);
            control<QPushButton>(w, QStringLiteral("cancel"))->click();

            choose("MNUSpecEnergy");
            BBRText13& report = app->regulationWindows().compactReport();
            ASSERT_TRUE(report.isVisible());
            const QLabel* holds = control<QLabel>(report, QStringLiteral("ElVärmeEffekt_Innehåll"));
            ASSERT_NE(holds, nullptr);
            EXPECT_TRUE(holds->isVisibleTo(&report));
            EXPECT_EQ(holds->text(), texts.Strings(9392));
            const float installed = ElectricHeatingPower(*app->heatModel(), float(area));
            EXPECT_EQ(report.value(QStringLiteral("ElVärmeEffekt_Ärvärde"))->text(), TwoDecimals(installed));
            // By hand: the design power of building and air, and the hot water's mean power over the year.
            const double hotWater = app->resultSets().CalcResult.HotWater()->Ene(0) / 1000 * area / 8760;  // kW
            const double hand = totalPerM2 * area / 1000 + hotWater;
            std::printf("%s %.0f m²: installed %.2f kW, design %.2f kW + hot water %.2f kW = %.2f kW (ratio %.4f)\n",
                        language, area, installed, totalPerM2 * area / 1000, hotWater, hand, installed / hand);
            EXPECT_NEAR(installed / hand, 1.0, 0.01);
            kr7::testing::SaveScreenshot(report, QStringLiteral("installed_power_%1_%2").arg(QString::fromLatin1(language)).arg(scale));
            report.close();
        }
}

// The exhaust-air dwelling, its fans of SFP 1 as in the walk, has no supply air and no heat recovery: the
// design-power window's temperature rise of the heat recovery is 0 in both day parts, at 600 and 2400 m²,
// where the calibration of the coil against the last run (which found no coil to calibrate) left the fans'
// heat there as a negative rise (-0.06 °C). The coil inlet stays the outdoor air's temperature. The
// office's unit with water-borne cooling keeps the rise its recovery gives, above 10 °C.
TEST_F(AnalysisWiring, AnExhaustAirSystemsHeatRecoveryRaisesNoAirAndACavUnitsDoes)
{
    for (const char* entry : {"MNUFile_new2", "MNUFile_new1"}) {
        const bool exhaust = QByteArray(entry) == "MNUFile_new2";
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(std::string(entry) + " " + std::to_string(area));
            if (app->activeProject().hasUnsavedChanges())
                prompt.answer(Answer::No);
            choose(entry);
            ASSERT_EQ(app->project().hvac.Kr_Systemval(1), exhaust ? 4 : 3);
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            // The walk's fans, SFP 1 (kW per m³/s) for the exhaust fan.
            if (exhaust)
                app->project().hvac.Kr_Fantal(1) = app->project().hvac.Kr_Fantal(2) = 1.0f;
            app->calculate();
            DimEffekt& w = openDesignPower();
            for (int g = 0; g < 2; ++g) {
                const QString rise = control<QLabel>(w, QStringLiteral("EUT_Eff_%1").arg(2 + g))->text();
                const double shown = NumValueSimple(rise);
                std::printf("%s %.0f m2 part %d: recovery rise %s, fan rise %s, coil inlet %s, coil %s\n", entry, area, g,
                            rise.toStdString().c_str(), control<QLabel>(w, QStringLiteral("EUT_Eff_%1").arg(4 + g))->text().toStdString().c_str(),
                            control<QLabel>(w, QStringLiteral("EUT_Eff_%1").arg(6 + g))->text().toStdString().c_str(),
                            control<QLabel>(w, QStringLiteral("EUT_Eff_%1").arg(g))->text().toStdString().c_str());
                if (exhaust) {
                    EXPECT_EQ(shown, 0.0) << rise.toStdString();
                    EXPECT_EQ(NumValueSimple(control<QLabel>(w, QStringLiteral("EUT_Eff_%1").arg(6 + g))->text()),
                              NumValueSimple(control<QLabel>(w, QStringLiteral("TempEUT_Kr_%1").arg(g))->text()));
                } else
                    EXPECT_GT(shown, 10.0) << rise.toStdString();
            }
            control<QPushButton>(w, QStringLiteral("cancel"))->click();
        }
    }
}

// A production unit whose efficiency is typed as 0 could deliver heat only from an endless amount of
// what it buys: the dwelling heated by electricity is then not calculated, and the message names the
// unit's efficiency; no installed power or bought energy of such a unit is reported as a result.
TEST_F(ElectricDwellingWiring, AUnitWithAnEfficiencyOfZeroIsNamedAndNotCalculated)
{
    for (const double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        if (scale != 1.0)
            prompt.answer(Answer::No);  // the case before is not kept
        choose("MNUFile_new2");
        ASSERT_TRUE(ScaleProject(app->project(), scale));
        const double area = app->project().building.Kr_Totalyta;
        choose("MNU_HeatGeneration");
        QWidget* editor = visibleWindowNamed("EnergiTillforsel");
        ASSERT_NE(editor, nullptr);
        control<QListWidget>(*editor, QStringLiteral("SelectSystem"))->setCurrentRow(0);
        control<QTabWidget>(*editor, QStringLiteral("SSTab2"))->setCurrentIndex(3);
        control<QPushButton>(*editor, QStringLiteral("fetch"))->click();
        auto* fuels = control<QListWidget>(*editor, QStringLiteral("StdFuels"));
        bool picked = false;
        for (int f = 0; f < fuels->count() && !picked; ++f) {
            fuels->setCurrentRow(f);
            control<QPushButton>(*editor, QStringLiteral("SelectThis"))->click();
            picked = control<QLabel>(*editor, QStringLiteral("FuelNrIn"))->text() == QLatin1String("3");
            if (!picked)
                control<QPushButton>(*editor, QStringLiteral("fetch"))->click();
        }
        ASSERT_TRUE(picked) << "no electricity among the fuels";
        control<QTabWidget>(*editor, QStringLiteral("SSTab2"))->setCurrentIndex(1);
        auto* efficiency = control<QLineEdit>(*editor, QStringLiteral("DetailDataText_1"));
        ASSERT_TRUE(efficiency->isVisible());
        efficiency->setFocus();
        efficiency->setText(QStringLiteral("0"));
        prompt.clear();
        prompt.answer(Answer::Yes);  // store the shown unit's pick
        control<QPushButton>(*editor, QStringLiteral("ok"))->click();
        ASSERT_FALSE(editor->isVisible()) << prompt.messages().join(u'|').toStdString();
        const PrimärEnergiUnits& unit = *app->project().heatProduction.Unit(1);
        ASSERT_EQ(unit.Fuel().nr, 3);
        ASSERT_EQ(unit.Efficiency, 0.0f);
        prompt.clear();
        app->calculate();
        const float installed = ElectricHeatingPower(*app->heatModel(), float(area));
        const double bought = app->resultSets().CalcResult.PrimEnergy_Total()->Ene(0) / 1000;  // kWh/m²
        std::printf("%.0f m²: installed electric power %g kW, bought %g kWh/m² of floor; %s\n", area, installed,
                    bought, qPrintable(prompt.messages().join(u'|')));
        const QString name = app->settings().Language().Strings(7840) + QStringLiteral(": ") + unit.Name +
                             QStringLiteral(", ") + app->settings().Language().Strings(5472);
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().front().startsWith(name)) << prompt.messages().front().toStdString();
        EXPECT_EQ(app->incompleteReasons(), prompt.messages());
        // Nothing of such a unit reaches the figures: the run's own heat production has no power, and
        // the bought energy stays what a dwelling buys (it was 2.2e8 kW and 1e9 kWh/m² of floor).
        EXPECT_EQ(installed, 0.0f);
        EXPECT_LT(bought, 1000.0);
        // An efficiency above 0 calculates again.
        app->project().heatProduction.Unit(1)->Efficiency = 1;
        prompt.clear();
        app->calculate();
        EXPECT_TRUE(app->incompleteReasons().isEmpty()) << app->incompleteReasons().join(u'|').toStdString();
        const float again = ElectricHeatingPower(*app->heatModel(), float(area));
        std::printf("%.0f m²: with efficiency 1 the installed electric power is %.2f kW\n", area, again);
        EXPECT_GT(again, 0.0f);
        EXPECT_LT(again / area * 1000, 200.0) << again;  // W per m² of floor
    }
}

}  // namespace
}  // namespace kr7
