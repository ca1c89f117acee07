#include "input/internal_gains/extra_el.h"

#include "core/base/prompt.h"
#include "core/ui/line_edit_input.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include <limits>

namespace kr7 {

namespace {

constexpr int Rows = 5;
QString rowName(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }
QString number(float v) { return PlainText(DynamicValue(v)); }

// The energy a row shows, MWh per year: the single quotient for the power and the fan users; for a power
// and factor user the text of the single product of power and hours, read back and divided by 1000.
QString energyText(const ExtraElUser& u)
{
    if (u.typ != 1)
        return number(EntryEnergy(u));
    const float product = u.Effekt * u.Drifttid;
    const double shown = PlainText(DynamicValue(product), QLocale::c()).toDouble();
    return PlainText(DynamicValue(shown / 1000.0));
}

// The number boxes of a row: Antal, Drifttid, Data_1..Data_3, their headings and accepted ranges. A count,
// a power or a time below 0 is none, a year has no more than 8784 hours and a share no more than 100 %;
// above that any number a Single holds.
struct NumberField {
    const char* name;
    const char* heading;
    int tag;
    double min, max;
};
constexpr double Single = std::numeric_limits<float>::max();
const NumberField Numbers[5] = {
    {"Text2", "Antal", 984, 0, Single},
    {"Text3", "Drifttid [tim/år]", 1094, 0, 8784},
    {"Text4", "Data 1", 1098, 0, Single},
    {"Text5", "Data 2", 1097, 0, Single},
    {"Text6", "Data 3", 1092, 0, 100},
};

}  // namespace

ExtraElWindow::ExtraElWindow(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ProjectModel& project,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), project_(project)
{
    setObjectName(QStringLiteral("ExtraEl"));
    setProperty("Tag", 1096);
    setWindowTitle(QStringLiteral("Extra elförbrukare"));
    auto* layout = new QHBoxLayout(this);
    auto* rowsBox = new QGridLayout;
    rowsBox->setVerticalSpacing(1);
    for (int r = 0; r < Rows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const int line = 2 * r;
        rowsBox->addWidget(Named(new QLabel(QStringLiteral("Beskrivning"), this), rowName("Label1", r), 983), line, 1);
        rowsBox->addWidget(Named(new QLabel(QStringLiteral("Typ av indata"), this), rowName("Label4", r), 1095), line, 4);
        rowsBox->addWidget(Named(new QLabel(QStringLiteral("Effekt [kW]"), this), rowName("Label8", r), 1091), line, 8);
        rowsBox->addWidget(Named(new QLabel(QStringLiteral("Energi [MWh]"), this), rowName("Label9", r), 1090), line, 9);
        row.Label0 = Named(new QLabel(this), rowName("Label0", r));
        rowsBox->addWidget(row.Label0, line + 1, 0);
        row.Text1 = Named(new QLineEdit(this), rowName("Text1", r));
        row.Text1->setMinimumWidth(140);
        rowsBox->addWidget(row.Text1, line + 1, 1);
        row.Combo1 = Named(new QComboBox(this), rowName("Combo1", r));
        rowsBox->addWidget(row.Combo1, line + 1, 4);
        for (int f = 0; f < 5; ++f) {
            const NumberField& nf = Numbers[f];
            const int column = f < 2 ? 2 + f : 3 + f;
            auto* heading = Named(new QLabel(QString::fromUtf8(nf.heading), this),
                                  rowName(f < 2 ? (f == 0 ? "Label2" : "Label3") : f == 2 ? "Label5" : f == 3 ? "Label6" : "Label7", r));
            // The data headings follow the user's type (set by the refresh).
            if (f < 2)
                heading->setProperty("Tag", nf.tag);
            rowsBox->addWidget(heading, line, column);
            if (f >= 2)
                row.dataLabels[static_cast<std::size_t>(f - 2)] = heading;
            QLineEdit* box = Named(new QLineEdit(this), rowName(nf.name, r));
            box->setMaximumWidth(90);
            row.numbers[static_cast<std::size_t>(f)] = box;
            rowsBox->addWidget(box, line + 1, column);
            const int tag = nf.tag;
            fields_.addHeld(box, [tag](const Texts& t) { return t.Strings(tag); }, nf.min, nf.max);
            onChange(box, [this, r, f] { numberChanged(r, f); });
            box->installEventFilter(this);
        }
        row.Text7 = Named(new QLabel(this), rowName("Text7", r));
        row.Text8 = Named(new QLabel(this), rowName("Text8", r));
        for (QLabel* derived : {row.Text7, row.Text8}) {
            derived->setMinimumWidth(70);
            derived->setAutoFillBackground(true);
            derived->setProperty("DataText", true);
        }
        rowsBox->addWidget(row.Text7, line + 1, 8);
        rowsBox->addWidget(row.Text8, line + 1, 9);
        row.Text1->installEventFilter(this);
        row.Combo1->installEventFilter(this);
        onChange(row.Text1, [this, r](const QString& text) {
            if (!filling_)
                list_.Krt_ExtraEl(slotOf(r)).Beskriv = text;
        });
        onChange(row.Combo1, [this, r](int index) {
            if (filling_ || index < 0)
                return;
            list_.Krt_ExtraEl(slotOf(r)).typ = static_cast<std::int16_t>(index);
            sco_upp();
        });
    }
    layout->addLayout(rowsBox, 1);
    Scroll_ = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("Scroll"));
    auto* scrollColumn = new QVBoxLayout;
    scrollColumn->addWidget(Scroll_, 1);
    // The slot of the first row.
    scv_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("scv"));
    scv_->setReadOnly(true);
    scv_->setMaximumWidth(40);
    scrollColumn->addWidget(scv_);
    layout->addLayout(scrollColumn);

    auto* side = new QVBoxLayout;
    Antnamn_ = Named(new QLabel(this), QStringLiteral("Antnamn"));
    totstr_ = Named(new QLabel(this), QStringLiteral("totstr"));
    totstr_->setWordWrap(true);
    totstr_->setMinimumWidth(160);
    remov_ = Named(new QPushButton(QStringLiteral("&Ta bort"), this), QStringLiteral("remov"), 1079);
    auto* print = Named(new QPushButton(QStringLiteral("&Utskrift"), this), QStringLiteral("EEF_Print"), 1080);
    EEF_Print_ = print;
    print->setEnabled(false);
    // Shown while the list prints.
    Utskr_panel_ = Named(new QLabel(QStringLiteral("UTSKRIFT PÅGÅR"), this), QStringLiteral("Utskr_panel"), 3110);
    Utskr_panel_->hide();
    auto* ok = Named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("ok"), 286);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), this), QStringLiteral("cancel"), 287);
    cancel->setProperty("CancelsInput", true);
    side->addWidget(Antnamn_);
    side->addWidget(totstr_);
    side->addStretch(1);
    side->addWidget(remov_);
    side->addWidget(Utskr_panel_);
    side->addWidget(print);
    side->addWidget(ok);
    side->addWidget(cancel);
    layout->addLayout(side);

    onChange(Scroll_, [this] {
        if (filling_)
            return;
        // The highlight follows the active entry as the rows move under it, and stays at the edge row
        // once the entry has left the view.
        const int now = Scroll_->value();
        if (Act_Index >= 0 && now != Old_Scroll)
            pradd(std::clamp(Act_Index - (now - Old_Scroll), 0, Rows - 1));
        Old_Scroll = now;
        sco_upp();
    });
    onClick(remov_, [this] { remov_Click(); });
    onClick(print, [this] { EEF_Print_Click(); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { hide(); });
}

