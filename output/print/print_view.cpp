#include "output/print/print_view.h"

#include "output/print/print_engine.h"

#include "core/base/prompt.h"
#include "core/numbers/units.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Texts of the dialog that have no number of their own elsewhere.
constexpr int WeekdaysText = 7133, HolidaysText = 7134, SetAllText = 7135, ResetAllText = 7136, AllsidesText = 7137,
              BuildingHorizonText = 7138, CollectorHorizonText = 7139, InputTabText = 7140, DiagramTabText = 7141,
              SettingsTabText = 7142, SystemWeekdayText = 7144, SystemHolidayText = 7145;
// The day-type words that the internal-use and system pages also put after their titles.
constexpr int WeekdayWord = 7563, HolidayWord = 7564;

// The order of the page kinds on the Indata tab, from the top; SetAll and ResetAll go through them too.
constexpr int InputKinds[] = {0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22};

struct KindCaption {
    int kind;
    int text;
};
// The tags of the page-kind boxes (kinds 1, 2, 3, 18 and 19 get their captions at activation).
constexpr KindCaption KindTags[] = {
    {0, 821},   {1, 823},   {2, 3336},  {3, 817},   {4, 3608},  {5, 817},   {6, 3608}, {7, 3448},
    {8, 3618},  {9, 3610},  {10, 3611}, {11, 3619}, {12, 3620}, {13, 3608}, {14, 3604}, {15, 3612},
    {16, 3613}, {17, 3614}, {18, 0},    {19, 823},  {20, 7335}, {21, BuildingHorizonText}, {22, CollectorHorizonText}};

// Kinds hidden at start (and never shown): the extra-electricity users and the two drawing variants.
bool hiddenAtStart(int kind)
{
    return kind == 5 || kind == 11 || kind == 15;
}
bool autoVisibleAtStart(int kind)
{
    return kind == 3 || kind == 7 || kind == 8 || kind == 12 || kind == 14 || kind == 21 || kind == 22;
}
bool autoTickedAtStart(int kind)
{
    return autoVisibleAtStart(kind) || kind == 5 || kind == 11;
}

QLabel* label(QWidget* parent, const QString& name, int tag, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (tag != 0)
        l->setProperty("Tag", tag);
    return l;
}

QFrame* shape(QWidget* parent, int index, const QColor& color)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("vier_%1").arg(index));
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    return frame;
}

}  // namespace

PrintView::PrintView(PrintEngine& engine, const PrintViewContext& context, QWidget* parent)
    : QDialog(parent), engine_(engine), settings_(engine.settings()), context_(context)
{
    setObjectName(QStringLiteral("printview"));
    setModal(true);
    build();
    Form_Load();
}

QString PrintView::yearWord() const
{
    return settings_.languageEnvironment().YearWord;
}

bool PrintView::offered(int kind) const
{
    const PrintRunPages& p = context_.pages;
    using namespace PrintKind;
    switch (kind) {
    case Construction: return bool(p.construction);
    case InternalUseWeekday:
    case InternalUseHoliday: return bool(p.internalUse) && bool(p.setDayType);
    case SystemWeekday:
    case SystemHoliday: return bool(p.system) && bool(p.setDayType);
    case ExtraElectrical: return bool(p.extraElectrical);
    case ResultList1:
    case ResultList2:
    case ResultList3: return bool(p.resultTable);
    case Schedules: return bool(p.schedules);
    case DesignPower: return bool(p.setpointHeat);
    case ProductionResults: return bool(p.productionResults);
    case ProductionInput: return bool(p.productionUnit);
    case Drawing: return bool(p.drawing);
    case ThermalBridges: return bool(p.thermalBridges);
    case EnergyDistribution: return bool(p.energyDistribution);
    case UValueSummary: return bool(p.uValueSummary);
    case VentilationLosses: return bool(p.ventilationLosses);
    case BuildingHorizon: return bool(p.buildingHorizon);
    case CollectorHorizon: return bool(p.collectorHorizon);
    default: return false;  // 5, 11 and 15 are never shown
    }
}

