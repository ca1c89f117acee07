#include "app/windows/update_check.h"
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "core/settings/registry.h"
#include "app/windows/check_update.h"
#include "app/windows/info_windows.h"
#include "app/windows/test_update_server.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sodium.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;
using kr7::testing::TestServer;
using kr7::testing::waitUntil;

namespace {

// A DNS server on 127.0.0.1 that answers every query with the A records given (after a CNAME record,
// which the lookup passes over); with no records it says that the name does not exist.
class TestDns : public QObject {
public:
    TestDns()
    {
        socket.bind(QHostAddress::LocalHost, 0);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            while (socket.hasPendingDatagrams()) {
                QByteArray q(int(socket.pendingDatagramSize()), Qt::Uninitialized);
                QHostAddress from;
                quint16 port = 0;
                socket.readDatagram(q.data(), q.size(), &from, &port);
                ++queries;
                QByteArray a = q.left(2);
                a.append(char(0x81)).append(char(records.isEmpty() ? 0x83 : 0x80));
                a.append(char(0)).append(char(1));
                const int answers = records.isEmpty() ? 0 : int(records.size()) + 1;
                a.append(char(0)).append(char(answers)).append(4, char(0));
                a.append(q.mid(12));  // the question
                if (!records.isEmpty()) {
                    // name pointer, CNAME, IN, ttl, length 2, pointer
                    a.append("\xc0\x0c\x00\x05\x00\x01\x00\x00\x00\x3c\x00\x02\xc0\x0c", 14);
                    for (const QHostAddress& r : records) {
                        a.append("\xc0\x0c\x00\x01\x00\x01\x00\x00\x00\x3c\x00\x04", 12);
                        const quint32 v = r.toIPv4Address();
                        a.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
                    }
                }
                socket.writeDatagram(a, from, port);
            }
        });
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(socket.localPort()); }

    QUdpSocket socket;
    QList<QHostAddress> records;
    int queries = 0;
};

// A key pair of the test's own, standing in for the maker's: its private key signs what the test server
// publishes, and the program is given its public key.
struct TestKeys {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    TestKeys()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey, secretKey);
    }
    QString publicText() const
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(publicKey), sizeof publicKey).toBase64());
    }
    // The signature file for data: the detached signature in base64 and a line end.
    QByteArray sign(const QByteArray& data) const
    {
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<unsigned long long>(data.size()), secretKey);
        return QByteArray(reinterpret_cast<const char*>(sig), sizeof sig).toBase64() + "\n";
    }
};

struct Update : ::testing::Test {
    QTemporaryDir dir;
    TestServer server;
    ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    TestKeys maker;

