/*
 * Runs a modal dialog that works directly on the calculator it is given. The constructor ties the
 * number boxes and lists to members of the calculator, so an edit is stored at once and
 * showResult() calculates again. Ask() is the way in: Form_Load() copies the calculator into the
 * controls, with loading_ set so that their handlers stay quiet, and exec() waits. Ok_Click()
 * checks the boxes through fields_, then fills winter_ and summer_, which Ask() returns. There is
 * no working copy, so Cancel does not undo edits that the boxes accept.
 */
#include "input/climate_control/fluid_power_window.h"

#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

enum : int {
    FpTextCaption = 4670, FpTextMedium = 4671, FpTextFlow = 4672, FpTextHighTemp = 4673, FpTextLowTemp = 4674,
    FpTextHighMoist = 4675, FpTextLowMoist = 4676, FpTextDefrosting = 4677, FpTextEfficiency = 4678,
    FpTextResult = 4679, FpTextWinter = 4680, FpTextSummer = 4681, FpTextOk = 286, FpTextCancel = 287,
    FpTextFetchFlow = 6854, FpTextComesLater = 8200,
};

}  // namespace

// Builds the controls first and connects their handlers last: filling an empty combo box makes its
// first item current, and a handler already in place would write that 0 over the calculator's
// choice. The calculator and the texts are held by reference and must outlive the window.
CalculateMaxPower_fromFluid::CalculateMaxPower_fromFluid(CalculateMaxPFF_Class& calculator,
                                                         std::function<float()> floorArea, Prompt& prompt,
                                                         const Texts& texts, QWidget* parent)
    : QDialog(parent), calc_(calculator), floorArea_(std::move(floorArea)), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("CalculateMaxPower_fromFluid"));
    setProperty("Tag", FpTextCaption);
    setModal(true);
    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetMinimumSize);
    auto* g = new QGridLayout;
    page->addLayout(g);
    int row = 0;
    auto label = [this, g](const QString& name, int text, int r) {
        g->addWidget(Named(new QLabel(this), name, text), r, 0);
    };
    auto box = [this, g](const QString& name, int r) {
        auto* b = Named(new QLineEdit(this), name);
        b->setMinimumWidth(70);
        b->setMaximumWidth(90);
        g->addWidget(b, r, 1);
        return b;
    };
    auto list = [this, g](const QString& name, int r, const QStringList& items, bool units) {
        auto* c = Named(new QComboBox(this), name);
        c->addItems(items);
        // The unit lists hold the units' own signs.
        if (units)
            c->setProperty("DataText", true);
        g->addWidget(c, r, 2);
        return c;
    };
    // The row number advances in the call that places the last widget of a row, so the calls
    // before it share one row. A widget added at the end of a row has to take over the increment.
    label(QStringLiteral("MediaLabel"), FpTextMedium, row);
    Media_ = list(QStringLiteral("Media"), row++, CalculateMaxPFF_Class::Set_Medialist(texts_), false);
    label(QStringLiteral("FlowLabel"), FpTextFlow, row);
    Flow_ = box(QStringLiteral("Flow"), row);
    Flowsort_ = list(QStringLiteral("Flowsort"), row, CalculateMaxPFF_Class::Set_Flowsortlist(), true);
    // Fetching a flow of the project into the box has no action yet.
    FetrchFlow_ = Named(new QPushButton(this), QStringLiteral("FetrchFlow"), FpTextFetchFlow);
    FetrchFlow_->setEnabled(false);
    FetrchFlow_->setProperty("ComesLater", true);
    g->addWidget(FetrchFlow_, row++, 3);
    const struct { const char* name; int text; const char* unit; } rows[] = {
        {"High_temp", FpTextHighTemp, "[°C]"}, {"High_temp_moister", FpTextHighMoist, "[%]"},
        {"Low_temp", FpTextLowTemp, "[°C]"}, {"Low_temp_moister", FpTextLowMoist, "[%]"}};
    QLineEdit* boxes[4] = {};
    for (int i = 0; i < 4; ++i) {
        label(QString::fromLatin1(rows[i].name) + QStringLiteral("Label"), rows[i].text, row);
        boxes[i] = box(QString::fromLatin1(rows[i].name), row);
        g->addWidget(new QLabel(QString::fromUtf8(rows[i].unit), this), row++, 2);
    }
    // The order is that of the table above, where each temperature is followed by its humidity;
    // reordering the table without these four lines would swap the boxes.
    High_temp_ = boxes[0];
    High_temp_moister_ = boxes[1];
    Low_temp_ = boxes[2];
    Low_temp_moister_ = boxes[3];
    label(QStringLiteral("DefrostingLabel"), FpTextDefrosting, row);
    Defrosting_ = box(QStringLiteral("Defrosting"), row);
    DefrostingSort_ = list(QStringLiteral("DefrostingSort"), row++, CalculateMaxPFF_Class::Set_DefrostingSortlist(texts_), false);
    label(QStringLiteral("EffichencyLabel"), FpTextEfficiency, row);
    Effichency_ = box(QStringLiteral("Effichency"), row);
    g->addWidget(new QLabel(QStringLiteral("[ 0 - 1 ]"), this), row++, 2);
    label(QStringLiteral("ResultLabel"), FpTextResult, row);
    Result_ = Named(new QLabel(QStringLiteral("-"), this), QStringLiteral("Result"));
    g->addWidget(Result_, row, 1);
    ResultSort_ = list(QStringLiteral("ResultSort"), row++, CalculateMaxPFF_Class::Set_ResultSortlist(), true);
    auto* checks = new QHBoxLayout;
    Winter_Check_ = Named(new QCheckBox(this), QStringLiteral("Winter_Check"), FpTextWinter);
    Summer_Check_ = Named(new QCheckBox(this), QStringLiteral("Summer_Check"), FpTextSummer);
    checks->addWidget(Winter_Check_);
    checks->addWidget(Summer_Check_);
    checks->addStretch(1);
    page->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), FpTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), FpTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // A flow cannot be negative nor a relative humidity above 100 %; a temperature is any.
    fields_.addHeld(Flow_, FpTextFlow, 0, input_ranges::SingleMax);
    fields_.addHeld(High_temp_, FpTextHighTemp, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    fields_.addHeld(Low_temp_, FpTextLowTemp, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    fields_.addHeld(High_temp_moister_, FpTextHighMoist, 0, 100);
    fields_.addHeld(Low_temp_moister_, FpTextLowMoist, 0, 100);
    // A negative time counts as no defrosting, more than the hour (or than 1) as all of it: any time is
    // taken.
    fields_.addHeld(Defrosting_, FpTextDefrosting, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    // The efficiency is a share and not a percentage: 0.5 halves the power, and 50 is refused.
    fields_.addHeld(Effichency_, FpTextEfficiency, 0, 1);
    const std::pair<QLineEdit*, float CalculateMaxPFF_Class::*> values[] = {
        {Flow_, &CalculateMaxPFF_Class::Flow}, {High_temp_, &CalculateMaxPFF_Class::High_temp},
        {Low_temp_, &CalculateMaxPFF_Class::Low_temp}, {High_temp_moister_, &CalculateMaxPFF_Class::High_temp_moister},
        {Low_temp_moister_, &CalculateMaxPFF_Class::Low_temp_moister}, {Defrosting_, &CalculateMaxPFF_Class::Defrosting},
        {Effichency_, &CalculateMaxPFF_Class::Effichency}};
    // One handler serves all the boxes, with the member to write as a pointer to member. The init
    // captures copy the pair's parts, since a structured binding cannot be captured by name before
    // C++20.
    for (const auto& [b, member] : values)
        onChange(b, [this, b = b, member = member] {
            if (loading_)
                return;
            // A number beyond a Single is kept out of the calculator, which the next opening shows: the
            // box refuses it when it is left, and Cancel keeps the value before it.
            const double v = NumValueOrZero(b->text());
            // Written as a negated "not above" so that a NaN, for which every comparison is false,
            // is turned away as well. 1e40 stops here, while an empty box counts as 0 and goes on
            // to the calculator.
            if (!(std::fabs(v) <= std::numeric_limits<float>::max())) {
                Result_->setText(QStringLiteral("-"));
                return;
            }
            calc_.*member = float(v);
            showResult();
        });
    const std::pair<QComboBox*, std::int16_t CalculateMaxPFF_Class::*> lists[] = {
        {Media_, &CalculateMaxPFF_Class::Media}, {Flowsort_, &CalculateMaxPFF_Class::Flowsort},
        {DefrostingSort_, &CalculateMaxPFF_Class::DefrostingSort}, {ResultSort_, &CalculateMaxPFF_Class::ResultSort}};
    for (const auto& [c, member] : lists)
        onChange(c, [this, c = c, member = member] {
            if (loading_)
                return;
            // The position in the list is stored and not its text, so the choice survives a change
            // of language.
            calc_.*member = std::int16_t(c->currentIndex());
            showResult();
        });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

void CalculateMaxPower_fromFluid::mousePressEvent(QMouseEvent* event)
{
    // Only the right button opens the language text tool; the window waits until it is closed.
    if (event->button() == Qt::RightButton && languageTool_) {
        languageTool_(*this);
        return;
    }
    QDialog::mousePressEvent(event);
}

void CalculateMaxPower_fromFluid::showResult()
{
    // The floor area is asked for at each calculation, so a change in the project counts at the
    // next edit; without a source it is 0. A flow of 0.35 l/s.m² on 600 m² is 210 l/s.
    const QString t = calc_.Calculate(floorArea_ ? floorArea_() : 0.0f);
    Result_->setText(t.isEmpty() ? QStringLiteral("-") : t);
}

void CalculateMaxPower_fromFluid::Form_Load()
{
    if (windowTexts_) {
        // From the language texts again, so that the window's own file meets the texts it was made from.
        SetFormLanguageTexts(*this, texts_);
        windowTexts_(*this);
    }
    FetrchFlow_->setToolTip(texts_.Strings(FpTextComesLater));
    // Clearing and refilling a list moves its index to -1 and then to 0. Without this guard the
    // handlers would store both in the calculator, and a stored choice of 1 would be lost before
    // it is read below.
    loading_ = true;
    // The lists are filled at each opening, in the language chosen now.
    const std::pair<QComboBox*, QStringList> lists[] = {
        {Media_, CalculateMaxPFF_Class::Set_Medialist(texts_)},
        {Flowsort_, CalculateMaxPFF_Class::Set_Flowsortlist()},
        {DefrostingSort_, CalculateMaxPFF_Class::Set_DefrostingSortlist(texts_)},
        {ResultSort_, CalculateMaxPFF_Class::Set_ResultSortlist()}};
    for (const auto& [list, items] : lists) {
        list->clear();
        list->addItems(items);
    }
    // The choice can only be set once the list has its items again; an index beyond them would
    // select nothing.
    Media_->setCurrentIndex(calc_.Media);
    Flowsort_->setCurrentIndex(calc_.Flowsort);
    DefrostingSort_->setCurrentIndex(calc_.DefrostingSort);
    ResultSort_->setCurrentIndex(calc_.ResultSort);
    const std::pair<QLineEdit*, float> values[] = {
        {Flow_, calc_.Flow}, {High_temp_, calc_.High_temp}, {Low_temp_, calc_.Low_temp},
        {High_temp_moister_, calc_.High_temp_moister}, {Low_temp_moister_, calc_.Low_temp_moister},
        {Defrosting_, calc_.Defrosting}, {Effichency_, calc_.Effichency}};
    for (const auto& [b, v] : values)
        b->setText(PlainText(DynamicValue(v)));
    loading_ = false;
    // Drops the answer of an earlier OK, so that a Cancel this time returns nothing. The season
    // ticks are not touched and stay as they were at the last opening.
    winter_.reset();
    summer_.reset();
    showResult();
}

std::pair<std::optional<float>, std::optional<float>> CalculateMaxPower_fromFluid::Ask()
{
    Form_Load();
    // The dialog code is not needed: only Ok_Click() fills the two values, so after Cancel both
    // are empty.
    exec();
    return {winter_, summer_};
}

void CalculateMaxPower_fromFluid::reject()
{
    // Must come before the window closes. Typing 1e400 over 0.35 has already put 0 in the
    // calculator; this brings 0.35 back into the box, and the box's handler stores it again.
    fields_.showRefused();
    QDialog::reject();
}

void CalculateMaxPower_fromFluid::Ok_Click()
{
    // A refused box leaves the window open, with nothing entered.
    if (!fields_.checkAll())
        return;
    // The editor's boxes take kW whatever unit the window shows.
    const std::int16_t shown = calc_.ResultSort;
    // Calculate() takes its unit from this member, so it is switched to kW for one call and put
    // back for the next opening. The list itself is not moved, so no handler runs. With 15.99 W/m²
    // shown on 600 m², the answer is 9.59.
    calc_.ResultSort = 0;
    // The C locale is needed because QString::toFloat() reads only a decimal point; "9,59" would
    // come back as 0.
    const QString kw = calc_.Calculate(floorArea_ ? floorArea_() : 0.0f, QLocale::c());
    calc_.ResultSort = shown;
    // Without a result the window still closes, and both seasons stay empty even when ticked.
    if (!kw.isEmpty()) {
        const float power = kw.toFloat();
        if (Winter_Check_->isChecked())
            winter_ = power;
        if (Summer_Check_->isChecked())
            summer_ = power;
    }
    accept();
}

}  // namespace kr7
