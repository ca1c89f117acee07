// The debug window from the help menu: the developer flags and the shading values of direction 0.
#include "app/wiring_fixture.h"
#include "app/mainwindow/menu_tree.h"
#include "app/windows/debug_flags.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include "core/settings/settings_parts.h"
#include "engine/driver/run_tables.h"
#include <QFile>
#include <QDir>

namespace kr7 {
namespace {

using DebugFlagsWiring = kr7::testing::WiredProgram;

// A value of zero or more keeps a blank where a minus would stand, which is why the window tests
// below expect " 22" and " 0.5" in the boxes. The 0.7 case matters because a float holds it only
// approximately, and the text must still be short rather than show the float's trailing digits.
TEST(DebugNumberText, DotAndABlankBeforeNonNegativeValues)
{
    EXPECT_EQ(DebugNumberText(0.5f), QStringLiteral(" 0.5"));
    EXPECT_EQ(DebugNumberText(-2.25f), QStringLiteral("-2.25"));
    EXPECT_EQ(DebugNumberText(0.0f), QStringLiteral(" 0"));
    EXPECT_EQ(DebugNumberText(0.7f), QStringLiteral(" 0.7"));
}

TEST_F(DebugFlagsWiring, OkStoresFlagsAndShadingCancelChangesNothing)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_debug"));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(menuEntryComesLater(entry));
    entry->setVisible(true);  // hidden at start, as the other developer entries
    ASSERT_TRUE(entry->isEnabled());
    // A reference into the project's own building, so the checks after the window has closed read
    // what the window really left there.
    auto& b = app->project().building;
    b.Kr_ShadeOnTemp(0, 0) = 22;
    b.Kr_ShadeFaktorDir(0, 1) = -0.5f;
    app->activeProject().ChangeStamp = 0;
    const double stampBefore = 0;

