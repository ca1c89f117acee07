// The horizon windows on the offscreen platform: parts edited and committed, the horizon applied with a
// recalculation, factors typed by hand kept, the program's own fills of the factor table leaving manual
// mode alone, the simplified window's angle with its range, the diagram's colours and its refusal of a
// sky view it cannot show, and the main window's entries.
#include "input/shading/horizon_diagram.h"
#include "input/shading/horizon_editor.h"
#include "input/shading/horizon_menu.h"
#include "input/shading/horizon_simple.h"
#include "input/shading/horizon_sketch.h"
#include "input/shading/horizon_texts.h"
#include "model/shading/horizon_file.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QFileInfo>

#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Calls {
    int stamps = 0, runs = 0, collectorTests = 0;
    QString cause;
    bool deleteVisible = false;
};

HorizonWindowHooks hooksFor(Calls& calls)
{
    HorizonWindowHooks h;
    h.siteLatitude = [] { return 59.33f; };
    h.StampProjectChange = [&calls] { ++calls.stamps; };
    h.setCalcCause = [&calls](const QString& c) { calls.cause = c; };
    h.calculate = [&calls] { ++calls.runs; };
    h.collectorTest = [&calls] { ++calls.collectorTests; };
    h.deleteEntryVisible = [&calls](bool v) { calls.deleteVisible = v; };
    h.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return h;
}

ShadingFactor openHorizon()
{
    ShadingFactor h;
    h.Reset(testing::MapTexts());
    return h;
}

template <typename T>
T* find(QWidget& window, const QString& name)
{
    auto* w = window.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void type(QLineEdit* box, const QString& text)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->setText(text);
    emit box->textEdited(text);
}

// The cells of a neighbouring house from -60° to 60°, 25° high, dense to the ground.
void typeNeighbour(QWidget& window)
{
    const std::pair<int, const char*> cells[] = {{0, "-60"}, {1, "60"}, {2, "25"}, {3, "25"},
                                                 {4, "0"},   {5, "0"},  {6, "1"},  {7, "1"}, {10, "1"}, {11, "1"}};
    for (auto [c, v] : cells)
        find<QLineEdit>(window, QStringLiteral("PunktEditor_Value_%1").arg(c))->setText(QString::fromLatin1(v));
}

TEST(HorizonEditor, APartIsCommittedCalculatedAndTheHorizonAppliedWithARecalculation)
{
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    auto* list = find<QListWidget>(window, "PointList");
    ASSERT_EQ(list->count(), 1);

    find<QPushButton>(window, "Add")->click();
    EXPECT_EQ(window.pendingEdit(), 1);
    typeNeighbour(window);
    find<QLineEdit>(window, "NameS")->setText("Grannhus");
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.pendingEdit(), 0);
    ASSERT_EQ(window.EditorHorizon().NrOfPart(), 1);
    EXPECT_EQ(window.EditorHorizon().Part(1).Name, "Grannhus");
    EXPECT_EQ(window.EditorHorizon().Actual, 1);
    EXPECT_EQ(window.EditorHorizon().EditData, 1);
    EXPECT_LT(window.EditorHorizon().ShadingFactors(1, 1, 2), 0.5f);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(building.NrOfPart(), 0);  // nothing applied yet
    EXPECT_EQ(calls.runs, 0);

    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(building.NrOfPart(), 1);
    EXPECT_EQ(building.Name, texts.Strings(horizon_text::BuildingName));
    EXPECT_EQ(calls.stamps, 1);
    EXPECT_EQ(calls.runs, 1);
    EXPECT_EQ(calls.cause, "Horizontalshading 1");
    EXPECT_TRUE(calls.deleteVisible);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
}

