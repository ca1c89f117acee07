// The check for a newer edition from the Help menu, and what it and the start-time check share: the
// information file fetched in the background (no cache, a time limit, status 200 only, a size limit, the
// copy kept in the user's cache folder), the judgement of its versions, and the host lookup that asks
// given DNS servers for a host's IPv4 addresses. Nothing here blocks the windows while it waits.
#pragma once

#include "app/windows/update_check.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;
class QUdpSocket;

namespace kr7 {

class Prompt;
class Texts;

// One file fetched over HTTP in the background: no cache, a time limit, status 200 only and a size
// limit; the copy is written only when the whole file has come.
class FileFetch : public QObject {
    Q_OBJECT
public:
    // A file larger than this is no information file.
    static constexpr qint64 InfoFileMaxSize = 64 * 1024;
    struct Result {
        bool fetched = false;      // status 200, whole, within the size; the copy is written
        bool unreachable = false;  // the server could not be found or reached, or did not answer in time
        int status = 0;            // the HTTP status, 0 without an answer
        QByteArray body;
    };
    // copyPath: where the fetched file is kept (an older copy is removed first); empty: nowhere.
    FileFetch(QUrl url, QString copyPath, int timeoutMs, qint64 maxSize = InfoFileMaxSize, QObject* parent = nullptr);
    ~FileFetch() override;
    // done comes later, never before start returns.
    void start(std::function<void(const Result&)> done);

private:
    QUrl url_;
    QString copyPath_;
    int timeoutMs_;
    qint64 maxSize_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    bool tooLarge_ = false;
    std::function<void(const Result&)> done_;
};

// What an information file says against the program's own edition.
struct UpdateVerdict {
    enum class Kind { Unreadable, UpToDate, Newer };
    Kind kind = Kind::Unreadable;
    UpdateInfo server;
};
UpdateVerdict JudgeInfoFile(const QByteArray& body, std::int16_t ownMinor, std::int16_t ownRevision);

// The text that tells an information file that did not come: no copy after the download (8170, "no
// contact, cannot fetch the file"), or a copy beside a download that reported failure (8171).
int FailedFetchText(const QString& localCopy);

// The IPv4 addresses of a host, in the order of the answer. servers: empty for the system's resolver,
// else IPv4 addresses separated by blanks, each optionally with ":port" (53 when none); only they are
// asked. The answer comes to done as the dotted addresses separated by single blanks, empty when the
// lookup fails, finds nothing or no server answers within the time limit.
class HostLookup : public QObject {
    Q_OBJECT
public:
    HostLookup(QString host, QString servers, int timeoutMs = 3000, QObject* parent = nullptr);
    ~HostLookup() override;
    void start(std::function<void(const QString&)> done);

    // A DNS query for the A records of host (id, recursion desired); empty when the name cannot be put
    // into a query.
    static QByteArray query(const QString& host, quint16 id);
    // The A records of an answer to the query with that id, in order.
    static std::vector<QHostAddress> answerAddresses(const QByteArray& answer, quint16 id);

private:
    void finish(const QString& result);

    QString host_, servers_;
    int timeoutMs_;
    quint16 id_ = 0;
    std::unique_ptr<QUdpSocket> socket_;
    QTimer* timer_ = nullptr;
    std::function<void(const QString&)> done_;
    bool finished_ = false;
};

// The host's IPv4 addresses as HostLookup finds them, handed to done (never before the call returns);
// the lookup runs while the returned object lives.
std::unique_ptr<HostLookup> ResolveHostAddresses(const QString& host, const QString& servers,
                                                 std::function<void(const QString& addresses)> done);

// What the update check window reads of the program.
struct CheckUpdateContext {
    UpdateSettings settings;
    Prompt& prompt;
    const Texts& texts;
    // Starts the update service program installed on this computer in a window of its own and returns at
    // once; false when it could not be started. None: started as a detached process. This window fetches
    // nothing but the information file and never starts anything it fetched.
    std::function<bool(const QString& program)> startService;
    // The time now, against which the copy of the information file must be of the same hour. None: the
    // clock.
    std::function<QDateTime()> now;
};

class CheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit CheckUpdate(CheckUpdateContext context, QWidget* parent = nullptr);
    ~CheckUpdate() override;

    // Grid: rows Version, edition, revision, date; column 1 the program's, column 2 the server's.
    std::array<std::array<QLabel*, 3>, 4> Label{};
    QLabel* INfolab;
    QPushButton* Update;
    QPushButton* Cancel;
    // True once the server's answer was handled.
    bool answered() const { return answered_; }
    // The copy of the information file.
    QString localCopy() const;
    // The Update button: starts the installed update service program, or says that there is none.
    void Update_Click();

private:
    void handle(const FileFetch::Result& result);

    CheckUpdateContext c_;
    std::unique_ptr<FileFetch> fetch_;
    bool answered_ = false;
};

}  // namespace kr7
