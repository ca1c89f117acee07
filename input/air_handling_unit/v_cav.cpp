#include "input/air_handling_unit/v_cav.h"

#include "core/base/message_boxes.h"
#include "model/project/input_ranges.h"

#include "input/air_handling_unit/print_cav_loss.h"
#include "input/air_handling_unit/sfp_spec_panel.h"
#include "input/air_handling_unit/special_inair_panel.h"
#include "input/air_handling_unit/unit_loss_panel.h"
#include "model/envelope/construction_rules.h"
#include "model/hvac/unit_flow_diagram.h"
#include "model/hvac/unit_leakage.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/numbers/units.h"
#include "core/ui/form_translation.h"
#include "core/ui/line_edit_input.h"
#include "core/ui/picture_box.h"
#include "input/air_treatment/hyg_flow_calc_form.h"
#include "input/schedules/power_sche.h"
#include "model/hvac/special_inair.h"
#include "model/hvac/supply_air_picture.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the window.
enum : int {
    TextOk = 286, TextCancel = 287, TextLeakageOrder = 388, TextVav = 896, TextFreeCooling = 1523,
    TextHighestTemp = 2009, TextLowestTemp = 2010, TextDemandTemp = 2011, TextExhaustSystem = 2436,
    TextWaterCooling = 2460, TextSupplyTemp = 2591, TextBelow = 477, TextAbove = 542,
    TextSfp = 3262, TextCav = 3281, TextExhaustCaption = 3284, TextOkTitle = 3315, TextSupplyLowFailed = 3314,
    TextSupplyHighFailed = 3316, TextEfficiencyFailed = 3317, TextCoolingFailed = 3318, TextTwoSpeedFailed = 3319,
    TextLimitsOrder1 = 3321, TextLimitsOrder2 = 3322, TextLowerLimitFailed = 3325, TextUpperLimitFailed = 3326,
    TextBreakFailed = 3327, TextOkFailed = 3331, TextSpeedControl = 3485, TextNaturalDraught = 3990,
    TextAdvanced = 4040, TextHeatLimit1 = 5571, TextHeatLimit2 = 5572, TextKeepValues = 5573,
    TextCheckTitle = 5574, TextSet = 7546,
    TextFullFlow = 7966, TextFullFlowHere = 9101, TextFullFlowUnit = 9102, TextLowSpeedFlow = 7967, TextHygDay = 7968, TextHygNight = 7969, TextAutoFlow = 7970,
    TextTwoSpeed = 7971, TextBreakPoint = 7972, TextNightLowOnly = 3484, TextNecessaryFlow = 7974,
    TextEfficiency = 7975, TextCoolingMachine = 7976, TextCoolFactor = 3261, TextCoolRecovery = 3487,
    TextNightFan = 3276, TextActiveNightCooling = 3483, TextNoCooling = 7982, TextMeanDeviation = 7983,
    TextAirChanges = 7984, TextSupportVentilation = 7985, TextFreeCoolTemp = 7986, TextWindowCaption = 7987,
    TextDegrees = 7988, TextSfpUnit = 7989, TextOutdoorDegrees = 7990, TextLeakage0 = 7991, TextLeakage20 = 7992, TextNoMechanicalVentilation = 1561,
    TextWorkday = 7993, TextHoliday = 7994, TextCalcHygFlow = 6715,
    TextAirChangesUnit = 7541,
    TextHygNightOn = 3255, TextNightFanForced = 3275, TextNightLowSpeed = 3277, TextVavNightLow = 3283,
    TextWaterNoNightFan = 3585, TextLowSpeedLevel = 2584, TextInformation = 1816,
    TextHygNightOff = 3320, TextSpecialInair = 7581, TextNoExplanation = 302, TextLeakageHelp = 387, TextLossPanelHelp = 5537, TextSensorHelp = 5568,
    TextSupportHelp = 5565, TextSupportHelpEnd = 5566, TextSupportSfpHelp = 5567, TextSupportDay = 5575, TextSupportNight = 5576,
    TextDemandHelp1 = 5569, TextDemandHelp2 = 5570, TextNoCoolHelp = 7725, TextAdvancedHelp = 7726,
    TextAdvancedHelpTitle = 7727, TextExamplesTitle = 3242, TextExampleVav = 7728, TextSfpDetailed = 7729,
    TextSfpSpec = 7730, TextDemandCooling = 7743, TextLossPanel = 5512, TextSfpAtMax = 5577, TextSfpAtDay = 5578, TextSfpAtNight = 5579, TextHighLevelFlow = 7718, TextMaxFlowDay = 7719, TextMaxFlowNight = 7720,
    TextChiller = 3260, TextDistrictCooling = 2618, TextCoverCaption = 3259, TextTemperature = 544,
    TextLimitCooling = 3478, TextNoCool1 = 3271, TextNoCool2 = 3272, TextNoCool3 = 3273, TextNightParameters = 3263,
    TextAiring0 = 5557, TextPrintTitle = 7335, TextSchedulePanel = 5800, TextEditSchedule = 5801,
    TextDeleteSchedule = 5802, TextScheduleDetail = 5803, TextDeleteQuestion = 3136, TextDetailsSet = 5804,
    TextPrint = 7284, TextShowPicture = 5806,
    TextFlowDay = 7721, TextFlowNight = 7722, TextOutdoorControlled = 7723, TextIndoorControlled = 7724,
};

constexpr double Huge = 1e16;
constexpr int SlotMax = 1, SlotMin = 2, SlotHygDay = 3, SlotHygNight = 4, SlotHygDay2 = 5, SlotHygNight2 = 6;

QLabel* Caption(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

double Lenient(const QString& text) { return NumValueOrZero(text); }

}  // namespace

V_CAV::V_CAV(UnitWorkingCopies copies, UnitWindowSetting setting, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), copies_(copies), setting_(std::move(setting)), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this), details_(prompt, texts, this)
{
    setObjectName(QStringLiteral("V_CAV"));
    setProperty("Tag", TextWindowCaption);
    setModal(false);
    setMouseTracking(true);
    Kr_ShemaGrupp_ = std::make_unique<ShemaGrupp>();
    build();
}

V_CAV::~V_CAV() = default;

void V_CAV::takeHygieneFlows(const QString& day, const QString& night)
{
    SelSortHygDay_[0]->setCurrentIndex(0);
    HygDayExc_[0]->setText(day);
    SelSortHygNight_[0]->setCurrentIndex(0);
    HygNightExc_[0]->setText(night);
}

int V_CAV::kind() const { return copies_.hvac->Kr_Systemval(d()); }

QLineEdit* V_CAV::box(const QString& name, QWidget* parent)
{
    auto* b = Named(new QLineEdit(parent ? parent : this), name);
    b->setMinimumWidth(70);
    b->setMaximumWidth(90);
    b->installEventFilter(this);
    b->setMouseTracking(true);
    return b;
}

QComboBox* V_CAV::unitList(const QString& name)
{
    auto* c = Named(new QComboBox(this), name);
    // Unit symbols read the same in every language.
    c->setProperty("DataText", true);
    for (std::int16_t sort = 0; sort <= 11; ++sort)
        c->addItem(AirFlowSortText(sort, texts_));
    return c;
}

