// The specific-energy window tried as a new user would, on the office of the File menu: opened from its
// menu entry after a calculation, in Swedish and in English, its figures against the run's own results
// per m² of floor, then the edition, zone and building category changed and the page printed, and the
// same office four times as large giving the same figures per m².
#include "app/wiring_fixture.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "results/regulation/regulation_texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "output/print/print_preview_window.h"
#include "engine/driver/run_tables.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "rules/bbr/specific_energy.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/regulation_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <vector>

namespace kr7 {
namespace {

struct SpecificEnergyOffice : testing::WiredProgram {
    SpecificEnergyOffice() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T = QLabel>
    static T* child(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The whole screen, the main window behind the open windows, when pictures are asked for.
    static void saveScreen(const QString& name)
    {
        const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (folder.isEmpty() || !QGuiApplication::primaryScreen())
            return;
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    // A figure of the report as the window shows it.
    static double shown(BBRText12& w, int row, int part = 0)
    {
        QString t = child<QLabel>(w, QStringLiteral("Value%1_%2").arg(part).arg(row))->text();
        return kr7::testing::ShownNumber(t);
    }
    // A quantity of the run, kWh per m² of floor and year.
    double kWhPerM2(ResultatClass::Quantity q) const
    {
        const FysikalPtr& f = app->resultSets().CalcResult.quantity(q);
        return f ? f->Ene(0) / 1000.0 : 0.0;
    }
    BBRText12* open()
    {
        choose("MNU_OldSpecEn");
        return visibleWindowNamed<BBRText12>("BBRText12");
    }
};

// The office of the File menu, calculated, then the window from its menu entry: an office is premises
// under BBR 24 in zone IV (Göteborg); its figures are the run's per m² of floor; the requirement follows
// each change of zone, category and edition as the limits of the regulation give it; both print buttons
// put one page in the preview; OK takes the choices into the project. In Swedish, then in English in the
// same session (the window made in Swedish speaks English when it opens again).
TEST_F(SpecificEnergyOffice, TheOfficesFiguresFollowEditionZoneAndCategoryInBothLanguages)
{
    using Q = ResultatClass::Quantity;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        const QString lang = name.left(2);
        SCOPED_TRACE(name.toStdString());
        app->settings().Language().SetLanguage(name);
        if (lang == QStringLiteral("En"))
            prompt.answer(Answer::No);  // the Swedish pass's project is not saved
        choose("MNUFile_new1");
        app->calculate();
        BBRText12* w = open();
        ASSERT_NE(w, nullptr);
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(w->windowTitle(), texts.Strings(7450));
        const QStringList unbound = testing::UnboundTexts(*w, texts);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

        // The office is premises: the category list stands on "Lokaler" under BBR 24, zone IV.
        auto* site = child<QComboBox>(*w, QStringLiteral("Site"));
        auto* category = child<QComboBox>(*w, QStringLiteral("BuildType_Combo"));
        EXPECT_EQ(site->currentIndex(), EditionBBR24);
        EXPECT_EQ(category->currentIndex(), CategoryPremises);
        EXPECT_EQ(category->currentText(), texts.Strings(5990));
        EXPECT_TRUE(child<QRadioButton>(*w, QStringLiteral("ZonSel_0"))->isChecked());
        // A new project: none of the choices the Swedish pass took into its project.
        EXPECT_EQ(child<QLineEdit>(*w, QStringLiteral("LightPartFVal"))->text(), QStringLiteral("0"));
        EXPECT_FALSE(child<QCheckBox>(*w, QStringLiteral("BBRhelp"))->isChecked());
        child<QCheckBox>(*w, QStringLiteral("BBRhelp"))->click();  // show the requirement

        // The breakdown by hand from the run, kWh/m² of floor and year; cooling machines count three
        // times without electric heating, the shares are 0 %: lighting and equipment are business
        // electricity.
        const double heat = kWhPerM2(Q::HeatRad) + kWhPerM2(Q::HeatBatt) + kWhPerM2(Q::HotWater);
        const double property = 3 * (kWhPerM2(Q::CoolMachWaterEl) + kWhPerM2(Q::CoolMachEl)) + kWhPerM2(Q::FanPart) +
                                kWhPerM2(Q::ExtraEl) - kWhPerM2(Q::SolCellPart);
        const double cooling = kWhPerM2(Q::CoolMachDi) + kWhPerM2(Q::CoolMachWaterDi);
        const double business = kWhPerM2(Q::LightPart) + kWhPerM2(Q::AuxPart);
        ASSERT_GT(heat, 10);
        EXPECT_NEAR(shown(*w, 14), heat, 0.006);
        EXPECT_NEAR(shown(*w, 6), property, 0.006);
        EXPECT_NEAR(shown(*w, 17), cooling, 0.006);
        EXPECT_NEAR(shown(*w, 9), business, 0.006);
        EXPECT_NEAR(shown(*w, 13), heat + property + cooling, 0.011);
        std::cerr << lang.toStdString() << " specific energy " << shown(*w, 13) << " kWh/m2, by hand "
                  << heat + property + cooling << ", ratio " << shown(*w, 13) / (heat + property + cooling) << '\n';

        // The requirement: the limit of premises plus the allowance for a mean outdoor-air flow above
        // 0.35 l/s,m² (counted up to 1), kWh/m² and year.
        const double meanFlow = app->runTables().caseBalance.Lv_AverageFlows(1, 0, 0);
        const double above = std::max(std::min(meanFlow, 1.0) - 0.35, 0.0);
        auto requirement = [&] { return shown(*w, 15); };
        EXPECT_NEAR(requirement(), 65 + 70 * above, 0.006);  // BBR 24, zone IV
        saveScreen(QStringLiteral("bbrtext12_%1_1_office").arg(lang));
        // The average U-value of the envelope with its thermal bridges, W/m²K, as the check found it.
        const double um = app->projectSections().CheckedBBR.UM_Ärvärde;
        ASSERT_GT(um, 0.1);
        EXPECT_NEAR(w->AverageU(), um, 1e-3 * um);
        EXPECT_TRUE(child<QLabel>(*w, QStringLiteral("Spec_20"))->text().contains(TwoDecimals(um)))
            << child<QLabel>(*w, QStringLiteral("Spec_20"))->text().toStdString() << " / " << TwoDecimals(um).toStdString();
        std::cerr << lang.toStdString() << " average U " << w->AverageU() << " W/m2K, the check's " << um << ", ratio "
                  << w->AverageU() / um << '\n';
        child<QRadioButton>(*w, QStringLiteral("ZonSel_3"))->click();  // zone I
        EXPECT_NEAR(requirement(), 105 + 110 * above, 0.006);
        EXPECT_EQ(child<QLabel>(*w, QStringLiteral("ZonD"))->text(), QStringLiteral("1"));
        category->setCurrentIndex(CategorySmallHouse);
        EXPECT_NEAR(requirement(), 130, 0.006);  // a small house has no flow allowance
        EXPECT_FALSE(child<QWidget>(*w, QStringLiteral("FlowSelCH_0"))->isVisibleTo(w));
        saveScreen(QStringLiteral("bbrtext12_%1_2_small_house_zone_I").arg(lang));
        site->setCurrentIndex(EditionBBR19);  // three zones; the small house is a dwelling
        EXPECT_TRUE(child<QRadioButton>(*w, QStringLiteral("BuildingTypes_1"))->isChecked());
        EXPECT_TRUE(child<QRadioButton>(*w, QStringLiteral("ZonSel_2"))->isChecked());
        EXPECT_EQ(child<QRadioButton>(*w, QStringLiteral("ZonSel_2"))->text(), texts.Strings(4505));
        EXPECT_NEAR(requirement(), 130, 0.006);
        child<QRadioButton>(*w, QStringLiteral("BuildingTypes_0"))->click();  // premises again
        EXPECT_NEAR(requirement(), 120 + 110 * above, 0.006);
        child<QRadioButton>(*w, QStringLiteral("ZonSel_0"))->click();  // zone III
        EXPECT_NEAR(requirement(), 80 + 70 * above, 0.006);
        site->setCurrentIndex(EditionBBR16);
        EXPECT_NEAR(requirement(), 100 + 70 * above, 0.006);
        // An own mean flow of 0.8 l/s,m²: 0.45 above 0.35 at 70 kWh/m² per l/s,m².
        child<QRadioButton>(*w, QStringLiteral("FlowSel_3"))->click();
        child<QLineEdit>(*w, QStringLiteral("AvFlow"))->setText(kr7::testing::InLocale("0.8"));
        EXPECT_NEAR(requirement(), 100 + 70 * 0.45, 0.006);
        EXPECT_TRUE(child<QLabel>(*w, QStringLiteral("FlowSelLa_1"))->text().endsWith(texts.Strings(4509)));
        saveScreen(QStringLiteral("bbrtext12_%1_3_premises_BBR16_zone_III").arg(lang));
        // The figures of the building stay what the run gave.
        EXPECT_NEAR(shown(*w, 13), heat + property + cooling, 0.011);

        // Both print buttons: one page each in the preview.
        child<QPushButton>(*w, QStringLiteral("Print"))->click();
        ASSERT_NE(app->printPreview(), nullptr);
        EXPECT_EQ(app->printPreview()->document().pages.size(), 1u);
        app->printPreview()->close();
        app->printEngine().setPrinterChoice([](const std::vector<QString>&, int current) { return std::optional<int>(current); });
        ASSERT_TRUE(child<QWidget>(*w, QStringLiteral("FlowSelCH_0"))->isVisibleTo(w));
        child<QPushButton>(*w, QStringLiteral("CmdPrint"))->click();
        // The panels come back as they were.
        EXPECT_TRUE(child<QWidget>(*w, QStringLiteral("FlowSelCH_0"))->isVisibleTo(w));
        ASSERT_NE(app->printPreview(), nullptr);
        EXPECT_EQ(app->printPreview()->document().pages.size(), 1u);
        EXPECT_TRUE(child<QWidget>(*w, QStringLiteral("Settings"))->isVisible());
        saveScreen(QStringLiteral("bbrtext12_%1_4_printed").arg(lang));
        app->printPreview()->close();

        // A share typed: half the lighting is property electricity, which the year's sum shows.
        QLineEdit* share = child<QLineEdit>(*w, QStringLiteral("LightPartFVal"));
        share->setText(QStringLiteral("50"));
        EXPECT_NEAR(shown(*w, 2), kWhPerM2(Q::LightPart) / 2, 0.006);
        EXPECT_NEAR(shown(*w, 13), heat + property + cooling + kWhPerM2(Q::LightPart) / 2, 0.011);
        EXPECT_NEAR(shown(*w, 8), kWhPerM2(Q::LightPart) / 2, 0.006);
        child<QPushButton>(*w, QStringLiteral("ok"))->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(app->project().kr.BBRMinne(1), 50.0f);
        EXPECT_EQ(app->project().kr.BBRMinne(5), float(EditionBBR16));
        EXPECT_EQ(app->projectSections().CurrentBBR.Version, 16);
    }
}

// The same office at 600 m² and four times as large, 2400 m² (every area, the volume and every
// whole-building input ×4): every figure of the window per m² of floor is the same, and the power limit
// of electric heating grows with the floor area as the regulation's allowance says (kW).
TEST_F(SpecificEnergyOffice, TheSameOfficeFourTimesAsLargeGivesTheSameFiguresPerM2)
{
    chooseEnglish();
    std::map<float, std::vector<double>> figures;
    std::map<float, QString> powerLines;
    for (float area : {600.0f, 2400.0f}) {
        if (area != 600.0f)
            prompt.answer(Answer::No);  // the smaller office is not saved
        choose("MNUFile_new1");
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
        if (area != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
        }
        app->calculate();
        BBRText12* w = open();
        ASSERT_NE(w, nullptr);
        child<QCheckBox>(*w, QStringLiteral("BBRhelp"))->click();
        child<QCheckBox>(*w, QStringLiteral("ElectricHeat"))->click();
        for (int row : {0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
            figures[area].push_back(shown(*w, row));
        // The heat from the production units' bought energy instead of the building's demand.
        child<QCheckBox>(*w, QStringLiteral("Primenergy"))->click();
        for (int row : {10, 11, 12, 13, 14})
            figures[area].push_back(shown(*w, row));
        // The office's district heat: what the run bought for heat, kWh/m² of floor.
        const double bought = app->resultSets().CalcResult.PrimEnergy_Total()->Ene(0) / 1000.0;
        ASSERT_GT(bought, 10);
        EXPECT_NEAR(shown(*w, 14), bought, 0.006 + 1e-3 * bought);
        std::cerr << area << " m2: heat from the units " << shown(*w, 14) << " kWh/m2, bought by the run " << bought
                  << ", ratio " << shown(*w, 14) / bought << '\n';
        // BBR 24, premises, zone IV, electric: 4.5 kW + 0.025 kW/m² above 130 m² + 0.022 kW per l/s,m²
        // above 0.35 and m² (no flow at DVUT typed: 0).
        const RequirementFigures& f = w->figures();
        const double hand = 4.5 + 0.025 * (area - 130);
        EXPECT_NEAR(f.PowerLimit, hand, 1e-3 * hand);
        std::cerr << area << " m2: power limit " << f.PowerLimit << " kW, by hand " << hand << ", ratio " << f.PowerLimit / hand << '\n';
        powerLines[area] = child<QLabel>(*w, QStringLiteral("Spec_21"))->text();
        w->close();
    }
    ASSERT_EQ(figures[600.0f].size(), figures[2400.0f].size());
    for (std::size_t i = 0; i < figures[600.0f].size(); ++i) {
        const double a = figures[600.0f][i], b = figures[2400.0f][i];
        EXPECT_NEAR(a, b, 0.011 + 2e-3 * std::fabs(a)) << "figure " << i;
        std::cerr << "figure " << i << ": " << a << " and " << b << " kWh/m2\n";
    }
    EXPECT_TRUE(powerLines[600.0f].contains(QStringLiteral("16 kW"))) << powerLines[600.0f].toStdString();
    EXPECT_TRUE(powerLines[2400.0f].contains(QStringLiteral("61 kW"))) << powerLines[2400.0f].toStdString();
}

// A number too large to hold typed into the boxes the report reads while the user types: the report
// goes on with the value before it, leaving the box says why it is refused, and OK stores nothing. The
// settings panel's OK under the Estonian entry says that no zone division takes the zone.
TEST_F(SpecificEnergyOffice, ANumberTooLargeIsRefusedAndNothingStored)
{
    choose("MNUFile_new1");
    app->calculate();
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    const std::array<float, 15> before = [&] {
        std::array<float, 15> v{};
        for (int i = 0; i < 15; ++i)
            v[std::size_t(i)] = app->project().kr.BBRMinne(i + 1);
        return v;
    }();
    const double total = shown(*w, 13);
    for (const char* name : {"LightPartFVal", "AuxPartFVal", "MyCool"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = child<QLineEdit>(*w, QString::fromLatin1(name));
        box->setFocus();
        box->setText(QStringLiteral("1e400"));
        EXPECT_NEAR(shown(*w, 13), total, 0.006);
        prompt.clear();
        emit box->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("0"));
    }
    child<QLineEdit>(*w, QStringLiteral("MyCool"))->setText(QStringLiteral("1e400"));
    prompt.clear();
    child<QPushButton>(*w, QStringLiteral("ok"))->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(app->project().kr.BBRMinne(i + 1), before[std::size_t(i)]) << i;

    child<QLineEdit>(*w, QStringLiteral("MyCool"))->setText(QStringLiteral("0"));
    child<QComboBox>(*w, QStringLiteral("Site"))->setCurrentIndex(EditionEstonia);
    prompt.clear();
    child<QPushButton>(*w, QStringLiteral("OK_Settings"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), app->settings().Language().Strings(4501));
    EXPECT_FALSE(child<QWidget>(*w, QStringLiteral("Settings"))->isVisible());
    w->close();
}

}  // namespace
}  // namespace kr7