// The list's buttons: a click shows Change, and Delete for any part but the base part; a double click
// shows both; once shown, Delete stays until an edit ends.
TEST(HorizonEditor, AClickShowsChangeAndDeleteForAPartButTheBase)
{
    ShadingFactor building = openHorizon();
    ShadingFactorData part;
    part.AngleLow = -30;
    part.AngleHigh = 30;
    building.AddPart(part);
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    window.show();
    auto* list = find<QListWidget>(window, "PointList");
    auto* change = find<QPushButton>(window, "Change");
    auto* del = find<QPushButton>(window, "Del");
    ASSERT_EQ(list->count(), 2);
    const auto click = [list](int row) {
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    };
    EXPECT_FALSE(change->isVisible());
    EXPECT_FALSE(del->isVisible());
    click(0);
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(del->isVisible());
    click(1);
    EXPECT_TRUE(del->isVisible());
    click(0);
    EXPECT_TRUE(change->isVisible());
    EXPECT_TRUE(del->isVisible());
    // Cancel of the part edit hides both again; the window stays.
    change->click();
    find<QPushButton>(window, "cancel")->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(del->isVisible());
    EXPECT_FALSE(change->isVisible());
}

TEST(HorizonEditor, ARefusedCellKeepsTheEditPendingAndTheHorizon)
{
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    find<QPushButton>(window, "Add")->click();
    find<QLineEdit>(window, "PunktEditor_Value_2")->setText("95");
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.pendingEdit(), 1);
    EXPECT_EQ(window.EditorHorizon().NrOfPart(), 0);
    EXPECT_EQ(prompt.messages().size(), 1);
}

