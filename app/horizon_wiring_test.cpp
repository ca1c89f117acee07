// The building's horizon as a user walks it from the building menu, in Swedish and in English: the
// simplified window and the detailed editor open on what the project holds, Cancel and the close box
// keep the project as it was, OK stores the horizon and the calculation that follows shades the
// building's solar gain as the horizon says; the solar collectors' horizon the same from the
// energy-supply window.
#include "app/wiring_fixture.h"

#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/shading/shading_factor.h"
#include "project/services/project_scale.h"
#include "output/print/print_engine.h"
#include "core/settings/printer_prop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <map>

namespace kr7 {
namespace {

class HorizonWiring : public testing::WiredProgram {
protected:
    // The year's solar gain of the last calculation, per m² of floor.
    float solarGain() const { return app->resultSets().CalcResult.SolarPart()->Ene(0); }
    const ShadingFactor& horizon() const { return app->project().BuildingHorizon; }
    QString text(int number) const { return app->settings().Language().Strings(number); }

    // Chooses the building's horizon in the menu and runs act in the window that opens; a window that
    // hands over to the other one leaves act to run there through then.
    void inHorizonWindow(const char* expected, const std::function<void(QDialog&)>& act)
    {
        inBuildingHorizonWindow(expected, act);
    }
    static QPushButton* button(QDialog& w, const char* name)
    {
        auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static QLineEdit* box(QDialog& w, const QString& name)
    {
        auto* b = w.findChild<QLineEdit*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    // The windows' own Swedish captions, word for word, by control name.
    static void expectCaptions(QDialog& w, std::initializer_list<std::pair<const char*, const char*>> captions)
    {
        for (auto [name, caption] : captions) {
            const QString expected = QString::fromUtf8(caption);
            if (auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name)))
                EXPECT_EQ(b->text(), expected) << name;
            else if (auto* l = w.findChild<QLabel*>(QString::fromLatin1(name)))
                EXPECT_EQ(l->text(), expected) << name;
            else
                ADD_FAILURE() << "no control " << name;
        }
    }
    // In the detailed editor: part 0 in the part editor with both densities of its edges at `density`.
    static void changeBaseDensities(QDialog& w, const QString& density)
    {
        auto* list = w.findChild<QListWidget*>(QStringLiteral("PointList"));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
        button(w, "Change")->click();
        for (int cell : {6, 7, 10, 11})
            testing::TypeInto(box(w, QStringLiteral("PunktEditor_Value_%1").arg(cell)), density);
    }
};

// The horizon window's print: the diagram drawing's steps on the printed page let the waiting window
// events run, once a direction of the fine sky map, so the windows answer while the page is made.
TEST_F(HorizonWiring, ThePrintedHorizonPageLetsTheWindowsAnswerWhileItsSkyMapIsDrawn)
{
    choose("MNUFile_new1");
    app->calculate();
    ASSERT_EQ(horizon().Manual, 0);
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    int documents = 0;
    printer.setSink([&documents](const PrintDocument&) { ++documents; });
    inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
        int runs = 0;
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [&runs] { ++runs; });
        ticks.start();
        button(w, "PrintIt")->click();
        ticks.stop();
        EXPECT_EQ(documents, 1);
        EXPECT_GE(runs, 5 + 1 + 360 + 3 + 2);
        button(w, "Cancel")->click();
    });
    printer.setSink({});
}

// The building's horizon window stays open beside the main window: choosing the entry again brings the
// same window forward, and a project made meanwhile closes it without its angle reaching that project.
TEST_F(HorizonWiring, TheWindowBesideTheMainWindowKeepsToItsProject)
{
    choose("MNUFile_new1");
    QPointer<QDialog> first;
    inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
        first = &w;
        testing::TypeInto(box(w, QStringLiteral("Hights")), QStringLiteral("30"));
    });
    ASSERT_TRUE(first);
    inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) { EXPECT_EQ(&w, first.data()); });
    EXPECT_EQ(box(*first, QStringLiteral("Hights"))->text(), QStringLiteral("30"));
    if (app->activeProject().hasUnsavedChanges())
        prompt.answer(Answer::No);
    choose("MNUFile_new1");
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_EQ(horizon().EditData, 0);
    EXPECT_EQ(horizon().Part(0).TopAngleHigh, 0.0f);
    // The entry opens a window anew.
    inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
        EXPECT_EQ(box(w, QStringLiteral("Hights"))->text(), QStringLiteral("0"));
        button(w, "Cancel")->click();
    });
}

