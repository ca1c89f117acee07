/*
 * Builds the report window once and writes figures into it later. The constructor lays out a
 * scrollable white page, where addRow registers each row's value label in values_ under a name.
 * FillData is the one place that reads the checked record: it looks the labels up by those names
 * and writes figures, verdicts and allowance sentences. Show, a change of language in an open
 * report and the return from the settings window all go through FillData. Printing takes a picture
 * of the page as it stands, without filling it again.
 */
#include "results/regulation/bbr_text13.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "results/regulation/regulation_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kr7 {

// Only an allowance above zero gets the sentence with figures; zero or less gives the plain
// no-allowance text. Both figures go through one arg call, the measured flow into %1 and the
// allowance into %2, so the translated text needs both placeholders.
QString AllowanceTextEnergy(const BBR_Class& r, const Texts& texts)
{
    if (r.Luftflöde_Tillskott > 0)
        return texts.Strings(TextAllowanceFlowEnergy)
            .arg(TwoDecimals(r.Luftflöde_ÄrVärde), Format(r.Luftflöde_Tillskott, QStringLiteral("0.0")));
    return texts.Strings(TextNoAllowanceFlowEnergy);
}

// The area is passed in separately because it does not come from the record. It is used only when
// the record holds an allowance, so an area of 0 leaves the other sentence unaffected.
QString AllowanceTextArea(const BBR_Class& r, float Kr_Totalyta, const Texts& texts)
{
    if (r.A_Temp_Tillägg > 0)
        return texts.Strings(TextAllowanceArea)
            .arg(Format(Kr_Totalyta, QStringLiteral("0")), Format(r.A_Temp_Tillägg, QStringLiteral("0.0")));
    return texts.Strings(TextNoAllowanceArea);
}

QString AllowanceTextDvutFlow(const BBR_Class& r, const Texts& texts)
{
    if (r.Luftflöde_DVUT_tillskott > 0)
        return texts.Strings(TextAllowanceDvutFlow)
            .arg(TwoDecimals(r.Luftflöde_DVUT_ÄrVärde), Format(r.Luftflöde_DVUT_tillskott, QStringLiteral("0.0")));
    return texts.Strings(TextNoAllowanceFlowEnergy);
}

