/*
 * Checks that schedules and schedule sets survive being written and read back in their file forms:
 * the full and the short binary record, the template file and the typed text record. The binary
 * tests write into a memory buffer, rewind it and read into a new object, so whatever matches must
 * have come from the bytes. Exact sizes are tested too, since a changed field or order would break
 * existing files. Damaged input has to end in a status or a false result.
 */
#include "model/schedules/schedule_template_file.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include "core/files/binary_file.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Two change points between start and end, hence Ntal 2 with points 0 to 3. The name has letters
// outside ASCII to test the text coding as well.
Shema sample()
{
    Shema s;
    s.Namn = QStringLiteral("Kontor åäö");
    s.Ntal = 2;
    s.Mat(0, 1) = 2;
    s.Mat(1, 0) = 600;
    s.Mat(1, 1) = 4;
    s.Mat(2, 0) = 1200;
    s.Mat(2, 1) = 1;
    s.Mat(3, 0) = 1440;
    s.Mat(3, 1) = 1;
    return s;
}

TEST(ShemaRecords, FullRecordOfAFreshScheduleTakes58BytesAfterTheName)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile file(&buffer);
    Shema fresh;
    fresh.ShemaPut(file);
    // "-" and its end code take 4 bytes.
    EXPECT_EQ(buffer.size(), 4 + 58);
    buffer.seek(0);
    Shema back;
    // A value that the record must replace: the fresh schedule never ran CalcAver, so its stored
    // average is 0.
    back.Avg(1) = 5;
    back.ShemaGet(file);
    EXPECT_EQ(back.Ntal, 0);
    EXPECT_FLOAT_EQ(back.Mat(0, 1), 1);
    EXPECT_FLOAT_EQ(back.Mat(1, 0), 1440);
    EXPECT_FLOAT_EQ(back.Avg(1), 0);
}

TEST(ShemaRecords, FanRecordCarriesWeightsButNotTheEditorFields)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile file(&buffer);
    Shema fan = sample();
    fan.Vag = true;
    fan.VagHel = 3;
    fan.VagHalv = 1.5f;
    fan.VagHygDag = 0.5f;
    fan.VagHygNatt = 0.25f;
    fan.OneStep = true;
    fan.MinTVärde = 60;
    fan.ShemaPut(file);
    buffer.seek(0);
    Shema back;
    back.ShemaGet(file);
    EXPECT_TRUE(back.Vag);
    EXPECT_FLOAT_EQ(back.VagHel, 3);
    EXPECT_FLOAT_EQ(back.VagHalv, 1.5f);
    EXPECT_FLOAT_EQ(back.VagHygDag, 0.5f);
    EXPECT_FLOAT_EQ(back.VagHygNatt, 0.25f);
    // OneStep and MinTVärde were set in the source but are not in the record, so the new schedule
    // shows its own defaults.
    EXPECT_FALSE(back.OneStep);
    EXPECT_FLOAT_EQ(back.MinTVärde, 0);
    EXPECT_EQ(back.Namn, fan.Namn);
    EXPECT_FLOAT_EQ(back.Mat(2, 0), 1200);
}

TEST(ShemaRecords, SetRecordCarriesTheTemplates)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile file(&buffer);
    ShemaGrupp gs;
    gs.Initialize();
    EXPECT_EQ(gs.Save(file), 1);
    buffer.seek(0);
    ShemaGrupp back;
    EXPECT_TRUE(back.load(file));
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.GShema(2)->Namn, QStringLiteral("Night"));
    EXPECT_FLOAT_EQ(back.GShema(2)->Mat(1, 0), 480);
    // A record cut short reports failure.
    QBuffer cut;
    // Twenty bytes hold the template count and the start of the first template but not all its
    // points. The read runs out inside the template's load, and the set's load passes the failure
    // on.
    cut.setData(buffer.data().left(20));
    cut.open(QIODevice::ReadOnly);
    BinaryFile cutFile(&cut);
    ShemaGrupp partial;
    EXPECT_FALSE(partial.load(cutFile));
}

TEST(ScheduleTemplateFile, RoundTripChangesOnlyThePoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kontor.bsm"));
    const Shema s = sample();
    ASSERT_EQ(writeScheduleTemplate(path, QStringLiteral("Mall 1"), s), TemplateFileStatus::Ok);
    ScheduleTemplateData data;
    ASSERT_EQ(readScheduleTemplate(path, data), TemplateFileStatus::Ok);
    EXPECT_EQ(data.name, QStringLiteral("Mall 1"));
    Shema target;
    target.Namn = QStringLiteral("egen");
    // Name and UppTVärde get values of their own, so the checks at the end can show that applying
    // the template leaves them alone.
    target.UppTVärde = 15;
    applyScheduleTemplate(data, target);
    EXPECT_EQ(target.Ntal, 2);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(target.Mat(i, 0), s.Mat(i, 0));
        EXPECT_FLOAT_EQ(target.Mat(i, 1), s.Mat(i, 1));
    }
    EXPECT_EQ(target.Namn, QStringLiteral("egen"));
    EXPECT_FLOAT_EQ(target.UppTVärde, 15);
}

