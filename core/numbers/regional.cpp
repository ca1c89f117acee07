/*
 * Turns text typed under a regional setting into a 64-bit float. One parser does the work: it
 * peels off brackets, currency symbol and sign, rewrites what remains as plain ASCII with a point
 * and an e, and leaves the final conversion to decimalToDouble. It reports a status instead of
 * throwing, so the yes-or-no test and the converting function share the same rules and differ only
 * in how they treat a failure.
 */
#include "core/numbers/regional.h"

#include "core/base/errors.h"
#include "core/numbers/decimal_text.h"

#include <string>
#include <utility>

namespace kr7 {

namespace {

enum class Status { NotNumber, Overflow, Ok };

// Space, no-break space and narrow no-break space, which look alike on screen.
bool isSpaceLike(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// A sign at the start of the text (atEnd false) or at its end: "-", "+" or the locale's own signs.
bool hasSign(const QString& s, const QLocale& locale, bool atEnd, bool& negative, qsizetype& length)
{
    const auto at = [&](const QString& sign) { return !sign.isEmpty() && (atEnd ? s.endsWith(sign) : s.startsWith(sign)); };
    const QString neg = locale.negativeSign();
    const QString pos = locale.positiveSign();
    // The first match wins and only one sign is removed. On no match the output arguments are left
    // unchanged.
    for (const auto& [sign, isNegative] : {std::pair{QStringLiteral("-"), true}, std::pair{QStringLiteral("+"), false},
                                           std::pair{neg, true}, std::pair{pos, false}}) {
        if (at(sign)) {
            negative = isNegative;
            length = sign.size();
            return true;
        }
    }
    return false;
}

QString stripCurrency(QString s, const QLocale& locale)
{
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty())
        return s;
    // Removes one symbol, in front or else behind, never both.
    if (s.startsWith(symbol))
        s = s.mid(symbol.size()).trimmed();
    else if (s.endsWith(symbol))
        s = s.left(s.size() - symbol.size()).trimmed();
    return s;
}

Status parse(const QString& text, const QLocale& locale, double& value)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return Status::NotNumber;

    // Handled before signs and currency, so a signed form such as -&H10 is refused. With nothing
    // after the letter the text falls through and fails for lack of digits.
    if (s.startsWith(u'&') && s.size() > 2) {
        const QChar kind = s[1].toUpper();
        if (kind == u'H' || kind == u'O') {
            qsizetype pos = 2;
            const auto status = detail::prefixedInteger(s, pos, kind == u'H' ? 16 : 8, value);
            // The whole text must be used up: &H1G is not a number. This is tested before
            // overflow, so trailing characters win over a value that is too large.
            if (status == detail::PrefixedStatus::NoDigits || pos != s.size())
                return Status::NotNumber;
            return status == detail::PrefixedStatus::Ok ? Status::Ok : Status::Overflow;
        }
        return Status::NotNumber;
    }

    bool negative = false;
    if (s.startsWith(u'(') && s.endsWith(u')') && s.size() > 2) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    s = stripCurrency(s, locale);
    bool signNegative = false;
    qsizetype signLength = 0;
    bool signed_ = false;
    if (hasSign(s, locale, false, signNegative, signLength)) {
        s = s.mid(signLength).trimmed();
        signed_ = true;
    } else if (hasSign(s, locale, true, signNegative, signLength)) {
        s = s.left(s.size() - signLength).trimmed();
        signed_ = true;
    }
    if (signed_) {
        if (negative)
            return Status::NotNumber;  // a sign inside brackets
        negative = signNegative;
        // A second pass is needed for a symbol that stood inside the sign, as in -$5; the first
        // pass took care of $-5.
        s = stripCurrency(s, locale);
    }
    if (s.isEmpty())
        return Status::NotNumber;

    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const bool spaceGroup = group.size() == 1 && isSpaceLike(group[0]);

    std::string ascii = negative ? "-" : "";
    qsizetype i = 0;
    bool digits = false;
    bool pointSeen = false;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c.unicode());
            digits = true;
            // The decimal sign is tested before the separator, so it wins if a locale uses the
            // same text for both.
            ++i;
        } else if (!pointSeen && !decimal.isEmpty() && s.mid(i).startsWith(decimal)) {
            ascii += '.';
            pointSeen = true;
            // Separators are skipped only after a first digit and before the decimal sign, and the
            // group size is not checked: with a comma as separator 1,2,3 reads as 123. If the
            // locale groups with one kind of blank, the others are accepted too.
            i += decimal.size();
        } else if (!pointSeen && digits && !group.isEmpty()
                   && (s.mid(i).startsWith(group) || (spaceGroup && isSpaceLike(c)))) {
            i += s.mid(i).startsWith(group) ? group.size() : 1;
        } else {
            break;
        }
    }
    if (!digits)
        return Status::NotNumber;
    if (i < s.size()) {
        const QChar e = s[i].toUpper();
        // D is rewritten as e, so 1.5D3 becomes 1.5e3 and gives 1500.
        if (e != u'E' && e != u'D')
            return Status::NotNumber;
        ++i;
        ascii += 'e';
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ascii += static_cast<char>(s[i++].unicode());
        const qsizetype expStart = i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
            ascii += static_cast<char>(s[i++].unicode());
        // An exponent needs at least one digit and must end the text, so 1E and 1E5x are refused.
        if (i == expStart || i != s.size())
            return Status::NotNumber;
    }
    return detail::decimalToDouble(ascii, value) ? Status::Ok : Status::Overflow;
}

}  // namespace

QString decimalSignOf(const QLocale& locale)
{
    // One decimal gives exactly digit, sign, digit, as in 1,1, so position 1 holds the sign.
    return locale.toString(1.1, 'f', 1).mid(1, 1);
}

bool IsNumericRegional(const QString& text, const QLocale& locale)
{
    double value = 0;
    return parse(text, locale, value) == Status::Ok;
}

double RegionalToDouble(const QString& text, const QLocale& locale)
{
    double value = 0;
    switch (parse(text, locale, value)) {
    case Status::Ok:
        return value;
    case Status::Overflow:
        throw OverflowError(text);
    case Status::NotNumber:
        break;
    }
    // Reached only for NotNumber, as the other two cases leave inside the switch.
    throw TypeMismatchError(text);
}

}  // namespace kr7
