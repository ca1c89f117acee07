// The update check from the help menu against a web server on 127.0.0.1: the window says whether a
// newer edition exists, and the installer's fetch and check run while the program stays usable.
#include "app/wiring_fixture.h"
#include "app/windows/check_update.h"
#include "app/windows/info_windows.h"
#include "app/windows/test_update_server.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace kr7 {
namespace {

struct UpdateWiring : kr7::testing::WiredProgram {
    kr7::testing::TestServer server;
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

    // Update: an installer whose digest is not the published one is fetched, refused and said so; the
    // program goes on meanwhile and after.
    server.files[kInstallerPath] = "not the installer";
    server.files[QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256")] = QByteArray(64, 'a');
    w->Update->click();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    kr7::testing::waitUntil([this] { return !prompt.shown().empty(); });
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(t.Strings(8174)));
    EXPECT_TRUE(server.requests.contains(kInstallerPath));
    EXPECT_TRUE(w->isVisible());

    // The installer whole, with the digest the server publishes, but signed by no one the program knows:
    // refused, deleted and said so; nothing is started.
    const QByteArray installer = "#!/bin/sh\ntouch started\n";
    server.files[kInstallerPath] = installer;
    server.files[QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256")] =
        QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    server.files[kSignaturePath] = QByteArray(64, 'A') + "==\n";
    server.requests.clear();
    prompt.clear();
    // The first fetch is let go once its answer has been handled.
    QCoreApplication::processEvents();
    w->Update->click();
    kr7::testing::waitUntil([this] { return !prompt.shown().empty(); });
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, t.Strings(5725) + app->updateSettings().HomePageAddress);
    EXPECT_TRUE(server.requests.contains(kSignaturePath));
    EXPECT_FALSE(QFile::exists(QDir(app->updateSettings().workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"))));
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

}  // namespace
}  // namespace kr7
