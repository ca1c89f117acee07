/*
 * Checks the numbered construction, facade and leakage descriptions: filling empty slots, adding
 * and deleting, the coded records, and the sums and averages a facade forms over its parts. The
 * record tests either save a description and load the bytes into another list, or write the bytes
 * by hand to reach unknown keys, unusual counts and bad numbers. Facade parts refer to
 * constructions by number in the same list, so the aggregation tests change a construction and
 * read the effect through the facade. The scripted prompt collects the messages that loading
 * raises.
 */
#include "model/envelope/descriptions.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "model/envelope/graph_result.h"
#include "model/envelope/test_support.h"

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::TableTexts;
using kr7::envelope::testing::written;

namespace {

// The lists keep a pointer to the texts, so texts must be declared before lists: members are built
// in order and destroyed in reverse. The table may be filled after the lists are built because a
// default name is looked up when its slot is first read.
struct Lists {
    TableTexts texts;
    KR7ArchLists lists{&texts};
    Lists()
    {
        texts.table[76] = "Konstruktion";
        texts.table[3529] = "Avancerad";
        texts.table[3530] = "Tak";
        texts.table[3531] = "Vägg";
        texts.table[3532] = "Platta";
        texts.table[3668] = "Normal svensk konstruktion (0.2 oms/hr)";
    }
};

}  // namespace

TEST(Descriptions, ListSlotsAreCreatedWithDefaultsAndNumbered)
{
    Lists l;
    ConstructData& c = l.lists.Construct(7);
    EXPECT_EQ(c.MyNr, 7);
    EXPECT_EQ(c.Name, "Konstruktion");
    EXPECT_FLOAT_EQ(c.Uval, 1.0f);
    EXPECT_FLOAT_EQ(c.SolarFactor, 0.67f);
    EXPECT_EQ(l.lists.FasadeDataAt(3).MyNr, 3);
    EXPECT_EQ(l.lists.Leakage(2).Name, "Normal svensk konstruktion (0.2 oms/hr)");
    EXPECT_THROW(l.lists.Construct(1000), kr7::SubscriptError);
    EXPECT_THROW(l.lists.Leakage(256), kr7::SubscriptError);
}

// A new leakage description is named in the user's language; without texts it has the Swedish name.
TEST(Descriptions, ANewLeakageDescriptionIsNamedInTheUsersLanguage)
{
    TableTexts english;
    english.table[3668] = "Normal Swedish construction (0.2 ach)";
    KR7ArchLists lists(&english);
    EXPECT_EQ(lists.Leakage(4).Name, "Normal Swedish construction (0.2 ach)");
    EXPECT_FLOAT_EQ(lists.Leakage(4).Data2, 0.2f);
    KR7ArchLists plain;
    EXPECT_EQ(plain.Leakage(1).Name, "Normal svensk konstruktion (0.2 oms/hr)");
}

// Add works on the whole list, not on the description it is called on: the new one goes to the
// slot after the count. The reference to slot 1 stays usable throughout because only later slots
// are removed or moved.
TEST(Descriptions, AddAndDelOnTheConstructionList)
{
    Lists l;
    // Reading a slot does not raise the count, so the test sets it; from 1, two calls of Add give
    // 3.
    l.lists.setConstructNrInternt(1);
    ConstructData& first = l.lists.Construct(1);
    first.Add();
    first.Add();
    EXPECT_EQ(l.lists.ConstructNr(), 3);
    EXPECT_EQ(l.lists.Construct(3).Name, "Konstruktion (3)");
    l.lists.Construct(3).Uval = 0.3f;
    // Removing 2 of 3 moves the object in slot 3 down to slot 2, which the U-value 0.3 shows.
    first.Del(2);
    EXPECT_EQ(l.lists.ConstructNr(), 2);
    EXPECT_FLOAT_EQ(l.lists.Construct(2).Uval, 0.3f);
    EXPECT_EQ(l.lists.Construct(2).MyNr, 3);  // keeps its number until read again
    first.Add();
    EXPECT_FLOAT_EQ(l.lists.Construct(3).Uval, 1.0f);  // a fresh description, not the moved one
    // 9 is above the count of 3, so the list stays as it is.
    first.Del(9);
    EXPECT_EQ(l.lists.ConstructNr(), 3);
    // The last remaining description cannot be deleted; the count stays 1.
    KR7ArchLists one;
    one.setConstructNrInternt(1);
    one.Construct(1).Del(1);
    EXPECT_EQ(one.ConstructNr(), 1);
}

