#include "results/regulation/bbr_text12.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/results/resultat.h"
#include "results/regulation/regulation_texts.h"
#include "model/regulation/bbr_editions.h"
#include "results/regulation/zone_map.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QEventLoop>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kr7 {

namespace {

// The print command that opens the printer dialog, the button that shows the settings and the window's OK
// carry the program's common captions for those commands.
constexpr int TextPrintWithDialog = 38;
constexpr int TextOptionsButton = 314;
constexpr int TextOkButton = 286;

// A zone or building-type option is chosen by the release of any mouse button over it, not only the left
// one, and is then marked as the option in use.
class AnyButtonChooses : public QObject {
public:
    explicit AnyButtonChooses(QRadioButton* option) : QObject(option) { option->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* option = static_cast<QRadioButton*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || !option->isEnabled() || !option->rect().contains(mouse->position().toPoint()))
            return false;
        option->click();
        return true;
    }
};

// The energy table: the value index of each row, its group heading and caption, and whether it has day
// and night figures.
struct TableRow {
    int value, heading, caption;
    bool dayNight;
    const char* sign;
};
constexpr TableRow TableRows[] = {
    {10, TextHeatEnergy, TextRadiatorHeat, true, nullptr},
    {11, 0, TextSupplyAirHeating, true, "+"},
    {12, 0, TextHotWater, true, "+"},
    {14, 0, TextSum, true, "="},
    {16, TextCoolingEnergy, TextDistrictCooling, false, nullptr},
    {20, 0, TextOwnCooling, false, "-"},
    {17, 0, TextSum, false, "="},
    {0, TextPropertyElectricity, TextCoolingWaterCircuit, true, nullptr},
    {1, 0, TextCoolingAir, true, "+"},
    {2, 0, TextLighting, true, "+"},
    {3, 0, TextEquipment, true, "+"},
    {4, 0, TextFans, true, "+"},
    {5, 0, TextExtraUsers, true, "+"},
    {19, 0, TextSolarCells, false, "-"},
    {18, 0, TextSum, false, "="},
    {6, 0, TextSum, true, "=>"},
    {13, 0, TextSpecificEnergy, true, "=>"},
    {15, 0, TextEnergyRequirement, false, nullptr},
    {7, -1, TextEquipment, true, nullptr},  // -1: the business or household heading of the view
    {8, 0, TextLighting, true, "+"},
    {9, 0, TextSum, true, "="},
};

QString plain(float v) { return PlainText(DynamicValue(v)); }

QString editionEntry(const Texts& t, int code)
{
    static const char* const Years[] = {" 15", " 16(2010)", " 19(2011)", " 20(2013)", " 21(2014)", " 22(2015)", " 24(2016)"};
    return code >= 0 && code <= 6 ? t.Strings(TextEditionPrefix) + QString::fromLatin1(Years[code]) : t.Strings(TextEstonia);
}

// The short name of an edition in the report's heading and beside the list; the Estonian entry and none
// share one name.
QString editionName(const Texts& t, int code)
{
    return code >= 0 && code <= 6 ? t.Strings(TextEditionName + code) : t.Strings(TextEditionNameEstonia);
}

void colour(QWidget* w, std::uint32_t rgb)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)));
    w->setPalette(p);
}

bool modernEdition(int e) { return e == EditionBBR22 || e == EditionBBR24; }

}  // namespace

BBRText12::BBRText12(BBRText12Context context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("BBRText12"));
    setProperty("Tag", TextSpecificEnergyTitle);
    fields_ = new NumberFields(c_.prompt, c_.texts, this);

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    auto* columns = new QHBoxLayout(content);

    Settings = Named(new QGroupBox(content), QStringLiteral("Settings"), TextSettings);
    auto* settingsGrid = new QGridLayout(Settings);
    buildSettings(settingsGrid);
    columns->addWidget(Settings, 0, Qt::AlignTop);

    PicBox = Named(new QWidget(content), QStringLiteral("PicBox"));
    PicBox->setAutoFillBackground(true);
    QPalette white = PicBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    PicBox->setPalette(white);
    auto* reportGrid = new QGridLayout(PicBox);
    buildReport(reportGrid);
    columns->addWidget(PicBox, 1, Qt::AlignTop);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    HelpRuta = Named(new QFrame(this), QStringLiteral("HelpRuta"));
    HelpRuta->setFrameShape(QFrame::Box);
    HelpRuta->setAutoFillBackground(true);
    auto* helpLayout = new QHBoxLayout(HelpRuta);
    TextInHelp = Named(new QLabel(HelpRuta), QStringLiteral("TextInHelp"));
    TextInHelp->setWordWrap(true);
    helpLayout->addWidget(TextInHelp, 1);
    auto* helpOk = Named(new QPushButton(HelpRuta), QStringLiteral("Helpok_0"), TextOk);
    helpLayout->addWidget(helpOk, 0, Qt::AlignTop);
    connect(helpOk, &QPushButton::clicked, this, [this] { Helpok_Click(0); });
    HelpRuta->hide();
    outer->addWidget(HelpRuta);
    // A help text closes by itself after ten seconds.
    HelpTimer = new QTimer(this);
    HelpTimer->setSingleShot(true);
    HelpTimer->setInterval(10000);
    connect(HelpTimer, &QTimer::timeout, this, [this] { Helpok_Click(0); });

    // The regulation's requirements for premises (0) and dwellings (1), each with a button to the other.
    for (int i = 0; i < 2; ++i) {
        BBRTEXTLOKALER[std::size_t(i)] =
            makePanel(QStringLiteral("BBRTEXTLOKALER_%1").arg(i), QStringLiteral("Label3_%1").arg(i),
                      i == 0 ? TextPanelPremises : TextPanelDwellings, BBRTextBody[std::size_t(i)],
                      QStringLiteral("BBRTextBody_%1").arg(i));
        auto* row = new QHBoxLayout;
        const int swap = i == 0 ? 4 : 3;
        auto* other = Named(new QPushButton(BBRTEXTLOKALER[std::size_t(i)]), QStringLiteral("Helpok_%1").arg(swap),
                            i == 0 ? TextShowForDwellings : TextShowForPremises);
        auto* close = Named(new QPushButton(BBRTEXTLOKALER[std::size_t(i)]), QStringLiteral("Helpok_%1").arg(i + 1), TextOk);
        row->addWidget(other);
        row->addStretch(1);
        row->addWidget(close);
        static_cast<QVBoxLayout*>(BBRTEXTLOKALER[std::size_t(i)]->layout())->addLayout(row);
        connect(other, &QPushButton::clicked, this, [this, swap] { Helpok_Click(swap); });
        connect(close, &QPushButton::clicked, this, [this, i] { Helpok_Click(i + 1); });
    }
    // The information on edition 19, for dwellings and for premises.
    BostadInfo = makePanel(QStringLiteral("BostadInfo"), QStringLiteral("BostadInfoHead"), TextInformationBBR19, Image1,
                           QStringLiteral("Image1"));
    Lokalinfo = makePanel(QStringLiteral("Lokalinfo"), QStringLiteral("LokalinfoHead"), TextInformationBBR19, Image2,
                          QStringLiteral("Image2"));
    for (QFrame* panel : {BostadInfo, Lokalinfo}) {
        auto* row = new QHBoxLayout;
        auto* close = Named(new QPushButton(panel), panel->objectName() + QStringLiteral("Command"), TextCancel);
        row->addStretch(1);
        row->addWidget(close);
        static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
        connect(close, &QPushButton::clicked, this, [this, panel] { showPanel(panel, false); });
    }

    auto* buttons = new QHBoxLayout;
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), TextPrint);
    CmdPrint = Named(new QPushButton(this), QStringLiteral("CmdPrint"), TextPrintWithDialog);
    ShowSetting = Named(new QPushButton(this), QStringLiteral("ShowSetting"), TextOptionsButton);
    auto* web = Named(new QPushButton(this), QStringLiteral("ViewInfo_BBR"), TextRegulationPage);
    ViewInfo = Named(new QPushButton(this), QStringLiteral("ViewInfo"), TextInformationBBR19);
    ok = Named(new QPushButton(this), QStringLiteral("ok"), TextOkButton);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(print);
    buttons->addWidget(CmdPrint);
    buttons->addWidget(ShowSetting);
    buttons->addWidget(web);
    buttons->addWidget(ViewInfo);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, [this] { Print_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(ShowSetting, &QPushButton::clicked, this, [this] { Settings->setVisible(true); });
    connect(web, &QPushButton::clicked, this, [this] {
        if (c_.openRegulationPage)
            c_.openRegulationPage();
    });
    // The developer-mode wait of the bare-page print: one tick ends it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        printPending_ = false;
    });
    connect(ViewInfo, &QPushButton::clicked, this, [this] { ViewInfo_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, c_.texts);
    resize(1320, 700);
}

