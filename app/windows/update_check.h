// The check for a newer edition of the program on the update server, the download and verification of
// its installer, and the update log. The server's base address, the home page and the digest file of the
// installer are settings (registry values under the program's key, with the defaults below).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kr7 {

class Prompt;
class Registry;
class Texts;

struct UpdateSettings {
    // Scheme and host; HTTPS certificates are validated.
    QString UpdateServerAddress = QStringLiteral("https://update.kr7.invalid");
    QString HomePageAddress = QStringLiteral("https://update.kr7.invalid/");
    // The SHA-256 digest of the installer, as hexadecimal text, published beside it.
    QString DigestPath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256");
    // Where downloads go.
    QString workFolder;
    // The running program's minor number and revision (its year is 2016).
    std::int16_t minor = 0;
    std::int16_t revision = 0;
    // How long one download may take.
    int timeoutMs = 15000;
    // The largest installer taken; a larger file is no installer of the program.
    qint64 installerMaxBytes = 256LL * 1024 * 1024;

    // The addresses stored under the program's key ("UpdateServerAddress", "HomePageAddress",
    // "UpdateDigestPath") replace the defaults.
    void readFrom(const Registry& registry);
    QUrl url(const QString& path) const;
};

// Paths on the update server.
inline const QString kInfoFilePath = QStringLiteral("/Program/2016/Infofile.txt");
inline const QString kInstallerPath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe");
inline const QString kUpdateLogPath = QStringLiteral("/Program/2016/ViewLogdata.php");
// The largest update log taken.
inline constexpr qint64 kUpdateLogMaxBytes = 1024 * 1024;

// A version as one number: year x 1,000,000 + minor x 1,000 + revision. 64-bit: a server's information
// file may give any 16-bit year, and 32767 x 1,000,000 is beyond a Long.
std::int64_t CombinedVersion(std::int32_t year, std::int32_t minor, std::int32_t revision);
// Month x 10000 + day x 100 + hour.
std::int32_t HourRes(const QDateTime& time);

struct UpdateInfo {
    std::int16_t year = 0;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
    QString release;
};
// The information file's lines 2 to 5 ("key=value"; a line without "=" is its own value); nothing when
// a line is missing or a number is no 16-bit whole number.
std::optional<UpdateInfo> ParseInfoFile(const QStringList& lines);

struct UpdateLogEntry {
    QString version, date, description;
};
// The first line of the update log: entries separated by "|" (the last element is no entry), fields
// "label#value#" separated by "@". A malformed entry is left out. At most 201 entries.
std::vector<UpdateLogEntry> ParseUpdateLog(const QString& line);

class HostLookup;
class FileFetch;

class UpdateCheck {
public:
    UpdateCheck(UpdateSettings settings, Prompt& prompt, const Texts& texts);
    ~UpdateCheck();

    enum class Outcome { Silent, Reported, UpToDate, Newer };
    // The start-time check, in the background: looks the server up, fetches the information file and
    // compares the versions, then calls done (not before start returns). A server that cannot be found
    // or reached ends it silently; an error page or a file without its numbers is reported. Newer: the
    // availability line is the second argument.
    void CheckAndUpdate(std::function<void(Outcome, const QString& availability)> done);
    // Fetches the installer in the background and verifies its SHA-256 digest against the one the server
    // publishes, then calls done once with the verified installer's path, or with nothing: a failure is
    // reported, and a file that fails the check is deleted. The program goes on while the server answers.
    void fetchVerifiedInstaller(std::function<void(const std::optional<QString>& installer)> done);

    const UpdateSettings& settings() const { return settings_; }

private:
    UpdateSettings settings_;
    Prompt& prompt_;
    const Texts& texts_;
    std::unique_ptr<HostLookup> lookup_;
    std::unique_ptr<FileFetch> fetch_;
    std::unique_ptr<FileFetch> installerFetch_;
    std::unique_ptr<FileFetch> digestFetch_;
};

}  // namespace kr7
