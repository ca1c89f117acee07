/*
 * Lets the user edit how much of each month nine rows are in operation, and hands the result to
 * the month tables. Show loads the tables into a working copy and from there into text boxes.
 * After that a change of text drives the rest: ChckTpart takes accepted values back into the
 * working copy, passes texts on to copying rows and renews total and bars. Copying, resetting and
 * writing a period therefore work by setting texts. The OK buttons write to the tables and
 * recalculate, while Cancel and closing put back the control values saved at opening.
 */
#include "input/schedules/month_cut_offs.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

using namespace schedule_widgets;

namespace {

// Language texts of the window.
constexpr int TitleText = 9810;
constexpr int BuildingHeadText = 9811;
constexpr int UsesHeadText = 9812;
constexpr int FirstMonthText = 9813;  // 9813 the total, 9814..9825 January..December
// Add the row to get its text: row 4 is 9830. The period panel's check boxes use the same texts
// for rows 0..6.
constexpr int FirstRowText = 9826;    // rows 0..8
// Item 0 stands for no copying and item i copies row i - 1, so items 1..7 offer rows 0..6.
constexpr int FirstCopyText = 9835;   // copy-list items 0..7
constexpr int ResetText = 9843;
constexpr int UnitFrameText = 9844;
constexpr int PercentText = 9845;
constexpr int DaysText = 9846;
constexpr int UseText = 9847;
constexpr int DontUseText = 9848;
constexpr int CancelText = 287;
constexpr int SwitchOffText = 9849;
constexpr int SwitchOnText = 9850;
constexpr int PrintText = 9735;
constexpr int BreakText = 9851;
constexpr int OperatingPeriodText = 9852;
constexpr int StartDateText = 9853;
constexpr int StopDateText = 9854;
constexpr int DayText = 481;
constexpr int MonthText = 9855;
constexpr int OkText = 16;
constexpr int CopyItemCount = 8;

// Row 0 carries no number of its own: month 3 of row 0 is TPart_3, month 3 of row 2 is TPart2_3.
QString boxName(int row, int month)
{
    return (row == 0 ? QStringLiteral("TPart") : QStringLiteral("TPart%1").arg(row)) + QLatin1Char('_') + QString::number(month);
}

// The pattern "0": a whole number, halves away from zero; never beyond what a text can hold.
QString wholeText(double v) { return std::isfinite(v) ? QString::number(std::round(v), 'f', 0) : QString(); }

template <typename W>
W* tagged(W* w, const QString& name, int text)
{
    Named(w, name, text);
    return w;
}

}  // namespace

MonthCutOffs::MonthCutOffs(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, MonthDistrubTables& tables,
                           MonthPrintHooks* print, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), tables_(tables), print_(print),
      monthFields_(prompt, texts, this), dateFields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("MonthCutOffs"));
    setProperty("Tag", TitleText);
    // The boxes must exist before they are declared as number fields, since the declarations take
    // their pointers.
    build();
    declareNumberFields();
}

