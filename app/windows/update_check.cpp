/*
 * Judges whether the update server has a newer edition and hands on its installer only after two
 * checks. Plain functions decide on addresses, signatures, version numbers and the server's texts;
 * UpdateCheck strings them together with background fetches, each step started from the callback
 * of the one before. The start-time check runs from host lookup to information file to verdict,
 * the update from installer to digest to signature. Every branch ends by calling done, so a new
 * branch must do so too. The running lookup and fetches are held in members, since a local object
 * would be gone when the starting method returns.
 */
#include "app/windows/update_check.h"

#include "app/windows/check_update.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/settings/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <QTimer>

#include <sodium.h>

namespace kr7 {

namespace {
// The installer could not be fetched (no answer, an error page, a file too large).
constexpr int NoInstallerText = 4968;
// The installer is not signed with the maker's key.
constexpr int NotSignedText = 5725;
// "Gammal fil": the information file is not of the present hour.
constexpr int OldInfoFileText = 8172;
// The largest signature file taken: a signature is 88 characters of base64.
constexpr qint64 SignatureMaxBytes = 1024;
}  // namespace

// A value that is missing or empty leaves the field as it was, so a blank registry entry cannot
// wipe out a default. The work folder, the version numbers and the download limits are not read
// here; the caller sets them.
void UpdateSettings::readFrom(const Registry& registry)
{
    const QString key = Registry::programKey();
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdateServerAddress")); v && !v->isEmpty())
        UpdateServerAddress = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("HomePageAddress")); v && !v->isEmpty())
        HomePageAddress = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdateDigestPath")); v && !v->isEmpty())
        DigestPath = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdatePublicKey")); v && !v->isEmpty())
        UpdatePublicKey = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdateServicePath")); v && !v->isEmpty())
        UpdateServicePath = *v;
}

QUrl UpdateSettings::url(const QString& path) const
{
    // CheckAndUpdate sees the empty address as invalid and ends silently. fetchVerifiedInstaller
    // asks addressAllowed itself first, because there the user is told.
    if (!addressAllowed())
        return {};
    QString base = UpdateServerAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

bool UpdateSettings::addressAllowed() const
{
    return UpdateAddressAllowed(QUrl(UpdateServerAddress));
}

bool UpdateAddressAllowed(const QUrl& url)
{
    // A text without a scheme, such as "update.example", parses as a path with no host and is
    // refused here.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    return scheme == QLatin1String("http") && !host.isNull() && host.isLoopback();
}

bool UpdateSignatureValid(const QByteArray& data, const QByteArray& signature, const QString& publicKey)
{
    // A negative result alone is failure: libsodium returns 1 when it is already initialised, so
    // repeated calls are fine.
    if (sodium_init() < 0)
        return false;
    // Empty bytes stand for failure. The exact size matters, because the verification below gets
    // bare pointers and reads a fixed 32 bytes of key and 64 of signature whatever the arrays
    // hold.
    const auto decode = [](const QByteArray& text, qsizetype size) {
        const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        return decoded && decoded.decoded.size() == size ? decoded.decoded : QByteArray();
    };
    const QByteArray key = decode(publicKey.toLatin1(), crypto_sign_PUBLICKEYBYTES);
    const QByteArray sig = decode(signature, crypto_sign_BYTES);
    if (key.isEmpty() || sig.isEmpty())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(sig.constData()),
                                       reinterpret_cast<const unsigned char*>(data.constData()),
                                       static_cast<unsigned long long>(data.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData()))
           == 0;
}

std::int64_t CombinedVersion(std::int32_t year, std::int32_t minor, std::int32_t revision)
{
    // The cast comes before the multiplication so that it is done in 64 bits. Minor and revision
    // have three digits each: 2016.11.2 gives 2016011002. From 1000 on they would carry over:
    // 2016.1000.0 equals 2017.0.0.
    return std::int64_t(year) * 1000000 + std::int64_t(minor) * 1000 + revision;
}

// 15 March at 14:30 gives 3 x 10000 + 15 x 100 + 14 = 31514. Fit for an equality test only: 14:01
// and 14:59 give the same number, 14:59 and 15:00 do not.
std::int32_t HourRes(const QDateTime& time)
{
    return time.date().month() * 10000 + time.date().day() * 100 + time.time().hour();
}

