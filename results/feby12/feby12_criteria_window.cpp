/*
 * Lets the user check and edit the figures behind a heat-loss and an energy requirement, for two
 * kinds of house that share one window class. Form_Load copies the project's record into work_,
 * and the controls then edit that copy. A changed figure goes through refresh, which reads the
 * calculation's inputs, renews the automatic values and the sum, and ends in SkrivKrav, which
 * writes the sentences and the picture. Ok_Click alone carries work_ back to the project.
 * FormReady is down while code fills the controls, so that their signals store nothing.
 */
#include "results/feby12/feby12_criteria_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "results/feby12/requirement_chart.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The window's language texts; a list text holds its items apart by "|".
namespace T {
// The values run on from the first, so the order here must match the order of the texts:
// PictureTitles, 35 places after MethodZone, is 9161 + 35 = 9196. A name put in the middle shifts
// those after it.
enum : int {
    MethodZone = Feby12CriteriaTexts,  // 9161
    MethodDvut,
    ZoneLabel,
    ZoneItems,  // the three climate zones
    DvutLabel,
    DvutUnit,
    HoursLabel,
    HoursUnit,
    ReferenceButton,
    ReferenceItems,  // the five reference operating times, each ending in its hours
    ReferencePlaceholder,
    Heading,
    RowLabels,  // the thirteen value rows
    Units,      // energy per floor area, U-value, area, flow
    Manual,
    Electric,
    Mixed,
    MixedPrinted,
    Choose,
    MaxHeatLoss,  // the four sentences, each with its figure at %1
    MaxEnergy,
    HeatLoss,
    Energy,
    Print,
    Ok,
    Cancel,
    Exposures,  // several sides, one side
    Shielding,  // none, moderate, heavy
    PanelOk,
    PanelCancel,
    MiniCaption,
    PassiveCaption,
    MiniPrintTitle,
    PassivePrintTitle,
    Auto,
    PictureTitles,  // 9196: the result picture's two titles and its requirement word
};
// The sum of mixed fuels weights each carrier: its row and the sentence with its figure say so.
constexpr int WeightedSum = 9522, WeightedSumTerms = 9523;
}  // namespace T

// Item i of a list text.
QString Item(const QString& list, int i) { return list.split(u'|').value(i); }

// The bounds go to the number field of the row. A row with hasAuto shows its AT box and must also
// have a flag in autoFlag.
struct RowDef {
    int unit;  // item of the unit list, -1 for a figure without unit ("-")
    bool hasAuto;
    double min, max;
};

// The value rows (labels: item r of the row list); the average U-value is in W/(m²·K). An energy, a
// U-value, an area, a flow or a coefficient is not negative, an unbalanced flow has either sign, an
// efficiency is a share of 0..1.
constexpr double High = input_ranges::SingleMax, Low = input_ranges::AnyFinite.min;
// The position in this table is the row number that rowValue, storeRow, autoFlag and the label
// list also go by, so a row cannot be moved here alone. Row 4 is the calculated sum; it gets no
// number field, and its zero bounds are not used.
constexpr RowDef RowDefs[Feby12CriteriaWindow::Rows] = {
    {0, true, 0, High},  {0, true, 0, High},     {0, true, 0, High},  {0, true, 0, High}, {0, false, 0, 0},
    {1, true, 0, High},  {2, true, 0, High},     {3, true, 0, High},  {3, false, Low, High},
    {-1, false, 0, High}, {-1, false, 0, High}, {3, true, 0, High},  {-1, true, 0, 1},
};
// These bound both the items read from the list texts and, for the zones, the stored numbers that
// Form_Load accepts as a choice.
constexpr int ZoneCount = 3, ReferenceCount = 5;
// The leakage coefficient e by shielding (none, moderate, heavy) and exposure (several sides, one side),
// and f by exposure.
constexpr float CoefficientE[3][2] = {{0.10f, 0.03f}, {0.07f, 0.02f}, {0.04f, 0.01f}};
constexpr float CoefficientF[2] = {15, 20};
// The same figures as they stand in the coefficient panel: entry 2 * s + x is e for shielding s
// and exposure x, entry 6 + x is f. A change in either number table has to be made here too.
const char* const KoeffTexts[8] = {"0.10", "0.03", "0.07", "0.02", "0.04", "0.01", "15", "20"};

// A number as the window writes it: the shortest form of the single-precision value.
QString Text(float v) { return PlainText(DynamicValue(v)); }

// Hands back the label it was given, so that a label can be created, named and assigned in one
// expression.
QLabel* Named(QLabel* l, const QString& name)
{
    l->setObjectName(name);
    return l;
}

}  // namespace

// The controls must exist before setTexts writes on them. The project's values come later, with
// Form_Load.
Feby12CriteriaWindow::Feby12CriteriaWindow(Feby12WindowContext& context, int captionText, QString style,
                                           bool passive, QWidget* parent)
    : QDialog(parent), c_(context), captionText_(captionText), style_(std::move(style)), passive_(passive)
{
    build();
    setTexts();
}

QString Feby12CriteriaWindow::text(int n) const { return c_.texts.Strings(n); }

// A list text with too few items gives an empty string for the missing ones.
QString Feby12CriteriaWindow::item(int n, int i) const { return Item(c_.texts.Strings(n), i); }

QString Feby12CriteriaWindow::rowLabel(int row) const { return Item(c_.texts.Strings(T::RowLabels), row); }

