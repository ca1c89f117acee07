/*
 * Builds the slab calculator's dialog, recalculates on each change of input and hands the shown
 * U-value on when it is stored. Form_Load fills the widgets from the record kept in the settings;
 * golvyta_Change then reads the whole form, calls SlabUValue and writes B, d, Uf and U back into
 * it. store_Click passes the text of the result box to one receiver, the first that applies, and
 * writeBack returns the accepted inputs to the record. The loading_ mark is shared by these steps
 * and tells the program's own writes to the boxes from the user's typing.
 */
#include "input/uvalue/uvalplatta.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/envelope/building_values.h"
#include "model/envelope/ground_input.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/uvalue_calc.h"
#include "model/project/construction_working_copy.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Keys into Texts. Several serve twice: as the tag of a caption and as the name under which the
// same input is registered in fields_, so a label and its field should keep the same number.
constexpr int CaptionText = 9612;
constexpr int UfComputedText = 3206;
constexpr int UfGivenText = 3174;
constexpr int AreaText = 9625;
constexpr int PerimeterText = 9626;
constexpr int RiText = 9627;
constexpr int RyText = 9628;
constexpr int RfText = 9629;
constexpr int LambdaText = 9630;
constexpr int NoUValueText = 4703;

// Colours of the labels of the active and of the inactive inputs.
const QString ActiveLabel = QStringLiteral("color: #0c0000;");
const QString InactiveLabel = QStringLiteral("color: palette(mid);");

}  // namespace

Uvalplatta::Uvalplatta(ProgramSettings& settings, envelope::BuildingValues& building, Prompt& prompt,
                       const Texts& texts, UvalplattaHooks hooks, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      building_(building),
      prompt_(prompt),
      texts_(texts),
      hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    // The order matters: the tagged widgets must exist before their texts are set, and Form_Load
    // comes last because it ends in Rfinval_MouseUp, which replaces the caption of the Uf box by
    // the one of the current mode.
    setObjectName(QStringLiteral("Uvalplatta"));
    setProperty("Tag", CaptionText);
    build();
    SetFormLanguageTexts(*this, texts_);
    Form_Load();
    resize(1120, 700);
}

// Covers a window destroyed without store or cancel; after either of them writtenBack_ makes this
// call do nothing. The child widgets still exist here, since the QObject base deletes them later,
// but the settings must outlive the dialog.
Uvalplatta::~Uvalplatta() { writeBack(); }

QString Uvalplatta::text(int n) const { return texts_.Strings(n); }

// Returns the kept input, first putting a default record into the settings if they hold none or
// one of another type. The settings own the object, so the reference is not for keeping beyond the
// current method.
envelope::UvalBaseType& Uvalplatta::record()
{
    auto* r = dynamic_cast<envelope::UvalBaseType*>(settings_.UvalBase().get());
    if (!r) {
        settings_.setUvalBase(std::make_shared<envelope::UvalBaseType>());
        r = static_cast<envelope::UvalBaseType*>(settings_.UvalBase().get());
    }
    return *r;
}

