#include "app/windows/update_check.h"
#include "app/windows/info_windows.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// A small web server on 127.0.0.1: answers each GET with the body stored for its path, else 404.
class TestServer : public QObject {
public:
    TestServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    const QByteArray path = buffer->split(' ').value(1);
                    requests << QString::fromLatin1(path);
                    QByteArray reply;
                    if (files.contains(QString::fromLatin1(path))) {
                        const QByteArray body = files.value(QString::fromLatin1(path));
                        reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                + "\r\nConnection: close\r\n\r\n" + body;
                    } else {
                        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    }
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QMap<QString, QByteArray> files;
    QStringList requests;
};

struct Update : ::testing::Test {
    QTemporaryDir dir;
    TestServer server;
    ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};

    UpdateSettings settings(const QString& address)
    {
        UpdateSettings s;
        s.UpdateServerAddress = address;
        s.HomePageAddress = QStringLiteral("https://home.example/");
        s.workFolder = QDir(dir.path()).filePath(QStringLiteral("KR7 2016"));
        s.minor = 10;
        s.revision = 3;
        s.timeoutMs = 5000;
        return s;
    }
    void infoFile(const char* year, const char* minor, const char* revision)
    {
        server.files[kInfoFilePath] = QByteArray("KR7 update\r\nVersion=") + year + "\r\nMinor = " + minor + "\r\nRevision="
                                      + revision + "\r\nrel = 2017-04-06 \r\n";
    }
};

TEST(UpdateFormats, VersionsHoursAndTheInformationFile)
{
    EXPECT_EQ(CombinedVersion(2016, 11, 2), 2016011002);
    EXPECT_EQ(HourRes(QDateTime(QDate(2016, 3, 15), QTime(14, 30))), 31514);
    const auto info = ParseInfoFile({QStringLiteral("x"), QStringLiteral("Version=2016"), QStringLiteral("11"),
                                     QStringLiteral(" Rev = 2 "), QStringLiteral("rel = 2017-04-06 ")});
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->year, 2016);
    EXPECT_EQ(info->minor, 11);
    EXPECT_EQ(info->revision, 2);
    EXPECT_EQ(info->release, QStringLiteral("2017-04-06"));
    EXPECT_FALSE(ParseInfoFile({QStringLiteral("x"), QStringLiteral("2016"), QStringLiteral("1")}).has_value());
    EXPECT_FALSE(ParseInfoFile({QStringLiteral("x"), QStringLiteral("v=99999"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("r")})
                     .has_value());
    EXPECT_FALSE(ParseInfoFile({QStringLiteral("x"), QStringLiteral("v=tjugo"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("r")})
                     .has_value());
}

TEST(UpdateFormats, TheUpdateLogLine)
{
    const auto entries = ParseUpdateLog(QStringLiteral("V#1@D#d1@T#t1|V#2@D#d2@T#t2|"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].version, QStringLiteral("2"));
    EXPECT_EQ(entries[1].date, QStringLiteral("d2"));
    EXPECT_EQ(entries[1].description, QStringLiteral("t2"));
    // A malformed entry is left out; the last element is no entry.
    EXPECT_EQ(ParseUpdateLog(QStringLiteral("V#1@D#d1|V#2@D#d2@T#t2|V#3@D#d3@T#t3")).size(), 1u);
}

TEST_F(Update, ANewerVersionIsOfferedAnEqualOrOlderOneIsNot)
{
    struct Case {
        const char* year;
        const char* minor;
        const char* revision;
        UpdateCheck::Outcome outcome;
    };
    const Case cases[] = {
        {"2016", "10", "3", UpdateCheck::Outcome::UpToDate},
        {"2016", "10", "2", UpdateCheck::Outcome::UpToDate},
        {"2016", "10", "4", UpdateCheck::Outcome::Newer},
        {"2017", "0", "0", UpdateCheck::Outcome::Newer},
    };
    for (const Case& c : cases) {
        infoFile(c.year, c.minor, c.revision);
        UpdateCheck check(settings(server.address()), prompt, english.texts());
        QString availability;
        EXPECT_EQ(check.CheckAndUpdate(availability), c.outcome) << c.year << "." << c.minor << "." << c.revision;
        if (c.outcome == UpdateCheck::Outcome::Newer) {
            EXPECT_EQ(availability, QStringLiteral("Available version %1.%2.%3. Made:2017-04-06")
                                        .arg(QLatin1String(c.year), QLatin1String(c.minor), QLatin1String(c.revision)));
        }
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Update, AServerThatCannotBeReachedEndsTheCheckSilently)
{
    UpdateSettings s = settings(server.address());
    server.server.close();
    UpdateCheck check(s, prompt, english.texts());
    QString availability;
    EXPECT_EQ(check.CheckAndUpdate(availability), UpdateCheck::Outcome::Silent);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Update, AMissingInformationFileIsReported)
{
    UpdateCheck check(settings(server.address()), prompt, english.texts());
    QString availability;
    EXPECT_EQ(check.CheckAndUpdate(availability), UpdateCheck::Outcome::Reported);
    ASSERT_EQ(prompt.shown().size(), 1u);
}

// Only an installer whose digest is the one the server publishes is handed on; any other is deleted.
TEST_F(Update, TheInstallerIsVerifiedBeforeAnythingStartsIt)
{
    const QByteArray installer = "#!/bin/sh\necho update\n";
    const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    server.files[kInstallerPath] = installer;
    const QString target = QDir(settings(server.address()).workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"));
    struct Case {
        const char* what;
        QByteArray published;  // empty: none published
        bool verified;
    };
    const Case cases[] = {
        {"matching digest", digest + "  Kr7_Update_2016.exe\n", true},
        {"other digest", QByteArray(64, 'a'), false},
        {"no digest", QByteArray(), false},
    };
    for (const Case& c : cases) {
        prompt.clear();
        if (c.published.isEmpty())
            server.files.remove(QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256"));
        else
            server.files[QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256")] = c.published;
        UpdateCheck check(settings(server.address()), prompt, english.texts());
        const std::optional<QString> path = check.fetchVerifiedInstaller();
        EXPECT_EQ(path.has_value(), c.verified) << c.what;
        EXPECT_EQ(QFile::exists(target), c.verified) << c.what;
        EXPECT_EQ(prompt.showed(english.texts().Strings(8174)), !c.verified) << c.what;
    }
}

TEST_F(Update, TheUpdateLogListsItsEntries)
{
    server.files[kUpdateLogPath] = "V#1@D#d1@T#t1|V#2@D#d2@T#" + QByteArray(60, 'x') + "|\r\n";
    ShowUpdateLog w(settings(server.address()), prompt, english.texts());
    w.show();
    ASSERT_EQ(w.ListOfUpdate->count(), 2);
    EXPECT_EQ(w.ListOfUpdate->item(0)->text(), QStringLiteral("1 Date:d1 t1"));
    EXPECT_EQ(w.ListOfUpdate->item(1)->text(), QStringLiteral("2 Date:d2 ") + QString(50, QLatin1Char('x')));
    EXPECT_EQ(w.SelectedUnit->text(), QStringLiteral("2 updates"));
    w.ListOfUpdate->setCurrentRow(1);
    EXPECT_TRUE(w.SelectedUnit->text().endsWith(QString(60, QLatin1Char('x'))));
    w.Reset->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8184)));
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ShowUpdateLog log(settings(server.address()), prompt, language.texts());
        log.show();
        const QStringList unbound = kr7::testing::UnboundTexts(log, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
    }
}

}  // namespace
