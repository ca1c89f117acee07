// The controls of the schedule editor and the handlers they are bound to.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/numbers/num_value.h"
#include "core/ui/binding.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace kr7 {

using namespace schedule_widgets;

namespace {
// The time boxes, both row frames, the scroll bar and the + and - buttons take their height from
// this value, so a change moves the whole block together. The value rows start 330 below it and
// the buttons 1250 below it.
constexpr int RowsTop = 5250;
// One column holds one time box with its value below. The boxes are made 60 narrower than this,
// 840, which leaves the gap between neighbours.
constexpr int ColumnWidth = 900;
// The row captions start at 120 and are 980 wide, so they end exactly here, at 1100. A wider
// caption would run into the first column.
constexpr int FirstColumn = 1100;

// The OK and Cancel buttons of a panel, at its bottom left; Cancel checks no field on its way.
QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel)
{
    cancel->setProperty("CancelsInput", true);
    // The layout is made without a parent, so each caller has to hand it to its panel's layout,
    // which then owns it. The stretch added last takes up the spare width and keeps both buttons
    // at the left.
    auto* row = new QHBoxLayout;
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch(1);
    return row;
}
}  // namespace

// Builds the main view: the graph, the boxes under it, the buttons beside it and the sorting
// panel. Most controls here are given fixed positions, while the two panels, Picture2_ and
// sorteraf_, arrange their contents with layouts. The two row frames lie on top of each other, so
// the code that shows a schedule has to choose which one is visible.
void PowerSche::buildGraphArea()
{
    // The size 7800 by 4695 is repeated in the scroll bar's handler further down, which passes it
    // as height and then width. Change both places together.
    GrafFolder_ = place(new SchedulePictureWidget(this), QStringLiteral("GrafFolder"), 120, 420, 7800, 4695, 0);
    Graf_ = place(new SchedulePictureWidget(GrafFolder_), QStringLiteral("Graf"), 0, 0, 7000, 4000, 0);
    // Only the mouse button is passed on; the position in the signal is dropped, so Graf_MouseDown
    // has to know from elsewhere where the mouse is.
    connect(Graf_, &SchedulePictureWidget::mousePressed, this,
            [this](Qt::MouseButton b, double, double) { Graf_MouseDown(b); });
    // This label and the next one start at 360 and are 255 high, so they reach below the top of
    // GrafFolder_ at 420. They are created after it because Qt stacks later siblings above earlier
    // ones; created first, their lower part would be covered by the graph.
    Graph_mode_ = label(this, QStringLiteral("Graph_mode"), QString(), 2400, 60 + 300, 3000, 255, 2235);
    Graph_mode_->setStyleSheet(QStringLiteral("color: red;"));
    Graph_mode_->hide();
    Förklaring_graf_ = label(this, QStringLiteral("Förklaring_graf"), QString(), 5400, 360, 2400, 255);
    Förklaring_graf_->hide();

    // Time rows, then the value rows (input_o(0)) or the fan-state rows (input_o(1)).
    label(this, QStringLiteral("time_head"), QStringLiteral("Kl"), 120, RowsTop, 900, 285, 9860);
    // There are eight time boxes but only seven value columns: the eighth time, at 1100 + 7 * 900
    // = 7400, has no box below it. Loops that pair times with values must stop at index 6.
    for (int r = 0; r < 8; ++r) {
        time_l_[static_cast<std::size_t>(r)] =
            lineEdit(this, arrayName(QStringLiteral("time_l"), r), FirstColumn + r * ColumnWidth, RowsTop, ColumnWidth - 60, 285);
        QLineEdit* e = time_l_[static_cast<std::size_t>(r)];
        // The same event filter, this window, serves many fields, and the code stored on the
        // widget tells it which group the field belongs to: 9702 for the times, 9701 for the
        // values below them. The code does not hold the column.
        e->setProperty("FocusCode", 9702);
        e->installEventFilter(this);
        // The column is captured by value, since the loop variable is gone by the time the user
        // types. The handler is connected after the box is made, so creating it does not call
        // time_l_Change.
        onChange(e, [this, r] { time_l_Change(r); });
    }
    // The frame starts at x = 0, so positions inside it equal positions in the window, and the
    // boxes line up with the times above by using the same FirstColumn + r * ColumnWidth. Moving
    // the frame sideways would break that. Its width, 7400, just holds the last box, which spans
    // 6500 to 7340.
    input_o_[0] = frame(this, QStringLiteral("input_o_0"), 0, RowsTop + 330, FirstColumn + 7 * ColumnWidth, 360);
    input_o_[0]->setFrameShape(QFrame::NoFrame);
    caple_[0] = label(input_o_[0], QStringLiteral("caple_0"), QStringLiteral("Effekt [W/m²]"), 120, 0, 980, 285, 2233);
    for (int r = 0; r < 7; ++r) {
        eff_l_[static_cast<std::size_t>(r)] =
            lineEdit(input_o_[0], arrayName(QStringLiteral("eff_l"), r), FirstColumn + r * ColumnWidth, 0, ColumnWidth - 60, 285);
        QLineEdit* e = eff_l_[static_cast<std::size_t>(r)];
        e->setProperty("FocusCode", 9701);
        e->installEventFilter(this);
        onChange(e, [this, r] { eff_l_Change(r); });
    }
    // This frame has the same origin as input_o_[0] and covers it when both are visible. It is
    // taller, 840 against 360, because it holds three lines of boxes at 0, 270 and 540; the last
    // one ends at 795.
    input_o_[1] = frame(this, QStringLiteral("input_o_1"), 0, RowsTop + 330, FirstColumn + 7 * ColumnWidth, 840);
    input_o_[1]->setFrameShape(QFrame::NoFrame);
    caple_[3] = label(input_o_[1], QStringLiteral("caple_3"), QStringLiteral("Hyg."), 120, 0, 980, 255);
    caple_[1] = label(input_o_[1], QStringLiteral("caple_1"), QStringLiteral("Halvfart"), 120, 270, 980, 255);
    caple_[2] = label(input_o_[1], QStringLiteral("caple_2"), QStringLiteral("Helfart"), 120, 540, 980, 255);
    for (int r = 0; r < 7; ++r) {
        // The 300 added puts the 300 wide check box in the middle third of its 900 wide column.
        // For r = 2 the column starts at 2900 and the box at 3200.
        const int x = FirstColumn + r * ColumnWidth + 300;
        hygien_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("hygien"), r), QString(), x, 0, 300, 255);
        halvfart_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("halvfart"), r), QString(), x, 270, 300, 255);
        helfart_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("helfart"), r), QString(), x, 540, 300, 255);
        // The boxes act on the release of any mouse button over them, after a left click toggled them;
        // the space bar toggles a box alone, and the next redraw sets it back from the point's value.
        int kind = 0;
        // The order in this list fixes the numbering: the tens of FanRowBox give the state (0
        // hygien_, 1 halvfart_, 2 helfart_) and the units give the column. The halvfart_ box in
        // column 3 gets 13 and the helfart_ box in column 6 gets 26. This stays unambiguous only
        // while there are at most ten columns.
        for (QCheckBox* box : {hygien_[static_cast<std::size_t>(r)], halvfart_[static_cast<std::size_t>(r)],
                               helfart_[static_cast<std::size_t>(r)]}) {
            box->setProperty("FanRowBox", kind++ * 10 + r);
            box->installEventFilter(this);
        }
    }
    // It stands at 1100 + 8 * 900 = 8300, just right of the eighth time box, which ends at 8240.
    // Its range is 0 to 0 and it is hidden, so there is nothing to scroll until other code gives
    // it a maximum and shows it.
    VScrol_l_ = place(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScrol_l"), FirstColumn + 8 * ColumnWidth, RowsTop, 255, 900, 0);
    VScrol_l_->setMinimum(0);
    VScrol_l_->setMaximum(0);
    VScrol_l_->hide();
    // Scrolling redraws the graph area. The arguments are the height and then the width that
    // GrafFolder_ was placed with.
    onChange(VScrol_l_, [this] { DraGrafFolder(4695, 7800); });

    // Their tool tips come with the window's language when it loads.
    Add_l_ = button(this, QStringLiteral("Add_l"), QStringLiteral("+"), 120, RowsTop + 1250, 400, 300);
    Sub_l_ = button(this, QStringLiteral("Sub_l"), QStringLiteral("-"), 560, RowsTop + 1250, 400, 300);
    onClick(Add_l_, [this] { Add_l_Click(); });
    onClick(Sub_l_, [this] { Sub_l_Click(); });

    // The fan's flows at full and half speed.
    Picture2_ = panel(this, QStringLiteral("Picture2"));
    auto* flows = new QGridLayout(Picture2_);
    flows->addWidget(label(Picture2_, QStringLiteral("Label12_caption"), QStringLiteral("Helfart"), 2302), 0, 0);
    Label12_ = label(Picture2_, QStringLiteral("Label12"), QString());
    flows->addWidget(Label12_, 0, 1);
    flows->addWidget(label(Picture2_, QStringLiteral("Label13_caption"), QStringLiteral("Halvfart"), 2300), 1, 0);
    Label13_ = label(Picture2_, QStringLiteral("Label13"), QString());
    flows->addWidget(Label13_, 1, 1);
    flows->setColumnStretch(1, 1);
    Picture2_->hide();

    Add_po_ = button(this, QStringLiteral("Add_po"), QStringLiteral("Lägg till en förändring"), 8040, 2520, 3000, 360, 2239);
    Rem_po_ = button(this, QStringLiteral("Rem_po"), QStringLiteral("Ta bort en förändring"), 8040, 2920, 3000, 360, 2238);
    onClick(Add_po_, [this] { Add_po_Click(); });
    onClick(Rem_po_, [this] { Rem_po_Click(); });

    // The texts are UTF-8 in plain char strings, so they have to go through QString::fromUtf8
    // below to keep the Swedish letters. The number at the same index in modeTags belongs to the
    // same button, so both arrays must keep one order, which is also the index passed to
    // Mode_Click.
    static const char* const modeTexts[] = {"&Normal", "&Lägg till", "&Ta bort"};
    static const int modeTags[] = {2250, 2249, 1079};
    for (int i = 0; i < 3; ++i) {
        // The three buttons start at 8040, 9040 and 10040 and are 980 wide, so together they end
        // at 11020, within the width of the two 3000 wide buttons above.
        Mode_[static_cast<std::size_t>(i)] = button(this, arrayName(QStringLiteral("Mode"), i), QString::fromUtf8(modeTexts[i]),
                                                    8040 + i * 1000, 3360, 980, 360, modeTags[i]);
        onClick(Mode_[static_cast<std::size_t>(i)], [this, i] { Mode_Click(i); });
    }

    sorteraf_ = panel(this, QStringLiteral("sorteraf"));
    auto* sorting = new QVBoxLayout(sorteraf_);
    Sort_ = button(sorteraf_, QStringLiteral("Sort"), QStringLiteral("Sortera"), 2252);
    sorting->addWidget(Sort_, 0, Qt::AlignLeft);
    sortl_ = label(sorteraf_, QStringLiteral("sortl"), QStringLiteral("OSORTERAT !"), 2253);
    sortl_->setAlignment(Qt::AlignCenter);
    sortl_->setStyleSheet(QStringLiteral("color: rgb(192,192,192); font-weight: bold; background: transparent;"));
    sorting->addWidget(sortl_);
    onClick(Sort_, [this] { Sort_Click(); });
}