void MonthCutOffs::build()
{
    auto* main = new QVBoxLayout(this);
    main->addWidget(tagged(new QLabel(this), QStringLiteral("Label_head1"), BuildingHeadText));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    main->addLayout(grid);
    // Column 0 holds the row's label, 1..13 the total and the months, 14 the copy list, 15 the
    // reset button and 16 the bars, which take the spare width.
    constexpr int BoxColumn = 1;
    constexpr int CopyColumn = BoxColumn + 13;
    constexpr int ResetColumn = CopyColumn + 1;
    constexpr int BarsColumn = ResetColumn + 1;
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16;
    for (int m = 0; m <= 12; ++m) {
        QLabel* head = tagged(new QLabel(this), arrayName(QStringLiteral("TPartL"), m), FirstMonthText + m);
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(head, 0, BoxColumn + m);
    }
    for (int r = 0; r < 9; ++r) {
        // The rows of the kinds of use have a heading of their own below the whole building's row.
        const int gridRow = r == 0 ? 1 : r + 2;
        grid->addWidget(tagged(new QLabel(this), arrayName(QStringLiteral("RowLabel"), r), FirstRowText + r), gridRow, 0);
        for (int m = 0; m <= 12; ++m) {
            auto* e = new QLineEdit(QString::number(MonthDaysTable(m)), this);
            e->setObjectName(boxName(r, m));
            // A text box asks for room for many characters; these hold a few digits.
            e->setMinimumWidth(boxWidth);
            e->setMaximumWidth(boxWidth + 8);
            e->setAlignment(Qt::AlignRight);
            // The total is computed from the months; it is shown, not typed.
            if (m == 0)
                e->setReadOnly(true);
            grid->addWidget(e, gridRow, BoxColumn + m);
            TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)] = e;
            // The box already has its first text here, so building raises no call of ChckTpart,
            // which would reach for months of the row that do not exist yet.
            onChange(e, [this, r, m] { ChckTpart(r, m); });
        }
        auto* copy = new QComboBox(this);
        copy->setObjectName(arrayName(QStringLiteral("Kopia"), r));
        copy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        grid->addWidget(copy, gridRow, CopyColumn);
        Kopia_[static_cast<std::size_t>(r)] = copy;
        onChange(copy, [this, r] { Kopia_Click(r); });
        QPushButton* reset = tagged(new QPushButton(this), arrayName(QStringLiteral("reset"), r), ResetText);
        grid->addWidget(reset, gridRow, ResetColumn);
        onClick(reset, [this, r] { Reset_Click(r); });
        auto* bars = new QFrame(this);
        bars->setObjectName(arrayName(QStringLiteral("ShowSelection"), r));
        bars->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: rgb(255,0,0); }").arg(bars->objectName()));
        bars->setFrameShape(QFrame::NoFrame);
        bars->setMinimumSize(120, 20);
        bars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(bars, gridRow, BarsColumn);
        ShowSelection_[static_cast<std::size_t>(r)] = bars;
        // Later children lie above earlier ones, so the December bar, made last, covers the others
        // when DrawShape stretches it over the whole picture. Place 0 of Shape_ stays null.
        for (int m = 1; m <= 12; ++m) {
            QFrame* s = new QFrame(bars);
            s->setObjectName(QStringLiteral("Shape_%1_%2").arg(m).arg(r));
            s->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0);"));
            Shape_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)] = s;
        }
    }
    QLabel* uses = tagged(new QLabel(this), QStringLiteral("Label_head2"), UsesHeadText);
    uses->setContentsMargins(0, 8, 0, 0);
    grid->addWidget(uses, 2, 0, 1, BarsColumn + 1);
    grid->setColumnStretch(BarsColumn, 1);

    main->addSpacing(8);
    auto* bottom = new QHBoxLayout;
    main->addLayout(bottom);
    QGroupBox* unit = tagged(new QGroupBox(this), QStringLiteral("Frame_unit"), UnitFrameText);
    auto* unitLayout = new QVBoxLayout(unit);
    Inputdata_[0] = tagged(new QRadioButton(unit), QStringLiteral("Inputdata_0"), PercentText);
    Inputdata_[1] = tagged(new QRadioButton(unit), QStringLiteral("Inputdata_1"), DaysText);
    unitLayout->addWidget(Inputdata_[0]);
    unitLayout->addWidget(Inputdata_[1]);
    Inputdata_[0]->setChecked(true);
    bottom->addWidget(unit);
    for (int i = 0; i < 2; ++i)
        onClick(Inputdata_[static_cast<std::size_t>(i)], [this, i] { Inputdata_MouseUp(i); });
    auto* buttons = new QGridLayout;
    bottom->addLayout(buttons);
    bottom->addStretch(1);
    QPushButton* ok0 = tagged(new QPushButton(this), QStringLiteral("ok_0"), UseText);
    QPushButton* ok1 = tagged(new QPushButton(this), QStringLiteral("ok_1"), DontUseText);
    QPushButton* cancel = tagged(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    QPushButton* printButton = tagged(new QPushButton(this), QStringLiteral("Print"), PrintText);
    QPushButton* hole = tagged(new QPushButton(this), QStringLiteral("Hole"), SwitchOffText);
    QPushButton* iland = tagged(new QPushButton(this), QStringLiteral("iland"), SwitchOnText);
    buttons->addWidget(ok0, 0, 0);
    buttons->addWidget(ok1, 1, 0);
    buttons->addWidget(cancel, 0, 1);
    buttons->addWidget(printButton, 1, 1);
    buttons->addWidget(hole, 0, 2);
    buttons->addWidget(iland, 1, 2);
    onClick(ok0, [this] { Ok_Click(0); });
    onClick(ok1, [this] { Ok_Click(1); });
    onClick(cancel, [this] { Cancel_Click(); });
    onClick(hole, [this] { openPeriod(1); });
    onClick(iland, [this] { openPeriod(2); });
    onClick(printButton, [this] { Print_Click(); });

    // The period panel lies over the window's top left corner while it is open.
    UPic_ = new QFrame(this);
    UPic_->setObjectName(QStringLiteral("UPic"));
    UPic_->setFrameShape(QFrame::Box);
    UPic_->setAutoFillBackground(true);
    auto* panel = new QGridLayout(UPic_);
    FText_ = Named(new QLabel(UPic_), QStringLiteral("FText"));
    QFont bold = FText_->font();
    bold.setBold(true);
    FText_->setFont(bold);
    panel->addWidget(FText_, 0, 0, 1, 3);
    panel->addWidget(tagged(new QLabel(UPic_), QStringLiteral("DatesL_0"), DayText), 1, 1);
    panel->addWidget(tagged(new QLabel(UPic_), QStringLiteral("DatesL_1"), MonthText), 1, 2);
    panel->addWidget(tagged(new QLabel(UPic_), QStringLiteral("Label_start"), StartDateText), 2, 0);
    panel->addWidget(tagged(new QLabel(UPic_), QStringLiteral("Label_stop"), StopDateText), 3, 0);
    // Dates 0 and 1 are the day and month of the start, in panel row 2; 2 and 3 are those of the
    // stop, in row 3.
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(QStringLiteral("6"), UPic_);
        e->setObjectName(arrayName(QStringLiteral("Dates"), i));
        e->setMaximumWidth(boxWidth + 10);
        Dates_[static_cast<std::size_t>(i)] = e;
        panel->addWidget(e, i < 2 ? 2 : 3, 1 + i % 2);
    }
    // The second pair of captions stands for the stop date; they repeat the first pair.
    for (int i : {2, 3}) {
        QLabel* l = tagged(new QLabel(UPic_), arrayName(QStringLiteral("DatesL"), i), i == 2 ? DayText : MonthText);
        l->hide();
    }
    auto* rows = new QGridLayout;
    panel->addLayout(rows, 4, 0, 1, 3);
    // A period can be written into rows 0..6; rows 7 and 8 have no check box.
    for (int r = 0; r < 7; ++r) {
        SelectIt_[static_cast<std::size_t>(r)] =
            tagged(new QCheckBox(UPic_), arrayName(QStringLiteral("SelectIt"), r), FirstRowText + r);
        rows->addWidget(SelectIt_[static_cast<std::size_t>(r)], r / 2, r % 2);
    }
    auto* panelButtons = new QHBoxLayout;
    panel->addLayout(panelButtons, 5, 0, 1, 3);
    QPushButton* oku = tagged(new QPushButton(UPic_), QStringLiteral("Ok_u"), OkText);
    QPushButton* cancelu = tagged(new QPushButton(UPic_), QStringLiteral("Cancel_u"), CancelText);
    cancelu->setProperty("CancelsInput", true);
    panelButtons->addWidget(oku);
    panelButtons->addWidget(cancelu);
    panelButtons->addStretch(1);
    onClick(oku, [this] { Ok_u_Click(); });
    onClick(cancelu, [this] { UPic_->hide(); });
    UPic_->hide();
}

