// The specific-energy windows in the started program: the compact report of the last check from the main
// menu, and the specific-energy window whose OK takes its edition, zone and category into the regulation
// settings and the check at once, and into the saved project.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/bygg_kon.h"
#include "app/solar_cell_class_table.h"
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"

#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/building_dialogs.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/regulation/regulation_texts.h"
#include "results/regulation/regulation_windows.h"
#include "output/print/print_preview_window.h"
#include "results/window/res.h"
#include "rules/bbr/swedish_rules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "engine/driver/run_tables.h"

#include "rules/bbr/run_check.h"

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct RegulationWindowsWired : kr7::testing::WiredProgram {
    RegulationWindowsWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    std::array<float, 15> stored() const
    {
        std::array<float, 15> v{};
        for (int i = 0; i < 15; ++i)
            v[std::size_t(i)] = app->project().kr.BBRMinne(i + 1);
        return v;
    }
};

TEST_F(RegulationWindowsWired, TheCompactReportShowsTheLastCheckAndItsVerdicts)
{
    choose("MNUFile_new1");
    choose("MNUSpecEnergy");
    BBRText13& w = app->regulationWindows().compactReport();
    ASSERT_TRUE(w.isVisible());
    app->calculate();
    w.FillData();
    const BBR_Class& r = app->projectSections().CheckedBBR;
    ASSERT_GT(r.SpecifikEnergi_ÄrVärde, 0.0f);
    EXPECT_EQ(w.value(QStringLiteral("SpecEnergi"))->text(), TwoDecimals(r.SpecifikEnergi_ÄrVärde));
    EXPECT_EQ(w.value(QStringLiteral("SpecEnergi_Krav"))->text(), TwoDecimals(r.SpecifikEnergi_Max));
    QLabel* verdict = child<QLabel>(w, "SpecEnergi_Godkänd");
    EXPECT_EQ(verdict->text(), app->settings().Language().Strings(r.Energi_Ok ? TextEnergyApproved : TextEnergyNotApproved));
    const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("BBRText13"));

    // Print: one sheet with the page header and the report.
    child<QPushButton>(w, "CmdPrint")->click();
    PrintPreviewWindow* preview = app->printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->document().pages.size(), 1u);
    w.close();
}

// The two chillers' rows of the report hold their electricity three times over, as the regulation
// counts cooling, and each says so on its own line; the property electricity adds them so, at 600 and
// 2400 m² alike (kWh/m² of floor and year).
TEST_F(RegulationWindowsWired, TheCompactReportSaysThatTheChillersElectricityIsWeighted)
{
    choose("MNUFile_new1");
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        choose("MNUSpecEnergy");
        BBRText13& w = app->regulationWindows().compactReport();
        ASSERT_TRUE(w.isVisible());
        w.FillData();
        const ResultatClass& y = app->resultSets().CalcResult;
        const auto kWh = [](const FysikalPtr& q) { return (double(q->Ene(1)) + q->Ene(2)) / 1000.0; };
        const struct {
            const char* row;
            double hand;
        } rows[] = {{"KlylMaskWater", 3 * kWh(y.CoolMachWaterEl())}, {"KlylMaskAir", 3 * kWh(y.CoolMachEl())}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            ASSERT_GT(r.hand, 0.1);
            EXPECT_NEAR(kr7::testing::ShownNumber(w.value(QString::fromLatin1(r.row))->text()) / r.hand, 1.0, 0.005);
            QLabel* weight = child<QLabel>(w, (QStringLiteral("Weight_") + QString::fromLatin1(r.row)).toUtf8().constData());
            ASSERT_NE(weight, nullptr);
            EXPECT_TRUE(weight->isVisibleTo(&w));
            EXPECT_EQ(weight->text(), app->settings().Language().Strings(TextChillerWeight));
        }
        const double property = rows[0].hand + rows[1].hand + kWh(y.FanPart());
        EXPECT_NEAR(kr7::testing::ShownNumber(w.value(QStringLiteral("Köpt_Fastighetsel"))->text()) / property, 1.0, 0.005);
        // The marks included, every row is read without scrolling sideways.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        QScrollArea* scroll = child<QScrollArea>(w, "VScroll1");
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        w.close();
    }
}

