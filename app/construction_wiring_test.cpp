// The building command of the main window opens the construction window on the open project; its OK
// stores the edit into the project, stamps it and recalculates.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"
#include "model/envelope/um_class.h"
#include "project/services/project_scale.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/run_tables.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

TEST(ConstructionWiring, TheBuildingCommandOpensTheWindowAndItsOkReachesTheProject)
{
    QTemporaryDir root;
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(kr7::testing::copyShippedData(QDir(root.path()).filePath(QStringLiteral("data")),
                                              {QStringLiteral("Language"), QStringLiteral("People_Descript")}));
    kr7::testing::ScriptedPrompt prompt;
    Application app(root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
    ASSERT_TRUE(app.start()) << prompt.messages().join(u'\n').toStdString();
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app.mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    QAction* newProject = menuItem(app.mainWindow(), QStringLiteral("MNUFile_new1"));
    ASSERT_NE(newProject, nullptr);
    newProject->trigger();
    const double stampBefore = app.activeProject().ChangeStamp;

    QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUBuilding_kon"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    Bygg_kon& window = app.buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    auto* area = window.findChild<QLineEdit*>(QStringLiteral("totyta"));
    ASSERT_NE(area, nullptr);
    area->setText(QStringLiteral("1234"));
    emit area->textEdited(area->text());
    window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(app.project().building.Kr_Totalyta, 1234.0f);
    EXPECT_NE(app.activeProject().ChangeStamp, stampBefore);
    EXPECT_EQ(app.activeProject().BackupTag, "Byggnadskonstruktion");
    // The main menus are open again.
    EXPECT_TRUE(entry->isEnabled());

    // While the geometry comes from the drawing, the same command opens the geometry editor instead.
    app.uiState().GraphicInputMode = 1;
    entry->trigger();
    EXPECT_FALSE(window.isVisible());
}

using ConstructionPrintWiring = kr7::testing::WiredProgram;

TEST_F(ConstructionPrintWiring, TheSummaryPrintsOnePageAndTheCalculatorButtonsAreLive)
{
    chooseEnglish();
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& window = app->buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    const float area = app->project().building.Kr_Totalyta;
    window.findChild<QPushButton*>(QStringLiteral("RefView"))->click();
    auto* print = window.findChild<QPushButton*>(QStringLiteral("UMPrint"));
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& doc = app->printPreview()->document();
    ASSERT_EQ(doc.pageCount(), 1);
    bool titled = false, table = false, picture = false;
    for (const PageOp& op : doc.pages[0].ops) {

        titled |= op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Summary of U-values");
        // The summary's table, printed as text.
        table |= op.kind == PageOp::Kind::Text && op.text == app->settings().Language().Strings(4137);
        picture |= op.kind == PageOp::Kind::Image;
    }
    EXPECT_TRUE(titled);
    EXPECT_TRUE(table);
    EXPECT_FALSE(picture);
    EXPECT_EQ(app->project().building.Kr_Totalyta, area);
    // In Swedish the page is titled in Swedish.
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    titled = false;
    for (const PageOp& op : app->printPreview()->document().pages[0].ops)
        titled |= op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Sammanställning av Uvärden");
    EXPECT_TRUE(titled);
    // Whether a calculator exists on this machine is the machine's matter; the buttons are live.
    for (const char* name : {"Calc_0", "Calc_1"}) {
        auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
    }
    window.reject();
}

// An OK that stores nothing still tells the results window, which then selects the new result bar as
// after any OK of an input window.
TEST_F(ConstructionPrintWiring, AnOkWithoutAChangeTellsTheResultsWindow)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& window = app->buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    app->project().file.Pl_NewResultPending = 0;
    window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
}

