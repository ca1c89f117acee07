/*
 * Runs the window that compares up to five economic alternatives, A to E, side by side in a table
 * with a chart. The window edits a working copy, Calk_, which Form_Load fills from
 * c_.GlobalMultiCalkyl and Ok_Click writes back; settings changed by a fetch wait in
 * pendingSettings_ for the same OK. A typed cell goes through its accept function into Calk_,
 * recalc runs Calc, and SetForm then writes values, visibility and chart to the widgets, with
 * filling_ raised so that handlers ignore the program's own changes. Widgets are reached by object
 * name, mostly "name_column", so buildTable, SetForm, setUnitCaptions and printPage must agree on
 * the names.
 */
#include "input/economy/multi_calcyl.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "economy/multi_chart.h"
#include "output/charts/bar_chart.h"
#include "output/reports/multi_alternative_page.h"
#include "output/reports/sheet_header.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kr7 {

namespace {

// Numbers under which the texts are looked up in Texts, so a value may not be changed to tidy the
// order. Those from 5591 on up to 5610 also have a Swedish fallback in ComparisonTexts; a new text
// in that series needs an entry there as well, or a language file without it leaves the control
// with no text of its own.
enum MultiTexts {
    McTitle = 7100,
    McFile = 30,
    McOk = 286,
    McCancel = 287,
    McProperties = 5591,
    McSettings = 5592,
    McEqualInterest = 5593,
    McEqualPeriod = 5594,
    McEqualChange = 5595,
    McEqualPrice = 5596,
    McChart = 5597,
    McChartTotal = 5598,
    McChartPresent = 5599,
    McChartYearly = 5600,
    McChartNone = 5601,
    McFetch = 5602,
    McFetchNet = 5603,
    McFetchProduction = 5604,
    McAnalysis = 5605,
    McAnalysisOne = 5606,
    McAnalysisMany = 5607,
    McComparisons = 5608,
    McYear = 711,
    McYears = 718,
    McMWh = 8825,
    McReference = 7122,
    McHeat = 7016,
    McElectricity = 7017,
    McCooling = 7783,
    McMaintenance = 7902,
    McApply = 7903,
    McDescription = 7904,
    McBack = 7905,
    McEnergy = 7906,
    McEnergyPrice = 7756,
    McRealChange = 7757,
    McCost = 7758,
    McSumOpCost = 7759,
    McOpNuValue = 7760,
    McInvestment = 7761,
    McTotalNuValue = 7762,
    McInterest = 7763,
    McPeriod = 7764,
    McDifferenceIn = 7776,
    McOpNuValueShort = 7777,
    McOpCost = 7778,
    McPayOff = 7779,
    McSetData = 7907,
    McHelpButton = 2283,
    McPrint = 4936,
    McPressEnter = 5610,
};

// An edited cell that is not yet accepted.
const QString EditedCell = QStringLiteral("background: #C0FFC0");
// The order in which "Verkställ" takes a column's cells.
const char* const DoItOrder[] = {"energivh", "EnergyCostH", "EnergiprisökningH", "kostnadh", "energivC", "EnergyCostC",
                                 "EnergiprisökningC", "kostnadC", "energivE", "EnergyCostE", "EnergiprisökningE",
                                 "kostnadE", "EnergiprisökningF", "kostnadt", "Kalkylränta", "Kalkylperiod",
                                 "InvestCost"};

// The window's own texts, shown where a language file lacks them.
constexpr std::pair<int, const char*> ComparisonTexts[] = {
    {5591, "Egenskaper"},
    {5592, "Inställningar till ekonomifunktionen"},
    {5593, "Lika Kalkylränta"},
    {5594, "Lika Kalkylperiod"},
    {5595, "Lika Real Förändring"},
    {5596, "Lika energipris"},
    {5597, "Diagramredovisning"},
    {5598, "Visa diagram med totala nuvärden [kr]"},
    {5599, "Visa diagram med nuvärde driftskostnader [kr]"},
    {5600, "Visa diagram med summa driftskostnader [kr/år]"},
    {5601, "Visa ej diagram"},
    {5602, "Hämta data från KR7"},
    {5603, "Hämta energidata från nettoanvändningen (användningen i byggnad och klimathållningssystem)"},
    {5604, "Hämta värden från värmeproduktion"},
    {5605, "Val av analys"},
    {5606, "Driftkostnad för in inmatad byggnad"},
    {5607, "Jämförelse mellan flera alternativ"},
    {5608, "Jämförelser"},
    {5609, "Inställningar till ekonomifunktionen"},
    {5610, "Tryck på enter för att acceptera"},
};

// Column 0 gives "A" and column 4 gives "E", since 65 is the code of capital A and the letters
// follow it.
QString Letter(int column)
{
    return QString(QChar(65 + column));
}

}  // namespace

namespace {

// The chart beside the table is narrow: the bars' names are drawn whole (turned when there are many), and
// the legend stands under the chart in two columns, so that no series name is cut short.
QImage ChartBesideTable(charts::BarChartSpec spec, const QFont& font)
{
    // Only the height varies with the legend: five series need (5 + 1) / 2 = 3 rows, so the image
    // becomes 400 + 3 * 20 + 8 = 468 pixels high. The width stays 380 whatever is drawn, which
    // keeps the window's width steady in fitWidth.
    constexpr int Width = 380, ChartHeight = 400, Row = 20;
    // spec is this function's own copy, so the caller's stays as it was. The chart's own legend
    // must be off, or the series would be named both there and in the rows drawn below.
    spec.legend = false;
    spec.categoryLabelsLaidOut = false;
    if (spec.categories.size() > 3)
        spec.categoryLabelAngle = -90;
    const int rows = int(spec.series.size() + 1) / 2;
    QImage image(Width, ChartHeight + rows * Row + 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, charts::ChartImage(spec, QSize(Width, ChartHeight)));
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (std::size_t k = 0; k < spec.series.size(); ++k) {
        const charts::BarSeries& series = spec.series[k];
        // Even series stand in the left column at x = 20 and odd ones in the right at 20 + 180 =
        // 200, while k / 2 gives the row: series 3 lands at x = 200 in the second row. A name gets
        // 160 pixels, starting 16 to the right of its box's left edge, so the right column ends at
        // 376, inside the 380.
        const int x = 20 + int(k % 2) * (Width - 20) / 2;
        const int y = ChartHeight + int(k / 2) * Row;
        p.setPen(Qt::black);
        p.setBrush(charts::FillBrush(series.fill));
        p.drawRect(x, y + (Row - 10) / 2, 10, 10);
        p.drawText(QRect(x + 16, y, (Width - 20) / 2 - 20, Row), int(Qt::AlignLeft | Qt::AlignVCenter),
                   metrics.elidedText(series.name, Qt::ElideRight, (Width - 20) / 2 - 20));
    }
    return image;
}

}  // namespace

