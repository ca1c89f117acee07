#include "app/windows/update_check.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/settings/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <QTimer>

namespace kr7 {

void UpdateSettings::readFrom(const Registry& registry)
{
    const QString key = Registry::programKey();
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdateServerAddress")); v && !v->isEmpty())
        UpdateServerAddress = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("HomePageAddress")); v && !v->isEmpty())
        HomePageAddress = *v;
    if (auto v = registry.GetRegString(RegRoot::CurrentUser, key, QStringLiteral("UpdateDigestPath")); v && !v->isEmpty())
        DigestPath = *v;
}

QUrl UpdateSettings::url(const QString& path) const
{
    QString base = UpdateServerAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

std::int32_t CombinedVersion(std::int32_t year, std::int32_t minor, std::int32_t revision)
{
    return year * 1000000 + minor * 1000 + revision;
}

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
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        return (eq < 0 ? t : t.mid(eq + 1)).trimmed();
    };
    UpdateInfo info;
    std::int16_t* numbers[] = {&info.year, &info.minor, &info.revision};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = value(1 + i).toInt(&ok);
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
        if (parts.size() < 2)
            return false;
        out = parts[1];
        return true;
    };
    for (qsizetype i = 0; i + 1 < elements.size() && entries.size() < 201; ++i) {
        const QStringList fields = elements[i].split(QLatin1Char('@'));
        UpdateLogEntry e;
        if (fields.size() < 3 || !field(fields[0], e.version) || !field(fields[1], e.date)
            || !field(fields[2], e.description))
            continue;
        entries.push_back(e);
    }
    return entries;
}

bool DownloadFile(const QUrl& url, const QString& target, int timeoutMs, bool* networkFailure)
{
    if (networkFailure)
        *networkFailure = false;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Always the server's current file, never a cached copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (error != QNetworkReply::NoError || (status != 0 && status != 200)) {
        if (networkFailure)
            *networkFailure = error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError
                              || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError
                              || error == QNetworkReply::UnknownNetworkError;
        return false;
    }
    return WriteFileSafely(target, body);
}

UpdateCheck::UpdateCheck(UpdateSettings settings, Prompt& prompt, const Texts& texts)
    : settings_(std::move(settings)), prompt_(prompt), texts_(texts)
{
}

UpdateCheck::Outcome UpdateCheck::CheckAndUpdate(QString& availability)
{
    const QUrl info = settings_.url(kInfoFilePath);
    // A server that cannot be found or reached ends the check without a word.
    if (!info.isValid() || info.host().isEmpty())
        return Outcome::Silent;
    if (QHostInfo::fromName(info.host()).addresses().isEmpty())
        return Outcome::Silent;
    QDir().mkpath(settings_.workFolder);
    const QString local = QDir(settings_.workFolder).filePath(QStringLiteral("Infofile.txt"));
    QFile::remove(local);
    bool unreachable = false;
    const bool fetched = DownloadFile(info, local, settings_.timeoutMs, &unreachable);
    if (!fetched && unreachable)
        return Outcome::Silent;
    if (!QFileInfo::exists(local)) {
        prompt_.message(texts_.Strings(fetched ? 8170 : 8171));
        return Outcome::Reported;
    }
    if (HourRes(QFileInfo(local).lastModified()) != HourRes(QDateTime::currentDateTime())) {
        prompt_.message(texts_.Strings(8172));
        return Outcome::Reported;
    }
    QFile file(local);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd() && lines.size() < 5)
            lines << in.readLine();
    }
    const std::optional<UpdateInfo> available = ParseInfoFile(lines);
    // A damaged information file offers nothing.
    if (!available)
        return Outcome::Silent;
    if (CombinedVersion(2016, settings_.minor, settings_.revision)
        >= CombinedVersion(available->year, available->minor, available->revision))
        return Outcome::UpToDate;
    availability = texts_.Strings(8177) + QStringLiteral("%1.%2.%3.").arg(available->year).arg(available->minor).arg(available->revision)
                   + texts_.Strings(8178) + available->release;
    return Outcome::Newer;
}

std::optional<QString> UpdateCheck::fetchVerifiedInstaller()
{
    QDir().mkpath(settings_.workFolder);
    const QString target = QDir(settings_.workFolder).filePath(QStringLiteral("Kr7_Update_2016.exe"));
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (QFileInfo::exists(target)) {
        prompt_.message(texts_.Strings(8173) + settings_.HomePageAddress);
        return std::nullopt;
    }
    if (!DownloadFile(settings_.url(kInstallerPath), target, settings_.timeoutMs) || !QFileInfo::exists(target))
        return std::nullopt;
    // Nothing downloaded runs unless its digest is the one the server publishes for it.
    const QString digestFile = QDir(settings_.workFolder).filePath(QStringLiteral("Kr7_Update_2016.sha256"));
    QFile::remove(digestFile);
    QByteArray expected;
    if (DownloadFile(settings_.url(settings_.DigestPath), digestFile, settings_.timeoutMs)) {
        QFile f(digestFile);
        if (f.open(QIODevice::ReadOnly))
            expected = f.readAll().trimmed().split(' ').value(0).toLower();
        f.close();
        QFile::remove(digestFile);
    }
    QByteArray actual;
    {
        QFile f(target);
        if (f.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&f);
            actual = hash.result().toHex();
        }
    }
    if (expected.size() != 64 || actual != expected) {
        QFile::remove(target);
        prompt_.message(texts_.Strings(8174) + settings_.HomePageAddress, Buttons::Ok, Icon::Exclamation);
        return std::nullopt;
    }
    return target;
}

}  // namespace kr7