// The room height and the volume: a click into the volume makes it the user's own and the room height
// follows; a click into the room height hands the volume back to the program. The value the program
// works out is shown in dark red, the one the user gives in black. The leakage per floor area follows
// both: with the room height 2.7 m an air change of 0.4 per hour is 0.4 × 2.7 / 3.6 = 0.30 l/s per m²
// at any floor area.
TEST_F(ConstructionPrintWiring, ARoomHeightClickHandsTheVolumeBackToTheProgram)
{
    const QColor darkRed(128, 0, 0), black(Qt::black);
    struct Case {
        const char* area;
        const char* ownVolume;
        const char* heightFromOwn;
        const char* volumeFromHeight;
    };
    // 600 m²: own 1800 m³ gives 3 m, back at 2.7 m gives 1620 m³; 2400 m²: 6000 m³ gives 2.5 m, 6480 m³.
    choose("MNUFile_new1");
    for (const Case& c : {Case{"600", "1800", "3", "1620"}, Case{"2400", "6000", "2.5", "6480"}}) {
        choose("MNUBuilding_kon");
        Bygg_kon& window = app->buildingConstruction();
        ASSERT_TRUE(window.isVisible());
        window.findChild<QPushButton*>(QStringLiteral("FLOOR"))->click();
        auto* whole = window.findChild<QCheckBox*>(QStringLiteral("AreaPerPlane_1"));
        ASSERT_NE(whole, nullptr);
        whole->setChecked(true);
        auto* area = window.findChild<QLineEdit*>(QStringLiteral("totyta"));
        auto* height = window.findChild<QLineEdit*>(QStringLiteral("hpp"));
        auto* volume = window.findChild<QLineEdit*>(QStringLiteral("voltext"));
        auto* leaking = window.findChild<QLineEdit*>(QStringLiteral("leaking"));
        ASSERT_TRUE(area && height && volume && leaking);
        auto press = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        // Typed as the user of the locale types it.
        auto typeInto = [](QLineEdit* box, const char* text) {
            box->setText(kr7::testing::InLocale(text));
            emit box->textEdited(box->text());
        };
        typeInto(area, c.area);
        typeInto(height, "2.7");
        EXPECT_EQ(volume->text(), c.volumeFromHeight) << c.area;
        EXPECT_EQ(volume->palette().color(QPalette::Text), darkRed);
        EXPECT_EQ(height->palette().color(QPalette::Text), black);

        press(volume);
        typeInto(volume, c.ownVolume);
        EXPECT_EQ(height->text(), kr7::testing::InLocale(c.heightFromOwn)) << c.area;
        EXPECT_EQ(volume->palette().color(QPalette::Text), black);
        EXPECT_EQ(height->palette().color(QPalette::Text), darkRed);

        press(height);
        typeInto(height, "2.7");
        EXPECT_EQ(volume->text(), c.volumeFromHeight) << c.area;
        EXPECT_EQ(volume->palette().color(QPalette::Text), darkRed);
        EXPECT_EQ(height->palette().color(QPalette::Text), black);
        typeInto(leaking, "0.4");
        typeInto(window.findChild<QLineEdit*>(QStringLiteral("leakfakt")), "0.4");
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("leakingexpl"))->text().contains(
            QStringLiteral("(= ") + QLocale().toString(0.30, 'f', 2) + QLatin1Char(' ')))
            << c.area;

        window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(app->project().building.Kr_Totalyta, QString::fromLatin1(c.area).toFloat());
        EXPECT_EQ(app->project().building.Kr_VOLYM, QString::fromLatin1(c.volumeFromHeight).toFloat());
        EXPECT_EQ(app->project().kr.Bl_VolChange, 0) << c.area;
    }
}

TEST_F(ConstructionPrintWiring, AnOwnTimeConstantOfTheInternalMassIsKeptByTheCalculationAndTheFile)
{
    choose("MNUFile_new1");
    ASSERT_LT(app->project().kr.Lv_InternalMassMode, 3);

    // "Eget värde" with a time constant of 2 hours: 2 × 36000 = 72000, below the storage figure that
    // the preset choices are never under (100000).
    choose("MNUBuilding_kon");
    Bygg_kon& window = app->buildingConstruction();
    ASSERT_TRUE(window.isVisible());
    window.findChild<QRadioButton*>(QStringLiteral("Tyngd_3"))->click();
    auto* hours = window.findChild<QLineEdit*>(QStringLiteral("EValIM"));
    ASSERT_NE(hours, nullptr);
    hours->setText(QStringLiteral("2"));
    emit hours->textEdited(hours->text());
    window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(window.isVisible());
    EXPECT_EQ(app->project().kr.Lv_InternalMassMode, 3);
    EXPECT_EQ(app->project().building.Lv_MaxStoreEffekt, 72000.0f);
    // The OK's calculation takes the user's figure as it stands.
    ASSERT_TRUE(app->runTables().Kv_MaxTempClass(0) > app->runTables().Kv_MinTempClass(0));
    EXPECT_EQ(app->runTables().dayCourse.Lv_MaxStoreEffekt, 72000.0f);

    // Saved and read again, the project still holds the own choice and its hours.
    const QString file = QDir(root.path()).filePath(QStringLiteral("own_mass.kr7"));
    app->saveProjectTo(file);
    choose("MNUFile_new1");
    prompt.clear();
    ASSERT_TRUE(app->openChosenProject(file)) << prompt.messages().join(u'\n').toStdString();
    EXPECT_EQ(app->project().kr.Lv_InternalMassMode, 3);
    EXPECT_EQ(app->project().kr.Lv_InternalMassHours, 2);
    choose("MNUBuilding_kon");
    EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("Tyngd_3"))->isChecked());
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("EValIM"))->text(), QStringLiteral("2"));
}

