// The heat-plant library: what the energy supply can be built from. It is read from a text file of the
// data folder ("Data [language].KR7HPData") once at start-up and holds blocks of entries: energy sorts,
// fuels, heater types, unit types, heat-pump COP tables, system-temperature tables and options.
//
// A block's entries are numbered from the first to the last index of its header line. Fuel and heater
// entries keep the raw fields of their line in Sort(1..n) and are read through named views
// (HeatersName, FuelsCO2, ...); table entries (COP, system temperature, option) keep, by position 0..50,
// a label, a value, a unit text, a short parameter name and a disabled flag, and are looked up by short
// name (ReadParam).
//
// The file format (one keyword line each, fields separated by commas, "**" starts a comment, the first
// line is a title):
//
//   SORT-,-1,5,NOFUEL=-1,DEFAULT=0           header: first and last index, flags CUSTOM/NOFUEL/DEFAULT/NO
//   SORT*,0,kWh                              sort and type entries: index, name
//   FUEL*,3,El,El,1,0,0,1,2.0,0.05,1.8       fuel entry: index, then positions 1..15
//   HEATER*,3,Fjärrvärme,1,1,0,0,0,1,0,0,1,1,1,0
//                                            heater entry: index, then positions 1..14
//   COPS*,2,3,1,4,2.5,4.6,...                table line: mode, index, first and last position, values
//
// Table modes: 0 head (name, type number, version), 1 labels, 2 values, 3 unit texts, 4 short names,
// 9 "Avaktivera" disables the positions.
#pragma once

#include "core/files/binary_transfer.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QIODevice;

namespace kr7 {

class Prompt;
class Texts;
class PrimärEnergiUnits;

// One entry of a block.
class PrimEnergyDataUnitBlockUnit {
public:
    static constexpr int FirstPosition = 0;
    static constexpr int LastPosition = 50;

    std::int16_t ID = 0;
    QString MasterType;
    QString Name = QStringLiteral("UNSET UnitBlockUnit NAME");
    // First and last position in use (table entries).
    std::int16_t IndexStart = 9999;
    std::int16_t IndexStop = -9999;
    // Type number and version text of a table's head line; kept as read.
    std::int16_t VTypeNr = -1;
    QString Version;
    // Heater entries: the uses the heater type serves and its electricity flag.
    std::int16_t DoEl = 0;
    std::int16_t DoRad = 1;
    std::int16_t DoVent = 1;
    std::int16_t DoWater = 1;

    // Positions 0..50; another position raises SubscriptError.
    QString PreText(int position) const;
    // The value as text, with the decimal sign of the locale.
    QString Data(int position, const QLocale& locale = QLocale::system()) const;
    float DataValue(int position) const;
    QString Sort(int position) const;
    QString ShortPreText(int position) const;
    std::int16_t Disabled(int position) const;
    void setPreText(int position, const QString& text);
    void setData(int position, float value);
    void setSort(int position, const QString& text);
    void setShortPreText(int position, const QString& text);
    void setDisabled(int position, std::int16_t flag);

    // The count of positions, as text (NrOf) and as a number.
    QString NrOf() const { return QString::number(count_); }
    std::int16_t count() const { return count_; }
    void setCount(std::int16_t n) { count_ = n; }

    // The value stored under a short name (compared exactly, case counts) among IndexStart..IndexStop;
    // false, and value unchanged, when no position holds the name.
    bool ReadParam(const QString& name, float& value) const;
    // The short names of IndexStart..IndexStop, for the message that names what can be asked for.
    QStringList shortNames() const;

    // Named views of fuel and heater entries: position n of Sort, as text or read with NumValue and
    // then rounded to an Integer (halves to even; OverflowError beyond its range) or made a Single.
    std::int16_t HeatersId() const { return integerAt(0); }
    QString HeatersName() const { return Sort(1); }
    std::int16_t HeatersFuelNr() const { return integerAt(2); }
    std::int16_t HeatersChoise() const { return integerAt(3); }
    std::int16_t HeatersMenyNr() const { return integerAt(3); }
    float HeatersCOP() const { return singleAt(4); }
    float HeatersSysTemp() const { return singleAt(5); }
    std::int16_t HeatersOption() const { return integerAt(6); }
    float HeatersEfficiency() const { return singleAt(7); }
    float HeatersLimited() const { return singleAt(8); }
    float HeatersPower() const { return singleAt(9); }
    std::int16_t FuelsId() const { return integerAt(0); }
    QString FuelsName() const { return Sort(1); }
    QString FuelsShortName() const { return Sort(2); }
    std::int16_t FuelsMenyNr() const { return integerAt(3); }
    std::int16_t FuelsSortNr() const { return integerAt(4); }
    float FuelsEnergiLog() const { return singleAt(5); }
    float FuelsEnergy() const { return singleAt(6); }
    float FuelsPrice() const { return singleAt(7); }
    float FuelsCO2() const { return singleAt(8); }
    std::int16_t SortsId() const { return integerAt(0); }
    QString SortsName() const { return Sort(1); }
    std::int16_t TypesId() const { return integerAt(0); }
    QString TypesName() const { return Sort(1); }

