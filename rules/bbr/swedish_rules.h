// The rule sets the program knows (the Swedish editions 15 to 21, the Estonian variant and the three
// FEBY12 houses) with the energy limits of the older editions as formulas, and the climate link table
// read from Standard_Link.prn: which climate site number belongs to which passive-house station and
// which climate zones. The program keeps one for its whole run; the passive-house criteria find the
// station and zone of the current climate site through it.
//
// Standard_Link.prn (little-endian): the entry count as a type-tagged number (Integer code: 0 empty,
// 2 Integer, 3 Long, 4 Single, 5 Double, then the value in that type), the entries 1..count
// (FileLink_Class), then the Integer BBR_Ask.
#pragma once

#include "core/files/file_link.h"
#include "model/passivehouse/feby12.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

namespace kr7 {

class Prompt;
class ResultatClass;

// Language texts of the link file's messages.
inline constexpr int TextLinkFileMissing = 5960;  // "Kan inte hitta klimat länk fil!"
inline constexpr int TextLinkFileStored = 5961;   // "Filen lagras i mapp "

class Texts;

class Swedish_Roules_Class {
public:
    // The number of entries, kept with the type it was read with; monostate stands for empty (0).
    using Count = std::variant<std::monostate, std::int16_t, std::int32_t, float, double>;
    static constexpr int Slots = 256;

    Swedish_Roules_Class();

    QString PreliminärText;
    bool DifferentalSystem = false;
    double OperationTime = 0;
    double OutdoorAirFlow_ = 0;   // mean outdoor-air flow, l/s per m²
    bool ElectricHeat_ = false;
    double CountUppOfCoolMashine = 0;
    std::int16_t BuildingType_ = 0;  // 0 premises, 1 dwelling
    double LightPart = 0;            // share 0..1 of lighting electricity counted as property electricity
    double AuxPart_ = 0;             // the same for equipment
    double AreaATemp = 0;            // m²
    std::int16_t SiteIndex_ = 0;     // zone index counted from the south
    std::int16_t RouleIndex_ = 0;
    std::int16_t RouleNrOf = 8;
    double InstalledElecticalHeat_ = 0;  // kW
    std::int16_t BBR_Ask = 0;
    Count FileLink_NrOf;

    // The number of entries as a whole number (halves to even); 0 for an empty count and for one that is
    // no number of entries.
    int linkCount() const;

    // The entry of slot 0..255; an empty slot first gets a new empty entry. Another slot: SubscriptError.
    FileLink_Class& FileLink(int slot);
    void setFileLink(int slot, const FileLink_Class& link);

    // The diagram numbers by index 0..3 and kind 1..2; outside: SubscriptError.
    std::int16_t ViewedDiagram(int index, int kind) const;
    void setViewedDiagram(int index, int kind, std::int16_t value);

    QString RouleName(int index) const;
    QString RouleNameShort(int index) const;
    // The limit of rule index (-1: the chosen rule, written back into index); -999 where none.
    double MaxAloud_Energy(std::int16_t& index) const;

    bool ElectricHeat() const { return ElectricHeat_; }
    void setElectricHeat(bool on);
    std::int16_t BuildingType() const { return BuildingType_; }
    void setBuildingType(std::int16_t type);

    static double MaxEnergy_BBR15(int zone, int type, bool electric);
    static double MaxEnergy_BBR16(int zone, int type, bool electric, double area, double flow);
    static double MaxEnergy_BBR19(int zone, int type, bool electric, double area, double flow);
    static double MaxVFT_FEB12(int zone);
    static double MaxEnergyAdj_Passivhus_FEB12(int zone);
    static double MaxEnergy_Passivhus_FEB12(int zone, int type, bool electric);
    static double Bought_Energy() { return 0; }

    // Energy by use of the result set, kWh per m² and year (Ene(0) in Wh/m² divided by 1000).
    double Energy_CoolMashine(const ResultatClass& r) const;
    double Energy_Light(const ResultatClass& r) const;
    double Energy_Fan(const ResultatClass& r) const;
    double Energy_ExtraEl(const ResultatClass& r) const;
    double Energy_Aux(const ResultatClass& r) const;

    // Takes the specific-energy window's choices: BBRMinne(n + 1) is choice n; BuildingIndex and
    // ZoneChoice of its record.
    void Set_from_old(const float* choices15, std::int16_t buildingIndex, std::int16_t zoneChoice, float Kr_Totalyta);

    // Reads the table from the first of the places where the file exists; none: the message and an
    // empty table. False when no file was read completely.
    bool LoadLinkFile(const QStringList& places, Prompt& prompt, const Texts& texts);
    // Reads the table from one file. A damaged entry ends the reading there; the entries before stay. A
    // count that is no number of entries (below 0, no number, beyond any Long) is refused, and the table
    // keeps the count it had. False when the file cannot be opened or reading stopped early.
    bool LoadLinkFile_(const QString& path);
    // Writes the table (completely or not at all). An empty name writes to defaultPath and is given it.
    bool StoredLinkFile(QString& path, const QString& defaultPath, Prompt& prompt, const Texts& texts) const;
    // The slot whose entry has this site number; -1 when none (and for numbers above 999998).
    int GetIndex(std::int32_t siteNr);
    // What the passive-house criteria take of a climate site's entry: its station and its zone under
    // editions 16 to 21; not found without an entry.
    FEBY12SiteLink SiteLink(std::int32_t siteNr);

private:
    std::array<std::unique_ptr<FileLink_Class>, Slots> links_;
    std::array<std::array<std::int16_t, 4>, 2> viewed_{{{3, 4, 5, 7}, {0, 0, 0, 0}}};
};

}  // namespace kr7