std::optional<UpdateInfo> ParseInfoFile(const QStringList& lines)
{
    if (lines.size() < 5)
        return std::nullopt;
    auto value = [&](int line) {
        const QString& t = lines[line];
        // The cut is at the first "=", so a release text may itself contain "=".
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        return (eq < 0 ? t : t.mid(eq + 1)).trimmed();
    };
    UpdateInfo info;
    std::int16_t* numbers[] = {&info.year, &info.minor, &info.revision};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = value(1 + i).toInt(&ok);
        // Checked before narrowing: 99999 would otherwise wrap round to -31073 and be compared as
        // a year.
        if (!ok || n < -32768 || n > 32767)
            return std::nullopt;
        *numbers[i] = std::int16_t(n);
    }
    info.release = value(4);
    return info;
}

std::vector<UpdateLogEntry> ParseUpdateLog(const QString& line)
{
    std::vector<UpdateLogEntry> entries;
    const QStringList elements = line.split(QLatin1Char('|'));
    auto field = [](const QString& f, QString& out) {
        // The value runs from the first "#" to the next one (or to the field's end).
        const QStringList parts = f.split(QLatin1Char('#'));
        // "V#1" splits into "V" and "1"; without a "#" there is no value to take.
        if (parts.size() < 2)
            return false;
        out = parts[1];
        return true;
    };
    // The split of "a|b|" has an empty third element, which the bound i + 1 leaves out; an empty
    // line has one element and gives no entries. The limit counts entries kept, not malformed ones
    // passed over.
    for (qsizetype i = 0; i + 1 < elements.size() && entries.size() < 201; ++i) {
        const QStringList fields = elements[i].split(QLatin1Char('@'));
        UpdateLogEntry e;
        // The size test must come first, as the fields are indexed after it. Fields past the third
        // are ignored, so a description ends at its first "@". A half-filled entry is dropped with
        // the loop's own e.
        if (fields.size() < 3 || !field(fields[0], e.version) || !field(fields[1], e.date)
            || !field(fields[2], e.description))
            continue;
        entries.push_back(e);
    }
    return entries;
}

// The prompt and the texts are held by reference and must outlive this object.
UpdateCheck::UpdateCheck(UpdateSettings settings, Prompt& prompt, const Texts& texts)
    : settings_(std::move(settings)), prompt_(prompt), texts_(texts)
{
}

// Defined here because the header only declares HostLookup and FileFetch, and unique_ptr needs the
// whole type to delete them.
UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::CheckAndUpdate(std::function<void(Outcome, const QString&)> done)
{
    const QUrl info = settings_.url(kInfoFilePath);
    // A server that cannot be found or reached ends the check without a word.
    if (!info.isValid() || info.host().isEmpty()) {
        // Put off to the event loop, so that done is not called before this method has returned.
        QTimer::singleShot(0, [done] { done(Outcome::Silent, QString()); });
        return;
    }
    // The addresses found only tell whether the host is known; the fetch goes to the URL with its
    // name.
    lookup_ = ResolveHostAddresses(info.host(), QString(), [this, info, done](const QString& addresses) {
        if (addresses.isEmpty()) {
            done(Outcome::Silent, QString());
            return;
        }
        const QString local = QDir(settings_.workFolder).filePath(QStringLiteral("Infofile.txt"));
        fetch_ = std::make_unique<FileFetch>(info, local, settings_.timeoutMs);
        fetch_->start([this, done, local](const FileFetch::Result& r) {
            // This must be tested before the plain !fetched below, or an unreachable server would
            // be reported instead of passed over.
            if (!r.fetched && r.unreachable) {
                done(Outcome::Silent, QString());
                return;
            }
            // A server that answered without the file (an error page, a file too large) leaves no copy:
            // the information file could not be fetched.
            if (!r.fetched) {
                prompt_.message(texts_.Strings(FailedFetchText(local)));
                done(Outcome::Reported, QString());
                return;
            }
            // The copy must be of this hour: a file of another hour is not the server's present one.
            const QDateTime present = now ? now() : QDateTime::currentDateTime();
            // The hour is that of the saved copy's modification time, not anything written in the
            // file.
            if (HourRes(QFileInfo(local).lastModified()) != HourRes(present)) {
                prompt_.message(texts_.Strings(OldInfoFileText));
                done(Outcome::Reported, QString());
                return;
            }
            const UpdateVerdict v = JudgeInfoFile(r.body, settings_.minor, settings_.revision);
            if (v.kind == UpdateVerdict::Kind::Unreadable) {
                // A file without its numbers.
                prompt_.message(texts_.Strings(6805));
                done(Outcome::Reported, QString());
                return;
            }
            if (v.kind == UpdateVerdict::Kind::UpToDate) {
                done(Outcome::UpToDate, QString());
                return;
            }
            // In English this reads "Available version 2016.10.4. Made:2017-04-06".
            done(Outcome::Newer, texts_.Strings(8177)
                                     + QStringLiteral("%1.%2.%3.").arg(v.server.year).arg(v.server.minor).arg(v.server.revision)
                                     + texts_.Strings(8178) + v.server.release);
        });
    });
}

