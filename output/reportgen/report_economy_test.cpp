/*
 * Checks that the report's economy entries 100 to 164 each give the intended figure of the
 * intended alternative. Two sets of figures are filled through AllFields with values that differ
 * from field to field, and Entries states for each entry which alternative and which field it
 * stands for. The first test asks a DataContainer for every entry and compares the answer with a
 * value worked out directly from the raw figures. The second leaves the container out and checks
 * how EconomyFigures compares itself with an unrelated ReportEconomy.
 */
#include "output/reportgen/report_economy.h"

#include "output/reportgen/data_container.h"

#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Field = float EconomiClass::*;

// Every figure of the economy, each given its own value below, so a figure read from the wrong field shows.
constexpr Field AllFields[] = {
    &EconomiClass::HeatEnergy, &EconomiClass::HeatPrice, &EconomiClass::HeatAlteration, &EconomiClass::HeatCost,
    &EconomiClass::HeatNuValue, &EconomiClass::ElectricalEnergy, &EconomiClass::ElectricalPrice,
    &EconomiClass::ElectricalAlteration, &EconomiClass::ElectricalCost, &EconomiClass::ElectricalNuValue,
    &EconomiClass::CoolingEnergy, &EconomiClass::CoolingPrice, &EconomiClass::CoolingAlteration,
    &EconomiClass::CoolingCost, &EconomiClass::CoolingNuValue, &EconomiClass::Mantinence,
    &EconomiClass::MantinencePrice, &EconomiClass::MantinenceAlteration, &EconomiClass::MantinenceCost,
    &EconomiClass::MantinenceNuValue, &EconomiClass::InterestRate, &EconomiClass::LifeTime,
    &EconomiClass::Investment, &EconomiClass::TotalCost, &EconomiClass::OpCost, &EconomiClass::OpNuvalue,
    &EconomiClass::TotalNuvalue};

// Selects how the expected value of an entry is worked out from the two sets of figures. A new
// kind needs its own case in the first test's switch, since the expected value otherwise stays 0.
enum class Reads { Current, Reference, Difference, PayBack };

struct EntryCase {
    int entry;
    Reads reads;
    // Null in the pay-back row, which combines several figures. The switch must not read through
    // it there, because reading through a null member pointer is undefined.
    Field field;
};

// The report's economy entries and what each shows: the current alternative C, the reference R, the
// difference R − C of one figure, and the pay-back time.
constexpr EntryCase Entries[] = {
    {100, Reads::Current, &EconomiClass::HeatPrice},
    {101, Reads::Current, &EconomiClass::HeatAlteration},
    {102, Reads::Current, &EconomiClass::HeatCost},
    {103, Reads::Current, &EconomiClass::ElectricalPrice},
    {104, Reads::Current, &EconomiClass::ElectricalAlteration},
    {105, Reads::Current, &EconomiClass::ElectricalCost},
    {106, Reads::Current, &EconomiClass::CoolingPrice},
    {107, Reads::Current, &EconomiClass::CoolingAlteration},
    {108, Reads::Current, &EconomiClass::CoolingCost},
    {109, Reads::Current, &EconomiClass::MantinenceCost},
    {110, Reads::Current, &EconomiClass::MantinenceAlteration},
    {111, Reads::Current, &EconomiClass::MantinenceCost},
    {112, Reads::Current, &EconomiClass::InterestRate},
    {113, Reads::Current, &EconomiClass::LifeTime},
    {114, Reads::Current, &EconomiClass::OpCost},
    {115, Reads::Current, &EconomiClass::OpNuvalue},
    {116, Reads::Current, &EconomiClass::Investment},
    {117, Reads::Current, &EconomiClass::TotalNuvalue},
    {118, Reads::Difference, &EconomiClass::OpCost},
    {119, Reads::Difference, &EconomiClass::OpNuvalue},
    {120, Reads::Difference, &EconomiClass::Investment},
    {121, Reads::Difference, &EconomiClass::TotalNuvalue},
    {122, Reads::PayBack, nullptr},
    {123, Reads::Reference, &EconomiClass::HeatPrice},
    {124, Reads::Reference, &EconomiClass::HeatCost},
    {125, Reads::Reference, &EconomiClass::HeatAlteration},
    {126, Reads::Reference, &EconomiClass::ElectricalPrice},
    {127, Reads::Reference, &EconomiClass::ElectricalAlteration},
    {128, Reads::Reference, &EconomiClass::ElectricalCost},
    {129, Reads::Reference, &EconomiClass::CoolingPrice},
    {130, Reads::Reference, &EconomiClass::CoolingAlteration},
    {131, Reads::Reference, &EconomiClass::CoolingCost},
    {132, Reads::Reference, &EconomiClass::MantinenceCost},
    {133, Reads::Reference, &EconomiClass::MantinenceAlteration},
    {134, Reads::Reference, &EconomiClass::MantinenceCost},
    {135, Reads::Reference, &EconomiClass::InterestRate},
    {136, Reads::Reference, &EconomiClass::LifeTime},
    {137, Reads::Reference, &EconomiClass::OpCost},
    {138, Reads::Reference, &EconomiClass::OpNuvalue},
    {139, Reads::Reference, &EconomiClass::Investment},
    {140, Reads::Reference, &EconomiClass::TotalNuvalue},
    {141, Reads::Difference, &EconomiClass::HeatEnergy},
    {142, Reads::Difference, &EconomiClass::HeatPrice},
    {143, Reads::Difference, &EconomiClass::HeatAlteration},
    {144, Reads::Difference, &EconomiClass::HeatCost},
    {145, Reads::Difference, &EconomiClass::HeatNuValue},
    {146, Reads::Difference, &EconomiClass::ElectricalEnergy},
    {147, Reads::Difference, &EconomiClass::ElectricalPrice},
    {148, Reads::Difference, &EconomiClass::ElectricalAlteration},
    {149, Reads::Difference, &EconomiClass::ElectricalCost},
    {150, Reads::Difference, &EconomiClass::ElectricalNuValue},
    {151, Reads::Difference, &EconomiClass::CoolingEnergy},
    {152, Reads::Difference, &EconomiClass::CoolingPrice},
    {153, Reads::Difference, &EconomiClass::CoolingAlteration},
    {154, Reads::Difference, &EconomiClass::CoolingCost},
    {155, Reads::Difference, &EconomiClass::CoolingNuValue},
    {156, Reads::Difference, &EconomiClass::Mantinence},
    {157, Reads::Difference, &EconomiClass::MantinencePrice},
    {158, Reads::Difference, &EconomiClass::MantinenceAlteration},
    {159, Reads::Difference, &EconomiClass::MantinenceCost},
    {160, Reads::Difference, &EconomiClass::MantinenceNuValue},
    {161, Reads::Difference, &EconomiClass::InterestRate},
    {162, Reads::Difference, &EconomiClass::LifeTime},
    {163, Reads::Difference, &EconomiClass::Investment},
    {164, Reads::Difference, &EconomiClass::OpCost},
};

