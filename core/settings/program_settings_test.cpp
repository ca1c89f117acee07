/*
 * Checks the settings object's defaults, table bounds, text exchange, locale values and graph size
 * presets. Apart from the static name check, the tests build ProgramSettings on an environment
 * that points into a temporary folder, with a fixed date and a chosen locale. The constructor
 * already reads the folder and the locale and fills in the defaults, so a test that needs another
 * locale or extra folders prepares them before it creates the object. The environment is declared
 * before the settings, because the settings keep a reference to it.
 */
#include "core/settings/program_settings.h"

#include "core/base/errors.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// Every folder, the registry copy included, lies inside the one given, so a test neither reads nor
// changes the user's own settings. Swedish is the base locale, which is why the expected texts and
// the decimal comma below are Swedish.
SettingsEnvironment testEnvironment(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.programFile = QDir(folder).filePath(QStringLiteral("kr7"));
    env.currentFolder = folder;
    env.tempFolder = folder;
    env.userProfile = folder;
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
    // A fixed day keeps date-dependent values the same on every run.
    env.today = [] { return QDate(2016, 5, 9); };
    return env;
}

// The order of the members matters: env is initialised from dir.path(), so dir must be declared
// first. The folder is removed when the fixture is destroyed, after the settings local to the test
// body are gone.
struct Fixture : ::testing::Test {
    QTemporaryDir dir;
    SettingsEnvironment env = testEnvironment(dir.path());
};

using SettingsObject = Fixture;

}  // namespace

TEST_F(SettingsObject, DefaultsOfANewSettingsSet)
{
    ProgramSettings s(env);
    // NewSets writes last: the second power-unit assignment and the per-m² flag win.
    EXPECT_EQ(s.StaplesPropPSort, 0);
    EXPECT_EQ(s.StaplesPropESort, 1);
    EXPECT_EQ(s.ResPer_m2, -1);
    EXPECT_EQ(s.ProgramVersion, 200701);
    EXPECT_EQ(s.Grunden_Width, 10000);
    EXPECT_EQ(s.AutoCalc, -1);
    EXPECT_TRUE(s.HourScale);
    // Compared with the locale's currency and not with a fixed text, since the default cost unit
    // follows the locale.
    EXPECT_EQ(s.EnergyCostSort, s.SCURRENCY);
    EXPECT_EQ(s.ClimatInputMode, DynamicValue(std::int16_t{0}));
    EXPECT_EQ(s.CheckVersionStatus, 1);
    EXPECT_EQ(s.DontUseReg, 1);
    // Slots 20 and 21 are the two sides of the edge where the default changes from 100 to 0; the
    // pairs 7 and 8, and 16 and 17, below do the same for their tables.
    EXPECT_EQ(s.Count_Form_Max(20), 100);
    EXPECT_EQ(s.Count_Form_Max(21), 0);
    EXPECT_EQ(s.DiagOption_m2(0), -1);
    EXPECT_EQ(s.DiagOption_m2(7), -1);
    EXPECT_EQ(s.DiagOption_m2(8), 0);
    EXPECT_EQ(s.StdPr2a(16), 1);
    EXPECT_EQ(s.StdPr2a(17), 0);
    EXPECT_EQ(s.StdPr1(0), 0);
    EXPECT_FLOAT_EQ(s.LimitValue(1, 1), 28.0f);
    EXPECT_FLOAT_EQ(s.LimitValue(5, 2), 96.0f);
    EXPECT_EQ(s.LagerMaterial(-1)->Exist, true);
    EXPECT_FLOAT_EQ(s.LagerMaterial(-1)->Tjocklek, 0.04f);
    EXPECT_FLOAT_EQ(s.LagerMaterial(12)->Tjocklek, 0.13f);
    EXPECT_FALSE(s.LagerMaterial(5)->Exist);
    // Compares pointers: the two layer tables must own separate objects, or editing a layer
    // through one would change the other.
    EXPECT_NE(s.LagerMaterial(3), s.LagerMaterial_T(3));
}

