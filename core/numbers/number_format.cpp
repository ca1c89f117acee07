#include "core/numbers/number_format.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/decimal_text.h"
#include "core/numbers/regional.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kr7 {

namespace {

// A non-negative decimal number 0.d1d2d3... * 10^exponent; no digits is zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool zero() const { return digits.empty(); }
};

void strip(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    if (lead > 0) {
        d.digits.erase(0, lead);
        d.exponent -= static_cast<int>(lead);
    }
    if (d.digits.empty())
        d.exponent = 0;
}

// |value| with the given number of significant digits.
Decimal toDecimal(double value, int significant)
{
    Decimal d;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value))
        return d;
    const QByteArray text = QByteArray::number(value, 'e', significant - 1);  // "d.ddde+XX"
    const qsizetype e = text.indexOf('e');
    for (qsizetype i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.exponent = text.mid(e + 1).toInt() + 1;
    strip(d);
    return d;
}

// Keeps `keep` digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep)
{
    if (d.zero() || keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<std::size_t>(i)] == '9') {
                d.digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    strip(d);
}

// Digit i (0 = first significant) or '0' beyond the stored digits.
char digitAt(const Decimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// A literal among the digit places and how many places of its part stand before it (whole part: after it).
struct Literal {
    int places = 0;
    QString text;
};

struct Section {
    QString prefix;
    QString suffix;
    std::vector<Literal> wholeLiterals;    // places: the whole part's digit places right of the literal
    std::vector<Literal> decimalLiterals;  // places: the decimal places left of the literal
    int intZeros = 0;
    int intPlaces = 0;  // '0' and '#'
    bool grouping = false;
    bool point = false;
    int decZeros = 0;
    int decHashes = 0;
    bool scientific = false;
    QChar expLetter = u'E';
    bool expAlwaysSign = false;
    int expZeros = 0;
    bool percent = false;
};

Section parseSection(const QString& pattern)
{
    Section s;
    bool inNumber = false;
    bool numberDone = false;
    bool afterPoint = false;
    // Text met inside the number: it stands among the digits when another digit place follows, else it
    // belongs to the suffix.
    QString pending;
    std::vector<Literal> wholeLeft;  // places counted from the left until the whole part is known
    auto literal = [&](const QString& text) {
        if (numberDone)
            s.suffix += text;
        else if (inNumber)
            pending += text;
        else
            s.prefix += text;
    };
    auto placePending = [&]() {
        if (pending.isEmpty())
            return;
        if (afterPoint)
            s.decimalLiterals.push_back({s.decZeros + s.decHashes, pending});
        else
            wholeLeft.push_back({s.intPlaces, pending});
        pending.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool digitPlace = c == u'0' || c == u'#';
        if (digitPlace && !numberDone) {
            placePending();
            inNumber = true;
            if (afterPoint) {
                if (c == u'0')
                    ++s.decZeros;
                else
                    ++s.decHashes;
            } else {
                ++s.intPlaces;
                if (c == u'0')
                    ++s.intZeros;
            }
        } else if (c == u'.' && !numberDone && !afterPoint) {
            placePending();
            inNumber = true;
            afterPoint = true;
            s.point = true;
        } else if (c == u',' && inNumber && !afterPoint && pending.isEmpty()) {
            s.grouping = true;
        } else if ((c == u'E' || c == u'e') && inNumber && pending.isEmpty() && i + 1 < pattern.size()
                   && (pattern[i + 1] == u'+' || pattern[i + 1] == u'-')) {
            s.scientific = true;
            s.expLetter = c;
            s.expAlwaysSign = pattern[i + 1] == u'+';
            i += 2;
            while (i < pattern.size() && (pattern[i] == u'0' || pattern[i] == u'#')) {
                ++s.expZeros;
                ++i;
            }
            --i;
            inNumber = false;
            numberDone = true;
        } else if (c == u'%') {
            s.percent = true;
            literal(QStringLiteral("%"));
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            literal(QString(pattern[++i]));
        } else if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal(pattern.mid(i + 1, stop - i - 1));
            i = stop;
        } else {
            literal(QString(c));
        }
    }
    s.suffix.prepend(pending);
    for (const Literal& l : wholeLeft)
        s.wholeLiterals.push_back({s.intPlaces - l.places, l.text});
    if (s.scientific && s.expZeros == 0)
        s.expZeros = 1;
    return s;
}

// The whole part's digits with the thousands separators and the pattern's literals, built from the right: a
// literal shows only when a digit stands left of it, so digits beyond the pattern's places stay together in
// the leftmost place and a literal among unneeded "#" places goes with them.
QString placeWholeDigits(const QString& digits, const Section& s, bool grouping, const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype right = 0; right < n; ++right) {
        if (grouping && right > 0 && right % 3 == 0)
            out.prepend(separator);
        for (auto l = s.wholeLiterals.rbegin(); l != s.wholeLiterals.rend(); ++l)
            if (l->places == right)
                out.prepend(l->text);
        out.prepend(digits[n - 1 - right]);
    }
    return out;
}

