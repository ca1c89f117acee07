/*
 * Shows how long each level of heating or cooling power lasts, as a graph in a dialog that can
 * also be printed or exported. Classes -100 to 100 are laid end to end in order of power, each as
 * wide as its hours in the chosen part of the year, week and day. Form_Load copies the stored
 * settings to work_ and shows the window; Ok_Click writes them back and Cancel_Click drops the
 * changes. A changed control ends in redraw(), which has DrawDuration fill data_ through SetPrimP
 * and paint the picture. FormLoaded and drawing_ hold redraw() back while code, not the user, sets
 * the controls.
 */
#include "results/views/duration_of_power.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/axis_scales.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/project/input_ranges.h"
#include "output/office/workbook.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The largest fixed scale: any a Single holds.
constexpr double MaxScale = input_ranges::SingleMax;

// Text numbers as looked up through Strings(). Two runs must stay consecutive because an index is
// added to their first number: FirstTypeText + 0 to 3 gives 4917 to 4920, and JanuaryText + 0 to
// 11 gives 3821 to 3832.
enum : int {
    TitleText = 9346,
    TypeLabelText = 4903,
    UnitLabelText = 4904,
    YearLabelText = 4905,
    TemplateText = 4906,
    DayLabelText = 4907,
    WeekLabelText = 4908,
    FixTimeText = 4909,
    FixValueText = 4910,
    TimeScaleText = 4911,
    ValueScaleText = 4912,
    LargestLeftText = 4913,
    PrintGraphText = 4914,
    PrintTableText = 4915,
    NoValuesText = 4916,
    FirstTypeText = 4917,  // heating total, heating specified, cooling total, cooling specified
    AirHeatingText = 4921,
    LocalHeatersText = 4922,
    AirCoolingText = 4923,
    LocalCoolersText = 4924,
    AllDaysText = 4925,
    OwnPartText = 4926,
    ExportTitleText = 4927,
    RadiatorsText = 1531,
    WaterCircuitText = 2883,
    WorkdaysText = 4428,
    WeekendsText = 4429,
    YearText = 735,
    JanuaryText = 3821,
    WholeDayText = 2876,
    DayText = 1022,
    NightText = 1023,
    DayTimeText = 1154,
    NightTimeText = 1153,
    PowerText = 989,
    TimeText = 8873,
    HourText = 1056,
    MaxPowerText = 8009,
    TotalText = 616,
    TemperatureText = 544,
    PerM2Text = 3931,
    KwText = 3932,
    ExportText = 3540,
    OkText = 16,
    CancelText = 15,
    WorkbookFilterText = 8270,
};

// The settings keep the window size in twips while Qt works in pixels. Form_Load divides by this
// factor and Ok_Click multiplies by it, so 9000 stored twips open as 600 pixels and are stored as
// 9000 again.
constexpr double TwipsPerPixel = 15.0;
constexpr std::uint32_t White = 0xFFFFFF, MinorGrid = 0xE0E0E0, MajorTicks = 0xC0C0C0, Black = 0;

// Six significant digits hide the rounding noise of n * step: 0.30000000000000004 is written as
// 0.3.
QString axisNumber(double v) { return QLocale::system().toString(v, 'g', 6); }
QString fixed(double v, const char* pattern) { return Format(v, QString::fromLatin1(pattern)); }

// The style sheet is only what the user sees. The "colour" property carries the number itself, and
// DrawDuration, Color_Click and Ok_Click read the colour back from there, so both must be set
// together.
void paintButton(QPushButton* b, std::uint32_t colour)
{
    const QColor c = colorFromNumber(colour);
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(c.name()));
    b->setProperty("colour", QVariant::fromValue(colour));
}

}  // namespace

// The scale boxes and the template boxes have separate field sets, so that Ok_Click and
// Ok_Template_Click each accept only their own. build() comes before the translation because the
// widgets must exist to receive their texts.
DurationOfPower::DurationOfPower(PowerDurationWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this), templateFields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("DurationOfPower"));
    setProperty("Tag", int(TitleText));
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

DurationOfPower::~DurationOfPower() = default;

