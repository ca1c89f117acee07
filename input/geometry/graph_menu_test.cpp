#include "input/geometry/graph_menu.h"

#include "core/testing/locale_numbers.h"
#include "input/construction/construct_spec.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/geometry/geometry_dialogs.h"
#include "model/envelope/building_values.h"
#include "model/envelope/omgivning.h"
#include "project/geometry/kr7_arch_file.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QComboBox>
#include <QScrollBar>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QImage>
#include <QDir>

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

class GraphMenuTest : public ::testing::Test {
protected:
    explicit GraphMenuTest(const char* language = "Svenska.cod") : lang(QString::fromLatin1(language))
    {
        building.Kr_Floor(0) = 55;
        building.Kr_VOLYM = 777;
        omgivning.ByggnadsVinkel = 20;
        GraphMenuContext ctx;
        ctx.arch = &arch;
        ctx.projectModel = &projectModel;
        ctx.building = &building;
        ctx.omgivning = &omgivning;
        ctx.prompt = &prompt;
        ctx.texts = &lang.texts();
        ctx.stampChange = [this] { ++stamped; };
        ctx.calculate = [this] { ++calculated; };
        ctx.showResults = [this] { ++resultsShown; };
        ctx.execDialog = [this](QDialog& d) { return answerDialog ? answerDialog(d) : int(QDialog::Rejected); };
        ctx.specCalculators.layers = [this](ConstructSpec&, int) { ++layerCalculators; };
        ctx.print = [this](const std::vector<geometry::DescriptionPage>& p) { printed.push_back(p); };
        window = std::make_unique<GraphMenu>(ctx);
        window->Show();
    }