void V_CAV::build()
{
    auto* outer = new QVBoxLayout(this);
    sysnamn_ = Named(new QLabel(this), QStringLiteral("sysnamn"));
    QFont f = sysnamn_->font();
    f.setBold(true);
    sysnamn_->setFont(f);
    outer->addWidget(sysnamn_);
    // The window airing that an exhaust-air or natural-draught unit works against.
    Warning_[1] = Named(new QLabel(this), QStringLiteral("Warning_1"));
    Warning_[1]->setProperty("DataText", true);
    Warning_[1]->setStyleSheet(QStringLiteral("color: #c00000"));
    Warning_[1]->setVisible(false);
    Warning_[1]->setWordWrap(true);
    outer->addWidget(Warning_[1]);

    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    // Flows.
    auto* flows = Named(new QGroupBox(this), QStringLiteral("FlowFrame"));
    auto* fg = new QGridLayout(flows);
    columns->addWidget(flows);
    int row = 0;
    auto flowRow = [&](int explain, const QString& caption, int text, QLineEdit*& entry, QLineEdit*& base,
                       QComboBox*& list, const QString& entryName, const QString& baseName, const QString& listName) {
        auto* rowPanel = Named(new QWidget(flows), QStringLiteral("Explain_%1").arg(explain));
        Explain_[explain] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = Caption(rowPanel, caption, text);
        l->setMinimumWidth(190);
        h->addWidget(l);
        entry = box(entryName, rowPanel);
        h->addWidget(entry);
        list = unitList(listName);
        list->setParent(rowPanel);
        h->addWidget(list);
        base = box(baseName, rowPanel);
        base->setVisible(false);
        h->addWidget(base);
        h->addStretch();
        fg->addWidget(rowPanel, row++, 0, 1, 3);
    };
    Auto_flow_ = Named(new QCheckBox(flows), QStringLiteral("Auto_flow"), TextAutoFlow);
    fg->addWidget(Auto_flow_, row, 0);
    Auto_flowShowLabel_ = Named(new QLabel(flows), QStringLiteral("Auto_flowShowLabel"));
    Auto_flowShowLabel_->setProperty("DataText", true);
    fg->addWidget(Auto_flowShowLabel_, row++, 1);
    flowRow(7, QStringLiteral("Flowtext_7"), TextFullFlow, MaxFlowExc_, invalueMaxFlow_, SelSortMaxFlow_,
            QStringLiteral("MaxFlowExc"), QStringLiteral("invalueMaxFlow"), QStringLiteral("SelSortMaxFlow"));
    TwoFS_ = Named(new QCheckBox(flows), QStringLiteral("TwoFS"), TextTwoSpeed);
    fg->addWidget(TwoFS_, row++, 0);
    flowRow(6, QStringLiteral("lowflowtext"), TextLowSpeedFlow, MinFlowExc_, invalueMinFlow_, SelSortMinFlow_,
            QStringLiteral("MinFlowExc"), QStringLiteral("invalueMinFlow"), QStringLiteral("SelSortMinFlow"));
    {
        auto* rowPanel = Named(new QWidget(flows), QStringLiteral("Explain_8"));
        Explain_[8] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = Caption(rowPanel, QStringLiteral("BreakText"), TextBreakPoint);
        l->setMinimumWidth(190);
        h->addWidget(l);
        invalue_[8] = box(QStringLiteral("invalue_8"), rowPanel);
        h->addWidget(invalue_[8]);
        h->addWidget(Caption(rowPanel, QStringLiteral("BreakUnit"), TextOutdoorDegrees));
        h->addStretch();
        fg->addWidget(rowPanel, row++, 0, 1, 3);
    }
    FFnatt_ = Named(new QCheckBox(flows), QStringLiteral("FFnatt"), TextNightLowOnly);
    fg->addWidget(FFnatt_, row++, 0, 1, 2);
    {
        auto* h = new QHBoxLayout;
        outdtcaf_ = Named(new QCheckBox(flows), QStringLiteral("outdtcaf"), TextOutdoorControlled);
        outdtcafSET_ = Named(new QPushButton(flows), QStringLiteral("outdtcafSET"), TextSet);
        indtcaf_ = Named(new QCheckBox(flows), QStringLiteral("indtcaf"), TextIndoorControlled);
        indtcafSET_ = Named(new QPushButton(flows), QStringLiteral("indtcafSET"), TextSet);
        // The indoor-controlled flow is offered only where a stored switch has it on.
        indtcaf_->setVisible(false);
        outdtcafSET_->setVisible(false);
        indtcafSET_->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*>{outdtcaf_, outdtcafSET_, indtcaf_, indtcafSET_})
            h->addWidget(w);
        h->addStretch();
        fg->addLayout(h, row++, 0, 1, 3);
    }
    for (int i = 0; i < 2; ++i) {
        flowRow(i == 0 ? 9 : 14, QStringLiteral("Hygtext_%1").arg(i * 2), TextHygDay, HygDayExc_[i], invalueHygDay_[i],
                SelSortHygDay_[i], QStringLiteral("HygDayExc_%1").arg(i), QStringLiteral("invalueHygDay_%1").arg(i),
                QStringLiteral("SelSortHygDay_%1").arg(i));
        flowRow(i == 0 ? 10 : 15, QStringLiteral("Hygtext_%1").arg(i * 2 + 1), TextHygNight, HygNightExc_[i],
                invalueHygNight_[i], SelSortHygNight_[i], QStringLiteral("HygNightExc_%1").arg(i),
                QStringLiteral("invalueHygNight_%1").arg(i), QStringLiteral("SelSortHygNight_%1").arg(i));
        if (i == 0 && setting_.loads) {
            auto* calc = Named(new QPushButton(flows), QStringLiteral("CalcHygFlow"), TextCalcHygFlow);
            fg->addWidget(calc, row++, 0);
            connect(calc, &QPushButton::clicked, this, [this] {
                if (!hygCalc_)
                    hygCalc_ = std::make_unique<HygFlowCalcForm>(
                        texts_, *setting_.loads, [this] { return setting_.Kr_Totalyta; },
                        [this](const QString& day, const QString& night) { takeHygieneFlows(day, night); }, this);
                hygCalc_->Show();
            });
        }
        if (i == 0) {
            HygienExist_ = Named(new QCheckBox(flows), QStringLiteral("HygienExist"), TextSupportVentilation);
            fg->addWidget(HygienExist_, row++, 0, 1, 3);
        }
    }
    {
        // The support ventilation's fans: the unit's SFP once more.
        Fantal2Row_ = Named(new QWidget(flows), QStringLiteral("Explain_16"));
        Explain_[16] = Fantal2Row_;
        auto* h = new QHBoxLayout(Fantal2Row_);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = Caption(Fantal2Row_, QStringLiteral("Fantal2text"), TextSfp);
        l->setMinimumWidth(190);
        h->addWidget(l);
        Fantal2_ = box(QStringLiteral("Fantal2"), Fantal2Row_);
        h->addWidget(Fantal2_);
        h->addWidget(Caption(Fantal2Row_, QStringLiteral("Fantal2unit"), TextSfpUnit));
        h->addStretch();
        fg->addWidget(Fantal2Row_, row++, 0, 1, 3);
    }
    lowflowtext_ = findChild<QLabel*>(QStringLiteral("lowflowtext"));
    Hygtext_[0] = findChild<QLabel*>(QStringLiteral("Hygtext_0"));
    Hygtext_[1] = findChild<QLabel*>(QStringLiteral("Hygtext_1"));
    {
        auto* rowPanel = new QWidget(flows);
        selflowfrcapRow_ = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = Caption(rowPanel, QStringLiteral("selflowfrcap_0"), TextNecessaryFlow);
        l->setMinimumWidth(190);
        h->addWidget(l);
        Flödes_Visning_[1] = box(QStringLiteral("Flödes_Visning_1"), rowPanel);
        Flödes_Visning_[0] = box(QStringLiteral("Flödes_Visning_0"), rowPanel);
        for (auto* b : Flödes_Visning_)
            b->setReadOnly(true);
        h->addWidget(Flödes_Visning_[1]);
        CalcSort_ = unitList(QStringLiteral("CalcSort"));
        CalcSort_->setParent(rowPanel);
        h->addWidget(CalcSort_);
        // The calculated flow read out with its unit.
        selflowfrcap_1_ = Named(new QLabel(rowPanel), QStringLiteral("selflowfrcap_1"));
        h->addWidget(selflowfrcap_1_);
        connect(Flödes_Visning_[1], &QLineEdit::textChanged, selflowfrcap_1_, [this](const QString& text) {
            selflowfrcap_1_->setText(text + QLatin1Char(' ') + CalcSort_->currentText());
        });
        h->addWidget(Flödes_Visning_[0]);
        h->addStretch();
        fg->addWidget(rowPanel, row++, 0, 1, 3);
    }
    {
        // The flows over the day, with the button of its examples.
        auto* h = new QHBoxLayout;
        FanPic_ = Named(new PictureBox(flows), QStringLiteral("FanPic"));
        FanPic_->setFixedSize(210, 98);
        FanPic_->installEventFilter(this);
        h->addWidget(FanPic_);
        auto* examples = Named(new QPushButton(QStringLiteral("?"), flows), QStringLiteral("hlp_29"));
        examples->setProperty("DataText", true);
        examples->setFixedWidth(24);
        connect(examples, &QPushButton::clicked, this, [this] { hlp_Click(29); });
        h->addWidget(examples, 0, Qt::AlignTop);
        h->addStretch();
        fg->addLayout(h, row++, 0, 1, 3);
    }
    buildSchedulePanel(flows, fg, row);
    fg->setRowStretch(row, 1);

    // Temperatures, heat recovery, fans, cooling.
    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    auto* temps = Named(new QGroupBox(this), QStringLiteral("TempFrame"));
    auto* tg = new QGridLayout(temps);
    right->addWidget(temps);
    // Each row: the caption, the box and the unit of a supply-air temperature, then those of its outdoor
    // limit. Without cooling the captions of the first row and of the second limit quote the one supply
    // temperature in a sentence.
    auto tempRow = [&](int r, int explain, int supply, int supplyCaption, int supplyUnit, int limit,
                       int limitCaption, int limitUnit, int limitText) {
        auto* rowPanel = Named(new QWidget(temps), QStringLiteral("Explain_%1").arg(explain));
        Explain_[explain] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        auto label = [&](int k, int text) {
            QLabel* l = Caption(rowPanel, k >= 0 ? QStringLiteral("airtemptext_%1").arg(k)
                                                 : QStringLiteral("airtempunit_%1").arg(supply), text);
            if (k >= 0)
                airtemptext_[std::size_t(k)] = l;
            h->addWidget(l);
        };
        label(supplyCaption, TextSupplyTemp);
        invalue_[supply] = box(QStringLiteral("invalue_%1").arg(supply), rowPanel);
        h->addWidget(invalue_[supply]);
        label(supplyUnit, TextDegrees);
        label(limitCaption, limitText);
        invalue_[limit] = box(QStringLiteral("invalue_%1").arg(limit), rowPanel);
        h->addWidget(invalue_[limit]);
        label(limitUnit, TextDegrees);
        h->addStretch();
        tg->addWidget(rowPanel, r, 0, 1, 3);
    };
    tempRow(0, 4, 3, 3, 6, 2, 1, 5, TextBelow);
    tempRow(1, 1, 1, 2, -1, 4, 0, 7, TextAbove);
    DiffrentInAirTemp_[0] = Named(new QCheckBox(temps), QStringLiteral("DiffrentInAirTemp_0"), TextDemandTemp);
    DiffrentInAirTemp_[1] = Named(new QCheckBox(temps), QStringLiteral("DiffrentInAirTemp_1"), TextNoCooling);
    tg->addWidget(DiffrentInAirTemp_[0], 2, 0);
    tg->addWidget(DiffrentInAirTemp_[1], 2, 1);
    DiffrentInAirTempFr_ = Named(new QGroupBox(temps), QStringLiteral("DiffrentInAirTempFr"), TextDemandTemp);
    {
        auto* g = new QGridLayout(DiffrentInAirTempFr_);
        const std::array<std::pair<int, int>, 3> rows{{{0, TextHighestTemp}, {6, TextLowestTemp}, {7, TextMeanDeviation}}};
        int r = 0;
        for (auto [i, text] : rows) {
            g->addWidget(Caption(DiffrentInAirTempFr_, QStringLiteral("demandtext_%1").arg(i), text), r, 0);
            invalue_[i] = box(QStringLiteral("invalue_%1").arg(i), DiffrentInAirTempFr_);
            g->addWidget(invalue_[i], r, 1);
            g->addWidget(Caption(DiffrentInAirTempFr_, QStringLiteral("demandunit_%1").arg(i), TextDegrees), r++, 2);
        }
        // The supply-air picture on demand.
        ssh_ = Named(new QPushButton(DiffrentInAirTempFr_), QStringLiteral("ssh"), TextShowPicture);
        g->addWidget(ssh_, 0, 3);
        connect(ssh_, &QPushButton::clicked, this, [this] {
            pic_->show();
            rita_inair();
        });
    }
    tg->addWidget(DiffrentInAirTempFr_, 3, 0, 1, 3);
    {
        auto* h = new QHBoxLayout;
        SpecialInair_ = Named(new QCheckBox(temps), QStringLiteral("SpecialInair"), TextSpecialInair);
        SpecialInairSet_ = Named(new QPushButton(temps), QStringLiteral("SpecialInairSet"), TextSet);
        SpecialInairSet_->setVisible(false);
        h->addWidget(SpecialInair_);
        h->addWidget(SpecialInairSet_);
        h->addStretch();
        tg->addLayout(h, 5, 0, 1, 3);
    }
    pic_ = Named(new PictureBox(temps), QStringLiteral("pic"));
    pic_->setFixedSize(330, 110);
    {
        // A pop-up: it keeps its place while hidden, so nothing moves when it comes and goes.
        QSizePolicy keep = pic_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        pic_->setSizePolicy(keep);
    }
    tg->addWidget(pic_, 4, 0, 1, 3);

    // A button of the unit's own dialogs, offered when the program opens them.
    auto launcher = [this](QHBoxLayout* h, QWidget* row, const QString& name, int text) {
        if (!setting_.launch)
            return;
        auto* b = Named(new QPushButton(row), name, text);
        h->addWidget(b);
        onClick(b, [this, name] {
            // The advanced heat recovery starts from the efficiency shown (an empty box as 0): a text that
            // is no efficiency is refused as on leaving the box, and the window does not open on it.
            if (name == QLatin1String("AdvancedVVX_Set") && !invalue_[5]->text().trimmed().isEmpty() &&
                !fields_.check(invalue_[5]))
                return;
            setting_.launch(name);
        });
    };
    auto* other = Named(new QGroupBox(this), QStringLiteral("OtherFrame"));
    auto* og = new QGridLayout(other);
    right->addWidget(other);
    int r = 0;
    {
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_5"));
        Explain_[5] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Caption(rowPanel, QStringLiteral("EffText"), TextEfficiency));
        invalue_[5] = box(QStringLiteral("invalue_5"), rowPanel);
        h->addWidget(invalue_[5]);
        AdvancedVVX_ = Named(new QCheckBox(rowPanel), QStringLiteral("AdvancedVVX"), TextAdvanced);
        h->addWidget(AdvancedVVX_);
        launcher(h, rowPanel, QStringLiteral("AdvancedVVX_Set"), TextSet);
        h->addStretch();
        og->addWidget(rowPanel, r++, 0, 1, 3);
        // The unbalanced flows over the heat recovery, on a line of its own.
        auto* unbalanced = new QHBoxLayout;
        launcher(unbalanced, rowPanel, QStringLiteral("extrem_knapp"), 7587);
        unbalanced->addStretch();
        og->addLayout(unbalanced, r++, 0, 1, 3);
    }
    {
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_11"));
        Explain_[11] = rowPanel;
        // The SFP on one line, how the fans are controlled and described on the next.
        auto* lines = new QVBoxLayout(rowPanel);
        lines->setContentsMargins(0, 0, 0, 0);
        auto* first = new QHBoxLayout;
        lines->addLayout(first);
        first->addWidget(Caption(rowPanel, QStringLiteral("godtaltext"), TextSfp));
        fantal_ = box(QStringLiteral("fantal"), rowPanel);
        first->addWidget(fantal_);
        first->addWidget(Caption(rowPanel, QStringLiteral("godtalsort"), TextSfpUnit));
        first->addStretch();
        auto* h = new QHBoxLayout;
        lines->addLayout(h);
        FreqContr_ = Named(new QCheckBox(rowPanel), QStringLiteral("FreqContr"), TextSpeedControl);
        h->addWidget(FreqContr_);
        SFPAdvanced_ = Named(new QCheckBox(rowPanel), QStringLiteral("SFPAdvanced"), TextSfpDetailed);
        h->addWidget(SFPAdvanced_);
        SFPAdvancedCom_ = Named(new QPushButton(rowPanel), QStringLiteral("SFPAdvancedCom"), TextSfpSpec);
        SFPAdvancedCom_->setVisible(false);
        h->addWidget(SFPAdvancedCom_);
        launcher(h, rowPanel, QStringLiteral("SFP_set"), 4600);
        h->addStretch();
        og->addWidget(rowPanel, r++, 0, 1, 3);
    }
    {
        // The cooling machine, where its cooling comes from and the yearly cooling factor; without cooling
        // a cover stands in for the choice.
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_0"));
        Explain_[0] = rowPanel;
        auto* lines = new QVBoxLayout(rowPanel);
        lines->setContentsMargins(0, 0, 0, 0);
        auto* first = new QHBoxLayout;
        lines->addLayout(first);
        AC_ = Named(new QCheckBox(rowPanel), QStringLiteral("AC"), TextCoolingMachine);
        first->addWidget(AC_);
        NoVp_ = Named(new QLabel(rowPanel), QStringLiteral("Label9"), TextCoverCaption);
        NoVp_->setStyleSheet(QStringLiteral("color: grey"));
        first->addWidget(NoVp_);
        first->addStretch();
        auto* h = new QHBoxLayout;
        h->setContentsMargins(20, 0, 0, 0);
        lines->addLayout(h);
        auto* choice = new QButtonGroup(rowPanel);
        for (int i = 0; i < 2; ++i) {
            kylmaskin_[std::size_t(i)] = Named(new QRadioButton(rowPanel), QStringLiteral("kylmaskin_%1").arg(i),
                                               i == 0 ? TextChiller : TextDistrictCooling);
            choice->addButton(kylmaskin_[std::size_t(i)], i);
            h->addWidget(kylmaskin_[std::size_t(i)]);
        }
        kylmaskin_[0]->setChecked(true);
        Kylfaktorlabel_ = Caption(rowPanel, QStringLiteral("Kylfaktorlabel"), TextCoolFactor);
        h->addWidget(Kylfaktorlabel_);
        kylfaktor_ = box(QStringLiteral("kylfaktor"), rowPanel);
        h->addWidget(kylfaktor_);
        arssort_ = Named(new QLabel(QStringLiteral("[-]"), rowPanel), QStringLiteral("arssort"));
        arssort_->setProperty("DataText", true);
        h->addWidget(arssort_);
        h->addStretch();
        og->addWidget(rowPanel, r++, 0, 1, 3);
    }
    {
        auto* h = new QHBoxLayout;
        CoolReGen_ = Named(new QCheckBox(other), QStringLiteral("CoolReGen"), TextCoolRecovery);
        h->addWidget(CoolReGen_);
        STemp_ = Named(new QCheckBox(other), QStringLiteral("STemp"), TextDemandCooling);
        h->addWidget(STemp_);
        h->addStretch();
        og->addLayout(h, r++, 0, 1, 3);
    }
    {
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_3"));
        Explain_[3] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        FreeCooling_ = Named(new QCheckBox(rowPanel), QStringLiteral("FreeCooling"), TextFreeCooling);
        h->addWidget(FreeCooling_);
        FreeCoolingLabel_ = Caption(rowPanel, QStringLiteral("FreeCoolingLabel"), TextTemperature);
        h->addWidget(FreeCoolingLabel_);
        CTTD_ = box(QStringLiteral("CTTD"), rowPanel);
        h->addWidget(CTTD_);
        ankl1_ = Named(new QLabel(QStringLiteral("[°C]"), rowPanel), QStringLiteral("ankl_1"));
        ankl1_->setProperty("DataText", true);
        h->addWidget(ankl1_);
        h->addStretch();
        og->addWidget(rowPanel, r++, 0, 1, 3);
    }
    {
        // The cooling-power limit of a unit with water-borne cooling: kept, never offered.
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_12"));
        Explain_[12] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        BegrCoolMsk_ = Named(new QCheckBox(rowPanel), QStringLiteral("BegrCoolMsk"), TextLimitCooling);
        h->addWidget(BegrCoolMsk_);
        MaxCoolM_ = box(QStringLiteral("MaxCoolM"), rowPanel);
        h->addWidget(MaxCoolM_);
        auto* unit = Named(new QLabel(QStringLiteral("[kW]"), rowPanel), QStringLiteral("MaxCoolMUnit"));
        unit->setProperty("DataText", true);
        h->addWidget(unit);
        rowPanel->setVisible(false);
        og->addWidget(rowPanel, r++, 0, 1, 3);
    }
    nightfan_ = Named(new QCheckBox(other), QStringLiteral("nightfan"), TextNightFan);
    og->addWidget(nightfan_, r++, 0, 1, 3);
    {
        auto* rowPanel = Named(new QWidget(other), QStringLiteral("Explain_2"));
        Explain_[2] = rowPanel;
        auto* h = new QHBoxLayout(rowPanel);
        h->setContentsMargins(0, 0, 0, 0);
        ANK_ = Named(new QCheckBox(rowPanel), QStringLiteral("ANK"), TextActiveNightCooling);
        h->addWidget(ANK_);
        launcher(h, rowPanel, QStringLiteral("AktivNattkylaParameter"), TextNightParameters);
        AktivNattkylaParameter_ = rowPanel->findChild<QPushButton*>(QStringLiteral("AktivNattkylaParameter"));
        h->addStretch();
        og->addWidget(rowPanel, r++, 0, 1, 3);
    }
    Avanze_ = Named(new QPushButton(other), QStringLiteral("Avanze"), TextLossPanel);
    og->addWidget(Avanze_, r++, 0, 1, 3, Qt::AlignLeft);
    Frame1_ = Named(new QGroupBox(other), QStringLiteral("Frame1"), TextAirChanges);
    {
        auto* g = new QGridLayout(Frame1_);
        // Each rate with its flow per floor area under it, the diagram beside them.
        for (int i = 0; i < 2; ++i) {
            auto* caption = Caption(Frame1_, QStringLiteral("leaktext_%1").arg(i), i == 0 ? TextLeakage0 : TextLeakage20);
            caption->setWordWrap(true);
            caption->setMinimumWidth(220);
            caption->setMaximumWidth(300);
            g->addWidget(caption, i * 2, 0, 2, 1);
        }
        leaking_ = box(QStringLiteral("leaking"), Frame1_);
        g->addWidget(leaking_, 0, 1);
        leakfakt_ = box(QStringLiteral("leakfakt"), Frame1_);
        g->addWidget(leakfakt_, 2, 1);
        leakingexpl_ = Named(new QLabel(Frame1_), QStringLiteral("leakingexpl"));
        leakfaktexpl_ = Named(new QLabel(Frame1_), QStringLiteral("leakfaktexpl"));
        for (QLabel* l : {leakingexpl_, leakfaktexpl_}) {
            l->setProperty("DataText", true);
            l->setStyleSheet(QStringLiteral("color: grey"));
        }
        g->addWidget(leakingexpl_, 1, 1);
        g->addWidget(leakfaktexpl_, 3, 1);
        LeakingPicture_ = Named(new PictureBox(Frame1_), QStringLiteral("LeakingPicture"));
        LeakingPicture_->setFixedSize(241, 113);
        g->addWidget(LeakingPicture_, 0, 2, 4, 1);
        Details6Set_ = Named(new QPushButton(Frame1_), QStringLiteral("Details6Set"), TextDetailsSet);
        g->addWidget(Details6Set_, 4, 0, Qt::AlignLeft);
        buildDetails6();
        g->addWidget(Details6_, 5, 0, 1, 3);
        Warning_[0] = Named(new QLabel(Frame1_), QStringLiteral("Warning_0"));
        Warning_[0]->setProperty("DataText", true);
        Warning_[0]->setWordWrap(true);
        Warning_[0]->setStyleSheet(QStringLiteral("color: #c00000"));
        g->addWidget(Warning_[0], 6, 0, 1, 3);
        // The frame stands only for a building without mechanical ventilation, and says so.
        auto* notice = Caption(Frame1_, QStringLiteral("NaturalDraughtNotice"), TextNoMechanicalVentilation);
        notice->setWordWrap(true);
        g->addWidget(notice, 7, 0, 1, 3);
    }
    og->addWidget(Frame1_, r++, 0, 1, 3);
    right->addStretch();

    // The cooling-power estimate is kept, never shown.
    maxcoolmp_ = Named(new QLineEdit(this), QStringLiteral("maxcoolmp"));
    maxcoolmp_->setVisible(false);
    SpecialInairPanel_ = new SpecialInairPanel(PanelValues, prompt_, texts_, this);
    buildExamples();
    SFPSpec_ = new SfpSpecPanel(texts_, this);
    SFPSpec_->flowCaption = [this] { return selflowfrcap_1_->text(); };
    AdvancedPic_ = new UnitLossPanel(prompt_, texts_, this);
    AdvancedPic_->help = [this](int k) { hlp_Click(k); };
    AdvancedPic_->unitSfp = [this] { return fantal_->text(); };
    AdvancedPic_->accepted = [this](const ahu::LossPanelValues& v, const QString& sfp) {
        // Kept for the unit's OK, which stores them with everything else.
        acceptedLosses_ = v;
        fantal_->setText(sfp);
    };
    connect(Avanze_, &QPushButton::clicked, this, [this] { Avanze_Click(); });

    // The "?" buttons beside their controls.
    const std::array<std::pair<int, QWidget*>, 32> helps{{
        {0, DiffrentInAirTemp_[1]}, {1, invalue_[1]}, {2, invalue_[2]}, {3, invalue_[3]}, {4, invalue_[4]},
        {5, invalue_[5]}, {6, MinFlowExc_}, {7, MaxFlowExc_}, {8, invalue_[8]}, {9, HygDayExc_[0]},
        {10, HygNightExc_[0]}, {11, AC_}, {12, TwoFS_}, {14, CoolReGen_}, {15, fantal_}, {16, FreqContr_},
        {17, nightfan_}, {18, ANK_}, {19, kylfaktor_}, {20, CTTD_}, {21, FFnatt_}, {22, FreeCooling_}, {32, HygDayExc_[1]},
        {33, HygNightExc_[1]}, {34, Fantal2_}, {35, AdvancedVVX_}, {36, leakfakt_}, {39, ssh_},
        {40, DiffrentInAirTemp_[0]}, {41, SpecialInair_}, {42, outdtcaf_}, {43, indtcaf_},
    }};
    for (auto [k, beside] : helps)
        addHelp(k, beside);
    // The temperature-controlled flow's "?" shows while one of the two functions is on, not with its box.
    helpOf_.remove(outdtcaf_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK_0"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel_0"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    // Number fields: what is not a finite number, or not a possible one (a negative power, leakage or
    // cooling factor, an efficiency far beyond 100 %), is refused on OK; the unit's own limits follow when
    // it is stored.
    const std::array<std::pair<int, int>, 9> valueNames{{{0, TextHighestTemp}, {1, TextSupplyTemp}, {2, TextBelow},
                                                         {3, TextSupplyTemp}, {4, TextAbove}, {5, TextEfficiency},
                                                         {6, TextLowestTemp}, {7, TextMeanDeviation}, {8, TextBreakPoint}}};
    namespace R = input_ranges;
    for (auto [i, text] : valueNames)
        fields_.addHeld(invalue_[i], text, i == 5 ? -1000 : R::AnyFinite.min, i == 5 ? 1000 : R::AnyFinite.max);
    fields_.addHeld(MaxFlowExc_, TextFullFlow, -Huge, Huge);
    fields_.addHeld(MinFlowExc_, TextLowSpeedFlow, -Huge, Huge);
    for (int i = 0; i < 2; ++i) {
        fields_.addHeld(HygDayExc_[i], TextHygDay, -Huge, Huge);
        fields_.addHeld(HygNightExc_[i], TextHygNight, -Huge, Huge);
    }
    fields_.addHeld(fantal_, TextSfp, R::FanPower.min, R::FanPower.max);
    // The support ventilation's box shows the unit's SFP once more, where the unit shows no other.
    fields_.addHeld(Fantal2_, TextSfp, R::FanPower.min, R::FanPower.max);
    fields_.addHeld(kylfaktor_, TextCoolFactor, R::CoolFactor.min, R::CoolFactor.max);
    fields_.addHeld(CTTD_, TextFreeCoolTemp, R::FreeCoolTemperature.min, R::FreeCoolTemperature.max);
    fields_.addHeld(SFPSpec_->findChild<QLineEdit*>(QStringLiteral("SFP_ZeroFlow_M")), 7733, R::FanPowerZeroFlow.min,
                    R::FanPowerZeroFlow.max);
    fields_.addHeld(SFPSpec_->findChild<QLineEdit*>(QStringLiteral("SFP_Exponent_M")), 7734, R::FanPowerExponent.min,
                    R::FanPowerExponent.max);
    // The SFP panel's SFP at the maximum flow (the unit's SFP box again) and a fan power typed at a
    // hygiene flow (its box is no input while the value follows the curve).
    fields_.addHeld(SFPSpec_->maxFlowSfp(), TextSfp, R::FanPower.min, R::FanPower.max);
    for (int i = 1; i <= 2; ++i)
        fields_.addHeld(SFPSpec_->findChild<QLineEdit*>(QStringLiteral("SFP_FlowData_M_%1").arg(i)),
                        i == 1 ? TextSfpAtDay : TextSfpAtNight, R::HygieneFanPower.min, R::HygieneFanPower.max);
    fields_.addHeld(leaking_, TextLeakage0, R::Leakage.min, R::Leakage.max);
    fields_.addHeld(leakfakt_, TextLeakage20, R::Leakage.min, R::Leakage.max);

    // Handlers: they run for changes made by code as well; the edit mark keeps them out of the loading.
    onChange(MaxFlowExc_, [this] { flowTyped(SlotMax); }, &loading_);
    // A right click on the full flow tells it in l/s m², whatever unit it is typed in.
    MaxFlowExc_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MaxFlowExc_, &QWidget::customContextMenuRequested, this, [this] {
        const double flow = AirFlowTextFromUnit(MaxFlowExc_->text(), std::int16_t(flowSort_[SlotMax]), setting_.Kr_Totalyta,
                                                setting_.Kr_VOLYM, PercentReferenceFlow);
        prompt_.message(texts_.Strings(TextFullFlowHere) + Format(flow, QStringLiteral("0.00"), QLocale()) +
                        texts_.Strings(TextFullFlowUnit));
    });
    onChange(MinFlowExc_, [this] { flowTyped(SlotMin); }, &loading_);
    for (int i = 0; i < 2; ++i) {
        onChange(HygDayExc_[i], [this, i] { flowTyped(i == 0 ? SlotHygDay : SlotHygDay2); }, &loading_);
        onChange(HygNightExc_[i], [this, i] { flowTyped(i == 0 ? SlotHygNight : SlotHygNight2); }, &loading_);
        onChange(SelSortHygDay_[i], [this, i] { unitChanged(i == 0 ? SlotHygDay : SlotHygDay2); }, &loading_);
        onChange(SelSortHygNight_[i], [this, i] { unitChanged(i == 0 ? SlotHygNight : SlotHygNight2); }, &loading_);
    }
    onChange(SelSortMaxFlow_, [this] { unitChanged(SlotMax); }, &loading_);
    onChange(SelSortMinFlow_, [this] { unitChanged(SlotMin); }, &loading_);
    onChange(CalcSort_, [this] { calcSortChanged(); }, &loading_);
    onChange(Auto_flow_, [this] { autoFlowChanged(); }, &loading_);
    for (int i = 0; i <= 8; ++i)
        onChange(invalue_[i], [this, i] { valueChanged(i); });
    onChange(DiffrentInAirTemp_[0], [this](bool on) { demandControl(on); }, &loading_);
    onChange(TwoFS_, [this] { twoSpeed(); }, &loading_);
    onChange(AC_, [this] { cooling(); }, &loading_);
    onChange(STemp_, [this] { cooling(); }, &loading_);
    onChange(CoolReGen_, [this] { recalculate(1); }, &loading_);
    onChange(nightfan_, [this] { nightOperation(); }, &loading_);
    onChange(FFnatt_, [this] { nightLowSpeed(); }, &loading_);
    onChange(ANK_, [this] { activeNightCooling(); }, &loading_);
    onChange(maxcoolmp_, [this](const QString& t) {
        float& kept = setting_.Kr_MaxCoolPowerResult ? *setting_.Kr_MaxCoolPowerResult : ownMaxCoolPower_;
        kept = float(NumValueOrZero(t));
    });
    onChange(leaking_, [this] { leakageLabel(leaking_, leakingexpl_); DrawLeaking(); });
    onChange(leakfakt_, [this] { leakageLabel(leakfakt_, leakfaktexpl_); DrawLeaking(); });
    onChange(SpecialInair_, [this](bool on) { SpecialInairSet_->setVisible(on); });
    onChange(AdvancedVVX_, [this](bool on) { AdvancedVVX_Click(on); });
    // The SFP box and the panel's SFP at the maximum flow show one value.
    onChange(fantal_, [this](const QString& t) {
        if (SFPSpec_->maxFlowSfp()->text() != t)
            SFPSpec_->maxFlowSfp()->setText(t);
    });
    onChange(SFPSpec_->maxFlowSfp(), [this](const QString& t) {
        if (fantal_->text() != t)
            fantal_->setText(t);
    });
    onChange(SFPAdvanced_, [this](bool on) { SFPAdvancedCom_->setVisible(on); });
    // The support ventilation's SFP box shows the same value.
    onChange(fantal_, [this](const QString& t) {
        if (Fantal2_->text() != t)
            Fantal2_->setText(t);
    });
    onChange(Fantal2_, [this](const QString& t) {
        if (fantal_->text() != t)
            fantal_->setText(t);
    });
    for (int i = 0; i < 2; ++i)
        connect(kylmaskin_[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                kylmaskin_Click(i);
        });
    onChange(FreeCooling_, [this] { FreeCooling_Click(); });
    if (setting_.printSheet)
        AdvancedPic_->print = [this] { PrintL_Click(); };
    connect(SFPAdvancedCom_, &QPushButton::clicked, this, [this] { openSfpSpec(); });
    connect(SpecialInairSet_, &QPushButton::clicked, this, [this] { SpecialInairPanel_->openIntakeAir(); });
    onChange(outdtcaf_, [this](bool on) { outdoorFlow(on); }, &loading_);
    onChange(indtcaf_, [this](bool on) { indoorFlow(on); }, &loading_);
    connect(outdtcafSET_, &QPushButton::clicked, this, [this] { flowPanel(1); });
    connect(indtcafSET_, &QPushButton::clicked, this, [this] { flowPanel(2); });
    onChange(HygienExist_, [this](bool on) {
        for (int e : {14, 15, 16})
            Explain_[e]->setVisible(on && kind() == 5);
    });
    // The row panels answer the mouse: a click and a move over a supply-air temperature row.
    for (QWidget* row : Explain_)
        if (row) {
            row->setMouseTracking(true);
            row->installEventFilter(this);
        }
    // The supply-air picture: its captions show it, its frame of demand control redraws it, and the mouse
    // over the picture itself takes it away. A widget without tracking keeps the move to itself, so each
    // of them tracks on its own.
    for (QWidget* w : std::initializer_list<QWidget*>{pic_, DiffrentInAirTempFr_})
        w->setMouseTracking(true), w->installEventFilter(this);
    for (QLabel* l : airtemptext_)
        if (l) {
            l->setMouseTracking(true);
            l->installEventFilter(this);
        }
}

