#include "model/climate/climate_file.h"

#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/climate_base_file.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_places.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        if (n == TextNoFiniteNumber)  // the file, the byte
            return QStringLiteral("T%1 %2 | %3").arg(n).arg(QStringLiteral("%1"), QStringLiteral("%2"));
        return n == ClimatePlaceNotFoundText ? QStringLiteral("T%1 %2").arg(n).arg(QStringLiteral("%1"))
                                             : QStringLiteral("T%1").arg(n);
    }
};

// A body whose class hours all equal `hours` (day and night, groups 1..5, classes -10..10).
QByteArray bodyOf(std::int16_t hours, float curve = 1.5f)
{
    ClimateTables t;
    for (int c = -10; c <= 10; ++c)
        for (int g = 1; g <= 5; ++g) {
            t.Kv_ClassHours(1, g, c) = hours;
            t.Kv_ClassHours(2, g, c) = hours;
        }
    t.Kv_DurationCurves(0, 0) = curve;
    t.Kv_SolarCurves(1, 1, 1, 0) = 400.0f;
    ClimateBaseTables b;
    b.Kv_ClassHours = &t.Kv_ClassHours;
    b.Kv_DurationCurves = &t.Kv_DurationCurves;
    b.Kv_SolarCurves = &t.Kv_SolarCurves;
    return ClimateBaseBytes(b);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A numbered climate file: header, body, and optionally the zone tail.
void writeClimate(const QString& path, const QString& name, std::int16_t hours, int zone2008 = 0, float latitude = 59.3f,
                  float longitude = 18.0f)
{
    QDir().mkpath(QFileInfo(path).path());
    BinaryFile f;
    ASSERT_TRUE(f.open(path, BinaryFile::Mode::Write));
    f.writeString(name);
    f.writeSingle(latitude);
    f.writeSingle(longitude);
    f.writeSingle(7.2f);
    f.writeString(name);
    f.writeString("test climate");
    f.writeInteger(1);
    f.writeSingle(28);
    f.writeSingle(0.3f);
    f.writeSingle(1);
    for (int i = 0; i < 3; ++i)
        f.writeLong(0);
    f.writeInteger(0);
    for (int i = 0; i < 4; ++i)
        f.writeInteger(0);
    for (int i = 0; i < 5; ++i)
        f.writeString("");
    f.writeBytes(bodyOf(hours));
    if (zone2008 > 0) {
        for (std::int16_t v : {std::int16_t(0), std::int16_t(20101), std::int16_t(2), std::int16_t(zone2008),
                               std::int16_t(20101)})
            f.writeInteger(v);
    }
    ASSERT_TRUE(f.commit());
}

QByteArray single(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Puts bytes into a file at a place.
void patch(const QString& path, qsizetype at, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray all = f.readAll();
    all.replace(at, bytes.size(), bytes);
    ASSERT_TRUE(f.seek(0));
    f.write(all);
}

// The byte of the solar curve value 400 W/m² that bodyOf puts into a climate file.
qsizetype solarAt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().indexOf(single(400.0f)) : -1;
}

// A detailed temperature file of `records` hours and the end record, every share 1/51, the share
// `column` of the last hour no number.
QByteArray stfBytes(int records, int column)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    for (int h = 1; h <= records + 1; ++h) {
        f.writeInteger(static_cast<std::int16_t>(h <= records ? h : -1));
        for (int c = 0; c <= 50; ++c)
            f.writeDouble(h == records && c == column ? std::numeric_limits<double>::quiet_NaN() : 1.0 / 51.0);
    }
    return bytes;
}

QByteArray staText(const QByteArray& badLine = {})
{
    QByteArray text;
    for (int b = 0; b < 3; ++b)
        for (int k = -100; k <= 100; ++k)
            text += (b == 0 && k == 0 && !badLine.isEmpty()) ? badLine + "\r\n"
                                                             : QByteArray("x\t12\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\r\n");
    return text;
}

