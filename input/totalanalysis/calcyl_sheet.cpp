/*
 * Shows the profitability calculation of a list of energy measures in a dialog, with editable
 * rows, calculation options, diagram settings and a diagram that follows each accepted change.
 * SheetOfAnalysis turns a finished analysis into the sheet data, which the dialog takes over as
 * sheet_; the controls write into sheet_, the calculator calc_ works on it, and the results go
 * from there to the labels and the picture. A change that affects figures runs Autos_Click, which
 * recalculates, shows and draws, while a change of looks alone runs redraw. The flag building_
 * marks values the dialog itself puts into its boxes, so they are not taken as typing. The number
 * fields and row handlers hold references into sheet_, so the rows must be rebuilt whenever the
 * list of measures changes.
 */
#include "input/totalanalysis/calcyl_sheet.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "model/heatproduction/floor_units.h"
#include "model/totalanalysis/total_analys.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace kr7 {

using profitability::CalcylDiagram;
using profitability::CalcylMeasure;
using profitability::CalcylSheetData;
using profitability::TotalAnalysCalcylClass;

namespace {

// Column heads of the measure list.
constexpr int NameHead = 8664, CostHead = 8665, SavingHead = 8666, LifeHead = 8667, ShownSavingHead = 8668,
              RateHead = 8669, SecondRateHead = 8670, DeleteHead = 8671, HeatHead = 8699, ElHead = 2853;
// Some of these numbers start a run: the views use FirstViewText up to FirstViewText + 4, and the
// diagram list uses FirstDiagramText + k. The texts of such a run must stay consecutive and in the
// order of the list.
constexpr int TotalText = 8672, NewMeasureText = 8673, DeleteTickedText = 8674, PeriodText = 8675,
              CalcRateText = 8676, DemandText = 8677, ShowDemandText = 8678, ShowNamesText = 8679,
              DiagramText = 8680, FirstDiagramText = 8681, MeanLifeLabel = 8690, CostUnitText = 8691,
              SavingUnitText = 8692, CopyText = 8693, CloseText = 8694, ElUseText = 8695, HeatUseText = 8696,
              AnnuityPText = 8697, AnnuityYearsText = 8700, RateYearsText = 8649, ViewText = 6423, FirstViewText = 6424,
              ThousandsText = 6430, MillionsText = 6431, DrawFailedText = 6432;
// The diagram settings: the group, the title, the switches, the curve mode, the axes, the positions and
// the calculation interest of the quoted diagram. Texts of several entries are separated by "|".
constexpr int SettingsText = 2846, TitleFieldText = 2847, SwitchesText = 2848, CurveModeText = 2849,
              AxesText = 2850, PositionsText = 2851, InterestText = 2852, AutoscaleText = 3080,
              FontSizeText = 6553, EnergyUnitsText = 2854;

// How long the message on too few measures keeps silent.
constexpr int ErrorPause = 3000;

QLabel* tagged(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

// The sheet keeps many of its figures as text. This is the form they are stored in, and NVal reads
// them back when a field or a comparison needs the number.
QString shown(double v)
{
    return NumberFieldText(v);
}

// A figure in its box: at most the decimals its size has in the totals, so the kr, kkr, years and kWh
// per m² the sheet takes from an analysis read 21042, 23.1 and 16.6 rather than 21042.38, 23.13885 and
// 16.55955, and a typed 2 or 12.5 stays 2 or 12.5. The sheet keeps the figure itself; only what the box
// shows is rounded.
QString shownFigure(double v)
{
    // The size is judged without the sign, so a negative saving gets as many decimals as a
    // positive one of the same size.
    const double a = std::fabs(v);
    if (a < 1e-10)
        return QStringLiteral("0");
    // From 0.001 up to 100 the steps leave three significant digits: 0.00234 gets 5 decimals,
    // 0.234 gets 3 and 23.4 gets 1. From 100 up there are no decimals, and below 0.001 there are
    // six.
    const int decimals = a < 0.001 ? 6 : a < 0.01 ? 5 : a < 0.1 ? 4 : a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
    QString text = EditableNumberText(v, 'f', decimals);
    const QString point = QLocale().decimalPoint();
    // Zeros are cut only behind a decimal sign. 20 is written with one decimal and goes from 20.0
    // over 20. to 20, the sign itself stopping the loop; 100 is written without decimals and must
    // not be shortened to 1.
    if (decimals > 0 && text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A small negative figure can round to nothing and keep its sign: -0.0000001 with six decimals
    // is trimmed to -0, which is shown as 0.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// One cell of the measure list holding two controls, one above the other or side by side.
QWidget* cellOf(QWidget* parent, QWidget* first, QWidget* second, bool above, int secondStretch = 0)
{
    // The cell becomes the parent of both controls, so deleting the cell deletes them too.
    // buildRows relies on this for the electricity total, where it records only the cell for
    // deletion.
    auto* cell = new QWidget(parent);
    QBoxLayout* line = above ? static_cast<QBoxLayout*>(new QVBoxLayout(cell)) : new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    first->setParent(cell);
    second->setParent(cell);
    line->addWidget(first);
    line->addWidget(second, secondStretch);
    return cell;
}

// Entry k of a text of several entries separated by "|".
QString entryOf(const Texts& texts, int text, int k)
{
    // Entries count from 0, so entry 1 of A|B|C is B. An entry past the last one gives an empty
    // text, not an error.
    return texts.Strings(text).section(u'|', k, k);
}

}  // namespace

// Fills one row for each chosen step of the analysis, then the building's energy use before them.
// Without texts the measures are named by the overload that needs none. Options the analysis does
// not supply keep the defaults of CalcylSheetData.
profitability::CalcylSheetData SheetOfAnalysis(const TotalAnalysClass& a, double floorArea, const Texts* texts)
{
    CalcylSheetData s;
    // The analysis holds the building's kWh a year; the sheet's energies are per m² of floor.
    const auto perM2 = [floorArea](double buildingKWh) {
        return floor_units::kWhPerM2(floor_units::whPerM2(buildingKWh, floorArea));
    };
    // A negative count is taken as no measures, which also makes the count written to Nro 0.
    const int n = std::max<int>(0, a.AntalÅtgärderValda);
    // The steps count from 1, because index 0 of the analysis results stands for the building
    // before any measure, as the energy uses below read it.
    for (int i = 1; i <= n; ++i) {
        CalcylMeasure m;
        // The slot is checked before the measure is looked up. A slot outside the range, or one
        // that holds no measure, still gives a row, named by the slot number, so that the rows
        // keep step with the analysis.
        const int slot = a.ValdÅtgärd(i);
        const TotalAnalysÅtgärdClass* measure =
            slot >= 0 && slot < TotalAnalysMeasureSlots::Count ? a.Åtgärder.at(slot) : nullptr;
        m.MyName = measure ? (texts ? measure->NamnCmx(*texts) : measure->NamnCmx()) : QString::number(slot);
        // The analysis holds kr; the sheet's investments are in thousands.
        m.MyKostp = shown(double(a.kostnad(i)) / 1000.0);
        m.MyTBesp = shown(a.Besparing(0, i));
        m.MyBruk = a.Brukstid(i);
        // What the step saved of each kind against the step before it: kr a year, kWh a year of the
        // building, and kWh a year per m² of floor.
        m.MyEBesp = a.Besparing(1, i);
        m.MyVBesp = a.Besparing(2, i);
        // Kinds 3 and 4 of the analysis are added into one figure here, while kinds 1 and 2 keep
        // fields of their own.
        m.MyOBesp = a.Besparing(3, i) + a.Besparing(4, i);
        m.MyEBespkWh = a.EnergiBesparing(1, i);
        m.MyVBespkWh = a.EnergiBesparing(2, i);
        m.MyEBespkWhM2 = float(perM2(a.EnergiBesparing(1, i)));
        m.MyVBespkWhM2 = float(perM2(a.EnergiBesparing(2, i)));
        s.measures.push_back(m);
    }
    // The sheet carries its number of measures as text beside the list. The two must agree, so
    // buildRows writes it again after each change of the list.
    s.Nro = QString::number(n);
    // The building before any measure.
    s.ElUseKWhM2 = shown(perM2(a.EnergiResult(1, 0)));
    s.HeatUseKWhM2 = shown(perM2(a.EnergiResult(2, 0)));
    // Only an interest above 0 is taken over; at 0 or below, the sheet's own default for the
    // demanded rate stands.
    if (a.LägstaLönsamhetInd > 0)
        s.DemandRentValue = shown(a.LägstaLönsamhetInd);
    return s;
}

// Builds the controls first, then connects the fields and lists, and last fills the rows and
// calculates. That order matters: the showing code uses the settings fields, the rows and the
// picture without checking that most of them exist.
CalcylSheet::CalcylSheet(Prompt& prompt, const Texts& texts, const QString& languageName, CalcylSheetData sheet,
                         QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), sheet_(std::move(sheet))
{
    setObjectName(QStringLiteral("CalcylSheet"));
    setProperty("Tag", calcylsheet::TitleText);
    // The texts are set here for whatever sheet was handed in; SheetOfAnalysis does not fill them.
    sheet_.texts = profitability::CalcylTexts::from(texts);
    // The calculator is given one of two languages: Swedish when the name matches in any letter
    // case, English for each other language.
    calc_.Language = languageName.compare(QLatin1String("Svenska"), Qt::CaseInsensitive) == 0
                         ? QStringLiteral("Svenska")
                         : QStringLiteral("English");
    // The calculator's diagrams are shown with their texts, in the line colour.
    calc_.ShowTexts = true;
    // This and the texts switch must be set before buildSettings runs, because its check boxes
    // take their first state from the calculator.
    calc_.ColorMode = 0;

    auto* outer = new QHBoxLayout(this);
    auto* scroll = Named(new QScrollArea(this), QStringLiteral("ContentScroll"));
    scroll->setWidgetResizable(true);
    auto* content = Named(new QWidget(scroll), QStringLiteral("Content"));
    scroll->setWidget(content);
    auto* left = new QVBoxLayout(content);
    // The measures and the calculation on one page, the diagram settings on the other; the diagram
    // beside both.
    auto* pages = Named(new QTabWidget(this), QStringLiteral("SheetPages"));
    pages->addTab(scroll, texts.Strings(calcylsheet::TitleText));
    outer->addWidget(pages, 13);

    // The measures.
    rowsHost_ = new QWidget(content);
    // Row 0 of the grid holds the heads, the measures follow from row 1, and the totals stand in
    // the row after the last measure.
    rowsGrid_ = new QGridLayout(rowsHost_);
    rowsGrid_->setContentsMargins(0, 0, 0, 0);
    // The position in this list is the column number. buildRows places its boxes and labels by the
    // same numbers, 0 for the name up to 9 for the tick, so a change of order here must be made
    // there too.
    const int heads[] = {NameHead, CostHead, SavingHead, LifeHead, HeatHead, ElHead, ShownSavingHead, RateHead,
                         SecondRateHead, DeleteHead};
    for (int c = 0; c < int(std::size(heads)); ++c) {
        auto* h = tagged(rowsHost_, QStringLiteral("Head_%1").arg(c), heads[c]);
        h->setWordWrap(true);
        if (heads[c] != ElHead) {
            rowsGrid_->addWidget(h, 0, c);
            continue;
        }
        // The electricity savings per m² are typed in the unit of the list under their head.
        unit_ = Named(new QComboBox(rowsHost_), QStringLiteral("ebespSortIn_0"));
        for (int k = 0; k < 2; ++k) {
            sheet_.ebespSortInText[std::size_t(k)] = entryOf(texts, EnergyUnitsText, k);
            unit_->addItem(sheet_.ebespSortInText[std::size_t(k)]);
        }
        unit_->setCurrentIndex(std::clamp<int>(sheet_.ebespSortIn[0], 0, 1));
        // The bracketed unit is made after both unit texts are in place. The stored choice is
        // clamped because it indexes an array of two: a stored 5 would take entry 1.
        for (int k = 0; k < 2; ++k)
            sheet_.SortLabel[std::size_t(k)] = QStringLiteral("[") +
                                               sheet_.ebespSortInText[std::size_t(std::clamp<int>(sheet_.ebespSortIn[std::size_t(k)], 0, 1))] +
                                               QStringLiteral("]");
        rowsGrid_->addWidget(cellOf(rowsHost_, h, unit_, true), 0, c);
    }
    rowsGrid_->setColumnStretch(0, 3);
    left->addWidget(rowsHost_);
    auto* rowButtons = new QHBoxLayout;
    auto* add = Named(new QPushButton(content), QStringLiteral("NewMeasure"), NewMeasureText);
    delete_ = Named(new QPushButton(content), QStringLiteral("Command3"), DeleteTickedText);
    rowButtons->addWidget(add);
    rowButtons->addWidget(delete_);
    rowButtons->addStretch(1);
    left->addLayout(rowButtons);

    // The options, one to a line.
    auto* options = new QGridLayout;
    // The helpers below share this line counter and move it on after placing their control, so the
    // order of the calls is the order on the page.
    int r = 0;
    const auto field = [&](const QString& name, int text) {
        auto* box = Named(new QLineEdit(content), name);
        options->addWidget(tagged(content, name + QStringLiteral("Label"), text), r, 0);
        options->addWidget(box, r++, 1);
        return box;
    };
    const auto check = [&](const QString& name, int text) {
        auto* box = Named(new QCheckBox(content), name, text);
        options->addWidget(box, r++, 1);
        return box;
    };
    // The place of an item in the list is the value stored in the sheet's options, so the items
    // must keep their order.
    const auto combo = [&](const QString& name, int text, std::initializer_list<int> items) {
        auto* box = Named(new QComboBox(content), name);
        for (int t : items)
            box->addItem(texts.Strings(t));
        options->addWidget(tagged(content, name + QStringLiteral("Label"), text), r, 0);
        options->addWidget(box, r++, 1);
        return box;
    };
    // The box is also kept as a member, since redraw writes into it when a diagram sets the period
    // itself.
    auto* years = years_ = field(QStringLiteral("YearsValue"), PeriodText);
    auto* calcRate = field(QStringLiteral("KalkylRenta"), CalcRateText);
    auto* demand = field(QStringLiteral("DemandRentValue"), DemandText);
    auto* showDemand = check(QStringLiteral("ShowDemand"), ShowDemandText);
    totalMode_ = combo(QStringLiteral("TotalMode"), ViewText,
                       {FirstViewText, FirstViewText + 1, FirstViewText + 2, FirstViewText + 3, FirstViewText + 4});
    cfc_ = combo(QStringLiteral("CFC"), CostUnitText, {profitability::MoneyText, ThousandsText, MillionsText});
    cfb_ = combo(QStringLiteral("CFB"), SavingUnitText, {profitability::MoneyText, ThousandsText, MillionsText});
    auto* showNames = check(QStringLiteral("ShowNames"), ShowNamesText);
    meanLife_ = field(QStringLiteral("MeanLifeText"), MeanLifeLabel);
    meanLife_->setReadOnly(true);
    classes_ = Named(new QLabel(content), QStringLiteral("Antal_brukstider"));
    options->addWidget(classes_, r++, 0, 1, 2);
    // Three check boxes, each with a colour field beside it. Captions, colours and visibility come
    // from the sheet and are set in showSheet after each calculation.
    for (int k = 0; k < 3; ++k) {
        drk_[k] = Named(new QCheckBox(content), QStringLiteral("DRK_%1").arg(k));
        drkf_[k] = Named(new QLabel(content), QStringLiteral("DRKF_%1").arg(k));
        drkf_[k]->setFixedSize(24, 16);
        // Without the filled background the palette colour that showSheet sets would not be
        // painted on the label.
        drkf_[k]->setAutoFillBackground(true);
        auto* line = new QHBoxLayout;
        line->addWidget(drkf_[k]);
        line->addWidget(drk_[k], 1);
        options->addLayout(line, r++, 0, 1, 2);
    }
    auto* elUse = field(QStringLiteral("ElUseKWhM2"), ElUseText);
    auto* heatUse = field(QStringLiteral("HeatUseKWhM2"), HeatUseText);
    auto* annuityP = field(QStringLiteral("Pt_1_0"), AnnuityPText);
    // Two boxes of years, for two diagrams: each caption names its diagram (both read "Antal år").
    auto* annuityN = field(QStringLiteral("Pt_1_1"), AnnuityYearsText);
    rate_ = Named(new QLabel(content), QStringLiteral("Ct_1_0"));
    rate_->setProperty("DataText", true);
    options->addWidget(rate_, r++, 1);
    auto* rateYears = field(QStringLiteral("Value_0"), RateYearsText);
    options->setColumnStretch(2, 1);
    left->addLayout(options);
    left->addStretch(1);
    auto* settingsScroll = Named(new QScrollArea(this), QStringLiteral("SettingsScroll"));
    settingsScroll->setWidgetResizable(true);
    // The settings page is made while the constructor still runs, before the diagram list and the
    // picture exist. It also creates the fields and axis boxes that showScale needs at the first
    // calculation.
    settingsScroll->setWidget(buildSettings(settingsScroll));
    pages->addTab(settingsScroll, texts.Strings(SettingsText));

    // The diagram.
    auto* right = new QVBoxLayout;
    auto* choice = new QHBoxLayout;
    choice->addWidget(tagged(this, QStringLiteral("DiagramKindLabel"), DiagramText));
    diagram_ = Named(new QComboBox(this), QStringLiteral("DiagramKind"));
    // The entries stand in the order of CalcylDiagram, because redraw turns the list index
    // directly into that type.
    for (int k = 0; k < profitability::CalcylDiagramCount; ++k)
        diagram_->addItem(texts.Strings(FirstDiagramText + k));
    choice->addWidget(diagram_, 1);
    right->addLayout(choice);
    picture_ = Named(new PictureBox(this), QStringLiteral("Picture1"));
    picture_->setMinimumSize(420, 360);
    // The diagram is drawn for the picture's size: a new size draws it again.
    picture_->installEventFilter(this);
    right->addWidget(picture_, 1);
    auto* buttons = new QHBoxLayout;
    auto* copy = Named(new QPushButton(this), QStringLiteral("CopyDiagram"), CopyText);
    auto* close = Named(new QPushButton(this), QStringLiteral("Close"), CloseText);
    close->setProperty("CancelsInput", true);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(close);
    right->addLayout(buttons);
    outer->addLayout(right, 10);
    // This reaches the option boxes only: the boxes of the measure rows are made later and get
    // widths of their own in buildRows, and the settings page lies outside this content.
    for (QLineEdit* b : content->findChildren<QLineEdit*>())
        b->setMaximumWidth(110);

    // The drawing target must point to the picture before the first redraw, which the
    // constructor's last call brings about.
    target_.DrawArea = picture_;
    target_.Draw = 1;

    // Each start gives one pause of 3000 ms, after which the calculator is told that it has
    // passed. Autos_Click starts the timer when the sheet asks for it.
    errorTimer_ = new QTimer(this);
    errorTimer_->setSingleShot(true);
    errorTimer_->setInterval(ErrorPause);
    connect(errorTimer_, &QTimer::timeout, this, [this] { calc_.CalcErrorTimerTick(sheet_); });

    // The options' number fields: a refused value keeps the sheet's own.
    fields_ = std::make_unique<NumberFields>(prompt_, texts_, this);
    // Binds a box to a figure the sheet keeps as text. The field reads it through NVal, and each
    // accepted change while typing stores the new text and recalculates. The captured reference
    // points into sheet_, a member of the dialog, so it stays valid as long as the box does.
    const auto textField = [this](QLineEdit* box, int name, double min, double max, QString& value,
                                  NumberFields::Formatter format = {}) {
        fields_->add(box, name, min, max, [&value] { return profitability::NVal(value); },
                     [&value](double v) { value = shown(v); }, std::move(format));
        onNumber(*fields_, box, [this, &value](double v) {
            value = shown(v);
            Autos_Click();
        });
    };
    // Periods, uses and the annuity's figures are not negative (the annuity above 0: the search for its
    // years halves towards it); a rate lies above -100 % a year, the present value dividing by 1 + rate.
    constexpr double High = input_ranges::SingleMax, LowestRate = input_ranges::LowestRate;
    textField(years, PeriodText, 0, High, sheet_.YearsValue);
    textField(calcRate, CalcRateText, LowestRate, High, sheet_.OptionVALUE.KalkylRenta);
    textField(demand, DemandText, LowestRate, High, sheet_.DemandRentValue);
    textField(elUse, ElUseText, 0, High, sheet_.ElUseKWhM2, shownFigure);
    textField(heatUse, HeatUseText, 0, High, sheet_.HeatUseKWhM2, shownFigure);
    textField(annuityP, AnnuityPText, input_ranges::SmallestPositive, High, sheet_.Pt_1[0]);
    textField(annuityN, AnnuityYearsText, 0, High, sheet_.Pt_1[1]);
    textField(rateYears, RateYearsText, 0, High, sheet_.Value_0);
    {
        // The number fields are already connected, so the flag keeps this first showing from
        // counting as typing and starting a calculation for each box. The check boxes and lists
        // get their handlers only below, after their values are set.
        building_ = true;
        fields_->showAll();
        showDemand->setChecked(sheet_.ShowDemand == 1);
        showNames->setChecked(sheet_.ShowNames == 1);
        cfc_->setCurrentIndex(std::clamp<int>(sheet_.OptionVALUE.CFC, 0, 2));
        cfb_->setCurrentIndex(std::clamp<int>(sheet_.OptionVALUE.CFB, 0, 2));
        totalMode_->setCurrentIndex(std::clamp<int>(sheet_.OptionVALUE.TotalMode, 0, 4));
        for (int k = 0; k < 3; ++k)
            drk_[k]->setChecked(sheet_.DRK[std::size_t(k)] == 1);
        building_ = false;
    }
    onChange(showDemand, [this](bool on) {
        sheet_.ShowDemand = on ? 1 : 0;
        redraw();
    });
    onChange(showNames, [this](bool on) {
        sheet_.ShowNames = on ? 1 : 0;
        redraw();
    });
    // The three class switches only choose what is drawn, so a redraw is enough; the money units
    // and the view below need a new calculation.
    for (int k = 0; k < 3; ++k)
        onChange(drk_[k], [this, k](bool on) {
            sheet_.DRK[std::size_t(k)] = on ? 1 : 0;
            redraw();
        });
    onChange(cfc_, [this](int i) {
        // A list with nothing chosen reports -1, which is stored as 0, the first entry.
        sheet_.OptionVALUE.CFC = std::int16_t(std::max(i, 0));
        Autos_Click();
    });
    onChange(cfb_, [this](int i) {
        sheet_.OptionVALUE.CFB = std::int16_t(std::max(i, 0));
        Autos_Click();
    });
    onChange(totalMode_, [this](int i) {
        // The view is held both in the sheet's options and in the calculator. Both are set
        // together here, and once more at the end of the constructor, so that they do not drift
        // apart.
        sheet_.OptionVALUE.TotalMode = calc_.TotalMode = std::int16_t(std::max(i, 0));
        Autos_Click();
    });
    onChange(diagram_, [this](int) { redraw(); });
    // The activated signal comes only from the user's own choice, not from setCurrentIndex. It
    // also comes when the present entry is chosen again, which energyUnitChanged notices by
    // comparing the unit before and after.
    connect(unit_, &QComboBox::activated, this, [this](int i) { energyUnitChanged(i); });
    onClick(add, [this] { addMeasure(); });
    onClick(delete_, [this] {
        calc_.FocusCommand3();
        deleteTicked();
    });
    onClick(copy, [this] { CopyDiagramToClipboard(); });
    onClick(close, [this] { reject(); });

    calc_.TotalMode = sheet_.OptionVALUE.TotalMode;
    SetFormLanguageTexts(*this, texts_);
    resize(1360, 720);
    // The rows must exist before the first calculation, because showSheet writes the results into
    // their labels and into the labels of the totals.
    buildRows();
    Autos_Click();
}

CalcylSheet::~CalcylSheet() = default;

// Calls accept for each change that the field reads as a valid number within its limits. The
// handler keeps a reference to fields, so that object must live at least as long as the box can
// send changes.
void CalcylSheet::onNumber(NumberFields& fields, QLineEdit* box, std::function<void(double)> accept)
{
    // A value the field refuses keeps the sheet's own; the sheet's own showing is no edit.
    onChange(box, [this, &fields, box, accept = std::move(accept)](const QString&) {
        if (building_)
            return;
        if (const auto v = fields.value(box))
            accept(*v);
    });
}

// Makes the second page and binds its controls straight to the sheet's options and the calculator.
// Most changes here only draw again; the automatic scale is the exception and recalculates.
QWidget* CalcylSheet::buildSettings(QWidget* parent)
{
    const Texts& t = texts_;
    profitability::CalcylOptions& o = sheet_.OptionVALUE;
    auto* box = Named(new QWidget(parent), QStringLiteral("OptionVALUE"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(3, 1);
    // The stretch on a row far below the last control gathers the spare height there and keeps the
    // settings together at the top.
    grid->setRowStretch(99, 1);
    // The helpers label and edit place their control on this line without moving on, since a line
    // may hold a caption and two boxes. The code after them advances it when the line is full.
    int r = 0;
    const auto label = [&](const QString& name, const QString& caption) {
        auto* l = Named(new QLabel(box), name);
        l->setText(caption);
        grid->addWidget(l, r, 0);
        return l;
    };
    const auto edit = [&](const QString& name, int column) {
        auto* e = Named(new QLineEdit(box), name);
        e->setMaximumWidth(110);
        grid->addWidget(e, r, column);
        return e;
    };

    label(QStringLiteral("DiagramTitleLabel"), t.Strings(TitleFieldText));
    auto* title = Named(new QLineEdit(box), QStringLiteral("DiagramTitle"));
    grid->addWidget(title, r++, 1, 1, 2);
    title->setText(sheet_.DiagramTitle);
    onChange(title, [this](const QString& text) {
        sheet_.DiagramTitle = text;
        redraw();
    });

    // The switches: the calculator's texts and colours, then the options of the measures' labels.
    // Entry k of the switches' text captions switch k; the texts switch is the calculator's own.
    const std::pair<const char*, std::int16_t*> switches[] = {
        {"ShowTexts", nullptr},          {"ColorMode", &calc_.ColorMode},   {"ShowNrInGraph", &o.ShowNrInGraph},
        {"ShowNameInGraph", &o.ShowNameInGraph}, {"ShowPercentInGraph", &o.ShowPercentInGraph},
        {"ShowPercentage", &o.ShowPercentage},   {"ShowListInGraph", &o.ShowListInGraph},
        {"Advanced", &o.Advanced},               {"UseKalkylRenta", &o.UseKalkylRenta}};
    // The switches fill two columns: switch 0 stands to the left and 1 to the right on the first
    // line, and the ninth, switch 8, to the left on the fifth. The captions go by the same number,
    // so the order must match the entries of the text.
    for (std::size_t k = 0; k < std::size(switches); ++k) {
        // A null pointer marks the texts switch, which is a bool in the calculator, while the
        // others are numbers holding 1 for on and 0 for off. The pointers lead into members of the
        // dialog and stay valid with it.
        std::int16_t* value = switches[k].second;
        auto* c = Named(new QCheckBox(box), QString::fromLatin1(switches[k].first));
        c->setText(entryOf(t, SwitchesText, int(k)));
        grid->addWidget(c, r + int(k) / 2, int(k) % 2 == 0 ? 0 : 1, 1, int(k) % 2 == 0 ? 1 : 2);
        c->setChecked(value ? *value == 1 : calc_.ShowTexts);
        onChange(c, [this, value](bool on) {
            if (value)
                *value = on ? 1 : 0;
            else
                calc_.ShowTexts = on;
            redraw();
        });
    }
    // Rounded up to whole lines: nine switches take (9 + 1) / 2 = 5.
    r += int(std::size(switches) + 1) / 2;

    label(QStringLiteral("OkorrPlymLabel"), entryOf(t, CurveModeText, 0));
    auto* mode = Named(new QComboBox(box), QStringLiteral("OkorrPlym"));
    // Entry 0 of the text is the caption, so the choices are entries 1 to 3 while the stored mode
    // runs from 0 to 2.
    for (int k = 1; k <= 3; ++k)
        mode->addItem(entryOf(t, CurveModeText, k));
    mode->setCurrentIndex(std::clamp<int>(o.OkorrPlym, 0, 2));
    grid->addWidget(mode, r++, 1, 1, 2);
    onChange(mode, [this](int i) {
        sheet_.OptionVALUE.OkorrPlym = std::int16_t(std::max(i, 0));
        redraw();
    });
    label(QStringLiteral("IntRentLabel"), entryOf(t, InterestText, 0));
    auto* interest = Named(new QComboBox(box), QStringLiteral("IntRent"));
    interest->addItem(entryOf(t, InterestText, 1));
    interest->addItem(entryOf(t, InterestText, 2));
    // 0 chooses the first entry, and a stored value other than 0 is shown as the second.
    interest->setCurrentIndex(o.IntRent == 0 ? 0 : 1);
    grid->addWidget(interest, r++, 1, 1, 2);
    onChange(interest, [this](int i) {
        sheet_.OptionVALUE.IntRent = std::int16_t(std::max(i, 0));
        redraw();
    });

    // The axes: scaled by the recalculation from the sums, or typed when the automatic scale is off.
    autoscale_ = Named(new QCheckBox(box), QStringLiteral("Autoscale"), AutoscaleText);
    autoscale_->setChecked(o.Autoscale == 1);
    grid->addWidget(autoscale_, r++, 0, 1, 3);
    // The settings have their own set of fields, so that showScale can show them anew without
    // touching the calculation's boxes on the first page.
    settingFields_ = std::make_unique<NumberFields>(prompt_, texts_, this);
    // For figures the sheet keeps as text. A typed value is only drawn: a recalculation would pass
    // through showScale and write all the settings boxes again while the user is still typing in
    // one.
    const auto number = [this](QLineEdit* e, int text, int entry, double min, double max, QString& value) {
        settingFields_->add(
            e, [text, entry](const Texts& x) { return entryOf(x, text, entry); }, min, max,
            [&value] { return profitability::NVal(value); }, [&value](double v) { value = shown(v); });
        onNumber(*settingFields_, e, [this, &value](double v) {
            value = shown(v);
            redraw();
        });
    };
    // The same binding for options kept as numbers, which need no way through text.
    const auto real = [this](QLineEdit* e, int text, int entry, double min, double max, double& value) {
        settingFields_->add(
            e, [text, entry](const Texts& x) { return entryOf(x, text, entry); }, min, max,
            [&value] { return value; }, [&value](double v) { value = v; });
        onNumber(*settingFields_, e, [this, &value](double v) {
            value = v;
            redraw();
        });
    };
    label(QStringLiteral("MsX0Label"), entryOf(t, AxesText, 0));
    scale_[0] = edit(QStringLiteral("MsX0"), 1);
    scale_[1] = edit(QStringLiteral("MsP0"), 2);
    ++r;
    label(QStringLiteral("MsX1Label"), entryOf(t, AxesText, 1));
    scale_[2] = edit(QStringLiteral("MsX1"), 1);
    scale_[3] = edit(QStringLiteral("MsP1"), 2);
    ++r;
    // An axis runs from 0 to its end, on either side of 0 (an end of 0 leaves the diagram no scale, which
    // the drawing says); a step that is not positive draws that axis without its grid.
    number(scale_[0], AxesText, 0, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.MsX0);
    number(scale_[1], AxesText, 0, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.MsP0);
    number(scale_[2], AxesText, 1, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.MsX1);
    number(scale_[3], AxesText, 1, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.MsP1);
    onChange(autoscale_, [this](bool on) {
        sheet_.OptionVALUE.Autoscale = on ? 1 : 0;
        Autos_Click();
    });

    auto* font = Named(new QLineEdit(box), QStringLiteral("Fontsize"));
    font->setMaximumWidth(110);
    auto* fontLabel = Named(new QLabel(box), QStringLiteral("FontsizeLabel"), FontSizeText);
    grid->addWidget(fontLabel, r, 0);
    grid->addWidget(font, r++, 1);
    settingFields_->add(font, FontSizeText, input_ranges::SmallestPositive, input_ranges::SingleMax, [&o] { return o.Fontsize; }, [&o](double v) { o.Fontsize = v; });
    onNumber(*settingFields_, font, [this](double v) {
        sheet_.OptionVALUE.Fontsize = v;
        redraw();
    });
    label(QStringLiteral("XPosLabel"), entryOf(t, PositionsText, 0));
    real(edit(QStringLiteral("XPos"), 1), PositionsText, 0, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.XPos);
    real(edit(QStringLiteral("YPos"), 2), PositionsText, 0, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.YPos);
    ++r;
    label(QStringLiteral("XposAtCurveLabel"), entryOf(t, PositionsText, 1));
    real(edit(QStringLiteral("XposAtCurve"), 1), PositionsText, 1, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.XposAtCurve);
    real(edit(QStringLiteral("YposAtCurve"), 2), PositionsText, 1, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, o.YposAtCurve);
    ++r;
    // The handlers are already connected, so the flag keeps the first showing from reaching them.
    building_ = true;
    settingFields_->showAll();
    building_ = false;
    return box;
}

// Shows the settings fields anew and locks the four axis boxes while the scale is automatic. The
// earlier state of building_ is put back rather than cleared, so a call from within another
// showing does not end that one too early.
void CalcylSheet::showScale()
{
    // The automatic scale writes its axes; typed ones are the user's while it is off.
    const bool automatic = sheet_.OptionVALUE.Autoscale == 1;
    const bool was = building_;
    building_ = true;
    settingFields_->showAll();
    building_ = was;
    for (QLineEdit* e : scale_)
        e->setReadOnly(automatic);
}

// Only watches: after the redraw the event goes on to the base class, whose answer is returned, so
// the picture still handles its own resizing.
bool CalcylSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_ && event->type() == QEvent::Resize)
        redraw();
    return QDialog::eventFilter(watched, event);
}

// Turns the chosen money units into the calculator's factors. It runs before each calculation and
// each drawing, so the factors follow the sheet even if a handler has only changed the options.
void CalcylSheet::factorsFromSelectors()
{
    calc_.CFC = TotalAnalysCalcylClass::factorOf(sheet_.OptionVALUE.CFC);
    calc_.CFB = TotalAnalysCalcylClass::factorOf(sheet_.OptionVALUE.CFB);
}

// Throws away all row controls and makes them again from sheet_.measures. It must run after each
// change in the number of measures, since the new fields refer directly to the list's elements and
// the old references may no longer hold.
void CalcylSheet::buildRows()
{
    building_ = true;
    // The widgets go before rowFields_ is replaced, because the handlers of the old boxes refer to
    // the old set of fields. The callers are the constructor and the buttons outside the rows, so
    // no row control is deleted from within its own handler.
    for (QWidget* w : rowWidgets_)
        delete w;
    rowWidgets_.clear();
    rows_.clear();
    rowFields_ = std::make_unique<NumberFields>(prompt_, texts_, this);
    for (std::size_t i = 0; i < sheet_.measures.size(); ++i) {
        CalcylMeasure& m = sheet_.measures[i];
        const int line = int(i) + 1;
        const auto box = [&](const char* name, int column) {
            auto* b = Named(new QLineEdit(rowsHost_), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            rowsGrid_->addWidget(b, line, column);
            rowWidgets_.push_back(b);
            return b;
        };
        const auto label = [&](const char* name, int column) {
            auto* l = Named(new QLabel(rowsHost_), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setAutoFillBackground(true);
            rowsGrid_->addWidget(l, line, column);
            rowWidgets_.push_back(l);
            return l;
        };
        Row row{};
        row.name = box("MyName", 0);
        row.name->setMinimumWidth(100);
        row.cost = box("MyKostp", 1);
        row.saving = box("MyTBesp", 2);
        row.life = box("MyBruk", 3);
        row.heat = box("MyVBespkWhM2", 4);
        row.el = box("MyEBespkWhM2", 5);
        for (QLineEdit* b : {row.cost, row.life})
            b->setMaximumWidth(52);
        for (QLineEdit* b : {row.heat, row.el})
            b->setMaximumWidth(68);
        row.saving->setMaximumWidth(90);
        row.saving->setMinimumWidth(72);
        row.besp = label("besp", 6);
        row.lv = label("LV", 7);
        row.lvx = label("LVX", 8);
        row.del = Named(new QCheckBox(rowsHost_), QStringLiteral("DelAct_%1").arg(i));
        rowsGrid_->addWidget(row.del, line, 9);
        rowWidgets_.push_back(row.del);
        row.name->setText(m.MyName);
        row.del->setChecked(m.MyDelAct == 1);

        // Names the field by its column head without the accelerator sign, followed by the line
        // number as the user counts it, so that the boxes of one column can be told apart.
        const auto named = [line](int head) {
            return [head, line](const Texts& t) {
                return NumberFields::withoutAccelerators(t.Strings(head)) + QStringLiteral(" ") + QString::number(line);
            };
        };
        // Investment and total saving are kept as text, the other figures of a row as float. These
        // two helpers give both kinds the same getter and setter form, so that one function can
        // bind them all.
        const auto text = [](QString& v) {
            return std::pair<NumberFields::Getter, NumberFields::Setter>{
                [&v] { return profitability::NVal(v); }, [&v](double x) { v = shown(x); }};
        };
        const auto number = [](float& v) {
            return std::pair<NumberFields::Getter, NumberFields::Setter>{[&v] { return double(v); },
                                                                         [&v](double x) { v = float(x); }};
        };
        // The box shows the rounded form, but the setter here runs only for typing, not while
        // building_ is set. A figure of 23.13885 shown as 23.1 therefore stays 23.13885 in the
        // sheet until the user changes it.
        const auto add = [&](QLineEdit* b, int head, double min, double max,
                             std::pair<NumberFields::Getter, NumberFields::Setter> io) {
            rowFields_->add(b, named(head), min, max, io.first, io.second, shownFigure);
            const auto set = io.second;
            onNumber(*rowFields_, b, [this, set](double v) {
                set(v);
                Autos_Click();
            });
        };
        add(row.cost, CostHead, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, text(m.MyKostp));
        add(row.saving, SavingHead, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, text(m.MyTBesp));
        // A service life is not negative; a saving of heat or electricity may be negative (more use).
        add(row.life, LifeHead, 0, input_ranges::SingleMax, number(m.MyBruk));
        add(row.heat, HeatHead, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, number(m.MyVBespkWhM2));
        add(row.el, ElHead, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, number(m.MyEBespkWhM2));
        // The handler goes by index and not by reference. A new name changes no figure, so the
        // diagram alone is drawn again.
        onChange(row.name, [this, i](const QString& t) {
            if (building_)
                return;
            sheet_.measures[i].MyName = t;
            redraw();
        });
        onChange(row.del, [this, i](bool on) {
            if (building_)
                return;
            calc_.FocusDelAct();
            // The calculator takes the tick and leaves in the sheet whether the delete button may
            // be used. The row itself stays until deleteTicked runs.
            calc_.DelActChange(int(i), on ? 1 : 0, sheet_);
            delete_->setEnabled(sheet_.Command3Enabled);
        });
        rows_.push_back(row);
    }
    rowFields_->showAll();
    sumTitle_ = tagged(rowsHost_, QStringLiteral("SumLabel_0"), TotalText);
    // The form's texts were set before the rows were made, and the rows are rebuilt later as well,
    // so the label gets its caption here.
    sumTitle_->setText(texts_.Strings(TotalText));
    rowWidgets_.push_back(sumTitle_);
    const int below = int(sheet_.measures.size()) + 1;
    rowsGrid_->addWidget(sumTitle_, below, 0);
    // The totals under their columns: investment, the savings per m² of heat and electricity, the
    // shown saving, and the package's rate under the second rate in the accumulated views.
    static constexpr std::pair<int, int> totals[] = {{1, 1}, {3, 4}, {5, 5}, {7, 6}, {8, 7}, {9, 8}};
    // The old entries point to labels deleted at the start of the rebuild and must not reach
    // showSheet.
    sums_.clear();
    // The first number is the index in the sheet's SumLabel, the second the grid column: {3, 4}
    // puts total 3 under the heat saving.
    for (const auto& [k, column] : totals) {
        auto* l = Named(new QLabel(rowsHost_), QStringLiteral("SumLabel_%1").arg(k));
        l->setProperty("DataText", true);
        if (k >= 7)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sums_.push_back({k, l});
        // The electricity total shares its cell with the unit label. It is not recorded in
        // rowWidgets_ by itself, since deleting the cell deletes it and it would otherwise be
        // deleted twice.
        if (k != 5) {
            rowWidgets_.push_back(l);
            rowsGrid_->addWidget(l, below, column);
            continue;
        }
        // The electricity total in the unit of its list.
        sortLabel_ = Named(new QLabel(rowsHost_), QStringLiteral("SortLabel_3"));
        sortLabel_->setText(sheet_.SortLabel[0]);
        QWidget* cell = cellOf(rowsHost_, l, sortLabel_, false, 1);
        rowWidgets_.push_back(cell);
        rowsGrid_->addWidget(cell, below, column);
    }
    sheet_.Nro = QString::number(sheet_.measures.size());
    delete_->setEnabled(false);
    building_ = false;
}

// The common way for changes that affect figures: sets the factors, lets the calculator fill the
// sheet, then shows the results and draws. If the calculation fails, the user is told and the
// results on the screen stay as they were.
void CalcylSheet::Autos_Click()
{
    factorsFromSelectors();
    try {
        calc_.Autos_Click(sheet_, prompt_);
    } catch (const RuntimeError& e) {
        prompt_.message(texts_.Strings(DrawFailedText) + QStringLiteral(" ") + e.description(), Buttons::Ok,
                        Icon::Exclamation);
        return;
    }
    // A pause already running is left alone, since starting it again at each recalculation would
    // lengthen the silence for as long as the user keeps typing.
    if (sheet_.CalcErrorTimerEnabled && !errorTimer_->isActive())
        errorTimer_->start();
    showSheet();
    redraw();
}

// Copies the calculated texts, colours and visibility from the sheet to the labels. The typing
// boxes of the rows are left untouched, so the cursor stays where it is when a calculation follows
// a keystroke.
void CalcylSheet::showSheet()
{
    // The loop stops at the shorter of the two lists, so a row without a calculated result, or a
    // result without a row, is passed over.
    for (std::size_t j = 0; j < rows_.size() && j < sheet_.rows.size(); ++j) {
        const profitability::CalcylRowDisplay& d = sheet_.rows[j];
        rows_[j].besp->setText(d.besp);
        rows_[j].lv->setText(d.LV);
        rows_[j].lvx->setText(d.LVX);
        // A row without a colour of its own gets the button colour explicitly; otherwise the
        // colour of an earlier calculation would stay on the label.
        QPalette pal = rows_[j].lv->palette();
        pal.setColor(QPalette::Window, d.LVBackColor ? colorFromNumber(*d.LVBackColor)
                                                     : QApplication::palette().color(QPalette::Button));
        rows_[j].lv->setPalette(pal);
    }
    showScale();
    const std::int16_t view = sheet_.OptionVALUE.TotalMode;
    for (const auto& [k, label] : sums_) {
        label->setText(sheet_.SumLabel[std::size_t(k)]);
        // The package's rate belongs to the accumulated views only: another view has none to show.
        if (k == 9)
            label->setVisible(view == 3 || view == 4);
        // The totals of the per-m² columns lean as the energy view places them.
        if (k == 3 || k == 5)
            label->setAlignment((sheet_.SumLabelAlignment[std::size_t(k)] == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    }
    sortLabel_->setText(sheet_.SortLabel[0]);
    meanLife_->setText(sheet_.MeanLifeText);
    classes_->setText(sheet_.AntalBrukstiderCaption);
    classes_->setVisible(sheet_.AntalBrukstiderVisible);
    for (int k = 0; k < 3; ++k) {
        drk_[k]->setText(sheet_.DRKCaption[std::size_t(k)]);
        drk_[k]->setVisible(sheet_.DRKVisible[std::size_t(k)]);
        drkf_[k]->setVisible(sheet_.DRKFVisible[std::size_t(k)]);
        QPalette pal = drkf_[k]->palette();
        pal.setColor(QPalette::Window, colorFromNumber(sheet_.DRKF[std::size_t(k)]));
        drkf_[k]->setPalette(pal);
    }
}

// Draws the chosen diagram and then brings the boxes in line with what the drawing may have
// changed in the sheet. It does nothing while the dialog fills its own boxes or before the picture
// exists.
void CalcylSheet::redraw()
{
    if (building_ || !picture_)
        return;
    factorsFromSelectors();
    const auto kind = CalcylDiagram(std::clamp(diagram_->currentIndex(), 0, profitability::CalcylDiagramCount - 1));
    // The positions are noted before the drawing, because the only sign that the drawing has moved
    // the list is that they differ afterwards.
    const double listX = sheet_.OptionVALUE.XPos, listY = sheet_.OptionVALUE.YPos;
    try {
        profitability::DrawCalcylDiagram(kind, {target_, calc_, sheet_, texts_, prompt_});
    } catch (const RuntimeError& e) {
        prompt_.message(texts_.Strings(DrawFailedText) + QStringLiteral(" ") + e.description(), Buttons::Ok,
                        Icon::Exclamation);
    }
    // The present-value curves move a list standing outside the diagram back into it and keep the new
    // place: the position boxes show it, so that what they show is what the next diagram uses.
    for (const auto& [name, before, now] : {std::tuple{"XPos", listX, sheet_.OptionVALUE.XPos},
                                            std::tuple{"YPos", listY, sheet_.OptionVALUE.YPos}})
        if (before != now)
            if (auto* box = findChild<QLineEdit*>(QLatin1String(name)); box && settingFields_) {
                // The box is filled under the flag, as its handler would otherwise take the new
                // place as typing and start another redraw from within this one. The earlier state
                // is then restored.
                const bool was = building_;
                building_ = true;
                settingFields_->show(box);
                building_ = was;
            }
    rate_->setText(sheet_.Ct_1_0);
    // The quoted diagram takes the longest service life as its period and writes it into the sheet:
    // the period box shows it.
    if (profitability::NVal(years_->text()) != profitability::NVal(sheet_.YearsValue)) {
        const bool was = building_;
        building_ = true;
        years_->setText(sheet_.YearsValue);
        building_ = was;
    }
    picture_->update();
}

// Lets the calculator change the unit, converts the electricity savings already entered, and
// recalculates. If the change fails, the savings keep their values, since the conversion comes
// after it.
void CalcylSheet::energyUnitChanged(int listIndex)
{
    const std::int16_t before = sheet_.SOEBespData[0];
    calc_.FocusEBesp();
    factorsFromSelectors();
    try {
        calc_.EBespUnitChange(0, std::int16_t(listIndex), sheet_, prompt_);
    } catch (const RuntimeError& e) {
        prompt_.message(texts_.Strings(DrawFailedText) + QStringLiteral(" ") + e.description(), Buttons::Ok,
                        Icon::Exclamation);
        return;
    }
    // A new unit shows the same savings in it: 5 kWh/m² become 0.005 MWh/m².
    const std::int16_t after = sheet_.SOEBespData[0];
    // The units the calculator holds before and after decide, not the index from the list.
    // Choosing the same unit again, or a change the calculator did not carry out, converts
    // nothing.
    if (after != before && (after == 0 || after == 1) && (before == 0 || before == 1)) {
        // The factor is the old unit's size over the new one's: 0.001 from kWh to MWh, which makes
        // 5 into 0.005, and 1000 on the way back. Only the electricity column is converted.
        const double factor = double(profitability::UnitToBase(before, 1)) / profitability::UnitToBase(after, 1);
        for (profitability::CalcylMeasure& m : sheet_.measures)
            m.MyEBespkWhM2 = float(m.MyEBespkWhM2 * factor);
        // The boxes show the converted values under the flag, so their rounded form is not read
        // back into the sheet.
        building_ = true;
        rowFields_->showAll();
        building_ = false;
    }
    Autos_Click();
}

void CalcylSheet::addMeasure()
{
    CalcylMeasure m;
    m.MyKostp = QStringLiteral("0");
    m.MyTBesp = QStringLiteral("0");
    // The new measure takes the service life of the last one in the list, or 10 years when the
    // list is empty.
    m.MyBruk = sheet_.measures.empty() ? 10 : sheet_.measures.back().MyBruk;
    sheet_.measures.push_back(m);
    // Adding to the vector can move its elements, which the fields of the existing rows refer to,
    // so the rows are rebuilt at once, before anything reads a field.
    buildRows();
    Autos_Click();
}

// Keeps the measures without a tick in their order and replaces the list by them. The rows are
// rebuilt directly afterwards, as their fields still refer to the replaced list.
void CalcylSheet::deleteTicked()
{
    std::vector<CalcylMeasure> kept;
    for (const CalcylMeasure& m : sheet_.measures)
        if (m.MyDelAct != 1)
            kept.push_back(m);
    sheet_.measures = std::move(kept);
    buildRows();
    Autos_Click();
}

// Puts the diagram on the clipboard as an image, as it was last drawn; nothing is calculated or
// drawn anew for the copy.
void CalcylSheet::CopyDiagramToClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picture_->picture());
}

}  // namespace kr7
