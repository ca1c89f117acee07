/*
 * Runs the measure editor's window-free rules against the shipped Swedish language file and
 * compares the results with literal texts, positions and rows. Most cases store parameter texts in
 * a fresh measure, ask for its screen set-up or effect text, and check what a window would have to
 * show. The language texts are shared by the tests, while measures are local to each one because a
 * set-up can grow a measure's parameter list. Expected strings therefore depend on the language
 * file as well as on the code, so a change to either can fail a test here.
 */
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/measure_editor.h"

#include "core/ui/test_window_texts.h"
#include "economy/measure_costs.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using namespace measure_editor;

// The language file is loaded on the first call and kept in a static, so the returned reference
// stays valid for the tests that follow and the file is not read again for each one.
const Texts& Swedish()
{
    static testing::ShippedLanguage sv(QStringLiteral("Svenska.cod"));
    return sv.texts();
}

// A fixed locale with a decimal point keeps the expected number texts independent of the settings
// of the machine that runs the tests.
const QLocale C = QLocale::c();

TEST(MeasureEditorRules, NumReadsEitherDecimalSignAndWritesTheLocalesOwn)
{
    // The locale decides only how the number is written: "2,5" and "1.5" are both read, whichever
    // sign the locale uses, and come out as "2,5" and "1,5" in Swedish.
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    struct Case { const char* in; QLocale locale; const char* out; };
    const Case cases[] = {{"2,5", C, "2.5"}, {"2,5", swedish, "2,5"}, {"1.5", swedish, "1,5"}, {"12 kr", C, "12"},
                          {"12abc", C, "12"}, {"abc", C, "0"}, {"", C, "0"}, {"0.5", swedish, "0,5"}};
    for (const Case& c : cases)
        EXPECT_EQ(Num(QString::fromUtf8(c.in), c.locale), QString::fromUtf8(c.out)) << c.in;
}

TEST(MeasureEditorRules, AStoredListPositionRoundsHalvesToEvenAndOnlyEntriesCount)
{
    // The default for pointOnly lets the ordinary cases leave it out; only the unit-list cases at
    // the end of the table set it.
    struct Case { const char* stored; int count; std::optional<int> pos; bool pointOnly = false; };
    // Both 1.5 and 2.5 give 2, since halves go to the even neighbour. A list of 3 has positions 0
    // to 2, so 3 is refused, while -1 is accepted as "no entry". An empty text reads as 0 and so
    // selects the first entry. 1e30 fits a double but is no position, and 1e999 does not even fit
    // a double. With pointOnly "2,9" stops at the comma and gives 2, where reading the comma as a
    // decimal sign would have rounded it to 3.
    const Case cases[] = {{"2", 3, 2}, {"1.5", 3, 2}, {"2.5", 3, 2}, {"2,6", 4, 3}, {"0", 3, 0}, {"-1", 3, -1},
                          {"3", 3, std::nullopt}, {"7", 4, std::nullopt}, {"-2", 3, std::nullopt}, {"1e30", 3, std::nullopt},
                          {"1e999", 3, std::nullopt}, {"", 3, 0},
                          // The manual measure's unit lists read a comma as the end of the number.
                          {"1,5", 3, 1, true}, {"1.5", 3, 2, true}, {"2,9", 3, 2, true}, {"1e999", 3, std::nullopt, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ListPosition(QString::fromUtf8(c.stored), c.count, c.pointOnly), c.pos) << c.stored;
}

TEST(MeasureEditorRules, AWrongSubTypeNamesTypeAndSubType)
{
    TotalAnalysÅtgärdClass m;
    // Type 3 has a single sub-type, so 2 is the first number beyond its range; the failed set-up
    // must carry the message and no rows.
    const ScreenSetUp s = SetUpOf(3, 2, m, Swedish());
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.failure, QStringLiteral("Fel i initsiering av meny Typ =3 Undertyp =2"));
    EXPECT_TRUE(s.rows.empty());
    // Every type's range.
    const std::pair<int, int> ranges[] = {{2, 5}, {3, 1}, {4, 5}, {5, 5}, {6, 6}, {7, 4}, {8, 1}, {9, 4}, {10, 2},
                                          {11, 4}, {12, 4}, {13, 2}, {14, 2}, {15, 4}, {16, 4}, {17, 1}};
    // The pairs hold a type and its last sub-type. Testing the last one, the one after it and 0
    // pins both ends of the range, so adding a sub-type means changing its pair here.
    for (auto [type, last] : ranges) {
        TotalAnalysÅtgärdClass x;
        EXPECT_TRUE(SetUpOf(type, last, x, Swedish()).ok) << type;
        EXPECT_FALSE(SetUpOf(type, last + 1, x, Swedish()).ok) << type;
        EXPECT_FALSE(SetUpOf(type, 0, x, Swedish()).ok) << type;
    }
    // The manual type takes any sub-type; a type outside 1..17 none.
    EXPECT_TRUE(SetUpOf(1, 2, m, Swedish()).ok);
    EXPECT_FALSE(SetUpOf(18, 1, m, Swedish()).ok);
}