// The decimals shown with the pattern's literals among them; a literal shows only when a decimal follows it.
QString placeDecimalDigits(const QString& digits, const Section& s)
{
    QString out;
    for (qsizetype left = 0; left < digits.size(); ++left) {
        for (const Literal& l : s.decimalLiterals)
            if (l.places == left)
                out += l.text;
        out += digits[left];
    }
    return out;
}

QString renderFixed(const Section& s, double magnitude, int significant, const QLocale& locale)
{
    Decimal d = toDecimal(magnitude, significant);
    const int decimals = s.decZeros + s.decHashes;
    roundDigits(d, d.exponent + decimals);
    QString whole;
    for (int i = 0; i < d.exponent; ++i)
        whole += QChar(digitAt(d, i));
    while (whole.size() < s.intZeros)
        whole.prepend(u'0');
    whole = placeWholeDigits(whole, s, s.grouping, locale);
    QString fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += QChar(digitAt(d, d.exponent + i));
    while (fraction.size() > s.decZeros && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!s.point)
        return whole;
    return whole + decimalSignOf(locale) + placeDecimalDigits(fraction, s);
}

QString renderScientific(const Section& s, double magnitude, int significant, const QLocale& locale)
{
    const int wholePlaces = s.intPlaces > 0 ? s.intPlaces : 1;
    const int decimals = s.decZeros + s.decHashes;
    Decimal d = toDecimal(magnitude, significant);
    int exponent = 0;
    if (!d.zero()) {
        roundDigits(d, wholePlaces + decimals);
        exponent = d.exponent - wholePlaces;
    }
    QString whole;
    for (int i = 0; i < wholePlaces; ++i)
        whole += QChar(digitAt(d, i));
    if (d.zero()) {
        whole = QString(std::max(s.intZeros, 1), u'0');
    } else if (s.intZeros < wholePlaces) {
        while (whole.size() > std::max(s.intZeros, 1) && whole.startsWith(u'0'))
            whole.remove(0, 1);
    }
    QString fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += QChar(digitAt(d, wholePlaces + i));
    while (fraction.size() > s.decZeros && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = placeWholeDigits(whole, s, false, locale);
    if (s.point)
        text += decimalSignOf(locale) + placeDecimalDigits(fraction, s);
    QString exp = QString::number(std::abs(exponent));
    while (exp.size() < s.expZeros)
        exp.prepend(u'0');
    text += s.expLetter;
    if (exponent < 0)
        text += u'-';
    else if (s.expAlwaysSign)
        text += u'+';
    return text + exp;
}

QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// Text of a double with `significant` digits, as the system's standard conversion writes it.
QString plainNumber(double value, int significant, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    Decimal d = toDecimal(value, significant);
    if (d.zero())
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int exponent = d.exponent - 1;  // of the first digit
    const QString decimal = decimalSignOf(locale);
    if (exponent < -4 || exponent >= significant) {
        QString text = sign + QChar(d.digits[0]);
        if (d.digits.size() > 1)
            text += decimal + QString::fromLatin1(d.digits.substr(1));
        QString exp = QString::number(std::abs(exponent));
        if (exp.size() < 2)
            exp.prepend(u'0');
        return text + QStringLiteral("E") + (exponent < 0 ? u'-' : u'+') + exp;
    }
    QString whole;
    QString fraction;
    if (d.exponent <= 0) {
        whole = QStringLiteral("0");
        fraction = QString(-d.exponent, u'0') + QString::fromLatin1(d.digits);
    } else {
        for (int i = 0; i < d.exponent; ++i)
            whole += QChar(digitAt(d, i));
        if (static_cast<int>(d.digits.size()) > d.exponent)
            fraction = QString::fromLatin1(d.digits.substr(static_cast<std::size_t>(d.exponent)));
    }
    return sign + whole + (fraction.isEmpty() ? QString() : decimal + fraction);
}

// `significant`: the digits of the value that the rounding works on (15 for a Double, 7 for a Single).
QString formatNumber(double value, int significant, const QString& pattern, const QLocale& locale)
{
    if (pattern.isEmpty())
        return plainNumber(value, significant, locale);
    const QStringList sections = splitSections(pattern);
    QString chosen = sections[0];
    bool minus = value < 0;
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        chosen = sections[1];
        minus = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        chosen = sections[2];
    }
    const Section s = parseSection(chosen);
    double magnitude = std::fabs(value);
    if (s.percent)
        magnitude *= 100.0;
    if (s.intPlaces == 0 && s.decZeros == 0 && s.decHashes == 0 && !s.point)
        return (minus ? QStringLiteral("-") : QString()) + s.prefix + s.suffix;
    const QString number = s.scientific ? renderScientific(s, magnitude, significant, locale)
                                        : renderFixed(s, magnitude, significant, locale);
    return (minus ? QStringLiteral("-") : QString()) + s.prefix + number + s.suffix;
}

}  // namespace

