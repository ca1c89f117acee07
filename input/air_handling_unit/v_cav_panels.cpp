// The air-handling unit window's refresh at activation, its fan-schedule panel, the leakage detail panel,
// the cooling choice and the printed loss sheet.
#include "input/air_handling_unit/v_cav.h"

#include "input/air_handling_unit/print_cav_loss.h"
#include "input/air_handling_unit/unit_loss_panel.h"
#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_picture_widget.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/project/input_ranges.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum : int {
    PanelText = 5800, EditText = 5801, DeleteText = 5802, DetailText = 5803, DeleteQuestionText = 3136,
    NightFanText = 3276, WaterNightText = 5805, AiringText = 5557, NoCoolText1 = 3271, NoCoolText2 = 3272,
    NoCoolText3 = 3273, SheetTitleText = 7335, AirChangesText = 7984, DetailsOffText = 1711,
};

constexpr int PanelSlotMax = 1, PanelSlotMin = 2, PanelSlotHygDay = 3, PanelSlotHygNight = 4;

// The hover mark of the schedule buttons.
void Mark(QPushButton* b, bool on)
{
    b->setStyleSheet(on ? QStringLiteral("background-color: #ffff00") : QStringLiteral("background-color: #ffffff"));
}

QString Plain(double x) { return PlainText(DynamicValue(float(x))); }

}  // namespace

void V_CAV::buildSchedulePanel(QWidget* parent, QGridLayout* grid, int& row)
{
    Detalx_ = Named(new QFrame(parent), QStringLiteral("Detalx"));
    static_cast<QFrame*>(Detalx_)->setFrameShape(QFrame::StyledPanel);
    Detalx_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* v = new QVBoxLayout(Detalx_);
    v->setContentsMargins(6, 4, 6, 4);
    v->addWidget(Named(new QLabel(Detalx_), QStringLiteral("Label7"), PanelText));
    DetalxContent_ = new QWidget(Detalx_);
    auto* h = new QHBoxLayout(DetalxContent_);
    h->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QVBoxLayout;
    Shedule_ = Named(new SchedulePictureWidget(DetalxContent_), QStringLiteral("Shedule"));
    Shedule_->setFixedSize(200, 70);
    Shedule_->setMouseTracking(true);
    Shedule_->installEventFilter(this);
    picture->addWidget(Shedule_);
    NamnSh_ = Named(new QLineEdit(DetalxContent_), QStringLiteral("NamnSh"));
    NamnSh_->setProperty("DataText", true);
    NamnSh_->setMaximumWidth(200);
    picture->addWidget(NamnSh_);
    h->addLayout(picture);
    auto* buttons = new QVBoxLayout;
    EditSh_ = Named(new QPushButton(DetalxContent_), QStringLiteral("EditSh"), EditText);
    DelSh_ = Named(new QPushButton(DetalxContent_), QStringLiteral("DelSh"), DeleteText);
    for (QPushButton* b : {EditSh_, DelSh_}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
        buttons->addWidget(b);
    }
    auto* tidRow = new QHBoxLayout;
    tid_ = Named(new QPushButton(QStringLiteral("..."), DetalxContent_), QStringLiteral("tid"));
    tid_->setProperty("DataText", true);
    tid_->setFixedWidth(32);
    tidRow->addWidget(tid_);
    auto* tidCaption = Named(new QLabel(DetalxContent_), QStringLiteral("tid_c"), DetailText);
    tidRow->addWidget(tidCaption, 1);
    buttons->addLayout(tidRow);
    // The schedule's day and night averages, shown only in the maker's own run mode.
    auto* averages = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        mflow_[std::size_t(i)] = Named(new QLineEdit(DetalxContent_), QStringLiteral("mflow_%1").arg(i));
        mflow_[std::size_t(i)]->setReadOnly(true);
        mflow_[std::size_t(i)]->setMaximumWidth(60);
        mflow_[std::size_t(i)]->setVisible(false);
        averages->addWidget(mflow_[std::size_t(i)]);
    }
    buttons->addLayout(averages);
    buttons->addStretch();
    h->addLayout(buttons, 1);
    v->addWidget(DetalxContent_);
    // Where schedules do not apply (a VAV unit) a cover stands over the panel.
    HideSchema_ = Named(new QWidget(Detalx_), QStringLiteral("HideSchema"));
    HideSchema_->setVisible(false);
    v->addWidget(HideSchema_);
    nightfanhide_ = Named(new QWidget(Detalx_), QStringLiteral("nightfanhide"));
    nightfanhide_->setVisible(false);
    grid->addWidget(Detalx_, row++, 0, 1, 3);

    connect(tid_, &QPushButton::clicked, this, [this] { tid_Click(); });
    connect(EditSh_, &QPushButton::clicked, this, [this] { tid_Click(); });
    connect(DelSh_, &QPushButton::clicked, this, [this] { DelSh_Click(); });
    onChange(NamnSh_, [this] { NamnSh_Change(); }, &loading_);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(300);
    connect(Timer1_, &QTimer::timeout, this, [this] { FanPic_Click(); });
}

