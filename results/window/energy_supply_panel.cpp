/*
 * Builds one label grid of three stacked blocks with fixed row slots, then fills or hides those
 * labels each time SetPrimenergySiff receives a new set of figures. Chart and CO2 choices leave as
 * signals, and the owner reads the state back through chartKind and co2Shown. An event filter on
 * the total-cost labels leads to ValueSum3_MouseMove, which records the unit in TaxaUnitNr, asks
 * heatModel for the current model and places the floating tariff box. The box's two buttons act on
 * that same TaxaUnitNr and fetch the model anew, so heatModel must be set before the box can
 * appear.
 */
#include "results/window/energy_supply_panel.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

constexpr int ChartFrameText = 8061;
constexpr int Co2Text = 8062;
constexpr int EditTariffText = 8063;
constexpr int CopyTariffText = 8064;
constexpr int PasteHintText = 8065;
constexpr int DeficitText = 8066;
constexpr int TariffLineTexts[4] = {8067, 8068, 8069, 8070};
constexpr int TariffLaterText = 8071;
constexpr int CurrencyText = 8072;
constexpr int KWhText = 8824;
constexpr int PartTexts[4] = {4346, 4347, 4348, 4349};
constexpr int BlockHeadings[3] = {4340, 4341, 4342};
// The chart choices use the same text ids as the block headings, in the same order, so chart kind
// k belongs to block k - 1.
constexpr int ChartTexts[3] = {4340, 4341, 4342};
// Prefixes of the object names: block 1, row 0 gives "ValueR1_0", and the sum row of that block
// gives "ValueR1s".
const char* const ColumnNames[4] = {"ValueR", "ValueV", "ValueT", "ValueSum"};

// Makes one right-aligned figure cell, owned by its parent. The DataText property is also put on
// the unit names and the tariff text, which like these cells are created without a text id and
// filled at run time.
QLabel* figureLabel(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setProperty("DataText", true);
    l->setContentsMargins(4, 0, 4, 0);
    return l;
}

}  // namespace

