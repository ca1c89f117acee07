// The Sveby site window with a stand-in for the climate reader and the calculation.
#include "input/climate/sveby_site_window.h"

#include "input/climate/climate_map.h"
#include "input/climate/climate_windows.h"
#include "core/ui/window_openers.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/test_windows.h"

#include <QCoreApplication>
#include <QColor>
#include <algorithm>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives each test its own temporary data folder, project and climate. The members are initialised
// in the order written: climateFolder and env need root, and settings needs env.
struct SvebyWindow : ::testing::Test {
    QTemporaryDir root;
    QString climateFolder = QDir(root.path()).filePath(QStringLiteral("Climate"));
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ProjectModel project;
    ClimateClass climate;
    ClimateTables tables;
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    // Counts of the calls made through hooks(). A context built separately in a test with hooks()
    // adds to the same counts.
    int reads = 0;
    int calculations = 0;
    bool readerFails = false;
    std::unique_ptr<ClimateWindowContext> ctx;

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(climateFolder));
        // Only the map data is copied, so by default there are no hour files and no test-year
        // package.
        ASSERT_TRUE(testing::copyShippedData(root.path(), {QStringLiteral("Climate/Maps")}));
        // Set before any window opens, since Form_Load looks for the package in the folder the
        // context gives.
        settings.Adress().Climate()->Dir = climateFolder;
        ctx = std::make_unique<ClimateWindowContext>(
            ClimateWindowContext{project, climate, tables, settings, prompt, english.texts(), hooks()});
        // A known station and its zone to start from, so that the tests can see whether OK leaves
        // the right zone behind.
        project.kv.Kr_ClimateSite = 37405;
        project.kr.Pl_ClimateZone = 3;
    }
    // Sets only the reader and the calculation. The other hooks stay empty, which also exercises
    // the window's tests for unset hooks.
    ClimateWindowHooks hooks()
    {
        ClimateWindowHooks h;
        // The reader names the climate after the place, as the program's does.
        h.readClimateFile = [this](std::int32_t&) {
            ++reads;
            // On failure the name is left alone, which is how ok recognises that the place was not
            // read. On success Bjuv gives "Bjuv(Sveby 2016)", which begins with "Bjuv(Sveby" as ok
            // expects.
            if (!readerFails)
                climate.Name = project.kv.Ps_Sveby16SiteName + QStringLiteral("(Sveby 2016)");
        };
        h.calculate = [this] { ++calculations; };
        return h;
    }
    // Returns the place number, or 0 when the name is not in the table. Form_Load must have
    // prepared the table before.
    int placeNamed(const QString& name)
    {
        for (std::int16_t p = 1; p <= climate.D.NrOfSite; ++p)
            if (climate.D.SiteName(p, 0) == name)
                return p;
        return 0;
    }
    // Makes the smallest package the window accepts. The file can be empty, as only names are
    // looked at, and the capital S checks that the folder is found in any letter case.
    void testYearPackage()
    {
        ASSERT_TRUE(QDir(climateFolder).mkpath(QStringLiteral("Sveby15")));
        QFile f(QDir(climateFolder).filePath(QStringLiteral("Sveby15/Bjuv.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(SvebyWindow, ListsThePlacesInBothOrdersAndPreselectsTheProjectsPlace)
{
    // The project starts without a place, so the first load selects no row and hides the data
    // frame.
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    ASSERT_EQ(climate.D.NrOfSite, 310);
    EXPECT_EQ(w.Ortlista->count(), 310);
    EXPECT_EQ(w.Ortlista->currentRow(), -1);
    // Checked after show(), because isVisible is false for any child of a window that is not open.
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("VOrtF"))->isVisible());

    // Checking the button runs List_Click(1) through its toggled signal.
    w.findChild<QRadioButton*>(QStringLiteral("List_1"))->setChecked(true);
    // Starts at the lowest latitude there is, so the first row passes. Equal neighbours are
    // allowed.
    float last = -90;
    for (int r = 0; r < w.Ortlista->count(); ++r) {
        const float lat = climate.D.Latitude(std::int16_t(w.rowPlace()[std::size_t(r)]));
        ASSERT_GE(lat, last) << r;
        last = lat;
    }

    project.kv.SVEBY16 = std::int16_t(placeNamed(QStringLiteral("Boden")));
    // A second load on the same window also switches from the south-to-north order back to the
    // table order, so the row is looked up in a refilled list.
    w.Form_Load();
    EXPECT_EQ(w.selectedPlace(), project.kv.SVEBY16);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("BBR"))->text(), QStringLiteral("1"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lan"))->text(), QStringLiteral("Norrbottens län"));
}

// From south to north, places on the same latitude keep the table's order (Mörbylånga before Tingsryd,
// Köping before Upplands-Bro, Munkfors before Sunne); a place's zone colours its zone label, zone 4
// yellow, and a zone outside 1 to 4 is white.
TEST_F(SvebyWindow, EqualLatitudesKeepTheTablesOrderAndEachZoneHasItsColour)
{
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    w.findChild<QRadioButton*>(QStringLiteral("List_1"))->setChecked(true);
    // Turns a name into its row through the window's rowPlace. A place missing from the list would
    // give the row count, one past the last row.
    const auto rowOf = [&w, this](const char* name) {
        const int place = placeNamed(QString::fromUtf8(name));
        EXPECT_GT(place, 0) << name;
        const auto& rows = w.rowPlace();
        return int(std::find(rows.begin(), rows.end(), place) - rows.begin());
    };
    for (const auto& [first, second] : {std::pair{"Mörbylånga", "Tingsryd"}, std::pair{"Köping", "Upplands-Bro"},
                                        std::pair{"Munkfors", "Sunne"}}) {
        // Confirms that each pair really shares a latitude; otherwise the next check would say
        // nothing about ties.
        ASSERT_EQ(climate.D.Latitude(std::int16_t(placeNamed(QString::fromUtf8(first)))),
                  climate.D.Latitude(std::int16_t(placeNamed(QString::fromUtf8(second)))));
        EXPECT_EQ(rowOf(first) + 1, rowOf(second)) << first;
    }
    // Indexed by zone: 0 and 5 lie just outside the range and must be white.
    const QColor colours[] = {Qt::white, QColor(65, 149, 209), QColor(65, 197, 125), QColor(255, 65, 65),
                              QColor(255, 255, 65), Qt::white};
    for (int zone = 0; zone <= 5; ++zone)
        EXPECT_EQ(SelOrtSveby::BBRCOLOR(zone), colours[zone]) << zone;
    // Selecting the row runs the row handler, which fills the frame and colours both the zone
    // value and its caption.
    w.Ortlista->setCurrentRow(rowOf("Mörbylånga"));
    auto* label = w.findChild<QLabel*>(QStringLiteral("BBR"));
    EXPECT_EQ(label->text(), QStringLiteral("4"));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 65));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label4_2"))->palette().color(QPalette::Window), QColor(255, 255, 65));
}

