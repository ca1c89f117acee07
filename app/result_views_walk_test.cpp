// A new user's round of the result views: the office is opened from the start menu, calculated, and
// every entry of the main menu's result menus is chosen in turn, in Swedish and then in English. Each
// entry shows a window; every window it shows speaks only the chosen language and fits a 1366 x 768
// screen.
#include "app/application.h"
#include "app/windows/option_form.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "app/grunden.h"
#include "app/wiring_fixture.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "core/ui/test_window_texts.h"
#include "results/window/res.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The entries a user can reach in a menu: shown and enabled, no separator, no switch, no submenu.
void resultEntries(QMenu& menu, QList<QAction*>& out)
{
    for (QAction* a : menu.actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
            continue;
        if (QMenu* sub = a->menu()) {
            resultEntries(*sub, out);
            continue;
        }
        if (!a->isCheckable())
            out << a;
    }
}

// What a window shows that it should not: texts of no language text of the chosen language, or a
// size beyond the screen.
QStringList viewFaults(QWidget& w, const Texts& texts)
{
    QStringList out = testing::UnboundTexts(w, texts);
    const QSize size = w.isWindow() ? w.frameGeometry().size() : w.size();
    if (size.width() > 1366 || size.height() > 768)
        out << QStringLiteral("size %1 x %2").arg(size.width()).arg(size.height());
    return out;
}

TEST(ResultViewsWalk, EveryResultViewOfTheOfficeOpensInItsLanguageAndFitsTheScreen)
{
    // The start menu's first entry: the office.
    testing::StartMenuRun run(QStringLiteral("TextIn_0"));
    ASSERT_TRUE(run.start());
    Application& app = run.app();
    testing::ScriptedPrompt& prompt = run.prompt;
    ASSERT_EQ(app.startData().kind, 1);  // the office from its file
    app.calculate();
    QWidget& main = app.mainWindow();

    auto shown = [&main] {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &main && !qobject_cast<QMenu*>(w) && w->objectName() != QLatin1String("qtooltip_label"))
                out.insert(w);
        if (auto* area = main.findChild<QMdiArea*>())
            for (QMdiSubWindow* s : area->subWindowList())
                if (s->isVisible())
                    out.insert(s->widget() ? s->widget() : s);
        return out;
    };

    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        // Chosen as a user chooses it: on the options window's language page.
        menuItem(main, QStringLiteral("MNUFile_tools"))->trigger();
        OptionForm* options = app.optionForm();
        ASSERT_NE(options, nullptr);
        options->showPage(4);
        QRadioButton* choice = nullptr;
        for (QRadioButton* option : options->LanSelection)
            if (option && option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                choice = option;
        ASSERT_NE(choice, nullptr);
        choice->click();
        options->Cancel->click();
        ASSERT_EQ(app.settings().DefinedLanguage().toLower(), QString::fromLatin1(language).toLower());
        const Texts& texts = app.settings().Language();

        QList<QAction*> entries;
        for (const char* menuName : {"mnuRes", "MNUData"}) {
            QAction* head = menuItem(main, QString::fromLatin1(menuName));
            ASSERT_TRUE(head && head->menu()) << menuName;
            resultEntries(*head->menu(), entries);
        }
        ASSERT_GT(entries.size(), 15);
        for (QAction* entry : entries) {
            const QString name = entry->objectName();
            SCOPED_TRACE(name.toStdString());
            const std::set<QWidget*> before = shown();
            // A window that waits for its answer is looked at while it waits, then sent away.
            QStringList modalFaults;
            bool modalSeen = false;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    modalSeen = true;
                    modalFaults << viewFaults(*w, texts);
                    if (auto* d = qobject_cast<QDialog*>(w))
                        d->reject();
                    else
                        w->close();
                }
            });
            closer.start(10);
            prompt.clear();
            entry->trigger();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            closer.stop();
            EXPECT_TRUE(modalFaults.isEmpty()) << modalFaults.join(u'\n').toStdString();

            const std::set<QWidget*> after = shown();
            std::vector<QWidget*> opened;
            for (QWidget* w : after)
                if (!before.count(w))
                    opened.push_back(w);
            // An entry that changes the diagram of the results window shows that window.
            QWidget* results = &app.resultsWindow();
            const bool resultsShown = results->isVisible();
            EXPECT_TRUE(modalSeen || !opened.empty() || resultsShown || !prompt.messages().isEmpty())
                << "nothing opened";
            if (resultsShown && !std::count(opened.begin(), opened.end(), results))
                opened.push_back(results);
            for (QWidget* w : opened) {
                if (qEnvironmentVariableIsSet("KR7_WALK_TRACE"))
                    qInfo("%s %s -> %s", language, qPrintable(name), qPrintable(w->objectName()));
                const QStringList found = viewFaults(*w, texts);
                EXPECT_TRUE(found.isEmpty()) << w->objectName().toStdString() << ":\n" << found.join(u'\n').toStdString();
            }
            // Every window the entry opened goes away again, so that the next entry is seen alone.
            for (QWidget* w : opened)
                if (w != results && w->isVisible())
                    w->close();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        }
        // The look finds the other language's texts: the results window, read against the language
        // not chosen, shows some.
        testing::ShippedLanguage other(QString::fromLatin1(language) == QLatin1String("Svenska") ? QStringLiteral("English.cod")
                                                                                             : QStringLiteral("Svenska.cod"));
        ASSERT_TRUE(other.loaded());
        app.resultsWindow().show();
        EXPECT_FALSE(testing::UnboundTexts(app.resultsWindow(), other.texts()).isEmpty());
    }
}

// The results window names the project it shows: the school of the start menu by its type building, and
// the office File > New makes afterwards as a new project, not as the school it replaced.
TEST(ResultViewsWalk, TheResultsWindowNamesTheStartedSchoolAndThenTheNewOffice)
{
    testing::StartMenuRun run(QStringLiteral("TextIn_2"));
    ASSERT_TRUE(run.start());
    Application& app = run.app();
    ASSERT_EQ(app.startData().kind, 5);  // the school from its file
    app.calculate();
    const Texts& t = app.settings().Language();
    auto* label = app.resultsWindow().findChild<QLabel*>(QStringLiteral("Text2_0"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), (t.Strings(4353) + app.startData().name).toStdString());

    menuItem(app.mainWindow(), QStringLiteral("MNUFile_new1"))->trigger();
    ASSERT_EQ(app.project().kr.Kr_Byggnad_Typ(0), 1);
    EXPECT_EQ(label->text().toStdString(), t.Strings(4357).toStdString());
}

}  // namespace
}  // namespace kr7
