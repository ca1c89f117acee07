#include "input/internal_gains/user.h"

#include "input/schedules/main_menu_entries.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class Host : public ScheduleWindowsHost {
public:
    QStringList calculations;
    void calculate(const QString& origin) override { calculations << origin; }
};

TEST(InternalGainsMenu, EditorOpensFromTheMenuAndWritesTheScheduleBackOnOk)
{
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    Host host;
    ShemaGrupp GS;
    GS.Initialize();
    PowerSche editor(prompt, texts, host);
    User gains(prompt, texts, host, GS, editor);
    QMainWindow main;
    installInternalGainsMenu(main, [&] { gains.Show(); });
    installScheduleMenus(main, {}, {});

    QAction* entry = main.menuBar()->findChild<QAction*>(QStringLiteral("MNUBuilding_user"));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(main.menuBar()->findChild<QAction*>(QStringLiteral("MNUMonthLimit")), nullptr);
    entry->trigger();
    ASSERT_TRUE(gains.isVisible());

    gains.findChild<QLineEdit*>(QStringLiteral("Rumstypsnr"))->setText(QStringLiteral("2"));
    gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"))->setText(QStringLiteral("10"));
    gains.findChild<QLineEdit*>(QStringLiteral("bvarde_1"))->setText(QStringLiteral("1"));
    gains.findChild<QPushButton*>(QStringLiteral("tid_0"))->click();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_FLOAT_EQ(editor.WorkShema().Mat(1, 1), 10);

    QLineEdit* value = editor.findChild<QLineEdit*>(QStringLiteral("eff_l_1"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(value, &in);
    value->setText(QStringLiteral("12"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(value, &out);
    editor.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_GE(gains.activations, 2);

    // The working copy has it; the project's set gets it at the gains window's OK.
    ASSERT_NE(gains.WorkingShemaGrupp().ExistShema(1, 1, 1, 2), 0);
    EXPECT_EQ(GS.ExistShema(1, 1, 1, 2), 0);
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    ASSERT_NE(GS.ExistShema(1, 1, 1, 2), 0);
    const ShemaRef stored = GS.LShema(prompt, texts, 1, 1, 1, 2);
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 12);
    EXPECT_FLOAT_EQ(stored->Mat(0, 1), 1);
    stored->CalcAver();
    EXPECT_FLOAT_EQ(stored->Avg(1), 12);
    EXPECT_EQ(GS.G_Antal, 2);
    EXPECT_EQ(host.calculations.size(), 1);
}

}  // namespace
}  // namespace kr7
