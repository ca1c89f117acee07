/*
 * Checks the Swedish texts built for an energy-saving measure by comparing them, or single lines
 * of them, with literal strings. The MeasureParameters tests build a lone measure from a type, a
 * sub-type and parameter strings and pass it to ParameterString. The Described tests take measures
 * out of a live analysis, change their fields through references and read the result of NicePrint
 * or GruppText. Some calls change the measure itself, by lengthening its parameter list or filling
 * GlobalString, so several checks depend on a text having been produced first.
 */
#include "economy/measure_descriptions.h"

#include "core/base/errors.h"
#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace descriptions_test {
namespace {

// The expected texts have decimal commas, such as 0,20 and 150,0. Passing this locale explicitly
// keeps them independent of the machine, since the functions otherwise fall back on the system
// locale.
const QLocale kSwedish(QLocale::Swedish, QLocale::Sweden);

// The clock returns a constant, so an analysis built from this environment doesn't depend on the
// day the tests run.
TotalAnalysEnvironment Swedish()
{
    TotalAnalysEnvironment env;
    env.locale = kSwedish;
    env.clock = [] { return 42500.0; };
    return env;
}

// A measure of the given type with its parameters in order from 1.
TotalAnalysÅtgärdClass Measure(int typ, int sub, const QStringList& data)
{
    TotalAnalysÅtgärdClass m;
    m.typ = std::int16_t(typ);
    m.UnderTyp = std::int16_t(sub);
    // Parameters count from 1 while the list counts from 0. With {"10", "0"}, D1 becomes 10 and D2
    // becomes 0; the list ends at the last one given, which the tests of lengthening rely on.
    for (int i = 0; i < data.size(); ++i)
        m.setData(i + 1, data[i]);
    return m;
}

// Empty parts are kept, so a text that ends with a line feed gives one extra, empty element at the
// end. Counts of lines must include it.
QStringList Lines(const QString& text)
{
    return text.split(QChar(10));
}

TEST(MeasureParameters, TheManualChangeNamesItsUnitsAndLeavesOutAZeroCooling)
{
    TotalAnalysÅtgärdClass m = Measure(1, 1, {"10", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(ParameterString(m, kSwedish),
              QStringLiteral("Värme-Energin  ändras med 10 %\nEl-Energin  ändras med 0 %"));
    // D5 is the unit index of the heating line alone: 1 turns its % into MWh/år while the cooling
    // line keeps %. A non-zero D3 is what brings in the third line.
    m.setData(5, QStringLiteral("1"));
    m.setData(3, QStringLiteral("2,5"));
    const QStringList lines = Lines(ParameterString(m, kSwedish));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Värme-Energin  ändras med 10 MWh/år"));
    EXPECT_EQ(lines[2], QStringLiteral("Kyl-Energin  ändras med 2,5 %"));
    // An index without a unit shows nothing after the blank; one beyond the list is an error.
    m.setData(5, QStringLiteral("3"));
    EXPECT_TRUE(Lines(ParameterString(m, kSwedish))[0].endsWith(QStringLiteral("med 10 ")));
    m.setData(5, QStringLiteral("26"));
    EXPECT_THROW(ParameterString(m, kSwedish), SubscriptError);
}

TEST(MeasureParameters, TheScopeFollowsTheSharesOfFacadesAndRoof)
{
    struct Case {
        int typ;
        float facades, roof;
        const char* scope;
    };
    // The type decides which shares count. Type 2 takes the facades alone: 0.5 gives 50% although
    // the roof is 1, and a share of 0 drops the percentage. Type 3 counts four facades and the
    // roof as five equal parts: (4 × 1 + 0) / 5 = 80%. Type 4 takes the roof alone: 0.25 gives
    // 25%.
    const Case cases[] = {
        {2, 0.5f, 1, "på 50% av byggnaden"}, {2, 1, 0, "på hela byggnaden"}, {2, 0, 1, "för byggnaden"},
        {3, 1, 0, "på 80% av byggnaden"},    {4, 1, 0.25f, "på 25% av byggnaden"},
    };
    for (const Case& c : cases) {
        TotalAnalysÅtgärdClass m = Measure(c.typ, 1, {"0,5", "0", "100"});
        for (int f = 1; f <= 4; ++f)
            m.fasad(f) = c.facades;
        m.ROOF = c.roof;
        // The row's type and scope are added to the failure message, because a failed EXPECT lets
        // the loop go on and the line number alone wouldn't tell the rows apart.
        EXPECT_TRUE(ParameterString(m, kSwedish).contains(QString::fromUtf8(c.scope))) << c.typ << " " << c.scope;
    }
}

TEST(MeasureParameters, TheFacadeMeasureAlwaysTellsItsTightness)
{
    TotalAnalysÅtgärdClass m = Measure(2, 2, {"0,20"});
    EXPECT_EQ(ParameterString(m, kSwedish),
              QStringLiteral("Fasaderna på hela byggnaden kompletteras med ett skikt som har uvärde 0,20 W/m²·°C \n"
                             "Fasaderna på hela byggnaden har samma täthet som tidigare "));
    // Reading D2 lengthened the list to it.
    EXPECT_EQ(m.DataAntal(), 2);
    // The tightness line comes from D2 and not from the sub-type, so it follows even the
    // undefined-index line. An empty D2 reads as unchanged tightness, 30 as a leakage 30 %
    // smaller.
    m.UnderTyp = 6;
    m.setData(2, QStringLiteral("30"));
    EXPECT_EQ(ParameterString(m, kSwedish),
              QStringLiteral("Odefinierad index i TotalanalysÅtgärdClass:SetStrings 2:6\n"
                             "Fasaderna på hela byggnaden tätas så läckaget blir 30 % mindre "));
}

TEST(MeasureParameters, SubTypesTheTableDoesNotListGiveTheUndefinedIndexLine)
{
    // Added mineral wool (sub-type 5) and the fan-power and district-cooling sub-types (6:4..6) have no
    // line of their own: the undefined-index line stands in, on facades followed by the tightness line.
    TotalAnalysÅtgärdClass facade = Measure(2, 5, {"100"});
    EXPECT_EQ(ParameterString(facade, kSwedish),
              QStringLiteral("Odefinierad index i TotalanalysÅtgärdClass:SetStrings 2:5\n"
                             "Fasaderna på hela byggnaden har samma täthet som tidigare "));
    // Outside the facade type the undefined-index line is the whole text, with no line feed after
    // it.
    for (const auto& [typ, sub] : {std::pair{4, 5}, std::pair{5, 5}, std::pair{6, 4}, std::pair{6, 5}, std::pair{6, 6},
                                   std::pair{6, 7}, std::pair{4, 6}}) {
        TotalAnalysÅtgärdClass m = Measure(typ, sub, {"1"});
        EXPECT_EQ(ParameterString(m, kSwedish),
                  QStringLiteral("Odefinierad index i TotalanalysÅtgärdClass:SetStrings %1:%2").arg(typ).arg(sub));
    }
}

TEST(MeasureParameters, TheScheduleFormFollowsItsFlags)
{
    // Three parameters: the list grows to ten, D9 and D10 empty read as 0: the summer/winter form.
    TotalAnalysÅtgärdClass m = Measure(7, 2, {"5", "4", "3"});
    // The text must be produced before the list is examined: this call is what extends it from
    // three entries to ten. The added entries stay empty, as D4 shows.
    const QString text = ParameterString(m, kSwedish);
    EXPECT_EQ(m.DataAntal(), 10);
    EXPECT_TRUE(m.Data(4).isEmpty());
    const QStringList lines = Lines(text);
    ASSERT_EQ(lines.size(), 6);  // heading, four values, and the closing line feed
    EXPECT_EQ(lines[0], QStringLiteral("Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]"));
    EXPECT_EQ(lines[1], QStringLiteral("Värde för sommar dag = 5w/m²"));
    EXPECT_EQ(lines[3], QStringLiteral("Värde för vinter dag = 3w/m²"));
    EXPECT_TRUE(lines[5].isEmpty());
    // Both flags: each line holds the summer value and the winter value four places further.
    m.setData(10, QStringLiteral("1"));
    // D5 is the winter partner of D1, so the first value line pairs 5 with 9. D10 = 1 is enough to
    // choose this form; D9 is still empty here.
    m.setData(5, QStringLiteral("9"));
    EXPECT_EQ(Lines(ParameterString(m, kSwedish))[1],
              QStringLiteral("Värde för sommar vardag dag = 5w/m² Värde för vinter vardag dag = 9w/m²"));
    // Weekdays and weekends.
    m.setData(10, QStringLiteral("0"));
    m.setData(9, QStringLiteral("1"));
    EXPECT_EQ(Lines(ParameterString(m, kSwedish))[2], QStringLiteral("Värde för vardag natt = 4w/m²"));
    // Any other flag gives no text.
    TotalAnalysÅtgärdClass n = Measure(9, 1, {"1", "1", "1", "1", "1", "1", "1", "1", "0", "2"});
    EXPECT_TRUE(ParameterString(n, kSwedish).isEmpty());
    // A sub-type the form doesn't know still leaves the measure with its ten parameters.
    TotalAnalysÅtgärdClass odd = Measure(15, 6, {"1"});
    // The list grows before the sub-type is looked at, so an unknown sub-type has the same side
    // effect as a known one.
    EXPECT_EQ(ParameterString(odd, kSwedish), QStringLiteral("Odefinierad index i TotalanalysÅtgärdClass:SetStrings 15:6"));
    EXPECT_EQ(odd.DataAntal(), 10);
}

TEST(MeasureParameters, BadTypesAndTheSolarTypesOfTheCatalogue)
{
    TotalAnalysÅtgärdClass bad = Measure(17, 1, {});
    // An unknown type is answered with a message and not an exception, even with an empty
    // parameter list. Unlike the message for an unknown sub-type, this one ends with a line feed.
    EXPECT_EQ(ParameterString(bad, kSwedish), QStringLiteral("Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 17\n"));
    TotalAnalysÅtgärdClass collectors = Measure(SolarCollectorType, 2, {"70"});
    EXPECT_EQ(ParameterString(collectors, kSwedish),
              QStringLiteral("Ersätt 70% av varmvattenproduktionen med solfångarvärme."));
    TotalAnalysÅtgärdClass cells = Measure(SolarCellType, 1, {"40"});
    EXPECT_EQ(ParameterString(cells, kSwedish), QStringLiteral("Lägg till 40 m² solceller"));
    // A parameter the text needs beyond the list is an error.
    TotalAnalysÅtgärdClass empty = Measure(6, 3, {});
    EXPECT_THROW(ParameterString(empty, kSwedish), SubscriptError);
}

// GoogleTest builds a new fixture for each test, so changes to the measures don't carry over.
// SetStrings stays unset, which means the analysis's own lines are used as they stand. The floor
// of 600 m² feeds the price per square metre.
struct Described : ::testing::Test {
    TotalAnalysClass a{Swedish()};
    MeasureDescriptionContext c;
    Described()
    {
        c.locale = kSwedish;
        c.shownMeasures = 5;
        c.building.floor = 600;
    }
};

TEST_F(Described, TheStandardMeasuresDescribeTheirParametersCostsAndLife)
{
    const QString text = NicePrint(a.Åtgärd(4), c);
    const QStringList lines = Lines(text);
    EXPECT_EQ(lines[0], QStringLiteral("Åtgärd nr 4 : Sänkning av luftflöde till 0,3 l/sm2"));
    EXPECT_EQ(lines[1], QStringLiteral("Typ av åtgärd : Åtgärder på klimathållningssystem"));
    // A type with sub-types repeats the measure's name under the type.
    EXPECT_EQ(lines[2], QStringLiteral("              : Sänkning av luftflöde till 0,3 l/sm2"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Luftflöde ändras till 0,30 l/s.m² ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Den ekonomiska livslängden på åtgärden är 30 År")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kostnaden för åtgärden = 100 kkr")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Åtgärden har ingen styrd plats")));
    // NicePrint leaves the same text in the measure that it returns, which works here because
    // Åtgärd hands out a reference to the measure in the analysis.
    EXPECT_EQ(a.Åtgärd(4).GlobalString, text);
    EXPECT_TRUE(text.endsWith(QChar(10)));
    // Measure 1 belongs to combination group 1.
    EXPECT_TRUE(NicePrint(a.Åtgärd(1), c)
                    .contains(QStringLiteral("Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp 1)")));
}

TEST_F(Described, PlacementDaysAndAPricePerSquareMetre)
{
    TotalAnalysÅtgärdClass& m = a.Åtgärd(2);
    m.Prioritet = 2;
    m.WeekEndAction = 1;
    // KostnadSort 3 makes kostnad a price per square metre, so the total needs the floor area from
    // the context: 250 × 600 = 150 000 kr, printed as 150,0 Kkr.
    m.KostnadSort = 3;
    m.kostnad = 250;
    const QStringList lines = Lines(NicePrint(m, c));
    EXPECT_TRUE(lines.contains(QStringLiteral("Åtgärden ska placeras Sist")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Åtgärden ska ska bara gälla på helger.")));
    // 250 kr/m² on 600 m² of floor.
    EXPECT_TRUE(lines.contains(QStringLiteral("Totalt 150,0 Kkr (600m²)")));
    // With five measures the places run up to 8; 9 is built but empty, 301 is beyond the list.
    m.Prioritet = 8;
    EXPECT_TRUE(Lines(NicePrint(m, c)).contains(QStringLiteral("Åtgärden ska placeras på plats 4 från slutet")));
    m.Prioritet = 9;
    EXPECT_TRUE(Lines(NicePrint(m, c)).contains(QStringLiteral("Åtgärden ska placeras ")));
    m.Prioritet = 301;
    EXPECT_THROW(NicePrint(m, c), SubscriptError);
}

TEST_F(Described, TheNoCombinationGroupListsItsMembers)
{
    for (const int i : {2, 5})
        a.Åtgärd(i).EjKombinationsIndex = 1;
    // Kind 2 selects the groups held in EjKombinationsIndex. Measure 1 is in combination group 1,
    // yet it isn't listed here, so equal numbers in the two kinds of group don't mix.
    EXPECT_EQ(GruppText(a.Åtgärd(2), 2, 1, QStringLiteral("I gruppen ingår åtgärderna ")),
              QStringLiteral("I gruppen ingår åtgärderna 2 och 5"));
    a.Åtgärd(3).EjKombinationsIndex = 1;
    EXPECT_TRUE(NicePrint(a.Åtgärd(5), c).contains(QStringLiteral("(se ejkombinationsgrupp 1 (2,3 och 5))")));
    a.Åtgärd(4).EjKombinationsIndex = 2;
    // The leading text "x" is dropped when the measure is alone in its group; the fixed sentence
    // replaces the whole result.
    EXPECT_EQ(GruppText(a.Åtgärd(4), 2, 2, QStringLiteral("x")), QStringLiteral("Endast denna åtgärd ingår i gruppen"));
    EXPECT_TRUE(NicePrint(a.Åtgärd(4), c).contains(QStringLiteral("(Endast denna åtgärd ingår i gruppen)")));
    EXPECT_TRUE(GruppText(a.Åtgärd(4), 2, 0, QStringLiteral("x")).isEmpty());
}

TEST_F(Described, ReadingTheOtherMeasuresAddsNone)
{
    TotalAnalysÅtgärdClass& m = a.Åtgärd(3);
    // Measure 40 doesn't exist in an analysis of five, so its name prints as empty parentheses.
    // The group index set next makes NicePrint look through the other measures as well.
    m.EfterAnnanÅtgärd = 40;
    m.EjKombinationsIndex = 1;
    const QString text = NicePrint(m, c);
    EXPECT_TRUE(text.contains(QStringLiteral("Åtgärden kan ej utföras om inte åtgärd 40() är utförd")));
    EXPECT_EQ(a.AntalÅtgärder, 5);
    // The slot is read straight from the container, to see that describing the measure left it
    // empty.
    EXPECT_EQ(a.Åtgärder.at(40), nullptr);
    m.EfterAnnanÅtgärd = 1;
    EXPECT_TRUE(NicePrint(m, c).contains(QStringLiteral("åtgärd 1(Tilläggsisolering fasader) är utförd")));
}

TEST_F(Described, RoomsZonesAndTheHorizonOfASolarMeasure)
{
    TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
    m.PartOfRoom = 1;
    m.RumVal(1) = 1;
    // A share of 1 prints the bare name and 0.5 adds (50%). Room 2 keeps no share and is left out,
    // and the separator remains after the last name.
    m.RumVal(3) = 0.5f;
    c.roomTypes = 3;
    c.roomTypeName = [](int i) { return QStringLiteral("Rum%1").arg(i); };
    m.PartOfBatch = 1;
    // The area zone comes first and the time zone second, so (2, 1) prints as Zon:2 Tid:1.
    m.ZonVal(2, 1) = 0.25f;
    c.areaZones = 2;
    c.timeZones = 1;
    QStringList lines = Lines(NicePrint(m, c));
    EXPECT_TRUE(lines.contains(QStringLiteral("Rum1, Rum3(50%), ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Zon:2 Tid:1(25%), ")));
    // Without the zone counts no zone list.
    c.areaZones = c.timeZones = 0;
    EXPECT_FALSE(NicePrint(m, c).contains(QStringLiteral("Zon:")));
    TotalAnalysÅtgärdClass& solar = a.Åtgärd(5);
    solar.typ = SolarCellType;
    solar.UnderTyp = 1;
    // With the value 2 the horizon line names the file in UseHorisontFile. The measure is given a
    // solar type first, since the horizon belongs to solar measures.
    solar.UseHorisont = 2;
    solar.UseHorisontFile = QStringLiteral("tak.hor");
    lines = Lines(NicePrint(solar, c));
    EXPECT_TRUE(lines.contains(QStringLiteral("Egen angiven horisontavskärmning (tak.hor)")));
}

TEST(MeasureDescription, WithoutAnAnalysisOnlyTheFirstLineIsKept)
{
    // This measure stands outside any analysis, so the number is set by hand and the name is the
    // default one. The context's callbacks are unset too; calling an empty std::function would
    // throw.
    TotalAnalysÅtgärdClass m = Measure(2, 1, {"0,5"});
    m.nr = 7;
    MeasureDescriptionContext c;
    c.locale = kSwedish;
    EXPECT_TRUE(NicePrint(m, c).isEmpty());
    EXPECT_EQ(m.GlobalString, QStringLiteral("Åtgärd nr 7 : Ny åtgärd\n"));
}

}  // namespace
}  // namespace descriptions_test
}  // namespace kr7