void V_CAV::Explain_Click(int)
{
    // On a CAV unit a click on any row makes the day hygiene flow the night one.
    if (kind() == 1)
        invalueHygDay_[0]->setText(invalueHygNight_[0]->text());
}

void V_CAV::Explain_MouseMove(int row)
{
    if ((row == 1 || row == 4) && kind() < 4) {
        pic_->show();
        rita_inair();
    }
}

QLineEdit* V_CAV::entryOf(int slot) const
{
    switch (slot) {
    case SlotMax: return MaxFlowExc_;
    case SlotMin: return MinFlowExc_;
    case SlotHygDay: return HygDayExc_[0];
    case SlotHygNight: return HygNightExc_[0];
    case SlotHygDay2: return HygDayExc_[1];
    case SlotHygNight2: return HygNightExc_[1];
    default: return Flödes_Visning_[1];
    }
}

QLineEdit* V_CAV::baseOf(int slot) const
{
    switch (slot) {
    case SlotMax: return invalueMaxFlow_;
    case SlotMin: return invalueMinFlow_;
    case SlotHygDay: return invalueHygDay_[0];
    case SlotHygNight: return invalueHygNight_[0];
    case SlotHygDay2: return invalueHygDay_[1];
    case SlotHygNight2: return invalueHygNight_[1];
    default: return Flödes_Visning_[0];
    }
}

QComboBox* V_CAV::listOf(int slot) const
{
    switch (slot) {
    case SlotMax: return SelSortMaxFlow_;
    case SlotMin: return SelSortMinFlow_;
    case SlotHygDay: return SelSortHygDay_[0];
    case SlotHygNight: return SelSortHygNight_[0];
    case SlotHygDay2: return SelSortHygDay_[1];
    case SlotHygNight2: return SelSortHygNight_[1];
    default: return CalcSort_;
    }
}