class Reader : public ::testing::Test {
protected:
    void SetUp() override
    {
        climateDir = dir.filePath("Climate");
        QDir().mkpath(climateDir);
        adress.Climate()->Dir = climateDir;
        adress.Climate()->InfoFilename = "ClimateFiles.kri";
        adress.Program()->Dir = dir.path();
    }
    ClimateReader reader()
    {
        ClimateReadServices s{adress, dir.filePath("base"), [this] { return getBBRZone; }, &info, texts, prompt, {}, {}, {}};
        s.OpenFileAtNear = [this](const QString& kind, QString& description, QString& found) {
            located << kind;
            descriptions << description;
            found = locateAnswer;
            return std::int16_t(locateAnswer.isEmpty() ? 0 : 1);
        };
        s.BBRASK = [this](ClimateTables& t) {
            ++zoneQuestions;
            t.Kv_BBRZone2008 = 3;
        };
        return ClimateReader(climate, tables, choice, s);
    }

    QTemporaryDir dir;
    QString climateDir;
    Adress adress;
    ClimatInfoClass info;
    NumberTexts texts;
    testing::ScriptedPrompt prompt;
    ClimateClass climate;
    ClimateTables tables;
    SVEBY16_DataClass& places = climate.D;  // the current climate's own place table
    ClimateChoice choice;
    std::int16_t getBBRZone = 0;
    int zoneQuestions = 0;
    QStringList located;
    QStringList descriptions;
    QString locateAnswer;
};

TEST_F(Reader, AnOldSiteFileHasNoHeaderAndNoSideFiles)
{
    writeFile(climateDir + "/klm/Stokholm.klm", bodyOf(4));
    choice.Kr_ClimateSite = 3;
    ClimateReader r = reader();
    r.menu.Climate_1Visible = true;
    tables.Kv_MonthDataOk = 1;
    r.ReadClimateFile(3);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    EXPECT_EQ(climate.Name, QStringLiteral("Stockholm version 2000"));
    EXPECT_EQ(climate.SiteNr, 3);
    EXPECT_EQ(climate.mvarFileName, QStringLiteral("Stokholm.klm"));
    EXPECT_EQ(r.Kv_ClimateFileName, QStringLiteral("Stokholm.klm"));
    EXPECT_EQ(adress.Climate()->FileName, QStringLiteral("Stokholm.klm"));
    EXPECT_EQ(tables.Kv_ClassHours(1, 3, 5), 4);
    EXPECT_EQ(tables.Kv_SolarCurveSet, 10);
    EXPECT_EQ(tables.Kv_MonthDataOk, 0);
    EXPECT_EQ(tables.Kv_HumidityDataOk, 0);
    EXPECT_FALSE(r.menu.Climate_1Visible);
    EXPECT_FALSE(r.menu.Climate_2Visible);
    EXPECT_FALSE(r.menu.mnuclimate_sep);
    EXPECT_TRUE(r.Bl_SolarLoad);

    // The same number again: only the read count and the adjustments change.
    tables.Kv_ClimateAdjust(0) = 2.0f;
    tables.Kv_ClassHours(1, 3, 5) = 99;
    r.ReadClimateFile(3);
    EXPECT_EQ(climate.NrOfRead, 1);
    EXPECT_EQ(tables.Kv_ClimateAdjust(0), 0.0f);
    EXPECT_EQ(tables.Kv_ClassHours(1, 3, 5), 99);
}

TEST_F(Reader, ANumberedFileWithSideFilesAndZones)
{
    writeClimate(climateDir + "/12345 Stockholm.CLM", "Sthlm", 6, 2);
    writeFile(climateDir + "/12345 Stockholm.sta", staText());
    writeFile(climateDir + "/12345 Stockholm.hum", "h\r\n-12,6\t1\t2\t\r\n");
    choice.Kr_ClimateSite = 777;
    getBBRZone = 1;
    ClimateReader r = reader();
    r.ReadClimateFile(12345);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    EXPECT_EQ(climate.Name, QStringLiteral("Stockholm"));
    EXPECT_EQ(climate.mvarSiteName, QStringLiteral("Sthlm"));
    EXPECT_EQ(climate.SiteNr, 777);  // the project's number, not the one read
    EXPECT_EQ(climate.FilenameFull, climateDir + "/12345 Stockholm.CLM");
    EXPECT_EQ(r.Kv_ClimateDisplayName, QStringLiteral("Stockholm"));
    EXPECT_EQ(tables.Kv_ClassHours(2, 1, -10), 6);
    EXPECT_EQ(tables.Kv_BBRZone2006, 2);
    EXPECT_EQ(tables.Kv_BBRZone2008, 2);
    EXPECT_EQ(zoneQuestions, 0);
    EXPECT_EQ(tables.Kv_MonthDataOk, 1);
    EXPECT_EQ(tables.Kv_MonthClassHours(0, 101), 201 * 12);
    EXPECT_EQ(tables.Kv_HumidityDataOk, 1);
    EXPECT_EQ(tables.Kv_HumidityHours(-13, 1), 2);
    EXPECT_TRUE(r.menu.Climate_1Visible);
    EXPECT_EQ(r.menu.Climate_1Caption, QStringLiteral("Information om temperaturfördelning"));
    EXPECT_TRUE(r.menu.Climate_2Visible);
    EXPECT_TRUE(r.menu.mnuclimate_sep);
    EXPECT_TRUE(r.menu.mnuclimate_sep_0);
}

