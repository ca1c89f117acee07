/*
 * Runs the detailed hot-water dialog: it builds six tabs of named controls, edits a working copy
 * of the project's hot-water data and shows the recalculated results and diagrams. Form_Load
 * copies the project into MyHotWater_II; Ok_Click, or Menu_Click after a question, copies it back.
 * An accepted edit writes the working copy and calls recalc, which passes the window's state
 * through the model's mirror, runs Calc and writes the mirror back to the controls. Controls are
 * found by object name, so build has to finish before Form_Load. The flag loaded_ holds back
 * recalculation during the load, and calculating_ turns nested requests into a further pass.
 */
#include "input/hotwater/hot_water_ii_form.h"

#include "input/hotwater/hot_water_picture.h"
#include "input/hotwater/hot_water_window.h"

#include "model/hotwater/hot_water_project.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"

#include "results/views/show_hotwaterenergy.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace kr7 {

namespace {

// The two backgrounds show the input mode: SetBackground uses light red for the detailed inputs,
// also while the user is asked about leaving them, and light yellow for the simple ones.
constexpr std::uint32_t LightRed = RGBColor(255, 192, 192);
constexpr std::uint32_t LightYellow = RGBColor(255, 255, 192);

// The model keeps its switches as 16-bit numbers that are compared with 1, so a box state is
// turned into exactly 1 or 0 before it is stored.
std::int16_t vb(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// The text of a value that shares its place with the value's box: drawn only while the box is hidden
// (the value is worked out by the program), so that the two never show on top of each other.
class BoxCaption : public QLabel {
public:
    // The box is only watched, not owned. Box and caption are given the same parent and the same
    // grid cell, so they live equally long and lie on top of each other.
    BoxCaption(QWidget* box, QWidget* parent) : QLabel(parent), box_(box) {}

protected:
    // Skipping the paint, instead of hiding the label, leaves the label's own visibility free for
    // DoCommandWhithList, which switches some of these captions together with their boxes. When
    // the caption is painted its tab is on screen, so isVisible then depends on the box's own
    // state.
    void paintEvent(QPaintEvent* event) override
    {
        if (box_->isVisible())
            return;
        QLabel::paintEvent(event);
    }

private:
    QWidget* box_;
};

}  // namespace

// The order in the body matters: build creates and names the controls, and Form_Load then looks
// them up by those names to fill them. Take the project from project_ here, since the parameter
// has been moved from.
HotWater_II_Form::HotWater_II_Form(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts,
                                   Prompt& prompt, DetailedHotWaterHooks hooks, QWidget* parent)
    : QDialog(parent), project_(std::move(project)), env_(env), texts_(texts), prompt_(prompt), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("HotWater_II_Form"));
    setProperty("Tag", 2775);
    setWindowTitle(QStringLiteral("Tappvarmvatten"));
    build();
    Form_Load();
}

double HotWater_II_Form::num(const QString& text) const { return NumValueOrZero(text); }

void HotWater_II_Form::numberField(QLineEdit* box, int nameText, double min, double max, float& target)
{
    fields_.add(box, nameText, min, max, [&target] { return double(target); },
                [&target](double v) { target = float(v); }, [this](double v) { return plain(float(v)); });
    // The working copy follows the typing while the text is a number it takes; leaving the box checks it.
    onChange(box, [this, box, &target] {
        if (const auto v = fields_.value(box)) {
            target = float(*v);
            recalc();
        }
    });
}

// The value goes in as a float, not widened to double, so that it keeps the shorter text form of a
// single. The formatting callbacks given to fields_ narrow their double back to float for the same
// reason.
QString HotWater_II_Form::plain(float v) const { return PlainText(DynamicValue(v), env_.locale); }

void HotWater_II_Form::build()
{
    auto* layout = new QGridLayout(this);
    // Named gives a control the object name that the later lookups depend on, so a renamed control
    // needs the same change in the strings that look it up. The optional last number is that of
    // its text: 8734 on NoLossis is the same number DetaledInputs_MouseUp passes to
    // texts_.Strings.
    Flikar = Named(new QTabWidget(this), QStringLiteral("Flikar"));
    Flikar->addTab(buildSummaryTab(), QStringLiteral("Sammanfattning"));
    Flikar->addTab(buildEnergyTab(), QStringLiteral("Förbrukningsdata"));
    Flikar->addTab(buildDimTab(), QStringLiteral("Dimensionering"));
    Flikar->addTab(buildAckTab(), QStringLiteral("Ackumulator"));
    Flikar->addTab(buildLossTab(), QStringLiteral("Förluster"));
    Flikar->addTab(buildTempTab(), QStringLiteral("Vattentemperaturer"));
    // A tab is no widget of its own, so its text number is kept as tab data. The number follows
    // the order of the addTab calls: index 4, the losses, gets 8701 + 4 = 8705, which buildLossTab
    // uses to name a box without a caption. A tab inserted earlier would shift these numbers.
    for (int i = 0; i < Flikar->count(); ++i)
        Flikar->tabBar()->setTabData(i, 8701 + i);
    layout->addWidget(Flikar, 0, 0, 1, 4);

    auto* help = Named(new QPushButton(QStringLiteral("Dimensioneringstips"), this), QStringLiteral("Help1Command"), 8707);
    layout->addWidget(help, 1, 0);
    onClick(help, [this] {
        // Opening the panel starts again from the building's own apartment count, whatever was
        // typed the last time.
        HelpApartments_ = env_.ApartmentCount;
        control<QLineEdit>(QStringLiteral("Help1_AntLäg"))->setText(QString::number(env_.ApartmentCount));
        // The tip follows the count shown, also when the box held that count already.
        Help1_AntLäg_Change();
        // The panel is a child of the dialog but sits in no layout, so it is stretched over the
        // whole dialog by hand and raised above the controls built before it.
        Help1_Frame->setGeometry(rect());
        Help1_Frame->show();
        Help1_Frame->raise();
    });
    auto* inputMenu = Named(new QFrame(this), QStringLiteral("InputMenu"));
    inputMenu->setAutoFillBackground(true);
    auto* il = new QHBoxLayout(inputMenu);
    auto* menu = Named(new QPushButton(QStringLiteral("Meny"), inputMenu), QStringLiteral("Menu"), 8708);
    auto* detailed = Named(new QCheckBox(QStringLiteral("Detaljerade indata"), inputMenu), QStringLiteral("DetaledInputs"), 8709);
    il->addWidget(menu);
    il->addWidget(detailed);
    layout->addWidget(inputMenu, 1, 1);
    onClick(menu, [this] { Menu_Click(); });
    // The mode change is bound to the user's click. A setChecked from the program, as in Form_Load
    // or when the user answers no, is followed by explicit calls instead.
    onClick(detailed, [this] { DetaledInputs_MouseUp(false); });
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), this), QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), this), QStringLiteral("Cancel"), 287);
    layout->addWidget(ok, 1, 2);
    layout->addWidget(cancel, 1, 3);
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { reject(); });
    buildHelpPanel();
}

QWidget* HotWater_II_Form::buildSummaryTab()
{
    auto* tab = Named(new QWidget(this), QStringLiteral("Tab_First"));
    tab->setAutoFillBackground(true);
    auto* g = new QVBoxLayout(tab);
    g->addWidget(Named(new QLabel(QStringLiteral("Tappvarmvatten"), tab), QStringLiteral("Header"), 818));
    // Both labels start empty. Their texts come from the model through the mirror in
    // CalcAndUpdate.
    for (const char* n : {"HeatBalanceRes", "ShowResult"}) {
        auto* l = Named(new QLabel(tab), QString::fromUtf8(n));
        l->setWordWrap(true);
        g->addWidget(l);
    }
    auto* cop = Named(new QPushButton(QStringLiteral("Visa detajerat resultat"), tab), QStringLiteral("ShowCop"), 8710);
    g->addWidget(cop);
    onClick(cop, [this] { ShowCop_Click(); });
    g->addStretch();
    return tab;
}

