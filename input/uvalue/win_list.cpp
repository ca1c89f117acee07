/*
 * Lists window types in three parallel columns and copies the U-value and solar factor of the
 * chosen one to where they are wanted. The constructor counts the usable rows, builds the widgets
 * and shows the first page; scrolling refills the page through fill(), and a choice in one column
 * is carried to the others by List_Click. OK_knapp_Click reads the values back from the visible
 * texts and hands them to one receiver. The flag filling_ keeps the program's own changes to the
 * lists from being taken for a user's choice.
 */
#include "input/uvalue/win_list.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/envelope/building_values.h"
#include "model/envelope/uvalue_calc.h"
#include "model/library/description_libraries.h"
#include "model/project/construction_working_copy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kr7 {

namespace {

constexpr int VisibleRows = 8;
constexpr int MaxRows = 500;
constexpr int EndMarkerText = 1427;

}  // namespace

// The table, building and texts are kept as references and must outlive the dialog.
WinList::WinList(const WindowTypeTable& table, envelope::BuildingValues& building, const Texts& texts,
                 WinListHooks hooks, QWidget* parent)
    : QDialog(parent), table_(table), building_(building), texts_(texts), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("WinList"));
    setProperty("Tag", 3387);
    // The rows: up to the end marker, never more than 500. A library that was never read has no end
    // marker and counts as empty.
    const QString endMarker = texts_.Strings(EndMarkerText);
    int n = 0;
    while (n < MaxRows && table_.rows(n).Name != endMarker)
        ++n;
    // The marker is searched for in the whole table, not just the first 500 rows. With a marker at
    // row 600 the list shows 500 rows; with none at all it shows no rows.
    bool marked = false;
    for (int i = 0; i <= WindowTypeTable::LastRow && !marked; ++i)
        marked = table_.rows(i).Name == endMarker;
    rows_ = marked ? n : 0;
    // The widgets must exist before they can be translated or filled, and fill() also needs the
    // row count set above.
    build();
    SetFormLanguageTexts(*this, texts_);
    fill(0);
}

void WinList::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* reference = Named(new QLabel(this), QStringLiteral("reftext"), 3508);
    reference->setWordWrap(true);
    layout->addWidget(reference);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const char* headings[3] = {"Fönster Typ", "Uvärde", "Sol Faktor"};
    for (int c = 0; c < 3; ++c) {
        grid->addWidget(Named(new QLabel(QString::fromUtf8(headings[c]), this), QStringLiteral("Tabellbesk_%1").arg(c), 3390 + c), 0, c);
        lists_[c] = Named(new QListWidget(this), QStringLiteral("List_%1").arg(c));
        lists_[c]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lists_[c]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Room for the eight rows plus one line to spare, since the lists have no scroll bars of
        // their own.
        lists_[c]->setMinimumHeight(lists_[c]->fontMetrics().height() * (VisibleRows + 1) + 8);
        grid->addWidget(lists_[c], 1, c);
        // A row counts when it is selected (by a click, the keys or the program), not when the list
        // merely takes the focus.
        connect(lists_[c], &QListWidget::itemSelectionChanged, this, [this, c] {
            if (!filling_)
                List_Click(c);
        });
    }
    grid->addWidget(Named(new QLabel(QStringLiteral("W/(m²·K)"), this), QStringLiteral("Label1")), 2, 1);
    grid->addWidget(Named(new QLabel(QStringLiteral("-"), this), QStringLiteral("Label2")), 2, 2);
    scroll_ = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("Scroll"));
    scroll_->setMinimum(0);
    grid->addWidget(scroll_, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { Scroll_Change(v); });

    choice_ = Named(new QGroupBox(QStringLiteral("Ändra fönstervärde i byggnad"), this), QStringLiteral("Chois_frame"), 3388);
    auto* boxes = new QHBoxLayout(choice_);
    const char* captions[4] = {"&Söder fasad", "&Öster fasad", "&Väster fasad", "&Norr fasad"};
    const int tags[4] = {3475, 3013, 3012, 3492};
    for (int k = 0; k < 4; ++k) {
        facades_[k] = Named(new QCheckBox(QString::fromUtf8(captions[k]), choice_), QStringLiteral("Var_%1").arg(k + 1), tags[k]);
        boxes->addWidget(facades_[k]);
    }
    layout->addWidget(choice_);

    auto* buttons = new QHBoxLayout;
    ok_ = Named(new QPushButton(QStringLiteral("Lägg in värdena i byggnaden"), this), QStringLiteral("OK_knapp"), 3389);
    ok_->setEnabled(false);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), this), QStringLiteral("Chancel_knapp"), 287);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    resize(720, 520);
}

