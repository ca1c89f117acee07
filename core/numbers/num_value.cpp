/*
 * Turns typed text into numbers under rules of differing strictness. Val reads the leading number
 * of a text with a point as decimal sign, and NumValue and NumValueSimple build on it by first
 * turning commas into points. The readers that take a control's text mostly use the regional
 * conversion, and two of them settle a wrong decimal sign by asking the user and writing the
 * corrected text back. Unreadable text often gives 0, so a caller that must tell it from a real 0
 * needs a reader with an empty result or a marker.
 */
#include "core/numbers/num_value.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/decimal_text.h"
#include "core/numbers/regional.h"

#include <QRegularExpression>

#include <cmath>
#include <string>

namespace kr7 {

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Blanks are dropped inside the number as well, so "1 2" reads as 12; a carriage return is
    // kept and ends the number.
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind != u'H' && kind != u'O')
            return 0.0;
        // The digits start behind "&H" or "&O". "&HFFFF" gives -1 by its 16-bit pattern, and text
        // after the digits is ignored.
        qsizetype pos = 2;
        double value = 0.0;
        switch (detail::prefixedInteger(s, pos, kind == u'H' ? 16 : 8, value)) {
        case detail::PrefixedStatus::NoDigits:
            return 0.0;
        case detail::PrefixedStatus::Overflow:
            throw OverflowError(text);
        case detail::PrefixedStatus::Ok:
            return value;
        }
    }

    std::string ascii;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ascii += static_cast<char>(s[i++].unicode());
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // The exponent is collected apart and joined only when it has digits: "2D3" is 2000, while
    // "5e+" stays 5.
    if (i < s.size()) {
        const QChar e = s[i].toUpper();
        if (e == u'E' || e == u'D') {
            std::string exponent = "e";
            qsizetype j = i + 1;
            if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
                exponent += static_cast<char>(s[j++].unicode());
            bool expDigits = false;
            for (; j < s.size() && s[j] >= u'0' && s[j] <= u'9'; ++j) {
                exponent += static_cast<char>(s[j].unicode());
                expDigits = true;
            }
            if (expDigits)
                ascii += exponent;
        }
    }
    double value = 0.0;
    // This fails for too large a value; one too small to hold comes back as 0. The error carries
    // the text as given, blanks included.
    if (!detail::decimalToDouble(ascii, value))
        throw OverflowError(text);
    return value;
}

std::optional<double> WholeNumber(const QString& text)
{
    // The signs a locale writes in place of the plain ones: the minus of U+2212 and the exponent "×10^"
    // (Swedish writes -0.03 as "−3×10^−02").
    static const QString localeExponent = QStringLiteral("\u00d710^");
    // Brings the text to the form the pattern knows: "−3×10^−02" becomes "-3e-02" and "1,5"
    // becomes "1.5", while "1,234.5" gets two points and is refused.
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x00a0) || c == QChar(0x202f))
            continue;
        if (c == QChar(0x2212)) {
            s += u'-';
        } else if (c == u',') {
            s += u'.';
        } else if (QStringView(text).mid(i).startsWith(localeExponent)) {
            s += u'e';
            i += localeExponent.size() - 1;
        } else {
            s += c;
        }
    }
    // Anchored at both ends, since Val would take the leading 12 of "12abc"; an empty text fails
    // here too.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$)"));
    if (!number.match(s).hasMatch())
        return std::nullopt;
    double v = 0;
    try {
        v = NumValueSimple(s);
    } catch (const RuntimeError&) {
        return std::nullopt;  // too large for a number
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<ThousandsReadings> ThousandsOrDecimal(const QString& text, const QLocale& locale)
{
    if (locale.language() == QLocale::C || (locale.numberOptions() & QLocale::OmitGroupSeparator))
        return std::nullopt;
    const QString group = locale.groupSeparator();
    // Two readings arise just where the group separator is a point or a comma and not the decimal
    // sign; with a space as separator there is nothing to choose.
    if (group.size() != 1 || (group[0] != u'.' && group[0] != u',') || group == locale.decimalPoint())
        return std::nullopt;
    QString s;
    s.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != QChar(0x00a0) && c != QChar(0x202f))
            s += c == QChar(0x2212) ? QChar(u'-') : c;
    // One group of exactly three digits behind one to three, without a leading zero: "1.234" can
    // be 1234 or 1.234, but "0.123" and "1.234.567" leave no such choice.
    const QRegularExpression grouped(QStringLiteral("^([+-]?)([1-9][0-9]{0,2})") + QRegularExpression::escape(group) +
                                     QStringLiteral("([0-9]{3})$"));
    const QRegularExpressionMatch m = grouped.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    // The sign is captured apart from the digits and must reach both readings: "-1.234" gives
    // -1234 and -1.234.
    const double sign = m.captured(1) == QLatin1String("-") ? -1.0 : 1.0;
    const double whole = m.captured(2).toDouble();
    const double part = m.captured(3).toDouble();
    // The decimal reading is the one the program's rule gives the text.
    return ThousandsReadings{sign * (whole * 1000.0 + part), WholeNumber(s).value_or(sign * (whole + part / 1000.0))};
}