// c_ takes over the callbacks, but its texts member is a reference, so the Texts object has to
// outlive this window.
BBRText13::BBRText13(BBRText13Context context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("BBRText13"));
    setProperty("Tag", TextSpecificEnergyTitle);
    auto* outer = new QVBoxLayout(this);

    auto* scroll = scroll_ = Named(new QScrollArea(this), QStringLiteral("VScroll1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // PicBox starts without a parent; setWidget further down hands it to the scroll area, which
    // then owns it together with its labels. Its own white palette gives the page, and the picture
    // of it that is printed, a white ground whatever colours the desktop uses.
    PicBox = Named(new QWidget, QStringLiteral("PicBox"));
    PicBox->setAutoFillBackground(true);
    QPalette white = PicBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    PicBox->setPalette(white);
    auto* page = new QVBoxLayout(PicBox);
    Header = Named(new QLabel(PicBox), QStringLiteral("Header"));
    QFont big = Header->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    Header->setFont(big);
    page->addWidget(Header);
    SEC_HEADER = Named(new QLabel(PicBox), QStringLiteral("SEC_HEADER"));
    SEC_HEADER->setWordWrap(true);
    page->addWidget(SEC_HEADER);

    // The columns are 0 heading, 1 caption, 2 sign, 3 value, 4 unit and 5 a remark beside the
    // unit. Verdicts and allowance sentences start in column 1 and span four columns, so they run
    // under caption, sign, value and unit.
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(2);
    page->addLayout(grid_);
    // The counter gives both the grid row and the number in object names such as Spec_3. A row
    // inserted in the middle therefore renames the headings, captions, signs and units of the rows
    // below it; the value labels keep their names.
    int row = 0;
    addRow(row++, TextReportHeatEnergy, TextRadiatorHeat, "Värme_Radiator", TextReportEnergyUnit);
    addRow(row++, 0, TextReportSupplyAirHeating, "Värme_Ventilation", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextHotWater, "Värme_Varmvatten", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextSum, "Värme_Köpt", TextReportEnergyUnit, "=");
    // The cooling energy stands on its heading's row; district and own cooling follow it.
    addRow(row++, TextReportCoolingEnergy, 0, "Kylenergi", TextReportEnergyUnit);
    addRow(row++, 0, TextDistrictCooling, "Fjärrkyla", TextReportEnergyUnit);
    addRow(row++, 0, TextReportOwnCooling, "FriKyla", TextReportEnergyUnit);
    // The check counts the chillers' electricity three times, as the regulation counts cooling: each of
    // the two rows says so beside its unit.
    for (const auto& [caption, name] : {std::pair{TextCoolingWaterCircuit, "KlylMaskWater"}, std::pair{TextCoolingAir, "KlylMaskAir"}}) {
        const bool first = caption == TextCoolingWaterCircuit;
        // The counter is not advanced here, because the weight label made next belongs on this
        // same row in column 5 and advances it. The first chiller row opens the electricity sum,
        // so it carries the heading and no sign; the second is added with a plus.
        addRow(row, first ? TextPropertyElectricity : 0, caption, name, TextReportEnergyUnit, first ? nullptr : "+");
        grid_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Weight_%1").arg(QLatin1String(name)), TextChillerWeight), row++, 5);
    }
    addRow(row++, 0, TextLighting, "Belysning", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextEquipment, "Maskiner", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextFans, "Fläktar", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextExtraUsers, "Extra", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextSum, "Köpt_Fastighetsel", TextReportEnergyUnit, "=");
    addRow(row++, 0, TextSolarCells, "Solceller", TextReportEnergyUnit, "-");
    addRow(row++, 0, TextSpecificEnergy, "SpecEnergi", TextReportEnergyUnit, "=>");
    addRow(row++, 0, TextEnergyRequirement, "SpecEnergi_Krav", TextReportEnergyUnit);
    SpecEnergi_Godkänd = Named(new QLabel(PicBox), QStringLiteral("SpecEnergi_Godkänd"));
    grid_->addWidget(SpecEnergi_Godkänd, row++, 1, 1, 4);
    TilläggEnergi_1 = Named(new QLabel(PicBox), QStringLiteral("TilläggEnergi_1"));
    grid_->addWidget(TilläggEnergi_1, row++, 1, 1, 4);
    TilläggEnergi_2 = Named(new QLabel(PicBox), QStringLiteral("TilläggEnergi_2"));
    grid_->addWidget(TilläggEnergi_2, row++, 1, 1, 4);
    addRow(row++, 0, TextAverageU, "UM_Ärvärde", TextReportUUnit);
    addRow(row++, 0, TextAverageURequirement, "Um_Krav", TextReportUUnit);
    UMKrav_Godkänd = Named(new QLabel(PicBox), QStringLiteral("UMKrav_Godkänd"));
    grid_->addWidget(UMKrav_Godkänd, row++, 1, 1, 4);
    // The installed power is more than the design power for heating the building and its air: the row
    // says what it holds, beside its unit.
    addRow(row, 0, TextInstalledPower, "ElVärmeEffekt_Ärvärde", TextPowerUnit);
    auto* holds = Named(new QLabel(PicBox), QStringLiteral("ElVärmeEffekt_Innehåll"), TextInstalledPowerHolds);
    holds->setWordWrap(true);
    grid_->addWidget(holds, row++, 5);
    addRow(row++, 0, TextInstalledPowerRequirement, "ElVärmeEffekt_Krav", TextPowerUnit);
    ElVärmeEffekt_Godkänd = Named(new QLabel(PicBox), QStringLiteral("ElVärmeEffekt_Godkänd"));
    grid_->addWidget(ElVärmeEffekt_Godkänd, row++, 1, 1, 4);
    TilläggEffekt_1 = Named(new QLabel(PicBox), QStringLiteral("TilläggEffekt_1"));
    grid_->addWidget(TilläggEffekt_1, row++, 1, 1, 4);
    TilläggEffekt_2 = Named(new QLabel(PicBox), QStringLiteral("TilläggEffekt_2"));
    grid_->addWidget(TilläggEffekt_2, row++, 1, 1, 4);
    addRow(row++, TextHouseholdHeading, TextEquipment, "BrukarEl_Maskiner", TextReportEnergyUnit);
    addRow(row++, 0, TextLighting, "BrukarEl_Belysning", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextExtraUsers, "BrukarEl_Extra", TextReportEnergyUnit, "+");
    addRow(row++, 0, TextSum, "Köpt_BrukarEl", TextReportEnergyUnit, "=");
    auto* note = Named(new QLabel(PicBox), QStringLiteral("Label2"), TextEarlierVersionNote);
    page->addWidget(note);
    page->addStretch(1);
    scroll->setWidget(PicBox);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* print = Named(new QPushButton(this), QStringLiteral("CmdPrint"), TextPrint);
    auto* settings = Named(new QPushButton(this), QStringLiteral("ShowSetting"), TextSettings);
    auto* web = Named(new QPushButton(this), QStringLiteral("ViewInfo_BBR"), TextRegulationPage);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), TextOk);
    buttons->addWidget(print);
    buttons->addWidget(settings);
    buttons->addWidget(web);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    outer->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(settings, &QPushButton::clicked, this, [this] { ShowSetting_Click(); });
    connect(web, &QPushButton::clicked, this, [this] {
        if (c_.openRegulationPage)
            c_.openRegulationPage();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // This takes the whole dialog and so comes after the last widget with a text number has been
    // made.
    SetFormLanguageTexts(*this, c_.texts);
    grid_->setColumnStretch(1, 1);
    resize(920, 720);
}

// A text number of 0, or a null sign, leaves that cell empty; the value label is made in any case.
// PicBox and grid_ must exist before the first call.
void BBRText13::addRow(int row, int headingText, int captionText, const char* valueName, int unitText, const char* sign)
{
    if (headingText != 0) {
        auto* heading = Named(new QLabel(PicBox), QStringLiteral("Dayc_%1").arg(row), headingText);
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        grid_->addWidget(heading, row, 0);
    }
    if (captionText != 0)
        grid_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Spec_%1").arg(row), captionText), row, 1);
    if (sign)
        grid_->addWidget(Named(new QLabel(QString::fromLatin1(sign), PicBox), QStringLiteral("Label1_%1").arg(row)), row, 2);
    auto* v = Named(new QLabel(PicBox), QString::fromUtf8(valueName));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(70);
    grid_->addWidget(v, row, 3);
    // The name is the key FillData uses, so the two spellings must agree to the letter; both go
    // through fromUtf8 because of the Swedish letters. A name used twice would replace the first
    // label in the map, and that label would then stay blank.
    values_[QString::fromUtf8(valueName)] = v;
    if (unitText != 0)
        grid_->addWidget(Named(new QLabel(PicBox), QStringLiteral("Sort_%1").arg(row), unitText), row, 4);
}

// Gives null for an unknown name, where the at() lookups in FillData throw.
QLabel* BBRText13::value(const QString& name) const
{
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : it->second;
}

// Filling comes first because it sets the least width the report needs, and the placing centres
// the window by its width. placed_ is set before the attempt, so the placing is tried once, even
// if it returns early for want of a visible main window.
void BBRText13::Show()
{
    FillData();
    if (!placed_) {
        placed_ = true;
        placeBelowTheMenus();
    }
    show();
    raise();
    activateWindow();
}

void BBRText13::placeBelowTheMenus()
{
    // At its first opening the report stands below the main window's menu bar, which it leaves in reach,
    // over the middle of the main window and no taller than the screen leaves room for below the menus:
    // the report scrolls. Later openings find it where it was left.
    auto* main = qobject_cast<QMainWindow*>(parentWidget() ? parentWidget()->window() : nullptr);
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!main || !main->isVisible() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    // Without a menu bar the top of the main window's own area is used. The clamp then keeps the
    // position on the screen when the main window reaches beyond its edge.
    int top = main->geometry().top();
    if (const QWidget* bar = main->menuWidget())
        top = bar->mapToGlobal(QPoint(0, bar->height())).y();
    top = std::clamp(top, area.top(), area.bottom());
    // Activating the layout brings in the minimum width FillData has just set, so that width()
    // below is the width the window opens with.
    if (QLayout* l = layout())
        l->activate();
    // Room for the title bar and the thin border the window manager is to draw.
    constexpr int TitleAndBorder = 34;
    // QRect's bottom is the last row inside it, hence the + 1. With a bottom of 727 and a top of
    // 60 the room is 728 - 60 - 34 = 634, so a height of 720 shrinks to 634; with a bottom of 1039
    // the room is 946 and 720 stays. The layout's minimum height wins over both.
    resize(width(), std::max(minimumSizeHint().height(), std::min(height(), area.bottom() + 1 - top - TitleAndBorder)));
    // Centred on the main window, then kept within the screen's sides. When the report is wider
    // than the screen, the max in the upper bound keeps it from falling below the lower one, which
    // std::clamp does not allow, and the left edge stays visible.
    const int left = main->geometry().center().x() - width() / 2;
    // The corner of a window not shown yet is its frame's.
    move(std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - width())), top);
}

