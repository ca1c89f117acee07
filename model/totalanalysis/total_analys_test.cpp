// The total analysis: what a new analysis holds, its measures' parameter and help lists, a measure's
// record, and the section that a project file or a template file stores.
#include "model/totalanalysis/total_analys.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QBuffer>
#include <QLocale>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

namespace kr7 {
namespace {

// A section written with this version leaves out the catalogue of measure types; section and
// readSection use it unless a test passes another.
constexpr std::int32_t CurrentVersion = 201605;
// With this version the section also carries the names and sub-type counts of the catalogue, so
// the two versions give layouts of different length.
constexpr std::int32_t OldVersion = 201201;

// The clock stands still, so the measures of a new analysis get exactly 42500.25 as Datum and can
// be compared without tolerance. The fixed locale keeps the tests independent of the settings of
// the machine they run on.
TotalAnalysEnvironment swedish()
{
    TotalAnalysEnvironment env;
    env.tempFolder = QStringLiteral("/tmp/kr7");
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.clock = [] { return 42500.25; };
    return env;
}

// Runs the callable on a file in memory and returns what it wrote. An exception from the callable
// passes straight through, which the tests of damaged sections rely on.
template <typename Write>
QByteArray bytesOf(Write&& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    write(file);
    return bytes;
}

// The bytes are taken by value because QBuffer needs a QByteArray it can point to for as long as
// it lives, and callers also pass temporaries or constants.
template <typename Read>
void readBytes(QByteArray bytes, Read&& read)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    read(file);
}

// The analysis can't be const here: writing a section also puts blank measures into the slots
// beside the filed ones, so the analysis may hold more measures afterwards than before.
QByteArray section(TotalAnalysClass& a, std::int32_t version = CurrentVersion)
{
    return bytesOf([&](BinaryFile& f) { a.FileHandler(0, f, version); });
}

// The version must be the one the bytes were written with. It isn't taken from the bytes, and it
// decides whether a catalogue is expected among them.
void readSection(TotalAnalysClass& a, const QByteArray& bytes, std::int32_t version = CurrentVersion)
{
    readBytes(bytes, [&](BinaryFile& f) { a.FileHandler(1, f, version); });
}

TEST(TotalAnalysNew, HoldsTheStandardMeasuresGroupsAndCatalogue)
{
    TotalAnalysClass a(swedish());
    EXPECT_EQ(a.AntalÅtgärder, 5);
    EXPECT_EQ(a.ValKod, 2);
    EXPECT_EQ(a.SolarArea, 999999.0f);
    EXPECT_EQ(a.PrisVärme, 0.8f);
    EXPECT_TRUE(a.ShowNrInGraph);
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(a.Åtgärd(m).nr, m);
        EXPECT_EQ(a.Åtgärd(m).Parent, &a);
        EXPECT_EQ(a.Åtgärd(m).Datum, 42500.25);
    }
    EXPECT_EQ(a.Åtgärd(1).Namn, QStringLiteral("Tilläggsisolering fasader"));
    // The parameter is kept as text, with its decimal comma and its closing zero; only DataSgn
    // turns it into the number 0.2.
    EXPECT_EQ(a.Åtgärd(1).Data(1), QStringLiteral("0,20"));
    EXPECT_FLOAT_EQ(a.Åtgärd(1).DataSgn(1), 0.2f);
    EXPECT_EQ(a.Åtgärd(1).KombinationsIndex, 1);
    EXPECT_EQ(a.Åtgärd(2).Data(1), QStringLiteral("0,45"));
    EXPECT_EQ(a.Åtgärd(4).Brukstid, 2);
    EXPECT_EQ(a.Åtgärd(4).UnderTyp, 3);
    EXPECT_EQ(a.Åtgärd(4).kostnad, 100.0f);
    // Parameter 4 lies within the seven that these measures have, so its "0" is a stored text and
    // not one that Data adds when it reads beyond the list.
    for (int m : {3, 5}) {
        EXPECT_EQ(a.Åtgärd(m).DataAntal(), 7);
        EXPECT_EQ(a.Åtgärd(m).Data(4), QStringLiteral("0"));
    }
    EXPECT_EQ(a.Åtgärd(5).Data(5), QStringLiteral("1"));
    EXPECT_EQ(a.Gruppnamn(2, 1), QStringLiteral("Fasad & fönsterbyte"));
    EXPECT_EQ(a.Gruppnamn(2, 2), QStringLiteral("Kombinationsgrupp nr 2"));
    EXPECT_EQ(a.Gruppnamn(1, 3), QStringLiteral("Skallrupp nr 3"));
    EXPECT_EQ(a.Gruppnamn(3, 0), QStringLiteral("Tillhör inte någon grupp"));
    EXPECT_EQ(a.GruppKostnadsSort(3, 25), 1);
    EXPECT_EQ(a.BrukstidsFärg(1), 16711680);
    EXPECT_EQ(a.BrukstidsTid(3), 40.0f);
    EXPECT_EQ(a.GetÅtgärdsTypNamn(1, 0), QStringLiteral("Manuell"));
    EXPECT_EQ(a.GetÅtgärdsTypNamn(13, 2), QStringLiteral("Andel av varmvattenproduktion"));
    EXPECT_EQ(a.GetÅtgärdsTypNamn(17, 1), QStringLiteral("Byte av dörrar"));
    // Type 17 has names for sub-types 0 and 1 at most: a free place inside the catalogue gives an
    // empty text, while a type number outside it, such as 256 below, raises SubscriptError.
    EXPECT_EQ(a.GetÅtgärdsTypNamn(17, 2), QString());
    EXPECT_EQ(a.GetÅtgärdsTypNamn(10, 1), QStringLiteral("Ändring av  innetemperatur"));
    EXPECT_EQ(a.ÅtgärdsSubTypAntal(6), 6);
    EXPECT_EQ(a.ÅtgärdsSubTypAntal(18), 0);
    EXPECT_THROW(a.GetÅtgärdsTypNamn(256, 0), SubscriptError);
    EXPECT_TRUE(a.memory(0, 0, 0).endsWith(QStringLiteral("TotalAnalys_0.kr7")));
    EXPECT_THROW(a.EnergiResult(5, 0), SubscriptError);
    // The first index of memory starts at -1, not 0: -2 is refused, while -1 is accepted together
    // with 8, the highest value used for the other two indexes.
    EXPECT_THROW(a.memory(-2, 0, 0), SubscriptError);
    EXPECT_NO_THROW(a.memory(-1, 8, 8));
}

