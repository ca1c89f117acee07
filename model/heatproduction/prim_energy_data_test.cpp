#include "model/heatproduction/prim_energy_data.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A library read from text lines (CR LF, Windows-1252), with the messages in English.
class LibraryFile : public ::testing::Test {
protected:
    // Adds a line end after the last line too. A QBuffer has no file name of its own, so the name
    // passed to ReadData is the one that appears in the damage message.
    PrimEnergyReadReport read(const QStringList& lines)
    {
        QByteArray bytes = toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return lib.ReadData(buffer, QStringLiteral("Data [Test].KR7HPData"));
    }
    // The only message shown, or a failure.
    QString message() const
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the test
        // runs on after a failure, so the empty list is handled before first() is called.
        EXPECT_EQ(prompt.messages().size(), 1);
        return prompt.messages().isEmpty() ? QString() : prompt.messages().first();
    }

    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    testing::ScriptedPrompt prompt;
    // Declared last because it is given pointers to the prompt and the texts: members are
    // destroyed in reverse order, so the library goes before what it points to.
    PrimEnergyData lib{&prompt, &english.texts()};
};

TEST_F(LibraryFile, TitleLineAndTypeBlock)
{
    // The title holds no comma, so the whole first line is dropped. The header gives places 1 to
    // 3, and NrOf is 3 - 1 + 1 = 3.
    const PrimEnergyReadReport r = read({"Heat plants of a test", "TYPE-,1,3", "TYPE*,1,Unlimited",
                                         "TYPE*,2,Limited", "TYPE*,3,Solar"});
    EXPECT_TRUE(r.clean());
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(lib.Types().NrOf, 3);
    EXPECT_EQ(lib.Types().IndexStart, 1);
    EXPECT_EQ(lib.Types().IndexStop, 3);
    EXPECT_EQ(lib.Types().Unit(1).Name, "Unlimited");
    EXPECT_EQ(lib.Types().Unit(3).Name, "Solar");
}

TEST_F(LibraryFile, FirstLineWithACommaGoesOnAfterTheComma)
{
    // Only the text up to the first comma is the title; the rest, SORT-,0,1, is read as a header
    // line and gives places 0 and 1.
    read({"Title,SORT-,0,1", "SORT*,1,kWh"});
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(lib.Sorts().NrOf, 2);
    EXPECT_EQ(lib.Sorts().Unit(1).Name, "kWh");
}

TEST_F(LibraryFile, KeywordsIgnoreCaseAndBlanks)
{
    // Blanks before a field go when the line is split, those inside and after the keyword when it
    // is compared, so "  t ype - " becomes TYPE-. The line beginning with two asterisks and the
    // blank one are passed over without entering the report.
    read({"t", "  t ype - ,0,1", " type *  ,1,Kontor", "** a comment, with commas", "   "});
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(lib.Types().Unit(1).Name, "Kontor");
}

TEST_F(LibraryFile, QuotedFieldKeepsItsComma)
{
    // The blank between the closing quote and the comma is dropped with the quote. The entry takes
    // field 2 as position 1 and field 3 as position 2.
    read({"t", "FUEL-,0,3", R"(FUEL*,2,"Oil, light" ,Olja)"});
    const PrimEnergyDataUnitBlockUnit& fuel = lib.Fuels().Unit(2);
    EXPECT_EQ(fuel.Name, "Oil, light");
    EXPECT_EQ(fuel.Sort(1), "Oil, light");
    EXPECT_EQ(fuel.Sort(2), "Olja");
    // The line ends after position 2; the positions up to 15 are still set, to empty text, and
    // count toward the entry's 15.
    for (int p = 3; p <= 15; ++p)
        EXPECT_EQ(fuel.Sort(p), "") << p;
    EXPECT_EQ(fuel.count(), 15);
}