TEST(Descriptions, FormComparisonIsExact)
{
    Lists l;
    ConstructData& c = l.lists.Construct(1);
    c.Name = "Fönster";
    ConstructValues v;
    c.SetData(0, v);
    EXPECT_TRUE(c.FormIsSameAsMe(v));
    v.NameT = "fönster";
    EXPECT_FALSE(c.FormIsSameAsMe(v));
    v.NameT = "Fönster";
    // One float step above 1.0, the smallest difference that the comparison can be asked to
    // notice.
    v.UvalT = 1.0000001f;
    EXPECT_FALSE(c.FormIsSameAsMe(v));
    v.UvalT = 0.9f;
    c.SetData(1, v);
    EXPECT_FLOAT_EQ(c.Uval, 0.9f);
}

// The record carries its own number, so loading into slot 2 leaves MyNr at 7 there. Number and
// slot can therefore differ after a load.
TEST(Descriptions, ConstructionRecordRoundTripsAndWritesItsNumber)
{
    Lists l;
    kr7::testing::ScriptedPrompt prompt;
    // With a count of 6, Add creates number 7, which gives the name and the record number checked
    // below.
    l.lists.setConstructNrInternt(6);
    l.lists.Construct(1).Add();
    ConstructData& c = l.lists.Construct(7);
    c.Uval = 0.25f;
    c.LeakageRef = -1;
    c.MenuType = 3;
    c.GlasPart = 0.9f;
    const QByteArray bytes = written([&](BinaryFile& f) { c.FileWork(f, "SAVE", prompt); });
    // The record opens with its number as a coded string: the encoded digit 7, then a zero byte.
    EXPECT_TRUE(bytes.startsWith(QByteArray(1, char(kr7::EncodeCodedByte('7'))) + QByteArray(1, '\0')));
    KR7ArchLists other;
    ConstructData& back = other.Construct(2);
    readFrom(bytes, [&](BinaryFile& f) { back.FileWork(f, "load", prompt); });
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(back.MyNr, 7);
    EXPECT_EQ(back.Name, "Konstruktion (7)");
    EXPECT_FLOAT_EQ(back.Uval, 0.25f);
    EXPECT_EQ(back.LeakageRef, -1);
    EXPECT_FLOAT_EQ(back.GlasPart, 0.9f);
}

// A record is the number, a label, a key count, then pairs of key and value up to the end key.
// After the unknown key the reader must find its place again at Thickness, or the rest of the
// record would be lost.
TEST(Descriptions, UnknownKeyIsReportedAndItsValuePassedOver)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("4");
        f.writeCodedString("ConstructData");
        f.writeInteger(40);
        f.writeCodedString("Colour");
        f.writeSingle(123.5f);
        f.writeCodedString("Thickness");
        f.writeSingle(0.2f);
        f.writeCodedString("CDEnd");
    });
    TableTexts texts;
    texts.table[9205] = "Okänd post.";
    KR7ArchLists lists(&texts);
    ConstructData& c = lists.Construct(4);
    readFrom(bytes, [&](BinaryFile& f) { c.FileWork(f, "load", prompt); });
    // The message never quotes the file's bytes.
    EXPECT_EQ(prompt.messages(), QStringList{"Okänd post."});
    EXPECT_FLOAT_EQ(c.Thickness, 0.2f);
    EXPECT_FLOAT_EQ(c.Uval, 1.0f);  // absent key keeps the new description's value
}

