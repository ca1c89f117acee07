/*
 * Turns a regulation record or an edition into text for display: names of category and edition, a
 * requirement table in HTML and a list of the zones' counties. The functions keep no state and
 * look the words up in the Texts passed in, so calling them again after a language change gives
 * the new language. The table takes its rows from categoriesOf and its figures from the edition's
 * lookup functions.
 */
#include "results/regulation/regulation_texts.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_editions.h"

#include <functional>
#include <vector>

namespace kr7 {

QString TwoDecimals(double value) { return Format(value, QStringLiteral("0.00")); }

// Byggnads_Index counts from 0. BBR16 knows only dwellings (index 0) and premises; for the other
// editions 0 is a small house, 1 apartments, and any other value premises.
QString RegulationCategoryName(const BBR_Class& r, const Texts& texts)
{
    const int type = r.Byggnads_Index + 1;
    if (r.Versionsdata == BBREdition::BBR16)
        return texts.Strings(type == 1 ? TextCategoryDwelling : TextCategoryPremises);
    switch (type) {
    case 1: return texts.Strings(TextCategorySmallHouse);
    case 2: return texts.Strings(TextCategoryApartments);
    default: return texts.Strings(TextCategoryPremises);
    }
}

QString RegulationEditionName(const BBR_Class& r, const Texts& texts)
{
    // The record's own name is the Swedish one ("SVERIGE BBR 24(2016)"): its number and year follow the
    // language's name of the regulation.
    const QString own = r.VersionsNamn();
    // A name without this prefix, also an empty one, is returned unchanged. Otherwise the prefix
    // is cut off, leaving "24(2016)" in the example above.
    const QString prefix = QStringLiteral("SVERIGE BBR");
    if (!own.startsWith(prefix))
        return own;
    return texts.Strings(TextEditionPrefix) + QLatin1Char(' ') + own.mid(prefix.size()).trimmed();
}

namespace {

struct CategoryRow {
    int name;  // language text
    int code;  // the building code without electric heating; +1 is the electric one
};

// A code has a meaning only together with its edition: 210 stands for premises in BBR16 but for
// apartments in the lists at the end.
std::vector<CategoryRow> categoriesOf(BBREdition e, bool premises)
{
    switch (e) {
    case BBREdition::BBR16:
        return premises ? std::vector<CategoryRow>{{TextCategoryPremises, 210}} : std::vector<CategoryRow>{{TextCategoryDwelling, 110}};
    case BBREdition::BBR19:
        return premises ? std::vector<CategoryRow>{{TextCategoryPremises, 310}} : std::vector<CategoryRow>{{TextCategoryDwelling, 110}};
    case BBREdition::BBR22:
        break;
    }
    if (premises)
        return {{TextCategoryPremisesModern, 310}, {TextCategoryPremisesUnder50, 300}};
    return {{TextCategorySmallHouse, 110}, {TextCategorySmallHouseUnder50, 100}, {TextCategoryApartments, 210},
            {TextCategorySmallApartments, 200}};
}

// Language texts go into the HTML through this, so that a < or & in them is shown and not read as
// markup.
QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

QString RequirementTableHtml(const Texts& t, BBREdition e, bool premises)
{
    const int zones = ZonNr(e);
    // The tables mark a missing requirement with 9999 or more, which is shown in words.
    auto number = [&t](float v, const char* pattern) {
        return v >= 9999 ? t.Strings(TextNoRequirement) : Format(v, QString::fromLatin1(pattern));
    };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th></th>");
    for (int z = 1; z <= zones; ++z)
        html += QStringLiteral("<th>%1</th>").arg(escaped(t.Strings(TextZoneI + z - 1)));
    html += QStringLiteral("</tr>");
    using Lookup = std::function<float(BBREdition, int, int)>;
    // Adds one line with a figure per zone. Zones are counted from 1 in the lookups, as in the
    // heads.
    auto row = [&](int caption, const Lookup& lookup, int code, const char* pattern) {
        html += QStringLiteral("<tr><td>%1</td>").arg(escaped(t.Strings(caption)));
        for (int z = 1; z <= zones; ++z)
            html += QStringLiteral("<td align=\"right\">%1</td>").arg(escaped(number(lookup(e, code, z), pattern)));
        html += QStringLiteral("</tr>");
    };
    for (const CategoryRow& c : categoriesOf(e, premises)) {
        const int el = c.code + 1;
        // The heading spans the caption column too, hence zones + 1. The name is filled in last,
        // so a % in it is not taken for a place number.
        html += QStringLiteral("<tr><td colspan=\"%1\"><b>%2</b></td></tr>").arg(zones + 1).arg(escaped(t.Strings(c.name)));
        row(TextRowEnergy, MaxSpecifikaEnergianvändning, c.code, "0");
        row(TextRowEnergyElectric, MaxSpecifikaEnergianvändning, el, "0");
        if (premises) {
            row(TextRowFlowEnergy, TilläggFörHögtLuftflöde, c.code, "0");
            row(TextRowFlowEnergyElectric, TilläggFörHögtLuftflöde, el, "0");
        }
        row(TextRowUm, U_medel, c.code, "0.00");
        row(TextRowUmElectric, U_medel, el, "0.00");
        // The power rows are asked for with the electric code only, 111 for category 110, so they
        // have no second variant.
        row(TextRowPower, MaxInstalleradEffekt, el, "0.0");
        row(TextRowPowerArea, TilläggFörStorArea, el, "0.000");
        if (premises)
            row(TextRowPowerFlow, TilläggFörHögtLuftflöde_DVUT, el, "0.000");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(escaped(t.Strings(TextHelpElectricHeating)));
    if (premises)
        html += QStringLiteral("<p>%1</p>").arg(escaped(t.Strings(TextFlowCountedUpTo)));
    return html;
}

QString ZoneCountiesText(const Texts& t)
{
    QStringList lines;
    for (int z = 1; z <= 4; ++z)
        lines << t.Strings(TextZoneI + z - 1) + QStringLiteral(": ") + t.Strings(TextZoneCountiesIV + 4 - z);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kr7
