/*
 * Checks the kind names, the conversions and the equality of the run-time typed value. The cases
 * build values straight from C++ arguments, so they also pin which kind each argument type
 * selects. Where the decimal sign matters a fixed Swedish locale is passed, which keeps the result
 * independent of the machine.
 */
#include "core/numbers/dynamic_value.h"

#include "core/base/errors.h"
#include "core/numbers/numbers_test_support.h"

#include <gtest/gtest.h>

using namespace kr7;

namespace {
class Named : public DynamicObject {
public:
    QString typeName() const override { return QStringLiteral("TotalAnalysÅtgärdClass"); }
};
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
}  // namespace

TEST(DynamicValue, KindNames)
{
    EXPECT_EQ(DynamicValue().typeName(), QStringLiteral("Empty"));
    EXPECT_EQ(DynamicValue(std::int16_t{1}).typeName(), QStringLiteral("Integer"));
    EXPECT_EQ(DynamicValue(1).typeName(), QStringLiteral("Long"));
    EXPECT_EQ(DynamicValue(1.0f).typeName(), QStringLiteral("Single"));
    EXPECT_EQ(DynamicValue(1.0).typeName(), QStringLiteral("Double"));
    EXPECT_EQ(DynamicValue(true).typeName(), QStringLiteral("Boolean"));
    EXPECT_EQ(DynamicValue::date(1.5).typeName(), QStringLiteral("Date"));
    // Without its own const char* constructor a literal would turn into a bool and be a Boolean.
    EXPECT_EQ(DynamicValue("a").typeName(), QStringLiteral("String"));
    EXPECT_EQ(DynamicValue(QByteArray("ab")).typeName(), QStringLiteral("Byte()"));
    EXPECT_EQ(DynamicValue(std::make_shared<Named>()).typeName(), QStringLiteral("TotalAnalysÅtgärdClass"));
    // A typed null pointer keeps the kind Object.
    EXPECT_EQ(DynamicValue(std::shared_ptr<DynamicObject>()).typeName(), QStringLiteral("Nothing"));
}

TEST(DynamicValue, Conversions)
{
    EXPECT_EQ(DynamicValue(true).toDouble(), -1.0);
    EXPECT_EQ(DynamicValue().toInteger(), 0);
    EXPECT_EQ(DynamicValue(2.5).toInteger(), 2) << "halves to the even neighbour";
    EXPECT_EQ(DynamicValue(3.5).toLong(), 4);
    // 40000 lies above 32767, the largest 16-bit integer.
    EXPECT_THROW(DynamicValue(40000.0).toInteger(), OverflowError);
    EXPECT_THROW(DynamicValue(1e300).toSingle(), OverflowError);
    EXPECT_DOUBLE_EQ(DynamicValue(QStringLiteral("2,5")).toDouble(swedish), 2.5);
    EXPECT_THROW(DynamicValue(QStringLiteral("x")).toDouble(swedish), TypeMismatchError);
    EXPECT_THROW(DynamicValue(QByteArray("ab")).toDouble(), TypeMismatchError);
    // The word is matched before any number conversion, so the system locale does not matter.
    EXPECT_TRUE(DynamicValue(QStringLiteral("True")).toBool());
    EXPECT_FALSE(DynamicValue(0.0).toBool());
    EXPECT_EQ(DynamicValue(2.5).toString(swedish), QStringLiteral("2,5"));
    EXPECT_THROW(DynamicValue(1.0).string(), TypeMismatchError);
}

TEST(DynamicValue, EqualityIsKindAndValue)
{
    EXPECT_EQ(DynamicValue(std::int16_t{5}), DynamicValue(std::int16_t{5}));
    EXPECT_NE(DynamicValue(std::int16_t{5}), DynamicValue(5.0));
    EXPECT_NE(DynamicValue::date(5.0), DynamicValue(5.0));
    EXPECT_TRUE(DynamicValue(1.0).isNumber());
    // isNumber asks for the stored kind; that the text could be converted does not count.
    EXPECT_FALSE(DynamicValue("1").isNumber());
}