    UpdateSettings settings(const QString& address)
    {
        UpdateSettings s;
        s.UpdatePublicKey = maker.publicText();
        s.UpdateServerAddress = address;
        s.HomePageAddress = QStringLiteral("https://home.example/");
        s.workFolder = QDir(dir.path()).filePath(QStringLiteral("KR7 2016"));
        s.minor = 10;
        s.revision = 3;
        s.timeoutMs = 5000;
        return s;
    }
    // The start-time check, waited for.
    UpdateCheck::Outcome run(UpdateCheck& check, QString& availability)
    {
        std::optional<UpdateCheck::Outcome> outcome;
        check.CheckAndUpdate([&](UpdateCheck::Outcome o, const QString& a) {
            outcome = o;
            availability = a;
        });
        EXPECT_FALSE(outcome.has_value());  // the answer comes later, not while the check starts
        waitUntil([&] { return outcome.has_value(); });
        return outcome.value_or(UpdateCheck::Outcome::Silent);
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
    // Any year an information file can give compares without overflow (found by the update-info fuzz
    // target: 2316 x 1,000,000 overflowed a Long).
    EXPECT_EQ(CombinedVersion(32767, 32767, 32767), std::int64_t(32767) * 1000000 + 32767 * 1000 + 32767);
    EXPECT_GT(CombinedVersion(2316, 0, 0), CombinedVersion(2016, 999, 999));
    EXPECT_LT(CombinedVersion(-32768, 0, 0), CombinedVersion(2016, 0, 0));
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
        EXPECT_EQ(run(check, availability), c.outcome) << c.year << "." << c.minor << "." << c.revision;
        if (c.outcome == UpdateCheck::Outcome::Newer) {
            EXPECT_EQ(availability, QStringLiteral("Available version %1.%2.%3. Made:2017-04-06")
                                        .arg(QLatin1String(c.year), QLatin1String(c.minor), QLatin1String(c.revision)));
        }
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// The start-time check takes only an information file of the present hour (month, day and hour; the year
// takes no part): a copy of another hour says "Gammal fil" and offers nothing.
TEST_F(Update, AnInformationFileOfAnotherHourIsOld)
{
    struct Case {
        const char* name;
        qint64 shiftSeconds;
        int shiftYears;
        bool old;
    };
    const Case cases[] = {{"an hour later", 3600, 0, true}, {"a day later", 86400, 0, true},
                          {"a year later", 0, 1, false}, {"now", 0, 0, false}};
    for (const Case& c : cases) {
        infoFile("2017", "0", "0");
        prompt.clear();
        UpdateCheck check(settings(server.address()), prompt, english.texts());
        // The present hour counted from the copy just fetched, so that no hour turns between the two.
        const QString local = QDir(settings(server.address()).workFolder).filePath(QStringLiteral("Infofile.txt"));
        check.now = [c, local] {
            return QFileInfo(local).lastModified().addSecs(c.shiftSeconds).addYears(c.shiftYears);
        };
        QString availability;
        const UpdateCheck::Outcome outcome = run(check, availability);
        if (c.old) {
            EXPECT_EQ(outcome, UpdateCheck::Outcome::Reported) << c.name;
            ASSERT_EQ(prompt.shown().size(), 1u) << c.name;
            EXPECT_EQ(prompt.shown()[0].text, english.texts().Strings(8172)) << c.name;
            EXPECT_TRUE(availability.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(outcome, UpdateCheck::Outcome::Newer) << c.name;
            EXPECT_TRUE(prompt.shown().empty()) << c.name;
        }
    }
}

TEST_F(Update, AServerThatCannotBeReachedEndsTheCheckSilently)
{
    UpdateSettings s = settings(server.address());
    server.server.close();
    UpdateCheck check(s, prompt, english.texts());
    QString availability;
    EXPECT_EQ(run(check, availability), UpdateCheck::Outcome::Silent);
    EXPECT_TRUE(prompt.shown().empty());
}

// A server that answers without the file leaves no copy: "cannot reach the internet, cannot fetch the
// file"; a file that came without its numbers is told as unreadable.
TEST_F(Update, AMissingInformationFileIsReported)
{
    const struct {
        const char* name;
        std::function<void(TestServer&)> serve;
        int text;
    } cases[] = {
        {"404", [](TestServer&) {}, 8170},
        {"too large", [](TestServer& t) { t.files[kInfoFilePath] = QByteArray(FileFetch::InfoFileMaxSize + 10, 'x'); }, 8170},
        {"no numbers", [](TestServer& t) { t.files[kInfoFilePath] = "KR7\r\nVersion=\r\nMinor=x\r\nRev=\r\nrel=\r\n"; }, 6805},
    };
    for (const auto& c : cases) {
        prompt.clear();
        server.files.clear();
        c.serve(server);
        UpdateCheck check(settings(server.address()), prompt, english.texts());
        QString availability;
        EXPECT_EQ(run(check, availability), UpdateCheck::Outcome::Reported) << c.name;
        ASSERT_EQ(prompt.shown().size(), 1u) << c.name;
        EXPECT_EQ(prompt.shown().front().text, english.texts().Strings(c.text)) << c.name;
    }
}

// Only an installer whose digest is the one the server publishes is handed on; any other is deleted.
// The fetch runs in the background: the call returns before the server has answered.
TEST_F(Update, TheInstallerIsVerifiedBeforeAnythingStartsIt)
{
    const QByteArray installer = "#!/bin/sh\necho update\n";
    const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    const QString digestPath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256");
    const QString target = QDir(settings(server.address()).workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"));
    struct Case {
        const char* what;
        std::function<void(TestServer&, UpdateSettings&)> serve;
        bool verified;
        int text;  // the message of a failure
    };
    const Case cases[] = {
        {"matching digest", [&](TestServer& t, UpdateSettings&) {
             t.files[digestPath] = digest + "  Kr7_Update_2016.exe\n";
             t.files[kSignaturePath] = maker.sign(installer);
         }, true, 0},
        {"other digest", [&](TestServer& t, UpdateSettings&) { t.files[digestPath] = QByteArray(64, 'a'); }, false, 8174},
        {"no digest", [&](TestServer&, UpdateSettings&) {}, false, 8174},
        {"no installer", [&](TestServer& t, UpdateSettings&) {
             t.files.remove(kInstallerPath);
             t.files[digestPath] = digest;
         }, false, 4968},
        {"too large", [&](TestServer& t, UpdateSettings& s) {
             t.files[digestPath] = digest;
             s.installerMaxBytes = installer.size() - 1;
         }, false, 4968},
        {"no answer", [&](TestServer& t, UpdateSettings& s) {
             t.silent << kInstallerPath;
             s.timeoutMs = 300;
         }, false, 8170},
    };
    for (const Case& c : cases) {
        prompt.clear();
        server.files.clear();
        server.silent.clear();
        server.files[kInstallerPath] = installer;
        UpdateSettings s = settings(server.address());
        c.serve(server, s);
        UpdateCheck check(s, prompt, english.texts());
        std::optional<std::optional<QString>> answer;
        check.fetchVerifiedInstaller([&](const std::optional<QString>& path) { answer = path; });
        EXPECT_FALSE(answer.has_value()) << c.what;
        waitUntil([&] { return answer.has_value(); });
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(answer->has_value(), c.verified) << c.what;
        EXPECT_EQ(QFile::exists(target), c.verified) << c.what;
        if (c.verified) {
            EXPECT_EQ(**answer, target);
            EXPECT_TRUE(prompt.shown().empty());
        } else {
            ASSERT_EQ(prompt.shown().size(), 1u) << c.what;
            EXPECT_EQ(prompt.shown()[0].text, english.texts().Strings(c.text) + s.HomePageAddress) << c.what;
        }
    }
}

// The digest proves the download whole; only the maker's signature proves who made it. An installer
// with the right digest is still deleted and never handed on unless the maker's public key verifies
// its signature.
TEST_F(Update, OnlyAnInstallerSignedWithTheMakersKeyIsHandedOn)
{
    const QByteArray installer = "#!/bin/sh\necho update\n";
    const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    const TestKeys stranger;
    const QString target = QDir(settings(server.address()).workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"));
    struct Case {
        const char* what;
        std::function<void(TestServer&, UpdateSettings&)> serve;
        bool verified;
    };
    const Case cases[] = {
        {"the maker's signature", [&](TestServer& t, UpdateSettings&) { t.files[kSignaturePath] = maker.sign(installer); }, true},
        {"another key's signature", [&](TestServer& t, UpdateSettings&) { t.files[kSignaturePath] = stranger.sign(installer); }, false},
        {"a wrong signature", [&](TestServer& t, UpdateSettings&) {
             QByteArray sig = QByteArray::fromBase64(maker.sign(installer));
             sig[10] = char(sig[10] ^ 0x20);
             t.files[kSignaturePath] = sig.toBase64();
         }, false},
        {"the signature of another file", [&](TestServer& t, UpdateSettings&) {
             t.files[kSignaturePath] = maker.sign("#!/bin/sh\necho other\n");
         }, false},
        {"no signature", [&](TestServer&, UpdateSettings&) {}, false},
        {"a signature that is no base64", [&](TestServer& t, UpdateSettings&) { t.files[kSignaturePath] = "not a signature!"; }, false},
        {"a signature too large", [&](TestServer& t, UpdateSettings&) {
             t.files[kSignaturePath] = maker.sign(installer) + QByteArray(4096, ' ');
         }, false},
        // The key shipped with the program is not the test's: the test's signature does not pass it.
        {"the shipped key", [&](TestServer& t, UpdateSettings& s) {
             t.files[kSignaturePath] = maker.sign(installer);
             s.UpdatePublicKey = UpdateSettings().UpdatePublicKey;
         }, false},
        {"a damaged key", [&](TestServer& t, UpdateSettings& s) {
             t.files[kSignaturePath] = maker.sign(installer);
             s.UpdatePublicKey = maker.publicText().left(20);
         }, false},
    };
    for (const Case& c : cases) {
        prompt.clear();
        server.files.clear();
        server.files[kInstallerPath] = installer;
        server.files[QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256")] = digest;
        UpdateSettings s = settings(server.address());
        c.serve(server, s);
        UpdateCheck check(s, prompt, english.texts());
        std::optional<std::optional<QString>> answer;
        check.fetchVerifiedInstaller([&](const std::optional<QString>& path) { answer = path; });
        waitUntil([&] { return answer.has_value(); });
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(answer->has_value(), c.verified) << c.what;
        EXPECT_EQ(QFile::exists(target), c.verified) << c.what;
        if (c.verified) {
            EXPECT_TRUE(prompt.shown().empty()) << c.what;
        } else {
            ASSERT_EQ(prompt.shown().size(), 1u) << c.what;
            EXPECT_EQ(prompt.shown()[0].text, english.texts().Strings(5725) + s.HomePageAddress) << c.what;
        }
    }
}

TEST(UpdateAddress, OnlyHttpsOrThisComputersOwnLoopbackIsUsed)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://update.example", true},
        {"HTTPS://update.example:8443/", true},
        {"http://update.example", false},
        {"http://192.0.2.10", false},
        {"http://localhost:8080", false},  // a name, which a resolver may send anywhere
        {"http://127.0.0.1:8080", true},
        {"http://127.1.2.3", true},
        {"http://[::1]:8080", true},
        {"ftp://update.example", false},
        {"file:///etc", false},
        {"update.example", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(UpdateAddressAllowed(QUrl(QString::fromLatin1(address))), allowed) << address;
        UpdateSettings s;
        s.UpdateServerAddress = QString::fromLatin1(address);
        EXPECT_EQ(s.addressAllowed(), allowed) << address;
        EXPECT_EQ(s.url(kInfoFilePath).isEmpty(), !allowed) << address;
    }
    EXPECT_TRUE(UpdateSettings().addressAllowed());
}

// A server address that is not https is asked nothing: the start-time check ends silently, the update
// says why it fetches nothing, and a redirection to such an address is not followed.
TEST_F(Update, AServerAddressThatIsNotHttpsIsAskedNothing)
{
    infoFile("2017", "0", "0");
    server.files[kInstallerPath] = "installer";
    const QString plain = QStringLiteral("http://localhost:%1").arg(server.server.serverPort());
    {
        UpdateCheck check(settings(plain), prompt, english.texts());
        QString availability;
        EXPECT_EQ(run(check, availability), UpdateCheck::Outcome::Silent);
        EXPECT_TRUE(prompt.shown().empty());
    }
    {
        UpdateCheck check(settings(plain), prompt, english.texts());
        std::optional<std::optional<QString>> answer;
        check.fetchVerifiedInstaller([&](const std::optional<QString>& path) { answer = path; });
        EXPECT_FALSE(answer.has_value());
        waitUntil([&] { return answer.has_value(); });
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->has_value());
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, english.texts().Strings(5726).arg(plain));
    }
    EXPECT_TRUE(server.requests.isEmpty()) << server.requests.join(u' ').toStdString();
    for (const bool allowed : {false, true}) {
        server.requests.clear();
        const QString to = (allowed ? server.address() : plain) + QStringLiteral("/moved.txt");
        server.redirects[kInfoFilePath] = to.toLatin1();
        server.files[QStringLiteral("/moved.txt")] = server.files[kInfoFilePath];
        FileFetch fetch(settings(server.address()).url(kInfoFilePath), QString(), 5000);
        std::optional<FileFetch::Result> result;
        fetch.start([&](const FileFetch::Result& r) { result = r; });
        waitUntil([&] { return result.has_value(); });
        ASSERT_TRUE(result.has_value()) << allowed;
        EXPECT_EQ(result->fetched, allowed) << allowed;
        EXPECT_EQ(server.requests.contains(QStringLiteral("/moved.txt")), allowed) << allowed;
    }
}

TEST_F(Update, AnUpdateLogThatCannotBeFetchedLeavesTheListEmpty)
{
    for (const bool tooLarge : {false, true}) {
        if (tooLarge)
            server.files[kUpdateLogPath] = "V#1@D#d1@T#t1|" + QByteArray(kUpdateLogMaxBytes, 'x');
        ShowUpdateLog w(settings(server.address()), prompt, english.texts());
        waitUntil([&] { return w.answered(); });
        EXPECT_TRUE(w.answered()) << tooLarge;
        EXPECT_EQ(w.ListOfUpdate->count(), 0) << tooLarge;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Update, TheUpdateLogListsItsEntries)
{
    server.files[kUpdateLogPath] = "V#1@D#d1@T#t1|V#2@D#d2@T#" + QByteArray(60, 'x') + "|\r\nsecond line\r\n";
    ShowUpdateLog w(settings(server.address()), prompt, english.texts());
    w.show();
    // The window is there at once; the log comes while the program goes on.
    EXPECT_FALSE(w.answered());
    EXPECT_EQ(w.ListOfUpdate->count(), 0);
    waitUntil([&] { return w.answered(); });
    ASSERT_EQ(w.ListOfUpdate->count(), 2);
    EXPECT_EQ(w.ListOfUpdate->item(0)->text(), QStringLiteral("1 Date:d1 t1"));
    EXPECT_EQ(w.ListOfUpdate->item(1)->text(), QStringLiteral("2 Date:d2 ") + QString(50, QLatin1Char('x')));
    EXPECT_EQ(w.SelectedUnit->text(), QStringLiteral("2 updates"));
    w.ListOfUpdate->setCurrentRow(1);
    EXPECT_TRUE(w.SelectedUnit->text().endsWith(QString(60, QLatin1Char('x'))));
    // The server's texts are shown as they are, never as rich text that could show local files.
    EXPECT_EQ(w.SelectedUnit->textFormat(), Qt::PlainText);
    w.Reset->click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8184)));
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ShowUpdateLog log(settings(server.address()), prompt, language.texts());
        log.show();
        waitUntil([&] { return log.answered(); });
        const QStringList unbound = kr7::testing::UnboundTexts(log, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
    }
}

}  // namespace

