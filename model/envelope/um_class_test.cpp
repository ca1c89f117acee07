/*
 * Drives UmClass from outside: most calculation tests put wall, window, port, roof and base values
 * in a Fixture, add bridges, run IntegratedCalc and compare the sums per direction. The sums are
 * results of that run, so IntegratedCalc must come after the inputs are set and before a total is
 * read. Direction 0 is the roof, 1 to 4 are the walls (wall row 0 is direction 1) and 5 is the
 * base. The list tests check how setters, deletion and copying treat the entries and the Aktuell
 * mark, and the filing tests save a record to bytes, load it into a fresh one and compare.
 */
#include "model/envelope/um_class.h"

#include "core/base/errors.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "model/envelope/test_support.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::TableTexts;
using kr7::envelope::testing::written;
using kr7::BinaryFile;

namespace {
// Texts for the readings that show no message.
const TableTexts kNoTexts;
}  // namespace

namespace {

// Holds what a calculation reads. UmClass is given the address of texts, so a test declares the
// Fixture before the record and thereby keeps the texts alive longer. Messages raised during a
// call are read afterwards from prompt.
struct Fixture {
    BuildingValues model;
    BuildingEditValues edit;
    kr7::testing::ScriptedPrompt prompt;
    TableTexts texts;
    UmSources sources() { return {model, edit, prompt}; }
    Fixture()
    {
        // This text is the prefix of the default names of point bridges; the number of the entry
        // is put after it.
        texts.table[4157] = QStringLiteral("Punkt ");
        texts.table[9201] = QStringLiteral("Internt fel (%1).");
    }
};

// Appends one area bridge. Entries count from 1, so on an empty list i is 1. The same number n
// goes to all six directions, and the count is set last, when the entry is filled in.
void addArea(UmClass& um, const QString& name, float u, float area, std::int16_t meas, float n)
{
    const std::int16_t i = um.Area_Bridge_Nr() + 1;
    um.Area_Bridge_Check(i);
    um.setArea_Bridge_Uvalue(i, u);
    um.setArea_Bridge_Area(i, area);
    um.setArea_Bridge_Meas(i, meas);
    for (int d = 0; d <= 5; ++d)
        um.setArea_Bridge_NumberPerDirection(d, i, n);
    um.setArea_Bridge_Name(i, name);
    um.setArea_Bridge_Nr(i);
}

// Appends one length bridge. Unlike addArea it sets no count: the calls on entry i raise it, which
// is why repeated calls land on 1, 2, 3.
void addLength(UmClass& um, const QString& name, float psi, float len, std::int16_t meas, float n)
{
    const std::int16_t i = um.Length_Bridge_Nr() + 1;
    um.Length_Bridge_Check(i);
    um.setLength_Bridge_Uvalue(i, psi);
    um.setLength_Bridge_Length(i, len);
    um.setLength_Bridge_Meas(i, meas);
    // A fixed value other than 0, so that tests can tell a Detalj that was carried along from one
    // that was left at its default.
    um.setLength_Bridge_Detalj(i, 3);
    for (int d = 0; d <= 5; ++d)
        um.setLength_Bridge_NumberPerDirection(d, i, n);
    um.setLength_Bridge_Name(i, name);
}

}  // namespace

