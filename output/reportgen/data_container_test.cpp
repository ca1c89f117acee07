#include "output/reportgen/data_container.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"
#include "model/results/fysikal.h"
#include "model/results/result_set_store.h"
#include "model/results/resultat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

class WordTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        switch (n) {
        case 369: return QStringLiteral("Light");
        case 370: return QStringLiteral("Medium");
        case 371: return QStringLiteral("Heavy");
        default: return QStringLiteral("#%1").arg(n);
        }
    }
};

// Each figure is its number, the comparisons 1000 + their number; the reference adds 0.5.
class FakeEconomy : public ReportEconomy {
public:
    explicit FakeEconomy(double offset) : offset_(offset) {}
    double figure(Figure which) const override { return static_cast<int>(which) + offset_; }
    double diff(Diff which, const ReportEconomy&) const override { return 1000 + static_cast<int>(which); }

private:
    double offset_;
};

struct ReportValues : ::testing::Test {
    ProjectModel project;
    ResultatClass result;
    ResultSetStore store;
    FakeEconomy current{0.0}, reference{0.5};
    testing::ScriptedPrompt prompt;
    WordTexts texts;
    DataContainer dc;

    void SetUp() override
    {
        ReportSources s;
        s.project = &project;
        s.YearResult = &result;
        s.CurrentEconomy = &current;
        s.ReferenceEconomy = &reference;
        s.res = &store;
        s.FreeText = [](int n) { return QStringLiteral("free %1").arg(n); };
        s.prompt = &prompt;
        s.texts = &texts;
        s.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
        dc.setSources(s);
    }
};

TEST(DataContainerCatalogue, EntriesTreeAndBounds)
{
    DataContainer dc;
    int defined = 0;
    for (int n = 0; n <= DataContainer::TotalNr; ++n)
        if (!dc.Name(n).isEmpty())
            ++defined;
    EXPECT_EQ(defined, 294);
    EXPECT_EQ(dc.Name(219), QStringLiteral("Heat"));
    EXPECT_EQ(dc.DefType(219, 1), 5);
    EXPECT_EQ(dc.DefType(219, 2), 7);
    EXPECT_EQ(dc.ActValue(219), 3);
    EXPECT_EQ(dc.SortTextIndexOut(219), 11);
    EXPECT_EQ(dc.Name(212), QStringLiteral("Name"));
    EXPECT_EQ(dc.DefType(212, 2), 12);
    EXPECT_EQ(dc.Name(332), QStringLiteral("Cool"));
    for (int n : {0, 21, 48, 53, 77, 99, 165, 200, 333, 1000, 1019, 1501, 2000}) {
        EXPECT_TRUE(dc.Name(n).isEmpty()) << n;
        EXPECT_EQ(dc.ActValue(n), 0) << n;
        EXPECT_EQ(dc.DefType(n, 1), 0) << n;
    }
    EXPECT_EQ(dc.Name(76), QStringLiteral("Light "));
    EXPECT_NE(dc.Name(76), dc.Name(1008));
    EXPECT_EQ(dc.Name(120), dc.Name(163));
    EXPECT_EQ(dc.SortTextIndexOut(109), 8);
    EXPECT_EQ(dc.SortTextIndexOut(132), 14);
    EXPECT_EQ(dc.Help(1500), QStringLiteral("free text"));
    EXPECT_EQ(dc.Help(50), QStringLiteral("   Kr_Floor(0)"));
    EXPECT_FALSE(dc.Help(8).isEmpty());
    // The facade and roof-window helps name the facade the value is asked for as the "spec." one and call a door a port.
    // Split as the program splits them; the texts compared are whole.
    const std::pair<int, const char*> helps[] = {
        {12, "This is a numerical variable that tell the area of spec. facade inkl. window area, it is set in the menu indata, konstruction, facades. The figures are set in m\u00B2"},
        {17, "This is a numerical variable that tell the u-value of the window for spec. facade, it is set in the menu indata, konstruction, window. The figures are set in W/\u00B0C,m\u00B2"},
        {18, "This is a numerical variable that tell the glass area of the sp" "ec. window on facade construction, it is set in the menu indata, konstruction, window. The figures are set in %"},
        {20, "This is a numerical variable that tell the U-value of the sp" "ec. port on facade, it is set in the menu indata, konstruction, port. The figures are set in W/\u00B0C,m\u00B2"},
        {63, "This is a numerical variable that tell the window area of the sp" "ec. facade, it is set in the menu indata, konstruction, roof. The figures are set in m\u00B2"},
        {66, "This is a numerical variable that tell the u-value of the window for spec. facade, it is set in the menu indata, konstruction, roof. The figures are set in W/\u00B0C,m\u00B2"}};
    for (const auto& [nr, help] : helps)
        EXPECT_EQ(dc.Help(nr), QString::fromUtf8(help)) << nr;
    for (int nr = 12; nr <= 66; ++nr)
        EXPECT_FALSE(dc.Help(nr).contains(QStringLiteral("chosen")) || dc.Help(nr).contains(QStringLiteral("door"))) << nr;
    for (const int nr : {12, 13, 14, 15, 16, 17, 18, 19, 20, 63, 64, 65, 66})
        EXPECT_TRUE(dc.Help(nr).contains(QStringLiteral(" spec. "))) << nr;

    EXPECT_EQ(dc.DefType1Name(1), QStringLiteral("Indata"));
    EXPECT_EQ(dc.ActType1Nr, 1);
    EXPECT_EQ(dc.DefType2Nr(), 5);
    for (int j = 1; j <= 5; ++j)
        dc.DefType2Name(j);
    EXPECT_EQ(dc.ActType2Nr, 5);
    EXPECT_EQ(dc.DefType3Nr(), 0);
    for (int i : {2, 3, 4}) {
        dc.DefType1Name(i);
        EXPECT_EQ(dc.DefType2Nr(), 0);
    }

    EXPECT_THROW(dc.Name(2001), SubscriptError);
    EXPECT_THROW(dc.Name(-1), SubscriptError);
    EXPECT_THROW(dc.DefType1Name(7), SubscriptError);
    DataContainer fresh;
    EXPECT_THROW(fresh.DefType2Nr(), SubscriptError);  // no current category yet
    dc.setDefType(12, 4, 3);
    EXPECT_EQ(dc.DefType(12, 4), 3);
}