TEST(TotalAnalysNew, TheStandardSetReplacesTwelveMeasuresByFive)
{
    TotalAnalysClass a(swedish());
    // Asking for a slot that is empty creates its measure, so this loop alone takes the count from
    // 5 to 12.
    for (int m = 6; m <= 12; ++m)
        a.Åtgärd(m).Namn = QStringLiteral("extra");
    a.Åtgärd(2).Namn = QStringLiteral("ändrad");
    a.typ = 3;
    ASSERT_EQ(a.AntalÅtgärder, 12);
    a.SetStandard();
    EXPECT_EQ(a.AntalÅtgärder, 5);
    EXPECT_EQ(a.typ, 0);
    // The slots are looked at through the table's at, which gives a null pointer for an empty one.
    // Åtgärd(m) would create the missing measure and raise the count again, hiding what
    // SetStandard did.
    for (int m = 6; m <= 12; ++m)
        EXPECT_EQ(a.Åtgärder.at(m), nullptr) << m;
    EXPECT_EQ(a.Åtgärd(2).Namn, QStringLiteral("Byte av fönster"));
    EXPECT_EQ(a.Åtgärd(2).Parent, &a);
}

TEST(TotalAnalysNew, ReadingAnEmptySlotCreatesAMeasure)
{
    TotalAnalysClass a(swedish());
    EXPECT_EQ(a.Åtgärd(9).Namn, QStringLiteral("Ny åtgärd"));
    // The count follows the highest slot asked for: one access to slot 9 takes it from 5 to 9.
    EXPECT_EQ(a.AntalÅtgärder, 9);
    // Slot 3 already holds a measure and lies below the count, so this access changes nothing.
    a.Åtgärd(3);
    EXPECT_EQ(a.AntalÅtgärder, 9);
    a.SetStandard();
    EXPECT_EQ(a.AntalÅtgärder, 5);
    EXPECT_EQ(a.Åtgärder.at(9), nullptr);
}

