// The regulation-check record: its project-file section byte for byte, the edition module it chooses,
// the transfer from the specific-energy window's choices and the standard-settings text file.
#include "model/regulation/bbr_class.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

namespace kr7 {
namespace {

// Answers each text number with "T" and the number itself, so a test can spell out the message it
// expects: text 8950 followed by edition 25 reads "T895025".
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Writes the section into memory with nothing before it, so the offsets in the tests count from
// the section's first byte.
QByteArray store(const BBR_Class& r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    r.StoreBin(file);
    return bytes;
}

// Both readers take a 0-based byte offset and do not check it, so a test asserts the section's
// size before it calls them.
std::int16_t integerAt(const QByteArray& b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }
float singleAt(const QByteArray& b, int offset) { return qFromLittleEndian<float>(b.constData() + offset); }

struct Loaded {
    BBR_Class record;
    testing::ScriptedPrompt prompt;
};

// Takes the bytes by value because QBuffer needs a QByteArray it can point to and change; the copy
// also lets a temporary be passed. An error from LoadBin goes through to the caller.
void load(Loaded& into, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    into.record.LoadBin(file, into.prompt, NumberTexts());
}

// The last field checked starts at 242 and takes two bytes, which ends the section at 244. A field
// added or widened further up would move the later ones, and stored sections would then be read at
// the wrong places.
TEST(BBRSection, NewRecordIs244BytesWithItsDefaultsAtTheirOffsets)
{
    const QByteArray b = store(BBR_Class());
    ASSERT_EQ(b.size(), BBR_Class::SectionBytes);
    EXPECT_EQ(integerAt(b, 12), 1);   // Byggnads_Index
    EXPECT_EQ(integerAt(b, 24), 1);   // Effekt_MaxInstallerad_Auto
    EXPECT_EQ(integerAt(b, 42), 1);   // ElUppvärmt_Auto
    EXPECT_EQ(integerAt(b, 146), 1);  // Luftflöde_Auto
    EXPECT_EQ(integerAt(b, 156), 1);  // Luftflöde_DVUT_Auto
    EXPECT_EQ(integerAt(b, 182), 1);  // NormalStorlek_Auto
    EXPECT_EQ(integerAt(b, 234), 24); // Version
    EXPECT_EQ(integerAt(b, 240), 1);  // ZON
    EXPECT_EQ(integerAt(b, 242), 1);  // Zon_Auto
}

// A true flag is stored as a 16-bit -1, not as 1. A Single takes four bytes: the one at 34 ends
// where the flag at 38 begins.
TEST(BBRSection, FieldsStandAtTheirOffsetsAndReadBackUnchanged)
{
    BBR_Class r;
    r.Effekt_MaxInstallerad_UtanTillägg = 12.5f;
    r.Effekt_Ok = true;
    r.Energi_Ok = true;
    r.Brukarel_ÄrVärde = 3.25f;
    r.Fastighetsel_Sort = 7;
    r.Luftflöde_Tillskott = 0.75f;
    r.UM_Godkänd = true;
    r.Värme_Ventilation_ÄrVärde = -2.0f;
    // Assigning the number does not choose a module, which is why Versionsdata is set by hand
    // before the two records are compared.
    r.Version = 20;
    r.Version_Nr = 5;
    r.ZON = 3;
    const QByteArray b = store(r);
    ASSERT_EQ(b.size(), BBR_Class::SectionBytes);
    EXPECT_EQ(singleAt(b, 34), 12.5f);
    EXPECT_EQ(integerAt(b, 38), -1);
    EXPECT_EQ(integerAt(b, 52), -1);
    EXPECT_EQ(singleAt(b, 118), 3.25f);
    EXPECT_EQ(integerAt(b, 122), 7);
    EXPECT_EQ(singleAt(b, 170), 0.75f);
    EXPECT_EQ(integerAt(b, 208), -1);
    EXPECT_EQ(singleAt(b, 230), -2.0f);
    EXPECT_EQ(integerAt(b, 238), 5);

    Loaded back;
    load(back, b);
    r.Versionsdata = BBREdition::BBR19;  // what LoadBin chooses for edition 20
    EXPECT_EQ(back.record, r);
    // Storing the loaded record again compares whole sections, so a field that the record's own
    // comparison passed over would still show.
    EXPECT_EQ(store(back.record), b);
    EXPECT_TRUE(back.prompt.shown().empty());
}

// The cases stand on both sides of each border: 18 and 19, 21 and 22, 24 and 25. An edition above
// 24 is still read into Version and raises no exception; it gives a message, and no module is
// chosen for it.
TEST(BBRSection, LoadChoosesTheEditionModuleAndRefusesEditionsAbove24)
{
    const struct {
        std::int16_t version;
        BBREdition module;
        bool message;
    } cases[] = {
        {15, BBREdition::BBR16, false}, {16, BBREdition::BBR16, false}, {18, BBREdition::BBR16, false},
        {19, BBREdition::BBR19, false}, {21, BBREdition::BBR19, false}, {22, BBREdition::BBR22, false},
        {24, BBREdition::BBR22, false}, {25, BBREdition::BBR19, true},
    };
    for (const auto& c : cases) {
        BBR_Class r;
        r.Version = c.version;
        Loaded back;
        // By number alone, edition 25 would belong to BBR22. Starting from BBR19 makes it visible
        // that the refused edition leaves the module as it was.
        back.record.Versionsdata = BBREdition::BBR19;
        load(back, store(r));
        EXPECT_EQ(back.record.Versionsdata, c.module) << c.version;
        EXPECT_EQ(back.record.Version, c.version);
        EXPECT_EQ(back.prompt.messages(),
                  c.message ? QStringList{QStringLiteral("T8950%1").arg(c.version)} : QStringList{});
    }
}

TEST(BBRSection, ASectionCutShortRaisesAFileError)
{
    Loaded back;
    // With 200 of the 244 bytes left, the fields at the front can still be read; the failure comes
    // later, at the latest at the flag stored at 208.
    EXPECT_THROW(load(back, store(BBR_Class()).left(200)), FileError);
}

// In these cases a number counts when it has a space on both sides: "22 (2015)" gives 22, but
// "22(2015)" falls back to 24, as the empty text does. With two such numbers in the last text, 19
// is taken and not the first one. The 25 is returned as it stands, although it lies above the
// supported editions.
TEST(BBRRecord, EditionFromText)
{
    const struct {
        const char* text;
        std::int16_t edition;
    } cases[] = {
        {"SVERIGE BBR 22 (2015)", 22}, {"SVERIGE BBR 22(2015)", 24}, {"SVERIGE BBR 16 (2010)", 16},
        {"EESTI 25 x", 25},           {"", 24},                      {"BBR 24 och 19 ", 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BBR_Class::Get_BBR_VersionfromText(QString::fromUtf8(c.text)), c.edition) << c.text;
    BBR_Class r;
    // Sets the number and the module in one call, unlike a plain assignment to Version.
    r.SET_BBR_VersionfromText(QStringLiteral("SVERIGE BBR 19 (2011)"));
    EXPECT_EQ(r.Version, 19);
    EXPECT_EQ(r.Versionsdata, BBREdition::BBR19);
    // Given 25, this call goes to BBR22, whereas LoadBin shows a message and leaves the module
    // alone.
    r.SetVersionsmodul(25);
    EXPECT_EQ(r.Versionsdata, BBREdition::BBR22);
}

// The project's array counts 1..15; choice n sits in element n + 1.
Array<float, 1> legacyChoices(float edition, float zoneOption, float buildingCode)
{
    Array<float, 1> a({1, 15});
    a(1) = 60.0f;  // lighting share
    a(2) = 40.0f;  // equipment share
    a(3) = buildingCode;
    a(4) = 12.5f;  // installed power
    a(5) = edition;
    a(6) = zoneOption;
    a(7) = 2.5f;   // flow kind, rounded to the even neighbour
    a(8) = 1.0f;   // electric heating
    a(9) = 1.0f;   // show requirements
    return a;
}

// The zone option counts down from the last zone: with four zones option 0 is zone 4 and option 1
// is zone 3; with three zones option 0 is zone 3 and option 2 is zone 1. SetFromLegacy also writes
// to the array it is given: edition choice 0 becomes 6, and a place with a zone of its own
// replaces the zone option.
TEST(BBRRecord, SetFromLegacyTakesTheWindowsChoices)
{
    const struct {
        float edition;
        float zoneOption;
        std::int16_t place;
        std::int16_t version;
        std::int16_t zone;
        float editionAfter;
        float zoneOptionAfter;
        BBREdition module;
    } cases[] = {
        {0.0f, 1.0f, 0, 24, 3, 6.0f, 1.0f, BBREdition::BBR22},  // no edition chosen: the newest
        {1.0f, 0.0f, 0, 16, 3, 1.0f, 0.0f, BBREdition::BBR16},
        {4.0f, 2.0f, 0, 21, 1, 4.0f, 2.0f, BBREdition::BBR19},
        {5.0f, 0.0f, 0, 22, 4, 5.0f, 0.0f, BBREdition::BBR22},
        {6.0f, 3.0f, 2, 24, 3, 6.0f, 1.0f, BBREdition::BBR22},  // a chosen place gives its own zone (Adelsö, zone 3)
        {6.0f, 3.0f, 999, 24, 1, 6.0f, 3.0f, BBREdition::BBR22},
    };
    for (const auto& c : cases) {
        // Each case needs a new array, because the call may change elements 5 and 6.
        Array<float, 1> a = legacyChoices(c.edition, c.zoneOption, 3.0f);
        BBR_Class r;
        // Starting from BBR16 means that the cases expecting BBR19 or BBR22 pass only if the call
        // itself chooses the module.
        r.Versionsdata = BBREdition::BBR16;
        r.SetFromLegacy(a, c.place);
        EXPECT_EQ(r.Version, c.version) << c.edition;
        EXPECT_EQ(r.ZON, c.zone) << c.edition << " " << c.place;
        EXPECT_EQ(a(5), c.editionAfter);
        // Place 2 gives zone 3, so its option goes from 3 to 4 - 3 = 1. Place 999 gives no zone,
        // so option 3 stands and leads to zone 4 - 3 = 1.
        EXPECT_EQ(a(6), c.zoneOptionAfter);
        EXPECT_EQ(r.Versionsdata, c.module) << c.edition;
        EXPECT_EQ(r.Fastighetsel_Belysning_Andel, 60.0f);
        EXPECT_EQ(r.Fastighetsel_Maskiner_Andel, 40.0f);
        EXPECT_EQ(r.Fastighetsel_Extra_Andel, 100.0f);
        EXPECT_EQ(r.Fastighetsel_Sort, 1);
        // The single power value in element 4 goes to two fields, this one and the next.
        EXPECT_EQ(r.ElUppvärmt_Effekt, 12.5f);
        EXPECT_EQ(r.Effekt_MaxInstallerad, 12.5f);
        EXPECT_EQ(r.Luftflöde_Typ, 2);
        EXPECT_EQ(r.ElUppvärmt, 1);
        EXPECT_EQ(r.Help, 1);
        // Code 3 is the small multi-family variant from edition 22; before it no code of the window.
        EXPECT_EQ(r.Byggnads_Index, 1);
        // With editions 22 and 24, index 1 and size 0 come from code 3. With 16 and 21 the index
        // is the new record's default of 1, left in place.
        EXPECT_EQ(r.NormalStorlek, 0);
    }
    Array<float, 1> a = legacyChoices(6.0f, 0.0f, 9.0f);
    BBR_Class r;
    // Index 2 differs from the default of 1, so a kept value cannot be mistaken for a reset one.
    r.Byggnads_Index = 2;
    r.SetFromLegacy(a, 0);
    EXPECT_EQ(r.Byggnads_Index, 2);  // a building code outside the table leaves the category
}

// From edition 22 the code is 2 × index, plus 1 when the size is 0: index 2 gives 4 with size 1
// and 5 with size 0. Earlier editions use two codes, 0 for premises and 1 for dwellings. Premises
// are index 1 in edition 16 but index 2 in 19 to 21, where indexes 0 and 1 both become code 1 and
// cannot be told apart on the way back.
TEST(BBRRecord, CategoriesGoToTheWindowAndBackUnchanged)
{
    const struct {
        std::int16_t version, index, size;
        float code;
    } cases[] = {
        {24, 0, 1, 0}, {24, 0, 0, 1}, {24, 1, 1, 2}, {24, 1, 0, 3}, {22, 2, 1, 4}, {22, 2, 0, 5},
        {16, 1, 0, 0}, {16, 0, 0, 1}, {19, 2, 0, 0}, {21, 1, 0, 1}, {20, 0, 0, 1},
    };
    for (const auto& c : cases) {
        BBR_Class r;
        r.Version = c.version;
        r.SetVersionsmodul(c.version);
        r.Byggnads_Index = c.index;
        r.NormalStorlek = c.size;
        r.ZON = 2;
        // No case expects -7, so a code that was not written would show. The second array counts
        // from 0 and receives the building code in element 0 and the zone option in element 1.
        Array<float, 1> a = legacyChoices(0, 0, -7.0f);
        Array<std::int16_t, 1> choice({0, 2});
        r.PutToLegacy(a, choice);
        SCOPED_TRACE(::testing::Message() << c.version << " " << c.index << " " << c.size);
        EXPECT_EQ(a(3), c.code);
        EXPECT_EQ(choice(0), std::int16_t(c.code));
        BBR_Class back;
        back.Byggnads_Index = c.index;  // a dwelling before edition 22 keeps which dwelling it was
        // Place 0 leaves the zone to the option, so zone 2 has to travel as option 2 among four
        // zones and as option 1 among three.
        back.SetFromLegacy(a, 0);
        EXPECT_EQ(back.Version, c.version);
        EXPECT_EQ(back.Byggnads_Index, c.index);
        EXPECT_EQ(back.ZON, 2);
        // The two older codes carry no size, so there is nothing to compare before edition 22.
        if (c.version >= 22) {
            EXPECT_EQ(back.NormalStorlek, c.size);
        }
    }
    // A category the window cannot show leaves its code as it was.
    BBR_Class r;
    r.Byggnads_Index = 3;
    Array<float, 1> a = legacyChoices(0, 0, -7.0f);
    Array<std::int16_t, 1> choice({0, 2});
    r.PutToLegacy(a, choice);
    EXPECT_EQ(a(3), -7.0f);
}

// The option is the number of zones less the zone: 4 - 4 = 0 for edition 22, 3 - 3 = 0 for edition
// 16. Edition 15 appears as choice 6, and its zone is counted among four, 4 - 2 = 2.
TEST(BBRRecord, PutToLegacyEditionAndZone)
{
    const struct {
        std::int16_t version, zone;
        float edition, zoneOption;
    } cases[] = {{22, 4, 5, 0}, {16, 3, 1, 0}, {24, 1, 6, 3}, {15, 2, 6, 2}};
    for (const auto& c : cases) {
        BBR_Class r;
        // Only the number is set, not the module, so both choices have to follow from Version.
        r.Version = c.version;
        r.ZON = c.zone;
        r.Effekt_ÄrVärde = 7.5f;
        r.ElUppvärmt = 1;
        Array<float, 1> a({1, 15});
        Array<std::int16_t, 1> choice({0, 2});
        r.PutToLegacy(a, choice);
        EXPECT_EQ(a(5), c.edition) << c.version;
        EXPECT_EQ(a(6), c.zoneOption) << c.version;
        EXPECT_EQ(choice(1), std::int16_t(c.zoneOption));
        // Element 4 is filled from Effekt_ÄrVärde, while SetFromLegacy reads it into
        // ElUppvärmt_Effekt and Effekt_MaxInstallerad; the value does not return to the field it
        // came from.
        EXPECT_EQ(a(4), 7.5f);
        EXPECT_EQ(a(8), 1.0f);
    }
}

TEST(BBRRecord, NamesAndAllowanceTexts)
{
    BBR_Class r;
    for (std::int16_t v : {17, 18, 23})
        EXPECT_EQ((r.Version = v, r.VersionsNamn()), QStringLiteral("SVERIGE BBR 24(2016)"));
    r.Version = 15;
    EXPECT_EQ(r.VersionsNamn(), QString());
    // The zone count follows the module and not the number. BBREditionFor would place edition 15
    // in a module with three zones, but assigning Version left the record's four-zone module in
    // place.
    EXPECT_EQ(r.ZonNr(), 4);
    r.ZON = 3;
    EXPECT_EQ(r.ZonNamnet(), QStringLiteral("III"));
    // The index counts from 0 and the building types from 1, so index 2 is type 3.
    r.Byggnads_Index = 2;
    EXPECT_EQ(r.ByggnadsNamnet(), QStringLiteral("Lokal"));
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(r.TilläggsText_Energi_1(sv), QStringLiteral("Inget tillägg har gjorts för stort luftflöde."));
    // The texts give the flow two decimals, the additions one and the area none, without a
    // thousands separator; the decimal sign comes from the locale passed in.
    r.Luftflöde_ÄrVärde = 0.8f;
    r.Luftflöde_Tillskott = 49.5f;
    EXPECT_EQ(r.TilläggsText_Energi_1(sv), QStringLiteral("Tillägg har gjorts för stort luftflöde(0,80l/s,m²) = 49,5 kWh/m²"));
    r.A_Temp_Tillägg = 26.0f;
    EXPECT_EQ(r.TilläggsText_Effekt_1(1000.0f, sv), QStringLiteral("Tillägg har gjorts för stor area(1000m²) = 26,0 kW"));
    EXPECT_EQ(r.TilläggsText_Energi_2(), QStringLiteral(" "));
}

TEST(BBRRecord, CopyOfTakesTheValuesAndItsOwnModule)
{
    BBR_Class source;
    // The source's module is never set to match, so the BBR19 in the copy has to come from the
    // copied number.
    source.Version = 19;
    source.Fastighetsel_Maskiner = 1500;
    source.Fastighetsel_Belysning = 2500;
    source.Fastighetsel_Extra = 300;
    source.Fastighetsel_Extra_Andel = 40;
    BBR_Class copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.Versionsdata, BBREdition::BBR19);
    EXPECT_EQ(copy.Fastighetsel_Maskiner, 1500.0f);
    EXPECT_EQ(copy.Fastighetsel_Belysning, 2500.0f);
    EXPECT_EQ(copy.Fastighetsel_Extra, 300.0f);
    EXPECT_EQ(copy.Fastighetsel_Extra_Andel, 40.0f);
}

TEST(BBRRecord, CopyOfGivesTheCopyNormalUseValuesOfItsOwn)
{
    BBR_Class source;
    source.BEN.ByggnadsIndex = 3;
    source.BEN.setHW_MonthValue(2, 1.5f);
    source.BEN.Andel_Kontor = 7;
    BBR_Class copy;
    // This share is set before the copying, to show that CopyOf does not clear it.
    copy.BEN.Andel_Teknik = 2;
    copy.CopyOf(source);
    // The category and month factors come over; the shares stay the copy's own.
    EXPECT_TRUE(copy.BEN.Active());
    EXPECT_EQ(copy.BEN.ByggnadsIndex, 3);
    EXPECT_FLOAT_EQ(copy.BEN.HW_MonthValue(2), 1.5f);
    EXPECT_FLOAT_EQ(copy.BEN.Andel_Kontor, 0.0f);
    EXPECT_FLOAT_EQ(copy.BEN.Andel_Teknik, 2.0f);
    // A change to the source afterwards must not reach the copy, which shows that the two records
    // do not share one BEN object.
    source.BEN.ByggnadsIndex = 0;
    EXPECT_EQ(copy.BEN.ByggnadsIndex, 3);
}

TEST(BBRTextFile, WritesItsLinesAndReadsThemBackOnAnyDecimalSign)
{
    BBR_Class r;
    r.A_Temp = 1234.5f;
    r.Effekt_MaxInstallerad = 6.25f;
    r.Energi_Ok = true;
    r.Luftflöde_DVUT_Övergräns = 0.125f;
    r.Luftflöde_DVUT_tillskott = 2.5f;
    r.Luftflöde_Tillskott = -1.5f;
    r.ZON = 3;
    r.Version = 22;
    const QStringList lines = r.SaveTextFile(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Asserted, because the checks below index the list directly.
    ASSERT_EQ(lines.size(), 69);
    EXPECT_EQ(lines[0], QStringLiteral("<A_Temp>1234,5</>"));
    EXPECT_EQ(lines[6], QStringLiteral("<Effekt_MaxInstallerad>6,25</>"));
    // The installed power is written twice, and the positions of the lines after 32 count on the
    // repeat.
    EXPECT_EQ(lines[32], lines[6]);
    EXPECT_EQ(lines[10], QStringLiteral("<Effekt_Ok>False</>"));
    EXPECT_EQ(lines[15], QStringLiteral("<Energi_Ok>True</>"));
    // The tag has a space before its bracket. The reader has to accept it in that form, or the
    // value would be missing when the records are compared below.
    EXPECT_EQ(lines[40], QStringLiteral("<Luftflöde_DVUT_Övergräns >0,125</>"));
    // This line holds no value and no closing bracket. It belongs to the format, so the reader has
    // to pass over it.
    EXPECT_EQ(lines[43], QStringLiteral("<Luftflöde_DVUT_tillskott  As Single"));
    EXPECT_EQ(lines[44], QStringLiteral("<Luftflöde_DVUT_tillskott>2,5</>"));
    EXPECT_EQ(lines[46], QStringLiteral("<Luftflöde_tillskott>-1,5</>"));
    EXPECT_EQ(lines[56], QStringLiteral("<UM_ÄrVärde>0</>"));
    EXPECT_EQ(lines[67], QStringLiteral("<ZON>3</>"));

    // Fields the file does not hold keep their values in the record that reads it.
    BBR_Class back;
    back.Brukarel_ÄrVärde = 9.0f;
    back.LoadTextFile(lines);
    r.Brukarel_ÄrVärde = 9.0f;
    EXPECT_EQ(back, r);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BBRStandard.txt"));
    // English writes a decimal point where Swedish writes a comma. Reading takes no locale, so it
    // must accept both.
    ASSERT_TRUE(r.SaveTextFileAt(path, QLocale(QLocale::English)));
    BBR_Class fromFile;
    fromFile.Brukarel_ÄrVärde = 9.0f;
    ASSERT_TRUE(fromFile.LoadTextFileAt(path));
    EXPECT_EQ(fromFile, r);
    // A file that does not exist is reported by the return value, not by an exception.
    EXPECT_FALSE(fromFile.LoadTextFileAt(dir.filePath(QStringLiteral("saknas.txt"))));
}

// A value whose seven digits read back as another Single (123456789 is 123456792 as a Single and would
// come back as 123456800) is written with the digits that read back the same; the others keep the short
// text the file has always had.
TEST(BBRTextFile, EverySingleReadsBackAsTheSameValue)
{
    struct Case { float value; const char* text; };
    // A Single cannot hold 16777217, so the literal itself becomes 16777216. Seven digits would
    // write that as 16777220, another Single, hence the eight digits expected.
    const Case cases[] = {
        {123456789.0f, "123456792"}, {16777217.0f, "16777216"}, {0.1f, "0,1"}, {1234.5f, "1234,5"},
        {3.4e38f, "3,4E+38"}, {1.0e-7f, "1E-07"}, {-2.5e-30f, "-2,5E-30"}, {0.3333333f, "0,3333333"},
        {2.0f / 3.0f, "0,6666667"},
        {std::numeric_limits<float>::max(), "3,4028234663852886E+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BBR_Class r;
        r.A_Temp = c.value;
        const QStringList lines = r.SaveTextFile(QLocale(QLocale::Swedish, QLocale::Sweden));
        EXPECT_EQ(lines[0], QStringLiteral("<A_Temp>%1</>").arg(QLatin1String(c.text)));
        for (const QLocale& locale : {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::English)}) {
            BBR_Class back;
            back.LoadTextFile(r.SaveTextFile(locale));
            // Compared exactly and not within a tolerance, since the point is to get the identical
            // Single back.
            EXPECT_EQ(back.A_Temp, c.value) << locale.name().toStdString();
        }
    }
}

TEST(BBRTextFile, ReadingKeepsWhatALineLacksAndStopsAtABadValue)
{
    BBR_Class r;
    r.ZON = 2;
    r.A_Temp = 5.0f;
    // An empty value reads as 0 and a nonzero number as true. An unknown tag is passed over, 2,5
    // is rounded to the even 2, and ZON keeps its 2 because no line names it.
    r.LoadTextFile({QStringLiteral("<A_Temp></>"), QStringLiteral("<Energi_Ok>True</>"),
                    QStringLiteral("<Effekt_Ok>3</>"), QStringLiteral("<Okänd>7</>"),
                    QStringLiteral("<Luftflöde_DVUT_tillskott  As Single"), QStringLiteral("<Version>2,5</>")});
    EXPECT_EQ(r.A_Temp, 0.0f);
    EXPECT_TRUE(r.Energi_Ok);
    EXPECT_TRUE(r.Effekt_Ok);
    EXPECT_EQ(r.ZON, 2);
    EXPECT_EQ(r.Version, 2);
    r.LoadTextFile({QStringLiteral("<Energi_Ok>False</>")});
    EXPECT_FALSE(r.Energi_Ok);

    // 40000 does not fit a 16-bit integer, whose largest value is 32767. Lines before the bad one
    // have already taken effect and are not undone, so ZON is 3 afterwards.
    EXPECT_THROW(r.LoadTextFile({QStringLiteral("<ZON>3</>"), QStringLiteral("<Version>40000</>")}), OverflowError);
    EXPECT_EQ(r.ZON, 3);
    // A known name with nothing after it raises an error, whereas the "As Single" line above,
    // which also lacks its bracket, is passed over.
    EXPECT_THROW(r.LoadTextFile({QStringLiteral("<ZON")}), SubscriptError);
}

}  // namespace
}  // namespace kr7