// Writes captions only and leaves values and choices alone, so it can be repeated at a change of
// language. Row 4 gets its plain label here; SkrivKrav puts back the label of the weighted sum
// where that applies.
void Feby12CriteriaWindow::setTexts()
{
    setWindowTitle(text(captionText_));
    CalcMethod_I[0]->setText(text(T::MethodZone));
    CalcMethod_I[1]->setText(text(T::MethodDvut));
    zoneLabel_->setText(text(T::ZoneLabel));
    dvutLabel_->setText(text(T::DvutLabel));
    dvutUnit_->setText(text(T::DvutUnit));
    hoursLabel_->setText(text(T::HoursLabel));
    hoursUnit_->setText(text(T::HoursUnit));
    Verksamhetstid_Referensvärde->setText(text(T::ReferenceButton));
    Verksamhetstid_Avbryt->setText(text(T::Cancel));
    Verksamhetstid_RefLista->setPlaceholderText(text(T::ReferencePlaceholder));
    heading_->setText(text(T::Heading));
    for (int r = 0; r < Rows; ++r) {
        Names[r]->setText(rowLabel(r));
        Sort[r]->setText(RowDefs[r].unit < 0 ? QStringLiteral("-") : item(T::Units, RowDefs[r].unit));
        AT[r]->setText(text(T::Auto));
    }
    El_värmd->setText(text(T::Electric));
    Blandade->setText(text(T::Mixed));
    select_->setText(text(T::Choose));
    print_->setText(text(T::Print));
    ok_->setText(text(T::Ok));
    cancel_->setText(text(T::Cancel));
    for (int x = 0; x < 2; ++x)
        CheckKoeff_1[x]->setText(item(T::Exposures, x));
    for (int s = 0; s < 3; ++s)
        shieldingTexts_[s]->setText(item(T::Shielding, s));
    // The panel's line for f borrows the label of row 10, the row that this coefficient ends up
    // in.
    coefficientF_->setText(rowLabel(10));
    Ok_1->setText(text(T::PanelOk));
    cancel1_->setText(text(T::PanelCancel));
}

// Rebuilds the three lists in the present language while keeping each choice by its position,
// which works because the items keep their order from one language to another.
void Feby12CriteriaWindow::fillLists()
{
    // The old state is put back at the end instead of simply true: Form_Load calls this with
    // FormReady down and needs it to stay down until the controls are filled.
    const bool ready = FormReady;
    FormReady = false;
    auto refill = [](QComboBox* box, const QStringList& items) {
        const int chosen = box->currentIndex();
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        // With no choice the index is -1 and stays so; a position past the end of a shorter list
        // also becomes no choice.
        box->setCurrentIndex(chosen < items.size() ? chosen : -1);
    };
    QStringList zones, references, stations;
    for (int i = 0; i < ZoneCount; ++i)
        zones << item(T::ZoneItems, i);
    for (int i = 0; i < ReferenceCount; ++i)
        references << item(T::ReferenceItems, i);
    // Stations count from 1 and list items from 0, so item i stands for station i + 1. The figure
    // after the dash is the one that choosing the station writes into DVUT_12.
    for (int i = 1; i <= stations_.DUT_Antal; ++i)
        stations << stations_.DUT_ORT(i) + QStringLiteral(" - ") + Text(stations_.DUT_DUT(i, 12));
    refill(Klimatzon, zones);
    refill(Verksamhetstid_RefLista, references);
    refill(DVUT_12_Lista, stations);
    FormReady = ready;
}

// A hidden window gets its new captions and lists here, but its sentences and picture wait for the
// SkrivKrav at the end of Form_Load.
void Feby12CriteriaWindow::followLanguage()
{
    setTexts();
    fillLists();
    if (isVisible())
        SkrivKrav();
}

Feby12CriteriaWindow::~Feby12CriteriaWindow() = default;

// Gives a reference into the project's own record, asked for anew at each call. Writing through it
// changes the project, so edits go to work_ and only Ok_Click assigns to it.
FEBY12_PAM_Class& Feby12CriteriaWindow::projectRecord() const
{
    FEBY12_class& r = c_.record();
    return passive_ ? r.Passivhus : r.Minienergihus;
}

