/*
 * Checks the climate link table and the rule arithmetic. The LinkTable tests write small files
 * into a temporary directory, load them and look sites up, including files with a bad count, a
 * wrong entry number or a cut end; one test reads the shipped data file instead. The RuleSet tests
 * need no file and compare index ranges, names, limits and cooling factors with values worked out
 * by hand.
 */
#include "rules/bbr/swedish_rules.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QDir>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Station and zone are chosen by each test so that a mix-up of entries shows. The name has letters
// outside ASCII, so loading it back also tests the text encoding.
FileLink_Class link(std::int32_t id, std::int16_t station, std::int16_t zone)
{
    FileLink_Class l;
    l.IdNr = id;
    l.FEBY_Index = station;
    l.BBR19Zon = zone;
    l.OrtName = QStringLiteral("Växjö");
    return l;
}

// Writes a link file by hand: the count with its type code, the entries with the numbers given, BBR_Ask.
void writeLinkFile(const QString& path, std::int16_t typeCode, double count,
                   const std::vector<std::pair<std::int16_t, FileLink_Class>>& entries, std::int16_t ask = 7)
{
    BinaryFile f;
    // ASSERT_TRUE leaves only this helper, not the calling test, and works only in a function
    // returning void.
    ASSERT_TRUE(f.open(path, BinaryFile::Mode::Write));
    f.writeInteger(typeCode);
    // Codes 2 and 5 are followed by a value; any other code is written alone, which is the
    // complete form of the empty count 0.
    if (typeCode == 2)
        f.writeInteger(std::int16_t(count));
    else if (typeCode == 5)
        f.writeDouble(count);
    // The number is given apart from the entry, so a test can write one that does not fit its
    // place.
    for (const auto& [number, entry] : entries)
        entry.storefile(f, number);
    f.writeInteger(ask);
    ASSERT_TRUE(f.commit());
}

// GoogleTest builds a new fixture for each test, so each has its own directory, prompt and texts.
// dir must be declared before path, whose initialiser uses it.
class LinkTable : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Standard_Link.prn"));
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{TextLinkFileMissing, QStringLiteral("Kan inte hitta klimat länk fil!")},
                            {TextLinkFileStored, QStringLiteral("Filen lagras i mapp ")}};
};

TEST_F(LinkTable, CountAsIntegerOrDoubleLoadsTheSameTable)
{
    // An Integer and a Double differ in length. If the count were read with the wrong one, the
    // entries behind it would be shifted and the checks on slot 2 would fail.
    for (std::int16_t code : {std::int16_t(2), std::int16_t(5)}) {
        writeLinkFile(path, code, 2, {{1, link(57401, 26, 3)}, {2, link(57410, 23, 3)}});
        Swedish_Roules_Class rules;
        ASSERT_TRUE(rules.LoadLinkFile_(path)) << code;
        EXPECT_EQ(rules.linkCount(), 2);
        EXPECT_EQ(rules.BBR_Ask, 7);
        EXPECT_EQ(rules.GetIndex(57410), 2);
        EXPECT_EQ(rules.FileLink(2).FEBY_Index, 23);
        EXPECT_EQ(rules.FileLink(2).OrtName, QStringLiteral("Växjö"));
        EXPECT_EQ(rules.GetIndex(12345), -1);
    }
}

TEST_F(LinkTable, EmptyCountAndHighSiteNumbers)
{
    // Only the type code and BBR_Ask are in this file; the load succeeds without reading an entry.
    writeLinkFile(path, 0, 0, {});
    Swedish_Roules_Class rules;
    ASSERT_TRUE(rules.LoadLinkFile_(path));
    EXPECT_EQ(rules.GetIndex(57401), -1);

    // The numbers lie on both sides of the limit in GetIndex: 999999 is in slot 1 and still must
    // not be found, while 999998 is the highest that can be.
    writeLinkFile(path, 2, 3, {{1, link(999999, 1, 1)}, {2, link(999998, 2, 2)}, {3, link(999998, 3, 3)}});
    Swedish_Roules_Class high;
    ASSERT_TRUE(high.LoadLinkFile_(path));
    EXPECT_EQ(high.GetIndex(999999), -1);
    EXPECT_EQ(high.GetIndex(999998), 2);  // the lower of two equal numbers
}

