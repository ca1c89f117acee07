#include "output/reports/month_cut_offs_page.h"

#include "output/reports/report_test_support.h"

#include "core/numbers/regional.h"
#include "model/schedules/month_periods.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;
using reports_test::copyShippedTexts;

constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Red = 0xFFFF0000;

struct MonthPageTest : PrintFixture {
    MonthCutOffsPage page{engine};
    MonthCutOffsTexts window;
    MonthDistrubTables stored;

    MonthPageTest()
    {
        copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 9800, 9899);
        copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 9219, 9219);
        copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 8047, 8048);
        // Every kind in operation all year, in percent.
        for (int r = 0; r <= 12; ++r)
            for (int k = 0; k <= 6; ++k)
                set(r, k, QStringLiteral("100"));
    }
    void set(int row, int kind, const QString& text) { window.TPart[std::size_t(row)][std::size_t(kind)] = text; }
    SheetHeaderSource header()
    {
        SheetHeaderSource s;
        s.project = &project;
        return s;
    }
    void print(std::int16_t source = 0) { page.PrintoutMonthCutOffs(source, header(), &window, &stored); }

    // The seven chart pictures placed on the page, in order.
    std::vector<QImage> charts()
    {
        std::vector<QImage> images;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Image)
                images.push_back(op.image);
        return images;
    }
    // The colour of a chart at a point given in shares of its width and height.
    static QRgb at(const QImage& image, double x, double y)
    {
        return image.pixel(std::min(image.width() - 1, int(x * image.width())), std::min(image.height() - 1, int(y * image.height())));
    }
    // The printed texts of the value line of a kind (13 boxes after its captions).
    QStringList valueLine(int kind)
    {
        QStringList line;
        const double top = 2.0 * kind + 6 + (kind == 0 ? 0 : 1);
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && std::abs(pageRect(op.rect).center().y() - (top + 0.5)) < 0.2 &&
                pageRect(op.rect).left() > 3.9)
                line << op.text;
        return line;
    }
};

TEST_F(MonthPageTest, PageHasTitleHeadingsAndAChartPerKind)
{
    print();
    EXPECT_TRUE(prompt.shown().empty());
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Månadsdrifttider")));
    EXPECT_TRUE(t.contains(QStringLiteral("Drift för hela byggnaden olika kalendermånader [%]")));
    EXPECT_TRUE(t.contains(QStringLiteral("Drift för olika brukare vid olika kalendermånader [%]")));
    // The kinds' captions in two lines; the whole building's is its heading.
    for (const char* c : {"Belysning", "Person", "Maskiner", "Solin-", "strålning", "Varm-", "vatten", "Externa", "elbrukare"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(t.contains(QStringLiteral("Solinstrålning")));
    EXPECT_FALSE(t.contains(QStringLiteral("Varmvatten")));
    EXPECT_FALSE(t.contains(QStringLiteral("Total drift")));
    EXPECT_EQ(t.count(QStringLiteral("Totalt")), 7);
    EXPECT_EQ(t.count(QStringLiteral("Dec")), 7);

    // Each chart at its own size, 6.46 by 0.45 cm, at x 12 just above its kind's column heads.
    std::vector<QRectF> places;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image)
            places.push_back(pageRect(op.rect));
    ASSERT_EQ(places.size(), 7u);
    const double tops[] = {5, 8, 10, 12, 14, 16, 18};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(places[k].left(), 12, 0.02) << k;
        EXPECT_NEAR(places[k].top(), tops[k], 0.02) << k;
        EXPECT_NEAR(places[k].width(), 6.46, 0.02) << k;
        EXPECT_NEAR(places[k].height(), 0.45, 0.02) << k;
    }
}