// Creates the controls once and connects them as it goes.
void Feby12CriteriaWindow::build()
{
    // Comes first because the loop over the value rows already registers its boxes here.
    fields_ = std::make_unique<NumberFields>(c_.prompt, c_.texts, this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    int row = 0;
    for (int i = 0; i < 2; ++i) {
        CalcMethod_I[i] = new QRadioButton(this);
        CalcMethod_I[i]->setObjectName(QStringLiteral("CalcMethod_I_%1").arg(i));
        grid->addWidget(CalcMethod_I[i], row++, 0, 1, 4);
    }
    // Listening to one button is enough: the two exclude each other, so choosing either one
    // toggles this one.
    connect(CalcMethod_I[1], &QRadioButton::toggled, this, [this](bool on) {
        if (!FormReady)
            return;
        work_.CalcMethod_I = on ? 1 : 0;
        SkrivKrav();
    });

    zoneLabel_ = new QLabel(this);
    grid->addWidget(zoneLabel_, row, 0);
    Klimatzon = new QComboBox(this);
    Klimatzon->setObjectName(QStringLiteral("Klimatzon"));
    grid->addWidget(Klimatzon, row++, 1, 1, 3);
    // The lists act on every choice, also of the item already chosen.
    onChoice(Klimatzon, [this](int i) {
        if (!FormReady || i < 0)
            return;
        // The record counts zones from 1: the second item, index 1, is stored as 2. Clearing the
        // automatic flag marks the zone as the user's own choice.
        work_.Klimatzon_ = std::int16_t(i + 1);
        work_.Klimatzon_Auto = 0;
        SkrivKrav();
    });

    dvutLabel_ = new QLabel(this);
    grid->addWidget(dvutLabel_, row, 0);
    DVUT_12 = new QLineEdit(this);
    DVUT_12->setObjectName(QStringLiteral("DVUT_12"));
    DVUT_12->setMinimumWidth(90);
    grid->addWidget(DVUT_12, row, 1);
    dvutUnit_ = new QLabel(this);
    grid->addWidget(dvutUnit_, row, 2);
    DVUT_12_Lista = new QComboBox(this);
    DVUT_12_Lista->setObjectName(QStringLiteral("DVUT_12_Lista"));
    DVUT_12_Lista->setProperty("DataText", true);  // the climate stations by name
    grid->addWidget(DVUT_12_Lista, row++, 3);
    connect(DVUT_12, &QLineEdit::textChanged, this, &Feby12CriteriaWindow::DVUT_12_Change);
    onChoice(DVUT_12_Lista, [this](int i) {
        if (!FormReady || i < 0)
            return;
        // The station is stored before the text is set, because a changed text runs DVUT_12_Change
        // at once, and that reads the criteria from work_.
        work_.Ort_ = std::int16_t(i + 1);
        work_.Ort_Auto = 0;
        DVUT_12->setText(Text(stations_.DUT_DUT(i + 1, 12)));
        // Needed also after setText: if the new station has the same temperature as the text
        // already shows, the box sends no signal and nothing else would redraw.
        SkrivKrav();
    });

    hoursLabel_ = new QLabel(this);
    grid->addWidget(hoursLabel_, row, 0);
    Verksamhetstid = new QLineEdit(this);
    Verksamhetstid->setObjectName(QStringLiteral("Verksamhetstid"));
    Verksamhetstid->setMinimumWidth(90);
    grid->addWidget(Verksamhetstid, row, 1);
    hoursUnit_ = new QLabel(this);
    grid->addWidget(hoursUnit_, row, 2);
    auto* reference = new QHBoxLayout;
    Verksamhetstid_Referensvärde = new QPushButton(this);
    Verksamhetstid_Referensvärde->setObjectName(QStringLiteral("Verksamhetstid_Referensvärde"));
    Verksamhetstid_RefLista = new QComboBox(this);
    Verksamhetstid_RefLista->setObjectName(QStringLiteral("Verksamhetstid_RefLista"));
    Verksamhetstid_Avbryt = new QPushButton(this);
    Verksamhetstid_Avbryt->setObjectName(QStringLiteral("Verksamhetstid_Avbryt"));
    reference->addWidget(Verksamhetstid_Referensvärde, 1);
    reference->addWidget(Verksamhetstid_RefLista, 1);
    reference->addWidget(Verksamhetstid_Avbryt);
    grid->addLayout(reference, row++, 3);
    connect(Verksamhetstid, &QLineEdit::textChanged, this, &Feby12CriteriaWindow::Verksamhetstid_Change);
    // The button lies over the list and its Avbryt: one of the two shows at a time.
    auto showReference = [this](bool button) {
        Verksamhetstid_Referensvärde->setVisible(button);
        Verksamhetstid_RefLista->setVisible(!button);
        Verksamhetstid_Avbryt->setVisible(!button);
    };
    connect(Verksamhetstid_Referensvärde, &QPushButton::clicked, this, [showReference] { showReference(false); });
    connect(Verksamhetstid_Avbryt, &QPushButton::clicked, this, [showReference] { showReference(true); });
    onChoice(Verksamhetstid_RefLista, [this](int i) { Verksamhetstid_RefLista_Click(i); });
    showReference(true);

    heading_ = new QLabel(this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    grid->addWidget(heading_, row++, 0, 1, 4);

    // Kept because the controls to the right are placed against the value rows: the heating boxes
    // beside rows 0 to 3, the coefficient button beside row 9 and the picture beside rows 5 to 12.
    const int firstValueRow = row;
    for (int r = 0; r < Rows; ++r) {
        const RowDef& d = RowDefs[r];
        Names[r] = Named(new QLabel(this), QStringLiteral("Names_%1").arg(r));
        ET[r] = new QLineEdit(QStringLiteral("0"), this);
        ET[r]->setObjectName(QStringLiteral("ET_%1").arg(r));
        ET[r]->setMinimumWidth(90);
        ET[r]->setMaximumWidth(120);
        Sort[r] = Named(new QLabel(this), QStringLiteral("Sort_%1").arg(r));
        AT[r] = new QCheckBox(this);
        AT[r]->setObjectName(QStringLiteral("AT_%1").arg(r));
        // A row without an automatic value has its box too, only hidden, so that loops over AT
        // need no null test.
        AT[r]->setVisible(d.hasAuto);
        const int gridRow = firstValueRow + r;
        grid->addWidget(Names[r], gridRow, 0);
        grid->addWidget(ET[r], gridRow, 1);
        grid->addWidget(Sort[r], gridRow, 2);
        grid->addWidget(AT[r], gridRow, 3);
        connect(ET[r], &QLineEdit::textChanged, this, [this, r] { ET_Change(r); });
        connect(AT[r], &QCheckBox::toggled, this, [this, r] { AT_Click(r); });
        // Row 4 shows a result and takes no input, so there is nothing to check or store for it.
        if (r != 4) {
            fields_->add(
                ET[r], [r](const Texts& t) { return Item(t.Strings(T::RowLabels), r); }, d.min, d.max, [this, r] { return double(rowValue(r)); },
                [this, r](double v) {
                    // While a row is automatic, the text in its box is a calculated figure and
                    // must not overwrite the user's own stored value. A null flag means that the
                    // row has no automatic value and may be stored directly.
                    const std::int16_t* flag = autoFlag(r);
                    if (!flag || *flag == 0)
                        storeRow(r, float(v));
                },
                [](double v) { return Text(float(v)); });
        }
    }
    fields_->add(
        DVUT_12, [](const Texts& t) { return t.Strings(T::DvutLabel); }, Low, High,
        [this] { return double(criteria().DVUT_12()); },
        [this](double v) {
            // Accepting the figure that is already in force must not end the automatic
            // temperature. The comparison is in single precision because that is how the record
            // holds it.
            if (float(v) != criteria().DVUT_12()) {
                work_.DVUT_12_ = float(v);
                work_.DVUT_12_Auto = 0;
            }
        },
        [](double v) { return Text(float(v)); });
    fields_->add(
        Verksamhetstid, [](const Texts& t) { return t.Strings(T::HoursLabel); }, 0, 168,
        [this] { return double(work_.Verksamhetstid); }, [this](double v) { work_.Verksamhetstid = float(v); },
        [](double v) { return Text(float(v)); });

    // Beside the energy rows: the heating type; beside the building rows: the result picture.
    auto* heating = new QVBoxLayout;
    El_värmd = new QCheckBox(this);
    El_värmd->setObjectName(QStringLiteral("El_värmd"));
    Blandade = new QCheckBox(this);
    Blandade->setObjectName(QStringLiteral("Blandade"));
    heating->addWidget(El_värmd);
    heating->addWidget(Blandade);
    heating->addStretch(1);
    grid->addLayout(heating, firstValueRow, 4, 4, 1);
    // toggled also fires when code sets the box, which is how heatingClicked gets the record of
    // the other box cleared.
    connect(El_värmd, &QCheckBox::toggled, this, [this] { heatingClicked(true); });
    connect(Blandade, &QCheckBox::toggled, this, [this] { heatingClicked(false); });

    select_ = new QPushButton(this);
    select_->setObjectName(QStringLiteral("Select_E_and_F"));
    grid->addWidget(select_, firstValueRow + 9, 3);
    connect(select_, &QPushButton::clicked, this, &Feby12CriteriaWindow::Select_E_and_F_Click);

    ResPic = new PictureBox(this);
    ResPic->setObjectName(QStringLiteral("ResPic"));
    ResPic->setMinimumSize(300, 260);
    grid->addWidget(ResPic, firstValueRow + 5, 4, 8, 1);

    auto* bottom = new QHBoxLayout;
    auto* sentences = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Label6[i] = Named(new QLabel(this), QStringLiteral("Label6_%1").arg(i));
        sentences->addWidget(Label6[i]);
    }
    bottom->addLayout(sentences, 1);
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("Print"));
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("Ok"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setProperty("CancelsInput", true);
    for (QPushButton* b : {print_, ok_, cancel_})
        bottom->addWidget(b, 0, Qt::AlignBottom);
    connect(print_, &QPushButton::clicked, this, &Feby12CriteriaWindow::Print_Click);
    connect(ok_, &QPushButton::clicked, this, &Feby12CriteriaWindow::Ok_Click);
    connect(cancel_, &QPushButton::clicked, this, &Feby12CriteriaWindow::Cancel_Click);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(bottom);
    buildCoefficientPanel();
}

// Builds the panel that picks e and f by exposure and shielding. It is a child of the window but
// in none of its layouts, so Select_E_and_F_Click gives it its size at every opening.
void Feby12CriteriaWindow::buildCoefficientPanel()
{
    PCQLÄCK_Picture = new QFrame(this);
    PCQLÄCK_Picture->setObjectName(QStringLiteral("PCQLÄCK_Picture"));
    PCQLÄCK_Picture->setAutoFillBackground(true);
    PCQLÄCK_Picture->setFrameShape(QFrame::Box);
    auto* g = new QGridLayout(PCQLÄCK_Picture);
    for (int x = 0; x < 2; ++x) {
        CheckKoeff_1[x] = new QCheckBox(PCQLÄCK_Picture);
        CheckKoeff_1[x]->setObjectName(QStringLiteral("CheckKoeff_1_%1").arg(x));
        g->addWidget(CheckKoeff_1[x], 0, 2 + x);
        // clicked comes from the user only, not from setChecked, so clearing the other boxes does
        // not call these handlers again.
        connect(CheckKoeff_1[x], &QCheckBox::clicked, this, [this, x] {
            CheckKoeff_1[1 - x]->setChecked(false);
            ShowChosenCoefficients();
        });
    }
    for (int s = 0; s < 3; ++s) {
        CheckKoeff_2[s] = new QCheckBox(PCQLÄCK_Picture);
        CheckKoeff_2[s]->setObjectName(QStringLiteral("CheckKoeff_2_%1").arg(s));
        g->addWidget(CheckKoeff_2[s], 1 + s, 0);
        shieldingTexts_[s] = new QLabel(PCQLÄCK_Picture);
        shieldingTexts_[s]->setWordWrap(true);
        g->addWidget(shieldingTexts_[s], 1 + s, 1);
        connect(CheckKoeff_2[s], &QCheckBox::clicked, this, [this, s] {
            for (int o = 0; o < 3; ++o)
                if (o != s)
                    CheckKoeff_2[o]->setChecked(false);
            ShowChosenCoefficients();
        });
    }
    coefficientF_ = new QLabel(PCQLÄCK_Picture);
    g->addWidget(coefficientF_, 4, 1);
    for (int i = 0; i < 8; ++i) {
        Koeffs[i] = Named(new QLabel(QString::fromLatin1(KoeffTexts[i]), PCQLÄCK_Picture), QStringLiteral("Koeffs_%1").arg(i));
        Koeffs[i]->setAutoFillBackground(true);
        Koeffs[i]->setAlignment(Qt::AlignCenter);
        // The first six labels fill three rows of two, and the last two share row 4: label 5 goes
        // to row 3, column 3, and label 7 to row 4, column 3.
        g->addWidget(Koeffs[i], i < 6 ? 1 + i / 2 : 4, 2 + i % 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Ok_1 = new QPushButton(PCQLÄCK_Picture);
    Ok_1->setObjectName(QStringLiteral("Ok_1"));
    cancel1_ = new QPushButton(PCQLÄCK_Picture);
    cancel1_->setObjectName(QStringLiteral("Cancel_1"));
    buttons->addWidget(Ok_1);
    buttons->addWidget(cancel1_);
    g->addLayout(buttons, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    connect(Ok_1, &QPushButton::clicked, this, &Feby12CriteriaWindow::Ok_1_Click);
    // Hiding is all that is needed, since the choice reaches work_ in Ok_1_Click and not before.
    connect(cancel1_, &QPushButton::clicked, PCQLÄCK_Picture, &QWidget::hide);
    PCQLÄCK_Picture->hide();
}

// Fills the window from the project, dropping whatever an earlier opening left in work_. The copy
// and the heating type must be settled before the controls are set from them.
void Feby12CriteriaWindow::Form_Load()
{
    stations_ = FEBY12_class();
    inputs_ = c_.inputs ? c_.inputs() : feby12::CriteriaInputs{};
    feby12::CopyOf(work_, projectRecord(), stations_, inputs_);
    work_.Style = style_;
    // A record never checked takes its heating type from what the heat production buys: a heat pump's
    // electricity counts, alone (electrically heated) or beside district heat and fuels (mixed), instead
    // of leaving the delivered energy at the district heat.
    if (!work_.DataChecked) {
        if (const auto type = feby12::HeatingTypeOf(inputs_.run)) {
            work_.El_värmd = type->electric ? 1 : 0;
            work_.Blandade = type->mixed ? 1 : 0;
        }
    }
    // From here to the end the controls are set by code. With this flag up, their handlers would
    // take the loaded figures for user input, store them again and clear automatic flags.
    FormReady = false;
    PCQLÄCK_Picture->hide();
    const feby12::Criteria cr = criteria();
    CalcMethod_I[work_.CalcMethod_I != 0 ? 1 : 0]->setChecked(true);
    // Each opening speaks the language chosen now.
    setTexts();
    fillLists();
    const int zone = cr.Klimatzon();
    // A stored zone outside 1 to 3 shows as no choice; zone 3 selects index 2.
    Klimatzon->setCurrentIndex(zone >= 1 && zone <= ZoneCount ? zone - 1 : -1);
    const int station = cr.Ort();
    DVUT_12_Lista->setCurrentIndex(station >= 1 && station <= stations_.DUT_Antal ? station - 1 : -1);
    DVUT_12->setText(Text(cr.DVUT_12()));
    Verksamhetstid_RefLista->setCurrentIndex(-1);
    // Every opening covers the reference list with its button again.
    Verksamhetstid_Referensvärde->setVisible(true);
    Verksamhetstid_RefLista->setVisible(false);
    Verksamhetstid_Avbryt->setVisible(false);
    Verksamhetstid->setText(Text(work_.Verksamhetstid));
    for (int r = 0; r < Rows; ++r) {
        if (r == 4)
            continue;
        ET[r]->setText(Text(rowValue(r)));
        if (const std::int16_t* flag = autoFlag(r))
            AT[r]->setChecked(*flag != 0);
        // An automatic figure is shown but cannot be typed over until its box is unchecked.
        ET[r]->setEnabled(!RowDefs[r].hasAuto || !AT[r]->isChecked());
    }
    // The heating type as the record holds it.
    El_värmd->setChecked(work_.El_värmd == 1);
    // A record with both types set is shown as electric, because the two boxes must not be checked
    // together.
    Blandade->setChecked(work_.Blandade == 1 && work_.El_värmd != 1);
    Blandade->setEnabled(!El_värmd->isChecked());
    El_värmd->setEnabled(!Blandade->isChecked());
    refresh();
    FormReady = true;
    // The message waits until the window is filled and ready. The negated comparison catches a
    // floor area that is not a number as well as zero.
    if (!(inputs_.Kr_Totalyta > 0))
        c_.prompt.inform(c_.texts.Strings(Feby12NoFloorAreaText), Icon::Exclamation, QStringLiteral("FEBY12"));
}

// Rows that have an automatic flag are read through the criteria; rows 4, 8, 9 and 10, which have
// none, come straight from work_. Any other row number gives 0.
float Feby12CriteriaWindow::rowValue(int row) const
{
    const feby12::Criteria cr = criteria();
    switch (row) {
    case 0: return cr.E_el();
    case 1: return cr.E_ö();
    case 2: return cr.E_fjv();
    case 3: return cr.E_kyla();
    case 4: return work_.E_sum_;
    case 5: return cr.UM();
    case 6: return cr.Aomslut();
    case 7: return cr.LäckageFlöde();
    case 8: return work_.OBalans_LäckageFlöde;
    case 9: return work_.Koefficient_E;
    case 10: return work_.Koefficient_F;
    case 11: return cr.VentilationsFlöde();
    case 12: return cr.VentilationsEfficiency();
    }
    return 0;
}

// Row 4 is left out because its value comes from SetSumEnergy. The automatic flag is not looked at
// here; the callers test it first.
void Feby12CriteriaWindow::storeRow(int row, float v)
{
    switch (row) {
    case 0: work_.E_el_ = v; break;
    case 1: work_.E_ö_ = v; break;
    case 2: work_.E_fjv_ = v; break;
    case 3: work_.E_kyla_ = v; break;
    case 5: work_.UM_ = v; break;
    case 6: work_.AOMSLUT_ = v; break;
    case 7: work_.LäckageFlöde_ = v; break;
    case 8: work_.OBalans_LäckageFlöde = v; break;
    case 9: work_.Koefficient_E = v; break;
    case 10: work_.Koefficient_F = v; break;
    case 11: work_.VentilationsFlöde_ = v; break;
    case 12: work_.VentilationsEfficiency_ = v; break;
    default: break;
    }
}

// Points into work_, so writing through it changes the edited copy. Null means a row without an
// automatic value; the rows listed must be the ones with hasAuto in RowDefs.
std::int16_t* Feby12CriteriaWindow::autoFlag(int row)
{
    switch (row) {
    case 0: return &work_.E_el_Auto;
    case 1: return &work_.E_ö_Auto;
    case 2: return &work_.E_fjv_Auto;
    case 3: return &work_.E_kyla_Auto;
    case 5: return &work_.UM_Auto;
    case 6: return &work_.AOMSLUT_Auto;
    case 7: return &work_.LäckageFlöde_Auto;
    case 11: return &work_.VentilationsFlöde_Auto;
    case 12: return &work_.VentilationsEfficiency_Auto;
    default: return nullptr;
    }
}

void Feby12CriteriaWindow::followCalculation()
{
    // Read afresh at every reading, not only when the heat production's address changes: a later
    // calculation's heat production may take the place that an earlier one left.
    if (c_.inputs)
        inputs_ = c_.inputs();
}

// The order matters: the automatic values need the newest inputs, the sum follows from the energy
// values, and SkrivKrav shows the sum as it finds it in work_.
void Feby12CriteriaWindow::refresh()
{
    followCalculation();
    feby12::KeepAutomaticValues(work_, stations_, inputs_);
    feby12::SetSumEnergy(work_, stations_, inputs_);
    SkrivKrav();
}

// Stores what was typed in a value row and renews everything that depends on it. The refresh
// stands outside the test of FormReady, so it also runs for texts set by code.
void Feby12CriteriaWindow::ET_Change(int row)
{
    if (FormReady) {
        FormReady = false;
        if (row != 4) {
            // A text that is no number in the field's range stores nothing; leaving the box or OK says so.
            if (const std::optional<double> v = fields_->value(ET[row])) {
                const std::int16_t* flag = autoFlag(row);
                if (!flag || *flag == 0)
                    storeRow(row, float(*v));
            }
        }
        FormReady = true;
    }
    refresh();
}

// Switches a row between its automatic and its own value. The inputs are read first so that
// rowValue gives a figure from the present calculation.
void Feby12CriteriaWindow::AT_Click(int row)
{
    followCalculation();
    if (FormReady) {
        // Setting the text below runs ET_Change. With the flag just cleared, that would store the
        // shown figure as if the user had typed it.
        FormReady = false;
        if (std::int16_t* flag = autoFlag(row)) {
            *flag = AT[row]->isChecked() ? 1 : 0;
            ET[row]->setText(Text(rowValue(row)));
        }
        FormReady = true;
    }
    ET[row]->setEnabled(!AT[row]->isChecked());
    refresh();
}

// Keeps the two heating types exclusive, though both may be off. Unchecking the other box runs
// this method again for that box, which clears its field in the record; the outer call then
// disables it.
void Feby12CriteriaWindow::heatingClicked(bool electric)
{
    if (!FormReady)
        return;
    QCheckBox* box = electric ? El_värmd : Blandade;
    QCheckBox* other = electric ? Blandade : El_värmd;
    (electric ? work_.El_värmd : work_.Blandade) = box->isChecked() ? 1 : 0;
    if (box->isChecked())
        other->setChecked(false);
    other->setEnabled(!box->isChecked());
    refresh();
}

// A text that is no valid number leaves the stored temperature as it was.
void Feby12CriteriaWindow::DVUT_12_Change()
{
    if (!FormReady)
        return;
    if (const std::optional<double> v = fields_->value(DVUT_12)) {
        const float stored = criteria().DVUT_12();
        // Here any readable figure counts as the user's own and ends the automatic temperature. In
        // the passive-house window, a figure equal to the one in force leaves the flag as it is.
        if (!passive_) {
            work_.DVUT_12_ = float(*v);
            work_.DVUT_12_Auto = 0;
        } else if (*v != double(stored)) {
            // The passive-house window marks every new temperature with a beep.
            work_.DVUT_12_ = float(*v);
            work_.DVUT_12_Auto = 0;
            c_.prompt.beep();
        }
    }
    SkrivKrav();
}

// Only the requirement is written anew; the automatic values and the sum are not recalculated for
// a change of hours.
void Feby12CriteriaWindow::Verksamhetstid_Change()
{
    if (!FormReady)
        return;
    if (const std::optional<double> v = fields_->value(Verksamhetstid))
        work_.Verksamhetstid = float(*v);
    SkrivKrav();
}

// Takes the hours from the end of the chosen item and then covers the list with its button again,
// whether or not a number was found.
void Feby12CriteriaWindow::Verksamhetstid_RefLista_Click(int index)
{
    if (index < 0)
        return;
    const QString text = Verksamhetstid_RefLista->itemText(index);
    // The hours are the last number of the item.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] != u' ')
            continue;
        // For an item such as "Office 60" the last space leaves "60", which is written to the box.
        // If the end is no number or is 0, the search goes on to the space before it, and with
        // none left the hours stay unchanged.
        const QString after = text.mid(i + 1);
        if (after.toDouble() != 0) {
            Verksamhetstid->setText(after);
            break;
        }
    }
    Verksamhetstid_Referensvärde->setVisible(true);
    Verksamhetstid_RefLista->setVisible(false);
    Verksamhetstid_Avbryt->setVisible(false);
}

// Opens the panel with the boxes that match the e now in row 9. A value of 0.07 checks moderate
// shielding and several sides; a value not in the table, or an unreadable one, leaves the boxes
// empty. The six values differ, so at most one pair matches.
void Feby12CriteriaWindow::Select_E_and_F_Click()
{
    const std::optional<double> e = fields_->value(ET[9]);
    for (QCheckBox* b : CheckKoeff_1)
        b->setChecked(false);
    for (QCheckBox* b : CheckKoeff_2)
        b->setChecked(false);
    if (e)
        for (int s = 0; s < 3; ++s)
            for (int x = 0; x < 2; ++x)
                if (float(*e) == CoefficientE[s][x]) {
                    CheckKoeff_1[x]->setChecked(true);
                    CheckKoeff_2[s]->setChecked(true);
                }
    // setChecked sends no clicked signal, so the colours and the panel's OK button have to be
    // updated by hand.
    ShowChosenCoefficients();
    // Covering the whole window keeps the controls underneath out of the mouse's reach while the
    // panel is open.
    PCQLÄCK_Picture->setGeometry(rect());
    PCQLÄCK_Picture->show();
    PCQLÄCK_Picture->raise();
}

// Paints the labels back to the button colours, reduces double choices to the first one, and then
// marks the chosen pair.
void Feby12CriteriaWindow::ShowChosenCoefficients()
{
    for (QLabel* l : Koeffs) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
        l->setPalette(p);
    }
    if (CheckKoeff_1[0]->isChecked())
        CheckKoeff_1[1]->setChecked(false);
    int s = -1;
    for (int i = 0; i < 3; ++i)
        if (CheckKoeff_2[i]->isChecked()) {
            if (s < 0)
                s = i;
            else
                CheckKoeff_2[i]->setChecked(false);
        }
    const int x = CheckKoeff_1[0]->isChecked() ? 0 : (CheckKoeff_1[1]->isChecked() ? 1 : -1);
    // With moderate shielding (s = 1) and one side (x = 1), labels 3 and 7 turn red: e = 0.02 and
    // f = 20.
    if (s >= 0 && x >= 0)
        for (QLabel* l : {Koeffs[2 * s + x], Koeffs[6 + x]}) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, Qt::red);
            p.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(p);
        }
    // The panel can be accepted only when both exposure and shielding are chosen, since e depends
    // on the two together.
    Ok_1->setVisible(s >= 0 && x >= 0);
}