TEST(ScheduleTemplateFile, ConstantScheduleTakes18BytesAfterAnEmptyName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.bsm"));
    ASSERT_EQ(writeScheduleTemplate(path, QString(), Shema()), TemplateFileStatus::Ok);
    // An empty name takes 2 bytes for its end code; Ntal takes 2 and the two points 8 each, which
    // gives 18.
    EXPECT_EQ(QFileInfo(path).size(), 2 + 18);
}

TEST(ScheduleTemplateFile, DamagedFilesAreRefused)
{
    QTemporaryDir dir;
    // Writes a template file by hand, so that the stated count and the number of points present
    // can disagree.
    auto writeRaw = [&](const QString& name, std::int16_t ntal, int points) {
        const QString path = dir.filePath(name);
        BinaryFile f;
        f.open(path, BinaryFile::Mode::Write);
        f.writeString(QStringLiteral("x"));
        f.writeInteger(ntal);
        for (int i = 0; i < points; ++i) {
            f.writeSingle(static_cast<float>(i));
            f.writeSingle(1);
        }
        f.commit();
        return path;
    };
    ScheduleTemplateData data;
    data.name = QStringLiteral("unchanged");
    // All 102 points are present here, so the count alone causes the refusal: Ntal 100 would need
    // point 101, one above the table's last row.
    EXPECT_EQ(readScheduleTemplate(writeRaw(QStringLiteral("big.bsm"), 100, 102), data), TemplateFileStatus::TooManyPoints);
    EXPECT_EQ(readScheduleTemplate(writeRaw(QStringLiteral("neg.bsm"), -5, 0), data), TemplateFileStatus::TooManyPoints);
    // Ntal 5 calls for 7 points, but only 3 follow.
    EXPECT_EQ(readScheduleTemplate(writeRaw(QStringLiteral("short.bsm"), 5, 3), data), TemplateFileStatus::Truncated);
    EXPECT_EQ(readScheduleTemplate(dir.filePath(QStringLiteral("none.bsm")), data), TemplateFileStatus::Missing);
    // None of the four refusals may touch the caller's data. This has to be checked before the
    // next read, which succeeds.
    EXPECT_EQ(data.name, QStringLiteral("unchanged"));
    // The largest count allowed: Ntal 99 uses points 0 to 100, which are 101.
    EXPECT_EQ(readScheduleTemplate(writeRaw(QStringLiteral("full.bsm"), 99, 101), data), TemplateFileStatus::Ok);
}

}  // namespace
}  // namespace kr7

#include "core/files/typed_value_file.h"
#include "core/testing/scripted_prompt.h"

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QString::number(n); }
};

TEST(ShemaTextRecords, SetRecordOfTheDefaultTemplatesReadsBack)
{
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    ShemaGrupp gs;
    gs.Initialize();
    TypedValueFile out(prompt, texts);
    // The content is taken from bytes() below, so the test needs no file of this name.
    out.openWrite(QStringLiteral("unused"));
    QString description = QStringLiteral("LGS");
    ASSERT_EQ(gs.filing(out, 1, description), 1);
    const QStringList lines = QString::fromLatin1(out.bytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Header, Exist, L_Antal, G_Antal, 4 x 2 x 3 slot numbers, then flag and 40 lines per template.
    EXPECT_EQ(lines.size(), 4 + 24 + 2 * 41);
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("mvarLShemaI(USERDAY_I,0,1,0)")));
    // The text record files the point table from row -2, unlike the binary records, which begin at
    // point 0.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("mvarMat(-2,0)")));

    TypedValueFile in(prompt, texts);
    in.openReadBytes(out.bytes());
    ShemaGrupp back;
    QString readDescription;
    ASSERT_EQ(back.filing(in, 2, readDescription), 1);
    EXPECT_EQ(readDescription, QStringLiteral("LGS"));
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.GShema(1)->Namn, QStringLiteral("Day"));
    EXPECT_FLOAT_EQ(back.GShema(2)->Mat(2, 0), 1080);
    // Reading must take exactly as many values as writing produced; a value left over would shift
    // whatever follows in a larger file.
    EXPECT_TRUE(in.atEnd());
}

TEST(ShemaTextRecords, AnyOtherDirectionFilesNothing)
{
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    TypedValueFile file(prompt, texts);
    // With no content at all, an attempt to read a value could not deliver one, yet the call has
    // to return 1 and leave the name alone.
    file.openReadBytes(QByteArray());
    Shema s;
    s.Namn = QStringLiteral("kvar");
    QString description;
    EXPECT_EQ(s.filing(file, 3, description), 1);
    EXPECT_EQ(s.Namn, QStringLiteral("kvar"));
}

}  // namespace
}  // namespace kr7