void PrintView::build()
{
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    for (const KindCaption& k : KindTags) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Qption_%1").arg(k.kind));
        if (k.text != 0)
            box->setProperty("Tag", k.text);
        Qption[std::size_t(k.kind)] = box;
        auto* autoBox = new QCheckBox(this);
        autoBox->setObjectName(QStringLiteral("AutoPrint_%1").arg(k.kind));
        autoBox->setProperty("Tag", 3605);
        autoBox->setText(QStringLiteral("Auto"));
        autoBox->setChecked(autoTickedAtStart(k.kind));
        AutoPrint[std::size_t(k.kind)] = autoBox;
        // The check mark: the Symbol font's 0xD6 is a tick.
        auto* mark = label(this, QStringLiteral("klar_%1").arg(k.kind), 0, QString(QChar(0x2714)));
        mark->setFixedWidth(mark->fontMetrics().horizontalAdvance(QChar(0x2714)) + 4);
        klar[std::size_t(k.kind)] = mark;
        connect(box, &QCheckBox::toggled, this, [this] { recount(); });
        // An Auto box decides whether a kind without content prints its page: the count follows it too,
        // or it would say fewer pages than the print then holds.
        connect(autoBox, &QCheckBox::toggled, this, [this] { recount(); });
    }

    // Indata.
    auto* input = new QWidget;
    input->setObjectName(QStringLiteral("InputTab"));
    input->setProperty("Tag", InputTabText);
    auto* inputGrid = new QGridLayout(input);
    int row = 0;
    for (int kind : InputKinds) {
        inputGrid->addWidget(klar[std::size_t(kind)], row, 0);
        inputGrid->addWidget(Qption[std::size_t(kind)], row, 1);
        inputGrid->addWidget(AutoPrint[std::size_t(kind)], row, 2);
        ++row;
    }
    auto* setButtons = new QHBoxLayout;
    SetAll = new QPushButton(input);
    SetAll->setObjectName(QStringLiteral("SetAll"));
    SetAll->setProperty("Tag", SetAllText);
    ResetAll = new QPushButton(input);
    ResetAll->setObjectName(QStringLiteral("ResetAll"));
    ResetAll->setProperty("Tag", ResetAllText);
    setButtons->addWidget(SetAll);
    setButtons->addWidget(ResetAll);
    setButtons->addStretch();
    inputGrid->addLayout(setButtons, row, 0, 1, 3);
    inputGrid->setRowStretch(row + 1, 1);
    inputGrid->setColumnStretch(1, 1);
    connect(SetAll, &QPushButton::clicked, this, [this] { SetAll_Click(); });
    connect(ResetAll, &QPushButton::clicked, this, [this] { ResetAll_Click(); });
    SSTab1->addTab(input, QString());

    // Resultat.
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("ResultTab"));
    results->setProperty("Tag", 3608);
    auto* resultGrid = new QGridLayout(results);
    resultGrid->addWidget(label(results, QStringLiteral("EneSortLabel"), 3606), 0, 2);
    resultGrid->addWidget(label(results, QStringLiteral("EffSortLabel"), 3607), 0, 3);
    SelectUnitLabel = label(results, QStringLiteral("SelectUnitLabel"), 3621);
    resultGrid->addWidget(SelectUnitLabel, 0, 4);
    EneVal0 = label(results, QStringLiteral("EneVal0"), 0);
    EffVal0 = label(results, QStringLiteral("EffVal0"), 0);
    const auto combo = [results](const QString& name) {
        auto* c = new QComboBox(results);
        c->setObjectName(name);
        return c;
    };
    EneVal1 = combo(QStringLiteral("EneVal1"));
    EneVal2 = combo(QStringLiteral("EneVal2"));
    EffVal1 = combo(QStringLiteral("EffVal1"));
    EffVal2 = combo(QStringLiteral("EffVal2"));
    for (int k = 0; k < 3; ++k) {
        SelectUnit[std::size_t(k)] = combo(QStringLiteral("SelectUnit_%1").arg(k));
        connect(SelectUnit[std::size_t(k)], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            settings_.setStaplesprintX(k, index);
            recount();
        });
    }
    const int resultKinds[3] = {4, 6, 13};
    QWidget* eneCells[3] = {EneVal0, EneVal1, EneVal2};
    QWidget* effCells[3] = {EffVal0, EffVal1, EffVal2};
    for (int k = 0; k < 3; ++k) {
        const std::size_t kind = std::size_t(resultKinds[k]);
        resultGrid->addWidget(klar[kind], k + 1, 0);
        resultGrid->addWidget(Qption[kind], k + 1, 1);
        resultGrid->addWidget(eneCells[k], k + 1, 2);
        resultGrid->addWidget(effCells[k], k + 1, 3);
        resultGrid->addWidget(SelectUnit[std::size_t(k)], k + 1, 4);
        AutoPrint[kind]->hide();
    }
    for (int k : {9, 16}) {
        const int r = resultGrid->rowCount();
        resultGrid->addWidget(klar[std::size_t(k)], r, 0);
        resultGrid->addWidget(Qption[std::size_t(k)], r, 1, 1, 4);
        AutoPrint[std::size_t(k)]->hide();
    }
    resultGrid->setRowStretch(resultGrid->rowCount(), 1);
    resultGrid->setColumnStretch(1, 1);
    SSTab1->addTab(results, QString());

    // Diagram.
    auto* diagrams = new QWidget;
    diagrams->setObjectName(QStringLiteral("DiagramTab"));
    diagrams->setProperty("Tag", DiagramTabText);
    auto* diagramLayout = new QVBoxLayout(diagrams);
    DurationFrame = new QGroupBox(diagrams);
    DurationFrame->setObjectName(QStringLiteral("DurationFrame"));
    DurationFrame->setProperty("Tag", 5209);
    auto* grid = new QGridLayout(DurationFrame);
    auto* need = label(DurationFrame, QStringLiteral("NeedHeading"), 2756);
    need->setAlignment(Qt::AlignCenter);
    grid->addWidget(need, 0, 1, 1, 2);
    const int columnTags[4][2] = {{989, 0}, {544, 0}, {2755, 544}, {2754, 2752}};
    for (int c = 0; c < 4; ++c) {
        auto* heading = new QVBoxLayout;
        for (int part = 0; part < 2; ++part)
            if (columnTags[c][part] != 0) {
                auto* l = label(DurationFrame, QStringLiteral("ColumnHeading_%1_%2").arg(c).arg(part), columnTags[c][part]);
                l->setAlignment(Qt::AlignCenter);
                heading->addWidget(l);
            }
        grid->addLayout(heading, 1, c + 1);
    }
    Label2 = label(DurationFrame, QStringLiteral("Label2"), WeekdaysText);
    Label14 = label(DurationFrame, QStringLiteral("Label14"), HolidaysText);
    const int rowTags[3] = {481, 480, 2765};
    for (int r = 0; r < 6; ++r)
        Label7[std::size_t(r)] = label(DurationFrame, QStringLiteral("Label7_%1").arg(r), rowTags[r % 3]);
    for (int i = 0; i < DiagramBoxCount; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("DurationCheck_%1").arg(i));
        DurationCheck[std::size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this] { recount(); });
    }
    grid->addWidget(Label2, 2, 0, 1, 5);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Label7[std::size_t(r)], 3 + r, 0);
        for (int c = 0; c < 4; ++c)
            grid->addWidget(DurationCheck[std::size_t(3 * c + r)], 3 + r, c + 1, Qt::AlignCenter);
    }
    // The line between the weekdays' rows and the holidays', shown while holidays are a day type of
    // their own.
    MLo = new QFrame(DurationFrame);
    MLo->setObjectName(QStringLiteral("MLo"));
    MLo->setFrameShape(QFrame::HLine);
    grid->addWidget(MLo, 6, 0, 1, 5, Qt::AlignTop);
    grid->addWidget(Label14, 6, 0, 1, 5);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Label7[std::size_t(3 + r)], 7 + r, 0);
        for (int c = 0; c < 4; ++c)
            grid->addWidget(DurationCheck[std::size_t(14 + 4 * r + c)], 7 + r, c + 1, Qt::AlignCenter);
    }
    diagramLayout->addWidget(DurationFrame);
    auto* bars = new QGroupBox(diagrams);
    bars->setObjectName(QStringLiteral("Frame1"));
    bars->setProperty("Tag", 5210);
    auto* barLayout = new QHBoxLayout(bars);
    DurationCheck[12]->setProperty("Tag", 5249);
    DurationCheck[13]->setProperty("Tag", 989);
    barLayout->addWidget(DurationCheck[12]);
    barLayout->addWidget(DurationCheck[13]);
    barLayout->addStretch();
    diagramLayout->addWidget(bars);
    diagramLayout->addStretch();
    SSTab1->addTab(diagrams, QString());

    // Inställningar.
    auto* settingsTab = new QWidget;
    settingsTab->setObjectName(QStringLiteral("SettingsTab"));
    settingsTab->setProperty("Tag", SettingsTabText);
    auto* settingsLayout = new QVBoxLayout(settingsTab);
    Allsides = new QCheckBox(settingsTab);
    Allsides->setObjectName(QStringLiteral("Allsides"));
    Allsides->setProperty("Tag", AllsidesText);
    mm_scale = new QCheckBox(settingsTab);
    mm_scale->setObjectName(QStringLiteral("mm_scale"));
    mm_scale->setProperty("Tag", 3453);
    Standardutskrift[1] = new QPushButton(settingsTab);
    Standardutskrift[1]->setObjectName(QStringLiteral("Standardutskrift_1"));
    Standardutskrift[1]->setProperty("Tag", 3616);
    settingsLayout->addWidget(Allsides);
    settingsLayout->addWidget(mm_scale);
    auto* storeRow = new QHBoxLayout;
    storeRow->addWidget(Standardutskrift[1]);
    storeRow->addStretch();
    settingsLayout->addLayout(storeRow);
    settingsLayout->addStretch();
    connect(Allsides, &QCheckBox::toggled, this, [this](bool on) { engine_.KeepAllPages = on ? 1 : 0; });
    connect(mm_scale, &QCheckBox::clicked, this, [this] { mm_scale_Click(); });
    SSTab1->addTab(settingsTab, QString());

    // Below the tabs.
    auto* bottom = new QHBoxLayout;
    Standardutskrift[0] = new QPushButton(this);
    Standardutskrift[0]->setObjectName(QStringLiteral("Standardutskrift_0"));
    Standardutskrift[0]->setProperty("Tag", 3615);
    Label1 = label(this, QStringLiteral("Label1"), 3617);
    ToBeWr = label(this, QStringLiteral("ToBeWr"), 0, QStringLiteral("0"));
    Ok_button = new QPushButton(this);
    Ok_button->setObjectName(QStringLiteral("Ok_button"));
    Ok_button->setProperty("Tag", 286);
    Ok_button->setEnabled(false);
    Ok_button->setDefault(true);
    Chancel_button = new QPushButton(this);
    Chancel_button->setObjectName(QStringLiteral("Chancel_button"));
    Chancel_button->setProperty("Tag", 287);
    bottom->addWidget(Standardutskrift[0]);
    bottom->addStretch();
    bottom->addWidget(Label1);
    bottom->addWidget(ToBeWr);
    bottom->addSpacing(20);
    bottom->addWidget(Ok_button);
    bottom->addWidget(Chancel_button);
    outer->addLayout(bottom);
    for (int i = 0; i < 2; ++i)
        connect(Standardutskrift[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Standardutskrift_Click(i); });
    connect(Ok_button, &QPushButton::clicked, this, [this] { Ok_Button_Click(); });
    connect(Chancel_button, &QPushButton::clicked, this, [this] { Chancel_button_Click(); });

    // The progress panel, over the whole dialog while a print runs.
    gholder = new QWidget(this);
    gholder->setObjectName(QStringLiteral("gholder"));
    gholder->setAutoFillBackground(true);
    gholder->hide();
    auto* panel = new QVBoxLayout(gholder);
    panel->addStretch();
    panel->addWidget(label(gholder, QStringLiteral("gholderLabel_0"), 2757, QStringLiteral("Utskrift pågår")));
    auto* pages = new QHBoxLayout;
    pages->addWidget(label(gholder, QStringLiteral("gholderLabel_1"), 2738, QStringLiteral("Sida nr")));
    nowpage = label(gholder, QStringLiteral("nowpage"), 0, QStringLiteral("0"));
    pages->addWidget(nowpage);
    pages->addWidget(label(gholder, QStringLiteral("gholderLabel_2"), 2737, QStringLiteral("av totalt")));
    totpage = label(gholder, QStringLiteral("totpage"), 0, QStringLiteral("0"));
    pages->addWidget(totpage);
    pages->addStretch();
    panel->addLayout(pages);
    // 0 and 1: the bar of the steps of a page; 2 and 3: the bar of the pages. Each bar starts empty; the
    // growing shape is a child of its background, so it grows from the background's left edge.
    for (int bar = 0; bar < 2; ++bar) {
        QFrame* back = shape(gholder, 2 * bar, QColor(Qt::white));
        back->setFixedHeight(16);
        back->setMinimumWidth(400);
        QFrame* fill = shape(back, 2 * bar + 1, QColor(Qt::darkBlue));
        fill->setGeometry(0, 0, 0, 16);
        vier[2 * bar] = back;
        vier[2 * bar + 1] = fill;
        panel->addWidget(back);
    }
    panel->addStretch();
}

