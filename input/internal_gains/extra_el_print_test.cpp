/*
 * Checks the print by the page count of the finished document and by the texts of single lines;
 * where the fields land on the page is not checked. The fixture runs a whole print job for each
 * count, while the texts are tested on ExtraElLine directly, without a printer.
 */
#include "input/internal_gains/extra_el_print.h"

#include "output/reports/report_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The bounds 0 and 100 both count, so the list holds 101 users.
struct ExtraElPrint : reports_test::PrintFixture {
    Array<ExtraElUser, 1> users{{0, 100}};
    int pagesPrinted(int n, ExtraElSource source, std::function<bool()> aborted = {})
    {
        // Cleared first, so that a job that leaves no document gives -1 and not the page count of
        // the job before.
        engine.printer().clearLastDocument();
        engine.InitPrint();
        SheetHeaderSource header;
        header.project = &project;
        PrintoutExtraElectrical(engine, header, settings.Language(), users, n, source, aborted);
        const auto& doc = engine.printer().lastDocument();
        return doc ? doc->pageCount() : -1;
    }
};

TEST_F(ExtraElPrint, TheWorkingListTakesSeventyUsersAPageAndTheProjectsSixty)
{
    struct Case {
        int users;
        ExtraElSource source;
        int pages;
    };
    // The counts lie on both sides of a full page: 70 and 71, 60 and 61. An empty list counts 0
    // pages but prints one.
    for (const Case c : {Case{0, ExtraElSource::Working, 0}, Case{1, ExtraElSource::Working, 1},
                         Case{70, ExtraElSource::Working, 1}, Case{71, ExtraElSource::Working, 2},
                         Case{60, ExtraElSource::Project, 1}, Case{61, ExtraElSource::Project, 2},
                         Case{101, ExtraElSource::Project, 2}}) {
        EXPECT_EQ(ExtraElectricalPageCount(c.users, c.source), c.pages) << c.users;
        // An empty list prints its header page.
        EXPECT_EQ(pagesPrinted(c.users, c.source), std::max(1, c.pages)) << c.users;
    }
}

TEST_F(ExtraElPrint, ACountBeyondTheListPrintsTheListOnly)
{
    // 5000 is cut to the 101 users, which take two pages of 70; uncut it would be 72 pages.
    EXPECT_EQ(pagesPrinted(5000, ExtraElSource::Working), 2);
}

TEST_F(ExtraElPrint, AStopEndsTheJobWithTheLinesDrawn)
{
    int lines = 0;
    // The stop is true after the third line only; a print that ran on would reach the second page
    // that 100 users need.
    EXPECT_EQ(pagesPrinted(100, ExtraElSource::Working, [&] { return ++lines == 3; }), 1);
}

TEST_F(ExtraElPrint, EachTypePrintsItsDataWithItsUnits)
{
    const QLocale sv(QLocale::Swedish);
    ExtraElUser u;
    u.Beskriv = QStringLiteral("Fläkt");
    u.Antal = 3;
    u.Drifttid = 8760;
    u.Data_1 = 500;
    u.Data_2 = 2;
    u.Data_3 = 50;
    // Set apart from the data and expected unchanged for each type: a user with 500 kW as its data
    // still shows 2 kW.
    u.Effekt = 2;
    struct Case {
        int typ;
        QStringList data;
    };
    for (const Case& c : {Case{0, {"500 [kW]"}}, Case{1, {"500 [kW]", "2 [-]"}},
                          Case{2, {"500 [pa]", "2 [m3/s]", "50 [%]"}},
                          Case{7, {"Datatyp=7", "D1=500", "D2=2", "D3=50"}}}) {
        u.typ = std::int16_t(c.typ);
        const ExtraElLineTexts line = ExtraElLine(u, sv);
        EXPECT_EQ(line.description, "Fläkt");
        EXPECT_EQ(line.count, "3 [st]");
        EXPECT_EQ(line.hours, "8760 [tim]");
        EXPECT_EQ(line.data, c.data) << c.typ;
        EXPECT_EQ(line.power, "2 [kW]");
    }
    u.Data_1 = 0.5f;
    u.typ = 0;
    EXPECT_EQ(ExtraElLine(u, sv).data.front(), "0,5 [kW]");
}

}  // namespace
}  // namespace kr7
