// What a test of a calculation step needs: a project, climate tables, result sets, a schedule set and
// the run tables, all of its own, joined in one calculation context.
#pragma once

#include "engine/driver/calc_context.h"

#include "engine/driver/climate_step.h"

#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"

#include <QCoreApplication>

#include <ostream>

// Test messages show texts as they are.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kr7 {

// Language texts that name their number: text n is "Tn".
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

template <typename TextsType>
struct CalcRig {
    TextsType texts;
    testing::ScriptedPrompt prompt;
    ProjectModel project{&texts};
    ClimateTables climate;
    CalcResultSets results{&texts};
    ShemaGrupp GS;
    RunTables tables;
    RunKeep keep;
    CalcContext ctx{project, climate, results, GS, tables, keep, prompt, texts};

    // Reads a climate shipped beside the test program into the climate tables, and makes the project a
    // house with concrete floors and light facades, a fifth of them windows, whose runs go through the
    // climate step with unset hot-water season limits. False when the climate could not be read.
    bool shippedClimateHouse(std::int32_t site)
    {
        Adress adress;
        adress.Climate()->Dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/Climate");
        adress.Program()->Dir = QCoreApplication::applicationDirPath();
        ClimateClass climateInfo;
        ClimateChoice choice;
        choice.Kr_ClimateSite = site;
        ClimateReader reader(climateInfo, climate, choice,
                             ClimateReadServices{adress, {}, {}, nullptr, texts, prompt, {}, {}, {}});
        reader.ReadClimateFile(site);
        auto& b = project.building;
        b.Kr_Roof(0) = 150;
        b.Kr_Roof(1) = 0.03f;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100;
            b.Kr_Wall(f, 1) = 0.05f;
            b.Kr_Window(f, 0) = 20;
        }
        ctx.hooks.CalcFikClimate = CalcFikClimate;
        project.HotWater.SommerTemp = -999;
        project.HotWater.WinterTemp = -999;
        return prompt.messages().isEmpty();
    }
};

}  // namespace kr7
