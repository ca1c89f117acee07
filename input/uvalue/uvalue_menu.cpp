#include "input/uvalue/uvalue_menu.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <cmath>

namespace kr7 {

namespace {

using envelope::UVal_LayerData;

constexpr int FieldInLayerText = 9369;  // "%1 i skikt %2"
// The window's language texts.
constexpr int LayeredArchiveText = 9604, LayeredSaveText = 3999, LayeredLoadText = 7094, LayeredExitText = 44;
constexpr int LayeredThermalBridgesText = 9691, LayeredOkText = 16, LayeredCancelText = 15;
constexpr int LayeredFromListText = 7917;
constexpr int LayeredOwnHeadersText = 7918;  // name, type, stud fraction and stud lambda headers, "|"-separated
constexpr int LayeredLayerCountText = 7919;
constexpr int LayeredExitQuestionText = 7920, LayeredExitTitleText = 7921;
constexpr int LayeredLayerTypesText = 7922;  // the four layer types, "|"-separated
constexpr int LayeredOwnLambdaQuestionText = 7923, LayeredChangeTitleText = 3625;
constexpr int LayeredThicknessHeaderText = 659, LayeredLambdaHeaderText = 685, LayeredUValueHeaderText = 2503;

// The one entry of the lambda list.
constexpr int LooseFillText = 5762;
constexpr float LooseFillLambda = 0.03f;

// Object-name prefixes of the cells, columns 1..7, and the columns' headers, units and accepted ranges.
struct ColumnDesign {
    const char* prefix;
    const char* unit;
    const char* designText;
    int width;  // pixels
    double min, max;
};
// No value is limited beyond what cannot be: a thickness, conductivity, resistance or U-value below 0, or a
// number a layer cannot hold (beyond single precision). The stud fraction is stored as typed.
constexpr double SingleMax = std::numeric_limits<float>::max();
const ColumnDesign ColumnDesigns[UvalueMenu::Columns] = {
    {"Namn_U_", "", "Namn_U", 160, 0, 0},
    {"Tjocklek_", "mm", "Tjocklek", 72, 0, SingleMax},
    {"Lambdavärde_", "W/m K", "Lambdavärde", 90, 0, SingleMax},
    {"Regelandel_", "0-1", "Andel regel", 72, -SingleMax, SingleMax},
    {"Lambdavärderegel_", "W/m K", "Lambdavärde", 90, 0, SingleMax},
    {"Ri_", "m²K/W", "Ri", 72, 0, SingleMax},
    {"U_Värde_", "W/m²K", "U-Värde", 72, 0, SingleMax},
};
const char* const LabelArrays[UvalueMenu::Columns + 1] = {"Namn_U_Label", "Type_Label", "Tjocklek_Label",
    "Lambdavärde_Label", "Regelandel_Label", "Lambdavärderegel_Label", "Ri_Label", "U_Värde_Label"};
const char* const UnitArrays[UvalueMenu::Columns + 1] = {"Namn_U_S_Label", "Type_S_Label", "Tjocklek_S_Label",
    "Lambdavärde_S_Label", "Regelandel_S_Label", "Lambdavärderegel_S_Label", "Ri_S_Label", "U_Värde_S_Label"};

constexpr int LayeredLayerTypeCount = 4;

constexpr int FirstRowOfGrid = 3;  // grid rows 0..2: list buttons, headers, units
constexpr int GridColumns = 10;    // number, name, type, six number cells, mark
int gridColumnOf(int column) { return column == 1 ? 1 : column + 1; }

QString name(const char* prefix, int row) { return QString::fromUtf8(prefix) + QString::number(row); }

// The number at the start of a count's text (0 for none); a number too large for any number counts as the
// largest of its sign, as one merely beyond the count's range does.
double countOf(const QString& text)
{
    try {
        return Val(text);
    } catch (const OverflowError&) {
        return text.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    }
}

// Reports a press on a cell, as a line edit has no click of its own.
class ClickReport : public QObject {
public:
    ClickReport(QObject* parent, std::function<void()> report) : QObject(parent), report_(std::move(report)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            report_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> report_;
};

QLabel* columnLabel(QWidget* parent, const char* array, int index, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(array)).arg(index));
    return label;
}

}  // namespace