TEST_F(SettingsObject, StandardFavouritesAndTheirCopies)
{
    ProgramSettings s(env);
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_Ant(), 7);
    // Index 7 is the first past the seven standard entries. This getter answers with a text where
    // the array-backed tables raise SubscriptError.
    EXPECT_EQ(s.TotalAnalys_StdFav_Name(7), QStringLiteral("Unset"));
    EXPECT_EQ(s.TotalAnalys_StdFav_File(-1), QStringLiteral("Unset"));
    EXPECT_EQ(s.TotalAnalys_StdFav_Name(1), QStringLiteral("Standardanalys äldre bostäder"));
    EXPECT_EQ(s.TotalAnalys_StdFav_File(6), QStringLiteral("¤Värmepumpar"));
    EXPECT_EQ(s.TotalAnalys_Fav_Ant, 7);
    EXPECT_EQ(s.TotalAnalys_Fav_Name(6), QStringLiteral("5 Bergvärmepumpar"));
    EXPECT_EQ(s.TotalAnalys_Fav_File(0), QStringLiteral("¤SBN"));
    // The user's own list has slots 0 to 255, so slot 7 is valid and simply empty, not "Unset".
    EXPECT_TRUE(s.TotalAnalys_Fav_Name(7).isEmpty());
}

TEST_F(SettingsObject, LimitValuesAndLineColoursOutsideTheirRangesReadZeroAndIgnoreWrites)
{
    ProgramSettings s(env);
    // One step outside each edge: i below and above 1..5, then k above and below 1..2.
    for (auto [i, k] : {std::pair{0, 1}, {6, 1}, {1, 3}, {1, 0}}) {
        EXPECT_EQ(s.LimitValue(i, k), 0.0f) << i << "," << k;
        s.setLimitValue(i, k, 99.0f);
        EXPECT_EQ(s.LimitValue(i, k), 0.0f) << i << "," << k;
    }
    // The table holds white at (3, 0), but the property only opens (1..5, 1..2).
    EXPECT_EQ(s.lineColorEntry(3, 0), 16777215);
    EXPECT_EQ(s.LineColor(3, 0), 0);
    // Colours are blue*65536 + green*256 + red, so 16711680 is 255*65536, pure blue, and 65280 is
    // 255*256, pure green.
    EXPECT_EQ(s.LineColor(3, 1), 16711680);
    EXPECT_EQ(s.LineColor(2, 2), 65280);
    EXPECT_EQ(s.LineColor(1, 1), 0);
    s.setLineColor(3, 0, 5);
    // Read from the whole table, because LineColor(3, 0) gives 0 whether or not the write was
    // dropped.
    EXPECT_EQ(s.lineColorEntry(3, 0), 16777215);
}

TEST_F(SettingsObject, TablesRaiseTheSubscriptErrorOutsideTheirBounds)
{
    ProgramSettings s(env);
    EXPECT_THROW(s.StdPr1(41), SubscriptError);
    EXPECT_THROW(s.setStdPr3(-1, 1), SubscriptError);
    EXPECT_THROW(s.Flowsort(6), SubscriptError);
    EXPECT_THROW(s.Partdesk(6), SubscriptError);
    EXPECT_THROW(s.StaplesprintX(3), SubscriptError);
    EXPECT_THROW(s.Count_Form_Max(256), SubscriptError);
    EXPECT_THROW(s.TUvalBase(13), SubscriptError);
    EXPECT_THROW(s.LagerMaterial(-2), SubscriptError);
    EXPECT_THROW(s.SortIndexExc(13), SubscriptError);
    EXPECT_NO_THROW(s.StdPr1(40));
}

TEST_F(SettingsObject, SortIndexIsExchangedAsText)
{
    ProgramSettings s(env);
    s.setSortIndexExc(4, QStringLiteral("7"));
    EXPECT_EQ(s.SortIndexExc(4), QStringLiteral("7"));
    // The comma is the Swedish decimal sign, so the text reads as 2.5. It is stored as 2, and 3.5
    // below becomes 4: halves go to the even neighbour.
    s.setSortIndexExc(4, QStringLiteral("2,5"));
    EXPECT_EQ(s.SortIndexExc(4), QStringLiteral("2"));
    EXPECT_THROW(s.setSortIndexExc(4, QStringLiteral("abc")), TypeMismatchError);
    EXPECT_THROW(s.setSortIndexExc(4, QStringLiteral("40000")), OverflowError);
    // Both rejected texts, one not a number and one above 32767, must leave the earlier value in
    // place.
    EXPECT_EQ(s.SortIndexExc(4), QStringLiteral("2"));
    s.setDiagOption_m2(2, 3.5);
    EXPECT_EQ(s.DiagOption_m2(2), 4);
    EXPECT_THROW(s.setDiagOption_m2(2, 1e6), OverflowError);
}

