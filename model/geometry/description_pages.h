// The printed geometry description laid out on pages: the editor's print of forty lines a page under a
// page title that names the page count, and the print run's graphic-input listing of seventy lines a page
// whose second header line numbers the page.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kr7::geometry {

inline constexpr int DescriptionLinesPerPage = 40;
inline constexpr int ListingLinesPerPage = 70;

struct DescriptionPage {
    QString title;
    std::optional<QString> second;  // the second header line, when the page has one
    QStringList lines;  // always the page's full count of lines; those past the description are empty
};

// Page `page` (from 0) of the first `count` lines of `lines` at `perPage` lines a page: always perPage
// lines, those past the description or the list empty.
QStringList PageLines(const QStringList& lines, int count, int perPage, int page);

// The pages of the graphic-input listing: none for an empty listing, else count / 70 + 1, so that a
// listing of exactly 70 lines has a second page with its header alone.
int NrOfPage(int count);

// The listing's pages, each titled `title`, with the second line `onePage` when there is one page, else
// `pageOf` with %1 the page's number and %2 the page count.
std::vector<DescriptionPage> ListingPages(const QStringList& lines, int count, const QString& title,
                                          const QString& onePage, const QString& pageOf);

// Pages of the first `count` lines of `lines` (lines past the list's end print empty). One page, titled
// `title`, for up to 40 lines; more make P = (count - 1) / 40 + 1 pages, each titled `title` + ", " + P
// + "sidor".
std::vector<DescriptionPage> DescriptionPages(const QStringList& lines, int count, const QString& title);

}  // namespace kr7::geometry
