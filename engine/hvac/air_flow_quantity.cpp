/*
 * Converts an air flow between its norm value and the text shown in the chosen unit, and keeps the
 * two in step. setNorm, setDisp and setSortIndex store what they are given, set calcmode_ and
 * derive the other side through NormToUnit or UnitToNorm. Both conversions call takeBuilding
 * first, so a changed building takes effect at the next conversion. FPut and FGet handle the
 * fields in one fixed order, which must stay the same in both.
 */
#include "engine/hvac/air_flow_quantity.h"

#include "core/numbers/units.h"

#include "model/envelope/building_values.h"

#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

namespace kr7 {

namespace {
// The label text of the percentage unit.
constexpr int TextOfDesignFlow = 3850;
}  // namespace

AirFlowClass::AirFlowClass(const envelope::BuildingValues* building, const Texts* texts, QLocale locale)
    : building_(building), texts_(texts), locale_(std::move(locale))
{
}

void AirFlowClass::takeBuilding()
{
    // Without a building the object keeps its own area and volume, which are -1 until they are
    // set.
    if (!building_)
        return;
    if (!useMyBuildingArea_)
        buildingArea_ = building_->Kr_Totalyta;
    if (!useMyBuildingVolume_)
        buildingVolume_ = building_->Kr_VOLYM;
}

double AirFlowClass::NormToUnit(int sort, double value, double maximum)
{
    if (maximum == -1.0)
        maximum = maxValue_;
    takeBuilding();
    return AirFlowToUnitExact(value, sort, buildingArea_, buildingVolume_, maximum);
}

double AirFlowClass::UnitToNorm(int sort, const QString& text, double maximum)
{
    if (maximum == -1.0)
        maximum = maxValue_;
    takeBuilding();
    return AirFlowFromUnitExact(NumValueSimple(text), sort, buildingArea_, buildingVolume_, maximum);
}

QString AirFlowClass::NormText(double value)
{
    // Passing -1 picks the object's own maxValue_. Three significant digits turn 12.345 into 12.3.
    const double u = NormToUnit(sortIndex_, value, -1.0);
    return PlainText(RoundSignificant(u, 3), locale_);
}

void AirFlowClass::setNormInput(const QString& text) { setNorm(float(NumValueSimple(text))); }

void AirFlowClass::setNorm(float v)
{
    norm_ = v;
    calcmode_ = 0;
    // Unit 0 is the norm unit itself, so the value is shown without a conversion and the building
    // is not consulted.
    if (sortIndex_ == 0)
        disp_ = PlainText(DynamicValue(v), locale_);
    else
        disp_ = PlainText(DynamicValue(float(NormToUnit(sortIndex_, norm_, maxValue_))), locale_);
}

float AirFlowClass::NormCheck(float MaxFlow) const
{
    // The percentage is read from the text rather than from norm_, which was derived with
    // maxValue_: a text of 50 with a MaxFlow of 3 gives 1.5, whatever maxValue_ is.
    if (sortIndex_ == 9)
        return float(MaxFlow * (NumValueSimple(disp_) / 100));
    return norm_;
}

void AirFlowClass::setDisp(const QString& s)
{
    disp_ = s;
    calcmode_ = 1;
    if (sortIndex_ == 0)
        norm_ = float(NumValueSimple(s));
    else
        norm_ = float(UnitToNorm(sortIndex_, s, maxValue_));
}

void AirFlowClass::setSortIndex(std::int16_t k)
{
    // The new unit must be in place before NormText runs, since that reads sortIndex_. norm_
    // itself is not rounded, so stepping through several units does not add up rounding errors.
    sortIndex_ = k;
    calcmode_ = 0;
    disp_ = NormText(norm_);
}

QString AirFlowClass::Sort(int Index) const
{
    switch (Index) {
    case 0: return QStringLiteral("l/s m²");
    case 1: return QStringLiteral("m³/min m²");
    case 2: return QStringLiteral("m³/h m²");
    case 3: return QStringLiteral("l/s");
    case 4: return QStringLiteral("l/min");
    case 5: return QStringLiteral("m³/s");
    case 6: return QStringLiteral("m³/min");
    case 7: return QStringLiteral("m³/h");
    case 8: return QStringLiteral("1/h");
    case 9: return QStringLiteral("% ") + (texts_ ? texts_->Strings(TextOfDesignFlow) : QString());
    case 10: return QStringLiteral("cfm");
    case 11: return QStringLiteral("cfm/ft²");
    default: return QStringLiteral("<Class:AirFlow Unknown sort:%1>").arg(Index);
    }
}

void AirFlowClass::CopyOf(const AirFlowClass& source)
{
    setMaxValue(source.MaxValue());
    setBuildingArea(source.BuildingArea());
    setBuildingVolume(source.BuildingVolume());
    setUseBuildingStandard(source.UseBuildingStandard());
    setCalcmode(source.Calcmode());
    // Norm, text and unit are assigned directly: setNorm or setDisp would recompute the other side
    // and overwrite the copied calcmode_. The target keeps its own building, texts and locale.
    norm_ = source.Norm();
    disp_ = source.Disp();
    sortIndex_ = source.SortIndex();
    setUseMyBuildingArea(source.UseMyBuildingArea());
    setUseMyBuildingVolume(source.UseMyBuildingVolume());
}

void AirFlowClass::FPut(BinaryFile& file, const QString& Ps_ChangedBy, std::int32_t& extra) const
{
    file.writeLong(0);
    file.writeString(Ps_ChangedBy);
    file.writeSingle(maxValue_);
    file.writeSingle(buildingArea_);
    file.writeSingle(buildingVolume_);
    file.writeInteger(useBuildingStandard_);
    file.writeInteger(calcmode_);
    file.writeSingle(norm_);
    file.writeString(disp_);
    file.writeInteger(sortIndex_);
    file.writeBoolean(useMyBuildingArea_);
    file.writeBoolean(useMyBuildingVolume_);
    file.writeLong(extra);
}

void AirFlowClass::FGet(BinaryFile& file, QString& Ps_ChangedBy, std::int32_t& extra)
{
    (void)file.readLong();
    // Same order and widths as in FPut; the leading Long is read only to move past it.
    Ps_ChangedBy = file.readString();
    maxValue_ = file.readSingle();
    buildingArea_ = file.readSingle();
    buildingVolume_ = file.readSingle();
    useBuildingStandard_ = file.readInteger();
    calcmode_ = file.readInteger();
    norm_ = file.readSingle();
    disp_ = file.readString();
    sortIndex_ = file.readInteger();
    useMyBuildingArea_ = file.readBoolean();
    useMyBuildingVolume_ = file.readBoolean();
    extra = file.readLong();
}

}  // namespace kr7
