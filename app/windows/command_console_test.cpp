#include "app/windows/command_console.h"

#include "core/ui/test_window_texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Switches {
    std::int16_t debug = 0, primHeat = 0, numerical = 0;
    ConsoleSwitches refs() { return {debug, primHeat, numerical}; }
};

TEST(RunConsoleCommand, EachRowSetsItsSwitchAndAnythingElseIsNotUnderstood)
{
    Switches s;
    const struct {
        const char* command;
        const char* answer;
        std::int16_t debug, primHeat, numerical;
    } cases[] = {
        {"DEBUG", "DebugFlag is set", 1, 0, 0},
        {"SHOW PRIMHEAT DURATION", "ShowPrimHeatTemp is set to DURATION", 1, 1, 0},
        {"SHOW PRIMHEAT OUTDOOR TEMP", "ShowPrimHeatTemp is set to OUTDOOR TEMP", 1, 2, 0},
        {"NUMERICAL PRESENTATION", "popt.NumericalPresentation = 1", 1, 2, 1},
        // Not exactly a row: nothing changes.
        {"DEBUG ", "Do not understand", 1, 2, 1},
        {"debug", "Do not understand", 1, 2, 1},
        {"NORMAL PRESENTATION", "popt.NumericalPresentation = 0", 1, 2, 0},
        {"DONT SHOW PRIMHEAT", "ShowPrimHeatTemp is unset", 1, 0, 0},
        {"NO DEBUG", "DebugFlag is unset", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunConsoleCommand(QString::fromLatin1(c.command), s.refs()), QString::fromLatin1(c.answer)) << c.command;
        EXPECT_EQ(s.debug, c.debug) << c.command;
        EXPECT_EQ(s.primHeat, c.primHeat) << c.command;
        EXPECT_EQ(s.numerical, c.numerical) << c.command;
    }
}

struct Console : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    Switches s;
    int recalculated = 0;
    std::unique_ptr<CmdCmd> w;
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        w = std::make_unique<CmdCmd>(swedish.texts(), s.refs(), [this] { ++recalculated; });
        w->show();
    }
    QLineEdit* box() { return w->findChild<QLineEdit*>(QStringLiteral("Kommando")); }
    QString answer()
    {
        auto* list = w->findChild<QListWidget*>(QStringLiteral("Result"));
        return list->count() == 1 ? list->item(0)->text() : QStringLiteral("<%1 lines>").arg(list->count());
    }
    void rightClick()
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &press);
    }
};

TEST_F(Console, TheAnswerFollowsEveryKeystrokeInUpperCase)
{
    box()->setText(QStringLiteral("debu"));
    EXPECT_EQ(answer(), QStringLiteral("Do not understand"));
    box()->setText(QStringLiteral("debug"));
    EXPECT_EQ(answer(), QStringLiteral("DebugFlag is set"));
    EXPECT_EQ(s.debug, 1);
    box()->setText(QStringLiteral("debugx"));
    EXPECT_EQ(answer(), QStringLiteral("Do not understand"));
    EXPECT_EQ(s.debug, 1);
}

TEST_F(Console, TheRightButtonShowsAndHidesTheHelpListWhoseRowsRunUnchanged)
{
    auto* help = w->findChild<QComboBox*>(QStringLiteral("Help"));
    rightClick();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->count(), 5);
    help->setCurrentIndex(0);
    EXPECT_EQ(answer(), QStringLiteral("DebugFlag is set"));
    help->setCurrentIndex(1);
    EXPECT_EQ(s.debug, 0);
    rightClick();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(box()->isVisible());
}

TEST_F(Console, ClosingAlwaysRecalculatesOnce)
{
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(recalculated, 1);
    EXPECT_FALSE(w->isVisible());
    w->show();
    w->close();
    EXPECT_EQ(recalculated, 2);
}

TEST(ConsoleTexts, EveryTextComesFromTheLanguageInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        Switches s;
        CmdCmd w(language.texts(), s.refs(), {});
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("Kommando"))->setText(QStringLiteral("debug"));
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("CmdCmd_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

}  // namespace
}  // namespace kr7
