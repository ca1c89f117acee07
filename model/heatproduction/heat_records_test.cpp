// The records of the heat supply: tariff, price, fuel and production unit, their defaults, copies and
// binary records, and the unit list of the model.
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/numbers/numbers_test_support.h"
#include "model/heatproduction/prim_energy_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QBuffer>
#include <QtEndian>

#include "core/ui/test_texts.h"

#include "core/testing/shipped_language.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Checks the heat supply records by writing them into memory, reading them back and comparing
// values, byte counts and object identity. One helper runs a writing callback over a buffer and
// returns the bytes. Its counterpart runs a reading callback over such bytes and returns the
// position reached, so a test sees how much of a record was consumed. The tests share no state:
// each builds its own tariff, price, fuel, unit or model. Most set fields away from their defaults
// first, so that a value that was not stored or copied shows up as a difference.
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

// Reads bytes with read; gives the number of bytes read.
template <typename Read>
qint64 readBytes(const QByteArray& bytes, Read&& read)
{
    // QBuffer needs a byte array it may change, so the constant input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    read(file);
    // The position tells a complete read from one that leaves bytes behind; the tests compare it
    // with the expected record length.
    return file.pos();
}

// The offset counts bytes, not values: the third Single of a record is at 8. Four bytes must
// remain from there on.
float singleAt(const QByteArray& b, int at) { return qFromLittleEndian<float>(b.constData() + at); }

TEST(Tariff, ANewTariffIsTheStandardTariffAndItsRecordHoldsFeesByClass)
{
    Taxesystem_Class t;
    EXPECT_EQ(t.Namn, QStringLiteral("Standard taxa"));
    EXPECT_EQ(t.EffektberäkningsTyp, 0);
    // Table 4 holds the power at which each class begins. Class i runs from level i to level i +
    // 1, so 3001 closes class 4.
    const float levels[6] = {0, 31, 111, 251, 421, 3001};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(t.Data(4, 0, i), levels[i]);
    // The first index picks the table. In table 1 the second index is the season, 1 to 3, and the
    // third is the class.
    EXPECT_EQ(t.Data(1, 1, 3), 0.734f);
    EXPECT_EQ(t.Data(1, 3, 0), 0.141f);
    EXPECT_EQ(t.Data(2, 0, 2), 810.0f);
    EXPECT_EQ(t.Data(3, 0, 4), 64704.0f);
    EXPECT_EQ(t.Data(5, 1, 1), 0.0f);
    // Seasons count from 1, so season 0 of the energy fees lies outside the table and raises the
    // error.
    EXPECT_THROW(t.Data(1, 0, 0), SubscriptError);

    t.EffektberäkningsTyp = 1;
    const QByteArray record = bytesOf([&](BinaryFile& f) { t.StoreBin(f); });
    // The record has 126 bytes: five classes of five Singles (100), six power levels (24) and the
    // two-byte calculation mode.
    ASSERT_EQ(record.size(), Taxesystem_Class::RecordBytes);
    // Class 0: winter, spring and autumn, summer, power fee, fixed fee; then class 1.
    const float class0[5] = {0.734f, 0.394f, 0.141f, 1100, 9060};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(singleAt(record, 4 * i), class0[i]);
    // Class 1 starts at byte 20, and its power fee follows three energy fees of four bytes each,
    // which gives byte 32.
    EXPECT_EQ(singleAt(record, 20 + 12), 960.0f);
    EXPECT_EQ(singleAt(record, 100 + 4 * 5), 3001.0f);
    EXPECT_EQ(qFromLittleEndian<qint16>(record.constData() + 124), 1);

    Taxesystem_Class back;
    // The name is set before the read, so a read that touched it would be noticed. It also differs
    // from the name in t, which shows that sameData leaves names out of the comparison.
    back.Namn = QStringLiteral("Egen");
    EXPECT_EQ(readBytes(record, [&](BinaryFile& f) { back.LoadBin(f); }), 126);
    EXPECT_TRUE(back.sameData(t));
    EXPECT_EQ(back.Namn, QStringLiteral("Egen"));  // the record carries no name

    Taxesystem_Class copy;
    copy.Namn = QStringLiteral("Kopia");
    // Changing a fee after the record was written gives the copy a table value that no new tariff
    // has.
    t.SetData(2, 0, 1, 5.5f);
    copy.CopyOf(t);
    EXPECT_TRUE(copy.sameData(t));
    EXPECT_EQ(copy.Namn, QStringLiteral("Kopia"));
}