    template <typename W>
    W* find(QObject& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { find<QPushButton>(*window, name)->click(); }
    // A press, a move and a release of the left button on the plot, in plan metres.
    void mouse(QEvent::Type type, QPointF plot, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        PlotView& lot = window->lot();
        const QPointF at = lot.toPixel(plot);
        QMouseEvent e(type, at, lot.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&lot, &e);
    }
    void click(QPointF at)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Accepts the geometry-values dialog as it stands.
    void acceptValues()
    {
        answerDialog = [](QDialog& d) {
            if (auto* a = dynamic_cast<Accknow*>(&d))
                return a->ok() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            return int(QDialog::Rejected);
        };
    }
    void twoBodiesApart();

    testing::ShippedLanguage lang;
    kr7::testing::ScriptedPrompt prompt;
    geometry::KR7ArchFile arch;
    geometry::GeometryModel projectModel;
    envelope::BuildingValues building;
    envelope::Omgivning omgivning;
    std::function<int(QDialog&)> answerDialog;
    int stamped = 0, calculated = 0, resultsShown = 0, layerCalculators = 0;
    std::vector<std::vector<geometry::DescriptionPage>> printed;
    std::unique_ptr<GraphMenu> window;
};

TEST_F(GraphMenuTest, DrawingABodyAndAcceptingChangesTheBuilding)
{
    click("NewSquar");
    ASSERT_EQ(window->CubeNr(), 1);
    EXPECT_EQ(window->Cube(1).Name, lang.texts().Strings(4070) + QStringLiteral(" 1"));
    acceptValues();
    click("Calculate");
    EXPECT_FLOAT_EQ(building.Kr_Floor(0), 100);
    EXPECT_FLOAT_EQ(building.Kr_VOLYM, 1000);
    EXPECT_FLOAT_EQ(building.Kr_Totalyta, 300);
    // The drawn facades are the south, east, west and north facades: the angle goes back to 0.
    EXPECT_FLOAT_EQ(omgivning.ByggnadsVinkel, 0);
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(stamped, 2);  // the new body and the accepted values
    EXPECT_EQ(arch.CubeNr, 1);
    EXPECT_FLOAT_EQ(projectModel.Rev().FloorArea, 100);
    EXPECT_FALSE(window->isVisible());

    // Moving the body's east side 5 m out and accepting again gives a larger building.
    window->Show();
    window->lot().resize(800, 500);
    click(QPointF(10, 10));
    ASSERT_EQ(window->ValdFigur(), 1);
    drag(QPointF(15, 10), QPointF(20, 10));
    EXPECT_NEAR(window->Cube(1).XL, 15, 0.15);
    // The dragged body is let go while the edit mode stays: the next press on it only ends the edit,
    // the press after that takes it up again.
    EXPECT_EQ(window->ValdFigur(), 0);
    EXPECT_EQ(window->GraphicMode(), 5);
    click(QPointF(12, 10));
    EXPECT_EQ(window->ValdFigur(), 0);
    EXPECT_EQ(window->GraphicMode(), 0);
    click(QPointF(12, 10));
    EXPECT_EQ(window->ValdFigur(), 1);
    EXPECT_EQ(window->GraphicMode(), 5);

    // A side drag reshapes once a tick of the editor's timer: a second move before the tick is dropped,
    // the one after it is taken; the release takes what was last taken.
    EXPECT_EQ(window->WaitFlag(), 1);  // the drag above, no tick since
    window->GraphTimer_Timer();
    EXPECT_EQ(window->WaitFlag(), 0);
    const float width = window->Cube(1).XL;
    const float east = window->Cube(1).Xo + width / 2;
    mouse(QEvent::MouseButtonPress, QPointF(east, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(east + 1, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->WaitFlag(), 1);
    EXPECT_TRUE(window->graphTimer().isActive());
    EXPECT_EQ(window->graphTimer().interval(), 300);
    mouse(QEvent::MouseMove, QPointF(east + 3, 10), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(east + 3, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(window->Cube(1).XL, width + 1, 0.15);
    window->GraphTimer_Timer();
    EXPECT_EQ(window->WaitFlag(), 0);
    EXPECT_FALSE(window->graphTimer().isActive());
    click(QPointF(12, 10));  // ends the edit
    click(QPointF(12, 10));  // takes the body up again
    const float east2 = window->Cube(1).Xo + window->Cube(1).XL / 2;
    mouse(QEvent::MouseButtonPress, QPointF(east2, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(east2 + 2, 10), Qt::NoButton, Qt::LeftButton);
    window->GraphTimer_Timer();
    mouse(QEvent::MouseMove, QPointF(east2 + 4, 10), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(east2 + 4, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(window->Cube(1).XL, width + 1 + 4, 0.15);
    window->GraphTimer_Timer();
    // The body is now 15 + 1 + 4 = 20 m by 10 m.
    click("Calculate");
    EXPECT_NEAR(building.Kr_Floor(0), 200, 2);
    EXPECT_EQ(calculated, 2);
}

// Every redraw of the plot puts the plan's rotation centre at the mean of the plan's points.
TEST_F(GraphMenuTest, EachRedrawPutsTheRotationCentreAtTheMeanOfThePoints)
{
    click("NewSquar");
    click("NewSquar");
    const geometry::GeometryModel& m = window->model();
    ASSERT_GT(m.PunktNr(), 0);
    double x = 0, y = 0;
    for (int i = 1; i <= m.PunktNr(); ++i)
        x += m.Punkt(i).x, y += m.Punkt(i).Y;
    window->lot().grab();
    EXPECT_NEAR(m.GraphCenterX, x / m.PunktNr(), 1e-4);
    EXPECT_NEAR(m.GraphCenterY, y / m.PunktNr(), 1e-4);
}

TEST_F(GraphMenuTest, CancelKeepsTheDrawingAndRefusedValuesLeaveTheBuildingAsItWas)
{
    // Cancel leaves the editor for the results; what was drawn is the project's and stays.
    click("NewSquar");
    EXPECT_EQ(stamped, 1);
    click("Cancel");
    EXPECT_EQ(arch.CubeNr, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(resultsShown, 1);
    EXPECT_EQ(calculated, 0);
    EXPECT_FLOAT_EQ(building.Kr_Floor(0), 55);

    window->Show();
    EXPECT_EQ(window->CubeNr(), 1);
    click("NewSquar");
    answerDialog = [](QDialog&) { return int(QDialog::Rejected); };
    click("Calculate");
    EXPECT_FLOAT_EQ(building.Kr_Floor(0), 55);
    EXPECT_EQ(calculated, 0);
    EXPECT_EQ(arch.CubeNr, 2);
    EXPECT_TRUE(window->isVisible());

    // A value the geometry-values dialog refuses stores nothing.
    answerDialog = [this](QDialog& d) {
        auto* a = dynamic_cast<Accknow*>(&d);
        a->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->setText(QStringLiteral("1e40"));
        EXPECT_FALSE(a->ok());
        return int(QDialog::Rejected);
    };
    click("Calculate");
    EXPECT_FLOAT_EQ(building.Kr_VOLYM, 777);
    EXPECT_EQ(prompt.messages().size(), 1);
}

TEST_F(GraphMenuTest, TheValuesWindowDrawsTheEditorsSketchOfTheBuildingAsItsTopView)
{
    click("NewSquar");
    std::vector<std::array<float, 4>> shown, outlined;
    std::vector<geometry::DrawnPolygon> polygons;
    int levels = -1;
    answerDialog = [&](QDialog& d) {
        auto* a = dynamic_cast<Accknow*>(&d);
        shown = a->topViewLines();
        levels = a->shownLevel();
        outlined = window->shownOutline();  // the editor's plot behind the dialog
        polygons = window->shownPolygons();
        return int(QDialog::Rejected);
    };
    click("Calculate");
    ASSERT_FALSE(window->model().SketchSegments().empty());
    EXPECT_EQ(shown, window->model().SketchSegments());
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(outlined, window->model().OutlineSegments(1));
    EXPECT_FALSE(outlined.empty());
    EXPECT_EQ(polygons, window->model().DrawnPolygons());
}

TEST_F(GraphMenuTest, ASmallBodyOnABigBodysWallLeavesTheBigBodysWallInTheBuilding)
{
    // Body 1, 4 x 4 m, stands inside body 2, 20 x 10 m, against its south wall; both 10 m high. Body 1's
    // walls have U 0.2, body 2's U 1.0 W/m²·°C.
    arch.lists().Construct(1).Uval = 0.2f;
    arch.lists().Construct(2).Uval = 1.0f;
    arch.lists().FasadeDataAt(3).ConstructRef(1) = 1;
    arch.lists().FasadeDataAt(4).ConstructRef(1) = 2;
    click("NewSquar");
    click("NewSquar");
    geometry::CubeClass& small = window->Cube(1);
    geometry::CubeClass& big = window->Cube(2);
    small.Xo = 10, small.Yo = 2, small.XL = 4, small.YL = 4;
    big.Xo = 10, big.Yo = 5, big.XL = 20, big.YL = 10;
    for (int side = 1; side <= 4; ++side) {
        small.FasadDataRef(side) = 7;  // description 3
        big.FasadDataRef(side) = 8;    // description 4
    }
    acceptValues();
    click("Calculate");
    ASSERT_EQ(calculated, 1);
    // The outline is body 2's: 60 m of wall 10 m high, all of U 1.0; 200 m² of floor. The 600 m² go 2/3
    // to the south and north facades (the plan is 20 m across and 10 m deep): 200 m² each, 100 m² east
    // and west.
    EXPECT_FLOAT_EQ(building.Kr_Floor(0), 200);
    const float area[4] = {200, 100, 100, 200};  // south, east, west, north
    for (int f = 0; f <= 3; ++f) {
        EXPECT_NEAR(building.Kr_Wall(f, 0), area[f], 0.5) << f;
        EXPECT_FLOAT_EQ(building.Kr_Wall(f, 2), 1.0f) << f;
    }
}

TEST_F(GraphMenuTest, RevisedValuesStayFromOneCalculationToTheNext)
{
    click("NewSquar");  // 10 x 10 m, 10 m high, 3 floors
    // The user puts in a volume of their own.
    answerDialog = [](QDialog& d) {
        auto* a = dynamic_cast<Accknow*>(&d);
        a->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->setText(QStringLiteral("1250"));
        return a->ok() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    click("Calculate");
    EXPECT_FLOAT_EQ(building.Kr_VOLYM, 1250);
    EXPECT_FLOAT_EQ(building.Kr_Totalyta, 300);
    EXPECT_EQ(projectModel.Rev().RevideratData(47), 1);

    // Next time, with two floors drawn: the revised volume is offered again, marked, and used; what the
    // user left alone follows the drawing.
    window->Show();
    window->Cube(1).NrFloor = 2;
    bool marked = false;
    QString shown;
    answerDialog = [&](QDialog& d) {
        auto* a = dynamic_cast<Accknow*>(&d);
        marked = a->findChild<QCheckBox*>(QStringLiteral("DataCC_47"))->isChecked();
        shown = a->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->text();
        return a->ok() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    click("Calculate");
    EXPECT_TRUE(marked);
    EXPECT_EQ(shown, QStringLiteral("1250"));
    EXPECT_FLOAT_EQ(building.Kr_VOLYM, 1250);
    EXPECT_FLOAT_EQ(building.Kr_Totalyta, 200);
    EXPECT_EQ(calculated, 2);

    // A dialog left by Cancel changes no revised value.
    window->Show();
    answerDialog = [](QDialog& d) {
        auto* a = dynamic_cast<Accknow*>(&d);
        a->findChild<QLineEdit*>(QStringLiteral("DataOut_47"))->setText(QStringLiteral("999"));
        return int(QDialog::Rejected);
    };
    click("Calculate");
    EXPECT_FLOAT_EQ(projectModel.Rev().Volume, 1250);
    EXPECT_FLOAT_EQ(building.Kr_VOLYM, 1250);
    EXPECT_EQ(calculated, 2);
}

TEST_F(GraphMenuTest, TheCalculationShowsItsProgressAndThenTheOutlineOnThePlot)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    // The progress panel is shown while the drawing is worked out, and the bar runs up to the end.
    QWidget* panel = find<QWidget>(*window, "ShowCalcs");
    EXPECT_FALSE(panel->isVisible());
    bool shownWhileWorking = false;
    int barAtTheDialog = -1;
    answerDialog = [&](QDialog&) {
        shownWhileWorking = panel->isVisible();
        barAtTheDialog = find<QProgressBar>(*window, "TimeS")->value();
        return int(QDialog::Rejected);
    };
    // The splitting of the walls has a bar of its own, painted at each scan: one body, one scan that
    // splits nothing, half way (scan 2 of 4 per body); it goes when the pass ends.
    auto* splitBar = find<QProgressBar>(*window, "TimeS_2");
    ASSERT_NE(splitBar, nullptr);
    std::vector<std::pair<int, bool>> painted;  // value and shown, at each change of the bar
    // While the bar shows, the panel has room for its text and both bars: nothing is squeezed or clipped.
    auto* label = find<QLabel>(*window, "Label3");
    bool roomWhileSplitting = false;
    QObject::connect(splitBar, &QProgressBar::valueChanged, [&](int v) {
        painted.emplace_back(v, splitBar->isVisibleTo(panel));
        if (splitBar->isVisibleTo(panel))
            roomWhileSplitting = label->height() >= label->sizeHint().height()
                                 && splitBar->height() == splitBar->maximumHeight()
                                 && panel->contentsRect().contains(splitBar->geometry());
    });
    bool splitBarAtTheDialog = true;
    answerDialog = [&](QDialog&) {
        shownWhileWorking = panel->isVisible();
        barAtTheDialog = find<QProgressBar>(*window, "TimeS")->value();
        splitBarAtTheDialog = splitBar->isVisible();
        return int(QDialog::Rejected);
    };
    click("Calculate");
    EXPECT_EQ(painted, (std::vector<std::pair<int, bool>>{{50, true}, {0, false}}));
    EXPECT_FALSE(splitBarAtTheDialog);
    EXPECT_TRUE(roomWhileSplitting);
    EXPECT_FALSE(shownWhileWorking);  // gone before the values are shown
    EXPECT_EQ(barAtTheDialog, 100);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(find<QLabel>(*window, "Label3")->text(), lang.texts().Strings(4204));
    // Cancelled: the editor stays with the outline of the 10 x 10 m body drawn over it.
    ASSERT_EQ(window->shownOutline().size(), 4u);
    double length = 0;
    for (const auto& s : window->shownOutline())
        length += std::hypot(s[2] - s[0], s[3] - s[1]);
    EXPECT_NEAR(length, 40, 1e-3);
    // Changing the bodies takes it away.
    click("NewSquar");
    EXPECT_TRUE(window->shownOutline().empty());
}

// A press on the plot waiting in the queue when the calculation starts runs after it, not inside it: run
// inside, it would rebuild the plan lists under the calculation's scan of them.
TEST_F(GraphMenuTest, WorkWaitingWhenTheCalculationStartsRunsAfterIt)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    QWidget* panel = find<QWidget>(*window, "ShowCalcs");
    bool ran = false, ranInside = false;
    QTimer::singleShot(0, window.get(), [&] {
        ran = true;
        ranInside = panel->isVisible();
        click(QPointF(20, 20));
    });
    click("Calculate");
    EXPECT_FALSE(ran);
    QApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ranInside);
}

TEST_F(GraphMenuTest, ADrawingThatCannotBeWorkedOutSaysSoAndHandsNothingOver)
{
    click("NewSquar");
    // A base description beyond the list of descriptions cannot be reached.
    window->Cube(1).FasadDataRef(5) = 2000;
    acceptValues();
    click("Calculate");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), lang.texts().Strings(4558));
    EXPECT_FLOAT_EQ(building.Kr_Floor(0), 55);
    EXPECT_EQ(calculated, 0);
    EXPECT_EQ(arch.CubeNr, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CubeNr(), 1);
    EXPECT_FALSE(find<QWidget>(*window, "ShowCalcs")->isVisible());
}

TEST_F(GraphMenuTest, ComingBackToTheEditorClearsTheSelection)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    ASSERT_EQ(window->ValdFigur(), 1);
    ASSERT_TRUE(find<QWidget>(*window, "PartProperty")->isVisible());
    // The focus went elsewhere and comes back.
    window->activateWindow();
    QEvent activation(QEvent::ActivationChange);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(window->isActiveWindow());
    QApplication::sendEvent(window.get(), &activation);
    EXPECT_EQ(window->ValdFigur(), 0);
    EXPECT_FALSE(find<QWidget>(*window, "PartProperty")->isVisible());
}

// Two new bodies on a picture of 800 x 500 pixels, body 1 about (10, 10) and body 2 about (40, 30).
void GraphMenuTest::twoBodiesApart()
{
    click("NewSquar");
    click("NewSquar");
    ASSERT_EQ(window->CubeNr(), 2);
    window->lot().resize(800, 500);
    window->Cube(1).Xo = 10, window->Cube(1).Yo = 10;
    window->Cube(2).Xo = 40, window->Cube(2).Yo = 30;
}

// With a modifier key held a press selects the body whose centre lies nearest, the lower number on equal
// distances, wherever the press lands.
TEST_F(GraphMenuTest, APressWithAModifierSelectsTheBodyWithTheNearestCentre)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    // The plan takes the bodies at their places, as the body window's save makes it do.
    window->hide();
    window->Show();
    const struct { float x, y; int body; } presses[] = {
        {12, 11, 1}, {38, 33, 2}, {80, 60, 2}, {25, 20, 1}, {-5, -5, 1},
    };
    for (const auto& p : presses) {
        window->Lot_MouseDown(Qt::LeftButton, true, p.x, p.y);
        EXPECT_EQ(window->ValdFigur(), p.body) << p.x << ", " << p.y;
    }
}

// The handle radius belongs to a body once it has been drawn as selected: before that a press beside
// its extent misses it, afterwards one within the radius hits it.
TEST_F(GraphMenuTest, ABodyIsHitBesideItsExtentOnlyOnceItHasBeenSelected)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    // Opened again, the editor draws the bodies at their new places.
    window->hide();
    window->Show();
    // Body 2 reaches to x = 45; the radius on this picture is some 0.4 m.
    const float beside = 45.2f;
    ASSERT_LT(beside - 45.0f, window->handleRadius());
    window->Lot_MouseDown(Qt::LeftButton, false, beside, 30);
    window->Lot_MouseUp(beside, 30);
    EXPECT_EQ(window->ValdFigur(), 0);
    // Selected once (a press inside), let go, and the edit ended by a press far away.
    window->Lot_MouseDown(Qt::LeftButton, false, 40, 30);
    window->Lot_MouseUp(40, 30);
    ASSERT_EQ(window->ValdFigur(), 2);
    window->Lot_MouseDown(Qt::LeftButton, false, 90, 60);
    window->Lot_MouseUp(90, 60);
    ASSERT_EQ(window->ValdFigur(), 0);
    window->Lot_MouseDown(Qt::LeftButton, false, beside, 30);
    EXPECT_EQ(window->ValdFigur(), 2);
    // Body 1, never selected, is still hit only inside its extent (it reaches to x = 15).
    window->Lot_MouseUp(beside, 30);
    window->Lot_MouseDown(Qt::LeftButton, false, 90, 60);
    window->Lot_MouseUp(90, 60);
    window->Lot_MouseDown(Qt::LeftButton, false, 15.2f, 10);
    EXPECT_EQ(window->ValdFigur(), 0);
}

// A body deleted through its panel leaves the drawing as the other bodies alone make it: every change
// of the bodies empties the points, lines and facades and registers the bodies again, so nothing of the
// deleted body's lines stays behind to be released one by one.
TEST_F(GraphMenuTest, DeletingABodyLeavesTheDrawingTheOtherBodiesMake)
{
    auto same = [](const geometry::GeometryModel& a, const geometry::GeometryModel& b) {
        if (a.PunktNr() != b.PunktNr() || a.StreckNr() != b.StreckNr() || a.FasadeNr() != b.FasadeNr())
            return false;
        for (int i = 1; i <= a.PunktNr(); ++i) {
            const geometry::PointClass &p = a.Punkt(i), &q = b.Punkt(i);
            if (p.x != q.x || p.Y != q.Y || p.free != q.free || p.Owner != q.Owner || p.LineOwner != q.LineOwner)
                return false;
        }
        for (int i = 1; i <= a.StreckNr(); ++i) {
            const geometry::LineClass &l = a.Streck(i), &m = b.Streck(i);
            if (l.P1 != m.P1 || l.P2 != m.P2 || l.Owner != m.Owner || l.free != m.free || l.Length != m.Length)
                return false;
        }
        for (int i = 1; i <= a.FasadeNr(); ++i)
            if (a.FasadeAt(i).Owner != b.FasadeAt(i).Owner || a.FasadeAt(i).Streck != b.FasadeAt(i).Streck)
                return false;
        return true;
    };
    // Three bodies, the copy overlapping its original: the calculation splits their walls at each other.
    twoBodiesApart();
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_2");
    ASSERT_EQ(window->CubeNr(), 3);
    click("Calculate");
    ASSERT_GT(window->model().StreckNr(), 0);
    // Body 1 goes.
    window->Lot_MouseDown(Qt::RightButton, false, 9, 9);
    ASSERT_EQ(window->ValdFigur(), 1);
    prompt.answer(Answer::Yes);
    click("PropL_3");
    ASSERT_EQ(window->CubeNr(), 2);
    geometry::GeometryModel fresh;
    fresh.Set_all_point_and_lines(arch.bodies());
    EXPECT_EQ(window->model().StreckNr(), 8);
    EXPECT_TRUE(same(window->model(), fresh));
}

// A body made so small and turned that two of its own points fall on one place of the drawing is told
// when its window stores it and the drawing is made again; a redraw that changes no body tells nothing.
TEST_F(GraphMenuTest, ABodyRegisteringOneOfItsPointsTwiceIsToldWhenItIsStored)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_0");
    BuildPart* b = window->buildPart();
    ASSERT_NE(b, nullptr);
    for (const auto& [name, value] : {std::pair{"XL", "0.2"}, std::pair{"YL", "0.2"}, std::pair{"Angle", "30"}})
        b->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(testing::InLocale(value));
    prompt.clear();
    ASSERT_TRUE(b->ok());
    const QString told = lang.texts().Strings(6264).arg(1);
    ASSERT_FALSE(prompt.messages().isEmpty());
    for (const QString& m : prompt.messages())
        EXPECT_TRUE(m.startsWith(told.left(told.indexOf(QLatin1String("%2"))))) << m.toStdString();
    // Opening the editor again redraws the same bodies: nothing is told again.
    prompt.clear();
    click("Cancel");
    window->Show();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The bodies are registered afresh after a turn, a panel command and a drag as after the body window's
// OK: a body that registers one of its points twice (0.2 x 0.2 m turned 30 degrees) is told each time,
// and an opening that redraws the same bodies tells nothing.
TEST_F(GraphMenuTest, ABodyRegisteringOneOfItsPointsTwiceIsToldAfterATurnAPanelCommandAndADrag)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Cube(1).XL = window->Cube(1).YL = 0.2f;
    window->hide();
    window->Show();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // Body 1 is told; the copy, body 2, registers its points twice as well.
    const QString told = lang.texts().Strings(6264);
    const QString prefix = told.left(told.indexOf(QLatin1String("%1")));
    auto toldOfABody = [&] {
        const QStringList seen = prompt.messages();
        prompt.clear();
        return !seen.isEmpty()
               && std::all_of(seen.begin(), seen.end(), [&](const QString& m) { return m.startsWith(prefix); });
    };
    // ">" turns by -30 degrees: the body, alone about its own centre, takes the angle 30.
    find<QLineEdit>(*window, "Degrq")->setText(QStringLiteral("30"));
    click("Turnx_1");
    ASSERT_FLOAT_EQ(window->Cube(1).Angle, 30);
    EXPECT_TRUE(toldOfABody()) << "turn";
    // "Gör en ny kopia av denna" from the panel.
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    prompt.clear();
    click("PropL_2");
    ASSERT_EQ(window->CubeNr(), 2);
    EXPECT_TRUE(toldOfABody()) << "copy";
    // A drag of body 1's centre handle by 2 m, once it is selected.
    const float cx = window->Cube(1).CentreX(), cy = window->Cube(1).CentreY();
    window->Lot_MouseDown(Qt::LeftButton, false, cx, cy);
    window->Lot_MouseUp(cx, cy);
    ASSERT_EQ(window->ValdFigur(), 1);
    window->Lot_MouseDown(Qt::LeftButton, false, cx, cy);
    window->Lot_MouseMove(Qt::LeftButton, window->Cube(1).CentreX() - 2, window->Cube(1).CentreY());
    prompt.clear();
    window->Lot_MouseUp(window->Cube(1).CentreX() - 2, window->Cube(1).CentreY());
    EXPECT_NEAR(window->Cube(1).Xo, 8, 0.15);
    EXPECT_TRUE(toldOfABody()) << "drag";
    window->hide();
    window->Show();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A body given an angle of many turns in its window is picked up and reshaped as the remainder of its
// angle turns it: a press on it selects it, and a drag of a side handle leaves it turned by that remainder.
TEST_F(GraphMenuTest, ABodyGivenManyTurnsInItsWindowIsPickedUpAndReshapedByTheRemainder)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_0");
    BuildPart* b = window->buildPart();
    ASSERT_NE(b, nullptr);
    b->findChild<QLineEdit*>(QStringLiteral("Angle"))->setText(testing::InLocale("1e12"));
    ASSERT_TRUE(b->ok());
    ASSERT_FLOAT_EQ(window->Cube(1).Angle, 1e12f);
    ASSERT_EQ(window->GraphicMode(), 0);
    const geometry::CubeClass& body = window->Cube(1);
    window->Lot_MouseDown(Qt::LeftButton, false, body.CentreX(), body.CentreY());
    window->Lot_MouseUp(body.CentreX(), body.CentreY());
    ASSERT_EQ(window->ValdFigur(), 1);
    ASSERT_EQ(window->GraphicMode(), 5);
    // 999 999 995 904 degrees (the Single of 1e12) are 2 777 777 766 turns and 144 degrees: side 1 then
    // faces south-west, and a drag of its handle 1 m to the south makes the body 1 m longer across it.
    const float x = body.MittX(1), y = body.MittY(1);
    window->Lot_MouseDown(Qt::LeftButton, false, x, y);
    window->Lot_MouseMove(Qt::LeftButton, x, y - 1);
    window->Lot_MouseUp(x, y - 1);
    EXPECT_FLOAT_EQ(window->Cube(1).Angle, 144);
    EXPECT_NEAR(window->Cube(1).YL, 11, 1e-4);
    EXPECT_FLOAT_EQ(window->Cube(1).XL, 10);
    EXPECT_EQ(window->ValdFigur(), 0);
}

// "Ny del" on a drawing that holds as many bodies as it can says so and changes nothing.
TEST_F(GraphMenuTest, NewPartOnAFullDrawingSaysSoAndAddsNothing)
{
    for (int i = 1; i <= 999; ++i)
        arch.addCube(std::make_unique<geometry::CubeClass>());
    ASSERT_EQ(window->CubeNr(), 999);
    click("NewSquar");
    EXPECT_EQ(window->CubeNr(), 999);
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(prompt.messages(), QStringList{lang.texts().Strings(4231)});
}

// "Gör en ny kopia av denna" on a drawing that holds as many bodies as it can says so as "Ny del" does.
TEST_F(GraphMenuTest, ACopyOnAFullDrawingSaysSoAndAddsNothing)
{
    // Bodies apart from one another, so that the drawing made again after the command holds them all.
    for (int i = 0; i < 999; ++i) {
        auto body = std::make_unique<geometry::CubeClass>();
        body->Xo = float(12 * (i % 40) + 10), body->Yo = float(12 * (i / 40) + 10);
        arch.addCube(std::move(body));
    }
    window->PartSelection_Click(0);
    ASSERT_EQ(window->ValdFigur(), 1);
    click("PropL_2");
    EXPECT_EQ(window->CubeNr(), 999);
    EXPECT_EQ(stamped, 0);
    EXPECT_EQ(prompt.messages(), QStringList{lang.texts().Strings(4231)});
}

// The editor is made once a run: opened again after the user chose another language, and brought
// forward while it stayed open, it names its controls in the language in force.
TEST_F(GraphMenuTest, TheEditorNamesItsControlsInTheLanguageChosenSinceItWasMade)
{
    click("NewSquar");
    click("Cancel");
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(lang.language().SetLanguage(english), 2);
    window->Show();
    QStringList unbound = testing::UnboundTexts(*window, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_EQ(find<QPushButton>(*window, "NewSquar")->text(), lang.texts().Strings(4012));

    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(lang.language().SetLanguage(swedish), 2);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(window->isActiveWindow());
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    unbound = testing::UnboundTexts(*window, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_EQ(find<QPushButton>(*window, "NewSquar")->text(), lang.texts().Strings(4012));
}

TEST_F(GraphMenuTest, ClosingAndOpeningAgainKeepsTheDrawing)
{
    click("NewSquar");
    window->Show();
    EXPECT_EQ(window->CubeNr(), 1);
    // The title bar's close ends as Cancel does: the results come forward, the drawing stays.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(resultsShown, 1);
    EXPECT_EQ(arch.CubeNr, 1);
    window->Show();
    EXPECT_EQ(window->CubeNr(), 1);
    click("NewSquar");
    window->close();
    window->Show();
    ASSERT_EQ(window->CubeNr(), 2);
    EXPECT_EQ(window->Cube(2).MyNr, 2);
    EXPECT_EQ(calculated, 0);
}

TEST_F(GraphMenuTest, TurningMarksTheCentreItTurnedAbout)
{
    click("NewSquar");  // 10 x 10 m about (10, 10)
    find<QLineEdit>(*window, "Degrq")->setText(QStringLiteral("90"));
    click("Turnx_0");
    const auto& cross = window->shownTurnCross();
    ASSERT_EQ(cross.size(), 2u);
    // Across the extent before the turn, through its centre.
    EXPECT_NEAR(cross[0][0], 5, 1e-4);
    EXPECT_NEAR(cross[0][2], 15, 1e-4);
    EXPECT_NEAR(cross[0][1], 10, 1e-4);
    EXPECT_NEAR(cross[1][0], 10, 1e-4);
    EXPECT_NEAR(cross[1][1], 5, 1e-4);
    EXPECT_NEAR(cross[1][3], 15, 1e-4);
    EXPECT_NEAR(window->Cube(1).Angle, -90, 1e-4);
    EXPECT_NEAR(window->Cube(1).Xo, 10, 1e-3);
    click("NewSquar");
    EXPECT_TRUE(window->shownTurnCross().empty());
}

// The selected body shows its centre and side handles, and its corners while it is not turned.
TEST_F(GraphMenuTest, TheSelectedBodyShowsItsCornerHandlesOnlyWhileNotTurned)
{
    click("NewSquar");  // 10 x 10 m about (10, 10)
    PlotView& lot = window->lot();
    lot.resize(600, 600);
    auto colourAt = [&lot](QPointF plan) {
        const QImage image = lot.grab().toImage();
        const QPoint at = lot.toPixel(plan).toPoint() * image.devicePixelRatio();
        return image.pixelColor(at);
    };
    const QColor handle(0, 0xFF, 0);
    click(QPointF(10, 10));
    EXPECT_EQ(colourAt({10, 10}), handle);
    for (QPointF corner : {QPointF(5, 15), QPointF(15, 15), QPointF(15, 5), QPointF(5, 5)})
        EXPECT_EQ(colourAt(corner), handle) << corner.x() << " " << corner.y();
    // Turned a quarter round the square lies where it lay, without corner handles.
    find<QLineEdit>(*window, "Degrq")->setText(QStringLiteral("90"));
    click("Turnx_0");
    click(QPointF(10, 10));
    ASSERT_NEAR(window->Cube(1).Angle, -90, 1e-4);
    for (QPointF corner : {QPointF(5, 15), QPointF(15, 15), QPointF(15, 5), QPointF(5, 5)})
        EXPECT_NE(colourAt(corner), handle) << corner.x() << " " << corner.y();
}

// The selected body: its rotation ring dotted light grey with grey hatching inside, its sides five pixels
// wide in red, blue, light grey and green, and its handles 50 twips in radius whatever the zoom.
TEST_F(GraphMenuTest, TheSelectedBodyIsDrawnWithItsHatchedRingWideSidesAndHandlesOfFiftyTwips)
{
    click("NewSquar");  // 10 x 10 m about (10, 10): the ring's radius is 7.07 m
    PlotView& lot = window->lot();
    lot.resize(600, 600);
    click(QPointF(10, 10));
    const QImage image = lot.grab().toImage();
    auto pixel = [&](QPointF plan, QPoint offset = {}) {
        const QPoint at = (lot.toPixel(plan).toPoint() + offset) * image.devicePixelRatio();
        return image.pixelColor(at);
    };
    // Between the body's top side and the ring: hatched, grey lines with white between them.
    int grey = 0, white = 0;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy) {
            const QColor c = pixel(QPointF(10, 16.3), QPoint(dx, dy));
            grey += c == QColor(0xB0, 0xB0, 0xB0);
            white += c == QColor(Qt::white);
        }
    EXPECT_GT(grey, 5);
    EXPECT_GT(white, 5);
    // Outside the ring nothing is hatched.
    for (int dx = -3; dx <= 3; ++dx)
        EXPECT_NE(pixel(QPointF(10, 17.6), QPoint(dx, 0)), QColor(0xB0, 0xB0, 0xB0));
    // The sides: across each line at least four pixels in its full colour (a line three wide has three).
    struct Side {
        QPointF at;
        QPoint across;
        QColor colour;
    };
    for (const Side& s : {Side{{7, 15}, {0, 1}, QColor(0xFF, 0, 0)}, Side{{15, 7}, {1, 0}, QColor(0, 0, 0xFF)},
                          Side{{13, 5}, {0, 1}, QColor(0xC0, 0xC0, 0xC0)}, Side{{5, 13}, {1, 0}, QColor(0, 0xC0, 0)}}) {
        int full = 0;
        for (int k = -5; k <= 5; ++k)
            full += pixel(s.at, s.across * k) == s.colour;
        EXPECT_GE(full, 4) << s.at.x() << " " << s.at.y();
    }
    // 50 twips: the radius in plan metres from the plot's size over the picture's size in twips.
    const double twips = 1440.0 / lot.logicalDpiX();
    const double expected = 50.0 * (window->plotWidth() + window->plotLength()) / ((600 + 600) * twips);
    EXPECT_NEAR(window->Cube(1).HandleRadius, expected, 1e-5);
    EXPECT_FLOAT_EQ(geometry::CubeClass::HandleRadiusOf(100, 62, 6000, 9000), 50.0f * 162 / 15000);
    EXPECT_EQ(geometry::CubeClass::HandleRadiusOf(100, 62, 0, 0), 0.0f);
}

// While the body is dragged it stays drawn at its stored place, all in black, beside the dashed outline of
// where it goes; let go, it is drawn in its colours at its new place.
TEST_F(GraphMenuTest, ADraggedBodyStaysAtItsPlaceInBlackBesideItsOutline)
{
    click("NewSquar");  // 10 x 10 m about (10, 10)
    PlotView& lot = window->lot();
    lot.resize(600, 600);
    click(QPointF(10, 10));
    ASSERT_EQ(window->ValdFigur(), 1);
    mouse(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(40, 40), Qt::NoButton, Qt::LeftButton);
    const QImage image = lot.grab().toImage();
    // The picture is the plot as the drag shows it. Showing the whole window for it would lay the plot out
    // anew in the middle of the drag, and the places below would no longer be those drawn.
    if (const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(QDir(folder).filePath(QStringLiteral("graph_menu_drag.png")));
    }
    auto colours = [&](QPointF plan, QPoint across) {
        std::vector<QColor> seen;
        for (int k = -5; k <= 5; ++k)
            seen.push_back(image.pixelColor((lot.toPixel(plan).toPoint() + across * k) * image.devicePixelRatio()));
        return seen;
    };
    auto count = [](const std::vector<QColor>& seen, const QColor& c) { return std::count(seen.begin(), seen.end(), c); };
    // Side 1 (red) and side 2 (blue) of the stored place: black, none of their own colour.
    const auto top = colours(QPointF(7, 15), QPoint(0, 1)), right = colours(QPointF(15, 7), QPoint(1, 0));
    EXPECT_GE(count(top, Qt::black), 4);
    EXPECT_EQ(count(top, QColor(0xFF, 0, 0)), 0);
    EXPECT_GE(count(right, Qt::black), 4);
    EXPECT_EQ(count(right, QColor(0, 0, 0xFF)), 0);
    mouse(QEvent::MouseButtonRelease, QPointF(40, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(window->Cube(1).Xo, 40, 0.15);
    const QImage after = lot.grab().toImage();
    int red = 0;
    for (int k = -5; k <= 5; ++k)
        red += after.pixelColor((lot.toPixel(QPointF(37, 45)).toPoint() + QPoint(0, k)) * after.devicePixelRatio())
               == QColor(0xFF, 0, 0);
    EXPECT_GE(red, 4);
}

// A step of a full turn or more turns the bodies to where its remainder turns them; the bodies keep an
// angle of whole degrees, so that a press on them afterwards picks them up.
TEST_F(GraphMenuTest, AStepOfMoreThanAFullTurnTurnsAsItsRemainder)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    window->hide();
    window->Show();
    auto turn = [this](const char* step) {
        window->Cube(1).Xo = 10, window->Cube(1).Yo = 10, window->Cube(1).Angle = 0;
        window->Cube(2).Xo = 40, window->Cube(2).Yo = 30, window->Cube(2).Angle = 0;
        window->hide();
        window->Show();
        find<QLineEdit>(*window, "Degrq")->setText(QString::fromLatin1(step));
        click("Turnx_0");
        return std::array<float, 3>{window->Cube(2).Xo, window->Cube(2).Yo, window->Cube(2).Angle};
    };
    const std::array<float, 3> ten = turn("10");
    const std::array<float, 3> full = turn("370");
    EXPECT_NEAR(full[0], ten[0], 1e-3);
    EXPECT_NEAR(full[1], ten[1], 1e-3);
    EXPECT_FLOAT_EQ(full[2], -10);
    turn("1e12");
    // 999 999 995 904 degrees (the Single of 1e12) are 2 777 777 766 turns and 144 degrees.
    ASSERT_FLOAT_EQ(window->Cube(2).Angle, -144);
    window->Lot_MouseDown(Qt::LeftButton, false, window->Cube(2).Xo, window->Cube(2).Yo);
    EXPECT_EQ(window->ValdFigur(), 2);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
}

// A plan without points turns about (0, 0) and marks it with the cross of the extent's starting values.
TEST_F(GraphMenuTest, TurningAPlanWithoutPointsMarksTheOrigin)
{
    ASSERT_EQ(window->CubeNr(), 0);
    click("Turnx_0");
    const auto& cross = window->shownTurnCross();
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0], (std::array<float, 4>{10000, 0, -10000, 0}));
    EXPECT_EQ(cross[1], (std::array<float, 4>{0, 10000, 0, -10000}));
}

// The tooltip of the turning step speaks the language chosen after the editor was made, at once and at
// the next activation.
TEST_F(GraphMenuTest, TheTurningStepsTooltipFollowsTheLanguage)
{
    QLineEdit* step = find<QLineEdit>(*window, "Degrq");
    EXPECT_EQ(step->toolTip(), lang.texts().Strings(3562));
    const QString swedish = step->toolTip();
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(lang.language().SetLanguage(english), 2);
    ASSERT_NE(lang.texts().Strings(3562), swedish);
    FollowLanguageInWindows(*window, lang.texts(), {});
    EXPECT_EQ(step->toolTip(), lang.texts().Strings(3562));
    step->setToolTip(swedish);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    EXPECT_EQ(step->toolTip(), lang.texts().Strings(3562));
}

// Coming back to the editor lets the body go but not the edit mode: the first press only ends the edit,
// as after a drag, and the next one selects.
TEST_F(GraphMenuTest, ComingBackToTheEditorKeepsTheEditMode)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::LeftButton, false, 10, 10);
    window->Lot_MouseUp(10, 10);
    ASSERT_EQ(window->GraphicMode(), 5);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    EXPECT_EQ(window->ValdFigur(), 0);
    EXPECT_EQ(window->GraphicMode(), 5);
    window->Lot_MouseDown(Qt::LeftButton, false, 10, 10);
    window->Lot_MouseUp(10, 10);
    EXPECT_EQ(window->ValdFigur(), 0);
    EXPECT_EQ(window->GraphicMode(), 0);
    window->Lot_MouseDown(Qt::LeftButton, false, 10, 10);
    EXPECT_EQ(window->ValdFigur(), 1);
    EXPECT_EQ(window->GraphicMode(), 5);
}