TEST_F(LibraryFile, HeaderFlagsPassOnAndStopAtTheirField)
{
    // The seven letters fill fields 3 to 9 and push DEFAULT=1 to field 10. A fuel header looks for
    // flags no further than field 9, a heater header up to field 51.
    read({"t", "SORT-,0,3, default = 2", "SORT-,0,4", "FUEL-,0,3,a,b,c,d,e,f,g,DEFAULT=1",
          "HEATER-,0,3,a,b,c,d,e,f,g,DEFAULT=1", "COPS-,0,2,NOFUEL=5,NO=7", "TYPE-,0,1,NOFUEL=3,NO=9"});
    // The second SORT header carries no flag, yet the block it resets gets 2, the value kept from
    // the first header.
    EXPECT_EQ(lib.Sorts().StandardNr, 2);
    // Field 10 of a fuel header holds no flag; the value of the header before passes on.
    EXPECT_EQ(lib.Fuels().StandardNr, 2);
    EXPECT_EQ(lib.Heaters().StandardNr, 1);
    // "NO" is not read from "NOFUEL": COP blocks take NO, type blocks NOFUEL.
    EXPECT_EQ(lib.COPs().NoNr, 7);
    EXPECT_EQ(lib.Types().NoNr, 3);
}

TEST_F(LibraryFile, TableEntryFromSeveralLines)
{
    // In a table line the fields are mode, entry, first and last position, then the values. Mode 0
    // gives the name, type number and version, 2 the numbers, 4 the short names, and 9 with
    // Avaktivera disables positions.
    read({"t", "COPS-,0,5", "COPS*,0,4,1,8,Ground,2,v1", "COPS*,2,4,1,3,4.5,3,", "COPS*,4,4,1,3,A,B,C",
          "COPS*,9,4,3,3,Avaktivera"});
    const PrimEnergyDataUnitBlockUnit& e = lib.COPs().Unit(4);
    EXPECT_EQ(e.Name, "Ground");
    // The count comes from the mode 0 line alone: 8 - 1 + 1 = 8.
    EXPECT_EQ(e.count(), 8);
    EXPECT_EQ(e.VTypeNr, 2);
    EXPECT_EQ(e.Version, "v1");
    EXPECT_FLOAT_EQ(e.DataValue(1), 4.5f);
    EXPECT_FLOAT_EQ(e.DataValue(2), 3.0f);
    // The comma at the end of the mode 2 line adds no field, so position 3 has no text to read and
    // becomes 0.
    EXPECT_FLOAT_EQ(e.DataValue(3), 0.0f);
    EXPECT_EQ(e.Disabled(2), 0);
    EXPECT_EQ(e.Disabled(3), 1);
    EXPECT_EQ(e.Disabled(4), 0);
    // The entry holds a number, not the file's text, so the decimal sign follows the locale asked
    // for at each call.
    EXPECT_EQ(e.Data(1, QLocale(QLocale::Swedish, QLocale::Sweden)), "4,5");
    EXPECT_EQ(e.Data(1, QLocale::c()), "4.5");
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LibraryFile, UnknownModeIsToldAndStillWidensTheRange)
{
    read({"t", "COPS-,0,5", "COPS*,5,1,2,6,x"});
    // The range is widened before the mode is looked at, so the skipped line still leaves 2 to 6
    // behind; the text x is stored nowhere.
    EXPECT_EQ(lib.COPs().Unit(1).IndexStart, 2);
    EXPECT_EQ(lib.COPs().Unit(1).IndexStop, 6);
    EXPECT_EQ(message(), "The heat-plant library Data [Test].KR7HPData is damaged.\n"
                         "Lines that could not be used were skipped: line 3.");
}

// An entry index outside its block asks whether to end the program: No skips the line, Yes ends the
// program; in the quiet mode nothing is asked and the line is skipped.
struct EndByThrow : ProgramExit {
    // A type of its own, unrelated to the errors the reader catches, so it passes through the
    // reader and reaches the test. Throwing also keeps the promise that endNow does not return.
    struct Ended {};
    [[noreturn]] void endNow() override { throw Ended{}; }
};