QWidget* HotWater_II_Form::buildEnergyTab()
{
    // The page gets the dialog as parent at once, so its controls can already be looked up by name
    // while the tab is being built.
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* top = Named(new QWidget(page), QStringLiteral("Tab_Energy_0"));
    top->setAutoFillBackground(true);
    auto* tg = new QGridLayout(top);
    tg->addWidget(Named(new QLabel(QStringLiteral("Förbrukning"), top), QStringLiteral("ConsumeLabel"), 8711), 0, 0);
    auto* consume = Named(new QLineEdit(top), QStringLiteral("Consume"));
    auto* sort = Named(new QComboBox(top), QStringLiteral("ConsumeSort"));
    tg->addWidget(consume, 0, 1);
    tg->addWidget(sort, 0, 2);
    tg->addWidget(Named(new QLabel(top), QStringLiteral("DescriptionOfConsume")), 1, 0, 1, 3);
    auto* incl = Named(new QCheckBox(QStringLiteral("Förbrukningen inkluderar även förluster"), top), QStringLiteral("HeatBalance_LossIncl"), 8712);
    tg->addWidget(incl, 2, 0, 1, 3);
    numberField(consume, 8711, 0, 1e9, MyHotWater_II.Consume);
    // A combo box reports index -1 when it has no selection; that value is kept out of the model.
    onChange(sort, [this](int i) { if (i >= 0) { MyHotWater_II.ConsumeSort = std::int16_t(i); recalc(); } });
    onChange(incl, [this, incl] { MyHotWater_II.HeatBalance_inc = vb(incl); recalc(); });
    v->addWidget(top);

    auto* bottom = Named(new QWidget(page), QStringLiteral("Tab_Energy_1"));
    bottom->setAutoFillBackground(true);
    auto* bg = new QGridLayout(bottom);
    // Frame k: 0 summer/winter, 1 workdays/weekend, 2 day/night; its "Lika" box and share field.
    const int autoBox[3] = {1, 2, 0};
    // These index tables tie each frame to controls that are numbered in another order. Frame 0,
    // summer/winter, uses auto box 1 and hint Help_2; frame 2, day/night, uses auto box 0 and hint
    // Help_0. Form_Load, DoCommandWhithList and DistributionOverTimeAuto_Click rely on the same
    // pairs, so a change here has to be made there too.
    const int help[3] = {2, 1, 0};
    const char* heads[3][2] = {{"Vinter", "Sommar"}, {"Vardag", "Helg"}, {"Dag", "Natt"}};
    const int headTags[3][2] = {{3128, 3130}, {8715, 8716}, {481, 480}};
    // The second frame's headings are numbered the other way round: workdays have caption 3 and
    // the weekend caption 2, and likewise day has 5 and night 4. TempDef_Change writes the
    // percentages by these numbers.
    const int headIndex[3][2] = {{0, 1}, {3, 2}, {5, 4}};
    for (int k = 0; k < 3; ++k) {
        auto* frame = Named(new QGroupBox(QStringLiteral("Årsfördelning"), bottom), QStringLiteral("TypeDay_Frame_%1").arg(k), 8713);
        frame->setAutoFillBackground(true);
        auto* fg = new QGridLayout(frame);
        auto* lika = Named(new QCheckBox(QStringLiteral("Lika"), frame), QStringLiteral("DistributionOverTimeAuto_%1").arg(autoBox[k]), 8714);
        fg->addWidget(lika, 0, 0);
        for (int c = 0; c < 2; ++c)
            fg->addWidget(Named(new QLabel(QString::fromUtf8(heads[k][c]), frame), QStringLiteral("SummerWinterCaption_%1").arg(headIndex[k][c]), headTags[k][c]), 1, c);
        // Frame k owns the caption pair 2k and 2k + 1. The odd one holds the typed share for
        // summer, weekend or night; the even one shows what is left of 100.
        fg->addWidget(Named(new QLabel(frame), QStringLiteral("DistributionOverTimeCaption_%1").arg(2 * k)), 2, 0);
        fg->addWidget(Named(new QLabel(frame), QStringLiteral("DistributionOverTimeCaption_%1").arg(2 * k + 1)), 2, 1);
        auto* share = Named(new QLineEdit(frame), QStringLiteral("DistributionOverTime_%1").arg(k));
        fg->addWidget(share, 3, 1);
        fg->addWidget(Named(new QLabel(frame), QStringLiteral("DistributionOverTimeConsequence_%1").arg(k)), 4, 0, 1, 2);
        bg->addWidget(frame, 0, k);
        bg->addWidget(Named(new QLabel(bottom), QStringLiteral("Help_%1").arg(help[k])), 1, k);
        // Under each frame the description of its split, like the hint above it: the year's (1) under
        // summer/winter, the week's (2) under workdays/weekend, the day's (0) under day/night.
        const int description[3] = {1, 2, 0};
        bg->addWidget(Named(new QLabel(bottom), QStringLiteral("DistributionOverTimeDiscription_%1").arg(description[k])), 2, k);
        // The share is stored through its caption; a text that is no share in per cent is not passed on.
        static const int shareNames[3] = {8759, 8760, 8758};
        // The field names match the descriptions under the frames: Form_Load writes text 8758 +
        // description[k] there, which for k = 0, 1, 2 gives 8759, 8760 and 8758. The setter is
        // left empty because the change handler below does the storing.
        fields_.add(share, shareNames[k], 0, 100,
                    [this, k] {
                        const HotWater_Class& m = MyHotWater_II;
                        return double(k == 0 ? m.PartSummerTime : k == 1 ? m.PartWeekendTime : m.PartNightTime);
                    },
                    {}, [this](double v) { return plain(float(v)); });
        // Typing 30 in the weekend box, k = 1, puts "30" in caption 3, and
        // DistributionOverTimeCaption_Change then stores 30 in PartWeekendTime and shows 70 in
        // caption 2. It is called by hand because a label has no change signal.
        onChange(share, [this, k, share](const QString& t) {
            if (!fields_.value(share))
                return;
            control<QLabel>(QStringLiteral("DistributionOverTimeCaption_%1").arg(2 * k + 1))->setText(t);
            DistributionOverTimeCaption_Change(2 * k + 1);
        });
        const int index = autoBox[k];
        onChange(lika, [this, index] { DistributionOverTimeAuto_Click(index); });
    }
    Distrub_graph = Named(new HotWaterPicture(bottom), QStringLiteral("Distrub_graph"));
    Distrub_graph->setMinimumSize(520, 220);
    // A resize asks for a delayed redraw and does not draw at once, so a burst of size changes
    // ends in one redraw.
    Distrub_graph->resized = [this] { redrawSoon(); };
    bg->addWidget(Distrub_graph, 3, 0, 1, 3);
    auto* s0 = Named(new QRadioButton(QStringLiteral("Visa fördelning i procent"), bottom), QStringLiteral("Distrub_Sort_0"), 8717);
    auto* s1 = Named(new QRadioButton(QStringLiteral("Visa fördelning i kWh/dygn medelförbrukning"), bottom), QStringLiteral("Distrub_Sort_1"), 8718);
    bg->addWidget(s0, 4, 0);
    bg->addWidget(s1, 4, 1);
    onClick(s0, [this] { MyHotWater_II.Distrub_Sort = 0; recalc(); });
    onClick(s1, [this] { MyHotWater_II.Distrub_Sort = 1; recalc(); });
    auto* define = Named(new QPushButton(QStringLiteral("Definiera"), bottom), QStringLiteral("Define"), 8719);
    bg->addWidget(define, 4, 2);
    onClick(define, [this] { Define_Click(); });
    buildYearParts(bottom);
    v->addWidget(bottom);
    return page;
}

// Builds the panel for the two temperature limits that divide the year. It belongs to Tab_Energy_1
// but to none of its layouts, so it can later be laid over that whole area. Number 0 stands for
// the winter limit and 1 for the summer limit, in the boxes, in their captions and in
// TempDef_Change.
void HotWater_II_Form::buildYearParts(QWidget* parent)
{
    SetYearParts = Named(new QFrame(parent), QStringLiteral("SetYearParts"));
    SetYearParts->setAutoFillBackground(true);
    auto* g = new QGridLayout(SetYearParts);
    const char* caps[2] = {"Temperatur för varmaste vintertemperatur", "Temperatur för kallaste sommartemperatur"};
    for (int i = 0; i < 2; ++i) {
        g->addWidget(Named(new QLabel(QString::fromUtf8(caps[i]), SetYearParts), QStringLiteral("TempDefCaption_%1").arg(i), 8720 + i), i, 0);
        auto* box = Named(new QLineEdit(i == 0 ? QStringLiteral("0") : QStringLiteral("10"), SetYearParts), QStringLiteral("TempDef_%1").arg(i));
        g->addWidget(box, i, 1);
        g->addWidget(Named(new QLabel(QStringLiteral("[ °C ]"), SetYearParts), QStringLiteral("TempDefSort_%1").arg(i), 8722), i, 2);
        // No setter is passed, since TempDef_Change stores the limit itself and recomputes the
        // split of the year along with it.
        fields_.add(box, 8720 + i, -999, input_ranges::SingleMax,  // -999: not set
                    [this, i] { return double(i == 1 ? MyHotWater_II.SommerTemp : MyHotWater_II.WinterTemp); }, {},
                    [this](double v) { return plain(float(v)); });
        onChange(box, [this, i] { TempDef_Change(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* l = Named(new QLabel(SetYearParts), QStringLiteral("TempDefConseq_%1").arg(i));
        l->setWordWrap(true);
        g->addWidget(l, 2 + i, 0, 1, 3);
    }
    OutDoorTemp = Named(new HotWaterPicture(SetYearParts), QStringLiteral("OutDoorTemp"));
    OutDoorTemp->setMinimumSize(420, 200);
    g->addWidget(OutDoorTemp, 0, 3, 6, 1);
    auto* error = Named(new QLabel(QStringLiteral("FEL I INDATA"), SetYearParts), QStringLiteral("ErrorPic"), 8723);
    g->addWidget(error, 6, 3);
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), SetYearParts), QStringLiteral("SetYearParts_OkCancel_0"), 16);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), SetYearParts), QStringLiteral("SetYearParts_OkCancel_1"), 287);
    g->addWidget(ok, 6, 0);
    g->addWidget(cancel, 6, 1);
    onClick(ok, [this] { SetYearParts_OkCancel_Click(0); });
    onClick(cancel, [this] { SetYearParts_OkCancel_Click(1); });
    SetYearParts->hide();
}

QWidget* HotWater_II_Form::buildDimTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    // This hidden page holds the first of two lists with the same entries. The list stays in use
    // although it is not seen: Form_Load fills it, and resetToStandard makes its choice through
    // it.
    auto* hidden = Named(new QWidget(page), QStringLiteral("Tab_Dim_0"));
    auto* hl = new QVBoxLayout(hidden);
    hl->addWidget(Named(new QComboBox(hidden), QStringLiteral("Dimensioneringstyp_0")));
    hidden->hide();
    v->addWidget(hidden);
    auto* tab = Named(new QWidget(page), QStringLiteral("Tab_Dim_1"));
    tab->setAutoFillBackground(true);
    auto* g = new QGridLayout(tab);
    g->addWidget(Named(new QComboBox(tab), QStringLiteral("Dimensioneringstyp_1")), 0, 0, 1, 4);
    // One row of the table: label, box with caption, optional auto box and unit. A null autoBox
    // means that the value has no automatic mode, as for the duration of the maximum flow.
    struct Row {
        const char* desc; const char* descText; int descTag; const char* box; const char* cap; const char* autoBox;
        const char* sortName; const char* sort; int sortTag;
    };
    const Row rows[] = {{"DimPowerDescription", "Dimensionerande effekt", 2796, "DimPower", "DimPowerCaption", "DimPowerAuto",
                         "DimPowerSort", "[ kW ]", 8726},
                        {"MaxFlowDescription", "Dimensionerade maxflöde", 8724, "MaxFlow", "MaxFlowCaption", "MaxFlowAuto",
                         "MaxFlowSort", "[ l/min ]", 8727},
                        {"DurationOfMaxflowDescription", "Maxflödets varaktighet", 8725, "DurationOfMaxflow",
                         "DurationOfMaxflowCaption", nullptr, "DurationOfMaxflowSort", "[ min ]", 8728}};
    int r = 1;
    for (const Row& row : rows) {
        g->addWidget(Named(new QLabel(QString::fromUtf8(row.descText), tab), QString::fromUtf8(row.desc), row.descTag), r, 0);
        auto* box = Named(new QLineEdit(tab), QString::fromUtf8(row.box));
        g->addWidget(box, r, 1);
        // The caption goes into the same cell as its box. BoxCaption paints itself while the box
        // is hidden, so one of the two texts shows at a time.
        g->addWidget(Named(new BoxCaption(box, tab), QString::fromUtf8(row.cap)), r, 1);
        g->addWidget(Named(new QLabel(QString::fromUtf8(row.sort), tab), QString::fromUtf8(row.sortName), row.sortTag), r, 2);
        if (row.autoBox)
            g->addWidget(Named(new QCheckBox(QStringLiteral("Auto"), tab), QString::fromUtf8(row.autoBox), 3422), r, 3);
        ++r;
    }
    for (const char* n : {"LowestPowerCaption", "DurationOfMaxflowConsequence", "ShowAckTime"}) {
        auto* l = Named(new QLabel(tab), QString::fromUtf8(n));
        l->setWordWrap(true);
        g->addWidget(l, r++, 0, 1, 4);
    }
    v->addWidget(tab);

    // The text box writes its label; the label writes the model.
    auto pair = [this](const char* box, const char* cap) {
        auto* b = control<QLineEdit>(QString::fromUtf8(box));
        auto* c = control<QLabel>(QString::fromUtf8(cap));
        // Qt runs slots in the order they were connected. Since pair makes this connection before
        // numberField adds its own, the caption already carries the new text when the
        // recalculation starts.
        onChange(b, [c](const QString& t) { if (c->text() != t) c->setText(t); });
        return b;
    };
    // A label has no change signal: the box is the only writer of its caption, so the model follows the
    // box directly.
    numberField(pair("DimPower", "DimPowerCaption"), 2796, 0, input_ranges::SingleMax, MyHotWater_II.DimEffekt);
    numberField(pair("MaxFlow", "MaxFlowCaption"), 8724, 0, input_ranges::SingleMax, MyHotWater_II.MaxFlow);
    auto* duration = pair("DurationOfMaxflow", "DurationOfMaxflowCaption");
    // The duration is a whole number of minutes, and 32767 is the largest value the 16-bit result
    // of CInt can hold. It does not go through numberField, which works on float targets.
    fields_.add(
        duration, 8725, 0, 32767, [this] { return double(MyHotWater_II.DurationOfMaxflow); },
        [this](double v) { MyHotWater_II.DurationOfMaxflow = CInt(v); },
        [](double v) { return QString::number(CInt(v)); });
    onChange(duration, [this, duration] {
        if (const auto v = fields_.value(duration)) {
            MyHotWater_II.DurationOfMaxflow = CInt(*v);
            recalc();
        }
    });
    onChange(control<QCheckBox>(QStringLiteral("DimPowerAuto")), [this] { DimPowerAuto_Click(); });
    onChange(control<QCheckBox>(QStringLiteral("MaxFlowAuto")), [this] { MaxFlowAuto_Click(); });
    // The handler is told which of the two lists changed, because Dimensioneringstyp_Click reads
    // the choice from that list. Index -1, no selection, is ignored.
    for (int i = 0; i < 2; ++i)
        onChange(control<QComboBox>(QStringLiteral("Dimensioneringstyp_%1").arg(i)), [this, i](int index) {
            if (index >= 0)
                Dimensioneringstyp_Click(i);
        });
    return page;
}

