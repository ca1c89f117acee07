#include "tools/language_text_scan.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace kr7::tools {

namespace {

constexpr int MaxDepth = 8;

// The text with its comments blanked out (line ends kept), so a number named in a comment is no use;
// with blankLiterals the insides of string and character literals (raw ones too) go as well.
QString withoutComments(const QString& text, bool blankLiterals)
{
    QString out = text;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text[i] != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (text[i] != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') &&
                   (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_')))) {
            const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
            if (open < 0)
                return out;
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = text.indexOf(close, open + 1);
            const qsizetype stop = end < 0 ? n : end + close.size();
            for (; i < stop; ++i)
                if (blankLiterals && i > open && i < stop - close.size() && text[i] != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote between digits is a digit separator (1'000), not a character literal.
            if (c == QLatin1Char('\'') && i > 0 && text[i - 1].isDigit() && next.isDigit()) {
                ++i;
                continue;
            }
            for (++i; i < n && text[i] != c && text[i] != QLatin1Char('\n'); ++i) {
                if (blankLiterals)
                    out[i] = QLatin1Char(' ');
                if (text[i] == QLatin1Char('\\') && i + 1 < n) {
                    ++i;
                    if (blankLiterals && text[i] != QLatin1Char('\n'))
                        out[i] = QLatin1Char(' ');
                }
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// From pos (just behind an opening bracket) to the bracket that closes it: the top-level parts between
// commas. pos ends behind the closing bracket; false when the text ends first.
bool splitArguments(const QString& text, qsizetype& pos, QChar closing, QStringList& parts)
{
    int depth = 0;
    qsizetype start = pos;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++pos; pos < text.size() && text[pos] != c; ++pos)
                if (text[pos] == QLatin1Char('\\'))
                    ++pos;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (depth == 0) {
                parts << text.mid(start, pos - start).trimmed();
                ++pos;
                return c == closing;
            }
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            parts << text.mid(start, pos - start).trimmed();
            start = pos + 1;
        }
    }
    return false;
}

// Splits "a ? b : c" at its top-level question mark; false when there is none.
bool splitChoice(const QString& e, QString& yes, QString& no)
{
    int depth = 0;
    qsizetype question = -1;
    int nested = 0;
    for (qsizetype i = 0; i < e.size(); ++i) {
        const QChar c = e[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (depth != 0)
            continue;
        else if (c == QLatin1Char('?')) {
            if (question < 0)
                question = i;
            else
                ++nested;
        } else if (c == QLatin1Char(':') && question >= 0) {
            if (i + 1 < e.size() && e[i + 1] == QLatin1Char(':')) {
                ++i;  // a scope "::", not the choice's colon
                continue;
            }
            if (nested > 0) {
                --nested;
                continue;
            }
            yes = e.mid(question + 1, i - question - 1);
            no = e.mid(i + 1);
            return true;
        }
    }
    return false;
}

// The declarators of one declaration from pos on ("A = 1, B = 2;", "T[3] = {1, 2, 3};", "X{4};").
struct Declarator {
    QString initializer;
    bool array = false;
};
void readDeclarators(const QString& text, qsizetype pos, std::multimap<QString, Declarator>& out)
{
    static const QRegularExpression name(QStringLiteral(R"(\G\s*([A-Za-z_]\w*)\s*(\[[^\]]*\])?\s*)"));
    while (true) {
        const QRegularExpressionMatch m = name.match(text, pos);
        if (!m.hasMatch())
            return;
        pos = m.capturedEnd();
        if (pos >= text.size())
            return;
        QString initializer;
        if (text[pos] == QLatin1Char('=')) {
            ++pos;
            int depth = 0;
            const qsizetype start = pos;
            for (; pos < text.size(); ++pos) {
                const QChar c = text[pos];
                if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
                    ++depth;
                else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                    if (--depth < 0)
                        break;
                } else if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && depth == 0)
                    break;
            }
            initializer = text.mid(start, pos - start).trimmed();
        } else if (text[pos] == QLatin1Char('{')) {
            const qsizetype start = pos;
            ++pos;
            QStringList ignored;
            if (!splitArguments(text, pos, QLatin1Char('}'), ignored))
                return;
            initializer = text.mid(start, pos - start);
            // "X{5}" holds 5; "T[2]{5, 6}" is a list.
            if (!m.hasCaptured(2))
                initializer = initializer.mid(1, initializer.size() - 2);
        } else {
            return;
        }
        out.emplace(m.captured(1), Declarator{initializer, m.hasCaptured(2)});
        if (pos >= text.size() || text[pos] != QLatin1Char(','))
            return;
        ++pos;
    }
}

}  // namespace

void LanguageTextScan::addFile(const QString& path, const QString& source)
{
    File file{path, withoutComments(source, false), withoutComments(source, true), {}};
    std::multimap<QString, Declarator> found;

    // Named integer constants: "constexpr int A = 1;", "inline constexpr int A = 1, B = 2;",
    // "static constexpr std::int16_t T[2] = {3, 4};", "const int x = a ? 5 : 6;".
    static const QRegularExpression declaration(QStringLiteral(
        R"(\b(?:constexpr|const)\s+(?:(?:static|inline|constexpr|const)\s+)*(?:std::)?(?:u?int(?:8|16|32|64)_t|int|short|long|unsigned)\s+)"));
    for (auto it = declaration.globalMatch(file.code); it.hasNext();)
        readDeclarators(file.code, it.next().capturedEnd(), found);

    // Enumerators, with their values counted on from the last given one.
    static const QRegularExpression enumeration(
        QStringLiteral(R"(\benum\s+(?:class\s+|struct\s+)?(?:\w+\s*)?(?::\s*[\w:]+\s*)?\{([^{}]*)\})"));
    static const QRegularExpression enumerator(QStringLiteral(R"(^\s*([A-Za-z_]\w*)\s*(?:=\s*(\d+))?\s*$)"));
    for (auto it = enumeration.globalMatch(file.code); it.hasNext();) {
        long long value = -1;
        for (const QString& item : it.next().captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = enumerator.match(item);
            if (!m.hasMatch()) {
                value = -1;  // a value given by an expression: the ones after it are unknown
                continue;
            }
            if (m.hasCaptured(2))
                value = m.captured(2).toLongLong();
            else if (value >= 0)
                ++value;
            if (value >= 0)
                found.emplace(m.captured(1), Declarator{QString::number(value), false});
        }
    }

    for (const auto& [constantName, d] : found) {
        file.constants.emplace(constantName, Constant{d.initializer, d.array});
        // A test's own header (x_test.h) is included by tests only; its constants name nothing in the program.
        if (path.endsWith(QLatin1String(".h")) && !path.endsWith(QLatin1String("_test.h")))
            headerConstants_.emplace(constantName, Constant{d.initializer, d.array});
    }
    files_.push_back(std::move(file));
}

std::set<int> LanguageTextScan::resolve(const QString& expression, const File& file, int depth) const
{
    if (depth > MaxDepth)
        return {};
    QString e = expression.trimmed();
    while (e.startsWith(QLatin1Char('(')) && e.endsWith(QLatin1Char(')'))) {
        qsizetype pos = 1;
        QStringList inner;
        if (!splitArguments(e, pos, QLatin1Char(')'), inner) || pos != e.size() || inner.size() != 1)
            break;
        e = inner.front();
    }

    // A cast to an integer type: the number inside (enumerators of a scoped enumeration need one).
    static const QRegularExpression cast(QStringLiteral(
        R"(^(?:static_cast\s*<[^<>]*>|(?:std::)?(?:u?int(?:8|16|32|64)_t|int|short|long))\s*\((.*)\)$)"));
    if (const QRegularExpressionMatch m = cast.match(e); m.hasMatch())
        return resolve(m.captured(1), file, depth + 1);

    static const QRegularExpression number(QStringLiteral(R"(^\d+$)"));
    if (number.match(e).hasMatch())
        return {e.toInt()};

    QString yes, no;
    if (splitChoice(e, yes, no)) {
        std::set<int> both = resolve(yes, file, depth + 1);
        both.merge(resolve(no, file, depth + 1));
        return both;
    }

    if (e.startsWith(QLatin1Char('{'))) {
        qsizetype pos = 1;
        QStringList elements;
        if (!splitArguments(e, pos, QLatin1Char('}'), elements))
            return {};
        std::set<int> all;
        for (const QString& element : elements)
            all.merge(resolve(element, file, depth + 1));
        return all;
    }

    static const QRegularExpression name(
        QStringLiteral(R"(^(?:[A-Za-z_]\w*\s*(?:::|\.|->)\s*)*([A-Za-z_]\w*)\s*(\[[^\[\]]*\])?$)"));
    const QRegularExpressionMatch m = name.match(e);
    if (m.hasMatch())
        return resolveName(m.captured(1), m.hasCaptured(2), file, depth + 1);
    return {};
}

std::set<int> LanguageTextScan::resolveName(const QString& name, bool element, const File& file, int depth) const
{
    const std::multimap<QString, Constant>& table = file.constants.count(name) ? file.constants : headerConstants_;
    std::set<int> numbers;
    const auto [from, to] = table.equal_range(name);
    for (auto it = from; it != to; ++it) {
        // An array counts by its elements, and only where one of them is taken.
        if (it->second.array != element)
            continue;
        numbers.merge(resolve(it->second.initializer, file, depth));
    }
    return numbers;
}

std::map<int, QString> LanguageTextScan::used() const
{
    // The call and which of its arguments is the text number.
    static const QRegularExpression call(QStringLiteral(
        R"((?<![A-Za-z0-9_])(?:(Strings|textNumber)|(Named|setColumnTag)|(setProperty))\s*\()"));
    std::map<int, QString> used;
    for (const File& file : files_) {
        for (auto it = call.globalMatch(file.code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            qsizetype pos = m.capturedEnd();
            QStringList args;
            if (!splitArguments(file.text, pos, QLatin1Char(')'), args))
                continue;
            // The built-in start-up texts are looked up through a table of their own, not a language file.
            static const QRegularExpression startupTable(QStringLiteral(R"(startupTexts\(\)\s*(?:\.|->)\s*$)"));
            if (startupTable.match(file.code.mid(std::max<qsizetype>(0, m.capturedStart() - 40),
                                                  std::min<qsizetype>(40, m.capturedStart())))
                    .hasMatch())
                continue;
            QString argument;
            if (m.hasCaptured(1) && !args.isEmpty())
                argument = args[0];
            else if (m.hasCaptured(2) && args.size() >= 3)
                argument = args[2];
            else if (m.hasCaptured(3) && args.size() == 2 && args[0] == QLatin1String("\"Tag\""))
                argument = args[1];
            for (const int n : resolve(argument, file, 0)) {
                // Text number 0 stands for "no text" (a control named without one, a table entry without
                // help); the callers check it before they look it up.
                if (n == 0)
                    continue;
                used.emplace(n, file.path);
            }
        }
    }
    return used;
}

std::set<int> languageFileNumbers(const QByteArray& contents)
{
    std::set<int> numbers;
    QStringDecoder decode(QStringDecoder::Latin1);  // only digits and tabs matter here
    const QString text = decode(contents);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool ok = false;
        const int n = line.left(tab).trimmed().toInt(&ok);
        if (ok)
            numbers.insert(n);
    }
    return numbers;
}

}  // namespace kr7::tools