TEST_F(ReportValues, DecimalsAreCutAndWholeNumbersRounded)
{
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {{2.999f, 2, "2,99 m\u00B2"}, {-1.231f, 2, "-1,24 m\u00B2"}, {2.7f, 0, "3 m\u00B2"},
                          {0.29f, 2, "0,29 m\u00B2"}, {1.5f, 6, "1,500000 m\u00B2"}};
    for (const Case& c : cases) {
        project.building.Kr_Floor(0) = c.value;
        EXPECT_EQ(dc.FormatedValue(50, 0, 0, 0, 0, c.decimals, 1), QString::fromUtf8(c.text)) << c.value;
    }
    project.building.Kr_Floor(0) = 2.5f;
    EXPECT_EQ(dc.FormatedValue(50, 0, 0, 0, 0, 0, 0), QStringLiteral("3"));
}

TEST_F(ReportValues, ResultEnergyOfTheWholeBuildingInThousands)
{
    project.building.Kr_Totalyta = 1000.0f;
    result.TotalHeat()->setEne(1, 40.0);
    result.TotalHeat()->setEne(2, 25.6);
    // (40 + 25.6) * 1000 / 1000 = 65.6, rounded at 0 decimals.
    const QString expected = QStringLiteral("66 kWh/Year");
    EXPECT_EQ(dc.FormatedValue(1004, 3, 1, 1, 1, 0, 1), expected);
    const QString name = DataContainer::VariableName(1004, 3, 1, 1, 1, 0, 1);
    EXPECT_EQ(name, QStringLiteral("KR7\u00A4\u00A41004311101"));
    EXPECT_EQ(dc.VariableValue(name), expected);
    EXPECT_EQ(dc.FormatedValueStatus(1004, QStringLiteral("311101")), expected);
    // Day, night, the larger and per m2.
    EXPECT_EQ(dc.FormatedValue(1004, 0, 0, 1, 0, 1, 0), QStringLiteral("40,0"));
    EXPECT_EQ(dc.FormatedValue(1004, 2, 0, 1, 0, 1, 0), QStringLiteral("40,0"));
    EXPECT_EQ(dc.FormatedValue(1004, 4, 0, 1, 0, 1, 0), QStringLiteral("0,0"));
    // The empty status code: night part, whole building, energy, one decimal, unit.
    EXPECT_EQ(dc.FormatedValueStatus(1004, QString()), QStringLiteral("25600,0 Wh/Year"));
    EXPECT_EQ(dc.FSort(1004, 0, 0, 1, 1, 0, 1), QStringLiteral("kWh/m\u00B2,Year"));
    EXPECT_EQ(dc.FSort(1004, 0, 1, 0, 2, 0, 1), QStringLiteral("MW"));
    EXPECT_EQ(dc.FSort(1004, 0, 1, 0, 5, 0, 1), QString());
    EXPECT_EQ(dc.Values(1004, 3, 1, 1, 5, 2), QStringLiteral("0,00"));
}

