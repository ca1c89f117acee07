/*
 * Builds the plain-text dumps of trace codes and carries out a few commands of the main window.
 * Both dump builders only return a string and take the codes through a callback, so they touch
 * neither the disk nor the calculation; WriteDebugDump is the separate step that saves a text and
 * reports a failure. The calculator is found by trying program names in order until one starts.
 * The choice of the building input may ask the user and then changes the caller's geometryInUse.
 */
#include "app/mainwindow/main_commands.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"

#include <QDir>
#include <QProcess>

#include <cstdlib>

namespace kr7 {

namespace {
constexpr int ColumnRulerText = 184;
constexpr int DigitRulerText = 185;
constexpr int TraceColumns = 124;
}  // namespace

QString DumpClassTemperature(int outdoorClass, const QLocale& locale)
{
    const double t = outdoorClass / 2.0;
    QString text = QString::number(std::abs(t), 'g', 10);
    // The leading zero is cut while the separator is still the point that QString::number writes;
    // after the replacement a Swedish "0,5" would no longer match. Class -1 goes 0.5, ".5", ",5"
    // and ends as "-,5". A plain "0" has no point and keeps its digit.
    if (text.startsWith(QLatin1String("0.")))
        text = text.mid(1);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return (t < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

QString DebugDumpText(const Texts& texts, int lowestClass, int highestClass,
                      const std::function<int(int, int)>& trace, const QLocale& locale)
{
    const QString eol = QStringLiteral("\r\n");
    QString out;
    out += texts.Strings(ColumnRulerText) + QLatin1Char('\t')
        + QStringLiteral("    00         10         20         30         40         50         60         70         80  "
                         "       90        100         110       120        130")
        + eol;
    QString digits;
    // Blocks of ten joined by one blank match the blank after every tenth code below: code 124 and
    // its ruler digit both stand 135 places after the tab.
    for (int i = 0; i < 14; ++i)
        digits += (i ? QStringLiteral(" ") : QString()) + QStringLiteral("1234567890");
    out += texts.Strings(DigitRulerText) + QLatin1Char('\t') + digits + eol;
    for (int c = lowestClass - 1; c <= highestClass + 1; ++c) {
        QString line = DumpClassTemperature(c, locale) + QStringLiteral(" \t");
        for (int i = 1; i <= TraceColumns; ++i) {
            // The rows reach one class beyond the range, so lowest class -100 makes a row for
            // -101. The bounds are tested before the call, so trace is never asked for such a
            // class, and an empty trace gives zeros instead of an exception.
            const int code = (c >= -100 && c <= 100 && trace) ? trace(c, i) : 0;
            line += QString::number(code).right(1);
            if (i % 10 == 0)
                line += QLatin1Char(' ');
        }
        out += line + eol;
    }
    return out;
}

QString BalanceJumpText(const Texts& texts, int lowestClass, int highestClass,
                        const std::function<int(int, int)>& trace)
{
    constexpr int Steps = 70;
    const QString eol = QStringLiteral("\r\n");
    QString out = texts.Strings(ColumnRulerText) + QLatin1Char('\t')
                  + QStringLiteral("1       10       20       30       40       50       60       70") + eol;
    out += texts.Strings(DigitRulerText) + QLatin1Char('\t') + QStringLiteral("1234567890").repeated(Steps / 10) + eol;
    for (int c = lowestClass - 1; c <= highestClass + 1; ++c) {
        QString line = (c < 0 ? QString() : QStringLiteral(" ")) + QString::number(c) + QStringLiteral(" \t");
        for (int i = 1; i <= Steps; ++i) {
            const int code = (c >= -100 && c <= 100 && trace) ? trace(c, i) : 0;
            line += QString::number(std::abs(code) % 10);
        }
        out += line + eol;
    }
    return out;
}

bool WriteDebugDump(const QString& path, const QString& text, Prompt& prompt, const Texts& texts)
{
    QString error;
    if (WriteFileSafely(path, text.toLocal8Bit(), &error))
        return true;
    ShowWriteFailed(prompt, texts, path, error);
    return false;
}

QStringList CalculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

bool StartCalculator(const std::function<bool(const QString&)>& start)
{
    for (const QString& program : CalculatorPrograms())
        if (start(program))
            return true;
    return false;
}

BuildingInput ChooseBuildingInput(std::int32_t graphicInputMode, std::int32_t& geometryInUse, Prompt& prompt,
                                  const Texts& texts)
{
    if (graphicInputMode != 0)
        return BuildingInput::GeometryEditor;
    // Only the value 1 leads to the question; with any other value the construction window opens
    // and the value stays.
    if (geometryInUse == 1) {
        if (prompt.message(texts.Strings(LeaveDrawingText), Buttons::YesNo, Icon::None, QStringLiteral("?")) != Answer::Yes)
            return BuildingInput::Nothing;
        geometryInUse = 0;
    }
    return BuildingInput::Construction;
}

void StartCalculatorOrTell(Prompt& prompt, const Texts& texts)
{
    if (!StartCalculator([](const QString& program) { return QProcess::startDetached(program, {}); }))
        prompt.message(texts.Strings(NoCalculatorText), Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
