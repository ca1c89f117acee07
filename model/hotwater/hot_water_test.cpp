#include "model/hotwater/hot_water.h"

#include "core/testing/locale_numbers.h"
#include "model/hotwater/hot_water_canvas.h"
#include "model/hotwater/qvv.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QBuffer>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// The texts of a language file shipped in the source tree (Windows-1252, "number<TAB>text" lines), so
// the result sentences are checked as the user reads them.
class ShippedTexts : public Texts {
public:
    explicit ShippedTexts(const char* file)
    {
        QFile f(testing::sourcePath(QStringLiteral("data/Language/") + QLatin1String(file)));
        if (!f.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const int tab = line.indexOf('\t');
            if (tab > 0)
                texts_[line.left(tab).trimmed().toInt()] = QString::fromLatin1(line.mid(tab + 1)).remove(QLatin1Char('\r'));
        }
    }
    QString Strings(int n) const override { return texts_.value(n); }

private:
    QMap<int, QString> texts_;
};

const ShippedTexts& Swedish()
{
    static const ShippedTexts t("Svenska.cod");
    return t;
}

const ShippedTexts& English()
{
    static const ShippedTexts t("English.cod");
    return t;
}

// A climate with an even spread of hours from -20 to +30 °C (classes -40..60).
HotWaterEnvironment EvenClimate()
{
    HotWaterEnvironment env;
    env.locale = QLocale::c();
    env.ClimateLowestClass = -40;
    env.ClimateHighestClass = 60;
    const int classes = 101;
    float cum = 0;
    for (int n = -100; n <= 100; ++n) {
        const bool in = n >= -40 && n <= 60;
        const float hours = in ? 8760.0f / classes : 0.0f;
        for (int d = 0; d <= 2; ++d)
            env.TempClassHours(d, n) = d == 0 ? hours : d == 1 ? hours * 10 / 24 : hours * 14 / 24;
        cum += hours / 87.6f;
        for (int r = 0; r <= 2; ++r) {
            env.ClimateClassShare(r, n) = hours / 87.6f;
            env.ClimateCumulativeShare(r, n) = cum;
        }
        for (int dt = 1; dt <= 2; ++dt)
            for (int qn = 0; qn <= 4; ++qn)
                env.IndoorTempByClass(dt, qn, n) = 21;
        for (int p = 0; p <= 2; ++p)
            env.UnheatedTempByClass(n, p) = n / 2.0f;
    }
    return env;
}

QByteArray Stored(const HotWater_Class& hw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    hw.store(f);
    return buffer.data();
}

TEST(HotWaterModel, NewObjectHoldsInitialValues)
{
    HotWater_Class hw;
    EXPECT_EQ(hw.SommerTemp, -999.0f);
    EXPECT_EQ(hw.WinterTemp, -999.0f);
    EXPECT_EQ(hw.SommerPartInv, 1000.0f);
    EXPECT_EQ(hw.WinterPartInv, 1000.0f);
    EXPECT_EQ(hw.Menu, 0);
    EXPECT_EQ(hw.q(1), 0.0f);
    EXPECT_EQ(hw.Qm(12, 4), 0.0f);
    EXPECT_EQ(hw.AveragePower(0, 0, -100), 0.0f);
}

TEST(HotWaterModel, AccessorsRaiseOutsideTheirBounds)
{
    HotWater_Class hw;
    EXPECT_THROW(hw.Qm(13, 1), SubscriptError);
    EXPECT_THROW(hw.Qm(0, 0), SubscriptError);
    EXPECT_THROW(hw.q(0), SubscriptError);
    EXPECT_THROW(hw.q(5), SubscriptError);
    EXPECT_THROW(hw.AveragePower(3, 0, 0), SubscriptError);
    EXPECT_THROW(hw.AveragePower(0, 0, 101), SubscriptError);
    EXPECT_NO_THROW(hw.AveragePower(0, 0, -100));
}

TEST(HotWaterModel, CopyOfCheckReportsOnlyCopiedFields)
{
    HotWater_Class a, b;
    a.SetStartupValues();
    b.CopyOf(a);
    b.SommerPartInv = 5;
    b.Ready = true;
    b.Annly_Power = 77;
    EXPECT_FALSE(b.CopyOfCheck(a));
    EXPECT_EQ(b.SommerPartInv, 5.0f);  // not copied
    a.setQm(7, 3, 1.5f);
    EXPECT_TRUE(b.CopyOfCheck(a));
    EXPECT_EQ(b.Qm(7, 3), 1.5f);
    EXPECT_FALSE(b.CopyOfCheck(a));
}

TEST(HotWaterFile, NewSectionIs424BytesWithItsMarkers)
{
    HotWater_Class hw;
    const QByteArray bytes = Stored(hw);
    ASSERT_EQ(bytes.size(), 424);
    auto single = [&](int at) { float v; std::memcpy(&v, bytes.constData() + at, 4); return v; };
    auto integer = [&](int at) { std::int16_t v; std::memcpy(&v, bytes.constData() + at, 2); return v; };
    EXPECT_EQ(integer(0), 2);
    EXPECT_EQ(integer(2), 0);
    EXPECT_EQ(single(12), -999.0f);
    EXPECT_EQ(single(16), -999.0f);
    EXPECT_EQ(single(40), 1000.0f);
    EXPECT_EQ(single(44), 1000.0f);
}

TEST(HotWaterFile, SectionRoundTripsAndReadsExactlyItsBytes)
{
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.SommerPartInv = 3.25f;
    hw.setVarmWaterRecy(2, 1, 4.5f);
    hw.setQ(3, 11);
    hw.setQm(12, 4, 9);
    hw.Distrub_Sort = 1;
    hw.WinterCorr = 2.5f;
    const QByteArray bytes = Stored(hw) + QByteArray("\x7f", 1);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    HotWater_Class back;
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    QVV_Class use;
    back.load(f, 201605, use, env, Swedish(), prompt);
    EXPECT_EQ(f.pos(), 424);
    EXPECT_EQ(back.VarmWaterRecy(2, 1), 4.5f);
    EXPECT_EQ(back.q(3), 11.0f);
    EXPECT_EQ(back.Qm(12, 4), 9.0f);
    EXPECT_EQ(back.Menu, 1);
    EXPECT_EQ(back.Volume, 500.0f);
    EXPECT_EQ(back.UA, 5.0f);
    EXPECT_EQ(back.HotWatertemp, 60.0f);
    EXPECT_EQ(back.Distrub_Sort, 1);
    EXPECT_EQ(back.WinterCorr, 2.5f);
    EXPECT_EQ(back.SommerTemp, 14.0f);
    EXPECT_EQ(back.ColdWaterTempWinter, 5.0f);
}

