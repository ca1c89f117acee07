// The two site windows on a copy of the shipped climate folder, with a stand-in for the climate reader
// and the calculation.
#include "input/climate/site_window.h"

#include "input/climate/climate_map.h"
#include "input/climate/climate_windows.h"
#include "core/ui/window_openers.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/test_windows.h"
#include "core/ui/number_fields.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

struct SiteWindows : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString climateFolder = QDir(data).filePath(QStringLiteral("Climate"));
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    ProjectModel project;
    ClimateClass climate;
    ClimateTables tables;
    ScriptedPrompt prompt;
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    std::vector<std::int32_t> reads;
    int calculations = 0;
    int stamps = 0;
    QStringList causes;
    bool readerFails = false;
    std::unique_ptr<ClimateWindowContext> ctx;

    void SetUp() override
    {
        ASSERT_TRUE(english.loaded());
        ASSERT_TRUE(testing::copyShippedData(
            data, {QStringLiteral("Climate"), QStringLiteral("Climate/klm"), QStringLiteral("Climate/Maps")}));
        settings.Adress().Climate()->Dir = climateFolder;
        ctx = std::make_unique<ClimateWindowContext>(
            ClimateWindowContext{project, climate, tables, settings, prompt, english.texts(), hooks()});
        // The project's climate is the Göteborg file.
        project.kv.Kr_ClimateSite = 37405;
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Göteborg");
    }
    ClimateWindowHooks hooks()
    {
        ClimateWindowHooks h;
        // The reader takes the project's choice, as the program's does.
        h.readClimateFile = [this](std::int32_t& n) {
            reads.push_back(n);
            if (readerFails)
                return;
            climate.SiteNr = project.kv.Kr_ClimateSite;
            climate.Name = QStringLiteral("read %1").arg(n);
        };
        h.StampProjectChange = [this] { ++stamps; };
        h.setCalcCause = [this](const QString& c) { causes << c; };
        h.calculate = [this] { ++calculations; };
        return h;
    }
    template <typename W>
    int rowNamed(W& w, const QString& name)
    {
        auto* list = w.template findChild<QListWidget*>(QStringLiteral("Ortlista"));
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == name)
                return r;
        return -1;
    }
    template <typename W>
    void choose(W& w, const QString& name)
    {
        const int row = rowNamed(w, name);
        ASSERT_GE(row, 0) << name.toStdString();
        w.template findChild<QListWidget*>(QStringLiteral("Ortlista"))->setCurrentRow(row);
    }
    template <typename W>
    void click(W& w, const char* name)
    {
        auto* b = w.template findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

TEST_F(SiteWindows, OpensOnTheProjectsPlaceAndOkReadsAnotherOneAndRecalculates)
{
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("Läge"))->isChecked());
    const auto* list = w.findChild<QListWidget*>(QStringLiteral("Ortlista"));
    EXPECT_EQ(list->count(), 23);  // every climate of the index, the scenario climates 37401-37411 too
    ASSERT_GE(list->currentRow(), 0);
    EXPECT_EQ(w.table().place(w.ChosenPlace).PlaceNr, 37405);

    choose(w, QStringLiteral("Stockholm"));
    const std::int32_t chosen = w.table().place(w.ChosenPlace).PlaceNr;
    ASSERT_NE(chosen, 37405);
    click(w, "Command1");
    EXPECT_EQ(reads, std::vector<std::int32_t>{chosen});
    EXPECT_EQ(project.kv.Kr_ClimateSite, chosen);
    EXPECT_EQ(project.kv.SVEBY16, 0);
    EXPECT_EQ(climate.Name, QStringLiteral("Stockholm"));
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(causes, QStringList{QStringLiteral("Val av ort")});
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
}