// Runs once, from the constructor; later openings reuse the widgets. Page 0 of pages_ is the graph
// with its controls, page 1 the template panel, and the click handlers switch between them by
// these indexes.
void DurationOfPower::build()
{
    // Gives indexed widgets names such as "Label_3".
    auto name = [](const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); };
    auto* outer = new QVBoxLayout(this);
    pages_ = Named(new QStackedWidget(this), QStringLiteral("Pages"));
    outer->addWidget(pages_);

    // The graph with its read-out and the panel that says there is nothing to draw.
    auto* main = new QWidget(pages_);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    auto* graphArea = new QWidget(main);
    auto* graphLayout = new QGridLayout(graphArea);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    MyCurve = Named(new PictureBox(graphArea), QStringLiteral("MyCurve"));
    MyCurve->setMinimumSize(400, 180);
    // Without tracking, Qt reports mouse moves only while a button is held, and the read-out would
    // not follow a plain hover. The moves and resizes reach this dialog through eventFilter.
    MyCurve->setMouseTracking(true);
    MyCurve->installEventFilter(this);
    graphLayout->addWidget(MyCurve, 0, 0);
    // Shares grid cell (0, 0) with MyCurve, so that when shown it lies over the graph.
    // DrawDuration shows it when the selection has no classes and hides it after a complete
    // drawing on screen.
    NoValuPic = Named(new QFrame(graphArea), QStringLiteral("NoValuPic"));
    NoValuPic->setFrameShape(QFrame::Box);
    NoValuPic->setAutoFillBackground(true);
    auto* noValues = new QVBoxLayout(NoValuPic);
    NoValuPicLabel = Named(new QLabel(NoValuPic), QStringLiteral("NoValuPicLabel"), NoValuesText);
    NoValuPicLabel->setAlignment(Qt::AlignCenter);
    noValues->addWidget(NoValuPicLabel);
    graphLayout->addWidget(NoValuPic, 0, 0);
    NoValuPic->hide();
    // A child of MyCurve, outside any layout, so showMouse can place it freely in the picture's
    // own pixel coordinates.
    ShowMouse = Named(new QFrame(MyCurve), QStringLiteral("ShowMouse"));
    ShowMouse->setFrameShape(QFrame::Box);
    ShowMouse->setAutoFillBackground(true);
    auto* readOut = new QVBoxLayout(ShowMouse);
    XLabel = Named(new QLabel(ShowMouse), QStringLiteral("XLabel"));
    YLabel = Named(new QLabel(ShowMouse), QStringLiteral("YLabel"));
    readOut->addWidget(XLabel);
    readOut->addWidget(YLabel);
    ShowMouse->hide();
    ShowMouseTimer = new QTimer(this);
    ShowMouseTimer->setObjectName(QStringLiteral("ShowMouseTimer"));
    // showMouse restarts this timer at each move, so the read-out disappears one second after the
    // last one.
    ShowMouseTimer->setSingleShot(true);
    ShowMouseTimer->setInterval(1000);
    connect(ShowMouseTimer, &QTimer::timeout, ShowMouse, &QWidget::hide);
    column->addWidget(graphArea, 1);
    // The print box is drawn off screen, at the size the printed page gives it.
    PrintPB = Named(new PictureBox(this), QStringLiteral("PrintPB"));
    // 9375 and 4335 twips come to 625 by 289 pixels.
    PrintPB->resize(int(9375 / TwipsPerPixel), int(4335 / TwipsPerPixel));
    PrintPB->hide();

    for (int i = 0; i < 10; ++i)
        Label[std::size_t(i)] = Named(new QLabel(main), name("Label", i));
    // Captions for labels 0 to 6, in index order. Labels 7 to 9 stand beside the colour buttons
    // and get no number here, because their text depends on the type of power and is set by
    // TypeOfPower_Click.
    const int tags[] = {TypeLabelText, YearLabelText, DayLabelText, WeekLabelText, UnitLabelText, TimeScaleText, ValueScaleText};
    for (int i = 0; i < 7; ++i)
        Label[std::size_t(i)]->setProperty("Tag", tags[i]);

    auto* controls = new QGridLayout;
    column->addLayout(controls);
    // Left: what to show and the band colours.
    auto* left = new QGridLayout;
    TypeOfPower = Named(new QComboBox(main), QStringLiteral("TypeOfPower"));
    SortToShow = Named(new QComboBox(main), QStringLiteral("SortToShow"));
    left->addWidget(Label[0], 0, 0, 1, 2);
    left->addWidget(TypeOfPower, 1, 0, 1, 2);
    left->addWidget(Label[4], 2, 0, 1, 2);
    left->addWidget(SortToShow, 3, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        QPushButton* box = Named(new QPushButton(main), name("Color", i));
        box->setFixedSize(41, 17);
        Color[std::size_t(i)] = box;
        connect(box, &QPushButton::clicked, this, [this, i] { Color_Click(i); });
        left->addWidget(box, 4 + i, 0);
        left->addWidget(Label[std::size_t(7 + i)], 4 + i, 1);
    }
    ShowEndPart = Named(new QCheckBox(main), QStringLiteral("ShowEndPart"), LargestLeftText);
    left->addWidget(ShowEndPart, 7, 0, 1, 2);
    controls->addLayout(left, 0, 0);

    // Middle: the scales.
    auto* middle = new QVBoxLayout;
    // Builds one scale group and stores the new widgets in the members passed by reference. The
    // caption already exists as a child of main; adding it to the frame's layout makes it a child
    // of the frame.
    auto scaleFrame = [&](const char* frameName, QCheckBox*& fix, const char* fixName, int fixText, QLabel* caption,
                          QLineEdit*& box, const char* boxName, QLabel*& unit, const char* unitName) {
        auto* frame = Named(new QGroupBox(main), QString::fromLatin1(frameName));
        auto* g = new QGridLayout(frame);
        fix = Named(new QCheckBox(frame), QString::fromLatin1(fixName), fixText);
        g->addWidget(fix, 0, 0, 1, 3);
        g->addWidget(caption, 1, 0);
        box = Named(new QLineEdit(QStringLiteral("100"), frame), QString::fromLatin1(boxName));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(90);
        g->addWidget(box, 1, 1);
        unit = Named(new QLabel(frame), QString::fromLatin1(unitName));
        g->addWidget(unit, 1, 2);
        middle->addWidget(frame);
    };
    scaleFrame("TimescaleFrame", FixTimescale, "FixTimescale", FixTimeText, Label[5], Timescale, "Timescale", TimeScaleSort,
               "TimeScaleSort");
    // The time unit is fixed, so it can be translated like any caption. Valuesort gets no number,
    // since SortToShow_Click fills it with the chosen unit.
    TimeScaleSort->setProperty("Tag", int(HourText));
    scaleFrame("ValuescaleFrame", FixValuescale, "FixValuescale", FixValueText, Label[6], Valuescale, "Valuescale",
               Valuesort, "Valuesort");
    middle->addStretch(1);
    controls->addLayout(middle, 0, 1);

    // Right: the parts of the year, the day and the week.
    auto* right = new QVBoxLayout;
    YearPeriod = Named(new QComboBox(main), QStringLiteral("YearPeriod"));
    Template = Named(new QPushButton(main), QStringLiteral("Template"), TemplateText);
    DayPeriod = Named(new QComboBox(main), QStringLiteral("DayPeriod"));
    WeekPeriod = Named(new QComboBox(main), QStringLiteral("WeekPeriod"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label[1], YearPeriod, Template, Label[2], DayPeriod, Label[3], WeekPeriod})
        right->addWidget(w);
    right->addStretch(1);
    controls->addLayout(right, 0, 2);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* n, int text) {
        QPushButton* b = Named(new QPushButton(main), QString::fromLatin1(n), text);
        // In a QDialog a push button is an auto-default one unless told otherwise, and Enter in a
        // scale box could then press one of these, for instance Export.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch(1);
    connect(button("Export", ExportText), &QPushButton::clicked, this, &DurationOfPower::Export_Click);
    connect(button("PrintGraph", PrintGraphText), &QPushButton::clicked, this, &DurationOfPower::PrintGraph_Click);
    connect(button("PrintTable", PrintTableText), &QPushButton::clicked, this, &DurationOfPower::PrintTable_Click);
    connect(button("Ok", OkText), &QPushButton::clicked, this, &DurationOfPower::Ok_Click);
    QPushButton* cancel = button("Cancel", CancelText);
    cancel->setProperty("CancelsInput", true);
    connect(cancel, &QPushButton::clicked, this, &DurationOfPower::Cancel_Click);
    column->addLayout(buttons);
    pages_->addWidget(main);

    // The template panel: the day and night percentages of each month of the own part of the year.
    auto* panel = Named(new QWidget(pages_), QStringLiteral("TemplateMenu"));
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Named(new QLabel(panel), name("Label_2", 0), DayTimeText), 0, 1, 1, 2);
    grid->addWidget(Named(new QLabel(panel), name("Label_2", 1), NightTimeText), 0, 3, 1, 2);
    for (int i = 0; i < 12; ++i) {
        // The month arrays have 13 places and are used from 1 to 12, while widgets and text
        // numbers count from 0.
        const std::size_t m = std::size_t(i + 1);
        Monthlabel[std::size_t(i)] = Named(new QLabel(panel), name("Monthlabel", i), JanuaryText + i);
        grid->addWidget(Monthlabel[std::size_t(i)], i + 1, 0);
        // Makes one percentage box and registers it with templateFields_, limited to 0 to 100. The
        // stored lambdas keep a reference to target, which therefore has to be a member such as
        // templateDay_ that lives as long as the field set; m is copied because it changes with
        // each turn of the loop.
        auto percentBox = [&](const char* n, std::array<float, 13>& target, int column, int text) {
            QLineEdit* b = Named(new QLineEdit(QStringLiteral("100"), panel), name(n, i));
            b->setAlignment(Qt::AlignRight);
            b->setMaximumWidth(70);
            grid->addWidget(b, i + 1, column);
            grid->addWidget(Named(new QLabel(QStringLiteral("%"), panel), name("Sort", column * 12 + i)), i + 1, column + 1);
            templateFields_.add(
                b, [i, text](const Texts& t) { return t.Strings(JanuaryText + i) + QStringLiteral(", ") + t.Strings(text); },
                0, 100, [&target, m] { return double(target[m]); }, [&target, m](double v) { target[m] = float(v); });
            return b;
        };
        PercentDay[std::size_t(i)] = percentBox("PercentDay", templateDay_, 1, DayTimeText);
        PercentNight[std::size_t(i)] = percentBox("PercentNight", templateNight_, 3, NightTimeText);
    }
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch(1);
    QPushButton* okTemplate = Named(new QPushButton(panel), QStringLiteral("Ok_Template"), OkText);
    QPushButton* cancelTemplate = Named(new QPushButton(panel), QStringLiteral("Cancel_Template"), CancelText);
    cancelTemplate->setProperty("CancelsInput", true);
    panelButtons->addWidget(okTemplate);
    panelButtons->addWidget(cancelTemplate);
    grid->addLayout(panelButtons, 13, 0, 1, 5);
    grid->setRowStretch(14, 1);
    connect(okTemplate, &QPushButton::clicked, this, &DurationOfPower::Ok_Template_Click);
    connect(cancelTemplate, &QPushButton::clicked, this, &DurationOfPower::Cancel_Template_Click);
    pages_->addWidget(panel);

    // The fixed scales are read when they are in use; an automatic one shows what the drawing chose. A
    // scale is any length of its axis a Single holds.
    fields_.add(Timescale, TimeScaleText, 0, MaxScale, [this] { return double(work_.Timescale); },
                [this](double v) { work_.Timescale = float(v); });
    // The setters write to work_, not to the stored settings, so an accepted scale is still lost
    // if the window is not closed with Ok.
    fields_.add(Valuescale, ValueScaleText, 0, MaxScale, [this] { return double(work_.Valuescale); },
                [this](double v) { work_.Valuescale = float(v); });

    // The handlers may be called while code fills the lists or sets the boxes; redraw() itself
    // decides whether to draw, so they need no check of their own.
    connect(TypeOfPower, &QComboBox::currentIndexChanged, this, [this] { TypeOfPower_Click(); });
    connect(SortToShow, &QComboBox::currentIndexChanged, this, [this] { SortToShow_Click(); });
    connect(YearPeriod, &QComboBox::currentIndexChanged, this, [this] { YearPeriod_Click(); });
    connect(DayPeriod, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    connect(WeekPeriod, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    for (QCheckBox* box : {ShowEndPart, FixTimescale, FixValuescale})
        connect(box, &QCheckBox::toggled, this, [this] { redraw(); });
    for (QLineEdit* box : {Timescale, Valuescale})
        connect(box, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(Template, &QPushButton::clicked, this, &DurationOfPower::Template_Click);
}

// Fills the lists in the language in use. The position of an entry is its meaning, both in
// selection() and in the stored settings, so entries can't be reordered without changing what
// saved choices stand for. Clearing a list loses its choice, which callers must set again.
void DurationOfPower::fillLists()
{
    auto fill = [this](QComboBox* list, std::initializer_list<int> texts) {
        // Keeps clear() and addItem() from emitting index changes, which would run the click
        // handlers on a half-filled list.
        QSignalBlocker quiet(list);
        list->clear();
        for (int n : texts)
            list->addItem(c_.texts.Strings(n));
    };
    // YearPeriod ends up with 14 entries: 0 is the whole year, 1 to 12 are the months and 13 is
    // the own part.
    fill(YearPeriod, {YearText});
    {
        QSignalBlocker quiet(YearPeriod);
        for (int m = 0; m < 12; ++m)
            YearPeriod->addItem(c_.texts.Strings(JanuaryText + m));
        // The own part of the year, weighted by the template's percentages.
        YearPeriod->addItem(c_.texts.Strings(OwnPartText));
    }
    fill(SortToShow, {PerM2Text, KwText});
    fill(DayPeriod, {WholeDayText, DayText, NightText});
    fill(TypeOfPower, {FirstTypeText, FirstTypeText + 1, FirstTypeText + 2, FirstTypeText + 3});
    fill(WeekPeriod, {AllDaysText, WorkdaysText, WeekendsText});
}

// Opens the window, and is called anew for each opening. It starts again from the stored settings,
// so whatever a cancelled session left in the controls, work_ or the template percentages is
// overwritten.
void DurationOfPower::Form_Load()
{
    // Stays false until all controls are set, so that the many changes below lead to one drawing
    // at the end instead of one each, with half-loaded choices.
    FormLoaded = false;
    // In the language chosen now, which may have changed since the window was made.
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.windowTexts)
        c_.windowTexts(*this);
    work_ = c_.settings;
    for (int i = 0; i < 3; ++i)
        paintButton(Color[std::size_t(i)], work_.color[std::size_t(i)]);
    resize(int(work_.Width / TwipsPerPixel), int(work_.Height / TwipsPerPixel));
    fillLists();
    // A stored index outside the list falls back to the first entry, so -1 or 14 for YearPeriod
    // selects the whole year.
    auto index = [](QComboBox* list, int i) { list->setCurrentIndex(i >= 0 && i < list->count() ? i : 0); };
    index(YearPeriod, work_.part_of_year);
    index(SortToShow, work_.Sort);
    index(DayPeriod, work_.part_of_day);
    index(TypeOfPower, work_.type_of_power);
    index(WeekPeriod, work_.part_of_week);
    // Setting an index that is already current emits no signal, so the handlers are called here to
    // bring the labels, the unit and the Template button up to date in any case.
    TypeOfPower_Click();
    SortToShow_Click();
    YearPeriod_Click();
    // The choice between workdays and weekends is open only if the results tell two day types
    // apart.
    WeekPeriod->setEnabled(c_.results().Bl_TwoDayTypes);
    ShowEndPart->setChecked(work_.show_largest_to_left != 0);
    FixTimescale->setChecked(work_.fix_timescale != 0);
    FixValuescale->setChecked(work_.fix_valuescale != 0);
    fields_.showAll();
    // The template percentages live in data_ while the window is open, because the calculation
    // reads them there. Ok_Click copies them back.
    for (int m = 1; m <= 12; ++m)
        data_.MonthPercent[std::size_t(m)] = {work_.PercentDay[std::size_t(m)], work_.PercentNight[std::size_t(m)]};
    pages_->setCurrentIndex(0);
    show();
    FormLoaded = true;
    redraw();
}

// Renews the list texts of an open window in the new language while keeping the user's choices,
// which by then may differ from the stored settings; that is why it does not simply call
// Form_Load.
void DurationOfPower::followLanguage()
{
    // A closed window takes the language chosen at its next opening.
    if (!FormLoaded)
        return;
    if (c_.windowTexts)
        c_.windowTexts(*this);
    // Holds back drawing while the lists are empty or show a temporary choice. It has to be set
    // again before the redraw() at the end, which would otherwise do nothing.
    FormLoaded = false;
    QComboBox* lists[] = {YearPeriod, SortToShow, DayPeriod, TypeOfPower, WeekPeriod};
    int chosen[std::size(lists)];
    for (std::size_t i = 0; i < std::size(lists); ++i)
        chosen[i] = lists[i]->currentIndex();
    fillLists();
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const QSignalBlocker quiet(lists[i]);
        lists[i]->setCurrentIndex(chosen[i]);
    }
    // The signals were blocked above, so the colour labels and the value unit still have to be
    // renewed. The Template button depends only on the index, which has not changed.
    TypeOfPower_Click();
    SortToShow_Click();
    FormLoaded = true;
    redraw();
}