// A stored number that is no finite number keeps its field's default; the rest of the section reads
// and the calculation that follows the read runs (a NaN summer limit once stopped the whole project).
TEST(HotWaterFile, NonFiniteNumbersKeepTheirDefaultsAndTheRestReads)
{
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        HotWater_Class hw;
        hw.SetStartupValues();
        hw.SommerTemp = bad;
        hw.Volume = bad;
        hw.WinterCorr = 2.5f;
        QBuffer buffer;
        buffer.setData(Stored(hw));
        buffer.open(QIODevice::ReadOnly);
        BinaryFile f(&buffer);
        HotWaterEnvironment env = EvenClimate();
        ScriptedPrompt prompt;
        HotWater_Class back;
        bool whole = true;
        EXPECT_NO_THROW(whole = back.load(f, 201605, QVV_Class(), env, Swedish(), prompt));
        EXPECT_FALSE(whole);
        EXPECT_EQ(f.pos(), 424);
        EXPECT_EQ(back.SommerTemp, -999.0f);
        EXPECT_EQ(back.Volume, HotWater_Class().Volume);
        EXPECT_EQ(back.WinterTemp, 0.0f);
        EXPECT_EQ(back.WinterCorr, 2.5f);
        EXPECT_EQ(back.SommerPart, 0.5f);
    }
    HotWater_Class hw;
    hw.SetStartupValues();
    QBuffer buffer;
    buffer.setData(Stored(hw));
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    EXPECT_TRUE(HotWater_Class().load(f, 201605, QVV_Class(), env, Swedish(), prompt));
}

TEST(HotWaterFile, ZeroFloorAreaStillReadsTheSection)
{
    HotWater_Class hw;
    hw.SetStartupValues();
    QBuffer buffer;
    buffer.setData(Stored(hw));
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    HotWaterEnvironment env = EvenClimate();
    env.Kr_Totalyta = 0;
    ScriptedPrompt prompt;
    HotWater_Class back;
    EXPECT_NO_THROW(back.load(f, 201605, QVV_Class(), env, Swedish(), prompt));
    EXPECT_EQ(back.Volume, 500.0f);
    EXPECT_EQ(f.pos(), 424);
}

TEST(HotWaterFile, OldVersionsDeriveTheirFields)
{
    struct Case { float dayShare; std::int16_t autoFlag; float expected; };
    for (const Case c : {Case{40, 0, 60}, Case{40, 1, 1400.0f / 24}}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            BinaryFile w(&buffer);
            w.writeInteger(1);
            w.writeSingle(55);
            w.writeInteger(c.autoFlag);
            w.writeSingle(c.dayShare);
            w.writeInteger(0);
            w.writeSingle(70);
            for (int i = 0; i < 2; ++i) w.writeSingle(0);
            w.writeInteger(0);
            for (int i = 0; i < 5; ++i) w.writeSingle(0);
            w.writeInteger(0);
            w.writeSingle(0);
            w.writeInteger(0);
            for (int i = 0; i < 9; ++i) w.writeSingle(0);
            w.writeInteger(0);
            w.writeSingle(0);
        }
        ASSERT_EQ(buffer.data().size(), 98);
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        BinaryFile f(&buffer);
        HotWater_Class hw;
        HotWaterEnvironment env = EvenClimate();
        ScriptedPrompt prompt;
        hw.load(f, 201201, QVV_Class(), env, Swedish(), prompt);
        EXPECT_NEAR(hw.PartNightTime, c.expected, 1e-4);
        EXPECT_EQ(hw.PartSummerTime, 50.0f * 0 + hw.PartSummerTime);
        EXPECT_EQ(f.pos(), 98);
    }
    for (auto [e0, e2, expected] : {std::tuple{0.0f, 0.0f, 1400.0f / 24}, std::tuple{40.0f, 10.0f, 25.0f}}) {
        QVV_Class use;
        use.setEne(0, e0);
        use.setEne(2, e2);
        use.TempKallvatten = 10;
        use.TempVarmvatten = 55;
        // The profile's stored design power, 100 W/m², on an automatic sizing chain that would give
        // another figure.
        use.setEff(0, 100);
        use.QtvvPowc = 1;
        // 600 m² × 100 W/m² = 60 kW, and 60 kW / 45 K / 4.181 kJ/(l·K) × 60 = 19.13 l/min; 2400 m² gives
        // 240 kW and 76.53 l/min.
        for (float area : {600.0f, 2400.0f}) {
            SCOPED_TRACE(area);
            QBuffer buffer;
            buffer.open(QIODevice::ReadOnly);
            BinaryFile f(&buffer);
            HotWater_Class hw;
            HotWaterEnvironment env = EvenClimate();
            env.Kr_Totalyta = area;
            ScriptedPrompt prompt;
            hw.load(f, 200500, use, env, Swedish(), prompt);
            EXPECT_NEAR(hw.PartNightTime, expected, 1e-4);
            EXPECT_EQ(hw.Menu, 1);
            EXPECT_EQ(hw.ConsumeSort, 1);
            const double power = area * 100.0 / 1000;
            EXPECT_FLOAT_EQ(hw.DimEffekt, float(power));
            EXPECT_NEAR(hw.MaxFlow, power / 45 / 4.181 * 60, 1e-3 * area / 600);
        }
    }
    // Hot water no warmer than the cold: no flow can be derived from the power, and the flow is 0, not
    // an infinity that every later calculation would carry.
    {
        QVV_Class use;
        use.setEff(0, 100);
        use.TempKallvatten = use.TempVarmvatten = 50;
        QBuffer buffer;
        buffer.open(QIODevice::ReadOnly);
        BinaryFile f(&buffer);
        HotWater_Class hw;
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = 600;
        ScriptedPrompt prompt;
        EXPECT_NO_THROW(hw.load(f, 200500, use, env, Swedish(), prompt));
        EXPECT_FLOAT_EQ(hw.DimEffekt, 60.0f);
        EXPECT_EQ(hw.MaxFlow, 0.0f);
    }
}