// The figures of a report by hand at two floor areas: results and flows are held per m² of floor, so the
// per-m² figure is the same at both areas and the building's figure grows with the area; facade figures
// do not depend on the floor.
TEST_F(ReportValues, FiguresAtTwoFloorAreasAgreeWithTheHandCalculation)
{
    result.TotalHeat()->setEne(1, 40.0);   // Wh/m² of floor, day part
    result.TotalHeat()->setEne(2, 25.6);   // Wh/m² of floor, night part
    result.TotalHeat()->setEff(1, 12.0);   // W/m² of floor, day part
    result.TotalHeat()->setEff(2, 8.0);    // W/m² of floor, night part
    project.hvac.Kr_SupplyAirFlow_Dim(1) = 1.5f;  // l/s per m² of floor
    for (int d = 0; d <= 3; ++d) {
        project.building.Kr_Wall(d, 0) = 100.0f * (d + 1);  // m² of facade
        project.building.Kr_Wall(d, 2) = 0.25f;              // W/°C,m²
    }
    struct Case {
        int entry, timepart, perSqM, pe, sortIndex;
        const char* unit;
        double (*hand)(double area);
    };
    const Case cases[] = {
        {1004, 3, 0, 1, 0, "Wh/m\u00B2,Year", [](double) { return 40.0 + 25.6; }},
        {1004, 3, 1, 1, 1, "kWh/Year", [](double a) { return (40.0 + 25.6) * a / 1000.0; }},
        {1004, 2, 0, 0, 0, "W/m\u00B2", [](double) { return 12.0; }},
        {1004, 2, 1, 0, 1, "kW", [](double a) { return 12.0 * a / 1000.0; }},
        {22, 0, 1, 2, 0, "l/s", [](double a) { return 1.5 * a; }},
        {22, 0, 0, 2, 0, "l/s,m\u00B2", [](double) { return 1.5; }},
        {12, 4, 1, 0, 0, "m\u00B2", [](double) { return 100.0 + 200.0 + 300.0 + 400.0; }},
        {12, 5, 1, 0, 0, "m\u00B2", [](double) { return 1000.0 / 4; }},
        {14, 0, 1, 0, 0, "W/\u00B0C,m\u00B2", [](double) { return 0.25; }},
    };
    for (float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        for (const Case& c : cases) {
            const QString text = dc.FormatedValue(c.entry, c.timepart, c.perSqM, c.pe, c.sortIndex, 4, 1);
            const QString unit = QString::fromUtf8(c.unit);
            ASSERT_TRUE(text.endsWith(QLatin1Char(' ') + unit)) << c.entry << " " << text.toStdString();
            // The container writes in its own locale, the Swedish one of the fixture.
            const double shown = kr7::testing::ShownNumber(text.section(QLatin1Char(' '), 0, 0), QLocale(QLocale::Swedish, QLocale::Sweden));
            EXPECT_NEAR(shown / c.hand(area), 1.0, 1e-3) << c.entry << " at " << area << " m2: " << text.toStdString();
        }
    }
}