double V_CAV::number(const QLineEdit* b) const { return NumValueOrZero(b->text()); }

QString V_CAV::significant(double x, int n) const
{
    return SignificantStr(float(x), n);
}

void V_CAV::Show()
{
    load();
    show();
    raise();
    kindHelp();
    Form_Activate();
}

void V_CAV::kindHelp()
{
    // Set once the window shows, as showing it shows the help buttons with their controls. The help of
    // the SFP and the heat recovery is not offered for water-borne cooling or an exhaust-air unit;
    // water-borne cooling explains its cooling machine, which it always has.
    const int s = kind();
    for (QWidget* control : std::initializer_list<QWidget*>{fantal_, AdvancedVVX_, invalue_[5]})
        if (s == 3 || s == 4)
            helpOf_.value(control)->setVisible(false);
    if (s == 3)
        helpOf_.value(AC_)->setVisible(true);
    // Without a highest allowed temperature there is no cooling to explain.
    if (!setting_.coolon || setting_.coolDimTemp == 999.0f)
        helpOf_.value(ANK_)->setVisible(false);
    if (setting_.coolDimTemp == 999.0f)
        helpOf_.value(AC_)->setVisible(false);
}

void V_CAV::translate()
{
    SetFormLanguageTexts(*this, texts_);
    const int s = kind();
    const int sysText = s == 1 ? TextCav : s == 2 ? TextVav : s == 3 ? TextWaterCooling : s == 4 ? TextExhaustCaption
                                                                                    : TextNaturalDraught;
    QString name = texts_.Strings(sysText);
    if (s == 2)
        name = name.toUpper();
    const QString day = d() == 2 ? texts_.Strings(TextHoliday) : setting_.workholi ? texts_.Strings(TextWorkday) : QString();
    sysnamn_->setText(name + QStringLiteral("   ") + day);
    if (setting_.captionText > 0)
        setWindowTitle(texts_.Strings(setting_.captionText).remove(QLatin1Char('&')).trimmed());
    else
        setWindowTitle(texts_.Strings(TextWindowCaption) + QStringLiteral(" - ") + name);
}

void V_CAV::setCaption(QWidget* control, int text)
{
    control->setProperty("Tag", text);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(texts_.Strings(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(texts_.Strings(text));
}

void V_CAV::followLanguage()
{
    translate();
    // The unit lists' texts (the percent unit names its reference in words) and what quotes them.
    for (QComboBox* list : std::initializer_list<QComboBox*>{CalcSort_, SelSortMaxFlow_, SelSortMinFlow_, SelSortHygDay_[0],
                                                             SelSortHygDay_[1], SelSortHygNight_[0], SelSortHygNight_[1]})
        for (std::int16_t sort = 0; sort < std::int16_t(list->count()); ++sort)
            list->setItemText(sort, AirFlowSortText(sort, texts_));
    selflowfrcap_1_->setText(Flödes_Visning_[1]->text() + QLatin1Char(' ') + CalcSort_->currentText());
    // The fan-power curve quotes that caption under its flow axis.
    SFPSpec_->DrawFanel();
    if (!Auto_flowShowLabel_->text().isEmpty())
        Auto_flowShowLabel_->setText(MaxFlowExc_->text() + QLatin1Char(' ') + SelSortMaxFlow_->currentText());
    if (noCoolingShown_)
        noCoolingCaptions();
    DrawLeaking();
    if (kind() == 4 || kind() == 5)
        airingWarning();
    // The loss panel's legends with their units, which the window's translation above gave back their
    // bare captions.
    AdvancedPic_->followLanguage();
}

void V_CAV::load()
{
    if (copies_.Kr_SFP_Curve)
        Kr_SFP_CurveCav = *copies_.Kr_SFP_Curve;
    Kr_VVXCav = AdvancedRecoveryOf(*copies_.hvac, d());
    const ProjectHvac& h = *copies_.hvac;
    const int s = kind();
    const int day = d();
    translate();
    // The window's own schedule set: the program's set with the system window's fan schedules over it.
    Kr_ShemaGrupp_ = std::make_unique<ShemaGrupp>();
    if (setting_.schedules)
        setting_.schedules->tilldela_NyShemagrupp(*Kr_ShemaGrupp_, prompt_, texts_);
    if (copies_.fanSchedules)
        for (int k = 1; k <= 2; ++k) {
            if (const ShemaRef& sh = (*copies_.fanSchedules)[std::size_t(k - 1)])
                Kr_ShemaGrupp_->Tilldela_PShema(prompt_, texts_, k, 0, 1, 1, *sh);
            else if (Kr_ShemaGrupp_->ExistShema(k, 0, 1, 1) > 0)
                Kr_ShemaGrupp_->RemoveShema(prompt_, texts_, k, 0, 1, 1);
        }
    {
    const auto mark = loading_.set();
    for (int k = 0; k <= 12; ++k)
        flowSort_[k] = std::clamp<int>(h.Kr_FlowExcSort(day, k), 0, 11);
    auto fill = [&](int slot, const QString& text, float base) {
        listOf(slot)->setCurrentIndex(flowSort_[slot]);
        entryOf(slot)->setText(text);
        baseOf(slot)->setText(flowSort_[slot] == 0 ? text : PlainText(DynamicValue(base)));
    };
    fill(SlotMax, h.Kr_FlowExcData(day, 1), h.Kr_SupplyAirFlow_Max(day));
    fill(SlotMin, h.Kr_FlowExcData(day, 2), h.Kr_MinFlow(day, 0));
    fill(SlotHygDay, h.Kr_FlowExcData(day, 3), h.Kr_HygienFlow(day, 1));
    fill(SlotHygNight, h.Kr_FlowExcData(day, 4), h.Kr_HygienFlow(day, 2));
    fill(SlotHygDay2, h.Kr_FlowExcData(day, 5), h.Kr_HygienFlow(day, 1));
    fill(SlotHygNight2, h.Kr_FlowExcData(day, 6), h.Kr_HygienFlow(day, 2));
    // A flow held only in l/s m² shows its base value when it has no text of its own.
    for (int slot = SlotMax; slot <= SlotHygNight2; ++slot)
        if (entryOf(slot)->text().trimmed().isEmpty() || entryOf(slot)->text() == QLatin1String("-"))
            entryOf(slot)->setText(PlainText(DynamicValue(float(AirFlowToUnit(
                number(baseOf(slot)), std::int16_t(flowSort_[slot]), setting_.Kr_Totalyta, setting_.Kr_VOLYM, 1.0)))));
    CalcSort_->setCurrentIndex(0);
    // The fans' temperature-rise table starts with the whole of the pressure drop as friction.
    if (auto* friction = AdvancedPic_->findChild<QLineEdit*>(QStringLiteral("ViewTempPart")))
        friction->setText(QStringLiteral("100"));

    invalue_[1]->setText(PlainText(DynamicValue(h.Kr_SupplyAirTemp_low(day))));
    invalue_[2]->setText(PlainText(DynamicValue(h.Kr_UteTempMin_inblås(day))));
    invalue_[3]->setText(PlainText(DynamicValue(h.Kr_SupplyAirTemp_high(day))));
    invalue_[4]->setText(PlainText(DynamicValue(h.Kr_UteTempMax_inblås(day))));
    for (int i = 0; i < 4; ++i)
        SavedOutTempTexts[i] = invalue_[i + 1]->text();
    invalue_[0]->setText(invalue_[3]->text());
    invalue_[6]->setText(invalue_[1]->text());
    // An exhaust-air or natural-draught unit has no heat recovery: it opens, and is stored, at 0 %.
    invalue_[5]->setText(s >= 4 ? QStringLiteral("0") : PlainText(DynamicValue(h.Kr_Verkningsgrad(day))));
    invalue_[7]->setText(PlainText(DynamicValue(h.Kr_DiffrentInAirTempValue(day))));
    invalue_[8]->setText(PlainText(DynamicValue(h.Kr_DFlowBreak(day, 1))));

    const bool demandKinds = s == 1 || s == 3;
    DiffrentInAirTemp_[0]->setChecked(demandKinds && h.Kr_DiffrentInAirTemp(0, day) != 0);
    DiffrentInAirTemp_[1]->setChecked(demandKinds && h.Kr_DiffrentInAirTemp(1, day) != 0);
    DiffrentInAirTemp_[0]->setVisible(demandKinds);
    DiffrentInAirTemp_[1]->setVisible(demandKinds);
    DiffrentInAirTempFr_->setVisible(DiffrentInAirTemp_[0]->isChecked());
    if (DiffrentInAirTemp_[0]->isChecked())
        SavedOutTempTexts[1] = SavedOutTempTexts[3] = QStringLiteral("18");

    Auto_flow_->setChecked(h.Bl_UserFlowSel(day) == -1 && setting_.coolon);
    // Hidden only without cooling: a unit of any kind can have its flow chosen by the program.
    Auto_flow_->setVisible(setting_.coolon);
    TwoFS_->setChecked(s == 2 || h.Bl_TwoFlow(day) != 0);
    FFnatt_->setChecked(h.Kr_NightOnlyLowFlow(day) != 0);
    AdvancedVVX_->setChecked(std::nearbyint(h.Kr_VerkningsgradVariUse(day, 1)) != 0);
    AdvancedVVX_Click(AdvancedVVX_->isChecked());
    fantal_->setText(PlainText(DynamicValue(h.Kr_Fantal(day))));
    FreqContr_->setChecked(h.Kr_FreqContr(day) != 0);
    // A VAV unit and water-borne cooling always cool; an exhaust-air or natural-draught unit never does.
    AC_->setChecked(s == 2 || s == 3 || (s == 1 && setting_.coolon && h.Bl_AC(day) != 0));
    kylfaktor_->setText(PlainText(DynamicValue(h.Kr_CoolFactor(day))));
    CoolReGen_->setChecked(h.Kr_CoolRegen(day) != 0);
    FreeCooling_->setChecked(h.Bl_FreeCool(day) != 0);
    CTTD_->setText(PlainText(DynamicValue(h.Kr_FreeCoolTemp(day))));
    nightfan_->setChecked(h.Kr_NightFan(day) != 0);
    ANK_->setChecked(std::nearbyint(h.Bl_ForcedNightCool(day)) != 0);
    HygienExist_->setChecked(h.Kr_HygienExist(day) != 0);
    // Supply-air control by cooling demand belongs to a CAV unit without a cooling machine.
    const bool demandCooling = s == 1 && h.Bl_AC(day) == 0;
    STemp_->setVisible(demandCooling);
    STemp_->setChecked(demandCooling && h.Kr_SupplyTempByDemand(day) != 0);
    SFPSpec_->load(h.Kr_SFP_ZeroFlow(day), h.Kr_SFP_ExponentType(day), h.Kr_SFP_Exponent(day), h.Kr_Sfp_HygDay(day),
                   h.Kr_SFP_HygNight(day));
    SFPSpec_->maxFlowSfp()->setText(fantal_->text());
    SFPAdvanced_->setChecked(h.Kr_SFPAdvanced(day, 0) != 0);
    SFPAdvancedCom_->setVisible(setting_.SFPSpecOption || SFPAdvanced_->isChecked());
    // The cooling-power limit of water-borne cooling, kept as it is.
    BegrCoolMsk_->setChecked(h.Kr_MaximeraCoolingPower(day) != 0);
    MaxCoolM_->setText(PlainText(DynamicValue(h.Kr_MaxCoolingPower(day))));
    for (int k = 0; k <= 12; ++k)
        PanelValues[k] = h.Kr_SpecialInairV(day, k);
    SpecialInair_->setChecked(h.Kr_SpecialInairI(day, ahu::IntakeCurveSwitch) != 0);
    SpecialInairSet_->setVisible(SpecialInair_->isChecked());
    SpecialInair_->setVisible(s <= 3);
    outdtcaf_->setVisible(s == 1 || s == 4);
    outdtcaf_->setChecked(h.Kr_SpecialInairI(day, ahu::OutdoorFlowSwitch) == 1);
    indtcaf_->setChecked(h.Kr_SpecialInairI(day, ahu::IndoorFlowSwitch) == 1);
    leaking_->setText(PlainText(DynamicValue(*copies_.Kr_Leaking)));
    leakfakt_->setText(PlainText(DynamicValue(*copies_.Kr_Leaking2)));

    // The panel set of the system kind.
    const bool mechanical = s >= 1 && s <= 4;
    const bool supplyUnit = s >= 1 && s <= 3;
    for (int e : {1, 4, 5})
        Explain_[e]->setVisible(supplyUnit);
    if (auto* unbalanced = findChild<QPushButton*>(QStringLiteral("extrem_knapp")))
        unbalanced->setVisible(supplyUnit);
    // The cooling row: a VAV unit and water-borne cooling always cool, so their switch is not offered.
    Explain_[0]->setVisible(supplyUnit && setting_.coolon);
    AC_->setVisible(s == 1);
    // The calculated flow stays in view on every unit with supply air; its caption is a CAV or VAV unit's,
    // and goes while the unit does not cool.
    selflowfrcapRow_->setVisible(supplyUnit);
    findChild<QLabel*>(QStringLiteral("selflowfrcap_0"))->setVisible(s == 1 || s == 2);
    // Free cooling cools the water circuit: only water-borne cooling has it.
    Explain_[3]->setVisible(s == 3);
    Explain_[2]->setVisible(s >= 1 && s <= 3);
    ANK_->setVisible(s >= 1 && s <= 3);
    Kr_BrytPunktShown = h.Pv_BrytPunkt(day);
    // Night operation by system kind: no fans of their own at night for an exhaust or natural-draught unit,
    // no active night cooling for water-borne cooling.
    nightfan_->setVisible(s >= 1 && s <= 3);
    nightfan_->setChecked(s >= 1 && s <= 3 && h.Kr_NightFan(day) != 0);
    nightfan_->setEnabled(true);
    if (s == 2)
        setCaption(FFnatt_, TextVavNightLow);
    else if (s == 3)
        setCaption(FFnatt_, TextWaterNoNightFan);
    if ((s == 2 && !nightfan_->isChecked()) || s == 3 || s >= 4) {
        ANK_->setChecked(false);
        ANK_->setEnabled(false);
    } else {
        ANK_->setEnabled(true);
    }
    Explain_[7]->setVisible(s == 1 || s == 2);
    TwoFS_->setVisible(s == 1);
    Explain_[9]->setVisible(s >= 2 && s <= 4);
    Explain_[10]->setVisible(s >= 1 && s <= 4);
    Explain_[11]->setVisible(mechanical);
    HygienExist_->setVisible(s == 5);
    for (int e : {14, 15, 16})
        Explain_[e]->setVisible(s == 5 && HygienExist_->isChecked());
    Frame1_->setVisible(s == 5);
    Detalx_->setVisible(supplyUnit);
    Details6_->setVisible(false);
    if (s == 5 && h.Kr_Details(day, DetailsMarkRow, 6) == 1.0f)
        Details6Set_Click();
    CoolReGen_->setVisible(supplyUnit);
    FreqContr_->setVisible(s == 1 || s == 4);
    pic_->setVisible(supplyUnit);
    findChild<QGroupBox*>(QStringLiteral("TempFrame"))->setVisible(supplyUnit);
    if (s == 1)
        invalueHygDay_[0]->setText(invalueHygNight_[0]->text());
    {
        const bool two = TwoFS_->isChecked() && s == 1;
        Explain_[6]->setVisible(two || s == 3);
        Explain_[8]->setVisible(two && !FFnatt_->isChecked());
        // A two-speed unit offers its low speed at night; a VAV unit its lowest flow at night, while it
        // runs at night at all.
        FFnatt_->setVisible((two || s == 2) && nightfan_->isChecked());
        FFnatt_->setEnabled(two || s == 2);
    }
    }
    calcSortChanged();
    if (Auto_flow_->isChecked())
        autoFlowChanged();
    capLowSpeedAtFull();
    // The cooling rows as the cooling machine has them; without a highest-temperature requirement no
    // cooling at all.
    cooling();
    FreeCooling_Click();
    if (!setting_.coolon) {
        AC_->setChecked(false);
        AC_->setEnabled(false);
        Auto_flow_->setChecked(false);
    }
    // Without a highest allowed temperature there is nothing to cool to: the machine, its factor and the
    // calculated flow's caption are not offered (their help buttons go as the window shows).
    if (setting_.coolDimTemp == 999.0f)
        for (QWidget* w : std::initializer_list<QWidget*>{AC_, maxcoolmp_, kylfaktor_, Kylfaktorlabel_,
                                                          findChild<QLabel*>(QStringLiteral("selflowfrcap_0"))})
            w->setVisible(false);
    temperatureFlowHelp(false);
    // An exhaust-air unit's flows are its air flows by day and by night, not hygiene flows beside a
    // full flow; the outdoor-controlled flow names them once more.
    if (s == 4) {
        setCaption(Hygtext_[0], TextFlowDay);
        setCaption(Hygtext_[1], TextFlowNight);
    }
    if (outdtcaf_->isChecked())
        outdoorFlow(true);
    if (indtcaf_->isChecked())
        indoorFlow(true);
    nightOperation();
    if (s >= 1 && s <= 3 && ANK_->isChecked())
        activeNightCooling();
    if (AktivNattkylaParameter_)
        AktivNattkylaParameter_->setVisible(ANK_->isChecked());
    leakageLabel(leaking_, leakingexpl_);
    leakageLabel(leakfakt_, leakfaktexpl_);
    DrawLeaking();
    FanPic_->setVisible(s >= 1 && s <= 3);
    Avanze_->setVisible(s >= 1 && s <= 4);
    // The diagram's examples are not offered for water-borne cooling or an exhaust-air unit.
    findChild<QPushButton*>(QStringLiteral("hlp_29"))->setVisible(s == 1 || s == 2);
    FanPic_Click();
    {
        const auto mark = loading_.set();
        maxcoolmp_->setText(Format(setting_.Kr_MaxCoolPowerResult ? *setting_.Kr_MaxCoolPowerResult : 0.0f,
                                   QStringLiteral("0")));
    }
    rita_inair();
}

namespace {

// The box layout under a layout that holds the widget, if any.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return qobject_cast<QBoxLayout*>(layout);
        if (QBoxLayout* inner = BoxHolding(item->layout(), w))
            return inner;
    }
    return nullptr;
}

}  // namespace