TEST(Tariff, TheBillGoesToASpreadsheetAsOneItemPerLine)
{
    Taxesystem_Class t;
    // The results are set by hand, as the text function prints stored results. They agree with one
    // another: 120 kW at 810 kr is 97200, and 24984 + 97200 + 1648.5 = 123832.5.
    t.MaxEffekt_Resultat = 120;
    t.EffektKlass_Resultat = 2;
    t.FastAvgift_Resultat = 24984;
    t.Effektavgift_Resultat = 97200;
    t.Energiavgift_Resultat = 1648.5f;
    t.Totalkostnad_Resultat = 123832.5f;
    t.EnergiPerMånad(3) = 4200;
    // A text number that is missing from this map comes out in angle brackets, as <8077> and
    // <3821> do below.
    const kr7::testing::MapTexts texts{{8073, QStringLiteral("Max effekt")},  {8074, QStringLiteral("Effektklass")},
                                       {8076, QStringLiteral("Effektavgift")}, {6960, QStringLiteral("till")},
                                       {6961, QStringLiteral("Energiavgift för ")}, {3823, QStringLiteral("Mars")}};
    const QStringList lines = t.CopyDataText(texts, QLocale(QLocale::Swedish)).split(QStringLiteral("\r\n"));
    // Six lines of totals come first, then twelve months. The last line also ends with a line
    // break, so the split leaves one empty piece at the end.
    ASSERT_EQ(lines.size(), 6 + 12 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Max effekt\t120\tkW"));
    // The class line names the class's power range of the tariff.
    EXPECT_EQ(lines[1], QStringLiteral("Effektklass\t111\ttill\t251\tkW"));
    // The rate of 810 is read from the tariff's power fees for class 2, while 120 and 97200 are
    // the stored results.
    EXPECT_EQ(lines[3], QStringLiteral("Effektavgift\t810\tkr/kW *\t120\tkW =\t97200\tkr"));
    EXPECT_EQ(lines[4], QStringLiteral("<8077>\t1648,5\tkr"));
    // A fee stored in single precision reads back as the price that was typed.
    EXPECT_EQ(lines[8], QStringLiteral("Energiavgift för Mars\t4200\tkWh *\t0,394\tkr/kWh =\t1654,8\tkr"));
    EXPECT_EQ(lines[6], QStringLiteral("Energiavgift för <3821>\t0\tkWh *\t0,734\tkr/kWh =\t0\tkr"));
    EXPECT_TRUE(lines.last().isEmpty());
}

TEST(Price, ANewPriceAndItsRecordReadByTheVersionOfItsFile)
{
    PriceAdvanced p;
    EXPECT_EQ(p.Value(), 0.0f);
    EXPECT_EQ(p.Types, 0);
    EXPECT_EQ(p.TaxeSystem, 0);
    // The tariff points back to the price that owns it. Each copy below must have this pointer set
    // to itself, or its tariff would refer to the source.
    EXPECT_EQ(p.Taxa().Mother, &p);
    p.Types = 3;
    // With Types 3 the index makes no difference here: the price written at 7 is read back at 99.
    p.setValue(7, 1.25f);
    EXPECT_EQ(p.Value(99), 1.25f);

    p.TaxeSystem = 1;
    p.Taxa().EffektberäkningsTyp = 1;
    const QByteArray record = bytesOf([&](BinaryFile& f) { p.Save(f); });
    // Of the 150 bytes the first 22 are what older versions also read. The other 128 are the two
    // of TaxeSystem and the 126 of the tariff.
    ASSERT_EQ(record.size(), 150);
    EXPECT_EQ(record, bytesOf([&](BinaryFile& f) { p.FileIt(f, QStringLiteral("Save"), 201605); }));
    // Any mode but "Read" writes.
    EXPECT_EQ(record, bytesOf([&](BinaryFile& f) { p.FileIt(f, QStringLiteral("read"), 201605); }));

    // The version of the file the record stands in decides how much of it there is: every record is
    // read by its own file's version, never by one left from an earlier file.
    const struct {
        std::int32_t version;
        // Position at which the read must end.
        qint64 bytes;
        // TaxeSystem and the tariff's calculation mode as they must stand after the read.
        std::int16_t taxeSystem;
        std::int16_t mode;
    } cases[] = {{201605, 150, 1, 1}, {201604, 22, 0, 0}, {201010, 22, 0, 0}, {201700, 150, 1, 1}};
    // The same 150-byte record serves each case. With 201604 the read stops after 22 bytes, so
    // TaxeSystem and the tariff's mode keep the 0 of a new price; from 201605 on both are read as
    // 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PriceAdvanced back;
        EXPECT_EQ(readBytes(record, [&](BinaryFile& f) { back.FileIt(f, QStringLiteral("Read"), c.version); }), c.bytes);
        EXPECT_EQ(back.Value(), 1.25f);
        EXPECT_EQ(back.Types, 3);
        EXPECT_EQ(back.TaxeSystem, c.taxeSystem);
        EXPECT_EQ(back.Taxa().EffektberäkningsTyp, c.mode);
    }

    PriceAdvanced copy;
    copy.Taxa().Namn = QStringLiteral("Min taxa");
    copy.CopyOf(p);
    EXPECT_TRUE(copy.sameData(p));
    // The contents are equal but the tariff objects are separate, and the copy's tariff keeps its
    // own name.
    EXPECT_NE(&copy.Taxa(), &p.Taxa());
    EXPECT_EQ(copy.Taxa().Mother, &copy);
    EXPECT_EQ(copy.Taxa().Namn, QStringLiteral("Min taxa"));

    const PriceAdvanced whole(p);
    EXPECT_TRUE(whole.sameData(p));
    EXPECT_EQ(whole.Taxa().Mother, &whole);
}