TEST_F(Reader, TheDeveloperWordsShowTheirMessages)
{
    writeFile(climateDir + "/klm/Malmo.klm", bodyOf(1, 1.5f));
    climate.Name = "before";
    ClimateReader r = [&] {
        ClimateReadServices s{adress, {}, {}, nullptr, texts, prompt, {}, {}, "T1202", "T1202"};
        return ClimateReader(climate, tables, choice, s);
    }();
    r.ReadClimateFile(0);
    EXPECT_EQ(prompt.messages(), (QStringList{"T1227before", "T1250" "1.5\nT1251" "0"}));
}

TEST_F(Reader, AFileWithoutZonesAsksForThem)
{
    writeClimate(climateDir + "/20001 Kiruna.clm", "Kiruna", 1);
    getBBRZone = 1;
    choice.Kr_ClimateSite = 20001;
    ClimateReader r = reader();
    r.ReadClimateFile(20001);
    EXPECT_EQ(zoneQuestions, 1);
    EXPECT_EQ(tables.Kv_BBRZone2008, 3);
    EXPECT_EQ(tables.Kv_MonthDataOk, 0);
    EXPECT_EQ(r.menu.Climate_1Caption, QString());
}

TEST_F(Reader, TheZoneQuestionFollowsTheSettingAtEveryFile)
{
    // The reader lives for the whole run; the setting changed afterwards (the question's own check box,
    // the site window) counts from the next file on.
    // Two files taken in turn, so each read really loads one (a repeated number is already loaded).
    writeClimate(climateDir + "/20001 Kiruna.clm", "Kiruna", 1);
    writeClimate(climateDir + "/20002 Lund.clm", "Lund", 1);
    ClimateReader r = reader();
    const auto readSite = [&](std::int32_t site) {
        choice.Kr_ClimateSite = site;
        tables.Kv_BBRZone2008 = 0;
        r.ReadClimateFile(site);
    };
    getBBRZone = 0;
    readSite(20001);
    EXPECT_EQ(zoneQuestions, 0);
    getBBRZone = 1;
    readSite(20002);
    EXPECT_EQ(zoneQuestions, 1);
    getBBRZone = 0;
    readSite(20001);
    EXPECT_EQ(zoneQuestions, 1);
    EXPECT_EQ(climate.SiteNr, 20001);
}

TEST_F(Reader, WithoutAClimateFolderTheProgramFolderIsSearched)
{
    adress.Climate()->Dir = dir.filePath("gone");
    writeClimate(dir.filePath("20002 Lund.clm"), "Lund", 1);
    ClimateReader r = reader();
    r.ReadClimateFile(20002);
    EXPECT_EQ(adress.Climate()->Dir, dir.path());
    EXPECT_EQ(climate.Name, QStringLiteral("Lund"));
}