QString Format(double value, const QString& pattern, const QLocale& locale)
{
    return formatNumber(value, 15, pattern, locale);
}

QString Format(const DynamicValue& value, const QString& pattern, const QLocale& locale)
{
    if (value.isString() && !IsNumericRegional(value.string(), locale))
        return value.string();
    const int significant = value.kind() == DynamicValue::Kind::Single ? 7 : 15;
    return formatNumber(value.toDouble(locale), significant, pattern, locale);
}

QString EditableNumberText(double value, char format, int precision, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = plain.toString(value, format, precision);
    if (const QString minus = plain.negativeSign(); minus != QStringLiteral("-"))
        text.replace(minus, QStringLiteral("-"));
    if (const QString plus = plain.positiveSign(); plus != QStringLiteral("+"))
        text.replace(plus, QStringLiteral("+"));
    if (const QString exponent = plain.exponential(); exponent != QStringLiteral("E"))
        text.replace(exponent, QStringLiteral("E"));
    return text;
}

QString PlainText(const DynamicValue& value, const QLocale& locale)
{
    switch (value.kind()) {
    case DynamicValue::Kind::Empty:
        return {};
    case DynamicValue::Kind::Integer:
    case DynamicValue::Kind::Long:
        return QString::number(value.toLong(locale));
    case DynamicValue::Kind::Single:
        return plainNumber(value.toDouble(locale), 7, locale);
    case DynamicValue::Kind::Double:
        return plainNumber(value.toDouble(locale), 15, locale);
    case DynamicValue::Kind::Boolean:
        return value.toBool(locale) ? QStringLiteral("True") : QStringLiteral("False");
    case DynamicValue::Kind::Date:
        return locale.toString(fromDateSerial(value.toDouble(locale)), QLocale::ShortFormat);
    case DynamicValue::Kind::String:
        return value.string();
    case DynamicValue::Kind::Bytes:
    case DynamicValue::Kind::Object:
        break;
    }
    return value.typeName();
}

namespace {

double log10Of(double y)
{
    return std::log(y) / std::log(10.0);
}

QString decimalsPattern(int decimals)
{
    return decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0.");
}

}  // namespace

QString FormatByMagnitude(const DynamicValue& value, const QLocale& locale)
{
    const QString s = PlainText(value, locale);
    if (!s.contains(decimalSignOf(locale)))
        return s;
    double number = 0;
    try {
        number = value.toDouble(locale);
    } catch (const RuntimeError&) {
        return s;  // a text with a decimal sign but no number in it
    }
    if (!std::isfinite(number))
        return s;
    if (s.contains(u'e', Qt::CaseInsensitive))
        return Format(number, QStringLiteral("0.000E+"), locale);
    const double a = std::fabs(number);
    const char* pattern = a < 1 ? "0.0000" : a < 10 ? "0.000" : a < 100 ? "0.00" : a < 1000 ? "0.0" : "0";
    return Format(number, QString::fromLatin1(pattern), locale);
}

QString FormatResultValue(const DynamicValue& value, int mode, const QLocale& locale)
{
    const double v = value.toDouble(locale);
    if (v == 0.0)
        return QStringLiteral("0");
    if (v < 0.001 || v > 99999)
        return Format(v, QStringLiteral("0,00E+00"), locale);
    switch (mode) {
    case 0:
        return Format(v, QStringLiteral("0"), locale);
    case 1:
        return Format(v, v > 1000 ? QStringLiteral("0") : QStringLiteral("0.0"), locale);
    case 2:
        return Format(v, v > 1000 ? QStringLiteral("0") : v > 100 ? QStringLiteral("0.0") : QStringLiteral("0.00"),
                      locale);
    case 3:
        return Format(v,
                      v > 1000  ? QStringLiteral("0")
                          : v > 100 ? QStringLiteral("0.0")
                          : v > 10  ? QStringLiteral("0.00")
                                    : QStringLiteral("0.000"),
                      locale);
    default:
        return PlainText(value, locale);
    }
}

