#include "model/results/result_set_store.h"

#include "model/results/bar_chart_data.h"
#include "model/results/regulation_rule.h"

#include "core/base/errors.h"
#include "core/settings/program_settings.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_texts.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct StoreFixture : ::testing::Test {
    kr7::testing::MapTexts texts{{2872, QStringLiteral("Totalt")}, {1476, QStringLiteral("Fläktar")},
                                 {7016, QStringLiteral("Värme")}, {7018, QStringLiteral("Fjärrkyla")},
                                 {1497, QStringLiteral("Kylbehov")},       {1500, QStringLiteral("Värmebehov")},
                                 {7065, QStringLiteral("Kylmaskin luftkyla")}, {7066, QStringLiteral("Kylmaskin vattenkrets")}};
    ResultatClass result;
    Array<float, 2> keys{{0, 40}, {0, 5}};
    LatestResult latest{result, keys};
    ResultSetStore store;
    // The project's kept sets, as the project model holds them.
    struct Kept {
        QString name, fileName;
        Array<float, 1> values{{1, 12}};
    };
    Array<Kept, 1> kept{{1, 12}};

    StoreFixture()
    {
        // Each key-value cell (row, column) holds 100 * row + column, so every key shows where it came from.
        for (int r = 0; r <= 40; ++r)
            for (int c = 0; c <= 5; ++c)
                keys(r, c) = float(100 * r + c);
        result.FanPart()->setMaxeff(1, 11), result.FanPart()->setMaxeff(2, 12), result.FanPart()->setMaxeff(0, 10);
        result.FanPart()->setEne(1, 21), result.FanPart()->setEne(2, 22), result.FanPart()->setEne(0, 43);
        result.SolCellPart()->setEne(0, 7);
        store.bindKept({[this](int s) -> QString& { return kept(s).name; },
                        [this](int s) -> QString& { return kept(s).fileName; },
                        [this](int s, int k) -> float& { return kept(s).values(k); }});
    }
};

}  // namespace

