/*
 * Shows a window where the user sets the conditions for the design heating power, sees the result
 * by day and night, and locks it into the project or releases it. Form_Load fills the widgets from
 * the project's settings, and handlers then lead to Calc, which arranges the rows before calcs
 * packs the widgets into a record, hands it to the c_.designPower callback and writes the answer
 * into the labels. The widgets are the working state: some result labels are read back as input to
 * the next calculation, and shown() collects them for the lock. LoadState holds back calculations
 * while the window is being filled or is closed, and EditMarker tells a user's edit from text set
 * by code. Ok_Click and Use_st_Click are the two places that change the stored settings, so
 * closing in another way leaves them as they were.
 */
#include "results/views/dim_effekt.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/project_model.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Numbers into the text table c_.texts. FirstHelpText starts a run of thirteen help texts: button
// k shows text 5299 + k, so the last one, k = 12, is 5311.
enum : int {
    TitleText = 1852,
    ByProgramText = 3405,
    IndoorFrameText = 567,
    UaFrameText = 564,
    BuildingFrameText = 577,
    OwnStaticText = 3564,
    OwnDynamicText = 3566,
    UaTempText = 3567,
    LeakTempText = 3568,
    OutdoorPowerText = 3569,
    IndependentText = 3570,
    SlabText = 3571,
    VentHeadingText = 3572,
    VentGainText = 3573,
    SunHeadingText = 3574,
    SunText = 3575,
    InternalText = 3576,
    CountedText = 3577,
    OwnGainText = 3578,
    SummedText = 3579,
    SummedLoadText = 585,
    VentFrameText = 3580,
    ProgramVentText = 574,
    OwnVentText = 575,
    RecoveryText = 3581,
    FrictionText = 3582,
    CoilInletText = 3583,
    AirFlowText = 3584,
    VentPowerText = 576,
    TotalFrameText = 569,
    TotalText = 570,
    DiffDayText = 2422,
    StaticText = 2424,
    WholeText = 2423,
    LockText = 586,
    UnlockText = 563,
    CancelText = 287,
    DayText = 481,
    NightText = 480,
    FirstHelpText = 5299,
    NoHelpText = 302,
    // The summed design power cannot be calculated (the calculation's mark below -900).
    NotCalculableText = 4850,
    KwUnitText = 4851,
    LsUnitText = 4852,
    LsPerM2UnitText = 4853,
    KwPerDegreeText = 4854,
    NothingToLockText = 4855,
    TooLargeToLockText = 6588,
    PerM2UnitText = 9862,
    DegreeUnitText = 3140,
};

// Index 0 is the day column and index 1 the night column in the two-element arrays. With separate
// values switched off the night column stays visible and supplies both.
constexpr int Columns = 2;
const QColor CountedColour(255, 255, 128);
const QColor NotCountedColour(224, 224, 224);

// The window's own wording of its captions and help texts, for a language file that lacks them.
struct DefaultText {
    int number;
    const char* text;
};
// Every entry is offered to c_.defaultText at each opening. The help entries from 5299 on must
// stay in step with the index given to help() in build, because hlp_Click finds its text by adding
// that index.
const DefaultText DefaultTexts[] = {
    {3564, "Egen vald dimensionerande utetemperatur"},
    {3565, "eget värde, dynamisk utetemperatur"},
    {3566, "Ange lägsta 1 timmes temperatur för byggnad"},
    {3567, "Temp för UA-beräkning blir"},
    {3568, "Temp för läckage-beräkning blir"},
    {3569, "Utetemperaturberoende Effekt(Transmission + läckage)"},
    {3570, "Utetemperaturoberoende effekt för uppvärmning (transmission )"},
    {3571, "Värmeeffekttillskott från bottenplattan"},
    {3572, "Uppvärmingseffekt beroende av ventilationssytemets utformning."},
    {3573, "Värmeeffekttillskott av ventilation"},
    {3574, "Uppvärming av byggnaden pga inre aktiviteter och sol via fönster."},
    {3575, "Värmeeffekttillskott från solen"},
    {3576, "Värmeeffekttillskott från internvärmedata"},
    {3577, "Värmeeffekttillskott som skall medräknas"},
    {3578, "Eget valt värmeeffekttillskott som skall medräknas"},
    {3579, "Summa dimensionerande effekt för uppvärmning (transmission + läckage)"},
    {3580, "Uppvärmning av ventilationsluften med värmebatteri"},
    {3581, "Temperatur höjning av återvinnare"},
    {3582, "Temperaturhöjning pga friktionsvärme"},
    {3583, "Temperatur före värmebatteri"},
    {3584, "Luftflöde"},
    {5299, "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande "
           "värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här görs ingen dämpning av "
           "de naturliga utetemperaturvariationerna. d.v.s samma temperatur väljs för UA beräkning "
           "som för beräkning av luftläckage, detta är normalt inte påverkat av tröghet fasader "},
    {5300, "Här anges den lägsta inomhustemperatur som angivits i indatarutan Klimathållningssystem. Om annan "
           "temperatur skall gälla vid värmeeffektdimensionering så ändras temperaturen här av användaren."},
    {5301, "Här anges det medel UA-värde som KR7 beräknat utifrån givna indata. Om annat UA-värde skall gälla vid "
           "värmeeffektdimensionering så ändras det här av användaren."},
    {5302, "När denna knapp är aktiverad väljs den lägsta utetemperatur som används av KR7 "
           "(för energiberäkning av radiatorsystemet) som dimensionerande utetemperatur. "
           "Om annan dimensionerande utetemperatur skall gälla vid värmeeffektdimensionering så klicka "
           "på alternativet under denna knapp (Egen vald dimensionerande utetemperatur, då visas de temperaturer som valts här)."},
    {5303, "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande "
           "värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här används samma dämpning som "
           "de naturliga utetemperaturvariationerna för vald klimat fil."},
    {5304, "När denna knapp är aktiverad utnyttjas de värmeeffekttillskott som används av KR7 vid energiberäkning. "
           "(vid lägsta utetemperaturen). De olika tillskotten redovisas ovanför inmatningsrutan."},
    {5305, "När denna knapp är aktiverad kan användaren själv välja nivå på eventuella värmetillskott som skall "
           "medräknas vid dimensionerande värmeeffekt."},
    {5306, "Här redovisas dimensionerande värmeeffekt för uppvärmning till dimensionerande inomhustemperatur. "
           "Värmeeffekten som redovisas motsvarar värmeeffekt för transmission och ofrivillig ventilation "},
    {5307, "När denna knapp är aktiverad väljs den lägsta utetemperatur som används av KR7 (för energiberäkning av "
           "ventilationssystemet) som dimensionerande utetemperatur. Om annan dimensionerande utetemperatur skall "
           "gälla vid värmeeffektdimensionering så klicka på alternativet under denna knapp (Egen vald "
           "dimensionerande utetemperatur)."},
    {5308, "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande värde "
           "vid beräkning av dimensionerande värmeeffekt för värmning av ventilationsluft. "},
    {5309, "Här redovisas dimensionerande värmeeffekt för uppvärmning av ventilationsluft. Värmeeffekten som "
           "redovisas motsvarar den värmeeffekt som måste tillföras efter eventuell värmeåtervinning för att uppnå "
           "den tilluftstemperatur med det luftflödet som angivits i indata under 'Klimathållningssystem'"},
    {5310, "Här redovisas den totala dimensionerande värmeeffekt som måste tillföras byggnaden för att värma upp "
           "byggnad och ventilationsluft. "},
    {5311, "Här väljer du om du vill återgå till standardläget då programmet beräknar största effekt."},
};