namespace {

// The leading-number reading of the text with every comma read as a point.
double valWithCommaAsPoint(const QString& text)
{
    QString copy = text;
    copy.replace(u',', u'.');
    return Val(copy);
}

}  // namespace

// The first reading takes a comma or a point alike, so the messages about the decimal sign come up
// only after an overflow. The text is then corrected in place and keeps the correction even when
// the second reading fails and 0 is returned.
DynamicValue NumValue(QString& text, Prompt& prompt, const Texts& texts, const QLocale& locale)
{
    if (text.isEmpty())
        return DynamicValue(std::int16_t{0});
    try {
        return DynamicValue(valWithCommaAsPoint(text));
    } catch (const RuntimeError&) {
        // Too large to hold: the user may have meant the other decimal sign.
    }

    const QString systemSign = decimalSignOf(locale);
    QString otherSign;
    QString signName;
    if (systemSign == QStringLiteral(".")) {
        otherSign = QStringLiteral(",");
        signName = texts.Strings(1728);
    } else if (systemSign == QStringLiteral(",")) {
        otherSign = QStringLiteral(".");
        signName = texts.Strings(1729);
    } else {
        prompt.message(texts.Strings(1420) + u'\n' + systemSign + u'\n' + texts.Strings(1421), Buttons::Ok, Icon::None,
                       texts.Strings(1419));
    }
    // Without a known other sign there is nothing to correct: the text stays and the result is 0.
    if (otherSign.isEmpty() || !text.contains(otherSign))
        return DynamicValue(std::int16_t{0});

    prompt.message(texts.Strings(1730) + u'\n' + texts.Strings(1731) + signName + u'\n' + texts.Strings(1732) + u'\n'
                       + texts.Strings(1733),
                   Buttons::Ok, Icon::None, texts.Strings(1734));
    text.replace(text.indexOf(otherSign), otherSign.size(), systemSign);
    if (text.startsWith(systemSign))
        text.prepend(u'0');
    try {
        return DynamicValue(Val(text));
    } catch (const RuntimeError&) {
        return DynamicValue(std::int16_t{0});
    }
}

DynamicValue NumValue(const QString& text, Prompt& prompt, const Texts& texts, const QLocale& locale)
{
    // The copy selects the overload that takes a modifiable reference; a correction made there is
    // dropped with it.
    QString copy = text;
    return NumValue(copy, prompt, texts, locale);
}

double NumValueSimple(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    return valWithCommaAsPoint(text);
}

double NumValueOrZero(const QString& text)
{
    // An overflow is turned into 0 without a message, unlike in NumValueSimple, which lets it
    // through.
    try {
        return NumValueSimple(text);
    } catch (const OverflowError&) {
        return 0.0;
    }
}