// The help box and the window's return to the front keep the place the user chose: OK then reads it, not
// the project's place the window opened on.
TEST_F(SiteWindows, TheHelpBoxKeepsThePlaceChosen)
{
    int helps = 0;
    ctx->hooks.showHelp = [&helps](const QString&) { ++helps; };
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    choose(w, QStringLiteral("Stockholm"));
    const std::int32_t chosen = w.table().place(w.ChosenPlace).PlaceNr;
    ASSERT_NE(chosen, 37405);
    click(w, "ask_0");
    EXPECT_EQ(helps, 1);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("Ortlista"))->currentItem()->text(), QStringLiteral("Stockholm"));
    click(w, "Command1");
    EXPECT_EQ(reads, std::vector<std::int32_t>{chosen});
}

TEST_F(SiteWindows, CancelAndAnUnchangedPlaceLeaveTheProjectAlone)
{
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    choose(w, QStringLiteral("Stockholm"));
    click(w, "Command2");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(project.kv.Kr_ClimateSite, 37405);

    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    click(w, "Command1");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(stamps, 0);
}

// Hours changed in place (user-set levels) are put back by choosing the project's place again: OK reads
// the site's file once more and recalculates, in both site windows.
TEST_F(SiteWindows, TheSamePlaceIsReadAgainWhenItsHoursWereChangedInPlace)
{
    for (bool corrected : {false, true}) {
        reads.clear();
        calculations = 0;
        tables.Kv_ClassHours(1, 1, 20) = std::int16_t(tables.Kv_ClassHoursCopy(1, 1, 20) + 100);
        std::unique_ptr<SiteWindowBase> w;
        if (corrected)
            w = std::make_unique<SelOrtInt>(*ctx);
        else
            w = std::make_unique<SelOrt>(*ctx);
        ASSERT_TRUE(w->FillPlaceList());
        w->show();
        click(*w, "Command1");
        EXPECT_EQ(reads, std::vector<std::int32_t>{37405}) << corrected;
        EXPECT_EQ(climate.SiteNr, 37405);
        EXPECT_EQ(calculations, 1) << corrected;
        // The stand-in reader does not fill the tables: put them back as the program's reader would.
        tables.Kv_ClassHours = tables.Kv_ClassHoursCopy;
    }
    // The same place with the hours as read: nothing to read.
    reads.clear();
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    click(w, "Command1");
    EXPECT_TRUE(reads.empty());
}

// A project on a Sveby place keeps the station number it had: the map window opens on that station's
// file, and OK on it reads the station's climate and recalculates, so that the project no longer has the
// place's climate while its place is none.
TEST_F(SiteWindows, OkOnTheStationOfAProjectOnASvebyPlaceReadsTheStationsClimate)
{
    project.kv.SVEBY16 = 5;
    climate.Name = QStringLiteral("Alvesta(Sveby 2016)");
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    ASSERT_EQ(w.table().place(w.ChosenPlace).PlaceNr, 37405);
    click(w, "Command1");
    EXPECT_EQ(reads, std::vector<std::int32_t>{37405});
    EXPECT_EQ(project.kv.SVEBY16, 0);
    EXPECT_EQ(climate.Name, QStringLiteral("Göteborg"));
    EXPECT_EQ(calculations, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SiteWindows, AClimateThatCannotBeReadKeepsTheProjectsSiteAndTheWindowOpen)
{
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    choose(w, QStringLiteral("Stockholm"));
    readerFails = true;
    click(w, "Command1");
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(project.kv.Kr_ClimateSite, 37405);
    EXPECT_EQ(calculations, 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SiteWindows, TheOlderSitesAndAMapClick)
{
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    // Far from every place: a message, and the shown place stays the chosen one.
    const int before = w.ChosenPlace;
    w.mapPressed(-40.0, 20.0);
    EXPECT_TRUE(prompt.showed(english.texts().Strings(2945)));
    EXPECT_EQ(w.ChosenPlace, before);

    w.findChild<QCheckBox*>(QStringLiteral("Läge"))->setChecked(true);
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("Ortlista"))->count(), 6);
    // Near Östersund; only the older sites are candidates now.
    w.mapPressed(14.6, 63.1);
    EXPECT_EQ(w.ChosenPlace, 5);
    EXPECT_EQ(w.ChosenName, QStringLiteral("ÖSTERSUND"));
    choose(w, QStringLiteral("Stockholm version 2000"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("beslrivb"))->text(), english.texts().Strings(8351));
    click(w, "Command1");
    EXPECT_EQ(reads, std::vector<std::int32_t>{3});
    EXPECT_EQ(project.kv.Kr_ClimateSite, 3);
    EXPECT_EQ(calculations, 1);
}

