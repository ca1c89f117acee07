#include "input/thermal_bridges/um_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/building_dialogs/show_window.h"
#include "model/envelope/um_class.h"
#include "model/project/input_ranges.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"

#include <algorithm>
#include <cmath>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


namespace kr7 {

namespace {

enum : int {
    TextDescription = 4133,
    TextPoint = 4134,
    TextLinear = 4135,
    TextName = 4141,
    TextPointValue = 4142,
    TextLinearValue = 9555,
    TextPointGroups = 4194,
    TextLength = 4195,
    TextAreaPerBridge = 4196,
    TextLinearGroups = 4197,
    TextAreaGroups = 9768,
    TextUmDefinition = 9742,
    TextResultTab = 9763,
    TextUvaluesTab = 9764,
    TextResult = 41,
    TextUmIs = 9766,
    TextSumArea = 9767,
    TextTitle = 9771,
    TextHide = 8366,
    TextEdit = 4178,
    TextChooseToEdit = 4156,
    TextNumber = 9393,
    TextAreaUvalue = 9394,
    TextAreaPerArea = 9395,
    TextAdd = 9403,
    TextDelete = 9405,
    TextUseArea = 9399,
};

QTableWidget* table(QWidget* parent, const QString& name, std::initializer_list<int> headers)
{
    auto* t = Named(new QTableWidget(0, int(headers.size()), parent), name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int c = 0;
    for (int h : headers) {
        t->setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnTag(t, c++, h);
    }
    return t;
}

// A tab with its count box (the design's "-1") and its lists.
QWidget* page(QLineEdit*& count, const QString& countName, int countText, QTableWidget* list)
{
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    auto* head = new QHBoxLayout;
    head->addWidget(Named(new QLabel(w), countName + QStringLiteral("Header"), countText));
    count = Named(new QLineEdit(QStringLiteral("-1"), w), countName);
    count->setMaximumWidth(80);
    head->addWidget(count);
    head->addStretch();
    layout->addLayout(head);
    list->setParent(w);
    layout->addWidget(list, 1);
    return w;
}


void setRow(QTableWidget* t, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells[c]));
}

}  // namespace

UM::UM(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), um_(std::make_unique<envelope::UmClass>(&texts))
{
    setObjectName(QStringLiteral("UM"));
    setProperty("Tag", TextTitle);
    setModal(false);
    build();
    translate();
    for (QTableWidget* t : {Area_VName_, Uval_VName_, LK_VName_, PK_VName_})
        for (int c = 1; c < t->columnCount(); ++c) {
            t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Interactive);
            t->setColumnWidth(c, 170);
        }
    resize(780, 460);
}

// The window speaks the language chosen when it opens, also when it was made in another.
void UM::translate()
{
    SetFormLanguageTexts(*this, texts_);
    // Long headers are cut; their tooltips tell them in full.
    for (QTableWidget* t : {Area_VName_, Uval_VName_, LK_VName_, PK_VName_})
        for (int c = 0; c < t->columnCount(); ++c)
            t->horizontalHeaderItem(c)->setToolTip(t->horizontalHeaderItem(c)->text());
}

UM::~UM() = default;