void PrintView::Form_Load()
{
    facts_ = context_.facts ? context_.facts() : PrintProjectFacts{};
    SeparateHolidays = facts_.HolidayDayType != 0 ? std::int16_t(-1) : std::int16_t(0);
    if (facts_.HolidayClimateSystem == 1) {
        Qption[2]->setProperty("Tag", SystemWeekdayText);
        Qption[18]->setProperty("Tag", SystemHolidayText);
    } else {
        Qption[2]->setProperty("Tag", 3336);
        Qption[18]->setProperty("Tag", 0);
    }
    const auto fill = [](QComboBox* list, int count, const std::function<QString(int)>& text, int selected) {
        QSignalBlocker block(list);
        list->clear();
        for (int i = 0; i < count; ++i)
            list->addItem(text(i));
        list->setCurrentIndex(selected >= 0 && selected < count ? selected : 0);
    };
    const std::function<QString(int)> power = [](int i) { return PowerSortText(i); };
    const std::function<QString(int)> energy = [this](int i) { return EnergySortText(i, yearWord()); };
    fill(EffVal1, 6, power, settings_.StaplesPropPSortX1);
    fill(EffVal2, 6, power, settings_.StaplesPropPSortX2);
    fill(EneVal1, 8, energy, settings_.StaplesPropESortX1);
    fill(EneVal2, 8, energy, settings_.StaplesPropESortX2);

    // Built-in texts for a language file that lacks them.
    static const std::pair<int, const char*> builtIn[] = {
        {3604, "Köldbryggor"}, {3605, "Auto"}, {3606, "Energi Sort"}, {3607, "Effekt Sort"}, {3608, "Resultat"},
        {3609, "Skärmutskrift"}, {3610, "Värmegenerering resultat"}, {3611, "Värmegenerering indata"},
        {3612, "Grafisk indata komplett"}, {3613, "Energifördelning"}, {3614, "Sammanställning U-värden"},
        {3615, "Standardutskrift"}, {3616, "Gör detta till standardutskrift"}, {3617, "Sidor att skriva ut."},
        {3618, "Värmedimensionering"}, {3619, "Grafisk indata förenklad"}, {3620, "Grafisk indata"},
        {3621, "Vald körning"}, {3622, "Alla Staplar"}, {3623, "Stapel nr:"}};
    if (settings_.languagePtr())
        for (const auto& [n, text] : builtIn)
            SetMissingLanguageText(settings_.Language(), std::int16_t(n), QString::fromUtf8(text));

    // Kinds the program cannot print are not offered; the diagram tab only with diagram pages.
    for (int i = 0; i < PrintKind::Count; ++i) {
        const bool shown = offered(i) && !hiddenAtStart(i);
        Qption[std::size_t(i)]->setVisible(shown);
        klar[std::size_t(i)]->setVisible(false);
        if (!shown || !autoVisibleAtStart(i))
            AutoPrint[std::size_t(i)]->setVisible(false);
    }
    // The holiday kinds are shown by the activation when the project has them.
    const bool diagramsOffered = bool(context_.pages.diagram) || bool(context_.pages.barChart);
    SSTab1->setTabVisible(2, diagramsOffered);
    DurationFrame->setVisible(bool(context_.pages.diagram));
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setVisible(bool(context_.pages.barChart));
    bool anyResult = false;
    for (int k : {4, 6, 9, 13, 16})
        anyResult = anyResult || offered(k);
    SSTab1->setTabVisible(1, anyResult);
    Form_Activate();
}

