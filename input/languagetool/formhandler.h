// The language text tool: builds the per-window language text file of another window (the client
// window) from that window's current texts, rewrites the keys or the texts of an existing file,
// converts Swedish files to English and writes a copy of a file without repeated rows. It opens on a
// right click in the windows that use the per-window files.
#pragma once

#include <utility>
#include <vector>

#include <QDialog>
#include <QPointer>

class QLabel;
class QMouseEvent;
class QPushButton;

namespace kr7 {

class Prompt;
class StdLang_Class;

class Formhandler : public QDialog {
    Q_OBJECT
public:
    Formhandler(StdLang_Class& texts, Prompt& prompt, QWidget* parent = nullptr);

    // The window the tool works on.
    QWidget* ClientForm() const { return client_; }
    void setClientForm(QWidget* client);

    // Runs the file operation 0..4 of button LangCreate(index) on the client window.
    void LangCreate_Click(int index);
    // Writes the client window's file without repeated rows next to it ("...txt1").
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    StdLang_Class& texts_;
    Prompt& prompt_;
    QPointer<QWidget> client_;
    QLabel* formName_;
    // The fixed captions each opening starts from, as a freshly loaded tool would.
    std::vector<std::pair<QWidget*, QString>> captions_;
};

// The right-click rule of the windows that offer the tool: only the right button opens it, pointed at
// the client window, and the client waits until it is closed. True when the tool was opened.
bool offerLanguageTool(const QMouseEvent& event, QWidget& client, Formhandler& tool);

}  // namespace kr7