// A count of 0 still lets one key be read: UVal is taken, while Area is left at its default. The
// label is arbitrary here, which shows that loading does not depend on it.
TEST(Descriptions, KeyCountLimitsTheKeysRead)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("1");
        f.writeCodedString("anything");
        f.writeInteger(0);
        f.writeCodedString("UVal");
        f.writeSingle(0.5f);
        f.writeCodedString("Area");
        f.writeSingle(2.0f);
        f.writeCodedString("CDEnd");
    });
    KR7ArchLists lists;
    ConstructData& c = lists.Construct(1);
    readFrom(bytes, [&](BinaryFile& f) { c.FileWork(f, "load", prompt); });
    EXPECT_FLOAT_EQ(c.Uval, 0.5f);
    EXPECT_FLOAT_EQ(c.Area, 0);
    // An id that is not a number is a conversion error.
    QByteArray bad = bytes;
    // Only the first byte changes, so the number reads as x and the conversion fails before any
    // key matters.
    bad[0] = char(kr7::EncodeCodedByte('x'));
    EXPECT_THROW(readFrom(bad, [&](BinaryFile& f) { c.FileWork(f, "load", prompt); }), kr7::TypeMismatchError);
}

// A new facade takes its parts from the closest lower-numbered facade with the same MenuType.
// Without one it gets a single part that refers to construction 1 with measure 1.
TEST(Descriptions, FacadeAddCopiesThePartsOfTheNearestEarlierOfItsKind)
{
    Lists l;
    for (int i = 0; i < 6; ++i)
        l.lists.FasadeDataAt(1).Add(i % 2 == 0 ? 0 : 1);  // 1 roof, 2 wall, 3 roof, 4 wall, 5 roof, 6 wall
    FasadeData& wall4 = l.lists.FasadeDataAt(4);
    wall4.ConstructNr = 2;
    wall4.ConstructRef(2) = 9;
    wall4.ConstructMeasureType(2) = 3;
    wall4.ConstructPart(2) = 4;
    // Facade 6 is turned into a roof so that the search back from the new wall 7 must pass over it
    // and stop at wall 4.
    l.lists.FasadeDataAt(6).MenuType = 0;
    l.lists.FasadeDataAt(1).Add(1);
    FasadeData& added = l.lists.FasadeDataAt(7);
    EXPECT_EQ(added.Name, "Vägg 7");
    EXPECT_EQ(added.ConstructNr, 2);
    EXPECT_EQ(added.ConstructRef(2), 9);
    EXPECT_FLOAT_EQ(added.ConstructPart(2), 4);
    KR7ArchLists fresh(&l.texts);
    fresh.FasadeDataAt(1).Add(1);
    EXPECT_EQ(fresh.FasadeDataAt(1).ConstructNr, 1);
    EXPECT_EQ(fresh.FasadeDataAt(1).ConstructRef(1), 1);
    EXPECT_FLOAT_EQ(fresh.FasadeDataAt(1).ConstructPart(1), 1.0f);
}

