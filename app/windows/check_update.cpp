/*
 * Compares the program's own edition with the one described in a file on the update server and
 * shows both side by side. CheckUpdate starts a FileFetch from its constructor, and the answer
 * comes back through the event loop to handle(), which checks the fetch, the hour of the local
 * copy and the content, in that order, before it fills in the server's column. The update button
 * appears only for a newer edition and starts a local program. HostLookup works apart from the
 * window: it finds a host's IPv4 addresses through the system or given name servers and reports
 * them once, separated by spaces.
 */
#include "app/windows/check_update.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>
#include <QVBoxLayout>

namespace kr7 {

namespace {

constexpr int UpdCaptionText = 6670, UpdEditionText = 6672, UpdRevisionText = 6681, UpdOwnText = 6683, UpdServerText = 6684;
constexpr int UpdLatestText = 6689, UpdNewerText = 6804, UpdUnreadableText = 6805;
constexpr int UpdVersionText = 2431, UpdDateText = 2475, UpdUpdateText = 7950;
constexpr int UpdNoFileText = 8170, UpdNoContactText = 8171, UpdOldFileText = 8172;
// No update service program installed (the home page's address follows), and its title.
constexpr int UpdNoServiceText = 3033, UpdNoServiceTitleText = 3034;
// The year of the own edition is fixed here, while minor and revision come from the settings; the
// window shows this year and JudgeInfoFile compares with it.
constexpr int UpdOwnYear = 2016;

}  // namespace

// ---- Files of the update server ----

FileFetch::FileFetch(QUrl url, QString copyPath, int timeoutMs, qint64 maxSize, QObject* parent)
    : QObject(parent), url_(std::move(url)), copyPath_(std::move(copyPath)), timeoutMs_(timeoutMs), maxSize_(maxSize),
      manager_(std::make_unique<QNetworkAccessManager>())
{
}

FileFetch::~FileFetch()
{
    // abort() emits finished() at once, so the connections to this object are cut first; otherwise
    // done_ would be called from a destructor.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void FileFetch::start(std::function<void(const Result&)> done)
{
    done_ = std::move(done);
    if (!copyPath_.isEmpty()) {
        QDir().mkpath(QFileInfo(copyPath_).absolutePath());
        // The old copy goes before anything is asked, even for a refused address. FailedFetchText
        // relies on this: a copy found after a failed fetch is then not one left from an earlier
        // run.
        QFile::remove(copyPath_);
    }
    // Only over https (UpdateAddressAllowed): an address that is not one is not asked at all.
    if (!UpdateAddressAllowed(url_)) {
        // The refusal is reported from the event loop, so that done does not run inside start();
        // with this as context, the call is dropped if the object is destroyed first.
        QTimer::singleShot(0, this, [this] {
            Result r;
            r.unreachable = true;
            if (done_)
                done_(r);
        });
        return;
    }
    QNetworkRequest request(url_);
    // Always the server's current file, never a cached copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(timeoutMs_);
    reply_ = manager_->get(request);
    // A redirection is followed only to an address that is itself one to use.
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        // The target may be relative, so it is resolved against the current address before it is
        // judged. Under this redirect policy the request waits until redirectAllowed is emitted.
        if (UpdateAddressAllowed(reply_->url().resolved(to)))
            emit reply_->redirectAllowed();
        else
            reply_->abort();
    });
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        body_ += reply_->readAll();
        if (body_.size() > maxSize_) {
            // Set before abort(), which runs the finished handler at once; that handler reads the
            // flag and sets reply_ to null.
            tooLarge_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this] {
        QNetworkReply* reply = reply_;
        // Cleared before done_ is called, so the destructor does not abort a reply that has ended.
        reply_ = nullptr;
        reply->deleteLater();
        // Data that arrived after the last readyRead is still taken, and the size is then checked
        // again below.
        if (!tooLarge_)
            body_ += reply->readAll();
        Result r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        if (tooLarge_ || body_.size() > maxSize_) {
            r.fetched = false;
        } else if (error != QNetworkReply::NoError) {
            // Status 0 means no HTTP answer came at all, as when the connection fails; a 404 is an
            // error too, but the server was reached.
            r.unreachable = r.status == 0;
        } else if (r.status == 200) {
            // A failed write of the copy counts as a failed fetch, even though the body is
            // complete.
            r.fetched = copyPath_.isEmpty() || WriteFileSafely(copyPath_, body_);
            r.body = body_;
        }
        if (done_)
            done_(r);
    });
}

