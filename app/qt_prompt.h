// The prompt of the desktop program: message boxes, input boxes and file dialogs.
#pragma once

#include "core/base/prompt.h"

class QWidget;

namespace kr7 {

// Turns a filter of description|pattern pairs ("Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*"), the
// form the language files carry, into the dialog's form ("Språk filer (*.cod);;Alla filer (*.*)").
// A filter without "|" is taken as it is.
QString dialogFilter(const QString& filter);

class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    Answer showQuestion(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        Answer defaultAnswer) override;
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override;
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override;
    void makeBeep() override;
    int chooseButton(const QString& text, const QStringList& buttonTexts, Icon icon, const QString& title,
                     int disabled) override;

private:
    Answer showBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> defaultAnswer);
    // The window a box or file dialog shown now belongs to: the one in front, so that it is that window
    // which comes back to the front when the box closes; the main window when none is.
    QWidget* owner() const;
    QWidget* parent_;
};

}  // namespace kr7
