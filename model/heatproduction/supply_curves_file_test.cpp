// The supply-temperature curves as one block that a project file carries.
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "model/heatproduction/heat_model_fixture.h"

#include <QBuffer>

#include <cstring>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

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
    testing::EditSupplyCurves(m);
    const QByteArray bytes = m.curveBytes() + QByteArray("next");
    Primärenergi back;
    EXPECT_EQ(readCurves(back, bytes), bytes.size() - 4);
    testing::ExpectEditedSupplyCurves(back);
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
    EXPECT_EQ(readCurves(m, older), 0);
    EXPECT_EQ(m.FrRadCurv(2, 0), 80.0f);
    EXPECT_EQ(readCurves(m, QByteArray()), 0);
}

TEST(SupplyCurveFiling, ADamagedCountChangesNothing)
{
    Primärenergi m;
    QByteArray bytes = m.curveBytes();
    const std::int16_t bad = 300;
    std::memcpy(bytes.data() + 4, &bad, 2);
    Primärenergi back;
    back.setFrRadCurv(2, 0, 80);
    EXPECT_THROW(readCurves(back, bytes), RuntimeError);
    EXPECT_EQ(back.FrRadCurv(2, 0), 80.0f);
    EXPECT_EQ(back.FrRadCurvFrBryt, 0);
}

}  // namespace
}  // namespace kr7