// Builds every widget once and connects it, but loads no comparison: Form_Load does that for each
// opening. The later initialisers read c_ and not context, because context has already been moved
// from.
MultiCalcyl::MultiCalcyl(MultiCalcylContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), c_(std::move(context)), fields_(c_.prompt, c_.texts, this),
      Calk_(c_.texts.Strings(3663)), startDescription_(c_.texts.Strings(3663))
{
    setObjectName(QStringLiteral("MultiCalcyl"));
    setProperty("Tag", McTitle);
    // The fallbacks are registered before SetFormLanguageTexts runs at the end, so that the
    // captions can be found when they are set.
    for (const auto& [n, text] : ComparisonTexts)
        SetMissingLanguageText(c_.settings.Language(), std::int16_t(n), QString::fromUtf8(text));

    auto* bar = new QMenuBar(this);
    MnuFile = Named(bar->addMenu(QString()), QStringLiteral("MnuFile"), McFile);
    auto* print = Named(MnuFile->addAction(QString()), QStringLiteral("MNUFilePrint"), McPrint);
    connect(print, &QAction::triggered, this, [this] { MNUFilePrint_Click(); });
    MnuFile->addSeparator()->setObjectName(QStringLiteral("MNUFileLine2"));
    auto* ok = Named(MnuFile->addAction(QString()), QStringLiteral("MNUOk"), McOk);
    auto* cancel = Named(MnuFile->addAction(QString()), QStringLiteral("MNUCancel"), McCancel);
    connect(ok, &QAction::triggered, this, [this] { Ok_Click(); });
    connect(cancel, &QAction::triggered, this, [this] { cancel_Click(); });
    auto* properties = Named(bar->addAction(QString()), QStringLiteral("MnuEgenskaper"), McProperties);
    connect(properties, &QAction::triggered, this, [this] { MnuEgenskaper_Click(); });

    // Created before buildTable, which connects the description boxes to it. A keystroke restarts
    // the single shot, so takeDescriptions runs once, 1000 ms after the last key, and not for
    // every letter.
    Descripttimer = Named(new QTimer(this), QStringLiteral("Descripttimer"));
    Descripttimer->setSingleShot(true);
    Descripttimer->setInterval(1000);
    connect(Descripttimer, &QTimer::timeout, this, [this] { takeDescriptions(); });
    table_ = Named(new QWidget(this), QStringLiteral("Table"));
    auto* grid = new QGridLayout(table_);
    buildTable(grid);
    // The rows stand close, so that the whole table, down to the payback time, is seen without scrolling
    // on a screen of 768 pixels.
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    // The limit reaches only widgets that already exist as direct children of the table, so the
    // loop has to come after buildTable.
    for (QWidget* w : table_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setMaximumHeight(22);
    chart_ = Named(new QLabel(this), QStringLiteral("MSChart"));
    chart_->setMinimumSize(360, 300);
    auto* strip = Named(new QFrame(this), QStringLiteral("CopyChartFrame"));
    auto* stripLayout = new QHBoxLayout(strip);
    auto* okButton = Named(new QPushButton(strip), QStringLiteral("Ok"), McOk);
    auto* cancelButton = Named(new QPushButton(strip), QStringLiteral("cancel"), McCancel);
    auto* doIt = Named(new QPushButton(strip), QStringLiteral("DoIt"), McApply);
    cancelButton->setProperty("CancelsInput", true);
    connect(okButton, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel_Click(); });
    // DoItOrder places an energy before its yearly cost, so where both are typed the cost wins and
    // the energy is kept. With 100 in energivE_1 and 5000 in kostnadE_1, 100 is accepted first,
    // then the cost sets it aside in BackEnergy and BackE_1 can bring it back. The style sheet is
    // what marks a cell as pending here, so it must match EditedCell exactly.
    connect(doIt, &QPushButton::clicked, this, [this] {
        // "Verkställ": every cell typed into and not yet accepted is accepted as Enter accepts it, column by
        // column, and the comparison is worked out once after them all, so that no typed cell is shown
        // over with the comparison's value before it is read.
        for (int i = 0; i <= 4; ++i)
            for (const char* row : DoItOrder)
                for (const auto& [box, accept] : accepters_)
                    if (box->objectName() == QStringLiteral("%1_%2").arg(QString::fromUtf8(row)).arg(i) &&
                        box->styleSheet() == EditedCell)
                        accept(false);
        recalc();
        Minihelp->hide();
    });
    stripLayout->addWidget(doIt);
    stripLayout->addWidget(helpButton(strip, 1));
    // The hint while a cell is edited and not yet accepted.
    Minihelp = Named(new QFrame(strip), QStringLiteral("Minihelp"));
    Minihelp->setFrameShape(QFrame::Box);
    auto* hintLayout = new QHBoxLayout(Minihelp);
    hintLayout->setContentsMargins(4, 2, 4, 2);
    hintLayout->addWidget(Named(new QLabel(Minihelp), QStringLiteral("minihelptext"), McPressEnter));
    Minihelp->hide();
    stripLayout->addWidget(Minihelp);
    stripLayout->addStretch();
    stripLayout->addWidget(okButton);
    stripLayout->addWidget(cancelButton);
    auto* chartSide = new QVBoxLayout;
    chartSide->addWidget(chart_, 1);
    chartSide->addWidget(strip);
    auto* tablePage = new QWidget(this);
    auto* tableLayout = new QHBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tablePage);
    scroll->setWidget(table_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    tableLayout->addWidget(scroll, 1);
    tableLayout->addLayout(chartSide);

    options_ = buildOptions();
    options_->installEventFilter(this);
    pages_ = Named(new QStackedWidget(this), QStringLiteral("Pages"));
    pages_->addWidget(tablePage);
    pages_->addWidget(options_);
    // The help panel is a child of the window but belongs to no layout, so it floats above the
    // pages. Help_Click therefore has to place and raise it.
    HelpView = Named(new QFrame(this), QStringLiteral("HelpView"));
    HelpView->setFrameShape(QFrame::Box);
    HelpView->setStyleSheet(QStringLiteral("#HelpView { background: white; }"));
    auto* helpLayout = new QVBoxLayout(HelpView);
    HelpViewText = Named(new QPlainTextEdit(HelpView), QStringLiteral("HelpViewText"));
    auto* helpCancel = Named(new QPushButton(HelpView), QStringLiteral("HelpViewCancel"), McCancel);
    helpLayout->addWidget(HelpViewText);
    helpLayout->addWidget(helpCancel, 0, Qt::AlignLeft);
    connect(helpCancel, &QPushButton::clicked, HelpView, &QWidget::hide);
    // Any edit of the help text closes the panel.
    connect(HelpViewText, &QPlainTextEdit::textChanged, this, [this] {
        // showHelp's own setPlainText emits textChanged too; filling_ tells it apart from the
        // user's typing, or the panel would be closed by the act of filling it. Setting helpShown_
        // to -1 keeps followLanguage from composing a help text that was dismissed in this way.
        if (!filling_) {
            HelpView->hide();
            helpShown_ = -1;
        }
    });
    HelpView->resize(530, 195);
    HelpView->hide();
    // A click on the panel itself closes it too.
    HelpView->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(pages_);
    // Runs when the whole widget tree is in place, the options panel and help view included; a
    // widget added after this call would not get its caption from it.
    SetFormLanguageTexts(*this, c_.texts);
    resize(1300, 700);
}

// The object name is the key to the box: "InvestCost_2" is the investment in column C, and find,
// SetForm and printPage all build that same string.
QLineEdit* MultiCalcyl::cell(const QString& name, int column)
{
    auto* e = Named(new QLineEdit(table_), QStringLiteral("%1_%2").arg(name).arg(column));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(80);
    e->setMaximumWidth(120);
    return e;
}