namespace {

void TypeInto(QLineEdit* box, const QString& text)
{
    box->setText(text);
    emit box->textEdited(text);
}

// Linear bridges of ψ 0.2 W/°C per m, `metres` on each facade.
void AddLinearBridges(ProjectModel& project, float metres)
{
    envelope::UmClass& um = project.envelope.Um;
    um.Exist = 0;
    um.setLength_Bridge_Nr(1);
    um.setLength_Bridge_Name(1, QStringLiteral("Bjälklag"));
    um.setLength_Bridge_Uvalue(1, 0.2f);
    um.setLength_Bridge_Length(1, 1);
    for (int d = 1; d <= 4; ++d)
        um.setLength_Bridge_NumberPerDirection(d, 1, metres);
}

}  // namespace

// The dwelling's facades, roof and slab are given in their own windows. Storeys and room height change
// the floor area and the volume, not the envelope, and the areas page tells the user so.
// 200 m² per storey: 3 → 4 → 5 storeys give 600 → 800 → 1000 m² and at 3.0 m 3000 m³; 800 m² per storey
// 2400 → 4000 m² and 12000 m³. The facades stay 195 / 108 m², roof and slab 237 m², the UA line 264 W/°C.
TEST_F(ConstructionPrintWiring, TheAreasPageSaysTheEnvelopeKeepsItsAreasWhenStoreysAndRoomHeightChange)
{
    for (const char* language : {"SVENSKA", "ENGLISH"})
        for (const int perStorey : {200, 800}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(perStorey));
            app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
            const Texts& texts = app->settings().Language();
            // The stored change of the case before is not kept.
            if (app->project().building.Kr_Totalyta != 600)
                prompt.answer(Answer::No);
            choose("MNUFile_new2");
            choose("MNUBuilding_kon");
            Bygg_kon& w = app->buildingConstruction();
            ASSERT_TRUE(w.isVisible());
            const QString uaLine = control<QLabel>(w, QStringLiteral("ua_text_0"))->text();
            // The UA line says what it holds: facades, windows, doors and roof, no bridges and no slab.
            EXPECT_TRUE(uaLine.startsWith(texts.Strings(395))) << uaLine.toStdString();
            EXPECT_TRUE(uaLine.contains(QStringLiteral(" 264 "))) << uaLine.toStdString();
            control<QPushButton>(w, QStringLiteral("FLOOR"))->click();
            QLabel* apart = control<QLabel>(w, QStringLiteral("EnvelopeApart"));
            ASSERT_NE(apart, nullptr);
            EXPECT_TRUE(apart->isVisible());
            EXPECT_EQ(apart->text(), texts.Strings(9391));
            TypeInto(control<QLineEdit>(w, QStringLiteral("fvarde_0")), QString::number(perStorey));
            for (const int storeys : {3, 4, 5}) {
                TypeInto(control<QLineEdit>(w, QStringLiteral("fvarde_3")), QString::number(storeys));
                EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("totyta"))->text(), QString::number(storeys * perStorey));
            }
            TypeInto(control<QLineEdit>(w, QStringLiteral("hpp")), QStringLiteral("3"));
            EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("voltext"))->text(), QString::number(15 * perStorey));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("ua_text_0"))->text(), uaLine);
            kr7::testing::SaveScreenshot(w, QStringLiteral("areas_%1_%2").arg(QString::fromLatin1(language)).arg(perStorey));
            control<QPushButton>(w, QStringLiteral("OK_AREAS"))->click();
            control<QPushButton>(w, QStringLiteral("Ok"))->click();
            EXPECT_FALSE(w.isVisible());
            const envelope::BuildingValues& b = app->project().building;
            EXPECT_EQ(b.Kr_Totalyta, 5.0f * perStorey);
            EXPECT_EQ(b.Kr_VOLYM, 15.0f * perStorey);
            EXPECT_EQ(b.Kr_Floor(3), 5.0f);
            EXPECT_EQ(b.Kr_Wall(0, 0), 195.0f);
            EXPECT_EQ(b.Kr_Wall(1, 0), 108.0f);
            EXPECT_EQ(b.Kr_Roof(0), 237.0f);
            EXPECT_EQ(b.Kr_Base(0), 237.0f);
        }
}

