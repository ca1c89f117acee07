// A number box on a tab page, on a real X display: the user types in it and clicks the other page's tab,
// or closes the window, and the keyboard focus goes as the window manager and the server send it.
#include "app/xcb_test_support.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace kr7 {
namespace {

// Runs six rounds, three typed texts times two ways of leaving the box. Each round builds its own
// prompt, numbers and window, so no message or value carries over to the next.
TEST(NumberFieldsOnX, ClickingAnotherTabChecksTheBoxLeftOnThePageAndClosingChecksNothing)
{
    testing::MapTexts texts{{9801, QStringLiteral("Wrong number")},
                            {9802, QStringLiteral("The field \"%1\" takes a number from %2 to %3.")},
                            {500, QStringLiteral("Consumption")},
                            {501, QStringLiteral("Temperature")}};
    struct Case {
        const char* typed;
        bool refused;
    };
    // "1e40" is a number far above the limit of 1000, "x" is no number, and 250.5 lies within 0 to
    // 1000.
    for (const Case& c : {Case{"1e40", true}, Case{"x", true}, Case{"250.5", false}}) {
        for (const bool closing : {false, true}) {
            testing::ScriptedPrompt prompt;
            double consumption = 12.5;
            double temperature = 55;
            QWidget window;
            auto* tabs = new QTabWidget(&window);
            (new QVBoxLayout(&window))->addWidget(tabs);
            auto* page1 = new QWidget;
            auto* page2 = new QWidget;
            auto* a = new QLineEdit(page1);
            auto* b = new QLineEdit(page2);
            tabs->addTab(page1, QStringLiteral("1"));
            tabs->addTab(page2, QStringLiteral("2"));
            // Declared after the window and the two numbers, so it is destroyed before the boxes
            // and the variables its lambdas refer to.
            NumberFields fields{prompt, texts};
            fields.add(a, 500, 0, 1000, [&] { return consumption; }, [&](double v) { consumption = v; });
            fields.add(b, 501, 5, 95, [&] { return temperature; }, [&](double v) { temperature = v; });
            fields.showAll();
            window.resize(300, 200);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &window; }));
            a->setFocus();
            // Focus comes from the X server with a delay; a box that never had it could not lose
            // it at the click.
            ASSERT_TRUE(testing::WaitFor([&] { return a->hasFocus(); }));
            // The typed text must replace the 12.5 shown, not be added to it.
            a->selectAll();
            QTest::keyClicks(a, testing::InLocale(c.typed));
            if (closing)
                window.close();
            else
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
            testing::Settle();
            const bool told = c.refused && !closing;
            // The page changes even when the text is refused.
            EXPECT_EQ(tabs->currentIndex(), closing ? 0 : 1);
            // Stops the test here on a wrong count, since messages()[0] is read below.
            ASSERT_EQ(prompt.messages().size(), told ? 1 : 0) << c.typed << closing;
            if (told) {
                EXPECT_EQ(prompt.messages()[0], QStringLiteral("The field \"Consumption\" takes a number from 0 to 1000."));
            }
            // After a message the box shows the stored 12.5 again; otherwise the typed text stays.
            EXPECT_EQ(a->text(), told ? testing::InLocale("12.5") : testing::InLocale(c.typed)) << c.typed << closing;
            // Holds for 250.5 too: leaving the box does not store an accepted number.
            EXPECT_EQ(consumption, 12.5);
        }
    }
}

}  // namespace
}  // namespace kr7
