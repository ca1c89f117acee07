// The start-up windows of the desktop program: modal dialogs over the main window's place.
#pragma once

#include "core/settings/startup_windows.h"

class QWidget;

namespace kr7 {

class StartupDialogs : public StartupWindows {
public:
    explicit StartupDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    FirstStart firstStart(ProgramSettings& settings) override;
    SettingsFileChoice chooseSettingsFile(const QStringList& info, const QStringList& options,
                                          const QString& forceText) override;

private:
    QWidget* parent_;
};

}  // namespace kr7
