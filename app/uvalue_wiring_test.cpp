// The U-value calculators from the main window's Edit menu: a layer construction applied to the walls
// reaches the building and the calculation that follows.
#include "app/application.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/ui/window_openers.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/number_fields.h"
#include "input/construction/bygg_kon.h"
#include "input/geometry/graph_menu.h"
#include "input/uvalue/uvalue_windows.h"
#include "input/ground/ground_window.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "model/envelope/uvalue_calc.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"
#include "output/print/print_engine.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct UValueWired : kr7::testing::WiredProgram {
    UValueWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Material_Descript") << QStringLiteral("Window_Descript")) {}
    // The construction window's wall window, opened by its button; none when it did not open.
    static QDialog* openWallWindow(Bygg_kon& construction)
    {
        construction.findChild<QPushButton*>(QStringLiteral("FASADER"))->click();
        for (auto* d : construction.findChildren<QDialog*>())
            if (d->isVisible() && d->findChild<QLineEdit*>(QStringLiteral("vs0_2")))
                return d;
        return nullptr;
    }
};

TEST_F(UValueWired, ALayerConstructionOnTheWallsChangesTheNextCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    ASSERT_GT(heatBefore, 0);

    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEdit_Ucalc"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // A thin layer of the first conducting material of the library: a poor wall.
    envelope::Material& library = app->materialLibrary();
    int conducting = -1;
    for (int n = 0; n < library.NrOfMaterial && conducting < 0; ++n)
        if (library.Lists(n)->Types == 0 && library.Lists(n)->Lambda > 0.5f)
            conducting = n;
    ASSERT_GE(conducting, 0);
    w->findChild<QListWidget*>(QStringLiteral("Vägg_Lista_Namn"))->setCurrentRow(0);
    w->findChild<QComboBox*>(QStringLiteral("MaterialLista"))->setCurrentIndex(conducting + 1);
    const QString shown = w->resultText();
    for (int f = 1; f <= 4; ++f)
        w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(f))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(f, 2), float(kr7::testing::ShownNumber(shown))) << f;
    EXPECT_EQ(app->activeProject().BackupTag, "Uvärdes beräkning");
    EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
    // The layers are kept for the next opening.
    EXPECT_EQ(app->settings().LagerMaterial(0)->nr, conducting);
}

}  // namespace

namespace {

// The layer calculator's File menu prints the material library as one list on one page, a row for each
// material the calculator offers; its constructions are saved and loaded in the user's own folder, never
// in the program's data folder, which a user cannot write in an installed program.
TEST_F(UValueWired, TheLayerCalculatorPrintsTheMaterialListAndKeepsConstructionsInTheUsersFolder)
{
    choose("MNUFile_new1");
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    envelope::Material& library = app->materialLibrary();
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    QAction* print = w->findChild<QAction*>(QStringLiteral("MNUPrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), app->settings().Language().Strings(9600));
    print->trigger();
    ASSERT_TRUE(printer.lastDocument().has_value()) << prompt.messages().join(u'|').toStdString();
    const PrintDocument& doc = *printer.lastDocument();
    QStringList texts;
    for (const PageOp& op : doc.pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    // Each name in its 4 cm field: whole, or, where it does not fit at the smallest size that reads, its
    // beginning with the mark that it goes on.
    auto printed = [&texts](const QString& name) {
        for (const QString& t : texts)
            if (t == name || (t.endsWith(QStringLiteral("…")) && name.startsWith(t.chopped(1))))
                return true;
        return false;
    };
    for (int i = 0; i <= library.NrOfMaterial; ++i) {
        if (!library.Lists(i)->Name.isEmpty()) {
            EXPECT_TRUE(printed(library.Lists(i)->Name)) << library.Lists(i)->Name.toStdString();
        }
    }
    for (int n = 683; n <= 686; ++n)
        EXPECT_TRUE(texts.contains(app->settings().Language().Strings(n))) << n;
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    // Save construction starts in the user's own folder; the file is written there and read back.
    const QString data = QDir::cleanPath(app->dataFolder());
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                             .filePath(QStringLiteral("KR7/Constructions/vägg.krm"));
    QFile::remove(path);
    prompt.file(path);
    w->findChild<QAction*>(QStringLiteral("MNUSave"))->trigger();
    ASSERT_FALSE(prompt.shown().empty());
    const QString proposed = QDir::cleanPath(prompt.shown().back().folder);
    EXPECT_FALSE(proposed.isEmpty());
    EXPECT_FALSE(proposed == data || proposed.startsWith(data + u'/')) << proposed.toStdString();
    EXPECT_TRUE(QFileInfo(proposed).isDir() && QFileInfo(proposed).isWritable()) << proposed.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile()) << prompt.messages().join(u'|').toStdString();
    prompt.file(path);
    w->findChild<QAction*>(QStringLiteral("MNULoad"))->trigger();
    EXPECT_EQ(QDir::cleanPath(prompt.shown().back().folder), proposed);
    EXPECT_EQ(prompt.messages().size(), 0) << prompt.messages().join(u'|').toStdString();
    QFile::remove(path);
    w->reject();
}

}  // namespace

namespace {

// Each activation of the layer calculator makes it the Edit menu's current form and offers the material
// library as it stands then, its first item chosen, and puts it back at its place, not minimised, wherever the
// user moved it.
TEST_F(UValueWired, EachActivationOfTheLayerCalculatorOffersTheLibraryAsItStands)
{
    choose("MNUFile_new1");
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    auto* materials = w->findChild<QComboBox*>(QStringLiteral("MaterialLista"));
    ASSERT_NE(materials, nullptr);
    envelope::Material& library = app->materialLibrary();
    const int before = materials->count();
    ASSERT_EQ(before, library.NrOfMaterial + 1);
    app->mainWindow().show();
    app->mainWindow().activateWindow();
    QApplication::processEvents();
    ASSERT_NE(app->uiState().CurrentForm, w);
    // The library grows in another window while the calculator is open.
    library.NrOfMaterial = std::int16_t(library.NrOfMaterial - 1);
    materials->setCurrentIndex(3);
    const QPoint place = w->pos();
    w->move(place + QPoint(40, 30));
    w->setWindowState(Qt::WindowMinimized);
    w->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(app->uiState().CurrentForm, w);
    EXPECT_EQ(materials->count(), before - 1);
    EXPECT_EQ(materials->currentIndex(), 0);
    // Each activation puts the window back at its place, as each opening does.
    EXPECT_EQ(w->pos(), place);
    EXPECT_EQ(w->windowState(), Qt::WindowNoState);
    library.NrOfMaterial = std::int16_t(library.NrOfMaterial + 1);
    w->reject();
}

// Every opening of the layer calculator puts it 1200 twips from the screen's left and 800 from its top,
// wherever the user moved it at the opening before.
TEST_F(UValueWired, EachOpeningPutsTheLayerCalculatorAtItsPlace)
{
    choose("MNUFile_new1");
    const QPoint place(1200 / 15, 800 / 15);
    for (int opening = 0; opening < 2; ++opening) {
        choose("MNUEdit_Ucalc");
        QPointer<Uval_calc> w = app->uvalueWindows().layerCalculator();
        ASSERT_FALSE(w.isNull());
        QApplication::processEvents();
        EXPECT_EQ(w->pos(), place) << "opening " << opening;
        w->move(place + QPoint(150, 90));
        w->reject();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w.isNull());
    }
}

// A layer U-value handed to the open wall window changes no building value yet: the calculator's OK
// neither marks the project changed nor calculates, and the wall window's Cancel leaves the project as it
// was.
TEST_F(UValueWired, AValueHandedToTheWallWindowIsNoChangeUntilThatWindowsOk)
{
    choose("MNUFile_new1");
    const float south = app->project().building.Kr_Wall(0, 2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    QDialog* walls = openWallWindow(construction);
    ASSERT_NE(walls, nullptr);
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_TRUE(w && w->isVisible());
    for (int f = 1; f <= 4; ++f)
        w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(f))->setChecked(f == 1);
    w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
    EXPECT_EQ(walls->findChild<QLineEdit*>(QStringLiteral("vs0_2"))->text(), w->resultText());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    walls->reject();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), south);
}