void Feby12CriteriaWindow::Ok_1_Click()
{
    int s = -1, x = -1;
    for (int i = 0; i < 3; ++i)
        if (CheckKoeff_2[i]->isChecked())
            s = i;
    for (int i = 0; i < 2; ++i)
        if (CheckKoeff_1[i]->isChecked())
            x = i;
    if (s < 0 || x < 0)
        return;
    // Both coefficients are stored before either text is set, because the first setText may
    // already run refresh and must find the new pair.
    work_.Koefficient_E = CoefficientE[s][x];
    work_.Koefficient_F = CoefficientF[x];
    ET[9]->setText(Text(work_.Koefficient_E));
    ET[10]->setText(Text(work_.Koefficient_F));
    PCQLÄCK_Picture->hide();
}

// Gives the reason that stands in the sentence in place of a heat loss that cannot be calculated.
// The first missing item wins, in the order floor area, design temperature, U-value, leakage; an
// empty string means that none of these explains it.
QString Feby12CriteriaWindow::missingHeatLoss() const
{
    const feby12::Criteria cr = criteria();
    if (!(inputs_.Kr_Totalyta > 0))
        return c_.texts.Strings(Feby12NoFloorAreaText + 1);
    // An automatic temperature needs a site that was found, and a figure of -999 or below counts
    // as no temperature at all.
    if ((work_.DVUT_12_Auto == 1 && !inputs_.site.found) || cr.DVUT_12() <= -999)
        return c_.texts.Strings(Feby12NoFloorAreaText + 2);
    if (cr.UM() < 0)
        return c_.texts.Strings(Feby12NoFloorAreaText + 3);
    if (!cr.QLäck())
        return c_.texts.Strings(Feby12NoFloorAreaText + 4);
    return QString();
}

