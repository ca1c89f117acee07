/*
 * Cuts a list of text lines into fixed-size printed pages for two layouts that differ in page
 * size, page count and header. Both builders size their result first and then fill each page in
 * place through PageLines. Only PageLines reads the list, so its bounds test serves both layouts.
 */
#include "model/geometry/description_pages.h"

#include <algorithm>

namespace kr7::geometry {

std::vector<DescriptionPage> DescriptionPages(const QStringList& lines, int count, const QString& title)
{
    // A negative count is taken as 0, which still gives one page of empty lines.
    count = std::max(0, count);
    const int pages = count < DescriptionLinesPerPage + 1 ? 1 : (count - 1) / DescriptionLinesPerPage + 1;
    const QString pageTitle =
        pages == 1 ? title : title + QStringLiteral(", ") + QString::number(pages) + QStringLiteral("sidor");
    std::vector<DescriptionPage> out(static_cast<std::size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        DescriptionPage& page = out[static_cast<std::size_t>(p)];
        page.title = pageTitle;
        page.lines = PageLines(lines, count, DescriptionLinesPerPage, p);
    }
    return out;
}

QStringList PageLines(const QStringList& lines, int count, int perPage, int page)
{
    QStringList out;
    for (int i = 0; i < perPage; ++i) {
        // Only the description's own lines: a last page reads nothing beyond it.
        const qsizetype at = qsizetype(page) * perPage + i;
        // Both tests are needed: count may run past the list, or stop short of its end.
        out.append(at < count && at < lines.size() ? lines[at] : QString());
    }
    return out;
}

int NrOfPage(int count) { return count <= 0 ? 0 : count / ListingLinesPerPage + 1; }

std::vector<DescriptionPage> ListingPages(const QStringList& lines, int count, const QString& title,
                                          const QString& onePage, const QString& pageOf)
{
    const int pages = NrOfPage(count);
    std::vector<DescriptionPage> out(static_cast<std::size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        DescriptionPage& page = out[static_cast<std::size_t>(p)];
        page.title = title;
        // The order of the arg calls matters: the first fills the lowest-numbered marker, the
        // second the next.
        page.second = pages < 2 ? onePage : pageOf.arg(p + 1).arg(pages);
        page.lines = PageLines(lines, count, ListingLinesPerPage, p);
    }
    return out;
}

}  // namespace kr7::geometry