// Declares what a box accepts, how a message names it and which value it falls back on. Range and
// fallback are functions because they depend on the unit chosen at the moment of the check:
// February takes 0..100 in percent but 0..28 in days. The total is left out, as it is computed.
void MonthCutOffs::declareNumberFields()
{
    for (int r = 0; r < 9; ++r)
        for (int m = 1; m <= 12; ++m) {
            // Percent of the month, or days of it: never less than none nor more than all of it.
            monthFields_.add(
                TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)],
                [r, m](const Texts& t) { return t.Strings(FirstRowText + r) + QStringLiteral(", ") + t.Strings(FirstMonthText + m); },
                [this, m] { return std::pair{0.0, unitIndex() == 0 ? 100.0 : double(MonthDaysTable(m))}; },
                [this, r, m] { return double(WorkMonthTable_(unitIndex(), r, m)); }, {},
                [](double v) { return v == std::round(v) ? wholeText(v) : NumberFieldText(v); });
        }
    for (int i = 0; i < 4; ++i) {
        // Even places hold days, odd ones months. A day is accepted up to 31 whatever the month;
        // Ok_u_Click then cuts it to the month's length.
        const bool day = i % 2 == 0;
        dateFields_.add(
            Dates_[static_cast<std::size_t>(i)],
            [i, day](const Texts& t) { return t.Strings(i < 2 ? StartDateText : StopDateText) + QStringLiteral(", ") + t.Strings(day ? DayText : MonthText); },
            1, day ? 31 : 12, [this, i] { return dates_[static_cast<std::size_t>(i)]; }, {});
    }
}