// All widgets are created once here and owned through Qt parents; later calls change only text,
// visibility and position. The translation and the event filters come last because they reach into
// labels and buttons that must already exist.
EnergySupplyPanel::EnergySupplyPanel(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("EnergySupplyInSiff"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    message_ = Named(new QLabel(this), QStringLiteral("PrimEnergyMessage"));
    QFont bold = message_->font();
    bold.setBold(true);
    message_->setFont(bold);
    outer->addWidget(message_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    for (int c = 0; c < 4; ++c) {
        auto* l = Named(new QLabel(this), QStringLiteral("PartLab_%1").arg(c), PartTexts[c]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, 0, 1 + c);
    }
    // Grid row 0 holds the column captions. Each block then takes 28 rows: a heading, 25 units, a
    // sum and a deficit line, so the blocks start at rows 1, 29 and 57.
    int row = 1;
    // Affects object names only: the sum captions become DescriptLab1Sum_0, DescriptLab2Sum_0 and
    // DescriptLab3Sum_1.
    static constexpr int sumCaptionIndex[3] = {0, 0, 1};
    for (int b = 0; b < 3; ++b) {
        Block& block = blocks_[std::size_t(b)];
        block.heading = Named(new QLabel(this), QStringLiteral("HeadLable_%1").arg(b), BlockHeadings[b]);
        block.heading->setFont(bold);
        grid->addWidget(block.heading, row++, 0, 1, 5);
        for (int r = 0; r < Rows; ++r) {
            block.name[std::size_t(r)] = Named(new QLabel(this), QStringLiteral("DescriptLab%1_%2").arg(b + 1).arg(r));
            block.name[std::size_t(r)]->setProperty("DataText", true);
            grid->addWidget(block.name[std::size_t(r)], row, 0);
            for (int c = 0; c < 4; ++c) {
                QLabel* v = figureLabel(this, QStringLiteral("%1%2_%3").arg(QLatin1String(ColumnNames[c])).arg(b + 1).arg(r));
                block.value[std::size_t(r)][std::size_t(c)] = v;
                grid->addWidget(v, row, 1 + c);
            }
            ++row;
        }
        block.sumCaption = Named(new QLabel(this), QStringLiteral("DescriptLab%1Sum_%2").arg(b + 1).arg(sumCaptionIndex[b]));
        block.sumCaption->setFont(bold);
        grid->addWidget(block.sumCaption, row, 0);
        for (int c = 0; c < 4; ++c) {
            block.sum[std::size_t(c)] = figureLabel(this, QStringLiteral("%1%2s").arg(QLatin1String(ColumnNames[c])).arg(b + 1));
            block.sum[std::size_t(c)]->setFont(bold);
            grid->addWidget(block.sum[std::size_t(c)], row, 1 + c);
        }
        ++row;
        // The name's index runs one ahead of the block and wraps: blocks 0, 1 and 2 give
        // Underprod_1, Underprod_2 and Underprod_0.
        block.underprod = Named(new QLabel(this), QStringLiteral("Underprod_%1").arg((b + 1) % 3), DeficitText);
        block.underprod->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        block.underprod->hide();
        grid->addWidget(block.underprod, row++, 0, 1, 5);
    }
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);

    // The chart kind and the CO2 switch.
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Frame1"), ChartFrameText);
    auto* frameLayout = new QVBoxLayout(frame);
    for (int k = 1; k <= 3; ++k) {
        QRadioButton* g = Named(new QRadioButton(frame), QStringLiteral("Graf_%1").arg(k));
        graf_[std::size_t(k - 1)] = g;
        frameLayout->addWidget(g);
        // Choosing one radio button also switches another off; the test on the new state drops
        // that second change, so one choice emits one signal.
        onChange(g, [this, k](bool on) {
            if (on)
                emit chartKindChosen(k);
        });
    }
    outer->addWidget(frame);
    co2_ = Named(new QCheckBox(this), QStringLiteral("CO2show"), Co2Text);
    outer->addWidget(co2_);
    // The signal carries no state; a receiver asks co2Shown() for it.
    onClick(co2_, [this] { emit co2Toggled(); });
    outer->addStretch(1);

    // The tariff box floats over the panel beside the pointed unit's total cost.
    describeTaxa_ = Named(new QFrame(this), QStringLiteral("DescribeTaxa"));
    // The frame is a child of the panel but is added to no layout, so the position set later with
    // move() is not overridden.
    describeTaxa_->setFrameShape(QFrame::Box);
    describeTaxa_->setAutoFillBackground(true);
    // The selector names the frame itself because QLabel is also a QFrame, and a bare QFrame rule
    // would colour the labels inside as well.
    describeTaxa_->setStyleSheet(QStringLiteral("QFrame#DescribeTaxa { background: rgb(255, 255, 225); }"));
    auto* box = new QGridLayout(describeTaxa_);
    describeTaxaLabel_ = Named(new QLabel(describeTaxa_), QStringLiteral("DescribeTaxa_Label"));
    describeTaxaLabel_->setProperty("DataText", true);
    box->addWidget(describeTaxaLabel_, 0, 0, 1, 2);
    editTaxa_ = Named(new QPushButton(describeTaxa_), QStringLiteral("EditTaxa"), EditTariffText);
    auto* copy = Named(new QPushButton(describeTaxa_), QStringLiteral("COPY"), CopyTariffText);
    box->addWidget(editTaxa_, 1, 0);
    box->addWidget(copy, 1, 1);
    auto* hint = Named(new QLabel(describeTaxa_), QStringLiteral("Label9"), PasteHintText);
    hint->setWordWrap(true);
    box->addWidget(hint, 2, 0, 1, 2);
    onClick(copy, [this] { COPY_Click(); });
    onClick(editTaxa_, [this] { EditTaxa_Click(); });
    describeTaxa_->hide();
    hideTaxa_ = new QTimer(this);
    hideTaxa_->setObjectName(QStringLiteral("TimerhideTaxa"));
    hideTaxa_->setSingleShot(true);
    hideTaxa_->setInterval(5000);
    connect(hideTaxa_, &QTimer::timeout, describeTaxa_, &QWidget::hide);

    // "Taxeegenskaper" works once the program gives the panel its tariff window.
    editTaxa_->setEnabled(false);
    // Must follow the disabling of the edit button, since translate() picks the tooltip from the
    // button's enabled state.
    translate();
    for (int r = 0; r < Rows; ++r) {
        QLabel* total = blocks_[2].value[std::size_t(r)][3];
        // Without tracking, Qt sends move events only while a mouse button is held down, and
        // resting the pointer on the label would not keep the box alive.
        total->setMouseTracking(true);
        total->installEventFilter(this);
    }
}

// The tooltip and the chart choices are composed here after the general pass. Choices 1 and 2 end
// in the kWh text in brackets, and choice 3 in the currency text.
void EnergySupplyPanel::translate()
{
    SetFormLanguageTexts(*this, texts_);
    editTaxa_->setToolTip(editTaxa_->isEnabled() ? QString() : texts_.Strings(TariffLaterText));
    for (int k = 0; k < 3; ++k)
        graf_[std::size_t(k)]->setText(texts_.Strings(ChartTexts[k]) + QStringLiteral(" [") +
                                       texts_.Strings(k == 2 ? CurrencyText : KWhText) + QLatin1Char(']'));
}

bool EnergySupplyPanel::co2Shown() const { return co2_->isChecked(); }

int EnergySupplyPanel::chartKind() const
{
    for (int k = 0; k < 3; ++k)
        if (graf_[std::size_t(k)]->isChecked())
            return k + 1;
    return 0;
}

// Selects a chart without emitting chartKindChosen: the blocker silences the button being checked,
// and the one being unchecked reports a change to off, which the handler ignores. A kind outside
// 1..3 leaves the choice as it is.
void EnergySupplyPanel::setChartKind(int kind)
{
    if (kind < 1 || kind > 3)
        return;
    const QSignalBlocker block(graf_[std::size_t(kind - 1)]);
    graf_[std::size_t(kind - 1)]->setChecked(true);
}

// With 3 units, rows 0 to 2 are shown and filled in every block while rows 3 to 24 are hidden.
// Nothing beyond the fixed row count is displayed.
void EnergySupplyPanel::SetPrimenergySiff(const figures::HeatProductionPanel& panel)
{
    const int units = int(panel.rows.size());
    for (int b = 0; b < 3; ++b) {
        Block& block = blocks_[std::size_t(b)];
        for (int r = 0; r < Rows; ++r) {
            const bool shown = r < units;
            block.name[std::size_t(r)]->setVisible(shown);
            for (QLabel* v : block.value[std::size_t(r)])
                v->setVisible(shown);
            // A hidden row has no entry in panel.rows, so it must be skipped before the index
            // below.
            if (!shown)
                continue;
            const figures::HeatProductionPanel::Row& row = panel.rows[r];
            const std::array<QString, 4>& cells = b == 0 ? row.produced : b == 1 ? row.bought : row.cost;
            block.name[std::size_t(r)]->setText(row.name);
            for (int c = 0; c < 4; ++c)
                block.value[std::size_t(r)][std::size_t(c)]->setText(cells[std::size_t(c)]);
        }
        const std::array<QString, 4>& sums = b == 0 ? panel.producedSum : b == 1 ? panel.boughtSum : panel.costSum;
        // Only the bought-fuel block can lose its sum, caption included; the produced and cost
        // sums are always shown.
        const bool sumShown = b != 1 || panel.boughtSumVisible;
        for (int c = 0; c < 4; ++c) {
            block.sum[std::size_t(c)]->setText(sums[std::size_t(c)]);
            block.sum[std::size_t(c)]->setVisible(sumShown);
        }
        block.sumCaption->setText(b == 0 ? panel.producedSumCaption : b == 1 ? panel.boughtSumCaption : panel.costSumCaption);
        block.sumCaption->setVisible(sumShown);
        // One flag, panel.covered, drives the deficit line under all three blocks and the colour
        // of the message at the top.
        block.underprod->setVisible(!panel.covered);
    }
    // With no units the heading keeps the text it already had.
    if (units > 0)
        blocks_[1].heading->setText(panel.boughtHeading);
    message_->setText(panel.message);
    message_->setStyleSheet(panel.covered ? QString() : QStringLiteral("background: white; color: rgb(192, 0, 0);"));
    // The bought fuel of units of different measures makes no chart: the fuel cost is drawn instead.
    if (!panel.boughtChartAllowed && graf_[1]->isChecked())
        graf_[2]->setChecked(true);
    // The switch to fuel cost above is not signal-blocked, unlike setChartKind, so the owner
    // receives chartKindChosen(3) from within this call and can redraw.
    graf_[1]->setEnabled(panel.boughtChartAllowed);
}

void EnergySupplyPanel::ValueSum3_MouseMove(int i)
{
    if (i < 0 || i >= Rows)
        return;
    // Rows count from 0 and units from 1, so row 0 is unit 1.
    TaxaUnitNr = i + 1;
    const Primärenergi* heat = heatModel ? heatModel() : nullptr;
    if (!heat || TaxaUnitNr > heat->UnitNr)
        return;
    const auto unit = heat->Unit(TaxaUnitNr);
    // Only units whose TaxeSystem is 1 get a box; for others nothing is shown.
    if (!unit || unit->Price().TaxeSystem != 1)
        return;
    const Taxesystem_Class& t = unit->Price().Taxa();
    const QLocale locale = QLocale::system();
    // Four lines, each a caption followed by its figure: the first with one decimal in kW, the
    // other three as whole kr amounts, in the system locale's number format.
    const QString text = texts_.Strings(TariffLineTexts[0]) + Format(double(t.MaxEffekt_Resultat), QStringLiteral("0.0"), locale) +
                         QStringLiteral(" kW\n") + texts_.Strings(TariffLineTexts[1]) +
                         Format(double(t.FastAvgift_Resultat), QStringLiteral("0"), locale) + QStringLiteral(" kr \n") +
                         texts_.Strings(TariffLineTexts[2]) + Format(double(t.Effektavgift_Resultat), QStringLiteral("0"), locale) +
                         QStringLiteral(" kr \n") + texts_.Strings(TariffLineTexts[3]) +
                         Format(double(t.Energiavgift_Resultat), QStringLiteral("0"), locale) + QStringLiteral(" kr ");
    describeTaxaLabel_->setText(text);
    describeTaxa_->show();
    // The box must take the size of the new text first, because its width and height are used
    // below to keep it inside the panel.
    describeTaxa_->adjustSize();
    // 1500 twips (100 pixels) below the top of the next row's total, at the left edge of that row's
    // hot-water figure; the last row shown, which has no next one, takes its own labels one row further
    // down. The box stays on the panel, where it can be read.
    // The rows where the panel's layout puts them now.
    if (layout())
        layout()->activate();
    // The labels and the box are both direct children of the panel, so these rectangles can be
    // used for move() without conversion.
    const auto labelOf = [this](int row, int column) { return blocks_[2].value[std::size_t(row)][std::size_t(column)]->geometry(); };
    QRect total, hotWater;
    // The bound is tested first so that the last slot does not index past the array. isVisibleTo
    // asks whether the label would show with the panel, so it holds even while the panel itself is
    // off screen.
    if (i + 1 < Rows && blocks_[2].value[std::size_t(i + 1)][3]->isVisibleTo(this)) {
        total = labelOf(i + 1, 3);
        hotWater = labelOf(i + 1, 2);
    } else {
        // The step between rows is measured from the row above: tops at 140 and 120 give 20. Row 0
        // has no row above and uses its own height.
        const int pitch = i > 0 ? labelOf(i, 3).top() - labelOf(i - 1, 3).top() : labelOf(i, 3).height();
        total = labelOf(i, 3).translated(0, pitch);
        hotWater = labelOf(i, 2).translated(0, pitch);
    }
    const int left = std::min(hotWater.left(), width() - describeTaxa_->width());
    // With a total at top 160, a panel 300 high and a box 90 high, 260 is cut to 210 so that the
    // lower edge stays inside.
    const int top = std::min(total.top() + 100, height() - describeTaxa_->height());
    // If the box is larger than the panel the limits above turn negative; zero then keeps its top
    // left corner in view.
    describeTaxa_->move(std::max(0, left), std::max(0, top));
    describeTaxa_->show();
    describeTaxa_->raise();
    // Starting a running timer restarts it, so the five seconds count from the latest pointer
    // event.
    hideTaxa_->start();
}

// An empty function disables the button again and brings the explanatory tooltip back. The member
// is tested rather than the argument, which has been moved from.
void EnergySupplyPanel::setTariffEditor(std::function<void(int n)> edit)
{
    editTariff_ = std::move(edit);
    editTaxa_->setEnabled(bool(editTariff_));
    editTaxa_->setToolTip(editTariff_ ? QString() : texts_.Strings(TariffLaterText));
}

// The unit number is checked again because the model is fetched anew and may hold fewer units than
// when the box was shown; 0 means no row has been pointed at yet. The box is hidden before the
// editor is called.
void EnergySupplyPanel::EditTaxa_Click()
{
    const Primärenergi* heat = heatModel ? heatModel() : nullptr;
    if (!editTariff_ || !heat || TaxaUnitNr < 1 || TaxaUnitNr > heat->UnitNr)
        return;
    describeTaxa_->hide();
    editTariff_(TaxaUnitNr);
}

// The clipboard is left untouched when there is no model, no pointed unit or no such unit in the
// model.
void EnergySupplyPanel::COPY_Click()
{
    const Primärenergi* heat = heatModel ? heatModel() : nullptr;
    if (!heat || TaxaUnitNr < 1 || TaxaUnitNr > heat->UnitNr)
        return;
    if (const auto unit = heat->Unit(TaxaUnitNr))
        QApplication::clipboard()->setText(unit->Price().Taxa().CopyDataText(texts_));
}

// Finds the row by comparing the watched label with each total-cost label. The event is only
// observed: the result comes from the base class, so the label still handles it as usual.
bool EnergySupplyPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int r = 0; r < Rows; ++r)
            if (watched == blocks_[2].value[std::size_t(r)][3])
                ValueSum3_MouseMove(r);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kr7