void PrintView::Form_Activate()
{
    if (context_.facts)
        facts_ = context_.facts();
    // Taken again at every activation: a dialog kept loaded over a change of the project's day types
    // shows and counts the rows the project has now.
    SeparateHolidays = facts_.HolidayDayType != 0 ? std::int16_t(-1) : std::int16_t(0);
    const bool separate = SeparateHolidays != 0;
    MLo->setVisible(separate);
    {
        QSignalBlocker block(Allsides);
        Allsides->setChecked(engine_.KeepAllPages != 0);
        // The box shows the stored scale choice that printing follows.
        QSignalBlocker blockScale(mm_scale);
        mm_scale->setChecked(settings_.prints().mm_scale != 0);
    }
    if (settings_.languagePtr())
        SetFormLanguageTexts(*this, settings_.Language());
    const Texts& texts = settings_.Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    if (separate) {
        const int parts[3] = {1154, 1153, 7583};
        for (int r = 0; r < 3; ++r) {
            Label7[std::size_t(r)]->setText(T(7578) + QLatin1Char(' ') + T(parts[r]));
            Label7[std::size_t(3 + r)]->setText(T(7579) + QLatin1Char(' ') + T(parts[r]));
        }
    }
    for (int i = 14; i <= 25; ++i)
        DurationCheck[std::size_t(i)]->setVisible(separate);
    for (int r = 3; r < 6; ++r)
        Label7[std::size_t(r)]->setVisible(separate);
    Label2->setVisible(separate);
    Label14->setVisible(separate);
    ++activating_;
    QCoreApplication::processEvents();
    --activating_;
    // A Cancel or Escape that waited: the dialog unloads once the activation is over.
    if (unloadWaiting_ && activating_ == 0) {
        unloadWaiting_ = false;
        QTimer::singleShot(0, this, [this] { unload(); });
        return;
    }

    Qption[8]->setEnabled(facts_.DesignPowerDone == 1);
    AutoPrint[8]->setEnabled(facts_.DesignPowerDone == 1);
    // Preview off: a print started from this dialog always goes to the printer.
    settings_.prints().preview = false;
    gholder->setGeometry(0, 0, width(), height());

    const bool runChoice = (settings_.Precentation_Mode_G == 1 || settings_.Precentation_Mode_G == 2 ||
                            settings_.Precentation_Mode_G == 6) &&
                           settings_.StaplesPropNrOfCol > 1;
    SelectUnitLabel->setVisible(runChoice);
    for (int k = 0; k < 3; ++k) {
        QComboBox* list = SelectUnit[std::size_t(k)];
        QSignalBlocker block(list);
        list->clear();
        list->addItem(T(3622));
        for (int n = 1; n <= settings_.StaplesPropNrOfCol; ++n) {
            const QString name = context_.GetStaplename ? context_.GetStaplename(n) : QString();
            list->addItem(name.trimmed().isEmpty() ? T(3623) + QString::number(n) : name);
        }
        if (runChoice) {
            list->setVisible(true);
            const int stored = settings_.StaplesprintX(k);
            // A stored choice beyond the sets stored now means all sets.
            list->setCurrentIndex(stored >= 0 && stored < list->count() ? stored : 0);
        } else {
            settings_.setStaplesprintX(k, 0);
            list->setVisible(false);
            list->setCurrentIndex(0);
        }
    }
    EneVal0->setText(EnergySortText(settings_.StaplesPropESort, yearWord()));
    EffVal0->setText(PowerSortText(settings_.StaplesPropPSort));
    // The energy units carry the year word of the language: a dialog kept loaded over a change of
    // language names them in the language chosen now, the choices staying as they were.
    for (QComboBox* list : {EneVal1, EneVal2})
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, EnergySortText(i, yearWord()));
    if (context_.setBusy)
        context_.setBusy(false);

    // The kind follows the project at every activation: a dialog kept loaded over the choice of a system
    // offers its page again.
    Qption[2]->setEnabled(facts_.SystemWeekday != 0);
    // The internal-gains report prints four room types a page: each of its kinds counts those pages.
    InternalPages = std::int16_t(std::max(1, facts_.InternalUsePages));
    const bool offeredSystem = offered(PrintKind::SystemWeekday);
    if (facts_.HolidayClimateSystem == 1) {
        Qption[2]->setText(T(SystemWeekdayText));
        Qption[18]->setVisible(offeredSystem);
        Qption[18]->setText(T(SystemHolidayText));
    } else {
        Qption[2]->setText(T(3336));
        Qption[18]->setVisible(false);
        Qption[18]->setText(QString());
    }
    const bool offeredInternal = offered(PrintKind::InternalUseWeekday);
    if (facts_.HolidayInternalGains == 1) {
        Qption[1]->setText(T(823) + QLatin1Char(' ') + T(WeekdayWord).toLower());
        Qption[19]->setText(T(823) + QLatin1Char(' ') + T(HolidayWord).toLower());
        Qption[19]->setVisible(offeredInternal);
    } else {
        Qption[1]->setText(T(823));
        Qption[19]->setVisible(false);
    }
    // The pages the extra-electricity report prints of the project's list.
    ExtraPages = ExtraPagesOf(facts_);
    if (ExtraPages == 1)
        Qption[3]->setText(T(817));
    else
        Qption[3]->setText(T(2760) + QString::number(ExtraPages) + T(2759));
    setWindowTitle(T(2761) + engine_.printer().DeviceName);
    pageFrameRule(settings_.prints().mm_scale);
}