// In the Estonian setting a plain picture stands where the map of Sweden is, and the Estonia map shows
// from the start; elsewhere the Estonia map shows once a place has been shown.
TEST_F(SiteWindows, TheEstonianSettingShowsTheEstoniaMapInPlaceOfSweden)
{
    for (bool estonian : {false, true}) {
        ClimateWindowContext c = *ctx;
        c.estonian = estonian;
        SelOrt w(c);
        auto* sweden = w.findChild<QWidget*>(QStringLiteral("Karta"));
        auto* strag = w.findChild<QWidget*>(QStringLiteral("STrag"));
        auto* estonia = w.findChild<QWidget*>(QStringLiteral("Estonia"));
        ASSERT_NE(strag, nullptr);
        w.show();
        EXPECT_EQ(strag->isVisible(), estonian);
        EXPECT_EQ(sweden->isVisible(), !estonian);
        EXPECT_EQ(estonia->isVisible(), estonian);
        ASSERT_TRUE(w.FillPlaceList());
        EXPECT_TRUE(estonia->isVisible()) << estonian;
        EXPECT_EQ(sweden->isVisible(), !estonian);
    }
}

TEST_F(SiteWindows, TheProjectsFileMissingFromTheFolderGivesNoChoiceUntilTheUserMakesOne)
{
    climate.SiteNr = 12345;
    project.kv.Kr_ClimateSite = 12345;
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(2944) + QStringLiteral("12345)")));
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("Ortlista"))->currentRow(), -1);
    click(w, "Command1");
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8355)));
    EXPECT_TRUE(reads.empty());
    EXPECT_TRUE(w.isVisible());
}

// The switch of the file kinds draws the map of Sweden in its wider box and shows both maps; a shown
// place draws it in its own box again.
TEST_F(SiteWindows, TheSwitchOfTheFileKindsAndAShownPlaceEachDrawTheMapsInTheirOwnBox)
{
    climate.SiteNr = 12345;
    project.kv.Kr_ClimateSite = 12345;
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    auto* sweden = dynamic_cast<ClimateMap*>(w.findChild<QWidget*>(QStringLiteral("Karta")));
    auto* estonia = dynamic_cast<ClimateMap*>(w.findChild<QWidget*>(QStringLiteral("Estonia")));
    ASSERT_FALSE(estonia->isVisible());
    auto box = [](const ClimateMap* m) { return std::array<double, 4>{m->west(), m->north(), m->east(), m->south()}; };
    w.findChild<QCheckBox*>(QStringLiteral("Läge"))->setChecked(true);
    EXPECT_EQ(box(sweden), (std::array<double, 4>{8.65, 69, 26, 54.3}));
    EXPECT_EQ(box(estonia), (std::array<double, 4>{21.0, 59.75, 28.5, 57.5}));
    EXPECT_TRUE(estonia->isVisible());
    EXPECT_TRUE(sweden->isVisible());
    choose(w, QStringLiteral("Stockholm version 2000"));
    EXPECT_EQ(box(sweden), (std::array<double, 4>{8.15, 69.2, 26, 54.3}));
    w.findChild<QCheckBox*>(QStringLiteral("Läge"))->setChecked(false);
    EXPECT_EQ(box(sweden), (std::array<double, 4>{8.65, 69, 26, 54.3}));
}