// Passes the list positions on as they are, so each call reflects what the controls show at that
// moment, not what work_ or the settings hold.
PowerDurationSelection DurationOfPower::selection() const
{
    PowerDurationSelection s;
    s.TypeOfPower = std::int16_t(TypeOfPower->currentIndex());
    s.SortToShow = std::int16_t(SortToShow->currentIndex());
    s.YearPeriod = std::int16_t(YearPeriod->currentIndex());
    s.DayPeriod = std::int16_t(DayPeriod->currentIndex());
    s.WeekPeriod = std::int16_t(WeekPeriod->currentIndex());
    return s;
}

// Computes the class powers for the present selection. TotalPower, StackedPower and ClassesByPower
// take no selection themselves, so this must run before they are read whenever a choice or the
// results change.
void DurationOfPower::SetPrimP() { data_.SetPrimP(c_.results(), selection()); }

float DurationOfPower::PeriodHours(int t) const { return data_.PeriodHours(c_.results(), selection(), t); }

// The drawing writes the automatic scales into their text boxes, and those changes come back here
// through textChanged. drawing_ stops that loop; FormLoaded stops calls made while the window is
// being filled or is closed.
void DurationOfPower::redraw()
{
    if (!FormLoaded || drawing_)
        return;
    DrawDuration(*MyCurve);
}

