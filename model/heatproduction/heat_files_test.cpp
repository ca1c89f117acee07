// The heat-supply section and the unit files: layouts, versions, the keyed text form, and damaged
// files that change nothing.
#include "model/heatproduction/heat_supply_files.h"

#include "core/files/binary_file.h"
#include "core/numbers/numbers_test_support.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>

namespace kr7 {
namespace {

// Runs `write` on a file held in memory and returns the bytes it left there, so layouts can be
// compared and patched without touching the disk.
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

// Returns the position at which `read` stopped. Comparing it with the size of the input shows that
// a reader took every byte and did not stop short. QBuffer needs an array it may modify, hence the
// copy.
template <typename Read>
qint64 readBytes(const QByteArray& bytes, Read&& read)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    read(file);
    return file.pos();
}

// Replaces whatever the file held. The file is closed when the function returns, so the bytes can
// be read back at once. A failed ASSERT leaves only this helper, not the test that called it, and
// it requires the void return type.
void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A unit whose fields are far from a new unit's.
void fillUnit(PrimärEnergiUnits& u, int seed)
{
    // The seed goes into the name and the ID only; all other values are the same for every seed.
    // Units from different seeds can therefore be told apart by those two fields alone.
    u.Name = QStringLiteral("Värmepump %1").arg(seed);
    u.ID = static_cast<std::int16_t>(seed);
    u.TypeNr = 2;
    u.BrineLow = -3.0f;
    u.COPBrineLowHeatCircLow = 3.4f;
    u.HeatCircTemp(2) = 45.0f;
    u.COPResAll(1, 3) = 2.25f;
    u.COPResAll(2, 3) = 2.75f;
    u.NrOfOptions = 2;
    u.OptionData(-3) = 1.5f;
    u.OptionData(2) = 9.0f;
    u.NrOfCOP = 4;
    u.COPData(4) = 4.5f;
    u.Sort = QStringLiteral("m³");
    u.Efficiency = 0.9f;
    u.Price().setValue(0.85f);
    u.Price().TaxeSystem = 1;
    u.Price().Taxa().SetData(3, 0, 2, 1234.0f);
    u.Heater_Nr = 4;
    u.Heater_TypeNr = 2;
    u.SolarDirection = 180;
    u.DispName = QStringLiteral("VP");
    u.Prior(2, 3) = 1;
    u.PowerType = 2;
    u.NrOfSetPointP = 3;
    u.TempP(1) = -20.0f;
    u.TempP(3) = 10.0f;
    u.POwer(3) = 6.0f;
    u.TempPR(8) = 2.0f;
    u.NrOfSetPointE = 2;
    u.setTempER(-5, 1.0f);
    u.NrOfSetPointPW = 7;
    u.NrOfSetPointEf = 1;
    u.Effir(6) = 0.5f;
    u.ReadMax = 2;
    u.ReadM(2) = QStringLiteral("Id 3");
    u.DPSt = QStringLiteral(",");
    u.PowerMax(3, 2, 1) = 8.0f;
    u.SpareInt[1] = true;
    u.UMinDt = 3.0f;
    u.Fuel().Name = QStringLiteral("El");
    u.Fuel().Co2 = 0.02f;
    u.StorageTankVolume(3) = 4.0f;
    u.setDayAcc(2, 1.0f);
    u.UseHorisont = 2;
    u.FuelCO2 = 0.1f;
    u.Solarcell_1 = 1;
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_s = 4.0f;
    u.EfficencyMode = 2;
}

// The unit table is dimensioned before the count is set and the units are filled. Unit i gets seed
// i, so a unit read back into the wrong place differs in name and ID.
Primärenergi modelWithUnits(int n)
{
    Primärenergi m;
    m.CheckAndSetDim_Units(n);
    m.UnitNr = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i)
        fillUnit(*m.Unit(i), i);
    m.MaxType = 9;
    m.Advanced = 1;
    return m;
}

// FileIt handles both directions and the text "Save" or "Read" selects one. `version` is this
// helper's own copy, so a change FileIt makes to it does not reach the caller.
QByteArray sectionBytes(Primärenergi& m, std::int32_t version, float act)
{
    return bytesOf([&](BinaryFile& f) { m.FileIt(f, QStringLiteral("Save"), act, version); });
}