DynamicValue NumberOrText(const QString& text)
{
    static const QString allowed = QStringLiteral("1234567890+-,. ");
    // Looks at the characters and not at their order, so "1E5" stays a text while "1-2" counts as
    // a number and reads 1. An empty text passes and gives a Double 0.
    for (const QChar c : text)
        if (!allowed.contains(c))
            return DynamicValue(text);
    return DynamicValue(NumValueSimple(text));
}

float ValWithPrefix(const QString& text)
{
    double multiplier = 1.0;
    QString number = text;
    if (!text.isEmpty()) {
        // The case matters: M is a million and m a thousandth. "2.2k" loses its last character and
        // gives 2200, while a letter not listed stays and is left to Val.
        switch (text.back().unicode()) {
        case u'T': multiplier = 1e12; break;
        case u'G': multiplier = 1e9; break;
        case u'M': multiplier = 1e6; break;
        case u'k': multiplier = 1e3; break;
        case u'm': multiplier = 1e-3; break;
        case u'y': multiplier = 1e-6; break;
        case u'n': multiplier = 1e-9; break;
        case u'p': multiplier = 1e-12; break;
        default: break;
        }
        if (multiplier != 1.0)
            number.chop(1);
    }
    // Val is called directly, so a comma ends the number: "2,2k" gives 2000.
    return CSng(Val(number) * multiplier);
}

DynamicValue NumValueOfTextBox(InputControl& box, Prompt& prompt, const Texts& texts, const DecimalSigns& signs,
                               bool force, const QLocale& locale)
{
    // Each pass reads the box anew. After a correction no wrong sign is left, so the next pass
    // returns, with the number or with 0.
    for (;;) {
        const QString text = box.text();
        if (text.isEmpty())
            return DynamicValue(std::int16_t{0});
        if (IsNumericRegional(text, locale))
            return DynamicValue(RegionalToDouble(text, locale));

        QString wrong;
        if (signs.SDECIMAL == QStringLiteral(","))
            wrong = QStringLiteral(".");
        else if (signs.SDECIMAL == QStringLiteral("."))
            wrong = QStringLiteral(",");
        else
            return DynamicValue(std::int16_t{0});
        if (!text.contains(wrong))
            return DynamicValue(std::int16_t{0});
        // A sign that also serves as a separator in the regional settings may be meant as one, so
        // it is left alone unless force is set.
        const bool separatorUsesIt =
            signs.STHOUSAND == wrong || signs.SMONDECIMALSEP == wrong || signs.SMONTHOUSANDSEP == wrong;
        if (!force && separatorUsesIt)
            return DynamicValue(std::int16_t{0});

        prompt.beep();
        const QString quotedRight = QStringLiteral(" '") + signs.SDECIMAL + QStringLiteral("' ");
        const QString quotedWrong = QStringLiteral(" '") + wrong + QStringLiteral("' ");
        const Answer answer = prompt.message(texts.Strings(3512) + quotedRight + texts.Strings(3513) + quotedWrong
                                                 + u'\r' + texts.Strings(3514) + quotedRight + u'?',
                                             Buttons::YesNo, Icon::None, texts.Strings(3515));
        if (answer != Answer::Yes)
            return DynamicValue(std::int16_t{0});

        // One sign at a time from the first, the caret behind the sign just replaced.
        QString current = text;
        // The loop ends because SDECIMAL differs from the sign it replaces, so each round leaves
        // one fewer.
        for (qsizetype at = current.indexOf(wrong); at >= 0; at = current.indexOf(wrong)) {
            current = current.left(at) + signs.SDECIMAL + current.mid(at + wrong.size());
            box.setText(current);
            box.setSelStart(static_cast<int>(at + 1));
        }
    }
}

