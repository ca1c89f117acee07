// The body dialog BuildPart of the geometry editor, which edits one building body (name, place, sizes,
// angle, levels, floors, heaviness) on a copy and gives it back only on OK. The geometry-values dialog
// Accknow has its own unit.
#pragma once

#include "core/ui/number_fields.h"
#include "input/geometry/accknow.h"
#include "model/envelope/graph_result.h"
#include "model/geometry/cube_class.h"

#include <QDialog>

#include <functional>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

namespace envelope {
class KR7ArchLists;
}
namespace geometry {
class KR7ArchFile;
}

class Prompt;
class Texts;

class BuildPart : public QDialog {
public:
    // Edits a copy of body; body takes the values on OK. With the description lists, each surface
    // (roof, the four sides, base) shows its description and opens the facade specification window.
    BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, envelope::KR7ArchLists* lists = nullptr,
              std::function<int(QDialog&)> execDialog = {}, QWidget* parent = nullptr);
    // The OK handler: true when every value was accepted and stored.
    bool ok();
    // Opens the facade specification window for surface index (0..5).
    void Change_Click(int index);

private:
    geometry::CubeClass& body_;
    geometry::CubeClass work_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    QLineEdit* name_ = nullptr;
    QComboBox* heavy_ = nullptr;
    envelope::KR7ArchLists* lists_ = nullptr;
    std::function<int(QDialog&)> exec_;
    std::array<QLabel*, 6> surfaceNames_{};
    void showSurfaces();
};


// The geometry editor's options: the plot's length and width, the snapping grid step, the drawn grid's
// spacing and thick-line interval, and the plot's direction. It edits copies of the section's values;
// OK writes them into the section and moves the bodies that would stick out of the plot back onto it.
// However it closes (OK, Cancel, the title bar), it then calls closed.
class OptionsGraf : public QDialog {
public:
    // bodies gives the bodies to keep on the plot besides the section's own (the editor's drawing).
    OptionsGraf(std::function<geometry::KR7ArchFile&()> arch, std::function<std::vector<geometry::CubeClass*>()> bodies,
                Prompt& prompt, const Texts& texts, std::function<void()> closed, QWidget* parent = nullptr);
    // Takes the section's values afresh and shows the window (modeless).
    void Show();
    bool ok();

protected:
    void done(int result) override;

private:
    std::function<geometry::KR7ArchFile&()> arch_;
    std::function<std::vector<geometry::CubeClass*>()> bodies_;
    std::function<void()> closed_;
    NumberFields fields_;
    float length_ = 0, width_ = 0, grid_ = 0, gridDraw_ = 0, direction_ = 0;
    std::int16_t thick_ = 0;
};

}  // namespace kr7
