#include "input/construction/kon_roof.h"

#include "input/solar/sol_sk_par.h"

#include "model/project/input_ranges.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"
#include "model/envelope/construction_parts.h"
#include "model/project/construction_working_copy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 1858,
    TextRoofArea = 341,
    TextHeaviness = 343,
    TextUValue = 347,
    TextWindowArea = 3624,
    TextGlassShare = 2018,
    TextSolarFactor = 855,
    TextShading = 2504,
    TextCurtains = 3425,
    TextChange = 3625,
    TextWindowUValues = 349,
    TextBridgesNote = 3626,
    TextBridgesIncluded = 8128,
    TextBridgesAdded = 8129,
    TextOk = 596,
};
// The options light, medium and heavy.
const int HeavinessTexts[3] = {346, 345, 344};
// Help of the "?" buttons 0..4: roof-window U-value, roof area, heaviness, solar factor, roof-window area.
const int HelpTexts[5] = {1071, 432, 433, 1070, 1069};
// Above a difference of this much a roof value counts as changed.
constexpr double ChangeLimit = 0.001;

}  // namespace

Kon_roof::Kon_roof(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
                   QWidget* parent)
    : ConstructionPartDialog(copy, prompt, texts, std::move(hooks), parent, QStringLiteral("Kon_roof"), TextTitle),
      LocalCooldbrige_(&texts)
{
    ConstructionWorkingCopy& c = copy_;
    LocalCooldbrige_.CopyOf(c.LocalCooldbrige);
    auto* grid = new QGridLayout(this);
    auto frame = [this](const char* name, int index, int tag) {
        auto* g = Named(new QGroupBox(this), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index), tag);
        new QGridLayout(g);
        return g;
    };
    auto field = [this](QGroupBox* g, int index, int row = 0) {
        rvarde_[index] = Named(new QLineEdit(g), QStringLiteral("rvarde_%1").arg(index));
        static_cast<QGridLayout*>(g->layout())->addWidget(rvarde_[index], row, 0);
        rvarde_[index]->installEventFilter(this);
        // Typing replaces the value: the whole text is selected when the field gets the focus.
        SelectTextOnFocus(rvarde_[index]);
        return rvarde_[index];
    };
    auto help = [this, &texts](QGroupBox* g, int index, int row = 0) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), g), QStringLiteral("ask_%1").arg(index));
        b->setFixedWidth(28);
        const int text = index < 5 ? HelpTexts[index] : 302;
        connect(b, &QPushButton::clicked, this, [this, &texts, index, text] {
            // The solar factor's help has a second paragraph.
            QString t = texts.Strings(text);
            if (index == 3)
                t += QLatin1Char('\r') + texts.Strings(3992);
            MessageBoxes::ShowInfobox(prompt_, texts, t);
        });
        static_cast<QGridLayout*>(g->layout())->addWidget(b, row, 1);
    };

    // The roof on the left.
    auto* area = frame("kant", 0, TextRoofArea);
    field(area, 0);
    help(area, 1);
    auto* heaviness = frame("kant", 1, TextHeaviness);
    field(heaviness, 1)->hide();
    auto* options = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        heavyness_[i] = Named(new QRadioButton(heaviness), QStringLiteral("heavyness_%1").arg(i), HeavinessTexts[i]);
        options->addButton(heavyness_[i]);
        static_cast<QGridLayout*>(heaviness->layout())->addWidget(heavyness_[i], i + 1, 0);
        // A click writes the option's preset; choosing an option by keyboard does not.
        heavyness_[i]->installEventFilter(this);
    }
    help(heaviness, 2, 1);
    auto* uvalue = frame("kant", 2, TextUValue);
    field(uvalue, 2);
    grid->addWidget(area, 0, 0);
    grid->addWidget(heaviness, 1, 0, 2, 1);
    grid->addWidget(uvalue, 3, 0);

    // The roof windows on the right.
    auto* windowArea = frame("Frame", 0, TextWindowArea);
    field(windowArea, 3);
    help(windowArea, 4);
    auto* glass = frame("Frame", 11, TextGlassShare);
    field(glass, 4);
    auto* solar = frame("Frame", 5, TextSolarFactor);
    field(solar, 5);
    help(solar, 3);
    auto* solarGrid = static_cast<QGridLayout*>(solar->layout());
    skugg_af_ = Named(new QCheckBox(solar), QStringLiteral("skugg_af"), TextShading);
    solarGrid->addWidget(skugg_af_, 1, 0, 1, 2);
    solarGrid->addWidget(Named(new QLabel(solar), QStringLiteral("Label1"), TextCurtains), 2, 0, 1, 2);
    intshade_ = Named(new QLineEdit(solar), QStringLiteral("intshade"));
    solarGrid->addWidget(intshade_, 3, 0);
    // The sun-protection parameters and the thermal-bridge window come later.
    auto* parasol = Named(new QPushButton(solar), QStringLiteral("SetParasol"), TextChange);
    connect(parasol, &QPushButton::clicked, this, [this] {
        // The roof has no standard solutions: the window's choices of the facades are not kept from here.
        std::array<float, 5> standard{};
        for (int g = 0; g <= 4; ++g)
            standard[std::size_t(g)] = copy_.Kr_ShadeStandardEdit(g);
        // The standard solutions picked here still follow the climate's temperatures.
        const std::pair<float, float> limits =
            hooks_.shadeLimitTemps ? hooks_.shadeLimitTemps() : std::pair<float, float>{ShadeClimateUnset, ShadeClimateUnset};
        // Changed shading parameters are stored by the construction window; they are no roof value.
        if (OpenShadingParameters(copy_, 0, standard, limits, prompt_, texts_, this, hooks_.shadingChanged))
            parametersChanged_ = true;
    });
    solarGrid->addWidget(parasol, 3, 1);
    auto* windowU = frame("Frame", 6, TextWindowUValues);
    field(windowU, 6);
    help(windowU, 0);
    grid->addWidget(windowArea, 0, 1);
    grid->addWidget(glass, 1, 1);
    grid->addWidget(solar, 2, 1, 2, 1);
    grid->addWidget(windowU, 4, 1);

    // The thermal-bridge note and the buttons at the bottom.
    CooldBrigesWarning_ = Named(new QLabel(this), QStringLiteral("CooldBrigesWarning"), TextBridgesNote);
    CooldBrigesWarning_->setWordWrap(true);
    grid->addWidget(CooldBrigesWarning_, 4, 0);
    auto* bridges = Named(new QPushButton(this), QStringLiteral("CooldbrigeChange"), TextChange);
    if (hooks_.thermalBridges)
        connect(bridges, &QPushButton::clicked, this, [this] {
            hooks_.thermalBridges(*this, LocalCooldbrige_, [this] { bridgesChanged_ = true; });
        });
    else
        MarkComesLater(bridges);
    grid->addWidget(bridges, 5, 0, Qt::AlignLeft);
    addButtons(grid, 6, 2, "ok", TextOk, "Command3D2", [this] { ok(); });

    const int names[7] = {TextRoofArea, TextHeaviness, TextUValue, TextWindowArea, TextGlassShare, TextSolarFactor,
                          TextWindowUValues};
    // Areas, U-values and the solar factor take the ranges a run checks them against.
    namespace R = input_ranges;
    const InputRange ranges[7] = {R::Area, R::RoofHeaviness, R::UValue, R::Area, R::GlassShare, R::SolarFactor, R::UValue};
    for (int i = 0; i < 7; ++i)
        fields_.add(
            rvarde_[i], names[i], ranges[i].min, ranges[i].max, [&c, i] { return double(c.edit.Kr_RoofEdit(i)); },
            [&c, i](double v) { c.edit.Kr_RoofEdit(i) = float(v); });
    // The roof windows' curtains are kept as typed: no calculation gives the number a meaning.
    fields_.add(
        intshade_, TextCurtains, R::RoofCurtains.min, R::RoofCurtains.max, [&c] { return double(c.edit.Kr_RoofEdit(8)); },
        [&c](double v) { c.edit.Kr_RoofEdit(8) = float(v); });

    // Load: the values of the working copy.
    fields_.showAll();
    heavyness_[envelope::RoofHeavinessOption(c.edit.Kr_RoofEdit(1))]->setChecked(true);
    skugg_af_->setChecked(std::lround(c.edit.Kr_RoofEdit(7)) != 0);
    TranslatePartWindow(*this, texts);
    // Thermal bridges already counted in the values need no change here.
    const bool included = c.LocalCooldbrige.Exist == 1;
    bridges->setVisible(!included);
    CooldBrigesWarning_->setText(texts.Strings(included ? TextBridgesIncluded : TextBridgesAdded));
    CooldBrigesWarning_->setProperty("Tag", QVariant());
}