TEST(TotalAnalysCopy, CopiesMeasuresAndLinksThemToTheCopy)
{
    TotalAnalysClass a(swedish());
    TotalAnalysClass b(a);
    EXPECT_EQ(b, a);
    // Comparing measures leaves Parent out, so the equality above would hold even if the copied
    // measures still pointed to the first analysis. The link needs a check of its own.
    EXPECT_EQ(b.Åtgärd(2).Parent, &b);
    // Each analysis owns its measures. If the copy shared them, this new name would show in the
    // first analysis too.
    b.Åtgärd(2).Namn = QStringLiteral("annan");
    EXPECT_EQ(a.Åtgärd(2).Namn, QStringLiteral("Byte av fönster"));
    EXPECT_FALSE(b == a);
}

TEST(TotalAnalysMeasure, ParameterAndHelpListsGrowOnDemand)
{
    TotalAnalysÅtgärdClass m;
    // Reading parameter 5 of an empty list has a side effect: the list grows to five texts, each
    // "0". Code that only wants to look should use DataText or DataSgn.
    EXPECT_EQ(m.Data(5), QStringLiteral("0"));
    EXPECT_EQ(m.DataAntal(), 5);
    // DataSgn gives 0 for parameter 6 but leaves the list at five, unlike Data.
    EXPECT_EQ(m.DataSgn(6), 0.0f);
    EXPECT_EQ(m.DataAntal(), 5);

    TotalAnalysÅtgärdClass n;
    // Writing parameter 3 first fills the gap before it, so parameters 1 and 2 become "0" and the
    // count becomes 3.
    n.setData(3, QStringLiteral("0,25"));
    EXPECT_EQ(n.Data(1), QStringLiteral("0"));
    EXPECT_EQ(n.Data(2), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(n.DataSgn(3), 0.25f);
    EXPECT_THROW(n.Data(0), SubscriptError);

    for (int i = 1; i <= 3; ++i)
        n.setHelp(i, QStringLiteral("hjälp %1").arg(i));
    EXPECT_EQ(n.HelpAntal(), 3);
    EXPECT_EQ(n.Help(2), QStringLiteral("hjälp 2"));
    // Index 40 lies beyond the places 0 to 25 that a new measure has for help texts. Reading there
    // gives an empty text and leaves the count at 3; only a negative index is an error.
    EXPECT_EQ(n.Help(40), QString());
    EXPECT_EQ(n.HelpAntal(), 3);
    EXPECT_THROW(n.Help(-1), SubscriptError);

    // NumValueH skips the leading blank, takes the comma as decimal sign and stops at the first
    // text that can't belong to the number, so the unit doesn't matter.
    EXPECT_EQ(TotalAnalysÅtgärdClass::NumValueH(QStringLiteral(" 3,5 kr")), 3.5);
    EXPECT_EQ(TotalAnalysÅtgärdClass::NumValueH(QStringLiteral("abc")), 0.0);
}

// A parameter typed under one locale and stored as typed is read as the same number under another: the
// U-value "0,125" of an added layer typed under Swedish stays 0.125 under English (the English reading
// alone took the comma for a thousands separator: 125, and the facades' saving fell from 54 000 to
// 16 200 kWh), "1,250" is 1.25 under either; a text grouped in the locale's own way is still its number,
// and a text that is no number is none.
TEST(TotalAnalysMeasure, AParameterTypedUnderOneLocaleReadsAlikeUnderAnother)
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden), english(QLocale::English, QLocale::UnitedStates),
        german(QLocale::German, QLocale::Germany);
    // An empty value means that the text must be refused as no number, which is not the same as
    // being read as 0.
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // U+2212 is the typographic minus sign and U+00A0 the no-break space used to group thousands.
    // Texts with them must give the same number as their plain forms, under each of the four
    // locales.
    const Case cases[] = {{"0,125", 0.125f}, {"0.125", 0.125f}, {"1,250", 1.25f}, {" 1,5 ", 1.5f}, {"-0,15", -0.15f},
                          {"\u22120,15", -0.15f}, {"1\u00a0250,5", 1250.5f}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const QLocale& locale : {swedish, english, german, QLocale::c()})
        for (const Case& c : cases) {
            const std::optional<float> v = TotalAnalysÅtgärdClass::Converted(QString::fromUtf8(c.text), locale);
            EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text << " " << locale.name().toStdString();
            // The values are compared only when both exist, so that a wrongly refused text is
            // reported by the check above and no empty optional is read.
            if (v && c.value) {
                EXPECT_FLOAT_EQ(*v, *c.value) << c.text << " " << locale.name().toStdString();
            }
        }
    // A text only the locale reads: the English thousands separator beside its decimal point.
    EXPECT_EQ(TotalAnalysÅtgärdClass::Converted(QStringLiteral("1,250.5"), english), std::optional<float>(1250.5f));
}