TEST_F(HorizonWiring, TheBuildingsHorizonFromItsMenuInBothLanguages)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        const bool swedish = QByteArray(language) == "SVENSKA";
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        app->project().building.Kr_Totalyta = 600;
        app->calculate();
        const float open = solarGain();
        ASSERT_GT(open, 0);

        // Cancel and the close box after typing an angle: the project keeps its open horizon.
        for (bool closeBox : {false, true}) {
            inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
                EXPECT_EQ(w.windowTitle(), text(9401));
                EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), text(9452));
                const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
                EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
                EXPECT_EQ(box(w, QStringLiteral("Hights"))->text(), QStringLiteral("0"));
                if (swedish)
                    expectCaptions(w, {{"Label2", "Beräkningen av hur vald horisont påverkar solinstrålningen tar ca 10 "
                                                  "sekunder beroende på dator."},
                                       {"ok", "&Ok"}, {"Cancel", "&Avbryt"}, {"PrintIt", "Skriv Ut"},
                                       {"Detalj", "Använd en detaljerad horisont"}, {"Command1", "Hjälp för Höjdvinklar"}});
                testing::TypeInto(box(w, QStringLiteral("Hights")), QStringLiteral("90"));
                if (closeBox)
                    w.close();
                else
                    button(w, "Cancel")->click();
            });
            EXPECT_EQ(horizon().EditData, 0);
            EXPECT_EQ(horizon().Part(0).TopAngleHigh, 0.0f);
            EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
            EXPECT_EQ(solarGain(), open);
        }

        // OK: a horizon 90 degrees high all round lets no sky through, so the sun adds nothing.
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            testing::TypeInto(box(w, QStringLiteral("Hights")), QStringLiteral("90"));
            button(w, "ok")->click();
        });
        EXPECT_EQ(horizon().EditData, 1);
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, 90.0f);
        EXPECT_EQ(horizon().ShadingFactors(1, 1, 2), 0.0f);
        EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
        EXPECT_EQ(solarGain(), 0.0f) << open;

        // Again: the window shows the stored angle, and Cancel keeps it.
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            EXPECT_EQ(box(w, QStringLiteral("Hights"))->text(), QStringLiteral("90"));
            button(w, "Cancel")->click();
        });
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, 90.0f);

        // The detailed editor, by the hand-over: a density committed there and then cancelled, and
        // another typed and closed with the close box, leave the project's densities at 1.
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& simple) {
            // The editor runs its progress display while it loads; it is reached once it is shown.
            kr7::testing::WhenModalShown(QStringLiteral("HorizontalShading"), [&](QDialog& shown) {
                QDialog* editor = &shown;
                EXPECT_EQ(editor->windowTitle(), text(9401));
                const QStringList unbound = kr7::testing::UnboundTexts(*editor, app->settings().Language());
                EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
                if (swedish) {
                    expectCaptions(*editor, {{"ok", "ok"}, {"cancel", "avbryt"}, {"Detalj", "Använd enförenklad horisont"},
                                             {"Label9", "Ö S T E R"}, {"Label10", "V Ä S T E R"}});
                    auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
                    ASSERT_NE(tabs, nullptr);
                    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Solkurvor"));
                    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Korigeringsvärden"));
                    button(*editor, "Questionmark_0")->click();
                    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("QuestionAnser"))->text(),
                              QStringLiteral("Här anges den övre höjd vinkel som hindret för solstrålning har."));
                    button(*editor, "QuestionAnserCancel")->click();
                    // Loading a file asks first; a No leaves the editor as it was.
                    prompt.clear();
                    prompt.answer(Answer::No);
                    button(*editor, "Load")->click();
                    EXPECT_EQ(prompt.messages(), QStringList(QStringLiteral(
                                                     "De data som är inlagda i den avanserade horisonten kommer att "
                                                     "försvinna när data läses från fil. Vill du forsätta?")));
                    // The save dialog bears the open dialog's title.
                    prompt.clear();
                    prompt.file(std::nullopt);
                    button(*editor, "Save")->click();
                    ASSERT_FALSE(prompt.shown().empty());
                    EXPECT_EQ(prompt.shown().back().kind, kr7::testing::ScriptedPrompt::Kind::Save);
                    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Hämta horisont"));
                }
                changeBaseDensities(*editor, QStringLiteral("0.5"));
                button(*editor, "ok")->click();      // commits the change and calculates
                EXPECT_TRUE(editor->isVisible());
                button(*editor, "cancel")->click();  // drops the working copy
                EXPECT_FALSE(editor->isVisible());
            });
            button(simple, "Detalj")->click();
        });
        EXPECT_EQ(horizon().WorkingMode, 5);
        EXPECT_EQ(horizon().Part(0).OpacTopAngleLow, 1.0f);
        inHorizonWindow("HorizontalShading", [&](QDialog& w) {
            changeBaseDensities(w, QStringLiteral("0.5"));
            w.close();
        });
        EXPECT_EQ(horizon().Part(0).OpacTopAngleLow, 1.0f);
        EXPECT_EQ(solarGain(), 0.0f);

        // OK in the editor: every sky cell now passes half, so the direct and the diffuse factor are a
        // half in every direction and season (0.8 x 0.5 + 0.2 x 0.5), and the solar gain per m² of
        // floor is half the open horizon's.
        inHorizonWindow("HorizontalShading", [&](QDialog& w) {
            changeBaseDensities(w, QStringLiteral("0.5"));
            button(w, "ok")->click();
            button(w, "ok")->click();
        });
        for (float v : {horizon().Part(0).OpacTopAngleLow, horizon().Part(0).OpacTopAngleHigh,
                        horizon().Part(0).OpacBottomAngleLow, horizon().Part(0).OpacBottomAngleHigh})
            EXPECT_EQ(v, 0.5f);
        for (int r = 1; r <= 2; ++r)
            for (int d = 0; d <= 4; ++d)
                for (int p = 0; p <= 2; ++p)
                    EXPECT_NEAR(horizon().ShadingFactors(r, d, p), 0.5f, 1e-6) << r << d << p;
        EXPECT_NEAR(solarGain() / open, 0.5, 1e-4) << solarGain() << " " << open;

        // At four times the floor: the same half of that building's open-horizon gain.
        app->project().building.Kr_Totalyta = 2400;
        app->calculate();
        const float shadedLarge = solarGain();
        prompt.answer(Answer::Yes);
        choose("MNUEdit_sunDelete");
        EXPECT_EQ(horizon().EditData, 0);
        const float openLarge = solarGain();
        ASSERT_GT(openLarge, 0);
        EXPECT_NEAR(shadedLarge / openLarge, 0.5, 1e-4) << shadedLarge << " " << openLarge;
    }
}

