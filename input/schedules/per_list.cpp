/*
 * A window that lists activities with their heat per person and stores the heat of the chosen row.
 * Show sizes the scroll bar and opens the window with the main window disabled; the scroll bar
 * then refills both lists through fill. A click selects the same row in both lists, and the OK
 * handler reads the heat text, checks it, stores it and has the host recalculate. Each way out has
 * to enable the main window again.
 */
#include "input/schedules/per_list.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QScrollBar>

#include <limits>

namespace kr7 {

using namespace schedule_widgets;

PerList::PerList(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, const PeopleTable& table,
                 float& heatPerPerson, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), table_(table), heatPerPerson_(heatPerPerson)
{
    setObjectName(QStringLiteral("PerList"));
    setProperty("Tag", 2169);
    setWindowTitle(QStringLiteral("Värmeavgivning från personer"));
    // The explanation on top, the two columns of the table with their scroll bar, and the buttons with
    // their note below; the layout gives each text the room it needs in the language shown.
    auto* main = new QVBoxLayout(this);
    QLabel* ref = label(this, QStringLiteral("reftext"), QString(), 3509);
    ref->setWordWrap(true);
    main->addWidget(ref);
    auto* columns = new QGridLayout;
    main->addLayout(columns, 1);
    columns->addWidget(label(this, QStringLiteral("Tabellbesk_0"), QStringLiteral("Aktivitet"), 2174), 0, 0);
    auto* heatHead = new QHBoxLayout;
    heatHead->addWidget(label(this, QStringLiteral("Tabellbesk_1"), QStringLiteral("Ungefärlig vämeavgivning"), 2175));
    heatHead->addWidget(label(this, QStringLiteral("Label1"), QStringLiteral("[W]")));
    heatHead->addStretch(1);
    columns->addLayout(heatHead, 0, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        List_[i] = Named(new QListWidget(this), arrayName(QStringLiteral("List"), i));
        List_[i]->setMinimumHeight(twips(2200));
        columns->addWidget(List_[i], 1, i);
    }
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 2);
    Scroll_ = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("Scroll"));
    columns->addWidget(Scroll_, 1, 2);
    // itemClicked reports mouse clicks and not selection changes made by code, so List_Click can
    // set the row in both lists without calling itself again.
    for (int i = 0; i < 2; ++i)
        connect(List_[i], &QListWidget::itemClicked, this, [this, i] { List_Click(i); });
    onChange(Scroll_, [this](int v) { fill(v); });
    auto* bottom = new QHBoxLayout;
    main->addLayout(bottom);
    OK_knapp_ = button(this, QStringLiteral("OK_knapp_0"), QStringLiteral("Lägg in värdet"), 6214);
    OK_knapp_->setEnabled(false);
    QPushButton* cancel = button(this, QStringLiteral("Chancel_knapp"), QStringLiteral("&Avbryt"), 287);
    QLabel* note = label(this, QStringLiteral("Label3"),
                         QStringLiteral("Detta ger bara effekt om du har valt att ange internvärme från personer som antal personer i indatamenyn för internvärme."),
                         6215);
    note->setWordWrap(true);
    bottom->addWidget(OK_knapp_, 0, Qt::AlignTop);
    bottom->addWidget(cancel, 0, Qt::AlignTop);
    bottom->addSpacing(12);
    bottom->addWidget(note, 1);
    resize(twips(9000), twips(6500));
    onClick(OK_knapp_, [this] { OK_knapp_Click(); });
    onClick(cancel, [this] { Chancel_knapp_Click(); });
}

// Returns false, with nothing opened or disabled, when the first table row already holds the end
// marker, text 1427.
bool PerList::Show()
{
    const QString end = texts_.Strings(1427);
    if (table_.rows(0).activity == end)
        return false;
    rows_ = table_.rowsInUse(end);
    {
        // Setting the range and value would otherwise call fill through the change handler while
        // the scroll bar is half set up.
        const QSignalBlocker block(Scroll_);
        // With rows_ at 10 the bar runs from 0 to 3, and its last position makes fill start at row
        // 3. With 7 or fewer the bar is hidden, since fill(0) already covers them.
        if (rows_ > 7) {
            Scroll_->setMaximum(rows_ - 7);
            Scroll_->setValue(0);
            Scroll_->show();
        } else {
            Scroll_->setMaximum(rows_);
            Scroll_->setValue(rows_);
            Scroll_->hide();
        }
    }
    // Filled explicitly because the scroll bar's signals were blocked above, and an unchanged
    // value would send none anyway.
    fill(0);
    OK_knapp_->setEnabled(false);
    SetFormLanguageTexts(*this, texts_);
    host_.SetCurrentForm(this);
    host_.setMainWindowEnabled(false);
    show();
    raise();
    return true;
}

// Rebuilds both lists from table row first, adding at most eight rows and stopping early at the
// end marker or after row 100; fill(95) can add six. Both lists get their items in step, so equal
// list rows belong to the same activity. Clearing also drops the selection.
void PerList::fill(int first)
{
    List_[0]->clear();
    List_[1]->clear();
    const QString end = texts_.Strings(1427);
    for (int i = first; i <= first + 7 && i <= 100; ++i) {
        if (table_.rows(i).activity == end)
            break;
        List_[0]->addItem(table_.rows(i).activity);
        List_[1]->addItem(table_.rows(i).heat);
    }
}

// Carries the selection over to the other list, so that the OK handler can read the heat column
// whichever column was clicked.
void PerList::List_Click(int index)
{
    OK_knapp_->setEnabled(true);
    const int row = List_[index]->currentRow();
    List_[0]->setCurrentRow(row);
    List_[1]->setCurrentRow(row);
}

void PerList::OK_knapp_Click()
{
    QListWidgetItem* item = List_[1]->currentItem();
    // After a scroll the rebuilt list may have no current item, and a current item need not be
    // selected, so both are checked. Otherwise the text stays empty.
    const QString text = item && item->isSelected() ? item->text() : QString();
    const double v = NumValue(text, prompt_, texts_).toDouble();
    // A heat text of the people file beyond a Single would make every person's heat infinite, one
    // below the smallest Single would store no heat at all: both are refused as 0 is.
    const float heat = v <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f;
    // 1e39 is above the float limit of about 3.4e38 and becomes 0; 1e-50 passes that limit but
    // rounds to 0 in the cast. A NaN fails the comparisons as well.
    if (v > 0 && heat > 0) {
        // Stored before the host is told to calculate, so the new heat is in place when the
        // calculation starts.
        heatPerPerson_ = heat;
        host_.setMainWindowEnabled(true);
        hide();
        host_.StampProjectChange();
        host_.calculate(QStringLiteral("Personbelastningslista"));
        host_.select_staple();
        host_.resetMainPointer();
    } else {
        // The window stays open and the main window disabled, so another row can be chosen.
        prompt_.message(texts_.Strings(9216), Buttons::Ok);
    }
}

// Leaves the heat per person as it was and does not recalculate.
void PerList::Chancel_knapp_Click()
{
    hide();
    host_.setMainWindowEnabled(true);
}

// Covers closing from the title bar. The two buttons use hide, which sends no close event, so they
// enable the main window themselves.
void PerList::closeEvent(QCloseEvent* event)
{
    host_.setMainWindowEnabled(true);
    QWidget::closeEvent(event);
}

}  // namespace kr7