// A failed read tells what failed and keeps the climate that was loaded before.
TEST_F(Reader, FailuresKeepThePreviousClimate)
{
    writeClimate(climateDir + "/20001 Kiruna.clm", "Kiruna", 1);
    choice.Kr_ClimateSite = 20001;
    ClimateReader r = reader();
    r.ReadClimateFile(20001);
    ASSERT_EQ(climate.Name, QStringLiteral("Kiruna"));

    struct Case {
        const char* name;
        std::int32_t number;
        std::function<void()> make;
        QStringList messages;
    };
    const QString path = climateDir + "/30001 Bad.clm";
    // Where the solar value stands in a file of that name.
    writeClimate(dir.filePath("probe.clm"), "Bad", 1);
    const qsizetype solar = solarAt(dir.filePath("probe.clm"));
    ASSERT_GT(solar, 0);
    const std::vector<Case> cases = {
        {"body ends in the class block", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             QFile f(path);
             f.open(QIODevice::ReadWrite);
             f.resize(f.size() - 4000);
         },
         {"Input past end of file: " + path + "\nstep=2"}},
        {"month file with too many columns", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             writeFile(climateDir + "/30001 Bad.sta", staText("x\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1"));
         },
         {}},
        {"header ends early", 30001, [&] { writeFile(path, QByteArray("\x41\x00\x42", 3)); },
         {"Input past end of file: " + path + "\nstep="}},
        // A value that is no finite number where the file holds numbers: the latitude, a solar curve's
        // value, an hour's temperature share of the detailed temperature file. Before, the office was
        // calculated with such a latitude or solar value into an overflow and no figures, and one of the
        // file's values that no run reads (its longitude) stayed no number in the climate.
        {"latitude that is no number", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             patch(path, 8, single(std::numeric_limits<float>::quiet_NaN()));
         },
         {"T4837 " + QDir::toNativeSeparators(path) + " | 8\nstep=6"}},
        {"longitude infinite", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             patch(path, 12, single(-std::numeric_limits<float>::infinity()));
         },
         {"T4837 " + QDir::toNativeSeparators(path) + " | 12\nstep=6"}},
        {"solar curve value infinite", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             patch(path, solar, single(std::numeric_limits<float>::infinity()));
         },
         {"T4837 " + QDir::toNativeSeparators(path) + " | " + QString::number(solar) + "\nstep=6"}},
        {"detailed temperature share that is no number", 30001,
         [&] {
             writeClimate(path, "Bad", 1);
             writeFile(climateDir + "/30001 Bad.stf", stfBytes(3, 17));
         },
         {"T4837 " + QDir::toNativeSeparators(climateDir + "/30001 Bad.stf") + " | " + QString::number(2 * 410 + 2 + 17 * 8)
          + "\nstep=8"}},
        {"missing old site file", 2, [] {}, {"T1228\nT1229\nT1230"}},
        {"missing numbered file", 999, [] {},
         {"T9213", "T1233" + climateDir + "/999*.CLM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        QFile::remove(climateDir + "/30001 Bad.sta");
        QFile::remove(climateDir + "/30001 Bad.stf");
        c.make();
        tables.Kv_ClassHours(1, 1, 0) = 55;
        r.ReadClimateFile(c.number);
        if (!c.messages.isEmpty())
            EXPECT_EQ(prompt.messages(), c.messages);
        else
            EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(climate.Name, QStringLiteral("Kiruna"));
        EXPECT_EQ(climate.SiteNr, 20001);
        EXPECT_EQ(climate.mvarSiteName, QStringLiteral("Kiruna"));
        EXPECT_EQ(adress.Climate()->FileName, QStringLiteral("20001 Kiruna.clm"));
        EXPECT_EQ(r.Kv_ClimateFileName, QStringLiteral("20001 Kiruna.clm"));
        EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 55);
    }
    EXPECT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(located, QStringList{"OneMissingCLM999"});
    prompt.clear();
    QFile::remove(climateDir + "/30001 Bad.sta");
    writeClimate(path, "Bad", 1);
    {
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        f.resize(f.size() - 4000);
    }
    r.ReadClimateFile(30001);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("T1254"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
}

