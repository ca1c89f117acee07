/*
 * Reduces the powers of each outdoor-temperature class to their maxima and lays them out in a grid
 * of labels. UnitPowerMaxima does the arithmetic without touching a widget. The constructor builds
 * the frame and the two heading rows; Form_Load then takes the data through the context's
 * callbacks, adds a row of labels per unit and circuit, and fills them. Labels are found again by
 * their object names, so the row number 4u + circuit must be formed alike where rows are created,
 * filled and captioned.
 */
#include "results/views/heating_power_table.h"

#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

namespace {

enum PowerShowText {
    PsCaption = 6540,
    PsUnits = 6541,
    PsTotal = 6542,
    PsWeekdays = 6543,
    PsWeekends = 6544,
    PsRadiators = 6545,
    PsVentilation = 6546,
    PsHotWater = 6547,
    PsSum = 6548,
    PsDay = 481,
    PsNight = 480,
    PsClose = 287,
};

constexpr int MaxUnits = 25;

// The value of column 1..10: (day type, day part) of UnitPowerMax.
struct ColumnKey {
    int dayType;
    int dayPart;
};
// Indexed by the grid column, so entry 0 is a placeholder for the caption column. Column 6 reads
// {1, 2}, workdays at night. Columns 1 and 4 both read {0, 0}: column 1 stays in view without the
// weekend split, while column 4 closes the first group of day, night and total. The order must
// match columnText in the constructor.
constexpr ColumnKey Columns[11] = {{0, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 0}, {1, 1}, {1, 2}, {1, 0}, {2, 1}, {2, 2}, {2, 0}};

}  // namespace

UnitPowerTable UnitPowerMaxima(const Array<Array<float, 4>, 1>& Kvi_HeatGenW, int units, float Kr_Totalyta)
{
    UnitPowerTable m{{0, 2}, {0, 2}, {0, 3}, {0, 25}};
    // The clamp keeps u inside the table's last dimension, 0..25; a negative count runs no unit at
    // all.
    const int N = std::clamp(units, 0, MaxUnits);
    // The calculation keeps the powers per m² of floor; the table shows kW for the whole building.
    const double toKW = double(Kr_Totalyta) / 1000.0;
    for (int u = 1; u <= N; ++u) {
        for (int d = 1; d <= 2; ++d) {
            const Array<float, 4>& gen = Kvi_HeatGenW(d);
            for (int p = 1; p <= 2; ++p) {
                for (int t = -100; t <= 100; ++t) {
                    const double R = gen(u, 4, p, t) * toKW;
                    const double V = gen(u, 5, p, t) * toKW;
                    const double H = gen(u, 6, p, t) * toKW;
                    m(d, p, 1, u) = std::max(m(d, p, 1, u), R);
                    m(d, p, 2, u) = std::max(m(d, p, 2, u), V);
                    m(d, p, 3, u) = std::max(m(d, p, 3, u), H);
                    // The three circuits are added within one class before the maximum is taken.
                    // With R, V, H of 3, 1, 1 kW in one class and 1, 4, 1 in another, the circuits
                    // show 3, 4 and 1 but circuit 0 shows 6, not 8.
                    m(d, p, 0, u) = std::max(m(d, p, 0, u), R + V + H);
                }
            }
        }
        for (int c = 0; c < PowerCircuits; ++c) {
            // The two day-part cells of day type 0 come first, because cell (0, 0) is taken from
            // them.
            m(0, 1, c, u) = MaxSingle(m(1, 1, c, u), m(2, 1, c, u));
            m(0, 2, c, u) = MaxSingle(m(1, 2, c, u), m(2, 2, c, u));
            m(0, 0, c, u) = MaxSingle(m(0, 1, c, u), m(0, 2, c, u));
            m(1, 0, c, u) = MaxSingle(m(1, 1, c, u), m(1, 2, c, u));
            m(2, 0, c, u) = MaxSingle(m(2, 1, c, u), m(2, 2, c, u));
        }
        // Unit 0 adds up finished maxima, so this must follow the index-0 cells of the same unit.
        // The units may peak on different day types: with 5 and 2 kW for unit 1 and 1 and 4 kW for
        // unit 2, the sum row has 6 for workdays and 6 for weekends but 9 for all days.
        for (int d = 0; d <= 2; ++d)
            for (int p = 0; p <= 2; ++p)
                for (int c = 0; c < PowerCircuits; ++c)
                    m(d, p, c, 0) += m(d, p, c, u);
    }
    return m;
}

Power_show::Power_show(PowerShowContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("Power_show"));
    setProperty("Tag", int(PsCaption));
    auto* top = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TableScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content_ = new QWidget(scroll);
    grid_ = new QGridLayout(content_);
    grid_->setHorizontalSpacing(14);
    grid_->setVerticalSpacing(2);
    scroll->setWidget(content_);
    top->addWidget(scroll, 1);

    const int groupText[3] = {PsTotal, PsWeekdays, PsWeekends};
    for (int g = 0; g < 3; ++g) {
        auto* head = Named(new QLabel(content_), QStringLiteral("Head_%1").arg(g), groupText[g]);
        head->setAlignment(Qt::AlignCenter);
        head->setStyleSheet(QStringLiteral("font-weight: bold"));
        // Group g covers grid columns 2 + 3g to 4 + 3g, that is 2..4, 5..7 and 8..10; columns 0, 1
        // and 11 have no group head.
        grid_->addWidget(head, 0, 2 + 3 * g, 1, 3);
        heads_.append(head);
    }
    const int columnText[12] = {PsUnits, PsTotal, PsDay, PsNight, PsTotal, PsDay,
                                PsNight, PsTotal, PsDay, PsNight, PsTotal, 0};
    for (int c = 0; c < 12; ++c) {
        auto* mall = Named(new QLabel(content_), QStringLiteral("Mall_%1").arg(c), columnText[c]);
        mall->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        mall->setStyleSheet(QStringLiteral("font-weight: bold"));
        if (c == 11)
            mall->setText(QStringLiteral("kW"));
        grid_->addWidget(mall, 1, c);
        heads_.append(mall);
    }
    auto* close = Named(new QPushButton(this), QStringLiteral("Cancel"), PsClose);
    top->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    SetFormLanguageTexts(*this, c_.texts);
}

