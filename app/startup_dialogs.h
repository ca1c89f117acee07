// The start-up windows of the desktop program: modal dialogs over the main window's place.
#pragma once

#include "core/settings/startup_windows.h"

class QWidget;

namespace kr7 {

class StartupDialogs : public StartupWindows {
public:
    // installed: the program runs from its installation (isInstalledProgram): the first start asks only
    // for the language.
    explicit StartupDialogs(QWidget* parent = nullptr, bool installed = false) : parent_(parent), installed_(installed) {}

    FirstStart firstStart(ProgramSettings& settings) override;
    SettingsFileChoice chooseSettingsFile(const QStringList& info, const QStringList& options,
                                          const QString& forceText) override;

private:
    QWidget* parent_;
    bool installed_;
};

}  // namespace kr7