bool Kon_roof::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i)
        if (watched == heavyness_[i] && event->type() == QEvent::MouseButtonPress)
            rvarde_[1]->setText(NumberFieldText(envelope::RoofHeavinessPreset[i]));
    if (event->type() == QEvent::FocusOut)
        for (QLineEdit* box : rvarde_)
            if (watched == box)
                Bl_RoofChanged_ = true;
    return ConstructionPartDialog::eventFilter(watched, event);
}

void Kon_roof::ok()
{
    ConstructionWorkingCopy& c = copy_;
    // Every field is checked before anything is stored: a refused one leaves the copy as it was.
    if (!fields_.checkAll())
        return;
    // Any roof value that differs counts, the roof windows' too: the construction window stores only a
    // changed input, and a changed shading or glass share must not be lost there.
    for (int i = 0; i <= 6; ++i)
        if (std::fabs(c.edit.Kr_RoofEdit(i) - *fields_.value(rvarde_[i])) > ChangeLimit)
            Bl_RoofChanged_ = true;
    // The shading box, the curtains, the shading parameters and the thermal bridges leave the roof its
    // default values, but the construction window must still commit them.
    const float shading = skugg_af_->isChecked() ? 1.0f : 0.0f;
    const bool stored = parametersChanged_ || bridgesChanged_ ||
                        std::fabs(c.edit.Kr_RoofEdit(8) - *fields_.value(intshade_)) > ChangeLimit ||
                        c.edit.Kr_RoofEdit(7) != shading;
    fields_.acceptAll();
    c.edit.Kr_RoofEdit(7) = shading;
    if (bridgesChanged_)
        c.LocalCooldbrige.CopyOf(LocalCooldbrige_);
    confirm(Bl_RoofChanged_, stored);
}

void Kon_roof::putValue(bool uValue, const QString& text)
{
    rvarde_[uValue ? 6 : 5]->setText(text);
    Bl_RoofChanged_ = true;
}

void Kon_roof::putRoofUValue(const QString& text)
{
    rvarde_[2]->setText(text);
    Bl_RoofChanged_ = true;
}

}  // namespace kr7
