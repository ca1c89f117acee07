/*
 * Tests the place table, the climate zones and the map outlines. The place tests write small
 * climate files into a temporary folder, fill the table from it and compare indexes, numbers and
 * texts. The zone tests pass zone and factor by reference through several calls, so the values
 * left by one call are part of the next check. The outline test reads a handwritten file first and
 * then the outlines in the source tree's data folder.
 */
#include "model/climate/site_places.h"

#include "model/climate/climate_zone.h"
#include "model/climate/map_outlines.h"
#include "model/climate/sveby16_places.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Returns the text number in angle brackets, so an expected value such as "<8351>" shows which
// text was asked for without needing real texts.
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

// Members are initialised in the order they are declared, so dir must stay above folder, which
// takes its path. Each test gets a fresh fixture and thus an empty folder, table and message list.
struct SitePlacesTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path();
    NumberTexts texts;
    SitePlaceTable table;
    QStringList messages;

    // The subfolder must exist before klm() can create files in it. It also makes the climate
    // folder non-empty, so fill() does not stop with NoFolder.
    void SetUp() override { ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("klm"))); }

    // Only name and size matter to the table for these files, so the contents are zeros. The
    // default size is the one that marks an older-site body.
    void klm(const QString& name, qint64 size = 4720)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("klm/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\0'));
    }
    // Writes the head fields in the order ReadSitePlaceHead reads them; the two must change
    // together. The default padding to 6000 bytes keeps the file away from 4720, the size at which
    // it would be skipped.
    void clm(const QString& name, const QString& id, float lat, float lon, float temp, const QString& placeName,
             const QString& text, qint64 padTo = 6000)
    {
        BinaryFile f;
        ASSERT_TRUE(f.open(QDir(folder).filePath(name), BinaryFile::Mode::Write));
        f.writeString(id);
        f.writeSingle(lat);
        f.writeSingle(lon);
        f.writeSingle(temp);
        f.writeString(placeName);
        f.writeString(text);
        while (f.pos() < padTo)
            f.writeByte(0);
        ASSERT_TRUE(f.commit());
    }
    SitePlaceFill fill(const QString& language = QStringLiteral("English"))
    {
        return table.fill(folder, language, texts, messages);
    }
};

TEST_F(SitePlacesTest, TheOlderSitesComeFromTheirFilesAndStockholmHasItsOwnDescription)
{
    // The capital letters check that file names are matched without regard to case.
    for (const char* name : {"Malmo.klm", "Vaxjo.klm", "Goteborg.klm", "Stokholm.klm", "Borlange.klm", "Ostersnd.klm"})
        klm(QString::fromLatin1(name));
    klm(QStringLiteral("Kiruna.klm"));            // a site the program does not know
    klm(QStringLiteral("Short.klm"), 100);        // no site body at all
    ASSERT_EQ(fill(), SitePlaceFill::Filled);
    // Only Kiruna is reported: it has the size of a site body but an unknown name. Short.klm is
    // dropped by its size before its name is looked up, so it gives no message.
    EXPECT_EQ(messages, QStringList{QStringLiteral("<2943>Kiruna.klm ?")});
    ASSERT_EQ(table.LastPlace(), 5);
    struct Row {
        int index;
        const char* name;
        float lat, lon, temp;
        const char* text;
    };
    for (const Row& r : {Row{0, "Malmö version 2000", 55.72f, -13.22f, 8.0f, "<1235>"},
                         Row{3, "Stockholm version 2000", 59.35f, -18.07f, 6.6f, "<8351>"},
                         Row{5, "Östersund version 2000", 63.2f, -16.5f, 2.7f, "<1248>"}}) {
        const SitePlace& p = table.place(r.index);
        EXPECT_EQ(p.PlaceNr, r.index);
        EXPECT_EQ(p.PlaceName, QString::fromUtf8(r.name));
        EXPECT_EQ(p.PlaceLat, r.lat);
        EXPECT_EQ(p.PlaceLong, r.lon);
        EXPECT_EQ(p.PlaceTemp, r.temp);
        EXPECT_EQ(p.PlaceText, QString::fromLatin1(r.text));
    }
    // The identification keeps the letter case of the file on disk, not the lower case used for
    // matching.
    EXPECT_EQ(table.place(3).PlaceId, QStringLiteral("Stokholm.klm"));
    EXPECT_EQ(table.chosenName(1), QStringLiteral("VÄXJÖ"));
}