// The older specific-energy window marks the chillers' rows where it counts them three times, and only
// there: a house heated by direct electricity counts them once, unmarked (kWh/m² of floor and year, at
// 600 and 2400 m²).
TEST_F(RegulationWindowsWired, TheSpecificEnergyWindowMarksTheChillersRowsWhereTheyAreWeighted)
{
    choose("MNUFile_new1");
    for (const double area : {600.0, 2400.0}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        choose("MNU_OldSpecEn");
        BBRText12& w = app->regulationWindows().specificEnergy();
        ASSERT_TRUE(w.isVisible());
        const ResultatClass& y = app->resultSets().CalcResult;
        const auto kWh = [](const FysikalPtr& q) { return double(q->Ene(0)) / 1000.0; };
        const double water = kWh(y.CoolMachWaterEl()), air = kWh(y.CoolMachEl());
        ASSERT_GT(water + air, 0.1);
        for (const auto& [electric, weight] : {std::pair{false, 3.0}, std::pair{true, 1.0}}) {
            SCOPED_TRACE(::testing::Message() << area << " m², electric " << electric);
            child<QCheckBox>(w, "ElectricHeat")->setChecked(electric);
            for (const auto& [row, hand] : {std::pair{0, weight * water}, std::pair{1, weight * air}}) {
                QString shown = child<QLabel>(w, QStringLiteral("Value0_%1").arg(row).toUtf8().constData())->text();
                EXPECT_NEAR(kr7::testing::ShownNumber(shown), hand, 0.006);
                QLabel* mark = child<QLabel>(w, QStringLiteral("Weight_%1").arg(row).toUtf8().constData());
                ASSERT_NE(mark, nullptr);
                EXPECT_EQ(mark->isVisibleTo(&w), !electric);
                EXPECT_EQ(mark->text(), app->settings().Language().Strings(TextChillerWeight));
            }
        }
        w.close();
    }
}

// Under the Estonian regional setting the older-edition command opens nothing.
TEST_F(RegulationWindowsWired, TheEstonianSettingOpensNoOlderEditionWindow)
{
    choose("MNUFile_new1");
    const QString language = app->settings().Language().DefinedLanguage;
    app->settings().Language().DefinedLanguage = QStringLiteral("EESTI");
    choose("MNU_OldSpecEn");
    EXPECT_FALSE(app->regulationWindows().specificEnergy().isVisible());
    app->settings().Language().DefinedLanguage = language;
    choose("MNU_OldSpecEn");
    EXPECT_TRUE(app->regulationWindows().specificEnergy().isVisible());
    app->regulationWindows().specificEnergy().close();
}

