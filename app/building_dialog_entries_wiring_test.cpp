// The building input dialogs as a user reaches them: the body window from the geometry editor's body
// panel, the leakage descriptions from the construction descriptions of that panel, the regulation
// settings from the results window, the attached space from the test-function window, the wall part's
// thermal bridges from a facade of the construction window, and the small windows from the menu. Each is
// looked at in Swedish and in English at 1366 × 768.
#include "app/wiring_fixture.h"
#include "app/test_function_form.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/geometry/geometry_dialogs.h"
#include "input/geometry/graph_menu.h"
#include "model/project/project_model.h"
#include "project/geometry/kr7_arch_file.h"
#include "project/services/project_services.h"
#include "project/services/project_sections.h"
#include "results/window/res.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace kr7 {
namespace {

// Forwards to the shared helper; name becomes the name of the saved picture, so it has to differ
// per window and per language, or one picture would take the place of another.
void shootDialogEntry(QWidget& w, const QString& name) { kr7::testing::SaveScreenGrab(w, name); }

// Adds to the wired program what these tests share: a check of one window, a run of that check in
// both languages, the way into the geometry editor and a lookup of open windows by object name.
class DialogEntries : public kr7::testing::WiredProgram {
protected:
    // Asks the settings at each call, so a check made after SetLanguage compares against the
    // language just chosen and not against the one at the start of the test.
    const Texts& texts() { return app->settings().Language(); }

    // Every text of the window is a text of the chosen language, and the window fits the screen.
    void expectOneLanguageAndFits(QWidget& w, const QString& what)
    {
        // The texts that do not belong to the language come back as a list, so a failure prints
        // each of them on its own line rather than only saying that something was wrong.
        const QStringList unbound = kr7::testing::UnboundTexts(w, texts());
        EXPECT_TRUE(unbound.isEmpty()) << what.toStdString() << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.frameGeometry().width(), 1366) << what.toStdString();
        // Forty pixels of the screen height are kept free, which leaves 728. frameGeometry counts
        // the title bar and borders too, so the whole window has to fit and not just its contents.
        EXPECT_LE(w.frameGeometry().height(), 768 - 40) << what.toStdString();
    }

    // Runs the checks of one window in both languages: open opens it as the user does and gives it.
    void inBothLanguages(const QString& name, const std::function<QWidget*()>& open,
                         const std::function<void(QWidget&)>& close)
    {
        // The language is set before open runs, so the window is opened in it. The loop ends with
        // English, and the program stays in English for whatever a test does afterwards.
        for (const char* file : {"Svenska.cod", "English.cod"}) {
            QString languageFile = QString::fromLatin1(file);
        // An ASSERT leaves only this helper, not the test that called it. After a failure here the
        // rest of the calling test still runs, with close not called for the window in question.
        ASSERT_EQ(app->settings().Language().SetLanguage(languageFile), 2) << file;
            QWidget* w = open();
            ASSERT_NE(w, nullptr) << name.toStdString() << " " << file;
            ASSERT_TRUE(w->isVisible()) << name.toStdString() << " " << file;
            // The first two letters of the language file tell the pictures apart: "build_part"
            // gives "build_part_Sv" and "build_part_En".
            const QString what = name + QLatin1Char('_') + QString::fromLatin1(file).left(2);
            expectOneLanguageAndFits(*w, what);
            shootDialogEntry(*w, what);
            // Has to close the window again, because the next round expects open to go through the
            // whole user path once more.
            close(*w);
        }
    }

    GraphMenu& editorOnBody()
    {
        // The project is made new first, so the tests start from the same bodies whatever was
        // loaded before. Only then is the editor opened from its menu entry.
        choose("MNUFile_new1");
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        EXPECT_TRUE(editor.isVisible());
        editor.lot().resize(800, 500);
        // A right click at the origin of body 1 brings up the body panel for that body. Its
        // buttons PropL_0, PropL_1 and PropL_2 are what the tests press next, so each new visit to
        // the panel starts with this click.
        editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
        return editor;
    }