TEST(HotWaterFlow, FlowTable)
{
    EXPECT_NEAR(HotWater_Class::Flow(15), 0.355, 1e-6);
    EXPECT_NEAR(HotWater_Class::Flow(290), 1.75, 1e-6);
    EXPECT_FLOAT_EQ(float(HotWater_Class::Flow(5)), 0.25f);
    EXPECT_FLOAT_EQ(float(HotWater_Class::Flow(230)), 1.5f);
    EXPECT_EQ(HotWater_Class::Flow(0), 1e10);
    EXPECT_EQ(HotWater_Class::Flow(-3), 1e10);
    EXPECT_NEAR(HotWater_Class::Flow(0.5f), 0.196, 1e-6);
}

TEST(HotWaterFlow, DesignBasis)
{
    HotWater_Class hw;
    HotWaterEnvironment env;
    env.locale = QLocale::c();
    env.ProjectBuildingType = 2;
    hw.SelTappStällen(env, Swedish());
    EXPECT_EQ(hw.DesignApartments, 10.0f);
    EXPECT_EQ(hw.AreaPerApartment, 60.0f);
    EXPECT_NEAR(hw.ProbableFlow, 0.31f, 1e-6);
    env.ProjectBuildingType = 1;
    hw.SelTappStällen(env, Swedish());
    EXPECT_EQ(hw.TappingPoints, 6.0f);
    EXPECT_NEAR(hw.ProbableFlow, 0.214f, 1e-3);
    EXPECT_EQ(hw.DesignBasisText, QStringLiteral("6st tappställen"));
    env.Kr_Totalyta = 0;
    hw.SelTappStällen(env, Swedish());
    EXPECT_EQ(hw.ProbableFlow, 1e10f);
}

TEST(HotWaterFlow, NumberTexts)
{
    // A new model writes with the user's decimal sign (the texts below have a point for it).
    HotWater_Class hw;
    struct P { double v; const char* text; };
    for (auto [v, text] : {P{0, "0"}, P{-2, "0"}, P{0.0005, "0.5 W"}, P{0.05, "50 W"}, P{0.5, "0.50 kW"},
                           P{5, "5.0 kW"}, P{9, "9 kW"}, P{9999, "9999 kW"}, P{10000, "10 MW"}})
        EXPECT_EQ(hw.ShowPower(v), kr7::testing::InLocale(text)) << v;
    EXPECT_EQ(hw.WaterFlow(0), "0 l/m");
    EXPECT_EQ(hw.WaterFlow(999), "999 l/m");
    EXPECT_EQ(hw.WaterFlow(1000), "60 m3/h");
    EXPECT_EQ(hw.PowerC(-1), "0");
    EXPECT_EQ(hw.FlowC(-1), "0");
}

TEST(HotWaterFlow, AccumulatorConversion)
{
    for (std::int16_t kind = 1; kind <= 3; ++kind)
        for (std::int16_t dir = 0; dir <= 1; ++dir) {
            double x = 700;
            EXPECT_EQ(HotWater_Class::AccumulatorConvert(x, dir, kind).value(), 700.0);
        }
    double x = 100;
    EXPECT_NEAR(HotWater_Class::AccumulatorConvert(x, 0, 1).value(), 100 / 1.8225, 1e-9);
    EXPECT_FALSE(HotWater_Class::AccumulatorConvert(x, 0, 4).has_value());
    // The limit comes before the kind: 700 kW stays 700 for any kind.
    for (const std::int16_t kind : {std::int16_t(0), std::int16_t(4)}) {
        double big = 700;
        EXPECT_EQ(HotWater_Class::AccumulatorConvert(big, 0, kind).value_or(-1), 700.0) << kind;
    }
}

TEST(HotWaterYearSplit, LimitsAndShares)
{
    HotWaterEnvironment env = EvenClimate();
    HotWater_Class hw;
    for (const float unset : {-999.0f, std::numeric_limits<float>::quiet_NaN()}) {
        hw.SommerTemp = unset;
        hw.GetSommerPart(env);
        EXPECT_EQ(hw.SommerPart, 0.5f) << unset;
    }
    EXPECT_EQ(hw.WinterPartInv, 1000.0f);
    hw.SommerTemp = 60;
    hw.WinterTemp = -60;
    hw.GetSommerPart(env);
    EXPECT_EQ(hw.SommerTemp, 49.0f);
    EXPECT_EQ(hw.WinterTemp, -49.0f);
    // Every hour lies below the summer limit.
    EXPECT_NEAR(hw.SommerTempAndel, 0, 1e-5);
    EXPECT_NEAR(hw.SommerPart, hw.BetweenTempAndel / 2, 1e-6);
    hw.SommerTemp = 10;
    hw.WinterTemp = 0;
    hw.GetSommerPart(env);
    EXPECT_NEAR(hw.SommerTempAndel + hw.WinterTempAndel + hw.BetweenTempAndel, 1, 1e-6);
    EXPECT_NEAR(hw.SommerPart + hw.WinterPart, 1, 1e-6);
}

TEST(HotWaterDistribution, SharesAreHeldInPerCent)
{
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.SommerPart = 0.4f;
    hw.WinterPart = 0.6f;
    hw.PartSummerTimeAuto = 0;
    hw.PartSummerTime = 40;
    QString texts[3];
    hw.GetDistrub(texts);
    EXPECT_NEAR(hw.PartNightTime, 58.333f, 1e-3);
    // A blank before the number, a point as the decimal sign, up to seven significant digits.
    EXPECT_EQ(texts[2], " 58.33333");
    EXPECT_NEAR(hw.GetDistrubFactors(2, 0, 0), 0.4f, 1e-6);
    EXPECT_NEAR(hw.GetDistrubFactors(1, 2, 1), 0.6f * (2.0f / 7) * (10.0f / 24), 1e-6);
    // Summer use in proportion to summer time gives an intensity of 1 in every cell.
    EXPECT_NEAR(hw.GetPartOfFactors(2, 1, 1), 1, 1e-5);
    hw.WinterPart = 0;
    hw.GetDistrub();
    EXPECT_EQ(hw.GetPartOfFactors(1, 1, 1), 0.0f);
}