// Shows the requirements and results of work_ in sentences, rows and picture. It does not renew
// the automatic values or the sum, so a caller that changes an energy value must go through
// refresh.
void Feby12CriteriaWindow::SkrivKrav()
{
    followCalculation();
    const feby12::Criteria cr = criteria();
    const float R1 = cr.Krav_Värmeförlusttal();
    const float R2 = cr.Krav_MaxElFörbrukning();
    std::optional<float> V1 = cr.VFTdvut();
    const Texts& t = c_.texts;
    Label6[0]->setText(t.Strings(T::MaxHeatLoss).arg(Text(R1)));
    Label6[1]->setText(t.Strings(T::MaxEnergy).arg(Text(R2)));
    Label6[2]->setText(t.Strings(T::HeatLoss).arg(V1 ? Format(double(*V1), QStringLiteral("0.00")) : missingHeatLoss()));
    const bool electric = El_värmd->isChecked(), mixed = Blandade->isChecked();
    // With mixed fuels and not electrically heated the sum weights the carriers; else it is one carrier's.
    const bool weighted = mixed && !electric;
    const QString energy = t.Strings(T::Energy).arg(Format(double(work_.E_sum_), QStringLiteral("0.0")));
    // The weights are written as every figure of the window is, with the same decimal sign.
    const QString terms = t.Strings(T::WeightedSumTerms).arg(Text(2.5f), Text(0.8f), Text(0.4f));
    Label6[3]->setText(weighted ? energy + QStringLiteral(" (") + terms + u')' : energy);
    Names[4]->setText(weighted ? t.Strings(T::WeightedSum) : rowLabel(4));
    // Electric heating shows row 0 only, mixed fuels show the four energy rows, and with neither
    // box checked row 2 stands alone.
    const bool shown[4] = {electric || mixed, mixed, !electric, mixed};
    for (int i = 0; i < 4; ++i)
        for (QWidget* w : {static_cast<QWidget*>(Names[i]), static_cast<QWidget*>(ET[i]), static_cast<QWidget*>(Sort[i]),
                           static_cast<QWidget*>(AT[i])})
            w->setVisible(shown[i]);
    const QString sum = Format(double(work_.E_sum_), QStringLiteral("0.0"));
    // The comparison also ends a loop: a new text runs ET_Change(4), which calls refresh and comes
    // back here, where the text now matches.
    if (ET[4]->text() != sum)
        ET[4]->setText(sum);
    ET[4]->setEnabled(false);
    // The negated test also drops a value that is not a number. Only the picture loses the figure,
    // as the sentence was written further up.
    if (passive_ && V1 && !(std::fabs(*V1) < 1000000))
        V1.reset();
    feby12::DrawRequirementPicture(*ResPic, R1, V1, R2, work_.E_sum_, t.Strings(T::PictureTitles));
}