// Entries 0 and 1 of TypeOfPower are heating, 2 and 3 cooling. The order of the three texts
// matches the colour buttons, the kinds of a table row and the bands in the graph, so it has to
// change in all of them or in none.
std::array<QString, 3> DurationOfPower::kindTexts() const
{
    if (TypeOfPower->currentIndex() > 1)
        return {c_.texts.Strings(AirCoolingText), c_.texts.Strings(WaterCircuitText), c_.texts.Strings(LocalCoolersText)};
    return {c_.texts.Strings(RadiatorsText), c_.texts.Strings(AirHeatingText), c_.texts.Strings(LocalHeatersText)};
}

QString DurationOfPower::unitText() const { return SortToShow->currentText(); }

// Uses the captions as currently translated, so the graph and the printed table state the
// selection in the language of the window.
QString DurationOfPower::selectionLine() const
{
    const QString gap = QStringLiteral("   ");
    return Label[1]->text() + QStringLiteral(" = ") + YearPeriod->currentText() + gap + Label[2]->text() +
           QStringLiteral(" = ") + DayPeriod->currentText() + gap + Label[3]->text() + QStringLiteral(" = ") +
           WeekPeriod->currentText();
}

void DurationOfPower::TypeOfPower_Click()
{
    redraw();
    const std::array<QString, 3> kinds = kindTexts();
    for (int i = 0; i < 3; ++i)
        Label[std::size_t(7 + i)]->setText(kinds[std::size_t(i)]);
}

void DurationOfPower::SortToShow_Click()
{
    redraw();
    Valuesort->setText(SortToShow->currentText());
}