    // Cancel, after edits, keeps everything.
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString file = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        bool seen = false;
        // Queued before the entry is chosen, because the modal window holds up choose() until it
        // closes; the lambda then runs from the window's event loop. An ASSERT inside it leaves
        // only the lambda, so `seen` tells the test body that the window was reached.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<debugg*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            seen = true;
            EXPECT_EQ(w->shon[0]->text(), QStringLiteral(" 22"));
            EXPECT_EQ(w->sueff[1]->text(), QStringLiteral("-0.5"));
            // In the second language this also shows that the first round's Cancel dropped its
            // edits: the flag is clear and the box above is back at 22, not 5.
            EXPECT_FALSE(w->debug_flagg[0]->isChecked());
            const QStringList unbound = kr7::testing::UnboundTexts(*w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            kr7::testing::SaveScreenshot(*w, QStringLiteral("debugg_") + file.left(2));
            w->debug_flagg[0]->setChecked(true);
            w->shon[0]->setText(QStringLiteral("5"));
            w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        choose("MNUHelp_debug");
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(app->uiState().DebugFlags(0), 0);
    EXPECT_EQ(b.Kr_ShadeOnTemp(0, 0), 22.0f);
    EXPECT_EQ(app->activeProject().ChangeStamp, stampBefore);

    // OK stores the flags and the six values; an unreadable text gives 0, a comma ends the number.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<debugg*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->debug_flagg[0]->setChecked(true);
        w->debug_flagg[3]->setChecked(true);
        w->shon[0]->setText(QStringLiteral("18.5"));
        w->shon[1]->setText(QStringLiteral("abc"));
        // Reading stops at the first character that cannot belong to the number: "0,7" gives 0,
        // not 0.7, while " .25x" skips the blank, drops the x and gives 0.25.
        w->sueff[0]->setText(QStringLiteral("0,7"));
        w->sueff[2]->setText(QStringLiteral(" .25x"));
        w->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    choose("MNUHelp_debug");
    EXPECT_EQ(app->uiState().DebugFlags(0), 1);
    EXPECT_EQ(app->uiState().DebugFlags(1), 0);
    EXPECT_EQ(app->uiState().DebugFlags(3), 1);
    // OK must also hand flag 0 on to the diagram drawer, which keeps a switch of its own.
    EXPECT_EQ(app->diagramDrawer().switches.Pl_DebugFlag0, 1);
    EXPECT_EQ(b.Kr_ShadeOnTemp(0, 0), 18.5f);
    EXPECT_EQ(b.Kr_ShadeOnTemp(0, 1), 0.0f);
    EXPECT_EQ(b.Kr_ShadeFaktorDir(0, 0), 0.0f);
    // This box was not touched, so its value went out as text and came back the same. The
    // fractions used here are exact in binary, so plain equality holds.
    EXPECT_EQ(b.Kr_ShadeFaktorDir(0, 1), -0.5f);
    // The four sueff boxes are two pairs: 0 and 1 hold Kr_ShadeFaktorDir, 2 and 3 hold
    // Kr_ShadeFaktorDiff.
    EXPECT_EQ(b.Kr_ShadeFaktorDiff(0, 0), 0.25f);
    EXPECT_NE(app->activeProject().ChangeStamp, stampBefore);
}

// A shading value too large to be held (1e40, 1e400) is told by the row's name; its box shows the value
// kept, the window stays open, and nothing of the window is stored, neither that value nor the others.
TEST_F(DebugFlagsWiring, AValueTooLargeIsToldAndNothingIsStored)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_debug"));
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true);
    auto& b = app->project().building;
    b.Kr_ShadeOnTemp(0, 0) = 22;
    b.Kr_ShadeFaktorDiff(0, 1) = 0.5f;
    const Texts& texts = app->settings().Language();
    // A float ends near 3.4e38 and a double near 1.8e308, so 1e40 is readable as a double but too
    // large for a float, and 1e400 is too large for both.
    for (const char* text : {"1e40", "-1e40", "1e400"}) {
        prompt.clear();
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<debugg*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            // A good value beside the bad one: if OK stored box by box, 18 would replace the 22
            // checked below.
            w->shon[0]->setText(QStringLiteral("18"));
            w->sueff[3]->setText(QString::fromLatin1(text));
            w->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            // Taken before reject(), which hides the window and lets choose() return.
            stayed = w->isVisible();
            EXPECT_EQ(w->sueff[3]->text(), QStringLiteral(" 0.5"));
            w->reject();
        });
        choose("MNUHelp_debug");
        EXPECT_TRUE(stayed) << text;
        EXPECT_TRUE(prompt.showed(texts.Strings(5723))) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(b.Kr_ShadeFaktorDiff(0, 1), 0.5f) << text;
        EXPECT_EQ(b.Kr_ShadeOnTemp(0, 0), 22.0f) << text;
    }
}

// "Balans Hopp" writes the balance-jump table of the latest calculation into the log folder, a line for
// each class of the climate and one more at each end.
TEST_F(DebugFlagsWiring, TheBalanceJumpButtonWritesTheTableOfTheLatestCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_debug"));
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true);
    const QString dump = QDir(app->settings().environment().tempFolder).filePath(QStringLiteral("KR7_deb.TXT"));
    // A table left from an earlier run would otherwise pass for the one this click writes.
    QFile::remove(dump);
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<debugg*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("Balfile"))->click();
        w->reject();
    });
    choose("MNUHelp_debug");
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Both end classes count, which gives max - min + 1, and the extra line at each end adds 2.
    // Classes -10 to 20 would give 20 + 10 + 3 = 33 lines, and 35 in the file with the two others.
    const int classes = app->runTables().Kv_MaxTempClass(0) - app->runTables().Kv_MinTempClass(0) + 3;
    // With equal limits, such as both still 0, the sum is exactly 3; more than that shows that the
    // calculation set a real range.
    EXPECT_GT(classes, 3);
    EXPECT_EQ(lines.size(), 2 + classes);
    EXPECT_TRUE(lines[0].startsWith(app->settings().Language().Strings(184) + QLatin1Char('\t')));
}

}  // namespace
}  // namespace kr7
