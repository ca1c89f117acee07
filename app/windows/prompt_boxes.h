// The program's own boxes behind its prompt: the yes/no question (Ok_Form), the warning with one button
// (Mes_form) and the two help boxes, the one that leaves the windows usable while it shows (Infobox)
// and the one for modal windows (nci_box). Each holds only its texts; the prompt shows them.
#pragma once

#include "core/base/prompt.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kr7 {

struct HelpBoxText;

// The boxes' colours: the question's red frame around its grey panel, the light yellow behind the
// question and the warning, and the warning's text in bold red.
inline const QColor BoxFrameRed = QColor(255, 0, 0);
inline const QColor BoxPanelGrey = QColor(192, 192, 192);
inline const QColor BoxLightYellow = QColor(255, 255, 192);
inline const QColor BoxWarningRed = QColor(255, 0, 0);

// Twips of the question's buttons with three of them (15 twips a pixel): yes 1210 wide, no from 1210
// and 2255 wide, "no more checks" from 3465.
inline constexpr int QuestionYesWidth = 1210 / 15, QuestionNoLeft = 1210 / 15, QuestionNoWidth = 2255 / 15,
                     QuestionNoCheckLeft = 3465 / 15;

class QuestionBox : public QDialog {
public:
    QuestionBox(const QString& question, const QStringList& buttonTexts, QWidget* parent, int disabled = -1);
    // The index of the button pressed; `Prompt::Closed` when the box is closed without one.
    int answer() const { return answer_; }

private:
    int answer_ = Prompt::Closed;  // until a button is pressed
};

class WarningBox : public QDialog {
public:
    WarningBox(const QString& heading, const QString& warning, const QString& buttonText, QWidget* parent);
};

class HelpBox : public QDialog {
public:
    // `name` is the box's object name, "Infobox" or "nci_box".
    HelpBox(const QString& name, QWidget* parent);
    // The box's texts; `keepHeading` leaves the heading it shows.
    void setHelp(const HelpBoxText& help, bool keepHeading = false);
    // Avbryt: the main window's pointer back to the arrow, and the box closed.
    void setMainWindow(QWidget* main) { main_ = main; }

private:
    QLabel* Label1 = nullptr;
    class QGroupBox* Frame1 = nullptr;
    QLabel* Ifotxt = nullptr;
    QPushButton* cancel = nullptr;
    QWidget* main_ = nullptr;
};

}  // namespace kr7