// The percentages count only for the own part of the year, so the button that opens them is usable
// only with that choice.
void DurationOfPower::YearPeriod_Click()
{
    redraw();
    Template->setEnabled(YearPeriod->currentIndex() == PowerDurationOwnPartOfYear);
}

// Does nothing if no colour chooser was supplied. An empty answer keeps the old colour; a new one
// shows in the graph at once but is stored only by Ok_Click.
void DurationOfPower::Color_Click(int index)
{
    if (!FormLoaded || !c_.chooseColor)
        return;
    QPushButton* box = Color[std::size_t(index)];
    const std::optional<std::uint32_t> chosen = c_.chooseColor(box->property("colour").toUInt());
    if (!chosen)
        return;
    paintButton(box, *chosen);
    redraw();
}

// Paints the present selection into any picture box, so screen and paper share one drawing. The
// steps depend on each other: points, then axis lengths, then the box's scale, then grid, curve or
// bands, and last the texts, which must lie on top.
void DurationOfPower::DrawDuration(PictureBox& box)
{
    drawing_ = true;
    // Clears drawing_ on every way out, including the early returns below. A flag left true would
    // stop all later redraws.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{drawing_};

    SetPrimP();
    const PowerDurationInputs in = c_.results();
    const PowerDurationSelection s = selection();
    float MaxValue = 0;
    // A class with power but no hours in the chosen period is passed over, since it takes no width
    // in the graph and would only stretch the value axis.
    for (int t = -100; t <= 100; ++t)
        if (data_.TotalPower(t) > MaxValue && data_.PeriodHours(in, s, t) > 0)
            MaxValue = data_.TotalPower(t);

    // The points: the origin, then the classes from the smallest power up with their hours as widths.
    // Every one of the 201 classes can be placed.
    struct Point {
        float x = 0, y = 0;
        int z = 0;
    };
    // Each point holds the right end and the height of its class. If a class of 10 hours at power
    // 5 is followed by one of 20 hours at power 8, the points are (0, 0), (10, 5) and (30, 8), so
    // class i spans P[i - 1].x to P[i].x.
    std::vector<Point> P{Point{}};
    for (int t : data_.ClassesByPower(false))
        P.push_back({P.back().x + data_.PeriodHours(in, s, t), data_.TotalPower(t), t});
    // The origin does not count, so 0 means that no class was found.
    PointCount = std::int16_t(P.size() - 1);
    const bool onScreen = &box == MyCurve;
    if (PointCount < 1) {
        if (onScreen)
            NoValuPic->show();
        else
            box.Cls();  // no graph of an earlier selection on paper
        return;
    }

    // The last point's x is the sum of all class widths, which is the full duration shown.
    const float Tc = P.back().x;
    float T = 0, timeMajor = 0, timeMinor = 0;
    // With the largest power at the left the axis ends at a rounded length, which may lie beyond
    // Tc; otherwise it ends exactly at Tc.
    if (ShowEndPart->isChecked()) {
        AxisSteps steps;
        T = NiceAxisMax(Tc, steps);
        timeMajor = steps.AxisMajorStep;
        timeMinor = steps.AxisMinorStep;
    } else {
        // Guards the logarithm below, which has no finite value at 0.
        T = Tc == 0 ? 1.0f : Tc;
        // The power of ten within T: for 8760 hours the logarithm is about 3.94, its integer part
        // 3, and the major step 1000 with a minor step of 500.
        timeMajor = float(std::pow(10.0, IntegerPartOf(std::log10(double(T)))));
        timeMinor = timeMajor / 2;
    }
    AxisSteps valueSteps;
    float V = NiceAxisMax(MaxValue, valueSteps);
    float valueMajor = valueSteps.AxisMajorStep, valueMinor = valueSteps.AxisMinorStep;
    // A box can be typed in only while its scale is fixed; otherwise it displays the length chosen
    // here.
    Timescale->setEnabled(FixTimescale->isChecked());
    Valuescale->setEnabled(FixValuescale->isChecked());
    // A fixed scale that is no number above 0 leaves the automatic one in use.
    const std::optional<double> fixedTime = ReadNumberField(Timescale->text(), 0, MaxScale);
    // A fixed length of 500 gives labelled ticks every 250 and thin lines every 50. If the scale
    // is fixed but the text can't be used, the text is left alone, so the user can go on typing
    // while the automatic length is drawn.
    if (FixTimescale->isChecked() && fixedTime && *fixedTime > 0) {
        T = float(*fixedTime);
        timeMajor = T / 2;
        timeMinor = T / 10;
    } else if (!FixTimescale->isChecked()) {
        Timescale->setText(NumberFieldText(T));
    }
    const std::optional<double> fixedValue = ReadNumberField(Valuescale->text(), 0, MaxScale);
    if (FixValuescale->isChecked() && fixedValue && *fixedValue > 0) {
        V = float(*fixedValue);
        valueMajor = V / 2;
        valueMinor = V / 10;
    } else if (!FixValuescale->isChecked()) {
        Valuescale->setText(NumberFieldText(V));
    }
    // Written with negation so that NaN is caught as well as 0. A fixed scale can also turn into 0
    // on the way to float: 1e-50 passes the test above as a double but is too small for a Single.
    if (!(T > 0) || !(V > 0))
        return;

    box.Cls();
    // Leaves a margin of a tenth of each axis on all sides for ticks and texts. Top is the larger
    // value, so power rises upwards, and from here on all coordinates are hours and power instead
    // of pixels.
    box.Scale(-0.1 * T, 1.1 * V, 1.1 * T, -0.1 * V);
    box.FilledBox(-0.1 * T, 1.1 * V, 1.1 * T, -0.1 * V, White);
    // At most a thousand grid lines: a fixed scale far from the values gives no solid grey.
    auto steps = [](double top, double step, const auto& draw) {
        // Rejects a step of 0 or below, NaN, and one that is not shorter than the axis.
        if (!(step > 0 && step < top))
            return;
        // Multiplying instead of adding keeps rounding errors from piling up, and the small
        // tolerance keeps the last line when n * step lands just above the end of the axis.
        for (int n = 0; n <= 1000 && n * step <= top * (1 + 1e-6); ++n)
            draw(n * step);
    };
    // Thin lines first, major ones next, axes last, since a later line covers an earlier one at
    // the same place.
    steps(T, timeMinor, [&](double x) { box.Line(x, 0, x, V, MinorGrid); });
    steps(T, timeMajor, [&](double x) {
        box.Line(x, -0.01 * V, x, V, MajorTicks);
        box.CurrentX = x;
        box.CurrentY = -0.05 * V;
        box.Print(axisNumber(x));
    });
    steps(V, valueMinor, [&](double y) { box.Line(0, y, T, y, MinorGrid); });
    steps(V, valueMajor, [&](double y) {
        box.Line(-0.01 * T, y, T, y, MajorTicks);
        box.CurrentX = -0.05 * T;
        box.CurrentY = y;
        box.Print(axisNumber(y));
    });
    box.Line(0, 0, T, 0, Black);
    box.Line(0, 0, 0, V, Black);
    P.push_back({P.back().x, P.back().y, 0});

    const int n = PointCount;
    const int type = TypeOfPower->currentIndex();
    const bool largestLeft = ShowEndPart->isChecked();
    // Types 0 and 2 draw the total as one stepped line; types 1 and 3 split each class into three
    // coloured bands.
    if (type == 0 || type == 2) {
        if (largestLeft) {
            // Mirrors the curve by plotting Tc - x. With points at 0, 10 and 30, the highest class
            // runs from 0 to 20 and the lower one from 20 to 30. A class that starts at or beyond
            // T is left out, so a short fixed scale shows the peak hours.
            for (int i = n; i >= 1; --i) {
                if (Tc - P[std::size_t(i)].x < T) {
                    box.Line(Tc - P[std::size_t(i)].x, P[std::size_t(i)].y, Tc - P[std::size_t(i - 1)].x, P[std::size_t(i)].y, Black);
                    box.Line(Tc - P[std::size_t(i - 1)].x, P[std::size_t(i)].y, Tc - P[std::size_t(i - 1)].x,
                             P[std::size_t(i - 1)].y, Black);
                }
            }
            if (Tc - P[1].x < T)
                box.Line(Tc - P[1].x, P[1].y, Tc - P[1].x, 0, Black);
        } else {
            // For each class a riser from the previous height and then a level line over its own
            // width. The first riser starts at the origin.
            for (int i = 1; i <= n; ++i) {
                if (P[std::size_t(i - 1)].x < T) {
                    box.Line(P[std::size_t(i - 1)].x, P[std::size_t(i - 1)].y, P[std::size_t(i - 1)].x, P[std::size_t(i)].y, Black);
                    box.Line(P[std::size_t(i - 1)].x, P[std::size_t(i)].y, P[std::size_t(i)].x, P[std::size_t(i)].y, Black);
                }
            }
            if (P[std::size_t(n)].x < T)
                box.Line(P[std::size_t(n)].x, P[std::size_t(n)].y, P[std::size_t(n)].x, 0, Black);
        }
    } else if (type == 1 || type == 3) {
        std::array<std::uint32_t, 3> colours{};
        for (int k = 0; k < 3; ++k)
            colours[std::size_t(k)] = Color[std::size_t(k)]->property("colour").toUInt();
        // Paints the three kinds of one class between x1 and x2, as filled boxes or as outlines.
        // The class number comes from the point's z, because the points are sorted by power and
        // their index says nothing about the class.
        auto bands = [&](int i, double x1, double x2, bool outline) {
            const int c = P[std::size_t(i)].z;
            if (c <= -100)
                return;
            for (int k = 1; k <= 3; ++k) {
                // The lower edge of band k is the upper edge of band k + 1, so the bands join
                // without gaps. Band 1 takes colour 0, the one beside label 7.
                const double bottom = data_.StackedPower(c, k + 1), top = data_.StackedPower(c, k);
                if (outline)
                    box.Box(x1, top, x2, bottom, Black);
                else
                    box.FilledBox(x1, top, x2, bottom, colours[std::size_t(k - 1)]);
            }
        };
        // A class narrower than a thousandth of the axis gets no outline, since its black edges
        // would hide the colour. On an axis of 8760 hours the limit is 8.76 hours.
        auto wide = [&](int i) { return std::abs(P[std::size_t(i - 1)].x - P[std::size_t(i)].x) / T > 0.001; };
        if (largestLeft) {
            for (int i = n; i >= 1; --i)
                if (Tc - P[std::size_t(i)].x < T)
                    bands(i, Tc - P[std::size_t(i - 1)].x, Tc - P[std::size_t(i)].x, false);
            // Outlines come in a second pass, after all fills, or the fill of a neighbouring class
            // could cover them.
            for (int i = n; i >= 1; --i)
                if (Tc - P[std::size_t(i)].x < T && wide(i))
                    bands(i, Tc - P[std::size_t(i - 1)].x, Tc - P[std::size_t(i)].x, true);
        } else {
            // Each fill reaches to the end of the curve and the next class paints over it from its
            // own left edge. This depends on the classes coming in order of rising power, so that
            // the later one is at least as high.
            for (int i = 1; i <= n; ++i)
                if (P[std::size_t(i)].x <= T)
                    bands(i, P[std::size_t(i - 1)].x, P[std::size_t(n)].x, false);
            for (int i = 1; i <= n; ++i)
                if (P[std::size_t(i)].x <= T && wide(i))
                    bands(i, P[std::size_t(i - 1)].x, P[std::size_t(i)].x, true);
        }
    }

    auto text = [&box](double x, double y, const QString& t) {
        box.CurrentX = x;
        box.CurrentY = y;
        box.Print(t);
    };
    const QString unit = unitText();
    text(0.5 * T, 0.5 * V,
         c_.texts.Strings(MaxPowerText) + QStringLiteral(" = ") + fixed(MaxValue, "0.00") + QLatin1Char(' ') + unit);
    // Clears the grid behind the axis title so that it stays readable; the selection line further
    // down gets the same treatment.
    box.FilledBox(0.95 * T, 0.08 * V, 1.05 * T, 0.01 * V, White);
    text(0.95 * T, 0.06 * V, c_.texts.Strings(TimeText) + QStringLiteral(" [") + c_.texts.Strings(HourText) + QLatin1Char(']'));
    text(0.04 * T, 1.06 * V, c_.texts.Strings(PowerText) + QStringLiteral(" [") + unit + QLatin1Char(']'));
    text(0.8 * T, 1.06 * V, TypeOfPower->currentText());
    box.FilledBox(0.5 * T, 0.98 * V, 0.9 * T, 0.92 * V, White);
    text(0.5 * T, 0.95 * V, selectionLine());
    if (onScreen)
        NoValuPic->hide();
}