QWidget* HotWater_II_Form::buildAckTab()
{
    auto* tab = Named(new QWidget(this), QStringLiteral("Tab_Ack"));
    tab->setAutoFillBackground(true);
    auto* g = new QVBoxLayout(tab);
    auto* volume = Named(new QGroupBox(tab), QStringLiteral("VolumeFrame"));
    volume->setAutoFillBackground(true);
    auto* vg = new QGridLayout(volume);
    vg->addWidget(Named(new QLabel(QStringLiteral("Ackumulatorns volym"), volume), QStringLiteral("VolumeOfAcumulatorDescription_0"), 8729), 0, 0);
    // The second description label has the same text in the next row, and the UA frame below
    // repeats the pattern. DoCommandWhithList addresses the labels by their suffixes 0 and 1.
    vg->addWidget(Named(new QLabel(QStringLiteral("Ackumulatorns volym"), volume), QStringLiteral("VolumeOfAcumulatorDescription_1"), 8729), 1, 0);
    auto* vbox = Named(new QLineEdit(volume), QStringLiteral("VolumeOfAcumulator"));
    vg->addWidget(vbox, 0, 1);
    vg->addWidget(Named(new BoxCaption(vbox, volume), QStringLiteral("VolumeOfAcumulatorCaption")), 0, 1);
    vg->addWidget(Named(new QLabel(QStringLiteral("[ l ]"), volume), QStringLiteral("VolumeOfAcumulatorSort"), 8730), 0, 2);
    auto* vauto = Named(new QCheckBox(QStringLiteral("Auto"), volume), QStringLiteral("VolumeOfAcumulatorAuto"), 3422);
    vg->addWidget(vauto, 0, 3);
    g->addWidget(volume);
    auto* ua = Named(new QGroupBox(tab), QStringLiteral("AckUAFrame"));
    ua->setAutoFillBackground(true);
    auto* ug = new QGridLayout(ua);
    ug->addWidget(Named(new QLabel(QStringLiteral("Ackumulatorns UA värde"), ua), QStringLiteral("UA_OfAcumulatorDescription_0"), 8731), 0, 0);
    ug->addWidget(Named(new QLabel(QStringLiteral("Ackumulatorns UA värde"), ua), QStringLiteral("UA_OfAcumulatorDescription_1"), 8731), 1, 0);
    auto* uabox = Named(new QLineEdit(ua), QStringLiteral("UA_OfAcumulator"));
    ug->addWidget(uabox, 0, 1);
    ug->addWidget(Named(new BoxCaption(uabox, ua), QStringLiteral("UA_OfAcumulatorCaption")), 0, 1);
    ug->addWidget(Named(new QLabel(QStringLiteral("[ W / °C ]"), ua), QStringLiteral("UA_OfAcumulatorSort"), 8732), 0, 2);
    auto* inside = Named(new QCheckBox(QStringLiteral("Ackumulatorn är placerad i uppvärmt utrymme"), ua), QStringLiteral("UA_OfAcumulatorToHeatedSpace"), 8733);
    ug->addWidget(inside, 2, 0, 1, 3);
    g->addWidget(ua);
    for (const char* n : {"ShowDimPw", "MaxFlowConsequence", "ShowAverageFlow"}) {
        auto* l = Named(new QLabel(tab), QString::fromUtf8(n));
        l->setWordWrap(true);
        g->addWidget(l);
    }
    g->addStretch();
    // Connected ahead of numberField so that the caption is up to date before the edit is stored
    // and recalculated.
    onChange(vbox, [this](const QString& t) { control<QLabel>(QStringLiteral("VolumeOfAcumulatorCaption"))->setText(t); });
    numberField(vbox, 8729, 0, input_ranges::SingleMax, MyHotWater_II.Volume);
    onChange(uabox, [this](const QString& t) { control<QLabel>(QStringLiteral("UA_OfAcumulatorCaption"))->setText(t); });
    numberField(uabox, 8731, 0, input_ranges::SingleMax, MyHotWater_II.UA);
    // Switching to automatic also replaces the volume, see VolumeOfAcumulatorAuto_Click. Form_Load
    // therefore fills the volume box only when the automatic mode is off.
    onChange(vauto, [this] { VolumeOfAcumulatorAuto_Click(); });
    onChange(inside, [this, inside] { MyHotWater_II.UA_Int = vb(inside); recalc(); });
    return tab;
}

QWidget* HotWater_II_Form::buildLossTab()
{
    auto* tab = Named(new QWidget(this), QStringLiteral("Tab_Lossis"));
    tab->setAutoFillBackground(true);
    auto* g = new QGridLayout(tab);
    Lossisgraph = Named(new HotWaterPicture(tab), QStringLiteral("Lossisgraph"));
    Lossisgraph->setMinimumSize(520, 240);
    Lossisgraph->resized = [this] { redrawSoon(); };
    g->addWidget(Lossisgraph, 0, 0, 1, 3);
    g->addWidget(Named(new QLabel(QStringLiteral("Inga förluster i varmvattensystemet"), tab), QStringLiteral("NoLossis"), 8734), 1, 0, 1, 3);
    g->addWidget(Named(new QLabel(tab), QStringLiteral("Additional_Loss_from_ack_0")), 2, 0, 1, 3);
    g->addWidget(Named(new QLabel(tab), QStringLiteral("Additional_Loss_from_ack_1")), 3, 0, 1, 3);
    const char* texts[5] = {"UA mellan varmvatten och uppvärmd zon", "UA mellan varmvatten och ouppvärmd zon", "",
                            "Effekt på vvcutrustning med konternuerlig drift", "andel som värmer vattnet"};
    const char* units[5] = {"[ W / °C ]", "[ W / °C ]", "[% ]", "[W ]", "[% ]"};
    const int textTags[5] = {8735, 8736, 0, 8737, 8738};
    const int unitTags[5] = {8732, 8732, 8739, 8740, 8739};
    // Rows 0 to 4 of the inputs start at grid row 4, below the diagram and three labels. Rows 3
    // and 4 belong to the VVC box and are shown or hidden by VVC_Click.
    for (int i = 0; i < 5; ++i) {
        g->addWidget(Named(new QLabel(QString::fromUtf8(texts[i]), tab), QStringLiteral("HeatBalanceText_%1").arg(i), textTags[i]), 4 + i, 0);
        auto* box = Named(new QLineEdit(tab), QStringLiteral("HeatBalance_%1").arg(i));
        g->addWidget(box, 4 + i, 1);
        g->addWidget(Named(new QLabel(QString::fromUtf8(units[i]), tab), QStringLiteral("HeatBalanceSort_%1").arg(i), unitTags[i]), 4 + i, 2);
        // Box 2 has no caption of its own: it is named by the tab.
        float* const targets[5] = {&MyHotWater_II.HeatBalance_i, &MyHotWater_II.HeatBalance_o,
                                   &MyHotWater_II.HeatBalance_re, &MyHotWater_II.VVC_Power,
                                   &MyHotWater_II.VVC_PowerToWater};
        // Rows 2 and 4 are shares with the unit per cent, so they end at 100; the other rows take
        // values up to SingleMax.
        const bool percent = i == 2 || i == 4;
        // The array of pointers ends with the loop pass, but the reference handed on is to the
        // model's own member, so the callbacks stay valid. A row without a text number takes the
        // tab's name, 8705.
        numberField(box, textTags[i] != 0 ? textTags[i] : 8705, 0, percent ? 100 : input_ranges::SingleMax, *targets[i]);
    }
    auto* vvc = Named(new QCheckBox(QStringLiteral("VVC"), tab), QStringLiteral("VVC"), 8741);
    g->addWidget(vvc, 9, 0);
    onChange(vvc, [this] { VVC_Click(); });
    return tab;
}

QWidget* HotWater_II_Form::buildTempTab()
{
    auto* tab = Named(new QWidget(this), QStringLiteral("Tab_Temp"));
    tab->setAutoFillBackground(true);
    auto* g = new QGridLayout(tab);
    Watertempgraph = Named(new HotWaterPicture(tab), QStringLiteral("Watertempgraph"));
    Watertempgraph->setMinimumSize(520, 240);
    Watertempgraph->resized = [this] { redrawSoon(); };
    g->addWidget(Watertempgraph, 0, 0, 1, 4);
    g->addWidget(Named(new QLabel(QStringLiteral("Varmvatten temperatur"), tab), QStringLiteral("HotWatertempLabel"), 4821), 1, 0);
    auto* hot = Named(new QLineEdit(tab), QStringLiteral("HotWatertemp"));
    g->addWidget(hot, 1, 1);
    // Labels 2, 3 and 4 carry no text of their own.
    const int coldTags[6] = {8743, 3130, 0, 0, 0, 3128};
    // Labels 0 to 2 go into grid row 2 and 3 to 5 into row 3. The first of each three stands in
    // column 0 and the other two share column 3, so label 4 gives row 2 + 4 / 3 = 3 and column 3.
    for (int i = 0; i <= 5; ++i)
        g->addWidget(Named(new QLabel(tab), QStringLiteral("ColdWatertempLabel_%1").arg(i), coldTags[i]), 2 + i / 3,
                     i % 3 == 0 ? 0 : 3);
    // Both boxes are created because Form_Load and resetToStandard write to both by name. The
    // second one is hidden further down and has no handler.
    for (int i = 0; i < 2; ++i) {
        auto* cold = Named(new QLineEdit(tab), QStringLiteral("ColdWatertemp_%1").arg(i));
        g->addWidget(cold, 2 + i, 1);
    }
    // One cold-water temperature serves summer and winter.
    auto* cold = control<QLineEdit>(QStringLiteral("ColdWatertemp_0"));
    // Used twice, by the field's own setter and by the change handler, so both ways of storing
    // keep the summer and the winter temperature equal.
    auto setCold = [this](double v) {
        MyHotWater_II.ColdWaterTempSummer = float(v);
        MyHotWater_II.ColdWaterTempWinter = float(v);
    };
    fields_.add(cold, 8743, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return double(MyHotWater_II.ColdWaterTempSummer); }, setCold,
                [this](double v) { return plain(float(v)); });
    onChange(cold, [this, cold, setCold] {
        if (const auto v = fields_.value(cold)) {
            setCold(*v);
            recalc();
        }
    });
    control<QLineEdit>(QStringLiteral("ColdWatertemp_1"))->hide();
    auto* coldAuto = Named(new QCheckBox(QStringLiteral("Auto"), tab), QStringLiteral("ColdWatertempAuto"), 3422);
    g->addWidget(coldAuto, 4, 0);
    // The box is not shown, yet it still carries a state: the load and the return to standard
    // values set it, and its handler stores that in ColdWatertempAuto.
    coldAuto->hide();
    control<QLabel>(QStringLiteral("ColdWatertempLabel_3"))->hide();
    control<QLabel>(QStringLiteral("ColdWatertempLabel_5"))->hide();
    numberField(hot, 2781, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, MyHotWater_II.HotWatertemp);
    onChange(coldAuto, [this, coldAuto] { MyHotWater_II.ColdWatertempAuto = vb(coldAuto); recalc(); });
    return tab;
}

