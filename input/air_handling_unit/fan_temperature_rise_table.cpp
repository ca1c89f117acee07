/*
 * Runs a small calculator panel: the texts of its boxes pass through RiseInput into
 * ahu::TemperatureRiseTable, and the rows that come back are written to labels by way of Figure. A
 * change in a flow box records its row in ViewTempChangedRow and then calls ViewTempPartC, which
 * uses that row to choose between deriving part flows and raising the maximum flow. ViewTempPartC
 * writes flow boxes itself, so their change handlers run it again inside the first call. The
 * caller's flows and SFP enter through open, and hiding the panel leaves its boxes as they are.
 */
#include "input/air_handling_unit/fan_temperature_rise_table.h"

#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"
#include "model/hvac/temperature_rise.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The captions of the five table rows have consecutive numbers, of which only the first is named:
// the constructor adds k to RiseTextRowMax, so row 4 takes 5543 + 4 = 5547, just below
// RiseTextCurve.
enum : int {
    RiseTextCancel = 287, RiseTextHeadBefore = 5538, RiseTextHeadAfter = 5539, RiseTextFlow = 5540,
    RiseTextRise = 5542, RiseTextRowMax = 5543, RiseTextCurve = 5548, RiseTextFormula = 5549,
    RiseTextExponentMark = 5550, RiseTextMinPower = 5551, RiseTextExponent = 5552,
    RiseTextFlowUnit = 7746, RiseTextSfpHead = 7747, RiseTextDegrees = 7988,
};

// A box as the table reads it: an empty box or one without a number as 0, a number beyond a Single as the
// largest one, and one too large to read at all as 0. The table stores nothing: its figures show a dash
// where such a number gives none.
float RiseInput(const QLineEdit* b)
{
    const double x = NumValueOrZero(b->text());
    // The clamp has to come before the cast, since converting a double beyond the range of float
    // is undefined; 1e50 arrives here as SingleMax.
    return float(std::clamp(x, -input_ranges::SingleMax, input_ranges::SingleMax));
}

// A figure of the table; a curve that cannot be formed (a lowest power above 100 % with a broken exponent)
// shows a dash and leaves the table usable.
QString Figure(double x, const QString& pattern) { return std::isfinite(x) ? Format(x, pattern) : QStringLiteral("-"); }

}  // namespace

// The boxes get their starting texts before the handlers are connected, so building the panel
// calculates nothing and the figures stay blank until ViewTempPartC first runs.
FanTemperatureRiseTable::FanTemperatureRiseTable(const Texts&, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ViewTemp"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    head->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempHead_0"), RiseTextHeadBefore));
    ViewTempPart_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("ViewTempPart"));
    ViewTempPart_->setMaximumWidth(60);
    head->addWidget(ViewTempPart_);
    head->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempHead_1"), RiseTextHeadAfter));
    head->addStretch();
    v->addLayout(head);

    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempAirflow"), RiseTextFlow), 0, 0);
    // A unit of 0 leaves the unit label out. The number k only goes into the widget names, while
    // column sets the place.
    auto headLabel = [&](int k, int text, int unit, int column) {
        auto* cell = new QWidget(this);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(Named(new QLabel(cell), QStringLiteral("ViewTempHeadLabel_%1").arg(k), text));
        if (unit != 0)
            h->addWidget(Named(new QLabel(cell), QStringLiteral("ViewTempHeadUnit_%1").arg(k), unit));
        h->addStretch();
        g->addWidget(cell, 0, column);
    };
    headLabel(0, RiseTextFlow, RiseTextFlowUnit, 1);
    headLabel(1, RiseTextSfpHead, 0, 2);
    headLabel(3, RiseTextRise, RiseTextDegrees, 3);
    for (int k = 0; k < 5; ++k) {
        g->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempRow_%1").arg(k), RiseTextRowMax + k), k + 1, 0);
        ViewTempFlow_[std::size_t(k)] = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("ViewTempFlow_%1").arg(k));
        ViewTempFlow_[std::size_t(k)]->setMaximumWidth(80);
        g->addWidget(ViewTempFlow_[std::size_t(k)], k + 1, 1);
        // The SFP at the maximum flow is an input, so row 0 gets a box and ViewTempSFP_[0] stays
        // null. Code that writes the SFP labels has to start at row 1.
        if (k == 0) {
            ViewTempSFPI_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("ViewTempSFPI"));
            ViewTempSFPI_->setMaximumWidth(80);
            g->addWidget(ViewTempSFPI_, 1, 2);
        } else {
            ViewTempSFP_[std::size_t(k)] = Named(new QLabel(this), QStringLiteral("ViewTempSFP_%1").arg(k));
            ViewTempSFP_[std::size_t(k)]->setProperty("DataText", true);
            g->addWidget(ViewTempSFP_[std::size_t(k)], k + 1, 2);
        }
        ViewTempTemp_[std::size_t(k)] = Named(new QLabel(this), QStringLiteral("ViewTempTemp_%1").arg(k));
        ViewTempTemp_[std::size_t(k)]->setProperty("DataText", true);
        g->addWidget(ViewTempTemp_[std::size_t(k)], k + 1, 3);
    }

    // The fan-power curve the SFP follows with the flow.
    v->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempCurve"), RiseTextCurve));
    auto* formula = new QHBoxLayout;
    formula->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempFormula"), RiseTextFormula));
    auto* exponentMark = Named(new QLabel(this), QStringLiteral("ViewTempFormulaExponent"), RiseTextExponentMark);
    QFont small = exponentMark->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    exponentMark->setFont(small);
    formula->addWidget(exponentMark, 0, Qt::AlignTop);
    formula->addStretch();
    v->addLayout(formula);
    auto* curve = new QGridLayout;
    curve->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempMinEffL"), RiseTextMinPower), 0, 0);
    // This 30, the exponent 3 and the friction share are not touched by open, so what the user
    // typed there is still present when the panel is shown again.
    ViewTempMinEff_ = Named(new QLineEdit(QStringLiteral("30"), this), QStringLiteral("ViewTempMinEff"));
    ViewTempMinEff_->setMaximumWidth(60);
    curve->addWidget(ViewTempMinEff_, 0, 1);
    auto* percent = Named(new QLabel(QStringLiteral("%"), this), QStringLiteral("ViewTempMinEffUnit"));
    percent->setProperty("DataText", true);
    curve->addWidget(percent, 0, 2);
    curve->addWidget(Named(new QLabel(this), QStringLiteral("ViewTempExponentL"), RiseTextExponent), 1, 0);
    ViewTempExponent_ = Named(new QLineEdit(QStringLiteral("3"), this), QStringLiteral("ViewTempExponent"));
    ViewTempExponent_->setMaximumWidth(60);
    curve->addWidget(ViewTempExponent_, 1, 1);
    curve->setColumnStretch(3, 1);
    v->addLayout(curve);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = Named(new QPushButton(this), QStringLiteral("ViewTempCancel"), RiseTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    // The row is stored before the calculation because ViewTempPartC branches on it. The four
    // other boxes leave the stored row alone, as they change no flow.
    for (int k = 0; k < 5; ++k)
        onChange(ViewTempFlow_[std::size_t(k)], [this, k] {
            ViewTempChangedRow = k;
            ViewTempPartC();
        });
    for (QLineEdit* b : {ViewTempPart_, ViewTempSFPI_, ViewTempMinEff_, ViewTempExponent_})
        onChange(b, [this] { ViewTempPartC(); });
    hide();
}

