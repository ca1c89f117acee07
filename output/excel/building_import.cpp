#include "output/excel/building_import.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "model/project/project_model.h"
#include "output/office/workbook.h"

#include <cmath>
#include <limits>

namespace kr7 {

QChar ImportValueColumn(int option)
{
    static constexpr char columns[] = {'F', 'G', 'H', 'I'};
    return QLatin1Char(option >= 0 && option <= 3 ? columns[option] : 'F');
}

float ImportHeaviness(int code)
{
    static constexpr float values[] = {0.05f, 0.02f, 0.0075f};
    return code >= 1 && code <= 3 ? values[code - 1] : 0.0f;
}

namespace {

// The cells of one column in the order the layout lists them; the first bad one stops the read.
class ColumnReader {
public:
    ColumnReader(const office::Sheet& sheet, QChar column) : sheet_(sheet), column_(column.toLatin1() - 'A' + 1), letter_(column) {}

    std::optional<float> number(int row)
    {
        const QVariant v = sheet_.value(row, column_);
        if (!v.isValid() || v.isNull())
            return 0.0f;
        const std::optional<double> n = sheet_.number(row, column_);
        if (!n || !std::isfinite(*n) || std::fabs(*n) > double(std::numeric_limits<float>::max()))
            return fail(ImportFault::NotANumber, row);
        return float(*n);
    }

    std::optional<float> heaviness(int row)
    {
        const QVariant v = sheet_.value(row, column_);
        const std::optional<double> n = v.isValid() && !v.isNull() ? sheet_.number(row, column_) : std::nullopt;
        // Rounded as an Integer, halves to the even neighbour: 2.5 is code 2, 3.5 is code 4.
        if (!n || !(*n > -32768.0 && *n < 32767.0))
            return fail(ImportFault::BadHeaviness, row);
        const int code = CInt(*n);
        if (code < 1 || code > 3)
            return fail(ImportFault::BadHeaviness, row);
        return ImportHeaviness(code);
    }

    QString text(int row) const { return sheet_.text(row, column_).trimmed(); }

    std::nullopt_t fail(ImportFault::Kind kind, int row)
    {
        fault = ImportFault{kind, QString(letter_) + QString::number(row)};
        return std::nullopt;
    }

