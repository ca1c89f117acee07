/*
 * Shows a table with a fixed heading row and column, and edits its numbers through one line edit
 * laid over the current cell. A typed character or a double click opens that editor through
 * BeginCellEdit, and CommitCellEdit puts its text into whichever cell is current at that moment
 * and hides it. The editor counts as open while it is visible, so a focus change, a scroll or a
 * new layout can ask for a commit even when nothing is being edited. While the editor has the
 * focus, the event filter sees its keys first.
 */
#include "input/runs/type_building_grid.h"

#include "core/base/texts.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace kr7 {

namespace {

enum GridText {
    BuildingHeadText = 4578,
    ClimateHeadText = 4579,
};

// The least size of a cell: 2000 by 1000 twips at 15 twips a pixel.
constexpr int MinColumnWidth = 133;
// 1000 / 15 is 66.7, rounded to 67; the width's 2000 / 15 is 133.3, rounded to 133.
constexpr int MinRowHeight = 67;

}  // namespace

bool GridEditorKeeps(QChar c) { return c.unicode() == 8 || c == u'.' || (c >= u'0' && c <= u'9'); }

TypeBuildingGrid::TypeBuildingGrid(const Texts& texts, QWidget* parent) : QTableWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("TypeBuildingGrid"));
    // The cells hold names and numbers made here, not texts of the window.
    setProperty("DataText", true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // As a child of the viewport the editor shares the coordinates of visualRect, so a cell's
    // rectangle can be set as its geometry unchanged.
    txtEdit = new QLineEdit(viewport());
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setProperty("DataText", true);
    txtEdit->setFont(font());
    QPalette p = txtEdit->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Midlight));
    txtEdit->setPalette(p);
    txtEdit->setFrame(false);
    txtEdit->hide();
    txtEdit->installEventFilter(this);
    // Keeps a row from being lower than the editor; sizeCells reads this minimum back.
    verticalHeader()->setMinimumSectionSize(txtEdit->sizeHint().height());
    // Leaving the cell and scrolling take the edit into the cell, except while the editor moves the row.
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (!MovingRow)
            CommitCellEdit();
    });
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!MovingRow)
                CommitCellEdit();
        });
}

void TypeBuildingGrid::headCell(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    // Heading cells are neither chosen nor edited.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(palette().color(QPalette::Button));
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A null text, as layOut passes, keeps the heading already there.
    if (!text.isNull())
        cell->setText(text);
}

void TypeBuildingGrid::layOut(int climates, int buildings)
{
    // Commits before the counts change, while the edited cell still exists.
    CommitCellEdit();
    setColumnCount(std::max(0, climates) + 1);
    setRowCount(std::max(0, buildings) + 1);
    for (int j = 0; j < columnCount(); ++j)
        headCell(0, j, QString());
    for (int i = 1; i < rowCount(); ++i)
        headCell(i, 0, QString());
    sizeCells();
    // The first data cell is the current one, not a heading.
    if (rowCount() > 1 && columnCount() > 1 && (currentRow() < 1 || currentColumn() < 1))
        setCurrentCell(1, 1);
}

void TypeBuildingGrid::followLanguage()
{
    // Only the headings a fill wrote; those a layout left empty stay empty.
    for (int j = 1; j < columnCount(); ++j)
        if (item(0, j) && !item(0, j)->text().isEmpty())
            headCell(0, j, texts_.Strings(ClimateHeadText).arg(j));
    for (int i = 1; i < rowCount(); ++i)
        if (item(i, 0) && !item(i, 0)->text().isEmpty())
            headCell(i, 0, texts_.Strings(BuildingHeadText).arg(i));
}

void TypeBuildingGrid::fill(int climates, int buildings)
{
    layOut(climates, buildings);
    for (int j = 1; j <= climates; ++j)
        headCell(0, j, texts_.Strings(ClimateHeadText).arg(j));
    for (int i = 1; i <= buildings; ++i) {
        headCell(i, 0, texts_.Strings(BuildingHeadText).arg(i));
        for (int j = 1; j <= climates; ++j) {
            // Replaces whatever the cell held, typed numbers included: row 2, column 3 becomes 6.
            // The table owns the new item and deletes the old one.
            auto* cell = new QTableWidgetItem(QString::number(j * i));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(i, j, cell);
        }
    }
}

void TypeBuildingGrid::sizeCells()
{
    const int columns = std::max(1, columnCount()), rows = std::max(1, rowCount());
    // The columns share 99 % of the viewport's width until the minimum stops them: at 800 pixels,
    // 4 columns get 198 each, while 8 would get 99 and so take 133, and the grid scrolls.
    const int width = std::max(MinColumnWidth, int(0.99 * viewport()->width() / columns));
    const int height = std::max({MinRowHeight, verticalHeader()->minimumSectionSize(), int(0.99 * viewport()->height() / rows)});
    for (int j = 0; j < columnCount(); ++j)
        setColumnWidth(j, width);
    for (int i = 0; i < rowCount(); ++i)
        setRowHeight(i, height);
}

void TypeBuildingGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    sizeCells();
    // No layout manages the open editor, so it has to follow its cell's new rectangle here.
    if (txtEdit->isVisible())
        txtEdit->setGeometry(visualRect(currentIndex()));
}

void TypeBuildingGrid::BeginCellEdit(int key)
{
    const int row = currentRow(), column = currentColumn();
    if (row < 1 || column < 1)
        return;
    const QTableWidgetItem* cell = item(row, column);
    // The old text is opened fully selected, so the next digit replaces it; Qt cuts the length of
    // 1000 to the text's end.
    if (key >= 0 && key <= 32) {
        txtEdit->setText(cell ? cell->text() : QString());
        txtEdit->setSelection(0, 1000);
    } else {
        // Typing 7 opens the editor with "7" and typing a letter opens it with "0"; the old text
        // is not shown, and Escape brings it back because the cell is untouched until a commit.
        const QChar c(key);
        txtEdit->setText(GridEditorKeeps(c) ? QString(c) : QStringLiteral("0"));
        txtEdit->setCursorPosition(int(txtEdit->text().size()));
    }
    txtEdit->setGeometry(visualRect(currentIndex()));
    txtEdit->show();
    txtEdit->setFocus();
}

void TypeBuildingGrid::CommitCellEdit()
{
    if (!txtEdit->isVisible())
        return;
    const int row = currentRow(), column = currentColumn();
    // Without a current data cell, for example when currentRow() is -1, the text is discarded and
    // the editor just closes.
    if (row >= 1 && column >= 1) {
        if (!item(row, column))
            setItem(row, column, new QTableWidgetItem);
        item(row, column)->setText(txtEdit->text());
        item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    txtEdit->hide();
}

void TypeBuildingGrid::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Enter (13) and Space (32) open the cell's old text. Keys without text, such as the arrows,
    // go on to the table, which moves the current cell.
    if (!text.isEmpty() && (text[0].isPrint() || text[0].unicode() <= 32)) {
        BeginCellEdit(text[0].unicode());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TypeBuildingGrid::mousePressEvent(QMouseEvent* event)
{
    // Beyond the columns shown, before the heading column's end, above the heading row's end or below
    // the last row lies outside the data cells.
    int shownWidth = 0;
    for (int j = 0; j < columnCount(); ++j)
        if (!isColumnHidden(j))
            shownWidth += columnWidth(j);
    const QPointF at = event->position();
    const int minimumRow = verticalHeader()->minimumSectionSize();
    // With three columns 133 wide, x from 133 to 399 counts as inside. One height stands for all
    // rows because sizeCells sets them equal.
    const bool outside = at.x() > shownWidth || at.x() < columnWidth(0) || at.y() < rowHeight(0)
                         || at.y() > std::max(minimumRow, rowHeight(0)) * rowCount();
    ClickOutsideCells = outside ? 1 : 0;
    QTableWidget::mousePressEvent(event);
}

void TypeBuildingGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    // The flag was set by the press that Qt delivers before the double click. Code 32 opens the
    // cell's text selected, as Space does.
    if (!ClickOutsideCells)
        BeginCellEdit(32);
}

void TypeBuildingGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // A click on the grid moves the focus here before the press changes the current cell, so the
    // text still lands in the cell it was typed for.
    if (!MovingRow)
        CommitCellEdit();
}

bool TypeBuildingGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtEdit || event->type() != QEvent::KeyPress)
        return QTableWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        // The edit is dropped.
        txtEdit->hide();
        // The editor must be hidden before this, or focusInEvent would find it open and commit the
        // text.
        setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitCellEdit();
        setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The commit must precede the move, since it writes to the current cell. Up from row 1
        // gives row 0, the heading row, so the text is committed but the current cell stays.
        CommitCellEdit();
        setFocus();
        const int row = currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
        if (row >= 1 && row < rowCount()) {
            MovingRow = 1;
            setCurrentCell(row, currentColumn());
            MovingRow = 0;
        }
        return true;
    }
    // These go straight to the line edit; Delete can carry a control character as its text, which
    // the check at the end would refuse.
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default:
        break;
    }
    // Of the characters only digits, "." and Backspace reach the box.
    const QString text = key->text();
    // True swallows the key: a comma or a letter is stopped, while a key without text, such as
    // Shift, passes.
    return !text.isEmpty() && !GridEditorKeeps(text[0]);
}

}  // namespace kr7