// The rows each type shows: row, parameter, caption and unit.
TEST(MeasureEditorRules, EachTypeShowsItsParametersInItsRows)
{
    // Value is the number of the parameter shown in the row, which is kept apart from the row
    // number so that a mix-up of the two is noticed.
    struct Row { int row; int value; const char* caption; const char* unit; };
    struct Case { int type, sub; std::vector<Row> rows; };
    const Case cases[] = {
        {2, 5, {{1, 1, "Ange mm mineralull(0.037) som adderas till fasaden", "[mm]"},
                {2, 2, "Minskning av luftläckage i byggnaden pga åtgärden", "[%]"}}},
        {3, 1, {{1, 1, "Solfaktor", "[-]"}, {2, 2, "Uvärde", "[W/m²·°C]"}, {3, 3, "Glasandel", "[%]"}}},
        {4, 2, {{1, 1, "Ange uvärde för material som adderas till tak", "[W/m²·°C]"}}},
        {5, 3, {{1, 1, "Ange nytt uvärde för bottenplatta", "[W/m²·°C]"}}},
        {8, 1, {{1, 1, "Ange fil till lagrat uppvärmningssystem", ""}, {3, 3, "enhet nr", ""}, {4, 4, "har en maxeffekt på", ""}}},
        {11, 2, {{1, 1, "Ange minskning av varmvattenförbrukning", "[kWh/år.m²]"}}},
        {11, 3, {{1, 1, "Ange ny varmvattenförbrukning", "[kWh/år.m²]"}}},
        {13, 2, {{1, 1, "Ange andel av varmvattenbehovbehovet so ska täckas av solfångare", "[%]"}}},
        {14, 1, {{1, 1, "Ange area för solceller", "[m²]"}}},
        {16, 3, {{1, 1, "Läckage vid liten tempdiff", "[oms/h]"}, {2, 2, "Läckage vid stor tempdiff", "[oms/h]"}}},
        {17, 1, {{1, 1, "Uvärde", "[W/m²·°C]"}}},
    };
    for (const Case& c : cases) {
        TotalAnalysÅtgärdClass m;
        const ScreenSetUp s = SetUpOf(c.type, c.sub, m, Swedish());
        ASSERT_TRUE(s.ok) << c.type;
        // Hidden rows are left out before comparing, because a set-up may also list rows only to
        // hide them. The table therefore describes what the user sees, not the whole vector.
        std::vector<ScreenRow> shown;
        for (const ScreenRow& r : s.rows)
            if (r.shown)
                shown.push_back(r);
        // This must stop the test on a mismatch: the loop below indexes the shown rows by the
        // expected count and would read past the end if there were fewer.
        ASSERT_EQ(shown.size(), c.rows.size()) << c.type;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(shown[i].row, c.rows[i].row) << c.type;
            EXPECT_EQ(shown[i].value, c.rows[i].value) << c.type;
            EXPECT_EQ(shown[i].caption, QString::fromUtf8(c.rows[i].caption)) << c.type;
            // A row that does not touch its unit is not compared, so the empty units given for
            // type 8 in the table are only fillers.
            if (shown[i].hasUnit) {
                EXPECT_EQ(shown[i].unit, QString::fromUtf8(c.rows[i].unit)) << c.type;
            }
        }
    }
    // A heating-system file is shown as typed, the other values as numbers.
    TotalAnalysÅtgärdClass m;
    // Indexes into the rows are positions in the vector from 0, not row numbers: the first entry
    // is the file box and the next one a numeric value.
    const ScreenSetUp heating = SetUpOf(8, 1, m, Swedish());
    EXPECT_TRUE(heating.rows[0].asTyped);
    EXPECT_FALSE(heating.rows[1].asTyped);
    // Its screen has no unit labels: no row names or shows one.
    for (const ScreenRow& r : heating.rows)
        EXPECT_FALSE(r.hasUnit) << r.row;
    // Its file is chosen with the button beside the box; no other screen touches a button of its own.
    EXPECT_TRUE(heating.fetchShown.value_or(false));
    EXPECT_FALSE(SetUpOf(6, 1, m, Swedish()).fetchShown.has_value()) << "the climate file row has its own rule";
}