TEST(Descriptions, FacadeRecordWithThreeParts)
{
    Lists l;
    kr7::testing::ScriptedPrompt prompt;
    FasadeData& d = l.lists.FasadeDataAt(2);
    d.ConstructNr = 3;
    for (int i = 1; i <= 3; ++i) {
        d.ConstructRef(i) = static_cast<std::int16_t>(i + 10);
        d.ConstructMeasureType(i) = static_cast<std::int16_t>(i);
        d.ConstructPart(i) = i * 1.5f;
    }
    d.Temp = 5;
    d.TempType = 2;
    const QByteArray bytes = written([&](BinaryFile& f) { d.FileWork(f, "save", prompt); });
    const QByteArray multi = written([&](BinaryFile& f) { f.writeCodedString("Multi-Steps,Construct"); });
    // Offset of the first byte after the part list key, found by encoding the same key separately.
    const int at = bytes.indexOf(multi) + multi.size();
    // The part list starts with its first and last index, 1 and 3, as two-byte integers with the
    // low byte first.
    EXPECT_EQ(bytes.mid(at, 4), QByteArray("\x01\x00\x03\x00", 4));
    // Each part takes eight bytes: reference 11 (0B 00), measure type 1 (01 00) and the single 1.5
    // (00 00 C0 3F).
    EXPECT_EQ(bytes.mid(at + 4, 8), QByteArray("\x0B\x00\x01\x00\x00\x00\xC0\x3F", 8));
    KR7ArchLists other;
    FasadeData& back = other.FasadeDataAt(2);
    readFrom(bytes, [&](BinaryFile& f) { back.FileWork(f, "load", prompt); });
    FasadeValues a, b;
    d.SetData(0, a);
    EXPECT_TRUE(back.FormIsSameAsMe(a));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The last index in the part list becomes ConstructNr, so 0 gives a facade without parts and
// reading goes on with Temp. The part arrays end at 255, so a last index of 256 is a subscript
// error.
TEST(Descriptions, FacadeRecordLimits)
{
    kr7::testing::ScriptedPrompt prompt;
    auto record = [](std::int16_t count, std::int16_t last) {
        return written([&](BinaryFile& f) {
            f.writeCodedString("5");
            f.writeCodedString("FasadeData");
            f.writeInteger(count);
            f.writeCodedString("Multi-Steps,Construct");
            f.writeInteger(1);
            f.writeInteger(last);
            f.writeCodedString("Temp");
            f.writeSingle(3);
            f.writeCodedString("FDEnd");
        });
    };
    KR7ArchLists lists;
    FasadeData& d = lists.FasadeDataAt(5);
    readFrom(record(778, 0), [&](BinaryFile& f) { d.FileWork(f, "load", prompt); });
    EXPECT_EQ(d.ConstructNr, 0);
    EXPECT_FLOAT_EQ(d.Temp, 3);
    FasadeData& e = lists.FasadeDataAt(6);
    readFrom(record(-1, 0), [&](BinaryFile& f) { e.FileWork(f, "load", prompt); });
    EXPECT_FLOAT_EQ(e.Temp, 0);  // a negative count stops after the first key
    EXPECT_THROW(readFrom(record(778, 256), [&](BinaryFile& f) { e.FileWork(f, "load", prompt); }),
                 kr7::SubscriptError);
}

// Loading sets just the fields whose keys are present; both air change figures keep the values of
// a new description.
TEST(Descriptions, LeakageRecord)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("3");
        f.writeCodedString("whatever");
        f.writeInteger(40);
        f.writeCodedString("Name");
        f.writeCodedString("Tät");
        f.writeCodedString("LDEnd");
    });
    KR7ArchLists lists;
    LeakageData& l = lists.Leakage(3);
    readFrom(bytes, [&](BinaryFile& f) { l.FileWork(f, "load", prompt); });
    EXPECT_EQ(l.Name, "Tät");
    EXPECT_FLOAT_EQ(l.Data1, 0.1f);
    EXPECT_FLOAT_EQ(l.Data2, 0.2f);
    // Add numbers from the count, not from the slot it is called on, so a count of 1 makes the new
    // description number 2.
    lists.setLeakageNr(1);
    l.Add();
    EXPECT_EQ(lists.Leakage(2).Name, "Luftläckage beskrivning nr 2");
}

// ------------------------------------------------------------------ aggregation

TEST(FacadeAggregation, PartAreasOfAWall)
{
    Lists l;
    l.lists.Construct(2).Area = 1.5f;
    FasadeData& d = l.lists.FasadeDataAt(1);
    d.ConstructNr = 3;
    d.ConstructRef(1) = 2;
    d.ConstructMeasureType(1) = 3;
    d.ConstructPart(1) = 4;
    d.ConstructRef(2) = 3;
    d.ConstructMeasureType(2) = 1;
    d.ConstructPart(2) = 0.02f;
    d.ConstructRef(3) = 1;
    d.ConstructMeasureType(3) = 0;
    d.CalcAreas(100);
    EXPECT_FLOAT_EQ(d.PartArea(3), 92);
    EXPECT_FLOAT_EQ(d.SumAreaForParts, 8);
    d.ConstructMeasureType(2) = 0;
    d.CalcAreas(100);
    // Two parts of type 0 do not split the rest: each gets the full 100 - 6 = 94.
    EXPECT_FLOAT_EQ(d.PartArea(2), 94);
    EXPECT_FLOAT_EQ(d.PartArea(3), 94);
}

