/*
 * Turns the figures of an analysis into text rows, one item per column. Each row written appends
 * to columns 0 to 14, with empty texts or dashes where it has nothing to show, because a row is
 * found by the same index in all of them. Column 15 grows only with failures and is tied to its
 * rows by the number in FelRäknare. The run stores a case in the analysis first and then calls the
 * writer, which reads the slot as it stands.
 */
#include "economy/total/total_result_list.h"

#include "economy/total/total_texts.h"
#include "model/totalanalysis/total_analys.h"

#include "core/base/texts.h"

#include "core/numbers/number_format.h"

namespace kr7 {

namespace {
const QString Dashes = QStringLiteral("-------");
}

// The locale and the texts stay set, so the list can be filled again at once; failures are
// numbered from 1 anew.
void TotalResultList::clear()
{
    for (QStringList& l : lists)
        l.clear();
    FelRäknare = 0;
}

// m picks the number and name, s the slot of the figures. Costs are shown in thousands of kronor:
// 1499 gives "1", 1501 gives "2".
void TotalResultList::measureRow(const TotalAnalysClass& a, int m, int s)
{
    const TotalAnalysÅtgärdClass* measure = a.Åtgärder.at(m);
    add(0, QString::number(m));
    add(1, measure ? (texts ? measure->NamnCmx(*texts) : measure->NamnCmx()) : QString());
    add(2, Format(a.kostnad(s) / 1000.0, QStringLiteral("0"), locale));
    add(3, Format(a.EnergiBesparing(0, s), QStringLiteral("0"), locale));
    add(4, Format(a.Lönsamhet(s), QStringLiteral("0.000"), locale));
    add(5, Format(a.Besparing(0, s), QStringLiteral("0"), locale));
    add(6, Format(a.EnergiResult(0, s), QStringLiteral("0"), locale));
    add(7, Format(a.IntRänta(s), QStringLiteral("0.00"), locale));
    add(8, Format(a.Brukstid(s), QStringLiteral("0.00"), locale));
    for (int c = 9; c <= 14; ++c)
        add(c, QString());
}

void TotalResultList::WriteRun(const TotalAnalysClass& a, int r, int m)
{
    // An exact comparison works because the value is a marker to be stored as it is, not a
    // calculated figure.
    if (a.Lönsamhet(r) == FailedRunProfitability) {
        ++FelRäknare;
        add(0, QString::number(r));
        add(1, a.Beskrivning(r));
        add(2, texts->Strings(FailureRowText).arg(FelRäknare));
        for (int c = 3; c <= 14; ++c)
            add(c, QString());
        add(15, QString::number(FelRäknare) + QLatin1Char(' ') + a.Felbeskrivning(m));
        return;
    }
    // Measure 0 only fills the places of number and name; replacing the last items instead of
    // adding new ones keeps the columns equally long.
    measureRow(a, 0, r);
    lists[0].last() = QString::number(r);
    lists[1].last() = a.Beskrivning(r);
}

void TotalResultList::WriteTest(const TotalAnalysClass& a, int m, int s)
{
    // Call this right after the case is stored: the candidates of a step share slot s, so the next
    // one overwrites these figures.
    if (a.ÅtgärdOK(m) == 1) {
        measureRow(a, m, s);
        return;
    }
    // Counted before the texts are made, so the row in column 2 and the reason in column 15 carry
    // the same number.
    ++FelRäknare;
    const TotalAnalysÅtgärdClass* measure = a.Åtgärder.at(m);
    add(0, QString::number(m));
    add(1, measure ? (texts ? measure->NamnCmx(*texts) : measure->NamnCmx()) : QString());
    add(2, texts->Strings(FailureRowText).arg(FelRäknare));
    for (int c = 3; c <= 14; ++c)
        add(c, QString());
    add(15, QString::number(FelRäknare) + QLatin1Char(' ') + a.Felbeskrivning(m));
}

void TotalResultList::WriteResult(const TotalAnalysClass& a, int s, int mode)
{
    const auto dashes = [this](int to) {
        for (int c = 0; c <= to; ++c)
            add(c, Dashes);
    };
    switch (mode) {
    case 0:
        dashes(8);
        add(9, QString());
        add(10, Format(a.EnergiResult(0, 0), QStringLiteral("0"), locale));
        for (int c = 11; c <= 14; ++c)
            add(c, QString());
        return;
    case 1:
        dashes(8);
        add(9, QString::number(a.ValdÅtgärd(s)));
        add(10, Format(a.EnergiResult(0, s), QStringLiteral("0"), locale));
        add(11, Format(a.BesparingTot(0, s), QStringLiteral("0"), locale));
        add(12, locale.toString(a.EnergiBesparingTot(0, s)));
        add(13, Format(a.KostnadTot(s) / 1000.0, QStringLiteral("0"), locale));
        add(14, Format(a.IntRäntaTotSparad(s), QStringLiteral("0.00"), locale));
        return;
    case 2:
    case 3:
    case 4:
        dashes(8);
        add(9, QString());
        add(10, Format(a.EnergiResult(0, s), QStringLiteral("0"), locale));
        for (int c = 11; c <= 13; ++c)
            add(c, QString());
        add(14, texts->Strings(mode == 2 ? NoGainText : RateBelowText));
        return;
    // Needs the accumulated tables of step s. A measure with a Prioritet other than 0 gives two
    // rows, any other one.
    case 5: {
        const int c = a.ValdÅtgärd(s);
        const TotalAnalysÅtgärdClass* measure = a.Åtgärder.at(c);
        const float code = measure ? measure->Prioritet : 0.0f;
        if (code != 0) {
            // A fixed measure was not tried as a candidate: its own row first.
            measureRow(a, c, s);
            add(0, Dashes);
            add(1, texts->Strings(FixedPlaceText).arg(QString::number(code)));
            for (int k = 2; k <= 8; ++k)
                add(k, Dashes);
        } else {
            dashes(8);
        }
        add(9, QStringLiteral("* ") + QString::number(c));
        add(10, Format(a.EnergiResultTot(0, s), QStringLiteral("0"), locale));
        add(11, Format(a.BesparingTot(0, s), QStringLiteral("0"), locale));
        add(12, Format(a.EnergiBesparingTot(0, s), QStringLiteral("0"), locale));
        add(13, Format(a.KostnadTot(s) / 1000.0, QStringLiteral("0"), locale));
        add(14, Format(a.IntRäntaTot(s), QStringLiteral("0.00"), locale));
        return;
    }
    default:
        return;
    }
}

}  // namespace kr7
