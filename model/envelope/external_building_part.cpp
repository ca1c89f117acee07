/*
 * Takes the space's inputs from defaults, a file, a window or another space, and solves its heat
 * balance one class at a time. GetATemp is the centre: it has CalcEff blend the seasonal columns
 * and the shading, finds the free temperature, applies outdoor-air cooling and the two limits, and
 * leaves the powers in heat_ and cool_. The blends live in the object and hold the last class
 * blended, so a calculation also changes what Save writes. Save and load walk one record order,
 * and SetForm and ReadForm share the box-name tables; change each pair together.
 */
#include "model/envelope/external_building_part.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/envelope/form_controls.h"

#include <QLocale>

#include <cmath>

namespace kr7::envelope {

ExternalBuildingPart::ExternalBuildingPart()
{
    // Every area starts at 0, so a new space conducts no heat until areas or air flows are
    // entered.
    for (int i = 0; i <= 4; ++i)
        setInput(i, 0, 1.0f, 0.5f, 0.2f, 0.3f, 0);
    setInput(5, 0, 0.05f, 0, 0, 0, 8);
    setInput(6, 0, 0.2f, 0, 0, 0, 20);
    const float low[4] = {5, 10, 5, 10};
    const float high[4] = {30, 40, 30, 40};
    for (int k = 0; k <= 3; ++k) {
        lowTemp_(k) = low[k];
        startCool_(k) = 20;
        stopCool_(k) = 30;
        maxTemp_(k) = high[k];
        airCooling_(k) = 0.5f;
        internalLoad_(k) = 10;
        internalLoadE_(k) = 10;
    }
}

void ExternalBuildingPart::setInput(int i, float area, float uval, float glas, float warm, float cold, float temp)
{
    area_(i) = area;
    uval_(i) = uval;
    glasPart_(i) = glas;
    shadeWarm_(i) = warm;
    shadeCold_(i) = cold;
    temp_(i) = temp;
}

// ------------------------------------------------------------------ filing

void ExternalBuildingPart::Save(BinaryFile& f) const
{
    // The area goes out twice, so a part takes nine singles and the block 7 * 36 = 252 bytes.
    for (int i = 0; i <= 6; ++i)
        for (float v : {area_(i), area_(i), uval_(i), glasPart_(i), shadeWarm_(i), shadeCold_(i), effShade_(i, 0),
                        effShade_(i, 1), temp_(i)})
            f.writeSingle(v);
    f.writeSingle(BuildingTemp);
    f.writeInteger(BuildingTempLogic);
    f.writeInteger(FlowTempLogic);
    // 201 classes with two singles each, 1608 bytes, heat before cool.
    for (int c = -100; c <= 100; ++c) {
        f.writeSingle(heat_(c));
        f.writeSingle(cool_(c));
    }
    // The blend columns -2 and -1 are stored too. spareValue_ enters no calculation here; it is
    // only carried from load to Save. 6 * 40 = 240 bytes bring the record to 2108.
    for (int k = -2; k <= 3; ++k)
        for (float v : {spareValue_(k), flowTemp_(k), flow_(k), lowTemp_(k), startCool_(k), stopCool_(k), maxTemp_(k),
                        airCooling_(k), internalLoad_(k), internalLoadE_(k)})
            f.writeSingle(v);
}

void ExternalBuildingPart::load(BinaryFile& f)
{
    // Both area slots land in area_, so the second one counts, and a later Save writes it to both.
    for (int i = 0; i <= 6; ++i)
        for (float* v : {&area_(i), &area_(i), &uval_(i), &glasPart_(i), &shadeWarm_(i), &shadeCold_(i),
                         &effShade_(i, 0), &effShade_(i, 1), &temp_(i)})
            *v = f.readSingle();
    BuildingTemp = f.readSingle();
    BuildingTempLogic = f.readInteger();
    FlowTempLogic = f.readInteger();
    for (int c = -100; c <= 100; ++c) {
        heat_(c) = f.readSingle();
        cool_(c) = f.readSingle();
    }
    for (int k = -2; k <= 3; ++k)
        for (float* v : {&spareValue_(k), &flowTemp_(k), &flow_(k), &lowTemp_(k), &startCool_(k), &stopCool_(k),
                         &maxTemp_(k), &airCooling_(k), &internalLoad_(k), &internalLoadE_(k)})
            *v = f.readSingle();
}

// Copies the inputs only: effShade_, heat_, cool_, spareValue_ and the blend columns keep what
// this object held before.
void ExternalBuildingPart::CopyOf(const ExternalBuildingPart& o)
{
    for (int i = 0; i <= 6; ++i)
        setInput(i, o.area_(i), o.uval_(i), o.glasPart_(i), o.shadeWarm_(i), o.shadeCold_(i), o.temp_(i));
    BuildingTemp = o.BuildingTemp;
    BuildingTempLogic = o.BuildingTempLogic;
    FlowTempLogic = o.FlowTempLogic;
    for (int k = 0; k <= 3; ++k) {
        flow_(k) = o.flow_(k);
        flowTemp_(k) = o.flowTemp_(k);
        lowTemp_(k) = o.lowTemp_(k);
        startCool_(k) = o.startCool_(k);
        stopCool_(k) = o.stopCool_(k);
        maxTemp_(k) = o.maxTemp_(k);
        airCooling_(k) = o.airCooling_(k);
        internalLoad_(k) = o.internalLoad_(k);
        internalLoadE_(k) = o.internalLoadE_(k);
    }
}

void ExternalBuildingPart::Scale(double factor)
{
    const auto times = [factor](float& v) { v = static_cast<float>(v * factor); };
    for (int i = 0; i <= 6; ++i)
        times(area_(i));
    // Starts at -2 so that the current blends stay in step with the columns they came from.
    // Conductances and gains grow alike, so the free temperature does not move.
    for (int k = -2; k <= 3; ++k) {
        times(flow_(k));
        times(internalLoad_(k));
        times(internalLoadE_(k));
    }
}

// ------------------------------------------------------------------ calculation

double ExternalBuildingPart::Mf_Interpol(double x, double a, double b, double v1, double v2)
{
    // The two end tests come before the division, so equal a and b never divide by zero.
    if (x <= a)
        return v1;
    if (x >= b)
        return v2;
    const double k = (x - b) / (a - b);
    return k * v1 + (1 - k) * v2;
}

// Gives only the weight of the a side, so that CalcEff can apply one weight to many values: with a
// = 20 and b = 70, x = 30 gives (30 - 70) / (20 - 70) = 0.8.
double ExternalBuildingPart::Mf_InterpolDel(double x, double a, double b)
{
    if (x <= a)
        return 1;
    if (x >= b)
        return 0;
    return (x - b) / (a - b);
}

double ExternalBuildingPart::ShadeOf(double warm, double cold, double t)
{
    if (t < -10)
        return cold;
    if (t > 20)
        return warm;
    // Share of the warm value: 0 at -10, 0.5 at 5 and 1 at 20, so the result has no jump at either
    // end.
    const double k = (t + 10) / 30;
    return k * warm + (1 - k) * cold;
}

// Net power flowing into the space when it is held at temp: positive is a surplus to be cooled
// away, negative a shortage to be heated. Each conductance is in W/K and multiplies its own
// temperature difference.
double ExternalBuildingPart::GetEff(double flowHeat, double uaWall, double uaBuild, double uaGround, double insolation,
                                    double power, double flowHeatTemp, double outTemp, double buildingTemp,
                                    double groundTemp, double temp)
{
    return uaWall * (outTemp - temp) + uaBuild * (buildingTemp - temp) + uaGround * (groundTemp - temp) + insolation +
           power + flowHeat * (flowHeatTemp - temp);
}

// Writes column g as w parts of column g1 and 1 - w parts of column g2.
void ExternalBuildingPart::Fix1(int g, int g1, int g2, double w)
{
    for (Array<float, 1>* a : {&flow_, &flowTemp_, &lowTemp_, &startCool_, &stopCool_, &maxTemp_, &airCooling_})
        (*a)(g) = static_cast<float>(w * (*a)(g1) + (1 - w) * (*a)(g2));
    // The two loads are summed here, so internalLoad_ of a blend column holds the total: 10 + 10 =
    // 20 W for a new space. internalLoadE_(g) is not written, and adding it again would count that
    // load twice.
    internalLoad_(g) = static_cast<float>(w * (internalLoad_(g1) + internalLoadE_(g1)) +
                                          (1 - w) * (internalLoad_(g2) + internalLoadE_(g2)));
}

// Day part 1 or 2 refreshes that blend alone, 0 refreshes both. The results overwrite those of the
// previous class.
void ExternalBuildingPart::CalcEff(int c, int dayPart, const AttachedSpaceContext& ctx)
{
    auto blend = [&](int d) {
        // Weight of the winter side: 1 up to 20 per cent of the year, 0 from 70, and 0.5 at 45.
        const double w = Mf_InterpolDel(ctx.Kv_CumPartOfYear(d, c), 20, 70);
        if (d == 1)
            Fix1(-1, 0, 2, w);
        else
            Fix1(-2, 1, 3, w);
        for (int i = 0; i <= 6; ++i)
            effShade_(i, d - 1) = static_cast<float>(w * shadeCold_(i) + (1 - w) * shadeWarm_(i));
    };
    if (dayPart == 1 || dayPart == 0)
        blend(1);
    if (dayPart == 2 || dayPart == 0)
        blend(2);
}

float ExternalBuildingPart::GetATemp(float tempInBuilding, float /*guessIndoorTemp*/, int d, int c,
                                     const AttachedSpaceContext& ctx)
{
    // Blend columns are the negated day part, -1 for day and -2 for night, so d has to be 1 or 2
    // here.
    const int k = -d;
    const double to = ctx.Kv_ClassOutTemp(d, c);
    // Must come before any read of column k or effShade_, which still hold the class calculated
    // last.
    CalcEff(c, d, ctx);
    double tb = 0;
    double tg = 0;
    if (BuildingTempLogic == 1) {
        tb = tempInBuilding;
        tg = ctx.building.Kr_Base(3);
    } else {
        tb = temp_(6);
        tg = temp_(5);
    }
    double henv = 0;
    for (int i = 0; i <= 4; ++i)
        henv += double(uval_(i)) * area_(i);
    const double hb = double(area_(6)) * uval_(6);
    const double hg = double(area_(5)) * uval_(5);
    // Turns the air flow into W/K, so that it adds up with the U * area terms.
    const double hair = double(flow_(k)) * 1215.6 / 1000.0;
    const double tair = FlowTempLogic == 1 ? double(ctx.Lv_ReturnAirTemp(ctx.USERDAY_I, 1, c)) : double(flowTemp_(k));
    // The day gets 0.7 of the solar gain and the night 0.3; s picks the matching column of
    // effShade_.
    const double f = d == 1 ? 0.7 : 0.3;
    const int s = d == 1 ? 0 : 1;
    double qsol = 0;
    for (int i = 0; i <= 4; ++i) {
        const float ag = glasPart_(i) * area_(i);
        // Parts without glass are skipped, so GetVstreck is not called for them.
        if (ag > 0) {
            const float toS = static_cast<float>(to);
            const double term = f * effShade_(i, s) * ag * (double(ctx.GetVstreck(i, 2, toS)) + ctx.GetVstreck(i, 1, toS));
            qsol += static_cast<float>(term);
        }
    }
    const double h = hair + henv + hb + hg;
    // Stands in when nearly nothing conducts heat and the division would fail. A new space then
    // passes its highest temperature, is held there, and shows its whole internal load as cooling.
    double t = 1000;
    if (std::fabs(h) >= 0.0001)
        t = (hair * tair + henv * to + hb * tb + hg * temp_(5) + internalLoad_(k) + qsol) / h;
    // Cleared first, because the paths below set at most one of them and an earlier result for the
    // class must not remain.
    heat_(c) = 0;
    cool_(c) = 0;
    if (t < lowTemp_(k)) {
        // The balance at the lowest temperature is a shortage, hence negative; the sign is turned
        // to store heating as a positive power.
        heat_(c) = static_cast<float>(-GetEff(hair, henv, hb, hg, qsol, internalLoad_(k), tair, to, tb, tg, lowTemp_(k)));
        return lowTemp_(k);
    }
    const double start = startCool_(k);
    const double stop = stopCool_(k);
    const double a = airCooling_(k);
    // Above stop the full share a applies, and only when it is colder outdoors: 39 inside, 25
    // outside and a = 0.5 give 32. The result is not allowed under start.
    if (t > stop) {
        if (t > to)
            t = (1 - a) * t + a * to;
        if (t < start)
            t = start;
    } else if (t > start) {
        if (t > to) {
            // The share climbs from 0 at start to a at stop. Here t is above start and not above
            // stop, so the divisor is positive. With limits 20 and 30, t = 29 and a = 0.5 give e =
            // 0.45.
            const double e = a * (t - start) / (stop - start);
            t = (1 - e) * t + e * to;
        }
        if (t < start)
            t = start;
    }
    if (t > maxTemp_(k)) {
        // The whole surplus at the highest temperature; outdoor-air cooling only decides whether
        // this point is reached.
        cool_(c) = static_cast<float>(GetEff(hair, henv, hb, hg, qsol, internalLoad_(k), tair, to, tb, tg, maxTemp_(k)));
        return maxTemp_(k);
    }
    return static_cast<float>(t);
}

float ExternalBuildingPart::MaxCalcTemp(int dayPart, float inBuildingTemp, float guessTemp, float outDoorTemp,
                                        const AttachedSpaceContext& ctx)
{
    // The temperature merely selects a half-degree class, and GetATemp then reads the class's own
    // outdoor temperature. Classes end at -100 and 100, so it has to lie within about -50 to 50.
    const int c = CInt(2.0 * double(outDoorTemp));
    return GetATemp(inBuildingTemp, guessTemp, dayPart, c, ctx);
}

// ------------------------------------------------------------------ window transfer

namespace {

// SetForm and ReadForm pair these names by position with their member lists, so all three must
// keep the same order.
const char* const kPartBoxes[] = {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
const char* const kColumnBoxes[] = {"flow",    "FlowTemp",   "LowTemp",      "StartAirtempcooltemp", "StopAirtempcooltemp",
                                    "Maxtemp", "AirCooling", "Internalload", "InternalloadE"};

QString singleText(float v) { return PlainText(DynamicValue(v)); }

// The record asks its decimal-sign questions in English, in its own words, whatever the language of the
// window. Group separators are not accepted, so a typed "2,5" never reads as 25 under a point locale.
NumValueAWords recordWords()
{
    NumValueAWords words;
    words.commaInForce =
        QStringLiteral("Precent settin for decimal sign is , here is a . used. Do you whant to change to a ,?");
    words.pointInForce =
        QStringLiteral("Precent settin for decimal sign is . here is a , used. Do you whant to change to a .?");
    words.title = QStringLiteral("Decimalsign");
    words.icon = Icon::Question;
    words.groupSeparators = false;
    return words;
}

// A text box as a Single; anything unreadable reads as 0.
float readBox(InputControl* box, Prompt& prompt)
{
    return static_cast<float>(NumValue_A(*box, prompt, QLocale::system(), recordWords()).toDouble());
}

}  // namespace

void ExternalBuildingPart::SetForm(FormControls& form) const
{
    const Array<float, 1>* parts[] = {&area_, &uval_, &glasPart_, &shadeWarm_, &shadeCold_, &temp_};
    for (int i = 0; i <= 6; ++i)
        for (int n = 0; n < 6; ++n)
            if (InputControl* box = form.control(QLatin1String(kPartBoxes[n]), i))
                box->setText(singleText((*parts[n])(i)));
    form.setValue(QStringLiteral("BuildingtempLoc"), -1, BuildingTempLogic);
    form.setValue(QStringLiteral("FlowTempLoc"), -1, FlowTempLogic);
    const Array<float, 1>* cols[] = {&flow_, &flowTemp_, &lowTemp_, &startCool_, &stopCool_,
                                     &maxTemp_, &airCooling_, &internalLoad_, &internalLoadE_};
    // Only the four entered columns are shown; the blends are calculated and have no boxes.
    for (int k = 0; k <= 3; ++k)
        for (int n = 0; n < 9; ++n)
            if (InputControl* box = form.control(QLatin1String(kColumnBoxes[n]), k))
                box->setText(singleText((*cols[n])(k)));
}

// An input whose control is absent keeps its value, whereas a box that is present but unreadable
// sets it to 0.
void ExternalBuildingPart::ReadForm(FormControls& form, Prompt& prompt, const Texts& /*texts*/)
{
    Array<float, 1>* parts[] = {&area_, &uval_, &glasPart_, &shadeWarm_, &shadeCold_, &temp_};
    for (int i = 0; i <= 6; ++i)
        for (int n = 0; n < 6; ++n)
            if (InputControl* box = form.control(QLatin1String(kPartBoxes[n]), i))
                (*parts[n])(i) = readBox(box, prompt);
    if (InputControl* check = form.control(QStringLiteral("BuildingtempLoc")))
        BuildingTempLogic = check->value();
    if (InputControl* check = form.control(QStringLiteral("FlowTempLoc")))
        FlowTempLogic = check->value();
    Array<float, 1>* cols[] = {&flow_, &flowTemp_, &lowTemp_, &startCool_, &stopCool_,
                               &maxTemp_, &airCooling_, &internalLoad_, &internalLoadE_};
    for (int k = 0; k <= 3; ++k)
        for (int n = 0; n < 9; ++n)
            if (InputControl* box = form.control(QLatin1String(kColumnBoxes[n]), k))
                (*cols[n])(k) = readBox(box, prompt);
}

}  // namespace kr7::envelope
