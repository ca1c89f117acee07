#include "input/construction/val_ori.h"

#include "input/construction/part_window_fixture.h"
#include "input/solar/skift_fasad.h"

#include "core/ui/typed_values_test_support.h"
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace kr7 {
namespace {

using OrientationWindow = testing::PartWindow;

// Runs the modal orientation window from its button and lets `act` work in it.
template <typename Act>
void withOrientation(Bygg_kon& construction, Act act)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        for (auto* window : construction.findChildren<Val_ori*>())
            if (window->isVisible()) {
                ran = true;
                act(window);
                if (window->isVisible())
                    window->reject();
            }
    });
    construction.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_TRUE(ran);
}

TEST_F(OrientationWindow, StepsStopAt45AndOkWritesTheAngle)
{
    withOrientation(*window, [this](Val_ori* w) {
        EXPECT_EQ(in(w, "Vadestr")->text(), "0");
        in(w, "Vadestr")->setText(QStringLiteral("44,5"));
        click(w, "ÖSTER");
        EXPECT_EQ(in(w, "Vadestr")->text(), "45");
        click(w, "ÖSTER");
        EXPECT_EQ(in(w, "Vadestr")->text(), "45");
        EXPECT_EQ(dynamic_cast<OrientationPicture*>(in<QWidget>(w, "Pic"))->shownAngle(), 45.0);
        in(w, "Vadestr")->setText(QStringLiteral("-44"));
        click(w, "VÄSTER");
        click(w, "VÄSTER");
        EXPECT_EQ(in(w, "Vadestr")->text(), "-45");
        // A typed angle beyond 45 stays as typed; the plan keeps the last one within.
        in(w, "Vadestr")->setText(QStringLiteral("60"));
        EXPECT_EQ(dynamic_cast<OrientationPicture*>(in<QWidget>(w, "Pic"))->shownAngle(), -45.0);
        in(w, "Vadestr")->setText(QStringLiteral("-10"));
        testing::SaveScreenshot(*w, QStringLiteral("val_ori"));
        click(w, "ok");
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "-10");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, -10.0f);
}

// A stored 350° shows as -10° in the construction window; an OK of the orientation window that leaves
// the angle as shown is no change: the construction window's OK stores nothing and calculates nothing,
// the project keeps 350°, the same direction.
TEST_F(OrientationWindow, AnUnchangedAngleShownAsMinus10For350IsNoChange)
{
    project.envelope.omgivning.ByggnadsVinkel = 350;
    window->Show();
    EXPECT_EQ(in(window.get(), "vink")->text(), "-10");
    withOrientation(*window, [this](Val_ori* w) {
        EXPECT_EQ(in(w, "Vadestr")->text(), "-10");
        click(w, "ok");
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "-10");
    okConstruction();
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, 350.0f);
}

// Each step button stops at the limit it steps towards only: from an angle typed beyond the other limit
// it moves one degree.
TEST_F(OrientationWindow, EachStepButtonStopsOnlyAtItsOwnLimit)
{
    withOrientation(*window, [this](Val_ori* w) {
        const struct {
            const char* typed;
            const char* button;
            const char* shown;
        } cases[] = {{"-60", "ÖSTER", "-59"}, {"60", "VÄSTER", "59"}, {"60", "ÖSTER", "45"}, {"-60", "VÄSTER", "-45"}};
        for (const auto& c : cases) {
            in(w, "Vadestr")->setText(QString::fromLatin1(c.typed));
            click(w, QString::fromUtf8(c.button));
            EXPECT_EQ(in(w, "Vadestr")->text(), QString::fromLatin1(c.shown)) << c.typed << " " << c.button;
        }
        // A text that is no angle is told, and the box shows the angle it held; no step is taken.
        const QString held = in(w, "Vadestr")->text();
        in(w, "Vadestr")->setText(QStringLiteral("12abc"));
        click(w, QString::fromUtf8("ÖSTER"));
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(in(w, "Vadestr")->text(), held);
    });
}