TEST(Price, ACountBeyondThePriceTableStopsTheReadWithTheSubscriptError)
{
    PriceAdvanced p;
    QByteArray record = bytesOf([&](BinaryFile& f) { p.Save(f); });
    // The two-byte count at offset 2 is overwritten with 100, more than the price table can hold.
    qToLittleEndian<qint16>(100, record.data() + 2);
    // The 100 * 2 * 4 = 800 zero bytes give the read enough data for that count. The error
    // therefore comes from the index and not from reaching the end of the bytes.
    record.append(QByteArray(100 * 2 * 4, '\0'));
    PriceAdvanced back;
    EXPECT_THROW(readBytes(record, [&](BinaryFile& f) { back.load(f, 201605); }), SubscriptError);
}

TEST(Fuel, ANewFuelItsFullAndShortRecordsAndItsCopy)
{
    PrimEnergyDataFuel fuel;
    EXPECT_EQ(fuel.Name, QStringLiteral("UNSET FUEL NAME"));
    EXPECT_EQ(fuel.Price(), 0.0f);
    EXPECT_EQ(fuel.nr, 0);
    fuel.setPrice(1.25f);
    // The fuel's price is kept in a price object of its own; setPrice writes there.
    EXPECT_EQ(fuel.PriceA().Value(0), 1.25f);

    fuel.nr = 4;
    fuel.Name = QStringLiteral("Fjärrvärme");
    fuel.NameShort = QStringLiteral("FV");
    fuel.MenyNr = 2;
    fuel.SortNr = 1;
    fuel.UseEnergy = 1;
    fuel.Energi = 9.5f;
    fuel.Co2 = 0.095f;
    fuel.CO2index = 3;
    fuel.CO2name = QStringLiteral("Mix");
    fuel.TypeName = 2.0f;
    fuel.PriceA().TaxeSystem = 1;
    const QByteArray full = bytesOf([&](BinaryFile& f) { fuel.FileIt(f, QStringLiteral("Write"), 201605); });
    // The mode is compared with its exact case, so "read" writes the same bytes as "Write".
    EXPECT_EQ(full, bytesOf([&](BinaryFile& f) { fuel.FileIt(f, QStringLiteral("read"), 201605); }));
    PrimEnergyDataFuel back;
    EXPECT_EQ(readBytes(full, [&](BinaryFile& f) { back.FileIt(f, QStringLiteral("Read"), 201605); }), full.size());
    EXPECT_TRUE(back.sameData(fuel));

    // The short record has no CO2 fields: Co2, CO2index and CO2name.
    const QByteArray shortRecord = bytesOf([&](BinaryFile& f) { fuel.Save(f); });
    // The difference is 14 bytes: four for Co2, two for CO2index and eight for CO2name, whose
    // three letters take two bytes each plus two more.
    EXPECT_EQ(full.size() - shortRecord.size(), 4 + 2 + 2 * (3 + 1));
    PrimEnergyDataFuel shortBack;
    readBytes(shortRecord, [&](BinaryFile& f) { shortBack.LoadSaved(f); });
    EXPECT_EQ(shortBack.Name, fuel.Name);
    // Co2 was 0.095 in the source but is not in the short record, so the reading fuel keeps its
    // default of 0.
    EXPECT_EQ(shortBack.Co2, 0.0f);
    EXPECT_EQ(shortBack.Price(), 1.25f);

    PrimEnergyDataFuel copy;
    copy.CopyOf(fuel);
    EXPECT_TRUE(copy.sameData(fuel));
    // A price changed in the copy must not reach the source, which would happen if the two shared
    // one price object.
    copy.setPrice(3.0f);
    EXPECT_EQ(fuel.Price(), 1.25f);
    EXPECT_NE(copy.PriceAPtr(), fuel.PriceAPtr());
}