TEST(HeatSection, ASectionBeginsAndEndsWithItsVersionAndReadsBack)
{
    Primärenergi m = modelWithUnits(2);
    const QByteArray bytes = sectionBytes(m, 201605, 201605.0f);
    // The first and the last four bytes are the section's markers, stored as little-endian 32-bit
    // integers.
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 201605);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + bytes.size() - 4), 201605);

    Primärenergi back;
    // The target starts with more units than the section holds, so the read also has to shrink it:
    // four before, two after, and no unit left at 3.
    back.CheckAndSetDim_Units(4);
    back.UnitNr = 4;
    std::int32_t version = 201605;
    HeatSectionReport report;
    // The version is passed by reference because a read can change it, as the oldest form further
    // down does.
    EXPECT_EQ(readBytes(bytes, [&](BinaryFile& f) { report = back.FileIt(f, QStringLiteral("Read"), 201605.0f, version); }),
              bytes.size());
    EXPECT_FALSE(report.oldLeadingMarker || report.oldClosingMarker);
    EXPECT_EQ(back.MaxType, 9);
    EXPECT_EQ(back.UnitNr, 2);
    EXPECT_EQ(back.NrOfUnits, 2);
    EXPECT_EQ(back.Advanced, 1);
    EXPECT_FALSE(back.Unit(3));
    for (int i = 1; i <= 2; ++i)
        EXPECT_TRUE(back.Unit(i)->sameRecord(*m.Unit(i))) << i;
    // These two cells differ in the first index alone, so their different values show that the
    // order of the indexes survived the file.
    EXPECT_EQ(back.Unit(2)->COPResAll(1, 3), 2.25f);
    EXPECT_EQ(back.Unit(2)->COPResAll(2, 3), 2.75f);
    EXPECT_EQ(back.Unit(2)->Price().Taxa().Data(3, 0, 2), 1234.0f);

    // No unit: two Longs and three Integers.
    Primärenergi empty;
    empty.UnitNr = 0;
    EXPECT_EQ(sectionBytes(empty, 201605, 201605.0f).size(), 14);
}

TEST(HeatSection, OlderVersionsHaveFewerMarkersAndFields)
{
    Primärenergi m = modelWithUnits(1);
    const UnitRecordDefaults defaults;  // a model without a library: fuel 0, CO2 0
    const struct {
        std::int32_t version;
        bool leading;
        bool closing;
        float fuelCO2;
        std::int16_t horizon;
        std::int16_t sourceLimit;
    } cases[] = {
        {201605, true, true, 0.1f, 2, 1},
        {201206, true, true, 0.1f, 2, 1},
        {201203, true, true, defaults.FuelCO2, 2, 0},  // the stored factor gives way to the library's
        {201100, true, false, defaults.FuelCO2, 2, 0},
        {201010, false, false, defaults.FuelCO2, 2, 0},
        {200700, false, false, defaults.FuelCO2, 0, 0},
    };
    // The cases show when each field begins to count: among these versions the horizon is kept
    // from 201010 on, the solar-cell flag from 201203, and the stored CO2 factor and the source
    // limit from 201206.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Written as a file of that version holds the section; a 201010 file's leading marker is read by
        // the project body before the section.
        QByteArray bytes = sectionBytes(m, c.version, static_cast<float>(c.version));
        if (c.version == 201010)
            bytes.remove(0, 4);
        // A new model for every version, so that a field the version does not store shows its
        // default and not a value left by the case before.
        Primärenergi back;
        std::int32_t version = c.version;
        // Reading up to exactly the last byte shows that the reader skipped the fields and markers
        // this version does not have. One field too many or too few would shift everything after
        // it.
        EXPECT_EQ(readBytes(bytes, [&](BinaryFile& f) { back.FileIt(f, QStringLiteral("Read"), 201605.0f, version); }),
                  bytes.size());
        ASSERT_EQ(back.UnitNr, 1);
        const PrimärEnergiUnits& u = *back.Unit(1);
        EXPECT_EQ(u.Name, m.Unit(1)->Name);
        EXPECT_EQ(u.FuelCO2, c.fuelCO2);
        EXPECT_EQ(u.UseHorisont, c.horizon);
        EXPECT_EQ(u.LimetedSourcePower, c.sourceLimit);
        // The mode follows the source limit: fillUnit's 2 where the limit is stored, otherwise 0.
        EXPECT_EQ(u.EfficencyMode, c.sourceLimit ? 2 : 0);
        // The limit is 201201, so the 201203 case keeps this flag although its CO2 factor is
        // replaced.
        EXPECT_EQ(u.Solarcell_1, c.version >= 201201 ? 1 : 0);
    }

    // The oldest form: the version itself is MaxType, and the units are read as of 201009.
    QByteArray oldest = sectionBytes(m, 201009, 201009.0f);
    oldest.remove(0, 2);  // MaxType
    Primärenergi back;
    // With the first two bytes gone, the 7 passed in is the only source for MaxType. The read then
    // sets the caller's variable to 201009, the version by which the units were read.
    std::int32_t version = 7;
    EXPECT_EQ(readBytes(oldest, [&](BinaryFile& f) { back.FileIt(f, QStringLiteral("Read"), 7.0f, version); }),
              oldest.size());
    EXPECT_EQ(back.MaxType, 7);
    EXPECT_EQ(version, 201009);
    EXPECT_EQ(back.Unit(1)->UseHorisont, 2);
    // 201009 is older than 201201, so the flag stays 0, while the horizon above is already part of
    // that version.
    EXPECT_EQ(back.Unit(1)->Solarcell_1, 0);
}