// The orientation window loads under the hourglass and is then shown with the default pointer; its OK
// hands the angle over under the hourglass; a step button lets the waiting work run before it returns.
TEST_F(OrientationWindow, TheHourglassWhileItLoadsAndStoresAndAStepLetsWaitingWorkRun)
{
    struct LoadWatch : QObject {
        bool loading = false, hourglass = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The orientation window is made as a child of the construction window; while it is built
            // it is no dialog yet, so every child added counts.
            if (e->type() == QEvent::ChildAdded) {
                loading = true;
                hourglass = hourglass
                            || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            }
            return false;
        }
    } watch;
    window->installEventFilter(&watch);
    bool handedOverUnderHourglass = false;
    QObject::connect(in(window.get(), "vink"), &QLineEdit::textChanged, [&] {
        handedOverUnderHourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    withOrientation(*window, [&](Val_ori* w) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        click(w, "ÖSTER");
        EXPECT_TRUE(ran);
        click(w, "ok");
    });
    window->removeEventFilter(&watch);
    EXPECT_TRUE(watch.loading);
    EXPECT_TRUE(watch.hourglass);
    EXPECT_TRUE(handedOverUnderHourglass);
    EXPECT_EQ(in(window.get(), "vink")->text(), "1");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OrientationWindow, CancelKeepsTheAngleAndABadAngleIsRefused)
{
    withOrientation(*window, [this](Val_ori* w) {
        in(w, "Vadestr")->setText(QStringLiteral("20"));
        click(w, "Cancel");
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "0");
    withOrientation(*window, [this](Val_ori* w) {
        in(w, "Vadestr")->setText(QStringLiteral("öst"));
        click(w, "ok");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(prompt.messages().size(), 1);
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "0");
}

// A typed angle is not limited: any angle is taken and handed to the construction window.
TEST_F(OrientationWindow, AnyTypedAngleIsTaken)
{
    withOrientation(*window, [this](Val_ori* w) {
        testing::ExpectTypedValues(*w, prompt, {{"Vadestr", 200000, true}});
        click(w, "ok");
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "200000");
}

TEST_F(OrientationWindow, TheFacadeSwapTurnsTheFacadesAndTheConstructionWindowStoresThem)
{
    // The facades differ: the south wall 100 m², the east 110, the west 120, the north 130.
    for (int f = 0; f <= 3; ++f) {
        copy().edit.Kr_WallEdit(f, 0) = float(100 + 10 * f);
        copy().edit.Kr_PortAreaEdit(f) = float(1 + f);
    }
    auto turn = [this](const char* option, const char* button) {
        withOrientation(*window, [&](Val_ori* w) {
            bool ran = false;
            QTimer::singleShot(0, [&] {
                for (auto* d : w->findChildren<skift_fasad*>())
                    if (d->isVisible()) {
                        ran = true;
                        EXPECT_FALSE(w->isEnabled());
                        EXPECT_EQ(d->choice(), 1);
                        click(d, option);
                        testing::SaveScreenshot(*d, QStringLiteral("skift_fasad"));
                        click(d, button);
                    }
            });
            click(w, "byt");
            EXPECT_TRUE(ran);
            // After a turn the orientation window closes too; after Cancel it stays.
            EXPECT_EQ(w->isVisible(), QLatin1String(button) == QLatin1String("cancel"));
        });
    };
    turn("fasad_2", "cancel");
    EXPECT_EQ(copy().edit.Kr_WallEdit(0, 0), 100);
    // The south facade becomes the north: the new south is the old north, doors and all.
    turn("fasad_2", "ok");
    EXPECT_EQ(copy().edit.Kr_WallEdit(0, 0), 130);
    EXPECT_EQ(copy().edit.Kr_WallEdit(3, 0), 100);
    EXPECT_EQ(copy().edit.Kr_PortAreaEdit(3), 1);
    EXPECT_EQ(in(window.get(), "vink")->text(), "0");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Wall(0, 0), 130);
    EXPECT_EQ(project.building.Kr_PortArea(0), 4);
}

// The plan's sides are drawn one unit wide, the coloured ones as the others: across the red south side and
// the blue north side the picture shows no more of their colour than across a black side.
TEST(OrientationPictureLines, EverySideIsOneUnitWide)
{
    OrientationPicture pic;
    pic.resize(280, 280);
    pic.DrawOrientation(0);
    const QImage image = pic.grab().toImage();
    const double scale = 280.0 / 1400, half = 400 * std::cos(0.7854);
    const auto pixel = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * image.devicePixelRatio()); };
    // Pixels of a colour within 20 pixels of where a side crosses a scan 100 units from the middle.
    const int at100 = int(std::lround(140 + 100 * scale)), up100 = int(std::lround(140 - 100 * scale));
    auto count = [&](bool down, double side, auto isColour) {
        int n = 0;
        for (int k = 0; k < 280; ++k) {
            const double d = down ? k - (140 - side * scale) : k - (140 + side * scale);
            if (std::fabs(d) < 20 && isColour(down ? pixel(at100, k) : pixel(k, up100)))
                ++n;
        }
        return n;
    };
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 120 && c.blue() < 120; };
    const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; };
    const auto dark = [](const QColor& c) { return c.red() < 120 && c.green() < 120 && c.blue() < 120; };
    const int south = count(true, -half, red), north = count(true, half, blue), east = count(false, half, dark);
    EXPECT_GE(south, 1);
    EXPECT_GE(north, 1);
    EXPECT_LE(south, east);
    EXPECT_LE(north, east);
}

TEST_F(OrientationWindow, ShowsOneLanguage)
{
    showsOneLanguage(
        QStringLiteral("val_ori"), 0,
        [this](const Texts& texts) { return std::make_unique<Val_ori>(copy(), prompt, texts, window.get()); },
        [](QWidget&) {});
}

}  // namespace
}  // namespace kr7
