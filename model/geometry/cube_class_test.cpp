#include "model/geometry/cube_class.h"

#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kr7::geometry {
namespace {

QByteArray savedCube(CubeClass& c, kr7::testing::ScriptedPrompt& prompt)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    c.FileWork(f, QStringLiteral("SAVE"), prompt);
    return bytes;
}

// The messages of a damaged record.
const kr7::testing::MapTexts damageTexts{{9205, QStringLiteral("Okänd post.")}, {9206, QStringLiteral("Slutar för tidigt.")}};

CubeClass loadedCube(QByteArray bytes, kr7::testing::ScriptedPrompt& prompt, qint64* stopped = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    CubeClass c;
    c.FileWork(f, QStringLiteral("load"), prompt, &damageTexts);
    if (stopped)
        *stopped = f.pos();
    return c;
}

TEST(CubeClass, RecordRoundTripsTheFiledFields)
{
    CubeClass a;
    a.MyNr = 12;
    a.Name = QStringLiteral("Flygel Öst");
    a.Xo = 3.5f, a.Yo = 4.5f, a.XL = 20.0f, a.YL = 8.0f, a.Angle = 30.0f, a.Height = 6.5f;
    a.Baselevel = 1.0f, a.NrFloor = 2, a.UndergroundLevel = -2.0f, a.heavyness = 2, a.HeavynessValue = 0.5f;
    a.RotateFromAct = 1;
    for (int i = 0; i <= 5; ++i)
        a.FasadDataRef(i) = static_cast<std::int16_t>(10 + i);
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = savedCube(a, prompt);
    qint64 stopped = 0;
    const CubeClass b = loadedCube(bytes + QByteArray("x"), prompt, &stopped);
    EXPECT_EQ(stopped, bytes.size());
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(b.MyNr, 12);
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(b.Xo, 3.5f);
    EXPECT_EQ(b.YL, 8.0f);
    EXPECT_EQ(b.Angle, 30.0f);
    EXPECT_EQ(b.Height, 6.5f);
    EXPECT_EQ(b.Baselevel, 1.0f);
    EXPECT_EQ(b.NrFloor, 2);
    EXPECT_EQ(b.UndergroundLevel, -2.0f);
    EXPECT_EQ(b.heavyness, 2);
    EXPECT_EQ(b.HeavynessValue, 0.5f);
    EXPECT_EQ(b.RotateFromAct, 1);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(b.FasadDataRef(i), 10 + i);
}

TEST(CubeClass, TruncatedRecordEndsWithItsMessage)
{
    CubeClass a;
    a.MyNr = 1;
    kr7::testing::ScriptedPrompt prompt;
    QByteArray bytes = savedCube(a, prompt);
    bytes.chop(10);
    loadedCube(bytes, prompt);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Slutar för tidigt.")});
}

TEST(CubeClass, CheckcubeSnapsOrRounds)
{
    CubeClass c;
    c.Xo = 17.37f, c.XL = 9.99f, c.Height = 12.345f;
    c.Checkcube(0.5f);
    EXPECT_FLOAT_EQ(c.Xo, 17.0f);
    EXPECT_FLOAT_EQ(c.XL, 9.5f);
    EXPECT_FLOAT_EQ(c.Height, 12.0f);
    CubeClass d;
    d.Xo = 1.23456f, d.Height = 3.46f;
    d.Checkcube(0.0f);
    EXPECT_FLOAT_EQ(d.Xo, 1.235f);
    EXPECT_FLOAT_EQ(d.Height, 3.5f);
}

TEST(CubeClass, PointsOfAnUnturnedBody)
{
    CubeClass c;
    GraphMenuModel editor;
    c.SetPunktsAndLines(editor);
    ASSERT_EQ(editor.PunktNr(), 9);
    EXPECT_FLOAT_EQ(editor.Punkt(2).x, 5.0f);  // corner 1, top left
    EXPECT_FLOAT_EQ(editor.Punkt(2).Y, 15.0f);
    EXPECT_FLOAT_EQ(editor.Punkt(4).x, 15.0f);  // corner 3, bottom right
    EXPECT_FLOAT_EQ(editor.Punkt(4).Y, 5.0f);
    EXPECT_FLOAT_EQ(c.MaxX, 15.0f);
    EXPECT_FLOAT_EQ(c.MinY, 5.0f);
}

}  // namespace
}  // namespace kr7::geometry