void V_CAV::buildDetails6()
{
    Details6_ = Named(new QFrame(Frame1_), QStringLiteral("Details6"));
    static_cast<QFrame*>(Details6_)->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(Details6_);
    // The six values in the places of their design: two beside the leakage boxes, two to the left and two
    // to the right of the diagram.
    const std::array<std::pair<int, int>, 6> places{{{2, 1}, {2, 3}, {0, 0}, {1, 0}, {0, 4}, {1, 4}}};
    for (int j = 0; j < 6; ++j) {
        auto* b = box(QStringLiteral("Krt_DetailsT_%1").arg(j), Details6_);
        b->setText(QStringLiteral("-"));
        Krt_DetailsT_[std::size_t(j)] = b;
        g->addWidget(b, places[std::size_t(j)].first, places[std::size_t(j)].second);
        // Any number a Single holds; what is refused gives the box back the value it showed.
        details_.addHeld(b, AirChangesText, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    }
    auto* noSet = Named(new QPushButton(Details6_), QStringLiteral("Details6Noset"), DetailsOffText);
    g->addWidget(noSet, 2, 0);
    g->setColumnStretch(2, 1);
    Details6_->setVisible(false);
    connect(Details6Set_, &QPushButton::clicked, this, [this] { Details6Set_Click(); });
    connect(noSet, &QPushButton::clicked, this, [this] { Details6Noset_Click(); });
}

bool V_CAV::scheduleHover(QObject* o)
{
    if (o == DelSh_ || o == EditSh_ || o == Shedule_) {
        Mark(DelSh_, o == DelSh_);
        Mark(EditSh_, o == EditSh_);
        return true;
    }
    return false;
}

void V_CAV::mouseMoveEvent(QMouseEvent* e)
{
    // The background: the pop-up picture goes, the schedule buttons lose their mark.
    pic_->hide();
    Mark(DelSh_, false);
    Mark(EditSh_, false);
    QDialog::mouseMoveEvent(e);
}

void V_CAV::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Becoming the active window again (after a window of its own closed) refreshes it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && activated_ && isVisible())
        Form_Activate();
}

void V_CAV::convertFlow(int slot)
{
    QLineEdit* entry = entryOf(slot);
    const int u = flowSort_[std::size_t(slot)];
    if (u == 0) {
        baseOf(slot)->setText(entry->text());
        return;
    }
    try {
        const float base = AirFlowTextFromUnit(entry->text(), std::int16_t(u), setting_.Kr_Totalyta, setting_.Kr_VOLYM,
                                               PercentReferenceFlow);
        baseOf(slot)->setText(significant(base, slot == PanelSlotMax ? 5 : 2));
    } catch (const std::exception&) {
        // A number beyond Single: the box is refused on OK.
    }
}

void V_CAV::Details6Set_Click()
{
    Details6_->setVisible(true);
    for (int j = 1; j <= 6; ++j)
        Krt_DetailsT_[std::size_t(j - 1)]->setText(Plain(copies_.hvac->Kr_Details(d(), DetailsValuesRow, j)));
}

void V_CAV::Details6Noset_Click() { Details6_->setVisible(false); }

bool V_CAV::detailsAccepted()
{
    // Only an open panel is stored, so only its values are checked.
    if (kind() != 5 || !Details6_->isVisibleTo(this))
        return true;
    return details_.checkAll();
}

