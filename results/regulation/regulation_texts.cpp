#include "results/regulation/regulation_texts.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/regulation/bbr_class.h"

namespace kr7 {

QString TwoDecimals(double value) { return Format(value, QStringLiteral("0.00")); }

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

}  // namespace kr7
