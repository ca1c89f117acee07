// The two printed sheets of the thermal-bridge window: the input sheet with the tables of point, linear
// and area groups and the summary below them, and the summary sheet with the summary alone. The tables
// are printed as text at 8 points or more, a cell too narrow for its text on more lines, and placed one
// below the other; a table that does not fit on what is left of the page starts a new page below the
// header, a table longer than a page goes on over as many pages as it needs, and the summary starts a
// new page when the tables reach its place.
#pragma once

#include "output/reports/sheet_header.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kr7 {

class PrintEngine;
class Prompt;
class Texts;

namespace envelope {
class UmClass;
struct EnvelopeSummary;
}  // namespace envelope

// Where a table goes: its page (0 the first) and its top in centimetres. A summary that has no place
// is on page -1.
struct BridgeSheetPlace {
    int page = 0;
    double top = 0;
    bool operator==(const BridgeSheetPlace&) const = default;
};

struct BridgeInputSheetLayout {
    // Point, linear and area tables; nothing for a kind without groups.
    std::array<std::optional<BridgeSheetPlace>, 3> tables;
    BridgeSheetPlace summary;
};

// Page positions, cm: the first table below the header, the gap after each table, the summary's own
// place on the input sheet, and the lowest point a table may reach.
inline constexpr double BridgeSheetLeft = 1.6;
inline constexpr double BridgeSheetTop = 5.0;
inline constexpr double BridgeSheetGap = 0.3;
inline constexpr double BridgeSheetSummaryTop = 18.0;
inline constexpr double BridgeSheetBottom = 27.5;
// The summary's place on a thermal-bridge page without bridge tables.
inline constexpr double BridgeSheetSummaryAloneTop = 8.0;

// The places of the input sheet's tables of the given heights (cm; 0 for a kind without groups).
BridgeInputSheetLayout LayoutBridgeInputSheet(const std::array<double, 3>& heights, double summaryHeight);
// The same for any number of tables, one after the other (a table higher than a page is given as its
// parts, each at most a page high); the summary's place is the last one.
// When the tables reach the summary's place the summary has no place: it is left to the summary sheet.
// One that would run past the foot from its place goes to the next page.
std::vector<BridgeSheetPlace> LayoutBridgeSheetPieces(const std::vector<double>& heights, double summaryHeight);

// The title of one kind's table (0 point, 1 linear, 2 area), its column headers (name, value with its
// unit, for linear and area bridges the size, then the six directions) and the title over the directions.
struct BridgeTableTitles {
    QString title;
    QStringList headers;
    QString directions;
};
BridgeTableTitles BridgeInputTableTitles(int kind, const Texts& texts);

// The thermal-bridge page below the header the caller printed: the tables of the groups and the
// summary, the summary at 8 cm when there are no groups. `nextPage` starts a page under the same header
// for what does not fit. Starts no job and ends no page.
// A summary that finds no room below the tables is not printed (LayoutBridgeSheetPieces).
void PrintBridgeSheetBody(PrintEngine& engine, envelope::UmClass& um, const envelope::EnvelopeSummary& summary,
                          const Texts& texts, const std::function<void()>& nextPage);
// The summary alone, 5 cm down the current page below the caller's header.
void PrintBridgeSummaryBody(PrintEngine& engine, const envelope::EnvelopeSummary& summary, const Texts& texts);

// The input sheet: with no groups at all it asks whether to print the header alone. The print job is
// started and ended here.
void PrintBridgeInputSheet(PrintEngine& engine, const SheetHeaderSource& header, envelope::UmClass& um,
                           const envelope::EnvelopeSummary& summary, const Texts& texts, Prompt& prompt);
// The summary sheet, under the given title (the summary sheet's own title when empty).
void PrintBridgeSummarySheet(PrintEngine& engine, const SheetHeaderSource& header,
                             const envelope::EnvelopeSummary& summary, const Texts& texts,
                             const QString& title = QString());

}  // namespace kr7