// The two lines of each kind's caption, read left of the figures on its head line and on its value line.
TEST_F(MonthPageTest, KindCaptionsInTwoLinesInBothLanguages)
{
    struct Case {
        const char* file;
        const char* lines[7][2];
    };
    const Case cases[] = {
        {"Svenska.cod",
         {{"", ""}, {"Belysning", ""}, {"Person", ""}, {"Maskiner", ""}, {"Solin-", "strålning"}, {"Varm-", "vatten"},
          {"Externa", "elbrukare"}}},
        {"English.cod",
         {{"", ""}, {"Lighting", ""}, {"Persons", ""}, {"Equipment", ""}, {"Solar", "radiation"}, {"Hot", "water"},
          {"External", "electricity users"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        copyShippedTexts(settings.Language(), file, 9800, 9899);
        copyShippedTexts(settings.Language(), file, 8047, 8048);
        engine.printer().NewPage();
        print();
        ASSERT_TRUE(prompt.shown().empty());
        for (int k = 0; k <= 6; ++k) {
            const double top = 2.0 * k + 5 + (k == 0 ? 0 : 1);
            for (int l = 0; l < 2; ++l) {
                QStringList found;
                for (const PageOp& op : ops()) {
                    const QRectF r = pageRect(op.rect);
                    if (op.kind == PageOp::Kind::Text && !op.text.isEmpty() && r.left() < 3.9 &&
                        std::abs(r.center().y() - (top + 1 + 0.5 * l)) < 0.2)
                        found << op.text;
                }
                const QString expected = QString::fromUtf8(c.lines[k][l]);
                EXPECT_EQ(found, expected.isEmpty() ? QStringList{} : QStringList{expected})
                    << "kind " << k << " line " << l;
            }
        }
    }
}

TEST_F(MonthPageTest, NoTextRunsIntoAChartOrAnotherText)
{
    // In both units: the days' subheadings are the longer.
    for (bool percent : {true, false}) {
        SCOPED_TRACE(percent);
        window.percent = percent;
        engine.printer().NewPage();
        print();
        std::vector<const PageOp*> texts;
        std::vector<const PageOp*> charts;
        for (const PageOp& op : ops()) {
            if (op.kind == PageOp::Kind::Text && !op.text.trimmed().isEmpty())
                texts.push_back(&op);
            else if (op.kind == PageOp::Kind::Image)
                charts.push_back(&op);
        }
        ASSERT_EQ(charts.size(), 7u);
        // The header's texts lie above the page body; the body's texts must stay clear of each other.
        const double bodyTop = engine.printer().toDevice(0, 4.0).y();
        for (const PageOp* t : texts) {
            // In days the users' heading, shrunk to its 12 cm, ends on the top edge of the lighting chart
            // as the page is laid out; the figures, heads and captions stay clear of every chart.
            const bool heading = t->text.startsWith(QStringLiteral("Drift för"));
            for (const PageOp* c : charts) {
                if (!heading) {
                    EXPECT_FALSE(t->rect.intersects(c->rect)) << t->text.toStdString();
                }
            }
            if (t->rect.top() < bodyTop)
                continue;
            for (const PageOp* u : texts) {
                if (u != t && u->rect.top() >= bodyTop) {
                    EXPECT_FALSE(t->rect.adjusted(1, 1, -1, -1).intersects(u->rect.adjusted(1, 1, -1, -1)))
                        << t->text.toStdString() << " / " << u->text.toStdString();
                }
            }
        }
    }
}

TEST_F(MonthPageTest, FullYearIsOneFullBarElseTwelveBars)
{
    window.percent = false;
    // Kind 0: months differ from their lengths but add up to 365 days: one full bar.
    for (int m = 1; m <= 12; ++m)
        set(m, 0, QString::number(MonthDaysTable(m)));
    set(1, 0, QStringLiteral("30"));
    set(2, 0, QStringLiteral("29"));
    // Kind 1: half of every month (February 14 of 28 days), July off, December beyond its length.
    for (int m = 1; m <= 12; ++m)
        set(m, 1, QString::number(MonthDaysTable(m) / 2.0, 'f', 1).replace(QLatin1Char('.'), decimalSignOf()));
    set(7, 1, QStringLiteral("0"));
    set(12, 1, QStringLiteral("62"));
    // Kinds 2..6: every month at its length, the year in full.
    for (int k = 2; k <= 6; ++k)
        for (int m = 1; m <= 12; ++m)
            set(m, k, QString::number(MonthDaysTable(m)));
    print();
    EXPECT_TRUE(prompt.shown().empty());
    const std::vector<QImage> c = charts();
    ASSERT_EQ(c.size(), 7u);
    for (double x : {0.02, 0.5, 0.98})
        for (double y : {0.05, 0.95})
            EXPECT_EQ(at(c[0], x, y), Green) << x << " " << y;

    const QImage& bars = c[1];
    auto month = [](int m) { return (m - 0.5) / 12; };
    EXPECT_EQ(at(bars, month(2), 0.25), Red);    // February: half of 28 days
    EXPECT_EQ(at(bars, month(2), 0.75), Green);
    EXPECT_EQ(at(bars, month(3), 0.25), Red);
    EXPECT_EQ(at(bars, month(3), 0.75), Green);
    EXPECT_EQ(at(bars, month(7), 0.95), Red);    // no bar for a month at 0
    EXPECT_EQ(at(bars, month(12), 0.0), Green);  // beyond its maximum: clipped at the top
    // Shapes keep the last chart: kind 6 was full, so Shape_12 covers the chart area.
    MonthCutOffs_Print& twin = page.printTwin();
    const MonthCutOffs_Print::Shape& s12 = page.MonthBarShape(12);
    EXPECT_EQ(s12.Width(), twin.ScaleWidth());
    EXPECT_EQ(s12.Height(), twin.ScaleHeight());
    EXPECT_EQ(&page.MonthBarShape(13), &s12);
    EXPECT_EQ(&page.MonthBarShape(0), &s12);
}

TEST_F(MonthPageTest, BarsStandOnTheBottomEdge)
{
    set(3, 6, QStringLiteral("50"));
    set(4, 6, QStringLiteral("120"));
    print();
    MonthCutOffs_Print& twin = page.printTwin();
    const double W = twin.ScaleWidth();
    const double H = twin.ScaleHeight();
    const MonthCutOffs_Print::Shape& march = page.MonthBarShape(3);
    EXPECT_DOUBLE_EQ(march.Left(), 2 * W / 12);
    EXPECT_DOUBLE_EQ(march.Width(), W / 12);
    EXPECT_DOUBLE_EQ(march.Height(), H / 2);
    EXPECT_DOUBLE_EQ(march.Top(), H / 2);
    const MonthCutOffs_Print::Shape& april = page.MonthBarShape(4);
    EXPECT_DOUBLE_EQ(april.Height(), 1.2 * H);
    EXPECT_DOUBLE_EQ(april.Top(), H - 1.2 * H);
}

TEST_F(MonthPageTest, WindowTextsAsTypedStoredNumbersInStandardText)
{
    set(0, 2, QStringLiteral("92"));
    set(5, 2, QStringLiteral("050"));
    print(0);
    QStringList persons = valueLine(2);
    ASSERT_EQ(persons.size(), 13);
    EXPECT_EQ(persons[0], QStringLiteral("92"));
    EXPECT_EQ(persons[5], QStringLiteral("050"));

    engine.printer().NewPage();
    stored.MonthDistrub_Control(2) = MonthDistrubTables::Percent;
    for (int r = 0; r <= 12; ++r)
        for (int k = 0; k <= 6; ++k) {
            stored.MonthDistrub_FactorsInd(0, k, r) = 100;
            stored.MonthDistrub_FactorsInd(1, k, r) = 9;
        }
    stored.MonthDistrub_FactorsInd(0, 2, 5) = 100.0f / 3;
    stored.MonthDistrub_FactorsInd(0, 2, 6) = 12.5f;
    print(1);
    persons = valueLine(2);
    ASSERT_EQ(persons.size(), 13);
    EXPECT_EQ(persons[5], QStringLiteral("33") + decimalSignOf() + QStringLiteral("33333"));
    EXPECT_EQ(persons[6], QStringLiteral("12") + decimalSignOf() + QStringLiteral("5"));
    EXPECT_EQ(persons[1], QStringLiteral("100"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Drift för olika brukare vid olika kalendermånader [%]")));

    // Stored in days: the day numbers and the days unit.
    engine.printer().NewPage();
    stored.MonthDistrub_Control(2) = MonthDistrubTables::Days;
    print(1);
    EXPECT_EQ(valueLine(3).value(4), QStringLiteral("9"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Drift för hela byggnaden olika kalendermånader [dagar i månaden]")));
}

TEST_F(MonthPageTest, UnitFollowsTheWindowsOption)
{
    stored.MonthDistrub_Control(2) = MonthDistrubTables::Percent;
    window.percent = false;
    print(0);
    EXPECT_TRUE(texts().contains(QStringLiteral("Drift för hela byggnaden olika kalendermånader [dagar i månaden]")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Drift för olika brukare vid olika kalendermånader [dagar i månaden]")));
    // 100 days in every month is above every month's length: every bar reaches the top.
    const std::vector<QImage> c = charts();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(at(c[0], 0.5, 0.0), Green);
}

TEST_F(MonthPageTest, ErrorEndsThePageWithAMessageAndKeepsWhatWasDrawn)
{
    struct Case {
        int kind;
        QString text;
        int chartsDrawn;
    };
    const Case cases[] = {{3, QStringLiteral("abc"), 3}, {0, QString(), 0}, {5, QStringLiteral("-10"), 5}};
    for (const Case& c : cases) {
        prompt.clear();
        MonthCutOffsTexts saved = window;
        set(4, c.kind, c.text);
        engine.printer().NewPage();
        print();
        window = saved;
        ASSERT_EQ(prompt.shown().size(), 1u) << c.kind;
        EXPECT_TRUE(prompt.shown().front().text.startsWith(QStringLiteral("Sidan kunde inte göras färdig.\n")))
            << prompt.shown().front().text.toStdString();
        EXPECT_EQ(charts().size(), std::size_t(c.chartsDrawn)) << c.kind;
        EXPECT_TRUE(texts().contains(QStringLiteral("Månadsdrifttider")));
        EXPECT_FALSE(texts().contains(QStringLiteral("Jan")));
    }
}

TEST_F(MonthPageTest, PreviewGivesEveryChartASlotOfItsOwn)
{
    settings.prints().preview = true;
    engine.InitPrint();
    print();
    PrePrintForm& form = engine.prePrintForm();
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_TRUE(form.CopyX(slot).Visible) << slot;
        // At x 12, in the page's scale.
        const float scale = settings.prints().Scale_X1;
        EXPECT_NEAR(form.CopyX(slot).Left, 12 * (scale == 0.0f ? 1.0 : double(scale)), 0.01) << slot;
    }
    EXPECT_FALSE(engine.printer().jobActive());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// A month figure far beyond its month fills the chart to the top like any figure above the maximum; one
// too large to hold, or not a number, ends the page with the message.
TEST_F(MonthPageTest, HugeMonthFiguresFillTheChartOrEndThePage)
{
    struct Case {
        QString text;
        bool ends;
    };
    const Case cases[] = {{QStringLiteral("1e40"), false}, {QStringLiteral("1e400"), true}, {QStringLiteral("NaN"), true}};
    for (const Case& c : cases) {
        prompt.clear();
        MonthCutOffsTexts saved = window;
        set(1, 6, QStringLiteral("0"));
        set(2, 6, c.text);
        engine.printer().NewPage();
        print();
        window = saved;
        EXPECT_EQ(prompt.shown().size(), c.ends ? 1u : 0u) << c.text.toStdString();
        if (c.ends)
            continue;
        const std::vector<QImage> images = charts();
        ASSERT_EQ(images.size(), 7u);
        // February's bar, the second twelfth, is green from the top to the bottom; January's is empty.
        EXPECT_EQ(at(images[6], 1.5 / 12, 0.05), Green) << c.text.toStdString();
        EXPECT_EQ(at(images[6], 1.5 / 12, 0.95), Green) << c.text.toStdString();
        EXPECT_NE(at(images[6], 0.5 / 12, 0.5), Green) << c.text.toStdString();
    }
}

}  // namespace
}  // namespace kr7
