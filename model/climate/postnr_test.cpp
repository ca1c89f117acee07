/*
 * Checks the municipality table, the text order, list filling, lookups and selections, first with
 * no postal data, then with the shipped list and with small files written here. An in-memory list
 * stands in for the window's controls and can run a callback on selection, as the window's click
 * handling would. The tests of shipped data depend on the data folder beside the executable. The
 * file-based test writes coded bytes with the encoding that GetList undoes, so it exercises the
 * whole path from bytes to lookups.
 */
#include "model/climate/postnr.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/binary_file.h"
#include "core/testing/shipped_language.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class List : public PostNrList {
public:
    QStringList items;
    // Starts at -2, so that a selection of nothing (-1) can be told from no call at all.
    int selected = -2;
    std::function<void(int)> onSelect;
    void clear() override { items.clear(); }
    void addItem(const QString& text) override { items << text; }
    int count() const override { return static_cast<int>(items.size()); }
    QString itemText(int position) const override { return items.at(position); }
    void setSelected(int position) override
    {
        selected = position;
        // The callback runs inside setSelected, as the interface requires, so a list filled by it
        // is ready when the call returns.
        if (onSelect)
            onSelect(position);
    }
};

PostNr_Class shipped()
{
    // The constructor has already tried the default location, so the tables are read a second time
    // from the shipped folder.
    PostNr_Class p;
    p.FileDir = QCoreApplication::applicationDirPath() + "/data/Climate/InfoFiles";
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed read is
    // recorded and the caller goes on with empty tables.
    EXPECT_TRUE(p.GetList());
    return p;
}

TEST(PostNr, MunicipalityTable)
{
    PostNr_Class p;
    EXPECT_EQ(p.AskAntal(), 287);
    EXPECT_EQ(p.Antal, 0);  // "C:/as.bin" does not exist
    EXPECT_EQ(p.AskKommun(1), QStringLiteral("Upplands-Väsby"));
    EXPECT_EQ(p.AskKommun(3), QStringLiteral("Österåker"));
    // Rows at the start, middle and end are pinned, so a row inserted or dropped between them
    // shows as a shift.
    EXPECT_EQ(p.AskLan(89), QStringLiteral("Gotlands Län"));
    EXPECT_EQ(p.AskKommun(89), QStringLiteral("Gotland"));
    EXPECT_EQ(p.AskKommun(287), QStringLiteral("Piteå"));
    EXPECT_EQ(p.AskLan(287), QStringLiteral("Norrbottens Län"));
    // Write_AskList drops repeated entries. Unique names mean that nothing is dropped, which is
    // why the list below must hold the full 287.
    QStringList seen;
    for (int i = 1; i <= p.AskAntal(); ++i) {
        EXPECT_FALSE(seen.contains(p.AskKommun(i))) << p.AskKommun(i).toStdString();
        seen << p.AskKommun(i);
    }

    List l;
    p.Write_AskList(l);
    ASSERT_EQ(l.count(), 287);
    EXPECT_EQ(l.items.first(), QStringLiteral("Ale ( Västra Götalands Län)"));
    EXPECT_EQ(l.items.last(), QStringLiteral("Övertorneå ( Norrbottens Län)"));
    // This list is sorted by character code, where Ä precedes Å, unlike the order that TextAfter
    // gives.
    EXPECT_LT(l.items.indexOf("Ängelholm ( Skåne Län)"), l.items.indexOf("Åmål ( Västra Götalands Län)"));
    EXPECT_LT(l.items.indexOf("Älmhult ( Kronobergs Län)"), l.items.indexOf("Ängelholm ( Skåne Län)"));
    // The added 1 demands that the two are neighbours: the last entry with Å is followed directly
    // by the first with Ö.
    EXPECT_EQ(l.items.indexOf("Åtvidaberg ( Östergötlands Län)") + 1, l.items.indexOf("Öckerö ( Västra Götalands Län)"));
    // The space before the hyphen belongs to the stored name, so a lookup by name has to include
    // it.
    EXPECT_TRUE(l.items.contains("Upplands -Bro ( Stockholms Län)"));
    EXPECT_TRUE(l.items.contains("Dals -Ed ( Västra Götalands Län)"));
}