void V_CAV::Form_Activate()
{
    if (activating_ || finished_)
        return;
    activating_ = true;
    struct Done { bool& f; ~Done() { f = false; } } done{activating_};
    activated_ = true;
    if (setting_.aktivForm)
        setting_.aktivForm(QStringLiteral("V_CAV"));
    const int s = kind();
    const int day = d();
    const ProjectHvac& h = *copies_.hvac;
    if (s == 4 || s == 5)
        airingWarning();
    // A VAV unit runs by its flows, not by a fan schedule.
    if (s == 2) {
        HideSchema_->setVisible(true);
        if (Kr_ShemaGrupp_->ExistShema(day, 0, 1, 1) > 0)
            Kr_ShemaGrupp_->RemoveShema(prompt_, texts_, day, 0, 1, 1);
    } else if (s == 3) {
        HideSchema_->setVisible(false);
    }
    DetalxContent_->setVisible(!HideSchema_->isVisibleTo(Detalx_));
    const bool averages = setting_.averageLevelsShown && setting_.averageLevelsShown();
    for (QLineEdit* level : mflow_)
        level->setVisible(averages);
    // Over the middle of the main window at every activation, the opening's included.
    if (setting_.centerInMain)
        setting_.centerInMain(*this);
    Timer1_->start();
    schedulePanel();
    // The flow diagram shows for every kind, schedule or not; an exhaust-air or natural-draught unit's
    // is the day's background alone.
    FanPic_->setVisible(true);
    // The flow that counts as 100 %.
    const float hygiene = std::max(std::max(0.0f, h.Kr_HygienFlow(day, 1)), h.Kr_HygienFlow(day, 2));
    // The calculated flow has a unit of its own only where the unit window computes it from the supply air.
    CalcSort_->setVisible(s == 1 || s == 2);
    selflowfrcap_1_->setVisible(s == 1 || s == 2);
    if (s == 3 || s == 4)
        PercentReferenceFlow = hygiene;
    else if (s == 5)
        PercentReferenceFlow = h.Kr_HygienExist(day) == 1 ? hygiene : 0.0f;
    else if (s == 1 || s == 2) {
        // The largest of the full flow and the two hygiene flows, to two decimals.
        const double largest = std::max({number(invalueHygDay_[0]), number(invalueHygNight_[0]), number(invalueMaxFlow_)});
        PercentReferenceFlow = float(NumValueSimple(Format(largest, QStringLiteral(".00"))));
    }
    // The automatic full flow follows the supply-air temperature; a flow the user typed keeps its text.
    if ((s == 1 || s == 2) && Auto_flow_->isChecked())
        autoFlowChanged();
    FanPic_Click();
    // The base values of the low-speed and hygiene flows from their texts, and the diagram of them.
    for (int slot : {PanelSlotMin, PanelSlotHygDay, PanelSlotHygNight})
        convertFlow(slot);
    FanPic_Click();
}

void V_CAV::airingWarning()
{
    if (!setting_.airing)
        return;
    const FönsteröppningarRecord& w = *setting_.airing;
    // The shares by day and night at the high and the low outdoor temperature.
    const float a1 = w.Öppningsgr(0, 0), a2 = w.Öppningsgr(0, 1), a3 = w.Öppningsgr(1, 0), a4 = w.Öppningsgr(1, 1);
    if (std::fabs(a1) + std::fabs(a2) + std::fabs(a3) + std::fabs(a4) <= 0)
        return;
    auto t = [this](int k) { return texts_.Strings(AiringText + k); };
    const QString text = t(0) + QLatin1Char('\n') + t(1) + Plain(w.TempHigh) + t(2) + Plain(100 * a1) + t(3) + t(4) +
                         Plain(100 * a2) + t(5) + QLatin1Char('\n') + t(6) + Plain(w.TempLow) + t(7) + Plain(100 * a3) +
                         t(3) + t(4) + Plain(100 * a4) + t(5);
    Warning_[0]->setText(text);
    Warning_[1]->setText(text);
    Warning_[1]->setVisible(true);
}

void V_CAV::schedulePanel()
{
    const int s = kind();
    if (s < 1 || s > 5) {
        nightfan_->setEnabled(false);
        return;
    }
    const int day = d();
    ShemaGrupp& g = *Kr_ShemaGrupp_;
    // Active night cooling holds the night operation on: the schedule does not take that over.
    const bool forced = ANK_->isChecked() && s != 1;
    if (g.ExistShema(day, 0, 1, 1) < 1) {
        if (!forced) {
            setCaption(nightfan_, NightFanText);
            nightfan_->setEnabled(s >= 1 && s <= 3);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{EditSh_, DelSh_, Shedule_, NamnSh_})
            w->setVisible(false);
        nightfanhide_->setVisible(false);
        return;
    }
    // The fans run by the schedule, also at night.
    if (s == 3) {
        setCaption(nightfan_, WaterNightText);
        nightfan_->setEnabled(true);
    } else if (!forced) {
        setCaption(nightfan_, NightFanText);
        nightfan_->setChecked(true);
        nightfan_->setEnabled(false);
    }
    FFnatt_->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Explain_[10], EditSh_, DelSh_, Shedule_})
        w->setVisible(true);
    const ShemaRef sh = g.LShema(prompt_, texts_, day, 0, 1, 1);
    if (!sh)
        return;
    sh->CalcAverFan();
    mflow_[0]->setText(Plain(sh->Avg(1)));
    mflow_[1]->setText(Plain(sh->Avg(2)));
    nightfanhide_->setVisible(true);
    Shedule_->Cls();
    sh->DrawShema(0, *Shedule_, 0);
    // The name box lies on the schedule's picture and shows a schedule's name; a schedule without one
    // shows no box.
    const QString name = sh->Namn;
    NamnSh_->setVisible(!name.isEmpty());
    if (NamnSh_->text() != name) {
        const auto mark = loading_.set();
        NamnSh_->setText(name);
    }
}

