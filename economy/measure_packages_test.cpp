/*
 * Checks the preset packages by applying them to a fresh analysis and reading the measures back
 * through its slots and its catalogue of type names. Expected slot numbers follow the row order of
 * the tables, so inserting or moving a row means changing them here as well. Several tests apply a
 * second package to the same analysis, which also exercises the replacement of existing measures.
 */
#include "economy/measure_packages.h"

#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The environment fixes both the locale and the clock, so that number texts and times do not
// depend on the machine running the tests.
TotalAnalysEnvironment Swedish()
{
    TotalAnalysEnvironment env;
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.clock = [] { return 42500.0; };
    return env;
}

// Passed explicitly to each setter, because the default is the system locale: on an English
// machine "1.5" would keep its point and the text comparisons would fail.
const QLocale kSwedish(QLocale::Swedish, QLocale::Sweden);

TEST(MeasurePackages, TheOfficePackageReplacesTwentyMeasuresByEleven)
{
    TotalAnalysClass a(Swedish());
    // Asking for a slot through Åtgärd creates the measure if needed, whereas Åtgärder.at only
    // looks and gives null for an empty slot. The analysis must hold more measures than the
    // package for the release of the surplus to be tested.
    for (int m = 6; m <= 20; ++m)
        a.Åtgärd(m);
    ASSERT_EQ(a.AntalÅtgärder, 20);
    Set_Kontor_Nybyggnation(a, 250, kSwedish);
    EXPECT_EQ(a.AntalÅtgärder, 11);
    for (int m = 1; m <= 11; ++m) {
        ASSERT_NE(a.Åtgärder.at(m), nullptr) << m;
        EXPECT_EQ(a.Åtgärder.at(m)->nr, m);
        EXPECT_EQ(a.Åtgärder.at(m)->Parent, &a);
    }
    // The surplus slots must really be empty; lowering the count alone would leave the old
    // measures behind.
    for (int m = 12; m <= 20; ++m)
        EXPECT_EQ(a.Åtgärder.at(m), nullptr) << m;
    const TotalAnalysÅtgärdClass& first = *a.Åtgärder.at(1);
    EXPECT_EQ(first.Namn, QStringLiteral("Bättre fasadisolering"));
    TotalAnalysÅtgärdClass& ventilation = *a.Åtgärder.at(9);
    EXPECT_EQ(ventilation.Data(1), QStringLiteral("1,5"));
    EXPECT_FLOAT_EQ(ventilation.DataSgn(1), 1.5f);
    EXPECT_FLOAT_EQ(ventilation.kostnad, 4.5f);
    EXPECT_EQ(a.Åtgärder.at(1)->Data(1), QStringLiteral("0,13"));
    EXPECT_FLOAT_EQ(a.BrukstidsTid(2), 20);
    EXPECT_EQ(a.Gruppnamn(3, 1), QStringLiteral("Värmeåtervinning"));
    EXPECT_EQ(a.GruppKostnadsSort(3, 1), 3);
    EXPECT_EQ(a.SolarAreaRoof, 1);
    EXPECT_FLOAT_EQ(a.SolarArea, 250);
    // The combination group of a new analysis is left as it was.
    EXPECT_EQ(a.Gruppnamn(2, 1), QStringLiteral("Fasad & fönsterbyte"));
}

TEST(MeasurePackages, SolarMeasuresTakeTheAnalysisSolarTypes)
{
    TotalAnalysClass a(Swedish());
    Set_Flerbostadshus_Ombyggnad(a, 0, kSwedish);
    ASSERT_EQ(a.AntalÅtgärder, 15);
    TotalAnalysÅtgärdClass& heat = *a.Åtgärder.at(12);
    TotalAnalysÅtgärdClass& cells = *a.Åtgärder.at(13);
    EXPECT_EQ(heat.Namn, QStringLiteral("Solvärme"));
    EXPECT_EQ(heat.typ, SolarCollectorType);
    EXPECT_EQ(a.GetÅtgärdsTypNamn(heat.typ, 0), QStringLiteral("Solfångare"));
    EXPECT_EQ(a.GetÅtgärdsTypNamn(cells.typ, 0), QStringLiteral("Solceller"));
    EXPECT_FLOAT_EQ(heat.Detalj(7), 50);   // the collectors' standard details
    EXPECT_FLOAT_EQ(cells.Detalj(3), -99);
    EXPECT_EQ(a.Gruppnamn(2, 1), QStringLiteral("Fastighetselåtgärder"));
    EXPECT_FLOAT_EQ(a.GruppKostnad(2, 1), 4.5f);
    EXPECT_FLOAT_EQ(a.SolarArea, 0);
    TotalAnalysÅtgärdClass& last = *a.Åtgärder.at(15);
    // The last row has empty data, so it must end up with no parameters rather than one blank one.
    EXPECT_EQ(last.DataAntal(), 0);
    EXPECT_EQ(last.Help(2), QString());
    // Replaces 15 measures by 11 in the same analysis. The references heat and cells belong to
    // released measures from here on and must not be used again.
    Set_Kontor_Ombyggnad(a, 0, kSwedish);
    EXPECT_EQ(a.Åtgärder.at(10)->typ, SolarCellType);
}