void ExtraElWindow::setPrint(std::function<void(const ExtraElList&)> print)
{
    print_ = std::move(print);
    EEF_Print_->setEnabled(bool(print_));
}

void ExtraElWindow::EEF_Print_Click()
{
    if (!print_)
        return;
    // A number still being typed counts as typed.
    if (!fields_.acceptAll())
        return;
    Utskr_panel_->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    print_(list_);
    Utskr_panel_->hide();
}

int ExtraElWindow::slotOf(int row) const { return Scroll_->value() + row; }

float& ExtraElWindow::fieldOf(ExtraElUser& u, int field)
{
    switch (field) {
    case 0: return u.Antal;
    case 1: return u.Drifttid;
    case 2: return u.Data_1;
    case 3: return u.Data_2;
    default: return u.Data_3;
    }
}

void ExtraElWindow::Show()
{
    // Only the active row starts afresh: the active entry stays the one of the last opening, which
    // Edit > Delete removes until a row is entered.
    Act_Index = -1;
    list_.copyIn(project_.kr);
    fillKinds();
    // The view stays where the last opening left it, as far as the list now reaches.
    scrollLayout();
    sco_upp();
    colourRows();
    show();
    raise();
    Form_Activate();
}

void ExtraElWindow::projectReplaced()
{
    if (isVisible())
        Show();
}