    // Fields 2..n+1 of a fuel or heater line into positions 1..n, field 2 also into Name.
    void ReadDataRaw(const QStringList& fields, int n);

private:
    std::int16_t integerAt(int position) const;
    float singleAt(int position) const;

    static constexpr int Positions = LastPosition - FirstPosition + 1;
    std::int16_t count_ = 1;
    std::array<QString, Positions> preText_{QString(), QStringLiteral("unset Variable name")};
    std::array<float, Positions> data_{};
    std::array<QString, Positions> sort_{QString(), QStringLiteral("unset sort")};
    std::array<QString, Positions> shortPreText_{QString(), QStringLiteral("unset shortname")};
    std::array<std::int16_t, Positions> disabled_{};
};

// A block of entries, numbered IndexStart..IndexStop after a header line. Entries that were never
// written are fresh entries; they are made when first asked for, so a header over the whole Integer
// range costs nothing until its entries are used.
class PrimEnergyDataUnitBlock {
public:
    std::int16_t ID = 0;
    QString Name = QStringLiteral("UNSET BLOCK GROUP NAME");
    std::int16_t IndexStart = 0;
    std::int16_t IndexStop = 0;
    std::int32_t NrOf = 0;
    std::int16_t NrOwn = 0;
    std::int16_t NoNr = 0;
    std::int16_t StandardNr = 0;

    // Entry `index`. An index outside the block's entries raises SubscriptError; a place that holds no
    // entry (place 2 of a block that never had a header line) raises ObjectNotSetError.
    PrimEnergyDataUnitBlockUnit& Unit(int index);
    const PrimEnergyDataUnitBlockUnit& Unit(int index) const;
    void setUnit(int index, const PrimEnergyDataUnitBlockUnit& entry);
    // True when the place exists and holds an entry.
    bool hasUnit(int index) const;

    // Drops every entry; the block then holds fresh entries first..last.
    void Reset(std::int16_t first, std::int16_t last);

private:
    void checkPlace(int index) const;

    // Places of the entries: 0..2 before any header line, with place 2 empty.
    int lower_ = 0;
    int upper_ = 2;
    bool placeTwoEmpty_ = true;
    std::map<int, PrimEnergyDataUnitBlockUnit> entries_;
};

// What reading a library file met: the lines that were skipped and, when reading stopped early, why.
struct PrimEnergyReadReport {
    struct Line {
        int number = 0;      // line of the file, 1 the title line
        QString text;        // the line as it stands in the file
        QString problem;     // what was wrong with it
    };
    std::vector<Line> skipped;
    bool stopped = false;    // the last element of `skipped` is the line that ended the reading
    bool clean() const { return skipped.empty(); }
};

class PrimEnergyData {
public:
    // Messages go to the prompt in the texts' language; without a prompt they are only collected. The
    // standard unit is a new production unit, its parametric values labelled with texts and currency.
    explicit PrimEnergyData(Prompt* prompt = nullptr, const Texts* texts = nullptr, const QString& currency = {});
    ~PrimEnergyData();
    PrimEnergyData(const PrimEnergyData&) = delete;
    PrimEnergyData& operator=(const PrimEnergyData&) = delete;