void HotWater_II_Form::buildHelpPanel()
{
    Help1_Frame = Named(new QFrame(this), QStringLiteral("Help1_Frame"));
    Help1_Frame->setAutoFillBackground(true);
    auto* g = new QGridLayout(Help1_Frame);
    g->addWidget(Named(new QLabel(QStringLiteral("Dimensionerande varmvattenflöde är för antal lägenheter"), Help1_Frame), QStringLiteral("Label2_0"), 8744), 0, 0);
    auto* n = Named(new QLineEdit(Help1_Frame), QStringLiteral("Help1_AntLäg"));
    g->addWidget(n, 0, 1);
    g->addWidget(Named(new QLabel(Help1_Frame), QStringLiteral("Help1_Tips")), 1, 0, 1, 2);
    g->addWidget(Named(new QLabel(QStringLiteral("Individuell tappvarmvattenmätning minskar tappvattenförbrukningen med ca 15 till 30% "
                                                 "(8-11 m3/lägenhet)"), Help1_Frame), QStringLiteral("Label3"), 8745), 2, 0, 1, 2);
    auto* klar = Named(new QPushButton(QStringLiteral("&Avbryt"), Help1_Frame), QStringLiteral("Help1_Klar"), 287);
    g->addWidget(klar, 3, 1);
    // The apartment count only feeds the tip; a count it does not take is refused like any number box.
    fields_.add(n, 976, 0, input_ranges::SingleMax, [this] { return double(HelpApartments_); }, [this](double v) { HelpApartments_ = float(v); },
                [this](double v) { return plain(float(v)); });
    // The number and the text are set to the same count, so that the field starts out consistent.
    HelpApartments_ = env_.ApartmentCount;
    n->setText(QString::number(env_.ApartmentCount));
    // Connected after the first text is in place, so building the panel does not run
    // Help1_AntLäg_Change. The button that opens the panel calls it.
    onChange(n, [this] { Help1_AntLäg_Change(); });
    onClick(klar, [this] { Help1_Frame->hide(); });
    Help1_Frame->hide();
}

// ---- load ----

void HotWater_II_Form::Form_Load()
{
    // The load fills controls whose handlers write straight back into this working copy. With
    // loaded_ false those writes still happen; recalc alone is held back. The order of the
    // statements below therefore decides what the copy contains at the end.
    HotWater_Class& m = MyHotWater_II;
    // From here on the dialog edits this copy. Leaving with the cancel button does not write it
    // back to the project.
    m.CopyOf(project_.ProjectHotWater);
    loaded_ = false;
    control<QLineEdit>(QStringLiteral("TempDef_0"))->setText(plain(m.WinterTemp));
    control<QLineEdit>(QStringLiteral("TempDef_1"))->setText(plain(m.SommerTemp));
    // Qt sends no change signal when the new text equals the old one. The boxes are built with "0"
    // and "10", so a project with just these limits would otherwise never get its split of the
    // year computed here.
    TempDef_Change(0);
    // Any stored value other than 1 shows the first choice, the distribution in per cent.
    control<QRadioButton>(QStringLiteral("Distrub_Sort_%1").arg(m.Distrub_Sort == 1 ? 1 : 0))->setChecked(true);
    resize(830, 570);
    SetFormLanguageTexts(*this, texts_);

    auto* sort = control<QComboBox>(QStringLiteral("ConsumeSort"));
    {
        // The signals are blocked while the list is rebuilt, or the passing index changes would be
        // stored as the user's choice.
        const QSignalBlocker block(sort);
        sort->clear();
        // Texts 8746 to 8750 make five entries, numbered 0 to 4, and that is the range checked
        // when the stored kind is selected below.
        for (int n = 8746; n <= 8750; ++n)
            sort->addItem(texts_.Strings(n));
        // A combo box selects its first entry as soon as an empty list gets one. Going back to -1
        // makes the later selection a real change, also for entry 0, so that its handler runs.
        sort->setCurrentIndex(-1);
    }
    for (int i = 0; i < 2; ++i) {
        auto* list = control<QComboBox>(QStringLiteral("Dimensioneringstyp_%1").arg(i));
        const QSignalBlocker block(list);
        list->clear();
        // Seven entries, 0 to 6. The last one is the kind that Dimensioneringstyp_Click treats as
        // a move to the other window.
        for (int n = 8751; n <= 8757; ++n)
            list->addItem(texts_.Strings(n));
        list->setCurrentIndex(-1);
    }
    auto setLabel = [this](const QString& n, const QString& t) { control<QLabel>(n)->setText(t); };
    for (int k = 0; k < 3; ++k)
        setLabel(QStringLiteral("DistributionOverTimeDiscription_%1").arg(k), texts_.Strings(8758 + k));
    for (int i = 0; i < 3; ++i)
        setLabel(QStringLiteral("DistributionOverTimeConsequence_%1").arg(i),
                 i < 2 ? texts_.Strings(8761) : texts_.Strings(8761) + QStringLiteral("*"));
    // The hints show what an even distribution would give: 10 / 24 and 14 / 24 become 42% and 58%
    // for day and night, and 5 / 7 and 2 / 7 become 71% and 29% for workdays and weekend.
    auto pct = [this](double v) { return Format(v, QStringLiteral("0%"), env_.locale); };
    const QString both = texts_.Strings(8763);
    setLabel(QStringLiteral("Help_0"), texts_.Strings(8762) + pct(10.0 / 24) + both + pct(14.0 / 24));
    setLabel(QStringLiteral("Help_1"), texts_.Strings(8764) + pct(5.0 / 7) + both + pct(2.0 / 7));
    setLabel(QStringLiteral("Help_2"), texts_.Strings(8765) + pct(0.5) + both + pct(0.5));

    // Inputs from the working copy.
    control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_0"))->setChecked(m.PartNightTimeAuto == 1);
    // Box 1 is the summer share and box 2 the weekend share, unlike the order of the frames.
    // Checking a box runs DistributionOverTimeAuto_Click, which hides the matching share box.
    control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_1"))->setChecked(m.PartSummerTimeAuto == 1);
    control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_2"))->setChecked(m.PartWeekendTimeAuto == 1);
    // The shares are read in frame order before the boxes are filled. Filling them runs the change
    // handlers, which write to the same members.
    const float shares[3] = {m.PartSummerTime, m.PartWeekendTime, m.PartNightTime};
    for (int k = 0; k < 3; ++k)
        control<QLineEdit>(QStringLiteral("DistributionOverTime_%1").arg(k))->setText(plain(shares[k]));
    control<QCheckBox>(QStringLiteral("VVC"))->setChecked(m.VVC_Exist == 1);
    control<QLineEdit>(QStringLiteral("HeatBalance_3"))->setText(plain(m.VVC_Power));
    control<QLineEdit>(QStringLiteral("HeatBalance_4"))->setText(plain(m.VVC_PowerToWater));
    control<QLineEdit>(QStringLiteral("Consume"))->setText(plain(m.Consume));
    // A stored kind outside 0 to 4 falls back to entry 0, and the selection handler then stores
    // that 0 in the working copy.
    sort->setCurrentIndex(m.ConsumeSort >= 0 && m.ConsumeSort <= 4 ? m.ConsumeSort : 0);
    // Read before ColdWatertemp_0 is filled: that box's handler writes its number to both seasons
    // and would replace the winter value.
    const float coldWinter = m.ColdWaterTempWinter;
    control<QLineEdit>(QStringLiteral("ColdWatertemp_0"))->setText(plain(m.ColdWaterTempSummer));
    control<QLineEdit>(QStringLiteral("ColdWatertemp_1"))->setText(plain(coldWinter));
    control<QCheckBox>(QStringLiteral("ColdWatertempAuto"))->setChecked(m.ColdWatertempAuto == 1);
    control<QLineEdit>(QStringLiteral("HotWatertemp"))->setText(plain(m.HotWatertemp));
    control<QCheckBox>(QStringLiteral("VolumeOfAcumulatorAuto"))->setChecked(int(m.VolumeAuto) == 1);
    // With the automatic mode on, checking the box above has already put the automatic volume in
    // place, and the stored one must not overwrite it.
    if (int(m.VolumeAuto) == 0)
        control<QLineEdit>(QStringLiteral("VolumeOfAcumulator"))->setText(plain(m.Volume));
    control<QLineEdit>(QStringLiteral("UA_OfAcumulator"))->setText(plain(m.UA));
    control<QCheckBox>(QStringLiteral("UA_OfAcumulatorToHeatedSpace"))->setChecked(m.UA_Int == 1);
    control<QLineEdit>(QStringLiteral("MaxFlow"))->setText(FormatSignificant(m.MaxFlow, 3, env_.locale));
    control<QCheckBox>(QStringLiteral("MaxFlowAuto"))->setChecked(m.MaxFlowAuto == 1);
    control<QLineEdit>(QStringLiteral("DurationOfMaxflow"))->setText(QString::number(m.DurationOfMaxflow));
    control<QLineEdit>(QStringLiteral("HeatBalance_0"))->setText(plain(m.HeatBalance_i));
    control<QLineEdit>(QStringLiteral("HeatBalance_1"))->setText(plain(m.HeatBalance_o));
    control<QLineEdit>(QStringLiteral("HeatBalance_2"))->setText(plain(m.HeatBalance_re));
    control<QCheckBox>(QStringLiteral("HeatBalance_LossIncl"))->setChecked(m.HeatBalance_inc == 1);
    control<QLineEdit>(QStringLiteral("DimPower"))->setText(plain(m.DimEffekt));
    control<QCheckBox>(QStringLiteral("DimPowerAuto"))->setChecked(m.DimEffektAuto == 1);
    // Called by hand because setChecked sends no signal when the state stays the same, and the
    // power box still has to be shown or hidden to match.
    DimPowerAuto_Click();
    // The list shows the stored kind, 6 (district heating) too: a load never switches windows, so the
    // kind stays as stored until the user chooses another. A number no entry stands for shows the first.
    const int kind = m.Ackumlatorberäkning >= 0 && m.Ackumlatorberäkning <= 6 ? m.Ackumlatorberäkning : 0;
    control<QComboBox>(QStringLiteral("Dimensioneringstyp_0"))->setCurrentIndex(kind);
    // Both lists are set to the same kind. Their handlers run, but with loaded_ false kind 6 is
    // merely stored and does not close the dialog.
    control<QComboBox>(QStringLiteral("Dimensioneringstyp_1"))->setCurrentIndex(kind);

    // Set after the inputs have reached the working copy and right before the full calculation.
    // That one calls CalcAndUpdate directly, since recalc would do nothing yet.
    m.Ready = true;
    CalcAndUpdate();
    // The stored mode is applied first as a command that shows or hides controls, then as the
    // state of the box, and last through DetaledInputs_MouseUp, which reads that box.
    DoCommandWhithList(m.DetaledInputs == 1 ? QStringLiteral("View") : QStringLiteral("Hide"));
    control<QCheckBox>(QStringLiteral("DetaledInputs"))->setChecked(m.DetaledInputs == 1);
    Flikar->setCurrentIndex(0);
    // The argument true suppresses the question. In the simple mode this step puts the standard
    // values in place; in the detailed mode it shows the extra inputs.
    DetaledInputs_MouseUp(true);
    loaded_ = true;
    // The steps above changed inputs while recalc was still held back, so one last calculation
    // brings results and diagrams in line with them.
    CalcAndUpdate();
}

// ---- recalculation ----

void HotWater_II_Form::recalc()
{
    // During the load, and while the detailed controls are being switched on, many inputs change
    // in a row. The caller clears loaded_ for that time and asks for one calculation at the end.
    if (loaded_)
        CalcAndUpdate();
}