// A direction beyond a half turn and an edge below the eye are angles the part takes: the part is
// committed without a word and laid on the sky view within its ranges (a direction to the half turn, an
// edge to the horizon). An elevation beyond the zenith or the nadir and a density beyond the whole are
// refused with the field's message and leave the edit pending.
TEST(HorizonEditor, ThePartEditorTakesEveryDirectionAndElevationAndRefusesOnlyWhatIsNoAngleOrShare)
{
    struct Case {
        int cell;
        const char* typed;
        bool taken;
        float stored;  // the field after the calculation laid the part on the sky view
    };
    const Case cases[] = {
        {1, "190", true, 180},   {0, "-200", true, -180}, {1, "100000000", true, 180},
        {2, "-10", true, 0},     {5, "-90", true, 0},     {4, "-5", true, 0},
        {3, "91", false, 0},     {4, "-91", false, 0},    {10, "2", false, 0},
        {7, "-1", false, 0},
        // A number no Single holds, no number, and a letter: told, the edit pending, nothing stored.
        {1, "1e40", false, 0},   {0, "-1e40", false, 0},  {2, "1e400", false, 0},
        {1, "NaN", false, 0},    {6, "x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell << " typed " << c.typed);
        ShadingFactor building = openHorizon();
        building.WorkingMode = 5;
        Calls calls;
        testing::ScriptedPrompt prompt;
        testing::MapTexts texts;
        HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
        find<QPushButton>(window, "Add")->click();
        typeNeighbour(window);
        find<QLineEdit>(window, QStringLiteral("PunktEditor_Value_%1").arg(c.cell))->setText(QString::fromLatin1(c.typed));
        prompt.clear();
        find<QPushButton>(window, "ok")->click();
        if (c.taken) {
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
            EXPECT_EQ(window.pendingEdit(), 0);
            ASSERT_EQ(window.EditorHorizon().NrOfPart(), 1);
            const ShadingFactorData& p = window.EditorHorizon().Part(1);
            const float fields[] = {p.AngleLow, p.AngleHigh, p.TopAngleLow, p.TopAngleHigh, p.BottomAngleLow,
                                    p.BottomAngleHigh};
            EXPECT_FLOAT_EQ(fields[c.cell], c.stored);
            EXPECT_EQ(window.EditorHorizon().Actual, 1);
        } else {
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_EQ(window.pendingEdit(), 1);
            EXPECT_EQ(window.EditorHorizon().NrOfPart(), 0);
        }
    }
}

// The cells and the angle-help boxes are read as every typed number is: a number too large to hold with
// the other decimal sign (a comma where the window's sign is a point) is told, not drawn as 0 in silence.
TEST(HorizonEditor, ANumberTooLargeToHoldIsToldWhileTheSketchesAreDrawn)
{
    ShadingFactor building = openHorizon();
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    find<QPushButton>(window, "Add")->click();
    prompt.clear();
    find<QLineEdit>(window, "PunktEditor_Value_2")->setText("12");
    EXPECT_TRUE(prompt.messages().isEmpty());
    find<QLineEdit>(window, "PunktEditor_Value_2")->setText("1,5e999");
    EXPECT_FALSE(prompt.messages().isEmpty());

    HorizontalShadingW1 simple(building, 1, hooksFor(calls), prompt, texts);
    prompt.clear();
    find<QLineEdit>(simple, "Distance")->setText("1,5e999");
    EXPECT_FALSE(prompt.messages().isEmpty());
}

// A number a single cannot hold, one beyond every number, "NaN" and a letter are told in every number box
// of the two horizon windows, and OK keeps the horizon as it was.
TEST(HorizonEditor, EveryNumberBoxRefusesWhatIsNoNumberAndKeepsTheHorizon)
{
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        for (int cell : {0, 2, 10}) {
            SCOPED_TRACE(cell);
            ShadingFactor building = openHorizon();
            building.WorkingMode = 5;
            Calls calls;
            testing::ScriptedPrompt prompt;
            testing::MapTexts texts;
            HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
            find<QPushButton>(window, "Add")->click();
            typeNeighbour(window);
            find<QLineEdit>(window, QStringLiteral("PunktEditor_Value_%1").arg(cell))->setText(QString::fromLatin1(typed));
            prompt.clear();
            find<QPushButton>(window, "ok")->click();
            EXPECT_FALSE(prompt.messages().isEmpty());
            EXPECT_EQ(window.pendingEdit(), 1);
            EXPECT_EQ(window.EditorHorizon().NrOfPart(), 0);
        }
        {
            ShadingFactor building = openHorizon();
            building.WorkingMode = 5;
            const float before = building.ShadingFactors(1, 1, 2);
            Calls calls;
            testing::ScriptedPrompt prompt;
            testing::MapTexts texts;
            HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(find<QLineEdit>(window, "ShFak2_1"), &in);
            type(find<QLineEdit>(window, "ShFak2_1"), QString::fromLatin1(typed));
            prompt.clear();
            find<QPushButton>(window, "ok")->click();
            EXPECT_FALSE(prompt.messages().isEmpty());
            EXPECT_NE(window.result(), QDialog::Accepted);
            EXPECT_EQ(building.ShadingFactors(1, 1, 2), before);
        }
        {
            ShadingFactor building = openHorizon();
            Calls calls;
            testing::ScriptedPrompt prompt;
            testing::MapTexts texts;
            HorizontalShadingW1 window(building, 1, hooksFor(calls), prompt, texts);
            type(find<QLineEdit>(window, "Hights"), QString::fromLatin1(typed));
            prompt.clear();
            find<QPushButton>(window, "ok")->click();
            EXPECT_FALSE(prompt.messages().isEmpty());
            EXPECT_NE(window.result(), QDialog::Accepted);
            EXPECT_EQ(building.Part(0).TopAngleLow, 0.0f);
            EXPECT_EQ(building.EditData, 0);
        }
    }
}

// The horizon is saved as a text file: a name typed without an extension takes ".txt", one typed with an
// extension keeps it.
TEST(HorizonEditor, ANameSavedWithoutExtensionBecomesATextFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ShadingFactor building = openHorizon();
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    prompt.file(dir.filePath(QStringLiteral("Gård")));
    find<QPushButton>(window, "Save")->click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Gård.txt"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Gård"))));
    prompt.file(dir.filePath(QStringLiteral("Gård.hor")));
    find<QPushButton>(window, "Save")->click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Gård.hor"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Gård.hor.txt"))));
}