    static QWidget* topLevel(const char* name)
    {
        // Looks at windows without a parent widget as well as at dialogs, and skips hidden ones,
        // since a closed window may still exist under the same name. Gives null when none is open;
        // callers must test for that before using the result.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }
};

TEST_F(DialogEntries, TheBodyWindowFromTheEditorsPanelSavesAndGivesOneHeightToSeveralParts)
{
    GraphMenu& editor = editorOnBody();
    ASSERT_GE(editor.CubeNr(), 1);
    // This click returns while the body window stays open, so the test can go on working with it
    // directly. The modal windows further down need a timer instead.
    editor.findChild<QPushButton*>(QStringLiteral("PropL_0"))->click();
    BuildPart* part = editor.buildPart();
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->isVisible());
    EXPECT_EQ(part->findChild<QLabel*>(QStringLiteral("MyNrL"))->text(), QStringLiteral("1"));
    // The hidden values stay hidden; the unsaved-changes strip appears with a change.
    EXPECT_FALSE(part->findChild<QLineEdit*>(QStringLiteral("Baselevel"))->isVisible());
    EXPECT_FALSE(part->findChild<QWidget*>(QStringLiteral("Frame3D3"))->isVisible());
    EXPECT_FALSE(part->findChild<QWidget*>(QStringLiteral("ChangeOBS"))->isVisible());
    EXPECT_FALSE(part->findChild<QWidget*>(QStringLiteral("MultiHeightMenu"))->isVisible());

    double stamp = app->activeProject().ChangeStamp;
    // Typing alone must show the strip but leave the body untouched; the height reaches the body
    // only through "Apply". The value 7.5 has an exact float form, so the plain comparison below
    // is reliable.
    part->findChild<QLineEdit*>(QStringLiteral("Heights"))->setText(kr7::testing::InLocale("7.5"));
    EXPECT_TRUE(part->findChild<QWidget*>(QStringLiteral("ChangeOBS"))->isVisible());
    EXPECT_NE(editor.Cube(1).Height, 7.5f);
    // "Apply" writes the height, hides the strip, marks the project as changed and keeps the
    // window open; each of the four is checked on its own.
    part->findChild<QPushButton*>(QStringLiteral("Apply"))->click();
    EXPECT_FLOAT_EQ(editor.Cube(1).Height, 7.5f);
    EXPECT_FALSE(part->findChild<QWidget*>(QStringLiteral("ChangeOBS"))->isVisible());
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_TRUE(part->isVisible());

    // One height for several parts goes into the parts at once, and the project knows it changed:
    // closing without saving would otherwise lose it without a question.
    editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
    // The list of bodies is only worth testing with more than one, so the count is required to be
    // at least 2 after this button. The body window from the first part is still open and is used
    // again through the same pointer.
    editor.findChild<QPushButton*>(QStringLiteral("PropL_2"))->click();
    ASSERT_GE(editor.CubeNr(), 2);
    part->findChild<QLineEdit*>(QStringLiteral("Heights"))->setText(QStringLiteral("9"));
    part->findChild<QPushButton*>(QStringLiteral("MultiHeight"))->click();
    auto* list = part->findChild<QListWidget*>(QStringLiteral("MultiHeightList"));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), editor.CubeNr());
    // Nothing is selected yet, so the button that carries out the change must be off; selecting a
    // row turns it on.
    EXPECT_FALSE(part->findChild<QPushButton*>(QStringLiteral("MultiHeightDo"))->isEnabled());
    // Rows count from 0 and bodies from 1, so the last body is at row CubeNr() - 1. With two
    // bodies, row 1 is selected and body 2 gets the height.
    list->item(editor.CubeNr() - 1)->setSelected(true);
    EXPECT_TRUE(part->findChild<QPushButton*>(QStringLiteral("MultiHeightDo"))->isEnabled());
    // Read again because "Apply" has already changed the stamp. With the old value the check below
    // would pass even if the height for several parts left the project unmarked.
    stamp = app->activeProject().ChangeStamp;
    part->findChild<QPushButton*>(QStringLiteral("MultiHeightDo"))->click();
    // The height is there without a press on "Apply", and the "cancel" that follows only closes
    // the window.
    EXPECT_FLOAT_EQ(editor.Cube(editor.CubeNr()).Height, 9.0f);
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    part->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_FALSE(part->isVisible());

    inBothLanguages(
        QStringLiteral("build_part"),
        [&]() -> QWidget* {
            editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
            editor.findChild<QPushButton*>(QStringLiteral("PropL_0"))->click();
            return editor.buildPart();
        },
        [](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("cancel"))->click(); });
}

