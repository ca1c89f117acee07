// kr7calc: a developer's harness around the calculation, built with the program but no part of it.
// It calculates a type building or a project file, with any variable of the project variable dump
// overridden, and prints one JSON object with the run's figures:
//
//     kr7calc office|dwelling|school|PATH.kr7 [--climate N] [--scale F] [--set NAME=VALUE]...
//
// --scale F makes the building F times as large before the run (every area, the volume and every
// whole-building input; see project/services/project_scale.h): the per-m² figures stay, the
// whole-building figures grow F times. The sets apply after the scaling.
//
// A type building is the project file the program ships and its start menu opens (data/KR7start.ini),
// read as the program reads any project file, so its figures are those a user who picks it gets.
//
// What the read of a project file told goes to the error stream and into the JSON: "read_messages"
// holds its messages, "brought_into_range" every input it set into the range its window accepts (the
// input's name, the value the file gave as text and the value taken).
//
// --help (or -h) prints the usage and what each option does on the standard output and calculates nothing.
//
// Exit codes: 0 after a run (complete or not, as the JSON says) and after --help, 1 when the project or its
// climate cannot be read (a damaged project file, one read out of step, among them), 2 on bad arguments.
#include "tools/kr7calc/project_variables.h"
#include "tools/tool_run.h"
#include "tools/tool_support.h"

#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"
#include "engine/driver/case_setup.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "rules/bbr/run_check.h"

#include "core/base/prompt.h"
#include "core/settings/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace kr7;

namespace {

const char* const Usage =
    "usage: kr7calc office|dwelling|school|PATH.kr7 [--climate N] [--scale F] [--set NAME=VALUE]...\n";

const char* const Help =
    "Calculates a type building or a project file and prints the run's figures as one JSON object.\n"
    "\n"
    "  office, dwelling, school  the type building of the program's start menu\n"
    "  PATH.kr7                  a project file\n"
    "  --climate N               calculate with climate number N (above 0) in place of the project's own\n"
    "  --scale F                 make the building F times as large (F above 0) before the run\n"
    "  --set NAME=VALUE          set the project variable NAME (as in the variable dump) to the number\n"
    "                            VALUE, after the scaling; may be given more than once\n"
    "  -h, --help                print this help and calculate nothing\n"
    "\n"
    "Exit codes: 0 after a run and after --help, 1 when the project or its climate cannot be read,\n"
    "2 on bad arguments. See kr7calc(1).\n";

using tools::ToolPrompt;  // its messages are kept for the JSON

struct Options {
    QString target;                    // office, dwelling, school or a path
    std::optional<std::int32_t> climate;
    double scale = 1.0;
    QList<QPair<QString, double>> sets;
    bool help = false;
};

bool parse(const QStringList& args, Options& o, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Asked for help, the tool only says how it is used, whatever else was given.
            o.help = true;
            return true;
        }
        if (a == QLatin1String("--climate")) {
            bool ok = false;
            const int n = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || n <= 0) {
                error = QStringLiteral("--climate needs a climate number");
                return false;
            }
            o.climate = n;
            ++i;
        } else if (a == QLatin1String("--scale")) {
            bool ok = false;
            const double f = i + 1 < args.size() ? args[i + 1].toDouble(&ok) : 0.0;
            if (!ok || !(f > 0) || !std::isfinite(f)) {
                error = QStringLiteral("--scale needs a factor above 0");
                return false;
            }
            o.scale = f;
            ++i;
        } else if (a == QLatin1String("--set")) {
            const QString s = i + 1 < args.size() ? args[i + 1] : QString();
            const int eq = s.indexOf(QLatin1Char('='));
            bool ok = false;
            const double v = eq > 0 ? s.mid(eq + 1).trimmed().toDouble(&ok) : 0.0;
            if (!ok) {
                error = QStringLiteral("--set needs NAME=NUMBER, got \"%1\"").arg(s);
                return false;
            }
            o.sets.append({s.left(eq), v});
            ++i;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        } else if (o.target.isEmpty()) {
            o.target = a;
        } else {
            error = QStringLiteral("more than one project: %1").arg(a);
            return false;
        }
    }
    if (o.target.isEmpty()) {
        error = QStringLiteral("no project given");
        return false;
    }
    return true;
}