// A change of language while a horizon window stands open: every text it shows, the part list's lines
// included, is the new language's.
TEST(HorizonEditor, AChangeOfLanguageWhileTheWindowsStandOpenRenamesEveryText)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    HorizontalShading editor(building, 1, hooksFor(calls), prompt, language.texts());
    HorizontalShadingW1 simple(building, 1, hooksFor(calls), prompt, language.texts());
    editor.show();
    simple.show();
    // A factor typed and not yet taken stays as typed.
    auto* typed = find<QLineEdit>(editor, "ShFak2_1");
    typed->setText(QStringLiteral("0.4321"));
    // A help text standing open over the change.
    find<QPushButton>(editor, "Questionmark_0")->click();
    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    for (QWidget* w : {static_cast<QWidget*>(&editor), static_cast<QWidget*>(&simple)}) {
        FollowLanguageInWindows(*w, language.texts(), former);
        const QStringList unbound = testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << w->objectName().toStdString() << ": " << unbound.join(u'\n').toStdString();
        // The angle help's captions keep their angles, now in the new language's words (40 m high, 40 m
        // away, seen from the ground: 45.0 degrees).
        const QString ground = find<QLabel>(*w, "AngleText_2")->text();
        EXPECT_TRUE(ground.startsWith(language.texts().Strings(9459)) && ground.contains(QStringLiteral("45")) &&
                    ground.endsWith(language.texts().Strings(9460)))
            << w->objectName().toStdString() << ": " << ground.toStdString();
    }
    auto* list = find<QListWidget>(editor, "PointList");
    ASSERT_GT(list->count(), 0);
    EXPECT_TRUE(list->item(0)->text().contains(language.texts().Strings(9447))) << list->item(0)->text().toStdString();
    EXPECT_EQ(typed->text(), QStringLiteral("0.4321"));
    EXPECT_EQ(find<QLabel>(editor, "QuestionAnser")->text(), language.texts().Strings(9478));
}

TEST(HorizonEditor, FactorsTypedByHandStayWithTheBuildingsHorizon)
{
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    auto* manual = find<QCheckBox>(window, "Manual");

    // A fill of the table by the program after a box got the focus does not switch manual mode on.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(find<QLineEdit>(window, "ShFak2_1"), &in);
    find<QPushButton>(window, "Simulate")->click();
    EXPECT_FALSE(manual->isChecked());

    type(find<QLineEdit>(window, "ShFak2_1"), "0,25");  // direct, winter, south
    EXPECT_TRUE(manual->isChecked());
    EXPECT_FALSE(find<QPushButton>(window, "Simulate")->isVisible());
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(building.Manual, 1);
    EXPECT_FLOAT_EQ(building.ShadingFactors(1, 1, 2), 0.25f);
    EXPECT_EQ(calls.runs, 1);
}

// The editor opens on factors typed by hand with the manual-mode note shown and the horizon's sky view
// and sums as they were; on computed factors the sky view is made anew from the parts.
TEST(HorizonEditor, OpeningOnFactorsTypedByHandKeepsTheSkyView)
{
    for (std::int16_t manual : {0, 1}) {
        SCOPED_TRACE(manual);
        ShadingFactor building = openHorizon();
        building.WorkingMode = 5;
        building.Manual = manual;
        building.SkyView.fill(0.3f);
        building.TotalCounter(1, 0, 0) = 5;
        Calls calls;
        testing::ScriptedPrompt prompt;
        testing::MapTexts texts;
        HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
        EXPECT_EQ(find<QLabel>(window, "ManualMode")->isVisibleTo(&window), manual == 1);
        EXPECT_EQ(window.EditorHorizon().SkyView(180, 10), manual == 1 ? 0.3f : 1.0f);
        EXPECT_EQ(window.EditorHorizon().TotalCounter(1, 0, 0), manual == 1 ? 5.0f : 0.0f);
    }
}

// The editor's progress display runs through the sky view's rebuilding and the diagram when the editor
// opens, 13 steps in all, and ends hidden with the bar full; after a calculation the diagram ends the
// calculation's display the same way.
TEST(HorizonEditor, OpeningRunsTheProgressDisplayThroughTheSkyViewAndTheDiagram)
{
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    EXPECT_EQ(find<QLabel>(window, "ActV")->text(), QStringLiteral("13.000"));
    EXPECT_EQ(find<QFrame>(window, "ActvC")->width(), find<QFrame>(window, "ActvBase")->width());
    EXPECT_FALSE(find<QFrame>(window, "Actvate")->isVisibleTo(&window));
    window.Update();
    EXPECT_EQ(find<QLabel>(window, "ActV")->text(), QStringLiteral("13.000"));
    EXPECT_FALSE(find<QFrame>(window, "Actvate")->isVisibleTo(&window));
}