UvalueMenu::UvalueMenu(envelope::UVal_Construction& list, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), list_(list), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("UvalueMenu"));
    setWindowTitle(QStringLiteral("UvalueMenu"));
    build();
}

void UvalueMenu::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* menuBar = new QMenuBar(this);
    QMenu* archive = menuBar->addMenu(texts_.Strings(LayeredArchiveText));
    archive->setObjectName(QStringLiteral("MNU_Arkiv"));
    QAction* save = archive->addAction(texts_.Strings(LayeredSaveText), this, [this] { MNU_Save_Click(); });
    save->setObjectName(QStringLiteral("MNU_Save"));
    QAction* load = archive->addAction(texts_.Strings(LayeredLoadText), this, [this] { MNU_Load_Click(); });
    load->setObjectName(QStringLiteral("MNU_Load"));
    archive->addSeparator();
    QAction* exit = archive->addAction(texts_.Strings(LayeredExitText), this, [this] { MNU_Exit_Click(); });
    exit->setObjectName(QStringLiteral("MNU_Exit"));
    outer->setMenuBar(menuBar);

    auto* table = new QHBoxLayout;
    outer->addLayout(table);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
    table->addLayout(grid_);

    // The header band behind the headers and units.
    auto* headerBand = new QFrame(this);
    headerBand->setObjectName(QStringLiteral("Back_Shape_0"));
    headerBand->setFrameShape(QFrame::Box);
    grid_->addWidget(headerBand, 1, 0, 2, GridColumns);

    for (int i = 0; i < 2; ++i) {
        Set_Lambda[i] = new QPushButton(texts_.Strings(LayeredFromListText), this);
        Set_Lambda[i]->setObjectName(QStringLiteral("Set_Lambda_%1").arg(i));
        Set_Lambda[i]->hide();
        connect(Set_Lambda[i], &QPushButton::clicked, this, [this, i] { Set_Lambda_Click(i); });
    }
    grid_->addWidget(Set_Lambda[0], 0, gridColumnOf(3), 1, 2);
    grid_->addWidget(Set_Lambda[1], 0, gridColumnOf(5), 1, 2);
    // Keeps the place of the list buttons while they are hidden, so the table does not jump.
    grid_->setRowMinimumHeight(0, Set_Lambda[0]->sizeHint().height());

    grid_->addWidget(columnLabel(this, LabelArrays[0], 0, header(1)), 1, 1);
    grid_->addWidget(columnLabel(this, LabelArrays[1], 0, typeHeader()), 1, 2);
    for (int c = 2; c <= Columns; ++c) {
        grid_->addWidget(columnLabel(this, LabelArrays[c], 0, header(c)), 1, gridColumnOf(c));
        grid_->addWidget(columnLabel(this, UnitArrays[c], 0, QString::fromUtf8(ColumnDesigns[c - 1].unit)), 2, gridColumnOf(c));
    }
    for (QLabel* label : findChildren<QLabel*>())
        label->setContentsMargins(4, 0, 4, 0);

    // The count and the move buttons beside the table.
    table->addSpacing(8);
    QGridLayout* side = countButtons(this, 0);
    NrOfLayer = findChild<QLineEdit*>(QStringLiteral("NrOfLayer"));
    connect(NrOfLayer, &QLineEdit::textChanged, this, [this] { NrOfLayer_Change(); });
    // The side stands beside the first rows, not in the middle of the table.
    auto* sideHolder = new QVBoxLayout;
    sideHolder->addSpacing(Set_Lambda[0]->sizeHint().height());
    sideHolder->addLayout(side);
    sideHolder->addStretch(1);
    table->addLayout(sideHolder);

    // Row 1 is always there.
    AddRow_U(1);

    Thermalbridge_Check = new QCheckBox(texts_.Strings(LayeredThermalBridgesText), this);
    Thermalbridge_Check->setObjectName(QStringLiteral("Thermalbridge_Check"));
    connect(Thermalbridge_Check, &QCheckBox::clicked, this, [this] { Thermalbridge_Check_Click(); });
    outer->addWidget(Thermalbridge_Check);
    thermalBridgeTable_ = buildThermalBridgeTable();
    outer->addWidget(thermalBridgeTable_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(texts_.Strings(LayeredOkText), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(texts_.Strings(LayeredCancelText), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setProperty("CancelsInput", true);
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addSpacing(12);
    outer->addLayout(buttons);
    MoveTB();
}

QWidget* UvalueMenu::buildThermalBridgeTable()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ThermalBridgeTable"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    grid->addWidget(columnLabel(panel, LabelArrays[0], 1, header(1)), 0, 1);
    grid->addWidget(columnLabel(panel, LabelArrays[1], 1, typeHeader()), 0, 2);
    for (int c = 2; c <= Columns; ++c) {
        // The thermal-bridge copy of the stud-lambda header reads "Lambda".
        grid->addWidget(columnLabel(panel, LabelArrays[c], 1, header(c == 5 ? 3 : c)), 0, gridColumnOf(c));
        grid->addWidget(columnLabel(panel, UnitArrays[c], 1, QString::fromUtf8(ColumnDesigns[c - 1].unit)), 1, gridColumnOf(c));
    }
    auto* number = new QLabel(QStringLiteral("SkiktNr"), panel);
    number->setObjectName(QStringLiteral("SkiktNr_TB_Label_1"));
    grid->addWidget(number, 2, 0);
    auto* type = new QComboBox(panel);
    type->setObjectName(QStringLiteral("LayerType_TB_1"));
    type->addItem(QStringLiteral("LayerType"));
    type->setFixedWidth(150);
    grid->addWidget(type, 2, 2);
    for (int c = 1; c <= Columns; ++c) {
        const ColumnDesign& d = ColumnDesigns[c - 1];
        QString prefix = QString::fromUtf8(d.prefix);
        prefix.insert(prefix.size() - 1, QStringLiteral("_TB"));
        auto* box = new QLineEdit(QString::fromUtf8(d.designText), panel);
        box->setObjectName(prefix + QStringLiteral("1"));
        box->setFixedWidth(d.width);
        grid->addWidget(box, 2, gridColumnOf(c));
    }
    auto* mark = new QCheckBox(QStringLiteral("Check1"), panel);
    mark->setObjectName(QStringLiteral("CheckRow_TB_1"));
    grid->addWidget(mark, 2, GridColumns - 1);

    layout->addSpacing(8);
    layout->addLayout(countButtons(panel, 1));
    NrOfLayer_TB = panel->findChild<QLineEdit*>(QStringLiteral("NrOfLayer_TB"));
    NrOfLayer_TB->setText(QStringLiteral("1"));
    return panel;
}

QGridLayout* UvalueMenu::countButtons(QWidget* parent, int index)
{
    auto* side = new QGridLayout;
    const auto button = [parent, index](const char* caption, const char* object) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(object)).arg(index));
        b->setFixedWidth(40);
        return b;
    };
    QPushButton* up = button("^", "MoveUp");
    QPushButton* add = button("+", "AddRow");
    QPushButton* sub = button("-", "SubRow");
    QPushButton* down = button("v", "MoveDown");
    connect(up, &QPushButton::clicked, this, [this, index] { MoveUp_Click(index); });
    connect(add, &QPushButton::clicked, this, [this, index] { AddRow_Click(index); });
    connect(sub, &QPushButton::clicked, this, [this, index] { SubRow_Click(index); });
    connect(down, &QPushButton::clicked, this, [this, index] { MoveDown_Click(index); });
    const QString count = index == 0 ? QStringLiteral("NrOfLayer") : QStringLiteral("NrOfLayer_TB");
    auto* countLabel = new QLabel(texts_.Strings(LayeredLayerCountText), parent);
    countLabel->setObjectName(count + QStringLiteral("_Label"));
    auto* countBox = new QLineEdit(parent);
    countBox->setObjectName(count);
    countBox->setFixedWidth(50);
    side->addWidget(up, 0, 0, 1, 2, Qt::AlignHCenter);
    side->addWidget(add, 1, 0);
    side->addWidget(sub, 1, 1);
    side->addWidget(down, 2, 0, 1, 2, Qt::AlignHCenter);
    side->addWidget(countLabel, 0, 2);
    side->addWidget(countBox, 1, 2);
    return side;
}

