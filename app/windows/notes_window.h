// The project notes: plain text kept in the project file, or formatted notes with pictures kept in an
// RTF file beside it. The window opens on the project's notes, OK stores them and marks the project as
// changed; Cancel and the close box change nothing.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace kr7 {

class Prompt;
class Texts;
struct ProjectTexts;

struct NotesContext {
    // The notes state: Kr_NoteMode (0 plain, 1 formatted), Ps_NotesFile (the plain text, or the RTF
    // file of formatted notes) and NotesTempFile (the working RTF file of the open project).
    ProjectTexts& project;
    Prompt& prompt;
    const Texts& texts;
    // Where the file dialogs start (the project folder) and where a new working file goes.
    QString projectFolder;
    QString tempFolder;
    // Marks the project as changed.
    std::function<void()> stamp;
    // The printer dialog (false: cancelled), and a picture printed under the page header with a title.
    std::function<bool()> choosePrinter;
    std::function<void(const QImage&, double widthCm, double heightCm, const QString& title)> printSheet;
};

class Notes : public QDialog {
    Q_OBJECT
public:
    explicit Notes(NotesContext context, QWidget* parent = nullptr);

    QPlainTextEdit* TextBlock;
    QTextEdit* TextBox;
    QPushButton* Ok;
    QPushButton* Cancel;
    QAction* MNUOpen;
    QAction* MNUSaveAs;
    QAction* MNUPrint;
    QAction* MNUInsertLink;
    QAction* AdvancedNotes_;
    QAction* SimpleNotes_;
    std::array<QAction*, 5> MNUSpecialSign{};
    QAction* MNUHelp;
    // The formatting panel.
    QFrame* FormPic;
    QComboBox* cmbFontName;
    QComboBox* cmbFontSize;
    QCheckBox* Bold;
    QCheckBox* Italic;
    QCheckBox* Underline;
    QCheckBox* Strikethrue;
    QComboBox* cmbFontColor;
    QLineEdit* RightIndent;
    QLineEdit* Indent;
    QLineEdit* HangingIndent;
    // Raised (positive) or lowered text, twips.
    QLineEdit* CharOffset;
    // The selected paragraphs as a bulleted list.
    QCheckBox* Bullet;
    std::array<QCheckBox*, 3> Alignment{};
    QPushButton* Ok_Form;
    // The help panel.
    QFrame* HelpPic;
    QLabel* HelpLabel;

    void Ok_Click();
    void MNUOpen_Click();
    void MnusaveAs_Click();
    void MNUPrint_Click();
    void MNUInsertLink_Click();
    void MNUSpecialSign_Click(int index);
    // The right mouse button on the formatted notes at (x, y) of the box: the formatting panel.
    void TextBox_MouseDown(int x, int y);
    void Ok_Form_Click();
    void Alignment_Click(int index);
    // Shows the notes of the mode chosen in the Formatting menu.
    void SetFormat();
    bool formatted() const;
    // The help panel covers the window's inner area.
    void SizeHelp();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void setMode(bool formatted);
    void fillPanelFromSelection();

    NotesContext c_;
    // The texts of the indent and offset fields as the formatting panel showed them when it opened.
    std::array<QString, 4> panelShown_{};
    bool shownFormatted_ = false;
};

}  // namespace kr7