// OK on the collectors' horizon spreads its summer and winter factors over the outdoor temperatures,
// also when they were calculated: the coldest classes take the winter factor, the warmest the summer one.
TEST(HorizonEditor, TheCollectorsHorizonIsSpreadOverTheOutdoorTemperatures)
{
    ShadingFactor collectors = openHorizon();
    collectors.WorkingMode = 5;
    collectors.Actual = 1;
    collectors.ShadingFactors(1, 1, 2) = 0.2f;
    collectors.ShadingFactors(1, 1, 1) = 0.8f;
    Array<float, 2> year({0, 2}, {-100, 100});
    year(1, -10) = 10;
    year(2, 20) = 10;
    Calls calls;
    HorizonWindowHooks hooks = hooksFor(calls);
    hooks.yearDistribution = [&year]() -> const Array<float, 2>* { return &year; };
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(collectors, 2, hooks, prompt, texts);
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(calls.collectorTests, 1);
    EXPECT_EQ(collectors.Manual, 0);
    EXPECT_EQ(collectors.SFT(1, 1, -20), 0.2f);
    EXPECT_EQ(collectors.SFT(1, 1, 30), 0.8f);
    EXPECT_NEAR(collectors.SFT(1, 1, 0), 0.5f, 1e-6);  // half the year lies below
}

// The collectors' horizon takes its factor table into its factors on OK whatever the manual box holds.
TEST(HorizonEditor, TheCollectorsHorizonTakesItsFactorTableWithTheBoxUnticked)
{
    ShadingFactor collectors = openHorizon();
    collectors.WorkingMode = 5;
    collectors.Actual = 1;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(collectors, 2, hooksFor(calls), prompt, texts);
    type(find<QLineEdit>(window, "ShFak2_1"), "0,25");
    auto* manual = find<QCheckBox>(window, "Manual");
    manual->setChecked(false);
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(collectors.Manual, 0);
    EXPECT_FLOAT_EQ(collectors.ShadingFactors(1, 1, 2), 0.25f);
}

// A calculation that fails is reported and leaves the horizon marked as not calculated: OK then asks
// before it applies, and a Cancel there keeps the window open with nothing applied.
TEST(HorizonEditor, AFailedCalculationLeavesTheHorizonUncalculated)
{
    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    HorizonWindowHooks hooks = hooksFor(calls);
    hooks.siteLatitude = []() -> float { throw OverflowError(QStringLiteral("latitude")); };
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    HorizontalShading window(building, 1, hooks, prompt, texts);
    find<QPushButton>(window, "Add")->click();
    for (auto [cell, text] : {std::pair{"PunktEditor_Value_0", "-10"}, {"PunktEditor_Value_1", "10"},
                              {"PunktEditor_Value_2", "20"}, {"PunktEditor_Value_3", "20"}})
        find<QLineEdit>(window, QString::fromLatin1(cell))->setText(QString::fromLatin1(text));
    find<QPushButton>(window, "ok")->click();  // commits the part; its calculation fails
    EXPECT_EQ(window.EditorHorizon().NrOfPart(), 1);
    EXPECT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(window.EditorHorizon().Actual, 0);
    prompt.clear();
    prompt.answer(Answer::Cancel);
    find<QPushButton>(window, "ok")->click();
    EXPECT_TRUE(prompt.showed(texts.Strings(horizon_text::NotCalculated)));
    EXPECT_EQ(window.result(), 0);
    EXPECT_EQ(building.NrOfPart(), 0);
    EXPECT_EQ(calls.runs, 0);
}

