#include "output/reportgen/report_evaluator.h"

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_data_memory.h"
#include "output/reportgen/report_definition.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QRegularExpression>

#include <cmath>

namespace kr7 {

namespace {

constexpr double OperandLimit = 1e14;
constexpr double SmallestDivisor = 1e-10;

// An operand as a number: every comma a decimal point, only the leading number, blanks ignored; a text
// without a number, and a number too large to hold, read as 0 and as infinity (which no guard passes).
double operand(const QString& text)
{
    try {
        return NumValueSimple(text);
    } catch (const OverflowError&) {
        return text.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    }
}

bool isNameCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The first whole occurrence of the name at or after from: no name character joins it on either side.
qsizetype findWhole(const QString& text, const QString& name, qsizetype from)
{
    if (name.isEmpty())
        return -1;
    for (qsizetype at = text.indexOf(name, from); at >= 0; at = text.indexOf(name, at + 1)) {
        const bool before = at == 0 || !isNameCharacter(text.at(at - 1)) || !isNameCharacter(name.front());
        const qsizetype end = at + name.size();
        const bool after = end >= text.size() || !isNameCharacter(text.at(end)) || !isNameCharacter(name.back());
        if (before && after)
            return at;
    }
    return -1;
}

// True when the sign at position i of the text is the exponent sign of a number such as 1E-5 or 2,5e+3.
bool isExponentSign(const QString& text, qsizetype i)
{
    static const QRegularExpression mantissa(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (i < 2 || i + 1 >= text.size())
        return false;
    const QChar e = text.at(i - 1);
    if (e != QLatin1Char('E') && e != QLatin1Char('e'))
        return false;
    return text.at(i + 1).isDigit() && mantissa.match(text.left(i - 1)).hasMatch();
}

// A value of the catalogue; an entry number outside the catalogue gives "Error" in place of its value.
template <typename F>
QString guarded(F value)
{
    try {
        return value();
    } catch (const RuntimeError&) {
        return QStringLiteral("Error");
    }
}

bool isOperator(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('^') || c == QLatin1Char('*') ||
           c == QLatin1Char('/');
}

}  // namespace

ReportEvaluator::ReportEvaluator(const ReportDefinition& definition, const DataContainer& catalogue,
                                 const ReportDataMemory& memory, Prompt& prompt, const QLocale& locale)
    : def_(definition), dc_(catalogue), memory_(memory), prompt_(prompt), locale_(locale)
{
}

QString ReportEvaluator::number(double v) const
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    return PlainText(DynamicValue(v), locale_);
}

bool ReportEvaluator::enter()
{
    ++EvaluationDepth;
    if (EvaluationDepth >= DepthLimit) {
        prompt_.inform(QStringLiteral("Recirculation error!"));
        --EvaluationDepth;
        return false;
    }
    return true;
}

QString ReportEvaluator::ValueOfDataString(const QString& text)
{
    EvaluationDepth = 1;
    return ValueOfDataStringI(text);
}

QString ReportEvaluator::ValueOfDataStringI(const QString& text)
{
    if (!enter())
        return {};
    QString t = ValueOfSecString(text).trimmed();
    if (t.contains(QLatin1Char('('))) {
        if (!t.contains(QLatin1Char(')'))) {
            prompt_.inform(QStringLiteral("Unmatched nr of sign ( and )"));
            --EvaluationDepth;
            return QStringLiteral("0");
        }
        t = resolveGroups(t);
    }
    const QString result = arithmetic(t);
    --EvaluationDepth;
    return result;
}

// Every parenthesised group, first to last, each from its "(" to the ")" that closes it, is replaced by
// its result (a function's by the function's result); a function argument out of range makes the whole
// text "Error".
QString ReportEvaluator::resolveGroups(QString t)
{
    for (qsizetype open = t.indexOf(QLatin1Char('(')); open >= 0; open = t.indexOf(QLatin1Char('('))) {
        qsizetype close = -1;
        int level = 0;
        for (qsizetype i = open; i < t.size(); ++i) {
            if (t.at(i) == QLatin1Char('('))
                ++level;
            else if (t.at(i) == QLatin1Char(')') && --level == 0) {
                close = i;
                break;
            }
        }
        if (close < 0) {
            prompt_.inform(QStringLiteral("Unmatched nr of sign ( and )"));
            return QStringLiteral("0");
        }
        // The group continues the nesting count of this step, so that nothing can recurse unbounded.
        const QString inner = ValueOfDataStringI(t.mid(open + 1, close - open - 1));
        const QString fn = open >= 3 ? t.mid(open - 3, 3).toUpper() : QString();
        if (fn == QLatin1String("SQR") || fn == QLatin1String("EXP") || fn == QLatin1String("LOG")) {
            const double a = operand(inner);
            double r = 0.0;
            bool ok = false;
            if (fn == QLatin1String("SQR")) {
                ok = a >= 0.0;
                r = ok ? std::sqrt(a) : 0.0;
            } else if (fn == QLatin1String("EXP")) {
                ok = std::abs(a) < 1e26;
                r = ok ? std::exp(a) : 0.0;
            } else {
                ok = a > 0.0;
                r = ok ? std::log(a) : 0.0;
            }
            if (!ok || !std::isfinite(r))
                return QStringLiteral("Error");
            t.replace(open - 3, close - open + 4, number(r));
        } else {
            t.replace(open, close - open + 1, inner);
        }
    }
    return t;
}

QString ReportEvaluator::arithmetic(const QString& t)
{
    // Operands at even places, operators at odd places; the first character of each operand and the last
    // character of the text never split.
    QStringList items;
    QString rest = t;
    for (;;) {
        qsizetype split = -1;
        for (qsizetype i = 1; i + 1 < rest.size(); ++i)
            if (isOperator(rest.at(i)) && !isExponentSign(rest, i)) {
                split = i;
                break;
            }
        if (split < 0) {
            items << rest;
            break;
        }
        items << rest.left(split) << rest.mid(split, 1);
        rest = rest.mid(split + 1);
    }
    const auto pass = [&](const QString& ops) {
        for (;;) {
            qsizetype at = -1;
            for (qsizetype i = 1; i < items.size(); i += 2)
                if (ops.contains(items.at(i))) {
                    at = i;
                    break;
                }
            if (at < 0)
                return;
            const double left = operand(items.at(at - 1));
            const double right = operand(items.at(at + 1));
            const QChar op = items.at(at).front();
            QString r = QStringLiteral("0");
            if (left <= OperandLimit && right <= OperandLimit &&
                (op != QLatin1Char('/') || std::abs(right) > SmallestDivisor)) {
                switch (op.unicode()) {
                case '+': r = number(left + right); break;
                case '-': r = number(left - right); break;
                case '*': r = number(left * right); break;
                case '/': r = number(left / right); break;
                default: r = number(std::pow(left, right)); break;
                }
            }
            items[at - 1] = r;
            items.remove(at, 2);
        }
    };
    pass(QStringLiteral("^"));
    pass(QStringLiteral("*/"));
    pass(QStringLiteral("+-"));
    return items.front();
}

QString ReportEvaluator::numberOf(const QString& shown)
{
    // A column keeps its value as the document shows it, often with its unit after it ("20584 kWh/Year");
    // in a formula the unit would read as operators and names. The leading number stands for the value,
    // as the present value is taken without its unit; a text without one stays as it is.
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?\\d[\\d.,]*(?:[eE][-+]?\\d+)?"));
    const QRegularExpressionMatch m = leading.match(shown);
    return m.hasMatch() ? m.captured(0).trimmed() : shown;
}

template <typename Present, typename Stored>
QString ReportEvaluator::replaceName(const QString& text, const QString& name, Present present, Stored stored)
{
    QString t = text;
    std::optional<QString> presentText;
    for (qsizetype at = findWhole(t, name, 0); at >= 0;) {
        const qsizetype end = at + name.size();
        qsizetype length = name.size();
        int column = PlainColumn;
        if (end < t.size() && t.at(end) == QLatin1Char('[')) {
            const qsizetype close = t.indexOf(QLatin1Char(']'), end);
            const qsizetype suffixEnd = close < 0 ? t.size() : close + 1;
            const QString inner = t.mid(end + 1, (close < 0 ? t.size() : close) - end - 1);
            const double c = std::round(operand(inner));
            column = std::abs(c) < 1e6 ? static_cast<int>(c) : ReportDataMemory::LastColumn + 1;
            length = suffixEnd - at;
        }
        QString value;
        if (memory_.MemoryModeOn) {
            value = ReportDataMemory::hasColumn(column) ? stored(column) : QString();
            if (value.isEmpty())
                value = QStringLiteral("0");
        } else {
            if (!presentText)
                presentText = present();
            value = *presentText;
        }
        t.replace(at, length, value);
        // Go on after the value: a value that holds the name is not replaced again.
        at = findWhole(t, name, at + value.size());
    }
    return t;
}

QString ReportEvaluator::ValueOfSecString(const QString& text)
{
    if (!enter())
        return {};
    QString t = text;
    for (int v = 1; v <= def_.NrOfVariables; ++v) {
        const TemplateVariable& V = def_.Variables(v);
        if (findWhole(t, V.TemplateVariableName, 0) < 0)
            continue;
        t = replaceName(
            t, V.TemplateVariableName,
            [&] {
                // The value as displayed, without its unit.
                const auto c = DataContainer::StatusChoices(V.CodeVariable);
                return guarded([&] { return dc_.FormatedValue(V.NrVariable, c[0], c[1], c[2], c[3], c[4], 0); });
            },
            [&](int column) { return numberOf(memory_.DataMemory(v, column)); });
    }
    for (int e = 1; e <= def_.NrOfEquations; ++e) {
        const ReportEquation& E = def_.Equations(e);
        if (findWhole(t, E.EquationName, 0) < 0)
            continue;
        // Evaluated in either mode, so that a circle of equations is reported in both.
        const QString present = ValueOfDataStringI(E.EquationText);
        t = replaceName(
            t, E.EquationName, [&] { return present; },
            [&](int column) { return memory_.EquationMemory(e, column); });
    }
    const QString marker = DataContainer::marker();
    for (qsizetype at = t.indexOf(marker); at >= 0;) {
        const QString name = t.mid(at, 15);
        const QString value = guarded([&] { return dc_.VariableValue(name); });
        t.replace(at, std::min<qsizetype>(15, t.size() - at), value);
        at = t.indexOf(marker, at + value.size());
    }
    --EvaluationDepth;
    return t;
}

}  // namespace kr7