PrintChoice PrintView::choice() const
{
    PrintChoice c;
    for (int i = 0; i < DiagramBoxCount; ++i)
        c.DurationCheck[std::size_t(i)] = DurationCheck[std::size_t(i)]->isChecked() ? 1 : 0;
    for (int i = 0; i < PrintKind::Count; ++i) {
        c.Qption[std::size_t(i)] = Qption[std::size_t(i)]->isChecked() ? 1 : 0;
        c.AutoPrint[std::size_t(i)] = AutoPrint[std::size_t(i)]->isChecked() ? 1 : 0;
    }
    for (int k = 0; k < 3; ++k)
        c.SelectUnit[std::size_t(k)] = runChoiceOf(k);
    return c;
}

std::int16_t PrintView::Resantal(int list) const
{
    return kr7::Resantal(settings_.StaplesPropNrOfCol, runChoiceOf(list));
}

int PrintView::runChoiceOf(int list) const
{
    // Without a run choice the list prints one table, of the live result, whatever is stored: the count
    // says so too.
    const QComboBox* runs = SelectUnit[std::size_t(list)];
    return runs->isHidden() ? -1 : runs->currentIndex();
}

QString PrintView::Totalpage(std::int16_t& internalPages, std::int16_t& /*extraPages*/)
{
    // The count reads the project as it is now: a dialog loaded earlier and kept hidden (by a window's
    // own print) may meet a project changed since, and the run prints by what was counted.
    if (context_.facts)
        facts_ = context_.facts();
    internalPages = std::int16_t(std::max(1, facts_.InternalUsePages));
    PrintProjectFacts f = facts_;
    f.StaplesPropNrOfCol = settings_.StaplesPropNrOfCol;
    f.HolidayDayType = SeparateHolidays;
    const int total = TotalPageCount(choice(), f, internalPages);
    Ok_button->setEnabled(total > 0);
    const QString text = QString::number(total);
    ToBeWr->setText(text);
    return text;
}

