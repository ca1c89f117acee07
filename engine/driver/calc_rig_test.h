// What a test of a calculation step needs: a project, climate tables, result sets, a schedule set and
// the driver state, all of its own, joined in one calculation context.
#pragma once

#include "engine/driver/calc_context.h"

#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"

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
    DriverState state;
    std::int16_t USERDAY_I = 1;
    CalcContext ctx{project, climate, results, GS, state, USERDAY_I, prompt, texts};
};

}  // namespace kr7
