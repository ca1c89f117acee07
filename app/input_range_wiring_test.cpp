// The calculation the user starts (Results > Recalculate) on a type building refuses, by window and
// field, a value that is no number, of an absurd size or just outside the range its window accepts,
// and calculates nothing with it; a value at the end of the range calculates.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "model/project/project_model.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace kr7 {
namespace {

struct InputRangeWiring : kr7::testing::WiredProgram {
    InputRangeWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(InputRangeWiring, TheRecalculationRefusesAFieldOutsideItsWindowsRangeByName)
{
    chooseEnglish();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(ProjectModel&)> set;
        QString named;  // the start of the message: window and field
    };
    const Case cases[] = {
        {"heat recovery 100.5 %", [](ProjectModel& p) { p.hvac.Kr_Verkningsgrad(1) = 100.5f; },
         QStringLiteral("Climate-control system: Efficiency of the heat recovery [%] is 100.5")},
        {"annual cooling factor inf", [](ProjectModel& p) { p.hvac.Kr_CoolFactor(1) = inf; },
         QStringLiteral("Climate-control system: Annual cooling factor is Inf")},
        {"negative wall U-value", [](ProjectModel& p) { p.building.Kr_Wall(1, 2) = -1; },
         QStringLiteral("Facades, U-values, East facade is -1")},
        {"ground reflection NaN", [nan](ProjectModel& p) { p.kr.Kv_MarkReflektion = nan; },
         QStringLiteral("The building: Reflection factor is NaN")},
        {"window airing low temperature NaN", [nan](ProjectModel& p) { p.Fönsteröppningar.TempLow = nan; },
         QStringLiteral("Window airing: Low temperature is NaN")},
        {"active night cooling outdoor -inf", [](ProjectModel& p) { p.AktivNattKyla.MaxTempUte = -inf; },
         QStringLiteral("Active night cooling parameters: Highest outdoor temperature at which active night cooling is used is -Inf")},
        {"hot-water share of the heat 1e30", [](ProjectModel& p) { p.HotWater.HeatBalance = 1e30f; },
         QStringLiteral("Domestic hot water: Share of the heat that heats the building is 1E+30")},
        {"a negative efficiency of a heat-production unit", [](ProjectModel& p) { p.heatProduction.Unit(1)->SEffi = -1; },
         QStringLiteral("Heat production systems: %1, Efficiency is -1")},
        {"person heat NaN", [nan](ProjectModel& p) { p.kr.Lv_PersonVärmeValue = nan; },
         QStringLiteral("Internal gains: Heat from one person [W] is NaN")},
        {"a solar day share of 101 %", [](ProjectModel& p) { p.kr.Pv_SolLastFlyttningFacLat(2, 3, 1, 0, 4) = 101; },
         QStringLiteral("Solar load distribution: West, No storage, Winter, Diffuse radiation, Latitude 40 is 101")},
    };
    choose("MNUFile_new1");
    ASSERT_TRUE(app->incompleteReasons().isEmpty()) << app->incompleteReasons().join(u'|').toStdString();
    const ProjectModel good = app->project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(app->project());
        // A unit is named as the heat-production window lists it.
        const QString named = kr7::testing::InLocale(
            c.named.contains(QStringLiteral("%1")) ? c.named.arg(app->project().heatProduction.Unit(1)->Name) : c.named);
        prompt.clear();
        choose("MNU_recalc");
        ASSERT_EQ(app->incompleteReasons().size(), 1) << app->incompleteReasons().join(u'|').toStdString();
        const QString reason = app->incompleteReasons().front();
        EXPECT_TRUE(reason.startsWith(named)) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QStringLiteral(": , "))) << reason.toStdString();
        EXPECT_TRUE(prompt.messages().contains(reason)) << prompt.messages().join(u'|').toStdString();
        app->project() = good;
    }
    // The ends of the ranges calculate, and values far beyond the usual that a building may have.
    app->project().hvac.Kr_Verkningsgrad(1) = 100;
    app->project().hvac.Kr_CoolFactor(1) = 1500;
    app->project().kr.Kv_MarkReflektion = 1;
    app->project().Fönsteröppningar.TempLow = -120;
    app->project().AktivNattKyla.MaxTempUte = 60;
    app->project().HotWater.HeatBalance = 100;
    prompt.clear();
    choose("MNU_recalc");
    EXPECT_TRUE(app->incompleteReasons().isEmpty()) << app->incompleteReasons().join(u'|').toStdString();
}

}  // namespace
}  // namespace kr7
#include "results/window/res.h"

#include <QFrame>
#include <QLabel>

namespace kr7 {
namespace {

// A recalculation refused for a facade U-value of -0.5 shows no figures beside the note that names it:
// neither the emptied heat and electricity rows beside the rows the run before left, nor the regulation
// panel's verdict on the run before; refused once more, still none. Once the value is mended, the next
// recalculation shows the figures again, as they were before.
TEST_F(InputRangeWiring, ARefusedRecalculationShowsNoFiguresOfTheRunBefore)
{
    choose("MNUFile_new1");
    Res& results = app->resultsWindow();
    // The figures the table and the regulation panel show, by name.
    auto shown = [&] {
        QStringList out;
        for (auto* l : results.findChildren<QLabel*>())
            if (l->isVisibleTo(&results) &&
                (l->objectName().startsWith(QStringLiteral("Res")) || l->objectName().startsWith(QStringLiteral("BBR_Simulated"))))
                out << l->objectName() + u'=' + l->text();
        return out;
    };
    // The regulation panel shows a while after the window has come up.
    results.TimerToViewBBR_Timer();
    choose("MNU_recalc");
    ASSERT_TRUE(app->incompleteReasons().isEmpty());
    ASSERT_TRUE(results.findChild<QFrame*>(QStringLiteral("BBR_Frame"))->isVisibleTo(&results));
    const QStringList before = shown();
    // The equipment row, which a refused run used to leave, and the regulation panel's specific energy.
    for (const char* row : {"Restot_E_8=", "Restot_E_0=", "BBR_Simulated_0="})
        ASSERT_TRUE(std::any_of(before.begin(), before.end(), [&](const QString& t) { return t.startsWith(QLatin1String(row)); }))
            << row << " in " << before.join(u'|').toStdString();
    const float wall = app->project().building.Kr_Wall(1, 2);
    app->project().building.Kr_Wall(1, 2) = -0.5f;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        prompt.clear();
        choose("MNU_recalc");
        ASSERT_EQ(app->incompleteReasons().size(), 1u);
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_FALSE(results.findChild<QFrame*>(QStringLiteral("BBR_Frame"))->isVisibleTo(&results));
    }
    app->project().building.Kr_Wall(1, 2) = wall;
    choose("MNU_recalc");
    EXPECT_TRUE(app->incompleteReasons().isEmpty());
    EXPECT_EQ(shown().join(u'|').toStdString(), before.join(u'|').toStdString());
}

}  // namespace
}  // namespace kr7