// A change of language while the calculators are open gives each caption that follows the input the
// caption of that input in the new language: the slab calculator's Uf in the resistance mode is the one
// worked out from Ri, Rf and Ry, and the layer calculator's value frame of a material with a fixed
// resistance names the resistance, not the conductivity.
TEST_F(UValueWired, CaptionsThatFollowTheInputFollowAChangeOfLanguage)
{
    choose("MNUFile_new1");
    choose("MNUEdit_UcalcBase");
    Uvalplatta* slab = app->uvalueWindows().slabCalculator();
    ASSERT_NE(slab, nullptr);
    ASSERT_TRUE(slab->findChild<QRadioButton*>(QStringLiteral("Rfinval_0"))->isChecked());
    auto* uf = slab->findChild<QLabel*>(QStringLiteral("ufLabel"));
    ASSERT_EQ(uf->text(), app->settings().Language().Strings(3206));

    choose("MNUEdit_Ucalc");
    Uval_calc* layers = app->uvalueWindows().layerCalculator();
    ASSERT_NE(layers, nullptr);
    envelope::Material& library = app->materialLibrary();
    int resistance = -1;
    for (int n = 0; n < library.NrOfMaterial && resistance < 0; ++n)
        if (library.Lists(n)->Types == 2)
            resistance = n;
    if (resistance < 0) {
        resistance = 0;
        library.Lists(0)->Types = 2;
        library.Lists(0)->Lambda = 0.5f;
    }
    layers->findChild<QListWidget*>(QStringLiteral("Vägg_Lista_Namn"))->setCurrentRow(0);
    layers->findChild<QComboBox*>(QStringLiteral("MaterialLista"))->setCurrentIndex(resistance + 1);
    auto* lambdaFrame = layers->findChild<QGroupBox*>(QStringLiteral("Lambda_frame"));
    ASSERT_EQ(lambdaFrame->title(), app->settings().Language().Strings(676));

    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(english), 2);
    EXPECT_EQ(uf->text(), QStringLiteral("Uf = U-value of the floor construction, from Ri, Rf and Ry"));
    EXPECT_EQ(lambdaFrame->title(), QStringLiteral("&Thermal resistance [m²,°C/W]"));
    EXPECT_TRUE(lambdaFrame->isVisible());
    EXPECT_FALSE(layers->findChild<QGroupBox*>(QStringLiteral("Tjockleks_frame"))->isVisible());
    // The given-U mode names its Uf in the new language too.
    slab->findChild<QRadioButton*>(QStringLiteral("Rfinval_1"))->setChecked(true);
    EXPECT_EQ(uf->text(), QStringLiteral("Uf = U-value of the floor construction without the ground"));
    layers->reject();
    slab->reject();
}

