/*
 * Draws the COP of a heat pump as curves over the brine temperature, and holds the boxes that the
 * curves are made from. The constructor builds the widgets, translates them, fills the pump list
 * and only then lets DrawIt work. After that the boxes themselves are the state: a change in the
 * COP or in a cell of the factor table leads to DrawIt, which gathers all texts through table()
 * and has CopCurves make the curves. The use boxes decide how many rows and columns count, and
 * their handlers keep the ticked ones together at the front. Choosing the example pump writes into
 * the same boxes, so it takes the same path.
 */
#include "input/energy_supply/heatpump_window.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/screen_fit.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kr7 {

namespace {

// Language texts of the window.
constexpr int TextTitle = 5856, TextRated = 5857, TextCop = 5858, TextPower = 5859, TextSupplyTemp = 5860,
              TextBrineTemp = 5861, TextShowCurves = 5862, TextChoosePump = 5863, TextBrineHeading = 5864,
              TextSupplyHeading = 5865, TextUse = 5866, TextUnits = 5867, TextTotalPower = 5868,
              TextBrineAxis = 5869, TextExamplePump = 5870, TextKw = 5851, TextOk = 286, TextCancel = 1685,
              TextTooLarge = 1730;

// A text whose number a Single can hold (any text without a number reads as 0).
bool holdable(const QString& text)
{
    // Two ways lead to false: the reader raises an error for the text, or it returns a number
    // beyond the range of a Single. The text 1e39 is refused, since a Single ends near 3.4e38.
    try {
        return std::fabs(NumValueSimple(text)) <= FLT_MAX;
    } catch (const RuntimeError&) {
        return false;
    }
}

// The colour of curve k and of the band of its row (the ninth band red, its curve the chart's own).
const std::array<QColor, 9> CurveColours{QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                                         QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 0),
                                         QColor(0, 0, 0),     QColor(255, 255, 255), QColor(255, 0, 0)};

}  // namespace

HEATPUMP::HEATPUMP(const Texts& texts, Prompt* prompt, QWidget* parent) : QDialog(parent), texts_(texts), prompt_(prompt)
{
    setObjectName(QStringLiteral("HEATPUMP"));
    // The number of the title's language text has to be on the window before SetFormLanguageTexts
    // runs below.
    setProperty("Tag", TextTitle);
    build();
    SetFormLanguageTexts(*this, texts_);
    // Loading: the example pump in the list after the prompt row, then the first drawing.
    pumpName_ = texts_.Strings(TextExamplePump);
    {
        const QSignalBlocker block(SelectPump_);
        SelectPump_->addItem(texts_.Strings(TextChoosePump));
        SelectPump_->addItem(pumpName_);
        SelectPump_->setCurrentIndex(0);
    }
    // Must be set before the call that follows, because DrawIt returns at once while it is false.
    formLoaded_ = true;
    DrawIt();
}