// An opening shows the project's place or none: a window opened before on an older site, opened again
// when the project's climate file is no longer in the folder, shows no place (the name "-", the boxes
// of the longitude and the temperature with their texts 496 and 185, the others empty), and its switch
// of the file kinds, cleared now, draws the maps as its click does. An older site whose file is missing
// shows its empty name.
TEST_F(SiteWindows, AnOpeningWithoutTheProjectsPlaceShowsNoPlaceAndTheSwitchDrawsTheMaps)
{
    ASSERT_TRUE(QFile::remove(QDir(climateFolder).filePath(QStringLiteral("klm/Malmo.klm"))));
    climate.SiteNr = 3;
    project.kv.Kr_ClimateSite = 3;
    SelOrt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    auto* older = w.findChild<QCheckBox*>(QStringLiteral("Läge"));
    auto* sweden = dynamic_cast<ClimateMap*>(w.findChild<QWidget*>(QStringLiteral("Karta")));
    auto* name = w.findChild<QLabel*>(QStringLiteral("OrtNamnet"));
    auto box = [](const ClimateMap* m) { return std::array<double, 4>{m->west(), m->north(), m->east(), m->south()}; };
    auto text = [&w](const char* box) { return w.findChild<QLineEdit*>(QString::fromLatin1(box))->text(); };
    ASSERT_TRUE(older->isChecked());
    EXPECT_EQ(name->text(), QStringLiteral("Stockholm version 2000"));
    EXPECT_EQ(box(sweden), (std::array<double, 4>{8.15, 69.2, 26, 54.3}));
    w.findChild<QListWidget*>(QStringLiteral("Ortlista"))->setCurrentRow(0);
    EXPECT_EQ(w.ChosenPlace, 0);
    EXPECT_EQ(name->text(), QString());
    w.hide();

    climate.SiteNr = 12345;
    project.kv.Kr_ClimateSite = 12345;
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    EXPECT_FALSE(older->isChecked());
    EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("Ortlista"))->currentRow(), -1);
    EXPECT_EQ(box(sweden), (std::array<double, 4>{8.65, 69, 26, 54.3}));
    EXPECT_EQ(name->text(), QStringLiteral("-"));
    EXPECT_EQ(text("IdNr"), QString());
    EXPECT_EQ(text("latb"), QString());
    EXPECT_EQ(text("longb"), english.texts().Strings(496));
    EXPECT_EQ(text("tempb"), english.texts().Strings(185));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("beslrivb"))->text(), QString());
}

// A right click on the description puts it on the clipboard, another button does not; the read-out
// under the maps shows the pointer's latitude and longitude with two decimals, the longitude west
// positive over the map of Sweden (Swedish places negative) and east positive over the Estonia map.
TEST_F(SiteWindows, ARightClickCopiesTheDescriptionAndTheReadOutFollowsThePointer)
{
    QStringList copied;
    ClimateWindowContext c = *ctx;
    c.hooks.copyText = [&copied](const QString& text) { copied << text; };
    SelOrt w(c);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    auto* description = w.findChild<QLabel*>(QStringLiteral("beslrivb"));
    ASSERT_FALSE(description->text().isEmpty());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), description->mapToGlobal(QPointF(5, 5)), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(description, &press);
    }
    EXPECT_EQ(copied, QStringList{description->text()});

    auto* latitude = w.findChild<QLabel*>(QStringLiteral("MyLo"));
    auto* longitude = w.findChild<QLabel*>(QStringLiteral("myLa"));
    w.mapMoved(18.0712, 59.3456, true);
    EXPECT_EQ(latitude->text(), kr7::testing::InLocale("59.35"));
    EXPECT_EQ(longitude->text(), kr7::testing::InLocale("-18.07"));
    w.mapMoved(24.75, 59.437, false);
    EXPECT_EQ(latitude->text(), kr7::testing::InLocale("59.44"));
    EXPECT_EQ(longitude->text(), kr7::testing::InLocale("24.75"));
}

TEST_F(SiteWindows, AMissingClimateFolderIsToldAndNoWindowOpens)
{
    settings.Adress().Climate()->Dir = QDir(root.path()).filePath(QStringLiteral("nothing"));
    SelOrt w(*ctx);
    EXPECT_FALSE(w.openModal());
    EXPECT_TRUE(prompt.showed(english.texts().Strings(5061)));
}