TEST_F(ReportValues, FacadeValuesAndTheirWords)
{
    for (int d = 0; d <= 3; ++d) {
        project.building.Kr_Wall(d, 0) = 10.0f * (d + 1);
        project.building.Kr_Wall(d, 2) = 0.25f + d;
    }
    EXPECT_EQ(dc.FormatedValue(12, 5, 1, 0, 0, 1, 0), QStringLiteral("25,0"));
    EXPECT_EQ(dc.FormatedValue(12, 4, 1, 0, 0, 0, 0), QStringLiteral("100"));
    // The wall U-value of the facade asked for, the sum or the average, always with two decimals.
    const std::pair<int, const char*> uvalues[] = {{0, "0,25"}, {1, "1,25"}, {2, "2,25"}, {3, "3,25"}, {4, "7,00"}, {5, "1,75"}, {6, ""}, {-1, ""}};
    for (const auto& [tp, shown] : uvalues)
        EXPECT_EQ(dc.FormatedValue(14, tp, 1, 0, 3, 4, 0), QString::fromLatin1(shown)) << tp;
    // Heaviness from the value itself, whatever the decimals; a small value is a heavy construction, as
    // the construction windows read it.
    const std::pair<float, const char*> heavy[] = {{0.05f, "Light"}, {0.0351f, "Light"}, {0.02f, "Medium"},
                                                   {0.0137f, "Heavy"}, {0.0075f, "Heavy"}};
    for (const auto& [v, word] : heavy) {
        project.building.Kr_Wall(0, 1) = v;
        EXPECT_EQ(dc.FormatedValue(13, 0, 1, 0, 0, 1, 1), QString::fromLatin1(word)) << v;
    }
    EXPECT_EQ(dc.Statusdescription(12, QStringLiteral("511101")), QStringLiteral(" Average"));
    EXPECT_EQ(dc.Statusdescription(1004, QStringLiteral("011101")), QStringLiteral(" Daytime building Energy"));
    EXPECT_EQ(dc.Statusdescription(50, QStringLiteral("311101")), QString());
}

TEST_F(ReportValues, ChoicesTextsAndSeasons)
{
    project.hvac.Bl_AC(1) = -1;
    EXPECT_EQ(dc.Values(39, 0, 0, 0, 0, 1), QStringLiteral("-1,0"));
    EXPECT_EQ(dc.FormatedValue(39, 0, 0, 0, 0, 1, 1), QStringLiteral("True"));
    project.hvac.Bl_AC(1) = 0;
    EXPECT_EQ(dc.FormatedValue(39, 0, 0, 0, 0, 1, 1), QStringLiteral("False"));

    project.hvac.Bl_DetaljFan(1).Text = QStringLiteral("fan 3");
    EXPECT_EQ(dc.FormatedValue(47, 0, 0, 0, 3, 4, 1), QStringLiteral("fan 3 "));
    project.bs.Bs_beskriv(4) = QStringLiteral("Anna");
    EXPECT_EQ(dc.FormatedValue(5, 0, 0, 0, 0, 0, 1), QStringLiteral("Anna "));
    EXPECT_EQ(dc.FormatedValue(1503, 0, 0, 0, 0, 0, 0), QStringLiteral("free 3"));

    // Minimum flow reads its own figure, not the day-time hygiene flow.
    project.hvac.Kr_HygienFlow(1, 1) = 2.0f;
    project.hvac.Kr_MinFlow(1, 0) = 0.5f;
    EXPECT_EQ(dc.Values(25, 0, 0, 2, 0, 1), QStringLiteral("0,5"));
    EXPECT_EQ(dc.Values(23, 0, 0, 2, 0, 1), QStringLiteral("2,0"));

    // Summer and winter lighting are the seasons of the result set, not the whole year.
    result.user(1, 0)->setEne(1, 30.0);
    result.user(1, 1)->setEne(1, 10.0);
    result.user(1, 2)->setEne(1, 20.0);
    EXPECT_EQ(dc.Values(76, 0, 0, 1, 0, 0), QStringLiteral("30"));
    EXPECT_EQ(dc.Values(74, 0, 0, 1, 0, 0), QStringLiteral("10"));
    EXPECT_EQ(dc.Values(75, 0, 0, 1, 0, 0), QStringLiteral("20"));

    // An entry without a source: the message, and an empty text for an uncatalogued number.
    EXPECT_EQ(dc.Values(0, 0, 0, 1, 0, 1), QString());
    EXPECT_TRUE(prompt.showed(QStringLiteral("Data nr 0 is not yet set!")));
    EXPECT_THROW(dc.Values(2001, 0, 0, 1, 0, 1), SubscriptError);
}

