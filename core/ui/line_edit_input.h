// A window's text box as the number readers see it (core/numbers/num_value.h).
#pragma once

#include "core/numbers/num_value.h"

#include <QLineEdit>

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

}  // namespace kr7
