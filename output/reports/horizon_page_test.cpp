// The printed horizon page: the horizon's name as the title, a row per part, the diagram and the ten
// factor boxes as pictures, and a sky view the map cannot show reported without a crash.
#include "output/reports/horizon_page.h"

#include "output/reports/report_test_support.h"

#include "model/shading/shading_factor.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct HorizonPageTest : reports_test::PrintFixture {
    ShadingFactor horizon;
    HorizonPageTest()
    {
        horizon.Reset(settings.Language());
        horizon.Name = QStringLiteral("Horisont för byggnad");
        ShadingFactorData p;
        p.Name = QStringLiteral("Grannhus");
        p.AngleLow = -45;
        p.AngleHigh = 30;
        p.TopAngleLow = p.TopAngleHigh = 20;
        horizon.AddPart(p);
        horizon.RebuildSkyView();
    }
    void print()
    {
        SheetHeaderSource header;
        header.project = &project;
        PrintHorizonPage(engine, header, horizon, false);
    }
};

TEST_F(HorizonPageTest, TitleRowsDiagramAndFactorBoxes)
{
    print();
    EXPECT_TRUE(prompt.shown().empty());
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Horisont för byggnad")));
    EXPECT_TRUE(t.contains(QStringLiteral("Grannhus")));
    EXPECT_TRUE(t.contains(QStringLiteral("-45")));
    EXPECT_TRUE(t.contains(QStringLiteral("1")));
    int images = 0;
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 11);
}

TEST_F(HorizonPageTest, ASkyViewTheMapCannotShowIsReported)
{
    horizon.SkyView(5, 5) = 3;
    print();
    EXPECT_EQ(prompt.shown().size(), 1u);
    int images = 0;
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 11);
}

// The parts table keeps inside the sheet header's frame (1.5 to 19.5 cm): its last column, the lower
// opacity at the stop angle, used to end beyond it.
TEST_F(HorizonPageTest, ThePartsTableEndsInsideTheFrame)
{
    settings.Language().setStrings(9477, QStringLiteral("LågTäthet"));
    print();
    double right = 0;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text && pageRect(op.rect).top() > 4.9 && pageRect(op.rect).top() < 14)
            right = std::max(right, pageRect(op.rect).right());
    EXPECT_GT(right, 18.0);
    EXPECT_LE(right, 19.5);
}

}  // namespace
}  // namespace kr7