TEST_F(SettingsObject, NewSetsLeavesLocaleFirstDateAndFavouritesAlone)
{
    ProgramSettings s(env);
    s.FirstDate = QStringLiteral("2010/01/02");
    s.setTotalAnalys_Fav_Name(0, QStringLiteral("Mine"));
    s.Grunden_Width = 1234;
    s.setLimitValue(1, 1, 5.0f);
    s.setLineColor(1, 1, 42);
    // 12 lies within the accepted 1..15, so the later 5 proves a reset and not an ignored write.
    s.setProjectFileMemoryNrMax(12);
    s.ProjectFileMemoryNrAct = 9;
    const QString decimal = s.SDECIMAL;
    s.NewSets(dir.path());
    // The recent-project list starts again at its standard size, empty.
    EXPECT_EQ(s.ProjectFileMemoryNrMax(), 5);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 0);
    EXPECT_EQ(s.FirstDate, QStringLiteral("2010/01/02"));
    EXPECT_EQ(s.TotalAnalys_Fav_Name(0), QStringLiteral("Mine"));
    EXPECT_EQ(s.SDECIMAL, decimal);
    EXPECT_EQ(s.Grunden_Width, 10000);
    EXPECT_FLOAT_EQ(s.LimitValue(1, 1), 28.0f);
    EXPECT_EQ(s.LineColor(1, 1), 42);  // not one of the colours new settings give
}

TEST_F(SettingsObject, CustomClimateFolderPrefersDocuments)
{
    QDir(dir.path()).mkdir(QStringLiteral("My Documents"));
    {
        ProgramSettings s(env);
        EXPECT_EQ(s.CustomCimate_Dir, QDir(dir.path()).filePath(QStringLiteral("My Documents")));
    }
    // "My Documents" still exists here, so the second object sees both folders and has to choose.
    QDir(dir.path()).mkdir(QStringLiteral("Documents"));
    ProgramSettings s(env);
    EXPECT_EQ(s.CustomCimate_Dir, QDir(dir.path()).filePath(QStringLiteral("Documents")));
}