// The result tells the outcomes apart: a Double for a number, AskSignCancelled when the question
// gets neither yes nor no, Empty for text that is not numeric and an Integer 0 for no text.
DynamicValue NumValueAskSign(const QString& text, const QString& datumName, Prompt& prompt, const DecimalSigns& signs,
                             const QLocale& locale)
{
    if (IsNumericRegional(text, locale)) {
        // An empty other sign is never "contained": with no known other sign there is nothing to ask.
        if (!signs.SDECIMALINV.isEmpty() && text.contains(signs.SDECIMALINV) && signs.SDECIMALINV != signs.STHOUSAND) {
            const Answer answer = prompt.message(
                QStringLiteral("You have used a ") + signs.SDECIMALINV + QStringLiteral(" sign in the data of ")
                    + datumName + QStringLiteral(" is this right? Anser no if you want to change it to a ")
                    + signs.SDECIMAL + QStringLiteral(" sign (your decimal sign is ") + signs.SDECIMAL
                    + QStringLiteral(")"),
                Buttons::YesNoCancel, Icon::None, QStringLiteral("Crypt indata"));
            if (answer == Answer::Yes)
                return DynamicValue(RegionalToDouble(text, locale));
            // A no exchanges the sign throughout and reads again: under a decimal comma "1.5" is
            // read as "1,5".
            if (answer == Answer::No) {
                QString copy = text;
                copy.replace(signs.SDECIMALINV, signs.SDECIMAL);
                return DynamicValue(RegionalToDouble(copy, locale));
            }
            return DynamicValue(AskSignCancelled);
        }
        return DynamicValue(RegionalToDouble(text, locale));
    }
    if (!text.isEmpty()) {
        prompt.message(datumName + QStringLiteral("=(") + text
                           + QStringLiteral(") Data must be numeric! Change it before you press ok! (your decimal sign is ")
                           + signs.SDECIMAL + QStringLiteral(")"),
                       Buttons::Ok, Icon::None, QStringLiteral("Non numeric"));
        return DynamicValue();
    }
    return DynamicValue(std::int16_t{0});
}

namespace {

// A numeric text as NumValue_A returns it: a whole number without a decimal sign as the narrowest integer
// kind that holds it, anything else as a 64-bit float.
DynamicValue narrowestKind(const QString& text, const QString& systemSign, const QLocale& locale)
{
    const double value = RegionalToDouble(text, locale);
    // The written sign decides, not the value: under a decimal comma "5" is an Integer, "40000" a
    // Long, "3000000000" a Double, and so is "5,0".
    if (!text.contains(systemSign)) {
        if (value >= -32768.0 && value <= 32767.0)
            return DynamicValue(CInt(value));
        if (value >= -2147483648.0 && value <= 2147483647.0)
            return DynamicValue(CLng(value));
    }
    return DynamicValue(value);
}

}  // namespace

// The background colour follows the outcome: the window colour for an accepted or corrected
// number, the invalid colour on the other paths, where the number returned is a fallback.
DynamicValue NumValue_A(InputControl& control, Prompt& prompt, const QLocale& locale, const NumValueAWords& words)
{
    const QString systemSign = decimalSignOf(locale);
    const QString group = locale.groupSeparator();
    const auto numeric = [&](const QString& t) {
        // An empty separator counts as contained in any text, so without the isEmpty test each
        // number would be refused when groupSeparators is off.
        return IsNumericRegional(t, locale) && (words.groupSeparators || group.isEmpty() || !t.contains(group));
    };
    QString text;
    // Another kind of control leaves text empty, so it takes the branch for empty text below:
    // marked invalid, result 0.
    if (control.typeName() != QStringLiteral("TextBox"))
        prompt.message(QStringLiteral("TypeName = ") + control.typeName()
                       + QStringLiteral(" is undefined in the routine NumValue_A"));
    else
        text = control.text();

    if (text.isEmpty()) {
        control.setBackColor(InvalidEntryColour);
        return DynamicValue(std::int16_t{0});
    }
    if (numeric(text)) {
        control.setBackColor(SystemWindowBackground);
        return narrowestKind(text, systemSign, locale);
    }

    DynamicValue result(std::int16_t{0});
    QString wrong;
    QString question;
    if (systemSign == QStringLiteral(",") && text.contains(u'.')) {
        wrong = QStringLiteral(".");
        question = words.commaInForce;
    } else if (systemSign == QStringLiteral(".") && text.contains(u',')) {
        wrong = QStringLiteral(",");
        question = words.pointInForce;
    }
    if (!wrong.isEmpty()) {
        const qsizetype at = text.indexOf(wrong);
        const QString candidate = text.left(at) + systemSign + text.mid(at + 1);
        // The question is put only when exchanging the first wrong sign makes a number, so a yes
        // cannot leave an unreadable text in the control.
        if (numeric(candidate)) {
            const Answer answer = prompt.message(question, Buttons::YesNo, words.icon, words.title);
            if (answer == Answer::Yes) {
                control.setText(candidate);
                control.setBackColor(SystemWindowBackground);
                return narrowestKind(candidate, systemSign, locale);
            }
            // After a no, the part before the sign still counts: "12.5" gives 12 as a Double,
            // while the control stays marked.
            const QString before = text.left(at);
            if (numeric(before))
                result = DynamicValue(RegionalToDouble(before, locale));
        }
    }
    control.setBackColor(InvalidEntryColour);
    return result;
}

