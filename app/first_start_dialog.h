// The first-start window: shown once, when the program has never run for this user. It shows the
// program folder, lets the user make another folder the standard place and switch the start-up texts
// between Swedish and English (the chosen language's button is marked), and ends the program when the
// user declines.
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class ProgramSettings;

class FirstStartDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstStartDialog(ProgramSettings& settings, QWidget* parent = nullptr);

    // "Start" while open, "Selected" after OK, "End" after the end button or a close from the title bar.
    QString StatusString = QStringLiteral("Start");
    QString rootDir() const;

public slots:
    void OK_Click();
    void End_Click();
    void Language_Click(const QString& name);
    // Escape or the title bar's close: ends as the end button does.
    void reject() override;

private:
    void translate();

    ProgramSettings& settings_;
    QLabel* info_[2];
    QLineEdit* RootDir_;
    QCheckBox* Standard_;
    // Index 0 English, 1 Swedish.
    QFrame* SelectLanguage_[2];
    QPushButton* flag_[2];
    QPushButton* OK_;
    QPushButton* End_;
};

}  // namespace kr7