TEST(TotalAnalysMeasure, RecordReadsBackWithItsListsAndReservedField)
{
    TotalAnalysÅtgärdClass m(41000.5);
    m.Namn = QStringLiteral("Åtgärd ä");
    m.typ = 14;
    // The places set here include the last ones of their tables, RumVal(255) and ZonVal(10, 7), so
    // a loop that stops one short while writing or reading shows up as a difference.
    m.fasad(2) = 0.5f;
    m.RumVal(255) = 0.75f;
    m.ZonVal(10, 7) = 0.25f;
    m.Detalj(6) = 3.0f;
    m.DetaljText(6) = QStringLiteral("ingen");
    m.Färg = 0x00FF8040;
    m.OrdningsPlats = 12;
    for (int i = 1; i <= 4; ++i)
        m.setData(i, QStringLiteral("%1").arg(i * 10));
    for (int i = 1; i <= 3; ++i)
        m.setHelp(i, QStringLiteral("text %1").arg(i));
    const QByteArray b = bytesOf([&](BinaryFile& f) { m.FileHandler(0, f); });

    // Texts take as many bytes as they need, so position 116 holds only for a record with the
    // default name and empty texts. The measure above has a shorter name, hence a new one here.
    TotalAnalysÅtgärdClass fresh;
    QByteArray newRecord = bytesOf([&](BinaryFile& f) { fresh.FileHandler(0, f); });
    EXPECT_EQ(qFromLittleEndian<qint16>(newRecord.constData() + 116), 5);  // reserved field

    TotalAnalysÅtgärdClass back;
    readBytes(b, [&](BinaryFile& f) { back.FileHandler(1, f); });
    // This equality also covers the parameter and help lists with their counts, since the
    // comparison includes the protected members.
    EXPECT_EQ(back, m);
    EXPECT_EQ(back.DataAntal(), 4);
    EXPECT_EQ(back.Data(4), QStringLiteral("40"));
    EXPECT_EQ(back.HelpAntal(), 3);
    EXPECT_EQ(back.Help(3), QStringLiteral("text 3"));
    EXPECT_EQ(back.Datum, 41000.5);
    // Writing the measure again compares the whole record, including what it stores besides the
    // measure's own fields, such as the reserved one.
    EXPECT_EQ(bytesOf([&](BinaryFile& f) { back.FileHandler(0, f); }), b);
}