// Windows and port are taken off the wall first: 100 - 20 - 5 = 75 m2. The wall then gives 0.2 *
// 75 = 15 and the whole direction 15 + 24 + 5 = 44.
TEST(UmClass, WithoutBridgesTotalsArePartValuesAndExistIsSet)
{
    Fixture f;
    f.model.Kr_Wall(0, 0) = 100;
    f.model.Kr_Wall(0, 2) = 0.2f;
    f.model.Kr_Window(0, 0) = 20;
    f.model.Kr_Window(0, 2) = 1.2f;
    f.model.Kr_PortArea(0) = 5;
    f.model.Kr_PortUVal(0) = 1.0f;
    f.model.Kr_Roof(0) = 200;
    f.model.Kr_Roof(2) = 0.1f;
    f.model.Kr_Base(0) = 200;
    f.model.Kr_Base(2) = 0.15f;
    UmClass um(&f.texts);
    um.Exist = 0;
    EXPECT_EQ(um.IntegratedCalc(0, f.sources()), 0);
    EXPECT_EQ(um.Exist, 1);
    EXPECT_TRUE(um.Aktuell);
    EXPECT_FLOAT_EQ(um.NetArea(1), 75);
    EXPECT_FLOAT_EQ(um.Total_UA(1), 0.2f * 75 + 1.2f * 20 + 5);
    EXPECT_FLOAT_EQ(um.Net_Direction_UA(1), 15);
    EXPECT_FLOAT_EQ(um.Total_UA(0), 20);
    EXPECT_FLOAT_EQ(um.Total_UA(5), 30);
    EXPECT_FLOAT_EQ(um.Total_Uvalue(5), 0.15f);
    // Direction 2 has neither area nor a fallback U-value, so its mean is 0 and not a division by
    // zero.
    EXPECT_FLOAT_EQ(um.Total_Uvalue(2), 0);
    EXPECT_THROW(um.Total_UA(6), kr7::SubscriptError);
}

// A new point bridge has Meas 1, which counts it per square metre of wall without window and port:
// 2 * 0.01 * 75 = 1.5. The other directions get the number 0, so the sum over all of them is the
// same 1.5.
TEST(UmClass, PointBridgePerSquareMetreUsesNetOpaqueArea)
{
    Fixture f;
    f.model.Kr_Wall(0, 0) = 100;
    f.model.Kr_Window(0, 0) = 20;
    f.model.Kr_PortArea(0) = 5;
    UmClass um(&f.texts);
    um.setPoint_Bridge_Nr(1);
    um.setPoint_Bridge_Uvalue(1, 0.01f);
    for (int d = 0; d <= 5; ++d)
        um.setPoint_Bridge_NumberPerDirection(d, 1, d == 1 ? 2.0f : 0.0f);
    EXPECT_EQ(um.IntegratedCalc(0, f.sources()), 1);
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(1), 1.5, 1e-5);
    EXPECT_NEAR(um.AllCoolBridge_ToFTemp_UA(), 1.5, 1e-5);
}

// The bridge gives the roof 1 * 1 * 2 = 2 W/K, but with no roof area there is nothing to divide
// by. The mean U-value then comes from Kr_Roof(6).
TEST(UmClass, ZeroAreaTakesFallbackUValue)
{
    Fixture f;
    f.model.Kr_Roof(6) = 1.3f;
    UmClass um(&f.texts);
    addLength(um, "L", 1.0f, 2.0f, 0, 1.0f);
    um.IntegratedCalc(0, f.sources());
    EXPECT_FLOAT_EQ(um.Total_UA(0), 2);
    EXPECT_FLOAT_EQ(um.Total_Uvalue(0), 1.3f);
}

// An entry with Meas -1 sets the sums to -1 in place of adding to them. Entries after it still
// add: B gives 2 * 1 * 1 = 2, so the second run ends at -1 + 2 = 1. The order of the entries
// therefore matters.
TEST(UmClass, InvalidMeasMarksSumsMinusOneAndLaterEntriesAdd)
{
    Fixture f;
    UmClass um(&f.texts);
    addArea(um, "A", 1.0f, 1.0f, -1, 1.0f);
    um.IntegratedCalc(0, f.sources());
    for (int d = 0; d <= 5; ++d) {
        EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_UA(d), -1);
        EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_Area(d), -1);
    }
    addArea(um, "B", 2.0f, 1.0f, 0, 1.0f);
    um.IntegratedCalc(0, f.sources());
    EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_UA(3), 1);
}

// With Meas 1 the bridge's area is a share of the wall: 2 * 0.1 * 50 = 10 m2, which gives 0.5 * 10
// = 5 W/K. Those 10 m2 also leave the wall's net area, so that no surface is counted twice.
TEST(UmClass, AreaBridgePerSquareMetreCoversSameShareAsItsUA)
{
    Fixture f;
    f.model.Kr_Wall(1, 0) = 50;
    UmClass um(&f.texts);
    addArea(um, "A", 0.5f, 0.1f, 1, 2.0f);
    um.IntegratedCalc(0, f.sources());
    EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_Area(2), 2.0f * 0.1f * 50);
    EXPECT_FLOAT_EQ(um.Area_Bridge_Direction_UA(2), 2.0f * 0.5f * 0.1f * 50);
    EXPECT_FLOAT_EQ(um.NetArea(2), 50 - 10);
}