TEST_F(ReportValues, EconomyAndReferenceValues)
{
    using F = ReportEconomy::Figure;
    EXPECT_EQ(dc.Values(100, 1, 0, 1, 0, 1), QStringLiteral("%1,0").arg(int(F::HeatPrice)));
    EXPECT_EQ(dc.Values(125, 1, 0, 1, 0, 1), QStringLiteral("%1,5").arg(int(F::HeatAlteration)));
    EXPECT_EQ(dc.Values(127, 1, 0, 1, 0, 1), QStringLiteral("%1,5").arg(int(F::ElectricalAlteration)));
    EXPECT_EQ(dc.Values(118, 1, 1, 1, 0, 0), QStringLiteral("1000"));
    EXPECT_FALSE(dc.RefOf(99).has_value());
    EXPECT_FALSE(dc.RefOf(166).has_value());
    EXPECT_FLOAT_EQ(*dc.RefOf(100), int(F::HeatPrice) + 0.5f);
    EXPECT_FLOAT_EQ(*dc.RefOf(101), int(F::HeatCost) + 0.5f);
    EXPECT_FLOAT_EQ(*dc.RefOf(118), 1000.0f);
}

// The economy's energy differences are MWh of the building (the fake gives 1000 + the comparison's
// number); the report shows them in the unit its choices name.
TEST_F(ReportValues, EconomyEnergyDifferencesInTheUnitTheyName)
{
    using D = ReportEconomy::Diff;
    const double heat = 1000 + int(D::DiffHeatEnergy), el = 1000 + int(D::DiffElectricalEnergy),
                 cool = 1000 + int(D::DiffCoolingEnergy);
    struct Case {
        int entry;
        double mwh;
    };
    for (float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        for (const Case& c : {Case{141, heat}, Case{146, el}, Case{151, cool}}) {
            // kWh per m² of floor: MWh * 1000 / area.
            const double perM2 = std::floor(c.mwh * 1000.0 / area * 100.0) / 100.0;
            EXPECT_EQ(dc.FormatedValue(c.entry, 0, 0, 1, 1, 2, 1),
                      QString::number(perM2, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" kWh/m\u00B2,Year"))
                << c.entry << " " << area;
            // MWh of the whole building, whatever the area.
            EXPECT_EQ(dc.FormatedValue(c.entry, 0, 1, 1, 2, 1, 1),
                      QString::number(c.mwh, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" MWh/Year"));
            EXPECT_FLOAT_EQ(*dc.RefOf(c.entry), float(c.mwh));
        }
    }
}

// The economy's costs are the building's kronor a year: for the whole building as they are, per m² of
// floor shared over the floor area, at either area.
TEST_F(ReportValues, CostsPerSquareMetreOfFloorAreTheBuildingsCostOverItsArea)
{
    using F = ReportEconomy::Figure;
    using D = ReportEconomy::Diff;
    struct Case {
        int entry;
        double building;  // kr a year, what the fake economy gives
    };
    const Case cases[] = {{102, int(F::HeatCost)}, {114, int(F::OpCost)}, {124, int(F::HeatCost) + 0.5},
                          {144, 1000 + int(D::DiffHeatCost)}, {156, 1000 + int(D::DiffMantinence)}};
    for (float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        for (const Case& c : cases) {
            const QString whole = dc.FormatedValue(c.entry, 0, 1, 1, 0, 4, 1);
            EXPECT_EQ(whole, QString::number(c.building, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" kr"))
                << c.entry;
            const QString perM2 = dc.FormatedValue(c.entry, 0, 0, 1, 0, 6, 1);
            ASSERT_TRUE(perM2.endsWith(QStringLiteral(" kr/m\u00B2"))) << perM2.toStdString();
            const double shown = kr7::testing::ShownNumber(perM2.section(QLatin1Char(' '), 0, 0), QLocale(QLocale::Swedish, QLocale::Sweden));
            // Cut to six decimals.
            EXPECT_NEAR(shown, c.building / area, 1e-6) << c.entry << " at " << area;
        }
    }
    // No floor: no figure per m².
    project.building.Kr_Totalyta = 0.0f;
    EXPECT_EQ(dc.Values(102, 0, 0, 1, 0, 1), QStringLiteral("0,0"));
}