// The label texts are also data: number() reads them back for the next calculation and for the
// lock. Rounding here therefore carries on, so a gain of 12.347 goes back into the calculation as
// 12.35.
QString fixed2(double v) { return Format(v, QStringLiteral("0.00")); }
QString fixed1(double v) { return Format(v, QStringLiteral("0.0")); }
QString plain(double v) { return PlainText(DynamicValue(v)); }

// A label does not paint its own Window colour unless autoFillBackground is on. The palette is
// copied, changed in one role and set again, so the label's other colours stay.
void setBackground(QLabel* label, const QColor& colour)
{
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

}  // namespace

// c_ takes over the context, and fields_ is built from c_ rather than from the emptied parameter.
// Members are initialised in the order the class declares them, so c_ has to be declared before
// fields_.
DimEffekt::DimEffekt(DesignPowerWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("DimEffekt"));
    setProperty("Tag", int(TitleText));
    build();
}

// The starting text "0" has a use beyond looks: the first calculation reads the gain and
// ventilation temperature labels before any result has been written to them.
QLabel* DimEffekt::valueLabel(const QString& name)
{
    auto* l = Named(new QLabel(QStringLiteral("0"), this), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(100);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The event filter is what lets the window know which box the user is working in. A box made
// without it would never set EditMarker, and typing in it would be treated like text set by code.
QLineEdit* DimEffekt::box(const QString& name)
{
    auto* b = Named(new QLineEdit(QStringLiteral("0"), this), name);
    b->setAlignment(Qt::AlignRight);
    b->setMaximumWidth(90);
    b->installEventFilter(this);
    return b;
}

// Creates the widgets, lays them out, registers the typed numbers and connects the handlers. The
// order of the rows matters beyond their looks: unit() and tempUnit() number their labels in the
// order they are called, and Calc addresses some of these labels by fixed index.
void DimEffekt::build()
{
    // The rows are many: the window scrolls on a small screen.
    auto* outer = new QVBoxLayout;
    ScrollingGrid(*this)->addLayout(outer, 0, 0);
    auto name = [](const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); };
    // The button outlives build, so its click handler keeps its own copy of k. The references to
    // local helpers are used just while build runs.
    auto help = [this, &name](int k) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), this), name("hlp", k));
        b->setFixedWidth(28);
        connect(b, &QPushButton::clicked, this, [this, k] { hlp_Click(k); });
        return b;
    };
    // Running indices for EffL and temp. A new row with a unit shifts the indices after it:
    // temp[1] and temp[2] belong to the two rows of own outdoor temperatures, temp[6] to the own
    // ventilation temperature and EffL[6] to the own gain, and Calc relies on that.
    int units = 0, temps = 0;
    auto unit = [this, &units, &name] {
        auto* l = Named(new QLabel(this), name("EffL", units), PerM2UnitText);
        EffL[std::size_t(units++)] = l;
        return l;
    };
    auto tempUnit = [this, &temps, &name] {
        auto* l = Named(new QLabel(this), name("temp", temps), DegreeUnitText);
        temp[std::size_t(temps++)] = l;
        return l;
    };
    auto caption = [this](int text) {
        auto* l = new QLabel(this);
        l->setProperty("Tag", text);
        l->setObjectName(QStringLiteral("Label_%1").arg(text));
        l->setWordWrap(true);
        return l;
    };
    // Fills row 0 of a frame's grid, so the rows of values start at 1. The frame number, 0 to 2,
    // is the index by which Calc hides the headings.
    auto headings = [this, &name](QGridLayout* g, int frame) {
        Dag_l[std::size_t(frame)] = Named(new QLabel(this), name("Dag_l", frame), DayText);
        Natt_l[std::size_t(frame)] = Named(new QLabel(this), name("Natt_l", frame), NightText);
        g->addWidget(Dag_l[std::size_t(frame)], 0, 1, Qt::AlignCenter);
        g->addWidget(Natt_l[std::size_t(frame)], 0, 2, Qt::AlignCenter);
    };

    // Indoor temperature and UA value.
    auto* top = new QHBoxLayout;
    auto* indoor = Named(new QGroupBox(this), QStringLiteral("Frame_Indoor"), IndoorFrameText);
    auto* gi = new QGridLayout(indoor);
    I_Temp_Kr = Named(new QCheckBox(this), QStringLiteral("I_Temp_Kr"), ByProgramText);
    I_Temp = box(QStringLiteral("I_Temp"));
    gi->addWidget(I_Temp_Kr, 0, 0);
    gi->addWidget(I_Temp, 0, 1);
    gi->addWidget(tempUnit(), 0, 2);
    gi->addWidget(help(1), 0, 3);
    auto* uaFrame = Named(new QGroupBox(this), QStringLiteral("Frame_UA"), UaFrameText);
    auto* gu = new QGridLayout(uaFrame);
    UA_Kr = Named(new QCheckBox(this), QStringLiteral("UA_Kr"), ByProgramText);
    UA = box(QStringLiteral("UA"));
    UA_ls = Named(new QLabel(this), QStringLiteral("UA_ls"), KwPerDegreeText);
    gu->addWidget(UA_Kr, 0, 0);
    gu->addWidget(UA, 0, 1);
    gu->addWidget(UA_ls, 0, 2);
    gu->addWidget(help(2), 0, 3);
    top->addWidget(indoor);
    top->addWidget(uaFrame);
    outer->addLayout(top);

    // Heating of the building.
    auto* building = Named(new QGroupBox(this), QStringLiteral("Frame_Building"), BuildingFrameText);
    auto* g = new QGridLayout(building);
    headings(g, 0);
    // The group keeps one of the three choices on at a time and separates them from the
    // ventilation choices, which have a group of their own.
    auto* dutGroup = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        DUT[std::size_t(k)] = Named(new QRadioButton(this), name("DUT", k), k == 0 ? ByProgramText : k == 1 ? OwnStaticText : OwnDynamicText);
        dutGroup->addButton(DUT[std::size_t(k)], k);
    }
    // Boxes 0 and 1 hold the day and night temperatures of DUT[1], boxes 2 and 3 those of DUT[2].
    // In TempDUT_Kr and DUT_Eff too, an even index is day and an odd one is night.
    for (int i = 0; i < 4; ++i) {
        TempDUT_Eg[std::size_t(i)] = box(name("TempDUT_Eg", i));
        TempDUT_Kr[std::size_t(i)] = valueLabel(name("TempDUT_Kr", i));
        DUT_Eff[std::size_t(i)] = valueLabel(name("DUT_Eff", i));
    }
    // r is the current grid row, and the last widget placed in a row moves it on with r++. A
    // widget added after that one would land in the next row.
    int r = 1;
    g->addWidget(DUT[1], r, 0);
    g->addWidget(TempDUT_Eg[0], r, 1);
    g->addWidget(TempDUT_Eg[1], r, 2);
    g->addWidget(tempUnit(), r, 3);
    g->addWidget(help(0), r++, 4);
    g->addWidget(DUT[2], r, 0);
    g->addWidget(TempDUT_Eg[2], r, 1);
    g->addWidget(TempDUT_Eg[3], r, 2);
    g->addWidget(tempUnit(), r, 3);
    g->addWidget(help(4), r++, 4);
    auto* dutRow = new QHBoxLayout;
    dutRow->addWidget(DUT[0]);
    dutRow->addWidget(caption(UaTempText), 1);
    g->addLayout(dutRow, r, 0);
    g->addWidget(TempDUT_Kr[0], r, 1);
    g->addWidget(TempDUT_Kr[1], r, 2);
    g->addWidget(tempUnit(), r, 3);
    g->addWidget(help(3), r++, 4);
    // The leakage temperatures are calculated but not shown.
    auto* leak = caption(LeakTempText);
    auto* leakUnit = tempUnit();
    g->addWidget(leak, r, 0);
    g->addWidget(TempDUT_Kr[2], r, 1);
    g->addWidget(TempDUT_Kr[3], r, 2);
    g->addWidget(leakUnit, r++, 3);
    // A widget hidden explicitly stays hidden when its parent is shown, so one call here is
    // enough. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(leak), static_cast<QWidget*>(TempDUT_Kr[2]), static_cast<QWidget*>(TempDUT_Kr[3]),
                       static_cast<QWidget*>(leakUnit)})
        w->hide();
    g->addWidget(caption(OutdoorPowerText), r, 0);
    g->addWidget(DUT_Eff[2], r, 1);
    g->addWidget(DUT_Eff[3], r, 2);
    g->addWidget(unit(), r++, 3);
    g->addWidget(caption(IndependentText), r++, 0, 1, 5);
    // The order fixes the meaning of k: FreeEff_EGS[k] stands for the value 2 << k in the stored
    // mask. The first four get rows in this frame, and the last two are placed in the ventilation
    // frame further down.
    const int gainTexts[6] = {SlabText, VentGainText, SunText, InternalText, RecoveryText, FrictionText};
    for (int k = 0; k < 6; ++k)
        FreeEff_EGS[std::size_t(k)] = Named(new QCheckBox(this), name("FreeEff_EGS", k), gainTexts[k]);
    // Creates the day and night labels of one gain, stores them in the array passed in and places
    // them beside their check box. A helpIndex of -1 leaves the row without a help button.
    auto gainRow = [&](int k, std::array<QLabel*, 2>& labels, const char* base, int helpIndex) {
        for (int i = 0; i < Columns; ++i)
            labels[std::size_t(i)] = valueLabel(name(base, i));
        g->addWidget(FreeEff_EGS[std::size_t(k)], r, 0);
        g->addWidget(labels[0], r, 1);
        g->addWidget(labels[1], r, 2);
        g->addWidget(unit(), r, 3);
        if (helpIndex >= 0)
            g->addWidget(help(helpIndex), r, 4);
        ++r;
    };
    gainRow(0, FreeEff_KrB, "FreeEff_KrB", 5);
    g->addWidget(caption(VentHeadingText), r++, 0, 1, 5);
    gainRow(1, FreeEff_KrL, "FreeEff_KrL", -1);
    g->addWidget(caption(SunHeadingText), r++, 0, 1, 5);
    gainRow(2, FreeEff_KrI, "FreeEff_KrI", -1);
    gainRow(3, FreeEff_KrU, "FreeEff_KrU", -1);
    for (int i = 0; i < Columns; ++i)
        FreeEff_Kr[std::size_t(i)] = valueLabel(name("FreeEff_Kr", i));
    g->addWidget(caption(CountedText), r, 0);
    g->addWidget(FreeEff_Kr[0], r, 1);
    g->addWidget(FreeEff_Kr[1], r, 2);
    g->addWidget(unit(), r, 3);
    g->addWidget(help(6), r++, 4);
    FreeEff = Named(new QCheckBox(this), QStringLiteral("FreeEff"), OwnGainText);
    for (int i = 0; i < Columns; ++i)
        FreeEff_Eg[std::size_t(i)] = box(name("FreeEff_Eg", i));
    g->addWidget(FreeEff, r, 0);
    g->addWidget(FreeEff_Eg[0], r, 1);
    g->addWidget(FreeEff_Eg[1], r, 2);
    g->addWidget(unit(), r++, 3);
    // Kept as a member because Form_Load gives it another text after the general translation has
    // run.
    Label2_0 = Named(new QLabel(this), QStringLiteral("Label2_0"), SummedText);
    Label2_0->setWordWrap(true);
    g->addWidget(Label2_0, r, 0);
    g->addWidget(DUT_Eff[0], r, 1);
    g->addWidget(DUT_Eff[1], r, 2);
    g->addWidget(unit(), r, 3);
    g->addWidget(help(7), r++, 4);
    g->setColumnStretch(0, 1);
    outer->addWidget(building);

    // Heating of the ventilation air.
    auto* vent = Named(new QGroupBox(this), QStringLiteral("Frame_Vent"), VentFrameText);
    auto* gv = new QGridLayout(vent);
    headings(gv, 1);
    auto* eutGroup = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
        EUT[std::size_t(k)] = Named(new QRadioButton(this), name("EUT", k), k == 0 ? ProgramVentText : OwnVentText);
        eutGroup->addButton(EUT[std::size_t(k)], k);
    }
    for (int i = 0; i < Columns; ++i) {
        TempEUT_Kr[std::size_t(i)] = valueLabel(name("TempEUT_Kr", i));
        TempEUT_Eg[std::size_t(i)] = box(name("TempEUT_Eg", i));
    }
    // Five pairs of day and night: 0 and 1 the coil power, 2 and 3 the rise by recovery, 4 and 5
    // the rise by friction heat, 6 and 7 the temperature before the coil, 8 and 9 the air flow.
    for (int i = 0; i < 10; ++i)
        EUT_Eff[std::size_t(i)] = valueLabel(name("EUT_Eff", i));
    // The ventilation frame has its own grid, so the row count starts over below the headings.
    r = 1;
    gv->addWidget(EUT[0], r, 0);
    gv->addWidget(TempEUT_Kr[0], r, 1);
    gv->addWidget(TempEUT_Kr[1], r, 2);
    gv->addWidget(tempUnit(), r, 3);
    gv->addWidget(help(8), r++, 4);
    gv->addWidget(EUT[1], r, 0);
    gv->addWidget(TempEUT_Eg[0], r, 1);
    gv->addWidget(TempEUT_Eg[1], r, 2);
    gv->addWidget(tempUnit(), r, 3);
    gv->addWidget(help(9), r++, 4);
    // index names the day label, and the night label is the next one. Index 6, for example, places
    // EUT_Eff[6] and EUT_Eff[7].
    auto ventRow = [&](QWidget* first, int index, QLabel* u) {
        gv->addWidget(first, r, 0);
        gv->addWidget(EUT_Eff[std::size_t(index)], r, 1);
        gv->addWidget(EUT_Eff[std::size_t(index + 1)], r, 2);
        gv->addWidget(u, r++, 3);
    };
    ventRow(FreeEff_EGS[4], 2, tempUnit());
    ventRow(FreeEff_EGS[5], 4, tempUnit());
    ventRow(caption(CoilInletText), 6, tempUnit());
    // The air-flow unit is the eleventh unit label; the power units come first.
    auto* flowUnit = Named(new QLabel(this), QStringLiteral("EffL_10"), LsPerM2UnitText);
    // Set directly and not through unit(), so the counter stays at ten and Calc can give labels 0
    // to 9 the power unit and this one the flow unit.
    EffL[10] = flowUnit;
    ventRow(caption(AirFlowText), 8, flowUnit);
    gv->addWidget(caption(VentPowerText), r, 0);
    gv->addWidget(EUT_Eff[0], r, 1);
    gv->addWidget(EUT_Eff[1], r, 2);
    gv->addWidget(unit(), r, 3);
    gv->addWidget(help(10), r++, 4);
    gv->setColumnStretch(0, 1);
    outer->addWidget(vent);

    // Total.
    auto* total = Named(new QGroupBox(this), QStringLiteral("Frame_Total"), TotalFrameText);
    auto* gt = new QGridLayout(total);
    headings(gt, 2);
    for (int i = 0; i < Columns; ++i)
        EffTotal[std::size_t(i)] = valueLabel(name("EffTotal", i));
    gt->addWidget(caption(TotalText), 1, 0);
    gt->addWidget(EffTotal[0], 1, 1);
    gt->addWidget(EffTotal[1], 1, 2);
    gt->addWidget(unit(), 1, 3);
    gt->addWidget(help(11), 1, 4);
    gt->setColumnStretch(0, 1);
    outer->addWidget(total);

    // Check boxes and buttons.
    auto* checks = new QHBoxLayout;
    DiffDay = Named(new QCheckBox(this), QStringLiteral("DiffDay"), DiffDayText);
    Temptyp = Named(new QCheckBox(this), QStringLiteral("Temptyp"), StaticText);
    Sort = Named(new QCheckBox(this), QStringLiteral("Sort"), WholeText);
    checks->addWidget(DiffDay);
    checks->addWidget(Temptyp);
    checks->addWidget(Sort);
    checks->addStretch();
    outer->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), LockText);
    auto* useSt = Named(new QPushButton(this), QStringLiteral("Use_st"), UnlockText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(useSt);
    buttons->addWidget(help(12));
    buttons->addStretch();
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // Ten power units and the air-flow unit.
    Q_ASSERT(units == 10);

    // The typed numbers: refused on the lock when they are no number in range.
    // Any temperature (the calculation takes one beyond the climate's classes at the end class, and
    // gives no coil power for a ventilation temperature beyond -49.5..49.5 °C); a UA-value is not
    // negative; a free gain has either sign.
    constexpr double Low = input_ranges::AnyFinite.min, High = input_ranges::AnyFinite.max;
    // The boxes are registered with the text of the frame or choice they belong to, together with
    // their limits. Ok_Click has them checked through fields_.checkAll() before anything is
    // stored.
    fields_.addHeld(I_Temp, IndoorFrameText, Low, High);
    fields_.addHeld(UA, UaFrameText, 0, High);
    for (int i = 0; i < 4; ++i)
        fields_.addHeld(TempDUT_Eg[std::size_t(i)], i < 2 ? OwnStaticText : OwnDynamicText, Low, High);
    for (int i = 0; i < Columns; ++i) {
        fields_.addHeld(TempEUT_Eg[std::size_t(i)], OwnVentText, Low, High);
        fields_.addHeld(FreeEff_Eg[std::size_t(i)], OwnGainText, Low, High);
    }

    // Handlers.
    onClick(ok, [this] { Ok_Click(); });
    onClick(useSt, [this] { Use_st_Click(); });
    onClick(cancel, [this] { Cancel_Click(); });
    // clicked comes from the user and not from setChecked, so a choice made by code leaves Temptyp
    // alone. The first two choices tick it and the third, the own dynamic temperature, clears it.
    for (int k = 0; k < 3; ++k)
        connect(DUT[std::size_t(k)], &QRadioButton::clicked, this, [this, k] {
            Temptyp->setChecked(k != 2);
            Calc();
        });
    // These also listen to clicked, so ticking them from code, as Form_Load does, starts no
    // calculation by itself.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(EUT[0]), static_cast<QAbstractButton*>(EUT[1]),
                               static_cast<QAbstractButton*>(FreeEff), static_cast<QAbstractButton*>(UA_Kr)})
        connect(b, &QAbstractButton::clicked, this, [this] { Calc(); });
    for (QCheckBox* b : FreeEff_EGS)
        connect(b, &QAbstractButton::clicked, this, [this] { Calc(); });
    onChange(Temptyp, [this] { Calc(); });
    connect(I_Temp_Kr, &QAbstractButton::clicked, this, [this] {
        // The click took the focus from the box the user typed in: the text set now is no edit.
        EditMarker = 0;
        // Runs on unticking as well as on ticking, so a user who turns to an own value starts from
        // the program's temperature.
        I_Temp->setText(plain(c_.project.hvac.Lv_MinTillatenTemp(c_.dayType(), 1)));
    });
    // The tick has to go before Calc runs, because Calc writes the program's temperature into this
    // box while I_Temp_Kr is on and would replace what the user has just typed.
    onChange(I_Temp, [this] {
        if (EditMarker == 27)
            I_Temp_Kr->setChecked(false);
        Calc();
    });
    // Calculates for the user's own typing alone. The text that Calc itself puts here while UA_Kr
    // is on needs no further calculation.
    onChange(UA, [this] {
        if (EditMarker == 28) {
            UA_Kr->setChecked(false);
            Calc();
        }
    });
    // The marker is compared with this box's own number, 100 + i. When mirrorOwnOutTemp writes
    // into the other boxes their handlers run too, but their numbers do not match, so they
    // calculate without mirroring back. Typing in box 1 sets 101, and the handlers of boxes 0, 2
    // and 3 see a foreign edit.
    for (int i = 0; i < 4; ++i)
        onChange(TempDUT_Eg[std::size_t(i)], [this, i] {
            if (EditMarker == 100 + i) {
                mirrorOwnOutTemp(i);
                // An own temperature has no effect while the program's choice is on, so typing one
                // moves the choice to DUT[1]. A choice of DUT[2] is kept.
                if (DUT[0]->isChecked())
                    DUT[1]->setChecked(true);
            }
            Calc();
        });
    // Same scheme with the ranges 200 and 300. With one common value the day box is hidden and
    // follows the night box, so it holds the current number when separate values are switched on
    // again.
    for (int i = 0; i < Columns; ++i) {
        onChange(TempEUT_Eg[std::size_t(i)], [this, i] {
            if (EditMarker == 200 + i) {
                if (!diff())
                    TempEUT_Eg[0]->setText(TempEUT_Eg[1]->text());
                EUT[1]->setChecked(true);
            }
            Calc();
        });
        onChange(FreeEff_Eg[std::size_t(i)], [this, i] {
            if (EditMarker == 300 + i) {
                if (!diff())
                    FreeEff_Eg[0]->setText(FreeEff_Eg[1]->text());
            }
            Calc();
        });
    }
    onChange(DiffDay, [this] { DiffDay_Click(); });
    onChange(Sort, [this] { Sort_Click(); });
    SetFormLanguageTexts(*this, c_.texts);
    resize(760, 700);
}