void Uvalplatta::build()
{
    // The conditions and the relations beside the input, so that the input, the result and the buttons
    // are seen at once on a small screen.
    auto* outer = ScrollingGrid(*this);
    auto* explanation = new QVBoxLayout;
    auto* grid = new QGridLayout;
    outer->addLayout(explanation, 0, 0);
    outer->addLayout(grid, 0, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(1, 1);
    int row = 0;
    // The tag is the text number by which the caption follows the language; the Swedish caption
    // given here is only the initial text.
    auto label = [&](const char* name, int tag, const char* caption) {
        auto* l = Named(new QLabel(QString::fromUtf8(caption), this), QString::fromUtf8(name), tag);
        l->setWordWrap(true);
        return l;
    };
    auto line = [&](QWidget* w) { grid->addWidget(w, row++, 0, 1, 4); };
    auto explain = [&](QLabel* l) {
        l->setMinimumWidth(380);
        explanation->addWidget(l);
    };
    explain(label("Intro", 9613, "En grunds U-värde kan för mindre komplicerade konstruktioner beräknas enligt sambanden i "
                                  "den europeiska normen SS-EN ISO 13370. Följande förutsättningar bör dock gälla:"));
    for (int i = 0; i < 6; ++i)
        explain(label(QStringLiteral("Condition_%1").arg(i).toUtf8().constData(), 9614 + i, ""));
    explain(label("StepB", 9620, "U-värdesberäkningen inleds med att beräkna en karakteristisk bredd, B, enligt"));
    explain(label("FormulaB", 9621, "B= golvarea (m2) / (0.5 * golvets omkrets (m))"));
    explain(label("Stepd", 9622, "Därefter beräknas en karaktäristisk längd, d, enligt"));
    explain(label("Formulad", 9623, "d = lamda * (Ri+Rf+Ry) (m)"));
    explanation->addStretch();

    auto box = [&](const char* name) { return Named(new QLineEdit(this), QString::fromLatin1(name)); };
    // Puts caption, box and unit on one row and moves on to the next. It shares the row counter
    // with the other helpers, so the order of the calls below is the order on the screen.
    auto field = [&](QLabel* caption, QLineEdit* edit, const char* unit) {
        grid->addWidget(caption, row, 0, 1, 2);
        grid->addWidget(edit, row, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(unit), this), row, 3);
        edit->setMaximumWidth(100);
        ++row;
    };
    golvyta_ = box("golvyta");
    golvomkrets_ = box("golvomkrets");
    field(label("golvytaLabel", AreaText, "golvarea"), golvyta_, "m²");
    field(label("golvomkretsLabel", PerimeterText, " golvets omkrets"), golvomkrets_, "m");
    B_ = Named(new QLabel(this), QStringLiteral("B_value"));
    grid->addWidget(new QLabel(QStringLiteral("B ="), this), row, 0);
    grid->addWidget(B_, row++, 2);

    Rfinval_[0] = Named(new QRadioButton(this), QStringLiteral("Rfinval_0"), 9633);
    Rfinval_[1] = Named(new QRadioButton(this), QStringLiteral("Rfinval_1"), 9634);
    // All radio buttons here have the dialog as parent, and Qt would treat them as one exclusive
    // set. A group for the modes, and one for each call of options, lets a mode, an Rf and a lamda
    // be checked at the same time.
    auto* modes = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        modes->addButton(Rfinval_[i], i);
        line(Rfinval_[i]);
    }
    ri_ = box("ri");
    ry_ = box("ry");
    rf_ = box("rf");
    rf_->setMaximumWidth(100);
    resistanceLabels_[0] = label("riLabel", RiText, "Ri = Inre värmemotstånd");
    resistanceLabels_[1] = label("ryLabel", RyText, "Ry = Yttre värmemotstånd");
    resistanceLabels_[2] = label("rfLabel", RfText, "Rf = Grundkonstruktionens värmemotstånd exklusive markens värmemotstånd");
    field(resistanceLabels_[0], ri_, "m²K/W");
    field(resistanceLabels_[1], ry_, "m²K/W");
    grid->addWidget(resistanceLabels_[2], row++, 0, 1, 4);
    // Three fixed choices and a fourth beside the box of the user's own value.
    auto options = [&](QRadioButton* (&buttons)[4], const char* name, int firstText, QLineEdit* own, const char* unit) {
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < 4; ++i) {
            // The button's index is its meaning: 0 to 2 are the fixed choices with texts firstText
            // to firstText + 2 (9635 to 9637 for Rf), 3 is the user's own value and has no text
            // number. The same index is stored in the record and passed to SlabRfOption or
            // SlabLambdaOption.
            buttons[i] = Named(new QRadioButton(this), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), i < 3 ? firstText + i : 0);
            group->addButton(buttons[i], i);
            if (i < 3) {
                grid->addWidget(buttons[i], row++, 0, 1, 2);
            } else {
                grid->addWidget(buttons[i], row, 0, 1, 2, Qt::AlignRight);
                grid->addWidget(own, row, 2);
                grid->addWidget(new QLabel(QString::fromUtf8(unit), this), row++, 3);
            }
        }
    };
    options(Rfval_, "Rfval", 9635, rf_, "m²K/W");
    u_ = box("u");
    ufLabel_ = label("ufLabel", UfGivenText, "Uf = Grundkonstruktionens U-värde exklusive markens värmemotstånd");
    field(ufLabel_, u_, "W/m²K");

    grid->addWidget(label("lamdaLabel", LambdaText, "lamda = underliggande marks värmekonduktivitet"), row++, 0, 1, 4);
    lamdaval_ = box("lamdaval");
    lamdaval_->setMaximumWidth(100);
    options(lamda_, "lamda", 9638, lamdaval_, "W/mK");
    d_ = Named(new QLabel(this), QStringLiteral("d_value"));
    grid->addWidget(new QLabel(QStringLiteral("d ="), this), row, 0);
    grid->addWidget(d_, row++, 2);
    line(label("StepU", 9624, "U-värdet för komplett bottenplatta och mark blir enligt följande "));
    Uval_ = box("Uval");
    // Output only, yet store_Click reads its result from here, so the format of this text decides
    // the precision of the stored value.
    Uval_->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("U ="), this), row, 0);
    grid->addWidget(Uval_, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("W/m²K"), this), row++, 3);

    auto* buttons = new QHBoxLayout;
    auto* store = Named(new QPushButton(this), QStringLiteral("store"), 9631);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 9632);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch();
    buttons->addWidget(store);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, row++, 0, 1, 4);
    grid->setColumnStretch(0, 1);

    // The accepted ranges: a slab has an area, resistances and conductivities are not negative.
    // None is negative (a logarithm of the calculation would have no value); how large is the user's to
    // say. A zero divides nothing: the calculation gives 0 or "-" for it.
    constexpr double High = input_ranges::SingleMax;
    fields_.addHeld(golvyta_, AreaText, 0, High);
    fields_.addHeld(golvomkrets_, PerimeterText, 0, High);
    fields_.addHeld(ri_, RiText, 0, High);
    fields_.addHeld(ry_, RyText, 0, High);
    fields_.addHeld(rf_, RfText, 0, High);
    fields_.addHeld(lamdaval_, LambdaText, 0, High);
    fields_.addHeld(u_, UfGivenText, 0, High);

    // One handler serves all boxes because the calculation reads the whole form. u_ is among them
    // although golvyta_Change also writes to it, which is why that method sets loading_ first.
    for (QLineEdit* b : {golvyta_, golvomkrets_, ri_, ry_, rf_, lamdaval_, u_})
        onChange(b, [this] { golvyta_Change(); }, &loading_);
    // A new choice toggles two buttons, the old one off and the new one on; reacting only to the
    // latter calculates once.
    for (QRadioButton* b : Rfval_)
        onChange(b, [this](bool on) { if (on) golvyta_Change(); }, &loading_);
    for (QRadioButton* b : lamda_)
        onChange(b, [this](bool on) { if (on) golvyta_Change(); }, &loading_);
    for (int i = 0; i < 2; ++i)
        onChange(Rfinval_[i], [this, i](bool on) { if (on) Rfinval_MouseUp(i); }, &loading_);
    connect(store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void Uvalplatta::Form_Load()
{
    const envelope::UvalBaseType& r = record();
    {
        // The mark covers the filling only, so that no result is worked out from a half-filled
        // form. The one calculation follows below, when the block has ended.
        auto mark = loading_.set();
        golvyta_->setText(PlainText(DynamicValue(r.golvyta)));
        golvomkrets_->setText(PlainText(DynamicValue(r.golvomkrets)));
        ri_->setText(PlainText(DynamicValue(r.ri)));
        ry_->setText(PlainText(DynamicValue(r.ry)));
        rf_->setText(PlainText(DynamicValue(r.rf)));
        // An index outside 0 to 3 leaves the group unchecked; the calculation then uses 0 for that
        // input, and writeBack leaves the kept index as it was.
        if (r.Rfval >= 0 && r.Rfval < 4)
            Rfval_[r.Rfval]->setChecked(true);
        lamdaval_->setText(PlainText(DynamicValue(r.lamdaval)));
        if (r.lamda >= 0 && r.lamda < 4)
            lamda_[r.lamda]->setChecked(true);
        u_->setText(PlainText(DynamicValue(r.u)));
        Rfinval_[r.Rfinval == 1 ? 1 : 0]->setChecked(true);
    }
    // Called directly, since the checking above happened under the mark; it calculates and sets
    // which inputs are enabled.
    Rfinval_MouseUp(r.Rfinval == 1 ? 1 : 0);
}

// An empty or refused text counts as 0, so the calculation can run while the user is still typing.
// The refusal itself is reported by checkAll in store_Click.
double Uvalplatta::fieldValue(QLineEdit* box) const { return fields_.value(box).value_or(0); }

// Recalculates everything from the widgets, not from the record. With area 234, perimeter 100,
// resistances summing to 1.13 and lambda 2.3, B = 234 / (0.5 · 100) = 4.68, d = 2.3 · 1.13 =
// 2.599, shown as 2.60, and U is shown as 0.50400.
void Uvalplatta::golvyta_Change()
{
    envelope::SlabOnGroundInput in;
    in.area = float(fieldValue(golvyta_));
    in.perimeter = float(fieldValue(golvomkrets_));
    in.inputMode = Rfinval_[1]->isChecked() ? 1 : 0;
    in.ri = float(fieldValue(ri_));
    in.ry = float(fieldValue(ry_));
    in.rf = 0;
    for (int i = 0; i < 4; ++i)
        if (Rfval_[i]->isChecked())
            in.rf = i < 3 ? envelope::SlabRfOption(i) : float(fieldValue(rf_));
    in.lambda = 0;
    for (int i = 0; i < 4; ++i)
        if (lamda_[i]->isChecked())
            in.lambda = i < 3 ? envelope::SlabLambdaOption(i) : float(fieldValue(lamdaval_));
    in.uf = float(fieldValue(u_));
    const envelope::SlabOnGroundResult r = envelope::SlabUValue(in);
    auto mark = loading_.set();
    B_->setText(Format(r.B, QStringLiteral("0.00")));
    // In mode 0 the Uf box is an output: resistances of 1.13 give 1 / 1.13 = 0.885, shown as 0.88,
    // and "-" stands for no value. In mode 1 the text is the user's and must not be rewritten
    // during typing.
    if (in.inputMode == 0)
        u_->setText(r.ufFromResistances ? Format(r.uf, QStringLiteral("0.00")) : QStringLiteral("-"));
    d_->setText(Format(r.d, QStringLiteral("0.00")));
    Uval_->setText(Format(r.U, QStringLiteral("0.00000")));
}

// The index only steers captions and enabling; golvyta_Change reads the mode from the radio
// button, which must therefore be checked before this is called.
void Uvalplatta::Rfinval_MouseUp(int index)
{
    golvyta_Change();
    const bool given = index == 1;
    u_->setEnabled(given);
    ufLabel_->setStyleSheet(given ? ActiveLabel : InactiveLabel);
    // The caption's number goes with the mode, so that a change of language shows the mode's caption.
    ufLabel_->setProperty("Tag", given ? UfGivenText : UfComputedText);
    ufLabel_->setText(text(given ? UfGivenText : UfComputedText));
    for (QWidget* w : {static_cast<QWidget*>(ri_), static_cast<QWidget*>(ry_), static_cast<QWidget*>(rf_)})
        w->setEnabled(!given);
    for (QRadioButton* b : Rfval_)
        b->setEnabled(!given);
    for (QLabel* l : resistanceLabels_)
        l->setStyleSheet(given ? InactiveLabel : ActiveLabel);
}

// Valid for one showing: store_Click and reject both clear it, so the next opener does not inherit
// the receiver.
void Uvalplatta::setSender(std::function<void(const QString&)> receiver) { sender_ = std::move(receiver); }

// Checks the inputs, then the result, and delivers to the first receiver that applies: the sender,
// the open ground window, the working copy, the project's ground, and last the building itself.
// Either failed check returns early with the window open and nothing written.
void Uvalplatta::store_Click()
{
    if (!fields_.checkAll())
        return;
    const QString result = Uval_->text();
    // The number as shown, five decimals.
    const float value = float(NumValueOrZero(result));
    // Inputs that give no U-value (a given floor U-value of 0, no conductivity) would put a slab without
    // any heat loss into the building.
    if (!(value > 0)) {
        prompt_.message(text(NoUValueText), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (sender_) {
        // The call in the condition does the delivery: true means the text was taken, false lets
        // the next receiver have its turn.
        sender_(result);
    } else if (hooks_.groundWindow && hooks_.groundWindow(result)) {
        // taken as typed into the open ground window, whose OK stores it
    } else if (ConstructionWorkingCopy* copy = hooks_.workingCopy ? hooks_.workingCopy() : nullptr) {
        envelope::PutSlabUValue(copy->LocalBuildingSheild.Base,
                                {copy->edit.Kr_BaseEdit, copy->Kr_CellarWallEdit, copy->Kr_BaseFloor_AirInfluenceEdit},
                                value);
    } else if (hooks_.projectGround) {
        hooks_.projectGround(value);
    } else {
        building_.Kr_Base(2) = value;
    }
    sender_ = nullptr;
    // Kept before accept(), so the record is already up to date when the opener learns that the
    // dialog has closed.
    writeBack();
    accept();
}

// Also reached by Esc and by the window's close button, through QDialog. The result is dropped,
// but the accepted inputs are still kept for the next opening.
void Uvalplatta::reject()
{
    sender_ = nullptr;
    writeBack();
    QDialog::reject();
}

// Runs once per window, whichever of store, reject and the destructor comes first. Without the
// flag, an old window destroyed late could overwrite the input that a newer one has kept.
void Uvalplatta::writeBack()
{
    if (writtenBack_)
        return;
    writtenBack_ = true;
    // Only accepted values are kept: a refused text leaves the kept input as it was.
    envelope::UvalBaseType& r = record();
    auto keep = [this](QLineEdit* box, float& target) {
        if (const std::optional<double> v = fields_.value(box))
            target = float(*v);
    };
    keep(golvyta_, r.golvyta);
    keep(golvomkrets_, r.golvomkrets);
    keep(ri_, r.ri);
    keep(ry_, r.ry);
    keep(rf_, r.rf);
    keep(lamdaval_, r.lamdaval);
    // In mode 0 the box holds a computed figure with two decimals, or "-"; keeping that would
    // replace the U-value the user once gave.
    if (Rfinval_[1]->isChecked())
        keep(u_, r.u);
    for (int i = 0; i < 4; ++i) {
        if (Rfval_[i]->isChecked())
            r.Rfval = std::int16_t(i);
        if (lamda_[i]->isChecked())
            r.lamda = std::int16_t(i);
    }
    r.Rfinval = Rfinval_[1]->isChecked() ? 1 : 0;
}

}  // namespace kr7