TEST(ProductionUnit, ANewUnitHasItsDefaultsAndLabels)
{
    testing::NumberedTexts texts;
    // The texts supply the labels, and the currency goes into the units of label 2 and label 6.
    PrimärEnergiUnits u(&texts, QStringLiteral("kr"));
    EXPECT_EQ(u.TypeNr, 1);
    EXPECT_EQ(u.Heater_TypeNr, 1);
    EXPECT_EQ(u.Connect, 12);
    EXPECT_EQ(u.Energy, 9960.0f);
    EXPECT_EQ(u.MinCOP, 0.8f);
    EXPECT_EQ(u.OutdoorTempMin, 99.0f);
    EXPECT_EQ(u.MaxXPower, 1e25f);
    EXPECT_EQ(u.DayAcc(1), 0.0f);
    EXPECT_EQ(u.DayAcc(3), 1.0f);
    EXPECT_EQ(u.Prior(1, 2), 1);
    EXPECT_EQ(u.Prior(3, 2), 0);
    const float power[6] = {0.76f, 6, 60, 1, 1, 0.75f};
    // The defaults fill places 2 to 7, so power[0] is compared with place 2. Place 1 stays 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(u.POwer(i + 2), power[i]);
    EXPECT_EQ(u.POwer(1), 0.0f);
    // The indexes of these tables may be negative.
    EXPECT_EQ(u.StorageTankVolume(-2), 500.0f);
    EXPECT_EQ(u.DtSet(-1), -2.0f);
    EXPECT_EQ(u.Fuel().Name, QStringLiteral("Värme"));
    // The price of the unit's fuel and the unit's own price are separate values, with defaults 1
    // and 0.
    EXPECT_EQ(u.Fuel().Price(), 1.0f);
    EXPECT_EQ(u.Price().Value(), 0.0f);

    EXPECT_EQ(u.PreTextNr, 6);
    EXPECT_EQ(u.PostText(1), QStringLiteral("kWh"));
    EXPECT_EQ(u.PostText(2), QStringLiteral("kr"));
    EXPECT_EQ(u.PostText(3), texts.Strings(5329));
    EXPECT_EQ(u.PostText(4), QStringLiteral("-"));
    EXPECT_EQ(u.PostText(5), QStringLiteral("kWh/kWh"));
    EXPECT_EQ(u.PostText(6), QStringLiteral("kr/kWh"));
    EXPECT_EQ(u.PreText(1), texts.Strings(1820));
    EXPECT_EQ(u.PreText(6), texts.Strings(7502));
    // Labels run from 1 to 6. The numbers on either side give an empty text instead of the
    // subscript error.
    EXPECT_TRUE(u.PostText(0).isEmpty());
    EXPECT_TRUE(u.PostText(7).isEmpty());
    // A unit whose file brought no labels is named by the language; its own labels stay first.
    PrimärEnergiUnits bare;
    EXPECT_TRUE(bare.PreText(4).isEmpty());
    EXPECT_EQ(bare.PreTextOr(4, texts), texts.Strings(7503));
    bare.PreText(4) = QStringLiteral("Egen");
    EXPECT_EQ(bare.PreTextOr(4, texts), QStringLiteral("Egen"));
    // The language has no label for 7 either, so the fallback is empty too.
    EXPECT_TRUE(bare.PreTextOr(7, texts).isEmpty());
}