// A key press reaches the filter before the box changes its text, so the marker is in place when
// the change handler asks for it. Losing the focus clears it, and later text set by code then
// counts as no edit. The event is passed on, so the box handles it as usual.
bool DimEffekt::eventFilter(QObject* watched, QEvent* event)
{
    // The box the user works in: typing, a click or the focus makes it the edited one.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::FocusIn) {
        int marker = 0;
        if (watched == I_Temp)
            marker = 27;
        else if (watched == UA) {
            // The tick is cleared at the key press itself, before the text changes, so no
            // calculation can put the program's value back over the typing. A click or the focus
            // alone leaves it on.
            marker = 28;
            if (type == QEvent::KeyPress)
                UA_Kr->setChecked(false);
        }
        for (int i = 0; i < 4; ++i)
            if (watched == TempDUT_Eg[std::size_t(i)])
                marker = 100 + i;
        for (int i = 0; i < Columns; ++i) {
            if (watched == TempEUT_Eg[std::size_t(i)])
                marker = 200 + i;
            if (watched == FreeEff_Eg[std::size_t(i)])
                marker = 300 + i;
        }
        if (marker != 0)
            EditMarker = marker;
    } else if (type == QEvent::FocusOut) {
        EditMarker = 0;
    }
    return QDialog::eventFilter(watched, event);
}

