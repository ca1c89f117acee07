#include "output/reports/construction_report.h"

#include "output/print/print_engine.h"
#include "output/print/print_table_row.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/envelope/omgivning.h"
#include "model/project/project_model.h"

#include <array>
#include <exception>

namespace kr7 {

namespace {

// The units of the number of floors and of the air leakage in the language chosen ("st", "oms/tim").
constexpr int PiecesText = 962, AirChangesText = 7541;

// The top of the shading block: below the last row of the building data (row 26 ends at 22.8), so that
// its white ground covers none of them.
constexpr double ShadingBlockTop = 23.2;

QString errorText(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

void PrintoutConstruction(PrintEngine& engine, const SheetHeaderSource& header, const ProjectModel& project)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        const envelope::BuildingValues& b = project.building;
        PrintBlanketHeader(engine, header, T(821));
        PrintDoEvents(25);

        FieldStyle heading;
        heading.LabelSize = 12;
        heading.ValueSize = 12;
        heading.LabelBold = true;
        heading.ValueBold = true;
        const struct {
            int text;
            double x, y;
        } headings[] = {{2495, 1.5, 6.5}, {620, 7, 6.3},    {618, 9.25, 6.3},  {619, 11.45, 6.3},
                        {617, 13.6, 6.3}, {0, 15.75, 6.3},  {2496, 7, 6.7},    {2496, 9.25, 6.7},
                        {2496, 11.45, 6.7}, {2496, 13.6, 6.7}, {1858, 15.75, 6.7}};
        for (const auto& h : headings)
            PrintField(engine, h.text == 0 ? QString() : T(h.text), QString(), h.x, h.y, 4, 0.6, heading);

        TableRowStyle rowStyle;  // 12 points, nothing bold or italic
        const auto row = [&](int r, int label, int kind, const std::array<float, 5>& v, const QString& unit) {
            PrintTableRow(engine, 2, kind, 5, T(label), {v[0], v[1], v[2], v[3], v[4], 0, 0, 0}, unit, 1, 7, 18, r,
                          rowStyle);
        };
        const auto facades = [](auto value, float roof) {
            return std::array<float, 5>{value(0), value(1), value(2), value(3), roof};
        };
        const QString m2 = QStringLiteral("[m²]");
        const QString uUnit = QStringLiteral("[W/°C·m²]");
        const QString none = QStringLiteral("[-]");
        row(1, 1866, 0, facades([&](int d) { return b.Kr_Wall(d, 0); }, b.Kr_Roof(0)), m2);
        row(2, 1945, 3, facades([&](int d) { return b.Kr_Wall(d, 1); }, b.Kr_Roof(1)), none);
        row(3, 2498, 0, facades([&](int d) { return b.Kr_Wall(d, 2); }, b.Kr_Roof(2)), uUnit);
        row(4, 2500, 0, facades([&](int d) { return b.Kr_Window(d, 0); }, b.Kr_Roof(3)), m2);
        row(5, 2501, 0, facades([&](int d) { return b.Kr_Window(d, 3); }, b.Kr_Roof(4)), QStringLiteral("[%]"));
        row(6, 2502, 0, facades([&](int d) { return b.Kr_Window(d, 1); }, b.Kr_Roof(5)), QStringLiteral("-"));
        row(7, 2503, 0, facades([&](int d) { return b.Kr_Window(d, 2); }, b.Kr_Roof(6)), uUnit);
        row(8, 2504, 1, facades([&](int d) { return float(b.Bl_Avskuggning(d)); }, float(b.Bl_Avskuggning(4))),
            QStringLiteral("-"));
        row(9, 2505, 1, facades([&](int) { return b.Lv_InternalShade; }, b.Lv_InternalShade), QStringLiteral("-"));
        // The shading factors under their own names: point 0 of each pair is the cold part of the year
        // (up to the start temperature), point 1 the warm part (from the stop temperature), as the
        // shading window and the calculation read them. So the direct factor of the warm period is
        // Kr_ShadeFaktorDir(.., 1) and the warm break temperature the stop temperature.
        row(10, 4325, 0, facades([&](int d) { return b.Kr_ShadeFaktorDir(d + 1, 1); }, b.Kr_ShadeFaktorDir(0, 1)), none);
        row(11, 4326, 0, facades([&](int d) { return b.Kr_ShadeFaktorDiff(d + 1, 1); }, b.Kr_ShadeFaktorDiff(0, 1)), none);
        // The break temperatures are outdoor temperatures: their unit is the degree, as in the block below.
        const QString degreesUnit = QStringLiteral("[°C]");
        row(12, 4327, 0, facades([&](int d) { return b.Kr_ShadeOnTemp(d + 1, 1); }, b.Kr_ShadeOnTemp(0, 1)), degreesUnit);
        row(13, 4328, 0, facades([&](int d) { return b.Kr_ShadeOnTemp(d + 1, 0); }, b.Kr_ShadeOnTemp(0, 0)), degreesUnit);
        row(14, 4323, 0, facades([&](int d) { return b.Kr_ShadeFaktorDir(d + 1, 0); }, b.Kr_ShadeFaktorDir(0, 0)), none);
        row(15, 4324, 0, facades([&](int d) { return b.Kr_ShadeFaktorDiff(d + 1, 0); }, b.Kr_ShadeFaktorDiff(0, 0)), none);
        row(16, 2506, 0, facades([&](int d) { return b.Kr_PortArea(d); }, -1.0f), m2);
        row(17, 2507, 0, facades([&](int d) { return b.Kr_PortUVal(d); }, -1.0f), uUnit);
        PrintDoEvents(50);

        // Building data, left half.
        const auto left = [&](int r, int label, float value, const QString& unit) {
            PrintTableRow(engine, 2, 0, 1, T(label), {value, 0, 0, 0, -1, 0, 0, 0}, unit, 1, 7, 9, r, rowStyle);
        };
        left(19, 2508, b.Kr_Totalyta, m2);
        left(20, 2509, b.Kr_VOLYM, QStringLiteral("[m³]"));
        if (b.Kr_Totalyta != 0.0f)
            left(21, 2511, b.Kr_VOLYM / b.Kr_Totalyta, QStringLiteral("[m]"));
        else
            left(21, 2511, -1.0f, QStringLiteral("[?]"));
        left(22, 1845, envelope::ShownAngle(project.envelope.omgivning.ByggnadsVinkel), QStringLiteral("[°]"));
        left(23, 2513, b.Kr_Floor(3), QStringLiteral("[") + T(PiecesText) + QLatin1Char(']'));
        left(24, 2515, b.Kr_Floor(0), m2);

        // Building data, right half.
        PrintField(engine, T(1904), QString(), 11, 17.8, 4, 0.6, heading);
        const auto right = [&](int r, int label, int kind, float value, double valueSize, const QString& unit) {
            TableRowStyle style;
            style.ValueSize = valueSize;
            PrintTableRow(engine, 2, kind, 1, T(label), {value, 0, 0, 0, 0, 0, 0, 0}, unit, 11, 16, 18, r, style);
        };
        right(20, 2490, 0, b.Kr_Base(0), 12, m2);
        right(21, 2498, 0, b.Kr_Base(2), 12, uUnit);
        right(22, 2516, 0, b.Kr_Base(3), 12, QStringLiteral("[°C]"));
        right(24, 2517, 6, b.Lv_MaxStoreEffekt, 10, none);
        right(25, 2518, 0, b.Kr_Leaking, 12, QStringLiteral("[") + T(AirChangesText) + QLatin1Char(']'));
        right(26, 2520, 0, b.Kr_Leakfakt, 12, none);

        // Shading block, when a facade has external shading (the roof's flag does not count).
        bool shaded = false;
        for (int d = 0; d <= 3; ++d)
            shaded = shaded || b.Bl_Avskuggning(d) != 0;
        if (!shaded)
            return;
        const double top = ShadingBlockTop;
        engine.PrintText(QString(), QString(), 1.5, top, 18, 1, 12, false, false, 1, 1);
        const bool defaults = b.Kr_ShadeOnTemp(1, 0) == -99.0f && b.Kr_ShadeOnTemp(1, 1) == -99.0f &&
                              b.Kr_ShadeFaktorDiff(1, 0) == 1.0f && b.Kr_ShadeFaktorDiff(1, 1) == 1.0f &&
                              b.Kr_ShadeFaktorDir(1, 0) == 1.0f && b.Kr_ShadeFaktorDir(1, 1) == 0.0f;
        if (defaults) {
            FieldStyle line;
            PrintField(engine, T(2529), QString(), 1.5, top + 0.1, 20, 0.6, line);
            return;
        }
        FieldStyle small;
        small.LabelSize = 8;
        const auto number = [](float v) { return PlainText(DynamicValue(v)); };
        const QString degrees = QStringLiteral("°C");
        const struct {
            QString label;
            double x, y, width;
        } lines[] = {
            {T(2521), 1.5, top + 0.1, 6},
            // Each value under its own name, as in the table above: warm is point 1, cold point 0.
            {T(2522) + number(b.Kr_ShadeOnTemp(1, 1)) + degrees, 7.5, top + 0.1, 4},
            {T(2523) + number(b.Kr_ShadeOnTemp(1, 0)) + degrees, 11.5, top + 0.1, 4},
            {T(2524), 1.5, top + 0.6, 6},
            {T(2525) + number(b.Kr_ShadeFaktorDir(1, 1)), 7.5, top + 0.6, 3},
            {T(2526) + number(b.Kr_ShadeFaktorDir(1, 0)), 10.5, top + 0.6, 3},
            {T(2527) + number(b.Kr_ShadeFaktorDiff(1, 1)), 13.5, top + 0.6, 3},
            {T(2528) + number(b.Kr_ShadeFaktorDiff(1, 0)), 16.5, top + 0.6, 3},
        };
        for (const auto& l : lines)
            PrintField(engine, l.label, QString(), l.x, l.y, l.width, 0.6, small);
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + errorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT CONSTRUCTION"));
    }
}

}  // namespace kr7