TEST_F(DialogEntries, TheLeakageDescriptionsFromTheConstructionDescriptionsOfTheEditor)
{
    GraphMenu& editor = editorOnBody();
    // Bound after editorOnBody, which starts the new project, and used again at the end to read
    // what the leakage window stored.
    geometry::KR7ArchFile& arch = *app->geometry().arch;
    ASSERT_GE(arch.LeakageNr(), 1);
    const double stamp = app->activeProject().ChangeStamp;
    bool reached = false;
    QStringList problems;
    // Runs while the leakage window is modal, inside the click that opened it. Findings are
    // gathered in problems and reported once all windows are closed, since an ASSERT in here would
    // leave only the lambda.
    auto inLeakage = [&](const QString& language) {
        QWidget* leakage = QApplication::activeModalWidget();
        if (!leakage || leakage->objectName() != QStringLiteral("SetLeakage")) {
            problems << QStringLiteral("no leakage window");
            return;
        }
        reached = true;
        const QStringList unbound = kr7::testing::UnboundTexts(*leakage, texts());
        if (!unbound.isEmpty())
            problems << unbound;
        if (leakage->frameGeometry().width() > 1366 || leakage->frameGeometry().height() > 728)
            problems << QStringLiteral("too large");
        // The numbers are written in the form of the current locale, as a user would type them,
        // because the decimal sign may be a comma. "Store" both saves them and closes the window.
        leakage->findChild<QLineEdit*>(QStringLiteral("leaking"))->setText(kr7::testing::InLocale("0.1"));
        leakage->findChild<QLineEdit*>(QStringLiteral("leakfakt"))->setText(kr7::testing::InLocale("0.2"));
        shootDialogEntry(*leakage, QStringLiteral("leakage_") + language);
        leakage->findChild<QPushButton*>(QStringLiteral("Store"))->click();
    };
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString languageFile = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(languageFile), 2) << file;
        const QString language = QString::fromLatin1(file).left(2);
        // Queued before the click on PropL_1, which does not return until the modal window closes.
        // The timer fires in that window's own event loop, where it is the active modal widget.
        // Queued after the click, it would never get to run while the window is open.
        QTimer::singleShot(0, qApp, [&, language] {
            QWidget* spec = QApplication::activeModalWidget();
            if (!spec || spec->objectName() != QStringLiteral("ConstructSpec")) {
                problems << QStringLiteral("no construction descriptions");
                return;
            }
            // The same pattern one level deeper: the steps for the leakage window are queued
            // first, then the button that opens it is pressed, and that click returns when "Store"
            // has closed the window.
            QTimer::singleShot(0, qApp, [&, language] { inLeakage(language); });
            spec->findChild<QPushButton*>(QStringLiteral("Change_Leakage"))->click();
            // Closing waits for the next turn of the event loop, after this handler has finished.
            // Without it the click on PropL_1 would not return and the test would hang.
            QTimer::singleShot(0, qApp, [spec] { spec->close(); });
        });
        editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
        editor.findChild<QPushButton*>(QStringLiteral("PropL_1"))->click();
    }
    // An empty problem list also results when the leakage steps never run, so arriving there is
    // checked separately.
    EXPECT_TRUE(reached);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // The description shown: 0.1 air changes per hour at no temperature difference, 0.2 at 20 °C.
    EXPECT_FLOAT_EQ(arch.Leakage(1).Data1, 0.1f);
    // Both languages store the same two numbers, so the final values hold after either round. They
    // are kept as floats, which is why the comparison allows for rounding.
    EXPECT_FLOAT_EQ(arch.Leakage(1).Data2, 0.2f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

// The construction descriptions' leakage list follows what the leakage window saved, whichever way the
// leakage window closes: "ok" after "Lägg till", "Avbryt" after "Lägg till" and "Spara", and "Avbryt"
// after a "Lägg till" that was not saved.
TEST_F(DialogEntries, TheConstructionDescriptionsLeakageListFollowsTheSavedDescriptions)
{
    GraphMenu& editor = editorOnBody();
    geometry::KR7ArchFile& arch = *app->geometry().arch;
    // The expectations are relative to this count, so the test does not depend on how many
    // descriptions a new project has.
    const int before = arch.LeakageNr();
    ASSERT_GE(before, 1);
    QList<int> counts;
    // After "Lägg till": nothing more, "Spara", nothing more; then the closing button.
    const char* const closings[][2] = {{nullptr, "Store"}, {"StorIt", "Cancel"}, {nullptr, "Cancel"}};
    for (const auto& closing : closings) {
        // Both handlers are registered before the click that opens their window, as those clicks
        // block until the window is closed.
        kr7::testing::WhenModalShown(QStringLiteral("ConstructSpec"), [&](QDialog& spec) {
            kr7::testing::WhenModalShown(QStringLiteral("SetLeakage"), [&](QDialog& leakage) {
                leakage.findChild<QPushButton*>(QStringLiteral("AddFasade"))->click();
                if (closing[0])
                    leakage.findChild<QPushButton*>(QString::fromLatin1(closing[0]))->click();
                leakage.findChild<QPushButton*>(QString::fromLatin1(closing[1]))->click();
            });
            spec.findChild<QPushButton*>(QStringLiteral("Change_Leakage"))->click();
            // Read while the construction descriptions are still open, just after the leakage
            // window closed. This tests that the open list is brought up to date, not merely that
            // it is filled correctly at the next opening.
            counts << spec.findChild<QComboBox*>(QStringLiteral("LeakageLista"))->count();
            QTimer::singleShot(0, qApp, [&spec] { spec.close(); });
        });
        editor.Lot_MouseDown(Qt::RightButton, false, editor.Cube(1).Xo, editor.Cube(1).Yo);
        editor.findChild<QPushButton*>(QStringLiteral("PropL_1"))->click();
    }
    // Saved by "ok", saved by "Spara", dropped by "Avbryt": the list shows the project's descriptions.
    EXPECT_EQ(counts, (QList<int>{before + 1, before + 2, before + 2}));
    // The rounds build on each other: starting with 1 description, the list shows 2, then 3, then
    // still 3, because the last addition is dropped. The project must hold that same number.
    EXPECT_EQ(arch.LeakageNr(), before + 2);
}

// The requirement lines read back from the window: the numbers of a line in their order.
QList<double> requirementNumbers(const QString& line)
{
    QList<double> found;
    // Takes an optional minus, digits and an optional fraction after a point or a comma, so "85 +
    // 0,45" gives 85 and 0.45. A raised ² is not among the digits 0-9 and adds no number, but a
    // plain "m2" would add a 2, and a space between thousands would split a number in two.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(?:[.,][0-9]+)?"));
    for (auto it = number.globalMatch(line); it.hasNext();) {
        found << kr7::testing::ShownNumber(it.next().captured());
    }
    // Empty when the line holds no number, so callers check the size before they use last().
    return found;
}

TEST_F(DialogEntries, TheRegulationSettingsRequirementLinesByHandAtTwoFloorAreas)
{
    // BBR 22, premises, electrically heated, zone I: 85 kWh/m² plus 65 per l/s·m² over 0.35; installed
    // power 5.5 kW plus 0.035 kW per m² over 130 m² plus 0.030 kW per m² and l/s·m² over 0.35 at DVUT.
    struct Case {
        float area;
        double energy, power;
    };
    // At 600 m² the energy is 85 + 6.5 = 91.5 and the power 5.5 + 16.45 + 3.6 = 25.55; at 2400 m²
    // the energy is the same and the power is 5.5 + 79.45 + 14.4 = 99.35. The factors 470 and 2270
    // are the areas less 130, and 0.10 and 0.20 are the flows 0.45 and 0.55 typed below, less
    // 0.35.
    const Case cases[] = {{600, 85 + 65 * 0.10, 5.5 + 0.035 * 470 + 0.030 * 0.20 * 600},
                          {2400, 85 + 65 * 0.10, 5.5 + 0.035 * 2270 + 0.030 * 0.20 * 2400}};
    auto* properties = app->resultsWindow().findChild<QPushButton*>(QStringLiteral("BBR_Options_Button"));
    ASSERT_NE(properties, nullptr);
    for (const Case& c : cases) {
        // The area goes into the project before the window is opened, so the requirement lines are
        // worked out for it from the start.
        app->project().building.Kr_Totalyta = c.area;
        properties->click();
        BBR_Options& w = app->buildingDialogs().bbrOptions();
        ASSERT_TRUE(w.isVisible());
        auto* edition = w.findChild<QComboBox*>(QStringLiteral("VerCom"));
        // The list positions chosen here and below stand for the edition, building type and zone
        // of the hand calculation. If entries are added to or moved within these lists, the
        // indexes have to follow.
        edition->setCurrentIndex(4);
        w.findChild<QComboBox*>(QStringLiteral("BuiCom"))->setCurrentIndex(2);
        w.findChild<QComboBox*>(QStringLiteral("ZonCom"))->setCurrentIndex(0);
        // The automatic choice is switched off before the box itself is set, as a user must do it:
        // the box is disabled while the choice is automatic.
        w.findChild<QCheckBox*>(QStringLiteral("ElCheckAuto"))->setChecked(false);
        w.findChild<QCheckBox*>(QStringLiteral("ElCheck"))->setChecked(true);
        w.findChild<QComboBox*>(QStringLiteral("AirFlowSel"))->setCurrentIndex(3);
        w.findChild<QLineEdit*>(QStringLiteral("AirFlowVal"))->setText(kr7::testing::InLocale("0.45"));
        // The flow at DVUT gets its own value in the same way. It differs from the ordinary flow,
        // so a power line that used the wrong one of the two would not match.
        w.findChild<QCheckBox*>(QStringLiteral("AirflowDVUT_Auto"))->setChecked(false);
        w.findChild<QLineEdit*>(QStringLiteral("AirFlowVal_DVUT"))->setText(kr7::testing::InLocale("0.55"));
        // The lines are read straight after typing, with no button pressed, so they have to follow
        // the fields as these change.
        const QList<double> energy = requirementNumbers(w.findChild<QLabel*>(QStringLiteral("Add_1_desc_Label_0"))->text());
        const QList<double> power = requirementNumbers(w.findChild<QLabel*>(QStringLiteral("Add_1_desc_Label_1"))->text());
        // Guards last() against an empty list, and makes sure that the terms of the sum are shown
        // and not just its result.
        ASSERT_GE(energy.size(), 3);
        ASSERT_GE(power.size(), 4);
        // Program / hand: the sums are the last numbers of their lines (kWh/m² and kW of the building).
        EXPECT_NEAR(energy.last() / c.energy, 1.0, 0.001) << c.area;
        // Ratios make the tolerance relative, which leaves room for the rounding of the shown
        // text: 0.003 of 25.55 kW is about 0.08 kW, and of 99.35 kW about 0.3 kW.
        EXPECT_NEAR(power.last() / c.power, 1.0, 0.003) << c.area << " " << power.last();
        w.findChild<QPushButton*>(QStringLiteral("Cancel_Button"))->click();
    }

    inBothLanguages(
        QStringLiteral("bbr_options"),
        [&]() -> QWidget* {
            properties->click();
            return &app->buildingDialogs().bbrOptions();
        },
        [](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("Cancel_Button"))->click(); });
}