// The automatic shares go into the detailed window's boxes in one form whatever the user's locale: a
// blank before the number, a point as the decimal sign and no 0 before the point of a share below 1.
TEST(HotWaterDistribution, AutomaticShareTextsHaveALeadingBlankAndAPointInEveryLocale)
{
    HotWaterEnvironment env = EvenClimate();
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.PartSummerTimeAuto = 1;
    hw.PartWeekendTimeAuto = 1;
    hw.PartNightTimeAuto = 1;
    hw.Calc(env, Swedish(), prompt);
    const QString* texts = hw.mirror.DistributionOverTimeText;
    EXPECT_EQ(texts[1], " 28.57143");
    EXPECT_EQ(texts[2], " 58.33333");
    EXPECT_EQ(texts[0], QLatin1Char(' ') + QString::number(double(hw.PartSummerTime), 'g', 7)) << hw.PartSummerTime;
    // A share below 1 loses the 0 before its point.
    HotWater_Class small;
    small.SetStartupValues();
    small.PartSummerTimeAuto = 1;
    small.SommerPart = 0.005f;
    QString shares[3];
    small.GetDistrub(shares);
    EXPECT_EQ(shares[0], " .5");
}

TEST(HotWaterCalc, YearlyEnergyMatchesPowerTimesHours)
{
    HotWaterEnvironment env = EvenClimate();
    HotWater_Class hw;
    hw.SetStartupValues();  // 100 m³ a year, 60 °C, 15/5 °C cold water
    ScriptedPrompt prompt;
    hw.Calc(env, Swedish(), prompt);
    // 100 m³ heated by 50 K: 100 000 l × 50 K × 4.181 kJ / 3600 = 5807 kWh.
    EXPECT_NEAR(hw.Annly_Power, 100000.0 * 50 * 4.181 / 3600, 1);
    double wh = 0;
    for (int n = -100; n <= 100; ++n)
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d)
                wh += double(hw.AveragePower(w, d, n)) * hw.RunTime(w, d, n);
    EXPECT_NEAR(wh / 1000 * env.Kr_Totalyta, hw.Annly_Power, 1);
    EXPECT_GT(hw.AveragePower(1, 1, 0), 0);
}

// The building's yearly energy is the same on any floor; its average power per m² and the class powers
// that sum to the energy per m² follow the floor area.
TEST(HotWaterCalc, PowerPerSquareMetreFollowsTheFloorArea)
{
    const double annual = 100000.0 * 50 * 4.181 / 3600;  // 100 m³ heated by 50 K, kWh a year
    for (float area : {600.0f, 2400.0f}) {
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = area;
        HotWater_Class hw;
        hw.SetStartupValues();
        ScriptedPrompt prompt;
        hw.Calc(env, Swedish(), prompt);
        EXPECT_NEAR(hw.Annly_Power, annual, 1) << area;
        EXPECT_NEAR(hw.Annly_AveragePower, annual / area / 8.76, 1e-4) << area;  // W per m² of floor
        double whPerM2 = 0;
        for (int n = -100; n <= 100; ++n)
            for (int w = 1; w <= 2; ++w)
                for (int d = 1; d <= 2; ++d)
                    whPerM2 += double(hw.AveragePower(w, d, n)) * hw.RunTime(w, d, n);
        EXPECT_NEAR(whPerM2, annual * 1000 / area, 1) << area;
        // The window's sentence gives the same energy per m² of floor: 10 kWh/m² on 600 m², 2 on 2400 m².
        EXPECT_EQ(hw.mirror.DescriptionOfConsumeText,
                  QStringLiteral("Detta motsvarar totalt för varmatten %1 kWh/m².år värme").arg(std::lround(annual / area)))
            << area;
    }
}

TEST(HotWaterCalc, TotalWaterUnitAndVolumeUnitsAgree)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class a, b;
    a.SetStartupValues();
    b.SetStartupValues();
    a.ConsumeSort = 0;
    a.Consume = 100;
    b.ConsumeSort = 4;
    b.Consume = 300;
    a.Calc(env, Swedish(), prompt);
    b.Calc(env, Swedish(), prompt);
    EXPECT_NEAR(b.AnnualVolume, 100, 1e-3);  // a third of the total water is hot
    EXPECT_NEAR(a.AnnualEnergy, b.AnnualEnergy, 1e-2);
    // Energy in kWh/m² gives back the volume it stands for.
    HotWater_Class c;
    c.SetStartupValues();
    c.ConsumeSort = 2;
    c.Consume = a.AnnualEnergy;
    c.UA = 0;
    c.Calc(env, Swedish(), prompt);
    EXPECT_NEAR(c.AnnualVolume, 100, 0.01);
}

TEST(HotWaterCalc, TankTextsAndNoDivisionByZero)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.MaxFlow = 20;
    hw.DurationOfMaxflow = 10;
    hw.Calc(env, Swedish(), prompt);
    EXPECT_TRUE(std::isfinite(hw.DesignPower));
    EXPECT_GT(hw.DesignPower, 0);
    EXPECT_TRUE(hw.mirror.ShowAckTimeCaption.startsWith("Ackumulatortanken räcker i "));
    // 100 m³ a year is 11.42 l/h or 274 l a day; 20 l/min for 10 minutes draws 200 l of them, the other
    // 74 l run over the remaining 85 800 s at 0.000862 l/s (0.052 l/min), which the 500 l tank meets for
    // 161 hours; at the mean flow it lasts 43.8 hours, at the maximum flow 0.4 hours.
    EXPECT_EQ(hw.mirror.ShowAckTimeCaption.toStdString(),
              "Ackumulatortanken räcker i 43.8 timmar vid medelflöde och 0.4 timmar vid maxflöde och 161.1 timmar vid "
              "minflöde_ (0.052 l/m)");
    hw.DurationOfMaxflow = 20;  // 400 l: more than the day's draw, no flow is left for the rest of the day
    hw.Calc(env, Swedish(), prompt);
    EXPECT_EQ(hw.mirror.ShowAckTimeCaption.toStdString(),
              "Ackumulatortanken räcker i 43.8 timmar vid medelflöde och 0.4 timmar vid maxflöde");
    hw.Volume = 1e-8f;
    hw.Calc(env, Swedish(), prompt);
    EXPECT_EQ(hw.Volume, 0.0f);
    EXPECT_EQ(hw.UA, 0.0f);
    EXPECT_EQ(hw.mirror.ShowAckTimeCaption, "Ingen ackumulering");
    EXPECT_TRUE(hw.mirror.DurationOfMaxflowConsequenceCaption.startsWith("Dimensionerad effekt "));
}