bool DimEffekt::diff() const { return DiffDay->isChecked(); }

// Takes a box or a label, since results shown in labels serve as input too. Another kind of widget
// leaves the text empty.
double DimEffekt::number(const QWidget* control) const
{
    QString text;
    if (const auto* b = qobject_cast<const QLineEdit*>(control))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(control))
        text = l->text();
    // Read as the user types: the leading number, 0 for no number (a "-" for no value) and for one no
    // Single holds; the box's own check refuses such a text when the user leaves it or locks. Any value
    // the box takes counts as typed.
    const double v = NumValueOrZero(text);
    // Callers turn the result into a float, which is undefined for a double beyond the float
    // range, so such a value becomes 0. A NaN fails the comparison and becomes 0 as well.
    return std::fabs(v) <= input_ranges::SingleMax ? v : 0.0;
}

// Packs the check boxes into one number: 1 for the own gain and 2 << k for gain k. With the own
// gain off and gains 0 and 2 on, the sum is 2 + 8 = 10; with all seven on it is 127. Form_Load
// unpacks the same bits.
std::int16_t DimEffekt::gainFlags() const
{
    int flags = FreeEff->isChecked() ? 1 : 0;
    for (int k = 0; k < 6; ++k)
        if (FreeEff_EGS[std::size_t(k)]->isChecked())
            flags += 2 << k;
    return static_cast<std::int16_t>(flags);
}