void V_CAV::addHelp(int k, QWidget* beside)
{
    auto* b = Named(new QPushButton(QStringLiteral("?")), QStringLiteral("hlp_%1").arg(k));
    b->setProperty("DataText", true);
    b->setFixedWidth(24);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { hlp_Click(k); });
    QWidget* parent = beside->parentWidget();
    if (QBoxLayout* box = BoxHolding(parent->layout(), beside)) {
        box->insertWidget(box->indexOf(beside) + 1, b);
    } else if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
        // A control alone in a grid cell shares the cell with its button.
        int r = 0, c = 0, rs = 1, cs = 1;
        grid->getItemPosition(grid->indexOf(beside), &r, &c, &rs, &cs);
        auto* cell = new QWidget(parent);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        grid->removeWidget(beside);
        beside->setParent(cell);
        h->addWidget(beside);
        h->addWidget(b);
        h->addStretch();
        grid->addWidget(cell, r, c, rs, cs);
    } else {
        b->setParent(parent);
    }
    // The button is shown and hidden with its control.
    b->setVisible(!beside->isHidden());
    helpOf_.insert(beside, b);
    beside->installEventFilter(this);
}

void V_CAV::hlp_Click(int k)
{
    const int s = kind();
    QString text;
    QString title = texts_.Strings(TextInformation);
    switch (k) {
    case 29:
        // The diagram's examples, no information window.
        Forkl1_->setGeometry(rect());
        Forkl1_->show();
        Forkl1_->raise();
        return;
    case 0: text = texts_.Strings(TextNoCoolHelp); break;
    case 9:
    case 10: text = texts_.Strings(s == 2 ? 3295 : 3296); break;
    case 11: text = texts_.Strings(s == 3 ? 3297 : 3298); break;
    case 17: text = texts_.Strings(s == 1 ? 3304 : 3305); break;
    case 20:
    case 22: text = texts_.Strings(TextFreeCooling) + QLatin1Char('\n') + texts_.Strings(3310); break;
    case 32:
    case 33:
        text = texts_.Strings(TextSupportHelp) + QLatin1Char(' ') +
               texts_.Strings(k == 32 ? TextSupportDay : TextSupportNight) + QLatin1Char(' ') +
               texts_.Strings(TextSupportHelpEnd);
        break;
    case 35:
        text = texts_.Strings(TextAdvancedHelp);
        title = texts_.Strings(TextAdvancedHelpTitle);
        break;
    case 34: text = texts_.Strings(TextSupportSfpHelp); break;
    case 36: text = texts_.Strings(TextLeakageHelp); break;
    case 37: text = texts_.Strings(TextLossPanelHelp); break;
    case 38: text = texts_.Strings(TextSensorHelp); break;
    case 39:
    case 40:
        text = texts_.Strings(TextDemandHelp1) + DiffrentInAirTemp_[0]->text() + texts_.Strings(TextDemandHelp2);
        break;
    default: {
        // The rows' own explanations, in the order of their buttons.
        static constexpr std::array<std::pair<int, int>, 16> own{{{1, 3287}, {2, 3288}, {3, 3289}, {4, 3290},
                                                                  {5, 3291}, {6, 3292}, {7, 3293}, {8, 3294},
                                                                  {12, 3299}, {13, 3300}, {14, 3301}, {15, 3302}, {16, 3303},
                                                                  {18, 3306}, {19, 3307}, {21, 3309}}};
        text = texts_.Strings(TextNoExplanation);
        for (auto [button, number] : own)
            if (button == k)
                text = texts_.Strings(number);
        break;
    }
    }
    // In the information window beside the unit window, which stays usable. The heading of button 35
    // stays in the window for the explanations after it, until the window is closed.
    HelpBoxText help{text, title, texts_.Strings(TextInformation), texts_.Strings(MessageBoxes::TextCancel), {}};
    help.newHeading = k == 35;
    prompt_.help(help);
}

namespace {

void DrawShapes(PictureBox& p, const std::vector<ahu::FlowDiagramShape>& shapes)
{
    p.Cls();
    p.Scale(-10, 102, 250, -2);
    for (const ahu::FlowDiagramShape& k : shapes) {
        p.setDrawWidth(std::int16_t(k.width));
        if (k.filled)
            p.FilledBox(k.x1, k.y1, k.x2, k.y2, k.colour);
        else
            p.Line(k.x1, k.y1, k.x2, k.y2, k.colour);
    }
}

// The example pictures of the flow diagram: the diagram's background and axes with the flows of each
// example, in the order of the captions.
std::vector<ahu::FlowDiagramShape> ExampleShapes(int i)
{
    using namespace ahu;
    std::vector<FlowDiagramShape> s{{0, 0, 80, 100, DiagramNightGrey, 1, true},
                                    {80, 0, 180, 100, DiagramDayGrey, 1, true},
                                    {180, 0, 240, 100, DiagramNightGrey, 1, true}};
    auto line = [&](double x1, double y1, double x2, double y2, std::uint32_t c) {
        s.push_back({x1, y1, x2, y2, c, 2, false});
    };
    auto box = [&](double x1, double y1, double x2, double y2) { s.push_back({x1, y1, x2, y2, DiagramGreen, 2, true}); };
    switch (i) {
    case 0:  // VAV day and night between its maximum and minimum flows
        box(0, 20, 240, 100);
        line(0, 100, 240, 100, DiagramRed);
        line(0, 20, 240, 20, DiagramBlue);
        break;
    case 1:  // the variable flow by day only, hygiene flow at night
    case 2: {  // and a high day hygiene flow
        const double low = i == 1 ? 20 : 70;
        box(80, low, 180, 100);
        line(0, 20, 80, 20, DiagramBlack);
        line(180, 20, 240, 20, DiagramBlack);
        line(80, 20, 80, 100, DiagramBlack);
        line(180, 20, 180, 100, DiagramBlack);
        line(80, low, 180, low, DiagramBlue);
        line(80, 100, 180, 100, DiagramRed);
        break;
    }
    case 3:  // CAV, full flow day and night
        line(0, 100, 240, 100, DiagramBlack);
        break;
    case 4:  // CAV, full flow by day, hygiene flow at night
        line(0, 30, 80, 30, DiagramBlack);
        line(80, 30, 80, 100, DiagramBlack);
        line(80, 100, 180, 100, DiagramBlack);
        line(180, 100, 180, 30, DiagramBlack);
        line(180, 30, 240, 30, DiagramBlack);
        break;
    default:  // CAV with two flows day and night
        line(0, 100, 240, 100, DiagramRed);
        line(0, 50, 240, 50, DiagramBlue);
        break;
    }
    s.push_back({0, -1, 240, -1, DiagramBlack, 1, false});
    s.push_back({-1, 0, -1, 100, DiagramBlack, 1, false});
    return s;
}

}  // namespace

void V_CAV::buildExamples()
{
    Forkl1_ = Named(new QFrame(this), QStringLiteral("Forkl1"));
    Forkl1_->setFrameShape(QFrame::Box);
    Forkl1_->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(Forkl1_);
    auto* title = Named(new QLabel(Forkl1_), QStringLiteral("Beskrfan0"), TextExamplesTitle);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const std::array<int, 6> captions{TextExampleVav, 3247, 3246, 3245, 3244, 3243};
    for (int i = 0; i < 6; ++i) {
        auto* picture = Named(new PictureBox(Forkl1_), QStringLiteral("Image1_%1").arg(i));
        picture->setFixedSize(118, 56);
        DrawShapes(*picture, ExampleShapes(i));
        g->addWidget(picture, i, 0);
        auto* caption = Named(new QLabel(Forkl1_), QStringLiteral("Beskrfan_%1").arg(i), captions[std::size_t(i)]);
        caption->setWordWrap(true);
        caption->setMinimumWidth(420);
        g->addWidget(caption, i, 1);
    }
    g->setColumnStretch(1, 1);
    v->addStretch();
    auto* h = new QHBoxLayout;
    h->addStretch();
    auto* cancel = Named(new QPushButton(Forkl1_), QStringLiteral("CancelBeskrfan"), TextCancel);
    connect(cancel, &QPushButton::clicked, Forkl1_, &QWidget::hide);
    h->addWidget(cancel);
    v->addLayout(h);
    Forkl1_->hide();
}

void V_CAV::AdvancedVVX_Click(bool on)
{
    if (QWidget* set = findChild<QWidget*>(QStringLiteral("AdvancedVVX_Set")))
        set->setVisible(on);
    // Switched off by the user, the detailed settings of the day type go at once (a later tick does not
    // bring them back; Cancel of the window does). The box set from the project while the window loads
    // wipes nothing.
    if (on || loading_.isSet())
        return;
    AdvancedRecovery& r = Kr_VVXCav;
    r.limit = 0;
    r.settings(1) = 0;
    for (int m = 0; m <= 1; ++m)
        for (int k = 1; k <= 4; ++k)
            r.data(m, k) = 0;
    r.fullUse = 0;
    for (int k : {4, 2, 3})
        r.settings(k) = 0;
    for (int k = 0; k <= 5; ++k) {
        r.settings(k + 5) = 0;
        r.data(0, k + 5) = 0;
    }
    for (int k : {7, 10, 5})
        r.data(1, k) = 0;
}

void V_CAV::Avanze_Click()
{
    LossPanelOpening o;
    o.kind = kind();
    o.values = acceptedLosses_ ? *acceptedLosses_ : ahu::LossPanelFromTable(*copies_.hvac, d());
    o.sfp = fantal_->text();
    o.supplyTemp = invalue_[1]->text();
    o.efficiency = number(invalue_[5]);
    o.efficiencyText = invalue_[5]->text();
    // The temperature-rise table counts its flows in m³/s of the whole unit, whatever unit the flow boxes
    // show: the shares of the part flows, and with them their SFP, hold only in one unit.
    auto cubicMetresPerSecond = [this](int slot) {
        QLineEdit* entry = entryOf(slot);
        const int u = flowSort_[std::size_t(slot)];
        if (u == 5)
            return entry->text();
        double perM2 = number(baseOf(slot));
        try {
            perM2 = AirFlowTextFromUnit(entry->text(), std::int16_t(u), setting_.Kr_Totalyta, setting_.Kr_VOLYM,
                                        PercentReferenceFlow);
        } catch (const std::exception&) {
            // A number beyond Single: the base box's figure stands.
        }
        return significant(perM2 * setting_.Kr_Totalyta / 1000, 3);
    };
    o.maxFlow = cubicMetresPerSecond(SlotMax);
    o.hygieneDay = cubicMetresPerSecond(SlotHygDay);
    o.hygieneNight = cubicMetresPerSecond(SlotHygNight);
    o.showTemperatures = setting_.showTemperatureView;
    if (setting_.unitTemperatures)
        o.temperatures = [this](int cls, int part) { return setting_.unitTemperatures(d(), cls, part); };
    AdvancedPic_->open(o);
}

void V_CAV::openSfpSpec()
{
    // The flows the fans serve, l/s m², from the value boxes that hold them in that unit.
    const std::array<float, 3> flows{float(number(invalueMaxFlow_)), float(number(invalueHygDay_[0])),
                                     float(number(invalueHygNight_[0]))};
    std::array<QString, 3> cubicMetres;
    for (std::size_t i = 0; i < 3; ++i)
        cubicMetres[i] = Format(flows[i] * setting_.Kr_Totalyta / 1000, QStringLiteral("0.0"));
    SFPSpec_->open(flows, {TextSfpAtMax, TextSfpAtDay, TextSfpAtNight}, cubicMetres);
}

void V_CAV::FanPic_Click()
{
    ahu::FlowDiagramInputs in;
    in.kind = kind();
    in.F = float(number(invalueMaxFlow_));
    in.L = float(number(invalueMinFlow_));
    in.Hd = float(number(invalueHygDay_[0]));
    in.Hn = float(number(invalueHygNight_[0]));
    in.P = PercentReferenceFlow;
    in.nightfan = nightfan_->isChecked();
    in.twoSpeed = TwoFS_->isChecked();
    in.nightLowOnly = FFnatt_->isChecked();
    in.activeNightCooling = ANK_->isChecked();
    const ahu::FlowDiagram d = ahu::UnitFlowDiagram(in);
    if (d.drawn)
        DrawShapes(*FanPic_, d.shapes);
}

