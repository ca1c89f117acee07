#include "output/reports/construction_report.h"

#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct ConstructionReportTest : PrintFixture {
    ConstructionReportTest()
    {
        for (int n : {821, 2508, 2511, 2521, 2529, 1904, 2517})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
        settings.Language().setStrings(2522, QStringLiteral("Från "));
    }
    void print()
    {
        SheetHeaderSource s;
        s.project = &project;
        PrintoutConstruction(engine, s, project);
    }
    // The top of the highest white fill that starts at x 1.5 and is 18 wide (the shading block's box).
    std::optional<QRectF> shadingBox()
    {
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Box) {
                const QRectF r = pageRect(op.rect.normalized());
                if (std::abs(r.left() - 1.5) < 0.02 && std::abs(r.width() - 18) < 0.02 && std::abs(r.height() - 1) < 0.02)
                    return r;
            }
        return std::nullopt;
    }
};

TEST_F(ConstructionReportTest, NoFloorAreaLeavesTheRoomHeightOpen)
{
    project.building.Kr_Totalyta = 0;
    print();
    EXPECT_TRUE(texts().contains(QStringLiteral("[?]")));
    EXPECT_FALSE(texts().contains(QStringLiteral("[m]")));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The orientation row prints the angle as the calculation reads it, 0 to below 360: the row's cell leaves
// a negative value out, so an angle entered as -90 would print no orientation at all. The page changes
// nothing in the project.
TEST_F(ConstructionReportTest, TheOrientationRowPrintsTheAngleBetween0And360)
{
    const struct {
        float stored;
        const char* shown;
    } cases[] = {{-90, "270"}, {-45, "315"}, {30, "30"}};
    for (const auto& c : cases) {
        engine.printer().KillDoc();
        engine.InitPrint();
        project.building.Kr_Totalyta = 0;
        project.envelope.omgivning.ByggnadsVinkel = c.stored;
        print();
        EXPECT_TRUE(texts().contains(QString::fromLatin1(c.shown))) << c.stored;
        EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, c.stored);
    }
}

TEST_F(ConstructionReportTest, ShadingBlockFollowsTheFacadeFlagsAndCoversNoRow)
{
    project.building.Kr_Totalyta = 100;
    project.building.Kr_VOLYM = 300;
    for (int d = 0; d < 5; ++d)
        project.building.Bl_Avskuggning(d) = 0;
    project.building.Bl_Avskuggning(4) = 1;  // the roof alone
    print();
    EXPECT_FALSE(shadingBox());
    EXPECT_TRUE(texts().contains(QStringLiteral("3")));  // room height 300 / 100

    engine.printer().KillDoc();
    engine.InitPrint();
    project.building.Bl_Avskuggning(2) = 1;
    auto& b = project.building;
    b.Kr_ShadeOnTemp(1, 0) = -99;
    b.Kr_ShadeOnTemp(1, 1) = -99;
    b.Kr_ShadeFaktorDiff(1, 0) = 1;
    b.Kr_ShadeFaktorDiff(1, 1) = 1;
    b.Kr_ShadeFaktorDir(1, 0) = 1;
    b.Kr_ShadeFaktorDir(1, 1) = 0;
    print();
    const std::optional<QRectF> box = shadingBox();
    ASSERT_TRUE(box);
    // Row 26 of the building data ends at 22.8: the block's white ground lies below it.
    EXPECT_GE(box->top(), 22.8);
    EXPECT_TRUE(texts().contains(QStringLiteral("T2529")));
    EXPECT_FALSE(texts().contains(QStringLiteral("T2521")));

    // A start temperature of 10 °C: the end of the cold period, under the cold break point; the stop
    // temperature (-99) under the warm one.
    engine.printer().KillDoc();
    engine.InitPrint();
    settings.Language().setStrings(2522, QStringLiteral("Varm "));
    settings.Language().setStrings(2523, QStringLiteral("Kall "));
    b.Kr_ShadeOnTemp(1, 0) = 10;
    print();
    EXPECT_TRUE(texts().contains(QStringLiteral("T2521")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Kall 10°C")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Varm -99°C")));
}

// The units of the number of floors and of the air leakage are in the language chosen.
TEST_F(ConstructionReportTest, TheFloorsAndTheLeakageCarryTheUnitsOfTheLanguageChosen)
{
    const struct {
        const char* file;
        const char* floors;
        const char* leakage;
    } cases[] = {{"Svenska.cod", "[st]", "[oms/tim]"}, {"English.cod", "[pcs]", "[ach]"}};
    for (const auto& c : cases) {
        for (const int n : {962, 7541})
            reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(c.file), n, n);
        engine.printer().KillDoc();
        engine.InitPrint();
        print();
        EXPECT_TRUE(texts().contains(QString::fromLatin1(c.floors))) << c.file;
        EXPECT_TRUE(texts().contains(QString::fromUtf8(c.leakage))) << c.file;
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(ConstructionReportTest, HeavinessRowNamesTheClassesInTheShippedTexts)
{
    // The class words of the heaviness (and of the heat storage) are texts 369 to 371: light, medium,
    // heavy, as the internal-mass options of the construction window name them.
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(file), 369, 371);
        auto& b = project.building;
        b.Kr_Wall(0, 1) = 0.05f;
        b.Kr_Wall(1, 1) = 0.02f;
        b.Kr_Wall(2, 1) = 0.0075f;
        b.Kr_Wall(3, 1) = 0.02f;
        b.Kr_Roof(1) = 0.0075f;
        engine.printer().KillDoc();
        engine.InitPrint();
        print();
        const bool swedish = QString::fromLatin1(file) == QStringLiteral("Svenska.cod");
        const QStringList words = swedish ? QStringList{QStringLiteral("Lätt"), QStringLiteral("Medel"), QStringLiteral("Tung")}
                                          : QStringList{QStringLiteral("Light"), QStringLiteral("Medium"), QStringLiteral("Heavy")};
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(settings.Language().Strings(369 + n), words[n]) << file;
        const PageOp* light = textOp(words[0]);
        ASSERT_NE(light, nullptr) << file;
        const QRectF r = pageRect(light->rect);
        EXPECT_GT(r.left(), 7);
        EXPECT_LT(r.left(), 9.2);
        EXPECT_NEAR(r.center().y(), 6.7 + 1.2 + 0.25, 0.15);
        EXPECT_TRUE(texts().contains(words[2]));
        for (const char* wrong : {"Nej", "Ja", "Delvis", "No", "Yes", "Partly"})
            EXPECT_FALSE(texts().contains(QString::fromLatin1(wrong))) << wrong;
    }
}

}  // namespace
}  // namespace kr7
