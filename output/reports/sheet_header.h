// The sheet header that heads every printed page: a white framed page, the product box, the report's
// title, the climate-control system and climate fields, and below them the project data rows the user
// chose for the header (three columns of ten). It also prints the product line at the foot of the page
// and restarts the page's progress count. It must be the first thing drawn on a page.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class PrintEngine;
class ProjectModel;
class Texts;

// What a combined run's header draws instead of the user's header rows while its results are loaded.
class CombinedRunHeader {
public:
    virtual ~CombinedRunHeader() = default;
    // The label of the system field (it has no value).
    virtual QString systemLabel() const = 0;
    // The blocks that describe the combination, below the title.
    virtual void drawBlocks(PrintEngine& engine) = 0;
};

// What the header reads besides the print settings: the open project, the current climate and day type,
// and the installation's user identity. The caller fills it at the time of the print.
struct SheetHeaderSource {
    // The open project: project file, description texts, change stamp, system type, design supply air
    // flow and the site's temperature correction. Required.
    const ProjectModel* project = nullptr;
    // The day type whose system the header names: 1 weekdays, 2 holidays.
    std::int16_t USERDAY_I = 1;
    // The name of the current climate.
    QString ClimateName;
    // The installation's user identity.
    QString UserName;
    std::int16_t UserNumber = 0;
    // The formatted current value of report variable `number` (row kind 15); empty text when not given.
    std::function<QString(int number, int index)> FormatedValue;
    // Set while the results of a combined run are loaded.
    CombinedRunHeader* combinedRun = nullptr;
};

// The text of a header row of field kind `Kind` with its two parameters. Errors pass to the caller (a
// kind beyond the rows, for the last rule, raises the subscript error).
QString BlanketHeaderValue(PrintEngine& engine, const SheetHeaderSource& source, int Kind, int A, int B);

// Draws the header on the current page. `Mode` 1 is the full header with the user's rows; any other value
// the short header with date and time. A missing mode is 1, and the caller's variable holds 1 afterwards.
// A second title, also an empty one, splits the title box of the full header into two lines. Any error
// ends the header with a message titled "ERROR BLANKETT"; what was drawn stays and the caller goes on.
void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title,
                        std::optional<std::int16_t>& Mode, const std::optional<QString>& SecondTitle = std::nullopt);
// The same with a mode given by value.
void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title,
                        std::int16_t Mode, const std::optional<QString>& SecondTitle = std::nullopt);
// The full header with a title alone.
void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title);

}  // namespace kr7