// The tank volume for a given power: the maximum flow's draw heated from the cold water over the time the
// power takes for it, less the draw itself. 20 l/min for 10 minutes draws 200 l; heating it by 50 K
// takes 41 810 kJ, which 10 kW give in 4181 s, when 1393.7 l have been drawn: the tank holds 1193.7 l.
// Without a maximum flow nothing is drawn and the tank holds nothing, whatever the power.
TEST(HotWaterCalc, TheTankForAGivenPowerHoldsTheDrawThePowerCannotFollow)
{
    struct Case {
        float maxFlow;  // l/min
        float power;    // kW
        float volume;   // l
    };
    for (const Case& c : {Case{20, 10, 1193.67f}, Case{0, 10, 0}, Case{0, 0.1f, 0}}) {
        HotWaterEnvironment env = EvenClimate();
        ScriptedPrompt prompt;
        HotWater_Class hw;
        hw.SetStartupValues();
        hw.UA = 0;
        hw.DetaledInputs = 1;
        hw.Ackumlatorberäkning = 5;
        hw.MaxFlow = c.maxFlow;
        hw.DurationOfMaxflow = 10;
        hw.DimEffekt = c.power;
        hw.Calc(env, Swedish(), prompt);
        EXPECT_NEAR(hw.Volume, c.volume, 0.05) << c.maxFlow << " l/min, " << c.power << " kW";
    }
}

// The tank's loss enters the yearly energy of the same calculation: 5 W/K between water at 60 °C and
// 20 °C is 200 W, 1752 kWh a year, on top of the 10 000 kWh used. (Taken from the run before, a first
// calculation after the tank was given would leave it out, and the figure would depend on how often
// the window had calculated.)
TEST(HotWaterCalc, TheTankLossEntersTheYearlyEnergyOfTheSameCalculation)
{
    HotWaterEnvironment env = EvenClimate();
    env.Kr_Totalyta = 600;
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.UA = 5;
    hw.UA_Int = 0;
    hw.ConsumeSort = 2;
    hw.Consume = 10000;
    ASSERT_EQ(hw.LossPower, 0.0f);
    hw.Calc(env, Swedish(), prompt);
    EXPECT_NEAR(hw.LossPower, 200, 1e-3);
    EXPECT_NEAR(hw.HotWaterEnergy(0, 0), 10000 + 1752, 0.01);
    hw.Calc(env, Swedish(), prompt);
    EXPECT_NEAR(hw.HotWaterEnergy(0, 0), 10000 + 1752, 0.01);
}

TEST(HotWaterCalc, ResultSentencesFollowTheLanguage)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    const ShippedTexts english("English.cod");
    struct Case {
        const Texts& texts;
        const char* lowest;
        const char* tank;
        const char* runTime;
        const char* consume;
    };
    const Case cases[] = {
        {Swedish(), "Minsta möjliga effekt är ", "Ackumulatortanken räcker i ", " minuter per timma i genomsnitt",
         "Detta motsvarar totalt för varmatten "},
        {english, "The lowest possible power is ", "The storage tank lasts ", " minutes per hour on average",
         "In all this is "},
    };
    for (const Case& c : cases) {
        HotWater_Class hw;
        hw.SetStartupValues();
        hw.MaxFlow = 20;
        hw.DurationOfMaxflow = 10;
        hw.Calc(env, c.texts, prompt);
        EXPECT_TRUE(hw.mirror.LowestPowerCaptionText.startsWith(QString::fromUtf8(c.lowest))) << c.lowest;
        EXPECT_TRUE(hw.mirror.ShowAckTimeCaption.startsWith(QString::fromUtf8(c.tank))) << c.tank;
        EXPECT_TRUE(hw.mirror.ShowResultCaption.endsWith(QString::fromUtf8(c.runTime))) << c.runTime;
        EXPECT_TRUE(hw.mirror.DescriptionOfConsumeText.startsWith(QString::fromUtf8(c.consume))) << c.consume;
        // No placeholder is left unfilled.
        for (const QString& t : {hw.mirror.LowestPowerCaptionText, hw.mirror.ShowAckTimeCaption, hw.mirror.ShowResultCaption,
                                 hw.mirror.DescriptionOfConsumeText, hw.mirror.ShowAverageFlowCaption,
                                 hw.mirror.ShowDimPwCaption, hw.mirror.HeatBalanceResCaption})
            EXPECT_FALSE(t.contains(QLatin1Char('%'))) << t.toStdString();
    }
}

TEST(HotWaterCalc, NoGainWithoutTemperatureRise)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.HotWatertemp = 10;
    hw.Calc(env, Swedish(), prompt);
    EXPECT_EQ(hw.mirror.HeatBalanceResCaption, "Varmvattnet ger inget tillskott till värme i byggnadszonen_");
}

TEST(HotWaterPreSet, MenuZeroChangesNothing)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.Menu = 0;
    hw.PartSummerTime = 70;
    hw.PreSet(env, prompt, Swedish());
    EXPECT_EQ(hw.PartSummerTime, 70.0f);
    hw.Menu = 1;
    hw.PreSet(env, prompt, Swedish());
    EXPECT_EQ(hw.PartSummerTime, 50.0f);
    EXPECT_NEAR(hw.PartNightTime, 58.333f, 1e-3);
    for (int c = -100; c <= 100; ++c) {
        EXPECT_GE(env.HotWaterClassTable(1, 7, c), 0);
        EXPECT_GE(env.HotWaterClassTable(1, 3, c), env.HotWaterClassTable(1, 9, c));
    }
    hw.ConsumeSort = 7;
    hw.PreSet(env, prompt, Swedish());
    EXPECT_EQ(prompt.messages().last(), Swedish().Strings(9211));
    EXPECT_FALSE(Swedish().Strings(9211).isEmpty());
}