// A climate folder without the places' hour files is told once, when the window first makes the place
// table; the window still opens with every place.
TEST_F(SvebyWindow, PlacesWithoutAnHourFileAreToldOnceWhenTheTableIsMade)
{
    SelOrtSveby w(*ctx);
    // Loading twice must still give one message, as the table is already made the second time.
    w.Form_Load();
    w.Form_Load();
    ASSERT_EQ(prompt.messages().size(), 1);
    const QStringList lines = prompt.messages().front().split(QLatin1Char('\n'));
    // Ten lines name a place each and the last counts the rest: 10 + 300 = 310, the whole table.
    EXPECT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Site "))) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral(" do not have any file!"))) << lines.front().toStdString();
    EXPECT_EQ(lines.back(), QStringLiteral("(+300)"));
    EXPECT_EQ(w.Ortlista->count(), 310);
}

// The name of the place under the pointer keeps to the map: below the pointer from latitude 60 up, above
// it further south; left of it from longitude 20 east, right of it further west; a degree away.
TEST_F(SvebyWindow, TheNameUnderThePointerStaysOnTheMapAndActivationMakesTheWindowCurrent)
{
    QWidget* current = nullptr;
    // The window keeps a reference to the context, so a hook set here is the one it calls.
    ctx->hooks.SetCurrentForm = [&current](QWidget* w) { current = w; };
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.resize(1000, 640);
    w.show();
    // Latitude 60 and longitude 20 are included on purpose: both limits belong to the "below" and
    // "left" side, as the window compares with >=.
    const struct {
        double lon, lat;
        bool below, left;
    } cases[] = {{15.0, 65.0, true, false}, {15.0, 60.0, true, false}, {15.0, 57.0, false, false},
                 {20.0, 57.0, false, true}, {22.0, 66.0, true, true}};
    for (const auto& c : cases) {
        w.mapMoved(c.lon, c.lat);
        ASSERT_TRUE(w.Show_site->isVisible());
        const QPointF at = w.Karta->toWidget(c.lon, c.lat);
        const QRect r = w.Show_site->geometry();
        // Pixels per degree are measured with the map's own conversion, so the checks hold at
        // whatever size the layout gives the map. Widget y grows downwards, so the value is
        // positive for a step south.
        const double degreeDown = w.Karta->toWidget(c.lon, c.lat - 1).y() - at.y();
        const double degreeAcross = w.Karta->toWidget(c.lon + 1, c.lat).x() - at.x();
        if (c.below)
            EXPECT_NEAR(r.top(), at.y() + degreeDown, 1.0) << c.lon << " " << c.lat;
        else
            EXPECT_NEAR(r.top(), at.y() - degreeDown, 1.0) << c.lon << " " << c.lat;
        // Left plus width is used because QRect::right() is one pixel less.
        if (c.left)
            EXPECT_NEAR(r.left() + r.width(), at.x() - degreeAcross, 1.0) << c.lon << " " << c.lat;
        else
            EXPECT_NEAR(r.left(), at.x() + degreeAcross, 1.0) << c.lon << " " << c.lat;
    }
    // The place dots are 0.2 degrees, the marked place 0.3.
    w.Ortlista->setCurrentRow(0);
    ASSERT_FALSE(w.Karta->dots().empty());
    // DrawSvebyMap adds the place dots first and Drawdot the mark last, so the front and the back
    // of the list tell the two sizes apart.
    EXPECT_DOUBLE_EQ(w.Karta->dots().front().radius, 0.2);
    EXPECT_DOUBLE_EQ(w.Karta->dots().back().radius, 0.3);

    // Form_Load has already reported the window, so the pointer is cleared to prove that the
    // activation reports it again.
    current = nullptr;
    QEvent activate(QEvent::WindowActivate);
    // The event is sent straight to the window, so the test does not depend on the desktop really
    // activating it.
    QCoreApplication::sendEvent(&w, &activate);
    EXPECT_EQ(current, &w);
}