// A press of the middle button while browsing keeps the body chosen from the list.
TEST_F(GraphMenuTest, TheMiddleButtonKeepsTheSelectionWhileBrowsing)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    window->hide();
    window->Show();
    window->PartSelection_Click(1);
    ASSERT_EQ(window->ValdFigur(), 2);
    ASSERT_EQ(window->GraphicMode(), 0);
    for (const QPointF at : {QPointF(10, 10), QPointF(90, 60)}) {
        window->Lot_MouseDown(Qt::MiddleButton, false, float(at.x()), float(at.y()));
        EXPECT_EQ(window->ValdFigur(), 2) << at.x();
        EXPECT_EQ(window->GraphicMode(), 0);
    }
}

// Only a press on the selected body's handles, ring or inner area begins a drag, of the kind it hits: a
// press that selects a body and moves on does not reshape it as the handle pressed before a panel
// command would have.
TEST_F(GraphMenuTest, APressThatSelectsABodyBeginsNoDragOfAnEarlierPress)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    window->hide();
    window->Show();
    window->Lot_MouseDown(Qt::LeftButton, false, 10, 10);
    window->Lot_MouseUp(10, 10);
    ASSERT_EQ(window->GraphicMode(), 5);
    // A press on the mid handle of side 1, let go where it was pressed: the body stays selected.
    window->Lot_MouseDown(Qt::LeftButton, false, window->Cube(1).MittX(1), window->Cube(1).MittY(1));
    window->Lot_MouseUp(window->Cube(1).MittX(1), window->Cube(1).MittY(1));
    ASSERT_EQ(window->ValdFigur(), 1);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_0");
    ASSERT_EQ(window->GraphicMode(), 0);
    ASSERT_EQ(window->ValdFigur(), 0);
    window->Lot_MouseDown(Qt::LeftButton, false, 40, 30);
    ASSERT_EQ(window->ValdFigur(), 2);
    window->Lot_MouseMove(Qt::LeftButton, 40, 33);
    window->Lot_MouseUp(40, 33);
    EXPECT_FLOAT_EQ(window->Cube(2).YL, 10);
    EXPECT_FLOAT_EQ(window->Cube(2).XL, 10);
    EXPECT_FLOAT_EQ(window->Cube(2).Xo, 40);
    EXPECT_FLOAT_EQ(window->Cube(2).Yo, 30);
    EXPECT_EQ(window->ValdFigur(), 2);
}