void V_CAV::temperatureFlowHelp(bool on)
{
    // Only where the window offers the function.
    if (QPushButton* help = findChild<QPushButton*>(QStringLiteral("hlp_42")))
        help->setVisible(on && (kind() == 1 || kind() == 4));
}

void V_CAV::outdoorFlow(bool on)
{
    const int s = kind();
    outdtcafSET_->setVisible(on);
    temperatureFlowHelp(on);
    if (on) {
        if (s == 3)
            setCaption(lowflowtext_, TextHighLevelFlow);
        // The temperature-controlled flow excludes the other flow and supply-temperature choices.
        TwoFS_->setChecked(false);
        twoSpeed();
        if (indtcaf_->isChecked()) {
            indtcaf_->setChecked(false);
            indoorFlow(false);
        }
        indtcaf_->setEnabled(false);
        if (DiffrentInAirTemp_[0]->isChecked()) {
            DiffrentInAirTemp_[0]->setChecked(false);
            demandControl(false);
        }
        DiffrentInAirTemp_[1]->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DiffrentInAirTemp_[0], DiffrentInAirTemp_[1], TwoFS_})
            w->setEnabled(false);
        if (s != 3) {
            FFnatt_->setChecked(false);
            FFnatt_->setEnabled(false);
        }
        Explain_[6]->setVisible(true);
        Explain_[8]->setVisible(false);
    } else {
        Explain_[6]->setVisible(false);
        Explain_[8]->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*>{indtcaf_, DiffrentInAirTemp_[0], DiffrentInAirTemp_[1],
                                                          TwoFS_, FFnatt_})
            w->setEnabled(true);
    }
    if (s == 4) {
        setCaption(Hygtext_[0], on ? TextMaxFlowDay : TextFlowDay);
        setCaption(Hygtext_[1], on ? TextMaxFlowNight : TextFlowNight);
    }
}

void V_CAV::indoorFlow(bool on)
{
    indtcafSET_->setVisible(on);
    temperatureFlowHelp(on);
    if (on) {
        TwoFS_->setChecked(false);
        twoSpeed();
        if (outdtcaf_->isChecked()) {
            outdtcaf_->setChecked(false);
            outdoorFlow(false);
        }
        outdtcaf_->setEnabled(false);
        if (DiffrentInAirTemp_[0]->isChecked()) {
            DiffrentInAirTemp_[0]->setChecked(false);
            demandControl(false);
        }
        DiffrentInAirTemp_[1]->setChecked(false);
        FFnatt_->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DiffrentInAirTemp_[0], DiffrentInAirTemp_[1], TwoFS_, FFnatt_})
            w->setEnabled(false);
        Explain_[6]->setVisible(true);
        Explain_[8]->setVisible(false);
    } else {
        Explain_[6]->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*>{outdtcaf_, DiffrentInAirTemp_[0], DiffrentInAirTemp_[1],
                                                          TwoFS_, FFnatt_})
            w->setEnabled(true);
    }
}

void V_CAV::flowPanel(int mode)
{
    // A is the full flow (an exhaust unit's day hygiene flow for the outdoor function), B the low-speed flow.
    QString a;
    if (mode == 1 && kind() == 4)
        a = invalueHygDay_[0]->text();
    else if (Auto_flow_->isChecked())
        a = Auto_flowShowLabel_->text();
    else
        a = MaxFlowExc_->text() + QLatin1Char(' ') + SelSortMaxFlow_->currentText();
    const QString b = MinFlowExc_->text() + QLatin1Char(' ') + SelSortMinFlow_->currentText();
    SpecialInairPanel_->openFlow(mode, a, b);
}

void V_CAV::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (SpecialInairPanel_ && SpecialInairPanel_->isVisible())
        SpecialInairPanel_->setGeometry(rect());
}

void V_CAV::leakageLabel(const QLineEdit* box, QLabel* label)
{
    // Air changes per hour as a flow per floor area; no area, no flow to show.
    const std::optional<double> q = envelope::LeakagePerFloorArea(number(box), setting_.Kr_VOLYM, setting_.Kr_Totalyta);
    label->setText(q ? QStringLiteral("(= ") + Format(*q, QStringLiteral("0.00")) + QStringLiteral(" l/s,m²)")
                     : QString());
}

void V_CAV::DrawLeaking()
{
    PictureBox& p = *LeakingPicture_;
    ahu::UnitLeakCurve c;
    try {
        c = ahu::UnitLeakCurveOf(number(leaking_), number(leakfakt_));
    } catch (const std::exception&) {
        // A rate whose axis end a Single cannot hold (1e40 typed, not yet refused): the picture stays as
        // it was drawn.
        return;
    }
    p.Cls();
    const QList<QLabel*> old = p.findChildren<QLabel*>();
    for (QLabel* l : old)
        l->hide();
    if (!c.drawable)
        return;
    const double max = c.max, min = c.min, R = max - min;
    p.Scale(-30, max + 0.05 * R, 30, min - 0.05 * R);
    p.setDrawWidth(1);
    p.FilledBox(-29, min - 0.04 * R, 29, max + 0.04 * R, 0xFFFFFF);
    const std::uint32_t grey = 0xC0C0C0;
    for (double y : {max, (max + min) / 2, min})
        p.Line(-25, y, 25, y, grey);
    p.Line(0, max, 0, min, grey);
    p.Line(-25, min, -25, min + 0.04 * R, grey);
    p.Line(25, min, 25, min + 0.04 * R, grey);
    const QString unit = texts_.Strings(TextAirChangesUnit);
    const std::array<std::pair<QPointF, QString>, 5> texts{{
        {{-27, min + 0.2 * R}, QStringLiteral("-25°C")},
        {{20, min + 0.2 * R}, QStringLiteral("+25°C")},
        {{-5, min + 0.06 * R}, kr7::FormatByMagnitude(min) + QLatin1Char(' ') + unit},
        {{-5, (max + min) / 2 + 0.06 * R}, kr7::FormatByMagnitude((max + min) / 2) + QLatin1Char(' ') + unit},
        {{-5, max + 0.06 * R}, kr7::FormatByMagnitude(max) + QLatin1Char(' ') + unit},
    }};
    for (int i = 0; i < int(texts.size()); ++i) {
        const QString name = QStringLiteral("LeakText_%1").arg(i);
        QLabel* l = p.findChild<QLabel*>(name);
        if (!l) {
            l = Named(new QLabel(&p), name);
            l->setProperty("DataText", true);
            QFont f = l->font();
            f.setPointSizeF(f.pointSizeF() * 0.8);
            l->setFont(f);
        }
        l->setText(texts[i].second);
        l->adjustSize();
        l->move(p.toPixels(texts[i].first.x(), texts[i].first.y()).toPoint());
        l->show();
    }
    for (int T = -24; T <= 25; ++T)
        p.Line(T - 1, c.n[T - 1 + 25], T, c.n[T + 25], 0x000000);
}

void V_CAV::flowTyped(int slot)
{
    // Only the user's typing converts: a text written by code while another box is named waits for OK.
    QLineEdit* entry = entryOf(slot);
    if (!entry->hasFocus() && focusedInput_ != entry->objectName())
        return;
    struct Redraw { V_CAV* w; ~Redraw() { w->FanPic_Click(); } } redraw{this};
    convertFlow(slot);
    // While the night operation is not the user's to choose (no fans of their own at night, a fan schedule
    // or active night cooling decides it), the day's hygiene flow follows the night's; OK converts the copy.
    if ((slot == SlotHygNight || slot == SlotHygNight2) && !nightfan_->isEnabledTo(this))
        HygDayExc_[slot == SlotHygNight ? 0 : 1]->setText(entry->text());
}

void V_CAV::unitChanged(int slot)
{
    // A hygiene flow's new unit changes no base value, so only the full and the low-speed flow redraw.
    struct Redraw {
        V_CAV* w;
        bool on;
        ~Redraw()
        {
            if (on)
                w->FanPic_Click();
        }
    } redraw{this, slot == SlotMax || slot == SlotMin};
    const int u = listOf(slot)->currentIndex();
    if (u < 0)
        return;
    flowSort_[slot] = u;
    if (slot == SlotHygDay || slot == SlotHygDay2)
        flowSort_[SlotHygDay] = flowSort_[SlotHygDay2] = u;
    if (slot == SlotHygNight || slot == SlotHygNight2)
        flowSort_[SlotHygNight] = flowSort_[SlotHygNight2] = u;
    if (slot == SlotMax && Auto_flow_->isChecked() && setting_.autoFlow) {
        // The automatic flow is also shown, in l/s m², beside the calculated necessary flow.
        const QString automatic = significant(setting_.autoFlow(float(number(invalue_[1]))), 2);
        Flödes_Visning_[0]->setText(automatic);
        invalueMaxFlow_->setText(automatic);
    }
    QLineEdit* base = baseOf(slot);
    QLineEdit* entry = entryOf(slot);
    const auto mark = loading_.set();
    if (u == 0)
        entry->setText(base->text());
    else
        entry->setText(significant(AirFlowToUnit(number(base), std::int16_t(u), setting_.Kr_Totalyta, setting_.Kr_VOLYM,
                                                 PercentReferenceFlow), 2));
    if (slot == SlotMax) {
        Auto_flowShowLabel_->setVisible(Auto_flow_->isChecked());
        Auto_flowShowLabel_->setText(entry->text() + QLatin1Char(' ') + SelSortMaxFlow_->currentText());
        // The automatic value covers the full flow's box and its unit list.
        MaxFlowExc_->setEnabled(!Auto_flow_->isChecked());
        SelSortMaxFlow_->setEnabled(!Auto_flow_->isChecked());
    }
}

void V_CAV::autoFlowChanged() { unitChanged(SlotMax); }

void V_CAV::capLowSpeedAtFull()
{
    // The flow at low speed never exceeds the full flow (OK stores it no higher): a stored flow above it,
    // such as the 100 of a new project's defaults, shows as the full flow, in the row's own unit.
    const double full = number(invalueMaxFlow_);
    if (!(number(invalueMinFlow_) > full))
        return;
    {
        const auto mark = loading_.set();
        invalueMinFlow_->setText(PlainText(DynamicValue(float(full))));
    }
    unitChanged(SlotMin);
}

void V_CAV::calcSortChanged()
{
    // Every choice of the unit works the necessary flow out afresh, at the supply-air temperature the
    // project holds: the box may hold the automatic flow or the flow of a typed temperature meanwhile.
    const int s = kind();
    if (s >= 1 && s <= 3)
        Flödes_Visning_[0]->setText(significant(setting_.necessaryFlow ? setting_.necessaryFlow() : 0.0f, 2));
    showCalculatedFlow();
}

void V_CAV::showCalculatedFlow()
{
    const int s = kind();
    const int u = std::max(0, CalcSort_->currentIndex());
    flowSort_[0] = u;
    const ProjectHvac& h = *copies_.hvac;
    if (s >= 1 && s <= 3) {
        const double c = number(Flödes_Visning_[0]);
        Flödes_Visning_[1]->setText(u == 0 ? Flödes_Visning_[0]->text()
                                           : significant(AirFlowToUnit(c, std::int16_t(u), setting_.Kr_Totalyta,
                                                                       setting_.Kr_VOLYM, c), 2));
    } else if (s == 4) {
        const double c = std::max(h.Kr_HygienFlow(d(), 1), h.Kr_HygienFlow(d(), 2));
        Flödes_Visning_[0]->setText(significant(c, 2));
        Flödes_Visning_[1]->setText(u == 0 ? invalueMaxFlow_->text()
                                           : significant(AirFlowToUnit(c, std::int16_t(u), setting_.Kr_Totalyta,
                                                                       setting_.Kr_VOLYM, 0), 2));
    } else {
        Flödes_Visning_[0]->setText(QStringLiteral("0"));
        Flödes_Visning_[1]->setText(QStringLiteral("0"));
    }
}

void V_CAV::valueChanged(int i)
{
    // The pairs that show one value: 0 and 3, 1 and 6.
    const int twin = i == 0 ? 3 : i == 3 ? 0 : i == 1 ? 6 : i == 6 ? 1 : -1;
    if (twin >= 0 && invalue_[twin]->text() != invalue_[i]->text())
        invalue_[twin]->setText(invalue_[i]->text());
    if (loading_.isSet())
        return;
    // Only the box being edited recalculates (box 0 also when no box has the focus).
    if (i == focusedValue_) {
        try {
            recalculate(i);
        } catch (const std::exception& e) {
            // What was written so far stays; the box's own words say which value it was.
            static constexpr std::array<std::pair<int, int>, 5> boxTexts{
                {{1, TextSupplyLowFailed}, {3, TextSupplyHighFailed}, {5, TextEfficiencyFailed},
                 {6, TextCoolingFailed}, {7, TextTwoSpeedFailed}}};
            QString text = QString::fromUtf8(e.what());
            for (auto [k, number] : boxTexts)
                if (k == i)
                    text = texts_.Strings(number) + QLatin1Char('\n') + text;
            prompt_.message(text, Buttons::Ok, Icon::None, texts_.Strings(TextOkTitle));
        }
        // Without cooling the rows quote the one supply-air temperature.
        if (i == 1 && !AC_->isChecked())
            noCoolingCaptions();
    }
    FanPic_Click();
    if (i >= 1 && i <= 4)
        rita_inair();
}

void V_CAV::recalculate(int i)
{
    (void)i;
    if (invalue_[3]->text() == QLatin1String("-999")) {
        // No cooling machine: no flow to compute for cooling.
        if (Auto_flow_->isChecked() && kind() != 3)
            invalueMaxFlow_->setText(QStringLiteral("1"));
        Flödes_Visning_[0]->setText(QStringLiteral("1"));
        Flödes_Visning_[1]->setText(QStringLiteral("1"));
        return;
    }
    const float T = float(number(invalue_[1]));
    const float q = setting_.autoFlow ? setting_.autoFlow(T) : 0.0f;
    Flödes_Visning_[0]->setText(significant(q, 2));
    showCalculatedFlow();
    // In l/s m² the second box shows the flow cut to whole hundredths (the small margin keeps a flow such
    // as 0.29, which a Single holds as 0.28999999, at 0.29).
    if (kind() >= 1 && kind() <= 3 && CalcSort_->currentIndex() <= 0)
        Flödes_Visning_[1]->setText(PlainText(DynamicValue(float(std::floor(double(q) * 100 + 1e-6) / 100))));
    // The cooling power of the supply air at the hottest outdoor temperature, W/m²: the cooling recovered
    // from the exhaust air is not cooled by the unit.
    const double top = setting_.designOutdoorTemp;
    double relief = 0;
    if (CoolReGen_->isChecked())
        relief = std::max(0.0, (top - setting_.coolDimTemp) * number(invalue_[5]) / 100);
    const double drop = std::max(0.0, 1.3 * ((top - T) - relief));
    const double flow = Auto_flow_->isChecked() ? q : 0.0;
    maxcoolmp_->setText(Format(1215.6 * drop * flow / 1000, QStringLiteral("0")));
}

