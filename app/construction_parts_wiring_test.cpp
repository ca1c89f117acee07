// The windows of the building's parts from the construction window: a wall U-value changed in the wall
// window reaches the next calculation's transmission once the construction window's OK stores it.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "input/construction/bygg_kon.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace kr7;

namespace {

using PartsWired = kr7::testing::WiredProgram;

double Transmission(Application& app)
{
    double sum = 0;
    for (int i = 0; i <= 24; ++i)
        sum += app.resultSets().CalcResult.Transmission(0, std::int16_t(i))->Ene(0);
    return sum;
}

// From the construction window: every facade's wall U-value in the wall window set to twice it plus 0.5,
// then the construction window's OK. Gives the U-value before.
float DoubleTheWallUValueAndPressOk(Application& app)
{
    Bygg_kon& construction = app.buildingConstruction();
    EXPECT_TRUE(construction.isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("FASADER"))->click();
    auto* walls = construction.findChild<QDialog*>(QStringLiteral("Kon_wall"));
    EXPECT_NE(walls, nullptr);
    if (!walls)
        return 0;
    EXPECT_TRUE(walls->isVisible());
    // Each facade its own value: no question, then twice the U-value on every facade.
    walls->findChild<QRadioButton*>(QStringLiteral("a_val_4_2"))->click();
    const float before = app.project().building.Kr_Wall(0, 2);
    for (const char* name : {"vs0_2", "vo0_2", "vv0_2", "vn0_2"}) {
        auto* box = walls->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setText(QString::number(2 * app.project().building.Kr_Wall(0, 2) + 0.5));
        emit box->editingFinished();
    }
    walls->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(walls->isVisible());
    EXPECT_EQ(app.project().building.Kr_Wall(0, 2), before);  // not before the construction window's OK
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(construction.isVisible());
    return before;
}

TEST_F(PartsWired, AWallUValueChangedInItsWindowChangesTheNextCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    const double before = Transmission(*app);
    ASSERT_GT(before, 0);

    choose("MNUBuilding_kon");
    const float before0 = DoubleTheWallUValueAndPressOk(*app);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Wall(0, 2), 2 * before0 + 0.5f);
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Byggnadskonstruktion Fasader"));
    EXPECT_GT(Transmission(*app), before);
}

// The construction window's OK calculates twice: the diagram's curve of the run before is then the
// changed building's own, not the building's before the change.
TEST_F(PartsWired, TheConstructionWindowsOkCalculatesTwice)
{
    choose("MNUFile_new1");
    EXPECT_GT(memoryCurveCellsMovedBy([this] {
                  choose("MNUBuilding_kon");
                  DoubleTheWallUValueAndPressOk(*app);
              }),
              10);
}

TEST_F(PartsWired, TheWindowWindowLeavesTheVerificationOptionAsTheUserSetIt)
{
    choose("MNUFile_new1");
    for (const std::int16_t option : {0, -1}) {
        app->settings().CheckChange = option;
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
        QDialog* windows = nullptr;
        for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
            if (d->isVisible())
                windows = d;
        ASSERT_NE(windows, nullptr);
        windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_EQ(app->settings().CheckChange, option);
        construction.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    }
}

// Each window of a part opens over the middle of the main window, whatever its size. Moved away, the
// wall, window, roof and ground windows go back there the next time they become active; the doors
// window, placed there once, stays where it was moved.
TEST_F(PartsWired, ThePartWindowsOpenOverTheMiddleOfTheMainWindowAndMostGoBackThereWhenActiveAgain)
{
    choose("MNUFile_new1");
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    // The middle of the main window, as far as the screen lets a window of that size lie.
    const auto expected = [&](const QSize& size) {
        const QPoint corner = main.geometry().center() - QPoint(size.width() / 2, size.height() / 2);
        const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - size.width()));
        const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - size.height()));
        return QPoint(x, y);
    };
    for (const char* button : {"FASADER", "WINDOWS", "ROOF", "DOORS", "BFLOOR"}) {
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        construction.move(0, 0);
        construction.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QDialog* part = nullptr;
        for (QDialog* d : construction.findChildren<QDialog*>())
            if (d->isVisible() && d->isWindow())
                part = d;
        ASSERT_NE(part, nullptr) << button;
        const QPoint shown = part->geometry().topLeft(), wanted = expected(part->size());
        EXPECT_LE(std::abs(shown.x() - wanted.x()), 4) << button;  // within its frame
        EXPECT_LE(std::abs(shown.y() - wanted.y()), 4) << button;
        EXPECT_TRUE(screen.contains(part->geometry().topLeft())) << button;
        const QPoint centred = part->pos(), moved = centred + QPoint(57, 41);
        part->move(moved);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(part, &activate);
        EXPECT_EQ(part->pos(), std::string(button) == "DOORS" ? moved : centred) << button;
        part->reject();
        construction.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    }
}

// The thermal-bridge window opens over the middle of the main window, from the construction window and
// from the wall window alike.
TEST_F(PartsWired, TheThermalBridgeWindowOpensOverTheMiddleOfTheMainWindow)
{
    choose("MNUFile_new1");
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    construction.move(0, 0);
    construction.findChild<QPushButton*>(QStringLiteral("FASADER"))->click();
    auto* walls = construction.findChild<QDialog*>(QStringLiteral("Kon_wall"));
    ASSERT_NE(walls, nullptr);
    walls->move(0, 0);
    walls->findChild<QPushButton*>(QStringLiteral("CooldbrigeChange"))->click();
    QDialog* bridges = nullptr;
    for (QDialog* d : walls->findChildren<QDialog*>(QStringLiteral("UmItegated")))
        if (d->isVisible())
            bridges = d;
    ASSERT_NE(bridges, nullptr);
    const QPoint corner = main.geometry().center() - QPoint(bridges->width() / 2, bridges->height() / 2);
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - bridges->width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - bridges->height()));
    EXPECT_LE(std::abs(bridges->x() - x), 4);  // within its frame
    EXPECT_LE(std::abs(bridges->y() - y), 4);
}

}  // namespace