// Gives 0 for percent and 1 for days, the first index of WorkMonthTable_. ShownUnit_ and
// MonthDistrub_Control(2) count the same units as 1 and 2.
int MonthCutOffs::unitIndex() const { return Inputdata_[0]->isChecked() ? 0 : 1; }

// Sums and bars keep working while a box holds a half-typed or refused text, because the last
// accepted value then stands in for it.
double MonthCutOffs::monthValue(int row, int month) const
{
    if (const auto v = monthFields_.value(TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)]))
        return *v;
    return WorkMonthTable_(unitIndex(), row, month);
}

QLineEdit* MonthCutOffs::TextArea(int row, int month) const
{
    if (row < 0 || row > 8 || month < 0 || month > 12)
        return nullptr;
    return TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
}

QFrame* MonthCutOffs::Select_Shape(int month, int row) const
{
    // A month outside 1..11 gives the December bar, which also stands for a full year. The row is
    // not checked and must be 0..8.
    const int m = month >= 1 && month <= 11 ? month : 12;
    return Shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)];
}

// Loads the tables anew even when the window is already open, which drops edits that were not
// stored.
void MonthCutOffs::Show()
{
    Form_Load();
    // Wide enough for every column, within the screen.
    if (!isVisible())
        resize(sizeHint().expandedTo(QSize(900, 0)));
    show();
    raise();
    // Drawn again after showing, because DrawShape measures the pictures and the layout may have
    // changed their size.
    for (int r = 0; r < 9; ++r)
        DrawShape(r, ShownUnit_);
}