TEST_F(UValueWired, TheSlabCalculatorFromTheMenuWritesTheBuildingsSlab)
{
    choose("MNUFile_new1");
    choose("MNUEdit_UcalcBase");
    Uvalplatta* w = app->uvalueWindows().slabCalculator();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    const QString shown = w->findChild<QLineEdit*>(QStringLiteral("Uval"))->text();
    w->findChild<QPushButton*>(QStringLiteral("store"))->click();
    EXPECT_NEAR(app->project().building.Kr_Base(2), QLocale::system().toDouble(shown), 1e-6);
    // The next opening starts from the kept input and has no sender.
    choose("MNUEdit_UcalcBase");
    ASSERT_NE(app->uvalueWindows().slabCalculator(), nullptr);
    app->uvalueWindows().slabCalculator()->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    // The target follows the windows that are open, not window flags kept in the settings' slab record:
    // flags read with the settings (here the construction window's 2) while no construction window is
    // open would send the result to a working copy no window holds.
    auto* record = dynamic_cast<envelope::UvalBaseType*>(app->settings().UvalBase().get());
    ASSERT_NE(record, nullptr);
    record->Mode = 2;
    app->project().building.Kr_Base(2) = 9;
    choose("MNUEdit_UcalcBase");
    w = app->uvalueWindows().slabCalculator();
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>(QStringLiteral("store"))->click();
    EXPECT_NEAR(app->project().building.Kr_Base(2), QLocale::system().toDouble(shown), 1e-6);
}

}  // namespace

namespace {

TEST_F(UValueWired, TheWindowTypeListWritesTheBuildingsWindowsAndCalculates)
{
    choose("MNUFile_new1");
    choose("MNUEdit_wincalc");
    WinList* w = app->uvalueWindows().windowList();
    ASSERT_NE(w, nullptr) << "the shipped window library lists window types";
    EXPECT_TRUE(w->isVisible());
    // The first row with a U-value.
    auto* names = w->findChild<QListWidget*>(QStringLiteral("List_0"));
    auto* values = w->findChild<QListWidget*>(QStringLiteral("List_1"));
    int row = -1;
    for (int r = 0; r < values->count() && row < 0; ++r)
        if (!values->item(r)->text().trimmed().isEmpty())
            row = r;
    ASSERT_GE(row, 0);
    names->setCurrentRow(row);
    w->findChild<QCheckBox*>(QStringLiteral("Var_1"))->setChecked(true);
    const double stamp = app->activeProject().ChangeStamp;
    app->project().file.Pl_NewResultPending = 0;
    w->findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_NEAR(app->project().building.Kr_Window(0, 2), envelope::WindowTypeValue(values->item(row)->text()), 1e-6);
    EXPECT_EQ(app->project().building.Bl_Window(2), 4);
    EXPECT_EQ(app->activeProject().BackupTag, "Fönsterlista");
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

// The window type list opened from the construction descriptions of the drawing editor's panel hands its
// values to that window, and then the results window takes up the result waiting for its column, as it
// does after the list from the menu.
TEST_F(UValueWired, TheWindowTypeListForTheConstructionDescriptionsLetsTheResultsWindowTakeUpItsResult)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    editor.lot().resize(800, 500);
    editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
    // A result waiting for its column: with one column shown the results window stores it in slot 0,
    // which no chart shows, and it stays waiting.
    app->settings().StaplesPropNrOfCol = 1;
    app->resultStore().Witch_do = 1;
    app->resultStore().SetStoredData(0, 7, -1.0f);
    QString u, shownU;
    int waitingAfterTheList = -1;
    float storedAfterTheList = -1.0f;
    QStringList problems;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* spec = QApplication::activeModalWidget();
        if (!spec || spec->objectName() != QStringLiteral("ConstructSpec")) {
            problems << QStringLiteral("no construction descriptions");
            return;
        }
        QTimer::singleShot(0, qApp, [&] {
            QWidget* list = QApplication::activeModalWidget();
            if (!list || list->objectName() != QStringLiteral("WinList")) {
                problems << QStringLiteral("no window type list");
                return;
            }
            auto* names = list->findChild<QListWidget*>(QStringLiteral("List_0"));
            auto* values = list->findChild<QListWidget*>(QStringLiteral("List_1"));
            for (int r = 0; r < values->count() && u.isEmpty(); ++r)
                if (!values->item(r)->text().trimmed().isEmpty()) {
                    names->setCurrentRow(r);
                    u = values->item(r)->text().trimmed();
                }
            list->findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
        });
        spec->findChild<QPushButton*>(QStringLiteral("WindowList"))->click();
        waitingAfterTheList = app->resultStore().Witch_do;
        storedAfterTheList = app->resultStore().GetStoredData(0, 7);
        shownU = spec->findChild<QLineEdit*>(QStringLiteral("UVal"))->text();
        QTimer::singleShot(0, qApp, [spec] { spec->close(); });
    });
    editor.findChild<QPushButton*>(QStringLiteral("PropL_1"))->click();
    ASSERT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ASSERT_FALSE(u.isEmpty());
    EXPECT_FALSE(shownU.isEmpty());
    EXPECT_EQ(waitingAfterTheList, 1);
    const float heating = app->runKeep().Lv_ResultSummary(1, 4);
    EXPECT_GT(heating, 0.0f);
    EXPECT_EQ(storedAfterTheList, heating);
}

}  // namespace