// Places every widget with its first text and connects the handlers last. The members that point
// to boxes are filled here, so table() and DrawIt may not run before this is done.
void HEATPUMP::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* left = new QVBoxLayout;
    auto* norm = Named(new QGroupBox(this), QStringLiteral("FrameNorm"), TextRated);
    auto* ng = new QGridLayout(norm);
    const int rowText[4] = {TextCop, TextPower, TextSupplyTemp, TextBrineTemp};
    const QString unitText[4] = {QStringLiteral("[-]"), QString(), QStringLiteral("[\u00B0C]"), QStringLiteral("[\u00B0C]")};
    const char* initial[4] = {"3", "10", "50", "0"};
    // Of the four rated values, only the COP and the power are kept in members. The COP is a
    // factor in every curve; the power is written by the example pump and does not enter the
    // chart. The boxes Text1_2 and Text1_3 are not passed to table() either.
    for (int r = 0; r < 4; ++r) {
        ng->addWidget(Named(new QLabel(norm), QStringLiteral("Label3_%1").arg(r), rowText[r]), r, 0);
        const QString name = r == 0 ? QStringLiteral("COP") : r == 1 ? QStringLiteral("Power") : QStringLiteral("Text1_%1").arg(r);
        auto* box = Named(new QLineEdit(QString::fromLatin1(initial[r]), norm), name);
        box->setMaximumWidth(90);
        ng->addWidget(box, r, 1);
        auto* unit = r == 1 ? Named(new QLabel(norm), QStringLiteral("Labe4_1"), TextKw)
                            : Named(new QLabel(unitText[r], norm), QStringLiteral("Labe4_%1").arg(r));
        ng->addWidget(unit, r, 2);
        if (r == 0)
            COP_ = box;
        else if (r == 1)
            Power_ = box;
    }
    left->addWidget(norm);
    auto* showCurves = Named(new QPushButton(this), QStringLiteral("ShowCurves"), TextShowCurves);
    left->addWidget(showCurves);
    SelectPump_ = Named(new QComboBox(this), QStringLiteral("SelectPump"));
    // What is typed into the edit field chooses nothing: only a row picked from the list does, and no
    // typed text joins the list. The list itself takes a finished edit whose text equals a row for a
    // choice of that row; the two handlers around its own tell that apart.
    auto* edit = new QLineEdit(SelectPump_);
    // Qt runs the receivers of a signal in the order they were connected. This one therefore has
    // to be connected before setLineEdit, which connects the list's own handling, and the one that
    // clears the flag after it. With another order a finished edit could pass for a choice from
    // the list.
    connect(edit, &QLineEdit::editingFinished, this, [this] { typedEditFinishing_ = true; });
    SelectPump_->setEditable(true);
    SelectPump_->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { typedEditFinishing_ = false; });
    SelectPump_->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the typed text is not filled out to the text of a row.
    SelectPump_->setCompleter(nullptr);
    left->addWidget(SelectPump_);
    left->addStretch(1);
    top->addLayout(left);

    mychart_ = Named(new QChartView(this), QStringLiteral("mychart"));
    mychart_->setMinimumSize(520, 260);
    mychart_->setRenderHint(QPainter::Antialiasing);
    top->addWidget(mychart_, 1);

    // The factor table: brine columns across, supply rows down.
    SetCurve_ = Named(new QGroupBox(this), QStringLiteral("SetCurve"));
    auto* g = new QGridLayout(SetCurve_);
    g->addWidget(Named(new QLabel(SetCurve_), QStringLiteral("Label5"), TextSupplyHeading), 0, 0, 1, 3);
    g->addWidget(Named(new QLabel(SetCurve_), QStringLiteral("Label4"), TextBrineHeading), 1, 0, 1, 3);
    const char* brine[7] = {"-18", "-10", "0", "10", "20", "20", "20"};
    const char* supply[9] = {"67", "60", "50", "40", "30", "20", "10", "0", "-10"};
    // Only the first three columns count at the start, so the chart opens on the brine
    // temperatures -18, -10 and 0. The other four wait with a text until their use box is ticked.
    for (int c = 0; c < 7; ++c) {
        brain_[std::size_t(c)] = Named(new QLineEdit(QString::fromLatin1(brine[c]), SetCurve_), QStringLiteral("brain_%1").arg(c));
        g->addWidget(brain_[std::size_t(c)], 1, 3 + c);
    }
    // Box k belongs to brine column k + 3 and stands right above it: brine column c lies in grid
    // column 3 + c, which gives 6 + k. The first three columns have no box, as they are always in
    // use.
    for (int k = 0; k < 4; ++k) {
        BrainUse_[std::size_t(k)] = Named(new QCheckBox(SetCurve_), QStringLiteral("BrainUse_%1").arg(k), TextUse);
        g->addWidget(BrainUse_[std::size_t(k)], 0, 6 + k);
    }
    // Row r holds a supply temperature and its seven factors. The factor in row r and column c is
    // Data_ element 7 * r + c, so row 4, column 2 is Data_30. table(), VisaSetCurve and
    // SelectPump_Click count in the same way.
    for (int r = 0; r < 9; ++r) {
        if (r >= 3) {
            auto* use = Named(new QCheckBox(SetCurve_), QStringLiteral("varmUse_%1").arg(r - 3), TextUse);
            varmUse_[std::size_t(r - 3)] = use;
            g->addWidget(use, 2 + r, 0);
            // Rows 7 and 8 are never taken into use.
            if (r >= 7)
                use->hide();
        }
        auto* band = Named(new QFrame(SetCurve_), QStringLiteral("Colo_%1").arg(r));
        band->setFixedSize(14, 14);
        band->setStyleSheet(QStringLiteral("background-color: %1;").arg(CurveColours[std::size_t(r)].name()));
        // The bands of the first three rows always show; each later one follows its use box in
        // varmUse_Click.
        band->setVisible(r < 3);
        Colo_[std::size_t(r)] = band;
        g->addWidget(band, 2 + r, 1);
        varm_[std::size_t(r)] = Named(new QLineEdit(QString::fromLatin1(supply[r]), SetCurve_), QStringLiteral("varm_%1").arg(r));
        g->addWidget(varm_[std::size_t(r)], 2 + r, 2);
        for (int c = 0; c < 7; ++c) {
            auto* cell = Named(new QLineEdit(QStringLiteral("1"), SetCurve_), QStringLiteral("Data_%1").arg(7 * r + c));
            Data_[std::size_t(7 * r + c)] = cell;
            g->addWidget(cell, 2 + r, 3 + c);
        }
    }
    for (QLineEdit* e : brain_)
        e->setMaximumWidth(70);
    for (QLineEdit* e : varm_)
        e->setMaximumWidth(70);
    for (QLineEdit* e : Data_)
        e->setMaximumWidth(70);
    auto* okSetCurve = Named(new QPushButton(SetCurve_), QStringLiteral("OKSetCurve"), TextOk);
    g->addWidget(okSetCurve, 11, 9);
    SetCurve_->hide();
    outer->addWidget(SetCurve_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), TextUnits));
    auto* units = Named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("NrOfUnits"));
    units->setMaximumWidth(50);
    bottom->addWidget(units);
    bottom->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), TextTotalPower));
    bottom->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("CANCEL"), TextCancel);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    outer->addLayout(bottom);

    // The handlers are connected after the boxes have got their first texts, so filling them sets
    // off nothing.
    onClick(showCurves, [this] { VisaSetCurve(); });
    onClick(okSetCurve, [this] { SetCurve_->hide(); });
    // The window gives nothing back and takes nothing: OK, CANCEL and the unit count have no handling;
    // the window is closed by its frame.
    (void)ok;
    (void)cancel;
    connect(SelectPump_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
        if (!typedEditFinishing_)
            SelectPump_Click(row);
    });
    // Ticking a box from code runs these handlers as well. The use-box handlers and
    // SelectPump_Click rely on it to carry a change on from box to box.
    for (int k = 0; k < 4; ++k)
        onChange(BrainUse_[std::size_t(k)], [this, k] { BrainUse_Click(k); });
    for (int k = 0; k < 6; ++k)
        onChange(varmUse_[std::size_t(k)], [this, k] { varmUse_Click(k); });
    for (QLineEdit* e : brain_)
        onChange(e, [this] { DrawIt(); });
    for (QLineEdit* e : varm_)
        onChange(e, [this] { DrawIt(); });
    for (QLineEdit* e : Data_)
        onChange(e, [this] { DrawIt(); });
    onChange(COP_, [this] { DrawIt(); });
    // The chart reads a number too large to hold as 0 while it is typed; leaving the box refuses it and
    // the box shows its last readable text again. The unit count is read by nothing.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The pump list's edit field is among the line edits found, but it holds a name and no
        // number. Its parent tells it apart.
        if (e == units || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        // The first text counts as readable, so there is something to go back to even if the first
        // thing typed is too large.
        e->setProperty("readable", e->text());
        // The last good text is kept while the user types. Typing 1e400 over 3 stores 1 on the
        // way, if the characters come one by one, then 1e, 1e4 and so on, up to the last text that
        // still fits.
        connect(e, &QLineEdit::textChanged, this, [e](const QString& text) {
            if (holdable(text))
                e->setProperty("readable", text);
        });
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (holdable(e->text()))
                return;
            if (prompt_)
                prompt_->message(texts_.Strings(TextTooLarge), Buttons::Ok, Icon::Exclamation, windowTitle());
            // Putting the text back changes the box, and for a box the chart reads this redraws
            // the curves from the restored number. It happens without a prompt too, only then
            // silently.
            e->setText(e->property("readable").toString());
        });
    }
}

