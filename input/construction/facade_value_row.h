// One quantity of the building envelope entered per facade (an area, a heaviness factor, a U-value):
// a row of a construction window with three ways of entering it, chosen by option buttons:
//   1  one value for all facades            (panel Panel1 with the box v0)
//   2  one value per pair of opposite ones  (panel Panel2 with vns0 north/south and vov0 east/west)
//   4  a value for each facade              (panel Panel4 with vs0, vo0, vv0, vn0)
// Facades are always in the order 0 south, 1 east, 2 west, 3 north. The four facade boxes hold what is
// stored, in every mode; the all-facades and pair boxes feed them when the user leaves them.
//
// Controls are named as arrays by the row number i (a_val_1_i, Panel1_i, v0_i, vs0_i, ...), so other
// windows (the U-value calculators, the window list) and the tests find them.
//
// Two behaviours: the wall kind (Walls) spreads a box only downward, to the boxes it feeds, and asks
// before the facade values are overwritten by a pair or all-facades value; the window kind (Windows)
// also spreads upward (a facade box feeds its pair box and the all-facades box) and takes the south and
// east values when it goes to fewer values.
//
// Every box is a number field of the window's NumberFields: a text that is no finite Single is refused
// with a message naming the row and the box, and the box shows its last accepted value again.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;

class FacadeValueRow : public QWidget {
public:
    enum class Kind { Walls, Windows };
    // The boxes of the row: the all-facades box, the two pair boxes and the four facade boxes.
    enum Box { V0, Vns0, Vov0, Vs0, Vo0, Vv0, Vn0, BoxCount };

    // The language texts of the row's captions.
    struct Captions {
        int title = 0;                              // the row's name, for the refusal messages
        std::array<int, 3> options{1932, 1931, 1933};  // modes 1, 2, 4
        std::array<int, 3> panels{};               // frames of modes 1, 2, 4
        std::array<int, 2> pairs{1943, 1942};     // north/south, east/west
        std::array<int, 4> facades{336, 337, 338, 339};
        int toAllQuestion = 1972;                   // asked before going to one value for all
        int toPairsQuestion = 1974;                 // asked before going from each facade to pairs
    };

    FacadeValueRow(int row, Kind kind, const Captions& captions, NumberFields& fields, Prompt& prompt,
                   const Texts& texts, QWidget* parent = nullptr);

    // Whether mode changes that overwrite entered values are confirmed first (the option "Verifiering
    // vid ändringar"); no question when not set.
    std::function<bool()> verifyChanges;
    // After the mode changed from one to another (0: no mode shown), by the user or by another window.
    std::function<void(int from, int to)> modeChanged;
    // Run when a change to one value for all facades has been accepted, before the boxes are copied:
    // the window lets its waiting work run for a moment (its timer's tick). False when the user closed
    // the window meanwhile: the change is given up.
    std::function<bool()> pauseBeforeOneValue;
    // After the user left a box of the row (its value was read and spread).
    std::function<void()> edited;
    // A box of the row lost the focus to another control of the program, whether or not its text
    // changed.
    std::function<void()> focusLeft;

    // Shows the stored values of facades 0..3 in the stored mode (1, 2, 4; any other shows no panel).
    // Asks nothing.
    void showValues(const std::array<float, 4>& values, int mode);
    // The mode shown: 1, 2, 4, or 0 when no panel is shown.
    int mode() const { return mode_; }
    // The values of facades 0..3 as the facade boxes hold them.
    std::array<float, 4> values() const;
    // A value written into a shown all-facades or pair box since the row last spread it (typed and not
    // yet left, or put there by another window) goes into its facade boxes, as leaving the box would do.
    // The facade boxes hold what is stored: a box the row itself filled changes nothing. With `always`
    // the shown box goes into its facade boxes whatever wrote it, so that the row stores what it shows:
    // one value for all facades, or one per pair.
    void copyShownToFacades(bool always = false);
    // Takes a mode change of another row that governs this one (the glass share follows the window
    // area): the boxes are copied as this row's own change would copy them, without a question.
    void follow(int from, int to);
    // Sets the value of the all-facades box, spread as after leaving it (a class that sets a factor).
    void setAllFacades(float value);
    // Hides or shows the mode options (a row governed by another shows none of its own).
    void setOptionsShown(bool shown);

    QLineEdit* box(Box b) const { return boxes_[b]; }
    QRadioButton* option(int mode) const;
    QGroupBox* panel(int mode) const;
    // The grid of a panel: the box of mode 1 in row 0, the pair boxes in rows 0 and 1, the facade boxes
    // in rows 0..3, each box in column 1; the columns from 2 on are free for the window's own controls.
    QGridLayout* panelGrid(int mode) const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    static int modeIndex(int mode);
    void select(int mode);
    void showPanel(int mode);
    void optionChosen(int mode);
    bool confirmed(int question, bool always);
    void boxLeft(Box b);
    void copy(Box to, Box from);
    void spreadDown(Box from);
    void applyChange(int from, int to);

    int row_;
    Kind kind_;
    Captions captions_;
    NumberFields& fields_;
    Prompt& prompt_;
    const Texts& texts_;
    int mode_ = 0;
    bool selecting_ = false;
    // The row's own writes into its boxes, and the boxes written otherwise since the row spread them.
    bool writing_ = false;
    std::array<bool, BoxCount> unspread_{};
    QWidget* optionPanel_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    std::array<QGroupBox*, 3> panels_{};
    std::array<QGridLayout*, 3> grids_{};
    std::array<QLineEdit*, BoxCount> boxes_{};
};

}  // namespace kr7
