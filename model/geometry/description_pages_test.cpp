/*
 * Checks the two page layouts at the counts where a page is added, and that positions without text
 * come out empty. The input comes from a helper whose lines carry their own index, so a comparison
 * shows which source line landed where. Page counts are asserted before pages are indexed, which
 * ends a test early instead of reading past the vector.
 */
#include "model/geometry/description_pages.h"

#include <gtest/gtest.h>

namespace kr7::geometry {
namespace {

// The text counts from 0, so "rad 40" is lines[40], the 41st line. No line is empty, which lets
// the tests tell text from filling.
QStringList numbered(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("rad %1").arg(i);
    return l;
}

TEST(DescriptionPages, FortyLinesAPageAndThePageCountInTheTitle)
{
    struct Case {
        int count;
        int pages;
        const char* title;
    };
    // Counts on both sides of each page limit: 40 gives 39 / 40 + 1 = 1 page, 41 gives 40 / 40 + 1
    // = 2, and 81 gives 80 / 40 + 1 = 3.
    const Case cases[] = {{0, 1, "Grafisk indata"},          {1, 1, "Grafisk indata"},
                          {40, 1, "Grafisk indata"},         {41, 2, "Grafisk indata, 2sidor"},
                          {80, 2, "Grafisk indata, 2sidor"}, {81, 3, "Grafisk indata, 3sidor"}};
    for (const Case& c : cases) {
        const auto pages = DescriptionPages(numbered(c.count), c.count, QStringLiteral("Grafisk indata"));
        ASSERT_EQ(int(pages.size()), c.pages) << c.count;
        for (const DescriptionPage& p : pages) {
            EXPECT_EQ(p.title, QString::fromUtf8(c.title)) << c.count;
            EXPECT_EQ(p.lines.size(), DescriptionLinesPerPage);
        }
    }
}

TEST(DescriptionPages, EveryLineOnceInOrderAndEmptyPositionsAfterTheLast)
{
    const auto pages = DescriptionPages(numbered(81), 81, QStringLiteral("T"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].lines[0], QStringLiteral("rad 0"));
    EXPECT_EQ(pages[0].lines[39], QStringLiteral("rad 39"));
    EXPECT_EQ(pages[1].lines[0], QStringLiteral("rad 40"));
    EXPECT_EQ(pages[2].lines[0], QStringLiteral("rad 80"));
    for (int i = 1; i < 40; ++i)
        EXPECT_TRUE(pages[2].lines[i].isEmpty()) << i;
}

TEST(DescriptionPages, ACountBeyondTheListReadsNothingBeyondIt)
{
    // The page count follows the count, not the list: 44 / 40 + 1 = 2 pages for three lines of
    // text.
    const auto pages = DescriptionPages(numbered(3), 45, QStringLiteral("T"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lines[2], QStringLiteral("rad 2"));
    EXPECT_TRUE(pages[0].lines[3].isEmpty());
    // This is index 1 * 40 + 4 = 44, still below the count of 45, so only the test against the
    // list's size leaves it empty.
    EXPECT_TRUE(pages[1].lines[4].isEmpty());
}

TEST(GraphicInputListing, SeventyLinesAPageAndAPageMoreAtEachFullSeventy)
{
    // linesOnPage needs one entry for each expected page, as the loop below indexes it by page
    // number.
    const struct {
        int count, pages;
        std::vector<int> linesOnPage;
    } cases[] = {{0, 0, {}}, {1, 1, {1}}, {69, 1, {69}}, {70, 2, {70, 0}}, {71, 2, {70, 1}}, {140, 3, {70, 70, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(NrOfPage(c.count), c.pages) << c.count;
        const auto pages = ListingPages(numbered(c.count), c.count, QStringLiteral("Grafisk indata"),
                                        QStringLiteral("En sida"), QStringLiteral("Sida %1 av totalt %2"));
        ASSERT_EQ(int(pages.size()), c.pages) << c.count;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].lines.size(), 70);
            // Counting the empty lines gives the filling: for 71 lines, page 2 holds one text and
            // 69 empty lines.
            EXPECT_EQ(pages[p].lines.count(QString()), 70 - c.linesOnPage[p]) << c.count << " page " << p;
            EXPECT_EQ(pages[p].title, QStringLiteral("Grafisk indata"));
            EXPECT_EQ(*pages[p].second, c.pages == 1 ? QStringLiteral("En sida")
                                                     : QStringLiteral("Sida %1 av totalt %2").arg(p + 1).arg(c.pages));
        }
    }
    // Page 2 of 3 carries the lines 71..140.
    const auto three = ListingPages(numbered(140), 140, QString(), QString(), QStringLiteral("%1/%2"));
    // Index 70 is the 71st line, the first one after a full page.
    EXPECT_EQ(three[1].lines.front(), numbered(140)[70]);
    EXPECT_EQ(*three[1].second, QStringLiteral("2/3"));
}

}  // namespace
}  // namespace kr7::geometry