// The solar collectors' own horizon from the energy-supply window's "Ange" button: Cancel and the close
// box keep it, OK stores it without marking the project as changed, and the window's solar test runs
// again on it: with a horizon 90 degrees high all round no sun reaches the collector.
struct CollectorHorizonWired : testing::WiredProgram {
    CollectorHorizonWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(CollectorHorizonWired, TheCollectorsHorizonFromTheEnergySupplyWindow)
{
    choose("MNUFile_new1");
    PrimärEnergiUnits& u = *app->project().heatProduction.Unit(app->project().heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 10;
    u.Heater_TypeNr = 3;
    u.COPMenyNr = 5;
    u.SolarArea = 10;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.7f;
    u.SolarEfficiencyDirect = 0.7f;
    u.UseHorisont = 2;
    // The units look at a horizon only once the building's horizon is calculated: its window's OK on
    // the open horizon does that.
    inBuildingHorizonWindow("HorizontalShadingW1",
                            [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("ok"))->click(); });
    ASSERT_EQ(app->project().BuildingHorizon.Actual, 1);
    ASSERT_EQ(app->project().BuildingHorizon.EditData, 0);
    app->mainModule().StampProjectChange();
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_HeatGeneration");
    EnergiTillforsel* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    w->findChild<QPushButton*>(QStringLiteral("TestSolarcolectorkn"))->click();
    auto* heat = w->findChild<QLabel*>(QStringLiteral("TestRes_5"));
    ASSERT_NE(heat, nullptr);
    const QString open = heat->text();
    EXPECT_NE(open, QStringLiteral("0"));
    auto* set = w->findChild<QPushButton*>(QStringLiteral("SheildSet"));
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->isVisible());
    const ShadingFactor& horizon = app->project().CollectorHorizon;

