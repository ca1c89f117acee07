// The calculation notice during a calculation of the open project: it is made while the classes are
// worked through and gone when the calculation has ended.
#include "app/wiring_fixture.h"
#include "app/mainwindow/calc_notice.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace kr7 {
namespace {

// Counts the notices made while it lives: a notice is made when its first child is added to it.
class NoticeWatch : public QObject {
public:
    int made = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<CALCSHOW*>(watched) && watched->children().size() == 1)
            ++made;
        return false;
    }
};

struct CalcNoticeWiring : kr7::testing::WiredProgram {
    CalcNoticeWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    static bool noticeLeft()
    {
        const auto widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) { return qobject_cast<CALCSHOW*>(w); });
    }
};

TEST_F(CalcNoticeWiring, TheNoticeLivesWhileTheClassesAreCalculated)
{
    choose("MNUFile_new1");
    NoticeWatch watch;
    qApp->installEventFilter(&watch);
    app->mainModule().hooks.calculate();
    qApp->removeEventFilter(&watch);
    // The class loop of the calculation makes its notice and removes it.
    EXPECT_GE(watch.made, 1);
    EXPECT_FALSE(noticeLeft());
}

// The bar moves without letting queued work run: a click or a timer waiting meanwhile (here a
// calculation of its own) would otherwise start in the middle of the calculation, on its half-done tables.
TEST_F(CalcNoticeWiring, QueuedWorkWaitsUntilTheCalculationHasEnded)
{
    choose("MNUFile_new1");
    bool ranDuring = false;
    bool calculating = true;
    QTimer::singleShot(0, [&] {
        ranDuring = calculating;
        app->mainModule().hooks.calculate();
    });
    app->mainModule().hooks.calculate();
    calculating = false;
    EXPECT_FALSE(ranDuring);
    QApplication::processEvents();
    EXPECT_FALSE(ranDuring);
}

}  // namespace
}  // namespace kr7