// Other copies of the program read these records: every field at its place, in its width. A new
// measure: the empty texts are one 0 code (2 bytes), "Ny åtgärd" nine codes and the 0; no parameter
// and no help text follows their counts.
TEST(TotalAnalysMeasure, TheRecordKeepsEveryFieldAtItsPlace)
{
    TotalAnalysÅtgärdClass fresh(41000.5);
    const QByteArray b = bytesOf([&](BinaryFile& f) { fresh.FileHandler(0, f); });
    ASSERT_EQ(b.size(), 1600);
    // The fields follow each other without padding, so a Single can start at 38, which is no
    // multiple of 4. qFromLittleEndian reads from any address and gives the same number on any
    // processor.
    const auto i16 = [&b](int at) { return qFromLittleEndian<qint16>(b.constData() + at); };
    const auto f32 = [&b](int at) { return qFromLittleEndian<float>(b.constData() + at); };
    EXPECT_EQ(qFromLittleEndian<double>(b.constData() + 24), 41000.5);  // Datum after GlobalString, nr, Namn
    EXPECT_EQ(i16(32), 0);                                              // typ
    EXPECT_EQ(i16(36), 1);                                              // Version
    EXPECT_FLOAT_EQ(f32(38), 1);                                        // fasad(0)
    EXPECT_FLOAT_EQ(f32(58), 1);                                        // ROOF
    EXPECT_FLOAT_EQ(f32(70), 10);                                       // kostnad
    EXPECT_EQ(i16(74), 1);                                              // KostnadSort
    EXPECT_EQ(i16(76), 11);                                             // KostnadSortAntal
    EXPECT_FLOAT_EQ(f32(88), 1);                                        // Andel
    EXPECT_EQ(i16(116), 5);                                             // the reserved field
    EXPECT_EQ(i16(118), 0);                                             // DataAntal
    EXPECT_EQ(i16(1420), 0);                                            // HelpAntal after 70 + 255 shares
    EXPECT_EQ(i16(1592), 24);                                           // DriftKostnadSortAntal
    EXPECT_EQ(i16(1598), 0);                                            // OrdningsPlats, the last field

    // Four parameters after their count; help texts 0..3 after theirs.
    fresh.setData(1, QStringLiteral("0,13"));
    fresh.setData(4, QStringLiteral("x"));
    fresh.setHelp(3, QStringLiteral("ab"));
    const QByteArray c = bytesOf([&](BinaryFile& f) { fresh.FileHandler(0, f); });
    // The count stays at 118 because only fixed fields and unchanged texts come before it. From
    // 120 on everything moves by the length of the parameter texts.
    EXPECT_EQ(qFromLittleEndian<qint16>(c.constData() + 118), 4);
    // "0,13" 10 bytes, "0" "0" 4 bytes each, "x" 4 bytes; the shares; then HelpAntal 3 and four texts.
    const int help = 120 + 10 + 4 + 4 + 4 + 280 + 1020;
    // The position is 1442: the 1420 of the new measure plus 22 bytes of parameter texts.
    EXPECT_EQ(qFromLittleEndian<qint16>(c.constData() + help), 3);
    // A text takes two bytes for each character and two for its closing 0 code. Help texts 0 to 2
    // are empty at 2 bytes each and "ab" takes 6, so the record grows by 22 + 12 to 1634 bytes.
    EXPECT_EQ(c.size(), 1600 + (10 + 4 + 4 + 4) + (2 + 2 + 2 + 6));
}

