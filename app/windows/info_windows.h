// The about window, the update-log window and the welcome window.
#pragma once

#include "app/windows/update_check.h"
#include "core/ui/form_translation.h"

#include <QDialog>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QResizeEvent;

namespace kr7 {

class FileFetch;
class ProgramSettings;
class Prompt;
class Texts;

// The program's version record: the year 2016, then minor number and revision.
inline constexpr std::int16_t kVersionMinor = 1;
inline constexpr std::int16_t kVersionRevision = 0;
// The release text of the version record: the date of the release.
inline constexpr char kVersionComment[] = "2026-12-20";

// The about window: the program's version, the home page and the start option of the update check.
class Present1 : public QDialog {
    Q_OBJECT
public:
    // minor, revision and comment: the program's version record (its year is 2016).
    Present1(ProgramSettings& settings, const Texts& texts, std::int16_t minor, std::int16_t revision,
             const QString& comment, QString homePage, QWidget* parent = nullptr);

    QLabel* Label4;
    QLabel* Label1_0;
    std::array<QLabel*, 2> Versionstext{};
    QCheckBox* CheckVersionStatus;
    QPushButton* HomePage;
    QPushButton* Cancel;
    // The window's pictures: the building beside the version lines and the program's mark.
    QLabel* Image2;
    QLabel* Image3;

    // What opens the home page: the desktop's browser, which the program hands it.
    std::function<void(const QString&)> openAddress;
    // Makes the window the one the main window's Edit menu works on; called when it becomes active.
    std::function<void(QWidget*)> SetCurrentForm;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ProgramSettings& settings_;
    QString homePage_;
};

// The version line of the about window: "2016 Beta:7" (minor 0), "2016 Alfa:7" (minor 999), else
// "2016:10:3".
QString AboutVersionLine(std::int16_t minor, std::int16_t revision);
// The start form's version caption after the word "Version" (language text 2431): "Version 2016Beta:7"
// (minor 0), "Version 2016Alfa:7" (minor 999), else "Version 2016:10:3".
QString StartVersionLine(const QString& version, std::int16_t minor, std::int16_t revision);

// The update log of the server: one line per change; a click shows the change whole.
class ShowUpdateLog : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    // Downloads the log (unless fetch is false) and lists it.
    ShowUpdateLog(const UpdateSettings& settings, Prompt& prompt, const Texts& texts, bool fetch = true,
                  QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* ListOfUpdate;
    QLabel* SelectedUnit;
    QPushButton* Reset;

    ~ShowUpdateLog() override;

    // Lists the log's first line.
    void load(const QString& line);
    void ListOfUpdate_Click(int row);
    // True once the server's answer was handled (at once when nothing is fetched).
    bool answered() const { return answered_; }
    // The list lines and the count or the entry shown, written again in the language chosen now.
    void followLanguage() override;

private:
    QString listLine(const UpdateLogEntry& e) const;
    QString countLine() const;

    Prompt& prompt_;
    const Texts& texts_;
    std::vector<UpdateLogEntry> entries_;
    std::unique_ptr<FileFetch> fetch_;
    bool answered_ = false;
    bool loaded_ = false;
};

// The welcome window: four large buttons choose how results are presented; the choice and the option
// "use this at the next start-up" go into the settings.
// The place of the welcome window's choice panel, in twips, in a window of that size: centred in the room
// right of an 11760-twip margin and below a 5775-twip one; where a margin leaves no room, against the
// window's right (bottom) edge, or at 0 in a window smaller than the panel.
QPoint WelcomePanelOrigin(int windowWidth, int windowHeight, int panelWidth, int panelHeight);

class Welcome : public QWidget {
    Q_OBJECT
public:
    Welcome(ProgramSettings& settings, const Texts& texts, QWidget* parent = nullptr);

    std::int32_t GoOn = 0;
    std::array<QPushButton*, 4> PrecentationMode{};
    std::array<QFrame*, 4> SelectFrame2{};
    QCheckBox* Precentation_Mode_Select;
    QLabel* Label1;
    QFrame* FR;
    QLabel* BKPIC;
    // The input mode's buttons sit in a frame that is never shown; the load sets their marks.
    QFrame* Frame2;
    std::array<QPushButton*, 2> IndataMode{};
    std::array<QFrame*, 2> SelectFrame1{};

    // The load: with the stored presentation to be used without asking it is applied at once and the
    // window is not shown (false); else the window is prepared for the choice (true). A click on a
    // presentation button then makes the choice with the same state.
    bool Form_Load(std::int32_t& welcomeState);
    void PrecentationMode_Click(int index, std::int32_t& welcomeState);
    void IndataMode_Click(int index);
    // Fits the window to the work area of the window that holds it and places the panel and the
    // picture band in it.
    void Form_Resize();

    // What the choice does to the main window: unlock it and activate the results window.
    std::function<void()> done;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int index);
    void layOut();
    ProgramSettings& settings_;
    int choice_ = 0;
    std::int32_t inputMode_ = 0;
    std::int32_t* welcomeState_ = nullptr;  // the state of the last load
};

}  // namespace kr7
