#include "model/heatproduction/quick_cop.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

namespace kr7 {

namespace {

// A number as the boxes read it: the leading number, 0 when there is none; a number too large to
// hold counts as 0 as well, since the test shows no messages.
double quickTestNumber(const QString& text)
{
    try {
        return NumValueSimple(text);
    } catch (const RuntimeError&) {
        return 0.0;
    }
}

// The first characters of the texts that mark a box as holding no value.
constexpr int NoValueLength = 8;

}  // namespace

QuickCopTest::QuickCopTest(const Texts& texts) : texts_(&texts)
{
    entries_.fill(QStringLiteral("0"));
    box_.fill(QStringLiteral("-"));
}

QString QuickCopTest::text(int n) const
{
    return texts_->Strings(n);
}

double QuickCopTest::entry(int e) const
{
    return quickTestNumber(entries_.at(std::size_t(e)));
}

double QuickCopTest::valueOf(int index) const
{
    return quickTestNumber(box(index));
}

bool QuickCopTest::holdsNoValue(int index) const
{
    return box(index).left(NoValueLength) == text(5342).left(NoValueLength);
}

void QuickCopTest::write(int index, const QString& value)
{
    if (box_.at(std::size_t(index)) == value)
        return;
    box_[std::size_t(index)] = value;
    change(index);
}

void QuickCopTest::tempAtOutdoor(int target, int input, int low, int high, int x1, int x2, int y1, int y2, int below,
                                 int above)
{
    QString result;
    if (holdsNoValue(input)) {
        result = text(5349);
    } else {
        const double x = valueOf(input);
        if (x < entry(low))
            result = text(below);
        else if (x > entry(high))
            result = text(above);
        else
            result = Format(InterpolateClamped(x, entry(x1), entry(x2), entry(y1), entry(y2)), QStringLiteral("0.00"));
    }
    write(target, result);
    change(target);
}

void QuickCopTest::copAtBrine(int target, int input, int a, int b)
{
    QString result;
    if (holdsNoValue(input)) {
        result = text(5349);
    } else {
        const double x = valueOf(input);
        if (x < entry(22))
            result = text(5346);
        else if (x > entry(24))
            result = text(5343);
        else if (holdsNoValue(a) && holdsNoValue(b))
            result = text(5350);
        else if (holdsNoValue(a))
            result = box(b);
        else if (holdsNoValue(b))
            result = box(a);
        else if (x < entry(13))
            result = text(5348);
        else if (x > entry(14))
            result = text(5345);
        else
            result = Format(InterpolateClamped(x, entry(13), entry(14), valueOf(a), valueOf(b)), QStringLiteral("0.00"));
    }
    write(target, result);
    change(target);
}

void QuickCopTest::change(int index)
{
    // The two outdoor boxes show one temperature: a change of one recomputes the other's panel too.
    if (index == 5)
        write(0, box(5));
    else
        write(5, box(0));
    // Heat-carrier temperature of hot water, radiators, ventilation and the brine temperature at the
    // outdoor temperature; the COP at the table's two brine temperatures for each heat-carrier
    // temperature; the COP at the brine temperature between them.
    auto temps = [this](int input, std::array<int, 4> targets) {
        const int values[4][2] = {{5, 8}, {6, 9}, {7, 10}, {3, 4}};
        for (int k = 0; k < 4; ++k)
            tempAtOutdoor(targets[std::size_t(k)], input, 1, 23, 11, 12, values[k][0], values[k][1], 5347, 5344);
    };
    auto copsAtHeatCarrier = [this](int input, int lowBrine, int highBrine) {
        tempAtOutdoor(lowBrine, input, 25, 21, 16, 15, 19, 17, 5348, 5345);
        tempAtOutdoor(highBrine, input, 25, 21, 16, 15, 20, 18, 5348, 5345);
    };
    switch (index) {
    case 0:
        temps(0, {1, 2, 3, 4});
        break;
    case 5:
        temps(5, {7, 8, 9, 6});
        break;
    case 6:
        copAtBrine(16, 6, 10, 13);
        copAtBrine(17, 6, 11, 14);
        copAtBrine(18, 6, 12, 15);
        break;
    case 7:
        copsAtHeatCarrier(7, 10, 13);
        break;
    case 8:
        copsAtHeatCarrier(8, 11, 14);
        break;
    case 9:
        copsAtHeatCarrier(9, 12, 15);
        break;
    case 10:
    case 13:
        copAtBrine(16, 6, 10, 13);
        break;
    case 11:
    case 14:
        copAtBrine(17, 6, 11, 14);
        break;
    case 12:
    case 15:
        copAtBrine(18, 6, 12, 15);
        break;
    default:
        break;
    }
}

}  // namespace kr7