void ExtraElWindow::fillKinds()
{
    ++filling_;
    for (Row& row : rows_) {
        const int kind = row.Combo1->currentIndex();
        row.Combo1->clear();
        row.Combo1->addItems({texts_.Strings(1108), texts_.Strings(1109), texts_.Strings(1110)});
        row.Combo1->setCurrentIndex(kind);
    }
    --filling_;
}

void ExtraElWindow::followLanguage()
{
    fillKinds();
    ownTexts();
}

bool ExtraElWindow::event(QEvent* event)
{
    // Each time the window becomes active it is translated and becomes the current form again.
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(event);
}

void ExtraElWindow::Form_Activate()
{
    SetFormLanguageTexts(*this, texts_);
    ownTexts();
    host_.SetCurrentForm(this);
}

void ExtraElWindow::ownTexts()
{
    // The headings' tooltips name the columns, the data headings by their general names, whatever type
    // their row shows.
    static const std::pair<const char*, int> headingTips[] = {{"Label1", 983}, {"Label2", 984}, {"Label3", 1094},
                                                              {"Label4", 1095}, {"Label5", 1098}, {"Label6", 1097},
                                                              {"Label7", 1092}, {"Label8", 1091}, {"Label9", 1090}};
    for (int r = 0; r < Rows; ++r)
        for (const auto& [name, text] : headingTips)
            if (QWidget* heading = findChild<QWidget*>(rowName(name, r)))
                heading->setToolTip(texts_.Strings(text));
    totstr_->setToolTip(texts_.Strings(1093));
    countText();
    sco_upp();
}

void ExtraElWindow::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar leaves the project's list alone, as Cancel does.
    QWidget::closeEvent(event);
}

void ExtraElWindow::countText() { Antnamn_->setText(QString::number(list_.Krt_Antal_ExtraEl) + texts_.Strings(1099)); }

void ExtraElWindow::scrollLayout()
{
    const int n = list_.Krt_Antal_ExtraEl;
    ++filling_;
    if (n <= Rows) {
        Scroll_->setRange(0, 0);
        Scroll_->hide();
    } else {
        Scroll_->setRange(0, n - Rows);
        Scroll_->show();
    }
    Old_Scroll = Scroll_->value();
    --filling_;
    remov_->setVisible(n > Rows);
    countText();
}

void ExtraElWindow::sco_upp()
{
    ++filling_;
    const int p = Scroll_->value();
    scv_->setText(QString::number(p));
    for (int r = 0; r < Rows; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        const int slot = p + r;
        const bool inList = slot < ExtraElProjectCapacity;
        for (QWidget* w : std::initializer_list<QWidget*>{row.Label0, row.Text1, row.Combo1, row.Text7, row.Text8})
            w->setEnabled(inList);
        if (!inList)
            continue;
        ExtraElUser& u = list_.Krt_ExtraEl(slot);
        row.Label0->setText(QString::number(slot));
        if (row.Text1->text() != u.Beskriv)
            row.Text1->setText(u.Beskriv);
        row.Combo1->setCurrentIndex(u.typ >= 0 && u.typ <= 2 ? u.typ : -1);
        static const int dataTags[3][3] = {{1100, 0, 0}, {1100, 1101, 0}, {1102, 1103, 1104}};
        for (int f = 0; f < 5; ++f) {
            QLineEdit* box = row.numbers[static_cast<std::size_t>(f)];
            if (f >= 2 && u.typ >= 0 && u.typ <= 2) {
                const int tag = dataTags[u.typ][f - 2];
                box->setVisible(tag != 0);
                row.dataLabels[static_cast<std::size_t>(f - 2)]->setVisible(tag != 0);
                if (tag != 0)
                    row.dataLabels[static_cast<std::size_t>(f - 2)]->setText(texts_.Strings(tag));
            }
            // The box the user is typing in keeps the user's text.
            if (!box->hasFocus())
                box->setText(number(fieldOf(u, f)));
        }
        if (u.typ >= 0 && u.typ <= 2) {
            ApplyPowerRule(u);
            row.Text7->setText(number(u.Effekt));
            row.Text8->setText(energyText(u));
        }
    }
    const ExtraElTotals t = list_.totals();
    totstr_->setText(texts_.Strings(1105) + number(t.energy) + texts_.Strings(1106) + number(t.power) + QStringLiteral(" kW"));
    --filling_;
}