TEST(FacadeAggregation, AveragesDivideByTheProjectedArea)
{
    Lists l;
    l.lists.Construct(1).Uval = 0.5f;
    l.lists.Construct(2).Uval = 0.2f;
    FasadeData& d = l.lists.FasadeDataAt(1);
    d.FormFactor = 1.2f;
    d.ConstructRef(1) = 2;
    // The form factor enlarges 50 m2 to 60 m2 of construction, but the loss is divided by the 50
    // m2 given: 0.2 * 60 / 50 = 0.24.
    EXPECT_FLOAT_EQ(d.AverageUValue(50), 0.2f * 60 / 50);
    // With no area to divide by, fixed results are expected instead of the part's own 0.2.
    EXPECT_FLOAT_EQ(d.AverageUValue(0), 0.5f);
    EXPECT_FLOAT_EQ(d.AverageHeavyness(0), 0.02f);
    l.lists.Construct(2).heavyness = 2;
    EXPECT_FLOAT_EQ(d.AverageHeavyness(50), 0.0075f * 60 / 50);
}

TEST(FacadeAggregation, LeakageOverWallParts)
{
    Lists l;
    FasadeData& d = l.lists.FasadeDataAt(1);
    l.lists.Construct(1).MenuType = 0;
    // A roof part adds nothing to the leakage; the same part counts once its MenuType is 1.
    EXPECT_FLOAT_EQ(d.AverageLeakage(10, 0), 0);
    l.lists.Construct(1).MenuType = 1;
    l.lists.Construct(1).LeakageRef = -1;
    EXPECT_FLOAT_EQ(d.AverageLeakage(10, 0), 0.1f);
    EXPECT_FLOAT_EQ(d.AverageLeakage(10, 1), 0.1f);
    // LeakageRef is one below the description's number, so 1 selects description 2. Index 0 asks
    // for Data1 and index 1 for Data2.
    l.lists.Construct(1).LeakageRef = 1;
    l.lists.Leakage(2).Data2 = 0.6f;
    EXPECT_FLOAT_EQ(d.AverageLeakage(10, 1), 0.6f);
    EXPECT_FLOAT_EQ(d.AverageLeakage(0, 1), 0.2f);
}

TEST(FacadeAggregation, GlassDefaultsWithoutGlazedParts)
{
    Lists l;
    FasadeData& d = l.lists.FasadeDataAt(1);
    EXPECT_FLOAT_EQ(d.GlasAreaEffective(20), 0);
    // 0.671 differs from the 0.67 of a new construction by enough for the float comparison to show
    // that it was not taken from the part.
    EXPECT_FLOAT_EQ(d.G_SolarFactor, 0.671f);
    EXPECT_FLOAT_EQ(d.G_ShadesProp(5), 25);
    EXPECT_FLOAT_EQ(d.GW_Area, 0);
    l.lists.Construct(1).GlasPart = 0.8f;
    l.lists.Construct(1).SolarFactor = 0.5f;
    EXPECT_FLOAT_EQ(d.GlasAreaEffective(20), 0.5f * 0.8f * 20);
    EXPECT_FLOAT_EQ(d.G_SolarFactor, 0.5f);
    EXPECT_FLOAT_EQ(d.GlasArea(20), 0.8f * 20);
    // GlasArea shares its calculation with GlasAreaEffective and overwrites G_SolarFactor with 1,
    // so the G_ fields must be read right after the call they belong to.
    EXPECT_FLOAT_EQ(d.G_SolarFactor, 1);
}

