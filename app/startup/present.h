// The start form: first the splash window that shows the progress of the start-up, then the start menu
// (three type buildings, the last saved project, open a project, reset the settings, restore the last
// start-up backup), with a picture of each of the first five, which hands the user's choice to the
// start-up through SelType and SetMode. A message panel over the whole form shows a notice until it
// is acknowledged or times out. A key or a click on the splash puts the form away.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QColor;
class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace kr7 {

class Language;

class Texts;

// The start form's texts with their built-in wording, for the numbers a language file lacks.
void SetStartFormDefaultTexts(Language& language);

class Present : public QDialog {
    Q_OBJECT
public:
    // The start-menu entries (SetMode values).
    enum Entry { Office = 0, Dwelling = 1, School = 2, LastSaved = 3, OpenProject = 4, Reset = 5, Restore = 6 };
    // SetMode when the user ended the program from the start form instead of choosing.
    static constexpr int EndChosen = -1;

    explicit Present(const Texts& texts, QWidget* parent = nullptr);

    int SelType = 0;   // 2 once a choice is made
    int SetMode = 0;   // the entry chosen
    int TimerBaseV = 0;
    int WxT = -1;      // the entry under the mouse, -1 none
    QString File1N, File2N, File3N;
    QString File1F, File2F, File3F;
    QString FileLaten;

    QWidget* Panel3D1;
    QLabel* VadSker;
    QLabel* MyFront;
    std::array<QPushButton*, 7> TextIn{};
    // The pictures of the type buildings, the last saved project and the open project (entries 0..4).
    std::array<QWidget*, 5> EnergiPic{};
    QLabel* DERST_0;
    QCheckBox* DERSTCheck;
    // The stage of the start menu ("Steg i sekvens" and the stage), shown while the menu is prepared and
    // waits for a choice.
    QLabel* Label2Programstart_step_2;
    void showStage(const QString& text);
    QLabel* NewVersionX_0;
    QLabel* NewVersionX_1;  // the version again, under the menu
    QLabel* Released;
    // The form's fixed captions and its two status lights; pip(1) turns green once the start has passed
    // its checks.
    QLabel* Label2;
    QLabel* Label8;
    std::array<QFrame*, 2> pip{};
    void setStatusLight(int index, const QColor& colour);
    QPushButton* ShutDown;
    // The end button was pressed (or the form closed) while the start still runs: the start ends at
    // its next step.
    bool endChosen() const { return SelType != 0 && SetMode == EndChosen; }
    // Removes the start entries that older editions of the program left with the system.
    QPushButton* DeleteReg;
    std::function<void()> deleteOldStarts;
    QTimer* TimerBase;
    // The offer of a newer edition: its panel, the availability line and the update button.
    QWidget* NewVersionSquar;
    QLabel* Label4_0;
    QLabel* Label4_1;
    QPushButton* UppdateDO;
    // Shows the offer with its availability line.
    void offerUpdate(const QString& availability);
    // What the update button does.
    std::function<void()> update;

    // The message panel: Go is 0 while a notice is up, 1 once it is acknowledged (OK or the time-out
    // of TimerShutdown, 20 seconds).
    int Go = 1;
    QWidget* Message;
    QLabel* MessageText;
    QPushButton* MessageOk;
    QTimer* TimerShutdown;
    // Shows the notice over the whole form and returns; OK or the time-out hides it and then calls
    // acknowledged, once. A new notice replaces one still up, which then is never acknowledged.
    void showMessage(const QString& text, std::function<void()> acknowledged = {});
    void MessageOk_Click();

    // What putting the form away does once the start-up no longer needs it (the main window has taken
    // over); until then a key or a click on the splash only hides the form, which the start menu brings
    // back.
    std::function<void()> unload;

    // Writes a progress text into the status label and lets the window repaint.
    void showProgress(const QString& text);
    // Every progress text shown so far, in order: the start-up's steps as the user saw them pass.
    const QStringList& progressShown() const { return progressShown_; }
    // The splash picture shrinks away, its height in steps of 100 twips from the form's inner height
    // down to nothing, keeping its proportions and letting the window system run after each step; then
    // it is hidden.
    void shrinkSplash();
    // The start menu: the progress panel makes room for the entries.
    void showMenu();
    // Shows the menu once the splash has been up for the TimerBase interval (at once when the timer
    // does not run).
    void runMenu();
    // Waits, with the window system running, until the user has chosen (or closed the form, which
    // chooses EndChosen); the splash stays up for at least the TimerBase interval.
    void waitForChoice();
    // Notes the picture under the mouse (WxT: 0..6; anything else: none).
    void visaAllDara(int index);
    // The pointer over text entry i: that entry stands out light, the others dark.
    void TextIn_MouseMove(int index);
    void TextIn_Click(int index);
    void ShutDown_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList progressShown_;
    void highlight(int index);
    // A key or a click on the form's free area, the progress panel or its text.
    void dismiss();
    // Centres the form on its screen, kept inside the screen's work area.
    void keepOnScreen();
    // OK or the time-out: the notice goes and its caller goes on.
    void endMessage();
    // The user's choice (an entry or EndChosen); it ends the wait for it.
    void makeChoice(int mode);
    QEventLoop* choiceLoop_ = nullptr;
    const Texts& texts_;
    bool waiting_ = false;
    std::function<void()> acknowledged_;
};

}  // namespace kr7