TEST_F(RegulationWindowsWired, AnEditionAndZoneChosenInTheSpecificEnergyWindowAreCheckedAtOnceAndSaved)
{
    choose("MNUFile_new1");
    app->calculate();
    const float limitBefore = app->projectSections().CheckedBBR.SpecifikEnergi_Max;
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(w.isVisible());
    const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("BBRText12"));

    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
    child<QRadioButton>(w, "BuildingTypes_0")->click();  // premises
    child<QRadioButton>(w, "ZonSel_0")->click();         // zone III
    EXPECT_EQ(w.figures().ZoneNumber, 3);
    EXPECT_EQ(w.figures().EnergyLimitValue, 80);
    kr7::testing::SaveScreenshot(w, QStringLiteral("BBRText12_BBR19"));
    // The bare page asks for the printer first: the user keeps the current one.
    int asked = 0;
    app->printEngine().setPrinterChoice([&asked](const std::vector<QString>&, int current) {
        ++asked;
        return std::optional<int>(current);
    });
    child<QPushButton>(w, "CmdPrint")->click();
    EXPECT_EQ(asked, 1);
    ASSERT_NE(app->printPreview(), nullptr);
    EXPECT_EQ(app->printPreview()->document().pages.size(), 1u);
    EXPECT_TRUE(w.isVisible());
    child<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());

    const ProjectSections& s = app->projectSections();
    EXPECT_EQ(app->project().kr.BBRMinne(5), float(EditionBBR19));
    EXPECT_EQ(s.CurrentBBR.Version, 19);
    EXPECT_EQ(s.CurrentBBR.ZON, 3);
    EXPECT_EQ(s.CheckedBBR.Version, 19);
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.BBR()->Ene(1), 19.0f);
    // Premises of edition 19 in zone III: 80 kWh/m², 55 when the check finds the building electrically heated.
    EXPECT_EQ(s.CheckedBBR.SpecifikEnergi_Max_UtanTillägg, s.CheckedBBR.ElUppvärmt ? 55.0f : 80.0f);
    EXPECT_NE(s.CheckedBBR.SpecifikEnergi_Max, limitBefore);

    const QString path = QDir(root.path()).filePath(QStringLiteral("Zon.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(QLatin1Char('|')).toStdString();
    choose("MNUFile_new1");
    EXPECT_EQ(app->projectSections().CurrentBBR.Version, 24);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(app->projectSections().CurrentBBR.Version, 19);
    EXPECT_EQ(app->projectSections().CurrentBBR.ZON, 3);
    EXPECT_EQ(app->project().kr.BBRMinne(5), float(EditionBBR19));
}

TEST_F(RegulationWindowsWired, TheResultsPanelShowsTheChecksPowerAndAverageU)
{
    choose("MNUFile_new1");
    Res& res = app->resultsWindow();
    app->calculate();
    res.BBR_Calc();
    const BBR_Class& r = app->projectSections().CheckedBBR;
    auto text = [](float v, int decimals) { return QLocale::system().toString(double(v), 'f', decimals); };
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_1"))->text(), text(r.Effekt_MaxInstallerad, 1));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_1"))->text(), text(r.Effekt_ÄrVärde, 1));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_2"))->text(), text(r.UM_Max, 3));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_2"))->text(), text(r.UM_Ärvärde, 3));
    EXPECT_TRUE(res.findChild<QLabel*>(QStringLiteral("BBR_Note"))->isHidden());
    // The panel names the check's edition, category and zone and shows its markers.
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Version"))->text(), RegulationEditionName(r, texts));
    // The edition's own name and the value column's heading, as a Swedish window shows them.
    ASSERT_EQ(r.Version, 24);
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    res.BBR_Calc();
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Version"))->text(), QStringLiteral("SVERIGE BBR 24(2016)"));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Bräknat"));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Byggnad"))->text(), RegulationCategoryName(r, texts));
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_ZON"))->text(), r.ZonNamnet());
    EXPECT_FALSE(r.ByggnadsNamnet().isEmpty());
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_ElCheck"))->isHidden(), r.ElUppvärmt != 1);
    EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_StorCheck"))->isHidden(), r.NormalStorlek != 1);
    // The main window's activation runs the check again and leaves it ready for a click.
    app->mainWindow().MDIForm_Activate();
    EXPECT_TRUE(res.BBRReady());
}