TEST(HeatSection, MarkersOlderThanTheFileAreReportedAndTheReadGoesOn)
{
    Primärenergi m = modelWithUnits(1);
    QByteArray bytes = sectionBytes(m, 201605, 201605.0f);
    // Both markers now say 201500 while the read is told 201605. Nothing else is altered, so the
    // unit between them must still come back.
    qToLittleEndian<qint32>(201500, bytes.data());
    qToLittleEndian<qint32>(201500, bytes.data() + bytes.size() - 4);
    Primärenergi back;
    std::int32_t version = 201605;
    HeatSectionReport report;
    readBytes(bytes, [&](BinaryFile& f) { report = back.FileIt(f, QStringLiteral("Read"), 201605.0f, version); });
    EXPECT_TRUE(report.oldLeadingMarker);
    EXPECT_TRUE(report.oldClosingMarker);
    EXPECT_EQ(back.Unit(1)->Name, m.Unit(1)->Name);
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english(QStringLiteral("English.cod"));
    // The read itself asks nobody anything; it only fills the report. The messages come from this
    // separate call, the one for the leading marker first.
    heat::ReportHeatSection(report, prompt, english.texts());
    EXPECT_EQ(prompt.messages(), QStringList({"Error in Primheat Type= 1 (To old descriptionfile for heatplants!)",
                                              "Error in Primheat Type= 1"}));
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::Ok);
}

TEST(HeatSection, CountsBelowTheirTablesMoveNoValuesAndCountsBeyondThemStopTheRead)
{
    PrimärEnergiUnits u;
    const qint64 plain = bytesOf([&](BinaryFile& f) { u.FileIt(f, QStringLiteral("Save"), 201605, 201605); }).size();
    // OptionData is used from index -3, so a count of -4 lies below its values and none of them is
    // written.
    u.NrOfOptions = -4;
    const qint64 none = bytesOf([&](BinaryFile& f) { u.FileIt(f, QStringLiteral("Save"), 201605, 201605); }).size();
    // Four values of 4 bytes each: a new unit stores 16 bytes of options that the unit with count
    // -4 leaves out.
    EXPECT_EQ(plain - none, 4 * 4);

    Primärenergi m = modelWithUnits(1);
    QByteArray bytes = sectionBytes(m, 201605, 201605.0f);
    QByteArray tooMany = bytes;
    // The unit count sits at byte 6, after the 4-byte marker and the 2-byte MaxType. 26 is one
    // more than the 25 units the class tables are dimensioned for.
    qToLittleEndian<qint16>(26, tooMany.data() + 6);
    Primärenergi back;
    std::int32_t version = 201605;
    // FileIt lets the exception through. The file functions tested further down instead answer a
    // damaged file with false and a message.
    EXPECT_THROW(readBytes(tooMany, [&](BinaryFile& f) { back.FileIt(f, QStringLiteral("Read"), 201605.0f, version); }),
                 SubscriptError);
}

