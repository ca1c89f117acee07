/*
 * Turns the figures of a type building into the lines of text added to its description. The two
 * public calculations share facadeArea as their divisor, and TypeBuildingSummaryText formats their
 * results together with the weight classes and the powers, taking every label from the language
 * texts.
 */
#include "model/library/type_building_summary.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <QLocale>

namespace kr7 {

namespace {

// Numbers of language texts, handed to Texts::Strings. The three weight names must stay
// consecutive, because the class is added to TextLight.
enum Text {
    TextUm = 5021,
    TextSimplifiedWeight = 5022,
    TextHeatCapacity = 2517,
    TextWindowShare = 5024,
    TextOfFacadeArea = 5025,
    TextInternalLoads = 5054,
    TextLighting = 879,
    TextDay = 481,
    TextNight = 5050,
    TextPersons = 5053,
    TextEquipment = 2295,
    TextLight = 369,  // 369..371: light, medium, heavy
};

double facadeArea(const TypeBuildingFigures& f)
{
    double a = 0;
    for (float w : f.wallArea)
        a += w;
    return a;
}

}  // namespace

// Each facade counts by its area: 300 m² at 0.2 and 100 m² at 0.6 give (60 + 60) / 400 = 0.3.
double FacadeUm(const TypeBuildingFigures& f)
{
    const double area = facadeArea(f);
    if (area <= 0)
        return 0;
    double ua = 0;
    for (std::size_t d = 0; d < 4; ++d)
        ua += double(f.wallU[d]) * f.wallArea[d];
    return ua / area;
}

double WindowSharePercent(const TypeBuildingFigures& f)
{
    const double area = facadeArea(f);
    if (area <= 0)
        return 0;
    double windows = 0;
    for (float w : f.windowArea)
        windows += w;
    return 100 * windows / area;
}

QString TypeBuildingSummaryText(const TypeBuildingFigures& f, const Texts& texts)
{
    const QString crlf = QStringLiteral("\r\n");
    // Takes the default locale at the time of the call, which decides the decimal sign.
    const QLocale locale;
    auto T = [&texts](int n) { return texts.Strings(n); };
    // The weight classes 1..3 are light, medium and heavy; anything else names no class.
    auto weight = [&T](int cls) { return cls >= 1 && cls <= 3 ? T(TextLight + cls - 1) : QString(); };
    auto one = [&locale](double v) { return Format(v, QStringLiteral("0.0"), locale); };
    auto powers = [&](int label, const std::array<float, 2>& p) {
        return T(label) + QLatin1Char(' ') + T(TextDay) + QStringLiteral(" = ") + one(p[0]) + QStringLiteral(" W/m² ")
               + T(TextNight) + QStringLiteral(" = ") + one(p[1]) + QStringLiteral(" W/m² ");
    };
    QString s = crlf;
    s += T(TextUm) + QStringLiteral(" = ") + one(FacadeUm(f)) + QStringLiteral(" W/m²·°C") + crlf;
    // simpVal counts from 0 and the classes from 1, so 2 becomes class 3, text 371. heavyClass
    // already counts from 1.
    s += T(TextSimplifiedWeight) + QStringLiteral(" = ") + weight(f.simpVal + 1) + crlf;
    s += T(TextHeatCapacity) + QStringLiteral(" = ") + weight(f.heavyClass) + crlf;
    s += T(TextWindowShare) + QStringLiteral(" = ") + Format(WindowSharePercent(f), QStringLiteral("0"), locale)
         + QStringLiteral(" % ") + T(TextOfFacadeArea) + crlf;
    s += T(TextInternalLoads) + crlf;
    s += powers(TextLighting, f.lighting) + crlf;
    s += powers(TextPersons, f.persons) + crlf;
    // The last line gets no line end.
    s += powers(TextEquipment, f.equipment);
    return s;
}

}  // namespace kr7
