/*
 * Turns a layer construction into a resistance sum, a cut U-value and a result text, and holds the
 * related sums for slabs, window texts, solar protection and facade writes. For a construction,
 * control runs from LayerResistanceSum, which looks its rows up in the material library, through
 * TruncatedUValue to UValueCaption. WriteConstructionFile and ReadConstructionFile depend on one
 * shared record order, so a change to one needs the same change in the other. Nothing is kept
 * between calls: results come from the arguments, and ApplyLayerUValue writes through the
 * references in its store.
 */
#include "model/envelope/uvalue_calc.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/envelope/material.h"

#include <algorithm>
#include <cmath>

namespace kr7::envelope {

LayerSlots MakeLayerSlots() { return LayerSlots({OuterSurfaceSlot, InnerSurfaceSlot}); }

float AirGapResistance(float d)
{
    if (d < 1)
        return 0;
    // The tests run upwards and include their upper limit, so each relies on the ones before it: 7
    // mm still gives 0.11, 7.5 mm gives 0.14.
    if (d <= 7)
        return 0.11f;
    if (d <= 15)
        return 0.14f;
    if (d <= 30)
        return 0.16f;
    if (d <= 100)
        return 0.17f;
    return 0.175f;
}

namespace {

constexpr std::int16_t ConductingType = 0;
constexpr std::int16_t AirGapType = 1;
constexpr std::int16_t ResistanceType = 2;

// The library entry of a row; a number outside the library counts as no material.
const MaterialSpec* materialOf(const LayerPart& row, Material& library)
{
    // The range check must come before the lookup, because the number may come straight from a
    // construction file. -1 passes as an index of its own.
    if (row.nr < -1 || row.nr > Material::MaxMaterials - 1)
        return nullptr;
    return library.Lists(row.nr).get();
}

bool isAirGap(const LayerPart& row, Material& library)
{
    const MaterialSpec* m = materialOf(row, library);
    return m && m->Types == AirGapType;
}

}  // namespace

// One pass from the outdoor side adds up the surfaces and the rows that exist. A run of air-gap
// rows is handled at its first row, by looking back for a material and then ahead for the row that
// closes it.
float LayerResistanceSum(const LayerSlots& layers, Material& library)
{
    float r = 0;
    if (layers(OuterSurfaceSlot).Exist)
        r = layers(OuterSurfaceSlot).Tjocklek;
    if (layers(InnerSurfaceSlot).Exist)
        r += layers(InnerSurfaceSlot).Tjocklek;
    for (int row = 0; row <= LayerRows - 1; ++row) {
        const LayerPart& slot = layers(row);
        if (!slot.Exist)
            continue;
        const MaterialSpec* m = materialOf(slot, library);
        if (!m)
            continue;
        if (m->Types == ConductingType) {
            // The huge value replaces the sum instead of being added. Later rows cannot change it
            // noticeably in single precision, and its U-value is cut to 0.
            if (m->Lambda <= 1e-25f)
                r = 1e20f;
            else
                r += slot.Tjocklek / m->Lambda / 1000;
        } else if (m->Types == ResistanceType) {
            // Such a material holds its resistance in Lambda, so the row's thickness plays no
            // part.
            if (m->Lambda <= 1e-25f)
                r = 1e20f;
            else
                r += m->Lambda;
        } else if (m->Types == AirGapType && row >= 1 && row <= LayerRows - 2) {
            // Rows that do not exist are passed over, so the neighbour on the outdoor side may lie
            // several rows away.
            int before = row - 1;
            while (before >= 0 && !layers(before).Exist)
                --before;
            // A gap row still in front here means that the run began in row 0, where no material
            // can stand before it; the run then counts nothing.
            if (before < 0 || isAirGap(layers(before), library))
                continue;
            float d = slot.Tjocklek;
            int current = row;
            while (current < LayerRows - 1) {
                int next = current + 1;
                while (next <= LayerRows - 1 && !layers(next).Exist)
                    ++next;
                if (next > LayerRows - 1)
                    break;  // nothing closes the gap on the indoor side
                // The resistance is taken once, for the summed thickness: gaps of 5 and 5 mm give
                // the 0.14 of 10 mm, not twice 0.11.
                if (!isAirGap(layers(next), library)) {
                    r += AirGapResistance(d);
                    break;
                }
                // Gap rows next to each other form one gap; the outer visit goes on behind them.
                d += layers(next).Tjocklek;
                current = next;
                // Moving the outer loop's counter keeps the merged rows from being visited, and
                // counted, a second time.
                row = next;
            }
        }
    }
    return r;
}

float TruncatedUValue(float resistance)
{
    if (resistance == 0)
        return 0;
    // The zero test above has to come first, since this division would otherwise give infinity.
    const float u = 1 / resistance;
    // Scaling in double and taking the floor cuts instead of rounding: R = 2.67 gives 0.37453,
    // then 374 thousandths, then 0.374. A value of exactly 1 belongs to the two-decimal band.
    if (u < 1)
        return static_cast<float>(std::floor(u * 1000.0) / 1000);
    if (u < 10)
        return static_cast<float>(std::floor(u * 100.0) / 100);
    return static_cast<float>(std::floor(u * 10.0) / 10);
}

QString UValueCaption(float resistance, const QLocale& locale)
{
    // A sum of 0 gets its own text, so it can be told from a huge resistance, whose U-value is cut
    // to "0".
    if (resistance == 0)
        return NoUValueCaption;
    return PlainText(DynamicValue(TruncatedUValue(resistance)), locale);
}

double LayerConductance(float thicknessMm, float lambda)
{
    // The tiny addend disappears in an ordinary thickness. At 0 mm it leaves 1e-28 m as the
    // divisor, so a lambda of 1 gives about 1e28.
    return double(lambda) / ((double(thicknessMm) + 1e-25) / 1000);
}

// ---------------------------------------------------------------- construction file

namespace {

// The record count that adds the first row's slot after the twelve records.
constexpr std::int16_t WholeConstructionRecords = LayerRows + 1;

void writeSlot(BinaryFile& file, const LayerPart& slot)
{
    // This field order is the file layout, and readSlot must follow it exactly.
    file.writeInteger(slot.nr);
    file.writeBoolean(slot.Exist);
    file.writeBoolean(slot.Editerad);
    file.writeSingle(slot.Tjocklek);
}

LayerPart readSlot(BinaryFile& file)
{
    LayerPart slot;
    slot.nr = file.readInteger();
    slot.Exist = file.readBoolean();
    slot.Editerad = file.readBoolean();
    slot.Tjocklek = file.readSingle();
    return slot;
}

}  // namespace

void WriteConstructionFile(BinaryFile& file, const ConstructionFileContent& c)
{
    file.writeInteger(c.outerOn ? 1 : 0);
    file.writeSingle(c.outerResistance);
    file.writeInteger(c.innerOn ? 1 : 0);
    file.writeSingle(c.innerResistance);
    // The reader accepts this count as its highest and takes it as the sign that the first row's
    // slot follows.
    file.writeInteger(WholeConstructionRecords);
    for (int i = 0; i < LayerRows; ++i) {
        file.writeCodedString(c.rowName[i]);
        file.writeSingle(c.rowThickness[i]);
        if (i + 1 < LayerRows) {
            writeSlot(file, c.rows[i + 1]);
        } else {
            // The slot after the last row is the inner surface.
            LayerPart inner;
            // A surface that is switched off is written here with thickness 0, while the header
            // keeps its resistance.
            inner.Exist = c.innerOn;
            inner.Tjocklek = c.innerOn ? c.innerResistance : 0;
            writeSlot(file, inner);
        }
    }
    // The first row's slot, which the twelve records leave out.
    file.writeCodedString(c.rowName[0]);
    file.writeSingle(c.rowThickness[0]);
    writeSlot(file, c.rows[0]);
}

bool ReadConstructionFile(BinaryFile& file, ConstructionFileContent& content)
{
    // Everything is read into a copy first: a damaged file leaves the construction as it was.
    ConstructionFileContent c = content;
    // The flags describe this read alone. A slot whose flag stays false still holds the caller's
    // row.
    c.slotRead.fill(false);
    try {
        c.outerOn = file.readInteger() != 0;
        c.outerResistance = file.readSingle();
        c.innerOn = file.readInteger() != 0;
        c.innerResistance = file.readSingle();
        const std::int16_t count = file.readInteger();
        // The count is checked before the loop, as it decides how many records are taken from the
        // file.
        if (count < 0 || count > WholeConstructionRecords)
            return false;
        // The thirteenth record is left out here because it names no further row; the arrays end
        // at twelve.
        c.recordCount = std::min<std::int16_t>(count, LayerRows);
        for (int i = 0; i < c.recordCount; ++i) {
            c.rowName[i] = file.readCodedString();
            c.rowThickness[i] = file.readSingle();
            // The slot is read even in the twelfth record, where it is dropped, so that the file
            // position reaches the next record.
            const LayerPart slot = readSlot(file);
            // The inner surface comes with the header's switch and resistance.
            if (i + 1 < LayerRows) {
                c.rows[i + 1] = slot;
                c.slotRead[i + 1] = true;
            }
        }
        if (count == WholeConstructionRecords) {
            // The name and thickness of the first row already came with record 0; these reads just
            // move past the repeated ones.
            file.readCodedString();
            file.readSingle();
            c.rows[0] = readSlot(file);
            c.slotRead[0] = true;
        }
    } catch (const FileError&) {
        return false;
    }
    // A surface resistance or a thickness that is no finite number is no value a construction has: such
    // a file is damaged, and the U-value would be none.
    if (file.firstNonFiniteAt() >= 0)
        return false;
    content = c;
    return true;
}

// ---------------------------------------------------------------- slab on ground

float SlabRfOption(int option)
{
    switch (option) {
    case 0: return 0.12f;
    case 1: return 1.0f;
    case 2: return 3.9f;
    default: return 0;
    }
}

float SlabLambdaOption(int option)
{
    switch (option) {
    case 0: return 1.4f;
    case 1: return 2.3f;
    case 2: return 3.0f;
    default: return 0;
    }
}

// Works out the characteristic width B and thickness d first, then chooses the relation by
// comparing them. The defaults give B = 2 * 234 / 100 = 4.68 and d = 2.3 * 1.13 = 2.599, so the
// logarithmic relation applies and U is about 0.504. Zero divisors give 0 instead of infinity.
SlabOnGroundResult SlabUValue(const SlabOnGroundInput& in)
{
    constexpr double pi = 3.1416;  // the value the relations were tabulated with
    SlabOnGroundResult out;
    const double lambda = in.lambda;
    out.B = in.perimeter != 0 ? double(in.area) * 2 / double(in.perimeter) : 0;
    if (in.inputMode == 0) {
        const double sum = double(in.ry) + (double(in.rf) + double(in.ri));
        // Tested in single precision, so a sum too small for a float counts as 0 as well.
        out.ufFromResistances = static_cast<float>(sum) != 0;
        if (out.ufFromResistances)
            out.uf = 1 / sum;
        out.d = lambda * sum;
    } else {
        out.d = in.uf != 0 ? lambda / double(in.uf) : 0;
    }
    if (out.d < out.B) {
        const double t = out.d != 0 ? pi * out.B / out.d + 1 : 0;
        // A negative input can make t negative, where the logarithm has no value: it counts as none.
        const double L = t > 0 ? std::log(t) : 0;
        const double denominator = pi * out.B + out.d;
        out.U = denominator != 0 ? 2 * lambda / denominator * L : 0;
    } else {
        // Reached when d is at least B: with B = 1 and d = 5.642, a lambda of 1.4 gives 1.4 /
        // 6.099 = 0.2296.
        const double denominator = 0.457 * out.B + out.d;
        out.U = denominator != 0 ? lambda / denominator : 0;
    }
    // Catches inputs that overflow or are no numbers themselves, which the zero checks let
    // through.
    if (!std::isfinite(out.U))
        out.U = 0;
    return out;
}

// ---------------------------------------------------------------- window library values

double WindowTypeValue(const QString& text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString other = decimal == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    QString t = text;
    // Two replacements are enough, as a range holds two numbers with one decimal sign each.
    for (int n = 0; n < 2; ++n) {
        const qsizetype at = t.indexOf(other);
        if (at < 0)
            break;
        t.replace(at, other.size(), decimal);
    }
    // The search starts at the second character, so a leading minus stays with its number: "-0,5"
    // has no dash to split at.
    const qsizetype dash = t.indexOf(QLatin1Char('-'), 1);
    if (dash >= 1)
        return (NumValueSimple(t.left(dash)) + NumValueSimple(t.mid(dash + 1))) / 2;
    return NumValueSimple(t);
}

// ---------------------------------------------------------------- standard solar protection

std::optional<StandardShade> StandardSolarProtection(int choice, int facade, float temp20, float temp80)
{
    // Must precede the table access below, which uses facade - 1 as an index.
    if (facade < 1 || facade > 4)
        return std::nullopt;
    // Factors by facade: winter direct, winter diffuse, summer direct, summer diffuse.
    static const float fixedDense[4][4] = {
        {1, 0.69f, 0.61f, 0.61f}, {1, 0.69f, 0.32f, 0.55f}, {1, 0.69f, 0.32f, 0.55f}, {1, 0.69f, 0.79f, 0.65f}};
    static const float fixedSparse[4][4] = {
        {1, 0.77f, 0.61f, 0.67f}, {1, 0.77f, 0.51f, 0.67f}, {1, 0.77f, 0.51f, 0.67f}, {1, 0.77f, 0.79f, 0.77f}};
    static const float awning[4][4] = {
        {1, 1, 0.39f, 0.46f}, {1, 1, 0.88f, 0.56f}, {1, 1, 0.89f, 0.56f}, {1, 1, 0.5f, 0.5f}};
    auto by = [facade](const float (&table)[4][4], float winterLimit, float summerLimit) {
        const float* f = table[facade - 1];
        return StandardShade{f[0], f[1], f[2], f[3], winterLimit, summerLimit};
    };
    switch (choice) {
    case 0: return StandardShade{1, 1, 1, 1, 0, 10};
    case 1: return StandardShade{0.5f, 0.5f, 0.5f, 0.5f, temp20, temp80};
    case 2: return by(fixedDense, temp20, temp80);
    case 3: return by(fixedSparse, temp20, temp80);
    // The awning has fixed limits and ignores both temperatures passed in.
    case 4: return by(awning, 15, 17);
    default: return std::nullopt;
    }
}

// ---------------------------------------------------------------- layer U-value into a building

bool ApplyLayerUValue(float v, const UValueParts& parts, UValueStore s, bool roof, bool slab)
{
    bool written = false;
    // A part needs both its tick and the caller's switch; a ticked roof with roof false is left
    // alone.
    if (roof && parts[0]) {
        s.roof(2) = v;
        written = true;
    }
    if (slab && parts[5]) {
        s.slab(2) = v;
        written = true;
    }
    const bool S = parts[1], E = parts[2], W = parts[3], N = parts[4];
    auto put = [&](int facade) {
        s.wall(facade, 2) = v;
        written = true;
    };
    if (S && E && W && N) {
        // The facades now share one value, which fits any grouping, so the grouping is not
        // touched.
        for (int f = 0; f <= 3; ++f)
            put(f);
    } else if ((S && N) || (E && W)) {
        int a = 1, b = 2;  // the pair that decides the grouping
        // South and north are tested first. A third facade ticked beside a complete pair is not
        // written and keeps its value.
        if (S && N) {
            put(0);
            put(3);
        } else {
            put(1);
            put(2);
            a = 0;
            b = 3;
        }
        // Compares the pair that was not written: 0.3 and 0.3 leave one value per pair, 0.3 and
        // 0.35 need one for each facade.
        const float difference = std::fabs(s.wall(a, 2) - s.wall(b, 2));
        s.grouping = difference < 0.0001f ? 2 : 4;
    } else if (S || E || W || N) {
        // Facade f sits at parts[f + 1], because element 0 is the roof.
        for (int f = 0; f <= 3; ++f)
            if (parts[f + 1])
                put(f);
        s.grouping = 4;
    }
    return written;
}

UValueParts WallWindowFacades(int option, const QString& activeControl)
{
    // The box arrays are named by the box and the row: "vns0_2" is vns0 of the U-value row.
    const QString box = activeControl.section(QLatin1Char('_'), 0, 0);
    UValueParts parts{};
    if (option == 1) {
        parts[1] = parts[2] = parts[3] = parts[4] = true;
    } else if (option == 2) {
        if (box == QLatin1String("vns0"))
            parts[1] = parts[4] = true;
        else if (box == QLatin1String("vov0"))
            parts[2] = parts[3] = true;
    } else if (option == 4) {
        const char* const facades[4] = {"vs0", "vo0", "vv0", "vn0"};
        // The whole box name is compared, so "vns0" matches none of the single facades.
        for (int f = 0; f < 4; ++f)
            if (box == QLatin1String(facades[f]))
                parts[std::size_t(f + 1)] = true;
    }
    return parts;
}

}  // namespace kr7::envelope
