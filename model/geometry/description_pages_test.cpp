#include "model/geometry/description_pages.h"

#include <gtest/gtest.h>

namespace kr7::geometry {
namespace {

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
    const auto pages = DescriptionPages(numbered(3), 45, QStringLiteral("T"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].lines[2], QStringLiteral("rad 2"));
    EXPECT_TRUE(pages[0].lines[3].isEmpty());
    EXPECT_TRUE(pages[1].lines[4].isEmpty());
}

}  // namespace
}  // namespace kr7::geometry
