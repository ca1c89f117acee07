// The options window as the user sees it over the main window, opened from the File menu, in Swedish and
// then in English after the language is switched on its own page: the window and the main window both
// in the language chosen, every page within a 1366 x 768 screen.
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "app/windows/option_form.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "results/window/res.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

namespace kr7 {
namespace {

struct OptionsScreen : kr7::testing::WiredProgram {
    OptionsScreen() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // What of the main window is in no text of the language; the program's name in its title is no text
    // of any language.
    QStringList unboundInMain(const Texts& texts)
    {
        QStringList unbound = kr7::testing::UnboundTexts(app->mainWindow(), texts);
        unbound.removeAll(QStringLiteral("Grunden (title): KR⁷"));
        return unbound;
    }
};

TEST_F(OptionsScreen, BothLanguagesOverTheMainWindow)
{
    app->mainWindow().showMaximized();
    // Back to Swedish at the end: the main window's results follow in both directions.
    int round = 0;
    for (const char* language : {"Svenska", "English", "Svenska"}) {
        ++round;
        choose("MNUFile_tools");
        OptionForm* w = app->optionForm();
        ASSERT_NE(w, nullptr);
        w->showPage(4);
        for (QRadioButton* option : w->LanSelection)
            if (!option->isHidden() && option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                option->click();
        const Texts& texts = app->settings().Language();
        // The main window's menus and the options window follow the language at once.
        EXPECT_EQ(w->windowTitle(), texts.Strings(7031)) << language;
        const QStringList unboundMain = unboundInMain(texts);
        EXPECT_TRUE(unboundMain.isEmpty()) << language << ": " << unboundMain.join(u'\n').toStdString();
        for (int page = 0; page < OptionForm::Pages; ++page) {
            w->showPage(page);
            const QStringList unbound = kr7::testing::UnboundTexts(*w, texts);
            EXPECT_TRUE(unbound.isEmpty()) << language << " page " << page << ": " << unbound.join(u'\n').toStdString();
            // Wholly on the screen, its OK and Cancel in sight, whichever page made it grow.
            const QRect area = w->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(w->frameGeometry())) << language << " page " << page;
            EXPECT_TRUE(area.contains(w->Ok->mapToGlobal(w->Ok->rect().bottomRight()))) << language << " page " << page;
            kr7::testing::SaveScreenGrab(*w, QStringLiteral("options_screen_%1%2_%3").arg(QString::fromLatin1(language)).arg(round).arg(page));
        }
        w->Ok->click();
        kr7::testing::SaveScreenGrab(app->mainWindow(), QStringLiteral("options_screen_%1%2_after_ok").arg(QString::fromLatin1(language)).arg(round));
        const QStringList unboundAfter = unboundInMain(texts);
        EXPECT_TRUE(unboundAfter.isEmpty()) << language << ": " << unboundAfter.join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace kr7
