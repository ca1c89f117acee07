// Test helpers of the number routines: a language table that answers "[n]" for text n, and a text box.
#pragma once

#include "core/base/texts.h"
#include "core/numbers/num_value.h"

#include <QMap>

#include <ostream>

namespace kr7::testing {

class NumberedTexts : public Texts {
public:
    QMap<int, QString> overrides;
    QString Strings(int n) const override { return overrides.value(n, QStringLiteral("[%1]").arg(n)); }
};

class FakeControl : public InputControl {
public:
    explicit FakeControl(QString text = {}, QString type = QStringLiteral("TextBox"))
        : text_(std::move(text)), type_(std::move(type))
    {
    }
    QString typeName() const override { return type_; }
    QString text() const override { return text_; }
    void setText(const QString& t) override { text_ = t; }
    void setSelStart(int c) override { selStart = c; }
    std::int16_t value() const override { return state; }
    void setBackColor(std::uint32_t c) override { backColor = c; }

    int selStart = -1;
    std::int16_t state = 0;
    std::uint32_t backColor = 0;

private:
    QString text_;
    QString type_;
};

}  // namespace kr7::testing

namespace kr7 {
// Readable values in test failure messages.
inline void PrintTo(const DynamicValue& v, std::ostream* os)
{
    *os << v.typeName().toStdString();
    if (v.kind() != DynamicValue::Kind::Bytes && v.kind() != DynamicValue::Kind::Object)
        *os << " " << v.toString(QLocale::c()).toStdString();
}
}  // namespace kr7

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
