// A window fitted to the screen lies wholly in the work area, at the size its widgets need now.
#include "core/ui/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace kr7;

namespace {

QRect workArea(const QWidget& w) { return (w.screen() ? w.screen() : QGuiApplication::primaryScreen())->availableGeometry(); }

void settle() { QApplication::processEvents(); }

// A window with a tab widget whose second page holds many rows in a layout within the page's layout.
struct TabbedWindow {
    QDialog window;
    QTabWidget* tabs = new QTabWidget(&window);
    std::vector<QLabel*> rows;
    TabbedWindow()
    {
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(tabs);
        tabs->addTab(new QLabel(QStringLiteral("first"), tabs), QStringLiteral("1"));
        auto* page = new QWidget(tabs);
        auto* pageLayout = new QVBoxLayout(page);
        auto* grid = new QGridLayout;
        for (int i = 0; i < 30; ++i) {
            rows.push_back(new QLabel(QStringLiteral("row %1").arg(i), page));
            grid->addWidget(rows.back(), i, 0);
        }
        pageLayout->addLayout(grid);
        pageLayout->addStretch(1);
        tabs->addTab(page, QStringLiteral("2"));
    }
};

}  // namespace

// The rows of a page not shown are put away while the window is hidden, then again while it is shown:
// each time the window is fitted it takes the height its widgets need now, not the height they needed.
TEST(ScreenFit, AWindowTakesTheSizeItsWidgetsNeedNow)
{
    TabbedWindow t;
    FitOnScreen(t.window);
    t.window.show();
    settle();
    const int tall = t.window.height();
    for (QLabel* row : t.rows)
        row->hide();
    FitOnScreen(t.window, QSize(100, 100));
    settle();
    EXPECT_LT(t.window.height(), tall / 3) << tall;
    EXPECT_GE(t.window.height(), t.window.minimumSizeHint().height());

    t.window.hide();
    for (QLabel* row : t.rows)
        row->show();
    FitOnScreen(t.window);
    t.window.show();
    settle();
    EXPECT_GE(t.window.height(), tall - 1);
    for (int i = 0; i < 25; ++i)
        t.rows[std::size_t(i)]->hide();
    t.window.hide();
    FitOnScreen(t.window);
    t.window.show();
    settle();
    EXPECT_LT(t.window.height(), tall / 2) << tall;
}

// A window larger than the work area, or shown partly below it, is made to fit and moved in; one that
// fits where it is stays there.
TEST(ScreenFit, AWindowLiesWhollyInTheWorkArea)
{
    QDialog w;
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("text"), &w));
    const QRect area = workArea(w);

    FitOnScreen(w, QSize(300, area.height() * 2));
    w.show();
    settle();
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().height() << " in " << area.height();
    // Centred when it was not shown before.
    EXPECT_NEAR(w.frameGeometry().center().x(), area.center().x(), 3);

    w.move(area.left() + 40, area.bottom() - 60);
    settle();
    FitOnScreen(w);
    settle();
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    EXPECT_EQ(w.frameGeometry().bottom(), area.bottom());
    EXPECT_EQ(w.frameGeometry().left(), area.left() + 40);

    w.resize(300, 200);
    w.move(area.left() + 50, area.top() + 70);
    settle();
    FitOnScreen(w);
    settle();
    EXPECT_EQ(w.pos(), QPoint(area.left() + 50, area.top() + 70));
    EXPECT_EQ(w.size(), QSize(300, 200));
}