TEST(PostNr, EmptyPostalTable)
{
    PostNr_Class p;
    List l;
    // An old item shows that the writer clears the list even when it has nothing to add.
    l.items << "x";
    p.WriteAll_City(l);
    EXPECT_TRUE(l.items.isEmpty());
    p.Write_Lan(l);
    p.Write_PostNr(l);
    p.Write_SelOrt(l, "Skåne län");
    EXPECT_TRUE(l.items.isEmpty());
    // The nearest search starts from row 1 and returns it without any records, while the text
    // lookups below report no match with 0.
    EXPECT_EQ(p.GetNearestCity(59, 18), 1);
    // " ()" is exactly the entry that blank row 0 would produce, and "0" and two empty names are
    // its other keys. The searches begin at row 1 and must not find it.
    EXPECT_EQ(p.GetIdfromCityList(" ()"), 0);
    EXPECT_EQ(p.GetIdfromPostNrList("0"), 0);
    EXPECT_EQ(p.GetIdfromHirarki("", ""), 0);
    const QChar cr(13);
    // Row 0 is readable and blank, so the description keeps its six lines with empty names and
    // zeros.
    EXPECT_EQ(p.GetInfo(0), QStringLiteral("Vald ort") + cr + "Län : " + cr + "Ort : " + cr + "Latitud : 0" + cr +
                                "Longitud : 0" + cr + "Postnummer : 0");
    // In the chosen language: the Swedish file holds the same words, the English its own.
    for (const auto& [file, expected] :
         {std::pair{QStringLiteral("Svenska.cod"), p.GetInfo(0)},
          std::pair{QStringLiteral("English.cod"), QStringLiteral("Chosen place") + cr + "County : " + cr + "Locality : " +
                                                       cr + "Latitude : 0" + cr + "Longitude : 0" + cr + "Postal number : 0"}}) {
        testing::ShippedLanguageTable language(file);
        ASSERT_TRUE(language.loaded()) << file.toStdString();
        EXPECT_EQ(p.GetInfo(0, &language.texts()), expected) << file.toStdString();
    }
    // With no entries the position after the last is 0, and one less gives -1.
    p.GetCityInList(l, "Any");
    EXPECT_EQ(l.selected, -1);
    // 20000 is the last valid row, so this is the first ID beyond the tables.
    EXPECT_THROW(p.GetLatitude(20001), SubscriptError);
}