TEST(MeasureEditorRules, TheOperationScreensFollowTheirCheckBoxes)
{
    TotalAnalysÅtgärdClass m;
    ScreenSetUp s = SetUpOf(7, 1, m, Swedish());
    // These optionals are read without asking whether they are set, which relies on this screen
    // filling them. On screens that have no such control they stay empty, meaning that the window
    // leaves it alone.
    EXPECT_EQ(*s.check, 0);
    EXPECT_EQ(*s.check2, 0);
    EXPECT_FALSE(*s.secondColumn);
    EXPECT_EQ(s.rows[0].caption, QStringLiteral("Dagtid sommar"));
    EXPECT_EQ(s.rows[3].caption, QStringLiteral("Nattid vinter"));
    EXPECT_EQ(m.DataAntal(), 10) << "reading the check states grows the list";
    // The winter column is filled while hidden, so it keeps its values.
    EXPECT_EQ(s.rows[4].value, 5);
    EXPECT_FALSE(s.rows[4].shown);
    // The same measure is now set up as another type. The parameters belong to the measure and not
    // to a type, so the stored 1 is still there and opens the second column.
    m.setData(10, QStringLiteral("1"));
    s = SetUpOf(15, 2, m, Swedish());
    EXPECT_TRUE(*s.secondColumn);
    EXPECT_EQ(s.rows[0].caption, QStringLiteral("Dagtid vardag"));
    EXPECT_EQ(*s.description, QStringLiteral("Ange ny personförbrukning"));
    EXPECT_EQ(s.rows[0].unit, QStringLiteral("[W/m²]")) << "the measure sets the loads, W per m² of floor";
    EXPECT_TRUE(s.rows[7].shown);

    // A fresh measure is needed, since the values stored above would otherwise carry over. On the
    // indoor screen it is parameter 7 that opens the second column.
    TotalAnalysÅtgärdClass indoor;
    s = SetUpOf(10, 2, indoor, Swedish());
    EXPECT_FALSE(*s.secondColumn);
    EXPECT_EQ(s.rows[0].caption, QStringLiteral("Max Inomhustemperatur"));
    // This row fills a value box other than its own, so the box number has to be given explicitly;
    // it stays hidden as long as the second column is closed.
    EXPECT_EQ(s.rows[1].box, 2);
    EXPECT_FALSE(s.rows[1].shown);
    indoor.setData(7, QStringLiteral("1"));
    EXPECT_TRUE(*SetUpOf(10, 1, indoor, Swedish()).secondColumn);
}

TEST(MeasureEditorRules, TheClimateScreenShowsAFileOrTheSfpKind)
{
    TotalAnalysÅtgärdClass m;
    // The kind is stored as text and goes through the same rounding as other list positions: "2,6"
    // is 2.6 and selects position 3.
    m.setData(4, QStringLiteral("2,6"));
    ScreenSetUp s = SetUpOf(6, 3, m, Swedish());
    EXPECT_FALSE(*s.fileRow);
    EXPECT_TRUE(*s.kindList);
    EXPECT_EQ(s.kindPosition, 3);
    // The same measure serves the three sub-types in turn, showing that the file row and the kind
    // list follow the sub-type and not the stored values.
    s = SetUpOf(6, 5, m, Swedish());
    EXPECT_FALSE(*s.kindList);
    EXPECT_EQ(s.rows[1].unit, QStringLiteral("[%]"));
    s = SetUpOf(6, 1, m, Swedish());
    EXPECT_TRUE(*s.fileRow);
    EXPECT_EQ(s.fileCaption, QStringLiteral("Ange fil till lagrat ventilationssystem"));
}