// The dwelling with 38.4 W/°C of linear bridges (192 m of ψ 0.2): each window's UA says what it holds.
// The building window's line: facades 109.2, windows 120 and roof 35.55 = 264.75 W/°C, no bridges and no
// slab. The summary's sum: 264.75 + slab 11.85 + bridges 38.4 = 315.0 W/°C. The design power's UA: the
// envelope with its bridges and without the slab, whose heat goes to the ground, 0.303 kW/°C. The
// summary's mean U of the parts is weighed by their net areas, on screen as on paper:
// (0.15 × 237 + 0.2 × 546 + 0.05 × 237) / 1020 = 0.1535 W/m²·°C (by the total areas it read 0.1561).
// Four times the building (2400 m²) has four times the UA and the same U.
TEST_F(ConstructionPrintWiring, EachWindowsUASaysWhatItHoldsAndTheSummarysMeanUIsWeighedByTheNetAreas)
{
    struct Case {
        double scale;
        const char* line;    // the building window's UA, cut to three digits
        const char* sum;     // the summary's sum UA, W/°C
        const char* design;  // the design power's UA, kW/°C
    };
    for (const char* language : {"SVENSKA", "ENGLISH"})
        for (const Case& c : {Case{1, " 264 ", "315.0", "0.303"}, Case{4, " 1.05 ", "1260", "1.213"}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.scale));
            app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
            const Texts& texts = app->settings().Language();
            const QLocale locale;
            choose("MNUFile_new2");
            ASSERT_TRUE(ScaleProject(app->project(), c.scale));
            AddLinearBridges(app->project(), float(48 * c.scale));
            app->calculate();
            choose("MNUBuilding_kon");
            Bygg_kon& w = app->buildingConstruction();
            ASSERT_TRUE(w.isVisible());
            const QString line = control<QLabel>(w, QStringLiteral("ua_text_0"))->text();
            EXPECT_TRUE(line.startsWith(texts.Strings(395))) << line.toStdString();
            EXPECT_TRUE(line.contains(QString::fromLatin1(c.line).replace(QLatin1Char('.'), locale.decimalPoint())))
                << line.toStdString();
            kr7::testing::SaveScreenshot(w, QStringLiteral("building_%1_%2").arg(QString::fromLatin1(language)).arg(c.scale));
            control<QPushButton>(w, QStringLiteral("RefView"))->click();
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("IDText_12"))->text(), texts.Strings(4377));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("SVa_6"))->text(),
                      QString::fromLatin1(c.sum).replace(QLatin1Char('.'), locale.decimalPoint()));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("SVaUval_6"))->text(),
                      QStringLiteral("0.1535").replace(QLatin1Char('.'), locale.decimalPoint()));
            kr7::testing::SaveScreenshot(w, QStringLiteral("summary_%1_%2").arg(QString::fromLatin1(language)).arg(c.scale));
            w.reject();

            choose("MNU_DimEff");
            QWidget* design = visibleWindowNamed("DimEffekt");
            ASSERT_NE(design, nullptr);
            EXPECT_EQ(control<QGroupBox>(*design, QStringLiteral("Frame_UA"))->title(), texts.Strings(564));
            EXPECT_EQ(control<QLineEdit>(*design, QStringLiteral("UA"))->text(),
                      QString::fromLatin1(c.design).replace(QLatin1Char('.'), locale.decimalPoint()));
            control<QPushButton>(*design, QStringLiteral("cancel"))->click();
        }
}
