/*
 * Builds the calculator dialog and ties its two halves to their arithmetic. Key clicks change the
 * state in pad_, and the display and tape are then redrawn from it; the expression line keeps no
 * state and is worked out afresh at each change of its text. Both halves write the same Result
 * labels, so whichever acted last shows over what the other left there.
 */
#include "app/windows/calculator_window.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace CalculatorText {
constexpr int Caption = 3965, ResetKey = 3966;
}  // namespace CalculatorText

Calculator::Calculator(const Texts& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calculator"));
    setProperty("Tag", CalculatorText::Caption);
    auto* outer = new QHBoxLayout(this);

    // The key-pad.
    auto* pad = new QGridLayout;
    Data = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Data"));
    Data->setReadOnly(true);
    Data->setAlignment(Qt::AlignRight);
    pad->addWidget(Data, 0, 0, 1, 4);
    // d is captured by value, so each button keeps its own digit after the loop has ended.
    for (int d = 0; d < 10; ++d) {
        Digit[std::size_t(d)] = Named(new QPushButton(QString::number(d), this), QStringLiteral("Digit_%1").arg(d));
        connect(Digit[std::size_t(d)], &QPushButton::clicked, this, [this, d] {
            pad_.digit(d);
            showDisplay();
        });
    }
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 . +/-
    for (int d = 1; d < 10; ++d)
        pad->addWidget(Digit[std::size_t(d)], 1 + (9 - d) / 3, (d - 1) % 3);
    // Zero is placed by hand because the formula above gives it column (0 - 1) % 3 = -1. The other
    // digits fit: 7 goes to row 1, column 0, and 3 to row 3, column 2.
    pad->addWidget(Digit[0], 4, 0);
    Sign = Named(new QPushButton(QStringLiteral("."), this), QStringLiteral("Sign"));
    chac = Named(new QPushButton(QStringLiteral("+/-"), this), QStringLiteral("chac"));
    pad->addWidget(Sign, 4, 1);
    pad->addWidget(chac, 4, 2);
    connect(Sign, &QPushButton::clicked, this, [this] {
        pad_.point();
        showDisplay();
    });
    connect(chac, &QPushButton::clicked, this, [this] {
        pad_.changeSign();
        showDisplay();
    });
    static const char* const operators[5] = {"+", "-", "*", "/", "="};
    for (int i = 0; i < 5; ++i) {
        coms[std::size_t(i)] = Named(new QPushButton(QString::fromLatin1(operators[i]), this), QStringLiteral("coms_%1").arg(i));
        // The operators fill column 3 from row 1 to row 5, which leaves "=" beside Reset.
        pad->addWidget(coms[std::size_t(i)], 1 + i, 3);
        connect(coms[std::size_t(i)], &QPushButton::clicked, this, [this, i] { operatorClicked(i); });
    }
    Reset = Named(new QPushButton(this), QStringLiteral("Reset"), CalculatorText::ResetKey);
    pad->addWidget(Reset, 5, 0, 1, 3);
    connect(Reset, &QPushButton::clicked, this, &Calculator::resetClicked);
    // Buttons in a QDialog are auto-default, so Enter in the expression line would click one of
    // them. This must follow the creation of the buttons, as findChildren sees only those that
    // exist.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setMinimumWidth(44);
    }
    auto* left = new QVBoxLayout;
    left->addLayout(pad);
    left->addStretch();
    outer->addLayout(left);

    // The lines both halves write, then the expression line and its result.
    auto* right = new QVBoxLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (std::size_t i = 0; i < Result.size(); ++i) {
        Result[i] = Named(new QLabel(this), QStringLiteral("Result_%1").arg(i));
        Result[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Result[i]->setFont(fixed);
        Result[i]->setMinimumWidth(320);
        Result[i]->setFrameShape(QFrame::StyledPanel);
        // The lines show the user's own figures and expressions.
        Result[i]->setProperty("DataText", true);
        right->addWidget(Result[i]);
    }
    MyData = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("MyData"));
    MyRes = Named(new QLabel(QStringLiteral("-"), this), QStringLiteral("MyRes"));
    MyRes->setProperty("DataText", true);
    MyRes->setFont(fixed);
    right->addWidget(MyData);
    right->addWidget(MyRes);
    right->addStretch();
    outer->addLayout(right, 1);
    connect(MyData, &QLineEdit::textChanged, this, &Calculator::expressionChanged);

    SetFormLanguageTexts(*this, texts);
    setWindowTitle(texts.Strings(CalculatorText::Caption));
}

void Calculator::showDisplay() { Data->setText(pad_.display()); }

void Calculator::operatorClicked(int index)
{
    // KeyPad numbers its operators from 1, so "+" is 1 and "=" is 5.
    pad_.operatorKey(index + 1);
    // The tape is drawn over the lines it holds; lines below it keep what they show.
    const auto tape = pad_.tape();
    for (std::size_t i = 0; i < tape.size(); ++i)
        if (!tape[i].isEmpty())
            Result[i]->setText(tape[i]);
    showDisplay();
}

void Calculator::resetClicked()
{
    // Data is not redrawn, so a 7 on the display is still there after Reset.
    pad_.reset();
    for (QLabel* line : Result)
        line->clear();
}

void Calculator::expressionChanged(const QString& text)
{
    MyRes->setText(calculator::TakeAwayParantese(text).result);
    const QStringList lines = calculator::ExpressionLines(text);
    // Every line is written: value() returns an empty string past the end of the list, which
    // clears older tape or part text. Parts beyond the last label are not shown.
    for (std::size_t i = 0; i < Result.size(); ++i)
        Result[i]->setText(lines.value(qsizetype(i)));
}

}  // namespace kr7