void FanTemperatureRiseTable::open(const QString& maxFlow, const QString& hygieneDay, const QString& hygieneNight,
                                   const QString& sfp)
{
    // The maximum flow goes in first, so that the day and night flows after it are compared with
    // the new maximum and not with the one from the last opening.
    ViewTempFlow_[0]->setText(maxFlow);
    ViewTempFlow_[2]->setText(hygieneDay);
    ViewTempFlow_[3]->setText(hygieneNight);
    ViewTempSFPI_->setText(sfp);
    // Writing a text that a box already holds reports no change, so this call makes sure the
    // figures are filled, for example when a first opening passes "0" everywhere.
    ViewTempPartC();
    adjustSize();
    move(0, 0);
    show();
    raise();
}

// Works in two steps: it first brings the flow boxes in line with the row changed last, then reads
// the boxes again and calculates all five rows. It can be entered again from its own setText
// calls.
void FanTemperatureRiseTable::ViewTempPartC()
{
    // The floor of 0.1 serves the comparison and the derived flows: with an empty maximum box,
    // rows 1 and 4 become 0.05 and 0.01. The calculation below still gets the box's own number.
    const float q0 = std::max(RiseInput(ViewTempFlow_[0]), 0.1f);
    if (ViewTempChangedRow != 0) {
        // The maximum flow is never below a part flow: raising it recalculates the whole table.
        const float q = RiseInput(ViewTempFlow_[std::size_t(ViewTempChangedRow)]);
        if (q > q0) {
            // The added 0.0045 makes the two decimals round up from a remainder of 0.0005, so the
            // maximum does not drop below the part flow: 120.004 becomes 120.0085 and is written
            // as 120.01, where plain rounding would give 120.00.
            ViewTempFlow_[0]->setText(Format(double(q) + 0.0045, QStringLiteral("0.00")));
            return;
        }
    } else {
        // A maximum of 2000 gives 1000.00 here and 200.00 in row 4. These writes run the handlers
        // of rows 1 and 4, which set ViewTempChangedRow to their own row; the nested calls go no
        // deeper, because a half and a tenth stay below the maximum.
        ViewTempFlow_[1]->setText(Format(double(q0) / 2, QStringLiteral("0.00")));
        ViewTempFlow_[4]->setText(Format(double(q0) / 10, QStringLiteral("0.00")));
    }
    // The inputs are read only now, after the writes above, so the calculation sees the new part
    // flows.
    ahu::TemperatureRiseInputs in;
    in.frictionPercent = RiseInput(ViewTempPart_);
    in.sfp = RiseInput(ViewTempSFPI_);
    in.minPowerPercent = RiseInput(ViewTempMinEff_);
    in.exponent = RiseInput(ViewTempExponent_);
    for (int k = 0; k < 5; ++k)
        in.flows[std::size_t(k)] = RiseInput(ViewTempFlow_[std::size_t(k)]);
    const std::array<ahu::TemperatureRiseRow, 5> rows = ahu::TemperatureRiseTable(in);
    for (int k = 0; k < 5; ++k) {
        if (k > 0)
            ViewTempSFP_[std::size_t(k)]->setText(Figure(rows[std::size_t(k)].sfp, QStringLiteral("0.00")));
        ViewTempTemp_[std::size_t(k)]->setText(Figure(rows[std::size_t(k)].rise, QStringLiteral("0.000")));
    }
}

}  // namespace kr7