// Neither a direction outside 0..5 nor an unknown Mode raises an error: both give 0 and a message
// in the prompt. An unknown Mode is also put back to 0, so the next call reads the model again.
TEST(UmClass, GetFasadDirectionReportsBadIndexAndResetsMode)
{
    Fixture f;
    UmClass um(&f.texts);
    EXPECT_EQ(um.GetFasadDirection(6, f.sources()), 0);
    ASSERT_EQ(f.prompt.messages().size(), 1);
    EXPECT_EQ(f.prompt.messages()[0], "Error in Class:UmClass.GetFasadeArea Mode=0 Index=6");
    um.Mode = 3;
    EXPECT_EQ(um.GetFasadDirection(1, f.sources()), 0);
    EXPECT_EQ(f.prompt.messages()[1], "Error in Class:UmClass.GetFasadeArea Mode=3");
    EXPECT_EQ(um.Mode, 0);
}

TEST(UmClass, ModeOneReadsConstructionCopies)
{
    Fixture f;
    f.edit.Kr_WallEdit(3, 0) = 40;
    f.edit.Kr_WindowEdit(3, 0) = 10;
    UmClass um(&f.texts);
    // GetFasadDirection chooses its source by Mode, while IntegratedCalc is given it as an
    // argument. Both have to be 1 here to read the edit values: 40 - 10 = 30 m2, and 30 * 0.5 = 15
    // W/K.
    um.Mode = 1;
    EXPECT_FLOAT_EQ(um.GetFasadDirection(4, f.sources()), 30);
    f.edit.Kr_WallEdit(3, 2) = 0.5f;
    um.IntegratedCalc(1, f.sources());
    EXPECT_FLOAT_EQ(um.NetArea_UA(4), 15);
}

// A new record has no value to show and answers UNDEF. With an old area and a UM set, the value is
// rounded to three decimals, 0.2346 to 0.235. The expected text takes its decimal sign from the
// system locale, because Value does so too.
TEST(UmClass, ValueOfStaleRecordIsUndef)
{
    UmClass um;
    EXPECT_EQ(um.Value(), "UNDEF");
    um.OldSumArea = 10;
    um.setUM(0.2346f);
    EXPECT_EQ(um.Value(), "0" + QLocale::system().decimalPoint() + "235");
}

TEST(UmClassLists, AreaGettersAboveBound)
{
    UmClass um;
    EXPECT_EQ(um.Area_Bridge_Name(5), "EmpyValue");
    EXPECT_EQ(um.Area_Bridge_Uvalue(5), 0);
    um.Aktuell = true;
    // Even a write above the count clears Aktuell.
    um.setArea_Bridge_Name(5, "x");
    EXPECT_FALSE(um.Aktuell);
    um.Length_Bridge_Check(1);
    um.setArea_Bridge_Nr(3);
    EXPECT_EQ(um.Length_Bridge_Detalj(3), 0);
}

TEST(UmClassLists, SetterWithSameValueKeepsAktuell)
{
    UmClass um;
    um.setArea_Bridge_Nr(1);
    um.setArea_Bridge_Uvalue(1, 2.0f);
    // Aktuell is set by hand here to show the effect of one setter at a time. Only a changed value
    // makes the sums out of date; writing 2 over 2 leaves the mark alone.
    um.Aktuell = true;
    um.setArea_Bridge_Uvalue(1, 2.0f);
    EXPECT_TRUE(um.Aktuell);
    um.setArea_Bridge_Uvalue(1, 3.0f);
    EXPECT_FALSE(um.Aktuell);
}