// The nearest centre is that of the plan's centre points, which stand on the drawing steps: a body
// turned off them is measured from its point.
TEST_F(GraphMenuTest, APressWithAModifierMeasuresFromTheCentrePoints)
{
    ASSERT_NO_FATAL_FAILURE(twoBodiesApart());
    window->Cube(1).Xo = 10.16f, window->Cube(1).Yo = 10;
    window->Cube(2).Xo = 10.40f, window->Cube(2).Yo = 10;
    window->hide();
    window->Show();
    // From the press at x = 10.29 the points at 10.2 and 10.4 lie 0.09 and 0.11 away; the bodies' own
    // centres 0.13 and 0.11.
    window->Lot_MouseDown(Qt::LeftButton, true, 10.29f, 10);
    EXPECT_EQ(window->ValdFigur(), 1);
}

// A turning step beyond a Single, beyond every number, no number, a letter or nothing turns nothing: one
// message, and the step shows its last value again.
TEST_F(GraphMenuTest, TurningRefusesAStepThatIsNoValue)
{
    click("NewSquar");
    for (const char* bad : {"1e40", "1e400", "NaN", "x", ""}) {
        prompt.clear();
        QLineEdit* step = find<QLineEdit>(*window, "Degrq");
        step->setText(QString::fromLatin1(bad));
        click("Turnx_0");
        EXPECT_FLOAT_EQ(window->Cube(1).Angle, 0) << bad;
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(step->text(), QStringLiteral("5")) << bad;
    }
}