// Takes a snapshot of the boxes as texts, not as numbers, so that reading them is left to the code
// that gets the table. Cells of rows and columns out of use go along too; the two lists of use
// marks tell which ones count.
CopCurveTable HEATPUMP::table() const
{
    CopCurveTable t;
    for (std::size_t c = 0; c < 7; ++c)
        t.brine[c] = brain_[c]->text();
    for (std::size_t r = 0; r < 9; ++r)
        t.supply[r] = varm_[r]->text();
    for (std::size_t i = 0; i < 63; ++i)
        t.factor[i] = Data_[i]->text();
    t.cop = COP_->text();
    for (std::size_t k = 0; k < 4; ++k)
        t.brineUse[k] = BrainUse_[k]->checkState() != Qt::Unchecked;
    for (std::size_t k = 0; k < 6; ++k)
        t.supplyUse[k] = varmUse_[k]->checkState() != Qt::Unchecked;
    return t;
}

// Fits the panel to the use boxes and opens it. Hidden cells keep their texts, so a column taken
// out of use and back in has its old factors again. The use-box handlers call this as well, which
// means that a changed use box opens the panel.
void HEATPUMP::VisaSetCurve()
{
    const CopCurveTable t = table();
    // With only BrainUse_0 ticked, columns 0 to 3 are in use; a cell shows when both its row and
    // its column are.
    auto columnUsed = [&t](int c) { return c < 3 || t.brineUse[std::size_t(c - 3)]; };
    auto rowUsed = [&t](int r) { return r < 3 || t.supplyUse[std::size_t(r - 3)]; };
    for (int c = 0; c < 7; ++c)
        brain_[std::size_t(c)]->setVisible(columnUsed(c));
    for (int r = 0; r < 9; ++r) {
        varm_[std::size_t(r)]->setVisible(rowUsed(r));
        for (int c = 0; c < 7; ++c)
            Data_[std::size_t(7 * r + c)]->setVisible(rowUsed(r) && columnUsed(c));
    }
    SetCurve_->show();
    // The table makes the window taller: it moves in where it would reach below the screen.
    if (isVisible())
        FitOnScreen(*this);
}