// The order matters here. The control values are saved before defaults are written over them, the
// unit is set before the boxes are filled, and Loaded_ stays 0 until the end so that a resize does
// not draw bars from half-filled rows.
void MonthCutOffs::Form_Load()
{
    SetFormLanguageTexts(*this, texts_);
    // Each opening starts with the period panel closed, its dates at 6 June and no row chosen.
    UPic_->hide();
    dates_ = {6, 6, 6, 6};
    dateFields_.showAll();
    for (QCheckBox* row : SelectIt_)
        row->setChecked(false);
    // The month boxes take the colour of a unit only when the user chooses it.
    for (auto& row : TPart_)
        for (QLineEdit* box : row)
            box->setStyleSheet(QString());
    for (int i = 0; i <= 10; ++i)
        SavedControl_(i) = tables_.MonthDistrub_Control(i);
    Loaded_ = 0;
    for (QComboBox* c : Kopia_) {
        // Without the blocker, emptying and filling the list would run Kopia_Click and change
        // boxes before their values are loaded.
        const QSignalBlocker block(c);
        c->clear();
        for (int i = 0; i < CopyItemCount; ++i)
            c->addItem(texts_.Strings(FirstCopyText + i));
        c->setCurrentIndex(0);
    }
    for (int r = 0; r <= 10; ++r)
        for (int m = 1; m <= 12; ++m) {
            WorkMonthTable_(0, r, m) = tables_.MonthDistrub_FactorsInd(0, r, m);
            WorkMonthTable_(1, r, m) = tables_.MonthDistrub_FactorsInd(1, r, m);
        }
    Array<std::int16_t, 1>& control = tables_.MonthDistrub_Control;
    // A unit that is neither 1 nor 2 means that no month times are set yet. The months then start
    // at 100 percent, and places 3..9 get the copy choices of rows 0..6. Choice 2 is row 1, so
    // rows 2, 3, 5 and 6 follow row 1, while rows 0, 1 and 4 stand alone.
    if (control(2) != 1 && control(2) != 2) {
        for (int r = 0; r <= 10; ++r)
            for (int m = 1; m <= 12; ++m)
                WorkMonthTable_(0, r, m) = 100;
        static const std::int16_t defaults[] = {0, 0, 2, 2, 0, 2, 2};
        for (int i = 0; i < 7; ++i)
            control(i + 3) = defaults[i];
    }
    if (control(2) != 2)
        control(2) = 1;
    const int unit = control(2);
    // This has to come before the boxes are filled: ChckTpart uses the checked unit to pick the
    // table that a text is stored in and the range that applies to it.
    Inputdata_[static_cast<std::size_t>(unit - 1)]->setChecked(true);
    ShownUnit_ = unit;
    for (int r = 0; r < 9; ++r) {
        const int choice = control(r + 3);
        QComboBox* copy = Kopia_[static_cast<std::size_t>(r)];
        // Choosing a source runs Kopia_Click, which takes the source row's texts as they are now.
        // A source further down is not filled yet; when its turn comes, ChckTpart passes its new
        // texts on to this row.
        if (choice != 0) {
            copy->setCurrentIndex(choice);
        } else {
            // The plain text of the number, with the desktop's decimal sign: the box reads it back as
            // the value it shows, also where a point between three digits groups thousands.
            for (int m = 1; m <= 12; ++m)
                TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(
                    PlainText(DynamicValue(WorkMonthTable_(unit == 2 ? 1 : 0, r, m))));
            // The list already stands at 0, so this raises no change. The direct call is what
            // enables boxes that an earlier opening left disabled.
            copy->setCurrentIndex(0);
            Kopia_Click(r);
        }
    }
    Loaded_ = 1;
    for (int r = 0; r < 9; ++r)
        DrawShape(r, unit);
}

// Runs when the text of a box changes. Month 0, the total, skips the first part, so a text put
// there is replaced by the computed one. Setting the total comes back here once more and stops
// because the text then matches.
void MonthCutOffs::ChckTpart(int row, int month)
{
    QLineEdit* const* boxes = TPart_[static_cast<std::size_t>(row)].data();
    if (month >= 1) {
        // Only an accepted text reaches the working copy; the field is checked when the user leaves it.
        if (const auto v = monthFields_.value(boxes[month])) {
            WorkMonthTable_(unitIndex(), row, month) = static_cast<float>(*v);
            DrawShape(row, unitIndex() + 1);
        }
        // Copying rows get the texts as typed, accepted or not, and a box that changes there runs
        // this method for its own row. Rows that copy a copying row are reached the same way. An
        // equal text raises no change, which ends the chain.
        for (int q = 0; q < 9; ++q)
            if (Kopia_[static_cast<std::size_t>(q)]->currentIndex() == row + 1 && q != row)
                for (int m = 1; m <= 12; ++m)
                    TPart_[static_cast<std::size_t>(q)][static_cast<std::size_t>(m)]->setText(boxes[m]->text());
    }
    double sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += monthValue(row, m);
    // Percent shows the plain mean, with no weight for the length of a month: 50 in January and
    // 100 in the other eleven give 1150 / 12 = 95.8, shown as 96. Days show the sum itself.
    const QString total = Inputdata_[1]->isChecked() ? wholeText(sum) : wholeText(sum / 12);
    if (boxes[0]->text() != total)
        boxes[0]->setText(total);
}