TEST(ProductionUnit, TheParametricLabelsReadAsLabelsInEachLanguage)
{
    // The parametric studies show "Aktuellt värde för <label> = <value> <unit>".
    struct Language {
        const char* file;
        std::array<const char*, 6> labels;
        const char* years;
    };
    const Language languages[] = {
        {"Svenska.cod",
         {"Max effekt", "Kapitalkostnad", "Livslängd", "Verkningsgrad", "Energiinnehåll", "Energipris"},
         "år"},
        {"English.cod",
         {"Maximum power", "Capital cost", "Service life", "Efficiency", "Energy content", "Energy price"},
         "years"},
    };
    for (const Language& l : languages) {
        testing::ShippedLanguageTable table{QString::fromLatin1(l.file)};
        PrimärEnergiUnits u(&table.texts(), QStringLiteral("kr"));
        // Labels count from 1 and the array from 0, so label 5 is compared with labels[4]. That
        // label comes from a fragment of the fuel panel, ", energy content ", and must lose its
        // punctuation and gain a capital.
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(u.PreText(k), QString::fromUtf8(l.labels[std::size_t(k - 1)])) << l.file << " " << k;
        EXPECT_EQ(u.PostText(3), QString::fromUtf8(l.years)) << l.file;
        // A unit whose file brought no labels is named the same way.
        PrimärEnergiUnits bare;
        EXPECT_EQ(bare.PreTextOr(5, table.texts()), QString::fromUtf8(l.labels[4])) << l.file;
    }
}

TEST(ProductionUnit, IndexedFieldsKeepTheirBoundsAndRules)
{
    PrimärEnergiUnits u;
    // Use times are rounded to whole numbers, with halves going to the even one: 2.5 becomes 2 and
    // 3.5 becomes 4.
    u.setUseTime(1, 3, 2.5f);
    EXPECT_EQ(u.UseTime(1, 3), 2.0f);
    u.setUseTime(1, 3, 3.5f);
    EXPECT_EQ(u.UseTime(1, 3), 4.0f);
    // Reading these limits at 7 or -3 gives 0 and raises no error, unlike the tables checked
    // below.
    EXPECT_EQ(u.HeatCircTempMin(7), 0.0f);
    EXPECT_EQ(u.HeatCircTempMax(-3), 0.0f);
    u.COPres(2) = 2.5f;
    // With 2.5 in COPres, setting a resulting COP of 3.0 still reads back as 2.5.
    u.setResultingCOP(2, 3.0f);
    EXPECT_EQ(u.ResultingCOP(2), 2.5f);
    u.setHeatCircutTemp(1, 45.0f);
    EXPECT_EQ(u.HeatCircTemp(1), 45.0f);

    // TempP takes 1 to 255 and raises the error on either side, whereas TempPR accepts both -5 and
    // 260. The assignments write through the returned reference.
    EXPECT_NO_THROW(u.TempP(255) = 1.0f);
    EXPECT_THROW(u.TempP(0), SubscriptError);
    EXPECT_THROW(u.TempP(256), SubscriptError);
    EXPECT_NO_THROW(u.TempPR(-5) = 1.0f);
    EXPECT_NO_THROW(u.TempPR(260) = 1.0f);
    EXPECT_THROW(u.DayPower(0, 0, 0, 0), SubscriptError);
    EXPECT_NO_THROW(u.DayPower(5, 2, 3, -100) = 1.0f);
    EXPECT_THROW(u.setUseTime(3, 0, 1.0f), SubscriptError);
}

