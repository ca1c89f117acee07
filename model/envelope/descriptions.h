// The numbered descriptions of the drawn building: constructions (a roof, wall, slab, window, door or
// advanced element with its U-value, glazing, shading, heaviness and leakage reference), facades (a
// list of construction parts with their measures) and leakage figures. KR7ArchLists holds the three
// numbered lists (constructions and facades 1..999, leakage 1..255); a slot read while empty receives
// a new description. Each description files itself as a keyed record of coded strings.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::envelope {

class GraphResultClass;
class KR7ArchLists;

// The values the construction window edits, in the order of its working copy.
struct ConstructValues {
    QString NameT;
    std::int16_t LeakageRefT = 0;
    float GlasPartT = 0, SolarFactorT = 0;
    std::int16_t InternalShadesT = 0;
    float solarParDir1T = 0, solarParDir2T = 0, solarParDiff1T = 0, solarParDiff2T = 0, solarParTemp1T = 0,
          solarParTemp2T = 0;
    std::int16_t HeavynessT = 0, ShadesT = 0;
    float UvalT = 0, ThicknessT = 0, AreaT = 0;
    std::int16_t MenuTypeT = 0;
    bool operator==(const ConstructValues&) const = default;
};

class ConstructData {
public:
    std::int16_t LeakageRef = 0;  // leakage description LeakageRef + 1; -1 none
    QString Name;
    std::int16_t MyNr = 0;
    float GlasPart = 0, SolarFactor = 0.67f;
    std::int16_t InternalShades = 0;
    float solarParDir1 = 1, solarParDir2 = 0, solarParDiff1 = 1, solarParDiff2 = 1, solarParTemp1 = 10,
          solarParTemp2 = 25;
    std::int16_t Shades = 0, heavyness = 1;
    float Uval = 1.0f, Thickness = 0;
    std::int16_t MenuType = 0;  // 0 roof, 1 wall, 2 ground slab, 3 window, 4 door, 5 advanced
    float Area = 0;

    bool FormIsSameAsMe(const ConstructValues& v) const;
    // Mode 1 stores the values; any other mode gives the description's values.
    void SetData(int mode, ConstructValues& v);
    void Add();
    void Del(int nr);
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt);

private:
    friend class KR7ArchLists;
    KR7ArchLists* lists_ = nullptr;
};

struct FasadeValues {
    QString NameT;
    std::int16_t mvarConstructNrT = 0;
    // Parts 1..count; index 0 unused.
    Array<std::int16_t, 1> mvarConstructRefT{{0, 255}};
    Array<std::int16_t, 1> mvarConstructMeasureTypeT{{0, 255}};
    Array<float, 1> mvarConstructPartT{{0, 255}};
    std::int16_t FormTypeT = 0;
    float FormFactorT = 0;
    std::int16_t TempTypeT = 0, TempFromZonet = 0;
    float Tempt = 0;
    std::int16_t MenuTypeT = 0;
};

class FasadeData {
public:
    FasadeData();
    QString Name = QStringLiteral("Ny konstruktion");
    std::int16_t MyNr = -99;
    std::int16_t MenuType = 0;  // 0 roof, 1 wall, 2 ground slab, 3 advanced
    std::int16_t FormType = 0;
    float FormFactor = 1.0f;
    std::int16_t TempType = 0, TempFromZone = 0;
    float Temp = 0;
    float SumAreaForParts = 0, G_SolarFactor = 0, G_GlasPart = 0, G_IndCur = 0, G_Shades = 0, G_WUval = 0, GW_Area = 0;

    float& G_ShadesProp(int k) { return shadesProp_(k); }
    std::int16_t ConstructNr = 1;
    std::int16_t& ConstructRef(int i) { return ref_(i); }
    std::int16_t& ConstructMeasureType(int i) { return measureType_(i); }
    float& ConstructPart(int i) { return part_(i); }
    float PartArea(int i) const { return partArea_(i); }

