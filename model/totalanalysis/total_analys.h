// One total analysis of the open project: its settings, its list of energy-saving measures, the
// measure-type catalogue, the measure groups and service-life classes, the result tables of every
// calculated case and the run's bookkeeping. The program keeps one, GlobalTotalAnalys, for its whole
// run; a project file stores it as a section of its own (FileHandler), and so does a total-analysis
// template file.
//
// Index conventions of the tables: measure 0..255 (0 is the reference case, measures count from 1 and
// AntalÅtgärder is the highest in use); case 0..355 (0 the reference case); energy kind 0..4 (0 the
// total, 1 electricity, 2 bought heat, 3 bought cooling, 4 always 0; the saving tables have a kind 5
// that is never used); group type 1..3 (must group, combination group, exclusion group) and group
// number 0..25 (0 none); service-life class 0..255; memory case -1..355, time zone 0..8, area zone
// 0..8.
//
// The running of the analysis belongs to the economy layer; this class holds the data, its defaults
// and its file section.
#pragma once

#include "core/base/array.h"
#include "model/totalanalysis/total_analys_atgard.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kr7 {

class BinaryFile;

class Texts;

// What a new analysis takes from its surroundings: the temporary folder of the case files, the
// locale its standard measures write their numbers in, the clock that dates new measures (the
// current time when empty) and the language its sample measures are named in (texts 7164 to 7168;
// without one, their Swedish names).
struct TotalAnalysEnvironment {
    QString tempFolder;
    QLocale locale = QLocale::system();
    std::function<double()> clock;
    const Texts* texts = nullptr;
};

// The language texts of the five sample measures of a new analysis.
inline constexpr int SampleMeasureTexts = 7164;

// The language text of the groups' own names: no group, must group, combination group and
// no-combination group %1 (its number), and the first combination group of a new analysis.
inline constexpr int GroupNameTexts = 5203;
// The name a new analysis gives group g (0..25) of kind 1 (must), 2 (combination) or 3 (no combination):
// the Swedish name that the analysis stores.
QString StandardGruppnamn(int kind, int g);
// The name a group is shown by: a name the user gave as it is; the analysis's own name (the stored
// Swedish one) in the language of `texts`.
QString ShownGruppnamn(const Texts& texts, const QString& stored, int kind, int g);

// The measure slots 0..255; an empty slot holds no measure. Copies copy the measures.
class TotalAnalysMeasureSlots {
public:
    static constexpr int Count = 256;
    TotalAnalysMeasureSlots() : slots_(Count) {}
    TotalAnalysMeasureSlots(const TotalAnalysMeasureSlots& other);
    TotalAnalysMeasureSlots& operator=(const TotalAnalysMeasureSlots& other);
    TotalAnalysMeasureSlots(TotalAnalysMeasureSlots&&) = default;
    TotalAnalysMeasureSlots& operator=(TotalAnalysMeasureSlots&&) = default;

    // The measure in slot m, or null; SubscriptError outside 0..255.
    TotalAnalysÅtgärdClass* at(int m) const;
    void put(int m, std::unique_ptr<TotalAnalysÅtgärdClass> measure);
    void release(int m) { put(m, nullptr); }
    // The measures of slots a and b change places, themselves, not copies; SubscriptError outside
    // 0..255 before anything changes.
    void swap(int a, int b);

    bool operator==(const TotalAnalysMeasureSlots& other) const;

private:
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> slots_;
};