// A worked row: HeatPrice is the second field, so k is 2, the current figure 20 and the reference
// 1000 + 7 * 4 = 1028. Entry 100 must therefore give 20, entry 123 must give 1028 and entry 142
// their difference, 1008.
TEST(ReportEconomyEntries, EachEntryReadsItsFigureOfTheRightAlternative)
{
    EconomiClass current, reference;
    // The field's place in AllFields, counted from 1. Counting from 0 would leave the first
    // current figure at 0, which a figure that was never read could show as well.
    float k = 1.0f;
    for (Field f : AllFields) {
        current.*f = 10.0f * k;
        // Grows with the square of k while the current figures grow evenly, so the differences
        // vary by field too: 997, 1008 and 1033 for the first three. The current figures end at
        // 270, below every reference value and every difference, so a mix-up of the alternatives
        // also shows. All are whole numbers that a float holds exactly.
        reference.*f = 1000.0f + 7.0f * k * k;
        k += 1.0f;
    }
    const EconomyFigures C(current), R(reference);
    testing::ScriptedPrompt prompt;
    ReportSources s;
    // The sources keep plain addresses, so both economies and the prompt must outlive the
    // container's reads. No project or calculation results are set here: the expected values rest
    // on the two economies alone.
    s.CurrentEconomy = &C;
    s.ReferenceEconomy = &R;
    s.prompt = &prompt;
    s.locale = QLocale::c();
    DataContainer dc;
    dc.setSources(s);
    for (const EntryCase& e : Entries) {
        double expected = 0.0;
        switch (e.reads) {
        case Reads::Current: expected = current.*e.field; break;
        case Reads::Reference: expected = reference.*e.field; break;
        // Reference minus current, so the result is positive where the current alternative has the
        // lower figure. Swapping the two would turn the sign of every difference entry.
        case Reads::Difference: expected = reference.*e.field - current.*e.field; break;
        // Total present value is the 27th field and investment the 23rd, so this entry expects
        // (6103 - 270) / 230, about 25.361.
        case Reads::PayBack:
            // What the economy window shows: the reference's total present value over the current one's, per
            // krona of the current investment.
            expected = (reference.TotalNuvalue - current.TotalNuvalue) / current.Investment;
            break;
        }
        // Every figure is read for the whole building; the energy differences (MWh of the building) in
        // millions.
        const bool energy = e.entry == 141 || e.entry == 146 || e.entry == 151;
        // The tolerance is needed for the pay-back quotient, as the other expected values are
        // whole numbers. A mismatch does not end the loop, so one run lists every failing entry by
        // its number.
        EXPECT_NEAR(dc.Values(e.entry, 1, 1, 1, energy ? 2 : 0, 3).toDouble(), expected, 0.001)
            << "entry " << e.entry;
    }
    // Reading an entry that exists must not bring up a message to the user.
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// A difference needs the raw figures of both sides. Against an economy that is not an
// EconomyFigures the answer is 0, not a value built from what the other side's figure() returns.
TEST(ReportEconomyEntries, ComparisonWithAnotherKindOfAlternativeIsZero)
{
    // Answers 5 to everything, so a comparison that did use this class would show: the heat price
    // difference would be 5 - 2 = 3, or 5 if its own diff() were asked.
    class Other : public ReportEconomy {
    public:
        double figure(Figure) const override { return 5.0; }
        double diff(Diff, const ReportEconomy&) const override { return 5.0; }
    } other;
    EconomiClass e;
    e.HeatPrice = 2.0f;
    // Not zero, so that the pay-back result of 0 below cannot be put down to a division by a zero
    // investment.
    e.Investment = 100.0f;
    const EconomyFigures figures(e);
    EXPECT_DOUBLE_EQ(figures.figure(ReportEconomy::Figure::HeatPrice), 2.0);
    EXPECT_DOUBLE_EQ(figures.diff(ReportEconomy::Diff::DiffHeatPrice, other), 0.0);
    EXPECT_DOUBLE_EQ(figures.diff(ReportEconomy::Diff::PayBackTime, other), 0.0);
}

}  // namespace
}  // namespace kr7