TEST_F(LibraryFile, EntryOutsideItsBlockAsksWhetherToEnd)
{
    // Places 0 and 1 exist, so the lines for 2 and -1 fall outside. The line for -1 has no fields
    // 11 to 14, which would break the format, but the index is checked first and the line is only
    // skipped.
    const QStringList lines{"t", "HEATER-,0,1", "HEATER*,0,Boiler,1,1,0,0,0,0.9,0,0,1,1,1,0",
                            "HEATER*,2,Other,1,1,0,0,0,1,0,0,1,1,1,0", "HEATER*,-1,Low", "HEATER*,1,Last,1,1,0,0,0,1,0,0,1,1,1,0"};
    EndByThrow ending;
    // An empty quiet function counts as not quiet, so the questions are asked.
    lib.setEnding(&ending, {});
    // One answer for each index outside the block; unused() at 0 shows that both were taken.
    prompt.answer(Answer::No).answer(Answer::No);
    const PrimEnergyReadReport r = read(lines);
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(lib.Heaters().Unit(0).HeatersName(), "Boiler");
    EXPECT_EQ(lib.Heaters().Unit(1).HeatersName(), "Last");
    ASSERT_EQ(prompt.shown().size(), 2u);
    const QString crlf = QStringLiteral("\r\n");
    // The row in this question does not count the title: the line is the fourth of the file but
    // row 3. The damage message, in contrast, counts the title.
    EXPECT_EQ(prompt.shown()[0].text, "You have wrong index in the file \"Data [Test].KR7HPData\"" + crlf +
                                          " on row 3 ( HEATER*,2,Other,1,1,0,0,0,1,0,0,1,1,1,0 )" + crlf +
                                          " it is 2 and cant be greater then 1" + crlf + "Do you whant to end the program?");
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.shown()[0].title, "Error in conversion");
    EXPECT_TRUE(prompt.shown()[1].text.contains(" on row 4 ( HEATER*,-1,Low )" + crlf + " it is -1 and cant be less then 0"))
        << prompt.shown()[1].text.toStdString();
    EXPECT_FALSE(r.stopped);
    // Both lines are in the report, but the user was already asked about them, so no damage
    // message follows and only the two questions were shown.
    EXPECT_EQ(r.skipped.size(), 2u);

    // Yes ends the program at that line.
    prompt.clear();
    // A new library, so that nothing loaded above can hide what this reading does.
    PrimEnergyData other(&prompt, &english.texts());
    other.setEnding(&ending, {});
    prompt.answer(Answer::Yes);
    QByteArray bytes = toAnsi(lines.join(QStringLiteral("\r\n")));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(other.ReadData(buffer, QStringLiteral("x")), EndByThrow::Ended);
    // Only the question for index 2 was shown: the program ended there, before the line for -1 and
    // before any closing message.
    EXPECT_EQ(prompt.messages().size(), 1);

    // Quiet: nothing is asked, the line is skipped.
    prompt.clear();
    PrimEnergyData quiet(&prompt, &english.texts());
    quiet.setEnding(&ending, [] { return true; });
    // ReadData reads its device to the end and closes it, so the next library gets a new buffer
    // over the same bytes.
    QBuffer again(&bytes);
    again.open(QIODevice::ReadOnly);
    EXPECT_EQ(quiet.ReadData(again, QStringLiteral("x")).skipped.size(), 2u);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(quiet.Heaters().Unit(1).HeatersName(), "Last");
}