// Fills the window from the stored settings and opens it. LoadState stays 0 until the widgets are
// filled, so the change handlers set off on the way return from Calc at once and no half-filled
// state is calculated.
void DimEffekt::Form_Load()
{
    // A language file that lacks the window's texts shows the window's own wording; the captions are
    // written again at every opening, so they show it too.
    if (c_.defaultText)
        for (const DefaultText& d : DefaultTexts)
            c_.defaultText(d.number, QString::fromUtf8(d.text));
    closing_ = false;
    LoadState = 0;
    // A help text shown at the last opening leaves no mark behind.
    EditMarker = 0;
    if (c_.opened)
        c_.opened();
    const DesignPowerSettings& s = c_.project.designPower;
    // Second index of the stored matrices: 1 holds the values for the whole building and 0 those
    // per square metre. The first index is day or night.
    const std::int16_t u = s.Bl_DimWholeBuilding != 0 ? 1 : 0;
    DiffDay->setChecked(s.Bl_DimDiffDay != 0);
    TempDUT_Kr[0]->setText(QStringLiteral("0"));
    TempDUT_Kr[1]->setText(QStringLiteral("0"));
    SetFormLanguageTexts(*this, c_.texts);
    // Has to follow SetFormLanguageTexts, which would otherwise put the label's general caption
    // back.
    Label2_0->setText(c_.texts.Strings(SummedLoadText));
    Temptyp->setChecked(true);
    // With its signals on, a change of Sort would run Sort_Click and convert the own gains in the
    // boxes. The gains loaded below already come from the column of the stored unit and need no
    // conversion.
    Sort->blockSignals(true);
    Sort->setChecked(s.Bl_DimWholeBuilding != 0);
    Sort->blockSignals(false);
    I_Temp_Kr->setChecked(s.Bl_DimInTempAuto == 1);
    I_Temp->setText(plain(s.Bl_DimInTempAuto == 1 ? c_.project.hvac.Lv_MinTillatenTemp(c_.dayType(), 1) : s.Kr_DimInTemp));
    UA_Kr->setChecked(s.Bl_DimUAAuto == 1);
    // Divided by 1000 to suit the box, whose unit is kW per degree: 250 becomes 0.25. A stored own
    // value is shown as it is.
    UA->setText(plain(s.Bl_DimUAAuto == 1 ? c_.envelopeUA() / 1000.0 : s.Kr_DimUA));
    // The stored number is used as an array index, so a value outside 0 to 2 is brought to the
    // nearest end: -1 selects the first button and 5 the third.
    const int outChoice = std::clamp<int>(s.Kr_DimOutTempChoice, 0, 2);
    DUT[std::size_t(outChoice)]->setChecked(true);
    // The own outdoor temperatures shown for the program's choice are the program's.
    DesignPowerSettings::Matrix ownOut = s.Kr_DimOwnOutTemp;
    // The zeros go into the first calculation as own temperatures. When that calculation succeeds,
    // calcs replaces them with the temperatures it returned.
    if (outChoice == 0) {
        ownOut(0, u) = 0;
        ownOut(1, u) = 0;
    }
    // A stored mask of 0 is taken as no choice made and gives the default gains. Otherwise the
    // bits are those of gainFlags: a mask of 10 ticks gains 0 and 2 and leaves the own gain off.
    const std::int16_t mask = s.Kr_DimGainMask == 0 ? DefaultDimGainMask : s.Kr_DimGainMask;
    FreeEff->setChecked(mask & 1);
    for (int k = 0; k < 6; ++k)
        FreeEff_EGS[std::size_t(k)]->setChecked(mask & (2 << k));
    EUT[std::size_t(std::clamp<int>(s.Kr_DimVentTempChoice, 0, 1))]->setChecked(true);
    for (int i = 0; i < Columns; ++i) {
        TempDUT_Eg[std::size_t(i)]->setText(plain(ownOut(i, u)));
        TempEUT_Eg[std::size_t(i)]->setText(plain(s.Kr_DimOwnVentTemp(i, u)));
        FreeEff_Eg[std::size_t(i)]->setText(plain(s.Kr_DimOwnGain(i, u)));
    }
    // The static and dynamic pairs start out equal. mirrorOwnOutTemp keeps them so while the user
    // types, and calcs depends on it.
    TempDUT_Eg[2]->setText(TempDUT_Eg[0]->text());
    TempDUT_Eg[3]->setText(TempDUT_Eg[1]->text());
    // The window always opens with separate day and night values.
    DiffDay->setChecked(true);
    // From here on Calc does its work. The value 1 also marks the coming calculation as the first
    // after opening, which calcs uses once.
    LoadState = 1;
    Calc();
    if (c_.centerInMain)
        c_.centerInMain(*this);
    // The window is shown without waiting for an answer, so Form_Load returns while it is open.
    // The caller learns the outcome through c_.closed and c_.recalculate.
    show();
    raise();
}