namespace {

struct UpdateWindow : Update {
    kr7::testing::ShippedLanguage svenska{QStringLiteral("Svenska.cod")};
    std::unique_ptr<CheckUpdate> open(std::int16_t minor, std::int16_t revision, int timeoutMs = 5000,
                                      std::function<QDateTime()> now = {})
    {
        UpdateSettings s = settings(server.address());
        s.minor = minor;
        s.revision = revision;
        s.timeoutMs = timeoutMs;
        s.comment = QStringLiteral("2016-12-01");
        s.UpdateServicePath = servicePath;
        auto w = std::make_unique<CheckUpdate>(CheckUpdateContext{s, prompt, svenska.texts(), starter(), std::move(now)});
        w->show();
        // The window is there at once; the server's answer comes while the program goes on.
        EXPECT_FALSE(w->answered());
        waitUntil([&] { return w->answered(); });
        QCoreApplication::processEvents();
        return w;
    }
    std::function<bool(const QString&)> starter()
    {
        return [this](const QString& program) {
            started << program;
            return true;
        };
    }
    // An update service program as an installation leaves it: a file the user may run.
    QString installService()
    {
        servicePath = dir.filePath(QStringLiteral("kr7_update_service"));
        QFile f(servicePath);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return servicePath;
    }
    QString servicePath;
    QStringList started;
};

TEST_F(UpdateWindow, ANewerEditionOnTheServerIsOffered)
{
    infoFile("2016", "3", "10");
    auto w = open(3, 9);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(w->INfolab->text(), QStringLiteral("Det finns ny version att hämta"));
    EXPECT_TRUE(w->Update->isVisible());
    const char* own[] = {"2016", "3", "9"};
    const char* latest[] = {"2016", "3", "10", "2017-04-06"};
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(w->Label[std::size_t(r)][1]->text(), QString::fromLatin1(own[r]));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(w->Label[std::size_t(r)][2]->text(), QString::fromLatin1(latest[r]));
    // The copy of the information file lies in the work folder.
    QFile copy(w->localCopy());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), server.files[kInfoFilePath]);
    // The own column: the year, minor number, revision and the release text.
    EXPECT_EQ(w->Label[3][1]->text(), QStringLiteral("2016-12-01"));
    // No update service program on this computer: said, with the home page; nothing is fetched or started.
    const QStringList before = server.requests;
    w->Update->click();
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Det finns inget automatisk uppdateringstjänst installerat. Du får "
                                                     "hämta senaste uppdateringen mauellt på hemsidan https://home.example/"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Kan ej uppdatera nu"));
    EXPECT_EQ(server.requests, before);
    EXPECT_TRUE(w->isVisible());
    const QStringList unbound = kr7::testing::UnboundTexts(*w, svenska.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("check_update_Sv"));
}