// Results are labels, so they cannot be typed into, and they carry the same "name_column" names as
// the input cells. That lets SetForm and printPage treat both kinds alike.
QLabel* MultiCalcyl::result(const QString& name, int column)
{
    auto* l = Named(new QLabel(table_), QStringLiteral("%1_%2").arg(name).arg(column));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// A text number of 0 is passed for the unit labels, whose words are put together later by
// setUnitCaptions.
QLabel* MultiCalcyl::caption(const QString& name, int text)
{
    return Named(new QLabel(table_), name, text);
}

// Adds one row of input, a box for each of the five columns. Member points to a MultiCalkyl
// function that returns a reference to one column's value, so the same pointer serves both to read
// the value and to assign it.
void MultiCalcyl::addNumberCell(QGridLayout* g, int row, const char* name, Member member, int nameText, double min,
                                double max)
{
    for (int i = 0; i <= 4; ++i) {
        // Several row names hold ä or ö, so they are decoded as UTF-8 wherever they are built.
        // Decoded as Latin-1 here, "Kalkylränta_0" would get another object name than the one
        // SetForm looks up, and the cell would not be found.
        QLineEdit* box = cell(QString::fromUtf8(name), i);
        g->addWidget(box, row, 1 + i);
        // The field's name is composed when asked for, from the texts handed in, so it follows a
        // change of language. For column 2 it is the row's caption followed by " C".
        const auto namer = [nameText, i](const Texts& t) {
            return NumberFields::withoutAccelerators(t.Strings(nameText)) + QStringLiteral(" ") + Letter(i);
        };
        // The functions go to Calk_ through this, the member and the column at each call instead
        // of holding a reference to the value, so they stay right when Form_Load assigns a new
        // comparison. The field works in double while Calk_ keeps float, hence the conversions.
        fields_.add(box, namer, min, max, [this, member, i] { return double((Calk_.*member)(i)); },
                    [this, member, i](double v) { (Calk_.*member)(i) = float(v); },
                    [this](double v) { return number(float(v)); });
        // A typed cell is marked until Enter (or "Verkställ") accepts it: then the comparison is worked out
        // and shown again. A text that is no number in range is refused with a message, and the cell shows
        // the value again.
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            box->setStyleSheet(EditedCell);
            Minihelp->show();
        });
        // Moves a typed cell into Calk_. Nothing changes while SetForm is filling the table or
        // when the text is refused. The flag separates Enter, which works out the comparison at
        // once, from "Verkställ", which takes many cells and then calls recalc a single time.
        const auto accept = [this, box, member, i](bool recalculate) {
            if (filling_ || !fields_.check(box))
                return;
            const std::optional<double> v = fields_.value(box);
            if (!v)
                return;
            // The mark is removed before recalc, because SetForm passes over a marked cell: left
            // on, the box would keep the raw text and the hint would stay up.
            box->setStyleSheet(QString());
            // A yearly cost typed directly stands for itself: its energy is set aside (once: a second cost
            // keeps the energy saved by the first).
            const std::pair<Member, Member> costs[3] = {{&MultiCalkyl::kostnadh, &MultiCalkyl::energivh},
                                                        {&MultiCalkyl::kostnadE, &MultiCalkyl::energivE},
                                                        {&MultiCalkyl::kostnadC, &MultiCalkyl::energivC}};
            // k runs heat, electricity, cooling, the same order as backNames, energies and
            // energyRows in buildTable; a different order in one place would make a back button
            // restore another energy. The test against NoEnergyValue keeps the marker itself from
            // being saved: if 5000 and then 6000 is typed as cost, the second entry finds the
            // marker and BackEnergy still holds the real energy.
            for (std::size_t k = 0; k < 3; ++k)
                if (member == costs[k].first && double((Calk_.*costs[k].second)(i)) != double(NoEnergyValue)) {
                    BackEnergy[std::size_t(i)][k] = (Calk_.*costs[k].second)(i);
                    (Calk_.*costs[k].second)(i) = NoEnergyValue;
                }
            (Calk_.*member)(i) = float(*v);
            // A price entered in any column is every column's: the electricity and cooling prices always,
            // the heat price with "Lika energipris"; a real price change always.
            if (member == &MultiCalkyl::EnergyCostE || member == &MultiCalkyl::EnergyCostC ||
                (member == &MultiCalkyl::EnergyCostH && Calk_.EqualEnergyprice != 0))
                Calk_.SetSameEnergyCost(i);
            // Column i is the source for the others, so its new value has to be in Calk_ before
            // this call, as it does before the price call above.
            if (member == &MultiCalkyl::EnergiprisökningH || member == &MultiCalkyl::EnergiprisökningE ||
                member == &MultiCalkyl::EnergiprisökningC || member == &MultiCalkyl::EnergiprisökningF)
                Calk_.SetSameEqualRealPriceAlternation(i);
            if (recalculate)
                recalc();
        };
        // Kept so that "Verkställ" can run the very function that Enter runs; both paths thus
        // apply the same checks and the same spreading of prices.
        accepters_.push_back({box, accept});
        connect(box, &QLineEdit::returnPressed, this, [accept] { accept(true); });
    }
}

// Lays out the grid. Column 0 holds the captions, 1 to 5 the alternatives, 6 the units, 7 the help
// buttons and 8 the spare width. Row 0 holds the heads, 1 the descriptions, 2 to 18 the input, 19
// to 27 the results, 28 the stretch and 29 the fetch buttons.
void MultiCalcyl::buildTable(QGridLayout* g)
{
    for (int i = 0; i <= 4; ++i) {
        auto* head = Named(new QPushButton(table_), QStringLiteral("SetReference_%1").arg(i));
        head->setProperty("DataText", true);  // the column's letter
        // A click on a column's head makes it the reference. The differences are all measured
        // against that column, so the whole comparison is worked out again.
        connect(head, &QPushButton::clicked, this, [this, i] {
            Calk_.Reference = std::int16_t(i);
            recalc();
        });
        g->addWidget(head, 0, 1 + i);
        auto* d = cell(QStringLiteral("Descript"), i);
        d->setProperty("DataText", true);
        // A description is a display text: a second after the last key the chart names its bar, and
        // leaving the box takes it at once.
        connect(d, &QLineEdit::textEdited, Descripttimer, qOverload<>(&QTimer::start));
        connect(d, &QLineEdit::editingFinished, this, [this] {
            // Hiding a box that has the focus ends its editing, and SetForm hides boxes of unused
            // columns. The check keeps takeDescriptions from then calling SetForm from inside
            // itself.
            if (!filling_)
                takeDescriptions();
        });
        g->addWidget(d, 1, 1 + i);
        auto* fetch = Named(new QPushButton(table_), QStringLiteral("SetData_%1").arg(i), McSetData);
        connect(fetch, &QPushButton::clicked, this, [this, i] { SetData_Click(i); });
        // A fixed row below everything else. The rows above end at 27 and the stretch takes 28, so
        // a table row added to either list moves the stretch onto 29, and this number has to be
        // raised with it.
        g->addWidget(fetch, 29, 1 + i);
    }
    g->addWidget(caption(QStringLiteral("DescriptL"), McDescription), 1, 0);
    g->addWidget(helpButton(table_, 0), 0, 7);
    // One input row: its caption, the member it edits, the range allowed and the object name of
    // its unit label. nameText is the text that names the field to the user, and may be a plain
    // price caption shared by several rows.
    struct Row {
        const char* label;
        int text;
        const char* name;
        Member member;
        int nameText;
        double min, max;
        const char* unit;
    };
    // A cost, an energy or a price may be anything a Single holds; a rate lies above -100 % a year (the
    // present value divides by 1 + rate) and a period is not negative.
    constexpr double LowestRate = input_ranges::LowestRate, Single = input_ranges::SingleMax;
    // The order is the order on the screen, and energyRows below relies on it: energivh is the
    // fourth entry and so lands on row 2 + 3 = 5, energivE on 9 and energivC on 13. Inserting an
    // entry above these means changing energyRows too.
    const Row rows[] = {
        {"investl_L", McInvestment, "InvestCost", &MultiCalkyl::InvestCost, McInvestment, -Single, Single, "investl"},
        {"KalkylräntaL", McInterest, "Kalkylränta", &MultiCalkyl::Kalkylränta, McInterest, LowestRate, Single, "Kalkylräntasl"},
        {"Kalkylperiodl", McPeriod, "Kalkylperiod", &MultiCalkyl::Kalkylperiod, McPeriod, 0, Single, "Kalkylperiodsl"},
        {"Värmel_0", McHeat, "energivh", &MultiCalkyl::energivh, McHeat, -Single, Single, "sortl_0"},
        {"EnergyCostHL", McEnergyPrice, "EnergyCostH", &MultiCalkyl::EnergyCostH, McEnergyPrice, -Single, Single, "costsortl_0"},
        {"EnergiprisökningHL", McRealChange, "EnergiprisökningH", &MultiCalkyl::EnergiprisökningH, McRealChange, LowestRate, Single, "Label3_0"},
        {"kostnadhL", McCost, "kostnadh", &MultiCalkyl::kostnadh, McCost, -Single, Single, "kostnadssortl_0"},
        {"Värmel_1", McElectricity, "energivE", &MultiCalkyl::energivE, McElectricity, -Single, Single, "sortl_1"},
        {"EnergyCostEL", McEnergyPrice, "EnergyCostE", &MultiCalkyl::EnergyCostE, McEnergyPrice, -Single, Single, "costsortl_1"},
        {"EnergiprisökningEL", McRealChange, "EnergiprisökningE", &MultiCalkyl::EnergiprisökningE, McRealChange, LowestRate, Single, "Label3_1"},
        {"kostnadEL", McCost, "kostnadE", &MultiCalkyl::kostnadE, McCost, -Single, Single, "kostnadssortl_1"},
        {"Värmel_2", McCooling, "energivC", &MultiCalkyl::energivC, McCooling, -Single, Single, "sortl_2"},
        {"EnergyCostCL", McEnergyPrice, "EnergyCostC", &MultiCalkyl::EnergyCostC, McEnergyPrice, -Single, Single, "costsortl_2"},
        {"EnergiprisökningCL", McRealChange, "EnergiprisökningC", &MultiCalkyl::EnergiprisökningC, McRealChange, LowestRate, Single, "Label3_2"},
        {"kostnadCL", McCost, "kostnadC", &MultiCalkyl::kostnadC, McCost, -Single, Single, "kostnadssortl_2"},
        {"Värmel_3", McMaintenance, "kostnadt", &MultiCalkyl::kostnadt, McMaintenance, -Single, Single, "kostnadssortl_3"},
        {"EnergiprisökningFL", McRealChange, "EnergiprisökningF", &MultiCalkyl::EnergiprisökningF, McRealChange, LowestRate, Single, "Label3_3"},
    };
    int row = 2;
    for (const Row& r : rows) {
        // A string_view compares the characters; comparing the const char pointers with a literal
        // would compare addresses.
        const std::string_view name(r.name);
        QLabel* label = caption(QString::fromUtf8(r.label), r.text);
        if (name == "kostnadt") {
            // The maintenance row's help stands at its left end.
            auto* left = new QHBoxLayout;
            left->setSpacing(4);
            left->addWidget(helpButton(table_, 8));
            left->addWidget(label, 1);
            g->addLayout(left, row, 0);
        } else {
            g->addWidget(label, row, 0);
        }
        addNumberCell(g, row, r.name, r.member, r.nameText, r.min, r.max);
        g->addWidget(caption(QString::fromUtf8(r.unit), 0), row, 6);
        // The help of the heat rows.
        const int help = name == "energivh" ? 4 : name == "EnergiprisökningH" ? 5 : name == "EnergyCostH" ? 6
                       : name == "kostnadh" ? 7 : -1;
        // -1 stands for a row without help of its own. The numbers 4 to 7 are cases in helpText.
        if (help >= 0)
            g->addWidget(helpButton(table_, help), row, 7);
        ++row;
    }
    // A yearly cost typed in place of the energy: the back buttons bring the energy back.
    static const char* const backNames[3] = {"BackH", "BackE", "BackC"};
    // Static, because the click handlers below read the array long after buildTable has returned.
    static const Member energies[3] = {&MultiCalkyl::energivh, &MultiCalkyl::energivE, &MultiCalkyl::energivC};
    static const int energyRows[3] = {5, 9, 13};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i <= 4; ++i) {
            auto* back = Named(new QPushButton(table_), QStringLiteral("%1_%2").arg(QString::fromLatin1(backNames[k])).arg(i), McBack);
            back->hide();
            // Putting the energy back replaces the NoEnergyValue marker. SetForm tests that
            // marker, so the redraw after the calculation hides this button again.
            connect(back, &QPushButton::clicked, this, [this, k, i] {
                (Calk_.*energies[k])(i) = BackEnergy[std::size_t(i)][std::size_t(k)];
                recalc();
            });
            // The button shares its grid cell with the energy box. SetForm shows the box only
            // without the marker and the button only with it, so the two are not seen on top of
            // each other.
            g->addWidget(back, energyRows[k], 1 + i);
        }
    // One result row. A null unit means that the row has no unit label, as for the row naming the
    // compared columns.
    struct Result {
        const char* label;
        int text;
        const char* name;
        const char* unit;
    };
    const Result results[] = {{"sdf_0", McSumOpCost, "summakostnad", "kostnadssortl_4"},
                              {"nuvärdel_0", McOpNuValue, "nuvärde", "nuvl"},
                              {"Label_7", McTotalNuValue, "NuvärdeTotalt", "nuvtotl"},
                              {"Label5", McDifferenceIn, "Destcsk", nullptr},
                              {"sdf_2", McOpCost, "RefkostnadDrift", "refkl_10"},
                              {"nuvärdel_2", McOpNuValueShort, "RefkostnadNuDrift", "refkl_8"},
                              {"Label_1", McInvestment, "RefkostnadInvest", "refkl_9"},
                              {"Label_2", McTotalNuValue, "Refkostnad", "refkl_7"},
                              {"Label6", McPayOff, "PayOff", "årl"}};
    for (const Result& r : results) {
        g->addWidget(caption(QString::fromUtf8(r.label), r.text), row, 0);
        for (int i = 0; i <= 4; ++i) {
            QLabel* l = result(QString::fromUtf8(r.name), i);
            if (r.name == std::string_view("Destcsk"))
                l->setProperty("DataText", true);  // the letters of the columns compared
            g->addWidget(l, row, 1 + i);
        }
        // The payback unit is a plain numbered text and is given here; the others contain the
        // currency and are left to setUnitCaptions.
        if (r.unit)
            g->addWidget(caption(QString::fromUtf8(r.unit), r.unit == std::string_view("årl") ? McYear : 0), row, 6);
        if (r.name == std::string_view("Destcsk"))
            g->addWidget(helpButton(table_, 3), row, 7);
        ++row;
    }
    // row has by now passed the last result, so the empty row after it takes the spare height and
    // the table stays packed at the top.
    g->setRowStretch(row, 1);
    // Spare width goes beside the last column, not between the row names and the first.
    g->setColumnStretch(8, 1);
}