TEST_F(StoreFixture, StoringTakesTheKeysAndDetailRowsOfTheLatestRun)
{
    store.StoreData(2, latest, texts);
    struct Case { int key; float value; };
    for (const Case& c : {Case{1, 102}, Case{2, 202}, Case{3, 302}, Case{4, 402}, Case{5, 502}, Case{6, 100},
                          Case{7, 104}, Case{8, 204}, Case{9, 304}, Case{10, 404}, Case{11, 504}, Case{12, 101},
                          Case{13, 602}, Case{14, 604}, Case{15, 1004}, Case{0, 0}, Case{16, 0}})
        EXPECT_EQ(store.GetStoredData(2, c.key), c.value) << "key " << c.key;
    // Detail row 9 is the fans: day, night, whole-day power, then the three energies.
    const float fans[] = {0, 11, 12, 10, 21, 22, 43};
    for (int kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(store.GetStoredDataMem(9, 2, kind), fans[kind]) << kind;
    EXPECT_EQ(store.GetStoredDataMem(40, 2, 6), 7.0f);
    EXPECT_EQ(store.StoredDataLabel(9), QStringLiteral("Fläktar"));
    EXPECT_EQ(store.StoredDataLabel(14), QStringLiteral("Totalt"));
    // Row 5 holds the water circuit's chiller electricity, row 6 the air cooling's, each under its name.
    result.CoolMachWaterEl()->setEne(0, 2536), result.CoolMachEl()->setEne(0, 6543);
    store.StoreData(2, latest, texts);
    EXPECT_EQ(store.StoredDataLabel(5), QStringLiteral("Kylmaskin vattenkrets"));
    EXPECT_EQ(store.GetStoredDataMem(5, 2, 6), 2536.0f);
    EXPECT_EQ(store.StoredDataLabel(6), QStringLiteral("Kylmaskin luftkyla"));
    EXPECT_EQ(store.GetStoredDataMem(6, 2, 6), 6543.0f);
    // The net needs carry their own names: row 16 the cooling need, row 17 the heating need.
    EXPECT_EQ(store.StoredDataLabel(16), QStringLiteral("Kylbehov"));
    EXPECT_EQ(store.StoredDataLabel(17), QStringLiteral("Värmebehov"));
    // Keys 1..12 of slots 1..12 are the project's kept values; the rest stays in the store.
    EXPECT_EQ(kept(2).values(7), 104.0f);
    EXPECT_EQ(store.StapelValue(2), 100.0f + 104 + 204 + 304 + 404 + 504 + 604);
    EXPECT_EQ(store.StapelValue(3), 0.0f);

    // A snapshot: the next run does not change it.
    keys(1, 4) = -1;
    EXPECT_EQ(store.GetStoredData(2, 7), 104.0f);
}

TEST_F(StoreFixture, NamesOfTheFirstTwelveSlotsAreTheProjectsAndEveryIndexIsChecked)
{
    store.SetStaplename(3, QStringLiteral("Simulering 3"));
    store.SetFilename(3, QStringLiteral("/p/a.kr7"));
    store.SetStaplename(20, QStringLiteral("Tjugo"));
    EXPECT_EQ(kept(3).name, QStringLiteral("Simulering 3"));
    EXPECT_EQ(kept(3).fileName, QStringLiteral("/p/a.kr7"));
    EXPECT_EQ(store.GetStaplename(20), QStringLiteral("Tjugo"));
    EXPECT_EQ(store.StoredDataId(3, 0), QString());

    EXPECT_THROW(store.GetStoredData(26, 1), SubscriptError);
    EXPECT_THROW(store.GetStoredData(1, 26), SubscriptError);
    EXPECT_THROW(store.GetStoredDataMem(51, 1, 1), SubscriptError);
    EXPECT_THROW(store.GetStoredDataMem(1, 1, 7), SubscriptError);
    EXPECT_THROW(store.StoredDataId(1, 4), SubscriptError);
    EXPECT_THROW(store.StoreData(26, latest, texts), SubscriptError);
    EXPECT_THROW(store.SetStaplename(-1, QString()), SubscriptError);
}

TEST_F(StoreFixture, MovingCopiesTheValuesButNotTheNames)
{
    store.SetStaplename(2, QStringLiteral("Två"));
    store.SetStaplename(3, QStringLiteral("Tre"));
    store.StoreData(2, latest, texts);
    store.MoveValues(2, 3);
    EXPECT_EQ(store.GetStoredData(3, 7), 104.0f);
    EXPECT_EQ(store.GetStoredData(3, 14), 604.0f);
    EXPECT_EQ(store.GetStoredDataMem(9, 3, 6), 43.0f);
    EXPECT_EQ(store.GetStoredData(2, 7), 104.0f);
    EXPECT_EQ(store.GetStaplename(3), QStringLiteral("Tre"));
}

TEST_F(StoreFixture, NewDataAndWaitingResultsGoToTheShownColumns)
{
    QTemporaryDir dir;
    ProgramSettings settings(kr7::testing::environmentIn(dir.path()));
    std::int16_t lastStaple = -1;

    // One column: stored at once into column 1, whatever the automatic column said.
    settings.StaplesPropNrOfCol = 1;
    settings.StaplesPropAutoStore = 0;
    settings.StaplesPropAutoStoreInCol = 4;
    EXPECT_TRUE(store.Staples_NewData(settings, latest, texts));
    EXPECT_EQ(settings.StaplesPropAutoStoreInCol, 1);
    EXPECT_EQ(store.GetStoredData(1, 7), 104.0f);

    // A result waiting with one column (a project opened) goes to slot 0, which no chart shows, and stays
    // waiting; the shown column 1 keeps its set.
    keys(1, 4) = 555;
    store.Witch_do = 1;
    EXPECT_EQ(store.select_staple(settings, lastStaple, false, latest, texts), ResultSetStore::Pending::Nothing);
    EXPECT_EQ(store.GetStoredData(1, 7), 104.0f);
    EXPECT_EQ(store.GetStoredData(0, 7), 555.0f);
    EXPECT_EQ(store.Witch_do, 1);

    // Several columns, automatic storing off: the result waits and the user is asked.
    settings.StaplesPropNrOfCol = 3;
    settings.StaplesPropAutoStore = 0;
    EXPECT_FALSE(store.Staples_NewData(settings, latest, texts));
    EXPECT_EQ(store.Witch_do, 1);
    EXPECT_EQ(store.select_staple(settings, lastStaple, true, latest, texts), ResultSetStore::Pending::Nothing);
    EXPECT_EQ(store.select_staple(settings, lastStaple, false, latest, texts), ResultSetStore::Pending::AskColumn);
    EXPECT_FALSE(store.storeChosen(0, lastStaple, latest, texts));
    EXPECT_EQ(store.Witch_do, 0);
    EXPECT_EQ(lastStaple, -1);
    store.Witch_do = 1;
    EXPECT_TRUE(store.storeChosen(3, lastStaple, latest, texts));
    EXPECT_EQ(store.GetStoredData(3, 7), 555.0f);
    EXPECT_EQ(lastStaple, 3);

    // Duration view after a pick: the same column without asking, and the result stays marked.
    store.Witch_do = 1;
    settings.Precentation_Mode_G = 3;
    keys(1, 4) = 666;
    EXPECT_EQ(store.select_staple(settings, lastStaple, false, latest, texts), ResultSetStore::Pending::Stored);
    EXPECT_EQ(store.GetStoredData(3, 7), 666.0f);
    EXPECT_EQ(store.Witch_do, 1);

    // Automatic storing into column 2; the energy-supply view stores nothing.
    settings.StaplesPropAutoStore = 1;
    settings.StaplesPropAutoStoreInCol = 2;
    EXPECT_TRUE(store.Staples_NewData(settings, latest, texts));
    EXPECT_EQ(store.GetStoredData(2, 7), 666.0f);
    settings.Precentation_Mode_G = 6;
    keys(1, 4) = 777;
    EXPECT_FALSE(store.Staples_NewData(settings, latest, texts));
    EXPECT_EQ(store.GetStoredData(2, 7), 666.0f);
}

TEST(RegulationRule, AValueEqualToItsRequirementMeetsItAndNoNumberNeverDoes)
{
    struct Case { float value, requirement; bool meets; };
    const Case cases[] = {{90.0f, 90.0f, true}, {0.0f, 0.0f, true},      {80.0f, 90.0f, true},
                          {-1.0f, 0.0f, true},  {0.4004f, 0.4f, false}, {90.01f, 90.0f, false},
                          {std::nanf(""), 90.0f, false}, {90.0f, std::nanf(""), false}};
    for (const Case& c : cases)
        EXPECT_EQ(MeetsRequirement(c.value, c.requirement), c.meets) << c.value << " against " << c.requirement;
}