// The server's release text is shown as the text it is: markup that would load a local file as a
// picture stays visible text.
TEST_F(UpdateWindow, TheServersReleaseTextIsShownAsPlainText)
{
    const QString picture = QStringLiteral("<img src=\"%1\">").arg(dir.filePath(QStringLiteral("private.png")));
    server.files[kInfoFilePath] = "KR7\r\nVersion=2016\r\nMinor=3\r\nRevision=10\r\nrel=" + picture.toUtf8() + "\r\n";
    auto w = open(3, 9);
    QLabel* release = w->Label[3][2];
    EXPECT_EQ(release->text(), picture);
    EXPECT_EQ(release->textFormat(), Qt::PlainText);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(w->Label[std::size_t(r)][2]->textFormat(), Qt::PlainText) << r;
}

// An address that is not https: the window says so and goes, and the server hears nothing.
TEST_F(UpdateWindow, AServerAddressThatIsNotHttpsIsSaidAndNotAsked)
{
    infoFile("2016", "3", "10");
    UpdateSettings s = settings(QStringLiteral("http://localhost:%1").arg(server.server.serverPort()));
    auto w = std::make_unique<CheckUpdate>(CheckUpdateContext{s, prompt, svenska.texts(), starter(), {}});
    w->show();
    waitUntil([&] { return !prompt.shown().empty(); });
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, svenska.texts().Strings(5726).arg(s.UpdateServerAddress));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(UpdateWindow, TheSameEditionIsTheLatest)
{
    infoFile("2016", "3", "9");
    auto w = open(3, 9);
    EXPECT_EQ(w->INfolab->text(), QStringLiteral("Programmet är den senaste utgåvan av 2016"));
    EXPECT_FALSE(w->Update->isVisible());
    EXPECT_TRUE(w->isVisible());
}

