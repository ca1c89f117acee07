// The update check window as the user sees it over the main window, opened from the Help menu against a
// web server on 127.0.0.1, in Swedish and in English: a newer edition offered, its texts all of the
// language chosen, wholly on the screen.
#include "app/language_choice_fixture.h"
#include "app/windows/check_update.h"
#include "app/windows/info_windows.h"
#include "app/windows/test_update_server.h"
#include "core/settings/registry.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kr7 {
namespace {

struct UpdateScreen : kr7::testing::LanguageChoosingProgram {
    kr7::testing::TestServer server;
};

TEST_F(UpdateScreen, BothLanguagesOverTheMainWindow)
{
    std::unique_ptr<Registry> registry = app->openRegistry();
    ASSERT_NE(registry, nullptr);
    registry->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdateServerAddress"),
                           server.address());
    server.files[kInfoFilePath] = QStringLiteral("KR7\r\nVersion=2016\r\nMinor=%1\r\nRevision=%2\r\nrel= 2027-01-15 \r\n")
                                      .arg(kVersionMinor)
                                      .arg(kVersionRevision + 1)
                                      .toLatin1();
    app->mainWindow().showMaximized();
    for (const char* language : {"Svenska", "English"}) {
        chooseLanguage(QString::fromLatin1(language));
        choose("MNU_Update");
        CheckUpdate* w = app->checkUpdateWindow();
        ASSERT_NE(w, nullptr);
        kr7::testing::waitUntil([w] { return w->answered(); });
        ASSERT_TRUE(w->answered()) << language;
        EXPECT_TRUE(w->Update->isVisible()) << language;
        EXPECT_EQ(w->Label[2][2]->text(), QString::number(kVersionRevision + 1)) << language;
        EXPECT_EQ(w->Label[3][2]->text(), QStringLiteral("2027-01-15")) << language;
        EXPECT_EQ(w->Label[3][1]->text(), QString::fromLatin1(kVersionComment)) << language;
        const QStringList unbound = kr7::testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << language << ": " << unbound.join(u'\n').toStdString();
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << language;
        kr7::testing::SaveScreenGrab(*w, QStringLiteral("update_screen_%1").arg(QString::fromLatin1(language)));
        w->Cancel->click();
        EXPECT_FALSE(w->isVisible()) << language;
    }
}

}  // namespace
}  // namespace kr7