// "Eluppvärmd" is the user's again at an opening whose record has it not automatic, also after an opening
// that had it automatic.
TEST_F(DialogEntries, TheRegulationSettingsFreeTheElectricHeatingBoxWhenItIsNotAutomatic)
{
    choose("MNUFile_new1");
    auto* properties = app->resultsWindow().findChild<QPushButton*>(QStringLiteral("BBR_Options_Button"));
    ASSERT_NE(properties, nullptr);
    BBR_Class& record = app->projectSections().CurrentBBR;
    record.Version = 22;
    // The order matters: the automatic opening comes first and disables the box, so the second one
    // shows that the box is enabled again. The other way round, a box left disabled would go
    // unnoticed.
    for (const std::int16_t automatic : {std::int16_t(1), std::int16_t(0)}) {
        record.ElUppvärmt_Auto = automatic;
        properties->click();
        BBR_Options& w = app->buildingDialogs().bbrOptions();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("ElCheck"))->isEnabled(), automatic == 0) << automatic;
        w.findChild<QPushButton*>(QStringLiteral("Cancel_Button"))->click();
    }
}

TEST_F(DialogEntries, TheAttachedSpaceFromTheTestFunctionWindowRecalculatesOnOk)
{
    choose("MNUFile_new1");
    // Gives a pointer, so ASSERT cannot be used inside it, as that needs a function without a
    // result. A missing button is reported with EXPECT and answered with null, which the first
    // caller checks.
    auto openFromLauncher = [this]() -> ControlledArea* {
        choose("MNU_TESTNEW");
        auto* side = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_2"));
        EXPECT_NE(side, nullptr);
        if (!side)
            return nullptr;
        EXPECT_TRUE(side->isEnabled());
        side->click();
        return &app->controlledArea();
    };
    ControlledArea* w = openFromLauncher();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // Unchanged, OK recalculates and leaves the project as it was.
    double stamp = app->activeProject().ChangeStamp;
    // With no field touched, the stamp must stay equal. Otherwise merely looking at the window
    // would make the program ask about saving.
    w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    // The tag shows that "Ok" did its work even though the project counts as unchanged.
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Byggnadsyta"));
    // A changed value is saved with the project: the project is changed, so closing asks first.
    w = openFromLauncher();
    w->findChild<QLineEdit*>(QStringLiteral("Area_1"))->setText(QStringLiteral("12"));
    // Taken after typing and just before "Ok", so the difference found below must come from the
    // button and not from the edit.
    stamp = app->activeProject().ChangeStamp;
    w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FLOAT_EQ(app->project().envelope.ProjectAttachedSpace.Area(1), 12);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // Neither of the two rounds may have brought up a message to the user.
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

    inBothLanguages(
        QStringLiteral("controlled_area"), [&]() -> QWidget* { return openFromLauncher(); },
        [](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click(); });
}

