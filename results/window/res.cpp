#include "results/window/res.h"

#include "results/window/energy_supply_panel.h"
#include "output/charts/heat_production_chart.h"
#include "results/window/copy_graph_form.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"
#include "core/ui/binding.h"
#include "core/settings/language.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/regulation_rule.h"
#include "output/charts/bar_chart.h"
#include "project/file/number_text.h"
#include "results/figures/number_table_view.h"
#include "results/window/option_res.h"
#include "results/window/results_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QClipboard>
#include <QDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

namespace {

constexpr int EnergyButtonText = 8250;
constexpr int PowerButtonText = 8251;
constexpr int DurationButtonText = 8252;
constexpr int SystemButtonText = 8606;
constexpr int ChooserPromptText = 8253;
constexpr int AlwaysThisText = 8254;
constexpr int OkText = 8255;
constexpr int IncompleteText = 8256;
constexpr int NoColumnText = 8257;
constexpr int CopyGraphText = 8258;
constexpr int CopyFiguresText = 8259;
constexpr int PrintText = 8260;
constexpr int CancelText = 8261;
constexpr int RenameText = 8262;
constexpr int MoveText = 8263;
constexpr int ClimateFileText = 8264;
constexpr int PrintFailedText = 8271;
constexpr int NotCorrectText = 8282;  // said before every copy of the figures
constexpr int LockedToDesignPowerText = 6802;
constexpr int FiguresDescriptionText = 2884;
constexpr int ErrorText = 1307;
constexpr int WeekdayText = 7578;
constexpr int HolidayText = 7579;
constexpr int EnergyChartTitle = 7083;
constexpr int PowerChartTitle = 7084;
constexpr int SeriesLabelText = 4368;
constexpr int NotCheckedText = 8030;
constexpr int StoredHeatText = 8031;
constexpr int EnergyFiguresText = 8032;
constexpr int PowerFiguresText = 8033;
constexpr int ZerosText = 8034;
constexpr int ZerosCancelText = 8035;
constexpr int ZerosSettingsText = 8036;
constexpr int NewProjectText = 4357;
constexpr int TypeText = 7396;
constexpr int ZoneText = 7459;
constexpr int ElHeatedText = 3955;
// The help box of the building-regulation panel: requirement and value of each row, the verdict.
constexpr int EnergyLimitHelp = 3946, PowerLimitHelp = 3947, UmLimitHelp = 3948;
constexpr int EnergyValueHelp = 3949, PowerValueHelp = 3950, NoPowerHelp = 3951, UmValueHelp = 3952;
constexpr int MeetsText = 3953, FailsText = 3954;
// Captions of the duration panel's rows and the diagram kind each draws.
constexpr int DurationTexts[5] = {544, 5370, 3336, 1050, 1010};
constexpr std::int16_t DurationKinds[5] = {-1, 1, 0, -2, 4};

// The series styles of the bar charts: (solid, pattern, pattern colour, fill colour), in colour and in
// black and white.
charts::Fill fillOf(bool detailed, int series, bool blackWhite)
{
    const QColor green(128, 255, 128), white(Qt::white), black(Qt::black);
    if (detailed && series < 5) {
        static constexpr int patterns[5] = {13, 12, 14, 11, 10};
        return {false, patterns[series], black, blackWhite ? white : green};
    }
    const bool heating = detailed ? series == 5 : series == 1;
    const bool electricity = !detailed && series == 0;
    if (electricity)
        return {false, 13, black, blackWhite ? white : green};
    if (heating)
        return blackWhite ? charts::Fill{false, 16, black, white} : charts::Fill{false, 16, QColor(255, 0, 0), QColor(255, 128, 128)};
    return blackWhite ? charts::Fill{true, 16, black, white} : charts::Fill{false, 7, QColor(0, 0, 255), QColor(128, 128, 255)};
}

QString format(float value, int decimals) { return EditableNumberText(double(value), 'f', decimals, QLocale::system()); }

}  // namespace