BBRText12::~BBRText12() = default;

QFrame* BBRText12::makePanel(const QString& name, const QString& headingName, int headingText, QLabel*& body,
                             const QString& bodyName)
{
    auto* panel = Named(new QFrame(this), name);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = Named(new QLabel(panel), headingName, headingText);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    body = Named(new QLabel, bodyName);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    body->setContentsMargins(4, 4, 4, 4);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
    panel->hide();
    return panel;
}

void BBRText12::Fyll(QWidget* panel)
{
    panel->setGeometry(rect());
}

void BBRText12::showPanel(QWidget* panel, bool shown)
{
    if (shown) {
        Fyll(panel);
        panel->raise();
    }
    panel->setVisible(shown);
}

void BBRText12::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The panels cover the whole window at any size.
    for (QWidget* panel : {static_cast<QWidget*>(BBRTEXTLOKALER[0]), static_cast<QWidget*>(BBRTEXTLOKALER[1]),
                           static_cast<QWidget*>(BostadInfo), static_cast<QWidget*>(Lokalinfo)})
        if (panel)
            Fyll(panel);
}

void BBRText12::buildSettings(QGridLayout* g)
{
    const Texts& t = c_.texts;
    int r = 0;
    // The "?" beside a setting row: its help text in the help panel.
    auto help = [this, g](int index, int row) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), Settings), QStringLiteral("Help_%1").arg(index));
        b->setFixedWidth(24);
        Help[std::size_t(index)] = b;
        g->addWidget(b, row, 4);
        connect(b, &QPushButton::clicked, this, [this, index] { Help_Click(index); });
    };
    g->addWidget(Named(new QLabel(Settings), QStringLiteral("sitecap"), TextBBRVersionLabel), r, 0);
    Site = Named(new QComboBox(Settings), QStringLiteral("Site"));
    for (int k = 0; k <= 7; ++k)
        Site->addItem(editionEntry(t, k));
    g->addWidget(Site, r, 1, 1, 2);
    // The name of the entry under the pointer while the list is open.
    ValInfo = Named(new QLabel(Settings), QStringLiteral("ValInfo"));
    g->addWidget(ValInfo, r++, 3);
    connect(Site, &QComboBox::highlighted, this, [this](int k) { ValInfo->setText(editionName(c_.texts, k)); });

    auto shareRow = [&](QLineEdit*& box, QLabel*& rest, const char* boxName, const char* labelName, int question, int index) {
        help(index, r);
        g->addWidget(Named(new QLabel(Settings), QString::fromLatin1(labelName), question), r++, 0, 1, 4);
        box = Named(new QLineEdit(Settings), QString::fromLatin1(boxName));
        g->addWidget(box, r, 0);
        g->addWidget(Named(new QLabel(Settings), QStringLiteral("Sort2_%1").arg(10 + index), TextPercentUnit), r, 1);
        rest = Named(new QLabel(Settings), QString::fromLatin1(labelName) + QStringLiteral("X"));
        rest->setWordWrap(true);
        g->addWidget(rest, r++, 2, 1, 2);
        fields_->add(box, question, 0, 100, [this, index] { return double(work_.values[std::size_t(index)]); },
                     [this, index](double v) { work_.values[std::size_t(index)] = float(v); });
    };
    shareRow(LightPartFVal, LightPartFLabX, "LightPartFVal", "LightPartFLab", TextLightShareQuestion, 0);
    shareRow(AuxPartFVal, AuxPartFLabX, "AuxPartFVal", "AuxPartFLab", TextAuxShareQuestion, 1);

    help(2, r);
    g->addWidget(Named(new QLabel(Settings), QStringLiteral("Label5"), TextBuildingTypeLabel), r++, 0, 1, 4);
    BuildingTypes[0] = Named(new QRadioButton(Settings), QStringLiteral("BuildingTypes_0"), TextPremisesOption);
    BuildingTypes[1] = Named(new QRadioButton(Settings), QStringLiteral("BuildingTypes_1"), TextDwellingOption);
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->addButton(BuildingTypes[0], 0);
    typeGroup->addButton(BuildingTypes[1], 1);
    new AnyButtonChooses(BuildingTypes[0]);
    new AnyButtonChooses(BuildingTypes[1]);
    BuildingTypes[0]->setChecked(true);
    g->addWidget(BuildingTypes[0], r, 0, 1, 2);
    g->addWidget(BuildingTypes[1], r++, 2, 1, 2);
    BuildType_Combo = Named(new QComboBox(Settings), QStringLiteral("BuildType_Combo"));
    g->addWidget(BuildType_Combo, r++, 0, 1, 4);

    help(3, r);
    g->addWidget(Named(new QLabel(Settings), QStringLiteral("Label4"), TextLocationLabel), r, 0, 1, 3);
    ZonD = Named(new QLabel(Settings), QStringLiteral("ZonD"));
    ZonD->setAlignment(Qt::AlignCenter);
    ZonD->setMinimumWidth(28);
    ZonD->setFrameShape(QFrame::Box);
    g->addWidget(ZonD, r++, 3);
    auto* zoneGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        ZonSel[std::size_t(i)] = Named(new QRadioButton(Settings), QStringLiteral("ZonSel_%1").arg(i));
        zoneGroup->addButton(ZonSel[std::size_t(i)], i);
        Picture3[std::size_t(i)] = Named(new QFrame(Settings), QStringLiteral("Picture3_%1").arg(i));
        Picture3[std::size_t(i)]->setFixedSize(18, 12);
        Picture3[std::size_t(i)]->setFrameShape(QFrame::Box);
        g->addWidget(Picture3[std::size_t(i)], r + i, 0, Qt::AlignRight);
        g->addWidget(ZonSel[std::size_t(i)], r + i, 1, 1, 2);
        connect(ZonSel[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { zoneClicked(i); });
        new AnyButtonChooses(ZonSel[std::size_t(i)]);
    }
    Image3 = Named(new ZoneMap(Settings), QStringLiteral("Image3"));
    g->addWidget(Image3, r, 3, 4, 1);
    r += 4;

    BBRhelp = Named(new QCheckBox(Settings), QStringLiteral("BBRhelp"), TextShowRequirements);
    help(4, r);
    g->addWidget(BBRhelp, r++, 0, 1, 4);
    Primenergy = Named(new QCheckBox(Settings), QStringLiteral("Primenergy"), TextUseHeatUnits);
    help(6, r);
    g->addWidget(Primenergy, r++, 0, 1, 4);
    ElectricHeat = Named(new QCheckBox(Settings), QStringLiteral("ElectricHeat"), TextElectricHouse);
    help(7, r);
    g->addWidget(ElectricHeat, r++, 0, 1, 4);

    auto inputRow = [&](QWidget*& holder, const char* name, int labelText, QLineEdit*& box, const char* boxName,
                        int unitText, QCheckBox*& lock, const char* lockName, int lockText) {
        holder = Named(new QWidget(Settings), QString::fromLatin1(name));
        auto* h = new QGridLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Named(new QLabel(holder), QString::fromLatin1(name) + QStringLiteral("Label"), labelText), 0, 0, 1, 3);
        box = Named(new QLineEdit(holder), QString::fromLatin1(boxName));
        h->addWidget(box, 1, 0);
        h->addWidget(Named(new QLabel(holder), QString::fromLatin1(name) + QStringLiteral("Unit"), unitText), 1, 1);
        lock = Named(new QCheckBox(holder), QString::fromLatin1(lockName), lockText);
        h->addWidget(lock, 1, 2);
        g->addWidget(holder, r++, 0, 1, 4);
    };
    inputRow(InstdPw, "InstdPw", TextInstalledPowerLabel, InstallPower, "InstallPower", TextPowerUnit, Edi[0], "Edi_0",
             TextLockPower);
    inputRow(AtempData, "AtempData", TextAreaATemp, Atemp, "Atemp", TextAreaUnit, Edi[1], "Edi_1", TextEdit);
    inputRow(qData, "qData", TextMaxFlowAtDvut, q, "q", TextFlowUnit, qsame, "qsame", TextSameAsBelowBox);
    fields_->add(InstallPower, TextInstalledPowerLabel, 0, input_ranges::SingleMax, [this] { return double(work_.values[3]); },
                 [this](double v) { work_.values[3] = float(v); });
    fields_->addHeld(Atemp, TextAreaATemp, 0, input_ranges::SingleMax);
    // A combined building's flow at DVUT is shown, not the user's: it never takes the project's own.
    fields_->add(q, TextMaxFlowAtDvut, 0, input_ranges::SingleMax, [this] { return double(work_.values[10]); }, [this](double v) {
        if (!dvutFlowOfRun())
            work_.values[10] = float(v);
    });

    FlowSelCH = Named(new QWidget(Settings), QStringLiteral("FlowSelCH_0"));
    auto* fg = new QGridLayout(FlowSelCH);
    fg->setContentsMargins(0, 0, 0, 0);
    auto* flowGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        FlowSel[std::size_t(i)] = Named(new QRadioButton(FlowSelCH), QStringLiteral("FlowSel_%1").arg(i), TextFlowKind0 + i);
        flowGroup->addButton(FlowSel[std::size_t(i)], i);
        fg->addWidget(FlowSel[std::size_t(i)], i, 0, 1, 3);
        connect(FlowSel[std::size_t(i)], &QRadioButton::clicked, this, [this] { BuildingTypeAuto(); });
    }
    fg->addWidget(Named(new QLabel(FlowSelCH), QStringLiteral("AvFlowLab"), TextMeanFlow), 4, 0);
    AvFlow = Named(new QLineEdit(FlowSelCH), QStringLiteral("AvFlow"));
    fg->addWidget(AvFlow, 4, 1);
    fg->addWidget(Named(new QLabel(FlowSelCH), QStringLiteral("AvFlowLabs"), TextFlowUnit), 4, 2);
    FlowSelLa[3] = Named(new QLabel(FlowSelCH), QStringLiteral("FlowSelLa_3"));
    FlowSelLa[3]->setWordWrap(true);
    fg->addWidget(FlowSelLa[3], 5, 0, 1, 3);
    help(5, r);
    g->addWidget(FlowSelCH, r++, 0, 1, 4);
    // Unless the own value is chosen the box shows the mean flow of the last calculation (of a combined
    // run, the combined building's): only the user's own value is the project's.
    fields_->add(AvFlow, TextMeanFlow, 0, input_ranges::SingleMax, [this] { return double(work_.values[11]); },
                 [this](double v) { work_.values[11] = FlowSel[3]->isChecked() ? float(v) : ownMeanFlow_; });

    g->addWidget(Named(new QLabel(Settings), QStringLiteral("Label9"), TextOwnCoolingQuestion), r++, 0, 1, 4);
    MyCool = Named(new QLineEdit(Settings), QStringLiteral("MyCool"));
    g->addWidget(MyCool, r, 0);
    g->addWidget(Named(new QLabel(Settings), QStringLiteral("Sort_2"), TextEnergyUnit), r++, 1);
    fields_->add(MyCool, TextOwnCoolingQuestion, 0, input_ranges::SingleMax, [this] { return double(work_.values[12]); },
                 [this](double v) { work_.values[12] = float(v); });

    auto* okSettings = Named(new QPushButton(Settings), QStringLiteral("OK_Settings"), TextOk);
    g->addWidget(okSettings, r++, 3);
    connect(okSettings, &QPushButton::clicked, this, [this] { OK_Settings_Click(); });

    // Every change of the panel redraws the report.
    connect(Site, &QComboBox::currentIndexChanged, this, [this] { Site_Click(); });
    connect(BuildType_Combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || refreshing_ || index < 0)
            return;
        buildingTypeIndex_ = index;
        BuildingTypeAuto();
    });
    for (int i = 0; i < 2; ++i)
        connect(BuildingTypes[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            buildingTypeIndex_ = i == 0 ? CategoryPremises : CategoryApartments;
            BuildingTypeAuto();
        });
    for (QCheckBox* box : {BBRhelp, Primenergy, ElectricHeat, Edi[0], Edi[1], qsame})
        connect(box, &QCheckBox::toggled, this, [this] { BuildingTypeAuto(); });
    for (QLineEdit* box : {LightPartFVal, AuxPartFVal, InstallPower, Atemp, q, AvFlow, MyCool})
        connect(box, &QLineEdit::textChanged, this, [this] { BuildingTypeAuto(); });
}

