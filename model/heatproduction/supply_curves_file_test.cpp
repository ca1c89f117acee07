// The supply-temperature curves as one block that a project file carries.
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QBuffer>

#include <cstring>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Writes the curves of m as a project file would hold them and appends the bytes of after
// unchanged, so a test can check where a later read stops.
QByteArray curveBytes(Primärenergi& m, const QByteArray& after)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    m.fileCurves(file, false);
    buffer.write(after);
    return bytes;
}

// Reads the curves from bytes and gives the position after them.
qint64 readCurves(Primärenergi& m, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    m.fileCurves(file, true);
    return file.pos();
}

TEST(SupplyCurveFiling, TheCurvesOfAProjectReadBack)
{
    Primärenergi m;
    m.FrRadCurvFrBryt = 2;
    m.setFrRadCurv(1, 1, -5);
    m.setFrRadCurv(2, 1, 55);
    m.setFrRadCurv(3, 2, 41);
    m.FrRadCurvLowConst = 1;
    m.FrVentCurvReturShow = 1;
    m.setFrVentCurv(2, -1, 25);
    m.FrWaterFram = 55;
    m.FrMode = 1;
    // The four bytes of "next" stand for whatever follows the curves, so a read that ends at size
    // - 4 has consumed exactly the block and nothing beyond it.
    const QByteArray bytes = curveBytes(m, QByteArray("next"));
    Primärenergi back;
    EXPECT_EQ(readCurves(back, bytes), bytes.size() - 4);
    EXPECT_EQ(back.FrRadCurvFrBryt, 2);
    EXPECT_EQ(back.FrRadCurv(1, 1), -5.0f);
    EXPECT_EQ(back.FrRadCurv(2, 1), 55.0f);
    EXPECT_EQ(back.FrRadCurv(3, 2), 41.0f);
    EXPECT_EQ(back.FrRadCurvLowConst, 1);
    EXPECT_EQ(back.FrVentCurvReturShow, 1);
    EXPECT_EQ(back.FrVentCurv(2, -1), 25.0f);
    EXPECT_EQ(back.FrWaterFram, 55.0f);
    EXPECT_EQ(back.FrMode, 1);
    // The curve is also evaluated, not only compared field by field: -5 is exactly the outdoor
    // temperature of point 1, so the supply must be that point's 55.
    float fram = 0, retur = 0;
    back.FindFramRadTemp(-5, fram, retur);
    EXPECT_EQ(fram, 55.0f);
}

TEST(SupplyCurveFiling, AFileWithoutTheCurvesKeepsTheModelsAndReadsOn)
{
    // What follows the section in a file written before the curves were kept there: the version as a
    // Single, twice.
    QByteArray older(8, '\0');
    const float v = 201605.0f;
    std::memcpy(older.data(), &v, 4);
    std::memcpy(older.data() + 4, &v, 4);
    Primärenergi m;
    m.setFrRadCurv(2, 0, 80);
    // Position 0 means that the bytes looked at were given back, so the next reader still finds
    // the version at the start.
    EXPECT_EQ(readCurves(m, older), 0);
    EXPECT_EQ(m.FrRadCurv(2, 0), 80.0f);
    EXPECT_EQ(readCurves(m, QByteArray()), 0);
}

TEST(SupplyCurveFiling, ADamagedCountChangesNothing)
{
    Primärenergi m;
    QByteArray bytes = curveBytes(m, {});
    const std::int16_t bad = 300;
    // The two bytes at offset 4 are overwritten with 300, and the read must throw instead of
    // accepting them.
    std::memcpy(bytes.data() + 4, &bad, 2);
    Primärenergi back;
    back.setFrRadCurv(2, 0, 80);
    EXPECT_THROW(readCurves(back, bytes), RuntimeError);
    // The supply set before the read and the breakpoint count of 0 must both survive, so nothing
    // may be stored before the count is checked.
    EXPECT_EQ(back.FrRadCurv(2, 0), 80.0f);
    EXPECT_EQ(back.FrRadCurvFrBryt, 0);
}

}  // namespace
}  // namespace kr7