void PrintView::recount()
{
    if (running_)
        return;
    totpage->setText(Totalpage(InternalPages, ExtraPages));
}

void PrintView::setPageNumber(int page)
{
    nowpage->setText(QString::number(page));
    // The page bar follows the page number.
    bool ok = false;
    const double total = totpage->text().toDouble(&ok);
    if (ok && total > 0)
        vier[3]->resize(int(double(page) * vier[2]->width() / total), vier[3]->height());
}

void PrintView::SetAll_Click()
{
    // Every kind shown is ticked, also one that is disabled for now: its page is still counted and
    // printed by the kind's own rule (design power only once worked out).
    for (int i : InputKinds)
        if (!Qption[std::size_t(i)]->isHidden())
            Qption[std::size_t(i)]->setChecked(true);
}

void PrintView::ResetAll_Click()
{
    for (int i : InputKinds)
        Qption[std::size_t(i)]->setChecked(false);
}

void PrintView::Chancel_button_Click()
{
    if (context_.setBusy)
        context_.setBusy(false);
    unload();
}

void PrintView::reject()
{
    // The title bar's close ends as Cancel does; a running print cannot be closed.
    if (running_)
        return;
    Chancel_button_Click();
}

void PrintView::unload()
{
    // Once: a second Cancel would unload the dialog that took this one's place.
    if (unloaded_)
        return;
    if (activating_ > 0) {
        unloadWaiting_ = true;
        return;
    }
    unloaded_ = true;
    done(QDialog::Rejected);
    engine_.unloadPrintview();
}

