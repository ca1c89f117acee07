// The number table of the results window: the energy or power of each result quantity for the day part,
// the night part and the whole day, grouped into heating, electricity, cooling, free heat, district
// cooling, primary energy and the building-regulation row, with the building's net need beneath. The
// results window places it; fill() brings it in line with the latest result or a stored result set.
#pragma once

#include "model/results/number_table.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kr7 {

class Prompt;
class ResultatClass;
class Texts;

class NumberTableView : public QWidget {
    Q_OBJECT
public:
    NumberTableView(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Fills every row and the net-need panel for the result-set column (-1 the latest result, 0..25 a
    // stored set) and sets the heading. A fault shows text 1307 and its description; rows already filled
    // keep their texts.
    // unitText is the unit part of the heading, which the explanation box writes after a figure.
    void Dataval_Click(const figures::NumberTableSource& source, int column, const QString& heading,
                       const QString& unitText = QString());
    // Shows or hides the rows whose content may be absent: the solar-collector row, the solar-cell row
    // and the district-cooling row.
    void placeRows(const ResultatClass& latest, bool solarCellsInUse);

    QLabel* cell(const char* array, int row) const;

    // The explanation box beside a figure under the pointer (column 0 whole day, 1 day part, 2 night
    // part): the figure with three decimals and its unit, of the set the table shows. Shown only while
    // the user's switch for the tables' hover boxes is on; its text and place follow either way.
    void ShowFulltext(int column, int row);
    void hideFulltext();
    std::function<bool()> showHelpBox;

    // The help panel: the explanation of a table row or of a net-need row; HelpCancel hides it.
    void HelpE_Click(int row);
    void Help_N_Click(int index);
    // A click on either of the help panel's texts (0 the explanation, 1 its heading) hides the panel.
    void HelpText_Click(int index);
    // A click on the help panel itself, beside its texts and its button, hides it as well.
    void HelpMenu_Click();
    // Hides the explanation panel, the focus back on the "?" that opened it.
    void closeHelp();

signals:
    // The "?" of a table row (HelpE) or of a net-need row (Help_N) was pressed.
    void rowHelpRequested(int row);
    void netNeedHelpRequested(int row);
    // The pointer rests on a help button or on the panel's background.
    void pointerOverHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The pointer on the panel's own background.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Row {
        QLabel* desc = nullptr;
        QPushButton* help = nullptr;
        QLabel* values[3] = {};
        QWidget* band = nullptr;
    };
    void addGroup(QGridLayout* grid, int& gridRow, int labelText, const QColor& colour, std::initializer_list<int> rows,
                  bool whiteText = false);
    void setRowVisible(int row, bool visible);
    void setRowColour(int row, const QColor& background, const QColor& text);

    Prompt& prompt_;
    const Texts& texts_;
    std::map<int, Row> rows_;
    Row netNeed_[2];
    QLabel* heading_ = nullptr;
    QLabel* netHeading_ = nullptr;
    QWidget* netNeedPanel_ = nullptr;
    QLabel* netNeedLabel_ = nullptr;
    QFrame* bbrShape_ = nullptr;
    QFrame* helpMenu_ = nullptr;
    QPushButton* helpCancel_ = nullptr;
    QPointer<QWidget> helpOpener_;
    QLabel* helpHeading_ = nullptr;
    QLabel* helpText_ = nullptr;
    void showHelp(const QList<int>& texts);

    // What the explanation box reads: the source, the column and the row state of the last fill.
    std::optional<figures::NumberTableSource> shownSource_;
    std::optional<figures::NumberTableBuilder> shownState_;
    int shownColumn_ = -1;
    QString unitText_;
    QFrame* fullTextBox_ = nullptr;
    QLabel* fullText_ = nullptr;
    QWidget* table_ = nullptr;
};

}  // namespace kr7
