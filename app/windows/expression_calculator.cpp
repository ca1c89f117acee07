/*
 * Works out typed arithmetic by rewriting text: EqVal replaces one operator and its two operands
 * with the text of their value, pass after pass, until a single number is left. Intermediate
 * results therefore go through floatText and keep about seven digits. Parentheses are taken out
 * beforehand by a recursive split into one shared list, and each part is then evaluated on its
 * own; a group's value is not carried back into the part around it. The key-pad keeps its own
 * running values and shares only the number reading and writing.
 */
#include "app/windows/expression_calculator.h"

#include <cmath>

namespace kr7::calculator {

namespace {

bool isOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^'; }
// The blank counts as an end because placeholders stand between blanks: in "3+ |P2| " the right
// operand is empty and reads as 0, so the part gives 3.
bool endsOperand(QChar c) { return isOperator(c) || c == u' '; }

// The number a text begins with: blanks ignored, "." the decimal sign, an optional exponent; 0 when it
// begins with none.
float leadingNumber(const QString& text)
{
    QString digits;
    bool seenDigit = false, seenPoint = false, seenExponent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ')
            continue;
        if ((c == u'-' || c == u'+') && (digits.isEmpty() || digits.endsWith(u'E'))) {
            digits += c;
        } else if (c.isDigit()) {
            digits += c;
            seenDigit = true;
        } else if (c == u'.' && !seenPoint && !seenExponent) {
            digits += c;
            seenPoint = true;
        } else if ((c == u'e' || c == u'E') && seenDigit && !seenExponent) {
            digits += u'E';
            seenExponent = true;
        } else {
            break;
        }
    }
    // An exponent or sign left without digits would make toFloat fail, so it is cut off: "5E-"
    // reads as 5, and a lone "-" becomes empty and gives 0.
    while (!digits.isEmpty() && (digits.endsWith(u'E') || digits.endsWith(u'-') || digits.endsWith(u'+')))
        digits.chop(1);
    bool ok = false;
    const float v = digits.toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

// Up to seven significant digits, never in exponent form (whose sign would read as an operator).
QString floatText(float v)
{
    QString t = QString::number(double(v), 'g', 7);
    if (!t.contains(u'e'))
        return t;
    t = QString::number(double(v), 'f', std::fabs(v) >= 1 ? 0 : 12);
    // Zeros are trimmed only behind a decimal point. 1E7 arrives here as "10000000", without a
    // point, and must keep its zeros; 0.00001 arrives as "0.000010000000" and loses the last
    // seven.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}

// One operator span: left value, the operator, right value.
float eqValHole(const QString& span)
{
    qsizetype k = 0;
    // A sign at the very start belongs to the left number.
    for (k = 1; k < span.size(); ++k)
        if (isOperator(span[k]))
            break;
    // Reached for a text such as "*5", whose only operator is its first character; the number
    // reading stops there at once and gives 0.
    if (k >= span.size())
        return leadingNumber(span);
    const float left = leadingNumber(span.left(k));
    const float right = leadingNumber(span.mid(k + 1));
    switch (span[k].unicode()) {
    case u'^':
        return std::fabs(right) > 20 ? 0.0f : float(std::pow(double(left), double(right)));
    case u'+':
        return left + right;
    case u'-':
        return left - right;
    case u'*':
        return left * right;
    default:
        return std::fabs(right) < 1e-10f ? 0.0f : left / right;
    }
}

}  // namespace

float EqVal(const QString& text)
{
    QString s = text;
    // Every reduction takes one operator away, so the passes end.
    for (int guard = 0; guard < 10000; ++guard) {
        qsizetype p = s.indexOf(u'^');
        if (p < 0) {
            const qsizetype m = s.indexOf(u'*'), d = s.indexOf(u'/');
            p = m < 0 ? d : d < 0 ? m : std::min(m, d);
        }
        if (p < 0) {
            // Starts at 1 because a sign at index 0 belongs to the first number; counting it as an
            // operator would keep "-5" from ever being finished.
            for (qsizetype i = 1; i < s.size(); ++i)
                if (s[i] == u'+' || s[i] == u'-') {
                    p = i;
                    break;
                }
        }
        if (p < 0)
            break;
        qsizetype first = p - 1;
        // The left operand, with its own sign when one stands right before it.
        while (first > 0 && !endsOperand(s[first - 1]))
            --first;
        // A sign is taken in only at the text's start or after an operator or blank. In "5-2*3"
        // the minus follows a digit, so the span is "2*3" and the text becomes "5-6".
        if (first > 0 && (s[first - 1] == u'-' || s[first - 1] == u'+') && (first - 1 == 0 || endsOperand(s[first - 2])))
            --first;
        first = std::max<qsizetype>(first, 0);
        qsizetype last = p + 1;
        // The right operand, which may begin with its sign.
        if (last < s.size() && (s[last] == u'-' || s[last] == u'+'))
            ++last;
        while (last < s.size() && !endsOperand(s[last]))
            ++last;
        const float value = eqValHole(s.mid(first, last - first));
        // A negative value may land behind an operator: "5-2*-3" becomes "5--6", where the next
        // pass takes the second minus as the sign of 6 and gets 11.
        s = s.left(first) + floatText(value) + s.mid(last);
    }
    return leadingNumber(s);
}

namespace {

void split(QString& s, QStringList& parts)
{
    for (;;) {
        const qsizetype open = s.indexOf(u'(');
        if (open < 0)
            return;
        int depth = 0;
        qsizetype close = -1;
        for (qsizetype i = open; i < s.size(); ++i) {
            if (s[i] == u'(')
                ++depth;
            else if (s[i] == u')' && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close < 0)
            return;
        // The slot is reserved before the recursion, which puts an outer group ahead of its inner
        // ones. It is filled by index afterwards, since the inner calls append to the same list
        // and may move its elements.
        const int k = int(parts.size());
        parts << QString();
        QString inner = s.mid(open + 1, close - open - 1);
        split(inner, parts);
        parts[k] = inner;
        s = s.left(open) + QStringLiteral(" |P%1| ").arg(k) + s.mid(close + 1);
    }
}

}  // namespace

Parts TakeAwayParantese(const QString& expression)
{
    Parts p;
    // The typed text takes slot 0 before the split, so group numbers, read from the list's size,
    // begin at 1. The text with placeholders goes to result only.
    p.parts << expression;
    QString s = expression;
    split(s, p.parts);
    p.result = s;
    return p;
}

QStringList ExpressionLines(const QString& expression)
{
    const Parts p = TakeAwayParantese(expression);
    QStringList lines;
    // Twelve lines in all: the parts that fit, then the closing line.
    for (int i = 0; i < p.parts.size() && lines.size() < 11; ++i)
        lines << QStringLiteral("P(%1)=%2 Value=%3").arg(i).arg(p.parts[i], floatText(EqVal(p.parts[i])));
    lines << QStringLiteral("-----");
    return lines;
}

QString CheckRow(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("--"), QString());
    t.replace(QStringLiteral(".."), QString());
    QString sign;
    if (t.startsWith(u'-')) {
        sign = QStringLiteral("-");
        t.remove(0, 1);
    }
    // Tested after the sign is removed, so changing the sign of "0" gives "0" and not "-0".
    if (t == QLatin1String("0"))
        return QStringLiteral("0");
    while (t.size() > 1 && t.startsWith(u'0') && t[1] != u'.')
        t.remove(0, 1);
    return sign + t;
}

void KeyPad::digit(int d) { display_ = CheckRow(display_ + QString::number(d)); }
void KeyPad::point() { display_ = CheckRow(display_ + QStringLiteral(".")); }
void KeyPad::changeSign() { display_ = CheckRow(QStringLiteral("-") + display_); }

// The key pressed after a number says how that number joins the running value: 5 with key 1, then
// 3 with key 3, gives 5 * 3 = 15. The first entry only sets the value. The code also indexes the
// sign table in tape(), so a new key needs a sign there.
void KeyPad::operatorKey(int code)
{
    if (n_ >= TapeLength)
        return;
    t_[std::size_t(n_)] = display_;
    op_[std::size_t(n_)] = code;
    const float x = leadingNumber(display_);
    if (n_ == 0) {
        v_[0] = x;
    } else {
        const float before = v_[std::size_t(n_ - 1)];
        float& v = v_[std::size_t(n_)];
        switch (code) {
        case 1: v = before + x; break;
        case 2: v = before - x; break;
        case 3: v = before * x; break;
        case 4: v = std::fabs(x) < 1e-10f ? 0.0f : before / x; break;
        default: v = before; break;
        }
    }
    ++n_;
    display_ = QStringLiteral("0");
}

// The old entry texts may stay, since tape() reads only below n_; the display is left as it is.
void KeyPad::reset()
{
    n_ = 0;
    op_.fill(0);
    v_.fill(0.0f);
}

std::array<QString, KeyPad::TapeLength> KeyPad::tape() const
{
    static const char* const signs[6] = {"", " + ", " - ", " * ", " / ", ""};
    std::array<QString, TapeLength> lines{};
    if (n_ == 0)
        return lines;
    lines[0] = t_[0];
    for (int i = 1; i < n_; ++i)
        lines[std::size_t(i)] = floatText(v_[std::size_t(i - 1)]) + QString::fromLatin1(signs[op_[std::size_t(i)]])
                                + t_[std::size_t(i)] + QStringLiteral(" = ") + floatText(v_[std::size_t(i)]);
    return lines;
}

}  // namespace kr7::calculator
