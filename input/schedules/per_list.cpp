#include "input/schedules/per_list.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QScrollBar>

namespace kr7 {

using namespace schedule_widgets;

PerList::PerList(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, const PeopleTable& table,
                 float& heatPerPerson, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), table_(table), heatPerPerson_(heatPerPerson)
{
    setObjectName(QStringLiteral("PerList"));
    setProperty("Tag", 2169);
    setWindowTitle(QStringLiteral("Värmeavgivning från personer"));
    resize(twips(9000), twips(6000));
    QLabel* ref = label(this, QStringLiteral("reftext"), QString(), 120, 120, 8700, 1800, 3509);
    ref->setWordWrap(true);
    label(this, QStringLiteral("Tabellbesk_0"), QStringLiteral("Aktivitet"), 120, 2000, 4500, 255, 2174);
    label(this, QStringLiteral("Tabellbesk_1"), QStringLiteral("Ungefärlig vämeavgivning"), 4800, 2000, 2600, 255, 2175);
    label(this, QStringLiteral("Label1"), QStringLiteral("[W]"), 7500, 2000, 600, 255);
    List_[0] = listBox(this, QStringLiteral("List_0"), 120, 2300, 4600, 2200);
    List_[1] = listBox(this, QStringLiteral("List_1"), 4800, 2300, 2600, 2200);
    Scroll_ = place(new QScrollBar(Qt::Vertical, this), QStringLiteral("Scroll"), 7450, 2300, 255, 2200, 0);
    for (int i = 0; i < 2; ++i)
        connect(List_[i], &QListWidget::itemClicked, this, [this, i] { List_Click(i); });
    onChange(Scroll_, [this](int v) { fill(v); });
    OK_knapp_ = button(this, QStringLiteral("OK_knapp_0"), QStringLiteral("Lägg in värdet"), 120, 4700, 2000, 400, 6214);
    OK_knapp_->setEnabled(false);
    QPushButton* cancel = button(this, QStringLiteral("Chancel_knapp"), QStringLiteral("&Avbryt"), 2300, 4700, 2000, 400, 287);
    QLabel* note = label(this, QStringLiteral("Label3"),
                         QStringLiteral("Detta ger bara effekt om du har valt att ange internvärme från personer som antal personer i indatamenyn för internvärme."),
                         4500, 4650, 4300, 1000, 6215);
    note->setWordWrap(true);
    onClick(OK_knapp_, [this] { OK_knapp_Click(); });
    onClick(cancel, [this] { Chancel_knapp_Click(); });
}

bool PerList::Show()
{
    const QString end = texts_.Strings(1427);
    if (table_.rows(0).activity == end)
        return false;
    rows_ = table_.rowsInUse(end);
    {
        const QSignalBlocker block(Scroll_);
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
    fill(0);
    OK_knapp_->setEnabled(false);
    SetFormLanguageTexts(*this, texts_);
    host_.SetCurrentForm(this);
    host_.setMainWindowEnabled(false);
    show();
    raise();
    return true;
}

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
    const QString text = item && item->isSelected() ? item->text() : QString();
    const double v = NumValue(text, prompt_, texts_).toDouble();
    if (v > 0) {
        heatPerPerson_ = static_cast<float>(v);
        host_.setMainWindowEnabled(true);
        hide();
        host_.StampProjectChange();
        host_.calculate(QStringLiteral("Personbelastningslista"));
        host_.select_staple();
        host_.resetMainPointer();
    } else {
        prompt_.message(texts_.Strings(9216), Buttons::Ok);
    }
}

void PerList::Chancel_knapp_Click()
{
    hide();
    host_.setMainWindowEnabled(true);
}

void PerList::closeEvent(QCloseEvent* event)
{
    host_.setMainWindowEnabled(true);
    QWidget::closeEvent(event);
}

}  // namespace kr7