TEST_F(LinkTable, AWrongEntryNumberStopsReadingAndKeepsTheEntriesBefore)
{
    // The second entry carries number 3 in place 2, so reading stops there and the third is not
    // reached.
    writeLinkFile(path, 2, 3, {{1, link(1, 1, 1)}, {3, link(2, 2, 2)}, {3, link(3, 3, 3)}}, 9);
    Swedish_Roules_Class rules;
    rules.BBR_Ask = 4;
    EXPECT_FALSE(rules.LoadLinkFile_(path));
    EXPECT_EQ(rules.FileLink(1).IdNr, 1);
    EXPECT_EQ(rules.FileLink(2).IdNr, 2);  // read before its number was found wrong
    // BBR_Ask stands behind the entries, so the 9 in the file is not read and the 4 set above
    // stays.
    EXPECT_EQ(rules.BBR_Ask, 4);
    // The count was taken over before the entries, so it is 3 although reading stopped at the
    // second.
    EXPECT_EQ(rules.linkCount(), 3);
}

// A count that is no number of entries (found by the fuzz target of the link file: a Double count of
// -5e216 made every later look-up of a site raise an overflow) is refused; the table keeps the count it
// had and looks sites up without a fault.
TEST_F(LinkTable, ACountThatIsNoNumberOfEntriesIsRefused)
{
    // The list holds values just outside both ends, -1 and 2147483648, finite ones far outside,
    // and infinity and NaN, which only the isfinite test stops reliably.
    for (double count : {-4.98572e216, -1.0, 1e300, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 2147483648.0}) {
        SCOPED_TRACE(count);
        writeLinkFile(path, 5, count, {{1, link(57401, 26, 3)}});
        Swedish_Roules_Class rules;
        EXPECT_FALSE(rules.LoadLinkFile_(path));
        // The object is new, so the count it keeps is the empty one.
        EXPECT_EQ(rules.linkCount(), 0);
        // Starts at 0 so that the -1 expected below can only come from GetIndex.
        int slot = 0;
        EXPECT_NO_THROW(slot = rules.GetIndex(57401));
        EXPECT_EQ(slot, -1);
        EXPECT_FALSE(rules.SiteLink(57401).found);
    }
    // A count the table holds from elsewhere that is no number of entries is an empty table.
    Swedish_Roules_Class rules;
    // Set directly, past the check made on loading; linkCount has to refuse it by itself.
    rules.FileLink_NrOf = -4.98572e216;
    EXPECT_EQ(rules.linkCount(), 0);
}

TEST_F(LinkTable, AFileCutInsideAnEntryIsNotACrash)
{
    writeLinkFile(path, 2, 2, {{1, link(1, 1, 1)}, {2, link(2, 2, 2)}});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // 20 bytes are more than the closing BBR_Ask takes, so the cut reaches into the second entry.
    f.resize(f.size() - 20);
    f.close();
    Swedish_Roules_Class rules;
    EXPECT_FALSE(rules.LoadLinkFile_(path));
    // The first entry was complete and can still be found.
    EXPECT_EQ(rules.GetIndex(1), 1);
}

TEST_F(LinkTable, FirstPlaceThatHasTheFileElseAMessage)
{
    writeLinkFile(path, 2, 1, {{1, link(57401, 26, 3)}});
    Swedish_Roules_Class rules;
    // The first path does not exist and is passed over without a message; the second is loaded.
    EXPECT_TRUE(rules.LoadLinkFile({dir.filePath(QStringLiteral("none/Standard_Link.prn")), path}, prompt, texts));
    EXPECT_EQ(rules.GetIndex(57401), 1);
    EXPECT_TRUE(prompt.messages().isEmpty());

    Swedish_Roules_Class missing;
    EXPECT_FALSE(missing.LoadLinkFile({dir.filePath(QStringLiteral("none.prn"))}, prompt, texts));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Kan inte hitta klimat länk fil!")});
    // With an empty count no slot is searched, so not even site 0 matches, the number a newly made
    // entry has.
    EXPECT_EQ(missing.GetIndex(0), -1);
}