int FailedFetchText(const QString& localCopy)
{
    return QFileInfo::exists(localCopy) ? UpdNoContactText : UpdNoFileText;
}

UpdateVerdict JudgeInfoFile(const QByteArray& body, std::int16_t ownMinor, std::int16_t ownRevision)
{
    UpdateVerdict v;
    const QStringList lines = QString::fromLatin1(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    const std::optional<UpdateInfo> info = ParseInfoFile(lines);
    if (!info)
        return v;
    v.server = *info;
    // Only a strictly higher edition on the server counts as newer; an equal or lower one gives
    // UpToDate.
    v.kind = CombinedVersion(info->year, info->minor, info->revision) > CombinedVersion(UpdOwnYear, ownMinor, ownRevision)
                 ? UpdateVerdict::Kind::Newer
                 : UpdateVerdict::Kind::UpToDate;
    return v;
}

// ---- Host lookup ----

HostLookup::HostLookup(QString host, QString servers, int timeoutMs, QObject* parent)
    : QObject(parent), host_(std::move(host)), servers_(std::move(servers)), timeoutMs_(timeoutMs)
{
}

HostLookup::~HostLookup() = default;

QByteArray HostLookup::query(const QString& host, quint16 id)
{
    QByteArray q;
    q.append(char(id >> 8)).append(char(id & 0xff));
    q.append(char(0x01)).append(char(0x00));  // a standard query, recursion desired
    q.append(char(0)).append(char(1));        // one question
    // The answer, authority and additional counts are zero, which completes the 12-byte header.
    q.append(6, char(0));
    const QByteArray name = QUrl::toAce(host);
    if (name.isEmpty() || name.size() > 253)
        return {};
    for (const QByteArray& label : name.split('.')) {
        if (label.isEmpty() || label.size() > 63)
            return {};
        // Each label is preceded by its length: ab.cd becomes 2 a b 2 c d, and the zero after the
        // loop ends the name. Lengths above 63 are ruled out because the two top bits mark a
        // pointer.
        q.append(char(label.size())).append(label);
    }
    q.append(char(0));
    q.append(char(0)).append(char(1));  // type A
    q.append(char(0)).append(char(1));  // class IN
    return q;
}

// Reads the IPv4 addresses out of a DNS answer. A damaged question section gives none; a record
// cut short ends the reading and keeps the addresses found before it.
std::vector<QHostAddress> HostLookup::answerAddresses(const QByteArray& a, quint16 id)
{
    std::vector<QHostAddress> out;
    auto byte = [&](qsizetype i) { return quint8(a[i]); };
    auto word = [&](qsizetype i) { return quint16(byte(i) << 8 | byte(i + 1)); };
    // The size is tested first, since the other tests read header bytes. The packet must carry the
    // query's id, have the response bit set and report no error.
    if (a.size() < 12 || word(0) != id || (byte(2) & 0x80) == 0 || (byte(3) & 0x0f) != 0)
        return out;
    const int questions = word(4), answers = word(6);
    qsizetype p = 12;
    // A name: labels, or a pointer that ends it.
    auto skipName = [&]() {
        while (p < a.size()) {
            const quint8 len = byte(p);
            if (len == 0) {
                ++p;
                return true;
            }
            if ((len & 0xc0) == 0xc0) {
                // A pointer takes two bytes and is not followed, as only the position after the
                // name matters here.
                p += 2;
                return p <= a.size();
            }
            p += 1 + len;
        }
        return false;
    };
    for (int q = 0; q < questions; ++q) {
        if (!skipName() || p + 4 > a.size())
            return {};
        p += 4;
    }
    for (int r = 0; r < answers; ++r) {
        if (!skipName() || p + 10 > a.size())
            return out;
        // The fixed part of a record is 10 bytes: type, class, a 4-byte time to live that is
        // skipped here, and the length of the data.
        const quint16 type = word(p), cls = word(p + 2), length = word(p + 8);
        p += 10;
        if (p + length > a.size())
            return out;
        if (type == 1 && cls == 1 && length == 4)
            out.emplace_back(quint32(byte(p)) << 24 | quint32(byte(p + 1)) << 16 | quint32(byte(p + 2)) << 8 | byte(p + 3));
        // Records of other kinds, such as an alias, are passed over by their length.
        p += length;
    }
    return out;
}

void HostLookup::start(std::function<void(const QString&)> done)
{
    done_ = std::move(done);
    const QStringList servers = servers_.split(u' ', Qt::SkipEmptyParts);
    if (servers.isEmpty()) {
        // The system's resolver, in the background.
        QHostInfo::lookupHost(host_, this, [this](const QHostInfo& info) {
            QStringList found;
            for (const QHostAddress& a : info.addresses())
                if (a.protocol() == QAbstractSocket::IPv4Protocol)
                    found << a.toString();
            finish(found.join(u' '));
        });
        return;
    }
    // bounded() excludes its upper end, so the id is 1 to 65534; answers are matched to the query
    // by it.
    id_ = quint16(QRandomGenerator::global()->bounded(1, 65535));
    const QByteArray q = query(host_, id_);
    if (q.isEmpty()) {
        QTimer::singleShot(0, this, [this] { finish(QString()); });
        return;
    }
    socket_ = std::make_unique<QUdpSocket>();
    socket_->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    connect(socket_.get(), &QUdpSocket::readyRead, this, [this] {
        while (socket_ && socket_->hasPendingDatagrams()) {
            QByteArray answer(int(socket_->pendingDatagramSize()), Qt::Uninitialized);
            socket_->readDatagram(answer.data(), answer.size());
            const QByteArray a = answer;
            // The first answer to this query is the one.
            if (a.size() >= 2 && quint16(quint8(a[0]) << 8 | quint8(a[1])) == id_) {
                // An answer with the right id ends the lookup even if it holds no IPv4 address;
                // the result is then empty.
                QStringList found;
                for (const QHostAddress& address : answerAddresses(a, id_))
                    found << address.toString();
                finish(found.join(u' '));
                return;
            }
        }
    });
    for (const QString& server : servers) {
        // An entry is an IPv4 address with an optional port after a colon, 53 if absent. A host
        // name fails the test below and is skipped, and so is a port that is not a number, since
        // toInt() gives 0.
        const QString host = server.section(u':', 0, 0);
        const int port = server.contains(u':') ? server.section(u':', 1).toInt() : 53;
        const QHostAddress address(host);
        if (address.protocol() == QAbstractSocket::IPv4Protocol && port > 0 && port < 65536)
            socket_->writeDatagram(q, address, quint16(port));
    }
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { finish(QString()); });
    // The servers have been asked by now and share this one limit. If every entry was skipped, the
    // lookup ends through this timer with an empty result.
    timer_->start(timeoutMs_);
}