// The installed update service program is started and the window stays; the server is asked for
// nothing more than the information file.
TEST_F(UpdateWindow, UpdateStartsTheInstalledServiceAndFetchesNothingElse)
{
    infoFile("2016", "3", "10");
    const QString service = installService();
    auto w = open(3, 9);
    ASSERT_TRUE(w->Update->isVisible());
    w->Update->click();
    EXPECT_EQ(started, QStringList{QFileInfo(service).absoluteFilePath()});
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(server.requests, QStringList{kInfoFilePath});
    // A file of that name that may not be run is no service program.
    QFile(service).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    started.clear();
    w->Update->click();
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Kan ej uppdatera nu"));
}

// The copy must be of the present hour (month, day and hour; the year takes no part): another hour says
// "Gammal fil" and the window stays with nothing of the server filled in.
TEST_F(UpdateWindow, AnInformationFileOfAnotherHourIsOld)
{
    struct Case {
        const char* name;
        qint64 shiftSeconds;
        int shiftYears;
        bool old;
    };
    const Case cases[] = {{"an hour later", 3600, 0, true}, {"a month later", 31 * 86400, 0, true},
                          {"a year later", 0, 1, false}, {"now", 0, 0, false}};
    for (const Case& c : cases) {
        infoFile("2016", "3", "10");
        prompt.clear();
        auto w = open(3, 9, 5000, [c] { return QDateTime::currentDateTime().addSecs(c.shiftSeconds).addYears(c.shiftYears); });
        EXPECT_TRUE(w->isVisible()) << c.name;
        if (c.old) {
            ASSERT_EQ(prompt.shown().size(), 1u) << c.name;
            EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Gammal fil")) << c.name;
            EXPECT_TRUE(w->Label[0][2]->text().isEmpty()) << c.name;
            EXPECT_FALSE(w->Update->isVisible()) << c.name;
        } else {
            EXPECT_TRUE(prompt.shown().empty()) << c.name;
            EXPECT_EQ(w->Label[2][2]->text(), QStringLiteral("10")) << c.name;
        }
    }
}

