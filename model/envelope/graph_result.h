// The geometry results of the drawn building: per facade slot (0 roof, 1..4 the facades south, east,
// west, north, 5 base) a facade record, and for the whole building the roof, base, floor, volume,
// heaviness and leakage. The geometry editor keeps one per height level, one for the building and a
// revised copy; the revised copy is filed with the geometry and written into the building values.
#pragma once

#include "core/base/array.h"
#include "model/envelope/wall_simple.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::envelope {

struct BuildingValues;
struct Omgivning;

// The facade slot of a plan face of the geometry editor: 1 -> 4, 2 -> 2, 3 -> 1, 4 -> 3, 0 and 5 to
// themselves, anything else 0. Faces 1 and 3 run along the plan's x axis, 2 and 4 along its y axis.
int NormToKR7(int face);

class GraphResultClass {
public:
    GraphResultClass();

    std::int16_t MyNr = 0;
    QString Name = QStringLiteral("New GraphResultClass");
    float CalcArea = 0, SheildArea = 0, SheildHeavy = 0, SheildUval = 0;
    float WallArea = 0, WallHeavy = 0, WallUval = 0, WallUvalF = 0, WallLeakage1 = 0, WallLeakage2 = 0, WallUvalW = 0;
    float UserArea = 0, Volume = 0, IndoorHeavy = 0;
    float BaseArea = 0, BaseUval = 0, BaseTemp = 0, BaseHeavy = 0;
    float FloorArea = 0, NrFloor = 0;
    float RoofArea = 0, RoofHeavy = 0, RoofUVal = 0, RoofSolarArea = 0, RoofSolarShade = 0, RoofWindowArea = 0,
          RoofWindowProp = 0, RoofWindowSolarfactor = 0, RoofWindowUval = 0, RoofWindowShade = 0, RoofWindowIndCur = 0;

    float& RoofWindowOutshadeP(int i) { return roofWindowOutshadeP_(i); }
    WallSimple_Class& Fasade(int slot) { return fasade_.at(checkedSlot(slot)); }
    const WallSimple_Class& Fasade(int slot) const { return fasade_.at(checkedSlot(slot)); }
    float& WindowOutshadeP(int fasad, int index) { return windowOutshadeP_(fasad, index); }
    std::int16_t& RevideratData(int row) { return reviderat_(row); }

    void Clear();
    void CopyFrom(const GraphResultClass& f);
    void NoRevFrom(const GraphResultClass& f) { CopyFrom(f); }
    void AddResult(const GraphResultClass& r);
    void ZeroBase();
    void ZeroRoof();
    bool Exist() const;
    void CalcAverageMe_Hor();
    void CalcAverageMe();
    // Averages by another record's areas, without rounding.
    void CalcAverage_Hor(const GraphResultClass& area);
    void CalcAverage_Ver(const GraphResultClass& area);
    void AddArea(const GraphResultClass& a);
    void AddRoof(const GraphResultClass& a);
    void AddBase(const GraphResultClass& a);
    void SplitFasade(float xa, float ya, const GraphResultClass& rev);
    // Writes the geometry into the building values: the walls with their doors, the windows, roof,
    // floor, base and leakage; the orientation angle, the separate doors and the internal shading go
    // back to 0.
    void SetKR7_Data(BuildingValues& building, Omgivning& omgivning) const;
    // `texts` gives the damage messages of a load (none: empty messages).
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt, const Texts* texts = nullptr);

private:
    static std::size_t checkedSlot(int slot);
    template <typename Singles>
    void readRecord(BinaryFile& file, Prompt& prompt, const Texts* texts, const Singles& singles);
    std::array<WallSimple_Class, 6> fasade_;
    Array<std::int16_t, 1> reviderat_{{0, 200}};
    Array<float, 1> roofWindowOutshadeP_{{0, 5}};
    Array<float, 2> windowOutshadeP_{{0, 4}, {0, 5}};
};

}  // namespace kr7::envelope
