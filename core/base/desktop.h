// The desktop's own programs, to which the program hands a document (the manual, a report template, a
// file it wrote) or a web address. The program is given the system's desktop where it is put together;
// a run that must start no program of the desktop (tests, tools) is given one that starts nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kr7 {

// Why a document was not shown: the opener could not be started (no exit code), or it ended with the
// exit code given (xdg-open ends with 3 when no program for the file's kind is installed, 4 when the
// program it found failed; -1 for an opener that crashed).
using ViewerFailed = std::function<void(std::optional<int> exitCode)>;

class Desktop {
public:
    virtual ~Desktop() = default;
    // Hands a local file to the desktop's program for its kind without holding the program; `failed`,
    // when given, is called (at once or from the event loop) when no program showed it.
    virtual void openFile(const QString& path, ViewerFailed failed) = 0;
    // Hands a web address to the desktop's browser; false when it refused it.
    virtual bool openAddress(const QString& address) = 0;
};

// A desktop that starts nothing: it keeps what it was handed and says that it showed it, or, with
// `shows` false, that the opener ended with `exitCode` (none: it could not be started).
class KeptDesktop : public Desktop {
public:
    void openFile(const QString& path, ViewerFailed failed) override
    {
        files << path;
        if (!shows && failed)
            failed(exitCode);
    }
    bool openAddress(const QString& address) override
    {
        addresses << address;
        return shows;
    }

    bool shows = true;
    std::optional<int> exitCode;
    QStringList files;
    QStringList addresses;
};

}  // namespace kr7
