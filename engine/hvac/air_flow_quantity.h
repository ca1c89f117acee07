// One air-flow quantity of the air-handling unit, held twice: as a norm value in l/s per m² of floor and
// as the text typed in one of twelve units. Setting either side recomputes the other through the floor
// area, the volume or the flow that 100 % stands for.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class BinaryFile;
class Texts;

namespace envelope {
struct BuildingValues;
}

class AirFlowClass {
public:
    // The building gives the floor area (Kr_Totalyta) and volume (Kr_VOLYM) that replace the object's own
    // values before every conversion unless UseMyBuildingArea / UseMyBuildingVolume are set; the texts
    // give the label of the percentage unit. Either may be null: nothing is replaced, the label has no
    // text after "% ".
    explicit AirFlowClass(const envelope::BuildingValues* building = nullptr, const Texts* texts = nullptr,
                          QLocale locale = QLocale::system());

    bool UseMyBuildingArea() const { return useMyBuildingArea_; }
    void setUseMyBuildingArea(bool v) { useMyBuildingArea_ = v; }
    bool UseMyBuildingVolume() const { return useMyBuildingVolume_; }
    void setUseMyBuildingVolume(bool v) { useMyBuildingVolume_ = v; }
    float MaxValue() const { return maxValue_; }
    void setMaxValue(float v) { maxValue_ = v; }
    float BuildingArea() const { return buildingArea_; }
    void setBuildingArea(float v) { buildingArea_ = v; }
    float BuildingVolume() const { return buildingVolume_; }
    void setBuildingVolume(float v) { buildingVolume_ = v; }
    std::int16_t UseBuildingStandard() const { return useBuildingStandard_; }
    void setUseBuildingStandard(std::int16_t v)
    {
        if (v != useBuildingStandard_)
            useBuildingStandard_ = v;
    }
    std::int16_t Calcmode() const { return calcmode_; }
    void setCalcmode(std::int16_t v) { calcmode_ = v; }
    // Assigns the volume to itself and gives 0.
    float BuildingVolumea()
    {
        setBuildingVolume(buildingVolume_);
        return 0;
    }

    // The text read as a number, set as the norm value.
    void setNormInput(const QString& text);
    // Sets the norm value and shows it in the current unit (not rounded).
    void setNorm(float v);
    float Norm() const { return norm_; }
    // With the percentage unit: MaxFlow times the shown percentage; otherwise the norm value.
    float NormCheck(float MaxFlow) const;
    // Sets the text in the current unit and recomputes the norm value from it.
    void setDisp(const QString& s);
    QString Disp() const { return disp_; }
    // Accepts a value and keeps nothing.
    void setValue(float) {}
    // Changes the unit: the norm value stays and is shown in the new unit to three significant digits.
    void setSortIndex(std::int16_t k);
    std::int16_t SortIndex() const { return sortIndex_; }
    QString sorttext() const { return Sort(sortIndex_); }
    // The label of a unit 0..11.
    QString Sort(int Index) const;

    void CopyOf(const AirFlowClass& source);

    // The record of the object in an open binary file: a Long 0, the user identity, the fields, and the
    // caller's extra value. FGet reads the identity into Ps_ChangedBy.
    void FPut(BinaryFile& file, const QString& Ps_ChangedBy, std::int32_t& extra) const;
    void FGet(BinaryFile& file, QString& Ps_ChangedBy, std::int32_t& extra);

    // Conversions of the unit table; a maximum of exactly -1 stands for MaxValue.
    double NormToUnit(int sort, double value, double maximum);
    double UnitToNorm(int sort, const QString& text, double maximum);

private:
    QString NormText(double value);
    void takeBuilding();

    const envelope::BuildingValues* building_;
    const Texts* texts_;
    QLocale locale_;

    float maxValue_ = 1.0f;
    float buildingArea_ = -1.0f;
    float buildingVolume_ = -1.0f;
    std::int16_t useBuildingStandard_ = 1;
    std::int16_t calcmode_ = 0;
    float norm_ = 0;
    QString disp_ = QStringLiteral("1");
    std::int16_t sortIndex_ = 0;
    bool useMyBuildingArea_ = false;
    bool useMyBuildingVolume_ = false;
};

}  // namespace kr7