void UvalueMenu::AddRow_U(int row)
{
    Row& r = rows_[std::size_t(row)];
    const int gridRow = FirstRowOfGrid + row - 1;
    // The band first, so the rest of the row lies in front of it.
    r.band = new QFrame(this);
    r.band->setObjectName(name("Back_Shape_", row));
    r.band->setAutoFillBackground(true);
    grid_->addWidget(r.band, gridRow, 0, 1, GridColumns);
    r.number = new QLabel(this);
    r.number->setObjectName(name("SkiktNr_Label_", row));
    r.number->setAlignment(Qt::AlignCenter);
    r.number->setMinimumWidth(36);
    grid_->addWidget(r.number, gridRow, 0);
    r.type = new QComboBox(this);
    r.type->setObjectName(name("LayerType_", row));
    r.type->setFixedWidth(150);
    grid_->addWidget(r.type, gridRow, 2);
    connect(r.type, &QComboBox::currentIndexChanged, this, [this, row](int index) {
        if (filling_.isSet() || index < 0)
            return;
        UVal_LayerData& layer = list_.UVal_Layer(row);
        layer.TypeOfLayer = std::int16_t(index);
        layer.Calc();
        showU(row);
    });
    for (int c = 1; c <= Columns; ++c) {
        const ColumnDesign& d = ColumnDesigns[c - 1];
        auto* box = new QLineEdit(this);
        box->setObjectName(name(d.prefix, row));
        box->setProperty("Tag", QString::fromUtf8(d.prefix));
        box->setFixedWidth(d.width);
        if (c > 1)
            box->setAlignment(Qt::AlignRight);
        grid_->addWidget(box, gridRow, gridColumnOf(c));
        r.cells[std::size_t(c - 1)] = box;
        connect(box, &QLineEdit::textChanged, this, [this, c, row] { ChangeTextbox(c, row); });
        connect(box, &QLineEdit::editingFinished, this, [this, c, row] {
            if (checkCell(c, row) && c == Columns)
                showU(row);
        });
        // The name cell of the first row reports no click, so it leaves the list buttons as they are.
        if (!(row == 1 && c == 1))
            box->installEventFilter(new ClickReport(box, [this, c, row] { ClickTextbox(c, row); }));
    }
    r.mark = new QCheckBox(QString::number(row), this);
    r.mark->setObjectName(name("CheckRow_", row));
    grid_->addWidget(r.mark, gridRow, GridColumns - 1);
    // The row is worked through as it reads: the name, the layer type, then the number cells.
    QWidget::setTabOrder(r.cells[0], r.type);
    QWidget::setTabOrder(r.type, r.cells[1]);
}

