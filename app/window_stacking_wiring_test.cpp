// The program's own message boxes and file dialogs belong to the window in front: when one closes, the
// window that opened it is in front again, and each dialog stays tied to the window that opened it.
#include "app/combined_run_host.h"
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "input/air_handling_unit/v_cav.h"
#include "model/project/project_model.h"
#include "results/views/combined/batch_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace kr7 {
namespace {

// The program's real prompt; each box or file dialog is closed as a user would close it, and the window
// it belonged to is kept.
class ClosingPrompt : public QtPrompt {
public:
    struct Closed {
        QString text;
        QWidget* owner = nullptr;
    };
    std::vector<Closed> closed;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        closeSoon(text);
        return QtPrompt::showMessage(text, buttons, icon, title);
    }
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override
    {
        closeSoon(choice.title);
        return QtPrompt::chooseFile(save, choice);
    }

private:
    void closeSoon(const QString& text)
    {
        QTimer::singleShot(0, [this, text] {
            QWidget* box = QApplication::activeModalWidget();
            closed.push_back({text, box ? box->parentWidget() : nullptr});
            if (auto* m = qobject_cast<QMessageBox*>(box); m && m->defaultButton())
                m->defaultButton()->click();
            else if (auto* d = qobject_cast<QDialog*>(box))
                d->reject();
        });
    }
};

struct StackingWired : testing::WiredProgram {
    StackingWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    Prompt& programPrompt() override { return boxes; }

    static QWindow* tie(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr; }

    ClosingPrompt boxes;
};