Res::Res(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Res"));
    // The caption is set from the language texts at the first translation, and to the project name after.
    setWindowTitle(QStringLiteral("-----"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);

    // The row of quick-choice view buttons.
    auto* buttons = new QHBoxLayout;
    static const char* names[4] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"};
    static const char* captions[4] = {"ENERGI STAPELDIAGRAM", "EFFEKT STAPELDIAGRAM", "VARAKTIGHETSDIAGRAM", "ENERGITILLFÖRSEL"};
    static constexpr int tags[4] = {EnergyButtonText, PowerButtonText, DurationButtonText, SystemButtonText};
    for (int i = 0; i < 4; ++i) {
        viewButtons_[i] = Named(new QPushButton(QString::fromUtf8(captions[i]), this), QString::fromLatin1(names[i]), tags[i]);
        buttons->addWidget(viewButtons_[i]);
        // A click on a view keeps the focus on the chart, which the Edit menu's copy takes.
        viewButtons_[i]->setFocusPolicy(Qt::TabFocus);
    }
    outer->addLayout(buttons);
    onClick(viewButtons_[0], [this] { ViewEnergyStapleSelect_Click(); });
    onClick(viewButtons_[1], [this] { ViewPowerStapleSelect_Click(); });
    onClick(viewButtons_[2], [this] { ViewDurationSelect_Click(); });
    onClick(viewButtons_[3], [this] { ViewSystemSelect_Click(); });
    // The pointer over the duration button opens the duration-type panel; over the power button it
    // closes it.
    viewButtons_[1]->installEventFilter(this);
    viewButtons_[2]->installEventFilter(this);

    // The duration-type panel: what the duration view draws, for a weekday or a holiday.
    typeOfDuration_ = Named(new QFrame(this), QStringLiteral("TypeOfDuration"));
    typeOfDuration_->setFrameShape(QFrame::Box);
    typeOfDuration_->setAutoFillBackground(true);
    auto* durGrid = new QGridLayout(typeOfDuration_);
    for (int i = 0; i < 5; ++i) {
        durSelV_[i] = Named(new QPushButton(typeOfDuration_), QStringLiteral("TypeOfDurSelV_%1").arg(i), DurationTexts[i]);
        durSelH_[i] = Named(new QPushButton(typeOfDuration_), QStringLiteral("TypeOfDurSelH_%1").arg(i));
        durGrid->addWidget(durSelV_[i], i, 0);
        durGrid->addWidget(durSelH_[i], i, 1);
        onClick(durSelV_[i], [this, i] { TypeOfDurSelV_Click(i); });
        onClick(durSelH_[i], [this, i] { TypeOfDurSelH_Click(i); });
    }
    typeOfDuration_->hide();

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // The number panel.
    numberScroll_ = Named(new QScrollArea(this), QStringLiteral("VScroll"));
    numberScroll_->setWidgetResizable(true);
    numberScroll_->setFixedWidth(400);
    auto* panel = Named(new QWidget, QStringLiteral("ViewResInSiff"));
    auto* panelLayout = new QVBoxLayout(panel);
    text1_ = Named(new QLabel(panel), QStringLiteral("Text1_0"));
    text2_ = Named(new QLabel(panel), QStringLiteral("Text2_0"));
    for (QLabel* l : {text1_, text2_}) {
        l->setWordWrap(true);
        l->setProperty("DataText", true);
        panelLayout->addWidget(l);
    }
    serieLabel_ = Named(new QLabel(QStringLiteral("Stapelnamn"), panel), QStringLiteral("SERIEL_0"), SeriesLabelText);
    serie_ = Named(new QListWidget(panel), QStringLiteral("SERIE"));
    serie_->setMaximumHeight(120);
    panelLayout->addWidget(serieLabel_);
    panelLayout->addWidget(serie_);
    // The duration view's switch between the energy and the power figures, each with its marker beneath.
    figureSwitch_ = new QWidget(panel);
    auto* switchLayout = new QGridLayout(figureSwitch_);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setVerticalSpacing(1);
    viewEnergy_ = Named(new QPushButton(QStringLiteral("Energi"), figureSwitch_), QStringLiteral("ViewEnergy"), EnergyFiguresText);
    viewPower_ = Named(new QPushButton(QStringLiteral("Effekt"), figureSwitch_), QStringLiteral("ViewPower"), PowerFiguresText);
    viewEnergyFr_ = Named(new QFrame(figureSwitch_), QStringLiteral("ViewEnergyFr"));
    viewPowerFr_ = Named(new QFrame(figureSwitch_), QStringLiteral("ViewPowerFr"));
    for (QFrame* marker : {viewEnergyFr_, viewPowerFr_}) {
        marker->setFixedHeight(4);
        marker->setStyleSheet(QStringLiteral("background: rgb(0, 0, 192);"));
        // The marker keeps its room while hidden, so the buttons stay where they are.
        QSizePolicy keep = marker->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        marker->setSizePolicy(keep);
    }
    switchLayout->addWidget(viewEnergy_, 0, 0);
    switchLayout->addWidget(viewPower_, 0, 1);
    switchLayout->addWidget(viewEnergyFr_, 1, 0);
    switchLayout->addWidget(viewPowerFr_, 1, 1);
    figureSwitch_->hide();
    panelLayout->addWidget(figureSwitch_);
    onClick(viewEnergy_, [this] { ViewEnergy_Click(); });
    onClick(viewPower_, [this] { ViewPower_Click(); });
    // The number table comes with the shared routines (its messages and texts).
    tableHolder_ = new QWidget(panel);
    new QVBoxLayout(tableHolder_);
    tableHolder_->layout()->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(tableHolder_);
    viewInput_ = Named(new QCheckBox(QStringLiteral("Visa lagrad värme"), panel), QStringLiteral("ViewInput"), StoredHeatText);
    viewInput_->setChecked(true);
    viewInput_->hide();
    panelLayout->addWidget(viewInput_);
    // A click (a release over the box) is the user's own change; code that shows the switch sets the
    // box without a calculation.
    connect(viewInput_, &QCheckBox::clicked, this, [this] { ViewInput_MouseUp(); });
    buildTighily(panel);
    panelLayout->addWidget(tighily_);
    incomplete_ = Named(new QLabel(panel), QStringLiteral("IncompleteRun"));
    incomplete_->setWordWrap(true);
    incomplete_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    incomplete_->hide();
    panelLayout->addWidget(incomplete_);
    buildRegulationPanel(panel);
    panelLayout->addWidget(bbrFrame_);
    siteShowLabel_ = Named(new QLabel(panel), QStringLiteral("SiteShowLabel"));
    siteShowLabel_->setWordWrap(true);
    siteShowLabel_->setProperty("DataText", true);
    panelLayout->addWidget(siteShowLabel_);
    panelLayout->addStretch(1);
    numberScroll_->setWidget(panel);
    body->addWidget(numberScroll_);
    connect(serie_, &QListWidget::itemClicked, this, [this] { Redisplay(); });
    // The release of the right button over the list opens the name editor; the press does nothing.
    serie_->setContextMenuPolicy(Qt::PreventContextMenu);
    serie_->viewport()->installEventFilter(this);

    // The chart holder: the bar chart, or the two duration pictures.
    chartHolder_ = Named(new QStackedWidget(this), QStringLiteral("ChartHolder"));
    chartEP_ = Named(new charts::BarChartView(chartHolder_), QStringLiteral("ChartEP"));
    chartHolder_->addWidget(chartEP_);
    durationPage_ = new QWidget(chartHolder_);
    // The two duration diagrams, the day part 10 parts of 24 and the night part 14: side by side over
    // the whole width, one above the other beside the number panel (setsizeforvarak).
    auto* durLayout = new QBoxLayout(QBoxLayout::LeftToRight, durationPage_);
    durLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        varak_[i] = new PictureBox(durationPage_);
        varak_[i]->setObjectName(QStringLiteral("Varak_%1").arg(i + 1));
        varak_[i]->setMouseTracking(true);
        varak_[i]->installEventFilter(this);
        durLayout->addWidget(varak_[i], i == 0 ? 10 : 14);
    }
    chartHolder_->addWidget(durationPage_);
    // The heat-production check diagram lies under the charts, hidden until a calculation draws it.
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(chartHolder_, 2);
    drawHP_ = new PictureBox(this);
    drawHP_->setObjectName(QStringLiteral("DrawHP"));
    drawHP_->installEventFilter(this);
    drawHP_->hide();
    chartColumn->addWidget(drawHP_, 1);
    body->addLayout(chartColumn, 1);

    // The hover box of the bar chart.
    descriptionBox_ = Named(new QFrame(this), QStringLiteral("DescriptionBox"));
    descriptionBox_->setFrameShape(QFrame::Box);
    descriptionBox_->setAutoFillBackground(true);
    descriptionBox_->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225);"));
    auto* descLayout = new QVBoxLayout(descriptionBox_);
    for (int i = 0; i < 5; ++i) {
        descriptionText_[i] = Named(new QLabel(descriptionBox_), QStringLiteral("DescriptionBox_text_%1").arg(i));
        descriptionText_[i]->setProperty("DataText", true);
        descLayout->addWidget(descriptionText_[i]);
    }
    // The box lies over the charts without taking the pointer from them.
    descriptionBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    descriptionBox_->hide();
    connect(chartEP_, &charts::BarChartView::partHovered, this, [this](int series, int category, bool on) {
        typeOfDuration_->hide();
        if (!on || series < 0 || !module_) {
            descriptionBox_->hide();
            return;
        }
        const charts::BarChartSpec& spec = chartEP_->spec();
        if (std::size_t(series) >= spec.series.size() || category < 0 ||
            std::size_t(category) >= spec.series[std::size_t(series)].values.size())
            return;
        for (QLabel* l : descriptionText_)
            l->clear();
        descriptionText_[1]->setText(spec.series[std::size_t(series)].name);
        // The value with the unit of the figures shown, as the table's heading names it; the energy-supply
        // view's bars are the heat production's kWh, fuel measure or kr, not the power of its figures' heading.
        const ProgramSettings& s = settings();
        const auto [mode1, mode2] = figures::HeadingArguments(s.Precentation_Mode_G, s.Precentation_Mode_D);
        const Primärenergi* heat = sources_.heatModel ? sources_.heatModel() : nullptr;
        const QString unit = s.Precentation_Mode_G == 6 && heat ? HeatProductionChartUnit(*heat, s.Precentation_Mode_PE)
                                                                : figures::GetSortText(s, mode1, mode2);
        descriptionText_[2]->setText(EditableNumberText(double(spec.series[std::size_t(series)].values[std::size_t(category)]), 'g', 6, QLocale::system()) +
                                     QLatin1Char(' ') + unit);
        descriptionBox_->adjustSize();
        // 1000 twips (about 67 pixels) right of and below the pointer, kept inside the window.
        QPoint p = mapFromGlobal(QCursor::pos()) + QPoint(67, 67);
        p.setX(std::min(p.x(), width() - descriptionBox_->width()));
        p.setY(std::min(p.y(), height() - descriptionBox_->height()));
        descriptionBox_->move(p);
        // Only over a chart holder of some size (5000 twips, about 333 pixels, each way) and with the switch on.
        const bool roomy = chartHolder_->width() > 333 && chartHolder_->height() > 333;
        descriptionBox_->setVisible(roomy && (!sources_.showHelpBox || sources_.showHelpBox(2)));
        descriptionBox_->raise();
    });
    connect(chartEP_, &charts::BarChartView::partClicked, this, [this](int, int category) { openMovePanel(category + 1); });
    connect(chartEP_, &charts::BarChartView::pointerMoved, typeOfDuration_, &QWidget::hide);
    // A button other than the left one opens the result options, except over the energy-supply chart.
    connect(chartEP_, &charts::BarChartView::otherButtonPressed, this, [this] {
        if (module_ && module_->settings && settings().Precentation_Mode_G != 6)
            OptionRes_Show();
    });

    // The start timer ends at its first tick and does nothing.
    starter_ = new QTimer(this);
    starter_->setObjectName(QStringLiteral("starter"));
    starter_->setSingleShot(true);
    starter_->start(1000);
    // The building-regulation panel appears a while after the window was loaded.
    timerToViewBBR_ = new QTimer(this);
    timerToViewBBR_->setObjectName(QStringLiteral("TimerToViewBBR"));
    timerToViewBBR_->setSingleShot(true);
    connect(timerToViewBBR_, &QTimer::timeout, this, [this] { TimerToViewBBR_Timer(); });
    timerToViewBBR_->start(2000);

    sifferRes_ = Named(new QWidget(this), QStringLiteral("SifferRes"));
    auto* sifferLayout = new QVBoxLayout(sifferRes_);
    lockp_ = Named(new QLabel(sifferRes_), QStringLiteral("Lockp"), LockedToDesignPowerText);
    description_ = Named(new QLabel(sifferRes_), QStringLiteral("Description"), FiguresDescriptionText);
    sifferLayout->addWidget(lockp_);
    sifferLayout->addWidget(description_);
    sifferRes_->hide();

    buildChooser();
    buildCopyPanel();
    buildNameEditor();
    buildMovePanel();
    buildInformationWindow();
    resize(1000, 600);
}

Res::~Res() = default;

void Res::buildRegulationPanel(QWidget* parent)
{
    bbrFrame_ = Named(new QFrame(parent), QStringLiteral("BBR_Frame"));
    bbrFrame_->setFrameShape(QFrame::Box);
    bbrFrame_->setAutoFillBackground(true);
    auto* g = new QGridLayout(bbrFrame_);
    g->addWidget(Named(new QLabel(QStringLiteral("Specifik energianvändning"), bbrFrame_), QStringLiteral("BBR_Head"), 8272), 0, 0, 1, 2);
    g->addWidget(Named(new QLabel(QStringLiteral("Krav"), bbrFrame_), QStringLiteral("Label4"), 8273), 0, 2);
    g->addWidget(Named(new QLabel(QStringLiteral("Bräknat"), bbrFrame_), QStringLiteral("Label5"), 8274), 0, 3);
    bbrVersion_ = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Version"));
    bbrVersion_->setWordWrap(true);
    g->addWidget(bbrVersion_, 1, 0);
    static constexpr int rowTexts[3] = {8275, 8276, 8277};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Variable_%1").arg(i), rowTexts[i]), 1 + i, 1);
        bbrDemand_[i] = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Demand_%1").arg(i));
        bbrSimulated_[i] = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Simulated_%1").arg(i));
        for (QLabel* l : {bbrDemand_[i], bbrSimulated_[i]}) {
            l->setAutoFillBackground(true);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(60);
        }
        g->addWidget(bbrDemand_[i], 1 + i, 2);
        g->addWidget(bbrSimulated_[i], 1 + i, 3);
    }
    // The building category under the edition, and a row of the climate zone with the two markers.
    auto* category = new QHBoxLayout;
    category->addWidget(Named(new QLabel(QStringLiteral("Typ:"), bbrFrame_), QStringLiteral("BBR_Byggnad_L"), TypeText));
    bbrCategory_ = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Byggnad"));
    bbrCategory_->setWordWrap(true);
    category->addWidget(bbrCategory_, 1);
    g->addLayout(category, 2, 0, 2, 1);
    bbrNote_ = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_Note"), 8278);
    bbrNote_->setWordWrap(true);
    g->addWidget(bbrNote_, 4, 0, 1, 4);
    auto* zone = new QHBoxLayout;
    zone->addWidget(Named(new QLabel(QStringLiteral("Klimatzon:"), bbrFrame_), QStringLiteral("Label3"), ZoneText));
    bbrZone_ = Named(new QLabel(bbrFrame_), QStringLiteral("BBR_ZON"));
    zone->addWidget(bbrZone_);
    bbrElCheck_ = Named(new QLabel(QStringLiteral("Elupvärmd"), bbrFrame_), QStringLiteral("BBR_ElCheck"), ElHeatedText);
    // A size limit with its unit sign, the same in every language.
    bbrStorCheck_ = Named(new QLabel(QStringLiteral("> 50 m²"), bbrFrame_), QStringLiteral("BBR_StorCheck"));
    // The zone's Roman numeral and the size limit read alike in every language.
    for (QLabel* l : {bbrZone_, bbrStorCheck_})
        l->setProperty("DataText", true);
    for (QLabel* marker : {bbrElCheck_, bbrStorCheck_}) {
        marker->setAutoFillBackground(true);
        marker->setFrameShape(QFrame::Box);
        marker->hide();
        zone->addWidget(marker);
    }
    zone->addStretch(1);
    // The settings of the check.
    auto* properties = Named(new QPushButton(QStringLiteral("Egenskaper"), bbrFrame_), QStringLiteral("BBR_Options_Button"), 4100);
    connect(properties, &QPushButton::clicked, this, [this] {
        if (sources_.openRegulationSettings)
            sources_.openRegulationSettings();
    });
    zone->addWidget(properties);
    g->addLayout(zone, 5, 0, 1, 4);
    // A click on a name or a marker runs the check again from the regulation model.
    for (QLabel* l : {bbrVersion_, bbrCategory_, bbrZone_, bbrElCheck_, bbrStorCheck_})
        l->installEventFilter(this);
    // The help box of a requirement or a value, over the panel's left part.
    bbrShowHelp_ = Named(new QFrame(bbrFrame_), QStringLiteral("BBRShowHelp"));
    bbrShowHelp_->setFrameShape(QFrame::Box);
    bbrShowHelp_->setAutoFillBackground(true);
    auto* helpLayout = new QVBoxLayout(bbrShowHelp_);
    bbrShowHelpText_ = Named(new QLabel(bbrShowHelp_), QStringLiteral("BBR_ShowHelp_Text"));
    bbrShowHelpText_->setAutoFillBackground(true);
    bbrShowHelpText_->setProperty("DataText", true);
    helpLayout->addWidget(bbrShowHelpText_);
    bbrShowHelp_->hide();
    for (int i = 0; i < 3; ++i) {
        bbrDemand_[i]->installEventFilter(this);
        bbrSimulated_[i]->installEventFilter(this);
    }
    bbrFrame_->setMouseTracking(true);
    bbrFrame_->installEventFilter(this);
    bbrFrame_->hide();
}