void UM::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* tabs = Named(new QTabWidget(this), QStringLiteral("UmTabs"));

    // Tab 0: the result and the area groups. The area list's count column stays empty.
    Area_VName_ = table(nullptr, QStringLiteral("Area_VName"), {TextName, TextNumber, TextAreaPerBridge});
    QWidget* result = page(Area_Nr_, QStringLiteral("Area_Nr"), TextAreaGroups, Area_VName_);
    // The area per bridge may be tried out here: it changes the window's record and nothing else.
    Area_VName_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    connect(Area_VName_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { areaEdited(item); });
    connect(Area_Nr_, &QLineEdit::textChanged, this, [this] { fillAreas(); });
    auto* frame = Named(new QGroupBox(result), QStringLiteral("ResultatFrame"), TextResult);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Named(new QLabel(frame), QStringLiteral("UmLabel"), TextUmIs), 0, 0);
    Umres_ = Named(new QLabel(QStringLiteral("0"), frame), QStringLiteral("Umres"));
    Umres_->setProperty("DataText", true);
    grid->addWidget(Umres_, 0, 1);
    // Unit symbols are the same in every language.
    auto* umUnit = Named(new QLabel(QStringLiteral("W/m²·°C"), frame), QStringLiteral("UmUnit"));
    umUnit->setProperty("DataText", true);
    grid->addWidget(umUnit, 0, 2);
    grid->addWidget(Named(new QLabel(frame), QStringLiteral("SumAreaLabel"), TextSumArea), 1, 0);
    SumAreaValue_ = Named(new QLabel(frame), QStringLiteral("SumAreaValue"));
    SumAreaValue_->setProperty("DataText", true);
    grid->addWidget(SumAreaValue_, 1, 1);
    auto* areaUnit = Named(new QLabel(QStringLiteral("m²"), frame), QStringLiteral("AreaUnit"));
    areaUnit->setProperty("DataText", true);
    grid->addWidget(areaUnit, 1, 2);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(result->layout())->insertWidget(0, frame);
    tabs->addTab(result, QString());

    // Tab 1: the U-value lists, which nothing fills; a row may be chosen for Edit.
    Uval_VName_ = table(nullptr, QStringLiteral("Uval_VName"), {TextName, TextNumber, TextAreaUvalue, TextAreaPerArea});
    QWidget* parts = page(Uval_Nr_, QStringLiteral("Uval_Nr"), TextAreaGroups, Uval_VName_);
    connect(Uval_Nr_, &QLineEdit::textChanged, this, [this] { showValue(); });
    connect(Uval_VName_, &QTableWidget::cellClicked, this, [this](int row, int) { uvalRow_ = row + 1; });
    auto* edit = Named(new QPushButton(parts), QStringLiteral("UvalEdit"), TextEdit);
    connect(edit, &QPushButton::clicked, this, [this] {
        if (uvalRow_ < 1)
            prompt_.inform(texts_.Strings(TextChooseToEdit));
    });
    static_cast<QVBoxLayout*>(parts->layout())->addWidget(edit, 0, Qt::AlignLeft);
    tabs->addTab(parts, QString());

    // Tabs 2 and 3: as many rows as the count box says, whatever the record holds.
    LK_VName_ = table(nullptr, QStringLiteral("LK_VName"), {TextName, TextNumber, TextLinearValue, TextLength});
    tabs->addTab(page(LK_Nr_, QStringLiteral("LK_Nr"), TextLinearGroups, LK_VName_), QString());
    connect(LK_Nr_, &QLineEdit::textChanged, this, [this] { fillBridges(true); });
    PK_VName_ = table(nullptr, QStringLiteral("PK_VName"), {TextName, TextNumber, TextPointValue});
    tabs->addTab(page(PK_Nr_, QStringLiteral("PK_Nr"), TextPointGroups, PK_VName_), QString());
    connect(PK_Nr_, &QLineEdit::textChanged, this, [this] { fillBridges(false); });
    const int tabTexts[] = {TextResultTab, TextUvaluesTab, TextLinear, TextPoint};
    for (int i = 0; i < 4; ++i)
        tabs->tabBar()->setTabData(i, tabTexts[i]);
    // Every tab has its Add and Delete buttons, and the result tab its choice of the U-value list's
    // areas; none of them does anything.
    for (int i = 0; i < 4; ++i) {
        QWidget* tab = tabs->widget(i);
        auto* row = new QHBoxLayout;
        if (i == 0)
            row->addWidget(Named(new QCheckBox(tab), QStringLiteral("UseArea"), TextUseArea));
        row->addStretch();
        row->addWidget(Named(new QPushButton(tab), QStringLiteral("Add_%1").arg(i), TextAdd));
        row->addWidget(Named(new QPushButton(tab), QStringLiteral("Delete_%1").arg(i), TextDelete));
        static_cast<QVBoxLayout*>(tab->layout())->addLayout(row);
    }
    layout->addWidget(tabs, 1);

    // The definition of Um.
    Descript_ = Named(new QGroupBox(this), QStringLiteral("Descript"), TextDescription);
    auto* d = new QVBoxLayout(Descript_);
    auto* text = Named(new QLabel(Descript_), QStringLiteral("Descriptp"), TextUmDefinition);
    text->setTextFormat(Qt::RichText);
    // The definition stands as a picture of a formula, the same drawing in every language's words.
    text->setProperty("DataText", true);
    text->setWordWrap(true);
    d->addWidget(text);
    Descript_->hide();
    layout->addWidget(Descript_);

    auto* buttons = new QHBoxLayout;
    auto* description = Named(new QPushButton(this), QStringLiteral("Description"), TextDescription);
    auto* hide = Named(new QPushButton(this), QStringLiteral("HideCom"), TextHide);
    hide->hide();
    connect(description, &QPushButton::clicked, this, [this, hide] {
        Descript_->show();
        hide->show();
    });
    connect(hide, &QPushButton::clicked, this, [this, hide] {
        Descript_->hide();
        hide->hide();
    });
    buttons->addWidget(description);
    buttons->addWidget(hide);
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), 286);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    // Nothing reaches the project: both close.
    connect(ok, &QPushButton::clicked, this, [this] { reject(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void UM::Show()
{
    translate();
    // Each opening works on a record of its own, new and empty.
    um_ = std::make_unique<envelope::UmClass>(&texts_);
    uvalRow_ = 0;
    for (QTableWidget* t : {Uval_VName_, LK_VName_, PK_VName_})
        t->setRowCount(0);
    for (QLineEdit* count : {Area_Nr_, Uval_Nr_, LK_Nr_, PK_Nr_}) {
        const QSignalBlocker block(count);
        count->setText(QStringLiteral("-1"));
    }
    fillAreas();
    ShowInFront(*this);
}

void UM::showValue() { Umres_->setText(um_->Value()); }

void UM::fillAreas()
{
    envelope::UmClass& um = *um_;
    filling_ = true;
    // The rows are the record's, whatever the count box says.
    const int areas = um.Area_Bridge_Nr();
    Area_VName_->setRowCount(areas);
    for (int r = 1; r <= areas; ++r) {
        setRow(Area_VName_, r - 1, {um.Area_Bridge_Name(r), QString(), NumberFieldText(um.Area_Bridge_Area(r))});
        for (int c = 0; c < 2; ++c)
            Area_VName_->item(r - 1, c)->setFlags(Area_VName_->item(r - 1, c)->flags() & ~Qt::ItemIsEditable);
    }
    filling_ = false;
    showValue();
}

void UM::fillBridges(bool linear)
{
    envelope::UmClass& um = *um_;
    QTableWidget* list = linear ? LK_VName_ : PK_VName_;
    // The rows are as many as typed, the count taken as a whole number with halves to the even one (0,7
    // lists one row, 0,5 and 2,5 list none and two); a text that is no number, or rounds below 1, lists none.
    const double typed = NumValue(linear ? LK_Nr_->text() : PK_Nr_->text(), prompt_, texts_).toDouble();
    const double whole = std::nearbyint(typed);
    const int n = whole >= 1 ? int(std::min(whole, 32767.0)) : 0;
    list->setRowCount(n);
    for (int r = 1; r <= n; ++r) {
        if (linear) {
            setRow(list, r - 1, {um.Length_Bridge_Name(r), QString(), NumberFieldText(um.Length_Bridge_Uvalue(r)),
                                 NumberFieldText(um.Length_Bridge_Length(r))});
            continue;
        }
        // A row beyond the record's stored rows shows what the record gives for it.
        QString name = QStringLiteral("EmpyValue");
        float value = 0;
        try {
            name = um.Point_Bridge_Name(r);
            value = um.Point_Bridge_Uvalue(r);
        } catch (const SubscriptError&) {
        }
        setRow(list, r - 1, {name, QString(), NumberFieldText(value)});
    }
    showValue();
}

void UM::areaEdited(QTableWidgetItem* item)
{
    if (filling_ || !item || item->column() != 2)
        return;
    envelope::UmClass& um = *um_;
    const int r = item->row() + 1;
    const std::optional<double> area =
        ReadNumberField(item->text(), input_ranges::BridgeSize.min, input_ranges::BridgeSize.max);
    if (!area) {
        const QString field = texts_.Strings(TextAreaPerBridge) + QStringLiteral(", ") + um.Area_Bridge_Name(r);
        const QString message = NumberFieldMessage(texts_, field, item->text(), input_ranges::BridgeSize.min,
                                                   input_ranges::BridgeSize.max);
        // The refused text changes nothing: the cell shows the group's area again.
        {
            const QSignalBlocker block(Area_VName_);
            item->setText(NumberFieldText(um.Area_Bridge_Area(r)));
        }
        prompt_.message(message, Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
        return;
    }
    um.setArea_Bridge_Area(r, float(*area));
    showValue();
}

}  // namespace kr7