// Brings the visible rows, colours and units in line with the choices and then calculates. Hiding
// changes no text: a hidden box or label keeps its value, and calcs and shown() can still read it.
// It may be called at any time, since it does nothing while LoadState is 0.
void DimEffekt::Calc()
{
    if (LoadState == 0)
        return;
    const bool d = diff();
    for (int f = 0; f < 3; ++f) {
        Dag_l[std::size_t(f)]->setVisible(d);
        Natt_l[std::size_t(f)]->setVisible(d);
    }
    DUT_Eff[2]->setVisible(d);
    // Backgrounds of the gains: yellow when counted, grey when not.
    const std::array<std::array<QLabel*, 2>, 6> gains{
        FreeEff_KrB, FreeEff_KrL, FreeEff_KrI, FreeEff_KrU,
        std::array<QLabel*, 2>{EUT_Eff[2], EUT_Eff[3]}, std::array<QLabel*, 2>{EUT_Eff[4], EUT_Eff[5]}};
    // gains is ordered as FreeEff_EGS, so k picks a check box and its two labels together. Gain 4,
    // for example, colours EUT_Eff[2] and EUT_Eff[3] in the ventilation frame.
    for (int k = 0; k < 6; ++k)
        for (QLabel* l : gains[std::size_t(k)])
            setBackground(l, FreeEff_EGS[std::size_t(k)]->isChecked() ? CountedColour : NotCountedColour);
    // The own outdoor temperatures of the chosen kind.
    TempDUT_Eg[1]->setVisible(DUT[1]->isChecked());
    temp[1]->setVisible(DUT[1]->isChecked());
    TempDUT_Eg[0]->setVisible(DUT[1]->isChecked() && d);
    TempDUT_Eg[3]->setVisible(DUT[2]->isChecked());
    temp[2]->setVisible(DUT[2]->isChecked());
    TempDUT_Eg[2]->setVisible(DUT[2]->isChecked() && d);
    TempDUT_Kr[0]->setVisible(d);
    FreeEff_Eg[1]->setVisible(FreeEff->isChecked());
    FreeEff_Eg[0]->setVisible(FreeEff->isChecked() && d);
    EffL[6]->setVisible(FreeEff->isChecked());
    TempEUT_Eg[1]->setVisible(EUT[1]->isChecked());
    TempEUT_Eg[0]->setVisible(EUT[1]->isChecked() && d);
    temp[6]->setVisible(EUT[1]->isChecked());
    // The day column of every row only with separate day and night values.
    for (QLabel* l : {TempEUT_Kr[0], EUT_Eff[0], EUT_Eff[2], EUT_Eff[4], EUT_Eff[6], EUT_Eff[8], EffTotal[0], FreeEff_Kr[0],
                      DUT_Eff[0], FreeEff_KrB[0], FreeEff_KrL[0], FreeEff_KrI[0], FreeEff_KrU[0]})
        l->setVisible(d);
    // Refreshed at each calculation, so the box follows the project and the day type. The new text
    // can start the box's handler and through it another Calc, but that one sets the same text
    // again, which a line edit does not report as a change, and the chain ends.
    if (I_Temp_Kr->isChecked())
        I_Temp->setText(plain(c_.project.hvac.Lv_MinTillatenTemp(c_.dayType(), 1)));
    if (UA_Kr->isChecked())
        UA->setText(Format(c_.envelopeUA() / 1000.0, QStringLiteral("0.000")));
    const bool whole = Sort->isChecked();
    // The numbers themselves are not converted here. The record carries the choice in
    // WholeBuilding, and Sort_Click converts the typed gains.
    for (int i = 0; i < 10; ++i)
        EffL[std::size_t(i)]->setText(c_.texts.Strings(whole ? KwUnitText : PerM2UnitText));
    EffL[10]->setText(c_.texts.Strings(whole ? LsUnitText : LsPerM2UnitText));
    calcs();
}