    ImportFault fault;

private:
    const office::Sheet& sheet_;
    int column_;
    QChar letter_;
};

}  // namespace

std::optional<ImportedBuilding> ReadImportSheet(const office::Sheet& sheet, QChar column, ImportFault* fault)
{
    ColumnReader r(sheet, column);
    ImportedBuilding b;
    // Cells are read in the layout's order; after the first bad one nothing more is read.
    bool ok = true;
    auto read = [&](float& target, std::optional<float> value) {
        if (ok && value)
            target = *value;
        else
            ok = false;
    };
    auto number = [&](float& target, int row) { if (ok) read(target, r.number(row)); };
    auto heaviness = [&](float& target, int row) { if (ok) read(target, r.heaviness(row)); };

    number(b.Kr_Totalyta, 4);
    number(b.Kr_VOLYM, 6);
    number(b.floors, 7);
    // The area per floor is the total area over the number of floors above ground.
    if (ok && b.floors == 0) {
        r.fail(ImportFault::NoFloors, 7);
        ok = false;
    }
    if (ok) {
        b.floorArea = b.Kr_Totalyta / b.floors;
        // A number of floors close to 0 gives an area per floor beyond what the project holds.
        if (!std::isfinite(b.floorArea)) {
            r.fail(ImportFault::NoFloorArea, 7);
            ok = false;
        }
    }
    number(b.Kr_Leaking, 8);
    number(b.Kr_Leaking2, 9);
    for (int f = 0; f <= 3; ++f)
        number(b.wall(f, 0), 14 + f);
    for (int f = 0; f <= 3; ++f)
        heaviness(b.wall(f, 1), 22 + f);
    for (int f = 0; f <= 3; ++f)
        number(b.wall(f, 2), 18 + f);
    for (int f = 0; f <= 3; ++f)
        number(b.window(f, 0), 27 + f);
    for (int f = 0; f <= 3; ++f)
        number(b.window(f, 3), 31 + f);
    for (int f = 0; f <= 3; ++f)
        number(b.window(f, 2), 35 + f);
    // The sheet gives the facade windows' solar factors in per cent; the project keeps fractions.
    for (int f = 0; f <= 3; ++f) {
        number(b.window(f, 1), 39 + f);
        b.window(f, 1) /= 100.0f;
    }
    number(b.roof(0), 72);
    heaviness(b.roof(1), 74);
    number(b.roof(2), 73);
    number(b.roof(3), 75);
    number(b.roof(4), 76);
    // The roof window's solar factor stands on the sheet as the project keeps it.
    number(b.roof(5), 78);
    number(b.roof(6), 77);
    number(b.baseArea, 87);
    number(b.baseU, 88);
    number(b.baseTemp, 89);
    if (!ok) {
        if (fault)
            *fault = r.fault;
        return std::nullopt;
    }
    b.place = r.text(99);
    return b;
}

QString ImportFaultText(const ImportFault& fault, const Texts& texts)
{
    const int n = fault.kind == ImportFault::BadHeaviness  ? ImportBadHeavinessText
                  : fault.kind == ImportFault::NoFloors    ? ImportNoFloorsText
                  : fault.kind == ImportFault::NoFloorArea ? ImportNoFloorAreaText
                                                           : ImportNotANumberText;
    return texts.Strings(n).arg(fault.cell);
}

int FindImportPlace(const QStringList& names, const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return 0;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].contains(wanted, Qt::CaseInsensitive))
            return i + 1;
    return 0;
}

void ApplyImportedBuilding(const ImportedBuilding& in, ProjectModel& project)
{
    envelope::BuildingValues& b = project.building;
    // Marks the geometry editor also sets when it derives these values from the drawn building.
    constexpr std::int16_t derived = 4;
    b.Kr_Totalyta = in.Kr_Totalyta;
    b.Kr_VOLYM = in.Kr_VOLYM;
    project.kr.Bl_VolChange = -1;
    b.Kr_Floor(0) = in.floorArea;
    b.Kr_Floor(1) = in.Kr_Totalyta;
    b.Kr_Floor(2) = in.Kr_Totalyta;
    b.Kr_Floor(3) = in.floors;
    // The area is given as a whole, not per storey.
    project.kr.AreaPerPlaneMode = 0;
    b.Kr_Leaking = in.Kr_Leaking;
    b.Kr_Leaking2 = in.Kr_Leaking2;
    for (int j = 0; j <= 2; ++j)
        b.Bl_Wall(j) = derived;
    for (int j = 0; j <= 3; ++j)
        b.Bl_Window(j) = derived;
    for (int f = 0; f <= 3; ++f) {
        for (int j = 0; j <= 2; ++j)
            b.Kr_Wall(f, j) = in.wall(f, j);
        for (int j = 0; j <= 3; ++j)
            b.Kr_Window(f, j) = in.window(f, j);
    }
    for (int j = 0; j <= 6; ++j)
        b.Kr_Roof(j) = in.roof(j);
    b.Kr_Roof(7) = 0;
    b.Kr_Roof(8) = 0;
    b.Kr_Base(0) = in.baseArea;
    b.Kr_Base(1) = -999;
    b.Kr_Base(2) = in.baseU;
    b.Kr_Base(3) = in.baseTemp;
    project.kr.Kr_BaseFloor_AirInfluence = 0;
    envelope::GroundSlab_Class& slab = project.envelope.ProjectEnvelope.Base.GroundSlab;
    slab.Area = in.baseArea;
    slab.Uval = in.baseU;
    slab.GroundTemp = in.baseTemp;
    slab.AirInfluence = 0;
}

}  // namespace kr7