// The message of a number without a file, in each language, and the climate-file index that is read for
// it only where there is one.
TEST_F(Reader, AMissingNumberIsToldInTheLanguageAndLooksInTheIndex)
{
    for (const auto& [file, expected] :
         {std::pair{QStringLiteral("Svenska.cod"), QStringLiteral("Kan inte hitta klimat med nr 999")},
          std::pair{QStringLiteral("English.cod"), QStringLiteral("Cannot find climate number 999")}}) {
        SCOPED_TRACE(file.toStdString());
        testing::ShippedLanguageTable language(file);
        ASSERT_TRUE(language.loaded());
        prompt.clear();
        ClimatInfoClass index;
        ClimateReadServices s{adress, dir.filePath("base"), {}, &index, language.texts(), prompt, {}, {}, {}};
        ClimateReader r(climate, tables, choice, s);
        r.ReadClimateFile(999);
        ASSERT_FALSE(prompt.messages().isEmpty());
        EXPECT_EQ(prompt.messages().first(), expected);
        EXPECT_EQ(index.CurrentClimateNr(), 0);  // no index file: nothing to look in
    }
    writeFile(climateDir + "/ClimateFiles.kri", "999\t999 Nowhere.clm\tNowhere\t\r\n");
    ClimateReader r = reader();
    r.ReadClimateFile(999);
    EXPECT_EQ(info.CurrentClimateNr(), 999);
    EXPECT_EQ(info.NrOfFiles(), 1);
}

TEST_F(Reader, AMissingFileFoundByTheUserIsRead)
{
    writeClimate(dir.filePath("elsewhere/40001 Visby.clm"), "Visby", 3);
    locateAnswer = dir.filePath("elsewhere/40001 Visby.clm");
    ClimateReader r = reader();
    r.ReadClimateFile(40001);
    EXPECT_EQ(located, QStringList{"OneMissingCLM40001"});
    EXPECT_EQ(climate.Name, QStringLiteral("Visby"));
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 3);
}

// A file that turns up while the user is told it is missing is located by its kind, with the description
// of a climate file, and read.
TEST_F(Reader, AFileThatTurnsUpWhileMissingIsLocatedAndRead)
{
    class ArrivingPrompt : public testing::ScriptedPrompt {
    public:
        std::function<void()> onMissing;

    protected:
        Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
        {
            if (text.startsWith(QStringLiteral("T9213")) && onMissing)
                onMissing();
            return testing::ScriptedPrompt::showMessage(text, buttons, icon, title);
        }
    };
    ArrivingPrompt arriving;
    arriving.onMissing = [this] { writeClimate(climateDir + "/50001 Lulea.clm", "Lulea", 4); };
    ClimateReadServices s{adress, dir.filePath("base"), {}, &info, texts, arriving, {}, {}, {}};
    s.LStrings = [](int n) { return QStringLiteral("L%1").arg(n); };
    s.OpenFileAtNear = [this](const QString& kind, QString& description, QString&) {
        located << kind;
        descriptions << description;
        return std::int16_t(1);
    };
    ClimateReader r(climate, tables, choice, s);
    r.ReadClimateFile(50001);
    EXPECT_EQ(located, QStringList{"CLM"});
    EXPECT_EQ(descriptions, QStringList{"L23"});
    EXPECT_EQ(climate.Name, QStringLiteral("Lulea"));
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 4);
}

// ----------------------------------------------------------------------- standard reference climates ---

QByteArray yearFile(float temperature, int radiation)
{
    QByteArray text = "1\r\n2\r\n3\r\n";
    for (int i = 0; i < 8760; ++i)
        text += QStringLiteral("2001;1;1;%1;0;1;%2;80;0;0;%3;%4\r\n")
                    .arg(i % 24)
                    .arg(QString::number(temperature).replace('.', ','))
                    .arg(radiation)
                    .arg(radiation * 2)
                    .toLatin1();
    return text;
}

class Standard : public Reader {
protected:
    void SetUp() override
    {
        Reader::SetUp();
        const QString sveby = climateDir + "/Sveby16/";
        QDir().mkpath(sveby);
        for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
            const QString form = SVEBY16_DataClass::RemoveSwedSign(QString::fromUtf8(Sveby16PlaceRows[i].name));
            writeFile(sveby + form + " 2016.csv", {});
        }
        writeFile(sveby + "Stockholm 81-10 SvebySMHI.csv", yearFile(5.0f, 10));
        writeFile(sveby + "Stockholm 2016.csv", yearFile(3.0f, 10));
        writeFile(sveby + "Solna 2016.csv", yearFile(7.5f, 20));
        writeFile(sveby + "Solna 2016.sta", staText());
        writeClimate(sveby + "57407 Stockholm.clm", "Stockholm", 2);
        writeFile(sveby + "57407 Stockholm.sta", staText());
        places = SVEBY16_DataClass(dir.path());
        places.Build(prompt);
        ASSERT_TRUE(prompt.messages().isEmpty());
        choice.SVEBY16 = 206;  // Solna, whose nearest station is Stockholm
        choice.SVEBY16_Generation = 0;
        choice.Ps_Sveby16SiteName = "Solna";
        choice.Kr_ClimateSite = 57407;
    }
};

