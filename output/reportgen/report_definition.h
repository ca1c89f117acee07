// A report definition: the Word template to fill, where to store the report, the reference object and the
// reference simulations, the graphs with their staples and levels, the template variables (catalogue
// entries with their status codes), the free texts and the equations; and its text file ".KR7Report".
//
// The file holds one value per line: a key, the split character and the value. Its first line is the
// split character alone; a definition read from a file takes that character as its own.
#pragma once

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

class Prompt;
class Texts;

struct ReportGraph {
    QString MallNameGraph;       // the name by which the template refers to the graph
    QString NameGraph;           // the diagram definition
    QString RefObjectVariable;
    std::int16_t NrOfLevelsv = 1;
    std::int16_t NrOfStapesv = 1;
    Array<std::int16_t, 1> Yax{{1, 5}};
    // Per staple s (1..5).
    Array<std::int16_t, 1> StapleFileNr{{1, 5}};  // 0 economy reference, 1 reference object, n>=2 simulation n-1
    Array<QString, 1> StapleName{{1, 5}};
    Array<std::int16_t, 1> StapleTextType{{1, 5}};
    // Per level l (1..5) and staple s (1..5).
    Array<std::int32_t, 2> LevelColor{{1, 5}, {1, 5}};
    Array<QString, 2> LevelVariable{{1, 5}, {1, 5}};
    Array<std::int16_t, 2> LevelTextType{{1, 5}, {1, 5}};
    Array<QString, 2> LevelText{{1, 5}, {1, 5}};
};

struct TemplateVariable {
    QString TemplateVariableName;
    std::int16_t NrVariable = 0;
    QString VariableCatalogueName;
    QString CodeVariable;        // the status code
    QString VariableReserve;
};

struct ReportEquation {
    QString EquationName;
    QString EquationText;
    QString EquationSort;        // shown after the value; not stored in the file
};

struct ReportDefinition {
    static constexpr int Capacity = 999;
    static constexpr int MaxLevels = 5;
    static constexpr int MaxStaples = 5;

    // The character between the key and the value and between the fields of a value.
    QString SplitCharacter = QStringLiteral("\u00A4");

    std::int16_t Multireport = 0;
    std::int16_t RefFileOption = 1;   // 1: the current project is the reference object
    QString ReferenceFile;
    std::int16_t NrReffile = 0;
    Array<QString, 1> RefFiles{{0, Capacity}};
    QString SaveArea;
    std::int16_t SaveReport = 0;
    QString ReportName;
    QString Url;
    QString TempletFileName;

    std::int16_t GraphNr = 0;
    Array<ReportGraph, 1> Graphs{{0, Capacity}};

    std::int16_t NrOfVariables = 0;
    Array<TemplateVariable, 1> Variables{{0, Capacity}};

    std::int16_t FreeTextNr = 0;
    Array<QString, 1> FreeText{{0, Capacity}};
    Array<QString, 1> FreeTextN{{0, Capacity}};

    std::int16_t NrOfEquations = 0;
    Array<ReportEquation, 1> Equations{{0, Capacity}};
};

// The element key of a list: key + "(" + element + ")".
QString ArrayName(const QString& key, int element);

// The lines of the definition file, in their order, with the definition's split character. Line breaks
// inside a value become blanks (a value is one line of the file).
QStringList ReportDefinitionLines(const ReportDefinition& d);
// Writes the file in place of an old one (through a temporary file). False with the reason in *error.
bool WriteReportDefinition(const ReportDefinition& d, const QString& path, QString* error = nullptr);

// Reads a definition file into d, which takes the file's split character. False when the file cannot be
// read or is damaged (first line no split character or one that the keys hold, more than 9999 lines, a count above its capacity, a
// staple or level number that is not a number, a "Yax" line of fewer than five numbers); the fields read
// before the fault stay in d.
bool ReadReportDefinition(const QString& path, ReportDefinition& d, Prompt& prompt);

// Checks a new name for a template variable (code 1000 + v), a graph (2000 + g) or an equation (3000 + e):
// 2 when it holds the split character (after a message), 1 when another variable, graph or equation has
// it, 3 when the variable editor's name (myVariableName) is the variable of a graph level, else 0.
int CheckMallName(const ReportDefinition& d, const QString& name, int code, const QString& myVariableName,
                  Prompt& prompt, const Texts& texts);

// The language text of the message on a name with the split character.
inline constexpr int SplitCharacterInNameText = 4245;

}  // namespace kr7