// The difference in other maintenance is kronor a year: printed as a cost, never under an energy unit,
// while the catalogue keeps the unit code it lists.
TEST_F(ReportValues, MaintenanceDifferenceIsPrintedAsACost)
{
    EXPECT_EQ(dc.SortTextIndexOut(156), 11);
    for (int pe : {0, 1})
        for (int sort : {0, 1}) {
            const QString shown = dc.FormatedValue(156, 0, 1, pe, sort, 0, 1);
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" kr"))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QLatin1Char('W'))) << shown.toStdString();
            EXPECT_EQ(dc.FSort(156, 0, 1, pe, sort, 0, 1), dc.FSort(159, 0, 1, pe, sort, 0, 1));
        }
    EXPECT_EQ(dc.FSort(156, 0, 0, 1, 0, 0, 1), dc.FSort(159, 0, 0, 1, 0, 0, 1));
    // The energy differences keep their energy unit.
    EXPECT_EQ(dc.FSort(141, 0, 1, 1, 1, 0, 1), QStringLiteral("kWh/Year"));
}

TEST_F(ReportValues, StoredBars)
{
    store.SetStoredData(3, 2, 50.0f);
    store.SetStoredData(3, 8, 400.0f);
    store.SetStoredData(3, 6, 1.0f);
    const int destrCool = 200 + 12 * 2 + 3, chiller = 200 + 12 * 3 + 3;
    EXPECT_EQ(dc.Values(destrCool, 0, 0, 0, 0, 0), QStringLiteral("50"));
    EXPECT_EQ(dc.Values(destrCool, 0, 0, 1, 0, 0), QStringLiteral("400"));
    EXPECT_EQ(dc.Values(chiller, 0, 0, 1, 0, 0), QStringLiteral("0"));
    store.SetStoredData(3, 6, 4.0f);
    EXPECT_EQ(dc.Values(chiller, 0, 0, 1, 0, 0), QStringLiteral("100"));
    EXPECT_EQ(dc.Values(destrCool, 0, 0, 1, 0, 0), QStringLiteral("0"));
}

TEST_F(ReportValues, DumpListsEveryCategoryAndKeepsChoices)
{
    const QStringList lines = dc.AllVariableLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Indata"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Functions")));
    const auto lineOf = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    // The facade lines leave time part 6 and whole building to the design lines after them.
    EXPECT_FALSE(lineOf(QStringLiteral("KR7\u00A4\u00A4005061")).isEmpty());
    // Results and economy have no groups, so they give their name lines and no entry.
    EXPECT_TRUE(lineOf(QStringLiteral("KR7\u00A4\u00A41004")).isEmpty());
    EXPECT_TRUE(lineOf(QStringLiteral("KR7\u00A4\u00A40100")).isEmpty());
    const qsizetype results = lines.indexOf(QStringLiteral("Results"));
    ASSERT_GT(results, 0);
    EXPECT_EQ(lines.mid(results, 3), (QStringList{QStringLiteral("Results"), QStringLiteral("Economy"), QStringLiteral("Functions")}));
    // A day-and-night entry gives four blocks (energy /m2, energy building, power /m2, power building),
    // each with the four day parts in order.
    {
        QStringList heat;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("KR7\u00A4\u00A40074")))
                heat << l.section(QLatin1Char('\t'), -1);
        ASSERT_EQ(heat.size(), 16);
        const char* blocks[] = {" energy value(/m2) = ", " energy value(tot) = ", " power value(/m2) = ",
                                " power value(tot) = "};
        const char* parts[] = {"Day", "Night", "Max", "Total"};
        for (int b = 0; b < 4; ++b)
            for (int t = 0; t < 4; ++t)
                EXPECT_TRUE(heat[4 * b + t].startsWith(QString::fromLatin1(parts[t]) + QString::fromLatin1(blocks[b])))
                    << heat[4 * b + t].toStdString();
    }
    EXPECT_EQ(DataContainer::TimepartString(4, 3), QStringLiteral("Error in DC.TimepartString Tp=4TypeOfVar=3"));
    EXPECT_EQ(DataContainer::TimepartString(1, 7), QStringLiteral("usign"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("av.txt"));
    ASSERT_TRUE(dc.PrinttofileAllVariables(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Indata\r\n"));
}

}  // namespace
}  // namespace kr7