// The analysis's data, compared value by value.
struct TotalAnalysData {
    // Public variables.
    std::int16_t AntalProv = 0;
    float KostnadA = 0;
    std::int16_t ValKod = 2;
    bool ValKodValue1 = false;
    bool ValKodValue2 = false;
    std::int16_t Combine = 1;
    std::int16_t AntalSimulations = 0;
    std::int16_t ActualSimulations = 0;
    QString Namn;
    double Datum = 0.0;
    std::int16_t typ = 0;
    std::int16_t Version = 0;
    std::int16_t ÅtgärdsTypAntal = 17;
    std::int16_t KombineraÅtgärder = 0;
    std::int16_t ProcessSimulation = 0;
    float MedelBrukstid = 30;
    float TotalInvestering = 0;
    float TotalBesparing = 0;
    bool CombinedBuilding = false;
    QString BatchRunDescriptionFile;
    std::int16_t BATCH_UseFile = 0;
    float PrisVärme = 0.8f;
    std::int16_t PrisVärmeVal = 0;
    float PrisEl = 1.0f;
    std::int16_t PrisElVal = 0;
    float PrisKyla = 1.0f;
    std::int16_t PrisKylaVal = 0;
    std::int16_t EfterAnnanÅtgärd = 0;
    QString SparaMall_filnamn;
    float StepWidth = 0;
    float StepWidthS = 0;
    float StepWidthA = 0;
    float StepWidthSA = 0;
    float StepWidthSAA = 0;
    float StepWidthSI = 0;
    std::int32_t StepCombineNrOf = 0;
    double Starttid = 0.0;
    bool LimitedRent = false;
    float LimitedRentValue = 0;
    float ElBehov = 0;
    float XPos = 0;
    float YPos = 0;
    bool ShowPercentage = true;
    bool ShowNameInGraph = true;
    bool ShowPercentInGraph = true;
    bool PrintNr = true;
    bool ShowListInGraph = true;
    bool ShowNrInGraph = true;
    float AnalyticTime_1 = 0;
    float AnalyticTime_2 = 0;
    float AnalyticTime_3 = 0;
    float LägstaLönsamhet = 0;
    float LägstaLönsamhetInd = 0;
    float LägstaLönsamhetVärme = 0;
    float LägstaLönsamhetIndVärme = 0;
    std::int16_t TaVärmeSist = 0;
    std::int16_t DrawBruksLines = 1;
    std::int16_t AnvändBrukstidsfärg = 1;
    std::int16_t AntalBrukstider = 3;
    std::int16_t AntalÅtgärder = 5;
    std::int16_t AntalÅtgärderValda = 0;
    std::int16_t MaxTal = 0;
    float SolarArea = 999999;
    std::int16_t SolarAreaRoof = 0;
    float Fob = 0;
    std::int16_t AntalImplementeringar = 0;
    float BasKostnad = 0;
    std::int16_t UTempAntal = 0;
    std::int16_t Calcmode = 0;

    // Tables of the analysis.
    Array<QString, 1> ProcessSimulationText{{0, 255}};
    Array<std::int16_t, 1> SimulationCounts{{0, 2}};
    std::int32_t EstimatedTotalTime = 0;
    std::int32_t EstimatedRemainingTime = 0;
    float Reservvärde = 0;
    Array<std::int16_t, 1> ÅtgärdsSubTypAntal{{0, 255}};
    Array<QString, 2> ÅtgärdsSubTypNamn{{0, 255}, {0, 255}};
    Array<float, 1> BrukstidsTid{{0, 255}};
    Array<std::int32_t, 1> BrukstidsFärg{{0, 255}};
    TotalAnalysMeasureSlots Åtgärder;
    Array<float, 2> DriftKostnad = kinds(4);
    Array<float, 2> EnergiResult = kinds(4);
    Array<float, 2> EnergiResultTot = kinds(4);
    Array<float, 2> EnergiBesparing = kinds(4);
    Array<float, 2> EnergiBesparingTot = kinds(4);
    Array<float, 1> IntRänta = cases();
    Array<float, 1> IntRäntaTot = cases();
    Array<float, 1> IntRäntaI = cases();
    Array<float, 2> Besparing = kinds(5);
    Array<float, 2> BesparingTot = kinds(5);
    Array<float, 2> BesparingI = kinds(5);
    Array<float, 1> Lönsamhet = cases();
    Array<float, 1> LönsamhetTot = cases();
    Array<float, 1> LönsamhetI = cases();
    Array<float, 1> EnergiPerKostnad = cases();
    Array<float, 1> Reservresultat = cases();
    Array<float, 1> kostnad = cases();
    Array<float, 1> KostnadTot = cases();
    Array<float, 1> KostnadI = cases();
    Array<float, 1> Brukstid = cases();
    Array<float, 1> BruksTidTot = cases();
    Array<float, 1> BrukstidI = cases();
    // One saved copy of each case row.
    Array<float, 2> DriftKostnadSparad = kinds(4);
    Array<float, 2> EnergiResultSparad = kinds(4);
    Array<float, 2> EnergiResultTotSparad = kinds(4);
    Array<float, 2> EnergiBesparingSparad = kinds(4);
    Array<float, 2> EnergiBesparingTotSparad = kinds(4);
    Array<float, 1> IntRäntaSparad = cases();
    Array<float, 1> IntRäntaTotSparad = cases();
    Array<float, 2> BesparingSparad = kinds(5);
    Array<float, 2> BesparingTotSparad = kinds(5);
    Array<float, 1> LönsamhetSparad = cases();
    Array<float, 1> LönsamhetTotSparad = cases();
    Array<float, 1> EnergiPerKostnadSparad = cases();
    Array<float, 1> ReservresultatSparad = cases();
    Array<float, 1> kostnadSparad = cases();
    Array<float, 1> KostnadTotSparad = cases();
    Array<float, 1> BrukstidSparad = cases();
    Array<float, 1> BruksTidTotSparad = cases();
    Array<QString, 1> Beskrivning{{0, 355}};
    Array<std::int16_t, 1> NollStällning{{0, 355}};
    Array<std::int16_t, 1> ValdÅtgärd{{0, 355}};
    Array<std::int16_t, 1> ÅtgärdOK{{0, 355}};
    Array<QString, 1> Felbeskrivning{{0, 355}};
    // Why a measure saved little, by measure, where its run could tell from its figures (solar cells
    // beside the building's own); empty otherwise. Like Felbeskrivning, kept for the run only, not filed.
    Array<QString, 1> LowSavingReason{{0, 355}};
    Array<std::int16_t, 1> PlatsIndex{{0, 355}};
    Array<std::int16_t, 1> TotalAnalysOrdning{{0, 355}};
    Array<QString, 3> memory{{-1, 355}, {0, 8}, {0, 8}};
    Array<std::int16_t, 2> MemoryCounter{{0, 8}, {0, 8}};
    Array<float, 2> SolarAreaUse{{1, 3}, {0, 355}};
    Array<QString, 2> GruppStatus{{1, 3}, {0, 25}};
    Array<QString, 2> Gruppnamn{{1, 3}, {0, 25}};
    Array<float, 2> GruppKostnad{{1, 3}, {0, 25}};
    Array<std::int16_t, 2> GruppKostnadsSort{{1, 3}, {0, 25}};
    std::int16_t AntalFastaPlatser = 0;
    Array<std::int16_t, 1> FastPlatsAvÅtgärd{{0, 255}};
    Array<std::int16_t, 1> FastÅtgärdAvPlats{{0, 255}};
    Array<float, 1> BästaKandidat{{1, 5}};
    Array<float, 2> BatchVärme{{0, 25}, {0, 25}};
    Array<float, 2> BatchVärmeEl{{0, 25}, {0, 25}};
    Array<QString, 1> UTempString{{0, 25}};
    Array<std::int16_t, 1> CalcPart{{0, 255}};
    Array<std::int16_t, 1> Genomförd{{0, 255}};