TEST(HorizonEditor, OkOnAnUncalculatedHorizonAsksFirst)
{
    ShadingFactor collector = openHorizon();
    collector.WorkingMode = 5;
    collector.Actual = 0;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    {
        HorizontalShading window(collector, 2, hooksFor(calls), prompt, texts);
        prompt.answer(Answer::Cancel);
        find<QPushButton>(window, "ok")->click();
        EXPECT_NE(window.result(), QDialog::Accepted);
        EXPECT_EQ(collector.Name, QStringLiteral("Horizont"));
    }
    HorizontalShading window(collector, 2, hooksFor(calls), prompt, texts);
    prompt.answer(Answer::Yes);
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(collector.Actual, 1);
    EXPECT_EQ(collector.Name, texts.Strings(horizon_text::CollectorName));
    EXPECT_EQ(calls.collectorTests, 1);
    EXPECT_EQ(calls.runs, 0);
}

TEST(HorizonSimple, TheAngleIsCalculatedAndAppliedOrRefused)
{
    ShadingFactor building = openHorizon();
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    {
        HorizontalShadingW1 window(building, 1, hooksFor(calls), prompt, texts);
        auto* angle = find<QLineEdit>(window, "Hights");
        EXPECT_EQ(angle->text(), "0");
        type(angle, "95");
        find<QPushButton>(window, "ok")->click();
        EXPECT_NE(window.result(), QDialog::Accepted);
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(building.EditData, 0);
    }
    HorizontalShadingW1 window(building, 1, hooksFor(calls), prompt, texts);
    type(find<QLineEdit>(window, "Hights"), "90");
    find<QPushButton>(window, "ok")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(building.Part(0).TopAngleLow, 90.0f);
    EXPECT_EQ(building.EditData, 1);
    EXPECT_EQ(building.Actual, 1);
    for (int r = 1; r <= 2; ++r)
        for (int d = 0; d <= 4; ++d)
            EXPECT_EQ(building.ShadingFactors(r, d, 0), 0.0f);
    EXPECT_EQ(calls.runs, 1);
    EXPECT_EQ(calls.cause, "Horizontalshading 2");
}

TEST(HorizonSimple, HandOverAndAngleHelp)
{
    ShadingFactor building = openHorizon();
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{horizon_text::AngleIs, "Vinkel är"},
                            {horizon_text::DegreesWord, "grader"},
                            {horizon_text::SketchBuilding, "simulerad byggnad"},
                            {horizon_text::SketchObject, " skuggande föremål "}};
    HorizontalShadingW1 window(building, 1, hooksFor(calls), prompt, texts);
    find<QPushButton>(window, "Command1")->click();
    EXPECT_EQ(find<QLabel>(window, "AngleText_0")->text(), "Vinkel är 26.6 grader");
    EXPECT_EQ(find<QLabel>(window, "AngleText_1")->text(), "Vinkel är 0.0 grader");
    EXPECT_EQ(find<QLabel>(window, "AngleText_2")->text(), "Vinkel är 45.0 grader");
    find<QLineEdit>(window, "Distance")->setText("0");
    EXPECT_EQ(find<QLabel>(window, "AngleText_2")->text(), "Vinkel är 90.0 grader");
    // The sketch names the building and the object; a click on the panel works the angles out anew.
    EXPECT_EQ(find<QLabel>(window, "SketchBuilding")->text(), "simulerad byggnad");
    EXPECT_EQ(find<QLabel>(window, "SketchObject")->text(), " skuggande föremål ");
    {
        QSignalBlocker quiet(find<QLineEdit>(window, "Distance"));
        find<QLineEdit>(window, "Distance")->setText("40");
    }
    EXPECT_EQ(find<QLabel>(window, "AngleText_2")->text(), "Vinkel är 90.0 grader");
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(find<QFrame>(window, "AngleHelp"), &click);
    EXPECT_EQ(find<QLabel>(window, "AngleText_2")->text(), "Vinkel är 45.0 grader");

    type(find<QLineEdit>(window, "Hights"), "12,5");
    find<QPushButton>(window, "Detalj")->click();
    EXPECT_EQ(window.result(), HorizonHandedOver);
    EXPECT_EQ(building.WorkingMode, 5);
    EXPECT_EQ(building.Part(0).TopAngleHigh, 12.5f);
    EXPECT_EQ(calls.runs, 0);
}

