/*
 * Turns a report definition into lines of text and back, and tests new template names against it.
 * Each line is a key, the split character and one or more values; the first line holds the split
 * character, so the reader has to take it from there before anything else. Single values and
 * numbered lists are looked up by key, with counts read before the lists they size, while template
 * variables and equations repeat one key and are gathered by walking through the lines. Faults
 * found on the way are thrown inside the reader and leave it as false.
 */
#include "output/reportgen/report_definition.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/ansi_codec.h"
#include "core/files/file_reader.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"

#include <QFileInfo>

namespace kr7 {

namespace {

// The file is read line by line, so a line break inside a value would cut it off. The pair "\r\n"
// is replaced first, as otherwise it would become two blanks.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A read fault that makes the whole read fail.
struct Damaged {};

// The fields of a value split at the split character: each field closed by a split character, and the
// text after the last one.
struct Fields {
    QStringList closed;
    QString rest;
};

// With ";" as S, "3;North;2;" gives the closed fields "3", "North" and "2" and an empty rest,
// while "3;North" gives one closed field and the rest "North". S must not be empty, or the search
// would find it at the same place for ever.
Fields splitFields(const QString& value, const QString& S)
{
    Fields f;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = value.indexOf(S, start);
        if (at < 0)
            break;
        f.closed << value.mid(start, at - start);
        start = at + S.size();
    }
    f.rest = value.mid(start);
    return f;
}

// The text after the n-th split character (all of it, later split characters included).
QString afterNth(const QString& text, const QString& S, int n)
{
    // Starts one split character before the text, so that the first search begins at position 0.
    // "5;a;1;x;y" with n = 3 gives "x;y"; a text with fewer than n split characters gives an empty
    // one.
    qsizetype at = -S.size();
    for (int k = 0; k < n; ++k) {
        at = text.indexOf(S, at + S.size());
        if (at < 0)
            return {};
    }
    return text.mid(at + S.size());
}

// A whole number of a staple or level line; anything else damages the file.
template <typename T>
T plainInteger(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    // toLongLong refuses empty text, decimals and trailing characters, and the range is checked in
    // 64 bits before the cast, so 40000 for a 16-bit field is reported and does not wrap to a
    // negative number.
    if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw Damaged{};
    return static_cast<T>(v);
}

std::int16_t integerOf(const QString& text)
{
    const double v = NumValueSimple(text);
    // Written as a negation so that NaN is refused as well, since both comparisons are false for
    // it. The limits reach half a unit past the 16-bit range because fractions are left to CInt.
    if (!(v >= -32768.5 && v < 32767.5))
        throw Damaged{};
    return CInt(v);
}

}  // namespace

// Gives keys such as "RefFiles(3)". Writer and reader both build their keys here, so a change of
// form makes files already saved unreadable.
QString ArrayName(const QString& key, int element)
{
    return key + QLatin1Char('(') + QString::number(element) + QLatin1Char(')');
}