void HostLookup::finish(const QString& result)
{
    // An answer and the timeout can both lead here; the first one wins and done_ is called once.
    if (finished_)
        return;
    finished_ = true;
    if (timer_)
        timer_->stop();
    if (socket_)
        socket_->close();
    if (done_)
        done_(result);
}

// The caller must keep the returned object until done has been called; destroying it earlier drops
// the result.
std::unique_ptr<HostLookup> ResolveHostAddresses(const QString& host, const QString& servers,
                                                 std::function<void(const QString&)> done)
{
    auto lookup = std::make_unique<HostLookup>(host, servers);
    lookup->start(std::move(done));
    return lookup;
}

// ---- The window ----

CheckUpdate::CheckUpdate(CheckUpdateContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("CheckUpdate"));
    setProperty("Tag", UpdCaptionText);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const int rowTexts[4] = {UpdVersionText, UpdEditionText, UpdRevisionText, UpdDateText};
    grid->addWidget(Named(new QLabel(this), QStringLiteral("LabelOwn"), UpdOwnText), 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("LabelServer"), UpdServerText), 0, 2);
    for (int r = 0; r < 4; ++r) {
        // Column 0 holds the row captions; columns 1 and 2 get no text number and are filled with
        // the own and the server's values.
        for (int k = 0; k < 3; ++k) {
            Label[std::size_t(r)][std::size_t(k)] =
                Named(new QLabel(this), QStringLiteral("Label_%1_%2").arg(r).arg(k), k == 0 ? rowTexts[r] : 0);
            grid->addWidget(Label[std::size_t(r)][std::size_t(k)], r + 1, k);
        }
        // The release dates are the makers' own texts, and the server's are shown as they are: never as
        // rich text, which could load pictures from this computer's files into the window.
        Label[std::size_t(r)][1]->setProperty("DataText", true);
        Label[std::size_t(r)][2]->setProperty("DataText", true);
        Label[std::size_t(r)][2]->setTextFormat(Qt::PlainText);
    }
    outer->addLayout(grid);
    INfolab = Named(new QLabel(this), QStringLiteral("INfolab"), UpdLatestText);
    outer->addWidget(INfolab);
    auto* buttons = new QHBoxLayout;
    Update = Named(new QPushButton(this), QStringLiteral("Update"), UpdUpdateText);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addStretch();
    buttons->addWidget(Update);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    Update->hide();
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Update, &QPushButton::clicked, this, [this] { Update_Click(); });
    SetFormLanguageTexts(*this, c_.texts);
    setWindowTitle(c_.texts.Strings(UpdCaptionText));
    // Whether the program is the latest edition is known only once the server has answered.
    INfolab->clear();
    // The program's own edition at once; the server's when it answers.
    const QString own[4] = {QString::number(UpdOwnYear), QString::number(c_.settings.minor),
                            QString::number(c_.settings.revision), c_.settings.comment};
    for (int r = 0; r < 4; ++r)
        Label[std::size_t(r)][1]->setText(own[r]);

    if (!c_.settings.addressAllowed()) {
        // Said at once, and the window goes: nothing is asked of a server that is not reached over https.
        answered_ = true;
        // Waits for the event loop, because a reject() inside the constructor would come before
        // the window is shown.
        QTimer::singleShot(0, this, [this] {
            c_.prompt.message(c_.texts.Strings(UpdateAddressRefusedText).arg(c_.settings.UpdateServerAddress),
                              Buttons::Ok, Icon::Exclamation);
            reject();
        });
        return;
    }
    // The copy written by the fetch is the file that handle() inspects, so both take its path from
    // localCopy().
    fetch_ = std::make_unique<FileFetch>(c_.settings.url(kInfoFilePath), localCopy(), c_.settings.timeoutMs);
    fetch_->start([this](const FileFetch::Result& r) { handle(r); });
}