void V_CAV::tid_Click()
{
    PowerSche* editor = setting_.scheduleEditor ? setting_.scheduleEditor() : nullptr;
    if (!editor)
        return;
    editor->setCaller(this);
    editor->settings.USERDAY_I = std::int16_t(d());
    editor->ID()->setText(QStringLiteral("9"));
    editorOurs_ = true;
    editor->Show();
}

void V_CAV::DelSh_Click()
{
    const Answer a = prompt_.message(texts_.Strings(DeleteQuestionText), Buttons::YesNo, Icon::Question);
    if (a == Answer::Yes && Kr_ShemaGrupp_->ExistShema(d(), 0, 1, 1) > 0)
        Kr_ShemaGrupp_->RemoveShema(prompt_, texts_, d(), 0, 1, 1);
    if (setting_.pendingChange)
        setting_.pendingChange();
    Form_Activate();
}

void V_CAV::NamnSh_Change()
{
    // No schedule, nothing to name.
    if (!Kr_ShemaGrupp_ || Kr_ShemaGrupp_->ExistShema(d(), 0, 1, 1) < 1)
        return;
    if (const ShemaRef sh = Kr_ShemaGrupp_->LShema(prompt_, texts_, d(), 0, 1, 1))
        sh->Namn = NamnSh_->text();
}

void V_CAV::kylmaskin_Click(int index)
{
    const bool district = index == 1;
    kylfaktor_->setText(district ? QStringLiteral("1") : Plain(2.5));
    for (QWidget* w : std::initializer_list<QWidget*>{kylfaktor_, Kylfaktorlabel_, arssort_})
        w->setVisible(!district);
}

void V_CAV::FreeCooling_Click()
{
    const bool on = FreeCooling_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{CTTD_, ankl1_, FreeCoolingLabel_})
        w->setVisible(on);
}

void V_CAV::noCoolingCaptions()
{
    noCoolingShown_ = true;
    const QString t = invalue_[1]->text();
    airtemptext_[3]->setText(texts_.Strings(NoCoolText1) + t + texts_.Strings(NoCoolText2));
    airtemptext_[0]->setText(texts_.Strings(NoCoolText3) + t + QStringLiteral("°C"));
}

void V_CAV::SetFans()
{
    // Only while the loss panel's first value box is being edited: the panel keeps that mark itself.
    AdvancedPic_->Lees_Change(0);
}

void V_CAV::PrintL_Click()
{
    if (!setting_.printSheet)
        return;
    // The page form lives on for later prints; each print translates and fills it anew.
    if (!PrintCAVLoss_)
        PrintCAVLoss_ = std::make_unique<PrintCAVLoss>(texts_);
    PrintCAVLoss_->fill(*AdvancedPic_);
    double widthCm = 0, heightCm = 0;
    const QImage picture = PrintCAVLoss_->picture(widthCm, heightCm);
    setting_.printSheet(picture, widthCm, heightCm, texts_.Strings(SheetTitleText));
}

QString V_CAV::MaxFlowExc() const { return MaxFlowExc_->text(); }
QString V_CAV::MinFlowExc() const { return MinFlowExc_->text(); }
QString V_CAV::invalueMinFlow() const { return invalueMinFlow_->text(); }
QString V_CAV::invalueHygDay0() const { return invalueHygDay_[0]->text(); }
QString V_CAV::HygDayExc0() const { return HygDayExc_[0]->text(); }
QString V_CAV::HygNightExc0() const { return HygNightExc_[0]->text(); }
int V_CAV::SelSortMinFlowIndex() const { return SelSortMinFlow_->currentIndex(); }
bool V_CAV::TwoFS() const { return TwoFS_->isChecked(); }
std::int16_t V_CAV::DaySystemType(int userDay) const
{
    return copies_.hvac->Kr_Systemval(std::clamp(userDay, 1, 2));
}

std::int16_t V_CAV::LI_Different_in_Year(int userDay, int kind, int room) const
{
    return setting_.loads ? setting_.loads->LI_Different_in_Year(userDay, kind, room) : std::int16_t(0);
}

}  // namespace kr7
