// The detailed hot-water window opened from the Building menu as a user meets it: its automatic design
// flow rests on the building of the building-data window, the apartments of a dwelling or the tapping
// points of any other building, at 600 and 2400 m² of floor.
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class DetailedHotWaterWindowOfTheProject : public testing::WiredProgram {};

TEST_F(DetailedHotWaterWindowOfTheProject, TheAutomaticDesignFlowRestsOnTheBuildingOfTheBuildingData)
{
    struct Case {
        const char* entry;   // the type building of the File menu
        double area;         // m² of floor
        std::int16_t apartments;
        int count;           // apartments or tapping points the design flow is based on
        bool dwelling;
        const char* flow;    // the automatic design flow, l/s with one decimal
    };
    const Case cases[] = {
        // A dwelling without a count takes one apartment per 60 m²: 10 give 0.31 l/s, 40 give 0.55 l/s.
        {"MNUFile_new2", 600, 0, 10, true, "0.3"},
        {"MNUFile_new2", 2400, 0, 40, true, "0.6"},
        // A count of its own: 20 apartments give 0.4 l/s on any floor.
        {"MNUFile_new2", 2400, 20, 20, true, "0.4"},
        // An office counts one tapping point per 100 m² and takes 10 l/s.
        {"MNUFile_new1", 600, 0, 6, false, "10.0"},
        {"MNUFile_new1", 2400, 0, 24, false, "10.0"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.area) + " m², " + std::to_string(c.apartments));
        if (!first)
            prompt.answer(Answer::No);  // the previous project is not saved
        first = false;
        choose(c.entry);
        ProjectModel& project = app->project();
        if (c.area != 600.0) {
            ASSERT_TRUE(ScaleProject(project, c.area / 600.0));
        }
        ASSERT_FLOAT_EQ(project.building.Kr_Totalyta, float(c.area));
        project.kr.Kr_Byggnad_Typ(1) = c.apartments;  // the building-data window's apartment count
        project.HotWater.SetStartupValues();           // the detailed model in force, automatic flow and power
        project.HotWater.MaxFlowAuto = 1;
        project.HotWater.DimEffektAuto = 1;
        project.HotWater.DetaledInputs = 0;
        QString basis, flow;
        inModalWindow<QDialog>(
            "MNUQtvv",
            [&](QDialog& w) {
                basis = control<QLabel>(w, QStringLiteral("MaxFlowConsequence"))->text();
                flow = control<QLineEdit>(w, QStringLiteral("MaxFlow"))->text();
                control<QPushButton>(w, QStringLiteral("Cancel"))->click();
            },
            "HotWater_II_Form");
        // "Based on the building having 10 apartments" in the program's language.
        const Language& texts = app->settings().Language();
        const QString expected = texts.Strings(8851).arg(texts.Strings(c.dwelling ? 8852 : 8853).arg(c.count));
        EXPECT_EQ(basis.toStdString(), expected.toStdString());
        EXPECT_EQ(flow.toStdString(), c.flow);
    }
}

}  // namespace
}  // namespace kr7