void MonthCutOffs::Kopia_Click(int row)
{
    QComboBox* copy = Kopia_[static_cast<std::size_t>(row)];
    const int c = copy->currentIndex();
    // A row cannot copy itself. Going back to 0 runs this method again, and that second call
    // enables the boxes, so nothing is left to do here.
    if (c == row + 1) {
        copy->setCurrentIndex(0);
        return;
    }
    auto& boxes = TPart_[static_cast<std::size_t>(row)];
    // The texts are taken over once here; later changes in the source arrive through ChckTpart.
    // Disabled boxes keep the user from typing the row away from its source. Going back to 0
    // enables them with the copied texts still in place.
    if (c > 0) {
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setText(TPart_[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(m)]->text());
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setEnabled(false);
    } else {
        for (int m = 1; m <= 12; ++m)
            boxes[static_cast<std::size_t>(m)]->setEnabled(true);
    }
}

// Writing through setText lets ChckTpart renew the working copy, the total, the bars and the rows
// that copy this one. In days February goes back to 28.
void MonthCutOffs::Reset_Click(int row)
{
    for (int m = 1; m <= 12; ++m)
        TPart_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->setText(
            Inputdata_[0]->isChecked() ? QStringLiteral("100") : QString::number(MonthDaysTable(m)));
}

// The button has already changed when this runs, so unitIndex gives the new unit while ShownUnit_
// still holds the old one. Conversion happens when the two differ. Clicking the unit already shown
// converts nothing, but rewrites its values as whole numbers.
void MonthCutOffs::Inputdata_MouseUp(int index)
{
    const QString colour = index == 0 ? QStringLiteral("rgb(255,255,255)") : QStringLiteral("rgb(255,224,192)");
    for (int r = 0; r < 9; ++r)
        for (int m = 1; m <= 12; ++m) {
            // Disabled boxes, those of copying rows, stay white in either unit.
            QLineEdit* e = TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)];
            e->setStyleSheet(QStringLiteral("background-color: %1;").arg(e->isEnabled() ? colour : QStringLiteral("rgb(255,255,255)")));
        }
    if (Loaded_ == 1) {
        // The new unit's table is complete before the first box is written, because ChckTpart
        // reads and writes it from then on. The rounded text is what stays: 33 percent of January
        // is 10.23 days, shown and kept as 10, and going back gives 10 / 31 * 100 = 32.3, shown as
        // 32.
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m) {
                if (index == 1 && ShownUnit_ == 1)
                    WorkMonthTable_(1, r, m) = WorkMonthTable_(0, r, m) / 100 * static_cast<float>(MonthDaysTable(m));
                else if (index == 0 && ShownUnit_ == 2)
                    WorkMonthTable_(0, r, m) = WorkMonthTable_(1, r, m) / static_cast<float>(MonthDaysTable(m)) * 100;
            }
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m)
                TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(wholeText(WorkMonthTable_(index, r, m)));
    }
    // Changed after the conversion, which compares the clicked unit with the old one.
    ShownUnit_ = index + 1;
    for (int r = 0; r < 9; ++r)
        DrawShape(r, ShownUnit_);
}