// A check that fails: what the server serves (or withholds) and the text that tells it.
struct FailedCheck {
    const char* name;
    std::function<void(TestServer&)> serve;
    int text;
};

TEST_F(UpdateWindow, ErrorPagesDamagedFilesAndSilenceEndWithAMessage)
{
    const FailedCheck cases[] = {
        // No file fetched: no local copy, and the message says so.
        {"404", [](TestServer&) {}, 8170},
        {"too large", [](TestServer& t) { t.files[kInfoFilePath] = QByteArray(FileFetch::InfoFileMaxSize + 10, 'x'); }, 8170},
        {"timeout", [](TestServer& t) { t.silent << kInfoFilePath; }, 8170},
        // A file fetched whose numbers cannot be read.
        {"no numbers", [](TestServer& t) { t.files[kInfoFilePath] = "KR7\r\nVersion=\r\nMinor=x\r\nRev=\r\nrel=\r\n"; }, 6805},
        {"too short", [](TestServer& t) { t.files[kInfoFilePath] = "KR7\r\nVersion=2016\r\n"; }, 6805},
    };
    for (const FailedCheck& c : cases) {
        server.files.clear();
        server.silent.clear();
        c.serve(server);
        prompt.clear();
        auto w = open(3, 9, 400);
        ASSERT_EQ(prompt.shown().size(), 1u) << c.name;
        EXPECT_EQ(prompt.shown().back().text, svenska.texts().Strings(c.text)) << c.name;
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible()) << c.name;
    }
}