namespace {

// With the window window open over the construction window, the list's values go into its boxes, which
// its OK stores: a value put into the construction window's copy beneath it would be written over.
TEST_F(UValueWired, TheWindowTypeListFillsTheOpenWindowWindow)
{
    choose("MNUFile_new1");
    const envelope::BuildingValues& b = app->project().building;
    const float north = b.Kr_Window(3, 2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
    QDialog* windows = nullptr;
    for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
        if (d->isVisible())
            windows = d;
    ASSERT_NE(windows, nullptr);

    choose("MNUEdit_wincalc");
    WinList* w = app->uvalueWindows().windowList();
    ASSERT_NE(w, nullptr);
    auto* names = w->findChild<QListWidget*>(QStringLiteral("List_0"));
    auto* values = w->findChild<QListWidget*>(QStringLiteral("List_1"));
    int row = -1;
    for (int r = 0; r < values->count() && row < 0; ++r) {
        const double u = envelope::WindowTypeValue(values->item(r)->text());
        if (u > 0 && float(u) != b.Kr_Window(0, 2))
            row = r;
    }
    ASSERT_GE(row, 0);
    const float value = float(envelope::WindowTypeValue(values->item(row)->text()));
    names->setCurrentRow(row);
    w->findChild<QCheckBox*>(QStringLiteral("Var_1"))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    EXPECT_EQ(windows->findChild<QLineEdit*>(QStringLiteral("vs0_2"))->text(), NumberFieldText(value));

    windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 2), value);
    EXPECT_FLOAT_EQ(b.Kr_Window(3, 2), north);
}

// All four facades ticked give every facade the chosen window type: the open window window shows the
// solar factor as one value for all facades and keeps the way its U-values are entered, each of that
// row's boxes showing the value.
TEST_F(UValueWired, TheWindowTypeListOnAllFacadesOfTheOpenWindowWindow)
{
    struct Case {
        int uMode;
        bool shadedApart;  // the south facade shaded, the others not
    };
    bool first = true;
    for (const Case c : {Case{1, false}, Case{2, false}, Case{4, false}, Case{1, true}}) {
        const int uMode = c.uMode;
        SCOPED_TRACE(::testing::Message() << uMode << (c.shadedApart ? " shaded apart" : ""));
        if (!first)
            prompt.answer(Answer::No);  // the project of the round before is not saved
        first = false;
        choose("MNUFile_new1");
        envelope::BuildingValues& b = app->project().building;
        b.Bl_Window(2) = std::int16_t(uMode);
        b.Bl_Window(1) = 4;
        for (int f = 0; f < 4; ++f)
            b.Bl_Avskuggning(f) = std::int16_t(c.shadedApart && f == 0 ? 1 : 0);
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        ASSERT_TRUE(construction.isVisible());
        construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
        QDialog* windows = nullptr;
        for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
            if (d->isVisible())
                windows = d;
        ASSERT_NE(windows, nullptr);
        ASSERT_TRUE(windows->findChild<QRadioButton*>(QStringLiteral("a_val_%1_2").arg(uMode))->isChecked());

        choose("MNUEdit_wincalc");
        WinList* w = app->uvalueWindows().windowList();
        ASSERT_NE(w, nullptr);
        auto* names = w->findChild<QListWidget*>(QStringLiteral("List_0"));
        auto* values = w->findChild<QListWidget*>(QStringLiteral("List_1"));
        auto* factors = w->findChild<QListWidget*>(QStringLiteral("List_2"));
        int row = -1;
        for (int r = 0; r < values->count() && row < 0; ++r) {
            const double u = envelope::WindowTypeValue(values->item(r)->text());
            const double g = envelope::WindowTypeValue(factors->item(r)->text());
            if (u > 0 && g > 0 && float(u) != b.Kr_Window(0, 2))
                row = r;
        }
        ASSERT_GE(row, 0);
        const float u = float(envelope::WindowTypeValue(values->item(row)->text()));
        const float g = float(envelope::WindowTypeValue(factors->item(row)->text()));
        names->setCurrentRow(row);
        for (int k = 1; k <= 4; ++k)
            w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(k))->setChecked(true);
        w->findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
        // Facades shaded apart keep their shading, so their solar factors stay one by one.
        EXPECT_TRUE(windows->findChild<QRadioButton*>(QStringLiteral("a_val_%1_1").arg(c.shadedApart ? 4 : 1))->isChecked());
        EXPECT_TRUE(windows->findChild<QRadioButton*>(QStringLiteral("a_val_%1_2").arg(uMode))->isChecked());
        for (const char* box : {"v0", "vns0", "vov0", "vs0", "vo0", "vv0", "vn0"}) {
            EXPECT_EQ(windows->findChild<QLineEdit*>(QStringLiteral("%1_2").arg(QLatin1String(box)))->text(),
                      NumberFieldText(u))
                << box;
            EXPECT_EQ(windows->findChild<QLineEdit*>(QStringLiteral("%1_1").arg(QLatin1String(box)))->text(),
                      NumberFieldText(g))
                << box;
        }

        windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        ASSERT_FALSE(windows->isVisible()) << prompt.messages().join(u'|').toStdString();
        construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
        for (int f = 0; f < 4; ++f) {
            EXPECT_FLOAT_EQ(b.Kr_Window(f, 2), u) << f;
            EXPECT_FLOAT_EQ(b.Kr_Window(f, 1), g) << f;
        }
        EXPECT_EQ(b.Bl_Window(1), c.shadedApart ? 4 : 1);
        EXPECT_EQ(b.Bl_Window(2), uMode);
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(b.Bl_Avskuggning(f), c.shadedApart && f == 0 ? 1 : 0) << f;
    }
}