void BBRText12::addEnergyRow(int gridRow, int value, int headingText, int captionText, bool dayNight, const char* sign)
{
    std::vector<QWidget*>& widgets = rowWidgets_[value];
    if (headingText > 0) {
        auto* heading = Named(new QLabel(PicBox), QStringLiteral("Dayc_%1").arg(value), headingText);
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        table_->addWidget(heading, gridRow, 0);
    } else if (headingText < 0) {
        Dayc7 = Named(new QLabel(PicBox), QStringLiteral("Dayc_7"));
        QFont f = Dayc7->font();
        f.setBold(true);
        Dayc7->setFont(f);
        table_->addWidget(Dayc7, gridRow, 0);
    }
    // The own-cooling heading has a number of its own: Spec_20 and Spec_21 are the U-value and power lines.
    auto* caption = Named(new QLabel(PicBox), QStringLiteral("Spec_%1").arg(value == 20 ? 23 : value), captionText);
    table_->addWidget(caption, gridRow, 1);
    widgets.push_back(caption);
    if (sign) {
        auto* s = Named(new QLabel(QString::fromLatin1(sign), PicBox), QStringLiteral("Label1_%1").arg(value));
        table_->addWidget(s, gridRow, 2);
        widgets.push_back(s);
        if (value == 6)
            Label1_0 = s;
    }
    std::array<QLabel*, 3> labels{};
    for (int part = 0; part < 3; ++part) {
        if (part > 0 && !dayNight)
            continue;
        auto* v = Named(new QLabel(PicBox), QStringLiteral("Value%1_%2").arg(part).arg(value));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(60);
        table_->addWidget(v, gridRow, 3 + part);
        labels[std::size_t(part)] = v;
        widgets.push_back(v);
    }
    values_[value] = labels;
    if (value == 15)
        Spec15 = caption;
}