// Property electricity given as fixed values in the check's settings, opened from the panel's button:
// the panel's energy row shows the check's own specific energy with those settings and judges it as
// the check does, not the figure of the regulation form, which ignores them.
TEST_F(RegulationWindowsWired, ThePanelsEnergyRowIsTheChecksOwnFigureWithItsSettings)
{
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        if (area > 600)
            prompt.answer(Answer::No);  // the changed project is not saved
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        app->calculate();
        Res& res = app->resultsWindow();
        res.findChild<QPushButton*>(QStringLiteral("BBR_Options_Button"))->click();
        BBR_Options& o = app->buildingDialogs().bbrOptions();
        ASSERT_TRUE(o.isVisible());
        o.findChild<QRadioButton*>(QStringLiteral("BuilElOption_0"))->click();
        o.findChild<QLineEdit*>(QStringLiteral("BuilLightEl"))->setText(QStringLiteral("60000"));
        o.findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
        ASSERT_TRUE(app->buildingDialogs().BBROptionsClosed);
        res.BBR_Calc();
        const BBR_Class& r = app->projectSections().CheckedBBR;
        ASSERT_EQ(r.Fastighetsel_Sort, 0);
        const float form = app->resultSets().CalcResult.BBR()->Ene(0);
        // By hand: heat, district cooling and property electricity, kWh/m² a year, the lighting's 60
        // kWh/m² among it.
        const float hand = r.Värme_ÄrVärde + r.Fjärrkyla_ÄrVärde + r.Fastighetsel_ÄrVärde;
        EXPECT_NEAR(r.Fastighetsel_Belysning_ÄrVärde, 60.0f, 1e-3f);
        EXPECT_FLOAT_EQ(r.SpecifikEnergi_ÄrVärde, hand);
        ASSERT_GT(std::abs(hand - form), 1.0f) << hand << " against " << form;
        auto text = [](float v) { return QLocale::system().toString(double(v), 'f', 1); };
        QLabel* value = res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_0"));
        EXPECT_EQ(value->text(), text(hand)) << hand << " kWh/m² by hand, the form " << form;
        EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_0"))->text(), text(r.SpecifikEnergi_Max));
        // Its colour says the check's verdict.
        const QColor expected = r.SpecifikEnergi_ÄrVärde <= r.SpecifikEnergi_Max ? QColor(0, 128, 0) : QColor(255, 0, 0);
        EXPECT_EQ(value->palette().color(QPalette::Window), expected);
        EXPECT_EQ(r.Energi_Ok, r.SpecifikEnergi_ÄrVärde <= r.SpecifikEnergi_Max);
    }
}

TEST_F(RegulationWindowsWired, TheCompactReportsSettingsChangeTheCheckAtOnce)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUSpecEnergy");
    BBRText13& w = app->regulationWindows().compactReport();
    const int version = app->projectSections().CheckedBBR.Version;
    const int wanted = version == 19 ? 2 : 1;  // another edition of the settings window's list
    // The settings window is modal: it is answered from the event loop.
    QTimer::singleShot(0, qApp, [this, wanted] {
        BBR_Options& o = app->buildingDialogs().bbrOptions();
        o.findChild<QComboBox*>(QStringLiteral("VerCom"))->setCurrentIndex(wanted);
        o.findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
    });
    child<QPushButton>(w, "ShowSetting")->click();
    EXPECT_TRUE(app->buildingDialogs().BBROptionsClosed);
    EXPECT_NE(app->projectSections().CheckedBBR.Version, version);
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Header"))->text().contains(QString::number(app->projectSections().CheckedBBR.Version)));
    w.close();

    // Its standard values are kept in the user's data folder, made when missing.
    BBR_Options& o = app->buildingDialogs().bbrOptions();
    o.findChild<QAction*>(QStringLiteral("MNUSet"))->trigger();
    EXPECT_TRUE(QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                  .filePath(QStringLiteral("BBRStandard.txt"))))
        << prompt.messages().join(u'|').toStdString();
}

