// A window's text box as the number readers see it (core/numbers/num_value.h).
#pragma once

#include "core/numbers/num_value.h"

#include <QLineEdit>
#include <QLocale>

namespace kr7 {

class LineEditInput : public InputControl {
public:
    explicit LineEditInput(QLineEdit& box) : box_(box) {}
    QString typeName() const override { return QStringLiteral("TextBox"); }
    QString text() const override { return box_.text(); }
    void setText(const QString& t) override { box_.setText(t); }
    void setSelStart(int characters) override { box_.setCursorPosition(characters); }
    void setBackColor(std::uint32_t colour) override
    {
        if (colour == SystemWindowBackground) {
            box_.setStyleSheet({});
            return;
        }
        box_.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3)")
                               .arg(colour & 0xFF)
                               .arg((colour >> 8) & 0xFF)
                               .arg((colour >> 16) & 0xFF));
    }

private:
    QLineEdit& box_;
};

// The regional separators of `locale` as the settings copy them from the regional setting.
DecimalSigns DecimalSignsOfLocale(const QLocale& locale);

// While the user types into `box`: a number typed with the other decimal sign asks whether to change the
// sign (the box is rewritten on Yes). False when the text, non-empty, is then no number of the regional
// setting (the user declined, or it is no number at all): the caller stores nothing. A change the
// question itself makes to the box answers false without asking again: the reading that asked stores.
bool AskDecimalSignWhileTyping(QLineEdit& box, Prompt& prompt, const Texts& texts, const DecimalSigns& signs,
                               const QLocale& locale = QLocale());
// The same with the separators of the regional setting itself.
bool AskDecimalSignWhileTyping(QLineEdit& box, Prompt& prompt, const Texts& texts, const QLocale& locale = QLocale());

}  // namespace kr7