void UvalueMenu::RemoveRow_U(int row)
{
    Row& r = rows_[std::size_t(row)];
    QList<QWidget*> widgets{r.band, r.number, r.type, r.mark};
    for (QLineEdit* box : r.cells)
        widgets << box;
    for (QWidget* w : widgets) {
        grid_->removeWidget(w);
        delete w;
    }
    r = Row{};
}

QLineEdit* UvalueMenu::GetTextBox(int row, int column) const
{
    if (row < 1 || row > std::max(Rows_Shown, 1) || column < 1 || column > Columns)
        return nullptr;
    return rows_[std::size_t(row)].cells[std::size_t(column - 1)];
}

void UvalueMenu::Form_Load()
{
    // Each opening shows the given list; the rows of an earlier opening go.
    for (int r = Rows_Shown; r >= 2; --r)
        RemoveRow_U(r);
    Rows_Shown = 0;
    Rows_Wanted = std::clamp(list_.UVal_Layer_Nr(), 1, envelope::UVal_Construction::MaxLayers);
    const QString count = QString::number(Rows_Wanted);
    if (NrOfLayer->text() == count)
        NrOfLayer_Change();
    else
        NrOfLayer->setText(count);
}

void UvalueMenu::NrOfLayer_Change()
{
    // A count is read like the program reads any whole number, and kept within 1..12 without a word:
    // the box steers the rows as the user types.
    const double number = std::nearbyint(countOf(NrOfLayer->text()));
    Rows_Wanted = int(std::clamp(std::isnan(number) ? 1.0 : number, 1.0, double(envelope::UVal_Construction::MaxLayers)));
    Rows_Shown = std::max(Rows_Shown, 1);
    if (Rows_Shown < Rows_Wanted) {
        for (int r = Rows_Shown + 1; r <= Rows_Wanted; ++r)
            AddRow_U(r);
    } else {
        for (int r = Rows_Shown; r > Rows_Wanted; --r)
            RemoveRow_U(r);
    }
    Rows_Shown = Rows_Wanted;
    MoveTB();
    NameIt();
}