// Carries out one full round: window state into the mirror, Calc, mirror back into the window,
// diagrams. Writing back can itself change an input, whose handler calls recalc and lands here
// again. The guard turns such a nested call into pending_, so the calculation is repeated
// afterwards and not run inside itself.
void HotWater_II_Form::CalcAndUpdate()
{
    if (calculating_) {
        pending_ = true;  // an input written back by the recalculation asks for one more pass
        return;
    }
    calculating_ = true;
    auto label = [this](const char* n) { return control<QLabel>(QString::fromUtf8(n)); };
    auto widget = [this](const char* n) { return findChild<QWidget*>(QString::fromUtf8(n)); };
    // At most three passes. Usually the written texts equal those already shown, no signal comes
    // and the loop ends early; inputs that keep changing each other stop after the third pass, and
    // a request still open then is dropped.
    for (int pass = 0; pass < 3; ++pass) {
        pending_ = false;
        // The mirror is the model's picture of the window. What Calc does not touch must come back
        // as it was, so the present texts, colours and visibilities are read in first; a control
        // missing here would be overwritten with an old value below.
        HotWaterWindowMirror& M = MyHotWater_II.mirror;
        M.ShowDimPwCaption = label("ShowDimPw")->text();
        M.MaxFlowText = control<QLineEdit>(QStringLiteral("MaxFlow"))->text();
        M.HeatBalanceResCaption = label("HeatBalanceRes")->text();
        M.ShowAverageFlowCaption = label("ShowAverageFlow")->text();
        M.LowestPowerCaptionText = label("LowestPowerCaption")->text();
        M.ShowAckTimeCaption = label("ShowAckTime")->text();
        M.DurationOfMaxflowConsequenceCaption = label("DurationOfMaxflowConsequence")->text();
        M.DimPowerText = control<QLineEdit>(QStringLiteral("DimPower"))->text();
        // isHidden gives the control's own setting. isVisible would be false for anything on a tab
        // that is not in front, and the write-back would then hide it for good.
        M.HeatBalanceLossInclVisible = !widget("HeatBalance_LossIncl")->isHidden();
        M.DimPowerAutoVisible = !widget("DimPowerAuto")->isHidden();
        M.DimPowerVisible = !widget("DimPower")->isHidden();
        auto* duration = control<QLineEdit>(QStringLiteral("DurationOfMaxflow"));
        // Colours travel as signed 32-bit numbers in the mirror and are converted back on the way
        // out, so the box keeps its colours unless Calc changes them.
        M.DurationOfMaxflowBackColor = std::int32_t(numberFromColor(duration->palette().color(QPalette::Base)));
        M.DurationOfMaxflowForeColor = std::int32_t(numberFromColor(duration->palette().color(QPalette::Text)));
        M.DimPowerAutoValue = vb(control<QCheckBox>(QStringLiteral("DimPowerAuto")));
        M.DurationOfMaxflowConsequenceVisible = !widget("DurationOfMaxflowConsequence")->isHidden();
        M.VolumeOfAcumulatorVisible = !widget("VolumeOfAcumulator")->isHidden();
        M.VolumeOfAcumulatorText = control<QLineEdit>(QStringLiteral("VolumeOfAcumulator"))->text();
        M.MaxFlowConsequenceCaption = label("MaxFlowConsequence")->text();
        M.ShowResultCaption = label("ShowResult")->text();
        M.ShowAckTimeVisible = !widget("ShowAckTime")->isHidden();
        M.ShowDimPwVisible = !widget("ShowDimPw")->isHidden();
        M.ShowResultVisible = !widget("ShowResult")->isHidden();
        M.DurationOfMaxflowDescriptionVisible = !widget("DurationOfMaxflowDescription")->isHidden();
        M.DurationOfMaxflowVisible = !duration->isHidden();
        M.DurationOfMaxflowSortVisible = !widget("DurationOfMaxflowSort")->isHidden();
        // If the calculation fails, its message is shown and the loop ends before the write-back.
        // Controls and diagrams keep what they showed, and calculating_ is still cleared below the
        // loop, so the next edit can calculate again.
        try {
            MyHotWater_II.Calc(env_, texts_, prompt_);
        } catch (const std::exception& e) {
            prompt_.message(texts_.Strings(8877) + QString::fromUtf8(e.what()));
            break;
        }
        label("ShowDimPw")->setText(M.ShowDimPwCaption);
        // A text that differs from the one in the box counts as an edit: numberField's handler
        // stores the number and asks for another pass. An unchanged text causes nothing.
        control<QLineEdit>(QStringLiteral("MaxFlow"))->setText(M.MaxFlowText);
        label("HeatBalanceRes")->setText(M.HeatBalanceResCaption);
        label("ShowAverageFlow")->setText(M.ShowAverageFlowCaption);
        label("LowestPowerCaption")->setText(M.LowestPowerCaptionText);
        label("ShowAckTime")->setText(M.ShowAckTimeCaption);
        label("DurationOfMaxflowConsequence")->setText(M.DurationOfMaxflowConsequenceCaption);
        control<QLineEdit>(QStringLiteral("DimPower"))->setText(M.DimPowerText);
        widget("HeatBalance_LossIncl")->setVisible(M.HeatBalanceLossInclVisible);
        widget("DimPowerAuto")->setVisible(M.DimPowerAutoVisible);
        widget("DimPower")->setVisible(M.DimPowerVisible);
        QPalette p = duration->palette();
        p.setColor(QPalette::Base, colorFromNumber(std::uint32_t(M.DurationOfMaxflowBackColor)));
        p.setColor(QPalette::Text, colorFromNumber(std::uint32_t(M.DurationOfMaxflowForeColor)));
        duration->setPalette(p);
        // A changed state runs DimPowerAuto_Click, which stores the flag and switches the power
        // box.
        control<QCheckBox>(QStringLiteral("DimPowerAuto"))->setChecked(M.DimPowerAutoValue == 1);
        widget("DurationOfMaxflowConsequence")->setVisible(M.DurationOfMaxflowConsequenceVisible);
        widget("VolumeOfAcumulator")->setVisible(M.VolumeOfAcumulatorVisible);
        control<QLineEdit>(QStringLiteral("VolumeOfAcumulator"))->setText(M.VolumeOfAcumulatorText);
        label("MaxFlowConsequence")->setText(M.MaxFlowConsequenceCaption);
        label("ShowResult")->setText(M.ShowResultCaption);
        widget("ShowAckTime")->setVisible(M.ShowAckTimeVisible);
        widget("ShowDimPw")->setVisible(M.ShowDimPwVisible);
        widget("ShowResult")->setVisible(M.ShowResultVisible);
        widget("DurationOfMaxflowDescription")->setVisible(M.DurationOfMaxflowDescriptionVisible);
        duration->setVisible(M.DurationOfMaxflowVisible);
        widget("DurationOfMaxflowSort")->setVisible(M.DurationOfMaxflowSortVisible);
        // This text travels one way, from the model to the window, and so was not read in at the
        // start of the pass.
        label("DescriptionOfConsume")->setText(M.DescriptionOfConsumeText);
        // An empty text means that the model has nothing to say about this share, and the box
        // keeps the user's text. A filled one goes through the box's handler, which also updates
        // both captions.
        for (int k = 0; k < 3; ++k)
            if (!M.DistributionOverTimeText[k].isEmpty())
                control<QLineEdit>(QStringLiteral("DistributionOverTime_%1").arg(k))->setText(M.DistributionOverTimeText[k]);

        drawDiagrams();
        if (!pending_)
            break;
    }
    calculating_ = false;
}

// Draws the three result diagrams from the working copy as it stands, without calculating. That is
// why redrawSoon can use it after a resize. The picture of the year's temperatures is drawn by
// Draw_Temp.
void HotWater_II_Form::drawDiagrams()
{
    MyHotWater_II.Draw_WaterTemp(*Watertempgraph, texts_);
    // A small local carrier for what the loss diagram needs from the window and what it hands
    // back. The two label texts are valid after Draw_Lossis has run, so they are copied
    // afterwards.
    LossDiagramWindow lossWindow;
    lossWindow.Lossisgraph = Lossisgraph;
    lossWindow.UA_OfAcumulatorToHeatedSpace = vb(control<QCheckBox>(QStringLiteral("UA_OfAcumulatorToHeatedSpace")));
    MyHotWater_II.Draw_Lossis(lossWindow, env_, texts_);
    control<QLabel>(QStringLiteral("Additional_Loss_from_ack_0"))->setText(lossWindow.Additional_Loss_from_ack[0]);
    control<QLabel>(QStringLiteral("Additional_Loss_from_ack_1"))->setText(lossWindow.Additional_Loss_from_ack[1]);
    MyHotWater_II.Draw_Distrub(*Distrub_graph, env_, texts_);
}

void HotWater_II_Form::redrawSoon()
{
    // Further resizes before the queued redraw add nothing, as it will draw for the latest size
    // anyway.
    if (redrawQueued_)
        return;
    redrawQueued_ = true;
    // A delay of 0 runs the redraw once control is back in the event loop. With the dialog as
    // context object, Qt drops the call if the dialog is gone by then. The flag is cleared first,
    // so a resize during the drawing can queue a new one.
    QTimer::singleShot(0, this, [this] {
        redrawQueued_ = false;
        // Before the load is done there is nothing complete to draw, and a running calculation
        // draws by itself at the end of its pass.
        if (loaded_ && !calculating_)
            drawDiagrams();
    });
}

// ---- mode ----

void HotWater_II_Form::DoCommandWhithOne(const QString& command, QWidget* c, int hide)
{
    // Names are looked up at run time, and a control that was not found is skipped.
    if (!c)
        return;
    // hide = 1 outranks the command, so a control listed with it stays hidden even under "View".
    if (hide == 1) {
        c->setVisible(false);
        return;
    }
    if (command == QStringLiteral("View")) {
        c->setVisible(true);
    } else if (command == QStringLiteral("Hide")) {
        c->setVisible(false);
    } else if (command == QStringLiteral("RedText") || command == QStringLiteral("BlackText")) {
        // Control classes take their text colour from different palette roles: a label from
        // WindowText, a line edit from Text and a push button from ButtonText. Setting all three
        // lets one command serve every kind of control in the lists.
        QPalette p = c->palette();
        const QColor colour = command == QStringLiteral("RedText") ? QColor(255, 0, 0) : QColor(0, 0, 0);
        p.setColor(QPalette::WindowText, colour);
        p.setColor(QPalette::Text, colour);
        p.setColor(QPalette::ButtonText, colour);
        c->setPalette(p);
    } else {
        prompt_.message(QStringLiteral("Cant recognize command ") + command);
    }
}

