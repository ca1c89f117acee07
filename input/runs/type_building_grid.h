// The scenario window's grid of type buildings by climate files: row 0 and column 0 are fixed heading
// cells, the others take numbers through an editor box laid over the current cell, which keeps only
// digits, "." and Backspace.
#pragma once

#include <QTableWidget>

#include <cstdint>

class QLineEdit;

namespace kr7 {

class Texts;

class TypeBuildingGrid : public QTableWidget {
public:
    TypeBuildingGrid(const Texts& texts, QWidget* parent = nullptr);

    // One row per type building and one column per climate file, beside the heading row and column;
    // the cells take the room they are given, but never less than 2000 by 1000 twips.
    void layOut(int climates, int buildings);
    // The headings ("Climate j" over each climate's column, "Buildingtype i" before each type
    // building's row) and in every cell the product of its column and row.
    void fill(int climates, int buildings);
    // The headings the grid holds, in the language loaded now.
    void followLanguage();

    // Starts editing the current cell for a typed key: a key code of 0 to 32 edits the cell's text
    // (all of it selected), Backspace, "." or a digit starts from that character, any other key from "0".
    void BeginCellEdit(int key);
    // The editor's text into the current cell, when the editor is open.
    void CommitCellEdit();
    QLineEdit* editor() const { return txtEdit; }

    // Set while the editor moves the current row, so that the move does not commit again.
    std::int16_t MovingRow = 0;
    // Set when a press on the grid lies outside its data cells.
    std::int16_t ClickOutsideCells = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeCells();
    void headCell(int row, int column, const QString& text);
    const Texts& texts_;
    QLineEdit* txtEdit = nullptr;
};

// Whether the grid's editor keeps a typed character: digits, "." and Backspace.
bool GridEditorKeeps(QChar c);

}  // namespace kr7