// Builds the settings page. Its controls are a draft: no handler here writes to Calk_, which
// changes only when OptionOk_Click reads them, so leaving by Cancel needs no undoing.
QWidget* MultiCalcyl::buildOptions()
{
    auto* panel = Named(new QFrame(this), QStringLiteral("EconomiOptons"));
    auto* v = new QVBoxLayout(panel);
    auto* title = Named(new QLabel(panel), QStringLiteral("OptionsTitle"), McSettings);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(helpButton(panel, 16));
    titleRow->addStretch();
    v->addLayout(titleRow);
    static const char* equalNames[4] = {"EqualRent", "EqualPeriod", "EqualRealPriceAlternation", "EqualEnergyprice"};
    static constexpr int equalTexts[4] = {McEqualInterest, McEqualPeriod, McEqualChange, McEqualPrice};
    // The positions are fixed: 0 interest, 1 period, 2 real price change, 3 energy price.
    // MnuEgenskaper_Click, OptionOk_Click and SetForm address the boxes by these indexes.
    for (int k = 0; k < 4; ++k) {
        equal_[std::size_t(k)] = Named(new QCheckBox(panel), QString::fromLatin1(equalNames[k]), equalTexts[k]);
        v->addWidget(equal_[std::size_t(k)]);
    }
    auto* diagram = Named(new QGroupBox(panel), QStringLiteral("DiagraphOptionFrame"), McChart);
    auto* dv = new QVBoxLayout(diagram);
    static constexpr int diagramTexts[4] = {McChartNone, McChartTotal, McChartPresent, McChartYearly};
    static constexpr int diagramHelp[4] = {15, 12, 13, 14};
    // k is the value stored in ShowGraph: 0 for no chart, 1 for total present values, 2 for
    // present operating costs and 3 for yearly costs. The help numbers do not follow k, since the
    // "no chart" choice comes first here but has the last help, 15.
    for (int k = 0; k < 4; ++k) {
        DiagraphOption[std::size_t(k)] =
            Named(new QRadioButton(diagram), QStringLiteral("DiagraphOption_%1").arg(k), diagramTexts[k]);
        auto* line = new QHBoxLayout;
        line->addWidget(DiagraphOption[std::size_t(k)]);
        line->addWidget(helpButton(diagram, diagramHelp[k]));
        line->addStretch();
        dv->addLayout(line);
    }
    v->addWidget(diagram);
    auto* fetch = Named(new QGroupBox(panel), QStringLiteral("FetchDataFrame"), McFetch);
    auto* fv = new QVBoxLayout(fetch);
    // Radio buttons exclude one another among those with the same parent, so each question has a
    // group box of its own; put directly on the panel, choosing a data source would clear the
    // choice of chart.
    FetchShoice[0] = Named(new QRadioButton(fetch), QStringLiteral("FetchShoice_0"), McFetchNet);
    FetchShoice[1] = Named(new QRadioButton(fetch), QStringLiteral("FetchShoice_1"), McFetchProduction);
    for (int k = 0; k < 2; ++k) {
        auto* line = new QHBoxLayout;
        line->addWidget(FetchShoice[std::size_t(k)]);
        line->addWidget(helpButton(fetch, 10 + k));
        line->addStretch();
        fv->addLayout(line);
    }
    v->addWidget(fetch);
    auto* analysis = Named(new QGroupBox(panel), QStringLiteral("FrameAnalyseType"), McAnalysis);
    auto* av = new QGridLayout(analysis);
    AnalyseType[0] = Named(new QRadioButton(analysis), QStringLiteral("AnalyseType_0"), McAnalysisOne);
    AnalyseType[1] = Named(new QRadioButton(analysis), QStringLiteral("AnalyseType_1"), McAnalysisMany);
    NrOfSim = Named(new QComboBox(analysis), QStringLiteral("NrOfSim"));
    // The index is one less than the number shown: three alternatives are index 2. OptionOk_Click
    // adds the 1 back.
    for (int n = 1; n <= 5; ++n)
        NrOfSim->addItem(QString::number(n));
    NrOfSimDescr = Named(new QLabel(analysis), QStringLiteral("NrOfSimDescr"), McComparisons);
    av->addWidget(AnalyseType[0], 0, 0, 1, 3);
    av->addWidget(AnalyseType[1], 1, 0);
    av->addWidget(NrOfSim, 1, 1);
    av->addWidget(NrOfSimDescr, 1, 2);
    av->addWidget(helpButton(analysis, 9), 1, 3);
    // Switching sends toggled to both buttons, and the one turned off returns at once. A single
    // alternative hides the count and sets it to index 0, since OptionOk_Click reads the number
    // from the box and not from these buttons.
    connect(AnalyseType[0], &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        NrOfSim->hide();
        NrOfSimDescr->hide();
        NrOfSim->setCurrentIndex(0);
    });
    // Choosing several alternatives starts at index 1, that is two. Code that checks this button
    // and wants another count must set the count afterwards.
    connect(AnalyseType[1], &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        NrOfSim->show();
        NrOfSimDescr->show();
        NrOfSim->setCurrentIndex(1);
    });
    v->addWidget(analysis);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(panel), QStringLiteral("OptionOk"), McOk);
    auto* cancel = Named(new QPushButton(panel), QStringLiteral("OptionCancel"), McCancel);
    connect(ok, &QPushButton::clicked, this, [this] { OptionOk_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OptionCancel_Click(); });
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    v->addStretch();
    return panel;
}

