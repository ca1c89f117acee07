// The unit's power and efficiency settings to and from the unit panel of the heat production system
// window, by control name, in one fixed order: each check box is set before its click handler runs,
// and the handler before the boxes it governs are filled.
#include "model/heatproduction/production_unit.h"

#include "core/base/conversions.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/unit_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// Bounds the rows written to the window's tables and the counts stored from it. A stored count of
// 300 fills rows 1 to 255 only.
constexpr int MaxPoints = 255;
// The number of options, not the last index. Writing refuses a value equal to it, and reading
// searches up to one less.
constexpr std::int16_t PowerTypes = 5;  // options 0..4
constexpr std::int16_t EffiTypes = 4;   // options 0..3

QString numberText(float value) { return PlainText(DynamicValue(value)); }

// Writes to the window; a control the window lacks is passed over.
struct ToForm {
    // Held by reference, so the writer must not outlive the window it was made for; here it lives
    // for a single call.
    UnitForm& f;

    void text(const QString& name, float value)
    {
        if (f.hasControl(name))
            f.setText(name, numberText(value));
    }
    void count(const QString& name, std::int16_t value)
    {
        if (f.hasControl(name))
            f.setText(name, QString::number(value));
    }
    void check(const QString& name, std::int16_t value)
    {
        if (!f.hasControl(name))
            return;
        f.setCheckValue(name, value);
        // The click is sent for a cleared box as well as a set one, so the handler runs for both
        // states. A box the window lacks gets neither the value nor the click.
        f.click(name);
    }
    void option(const QString& array, std::int16_t value, std::int16_t options)
    {
        // A kind the window has no option for selects none.
        if (value < 0 || value >= options)
            return;
        // Reached only for a value the array has. Of the five power types, 4 is selected and
        // clicked, while 5 or -1 has already returned, so no option handler runs for it.
        f.setOptionValue(array, value);
        f.optionClick(array, value);
    }
    void points(const QString& x, const QString& y, const Array<float, 1>& xs, const Array<float, 1>& ys, int n)
    {
        // Table rows and curve arrays both count from 1. A count of zero or below writes nothing,
        // and rows beyond the count keep what the table already shows.
        for (int i = 1; i <= std::min(n, MaxPoints); ++i) {
            f.setTable(x, i, xs(i));
            f.setTable(y, i, ys(i));
        }
    }
};

// Reads from the window into the unit; a control the window lacks leaves its field as it is.
struct FromForm {
    UnitForm& f;
    Prompt& prompt;
    const Texts& texts;

    // The box's number as a Single; a number beyond the Single's range keeps the field's value.
    void single(const QString& name, float& field)
    {
        if (!f.hasControl(name))
            return;
        const double v = NumValue(f.text(name), prompt, texts).toDouble();
        // Tested while still a double, because casting a value outside the float range is
        // undefined. 1e39 fails here and leaves the field alone, as does an infinity or NaN.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
            field = static_cast<float>(v);
    }
    // A point count, rounded (halves to even) and at most the 255 points a curve holds.
    void count(const QString& name, std::int16_t& field)
    {
        if (!f.hasControl(name))
            return;
        const double v = NumValue(f.text(name), prompt, texts).toDouble();
        // Clamped before the conversion so that the result fits 16 bits: 300 becomes 255 and
        // -40000 becomes -32768. A negative count is stored as it is, and the point loop then
        // reads no rows.
        if (std::isfinite(v))
            field = CInt(std::clamp(v, -32768.0, static_cast<double>(MaxPoints)));
    }
    void check(const QString& name, std::int16_t& field)
    {
        if (f.hasControl(name))
            field = f.checkValue(name);
    }
    std::int16_t option(const QString& array, std::int16_t options)
    {
        // Both ends of the search are inclusive, so five options are asked for as 0 to 4. The
        // result is returned, and the caller stores it whatever it is.
        return SelectedOptionIndex([&](std::int16_t i) { return f.optionValue(array, i); }, 0,
                                   static_cast<std::int16_t>(options - 1));
    }
    void points(const QString& x, const QString& y, Array<float, 1>& xs, Array<float, 1>& ys, int n)
    {
        // Takes n as given, so it must fit the curve arrays. Array rows past n are not cleared:
        // shortening a curve from 5 points to 3 leaves the old fourth and fifth values in place.
        for (int i = 1; i <= n; ++i) {
            xs(i) = f.table(x, i);
            ys(i) = f.table(y, i);
        }
    }
};

}  // namespace