CheckUpdate::~CheckUpdate() = default;

QString CheckUpdate::localCopy() const
{
    return QDir(c_.settings.workFolder).filePath(QStringLiteral("Infofile.txt"));
}

void CheckUpdate::handle(const FileFetch::Result& r)
{
    answered_ = true;
    const Texts& t = c_.texts;
    if (!r.fetched) {
        // No contact, an error page or a file too large: no local copy is left, which the message says;
        // a copy that is there after all came with a failed download. Either way the window goes, and
        // behind the message it says the same, not that the program would be the latest.
        const QString failure = t.Strings(FailedFetchText(localCopy()));
        INfolab->setText(failure);
        c_.prompt.message(failure);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // The copy must be of this hour: a file of another hour is not the server's present one. The window
    // stays with nothing of the server filled in.
    const QDateTime now = c_.now ? c_.now() : QDateTime::currentDateTime();
    if (HourRes(QFileInfo(localCopy()).lastModified()) != HourRes(now)) {
        INfolab->setText(t.Strings(UpdOldFileText));
        c_.prompt.message(t.Strings(UpdOldFileText));
        return;
    }
    const UpdateVerdict v = JudgeInfoFile(r.body, c_.settings.minor, c_.settings.revision);
    if (v.kind == UpdateVerdict::Kind::Unreadable) {
        INfolab->setText(t.Strings(UpdUnreadableText));
        c_.prompt.message(t.Strings(UpdUnreadableText));
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    const QString server[4] = {QString::number(v.server.year), QString::number(v.server.minor),
                               QString::number(v.server.revision), v.server.release};
    for (int row = 0; row < 4; ++row)
        Label[std::size_t(row)][2]->setText(server[row]);
    const bool newer = v.kind == UpdateVerdict::Kind::Newer;
    Update->setVisible(newer);
    INfolab->setText(t.Strings(newer ? UpdNewerText : UpdLatestText));
}

void CheckUpdate::Update_Click()
{
    // Only the program the installation left on this computer is started, never a fetched one.
    const QString program = c_.settings.UpdateServicePath;
    const QFileInfo info(program);
    if (!program.isEmpty() && info.isFile() && info.isExecutable()) {
        // startService, when set, takes the place of starting the process. A start that fails
        // falls through to the same message as a missing program.
        const bool started = c_.startService ? c_.startService(info.absoluteFilePath())
                                             : QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
        if (started)
            return;
    }
    c_.prompt.message(c_.texts.Strings(UpdNoServiceText) + c_.settings.HomePageAddress, Buttons::Ok, Icon::None,
                      c_.texts.Strings(UpdNoServiceTitleText));
}

}  // namespace kr7