TEST(ProductionUnit, ParametricValuesBySelector)
{
    PrimärEnergiUnits u;
    // The selectors are the label numbers 1 to 6; outside them the value is empty.
    EXPECT_TRUE(u.ValueOf(0).isEmpty());
    EXPECT_TRUE(u.ValueOf(7).isEmpty());
    u.setValueOf(6, DynamicValue(2.5));
    EXPECT_EQ(u.Price().Value(), 2.5f);
    EXPECT_EQ(u.ValueOf(6).toSingle(), 2.5f);
    // Text that reads as a number is converted. Text that does not raises the type error, and the
    // field keeps its earlier value.
    u.setValueOf(2, DynamicValue(QStringLiteral("1500")));
    EXPECT_EQ(u.CapitalCost, 1500.0f);
    EXPECT_THROW(u.setValueOf(3, DynamicValue(QStringLiteral("lång"))), TypeMismatchError);
    EXPECT_EQ(u.LifeTime, 0.0f);

    u.TypeNr = 3;
    u.LimitedPower = 4.0f;
    // For a unit of type 3 the power limit is no parametric value: it reads as empty, and setting
    // it to 9 is ignored without an error, so 4 remains.
    EXPECT_TRUE(u.ValueOf(1).isEmpty());
    u.setValueOf(1, DynamicValue(9.0));
    EXPECT_EQ(u.LimitedPower, 4.0f);
}

TEST(ProductionUnit, ACopyTakesTheDescriptionIntoItsOwnFuelAndPrice)
{
    PrimärEnergiUnits source;
    source.Name = QStringLiteral("Bergvärme");
    source.NrOfOptions = 2;
    // The count limits what is copied from COPData: places -3 to 10 arrive, while place 11, which
    // is 111 in the source, stays 0 in the copy.
    source.NrOfCOP = 10;
    for (int i = -3; i <= 50; ++i)
        source.COPData(i) = static_cast<float>(i) + 100.0f;
    source.TempP(200) = 7.0f;  // beyond the point count
    source.NrOfSetPointP = 2;
    // These settings get values that differ from the defaults, 0.05 against 0 and 55 against 65,
    // so that copying them by mistake would be seen.
    source.SolarCirkPumpCap = 0.05f;
    source.MaxTempHP = 55.0f;
    source.Price().setValue(0.9f);
    source.Fuel().Name = QStringLiteral("El");
    source.setDayAcc(1, 1.0f);
    source.DayPower(2, 1, 1, 0) = 3.0f;

    PrimärEnergiUnits copy;
    // Copying from no unit changes nothing and raises no error.
    copy.CopyOf(nullptr);
    EXPECT_TRUE(copy.Name.isEmpty());
    copy.CopyOf(&source);
    EXPECT_EQ(copy.Name, source.Name);
    for (int i = -3; i <= 10; ++i)
        EXPECT_EQ(copy.COPData(i), source.COPData(i));
    EXPECT_EQ(copy.COPData(11), 0.0f);
    // TempP is not cut at its count, so the point at 200 is copied as well.
    EXPECT_EQ(copy.TempP(200), 7.0f);
    EXPECT_EQ(copy.DayAcc(1), 1.0f);
    // Test settings and results stay the receiving unit's.
    EXPECT_EQ(copy.SolarCirkPumpCap, 0.0f);
    EXPECT_EQ(copy.SolarCirkPumpEff, 1.0f);
    EXPECT_EQ(copy.MaxTempHP, 65.0f);
    EXPECT_EQ(copy.DayPower(2, 1, 1, 0), 0.0f);
    // Own fuel and price objects with the source's contents.
    EXPECT_NE(copy.PricePtr(), source.PricePtr());
    EXPECT_NE(copy.FuelPtr(), source.FuelPtr());
    EXPECT_EQ(copy.Price().Value(), 0.9f);
    EXPECT_EQ(copy.Fuel().Name, QStringLiteral("El"));

    // A count beyond its table stops the copy with the subscript error.
    source.NrOfSysTemp = 51;
    source.SolarArea = 12.0f;
    PrimärEnergiUnits broken;
    // The copy stops part-way and is not undone. The name was taken before the oversized table and
    // is already there; SolarArea would have come after it and still has its default of 1.
    EXPECT_THROW(broken.CopyOf(&source), SubscriptError);
    EXPECT_EQ(broken.Name, source.Name);
    EXPECT_EQ(broken.SolarArea, 1.0f);
}

