// The window construction window "Fönster": the windows of the building per facade, each quantity a
// row of per-facade values (window area including the frame, solar factor, U-value; the glass share
// follows the mode of the area row), the external shading of each facade, the solar factor of drawn
// curtains and the glass-reflection variant of the climate's solar curves. It edits the construction
// window's working copy only, and only on OK: every check and question comes first, then all values are
// stored in one step. Cancel and the title bar's close leave the working copy as it was.
#pragma once

#include "core/ui/number_fields.h"
#include "model/project/window_storing.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace kr7 {

class FacadeValueRow;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;

struct KonWinHooks {
    // Whether a change of input mode that overwrites entered values is confirmed first.
    std::function<bool()> verifyChanges;
    // The glass-reflection variants the climate offers (digits 1, 10, 100); none when not given.
    std::function<int()> reflectionVariants;
    // OK stored the windows into the working copy; changed: the windows changed; stored: something
    // else the window holds changed (the reflection variant, the curtains, the sun-protection types),
    // which is no change of the window values but must be committed all the same.
    std::function<void(bool changed, bool stored)> confirmed;
    // The climate's outdoor temperatures below which 20 % and 80 % of the hours lie (-999 before a
    // calculation), for the standard solar-shading solutions.
    std::function<std::pair<float, float>()> shadeLimitTemps;
    // The solar-shading window's OK changed a shading parameter of the working copies: the project is
    // stamped as changed.
    std::function<void()> shadingChanged;
};

class Kon_win : public QDialog {
public:
    Kon_win(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, KonWinHooks hooks,
            QWidget* parent = nullptr);

    // OK: checks, asks and stores; the window stays open when something is refused or answered no.
    void ok();
    // Set by each tick of the window's 100 ms timer, which runs only in a change of a row to one value
    // for all facades.
    bool ticked() const { return ticked_; }
    // A value another window puts in for facade 0..3 (south, east, west, north): the U-value into the
    // facade's box of the U-value row, the solar factor into that of the solar-factor row; the south
    // value also into the row's all-facades box. A row that shows one value for all facades or one per
    // pair shows them one by one first, so that the value is seen and kept. OK takes it as typed.
    void putValue(int facade, bool uValue, const QString& text);
    // A value another window puts in for all four facades alike: every box of the row shows it. The
    // U-value row keeps its way of entry; the solar-factor row shows one value for all facades, unless
    // the facades are shaded differently (its way of entry is also the shading's, which the value
    // must not change), when it shows them one by one.
    void putAllFacades(bool uValue, const QString& text);

private:
    void build();
    QWidget* rowSection(int row, int title, int help);
    void load();
    void shadingClicked(QCheckBox* box);
    void shadingModeChanged(int from, int to);
    void enableShading(int mode);
    void help(int k);
    void updateCover();
    bool issueAccepted(WindowIssue issue);
    // Lets the window's waiting work run until one tick of its timer has passed; false when the user
    // closed the window meanwhile.
    bool pauseForOneTick();

    ConstructionWorkingCopy& copy_;
    Prompt& prompt_;
    const Texts& texts_;
    KonWinHooks hooks_;
    NumberFields fields_;
    ReflectionOffer offer_;
    // The sun-protection types of the facades, the window's own copy until OK.
    std::array<float, 5> Kr_ShadeType_WinEdit{};
    // A box was left or its value read: the windows count as changed.
    bool windowChanged_ = false;
    // The sun-protection parameters changed in their dialog.
    bool parametersChanged_ = false;
    bool shading_ = false;
    float internalShade_ = 0;
    QTimer* Timer_ = nullptr;
    bool ticked_ = false;

    // Rows 0 area, 1 solar factor, 2 U-value, 3 glass share (governed by row 0).
    std::array<FacadeValueRow*, 4> rows_{};
    std::array<QCheckBox*, 4> skugg_{};
    QCheckBox* skugg_ns_ = nullptr;
    QCheckBox* skugg_ov_ = nullptr;
    QCheckBox* skugg_af_ = nullptr;
    QLineEdit* intshade_ = nullptr;
    QPushButton* skf_ = nullptr;
    QStackedWidget* skfStack_ = nullptr;
    QWidget* shmarkis_ = nullptr;
    QGroupBox* GlasReflectionFrame_ = nullptr;
    std::array<QRadioButton*, 3> RefFak_{};
};

}  // namespace kr7
