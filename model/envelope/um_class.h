// The building's heat loss by transmission, split by direction (0 roof, 1..4 south, east, west,
// north walls, 5 base slab), with three lists of thermal bridges (area, length and point bridges).
// IntegratedCalc derives areas, UA values and U-values by direction from the building values or
// from the construction windows' working copies; filing stores the bridge lists in the project file.
#pragma once

#include "core/base/array.h"
#include "model/envelope/building_values.h"
#include "model/envelope/um_bridge_kinds.h"

#include <QString>

#include <cstdint>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::envelope {



// What IntegratedCalc and GetFasadDirection read: the project's building values (source 0) and the
// construction windows' copies (source 1), and where messages go.
struct UmSources {
    const BuildingValues& model;
    const BuildingEditValues& edit;
    Prompt& prompt;
};

class UmClass {
public:
    // Texts gives the default name of a new point bridge (text 4157); it must outlive the record.
    explicit UmClass(const Texts* texts = nullptr);

    bool Aktuell = false;
    std::int16_t Mode = 0;
    std::int16_t Exist = 1;

    // Legacy quantities carried by the file format.
    float UM() const { return UM_; }
    float OldSumArea = 0, OldSumUA = 0, OldAreaBridgeUA = 0, OldLengthBridgeUA = 0, OldPointBridgeUA = 0;
    float OldUvalCount = 0, OldAreaCount = 0;
    void setUM(float v) { UM_ = v; }

    std::int16_t TotalNrBridge() const;

    // Per-direction getters (direction 0..5; outside raises SubscriptError).
    float NetArea(int d) const { return netArea_(d); }
    float All_Direction_NetArea_Area(int d) const { return netArea_(d); }
    float NetArea_UA(int d) const { return netAreaUA_(d); }
    float All_Direction_NetArea_UA(int d) const { return netAreaUA_(d); }
    float Total_UA(int d) const { return totalUA_(d); }
    float All_Direction_UA(int d) const { return totalUA_(d); }
    float Total_Uvalue(int d) const { return totalUvalue_(d); }
    float All_Direction_Uvalue(int d) const { return totalUvalue_(d); }
    float Total_Area(int d) const { return totalArea_(d); }
    float All_Direction_Area(int d) const { return totalArea_(d); }
    float Window_Area(int d) const { return windowArea_(d); }
    float All_Direction_Window_Area(int d) const { return windowArea_(d); }
    float Window_UA(int d) const { return windowUA_(d); }
    float All_Direction_Window_UA(int d) const { return windowUA_(d); }
    float Port_Area(int d) const { return portArea_(d); }
    float All_Direction_Port_Area(int d) const { return portArea_(d); }
    float Port_UA(int d) const { return portUA_(d); }
    float All_Direction_Port_UA(int d) const { return portUA_(d); }
    float Area_Bridge_Direction_UA(int d) const { return areaBridgeUA_(d); }
    float Area_Bridge_Direction_Area(int d) const { return areaBridgeArea_(d); }
    float Area_Bridge_Direction_Uvalue(int d) const { return areaBridgeUvalue_(d); }
    float Length_Bridge_Direction_UA(int d) const { return lengthBridgeUA_(d); }
    float Point_Bridge_Direction_UA(int d) const { return pointBridgeUA_(d); }
    float AllCoolBridge_Direction_UA(int d) const { return allBridgeUA_(d); }
    float All_NoCoolBridge_Direction_UA(int d) const { return noBridgeUA_(d); }
    float Net_Direction_UA(int d) const { return netDirectionUA_(d); }
    float AllCoolBridge_ToFTemp_UA() const { return toOutdoorUA_; }
    float AllCoolBridge_ToUnderBuildingTemp_UA() const { return toGroundUA_; }

