// Report expressions: a line of text that mixes numbers, the names of the report's template variables and
// equations, direct variable names of catalogue entries, + - * / ^, parentheses and SQR, EXP and LOG. The
// evaluator works on text: names become the texts of their values, a parenthesised group the text of its
// result, and every operation writes its result back as text.
//
//   "2+3*4" gives "14", "2^3^2" "64", "10/4" "2,5" with a decimal comma, "1/0" "0", "SQR(-4)" "Error".
//
// Names are matched whole: a variable A does not touch AB. A number in exponent form (1E-5) is one
// operand. Every substitution and evaluation step counts its nesting; at 32 it is refused with the message
// "Recirculation error!", which ends circular equations.
#pragma once

#include <QLocale>
#include <QString>

namespace kr7 {

class DataContainer;
class Prompt;
struct ReportDataMemory;
struct ReportDefinition;

class ReportEvaluator {
public:
    ReportEvaluator(const ReportDefinition& definition, const DataContainer& catalogue, const ReportDataMemory& memory,
                    Prompt& prompt, const QLocale& locale = QLocale::system());

    // Top-level evaluation: the nesting starts at 1.
    QString ValueOfDataString(const QString& text);
    // One evaluation step: substitution, parenthesised groups, arithmetic.
    QString ValueOfDataStringI(const QString& text);
    // The text with every name and direct variable name replaced by its value text.
    QString ValueOfSecString(const QString& text);

    int EvaluationDepth = 0;
    // The data-memory column that a name without an index suffix reads in memory mode: the column being
    // filled while the memory is gathered, else 0.
    int PlainColumn = 0;

    static constexpr int DepthLimit = 32;

private:
    bool enter();
    QString resolveGroups(QString text);
    QString arithmetic(const QString& text);
    // Replaces each whole occurrence of the name (with its index suffix) by its value text.
    template <typename Present, typename Stored>
    QString replaceName(const QString& text, const QString& name, Present present, Stored stored);
    // The leading number of a text as a column shows it (its unit left out); a text without one as it is.
    static QString numberOf(const QString& shown);
    QString number(double v) const;

    const ReportDefinition& def_;
    const DataContainer& dc_;
    const ReportDataMemory& memory_;
    Prompt& prompt_;
    QLocale locale_;
};

}  // namespace kr7