TEST_F(LinkTable, StoredFileReadsBack)
{
    Swedish_Roules_Class rules;
    // setFileLink does not raise the count, so it is set by hand. The Long type also covers type
    // code 3, which the files written by writeLinkFile do not use.
    rules.FileLink_NrOf = std::int32_t(2);
    rules.setFileLink(1, link(10, 4, 1));
    rules.setFileLink(2, link(20, 5, 2));
    rules.BBR_Ask = 3;
    // Left empty so that StoredLinkFile uses the default path and hands it back in name.
    QString name;
    ASSERT_TRUE(rules.StoredLinkFile(name, path, prompt, texts));
    EXPECT_EQ(name, path);
    EXPECT_EQ(prompt.messages().value(0), QStringLiteral("Filen lagras i mapp ") + path);
    Swedish_Roules_Class back;
    ASSERT_TRUE(back.LoadLinkFile_(path));
    // The count must come back with its type, not just its value, so that storing again writes the
    // same type code.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(back.FileLink_NrOf));
    EXPECT_EQ(back.FileLink(2), rules.FileLink(2));
    EXPECT_EQ(back.BBR_Ask, 3);
}

TEST_F(LinkTable, TheShippedFileFindsEveryReferenceStation)
{
    Swedish_Roules_Class rules;
    ASSERT_TRUE(rules.LoadLinkFile_(testing::sourcePath(QStringLiteral("data/Climate/Standard_Link.prn"))));
    const int malmo = rules.GetIndex(57401);
    // A fatal check, because FileLink(-1) in the next line would throw.
    ASSERT_GT(malmo, 0);
    EXPECT_EQ(rules.FileLink(malmo).BBR19Zon, 3);
    EXPECT_GT(rules.GetIndex(57411), 0);
    const FEBY12SiteLink link = rules.SiteLink(57401);
    EXPECT_TRUE(link.found);
    EXPECT_EQ(link.FEBY_Index, 26);
    EXPECT_EQ(link.BBR19Zon, 3);
    // Three ways to find nothing: a number without an entry, one above the search limit and a
    // negative one.
    EXPECT_FALSE(rules.SiteLink(1).found);
    EXPECT_FALSE(rules.SiteLink(999999).found);
    EXPECT_FALSE(rules.SiteLink(-5).found);
    // Every entry of the file is found by its site number, with its station and zone.
    for (int i = 1; i <= rules.linkCount(); ++i) {
        const FileLink_Class& entry = rules.FileLink(i);
        const FEBY12SiteLink found = rules.SiteLink(entry.IdNr);
        EXPECT_TRUE(found.found) << entry.IdNr;
        // Compared with the slot GetIndex gives, not with slot i, because for a repeated site
        // number the lower slot is the one found.
        EXPECT_EQ(found.FEBY_Index, rules.FileLink(rules.GetIndex(entry.IdNr)).FEBY_Index) << entry.IdNr;
    }
    Swedish_Roules_Class none;
    EXPECT_FALSE(none.LoadLinkFile_(QStringLiteral("/no/such/file.prn")));
    EXPECT_FALSE(none.SiteLink(57401).found);
}

TEST(RuleSet, SlotsAndDiagramsOutsideTheirRangeAreSubscriptErrors)
{
    Swedish_Roules_Class rules;
    // 255 is the last valid slot; its entry is made by this very call and has site number 0.
    EXPECT_EQ(rules.FileLink(255).IdNr, 0);
    EXPECT_THROW(rules.FileLink(256), SubscriptError);
    EXPECT_THROW(rules.FileLink(-1), SubscriptError);
    // The starting values of the two kinds: the fourth diagram of kind 1 is 7, those of kind 2 are
    // 0.
    EXPECT_EQ(rules.ViewedDiagram(3, 1), 7);
    EXPECT_EQ(rules.ViewedDiagram(0, 2), 0);
    EXPECT_THROW(rules.ViewedDiagram(4, 1), SubscriptError);
    EXPECT_THROW(rules.ViewedDiagram(0, 3), SubscriptError);
}