TEST(TotalAnalysMeasure, SolarMeasuresCarryTheirDetailSets)
{
    TotalAnalysÅtgärdClass collector;
    collector.typ = SolarCollectorType;
    // Detail 12 lies beyond the nine of a solar collector. It must be 0 afterwards, which shows
    // that the whole list is cleared before the defaults go in.
    collector.Detalj(12) = 7;
    collector.SetStandardDetalj();
    EXPECT_EQ(collector.AntalDetaljer(), 9);
    EXPECT_FLOAT_EQ(collector.Detalj(3), -20);
    EXPECT_FLOAT_EQ(collector.Detalj(7), 50);
    EXPECT_FLOAT_EQ(collector.Detalj(12), 0);
    EXPECT_EQ(collector.DetaljText(6), QStringLiteral("ingen"));
    EXPECT_EQ(collector.DetaljNamn(12), QStringLiteral("Solfångardetalj 12"));
    EXPECT_EQ(collector.DetaljSort(8), QStringLiteral("W/°C.m²"));
    // Beyond the set the collector still answers with a made-up unit carrying the number, while a
    // solar cell gives an empty text, as below. Callers can't take an empty unit as the sign of
    // the set's end.
    EXPECT_EQ(collector.DetaljSort(10), QStringLiteral("sort 10"));

    TotalAnalysÅtgärdClass cell;
    cell.typ = SolarCellType;
    cell.SetStandardDetalj();
    EXPECT_EQ(cell.AntalDetaljer(), 6);
    EXPECT_FLOAT_EQ(cell.Detalj(3), -99);
    EXPECT_FLOAT_EQ(cell.Detalj(4), 0.1f);
    EXPECT_EQ(cell.DetaljNamn(7), QStringLiteral("Solcellsdetalj 7"));
    EXPECT_EQ(cell.DetaljSort(7), QString());

    TotalAnalysÅtgärdClass other;
    // A type without a detail set still has its old details removed, so changing a measure's type
    // and calling SetStandardDetalj leaves no values of the former type.
    other.typ = 3;
    other.Detalj(3) = 5;
    other.DetaljText(1) = QStringLiteral("x");
    other.SetStandardDetalj();
    EXPECT_EQ(other.AntalDetaljer(), 0);
    EXPECT_FLOAT_EQ(other.Detalj(3), 0);
    EXPECT_EQ(other.DetaljText(1), QString());
    EXPECT_EQ(other.DetaljNamn(2), QStringLiteral("Detalj 2 för typ 3"));
    EXPECT_EQ(other.DetaljSort(2), QStringLiteral("sort 2 för typ 3"));
}

TEST(TotalAnalysMeasure, CopyOfKeepsTheTargetsOwnShareAndArea)
{
    TotalAnalysClass a(swedish());
    TotalAnalysÅtgärdClass& source = a.Åtgärd(2);
    source.setHelp(1, QStringLiteral("Namn"));
    source.setHelp(2, QStringLiteral("Källa"));
    source.setHelp(3, QStringLiteral("Info"));
    source.RumVal(3) = 0.5f;
    // Room type 9 lies above the 5 types passed to CopyOf below, so this share must not reach the
    // target, whereas that of type 3 must.
    source.RumVal(9) = 0.25f;
    source.ZonVal(2, 3) = 0.75f;
    source.Andel = 0.4f;
    TotalAnalysÅtgärdClass target;
    target.Andel = 0.9f;
    target.ÅtgärdadArea = 12;
    target.CopyOf(source, 5);
    // CopyOf takes over the link to the analysis as well, although the analysis doesn't hold the
    // target. The target must therefore not use Parent after that analysis is gone.
    EXPECT_EQ(target.Parent, &a);
    EXPECT_EQ(target.Namn, source.Namn);
    EXPECT_EQ(target.DataAntal(), source.DataAntal());
    EXPECT_EQ(target.Data(1), source.Data(1));
    EXPECT_EQ(target.HelpAntal(), 3);
    EXPECT_EQ(target.Help(3), QStringLiteral("Info"));
    EXPECT_FLOAT_EQ(target.RumVal(3), 0.5f);
    EXPECT_FLOAT_EQ(target.RumVal(9), 0);  // beyond the project's room types
    EXPECT_FLOAT_EQ(target.ZonVal(2, 3), 0.75f);
    EXPECT_FLOAT_EQ(target.Andel, 0.9f);
    EXPECT_FLOAT_EQ(target.ÅtgärdadArea, 12);
}