TEST(HorizonDiagram, ColoursAndASkyViewItCannotShow)
{
    EXPECT_EQ(GColor(0.5), 0x808080u);
    EXPECT_EQ(GColor(128.5 / 256), 0x808080u);
    EXPECT_EQ(GColor(0.999), 0xFFFFFFu);
    EXPECT_EQ(GColor(1.2), 0x00FFFFu);
    EXPECT_EQ(GColor(-0.3), 0x0000FFu);
    EXPECT_EQ(SetColor(1, 2, 3), 66051);
    const float levels[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(GetColor(3.5, levels), 0xFF7F7Fu);
    EXPECT_EQ(GetColor(7, levels), 0xFFFF00u);
    EXPECT_EQ(GetColor(7.01, levels), 0x00FF00u);
    EXPECT_EQ(FactorDiagram::labelTop(0.5f), 80);
    EXPECT_EQ(FactorDiagram::labelTop(0.51f), 40);

    ShadingFactor h = openHorizon();
    h.SkyView(30, 40) = 1.0001f;
    const ShadingFactor before = h;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{horizon_text::BadSkyView, "%1 %2 %3"}};
    SkyDiagram sky;
    FactorDiagram* boxes[10];
    for (int k = 0; k < 10; ++k)
        boxes[k] = new FactorDiagram(k, &sky);
    EXPECT_FALSE(DrawHorizonDiagram(h, sky, boxes, false, prompt, texts, QLocale::c()));
    EXPECT_TRUE(prompt.showed("1.0001 30 40"));
    EXPECT_FALSE(sky.mapDrawn());
    EXPECT_EQ(h, before);
    EXPECT_EQ(boxes[6]->winterLabel()->text(), "1.00");
    sky.grab();  // paints without the map

    h.SkyView(30, 40) = -0.005f;
    h.SkyView(31, 40) = 1.0f;
    EXPECT_TRUE(DrawHorizonDiagram(h, sky, boxes, false, prompt, texts, QLocale::c()));
    EXPECT_TRUE(sky.mapDrawn());
    // The fine map keeps what it shows: black, stored as 0; white, kept at 1.
    EXPECT_EQ(h.SkyView(30, 40), 0.0f);
    EXPECT_EQ(h.SkyView(31, 40), 1.0f);
    sky.grab();
    // The coarse map shows any value and changes none.
    h.SkyView(30, 40) = 7;
    EXPECT_TRUE(DrawHorizonDiagram(h, sky, boxes, true, prompt, texts, QLocale::c()));
    EXPECT_EQ(h.SkyView(30, 40), 7.0f);
}

TEST(HorizonMenu, TheMainWindowsEntriesOpenAndDelete)
{
    QMainWindow main;
    int opened = 0, removed = 0;
    WindowOpeners openers;
    registerHorizonEntries(openers, [&] { ++opened; }, [&] { ++removed; });
    openers.connectMenus(main);
    struct {
        QAction* open;
        QAction* remove;
    } entries{main.menuBar()->findChild<QAction*>(QStringLiteral("MNUEdit_sun")),
              main.menuBar()->findChild<QAction*>(QStringLiteral("MNUEdit_sunDelete"))};
    ASSERT_NE(entries.remove, nullptr);
    ASSERT_NE(entries.open, nullptr);
    EXPECT_EQ(entries.open->objectName(), "MNUEdit_sun");
    EXPECT_EQ(entries.remove->objectName(), "MNUEdit_sunDelete");
    entries.open->trigger();
    entries.remove->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(removed, 1);

    // The detailed horizon goes only after a Yes to the question; a No keeps every value.
    const testing::MapTexts texts{{TextDeleteHorizon, QStringLiteral("Horisonten försvinner")},
                                  {TextDeleteTitle, QStringLiteral("Ta bort")}};
    for (Answer answer : {Answer::No, Answer::Yes}) {
        ShadingFactor h = openHorizon();
        h.WorkingMode = 5;
        h.EditData = 1;
        h.Part(0).TopAngleLow = 30;
        testing::ScriptedPrompt prompt;
        prompt.answer(answer);
        EXPECT_EQ(DeleteBuildingHorizon(h, prompt, texts), answer == Answer::Yes);
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown().front().text, QStringLiteral("Horisonten försvinner"));
        EXPECT_EQ(prompt.shown().front().title, QStringLiteral("Ta bort"));
        const bool deleted = answer == Answer::Yes;
        EXPECT_EQ(h.WorkingMode, deleted ? 1 : 5);
        EXPECT_EQ(h.EditData, deleted ? 0 : 1);
        EXPECT_EQ(h.Part(0).TopAngleLow, deleted ? 0.0f : 30.0f);
    }
}