void HEATPUMP::setUseBox(QCheckBox* box, bool on)
{
    // A box that really changes runs its own handling, as a click on it would.
    if (box->isChecked() != on)
        box->setChecked(on);
}

// Keeps the ticked boxes a run from the first one without gaps. Ticking box 2 ticks 0 and 1;
// unticking box 1 unticks 2 and 3. Each box changed here runs this method for itself before the
// loop goes on. That ends because setUseBox leaves a box alone that already has the wanted state,
// and a nested call only changes boxes towards the same state.
void HEATPUMP::BrainUse_Click(int i)
{
    const bool on = BrainUse_[std::size_t(i)]->checkState() != Qt::Unchecked;
    if (on)
        for (int k = 0; k < i; ++k)
            setUseBox(BrainUse_[std::size_t(k)], true);
    else
        for (int k = i + 1; k < 4; ++k)
            setUseBox(BrainUse_[std::size_t(k)], false);
    VisaSetCurve();
    DrawIt();
}

// Works on the supply rows as BrainUse_Click does on the columns, with box i standing for row i +
// 3. The loops reach boxes 4 and 5 too, which are hidden.
void HEATPUMP::varmUse_Click(int i)
{
    const bool on = varmUse_[std::size_t(i)]->checkState() != Qt::Unchecked;
    if (on)
        for (int k = 0; k < i; ++k)
            setUseBox(varmUse_[std::size_t(k)], true);
    else
        for (int k = i + 1; k < 6; ++k)
            setUseBox(varmUse_[std::size_t(k)], false);
    // Only the band of this row is set here; the rows changed by the loops above have set theirs
    // in their own call.
    Colo_[std::size_t(i + 3)]->setVisible(on);
    VisaSetCurve();
    DrawIt();
}