TEST_F(GraphMenuTest, TurningRefusesABadStep)
{
    click("NewSquar");
    find<QLineEdit>(*window, "Degrq")->setText(QStringLiteral("abc"));
    click("Turnx_0");
    EXPECT_FLOAT_EQ(window->Cube(1).Angle, 0);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(lang.texts().Strings(3562)));
    find<QLineEdit>(*window, "Degrq")->setText(QStringLiteral("90"));
    click("Turnx_0");
    EXPECT_FLOAT_EQ(window->Cube(1).Angle, -90);
    click("Turnx_1");
    EXPECT_FLOAT_EQ(window->Cube(1).Angle, 0);
}

TEST_F(GraphMenuTest, PanelEditsCopiesAndDeletesTheSelectedBody)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    // A right press beside every body opens the body list, not a panel without a body.
    window->Lot_MouseDown(Qt::RightButton, false, 80, 50);
    EXPECT_TRUE(find<QComboBox>(*window, "PartSelection")->isVisible());
    EXPECT_FALSE(find<QWidget>(*window, "PartProperty")->isVisible());

    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    ASSERT_TRUE(find<QWidget>(*window, "PartProperty")->isVisible());
    // The body window (modeless): a bad height is refused, a good one stored.
    click("PropL_0");
    BuildPart* b = window->buildPart();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QLineEdit* height = b->findChild<QLineEdit*>(QStringLiteral("Heights"));
    height->setText(QStringLiteral("abc"));
    EXPECT_FALSE(b->ok());
    EXPECT_TRUE(b->isVisible());
    height->setText(QStringLiteral("6"));
    EXPECT_TRUE(b->ok());
    EXPECT_FALSE(b->isVisible());
    EXPECT_FLOAT_EQ(window->Cube(1).Height, 6);
    EXPECT_EQ(prompt.messages().size(), 1);

    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_2");
    ASSERT_EQ(window->CubeNr(), 2);
    EXPECT_FLOAT_EQ(window->Cube(2).Xo, 11);
    EXPECT_TRUE(window->Cube(2).Name.endsWith(window->Cube(1).Name));

    // The window open on body 2 follows it when body 1 goes, and goes with it.
    window->PartSelection_Click(1);
    ASSERT_EQ(window->ValdFigur(), 2);
    click("PropL_0");
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->ValdFigur, 2);

    window->Lot_MouseDown(Qt::RightButton, false, 9, 9);
    ASSERT_EQ(window->ValdFigur(), 1);
    prompt.answer(Answer::No);
    click("PropL_3");
    EXPECT_EQ(window->CubeNr(), 2);
    // The question: its text, a blank, the body's number, its name in brackets, the end of the question.
    const Texts& t = lang.texts();
    EXPECT_EQ(prompt.messages().last(),
              t.Strings(4048) + QStringLiteral(" 1(") + window->Cube(1).Name + t.Strings(4049));
    window->Lot_MouseDown(Qt::RightButton, false, 9, 9);
    prompt.answer(Answer::Yes);
    click("PropL_3");
    ASSERT_EQ(window->CubeNr(), 1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->ValdFigur, 1);
    EXPECT_EQ(window->Cube(1).MyNr, 1);
    EXPECT_FLOAT_EQ(window->Cube(1).Xo, 11);
    EXPECT_EQ(arch.CubeNr, 1);  // the project's own bodies
    window->PartSelection_Click(0);
    prompt.answer(Answer::Yes);
    click("PropL_3");
    EXPECT_EQ(window->CubeNr(), 0);
    EXPECT_FALSE(b->isVisible());
}