TEST(PostNr, TextOrder)
{
    struct Case { const char* a; const char* b; bool after; };
    // The first differing rank decides, whatever the lengths: "1zzz" stays before "9". The Skåne
    // pair is tested in both directions because a text and its beginning count as equal, so
    // neither comes after the other.
    const Case cases[] = {
        {"", "x", false},         {"x", "", true},           {"Åby", "Äby", false},   {"äby", "Åby", true},
        {"1zzz", "9", false},     {"Skåne", "Skåne län", false}, {"Skåne län", "Skåne", false},
        {"Öland", "Åland", true}, {"b", "A", true},          {"abc", "ABD", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PostNr_Class::TextAfter(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.after) << c.a << " / " << c.b;
    EXPECT_EQ(PostNr_Class::CharOf("abc", 4), 0);
    EXPECT_EQ(PostNr_Class::CharOf("a", 1), 11);
    EXPECT_EQ(PostNr_Class::CharOf(QStringLiteral("Ö"), 1), 39);
    // Space and hyphen are outside the ranking and share rank 0, so they compare as equal.
    EXPECT_EQ(PostNr_Class::CharOf(" -", 1), 0);
    EXPECT_EQ(PostNr_Class::CharOf(" -", 2), 0);
}

TEST(PostNr, ShippedPostalList)
{
    PostNr_Class p = shipped();
    EXPECT_EQ(p.LanLength, 21);
    EXPECT_GT(p.Antal, 60);
    List lan;
    p.Write_Lan(lan);
    EXPECT_EQ(lan.count(), 21);
    EXPECT_EQ(lan.items.first(), QStringLiteral("Blekinge län"));
    EXPECT_EQ(lan.items.last(), QStringLiteral("Östergötlands län"));
    // Å before Ä before Ö in text order.
    EXPECT_LT(lan.items.indexOf("Västra Götalands län"), lan.items.indexOf("Örebro län"));

    List cities;
    p.WriteAll_City(cities);
    // The lookup returns the first of the records for Malmö. The nearest search and the search by
    // county and locality are expected to agree on that same lowest ID.
    const std::int32_t malmo = p.GetIdfromCityList("Malmö (Skåne län)");
    ASSERT_GT(malmo, 0);
    EXPECT_EQ(cities.items.count("Malmö (Skåne län)"), 1);  // two postal numbers, one entry
    EXPECT_EQ(p.GetNearestCity(55.6f, 13.0f), malmo);
    EXPECT_EQ(p.GetIdfromHirarki("Skåne län", "Malmö"), malmo);
    p.SetCityInList(cities, malmo);
    EXPECT_EQ(cities.items.at(cities.selected), QStringLiteral("Malmö (Skåne län)"));
    EXPECT_FALSE(p.DontUpdate);

    List post;
    p.Write_PostNr(post);
    // Duplicates are kept here, unlike in the city list, so the row count equals the record count
    // and position ID - 1 belongs to the record.
    EXPECT_EQ(post.count(), p.Antal);
    p.SetPostNrInList(post, malmo);
    EXPECT_EQ(post.selected, malmo - 1);

    List sel;
    p.Write_SelOrt(sel, "Skåne län");
    EXPECT_EQ(sel.items.first(), QStringLiteral("Helsingborg"));
    EXPECT_TRUE(sel.items.contains("Ängelholm"));

    // Selecting the county refills the locality list before the locality is sought.
    List counties, places;
    p.Write_Lan(counties);
    bool eventsRan = false;
    // Plays the window's part: a click on a county fills the second list. That list starts empty,
    // so Malmö can be found in it only if this ran before the second selection.
    counties.onSelect = [&](int i) { p.Write_SelOrt(places, counties.items.at(i)); };
    p.SetHirarkiInList(counties, places, malmo, [&] { eventsRan = true; });
    EXPECT_TRUE(eventsRan);
    EXPECT_EQ(counties.items.at(counties.selected), QStringLiteral("Skåne län"));
    EXPECT_EQ(places.items.at(places.selected), QStringLiteral("Malmö"));

    EXPECT_TRUE(p.GetInfo(static_cast<std::int16_t>(malmo)).contains(QStringLiteral("Ort : Malmö")));
}

TEST(PostNr, SelectingByText)
{
    PostNr_Class p;
    List l;
    l.items << "Alpha" << "Beta" << "Gamma";
    // An empty text comes after nothing, so the search stops at once on the first entry.
    p.GetCityInList(l, "");
    EXPECT_EQ(l.selected, 0);
    // "Bet" comes after "Alpha" but counts as equal to "Beta", whose beginning it is.
    p.GetCityInList(l, "Bet");
    EXPECT_EQ(l.selected, 1);
    p.GetCityInList(l, "Zeta");  // after every entry: the last one
    EXPECT_EQ(l.selected, 2);
}

// The fields stand in the file's order, and the initialisers in the tests depend on it.
struct Record { std::int16_t lan, ort; float lat, lon; std::int32_t nr; };

// Writes a postal list file in the format GetList reads.
QString writePostalFile(const QTemporaryDir& dir, const QStringList& lans, const QStringList& orter,
                        const std::vector<Record>& records, int lanCount = -1)
{
    const QString path = dir.filePath("post.bin");
    BinaryFile f;
    EXPECT_TRUE(f.open(path, BinaryFile::Mode::Write));
    auto coded = [&](const QString& t) {
        // The length written is that of the converted bytes, one for each character, and each byte
        // is then encoded separately, mirroring readCodedText.
        const QByteArray raw = toAnsi(t);
        f.writeInteger(static_cast<std::int16_t>(raw.size()));
        for (char c : raw)
            f.writeByte(EncodeCodedByte(static_cast<std::uint8_t>(c)));
    };
    // A lanCount of 0 or more replaces the count in the file but not the names written, which lets
    // a test produce a file that contradicts itself.
    f.writeInteger(static_cast<std::int16_t>(lanCount < 0 ? lans.size() : lanCount));
    for (const QString& l : lans)
        coded(l);
    f.writeInteger(static_cast<std::int16_t>(orter.size()));
    for (const QString& o : orter)
        coded(o);
    f.writeLong(static_cast<std::int32_t>(records.size()));
    for (const Record& r : records) {
        f.writeInteger(r.lan);
        f.writeInteger(r.ort);
        f.writeSingle(r.lat);
        f.writeSingle(r.lon);
        f.writeLong(r.nr);
    }
    EXPECT_TRUE(f.commit());
    return path;
}

TEST(PostNr, ReadsTheListFile)
{
    QTemporaryDir dir;
    // Record 3 lies 1 degree north of the position, record 2 two degrees east: equally near.
    writePostalFile(dir, {"Län Ä", "Län B"}, {"Åby", "Ort"},
                    {{1, 1, 50, 10, 11111}, {2, 2, 60, 12, 22222}, {2, 1, 61, 10, 22222}, {1, 2, 60, 10.5f, 33333}});
    PostNr_Class p;
    // The constructor has already looked in the default place, so the new location takes effect
    // with the explicit GetList below.
    p.FileDir = dir.path();
    p.FileName = "post.bin";
    ASSERT_TRUE(p.GetList());
    EXPECT_EQ(p.Antal, 4);
    EXPECT_EQ(p.lanOf(1), QStringLiteral("Län Ä"));
    EXPECT_EQ(p.ortOf(3), QStringLiteral("Åby"));
    // Record 4 differs by half a degree of longitude and gets 0.5. Records 2 and 3 get 2 each, and
    // record 1, ten degrees south, gets 20.
    EXPECT_EQ(p.GetNearestCity(60, 10), 4);
    // Lowering the count shortens the searches but leaves row 4 in the tables, so restoring 4
    // below brings the record back without a new read.
    p.Antal = 3;  // without record 4: records 2 and 3 tie, the lower ID wins
    EXPECT_EQ(p.GetNearestCity(60, 10), 2);
    p.Antal = 4;

    List post;
    p.Write_PostNr(post);
    EXPECT_EQ(post.items, (QStringList{"11111", "22222", "22222", "33333"}));
    p.SetPostNrInList(post, 3);
    EXPECT_EQ(post.selected, 1);  // the first record with that postal number

    // A count above the capacity fails and keeps the tables.
    writePostalFile(dir, {"X"}, {}, {}, 26);
    EXPECT_FALSE(p.GetList());
    EXPECT_EQ(p.Antal, 4);
    EXPECT_EQ(p.lanOf(1), QStringLiteral("Län Ä"));
    // A record that points past the county table (30 of at most 25) would end the site window with a
    // subscript error when chosen: the file is refused and the tables are kept.
    writePostalFile(dir, {"Län Ä"}, {"Åby"}, {{1, 1, 50, 10, 11111}, {30, 1, 60, 12, 22222}});
    // Record 1 of this file is valid and is read before record 2 is refused. The new file has the
    // same first county name, so it is the count, still 4, that shows nothing was taken over.
    EXPECT_FALSE(p.GetList());
    EXPECT_EQ(p.Antal, 4);
    EXPECT_EQ(p.lanOf(1), QStringLiteral("Län Ä"));
}

}  // namespace
}  // namespace kr7