    const auto inWindow = [&](const std::function<void(QDialog&)>& act) {
        bool shown = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName(), QStringLiteral("HorizontalShadingW1"));
            shown = true;
            act(*d);
        });
        set->click();
        EXPECT_TRUE(shown);
    };
    for (bool closeBox : {false, true}) {
        inWindow([&](QDialog& d) {
            testing::TypeInto(d.findChild<QLineEdit*>(QStringLiteral("Hights")), QStringLiteral("90"));
            if (closeBox)
                d.close();
            else
                d.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        EXPECT_EQ(horizon.EditData, 0);
        EXPECT_EQ(horizon.Part(0).TopAngleHigh, 0.0f);
        EXPECT_EQ(heat->text(), open);
    }
    inWindow([&](QDialog& d) {
        testing::TypeInto(d.findChild<QLineEdit*>(QStringLiteral("Hights")), QStringLiteral("90"));
        d.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    EXPECT_EQ(horizon.EditData, 1);
    EXPECT_EQ(horizon.Part(0).TopAngleHigh, 90.0f);
    EXPECT_EQ(horizon.Name, app->settings().Language().Strings(9446));
    EXPECT_EQ(app->project().BuildingHorizon.EditData, 0);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(heat->text(), QStringLiteral("0")) << open.toStdString();
    prompt.answer(Answer::No);
    w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
}

// A horizon lower than the eye is kept as typed: the building's horizon at -5 degrees is stored so, and
// shades the building as the open horizon does (the calculation counts no sky below the horizontal).
// An elevation beyond the zenith or the nadir is no angle: it is refused with a message naming the box,
// and nothing is stored.
TEST_F(HorizonWiring, AHorizonBelowTheEyeIsStoredAsTypedAndNoAngleBeyondAVerticalIs)
{
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    choose("MNUFile_new1");
    for (float floor : {600.0f, 2400.0f}) {
        app->project().building.Kr_Totalyta = floor;
        app->calculate();
        const float open = solarGain();
        ASSERT_GT(open, 0);
        for (const char* refused : {"95", "-95"}) {
            prompt.clear();
            inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
                testing::TypeInto(box(w, QStringLiteral("Hights")), QString::fromLatin1(refused));
                button(w, "ok")->click();
                EXPECT_TRUE(w.isVisible()) << refused;
                ASSERT_EQ(prompt.messages().size(), 1) << refused;
                EXPECT_TRUE(prompt.messages()[0].contains(text(9467))) << prompt.messages()[0].toStdString();
                button(w, "Cancel")->click();
            });
            EXPECT_EQ(horizon().EditData, 0) << refused;
        }
        prompt.clear();
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            button(w, "Command1")->click();
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("AngleText_3"))->text(), QStringLiteral("Vinkel"));
            EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("AngleText_3"))->isVisible());
            button(w, "Command2")->click();
            testing::TypeInto(box(w, QStringLiteral("Hights")), QStringLiteral("-5"));
            button(w, "ok")->click();
        });
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(horizon().EditData, 1);
        // The calculation takes the horizon's edges into 0..90 and keeps them so.
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, 0.0f);
        EXPECT_EQ(horizon().Part(0).TopAngleLow, 0.0f);
        for (int r = 1; r <= 2; ++r)
            for (int d = 0; d <= 4; ++d)
                for (int p = 0; p <= 2; ++p)
                    EXPECT_EQ(horizon().ShadingFactors(r, d, p), 1.0f) << r << d << p;
        EXPECT_EQ(solarGain(), open) << floor;
        // Handed over to the detailed editor, which runs no calculation on the project's horizon, the
        // angle is stored as typed.
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& simple) {
            kr7::testing::WhenModalShown(QStringLiteral("HorizontalShading"),
                                         [&](QDialog& editor) { button(editor, "cancel")->click(); });
            testing::TypeInto(box(simple, QStringLiteral("Hights")), QStringLiteral("-5"));
            button(simple, "Detalj")->click();
        });
        EXPECT_EQ(horizon().WorkingMode, 5);
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, -5.0f);
        EXPECT_EQ(horizon().Part(0).TopAngleLow, -5.0f);
        prompt.answer(Answer::Yes);
        choose("MNUEdit_sunDelete");
        EXPECT_EQ(horizon().EditData, 0);
    }
}

