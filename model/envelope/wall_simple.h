// The values of one facade: wall area and heaviness, U-value, windows with their glass part, solar
// factor, U-value and shading, doors, and six window-shading values (direct and diffuse factors of
// step 1, the same of step 2, the temperatures of steps 1 and 2). Used by the simple facade input and,
// six to a result, by the geometry results, which sum, average and file them.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::envelope {

class Walls_Class;

class WallSimple_Class {
public:
    Walls_Class* Mother = nullptr;  // set by the simple input; nothing reads it
    std::int16_t SameAs_A = 0, SameAs_F = 0, SameAs_W = 0, SameAs_P = 0;
    float PortArea = 0, PortUVal = 0;
    float SolarArea = 0, SolarShade = 0;
    float WallArea = 0, WallHeavy = 0, WallHeavyIndex = 0, WallUval = 0;
    float WindowArea = 0, WindowGlasArea = 0, WindowProp = 0, WindowSolarfactor = 0, WindowUval = 0, WindowShade = 0;
    float WindowShadeRev = 0, WindowIndCur = 0, WindowIndCurRev = 0;
    std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0,
                 WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;

    float& WindowShadeProp(int i) { return shadeProp_(i); }
    float WindowShadeProp(int i) const { return shadeProp_(i); }
    float& WindowShadePropRev(int i) { return shadePropRev_(i); }

    void Clear();
    void CopyFrom(const WallSimple_Class& wall);
    void NoRevFrom(const WallSimple_Class& wall) { CopyFrom(wall); }
    void AddResult(const WallSimple_Class& wall);
    void CalcAverageMe();
    void CalcAverage_Ver(const WallSimple_Class& wall, float wallAreaIn, float roofArea, float wallAreaIn2);
    // Writes ("save") or reads the keyed record; name is the sub-record's name (read into it). Reading
    // stops with a message at the end of the file or at a key it does not know.
    // `texts` gives the damage messages of a load (none: empty messages).
    std::int16_t FileWork(BinaryFile& file, const QString& direction, QString& name, Prompt& prompt,
                          const Texts* texts = nullptr);
    // Reads the rest of a record whose "Name" key and name the caller has already read.
    void readBody(BinaryFile& file, QString& name, Prompt& prompt, const Texts* texts);

private:
    void readKeys(BinaryFile& file, QString& name, Prompt& prompt, const Texts* texts);
    Array<float, 1> shadeProp_{{0, 5}}, shadePropRev_{{0, 5}};
};

}  // namespace kr7::envelope
