// The input-data export: the project's input as tab-separated text, section by section (identity,
// construction, internal heat gains, climate-control system, design power, domestic hot water, extra
// electricity), for pasting into a spreadsheet or keeping beside the project. Every line is a run of
// fields separated by one TAB and ended by CR LF; labels are language texts. The export only reads.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>

namespace kr7 {

class ProjectModel;
class ShemaGrupp;
class Texts;

// What the window asks for: which sections are written and how the internal heat gains are laid out.
struct InputExportChoices {
    bool identity = true;          // "Komplett" of the project identity
    bool construction = true;      // "Komplett" of the construction
    bool internalGains = true;     // any choice but "Ingen export av intern värmegenerering"
    bool roomDistribution = true;  // one row per room type
    bool coincidence = true;       // loads and simultaneity factors in columns of their own
    bool climateSystem = true;     // "Komplett" of the climate-control system
    bool designPower = false;
    bool hotWater = false;
    bool extraElectricity = false;
};

// What the sections read.
struct InputExportSources {
    const ProjectModel& project;
    const ShemaGrupp& schedules;
    const Texts& texts;
    QString climateName;     // the name of the project's climate
    int userDay = 1;         // the current day type, 1 or 2
    QString yearWord;        // the word for year after an energy unit
    QLocale locale = QLocale::system();
    // Told when the climate-control section stopped on a fault; the export goes on after it.
    std::function<void(const QString& message)> sectionFailed;
};

// The whole export text: the sections chosen, in their fixed order. A fault in a section other than
// the climate-control system is raised to the caller, who then writes nothing.
QString BuildInputExport(const InputExportSources& sources, const InputExportChoices& choices);

// The sections, each appending complete lines.
void tIDcc(QString& out, const InputExportSources& s);
void tKONcc(QString& out, const InputExportSources& s);
void tWcc(QString& out, const InputExportSources& s, bool roomDistribution, bool coincidence);
void tKHcc(QString& out, const InputExportSources& s);
void tEDcc(QString& out, const InputExportSources& s);
void tTVVcc(QString& out, const InputExportSources& s);
void tEELFcc(QString& out, const InputExportSources& s);

// The number conversions of the export.
// At most 7 significant digits, a full stop with a zero before it, no leading blank.
QString ExportPlain(double value);
// At most 7 significant digits, the locale's decimal sign, no leading blank.
QString ExportLocale(double value, const QLocale& locale);
// Minutes as hh:mm (450 is 07:30, 1440 is 24:00).
QString KlSl(double minutes, const QLocale& locale);

// The message of a fault in the climate-control section.
inline constexpr int InputExportSystemFaultText = 4476;

}  // namespace kr7