TEST_F(SiteWindows, TheCorrectionIsStoredForBothDayTypesOnOkOnly)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 0;
    project.hvac.Kr_SpecialInairV(1, 12) = 0;
    SelOrtInt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    auto* on = w.findChild<QCheckBox*>(QStringLiteral("Specialeclimate"));
    auto* value = w.findChild<QLineEdit*>(QStringLiteral("SpecialeclimateVal"));
    EXPECT_FALSE(on->isChecked());
    // The correction can be typed before it is switched on.
    EXPECT_TRUE(value->isEnabled());
    on->setChecked(true);

    // A value that is no number is refused, and nothing is stored.
    value->setText(QStringLiteral("abc"));
    click(w, "Command1");
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(project.hvac.Kr_SpecialInairI(1, 4), 0);

    value->setText(QStringLiteral("-2,0"));
    click(w, "Command1");
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(project.hvac.Kr_SpecialInairI(d, 4), 1);
        EXPECT_EQ(project.hvac.Kr_SpecialInairV(d, 12), -2.0f);
    }
    // The project's own place is shown: its climate is read again and the project recalculated.
    EXPECT_EQ(reads, std::vector<std::int32_t>{37405});
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(causes, QStringList{QStringLiteral("Ortval")});

    // Switched off, whatever the box holds: 0 for both day types.
    w.show();
    on->setChecked(false);
    value->setText(QStringLiteral("5"));
    click(w, "Command1");
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(project.hvac.Kr_SpecialInairI(d, 4), 0);
        EXPECT_EQ(project.hvac.Kr_SpecialInairV(d, 12), 0.0f);
    }
    EXPECT_EQ(calculations, 2);
}

// The correction refuses a number beyond a Single (1e40), one beyond a double (1e400), "NaN" and a letter
// with a message that names it, on leaving the box and again on OK; the box shows the correction again
// and nothing is stored, never an infinity.
TEST_F(SiteWindows, TheCorrectionRefusesWhatNoSingleHolds)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(1, 12) = 1.5f;
    const ProjectHvac before = project.hvac;
    SelOrtInt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    QApplication::setActiveWindow(&w);
    auto* value = w.findChild<QLineEdit*>(QStringLiteral("SpecialeclimateVal"));
    const QString shown = value->text();
    ASSERT_EQ(shown, kr7::testing::InLocale("1.5"));
    const QString name = english.texts().Strings(8354);
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        prompt.clear();
        testing::TypeInto(value, QString::fromLatin1(typed));
        emit value->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().front().contains(NumberFields::withoutAccelerators(name)));
        EXPECT_EQ(value->text(), shown);
        // Typed again and confirmed at once: refused the same way, the window stays open.
        prompt.clear();
        value->setText(QString::fromLatin1(typed));
        click(w, "Command1");
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(project.hvac == before);
        EXPECT_TRUE(reads.empty());
    }
}

// OK without touching anything, with the project's current place shown: the climate is still read
// again and the project recalculated (the map window of the same list only closes then).
TEST_F(SiteWindows, OkInTheCorrectedWindowReadsTheShownPlaceAgainUntouched)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 0;
    SelOrtInt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    const int stampsBefore = stamps;
    click(w, "Command1");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(reads, std::vector<std::int32_t>{37405});
    EXPECT_EQ(climate.SiteNr, 37405);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(causes, QStringList{QStringLiteral("Ortval")});
    EXPECT_EQ(stamps, stampsBefore + 1);
    EXPECT_EQ(project.hvac.Kr_SpecialInairI(1, 4), 0);

    SelOrt map(*ctx);
    ASSERT_TRUE(map.FillPlaceList());
    map.show();
    click(map, "Command1");
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_EQ(calculations, 1);
}

TEST_F(SiteWindows, OpeningAndCancellingTheCorrectedWindowChangesNothing)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(1, 12) = 1.5f;
    project.hvac.Kr_SpecialInairI(2, 4) = 0;
    const ProjectHvac before = project.hvac;
    SelOrtInt w(*ctx);
    ASSERT_TRUE(w.FillPlaceList());
    w.show();
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("Specialeclimate"))->isChecked());
    choose(w, QStringLiteral("Stockholm"));
    click(w, "Command2");
    EXPECT_TRUE(project.hvac == before);
    EXPECT_EQ(calculations, 0);
}