void Feby12CriteriaWindow::Ok_Click()
{
    // With a field that is not accepted, the window stays open and the project is untouched.
    if (!fields_->acceptAll())
        return;
    followCalculation();
    // Marks the heating type as confirmed, since Form_Load derives one from the heat production
    // only for a record without this mark.
    work_.DataChecked = true;
    FEBY12_PAM_Class& target = projectRecord();
    // The edits are laid over a copy of the project's record and then compared with it, so that
    // pressing OK without a change neither writes to the project nor stamps it as changed.
    FEBY12_PAM_Class stored = target;
    feby12::CopyOf(stored, work_, stations_, inputs_);
    if (!(target == stored)) {
        target = stored;
        if (c_.stampChange)
            c_.stampChange();
    }
    Cancel_Click();
}

// Also the common way out after OK. The window is only hidden; what remains in work_ is
// overwritten by the next Form_Load.
void Feby12CriteriaWindow::Cancel_Click()
{
    PCQLÄCK_Picture->hide();
    hide();
}

void Feby12CriteriaWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends as Avbryt: nothing reaches the project.
    PCQLÄCK_Picture->hide();
    event->accept();
}

// Prints the window as a page by placing each text where its control stands in the window. Both
// the print engine and the header source are needed; without either, nothing happens.
void Feby12CriteriaWindow::Print_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    // The printer first; a cancelled choice prints nothing.
    if (!engine.ShowPrinter())
        return;
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), c_.texts.Strings(passive_ ? T::PassivePrintTitle : T::MiniPrintTitle),
                       std::int16_t(1), QString());
    // The page shows the window's texts where the window has them: its area maps onto the printable
    // area below the header, 17 cm wide from x 2 cm and 22 cm high from y 5 cm.
    Printer& page = engine.printer();
    // At least 1, because both are divisors in the placing of the texts.
    const double w = std::max(1, width()), h = std::max(1, height());
    auto printAt = [&](const QWidget* control, const QString& text) {
        // mapTo gives the place in the window for nested controls too. A control halfway across
        // and halfway down lands at x = 2 + 8.5 = 10.5 cm and y = 5 + 11 = 16 cm.
        const QPoint at = control->mapTo(this, QPoint(0, 0));
        page.CurrentX = 2 + 17.0 * at.x() / w;
        page.CurrentY = 5 + 22.0 * at.y() / h;
        page.Print(text);
    };
    // Asks whether the control would show if the window did, so the answer does not depend on the
    // window itself being on screen.
    auto shown = [this](const QWidget* control) { return control->isVisibleTo(this); };
    for (QRadioButton* b : CalcMethod_I)
        if (b->isChecked())
            printAt(b, b->text());
    if (El_värmd->isChecked())
        printAt(El_värmd, c_.texts.Strings(T::Electric));
    if (Blandade->isChecked())
        printAt(Blandade, c_.texts.Strings(T::MixedPrinted));
    printAt(Klimatzon, Klimatzon->currentText());
    printAt(DVUT_12_Lista, DVUT_12_Lista->currentText());
    for (QLineEdit* box : {DVUT_12, Verksamhetstid})
        if (shown(box))
            printAt(box, box->text());
    for (int r = 0; r < Rows; ++r) {
        // The sum row is printed whatever the energy rows show.
        const bool always = r == 4;
        if (always || shown(ET[r]))
            printAt(ET[r], ET[r]->text());
        if (always || shown(Names[r]))
            printAt(Names[r], Names[r]->text());
        if (always || shown(Sort[r]))
            printAt(Sort[r], Sort[r]->text());
        // On paper a check mark would be lost, so the word for automatic or manual is printed in
        // its place.
        if (shown(AT[r]))
            printAt(AT[r], c_.texts.Strings(AT[r]->isChecked() ? T::Auto : T::Manual));
    }
    // Picks up the remaining labels, such as the heading, the units and the sentences. The search
    // goes through nested children, which is why the panel's labels have to be filtered out.
    for (QLabel* l : findChildren<QLabel*>()) {
        // The coefficient panel, the row labels done above and the hours list stay off the page.
        if (PCQLÄCK_Picture->isAncestorOf(l) || !shown(l) || l->objectName().startsWith(QStringLiteral("Names_"))
            || l->objectName().startsWith(QStringLiteral("Sort_")))
            continue;
        printAt(l, l->text());
    }
    // Ends the print job, so it must follow the last text.
    page.EndDoc();
}

// The false makes projectRecord use Minienergihus and Print_Click use the matching title.
FEBY12_MiniEnergihus::FEBY12_MiniEnergihus(Feby12WindowContext& context, QWidget* parent)
    : Feby12CriteriaWindow(context, T::MiniCaption, QStringLiteral("MiniEnergihus"), false, parent)
{
    setObjectName(QStringLiteral("FEBY12_MiniEnergihus"));
}

// The true selects the Passivhus record and its print title, and turns on the beep at a new
// temperature and the limit on the heat loss drawn in the picture.
FEBY12_Passivhus::FEBY12_Passivhus(Feby12WindowContext& context, QWidget* parent)
    : Feby12CriteriaWindow(context, T::PassiveCaption, QStringLiteral("Passivhus"), true, parent)
{
    setObjectName(QStringLiteral("FEBY12_Passivhus"));
}

}  // namespace kr7
