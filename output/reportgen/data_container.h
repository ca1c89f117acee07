// The catalogue of report variables: every quantity a report can show, numbered 0 to 2000, with its
// display name, help text, value kind, unit code and place in a three-level type tree; and the members
// that find an entry's current value in the project, its results, the economy and the kept result sets
// and format it under the six display choices (part of day or facade, per m2 or whole building,
// quantity, magnitude, decimals, unit).
//
// Every instance holds the same catalogue; values are read from the sources at the moment they are
// asked for. An entry number outside 0..2000 or a tree index outside its table raises SubscriptError.
#pragma once

#include "output/reportgen/report_sources.h"

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kr7 {

class DataContainer {
public:
    using Integer = std::int16_t;

    DataContainer();

    // ---- Catalogue ----
    QString Name(int Index) const;
    void setName(int Index, const QString& text);
    QString Help(int Index) const;
    Integer ActValue(int Index) const;           // value kind 0..4
    Integer SortTextIndexOut(int Index) const;   // unit code
    Integer DefType(int Index, int order) const; // order 1..4
    void setDefType(int Index, int order, Integer value);
    Integer RelSort1(int Index) const;
    Integer RelSort2(int Index) const;
    Integer RelType1(int Index) const;
    Integer RelType2(int Index) const;
    QString MySort(int Index) const;
    void SetAct(int Index);

    static constexpr int TotalNr = 2000;
    static constexpr int DefTypeOrdNr = 3;
    Integer DefType1Nr() const { return defType1Nr_; }
    Integer DefType2Nr() const;
    Integer DefType3Nr() const;
    QString DefType1Name(int i);
    QString DefType2Name(int j);
    QString DefType3Name(int k);

    // The current position in the type tree.
    Integer ActType1Nr = 0;
    Integer ActType2Nr = 0;
    Integer ActType3Nr = 0;

    // ---- Values and formatting ----
    // Where values are read from; the catalogue works without (values then read as not set).
    void setSources(const ReportSources& sources) { src_ = sources; }
    const ReportSources& sources() const { return src_; }

    QString FormatedValue(int Index, int Timepart, int PerSqM, int PE, int SortIndex, int NrOfDec,
                          int SortSubmitted) const;
    QString FormatedValueStatus(int Index, const QString& StatusString) const;
    QString Values(int Index, int Timepart, int PerSqM, int Power_Energy_Flow_Price, int SortIndex,
                   int NrOfDecimalSign) const;
    QString FSort(int Index, int Timepart, int PerSqM, int PE, int SortIndex, int NrOfDec, int SortSubmitted) const;
    QString FormatedSortStatus(int Index, const QString& StatusString) const;
    // The unit of the entry's value under the choices of the status code ("kWh/Year", "kWh/m²,Year"),
    // whether or not the value text carries it; empty for an entry without a unit.
    QString UnitOfStatus(int Index, const QString& StatusString) const;
    QString FormatedValuex(int, int, int, int, int, int, int) const { return {}; }
    QString FormatedSort(int, int, int, int, int, int, int) const { return {}; }
    QString Statusdescription(int Index, const QString& Status) const;
    static QString TimepartString(int TP, int TypeOfVar);
    static QString VariableName(int Index, int Timepart, int PerSqM, int PE, int SortIndex, int NrOfDec,
                                int SortSubmitted);
    QString VariableValue(const QString& VariableName) const;
    // The reference value of an economy entry (100..165); nothing for other numbers.
    std::optional<float> RefOf(int Index) const;

    // The lines of the variable dump, and the dump written to a file (replacing it through a temporary
    // file). False when the file could not be written (the reason in *error).
    QStringList AllVariableLines();
    bool PrinttofileAllVariables(const QString& FileName, QString* error = nullptr);

    // The marker of a direct variable name.
    static QString marker() { return QStringLiteral("KR7\u00A4\u00A4"); }
    // The six choices of a status code (leading-number reading of each character; missing ones 0); the
    // empty code gives the default choices 1, 1, 1, 0, 1, 1.
    static std::array<int, 6> StatusChoices(const QString& StatusString);

private:
    void DefineVariable(int number, Integer unit, Integer kind, Integer type1, Integer type2, const QString& name,
                        const QString& help);
    void checkIndex(int Index) const;
    // Identity text 1..11 of the project, as the user set it.
    QString identityText(int Index) const;
    // The economy figure of entry 100..165 as the economy calculation gives it.
    double EconomyFigure(int Index) const;
    // A value of Values before formatting: empty, a number or a text.
    struct Slot {
        enum Kind { Empty, Number, Text } kind = Empty;
        double number = 0.0;
        QString text;
        static Slot num(double v) { return {Number, v, {}}; }
        double value() const { return kind == Number ? number : 0.0; }
    };

    Array<QString, 1> name_{{0, TotalNr}};
    Array<QString, 1> help_{{0, TotalNr}};
    Array<Integer, 1> actValue_{{0, TotalNr}};
    Array<Integer, 1> sort_{{0, TotalNr}};
    Array<Integer, 2> defType_{{0, TotalNr}, {1, 4}};
    Array<QString, 1> relSort1_{{0, TotalNr}}, relSort2_{{0, TotalNr}}, relType1_{{0, TotalNr}}, relType2_{{0, TotalNr}};
    Array<QString, 2> sortName_{{1, 10}, {1, 9}};

    Integer defType1Nr_ = 0;
    Array<QString, 1> defType1Name_{{1, 6}};
    Array<Integer, 1> defType2Nr_{{1, 12}};
    Array<QString, 2> defType2Name_{{1, 6}, {1, 12}};
    Array<Integer, 2> defType3Nr_{{1, 12}, {1, 12}};
    Array<QString, 3> defType3Name_{{1, 6}, {1, 12}, {1, 3}};

    ReportSources src_;
};

}  // namespace kr7