// Applies one command to the controls of the detailed mode. "View" and "Hide" switch them;
// "RedText" and "BlackText" mark and unmark the values that leaving the mode would reset. The
// background follows the command, so "BlackText" also turns the window yellow and a return to the
// detailed mode needs "View" again.
void HotWater_II_Form::DoCommandWhithList(const QString& command)
{
    auto w = [this](const QString& n) { return findChild<QWidget*>(n); };
    for (const char* n : {"ColdWatertempLabel_0", "ColdWatertempLabel_1", "ColdWatertempLabel_2", "ColdWatertemp_0",
                          "HeatBalanceText_0", "HeatBalanceText_1"})
        DoCommandWhithOne(command, w(QString::fromUtf8(n)), 0);
    // These four are hidden whatever the command says, in the detailed mode too.
    for (const char* n : {"HeatBalanceText_2", "HeatBalance_2", "HeatBalanceSort_2", "VVC"})
        DoCommandWhithOne(command, w(QString::fromUtf8(n)), 1);
    // Done for every command. If the box was checked, VVC_Click runs, sets VVC_Exist to 0 and puts
    // 0 in both VVC inputs; callers that want one calculation clear loaded_ around this.
    control<QCheckBox>(QStringLiteral("VVC"))->setChecked(false);
    for (const char* n : {"HeatBalance_0", "HeatBalance_1", "HeatBalanceSort_0", "HeatBalanceSort_1", "AckUAFrame",
                          "UA_OfAcumulatorDescription_0", "UA_OfAcumulatorDescription_1", "UA_OfAcumulator",
                          "UA_OfAcumulatorCaption", "UA_OfAcumulatorSort", "UA_OfAcumulatorToHeatedSpace",
                          "DurationOfMaxflowDescription", "DurationOfMaxflow", "DurationOfMaxflowCaption",
                          "DurationOfMaxflowSort", "HeatBalance_LossIncl", "Dimensioneringstyp_0", "Dimensioneringstyp_1"})
        DoCommandWhithOne(command, w(QString::fromUtf8(n)), 0);
    // Marking covers more controls than showing and hiding does, because the values below are
    // reset as well although they stay on screen in the simple mode.
    if (command == QStringLiteral("RedText") || command == QStringLiteral("BlackText")) {
        // A share in automatic mode is not the user's own and loses nothing, so it is left
        // unmarked. Auto box 1 goes with share box 0, summer, and auto box 0 with share box 2,
        // night.
        if (!control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_1"))->isChecked())
            DoCommandWhithOne(command, w(QStringLiteral("DistributionOverTime_0")), 0);
        if (!control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_0"))->isChecked())
            DoCommandWhithOne(command, w(QStringLiteral("DistributionOverTime_2")), 0);
        for (const char* n : {"VolumeOfAcumulatorAuto", "VolumeOfAcumulatorCaption", "VolumeOfAcumulatorDescription_0",
                              "VolumeOfAcumulatorDescription_1", "VolumeOfAcumulator", "VolumeOfAcumulatorSort",
                              "MaxFlowDescription", "MaxFlow", "MaxFlowSort"})
            DoCommandWhithOne(command, w(QString::fromUtf8(n)), 0);
    }
    if (command == QStringLiteral("View") || command == QStringLiteral("RedText"))
        SetBackground(LightRed);
    else if (command == QStringLiteral("Hide") || command == QStringLiteral("BlackText"))
        SetBackground(LightYellow);
}

void HotWater_II_Form::SetBackground(std::uint32_t colour)
{
    for (const char* n : {"InputMenu", "DetaledInputs", "Tab_Ack", "VolumeFrame", "VolumeOfAcumulatorAuto", "AckUAFrame",
                          "UA_OfAcumulatorToHeatedSpace", "Tab_Temp", "ColdWatertempAuto", "Tab_Energy_0", "Tab_Energy_1",
                          "TypeDay_Frame_0", "TypeDay_Frame_1", "TypeDay_Frame_2", "HeatBalance_LossIncl",
                          "DistributionOverTimeAuto_0", "DistributionOverTimeAuto_1", "DistributionOverTimeAuto_2",
                          "Tab_Lossis", "Distrub_Sort_0", "Distrub_Sort_1", "Tab_Dim_0", "Tab_Dim_1", "DimPowerAuto",
                          "MaxFlowAuto", "Tab_First", "VVC"}) {
        // Qt paints a child widget's window colour only if autoFillBackground is set, so the
        // palette change alone would not show on these controls.
        if (QWidget* c = findChild<QWidget*>(QString::fromUtf8(n))) {
            QPalette p = c->palette();
            p.setColor(QPalette::Window, colorFromNumber(colour));
            c->setPalette(p);
            c->setAutoFillBackground(true);
        }
    }
}

// Puts the standard values into the controls and lets their change handlers carry them to the
// model. A control that already holds the standard value sends no signal and needs none. The
// question, if one is wanted, belongs to the caller.
void HotWater_II_Form::resetToStandard()
{
    control<QLineEdit>(QStringLiteral("ColdWatertemp_0"))->setText(QStringLiteral("8"));
    control<QLineEdit>(QStringLiteral("ColdWatertemp_1"))->setText(QStringLiteral("8"));
    control<QCheckBox>(QStringLiteral("ColdWatertempAuto"))->setChecked(true);
    // Summer and night shares go back to automatic. Box 2, the weekend share, keeps its state.
    for (int i : {1, 0}) {
        control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_%1").arg(i))->setChecked(true);
    }
    for (int i = 0; i < 3; ++i)
        control<QLineEdit>(QStringLiteral("HeatBalance_%1").arg(i))->setText(QStringLiteral("0"));
    control<QCheckBox>(QStringLiteral("VVC"))->setChecked(false);
    // Called by hand for the case that the box was unchecked already: the two VVC rows must be
    // hidden and zeroed then too.
    VVC_Click();
    control<QCheckBox>(QStringLiteral("MaxFlowAuto"))->setChecked(true);
    // Checking this box also replaces the volume by the automatic one, as
    // VolumeOfAcumulatorAuto_Click describes.
    control<QCheckBox>(QStringLiteral("VolumeOfAcumulatorAuto"))->setChecked(true);
    control<QComboBox>(QStringLiteral("Dimensioneringstyp_0"))->setCurrentIndex(1);
}

// Handles the change between detailed and simple inputs. Turning the details on shows the controls
// and calculates once. Turning them off resets values, so the user is asked first, with the
// affected values in red; on load the reset happens without a question.
void HotWater_II_Form::DetaledInputs_MouseUp(bool fromLoad)
{
    auto* box = control<QCheckBox>(QStringLiteral("DetaledInputs"));
    // Stored before anything else, because DistributionOverTimeAuto_Click and MaxFlowAuto_Click
    // read the mode from the working copy to decide what to show.
    MyHotWater_II.DetaledInputs = vb(box);
    Lossisgraph->setVisible(box->isChecked());
    auto* noLoss = control<QLabel>(QStringLiteral("NoLossis"));
    noLoss->setVisible(!box->isChecked());
    noLoss->setText(texts_.Strings(8734));
    VVC_Click();
    // The index decides which flag is stored. The method refreshes the visibility of the three
    // frames in any case, so one call is enough after a change of mode.
    DistributionOverTimeAuto_Click(0);
    auto showDetailed = [this] {
        // "View" can uncheck the VVC box and change texts, and each change would start a
        // calculation. Holding loaded_ down and restoring its former value leaves one calculation,
        // and none at all during the load.
        const bool was = loaded_;
        loaded_ = false;
        DoCommandWhithList(QStringLiteral("View"));
        loaded_ = was;
        recalc();
    };
    if (box->isChecked()) {
        showDetailed();
        return;
    }
    if (fromLoad) {
        const bool was = loaded_;
        DoCommandWhithList(QStringLiteral("BlackText"));
        resetToStandard();
        DoCommandWhithList(QStringLiteral("Hide"));
        loaded_ = was;
        return;
    }
    // The order is mark, ask, unmark, and then reset or go back. The red marks have to be in place
    // before the question, which waits for the answer.
    DoCommandWhithList(QStringLiteral("RedText"));
    const Answer a = prompt_.message(texts_.Strings(8816), Buttons::YesNo, Icon::Question,
                                     texts_.Strings(8817));
    DoCommandWhithList(QStringLiteral("BlackText"));
    if (a == Answer::Yes) {
        resetToStandard();
        DoCommandWhithList(QStringLiteral("Hide"));
    } else {
        // The click has already unchecked the box, so the state is restored by hand: the box, the
        // flag and the loss diagram, and then the detailed view, which also brings back the red
        // background.
        box->setChecked(true);
        MyHotWater_II.DetaledInputs = 1;
        Lossisgraph->setVisible(true);
        noLoss->setVisible(false);
        showDetailed();
    }
}

// ---- inputs ----

void HotWater_II_Form::VVC_Click()
{
    auto* vvc = control<QCheckBox>(QStringLiteral("VVC"));
    MyHotWater_II.VVC_Exist = vb(vvc);
    // Rows 3 and 4 of the losses tab make sense only with VVC, so label, box and unit follow the
    // check box together.
    for (int i : {3, 4})
        for (const QString& n : {QStringLiteral("HeatBalanceText_%1"), QStringLiteral("HeatBalance_%1"), QStringLiteral("HeatBalanceSort_%1")})
            findChild<QWidget*>(n.arg(i))->setVisible(vvc->isChecked());
    // Zero texts run the boxes' handlers and so clear VVC_Power and VVC_PowerToWater in the model;
    // hiding the boxes alone would leave the old values in the calculation.
    if (!vvc->isChecked()) {
        control<QLineEdit>(QStringLiteral("HeatBalance_3"))->setText(QStringLiteral("0"));
        control<QLineEdit>(QStringLiteral("HeatBalance_4"))->setText(QStringLiteral("0"));
    }
}

// Stores a share from its caption and shows the rest in the partner caption. Shares are in per
// cent: index 5 with the text "40" stores 40 as the night share and writes 60 in caption 4. An
// even index stores nothing and just asks for a recalculation.
void HotWater_II_Form::DistributionOverTimeCaption_Change(int index)
{
    if (index == 1 || index == 3 || index == 5) {
        const float v = float(num(control<QLabel>(QStringLiteral("DistributionOverTimeCaption_%1").arg(index))->text()));
        if (index == 1)
            MyHotWater_II.PartSummerTime = v;
        else if (index == 3)
            MyHotWater_II.PartWeekendTime = v;
        else
            MyHotWater_II.PartNightTime = v;
        control<QLabel>(QStringLiteral("DistributionOverTimeCaption_%1").arg(index - 1))->setText(plain(100 - v));
    }
    recalc();
}

void HotWater_II_Form::DistributionOverTimeAuto_Click(int index)
{
    auto box = [this](int i) { return control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_%1").arg(i)); };
    // Index 0 is the night, 1 the summer and 2 the weekend share, the numbering of the auto boxes
    // and not that of the frames.
    const std::int16_t v = vb(box(index));
    if (index == 0)
        MyHotWater_II.PartNightTimeAuto = v;
    else if (index == 1)
        MyHotWater_II.PartSummerTimeAuto = v;
    else
        MyHotWater_II.PartWeekendTimeAuto = v;
    // Calc runs here also while the load is going on. Nothing is reported at this point; once the
    // form is loaded, the recalc at the end runs Calc again and shows the message of a failure
    // there.
    try {
        MyHotWater_II.Calc(env_, texts_, prompt_);
    } catch (const std::exception&) {
    }
    // An automatic share needs no box. The pairs are auto box 0 with share 2, 1 with share 0 and 2
    // with share 1.
    control<QLineEdit>(QStringLiteral("DistributionOverTime_2"))->setVisible(!box(0)->isChecked());
    control<QLineEdit>(QStringLiteral("DistributionOverTime_0"))->setVisible(!box(1)->isChecked());
    control<QLineEdit>(QStringLiteral("DistributionOverTime_1"))->setVisible(!box(2)->isChecked());
    const bool detailed = MyHotWater_II.DetaledInputs == 1;
    // In the detailed mode the three frames are shown. In the simple mode a frame remains only if
    // its share is set by hand: with auto box 1 checked, frame 0 and its hint Help_2 disappear.
    const bool frames[3] = {detailed || !box(1)->isChecked(), detailed || !box(2)->isChecked(), detailed || !box(0)->isChecked()};
    for (int k = 0; k < 3; ++k)
        findChild<QWidget*>(QStringLiteral("TypeDay_Frame_%1").arg(k))->setVisible(frames[k]);
    control<QLabel>(QStringLiteral("Help_2"))->setVisible(frames[0]);
    control<QLabel>(QStringLiteral("Help_1"))->setVisible(frames[1]);
    control<QLabel>(QStringLiteral("Help_0"))->setVisible(frames[2]);
    recalc();
}

void HotWater_II_Form::Dimensioneringstyp_Click(int index)
{
    const int kind = control<QComboBox>(QStringLiteral("Dimensioneringstyp_%1").arg(index))->currentIndex();
    MyHotWater_II.Ackumlatorberäkning = std::int16_t(kind);
    // Kind 6 is not handled in this dialog. The choice is stored and, when the user made it,
    // Menu_Click offers to save and opens the other window; no recalculation follows in either
    // case.
    if (kind == 6) {
        if (loaded_)
            Menu_Click();
        return;
    }
    findChild<QWidget*>(QStringLiteral("Tab_Dim_0"))->hide();
    findChild<QWidget*>(QStringLiteral("Tab_Dim_1"))->show();
    recalc();
}

// Keeps flag and box in step: in automatic mode the box is hidden, and its caption shows the value
// in the same place.
void HotWater_II_Form::DimPowerAuto_Click()
{
    auto* box = control<QCheckBox>(QStringLiteral("DimPowerAuto"));
    MyHotWater_II.DimEffektAuto = vb(box);
    control<QLineEdit>(QStringLiteral("DimPower"))->setVisible(!box->isChecked());
    recalc();
}

void HotWater_II_Form::MaxFlowAuto_Click()
{
    auto* box = control<QCheckBox>(QStringLiteral("MaxFlowAuto"));
    MyHotWater_II.MaxFlowAuto = vb(box);
    control<QLineEdit>(QStringLiteral("MaxFlow"))->setVisible(!box->isChecked());
    // The duration can be edited only in the detailed mode and with a flow given by hand. The
    // calculation that follows may still change this through the mirror.
    control<QLineEdit>(QStringLiteral("DurationOfMaxflow"))->setVisible(MyHotWater_II.DetaledInputs == 1 && !box->isChecked());
    recalc();
}

void HotWater_II_Form::VolumeOfAcumulatorAuto_Click()
{
    auto* box = control<QCheckBox>(QStringLiteral("VolumeOfAcumulatorAuto"));
    MyHotWater_II.VolumeAuto = vb(box);
    auto* volume = control<QLineEdit>(QStringLiteral("VolumeOfAcumulator"));
    volume->setVisible(!box->isChecked());
    // The automatic volume has two steps, decided by the model's energy: 4999 gives 300 l and 5000
    // gives 1000 l. The text goes through the box's handler, which stores it in the model before
    // the recalculation below.
    if (box->isChecked())
        volume->setText(MyHotWater_II.HotWaterEnergy(0, 0) >= 5000 ? QStringLiteral("1000") : QStringLiteral("300"));
    recalc();
}

// ---- year split ----

void HotWater_II_Form::TempDef_Change(int index)
{
    // Stores one limit, lets the model divide the year again and describes the result in words.
    // Both limits must already be in the working copy, since GetSommerPart needs the pair;
    // Form_Load makes sure of that by copying the project first.
    HotWater_Class& m = MyHotWater_II;
    const auto typed = fields_.value(control<QLineEdit>(QStringLiteral("TempDef_%1").arg(index)));
    if (!typed)
        return;  // no temperature: leaving the box says so
    const float v = float(*typed);
    if (index == 1)
        m.SommerTemp = v;
    else
        m.WinterTemp = v;
    m.GetSommerPart(env_);
    auto set = [this](const QString& n, const QString& t) { control<QLabel>(n)->setText(t); };
    auto pct = [this](double s) { return Format(s, QStringLiteral("#0%"), env_.locale); };
    const QString all = texts_.Strings(8766);
    const QString none = texts_.Strings(8767);
    const QString takes = texts_.Strings(8768);
    const QString ofYear = texts_.Strings(8769);
    // A year that is wholly summer leaves nothing for the winter, so WinterPart is set to 0 along
    // with it; the branch below does the same the other way round. Label 0 speaks of the winter, 1
    // of the summer and 2 of the time between the limits.
    if (m.SommerPart == 1) {
        m.WinterPart = 0;
        set(QStringLiteral("TempDefConseq_1"), all);
        set(QStringLiteral("TempDefConseq_0"), none);
        set(QStringLiteral("TempDefConseq_2"), none);
    } else {
        set(QStringLiteral("TempDefConseq_1"), m.SommerPart != 0 ? takes + pct(m.SommerTempAndel) + ofYear : none);
        if (m.WinterPart == 1) {
            m.SommerPart = 0;
            set(QStringLiteral("TempDefConseq_0"), all);
            set(QStringLiteral("TempDefConseq_1"), none);
            set(QStringLiteral("TempDefConseq_2"), none);
        } else {
            set(QStringLiteral("TempDefConseq_0"), m.WinterPart != 0 ? takes + pct(m.WinterTempAndel) + ofYear : none);
            // The share between the limits is a computed float and may miss 0 or 1 by a rounding
            // error. Anything above 0.999999 is described as the whole and anything below 0.000001
            // as nothing; 0.25 is printed as 25%.
            const QString between = texts_.Strings(8770);
            set(QStringLiteral("TempDefConseq_2"), m.BetweenTempAndel > 0.999999f ? between + texts_.Strings(8771)
                                                   : m.BetweenTempAndel < 0.000001f ? between + texts_.Strings(8772)
                                                   : between + texts_.Strings(8773) + pct(m.BetweenTempAndel) + texts_.Strings(8774));
        }
    }
    // Builds a heading such as the text for weekend followed by " (29%)". The two season headings
    // change with the limits, while those for week and day use the fixed parts 2 / 7, 5 / 7, 14 /
    // 24 and 10 / 24.
    auto share = [this, &pct](int text, double part) { return texts_.Strings(text) + QStringLiteral(" (") + pct(part) + ")"; };
    set(QStringLiteral("SummerWinterCaption_0"), share(3128, m.WinterTempAndel));
    set(QStringLiteral("SummerWinterCaption_1"), share(3130, m.SommerTempAndel));
    set(QStringLiteral("SummerWinterCaption_2"), share(8716, 2.0 / 7));
    set(QStringLiteral("SummerWinterCaption_3"), share(8715, 5.0 / 7));
    set(QStringLiteral("SummerWinterCaption_4"), share(480, 14.0 / 24));
    set(QStringLiteral("SummerWinterCaption_5"), share(481, 10.0 / 24));
    // The picture is redrawn at once, also during the load, because it depends only on the limits
    // and the climate and not on Calc.
    Draw_Temp();
    recalc();
}

// Draws the year as a duration curve of the outdoor temperature, with the hours on the x axis and
// °C on the y axis. The winter share is marked from the left and the summer share from the right.
// What is drawn later covers what came before, so the fields come first, then limits and grid, and
// the climate curve last.
void HotWater_II_Form::Draw_Temp()
{
    const HotWater_Class& m = MyHotWater_II;
    HotWaterPicture& p = *OutDoorTemp;
    p.setVisible(true);
    p.Cls();
    // The scale runs from -1000 to 9700 hours and from 40 down to -30 °C. This leaves a margin for
    // the labels around the plot, which spans 0 to 8760 h and -20 to 30 °C.
    p.Scale(-1000, 40, 9700, -30);
    // A summer limit below the winter limit would make the two seasons overlap. It is shown as an
    // error, in the label, the boxes and the picture's background, but the limits are kept as
    // typed.
    const bool error = m.SommerTemp < m.WinterTemp;
    control<QLabel>(QStringLiteral("ErrorPic"))->setVisible(error);
    const std::uint32_t back = error ? 16576u : 0xFFFFFFu;
    const QColor text = error ? Qt::white : Qt::black;
    for (int i = 0; i < 2; ++i) {
        auto* box = control<QLineEdit>(QStringLiteral("TempDef_%1").arg(i));
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, colorFromNumber(back));
        pal.setColor(QPalette::Text, text);
        box->setPalette(pal);
    }
    p.FilledBox(-1000, 40, 9700, -30, back);
    p.setDrawWidth(1);
    p.setFont(QStringLiteral("Arial"), 8);
    // Negative in this scale, where y grows upward: a text printed at y reaches down from y by -h.
    const double h = p.TextHeight(QStringLiteral("I"));
    // With a summer share of 0.25 the field starts at 0.75 * 8760 = 6570 h and reaches to the end
    // of the year, from the summer limit up to 30 °C. The winter field mirrors it from hour 0,
    // below its own limit.
    p.FilledBox(8760, 30, (1 - m.SommerTempAndel) * 8760, m.SommerTemp, RGBColor(255, 192, 192));
    p.FilledBox(0, -20, m.WinterTempAndel * 8760, m.WinterTemp, RGBColor(0, 255, 255));
    p.setDrawWidth(3);
    p.Line(0, m.SommerTemp, 8760, m.SommerTemp, RGBColor(255, 0, 0));
    p.Line((1 - m.SommerTempAndel) * 8760, -22, (1 - m.SommerTempAndel) * 8760, 30, RGBColor(255, 0, 0));
    p.Line(0, m.WinterTemp, 8760, m.WinterTemp, RGBColor(0, 0, 255));
    p.Line(m.WinterTempAndel * 8760, -22, m.WinterTempAndel * 8760, 30, RGBColor(0, 0, 255));
    p.setDrawWidth(1);
    for (int T = -20; T <= 30; T += 5)
        p.Line(0, T, 8760, T, RGBColor(192, 192, 192));
    // The darker lines at every tenth degree are drawn over the lighter ones at every fifth, and
    // these alone are labelled.
    for (int T = -20; T <= 30; T += 10) {
        p.Line(0, T, 8760, T, RGBColor(128, 128, 128));
        const QString label = QString::number(T);
        // Since h is negative, T - 0.5 * h lies half a text height above the line. With h = -3 and
        // T = 10 the label starts at 11.5 and ends at 8.5, centred on its line.
        p.Print(-500 - 0.3 * p.TextWidth(label), T - 0.5 * h, label);
    }
    for (int X = 0; X <= 8500; X += 500)
        p.Line(X, -20, X, 30, RGBColor(192, 192, 192));
    for (int X = 0; X <= 8500; X += 1000) {
        p.Line(X, -20, X, 30, RGBColor(128, 128, 128));
        const QString label = QString::number(X);
        p.Print(X - 0.5 * p.TextWidth(label), -25 - 0.4 * h, label);
    }
    p.Line(0, -20, 0, 30, 0);
    p.Line(8760, -20, 8760, 20, 0);
    p.Line(0, -20, 8760, -20, 0);
    p.Line(0, 20, 8760, 20, 0);
    p.Print(-500, 35 - 0.4 * h, texts_.Strings(8818));
    const QString title = texts_.Strings(8819);
    // A patch in the background colour is laid under the title first, so that the grid lines do
    // not run through the letters.
    p.FilledBox(5500, -15 + 0.4 * h, 5500 + p.TextWidth(title), -15 - 0.4 * h, back);
    p.Print(5500, -15 - 0.4 * h, title);
    p.setDrawWidth(3);
    const int lo = env_.ClimateLowestClass, hi = env_.ClimateHighestClass;
    // The cumulative share comes in per cent, and 87.6 is 8760 / 100, so 50 per cent lands at hour
    // 4380.
    auto c = [this](int n) { return env_.ClimateCumulativeShare(0, n) * 87.6; };
    // Climate class n stands for n / 2 °C. The curve rises from the lower left corner to the
    // lowest class, goes on class by class and is closed to the end of the year at 30 °C.
    p.Line(0, -20, c(lo), lo / 2.0, 0);
    for (int n = lo + 1; n <= hi; ++n)
        p.Line(c(n - 1), (n - 1) / 2.0, c(n), n / 2.0, 0);
    p.Line(c(hi), hi / 2.0, 8760, 30, 0);
    p.setDrawWidth(1);
}

// The panel writes to the working copy while the user types, so the limits are noted here for a
// possible cancel. The panel is then laid over the area it belongs to.
void HotWater_II_Form::Define_Click()
{
    SavedSommerTemp = MyHotWater_II.SommerTemp;
    SavedWinterTemp = MyHotWater_II.WinterTemp;
    SetYearParts->setGeometry(findChild<QWidget*>(QStringLiteral("Tab_Energy_1"))->rect());
    SetYearParts->show();
    SetYearParts->raise();
}

void HotWater_II_Form::SetYearParts_OkCancel_Click(int index)
{
    // Index 1 is cancel. For Ok there is nothing to store, as accepted limits are already in the
    // working copy.
    if (index == 1) {
        control<QLineEdit>(QStringLiteral("TempDef_1"))->setText(plain(SavedSommerTemp));
        control<QLineEdit>(QStringLiteral("TempDef_0"))->setText(plain(SavedWinterTemp));
        // The texts set above went through TempDef_Change, which renewed the split and the picture
        // but stored the limits as read back from their printed form. The saved floats are put
        // back after that, so this order matters.
        MyHotWater_II.SommerTemp = SavedSommerTemp;
        MyHotWater_II.WinterTemp = SavedWinterTemp;
    }
    SetYearParts->hide();
}

// The result table of the distribution over time at three representative outdoor temperatures: the
// middle of the two limits for the whole year, 1 °C below the winter limit for the winter and 1 °C above
// the summer limit for the summer. Season index 1 is the winter and 2 the summer throughout, as in the
// model's factor tables and the table's group headings, so every row shows one season's own figures.
void HotWater_II_Form::ShowCop_Click()
{
    // With limits of 0 and 10 °C the classes are 0 + 10 = 10, 2 * 0 - 2 = -2 and 2 * 10 + 2 = 22,
    // that is 5 °C, -1 °C and 11 °C.
    const HotWater_Class& m = MyHotWater_II;
    // Representative class of each season index (0 whole year, 1 winter, 2 summer); class n is n/2 °C.
    const std::int16_t R[3] = {CInt(double(m.SommerTemp + m.WinterTemp)), CInt(double(2 * m.WinterTemp - 2)),
                               CInt(double(2 * m.SommerTemp + 2))};
    // Entry 0 is a filler that keeps the season numbers 1 and 2 usable as indexes; the loop that
    // reads the array starts at 1.
    const float partOf[3] = {0, m.WinterPart, m.SommerPart};
    // Singles keep their own (shorter) text form in the table and in the captions.
    auto fmt = [this](float v, const char* pattern) {
        return Format(DynamicValue(v), QString::fromLatin1(pattern), env_.locale);
    };

    ShowHotwaterenergy table(prompt_, env_.locale, this);
    table.translate(texts_);
    table.Color3D();
    table.ClearRows();
    table.SuperHead(1)->setText(texts_.Strings(8865).arg(fmt(m.WinterTemp, "0.0"), fmt(m.WinterTempAndel * 100, "0"),
                                                         fmt(m.WinterTempAndel * 8760, "0")));
    table.SuperHead(2)->setText(texts_.Strings(8866).arg(fmt(m.SommerTemp, "0.0"), fmt(m.SommerTempAndel * 100, "0"),
                                                         fmt(m.SommerTempAndel * 8760, "0")));
    // The time between the limits is divided equally between the seasons. With 0.25 winter, 0.5
    // between and 0.25 summer, both sides get (0.25 + 0.25) * 8760 = 4380 h, and together they
    // make up the whole year.
    table.SuperHead(0)->setText(texts_.Strings(8867).arg(fmt(m.BetweenTempAndel * 100, "0"),
                                                         fmt((m.BetweenTempAndel / 2 + m.WinterTempAndel) * 8760, "0"),
                                                         fmt((m.BetweenTempAndel / 2 + m.SommerTempAndel) * 8760, "0")));

    table.SetHead(0, 1, texts_.Strings(8868));
    table.SetSort(0, 1, QStringLiteral("[%]"));
    table.SetHead(1, 1, texts_.Strings(8869));
    table.SetSort(1, 1, QStringLiteral("[%]"));
    table.SetHead(2, 1, texts_.Strings(8870));
    table.SetSort(2, 1, QStringLiteral("[%]"));
    table.SetHead(3, 1, texts_.Strings(8871));
    table.SetSort(3, 1, QStringLiteral("[%]"));
    table.SetHead(4, 1, texts_.Strings(8872));
    table.SetSort(4, 1, QStringLiteral("[%]"));
    table.SetHead(9, 1, texts_.Strings(8873));
    table.SetSort(9, 1, texts_.Strings(8874));
    table.SetHead(6, 2, texts_.Strings(8875));
    table.SetSort(6, 2, QStringLiteral("%"));
    // Columns 5 and 8 carry the yearly figures of the model in their headings, in place of a name.
    table.SetHead(5, 1, fmt(m.Annly_Power, "0.0"));
    table.SetHead(8, 2, fmt(m.Annly_AveragePower, "0.0"));
    table.SetSort(8, 1, QStringLiteral("[W/m2]"));

    // Share of the year of each season, and each season's share weighted by its own factor.
    table.SetData(1, 1, 2, 6, 2, m.WinterTempAndel);
    table.SetData(2, 1, 2, 6, 2, m.SommerTempAndel);
    // In this column group 0 takes the share between the limits, although it stands for the whole
    // year elsewhere in the table.
    table.SetData(0, 1, 2, 6, 2, m.BetweenTempAndel);
    for (std::int16_t s = 1; s <= 2; ++s) {
        // Columns 6 and 7 are filled here and for a few cells only; the loop over the whole table
        // below leaves them alone.
        table.SetData(s, 0, 2, 6, 2, partOf[s] * m.GetPartOfFactors(s, 0, 0));
        table.SetData(s, 0, 2, 7, 2, m.GetPartOfFactors(s, 0, 0));
    }

    // The three indexes run over season, part of the week and part of the day, with 0 for the
    // undivided whole. That gives 27 cells in each column filled here.
    for (std::int16_t s = 0; s <= 2; ++s)
        for (std::int16_t w = 0; w <= 2; ++w)
            for (std::int16_t d = 0; d <= 2; ++d) {
                const float share = m.GetDistrubFactors(s, w, d);
                // The power depends on the season through its representative class alone, so R is
                // the link between a season row and an outdoor temperature.
                const float power = m.AveragePower(w, d, R[s]);
                table.SetData(s, w, d, 0, 1, share * 100);
                table.SetData(s, w, d, 1, 1, share);
                table.SetData(s, w, d, 2, 1, m.GetDistrubFactorsC(s, w, d));
                table.SetData(s, w, d, 3, 1, m.GetDistrubFactorsShow(s, w, d));
                table.SetData(s, w, d, 4, 1, m.GetPartOfFactors(s, w, d));
                table.SetData(s, w, d, 8, 1, power);
                // Hours of the year for this share, cut to whole hours: 0.25 gives 2190.
                table.SetData(s, w, d, 9, 1, float(Int(share * 8760)));
                // The class's power as MWh per year for the whole building.
                table.SetData(s, w, d, 5, 2, power * 8.76 * env_.Kr_Totalyta / 1000);
            }
    // The table is a local object, so the call has to wait until the user closes it.
    table.exec();
}

// ---- apply ----

void HotWater_II_Form::Help1_AntLäg_Change()
{
    // The tip follows the typing. A text that is no accepted count leaves HelpApartments_ at its
    // last value, while the tip itself is worked out for 0.
    const auto typed = fields_.value(control<QLineEdit>(QStringLiteral("Help1_AntLäg")));
    if (typed)
        HelpApartments_ = float(*typed);
    const double n = typed.value_or(0);
    const double f = HotWater_Class::Flow(float(n));
    // The flow is multiplied by 60 for the tip. A result of 1e9 or more is no usable flow, and
    // text 8820 is shown in its place.
    control<QLabel>(QStringLiteral("Help1_Tips"))->setText(
        f < 1e9 ? texts_.Strings(8876).arg(Format(n, QStringLiteral("0"), env_.locale),
                                           Format(f * 60, QStringLiteral("0"), env_.locale))
                : texts_.Strings(8820));
}

void HotWater_II_Form::Ok_Click()
{
    // A refused box keeps the window open with nothing stored.
    if (!fields_.acceptAll())
        return;
    HotWater_Class& m = MyHotWater_II;
    m.MenuTab = std::int16_t(Flikar->currentIndex());
    m.Menu = 1;
    // An even week gives the weekend 2 / 7 of the use, or 200 / 7 = 28.57 per cent. A share typed
    // by hand counts as a split of its own only if it is more than 0.01 away: 28.57 is still even,
    // 28.6 is not.
    if (!control<QCheckBox>(QStringLiteral("DistributionOverTimeAuto_2"))->isChecked() &&
        std::fabs(m.PartWeekendTime - 200.0f / 7) > 0.01f) {
        MY_WATERDAY = 1;
    } else {
        MY_WATERDAY = 0;
        // An even week is stored as automatic with the exact share, so a rounded 28.57 does not
        // remain in the project. This has to happen before the copy to the project below.
        m.PartWeekendTimeAuto = 1;
        m.PartWeekendTime = 200.0f / 7;
    }
    // The hooks are optional pointers; a missing one counts as not set.
    auto flag = [](const std::int16_t* p) { return p && *p == 1; };
    // Two day types are needed as soon as hot water, climate or operation tells workdays and
    // holidays apart. True is written as -1, and readers test for a value other than 0.
    MY_TWODAYCALC = (MY_WATERDAY == 1 || flag(hooks_.ClimateWorkdayHolidaySplit) || flag(hooks_.UseWorkdayWeekendSplit)) ? -1 : 0;
    project_.HotWaterWeekendSplit = MY_WATERDAY;
    // Read before the flag is overwritten below, because only the change from one to two day types
    // calls for copying.
    const bool wasTwo = hooks_.TwoDayTypeCalc && *hooks_.TwoDayTypeCalc != 0;
    // The holiday data start out as copies of the workday data, so that switching to two day types
    // does not by itself change the building. If the project already had two, its holiday data are
    // left alone.
    if (MY_TWODAYCALC != 0 && !wasTwo) {
        if (hooks_.CopySystemWorkdayToHoliday)
            hooks_.CopySystemWorkdayToHoliday();
        if (hooks_.CopySchedulesWorkdayToHoliday)
            hooks_.CopySchedulesWorkdayToHoliday();
    }
    if (hooks_.TwoDayTypeCalc)
        *hooks_.TwoDayTypeCalc = MY_TWODAYCALC;
    // The project receives the working copy here, after the weekend share has been settled, and
    // FinishHotWaterApply completes the apply step with the project already up to date.
    project_.ProjectHotWater.CopyOfCheck(m);
    FinishHotWaterApply(*this, hooks_, QStringLiteral("Varmvatten II"), 1);
}

// Leaves for the simple window. With yes the project takes the working copy, which holds the last
// accepted value of each number box; with any other answer the edits are dropped. The dialog
// closes in both cases.
void HotWater_II_Form::Menu_Click()
{
    if (prompt_.message(texts_.Strings(8821), Buttons::YesNo) == Answer::Yes) {
        project_.ProjectHotWater.CopyOfCheck(MyHotWater_II);
        project_.ProjectHotWater.SetOldValues();
    }
    // The dialog is closed before the other window is opened, so the two are not open side by
    // side. The hook may be empty, and then the dialog just closes.
    reject();
    if (hooks_.openSimpleWindow)
        hooks_.openSimpleWindow();
}

}  // namespace kr7