void BBRText12::buildReport(QGridLayout* g)
{
    int r = 0;
    ShowType = Named(new QLabel(PicBox), QStringLiteral("ShowType"));
    QFont big = ShowType->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    ShowType->setFont(big);
    g->addWidget(ShowType, r++, 0);
    Dayc3 = Named(new QLabel(PicBox), QStringLiteral("Dayc_3"));
    Dayc3->setFont(big);
    g->addWidget(Dayc3, r++, 0);
    auto line = [&](const QString& name) {
        auto* l = Named(new QLabel(PicBox), name);
        l->setWordWrap(true);
        g->addWidget(l, r++, 0);
        return l;
    };
    BuildingTypesLa = line(QStringLiteral("BuildingTypesLa"));
    ZonSelLa = line(QStringLiteral("ZonSelLa"));
    ZonSelLa->setProperty("DataText", true);  // names the project's climate
    LightPartSelLa = line(QStringLiteral("LightPartSelLa"));
    AuxPartSelLa = line(QStringLiteral("AuxPartSelLa"));
    for (int i : {0, 1, 2, 4})
        FlowSelLa[std::size_t(i)] = line(QStringLiteral("FlowSelLa_%1").arg(i));

    table_ = new QGridLayout;
    table_->setHorizontalSpacing(10);
    table_->setVerticalSpacing(1);
    table_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Head_0"), TextYear), 0, 3, Qt::AlignRight);
    table_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Head_1"), TextDayTime), 0, 4, Qt::AlignRight);
    table_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Head_2"), TextNightTime), 0, 5, Qt::AlignRight);
    table_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Sort_6"), TextEnergyUnit), 0, 1);
    int tr = 1;
    for (const TableRow& row : TableRows) {
        if (row.value == 0 || row.value == 1) {
            QLabel*& weight = chillerWeight_[std::size_t(row.value)];
            weight = Named(new QLabel(PicBox), QStringLiteral("Weight_%1").arg(row.value), TextChillerWeight);
            table_->addWidget(weight, tr, 6);
        }
        addEnergyRow(tr++, row.value, row.heading, row.caption, row.dayNight, row.sign);
    }
    g->addLayout(table_, r++, 0);

    for (int i = 0; i < 3; ++i)
        mx[std::size_t(i)] = line(QStringLiteral("mx_%1").arg(i));
    Spec20 = line(QStringLiteral("Spec_20"));
    Spec21 = line(QStringLiteral("Spec_21"));
    g->setRowStretch(r, 1);
}

void BBRText12::Show()
{
    Form_Load();
    show();
    raise();
    activateWindow();
}

void BBRText12::followLanguage()
{
    // An open window composes its lists and lines in the new language at once; a hidden one does so when
    // it opens.
    if (!isVisible())
        return;
    retranslate();
    BuildingTypeAuto();
}

int BBRText12::edition() const
{
    const int k = Site->currentIndex();
    return k < 0 ? EditionEstonia : k;
}

std::optional<float> BBRText12::dvutFlowOfRun() const
{
    return c_.dvutFlow ? c_.dvutFlow() : std::nullopt;
}

float BBRText12::number(QLineEdit* box, int index) const
{
    const std::optional<double> v = fields_->value(box);
    if (v)
        return float(*v);
    return index >= 0 ? work_.values[std::size_t(index)] : 0.0f;
}

void BBRText12::retranslate()
{
    const Texts& t = c_.texts;
    SetFormLanguageTexts(*this, t);
    {
        const QSignalBlocker block(Site);
        for (int k = 0; k < Site->count(); ++k)
            Site->setItemText(k, editionEntry(t, k));
    }
    {
        // Filled anew in this language at the next refresh.
        const QSignalBlocker block(BuildType_Combo);
        BuildType_Combo->clear();
    }
    Image1->setText(QStringLiteral("<p>%1</p>").arg(t.Strings(TextInfoBBR19Dwellings).toHtmlEscaped()) +
                    RequirementTableHtml(t, BBREdition::BBR19, false));
    Image2->setText(QStringLiteral("<p>%1</p>").arg(t.Strings(TextInfoBBR19Premises).toHtmlEscaped()) +
                    RequirementTableHtml(t, BBREdition::BBR19, true));
}

void BBRText12::Form_Load()
{
    loading_ = true;
    // The language may have changed since the window was made.
    retranslate();
    work_ = c_.load ? c_.load() : SpecificEnergyChoices{};
    heldAtLoad_ = work_;
    tables_ = SpecificEnergyLimitTables();
    // Each opening lays the zones out anew: the Estonian entry keeps only the zones shown in this opening.
    zonesLaidOut_ = false;
    // A help or information panel left open when the window closed does not cover the report now.
    HelpTimer->stop();
    for (QWidget* panel : {static_cast<QWidget*>(HelpRuta), static_cast<QWidget*>(BBRTEXTLOKALER[0]),
                           static_cast<QWidget*>(BBRTEXTLOKALER[1]), static_cast<QWidget*>(BostadInfo),
                           static_cast<QWidget*>(Lokalinfo)})
        panel->setVisible(false);
    if (c_.mapOutlines)
        Image3->setOutlines(ReadMapOutlines(c_.mapOutlines()));
    const int place = c_.svebyPlace ? c_.svebyPlace() : 0;
    if (CInt(work_.values[4]) == EditionBBR24 && place > 0 && c_.placeZone) {
        const int zone = c_.placeZone(place);
        if (zone >= 1 && zone <= 4) {
            work_.choice[1] = std::int16_t(4 - zone);
            work_.values[5] = float(work_.choice[1]);
        }
    }
    const float area = c_.Kr_Totalyta ? c_.Kr_Totalyta() : 0.0f;
    ownMeanFlow_ = work_.values[11];
    flowKind_ = -1;
    {
        // The area box is written with its signal, so that a refused text later brings back this area.
        const QSignalBlocker b1(LightPartFVal), b2(AuxPartFVal), b3(InstallPower), b4(q), b5(AvFlow), b6(MyCool),
            b8(ElectricHeat), b9(BBRhelp), b10(Primenergy), b11(Site), b12(Edi[0]), b13(Edi[1]), b14(qsame);
        fields_->showAll();
        Atemp->setText(NumberFieldText(area));
        ElectricHeat->setChecked(work_.values[7] != 0);
        BBRhelp->setChecked(work_.values[8] != 0);
        Primenergy->setChecked(work_.values[9] != 0);
        Edi[0]->setChecked(false);
        Edi[1]->setChecked(false);
        qsame->setChecked(false);
        const int e = CInt(work_.values[4]);
        Site->setCurrentIndex(e >= 0 && e <= EditionEstonia ? e : EditionBBR24);
        Site->setEnabled(!(c_.siteSetting && c_.siteSetting() > 1));
    }
    const int e = edition();
    // The stored building code decides the category: the category itself from edition 22, before it
    // 0 premises and 1 dwelling (a category stored there counts by its kind).
    const int code = CInt(work_.values[2]);
    work_.choice[0] = std::int16_t(code);
    if (modernEdition(e)) {
        buildingTypeIndex_ = std::clamp(code, 0, 5);
        BuildingTypes[buildingTypeIndex_ >= CategoryPremises ? 0 : 1]->setChecked(true);
    } else {
        const int option = code == 1 || (code >= 2 && code < CategoryPremises) ? 1 : 0;
        buildingTypeIndex_ = option == 0 ? CategoryPremises : CategoryApartments;
        BuildingTypes[std::size_t(option)]->setChecked(true);
    }
    // The zone from the climate's division where the climate gives one, else the stored choice.
    int option = work_.choice[1];
    if (e == EditionBBR15)
        option = ZI2006(work_.zone2006, work_.choice[1]);
    else if (e >= EditionBBR16 && e <= EditionBBR21)
        option = ZI2008(work_.zone2008, work_.choice[1]);
    markZoneOption(option);
    FlowSel[std::size_t(std::clamp<int>(work_.choice[2], 0, 3))]->setChecked(true);
    tables_.SetStandard(e);
    Settings->setVisible(true);
    loading_ = false;
    BuildingTypeAuto();
    // The choices as the window shows them now, in the form an OK stores them: an OK that leaves them
    // so changes nothing in the project.
    const SpecificEnergyChoices loaded = work_;
    storePanel();
    shownAtLoad_ = work_;
    work_ = loaded;
}

void BBRText12::markZoneOption(int option)
{
    const int e = edition();
    // Under the Estonian entry the options of the edition shown before stand, up to four.
    const int last = e == EditionBBR15 ? 1 : modernEdition(e) || e == EditionEstonia ? 3 : 2;
    option = std::clamp(option, 0, last);
    zoneOption_ = option;
    ZonSel[std::size_t(option)]->setChecked(true);
}