TEST_F(GraphMenuTest, ThePanelGoesWhenThePointerMovesMoreThanTwentyMetresAwayFromIt)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    QWidget* panel = find<QWidget>(*window, "PartProperty");
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    ASSERT_TRUE(panel->isVisible());
    const double edge = window->lot().toPlot(QPointF(panel->geometry().bottomRight())).x();
    const double y = window->lot().toPlot(QPointF(panel->geometry().center())).y();
    window->Lot_MouseMove(Qt::NoButton, static_cast<float>(edge + 19), static_cast<float>(y));
    EXPECT_TRUE(panel->isVisible());
    window->Lot_MouseMove(Qt::NoButton, static_cast<float>(edge + 21), static_cast<float>(y));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(GraphMenuTest, TheConstructionDetailsEntryOpensTheConstructionSpecification)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    ASSERT_TRUE(find<QPushButton>(*window, "PropL_1")->isEnabled());
    const int before = arch.ConstructNr();
    const int stampedBefore = stamped;
    bool opened = false;
    answerDialog = [&](QDialog& d) {
        auto* spec = dynamic_cast<ConstructSpec*>(&d);
        EXPECT_NE(spec, nullptr);
        if (spec) {
            opened = true;
            spec->findChild<QPushButton*>(QStringLiteral("AddFasade"))->click();
            spec->findChild<QLineEdit*>(QStringLiteral("UVal"))->setText(kr7::testing::InLocale("0.31"));
            EXPECT_TRUE(spec->StorIt_Click());
        }
        return int(QDialog::Rejected);
    };
    click("PropL_1");
    EXPECT_TRUE(opened);
    ASSERT_EQ(arch.ConstructNr(), before + 1);
    EXPECT_FLOAT_EQ(arch.Construct(before + 1).Uval, 0.31f);
    // Adding the construction and saving it each mark the project changed.
    EXPECT_EQ(stamped, stampedBefore + 2);
}

// A construction opened from a body's surface description has the U-value calculator at hand, as it has
// from the editor's own entry.
TEST_F(GraphMenuTest, TheConstructionOfASurfaceDescriptionHasItsCalculators)
{
    click("NewSquar");
    window->lot().resize(800, 500);
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    click("PropL_0");
    BuildPart* body = window->buildPart();
    ASSERT_NE(body, nullptr);
    bool reached = false;
    answerDialog = [&](QDialog& d) {
        if (d.objectName() == QStringLiteral("FasadeSpec")) {
            // A new part of the description, with a construction made for it.
            d.findChild<QPushButton*>(QStringLiteral("AddConstructpart"))->click();
            d.findChild<QPushButton*>(QStringLiteral("NewConsruct"))->click();
        } else if (d.objectName() == QStringLiteral("ConstructSpec")) {
            reached = true;
            auto* calculator = d.findChild<QPushButton*>(QStringLiteral("UvalCalc"));
            EXPECT_TRUE(calculator->isEnabled());
            calculator->click();
        }
        return int(QDialog::Rejected);
    };
    body->findChild<QPushButton*>(QStringLiteral("Change_0"))->click();
    EXPECT_TRUE(reached);
    EXPECT_EQ(layerCalculators, 1);
}

TEST_F(GraphMenuTest, PrintingListsTheDrawnBodiesFortyLinesAPage)
{
    click("PrintGraph");
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0].size(), 1u);
    EXPECT_EQ(printed[0][0].title, lang.texts().Strings(7102));
    // The listing's first line, the body count, is printed too.
    EXPECT_TRUE(printed[0][0].lines[0].contains(QLatin1Char('0')));
    // Five bodies make a listing of more than forty lines: pages titled with their count.
    for (int i = 0; i < 5; ++i)
        click("NewSquar");
    const int stampedBefore = stamped;
    click("PrintGraph");
    ASSERT_EQ(printed.size(), 2u);
    const auto& pages = printed[1];
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, lang.texts().Strings(7102) + QStringLiteral(", 2sidor"));
    EXPECT_TRUE(pages[0].lines[2].endsWith(window->Cube(1).Name));
    EXPECT_EQ(arch.CubeNr, 5);
    EXPECT_EQ(stamped, stampedBefore);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// A body whose base names no description cannot be listed: the message says so as the error is, not