// Searches all descendants and gives null when none has the name. Callers test the result, so a
// misspelt name shows up as a widget that does not change, not as an error.
QWidget* MultiCalcyl::find(const QString& name) const
{
    return findChild<QWidget*>(name);
}

void MultiCalcyl::setShown(const QString& name, bool visible)
{
    if (QWidget* w = find(name))
        w->setVisible(visible);
}

// Reads all five boxes, hidden ones included, so a description survives while its column is out of
// use. The timer is stopped first, so that a call made by leaving the box is not repeated a moment
// later. SetForm then redraws the chart with the new names.
void MultiCalcyl::takeDescriptions()
{
    Descripttimer->stop();
    for (int i = 0; i <= 4; ++i)
        if (auto* d = qobject_cast<QLineEdit*>(find(QStringLiteral("Descript_%1").arg(i))))
            Calk_.Descript(i) = d->text();
    SetForm();
}

// Gives the text in the notation of the system's locale, for the cells that are meant to be
// edited; the results use fixed patterns in SetForm instead.
QString MultiCalcyl::number(float v) const
{
    return PlainText(DynamicValue(v), QLocale::system());
}

// Fills the unit labels, which depend on both currency and language and therefore cannot be fixed
// captions. It runs at each opening and at a change of language. SetForm may afterwards blank
// sortl_0 and costsortl_0, so it has to come before SetForm.
void MultiCalcyl::setUnitCaptions()
{
    const QString currency = c_.texts.Strings(-5);
    const auto set = [this](const QString& name, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(find(name)))
            l->setText(t);
    };
    for (int i = 0; i <= 4; ++i)
        set(QStringLiteral("kostnadssortl_%1").arg(i), currency + QStringLiteral("/") + c_.texts.Strings(McYear));
    set(QStringLiteral("refkl_10"), currency + QStringLiteral("/") + c_.texts.Strings(McYear));
    for (int i = 0; i <= 2; ++i) {
        set(QStringLiteral("costsortl_%1").arg(i), currency + QStringLiteral("/kWh"));
        set(QStringLiteral("sortl_%1").arg(i), c_.texts.Strings(McMWh));
    }
    for (const char* n : {"nuvl", "investl", "nuvtotl", "refkl_7", "refkl_8", "refkl_9"})
        set(QString::fromLatin1(n), currency);
    for (int i = 0; i <= 3; ++i)
        set(QStringLiteral("Label3_%1").arg(i), QStringLiteral("%"));
    set(QStringLiteral("Kalkylräntasl"), QStringLiteral("%"));
    set(QStringLiteral("Kalkylperiodsl"), c_.texts.Strings(McYears));
}

// Puts the texts that the code composes itself into the new language without losing input that is
// not yet accepted.
void MultiCalcyl::followLanguage()
{
    // A closed window composes them at its next opening.
    if (!isVisible())
        return;
    // The options panel may be shown with choices its OK has not yet taken: the redraw of the table sets
    // some of the same controls from the comparison, so the user's choices are put back after it.
    const bool choosing = pages_->currentWidget() == options_;
    // The choices are read before SetForm runs, because it resets the count, the chart choice and
    // possibly the equal-price box from Calk_.
    const int count = NrOfSim->currentIndex();
    std::array<bool, 4> equal{}, diagram{};
    for (std::size_t k = 0; k < 4; ++k) {
        equal[k] = equal_[k]->isChecked();
        diagram[k] = DiagraphOption[k]->isChecked();
    }
    // A description being typed is the user's and is taken first; a description still the one the
    // language gave a new alternative is given in the new language.
    if (Descripttimer->isActive())
        takeDescriptions();
    const QString started = c_.texts.Strings(3663);
    // The old start text is needed to recognise descriptions the user has left alone, so
    // startDescription_ is replaced only after the renaming.
    Calk_.RenameStartDescriptions(startDescription_, started);
    startDescription_ = started;
    setUnitCaptions();
    SetForm();
    // The help the program composed is composed again, from the captions in the new language.
    if (helpShown_ >= 0)
        showHelp(helpShown_);
    if (!choosing)
        return;
    // Put back only if the options page is in front. The radio buttons are restored by checking
    // the chosen one, because a button in an exclusive group is cleared by checking another and
    // not by unchecking it.
    NrOfSim->setCurrentIndex(count);
    for (std::size_t k = 0; k < 4; ++k) {
        equal_[k]->setChecked(equal[k]);
        if (diagram[k])
            DiagraphOption[k]->setChecked(true);
    }
}

// Prepares the window for an opening: it drops everything left from the last visit and takes a
// fresh copy of the program's comparison. Changes abandoned by Cancel or the close box vanish
// here, since those only hide the window.
void MultiCalcyl::Form_Load()
{
    ChangeCentralEnergyPrice = 0;
    pendingSettings_ = {};
    // No comparison in use has zero columns, so this shape differs from the real one and makes
    // fitWidth set the width anew.
    shownShape_ = {0, false};
    // The back buttons bring back only an energy set aside since this opening.
    BackEnergy = {};
    // The help panel starts hidden and empty at every opening.
    HelpView->hide();
    filling_ = true;
    HelpViewText->clear();
    filling_ = false;
    helpShown_ = -1;
    startDescription_ = c_.texts.Strings(3663);
    // Calk_ is built anew with the start descriptions and then takes over the program's values.
    // From here until OK, edits touch this copy alone.
    Calk_ = MultiCalkyl(startDescription_);
    Calk_.SetEqual(c_.GlobalMultiCalkyl);
    // Each opening shows the program's comparison: a cell left typed at the last visit is not carried over.
    for (QLineEdit* box : table_->findChildren<QLineEdit*>())
        box->setStyleSheet(QString());
    // The table page must be in front before SetForm, because fitWidth does nothing while the
    // options are shown.
    pages_->setCurrentIndex(0);
    MnuFile->menuAction()->setVisible(true);
    setUnitCaptions();
    // SetForm comes before Calc as well as after it, since it does more than display: it writes
    // central prices and column A's equal values into Calk_. The first call thus prepares what
    // Calc works on, and the second shows the results.
    SetForm();
    Calk_.Calc(0);
    SetForm();
    GraphView = Calk_.ShowGraph;
}

// The usual end of an edit: results first, then the redraw that reads them.
void MultiCalcyl::recalc()
{
    Calk_.Calc(0);
    SetForm();
}