// With the installed power given by the user, the panel's power row shows and judges that power, as the
// check does: the heat-production model's electric power (none for the office's district heating) would
// show the requirement met where the check finds it exceeded.
TEST_F(RegulationWindowsWired, ThePanelsPowerRowIsTheInstalledPowerTheCheckJudges)
{
    choose("MNUFile_new1");
    BBR_Class& settings = app->projectSections().CurrentBBR;
    settings.Effekt_MaxInstallerad_Auto = 0;
    settings.Effekt_MaxInstallerad_Eget = 500.0f;
    app->calculate();
    Res& res = app->resultsWindow();
    res.BBR_Calc();
    const BBR_Class& r = app->projectSections().CheckedBBR;
    ASSERT_NE(r.Byggnads_Kod, 0);
    ASSERT_EQ(r.Effekt_ÄrVärde, 500.0f);
    ASSERT_LT(r.Effekt_MaxInstallerad, 500.0f);
    EXPECT_EQ(r.Effekt_MaxInstallerad_Godkänd, 0.0f);
    auto* power = res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_1"));
    EXPECT_EQ(power->text(), QLocale::system().toString(500.0, 'f', 1));
    EXPECT_EQ(power->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(ElectricHeatingPower(*app->heatModel(), app->project().building.Kr_Totalyta), 0.0f);
}

TEST_F(RegulationWindowsWired, TheSettingsWindowsEditionAndZoneReachTheSpecificEnergyWindow)
{
    choose("MNUFile_new1");
    const float installedPower = app->project().kr.BBRMinne(4);
    BBR_Options& o = app->buildingDialogs().bbrOptions();
    o.Load();
    o.show();
    o.findChild<QComboBox*>(QStringLiteral("VerCom"))->setCurrentIndex(1);  // SVERIGE BBR 19 (2011)
    o.findChild<QComboBox*>(QStringLiteral("ZonCom"))->setCurrentIndex(1);  // zone II
    o.findChild<QPushButton*>(QStringLiteral("Ok_Button"))->click();
    const BBR_Class& settings = app->projectSections().CurrentBBR;
    ASSERT_EQ(settings.Version, 19);
    ASSERT_EQ(settings.ZON, 2);
    // The project's regulation choices: edition code 2, zone option 3 - 2; the window's own installed power.
    EXPECT_EQ(app->project().kr.BBRMinne(5), float(EditionBBR19));
    EXPECT_EQ(app->project().kr.BBRMinne(6), 1.0f);
    EXPECT_EQ(app->project().kr.BBR_Text(1), 1);
    EXPECT_EQ(app->project().kr.BBRMinne(4), installedPower);

    // The specific-energy window opens on them, and its OK leaves the settings' edition as it is.
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    EXPECT_EQ(child<QComboBox>(w, "Site")->currentIndex(), int(EditionBBR19));
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(app->projectSections().CurrentBBR.Version, 19);
}

TEST_F(RegulationWindowsWired, TheClimateLinkTableFindsTheStationOfAReferenceSite)
{
    const FEBY12SiteLink link = app->regulationRules().SiteLink(57407);
    EXPECT_TRUE(link.found) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(link.FEBY_Index, 12);
    EXPECT_EQ(link.BBR19Zon, 3);
    EXPECT_EQ(&app->regulationRules(), &app->regulationRules());
}

TEST_F(RegulationWindowsWired, CancelAndABadNumberLeaveTheProjectAsItWas)
{
    const std::array<float, 15> before = stored();
    const BBR_Class settings = app->projectSections().CurrentBBR;
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR16);
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("40"));
    child<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(app->projectSections().CurrentBBR, settings);

    choose("MNU_OldSpecEn");
    EXPECT_EQ(child<QComboBox>(w, "Site")->currentIndex(), int(before[4]));
    for (const char* bad : {"abc", "", "1e40", "150"}) {
        prompt.clear();
        child<QLineEdit>(w, "LightPartFVal")->setText(QString::fromLatin1(bad));
        child<QPushButton>(w, "ok")->click();
        EXPECT_TRUE(w.isVisible()) << bad;
        EXPECT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_EQ(stored(), before) << bad;
    }
    w.close();
    EXPECT_EQ(app->projectSections().CurrentBBR, settings);
}

TEST_F(RegulationWindowsWired, TheSettingsPanelsOkKeepsItsChoicesInTheProjectWhenTheWindowIsClosed)
{
    choose("MNUFile_new1");
    const BBR_Class settings = app->projectSections().CurrentBBR;
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(w.isVisible());
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("40"));
    child<QPushButton>(w, "OK_Settings")->click();
    EXPECT_TRUE(w.isVisible());
    // The choices are the project's at once; the regulation settings wait for the window's OK.
    EXPECT_EQ(app->project().kr.BBRMinne(1), 40.0f);
    EXPECT_EQ(app->projectSections().CurrentBBR, settings);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->project().kr.BBRMinne(1), 40.0f);
    EXPECT_EQ(app->projectSections().CurrentBBR, settings);

    // Reopened, the window shows them; its OK takes them into the regulation settings even unchanged.
    choose("MNU_OldSpecEn");
    EXPECT_EQ(child<QLineEdit>(w, "LightPartFVal")->text(), QStringLiteral("40"));
    child<QPushButton>(w, "OK_Settings")->click();
    child<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->projectSections().CurrentBBR.Fastighetsel_Belysning_Andel, 40.0f);
}