    bool operator==(const TotalAnalysData&) const = default;

private:
    static Array<float, 2> kinds(int lastKind) { return Array<float, 2>({0, lastKind}, {0, 355}); }
    static Array<float, 1> cases() { return Array<float, 1>({0, 355}); }
};

class TotalAnalysClass : public TotalAnalysData {
public:
    // A new analysis: its settings, catalogue, prices, service-life classes and groups at their
    // defaults, and the standard measure set.
    explicit TotalAnalysClass(TotalAnalysEnvironment environment = {});
    TotalAnalysClass(const TotalAnalysClass& other);
    TotalAnalysClass& operator=(const TotalAnalysClass& other);

    // The measure in slot m (0..255): an empty slot gets a new measure of this analysis, and
    // AntalÅtgärder rises to m.
    TotalAnalysÅtgärdClass& Åtgärd(int m);
    // Puts a measure in slot m (AntalÅtgärder rises to m when the slot was empty).
    void setÅtgärd(int m, std::unique_ptr<TotalAnalysÅtgärdClass> measure);

    // The catalogue text of a type (sub 0) or of one of its sub-types.
    QString GetÅtgärdsTypNamn(int typ, int sub) const { return ÅtgärdsSubTypNamn(typ, sub); }

    // Replaces the measures by the five measures every new analysis starts with.
    void SetStandard();

    // Empties the stored starting-data file names of the steps 1..355 (a loaded measure package has
    // other steps); steps -1 and 0 and the counters stay.
    void ResetMemory();

    // The section: direction 0 writes it at the current position, 1 reads it. fileVersion is the
    // version of the file being written or read: below 201400 the section carries the catalogue.
    // Reading restores settings, measures, groups and bookkeeping with empty results and no chosen
    // measures; the slots beyond the section's measures are emptied. A file that ends inside the section raises FileError; a measure count or a number of
    // fixed places beyond the tables raises SubscriptError.
    void FileHandler(int direction, BinaryFile& file, std::int32_t fileVersion);

    bool operator==(const TotalAnalysClass& other) const
    {
        return static_cast<const TotalAnalysData&>(*this) == other;
    }

private:
    std::unique_ptr<TotalAnalysÅtgärdClass> newMeasure();
    void relinkMeasures();

    TotalAnalysEnvironment environment_;
};

}  // namespace kr7