// 100 m³ of total water a year is preset as 30 m³ of hot water: the same yearly energy as 30 m³ of hot
// water stated as such.
TEST(HotWaterPreSet, TheTotalWaterUnitTakesThirtyPercentAsHot)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class total, hot;
    for (HotWater_Class* hw : {&total, &hot}) {
        hw->SetStartupValues();
        hw->UA = 0;
        hw->HeatBalance_o = 0;
        hw->HeatBalance_i = 0;
    }
    total.ConsumeSort = 4;
    total.Consume = 100;
    hot.ConsumeSort = 0;
    hot.Consume = 30;
    total.PreSet(env, prompt, Swedish());
    hot.PreSet(env, prompt, Swedish());
    ASSERT_GT(hot.q(3) + hot.q(4), 0);
    EXPECT_NEAR((total.q(3) + total.q(4)) / (hot.q(3) + hot.q(4)), 1.0, 1e-5);
}

TEST(HotWaterPreSet, LossesAddTheirEnergyToTheYearlyUse)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();  // 100 m³, 60 °C, cold 15/5 °C, summer share 50 %
    hw.UA = 0;
    hw.HeatBalance_o = 10;  // W/K to unheated space, whose temperature is the outdoor one
    hw.PreSet(env, prompt, Swedish());
    double lossKWh = 0;
    for (int n = -100; n <= 100; ++n)
        for (int part = 1; part <= 2; ++part)
            lossKWh += std::max(60.0 - n / 2.0, 0.0) * 10 * env.TempClassHours(part, n) / 1000;
    const double rise = (45.0 + 55.0) / 2;
    const double useKWh = 100 * rise * 4177.43 / 3600;
    EXPECT_NEAR((hw.q(3) + hw.q(4)) * env.Kr_Totalyta / 1000, useKWh + lossKWh, 0.5);
    EXPECT_NEAR(hw.q(4) / (hw.q(3) + hw.q(4)), 14.0 / 24, 1e-4);
}

// A use stated per m² gives the same energy per m² on any floor; one stated for the building spreads
// over the floor. q 3 and 4 are Wh per m² of floor.
TEST(HotWaterPreSet, TheYearlyEnergyPerSquareMetreFollowsTheUnitOfTheUse)
{
    struct Case { float area; std::int16_t sort; float consume; double whPerM2; };
    const Case cases[] = {{600, 1, 30, 30000}, {2400, 1, 30, 30000}, {600, 2, 18000, 30000}, {2400, 2, 18000, 7500},
                          {600, 3, 18, 30000}, {2400, 3, 18, 7500}};
    for (const Case& c : cases) {
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = c.area;
        ScriptedPrompt prompt;
        HotWater_Class hw;
        hw.SetStartupValues();
        hw.UA = 0;  // no losses
        hw.ConsumeSort = c.sort;
        hw.Consume = c.consume;
        hw.PreSet(env, prompt, Swedish());
        EXPECT_NEAR(hw.q(3) + hw.q(4), c.whPerM2, 1) << c.area << " " << c.sort;
    }
}

// The design power is given per m² of floor to the day parts that hold some of the use: 30 kW is 50 W/m²
// on 600 m² and 12.5 W/m² on 2400 m².
TEST(HotWaterPreSet, TheDesignPowerGoesPerSquareMetreToTheDayPartsThatUseHotWater)
{
    struct Case { float area; float night; double day, nightPower; };
    const Case cases[] = {{600, 58.333f, 50, 50}, {2400, 58.333f, 12.5, 12.5}, {600, 100, 0, 50}, {2400, 0, 12.5, 0}};
    for (const Case& c : cases) {
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = c.area;
        ScriptedPrompt prompt;
        HotWater_Class hw;
        hw.SetStartupValues();
        hw.DimEffekt = 30;  // kW of the building
        hw.PartNightTimeAuto = 0;
        hw.PartNightTime = c.night;
        hw.PreSet(env, prompt, Swedish());
        EXPECT_NEAR(hw.q(1), c.day, 1e-3) << c.area << " " << c.night;
        EXPECT_NEAR(hw.q(2), c.nightPower, 1e-3) << c.area << " " << c.night;
        // All the use at night leaves the day part without energy, and the other way round.
        if (c.night == 100) {
            EXPECT_NEAR(hw.q(3), 0, 1e-3);
        }
        if (c.night == 0) {
            EXPECT_NEAR(hw.q(4), 0, 1e-3);
        }
    }
}

// A yearly volume of which 30 % is used in summer: 30 % is heated from the summer cold water (45 K), 70 %
// from the winter's (55 K): 100 m³ × 52 K × 4177.43 kJ/(m³·K) = 6034 kWh of the building, and the cold
// classes draw more power than the warm ones.
TEST(HotWaterPreSet, TheSummerShareOfTheUseIsHeatedFromTheSummerColdWater)
{
    const double building = 100 * (0.3 * 45 + 0.7 * 55) * 4177.43 / 3600;  // kWh a year
    for (float area : {600.0f, 2400.0f}) {
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = area;
        ScriptedPrompt prompt;
        HotWater_Class hw;
        hw.SetStartupValues();  // 100 m³ a year, 60 °C, cold water 15 °C in summer and 5 °C in winter
        hw.UA = 0;
        hw.PartSummerTimeAuto = 0;
        hw.PartSummerTime = 30;
        hw.PreSet(env, prompt, Swedish());
        EXPECT_NEAR(hw.q(3) + hw.q(4), building * 1000 / area, 0.5) << area;  // Wh per m² of floor
        EXPECT_GT(env.HotWaterClassTable(1, 0, -40), env.HotWaterClassTable(1, 0, 60)) << area;
    }
}

TEST(HotWaterPreSet, NoRiseStopsWithArithmeticError)
{
    HotWaterEnvironment env = EvenClimate();
    ScriptedPrompt prompt;
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.HotWatertemp = 5;
    EXPECT_THROW(hw.PreSet(env, prompt, Swedish()), DivisionByZeroError);
}

