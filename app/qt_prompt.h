// The prompt of the desktop program: message boxes, input boxes and file dialogs.
#pragma once

#include "core/base/prompt.h"

class QWidget;

namespace kr7 {

class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override;
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override;
    void makeBeep() override;

private:
    QWidget* parent_;
};

}  // namespace kr7