void V_CAV::demandControl(bool on)
{
    if (on) {
        // The breakpoints are kept however the box is switched on, so switching off restores them.
        SavedOutTempTexts[1] = invalue_[2]->text();
        SavedOutTempTexts[3] = invalue_[4]->text();
        invalue_[2]->setText(QStringLiteral(" -99"));
        invalue_[4]->setText(QStringLiteral(" -99"));
    } else {
        invalue_[2]->setText(SavedOutTempTexts[1]);
        invalue_[4]->setText(SavedOutTempTexts[3]);
    }
    DiffrentInAirTempFr_->setVisible(on);
    rita_inair();
}

void V_CAV::twoSpeed()
{
    struct Redraw { V_CAV* w; ~Redraw() { w->FanPic_Click(); } } redraw{this};
    if (TwoFS_->isChecked()) {
        // A two-speed fan excludes the temperature-controlled flows.
        if (outdtcaf_->isChecked()) {
            outdtcaf_->setChecked(false);
            outdoorFlow(false);
        }
        if (indtcaf_->isChecked()) {
            indtcaf_->setChecked(false);
            indoorFlow(false);
        }
        outdtcaf_->setEnabled(false);
        indtcaf_->setEnabled(false);
        Explain_[6]->setVisible(true);
        Explain_[8]->setVisible(!FFnatt_->isChecked());
        if (nightfan_->isChecked())
            FFnatt_->setVisible(true);
        FFnatt_->setEnabled(true);
    } else {
        outdtcaf_->setEnabled(true);
        indtcaf_->setEnabled(true);
        Explain_[6]->setVisible(false);
        Explain_[8]->setVisible(false);
        FFnatt_->setVisible(false);
        FFnatt_->setEnabled(false);
    }
}

void V_CAV::cooling()
{
    float& remembered = setting_.Kr_ACDesignTemp ? *setting_.Kr_ACDesignTemp : ownACDesignTemp_;
    const int s = kind();
    const bool on = AC_->isChecked() || STemp_->isChecked();
    // Without cooling a cover stands over the choice of the cooling's source.
    NoVp_->setVisible(!on);
    for (QRadioButton* o : kylmaskin_)
        o->setVisible(on);
    const std::array<QWidget*, 7> secondRows{airtemptext_[1], airtemptext_[5], airtemptext_[6], airtemptext_[7],
                                             invalue_[2], invalue_[3], invalue_[4]};
    if (on) {
        noCoolingShown_ = false;
        setCaption(airtemptext_[0], TextAbove);
        setCaption(airtemptext_[1], TextBelow);
        setCaption(airtemptext_[2], TextSupplyTemp);
        setCaption(airtemptext_[3], TextSupplyTemp);
        for (QWidget* w : secondRows)
            w->setVisible(true);
        // Back from no cooling: the upper limit as it was, both supply temperatures equal to start with.
        if (invalue_[3]->text() == QLatin1String("-999")) {
            if (remembered > 100 || !(remembered >= -100))
                remembered = 25;
            invalue_[4]->setText(PlainText(DynamicValue(remembered)));
            invalue_[3]->setText(invalue_[1]->text());
        }
        Kylfaktorlabel_->setVisible(true);
        kylfaktor_->setVisible(true);
        if (s == 3) {
            FreeCoolingLabel_->setVisible(true);
            CTTD_->setVisible(true);
        }
        // A factor of exactly 1 is district cooling.
        const bool district = number(kylfaktor_) == 1.0;
        kylmaskin_[district ? 1 : 0]->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{kylfaktor_, Kylfaktorlabel_, arssort_})
            w->setVisible(!district);
        if ((s == 1 || s == 2) && setting_.coolon) {
            selflowfrcapRow_->setVisible(true);
            findChild<QLabel*>(QStringLiteral("selflowfrcap_0"))->setVisible(true);
        }
    } else {
        noCoolingCaptions();
        for (QWidget* w : secondRows)
            w->setVisible(false);
        // The mark of no cooling, on a unit that has supply air; an exhaust-air or natural-draught unit has
        // none, and the mark would run the supply-air recalculation over its flows.
        if (s >= 1 && s <= 3) {
            remembered = float(number(invalue_[4]));
            invalue_[3]->setText(QStringLiteral("-999"));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{kylfaktor_, Kylfaktorlabel_, FreeCoolingLabel_, CTTD_, arssort_})
            w->setVisible(false);
        // Only the caption goes: the calculated flow and its unit stay in view.
        findChild<QLabel*>(QStringLiteral("selflowfrcap_0"))->setVisible(false);
    }
    rita_inair();
}

void V_CAV::nightOperation()
{
    const int s = kind();
    if (nightfan_->isChecked()) {
        if (s == 1) {
            if (TwoFS_->isChecked())
                FFnatt_->setVisible(true);
            Explain_[8]->setVisible(!FFnatt_->isChecked() && TwoFS_->isChecked());
            Explain_[2]->setVisible(true);
            ANK_->setEnabled(true);
            Explain_[10]->setVisible(false);
        } else if (s == 2 || s == 3) {
            Explain_[2]->setVisible(true);
            ANK_->setEnabled(true);
            setCaption(Hygtext_[1], TextHygNightOn);
            Explain_[10]->setVisible(true);
            if (s == 2) {
                FFnatt_->setVisible(true);
                FFnatt_->setEnabled(true);
            }
        } else if (s == 4) {
            setCaption(Hygtext_[1], TextHygNightOn);
            Explain_[10]->setVisible(true);
        }
    } else {
        if (s == 1) {
            FFnatt_->setVisible(false);
            Explain_[2]->setVisible(true);
            setCaption(Hygtext_[1], TextHygNightOff);
            Explain_[10]->setVisible(true);
        } else if (s == 2) {
            Explain_[2]->setVisible(true);
            FFnatt_->setVisible(false);
        } else if (s == 4) {
            ANK_->setChecked(false);
            Explain_[2]->setVisible(false);
        }
    }
    // The night hygiene value box follows its entry box, as typing would.
    const int u = flowSort_[SlotHygNight];
    struct Redraw { V_CAV* w; ~Redraw() { w->FanPic_Click(); } } redraw{this};
    invalueHygNight_[0]->setText(
        u == 0 ? HygNightExc_[0]->text()
               : significant(AirFlowTextFromUnit(HygNightExc_[0]->text(), std::int16_t(u), setting_.Kr_Totalyta,
                                                 setting_.Kr_VOLYM, PercentReferenceFlow),
                             2));
}

void V_CAV::nightLowSpeed()
{
    struct Redraw { V_CAV* w; ~Redraw() { w->FanPic_Click(); } } redraw{this};
    if (FFnatt_->isChecked()) {
        // Only the low speed at night: the fans run at night, on the low speed.
        Kr_BrytPunktShown = 2;
        Explain_[8]->setVisible(false);
        nightfan_->setVisible(false);
        setCaption(lowflowtext_, TextNightLowSpeed);
    } else {
        Kr_BrytPunktShown = 1;
        nightfan_->setVisible(true);
        if (TwoFS_->isChecked()) {
            setCaption(lowflowtext_, TextLowSpeedLevel);
            Explain_[8]->setVisible(true);
        }
    }
}

void V_CAV::activeNightCooling()
{
    // Its control parameters are offered while it is on.
    if (AktivNattkylaParameter_)
        AktivNattkylaParameter_->setVisible(ANK_->isChecked());
    // Active night cooling needs the fans at night, except on a CAV unit, whose night flow is its own.
    if (kind() == 1)
        return;
    if (ANK_->isChecked()) {
        if (!nightfan_->isChecked()) {
            nightfan_->setChecked(true);
            nightOperation();
        }
        nightfan_->setEnabled(false);
        setCaption(nightfan_, TextNightFanForced);
    } else {
        nightfan_->setEnabled(true);
        setCaption(nightfan_, TextNightFan);
    }
}

void V_CAV::rita_inair()
{
    ahu::SupplyAirPictureInputs in;
    for (int i = 0; i < 8; ++i)
        in.texts[i] = invalue_[i]->text();
    in.demandControl = DiffrentInAirTempFr_->isVisibleTo(this);
    in.systemKind = kind();
    in.coolingMachine = AC_->isChecked();
    const ahu::SupplyAirPicture p = ahu::DrawSupplyAirPicture(in, &Lenient);
    if (!p.changed)
        return;
    pic_->Cls();
    pic_->Scale(0, 0, 4890, 1605);
    pic_->FilledBox(0, 0, 4890, 1605, 0xC0FFFF);  // light yellow
    for (int l = 0; l < ahu::SupplyAirLineCount; ++l) {
        if (!p.lines[l])
            continue;
        const auto& g = ahu::SupplyAirPieceGeometry(l);
        pic_->setDrawWidth(g.style == ahu::PieceStyle::Divider ? 1 : 3);
        pic_->Line(g.x1, g.y1, g.x2, g.y2, g.style == ahu::PieceStyle::Red ? 0x0000FF : 0x000000);
    }
    for (int l = 0; l < ahu::SupplyAirLabelCount; ++l) {
        const QString name = QStringLiteral("supplylabel_%1").arg(l);
        QLabel* label = pic_->findChild<QLabel*>(name);
        if (!label) {
            label = Named(new QLabel(pic_), name);
            label->setProperty("DataText", true);
            label->setAlignment(Qt::AlignCenter);
            // The mouse over a caption is over the picture.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto [left, top] = ahu::SupplyAirLabelPlace(l);
            label->setGeometry(left * 330 / 4890, top * 110 / 1605, 1215 * 330 / 4890, 17);
        }
        label->setText(p.captions[l]);
        label->setVisible(p.labels[l]);
    }
}

void V_CAV::SetSFP(float sfp) { fantal_->setText(Format(sfp, QStringLiteral("0.00"))); }

void V_CAV::SetFlowData(float flow, int unit)
{
    Auto_flow_->setChecked(false);
    MaxFlowExc_->setText(PlainText(DynamicValue(flow)));
    flowSort_[SlotMax] = std::clamp(unit, 0, 11);
    auto mark = loading_.set();
    SelSortMaxFlow_->setCurrentIndex(flowSort_[SlotMax]);
}