TEST(FacadeAggregation, RoofWindowShadingIntoTheResult)
{
    Lists l;
    l.lists.Construct(1).MenuType = 3;
    FasadeData& d = l.lists.FasadeDataAt(1);
    d.ConstructMeasureType(1) = 2;
    d.ConstructPart(1) = 10;
    GraphResultClass r;
    r.Clear();
    r.ZeroRoof();
    // Zeroed so that the values checked below are this one roof's contribution alone.
    for (int k = 0; k <= 5; ++k)
        r.WindowOutshadeP(0, k) = 0;
    d.AddRoofData(r, 50);
    // The window area of 10 m2 times the default shading parameters in stored order: 1, 1, 0, 1,
    // 10 and 25.
    const float expected[6] = {10, 10, 0, 10, 100, 250};
    for (int k = 0; k <= 5; ++k)
        EXPECT_FLOAT_EQ(r.WindowOutshadeP(0, k), expected[k]);
    EXPECT_FLOAT_EQ(r.RoofArea, 50);
    EXPECT_FLOAT_EQ(r.RoofWindowArea, 10);
    d.AddRoofData(r, 0);
    EXPECT_FLOAT_EQ(r.RoofArea, 50);
    FasadeData& base = l.lists.FasadeDataAt(2);
    base.Temp = 6;
    l.lists.Construct(1).Uval = 0.3f;
    base.AddBaseData(r, 20);
    // The result holds sums weighted by area, not averages: 6 * 20 = 120 for the temperature and
    // 0.3 * 20 = 6 for the U-value.
    EXPECT_FLOAT_EQ(r.BaseTemp, 120);
    EXPECT_FLOAT_EQ(r.BaseUval, 6);
}

TEST(Descriptions, ListsRoundTripInTheGeometryData)
{
    Lists l;
    kr7::testing::ScriptedPrompt prompt;
    l.lists.setConstructNrInternt(2);
    l.lists.Construct(2).Uval = 0.18f;
    l.lists.setFasadeDataNrInternt(1);
    l.lists.FasadeDataAt(1).ConstructRef(1) = 2;
    l.lists.setLeakageNr(1);
    l.lists.Leakage(1).Data2 = 0.5f;
    GraphResultClass rev;
    rev.Clear();
    rev.WallArea = 321;
    const QByteArray bytes = written([&](BinaryFile& f) { l.lists.writeLists(f, rev, prompt); });
    Lists other;
    GraphResultClass revBack;
    readFrom(bytes, [&](BinaryFile& f) {
        // The caller reads each key and hands it on, as readListKey expects. A failed ASSERT_TRUE
        // leaves only the lambda, so the checks after it still run.
        while (!f.atEnd())
            ASSERT_TRUE(other.lists.readListKey(f.readCodedString(), f, revBack, prompt));
    });
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(other.lists.ConstructNr(), 2);
    EXPECT_FLOAT_EQ(other.lists.Construct(2).Uval, 0.18f);
    EXPECT_EQ(other.lists.FasadeDataAt(1).ConstructRef(1), 2);
    EXPECT_FLOAT_EQ(other.lists.Leakage(1).Data2, 0.5f);
    EXPECT_FLOAT_EQ(revBack.WallArea, 321);
}

// Here the unknown value is a two-byte integer instead of a four-byte single, and the part list
// after it must still be read from its first byte.
TEST(Descriptions, UnknownKeyBeforeThePartListIsPassedOver)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("1");
        f.writeCodedString("FasadeData");
        f.writeInteger(778);
        f.writeCodedString("Colour");
        f.writeInteger(3);
        f.writeCodedString("Multi-Steps,Construct");
        f.writeInteger(1);
        f.writeInteger(1);
        f.writeInteger(4);
        f.writeInteger(2);
        f.writeSingle(7);
        f.writeCodedString("FDEnd");
    });
    TableTexts texts;
    texts.table[9205] = "Okänd post.";
    KR7ArchLists lists(&texts);
    FasadeData& d = lists.FasadeDataAt(1);
    readFrom(bytes, [&](BinaryFile& f) { d.FileWork(f, "load", prompt); });
    EXPECT_EQ(prompt.messages(), QStringList{"Okänd post."});
    EXPECT_EQ(d.ConstructRef(1), 4);
    EXPECT_FLOAT_EQ(d.ConstructPart(1), 7);
}
