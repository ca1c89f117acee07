// The prompt of the desktop program: message boxes, input boxes and file dialogs.
#pragma once

#include "core/base/prompt.h"

#include <QPointer>

class QWidget;

namespace kr7 {

// Turns a filter of description|pattern pairs ("Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*"), the
// form the language files carry, into the dialog's form ("Språk filer (*.cod);;Alla filer (*.*)").
// A filter without "|" is taken as it is.
QString dialogFilter(const QString& filter);

class HelpBox;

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
    int askQuestionBox(const QString& text, const QStringList& buttonTexts, int disabled) override;
    void showWarningBox(const QString& heading, const QString& text, const QString& buttonText) override;
    // A box of its own beside the windows, at the top left of the main window's client area, which takes
    // the keyboard from the window in front until it is closed; the call returns at once. Over a modal window it belongs to that
    // window, so that it can be closed.
    void showHelpBox(const HelpBoxText& help) override;
    // Modal, at the top left of the screen, over the window in front; its heading may be empty, its
    // caption is the frame's title.
    void showModalHelpBox(const HelpBoxText& help) override;

private:
    Answer showBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> defaultAnswer);
    // The window a box or file dialog shown now belongs to: the one in front, so that it is that window
    // which comes back to the front when the box closes; the main window when none is.
    QWidget* owner() const;
    QWidget* parent_;
    // The window the last box or file dialog gave the front back to. Under a window manager it becomes
    // the active window only once the manager says so; a box that follows at once belongs to it all the
    // same, not to the main window.
    QPointer<QWidget> lastOwner_;
    QPointer<HelpBox> infobox_;
};

}  // namespace kr7