TEST(HeatPlantUnit, TheOlderRecordReadsBackAndNamesTheStoredUnit)
{
    PrimärEnergiUnits u;
    fillUnit(u, 5);
    const QByteArray older = bytesOf([&](BinaryFile& f) { u.Save(f); });
    const QByteArray record = bytesOf([&](BinaryFile& f) { u.FileIt(f, QStringLiteral("Save"), 201605, 201605); });
    // Three Integers 1, 2, 3 more, the fuel's short record (no CO2 fields) and no solar-cell flags.
    EXPECT_EQ(older.size() - record.size(), 6 - (4 + 2 + 2) - 4);
    PrimärEnergiUnits back;
    EXPECT_EQ(readBytes(older, [&](BinaryFile& f) { back.LoadSaved(f); }), older.size());
    // The older record does not carry these two values. They are copied over by hand so that
    // sameRecord compares everything the record does carry.
    back.Solarcell_1 = u.Solarcell_1;
    back.Fuel().Co2 = u.Fuel().Co2;
    EXPECT_TRUE(back.sameRecord(u));

    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;
    const QString path = dir.filePath(QStringLiteral("pump.kr7heatp"));
    ASSERT_TRUE(heat::SaveHeatPlantFile(u, path, prompt, texts));
    // The file is the older record and nothing else: no version and no text head in front of it.
    EXPECT_EQ(fileBytes(path), older);
    // The name is found from the path alone, without loading the file into a unit here.
    EXPECT_EQ(heat::HeatPlantFileName(path), u.Name);
    PrimärEnergiUnits loaded;
    ASSERT_TRUE(heat::LoadHeatPlantFile(loaded, path, prompt, texts));
    EXPECT_EQ(loaded.Name, u.Name);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // A file that cannot be written: "No file was saved!" and nothing else.
    EXPECT_FALSE(heat::SaveHeatPlantFile(u, dir.filePath(QStringLiteral("no/such/folder/x.kr7heatp")), prompt, texts));
    // The prompt was still empty two checks earlier, so this list holds the message of the failed
    // save alone.
    EXPECT_EQ(prompt.messages(), QStringList(texts.Strings(9010)));
}