    void SetData(int mode, FasadeValues& v);
    bool FormIsSameAsMe(const FasadeValues& v) const;
    void Add(int types);
    void Del(int nr);
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt);

    // --- aggregation over the parts for a surface of area A (m2) ---
    void CalcAreas(float areaOfFasade);
    float AverageUValue(float areaOfFasade);
    float AverageUValueWall(float areaOfFasade);
    float AverageUValueWindow(float areaOfFasade);
    float AverageHeavyness(float areaOfFasade);
    float AverageLeakage(float areaOfFasade, int index);
    std::int16_t AddBaseData(GraphResultClass& resultat, float area);
    std::int16_t AddRoofData(GraphResultClass& resultat, float area);
    float GlasAreaEffective(float areaOfFasade) { return calcGlassData(areaOfFasade, true); }
    float GlasArea(float areaOfFasade) { return calcGlassData(areaOfFasade, false); }
    float AreaHeavynessRoof(float areaOfRoof);
    float AreaUValRoof(float areaOfRoof);
    float AreaWindowAreaRoof(float areaOfRoof);
    float AreaGlasPartRoof(float areaOfRoof);
    float AreaSolarfactorRoof(float areaOfRoof);
    float AreaShadeRoof(float areaOfRoof);
    std::int16_t SolarShade();
    float UA(float) const { return 1.0f; }

private:
    friend class KR7ArchLists;
    ConstructData& construct(int i);
    KR7ArchLists& lists();
    float calcGlassData(float area, bool withSolarFactor);
    float averageUOf(float area, int kindFrom, int kindTo);
    template <class Value>
    float roofSum(float area, bool windowsOnly, Value value);
    KR7ArchLists* lists_ = nullptr;
    Array<std::int16_t, 1> ref_{{1, 255}}, measureType_{{1, 255}};
    Array<float, 1> part_{{1, 255}}, partArea_{{1, 255}};
    Array<float, 1> shadesProp_{{0, 5}};
};

class LeakageData {
public:
    // The language text of the name of a new description (the Swedish name without texts).
    static constexpr int DefaultNameText = 3668;
    float Data1 = 0.1f;  // air changes per hour at equal temperatures
    float Data2 = 0.2f;  // at 20 K colder outdoors
    QString Name = QStringLiteral("Normal svensk konstruktion (0.2 oms/hr)");
    std::int16_t MyNr = 0;

    void Add();
    void Del(int nr);
    bool FormIsSameAsMe(const QString& name, float data1, float data2) const;
    void SetData(int mode, QString& name, float& data1, float& data2);
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt);

private:
    friend class KR7ArchLists;
    KR7ArchLists* lists_ = nullptr;
};

// The numbered description lists of the geometry section, with their counts.
class KR7ArchLists {
public:
    // Texts gives the default names (76, 3529..3532, 3668); it must outlive the lists.
    explicit KR7ArchLists(const Texts* texts = nullptr);
    ~KR7ArchLists();

    // Slot 1..999 (1..255 for leakage); an empty slot first receives a new description numbered by it.
    ConstructData& Construct(int i);
    void setConstruct(int i, std::unique_ptr<ConstructData> d);
    std::int16_t ConstructNr() const { return constructNr_; }
    void setConstructNrInternt(std::int16_t n) { constructNr_ = n; }

    FasadeData& FasadeDataAt(int i);
    void setFasadeData(int i, std::unique_ptr<FasadeData> d);
    std::int16_t FasadeDataNr() const { return fasadeNr_; }
    void setFasadeDataNrInternt(std::int16_t n) { fasadeNr_ = n; }

    LeakageData& Leakage(int i);
    void setLeakage(int i, std::unique_ptr<LeakageData> d);
    std::int16_t LeakageNr() const { return leakageNr_; }
    void setLeakageNr(std::int16_t n) { leakageNr_ = n; }
    void setLeakageNrInternt(std::int16_t n) { leakageNr_ = n; }

    // Removes description nr, moving the later ones down (nothing when nr is above the count or the
    // list holds one description or none).
    void DelConstruct(int nr);
    void DelFasadeData(int nr);
    void DelLeakage(int nr);

    // The lists in the geometry data: "ConstructList", "FasadeDataList" and "LeakageList", each with its
    // count and the records in slot order, then "Verification" and the revised geometry result.
    void writeLists(BinaryFile& file, GraphResultClass& rev, Prompt& prompt);
    // Reads what follows one of those keys (the key already read); false for any other key. Records
    // are read by position into the descriptions already in the slots; absent fields keep their values.
    bool readListKey(const QString& key, BinaryFile& file, GraphResultClass& rev, Prompt& prompt);

    const Texts* texts() const { return texts_; }
    QString text(int number) const;

private:
    const Texts* texts_;
    std::array<std::unique_ptr<ConstructData>, 999> constructs_;
    std::array<std::unique_ptr<FasadeData>, 999> fasades_;
    std::array<std::unique_ptr<LeakageData>, 255> leakages_;
    std::int16_t constructNr_ = 0, fasadeNr_ = 0, leakageNr_ = 0;
};

}  // namespace kr7::envelope