// The layer calculator and the slab calculator hand their U-value to the open wall or ground window,
// whose OK stores it: the construction window's copy beneath would be written over by that OK.
TEST_F(UValueWired, TheLayerAndSlabCalculatorsFillTheOpenWallAndGroundWindows)
{
    choose("MNUFile_new1");
    const envelope::BuildingValues& b = app->project().building;
    const float north = b.Kr_Wall(3, 2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    QDialog* walls = openWallWindow(construction);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(construction.Pl_ActiveConstructForm(), 2);

    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    envelope::Material& library = app->materialLibrary();
    int conducting = -1;
    for (int n = 0; n < library.NrOfMaterial && conducting < 0; ++n)
        if (library.Lists(n)->Types == 0 && library.Lists(n)->Lambda > 0.5f)
            conducting = n;
    ASSERT_GE(conducting, 0);
    w->findChild<QListWidget*>(QStringLiteral("Vägg_Lista_Namn"))->setCurrentRow(0);
    w->findChild<QComboBox*>(QStringLiteral("MaterialLista"))->setCurrentIndex(conducting + 1);
    const QString shown = w->resultText();
    ASSERT_NE(float(kr7::testing::ShownNumber(shown)), b.Kr_Wall(0, 2));
    for (int f = 1; f <= 4; ++f)
        w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(f))->setChecked(f == 1);
    w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
    EXPECT_EQ(walls->findChild<QLineEdit*>(QStringLiteral("vs0_2"))->text(), shown);
    walls->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(walls->isVisible()) << prompt.messages().join(u'|').toStdString();

    // The slab calculator with the ground window open.
    construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
    GroundWindow* ground = construction.groundWindow();
    ASSERT_TRUE(ground && ground->isVisible());
    EXPECT_EQ(construction.Pl_ActiveConstructForm(), 4);
    choose("MNUEdit_UcalcBase");
    Uvalplatta* slab = app->uvalueWindows().slabCalculator();
    ASSERT_TRUE(slab && slab->isVisible());
    const QString slabU = slab->findChild<QLineEdit*>(QStringLiteral("Uval"))->text();
    slab->findChild<QPushButton*>(QStringLiteral("store"))->click();
    EXPECT_EQ(ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->text(), slabU);
    ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    ASSERT_FALSE(ground->isVisible()) << prompt.messages().join(u'|').toStdString();

    // The roof window takes the layer calculator's value into its own U-value box.
    construction.findChild<QPushButton*>(QStringLiteral("ROOF"))->click();
    QDialog* roof = nullptr;
    for (auto* d : construction.findChildren<QDialog*>())
        if (d->isVisible() && d->findChild<QLineEdit*>(QStringLiteral("rvarde_2")))
            roof = d;
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(construction.Pl_ActiveConstructForm(), 3);
    choose("MNUEdit_Ucalc");
    ASSERT_TRUE(w->isVisible());
    w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
    EXPECT_EQ(roof->findChild<QLineEdit*>(QStringLiteral("rvarde_2"))->text(), shown);
    auto* roofOk = roof->findChild<QPushButton*>(QStringLiteral("ok"));
    ASSERT_NE(roofOk, nullptr);
    roofOk->click();
    ASSERT_FALSE(roof->isVisible()) << prompt.messages().join(u'|').toStdString();

    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(b.Kr_Roof(2), float(kr7::testing::ShownNumber(shown)));
    EXPECT_FLOAT_EQ(b.Kr_Wall(0, 2), float(kr7::testing::ShownNumber(shown)));
    EXPECT_FLOAT_EQ(b.Kr_Wall(3, 2), north);
    EXPECT_NEAR(b.Kr_Base(2), QLocale::system().toDouble(slabU), 1e-5);
}

// The wall window shows the facades the calculator's OK wrote as the ticks group them: all four as one
// value for all facades, a pair of opposite facades as pairs when the other pair holds one value.
// Opened while the wall window is active, the layer calculator ticks the facades of the wall window's
// U-value box the user was in: all four with one value for all facades, the pair of a pair box, the one
// facade of a facade box.
TEST_F(UValueWired, OverTheWallWindowTheCalculatorTicksTheFacadesOfTheBoxInUse)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    QDialog* walls = openWallWindow(construction);
    ASSERT_NE(walls, nullptr);
    struct Case {
        int option;
        const char* focus;
        std::array<bool, 4> ticked;  // south, east, west, north
    };
    for (const Case& c : {Case{1, "v0_2", {true, true, true, true}}, Case{2, "vov0_2", {false, true, true, false}},
                          Case{2, "vns0_2", {true, false, false, true}}, Case{4, "vn0_2", {false, false, false, true}},
                          Case{4, "vo0_2", {false, true, false, false}}}) {
        SCOPED_TRACE(c.focus);
        walls->findChild<QRadioButton*>(QStringLiteral("a_val_%1_2").arg(c.option))->setChecked(true);
        auto* box = walls->findChild<QLineEdit*>(QString::fromLatin1(c.focus));
        ASSERT_TRUE(box && box->isVisibleTo(walls));
        box->setFocus();
        ASSERT_EQ(walls->focusWidget(), box);
        choose("MNUEdit_Ucalc");
        QPointer<Uval_calc> w = app->uvalueWindows().layerCalculator();
        ASSERT_TRUE(w && w->isVisible());
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(f))->isChecked(), c.ticked[std::size_t(f - 1)]) << f;
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("Var_0"))->isChecked());
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("Var_5"))->isChecked());
        w->reject();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w.isNull());
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(UValueWired, TheWallWindowGroupsTheFacadesTheCalculatorWrote)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    QDialog* walls = openWallWindow(construction);
    ASSERT_NE(walls, nullptr);
    auto box = [walls](const char* name) { return walls->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    auto panelShown = [walls](int mode) {
        return walls->findChild<QWidget*>(QStringLiteral("Panel%1_2").arg(mode))->isVisibleTo(walls);
    };
    const QString eastBefore = box("vo0_2");

    struct Case {
        const char* what;
        std::array<bool, 4> ticks;  // south, east, west, north
        int mode;
    };
    // A new project's facades hold one U-value, so east and west agree until all four are written.
    for (const Case& c : {Case{"south, east and north: the pair, east kept", {true, true, false, true}, 2},
                          Case{"all four", {true, true, true, true}, 1},
                          Case{"south alone", {true, false, false, false}, 4}}) {
        choose("MNUEdit_Ucalc");
        Uval_calc* w = app->uvalueWindows().layerCalculator();
        ASSERT_TRUE(w && w->isVisible()) << c.what;
        w->findChild<QListWidget*>(QStringLiteral("Vägg_Lista_Namn"))->setCurrentRow(0);
        w->findChild<QComboBox*>(QStringLiteral("MaterialLista"))->setCurrentIndex(3);
        const QString shown = w->resultText();
        for (int p = 0; p <= 5; ++p)
            w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(p))->setChecked(p >= 1 && p <= 4 && c.ticks[std::size_t(p - 1)]);
        w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
        EXPECT_TRUE(panelShown(c.mode)) << c.what;
        EXPECT_EQ(box("vs0_2"), shown) << c.what;
        if (c.mode == 1) {
            EXPECT_EQ(box("v0_2"), shown);
        } else if (c.mode == 2) {
            EXPECT_EQ(box("vns0_2"), shown);
            EXPECT_EQ(box("vn0_2"), shown);
            EXPECT_EQ(box("vov0_2"), eastBefore);
        }
    }
    // Nothing calculated: the wall window's OK stores.
    EXPECT_NE(app->activeProject().BackupTag, "Uvärdes beräkning");
}

