// The calculator's arithmetic: an expression line split at its parentheses into numbered parts, each
// part evaluated with ^ before * and / before + and -, the leftmost operator first within a level; and
// the key-pad with its tape of twelve entries. All numbers are 4-byte floats, as the calculator's.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kr7::calculator {

// The value of a text without parentheses. A division by a number below 1E-10 in size gives 0, and so
// does a power above 20 in size; a placeholder or any text that is no number counts as 0.
float EqVal(const QString& text);

// The parts of an expression: part 0 the expression with each parenthesised group replaced by a
// placeholder " |Pk| ", parts 1.. the groups (an outer group before the groups inside it). An opening
// parenthesis without its closing one ends the splitting.
struct Parts {
    QString result;      // what the result line shows
    QStringList parts;   // P(0) (the expression as typed), P(1), ...
};
Parts TakeAwayParantese(const QString& expression);

// The lines the calculator shows for an expression: "P(i)=text Value=v" for every part, then "-----",
// at most twelve lines in all.
QStringList ExpressionLines(const QString& expression);

// A display text as the key-pad keeps it: "--" and ".." cancel, leading zeros go ("0" stays).
QString CheckRow(const QString& text);

// The key-pad with its tape.
class KeyPad {
public:
    static constexpr int TapeLength = 12;
    const QString& display() const { return display_; }
    void digit(int d);
    void point();
    void changeSign();
    // Operator keys 1 "+", 2 "-", 3 "*", 4 "/", 5 "=". A full tape takes no more entries.
    void operatorKey(int code);
    void reset();
    // The tape's lines (empty lines after the last entry).
    std::array<QString, TapeLength> tape() const;

private:
    QString display_ = QStringLiteral("0");
    int n_ = 0;
    std::array<QString, TapeLength> t_{};
    std::array<int, TapeLength> op_{};
    std::array<float, TapeLength> v_{};
};

}  // namespace kr7::calculator