void Res::buildTighily(QWidget* parent)
{
    tighily_ = Named(new QFrame(parent), QStringLiteral("Tighily"));
    tighily_->setFrameShape(QFrame::Box);
    tighily_->setAutoFillBackground(true);
    auto* g = new QGridLayout(tighily_);
    auto* text = Named(new QLabel(QStringLiteral("De inställningar du har gör att det bara blir nollor i tabellen."), tighily_),
                       QStringLiteral("TighilyLabel"), ZerosText);
    text->setWordWrap(true);
    g->addWidget(text, 0, 0, 1, 2);
    static constexpr int buttonTexts[2] = {ZerosCancelText, ZerosSettingsText};
    static const char* captions[2] = {"Avbryt", "Gå till inställningar"};
    for (int i = 0; i < 2; ++i) {
        auto* b = Named(new QPushButton(QString::fromUtf8(captions[i]), tighily_), QStringLiteral("TighilyCommand_%1").arg(i),
                        buttonTexts[i]);
        g->addWidget(b, 1, i);
        // Either button only closes the notice.
        onClick(b, [this] { tighily_->hide(); });
    }
    tighily_->hide();
}

void Res::buildChooser()
{
    chooser_ = Named(new QDialog(this), QStringLiteral("witchsaple"), 8279);
    chooser_->setModal(true);
    auto* g = new QGridLayout(chooser_);
    g->addWidget(Named(new QLabel(QStringLiteral("I vilken stapel skall data läggas i?"), chooser_),
                       QStringLiteral("witchsaple_text"), ChooserPromptText),
                 0, 0, 1, 6);
    for (int i = 0; i < 18; ++i) {
        stapleName_[i] = Named(new QPushButton(chooser_), QStringLiteral("StapleName_%1").arg(i));
        stapleName_[i]->setProperty("DataText", true);
        g->addWidget(stapleName_[i], 1 + i / 6, i % 6);
        onClick(stapleName_[i], [this, i] {
            // A click while "always this one" is ticked ends the wait with the column chosen before.
            if (!autoGraphSelect_->isChecked()) {
                ProgramSettings& s = settings();
                s.StaplesPropAutoStoreInCol = std::int16_t(i + 1);
                s.StaplesPropAutoStore = 0;
                chosenStaple_ = i + 1;
            }
            chooser_->accept();
        });
    }
    autoGraphSelect_ = Named(new QCheckBox(QStringLiteral("Använd denna alltid"), chooser_), QStringLiteral("AutoGraphSelect"), AlwaysThisText);
    g->addWidget(autoGraphSelect_, 4, 0, 1, 4);
    auto* ok = Named(new QPushButton(QStringLiteral("OK"), chooser_), QStringLiteral("witchsaple_ok"), OkText);
    g->addWidget(ok, 4, 5);
    onClick(ok, [this] {
        if (autoGraphSelect_->isChecked() && chosenStaple_ >= 1) {
            ProgramSettings& s = settings();
            s.StaplesPropAutoStoreInCol = std::int16_t(chosenStaple_);
            s.StaplesPropAutoStore = 1;
        }
        chooser_->accept();
    });
}

void Res::buildCopyPanel()
{
    copyPanel_ = Named(new QDialog(this), QStringLiteral("CopyPanel"), CopyGraphText);
    auto* g = new QGridLayout(copyPanel_);
    myCopyChart_ = Named(new charts::BarChartView(copyPanel_), QStringLiteral("MyCopyChart"));
    myCopyChart_->setFixedSize(480, 240);
    g->addWidget(myCopyChart_, 0, 0, 1, 4);
    g->addWidget(Named(new QLabel(QStringLiteral("SELECT"), copyPanel_), QStringLiteral("SelectionLab"), 7053), 1, 0);
    selection_[0] = Named(new QRadioButton(QStringLiteral("Option1"), copyPanel_), QStringLiteral("Selection_0"), 7051);
    selection_[1] = Named(new QRadioButton(QStringLiteral("Option2"), copyPanel_), QStringLiteral("Selection_1"), 7052);
    g->addWidget(selection_[0], 1, 1);
    g->addWidget(selection_[1], 1, 2);
    auto* shape = Named(new QFrame(copyPanel_), QStringLiteral("Picture1"));
    auto* shapeLayout = new QHBoxLayout(shape);
    wop_[0] = Named(new QRadioButton(QStringLiteral("Wide"), shape), QStringLiteral("Wop_0"), 7054);
    wop_[1] = Named(new QRadioButton(QStringLiteral("Square"), shape), QStringLiteral("Wop_1"), 7055);
    shapeLayout->addWidget(wop_[0]);
    shapeLayout->addWidget(wop_[1]);
    g->addWidget(shape, 2, 0, 1, 3);
    onChange(selection_[0], [this](bool on) { if (on) Selection_Click(0); });
    onChange(selection_[1], [this](bool on) { if (on) Selection_Click(1); });
    // The copy chart's proportions: wide is twice as wide as high, square as wide as high.
    onChange(wop_[0], [this](bool on) { if (on) myCopyChart_->setFixedSize(2 * myCopyChart_->height(), myCopyChart_->height()); });
    onChange(wop_[1], [this](bool on) { if (on) myCopyChart_->setFixedSize(myCopyChart_->height(), myCopyChart_->height()); });

    auto* copyGraph = Named(new QPushButton(QStringLiteral("Copy graph"), copyPanel_), QStringLiteral("CopyPanelOk"), CopyGraphText);
    auto* copyFigures = Named(new QPushButton(QStringLiteral("Copy figures"), copyPanel_), QStringLiteral("CopyFigures"), CopyFiguresText);
    auto* print = Named(new QPushButton(QStringLiteral("Print"), copyPanel_), QStringLiteral("printmu2"), PrintText);
    auto* cancel = Named(new QPushButton(QStringLiteral("CANCEL"), copyPanel_), QStringLiteral("CopyPanelCancel"), CancelText);
    g->addWidget(copyGraph, 3, 0);
    g->addWidget(copyFigures, 3, 1);
    g->addWidget(print, 3, 2);
    g->addWidget(cancel, 3, 3);
    onClick(copyGraph, [this] { CopyPanelOk_Click(); });
    onClick(copyFigures, [this] { SetToString(); });
    onClick(print, [this] { printmu2_Click(); });
    onClick(cancel, [this] { CopyPanelCancel_Click(); });
}

void Res::Selection_Click(int index)
{
    if (!module_ || !module_->settings || index < 0 || index > 1)
        return;
    const ProgramSettings& s = settings();
    if (index == 0)
        DrawPower(*myCopyChart_, s.StaplesPropPAuto, s.StaplesPropPSort);
    else
        DrawEnergy(*myCopyChart_, s.StaplesPropEAuto, s.StaplesPropESort);
    if (copyChartPlain_)
        plainCopyChart();
}

void Res::plainCopyChart()
{
    // A filled backdrop in a single-line frame, and bars without edges: the look of a pasted chart.
    charts::BarChartSpec spec = myCopyChart_->spec();
    spec.background = spec.background.value_or(Qt::white);
    spec.frame = true;
    spec.barEdges = false;
    myCopyChart_->setSpec(spec);
}

void Res::CopyPanelOk_Click()
{
    copyChartPlain_ = true;
    plainCopyChart();
    auto* data = new QMimeData;
    data->setImageData(myCopyChart_->grab().toImage());
    QApplication::clipboard()->setMimeData(data);
    CopyPanelCancel_Click();
}

void Res::CopyPanelCancel_Click() { copyPanel_->hide(); }

void Res::buildNameEditor()
{
    editNameBase_ = Named(new QDialog(this), QStringLiteral("EditNameBase"), SeriesLabelText);
    editNameBase_->setModal(true);
    auto* g = new QGridLayout(editNameBase_);
    editNameList_ = Named(new QListWidget(editNameBase_), QStringLiteral("EditName_List"));
    editNameText_ = Named(new QLineEdit(editNameBase_), QStringLiteral("EditName_Text"));
    editNameDesc_ = Named(new QLabel(editNameBase_), QStringLiteral("EditName_Desc"));
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), editNameBase_), QStringLiteral("EditName_Ok"), OkText);
    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), editNameBase_), QStringLiteral("EditName_Cancel"), CancelText);
    g->addWidget(editNameList_, 0, 0, 1, 2);
    g->addWidget(editNameDesc_, 1, 0, 1, 2);
    g->addWidget(editNameText_, 2, 0, 1, 2);
    g->addWidget(ok, 3, 0);
    g->addWidget(cancel, 3, 1);
    connect(editNameList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        editNameDesc_->setText(texts().Strings(RenameText) + QString::number(row + 1));
        const QSignalBlocker block(editNameText_);
        editNameText_->setText(editNameList_->item(row)->text());
    });
    // Typing changes the selected entry at once; only OK stores the names.
    connect(editNameText_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QListWidgetItem* item = editNameList_->currentItem())
            item->setText(text);
    });
    onClick(ok, [this] {
        for (int c = 1; c <= editNameList_->count(); ++c)
            sources_.store->SetStaplename(c, editNameList_->item(c - 1)->text());
        editNameBase_->accept();
        Redisplay();
        // The series list holds the new names with none of them chosen.
        const QSignalBlocker block(serie_);
        serie_->setCurrentRow(-1);
    });
    onClick(cancel, [this] { editNameBase_->reject(); });
}