// OK with no part ticked writes nothing and tells the results window that the input changed.
TEST_F(UValueWired, TheLayerCalculatorsOkWithNothingTickedMarksTheInputChanged)
{
    choose("MNUFile_new1");
    app->calculate();
    const float south = app->project().building.Kr_Wall(0, 2);
    app->project().file.Pl_NewResultPending = 0;
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_TRUE(w && w->isVisible());
    for (int p = 0; p <= 5; ++p)
        w->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(p))->setChecked(false);
    w->findChild<QPushButton*>(QStringLiteral("buidquit"))->click();
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), south);
}

TEST_F(UValueWired, TheMaterialEditorOpensFromTheCalculatorAndStoresTheUsersLibrary)
{
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    QString opened;
    QTimer::singleShot(0, [&] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = editor->objectName();
            editor->findChild<QPushButton*>(QStringLiteral("Sortk"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("ok_k"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("cancel_k"))->click();
        }
    });
    w->findChild<QPushButton*>(QStringLiteral("edits"))->click();
    EXPECT_EQ(opened, "Edit_Uval");
    envelope::Material& library = app->materialLibrary();
    for (int n = 1; n < library.NrOfMaterial; ++n)
        EXPECT_LE(QString::compare(library.Lists(n - 1)->Name.toUpper(), library.Lists(n)->Name.toUpper()), 0) << n;
    const QString userCopy = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(QStringLiteral("Material_Descript"));
    EXPECT_FALSE(QDir(userCopy).entryList(QDir::Files).isEmpty()) << prompt.messages().join(u'|').toStdString();
    QDir(userCopy).removeRecursively();
    w->findChild<QPushButton*>(QStringLiteral("quit"))->click();
}

// A library the material editor changed is written again when the program ends: a copy lost since the
// editor's OK is there again after the exit.
TEST_F(UValueWired, TheExitWritesTheLibraryTheMaterialEditorChanged)
{
    const QDir userCopy(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("Material_Descript")));
    auto written = [&userCopy] { return userCopy.exists() && !userCopy.entryList(QDir::Files).isEmpty(); };
    QDir(userCopy.path()).removeRecursively();
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    QTimer::singleShot(0, [] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // OK stores and keeps the editor open; Cancel closes it.
            editor->findChild<QPushButton*>(QStringLiteral("ok_k"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("cancel_k"))->click();
        }
    });
    w->findChild<QPushButton*>(QStringLiteral("edits"))->click();
    w->findChild<QPushButton*>(QStringLiteral("quit"))->click();
    EXPECT_TRUE(written());
    QDir(userCopy.path()).removeRecursively();
    ASSERT_FALSE(written());
    prompt.clear();
    prompt.answer(Answer::No);
    choose("MNUEdit_exit");
    EXPECT_TRUE(app->endRequested());
    EXPECT_TRUE(written()) << prompt.messages().join(u'|').toStdString();
    QDir(userCopy.path()).removeRecursively();
}

}  // namespace

namespace {

// "Skriv ut" of the material editor prints the editor's working list, one line per material under
// the headings, with the row number before each name.
TEST_F(UValueWired, TheMaterialEditorPrintsItsWorkingList)
{
    choose("MNUEdit_Ucalc");
    Uval_calc* w = app->uvalueWindows().layerCalculator();
    ASSERT_NE(w, nullptr);
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    envelope::Material& library = app->materialLibrary();
    const int rows = library.NrOfMaterial + 1;  // the list holds entries -1 .. NrOfMaterial - 1
    QString firstName;
    bool panelHiddenAfter = false;
    // The printer is asked for first: the print panel shows once the job has started.
    app->settings().SelectedPrinter = 1;
    int asked = 0;
    bool panelShownWhileAsked = true;
    QWidget* panel = nullptr;
    app->printEngine().setPrinterChoice([&](const std::vector<QString>&, int current) {
        ++asked;
        panelShownWhileAsked = panel && panel->isVisible();
        return std::optional<int>(current);
    });
    QTimer::singleShot(0, [&] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* list = editor->findChild<QListWidget*>(); list && list->count() > 0)
                firstName = list->item(0)->text();
            panel = editor->findChild<QWidget*>(QStringLiteral("Utskr_panel"));
            editor->findChild<QPushButton*>(QStringLiteral("skriv"))->click();
            panelHiddenAfter = !editor->findChild<QWidget*>(QStringLiteral("Utskr_panel"))->isVisible();
            editor->findChild<QPushButton*>(QStringLiteral("cancel_k"))->click();
        }
    });
    w->findChild<QPushButton*>(QStringLiteral("edits"))->click();
    ASSERT_TRUE(printer.lastDocument().has_value()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(panelHiddenAfter);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(panelShownWhileAsked);
    app->settings().SelectedPrinter = 0;
    ASSERT_GT(rows, 0);
    EXPECT_EQ(printer.lastDocument()->pageCount(), (rows + 69) / 70);
    QStringList texts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(app->settings().Language().Strings(683))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("0 ") + firstName)) << texts.join(u'|').toStdString();
    w->findChild<QPushButton*>(QStringLiteral("quit"))->click();
}