// Creates the twelve labels of one table row. `row` only goes into the object names, while
// `gridRow` is the place in the layout. split_ must be set before the call, since it decides which
// columns are visible.
void Power_show::SetCaptionRow(int row, int gridRow)
{
    for (int c = 0; c < 12; ++c) {
        auto* label = new QLabel(content_);
        label->setObjectName(QStringLiteral("MyTexts_%1_%2").arg(row).arg(c));
        label->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // The caption holds the unit's own name.
        if (c == 0)
            label->setProperty("DataText", true);
        grid_->addWidget(label, gridRow, c);
        // Without weekday and weekend figures their columns stay hidden.
        label->setVisible(split_ || c < 4 || c == 11);
    }
    auto* unit = content_->findChild<QLabel*>(QStringLiteral("MyTexts_%1_11").arg(row));
    unit->setText(QStringLiteral("kW"));
    unit->setAlignment(Qt::AlignCenter);
}

// Meant to run once for a window, as it adds rows and removes none. The number of unit rows
// follows the names, not the powers: without names only the sum row appears, and without powers
// the rows are still drawn, from a newly constructed table.
void Power_show::Form_Load()
{
    split_ = c_.weekendSplit && c_.weekendSplit();
    for (QLabel* h : heads_) {
        const QString name = h->objectName();
        // A group head gives -1 and so is hidden without the split; "Mall_11" gives 11 and stays.
        const int c = name.startsWith(QLatin1String("Mall_")) ? name.mid(5).toInt() : -1;
        h->setVisible(split_ || (c >= 0 && (c < 4 || c == 11)));
    }
    const QStringList names = c_.unitNames ? c_.unitNames() : QStringList();
    const int N = std::min<int>(int(names.size()), MaxUnits);
    const Array<Array<float, 4>, 1>* powers = c_.unitPowers ? c_.unitPowers() : nullptr;
    table_ = powers ? UnitPowerMaxima(*powers, N, c_.totalArea ? c_.totalArea() : 0.0f)
                    : UnitPowerTable{{0, 2}, {0, 2}, {0, 3}, {0, 25}};

    names_ = names.mid(0, N);
    // The labels looked up here are used without a null check, so SetCaptionRow must have created
    // the row first.
    auto fill = [this](int row, int circuit, int unit) {
        for (int c = 1; c <= 10; ++c)
            content_->findChild<QLabel*>(QStringLiteral("MyTexts_%1_%2").arg(row).arg(c))
                ->setText(Format(table_(Columns[c].dayType, Columns[c].dayPart, circuit, unit), QStringLiteral("0.0")));
    };
    int gridRow = 2;
    for (int u = 1; u <= N; ++u) {
        // Radiators, ventilation and hot water first, the three together last.
        for (int circuit : {1, 2, 3, 0}) {
            // Unit 2 has rows 9, 10 and 11 for its circuits and row 8 for their total, which is
            // placed last although its number is lowest. Units start at 1, so row 0 is free for
            // the sum.
            const int row = 4 * u + circuit;
            SetCaptionRow(row, gridRow++);
            fill(row, circuit, u);
        }
        grid_->setRowMinimumHeight(gridRow++, 6);
    }
    auto* line = new QFrame(content_);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    grid_->addWidget(line, gridRow++, 0, 1, 12);
    SetCaptionRow(0, gridRow++);
    fill(0, 0, 0);
    writeCaptions();
    // gridRow is now the first unused row; giving it the stretch keeps the table packed at the top
    // when the window grows.
    grid_->setRowStretch(gridRow, 1);
    // The whole table in view where the screen allows it.
    const QSize want = content_->sizeHint() + QSize(48, 90);
    resize(std::min(want.width(), 1340), std::min(want.height(), 720));
}

// Safe to call before Form_Load: names_ is then empty and the null check skips the sum row.
void Power_show::writeCaptions()
{
    const QString circuitName[PowerCircuits] = {c_.texts.Strings(PsTotal), c_.texts.Strings(PsRadiators),
                                                c_.texts.Strings(PsVentilation), c_.texts.Strings(PsHotWater)};
    auto caption = [this](int row, const QString& text) {
        if (QLabel* label = content_->findChild<QLabel*>(QStringLiteral("MyTexts_%1_0").arg(row)))
            label->setText(text);
    };
    for (int u = 1; u <= int(names_.size()); ++u)
        for (int circuit = 0; circuit < PowerCircuits; ++circuit)
            caption(4 * u + circuit, names_[u - 1] + QLatin1Char(' ') + circuitName[circuit]);
    caption(0, c_.texts.Strings(PsSum));
}

void Power_show::followLanguage() { writeCaptions(); }

}  // namespace kr7
