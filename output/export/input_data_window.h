// The input-data export window: which sections of the project's input are exported and how the
// internal heat gains are laid out, written to a text file or put on the clipboard. The file is built
// whole first and then written under a temporary name, so a failure leaves an earlier file as it was.
#pragma once

#include "output/export/input_data_export.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QRadioButton;

namespace kr7 {

class Prompt;
class WindowOpeners;

struct InputExportContext {
    Prompt& prompt;
    const Texts& texts;
    // What the sections read; made anew for every export.
    std::function<InputExportSources()> sources;
    // Where the file choice starts.
    std::function<QString()> folder;
    // The main window's menus are locked while the window is open.
    std::function<void(const void* owner)> opened;
    std::function<void(const void* owner)> closed;
    QWidget* mainWindow = nullptr;
};

class Exportf : public QWidget {
public:
    Exportf(InputExportContext context, QWidget* parent = nullptr);

    // Translates the window and sets every choice to its initial state.
    void Form_Load();
    void IVOption_Click(int index);
    void ok_Click();
    void Minne_Click();
    void cancel_Click();

    // The choices as the controls show them.
    InputExportChoices choices() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    InputExportContext c_;
    std::array<QRadioButton*, 2> p_{}, k_{}, kh_{};
    std::array<QRadioButton*, 4> iv_{};
    QCheckBox *rooms_ = nullptr, *coincidence_ = nullptr, *design_ = nullptr, *hotWater_ = nullptr, *extra_ = nullptr;

    // The export text, or nothing when a section failed (said so).
    std::optional<QString> build();
};

class InputExportWindows {
public:
    explicit InputExportWindows(InputExportContext context);
    ~InputExportWindows();
    void open();
    Exportf* window() { return window_.get(); }

private:
    InputExportContext c_;
    std::unique_ptr<Exportf> window_;
};

// The entry "MNUFileExportIndata" opens the export.
void registerInputExportWindows(WindowOpeners& openers, InputExportWindows& windows);

// Language texts of the window beyond its controls' own.
inline constexpr int InputExportCaptionText = 4479;  // "Exportera indata"
inline constexpr int InputExportFailedText = 4477;   // nothing was exported
inline constexpr int InputExportWriteText = 4478;    // %1 file, %2 reason

}  // namespace kr7