// The wall editor takes the layer calculator's place; however the editor closes, the calculator stays out
// of sight until the menu opens it again.
TEST_F(UValueWired, TheWallEditorReplacesTheCalculator)
{
    choose("MNUEdit_Ucalc");
    Uval_calc* calculator = app->uvalueWindows().layerCalculator();
    ASSERT_NE(calculator, nullptr);
    calculator->findChild<QPushButton*>(QStringLiteral("Altmenu"))->click();
    Uval_calc_II* editor = app->uvalueWindows().wallEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(calculator->isVisible());
    editor->hit(50, 50);
    editor->findChild<QLineEdit*>(QStringLiteral("DataIn_0"))->setText(QStringLiteral("70"));
    editor->findChild<QPushButton*>(QStringLiteral("SkiktOk_0"))->click();
    editor->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(app->uvalueWindows().StoredUValue.LayerThickness(0, 0), 70);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(calculator->isVisible());
    choose("MNUEdit_Ucalc");
    ASSERT_TRUE(calculator->isVisible());
    calculator->findChild<QPushButton*>(QStringLiteral("Altmenu"))->click();
    ASSERT_TRUE(editor->isVisible());
    editor->close();
    EXPECT_FALSE(calculator->isVisible());
    choose("MNUEdit_Ucalc");
    ASSERT_TRUE(calculator->isVisible());
    calculator->findChild<QPushButton*>(QStringLiteral("quit"))->click();
}

}  // namespace

namespace {

TEST_F(UValueWired, TheGroundWindowsButtonOpensTheSlabCalculatorForItsField)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
    QDialog* slab = construction.findChild<QDialog*>(QStringLiteral("Kon_base"));
    ASSERT_NE(slab, nullptr);
    QString result;
    QTimer::singleShot(0, [&result] {
        if (auto* calculator = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            calculator && calculator->objectName() == QLatin1String("Uvalplatta")) {
            result = calculator->findChild<QLineEdit*>(QStringLiteral("Uval"))->text();
            calculator->findChild<QPushButton*>(QStringLiteral("store"))->click();
        }
    });
    slab->findChild<QPushButton*>(QStringLiteral("uvalbestam"))->click();
    ASSERT_FALSE(result.isEmpty());
    EXPECT_EQ(slab->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->text(), result);
    slab->findChild<QPushButton*>(QStringLiteral("cancel_0"))->click();
    construction.reject();
}

// The layered-construction editor and the internal-mass picture, which no entry of the program opens,
// open by their names; the editor's OK keeps its layer list for the next opening and touches no project
// value.
TEST_F(UValueWired, TheLayeredEditorAndTheInternalMassPictureOpenByTheirNames)
{
    const double stamp = app->activeProject().ChangeStamp;
    ASSERT_TRUE(app->openers().open(QStringLiteral("Skiktad konstruktion")));
    UvalueMenu* editor = app->uvalueWindows().layeredEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    auto* thickness = editor->findChild<QLineEdit*>(QStringLiteral("Tjocklek_1"));
    thickness->setText(QStringLiteral("50"));
    emit thickness->editingFinished();
    editor->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FLOAT_EQ(app->uvalueWindows().StoredLayers.UVal_Layer(1).Thickness, 50);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    ASSERT_TRUE(app->openers().open(QStringLiteral("Inre tyngd")));
    Tyngdmodel* picture = app->uvalueWindows().internalMassPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    picture->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

}  // namespace

#include "app/language_choice_fixture.h"
#include "core/ui/test_window_texts.h"
#include "results/views/balance_views.h"
#include "results/views/energy_distribution_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QMenu>
#include <QEventLoop>
#include <QScreen>

namespace {

struct UValueScreens : kr7::testing::LanguageChoosingProgram {
    UValueScreens()
        : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Material_Descript")
                                              << QStringLiteral("Window_Descript"))
    {
    }
    QString language;
    QStringList seen;
    // A window as the user sees it: every text in the chosen language, within a 1366 × 768 screen, and
    // a picture of the whole screen when KR7_SCREENSHOTS names a folder.
    void look(QWidget& w, const QString& name, bool fixedSwedish = false)
    {
        ASSERT_TRUE(w.isVisible()) << name.toStdString();
        QApplication::processEvents();
        if (!qEnvironmentVariable("KR7_SCREENSHOTS").isEmpty()) {
            // The picture waits until the window manager has shown and painted the window.
            QEventLoop settle;
            QTimer::singleShot(300, &settle, &QEventLoop::quit);
            settle.exec();
        }
        seen << name;
        // In English no caption of the window's own holds a Swedish letter (the names of library
        // materials and facades are the user's data and may).
        if (!fixedSwedish && language == QLatin1String("English")) {
            QStringList swedish;
            auto check = [&](const QString& what, const QString& text) {
                if (text.contains(QRegularExpression(QStringLiteral("[åäöÅÄÖ]"))))
                    swedish << what + QStringLiteral(": ") + text;
            };
            check(QStringLiteral("title"), w.windowTitle());
            for (auto* l : w.findChildren<QLabel*>())
                if (l->isVisibleTo(&w))
                    check(l->objectName(), l->text());
            for (auto* b : w.findChildren<QAbstractButton*>())
                if (b->isVisibleTo(&w))
                    check(b->objectName(), b->text());
            for (auto* g : w.findChildren<QGroupBox*>())
                if (g->isVisibleTo(&w))
                    check(g->objectName(), g->title());
            EXPECT_TRUE(swedish.isEmpty()) << name.toStdString() << "\n" << swedish.join(u'\n').toStdString();
        }
        EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
        EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
        const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString file = QDir(folder).filePath(QStringLiteral("uvalue_%1_%2.png").arg(name, language.left(2)));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            screen->grabWindow(0).save(file);
        else
            w.window()->grab().save(file);
    }
    // Looks at the modal window that the action opens, then closes it.
    void lookAtModal(const std::function<void()>& open, const QString& name)
    {
        bool looked = false;
        QTimer::singleShot(200, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                look(*modal, name);
                looked = true;
                modal->close();
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
            }
        });
        open();
        EXPECT_TRUE(looked) << name.toStdString();
    }
};