TEST(SettingsLocale, CheckNameCutsAtTheFirstBracketAfterTheFirstCharacter)
{
    struct Case { const char* in; const char* out; };
    // The cut keeps the blank before the bracket, a bracket in first place does not count, and an
    // empty name becomes "English".
    for (const Case c : {Case{"Svenska (Sverige)", "Svenska "}, Case{"(Svenska)", "(Svenska)"}, Case{"", "English"},
                         Case{"English", "English"}}) {
        QString name = QString::fromUtf8(c.in);
        ProgramSettings::CheckName(name);
        EXPECT_EQ(name, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(SettingsLocale, SeparatorsComeFromTheUsersLocale)
{
    QTemporaryDir dir;
    struct Case { QLocale locale; const char* decimal; const char* inverse; };
    for (const Case& c : {Case{QLocale(QLocale::Swedish, QLocale::Sweden), ",", "."},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), ".", ","}}) {
        SettingsEnvironment env = testEnvironment(dir.path());
        env.locale = c.locale;
        ProgramSettings s(env);
        EXPECT_EQ(s.SDECIMAL, QString::fromUtf8(c.decimal)) << c.locale.name().toStdString();
        EXPECT_EQ(s.SDECIMALINV, QString::fromUtf8(c.inverse)) << c.locale.name().toStdString();
        EXPECT_NE(s.STHOUSAND, s.SDECIMAL);
    }
}

TEST_F(SettingsObject, LocaleNamesAndCurrency)
{
    ProgramSettings s(env);
    EXPECT_EQ(s.SCURRENCY, QStringLiteral("kr"));
    EXPECT_EQ(s.SENGLANGUAGE, QStringLiteral("Swedish"));
    EXPECT_EQ(s.SNATIVELANGNAME, QStringLiteral("Svenska"));
    EXPECT_EQ(s.SABBREVLANGNAME, QStringLiteral("SV"));
    EXPECT_EQ(s.SENGCOUNTRY, QStringLiteral("Sweden"));
    EXPECT_EQ(s.SCOUNTRY, QStringLiteral("Sverige"));
    EXPECT_EQ(s.SABBREVCTRYNAME, QStringLiteral("SE"));
    EXPECT_EQ(s.SMONDECIMALSEP, QStringLiteral(","));
    // The start-up texts follow the locale's language.
    EXPECT_EQ(s.Language().LStrings(52), QStringLiteral("Senaste simulering"));
    EXPECT_EQ(s.StaplesPropAutoStoreName, QStringLiteral("Senaste simulering"));
    EXPECT_EQ(s.DefinedLanguage(), QStringLiteral("Svenska"));
}

// A locale that names no currency gives the prices the program's own kronor, never a bare "/kWh".
TEST_F(SettingsObject, ALocaleWithoutACurrencyGivesThePricesKronor)
{
    // Must come before the settings are created, since the constructor reads the locale.
    env.locale = QLocale::c();
    // Guards the premise: if this locale had a currency symbol, the checks below would not
    // exercise the fallback.
    ASSERT_TRUE(QLocale::c().currencySymbol(QLocale::CurrencySymbol).isEmpty());
    ProgramSettings s(env);
    EXPECT_EQ(s.SCURRENCY, QStringLiteral("kr"));
    EXPECT_EQ(s.Language().Strings(-6), QStringLiteral("kr/kWh"));
}

TEST_F(SettingsObject, ProgramFolderIsTheDataFolder)
{
    ProgramSettings s(env);
    EXPECT_EQ(s.SROOTDIR, dir.path());
    EXPECT_EQ(s.SROOTDIRTOT, env.programFile);
    EXPECT_EQ(s.SLANGUAGE, QStringLiteral("Svenska"));
}

#include "core/settings/copy_size.h"

TEST_F(SettingsObject, SizePresetsOfCopiedGraphs)
{
    ProgramSettings s(env);
    s.NewSets(dir.path());
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    // Slot 0 starts empty although it lies below the count; asking with StapleSizeDataIs does not
    // create it, while the getter further down does.
    EXPECT_FALSE(s.StapleSizeDataIs(0));
    EXPECT_EQ(s.StapleSizeData(1)->Name, QStringLiteral("Bred"));
    EXPECT_FLOAT_EQ(s.StapleSizeData(2)->Width, 6000.0f);
    EXPECT_FLOAT_EQ(s.StapleSizeData(3)->Fontsize, 6.0f);
    EXPECT_EQ(s.StapleSizeData(4), nullptr);
    EXPECT_FALSE(s.StapleSizeDataIs(4));
    // Get creates a missing preset at or below the count.
    EXPECT_EQ(s.StapleSizeData(0)->Name, QStringLiteral("Undifined"));
    EXPECT_TRUE(s.StapleSizeDataIs(0));

    // Held so that the move to slot 2 can be checked by identity, not just by equal contents.
    const auto third = s.StapleSizeData(3);
    // Deleting slot 1 moves presets 2 and 3 down one place, lowers the count from 3 to 2 and
    // leaves slot 3 empty.
    s.StapleSizeDataDelete(1);
    EXPECT_EQ(s.stapleSizeDataNrOf, 2);
    EXPECT_EQ(s.StapleSizeData(1)->Name, QStringLiteral("Smal"));
    EXPECT_EQ(s.StapleSizeData(2), third);
    EXPECT_FALSE(s.StapleSizeDataIs(3));

    auto mine = std::make_shared<CopySizeClass>();
    // Storing above the count raises it to that slot, here from 2 to 7; otherwise the getter would
    // return null for slot 7.
    s.setStapleSizeData(7, mine);
    EXPECT_EQ(s.stapleSizeDataNrOf, 7);
    EXPECT_EQ(s.StapleSizeData(7), mine);
    EXPECT_THROW(s.StapleSizeDataNew(101), SubscriptError);
}
