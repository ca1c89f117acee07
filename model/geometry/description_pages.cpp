#include "model/geometry/description_pages.h"

#include <algorithm>

namespace kr7::geometry {

std::vector<DescriptionPage> DescriptionPages(const QStringList& lines, int count, const QString& title)
{
    count = std::max(0, count);
    const int pages = count < DescriptionLinesPerPage + 1 ? 1 : (count - 1) / DescriptionLinesPerPage + 1;
    const QString pageTitle =
        pages == 1 ? title : title + QStringLiteral(", ") + QString::number(pages) + QStringLiteral("sidor");
    std::vector<DescriptionPage> out(static_cast<std::size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        DescriptionPage& page = out[static_cast<std::size_t>(p)];
        page.title = pageTitle;
        for (int i = 0; i < DescriptionLinesPerPage; ++i) {
            // Only the description's own lines: a last page reads nothing beyond it.
            const int at = p * DescriptionLinesPerPage + i;
            page.lines.append(at < count && at < lines.size() ? lines[at] : QString());
        }
    }
    return out;
}

}  // namespace kr7::geometry