TEST(UpdateJudgement, TheServersNumberAgainstTheOwnEdition)
{
    auto file = [](const char* minor, const char* revision) {
        return QByteArray("KR7\nVersion=2016\nx= ") + minor + "\n=" + revision + "\nrel =  2016-03-15  \n";
    };
    const UpdateVerdict newer = JudgeInfoFile(file("3", "10"), 3, 9);
    EXPECT_EQ(newer.kind, UpdateVerdict::Kind::Newer);
    EXPECT_EQ(newer.server.release, QStringLiteral("2016-03-15"));
    EXPECT_EQ(JudgeInfoFile(file("3", "9"), 3, 9).kind, UpdateVerdict::Kind::UpToDate);
    EXPECT_EQ(JudgeInfoFile(file("2", "999"), 3, 9).kind, UpdateVerdict::Kind::UpToDate);
    EXPECT_EQ(JudgeInfoFile("<html>Not found</html>", 3, 9).kind, UpdateVerdict::Kind::Unreadable);
    EXPECT_EQ(CombinedVersion(2016, 3, 10) - CombinedVersion(2016, 3, 9), 1);
    EXPECT_EQ(HourRes(QDateTime(QDate(2016, 3, 15), QTime(14, 37))), 31514);
}

TEST(HostLookupTest, TheGivenServersAnswerWithTheHostsAddresses)
{
    TestDns dns;
    dns.records = {QHostAddress(QStringLiteral("192.0.2.10")), QHostAddress(QStringLiteral("198.51.100.7"))};
    auto lookup = [](const QString& host, const QString& servers, int timeoutMs = 3000) {
        HostLookup l(host, servers, timeoutMs);
        std::optional<QString> result;
        l.start([&](const QString& r) { result = r; });
        waitUntil([&] { return result.has_value(); });
        return result.value_or(QStringLiteral("<no answer>"));
    };
    EXPECT_EQ(lookup(QStringLiteral("update.example"), dns.address()), QStringLiteral("192.0.2.10 198.51.100.7"));
    EXPECT_EQ(dns.queries, 1);
    // The same through the routine the update check uses.
    {
        std::optional<QString> result;
        const auto running = ResolveHostAddresses(QStringLiteral("update.example"), dns.address(),
                                                  [&](const QString& r) { result = r; });
        EXPECT_FALSE(result.has_value());
        waitUntil([&] { return result.has_value(); });
        EXPECT_EQ(result.value_or(QString()), QStringLiteral("192.0.2.10 198.51.100.7"));
        dns.queries = 1;
    }
    // Two servers, the first of which does not answer: only they are asked, and the one answer counts.
    QUdpSocket deaf;
    deaf.bind(QHostAddress::LocalHost, 0);
    const QString two = QStringLiteral("127.0.0.1:%1 ").arg(deaf.localPort()) + dns.address();
    EXPECT_EQ(lookup(QStringLiteral("update.example"), two), QStringLiteral("192.0.2.10 198.51.100.7"));
    EXPECT_EQ(dns.queries, 2);
    EXPECT_TRUE(deaf.hasPendingDatagrams());
    // A name that does not exist, and a server that never answers: empty text.
    dns.records.clear();
    EXPECT_EQ(lookup(QStringLiteral("nowhere.example"), dns.address()), QString());
    EXPECT_EQ(lookup(QStringLiteral("update.example"), QStringLiteral("127.0.0.1:%1").arg(deaf.localPort()), 300), QString());
    // The query asks for the A records of the name.
    const QByteArray q = HostLookup::query(QStringLiteral("a.bc"), 0x1234);
    EXPECT_EQ(q, QByteArray("\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x01" "a\x02" "bc\x00\x00\x01\x00\x01", 22));
    EXPECT_TRUE(HostLookup::query(QStringLiteral("a..b"), 1).isEmpty());
}

}  // namespace

namespace {

// What the window says behind a failure message: the failure, never that the program is the latest.
class WatchingPrompt : public kr7::testing::ScriptedPrompt {
public:
    std::function<void()> onMessage;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (onMessage)
            onMessage();
        return ScriptedPrompt::showMessage(text, buttons, icon, title);
    }
};

TEST_F(UpdateWindow, AFailedCheckNeverSaysTheProgramIsTheLatest)
{
    const FailedCheck cases[] = {
        {"404", [](TestServer&) {}, 8170},
        {"no numbers", [](TestServer& t) { t.files[kInfoFilePath] = "KR7\r\nVersion=\r\nMinor=x\r\nRev=\r\nrel=\r\n"; }, 6805},
        {"timeout", [](TestServer& t) { t.silent << kInfoFilePath; }, 8170},
    };
    const QString latest = svenska.texts().Strings(6689);
    for (const FailedCheck& c : cases) {
        server.files.clear();
        server.silent.clear();
        c.serve(server);
        WatchingPrompt watching;
        UpdateSettings s = settings(server.address());
        s.minor = 3;
        s.revision = 9;
        s.timeoutMs = 400;
        CheckUpdate w(CheckUpdateContext{s, watching, svenska.texts(), {}, {}});
        w.show();
        // Before the server answers the window claims nothing.
        EXPECT_NE(w.INfolab->text(), latest) << c.name;
        QString behind;
        watching.onMessage = [&] { behind = w.INfolab->text(); };
        waitUntil([&] { return w.answered(); });
        ASSERT_EQ(watching.shown().size(), 1u) << c.name;
        EXPECT_EQ(behind, svenska.texts().Strings(c.text)) << c.name;
        EXPECT_NE(behind, latest) << c.name;
    }
}

}  // namespace