TEST_F(Standard, APlaceReadsItsStationFileAndItsCorrection)
{
    ClimateReader r = reader();
    r.menu.Climate_1Visible = false;
    r.ReadClimateFile(5);  // hands over to the standard reading
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    EXPECT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));
    EXPECT_EQ(climate.FilenameFull, climateDir + "/Sveby16/57407*.CLM");
    EXPECT_EQ(r.Kv_ClimateFileName, QStringLiteral("57407 Stockholm.clm"));
    EXPECT_EQ(climate.SiteNr, 57407);
    EXPECT_EQ(places.Fileplace(0), climateDir + "/Sveby16/");
    EXPECT_FLOAT_EQ(places.RadCorrection(1), 2.0f);
    EXPECT_FLOAT_EQ(places.RadCorrection(2), 2.0f);
    // The class hours and the temperature statistics are the place's (7.5 °C), not its station's
    // (5 °C): the station's file gives only the radiation ratio.
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 15), 3650);
    EXPECT_EQ(tables.Kv_ClassHours(2, 1, 15), 5110);
    EXPECT_FLOAT_EQ(climate.AverageTempDygn, 7.5f);
    EXPECT_EQ(tables.Kv_MonthDataOk, 1);
    EXPECT_FALSE(r.menu.Climate_1Visible);  // the month entry is left as it was

    // The same place again: nothing is read.
    tables.Kv_ClassHours(1, 1, 15) = 1;
    r.ReadClimateClm();
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 15), 1);
    EXPECT_EQ(climate.NrOfRead, 1);
}

// A station's numbered climate, measured where the station's hour file was, takes the sun of a whole year
// of that file's hours; a station file that is missing, cut short or damaged (a number too large for any,
// a month beyond the whole numbers) leaves the climate's classes alone, and the climate is read as ever,
// without a word: the sun by the hours is for the solar cells only.
TEST_F(Standard, ANumberedStationClimateTakesAWholeYearOfItsStationsSunOrNone)
{
    writeClimate(climateDir + "/57407 Stockholm.clm", "Stockholm", 2, 0, 59.283f, 18.040f);
    const QString station = climateDir + "/Sveby16/Stockholm 81-10 SvebySMHI.csv";
    const QByteArray whole = yearFile(5.0f, 10);
    const qsizetype firstLine = whole.indexOf("2001;1;1;0;0;1;5;");
    ASSERT_GT(firstLine, 0);
    QByteArray tooLarge = whole, bigMonth = whole;
    tooLarge.replace(firstLine, 17, "2001;1;1;0;0;1;1e400;");
    bigMonth.replace(firstLine, 17, "2001;99999;1;0;0;1;5;");
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        std::size_t hours;
    };
    const Case cases[] = {
        {"a whole year", whole, 8760},
        {"missing", std::nullopt, 0},
        {"cut short", whole.left(whole.indexOf("\r\n", firstLine + 4000 * 40) + 2), 0},
        {"a temperature too large", tooLarge, 0},
        {"a month beyond the whole numbers", bigMonth, 0},
    };
    choice.SVEBY16 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(station);
        if (c.file)
            writeFile(station, *c.file);
        climate.SiteNr = 0;
        tables.Kv_HourSun.hours.assign(3, ClimateHourSun{});
        ClimateReader r = reader();
        r.ReadClimateFile(57407);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
        prompt.clear();
        EXPECT_EQ(climate.SiteNr, 57407);
        EXPECT_EQ(climate.Name, QStringLiteral("Stockholm"));
        EXPECT_EQ(tables.Kv_ClassHours(2, 1, -10), 2);
        EXPECT_EQ(tables.Kv_HourSun.hours.size(), c.hours);
        if (c.hours > 0) {
            EXPECT_FLOAT_EQ(tables.Kv_HourSun.latitude, 59.283f);
            EXPECT_FLOAT_EQ(tables.Kv_HourSun.hours[5].beam, 10.0f);
            EXPECT_FLOAT_EQ(tables.Kv_HourSun.hours[5].diffuse, 20.0f);
        }
    }
}