// Reads the widgets into a record, lets c_.designPower work it out and writes the answer back. The
// labels for gains and ventilation temperature are both source and target, so each run starts from
// what the last one showed.
void DimEffekt::calcs()
{
    DimEffektData rec;
    rec.DiffDayNight = diff() ? 1 : 0;
    rec.WholeBuilding = Sort->isChecked() ? 1 : 0;
    rec.UseCalcIndoorTemp = I_Temp_Kr->isChecked() ? 1 : 0;
    rec.StaticOutdoorTemp = Temptyp->isChecked() ? 1 : 0;
    rec.IndoorTemp = float(number(I_Temp));
    // A chosen option is passed as -1 and the others as 0, unlike the plain flags above, which use
    // 1.
    for (int k = 0; k < 3; ++k)
        rec.DutOption[std::size_t(k)] = DUT[std::size_t(k)]->isChecked() ? -1 : 0;
    for (int k = 0; k < 2; ++k)
        rec.EutOption[std::size_t(k)] = EUT[std::size_t(k)]->isChecked() ? -1 : 0;
    rec.UseCalcUA = UA_Kr->isChecked() ? 1 : 0;
    rec.UA = float(number(UA));
    for (int i = 0; i < Columns; ++i) {
        // Without separate values both columns read index 1. With 5 in the day box and 8 in the
        // night box, both columns of the record get 8.
        const std::size_t j = std::size_t(diff() ? i : 1);
        const std::size_t n = std::size_t(i);
        // For DUT[1] as well as DUT[2] the value comes from boxes 2 and 3, although DUT[1] shows
        // boxes 0 and 1. This works because mirrorOwnOutTemp has copied the typed value across
        // before Calc is called: -20 typed in box 1 is read here from box 3.
        rec.OwnDut[n] = float(number(DUT[0]->isChecked() ? TempDUT_Eg[j] : TempDUT_Eg[j + 2]));
        // The program's gains come from the labels as they were last shown, or count as 0 when
        // their box is not ticked.
        rec.GainGround[n] = FreeEff_EGS[0]->isChecked() ? float(number(FreeEff_KrB[j])) : 0.0f;
        rec.GainVent[n] = FreeEff_EGS[1]->isChecked() ? float(number(FreeEff_KrL[j])) : 0.0f;
        rec.GainSun[n] = FreeEff_EGS[2]->isChecked() ? float(number(FreeEff_KrI[j])) : 0.0f;
        rec.GainInternal[n] = FreeEff_EGS[3]->isChecked() ? float(number(FreeEff_KrU[j])) : 0.0f;
        rec.OwnGain[n] = FreeEff->isChecked() ? float(number(FreeEff_Eg[j])) : 0.0f;
        rec.CalcEut[n] = float(number(TempEUT_Kr[j]));
        rec.OwnEut[n] = float(number(TempEUT_Eg[j]));
    }
    rec.UseOwnGain = FreeEff->isChecked() ? 1 : 0;
    rec.GainFlags = gainFlags();

    // A missing callback and an empty answer are handled alike. The early return leaves LoadState
    // as it is, so the first calculation that succeeds still fills the own temperatures.
    const std::optional<DimEffektData> out = c_.designPower ? c_.designPower(rec) : std::nullopt;
    if (!out) {
        showNoResult();
        return;
    }
    const DimEffektData& v = *out;
    for (int i = 0; i < Columns; ++i) {
        const std::size_t n = std::size_t(i);
        // The six shown temperatures come in pairs: elements 4 and 5 go to the visible labels, and
        // elements 2 and 3 to the hidden ones that feed the own boxes.
        TempDUT_Kr[n]->setText(fixed1(v.DutShown[4 + n]));
        TempDUT_Kr[n + 2]->setText(fixed1(v.DutShown[2 + n]));
        DUT_Eff[n + 2]->setText(fixed2(v.BuildingPower[2 + n]));
        FreeEff_KrB[n]->setText(fixed2(v.GainGround[n]));
        FreeEff_KrL[n]->setText(fixed2(v.GainVent[n]));
        FreeEff_KrI[n]->setText(fixed2(v.GainSun[n]));
        FreeEff_KrU[n]->setText(fixed2(v.GainInternal[n]));
        FreeEff_Kr[n]->setText(fixed2(v.GainSum[n]));
        DUT_Eff[n]->setText(v.BuildingPower[n] < -900 ? c_.texts.Strings(NotCalculableText) : fixed2(v.BuildingPower[n]));
        TempEUT_Kr[n]->setText(plain(v.CalcEut[n]));
        EUT_Eff[n + 2]->setText(fixed2(v.HrRise[n]));
        EUT_Eff[n + 4]->setText(fixed2(v.FanRise[n]));
        EUT_Eff[n + 6]->setText(fixed2(v.CoilInletTemp[n]));
        EUT_Eff[n + 8]->setText(fixed2(v.AirFlow[n]));
        EUT_Eff[n]->setText(fixed2(v.CoilPower[n]));
        EffTotal[n]->setText(fixed2(v.TotalPower[n]));
    }
    // LoadState moves to 2 before the boxes are written, because each new text can run a handler
    // that ends up here again. Still at 1, the nested run would repeat the copying.
    if (LoadState == 1) {
        // The first calculation after opening offers the program's leakage temperatures as own values.
        LoadState = 2;
        TempDUT_Eg[0]->setText(TempDUT_Kr[2]->text());
        TempDUT_Eg[2]->setText(TempDUT_Kr[2]->text());
        TempDUT_Eg[1]->setText(TempDUT_Kr[3]->text());
        TempDUT_Eg[3]->setText(TempDUT_Kr[3]->text());
    }
}

// Puts the no-value text in all result labels. Ok_Click recognises a missing result by this very
// text, and number() reads it as 0, so the next calculation starts with gains of 0.
void DimEffekt::showNoResult()
{
    for (auto* l : TempDUT_Kr)
        l->setText(NoValueText());
    for (auto* l : DUT_Eff)
        l->setText(NoValueText());
    for (const auto& row : {FreeEff_KrB, FreeEff_KrL, FreeEff_KrI, FreeEff_KrU, FreeEff_Kr, TempEUT_Kr, EffTotal})
        for (QLabel* l : row)
            l->setText(NoValueText());
    for (auto* l : EUT_Eff)
        l->setText(NoValueText());
}