// Raising the point count fills in the new entries itself: the name from text 4157 and the number,
// U-value 1, Meas 1 and one bridge in each direction.
TEST(UmClassLists, PointCountCreatesDefaultEntries)
{
    TableTexts texts;
    texts.table[4157] = "Punkt nr ";
    UmClass um(&texts);
    um.setPoint_Bridge_Nr(3);
    EXPECT_EQ(um.Point_Bridge_Nr(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(um.Point_Bridge_Name(i), QStringLiteral("Punkt nr %1").arg(i));
        EXPECT_EQ(um.Point_Bridge_Uvalue(i), 1.0f);
        EXPECT_EQ(um.Point_Bridge_Meas(i), 1);
        for (int d = 0; d <= 5; ++d)
            EXPECT_EQ(um.Point_Bridge_NumberPerDirection(d, i), 1.0f);
    }
    // The point getters are bounded by the arrays, not by the count. After lowering the count from
    // 3 to 1, entry 3 can still be read and entry 4 raises an error, so a loop over the points
    // must stop at Point_Bridge_Nr.
    um.setPoint_Bridge_Nr(1);
    EXPECT_EQ(um.Point_Bridge_Nr(), 1);
    EXPECT_EQ(um.Point_Bridge_Name(3), "Punkt nr 3");  // arrays kept
    EXPECT_THROW(um.Point_Bridge_Name(4), kr7::SubscriptError);
}

// A lower count takes the later length bridges out of reach, so entry 2 reads as "EmpyValue". A
// negative count raises before anything is changed: the count and entry 1 stay as they were.
TEST(UmClassLists, LengthCountShrinksAndNegativeIsAnError)
{
    UmClass um;
    for (int i = 0; i < 3; ++i)
        addLength(um, QStringLiteral("L%1").arg(i + 1), 1, 1, 0, 1);
    um.setLength_Bridge_Nr(1);
    EXPECT_EQ(um.Length_Bridge_Nr(), 1);
    EXPECT_EQ(um.Length_Bridge_Name(2), "EmpyValue");
    EXPECT_THROW(um.setLength_Bridge_Nr(-1), kr7::SubscriptError);
    EXPECT_EQ(um.Length_Bridge_Nr(), 1);
    EXPECT_EQ(um.Length_Bridge_Name(1), "L1");
}

TEST(UmClassLists, DeleteMovesWholeEntryIncludingMeasAndDetalj)
{
    UmClass um;
    addLength(um, "L1", 0.1f, 1, 0, 1);
    addLength(um, "L2", 0.2f, 2, 0, 2);
    addLength(um, "L3", 0.3f, 3, 1, 3);
    // Gives the third entry a Detalj of its own. With the 3 that addLength writes everywhere, a
    // deletion that forgot to move this field would go unnoticed.
    um.setLength_Bridge_Detalj(3, 2);
    um.OldLengthBridgeUA = 5;
    // Deleting entry 2 moves L3 into its place with all its fields, lowers the count and clears
    // the stored OldLengthBridgeUA. The result is 1 when an entry was removed and 0 for a number
    // outside the list, as with 4 and 0 below.
    EXPECT_EQ(um.Length_Bridge_Delete(2), 1);
    EXPECT_EQ(um.Length_Bridge_Nr(), 2);
    EXPECT_EQ(um.Length_Bridge_Name(2), "L3");
    EXPECT_FLOAT_EQ(um.Length_Bridge_Uvalue(2), 0.3f);
    EXPECT_FLOAT_EQ(um.Length_Bridge_Length(2), 3);
    EXPECT_FLOAT_EQ(um.Length_Bridge_NumberPerDirection(4, 2), 3);
    EXPECT_EQ(um.Length_Bridge_Meas(2), 1);
    EXPECT_EQ(um.Length_Bridge_Detalj(2), 2);
    EXPECT_EQ(um.OldLengthBridgeUA, 0);
    EXPECT_EQ(um.Length_Bridge_Delete(4), 0);
    EXPECT_EQ(um.Length_Bridge_Delete(0), 0);
    UmClass empty;
    EXPECT_EQ(empty.yk_Delete(1), 0);
    EXPECT_EQ(empty.Point_Bridge_Delete(1), 0);
}

TEST(UmClassLists, CopyOfCopiesListsButNotNetDirectionUA)
{
    Fixture f;
    f.model.Kr_Wall(0, 0) = 10;
    f.model.Kr_Wall(0, 2) = 1;
    UmClass a(&f.texts), b(&f.texts);
    addArea(a, "A1", 0.5f, 2, 0, 1);
    addLength(a, "L1", 0.1f, 3, 0, 1);
    a.setPoint_Bridge_Nr(2);
    a.setPoint_Bridge_Meas(2, 0);
    a.IntegratedCalc(0, f.sources());
    // The copy takes over the lists and the totals, but its Net_Direction_UA stays 0 until it is
    // calculated itself. Both records end up not current, so a caller that needs current sums must
    // run IntegratedCalc on the source again as well.
    b.CopyOf(a);
    EXPECT_EQ(b.Area_Bridge_Name(1), "A1");
    EXPECT_EQ(b.Length_Bridge_Detalj(1), 3);
    EXPECT_EQ(b.Point_Bridge_Nr(), 2);
    EXPECT_EQ(b.Total_UA(1), a.Total_UA(1));
    EXPECT_EQ(b.Net_Direction_UA(1), 0);
    EXPECT_FALSE(a.Aktuell);  // reading the point entries touched the source
    EXPECT_FALSE(b.Aktuell);
}

// ------------------------------------------------------------------ filing

TEST(UmClassFiling, EmptyRecordIs74BytesAndRoundTrips)
{
    kr7::testing::ScriptedPrompt prompt;
    UmClass um;
    // The word that chooses between saving and loading is matched without regard to case; "save",
    // "Save", "load" and "LOAD" all occur in these tests. The size is pinned because what follows
    // in a file is found only if the section takes up exactly its own bytes.
    const QByteArray bytes = written([&](BinaryFile& f) { um.filing("save", f, 201605.0f, prompt, kNoTexts); });
    EXPECT_EQ(bytes.size(), 74);
    UmClass back;
    EXPECT_EQ(readFrom(bytes, [&](BinaryFile& f) { back.filing("LOAD", f, 201605.0f, prompt, kNoTexts); }), 74);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The record's section keeps its bytes (Meas and Detalj are not in it); the kinds travel in their
// own keyed record, and the two together give back the same bridges and the same UA.
TEST(UmClassFiling, BridgesAddTheirSizeAndTheirKindsComeBackThroughTheirOwnRecord)
{
    kr7::testing::ScriptedPrompt prompt;
    Fixture f;
    f.model.Kr_Wall(0, 0) = 100;
    f.model.Kr_Window(0, 0) = 20;
    f.model.Kr_PortArea(0) = 5;
    UmClass um(&f.texts);
    addArea(um, "Balk", 0.5f, 2, 1, 3);
    addLength(um, "Hörn", 0.1f, 4, 1, 5);
    um.setPoint_Bridge_Nr(1);
    um.setPoint_Bridge_Name(1, "Ankare");
    um.setPoint_Bridge_Uvalue(1, 0.01f);
    um.setPoint_Bridge_Detalj(1, 7);
    for (int d = 0; d <= 5; ++d)
        um.setPoint_Bridge_NumberPerDirection(d, 1, d == 1 ? 2.0f : 0.0f);
    // Values that no calculation here would give, so finding them after loading shows that they
    // were filed.
    um.OldSumUA = 7;
    um.OldPointBridgeUA = 8;
    um.IntegratedCalc(0, f.sources());
    // The point bridge is still counted on 100 - 20 - 5 = 75 m2, although an area bridge per
    // square metre is now in the list. What area bridges cover is not taken off first.
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(1), 1.5, 1e-5);

    const QByteArray bytes = written([&](BinaryFile& file) { um.filing("Save", file, 201605.0f, prompt, kNoTexts); });
    // Each bridge adds its name and a fixed part: 33 bytes for area and length, 29 for a point.
    // The four letters of "Hörn" take four bytes, so ö is stored as one. In all 74 + 37 + 37 + 35
    // = 183.
    EXPECT_EQ(bytes.size(), 74 + (4 + 33) + (4 + 33) + (6 + 29));
    const QByteArray kinds = written([&](BinaryFile& file) { um.BridgeKinds().write(file); });

    UmClass back(&f.texts);
    readFrom(bytes, [&](BinaryFile& file) { back.filing("load", file, 201605.0f, prompt, kNoTexts); });
    EXPECT_TRUE(prompt.messages().isEmpty());
    UmBridgeKinds read;
    EXPECT_EQ(readFrom(kinds, [&](BinaryFile& file) { read.read(file); }), kinds.size());
    // The kinds can be set only after the section is loaded, as they must match the lists in
    // length, and before IntegratedCalc, as Meas decides how a bridge is counted.
    ASSERT_TRUE(back.setBridgeKinds(read));
    EXPECT_EQ(back.Area_Bridge_Name(1), "Balk");
    EXPECT_EQ(back.Area_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Length_Bridge_Name(1), "Hörn");
    EXPECT_FLOAT_EQ(back.Length_Bridge_NumberPerDirection(5, 1), 5);
    EXPECT_EQ(back.Length_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Length_Bridge_Detalj(1), 3);
    EXPECT_EQ(back.Point_Bridge_Name(1), "Ankare");
    EXPECT_EQ(back.Point_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Point_Bridge_Detalj(1), 7);
    EXPECT_EQ(back.OldSumUA, 7);
    EXPECT_EQ(back.OldPointBridgeUA, 8);
    back.IntegratedCalc(0, f.sources());
    for (int d = 0; d <= 5; ++d)
        EXPECT_FLOAT_EQ(back.Total_UA(d), um.Total_UA(d)) << d;
    EXPECT_EQ(written([&](BinaryFile& file) { back.filing("save", file, 201605.0f, prompt, kNoTexts); }), bytes);
}

TEST(UmClassFiling, KindsOfOtherListsAreNotTaken)
{
    TableTexts texts;
    UmClass um(&texts);
    addLength(um, "L", 1, 2, 1, 1);
    UmBridgeKinds kinds = um.BridgeKinds();
    ASSERT_EQ(kinds.length.size(), 1u);
    // Two kinds for one bridge. The whole record is refused and nothing of it is used, so Meas
    // keeps the 0 written below. An empty record is refused as well, since the list has one
    // bridge.
    kinds.length.push_back({1, 2});
    um.setLength_Bridge_Meas(1, 0);
    EXPECT_FALSE(um.setBridgeKinds(kinds));
    EXPECT_EQ(um.Length_Bridge_Meas(1), 0);
    EXPECT_FALSE(um.setBridgeKinds(UmBridgeKinds()));
    kinds.length.pop_back();
    EXPECT_TRUE(um.setBridgeKinds(kinds));
    EXPECT_EQ(um.Length_Bridge_Meas(1), 1);
}

// A reader passes over a key of the kinds record that it does not know; a damaged range raises.
TEST(UmBridgeKindsRecord, UnknownKeysArePassedOverAndBadRangesRaise)
{
    UmBridgeKinds kinds;
    kinds.area = {{1, 0}};
    kinds.point = {{0, 4}, {1, 5}};
    const QByteArray bytes = written([&](BinaryFile& f) { kinds.write(f); });
    // A later key with a value of its own, put before the point list.
    const QByteArray point = written([&](BinaryFile& f) { f.writeCodedString(QStringLiteral("Multi-Steps,PointBridge")); });
    const QByteArray later = written([&](BinaryFile& f) {
        f.writeCodedString(QStringLiteral("LaterKey"));
        f.writeSingle(1.5f);
        f.writeInteger(-3);
    });
    QByteArray extended = bytes;
    // The unknown key stands before the point list, so the reader must pass over both of its
    // values to find that list. The size check shows that it read to the end.
    extended.insert(bytes.indexOf(point), later);
    UmBridgeKinds read;
    EXPECT_EQ(readFrom(extended, [&](BinaryFile& f) { read.read(f); }), extended.size());
    EXPECT_EQ(read, kinds);

    QByteArray damaged = bytes;
    const qsizetype at = bytes.indexOf(point) + point.size();
    damaged[at] = 2;  // the first entry of the list is 2
    EXPECT_THROW(readFrom(damaged, [&](BinaryFile& f) { read.read(f); }), kr7::SubscriptError);
}

TEST(UmClassFiling, OtherVersionStopsAtPositionOneWithTheSameTextInEitherLanguage)
{
    kr7::testing::ScriptedPrompt prompt;
    UmClass um;
    const QByteArray bytes = written([&](BinaryFile& f) { um.filing("save", f, 201605.0f, prompt, kNoTexts); });
    for (const auto& [file, expected] : {std::pair{QStringLiteral("Svenska.cod"), QStringLiteral("Error in loading umclass! pos 1")},
                                        std::pair{QStringLiteral("English.cod"),
                                                  QStringLiteral("Error in loading umclass! pos 1")}}) {
        kr7::testing::ShippedLanguageTable language(file);
        ASSERT_TRUE(language.loaded()) << file.toStdString();
        for (float v : {201010.0f, 201200.0f, 201700.0f}) {
            // The prompt is shared by all the rounds; without this, messages from earlier versions
            // would add up and the comparison would fail.
            prompt.clear();
            UmClass back;
            readFrom(bytes, [&](BinaryFile& f) { back.filing("load", f, v, prompt, language.texts()); });
            EXPECT_EQ(prompt.messages(), QStringList{expected}) << v;
        }
    }
}

TEST(UmClassFiling, OlderVersionsHaveNoMarks)
{
    kr7::testing::ScriptedPrompt prompt;
    UmClass um;
    addLength(um, "L", 1, 2, 0, 1);
    for (float v : {201000.0f, 201200.0f}) {
        const QByteArray bytes = written([&](BinaryFile& f) { um.filing("save", f, v, prompt, kNoTexts); });
        // With a one-letter name the bridge adds 1 + 33 = 34 bytes. Version 201000 thus gives 46 +
        // 34 = 80 bytes and 201200 gives 54 + 34 = 88.
        EXPECT_EQ(bytes.size(), (v < 201010 ? 74 - 6 * 4 - 4 : 74 - 5 * 4) + 34) << v;
        UmClass back;
        readFrom(bytes, [&](BinaryFile& f) { back.filing("load", f, v, prompt, kNoTexts); });
        EXPECT_EQ(back.Length_Bridge_Name(1), "L");
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(UmClassFiling, NegativePointCountReadsOneBridgeAndDamageIsReported)
{
    kr7::testing::ScriptedPrompt prompt;
    UmClass um;
    um.setPoint_Bridge_Nr(1);
    um.setPoint_Bridge_Name(1, "P");
    QByteArray bytes = written([&](BinaryFile& f) { um.filing("save", f, 201605.0f, prompt, kNoTexts); });
    // The point count sits after 2 + 1 + 1 + 2 + 1 + 1 Singles, three Integers and three Singles.
    const int at = 4 * 8 + 2 + 4 + 4 + 2 + 4 + 4;
    // The offset is 32 + 20 = 52. Two bytes of 0xFF make the 16-bit count -1, which is read as one
    // bridge. One entry does follow in the bytes, so the rest of the section is still read from
    // the right place.
    bytes[at] = char(0xFF);
    bytes[at + 1] = char(0xFF);
    UmClass back;
    readFrom(bytes, [&](BinaryFile& f) { back.filing("load", f, 201605.0f, prompt, kNoTexts); });
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(back.Point_Bridge_Nr(), 1);
    EXPECT_EQ(back.Point_Bridge_Name(1), "P");

    // The messages are the section's own, whatever the language texts say.
    UmClass cut;
    TableTexts texts;
    texts.table[8911] = QStringLiteral("Translated %1");
    // Forty bytes end before the point count at 52, so loading runs out of data and reports
    // position -1.
    readFrom(bytes.left(40), [&](BinaryFile& f) { cut.filing("load", f, 201605.0f, prompt, texts); });
    EXPECT_EQ(prompt.messages(), QStringList{"Error in loading umclass! pos -1"});
}

// Source 2 is neither the model nor the edit values, so the wall keeps its 100 * 0.5 = 50 W/K and
// only the new bridge is added, giving 51. The roof total stays 10, although the bridge sum for
// direction 0 does become 1.
TEST(UmClass, OtherSourceKeepsStoredPartValues)
{
    Fixture f;
    f.model.Kr_Wall(0, 0) = 100;
    f.model.Kr_Wall(0, 2) = 0.5f;
    f.model.Kr_Roof(0) = 10;
    f.model.Kr_Roof(2) = 1;
    UmClass um(&f.texts);
    um.IntegratedCalc(0, f.sources());
    addLength(um, "L", 1.0f, 1.0f, 0, 1.0f);
    f.model.Kr_Wall(0, 2) = 9;  // not read with another source
    um.IntegratedCalc(2, f.sources());
    EXPECT_FLOAT_EQ(um.Total_UA(1), 50 + 1);
    EXPECT_FLOAT_EQ(um.Total_UA(0), 10);  // the roof keeps its sums
    EXPECT_FLOAT_EQ(um.AllCoolBridge_Direction_UA(0), 1);
}

TEST(UmClassLists, ShorterPointCountLeavesLaterEntriesOutOfTheSums)
{
    Fixture f;
    UmClass um(&f.texts);
    um.setPoint_Bridge_Nr(3);
    // Meas 0 counts a bridge by the piece. With the default 1 the sums would be 0 here, as the
    // model has no wall area.
    for (int i = 1; i <= 3; ++i)
        um.setPoint_Bridge_Meas(i, 0);
    um.IntegratedCalc(0, f.sources());
    EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(2), 3);
    // Entries 2 and 3 are still in the arrays, so this holds only if the calculation stops at the
    // count: one bridge of U-value 1 gives 1.
    um.setPoint_Bridge_Nr(1);
    um.IntegratedCalc(0, f.sources());
    EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(2), 1);
    EXPECT_EQ(um.TotalNrBridge(), 1);
}

// Checks the layout against stored bytes. An error made alike in saving and loading would pass a
// round trip, but not this test.
TEST(UmClassFiling, HandMadeSectionReadsAndIsWrittenAlike)
{
    QFile fixture(kr7::testing::sourcePath("model/envelope/testdata/um_one_length_bridge_201605.bin"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    kr7::testing::ScriptedPrompt prompt;
    UmClass um;
    readFrom(bytes, [&](BinaryFile& f) { um.filing("load", f, 201605.0f, prompt, kNoTexts); });
    EXPECT_TRUE(prompt.messages().isEmpty());
    ASSERT_EQ(um.Length_Bridge_Nr(), 1);
    EXPECT_EQ(um.Length_Bridge_Name(1), "Hörn");
    EXPECT_FLOAT_EQ(um.Length_Bridge_Uvalue(1), 0.05f);
    EXPECT_FLOAT_EQ(um.Length_Bridge_Length(1), 2);
    EXPECT_FLOAT_EQ(um.Length_Bridge_NumberPerDirection(5, 1), 6);
    EXPECT_EQ(written([&](BinaryFile& f) { um.filing("save", f, 201605.0f, prompt, kNoTexts); }), bytes);
}

// An overflow is the caller's error: what was computed before it stays, but the record is not marked
// current, and the steps after the surfaces (the ground bridge sum, Exist) are not taken.
TEST(UmClass, OverflowRaisesBeforeTheRecordIsMarkedCurrent)
{
    Fixture f;
    f.model.Kr_Wall(0, 0) = 10;
    f.model.Kr_Wall(0, 2) = 3e38f;  // 10 m2 at this U-value overflows a Single
    UmClass um(&f.texts);
    um.Exist = 0;
    ASSERT_FALSE(um.Aktuell);
    EXPECT_THROW(um.IntegratedCalc(0, f.sources()), kr7::OverflowError);
    EXPECT_FALSE(um.Aktuell);
    EXPECT_EQ(um.Exist, 0);
    EXPECT_FLOAT_EQ(um.Total_Area(1), 10);  // written before the overflow, and kept

    // A failed run does not block the next one: with a U-value that fits, the same record is
    // calculated to the end and gets both marks.
    f.model.Kr_Wall(0, 2) = 0.3f;
    EXPECT_EQ(um.IntegratedCalc(0, f.sources()), 0);
    EXPECT_TRUE(um.Aktuell);
    EXPECT_EQ(um.Exist, 1);
}