// Index 0 stores the months after checking them. Index 1 passes no month values and so skips the
// check. The copy choices go along in both cases as list indexes: 0 for none, n for row n - 1.
void MonthCutOffs::Ok_Click(int index)
{
    Array<std::int16_t, 1> copy({0, 8});
    for (int r = 0; r < 9; ++r)
        copy(r) = static_cast<std::int16_t>(Kopia_[static_cast<std::size_t>(r)]->currentIndex());
    if (index == 0) {
        // Nothing is stored while a month holds a refused value.
        if (!monthFields_.checkAll())
            return;
        const int unit = Inputdata_[0]->isChecked() ? MonthDistrubTables::Percent : MonthDistrubTables::Days;
        // Column 0 is not filled, since the totals can be computed from the months.
        Array<float, 2> values({0, 8}, {0, 12});
        for (int r = 0; r < 9; ++r)
            for (int m = 1; m <= 12; ++m)
                values(r, m) = static_cast<float>(monthValue(r, m));
        tables_.useMonthTimes(unit, values, copy);
    } else {
        tables_.dontUseMonthTimes(copy);
    }
    finish();
}

// Must come after the tables are written, or the calculation would run on the old values. The
// window stays open until both calculation calls have returned.
void MonthCutOffs::finish()
{
    host_.StampProjectChange();
    host_.calculate(QStringLiteral("Månadsavgränsningar"));
    host_.calculate(QStringLiteral("Månadsavgränsningar"));
    hide();
}

// Form_Load may have written a unit and default copy choices into the control values, so leaving
// without storing has to undo that. The month factors need no such step, as this window does not
// write them before OK.
void MonthCutOffs::Cancel_Click()
{
    for (int i = 0; i <= 10; ++i)
        tables_.MonthDistrub_Control(i) = SavedControl_(i);
    hide();
}

void MonthCutOffs::closeEvent(QCloseEvent* event)
{
    // After OK the window is hidden and the saved control values are older than the stored ones. A
    // close that arrives then must not write them back.
    if (isVisible()) {
        // The title bar's close ends as Cancel does.
        for (int i = 0; i <= 10; ++i)
            tables_.MonthDistrub_Control(i) = SavedControl_(i);
    }
    QWidget::closeEvent(event);
}

// A resize can arrive before the first load, when the boxes hold just their starting texts;
// Loaded_ is 0 then and the bars are left alone.
void MonthCutOffs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bars follow the size their pictures got from the layout.
    if (Loaded_ == 1)
        for (int r = 0; r < 9; ++r)
            DrawShape(r, ShownUnit_);
    if (UPic_->isVisible())
        placePeriodPanel();
}

void MonthCutOffs::placePeriodPanel()
{
    UPic_->adjustSize();
    UPic_->move(0, 0);
}

// The unit is 1 for percent or 2 for days and must agree with the checked button, because
// monthValue reads in the button's unit.
void MonthCutOffs::DrawShape(int row, int unit)
{
    QFrame* picture = ShowSelection_[static_cast<std::size_t>(row)];
    const int W = picture->width();
    const int H = picture->height();
    double S = 0;
    for (int m = 1; m <= 12; ++m)
        S += monthValue(row, m);
    const double fullYear = unit == 1 ? 1200 : 365;
    // A full year is 12 * 100 = 1200 percent or 365 days, and the tolerance allows for fractions.
    // The other bars stay where they were, hidden behind December's. With any other sum the loop
    // below gives December its own place again.
    if (std::fabs(S - fullYear) < 0.1) {
        Shape_[static_cast<std::size_t>(row)][12]->setGeometry(0, 0, W, H);
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        // In days the scale is the building's stored operating days, not the calendar. A stored 0
        // gives an empty bar instead of a division by zero.
        const double full = unit == 1 ? 100.0 : tables_.DaysOnMonth(0, m);
        const double value = monthValue(row, m);
        const int h = full > 0 ? static_cast<int>(std::lround(H * value / full)) : 0;
        // Bars stand on the bottom edge: with H = 20, 50 percent gives h = 10 at y = 10.
        // Multiplying before dividing by 12 spreads the left edges over the full width: with W =
        // 125 December starts at 1375 / 12 = 114, not at 11 * 10 = 110.
        Shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]->setGeometry((m - 1) * W / 12, H - h, W / 12, h);
    }
}