// Copies an own outdoor temperature typed in box i to the matching box of the other pair, day to
// day and night to night. With one common value a night temperature goes everywhere: -18 typed in
// box 1 also lands in boxes 0, 2 and 3.
void DimEffekt::mirrorOwnOutTemp(int i)
{
    const bool d = diff();
    // Taken before the copying starts, since each setText below can run another box's handler and
    // a whole calculation.
    const QString text = TempDUT_Eg[std::size_t(i)]->text();
    switch (i) {
    case 0:
        TempDUT_Eg[2]->setText(text);
        break;
    case 1:
        if (!d) {
            TempDUT_Eg[0]->setText(text);
            TempDUT_Eg[2]->setText(text);
        }
        TempDUT_Eg[3]->setText(text);
        break;
    case 2:
        TempDUT_Eg[0]->setText(text);
        break;
    case 3:
        if (!d) {
            TempDUT_Eg[0]->setText(text);
            TempDUT_Eg[2]->setText(text);
        }
        TempDUT_Eg[1]->setText(text);
        break;
    default:
        break;
    }
    if (!d)
        TempDUT_Eg[0]->setText(TempDUT_Eg[1]->text());
}

// The typed texts are left alone. The day boxes are just hidden or shown, and calcs decides from
// the check box whether to read them or the night boxes.
void DimEffekt::DiffDay_Click()
{
    Calc();
}

void DimEffekt::Sort_Click()
{
    // The own gains follow the unit: W/m² become kW for the whole building and back.
    const bool nowWhole = Sort->isChecked();
    const float area = c_.project.building.Kr_Totalyta;
    // Both columns are converted, the hidden day one included, so it is in the right unit when
    // shown again. With a floor area of 200 m², 10 W/m² becomes 2 kW.
    for (QLineEdit* b : FreeEff_Eg) {
        const float v = float(number(b));
        const std::optional<float> converted = nowWhole ? Totaleffekt(v, area) : PerSquarMeter(v, area);
        // When no conversion is possible the box gets the no-value text, which number() reads as a
        // gain of 0.
        b->setText(converted ? plain(*converted) : NoValueText());
    }
    // Needed even though the new texts may already have started calculations: the first of those
    // could see one gain converted and the other not.
    Calc();
}

void DimEffekt::hlp_Click(int k)
{
    // k = 7, for example, gives text 5306. An index outside 0 to 12 shows the text for no help, so
    // it cannot reach an unrelated text.
    const int text = k >= 0 && k <= 12 ? FirstHelpText + k : NoHelpText;
    // The information box of the input windows, headed "Information" whatever window is active.
    MessageBoxes::ShowInfobox(c_.prompt, c_.texts, c_.texts.Strings(text));
}

// Collects what the window shows for LockDesignPower. The powers are read from the labels, so the
// locked values are the rounded ones the user saw: 45.678 is passed on as 45.68.
DesignPowerShown DimEffekt::shown() const
{
    DesignPowerShown s;
    s.inTempAuto = I_Temp_Kr->isChecked() ? 1 : 0;
    s.inTemp = float(number(I_Temp));
    s.uaAuto = UA_Kr->isChecked() ? 1 : 0;
    s.ua = float(number(UA));
    s.diffDay = diff() ? 1 : 0;
    s.staticTemp = Temptyp->isChecked() ? 1 : 0;
    s.wholeBuilding = Sort->isChecked() ? 1 : 0;
    // The button group allows one checked button at a time, so the first one found is the choice.
    // The ventilation choice is read in the same way.
    for (int k = 0; k < 3 && !s.outTempChoice; ++k)
        if (DUT[std::size_t(k)]->isChecked())
            s.outTempChoice = std::int16_t(k);
    for (int k = 0; k < 2 && !s.ventTempChoice; ++k)
        if (EUT[std::size_t(k)]->isChecked())
            s.ventTempChoice = std::int16_t(k);
    s.gainFlags = gainFlags();
    // Each column is read from its own widgets, hidden or not. calcs uses the night inputs for
    // both columns when separate values are off, but here nothing is swapped, and diffDay tells
    // which case applies.
    for (int i = 0; i < Columns; ++i) {
        const std::size_t n = std::size_t(i);
        DesignPowerColumn& c = s.column[n];
        c.ownOutTemp = float(number(TempDUT_Eg[n]));
        c.ownVentTemp = float(number(TempEUT_Eg[n]));
        c.ownGain = float(number(FreeEff_Eg[n]));
        c.countedGain = float(number(FreeEff_Kr[n]));
        c.buildingPower = float(number(DUT_Eff[n]));
        c.outdoorPower = float(number(DUT_Eff[n + 2]));
        c.slabGain = float(number(FreeEff_KrB[n]));
        c.sunGain = float(number(FreeEff_KrI[n]));
        c.internalGain = float(number(FreeEff_KrU[n]));
        c.ventPower = float(number(EUT_Eff[n]));
        c.ventOutTemp = float(number(TempEUT_Kr[n]));
        c.coilInletTemp = float(number(EUT_Eff[n + 6]));
    }
    return s;
}

// Stores the shown values as the locked design power. The three refusals come first and leave the
// window open with its contents, so the user can correct them and try again.
void DimEffekt::Ok_Click()
{
    // A typed value that is no number in its range is refused; nothing is locked.
    if (!fields_.checkAll())
        return;
    // Nothing calculated (or no floor area): there is nothing to lock.
    if (DUT_Eff[1]->text() == NoValueText()) {
        c_.prompt.message(c_.texts.Strings(NothingToLockText), Buttons::Ok, Icon::Information);
        return;
    }
    // A power too large to be stored in both its units (per m² of floor and for the whole building) is
    // told, and nothing is locked.
    if (!LockDesignPower(c_.project.designPower, shown(), c_.project.building.Kr_Totalyta)) {
        c_.prompt.message(c_.texts.Strings(TooLargeToLockText), Buttons::Ok, Icon::Information);
        return;
    }
    // The window is hidden and reported as closed before the recalculation starts. shown() has
    // been read by then, so nothing is lost.
    closeWindow();
    if (c_.recalculate)
        c_.recalculate(QStringLiteral("Lås dim effekt"));
}

// Releases the lock and lets the program calculate the power itself again. The boxes are not
// checked, because what was typed is not used.
void DimEffekt::Use_st_Click()
{
    UnlockDesignPower(c_.project.designPower);
    closeWindow();
    if (c_.recalculate)
        c_.recalculate(QStringLiteral("KR7 berk. dim effekt"));
}

// Nothing has to be undone, as the edits live in the widgets and Form_Load fills these afresh at
// the next opening.
void DimEffekt::Cancel_Click()
{
    closeWindow();
}

void DimEffekt::closeWindow()
{
    if (closing_)
        return;
    closing_ = true;
    LoadState = 0;
    EditMarker = 0;
    hide();
    if (c_.closed)
        c_.closed();
}

void DimEffekt::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends as Cancel does.
    closeWindow();
    event->accept();
}

}  // namespace kr7