TEST_F(StackingWired, AfterTheUnitWindowsHelpTheUnitWindowIsInFront)
{
    app->mainWindow().showMaximized();
    app->mainWindow().activateWindow();
    QApplication::processEvents();
    choose("MNUFile_new1");
    choose("MNUVkv");
    QWidget* system = visibleWindowNamed("V_VAL");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(tie(*system), app->mainWindow().windowHandle());
    QApplication::processEvents();
    control<QPushButton>(*system, QStringLiteral("WorkMode_0"))->click();
    QWidget* unit = visibleWindowNamed("V_CAV");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(tie(*unit), system->windowHandle());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), unit);

    QPushButton* help = nullptr;
    for (QPushButton* b : unit->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("hlp_")) && b->isVisibleTo(unit)) {
            help = b;
            break;
        }
    ASSERT_NE(help, nullptr);
    // The explanation comes in the information window beside the unit window, which stays usable; when
    // it closes, the unit window is in front again.
    help->click();
    QApplication::processEvents();
    QDialog* info = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("Infobox") && w->isVisible())
            info = qobject_cast<QDialog*>(w);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isModal());
    EXPECT_NE(QApplication::activeModalWidget(), info);
    EXPECT_TRUE(unit->isEnabled());
    control<QPushButton>(*info, QStringLiteral("cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), unit);
    EXPECT_TRUE(unit->isVisible());
    control<QPushButton>(*unit, QStringLiteral("cancel_0"))->click();
    control<QPushButton>(*system, QStringLiteral("OK_0"))->click();
}

// The unit window's explanations come in one information window beside it: the heat recovery's advanced
// note (button 35) gives it its own heading, which the next explanation keeps until the window is closed;
// loaded afresh, it is headed "Information" again.
TEST_F(StackingWired, TheHeatRecoveryHeadingStaysInTheInformationWindowUntilItCloses)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    choose("MNUVkv");
    QWidget* system = visibleWindowNamed("V_VAL");
    ASSERT_NE(system, nullptr);
    control<QPushButton>(*system, QStringLiteral("WorkMode_0"))->click();
    QWidget* unit = visibleWindowNamed("V_CAV");
    ASSERT_NE(unit, nullptr);
    const Texts& t = app->settings().Language();
    const auto info = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("Infobox") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    const auto heading = [&] { return info() ? info()->findChild<QLabel*>(QStringLiteral("Label1"))->text() : QString(); };
    const auto text = [&] { return info() ? info()->findChild<QLabel*>(QStringLiteral("Ifotxt"))->text() : QString(); };
    auto* v = dynamic_cast<V_CAV*>(unit);
    ASSERT_NE(v, nullptr);
    v->hlp_Click(35);
    EXPECT_EQ(heading(), t.Strings(7727));
    v->hlp_Click(5);
    EXPECT_EQ(heading(), t.Strings(7727));
    EXPECT_EQ(text(), t.Strings(3291));
    control<QPushButton>(*info(), QStringLiteral("cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(info(), nullptr);
    v->hlp_Click(5);
    EXPECT_EQ(heading(), t.Strings(1816));
    // Button 29 shows the diagram's examples, no information window.
    control<QPushButton>(*info(), QStringLiteral("cancel"))->click();
    QApplication::processEvents();
    v->hlp_Click(29);
    EXPECT_EQ(info(), nullptr);
    control<QPushButton>(*unit, QStringLiteral("cancel_0"))->click();
    control<QPushButton>(*system, QStringLiteral("Cancel"))->click();
}

// The same from the unit window's own "?" buttons, on a constant-flow unit with heat recovery, where the
// efficiency's button (5) and the advanced heat recovery's (35) are offered.
TEST_F(StackingWired, TheHeatRecoveryHeadingFromItsButtonStaysUntilTheInformationWindowCloses)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->project().hvac.Kr_Verkningsgrad(1) = 60;
    choose("MNUVkv");
    QWidget* system = visibleWindowNamed("V_VAL");
    ASSERT_NE(system, nullptr);
    control<QPushButton>(*system, QStringLiteral("WorkMode_0"))->click();
    QWidget* unit = visibleWindowNamed("V_CAV");
    ASSERT_NE(unit, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(control<QLineEdit>(*unit, QStringLiteral("invalue_5"))->text(), QStringLiteral("60"));
    const Texts& t = app->settings().Language();
    const auto info = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("Infobox") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    const auto heading = [&] { return info() ? info()->findChild<QLabel*>(QStringLiteral("Label1"))->text() : QString(); };
    const auto text = [&] { return info() ? info()->findChild<QLabel*>(QStringLiteral("Ifotxt"))->text() : QString(); };
    auto* advanced = control<QPushButton>(*unit, QStringLiteral("hlp_35"));
    auto* efficiency = control<QPushButton>(*unit, QStringLiteral("hlp_5"));
    ASSERT_TRUE(advanced->isVisibleTo(unit));
    ASSERT_TRUE(efficiency->isVisibleTo(unit));
    advanced->click();
    QApplication::processEvents();
    EXPECT_EQ(heading(), t.Strings(7727));
    efficiency->click();
    QApplication::processEvents();
    EXPECT_EQ(heading(), t.Strings(7727));
    EXPECT_EQ(text(), t.Strings(3291));
    control<QPushButton>(*info(), QStringLiteral("cancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(info(), nullptr);
    efficiency->click();
    QApplication::processEvents();
    EXPECT_EQ(heading(), t.Strings(1816));
    control<QPushButton>(*info(), QStringLiteral("cancel"))->click();
    QApplication::processEvents();
    control<QPushButton>(*unit, QStringLiteral("cancel_0"))->click();
    control<QPushButton>(*system, QStringLiteral("Cancel"))->click();
}

TEST_F(StackingWired, AfterTheZoneFileChoiceTheCombinedRunIsInFront)
{
    app->mainWindow().showMaximized();
    app->mainWindow().activateWindow();
    QApplication::processEvents();
    choose("MNUFile_new1");
    choose("MNUBatch");
    Batch& setup = app->combinedRun().setup();
    ASSERT_TRUE(setup.isVisible());
    EXPECT_EQ(tie(setup), app->mainWindow().windowHandle());
    QApplication::processEvents();
    setup.a1_MouseDown(0, Qt::LeftButton);
    boxes.closed.clear();
    control<QPushButton>(setup, QStringLiteral("SelectFilename"))->click();
    ASSERT_EQ(boxes.closed.size(), 1u);
    EXPECT_EQ(boxes.closed[0].owner, &setup) << boxes.closed[0].text.toStdString();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &setup);
    setup.reject();
}

}  // namespace
}  // namespace kr7
