// Loading the project's climate: by climate number (ReadClimateFile) or, for a place of the standard
// reference climates, by place (ReadClimateClm). The reader finds the climate file, reads it into the
// climate tables and the current climate object, reads the side files (.sta hours by month, .hum hours by
// humidity, .stf detailed temperatures) and sets the climate information entries of the main window's
// menu. A file that cannot be read shows what failed and how far the read came ("step=") and leaves the
// previous climate in place; nothing of a half-read file is kept.
//
// Climate numbers 0..5 are the six old sites (Malmo.klm ... in the subfolder "klm" of the climate
// folder, no header); any other number names the first file "<number>*.CLM" of the climate folder. A
// standard-climate place reads its station's file "<number>*.CLM" from the subfolder "Sveby16" and gets the
// radiation correction of the place from the place table.
#pragma once

#include "core/base/errors.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

class Adress;
class ClimatInfoClass;
class ClimateClass;
class Prompt;
class Texts;
struct ClimateTables;

// The message of a standard-climate place that the place table does not hold: %1 the place's name.
inline constexpr int ClimatePlaceNotFoundText = 9235;
// A file that holds a value that is no finite number: the file and the byte.
inline constexpr int TextNoFiniteNumber = 4837;

// The project's choice of climate (project variables: climate number, standard-climate place, its set
// and name).
struct ClimateChoice {
    std::int32_t Kr_ClimateSite = 0;
    std::int16_t SVEBY16 = 0;             // place number in the place table, 0 = none
    std::int16_t SVEBY16_Generation = 0;  // 0 the 2016 set, 1 the 2015 test-year set
    QString Ps_Sveby16SiteName;           // the place's name as the table gives it for the set
};

// The climate entries of the main window's menu, as the readers leave them; the main window shows them.
struct ClimateMenuEntries {
    QString Climate_1Caption = QStringLiteral("Information om temperaturfördelning");
    bool Climate_1Visible = false;
    QString Climate_2Caption = QStringLiteral("Information om fukt");
    bool Climate_2Visible = false;
    bool mnuclimate_sep = false;
    bool mnuclimate_sep_0 = false;
};

// What the readers use of the rest of the program.
struct ClimateReadServices {
    Adress& adress;            // folder table: the Climate and Program entries
    QString Wsx;               // the program's base folder; its "Climate" holds numbered files too
    // The program's setting, read at every file: 1 asks for the zones after a file that gives none.
    // Empty: never ask.
    std::function<std::int16_t()> GetBBRZone;
    ClimatInfoClass* ClimatInfo = nullptr;  // the climate-file index, read when a number has no file
    const Texts& texts;
    Prompt& prompt;
    // Locates a missing climate file: kind "CLM" or "OneMissingCLM" + number, with the description of
    // the file the user is asked for. 1 when found, with the file's path (or name in the climate folder)
    // in `found`; anything else when not.
    std::function<std::int16_t(const QString& kind, QString& description, QString& found)> OpenFileAtNear;
    // The zone question window; may change the two zones of the tables.
    std::function<void(ClimateTables&)> BBRASK;
    // The developer-mode word and the word of the test mode that shows the current climate's name.
    QString Ps_DebugWord;
    QString testModeWord = QStringLiteral("test");
    // The built-in start-up texts by number (the description of a climate file to locate is text 23).
    std::function<QString(int)> LStrings = {};
};

// One reader for the run, beside the current climate: it remembers which standard-climate place it
// loaded last.
class ClimateReader {
public:
    ClimateReader(ClimateClass& MyClimate, ClimateTables& tables, ClimateChoice& choice, ClimateReadServices services);

    // Loads the climate of number n (a standard-climate place, when one is chosen, instead).
    void ReadClimateFile(std::int32_t n);
    // Loads the climate of the chosen standard-climate place.
    void ReadClimateClm();

    // The file found, its full path and the display name of the climate last read.
    QString Kv_ClimateFileName;
    QString Kv_ClimateFilePath;
    QString Kv_ClimateDisplayName;
    // True once a climate has been read. The project's own solar-load switch is the user's choice, stored
    // with the project: a climate read, which also runs when a project is opened, leaves it as it is.
    bool Bl_SolarLoad = false;
    ClimateMenuEntries menu;

private:
    struct Located {
        bool ok = false;
        QString folder;    // the folder the file lies in
        QString fileName;  // the file found
        QString pattern;   // the search pattern, folder included
    };
    struct Request {
        std::int32_t n = 0;  // the climate number given to the header reader
        QString path;
        QString fileName;
        QString displayName;
        QString pattern;
        bool oldSite = false;
        int place = 0;       // standard-climate place, 0 for a read by number
        int generation = 0;
    };
    Located locateNumbered(std::int32_t n, const QString& subFolder);
    void load(const Request& r);
    void readHumidity(const QString& climatePath, ClimateTables& work, ClimateMenuEntries& entries);
    void failure(const QString& description, int step, bool fileOpen);
    // The error that refuses a climate file holding a value that is no finite number at byte `at`.
    RuntimeError noFiniteNumber(const QString& path, qint64 at) const;

    ClimateClass& climate_;
    ClimateTables& tables_;
    ClimateChoice& choice_;
    ClimateReadServices s_;
    // The standard-climate place and set loaded last (-1: the current climate is not a standard one).
    int loadedPlace_ = -1;
    int loadedGeneration_ = -1;
};

// The display name of a climate file: the text between the climate number's digits and the next ".".
QString climateDisplayName(const QString& fileName, std::int32_t n);
// The first file or folder of the folder whose name matches the pattern, letter case ignored, in name order.
QString firstMatch(const QString& folder, const QString& pattern);

}  // namespace kr7