void PrimärEnergiUnits::SetDataToForm(UnitForm& form) const
{
    ToForm w{form};
    // Written directly, without the presence test the writer's own methods make.
    form.setText(QStringLiteral("OptionText_0"), Name);
    form.SetPrior();
    w.check(QStringLiteral("selel"), NoLimitSolarCell);
    w.count(QStringLiteral("NrOfPointP"), NrOfSetPointP);
    w.points(QStringLiteral("TempP"), QStringLiteral("POwer"), TempP, POwer, NrOfSetPointP);
    w.option(QStringLiteral("PowerType"), PowerType, PowerTypes);
    // The box and the field have different names here. The pairing must match the one in
    // GetDataFromForm, or a value would come back into another field.
    w.text(QStringLiteral("PPower"), SPower);
    w.check(QStringLiteral("MinPowerCH"), MinPowerCH);
    w.text(QStringLiteral("MinPower"), MinPower);
    w.check(QStringLiteral("MaxPowerCH"), MaxPowerCH);
    w.text(QStringLiteral("MaxPower"), MaxPower);
    w.text(QStringLiteral("MaxXPower"), MaxXPower);
    w.check(QStringLiteral("MinPowerTempCH"), MinPowerTempCH);
    // Two names that differ by one final letter: this box holds MinTempP and the next one
    // MinTempPP. The maximum pair below follows the same pattern.
    w.text(QStringLiteral("MinPowerTemp"), MinTempP);
    w.text(QStringLiteral("MinPowerTempP"), MinTempPP);
    w.check(QStringLiteral("MaxPowerTempCH"), MaxPowerTempCH);
    w.text(QStringLiteral("MaxPowerTemp"), MaxTempP);
    w.text(QStringLiteral("MaxPowerTempP"), MaxTempPP);
    // The efficiency curve has its own count, so it may be longer or shorter than the power curve.
    w.count(QStringLiteral("NrOfPointE"), NrOfSetPointE);
    w.points(QStringLiteral("TempE"), QStringLiteral("Effi"), TempE, Effi, NrOfSetPointE);
    w.option(QStringLiteral("EffiType"), EffiType, EffiTypes);
    w.text(QStringLiteral("SEffi"), SEffi);
    w.check(QStringLiteral("MinEffiCH"), MinEffiCH);
    w.text(QStringLiteral("MinEffi"), MinEffi);
    w.check(QStringLiteral("MaxEffiCH"), MaxEffiCH);
    w.text(QStringLiteral("MaxEffi"), MaxEffi);
    w.check(QStringLiteral("MinEffiTempCH"), MinEffiTempCH);
    // As with the power limits, the plain name goes with the single-letter field, MinTempE, and
    // the name ending in E with MinTempEE.
    w.text(QStringLiteral("MinEffiTemp"), MinTempE);
    w.text(QStringLiteral("MinEffiTempE"), MinTempEE);
    w.check(QStringLiteral("MaxEffiTempCH"), MaxEffiTempCH);
    w.text(QStringLiteral("MaxEffiTemp"), MaxTempE);
    w.text(QStringLiteral("MaxEffiTempE"), MaxTempEE);
}

// Fields are replaced one by one as they are read, and no click is sent to the window. If a read
// throws part way, the fields before it already hold their new values.
void PrimärEnergiUnits::GetDataFromForm(UnitForm& form, Prompt& prompt, const Texts& texts)
{
    FromForm r{form, prompt, texts};
    Name = form.text(QStringLiteral("OptionText_0"));
    r.check(QStringLiteral("selel"), NoLimitSolarCell);
    // Must come before the points, since the field it updates is the number of rows read next.
    // Raising it from 3 to 5 makes the next call read rows 4 and 5 too.
    r.count(QStringLiteral("NrOfPointP"), NrOfSetPointP);
    r.points(QStringLiteral("TempP"), QStringLiteral("POwer"), TempP, POwer, NrOfSetPointP);
    PowerType = r.option(QStringLiteral("PowerType"), PowerTypes);
    r.single(QStringLiteral("PPower"), SPower);
    r.check(QStringLiteral("MinPowerCH"), MinPowerCH);
    // Read whether or not its check box is set, so a limit that is switched off still keeps its
    // number in the unit.
    r.single(QStringLiteral("MinPower"), MinPower);
    r.check(QStringLiteral("MaxPowerCH"), MaxPowerCH);
    r.single(QStringLiteral("MaxPower"), MaxPower);
    r.single(QStringLiteral("MaxXPower"), MaxXPower);
    r.check(QStringLiteral("MinPowerTempCH"), MinPowerTempCH);
    r.single(QStringLiteral("MinPowerTemp"), MinTempP);
    r.single(QStringLiteral("MinPowerTempP"), MinTempPP);
    r.check(QStringLiteral("MaxPowerTempCH"), MaxPowerTempCH);
    r.single(QStringLiteral("MaxPowerTemp"), MaxTempP);
    r.single(QStringLiteral("MaxPowerTempP"), MaxTempPP);
    r.count(QStringLiteral("NrOfPointE"), NrOfSetPointE);
    r.points(QStringLiteral("TempE"), QStringLiteral("Effi"), TempE, Effi, NrOfSetPointE);
    // Assigned on every read, unlike the boxes, which can leave their fields unchanged.
    EffiType = r.option(QStringLiteral("EffiType"), EffiTypes);
    r.single(QStringLiteral("SEffi"), SEffi);
    r.check(QStringLiteral("MinEffiCH"), MinEffiCH);
    r.single(QStringLiteral("MinEffi"), MinEffi);
    r.check(QStringLiteral("MaxEffiCH"), MaxEffiCH);
    r.single(QStringLiteral("MaxEffi"), MaxEffi);
    r.check(QStringLiteral("MinEffiTempCH"), MinEffiTempCH);
    r.single(QStringLiteral("MinEffiTemp"), MinTempE);
    r.single(QStringLiteral("MinEffiTempE"), MinTempEE);
    r.check(QStringLiteral("MaxEffiTempCH"), MaxEffiTempCH);
    r.single(QStringLiteral("MaxEffiTemp"), MaxTempE);
    r.single(QStringLiteral("MaxEffiTempE"), MaxTempEE);
}

}  // namespace kr7