TEST(HeatModel, TheUnitList)
{
    Primärenergi m;
    // UnitNr is the number of units in use, NrOfUnits the size of the list. A new model has a unit
    // at place 1 although UnitNr is 0.
    EXPECT_EQ(m.UnitNr, 0);
    EXPECT_EQ(m.NrOfUnits, 1);
    ASSERT_TRUE(m.Unit(1));
    EXPECT_FALSE(m.Unit(2));
    EXPECT_EQ(m.FrRadCurv(2, 0), 70.0f);
    EXPECT_EQ(m.FrVentCurv(3, -1), 20.0f);
    // Place 2 lies within the table and is merely empty, whereas 26 is beyond its 25 places and
    // raises the error.
    EXPECT_THROW(m.Unit(26), SubscriptError);

    m.UnitNr = 2;
    m.CheckAndSetDim_Units(2);
    // Additem raises UnitNr from 2 to 3, creates the unit there and names it after its number.
    EXPECT_EQ(m.Additem(), 1);
    EXPECT_EQ(m.UnitNr, 3);
    EXPECT_EQ(m.Unit(3)->Name, QStringLiteral("new system nr 3"));

    // The result is 1 when the call changes the size of the list and 0 when the size already fits.
    // UnitNr is not touched, so the caller has to set it.
    EXPECT_EQ(m.CheckAndSetDim_Units(5), 1);
    EXPECT_EQ(m.UnitNr, 3);
    m.UnitNr = 5;
    EXPECT_EQ(m.CheckAndSetDim_Units(5), 0);
    // Shrinking to three drops the units at 4 and 5, but UnitNr still says 5.
    EXPECT_EQ(m.CheckAndSetDim_Units(3), 1);
    EXPECT_TRUE(m.Unit(3));
    EXPECT_FALSE(m.Unit(4));
    EXPECT_FALSE(m.Unit(5));
    EXPECT_EQ(m.UnitNr, 5);
    EXPECT_THROW(m.CheckAndSetDim_Units(26), SubscriptError);

    m.UnitNr = 3;
    // SubItem lowers the count and leaves the unit itself in its place.
    EXPECT_EQ(m.SubItem(), 1);
    EXPECT_EQ(m.UnitNr, 2);
    EXPECT_TRUE(m.Unit(3));

    // Two places may hold one unit.
    m.setUnit(2, m.Unit(1));
    m.Unit(2)->Name = QStringLiteral("Delad");
    EXPECT_EQ(m.Unit(1)->Name, QStringLiteral("Delad"));
    // A copy of the model has units of its own, shared as in the original.
    Primärenergi copy(m);
    EXPECT_NE(copy.Unit(1), m.Unit(1));
    EXPECT_EQ(copy.Unit(1), copy.Unit(2));
    EXPECT_EQ(copy.Unit(1)->Name, QStringLiteral("Delad"));
    EXPECT_NE(copy.Unit(1)->PricePtr(), m.Unit(1)->PricePtr());

    // The list is filled to five places first, so that Clear has units to remove. Afterwards
    // UnitNr is 1, not the 0 of a new model.
    m.UnitNr = 5;
    m.CheckAndSetDim_Units(5);
    m.Clear();
    EXPECT_EQ(m.UnitNr, 1);
    EXPECT_EQ(m.NrOfUnits, 1);
    EXPECT_EQ(m.MaxType, 9);
    EXPECT_FALSE(m.Sufficient());
    for (int i = 2; i <= 5; ++i)
        EXPECT_FALSE(m.Unit(i));

    // A full list takes no further unit.
    m.UnitNr = 25;
    m.CheckAndSetDim_Units(25);
    // The result 0 reports that nothing was added, and UnitNr stays at 25.
    EXPECT_EQ(m.Additem(), 0);
    EXPECT_EQ(m.UnitNr, 25);
}