TEST_F(UValueScreens, EachCalculatorFromItsEntryInBothLanguages)
{
    choose("MNUFile_new1");
    app->mainWindow().showMaximized();
    for (const char* lang : {"Svenska", "English"}) {
        language = QString::fromLatin1(lang);
        chooseLanguage(language);
        // The Edit menu's three calculators.
        choose("MNUEdit_Ucalc");
        Uval_calc* calc = app->uvalueWindows().layerCalculator();
        ASSERT_NE(calc, nullptr);
        look(*calc, QStringLiteral("layer_calculator"));
        // The material editor from the calculator's button, modal over it.
        lookAtModal([&] { calc->findChild<QPushButton*>(QStringLiteral("edits"))->click(); },
                    QStringLiteral("material_editor"));
        // The graphic wall editor from its alternative menu; the calculator comes back when it closes.
        calc->findChild<QPushButton*>(QStringLiteral("Altmenu"))->click();
        ASSERT_NE(app->uvalueWindows().wallEditor(), nullptr);
        look(*app->uvalueWindows().wallEditor(), QStringLiteral("wall_editor"));
        app->uvalueWindows().wallEditor()->reject();
        calc->reject();

        choose("MNUEdit_UcalcBase");
        ASSERT_NE(app->uvalueWindows().slabCalculator(), nullptr);
        look(*app->uvalueWindows().slabCalculator(), QStringLiteral("slab_calculator"));
        app->uvalueWindows().slabCalculator()->reject();
        // The closed calculator goes before the next opening, as it does between a user's clicks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        choose("MNUEdit_wincalc");
        ASSERT_NE(app->uvalueWindows().windowList(), nullptr);
        look(*app->uvalueWindows().windowList(), QStringLiteral("window_list"));
        app->uvalueWindows().windowList()->reject();

        // The slab calculator from the ground window of the construction window.
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
        QDialog* ground = construction.findChild<QDialog*>(QStringLiteral("Kon_base"));
        ASSERT_NE(ground, nullptr);
        lookAtModal([&] { ground->findChild<QPushButton*>(QStringLiteral("uvalbestam"))->click(); },
                    QStringLiteral("slab_calculator_from_ground"));
        ground->findChild<QPushButton*>(QStringLiteral("cancel_0"))->click();
        // The facade list from the construction window's button, and the simple facade window from it.
        auto* facades = construction.findChild<QPushButton*>(QStringLiteral("new"));
        ASSERT_NE(facades, nullptr);
        ASSERT_TRUE(facades->isVisible());
        bool listed = false;
        QTimer::singleShot(200, [&] {
            QWidget* list = QApplication::activeModalWidget();
            ASSERT_TRUE(list && list->objectName() == QLatin1String("Walls"));
            look(*list, QStringLiteral("facade_list"));
            auto* lines = list->findChild<QListWidget*>(QStringLiteral("Facade_List"));
            EXPECT_EQ(lines->count(), 4);
            EXPECT_EQ(lines->currentRow(), 3);  // the last facade is chosen at the start
            lines->setCurrentRow(0);
            lookAtModal([&] { list->findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->click(); },
                        QStringLiteral("simple_facade"));
            list->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            listed = true;
        });
        facades->click();
        EXPECT_TRUE(listed);
        construction.reject();

        // The transmission calculator from the energy distribution window.
        choose("MNUEnergyDistribution");
        EnergyDistribution& distribution = app->balanceViews().energyDistribution();
        control<QPushButton>(distribution, "Command2")->click();
        ASSERT_NE(app->uvalueWindows().transmissionCalculator(), nullptr);
        look(*app->uvalueWindows().transmissionCalculator(), QStringLiteral("transmission"));
        app->uvalueWindows().transmissionCalculator()->close();
        distribution.close();

        // The layered-construction editor and the internal-mass picture, by their names.
        ASSERT_TRUE(app->openers().open(QStringLiteral("Skiktad konstruktion")));
        ASSERT_NE(app->uvalueWindows().layeredEditor(), nullptr);
        // The editor lives from the first opening on: its headers follow the change of language too.
        look(*app->uvalueWindows().layeredEditor(), QStringLiteral("layered_editor"));
        app->uvalueWindows().layeredEditor()->close();
        ASSERT_TRUE(app->openers().open(QStringLiteral("Inre tyngd")));
        ASSERT_NE(app->uvalueWindows().internalMassPicture(), nullptr);
        look(*app->uvalueWindows().internalMassPicture(), QStringLiteral("internal_mass"));
        app->uvalueWindows().internalMassPicture()->close();
    }
    EXPECT_EQ(seen.size(), 2 * 11);
}

}  // namespace