void Res::buildMovePanel()
{
    flyttaruta_ = Named(new QFrame(this), QStringLiteral("Flyttaruta"));
    flyttaruta_->setFrameShape(QFrame::Box);
    flyttaruta_->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(flyttaruta_);
    v->addWidget(Named(new QLabel(QStringLiteral("Flytta värden till kolumn"), flyttaruta_), QStringLiteral("Label2"), MoveText));
    for (int i = 0; i < 12; ++i) {
        flytta_[i] = Named(new QPushButton(flyttaruta_), QStringLiteral("Flytta_%1").arg(i));
        flytta_[i]->setProperty("DataText", true);
        v->addWidget(flytta_[i]);
        onClick(flytta_[i], [this, i] {
            flyttaTimer_->stop();
            flyttaruta_->hide();
            try {
                sources_.store->MoveValues(moveSourceColumn_, i + 1);
            } catch (const std::exception& e) {
                reportError(QStringLiteral("Res-Flytta"), e);
            }
            Redisplay();
        });
    }
    flyttaruta_->hide();
    flyttaTimer_ = new QTimer(this);
    flyttaTimer_->setObjectName(QStringLiteral("Flyttarutatimer"));
    flyttaTimer_->setSingleShot(true);
    flyttaTimer_->setInterval(5000);
    connect(flyttaTimer_, &QTimer::timeout, flyttaruta_, &QWidget::hide);
}

void Res::buildInformationWindow()
{
    inoomdiagram_ = Named(new QDialog(this), QStringLiteral("Inoomdiagram"), 8080);
    inoomdiagram_->setModal(false);
    auto* g = new QGridLayout(inoomdiagram_);
    g->addWidget(Named(new QLabel(inoomdiagram_), QStringLiteral("DayHead"), 481), 0, 1);
    g->addWidget(Named(new QLabel(inoomdiagram_), QStringLiteral("NightHead"), 480), 0, 2);
    static constexpr int rowTexts[3] = {1831, 1830, 1829};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(Named(new QLabel(inoomdiagram_), QStringLiteral("RowHead_%1").arg(r), rowTexts[r]), 1 + r, 0);
        for (int c = 0; c < 2; ++c) {
            ftemp_[2 * r + c] = Named(new QLabel(QStringLiteral("-.-"), inoomdiagram_), QStringLiteral("Ftemp_%1").arg(2 * r + c));
            ftemp_[2 * r + c]->setProperty("DataText", true);
            ftemp_[2 * r + c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(ftemp_[2 * r + c], 1 + r, 1 + c);
        }
    }
    // The fictive and the outdoor temperature are both in °C, a unit sign the same in every language.
    for (int r = 0; r < 2; ++r) {
        auto* celsius = Named(new QLabel(QStringLiteral("°C"), inoomdiagram_), QStringLiteral("UnitTemp_%1").arg(r));
        celsius->setProperty("DataText", true);
        g->addWidget(celsius, 1 + r, 3);
    }
    g->addWidget(Named(new QLabel(inoomdiagram_), QStringLiteral("UnitHours"), 1056), 3, 3);
}

void Res::setMainModule(MainModule* module)
{
    module_ = module;
    if (!module_)
        return;
    module_->res = this;
    if (!numberTable_) {
        numberTable_ = new NumberTableView(module_->prompt, module_->texts, tableHolder_);
        numberTable_->setObjectName(QStringLiteral("NumberTable"));
        numberTable_->showHelpBox = [this] { return !sources_.showHelpBox || sources_.showHelpBox(1); };
        connect(numberTable_, &NumberTableView::pointerOverHelp, typeOfDuration_, &QWidget::hide);
        tableHolder_->layout()->addWidget(numberTable_);
        numberTable_->hide();
        supply_ = new EnergySupplyPanel(module_->texts, tableHolder_);
        supply_->heatModel = [this]() -> const Primärenergi* { return sources_.heatModel ? sources_.heatModel() : nullptr; };
        if (sources_.editTariff)
            supply_->setTariffEditor([this](int n) { sources_.editTariff(n); });
        tableHolder_->layout()->addWidget(supply_);
        supply_->hide();
        connect(supply_, &EnergySupplyPanel::chartKindChosen, this, [this](int kind) {
            settings().Precentation_Mode_PE = kind;
            // A chosen chart kind is drawn on the value axis the result options set; the refresh of the
            // view always draws it on an automatic axis.
            drawHeatProduction(settings().StaplesPropEAuto != 0);
        });
        connect(supply_, &EnergySupplyPanel::co2Toggled, this, [this] { SetMeAt(6, settings().Precentation_Mode_D); });
    }
    SetFormLanguageTexts(*this, module_->texts);
    Disp_E();
    for (QWidget* w : {static_cast<QWidget*>(chooser_), static_cast<QWidget*>(copyPanel_), static_cast<QWidget*>(editNameBase_),
                       static_cast<QWidget*>(inoomdiagram_)})
        SetFormLanguageTexts(*w, module_->texts);
}

void Res::setSources(ResultsSources sources)
{
    sources_ = std::move(sources);
    if (supply_ && sources_.editTariff)
        supply_->setTariffEditor([this](int n) { sources_.editTariff(n); });
    // The window's load: a result waits for its column when the later results are not stored by
    // themselves into one of several columns, and the result options' mirror fields follow the columns.
    if (!module_ || !module_->settings || !sources_.store)
        return;
    // The heat-production texts that this window and its figures show, for a language file without them.
    static constexpr std::pair<std::int16_t, const char*> defaults[] = {
        {4330, "Producerad värme (Byggnadens behov inom parantes)"}, {4331, "Värmeproduktion"},
        {4332, "Summa prod. värme"}, {4333, "Summa köpt värme"}, {4334, "Summa kostnad"},
        {4335, "Värmeproduktion  ej tillräcklig!"}, {4336, "Producerad Värme [Wh/m²]"},
        {4337, "Köpt bränsle för värmeproduktion [Wh/m²]"}, {4338, "Bränslekostnad för värmeproduktion [kr/m²]"},
        {4339, "Stapeldiagram"}, {4340, "Producerad värme"}, {4341, "Köpt bränsle för värmeproduktion"},
        {4342, "Bränslekostnad för värmeproduktion"}, {4343, "Producerad värme [kWh]"},
        {4344, "Köpt bränsle för värmeproduktion [kWh]"}, {4345, "Bränslekostnad för värmeproduktion [kr]"},
        {4346, "Radiatorer"}, {4347, "Ventilation"}, {4348, "Tappvatten"}, {4349, "Totalt"},
        {4350, "OBS Underskott i värmeproduktion!"}, {4351, "Typbyggnad 1 "}, {4352, "Typbyggnad 2 "},
        {4353, "Typbyggnad 3 "}, {5259, "Nytt kontor"}, {5258, "Ny bostad"}, {5260, "Ny skola"},
        {4357, "Nytt projekt"}, {4368, "Stapelnamn"}};
    for (const auto& [n, text] : defaults)
        SetMissingLanguageText(module_->settings->Language(), n, QString::fromUtf8(text));
    const ProgramSettings& s = settings();
    sources_.store->Witch_do = s.StaplesPropAutoStore != 1 && s.StaplesPropNrOfCol > 1 ? 1 : 0;
    if (s.StaplesPropNrOfCol == 1)
        setOneStaple();
    else
        setseveralStaple();
}

ProgramSettings& Res::settings() const
{
    if (!module_ || !module_->settings)
        throw RuntimeError(91, QStringLiteral("The results window has no settings"));
    return *module_->settings;
}

const Texts& Res::texts() const { return module_->texts; }

PictureBox& Res::Varak(int index)
{
    if (index < 1 || index > 2)
        throw SubscriptError();
    return *varak_[index - 1];
}

QWidget* Res::copiedView()
{
    // The bars (energy, power, heat production) once a calculation has drawn them; else the duration
    // diagrams, both as they stand.
    if (chartEP_->isVisible())
        return chartEP_->spec().series.empty() ? nullptr : chartEP_;
    if (durationPage_->isVisible())
        return durationPage_;
    return nullptr;
}

void Res::reportError(const QString& where, const std::exception& e)
{
    if (module_)
        module_->prompt.message(texts().Strings(ErrorText) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information, where);
}

// ---- Views ----

void Res::SetMeAt(std::int32_t view, std::int32_t figures)
{
    ProgramSettings& s = settings();
    s.Precentation_Mode_G = view;
    s.Precentation_Mode_D = figures;
    Redisplay();
}

void Res::showBars(std::int32_t view)
{
    ProgramSettings& s = settings();
    // The duration view's table choices (3 energy, 4 power figures) become the bar views' own.
    if (s.Precentation_Mode_D == 3)
        s.Precentation_Mode_D = 1;
    if (s.Precentation_Mode_D == 4)
        s.Precentation_Mode_D = 2;
    SetMeAt(view, s.Precentation_Mode_D);
    typeOfDuration_->hide();
    Staples_NewData();
}

void Res::ViewEnergyStapleSelect_Click() { showBars(1); }

void Res::ViewPowerStapleSelect_Click() { showBars(2); }

void Res::ViewDurationSelect_Click()
{
    const bool split = sources_.dayTypeSplit && sources_.dayTypeSplit();
    for (int i = 0; i < 5; ++i) {
        const QString text = texts().Strings(DurationTexts[i]);
        durSelV_[i]->setText(split ? text + QLatin1Char(' ') + texts().Strings(WeekdayText) : text);
        durSelH_[i]->setText(text + QLatin1Char(' ') + texts().Strings(HolidayText));
        durSelH_[i]->setVisible(split);
    }
    typeOfDuration_->adjustSize();
    typeOfDuration_->move(showButton_ ? viewButtons_[2]->geometry().bottomLeft() : QPoint(3, 3));
    typeOfDuration_->show();
    typeOfDuration_->raise();
}

void Res::TypeOfDurSelV_Click(int index) { chooseDuration(index, 1); }

void Res::TypeOfDurSelH_Click(int index) { chooseDuration(index, 2); }