void PrintView::mm_scale_Click()
{
    settings_.prints().mm_scale = mm_scale->isChecked() ? -1 : 0;
    pageFrameRule(settings_.prints().mm_scale);
}

void PrintView::pageFrameRule(std::int16_t m)
{
    PrinterProp& p = settings_.prints();
    // The printer's page in its current unit: centimetres once a job has been set up.
    const double width = engine_.printer().ScaleWidth();
    const double height = engine_.printer().ScaleHeight();
    p.Scale_Y0 = p.Yo;
    p.Scale_X0 = p.Xo;
    p.Min_Y = 0.0f;
    p.Min_X = 1.4f;
    if (m != 0) {
        p.Scale_X1 = 1.0f;
        p.Scale_Y1 = 1.0f;
        p.Max_X = float(width - double(p.Xo) - 0.2);
        p.Max_Y = float(height - double(p.Yo) - 0.2);
    } else {
        const double w = width + double(p.Xo) + double(p.Xs);
        p.Scale_X1 = w <= 0.0 ? 1.0f : float(19.7 / w);
        const double h = height + double(p.Yo) + double(p.Ys);
        p.Scale_Y1 = h <= 0.0 ? 1.0f : float(28.35 / h);
        p.Max_X = 19.7f;
        p.Max_Y = 28.35f;
    }
}