// Watches MyCurve without taking its events away: they go on to the base class and the picture.
// After a resize the drawing is put off to the next turn of the event loop, when the picture has
// handled its new size, and it is dropped if the dialog is gone by then.
bool DurationOfPower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MyCurve) {
        if (event->type() == QEvent::MouseMove)
            showMouse(static_cast<QMouseEvent*>(event)->position());
        else if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { redraw(); });
    }
    return QDialog::eventFilter(watched, event);
}

// The language tool, if there is one, gets the click first; when it returns true the dialog does
// not see the click.
void DurationOfPower::mousePressEvent(QMouseEvent* event)
{
    if (c_.languageTool && c_.languageTool(*event, *this))
        return;
    QDialog::mousePressEvent(event);
}

// Turns a pixel back into hours and power through the scale that DrawDuration last gave the
// picture. XLabel carries the power, read from the vertical position, and YLabel the time.
void DurationOfPower::showMouse(const QPointF& pixel)
{
    if (MyCurve->width() <= 0 || MyCurve->height() <= 0)
        return;
    // Half-way across the picture this is -0.1 T + 0.5 * 1.2 T, or 0.5 T. The check above prevents
    // a division by 0.
    const double x = MyCurve->ScaleLeft() + pixel.x() / MyCurve->width() * MyCurve->ScaleWidth();
    const double y = MyCurve->ScaleTop() + pixel.y() / MyCurve->height() * MyCurve->ScaleHeight();
    XLabel->setText(c_.texts.Strings(PowerText) + QStringLiteral(" = ") + fixed(y, "0.00") + QStringLiteral(" [") +
                    unitText() + QLatin1Char(']'));
    YLabel->setText(c_.texts.Strings(TimeText) + QStringLiteral(" = ") + fixed(x, "0.00") + QStringLiteral(" [") +
                    c_.texts.Strings(HourText) + QLatin1Char(']'));
    ShowMouse->adjustSize();
    // Keeps the read-out at the upper right, 24 pixels from the edge, and stops at the left edge
    // if the picture is narrower than that needs. The size has to be adjusted first, as the new
    // texts may have changed the width.
    ShowMouse->move(std::max(0, MyCurve->width() - ShowMouse->width() - 24), 24);
    ShowMouse->show();
    ShowMouseTimer->start();
}