void UpdateCheck::fetchVerifiedInstaller(std::function<void(const std::optional<QString>&)> done)
{
    QDir().mkpath(settings_.workFolder);
    const QString target = QDir(settings_.workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"));
    // Leaves the target alone: callers delete a refused file first, since done runs inside this
    // call.
    auto fail = [this, done](const QString& text, Icon icon) {
        prompt_.message(text + settings_.HomePageAddress, Buttons::Ok, icon);
        done(std::nullopt);
    };
    if (!settings_.addressAllowed()) {
        // Nothing is fetched over a connection that anyone on the way could read or change.
        const QString text = texts_.Strings(UpdateAddressRefusedText).arg(settings_.UpdateServerAddress);
        // Captures the prompt rather than this, so the message does not depend on this object
        // still being there.
        QTimer::singleShot(0, [&prompt = prompt_, text, done] {
            prompt.message(text, Buttons::Ok, Icon::Exclamation);
            done(std::nullopt);
        });
        return;
    }
    // An earlier download must go first, so that a file found after the fetch is the new one.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    // Still there, so it could not be deleted. On this path done is called before the method
    // returns.
    if (QFileInfo::exists(target)) {
        fail(texts_.Strings(8173), Icon::None);
        return;
    }
    // The installer and its digest come one after the other while the program goes on; the installer is
    // written to its place only when it has come whole.
    installerFetch_ = std::make_unique<FileFetch>(settings_.url(kInstallerPath), target, settings_.timeoutMs,
                                                  settings_.installerMaxBytes);
    installerFetch_->start([this, target, done, fail](const FileFetch::Result& installer) {
        if (!installer.fetched || !QFileInfo::exists(target)) {
            QFile::remove(target);
            fail(texts_.Strings(installer.unreachable ? 8170 : NoInstallerText), Icon::Exclamation);
            return;
        }
        // Each step has its own member: assigning to installerFetch_ here would destroy the fetch
        // whose callback is running.
        digestFetch_ = std::make_unique<FileFetch>(settings_.url(settings_.DigestPath), QString(), settings_.timeoutMs);
        // The digest file may carry a file name after the digest; only the first word counts, in
        // lower case as toHex writes it.
        digestFetch_->start([this, target, done, fail](const FileFetch::Result& digest) {
            // Nothing downloaded runs unless its digest is the one the server publishes for it.
            const QByteArray expected = digest.fetched ? digest.body.trimmed().split(' ').value(0).toLower() : QByteArray();
            QByteArray actual;
            {
                // The block closes the file before it may be removed; Windows does not delete a
                // file held open this way.
                QFile f(target);
                if (f.open(QIODevice::ReadOnly)) {
                    QCryptographicHash hash(QCryptographicHash::Sha256);
                    hash.addData(&f);
                    actual = hash.result().toHex();
                }
            }
            // The length test also refuses a digest that did not come: with an unreadable
            // installer both texts would be empty and equal.
            if (expected.size() != 64 || actual != expected) {
                QFile::remove(target);
                fail(texts_.Strings(8174), Icon::Exclamation);
                return;
            }
            signatureFetch_ = std::make_unique<FileFetch>(settings_.url(kSignaturePath), QString(), settings_.timeoutMs,
                                                          SignatureMaxBytes);
            signatureFetch_->start([this, target, done, fail](const FileFetch::Result& signature) {
                // Nothing downloaded runs unless the maker's key verifies its signature: what is checked is
                // the file that would be started.
                QByteArray installer;
                {
                    // Read whole, because the detached verification needs all the data in memory
                    // at once.
                    QFile f(target);
                    if (f.open(QIODevice::ReadOnly))
                        installer = f.readAll();
                }
                if (!signature.fetched || installer.isEmpty()
                    || !UpdateSignatureValid(installer, signature.body, settings_.UpdatePublicKey)) {
                    QFile::remove(target);
                    fail(texts_.Strings(NotSignedText), Icon::Exclamation);
                    return;
                }
                // The one place where done gets a path; both checks have passed by now.
                done(target);
            });
        });
    });
}

}  // namespace kr7