// A line that breaks the format ends the reading; it and the lines after it change nothing, and the
// user hears where the reading of the library stopped; the report keeps the cause.
TEST_F(LibraryFile, FormatBreaksEndTheReading)
{
    struct Case {
        // The line put into an otherwise good library, and the cause expected in the report. The
        // user does not see this cause, only the line where the reading stopped.
        const char* line;
        const char* told;
    };
    // Each case breaks at another check. The short heater line has no field 11, and an empty field
    // is not a number; 1e60 fits a double but not a float; 40000 and 99999 are beyond the 32767 of
    // a 16-bit index or flag.
    const Case cases[] = {
        {"SORT-,3,1", "the first index 3 is greater than the last index 1"},
        {"HEATER*,0,New,1,1,0,0,0,1,0,0,1,x,1,0", "field 12 is not a whole number"},
        {"HEATER*,0,Short,1", "field 11 is not a whole number"},
        {"COPS*,2,0,0,51,1", "position 51 lies outside 0 to 50"},
        {"COPS*,2,0,1,1,1e60", "a number is too large"},
        {"SORT-,0,40000", "a number is too large"},
        {"SORT-,0,1,DEFAULT=99999", "a number is too large"},
    };
    for (const Case& c : cases) {
        prompt.clear();
        PrimEnergyData fresh(&prompt, &english.texts());
        QByteArray bytes = toAnsi(QStringList{"t", "SORT-,0,1", "SORT*,1,kWh", "HEATER-,0,0",
                                              "HEATER*,0,Old,1,1,0,0,0,1,0,0,1,1,1,0", "COPS-,0,0",
                                              QString::fromLatin1(c.line), "SORT*,0,after"}
                                      .join(QStringLiteral("\r\n")));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const PrimEnergyReadReport r = fresh.ReadData(buffer, QStringLiteral("x"));
        EXPECT_TRUE(r.stopped) << c.line;
        EXPECT_EQ(prompt.messages(), QStringList{"The heat-plant library x is damaged.\n"
                                                 "The reading stopped at line 7; what follows it was not read."})
            << c.line;
        // ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(r.skipped.empty());
        EXPECT_EQ(r.skipped.back().problem, QString::fromLatin1(c.told)) << c.line;
        EXPECT_EQ(r.skipped.back().number, 7) << c.line;
        // A header that fails must leave the old block in place: its indexes and flags are read
        // before the block is reset.
        EXPECT_EQ(fresh.Sorts().NrOf, 2) << c.line;
        EXPECT_EQ(fresh.Sorts().Unit(1).Name, "kWh");
        EXPECT_EQ(fresh.Sorts().Unit(0).Name, "UNSET UnitBlockUnit NAME") << c.line;
        // In the case with x in field 12 the name New stands earlier in the line, yet Old remains,
        // because fields 11 to 14 are converted before the entry takes anything.
        EXPECT_EQ(fresh.Heaters().Unit(0).Name, "Old") << c.line;
        EXPECT_EQ(fresh.Heaters().Unit(0).DoWater, 1) << c.line;
    }
}

// Unknown keywords and an unknown word of a disabling line are skipped, and the reading goes on; the
// user hears of them once, at the end, in the program's language: the library file and the lines, with no
// English of the reader's own and no internal names.
TEST_F(LibraryFile, UnusableLinesAreToldOnceInTheProgramsLanguage)
{
    QStringList lines{"t"};
    for (int i = 0; i < 3; ++i)
        lines << QStringLiteral("nonsense %1,1").arg(i);
    lines << "COPS-,0,0" << "COPS*,9,0,1,4,Visa_ej" << "COPS*,9,0,5,5,Avaktivera";
    const PrimEnergyReadReport r = read(lines);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.skipped.size(), 4u);
    EXPECT_EQ(prompt.messages(), QStringList{"The heat-plant library Data [Test].KR7HPData is damaged.\n"
                                             "Lines that could not be used were skipped: line 2, 3, 4, 6."});
    EXPECT_EQ(prompt.shown().front().icon, Icon::Exclamation);
    EXPECT_EQ(lib.COPs().Unit(0).Disabled(5), 1);
    EXPECT_EQ(lib.COPs().Unit(0).Disabled(1), 0);

    // In Swedish, with the lines skipped and the line where the reading stopped in one message.
    testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    prompt.clear();
    PrimEnergyData svensk(&prompt, &swedish.texts());
    QByteArray bytes = toAnsi((lines + QStringList{"SORT-,3,1"}).join(QStringLiteral("\r\n")));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    svensk.ReadData(buffer, QStringLiteral("Data [Svenska].KR7HPData"));
    EXPECT_EQ(prompt.messages(), QStringList{"Värmeverksbiblioteket Data [Svenska].KR7HPData är skadat.\n"
                                             "Rader som inte gick att använda hoppades över: rad 2, 3, 4, 6.\n"
                                             "Läsningen slutade vid rad 8; det som följer efter den lästes inte."});
}