int fail(int code, const QString& text)
{
    std::fprintf(stderr, "kr7calc: %s\n", qPrintable(text));
    if (code == 2)
        std::fputs(Usage, stderr);
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    QString error;
    if (!parse(app.arguments().mid(1), o, error))
        return fail(2, error);
    if (o.help) {
        std::fputs(Usage, stdout);
        std::fputs(Help, stdout);
        return 0;
    }
    int type = 0;
    if (o.target == QLatin1String("office"))
        type = 1;
    else if (o.target == QLatin1String("dwelling"))
        type = 2;
    else if (o.target == QLatin1String("school"))
        type = 3;
    else if (!o.target.endsWith(QLatin1String(".kr7"), Qt::CaseInsensitive))
        return fail(2, QStringLiteral("\"%1\" is neither a type building nor a .kr7 file").arg(o.target));

    const QString bin = QCoreApplication::applicationDirPath();
    tools::ToolRun calc(bin);
    if (!calc.libraryRead())
        return fail(1, QStringLiteral("the heat-plant library of %1 could not be read").arg(bin));
    ProjectModel& project = calc.project;
    ToolPrompt& prompt = calc.prompt;

    const QString path = type > 0 ? tools::ShippedTypeBuilding(bin, type) : o.target;
    if (path.isEmpty())
        return fail(1, QStringLiteral("%1: the program's list of type buildings names no file for it").arg(o.target));
    if (!QFileInfo::exists(path))
        return fail(1, QStringLiteral("%1: no such file").arg(path));
    if (!calc.open(path))
        return fail(1, prompt.shown.isEmpty() ? QStringLiteral("%1 could not be read").arg(path)
                                              : prompt.shown.join(QLatin1Char('\n')));
    // What the read told (a value it replaced, say) goes with the figures' caveats, not into them: on
    // the error stream and in the JSON, with every input the read set into range.
    for (const QString& m : prompt.shown)
        std::fprintf(stderr, "kr7calc: %s: %s\n", qPrintable(path), qPrintable(m));
    QJsonArray readMessages;
    for (const QString& m : prompt.shown)
        readMessages.append(m);
    QJsonArray broughtIntoRange;
    for (const auto& input : calc.broughtIntoRange())
        broughtIntoRange.append(QJsonObject{{QStringLiteral("input"), input.name},
                                            {QStringLiteral("file_value"), input.fileValue},
                                            {QStringLiteral("taken"), input.taken}});

    if (o.scale != 1.0)
        ScaleProject(project, o.scale);
    for (const auto& [name, value] : o.sets)
        if (!SetProjectVariable(project, name, value))
            return fail(2, QStringLiteral("no project variable %1 (names as in the variable dump)").arg(name));

    if (!calc.useClimate(o.climate))
        return fail(1, QStringLiteral("the climate %1 could not be read: %2")
                           .arg(project.kv.Kr_ClimateSite)
                           .arg(prompt.shown.join(QLatin1Char(' '))));
    prompt.shown.clear();

    const auto start = std::chrono::steady_clock::now();
    const RunOutcome outcome = calc.run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    QJsonObject out;
    out.insert(QStringLiteral("complete"), outcome.complete);
    QJsonArray messages;
    for (const QString& m : prompt.shown)
        messages.append(m);
    out.insert(QStringLiteral("messages"), messages);
    out.insert(QStringLiteral("read_messages"), readMessages);
    out.insert(QStringLiteral("brought_into_range"), broughtIntoRange);
    QJsonArray incomplete;
    for (const QString& m : outcome.incomplete)
        incomplete.append(m);
    out.insert(QStringLiteral("incomplete"), incomplete);
    out.insert(QStringLiteral("area_m2"), double(project.building.Kr_Totalyta));
    // The energy figures come with the case heat balance and the aggregation: a run that is not
    // complete has none to give.
    if (outcome.complete) {
        AddYearFigures(out, *calc.context());
        AddRegulationFigures(out, calc.sections.CheckedBBR);
        AddTotalAnalysisFigures(out, *calc.context(), *calc.heat);
    }
    out.insert(QStringLiteral("run_ms"), ms);
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
