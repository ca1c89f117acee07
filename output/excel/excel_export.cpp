/*
 * Turns an export selection into cells. A short-lived RunWriter lays the run out in logical rows
 * and columns and hands each cell through WriteCell to the sink, a worksheet or the preview grid.
 * Export picks the groups by their order and sets the unit and the kind of figure; the group
 * writer then picks its items through scan, and ExportValueRow or ExportTextRow spreads one item
 * over the columns. The row counter passes by reference from Export through the group writer to
 * scan, so each group starts where the last one ended. The selection is also written to: the run
 * clears its break flag and moves NextFreeColumn, which a caller can use to place the next run.
 */
#include "output/excel/excel_export.h"

#include "output/excel/excel_message_texts.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/floor_units.h"
#include "model/regulation/bbr24_class.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace kr7 {

namespace {

// The number format of a cell with that many decimals ("0", "0.0", "0.00", ...).
QString numberFormat(int decimals)
{
    return decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

// What a group's figures are as the program holds them, and so how a row shows them per m² of floor
// or for the whole building.
enum class Figure {
    WhPerM2,   // energies of the results and the heat-production model: kWh/m² or the building's kWh
    WPerM2,    // powers: W/m² or the building's kW
    KWhPerM2,  // the regulation figures: kWh/m² as they are, or times the floor area
    BuildingKW,  // a power of the whole building: kW either way
};

// How a group presents itself: its title, the headers over the three value columns, and the unit
// text for each of the two ways of showing figures. The three headers are written only when day
// and night values are on; otherwise the title alone stands over the single value column.
struct GroupLook {
    QString title;
    QString dayHeader;
    QString nightHeader;
    QString wholeHeader;
    QString unitPerM2;
    QString unitTotal;
    Figure figure;
};

// One run of the export: the row writers and the six group writers over the selection's choice.
class RunWriter {
public:
    RunWriter(ExcelResults_Class& s, const ExcelExportSources& src, ExcelCells& cells, Prompt& prompt)
        : s_(s), src_(src), cells_(cells), prompt_(prompt)
    {
    }

    void Export(int StartRad, int StartColumn);

private:
    ExcelResults_Class& s_;
    const ExcelExportSources& src_;
    ExcelCells& cells_;
    Prompt& prompt_;
    // How the current group's rows are shown. Export sets unit_ and figure_ before each group; a
    // writer that changes them for a single row must put them back, or the rows after it get the
    // wrong unit or conversion.
    QString unit_;
    Figure figure_ = Figure::WhPerM2;
    // The losses group's shares are percentages as computed: no conversion, no area.
    bool percent_ = false;

    // Without a text table the number itself stands in for the text, so T(2871) gives "<2871>" and
    // a run still works.
    QString T(int n) const { return src_.texts ? src_.texts->Strings(n) : QStringLiteral("<%1>").arg(n); }
    bool perM2() const { return s_.TotalOrPerM2 != 0; }

    // The one way to the sink. All other code here counts in logical rows and columns; in
    // landscape the two change places here, so logical row 3, column 2 lands in sheet row 2,
    // column 3. A write that went round this method would ignore the orientation.
    void WriteCell(int Row, int Col, const ExcelCell& value)
    {
        if (s_.landscape())
            std::swap(Row, Col);
        cells_.write(Row, Col, value);
    }

    // A value of a row as the sheet shows it: per m² of floor with two decimals, for the whole
    // building with one.
    ExcelCell valueCell(const std::optional<float>& v) const
    {
        // A value that does not exist, such as the day share of a regulation figure, becomes an
        // empty text and not a 0.
        if (!v)
            return ExcelCell::Text(QString());
        // The figures are Singles: the sheet gets their own digits, not the noise of widening them.
        if (percent_)
            return ExcelCell::Number(SingleAsDecimal(*v), 2);
        // Widened directly, the Single 0.1 would reach the sheet as about 0.100000001.
        const double x = SingleAsDecimal(*v);
        const double area = src_.totalArea;
        const bool m2 = perM2();
        // The area comes in only for the whole building. A regulation figure of 80 kWh/m² with 200
        // m² of floor is written as 80 with two decimals per m², or as 16000 with one decimal for
        // the building.
        switch (figure_) {
        case Figure::WhPerM2: return ExcelCell::Number(m2 ? floor_units::kWhPerM2(x) : floor_units::buildingKWh(x, area), m2 ? 2 : 1);
        case Figure::WPerM2: return ExcelCell::Number(m2 ? x : floor_units::buildingKW(x, area), m2 ? 2 : 1);
        case Figure::KWhPerM2: return ExcelCell::Number(m2 ? x : x * area, m2 ? 2 : 1);
        case Figure::BuildingKW: break;
        }
        // Reached by BuildingKW: the value already belongs to the whole building, so it passes
        // unchanged and only the number of decimals follows the choice.
        return ExcelCell::Number(x, m2 ? 2 : 1);
    }

    // Writes one row of figures. Value1 is the whole period, Value2 the day and Value3 the night,
    // but the columns run day, night, whole, to match the headers. With description, day and night
    // values and units all on, a run from column 1 puts the name in 1, day in 2, night in 3, whole
    // in 4 and the unit in 5.
    void ExportValueRow(int ActualRow, int ActualCol, const QString& ChanelName, float Value1,
                        std::optional<float> Value2, std::optional<float> Value3)
    {
        int a = ActualCol;
        // The names belong to logical column 1. A run that starts further right writes values only
        // and relies on the names already standing to the left.
        if (ActualCol == 1 && s_.AddDescription == 1) {
            WriteCell(ActualRow, 1, ExcelCell::Text(ChanelName));
            a = 2;
        }
        int unitColumn;
        if (s_.DayAndNightValue == 1) {
            WriteCell(ActualRow, a, valueCell(Value2));
            WriteCell(ActualRow, a + 1, valueCell(Value3));
            WriteCell(ActualRow, a + 2, valueCell(Value1));
            unitColumn = a + 3;
        } else {
            WriteCell(ActualRow, a, valueCell(Value1));
            unitColumn = a + 1;
        }
        // The unit follows the last value, so its column depends on both the description and the
        // day and night choice; CountCols must count the same columns.
        if (ActualCol == 1 && s_.AddSort == 1)
            WriteCell(ActualRow, unitColumn, ExcelCell::Text(unit_));
    }

    // Lays out a row of ready-made cells in the same columns as ExportValueRow. The argument order
    // differs: here Value1 and Value2 go under day and night and Value3 is the whole value, the
    // one kept when day and night are off. Sort is the unit text.
    void ExportTextRow(int ActualRow, int ActualCol, const QString& ChanelName, const ExcelCell& Value1,
                       const ExcelCell& Value2, const ExcelCell& Value3, const QString& Sort)
    {
        if (ActualCol == 1 && s_.AddDescription == 1) {
            // Without a unit column the unit joins the name, giving "Um [W/m²,°C]", so it isn't
            // lost.
            WriteCell(ActualRow, 1,
                      ExcelCell::Text(s_.AddSort == 1 ? ChanelName : ChanelName + QLatin1Char(' ') + Sort));
            if (s_.DayAndNightValue == 1) {
                WriteCell(ActualRow, 2, Value1);
                WriteCell(ActualRow, 3, Value2);
                WriteCell(ActualRow, 4, Value3);
                if (s_.AddSort == 1)
                    WriteCell(ActualRow, 5, ExcelCell::Text(Sort));
            } else {
                WriteCell(ActualRow, 2, Value3);
                if (s_.AddSort == 1)
                    WriteCell(ActualRow, 3, ExcelCell::Text(Sort));
            }
            return;
        }
        int next;
        if (s_.DayAndNightValue == 1) {
            WriteCell(ActualRow, ActualCol, Value1);
            WriteCell(ActualRow, ActualCol + 1, Value2);
            WriteCell(ActualRow, ActualCol + 2, Value3);
            next = ActualCol + 3;
        } else {
            WriteCell(ActualRow, ActualCol, Value3);
            next = ActualCol + 1;
        }
        if (ActualCol == 1 && s_.AddSort == 1)
            WriteCell(ActualRow, next, ExcelCell::Text(Sort));
    }

    // The group scan: the chosen items of group g (order 1..99) by their order, equal orders in index
    // order; each takes one row.
    template <typename Row>
    void scan(int g, int& ActualRow, Row&& row, bool stopOnBreak = false)
    {
        // The count must not exceed LastItem + 1, the size of the flags below, which are indexed
        // unchecked.
        const int n = s_.itemCount(g);
        std::array<bool, ExcelResults_Class::LastItem + 1> written{};
        // Each pass looks for the lowest order not yet written. Orders 3, 1, 3, 0 give the items
        // 1, 0, 2: the strict comparison keeps the lower index first among equals, and order 0 is
        // not chosen.
        for (;;) {
            int best = -1;
            for (int k = 0; k < n; ++k) {
                const int order = s_.sub(g, k);
                if (written[std::size_t(k)] || order < 1 || order >= 100)
                    continue;
                if (best < 0 || order < s_.sub(g, best))
                    best = k;
            }
            if (best < 0)
                return;
            // The callback reads the same ActualRow that is raised after it. The row is used up
            // even when the callback writes nothing, which is how an item without a figure leaves
            // an empty row.
            row(best);
            ++ActualRow;
            // Marks the item as done; without this the search would find it again and the loop
            // would not end.
            written[std::size_t(best)] = true;
            // With stopOnBreak the scan ends at the item where the break was set; otherwise the
            // rest of the group is still written and Export stops afterwards.
            if (stopOnBreak && s_.Break_Local)
                return;
        }
    }

    // The question about an item that its group has no row for; Cancel stops the run after the group.
    void noRow(const char* routine, int index)
    {
        const QString text = QStringLiteral("Can't set order(0) in Class ExcelResults_Class:%1 with index %2")
                                 .arg(QLatin1String(routine))
                                 .arg(index);
        if (prompt_.message(text, Buttons::OkCancel, Icon::None, T(ExcelIncompleteTitleText)) == Answer::Cancel)
            s_.setBREAK(true);
    }

    // The heat-production model's combined table, Wh per m² of floor like the energy group.
    float combined(int unit, int consumer, int period, int kind) const
    {
        // An absent table gives 0, so the rows are still written, with zeros.
        return src_.combined ? src_.combined(unit, consumer, period, kind) : 0.0f;
    }

    void ExportGroupEnergy(int Selector, int& ActualRow, int ActualCol);
    void ExportGroupBoughtEnergy(int& ActualRow, int ActualCol);
    void ExportGroupBalance(int& ActualRow, int ActualCol);
    void ExportGroupSpecEnergy(int& ActualRow, int ActualCol);
    void ExportGroupBuildingData(int& ActualRow, int ActualCol);
};

// Writes both the energy group (Selector 0) and the power group (Selector 1) from one item table.
// Selector is also passed on to SelectType, which picks the energy or the power of the quantity.
void RunWriter::ExportGroupEnergy(int Selector, int& ActualRow, int ActualCol)
{
    using Q = ResultatClass::Quantity;
    struct Item {
        const char* name;
        Q quantity;
        bool solarCollector;
    };
    // The position in the table is the item's index in the selection, so an entry put in the
    // middle would shift the names and values of those after it. The quantity of the solar
    // collector entry is not read; its flag sends it to the combined table.
    static const std::array<Item, 20> items{{
        {"Radiatorvärmne", Q::HeatRad, false},
        {"Ventilationsvärme", Q::HeatBatt, false},
        {"Varmvattenvärme", Q::HotWater, false},
        {"Solfångarvärme", Q::HeatRad, true},
        {"Värme Totalt", Q::TotalHeat, false},
        {"Återvunnen värme", Q::HeatHX, false},
        {"El Kylmasin vattenkrets", Q::CoolMachWaterEl, false},
        {"El Kylmasin batteri", Q::CoolMachEl, false},
        {"Belysningsel", Q::LightPart, false},
        {"MaskinEl", Q::AuxPart, false},
        {"FläktEl", Q::FanPart, false},
        {"Extra El", Q::ExtraEl, false},
        {"Solcellsel", Q::SolCellPart, false},
        {"Total El", Q::ElTotal, false},
        {"Kyla vattenkrets", Q::CoolMachWater, false},
        {"Kyla batteri", Q::CoolBatt, false},
        {"Total Kyla", Q::CoolTotal, false},
        {"Återvunnen Kyla", Q::CoolHX, false},
        {"Avgiven värme person", Q::PersonPart, false},
        {"Solvärme genom fönster", Q::SolarPart, false},
    }};
    // Groups count from 1 in sub and itemCount, but from 0 in topOrder.
    const int g = Selector == 0 ? 1 : 2;
    scan(g, ActualRow, [&](int k) {
        if (k >= int(items.size()))
            return;  // no row of its own: the row stays empty
        const Item& item = items[std::size_t(k)];
        // Stays at zero when there is no result, so the chosen rows then show 0. Index 0 is the
        // whole period, 1 the day and 2 the night.
        std::array<float, 3> v{};
        const QString unit = unit_;
        const Figure figure = figure_;
        if (item.solarCollector) {
            // The heat the collectors delivered (kind 2; kind 1 is the demand put to them). The
            // combined table holds energies only, so the power group shows the same energies, as
            // energies with their own unit.
            for (int p = 0; p < 3; ++p)
                v[std::size_t(p)] = combined(10, 0, p, 2);
            if (Selector != 0) {
                figure_ = Figure::WhPerM2;
                unit_ = perM2() ? QStringLiteral("[kWh/m²,år]") : QStringLiteral("[kWh/år]");
            }
        } else if (src_.result) {
            const FysikalClass& q = *src_.result->quantity(item.quantity);
            for (int p = 0; p < 3; ++p)
                v[std::size_t(p)] = q.SelectType(std::int16_t(Selector), std::int16_t(p));
        }
        ExportValueRow(ActualRow, ActualCol, QString::fromUtf8(item.name), v[0], v[1], v[2]);
        // Puts back what the solar collector row may have changed, so that the next rows of the
        // power group are shown as powers again.
        unit_ = unit;
        figure_ = figure;
    });
}

// Writes the produced and bought heat straight from the combined table. Each entry holds the
// selectors for that table: kind 2 goes with the "Prod." names and kind 3 with the "Köpt." names,
// and consumer 0 is the total of its block.
void RunWriter::ExportGroupBoughtEnergy(int& ActualRow, int ActualCol)
{
    struct Item {
        const char* name;
        int unit, consumer, kind;
    };
    static const std::array<Item, 20> items{{
        {"Prod.Radiatorvärme", 0, 1, 2},
        {"Prod.Ventilationsvärme", 0, 2, 2},
        {"Prod.Varmvattenvärme", 0, 3, 2},
        {"Prod.Värme totalt", 0, 0, 2},
        {"Köpt.Radiatorvärme", 0, 1, 3},
        {"Köpt.Ventilationsvärme", 0, 2, 3},
        {"Köpt.Varmvattenvärme", 0, 3, 3},
        {"Köpt.Värme totalt", 0, 0, 3},
        {"Prod.Radiatorvärme-El", -1, 1, 2},
        {"Prod.Ventilationsvärme-El", -1, 2, 2},
        {"Prod.Varmvattenvärme-El", -1, 3, 2},
        {"Prod.Värme-El totalt", -1, 0, 2},
        {"Köpt.Radiatorvärme-El", -1, 1, 3},
        {"Köpt.Ventilationsvärme-El", -1, 2, 3},
        {"Köpt.Varmvattenvärme-El", -1, 3, 3},
        {"Köpt.Värme-El totalt", -1, 0, 3},
        {"Prod.Radiatorvärme-Solfångare", 10, 1, 2},
        {"Prod.Ventilationsvärme-Solfångare", 10, 2, 2},
        {"Prod.Varmvattenvärme-Solfångare", 10, 3, 2},
        {"Prod.Värme-Solfångare totalt", 10, 0, 2},
    }};
    scan(3, ActualRow, [&](int k) {
        // An index past the table has no selectors to read with, so it must be caught before the
        // lookup; the user is asked, and the row stays empty.
        if (k >= int(items.size())) {
            noRow("ExportGroupBoughtEnergy", k);
            return;
        }
        const Item& item = items[std::size_t(k)];
        ExportValueRow(ActualRow, ActualCol, QString::fromUtf8(item.name), combined(item.unit, item.consumer, 0, item.kind),
                       combined(item.unit, item.consumer, 1, item.kind), combined(item.unit, item.consumer, 2, item.kind));
    });
}

// Writes the losses either as energies or, with HeatBalance_Option on, as percentages of the
// period's total loss. The whole table is computed first, for all three periods, and scan then
// picks rows from it.
void RunWriter::ExportGroupBalance(int& ActualRow, int ActualCol)
{
    static const std::array<const char*, 14> names{
        "Transmission söderfasad", "Transmission österfasad", "Transmission västerfasad", "Transmission norrfasad",
        "Tran.fasader exkl fönster ", "Transmission fönster", "Transmission fasader", "Trans.tak exkl fönster",
        "Transmission tak", "Transmission bottenplatta", "Transmission", "Luftläckage", "Ventilation",
        "Avloppsförluster"};
    const bool percent = s_.HeatBalance_Option != 0;
    // The percentage replaces the unit for the whole group, and percent_ makes valueCell skip both
    // the unit conversion and the floor area.
    if (percent) {
        unit_ = QStringLiteral("[%]");
        percent_ = true;
    }
    std::array<std::array<float, 3>, 14> table{};
    if (src_.result) {
        const ResultatClass& r = *src_.result;
        for (int p = 0; p < 3; ++p) {
            // This local T reads a transmission part for period p and hides the member T that
            // fetches texts.
            auto T = [&](int k) { return r.Transmission(1, std::int16_t(k))->Ene(p); };
            const float leak = r.OfriVent(1)->Ene(p);
            const float vent = r.Vent(1)->Ene(p);
            const float waste = r.HeatWaterWaist()->Ene(p);
            // One percent of the period's total loss. With transmission 120, leakage 20,
            // ventilation 40 and waste water 20, R is 2 and the shares are 60, 10, 20 and 10. Day,
            // night and whole period each have their own total, so each column adds up to 100 by
            // itself.
            float R = percent ? (T(0) + leak + vent + waste) / 100.0f : 1.0f;
            // A period without losses would divide by zero; with R as 1 its shares come out as 0.
            if (std::fabs(R) < 1e-20f)
                R = 1;
            // The order must match names. The rows overlap: T(11) counts both in the windows and
            // in the facades, and T(23) both in the windows and in the roof. Only the last four,
            // T(0), leakage, ventilation and waste water, add up to the total used for R.
            const std::array<float, 14> sums{T(2) + T(7) + T(12), T(3) + T(8) + T(13), T(4) + T(9) + T(14),
                                             T(5) + T(10) + T(15), T(6), T(11) + T(23), T(6) + T(11),
                                             T(24) - T(23), T(24), T(1), T(0), leak, vent, waste};
            for (std::size_t i = 0; i < sums.size(); ++i)
                table[i][std::size_t(p)] = sums[i] / R;
        }
    }
    scan(4, ActualRow, [&](int k) {
        if (k >= int(names.size())) {
            noRow("ExportGroupBalance", k);
            return;
        }
        const auto& v = table[std::size_t(k)];
        ExportValueRow(ActualRow, ActualCol, QString::fromUtf8(names[std::size_t(k)]), v[0], v[1], v[2]);
    });
    // Export does not reset this flag between groups, so a value left on would show the following
    // groups as unconverted percentages.
    percent_ = false;
}

// Writes the regulation figures. They exist for the whole period only, so the day and night cells
// stay empty when those columns are on.
void RunWriter::ExportGroupSpecEnergy(int& ActualRow, int ActualCol)
{
    using V = BBR24_Class::Value BBR24_Class::*;
    struct Item {
        const char* name;
        V value;
    };
    // Each entry points to a member of BBR24_Class, so the table holds no values and the figures
    // are read when the row is written. The position is the item's index in the selection.
    static const std::array<Item, 18> items{{
        {"Radiatorvärme", &BBR24_Class::Radiatorvärme},
        {"Ventilationsvärme", &BBR24_Class::Ventilationsvärme},
        {"Varmvattenvärme", &BBR24_Class::Varmvattenvärme},
        {"Värme", &BBR24_Class::Värme},
        {"Fjärrkyla", &BBR24_Class::Fjärrkyla},
        {"El Kylmasin vattenkrets", &BBR24_Class::Fastighetsel_KlylMaskWater},
        {"El Kylmasin batteri", &BBR24_Class::Fastighetsel_KlylMaskAir},
        {"Belysning", &BBR24_Class::Fastighetsel_Belysning},
        {"Maskiner", &BBR24_Class::Fastighetsel_Maskiner},
        {"Fläktar", &BBR24_Class::Fastighetsel_Fläktar},
        {"Extra elanvändare", &BBR24_Class::ExtraElAnvändare},
        {"Solceller", &BBR24_Class::Solceller},
        {"Fastighetsel", &BBR24_Class::Fastighetsel},
        {"Solfångare", &BBR24_Class::Solfångare},
        {"Specifik energianv.", &BBR24_Class::SpecifikEnergi},
        {"Max installerad effekt", &BBR24_Class::MaxInstEffekt},
        {"Tillägg pga luftflödet", &BBR24_Class::Tillägg_Luftflöde},
        {"Tillägg pga stor area", &BBR24_Class::Tillägg_Area},
    }};
    scan(5, ActualRow, [&](int k) {
        if (k >= int(items.size())) {
            noRow("ExportGroupSpecEnergy", k);
            return;
        }
        const Item& item = items[std::size_t(k)];
        const float v = src_.bbr ? BBR24_Class::read(src_.bbr->*(item.value)) : 0.0f;
        // The installed power is the building's kW, not an energy per m².
        const bool power = item.value == &BBR24_Class::MaxInstEffekt;
        const QString unit = unit_;
        if (power) {
            figure_ = Figure::BuildingKW;
            unit_ = QStringLiteral("[kW]");
        }
        // The chillers' electricity stands as the check counts it, three times over: the row says so.
        const bool weighted =
            item.value == &BBR24_Class::Fastighetsel_KlylMaskWater || item.value == &BBR24_Class::Fastighetsel_KlylMaskAir;
        const QString name = QString::fromUtf8(item.name);
        ExportValueRow(ActualRow, ActualCol, weighted ? name + QStringLiteral(" (") + T(ExcelChillerWeightText) + u')' : name, v,
                       std::nullopt, std::nullopt);
        // Returns to the group's own kind of figure after the power row, which can stand anywhere
        // in the order the user chose.
        figure_ = Figure::KWhPerM2;
        unit_ = unit;
    });
}

// Writes the building parameters, as text rows because Um has its own unit and three decimals.
// This is the one group whose scan ends directly at a Cancel.
void RunWriter::ExportGroupBuildingData(int& ActualRow, int ActualCol)
{
    scan(
        6, ActualRow,
        [&](int k) {
            if (k == 0) {
                // Without a source for Um the cell shows -1, a value that no real average can
                // have.
                const double um = src_.averageU ? src_.averageU() : -1.0;
                ExportTextRow(ActualRow, ActualCol, QStringLiteral("Um"), ExcelCell::Text(QString()),
                              ExcelCell::Text(QString()), ExcelCell::Number(um, 3), QStringLiteral("[W/m²,°C]"));
            } else if (k > 1) {
                noRow("ExportGroupBuildingData", k);
            }
            // Item 1 (air leakage) has no figure: its row stays empty.
        },
        true);
}

// Runs the whole export: titles, the next free column, the identity rows, then the groups by their
// order. The break flag is cleared first, so a Cancel in an earlier run does not stop this one.
void RunWriter::Export(int StartRad, int StartColumn)
{
    s_.Break_Local = false;
    const bool m2 = perM2();
    const QString energyUnit = m2 ? QStringLiteral("[kWh/m²,år]") : QStringLiteral("[kWh/år]");
    // The index here is the group number from 0 and must agree with topOrder and with the switch
    // further down.
    const std::array<GroupLook, 6> looks{{
        {T(2871), T(481), T(480), QStringLiteral("Sum"), QStringLiteral("[kWh/m²,år]"), QStringLiteral("[kWh/år]"),
         Figure::WhPerM2},
        {T(2875), T(481), T(480), T(2876), QStringLiteral("[W/m²]"), QStringLiteral("[kW]"), Figure::WPerM2},
        {QStringLiteral("Köpt energi"), T(481), T(480), QStringLiteral("Sum"), QStringLiteral("[kWh/m²,år]"),
         QStringLiteral("[kWh/år]"), Figure::WhPerM2},
        {QStringLiteral("Förluster"), T(481), T(480), QStringLiteral("Sum"), QStringLiteral("[kWh/m²,år]"),
         QStringLiteral("[kWh/år]"), Figure::WhPerM2},
        {QStringLiteral("Specifik energi"), QString(), QString(), QStringLiteral("Sum"), QStringLiteral("[kWh/m²,år]"),
         QStringLiteral("[kWh/år]"), Figure::KWhPerM2},
        {QStringLiteral("Byggnadsparametrar"), QString(), QString(), QStringLiteral("Byggnaden"), QStringLiteral("[-]"),
         QStringLiteral("[-]"), Figure::WhPerM2},
    }};
    std::array<QString, 6> titles;
    for (std::size_t k = 0; k < looks.size(); ++k)
        titles[k] = looks[k].title;
    // With no unit column the unit goes into the group's title instead.
    if (s_.AddSort == 0) {
        titles[0] += QLatin1Char(' ') + energyUnit;
        titles[1] += m2 ? QStringLiteral(" [W/m²]") : QStringLiteral(" [kW]");
        titles[2] += QLatin1Char(' ') + energyUnit;
        titles[3] += s_.HeatBalance_Option != 0 ? QStringLiteral("[%]") : QLatin1Char(' ') + energyUnit;
        titles[4] += QLatin1Char(' ') + energyUnit;
        titles[5] += QStringLiteral(" [-]");
    }

    // In landscape the logical rows become sheet columns, so the width of the run is then its
    // number of rows.
    const int B = s_.landscape() ? CountRows(s_) : CountCols(s_, StartColumn);
    // Set before any cell is written, so a run that the user stops has moved the column on too.
    s_.NextFreeColumn = std::int16_t(StartColumn + B);

    const QString project = src_.projectPath.isEmpty() ? T(2893) : src_.projectPath;
    // The fixed format without decimals keeps a large stamp from being written with an exponent
    // when it is joined to its label.
    const QString stampText = QString::number(src_.changeStamp, 'f', 0);
    const ExcelCell stamp = ExcelCell::Number(src_.changeStamp, 0);
    if (s_.AddProjectId == 1) {
        const int r = StartRad;
        // Without a description column the label and the value share one cell. With it they stand
        // side by side, and a run further right writes the values only, next to the labels of the
        // first run.
        if (StartColumn == 1 && s_.AddDescription != 1) {
            WriteCell(r, 1, ExcelCell::Text(T(2913) + project));
            WriteCell(r + 1, 1, ExcelCell::Text(T(2914) + stampText));
        } else if (StartColumn == 1) {
            WriteCell(r, 1, ExcelCell::Text(T(2913)));
            WriteCell(r + 1, 1, ExcelCell::Text(T(2914)));
            WriteCell(r, 2, ExcelCell::Text(project));
            WriteCell(r + 1, 2, stamp);
        } else {
            WriteCell(r, StartColumn, ExcelCell::Text(project));
            WriteCell(r + 1, StartColumn, stamp);
        }
    }

    // The two identity rows are kept free even when they are not written, so the groups start in
    // the same row either way: row 3 for StartRad 1.
    int row = StartRad + 2;
    std::array<bool, 6> done{};
    int groups = 0;
    // Counted in advance for the progress report, with the same limits as the loop below. Top
    // orders 2, 0, 1, 0, 0, 0 give two groups: the third is written first, reported as 1 of 2,
    // then the first as 2 of 2.
    for (int k = 0; k < 6; ++k)
        if (s_.topOrder(k) > 0 && s_.topOrder(k) < 100)
            ++groups;
    int written = 0;
    for (;;) {
        int k = -1;
        for (int i = 0; i < 6; ++i) {
            const int order = s_.topOrder(i);
            if (done[std::size_t(i)] || order <= 0 || order >= 100)
                continue;
            if (k < 0 || order < s_.topOrder(k))
                k = i;
        }
        if (k < 0)
            break;
        const GroupLook& look = looks[std::size_t(k)];
        if (s_.AddHeader == 1) {
            if (s_.DayAndNightValue == 1) {
                WriteCell(row, 1, ExcelCell::Text(titles[std::size_t(k)]));
                // Both the title and the day header would fall in column 1 here, so the headers
                // move down a row. With descriptions the title stands over the names and shares
                // the row with the headers.
                if (s_.AddDescription != 1)
                    ++row;
                const int c = s_.AddDescription == 1 ? 2 : 1;
                WriteCell(row, c, ExcelCell::Text(look.dayHeader));
                WriteCell(row, c + 1, ExcelCell::Text(look.nightHeader));
                WriteCell(row, c + 2, ExcelCell::Text(look.wholeHeader));
                ++row;
            } else {
                // The title stands over the value column, which is column 2 when the names fill
                // column 1.
                const int first = StartColumn == 1 && s_.AddDescription == 1 ? StartColumn + 1 : StartColumn;
                WriteCell(row, first, ExcelCell::Text(titles[std::size_t(k)]));
                ++row;
            }
        }
        // Must be set anew for every group, since the losses group can leave "[%]" in unit_.
        unit_ = m2 ? look.unitPerM2 : look.unitTotal;
        figure_ = look.figure;
        switch (k) {
        case 0: ExportGroupEnergy(0, row, StartColumn); break;
        case 1: ExportGroupEnergy(1, row, StartColumn); break;
        case 2: ExportGroupBoughtEnergy(row, StartColumn); break;
        case 3: ExportGroupBalance(row, StartColumn); break;
        case 4: ExportGroupSpecEnergy(row, StartColumn); break;
        default: ExportGroupBuildingData(row, StartColumn); break;
        }
        ++written;
        if (src_.progress)
            src_.progress(written, groups);
        done[std::size_t(k)] = true;
        // Checked after the group has been counted and reported. What has been written stays in
        // the cells; only the remaining groups are left out.
        if (s_.Break_Local) {
            prompt_.message(T(ExcelExportStoppedText), Buttons::Ok);
            return;
        }
    }
}

}  // namespace

// A number stays a number with its full value; the decimals affect only how the sheet shows it.
void SheetCells::write(int row, int column, const ExcelCell& cell)
{
    if (!cell.isNumber) {
        sheet_.setText(row, column, cell.text);
        return;
    }
    sheet_.setNumber(row, column, cell.number);
    sheet_.setNumberFormat(row, column, numberFormat(cell.decimals));
}

void GridCells::write(int row, int column, const ExcelCell& cell)
{
    // As the number format shows it: the locale's decimal sign, no thousands separator.
    QLocale locale;
    // Without this a locale could group the digits, and 16000 would not look as it does in the
    // worksheet format "0.0".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = cell.text;
    if (cell.isNumber) {
        // A plain minus, as a spreadsheet's number format writes it (some locales use U+2212).
        text = locale.toString(cell.number, 'f', cell.decimals);
        text.replace(locale.negativeSign(), QStringLiteral("-"));
    }
    // An empty text removes the cell, so overwriting clears what stood there and the map holds
    // only cells with something to show. The method text gives an empty string for the others.
    if (text.isEmpty())
        cells_.erase({row, column});
    else
        cells_[{row, column}] = text;
}

QString GridCells::text(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QString() : it->second;
}

// Must follow the layout of the row writers. With every option on, a run from column 1 takes 5
// columns (name, three values, unit), and one from column 6 takes 3.
int CountCols(const ExcelResults_Class& s, int StartColumn)
{
    int n = s.DayAndNightValue == 1 ? 3 : 1;
    if (StartColumn == 1 && s.AddDescription == 1)
        ++n;
    if (StartColumn == 1 && s.AddSort == 1)
        ++n;
    return n;
}

int CountRows(const ExcelResults_Class& s)
{
    int n = s.AddProjectId == 1 ? 1 : 0;
    for (int k = 0; k < ExcelResults_Class::GroupCount; ++k) {
        if (s.topOrder(k) <= 0)
            continue;
        if (s.AddHeader == 1)
            ++n;
        // The group number is raised by one because itemCount and sub count groups from 1, while
        // topOrder counts from 0.
        for (int i = 0; i < s.itemCount(k + 1); ++i)
            if (s.sub(k + 1, i) > 0)
                ++n;
    }
    return n;
}

void Export(ExcelResults_Class& selection, const ExcelExportSources& sources, ExcelCells& cells, Prompt& prompt,
            int StartRad, int StartColumn)
{
    // The writer lives for this call only, so nothing but the selection carries over from one run
    // to the next.
    RunWriter(selection, sources, cells, prompt).Export(StartRad, StartColumn);
}

}  // namespace kr7