TEST(TotalAnalysMeasure, ACombinedMeasureShowsItsGroupsName)
{
    TotalAnalysClass a(swedish());
    TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
    m.KombinationsIndex = 1;
    // Both conditions are needed for the group's name: the analysis combines measures and the
    // measure has a group number. Number 1 picks the text that Gruppnamn(2, 1) gives.
    a.Combine = 1;
    EXPECT_EQ(m.NamnCmx(), QStringLiteral("Fasad & fönsterbyte"));
    a.Combine = 0;
    EXPECT_EQ(m.NamnCmx(), m.Namn);
    // A measure made on its own has a null Parent, so there is no analysis to ask and its own name
    // is used.
    TotalAnalysÅtgärdClass alone;
    EXPECT_EQ(alone.NamnCmx(), QStringLiteral("Ny åtgärd"));
}

TEST(TotalAnalysNew, ResetMemoryEmptiesTheStepsButNotTheStart)
{
    TotalAnalysClass a(swedish());
    // The first index tells start from steps: entries under 0 survive ResetMemory, entries from 1
    // up are emptied. The indexes 355, 8, 8 check that the clearing reaches far beyond the first
    // step.
    a.memory(0, 1, 1) = QStringLiteral("start.kr7");
    a.memory(1, 0, 0) = QStringLiteral("a.kr7");
    a.memory(355, 8, 8) = QStringLiteral("b.kr7");
    a.ResetMemory();
    EXPECT_EQ(a.memory(0, 1, 1), QStringLiteral("start.kr7"));
    EXPECT_EQ(a.memory(1, 0, 0), QString());
    EXPECT_EQ(a.memory(355, 8, 8), QString());
}

TEST(TotalAnalysSection, ReadsBackSettingsAndMeasuresWithEmptyResults)
{
    TotalAnalysClass a(swedish());
    a.Namn = QStringLiteral("Analys");
    a.PrisEl = 1.5f;
    a.TaVärmeSist = 1;
    a.Gruppnamn(1, 4) = QStringLiteral("Egen grupp");
    a.GruppKostnad(2, 1) = 12.0f;
    a.CalcPart(200) = 3;
    a.AntalFastaPlatser = 2;
    a.FastPlatsAvÅtgärd(2) = 4;
    a.Åtgärd(2).setHelp(2, QStringLiteral("källa"));
    a.SolarAreaUse(3, 6) = 7.0f;
    // Results and run bookkeeping that a read does not keep.
    a.AntalÅtgärderValda = 3;
    a.EnergiResult(2, 4) = 99.0f;
    a.Besparing(4, 1) = 5.0f;
    a.kostnad(3) = 8.0f;
    a.Beskrivning(2) = QStringLiteral("körning");
    a.memory(1, 0, 0) = QStringLiteral("fil.kr7");
    a.MemoryCounter(8, 8) = 4;
    const QByteArray b = section(a);
    // With five measures the extra slots are 0 and 6, the one after the count. They are created by
    // the writing, and at only looks, so it can't create them itself.
    EXPECT_TRUE(a.Åtgärder.at(0) && a.Åtgärder.at(6));  // the two extra slots hold blank measures

    TotalAnalysClass back(swedish());
    // A price that differs from both the default and the stored 1.5 shows that reading replaces
    // what the analysis held.
    back.PrisEl = 3.0f;
    readSection(back, b);
    // The copy is taken after the section was written, so that it has the same blank measures in
    // slots 0 and 6 as the analysis that was read.
    TotalAnalysClass expected(a);
    expected.AntalÅtgärderValda = 0;
    expected.EnergiResult(2, 4) = 0.0f;
    expected.Besparing(4, 1) = 0.0f;
    expected.kostnad(3) = 0.0f;
    // After a read these texts are "0" and not empty, also where the written analysis had a text
    // such as "körning". The same holds for memory of steps 1 to 6, while step 0 is kept.
    for (int i = 0; i <= 6; ++i)
        expected.Beskrivning(i) = QStringLiteral("0");
    for (int k = 1; k <= 6; ++k)
        for (int x = 0; x <= 8; ++x)
            for (int y = 0; y <= 8; ++y)
                expected.memory(k, x, y) = QStringLiteral("0");
    expected.MemoryCounter(8, 8) = 0;
    EXPECT_EQ(back, expected);
    EXPECT_EQ(back.Åtgärd(2).Parent, &back);
    EXPECT_EQ(back.Åtgärd(2).Help(2), QStringLiteral("källa"));
}