void PrintView::Standardutskrift_Click(int index)
{
    if (index == 1) {
        const Answer a = engine_.prompt().message(settings_.Language().Strings(7336), Buttons::YesNo, Icon::Question,
                                                  QStringLiteral("SET"));
        if (a != Answer::Yes)
            return;
        // Every diagram box and page kind, so that applying gives back what was stored.
        for (int i = 0; i < DiagramBoxCount; ++i)
            settings_.setStdPr1(i, DurationCheck[std::size_t(i)]->isChecked() ? 1 : 0);
        for (int i = 0; i < PrintKind::Count; ++i) {
            settings_.setStdPr2(i, Qption[std::size_t(i)]->isChecked() ? 1 : 0);
            settings_.setStdPr2a(i, AutoPrint[std::size_t(i)]->isChecked() ? 1 : 0);
        }
        const QComboBox* lists[7] = {EneVal1, EneVal2, EffVal1, EffVal2, SelectUnit[0], SelectUnit[1], SelectUnit[2]};
        for (int i = 0; i < 7; ++i)
            settings_.setStdPr3(i, std::int16_t(lists[i]->currentIndex()));
        return;
    }
    // Applying during a run would change the choice that the run is printing.
    if (index != 0 || running_)
        return;
    running_ = true;  // one count after all boxes are set
    for (int i = 0; i < DiagramBoxCount; ++i)
        DurationCheck[std::size_t(i)]->setChecked(settings_.StdPr1(i) == 1);
    for (int i = 0; i < PrintKind::Count; ++i) {
        // A kind the program does not offer stays clear whatever was stored.
        const bool canPrint = offered(i) || i == PrintKind::ExtraElectricalUsers;
        Qption[std::size_t(i)]->setChecked(canPrint && settings_.StdPr2(i) == 1);
        AutoPrint[std::size_t(i)]->setChecked(settings_.StdPr2a(i) == 1);
    }
    QComboBox* lists[7] = {EneVal1, EneVal2, EffVal1, EffVal2, SelectUnit[0], SelectUnit[1], SelectUnit[2]};
    for (int i = 0; i < 7; ++i) {
        const int stored = settings_.StdPr3(i);
        // A choice outside its list (fewer stored sets now, a damaged settings file) is not applied.
        if (stored >= 0 && stored < lists[i]->count())
            lists[i]->setCurrentIndex(stored);
    }
    running_ = false;
    recount();
}

WindowPrintProgress::WindowPrintProgress(PrintEngine& engine)
{
    const bool preview = engine.prints().preview;
    if (!preview || engine.hasPrintview())
        view_ = &engine.printview();
    engine.ProgressShown = 1;
    if (!view_)
        return;
    panelWasVisible_ = view_->gholder->isVisibleTo(view_.data());
    viewWasEnabled_ = view_->isEnabled();
    if (!preview)
        view_->gholder->setVisible(true);
    view_->setEnabled(false);
}

WindowPrintProgress::~WindowPrintProgress()
{
    if (!view_)
        return;
    view_->setEnabled(viewWasEnabled_);
    view_->gholder->setVisible(panelWasVisible_);
}

bool PrintView::event(QEvent* e)
{
    // The monthly print windows disable the dialog and show its progress panel while it is hidden;
    // when it is shown again it must be usable.
    if (e->type() == QEvent::Show && !running_) {
        setEnabled(true);
        gholder->hide();
    }
    // An unloaded dialog is on its way out: an activation that still reaches it (it was in front when it
    // closed) lets no events through, among which its own deletion would be.
    if (e->type() == QEvent::WindowActivate && !running_ && !unloaded_)
        Form_Activate();
    return QDialog::event(e);
}

void PrintView::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    gholder->setGeometry(0, 0, width(), height());
}

}  // namespace kr7
