// The settings of the main window's export entries: which of the input-data, curve and results exports
// are shown and marked quick, or one single export entry in their place. The choices hold for the run
// of the program (a new project brings back the defaults) and are never written to a file.
#pragma once

#include "core/ui/form_translation.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;

namespace kr7 {

class Prompt;
class Texts;
class WindowOpeners;
struct ExportMenuSettingsRecord;

struct ExportSettingsContext {
    const Texts& texts;
    // The record the main window's export entries follow.
    std::function<ExportMenuSettingsRecord&()> settings;
    // The main window puts the record into its menu.
    std::function<void()> applyMenu;
    QWidget* mainWindow = nullptr;
};

class ExportSettingsForm : public QWidget, public LanguageFollower {
public:
    ExportSettingsForm(ExportSettingsContext context, QWidget* parent = nullptr);
    void Form_Load();
    void Ok_Click();
    void Cancel_Click();
    // The composed captions and the list's items in the language chosen now; the choices shown stay.
    void followLanguage() override;

private:
    void setComposedTexts();

    ExportSettingsContext c_;
    QComboBox* combo_ = nullptr;
    QCheckBox *showIndata_ = nullptr, *fastIndata_ = nullptr, *showCurves_ = nullptr, *fastCurves_ = nullptr,
              *showResult_ = nullptr, *fastResult_ = nullptr;
};

class ExportWindows {
public:
    explicit ExportWindows(ExportSettingsContext context);
    ~ExportWindows();
    void openSettings();
    ExportSettingsForm* settingsForm() { return settings_.get(); }

private:
    ExportSettingsContext c_;
    std::unique_ptr<ExportSettingsForm> settings_;
};

// The entries "MNUExportSetting" and "MNUExportSetting_M" open the export settings.
void registerExportWindows(WindowOpeners& openers, ExportWindows& windows);

}  // namespace kr7