// Brings the window into line with Calk_. It also changes Calk_, by spreading central prices and
// equal values over the columns, so it is not a pure redraw and its order against Calc matters. It
// may be called at any time, since cells still being typed are left alone.
void MultiCalcyl::SetForm()
{
    filling_ = true;
    MultiCalkyl& m = Calk_;
    const int R = m.Reference;
    const int N = m.NrCol;
    const ProgramSettings& s = c_.settings;
    // Asked through costSame, so that a change brought by a fetch rules the display already before
    // OK has stored it in the settings.
    const std::int16_t shared = costSame();
    // Writes to whichever kind of widget has the name, a label, an edit box or a button, and does
    // nothing if there is none.
    const auto text = [this](const QString& name, int i, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(find(QStringLiteral("%1_%2").arg(name).arg(i))))
            l->setText(t);
        else if (auto* e = qobject_cast<QLineEdit*>(find(QStringLiteral("%1_%2").arg(name).arg(i)))) {
            // A box being typed in keeps its cursor when it already shows the text.
            if (e->text() != t)
                e->setText(t);
        }
        else if (auto* b = qobject_cast<QPushButton*>(find(QStringLiteral("%1_%2").arg(name).arg(i))))
            b->setText(t);
    };
    const auto fixed = [](float v, const char* pattern) { return Format(v, QString::fromLatin1(pattern)); };
    // With central prices in force the settings overwrite all five columns at each redraw, unused
    // ones too, so a column added later starts with the right prices. EnergyCostHPrim is zeroed,
    // which ends both its -1 marker and any positive price that would otherwise take over the heat
    // cells below.
    for (int i = 0; i <= 4; ++i) {
        if (shared == 1) {
            m.EnergyCostH(i) = s.EnergyCostHeat;
            m.EnergyCostHPrim(i) = 0;
            m.EnergyCostE(i) = s.EnergyCostElectr;
            m.EnergyCostC(i) = s.EnergyCostCool;
        }
    }
    // The equal values follow column A.
    if (m.EqualPeriod != 0)
        m.SetSameEqualPeriod(0);
    if (m.EqualRänta != 0)
        m.SetSameEqualRänta(0);
    if (m.EqualRealPriceAlternation != 0)
        m.SetSameEqualRealPriceAlternation(0);
    if (shared == 1 || m.EqualEnergyprice != 0)
        m.SetSameEnergyCost(0);
    // Every cell shows what the comparison holds, but for a cell typed into and not yet accepted: it keeps
    // what the user typed, and its mark, so that Enter in another cell (or a fetch, or the options)
    // takes that cell alone and loses no typed value. The hint stays while such a cell is left.
    bool typed = false;
    for (QLineEdit* box : table_->findChildren<QLineEdit*>()) {
        if (box->styleSheet() == EditedCell) {
            typed = true;
            continue;
        }
        fields_.show(box);
    }
    Minihelp->setVisible(typed);
    // The count is held within 1 to 5 before it becomes an index: N = 3 selects index 2, and a
    // stored 0 would select index 0 and not -1.
    NrOfSim->setCurrentIndex(std::clamp(N, 1, 5) - 1);
    DiagraphOption[std::size_t(m.ShowGraph >= 0 && m.ShowGraph <= 2 ? m.ShowGraph : 3)]->setChecked(true);
    // The central prices apply to every column: the equal-price choice is taken and cannot be changed.
    equal_[3]->setEnabled(shared != 1);
    if (shared == 1)
        equal_[3]->setChecked(true);
    for (int i = 0; i <= 4; ++i) {
        // Columns from N on are hidden, not emptied: with N = 3, D and E keep their values in
        // Calk_ and return when the number is raised again.
        const bool used = i < N;
        text(QStringLiteral("Descript"), i, m.Descript(i));
        setShown(QStringLiteral("Descript_%1").arg(i), used);
        setShown(QStringLiteral("SetReference_%1").arg(i), used);
        setShown(QStringLiteral("SetData_%1").arg(i), used);
        // NoEnergyValue in place of an energy means that the yearly cost was typed directly. The
        // energy and its price then have no meaning, so both are hidden and the back button is
        // offered.
        const bool typedH = double(m.energivh(i)) == double(NoEnergyValue);
        const bool typedE = double(m.energivE(i)) == double(NoEnergyValue);
        const bool typedC = double(m.energivC(i)) == double(NoEnergyValue);
        // -1 is a marker and not a price: the heat is known only as a cost. Energy and price are
        // hidden as for a typed cost, but no back button appears on this ground, as no energy was
        // set aside.
        const bool heatCost = m.EnergyCostHPrim(i) == -1.0f;
        setShown(QStringLiteral("energivh_%1").arg(i), used && !typedH && !heatCost);
        // With equal prices column A alone shows the price, as it stands for all. The same rule
        // applies below to the price changes, the interest and the period, each with its own
        // setting.
        setShown(QStringLiteral("EnergyCostH_%1").arg(i), used && !typedH && !heatCost && (i == 0 || m.EqualEnergyprice == 0));
        setShown(QStringLiteral("energivE_%1").arg(i), used && !typedE);
        setShown(QStringLiteral("EnergyCostE_%1").arg(i), used && !typedE && (i == 0 || m.EqualEnergyprice == 0));
        setShown(QStringLiteral("energivC_%1").arg(i), used && !typedC);
        setShown(QStringLiteral("EnergyCostC_%1").arg(i), used && !typedC && (i == 0 || m.EqualEnergyprice == 0));
        setShown(QStringLiteral("BackH_%1").arg(i), used && typedH);
        setShown(QStringLiteral("BackE_%1").arg(i), used && typedE);
        setShown(QStringLiteral("BackC_%1").arg(i), used && typedC);
        // A positive value is the heat price to display instead of EnergyCostH. It is written
        // after the loop over the cells above, which has already shown the ordinary price and
        // would otherwise cover it.
        if (m.EnergyCostHPrim(i) > 0)
            text(QStringLiteral("EnergyCostH"), i, number(m.EnergyCostHPrim(i)));
        for (const char* n : {"EnergiprisökningH", "EnergiprisökningE", "EnergiprisökningC", "EnergiprisökningF"})
            setShown(QStringLiteral("%1_%2").arg(QString::fromUtf8(n)).arg(i), used && (i == 0 || m.EqualRealPriceAlternation == 0));
        setShown(QStringLiteral("Kalkylränta_%1").arg(i), used && (i == 0 || m.EqualRänta == 0));
        setShown(QStringLiteral("Kalkylperiod_%1").arg(i), used && (i == 0 || m.EqualPeriod == 0));
        for (const char* n : {"kostnadh", "kostnadE", "kostnadC", "kostnadt", "InvestCost", "summakostnad", "nuvärde",
                              "NuvärdeTotalt", "Destcsk"})
            setShown(QStringLiteral("%1_%2").arg(QString::fromUtf8(n)).arg(i), used);
        // The difference rows are left out for the reference itself, where each figure would
        // compare the column with itself, and for a single alternative.
        for (const char* n : {"RefkostnadDrift", "RefkostnadNuDrift", "RefkostnadInvest", "Refkostnad", "PayOff"})
            setShown(QStringLiteral("%1_%2").arg(QString::fromUtf8(n)).arg(i), used && i != R && N > 1);
        // The results are fetched from Calk_ as the last Calc left them; nothing is worked out
        // here. They are filled in for hidden columns too.
        text(QStringLiteral("summakostnad"), i, fixed(m.SummaKostnad()(i), "0.00"));
        text(QStringLiteral("nuvärde"), i, fixed(m.NuvärdeDrift()(i), "0.00"));
        text(QStringLiteral("NuvärdeTotalt"), i, fixed(m.NuvärdeTot()(i), "0.00"));
        text(QStringLiteral("RefkostnadDrift"), i, fixed(m.DiffKostnad()(i), "0.00"));
        text(QStringLiteral("RefkostnadNuDrift"), i, fixed(m.DiffNuvärde()(i), "0.00"));
        text(QStringLiteral("RefkostnadInvest"), i, fixed(m.DiffInvest()(i), "0.00"));
        text(QStringLiteral("Refkostnad"), i, fixed(m.DiffTotalt()(i), "0.00"));
        text(QStringLiteral("PayOff"), i, fixed(m.PayOffTid()(i), "0.0"));
        // The reference column is named as such, and the others show what is subtracted from what:
        // with A as reference, column C reads "C - A".
        if (i == R) {
            text(QStringLiteral("SetReference"), i,
                 Letter(i) + QStringLiteral(" (") + c_.texts.Strings(McReference) + QStringLiteral(")"));
            text(QStringLiteral("Destcsk"), i, c_.texts.Strings(McReference));
        } else {
            text(QStringLiteral("SetReference"), i, Letter(i));
            text(QStringLiteral("Destcsk"), i, Letter(i) + QStringLiteral(" - ") + Letter(R));
        }
    }
    // The difference rows mean nothing for one alternative.
    for (const char* n : {"sdf_2", "nuvärdel_2", "Label_1", "Label_2", "Label6", "Label5", "refkl_7", "refkl_8", "refkl_9",
                          "refkl_10", "årl"})
        setShown(QString::fromUtf8(n), N > 1);
    // Central prices are changed in the price window only.
    for (int i = 0; i <= 4; ++i)
        for (const char* n : {"EnergyCostH", "EnergyCostE", "EnergyCostC"})
            if (QWidget* w = find(QStringLiteral("%1_%2").arg(QString::fromLatin1(n)).arg(i)))
                w->setEnabled(shared != 1);
    // The heat units mean nothing when the heat cells carry costs or prices per MWh.
    float primSum = 0;
    bool perMWh = false;
    for (int i = 0; i < N; ++i) {
        // Among the columns in use the sum reaches -N when each carries the marker -1: three such
        // columns give -3 and the units are blanked, while two of three with a 0 give -2 and the
        // units stay. One positive price is enough to blank them, which perMWh records.
        primSum += m.EnergyCostHPrim(i);
        perMWh = perMWh || m.EnergyCostHPrim(i) > 0;
    }
    const bool blank = primSum == float(-N) || perMWh;
    if (auto* l = qobject_cast<QLabel*>(find(QStringLiteral("sortl_0"))))
        l->setText(blank ? QString() : c_.texts.Strings(McMWh));
    if (auto* l = qobject_cast<QLabel*>(find(QStringLiteral("costsortl_0"))))
        l->setText(blank ? QString() : c_.texts.Strings(-5) + QStringLiteral("/kWh"));
    GraphView = m.ShowGraph;
    // Only 1 to 3 name a chart; 0 and values outside the range hide it. The image is made anew at
    // every call, as prices, names or the reference may all have changed.
    if (m.ShowGraph < 1 || m.ShowGraph > 3) {
        chart_->hide();
    } else {
        charts::BarChartSpec spec = MultiChartSpec(MultiChart(m, c_.texts, c_.texts.Strings(McInvestment)));
        chart_->setPixmap(QPixmap::fromImage(ChartBesideTable(spec, font())));
        chart_->show();
    }
    // Comes after the chart is shown or hidden, since fitWidth asks for that state.
    fitWidth();
    filling_ = false;
}