// A settings OK that puts a choice back as the window first showed it puts it back in the project too,
// whether the window is then closed or left with its OK.
TEST_F(RegulationWindowsWired, TheSettingsPanelsOkThatPutsAChoiceBackPutsItBackInTheProject)
{
    for (const char* leave : {"close", "ok"}) {
        SCOPED_TRACE(leave);
        if (QLatin1String(leave) == QLatin1String("ok"))
            prompt.answer(Answer::No);  // the project of the first round is not saved
        choose("MNUFile_new1");
        const float held = app->project().kr.BBRMinne(1);
        ASSERT_NE(held, 40.0f);
        choose("MNU_OldSpecEn");
        BBRText12& w = app->regulationWindows().specificEnergy();
        ASSERT_TRUE(w.isVisible());
        QLineEdit* share = child<QLineEdit>(w, "LightPartFVal");
        const QString shown = share->text();
        share->setText(QStringLiteral("40"));
        child<QPushButton>(w, "OK_Settings")->click();
        EXPECT_EQ(app->project().kr.BBRMinne(1), 40.0f);
        share->setText(shown);
        child<QPushButton>(w, "OK_Settings")->click();
        EXPECT_EQ(app->project().kr.BBRMinne(1), held);
        if (QLatin1String(leave) == QLatin1String("ok"))
            child<QPushButton>(w, "ok")->click();
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(app->project().kr.BBRMinne(1), held);
    }
}

TEST_F(RegulationWindowsWired, ShareAndElectricHeatingRedrawTheReport)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR24);
    w.findChild<QComboBox*>(QStringLiteral("BuildType_Combo"))->setCurrentIndex(CategoryPremises);
    child<QRadioButton>(w, "ZonSel_3")->click();  // zone I
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    EXPECT_EQ(w.figures().ZoneNumber, 1);
    EXPECT_EQ(w.figures().EnergyLimitValue, 85);
    // The mean flow over the heating period is the calculation's.
    EXPECT_EQ(child<QLineEdit>(w, "AvFlow")->text(),
              QLocale::system().toString(double(app->runTables().caseBalance.Lv_AverageFlows(1, 0, 0)), 'f', 2));
    EXPECT_TRUE(w.figures().power);
    EXPECT_TRUE(child<QLabel>(w, "mx_0")->isVisible());
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("100"));
    const QString lighting = child<QLabel>(w, "Value0_2")->text();
    EXPECT_EQ(child<QLabel>(w, "Value0_8")->text(), TwoDecimals(0));
    EXPECT_NE(lighting, QStringLiteral("-"));
    const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("BBRText12_electric"));
    w.close();
}