// Copies the percentages to templateDay_ and templateNight_, which the boxes edit. Because this
// happens at each opening, Cancel_Template_Click need only switch the page and leftover edits
// vanish.
void DurationOfPower::Template_Click()
{
    for (int m = 1; m <= 12; ++m) {
        templateDay_[std::size_t(m)] = data_.MonthPercent[std::size_t(m)][0];
        templateNight_[std::size_t(m)] = data_.MonthPercent[std::size_t(m)][1];
    }
    templateFields_.showAll();
    pages_->setCurrentIndex(1);
}

// Takes over the percentages only when every box was accepted, so the calculation does not see a
// mix of old and new months. If one is refused, the panel stays open. The settings themselves
// change only with Ok_Click.
void DurationOfPower::Ok_Template_Click()
{
    if (!templateFields_.acceptAll())
        return;
    for (int m = 1; m <= 12; ++m)
        data_.MonthPercent[std::size_t(m)] = {templateDay_[std::size_t(m)], templateNight_[std::size_t(m)]};
    pages_->setCurrentIndex(0);
    redraw();
}

void DurationOfPower::Cancel_Template_Click() { pages_->setCurrentIndex(0); }

// The one place where the choices reach c_.settings. Everything is gathered in work_ first and
// assigned in one go.
void DurationOfPower::Ok_Click()
{
    // Must come first: it lets the scale setters write to work_, and a refused box leaves the
    // window open with nothing stored.
    if (!fields_.acceptAll())
        return;
    DurationOfPower_Class& s = work_;
    s.type_of_power = std::int16_t(TypeOfPower->currentIndex());
    s.Sort = std::int16_t(SortToShow->currentIndex());
    s.part_of_year = std::int16_t(YearPeriod->currentIndex());
    s.part_of_day = std::int16_t(DayPeriod->currentIndex());
    s.part_of_week = std::int16_t(WeekPeriod->currentIndex());
    s.fix_timescale = FixTimescale->isChecked() ? 1 : 0;
    s.fix_valuescale = FixValuescale->isChecked() ? 1 : 0;
    s.show_largest_to_left = ShowEndPart->isChecked() ? 1 : 0;
    for (int m = 1; m <= 12; ++m) {
        s.PercentDay[std::size_t(m)] = data_.MonthPercent[std::size_t(m)][0];
        s.PercentNight[std::size_t(m)] = data_.MonthPercent[std::size_t(m)][1];
    }
    s.Width = std::int32_t(width() * TwipsPerPixel);
    s.Height = std::int32_t(height() * TwipsPerPixel);
    for (int i = 0; i < 3; ++i)
        s.color[std::size_t(i)] = Color[std::size_t(i)]->property("colour").toUInt();
    c_.settings = s;
    closeWindow();
}

void DurationOfPower::Cancel_Click() { closeWindow(); }

// Hides the window instead of deleting it, so Form_Load can open it again. With FormLoaded false,
// a resize redraw still waiting in the event loop or a change of language does nothing to the
// hidden window.
void DurationOfPower::closeWindow()
{
    FormLoaded = false;
    ShowMouseTimer->stop();
    hide();
}

void DurationOfPower::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends as Cancel does.
    closeWindow();
    event->accept();
}