void MultiCalcyl::fitWidth()
{
    // The window is as wide as the columns in use and, beside them, the chart or the button strip; it is
    // sized again only when the number of columns or the chart changes, so that a width the user chose
    // stays through the recalculations.
    const std::pair<int, bool> shape{Calk_.NrCol, !chart_->isHidden()};
    // The new shape is not recorded while the options page is in front, so the change is still
    // noticed at the next call on the table page.
    if (shape == shownShape_ || pages_->currentIndex() != 0)
        return;
    shownShape_ = shape;
    // Columns may just have been shown or hidden; activating the layout makes the size hint below
    // count the present ones.
    table_->layout()->activate();
    auto* strip = findChild<QWidget*>(QStringLiteral("CopyChartFrame"));
    // The chart and the button strip stand above one another, so the wider of them decides. With a
    // table of 620 and a side of 380 the window becomes 620 + 380 + 60 = 1060 wide, and wider sums
    // stop at 1346.
    const int side = std::max(shape.second ? chart_->sizeHint().width() : 0, strip ? strip->sizeHint().width() : 0);
    // Five columns and the chart fit a screen of 1366 pixels.
    resize(std::min(table_->sizeHint().width() + side + 60, 1346), height());
}

// Copies the present choices from Calk_ to the controls and turns to the options page. The File
// menu is hidden meanwhile, so OK and printing cannot be reached from it with choices half made.
void MultiCalcyl::MnuEgenskaper_Click()
{
    ChangeCentralEnergyPrice = 0;
    MnuFile->menuAction()->setVisible(false);
    const std::array<float, 4> equal{Calk_.EqualRänta, Calk_.EqualPeriod, Calk_.EqualRealPriceAlternation,
                                     Calk_.EqualEnergyprice};
    for (std::size_t k = 0; k < 4; ++k)
        equal_[k]->setChecked(std::lround(equal[k]) != 0);
    if (costSame() == 1)
        equal_[3]->setChecked(true);
    if (Calk_.NrCol == 1) {
        // If the button is already checked, toggled is not sent and its handler does not run; the
        // count box is therefore hidden or shown here in either case.
        AnalyseType[0]->setChecked(true);
        NrOfSim->hide();
        NrOfSimDescr->hide();
        NrOfSim->setCurrentIndex(0);
    } else {
        AnalyseType[1]->setChecked(true);
        NrOfSim->show();
        NrOfSimDescr->show();
        // Set after the button, whose handler puts the count at index 1. For four alternatives the
        // index goes to 1 and then to 3; in the opposite order it would end at two alternatives.
        NrOfSim->setCurrentIndex(Calk_.NrCol - 1);
    }
    FetchShoice[std::size_t(Calk_.FetchOption == 0 ? 0 : 1)]->setChecked(true);
    DiagraphOption[std::size_t(std::clamp<int>(Calk_.ShowGraph, 0, 3))]->setChecked(true);
    pages_->setCurrentWidget(options_);
}

// Moves the choices from the controls into Calk_, which is still the working copy: the program's
// comparison is changed first by Ok_Click.
void MultiCalcyl::OptionOk_Click()
{
    Calk_.EqualRänta = equal_[0]->isChecked() ? 1 : 0;
    Calk_.EqualPeriod = equal_[1]->isChecked() ? 1 : 0;
    Calk_.EqualRealPriceAlternation = equal_[2]->isChecked() ? 1 : 0;
    Calk_.EqualEnergyprice = equal_[3]->isChecked() ? 1 : 0;
    Calk_.NrCol = std::int16_t(NrOfSim->currentIndex() + 1);
    for (int k = 0; k < 4; ++k)
        if (DiagraphOption[std::size_t(k)]->isChecked()) {
            Calk_.ShowGraph = std::int16_t(k);
            break;
        }
    if (FetchShoice[0]->isChecked())
        Calk_.FetchOption = 0;
    else if (FetchShoice[1]->isChecked())
        Calk_.FetchOption = 1;
    // The flag is cleared when the panel opens and set by CentralPricesChanged, so it tells
    // whether the central prices changed in between. The prices are then applied again, now with
    // the equal choices just taken.
    if (ChangeCentralEnergyPrice == 1)
        CentralPricesChanged();
    GraphView = Calk_.ShowGraph;
    // Leaves the page by the same way as Cancel. This discards nothing, as the choices are already
    // in Calk_, and it brings the recalculation they need.
    OptionCancel_Click();
}

void MultiCalcyl::OptionCancel_Click()
{
    MnuFile->menuAction()->setVisible(true);
    // The page is turned before recalc, so that fitWidth can follow a new number of columns or a
    // chart that came or went. The redraw also puts the controls it handles back to what Calk_
    // holds.
    pages_->setCurrentIndex(0);
    recalc();
}

// Applies the settings' energy prices to all five columns, so that unused ones are ready too.
// SetForm goes first because it spreads column A's equal values, which the calculation in recalc
// is then based on.
void MultiCalcyl::CentralPricesChanged()
{
    ChangeCentralEnergyPrice = 1;
    for (int i = 0; i <= 4; ++i) {
        Calk_.EnergyCostH(i) = c_.settings.EnergyCostHeat;
        Calk_.EnergyCostE(i) = c_.settings.EnergyCostElectr;
        Calk_.EnergyCostC(i) = c_.settings.EnergyCostCool;
    }
    SetForm();
    recalc();
}

// Help_Click finds the button again by its name to place the panel beside it, so an index may be
// used for one button only in the whole window.
QPushButton* MultiCalcyl::helpButton(QWidget* parent, int index)
{
    auto* b = Named(new QPushButton(parent), QStringLiteral("Help_%1").arg(index), McHelpButton);
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [this, index] { Help_Click(index); });
    return b;
}

