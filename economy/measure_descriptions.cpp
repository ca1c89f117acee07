/*
 * Writes a measure out as Swedish text: what it changes, which groups it belongs to, what it costs
 * and where it applies. ParameterString picks the sentence by typ and UnderTyp and fills in the
 * stored parameter texts, with shared helpers for U-values and schedules. GruppText lists the
 * measures of a no-combination group. NicePrint builds the full sheet line by line from
 * ParameterString, the group lists and the figures of MeasureCosts, and both returns it and leaves
 * it in GlobalString. The measure is changed on the way: its parameter list may be lengthened and
 * its solar area sized again.
 */
#include "economy/measure_descriptions.h"

#include "core/base/errors.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/totalanalysis/total_analys.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace kr7 {

namespace {

// A stored value as its box shows it: a number too large to be read at all ("1e400", from a file written
// elsewhere) is 0, so that the description still shows.
double Shown(const QString& stored)
{
    // Used where a number steers the wording. The sentences print the stored text itself, so a
    // value read as 0 here still appears as it was written.
    return TotalAnalysÅtgärdClass::NumValueShown(stored);
}

const QChar LF(10);

// Halves to the even whole number, as the program rounds an index.
int RoundIndex(double v)
{
    // 2.5 gives 2 and 3.5 gives 4, while 2.9 gives 3, where a bare cast would cut it to 2.
    return int(std::nearbyint(v));
}

QString Plain(float v, const QLocale& locale)
{
    return PlainText(DynamicValue(v), locale);
}

QString Plain(int v, const QLocale& locale)
{
    // The number is passed on as 16 bits, so v must lie between -32768 and 32767.
    return PlainText(DynamicValue(std::int16_t(v)), locale);
}

// Parameter i as stored; SubscriptError beyond the list.
QString Stored(TotalAnalysÅtgärdClass& m, int i)
{
    // Parameters count from 1. A missing one is an error here, while the places that call m.Data
    // directly do without this check.
    if (i < 1 || i > m.DataAntal())
        throw SubscriptError(QStringLiteral("Data(%1)").arg(i));
    return m.Data(i);
}

QString Undefined(const TotalAnalysÅtgärdClass& m)
{
    // Returned as text and not thrown, so the rest of the sheet is still written. Type 4 with
    // sub-type 9 ends in "4:9".
    return QStringLiteral("Odefinierad index i TotalanalysÅtgärdClass:SetStrings %1:%2").arg(m.typ).arg(m.UnderTyp);
}

// How much of the building a facade, window or roof measure covers.
QString Scope(const TotalAnalysÅtgärdClass& m, const QLocale& locale)
{
    // A plain mean of the shares, not weighted by area: one facade of four at 1 gives 0.25
    // whatever its size. For windows the roof counts as a fifth part, so four full facades without
    // the roof give 0.8.
    float share = 0;
    switch (m.typ) {
    case 2:
        share = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4.0f;
        break;
    case 3:
        share = (m.fasad(1) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5.0f;
        break;
    case 4:
        share = m.ROOF;
        break;
    default:
        return QString();
    }
    // A share of 0 gets words without a figure, not "0%". The exact comparisons hold for full
    // shares, since 4/4 and 5/5 are exactly 1.
    if (share == 0.0f)
        return QStringLiteral("för byggnaden");
    if (share == 1.0f)
        return QStringLiteral("på hela byggnaden");
    return QStringLiteral("på ") + Format(share, QStringLiteral("0%"), locale) + QStringLiteral(" av byggnaden");
}

QString EnergyUnit(int index)
{
    // Units 3 to 25 are accepted but have no text; outside 0 to 25 the error ends the whole
    // description.
    if (index < 0 || index > 25)
        throw SubscriptError(QStringLiteral("energy unit %1").arg(index));
    switch (index) {
    case 0: return QStringLiteral("%");
    case 1: return QStringLiteral("MWh/år");
    case 2: return QStringLiteral("kWh/m².år");
    default: return QString();
    }
}

// The schedule form of the lighting, appliance and personal-heat measures.
QString ScheduleText(TotalAnalysÅtgärdClass& m)
{
    // Ten parameters whatever the sub-type: eight values and the two flags of the form.
    for (int i = m.DataAntal() + 1; i <= 10; ++i)
        m.setData(i, QString());
    // The list has been lengthened by now, so a measure with an undefined sub-type also leaves
    // with at least ten parameters.
    const int sub = m.UnderTyp;
    if (sub < 1 || sub > 4)
        return Undefined(m);
    // The two flags of the form. The tenth parameter is tested first: when it is 1, the ninth has
    // no effect.
    const double d9 = Val(m.Data(9)), d10 = Val(m.Data(10));
    // This table and the headings are indexed by sub - 1, which the range check above keeps within
    // 0 to 3.
    static const char* const kinds[4] = {"Faktor", "Värde", "Minskning", "Faktor"};
    const QString unit = sub == 1 ? QString() : sub == 4 ? QStringLiteral("%") : QStringLiteral("w/m²");
    const QString kind = QString::fromUtf8(kinds[sub - 1]);
    static const char* const fullHeadings[4] = {
        "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
        "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika faktorer sommar/vinter och olika vardag/helg [%]"};
    static const char* const weekHeadings[4] = {"Olika faktorer vardag/helg (1 = lika .5 = halva värdet)",
                                                "Olika förbukningar vardag/helg [w/m²]",
                                                "Olika minskningar av förbukningar vardag/helg [w/m²]",
                                                "Olika faktorer vardag/helg [%]"};
    const std::array<QString, 4> parts{QStringLiteral("vardag dag"), QStringLiteral("vardag natt"),
                                       QStringLiteral("helg dag"), QStringLiteral("helg natt")};
    QString text;
    if (d10 == 1) {
        // Each line: summer weekday/weekend value and the winter value four places further.
        text = QString::fromUtf8(fullHeadings[sub - 1]) + LF;
        // Pairs parameter k + 1 with k + 5: k = 2 puts parameters 3 and 7 on one line, the weekend
        // day in summer and in winter.
        for (int k = 0; k < 4; ++k) {
            QString winter = QStringLiteral(" ") + kind + QStringLiteral(" för vinter ") + parts[std::size_t(k)] + QStringLiteral(" = ");
            // The winter labels as the measure has always written them.
            if (sub == 1)
                winter = winter.mid(1);
            if (sub == 3 && k == 3)
                winter = winter.mid(1);
            if (sub == 4 && k == 3)
                winter = QStringLiteral("F aktor för vinter helg natt = ");
            text += kind + QStringLiteral(" för sommar ") + parts[std::size_t(k)] + QStringLiteral(" = ") + m.Data(k + 1) +
                    unit + winter + m.Data(k + 5) + unit + LF;
        }
        return text;
    }
    // Four values are in use here. The ninth parameter tells whether they are split by weekday and
    // weekend (1) or by summer and winter (0). Any other combination of flags gives an empty text.
    if (d10 == 0 && (d9 == 1 || d9 == 0)) {
        const bool week = d9 == 1;
        if (week)
            text = QString::fromUtf8(weekHeadings[sub - 1]);
        else
            text = sub == 4 ? QStringLiteral("Olika faktorer sommar/vinter och olika vardag/helg %")
                            : QString::fromUtf8(fullHeadings[sub - 1]);
        text += LF;
        const std::array<QString, 4> seasons{QStringLiteral("sommar dag"), QStringLiteral("sommar natt"),
                                             QStringLiteral("vinter dag"), QStringLiteral("vinter natt")};
        // The same four parameters under other names: parameter 3 is "helg dag" in the weekly form
        // and "vinter dag" in the seasonal one.
        for (int k = 0; k < 4; ++k)
            text += kind + QStringLiteral(" för ") + (week ? parts : seasons)[std::size_t(k)] + QStringLiteral(" = ") +
                    m.Data(k + 1) + unit + LF;
        return text;
    }
    return QString();
}

// The sub-type's line of a U-value measure of facades, roof or slab: `own` the possessive ("Takets"),
// `plain` the noun ("Taket"), `added` the spelling of the added layer's verb.
QString UValueLine(TotalAnalysÅtgärdClass& m, const QString& scope, const char* own, const char* plain, const char* added,
                   const char* changed)
{
    // Read before the switch, so a measure without a first parameter throws even when its sub-type
    // is undefined.
    const QString d1 = Stored(m, 1);
    const QString o = QString::fromUtf8(own), p = QString::fromUtf8(plain);
    switch (m.UnderTyp) {
    case 1:
        return o + QStringLiteral(" u-värdet ") + scope + QStringLiteral(" ändras med en faktor ") + d1;
    case 2:
        return p + QStringLiteral(" ") + scope + QStringLiteral(" ") + QString::fromUtf8(added) +
               QStringLiteral(" med ett skikt som har uvärde ") + d1 + QStringLiteral(" W/m²·°C ");
    case 3:
        return p + QStringLiteral(" ") + scope + QStringLiteral(" ") + QString::fromUtf8(changed) +
               QStringLiteral(" så de får ett uvärde på ") + d1 + QStringLiteral(" W/m²·°C ");
    case 4:
        return o + QStringLiteral(" u-värdet ") + scope + QStringLiteral(" ändras med en procentsiffra på ") + d1 +
               QStringLiteral("%");
    default:
        return Undefined(m);
    }
}

}  // namespace

// Parameters go into the text exactly as stored; the locale affects nothing but the percentage in
// the scope words.
QString ParameterString(TotalAnalysÅtgärdClass& m, const QLocale& locale)
{
    const QString scope = Scope(m, locale);
    // This text carries its own line feed. NicePrint adds another, so a blank line follows it
    // there.
    if (m.typ < 1 || m.typ > 16)
        return QStringLiteral("Odefinierad första index i TotalanalysÅtgärdClass:SetStrings %1").arg(m.typ) + LF;
    const int sub = m.UnderTyp;
    // Reads through Stored, so a sentence whose parameter is missing throws SubscriptError instead
    // of showing a gap.
    const auto d = [&m](int i) { return Stored(m, i); };
    switch (m.typ) {
    case 1: {
        // Parameters 1 to 3 are the changes of heat, electricity and cooling, and 5 to 7 their
        // units in the same order. A 2 in parameter 6 makes the electricity change read in
        // kWh/m².år.
        const auto unit = [&](int i) { return EnergyUnit(RoundIndex(Shown(d(i)))); };
        QString text = QStringLiteral("Värme-Energin ") + scope + QStringLiteral(" ändras med ") + d(1) +
                       QStringLiteral(" ") + unit(5) + LF + QStringLiteral("El-Energin ") + scope +
                       QStringLiteral(" ändras med ") + d(2) + QStringLiteral(" ") + unit(6);
        // Heat and electricity are written even when 0, cooling is not. Parameter 3 must exist all
        // the same, but parameter 7 is read just when there is a cooling change.
        if (Shown(d(3)) != 0)
            text += LF + QStringLiteral("Kyl-Energin ") + scope + QStringLiteral(" ändras med ") + d(3) +
                    QStringLiteral(" ") + unit(7);
        return text;
    }
    case 2: {
        QString text;
        switch (sub) {
        case 1:
            text = QStringLiteral("Fasadernas u-värdet ") + scope + QStringLiteral(" ändras med en faktor ") + d(1);
            break;
        case 2:
            text = QStringLiteral("Fasaderna ") + scope + QStringLiteral(" kompletteras med ett skikt som har uvärde ") +
                   d(1) + QStringLiteral(" W/m²·°C ");
            break;
        case 3:
            text = QStringLiteral("Fasaderna ") + scope + QStringLiteral(" ändras så de får ett uvärde på ") + d(1) +
                   QStringLiteral(" W/m²·°C ");
            break;
        case 4:
            text = QStringLiteral("Fasadernas u-värdet ") + scope + QStringLiteral(" ändras med en procentsiffra på ") +
                   d(1) + QStringLiteral("%");
            break;
        default:
            // The undefined text does not end the description here: the tightness line below is
            // still added.
            text = Undefined(m);
            break;
        }
        // The tightness: through Data, so that a measure with only D1 reads D2 as "0".
        const QString d2 = m.Data(2);
        if (Shown(d2) == 0)
            text += LF + QStringLiteral("Fasaderna ") + scope + QStringLiteral(" har samma täthet som tidigare ");
        else
            text += LF + QStringLiteral("Fasaderna ") + scope + QStringLiteral(" tätas så läckaget blir ") + d2 +
                    QStringLiteral(" % mindre ");
        return text;
    }
    case 3:
        if (sub != 1)
            return Undefined(m);
        return QStringLiteral("Fönster ") + scope + QStringLiteral(" byts till fönster med följande egenskaper") + LF +
               QStringLiteral("Solfaktor = ") + d(1) + QStringLiteral(" -") + LF + QStringLiteral("Uvärde = ") + d(2) +
               QStringLiteral(" W/m²·°C ") + LF + QStringLiteral("Glasandel = ") + d(3) + QStringLiteral(" %");
    case 4:
        return UValueLine(m, scope, "Takets", "Taket", "komletteras", "ändras");
    case 5:
        return UValueLine(m, scope, "Bottenplattans", "Bottenplattan", "komletteras", "ändras");
    case 6:
        // The sub-type decides what parameter 1 is: a file name, a per cent figure or a flow per
        // m².
        switch (sub) {
        case 1: return QStringLiteral("Byte av ventilationssystem. Systemet hämtas från fil:") + d(1);
        case 2: return QStringLiteral("Värmeåtervinning ändras till ") + d(1) + QStringLiteral(" % ");
        case 3: return QStringLiteral("Luftflöde ändras till ") + d(1) + QStringLiteral(" l/s.m² ");
        default: return Undefined(m);
        }
    case 7:
    case 9:
    case 15:
        // The types that may lengthen the measure's parameter list while being described.
        return ScheduleText(m);
    case 8:
        if (sub != 1)
            return Undefined(m);
        return QStringLiteral("Byte av värmeproduktion. Systemet hämtas från fil:") + d(1);
    case 10:
        switch (sub) {
        case 1: return QStringLiteral("Innetemperaturen ") + scope + QStringLiteral(" ändras med ") + d(1) + QStringLiteral("°C");
        case 2:
            return QStringLiteral("Innetemperaturen ") + scope + QStringLiteral(" blir efter åtgärden ") + d(1) +
                   QStringLiteral("°C");
        default: return Undefined(m);
        }
    case 11:
        switch (sub) {
        case 1: return QStringLiteral("Förändring av varmvattenförbrukning ändras med en faktor på ") + d(1);
        case 2: return QStringLiteral("Varmvattenförbrukning ") + d(1);
        case 3: return QStringLiteral("Varmvattenförbrukning ändras till ") + d(1) + QStringLiteral("kWh/m²");
        case 4: return QStringLiteral("Varmvattenförbrukning minskas med ") + d(1) + QStringLiteral("%");
        default: return Undefined(m);
        }
    case 12:
        if (sub != 1)
            return Undefined(m);
        return QStringLiteral("Fasadernas solskydd ") + scope + QStringLiteral(" ändras med en faktor ") + d(1);
    case SolarCollectorType:
        switch (sub) {
        case 1: return QStringLiteral("Lägg till ") + d(1) + QStringLiteral(" m² solfångare");
        case 2:
            return QStringLiteral("Ersätt ") + d(1) + QStringLiteral("% av varmvattenproduktionen med solfångarvärme.");
        default: return Undefined(m);
        }
    case SolarCellType:
        switch (sub) {
        case 1: return QStringLiteral("Lägg till ") + d(1) + QStringLiteral(" m² solceller");
        case 2: return QStringLiteral("Ersätt ") + d(1) + QStringLiteral("% av elbehovet med solcellsel.");
        default: return Undefined(m);
        }
    case 16:
        switch (sub) {
        case 1: return QStringLiteral("Tätning av byggnad med faktor på ") + d(1);
        case 2: return QStringLiteral("Tätning av byggnad ") + d(1);
        case 3: return QStringLiteral("Nya värden på luftläckage i byggnad ") + d(1) + QStringLiteral("oms/h");
        case 4: return QStringLiteral("Tätning av byggnadens läckage med ") + d(1) + QStringLiteral("%");
        default: return Undefined(m);
        }
    default:
        return Undefined(m);
    }
}

namespace {

// The measures 1..AntalÅtgärder of the analysis that share m's no-combination group, m itself included.
QList<int> GroupMembers(const TotalAnalysÅtgärdClass& m)
{
    // Parent is used unchecked, so callers test it first. Empty slots are skipped, and the numbers
    // come out in rising order.
    QList<int> members;
    const TotalAnalysClass& a = *m.Parent;
    // Bounded by the number of slots as well as the count, so a count larger than the table reads
    // nothing beyond it.
    for (int i = 1; i <= a.AntalÅtgärder && i < TotalAnalysMeasureSlots::Count; ++i) {
        const TotalAnalysÅtgärdClass* other = a.Åtgärder.at(i);
        // The test on nr keeps the measure in its own list even when the one in that slot carries
        // another group index.
        if (other && (other->EjKombinationsIndex == m.EjKombinationsIndex || i == m.nr))
            members << i;
    }
    return members;
}

// "2,5 och 7" with the pattern "%1 och %2".
QString MemberList(const QList<int>& members, const QString& lastJoin = QStringLiteral("%1 och %2"))
{
    // Needs at least one member, since the last is taken with back(). The callers come here with
    // two or more; a single one would leave nothing before "och".
    QStringList first;
    for (int k = 0; k + 1 < members.size(); ++k)
        first << QString::number(members[k]);
    return lastJoin.arg(first.join(u','), QString::number(members.back()));
}

}  // namespace

QString GruppText(const TotalAnalysÅtgärdClass& m, int kind, int group, const QString& leading)
{
    // The same rule with the standard Swedish wording; the longer form lets the caller choose the
    // texts.
    return GruppText(m, kind, group, leading, QStringLiteral("Endast denna åtgärd ingår i gruppen"), QStringLiteral("%1 och %2"));
}

QString GruppText(const TotalAnalysÅtgärdClass& m, int /*kind*/, int group, const QString& leading,
                  const QString& alone, const QString& lastJoin)
{
    // The group number just switches the list on. The members are those that share m's own
    // EjKombinationsIndex, so that must already hold the group in question. The null test also
    // protects GroupMembers.
    if (group < 1 || !m.Parent)
        return QString();
    const QList<int> members = GroupMembers(m);
    // The leading words are left out when the measure stands alone.
    if (members.size() < 2)
        return alone;
    return leading + MemberList(members, lastJoin);
}

QString NicePrint(TotalAnalysÅtgärdClass& m, const MeasureDescriptionContext& c)
{
    const QLocale& locale = c.locale;
    QString s = QStringLiteral("Åtgärd nr ") + Plain(int(m.nr), locale) + QStringLiteral(" : ") + m.Namn + LF;
    // Stored before anything can return or throw: a measure without an analysis gives an empty
    // result but keeps this heading in GlobalString.
    m.GlobalString = s;
    if (!m.Parent)
        return QString();
    TotalAnalysClass& a = *m.Parent;
    const auto line = [&s](const QString& text) { s += text + LF; };
    line(QStringLiteral("Typ av åtgärd : ") + a.GetÅtgärdsTypNamn(m.typ, 0));
    // The second row appears just for types that have sub-types, and shows the measure's name.
    if (a.ÅtgärdsSubTypAntal(m.typ) != 0)
        line(QStringLiteral("              : ") + m.Namn);
    const QString description = m.Help(3);
    // A lone "*" counts as no description, as do blanks. The test is made on the trimmed text, but
    // the line is printed untrimmed.
    if (description.trimmed() != QStringLiteral("*") && !description.trimmed().isEmpty())
        line(description);
    line(ParameterString(m, locale));
    line(QStringLiteral("Den ekonomiska livslängden på åtgärden är ") + Plain(a.BrukstidsTid(m.Brukstid), locale) +
         QStringLiteral(" År"));
    if (m.KombinationsIndex > 0)
        line(QStringLiteral("Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp ") +
             Plain(int(m.KombinationsIndex), locale) + QStringLiteral(")"));
    if (m.SkallGrupp > 0)
        line(QStringLiteral("Åtgärden ingår i en grupp av åtgärder där en av dessa måste åtgärdas (se skallgrupp ") +
             Plain(int(m.SkallGrupp), locale) + QStringLiteral(")"));
    if (m.EjKombinationsIndex > 0) {
        const QList<int> members = GroupMembers(m);
        // MemberList is called with two members or more; below that the fixed text stands in.
        const QString list = members.size() < 2 ? QStringLiteral("(Endast denna åtgärd ingår i gruppen)")
                                                : QStringLiteral("(") + MemberList(members) + QStringLiteral(")");
        line(QStringLiteral("Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp ") +
             Plain(int(m.EjKombinationsIndex), locale) + QStringLiteral(" ") + list + QStringLiteral(")"));
    }
    if (m.EfterAnnanÅtgärd > 0) {
        const int n = m.EfterAnnanÅtgärd;
        // The number is checked against the table before the lookup. A number beyond it, or an
        // empty slot, leaves the name in the parentheses empty.
        const TotalAnalysÅtgärdClass* before = n < TotalAnalysMeasureSlots::Count ? a.Åtgärder.at(n) : nullptr;
        line(QStringLiteral("Åtgärden kan ej utföras om inte åtgärd ") + Plain(n, locale) + QStringLiteral("(") +
             (before ? before->Namn : QString()) + QStringLiteral(") är utförd"));
    }
    // No prompt is given, so an undefined solar sub-type is priced at 0 here without a message.
    MeasureCosts costs(m, c.building);
    line(QStringLiteral("Kostnaden för åtgärden = ") + Plain(m.kostnad, locale) + QStringLiteral(" ") +
         MeasureCosts::KostnadsLabelI(m.KostnadSort));
    // Units 0 to 2 are already sums, so a total would add nothing. From 3 on the price is
    // multiplied out: 250 kr per m² on 300 m² of facade is 75000 kr, shown as 75 Kkr.
    if (m.KostnadSort >= 3)
        line(QStringLiteral("Totalt ") + Format(costs.NormKostnadI(m.KostnadSort) / 1000.0, QStringLiteral("0.0"), locale) +
             QStringLiteral(" Kkr") + QStringLiteral(" (") + Format(costs.NormAreaI_(m.KostnadSort), QStringLiteral("0"), locale) +
             QStringLiteral("m²)"));
    const QString runLabel = MeasureCosts::DriftKostnadsLabelI(m.DriftKostnadSort);
    // The sign turns a saving into a positive figure, as its sentence already says it is a
    // decrease. A cost of -10 at unit 17 on 150 m² is -18000 kr a year and shows as 18 Kkr/år.
    const auto runTotal = [&](double sign) {
        return QStringLiteral("Totalt ") +
               Format(sign * costs.NormDriftKostnadI(m.DriftKostnadSort) / 1000.0, QStringLiteral("0.0"), locale) +
               QStringLiteral(" Kkr/år") + QStringLiteral(" (") +
               Format(costs.NormDriftAreaI(m.DriftKostnadSort), QStringLiteral("0"), locale) + QStringLiteral("m²)");
    };
    if (m.DriftKostnad == 0) {
        line(QStringLiteral("Åtgärden medför en ingen förändrad driftkostnad mer än energikostnaden ") +
             Plain(m.DriftKostnad, locale) + QStringLiteral(" ") + runLabel);
    } else if (m.DriftKostnad > 0) {
        line(QStringLiteral("Åtgärden medför en ökad driftkostnad utanför energikostnaden på = ") +
             Plain(m.DriftKostnad, locale) + QStringLiteral(" ") + runLabel);
        // Units 0 to 4 are sums without an area, so a total with its m² follows from unit 5 on.
        if (m.DriftKostnadSort >= 5) {
            line(QString());
            line(runTotal(1));
        }
    } else {
        line(QString());
        line(QStringLiteral("Minskning av driftkostnad utanför energikostnaden pga åtgärden = ") +
             Plain(-m.DriftKostnad, locale) + QStringLiteral(" ") + runLabel);
        if (m.DriftKostnadSort >= 5) {
            line(QString());
            line(runTotal(-1));
        }
    }
    line(QString());
    // Comes before the loop because it is handed the analysis whose strings the loop prints.
    // Without a callback the strings already there are used.
    if (c.SetStrings)
        c.SetStrings(a, m);
    for (int i = 1; i <= a.UTempAntal; ++i)
        line(a.UTempString(i));
    // The placement in the ranking.
    if (m.Prioritet == 0) {
        line(QStringLiteral("Åtgärden har ingen styrd plats"));
    } else {
        // Prioritet is an index into this list: three fixed texts, then the places from the start,
        // then those from the end. With 5 measures shown, 3 to 5 are places 2 to 4 from the start
        // and 6 to 8 the same from the end, so 7 reads "på plats 3 från slutet". The same number
        // means another place when the count of measures changes.
        Array<QString, 1> places{{0, 300}};
        places(0) = QStringLiteral("Ingen fix placering");
        places(1) = QStringLiteral("Först");
        places(2) = QStringLiteral("Sist");
        const int n = c.shownMeasures;
        // Runs on through both loops. The limit of 300 is the last index of the array, so with
        // many measures the later places get no text.
        int k = 3;
        for (int p = 2; p <= n - 1 && k <= 300; ++p)
            places(k++) = QStringLiteral("på plats %1 från början").arg(p);
        for (int p = 2; p <= n - 1 && k <= 300; ++p)
            places(k++) = QStringLiteral("på plats %1 från slutet").arg(p);
        line(QStringLiteral("Åtgärden ska placeras ") + places(RoundIndex(m.Prioritet)));
    }
    // Workdays win when both flags are set.
    if (m.WorkDayAction == 1)
        line(QStringLiteral("Åtgärden ska ska bara gälla på vardagar."));
    else if (m.WeekEndAction == 1)
        line(QStringLiteral("Åtgärden ska ska bara gälla på helger."));
    const auto share = [&locale](float v) {
        // The conditional spans the whole expression: a full share adds just the comma, while 0.5
        // adds the percentage in parentheses and then the comma.
        return v == 1.0f ? QStringLiteral(", ") : QStringLiteral("(") + Format(v, QStringLiteral("0%"), locale) + QStringLiteral("), ");
    };
    if (m.PartOfRoom == 1 && c.roomTypes > 1) {
        QString rooms;
        const int n = RoundIndex(c.roomTypes);
        for (int i = 1; i <= n; ++i) {
            // Room types run from 1 to 100. With a larger count the error comes when the loop
            // reaches 101, and the finished text is then never stored.
            if (i > 100)
                throw SubscriptError(QStringLiteral("Ps_Typename(%1)").arg(i));
            if (m.RumVal(i) > 0)
                rooms += (c.roomTypeName ? c.roomTypeName(i) : QString()) + share(m.RumVal(i));
        }
        // The heading is held back until some room has a share, so it never stands without a list.
        if (!rooms.isEmpty()) {
            line(QStringLiteral("Åtgärden ska ska bara i följande rum."));
            line(rooms);
        }
    }
    // One area zone and one time zone add up to 2, which leaves nothing to choose between.
    if (m.PartOfBatch == 1 && c.areaZones + c.timeZones > 2) {
        QString zones;
        // Zones beyond 10 by 7 are left out silently, unlike surplus room types, which throw.
        for (int i = 1; i <= std::min(c.areaZones, 10); ++i)
            for (int j = 1; j <= std::min(c.timeZones, 7); ++j)
                if (m.ZonVal(i, j) > 0)
                    zones += QStringLiteral("Zon:%1 Tid:%2").arg(i).arg(j) + share(m.ZonVal(i, j));
        if (!zones.isEmpty()) {
            line(QStringLiteral("Åtgärden ska ska bara i följande zoner."));
            line(zones);
        }
    }
    if (m.typ == SolarCollectorType || m.typ == SolarCellType) {
        // A value other than 0 to 2 writes no line.
        switch (m.UseHorisont) {
        case 0: line(QStringLiteral("Ingen horisontavskärmning.")); break;
        case 1: line(QStringLiteral("Samma horisontavskärmning som för byggnad")); break;
        case 2: line(QStringLiteral("Egen angiven horisontavskärmning (") + m.UseHorisontFile + QStringLiteral(")")); break;
        default: break;
        }
    }
    // Replaces the heading stored at the start with the complete sheet.
    m.GlobalString = s;
    return s;
}

}  // namespace kr7