TEST_F(SiteWindows, TheMenuEntryOpensTheWindowOfTheInputModeAndTheButtonsSwitch)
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
    ASSERT_NE(entries.site, nullptr);
    EXPECT_EQ(entries.site->objectName(), QStringLiteral("MNULoc_sel"));
    EXPECT_TRUE(entries.site->isEnabled());

    // Mode 0: the map window; its "without map" button hands over to the other, which is then the mode.
    settings.ClimatInputMode = std::int16_t{0};
    QStringList opened;
    QTimer::singleShot(0, [&] {
        opened << QApplication::activeModalWidget()->objectName();
        QTimer::singleShot(0, [&] {
            opened << QApplication::activeModalWidget()->objectName();
            click(*QApplication::activeModalWidget(), "Command2");
        });
        click(*QApplication::activeModalWidget(), "nompa");
    });
    entries.site->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("sel_ort"), QStringLiteral("sel_ort_int")}));
    EXPECT_EQ(settings.ClimatInputMode.toInteger(), 1);

    opened.clear();
    QTimer::singleShot(0, [&] {
        opened << QApplication::activeModalWidget()->objectName();
        click(*QApplication::activeModalWidget(), "Command2");
    });
    entries.site->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("sel_ort_int")});
}

TEST_F(SiteWindows, EveryTextIsALanguageText)
{
    for (testing::ShippedLanguage* language : {&english, &swedish}) {
        ClimateWindowContext c{project, climate, tables, settings, prompt, language->texts(), hooks()};
        SelOrt w(c);
        SetFormLanguageTexts(w, language->texts());
        ASSERT_TRUE(w.FillPlaceList());
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("sel_ort_") + (language == &english ? "en" : "sv"));
        SelOrtInt wi(c);
        SetFormLanguageTexts(wi, language->texts());
        ASSERT_TRUE(wi.FillPlaceList());
        wi.show();
        const QStringList unboundInt = testing::UnboundTexts(wi, language->texts());
        EXPECT_TRUE(unboundInt.isEmpty()) << unboundInt.join(u'\n').toStdString();
        // The help buttons' caption "&?": "?" with its access key.
        for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&wi)})
            EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("ask_0"))->text(), QStringLiteral("&?"));
        EXPECT_EQ(wi.findChild<QPushButton*>(QStringLiteral("ask_1"))->text(), QStringLiteral("&?"));
        testing::SaveScreenshot(wi, QStringLiteral("sel_ort_int_") + (language == &english ? "en" : "sv"));
    }
}

}  // namespace
}  // namespace kr7
namespace kr7 {
namespace {

// The panel shows a place's figures as the system writes a Single, up to seven significant digits in
// the locale's decimal sign (Malmö's mean temperature 8.423562, Jokkmokk's -1.365753), and every OK
// tells the results window that a new result comes, whether the place changed or not.
TEST_F(SiteWindows, ThePanelShowsSevenDigitsAndEveryOkMarksANewResult)
{
    for (bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "another place" : "the same place");
        SelOrt w(*ctx);
        ASSERT_TRUE(w.FillPlaceList());
        w.show();
        choose(w, changed ? QStringLiteral("Jokkmokk") : QStringLiteral("Malmö"));
        auto* temp = w.findChild<QLineEdit*>(QStringLiteral("tempb"));
        ASSERT_NE(temp, nullptr);
        EXPECT_EQ(temp->text(), changed ? kr7::testing::InLocale("-1.365753")
                                        : kr7::testing::InLocale("8.423562"));
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("latb"))->text(),
                  changed ? kr7::testing::InLocale("66.606") : kr7::testing::InLocale("55.592"));
        project.file.Pl_NewResultPending = 0;
        click(w, "Command1");
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(project.file.Pl_NewResultPending, 1);
        project.kv.Kr_ClimateSite = climate.SiteNr = w.table().place(w.ChosenPlace).PlaceNr;
    }
}

}  // namespace
}  // namespace kr7
