// make_import_samples: writes the sample workbooks of the building import, one per language, through the
// program's own workbook layer. The files in data/Import are made with it:
//
//     make_import_samples OUTPUT_FOLDER
//
// Each workbook has the sheet "BYGGNAD" in the import's layout: a label in column A and a unit in
// column E beside every row the import reads, and the values of the four layouts in columns F
// ("Orginal"), G ("Tuning values"), H ("BBR 22") and I ("BBR 19"). The building is an example: a
// two-storey office of 600 m² (30 m by 10 m, 3.5 m a storey) in Stockholm. Its original fabric has
// U-values typical of Swedish offices of the 1970s; the BBR columns carry U-values of the order that
// Boverket's building regulations BBR 22 (BFS 2015:3) and BBR 19 (BFS 2011:26) lead to for premises.
// The tuning column is the original building with the air leakage adjusted, as a measured building
// would be. Exit code 0 when both files were written, 1 otherwise.
#include "output/office/workbook.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <vector>

using namespace kr7;

namespace {

struct Row {
    int row;
    const char* sv;
    const char* en;
    const char* unit;  // "svensk|English" where the languages differ
    double f, g, h, i;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {4, "Total golvarea", "Total floor area", "m²", 600, 600, 600, 600},
        {6, "Byggnadens volym", "Volume of the building", "m³", 1800, 1800, 1800, 1800},
        {7, "Antal våningsplan ovan mark", "Number of storeys above ground", "st|pcs", 2, 2, 2, 2},
        {8, "Luftläckage", "Air leakage", "oms/h|ach", 0.15, 0.1, 0.05, 0.05},
        {9, "Luftläckage vid 20 K", "Air leakage at 20 K", "oms/h|ach", 0.2, 0.15, 0.08, 0.08},
        {14, "Fasadarea söder inkl. fönster", "Facade area south incl. windows", "m²", 210, 210, 210, 210},
        {15, "Fasadarea öster inkl. fönster", "Facade area east incl. windows", "m²", 70, 70, 70, 70},
        {16, "Fasadarea väster inkl. fönster", "Facade area west incl. windows", "m²", 70, 70, 70, 70},
        {17, "Fasadarea norr inkl. fönster", "Facade area north incl. windows", "m²", 210, 210, 210, 210},
        {18, "U-värde vägg söder", "U-value wall south", "W/m²°C", 0.35, 0.35, 0.18, 0.18},
        {19, "U-värde vägg öster", "U-value wall east", "W/m²°C", 0.35, 0.35, 0.18, 0.18},
        {20, "U-värde vägg väster", "U-value wall west", "W/m²°C", 0.35, 0.35, 0.18, 0.18},
        {21, "U-värde vägg norr", "U-value wall north", "W/m²°C", 0.35, 0.35, 0.18, 0.18},
        {22, "Tyngd vägg söder (1 lätt, 2 medel, 3 tung)", "Heaviness wall south (1 light, 2 medium, 3 heavy)", "", 2, 2, 2, 2},
        {23, "Tyngd vägg öster (1 lätt, 2 medel, 3 tung)", "Heaviness wall east (1 light, 2 medium, 3 heavy)", "", 2, 2, 2, 2},
        {24, "Tyngd vägg väster (1 lätt, 2 medel, 3 tung)", "Heaviness wall west (1 light, 2 medium, 3 heavy)", "", 2, 2, 2, 2},
        {25, "Tyngd vägg norr (1 lätt, 2 medel, 3 tung)", "Heaviness wall north (1 light, 2 medium, 3 heavy)", "", 2, 2, 2, 2},
        {27, "Fönsterarea söder", "Window area south", "m²", 50, 50, 50, 50},
        {28, "Fönsterarea öster", "Window area east", "m²", 10, 10, 10, 10},
        {29, "Fönsterarea väster", "Window area west", "m²", 10, 10, 10, 10},
        {30, "Fönsterarea norr", "Window area north", "m²", 40, 40, 40, 40},
        {31, "Glasandel fönster söder", "Glass part of the windows south", "%", 70, 70, 75, 75},
        {32, "Glasandel fönster öster", "Glass part of the windows east", "%", 70, 70, 75, 75},
        {33, "Glasandel fönster väster", "Glass part of the windows west", "%", 70, 70, 75, 75},
        {34, "Glasandel fönster norr", "Glass part of the windows north", "%", 70, 70, 75, 75},
        {35, "U-värde fönster söder", "U-value windows south", "W/m²°C", 2.5, 2.5, 1.2, 1.3},
        {36, "U-värde fönster öster", "U-value windows east", "W/m²°C", 2.5, 2.5, 1.2, 1.3},
        {37, "U-värde fönster väster", "U-value windows west", "W/m²°C", 2.5, 2.5, 1.2, 1.3},
        {38, "U-värde fönster norr", "U-value windows north", "W/m²°C", 2.5, 2.5, 1.2, 1.3},
        {39, "Solfaktor fönster söder", "Solar factor windows south", "%", 60, 60, 50, 50},
        {40, "Solfaktor fönster öster", "Solar factor windows east", "%", 60, 60, 50, 50},
        {41, "Solfaktor fönster väster", "Solar factor windows west", "%", 60, 60, 50, 50},
        {42, "Solfaktor fönster norr", "Solar factor windows north", "%", 60, 60, 50, 50},
        {72, "Takarea", "Roof area", "m²", 300, 300, 300, 300},
        {73, "U-värde tak", "U-value roof", "W/m²°C", 0.2, 0.2, 0.13, 0.13},
        {74, "Tyngd tak (1 lätt, 2 medel, 3 tung)", "Heaviness roof (1 light, 2 medium, 3 heavy)", "", 2, 2, 2, 2},
        {75, "Takfönsterarea", "Roof window area", "m²", 0, 0, 0, 0},
        {76, "Glasandel takfönster", "Glass part of the roof windows", "%", 70, 70, 75, 75},
        {77, "U-värde takfönster", "U-value roof windows", "W/m²°C", 2.0, 2.0, 1.2, 1.3},
        {78, "Solfaktor takfönster (andel)", "Solar factor roof windows (fraction)", "", 0.6, 0.6, 0.5, 0.5},
        {87, "Grundarea (platta på mark)", "Base area (slab on ground)", "m²", 300, 300, 300, 300},
        {88, "U-värde grund", "U-value base", "W/m²°C", 0.3, 0.3, 0.15, 0.15},
        {89, "Temperatur under grunden", "Temperature below the base", "°C", 8, 8, 8, 8},
    };
    return r;
}