TEST(MeasurePackages, WindowsAndTighteningDoWhatTheirTextsSay)
{
    TotalAnalysClass a(Swedish());
    Set_Skola_Nybyggnation(a, 0, kSwedish);
    TotalAnalysÅtgärdClass& window = *a.Åtgärder.at(6);
    // Solar factor 0.3, U-value 1.0.
    EXPECT_FLOAT_EQ(window.DataSgn(1), 0.3f);
    // DataSgn turns the stored text back into a number, so this covers the way from "1" in the
    // table to the value used.
    EXPECT_FLOAT_EQ(window.DataSgn(2), 1.0f);
    TotalAnalysÅtgärdClass& tight = *a.Åtgärder.at(11);
    EXPECT_EQ(tight.typ, 16);
    EXPECT_EQ(a.GetÅtgärdsTypNamn(16, 0), QStringLiteral("Tätning av byggnad"));
    // The school package has 10 measures, one fewer than the office package before it. window and
    // tight are no longer valid after this call.
    Set_Skola_Ombyggnad(a, 0, kSwedish);
    EXPECT_EQ(a.AntalÅtgärder, 10);
    EXPECT_EQ(a.Åtgärder.at(1)->Data(1), QStringLiteral("0,19"));
    EXPECT_EQ(a.Åtgärder.at(2)->Data(1), QStringLiteral("0,12"));
    EXPECT_EQ(a.Åtgärder.at(4)->typ, 16);
    EXPECT_EQ(a.Åtgärder.at(4)->KombinationsIndex, 1);
    EXPECT_FLOAT_EQ(a.Åtgärder.at(3)->DataSgn(2), 1.0f);
    EXPECT_EQ(a.Åtgärder.at(5)->Namn, QStringLiteral("FTX 90%"));
}

// A measure whose sub-type the catalogue lacks is refused by the run, or applied as the type's first
// sub-type: the school's facade insulation would turn every window into U 10.
TEST(MeasurePackages, EveryMeasureTakesASubTypeItsNameDescribes)
{
    using Setter = void (*)(TotalAnalysClass&, float, const QLocale&);
    // One setter for each of the three tables, which covers all rows. A function pointer carries
    // no default arguments, so the locale has to be given in the call.
    for (Setter set : {Setter(Set_Kontor_Nybyggnation), Setter(Set_Skola_Ombyggnad), Setter(Set_Flerbostadshus_Nybyggnation)}) {
        TotalAnalysClass a(Swedish());
        set(a, 100, kSwedish);
        for (int k = 1; k <= a.AntalÅtgärder; ++k) {
            const TotalAnalysÅtgärdClass& m = *a.Åtgärder.at(k);
            SCOPED_TRACE(m.Namn.toStdString());
            EXPECT_GE(m.UnderTyp, 1);
            EXPECT_LE(m.UnderTyp, a.ÅtgärdsSubTypAntal(m.typ));
            EXPECT_FALSE(a.GetÅtgärdsTypNamn(m.typ, m.UnderTyp).isEmpty());
        }
    }
    TotalAnalysClass a(Swedish()), b(Swedish());
    Set_Skola_Ombyggnad(a, 0, kSwedish);
    TotalAnalysÅtgärdClass& facade = *a.Åtgärder.at(1);
    EXPECT_EQ(a.GetÅtgärdsTypNamn(facade.typ, facade.UnderTyp), QStringLiteral("Tillägg av skikt med uvärde"));
    EXPECT_EQ(facade.typ, 2);
    EXPECT_FLOAT_EQ(facade.DataSgn(1), 0.19f);  // 200 mm at 0.037 W/m·°C: 0.185 W/m²·°C
    // Releases the measure that facade refers to; all checks on it must stay above this line.
    Set_Flerbostadshus_Ombyggnad(a, 0, kSwedish);
    TotalAnalysÅtgärdClass& fans = *a.Åtgärder.at(9);
    EXPECT_EQ(a.GetÅtgärdsTypNamn(fans.typ, fans.UnderTyp), QStringLiteral("Minskning av SFP"));
    EXPECT_FLOAT_EQ(fans.DataSgn(1), 1.0f);  // kW/(m³/s) off the SFP
    const TotalAnalysÅtgärdClass& cooling = *a.Åtgärder.at(15);
    // For this row the name in the table is the same text as the catalogue's name for its
    // sub-type, so a wrong underTyp shows up at once.
    EXPECT_EQ(a.GetÅtgärdsTypNamn(cooling.typ, cooling.UnderTyp), cooling.Namn);
    // "belysningsenergi halveras": 50 % off in each of the four periods of the summer/winter form, in
    // the apartment block's package and the office's.
    Set_Kontor_Nybyggnation(b, 0, kSwedish);
    // The same measure stands in slot 10 of the apartment block and slot 8 of the office package.
    for (TotalAnalysÅtgärdClass* lighting : {a.Åtgärder.at(10), b.Åtgärder.at(8)}) {
        ASSERT_EQ(lighting->Namn, QStringLiteral("Fastighetselåtgärder belysningsenergi"));
        EXPECT_EQ(lighting->typ, 7);
        EXPECT_EQ(lighting->UnderTyp, 4);
        for (int period = 1; period <= 4; ++period)
            EXPECT_FLOAT_EQ(lighting->DataSgn(period), 50) << period;
        EXPECT_FLOAT_EQ(lighting->DataSgn(9), 0);
        EXPECT_FLOAT_EQ(lighting->DataSgn(10), 0);
    }
}

TEST(MeasurePackages, TheSamePackageTwiceGivesEqualMeasures)
{
    TotalAnalysClass a(Swedish()), b(Swedish());
    Set_Kontor_Nybyggnation(a, 10, kSwedish);
    Set_Skola_Nybyggnation(b, 10, kSwedish);
    // Applied twice to b and once to a. Anything left over or added up from the first round would
    // make the two differ; offices and new schools share a table, so the setters may differ.
    Set_Skola_Nybyggnation(b, 10, kSwedish);
    EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace kr7
