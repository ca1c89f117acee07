// The project header window set_id: the eleven identification texts of the open project that head the
// printed sheets, their keep marks (texts kept when a new project starts) and, in edit mode, the store
// and load of the whole header definition as a header file (*.kr7head) and the renaming of the fields. It
// edits copies: OK stores them into the project and stamps the change, Cancel and the window's close leave
// the project untouched.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class Prompt;
class ProgramSettings;
class Texts;
struct ProjectTexts;

class set_id : public QDialog {
    Q_OBJECT
public:
    // The sheet-header editor the BlanketHeader button opens (modally).
    void setSheetHeaderEditor(std::function<void()> open);
    // Whether an earlier window left a change that is not stamped yet: OK stamps it too.
    void setPendingChange(std::function<bool()> pending) { pending_ = std::move(pending); }
    // stamp: stamps the project as changed (the change stamp of the shared routines).
    set_id(ProjectTexts& project, ProgramSettings& settings, const Texts& texts, Prompt& prompt,
           std::function<void()> stamp, QWidget* parent = nullptr);

    static constexpr int Fields = 11;

    // Fills the fields from the project and the settings (at every opening).
    void reload();

    void okbutt_Click();
    // Writes the header file named in MyFilename; load reads it after a question.
    void StorLoad_Store_Click();
    void StorLoad_load_Click();
    // The rename panel opened on one field (the Rename button, or a right click on a field's name).
    void showRename(int field);
    // The "..." button: chooses the header file in a file dialog.
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setEditMode(bool on);
    void showStoreLoad(bool on);
    void closeRename(bool keep);
    void showHelp(int topic);
    void SetKnapps(bool enabled);

    ProjectTexts& project_;
    ProgramSettings& settings_;
    const Texts& texts_;
    Prompt& prompt_;
    std::function<void()> stamp_;
    std::function<void()> openSheetHeader_;
    std::function<bool()> pending_;
    std::array<QLabel*, Fields> Beskr{};
    std::array<QLineEdit*, Fields> Texter{};
    std::array<QCheckBox*, Fields> DontChange{};
    QCheckBox* SetAdvaced;
    QPushButton* Filer;
    QPushButton* okbutt;
    QPushButton* Cancel;
    QFrame* StorLoadView;
    QLineEdit* MyFilename;
    QCheckBox* Complete;
    QPushButton* StorLoad_load;
    QPushButton* StorLoad_Store;
    QPushButton* Command1;
    QPushButton* ChangeFieldname;
    QPushButton* BlanketHeader;
    std::array<QPushButton*, 3> Help{};
    QFrame* RenameField;
    QListWidget* SelectFieldList;
    QLineEdit* SelectFieldText;
    QFrame* HelpView;
    QLabel* ZeroBeskrivC;
    int selectedField_ = 0;
};

}  // namespace kr7
