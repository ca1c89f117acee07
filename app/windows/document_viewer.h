// Hands a document (the manual's PDF) to the system's viewer without holding the program, and says
// when no viewer showed it.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace kr7 {

// Why a document was not shown: the opener could not be started (no exit code), or it ended with the
// exit code given (xdg-open ends with 3 when no program for the file's kind is installed, 4 when the
// program it found failed; -1 for an opener that crashed).
using ViewerFailed = std::function<void(std::optional<int> exitCode)>;

// Opens the document. On Linux and other desktop Unix systems the opener (`opener`, xdg-open unless
// told) runs as a process of its own; `failed` is called from the event loop once it could not start
// or ended with a code other than 0. (xdg-open waits for a viewer it starts itself, so a viewer that is
// open says nothing.) Elsewhere the system's own service takes the document and `failed` is called at
// once when it refuses it. `owner` keeps the process while it runs.
void OpenInViewer(const QString& path, QObject* owner, ViewerFailed failed,
                  const QString& opener = QStringLiteral("xdg-open"));

}  // namespace kr7