void ExtraElWindow::numberChanged(int row, int field)
{
    if (filling_)
        return;
    QLineEdit* box = rows_[static_cast<std::size_t>(row)].numbers[static_cast<std::size_t>(field)];
    // Typed with the other decimal sign, the number asks whether to change the sign; declined, it stores
    // nothing. A text that is no accepted number stores nothing either; leaving the box refuses it.
    if (box == editField_ && !AskDecimalSignWhileTyping(*box, prompt_, texts_))
        return;
    if (const auto v = fields_.value(box)) {
        const int slot = slotOf(row);
        if (slot < ExtraElProjectCapacity)
            fieldOf(list_.Krt_ExtraEl(slot), field) = float(*v);
        sco_upp();
    }
}

bool ExtraElWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int r = 0; r < Rows; ++r) {
            const Row& row = rows_[static_cast<std::size_t>(r)];
            bool inRow = watched == row.Text1 || watched == row.Combo1;
            for (QLineEdit* box : row.numbers)
                if (watched == box) {
                    inRow = true;
                    editField_ = box;
                }
            if (inRow) {
                pradd(r);
                break;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The box shows the number it holds once it is left.
        if (watched == editField_)
            editField_ = nullptr;
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !filling_)
            QMetaObject::invokeMethod(this, [this] { sco_upp(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void ExtraElWindow::pradd(int row)
{
    Act_Index = row;
    Act_Rad = Scroll_->value() + row;
    if (row == Rows - 1 && Scroll_->value() == Scroll_->maximum() && Act_Rad >= list_.Krt_Antal_ExtraEl - 1
        && list_.append()) {
        scrollLayout();
        sco_upp();
    }
    countText();
    colourRows();
}

void ExtraElWindow::colourRows()
{
    for (int r = 0; r < Rows; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        const bool active = r == Act_Index;
        const QString boxes = active ? QStringLiteral("background-color: #000080; color: #FFFFFF;") : QString();
        row.Text1->setStyleSheet(boxes);
        row.Combo1->setStyleSheet(boxes);
        for (QLineEdit* box : row.numbers)
            box->setStyleSheet(boxes);
        const QString derived = active ? QStringLiteral("background-color: #FFFF00;") : QStringLiteral("background-color: #C0C0C0;");
        row.Text7->setStyleSheet(derived);
        row.Text8->setStyleSheet(derived);
    }
}

void ExtraElWindow::remov_Click()
{
    if (Act_Index < 0 || list_.Krt_Antal_ExtraEl <= Rows)
        return;
    Act_Rad = Act_Index + Scroll_->value();
    list_.remove(Act_Rad);
    scrollLayout();
    sco_upp();
    colourRows();
}

void ExtraElWindow::Tabort_Click()
{
    // Only an entry can be deleted: a row past the list changes nothing.
    if (list_.Krt_Antal_ExtraEl == 0 || !list_.remove(Act_Rad))
        return;
    // The scroll bar follows the shorter list; the remove button keeps its place, and does nothing
    // once five entries or fewer are left.
    const bool removShown = !remov_->isHidden();
    scrollLayout();
    remov_->setVisible(removShown);
    sco_upp();
}

void ExtraElWindow::Ok_Click()
{
    if (!fields_.acceptAll())
        return;
    for (int k = 0; k < list_.Krt_Antal_ExtraEl; ++k)
        ApplyPowerRule(list_.Krt_ExtraEl(k));
    const bool changed = list_.commit(project_.kr);
    hide();
    if (changed) {
        host_.StampProjectChange();
        host_.calculate(QStringLiteral("Extra elanvändare"));
        host_.select_staple();
    }
}

}  // namespace kr7