TEST_F(Standard, ThePlaceIsFoundAgainByItsNameOrNotReadAtAll)
{
    choice.SVEBY16 = 5;
    ClimateReader r = reader();
    r.ReadClimateClm();
    EXPECT_EQ(choice.SVEBY16, 206);
    EXPECT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));

    choice.Ps_Sveby16SiteName = "Atlantis";
    climate.Name = "kept";
    r.ReadClimateClm();
    EXPECT_EQ(climate.Name, QStringLiteral("kept"));
    // The place that is not there is named.
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("T9235 Atlantis")});
}

TEST_F(Standard, AProjectOpenedBeforeAnySiteWindowFindsItsPlace)
{
    // At the program's start nothing has made the place table ready yet.
    places = SVEBY16_DataClass();
    ASSERT_EQ(places.NrOfSite, 0);
    climate.Name = "Göteborg";
    ClimateReader r = reader();
    r.ReadClimateClm();
    EXPECT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));
    EXPECT_EQ(choice.SVEBY16, 206);
    EXPECT_EQ(places.Fileplace(0), climateDir + "/Sveby16/");
}

TEST_F(Standard, ThePlaceOfTheSameNumberAsTheFirstOldSiteIsRead)
{
    // The current climate has site number 0 (the first old site): a standard place is still read.
    climate.SiteNr = 0;
    choice.Kr_ClimateSite = 0;
    ClimateReader r = reader();
    r.ReadClimateClm();
    EXPECT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));
}

TEST_F(Standard, ADamagedPlaceFileKeepsThePreviousClimate)
{
    writeFile(climateDir + "/Sveby16/Solna 2016.csv", "1\r\n2\r\n3\r\n2001;1;1;9;0;1;5\r\n");
    climate.Name = "before";
    tables.Kv_ClassHours(1, 1, 0) = 55;
    ClimateReader r = reader();
    r.ReadClimateClm();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].endsWith("step=8100"));
    EXPECT_EQ(climate.Name, QStringLiteral("before"));
    EXPECT_EQ(tables.Kv_ClassHours(1, 1, 0), 55);
    EXPECT_FLOAT_EQ(places.RadCorrection(1), 1.0f);
}

// A place whose hour file turns out damaged keeps all of the climate loaded before: its detailed hours
// and the radiation corrections of the place read before, not the station's hours or corrections of 1.
TEST_F(Standard, ADamagedPlaceFileKeepsThePreviousDetailedHoursAndCorrections)
{
    // The station's climate file has detailed hours of its own.
    const QString station = climateDir + "/Sveby16/57407 Stockholm.stf";
    writeFile(station, stfBytes(48, -1));
    ClimateReader r = reader();
    r.ReadClimateClm();  // Solna, corrections 2
    ASSERT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));
    ASSERT_FLOAT_EQ(places.RadCorrection(1), 2.0f);
    ASSERT_TRUE(climate.DetaljedTemp);
    ASSERT_EQ(climate.DetaljedTempNr, 48);

    // Stockholm's own hour file is damaged; the station file it shares with Solna now holds 3 hours.
    writeFile(station, stfBytes(3, -1));
    writeFile(climateDir + "/Sveby16/Stockholm 2016.csv", "1\r\n2\r\n3\r\n2001;1;1;9;0;1;5\r\n");
    choice.SVEBY16 = 211;
    choice.Ps_Sveby16SiteName = "Stockholm";
    r.ReadClimateClm();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(climate.Name, QStringLiteral("Solna(Sveby 2016)"));
    EXPECT_FLOAT_EQ(places.RadCorrection(1), 2.0f);
    EXPECT_FLOAT_EQ(places.RadCorrection(2), 2.0f);
    EXPECT_TRUE(climate.DetaljedTemp);
    EXPECT_EQ(climate.DetaljedTempNr, 48);
    EXPECT_DOUBLE_EQ(climate.OutDoorTempHour(48, 0), float(1.0 / 51.0));
}

}  // namespace
}  // namespace kr7