bool V_CAV::Ok_Click()
{
    // Every field must hold a number before anything is written.
    if (!fields_.checkAll() || !detailsAccepted())
        return false;
    const int day = d();
    const int s = kind();
    ProjectHvac h = *copies_.hvac;
    float leaking = *copies_.Kr_Leaking, leaking2 = *copies_.Kr_Leaking2;
    auto limited = [&](QLineEdit* b, float lo, float hi) {
        const LineEditInput box(*b);
        return TextBoxValueLimited(box, lo, hi, prompt_, texts_);
    };
    const QString keep = texts_.Strings(TextKeepValues);
    const QString title = texts_.Strings(TextCheckTitle);
    // A value that cannot be held (a flow beyond Single once converted) ends OK with the message of the
    // last mark set below; the window stays open and the working copies keep what they held.
    int failureText = TextOkFailed;
    try {
        // 1. A hidden day hygiene row follows the night row.
        if (!Explain_[9]->isVisibleTo(this)) {
            SelSortHygDay_[0]->setCurrentIndex(SelSortHygNight_[0]->currentIndex());
            HygDayExc_[0]->setText(HygNightExc_[0]->text());
        }
        // 2. Entry boxes into base boxes.
        for (int slot : {SlotMax, SlotMin, SlotHygDay, SlotHygDay2, SlotHygNight, SlotHygNight2}) {
            QLineEdit* base = baseOf(slot);
            base->setText(entryOf(slot)->text());
            if (flowSort_[slot] != 0)
                base->setText(significant(AirFlowTextFromUnit(entryOf(slot)->text(), std::int16_t(flowSort_[slot]),
                                                              setting_.Kr_Totalyta, setting_.Kr_VOLYM, PercentReferenceFlow),
                                          slot == SlotMax ? 5 : 2));
        }
        // 3. Heat recovery.
        StoreAdvancedRecovery(h, day, Kr_VVXCav);
        h.Kr_VerkningsgradVariUse(day, 1) = AdvancedVVX_->isChecked() ? 1.0f : 0.0f;
        // 5. Special functions.
        // The box as it stands: the opening clears and hides it on every unit but a CAV unit without a
        // cooling machine.
        h.Kr_SupplyTempByDemand(day) = STemp_->isChecked() ? 1 : 0;
        for (int k = 0; k <= 12; ++k)
            h.Kr_SpecialInairV(day, k) = PanelValues[k];
        h.Kr_SpecialInairI(day, ahu::IntakeCurveSwitch) = SpecialInair_->isChecked() ? 1 : 0;
        h.Kr_SpecialInairI(day, ahu::OutdoorFlowSwitch) = outdtcaf_->isChecked() ? 1 : 0;
        h.Kr_SpecialInairI(day, ahu::IndoorFlowSwitch) = indtcaf_->isChecked() ? 1 : 0;
        // 7. Supply-air temperatures against the heating limit: one question, No corrects the box. The boxes
        // are tested in this order, a hidden one too (0 shows the value of 3, 6 that of 1); a unit that shows
        // no supply-air temperatures at all (exhaust air, natural draught) is not asked about them.
        const double L = NumValueOrZero(setting_.tvarde0);
        bool asked = false;
        const bool supplyShown = findChild<QGroupBox*>(QStringLiteral("TempFrame"))->isVisibleTo(this);
        for (int i : {0, 1, 3, 6}) {
            if (!supplyShown || number(invalue_[i]) <= L)
                continue;
            if (asked)
                break;
            asked = true;
            const Answer a = prompt_.message(texts_.Strings(TextHeatLimit1) + setting_.tvarde0 + texts_.Strings(TextHeatLimit2) +
                                                 QStringLiteral("\r\n") + keep,
                                             Buttons::YesNo, Icon::Question, title);
            if (a == Answer::Yes)
                break;
            invalue_[i]->setText(setting_.tvarde0);
        }
        // 8. Flow texts and units.
        for (int k = 0; k <= 12; ++k)
            h.Kr_FlowExcSort(day, k) = std::int16_t(flowSort_[k]);
        // 9. Order of the outdoor limits: Yes keeps them, No raises the upper to the lower.
        if (number(invalue_[4]) < number(invalue_[2])) {
            const Answer a = prompt_.message(texts_.Strings(TextLimitsOrder1) + QLatin1Char('\n') +
                                                 texts_.Strings(TextLimitsOrder2) + QStringLiteral("\r\n") + keep,
                                             Buttons::YesNo, Icon::Question, title);
            if (a == Answer::No)
                invalue_[4]->setText(invalue_[2]->text());
        }
        // 10. Demand-controlled supply-air temperature.
        if (s == 1 || s == 3) {
            h.Kr_DiffrentInAirTempValue(day) = float(number(invalue_[7]));
            h.Kr_DiffrentInAirTemp(0, day) = DiffrentInAirTemp_[0]->isChecked() ? -1 : 0;
            h.Kr_DiffrentInAirTemp(1, day) = DiffrentInAirTemp_[1]->isChecked() ? -1 : 0;
        } else {
            h.Kr_DiffrentInAirTempValue(day) = 0;
            h.Kr_DiffrentInAirTemp(0, day) = 0;
            h.Kr_DiffrentInAirTemp(1, day) = 0;
        }
        // 12. Units and full flow.
        h.Kr_FlowExcSort(day, 0) = std::int16_t(std::max(0, CalcSort_->currentIndex()));
        h.Kr_FlowExcSort(day, 1) = std::int16_t(flowSort_[SlotMax]);
        h.Kr_SupplyAirFlow_Max(day) = limited(invalueMaxFlow_, 0, float(input_ranges::AirFlow.max));
        h.Kr_FlowExcData(day, 1) = MaxFlowExc_->text();
        // 13. Flow choice.
        h.Bl_UserFlowSel(day) = Auto_flow_->isChecked() ? -1 : 1;
        // 14. A hygiene row the window does not show keeps the full flow, in the full flow's text and unit (the
        // shown rows are stored with their own texts below).
        const std::array<std::pair<int, QLineEdit*>, 4> hygieneRows{
            {{3, HygDayExc_[0]}, {4, HygNightExc_[0]}, {5, HygDayExc_[1]}, {6, HygNightExc_[1]}}};
        for (auto [k, entry] : hygieneRows)
            if (!entry->isVisibleTo(this)) {
                h.Kr_FlowExcData(day, k) = MaxFlowExc_->text();
                h.Kr_FlowExcSort(day, k) = h.Kr_FlowExcSort(day, 1);
            }
        // 15 e, f. The low-speed flow never above the full flow, whatever its unit; the break point limited.
        auto storeLowSpeed = [&] {
            const float full = h.Kr_SupplyAirFlow_Max(day);
            const float typed = float(number(invalueMinFlow_));
            float low = typed;
            if (!(low >= 0))
                low = 0;
            if (low > full)
                low = full;
            invalueMinFlow_->setText(PlainText(DynamicValue(low)));
            // The entry in its unit follows a limited flow, so that its stored text says the same.
            if (low != typed)
                unitChanged(SlotMin);
            h.Kr_MinFlow(day, 0) = low;
            h.Kr_FlowExcSort(day, 2) = std::int16_t(flowSort_[SlotMin]);
            h.Kr_FlowExcData(day, 2) = MinFlowExc_->text();
        };
        auto storeBreakPoint = [&] { h.Kr_DFlowBreak(day, 1) = limited(invalue_[8], -50, 100); };
        auto storeHygiene = [&](int i, int k, QLineEdit* base, QLineEdit* entry, int part) {
            (void)i;
            if (base->parentWidget()->isVisibleTo(this)) {
                h.Kr_HygienFlow(day, part) = limited(base, 0, float(input_ranges::AirFlow.max));
                h.Kr_FlowExcSort(day, k) = std::int16_t(flowSort_[k]);
                h.Kr_FlowExcData(day, k) = entry->text();
            } else {
                h.Kr_HygienFlow(day, part) = h.Kr_SupplyAirFlow_Max(day);
                h.Kr_FlowExcSort(day, k) = h.Kr_FlowExcSort(day, 1);
                h.Kr_FlowExcData(day, k) = MaxFlowExc_->text();
            }
        };
        if (s == 5) {
            const bool on = HygienExist_->isChecked();
            h.Kr_HygienExist(day) = on ? 1 : 0;
            h.Kr_HygienFlow(day, 1) = on ? limited(invalueHygDay_[1], 0, float(input_ranges::AirFlow.max)) : 0.0f;
            h.Kr_HygienFlow(day, 2) = on ? limited(invalueHygNight_[1], 0, float(input_ranges::AirFlow.max)) : 0.0f;
            if (on) {
                // Field 2 takes the day text the window opened with.
                h.Kr_FlowExcData(day, 2) = h.Kr_FlowExcData(day, 5);
                h.Kr_FlowExcSort(day, 5) = std::int16_t(flowSort_[SlotHygDay2]);
                h.Kr_FlowExcSort(day, 6) = std::int16_t(flowSort_[SlotHygNight2]);
                h.Kr_FlowExcData(day, 5) = HygDayExc_[1]->text();
                h.Kr_FlowExcData(day, 6) = HygNightExc_[1]->text();
            } else {
                for (int k : {2, 5, 6})
                    h.Kr_FlowExcData(day, k) = QStringLiteral("0");
            }
        } else {
            if (s == 1) {
                h.Kr_HygienFlow(day, 1) = 0;
                // The outdoor-controlled flow runs between the low-speed and the full flow.
                if (TwoFS_->isChecked() || outdtcaf_->isChecked()) {
                    storeLowSpeed();
                    failureText = TextTwoSpeedFailed;
                    h.Bl_TwoFlow(day) = TwoFS_->isChecked() ? 1 : 0;
                    failureText = TextBreakFailed;
                    storeBreakPoint();
                } else {
                    h.Bl_TwoFlow(day) = 0;
                }
                h.Kr_FlowExcSort(day, 3) = 0;
                h.Kr_FlowExcData(day, 3) = QStringLiteral("0");
            } else {
                // Water-borne cooling always shows its flow at the other level, so it is always stored.
                // Its minimum flow enters the calculation (the design flow is at least that flow), and the
                // window shows it: stored, or an edit of it would be lost.
                const bool outdoor = (s == 3 || s == 4) && outdtcaf_->isChecked();
                if (s == 3 || outdoor)
                    storeLowSpeed();
                storeHygiene(0, 3, invalueHygDay_[0], HygDayExc_[0], 1);
                if (outdoor) {
                    failureText = TextTwoSpeedFailed;
                    if (s == 4) {
                        h.Bl_TwoFlow(day) = 0;
                    } else {
                        h.Bl_TwoFlow(day) = TwoFS_->isChecked() ? 1 : 0;
                        failureText = TextBreakFailed;
                        storeBreakPoint();
                        h.Kr_FlowExcSort(day, 3) = 0;
                        h.Kr_FlowExcData(day, 3) = QStringLiteral("0");
                    }
                }
            }
            storeHygiene(0, 4, invalueHygNight_[0], HygNightExc_[0], 2);
        }
        // 17. Leakage of a natural-draught building: Yes keeps, No raises the second to the first.
        if (s == 5) {
            leaking = float(number(leaking_));
            leaking2 = float(number(leakfakt_));
            if (leaking > leaking2) {
                const Answer a = prompt_.message(texts_.Strings(TextLeakageOrder) + QStringLiteral("\r\n") + keep,
                                                 Buttons::YesNo, Icon::Question, title);
                if (a == Answer::No)
                    leaking2 = leaking;
            }
        }
        // 18. Night operation, temperatures and cooling.
        h.Kr_NightOnlyLowFlow(day) = FFnatt_->isChecked() ? 1 : 0;
        failureText = TextSupplyLowFailed;
        h.Kr_SupplyAirTemp_low(day) = limited(invalue_[1], -50, 50);
        failureText = TextLowerLimitFailed;
        h.Kr_UteTempMin_inblås(day) = limited(invalue_[2], -50, 50);
        // A unit without cooling keeps its mark, which the run reads as no upper limit.
        failureText = TextSupplyHighFailed;
        h.Kr_SupplyAirTemp_high(day) = invalue_[3]->text().trimmed() == QLatin1String("-999") ? -999.0f
                                                                                              : limited(invalue_[3], -50, 50);
        failureText = TextUpperLimitFailed;
        h.Kr_UteTempMax_inblås(day) = limited(invalue_[4], -50, 50);
        failureText = TextEfficiencyFailed;
        h.Kr_Verkningsgrad(day) = limited(invalue_[5], 0, 100);
        failureText = TextCoolingFailed;
        h.Kr_CoolRegen(day) = CoolReGen_->isChecked() ? 1 : 0;
        h.Kr_NightFan(day) = nightfan_->isChecked() ? 1 : 0;
        h.Pv_BrytPunkt(day) = std::int16_t(Kr_BrytPunktShown);
        h.Kr_CoolFactor(day) = float(number(kylfaktor_));
        h.Bl_AC(day) = AC_->isChecked() ? 1 : 0;
        h.Bl_ForcedNightCool(day) = ANK_->isChecked() && ANK_->isVisibleTo(this) ? 1.0f : 0.0f;
        h.Kr_ForcedNightCool_OFF(day) = 17.0f;
        h.Kr_FreeCoolTemp(day) = float(number(CTTD_));
        h.Bl_FreeCool(day) = FreeCooling_->isChecked() ? 1 : 0;
        // 19. Water-borne cooling: the full flow is the larger hygiene flow.
        if (s == 3)
            h.Kr_SupplyAirFlow_Max(day) = std::max(h.Kr_HygienFlow(day, 1), h.Kr_HygienFlow(day, 2));
        // 21. Fans.
        h.Kr_FreqContr(day) = FreqContr_->isChecked() ? -1 : 0;
        h.Kr_Fantal(day) = float(number(fantal_));
        // The fan-power curve; the exponent keeps its decimals (2.5 of a speed-controlled fan stays 2.5).
        h.Kr_SFP_ZeroFlow(day) = SFPSpec_->zeroFlow();
        const int exponentType = SFPSpec_->exponentType();
        h.Kr_SFP_ExponentType(day) = std::int16_t(exponentType);
        static constexpr std::array<float, 4> presetExponents{0, 2, 2.5f, 3};
        h.Kr_SFP_Exponent(day) = exponentType == 0 ? SFPSpec_->exponent() : presetExponents[std::size_t(exponentType)];
        h.Kr_Sfp_HygDay(day) = SFPSpec_->sfpHygDay();
        h.Kr_SFP_HygNight(day) = SFPSpec_->sfpHygNight();
        h.Kr_SFPAdvanced(day, 0) = SFPAdvanced_->isChecked() ? 1.0f : 0.0f;
        // The loss panel, when its OK was pressed.
        if (acceptedLosses_)
            ahu::StoreLossPanel(h, day, s, *acceptedLosses_);
        // The leakage details of a natural-draught building, while their panel is open.
        const bool details = s == 5 && Details6_->isVisibleTo(this);
        for (int j = 1; j <= 6; ++j)
            h.Kr_Details(day, DetailsValuesRow, j) = details ? float(number(Krt_DetailsT_[std::size_t(j - 1)])) : 0.0f;
        h.Kr_Details(day, DetailsMarkRow, 6) = details ? 1.0f : 0.0f;
        // Water-borne cooling keeps its cooling-power limit.
        if (s == 3) {
            h.Kr_MaximeraCoolingPower(day) = BegrCoolMsk_->isChecked() ? 1 : 0;
            h.Kr_MaxCoolingPower(day) = float(number(MaxCoolM_));
        }
        // The day type runs by a detailed fan schedule when it has one.
        h.Bl_DetaljFan(day).Set = Kr_ShemaGrupp_->ExistShema(day, 0, 1, 1) > 0 ? 1 : 0;

        // All checked and converted: the working copies change in one step.
        *copies_.hvac = h;
    } catch (const std::exception&) {
        prompt_.message(texts_.Strings(failureText), Buttons::Ok, Icon::None, texts_.Strings(TextOkTitle));
        return false;
    }
    if (copies_.Kr_SFP_Curve)
        *copies_.Kr_SFP_Curve = Kr_SFP_CurveCav;
    *copies_.Kr_Leaking = leaking;
    *copies_.Kr_Leaking2 = leaking2;
    // The fan schedules as the window's set has them, for the system window's OK.
    if (copies_.fanSchedules) {
        for (int k = 1; k <= 2; ++k) {
            ShemaRef copy;
            if (Kr_ShemaGrupp_->ExistShema(k, 0, 1, 1) > 0)
                if (const ShemaRef sh = Kr_ShemaGrupp_->LShema(prompt_, texts_, k, 0, 1, 1)) {
                    copy = std::make_shared<Shema>();
                    copy->CopyOf(*sh);
                }
            (*copies_.fanSchedules)[std::size_t(k - 1)] = copy;
        }
        if (copies_.schedulesChanged)
            *copies_.schedulesChanged = true;
    }
    finish(true);
    return true;
}

void V_CAV::Cancel_Click() { finish(false); }

void V_CAV::reject() { finish(false); }

void V_CAV::closeEvent(QCloseEvent* e)
{
    finish(false);
    e->accept();
}

void V_CAV::finish(bool accepted)
{
    if (finished_)
        return;
    finished_ = true;
    // The schedule editor working on this window's set goes with it.
    if (editorOurs_ && setting_.scheduleEditor)
        if (PowerSche* editor = setting_.scheduleEditor(); editor && editor->isVisible() &&
                                                             editor->ID()->text().trimmed() == QLatin1String("9"))
            editor->Cancel_Click();
    if (setting_.aktivForm)
        setting_.aktivForm(QString());
    hide();
    if (setting_.closed)
        setting_.closed(accepted);
}

bool V_CAV::eventFilter(QObject* o, QEvent* e)
{
    if (o == FanPic_ && e->type() == QEvent::MouseButtonPress)
        FanPic_Click();
    if (e->type() == QEvent::MouseMove) {
        if (scheduleHover(o))
            return QDialog::eventFilter(o, e);
        if (o == pic_)
            pic_->hide();
        else if (o == DiffrentInAirTempFr_)
            rita_inair();
        for (QLabel* l : airtemptext_)
            if (l && o == l && kind() < 4) {
                pic_->show();
                rita_inair();
            }
        // Over a temperature box the supply-air picture pops up (not over the efficiency and break point).
        for (int i : {0, 1, 2, 3, 4, 6, 7})
            if (o == invalue_[std::size_t(i)] && kind() >= 1 && kind() <= 3) {
                pic_->show();
                rita_inair();
            }
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)
        for (int k = 0; k < int(Explain_.size()); ++k)
            if (o == Explain_[std::size_t(k)]) {
                if (e->type() == QEvent::MouseButtonPress)
                    Explain_Click(k);
                else
                    Explain_MouseMove(k);
            }
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        if (auto it = helpOf_.find(static_cast<QWidget*>(o)); it != helpOf_.end())
            it.value()->setVisible(e->type() == QEvent::ShowToParent);
    if (e->type() == QEvent::FocusIn) {
        focusedInput_ = o->objectName();
        for (int i = 0; i <= 8; ++i)
            if (o == invalue_[i]) {
                focusedValue_ = i;
                // The whole text is selected, so typing replaces it; after the click that set the caret.
                QTimer::singleShot(0, invalue_[i], [b = invalue_[i]] {
                    if (b->hasFocus())
                        b->selectAll();
                });
            }
        if (o == invalue_[7])
            Auto_flow_->setChecked(false);
    } else if (e->type() == QEvent::FocusOut) {
        // The lower outdoor limit never above the upper one.
        if (o == invalue_[2] && number(invalue_[2]) > number(invalue_[4]))
            invalue_[4]->setText(invalue_[2]->text());
        else if (o == invalue_[4] && number(invalue_[2]) > number(invalue_[4]))
            invalue_[2]->setText(invalue_[4]->text());
        focusedValue_ = 0;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kr7
