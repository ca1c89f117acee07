// Reshaping one building body with the mouse: the picked-up size and angle, the preview of the body
// being dragged (centre and corners in plan metres) and the rules of the three drags: the centre
// handle (or the inner area) moves the body, a side's mid handle changes the length across that side
// (never below 0.2 m), the rotation ring turns it by whole degrees. The body itself changes only when
// the drag is committed.
#pragma once

#include <array>

namespace kr7::geometry {

class CubeClass;
class GeometryModel;

// Snaps a value to the plot grid: Int(v / g + 0.4999) * g, whole metres without a grid (g = 0).
float Trunc(float value, float grid);

class BodyEdit {
public:
    // Preview positions: -1 the previous pointer position, 0 the preview centre, 1..4 the corners.
    float& DrawX(int i) { return drawX_.at(static_cast<std::size_t>(i + 1)); }
    float& DrawY(int i) { return drawY_.at(static_cast<std::size_t>(i + 1)); }
    float DrawX(int i) const { return drawX_.at(static_cast<std::size_t>(i + 1)); }
    float DrawY(int i) const { return drawY_.at(static_cast<std::size_t>(i + 1)); }

    float DownX = 0, DownY = 0;
    float PickedXL = 0, PickedYL = 0, PickedAngle = 0;
    int AngleSector = 1;
    bool RotateStarted = false;
    float RotateStartAngle = 0, RotateStartPointerAngle = 0, PointerAngle = 0;

    // Starts editing the body at the pointer position: the preview is the body as registered, its centre
    // and corners at the places of its points in the drawing.
    void PickUpCube(const CubeClass& body, const GeometryModel& model, float x, float y);
    // The sector 1..4 of PickedAngle (1 for -45 <= a < 45, ...).
    void CalcAngleMode();
    // One pointer move with the left button down over a drag of kind code (the hit code at the press).
    void ModCube(CubeClass& body, int code, float x, float y, float udx, float udy);
    // The side drag of handle mode (11..14) with the pointer at (x, y).
    void ChangeSizePickedFigure(int mode, const CubeClass& body, float x, float y);
    // The preview corners from the preview centre, the picked sizes and angle.
    void CalcMyCube(CubeClass& scratch, float udx, float udy);
    // The drag's result into the body: centre and sizes on the drawing steps, the angle in degrees.
    void Commit(CubeClass& body, float udx, float udy) const;

private:
    std::array<float, 27> drawX_{};
    std::array<float, 27> drawY_{};
    // The places of the body's centre (0) and corners (1..4) in the drawing when it was picked up; they
    // stay while it is dragged, so each side move places the preview afresh from them.
    std::array<float, 5> pointX_{};
    std::array<float, 5> pointY_{};
};

}  // namespace kr7::geometry