// Mode 1 writes a break and 2 an operating period; Ok_u_Click reads the mode back from
// PeriodMode_. Dates and chosen rows are not cleared here, so the panel comes back as it was left
// until the window is loaded again.
void MonthCutOffs::openPeriod(int mode)
{
    PeriodMode_ = static_cast<std::int16_t>(mode);
    // A period is written in days. The rows it does not touch are converted to days as well, so that
    // no box holds percent while the unit says days.
    if (!Inputdata_[1]->isChecked())
        Inputdata_[1]->click();
    FText_->setText(texts_.Strings(mode == 1 ? BreakText : OperatingPeriodText));
    placePeriodPanel();
    UPic_->show();
    UPic_->raise();
}

// Turns the dates into days per month and writes them into the boxes of the chosen rows. The
// tables are not touched; that waits for OK. A refused date leaves the panel open and the boxes as
// they are.
void MonthCutOffs::Ok_u_Click()
{
    if (!dateFields_.checkAll())
        return;
    // checkAll has accepted the four dates, so value() has a number to give. The numbers kept here
    // are the fallback when a later date is refused.
    for (int i = 0; i < 4; ++i)
        dates_[static_cast<std::size_t>(i)] = *dateFields_.value(Dates_[static_cast<std::size_t>(i)]);
    // Fractions are cut off, 6.7 to 6. A stop month before the start month is moved up to it, so a
    // period does not run over the new year. Days are cut to the month's length: 31 in February
    // becomes 28.
    const int M1 = std::clamp(static_cast<int>(std::floor(dates_[1])), 1, 12);
    int M2 = std::clamp(static_cast<int>(std::floor(dates_[3])), 1, 12);
    if (M2 < M1)
        M2 = M1;
    const int D1 = std::clamp(static_cast<int>(std::floor(dates_[0])), 1, MonthDaysTable(M1));
    const int D2 = std::clamp(static_cast<int>(std::floor(dates_[2])), 1, MonthDaysTable(M2));
    for (int r = 0; r < 7; ++r) {
        if (!SelectIt_[static_cast<std::size_t>(r)]->isChecked())
            continue;
        auto set = [&](int m, int v) { TPart_[static_cast<std::size_t>(r)][static_cast<std::size_t>(m)]->setText(QString::number(v)); };
        if (PeriodMode_ == 1) {
            // Within one month both end days belong to the break: 10 to 20 June is 11 days and
            // leaves 30 - 11 = 19. A break from 10 June to 20 August leaves 10 in June, 0 in July
            // and 31 - 20 = 11 in August. Other months keep what they had.
            if (M1 == M2) {
                set(M1, MonthDaysTable(M1) - (D2 - D1 + 1));
            } else {
                set(M1, D1);
                set(M2, MonthDaysTable(M2) - D2);
                for (int m = M1 + 1; m < M2; ++m)
                    set(m, 0);
            }
        } else {
            // An operating period replaces the whole row, so the months are emptied before those
            // of the period are filled. From 10 June to 20 August this gives 30 - 10 = 20, 31 and
            // 20 days; from 10 to 20 June it gives 11.
            for (int m = 1; m <= 12; ++m)
                set(m, 0);
            if (M1 == M2) {
                set(M1, D2 - D1 + 1);
            } else {
                set(M1, MonthDaysTable(M1) - D1);
                set(M2, D2);
                for (int m = M1 + 1; m < M2; ++m)
                    set(m, MonthDaysTable(m));
            }
        }
    }
    UPic_->hide();
}

void MonthCutOffs::Print_Click()
{
    // A window built without print hooks gives the same message as one whose hooks find no
    // printer.
    if (!print_ || !print_->printerInstalled()) {
        prompt_.message(texts_.Strings(2762), Buttons::Ok);
        return;
    }
    MonthCutOffsTexts values;
    // The page has the month first and the row second, the reverse of TPart_: here r runs over the
    // total and the months, k over rows 0..6. The texts are passed as they stand, without a check
    // of the fields.
    for (int r = 0; r <= 12; ++r)
        for (int k = 0; k <= 6; ++k)
            values.TPart[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                TPart_[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]->text();
    values.percent = Inputdata_[0]->isChecked();
    print_->PrintMonthCutOffs(values, tables_);
}

}  // namespace kr7