// The reader depends on the form of these lines: a field that may itself contain the split
// character has to stand last, where it is read as the rest of the line.
QStringList ReportDefinitionLines(const ReportDefinition& d)
{
    const QString S = d.SplitCharacter;
    QStringList l;
    const auto put = [&](const QString& key, const QString& value) { l << key + S + oneLine(value); };
    const auto num = [](int v) { return QString::number(v); };
    // The first line is the split character alone; the reader learns it from here.
    l << S;
    put(QStringLiteral("Multireport"), num(d.Multireport));
    put(QStringLiteral("RefFileOption"), d.RefFileOption == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    put(QStringLiteral("ReferenceFile"), d.ReferenceFile);
    put(QStringLiteral("NrReffile"), num(d.NrReffile));
    for (int i = 1; i <= d.NrReffile; ++i)
        put(ArrayName(QStringLiteral("RefFiles"), i), d.RefFiles(i));
    put(QStringLiteral("SaveArea"), d.SaveArea);
    put(QStringLiteral("SaveReport"), num(d.SaveReport));
    put(QStringLiteral("ReportName"), d.ReportName);
    put(QStringLiteral("StdUrl"), d.Url);
    put(QStringLiteral("TempletFileName"), d.TempletFileName);
    put(QStringLiteral("GraphNr"), num(d.GraphNr));
    for (int g = 1; g <= d.GraphNr; ++g) {
        const ReportGraph& G = d.Graphs(g);
        put(ArrayName(QStringLiteral("MallNameGraph"), g), G.MallNameGraph);
        put(ArrayName(QStringLiteral("NameGraph"), g), G.NameGraph);
        put(ArrayName(QStringLiteral("RefObjectVariable"), g), G.RefObjectVariable);
        put(ArrayName(QStringLiteral("NrOfLevelsv"), g), num(G.NrOfLevelsv));
        put(ArrayName(QStringLiteral("NrOfStapesv"), g), num(G.NrOfStapesv));
        for (int s = 1; s <= G.NrOfStapesv; ++s) {
            // The key is followed by a 1 and the staple number, so staple 3 of graph 2 has the key
            // "StapleRef(2)13". The closing split character is needed: the reader accepts only
            // closed fields on this line, and without it the text type would be lost.
            l << ArrayName(QStringLiteral("StapleRef"), g) + QStringLiteral("1") + num(s) + S +
                     num(G.StapleFileNr(s)) + S + oneLine(G.StapleName(s)) + S + num(G.StapleTextType(s)) + S;
            // Here the key ends in the level and then the staple number. The level's text stands
            // last without a closing split character, so it may contain that character and still
            // read back whole.
            for (int lv = 1; lv <= G.NrOfLevelsv; ++lv)
                l << ArrayName(QStringLiteral("LevelsRef"), g) + num(lv) + num(s) + S + num(G.LevelColor(lv, s)) +
                         S + oneLine(G.LevelVariable(lv, s)) + S + num(G.LevelTextType(lv, s)) + S +
                         oneLine(G.LevelText(lv, s));
        }
        QString yax = ArrayName(QStringLiteral("Yax"), g);
        for (int k = 1; k <= 5; ++k)
            yax += S + num(G.Yax(k));
        l << yax;
    }
    // Template variables and equations get no line with their number; the reader counts the lines
    // it finds.
    for (int v = 1; v <= d.NrOfVariables; ++v) {
        const TemplateVariable& V = d.Variables(v);
        l << QStringLiteral("TemplateVariable") + S + oneLine(V.TemplateVariableName) + S + num(V.NrVariable) + S +
                 oneLine(V.VariableCatalogueName) + S + oneLine(V.CodeVariable) + S + oneLine(V.VariableReserve);
    }
    put(QStringLiteral("Multireport"), num(d.Multireport));
    put(QStringLiteral("FreeTextNr"), num(d.FreeTextNr));
    for (int i = 1; i <= d.FreeTextNr; ++i) {
        put(ArrayName(QStringLiteral("FreeText_l"), i), d.FreeText(i));
        put(ArrayName(QStringLiteral("FreeTextN_l"), i), d.FreeTextN(i));
    }
    for (int e = 1; e <= d.NrOfEquations; ++e)
        l << QStringLiteral("Equation") + S + oneLine(d.Equations(e).EquationName) + S +
                 oneLine(d.Equations(e).EquationText);
    return l;
}

// The lines are converted to the ANSI code page and joined in memory, then handed over in one
// write; failure is told by the return value and error.
bool WriteReportDefinition(const ReportDefinition& d, const QString& path, QString* error)
{
    QByteArray bytes;
    for (const QString& line : ReportDefinitionLines(d))
        bytes += toAnsi(line) + "\r\n";
    return WriteFileSafely(path, bytes, error);
}

// Fills d as it goes, so after false it may hold a mixture of old and newly read values and should
// not be used. Only a file that cannot be found is announced from here; the other failures are
// known by the return value alone.
bool ReadReportDefinition(const QString& path, ReportDefinition& d, Prompt& prompt)
{
    if (!QFileInfo(path).isFile()) {
        prompt.inform(QStringLiteral("Cant find the file:") + path);
        return false;
    }
    FileReader file(prompt);
    try {
        file.load(path);
    } catch (const SubscriptError&) {
        return false;
    }
    if (file.lineCount() < 1)
        return false;
    const QString first = file.line(1);
    // An empty first line, a control character or a character above 254 cannot be a split
    // character, so such a file is not taken for a definition.
    if (first.isEmpty() || first.at(0).unicode() < 32 || first.at(0).unicode() > 254)
        return false;
    // The split character parts each line's key from its values: one that the keys themselves hold (a
    // letter, a digit, the brackets and underscore of the list keys) would part the keys too, and the
    // definition would be read, and saved, as another.
    const QChar split = first.at(0);
    if (split.isLetterOrNumber() || split == u'(' || split == u')' || split == u'_')
        return false;
    d.SplitCharacter = first.left(1);
    const QString S = d.SplitCharacter;

    // A text is the whole rest of its line after the first split character: a template "t.docx" of a
    // definition split by "." reads back whole.
    const auto text = [&](const QString& key) { return file.ReadRest(key, S).value_or(QString()); };
    const auto integer = [&](const QString& key) { return integerOf(file.ReadStr(key, S)); };
    // A negative count becomes 0, which leaves the list empty. One above the capacity fails the
    // read, because the loops would otherwise run past the arrays of the definition.
    const auto count = [&](const QString& key, int capacity) {
        const std::int16_t n = integer(key);
        if (n > capacity)
            throw Damaged{};
        return static_cast<std::int16_t>(std::max<int>(0, n));
    };

    try {
        d.Multireport = integer(QStringLiteral("Multireport"));
        // Any number other than 1 is read as 0, the same rule the writer follows.
        d.RefFileOption = integer(QStringLiteral("RefFileOption")) == 1 ? 1 : 0;
        d.ReferenceFile = text(QStringLiteral("ReferenceFile"));
        d.NrReffile = count(QStringLiteral("NrReffile"), ReportDefinition::Capacity);
        for (int i = 1; i <= d.NrReffile; ++i)
            d.RefFiles(i) = text(ArrayName(QStringLiteral("RefFiles"), i));
        d.SaveArea = text(QStringLiteral("SaveArea"));
        d.SaveReport = integer(QStringLiteral("SaveReport"));
        d.ReportName = text(QStringLiteral("ReportName"));
        d.Url = text(QStringLiteral("StdUrl"));
        d.TempletFileName = text(QStringLiteral("TempletFileName"));
        d.GraphNr = count(QStringLiteral("GraphNr"), ReportDefinition::Capacity);
        for (int g = 1; g <= d.GraphNr; ++g) {
            ReportGraph& G = d.Graphs(g);
            G.MallNameGraph = text(ArrayName(QStringLiteral("MallNameGraph"), g));
            G.RefObjectVariable = text(ArrayName(QStringLiteral("RefObjectVariable"), g));
            G.NameGraph = text(ArrayName(QStringLiteral("NameGraph"), g));
            G.NrOfLevelsv = count(ArrayName(QStringLiteral("NrOfLevelsv"), g), ReportDefinition::MaxLevels);
            G.NrOfStapesv = count(ArrayName(QStringLiteral("NrOfStapesv"), g), ReportDefinition::MaxStaples);
            for (int s = 1; s <= G.NrOfStapesv; ++s) {
                // The split character is part of the key that is looked for: without it the key of
                // staple 1 would also be the beginning of the key of staple 10.
                const auto staple = file.ReadRest(ArrayName(QStringLiteral("StapleRef"), g) + QStringLiteral("1") +
                                                      QString::number(s) + S, S);
                // A staple without a line keeps the values already in d. A shorter line fills just
                // the fields it closes.
                if (staple && !staple->isEmpty()) {
                    const Fields f = splitFields(*staple, S);
                    if (f.closed.size() >= 1)
                        G.StapleFileNr(s) = plainInteger<std::int16_t>(f.closed[0]);
                    if (f.closed.size() >= 2)
                        G.StapleName(s) = f.closed[1];
                    if (f.closed.size() >= 3)
                        G.StapleTextType(s) = plainInteger<std::int16_t>(f.closed[2]);
                }
                for (int lv = 1; lv <= G.NrOfLevelsv; ++lv) {
                    const auto level = file.ReadRest(ArrayName(QStringLiteral("LevelsRef"), g) + QString::number(lv) +
                                                         QString::number(s) + S, S);
                    if (!level || level->isEmpty())
                        continue;
                    const Fields f = splitFields(*level, S);
                    if (f.closed.size() >= 1)
                        G.LevelColor(lv, s) = plainInteger<std::int32_t>(f.closed[0]);
                    if (f.closed.size() >= 2)
                        G.LevelVariable(lv, s) = f.closed[1];
                    // The level's text counts only when the three fields before it are closed.
                    if (f.closed.size() >= 3) {
                        G.LevelTextType(lv, s) = plainInteger<std::int16_t>(f.closed[2]);
                        // The rest of the line, split characters and all.
                        G.LevelText(lv, s) = afterNth(*level, S, 3);
                    }
                }
            }
            const auto yax = file.ReadRest(ArrayName(QStringLiteral("Yax"), g) + S, S);
            if (yax && !yax->isEmpty()) {
                const Fields f = splitFields(*yax, S);
                // Four closed fields are the least that leave a fifth number to read. "1;2;3;4;5"
                // closes four and has 5 as the rest, while "1;2;3;4;5;" closes all five, and both
                // forms are accepted.
                if (f.closed.size() < 4)
                    throw Damaged{};
                for (int k = 1; k <= 4; ++k)
                    G.Yax(k) = integerOf(f.closed[k - 1]);
                G.Yax(5) = integerOf(f.closed.size() >= 5 ? f.closed[4] : f.rest);
            }
        }

        // Template variables: every line of the key, in the order they stand. Blanks that older files put
        // before the fields are dropped, so that the status code keeps its digits in their places.
        const QString varKey = QStringLiteral("TemplateVariable") + S;
        int n = 0;
        for (int i = 2; i <= file.lineCount(); ++i) {
            const QString& line = file.line(i);
            if (!line.startsWith(varKey))
                continue;
            const QString value = line.mid(varKey.size());
            const Fields f = splitFields(value, S);
            // A line without a closed name is passed over and not counted, so the variables stay
            // numbered without gaps.
            if (f.closed.isEmpty())
                continue;
            // Tested before n is raised, so the line after the last free place fails the read and
            // nothing is written outside the array.
            if (n >= ReportDefinition::Capacity)
                throw Damaged{};
            TemplateVariable& V = d.Variables(++n);
            V.TemplateVariableName = f.closed[0];
            if (f.closed.size() >= 2)
                V.NrVariable = integerOf(QString(f.closed[1]).trimmed());
            if (f.closed.size() >= 3)
                V.VariableCatalogueName = f.closed[2];
            if (f.closed.size() >= 4) {
                V.CodeVariable = QString(f.closed[3]).trimmed();
                // Taken from the whole value and not from the closed fields, so a reserve text
                // that contains split characters keeps them.
                V.VariableReserve = afterNth(value, S, 4);
            }
        }
        d.NrOfVariables = static_cast<std::int16_t>(n);

        d.Multireport = integer(QStringLiteral("Multireport"));
        d.FreeTextNr = count(QStringLiteral("FreeTextNr"), ReportDefinition::Capacity);
        for (int i = 1; i <= d.FreeTextNr; ++i) {
            d.FreeText(i) = text(ArrayName(QStringLiteral("FreeText_l"), i));
            d.FreeTextN(i) = text(ArrayName(QStringLiteral("FreeTextN_l"), i));
        }

        const QString eqKey = QStringLiteral("Equation") + S;
        int e = 0;
        for (int i = 2; i <= file.lineCount(); ++i) {
            const QString& line = file.line(i);
            if (!line.startsWith(eqKey))
                continue;
            // Only the name is closed by a split character; everything after it is the equation.
            // "Equation;E1;a;b" gives the name "E1" and the text "a;b". A line without that second
            // split character is skipped.
            const qsizetype nameEnd = line.indexOf(S, eqKey.size());
            if (nameEnd < 0)
                continue;
            if (e >= ReportDefinition::Capacity)
                throw Damaged{};
            ReportEquation& E = d.Equations(++e);
            E.EquationName = line.mid(eqKey.size(), nameEnd - eqKey.size());
            E.EquationText = line.mid(nameEnd + S.size());
        }
        d.NrOfEquations = static_cast<std::int16_t>(e);
    } catch (const Damaged&) {
        // Ends the read for each fault thrown by the number and count helpers, however deep in the
        // graph loops it arose.
        return false;
    } catch (const OverflowError&) {
        return false;
    }
    return true;
}

// Returns 0 when the name can be used, 1 when another variable, graph or equation has it, 2 when
// it contains the split character and 3 when a graph level uses myVariableName. The tests run in
// the order 2, 1, 3, so 3 also means that the name itself is free. Only result 2 is announced
// here; the caller has to deal with the others.
int CheckMallName(const ReportDefinition& d, const QString& name, int code, const QString& myVariableName,
                  Prompt& prompt, const Texts& texts)
{
    const QString S = d.SplitCharacter;
    // Such a name would be cut in two when the definition is read back, so it is refused before
    // the search for duplicates.
    if (!S.isEmpty() && name.contains(S)) {
        prompt.inform(texts.Strings(SplitCharacterInNameText).arg(S));
        return 2;
    }
    // code tells which item is being named, so that its own present name is not a clash: 1000 plus
    // the number for a variable, 2000 for a graph, 3000 for an equation. Equation 2 passes 3002
    // and is skipped only in the third loop.
    for (int v = 1; v <= d.NrOfVariables; ++v)
        if (1000 + v != code && d.Variables(v).TemplateVariableName == name)
            return 1;
    for (int g = 1; g <= d.GraphNr; ++g)
        if (2000 + g != code && d.Graphs(g).MallNameGraph == name)
            return 1;
    for (int e = 1; e <= d.NrOfEquations; ++e)
        if (3000 + e != code && d.Equations(e).EquationName == name)
            return 1;
    // This compares myVariableName, not the new name, with the variables that the graph levels
    // refer to.
    for (int g = 1; g <= d.GraphNr; ++g) {
        const ReportGraph& G = d.Graphs(g);
        for (int s = 1; s <= G.NrOfStapesv; ++s)
            for (int l = 1; l <= G.NrOfLevelsv; ++l)
                if (G.LevelVariable(l, s) == myVariableName)
                    return 3;
    }
    return 0;
}

}  // namespace kr7