office::Workbook sample(bool swedish)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet(QStringLiteral("BYGGNAD"));
    auto text = [swedish](const char* sv, const char* en) { return QString::fromUtf8(swedish ? sv : en); };
    s.setText(1, 1, text("Byggnadsdata för import till KR7", "Building data for import into KR7"));
    s.setBold(1, 1);
    s.setText(2, 1, text("Beskrivning", "Description"));
    s.setText(2, 5, text("Enhet", "Unit"));
    s.setText(2, 6, text("Orginal", "Original"));
    s.setText(2, 7, text("Justerade värden", "Tuning values"));
    s.setText(2, 8, QStringLiteral("BBR 22"));
    s.setText(2, 9, QStringLiteral("BBR 19"));
    for (int c : {1, 5, 6, 7, 8, 9})
        s.setBold(2, c);
    for (const Row& r : rows()) {
        s.setText(r.row, 1, text(r.sv, r.en));
        // A unit of its own in each language is written "svensk|English".
        const QStringList unit = QString::fromUtf8(r.unit).split(QLatin1Char('|'));
        if (!unit.front().isEmpty())
            s.setText(r.row, 5, swedish || unit.size() == 1 ? unit.front() : unit.back());
        const double values[] = {r.f, r.g, r.h, r.i};
        for (int c = 0; c < 4; ++c)
            s.setNumber(r.row, 6 + c, values[c]);
    }
    s.setText(99, 1, text("Ort (standardklimat)", "Place (standard climate)"));
    for (int c = 6; c <= 9; ++c)
        s.setText(99, c, QStringLiteral("Stockholm"));
    s.setColumnWidth(1, 48);
    for (int c = 6; c <= 9; ++c)
        s.setColumnWidth(c, 16);
    return book;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_import_samples OUTPUT_FOLDER\n");
        return 1;
    }
    const QDir folder(args[1]);
    int failures = 0;
    for (const auto& [swedish, name] : {std::pair{true, "BYGGNAD [Svenska].xlsx"}, std::pair{false, "BYGGNAD [English].xlsx"}}) {
        QString error;
        const QString path = folder.filePath(QString::fromUtf8(name));
        if (!office::WriteXlsx(sample(swedish), path, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
