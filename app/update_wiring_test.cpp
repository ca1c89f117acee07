// The update check from the help menu against a web server on 127.0.0.1: the window says whether a
// newer edition exists while the program stays usable, and its Update starts the update service program
// installed on this computer, never anything fetched.
#include "app/wiring_fixture.h"
#include "app/windows/check_update.h"
#include "app/windows/info_windows.h"
#include "app/windows/test_update_server.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace kr7 {
namespace {

struct UpdateWiring : kr7::testing::WiredProgram {
    kr7::testing::TestServer server;
    QTemporaryDir dir;
    void useServer()
    {
        std::unique_ptr<Registry> registry = app->openRegistry();
        ASSERT_NE(registry, nullptr);
        registry->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdateServerAddress"),
                               server.address());
    }
    void infoFile(int year, int minor, int revision)
    {
        server.files[kInfoFilePath] = QStringLiteral("KR7\r\nVersion=%1\r\nMinor=%2\r\nRevision=%3\r\nrel= 2026-12-01 \r\n")
                                          .arg(year)
                                          .arg(minor)
                                          .arg(revision)
                                          .toLatin1();
    }
    CheckUpdate* check()
    {
        choose("MNU_Update");
        CheckUpdate* w = app->checkUpdateWindow();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        // The window is up and nothing waits modally while the server answers.
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->answered());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(app->mainWindow().isEnabled());
        kr7::testing::waitUntil([w] { return w->answered(); });
        EXPECT_TRUE(w->answered());
        return w;
    }
};

TEST_F(UpdateWiring, TheCheckSaysWhetherANewerEditionExistsWhileTheProgramGoesOn)
{
    useServer();
    const Texts& t = app->settings().Language();
    infoFile(2016, kVersionMinor, kVersionRevision);
    CheckUpdate* w = check();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->INfolab->text(), t.Strings(6689));
    EXPECT_FALSE(w->Update->isVisible());
    w->close();

    infoFile(2016, kVersionMinor, kVersionRevision + 1);
    w = check();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->INfolab->text(), t.Strings(6804));
    ASSERT_TRUE(w->Update->isVisible());
    EXPECT_EQ(w->Label[2][2]->text(), QString::number(kVersionRevision + 1));
    EXPECT_TRUE(prompt.shown().empty());

    // Update with no update service program on this computer: said, with the home page and its title;
    // the server is asked for nothing more and nothing is started.
    std::unique_ptr<Registry> registry = app->openRegistry();
    ASSERT_NE(registry, nullptr);
    const QString service = QDir(dir.path()).filePath(QStringLiteral("service.sh"));
    const QString marker = QDir(dir.path()).filePath(QStringLiteral("service-started"));
    registry->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdateServicePath"), service);
    w->close();
    w = check();
    ASSERT_NE(w, nullptr);
    server.requests.clear();
    w->Update->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, t.Strings(3033) + app->updateSettings().HomePageAddress);
    EXPECT_EQ(prompt.shown()[0].title, t.Strings(3034));
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(w->isVisible());

    // The installed service program is started in a process of its own; the window stays and the
    // program goes on.
    {
        QFile f(service);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
    }
    QFile(service).setPermissions(QFile(service).permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    prompt.clear();
    w->Update->click();
    kr7::testing::waitUntil([&] { return QFile::exists(marker); });
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(app->mainWindow().isVisible());
}

// The maker's public key is a setting: the registry's value replaces the shipped one.
TEST_F(UpdateWiring, ThePublicKeyIsASettingWithAShippedDefault)
{
    const QString shipped = UpdateSettings().UpdatePublicKey;
    EXPECT_EQ(QByteArray::fromBase64(shipped.toLatin1()).size(), 32);
    EXPECT_EQ(app->updateSettings().UpdatePublicKey, shipped);
    std::unique_ptr<Registry> registry = app->openRegistry();
    ASSERT_NE(registry, nullptr);
    const QString own = QStringLiteral("11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
    registry->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdatePublicKey"), own);
    EXPECT_EQ(app->updateSettings().UpdatePublicKey, own);
}

// The help menu's about window: its pictures, and once active it is the window the Edit menu works on.
TEST_F(UpdateWiring, TheAboutWindowShowsItsPicturesAndBecomesTheCurrentForm)
{
    choose("MNUHelp_aboat");
    auto* about = visibleWindowNamed<QDialog>("Present1");
    ASSERT_NE(about, nullptr);
    for (const char* name : {"Image2", "Image3"}) {
        auto* picture = about->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(picture->isVisible()) << name;
        EXPECT_FALSE(picture->pixmap().isNull()) << name;
    }
    app->mainWindow().show();
    app->mainWindow().activateWindow();
    QApplication::processEvents();
    ASSERT_NE(app->uiState().CurrentForm, about);
    about->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(app->uiState().CurrentForm, about);
    about->reject();
}

// A press on the about window's pictures or version lines leaves it open; one on its heading closes it.
// Opened again after another language was chosen, it speaks that language.
TEST_F(UpdateWiring, TheAboutWindowClosesFromItsBackgroundAndHeadingsAndOpensInTheLanguageChosen)
{
    choose("MNUHelp_aboat");
    auto* about = visibleWindowNamed<QDialog>("Present1");
    ASSERT_NE(about, nullptr);
    const auto press = [](QWidget* w) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
    };
    for (const char* name : {"Image2", "Image3", "Versionstext_0"}) {
        auto* label = about->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        press(label);
        EXPECT_TRUE(about->isVisible()) << name;
    }
    press(about->findChild<QLabel*>(QStringLiteral("Label4")));
    EXPECT_FALSE(about->isVisible());

    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        choose("MNUHelp_aboat");
        about = visibleWindowNamed<QDialog>("Present1");
        ASSERT_NE(about, nullptr) << file;
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                  app->settings().Language().Strings(2431) + QStringLiteral(" 2016"))
            << file;
        EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), app->settings().Language().Strings(287))
            << file;
        about->reject();
    }
}

}  // namespace
}  // namespace kr7