namespace {

struct UpdateLogFromTheMenu : kr7::testing::WiredProgram {
    UpdateLogFromTheMenu() : WiredProgram({QStringLiteral("Language"), QStringLiteral("Climate")}) {}
    TestServer server;
};

}  // namespace

// The user's road: the help menu's update log fetches the log from the server the settings name and
// lists its entries; a click shows one whole.
TEST_F(UpdateLogFromTheMenu, TheHelpMenusEntryListsTheServersLog)
{
    {
        const std::unique_ptr<Registry> reg = app->openRegistry();
        ASSERT_NE(reg, nullptr);
        reg->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdateServerAddress"),
                          server.address());
    }
    server.files[kUpdateLogPath] = "V#2016.10.3@D#2016-10-01@T#Rättade fel|V#2016.10.4@D#2016-11-01@T#" + QByteArray(60, 'y') + "|";
    choose("mnu_Showupdate");
    auto* w = app->mainWindow().findChild<ShowUpdateLog*>(QStringLiteral("ShowUpdateLog"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    waitUntil([&] { return w->answered(); });
    ASSERT_EQ(w->ListOfUpdate->count(), 2);
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(w->ListOfUpdate->item(1)->text(),
              QStringLiteral("2016.10.4 ") + texts.Strings(8186) + QStringLiteral(":2016-11-01 ") + QString(50, QLatin1Char('y')));
    EXPECT_EQ(w->SelectedUnit->text(), QStringLiteral("2") + texts.Strings(8185));
    w->ListOfUpdate->setCurrentRow(1);
    EXPECT_TRUE(w->SelectedUnit->text().endsWith(QString(60, QLatin1Char('y'))));
    EXPECT_TRUE(server.requests.contains(kUpdateLogPath));
}

namespace {

struct UpdateLogLanguage : kr7::testing::LanguageChoosingProgram {
    UpdateLogLanguage() : LanguageChoosingProgram({QStringLiteral("Language"), QStringLiteral("Climate")}) {}
    TestServer server;
};

}  // namespace

// The update log open over a change of language: its list lines, its count and the entry shown speak the
// language chosen now, as a log opened then does.
TEST_F(UpdateLogLanguage, AnOpenLogFollowsTheLanguageChosen)
{
    {
        const std::unique_ptr<Registry> reg = app->openRegistry();
        ASSERT_NE(reg, nullptr);
        reg->SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("UpdateServerAddress"),
                          server.address());
    }
    server.files[kUpdateLogPath] = "V#2016.10.3@D#2016-10-01@T#Rättade fel|V#2016.10.4@D#2016-11-01@T#Nytt|";
    chooseLanguage(QStringLiteral("Svenska"));
    choose("mnu_Showupdate");
    auto* w = app->mainWindow().findChild<ShowUpdateLog*>(QStringLiteral("ShowUpdateLog"));
    ASSERT_NE(w, nullptr);
    waitUntil([&] { return w->answered(); });
    ASSERT_EQ(w->ListOfUpdate->count(), 2);
    EXPECT_EQ(w->ListOfUpdate->item(0)->text(), QStringLiteral("2016.10.3 Datum:2016-10-01 Rättade fel"));
    EXPECT_EQ(w->SelectedUnit->text(), QStringLiteral("2 st uppdateringar"));
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(w->ListOfUpdate->item(0)->text(), QStringLiteral("2016.10.3 Date:2016-10-01 Rättade fel"));
    EXPECT_EQ(w->ListOfUpdate->item(1)->text(), QStringLiteral("2016.10.4 Date:2016-11-01 Nytt"));
    EXPECT_EQ(w->SelectedUnit->text(), QStringLiteral("2 updates"));
    w->ListOfUpdate->setCurrentRow(1);
    chooseLanguage(QStringLiteral("Svenska"));
    EXPECT_EQ(w->SelectedUnit->text(),
              QStringLiteral("Version 2016.10.4\nDatum 2016-11-01\nÅtgärd:\nNytt"));
    EXPECT_EQ(w->ListOfUpdate->currentRow(), 1);
    w->close();
}
