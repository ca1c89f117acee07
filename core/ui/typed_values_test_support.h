// Typing values into a window's number fields as a user does and leaving each field, to see which the
// window takes and which it refuses: a taken value shows no message and stays in its box; a refused one
// shows one message naming it (what the box shows then is the window's own matter).
#pragma once

#include "core/testing/scripted_prompt.h"
#include "core/ui/typing_test_support.h"

#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kr7::testing {

// A number as a user of the locale types it: the locale's decimal sign, the keyboard's minus, no
// thousands separator, no exponent, as many decimals as it has (up to six).
inline QString TypedNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', 6).replace(locale.negativeSign(), QStringLiteral("-"));
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

struct TypedValue {
    const char* box;  // the field's objectName
    double value;     // typed as TypedNumber writes it
    bool taken;
};

// Types each value into its field of window (which shows it) and leaves the field.
inline void ExpectTypedValues(QWidget& window, ScriptedPrompt& prompt, std::initializer_list<TypedValue> cases)
{
    for (const TypedValue& c : cases) {
        const QString text = TypedNumber(c.value);
        SCOPED_TRACE(std::string(c.box) + " " + text.toStdString());
        auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        prompt.clear();
        TypeInto(box, text);
        emit box->editingFinished();
        if (c.taken) {
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(box->text(), text);
        } else {
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        }
    }
    prompt.clear();
}

}  // namespace kr7::testing