TEST(TotalAnalysSection, AReadAnalysisWritesTheBytesItWasReadFrom)
{
    // A read marks the result texts of the filed cases as "0"; from then on a read and a write change
    // nothing.
    TotalAnalysClass a(swedish());
    TotalAnalysClass back(swedish());
    readSection(back, section(a));
    // The comparison starts from the second section, since the first may still hold result texts
    // that reading turns into "0".
    const QByteArray second = section(back);
    TotalAnalysClass again(swedish());
    readSection(again, second);
    EXPECT_EQ(again, back);
    EXPECT_EQ(section(again), second);

    TotalAnalysClass empty(swedish());
    for (int m = 1; m <= 5; ++m)
        empty.Åtgärder.release(m);
    // The slots were emptied directly in the table, so the count is set to match; otherwise the
    // section would still announce five measures.
    empty.AntalÅtgärder = 0;
    TotalAnalysClass emptyBack(swedish());
    readSection(emptyBack, section(empty));
    EXPECT_EQ(emptyBack.AntalÅtgärder, 0);
    // With no measures the two extra slots are 0 and 1, and both come back as blank measures
    // although the count is 0.
    EXPECT_TRUE(emptyBack.Åtgärder.at(0) && emptyBack.Åtgärder.at(1));
    // The analysis read into held five measures: none of them stays behind the new count.
    for (int m = 2; m <= 5; ++m)
        EXPECT_EQ(emptyBack.Åtgärder.at(m), nullptr) << m;
}

TEST(TotalAnalysSection, OlderSectionsCarryTheCatalogue)
{
    TotalAnalysClass a(swedish());
    // Type 18 has no sub-types in the standard catalogue, so finding this name after the read
    // proves that it came from the file and not from the constructor.
    a.ÅtgärdsSubTypNamn(18, 0) = QStringLiteral("Egen typ");
    a.ÅtgärdsSubTypAntal(18) = 1;
    const QByteArray current = section(a, CurrentVersion);
    const QByteArray old = section(a, OldVersion);
    // The catalogue takes 26 counts of 2 bytes and 26 times 26 names. An empty name still costs 2
    // bytes for its closing 0 code, and "Egen typ" costs 2 * (8 + 1) = 18.
    qsizetype catalogueBytes = 26 * 2;
    for (int t = 0; t <= 25; ++t)
        for (int s = 0; s <= 25; ++s)
            catalogueBytes += 2 * (a.ÅtgärdsSubTypNamn(t, s).size() + 1);
    EXPECT_EQ(old.size() - current.size(), catalogueBytes);

    TotalAnalysClass back(swedish());
    readSection(back, old, OldVersion);
    EXPECT_EQ(back.ÅtgärdsSubTypNamn(18, 0), QStringLiteral("Egen typ"));
    EXPECT_EQ(back.ÅtgärdsSubTypAntal(18), 1);
}

TEST(TotalAnalysSection, DamagedSectionsRaiseErrors)
{
    TotalAnalysClass a(swedish());
    const QByteArray b = section(a);
    TotalAnalysClass back(swedish());
    // The section lacks only its last three bytes, so the reading gets almost to the end before it
    // fails. An end of file inside a value is an error and not read as zeros.
    EXPECT_THROW(readSection(back, b.left(b.size() - 3)), FileError);

    // A measure count the table cannot hold.
    TotalAnalysClass big(swedish());
    // The count is set without creating measures, so it disagrees with the table. Writing must
    // refuse it instead of running past the table's end.
    big.AntalÅtgärder = 300;
    EXPECT_THROW(section(big), SubscriptError);
    // The measure count is made valid again, so that the next error can only come from the number
    // of fixed places.
    big.AntalÅtgärder = 5;
    big.AntalFastaPlatser = 256;
    EXPECT_THROW(section(big), SubscriptError);
}

}  // namespace
}  // namespace kr7
