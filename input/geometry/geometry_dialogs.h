// The two small dialogs of the geometry editor: the body dialog BuildPart, which edits one building
// body (name, place, sizes, angle, levels, floors, heaviness), and the geometry-values dialog Accknow,
// in which the user accepts or corrects the values the editor worked out before they go into the
// building values. Both edit a copy and give it back only on OK.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/graph_result.h"
#include "model/geometry/cube_class.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

class BuildPart : public QDialog {
public:
    // Edits a copy of body; body takes the values on OK.
    BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    // The OK handler: true when every value was accepted and stored.
    bool ok();

private:
    geometry::CubeClass& body_;
    geometry::CubeClass work_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    QLineEdit* name_ = nullptr;
    QComboBox* heavy_ = nullptr;
};

class Accknow : public QDialog {
public:
    // Shows calc; on OK the shown (and corrected) values go into reviderat.
    Accknow(const envelope::GraphResultClass& calc, envelope::GraphResultClass& reviderat, Prompt& prompt,
            const Texts& texts, QWidget* parent = nullptr);
    bool ok();

private:
    envelope::GraphResultClass& rev_;
    envelope::GraphResultClass work_;
    NumberFields fields_;
};

}  // namespace kr7