// The installed-power requirement of electric heating shows whether or not the regulation's requirements
// are shown: an electric dwelling of edition 19 and electric premises of edition 24, "Visa BBR's krav"
// unticked, each with its power lines.
TEST_F(RegulationWindowsWired, TheInstalledPowerLinesOfElectricHeatingShowWithoutTheRequirements)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNU_OldSpecEn");
    BBRText12& w = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(w.isVisible());
    child<QCheckBox>(w, "BBRhelp")->setChecked(false);
    struct Case {
        int edition;
        bool premises;
        std::vector<const char*> shown;
    };
    const Case cases[] = {{EditionBBR19, false, {"mx_0", "mx_1", "Spec_21"}}, {EditionBBR24, true, {"mx_0", "mx_1", "mx_2"}}};
    for (const Case& c : cases) {
        child<QComboBox>(w, "Site")->setCurrentIndex(c.edition);
        if (c.edition == EditionBBR24)
            w.findChild<QComboBox*>(QStringLiteral("BuildType_Combo"))->setCurrentIndex(CategoryPremises);
        else
            child<QRadioButton>(w, "BuildingTypes_1")->click();
        child<QCheckBox>(w, "ElectricHeat")->setChecked(false);
        child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
        ASSERT_FALSE(child<QCheckBox>(w, "BBRhelp")->isChecked());
        ASSERT_TRUE(w.figures().power) << c.edition;
        EXPECT_EQ(w.figures().premises, c.premises) << c.edition;
        for (const char* name : c.shown) {
            EXPECT_TRUE(child<QLabel>(w, name)->isVisible()) << c.edition << ' ' << name;
            EXPECT_FALSE(child<QLabel>(w, name)->text().isEmpty()) << c.edition << ' ' << name;
        }
        // Not electric: no power lines.
        child<QCheckBox>(w, "ElectricHeat")->setChecked(false);
        for (const char* name : c.shown)
            EXPECT_FALSE(child<QLabel>(w, name)->isVisible()) << c.edition << ' ' << name;
    }
    w.close();
}

}  // namespace

namespace {

TEST_F(RegulationWindowsWired, TheNormalUseWindowPutsItsCategoryIntoTheCheckOnlyFromItsButton)
{
    choose("MNUFile_new1");
    // The launcher's button "BEN (Under utveckling, internt)".
    QPushButton* button = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_14"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    BEN_Form& w = app->regulationWindows().normalUse();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(app->projectSections().CurrentBBR.BEN.Active());
    // The office of the new project: persons from its floor area.
    child<QComboBox>(w, "BType")->setCurrentIndex(2);
    EXPECT_EQ(child<QLabel>(w, "AntalPersoner_7")->text(),
              TwoDecimals(app->project().building.Kr_Totalyta / 20));
    child<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(app->projectSections().CurrentBBR.BEN.Active());

    button->click();
    ASSERT_TRUE(w.isVisible());
    child<QComboBox>(w, "BType")->setCurrentIndex(2);
    child<QLineEdit>(w, "AntalLägenheter_1")->setText(QStringLiteral("x"));
    child<QComboBox>(w, "BType")->setCurrentIndex(0);
    child<QPushButton>(w, "Command1")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(app->projectSections().CurrentBBR.BEN.Active());
    child<QLineEdit>(w, "AntalLägenheter_1")->setText(QStringLiteral("3"));
    child<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->projectSections().CurrentBBR.BEN.ByggnadsIndex, 2);  // multi-family houses
    EXPECT_TRUE(app->projectSections().CurrentBBR.BEN.Active());

    // The climate-control system window marks that normal use is on.
    choose("MNUVkv");
    QWidget* climate = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("V_VAL") && top->isVisible())
            climate = top;
    ASSERT_NE(climate, nullptr);
    EXPECT_TRUE(child<QWidget>(*climate, "BEN_Picture")->isVisibleTo(climate));
}

TEST_F(RegulationWindowsWired, TheConstructionWindowsRegulationButtonOpensTheRegulationText)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    auto* bbrview = construction.findChild<QPushButton*>(QStringLiteral("bbrview"));
    ASSERT_NE(bbrview, nullptr);
    // Every activation hides the button; its command still opens the window.
    EXPECT_FALSE(bbrview->isVisibleTo(&construction));
    bbrview->click();
    BBR& text = app->regulationWindows().regulationText();
    EXPECT_TRUE(text.isVisible());
    EXPECT_EQ(text.TopicNr(), 0);
    const QStringList unbound = kr7::testing::UnboundTexts(text, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    text.close();
}

}  // namespace