void Res::chooseDuration(int index, std::int16_t dayType)
{
    ProgramSettings& s = settings();
    if (s.Precentation_Mode_D == 1)
        s.Precentation_Mode_D = 3;
    if (s.Precentation_Mode_D == 2)
        s.Precentation_Mode_D = 4;
    SetMeAt(3, s.Precentation_Mode_D);
    module_->state.DiagramKind = DurationKinds[index];
    // The main window's rule holds here too: an entry whose window comes later stays disabled.
    if (QAction* a = module_->main ? menuItem(module_->main->widget(), QStringLiteral("MNUHelp_ShowEnergy")) : nullptr;
        a && !a->property("kr7Later").toBool())
        a->setEnabled(index == 2);
    module_->state.DisplayDayType = dayType;
    typeOfDuration_->hide();
    redraw();
}

void Res::ViewSystemSelect_Click()
{
    typeOfDuration_->hide();
    if (module_ && module_->settings)
        SetMeAt(6, settings().Precentation_Mode_D);
    emit systemViewSelected();
}

void Res::chooseDayType(std::int16_t dayType)
{
    if (!module_)
        return;
    module_->state.DisplayDayType = dayType;
    redraw();
}

void Res::redraw()
{
    // Called from the window's own events: an error of a diagram routine is reported, never passed on.
    try {
        module_->RedrawResultDiagrams();
    } catch (const std::exception& e) {
        module_->prompt.message(module_->texts.Strings(9565).arg(QString::fromUtf8(e.what())), Buttons::Ok, Icon::Exclamation);
    }
}

void Res::refreshSeriesList()
{
    const ProgramSettings& s = settings();
    const int n = s.StaplesPropNrOfCol;
    // The list offers the kept sets of the bar views when more than one is shown; a new list selects
    // the entry selected before, or the first.
    const bool several = (s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 2) && n > 1;
    // A bar view of several columns offers a new result of changed input its column once. A result the
    // automatic storing has kept already is not asked for again; before any calculation there is none.
    if (several && sources_.newResultPending && sources_.newResultPending() == 1 && sources_.latest &&
        sources_.latest()) {
        sources_.newResultPending() = 0;
        if (s.StaplesPropAutoStore != 1) {
            sources_.store->Witch_do = 1;
            select_staple();
        }
    }
    const int selected = serie_->currentRow();
    const QSignalBlocker block(serie_);
    serie_->clear();
    for (int c = 1; c <= n; ++c)
        serie_->addItem(sources_.store->GetStaplename(c));
    if (n > 0)
        serie_->setCurrentRow(selected > 0 && selected < n ? selected : 0);
    serie_->setVisible(several);
    serieLabel_->setVisible(several);
}

void Res::fillNumberTable()
{
    if (!numberTable_)
        return;
    const ProgramSettings& s = settings();
    const std::int32_t G = s.Precentation_Mode_G;
    if (G == 4 || G == 5)
        return;
    const std::optional<LatestResult> latest = sources_.latest ? sources_.latest() : std::nullopt;
    // The print panel marks figures that the design-power window has locked, in every view.
    lockp_->setVisible(sources_.designPowerApplied && sources_.designPowerApplied() != 0);
    description_->setText(texts().Strings(FiguresDescriptionText));
    const bool shown = latest && (G == 1 || G == 2 || G == 3) &&
                       figures::TableKind(G, s.Precentation_Mode_D, s.Precentation_Mode_PE, 0) != 0;
    numberTable_->setVisible(shown);
    if (!shown)
        return;
    // Several sets shown: the set selected in the list; else the latest calculation.
    const int column = serie_->isVisibleTo(this) ? std::max(serie_->currentRow(), 0) + 1 : -1;
    const auto [mode1, mode2] = figures::HeadingArguments(G, s.Precentation_Mode_D);
    numberTable_->Dataval_Click(numberTableSource(latest->result), column, figures::HeadWithSort(s, texts(), mode1, mode2),
                                figures::GetSortText(s, mode1, mode2));
    numberTable_->placeRows(latest->result, sources_.solarCellsInUse && sources_.solarCellsInUse());
    Disp_E();
    // The number panel is as wide as the filled table with its three columns and the scroll bar.
    numberTable_->adjustSize();
    numberScroll_->setFixedWidth(std::max(400, numberTable_->sizeHint().width() +
                                                   numberScroll_->verticalScrollBar()->sizeHint().width() + 24));
}

void Res::refreshNotices()
{
    const QStringList reasons = sources_.incompleteReasons ? sources_.incompleteReasons() : QStringList();
    incomplete_->setText(texts().Strings(IncompleteText) + QLatin1Char('\n') + reasons.join(QLatin1Char('\n')));
    incomplete_->setVisible(!reasons.isEmpty());
    siteShowLabel_->setText(texts().Strings(ClimateFileText) + QLatin1Char('\n') +
                            (sources_.climateName ? sources_.climateName() : QString()));
}

void Res::refreshIdentification()
{
    text1_->setText(figures::ProjectFileText(sources_.projectFileName ? sources_.projectFileName() : QString(), texts()));
    // An unknown start kind leaves the state line as it was.
    if (sources_.startState)
        if (const std::optional<QString> state = figures::ProjectStateText(sources_.startState(), texts()))
            text2_->setText(*state);
}

void Res::markViewButton()
{
    if (!showButton_)
        return;
    const std::int32_t G = settings().Precentation_Mode_G;
    const int current = G == 1 ? 0 : G == 2 ? 1 : G == 3 ? 2 : G == 6 ? 3 : -1;
    for (int i = 0; i < 4; ++i) {
        QFont f = viewButtons_[i]->font();
        f.setBold(i == current);
        viewButtons_[i]->setFont(f);
    }
}