void HEATPUMP::SelectPump_Click(int row)
{
    // Both counts stay 0 for a row that is not the example pump, and this is what clears the use
    // boxes further down.
    int supplyCount = 0, brineCount = 0;
    if (row >= 0 && SelectPump_->itemText(row) == pumpName_) {
        using P = ExampleHeatPump;
        Power_->setText(QString::number(P::Power));
        COP_->setText(QString::number(P::Cop));
        supplyCount = P::Rows;
        brineCount = P::Columns;
        // The pump's table goes into the upper left corner, and cells outside it keep their texts.
        // Its size must stay within the nine rows and seven columns of the boxes, as the indices
        // are not checked.
        for (int r = 0; r < P::Rows; ++r)
            varm_[std::size_t(r)]->setText(QString::number(P::Supply[std::size_t(r)]));
        for (int c = 0; c < P::Columns; ++c)
            brain_[std::size_t(c)]->setText(QString::number(P::Brine[std::size_t(c)]));
        for (int r = 0; r < P::Rows; ++r)
            for (int c = 0; c < P::Columns; ++c)
                Data_[std::size_t(7 * r + c)]->setText(QString::number(P::Factor[std::size_t(r)][std::size_t(c)]));
    }
    // Box k stands for row k + 3, so it is ticked when the pump has more than k + 3 rows: three
    // rows tick none, five would tick boxes 0 and 1. Clearing box 0 also clears all the later ones
    // through varmUse_Click, so the boxes past this loop need no step of their own.
    for (int k = 0; k < 3; ++k)
        setUseBox(varmUse_[std::size_t(k)], supplyCount > k + 3);
    for (int k = 0; k < 4; ++k)
        setUseBox(BrainUse_[std::size_t(k)], brineCount > k + 3);
    DrawIt();
}

// Makes a whole new chart at each call instead of changing the old one, so no series or axis is
// left over when the number of curves changes.
void HEATPUMP::DrawIt()
{
    if (!formLoaded_)
        return;
    curves_ = CopCurves(table());
    auto* chart = new QChart;
    // Has the axis figures written by the default locale, for example with a decimal comma in
    // Swedish.
    chart->setLocalizeNumbers(true);
    // Starting both limits at 0 keeps the zero line in the chart, also when every COP lies well
    // above it.
    float lowCop = 0, highCop = 0;
    for (std::size_t k = 0; k < curves_.size(); ++k) {
        const CopCurve& c = curves_[k];
        auto* series = new QLineSeries(chart);
        series->setName(QString::number(c.supply) + QStringLiteral(" \u00B0C"));
        for (std::size_t i = 0; i < c.brine.size(); ++i) {
            series->append(c.brine[i], c.cop[i]);
            lowCop = std::min(lowCop, c.cop[i]);
            highCop = std::max(highCop, c.cop[i]);
        }
        if (k < 8) {
            QPen pen(CurveColours[k]);
            pen.setWidth(2);
            series->setPen(pen);
        }
        series->setPointsVisible(true);
        chart->addSeries(series);
    }
    // All curves share the brine temperatures, so the first one gives the scale. At least one
    // curve with one point is needed here; the three rows and columns that are always in use
    // provide them.
    const std::vector<float>& brine = curves_.front().brine;
    axisMin_ = brine.front();
    axisMax_ = brine.back();
    auto* x = new QValueAxis(chart);
    x->setTitleText(texts_.Strings(TextBrineAxis));
    // Brine temperatures in falling order or one single column still give a scale to draw on.
    x->setRange(axisMin_, axisMax_ > axisMin_ ? axisMax_ : axisMin_ + 1);
    // Three ticks mark both ends and the middle: -18, -9 and 0 for the first chart.
    x->setTickCount(3);
    x->setMinorTickCount(5);
    auto* y = new QValueAxis(chart);
    y->setTitleText(texts_.Strings(TextCop));
    // A tenth is added above the highest curve, so a top COP of 9 gives a scale up to 9.9. When
    // all values are 0 the scale runs from 0 to 1, since an axis needs some length.
    y->setRange(lowCop, highCop > lowCop ? highCop * 1.1 : lowCop + 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can only be attached to an axis that the chart already has, so this comes after
    // both addAxis calls.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // The view takes over the new chart and hands the old one back to the caller, so the old one
    // is deleted here, after the exchange. Its series and axes go with it.
    QChart* old = mychart_->chart();
    mychart_->setChart(chart);
    delete old;
}

}  // namespace kr7
