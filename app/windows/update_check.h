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
    // Scheme and host; HTTPS certificates are validated. Only an https address is used (see
    // UpdateAddressAllowed).
    QString UpdateServerAddress = QStringLiteral("https://update.kr7.invalid");
    QString HomePageAddress = QStringLiteral("https://update.kr7.invalid/");
    // The SHA-256 digest of the installer, as hexadecimal text, published beside it.
    QString DigestPath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sha256");
    // The maker's Ed25519 public key (32 bytes, base64). The server publishes beside the installer a
    // detached signature of it made with the matching private key, which the maker keeps and which is
    // never part of the program's sources; an installer whose signature this key does not verify is
    // never started. The digest proves the download whole, the signature who made it.
    QString UpdatePublicKey = QStringLiteral("CLm5VkNxc8bAOsEwsnHQWxCAO+2GQAPlDZQ94hh7odg=");
    // The update service program that the installation put on this computer, which the update check
    // window starts (registry value "UpdateServicePath"; the application gives the default).
    QString UpdateServicePath;
    // Where downloads go.
    QString workFolder;
    // The running program's minor number and revision (its year is 2016).
    std::int16_t minor = 0;
    std::int16_t revision = 0;
    // The running program's release text, shown as its date.
    QString comment;
    // How long one download may take.
    int timeoutMs = 15000;
    // The largest installer taken; a larger file is no installer of the program.
    qint64 installerMaxBytes = 256LL * 1024 * 1024;

    // The addresses stored under the program's key ("UpdateServerAddress", "HomePageAddress",
    // "UpdateDigestPath", "UpdateServicePath") and the key "UpdatePublicKey" replace the defaults.
    void readFrom(const Registry& registry);
    // The address of a file on the server; empty when the server's address is not one to use.
    QUrl url(const QString& path) const;
    // Whether the server's address is one to use.
    bool addressAllowed() const;
};

// Said when the server's address is not one to use (%1 the address).
inline constexpr int UpdateAddressRefusedText = 5726;

// An https address. The one exception is http to this computer's own loopback address (127.0.0.0/8,
// ::1), where no network lies between program and server to read or change what passes.
bool UpdateAddressAllowed(const QUrl& url);

// Whether signature (the signature file's text: the 64-byte Ed25519 detached signature in base64,
// blanks and line ends around it allowed) is the signature of data by the holder of publicKey (32 bytes,
// base64). False for anything malformed.
bool UpdateSignatureValid(const QByteArray& data, const QByteArray& signature, const QString& publicKey);

// Paths on the update server.
inline const QString kInfoFilePath = QStringLiteral("/Program/2016/Infofile.txt");
inline const QString kInstallerPath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe");
inline const QString kSignaturePath = QStringLiteral("/Program/2016/Kr7_Update_2016.exe.sig");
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
    // publishes and its signature against the maker's public key, then calls done once with the verified
    // installer's path, or with nothing: a failure is reported, and a file that fails a check is deleted.
    // The program goes on while the server answers.
    void fetchVerifiedInstaller(std::function<void(const std::optional<QString>& installer)> done);

    const UpdateSettings& settings() const { return settings_; }
    // The clock the start-time check takes the present hour from (the system's when empty).
    std::function<QDateTime()> now;

private:
    UpdateSettings settings_;
    Prompt& prompt_;
    const Texts& texts_;
    std::unique_ptr<HostLookup> lookup_;
    std::unique_ptr<FileFetch> fetch_;
    std::unique_ptr<FileFetch> installerFetch_;
    std::unique_ptr<FileFetch> digestFetch_;
    std::unique_ptr<FileFetch> signatureFetch_;
};

}  // namespace kr7