// that the description is too long, and nothing is printed.
TEST_F(GraphMenuTest, ABodyWithoutABaseDescriptionIsToldAsItIsAndNotPrinted)
{
    click("NewSquar");
    window->Cube(1).FasadDataRef(0) = 0;
    prompt.clear();
    click("PrintGraph");
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_NE(prompt.messages().first(), lang.texts().Strings(8190));
    EXPECT_TRUE(prompt.messages().first().startsWith(SubscriptError().description()))
        << prompt.messages().first().toStdString();
}

// The grids and the plot's sides take any size (a side above 0), the direction any angle and the bold
// lines any whole count, a negative one drawing none.
TEST_F(GraphMenuTest, TheOptionsTakeAnyPossibleGridPlotOrDirection)
{
    click("NewSquar");
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    // Each box is typed on the page that holds it.
    auto* pages = options->findChild<QTabWidget*>();
    auto typed = [&](std::initializer_list<testing::TypedValue> cases) {
        for (const testing::TypedValue& c : cases) {
            for (int i = 0; pages && i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                if (find<QLineEdit>(*options, c.box)->isVisible())
                    break;
            }
            testing::ExpectTypedValues(*options, prompt, {c});
        }
    };
    typed({{"Lot_Width", 0, false},
           {"Grid", -1, false},
           {"Lot_Width", 20000, true},
           {"Lot_Length", 0.5, true},
           {"Grid", 500, true},
           {"GridDraw", 20000, true},
           {"GridDrawThick", -5, true},
           {"Lot_Direction", 720, true}});
    // The editor's turning step is any angle too.
    find<QPushButton>(*options, "OK")->click();
    testing::ExpectTypedValues(*window, prompt, {{"Degrq", 720, true}, {"Degrq", -400, true}});
}

TEST_F(GraphMenuTest, OptionsSetThePlotAndKeepTheBodiesOnIt)
{
    click("NewSquar");
    window->Cube(1).Xo = 80;
    window->Cube(1).Yo = 50;
    stamped = 0;
    click("options");
    // Opening the window changes nothing yet.
    EXPECT_EQ(stamped, 0);
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    auto box = [&](const char* name) { return find<QLineEdit>(*options, name); };
    EXPECT_EQ(box("Lot_Width")->text(), "100");
    EXPECT_EQ(box("Lot_Length")->text(), "62");
    box("Lot_Width")->setText(QStringLiteral("60"));
    box("Lot_Length")->setText(QStringLiteral("40"));
    box("Grid")->setText(QStringLiteral("0,5"));
    box("GridDraw")->setText(QStringLiteral("5"));
    box("GridDrawThick")->setText(QStringLiteral("4"));
    box("Lot_Direction")->setText(QStringLiteral("15"));
    find<QPushButton>(*options, "OK")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
    EXPECT_FALSE(options->isVisible());
    EXPECT_FLOAT_EQ(arch.Lot_Width, 60);
    EXPECT_FLOAT_EQ(arch.Lot_Length, 40);
    EXPECT_FLOAT_EQ(arch.Lot_Grid, 0.5f);
    EXPECT_FLOAT_EQ(arch.Lot_GridDraw, 5);
    EXPECT_EQ(arch.Lot_GridDrawThick, 4);
    EXPECT_FLOAT_EQ(arch.Lot_Direction, 15);
    // The 10 m body stood with its east side at 85 m and its north side at 55 m: beyond the 60 by 40 m
    // plot, it takes Xo = 60 - 10 and Yo = 40 - 10.
    EXPECT_FLOAT_EQ(window->Cube(1).Xo, 50);
    EXPECT_FLOAT_EQ(window->Cube(1).Yo, 30);
    EXPECT_FLOAT_EQ(window->plotWidth(), 60);
    // The north arrow's "N": twice the arrow's size in points, 2 x 6 m = 12 points on the 60 m plot
    // (20 points on 100 m).
    EXPECT_FLOAT_EQ(window->northLetterPoints(), 12);
    EXPECT_EQ(stamped, 1);
    // Opened and closed by OK without a change: not marked.
    click("options");
    find<QPushButton>(*options, "OK")->click();
    EXPECT_EQ(stamped, 1);
}

// Every n-th guide line is bold, n a whole number: a half goes to the even neighbour.
TEST_F(GraphMenuTest, TheBoldLineCountRoundsAHalfToTheEvenNeighbour)
{
    click("NewSquar");
    for (const auto& [typed, stored] : {std::pair{2.5, 2}, std::pair{3.5, 4}, std::pair{-2.5, -2}}) {
        click("options");
        auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
        ASSERT_NE(options, nullptr);
        find<QLineEdit>(*options, "GridDrawThick")->setText(QLocale::system().toString(typed));
        find<QPushButton>(*options, "OK")->click();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
        EXPECT_EQ(arch.Lot_GridDrawThick, stored) << typed;
    }
}

TEST_F(GraphMenuTest, TheBuildingTabSetsTheInnerMassAndTheLeakage)
{
    struct Case { float stored; int opensAs; bool choose; float kept; };
    const Case cases[] = {
        {1250000, 1, false, 1250000},  // a value of the user's own stays while no class is chosen
        {1250000, 1, true, 500000},    // choosing the class stores its value
        {1250001, 0, true, 2000000},
        {300000, 1, true, 500000},
        {299999, 2, true, 100000},
    };
    for (const Case& c : cases) {
        building.Lv_MaxStoreEffekt = c.stored;
        building.Kr_Leaking = 0.2f;
        building.Kr_Leaking2 = 0.2f;
        click("options");
        auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
        ASSERT_NE(options, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(find<QRadioButton>(*options, QStringLiteral("Tyngd_%1").arg(i).toLatin1().constData())->isChecked(),
                      i == c.opensAs) << c.stored;
        if (c.choose)
            find<QRadioButton>(*options, QStringLiteral("Tyngd_%1").arg(c.opensAs).toLatin1().constData())->click();
        find<QLineEdit>(*options, "leakfakt")->setText(QLocale::system().toString(0.3));
        find<QPushButton>(*options, "OK")->click();
        EXPECT_FLOAT_EQ(building.Lv_MaxStoreEffekt, c.kept) << c.stored;
        EXPECT_FLOAT_EQ(building.Kr_Leaking2, 0.3f);
        EXPECT_NEAR(building.Kr_Leakfakt, 11.18, 0.005);
    }
    // A leakage that is no number, or a negative one, is refused like the other boxes.
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    for (const char* bad : {"abc", "-1"}) {
        find<QLineEdit>(*options, "leaking")->setText(QString::fromLatin1(bad));
        const int before = int(prompt.messages().size());
        find<QPushButton>(*options, "OK")->click();
        EXPECT_EQ(int(prompt.messages().size()), before + 1) << bad;
        EXPECT_TRUE(options->isVisible()) << bad;
        EXPECT_FLOAT_EQ(building.Kr_Leaking, 0.2f) << bad;
    }
    // A large one is the user's to give.
    find<QLineEdit>(*options, "leaking")->setText(QStringLiteral("150"));
    find<QPushButton>(*options, "OK")->click();
    EXPECT_FALSE(options->isVisible());
    EXPECT_FLOAT_EQ(building.Kr_Leaking, 150.0f);
    click("options");
    options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    find<QPushButton>(*options, "Cancel")->click();
    EXPECT_EQ(OptionsGraf::leakageGrowth(0.005f, 3), 0.0f);
    EXPECT_EQ(OptionsGraf::leakageGrowth(0.2f, 0.2f), 0.0f);
}

// The window turns to the building's data each time it comes to the front, but not after OK has
// refused a box: the user goes back to the box that was refused.
TEST_F(GraphMenuTest, OptionsTurnToTheBuildingDataAtEveryActivation)
{
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    const auto activate = [options] {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(options, &e);
    };
    tabs->setCurrentIndex(0);
    activate();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabText(0), lang.texts().Strings(3546));
    EXPECT_EQ(tabs->tabText(1), lang.texts().Strings(3547));
    // Its buttons say "ok" and "avbryt" in the words of the language.
    EXPECT_EQ(find<QPushButton>(*options, "OK")->text(), lang.texts().Strings(596));
    EXPECT_EQ(find<QPushButton>(*options, "Cancel")->text(), lang.texts().Strings(287));
    // A refused plot width: the graphics tab stays in front when the window is back.
    tabs->setCurrentIndex(0);
    find<QLineEdit>(*options, "Lot_Width")->setText(QStringLiteral("abc"));
    find<QPushButton>(*options, "OK")->click();
    ASSERT_TRUE(options->isVisible());
    activate();
    EXPECT_EQ(tabs->currentIndex(), 0);
    activate();
    EXPECT_EQ(tabs->currentIndex(), 1);
    find<QPushButton>(*options, "Cancel")->click();
}

// Opening the options and cancelling leaves the project unchanged (no question about saving an unchanged
// project at the end); an OK that changes the plot marks it changed.
TEST_F(GraphMenuTest, OnlyAnOptionsOkThatChangesSomethingMarksTheProjectChanged)
{
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    find<QPushButton>(*options, "Cancel")->click();
    EXPECT_EQ(stamped, 0);
    click("options");
    find<QLineEdit>(*options, "Lot_Width")->setText(QStringLiteral("120"));
    find<QPushButton>(*options, "OK")->click();
    EXPECT_FLOAT_EQ(arch.Lot_Width, 120);
    EXPECT_EQ(stamped, 1);
}