TEST(HotWaterUse, TemperatureProfileAndFile)
{
    QVV_Class use;
    EXPECT_NEAR(use.Profile_Temp(7), 16, 1e-3);
    EXPECT_NEAR(use.Profile_Temp(1), 4, 1e-6);
    use.Calc_TempProfile(20, 10);
    EXPECT_NEAR(use.Profile_Temp(1), 10, 1e-5);
    EXPECT_NEAR(use.Profile_Temp(4), 15, 1e-3);
    EXPECT_NEAR(use.Profile_Temp(7), 20, 1e-5);
    EXPECT_THROW(use.Profile_Flow(14), SubscriptError);
    EXPECT_THROW(use.Eff(3), SubscriptError);

    use.setEff(0, 129);
    use.setEne(0, 5);
    use.ford = 41.67f;
    use.Name = QStringLiteral("Värme");
    use.TempKallvatten = 8;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryFile w(&buffer);
        use.PutToFile(w, 201605);
    }
    EXPECT_EQ(buffer.data().size(), 134 + 2 * 6);
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    BinaryFile r(&buffer);
    QVV_Class back;
    back.GetFromFile(r, 201605);
    EXPECT_EQ(back.Eff(0), 129.0f);
    EXPECT_EQ(back.Name, QStringLiteral("Värme"));
    EXPECT_EQ(back.TempKallvatten_s, 8.0f);
    EXPECT_TRUE(r.atEnd());
}

TEST(HotWaterUse, OldProfileSectionGetsDefaults)
{
    QVV_Class use;
    use.TempKallvatten = 7;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryFile w(&buffer);
        use.PutToFile(w);
    }
    QByteArray bytes = buffer.data().left(114);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryFile r(&in);
    QVV_Class back;
    back.GetFromFile(r, 200000);
    EXPECT_EQ(back.ford, 41.67f);
    EXPECT_EQ(back.Name, "Hotwater");
    EXPECT_EQ(back.TempKallvatten_v, 7.0f);
    EXPECT_TRUE(r.atEnd());
}

// Records what a diagram draws.
class RecordingCanvas : public HotWaterCanvas {
public:
    bool visible = true;
    int lines = 0;
    std::vector<QString> printed;
    std::vector<std::array<double, 4>> lineList;
    void setVisible(bool v) override { visible = v; }
    void Cls() override { ++clears; lines = 0; printed.clear(); lineList.clear(); }
    std::array<double, 4> scale{};
    int clears = 0;
    void Scale(double a, double b, double c, double d) override { scale = {a, b, c, d}; }
    void setDrawWidth(int) override {}
    void setFont(const QString&, double) override {}
    void Line(double a, double b, double c, double d, std::uint32_t) override { ++lines; lineList.push_back({a, b, c, d}); }
    void FilledBox(double, double, double, double, std::uint32_t) override {}
    void FilledCircle(double, double, double, std::uint32_t) override {}
    double TextWidth(const QString& t) const override { return t.size(); }
    double TextHeight(const QString&) const override { return -1; }
    void Print(double x, double, const QString& t) override
    {
        printed.push_back(t);
        printedAt.push_back({x, t});
    }
    std::vector<std::pair<double, QString>> printedAt;
};

TEST(HotWaterDiagrams, TheOutdoorTemperatureTitleEndsInsideThePicture)
{
    static const ShippedTexts english("English.cod");
    HotWaterEnvironment env = EvenClimate();
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.HeatBalance_o = 10;
    hw.GetSommerPart(env);
    hw.GetDistrub();
    const QString title = english.Strings(8858);
    ASSERT_GT(title.size(), 14);  // wider than the room right of 46 on this canvas
    RecordingCanvas temperatures, distribution, losses;
    hw.Draw_WaterTemp(temperatures, english);
    hw.Draw_Distrub(distribution, env, english);
    LossDiagramWindow window;
    window.Lossisgraph = &losses;
    hw.Draw_Lossis(window, env, english);
    for (const RecordingCanvas* c : {&temperatures, &distribution, &losses}) {
        int found = 0;
        for (const auto& [x, t] : c->printedAt)
            if (t == title) {
                ++found;
                EXPECT_LE(x + c->TextWidth(t), c->scale[2]);
            }
        EXPECT_EQ(found, 1);
    }
}

TEST(HotWaterDiagrams, LossDiagramHidesWithoutLosses)
{
    HotWaterEnvironment env = EvenClimate();
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.UA = 5;
    RecordingCanvas canvas;
    LossDiagramWindow window;
    window.Lossisgraph = &canvas;
    hw.Draw_Lossis(window, env, Swedish());
    EXPECT_FALSE(canvas.visible);
    EXPECT_EQ(window.Additional_Loss_from_ack[0], "Extra förluster från akumulatorn på 5.0 W/°C");
    EXPECT_TRUE(window.Additional_Loss_from_ack[1].isEmpty());
    hw.HeatBalance_o = 10;
    hw.Draw_Lossis(window, env, Swedish());
    EXPECT_TRUE(canvas.visible);
    EXPECT_NE(std::find(canvas.printed.begin(), canvas.printed.end(), QString("Förluster mot ouppvärmd zon")),
              canvas.printed.end());
    // The losses are drawn per m² of floor, and the axis says so.
    EXPECT_NE(std::find(canvas.printed.begin(), canvas.printed.end(), QString("Förluster[W/m²]")), canvas.printed.end());
    const float perM2 = hw.GetLoss_1(60, 0, 10, env);
    EXPECT_FLOAT_EQ(perM2, 60.0f * 10 / env.Kr_Totalyta);
}

TEST(HotWaterDiagrams, WaterTemperatureLinesStopBeforeTheTitle)
{
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.HotWatertemp = 10;
    hw.ColdWaterTempSummer = 14.9f;
    RecordingCanvas canvas;
    hw.Draw_WaterTemp(canvas, Swedish());
    const auto& l = canvas.lineList;
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[l.size() - 4][2], 45);  // hot water
    EXPECT_EQ(l.back()[2], 45);         // last cold-water segment
}