// Draws the selection into the off-screen box and places that picture below the page header. It
// uses the controls as they stand, whether or not they have been stored.
void DurationOfPower::PrintGraph_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    // Also works for a selection without classes: the box is then cleared, so the page can't show
    // the graph of an earlier printing.
    DrawDuration(*PrintPB);
    engine.InitPrint();
    PrintBlanketHeader(engine, c_.header(), windowTitle(), std::int16_t(1), QString());
    double left = 2, top = 5, width = 0, height = 0;
    std::int16_t slot = 1;
    engine.PrintPicture(*PrintPB, left, top, slot, width, height);
    engine.printer().EndDoc();
}

// Prints six cells at fixed column positions. It uses c_.printEngine without a check, so callers
// must have made sure that it exists.
void DurationOfPower::PrintRow(double YPos, const std::array<QString, 6>& Text)
{
    PrintSurface& page = c_.printEngine->target();
    page.FontBold = false;
    const double x[] = {3.0, 7.5, 10.0, 12.5, 15.0, 18.0};
    // Both coordinates are set anew for each cell, so a column does not shift with the length of
    // the text before it.
    for (int i = 0; i < 6; ++i) {
        page.CurrentY = YPos;
        page.CurrentX = x[i];
        page.Print(Text[std::size_t(i)], false);
    }
}

// Prints the classes as a table, with the header and headings repeated on each page. With no rows
// the page still gets its headings.
void DurationOfPower::PrintTable_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    PrintEngine& engine = *c_.printEngine;
    // The rows are fetched once, before printing begins, so every page comes from the same results
    // and selection.
    const std::vector<PowerDurationRow> rows = data_.Table(c_.results(), selection());
    const std::array<QString, 3> kinds = kindTexts();
    const std::array<QString, 6> heading{c_.texts.Strings(TimeText) + QStringLiteral(" [") + TimeScaleSort->text() +
                                             QLatin1Char(']'),
                                         kinds[0], kinds[1], kinds[2], c_.texts.Strings(TotalText),
                                         c_.texts.Strings(TemperatureText)};
    engine.InitPrint();
    // A long table goes on on the next page, below the same header and heading row.
    auto pageHead = [&] {
        PrintBlanketHeader(engine, c_.header(), windowTitle(), std::int16_t(1), QString());
        PrintSurface& page = engine.target();
        page.FontBold = true;
        page.CurrentX = 3.0;
        page.CurrentY = 5.0;
        page.Print(TypeOfPower->currentText(), false);
        page.FontBold = false;
        page.CurrentX = 3.0;
        page.CurrentY = 5.5;
        page.Print(selectionLine(), false);
        PrintRow(6.5, heading);
    };
    pageHead();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Counts 1 to TableRowsPerPage on each page. Getting back to 1 means the page is full; r >
        // 0 keeps the first row from starting a second page, since its heading is already printed.
        const int onPage = int(r % TableRowsPerPage) + 1;
        if (r > 0 && onPage == 1) {
            engine.printer().NewPage();
            pageHead();
        }
        const PowerDurationRow& row = rows[r];
        // The first row of a page stands at 7.4, the second at 7.8, below the headings at 6.5. The
        // first cell holds the running total of hours with the row's own hours in brackets, such
        // as "30.0 (20.0)".
        PrintRow(7 + 0.4 * onPage,
                 {fixed(row.cumulativeHours, "0.0") + QStringLiteral(" (") + fixed(row.hours, "0.0") + QLatin1Char(')'),
                  fixed(row.kinds[0], "0.0"), fixed(row.kinds[1], "0.0"), fixed(row.kinds[2], "0.0"), fixed(row.total, "0.0"),
                  fixed(row.temperature, "0.0")});
    }
    engine.printer().EndDoc();
}

// Writes the same rows as the printed table to a workbook: the type in row 1, the selection in row
// 2, headings and units in rows 5 and 6, and data from row 7. Running and own hours have separate
// columns here.
void DurationOfPower::Export_Click()
{
    const std::vector<PowerDurationRow> rows = data_.Table(c_.results(), selection());
    const std::array<QString, 3> kinds = kindTexts();
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(c_.texts.Strings(TitleText));
    const QString time = c_.texts.Strings(TimeText), total = c_.texts.Strings(TotalText);
    sheet.setText(1, 1, TypeOfPower->currentText());
    sheet.setText(2, 1, Label[1]->text());
    sheet.setText(2, 2, YearPeriod->currentText());
    sheet.setText(2, 3, Label[2]->text());
    sheet.setText(2, 4, DayPeriod->currentText());
    sheet.setText(2, 5, Label[3]->text());
    sheet.setText(2, 6, WeekPeriod->currentText());
    sheet.setText(5, 1, time + QLatin1Char(' ') + total);
    sheet.setText(5, 2, time);
    for (int k = 0; k < 3; ++k)
        sheet.setText(5, 3 + k, kinds[std::size_t(k)]);
    sheet.setText(5, 6, total);
    sheet.setText(5, 7, c_.texts.Strings(TemperatureText));
    sheet.setText(6, 1, TimeScaleSort->text());
    sheet.setText(6, 2, TimeScaleSort->text());
    for (int col = 3; col <= 6; ++col)
        sheet.setText(6, col, unitText());
    sheet.setText(6, 7, QStringLiteral("°C"));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 7;
        // Stored as numbers without the rounding to one decimal used on paper, so the sheet can
        // calculate with them.
        sheet.setNumber(row, 1, rows[r].cumulativeHours);
        sheet.setNumber(row, 2, rows[r].hours);
        for (int k = 0; k < 3; ++k)
            sheet.setNumber(row, 3 + k, rows[r].kinds[std::size_t(k)]);
        sheet.setNumber(row, 6, rows[r].total);
        sheet.setNumber(row, 7, rows[r].temperature);
    }
    sheet.setColumnWidth(1, 18);
    for (int col = 2; col <= 7; ++col)
        sheet.setColumnWidth(col, 16);
    office::SaveWorkbookAs(book, c_.prompt,
                           {c_.texts.Strings(ExportTitleText), QString(), QString(), c_.texts.Strings(WorkbookFilterText)},
                           c_.texts.Strings(FileExistsQuestionText),
                           [this](const QString& path, const QString& error) {
                               ShowWriteFailed(c_.prompt, c_.texts, path, error);
                           });
}

}  // namespace kr7
