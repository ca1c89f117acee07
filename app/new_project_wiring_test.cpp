// A new project is the same new project whatever was open before it: File > New, a type building of the
// File menu and the typical-building window, each taken once in the program as it starts and once after
// a saved project with a horizon of its own and a Sveby place was opened, give the same building, the
// same horizons, the same climate names and the same figures.
#include "app/wiring_fixture.h"

#include "core/testing/paths.h"
#include "core/ui/typing_test_support.h"
#include "input/type_buildings/easy_input.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/shading/shading_factor.h"
#include "project/services/project_scale.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace kr7 {
namespace {

class NewProjectWiring : public testing::WiredProgram {
protected:
    NewProjectWiring() : WiredProgram(basicData() << QStringLiteral("Window_Descript")) {}

    void SetUp() override
    {
        WiredProgram::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(testing::CopyKirunaSvebyFiles(data));
    }

    // What a new project is made of, and its year figures at 600 and at 2400 m² of floor.
    struct Made {
        ShadingFactor building, collector;
        ProjectBuilding kr;
        ProjectHvac hvac;
        ProjectClimate kv;
        std::map<int, float> solar, heat;  // Wh/m² of floor a year, by floor area
    };

    // The building's values as the project uses them: the slots of the extra-electricity list beyond
    // its length are no entry (the list's window gives an entry it adds the values of a new one).
    static ProjectBuilding inUse(ProjectBuilding kr)
    {
        for (int k = kr.Kr_Antal_ExtraEl; k < int(kr.Kr_ExtraEl.size()); ++k)
            kr.Kr_ExtraEl(k) = ExtraElUser();
        return kr;
    }

    Made made()
    {
        Made m{app->project().BuildingHorizon, app->project().CollectorHorizon, inUse(app->project().kr),
               app->project().hvac, app->project().kv, {}, {}};
        for (int area : {600, 2400}) {
            EXPECT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
            app->calculate();
            m.solar[area] = app->resultSets().CalcResult.SolarPart()->Ene(0);
            m.heat[area] = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        }
        return m;
    }

    // The project opened before: the dwelling with a horizon of 20 degrees typed in its window, a
    // horizon of the collectors' own and the Sveby place Kiruna, saved and opened from its file.
    void openAnotherProject()
    {
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new2");
        testing::InBuildingHorizonWindow(*app, "HorizontalShadingW1", [](QDialog& w) {
            testing::TypeInto(w.findChild<QLineEdit*>(QStringLiteral("Hights")), QStringLiteral("20"));
            w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        ASSERT_EQ(app->project().BuildingHorizon.EditData, 1);
        ShadingFactor& collector = app->project().CollectorHorizon;
        collector.EditData = 1;
        collector.Part(0).TopAngleHigh = collector.Part(0).TopAngleLow = 30;
        choose("mnusveby16");
        QWidget* site = visibleWindowNamed("sel_ort_sveby");
        ASSERT_NE(site, nullptr);
        auto* list = control<QListWidget>(*site, QStringLiteral("Ortlista"));
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == QStringLiteral("Kiruna"))
                list->setCurrentRow(r);
        control<QPushButton>(*site, QStringLiteral("Ok"))->click();
        ASSERT_EQ(app->project().kv.Ps_Sveby16SiteName, QStringLiteral("Kiruna"));
        const QString file = QDir(root.path()).filePath(QStringLiteral("Shaded dwelling in Kiruna.kr7"));
        app->saveProjectTo(file);
        ASSERT_TRUE(app->openChosenProject(file));
        ASSERT_EQ(app->project().BuildingHorizon.Part(0).TopAngleHigh, 20.0f);
        ASSERT_EQ(app->project().kv.Ps_ClimateText(1), QStringLiteral("Kiruna(Sveby 2016)"));
    }
};

TEST_F(NewProjectWiring, NothingOfTheProjectOpenBeforeReachesTheNextNewProject)
{
    // A library of one type, the shipped dwelling its construction, for the typical-building window.
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString construction = QDir(library).filePath(QStringLiteral("Bostad/Lamellhus.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(construction).path()));
    ASSERT_TRUE(QFile::copy(testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [English].kr7")), construction));
    const QString school = testing::sourcePath(QStringLiteral("data/TypeBuildings/Skola [English].kr7"));
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"File > New > Office from the built-in defaults", [&] { choose("MNUFile_new1"); }},
        {"File > New > School from its type-building file",
         [&] {
             app->mainWindow().File3N = QStringLiteral("Skola");
             app->mainWindow().File3F = school;
             choose("MNUFile_new3");
         }},
        {"File > Typical building > OK",
         [&] {
             choose("MNUTypicalBuilding");
             app->typeBuildingStart().findChild<QPushButton*>(QStringLiteral("ok"))->click();
         }},
    };
    const auto enter = [&](const std::function<void()>& entry) {
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        entry();
    };
    // Each entry in the program as it started: no project with a horizon or a Sveby place was open yet.
    std::vector<Made> fresh;
    for (const auto& [name, entry] : entries) {
        enter(entry);
        fresh.push_back(made());
    }
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].first);
        ASSERT_NO_FATAL_FAILURE(openAnotherProject());
        enter(entries[i].second);
        const ProjectModel& p = app->project();
        EXPECT_EQ(p.BuildingHorizon.EditData, 0);
        EXPECT_EQ(p.BuildingHorizon.Part(0).TopAngleHigh, 0.0f);
        EXPECT_TRUE(p.BuildingHorizon == fresh[i].building);
        EXPECT_TRUE(p.CollectorHorizon == fresh[i].collector);
        EXPECT_TRUE(p.kv.Ps_Sveby16SiteName.isEmpty()) << p.kv.Ps_Sveby16SiteName.toStdString();
        EXPECT_TRUE(p.kv == fresh[i].kv) << p.kv.Ps_ClimateText(1).toStdString();
        EXPECT_TRUE(inUse(p.kr) == fresh[i].kr) << p.kr.Pl_ClimateZone << " " << fresh[i].kr.Pl_ClimateZone;
        EXPECT_TRUE(p.hvac == fresh[i].hvac);
        const Made again = made();
        for (int area : {600, 2400}) {
            EXPECT_EQ(again.solar.at(area), fresh[i].solar.at(area)) << area;
            EXPECT_EQ(again.heat.at(area), fresh[i].heat.at(area)) << area;
            std::printf("%s, %d m2: solar gain %.0f Wh/m2 a year (as in a program just started %.0f, ratio %.4f), "
                        "heat %.0f Wh/m2 (%.0f, ratio %.4f)\n",
                        entries[i].first, area, double(again.solar.at(area)), double(fresh[i].solar.at(area)),
                        double(again.solar.at(area) / fresh[i].solar.at(area)), double(again.heat.at(area)),
                        double(fresh[i].heat.at(area)), double(again.heat.at(area) / fresh[i].heat.at(area)));
        }
    }
}

}  // namespace
}  // namespace kr7
