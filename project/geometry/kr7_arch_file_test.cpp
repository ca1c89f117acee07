/*
 * Checks the geometry section mostly by round trips in memory: a section is filled, saved to
 * bytes, the bytes are kept whole or damaged on purpose, and a fresh section loads them. The small
 * helpers before the first test do the saving, loading and key encoding, so a test can find a
 * record by the bytes of its key and cut, replace or insert there. A scripted prompt collects the
 * messages, and loading is expected to stay silent about damage until the report is asked for.
 * Later tests leave the file format and check the default geometry made from building values, the
 * results of single bodies and the printed listing. Expected numbers are worked out by hand from
 * the fixture's values.
 */
#include "project/geometry/kr7_arch_file.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"
#include "model/envelope/building_values.h"
#include "model/envelope/graph_result.h"
#include "model/geometry/geometry_model.h"

#include <QBuffer>
#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kr7::geometry {
namespace {

using kr7::testing::ScriptedPrompt;

// Answers a text number with "T" and that number, so an expected string shows which texts were
// used and in what order: "T5110B7" is text 5110 followed by the identity "B7".
class TableTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Runs the writer on a file that lives in memory and gives back the bytes. The array is declared
// before the buffer that points at it, so it is destroyed after the buffer.
template <typename F>
QByteArray written(F&& writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    writer(file);
    buffer.close();
    return bytes;
}

// The section is taken by non-const reference because saving changes it: afterwards LockMall is 1,
// so a second save of the same section need not give the same bytes as the first.
QByteArray saved(KR7ArchFile& section, GraphMenuModel& editor, ScriptedPrompt& prompt)
{
    return written([&](BinaryFile& f) { section.Fileing(f, QStringLiteral("Save"), editor, prompt); });
}

// Loads bytes into a fresh section; gives the result code and where reading stopped.
int load(KR7ArchFile& section, const QByteArray& bytes, GraphMenuModel& editor, ScriptedPrompt& prompt,
         qint64* stoppedAt = nullptr)
{
    // QBuffer wants a pointer to an array it may change, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    const int result = section.Fileing(file, QStringLiteral("Read"), editor, prompt);
    // The position is taken while the file is still open; it lets a test see that bytes behind the
    // section were left unread.
    if (stoppedAt)
        *stoppedAt = file.pos();
    return result;
}

// Encodes a text the way the section writes its keys and strings. Searching for these bytes finds
// a record's key, and the size of the result tells where its value starts.
QByteArray coded(const QString& text)
{
    return written([&](BinaryFile& f) { f.writeCodedString(text); });
}

// Reads the head back field by field with the plain reading calls. Each read starts where the last
// one ended, so a field moved, added or resized in the head upsets the checks after it; existing
// files depend on this order.
TEST(KR7ArchFile, NewSectionSavesItsDefaultsInTheFixedHead)
{
    KR7ArchFile section;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    const QByteArray bytes = saved(section, editor, prompt);

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    EXPECT_EQ(f.readCodedString(), QStringLiteral("A1"));
    EXPECT_EQ(f.readCodedString(), QString());
    EXPECT_EQ(f.readLong(), 0);
    EXPECT_EQ(f.readInteger(), 250);
    EXPECT_EQ(f.readInteger(), 0);
    EXPECT_EQ(f.readCodedString(), QString());
    // The password field: 22 bytes of scrambled "+".
    const QByteArray pw = f.readBytes(22);
    // An empty password is padded to 24 "+", of which 22 characters reach the file. "+" is 43 and
    // is stored as 40 in each of the 22 places.
    EXPECT_EQ(pw, QByteArray(22, static_cast<char>('+' - 3)));
    EXPECT_EQ(f.readCodedString(), QString());
    EXPECT_EQ(f.readCodedString(), QString());
    EXPECT_EQ(f.readCodedString(), QString());
    EXPECT_EQ(f.readCodedString(), QStringLiteral("Multi-Steps,Description"));
    // A list record gives its bounds before its items: 0 and 11 here, so twelve texts must follow.
    EXPECT_EQ(f.readInteger(), 0);
    EXPECT_EQ(f.readInteger(), 11);
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(f.readCodedString(), QString());
    EXPECT_EQ(f.readCodedString(), QStringLiteral("CubeList"));
    // Empty lists are still written, with their key and a count of 0.
    EXPECT_EQ(f.readInteger(), 0);
    EXPECT_EQ(f.readCodedString(), QStringLiteral("ConstructList"));
    EXPECT_EQ(f.readInteger(), 0);
    // The section ends with the combination list (first index 1, count 0) and the end record.
    EXPECT_TRUE(bytes.endsWith(coded(QStringLiteral("Multi-Steps,CombiData")) + QByteArray("\x01\x00\x00\x00", 4) +
                               coded(QStringLiteral("EndKR7ArchFile"))));
    // Saving writes the old lock value first and then sets the lock in memory: the section now
    // holds 1, while the record written still holds four zero bytes.
    EXPECT_EQ(section.LockMall, 1);
    EXPECT_TRUE(bytes.contains(coded(QStringLiteral("LockMall")) + QByteArray(4, '\0')));
}

// Nearly all the fields set here differ from their defaults, so a field dropped by the writer or
// the reader comes back as its default and fails its check.
TEST(KR7ArchFile, SavedSectionLoadsBackEveryFiledField)
{
    KR7ArchFile a;
    a.MallName = QStringLiteral("Kontorsmall");
    a.kundnr = 4711;
    a.EditRights = 1;
    a.Owner = QStringLiteral("Ägare AB");
    a.Password = QStringLiteral("hemligt å 12");
    a.Owner1 = QStringLiteral("o1");
    a.Owner3 = QStringLiteral("o3");
    a.Description(0) = QStringLiteral("första");
    a.Description(11) = QStringLiteral("sista");
    a.UserRights = 7, a.Classic = 2, a.ClimateRights = 3, a.HvacTypeRights = 4, a.HvacTempMaxRights = 5;
    a.HvacTempMinRights = 6, a.HvacTempSetRights = 8, a.HvacTempF1Rights = 9, a.HvacTempF2Rights = 10;
    a.GraphicRights = 1, a.Lot_LockData = 1, a.Lot_BackPicture = QStringLiteral("/tmp/karta.png");
    a.Lot_UseBackPicture = -1, a.Lot_Length = 55.5f, a.Lot_Width = 70.25f, a.Lot_ShowDirection = 1;
    a.Lot_Direction = 12.5f, a.Lot_Grid = 0.5f, a.Lot_GridDraw = 5.0f, a.Lot_GridDrawThick = 4;
    a.FileId = QStringLiteral("id-1"), a.SubName = QStringLiteral("namn"), a.SubDescript = QStringLiteral("text");
    a.SubDate = 45000.5;
    // The counts are set beside the items, as the file stores a count for each list and the reader
    // goes by it.
    a.CubeNr = 2;
    a.Cube(1).Name = QStringLiteral("Hus A");
    a.Cube(1).XL = 21.5f;
    a.Cube(2).Height = 7.25f;
    a.Cube(2).FasadDataRef(5) = 9;
    a.Construct(1).Name = QStringLiteral("Tak");
    a.lists().setConstructNrInternt(1);
    a.FasadeData(1).Name = QStringLiteral("Fasad");
    a.lists().setFasadeDataNrInternt(1);
    a.Leakage(1).Data1 = 0.4f;
    a.Leakage(2).Data2 = 0.9f;
    a.setLeakageNr(2);

    GraphMenuModel editor;
    ScriptedPrompt prompt;
    const QByteArray bytes = saved(a, editor, prompt);

    KR7ArchFile b;
    GraphMenuModel editor2;
    qint64 stopped = 0;
    // The four extra bytes stand for what follows the section in a larger file. A reader that ran
    // past the end record would stop beyond bytes.size() and upset whatever is read next.
    ASSERT_EQ(load(b, bytes + QByteArray("tail"), editor2, prompt, &stopped), 0);
    EXPECT_EQ(stopped, bytes.size());  // directly behind the end record
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(b.MallName, a.MallName);
    EXPECT_EQ(b.kundnr, 4711);
    EXPECT_EQ(b.EditRights, 1);
    EXPECT_EQ(b.Owner, a.Owner);
    EXPECT_EQ(b.Password.left(12), QStringLiteral("hemligt å 12"));
    // The padding is not taken off on loading: 12 typed characters are followed by 10 "+" up to
    // the 22 stored ones. The two places behind them are not in the file and are not compared.
    EXPECT_EQ(b.Password.mid(12, 10), QString(10, QLatin1Char('+')));
    EXPECT_EQ(b.Owner1, QStringLiteral("o1"));
    EXPECT_EQ(b.Owner3, QStringLiteral("o3"));
    EXPECT_EQ(b.Description(0), QStringLiteral("första"));
    EXPECT_EQ(b.Description(11), QStringLiteral("sista"));
    EXPECT_EQ(b.UserRights, 7);
    EXPECT_EQ(b.Classic, 2);
    EXPECT_EQ(b.ClimateRights, 3);
    EXPECT_EQ(b.HvacTypeRights, 4);
    EXPECT_EQ(b.HvacTempMaxRights, 5);
    EXPECT_EQ(b.HvacTempMinRights, 6);
    EXPECT_EQ(b.HvacTempSetRights, 8);
    EXPECT_EQ(b.HvacTempF1Rights, 9);
    EXPECT_EQ(b.HvacTempF2Rights, 10);
    EXPECT_EQ(b.GraphicRights, 1);
    EXPECT_EQ(b.LockMall, 1);
    EXPECT_EQ(b.Lot_LockData, 1);
    EXPECT_EQ(b.Lot_BackPicture, a.Lot_BackPicture);
    // The value is a signed 16-bit number, so -1 has to come back as -1 and not as 65535 or 1.
    EXPECT_EQ(b.Lot_UseBackPicture, -1);
    EXPECT_EQ(b.Lot_Length, 55.5f);
    EXPECT_EQ(b.Lot_Width, 70.25f);
    EXPECT_EQ(b.Lot_ShowDirection, 1);
    EXPECT_EQ(b.Lot_Direction, 12.5f);
    EXPECT_EQ(b.Lot_Grid, 0.5f);
    EXPECT_EQ(b.Lot_GridDraw, 5.0f);
    EXPECT_EQ(b.Lot_GridDrawThick, 4);
    EXPECT_EQ(b.FileId, a.FileId);
    EXPECT_EQ(b.SubName, a.SubName);
    EXPECT_EQ(b.SubDescript, a.SubDescript);
    EXPECT_DOUBLE_EQ(b.SubDate, 45000.5);
    EXPECT_EQ(b.CubeNr, 2);
    EXPECT_EQ(b.Cube(1).Name, QStringLiteral("Hus A"));
    EXPECT_EQ(b.Cube(1).XL, 21.5f);
    EXPECT_EQ(b.Cube(2).Height, 7.25f);
    EXPECT_EQ(b.Cube(2).FasadDataRef(5), 9);
    EXPECT_EQ(b.ConstructNr(), 1);
    EXPECT_EQ(b.Construct(1).Name, QStringLiteral("Tak"));
    EXPECT_EQ(b.FasadeData(1).Name, QStringLiteral("Fasad"));
    EXPECT_EQ(b.LeakageNr(), 2);
    EXPECT_EQ(b.Leakage(1).Data1, 0.4f);
    EXPECT_EQ(b.Leakage(2).Data2, 0.9f);
    // The drawing model was rebuilt: nine points per body, the centre and the mid points of the
    // long sides shared by the two bodies on the same centre.
    EXPECT_EQ(editor2.PunktNr(), 15);
    // Of the 2 x 9 points three are shared, which leaves the 15 above; the lines come to four a
    // body, 2 x 4 = 8.
    EXPECT_EQ(editor2.StreckNr(), 8);

    // Saving the loaded section again gives the same bytes (the lock now stored as 1).
    KR7ArchFile c;
    // The second and third saves are compared, not the first: the first still stored the lock as
    // 0, while b has held 1 since it was loaded.
    GraphMenuModel editor3;
    ASSERT_EQ(load(c, saved(b, editor2, prompt), editor3, prompt), 0);
    EXPECT_EQ(saved(c, editor3, prompt), saved(b, editor2, prompt));
}

// Reading a section makes the storey levels of its bodies again; a body without height is reported.
TEST(KR7ArchFile, ReadingReportsABodyWithoutHeight)
{
    TableTexts texts;
    // The second round differs only in the height 0 of body 2, so the extra message and the
    // missing level come from that body alone.
    for (const float height : {10.0f, 0.0f}) {
        KR7ArchFile a(&texts);
        a.CubeNr = 2;
        a.Cube(1).Height = 6;
        a.Cube(2).Height = height;
        GraphMenuModel editor;
        ScriptedPrompt prompt;
        const QByteArray bytes = saved(a, editor, prompt);
        KR7ArchFile b(&texts);
        GraphMenuModel editor2;
        ASSERT_EQ(load(b, bytes, editor2, prompt), 0);
        EXPECT_EQ(prompt.messages(), height > 0 ? QStringList{} : QStringList{QStringLiteral("T6259")}) << height;
        EXPECT_TRUE(b.Levels().Aktuell());
        // Heights 6 and 10 give three levels, 6 and 0 give two: a body without height is reported
        // but adds no level.
        EXPECT_EQ(b.Levels().LevelNr(), height > 0 ? 3 : 2) << height;
        // The report about the height is a message about the building. It does not enter the count
        // of damaged places, and the load still gives 0.
        EXPECT_EQ(b.DamagedPlaces(), 0) << "no damage of the file";
    }
}

TEST(KR7ArchFile, PasswordCodecUndoesItselfForStoredCharacters)
{
    // The cases are an empty password, a single character, one of exactly the 22 stored
    // characters, and one with letters outside ASCII and with punctuation.
    for (const QString& pw : {QString(), QStringLiteral("a"), QStringLiteral("0123456789abcdefghijkl"),
                              QStringLiteral("ÅÄÖ!\"#")}) {
        // Chiff replaces the text it is given, so it works on a copy; after "Save" the copy holds
        // the padded password, not the scrambled one.
        QString p = pw;
        const QString scrambled = KR7ArchFile::Chiff(QStringLiteral("Save"), p);
        EXPECT_EQ(p.size(), 24);
        // Cut to 22 characters as in a file. "Read" pads the text to 24 again before it
        // unscrambles, so the last two characters do not come from the password and only the first
        // 22 can be compared.
        QString stored = scrambled.left(22);
        const QString back = KR7ArchFile::Chiff(QStringLiteral("Read"), stored);
        // For "a" the expected text is "a" followed by 21 "+".
        EXPECT_EQ(back.left(22), (pw + QString(24, QLatin1Char('+'))).left(22)) << pw.toStdString();
    }
    // Longer passwords are cut to 24 characters.
    QString longer(30, QLatin1Char('x'));
    KR7ArchFile::Chiff(QStringLiteral("Save"), longer);
    EXPECT_EQ(longer, QString(24, QLatin1Char('x')));
}

TEST(KR7ArchFile, WrongIdentityIsRejectedAndLeavesOneEmptyItemEach)
{
    QByteArray bytes = coded(QStringLiteral("B7")) + QByteArray("rest");
    TableTexts texts;
    KR7ArchFile s(&texts);
    // The section is given old contents first, to show that a rejected load does not leave them
    // standing.
    s.CubeNr = 3;
    s.Cube(2).Name = QStringLiteral("old");
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    EXPECT_EQ(load(s, bytes, editor, prompt), 1);
    // Loading only gives the result 1 and remembers the identity it read; the message comes when
    // the caller asks for it, and names that identity.
    EXPECT_TRUE(prompt.messages().isEmpty());
    s.ReportNotGeometry(prompt);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T5110B7")});
    // The three old bodies are gone: what remains is one body, one construction and one facade
    // description, but no leakage description.
    EXPECT_EQ(s.CubeNr, 1);
    EXPECT_EQ(s.ConstructNr(), 1);
    EXPECT_EQ(s.FasadeDataNr(), 1);
    EXPECT_EQ(s.LeakageNr(), 0);
}

TEST(KR7ArchFile, UnknownKeyIsPassedOverWithItsValue)
{
    KR7ArchFile a;
    a.Lot_Length = 33.0f;
    a.Lot_Width = 44.0f;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    QByteArray bytes = saved(a, editor, prompt);
    // A key of a later version with a Single value, inserted before "Lot_Width".
    const QByteArray at = coded(QStringLiteral("Lot_Width"));
    const int pos = bytes.indexOf(at);
    // indexOf gives -1 when the key is missing; the test must stop here rather than insert at a
    // wrong place.
    ASSERT_GT(pos, 0);
    // The four bytes are the Single 1.0 with the lowest byte first. The reader does not know the
    // key, so nothing tells it how long this value is; it has to find the next record by itself.
    bytes.insert(pos, coded(QStringLiteral("Lot_Future")) + QByteArray("\x00\x00\x80\x3f", 4));

    TableTexts texts;
    KR7ArchFile b(&texts);
    ASSERT_EQ(load(b, bytes, editor, prompt), 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
    b.ReportDamage(prompt, QStringLiteral("hus.kr7"));
    // One message of two lines: text 8475 with the path, then text 8476 with the number of places,
    // here 1.
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T8475 hus.kr7\nT8476 1")});
    EXPECT_EQ(b.Lot_Length, 33.0f);
    // This record stands directly behind the unknown one, so its right value shows that the reader
    // was back in step at the very next key.
    EXPECT_EQ(b.Lot_Width, 44.0f);
    // The file holds 0 here, since saving writes the lock before raising it; the 1 is set by
    // loading.
    EXPECT_EQ(b.LockMall, 1);
}

// The heat-supply units' solar-cell options ride in a record of their own: read back as saved; none when
// no unit has one; a reader that does not know the record (one of before it) passes it over and reads
// all else as saved, telling of one damaged place; a count beyond the record's room raises.
TEST(KR7ArchFile, TheSolarCellOptionsRecordComesBackAndIsPassedOverWhereItIsUnknown)
{
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    KR7ArchFile a;
    a.Lot_Length = 33.0f;
    a.Lot_Width = 44.0f;
    // Only the third unit has the option. The zeros before it must be kept, as the place in the
    // list is the unit's number.
    a.SolarCellOptions = {0, 0, 1};
    const QByteArray bytes = saved(a, editor, prompt);
    const QByteArray key = coded(QStringLiteral("SolarCellOptions"));
    const int at = bytes.indexOf(key);
    ASSERT_GT(at, 0);

    TableTexts texts;
    KR7ArchFile b(&texts);
    ASSERT_EQ(load(b, bytes, editor, prompt), 0);
    EXPECT_EQ(b.SolarCellOptions, (std::vector<std::int16_t>{0, 0, 1}));
    EXPECT_EQ(b.Lot_Width, 44.0f);
    b.ReportDamage(prompt, QStringLiteral("hus.kr7"));
    EXPECT_TRUE(prompt.messages().isEmpty());

    KR7ArchFile none;
    none.Lot_Length = 33.0f;
    const QByteArray without = saved(none, editor, prompt);
    // An empty list writes no record at all, so files without the option hold nothing an older
    // reader would have to pass over.
    EXPECT_EQ(without.indexOf(key), -1);
    KR7ArchFile c(&texts);
    ASSERT_EQ(load(c, without, editor, prompt), 0);
    EXPECT_TRUE(c.SolarCellOptions.empty());

    // The same bytes under a key of the same length that no reader knows.
    QByteArray unknown = bytes;
    const QByteArray other = coded(QStringLiteral("SolarCellOptionZ"));
    // With equal lengths only the key's bytes change; the value and everything behind it stay in
    // place.
    ASSERT_EQ(other.size(), key.size());
    unknown.replace(at, key.size(), other);
    KR7ArchFile d(&texts);
    ASSERT_EQ(load(d, unknown, editor, prompt), 0);
    // The values behind the unknown key must not end up in the list, and the load still succeeds.
    EXPECT_TRUE(d.SolarCellOptions.empty());
    EXPECT_EQ(d.Lot_Length, 33.0f);
    EXPECT_EQ(d.Lot_Width, 44.0f);
    EXPECT_EQ(d.LockMall, 1);
    d.ReportDamage(prompt, QStringLiteral("hus.kr7"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T8475 hus.kr7\nT8476 1")});

    // The counts, lowest byte first: e8 03 is 1000, ff ff is -1 as a signed number, 10 00 is 16.
    // Too large, negative and just somewhat too large must all raise, before values are read into
    // places that do not exist.
    for (const QByteArray& count : {QByteArray("\xe8\x03", 2), QByteArray("\xff\xff", 2), QByteArray("\x10\x00", 2)}) {
        QByteArray damaged = bytes;
        // The count is the two bytes directly behind the key.
        damaged.replace(at + key.size(), 2, count);
        KR7ArchFile e(&texts);
        EXPECT_THROW(load(e, damaged, editor, prompt), SubscriptError);
    }
}

// Damage in many places (here an unknown record in every body and one in the head) gives one message,
// once the caller has read the whole file, from the language texts with the number of places, never
// the damaged bytes.
TEST(KR7ArchFile, DamageInManyPlacesGivesOneMessage)
{
    KR7ArchFile a;
    a.CubeNr = 5;
    for (int i = 1; i <= 5; ++i)
        a.Cube(i).Height = static_cast<float>(i);
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    QByteArray bytes = saved(a, editor, prompt);
    // The value is two bytes here, against four in the test of a single unknown key: passing over
    // must work without a fixed length.
    const QByteArray junk = coded(QStringLiteral("Heavyn'cXMT")) + QByteArray("\x01\x02", 2);
    const QByteArray height = coded(QStringLiteral("Height"));
    // The junk goes in front of the key found, which moves that key up by junk.size(). The next
    // search therefore starts behind both the junk and the key; starting earlier would find the
    // same key again and the loop would not end.
    for (int at = bytes.indexOf(height); at >= 0; at = bytes.indexOf(height, at + junk.size() + height.size()))
        bytes.insert(at, junk);
    bytes.insert(bytes.indexOf(coded(QStringLiteral("Lot_Width"))), junk);

    TableTexts texts;
    KR7ArchFile b(&texts);
    ASSERT_EQ(load(b, bytes, editor, prompt), 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // One place in each of the five bodies and one in front of "Lot_Width" make 6.
    EXPECT_EQ(b.DamagedPlaces(), 6);
    b.ReportDamage(prompt, QStringLiteral("hus.kr7"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T8475 hus.kr7\nT8476 6")});
    // A section read whole again has nothing to report.
    ASSERT_EQ(load(b, saved(a, editor, prompt), editor, prompt), 0);
    // The same section counted 6 places before, so the count starts again from 0 with each load
    // instead of adding up.
    EXPECT_EQ(b.DamagedPlaces(), 0);
    EXPECT_EQ(b.CubeNr, 5);
    EXPECT_EQ(b.Cube(5).Height, 5.0f);
}

TEST(KR7ArchFile, SectionWithoutEndRecordKeepsWhatItHoldsOnTheGrid)
{
    KR7ArchFile a;
    a.CubeNr = 1;
    // Sizes off the grid show the snapping. It belongs to sections that lack their end record: in
    // the full round trip above, XL 21.5 comes back as 21.5.
    a.Cube(1).Xo = 17.3f;
    a.Cube(1).XL = 12.9f;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    QByteArray bytes = saved(a, editor, prompt);
    // Cutting at this key removes it and all the records behind it, the end record among them; the
    // body list stands earlier and survives.
    const int cut = bytes.indexOf(coded(QStringLiteral("UserRights")));
    ASSERT_GT(cut, 0);
    bytes.truncate(cut);
    KR7ArchFile b;
    // Running out of bytes before the end record is not an error: the load gives 0 and keeps what
    // it has read.
    ASSERT_EQ(load(b, bytes, editor, prompt), 0);
    EXPECT_EQ(b.CubeNr, 1);
    EXPECT_EQ(b.Cube(1).Xo, 10.0f);  // snapped down to the guide-line resolution 10
    EXPECT_EQ(b.Cube(1).XL, 10.0f);
    EXPECT_EQ(b.LockMall, 1);
}

// Each body has its own height, so the last one shows that no body was lost or shifted.
// GraphicRights is filed outside the bodies and shows that reading went on in step after all 400.
TEST(KR7ArchFile, ManyBodiesAreReadAndTheRecordsAfterThem)
{
    KR7ArchFile a;
    a.CubeNr = 400;
    for (int i = 1; i <= 400; ++i)
        a.Cube(i).Height = static_cast<float>(i);
    a.GraphicRights = 1;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    KR7ArchFile b;
    ASSERT_EQ(load(b, saved(a, editor, prompt), editor, prompt), 0);
    EXPECT_EQ(b.CubeNr, 400);
    EXPECT_EQ(b.Cube(400).Height, 400.0f);
    EXPECT_EQ(b.GraphicRights, 1);
}

TEST(KR7ArchFile, DamagedCountsRaiseToTheCaller)
{
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    // The fixed head up to its first Integer: identity, empty name and a customer number of 0. The
    // bytes ff 7f then put 32767 where a saved section has 250, and the load raises instead of
    // going on.
    QByteArray head = coded(QStringLiteral("A1")) + coded(QString()) + QByteArray(4, '\0');
    KR7ArchFile s;
    EXPECT_THROW(load(s, head + QByteArray("\xff\x7f", 2), editor, prompt), OverflowError);
    KR7ArchFile t;
    KR7ArchFile a;
    QByteArray bytes = saved(a, editor, prompt);
    const int pos = bytes.indexOf(coded(QStringLiteral("CubeList")));
    bytes[pos + coded(QStringLiteral("CubeList")).size()] = '\xe8';  // 1000 bodies
    bytes[pos + coded(QStringLiteral("CubeList")).size() + 1] = '\x03';
    // Body slots end at 999, so a count of 1000 asks for one slot too many. The error reaches the
    // caller, who must then drop the half-filled section.
    EXPECT_THROW(load(t, bytes, editor, prompt), SubscriptError);
}

TEST(KR7ArchFile, NamingMethods)
{
    KR7ArchFile s;
    s.FasadeData(1).Name = QStringLiteral("ett");
    s.FasadeData(999).Name = QStringLiteral("sista");
    // Number 4 is the last that means another facade; from 5 on, n - 4 is the description, so 5
    // gives description 1 and 1003 gives 999. Without texts the built-in Swedish wording is used.
    EXPECT_EQ(s.FasadDesc(4), QStringLiteral("Samma som fasad 4"));
    EXPECT_EQ(s.FasadDesc(5), QStringLiteral("ett"));
    EXPECT_EQ(s.FasadDesc(1003), QStringLiteral("sista"));
    // The numbers directly outside 1..1003 raise rather than give an empty name.
    EXPECT_THROW(s.FasadDesc(0), SubscriptError);
    EXPECT_THROW(s.FasadDesc(1004), SubscriptError);
    EXPECT_TRUE(s.MallNameSet().startsWith(QStringLiteral("0-")));
    EXPECT_EQ(s.MallNameSet().size(), 16);
    KR7ArchFile e;
    EXPECT_FALSE(e.ExData());
    // One construction is enough for the section to count as holding data; a new section does not.
    e.lists().setConstructNrInternt(1);
    EXPECT_TRUE(e.ExData());
    EXPECT_EQ(KR7ArchFile::CSt(10), QStringLiteral("A"));

    // The references to the first four facades are named in the language of the program.
    class English : public Texts {
    public:
        // Only text 5109 has words here, so a name made from another text number would lack them.
        QString Strings(int n) const override { return n == 5109 ? QStringLiteral("Same as facade") : QString(); }
    } english;
    KR7ArchFile en(&english);
    EXPECT_EQ(en.FasadDesc(1), QStringLiteral("Same as facade 1"));
    EXPECT_EQ(en.FasadDesc(4), QStringLiteral("Same as facade 4"));
}

TEST(KR7ArchFile, HorizontalResultOfABody)
{
    KR7ArchFile s;
    s.CubeNr = 1;
    CubeClass& c = s.Cube(1);
    c.FasadDataRef(5) = 6;  // an empty facade-description slot
    c.NrFloor = 3;
    c.Height = 9.0f;
    c.heavyness = 0;
    envelope::GraphResultClass re;
    // The interval is the whole height, so all 3 floors count: 3 x 100 = 300 m² and 100 x 9 = 900
    // m³.
    s.SetForKR7_Hor(re, 1, 100.0f, 9.0f);
    EXPECT_FLOAT_EQ(re.NrFloor, 3.0f);
    EXPECT_FLOAT_EQ(re.UserArea, 300.0f);
    EXPECT_FLOAT_EQ(re.Volume, 900.0f);
    EXPECT_FLOAT_EQ(re.BaseArea, 100.0f);  // form factor 1 of the new description
    EXPECT_FLOAT_EQ(re.IndoorHeavy, 2000000.0f);
    c.heavyness = 3;
    // A marker value: heavyness 3 must leave IndoorHeavy as it was, while heavyness 0 above wrote
    // 2 000 000. A caller that reuses a result therefore keeps the old figure for such a body.
    re.IndoorHeavy = 5.0f;
    s.SetForKR7_Hor(re, 1, 100.0f, 3.0f);
    EXPECT_FLOAT_EQ(re.IndoorHeavy, 5.0f);
    // An interval of 3 m in a body 9 m high holds 3 x 3 / 9 = 1 floor.
    EXPECT_FLOAT_EQ(re.NrFloor, 1.0f);

    // Three floors in 9 m over a plan of 200 and of 800 m²: 600 and 2400 m² of floor, 1800 and 7200 m³ by
    // hand; two of the floors in an interval of 6 m give two thirds of them.
    struct Case {
        float plan, interval, floors, floorArea, volume;
    };
    // For a plan of 200 and an interval of 6 m: 3 x 6 / 9 = 2 floors, 2 x 200 = 400 m² of floor,
    // 200 x 6 = 1200 m³.
    for (const Case k : {Case{200, 9, 3, 600, 1800}, Case{800, 9, 3, 2400, 7200}, Case{200, 6, 2, 400, 1200},
                         Case{800, 6, 2, 1600, 4800}}) {
        SCOPED_TRACE(k.plan * k.interval);
        s.SetForKR7_Hor(re, 1, k.plan, k.interval);
        EXPECT_FLOAT_EQ(re.NrFloor, k.floors);
        // FloorArea is the plan itself and does not grow with the number of floors; UserArea does.
        EXPECT_FLOAT_EQ(re.FloorArea, k.plan);
        EXPECT_FLOAT_EQ(re.UserArea, k.floorArea);
        EXPECT_FLOAT_EQ(re.Volume, k.volume);
    }
}

TEST(KR7ArchFile, EachBodyTakesTheTemperatureBelowItsOwnBase)
{
    // Body 1 stands on ground at 8 °C, body 2 over a space kept at 15 °C: the second body's base is not
    // the first one's.
    KR7ArchFile s;
    s.CubeNr = 2;
    s.FasadeData(1).Temp = 8.0f;
    s.FasadeData(2).Temp = 15.0f;
    // Reference 5 is the one for the base; its description gives the temperature below the body.
    s.Cube(1).FasadDataRef(5) = 1;
    s.Cube(2).FasadDataRef(5) = 2;
    for (int i = 1; i <= 2; ++i) {
        s.Cube(i).NrFloor = 1;
        s.Cube(i).Height = 3.0f;
    }
    envelope::GraphResultClass re;
    // Body 2 is asked first and the same result object is then used for body 1, so neither a fixed
    // use of body 1 nor a value left from the call before would pass.
    s.SetForKR7_Hor(re, 2, 100.0f, 3.0f);
    EXPECT_FLOAT_EQ(re.BaseTemp, 15.0f);
    s.SetForKR7_Hor(re, 1, 100.0f, 3.0f);
    EXPECT_FLOAT_EQ(re.BaseTemp, 8.0f);
}

// The building shared by the default-geometry tests. Wall and window areas are equal in pairs,
// directions 0 with 3 and 1 with 2, while most other values rise with the direction, so a test can
// tell which direction a value was taken from.
envelope::BuildingValues building()
{
    envelope::BuildingValues b;
    const float walls[4] = {195, 108, 108, 195};
    const float windows[4] = {40.3f, 5.04f, 5.04f, 40.3f};
    for (int d = 0; d <= 3; ++d) {
        b.Kr_Wall(d, 0) = walls[d];
        b.Kr_Wall(d, 1) = 0.02f;
        b.Kr_Wall(d, 2) = 0.2f + 0.01f * d;
        b.Kr_Window(d, 0) = windows[d];
        b.Kr_Window(d, 1) = 0.5f + 0.01f * d;
        b.Kr_Window(d, 2) = 2.0f + d;
        b.Kr_Window(d, 3) = 90.0f + d;
    }
    b.Bl_Wall(0) = 2, b.Bl_Wall(1) = 1, b.Bl_Wall(2) = 1;
    b.Bl_Window(0) = 2, b.Bl_Window(1) = 1, b.Bl_Window(2) = 1;
    b.Kr_Roof(2) = 0.15f;
    b.Kr_Base(2) = 0.05f, b.Kr_Base(3) = 8.0f;
    b.Kr_Floor(0) = 200.0f, b.Kr_Floor(3) = 3.0f;
    b.Kr_Leaking = 0.2f, b.Kr_Leaking2 = 0.3f;
    // Shade types 1..4 get different values for the same reason: a factor of 0.1 points to type 1,
    // a temperature of 12 to type 2.
    for (int t = 1; t <= 4; ++t) {
        b.Kr_ShadeFaktorDiff(t, 0) = 0.1f * t;
        b.Kr_ShadeOnTemp(t, 1) = 10.0f + t;
    }
    return b;
}

TEST(KR7ArchFile, DefaultGeometryOfOneWallAndOneWindowType)
{
    TableTexts texts;
    KR7ArchFile s(&texts);
    // Set before the call to show that the new set fills some of the description texts and leaves
    // this one alone.
    s.Description(5) = QStringLiteral("kvar");
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    std::int32_t started = 0;
    const envelope::BuildingValues b = building();
    EXPECT_EQ(s.NewSet(b, started, editor, prompt), 0);
    EXPECT_EQ(started, 1);
    // Roof, base, one wall and one window are the four constructions; the four facade descriptions
    // are roof, base and two walls.
    EXPECT_EQ(s.ConstructNr(), 4);
    EXPECT_EQ(s.FasadeDataNr(), 4);
    EXPECT_EQ(s.LeakageNr(), 1);
    EXPECT_EQ(s.Leakage(1).Data2, 0.3f);
    EXPECT_EQ(s.Construct(1).Name, QStringLiteral("T4087"));
    EXPECT_EQ(s.Construct(2).Uval, 0.05f);
    EXPECT_EQ(s.Construct(3).MenuType, 1);
    EXPECT_EQ(s.Construct(3).heavyness, 1);
    EXPECT_EQ(s.Construct(4).MenuType, 3);
    EXPECT_EQ(s.Construct(4).Uval, 2.0f);                 // Kr_Window(0, 2)
    EXPECT_FLOAT_EQ(s.Construct(4).GlasPart, 0.91f);      // Kr_Window(1, 3) / 100
    EXPECT_FLOAT_EQ(s.Construct(4).solarParDiff1, 0.1f);  // window type 1
    EXPECT_EQ(s.FasadeData(2).Temp, 8.0f);
    for (int i = 3; i <= 4; ++i) {
        // The number in the name is that of the description, so the first wall is called 3.
        EXPECT_EQ(s.FasadeData(i).Name, QStringLiteral("Wall Nr%1").arg(i));
        EXPECT_EQ(s.FasadeData(i).ConstructRef(1), 3);
        EXPECT_EQ(s.FasadeData(i).ConstructRef(2), 4);
    }
    // The wall's part is what the window leaves: (195 - 40.3) / 195 = 0.793. The second wall
    // description takes its areas from the sides of 108 m², where the window's part is 5.04 / 108
    // = 0.047.
    EXPECT_FLOAT_EQ(s.FasadeData(3).ConstructPart(1), (195.0f - 40.3f) / 195.0f);
    EXPECT_FLOAT_EQ(s.FasadeData(4).ConstructPart(2), 5.04f / 108.0f);
    const CubeClass& c = s.Cube(1);
    EXPECT_EQ(s.CubeNr, 1);
    EXPECT_EQ(c.Name, QStringLiteral("T4093 1"));
    // The height solves plan and facades together: sqrt(195 x 108 / 200) = 10.26 m, then 195 /
    // 10.26 = 19.00 m and 108 / 10.26 = 10.52 m.
    EXPECT_NEAR(c.Height, 10.26, 0.01);
    EXPECT_NEAR(c.XL, 19.00, 0.01);
    EXPECT_NEAR(c.YL, 10.52, 0.01);
    EXPECT_NEAR(c.XL * c.YL, 200.0, 0.01);
    EXPECT_EQ(s.Description(9), QStringLiteral("T4103"));
    EXPECT_EQ(s.Description(0), QStringLiteral("T4109"));
    EXPECT_EQ(s.Description(5), QStringLiteral("kvar"));
    // Nine points are those of one body: the new set has already rebuilt the drawing model.
    EXPECT_EQ(editor.PunktNr(), 9);
}

TEST(KR7ArchFile, TheDefaultBodyHasTheFloorAreaAndTheFacadeAreas)
{
    // Facades of 195, 108, 108 and 195 m² around floors of F m²: the box's plan is F and its facades
    // have the (averaged) facade areas, whatever the grouping. By hand, grouped in two at 600 m²:
    // H = sqrt(108 * 195 / 600) = 5.924 m, XL = 195 / H = 32.92 m, YL = 108 / H = 18.23 m.
    struct Case {
        std::int16_t grouping;
        float floor;
        double height;
    };
    // With grouping 1 both pairs of sides have 195 m², so at 600 m² the height is 195 / sqrt(600)
    // = 7.961 m. Groupings 2 and 4 agree, as the opposite facades of the fixture are equal.
    const Case cases[] = {{2, 200.0f, 10.2616}, {2, 600.0f, 5.9245}, {2, 2400.0f, 2.9623},
                          {1, 600.0f, 7.9608},  {4, 600.0f, 5.9245}, {4, 2400.0f, 2.9623}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grouping * 10000 + c.floor);
        envelope::BuildingValues b = building();
        b.Bl_Wall(0) = c.grouping;
        b.Kr_Floor(0) = c.floor;
        KR7ArchFile s;
        GraphMenuModel editor;
        ScriptedPrompt prompt;
        std::int32_t started = 0;
        s.NewSet(b, started, editor, prompt);
        const CubeClass& body = s.Cube(1);
        // Ratios are compared, so the tolerance is relative and equally strict for a plan of 200
        // and of 2400 m².
        EXPECT_NEAR(body.Height / c.height, 1.0, 1e-4);
        EXPECT_NEAR(body.XL * body.YL / c.floor, 1.0, 1e-5);
        const double x = 195.0, y = c.grouping == 1 ? 195.0 : 108.0;
        EXPECT_NEAR(body.Height * body.XL / x, 1.0, 1e-5);
        EXPECT_NEAR(body.Height * body.YL / y, 1.0, 1e-5);
    }
}

TEST(KR7ArchFile, TheRoofAndTheBaseOfABodyTakeTheirOwnDescriptions)
{
    // A new set: description 1 the roof (U 0.15), 2 the base (U 0.05), 3 the walls (U 0.2).
    // One storey 3 m high on 600 and on 2400 m2; by hand: roof and base area = floor area, walls =
    // perimeter x 3 m, roof UA = 0.15 W/m2K x area, base UA = 0.05 W/m2K x area.
    const struct {
        float xl, yl;
    } plans[] = {{20, 30}, {40, 60}};
    for (const auto& plan : plans) {
        TableTexts texts;
        KR7ArchFile s(&texts);
        GraphMenuModel editor;
        ScriptedPrompt prompt;
        std::int32_t started = 0;
        s.NewSet(building(), started, editor, prompt);
        CubeClass body;  // the references of a new body
        // A body made outside the section gets no number from a slot, so it is given one here.
        body.MyNr = 1;
        body.XL = plan.xl, body.YL = plan.yl, body.Xo = 50, body.Yo = 31;
        body.Height = 3, body.NrFloor = 1;
        // The body goes straight to the drawing model together with the section's lists; the
        // section's own default body takes no part in these results.
        ASSERT_TRUE(editor.Calc({&body}, s.lists(), prompt));
        const envelope::GraphResultClass& r = editor.Results();
        const double area = double(plan.xl) * plan.yl;
        EXPECT_NEAR(r.FloorArea / area, 1, 1e-6);
        EXPECT_NEAR(r.Volume / (area * 3), 1, 1e-6);
        // For 20 x 30 m the walls are 2 x 50 x 3 = 300 m², for 40 x 60 m 2 x 100 x 3 = 600 m².
        EXPECT_NEAR(r.WallArea / (2 * (plan.xl + plan.yl) * 3), 1, 1e-6);
        EXPECT_NEAR(r.RoofArea / area, 1, 1e-6);
        EXPECT_NEAR(r.BaseArea / area, 1, 1e-6);
        EXPECT_NEAR(r.RoofUVal, 0.15, 1e-6);
        EXPECT_NEAR(r.BaseUval, 0.05, 1e-6);
        EXPECT_NEAR(r.RoofUVal * r.RoofArea / (0.15 * area), 1, 1e-6);
        EXPECT_NEAR(r.BaseUval * r.BaseArea / (0.05 * area), 1, 1e-6);
        EXPECT_FLOAT_EQ(r.BaseTemp, 8.0f);  // the base description's fixed temperature
    }
}

TEST(KR7ArchFile, DefaultGeometryOfFourTypes)
{
    KR7ArchFile s;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    std::int32_t started = 0;
    envelope::BuildingValues b = building();
    b.Bl_Wall(2) = 4;
    b.Bl_Window(1) = 4;
    b.Bl_Avskuggning(2) = 3;
    // Heaviness values at and around the class limits, as the project stores them (Singles).
    b.Kr_Wall(0, 1) = 0.035f;
    b.Kr_Wall(1, 1) = 0.01375f;
    b.Kr_Wall(2, 1) = 0.02f;
    b.Kr_Wall(3, 1) = 0.0075f;
    s.NewSet(b, started, editor, prompt);
    // Roof and base are 1 and 2, the four walls 3..6 and the four windows 7..10; the six facade
    // descriptions are roof, base and one for each direction.
    EXPECT_EQ(s.ConstructNr(), 10);
    EXPECT_EQ(s.FasadeDataNr(), 6);
    // The heavier the wall, the lower the class: 0.035 gives 0, 0.02 gives 1, and 0.01375 and
    // 0.0075 both give 2.
    const std::int16_t heavyness[] = {0, 2, 1, 2};
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(s.Construct(3 + d).heavyness, heavyness[d]) << d;
    for (int d = 0; d <= 3; ++d) {
        EXPECT_EQ(s.FasadeData(3 + d).ConstructRef(1), 3 + d);
        EXPECT_EQ(s.FasadeData(3 + d).ConstructRef(2), 7 + d);
        EXPECT_EQ(s.Construct(7 + d).Uval, 2.0f + d);
    }
    // Construction 9 is the window of direction 2 (7 + 2), the one direction that was given a
    // shading.
    EXPECT_EQ(s.Construct(9).Shades, 3);

    // Four wall types without a grouping of four: two wall descriptions keeping their default part 1.
    KR7ArchFile t;
    envelope::BuildingValues b2 = building();
    b2.Bl_Wall(2) = 4;
    b2.Kr_Floor(3) = 0.0f;
    t.NewSet(b2, started, editor, prompt);
    // Two for roof and base, four walls and a single window, which thereby becomes number 7.
    EXPECT_EQ(t.ConstructNr(), 7);
    EXPECT_EQ(t.FasadeDataNr(), 4);
    EXPECT_EQ(t.FasadeData(3).ConstructRef(1), 1);
    EXPECT_EQ(t.FasadeData(3).ConstructRef(2), 7);
    EXPECT_EQ(t.Cube(1).Height, 10.0f);  // no floors: the body keeps its default size
}

TEST(KR7ArchFile, DefaultGeometryOfTwoWindowTypes)
{
    KR7ArchFile s;
    GraphMenuModel editor;
    ScriptedPrompt prompt;
    std::int32_t started = 0;
    envelope::BuildingValues b = building();
    b.Bl_Window(2) = 2;
    s.NewSet(b, started, editor, prompt);
    // Roof, base, one wall and two windows; the wall descriptions share the wall and differ in
    // their window, 4 and 5.
    EXPECT_EQ(s.ConstructNr(), 5);
    EXPECT_EQ(s.FasadeData(3).ConstructRef(2), 4);
    EXPECT_EQ(s.FasadeData(4).ConstructRef(2), 5);
    // The first window type takes direction 0 (90 / 100), the second direction 1 (91 / 100) and
    // shade type 2, whose temperature is 10 + 2 = 12.
    EXPECT_FLOAT_EQ(s.Construct(4).GlasPart, 0.90f);
    EXPECT_FLOAT_EQ(s.Construct(5).GlasPart, 0.91f);
    EXPECT_FLOAT_EQ(s.Construct(5).solarParTemp2, 12.0f);
}

TEST(KR7ArchFile, ListingOfAnEmptySection)
{
    TableTexts texts;
    KR7ArchFile s(&texts);
    QStringList lines;
    std::int16_t count = 0;
    EXPECT_EQ(s.Printme(count, lines), 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(lines[0], QStringLiteral("T73650T7366"));
    EXPECT_EQ(lines[2], QStringLiteral("T73800T7381"));
    EXPECT_EQ(lines[4], QStringLiteral("T73930T7394"));
}

TEST(KR7ArchFile, ListingOfOneBody)
{
    TableTexts texts;
    KR7ArchFile s(&texts);
    s.CubeNr = 1;
    CubeClass& c = s.Cube(1);
    // Number 1 is used both for roof and base (places 0 and 5) and for a wall (place 1), because
    // it means different things there.
    const std::int16_t refs[6] = {1, 1, 2, 3, 4, 1};
    for (int k = 0; k <= 5; ++k)
        c.FasadDataRef(k) = refs[k];
    s.FasadeData(1).Name = QStringLiteral("Tak");
    s.FasadeData(1).MenuType = 2;
    s.FasadeData(1).TempType = 2;
    s.FasadeData(1).Temp = 18.0f;
    s.lists().setFasadeDataNrInternt(1);
    s.Construct(1).Name = QStringLiteral("Fönster");
    s.Construct(1).MenuType = 3;
    s.Construct(2).MenuType = 6;
    s.lists().setConstructNrInternt(2);
    QStringList lines;
    std::int16_t count = 0;
    s.Printme(count, lines);
    // For roof and base, reference 1 is facade description 1, "Tak"; for a wall it is "same as
    // facade 1", as numbers 1..4 of a wall point to another facade.
    EXPECT_EQ(lines[4], QStringLiteral("T7373TakT73741"));
    EXPECT_EQ(lines[5], QStringLiteral("T7375T5109 1T73741"));
    EXPECT_EQ(lines[8], QStringLiteral("T7378T5109 4T73744"));
    EXPECT_EQ(lines[9], QStringLiteral("T7379TakT73741"));
    EXPECT_EQ(lines[11], QStringLiteral("T73801T7381"));
    EXPECT_EQ(lines[12], QStringLiteral("T73851T73831) T683:Tak"));
    EXPECT_EQ(lines[13], QStringLiteral("T7389:18°C"));
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral("T73911T7392")));
    EXPECT_EQ(lines[16], QStringLiteral("T73932T7394"));
    // The construction's type number is followed by its name in brackets. Type 3 has the name text
    // 7401; type 6, further down, has none and the listing goes on without it.
    EXPECT_EQ(lines[18], QStringLiteral("T73963 (T7401"));
    EXPECT_TRUE(lines[19].startsWith(QStringLiteral("T7402")));
    EXPECT_EQ(lines[21], QStringLiteral("T73966 ("));
    EXPECT_EQ(count, 22);
}

TEST(KR7ArchFile, ListingOfGivenBodiesInPlaceOfTheSectionsOwn)
{
    TableTexts texts;
    KR7ArchFile s(&texts);
    CubeClass a, b;
    a.Name = QStringLiteral("Hus A");
    b.Name = QStringLiteral("Hus B");
    QStringList lines;
    std::int16_t count = 0;
    s.Printme(count, lines, Bodies{&a, &b});
    EXPECT_EQ(lines[0], QStringLiteral("T73652T7366"));
    // Given bodies are numbered by their place in the list, 1 and 2, though neither has a slot in
    // the section.
    EXPECT_EQ(lines[2], QStringLiteral("T73671T7368Hus A"));
    EXPECT_EQ(lines[11], QStringLiteral("T73672T7368Hus B"));
    // The heading says 2 bodies while the section still has none: listing the editor's drawing
    // must not change the section.
    EXPECT_EQ(s.CubeNr, 0);
}

}  // namespace
}  // namespace kr7::geometry