void BBRText12::Site_Click()
{
    if (loading_)
        return;
    const int k = edition();
    const int place = c_.svebyPlace ? c_.svebyPlace() : 0;
    if (modernEdition(k) && place > 0 && c_.placeZone) {
        const int zone = c_.placeZone(place);
        if (zone >= 1 && zone <= 4) {
            work_.choice[1] = std::int16_t(4 - zone);
            work_.values[5] = float(work_.choice[1]);
        }
    }
    work_.values[4] = float(k);
    tables_.SetStandard(k);
    // The marked option is the zone the report uses: from the climate's division, else the stored one.
    int option = work_.choice[1];
    if (k == EditionBBR15 && work_.zone2006 > 0)
        option = 2 - work_.zone2006;
    else if (k >= EditionBBR16 && k <= EditionBBR21 && work_.zone2008 > 0)
        option = 3 - work_.zone2008;
    markZoneOption(option);
    if (modernEdition(k) && buildingTypeIndex_ > 5)
        buildingTypeIndex_ = CategoryPremises;
    // Before edition 22 the category chosen in the list counts by its kind: premises or a dwelling.
    if (!modernEdition(k))
        BuildingTypes[buildingTypeIndex_ >= CategoryPremises ? 0 : 1]->setChecked(true);
    BuildingTypeAuto();
}

void BBRText12::zoneClicked(int option)
{
    if (edition() == EditionEstonia) {
        // The Estonian variant has no zones to choose: the stored zone stays marked.
        markZoneOption(work_.choice[1]);
        BuildingTypeAuto();
        return;
    }
    zoneOption_ = option;
    // A chosen zone replaces the zone found from the climate.
    if (edition() == EditionBBR15)
        work_.zone2006 = 0;
    else if (edition() <= EditionBBR24)
        work_.zone2008 = 0;
    work_.choice[1] = std::int16_t(option);
    BuildingTypeAuto();
}

void BBRText12::fillCategoryList()
{
    static constexpr int Names[6] = {TextCategorySmallHouse, TextCategorySmallHouseUnder50, TextCategoryApartments,
                                     TextCategorySmallApartments, TextCategoryPremisesModern, TextCategoryPremisesUnder50};
    const QSignalBlocker block(BuildType_Combo);
    if (BuildType_Combo->count() != 6) {
        BuildType_Combo->clear();
        for (int n : Names)
            BuildType_Combo->addItem(c_.texts.Strings(n));
    }
    BuildType_Combo->setCurrentIndex(std::clamp(buildingTypeIndex_, 0, 5));
}

void BBRText12::layoutForEdition()
{
    const Texts& t = c_.texts;
    const int e = edition();
    const bool modern = modernEdition(e);
    const bool estonia = e == EditionEstonia;
    // The Estonian entry has no zone division of its own: the zone options, their bars and the map stay
    // those of the edition shown before (the three-zone division when the window opens on it). They are
    // written anew all the same, so that they follow the language.
    const int zones = estonia && zonesLaidOut_ ? zonesEdition_ : e;
    const bool zonesModern = modernEdition(zones);
    // The zone options and the colours of their bars (option 0 the southernmost).
    std::array<int, 4> captions{};
    std::array<std::uint32_t, 4> bars{};
    int options = 3;
    if (zones == EditionBBR15) {
        captions = {TextSouthernZone, TextNorthernZone, 0, 0};
        bars = {BBRCOLOR(1), BBRCOLOR(3), 0, 0};
        options = 2;
    } else if (zonesModern) {
        captions = {TextZoneI + 3, TextZoneI + 2, TextZoneI + 1, TextZoneI};
        bars = {BBRCOLOR(0), BBRCOLOR(1), BBRCOLOR(2), BBRCOLOR(3)};
        options = 4;
    } else {
        captions = {TextZoneIOlder + 2, TextZoneIOlder + 1, TextZoneIOlder, 0};
        bars = {BBRCOLOR(1), BBRCOLOR(2), BBRCOLOR(3), 0};
    }
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < options;
        ZonSel[std::size_t(i)]->setVisible(shown);
        Picture3[std::size_t(i)]->setVisible(shown);
        if (shown) {
            ZonSel[std::size_t(i)]->setText(t.Strings(captions[std::size_t(i)]));
            colour(Picture3[std::size_t(i)], bars[std::size_t(i)]);
        }
    }
    Image3->setDivision(zones == EditionBBR15 ? 2 : zonesModern ? 4 : 3);
    zonesEdition_ = zones;
    zonesLaidOut_ = true;
    ZonD->setVisible(modern);
    if (modern) {
        colour(ZonD, BBRCOLOR(zoneOption_));
        ZonD->setText(QString::number(4 - zoneOption_));
    }
    for (QRadioButton* b : BuildingTypes)
        b->setVisible(!modern && !estonia);
    BuildType_Combo->setVisible(modern);
    if (modern)
        fillCategoryList();
    const bool electric = ElectricHeat->isChecked();
    const bool swedishFrom16 = e >= EditionBBR16 && e <= EditionBBR24;
    const bool premises = modern ? buildingTypeIndex_ >= CategoryPremises : BuildingTypes[0]->isChecked();
    InstdPw->setVisible(swedishFrom16 && electric);
    AtempData->setVisible(swedishFrom16 && electric);
    qData->setVisible(swedishFrom16 && electric && premises);
    // For premises the box locks the flow at DVUT to the mean flow.
    if (swedishFrom16)
        qsame->setText(t.Strings(premises ? TextLockTheValue : TextSameAsBelowBox));
    FlowSelCH->setVisible(!estonia && premises);
    Help[5]->setVisible(FlowSelCH->isVisibleTo(Settings));
    // Edition 15 sets premises the same limits however they are heated.
    ElectricHeat->setVisible(!(e == EditionBBR15 && premises));
    Help[7]->setVisible(ElectricHeat->isVisibleTo(Settings));

    // The counties of the four-zone division as tooltips; the older divisions' counties are in the help.
    for (int i = 0; i < 4; ++i)
        ZonSel[std::size_t(i)]->setToolTip(zonesModern ? t.Strings(TextZoneCountiesIV + i) : QString());
    // The information on edition 19 belongs to editions 19 to 21, for the kind of building chosen.
    ViewInfo->setVisible(e >= EditionBBR19 && e <= EditionBBR21);
    ViewInfo->setProperty("HelpContextID", BuildingTypes[1]->isChecked() ? 1 : 0);
    // The regulation texts follow the chosen edition; the first edition and the Estonian entry, which the
    // tables do not hold, show the newest.
    const int shownEdition = e >= EditionBBR16 && e <= EditionBBR24 ? e : EditionBBR24;
    const int version = shownEdition == EditionBBR16 ? 16 : shownEdition <= EditionBBR21 ? 19 : 22;
    for (int i = 0; i < 2; ++i) {
        const QString body = QStringLiteral("<p><b>%1</b></p>")
                                 .arg(t.Strings(TextRequirementsOf).arg(Site->itemText(shownEdition)).toHtmlEscaped()) +
                             RequirementTableHtml(t, BBREditionFor(version), i == 0);
        if (BBRTextBody[std::size_t(i)]->text() != body)
            BBRTextBody[std::size_t(i)]->setText(body);
    }
}

