/*
 * Builds the calculator window and keeps its four case lines in step with the chosen rule. A click
 * on a rule, or opening the window, runs SelOption_Click, which stores the result in HygFlow_;
 * showFlows then turns that stored result into label texts and decides whether the hand-over
 * button works. A language change redraws from the same stored result without calculating.
 * Command1_Click passes on two of the four flows as texts and closes the window.
 */
#include "input/air_treatment/hyg_flow_calc_form.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum : int {
    TitleText = 6700,
    RuleText = 6701,           // 6701..6705, the rules 0..4
    HandOverText = 6706,
    DayText = 6707,
    NightText = 6708,
    SummerText = 6709,
    WinterText = 6710,
    WorkdaysText = 6711,
    GivesText = 6712,
    UnitText = 6713,
    RulesText = 6714,
    CancelText = 15,
};

// The rule the calculator shows first: 10 l/s per person.
constexpr int FirstRule = 2;

}  // namespace

HygFlowCalcForm::HygFlowCalcForm(const Texts& texts, const ProjectLoads& loads, std::function<float()> totalArea,
                                 HandOver handOver, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), loads_(loads), totalArea_(std::move(totalArea)),
      handOver_(std::move(handOver))
{
    setObjectName(QStringLiteral("HygFlowCalcForm"));
    setProperty("Tag", int(TitleText));
    auto* layout = new QVBoxLayout(this);
    auto* rules = Named(new QGroupBox(this), QStringLiteral("Frame1"), RulesText);
    auto* rulesBox = new QVBoxLayout(rules);
    for (int i = 0; i < HygieneRules; ++i) {
        // Caption ids are RuleText + i, so the five rule texts must stay consecutive: rule 4 takes
        // 6705.
        SelOption_[std::size_t(i)] = Named(new QRadioButton(rules), QStringLiteral("SelOption_%1").arg(i), RuleText + i);
        rulesBox->addWidget(SelOption_[std::size_t(i)]);
        // i is captured by value, since the button outlives the loop.
        onClick(SelOption_[std::size_t(i)], [this, i] { SelOption_Click(i); });
    }
    layout->addWidget(rules);
    for (int i = 0; i < 4; ++i) {
        // These labels get no text id, because showFlows composes their content.
        ResText_[std::size_t(i)] = Named(new QLabel(this), QStringLiteral("ResText_%1").arg(i));
        layout->addWidget(ResText_[std::size_t(i)]);
    }
    auto* buttons = new QHBoxLayout;
    Command1_ = Named(new QPushButton(this), QStringLiteral("Command1"), HandOverText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(Command1_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    onClick(Command1_, [this] { Command1_Click(); });
    onClick(cancel, [this] { close(); });
    SetFormLanguageTexts(*this, texts_);
}

void HygFlowCalcForm::Show()
{
    SetFormLanguageTexts(*this, texts_);
    SelOption_[FirstRule]->setChecked(true);
    // Qt's setChecked emits no clicked signal, so the first rule is calculated by an explicit
    // call.
    SelOption_Click(FirstRule);
    show();
    raise();
    activateWindow();
}

// Labels and hand-over both format through here, so the receiver gets the same digits the user
// saw.
QString HygFlowCalcForm::flowText(float flow) const { return Format(double(flow), QStringLiteral("0.00")); }

void HygFlowCalcForm::SelOption_Click(int index)
{
    // The area is asked for anew at each choice; without a source it counts as 0, which gives no
    // flows.
    HygFlow_ = WorkdayHygieneFlows(loads_, totalArea_ ? totalArea_() : 0.0f, index);
    showFlows();
}

void HygFlowCalcForm::followLanguage()
{
    // The case lines are put together from texts and figures: no caption the translation can find.
    if (isVisible())
        showFlows();
}

void HygFlowCalcForm::showFlows()
{
    // Season 1 of the loads is summer, season 2 winter; each label names its own season.
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p) {
            const QString name = texts_.Strings(p == 1 ? DayText : NightText)
                                 + texts_.Strings(s == 1 ? SummerText : WinterText) + texts_.Strings(WorkdaysText);
            // Without a floor area the flows per m² are undefined.
            const QString value = HygFlow_ ? flowText((*HygFlow_)[std::size_t(p - 1)][std::size_t(s - 1)])
                                           : QStringLiteral("-");
            // Labels run summer day, summer night, winter day, winter night: winter night has s =
            // 2 and p = 2, so 2 * 1 + 1 = 3.
            ResText_[std::size_t(2 * (s - 1) + (p - 1))]->setText(name + texts_.Strings(GivesText) + value
                                                                   + texts_.Strings(UnitText));
        }
    Command1_->setEnabled(HygFlow_.has_value());
}

void HygFlowCalcForm::Command1_Click()
{
    // The dereferences below need flows; the disabled button keeps clicks away, and this check
    // covers a direct call.
    if (!HygFlow_)
        return;
    // The summer flows of the working day, the ones the first two labels show.
    if (handOver_)
        handOver_(flowText((*HygFlow_)[0][0]), flowText((*HygFlow_)[1][0]));
    close();
}

}  // namespace kr7
