// The calculation notice during a calculation of the open project: it is there while the classes are
// worked through, its bar moving, and gone when the calculation has ended.
#include "app/wiring_fixture.h"
#include "app/mainwindow/calc_notice.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace kr7 {
namespace {

struct CalcNoticeWiring : kr7::testing::WiredProgram {
    CalcNoticeWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    static CALCSHOW* notice()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* n = qobject_cast<CALCSHOW*>(w); n && w->objectName() == QLatin1String("CALCSHOW"))
                return n;
        return nullptr;
    }
};

TEST_F(CalcNoticeWiring, TheNoticeLivesWhileTheClassesAreCalculated)
{
    choose("MNUFile_new1");
    // Posted before the calculation, these run only where the calculation lets the waiting window
    // events run: at the classes of the notice.
    int seen = 0;
    int widest = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (CALCSHOW* n = notice()) {
            ++seen;
            widest = std::max(widest, n->barWidth());
        }
    });
    watch.start();
    app->mainModule().hooks.calculate();
    watch.stop();
    EXPECT_GT(seen, 0);
    EXPECT_GT(widest, 0);
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
}  // namespace kr7