// Shows up to eight rows starting at first. Clearing the lists and resetting the row can send
// selection signals, hence the flag around them.
void WinList::fill(int first)
{
    filling_ = true;
    first_ = first;
    for (QListWidget* list : lists_)
        list->clear();
    for (int i = first; i < rows_ && i <= first + VisibleRows - 1; ++i) {
        const WindowTypeRow& row = table_.rows(i);
        lists_[0]->addItem(row.Name);
        lists_[1]->addItem(row.UValueText);
        lists_[2]->addItem(row.SolarFactorText);
    }
    for (QListWidget* list : lists_)
        list->setCurrentRow(-1);
    filling_ = false;
    // The bar appears from eight rows on. Its maximum is the row count less seven: with 8 rows it
    // is 1, and the last position shows rows 1 to 7.
    scroll_->setVisible(rows_ > VisibleRows - 1);
    if (rows_ > VisibleRows - 1)
        scroll_->setMaximum(rows_ - (VisibleRows - 1));
    // A scrolled list has no chosen row: OK waits for the next choice.
    ok_->setEnabled(false);
}

void WinList::Scroll_Change(int value) { fill(value); }

// Setting the row in the other lists makes them send the same signal. The flag stops those from
// coming back here, and OK is enabled once all three agree.
void WinList::List_Click(int index)
{
    const QList<QListWidgetItem*> chosen = lists_[index]->selectedItems();
    if (chosen.isEmpty())
        return;
    const int r = lists_[index]->row(chosen.first());
    filling_ = true;
    for (QListWidget* list : lists_)
        list->setCurrentRow(r);
    filling_ = false;
    ok_->setEnabled(true);
}

void WinList::setSupervisor(std::function<void(const QString&, const QString&)> supervisor)
{
    supervisor_ = std::move(supervisor);
    // A supervisor takes the values itself, so there are no facades to tick.
    choice_->setVisible(!supervisor_);
}

// The value comes from the text in the list, where a range such as "1,1-1,3" gives 1.2 and an
// empty text gives 0.
double WinList::selectedValue(int column) const
{
    const QList<QListWidgetItem*> chosen = lists_[column]->selectedItems();
    const QListWidgetItem* item = chosen.isEmpty() ? nullptr : chosen.first();
    return envelope::WindowTypeValue(item ? item->text() : QString());
}

void WinList::OK_knapp_Click()
{
    if (lists_[0]->selectedItems().isEmpty())
        return;  // no type chosen: nothing to copy
    // Sent before anything is written or handed over, whichever receiver takes the values.
    if (hooks_.inputChanged)
        hooks_.inputChanged();
    const double u = selectedValue(1);
    const double g = selectedValue(2);
    const QString uText = PlainText(DynamicValue(u));
    const QString gText = PlainText(DynamicValue(g));
    if (supervisor_) {
        supervisor_(uText, gText);
        // Holds for one showing: the supervisor is dropped once it has its values.
        supervisor_ = nullptr;
        accept();
        if (hooks_.selectResult)
            hooks_.selectResult();
        return;
    }
    std::array<bool, 4> ticked{};
    for (int k = 0; k < 4; ++k)
        ticked[k] = facades_[k]->isChecked();
    // True when some facades are ticked and others not. With all four or none ticked, the modes
    // are left as they are.
    const bool differ = !(ticked[0] == ticked[1] && ticked[1] == ticked[2] && ticked[2] == ticked[3]);
    auto writeArrays = [&](Array<float, 2>& values, Array<std::int16_t, 1>& modes) {
        if (differ) {
            modes(1) = 4;
            modes(2) = 4;
        }
        for (int k = 0; k < 4; ++k) {
            if (!ticked[k])
                continue;
            // Column 2 holds the U-value and column 1 the solar factor; k runs south, east, west,
            // north.
            values(k, 2) = float(u);
            values(k, 1) = float(g);
        }
    };
    // An open window form takes the values into its boxes: its OK stores what it shows, so a value put
    // into the working copy beneath it would be lost.
    const bool inWindowForm = hooks_.windowForm && hooks_.windowForm(ticked, uText, gText);
    // Just one receiver gets the values: the window form, else the working copy, else the
    // building. A hook that is not set counts as a window that is not open.
    if (inWindowForm) {
        // taken as typed into the window form
    } else if (ConstructionWorkingCopy* copy = hooks_.workingCopy ? hooks_.workingCopy() : nullptr) {
        writeArrays(copy->edit.Kr_WindowEdit, copy->Bl_WindowEdit);
    } else {
        writeArrays(building_.Kr_Window, building_.Bl_Window);
    }
    // The dialog is closed first, and the calculation then runs on the values already written.
    accept();
    if (hooks_.recalculate)
        hooks_.recalculate(QStringLiteral("Fönsterlista"));
}

}  // namespace kr7