// The text goes to the const overload of NumValue, so a correction made there does not reach the
// box.
float TextBoxValueLimited(const InputControl& box, float min, float max, Prompt& prompt, const Texts& texts,
                          const QLocale& locale)
{
    // Limited before narrowing, so that a value beyond the range of Single gives the limit, not an error.
    double value = NumValue(box.text(), prompt, texts, locale).toDouble(locale);
    if (value < min)
        value = min;
    // This test comes last, so with min above max the result is max.
    if (value > max)
        value = max;
    return static_cast<float>(value);
}

namespace {

DynamicValue scaledConversion(const QString& text, const QString& typeText, const QLocale& locale)
{
    // "Single3" multiplies by 1000: under a decimal comma "2,5" gives 2500. "Single" alone does
    // not scale, and a seventh character outside 1 to 9 gives Empty.
    if (typeText.startsWith(QStringLiteral("Single")) && typeText.size() > 6) {
        const QChar digit = typeText[6];
        if (digit < u'1' || digit > u'9')
            return DynamicValue();
        return DynamicValue(RegionalToDouble(text, locale) * std::pow(10.0, digit.unicode() - u'0'));
    }
    return DynamicValue(RegionalToDouble(text, locale));
}

}  // namespace

// typeText acts on a String alone; the numbers accepted here come back in their own kind. The
// remaining kinds, Double, Date and Empty among them, are reported and give Empty.
DynamicValue SetValue(const DynamicValue& value, Prompt& prompt, const QString& typeText, const QLocale& locale)
{
    switch (value.kind()) {
    case DynamicValue::Kind::String:
        return scaledConversion(value.string(), typeText, locale);
    case DynamicValue::Kind::Boolean:
    case DynamicValue::Kind::Long:
    case DynamicValue::Kind::Integer:
    case DynamicValue::Kind::Single:
        return value;
    default:
        break;
    }
    prompt.message(QStringLiteral("unknowen in Global.SetValue ") + value.typeName());
    return DynamicValue();
}

DynamicValue SetValue(const InputControl& control, Prompt& prompt, const QString& typeText, const QLocale& locale)
{
    if (control.typeName() == QStringLiteral("TextBox"))
        return scaledConversion(control.text(), typeText, locale);
    // The state goes through text so that it shares the scaling: 1 with "Single2" gives 100.
    if (control.typeName() == QStringLiteral("CheckBox"))
        return scaledConversion(QString::number(control.value()), typeText, locale);
    prompt.message(QStringLiteral("unknowen in Global.SetValue ") + control.typeName());
    return DynamicValue();
}

std::int16_t SelectedOptionIndex(const std::function<bool(std::int16_t)>& isChosen, std::int16_t first,
                                 std::int16_t last)
{
    // The counter is an int because a 16-bit one could not pass last = 32767 to end the loop. The
    // first chosen option wins; 0 means none, so a range holding 0 cannot tell the two apart.
    for (int i = first; i <= last; ++i)
        if (isChosen(static_cast<std::int16_t>(i)))
            return static_cast<std::int16_t>(i);
    return 0;
}

}  // namespace kr7
