// The calculator tool window: a key-pad with its paper tape, and an expression line whose parts are
// listed with their values. It reads and writes no project data and no settings.
#pragma once

#include "app/windows/expression_calculator.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class Texts;

class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(const Texts& texts, QWidget* parent = nullptr);

    QLineEdit* Data;
    std::array<QPushButton*, 10> Digit{};
    QPushButton* Sign;
    QPushButton* chac;
    // "+", "-", "*", "/" and "=".
    std::array<QPushButton*, 5> coms{};
    QPushButton* Reset;
    // Shared by both halves: the key-pad's tape and the expression's part list.
    std::array<QLabel*, calculator::KeyPad::TapeLength> Result{};
    QLineEdit* MyData;
    QLabel* MyRes;

private:
    void showDisplay();
    void operatorClicked(int index);
    void resetClicked();
    void expressionChanged(const QString& text);

    calculator::KeyPad pad_;
};

}  // namespace kr7
