/*
 * Turns one measure into Swedish sentences for print. The measure's type picks a branch and its
 * sub-type the wording; small lambdas build the phrases the branches share, and one of them, which
 * checks the line number, does the writing. A running count follows the last line filled, so that
 * the detail lines and the facade shares can be added after the type's own lines. Entered values
 * are printed as typed, while the locale shapes the numbers formatted here: the treated share, the
 * details and the facade shares.
 */
#include "economy/total/total_descriptions.h"

#include "economy/measure_descriptions.h"
#include "model/totalanalysis/total_analys.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/number_format.h"

namespace kr7 {

// Reads the measure and writes only the line texts and their count in the analysis. Lines above
// the new count are not cleared, so a shorter description can leave texts of an earlier call
// behind it; a reader has to stop at UTempAntal.
void SetStrings(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m, const QLocale& l)
{
    const int T = m.typ, ST = m.UnderTyp;
    float share = m.Andel;
    // Facade and window measures take their share from the separate parts instead of Andel, each
    // part weighing the same whatever its area. Facades 1, 1, 0 and 0 give 0.5 for type 2; with a
    // roof of 0 the same facades give 2 / 5 = 0.4 for type 3.
    if (T == 2)
        share = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4;
    else if (T == 3)
        share = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5;
    // Only a share of exactly 1 reads as the whole building; any other value is written as a
    // percentage.
    const QString S = share == 1 ? QStringLiteral("på hela byggnaden")
                                 : QStringLiteral("på ") + Format(share, QStringLiteral("0%"), l) + QStringLiteral(" av byggnaden");
    // The text as entered, used for printing; the numeric reading below serves only the decisions,
    // such as a test for zero or a choice of unit.
    const auto D = [&m](int k) { return m.DataText(k); };
    // A value as its box shows it: one too large to be read at all ("1e400") is 0.
    const auto number = [&m](int k) { return TotalAnalysÅtgärdClass::NumValueShown(m.DataText(k)); };
    const QString code = QString::number(T) + QLatin1Char(':') + QString::number(ST);
    const QString noRoutine =
        QStringLiteral("Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd ") + code;
    const QString undefined = QStringLiteral("Odefinierad index i Totalanalysclass:SetStrins ") + code;
    const auto line = [&a](int i, const QString& text) {
        if (i < 0 || i > 25)
            throw SubscriptError(QStringLiteral("UTempString(%1)").arg(i));
        a.UTempString(i) = text;
    };
    // Value k holds the unit choice. Choices 3 to 25 are accepted but give an empty unit; those
    // outside 0 to 25 raise the error.
    const auto unit = [&](int k) -> QString {
        const int u = CInt(number(k));
        if (u < 0 || u > 25)
            throw SubscriptError(QStringLiteral("U(%1)").arg(u));
        return u == 0 ? QStringLiteral("%") : u == 1 ? QStringLiteral("MWh/år") : u == 2 ? QStringLiteral("kWh/m².år") : QString();
    };
    // Set beforehand so that a type whose branch writes nothing still has one line, which matches
    // the starting count of 1.
    line(1, noRoutine);
    int count = 1;
    const QString W = QStringLiteral(" W/m²·°C ");
    // The U-value wordings of facades (2), roof (4) and slab (5).
    const auto envelope = [&](const QString& own, const QString& part) {
        // Sub-types 1 and 4 change the present U-value and so begin with `own`; 2 and 3 describe
        // the building part itself and begin with `part`.
        switch (ST) {
        case 1: return own + S + QStringLiteral(" ändras med en faktor ") + D(1);
        case 2: return part + S + QStringLiteral(" komletteras med ett skikt som har uvärde ") + D(1) + W;
        case 3: return part + S + QStringLiteral(" ändras så de får ett uvärde på ") + D(1) + W;
        case 4: return own + S + QStringLiteral(" ändras med en procentsiffra på ") + D(1) + QStringLiteral("%");
        default: return undefined;
        }
    };
    const auto loads = [&](const QString& what) {
        switch (ST) {
        case 1: return what + S + QStringLiteral(" ändras med en faktor ") + D(1);
        case 2: return what + S + QStringLiteral(" blir efter åtgärden ") + D(1) + QStringLiteral(" W/m²");
        case 3: return what + S + QStringLiteral(" ändras med ") + D(1) + QStringLiteral(" W/m²");
        case 4: return what + S + QStringLiteral(" ändras med en procentsiffra på ") + D(1) + QStringLiteral("%");
        default: return undefined;
        }
    };
    switch (T) {
    case 1:
        // Amounts 1 to 3 pair with the unit choices in values 5 to 7: amount -10 with choice 2
        // reads "ändras med -10 kWh/m².år".
        line(1, QStringLiteral("VärmeEnergin ") + S + QStringLiteral(" ändras med ") + D(1) + QLatin1Char(' ') + unit(5));
        line(2, QStringLiteral("ElEnergin ") + S + QStringLiteral(" ändras med ") + D(2) + QLatin1Char(' ') + unit(6));
        count = 2;
        // Heat and electricity are named even when zero, district cooling only when it changes.
        if (number(3) != 0) {
            line(3, QStringLiteral("FjärrkyleEnergin ") + S + QStringLiteral(" ändras med ") + D(3) + QLatin1Char(' ') + unit(7));
            count = 3;
        }
        break;
    case 2:
        line(1, envelope(QStringLiteral("Fasadernas u-värdet "), QStringLiteral("Fasaderna ")));
        // Value 2 is the leakage reduction in percent; zero reads as unchanged tightness.
        line(2, number(2) == 0 ? QStringLiteral("Fasaderna ") + S + QStringLiteral(" har samma täthet som tidigare ")
                               : QStringLiteral("Fasaderna ") + S + QStringLiteral(" tätas så läckaget blir ") + D(2) +
                                     QStringLiteral(" % mindre "));
        count = 2;
        break;
    case 3:
        if (ST == 1) {
            line(1, QStringLiteral("Fönster ") + S + QStringLiteral(" byts till fönster med följande egenskaper"));
            // The printed order differs from the entered one: the U-value is value 2 and the solar
            // factor value 1.
            line(2, QStringLiteral("Uvärde = ") + D(2) + W);
            line(3, QStringLiteral("Solfaktor = ") + D(1) + QStringLiteral(" -"));
            line(4, QStringLiteral("Glasandel = ") + D(3) + QStringLiteral(" %"));
            count = 4;
        } else {
            line(1, undefined);
        }
        break;
    case 4: line(1, envelope(QStringLiteral("Takets u-värdet "), QStringLiteral("Taket "))); break;
    case 5: line(1, envelope(QStringLiteral("Bottenplattans u-värdet "), QStringLiteral("Bottenplattan "))); break;
    case 6:
        line(1, ST == 1   ? QStringLiteral("Byte av ventilationssystem. Systemet hämtas från fil:") + D(1)
                : ST == 2 ? QStringLiteral("Värmeåtervinning ändras till ") + D(1) + QStringLiteral(" % ")
                : ST == 3 ? QStringLiteral("Luftflöde ändras till ") + D(1) + QStringLiteral(" l/s.m² ")
                          : undefined);
        break;
    case 7: line(1, loads(QStringLiteral("Belysningen "))); break;
    // Appliances are described as appliances, not as lighting.
    case 9: line(1, loads(QStringLiteral("Apparaterna "))); break;
    case 8:
        line(1, ST == 1 ? QStringLiteral("Byte av värmeproduktion. Systemet hämtas från fil:") + D(1) : undefined);
        break;
    case 10:
        line(1, ST == 1   ? QStringLiteral("Innetemperaturen ") + S + QStringLiteral(" ändras med ") + D(1) + QStringLiteral("°C")
                : ST == 2 ? QStringLiteral("Innetemperaturen ") + S + QStringLiteral(" blir efter åtgärden ") + D(1) + QStringLiteral("°C")
                          : undefined);
        break;
    case 13:
        line(1, ST == 1   ? QStringLiteral("Lägg till ") + D(1) + QStringLiteral(" m² solfångare")
                : ST == 2 ? QStringLiteral("Ersätt ") + D(1) + QStringLiteral("% av varmvattenproduktionen med solfångarvärme.")
                          : undefined);
        break;
    case 14:
        line(1, ST == 1   ? QStringLiteral("Lägg till ") + D(1) + QStringLiteral(" m² solceller")
                : ST == 2 ? QStringLiteral("Ersätt ") + D(1) + QStringLiteral("% av elbehovet med solcellsel.")
                          : undefined);
        break;
    // These types keep the "no print routine" text set before the switch, unlike unknown types,
    // which get the undefined-index text.
    case 11: case 12: case 15: case 16: break;
    default: line(1, undefined); break;
    }
    if (m.Detajed_indata == 1) {
        line(count + 1, QStringLiteral("Detaljerade indata för åtgärden"));
        const int details = m.AntalDetaljer();
        for (int d = 1; d <= details; ++d)
            line(count + 1 + d, m.DetaljNamn(d) + QLatin1Char(' ') + l.toString(m.Detalj(d)) + QLatin1Char(' ') +
                                    m.DetaljSort(d) + QLatin1Char(' ') + m.DetaljText(d));
        // Counts the details and their heading, so the next line follows directly.
        count += details + 1;
    }
    if (share != 4) {
        line(count + 1, QStringLiteral("Andel av fasad som ska åtgärdas. Söder:") + l.toString(m.fasad(1)) +
                            QStringLiteral(" Öster:") + l.toString(m.fasad(2)) + QStringLiteral(" Väster:") +
                            l.toString(m.fasad(3)) + QStringLiteral(" Norr:") + l.toString(m.fasad(4)));
        ++count;
    }
    // Stored last: if a line raises the error, the analysis keeps its earlier count.
    a.UTempAntal = static_cast<std::int16_t>(count);
}

}  // namespace kr7
