// Hands a document (the manual's PDF, a template, a file the program wrote) or a web address to the
// system's programs without holding the program, and says when no viewer showed a document.
#pragma once

#include "core/base/desktop.h"

#include <QObject>
#include <QString>

namespace kr7 {

// Opens the document. On Linux and other desktop Unix systems the opener (`opener`, xdg-open unless
// told) runs as a process of its own; `failed` is called from the event loop once it could not start
// or ended with a code other than 0. (xdg-open waits for a viewer it starts itself, so a viewer that is
// open says nothing.) Elsewhere the system's own service takes the document and `failed` is called at
// once when it refuses it. `owner` keeps the process while it runs.
void OpenInViewer(const QString& path, QObject* owner, ViewerFailed failed,
                  const QString& opener = QStringLiteral("xdg-open"));

// The system's desktop: files through OpenInViewer with its opener, addresses through Qt's service.
class SystemDesktop : public Desktop {
public:
    explicit SystemDesktop(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}
    void openFile(const QString& path, ViewerFailed failed) override;
    bool openAddress(const QString& address) override;
    // The opener processes that still run are its children.
    QObject& processes() { return processes_; }

private:
    QString opener_;
    QObject processes_;
};

}  // namespace kr7