QString SignificantText(DynamicValue& value, std::int16_t decimals, std::optional<std::int16_t> significant,
                        const QLocale& locale)
{
    if (significant) {
        const double v = value.toDouble(locale);
        if (v == 0.0)
            return QStringLiteral("0");
        const double e = CInt(log10Of(std::fabs(v)));
        const float mantissa = CSng(std::fabs(v) / std::pow(10.0, e));
        const double rounded = RoundSignificant(mantissa, *significant).toDouble() * std::pow(10.0, e);
        value = DynamicValue(v < 0 ? -rounded : rounded);
    }
    if (value.kind() == DynamicValue::Kind::Integer || value.kind() == DynamicValue::Kind::Long)
        return PlainText(value, locale);
    const double v = value.toDouble(locale);
    const float f = FractionalPart(v);
    if (f == 0.0f)
        return PlainText(value, locale);

    bool wholeTenth = false;
    for (int k = 1; k <= 9; ++k)
        if (f == static_cast<float>((v < 0 ? -k : k) / 10.0))
            wholeTenth = true;
    if (decimals == 1 || wholeTenth)
        return Format(v, QStringLiteral("0.0"), locale);
    if (decimals == 2)
        return Format(v, QStringLiteral("0.00"), locale);
    QString text = Format(v, decimalsPattern(decimals), locale);
    const qsizetype sign = text.lastIndexOf(decimalSignOf(locale));
    if (sign >= 0)
        while (text.endsWith(u'0') && text.size() > sign + 2)
            text.chop(1);
    return text;
}

QString SignificantText(const DynamicValue& value, std::int16_t decimals, std::optional<std::int16_t> significant,
                        const QLocale& locale)
{
    DynamicValue copy = value;
    return SignificantText(copy, decimals, significant, locale);
}

QString FormatSignificant(double value, std::int16_t digits, const QLocale& locale)
{
    const float a = CSng(std::fabs(value));
    if (a < 1e-10f)
        return Format(0.0, digits <= 0 ? QStringLiteral("0") : decimalsPattern(digits), locale);
    const double k = Fix(-log10Of(a) - 0.9999);
    const float places = CSng(digits + k);
    const QString pattern = places > 0 ? decimalsPattern(CInt(places)) : QStringLiteral("0");
    return Format(value, pattern, locale);
}

QString Log10Text(double value, const QLocale& locale)
{
    if (!(value > 0.0))
        throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Log10Text"));
    return Format(static_cast<double>(CInt(log10Of(value) + 0.5)), QStringLiteral("0.0000"), locale);
}

DynamicValue RoundSignificant(double x, int n)
{
    if (x == 0.0)
        return DynamicValue(std::int16_t{0});
    const double e = std::floor(log10Of(std::fabs(x)));
    const double scale = std::pow(10.0, e);
    const double shift = std::pow(10.0, n - 1);
    return DynamicValue(std::floor(x / scale * shift + 0.5) * scale / shift);
}

DynamicValue CutToSignificant(const DynamicValue& x, int n)
{
    const double v = x.toDouble();
    for (int k = -12; k <= 25; ++k) {
        if (std::fabs(v) < std::pow(10.0, k)) {
            const double scale = std::pow(10.0, n - k);
            const DynamicValue c(std::floor(v * scale) / scale);
            if (PlainText(c).size() > PlainText(x).size())
                return x;
            return c;
        }
    }
    return DynamicValue();
}

DynamicValue TruncToSignificant(const DynamicValue& x, int n)
{
    double v = 0.0;
    try {
        v = x.toDouble();
    } catch (const RuntimeError&) {
        return x;
    }
    if (std::fabs(v) == 0.0 || !(v > 0.0))
        return x;  // zero stays; the logarithm of a negative value fails, which gives x
    const double e = std::floor(log10Of(v));
    const double f = std::pow(10.0, (n - 1) - e);
    const double result = std::floor(v * f) / f;
    if (!std::isfinite(result) || !std::isfinite(f) || f == 0.0)
        return x;
    return DynamicValue(result);
}

double TruncTo3Decimals(double x)
{
    return std::floor(1000.0 * x) / 1000.0;
}

float TruncTo3Decimals(float x)
{
    const float thousandths = x * 1000.0f;
    return std::floor(thousandths) / 1000.0f;
}

double TruncForDisplay(double x)
{
    return x < 10 ? std::floor(1000.0 * x) / 1000.0 : std::floor(100.0 * x) / 100.0;
}

float FractionalPart(double x)
{
    if (std::fabs(x) > 62000)
        return 0.0f;
    if (x >= 0)
        return static_cast<float>(x - std::floor(x));
    return static_cast<float>(x + std::floor(-x));
}

double SingleAsDecimal(float value)
{
    if (!std::isfinite(value))
        return double(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    double read = 0;
    // The text is plain C-locale digits: read with the locale-free reader.
    return detail::decimalToDouble(std::string(text, end), read) ? read : double(value);
}

}  // namespace kr7