TEST_F(LibraryFile, TooManyFieldsEndTheReading)
{
    // The keyword and the index are two fields; 51 more make 53, one above the limit.
    QString line = QStringLiteral("SORT*,0");
    for (int i = 0; i < 51; ++i)
        line += QStringLiteral(",x");
    const PrimEnergyReadReport r = read({"t", "SORT-,0,0", line});
    EXPECT_EQ(message(), "The heat-plant library Data [Test].KR7HPData is damaged.\n"
                         "The reading stopped at line 3; what follows it was not read.");
    EXPECT_EQ(r.skipped.back().problem, "the line has more than 52 fields");
    // Takes away the last comma and its x, which leaves exactly 52 fields, the most a line may
    // have.
    line.chop(2);
    prompt.clear();
    // This text has no header line. A new reading does not empty the blocks, so place 0 is still
    // there to be named.
    read({"t", line});
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(lib.Sorts().Unit(0).Name, "x");
}

// On a system that writes a decimal comma, every point after a line's keyword is read as a comma: the
// values read the same, texts show the comma, and a header's index is the leading number before it.
TEST_F(LibraryFile, ADecimalCommaSystemReadsPointsAsCommas)
{
    // Lines are split at their commas before points are turned into commas, so 7.5 becomes 7,5
    // within one field and does not become two.
    const QStringList lines{"t", "FUEL-,0,3.5", "FUEL*,1,Olja 1.5,EO.1,1,1,7.5,10,1.2,0.3",
                            "COPS-,0,1", "COPS*,2,1,1,2,4.5,3.25"};
    QByteArray bytes = toAnsi(lines.join(QStringLiteral("\r\n")));
    struct Case {
        QLocale locale;
        int lastFuel;
        const char* name;
        const char* shortName;
    };
    // The header's last index 3.5 tells the two systems apart. As 3,5 its leading number is 3; as
    // 3.5 it is rounded to a whole number, a half going to the even one, which gives 4.
    const Case cases[] = {{QLocale(QLocale::Swedish, QLocale::Sweden), 3, "Olja 1,5", "EO,1"},
                          {QLocale::c(), 4, "Olja 1.5", "EO.1"}};
    for (const Case& c : cases) {
        PrimEnergyData read(&prompt, &english.texts());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(read.ReadData(buffer, QStringLiteral("x"), c.locale).clean());
        EXPECT_EQ(read.Fuels().IndexStop, c.lastFuel);
        const PrimEnergyDataUnitBlockUnit& fuel = read.Fuels().Unit(1);
        EXPECT_EQ(fuel.FuelsName(), c.name);
        EXPECT_EQ(fuel.FuelsShortName(), c.shortName);
        EXPECT_FLOAT_EQ(fuel.FuelsEnergiLog(), 7.5f);
        EXPECT_FLOAT_EQ(fuel.FuelsPrice(), 1.2f);
        EXPECT_FLOAT_EQ(fuel.FuelsCO2(), 0.3f);
        EXPECT_FLOAT_EQ(read.COPs().Unit(1).DataValue(1), 4.5f);
        EXPECT_FLOAT_EQ(read.COPs().Unit(1).DataValue(2), 3.25f);
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();
}

TEST_F(LibraryFile, WholeIntegerRangeOfEntriesCostsNothingUntilUsed)
{
    read({"t", "SORT-,-32768,32767", "SORT*,32767,last"});
    // 32767 - (-32768) + 1 = 65536, more than 16 bits can hold, so the count needs a wider type
    // than the indexes.
    EXPECT_EQ(lib.Sorts().NrOf, 65536);
    EXPECT_EQ(lib.Sorts().Unit(32767).Name, "last");
    EXPECT_EQ(lib.Sorts().Unit(-32768).Name, "UNSET UnitBlockUnit NAME");
}

TEST(PrimEnergyDataBlock, BeforeAHeaderLine)
{
    // A new block has the places 0 to 2 but entries only at 0 and 1. Place 2 therefore fails as an
    // object not set, while 3 and -1 fail as places that do not exist.
    PrimEnergyDataUnitBlock block;
    EXPECT_EQ(block.NrOf, 0);
    EXPECT_EQ(block.Unit(0).Name, "UNSET UnitBlockUnit NAME");
    EXPECT_EQ(block.Unit(1).Sort(1), "unset sort");
    EXPECT_FALSE(block.hasUnit(2));
    EXPECT_THROW(block.Unit(2), ObjectNotSetError);
    EXPECT_THROW(block.Unit(3), SubscriptError);
    EXPECT_THROW(block.Unit(-1), SubscriptError);
    // A reset gives every place in its range an entry, place 2 included.
    block.Reset(0, 2);
    EXPECT_EQ(block.Unit(2).Name, "UNSET UnitBlockUnit NAME");
}

TEST(PrimEnergyDataEntry, PositionsAndNamedViews)
{
    PrimEnergyDataUnitBlockUnit fuel;
    // Field 1, the index, is not among the positions: position 1 is field 2, so the name is
    // position 1 and the CO2 factor, field 9, is position 8.
    fuel.ReadDataRaw({"FUEL*", "2", "Light oil", "Oil", "2", "1", "7.5", "10", "1.2", "0.3"}, 15);
    EXPECT_EQ(fuel.FuelsName(), "Light oil");
    EXPECT_EQ(fuel.FuelsShortName(), "Oil");
    EXPECT_EQ(fuel.FuelsMenyNr(), 2);
    EXPECT_EQ(fuel.FuelsSortNr(), 1);
    EXPECT_FLOAT_EQ(fuel.FuelsEnergiLog(), 7.5f);
    EXPECT_FLOAT_EQ(fuel.FuelsEnergy(), 10.0f);
    EXPECT_FLOAT_EQ(fuel.FuelsPrice(), 1.2f);
    EXPECT_FLOAT_EQ(fuel.FuelsCO2(), 0.3f);
    EXPECT_EQ(fuel.FuelsId(), 0);
    // A heater's calculation kind and menu number are one value; a half rounds to even.
    PrimEnergyDataUnitBlockUnit heater;
    heater.ReadDataRaw({"HEATER*", "1", "Pump", "3", "2.5", "4.5"}, 14);
    EXPECT_EQ(heater.HeatersChoise(), 2);
    EXPECT_EQ(heater.HeatersMenyNr(), 2);
    EXPECT_FLOAT_EQ(heater.HeatersCOP(), 4.5f);
    // Positions hold text and are converted when a named view asks. Storing 99999 therefore
    // succeeds, and the overflow comes only when it is read as a 16-bit fuel number.
    heater.setSort(2, QStringLiteral("99999"));
    EXPECT_THROW(heater.HeatersFuelNr(), OverflowError);
    // Positions run from 0 to 50, so 51 and -1 are the nearest ones outside.
    EXPECT_THROW(heater.Sort(51), SubscriptError);
    EXPECT_THROW(heater.setData(-1, 1.0f), SubscriptError);
}

TEST(PrimEnergyDataLibrary, FuelList)
{
    PrimEnergyData lib;
    // Before any header has been read the list holds the single text NoData and is not empty.
    EXPECT_EQ(lib.Lista_Fuel(2), QStringList{"NoData"});
    lib.Fuels().Reset(0, 2);
    const char* menus[] = {"0", "1", "2"};
    // Field 4 is the menu number. The index field can stay empty because the entry is already
    // chosen by Unit(i).
    for (int i = 0; i <= 2; ++i)
        lib.Fuels().Unit(i).ReadDataRaw({"FUEL*", "", QStringLiteral("F%1").arg(i), "s", menus[i]}, 15);
    // The argument works as an upper limit here: 1 lists the fuels with menu numbers 0 and 1, and
    // 2 adds the third.
    EXPECT_EQ(lib.Lista_Fuel(1), (QStringList{"F0", "F1"}));
    EXPECT_EQ(lib.Lista_Fuel(2), (QStringList{"F0", "F1", "F2"}));
}

TEST(PrimEnergyDataLibrary, ReadParamByExactShortName)
{
    testing::ShippedLanguageTable english(QStringLiteral("English.cod"));
    testing::ScriptedPrompt prompt;
    PrimEnergyData lib(&prompt, &english.texts());
    PrimEnergyDataUnitBlockUnit table;
    table.Name = QStringLiteral("Pump");
    // The range is set by hand, since no table line is read here that would widen it.
    table.IndexStart = 1;
    table.IndexStop = 7;
    for (int i = 1; i <= 7; ++i) {
        table.setShortPreText(i, QStringLiteral("P%1").arg(i));
        table.setData(i, float(i) * 1.5f);
    }
    // No position holds -1, so a value left untouched can be told from one that was found.
    float value = -1.0f;
    EXPECT_TRUE(table.ReadParam(QStringLiteral("P3"), value));
    EXPECT_FLOAT_EQ(value, 4.5f);
    // A name that differs only in case is not found, and the value stays; the heater type's standard
    // values tell what they missed, with the names the table holds.
    value = -1.0f;
    EXPECT_FALSE(table.ReadParam(QStringLiteral("p3"), value));
    EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_EQ(table.shortNames(), (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7"}));
    lib.tellMissingStandardValues(QStringLiteral("Heater"), {QStringLiteral("p3")}, {&table});
    ASSERT_EQ(prompt.messages().size(), 1);
    // The names come in rows of five with a comma and blank after each, the last included, so
    // seven names make two rows. Only the end of the message is compared, with the wording taken
    // from the language table.
    EXPECT_TRUE(prompt.messages().first().endsWith(
        english.texts().Strings(9558).arg(QStringLiteral("Pump"), QStringLiteral("\nP1, P2, P3, P4, P5, \nP6, P7, "))))
        << prompt.messages().first().toStdString();
}

// The shipped libraries, as the build copies them beside the program.
QString shippedLibrary(const QString& language)
{
    // Built from the program's own folder and not the current one, so the test can be started from
    // anywhere.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("data/HeatPlants/Data [%1].KR7HPData").arg(language));
}

TEST(PrimEnergyDataShipped, BothLanguagesLoadWithTheSameNumbers)
{
    testing::ShippedLanguageTable english(QStringLiteral("English.cod"));
    testing::ScriptedPrompt prompt;
    PrimEnergyData sv(&prompt, &english.texts());
    PrimEnergyData en(&prompt, &english.texts());
    // The pairs hold pointers, so the loop fills the two libraries declared above and not copies
    // of them.
    for (auto [lib, language] : {std::pair{&sv, "Svenska"}, std::pair{&en, "English"}}) {
        QFile file(shippedLibrary(QString::fromLatin1(language)));
        // ASSERT, because everything after the loop reads entries that exist only once both files
        // are loaded.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        EXPECT_TRUE(lib->ReadData(file, file.fileName()).clean()) << language;
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();

    // District heating is the standard heater; electricity (fuel 3) and a ground-source heat pump.
    EXPECT_EQ(sv.Heaters().StandardNr, 3);
    EXPECT_EQ(sv.Heaters().Unit(3).HeatersName(), "Fjärrvärme");
    EXPECT_EQ(en.Heaters().Unit(3).HeatersName(), "District heating");
    EXPECT_EQ(sv.Heaters().Unit(14).HeatersName(), "Solceller");
    EXPECT_EQ(sv.Fuels().Unit(3).FuelsName(), "El");
    EXPECT_FLOAT_EQ(sv.Fuels().Unit(3).FuelsCO2(), 0.05f);
    EXPECT_FLOAT_EQ(sv.Fuels().Unit(2).FuelsEnergy(), 9960.0f);
    // A block may begin below zero; the index is used as it stands in the file.
    EXPECT_EQ(sv.Sorts().Unit(-1).Name, "-");
    // A fuel's sort number is an index into the block of sorts, so the two must agree within a
    // file.
    EXPECT_EQ(sv.Sorts().Unit(sv.Fuels().Unit(4).FuelsSortNr()).Name, "ton");
    // The heater's COP value serves as an index into the COP tables. It is kept as a float, hence
    // the cast.
    const PrimEnergyDataUnitBlockUnit& ground = sv.COPs().Unit(static_cast<int>(sv.Heaters().Unit(1).HeatersCOP()));
    float cop = 0;
    EXPECT_TRUE(ground.ReadParam(QStringLiteral("COPBrineLowHeatCircLow"), cop));
    EXPECT_FLOAT_EQ(cop, 4.6f);
    EXPECT_EQ(sv.COPs().Unit(7).Disabled(4), 1);
    EXPECT_EQ(sv.COPs().Unit(7).Disabled(3), 0);
    EXPECT_EQ(sv.COPs().Unit(5).PreText(1), "Lägsta utetemperatur för drift");

    // The two languages differ in their texts only.
    const auto blockOf = [](const PrimEnergyData& lib, int k) -> const PrimEnergyDataUnitBlock& {
        // The order matters below, where 1 and 2 stand for fuels and heaters; the loop's bound of
        // 6 is the length of this array.
        const PrimEnergyDataUnitBlock* blocks[] = {&lib.Sorts(), &lib.Fuels(), &lib.Heaters(),
                                                   &lib.Types(), &lib.COPs(), &lib.SysTemps()};
        return *blocks[k];
    };
    for (int k = 0; k < 6; ++k) {
        const PrimEnergyDataUnitBlock& a = blockOf(sv, k);
        const PrimEnergyDataUnitBlock& b = blockOf(en, k);
        // ASSERT, because the loop uses the first library's indexes on the second, where one
        // outside the range would throw.
        ASSERT_EQ(a.IndexStart, b.IndexStart);
        ASSERT_EQ(a.IndexStop, b.IndexStop);
        EXPECT_EQ(a.StandardNr, b.StandardNr);
        for (int i = a.IndexStart; i <= a.IndexStop; ++i) {
            const PrimEnergyDataUnitBlockUnit& x = a.Unit(i);
            const PrimEnergyDataUnitBlockUnit& y = b.Unit(i);
            // Short names are the keys ReadParam looks up exactly, so they must not be translated.
            EXPECT_EQ(x.shortNames(), y.shortNames()) << i;
            for (int p = 0; p <= 50; ++p) {
                // Compared without tolerance: the same number text must give the same float in
                // both libraries.
                EXPECT_EQ(x.DataValue(p), y.DataValue(p)) << i << "/" << p;
                EXPECT_EQ(x.Disabled(p), y.Disabled(p)) << i << "/" << p;
            }
            // Fuel and heater numbers (positions 3 and on; 1 and 2 are names) are the same.
            if (k == 1 || k == 2) {
                for (int p = 3; p <= 15; ++p)
                    EXPECT_EQ(x.Sort(p), y.Sort(p)) << i << "/" << p;
            }
            EXPECT_EQ(x.DoRad, y.DoRad);
            EXPECT_EQ(x.DoEl, y.DoEl);
        }
    }
}

}  // namespace
}  // namespace kr7