// The walk of a renovation study: the dwelling, a simplified horizon of 20 degrees typed in the user's
// way and taken with OK, at 600 and at 2400 m². The angle is kept: the window opens on it again, the
// project saved and opened again holds it, and it shades: the year's solar gain per m² of floor falls by
// the same share at both floor areas, and stays so after the project is read back.
TEST_F(HorizonWiring, ATypedAngleIsKeptAndShadesThroughSaveAndOpen)
{
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    std::map<int, double> share;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new2");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const float open = solarGain();  // Wh/m² of floor a year
        ASSERT_GT(open, 0);
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            QLineEdit* angle = box(w, QStringLiteral("Hights"));
            testing::TypeInto(angle, QStringLiteral("20"));
            // The user leaves the box before OK, as by Tab.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(angle, &tab);
            button(w, "ok")->click();
        });
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, 20.0f);
        EXPECT_EQ(horizon().Part(0).TopAngleLow, 20.0f);
        EXPECT_EQ(horizon().EditData, 1);
        const float shaded = solarGain();
        EXPECT_LT(shaded, 0.9f * open);
        share[area] = shaded / open;
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            EXPECT_EQ(box(w, QStringLiteral("Hights"))->text(), QStringLiteral("20"));
            button(w, "Cancel")->click();
        });
        const QString path = QDir(root.path()).filePath(QStringLiteral("horizon %1.kr7").arg(area));
        app->saveProjectTo(path);
        ASSERT_TRUE(app->openChosenProject(path));
        app->calculate();
        EXPECT_EQ(horizon().Part(0).TopAngleHigh, 20.0f);
        EXPECT_NEAR(solarGain() / shaded, 1.0, 1e-6);
        inHorizonWindow("HorizontalShadingW1", [&](QDialog& w) {
            EXPECT_EQ(box(w, QStringLiteral("Hights"))->text(), QStringLiteral("20"));
            button(w, "Cancel")->click();
        });
        std::printf("%d m2: solar gain %.0f Wh/m2 a year open, %.0f with a 20 degree horizon (share %.4f)\n", area,
                    double(open), double(shaded), share[area]);
        // The horizon taken away again from its menu entry, so that the next project starts open.
        prompt.answer(Answer::Yes);
        choose("MNUEdit_sunDelete");
        EXPECT_EQ(horizon().EditData, 0);
    }
    EXPECT_NEAR(share[2400] / share[600], 1.0, 1e-3);
}

}  // namespace
}  // namespace kr7