    // --- area bridges ---
    std::int16_t Area_Bridge_Nr() const { return areaCount_; }
    void setArea_Bridge_Nr(std::int16_t v);
    void Area_Bridge_Check(std::int16_t v);
    QString Area_Bridge_Name(int i) const;
    void setArea_Bridge_Name(int i, const QString& v);
    float Area_Bridge_Uvalue(int i) const;
    void setArea_Bridge_Uvalue(int i, float v);
    float Area_Bridge_Area(int i) const;
    void setArea_Bridge_Area(int i, float v);
    std::int16_t Area_Bridge_Detalj(int i) const;
    void setArea_Bridge_Detalj(int i, std::int16_t v);
    std::int16_t Area_Bridge_Meas(int i) const;
    void setArea_Bridge_Meas(int i, std::int16_t v);
    float Area_Bridge_NumberPerDirection(int dir, int i) const;
    void setArea_Bridge_NumberPerDirection(int dir, int i, float v);
    float Area_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s);
    std::int16_t yk_Delete(int i);

    // --- length bridges ---
    std::int16_t Length_Bridge_Nr() const { return lengthCount_; }
    void setLength_Bridge_Nr(std::int16_t v) { Length_Bridge_Check(v); }
    void Length_Bridge_Check(std::int16_t v);
    QString Length_Bridge_Name(int i) const;
    void setLength_Bridge_Name(int i, const QString& v);
    float Length_Bridge_Uvalue(int i) const;
    void setLength_Bridge_Uvalue(int i, float v);
    float Length_Bridge_Length(int i) const;
    void setLength_Bridge_Length(int i, float v);
    std::int16_t Length_Bridge_Detalj(int i) const;
    void setLength_Bridge_Detalj(int i, std::int16_t v);
    std::int16_t Length_Bridge_Meas(int i) const;
    void setLength_Bridge_Meas(int i, std::int16_t v);
    float Length_Bridge_NumberPerDirection(int dir, int i) const;
    void setLength_Bridge_NumberPerDirection(int dir, int i, float v);
    float Length_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s);
    std::int16_t Length_Bridge_Delete(int i);

    // --- point bridges (each access first applies Point_Bridge_Check(i) when i is within the bound) ---
    std::int16_t Point_Bridge_Nr() const { return pointCount_; }
    void setPoint_Bridge_Nr(std::int16_t v);
    void Point_Bridge_Check(int v);
    QString Point_Bridge_Name(int i);
    void setPoint_Bridge_Name(int i, const QString& v);
    float Point_Bridge_Uvalue(int i);
    // The value as stored, read without the list check that marks the record as changed (a check of the
    // inputs reads the record without touching it); SubscriptError outside the list.
    float Point_Bridge_StoredUvalue(int i) const { return pUvalue_(i); }
    void setPoint_Bridge_Uvalue(int i, float v);
    std::int16_t Point_Bridge_Detalj(int i);
    void setPoint_Bridge_Detalj(int i, std::int16_t v);
    std::int16_t Point_Bridge_Meas(int i);
    void setPoint_Bridge_Meas(int i, std::int16_t v);
    float Point_Bridge_NumberPerDirection(int dir, int i);
    void setPoint_Bridge_NumberPerDirection(int dir, int i, float v);
    float Point_Bridge_NumberPerDirectionC(int dir, int i, const UmSources& s);
    std::int16_t Point_Bridge_Delete(int i);

    // --- calculations ---
    float GetFasadDirection(int direction, const UmSources& s);
    void Area_Bridge_IntegratedCalc(const UmSources& s);
    void Length_Bridge_IntegratedCalc(const UmSources& s);
    void Point_Bridge_IntegratedCalc(const UmSources& s);
    // Recomputes every per-direction value from source 0 (building values) or 1 (working copies);
    // 1 when bridge UA towards outdoor air remains, else 0. A floating-point overflow raises.
    std::int16_t IntegratedCalc(int source, const UmSources& s);
    void Calc();
    QString Value();
    void CheckData();
    // Copies another record's lists and per-direction values (the other's point accessors run).
    void CopyOf(UmClass& other);

    // Writes ("save") or reads (any other direction) the record's file section; problems are shown
    // through the prompt with the section's own fixed texts and the file's name, and never raised.
    void filing(const QString& direction, BinaryFile& file, float fileVersion, Prompt& prompt, const Texts& texts);

    // Meas and Detalj of entries 1..count of the three lists, which filing does not store.
    UmBridgeKinds BridgeKinds() const;
    // Gives the entries their Meas and Detalj back. Kinds whose entry counts differ from the lists
    // belong to other lists: then nothing changes and the result is false.
    bool setBridgeKinds(const UmBridgeKinds& kinds);

private:
    struct BridgeList {
        std::int16_t* count;
        Array<QString, 1>* name;
        Array<float, 1>* uvalue;
        Array<float, 1>* size;  // Area or Length; null for the point list
        Array<std::int16_t, 1>* detalj;
        Array<std::int16_t, 1>* meas;
        Array<float, 2>* number;
        float* legacy;
    };
    BridgeList areaList();
    BridgeList lengthList();
    BridgeList pointList();
    static void resizeList(const BridgeList& l, int upper, bool keep, bool withDetalj);
    std::int16_t deleteEntry(const BridgeList& l, int i);
    void sumList(const BridgeList& l, Array<float, 1>& ua, Array<float, 1>* area, int kind, const UmSources& s);
    void pointDefaults(int from, int to);
    void pointTouch(int i);
    float numberC(std::int16_t meas, float n, int dir, const UmSources& s);

    const Texts* texts_;
    float UM_ = 0;

    std::int16_t areaCount_ = 0, lengthCount_ = 0, pointCount_ = 0;
    Array<QString, 1> aName_{{0, 1}}, lName_{{0, 1}}, pName_{{0, 1}};
    Array<float, 1> aUvalue_{{0, 1}}, lUvalue_{{0, 1}}, pUvalue_{{0, 1}};
    Array<float, 1> aArea_{{0, 1}}, lLength_{{0, 1}};
    Array<std::int16_t, 1> aDetalj_{{0, 1}}, lDetalj_{{0, 1}}, pDetalj_{{0, 1}};
    Array<std::int16_t, 1> aMeas_{{0, 1}}, lMeas_{{0, 1}}, pMeas_{{0, 1}};
    Array<float, 2> aNumber_{{0, 5}, {0, 1}}, lNumber_{{0, 5}, {0, 1}}, pNumber_{{0, 5}, {0, 1}};

    Array<float, 1> totalArea_{{0, 5}}, netArea_{{0, 5}}, netAreaUA_{{0, 5}}, windowArea_{{0, 5}},
        windowUA_{{0, 5}}, portArea_{{0, 5}}, portUA_{{0, 5}}, areaBridgeUA_{{0, 5}}, areaBridgeArea_{{0, 5}},
        areaBridgeUvalue_{{0, 5}}, lengthBridgeUA_{{0, 5}}, pointBridgeUA_{{0, 5}}, allBridgeUA_{{0, 5}},
        noBridgeUA_{{0, 5}}, totalUA_{{0, 5}}, netDirectionUA_{{0, 5}}, totalUvalue_{{0, 5}};
    float toOutdoorUA_ = 0, toGroundUA_ = 0;
};

}  // namespace kr7::envelope