TEST(HeatModel, ANewProjectsModelHasTheLibrarysStandardHeater)
{
    PrimEnergyData library;
    // The library is read from the data folder beside the test program. If it is not there, the
    // test stops here.
    QFile file(QDir(QCoreApplication::applicationDirPath())
                   .filePath(QStringLiteral("data/HeatPlants/Data [Svenska].KR7HPData")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(library.ReadData(file, file.fileName()).clean());
    const std::int16_t standard = library.Heaters().StandardNr;
    // The standard heater's number is fixed here, so a changed library fails at this point and not
    // in the comparisons below.
    ASSERT_EQ(standard, 3);

    Primärenergi m(&library);
    // A new model's unit has the name of the library's standard unit; Clear then puts the standard
    // heater in its place.
    EXPECT_EQ(m.Unit(1)->Name, library.StdUnit().Name);
    // The new name, and the two further places, let the test see that Clear really resets the list
    // and the unit.
    m.Unit(1)->Name = QStringLiteral("Gammal");
    m.CheckAndSetDim_Units(3);
    m.UnitNr = 3;
    m.Clear();
    ASSERT_EQ(m.UnitNr, 1);
    const PrimärEnergiUnits& u = *m.Unit(1);
    EXPECT_EQ(u.Heater_Nr, standard);
    EXPECT_EQ(u.Name, library.Heaters().Unit(standard).HeatersName());
    // A separate unit filled from the same library gives the expected values, so no heater data is
    // repeated here.
    PrimärEnergiUnits expected;
    expected.SetStandardValues(library, standard);
    EXPECT_EQ(u.Heater_TypeNr, expected.Heater_TypeNr);
    EXPECT_EQ(u.FuelNr, expected.FuelNr);
    EXPECT_EQ(u.Price().Value(), expected.Price().Value());

    // Records of older files take the standard heater's fuel and the CO2 factor of fuel 2.
    const UnitRecordDefaults d = m.recordDefaults();
    // These are the values LoadUnitFile passes on to the unit's record when it reads a file.
    EXPECT_EQ(d.FuelNr, library.Heaters().Unit(standard).HeatersFuelNr());
    EXPECT_EQ(d.FuelCO2, library.Fuels().Unit(2).FuelsCO2());
    EXPECT_EQ(d.FuelCO2, 0.27f);

    // Without a library nothing but the list is reset.
    Primärenergi bare;
    bare.Unit(1)->Name = QStringLiteral("Kvar");
    bare.Clear();
    EXPECT_EQ(bare.Unit(1)->Name, QStringLiteral("Kvar"));
}

TEST(HeatModel, UnitTypeNames)
{
    // Type -1 gives the text "15", neither a name nor the bracketed form.
    EXPECT_EQ(Primärenergi::GetHeatSystemText(-1), QStringLiteral("15"));
    EXPECT_EQ(Primärenergi::GetHeatSystemText(0), QStringLiteral("Bergvärmepump"));
    EXPECT_EQ(Primärenergi::GetHeatSystemText(14), QStringLiteral("Vindkraft"));
    // A number without a name gives the function's name and the number.
    EXPECT_EQ(Primärenergi::GetHeatSystemText(16), QStringLiteral("<GetHeatSystemText:16>"));
    EXPECT_EQ(Primärenergi::GetHeatSystemTextX(5), QStringLiteral("Gaspanna"));
    // This variant shows a dash for type 14, which the plain function calls "Vindkraft". For an
    // unknown number it still prints the plain function's name.
    EXPECT_EQ(Primärenergi::GetHeatSystemTextX(14), QStringLiteral("-"));
    EXPECT_EQ(Primärenergi::GetHeatSystemTextX(20), QStringLiteral("<GetHeatSystemText:20>"));
    EXPECT_EQ(Primärenergi::GetHeatSystemSortText(3), QStringLiteral("m³/MWh"));
    EXPECT_EQ(Primärenergi::GetHeatSystemSortText(15), QStringLiteral("Egen typ"));
    EXPECT_EQ(Primärenergi::GetHeatSystemSortText(-2), QStringLiteral("<GetHeatSystemSortText:-2>"));
}

}  // namespace
}  // namespace kr7