// In English the attached space speaks the window's own fixed words, with the units of its first two
// rows at their right end.
TEST_F(DialogEntries, TheAttachedSpaceInEnglishShowsItsOwnCaptions)
{
    QString english = QStringLiteral("English.cod");
    // Set before the window is opened, so the captions are the ones it gets when opening in
    // English.
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    choose("MNUFile_new1");
    choose("MNU_TESTNEW");
    app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_2"))->click();
    ControlledArea& w = app->controlledArea();
    ASSERT_TRUE(w.isVisible());
    // Control names with the captions expected on them. The comparison is exact in spelling and
    // capitals, so an entry must be written just as the window shows it.
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {{"ColHead_0", "Roof"},
                    {"ColHead_5", "Ground"},
                    {"ColHead_6", "To building"},
                    {"RowHead_0", "Area"},
                    {"RowHead_1", "U-Value"},
                    {"RowHead_2", "Glas part"},
                    {"RowHead_3", "Shade sommer"},
                    {"RowHead_4", "Shade winter"},
                    {"Label9", "temp"},
                    {"Sort_0", "m2"},
                    {"Sort_1", "W/C.m2"},
                    {"Iternalhead_2", "Day winter"},
                    {"Iternalhead_3", "Night winter"},
                    {"Iternalhead_0", "Day summer"},
                    {"Iternalhead_1", "Night summer"},
                    {"CaseRow_0", "Flow from building"},
                    {"CaseRow_1", "FlowTemp"},
                    {"CaseRow_2", "Lowest accepteby temp"},
                    {"CaseRow_3", "start of aircooling"},
                    {"CaseRow_4", "stop of aircooling"},
                    {"CaseRow_5", "Highest accepteby temp"},
                    {"CaseRow_6", "Effenciency of cooling"},
                    {"CaseRow_7", "internal load people"},
                    {"CaseRow_8", "internal load light/person"},
                    {"BuildingtempLoc", "Use buildingtemp"},
                    {"FlowTempLoc", "Use return temp"},
                    {"Ok", "OK"}};
    for (const auto& c : captions) {
        auto* control = w.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        // The temperature row's caption follows "Use buildingtemp".
        if (QLatin1String(c.name) != QLatin1String("Label9")) {
            EXPECT_TRUE(control->isVisible()) << c.name;
        }
        // Reading the text as a property works for labels, buttons and check boxes alike, without
        // knowing the class. A control that has no such property gives an empty string and fails
        // the comparison.
        const QVariant text = control->property("text");
        EXPECT_EQ(text.toString(), QString::fromLatin1(c.caption)) << c.name;
    }
    w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

TEST_F(DialogEntries, TheWallPartsThermalBridgesFromAFacadeOfTheConstructionWindow)
{
    choose("MNUFile_new1");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString languageFile = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(languageFile), 2) << file;
        const QString language = QString::fromLatin1(file).left(2);
        choose("MNUBuilding_kon");
        QWidget* construction = topLevel("Bygg_kon");
        ASSERT_NE(construction, nullptr);
        QStringList problems;
        bool reached = false;
        // Runs inside the modal facade window and goes through three more windows: the list of
        // bridges, one bridge, and the choice of type. Those open without blocking, so each can be
        // fetched right after the click, with no further timers.
        auto facadeSteps = [&] {
            QWidget* facade = QApplication::activeModalWidget();
            if (!facade) {
                problems << QStringLiteral("no facade window");
                return;
            }
            facade->findChild<QPushButton*>(QStringLiteral("ThermalBridge"))->click();
            auto* bridges = facade->findChild<QDialog*>(QStringLiteral("ThermalBridge_Wall_Form"));
            if (!bridges || !bridges->isVisible()) {
                problems << QStringLiteral("no list window");
                // The facade must be closed on this way out as well, since the click on
                // "Facade_Edit" is waiting for it.
                facade->close();
                return;
            }
            reached = true;
            // Two of the windows have a button with this name, so each is looked up from its own
            // window; here it opens a single bridge and there the choice of type.
            bridges->findChild<QPushButton*>(QStringLiteral("TB_AddCommand"))->click();
            QWidget* one = topLevel("ThermalBridge_One_Form");
            if (!one) {
                problems << QStringLiteral("no bridge window");
            } else {
                one->findChild<QPushButton*>(QStringLiteral("TB_AddCommand"))->click();
                if (QWidget* type = topLevel("ThermalBridge_Types_Form")) {
                    type->findChild<QComboBox*>(QStringLiteral("BridgeType"))->setCurrentIndex(1);
                    auto* size = type->findChild<QComboBox*>(QStringLiteral("SizeType"));
                    size->setCurrentIndex(1);
                    // Lets pending layout and repaint events run, so the width measured next is
                    // the one for the new choice. The 20 pixels leave room for the frame and arrow
                    // of the list: a text 150 wide needs a list of at least 170.
                    QApplication::processEvents();
                    // The chosen way of giving the amount reads whole in its list.
                    if (size->width() < size->fontMetrics().horizontalAdvance(size->currentText()) + 20)
                        problems << QStringLiteral("clipped: ") + size->currentText();
                    // All three are checked while they are open together, after the type and size
                    // have been chosen, so the texts that depend on those choices are covered too.
                    for (QWidget* w : {static_cast<QWidget*>(bridges), one, type}) {
                        const QStringList unbound = kr7::testing::UnboundTexts(*w, texts());
                        problems << unbound;
                        shootDialogEntry(*w, w->objectName() + QLatin1Char('_') + language);
                    }
                    type->close();
                } else {
                    problems << QStringLiteral("no type window");
                }
                // The windows are closed in the reverse order of their opening, and the facade
                // goes last.
                one->close();
            }
            bridges->close();
            facade->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        };
        // The facade list of the construction window's facade button opens the first facade.
        QTimer::singleShot(0, qApp, [&] {
            QWidget* list = QApplication::activeModalWidget();
            if (!list || list->objectName() != QLatin1String("Walls")) {
                problems << QStringLiteral("no facade list");
                return;
            }
            // A row is chosen before editing, so that the edit button has a facade to open.
            list->findChild<QListWidget*>(QStringLiteral("Facade_List"))->setCurrentRow(0);
            QTimer::singleShot(0, qApp, facadeSteps);
            list->findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->click();
            // Reached only when the facade window is closed again. It ends the modal list and lets
            // the click on "new" return.
            list->close();
        });
        construction->findChild<QPushButton*>(QStringLiteral("new"))->click();
        EXPECT_TRUE(reached) << file;
        EXPECT_TRUE(problems.isEmpty()) << file << "\n" << problems.join(u'\n').toStdString();
        // Closed so that the next round opens the window anew in the other language.
        construction->close();
    }
}