void Res::layOutPanels()
{
    const ProgramSettings& s = settings();
    myPrecentation_Mode_D = figures::TableKind(s.Precentation_Mode_G, s.Precentation_Mode_D, s.Precentation_Mode_PE,
                                               myPrecentation_Mode_D);
    const std::int32_t K = myPrecentation_Mode_D;
    // Without a table the number panel gives its room to the chart or the diagrams; the main window's
    // figures entry is checked while the panel shows.
    if (K >= 0 && K <= 6) {
        numberScroll_->setVisible(K != 0);
        if (QAction* a = module_->main ? menuItem(module_->main->widget(), QStringLiteral("MNUHelp_ShowResInSiff")) : nullptr)
            a->setChecked(K != 0);
    }
    // The energy-supply figures without a chart take the whole width.
    const bool wholeWidth = K == 5;
    chartHolder_->setVisible(!wholeWidth);
    if (wholeWidth) {
        numberScroll_->setMinimumWidth(0);
        numberScroll_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void Res::Redisplay()
{
    if (!module_ || !module_->settings || !sources_.store)
        return;
    try {
        ProgramSettings& s = settings();
        // The unit labels of the chosen unit indices, which the axis titles and the exports show.
        s.StaplesPropESortText = EnergySortText(s.StaplesPropESort, texts().Strings(735));
        s.StaplesPropPSortText = PowerSortText(s.StaplesPropPSort);
        markViewButton();
        refreshSeriesList();
        // Without the series list the table shows the latest calculation; the first column takes it
        // while it holds nothing, so the bars show it too.
        if (!serie_->isVisibleTo(this) && sources_.store->StapelValue(1) == 0.0f && sources_.latest)
            if (const std::optional<LatestResult> latest = sources_.latest())
                sources_.store->StoreData(1, *latest, texts());
        refreshNotices();
        refreshIdentification();
        layOutPanels();
        fillNumberTable();
        showFigureSwitch();
        // The stored-heat switch sits under the table and shows what the calculation uses.
        if (sources_.storedHeat) {
            const QSignalBlocker block(viewInput_);
            viewInput_->setChecked(sources_.storedHeat() == 1);
        }
        viewInput_->setVisible(numberTable_ && numberTable_->isVisibleTo(this) && sources_.storedHeat);
        if (supply_)
            supply_->setVisible(s.Precentation_Mode_G == 6);
        switch (s.Precentation_Mode_G) {
        case 2:
            chartHolder_->setCurrentWidget(chartEP_);
            DrawPower(*chartEP_, s.StaplesPropPAuto, s.StaplesPropPSort);
            break;
        case 3:
            setsizeforvarak(numberScroll_->isVisibleTo(this) ? 1 : 0);
            chartHolder_->setCurrentWidget(durationPage_);
            redraw();
            break;
        case 6:
            chartHolder_->setCurrentWidget(chartEP_);
            fillEnergySupply();
            break;
        case 4:
        case 5:
            // No view of its own (a settings file may hold it): the chart and the table stay as they are.
            break;
        default:
            chartHolder_->setCurrentWidget(chartEP_);
            DrawEnergy(*chartEP_, s.StaplesPropEAuto, s.StaplesPropESort);
            break;
        }
        BBR_Calc();
        DrawHeatProductionDiagram();
    } catch (const std::exception& e) {
        reportError(QStringLiteral("ResSiff-FormLoad"), e);
    }
}

// ---- The store ----

void Res::Staples_NewData()
{
    if (!module_ || !sources_.store || !sources_.latest)
        return;
    const std::optional<LatestResult> latest = sources_.latest();
    if (!latest)
        return;
    try {
        // A result stored at once is drawn at once: the energy chart in the energy and duration views,
        // the power chart otherwise.
        if (sources_.store->Staples_NewData(settings(), *latest, texts())) {
            const ProgramSettings& s = settings();
            if (s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 3)
                DrawEnergy(*chartEP_, s.StaplesPropEAuto, s.StaplesPropESort);
            else
                DrawPower(*chartEP_, s.StaplesPropPAuto, s.StaplesPropPSort);
        }
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Res-Staples_NewData"), e);
    }
}

int Res::askColumn()
{
    const int n = settings().StaplesPropNrOfCol;
    for (int i = 0; i < 18; ++i) {
        stapleName_[i]->setVisible(i < n);
        if (i < n)
            stapleName_[i]->setText(sources_.store->GetStaplename(i + 1));
    }
    // The column picked last stays chosen, so "always use this one" with OK makes it the column of
    // every later result. The chooser is modal: the main menus and this window's buttons wait until
    // one of its buttons ends the wait; closed from its title bar it picks no column.
    if (chooser_->exec() != QDialog::Accepted)
        return 0;
    return chosenStaple_;
}

void Res::select_staple()
{
    if (!module_ || !sources_.store || !sources_.latest)
        return;
    const std::optional<LatestResult> latest = sources_.latest();
    if (!latest)
        return;
    try {
        std::int16_t none = -1;
        std::int16_t& last = sources_.lastStaple ? sources_.lastStaple() : none;
        const bool busy = sources_.busy && sources_.busy();
        ResultSetStore& store = *sources_.store;
        const ResultSetStore::Pending p = store.select_staple(settings(), last, busy, *latest, texts());
        if (p == ResultSetStore::Pending::AskColumn) {
            const int column = askColumn();
            if (!store.storeChosen(column, last, *latest, texts()))
                module_->prompt.message(texts().Strings(NoColumnText) + QString::number(column));
        }
        if (p != ResultSetStore::Pending::Nothing)
            Redisplay();
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Res-select_staple"), e);
    }
}

// ---- Charts ----

BarChartSource Res::chartSource() const
{
    return {*sources_.store, settings(), texts(), sources_.totalArea ? sources_.totalArea() : 0.0f};
}

void Res::drawBars(charts::BarChartView& chart, bool energy, std::int32_t autoscale, std::int32_t sortNr)
{
    const BarChartMatrix m = energy ? EnergyBars(chartSource(), sortNr) : PowerBars(chartSource(), sortNr);
    const ProgramSettings& s = settings();
    charts::BarChartSpec spec;
    for (std::size_t r = 0; r < m.values.size(); ++r)
        spec.categories << (m.rowNamed[r] ? m.rowLabels[int(r)] : QString());
    // A single bar carries no name.
    if (spec.categories.size() == 1)
        spec.categories[0].clear();
    const int seriesCount = int(m.seriesLabels.size()) - (m.showCool ? 0 : 1);
    for (int c = 0; c < seriesCount; ++c) {
        charts::BarSeries series;
        series.name = m.seriesLabels[c];
        for (const auto& row : m.values)
            series.values.push_back(row[std::size_t(c)]);
        series.fill = fillOf(m.detailed, c, s.StaplesPropBW);
        spec.series.push_back(std::move(series));
    }
    // Detailed bars are always stacked; summary bars as the settings say.
    spec.stacked = m.detailed || s.StaplesPropStacking;
    spec.autoScale = autoscale != 0;
    if (energy) {
        spec.axisMin = s.StaplesPropEMin, spec.axisMax = s.StaplesPropEMax;
        spec.majorDivisions = s.StaplesPropELab, spec.minorDivisions = s.StaplesPropETic;
    } else {
        spec.axisMin = s.StaplesPropPMin, spec.axisMax = s.StaplesPropPMax;
        spec.majorDivisions = s.StaplesPropPLab, spec.minorDivisions = s.StaplesPropPTic;
    }
    spec.valueAxisTitle = figures::HeadWithSort(s, texts(), energy ? 1 : 2, 0);
    chart.setSpec(spec);
}

void Res::DrawEnergy(charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sortNr)
{
    drawBars(chart, true, autoscale, sortNr);
}

void Res::DrawPower(charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sortNr)
{
    drawBars(chart, false, autoscale, sortNr);
}

QImage Res::chartImage(bool energy, const QSize& size, const QSizeF& layoutSize)
{
    charts::BarChartView view;
    const ProgramSettings& s = settings();
    if (energy)
        DrawEnergy(view, s.StaplesPropEAuto, s.StaplesPropESort);
    else
        DrawPower(view, s.StaplesPropPAuto, s.StaplesPropPSort);
    return charts::ChartImage(view.spec(), size, layoutSize);
}

FigureTables Res::DrawEnergyFig()
{
    const QString yearWord = texts().Strings(735);
    return CopyFigureTables(chartSource(), yearWord);
}

void Res::fillEnergySupply()
{
    const Primärenergi* heat = sources_.heatModel ? sources_.heatModel() : nullptr;
    if (!supply_ || !heat)
        return;
    supply_->setChartKind(settings().Precentation_Mode_PE);
    // The per-m² layout is the energy supply editor's choice; until that editor sets it the figures are
    // the whole building's.
    const float area = sources_.totalArea ? sources_.totalArea() : 0.0f;
    const bool perM2 = sources_.energySiffPerM2 && sources_.energySiffPerM2();
    // The fill tells its own fault (per m² of a floor area of 0) and the refresh goes on with the chart.
    try {
        supply_->SetPrimenergySiff(
            figures::SetPrimenergySiff(HeatProductionInputOf(*heat, perM2, area, supply_->co2Shown()), texts()));
    } catch (const std::exception& e) {
        reportError(QStringLiteral("ResSiff-dataval"), e);
    }
    // The number panel is as wide as the filled figures with the scroll bar: no column is cut.
    supply_->adjustSize();
    if (myPrecentation_Mode_D != 5)
        numberScroll_->setFixedWidth(std::max(400, supply_->sizeHint().width() +
                                                   numberScroll_->verticalScrollBar()->sizeHint().width() + 24));
    drawHeatProduction(true);
}

void Res::drawHeatProduction(bool autoscale)
{
    const Primärenergi* heat = sources_.heatModel ? sources_.heatModel() : nullptr;
    if (!heat)
        return;
    const ProgramSettings& s = settings();
    const float area = sources_.totalArea ? sources_.totalArea() : 0.0f;
    chartEP_->setSpec(HeatProductionChart(*heat, s.Precentation_Mode_PE, autoscale, area, s, texts()));
}

void Res::DrawHeatProductionDiagram()
{
    const casebalance::HeatProductionDiagramData* D =
        sources_.heatProductionDiagram ? sources_.heatProductionDiagram() : nullptr;
    if (!D || !D->visible || D->mode == 0) {
        drawHP_->hide();
        return;
    }
    drawHP_->show();
    drawHP_->Cls();
    drawHP_->Scale(D->left, D->top, D->right, D->bottom);
    drawHP_->FilledBox(D->box.x1, D->box.y1, D->box.x2, D->box.y2, std::uint32_t(D->box.colour));
    for (const casebalance::DiagramLine& l : D->grid)
        drawHP_->Line(l.x1, l.y1, l.x2, l.y2, std::uint32_t(l.colour));
    for (const casebalance::DiagramLine& l : D->curves)
        drawHP_->Line(l.x1, l.y1, l.x2, l.y2, std::uint32_t(l.colour));
}

void Res::SetToString()
{
    // The copied figures are arranged without the extra users: every copy says first that they are not
    // the charts' own.
    if (module_)
        module_->prompt.message(texts().Strings(NotCorrectText), Buttons::Ok);
    try {
        // Made whole before the clipboard is touched: a fault leaves the clipboard as it was.
        const QString text = FiguresCopyText(chartSource(), texts().Strings(735), QLocale::system());
        QApplication::clipboard()->setText(text);
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Res-SetToString"), e);
    }
}

// ---- Number table ----

figures::NumberTableSource Res::numberTableSource(const ResultatClass& latest) const
{
    figures::NumberTableSource src;
    src.settings = &settings();
    src.latest = &latest;
    src.totalArea = sources_.totalArea ? sources_.totalArea() : 0.0f;
    // The heat-production model of the latest calculation is asked when a power row needs it, never kept.
    src.maxPowerTot = [model = sources_.heatModel](int dayPart, int kind) {
        const Primärenergi* heat = model ? model() : nullptr;
        return heat ? heat->MaxPower_Tot(dayPart, kind) : 0.0f;
    };
    src.storedValue = [store = sources_.store](int row, int set, int kind) { return store->GetStoredDataMem(row, set, kind); };
    src.numberText = [](int decimals, double value) { return NumberToText(decimals, value, 0, 40); };
    src.texts = &texts();
    return src;
}

void Res::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Disp_E();
}

void Res::Disp_E()
{
    const std::optional<LatestResult> latest = numberTable_ && sources_.latest ? sources_.latest() : std::nullopt;
    if (!latest)
        return;
    for (int row = 0; row <= 15; ++row)
        if (QLabel* caption = numberTable_->cell("Desc_E", row))
            if (const FysikalPtr quantity = figures::GetObject(latest->result, row))
                caption->setText(quantity->sNamn());
}

QString Res::Desc_E(int row) const
{
    const QLabel* caption = numberTable_ ? numberTable_->cell("Desc_E", row) : nullptr;
    if (caption)
        return caption->text();
    return sources_.store ? sources_.store->StoredDataLabel(row) : QString();
}

QString Res::OUT_Text()
{
    const std::optional<LatestResult> latest = sources_.latest ? sources_.latest() : std::nullopt;
    const QString project = figures::ProjectFileText(sources_.projectFileName ? sources_.projectFileName() : QString(), texts());
    const QString state = sources_.startState ? figures::ProjectStateText(sources_.startState(), texts()).value_or(QString())
                                              : QString();
    // The rows are named as the table names them (the results' short names once a calculation named them).
    return figures::OUT_Text(numberTableSource(latest ? latest->result : noResult_), texts(), project, state,
                             [this](int row) { return Desc_E(row); });
}

// ---- Building-regulation panel ----

void Res::BBR_Calc()
{
    if (!sources_.regulation)
        return;
    // Clicks on the names wait while a check runs; a check that fails half-way leaves them waiting
    // until the next one is complete.
    bbrReady_ = false;
    // An explanation of the check before is out of date.
    bbrShowHelp_->hide();
    const std::optional<std::array<float, 3>> bbr = sources_.regulation();
    // The panel appears a while after the window's load; until then and without a result it is hidden.
    bbrFrame_->setVisible(bbr.has_value() && bbrViewReady_);
    bbrEnergy_.reset();
    bbrPowerAndUm_.reset();
    if (!bbr) {
        bbrReady_ = true;
        return;
    }
    const float value = (*bbr)[0], edition = (*bbr)[1], requirement = (*bbr)[2];
    auto colour = [](QWidget* w, QColor background, QColor text = Qt::black) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::WindowText, text);
        w->setPalette(p);
    };
    // The edition, the building category, the climate zone and the two markers of the check.
    const std::optional<RegulationNames> names =
        sources_.regulationNames && RegulationChecked(edition) ? sources_.regulationNames() : std::nullopt;
    bbrCategory_->setText(names ? names->category : QString());
    bbrZone_->setText(names ? names->zone : QString());
    bbrElCheck_->setVisible(names && names->electricallyHeated);
    bbrStorCheck_->setVisible(names && names->aboveFiftySquareMetres);
    // Only the specific energy can be in the result yet; the electric power and Um rows wait for the
    // check and are never shown as met.
    const QColor notChecked(208, 208, 208);
    for (int i = 1; i < 3; ++i) {
        bbrDemand_[i]->setText(QStringLiteral("-"));
        bbrSimulated_[i]->setText(QStringLiteral("-"));
        colour(bbrDemand_[i], notChecked);
        colour(bbrSimulated_[i], notChecked);
    }
    if (!RegulationChecked(edition)) {
        // A result the check has not judged shows no figures and no verdict.
        bbrVersion_->setText(texts().Strings(NotCheckedText));
        bbrDemand_[0]->setText(QStringLiteral("-"));
        bbrSimulated_[0]->setText(QStringLiteral("-"));
        colour(bbrDemand_[0], notChecked);
        colour(bbrSimulated_[0], notChecked);
        colour(bbrFrame_, QColor(240, 240, 240));
        bbrReady_ = true;
        return;
    }
    bbrVersion_->setText(names ? names->edition : QStringLiteral("BBR %1").arg(int(edition)));
    bbrEnergy_ = std::array<float, 2>{value, requirement};
    // The row shows the check's own figure, worked out with the check's settings (fixed property
    // electricity, the share of the extra users), and is judged by it like the check; the result's
    // figure of the regulation form, which may differ, is what the help box explains.
    const std::optional<float> checked = sources_.regulationEnergy ? sources_.regulationEnergy() : std::nullopt;
    const float shown = checked.value_or(value);
    bbrDemand_[0]->setText(format(requirement, 1));
    bbrSimulated_[0]->setText(format(shown, 1));
    bool pass = MeetsRequirement(shown, requirement);
    colour(bbrSimulated_[0], pass ? QColor(0, 128, 0) : QColor(255, 0, 0), Qt::white);
    // The power and Um rows of the check, where it judged them.
    const std::optional<std::array<float, 4>> more =
        sources_.regulationPowerAndUm ? sources_.regulationPowerAndUm() : std::nullopt;
    bbrPowerAndUm_ = more;
    bbrNote_->setVisible(!more);
    if (more) {
        for (int i = 1; i < 3; ++i) {
            const float limit = (*more)[std::size_t(2 * (i - 1))], actual = (*more)[std::size_t(2 * (i - 1) + 1)];
            const int decimals = i == 1 ? 1 : 3;
            bbrDemand_[i]->setText(format(limit, decimals));
            bbrSimulated_[i]->setText(format(actual, decimals));
            const bool met = MeetsRequirement(actual, limit);
            colour(bbrSimulated_[i], met ? QColor(0, 128, 0) : QColor(255, 0, 0), Qt::white);
            pass = pass && met;
        }
    }
    const QColor verdict = pass ? QColor(128, 255, 128) : QColor(255, 176, 176);
    for (QWidget* w : {static_cast<QWidget*>(bbrFrame_), static_cast<QWidget*>(bbrElCheck_), static_cast<QWidget*>(bbrStorCheck_)})
        colour(w, verdict);
    for (int i = 0; i < (more ? 3 : 1); ++i)
        colour(bbrDemand_[i], pass ? QColor(192, 255, 192) : QColor(255, 192, 192));
    bbrReady_ = true;
}