void BBRText12::BuildingTypeAuto()
{
    if (loading_ || refreshing_)
        return;
    refreshing_ = true;
    try {
        bool overfull = false;
        averageU_ = c_.averageU ? c_.averageU(overfull) : -1.0;
        // Told at every refresh while a part's net area is below zero.
        if (overfull)
            c_.prompt.message(c_.texts.Strings(TextOverfullPart), Buttons::Ok);
        layoutForEdition();
        composeRequirement();
        PrintEne();
    } catch (const RuntimeError& e) {
        c_.prompt.message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
    refreshing_ = false;
}

void BBRText12::composeShareLine(QLabel* line, QLineEdit* box, int wordText)
{
    const Texts& t = c_.texts;
    const std::optional<double> v = fields_->value(box);
    if (!v)
        return;
    const double s = *v;
    const QString W = t.Strings(wordText);
    const QString P = t.Strings(TextShareAll) + W + t.Strings(TextShareCountsAs);
    const QString U = t.Strings(TextShareNone) + W + t.Strings(TextShareCountsAs);
    // The headings of the table as words inside the sentence.
    const QString property = t.Strings(TextPropertyElectricity).toLower();
    // The whole share names the table's heading; a part names the view's own household electricity.
    const QString heading = t.Strings(TextHouseholdHeading).toLower();
    const QString household = t.Strings(figures_.premises ? TextHouseholdHeading : TextHouseholdDwelling).toLower();
    if (s == 0)
        line->setText(P + heading + U + property);
    else if (s == 100)
        line->setText(P + property + U + heading);
    else
        line->setText(box->text() + t.Strings(TextSharePercentOf) + W + t.Strings(TextShareCountsAs) + property +
                      QStringLiteral(". ") + t.Strings(TextShareRemaining) + plain(float(100 - s)) +
                      t.Strings(TextSharePercentCountsAs) + household);
}

void BBRText12::composeRequirement()
{
    const Texts& t = c_.texts;
    const int e = edition();
    const bool modern = modernEdition(e);
    const bool estonia = e == EditionEstonia;
    const bool electric = ElectricHeat->isChecked();
    const float At = c_.Kr_Totalyta ? c_.Kr_Totalyta() : 0.0f;

    // The derived boxes: the installed power of the heat production, the project's area, the mean flow.
    // A derived flow is shown with two decimals and counts as its box shows it, so that the lines that
    // quote the box work from the figure they quote.
    const std::optional<float> dvutOfRun = dvutFlowOfRun();
    {
        // The area box keeps its signal: the project's area it shows is the one a refused text brings back.
        const QSignalBlocker b1(InstallPower), b3(q), b4(AvFlow);
        // The last calculation's units know the power they bought; before one, the project's units.
        const Primärenergi* units = c_.heatOfRun && c_.heatOfRun() ? c_.heatOfRun() : c_.heat ? c_.heat() : nullptr;
        if (Edi[0]->isChecked() && units)
            InstallPower->setText(NumberFieldText(InstalledElecticalPower(*units, At)));
        InstallPower->setEnabled(!Edi[0]->isChecked());
        if (!Edi[1]->isChecked())
            Atemp->setText(NumberFieldText(At));
        Atemp->setEnabled(Edi[1]->isChecked());
        int kind = 0;
        for (int i = 0; i < 4; ++i)
            if (FlowSel[std::size_t(i)]->isChecked())
                kind = i;
        if (kind < 3) {
            const std::array<float, 3> flows = c_.averageFlows ? c_.averageFlows() : std::array<float, 3>{};
            AvFlow->setText(Format(flows[std::size_t(kind)], QStringLiteral("0.00")));
        } else if (flowKind_ != 3) {
            // Back to the own value: the box shows what the user gave, not the last calculated flow.
            AvFlow->setText(NumberFieldText(ownMeanFlow_));
        } else if (const std::optional<double> own = fields_->value(AvFlow)) {
            ownMeanFlow_ = float(*own);
        }
        flowKind_ = kind;
        AvFlow->setReadOnly(kind < 3);
        if (qsame->isChecked())
            q->setText(AvFlow->text());
        else if (dvutOfRun)
            q->setText(Format(*dvutOfRun, QStringLiteral("0.00")));
        q->setEnabled(!qsame->isChecked());
        q->setReadOnly(dvutOfRun.has_value());
    }

    RequirementInputs in;
    in.edition = e;
    in.dwelling = BuildingTypes[1]->isChecked();
    in.category = buildingTypeIndex_;
    in.zoneOption = zoneOption_;
    in.electric = electric;
    in.Kr_Totalyta = At;
    in.windowArea = number(Atemp, -1);
    in.meanFlow = number(AvFlow, 11);
    in.dvutFlow = qsame->isChecked() ? in.meanFlow : number(q, 10);
    figures_ = EvaluateRequirement(in, tables_);
    if (estonia && zoneOption_ <= 1) {
        // The Estonian rules set one limit for every building.
        figures_.known = true;
        figures_.EnergyLimitValue = 220;
    }

    // Headings and the building-type line.
    ShowType->setText(editionName(t, e));
    const int household = figures_.premises ? TextHouseholdHeading : TextHouseholdDwelling;
    Dayc7->setText(t.Strings(household));
    // The page heading names the category by its short name, the list by its long one.
    static constexpr int ShortCategoryNames[6] = {9991, 9992, 9993, 9994, 9995, 9996};
    const int listed = BuildType_Combo->currentIndex();
    const QString category = !modern ? t.Strings(figures_.premises ? TextPremisesOption : TextDwellingOption)
                             : listed >= 0 && listed < 6 ? t.Strings(ShortCategoryNames[listed])
                                                         : QStringLiteral("?????");
    Dayc3->setText(t.Strings(TextPageHeading) + category);
    // The building-type line names the view (premises or dwelling), whatever category the list holds;
    // the heading above it names the category.
    QString typeLine = t.Strings(TextBuildingTypeLine) + t.Strings(figures_.premises ? TextPremisesOption : TextDwellingOption);
    // The electric-heating box is captioned by the building-type line as it stands before its own words.
    const QString typeLineStart = typeLine;
    if (electric && e >= EditionBBR16 && !estonia)
        typeLine += QLatin1Char(' ') + t.Strings(TextWithElectricHeating);
    // A category without a requirement says so, where the limit would read 9999.
    if (figures_.known && figures_.noRequirement())
        typeLine += QStringLiteral(" (") + t.Strings(TextNoRequirement) + QLatin1Char(')');
    else if (figures_.known)
        typeLine += QStringLiteral(" ( max ") + QString::number(figures_.EnergyLimitValue) + QStringLiteral(" kWh/m²)");
    BuildingTypesLa->setText(typeLine);
    if (e == EditionBBR15)
        ElectricHeat->setText(t.Strings(TextElectricHouse));
    else if (figures_.premises && !modern)
        ElectricHeat->setText(t.Strings(TextElectricPremises));
    else
        ElectricHeat->setText(typeLineStart + QLatin1Char(' ') + t.Strings(TextWithElectricHeating));
    // Premises head their zone line with its name; dwellings give the zone as its option names it.
    QString zoneLine = (figures_.premises ? t.Strings(TextZoneLine) : QString()) + ZonSel[std::size_t(zoneOption_)]->text();
    // Every Swedish edition names the climate the zone was taken for.
    if (!estonia && c_.climateName)
        zoneLine += QStringLiteral(" (") + c_.climateName() + QLatin1Char(')');
    ZonSelLa->setText(zoneLine);

    // The requirement with the flow allowance of premises.
    const bool help = BBRhelp->isChecked();
    for (QWidget* w : rowWidgets_[15])
        w->setVisible(help);
    values_[15][0]->setText(!figures_.known ? QStringLiteral("-")
                            : figures_.noRequirement() ? t.Strings(TextNoRequirement)
                                                       : TwoDecimals(figures_.energyRequirement()));

    // The allowance of a high mean flow (premises).
    const bool flowLines = figures_.premises && !estonia && help;
    const float add = figures_.FlowEnergyAddition;
    const QString coefficient = plain(figures_.FlowEnergyCoefficient);
    // The flow above which the allowance counts, in the same decimal sign as the flows beside it.
    const QString threshold = plain(0.35f);
    // The allowance's formula: the coefficient times the mean flow above the threshold.
    auto formula = [&](const QString& flow) {
        return t.Strings(TextAddition) + QStringLiteral(" = ") + coefficient + QStringLiteral(" * ( ") + flow + QStringLiteral(" - ") +
               threshold + QLatin1Char(')');
    };
    if (add > 0) {
        FlowSelLa[2]->setText(t.Strings(TextAddition) + QLatin1Char(' ') + t.Strings(TextFlowAdditionLine).arg(TwoDecimals(add)));
        // The report's line states the flow as counted (at most 1) and says so.
        FlowSelLa[1]->setText(formula(plain(std::min(in.meanFlow, 1.0f))) + t.Strings(TextFlowLimitedTo1));
        int kind = 0;
        for (int i = 0; i < 4; ++i)
            if (FlowSel[std::size_t(i)]->isChecked())
                kind = i;
        // Where the mean flow comes from: the run's flow of a kind, or the user's own value.
        const QString caption = FlowSel[std::size_t(kind)]->text();
        const QString source = kind == 3 ? caption : t.Strings(kind == 1 ? TextFlowFromRunFor : TextFlowFromRun) + caption;
        FlowSelLa[0]->setText(t.Strings(TextMeanFlow) + AvFlow->text() + QLatin1Char(' ') + t.Strings(TextFlowUnit) +
                              QStringLiteral("  (") + source + QLatin1Char(')'));
    } else {
        FlowSelLa[2]->setText(t.Strings(TextNoFlowAddition));
        FlowSelLa[1]->setText(QString());
        FlowSelLa[0]->setText(t.Strings(TextFlowAtMost));
    }
    for (int i = 0; i < 3; ++i)
        FlowSelLa[std::size_t(i)]->setVisible(flowLines && !FlowSelLa[std::size_t(i)]->text().isEmpty());
    // The settings panel's line: the flow as typed, and the allowance it gives.
    FlowSelLa[3]->setText(formula(AvFlow->text()) + QStringLiteral(" = ") + TwoDecimals(add) + QStringLiteral(" kWh/m2"));
    FlowSelLa[4]->setText(ElectricHeat->text());
    FlowSelLa[4]->setVisible(!figures_.premises && electric && help);

    // The installed electric power and the average U-value. The power lines state the requirement of
    // electric heating whether or not the regulation's requirements are shown.
    const bool power = figures_.power;
    for (QLabel* l : mx)
        l->setVisible(power);
    if (figures_.power) {
        const QString installed = InstallPower->text();
        const float base = figures_.powerBase, x = figures_.areaAddition, y = figures_.flowAddition;
        const float limit = figures_.PowerLimit;
        if (modern) {
            // Editions 22 and 24: the base as it is, the additions as they count.
            mx[0]->setText(t.Strings(TextPowerLine).arg(installed, plain(base), TwoDecimals(x), TwoDecimals(y), TwoDecimals(limit)));
            mx[1]->setText(t.Strings(TextAdditionLargeAtemp) + QStringLiteral(" (") + Format(At, QStringLiteral("0")) +
                           QStringLiteral("m²)= ") + Format(x, QStringLiteral("0.0")));
            mx[2]->setText(t.Strings(TextAdditionHighFlow) + QStringLiteral(" (") + plain(figures_.MaxFlow) + QStringLiteral(")= ") +
                           Format(y, QStringLiteral("0.0")));
        } else {
            // Editions 16 to 21 quote the area where the window's area is the project's.
            const QString quoted = QStringLiteral("(") + Format(in.windowArea, QStringLiteral("0")) + QStringLiteral("m²)");
            if (x > 0.00001f)
                mx[1]->setText(t.Strings(TextAdditionLargeAtemp) +
                               (figures_.areaQuoted ? QStringLiteral(" ") + quoted + QStringLiteral("= ") : QStringLiteral(" = ")) + plain(x));
            else
                mx[1]->setText(t.Strings(TextNoAdditionLargeAtemp) + (figures_.areaQuoted ? quoted : QString()));
            mx[2]->setText(y > 0.001f ? t.Strings(TextAdditionOutdoorAirFlow) + QStringLiteral(" = ") + plain(y)
                                      : t.Strings(TextNoAdditionOutdoorAirFlow));
            if (figures_.premises)
                mx[0]->setText(t.Strings(TextPowerLinePremises)
                                   .arg(installed, TwoDecimals(base), TwoDecimals(x), TwoDecimals(y), TwoDecimals(limit)));
            else
                mx[0]->setText(t.Strings(TextPowerLineDwelling).arg(installed, TwoDecimals(base), TwoDecimals(x), TwoDecimals(limit)));
        }
        // Dwellings have no flow allowance on the power; from edition 22 only premises of normal size
        // have allowances on it at all.
        const bool allowances = !modern || buildingTypeIndex_ == CategoryPremises;
        mx[1]->setVisible(power && allowances);
        mx[2]->setVisible(power && figures_.premises && allowances);
        // Editions 22 and 24 state the limit in whole kW; the older ones as it is (7.95 kW).
        Spec21->setText(t.Strings(TextInstalledPowerLine)
                            .arg(installed, modern ? Format(figures_.PowerLimit, QStringLiteral("0")) : plain(figures_.PowerLimit)));
    }
    // The summary lines of the U-value and the installed power belong to the dwelling's page; premises
    // state their power requirement in the lines above and have none of them.
    Spec21->setVisible(power && !figures_.premises);
    const bool uLine = figures_.umMax > 0 && help && !figures_.premises;
    Spec20->setVisible(uLine);
    if (figures_.umMax > 0)
        Spec20->setText(t.Strings(TextULine).arg(TwoDecimals(averageU_), plain(figures_.umMax)));

    LightPartFLabX->setText(t.Strings(TextRestCountsAs) + t.Strings(household));
    AuxPartFLabX->setText(t.Strings(TextRestCountsAs) + t.Strings(household));
    composeShareLine(LightPartSelLa, LightPartFVal, TextLightingWord);
    composeShareLine(AuxPartSelLa, AuxPartFVal, TextEquipmentWord);
    if (estonia)
        SetFormForEstonia();
}

void BBRText12::SetFormForEstonia()
{
    const Texts& t = c_.texts;
    const QString household = t.Strings(TextHouseholdDwelling);
    const QString category = t.Strings(TextDwellingOption);
    Dayc7->setText(household);
    Dayc3->setText(t.Strings(TextPageHeading) + category);
    // The one limit stands in the requirement row; the building-type line names the building only.
    BuildingTypesLa->setText(t.Strings(TextBuildingTypeLine) + category);
    ZonSelLa->setText(ZonSel[std::size_t(zoneOption_)]->text());
    const bool help = BBRhelp->isChecked();
    ElectricHeat->setText(category + QLatin1Char(' ') + t.Strings(TextWithElectricHeating));
    FlowSelLa[4]->setText(ElectricHeat->text());
    FlowSelLa[4]->setVisible(help && ElectricHeat->isChecked());
    for (int i = 0; i < 3; ++i)
        FlowSelLa[std::size_t(i)]->setVisible(false);
    // The lines below the table belong to the Swedish rules.
    for (QLabel* l : mx)
        l->setVisible(false);
    Spec20->setVisible(false);
    Spec21->setVisible(false);
    LightPartFLabX->setText(t.Strings(TextRestCountsAs) + household);
    AuxPartFLabX->setText(t.Strings(TextRestCountsAs) + household);
    // The share lines name the household electricity too.
    const bool premises = figures_.premises;
    figures_.premises = false;
    composeShareLine(LightPartSelLa, LightPartFVal, TextLightingWord);
    composeShareLine(AuxPartSelLa, AuxPartFVal, TextEquipmentWord);
    figures_.premises = premises;
}

void BBRText12::setValue(int row, int part, const QString& text, bool visible)
{
    QLabel* l = values_[row][std::size_t(part)];
    if (!l)
        return;
    l->setText(text);
    if (part == 0)
        for (QWidget* w : rowWidgets_[row])
            w->setVisible(visible);
}

void BBRText12::PrintEne()
{
    const ResultatClass* result = c_.result ? c_.result() : nullptr;
    const bool estonia = edition() == EditionEstonia;
    if (!result) {
        for (auto& [row, labels] : values_)
            if (row != 15)
                for (QLabel* l : labels)
                    if (l)
                        l->setText(QStringLiteral("-"));
        setValue(20, 0, QStringLiteral("-"), false);
        setValue(18, 0, QStringLiteral("-"), false);
        for (QLabel* weight : chillerWeight_)
            weight->setVisible(false);
        return;
    }
    EnergyBreakdownInputs in;
    in.lightShare = number(LightPartFVal, 0);
    in.auxShare = number(AuxPartFVal, 1);
    in.electric = ElectricHeat->isChecked();
    in.ownCooling = number(MyCool, 12);
    in.fromHeatUnits = Primenergy->isChecked();
    // The energies the units bought are the calculation's, not those of the project's input.
    in.heat = c_.heatOfRun ? c_.heatOfRun() : nullptr;
    in.estonia = estonia;
    in.coolingFactorOne = c_.coolingFactorOne && c_.coolingFactorOne();
    const EnergyBreakdown b = CalcEnergyBreakdown(*result, in);
    // The chillers count three times unless the house is heated by direct electricity or the Estonian
    // rules apply; only a weighted figure carries the mark.
    for (QLabel* weight : chillerWeight_)
        weight->setVisible(!estonia && !in.electric);
    for (auto& [row, labels] : values_) {
        if (row == 15)
            continue;
        for (int part = 0; part < 3; ++part)
            if (labels[std::size_t(part)] && b.shown[std::size_t(row)][std::size_t(part)])
                labels[std::size_t(part)]->setText(TwoDecimals(b(row, part)));
    }
    // Under the Estonian rules the cooling only counts whole (cooling factor 1); else there is none to
    // state, which the district-cooling cell says as a bare 0.
    if (estonia && !in.coolingFactorOne)
        if (QLabel* l = values_[16][0])
            l->setText(QStringLiteral("0"));
    setValue(20, 0, TwoDecimals(b(20, 0)), b.shown[20][0]);
    setValue(18, 0, TwoDecimals(b(18, 0)), estonia);
    if (Label1_0)
        Label1_0->setText(estonia ? QStringLiteral("*  1.5  =") : QStringLiteral("=>"));
}

void BBRText12::storePanel()
{
    const int e = edition();
    work_.values[4] = float(e);
    work_.values[5] = float(zoneOption_);
    int kind = 0;
    for (int i = 0; i < 4; ++i)
        if (FlowSel[std::size_t(i)]->isChecked())
            kind = i;
    work_.values[6] = float(kind);
    work_.values[7] = ElectricHeat->isChecked() ? 1.0f : 0.0f;
    work_.values[8] = BBRhelp->isChecked() ? 1.0f : 0.0f;
    work_.values[9] = Primenergy->isChecked() ? 1.0f : 0.0f;
    const int option = BuildingTypes[1]->isChecked() ? 1 : 0;
    // The building code as the regulation record reads it: the category from edition 22, before it
    // 0 premises and 1 dwelling.
    work_.values[2] = float(modernEdition(e) ? buildingTypeIndex_ : option);
    work_.choice[0] = std::int16_t(modernEdition(e) ? buildingTypeIndex_ : option);
    work_.choice[1] = std::int16_t(zoneOption_);
    work_.choice[2] = std::int16_t(kind);
    // The zone of the climate's division follows the chosen option.
    if (e == EditionBBR15)
        work_.zone2006 = std::int16_t(zoneOption_ == 0 ? 2 : zoneOption_ == 1 ? 1 : 0);
    else if (e >= EditionBBR16 && e <= EditionBBR21)
        work_.zone2008 = std::int16_t(zoneOption_ <= 2 ? 3 - zoneOption_ : 0);
}

void BBRText12::OK_Settings_Click()
{
    if (!fields_->acceptAll())
        return;
    // The Estonian entry, or none, has no climate-zone division to take the zone into.
    const int e = edition();
    if (e < EditionBBR15 || e > EditionBBR24)
        c_.prompt.message(c_.texts.Strings(TextNoUnitChosen), Buttons::Ok);
    storePanel();
    // Left as the window first showed them, the choices are the project's as they were when it opened:
    // an earlier settings OK that changed them is taken back, as the window's own OK would.
    if (c_.storeChoices)
        c_.storeChoices(work_ == shownAtLoad_ ? heldAtLoad_ : work_);
    Settings->setVisible(false);
    BuildingTypeAuto();
}

void BBRText12::ok_Click()
{
    // Every number is checked first; a refused one leaves the project as it was.
    if (!fields_->acceptAll())
        return;
    storePanel();
    // Left as the window showed them, the choices are the project's as they were: the regulation
    // settings take those, and nothing of the window's own reading of them is stored.
    if (c_.store)
        c_.store(work_ == shownAtLoad_ ? heldAtLoad_ : work_);
    accept();
}

void BBRText12::Help_Click(int index)
{
    const Texts& t = c_.texts;
    const int e = edition();
    HelpTimer->start();
    switch (index) {
    case 3:
        // The counties of the zones of the chosen edition's division.
        if (e == EditionBBR15)
            TextInHelp->setText(t.Strings(TextHelpLightShare + 3));
        else if (e >= EditionBBR16 && e <= EditionBBR21)
            TextInHelp->setText(QString(t.Strings(TextHelpThreeZones)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else if (modernEdition(e))
            TextInHelp->setText(ZoneCountiesText(t));
        else
            break;
        HelpRuta->setVisible(true);
        break;
    case 4: {
        // The requirements themselves, for the kind of building the report shows.
        TextInHelp->setText(t.Strings(TextHelpLightShare + 4));
        const bool premises = figures_.premises;
        showPanel(BBRTEXTLOKALER[0], premises);
        showPanel(BBRTEXTLOKALER[1], !premises);
        break;
    }
    case 7:
        TextInHelp->setText(t.Strings(TextHelpElectricHeating));
        HelpRuta->setVisible(true);
        break;
    case 0: case 1: case 2: case 5: case 6:
        TextInHelp->setText(t.Strings(TextHelpLightShare + index));
        HelpRuta->setVisible(true);
        break;
    default:
        break;
    }
}

void BBRText12::Helpok_Click(int index)
{
    HelpTimer->stop();
    switch (index) {
    case 0: case 1: case 2:
        HelpRuta->setVisible(false);
        showPanel(BBRTEXTLOKALER[0], false);
        showPanel(BBRTEXTLOKALER[1], false);
        break;
    case 3:
        showPanel(BBRTEXTLOKALER[0], true);
        showPanel(BBRTEXTLOKALER[1], false);
        break;
    case 4:
        showPanel(BBRTEXTLOKALER[0], false);
        showPanel(BBRTEXTLOKALER[1], true);
        break;
    default:
        break;
    }
}

void BBRText12::ViewInfo_Click()
{
    const int context = ViewInfo->property("HelpContextID").toInt();
    if (context == 1)
        showPanel(BostadInfo, true);
    else if (context == 0)
        showPanel(Lokalinfo, true);
}

void BBRText12::Print_Click()
{
    if (c_.print)
        c_.print(PicBox->grab().toImage(), c_.texts.Strings(TextSpecificEnergyTitle));
}

void BBRText12::SetMenuEs(bool valt)
{
    if (!valt) {
        if (!hiddenForPrint_.empty())
            return;
        // Each control's own state, not whether it shows: a control inside a panel hidden first would
        // otherwise come back hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{ok, CmdPrint, Settings, FlowSelCH}) {
            hiddenForPrint_.emplace_back(w, !w->isHidden());
            w->setVisible(false);
        }
        // The lines saying which building and zone the requirements are for stay on the page only where
        // the page shows the requirements.
        for (QWidget* w : std::initializer_list<QWidget*>{BuildingTypesLa, ZonSelLa}) {
            hiddenForPrint_.emplace_back(w, !w->isHidden());
            w->setVisible(BBRhelp->isChecked());
        }
        return;
    }
    for (const auto& [w, shown] : hiddenForPrint_)
        w->setVisible(shown);
    hiddenForPrint_.clear();
}

void BBRText12::CmdPrint_Click()
{
    SetMenuEs(false);
    if (c_.debugMode && c_.debugMode()) {
        // Only the bare window, for a moment.
        QEventLoop wait;
        const QMetaObject::Connection tick = connect(Timer1, &QTimer::timeout, &wait, &QEventLoop::quit);
        Timer1->start();
        printPending_ = true;
        while (printPending_)
            wait.exec();
        disconnect(tick);
    } else {
        ShowSetting->setVisible(false);
        // A cancelled printer dialog prints nothing.
        if ((!c_.choosePrinter || c_.choosePrinter()) && c_.print)
            c_.print(PicBox->grab().toImage(), c_.texts.Strings(TextSpecificEnergyTitle));
        ShowSetting->setVisible(true);
    }
    SetMenuEs(true);
}

void BBRText12::done(int result)
{
    QDialog::done(result);
}

}  // namespace kr7