TEST(MeasureEditorRules, TheSolarCellBoxesShowTheStoredStateInItsCoding)
{
    TotalAnalysÅtgärdClass m;
    EXPECT_TRUE(*SetUpOf(14, 1, m, Swedish()).exportCheck) << "a stored 0 is export possible";
    // Both parameters get the same "1" on purpose: one box must become unticked and the other
    // ticked, which shows that they are coded in opposite ways.
    m.setData(2, QStringLiteral("1"));
    m.setData(3, QStringLiteral("1"));
    const ScreenSetUp s = SetUpOf(14, 1, m, Swedish());
    EXPECT_FALSE(*s.exportCheck);
    EXPECT_TRUE(*s.noNegativeCheck);
    EXPECT_TRUE(s.clearHelp);
    // An empty optional, as opposed to false, tells the window that this screen does not set the
    // box at all.
    EXPECT_FALSE(SetUpOf(13, 1, m, Swedish()).exportCheck.has_value());
}

// Builds a measure from the given texts and returns its effect. By default the measure covers all
// four facade parts and the whole building, so the expected values below are unmixed unless a case
// passes its own shares.
EffectTexts effect(int type, int sub, std::vector<const char*> values, const EffectBuilding& b,
                   std::array<double, 4> shares = {1, 1, 1, 1}, double share = 1, double door = 0, double area = 0)
{
    TotalAnalysÅtgärdClass m;
    // Parameters count from 1, hence the shift by one.
    for (size_t i = 0; i < values.size(); ++i)
        m.setData(static_cast<int>(i) + 1, QString::fromUtf8(values[i]));
    return EffectOf(type, sub, m, b, shares, share, door, area, Swedish(), C);
}