// Builds the view of the schedule as a table: one of two readouts on top, and below it the list of
// times, the list of values and one scroll bar for both. The panel starts hidden, as the graph is
// the view shown first.
void PowerSche::buildTable()
{
    Picture1_ = panel(this, QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(Picture1_);
    // The readouts over the table: an interval and its value, or a change point's times (one shows).
    siffror_[0] = panel(Picture1_, QStringLiteral("siffror_0"));
    siffror_[1] = panel(Picture1_, QStringLiteral("siffror_1"));
    auto* interval = new QGridLayout(siffror_[0]);
    twv_[0] = numberBox(siffror_[0], QStringLiteral("twv_0"), QStringLiteral("00:00"));
    twv_[1] = numberBox(siffror_[0], QStringLiteral("twv_1"), QStringLiteral("00:00"));
    twv_[2] = numberBox(siffror_[0], QStringLiteral("twv_2"), QStringLiteral("00"));
    interval->addWidget(label(siffror_[0], QStringLiteral("tw_0"), QStringLiteral("från kl"), 2245), 0, 0);
    interval->addWidget(twv_[0], 0, 1);
    interval->addWidget(label(siffror_[0], QStringLiteral("tw_1"), QStringLiteral("till kl"), 2244), 0, 2);
    interval->addWidget(twv_[1], 0, 3);
    interval->addWidget(label(siffror_[0], QStringLiteral("tw_2"), QStringLiteral("är effekten"), 2243), 1, 0);
    interval->addWidget(twv_[2], 1, 1);
    interval->addWidget(label(siffror_[0], QStringLiteral("tw_3"), QStringLiteral("W/m²"), 9861), 1, 2);
    interval->setColumnStretch(4, 1);
    auto* point = new QGridLayout(siffror_[1]);
    twv_[3] = numberBox(siffror_[1], QStringLiteral("twv_3"), QStringLiteral("00:00"));
    twv_[4] = numberBox(siffror_[1], QStringLiteral("twv_4"), QStringLiteral("00:00"));
    twv_[5] = numberBox(siffror_[1], QStringLiteral("twv_5"), QStringLiteral("00:00"));
    point->addWidget(label(siffror_[1], QStringLiteral("tw_7"), QStringLiteral("Effekten går från"), 2246), 0, 0);
    point->addWidget(twv_[4], 0, 1);
    point->addWidget(label(siffror_[1], QStringLiteral("tw_5"), QStringLiteral("till"), 2247), 0, 2);
    point->addWidget(twv_[5], 0, 3);
    point->addWidget(label(siffror_[1], QStringLiteral("tw_4"), QStringLiteral("kl"), 2248), 1, 0);
    point->addWidget(twv_[3], 1, 1);
    point->setColumnStretch(4, 1);
    // The grey boxes are the ones that get no change handler here. Boxes 2 and 3, the value of an
    // interval and the time of a change point, keep the normal background and are connected to
    // twv_Change at the end of this method.
    for (int i : {0, 1, 4, 5})
        twv_[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    // Both readouts are put in the same cell. Showing one has to go with hiding the other, or they
    // are drawn over each other.
    grid->addWidget(siffror_[0], 0, 0, 1, 3);
    grid->addWidget(siffror_[1], 0, 0, 1, 3);
    siffror_[1]->hide();
    // The times and, half a row lower, the values between them. The readouts over the table take the
    // row under the mouse from the lists' heights, 18 rows each.
    // Each list is 18 of its rows high, so that a row counted as an 18th of the height is the row
    // under the mouse and the 16 times and 15 values of a scrolled table are all in view.
    Lista_[0] = listBox(Picture1_, QStringLiteral("Lista_0"));
    Lista_[1] = listBox(Picture1_, QStringLiteral("Lista_1"));
    // A row's height can only be measured while the list has a row: for an empty list
    // sizeHintForRow gives -1. One sample time is added for the measurement and cleared again
    // afterwards.
    Lista_[0]->addItem(QStringLiteral("00:00"));
    // The lower bound of 1 keeps the list height positive, and keeps a later division by the row
    // height from hitting zero, if no usable hint comes back.
    const int rowHeight = std::max(1, Lista_[0]->sizeHintForRow(0));
    Lista_[0]->clear();
    // The frame is drawn inside the widget's size, so its two edges are added on top of the 18
    // rows. With rows of 17 pixels and a frame of 1 the list becomes 18 * 17 + 2 = 308 high.
    const int listHeight = 18 * rowHeight + 2 * Lista_[0]->frameWidth();
    Lista_[0]->setFixedSize(130, listHeight);
    Lista_[1]->setFixedSize(113, listHeight);
    grid->addWidget(Lista_[0], 1, 0, Qt::AlignTop);
    auto* values = new QHBoxLayout;
    // The values stand half a row lower, each between the two times that bound it.
    values->setContentsMargins(0, rowHeight / 2, 0, 0);
    values->setSpacing(0);
    values->addWidget(Lista_[1], 0, Qt::AlignTop);
    for (int i = 0; i < 2; ++i) {
        QListWidget* l = Lista_[static_cast<std::size_t>(i)];
        // Without tracking, Qt reports mouse moves only while a button is held, and the readouts
        // could not follow a mouse that just passes over. The events of a list arrive at its
        // viewport, so the tracking and the filter must be set there and not only on the list.
        l->setMouseTracking(true);
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
        // The times get 7800 and the values 7801, so the common event filter can tell which of the
        // two lists was pressed.
        l->viewport()->setProperty("PressCode", 7800 + i);
    }
    // One separate bar serves both lists, so times and values cannot scroll apart. Moving it does
    // not scroll the list widgets; skriv_lista writes their rows anew for the bar's position.
    ListaSett_ = Named(new QScrollBar(Qt::Vertical, Picture1_), QStringLiteral("ListaSett"));
    ListaSett_->setFixedHeight(listHeight);
    values->addWidget(ListaSett_, 0, Qt::AlignTop);
    values->addStretch(1);
    grid->addLayout(values, 1, 1, 1, 2, Qt::AlignTop);
    onChange(ListaSett_, [this] { skriv_lista(); });
    for (int i : {2, 3}) {
        // Here the code is simply the index of the box in twv_, unlike the four-digit codes of the
        // other fields. The same index goes to twv_Change, so the two must stay equal.
        twv_[static_cast<std::size_t>(i)]->setProperty("FocusCode", i);
        twv_[static_cast<std::size_t>(i)]->installEventFilter(this);
        onChange(twv_[static_cast<std::size_t>(i)], [this, i] { twv_Change(i); });
    }
    Picture1_->hide();
}

// Builds the two panels that change the points of a schedule: AdFo_ adds a change and RPo_ removes
// one. Both start hidden, and their OK and Cancel handlers do the work. The widgets that other
// methods read or fill are kept as members; the rest live on as children of their panel.
void PowerSche::buildPointDialogs()
{
    AdFo_ = panel(this, QStringLiteral("AdFo"));
    auto* adFo = new QGridLayout(AdFo_);
    adFo->addWidget(label(AdFo_, QStringLiteral("AdFoC1"), QStringLiteral("klockslag"), 2232), 0, 0);
    AdFoTime_ = numberBox(AdFo_, QStringLiteral("AdFoTime"), QStringLiteral("12:00"));
    adFo->addWidget(AdFoTime_, 0, 1, Qt::AlignLeft);
    // The value frame (value schedules) and the fan-state frame (the fan schedule) share their place.
    AdFo_eff_frame_ = groupBox(AdFo_, QStringLiteral("AdFo_eff_frame"), QStringLiteral("Effekt efter valt klockslag"), 2230);
    auto* eff = new QGridLayout(AdFo_eff_frame_);
    AdFoEff_ = numberBox(AdFo_eff_frame_, QStringLiteral("AdFoEff"), QStringLiteral("2"));
    eff->addWidget(AdFoEff_, 0, 0, 1, 2, Qt::AlignLeft);
    eff->addWidget(label(AdFo_eff_frame_, QStringLiteral("AdFoC3"), QStringLiteral("Effekt efter midnatt är"), 2231), 1, 0);
    AdFoEff_0_ = numberBox(AdFo_eff_frame_, QStringLiteral("AdFoEff_0"), QStringLiteral("2"));
    eff->addWidget(AdFoEff_0_, 1, 1, Qt::AlignLeft);
    AdFo_samma_[0] = checkBox(AdFo_eff_frame_, QStringLiteral("AdFo_samma_0"), QStringLiteral("Samma värde som före midnatt"), 3446);
    eff->addWidget(AdFo_samma_[0], 2, 0, 1, 2);
    AdFo_fan_frame_ = groupBox(AdFo_, QStringLiteral("AdFo_fan_frame"), QStringLiteral("Fläktstatus"), 2227);
    auto* fan = new QVBoxLayout(AdFo_fan_frame_);
    // The index of a radio button is its fan state: 0 hygiene flow, 1 half speed, 2 full speed. It
    // is the same order as the rows of boxes under the graph, so the arrays here must not be
    // reordered on their own.
    static const char* const fanTexts[] = {"Hygienflöde", "Halvfart", "Helfart"};
    static const int fanTags[] = {909, 2229, 2228};
    for (int i = 0; i < 3; ++i) {
        AdFo_fan_[static_cast<std::size_t>(i)] =
            radio(AdFo_fan_frame_, arrayName(QStringLiteral("AdFo_fan"), i), QString::fromUtf8(fanTexts[i]), fanTags[i]);
        fan->addWidget(AdFo_fan_[static_cast<std::size_t>(i)]);
    }
    AdFo_samma_[1] = checkBox(AdFo_fan_frame_, QStringLiteral("AdFo_samma_1"), QStringLiteral("Samma värde som före midnatt"), 3446);
    fan->addWidget(AdFo_samma_[1]);
    // The two frames are in rows 1 and 2, but a hidden widget takes no room in a Qt layout. As
    // long as one of them is hidden, the other stands directly under the time.
    adFo->addWidget(AdFo_eff_frame_, 1, 0, 1, 2);
    adFo->addWidget(AdFo_fan_frame_, 2, 0, 1, 2);
    // Radio buttons with the same parent exclude each other, and once one is checked the user
    // cannot clear them all. Checking the first one here means a state is chosen from the start.
    AdFo_fan_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        AdFo_samma_[static_cast<std::size_t>(i)]->setChecked(true);
        // The two boxes, one in each frame, stand for one choice, so a click on either sets both
        // and the answer is the same whichever frame is visible. Setting a box from code does not
        // emit clicked, so the handlers do not set each other off.
        onClick(AdFo_samma_[static_cast<std::size_t>(i)], [this, i] {
            const bool on = AdFo_samma_[static_cast<std::size_t>(i)]->isChecked();
            AdFo_samma_[0]->setChecked(on);
            AdFo_samma_[1]->setChecked(on);
        });
    }
    // A change of the time or of the new value runs followMidnight. An edit of AdFoEff_0_ itself
    // does not, so a value typed there is left alone until one of the other two changes.
    onChange(AdFoTime_, [this] { followMidnight(); });
    onChange(AdFoEff_, [this] { followMidnight(); });
    QPushButton* ok = button(AdFo_, QStringLiteral("AdFoOk"), QStringLiteral("&Ok"), 596);
    QPushButton* cancel = button(AdFo_, QStringLiteral("AdFoCancel"), QStringLiteral("&Avbryt"), 287);
    adFo->addLayout(okCancelRow(ok, cancel), 3, 0, 1, 2);
    onClick(ok, [this] { AdFoOk_Click(); });
    onClick(cancel, [this] { AdFoCancel_Click(); });
    AdFo_->hide();

    RPo_ = panel(this, QStringLiteral("RPo"));
    auto* rpo = new QVBoxLayout(RPo_);
    rpo->addWidget(label(RPo_, QStringLiteral("RPo_c_0"), QStringLiteral("Schemat består av följande följande förändringar"), 2225));
    rpo->addWidget(label(RPo_, QStringLiteral("RPo_c_1"), QStringLiteral("Välj den som skall tas bort"), 2224));
    RPo_List_ = listBox(RPo_, QStringLiteral("RPo_List"));
    RPo_List_->setMinimumSize(300, 180);
    rpo->addWidget(RPo_List_, 1);
    RPo_Ok_ = button(RPo_, QStringLiteral("RPo_Ok"), QStringLiteral("&Ok"), 596);
    // Disabled until a line that may be removed is chosen. When the list is cleared its current
    // row becomes -1, which also disables the button through the connection below.
    RPo_Ok_->setEnabled(false);
    QPushButton* rcancel = button(RPo_, QStringLiteral("RPo_Cancel"), QStringLiteral("&Avbryt"), 287);
    rpo->addLayout(okCancelRow(RPo_Ok_, rcancel));
    // The removal is offered while a change point is chosen in the list as it was filled last: not for
    // the value at midnight (line 0), and not before a line is chosen.
    connect(RPo_List_, &QListWidget::currentRowChanged, this, [this](int row) { RPo_Ok_->setEnabled(row >= 1); });
    connect(RPo_List_, &QListWidget::itemDoubleClicked, this, [this] {
        if (RPo_List_->currentRow() >= 1)
            RPo_Ok_Click();
    });
    onClick(RPo_Ok_, [this] { RPo_Ok_Click(); });
    onClick(rcancel, [this] { RPo_Cancel_Click(); });
    RPo_->hide();
}

// Builds the panel that fills a schedule with a repeated two-part pattern. The initial texts make
// a complete example: from 8:00, 4 sequences of 45 + 15 minutes, that is 60 minutes each, reach to
// 12:00, with the value 1 in the first part of each hour and 0 in the second. The inputs are on
// the left and the preview on the right.
void PowerSche::buildPatternPanel()
{
    mönster_ = panel(this, QStringLiteral("mönster"));
    auto* grid = new QGridLayout(mönster_);
    grid->addWidget(label(mönster_, QStringLiteral("Label8"), QStringLiteral("Skapa ett regelbundet mönster bestående av ett antal sekvenser"), 2204),
                    0, 0, 1, 3);
    auto* inputs = new QGridLayout;
    inputs->addWidget(label(mönster_, QStringLiteral("Kl1_l"), QStringLiteral("Klockslag för första sekvens"), 2207), 0, 0);
    Kl1_ = numberBox(mönster_, QStringLiteral("Kl1"), QStringLiteral("8:00"));
    inputs->addWidget(Kl1_, 0, 1);
    inputs->addWidget(label(mönster_, QStringLiteral("påsl_l"), QStringLiteral("Antal sekvenser"), 2208), 1, 0);
    påsl_ = numberBox(mönster_, QStringLiteral("påsl"), QStringLiteral("4"));
    inputs->addWidget(påsl_, 1, 1);
    inputs->addWidget(label(mönster_, QStringLiteral("Label9"), QStringLiteral("Sekvenslängd  [min]"), 2203), 2, 0, 1, 2);
    auto* lengths = new QGridLayout;
    lengths->addWidget(label(mönster_, QStringLiteral("Tidpå_l"), QStringLiteral("Del 1"), 2206), 0, 0);
    lengths->addWidget(label(mönster_, QStringLiteral("tidav_l"), QStringLiteral("Del 2"), 2205), 0, 1);
    Mönster_SekvTid_[0] = numberBox(mönster_, QStringLiteral("Mönster_SekvTid_0"), QStringLiteral("45"));
    Mönster_SekvTid_[1] = numberBox(mönster_, QStringLiteral("Mönster_SekvTid_1"), QStringLiteral("15"));
    lengths->addWidget(Mönster_SekvTid_[0], 1, 0);
    lengths->addWidget(Mönster_SekvTid_[1], 1, 1);
    lengths->setColumnStretch(2, 1);
    inputs->addLayout(lengths, 3, 0, 1, 2);
    // The values of the two parts: numbers for a value schedule, fan states for the fan schedule.
    POwer_ = groupBox(mönster_, QStringLiteral("POwer"), QString());
    auto* power = new QGridLayout(POwer_);
    power->addWidget(label(POwer_, QStringLiteral("EffPå_l"), QStringLiteral("Effekt  [W/m2]"), 2201), 0, 0, 1, 3);
    Mönster_Eff_[0] = numberBox(POwer_, QStringLiteral("Mönster_Eff_0"), QStringLiteral("1"));
    Mönster_Eff_[1] = numberBox(POwer_, QStringLiteral("Mönster_Eff_1"), QStringLiteral("0"));
    power->addWidget(Mönster_Eff_[0], 1, 0);
    power->addWidget(Mönster_Eff_[1], 1, 1);
    power->setColumnStretch(2, 1);
    inputs->addWidget(POwer_, 4, 0, 1, 2);
    Fan_ = groupBox(mönster_, QStringLiteral("Fan"), QString());
    auto* fan = new QGridLayout(Fan_);
    static const char* const heads[] = {"hyg.", "hel", "halv"};
    static const int headTags[] = {2200, 2199, 2198};
    // Label10_ is indexed in the order hyg., hel, halv, but the columns on screen run hyg., halv,
    // hel, so the last two are swapped here: index 1 goes to grid column 3 and index 2 to column
    // 2. The check boxes below are indexed by column, so Fan_a_1_[1] is half speed although
    // Label10_[1] reads "hel".
    static const int headColumns[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        Label10_[static_cast<std::size_t>(i)] =
            label(Fan_, arrayName(QStringLiteral("Label10"), i), QString::fromUtf8(heads[i]), headTags[i]);
        fan->addWidget(Label10_[static_cast<std::size_t>(i)], 0, 1 + headColumns[i], Qt::AlignHCenter);
    }
    fan->addWidget(label(Fan_, QStringLiteral("Fan_del1"), QStringLiteral("Del 1"), 2206), 1, 0);
    fan->addWidget(label(Fan_, QStringLiteral("Fan_del2"), QStringLiteral("Del 2"), 2205), 2, 0);
    for (int i = 0; i < 3; ++i) {
        Fan_a_1_[static_cast<std::size_t>(i)] = checkBox(Fan_, arrayName(QStringLiteral("Fan_a_1"), i), QString());
        Fan_a_2_[static_cast<std::size_t>(i)] = checkBox(Fan_, arrayName(QStringLiteral("Fan_a_2"), i), QString());
        fan->addWidget(Fan_a_1_[static_cast<std::size_t>(i)], 1, 1 + i, Qt::AlignHCenter);
        fan->addWidget(Fan_a_2_[static_cast<std::size_t>(i)], 2, 1 + i, Qt::AlignHCenter);
        for (auto* row : {&Fan_a_1_, &Fan_a_2_}) {
            QCheckBox* box = (*row)[static_cast<std::size_t>(i)];
            // Here the tens give the part and the units the fan state: 0 to 2 for part 1 and 10 to
            // 12 for part 2, so full speed in part 2 is 12. FanRowBox is the other way round, with
            // the state in the tens.
            box->setProperty("FanPatternBox", (row == &Fan_a_1_ ? 0 : 10) + i);
            box->installEventFilter(this);
        }
    }
    inputs->addWidget(Fan_, 5, 0, 1, 2);
    inputs->setRowStretch(6, 1);
    grid->addLayout(inputs, 1, 0);
    // The preview, or the words that there is no pattern when both parts have one value.
    auto* noPattern = label(mönster_, QStringLiteral("Label11"), QStringLiteral("INGET MÖNSTER"), 2202);
    noPattern->setAlignment(Qt::AlignCenter);
    grid->addWidget(noPattern, 1, 1, 1, 2);
    // The preview is in the same cell as the words and is created after them, so it lies on top.
    // Hiding it is enough to uncover the words.
    mönstergraf_ = Named(new SchedulePictureWidget(mönster_), QStringLiteral("mönstergraf"));
    mönstergraf_->setMinimumSize(300, 180);
    grid->addWidget(mönstergraf_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    Mönster_integrera_ = checkBox(mönster_, QStringLiteral("Mönster_integrera"),
                                  QStringLiteral("Integrera tidigare inneliggande händelser med detta mönster"), 3445);
    grid->addWidget(Mönster_integrera_, 2, 0, 1, 3);
    QPushButton* ok = button(mönster_, QStringLiteral("m_ok"), QStringLiteral("&ok"), 596);
    QPushButton* cancel = button(mönster_, QStringLiteral("m_cancel"), QStringLiteral("&avbryt"), 287);
    grid->addLayout(okCancelRow(ok, cancel), 3, 0, 1, 3);
    onClick(ok, [this] { m_ok_Click(); });
    onClick(cancel, [this] { m_cancel_Click(); });
    // An edit of any of the six fields redraws the preview, but only while the panel is on screen.
    // Fields filled in while it is hidden do not draw half-finished patterns, so the code that
    // opens the panel has to draw the first preview itself. The fan boxes are not in this list;
    // they reach the window through the event filter.
    for (QLineEdit* e : {Kl1_, påsl_, Mönster_Eff_[0], Mönster_Eff_[1], Mönster_SekvTid_[0], Mönster_SekvTid_[1]})
        onChange(e, [this] {
            if (mönster_->isVisible())
                PatternPreview();
        });
    mönster_->hide();
}

// Builds the panel for stored templates, which the menu opens for fetching, storing and deleting.
// It also connects Namn_, the schedule's name field, which is not part of the panel and must exist
// before this method runs.
void PowerSche::buildArchivePanel()
{
    Arkiv_ = panel(this, QStringLiteral("Arkiv"));
    auto* grid = new QGridLayout(Arkiv_);
    Arkiv_info_ = label(Arkiv_, QStringLiteral("Arkiv_info"), QStringLiteral("Info"), 2196);
    Arkiv_text_ = label(Arkiv_, QStringLiteral("Arkiv_text"), QString());
    grid->addWidget(Arkiv_info_, 0, 0, 1, 3);
    grid->addWidget(Arkiv_text_, 1, 0, 1, 3);
    Effekttyp_ = listBox(Arkiv_, QStringLiteral("Effekttyp"));
    Effekttyp_->setMinimumSize(240, 180);
    grid->addWidget(Effekttyp_, 2, 0, 2, 1);
    EffekttypText_ = Named(new QLineEdit(Arkiv_), QStringLiteral("EffekttypText"));
    grid->addWidget(EffekttypText_, 4, 0);
    mall_nr_ = label(Arkiv_, QStringLiteral("mall_nr"), QStringLiteral("0"));
    mall_nr_->setProperty("DataText", true);
    grid->addWidget(mall_nr_, 2, 1, Qt::AlignTop);
    exempel2_namn_ = label(Arkiv_, QStringLiteral("exempel2_namn"), QStringLiteral("-:-"));
    exempel2_namn_->setProperty("DataText", true);
    grid->addWidget(exempel2_namn_, 2, 2, Qt::AlignTop);
    exempel2_ = Named(new SchedulePictureWidget(Arkiv_), QStringLiteral("exempel2"));
    exempel2_->setMinimumSize(250, 160);
    grid->addWidget(exempel2_, 3, 1, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    Arkiv_ok_ = button(Arkiv_, QStringLiteral("Arkiv_ok"), QStringLiteral("&Ok"), 596);
    QPushButton* cancel = button(Arkiv_, QStringLiteral("Arkiv_cancel"), QStringLiteral("&Avbryt"), 287);
    grid->addLayout(okCancelRow(Arkiv_ok_, cancel), 5, 0, 1, 3);
    // There is nothing to confirm until a template is chosen or the code that opens the panel
    // enables the button.
    Arkiv_ok_->setEnabled(false);
    // itemClicked also comes when the row that is already current is clicked again, which a signal
    // for a changed row would not report.
    connect(Effekttyp_, &QListWidget::itemClicked, this, [this] { Effekttyp_Click(); });
    // Effekttyp_Click runs first so that the double-clicked template is the chosen one before
    // Arkiv_ok_Click acts on it. The order must stay.
    connect(Effekttyp_, &QListWidget::itemDoubleClicked, this, [this] {
        Effekttyp_Click();
        Arkiv_ok_Click();
    });
    // The name over the example follows what is typed, so a new name is seen there before it is
    // stored.
    onChange(EffekttypText_, [this](const QString& t) { exempel2_namn_->setText(t); });
    onClick(Arkiv_ok_, [this] { Arkiv_ok_Click(); });
    onClick(cancel, [this] { Arkiv_cancel_Click(); });
    // The typed name goes straight into the working schedule. The test keeps texts set while the
    // window is still loading from being written to WorkShema_.
    onChange(Namn_, [this](const QString& t) {
        if (FormLoaded_ == 1)
            WorkShema_->Namn = t;
    });
    Arkiv_->hide();
}

// Builds the panel that picks a schedule from the project by type, season and room, with a preview
// of the choice. A change of season or room leads to Frrum_Change, while a change of type goes to
// FrType_Click with the type's index.
void PowerSche::buildPicker()
{
    FR_ = panel(this, QStringLiteral("FR"));
    auto* grid = new QGridLayout(FR_);
    auto* choices = new QVBoxLayout;
    QGroupBox* typ = groupBox(FR_, QStringLiteral("Frametyp"), QStringLiteral("Typ"), 684);
    auto* types = new QVBoxLayout(typ);
    static const char* const typeTexts[] = {"Fläkt", "Belysning", "Personer", "Maskiner"};
    static const int typeTags[] = {2187, 879, 880, 881};
    for (int i = 0; i < 4; ++i) {
        FrType_[static_cast<std::size_t>(i)] = radio(typ, arrayName(QStringLiteral("FrType"), i), QString::fromUtf8(typeTexts[i]), typeTags[i]);
        types->addWidget(FrType_[static_cast<std::size_t>(i)]);
        onClick(FrType_[static_cast<std::size_t>(i)], [this, i] { FrType_Click(i); });
    }
    // Lighting is the first choice. Setting it from code emits no clicked signal, so FrType_Click
    // does not run while the panel is still being built; the widgets it may need come further
    // down.
    FrType_[1]->setChecked(true);
    choices->addWidget(typ);
    // The season: summer or winter when the schedules differ over the year, else a note covering them.
    QGroupBox* år = groupBox(FR_, QStringLiteral("Frameår"), QStringLiteral("Årstid"), 2185);
    auto* season = new QGridLayout(år);
    // The two radio buttons have a widget of their own so that they can be shown or hidden as one.
    // It shares its cell with Frame_SameYear_, and only one of the two should be visible.
    auto* seasons = new QWidget(år);
    auto* seasonRadios = new QVBoxLayout(seasons);
    seasonRadios->setContentsMargins(0, 0, 0, 0);
    // The index is the season number, 1 for summer and 2 for winter. Slot 0 is not filled here, so
    // a loop over Frår_ has to start at 1, as the one below does.
    Frår_[1] = radio(seasons, QStringLiteral("Frår_1"), QStringLiteral("Sommar"), 797);
    Frår_[2] = radio(seasons, QStringLiteral("Frår_2"), QStringLiteral("Vinter"), 796);
    seasonRadios->addWidget(Frår_[1]);
    seasonRadios->addWidget(Frår_[2]);
    Frår_[1]->setChecked(true);
    season->addWidget(seasons, 0, 0);
    Frame_SameYear_ = Named(new QLineEdit(QStringLiteral(" Samma hela året"), år), QStringLiteral("Frame_SameYear"), 2186);
    Frame_SameYear_->setReadOnly(true);
    Frame_SameYear_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    season->addWidget(Frame_SameYear_, 0, 0);
    choices->addWidget(år);
    // The season has no handler of its own: choosing it looks up the schedule again just as a new
    // room number does.
    for (int s : {1, 2})
        onClick(Frår_[static_cast<std::size_t>(s)], [this] { Frrum_Change(); });
    Framerum_ = groupBox(FR_, QStringLiteral("Framerum"), QStringLiteral("Rum"), 2184);
    auto* room = new QHBoxLayout(Framerum_);
    Frrum_ = numberBox(Framerum_, QStringLiteral("Frrum"), QStringLiteral("0"));
    QPushButton* up = button(Framerum_, QStringLiteral("frrum_Up"), QStringLiteral("▲"));
    QPushButton* down = button(Framerum_, QStringLiteral("frrum_Ned"), QStringLiteral("▼"));
    room->addWidget(Frrum_);
    room->addWidget(up);
    room->addWidget(down);
    room->addStretch(1);
    choices->addWidget(Framerum_);
    choices->addStretch(1);
    grid->addLayout(choices, 0, 0, 3, 1);
    onChange(Frrum_, [this] { Frrum_Change(); });
    // The arrows pass only a direction, +1 or -1; stepRoom has to keep the number within the rooms
    // there are.
    onClick(up, [this] { stepRoom(1); });
    onClick(down, [this] { stepRoom(-1); });

    Fr_g_text_ = label(FR_, QStringLiteral("Fr_g_text"), QString());
    Fr_g_text_->setProperty("DataText", true);
    grid->addWidget(Fr_g_text_, 0, 2);
    // The value labels beside the preview, from its top (the highest value) down to 0.
    auto* values = new QVBoxLayout;
    values->setSpacing(0);
    // Eleven labels with an equal stretch between them divide the height into ten steps, with
    // index 0 at the top. If the highest value is 20, label 3 stands at about the height of 14 and
    // label 10 at 0. The texts are empty until a schedule is shown.
    for (int i = 0; i <= 10; ++i) {
        if (i > 0)
            values->addStretch(1);
        Yex_[static_cast<std::size_t>(i)] = label(FR_, arrayName(QStringLiteral("Yex"), i), QString());
        Yex_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(Yex_[static_cast<std::size_t>(i)]);
    }
    grid->addLayout(values, 1, 1);
    exempel_ = Named(new SchedulePictureWidget(FR_), QStringLiteral("exempel"));
    exempel_->setMinimumSize(360, 200);
    grid->addWidget(exempel_, 1, 2);
    Fr_no_gr_ = label(FR_, QStringLiteral("Fr_no_gr"), QStringLiteral("Här finns ingen graf lagrad"), 2183);
    Fr_no_gr_->setAlignment(Qt::AlignCenter);
    // The note lies in the preview's cell and is created after it, so it is drawn on top. Filling
    // its background is what hides the picture below; without it the old graph would show through
    // the words.
    Fr_no_gr_->setAutoFillBackground(true);
    grid->addWidget(Fr_no_gr_, 1, 2);
    // The hours under the preview.
    auto* hours = new QHBoxLayout;
    // Nine labels, i * 3 for i from 0 to 8, give 0, 3, 6 and so on to 24, with equal gaps that
    // spread them over the width of the preview.
    for (int i = 0; i <= 8; ++i) {
        if (i > 0)
            hours->addStretch(1);
        hours->addWidget(label(FR_, arrayName(QStringLiteral("Xex"), i), QString::number(i * 3)));
    }
    grid->addLayout(hours, 2, 2, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    fr_ok_ = button(FR_, QStringLiteral("fr_ok"), QStringLiteral("&Ok"), 596);
    QPushButton* cancel = button(FR_, QStringLiteral("fr_cancel"), QStringLiteral("&Avbryt"), 287);
    grid->addLayout(okCancelRow(fr_ok_, cancel), 3, 0, 1, 3);
    onClick(fr_ok_, [this] { fr_ok_Click(); });
    onClick(cancel, [this] { fr_cancel_Click(); });
    FR_->hide();
}

// Builds two panels that work on the whole schedule: scal_ changes its values and Op_ holds its
// options. Both start hidden.
void PowerSche::buildTools()
{
    scal_ = panel(this, QStringLiteral("scal"));
    auto* scal = new QVBoxLayout(scal_);
    // Rescaling a range (the schedule has two values or more) or setting its one value.
    auto row = [](QGridLayout* grid, int r, QLabel* caption, QLineEdit* box, QLabel* unit) {
        grid->addWidget(caption, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(unit, r, 2);
    };
    // The index becomes part of the object name, so the count runs on from the first group (0 to
    // 3) into the second (4 and 5) to keep the names apart.
    auto unit = [](QWidget* parent, int i) { return label(parent, arrayName(QStringLiteral("sc_sort"), i), QStringLiteral("[W/m²]"), 9862); };
    Sh_Sh_[0] = groupBox(scal_, QStringLiteral("Sh_Sh_0"), QStringLiteral("Skala om shemat"), 2212);
    auto* range = new QGridLayout(Sh_Sh_[0]);
    // The pairs scalMaxAkt_ and scalMaxNew_ have one box in each group: index 0 belongs to the
    // range and index 1 to the single value. The minimum boxes exist only in the range group. The
    // present values are read-only, and only the new ones can be typed.
    scalMaxAkt_[0] = numberBox(Sh_Sh_[0], QStringLiteral("scalMaxAkt_0"));
    scalMaxAkt_[0]->setReadOnly(true);
    scalMaxNew_[0] = numberBox(Sh_Sh_[0], QStringLiteral("scalMaxNew_0"));
    scalMinAkt_ = numberBox(Sh_Sh_[0], QStringLiteral("scalMinAkt"));
    scalMinAkt_->setReadOnly(true);
    scalMinNew_ = numberBox(Sh_Sh_[0], QStringLiteral("scalMinNew"));
    row(range, 0, label(Sh_Sh_[0], QStringLiteral("scalC_0"), QStringLiteral("Maxvärdet på shemat är nu"), 2215), scalMaxAkt_[0], unit(Sh_Sh_[0], 0));
    row(range, 1, label(Sh_Sh_[0], QStringLiteral("scalC_1"), QStringLiteral("ändra till"), 2213), scalMaxNew_[0], unit(Sh_Sh_[0], 1));
    range->setRowMinimumHeight(2, 8);
    row(range, 3, label(Sh_Sh_[0], QStringLiteral("scalC_3"), QStringLiteral("Minvärdet på shemat är nu"), 2214), scalMinAkt_, unit(Sh_Sh_[0], 2));
    row(range, 4, label(Sh_Sh_[0], QStringLiteral("scalC_2"), QStringLiteral("ändra till"), 2213), scalMinNew_, unit(Sh_Sh_[0], 3));
    range->setColumnStretch(3, 1);
    scal->addWidget(Sh_Sh_[0]);
    Sh_Sh_[1] = groupBox(scal_, QStringLiteral("Sh_Sh_1"), QStringLiteral("Ställ in nytt värd"), 2216);
    auto* value = new QGridLayout(Sh_Sh_[1]);
    scalMaxAkt_[1] = numberBox(Sh_Sh_[1], QStringLiteral("scalMaxAkt_1"));
    scalMaxAkt_[1]->setReadOnly(true);
    scalMaxNew_[1] = numberBox(Sh_Sh_[1], QStringLiteral("scalMaxNew_1"));
    row(value, 0, label(Sh_Sh_[1], QStringLiteral("scalC_4"), QStringLiteral("Värdet på shemat är nu"), 2217), scalMaxAkt_[1], unit(Sh_Sh_[1], 4));
    row(value, 1, label(Sh_Sh_[1], QStringLiteral("scalC_5"), QStringLiteral("ändra till"), 2213), scalMaxNew_[1], unit(Sh_Sh_[1], 5));
    value->setColumnStretch(3, 1);
    scal->addWidget(Sh_Sh_[1]);
    QPushButton* ok = button(scal_, QStringLiteral("scal_ok"), QStringLiteral("&Ok"), 596);
    QPushButton* cancel = button(scal_, QStringLiteral("scal_cancel"), QStringLiteral("&Avbryt"), 287);
    scal->addLayout(okCancelRow(ok, cancel));
    onClick(ok, [this] { scal_ok_Click(); });
    onClick(cancel, [this] { scal_cancel_Click(); });
    scal_->hide();

    Op_ = panel(this, QStringLiteral("Op"));
    auto* op = new QVBoxLayout(Op_);
    QGroupBox* tid = groupBox(Op_, QStringLiteral("Tid"), QString());
    auto* time = new QHBoxLayout(tid);
    time->addWidget(label(tid, QStringLiteral("gridtid_l"), QStringLiteral("Minsta valbar tid"), 2189));
    gridtid_ = numberBox(tid, QStringLiteral("gridtid"));
    time->addWidget(gridtid_);
    time->addStretch(1);
    op->addWidget(tid);
    QGroupBox* maxv = groupBox(Op_, QStringLiteral("MaxVFr"), QStringLiteral("Maxeffekt"), 2190);
    auto* max = new QGridLayout(maxv);
    MaxV_ = numberBox(maxv, QStringLiteral("MaxV"), QStringLiteral("0"));
    MaxV_->setProperty("FocusCode", 7501);
    MaxV_->installEventFilter(this);
    MaxVAuto_ = checkBox(maxv, QStringLiteral("MaxVAuto"), QStringLiteral("Automatisk inställning"), 3443);
    // Set before the click handler is connected, and a box set from code sends no clicked signal
    // either, so the schedule's own setting is not touched while the panel is built.
    MaxVAuto_->setChecked(true);
    max->addWidget(MaxV_, 0, 0);
    max->addWidget(MaxVAuto_, 0, 1, 1, 2);
    max->addWidget(numberBox(maxv, QStringLiteral("MaxVGrid"), QStringLiteral("1")), 1, 0);
    max->addWidget(label(maxv, QStringLiteral("MaxVGridC"), QStringLiteral("Upplösning"), 9864), 1, 1);
    max->addWidget(label(maxv, QStringLiteral("MaxV_unit"), QStringLiteral("[W/m²]"), 9862), 1, 2);
    max->setColumnStretch(3, 1);
    op->addWidget(maxv);
    // The on/off graph's controls are not offered.
    auto* off = new QHBoxLayout;
    auto* sl = Named(new QLineEdit(Op_), QStringLiteral("sl"));
    onoff_ = checkBox(Op_, QStringLiteral("onoff"), QStringLiteral("På/Av graf"), 3444);
    offeff_ = Named(new QLineEdit(QStringLiteral("offeff"), Op_), QStringLiteral("offeff"));
    QLabel* offLabel = label(Op_, QStringLiteral("offeff_l"), QStringLiteral("Effekt vid avläge"), 2194);
    // The list type is written out because the widgets are of different classes and the compiler
    // could not settle on one type for them. Each widget is hidden by itself, so it stays hidden
    // when Op_ is shown; a child that was not would appear together with its panel.
    for (QWidget* w : std::initializer_list<QWidget*>{sl, onoff_, offeff_, offLabel}) {
        off->addWidget(w);
        w->hide();
    }
    op->addLayout(off);
    onChange(MaxV_, [this] { MaxV_Change(); });
    // The choice is written to the schedule at the click, as 1 or 0, and does not wait for the OK
    // button. WorkShema_ is looked up at the click, so it need not be set when the panel is built.
    onClick(MaxVAuto_, [this] { WorkShema_->MaxEVärdeAuto = MaxVAuto_->isChecked() ? 1 : 0; });
    QPushButton* ok2 = button(Op_, QStringLiteral("op_ok"), QStringLiteral("&Ok"), 596);
    QPushButton* cancel2 = button(Op_, QStringLiteral("op_cancel"), QStringLiteral("&Avbryt"), 287);
    op->addLayout(okCancelRow(ok2, cancel2));
    onClick(ok2, [this] { op_ok_Click(); });
    onClick(cancel2, [this] { Op_->hide(); });
    Op_->hide();
}

// Builds the menu bar's contents. The two local helpers give each entry its object name and its
// Tag number in the same way; only the entries whose state is changed later are kept as members.
// menuBar_ must exist before this runs.
void PowerSche::buildMenus()
{
    auto menu = [this](QMenu* parent, const QString& name, const QString& text, int tag) {
        // Without a parent the menu goes on the bar itself, otherwise it becomes a submenu of that
        // parent.
        QMenu* m = parent ? parent->addMenu(text) : menuBar_->addMenu(text);
        m->setObjectName(name);
        // A menu's title belongs to its action and not to the QMenu, so the name and the Tag are
        // also put there, where code that goes through the actions finds them. A tag of 0 means
        // none, and the property is then left unset.
        m->menuAction()->setObjectName(name);
        if (tag)
            m->menuAction()->setProperty("Tag", tag);
        return m;
    };
    // The handler's type is left open because every lambda has a type of its own. The checked flag
    // that triggered carries is dropped, as the handlers take no argument.
    auto item = [this](QMenu* parent, const QString& name, const QString& text, int tag, auto handler) {
        QAction* a = parent->addAction(text);
        a->setObjectName(name);
        if (tag)
            a->setProperty("Tag", tag);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* arch = menu(nullptr, QStringLiteral("MNU_Arch"), QStringLiteral("Arkiv"), 2258);
    item(arch, QStringLiteral("MNU_Arch_New"), QStringLiteral("Nytt schema"), 2259, [this] { MNU_Arch_New_Click(); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_1"));
    QMenu* mnu1 = menu(arch, QStringLiteral("mnu1"), QStringLiteral("Mallar"), 2260);
    // The same panel serves three of the template entries, and the number tells openArchive which
    // was chosen: 5 fetches, 2 stores over an existing template and 3 deletes. Storing as a new
    // template goes through openStoreAsNew instead.
    MNU_Arch_Loa_Mall_ = item(mnu1, QStringLiteral("MNU_Arch_Loa_Mall"), QStringLiteral("Hämta mall"), 2261, [this] { openArchive(5); });
    item(mnu1, QStringLiteral("MNU_Arch_Sto_Mall_new"), QStringLiteral("Spara som ny mall"), 2262, [this] { openStoreAsNew(); });
    MNU_Arch_Sto_Mall_ = item(mnu1, QStringLiteral("MNU_Arch_Sto_Mall"), QStringLiteral("Spara över mall"), 2263, [this] { openArchive(2); });
    MNU_Arch_Del_ = item(mnu1, QStringLiteral("MNU_Arch_Del"), QStringLiteral("Ta bort mall"), 2264, [this] { openArchive(3); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_2"));
    item(arch, QStringLiteral("MNU_Arch_Loa_lok"), QStringLiteral("Hämta schema i projektet"), 2265, [this] { MNU_Arch_Loa_lok_Click(); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_21"));
    QMenu* mnu2 = menu(arch, QStringLiteral("mnu2"), QStringLiteral("Mallfiler"), 2266);
    item(mnu2, QStringLiteral("MNU_Arch_Loa_Mall_file"), QStringLiteral("Hämta från mallfil"), 2267, [this] { loadTemplateFile(); });
    item(mnu2, QStringLiteral("MNU_Arch_Stoa_Mall_file"), QStringLiteral("Spara till mallfil"), 2268, [this] { storeTemplateFile(); });

    QMenu* tools = menu(nullptr, QStringLiteral("MNU_tools"), QStringLiteral("Verktyg"), 2269);
    item(tools, QStringLiteral("MNU_tools_insert"), QStringLiteral("Infoga mönster"), 2270, [this] { MNU_tools_insert_Click(); });
    MNU_tools_scal_ = item(tools, QStringLiteral("MNU_tools_scal"), QStringLiteral("Skala om"), 2271, [this] { MNU_tools_scal_Click(); });

    QMenu* options = menu(nullptr, QStringLiteral("MNU_Options"), QStringLiteral("Alternativ"), 314);
    item(options, QStringLiteral("MNU_Options_op"), QStringLiteral("Alternativ"), 314, [this] { MNU_Options_op_Click(); });

    QMenu* show = menu(nullptr, QStringLiteral("MNU_Show"), QStringLiteral("Visa"), 2272);
    MNU_Show_graph_ = item(show, QStringLiteral("MNU_Show_graph"), QStringLiteral("Graf"), 2273, [this] { MNU_Show_graph_Click(); });
    MNU_Show_List_ = item(show, QStringLiteral("MNU_Show_List"), QStringLiteral("Tabell"), 2274, [this] { MNU_Show_List_Click(); });
    // Qt toggles a checkable entry by itself before triggered is sent, and the two entries are not
    // in an action group. The handlers therefore have to set both marks, or graph and table could
    // be marked at once or neither. The graph is marked first, which agrees with Picture1_ being
    // hidden by buildTable.
    MNU_Show_graph_->setCheckable(true);
    MNU_Show_List_->setCheckable(true);
    MNU_Show_graph_->setChecked(true);
}

}  // namespace kr7