TEST(HeatPlantUnit, TheKeyedTextForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.kr7heatp"));
    PrimärEnergiUnits u;
    EXPECT_EQ(u.SaveLong(path), 1);
    // The form is written with CR LF line ends, while the cases below use a bare LF; the reader
    // accepts both.
    EXPECT_TRUE(fileBytes(path).startsWith("KR7 HEATPLANT FILE\r\nId=0\r\nName=\r\nNr=0\r\n"));

    // A key may be followed by an equals sign, a colon or a space. In "Id 1,5" the comma is the
    // decimal sign and 1.5 is rounded to 2; in "Id 1.234,5" the point comes first, so 1.234 is
    // read and gives 1. A missing Id reads as 0 and a missing Name as the text "0".
    const struct {
        const char* text;
        std::int16_t id;
        const char* name;
    } cases[] = {
        {"KR7 HEATPLANT FILE\nId=12\nName=Panna A\n", 12, "Panna A"},
        {"KR7 HEATPLANT FILE\nName:Panna B\nId 1,5\n", 2, "Panna B"},       // found from the top again
        {"KR7 HEATPLANT FILE\nId 1.234,5\nName Panna C", 1, "Panna C"},    // the comma ends the number
        {"KR7 HEATPLANT FILE\nIdentitet=4\nName=D\n", 0, "D"},             // "Id" matches the longer key
        {"KR7 HEATPLANT FILE\n", 0, "0"},
        {"KR7 HEATPLANT FILE\nName=Panna\nId=4\n", 4, "Panna"},          // "Name" found after wrapping
        {"KR7 HEATPLANT FILE\nIdle=7\nId=4\nName=E\n", 0, "E"},          // "Idle=7" matches: "le=7" reads 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        putFile(path, c.text);
        PrimärEnergiUnits unit;
        // LoadName both returns the name and stores the name and the ID in the unit, so the two
        // have to agree.
        EXPECT_EQ(unit.LoadName(path), QString::fromUtf8(c.name));
        EXPECT_EQ(unit.ID, c.id);
        EXPECT_EQ(unit.Name, QString::fromUtf8(c.name));
        // The lines read stay in the unit, counted from 1; the first is the heading that
        // identifies the form.
        EXPECT_EQ(unit.ReadM(1), QStringLiteral("KR7 HEATPLANT FILE"));
    }

    putFile(path, "KR7 HEATPLANT FILE\nNrOfUnits 6\nSystemNr 3\n");
    PrimärEnergiUnits unit;
    // 0 means that no whole record was read, but the identity number may have been taken from the
    // text all the same. LoadLong looks for the key "Nr", where LoadName looks for "Id".
    EXPECT_EQ(unit.LoadLong(path), 0);
    EXPECT_EQ(unit.ID, 0);  // "Nr" matches "NrOfUnits 6" from its third character on: "Units 6"
    putFile(path, "KR7 HEATPLANT FILE\nNr=6\n");
    unit.LoadLong(path);
    // The checks below rely on this 6 as the value that has to survive files that are not read.
    EXPECT_EQ(unit.ID, 6);

    // Not the text form, or no file at all: nothing changes.
    putFile(path, "Something else\nId=3\nName=X\n");
    unit.Name = QStringLiteral("Kvar");
    EXPECT_TRUE(unit.LoadName(path).isEmpty());
    EXPECT_TRUE(unit.LoadName(dir.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_EQ(unit.Name, QStringLiteral("Kvar"));
    EXPECT_EQ(unit.ID, 6);
    // A file without the heading lists under an empty name, unlike a file with the heading but no
    // name, which gives "0".
    EXPECT_TRUE(heat::HeatPlantFileName(path).isEmpty());
}

TEST(HeatPlantUnit, AStoredUnitListsUnderItsNameAndReadsBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.kr7heatp"));
    PrimärEnergiUnits u;
    u.ID = 7;
    u.Name = QStringLiteral("Värmepump 1");
    u.SEffi = 2.5f;
    u.PowerType = 3;
    u.NrOfSetPointP = 2;
    u.TempP(2) = -5.0f;
    u.SolarInClin = 30;
    // An ASSERT, since everything after it needs the file.
    ASSERT_EQ(u.SaveLong(path), 1);
    EXPECT_EQ(heat::HeatPlantFileName(path), QStringLiteral("Värmepump 1"));

    PrimärEnergiUnits back;
    // This time the text is followed by a whole record, so LoadLong returns 1 and takes over all
    // fields, not just those that the text names.
    EXPECT_EQ(back.LoadLong(path), 1);
    EXPECT_EQ(back.ID, 7);
    EXPECT_EQ(back.Name, QStringLiteral("Värmepump 1"));
    EXPECT_EQ(back.SEffi, 2.5f);
    EXPECT_EQ(back.PowerType, 3);
    EXPECT_EQ(back.NrOfSetPointP, 2);
    EXPECT_EQ(back.TempP(2), -5.0f);
    // Covers the fields not checked one by one above, such as SolarInClin.
    EXPECT_TRUE(back.sameRecord(u));

    // A damaged record reads nothing but the identity number.
    QByteArray bytes = fileBytes(path);
    // The cut is at the end, so the text head with its number stays whole and the record behind it
    // is too short.
    bytes.chop(10);
    putFile(path, bytes);
    PrimärEnergiUnits kept;
    kept.Name = QStringLiteral("Kvar");
    EXPECT_EQ(kept.LoadLong(path), 0);
    EXPECT_EQ(kept.Name, QStringLiteral("Kvar"));
    // The number comes from the text head, which is read before the record fails. A caller that
    // gets 0 can therefore not assume that the unit is untouched.
    EXPECT_EQ(kept.ID, 7);

    // A folder that cannot take the file: 0, and nothing written.
    EXPECT_EQ(u.SaveLong(dir.filePath(QStringLiteral("no/such/folder/x.kr7heatp"))), 0);
}

TEST(HeatPlantUnit, TheShippedUnitsListUnderTheirNamesAndReadBack)
{
    // A district heating, a ground-source heat pump and a pellet boiler, in either language.
    const QDir plants(testing::sourcePath(QStringLiteral("data/HeatPlants")));
    const QStringList files = plants.entryList({QStringLiteral("*.kr7heatp")}, QDir::Files);
    // The count is fixed on purpose of the loop below: with no file found it would run zero times
    // and pass. Adding or removing a shipped unit means changing the 6.
    EXPECT_EQ(files.size(), 6);
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QString path = plants.filePath(f);
        const QString name = heat::HeatPlantFileName(path);
        EXPECT_FALSE(name.isEmpty());
        // "0" is what a file without a name gives, so a text that is merely not empty would prove
        // too little.
        EXPECT_NE(name, QStringLiteral("0"));
        PrimärEnergiUnits unit;
        EXPECT_EQ(unit.LoadLong(path), 1);
        EXPECT_EQ(unit.Name, name);
        EXPECT_NE(unit.Heater_TypeNr, 0);
        // Written back, the unit gives the shipped file byte for byte.
        QTemporaryDir dir;
        // The copy goes to a temporary folder of its own, so the shipped files are never written
        // to.
        const QString copy = dir.filePath(f);
        EXPECT_EQ(unit.SaveLong(copy), 1);
        // Equal bytes also cover whatever sameRecord or the single checks would not notice, such
        // as the order and width of the fields and the text head.
        EXPECT_EQ(fileBytes(copy), fileBytes(path));
    }
}

TEST(HeatFiles, AUnitAndAUnitSetSurviveTheirFiles)
{
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;

    PrimärEnergiUnits u;
    fillUnit(u, 3);
    const QString unitPath = dir.filePath(QStringLiteral("a.huu"));
    ASSERT_TRUE(heat::SaveUnitFile(u, unitPath, prompt, texts));
    const QByteArray unitFile = fileBytes(unitPath);
    // A unit file begins with its version, followed by the unit's record.
    EXPECT_EQ(qFromLittleEndian<qint32>(unitFile.constData()), 201605);
    PrimärEnergiUnits unit;
    // Taken before the load, so that the comparison below notices a price object that was replaced
    // instead of filled. Anything holding the old pointer would otherwise keep showing the old
    // price.
    const auto price = unit.PricePtr();
    ASSERT_TRUE(heat::LoadUnitFile(unit, unitPath, {}, prompt, texts));
    EXPECT_TRUE(unit.sameRecord(u));
    EXPECT_EQ(unit.PricePtr(), price);  // read into the unit's own objects

    Primärenergi m = modelWithUnits(3);
    const QString setPath = dir.filePath(QStringLiteral("a.hsu"));
    ASSERT_TRUE(heat::SaveUnitSetFile(m, setPath, prompt, texts));
    const QByteArray setFile = fileBytes(setPath);
    // A set file has the version twice at its start: at byte 0 the file's own, at byte 4 the
    // section's leading marker. The section's closing marker is the end of the file.
    EXPECT_EQ(qFromLittleEndian<qint32>(setFile.constData()), 201605);
    EXPECT_EQ(qFromLittleEndian<qint32>(setFile.constData() + 4), 201605);
    EXPECT_EQ(qFromLittleEndian<qint32>(setFile.constData() + setFile.size() - 4), 201605);
    Primärenergi back;
    ASSERT_TRUE(heat::LoadUnitSetFile(back, setPath, prompt, texts));
    EXPECT_EQ(back.UnitNr, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(back.Unit(i)->sameRecord(*m.Unit(i)));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(HeatFiles, ADamagedFileGivesOneMessageAndKeepsThePreviousState)
{
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;
    Primärenergi m = modelWithUnits(2);
    const QString good = dir.filePath(QStringLiteral("good.hsu"));
    ASSERT_TRUE(heat::SaveUnitSetFile(m, good, prompt, texts));
    const QByteArray bytes = fileBytes(good);
    QByteArray badCount = bytes;
    // The count is at byte 10: 4 for the file's version, 4 for the section's marker and 2 for
    // MaxType.
    qToLittleEndian<qint16>(-3, badCount.data() + 4 + 4 + 2);
    QByteArray longer = bytes;
    longer.append("rest");

    // The second case leaves half of the closing marker, so all units are complete and only the
    // very end is missing. The fourth is a good section with bytes too many, which is refused as
    // well.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut in the middle", bytes.left(bytes.size() / 2)},
        {"cut before the closing marker", bytes.left(bytes.size() - 2)},
        {"a negative unit count", badCount},
        {"bytes after the section", longer},
        {"not a heat-supply file", QByteArray("KR7 HEATPLANT FILE\r\n")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("bad.hsu"));
        putFile(path, c.bytes);
        Primärenergi target = modelWithUnits(1);
        target.Unit(1)->Name = QStringLiteral("Kvar");
        // Holding the unit lets the test check two things after the failure: the model still has
        // this very object, and its content is unchanged. A load that read straight into the
        // target would fail one of them.
        const auto unit = target.Unit(1);
        testing::ScriptedPrompt p;
        EXPECT_FALSE(heat::LoadUnitSetFile(target, path, p, texts));
        // The whole list is compared, so a second message for the same file would fail the test.
        EXPECT_EQ(p.messages(), QStringList(texts.Strings(9009).arg(path)));
        EXPECT_EQ(target.UnitNr, 1);
        EXPECT_EQ(target.Unit(1), unit);
        EXPECT_EQ(unit->Name, QStringLiteral("Kvar"));

        PrimärEnergiUnits u;
        u.Name = QStringLiteral("Kvar");
        const QString unitPath = dir.filePath(QStringLiteral("bad.huu"));
        // Without its first four bytes a set file begins with the section's marker, which also
        // reads as a unit file's version 201605. What follows is a section and not a unit record.
        putFile(unitPath, c.bytes.mid(4));
        testing::ScriptedPrompt q;
        EXPECT_FALSE(heat::LoadUnitFile(u, unitPath, {}, q, texts));
        EXPECT_EQ(q.messages().size(), 1);
        EXPECT_EQ(u.Name, QStringLiteral("Kvar"));
    }
    PrimärEnergiUnits u;
    // A file that does not exist is reported like a damaged one, with a single message.
    EXPECT_FALSE(heat::LoadHeatPlantFile(u, dir.filePath(QStringLiteral("missing.kr7heatp")), prompt, texts));
    EXPECT_EQ(prompt.messages().size(), 1);
}

// A unit, a unit set or a heat plant whose file holds a value that is no finite number (an efficiency, a
// COP curve's point, a price) is refused with the file and the byte named, and what was there before stays.
// Before, such a unit was taken into the heat production and only a run refused it; a value no run ranges
// (a COP point) was taken as it stood.
TEST(HeatFiles, AFileWithAValueThatIsNoFiniteNumberIsRefusedWithItsByte)
{
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;
    // The text is replaced by one with both placeholders, so that the path and the byte position
    // appear in the message and can be compared.
    texts.overrides[4837] = QStringLiteral("[4837] %1 | %2");
    // The four bytes of a Single as the files store it, for finding a value in a file and for
    // replacing it.
    auto single = [](float v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    PrimärEnergiUnits saved;
    fillUnit(saved, 2);
    // fillUnit uses neither 4.625 nor 0.8125 for any field, and both are exact in binary, so their
    // bytes can be searched for in the files.
    saved.COPData(4) = 4.625f;
    saved.Efficiency = 0.8125f;
    const QString unitPath = dir.filePath(QStringLiteral("a.huu"));
    ASSERT_TRUE(heat::SaveUnitFile(saved, unitPath, prompt, texts));
    Primärenergi m = modelWithUnits(1);
    *m.Unit(1) = saved;
    const QString setPath = dir.filePath(QStringLiteral("a.hsu"));
    ASSERT_TRUE(heat::SaveUnitSetFile(m, setPath, prompt, texts));
    const QString plantPath = dir.filePath(QStringLiteral("a.kr7heatp"));
    ASSERT_TRUE(heat::SaveHeatPlantFile(saved, plantPath, prompt, texts));
    // Three files, two values and two kinds of non-number make twelve loads, each with a single
    // value spoilt.
    for (const QString& path : {unitPath, setPath, plantPath})
        for (const float value : {4.625f, 0.8125f})
            for (const float none : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
                SCOPED_TRACE(path.toStdString() + " " + std::to_string(value) + " " + std::to_string(none));
                QByteArray bytes = fileBytes(path);
                const qsizetype at = bytes.indexOf(single(value));
                // indexOf gives -1 when the value is not found; going on from there would patch
                // the wrong place.
                ASSERT_GT(at, 0);
                // Four bytes replace four, so the size and the layout stay as they were and only
                // the value can be the reason for a refusal.
                bytes.replace(at, 4, single(none));
                const QString bad = dir.filePath(QStringLiteral("bad") + QFileInfo(path).suffix());
                putFile(bad, bytes);
                // The prompt is shared by all passes; without this the list would still hold the
                // messages of earlier ones.
                prompt.clear();
                PrimärEnergiUnits u;
                u.Name = QStringLiteral("Kvar");
                Primärenergi target = modelWithUnits(1);
                const auto unit = target.Unit(1);
                bool read = true;
                if (path == unitPath)
                    read = heat::LoadUnitFile(u, bad, {}, prompt, texts);
                else if (path == setPath)
                    read = heat::LoadUnitSetFile(target, bad, prompt, texts);
                else
                    read = heat::LoadHeatPlantFile(u, bad, prompt, texts);
                EXPECT_FALSE(read);
                // The position named is counted from the start of the file, not of the record, so
                // it equals `at` in all three formats.
                EXPECT_EQ(prompt.messages(), QStringList(QStringLiteral("[4837] %1 | %2").arg(bad).arg(at)));
                EXPECT_EQ(u.Name, QStringLiteral("Kvar"));
                EXPECT_EQ(target.UnitNr, 1);
                EXPECT_EQ(target.Unit(1), unit);
            }
    // The files as saved read.
    PrimärEnergiUnits u;
    // The untouched files still load, which ties the refusals above to the replaced values and not
    // to the way the files were made.
    EXPECT_TRUE(heat::LoadUnitFile(u, unitPath, {}, prompt, texts));
    EXPECT_TRUE(heat::LoadHeatPlantFile(u, plantPath, prompt, texts));
}

TEST(HeatFiles, AFileOfALaterVersionIsRefusedWithItsVersion)
{
    QTemporaryDir dir;
    testing::ScriptedPrompt prompt;
    testing::NumberedTexts texts;
    PrimärEnergiUnits saved;
    fillUnit(saved, 2);
    const QString unitPath = dir.filePath(QStringLiteral("later.huu"));
    ASSERT_TRUE(heat::SaveUnitFile(saved, unitPath, prompt, texts));
    Primärenergi m = modelWithUnits(2);
    const QString setPath = dir.filePath(QStringLiteral("later.hsu"));
    ASSERT_TRUE(heat::SaveUnitSetFile(m, setPath, prompt, texts));
    for (const QString& path : {unitPath, setPath}) {
        QByteArray bytes = fileBytes(path);
        // Only the leading version is raised, by one. The rest remains a valid 201605 file, and in
        // the set the section's own marker still says so, which leaves the file's version as the
        // only reason to refuse it.
        qToLittleEndian<qint32>(201606, bytes.data());
        putFile(path, bytes);
    }

    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Kvar");
    EXPECT_FALSE(heat::LoadUnitFile(u, unitPath, {}, prompt, texts));
    EXPECT_EQ(u.Name, QStringLiteral("Kvar"));
    Primärenergi target = modelWithUnits(1);
    const auto unit = target.Unit(1);
    EXPECT_FALSE(heat::LoadUnitSetFile(target, setPath, prompt, texts));
    EXPECT_EQ(target.UnitNr, 1);
    EXPECT_EQ(target.Unit(1), unit);
    // Text 9012 names the path and the version found, where a damaged file gets 9009 with the path
    // alone. A user can thus tell a newer file from a broken one.
    EXPECT_EQ(prompt.messages(), (QStringList{texts.Strings(9012).arg(unitPath).arg(201606),
                                              texts.Strings(9012).arg(setPath).arg(201606)}));
}

}  // namespace
}  // namespace kr7
