#include "model/geometry/body_edit.h"

#include "core/numbers/arithmetic.h"
#include "core/numbers/plan_geometry.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/geometry_model.h"

#include <algorithm>
#include <cmath>

namespace kr7::geometry {

float Trunc(float value, float grid)
{
    if (grid != 0.0f)
        return static_cast<float>(std::floor(double(value) / grid + 0.4999) * grid);
    return static_cast<float>(std::floor(double(value) + 0.4999));
}

namespace {

// An angle of a full turn or more as its remainder of a full turn (a whole number of turns gives 0, not
// -0): what adding or taking away 360 degrees a turn at a time gives, to the bit, wherever that sum is
// exact, and also for an angle of many turns, which such a search would never bring into range (a
// Single of 1e12 degrees does not change by 360). Within a turn, one step of 360 is then enough.
float withinATurn(float angle)
{
    return std::fabs(angle) >= 360 ? std::fmod(angle, 360.0f) + 0.0f : angle;
}

}  // namespace

void BodyEdit::PickUpCube(const CubeClass& b, const GeometryModel& model, float x, float y)
{
    PickedXL = b.XL;
    PickedYL = b.YL;
    PickedAngle = b.Angle;
    RotateStarted = false;
    CalcAngleMode();
    DrawX(-1) = x;
    DrawY(-1) = y;
    // The places of the body's points in the drawing: its centre lies on the drawing steps there, and a
    // point it shares with another body is that point. A body not registered (yet) has only its own.
    const std::int16_t points[5] = {b.CenterPunkt, b.Corner(1), b.Corner(2), b.Corner(3), b.Corner(4)};
    for (int i = 0; i <= 4; ++i) {
        const bool registered = points[i] >= 1 && points[i] <= model.PunktNr();
        pointX_[std::size_t(i)] = registered ? model.Punkt(points[i]).x : i == 0 ? b.Xo : b.CornerXAt(i);
        pointY_[std::size_t(i)] = registered ? model.Punkt(points[i]).Y : i == 0 ? b.Yo : b.CornerYAt(i);
        DrawX(i) = pointX_[std::size_t(i)];
        DrawY(i) = pointY_[std::size_t(i)];
    }
}

void BodyEdit::CalcAngleMode()
{
    float a = withinATurn(PickedAngle);
    if (a < -45)
        a += 360;
    if (a >= 315)
        a -= 360;
    AngleSector = static_cast<int>(std::floor((a + 45) / 90)) + 1;
}

void BodyEdit::ModCube(CubeClass& body, int code, float x, float y, float udx, float udy)
{
    const float dx = x - DrawX(-1), dy = y - DrawY(-1);
    if (code == HitCentre || code == HitInner) {
        // The inner area moves the body as the centre handle does.
        for (int i = 0; i <= 4; ++i) {
            DrawX(i) += dx;
            DrawY(i) += dy;
        }
    } else if (code >= HitSide1 && code <= HitSide4) {
        ChangeSizePickedFigure(code, body, x, y);
    } else if (code == HitRing) {
        // The pointer's direction seen from the preview centre, clockwise in degrees (-180..180): the
        // angle runs from the centre to the pointer, so a turn across the left of the centre adds 360.
        PointerAngle = static_cast<float>(-Grader(LineAngle(DrawX(0), x, DrawY(0), y)));
        if (!RotateStarted) {
            RotateStartAngle = PickedAngle;
            RotateStartPointerAngle = PointerAngle;
            RotateStarted = true;
        } else {
            PickedAngle = static_cast<float>(std::floor(PointerAngle - RotateStartPointerAngle)) + RotateStartAngle;
            CalcAngleMode();
            CubeClass scratch;
            CalcMyCube(scratch, udx, udy);
        }
    }
    DrawX(-1) = x;
    DrawY(-1) = y;
}

void BodyEdit::ChangeSizePickedFigure(int mode, const CubeClass& body, float x, float y)
{
    if (mode < HitSide1 || mode > HitSide4)
        return;
    float& angle = PickedAngle;
    angle = withinATurn(angle);
    if (angle > 315)
        angle -= 360;
    if (angle < -45)
        angle += 360;
    const int k = angle <= 45 ? 0 : angle <= 135 ? 1 : angle <= 225 ? 2 : 3;
    const float dx = x - DownX, dy = y - DownY;
    // Per side and sector: the pointer axis (0 x, 1 y) and the sign that makes an outward drag longer.
    static const int axis[4][4] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}};
    static const int sign[4][4] = {{1, 1, -1, -1}, {1, -1, -1, 1}, {-1, -1, 1, 1}, {-1, 1, 1, -1}};
    const int s = mode - 10;
    const float d = axis[s - 1][k] == 0 ? dx : dy;
    const float c = static_cast<float>(sign[s - 1][k]) * d;
    const bool acrossY = s == 1 || s == 3;
    const float length = acrossY ? body.YL : body.XL;
    (acrossY ? PickedYL : PickedXL) = std::max(length + c, 0.2f);
    const float xd = axis[s - 1][k] == 0 ? dx : 0.0f;
    const float yd = axis[s - 1][k] == 0 ? 0.0f : dy;
    static const int ends[4][2] = {{1, 2}, {2, 3}, {4, 3}, {4, 1}};
    for (int p : ends[s - 1]) {
        DrawX(p) = pointX_[std::size_t(p)] + xd;
        DrawY(p) = pointY_[std::size_t(p)] + yd;
    }
    DrawX(0) = pointX_[0] + xd / 2;
    DrawY(0) = pointY_[0] + yd / 2;
}

void BodyEdit::CalcMyCube(CubeClass& scratch, float udx, float udy)
{
    float cx[4], cy[4];
    scratch.CalcCorners(cx, cy, DrawX(0), DrawY(0), PickedXL, PickedYL, PickedAngle, udx, udy);
    for (int i = 1; i <= 4; ++i) {
        DrawX(i) = cx[i - 1];
        DrawY(i) = cy[i - 1];
    }
}

void BodyEdit::Commit(CubeClass& b, float udx, float udy) const
{
    b.Xo = RoundToStep(DrawX(0), udx);
    b.Yo = RoundToStep(DrawY(0), udy);
    b.XL = RoundToStep(PickedXL, udx);
    b.YL = RoundToStep(PickedYL, udy);
    b.Angle = RoundToStep(PickedAngle, 1.0f);
}

}  // namespace kr7::geometry