TEST_F(DialogEntries, TheMenusSmallWindowsInBothLanguages)
{
    choose("MNUFile_new1");
    // Pairs a menu entry with a function that gives its window. The function is called only after
    // the entry has been chosen, not while the table is built.
    struct Entry {
        const char* menu;
        std::function<QWidget&()> window;
    };
    BuildingDialogs& d = app->buildingDialogs();
    const Entry entries[] = {{"MnuSchema", [&]() -> QWidget& { return d.schemaViewer(); }},
                             {"MNU_buildingadministation", [&]() -> QWidget& { return d.byggnad(); }},
                             {"MNUOptionB", [&]() -> QWidget& { return d.selectNumOrGraph(); }},
                             {"MNU_tyngd", [&]() -> QWidget& { return d.berInreTyngd(); }},
                             {"MNUSpecialeSign", [&]() -> QWidget& { return d.spcialesign(); }}};
    // Each entry is opened once per language, ten openings in all, and the name of the entry also
    // names its pictures.
    for (const Entry& e : entries)
        inBothLanguages(
            QString::fromLatin1(e.menu),
            [&]() -> QWidget* {
                choose(e.menu);
                QWidget& w = e.window();
                // This window gets a number typed in before the checks, so that the language check
                // and the picture cover it with a value entered. The number is written after the
                // language is set.
                if (QString::fromLatin1(e.menu) == QStringLiteral("MNU_tyngd"))
                    w.findChild<QLineEdit*>(QStringLiteral("kurvfaktor"))->setText(kr7::testing::InLocale("0.05"));
                return &w;
            },
            [](QWidget& w) { w.close(); });
}

}  // namespace
}  // namespace kr7