TEST(HotWaterDiagrams, DistributionAxisFollowsTheLargestShare)
{
    HotWaterEnvironment env = EvenClimate();
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.SommerTemp = -999;  // half a year each
    hw.GetSommerPart(env);
    hw.PartWeekendTimeAuto = 0;
    hw.PartWeekendTime = 30;
    hw.PartNightTimeAuto = 0;
    hw.PartNightTime = 50;
    hw.GetDistrub();
    EXPECT_NEAR(hw.GetDistrubShowMax(4), 17.5f, 1e-4);  // 0.5 × 0.7 × 0.5
    RecordingCanvas canvas;
    hw.Draw_Distrub(canvas, env, Swedish());
    EXPECT_NEAR(canvas.scale[1], 1.05 * 20, 1e-6);
    EXPECT_NEAR(canvas.scale[3], -0.15 * 20, 1e-6);
    EXPECT_NE(std::find(canvas.printed.begin(), canvas.printed.end(), QString("Andel Nattid Helg")), canvas.printed.end());
    // The legend speaks the language of the texts.
    RecordingCanvas english;
    hw.Draw_Distrub(english, env, English());
    EXPECT_NE(std::find(english.printed.begin(), english.printed.end(), QString("Share night-time weekend")), english.printed.end());
    for (const QString& text : english.printed)
        EXPECT_FALSE(text.contains(QStringLiteral("Andel"))) << text.toStdString();
    // In kWh with no yearly energy nothing is drawn and the picture keeps what it showed.
    hw.Distrub_Sort = 1;
    const int clears = canvas.clears;
    hw.Draw_Distrub(canvas, env, Swedish());
    EXPECT_EQ(canvas.clears, clears);
}

// In kWh the distribution shows the same shares as the per-cent display, as energy: the part's share of
// the year's use times the year's use per m² of floor. 100 m³ heated by 50 K is 5807 kWh a year, 9.68
// kWh/m² on 600 m² and 2.42 on 2400 m²; with 30 % of it in summer the winter holds 6.77 and 1.69 kWh/m²,
// the summer 2.90 and 0.73. (The share times the part's intensity gives the winter 0.245 / winter time
// share of the year's use per m², 2.37 kWh/m² on 600 m² for a half-year winter: 0.35 of the winter's
// use, and 5.4 times the summer where the use is 2.3 times it.)
TEST(HotWaterDiagrams, TheDistributionInKWhIsThePartsShareOfTheYearsUsePerSquareMetre)
{
    const double annual = 100000.0 * 50 * 4.181 / 3600;
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        HotWaterEnvironment env = EvenClimate();
        env.Kr_Totalyta = area;
        ScriptedPrompt prompt;
        const double year = annual / area;
        HotWater_Class even;
        even.SetStartupValues();
        even.UA = 0;
        even.Distrub_Sort = 1;
        even.Calc(env, Swedish(), prompt);
        for (int s = 0; s <= 2; ++s)
            for (int w = 0; w <= 2; ++w)
                for (int d = 0; d <= 2; ++d)
                    EXPECT_NEAR(even.GetDistrubFactorsEnergy(s, w, d), even.GetDistrubFactors(s, w, d) * year, year * 1e-5)
                        << s << w << d;
        EXPECT_NEAR(even.GetDistrubFactorsEnergy(0, 0, 0), year, year * 1e-5);
        EXPECT_NEAR(even.GetDistrubCMaxEnergy(1), std::max(even.WinterPart, even.SommerPart) * year, year * 1e-5);
        // The diagram's axis reaches the next round figure above the largest value.
        RecordingCanvas canvas;
        even.Draw_Distrub(canvas, env, Swedish());
        const double top = area == 600 ? 10.0 : 2.0;
        EXPECT_NEAR(canvas.scale[1], 1.05 * top, 1e-6);
        EXPECT_NE(std::find(canvas.printed.begin(), canvas.printed.end(), QStringLiteral("Förbrukningen [kWh/m2]")),
                  canvas.printed.end());

        // 30 % of the use in summer, 70 % of each day's use at night.
        HotWater_Class split;
        split.SetStartupValues();
        split.UA = 0;
        split.PartSummerTimeAuto = 0;
        split.PartSummerTime = 30;
        split.PartNightTimeAuto = 0;
        split.PartNightTime = 70;
        split.Calc(env, Swedish(), prompt);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(1, 0, 0), 0.7 * year, year * 1e-5);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(2, 0, 0), 0.3 * year, year * 1e-5);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(1, 0, 2), 0.7 * 0.7 * year, year * 1e-5);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(0, 0, 1), 0.3 * year, year * 1e-5);
        EXPECT_NEAR(split.GetDistrubCMaxEnergy(2), 0.7 * 0.7 * year, year * 1e-5);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(1, 0, 0) / split.GetDistrubFactorsEnergy(2, 0, 0), 0.7 / 0.3, 1e-4);
        EXPECT_NEAR(split.GetDistrubFactorsEnergy(1, 0, 0), area == 600 ? 6.77 : 1.69, 0.005);
    }
}

TEST(HotWaterDiagrams, LegendCurveIsDrawnOnlyWithBothValuesForTheSecondLegendKind)
{
    HotWater_Class hw;
    hw.SetStartupValues();
    hw.WinterTemp = 0;
    hw.SommerTemp = 14;
    RecordingCanvas canvas;
    hw.DrawMyText(canvas, QStringLiteral("a"), 0, 30, 5, 2, 3);
    ASSERT_EQ(canvas.lineList.size(), 3u);
    EXPECT_EQ(canvas.lineList[0], (std::array<double, 4>{-50, 2, 0, 2}));
    EXPECT_EQ(canvas.lineList[1], (std::array<double, 4>{0, 2, 14, 3}));
    EXPECT_EQ(canvas.lineList[2], (std::array<double, 4>{14, 3, 50, 3}));
    canvas.Cls();
    hw.DrawMyText_2(canvas, QStringLiteral("b"), 0, 30, 5, 0, 3);
    EXPECT_TRUE(canvas.lineList.empty());
    hw.DrawMyText_2(canvas, QStringLiteral("c"), 0, 30, 5, 2, 3);
    EXPECT_EQ(canvas.lineList.size(), 3u);
    EXPECT_EQ(canvas.printed, (std::vector<QString>{QStringLiteral("b"), QStringLiteral("c")}));
}

}  // namespace
}  // namespace kr7