// Leaving the map goes back to the chosen place; with no place chosen the last one under the pointer
// stays shown, its name on the map and its data in the frame.
TEST_F(SvebyWindow, LeavingTheMapShowsTheChosenPlaceOrKeepsThePreview)
{
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.resize(1000, 640);
    w.show();
    ASSERT_EQ(w.selectedPlace(), 0);
    auto* name = w.findChild<QLabel*>(QStringLiteral("OrtNamnet"));
    auto* frame = w.findChild<QWidget*>(QStringLiteral("VOrtF"));
    ASSERT_TRUE(name && frame);
    // Sends the map the event it gets when the pointer goes out, so that the path through the
    // map's left callback is tested and not just mapLeft.
    const auto leave = [&] {
        QEvent left(QEvent::Leave);
        QCoreApplication::sendEvent(w.Karta, &left);
    };
    w.mapMoved(15.0, 60.0);
    const QString previewed = name->text();
    ASSERT_FALSE(previewed.isEmpty());
    leave();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(w.Show_site->isVisible());
    EXPECT_EQ(name->text(), previewed);
    EXPECT_EQ(w.Show_site->text(), previewed);
    // Hovering must not select: OK at this point would still find no place.
    EXPECT_EQ(w.selectedPlace(), 0);

    // From here on there is a chosen place to return to.
    w.Ortlista->setCurrentRow(0);
    const QString chosen = name->text();
    w.mapMoved(22.0, 66.0);
    const QString underThePointer = name->text();
    // Guards the test itself: if both points gave the same place, the return could not be seen.
    ASSERT_NE(underThePointer, chosen);
    leave();
    EXPECT_EQ(name->text(), chosen);
    EXPECT_TRUE(frame->isVisible());
    // Only the frame and the mark go back: the name on the map is left as the pointer put it.
    EXPECT_TRUE(w.Show_site->isVisible());
    EXPECT_EQ(w.Show_site->text(), underThePointer);
}

// With no row selected, OK must stop before the reader, leave the project's place at 0 and keep
// the window open.
TEST_F(SvebyWindow, OkWithoutAPlaceReadsNothing)
{
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8355)));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(project.kv.SVEBY16, 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SvebyWindow, OkTakesThePlaceItsZoneAndSwitchesTheCorrectionOff)
{
    // Values in both sets of the correction, so that a loop which missed one of them would be
    // noticed.
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(2, 12) = 2.0f;
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    const int bjuv = placeNamed(QStringLiteral("Bjuv"));
    ASSERT_GT(bjuv, 0);
    // A click on the map picks the nearest place.
    w.mapPressed(climate.D.Longitud(std::int16_t(bjuv)) + 0.01, climate.D.Latitude(std::int16_t(bjuv)));
    EXPECT_EQ(w.selectedPlace(), bjuv);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(project.kv.SVEBY16, bjuv);
    EXPECT_EQ(project.kv.SVEBY16_Generation, 0);
    // For generation 0 the stored site name is the plain place name.
    EXPECT_EQ(project.kv.Ps_Sveby16SiteName, QStringLiteral("Bjuv"));
    // The zone follows the site as after every choice of climate: station 37405 is in zone 3 (the place
    // table's own zone 4 is no zone of the building-data window).
    EXPECT_EQ(project.kr.Pl_ClimateZone, 3);
    EXPECT_EQ(project.kr.BBRMinne(6), 0.0f);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(project.hvac.Kr_SpecialInairI(d, 4), 0);
        EXPECT_EQ(project.hvac.Kr_SpecialInairV(d, 12), 0.0f);
    }
    EXPECT_EQ(calculations, 1);
    // accept() has hidden the dialog.
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SvebyWindow, AFailedReadKeepsTheProjectsChoice)
{
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    // Any valid row will do; what matters is that OK gets past the check for a chosen place.
    w.Ortlista->setCurrentRow(3);
    readerFails = true;
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(reads, 1);
    // The place was written before the read and taken back afterwards, so 0 here shows that the
    // old choice was restored.
    EXPECT_EQ(project.kv.SVEBY16, 0);
    EXPECT_EQ(project.kr.Pl_ClimateZone, 3);
    // A failed read ends ok before the calculation hook is reached.
    EXPECT_EQ(calculations, 0);
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8373)));
}

