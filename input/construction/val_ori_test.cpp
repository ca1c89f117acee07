#include "input/construction/val_ori.h"

#include "input/construction/part_window_fixture.h"

#include <QTimer>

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
        EXPECT_EQ(in<OrientationPicture>(w, "Pic")->shownAngle(), 45.0);
        in(w, "Vadestr")->setText(QStringLiteral("-44"));
        click(w, "VÄSTER");
        click(w, "VÄSTER");
        EXPECT_EQ(in(w, "Vadestr")->text(), "-45");
        // A typed angle beyond 45 stays as typed; the plan keeps the last one within.
        in(w, "Vadestr")->setText(QStringLiteral("60"));
        EXPECT_EQ(in<OrientationPicture>(w, "Pic")->shownAngle(), -45.0);
        in(w, "Vadestr")->setText(QStringLiteral("-10"));
        testing::SaveScreenshot(*w, QStringLiteral("val_ori"));
        click(w, "ok");
    });
    EXPECT_EQ(in(window.get(), "vink")->text(), "-10");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, -10.0f);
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

TEST_F(OrientationWindow, ShowsOneLanguage)
{
    showsOneLanguage(
        QStringLiteral("val_ori"), 0,
        [this](const Texts& texts) { return std::make_unique<Val_ori>(copy(), prompt, texts, window.get()); },
        [](QWidget&) {});
}

}  // namespace
}  // namespace kr7