void Res::SETBBR()
{
    bbrReady_ = false;
    BBR_Calc();
    bbrReady_ = true;
}

void Res::showRegulationHelp(int row, bool simulated)
{
    if (row < 0 || row > 2)
        return;
    const QString lineBreak(QLatin1Char('\n'));
    QString text;
    bool fails = false;
    const auto f = [](float v, int decimals) { return format(v, decimals); };
    if (row == 0 && bbrEnergy_) {
        const auto [value, limit] = *bbrEnergy_;
        text = simulated ? texts().Strings(EnergyValueHelp).arg(f(value, 2))
                         : texts().Strings(EnergyLimitHelp).arg(lineBreak, f(limit, 1));
        fails = !MeetsRequirement(value, limit);
    } else if (row > 0 && bbrPowerAndUm_) {
        const float limit = (*bbrPowerAndUm_)[std::size_t(2 * (row - 1))];
        const float value = (*bbrPowerAndUm_)[std::size_t(2 * (row - 1) + 1)];
        if (row == 1)
            text = !simulated ? texts().Strings(PowerLimitHelp).arg(lineBreak, f(limit, 2))
                   : value != 0.0f ? texts().Strings(PowerValueHelp).arg(f(value, 2))
                                   : texts().Strings(NoPowerHelp).arg(lineBreak);
        else
            text = simulated ? texts().Strings(UmValueHelp).arg(lineBreak, f(value, 3))
                             : texts().Strings(UmLimitHelp).arg(lineBreak, f(limit, 1));
        fails = !MeetsRequirement(value, limit);
    } else {
        // A row the check has not judged has nothing to explain.
        text = texts().Strings(NotCheckedText);
    }
    if (bbrEnergy_ && (row == 0 || bbrPowerAndUm_))
        text += lineBreak + texts().Strings(fails ? FailsText : MeetsText);
    bbrShowHelpText_->setText(text);
    bbrShowHelpText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QColor background = fails ? QColor(255, 0, 0) : QColor(0, 128, 0);
    for (QWidget* w : {static_cast<QWidget*>(bbrShowHelp_), static_cast<QWidget*>(bbrShowHelpText_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::WindowText, Qt::white);
        w->setPalette(p);
    }
    bbrShowHelp_->adjustSize();
    // At the panel's left edge, level with the label under the pointer.
    const QLabel* label = simulated ? bbrSimulated_[row] : bbrDemand_[row];
    bbrShowHelp_->move(0, label->y());
    bbrShowHelp_->setVisible(!sources_.showHelpBox || sources_.showHelpBox(1));
    bbrShowHelp_->raise();
}

void Res::TimerToViewBBR_Timer()
{
    timerToViewBBR_->stop();
    bbrViewReady_ = true;
    if (module_ && module_->settings)
        BBR_Calc();
}

// ---- Copy panel, prints ----

void Res::CopyP_Click()
{
    copyPanel_->adjustSize();
    copyPanel_->move(mapToGlobal(QPoint((width() - copyPanel_->width()) / 2, (height() - copyPanel_->height()) / 2)));
    copyPanel_->show();
    copyPanel_->raise();
}

CopyGraphForm& Res::copyGraph()
{
    if (!copyGraph_) {
        CopyGraphContext c{module_->prompt, texts(), settings(), *module_, {}, {}, {}, {}};
        c.viewMode = [this] { return int(ViewMode); };
        c.drawEnergy = [this](charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sort) {
            DrawEnergy(chart, autoscale, sort);
        };
        c.drawPower = [this](charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sort) {
            DrawPower(chart, autoscale, sort);
        };
        c.chooseFont = [](const QFont& current, QWidget* parent) -> std::optional<QFont> {
            bool ok = false;
            const QFont font = QFontDialog::getFont(&ok, current, parent);
            return ok ? std::optional<QFont>(font) : std::nullopt;
        };
        QWidget* owner = sources_.mainWindow ? sources_.mainWindow() : nullptr;
        copyGraph_ = std::make_unique<CopyGraphForm>(std::move(c), owner);
    }
    return *copyGraph_;
}

void Res::MNU_CopyGraph_Click()
{
    if (!module_)
        return;
    CopyGraphForm& w = copyGraph();
    w.show();
    w.Form_Load();
    w.raise();
    w.activateWindow();
    w.DrawIt();
}

void Res::printmu2_Click()
{
    if (!sources_.printChart)
        return;
    const bool energy = selection_[1]->isChecked();
    QString error;
    try {
        // The chart is drawn as a picture (16.9 cm by 13.4 cm at 254 dots per inch), laid out as on a
        // screen so that its texts print at a readable size; the picture printed is the one it leaves on
        // the clipboard, so pasting elsewhere gives the printed chart.
        const QImage chart = chartImage(energy, QSize(1690, 1340), charts::ChartLayoutSize(16.9, 13.4));
        QApplication::clipboard()->setImage(chart);
        if (!sources_.printChart(texts().Strings(energy ? EnergyChartTitle : PowerChartTitle), chart, &error))
            module_->prompt.message(texts().Strings(PrintFailedText).arg(error), Buttons::Ok, Icon::Exclamation);
    } catch (const std::exception& e) {
        module_->prompt.message(texts().Strings(PrintFailedText).arg(QString::fromUtf8(e.what())), Buttons::Ok,
                                Icon::Exclamation);
    }
}

void Res::printShownChart(const QString& title)
{
    if (!sources_.printChart || !module_)
        return;
    // The chart drawn 4800 by 7600 twips (320 by 507 pixels) goes to the clipboard, where the print
    // leaves it.
    QApplication::clipboard()->setImage(charts::ChartImage(chartEP_->spec(), QSize(4800 / 15, 7600 / 15)));
    QString error;
    const QImage chart = charts::ChartImage(chartEP_->spec(), QSize(1690, 1340), charts::ChartLayoutSize(16.9, 13.4));
    if (!sources_.printChart(title, chart, &error))
        module_->prompt.message(texts().Strings(PrintFailedText).arg(error), Buttons::Ok, Icon::Exclamation);
}

void Res::CopyResToFile_Click()
{
    if (!module_)
        return;
    WriteResultsTextFile(*this);
}

void Res::CopyToExcel_Click()
{
    if (!module_)
        return;
    ExportResultsWorkbook(*this);
}

// ---- Name editor and move panel ----

void Res::openNameEditor()
{
    const int n = settings().StaplesPropNrOfCol;
    editNameList_->clear();
    for (int c = 1; c <= n; ++c)
        editNameList_->addItem(sources_.store->GetStaplename(c));
    editNameText_->clear();
    editNameDesc_->clear();
    editNameList_->setCurrentRow(serie_->currentRow());
    editNameBase_->open();
}

void Res::openMovePanel(int sourceColumn)
{
    const int n = settings().StaplesPropNrOfCol;
    if (n <= 1)
        return;
    moveSourceColumn_ = sourceColumn;
    for (int i = 0; i < 12; ++i) {
        flytta_[i]->setVisible(i < n);
        flytta_[i]->setEnabled(i != sourceColumn - 1);
        if (i < n)
            flytta_[i]->setText(sources_.store->GetStaplename(i + 1));
    }
    flyttaruta_->adjustSize();
    flyttaruta_->move(0, 0);
    flyttaruta_->show();
    flyttaruta_->raise();
    flyttaTimer_->start();
}

// ---- Duration diagrams ----

bool Res::eventFilter(QObject* watched, QEvent* event)
{
    // The building-regulation panel: the help box over a requirement or a value, hidden over the
    // panel itself; a click on a name or a marker runs the check again once none is running.
    if (module_ && module_->settings) {
        for (int i = 0; i < 3; ++i)
            for (const bool simulated : {false, true})
                if (watched == (simulated ? bbrSimulated_[i] : bbrDemand_[i]) &&
                    (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
                    showRegulationHelp(i, simulated);
        if (watched == bbrFrame_ && event->type() == QEvent::MouseMove)
            bbrShowHelp_->hide();
        if (event->type() == QEvent::MouseButtonRelease &&
            (watched == bbrVersion_ || watched == bbrCategory_ || watched == bbrZone_ || watched == bbrElCheck_ ||
             watched == bbrStorCheck_) &&
            bbrReady_)
            BBR_Calc();
    }
    if (serie_ && watched == serie_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        openNameEditor();
        return true;
    }
    if (event->type() == QEvent::Enter && module_ && module_->settings) {
        if (watched == viewButtons_[2] && viewButtons_[2]->isEnabled())
            ViewDurationSelect_Click();
        else if (watched == viewButtons_[1])
            typeOfDuration_->hide();
    }
    // The curve's description is that of the curve under the pointer: it goes when the pointer leaves the
    // duration pictures and when they are put away (another view, another project's figures), so that
    // it never shows a curve's value where that curve is not under the pointer.
    // The pictures are filtered from their making on, before the box exists (a layout may hide them then).
    if ((event->type() == QEvent::Leave || event->type() == QEvent::Hide) && (watched == varak_[0] || watched == varak_[1])
        && descriptionBox_)
        descriptionBox_->hide();
    // A picture that changes its size starts white: both are drawn again once the layout has settled.
    if (event->type() == QEvent::Resize && module_ && (watched == varak_[0] || watched == varak_[1]) && !redrawPending_) {
        redrawPending_ = true;
        QTimer::singleShot(0, this, [this] {
            redrawPending_ = false;
            if (varak_[0]->isVisible() || varak_[1]->isVisible())
                redraw();
        });
    }
    if (event->type() == QEvent::Resize && watched == drawHP_ && !drawHPPending_) {
        drawHPPending_ = true;
        QTimer::singleShot(0, this, [this] {
            drawHPPending_ = false;
            if (drawHP_->isVisible())
                DrawHeatProductionDiagram();
        });
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != varak_[i] || (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease))
            continue;
        // The pointer in the picture's own scale.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        const PictureBox& p = *varak_[i];
        const float x = float(p.ScaleLeft() + at.x() / std::max(1, p.width()) * p.ScaleWidth());
        const float y = float(p.ScaleTop() + at.y() / std::max(1, p.height()) * p.ScaleHeight());
        if (event->type() == QEvent::MouseMove)
            Varak_MouseMove(i + 1, x, y);
        else
            Varak_MouseUp(i + 1, x, y);
    }
    return QWidget::eventFilter(watched, event);
}

void Res::Varak_MouseMove(int index, float x, float y)
{
    LastPointer = QPointF(x, y);
    const std::int16_t kind = module_ ? module_->state.DiagramKind : std::int16_t(4);
    if (kind == -1 || kind == 0 || kind == -2 || kind == 1)
        ShowCurvID(index, x, y);
}

void Res::ShowCurvID(int VarakIndex, float XPos, float YPos)
{
    const CurveRegister* curves = sources_.curveRegister ? sources_.curveRegister() : nullptr;
    if (!curves || !module_ || VarakIndex < 1 || VarakIndex > 2)
        return;
    const std::optional<CurveDescription> d =
        kr7::ShowCurvID(*curves, module_->state.DiagramKind, VarakIndex, XPos, YPos, texts());
    if (!d)
        return;  // the box keeps what it showed
    for (int i = 0; i < 5; ++i)
        descriptionText_[i]->setText(d->text[std::size_t(i)]);
    descriptionText_[4]->setAutoFillBackground(true);
    descriptionText_[4]->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                                           .arg(colorFromNumber(d->foreground).name(), colorFromNumber(d->background).name()));
    descriptionBox_->adjustSize();
    // Bottom level with the picture's bottom, right edge at the window's right edge.
    const QWidget& picture = *varak_[VarakIndex - 1];
    const int bottom = picture.mapTo(this, QPoint(0, picture.height())).y();
    descriptionBox_->move(std::max(0, width() - descriptionBox_->width()), std::max(0, bottom - descriptionBox_->height()));
    // Only over a chart holder of some size (5000 twips, about 333 pixels, each way) and with the switch on.
    const bool roomy = chartHolder_->width() > 333 && chartHolder_->height() > 333;
    descriptionBox_->setVisible(roomy && (!sources_.showHelpBox || sources_.showHelpBox(3)));
    descriptionBox_->raise();
}

void Res::Varak_MouseUp(int index, float x, float y)
{
    if (!sources_.showInfoOnClick || !sources_.showInfoOnClick() || !sources_.classTables || !module_)
        return;
    // The pointed duration marked on both pictures.
    for (PictureBox* p : varak_)
        p->Line(LastPointer.x(), -200, LastPointer.x(), 1000, 0);
    const DurationInfo info = DurationInfoAt(sources_.classTables(), module_->state.DiagramKind, index, x, y, texts());
    for (int i = 0; i < 6; ++i)
        ftemp_[i]->setText(info.Ftemp[std::size_t(i)]);
    inoomdiagram_->setWindowTitle(info.caption.isEmpty() ? texts().Strings(8080) : info.caption);
    inoomdiagram_->show();
    inoomdiagram_->raise();
}

void Res::Form_Activate()
{
    if (!module_ || !module_->settings)
        return;
    // Translated again: the language may have changed while another window was in front.
    SetFormLanguageTexts(*this, module_->texts);
    Disp_E();
    module_->SetCurrentForm(this);
    // Every activation brings the window back to the energy bars.
    ViewMode = 1;
    ViewEnergyStapleSelect_Click();
    // The chart holds the focus, so that the Edit menu's copy (Ctrl+C) takes the chart and its figures,
    // unless the user is in a box of the window.
    const QWidget* focused = focusWidget();
    if (!focused || qobject_cast<const QPushButton*>(focused))
        chartEP_->setFocus(Qt::OtherFocusReason);
}

void Res::ViewEnergy_Click() { SetMeAt(settings().Precentation_Mode_G, 3); }

void Res::ViewPower_Click() { SetMeAt(settings().Precentation_Mode_G, 4); }

void Res::showFigureSwitch()
{
    const ProgramSettings& s = settings();
    const bool duration = s.Precentation_Mode_G == 3 && (s.Precentation_Mode_D == 3 || s.Precentation_Mode_D == 4);
    figureSwitch_->setVisible(duration);
    viewEnergyFr_->setVisible(duration && s.Precentation_Mode_D == 3);
    viewPowerFr_->setVisible(duration && s.Precentation_Mode_D == 4);
}

void Res::ViewInput_MouseUp()
{
    if (!sources_.storedHeat || !sources_.calculate)
        return;
    sources_.storedHeat() = viewInput_->isChecked() ? 1 : 0;
    // As an input window does after a change: the calculation runs twice.
    sources_.calculate();
    sources_.calculate();
}

void Res::OptionRes_Show()
{
    if (!module_ || !module_->settings || !sources_.store)
        return;
    // A window closed a moment ago is on its way out: a new one starts from the settings.
    if (optionRes_ && !optionRes_->isVisible())
        optionRes_ = nullptr;
    if (!optionRes_) {
        optionRes_ = new OptionRes(*this, sources_.mainWindow ? sources_.mainWindow() : nullptr);
        connect(optionRes_, &QObject::destroyed, this, [this, window = optionRes_] {
            if (optionRes_ == window)
                optionRes_ = nullptr;
        });
    }
    optionRes_->show();
    optionRes_->raise();
    optionRes_->activateWindow();
}

void Res::StoreData(int slot)
{
    if (!sources_.store || !sources_.latest || !module_)
        return;
    const std::optional<LatestResult> latest = sources_.latest();
    if (!latest)
        return;
    try {
        sources_.store->StoreData(slot, *latest, texts());
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Res-StoreData"), e);
        return;
    }
    Redisplay();
}

void Res::setOneStaple()
{
    ProgramSettings& s = settings();
    s.AutoSetData_Value = 1;
    s.AutoSetData_Enabled = false;
    s.AutotNrC_Text = QStringLiteral("1");
    s.AutotNrC_Enabled = false;
    s.AutoStapletextLab_Visible = false;
    s.AutoStapletext_Visible = false;
    s.Locks_Visible = false;
}

void Res::setseveralStaple()
{
    ProgramSettings& s = settings();
    s.AutoSetData_Enabled = true;
    s.AutotNrC_Enabled = true;
    s.AutoStapletextLab_Visible = true;
    s.AutoStapletext_Visible = true;
    s.Locks_Visible = true;
}

void Res::StoredataAreaCancel_Click()
{
    if (!module_ || !module_->settings)
        return;
    Redisplay();
    showProjectCaption();
}

void Res::showProjectCaption()
{
    // Named by the path of the project's file. A project saved before any edit still carries the
    // never-changed stamp, so the stamp cannot tell a new project from one opened from its file; having
    // no file can.
    const QString file = sources_.projectFileName ? sources_.projectFileName() : QString();
    setWindowTitle(file.isEmpty() ? texts().Strings(NewProjectText) : file);
}

void Res::followLanguage()
{
    if (!module_ || !module_->settings)
        return;
    // A project without a file is captioned by a language text; the caption of one with a file stays.
    if (!sources_.projectFileName || sources_.projectFileName().isEmpty())
        setWindowTitle(texts().Strings(NewProjectText));
    refreshIdentification();
    refreshNotices();
    Disp_E();
    if (sources_.store)
        sources_.store->RenameLabels(texts());
    Redisplay();
}

void Res::setsizeforvarak(int mode)
{
    auto* box = static_cast<QBoxLayout*>(durationPage_->layout());
    const QBoxLayout::Direction direction = mode == 0 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (box->direction() == direction)
        return;
    box->setDirection(direction);
    box->activate();
}

void Res::Form_Resize()
{
    for (QPushButton* b : viewButtons_)
        b->setVisible(showButton_);
    if (layout())
        layout()->activate();
}

void Res::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (module_ && module_->res == this && module_->settings && module_->settings->Precentation_Mode_G == 3)
        redraw();
}

}  // namespace kr7