TEST_F(SvebyWindow, WithoutTheTestYearPackageTheProjectKeepsItsChoiceUntilOk)
{
    // The project asks for the test year while the package is absent, so the window must show the
    // other option without writing it back.
    project.kv.SVEBY16 = std::int16_t(3);
    project.kv.SVEBY16_Generation = 1;
    SelOrtSveby w(*ctx);
    w.Form_Load();
    w.show();
    EXPECT_FALSE(w.testYearAvailable());
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("ClimateTypeOption_0"))->isChecked());
    EXPECT_FALSE(w.findChild<QRadioButton*>(QStringLiteral("ClimateTypeOption_1"))->isEnabled());
    w.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    // Showing the typical-year option and cancelling has not changed the stored generation.
    EXPECT_EQ(project.kv.SVEBY16_Generation, 1);

    // The package appears while the same window object lives on; the next Form_Load finds it and
    // enables the option again.
    testYearPackage();
    w.Form_Load();
    EXPECT_TRUE(w.testYearAvailable());
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("ClimateTypeOption_1"))->isChecked());
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(project.kv.SVEBY16_Generation, 1);
    EXPECT_TRUE(project.kv.Ps_Sveby16SiteName.endsWith(QStringLiteral(" SVEBY TESTÅR 2015")));
}

TEST_F(SvebyWindow, InSwedishTheMissingPackageNoticeGivesTheUpdateInTheWindowsOwnWords)
{
    // Shares the fixture's project and climate with the ordinary context and differs only in the
    // texts.
    ClimateWindowContext inSwedish{project, climate, tables, settings, prompt, swedish.texts(), hooks()};
    SelOrtSveby w(inSwedish);
    w.Form_Load();
    // The note is filled by Form_Load, so its text can be read without opening the window.
    const QStringList lines = w.findChild<QLabel*>(QStringLiteral("SVEBY2015_WText"))->text().split(u'\n');
    // The note has one string per line; the second one is compared here.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QString::fromUtf8("Alt 1: G\u00f6ra en fullst\u00e4ndig uppdatrering av programmet."));
}

TEST_F(SvebyWindow, TheMenuEntryOpensItAndEveryTextIsALanguageText)
{
    testing::TestMainWindow main;
    ClimateWindows windows(*ctx, &main);
    WindowOpeners openers;
    registerClimateWindows(openers, windows);
    openers.connectMenus(main);
    const struct {
        QAction* site;
        QAction* sveby;
    } entries{main.item("MNULoc_sel"), main.item("mnusveby16")};
    ASSERT_NE(entries.sveby, nullptr);
    // Follows the whole path from the menu item through the registered opener to the window.
    entries.sveby->trigger();
    EXPECT_TRUE(windows.selOrtSveby().isVisible());
    windows.selOrtSveby().close();

    for (testing::ShippedLanguage* language : {&english, &swedish}) {
        // The window reads its texts through the context, so each language gets a context and a
        // window of its own.
        ClimateWindowContext c{project, climate, tables, settings, prompt, language->texts(), hooks()};
        SelOrtSveby w(c);
        w.Form_Load();
        // A selected row fills the data frame and the opened note panel adds its texts, so both
        // are part of the window that is checked and pictured.
        w.Ortlista->setCurrentRow(5);
        w.findChild<QPushButton*>(QStringLiteral("SVEBY2015_PicturShow"))->click();
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The help button's caption "&?": "?" with its access key.
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ask_0"))->text(), QStringLiteral("&?"));
        testing::SaveScreenshot(w, QStringLiteral("sel_ort_sveby_") + (language == &english ? "en" : "sv"));
    }
}

}  // namespace
}  // namespace kr7
