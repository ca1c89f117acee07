// What the recent-files memory editor stores: its range checks of typed whole numbers, and the rows,
// the number in use and the largest number of rows kept, written into the settings in that order.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

class ProgramSettings;

// The text's number rounded to a whole one (halves to the even neighbour) when it lies within
// lowest..highest; otherwise, and for a text that is no number, the fallback.
std::int16_t INTEGERCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int16_t fallback = 0,
                          const QLocale& locale = QLocale::system());
std::int32_t LONGCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int32_t fallback = 0,
                       const QLocale& locale = QLocale::system());

// The editor's OK: the largest number kept (1 to 14; 0 keeps it), the number in use (1 to the largest;
// 0 keeps it), the non-empty rows as memory rows 1.., and the number in use cut to the rows written.
void StoreFileMemory(ProgramSettings& settings, const QStringList& rows, const QString& largestText,
                     const QString& inUseText, const QLocale& locale = QLocale::system());

}  // namespace kr7

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class Texts;

// The editor of the recent-files memory: the rows, the number in use and the largest number kept, on
// a working copy that OK stores.
class LastFileEdit : public QDialog {
    Q_OBJECT
public:
    LastFileEdit(ProgramSettings& settings, const Texts& texts, QWidget* parent = nullptr);

    QListWidget* M_ProjectFileMemory;
    QLineEdit* M_ProjectFileMemoryNrMax;
    QLineEdit* M_ProjectFileMemoryNrAct;
    QGroupBox* Edit_Frame;
    QLineEdit* M_SelectedText;
    QPushButton* Edit;
    QPushButton* ChangeIt;
    QPushButton* add;
    QPushButton* sub;
    QPushButton* ok;
    QPushButton* cancel;

    void Ok_Click();
    void sub_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramSettings& settings_;
};

}  // namespace kr7