TEST(MeasureEditorRules, EffectTextsOfTheEnvelope)
{
    EffectBuilding b;
    b.wallU = b.roofU = b.baseU = 0.40f;
    b.windowU = 2.90f;
    struct Case { int type, sub; const char* value; const char* text; };
    // With an old value of 0.40, a factor of 0.5 gives 0.20. An added layer of U 0.2 is summed as
    // resistances: 1/(1/0.40 + 1/0.2) = 1/7.5 = 0.13, and an empty layer value gives 0.00. 100 mm
    // of wool at 0.037 is a layer of U 0.37, so 1/(2.5 + 2.70) = 0.19. A reduction of 25 % leaves
    // 0.30, and a new value of 0.25 simply replaces the old one.
    const Case cases[] = {
        {2, 1, "0,5", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.20 [W/m²·°C]"},
        {2, 2, "0.2", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.13 [W/m²·°C]"},
        {2, 2, "", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.00 [W/m²·°C]"},
        {2, 5, "100", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt(addera 0.370 blir 0.19 [W/m²·°C]"},
        {4, 4, "25", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.30 [W/m²·°C]"},
        {5, 3, "0.25", "Gammalt uvärde är 0.40 [W/m²·°C] Nytt uvärde blir 0.25 [W/m²·°C]"},
    };
    for (const Case& c : cases) {
        const EffectTexts e = effect(c.type, c.sub, {c.value}, b);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text)) << c.type << "/" << c.sub;
        // The facade screen has its own help line and a second line that must be emptied with it;
        // the roof and base screens use the common one.
        EXPECT_EQ(e.target, c.type == 2 ? EffectTexts::Target::Help1 : EffectTexts::Target::Help);
        EXPECT_EQ(e.clearHelp2, c.type == 2);
    }
    // For windows the new U-value is parameter 2; parameter 1 is the solar factor and must not be
    // taken for it.
    EXPECT_EQ(effect(3, 1, {"0.5", "1.1"}, b).text,
              QStringLiteral("Gammalt uvärde är 2.90 [W/m²·°C] Nytt uvärde blir 1.10 [W/m²·°C]"));
    // An old U-value of 0 gives no division by zero.
    EffectBuilding none;
    // The added layer's own 0.20 is shown. Plain floating-point arithmetic would take the old
    // resistance as infinite and show 0.00 instead.
    EXPECT_EQ(effect(4, 2, {"0.2"}, none).text,
              QStringLiteral("Gammalt uvärde är 0.00 [W/m²·°C] Nytt uvärde blir 0.20 [W/m²·°C]"));
    EXPECT_EQ(effect(7, 1, {"0.5"}, b).target, EffectTexts::Target::None);
}

TEST(MeasureEditorRules, EffectTextsOfLeakageDoorsAndSolarArea)
{
    EffectBuilding b;
    b.leak = 0.50f;
    b.leak2 = 0.90f;
    // The two leakage sentences are separated by a lone carriage return, which the comparison must
    // contain exactly.
    const QString cr(QChar(13));
    // Sub-type 1 multiplies both leakages: 0.50 × 0.8 = 0.40 and 0.90 × 0.8 = 0.72.
    EXPECT_EQ(effect(16, 1, {"0.8"}, b).text,
              QStringLiteral("Gammalt läckage är 0.50 [oms/tim] Nytt läckage blir 0.40 [oms/tim] ") + cr +
                  QStringLiteral("Gammalt läckage är vid stor tempdiff 0.90 [oms/tim] Nytt läckage blir här blir 0.72 [oms/tim] "));
    // Sub-type 2 subtracts instead: 0.50 − 0.1 = 0.40 and 0.90 − 0.1 = 0.80. Sub-type 4 takes a
    // percentage, so 20 % off 0.90 gives 0.72 again.
    EXPECT_TRUE(effect(16, 2, {"0.1"}, b).text.contains(QStringLiteral("blir 0.40 [oms/tim]")));
    EXPECT_TRUE(effect(16, 2, {"0.1"}, b).text.contains(QStringLiteral("här blir 0.80 [oms/tim]")));
    EXPECT_TRUE(effect(16, 4, {"20"}, b).text.contains(QStringLiteral("här blir 0.72 [oms/tim]")));

    b.doorU = {2.0f, 2.0f, 2.0f, 2.0f};
    // Each facade's door value is weighted by its share: the full share gives the new 1.20, a half
    // gives 0.5 × 1.2 + 0.5 × 2.0 = 1.60, and a share of 0 keeps the old 2.00.
    const EffectTexts doors = effect(17, 1, {"1.2"}, b, {1, 0.5, 0, 0}, 1, 1.2);
    EXPECT_EQ(doors.target, EffectTexts::Target::Doors);
    const std::array<QString, 4> expected{QStringLiteral("Uvärde=1.20"), QStringLiteral("Uvärde=1.60"),
                                          QStringLiteral("Uvärde=2.00"), QStringLiteral("Uvärde=2.00")};
    EXPECT_EQ(doors.doors, expected);

    // Stating the area directly needs no effect text, yet the result is one blank and not an empty
    // string. Sub-type 2 shows the treated area in whole square metres, so 41.6 becomes 42.
    EXPECT_EQ(effect(14, 1, {"10"}, b).text, QStringLiteral(" "));
    EXPECT_EQ(effect(14, 2, {"10"}, b, {1, 1, 1, 1}, 1, 0, 41.6).text, QStringLiteral("Ytan blir för denna byggnad 42 m²"));
}

TEST(MeasureEditorRules, CostUnitsAndFixedPlaces)
{
    EXPECT_EQ(InvestmentUnit(Swedish(), 4), QStringLiteral("kr/m² fasadarea"));
    EXPECT_EQ(MaintenanceUnit(Swedish(), 5), QStringLiteral("kr/år.m² BTA"));
    // From 10 on, the running-cost units are put together from an investment unit and a period: 10
    // is investment unit 4 per year and 23 is unit 10 per month.
    EXPECT_EQ(MaintenanceUnit(Swedish(), 10), QStringLiteral("kr/m² fasadarea per år"));
    EXPECT_EQ(MaintenanceUnit(Swedish(), 23), QStringLiteral("kr/m² solceller/solfångare per månad"));
    // The language texts say what the measure class says.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(InvestmentUnit(Swedish(), i), MeasureCosts::KostnadsLabelI(i)) << i;
    // The cost class holds its own copies of these labels, so a change to either side has to be
    // made in both.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(MaintenanceUnit(Swedish(), i), MeasureCosts::DriftKostnadsLabelI(i)) << i;
    // Three entries are fixed. Places 2 to n−1 from the start and the same from the end follow, so
    // 2 measures add none and 5 measures add 3 + 3, giving 9.
    EXPECT_EQ(FixedPlaces(Swedish(), 2).size(), 3);
    const QStringList five = FixedPlaces(Swedish(), 5);
    EXPECT_EQ(five.size(), 9);
    EXPECT_EQ(five[3], QStringLiteral("Plats 2 från början"));
    EXPECT_EQ(five.last(), QStringLiteral("Plats 4 från slutet"));
}

TEST(MeasureEditorRules, TheHeatingUnitDialogOffersBothKindsOfUnitFiles)
{
    const FileChoice heating = FileChoiceOf(Swedish(), MeasureFile::HeatingUnit, QStringLiteral("/p"));
    // Both patterns stand in one filter entry, so the user sees both kinds of unit files without
    // switching filter; only the first is proposed as the file name.
    EXPECT_EQ(heating.filter, QStringLiteral("uppvärmningsenhet (*.hsu *.huu);;Alla filer (*.*)"));
    EXPECT_EQ(heating.fileName, QStringLiteral("*.hsu"));
    EXPECT_EQ(heating.folder, QStringLiteral("/p"));
    EXPECT_EQ(heating.title, QStringLiteral("Välj uppvärmningssystem"));
    EXPECT_EQ(FileChoiceOf(Swedish(), MeasureFile::ClimateSystem, {}).filter,
              QStringLiteral("klimathållningssystem (*.krs);;Alla filer (*.*)"));
    const FileChoice horizon = FileChoiceOf(Swedish(), MeasureFile::Horizon, {});
    EXPECT_EQ(horizon.fileName, QStringLiteral("*.txt"));
    EXPECT_TRUE(horizon.filter.startsWith(QStringLiteral("horisontbeskrivningsfil (*.krh)")));
}

TEST(MeasureEditorRules, TheStandardCatalogueSpeaksTheWindowsLanguageAndOwnNamesStay)
{
    static testing::ShippedLanguage en(QStringLiteral("English.cod"));
    // An untouched analysis is the yardstick: a name in the other analysis is translated only
    // while it equals the one held here.
    const TotalAnalysClass standard;
    TotalAnalysClass a;
    // The Swedish texts are the catalogue's own names, entry for entry.
    for (int t = 1; t <= TypeCount; ++t)
        for (int s = 0; s <= a.ÅtgärdsSubTypAntal(t); ++s)
            EXPECT_EQ(CatalogueName(Swedish(), a, standard, t, s), a.ÅtgärdsSubTypNamn(t, s)) << t << "/" << s;
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g)
            EXPECT_EQ(GroupName(Swedish(), a.Gruppnamn(k, g), k, g), a.Gruppnamn(k, g)) << k << "/" << g;
    EXPECT_EQ(CatalogueName(en.texts(), a, standard, 17, 0), QStringLiteral("Doors"));
    EXPECT_EQ(CatalogueName(en.texts(), a, standard, 5, 2), QStringLiteral("Added layer with a U-value"));
    EXPECT_EQ(GroupName(en.texts(), a.Gruppnamn(3, 4), 3, 4), QStringLiteral("No-combination group no 4"));
    // The accessor returns a reference, so this renames the sub-type in one analysis only. As it
    // now differs from the standard, the English window must show it unchanged.
    a.ÅtgärdsSubTypNamn(17, 1) = QStringLiteral("Nya portar");
    EXPECT_EQ(CatalogueName(en.texts(), a, standard, 17, 1), QStringLiteral("Nya portar"));
    EXPECT_EQ(GroupName(en.texts(), QStringLiteral("Ventilation"), 1, 2), QStringLiteral("Ventilation"));
}

}  // namespace
}  // namespace kr7

// This test stands outside the namespace, which is why the class is written with its full name.
TEST(MeasureEditorRules, AZoneHeadNamesTheProjectFileWithoutItsFolderOrExtension)
{
    struct Case {
        const char* path;
        const char* shown;
    } cases[] = {
        {"C:\\proj\\Hus A.kr7", "Hus A"},
        {"/home/anna/proj/Hus B.kr7", "Hus B"},
        {"/home/anna/proj/HUS.KR7", "HUS"},
        {"plain.kr7", "plain"},
        {"/home/anna/proj/Hus.Kr7", "Hus.Kr7"},
        {"", ""},
    };
    // Both slash directions count as folder separators, whatever the platform. The extension is
    // removed when written as .kr7 or .KR7, while a mixed spelling such as .Kr7 stays in the name;
    // an empty path gives an empty name.
    for (const Case& c : cases)
        EXPECT_EQ(kr7::TotalAnalysÅtgärd::ShortName(QString::fromUtf8(c.path)), QString::fromUtf8(c.shown)) << c.path;
}