// Solar cells on the office: both specific-energy reports take off what the cells gave the property
// electricity used at the same time, and their sum is what their lines say, heat + cooling + property
// electricity - cells (kWh/m² of floor and year). At each step of the calculation the cells count as far
// as the property electricity used there goes, by the report's own counting (lighting and machines by its
// shares, the fans whole, the cooling machines three times): the regulation credits them against the
// building's own electricity, not the users', and never below 0. Cells of 10 m² give less than the property
// electricity at nearly every step and count nearly whole (not the summer's evening sun, when the office
// uses next to no property electricity); cells of 400 m² give more in summer and count much less than they
// give. At 600 and at 2400 m² of floor.
TEST_F(RegulationWindowsWired, TheReportsTakeTheSolarCellsOffThePropertyElectricityAsFarAsItGoes)
{
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 10.0f);
    ASSERT_GT(cells, 1);
    const auto number = [](QLabel* l) { return l ? kr7::testing::ShownNumber(l->text()) : -1e9; };
    for (const double area : {600.0, 2400.0}) {
        for (const float cellArea : {10.0f, 400.0f}) {
            SCOPED_TRACE(::testing::Message() << area << " m², cells " << cellArea << " m² at 600 m²");
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            app->project().heatProduction.Unit(cells)->SolarArea = cellArea * float(area / 600.0);
            app->calculate();
            const ResultatClass& y = app->resultSets().CalcResult;
            const double made = y.SolCellPart()->Ene(0) / 1000.0;  // kWh/m² of floor
            ASSERT_GT(made, 0.5);
            choose("MNUSpecEnergy");
            BBRText13& w = app->regulationWindows().compactReport();
            ASSERT_TRUE(w.isVisible());
            w.FillData();
            const BBR_Class& r = app->projectSections().CheckedBBR;
            const double heat = number(w.value(QStringLiteral("Värme_Köpt")));
            const double cool = number(w.value(QStringLiteral("Fjärrkyla")));
            const double property = number(w.value(QStringLiteral("Köpt_Fastighetsel")));
            const double credited = number(w.value(QStringLiteral("Solceller")));
            const double total = number(w.value(QStringLiteral("SpecEnergi")));
            // By hand along the class table: at each step the smaller of the cells and the property
            // electricity as the report counts it.
            ASSERT_EQ(r.Fastighetsel_Sort, 1);
            const double hand = kr7::testing::CreditAlongTheClassTable(
                                    y, {r.Fastighetsel_Belysning_Andel / 100.0, r.Fastighetsel_Maskiner_Andel / 100.0,
                                        r.Fastighetsel_Extra_Andel / 100.0, 1, 3, 3, 0},
                                    qEnvironmentVariableIsSet("KR7_TEST_PRINT_CLASSES"))
                                    .credit;
            if (cellArea > 100) {
                EXPECT_LT(hand, made - 1);
            } else {
                EXPECT_GT(hand, 0.95 * made);
                EXPECT_LE(hand, made);
            }
            EXPECT_NEAR(credited, hand, 0.006);
            EXPECT_NEAR(total, heat + cool + property - credited, 0.011);
            EXPECT_NEAR(r.SpecifikEnergi_ÄrVärde, r.Värme_ÄrVärde + r.Fjärrkyla_ÄrVärde + r.Fastighetsel_ÄrVärde - hand, 1e-3);
            if (cellArea > 100) {
                EXPECT_LT(r.Fastighetsel_ÄrVärde, made);
            } else {
                EXPECT_GT(r.Fastighetsel_ÄrVärde, made);
            }
            std::printf("%.0f m2, %.0f m2 of cells: heat %.2f + cooling %.2f + property %.2f - cells %.2f (of %.2f made) = %.2f kWh/m2\n",
                        area, cellArea * area / 600.0, heat, cool, property, credited, made, total);
            w.close();

            // The older window: its property sum is less the same credit (its shares are the report's
            // here), never below 0.
            choose("MNU_OldSpecEn");
            BBRText12& old = app->regulationWindows().specificEnergy();
            ASSERT_TRUE(old.isVisible());
            const double oldCells = number(child<QLabel>(old, "Value0_19"));
            const double oldProperty = number(child<QLabel>(old, "Value0_6"));
            EXPECT_NEAR(oldCells, hand, 0.006);
            EXPECT_GE(oldProperty, -0.005);
            old.close();
        }
    }
}