// Composes a help text. keep set to true tells showHelp to leave the panel's present text alone.
// Some texts end with a unit read from a label on the screen, so the labels must be up to date
// when this is called.
QString MultiCalcyl::helpText(int index, bool& keep) const
{
    const auto caption = [this](const char* name) {
        auto* l = qobject_cast<QLabel*>(find(QString::fromLatin1(name)));
        return l ? l->text() : QString();
    };
    const Texts& t = c_.texts;
    QString text;
    keep = false;
    switch (index) {
    case 0: text = t.Strings(7115); break;
    case 1: keep = true; break;
    case 3: text = t.Strings(749); break;
    case 4: text = t.Strings(7117) + caption("sortl_0"); break;
    case 5: text = t.Strings(7118); break;
    case 6: text = t.Strings(7119) + caption("costsortl_0"); break;
    case 7:
    case 8: text = t.Strings(7120) + caption("kostnadssortl_0") + t.Strings(7121); break;
    default:
        // The numbers 9 to 16 belong to the options panel and map to eight consecutive texts: 9
        // gives 3648, 12 gives 3651 and 16 gives 3655.
        if (index >= 9 && index <= 16)
            text = t.Strings(3648 + index - 9);
        else
            keep = true;
        break;
    }
    return text;
}

void MultiCalcyl::showHelp(int index)
{
    bool keep = false;
    const QString text = helpText(index, keep);
    if (!keep) {
        // Without the flag the change of text would be taken for the user's typing and close the
        // panel.
        filling_ = true;
        HelpViewText->setPlainText(text);
        filling_ = false;
        helpShown_ = index;
    }
}

void MultiCalcyl::Help_Click(int index)
{
    showHelp(index);
    // At the button's place as the button holds it, within the table, strip, panel or frame that holds
    // it; moved up or left where it would run past the window's edge.
    if (auto* b = find(QStringLiteral("Help_%1").arg(index))) {
        QPoint at = b->pos();
        // In a window 1300 wide, a panel of 530 may start at 770 at most, so a button at 900 gives
        // 770. Where the window is smaller than the panel the limit turns negative, and the
        // maximum with 0 below keeps the top left corner in view.
        at.setX(std::min(at.x(), width() - HelpView->width()));
        at.setY(std::min(at.y(), height() - HelpView->height()));
        HelpView->move(std::max(0, at.x()), std::max(0, at.y()));
    }
    HelpView->raise();
    HelpView->show();
}

// A value waiting for OK goes before the stored one, so the window behaves as if the change were
// made while the settings are still untouched.
std::int16_t MultiCalcyl::costSame() const
{
    return pendingSettings_.CostSame.value_or(c_.settings.CostSame);
}

// Fills column c from the program's present results. Without a source, or with one that has
// nothing to give, the column is left as it was.
void MultiCalcyl::SetData_Click(int c)
{
    const auto source = c_.fetchSource ? c_.fetchSource() : std::nullopt;
    if (!source)
        return;
    // The pending price comes first, so a second column is fetched with the heat price that the
    // first fetch introduced.
    const float heatPrice = pendingSettings_.EnergyCostHeat.value_or(c_.settings.EnergyCostHeat);
    const MultiFetchSettings changed = FetchColumn(Calk_, c, *source, costSame(), heatPrice);
    // Only what this fetch changed is taken over, so an earlier pending value is not wiped by a
    // later fetch that leaves it alone. It has to be stored before SetForm, which reads it through
    // costSame.
    if (changed.CostSame)
        pendingSettings_.CostSame = changed.CostSame;
    if (changed.EnergyCostHeat)
        pendingSettings_.EnergyCostHeat = changed.EnergyCostHeat;
    SetForm();
}

// Takes over the window's work. All cells must be accepted first: if one is refused, the window
// stays open and neither settings nor comparison are changed.
void MultiCalcyl::Ok_Click()
{
    if (!fields_.acceptAll())
        return;
    // A description typed less than a second ago is still waiting for the timer and would
    // otherwise be missing from the copy.
    if (Descripttimer->isActive())
        takeDescriptions();
    // The fetched settings are stored here and nowhere else, so Cancel leaves them as they were.
    if (pendingSettings_.CostSame)
        c_.settings.CostSame = *pendingSettings_.CostSame;
    if (pendingSettings_.EnergyCostHeat)
        c_.settings.EnergyCostHeat = *pendingSettings_.EnergyCostHeat;
    pendingSettings_ = {};
    // Worked out once more before the copy, so that the program receives results that belong to
    // the values just accepted.
    Calk_.Calc(0);
    c_.GlobalMultiCalkyl.SetEqual(Calk_);
    hide();
    // Called last, when settings and comparison are both in place for whoever listens; the
    // callback may be left empty.
    if (c_.accepted)
        c_.accepted();
}

// Hiding is enough: nothing has been written outside the window, and Form_Load replaces the
// working copy and the pending settings at the next opening.
void MultiCalcyl::cancel_Click()
{
    hide();
}

void MultiCalcyl::closeEvent(QCloseEvent* event)
{
    // The close box ends as Avbryt does: the copy is dropped.
    event->accept();
    hide();
}

// Collects the page from the widgets' texts instead of from Calk_, so the print carries the same
// formats, units and language as the window.
MultiPrintPage MultiCalcyl::printPage() const
{
    MultiPrintPage page;
    // Gives the text of a label or an edit box, hidden or not, and an empty string for a name that
    // is not there.
    const auto shown = [this](const QString& name) {
        if (auto* l = qobject_cast<QLabel*>(find(name)))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(find(name)))
            return e->text();
        return QString();
    };
    // At least one and at most five columns are printed, matching the five that the table holds.
    const int n = std::clamp<int>(Calk_.NrCol, 1, 5);
    for (int i = 0; i < n; ++i) {
        std::array<QString, MultiPrintRows> column;
        for (int r = 0; r < MultiPrintRows; ++r)
            column[std::size_t(r)] =
                shown(QStringLiteral("%1_%2").arg(QString::fromUtf8(MultiPrintCellName(MultiPrintRow(r)))).arg(i));
        page.columns.push_back(std::move(column));
    }
    // The unit labels beside each row, as the window shows them.
    static const char* const units[MultiPrintRows] = {
        nullptr,         "sortl_0",        "costsortl_0", "Label3_0",       "kostnadssortl_0", "sortl_1",
        "costsortl_1",   "Label3_1",       "kostnadssortl_1", "sortl_2",    "costsortl_2",     "Label3_2",
        "kostnadssortl_2", "Label3_3",     "kostnadssortl_3", "kostnadssortl_4", "Kalkylräntasl", "Kalkylperiodsl",
        "nuvl",          "investl",        "nuvtotl",     nullptr,          "refkl_10",        "refkl_8",
        "refkl_9",       "refkl_7",        "årl"};
    // units follows the order of MultiPrintRow, which is not the table's: interest and period
    // stand at 16 and 17, after the sum of costs. A new print row needs its entry at the same
    // position. Null marks a row without a unit, whose text stays empty.
    for (int r = 0; r < MultiPrintRows; ++r)
        if (units[r])
            page.units[std::size_t(r)] = shown(QString::fromUtf8(units[r]));
    // The page always carries the chart beneath the table: without a chosen diagram it has its bar
    // labels and no bars.
    page.chart = MultiChartSpec(MultiChart(Calk_, c_.texts, c_.texts.Strings(McInvestment)));
    page.hasChart = true;
    return page;
}

void MultiCalcyl::MNUFilePrint_Click()
{
    // Both an engine and a header are needed, so without either of them the command does nothing.
    if (!c_.printEngine || !c_.header)
        return;
    // Takes a name still waiting for the timer, because the chart on the page gets its bar names
    // from Calk_ and not from the boxes.
    if (Descripttimer->isActive())
        takeDescriptions();
    PrintMultiAlternativePage(*c_.printEngine, c_.header(), c_.texts, printPage());
}

// Watches the two widgets on which the constructor installed it. Returning true ends the press
// there; everything else goes on to the base class.
bool MultiCalcyl::eventFilter(QObject* watched, QEvent* event)
{
    // A right press on the options panel closes it as its Avbryt does.
    if (watched == options_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        OptionCancel_Click();
        return true;
    }
    if (watched == HelpView && event->type() == QEvent::MouseButtonPress) {
        HelpView->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kr7