TEST(HorizonSimple, ElevationAngles)
{
    EXPECT_NEAR(ElevationAngle(40, 20, 40), 26.57f, 0.01f);
    EXPECT_EQ(ElevationAngle(40, 40, 40), 0.0f);
    EXPECT_EQ(ElevationAngle(40, 0, 0), 90.0f);
    EXPECT_LT(ElevationAngle(10, 40, 40), 0.0f);
}

TEST(HorizonSketches, SectorsFansAndHelp)
{
    EXPECT_EQ(ColF(0.3, 0.1, 0.1, 1, 1), 0u);
    EXPECT_EQ(ColF(0.3, 0.1, 0.5, 1, 1), 0u);
    EXPECT_EQ(ColF(0.3, 0.1, 0.5, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(ColF(0.3, 0.1, 0.5, 1.5, 1.5), 0u);
    EXPECT_EQ(ColF(0.3, 0.1, 0.5, -0.5, -0.5), 0xFFFFFFu);
    EXPECT_NEAR(ElevationAngle(40, 0, 40), 45.02f, 0.005f);
    EXPECT_NEAR(ElevationAngle(10, 40, 40), -36.9f, 0.05f);

    ShadingFactor building = openHorizon();
    building.WorkingMode = 5;
    Calls calls;
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{9478, "upper"}};
    HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
    find<QPushButton>(window, "Add")->click();
    find<QLineEdit>(window, "PunktEditor_Value_0")->setText("350");
    find<QLineEdit>(window, "PunktEditor_Value_1")->setText("10");
    EXPECT_EQ(dynamic_cast<PartSketch*>(find<QWidget>(window, "Im_2"))->lineCount(), 0);
    find<QLineEdit>(window, "PunktEditor_Value_0")->setText("-10");
    EXPECT_GT(dynamic_cast<PartSketch*>(find<QWidget>(window, "Im_2"))->lineCount(), 30);
    find<QLineEdit>(window, "PunktEditor_Value_2")->setText("12,");
    EXPECT_GT(dynamic_cast<PartSketch*>(find<QWidget>(window, "Im_0"))->lineCount(), 0);
    dynamic_cast<PartSketch*>(find<QWidget>(window, "Im_0"))->grab();

    find<QPushButton>(window, "Questionmark_0")->click();
    EXPECT_EQ(find<QLabel>(window, "QuestionAnser")->text(), "upper");
}

// The horizon is saved as the text file the dialog offers: a name typed without an extension takes
// ".txt", so that the open dialog's filter lists it; a name with an extension of its own keeps it. A dot
// that begins no extension ("Kv. Tallen", "Etapp 2.1") leaves the name bare.
TEST(HorizonEditor, ASavedHorizonTakesTheTextFilesExtension)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"grannar", "grannar.txt"}, Case{"grannar.krh", "grannar.krh"},
                          Case{"Kv. Tallen", "Kv. Tallen.txt"}, Case{"Etapp 2.1", "Etapp 2.1.txt"}}) {
        SCOPED_TRACE(c.typed);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ShadingFactor building = openHorizon();
        Calls calls;
        testing::ScriptedPrompt prompt;
        testing::MapTexts texts;
        HorizontalShading window(building, 1, hooksFor(calls), prompt, texts);
        prompt.file(dir.filePath(QString::fromLatin1(c.typed)));
        find<QPushButton>(window, "Save")->click();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(c.written))));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        ShadingFactor back;
        EXPECT_TRUE(LoadHorizonFile(dir.filePath(QString::fromLatin1(c.written)), back, nullptr));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("|").toStdString();
    }
}

}  // namespace
}  // namespace kr7
