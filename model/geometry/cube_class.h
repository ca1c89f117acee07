// The data side of the geometry editor: building bodies (CubeClass), the floor levels of the drawn
// model (LevelClass) and the editor's drawing model (points and the revised geometry result) that the
// geometry section rebuilds from its bodies. The editor window itself lives with the input windows;
// this is the part the project files and the calculation need without a window.
#pragma once

#include "core/base/array.h"
#include "model/envelope/graph_result.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::geometry {

// One point of the drawing model, with the number of the body that owns it.
struct PointClass {
    float x = 0.0f;
    float Y = 0.0f;
    std::int16_t Owner = 0;
};

// The editor's drawing model: the points its bodies register and the revised geometry result that the
// geometry section files. Reset clears the points; the result object stays.
class GraphMenuModel {
public:
    float Udx = 0.1f;
    float Udy = 0.1f;

    void Reset() { points_.clear(); }
    // Adds a point and gives its number (1, 2, ...).
    int addPoint(float x, float y, std::int16_t owner);
    int PunktNr() const { return static_cast<int>(points_.size()); }
    // Point 1..PunktNr; another number raises SubscriptError.
    PointClass& Punkt(int index);

    // The revised geometry result; created on first use.
    envelope::GraphResultClass& Rev();
    bool hasRev() const { return rev_ != nullptr; }

private:
    std::vector<PointClass> points_;
    std::unique_ptr<envelope::GraphResultClass> rev_;
};

// One building body: a rectangle in plan turned by Angle about its centre (Xo, Yo), with a height, a
// number of floors, a heaviness class and the facade-data references of its six surfaces (0 roof,
// 1..4 the sides, 5 the base).
class CubeClass {
public:
    CubeClass();

    std::int16_t TypeOfFigure = 0;
    std::int16_t MyNr = 0;
    QString Name = QStringLiteral("Byggnadskropp 1");
    float Xo = 10.0f, Yo = 10.0f;
    float XL = 10.0f, YL = 10.0f;
    std::int16_t RotateFromAct = 0;
    std::int16_t LineRefNr = 0;
    float Angle = 0.0f;
    float GroundLevel = 0.0f;
    float Height = 10.0f;
    float Baselevel = 0.0f;
    std::int16_t NrFloor = 3;
    std::int16_t heavyness = 1;
    float HeavynessValue = 0.0f;
    float UndergroundLevel = 0.0f;
    float MaxX = 0.0f, MaxY = 0.0f, MinX = 0.0f, MinY = 0.0f;

    // 0 roof, 1..4 sides, 5 base; 1..4 means "as side n", n >= 5 facade description n - 4.
    std::int16_t& FasadDataRef(int i) { return fasadDataRef_(i); }
    std::int16_t FasadDataRef(int i) const { return fasadDataRef_(i); }

    // Registers the centre, the four corners and the four side mid points in the drawing model and
    // updates the plan extent.
    void SetPunktsAndLines(GraphMenuModel& editor);
    // With a resolution above 0 moves the stored position and sizes down to whole multiples of it;
    // with 0 rounds them to thousandths (the height and angle to tenths).
    void Checkcube(float resolution);
    // Writes ("save", any case) or reads the body's keyed record, ending with "BPEnd" and its id.
    // `texts` gives the damage messages of a load (none: empty messages).
    std::int16_t FileWork(BinaryFile& file, const QString& direction, Prompt& prompt, const Texts* texts = nullptr);

private:
    Array<std::int16_t, 1> fasadDataRef_{{0, 5}};
};

// The floor levels of the drawn model: the distinct base and top levels of the bodies, lowest first.
class LevelClass {
public:
    void SetAll(const std::vector<const CubeClass*>& cubes);
    const std::vector<float>& Levels() const { return levels_; }

private:
    std::vector<float> levels_;
};

}  // namespace kr7::geometry