void UvalueMenu::MoveTB()
{
    thermalBridgeTable_->setVisible(Thermalbridge_Check->isChecked());
    adjustSize();
}

void UvalueMenu::NameIt()
{
    // Every cell the fill changes counts as an edit of that cell; only the type lists, emptied and filled
    // again, store nothing.
    for (int i = 1; i <= Rows_Shown; ++i) {
        const UVal_LayerData& layer = list_.UVal_Layer(i);
        Row& r = rows_[std::size_t(i)];
        r.number->setText(QString::number(layer.nr));
        r.cells[0]->setText(layer.Name);
        // The type list's own changes while it is filled store nothing (the cells' do: see above).
        const auto scope = EditMark::Scope(filling_);
        r.type->clear();
        const QStringList types = texts_.Strings(LayeredLayerTypesText).split(QLatin1Char('|'));
        for (int t = 0; t < LayeredLayerTypeCount; ++t)
            r.type->addItem(types.value(t));
        const std::int32_t colour = envelope::FindRGB(float(i) / float(Rows_Shown + 1));
        QPalette palette = r.band->palette();
        palette.setColor(QPalette::Window, QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
        r.band->setPalette(palette);
        r.type->setCurrentIndex(layer.TypeOfLayer >= 0 && layer.TypeOfLayer < r.type->count() ? layer.TypeOfLayer : -1);
        r.cells[1]->setText(NumberFieldText(layer.Thickness));
        if (layer.Lambda_M == 0)
            r.cells[2]->setText(NumberFieldText(layer.Lambda));
        else if (layer.Lambda_M == 1)
            r.cells[2]->setText(layer.Lambda_Str);
        r.cells[3]->setText(NumberFieldText(layer.Regelandel));
        if (layer.RegelLambda_M == 0)
            r.cells[4]->setText(NumberFieldText(layer.RegelLambda));
        else if (layer.RegelLambda_M == 1)
            r.cells[4]->setText(layer.RegelLambda_Str);
        r.cells[5]->setText(NumberFieldText(layer.ri));
        r.cells[6]->setText(NumberFieldText(layer.U_Value));
        r.mark->setChecked(layer.Chk == 1);
        acceptRow(i);
    }
}

float& UvalueMenu::valueOf(UVal_LayerData& layer, int column)
{
    switch (column) {
    case 2: return layer.Thickness;
    case 3: return layer.Lambda;
    case 4: return layer.Regelandel;
    case 5: return layer.RegelLambda;
    case 6: return layer.ri;
    default: return layer.U_Value;
    }
}

void UvalueMenu::acceptRow(int row)
{
    UVal_LayerData& layer = list_.UVal_Layer(row);
    for (int column = 2; column <= Columns; ++column)
        accepted_[std::size_t(row)][std::size_t(column)] = valueOf(layer, column);
}

bool UvalueMenu::showsListEntry(int column, int row) const
{
    const UVal_LayerData& layer = list_.UVal_Layer(row);
    return (column == 3 && layer.Lambda_M == 1) || (column == 5 && layer.RegelLambda_M == 1);
}

void UvalueMenu::ChangeTextbox(int column, int row)
{
    if (column < 1 || column > Columns || row < 1 || row > Rows_Shown)
        return;
    UVal_LayerData& layer = list_.UVal_Layer(row);
    const QString text = GetTextBox(row, column)->text();
    if (column == 1) {
        layer.Name = text;
    } else if (!showsListEntry(column, row)) {
        // A text that is not yet a number stores nothing; leaving the cell says so.
        const ColumnDesign& d = ColumnDesigns[column - 1];
        if (const std::optional<double> value = ReadNumberField(text, d.min, d.max))
            valueOf(layer, column) = float(*value);
    }
    layer.Calc();
    // The U-value cell being typed in is left alone: rewritten at each keystroke it would take the
    // decimal sign away ("0," shown as "0"); it shows the layer's value when the user leaves it.
    if (column != Columns)
        showU(row);
}

void UvalueMenu::showU(int row)
{
    const float u = list_.UVal_Layer(row).U_Value;
    rows_[std::size_t(row)].cells[Columns - 1]->setText(NumberFieldText(u));
    // The cell's write is itself an edit, which can round the value to the text shown.
    accepted_[std::size_t(row)][Columns] = list_.UVal_Layer(row).U_Value;
}

QString UvalueMenu::header(int column) const
{
    const QStringList own = texts_.Strings(LayeredOwnHeadersText).split(QLatin1Char('|'));
    switch (column) {
    case 1:
        return own.value(0);
    case 2:
        return texts_.Strings(LayeredThicknessHeaderText);
    case 3:
        return texts_.Strings(LayeredLambdaHeaderText);
    case 4:
        return own.value(2);
    case 5:
        return own.value(3);
    case 6:
        return QStringLiteral("Ri");
    default:
        return texts_.Strings(LayeredUValueHeaderText);
    }
}

void UvalueMenu::followLanguage()
{
    // The headers of both tables (the thermal-bridge copy of the stud-lambda header reads "Lambda").
    for (int table = 0; table <= 1; ++table) {
        auto setHeader = [this, table](int array, const QString& text) {
            if (auto* label = findChild<QLabel*>(QStringLiteral("%1_%2").arg(QString::fromUtf8(LabelArrays[array])).arg(table)))
                label->setText(text);
        };
        setHeader(0, header(1));
        setHeader(1, typeHeader());
        for (int c = 2; c <= Columns; ++c)
            setHeader(c, header(table == 1 && c == 5 ? 3 : c));
    }
    // The layer types by their places in the lists: renaming them chooses nothing.
    const QStringList types = texts_.Strings(LayeredLayerTypesText).split(QLatin1Char('|'));
    for (int i = 1; i <= Rows_Shown; ++i)
        if (QComboBox* type = rows_[std::size_t(i)].type)
            for (int t = 0; t < type->count(); ++t)
                type->setItemText(t, types.value(t));
}

QString UvalueMenu::typeHeader() const { return texts_.Strings(LayeredOwnHeadersText).split(QLatin1Char('|')).value(1); }

QString UvalueMenu::fieldName(int column, int row) const
{
    return texts_.Strings(FieldInLayerText).arg(header(column)).arg(row);
}

bool UvalueMenu::checkCell(int column, int row)
{
    if (column == 1 || row < 1 || row > Rows_Shown)
        return true;
    QLineEdit* box = GetTextBox(row, column);
    if (showsListEntry(column, row)) {
        // Typing over a listed lambda stored nothing: the cell names the list entry again.
        const UVal_LayerData& layer = list_.UVal_Layer(row);
        box->setText(column == 3 ? layer.Lambda_Str : layer.RegelLambda_Str);
        return true;
    }
    const ColumnDesign& d = ColumnDesigns[column - 1];
    UVal_LayerData& layer = list_.UVal_Layer(row);
    float& accepted = accepted_[std::size_t(row)][std::size_t(column)];
    if (ReadNumberField(box->text(), d.min, d.max)) {
        accepted = valueOf(layer, column);
        return true;
    }
    const QString message = NumberFieldMessage(texts_, fieldName(column, row), box->text(), d.min, d.max);
    // The refused text changes nothing: the layer takes back the value the cell held before the typing
    // (a keystroke on the way, "1e4" of "1e40", stored its own), and the cell and the row's U-value show it.
    valueOf(layer, column) = accepted;
    layer.Calc();
    box->setText(NumberFieldText(accepted));
    showU(row);
    prompt_.message(message, Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
    return false;
}

void UvalueMenu::ClickTextbox(int column, int row)
{
    if (row < 1 || row > Rows_Shown)
        return;
    Set_Lambda[0]->setVisible(column == 3);
    Set_Lambda[1]->setVisible(column == 5);
    clickedRow_ = row;
    UVal_LayerData& layer = list_.UVal_Layer(row);
    std::int16_t* mode = column == 3 ? &layer.Lambda_M : column == 5 ? &layer.RegelLambda_M : nullptr;
    if (mode && *mode == 1
        && prompt_.message(texts_.Strings(LayeredOwnLambdaQuestionText), Buttons::YesNo, Icon::Question,
                           texts_.Strings(LayeredChangeTitleText)) == Answer::Yes)
        *mode = 0;
}

void UvalueMenu::Set_Lambda_Click(int index)
{
    // The value goes to the layer whose cell the user clicked to show the button.
    UVal_LayerData& layer = list_.UVal_Layer(std::clamp(clickedRow_, 1, Rows_Shown));
    if (index == 0) {
        layer.Lambda_Str = texts_.Strings(LooseFillText);
        layer.Lambda = LooseFillLambda;
        layer.Lambda_M = 1;
    } else {
        layer.RegelLambda_Str = texts_.Strings(LooseFillText);
        layer.RegelLambda = LooseFillLambda;
        layer.RegelLambda_M = 1;
    }
    layer.Calc();
    MoveTB();
    NameIt();
}

void UvalueMenu::AddRow_Click(int index)
{
    QLineEdit* box = index == 0 ? NrOfLayer : NrOfLayer_TB;
    const double n = std::clamp(std::nearbyint(countOf(box->text()) + 1), 1.0, double(envelope::UVal_Construction::MaxLayers));
    box->setText(QString::number(int(n)));
}

void UvalueMenu::SubRow_Click(int index)
{
    QLineEdit* box = index == 0 ? NrOfLayer : NrOfLayer_TB;
    const double n = std::clamp(std::nearbyint(countOf(box->text()) - 1), 1.0, double(envelope::UVal_Construction::MaxLayers));
    box->setText(QString::number(int(n)));
}

void UvalueMenu::moveMarked(int step)
{
    for (int i = 1; i <= Rows_Shown; ++i)
        list_.UVal_Layer(i).Chk = rows_[std::size_t(i)].mark->isChecked() ? 1 : 0;
    // The scan runs against the direction of movement, so a run of marked rows moves as one.
    if (step > 0) {
        for (int i = Rows_Shown - 1; i >= 1; --i)
            if (list_.UVal_Layer(i).Chk == 1)
                list_.ChangeRow(i, i + 1);
    } else {
        for (int i = 2; i <= Rows_Shown; ++i)
            if (list_.UVal_Layer(i).Chk == 1)
                list_.ChangeRow(i, i - 1);
    }
    NameIt();
}

void UvalueMenu::MoveUp_Click(int) { moveMarked(-1); }
void UvalueMenu::MoveDown_Click(int) { moveMarked(1); }

void UvalueMenu::Thermalbridge_Check_Click()
{
    MoveTB();
    NameIt();
}

void UvalueMenu::MNU_Save_Click() { prompt_.message(texts_.Strings(LayeredSaveText), Buttons::Ok); }
void UvalueMenu::MNU_Load_Click() { prompt_.message(texts_.Strings(LayeredLoadText), Buttons::Ok); }

void UvalueMenu::MNU_Exit_Click()
{
    // The question is asked and the window goes on as before, whatever the answer.
    prompt_.message(texts_.Strings(LayeredExitQuestionText), Buttons::YesNoCancel, Icon::Question,
                    texts_.Strings(LayeredExitTitleText));
}

void UvalueMenu::Ok_Click()
{
    for (int row = 1; row <= Rows_Shown; ++row)
        for (int column = 2; column <= Columns; ++column)
            if (!checkCell(column, row)) {
                GetTextBox(row, column)->setFocus();
                return;
            }
    accept();
}

}  // namespace kr7