// A hidden report can be skipped, since Show fills it again before it is seen.
void BBRText13::followLanguage()
{
    if (isVisible())
        FillData();
}

// Weight and colour are set for both outcomes, so a label that was bold red after one check
// returns to plain black when the next one is met.
void BBRText13::setVerdict(QLabel* label, bool met, int metText, int notMetText)
{
    label->setText(c_.texts.Strings(met ? metText : notMetText));
    QFont f = label->font();
    f.setBold(!met);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, met ? QColor(Qt::black) : QColor(Qt::red));
    label->setPalette(p);
}

void BBRText13::FillData()
{
    const Texts& t = c_.texts;
    const bool checked = c_.hasCheck && c_.hasCheck();
    const BBR_Class fallback;
    // The record is used by reference and only during this call, so the next fill sees what a
    // later check left. Before a check a default record stands in, so the heading and the
    // allowance lines can still be composed.
    const BBR_Class& r = checked ? c_.checked() : fallback;
    QString edition = r.VersionsNamn();
    edition.remove(QStringLiteral("SVERIGE "));
    Header->setText(t.Strings(TextReportHeader).arg(edition));
    Header->setProperty("DataText", true);
    SEC_HEADER->setText(t.Strings(TextReportBuilding)
                            .arg(RegulationCategoryName(r, t), QString::number(r.ZON), c_.climateName ? c_.climateName() : QString()));
    SEC_HEADER->setProperty("DataText", true);

    // Each name here needs a row made by addRow, or at() below throws std::out_of_range. A row
    // added there without an entry here stays blank.
    const std::pair<const char*, float> rows[] = {
        {"Värme_Radiator", r.Värme_Radiator_ÄrVärde},
        {"Värme_Ventilation", r.Värme_Ventilation_ÄrVärde},
        {"Värme_Varmvatten", r.Värme_Varmvatten_ÄrVärde},
        {"Värme_Köpt", r.Värme_ÄrVärde},
        {"Kylenergi", r.Kylenergi_ÄrVärde},
        {"Fjärrkyla", r.Fjärrkyla_ÄrVärde},
        {"FriKyla", r.Frikyla_ÄrVärde},
        {"KlylMaskWater", r.Fastighetsel_KlylMaskWater_ÄrVärde},
        {"KlylMaskAir", r.Fastighetsel_KlylMaskAir_ÄrVärde},
        {"Belysning", r.Fastighetsel_Belysning_ÄrVärde},
        {"Maskiner", r.Fastighetsel_Maskiner_ÄrVärde},
        {"Fläktar", r.Fastighetsel_Fläktar_ÄrVärde},
        {"Extra", r.Fastighetsel_Extra_ÄrVärde},
        {"Köpt_Fastighetsel", r.Fastighetsel_ÄrVärde},
        // What the sum takes off: what the cells' electricity covered of the property electricity.
        {"Solceller", r.Solceller_Fastighetsel_ÄrVärde},
        {"SpecEnergi", r.SpecifikEnergi_ÄrVärde},
        {"SpecEnergi_Krav", r.SpecifikEnergi_Max},
        {"UM_Ärvärde", r.UM_Ärvärde},
        {"Um_Krav", r.UM_Max},
        {"ElVärmeEffekt_Ärvärde", r.Effekt_ÄrVärde},
        {"ElVärmeEffekt_Krav", r.Effekt_MaxInstallerad},
        {"BrukarEl_Maskiner", r.Brukarel_Maskiner_ÄrVärde},
        {"BrukarEl_Belysning", r.Brukarel_Belysning_ÄrVärde},
        {"BrukarEl_Extra", r.Brukarel_Extra_ÄrVärde},
        {"Köpt_BrukarEl", r.Brukarel_ÄrVärde},
    };
    for (const auto& [name, v] : rows) {
        QLabel* label = values_.at(QString::fromUtf8(name));
        // Before the first check there is nothing to show; no figure is shown as met.
        label->setText(checked ? TwoDecimals(v) : QStringLiteral("-"));
    }
    // Runs after the loop so that it replaces the figure just written. A limit of 110 stays a
    // number, while 9999 or more reads as no requirement.
    if (checked && r.SpecifikEnergi_Max >= 9999)
        values_.at(QStringLiteral("SpecEnergi_Krav"))->setText(t.Strings(TextNoRequirement));

    if (checked) {
        // The verdicts are the check's own (within the limit counts as met), never worked out again here.
        setVerdict(SpecEnergi_Godkänd, r.Energi_Ok, TextEnergyApproved, TextEnergyNotApproved);
        setVerdict(UMKrav_Godkänd, r.UM_Godkänd, TextUApproved, TextUNotApproved);
        setVerdict(ElVärmeEffekt_Godkänd, r.Effekt_MaxInstallerad_Godkänd != 0, TextPowerApproved, TextPowerNotApproved);
    } else {
        // Font and palette go back to the dialog's own, which clears the bold red an earlier
        // verdict may have left.
        for (QLabel* l : {SpecEnergi_Godkänd, UMKrav_Godkänd, ElVärmeEffekt_Godkänd}) {
            l->setText(t.Strings(TextNotChecked));
            l->setFont(font());
            l->setPalette(palette());
        }
    }
    TilläggEnergi_1->setText(AllowanceTextEnergy(r, t));
    TilläggEnergi_2->setText(QString());
    TilläggEffekt_1->setText(AllowanceTextArea(r, c_.Kr_Totalyta ? c_.Kr_Totalyta() : 0.0f, t));
    TilläggEffekt_2->setText(AllowanceTextDvutFlow(r, t));
    // The window is at least as wide as the report's widest row, so that only the height ever scrolls.
    // The rows' grid sits inside the page's layout, which does not pass a change of its labels' texts
    // down to it before the page is laid out again: both are told, so that the width is that of the rows
    // as they read now (after a change of language, the other language's), not as they read before.
    grid_->invalidate();
    if (QLayout* page = PicBox->layout())
        page->invalidate();
    // Room for the vertical scroll bar is counted in even while it is hidden; otherwise its
    // appearance would narrow the view and bring up a horizontal one.
    scroll_->setMinimumWidth(PicBox->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width());
}

// The callback has to block until the settings window closes, since the refill follows at once and
// would otherwise show the record from before the changes. The refill takes place even when no
// callback is set.
void BBRText13::ShowSetting_Click()
{
    if (c_.openSettingsAndWait)
        c_.openSettingsAndWait();
    FillData();
}

// The grab covers the whole page, including what is scrolled out of view, and leaves out the
// buttons, which sit outside PicBox.
void BBRText13::CmdPrint_Click()
{
    if (!c_.print)
        return;
    c_.print(PicBox->grab().toImage(), c_.texts.Strings(TextSpecificEnergyTitle));
}

}  // namespace kr7
