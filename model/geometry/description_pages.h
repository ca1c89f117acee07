// The printed geometry description laid out on pages: forty lines a page under a page title, the
// title of a description of more than one page naming the page count.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kr7::geometry {

inline constexpr int DescriptionLinesPerPage = 40;

struct DescriptionPage {
    QString title;
    QStringList lines;  // always DescriptionLinesPerPage lines; those past the description are empty
};

// Pages of the first `count` lines of `lines` (lines past the list's end print empty). One page, titled
// `title`, for up to 40 lines; more make P = (count - 1) / 40 + 1 pages, each titled `title` + ", " + P
// + "sidor".
std::vector<DescriptionPage> DescriptionPages(const QStringList& lines, int count, const QString& title);

}  // namespace kr7::geometry