TEST_F(SitePlacesTest, ClimateFilesAreReadFromTheirHeadsInFolderOrder)
{
    clm(QStringLiteral("57401 Malmo.clm"), QStringLiteral("57401 Malmö"), 55.6f, -13.0f, 8.4f, QStringLiteral("Malmö"),
        QStringLiteral("Measured"));
    // The upper-case extension checks that both spellings are found.
    clm(QStringLiteral("57402 Karlstad.CLM"), QStringLiteral("57402"), 59.4f, -13.5f, 6.1f, QStringLiteral("Karlstad"),
        QStringLiteral("Normal year"));
    // This identification has the same leading number as the Karlstad file, which sets up the
    // duplicate lookup below.
    clm(QStringLiteral("57403 Copy.clm"), QStringLiteral("57402 again"), 59.0f, -13.0f, 6.0f, QStringLiteral("Copy"),
        QString());
    // An identification without a number: the file name's number.
    clm(QStringLiteral("57404 Eskilstuna.clm"), QStringLiteral("Eskilstuna"), 59.4f, 16.5f, 6.4f,
        QStringLiteral("Eskilstuna"), QString());
    clm(QStringLiteral("Old.clm"), QStringLiteral("1"), 0, 0, 0, QString(), QString(), 4720);  // an old body
    QFile broken(QDir(folder).filePath(QStringLiteral("Broken.clm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x31\x00", 2);  // ends inside the identification
    broken.close();

    ASSERT_EQ(fill(), SitePlaceFill::Filled);
    // Six fixed slots and four readable files make the last index 9. Old.clm is left out by its
    // size and Broken.clm because its head cannot be read.
    ASSERT_EQ(table.LastPlace(), 9);
    EXPECT_EQ(table.place(6).PlaceNr, 57401);
    EXPECT_EQ(table.place(6).PlaceName, QStringLiteral("Malmö"));
    EXPECT_EQ(table.place(6).PlaceLong, -13.0f);
    EXPECT_EQ(table.place(6).PlacePath, QDir(folder).filePath(QStringLiteral("57401 Malmo.clm")));
    EXPECT_EQ(table.place(7).PlaceNr, 57402);
    EXPECT_EQ(table.place(7).PlaceText, QStringLiteral("Normal year"));
    // A stored -13 is west positive and becomes 13 east; the 16.5 of the Eskilstuna file is
    // already positive and stays as it is.
    EXPECT_EQ(table.place(6).eastLongitude(), 13.0);
    EXPECT_EQ(table.place(8).PlaceNr, 57402);
    // Both files of one number are listed; the first is the project's.
    EXPECT_EQ(table.currentPlace(57402), 7);
    EXPECT_EQ(table.currentPlace(99999), -1);
    // No klm file exists in this test, yet 4 is returned, since small numbers are not looked up in
    // the table.
    EXPECT_EQ(table.currentPlace(4), 4);
    // An own climate (site -99) is no place of the table and no missing file either.
    EXPECT_EQ(table.currentPlace(-99), -99);
    EXPECT_EQ(table.chosenName(7), QStringLiteral("Karlstad"));
    EXPECT_EQ(table.place(9).PlaceNr, 57404);
    EXPECT_EQ(table.place(9).eastLongitude(), 16.5);
    EXPECT_EQ(table.rows(false), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(table.rows(true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The identification's leading number becomes the climate number as a Long does: halves go to the even
// number, and a comma is a decimal point.
TEST_F(SitePlacesTest, TheClimateNumberIsTheIdentificationsNumberRoundedToEven)
{
    // The file names a, b and c fix the listing order, and with it the indexes 6, 7 and 8 checked
    // below.
    clm(QStringLiteral("a.clm"), QStringLiteral("122.5 Halv"), 55.6f, -13.0f, 8.4f, QStringLiteral("A"), QString());
    clm(QStringLiteral("b.clm"), QStringLiteral("123,5 Halv"), 55.6f, -13.0f, 8.4f, QStringLiteral("B"), QString());
    clm(QStringLiteral("c.clm"), QStringLiteral("124.6"), 55.6f, -13.0f, 8.4f, QStringLiteral("C"), QString());
    ASSERT_EQ(fill(), SitePlaceFill::Filled);
    ASSERT_EQ(table.LastPlace(), 8);
    // Both halves land on an even number, 122.5 going down to 122 and 123.5 up to 124, while 124.6
    // rounds normally to 125.
    EXPECT_EQ(table.place(6).PlaceNr, 122);
    EXPECT_EQ(table.place(7).PlaceNr, 124);
    EXPECT_EQ(table.place(8).PlaceNr, 125);
}

TEST_F(SitePlacesTest, ADescriptionFileInTheChosenLanguageReplacesTheHeadsText)
{
    clm(QStringLiteral("57401 Malmo.clm"), QStringLiteral("57401"), 55.6f, -13.0f, 8.4f, QStringLiteral("Malmö"),
        QStringLiteral("Uppmätt"));
    QFile cod(QDir(folder).filePath(QStringLiteral("57401 Malmo [English].cod")));
    ASSERT_TRUE(cod.open(QIODevice::WriteOnly));
    // The two newlines come back as carriage returns, one after each line.
    cod.write("Measured\nat the airport\n");
    cod.close();
    ASSERT_EQ(fill(QStringLiteral("English")), SitePlaceFill::Filled);
    EXPECT_EQ(table.place(6).PlaceText, QStringLiteral("Measured\rat the airport\r"));
    // No file is named for Svenska, so the second fill must bring back the head's own text instead
    // of keeping the English one.
    ASSERT_EQ(fill(QStringLiteral("Svenska")), SitePlaceFill::Filled);
    EXPECT_EQ(table.place(6).PlaceText, QStringLiteral("Uppmätt"));
}

TEST_F(SitePlacesTest, AMissingOrEmptyFolderIsNoTable)
{
    EXPECT_EQ(table.fill(QDir(folder).filePath(QStringLiteral("none")), QString(), texts, messages),
              SitePlaceFill::NoFolder);
    QTemporaryDir empty;
    EXPECT_EQ(table.fill(empty.path(), QString(), texts, messages), SitePlaceFill::NoFolder);
    // Neither failed fill touches the table, which still has the six empty slots it was created
    // with.
    EXPECT_EQ(table.LastPlace(), 5);
}

TEST(ClimateZone, StationsGiveTheirZoneAndFactor)
{
    struct Case {
        std::int32_t site;
        std::int16_t zone;
    };
    // Zone 0 and -1 are different answers: 0 is a zone that has no factor, -1 means the station
    // has no zone at all.
    for (const Case& c : {Case{37411, 1}, Case{37445, 1}, Case{37403, 2}, Case{37441, 2}, Case{37405, 3},
                          Case{37449, 3}, Case{37443, 0}, Case{37404, -1}, Case{37402, -1}, Case{37450, -1},
                          Case{3, -1}, Case{57401, -1}})
        EXPECT_EQ(ClimateZoneOfStation(c.site), c.zone) << c.site;

    // The starting value 9 is no expected result, so the checks show that both variables were
    // really written.
    std::int16_t zone = 9;
    float factor = 9;
    SetClimateZone(37411, zone, factor);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(factor, 2.0f);
    // A station of no zone keeps the zone, and the factor is set again from it.
    factor = 9;
    SetClimateZone(37404, zone, factor);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(factor, 2.0f);
    // The factor is expected to stay at the 2 left by the previous call.
    SetClimateZone(37443, zone, factor);  // zone 0 has no factor
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(factor, 2.0f);
    // Zone 2 goes with factor 1, so the factor must change from the 2 that the zone 0 call left
    // behind.
    zone = 2;
    SetClimateZone(337418, zone, factor);
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(factor, 1.0f);
}

// A standard-climate place gives the zone of the three-zone list from its own regulation zone: Luleå and
// Kiruna (zone I) zone 1, Sundsvall (II) zone 2, Malmö (IV) zone 3, whatever the station number says; no
// place leaves it to the station.
TEST(ClimateZone, APlaceGivesTheZoneOfItsOwnRegion)
{
    // Regulation zones 3 and 4 share zone 3 of the shorter list. Values outside 1 to 4, here 0 and
    // 5, give -1.
    const struct {
        std::int16_t regulation, three;
    } zones[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {0, -1}, {5, -1}};
    for (const auto& z : zones)
        EXPECT_EQ(ThreeZoneOfRegulationZone(z.regulation), z.three) << z.regulation;

    const struct {
        const char* name;
        std::int16_t place;
        std::int16_t zone;
        float factor;
    } places[] = {{"Kiruna", 111, 1, 2.0f}, {"Luleå", 142, 1, 2.0f}, {"Sundsvall", 220, 2, 1.0f}, {"Malmö", 147, 3, 0.0f}};
    for (const auto& p : places) {
        // Place numbers count from 1 and rows from 0, so place 147 is row 146. Checking the name
        // first stops the test if the rows have moved.
        ASSERT_EQ(QString::fromUtf8(Sveby16PlaceRows[p.place - 1].name), QString::fromUtf8(p.name));
        // The station a place leaves as it was is one of the south (37405, zone 3) or of no zone.
        for (const std::int32_t station : {37405, 57401}) {
            // Starting from zone 3 and factor 0 means the Kiruna, Luleå and Sundsvall cases must
            // overwrite both values to pass.
            std::int16_t zone = 3;
            float factor = 0;
            SetClimateZoneOfPlace(p.place, station, zone, factor);
            EXPECT_EQ(zone, p.zone) << p.name << " " << station;
            EXPECT_EQ(factor, p.factor) << p.name << " " << station;
        }
    }
    std::int16_t zone = 2;
    float factor = 1;
    // Place 0 means no place, so station 37411 decides and the zone goes from 2 to 1.
    SetClimateZoneOfPlace(0, 37411, zone, factor);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(factor, 2.0f);
}

TEST(MapOutlines, RingsAreReadAndBadLinesSkipped)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("o.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Ring A keeps 10 50, 11 51 and 12 50. The pair before the first heading, the line without
    // numbers and 999 1 must not add points.
    f.write("# comment\n1 2\n[A]\n10 50\n11 51\nbad line\n12 50\n999 1\n[B]\n1 1\n2 2\n");
    f.close();
    const std::vector<MapOutline> rings = ReadMapOutlines(path);
    ASSERT_EQ(rings.size(), 1u);  // B has too few points
    EXPECT_EQ(rings[0].name, QStringLiteral("A"));
    EXPECT_EQ(rings[0].points.size(), 3u);
    // A missing file gives an empty list, not an error.
    EXPECT_TRUE(ReadMapOutlines(QDir(dir.path()).filePath(QStringLiteral("none"))).empty());

    const std::vector<MapOutline> shipped = ReadMapOutlines(MapOutlinesPath(testing::sourcePath(QStringLiteral("data/Climate"))));
    bool sweden = false, estonia = false;
    for (const MapOutline& r : shipped) {
        sweden = sweden || r.name == QStringLiteral("Sweden");
        estonia = estonia || r.name == QStringLiteral("Estonia");
    }
    EXPECT_TRUE(sweden);
    EXPECT_TRUE(estonia);
    // One name may belong to several rings, so Estonia is expected to give three.
    EXPECT_EQ(OutlinesOf(shipped, QStringLiteral("Estonia")).size(), 3u);
}

}  // namespace
}  // namespace kr7