TEST_F(GraphMenuTest, OptionsRefuseABadNumberAndCancelChangesNothing)
{
    for (const char* bad : {"abc", "", "0", "1e40"}) {
        click("options");
        auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
        ASSERT_NE(options, nullptr);
        find<QLineEdit>(*options, "GridDraw")->setText(QStringLiteral("3"));
        find<QLineEdit>(*options, "Lot_Width")->setText(QString::fromLatin1(bad));
        const int before = int(prompt.messages().size());
        find<QPushButton>(*options, "OK")->click();
        ASSERT_EQ(int(prompt.messages().size()), before + 1) << bad;
        EXPECT_TRUE(prompt.messages().back().contains(lang.texts().Strings(3554))) << bad;
        EXPECT_TRUE(options->isVisible()) << bad;
        EXPECT_FLOAT_EQ(arch.Lot_Width, 100) << bad;
        EXPECT_FLOAT_EQ(arch.Lot_GridDraw, 10) << bad;
        find<QPushButton>(*options, "Cancel")->click();
        EXPECT_FALSE(options->isVisible());
        EXPECT_FLOAT_EQ(arch.Lot_GridDraw, 10) << bad;
    }
}

TEST_F(GraphMenuTest, FillModeScrollsThePlotWithAMiniMap)
{
    // The window at its own opening size, wide enough for its buttons and the fill mode's scroll bar.
    window->resize(1200, 700);
    QApplication::processEvents();
    auto* side = find<QCheckBox>(*window, "Side");
    auto* bar = find<QScrollBar>(*window, "PicScroll");
    auto* mini = window->findChild<QWidget*>(QStringLiteral("ScrollPic"));
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(side->isEnabled());
    EXPECT_FALSE(bar->isVisible());
    const QPointF plainOrigin = window->lot().toPixel(QPointF(0, 0));

    // A plot twice as long as wide in a wide window scrolls along y.
    arch.Lot_Width = 50;
    arch.Lot_Length = 100;
    side->setChecked(true);
    ASSERT_TRUE(window->fillValid());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(mini->isVisible());
    EXPECT_EQ(window->fillLayout().ScrollDirectionX, 0);
    EXPECT_EQ(bar->maximum(), window->fillLayout().Max);
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_LT(mini->width(), mini->height());
    // The full width shows, the length from its south edge.
    EXPECT_GE(window->lot().toPixel(QPointF(-1, 0)).x(), 0);
    EXPECT_LE(window->lot().toPixel(QPointF(51, 0)).x(), window->lot().width());
    EXPECT_GT(window->lot().toPixel(QPointF(51, 0)).x() - window->lot().toPixel(QPointF(-1, 0)).x(),
              0.7 * window->lot().width());
    EXPECT_LE(window->lot().toPixel(QPointF(0, 0)).y(), window->lot().height());
    const QRectF atBottom = window->miniMapBox();
    EXPECT_EQ(atBottom.top(), 0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(window->miniMapBox().top(), bar->maximum());
    EXPECT_EQ(window->miniMapBox().bottom(), 100);
    // The top of the plot now shows in the picture, and a point maps back to itself.
    const QPointF top = window->lot().toPixel(QPointF(25, 100));
    EXPECT_GT(top.y(), 0);
    // The grid's border at the bottom of the shown part is in the picture too.
    EXPECT_LT(window->lot().toPixel(QPointF(25, bar->maximum())).y(), window->lot().height());
    EXPECT_NEAR(window->lot().toPlot(top).y(), 100, 1e-6);
    testing::SaveScreenshot(*window, QStringLiteral("graph_menu_fill_north"));

    side->setChecked(false);
    EXPECT_FALSE(window->fillValid());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(mini->isVisible());
    arch.Lot_Width = 100;
    arch.Lot_Length = 62;
    window->Form_Resize();
    EXPECT_EQ(window->lot().toPixel(QPointF(0, 0)), plainOrigin);
    side->setChecked(true);
    testing::SaveScreenshot(*window, QStringLiteral("graph_menu_fill"));
}

class GraphMenuEnglishTest : public GraphMenuTest {
protected:
    GraphMenuEnglishTest() : GraphMenuTest("English.cod") {}
};

TEST_F(GraphMenuTest, EveryVisibleTextIsALanguageTextInSwedish)
{
    click("NewSquar");
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    const QStringList unbound = testing::UnboundTexts(*window, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*window, QStringLiteral("graph_menu_sv"));
    geometry::CubeClass body;
    BuildPart part(body, prompt, lang.texts());
    part.show();
    EXPECT_TRUE(testing::UnboundTexts(part, lang.texts()).isEmpty());
    testing::SaveScreenshot(part, QStringLiteral("build_part_sv"));
    envelope::GraphResultClass calc, rev;
    Accknow values(calc, rev, prompt, lang.texts(), {{0, 0, 10, 0}, {10, 0, 12, 2}, {12, 2, 12, 12}, {0, 0, 0, 10}});
    values.show();
    EXPECT_TRUE(testing::UnboundTexts(values, lang.texts()).isEmpty()) << testing::UnboundTexts(values, lang.texts()).join(u'\n').toStdString();
    testing::SaveScreenshot(values, QStringLiteral("accknow_sv"));
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(testing::UnboundTexts(*options, lang.texts()).isEmpty());
    testing::SaveScreenshot(*options, QStringLiteral("options_graf_sv"));
}

// The settings window carries its own captions: the grid and the plot as the window names them, the plot's
// lengths in the frame "Ritarea", and the boxes under their own names.
TEST_F(GraphMenuTest, TheSettingsWindowShowsItsOwnCaptions)
{
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Inställningar"));
    auto* tabs = find<QTabWidget>(*options, "SSTab1");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Grafiska parametrar"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Byggnads data"));
    struct Case { const char* box; const char* leading; const char* trailing; };
    const Case cases[] = {{"Grid", "upplösning i graf", "m"},
                          {"GridDraw", "Rita stödlinjer med upplösning", "m"},
                          {"GridDrawThick", "Rita vart", "'e med fet linje"},
                          {"Lot_Length", "Längd i Nord-Syd riktning", "m"},
                          {"Lot_Width", "Längd i Öst-Väst riktning", "m"}};
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.box);
        ASSERT_NE(options->findChild<QLineEdit*>(name), nullptr) << c.box;
        EXPECT_EQ(find<QLabel>(*options, (QStringLiteral("Label_") + name).toLatin1().constData())->text(),
                  QString::fromUtf8(c.leading)) << c.box;
        QLabel* after = options->findChild<QLabel*>(QStringLiteral("Unit_") + name);
        if (!after)
            after = options->findChild<QLabel*>(QStringLiteral("After_") + name);
        ASSERT_NE(after, nullptr) << c.box;
        EXPECT_EQ(after->text(), QString::fromUtf8(c.trailing)) << c.box;
    }
    auto* area = find<QGroupBox>(*options, "Frame_Ritarea");
    EXPECT_EQ(area->title(), QStringLiteral("Ritarea"));
    EXPECT_NE(area->findChild<QLineEdit*>(QStringLiteral("Lot_Length")), nullptr);
    EXPECT_NE(area->findChild<QLineEdit*>(QStringLiteral("Lot_Width")), nullptr);
    find<QPushButton>(*options, "Cancel")->click();
}

TEST_F(GraphMenuEnglishTest, EveryVisibleTextIsALanguageTextInEnglish)
{
    click("NewSquar");
    window->Lot_MouseDown(Qt::RightButton, false, 10, 10);
    const QStringList unbound = testing::UnboundTexts(*window, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    click("PropL_0");
    ASSERT_NE(window->buildPart(), nullptr);
    EXPECT_TRUE(testing::UnboundTexts(*window->buildPart(), lang.texts()).isEmpty())
        << testing::UnboundTexts(*window->buildPart(), lang.texts()).join(u'\n').toStdString();
    EXPECT_EQ(window->buildPart()->windowTitle(), lang.texts().Strings(4070));
    testing::SaveScreenshot(*window->buildPart(), QStringLiteral("build_part_en"));
    window->buildPart()->reject();
    // The editor's picture once its body has been opened: shown on a desktop the editor is activated, and
    // an activation clears the selection the building part needs.
    testing::SaveScreenshot(*window, QStringLiteral("graph_menu_en"));
    envelope::GraphResultClass calc, rev;
    Accknow values(calc, rev, prompt, lang.texts(), {{0, 0, 10, 0}, {10, 0, 12, 2}, {12, 2, 12, 12}, {0, 0, 0, 10}});
    values.show();
    EXPECT_TRUE(testing::UnboundTexts(values, lang.texts()).isEmpty())
        << testing::UnboundTexts(values, lang.texts()).join(u'\n').toStdString();
    testing::SaveScreenshot(values, QStringLiteral("accknow_en"));
    click("options");
    auto* options = window->findChild<OptionsGraf*>(QStringLiteral("OptionsGraf"));
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(testing::UnboundTexts(*options, lang.texts()).isEmpty());
    EXPECT_EQ(options->windowTitle(), lang.texts().Strings(8143));
    testing::SaveScreenshot(*options, QStringLiteral("options_graf_en"));
}

}  // namespace
}  // namespace kr7