TEST(RuleSet, NamesOfTheRules)
{
    Swedish_Roules_Class rules;
    EXPECT_EQ(rules.RouleName(4), QStringLiteral("SVERIGE BBR 21 (2014)"));
    rules.PreliminärText = QStringLiteral(" prel");
    // The text is inserted as it is, between the year and the closing bracket.
    EXPECT_EQ(rules.RouleName(4), QStringLiteral("SVERIGE BBR 21 (2014 prel)"));
    EXPECT_EQ(rules.RouleName(12), QStringLiteral("nr12 är icke implementerat!"));
    EXPECT_EQ(rules.RouleNameShort(6), QStringLiteral("Passivhus") + QChar(13) + QStringLiteral("FEBY12"));
    EXPECT_EQ(rules.RouleNameShort(1), QStringLiteral("BBR 16"));
}

TEST(RuleSet, LimitsOfTheOlderEditions)
{
    // premises, electric, zone 0, 1000 m², 1.2 l/s,m²: 55 + 870 × 0.025 + 0.85 × 0.022 × 1000
    EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR19(0, 0, true, 1000, 1.2), 95.45, 1e-9);
    // dwelling, electric, zone 2, exactly 130 m², flow 0.5: no allowance
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(2, 1, true, 130, 0.5), 95);
    // Without electric heating the area of 500 m² and the flow of 2 change nothing; the table
    // value is the limit.
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(1, 0, false, 500, 2), 120);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(2, 1, false, 500, 2), 130);
    // The next three lines each leave the known range once: zone 3, building type 2, and zone 2 in
    // edition 15, which has limits for zones 0 and 1 only.
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(3, 1, false, 500, 2), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(0, 2, false, 500, 2), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(2, 0, false), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(1, 0, true), 95);

    // The same case as the first check, now through the stored choices: rule 2 must lead to the
    // formula of edition 19.
    Swedish_Roules_Class rules;
    rules.RouleIndex_ = 2;
    rules.SiteIndex_ = 0;
    rules.BuildingType_ = 0;
    rules.setElectricHeat(true);
    rules.AreaATemp = 1000;
    rules.OutdoorAirFlow_ = 1.2;
    std::int16_t chosen = -1;
    EXPECT_NEAR(rules.MaxAloud_Energy(chosen), 95.45, 1e-9);
    EXPECT_EQ(chosen, 2);
    // A variable is needed because MaxAloud_Energy takes the index by reference. Rule 5 has a name
    // but no limit.
    std::int16_t estonia = 5;
    EXPECT_DOUBLE_EQ(rules.MaxAloud_Energy(estonia), -999);
}

TEST(RuleSet, CoolingWeightFollowsElectricHeating)
{
    Swedish_Roules_Class rules;
    rules.setElectricHeat(true);
    // Changing the type must leave the factor of electric heating at 1.
    rules.setBuildingType(1);
    EXPECT_DOUBLE_EQ(rules.CountUppOfCoolMashine, 1.0);
    rules.setElectricHeat(false);
    EXPECT_DOUBLE_EQ(rules.CountUppOfCoolMashine, 3.0);

    // Choice 0 is the lighting percentage, 4 the rule, 7 the electric heating and 11 the air flow.
    // The factor is 3 before the call, so the 1 expected below shows that the heating choice also
    // updates it.
    float choices[15] = {25, 50, 0, 6.5f, 2.4f, 1, 0, 1, 0, 0, 0, 0.8f, 0, 0, 0};
    rules.Set_from_old(choices, 1, 2, 600);
    EXPECT_TRUE(rules.ElectricHeat());
    EXPECT_DOUBLE_EQ(rules.CountUppOfCoolMashine, 1.0);
    EXPECT_DOUBLE_EQ(rules.LightPart, 0.25);
    EXPECT_EQ(rules.RouleIndex_, 2);
    EXPECT_EQ(rules.SiteIndex_, 2);
    // Compared as float, since 0.8f widened to double is not equal to the double 0.8.
    EXPECT_FLOAT_EQ(float(rules.OutdoorAirFlow_), 0.8f);
    EXPECT_DOUBLE_EQ(rules.AreaATemp, 600);
}

}  // namespace
}  // namespace kr7