    PrimEnergyDataUnitBlock& Sorts() { return sorts_; }
    PrimEnergyDataUnitBlock& Fuels() { return fuels_; }
    PrimEnergyDataUnitBlock& Heaters() { return heaters_; }
    PrimEnergyDataUnitBlock& Types() { return types_; }
    PrimEnergyDataUnitBlock& COPs() { return cops_; }
    PrimEnergyDataUnitBlock& SysTemps() { return sysTemps_; }
    const PrimEnergyDataUnitBlock& Sorts() const { return sorts_; }
    const PrimEnergyDataUnitBlock& Fuels() const { return fuels_; }
    const PrimEnergyDataUnitBlock& Heaters() const { return heaters_; }
    const PrimEnergyDataUnitBlock& Types() const { return types_; }
    const PrimEnergyDataUnitBlock& COPs() const { return cops_; }
    const PrimEnergyDataUnitBlock& SysTemps() const { return sysTemps_; }
    void setSorts(const PrimEnergyDataUnitBlock& b) { sorts_ = b; }
    void setFuels(const PrimEnergyDataUnitBlock& b) { fuels_ = b; }
    void setHeaters(const PrimEnergyDataUnitBlock& b) { heaters_ = b; }
    void setTypes(const PrimEnergyDataUnitBlock& b) { types_ = b; }
    void setCOPs(const PrimEnergyDataUnitBlock& b) { cops_ = b; }
    void setSysTemps(const PrimEnergyDataUnitBlock& b) { sysTemps_ = b; }

    // The standard production unit: a new unit, which a new heat-production model copies into its
    // first place. Nothing in the library changes it.
    const PrimärEnergiUnits& StdUnit() const { return *stdUnit_; }
    std::shared_ptr<PrimärEnergiUnits> StdUnitPtr() const { return stdUnit_; }
    void setStdUnit(std::shared_ptr<PrimärEnergiUnits> unit);

    // Reads the library from the open file to its end and closes it. Each header line replaces its
    // block's entries; entry lines fill the block last reset for their keyword. A line that cannot be
    // used is skipped; an entry index outside its block asks whether to end the program (not in the
    // quiet mode), naming `fileName`; a line that breaks the format ends the reading, and the blocks keep
    // what the lines before it gave. The skipped lines and the line that ended the reading are told in
    // one message at the end, in the texts' language, naming the file read. Returns what was met. Where
    // `locale` writes numbers with a decimal comma, every point after a line's keyword is read as a comma.
    PrimEnergyReadReport ReadData(QIODevice& file, const QString& fileName, const QLocale& locale = QLocale::system());

    // How a Yes to the index question ends the program, and the quiet mode in which the question is
    // not asked (the index is refused all the same). By default the program ends at once and is never
    // quiet.
    void setEnding(ProgramExit* exit, std::function<bool()> quiet);

    // Reads the flags CUSTOM, NOFUEL, DEFAULT and NO from fields first..last (field 0 the keyword) into the
    // four outputs; an output keeps its value when no field holds its flag. OverflowError for a value
    // beyond Integer.
    static void CheckFlag(const QStringList& fields, int first, int last, std::int16_t& custom, std::int16_t& noFuel,
                          std::int16_t& standard, std::int16_t& no);

    // The fuel names whose menu number is at most `highestMenu`, in index order; "NoData" alone when
    // the fuel block is empty. `fuelOf`, when given, gets the fuel number of each name (-1 for
    // "NoData"), so that a shortened list still picks the fuel it shows.
    QStringList Lista_Fuel(std::int16_t highestMenu, std::vector<int>* fuelOf = nullptr) const;

    // One message, in the texts' language, for the values a heater type's standard values could not
    // find in the tables it names: the library file, the heater type and the names.
    // tables: the table entries that lacked a value; the message names the values each of them holds.
    void tellMissingStandardValues(const QString& heater, const QStringList& names,
                                   const std::vector<const PrimEnergyDataUnitBlockUnit*>& tables = {}) const;
    // The file the library was last read from.
    const QString& fileName() const { return fileName_; }

    Prompt* prompt() const { return prompt_; }
    const Texts* texts() const { return texts_; }

private:
    class Reader;

    Prompt* prompt_;
    const Texts* texts_;
    QString fileName_;
    ImmediateProgramExit immediateExit_;
    ProgramExit* exit_ = &immediateExit_;
    std::function<bool()> quiet_;
    PrimEnergyDataUnitBlock sorts_;
    PrimEnergyDataUnitBlock fuels_;
    PrimEnergyDataUnitBlock heaters_;
    PrimEnergyDataUnitBlock types_;
    PrimEnergyDataUnitBlock cops_;
    PrimEnergyDataUnitBlock sysTemps_;
    // Read like the system-temperature block; nothing outside the library uses it.
    PrimEnergyDataUnitBlock options_;
    std::shared_ptr<PrimärEnergiUnits> stdUnit_;
};

}  // namespace kr7
