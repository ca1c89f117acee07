/*
 * Checks the space against balances small enough to work out by hand, then its file record and its
 * window transfer. Inputs go in through a FakeForm and ReadForm: only the boxes a test adds are
 * changed, and the rest keep the constructor's defaults, which many expected numbers include.
 * Climate supplies the class tables, and ScriptedPrompt answers and records the decimal-sign
 * questions.
 */
#include "model/envelope/external_building_part.h"

#include "core/testing/scripted_prompt.h"
#include "model/envelope/fake_form.h"
#include "model/envelope/test_support.h"

#include <QLocale>

#include <cstring>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::FakeForm;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::TableTexts;
using kr7::envelope::testing::written;

namespace {
// Language texts of a decimal-sign question: the record asks in its own words instead.
TableTexts decimalTexts()
{
    TableTexts t;
    t.table[9208] = "Tecken %1, används %2.";
    t.table[9209] = "Decimaltecken";
    return t;
}
const TableTexts texts = decimalTexts();
}  // namespace

namespace {

// Owns the tables that ctx() hands out by reference, so it must outlive the context, and edits
// made between calls are seen. Tests count on untouched entries being 0, which means 0 C outdoors
// and full winter weight.
struct Climate {
    kr7::Array<float, 2> out{{0, 2}, {-100, 100}};
    kr7::Array<float, 2> cum{{0, 2}, {-100, 100}};
    kr7::Array<float, 3> ret{{1, 2}, {-2, 2}, {-100, 100}};
    BuildingValues building;
    float solar = 0;
    AttachedSpaceContext ctx()
    {
        // Day type 1, and the same solar value for every direction and kind. GetATemp adds two
        // kinds, so the glass receives twice `solar`.
        return {out, cum, ret, 1, [this](int, int, float) { return solar; }, building};
    }
};

}  // namespace

TEST(AttachedSpace, NewSpaceReachesItsHighestTemperatureWithInternalLoadAsCooling)
{
    Climate cl;
    ExternalBuildingPart space;
    EXPECT_FLOAT_EQ(space.GetATemp(20, 0, 1, 0, cl.ctx()), 30);
    EXPECT_FLOAT_EQ(space.Cool(0), 20);
    EXPECT_FLOAT_EQ(space.Heat(0), 0);
    // The night columns start with a highest temperature of 40.
    EXPECT_FLOAT_EQ(space.GetATemp(20, 0, 2, 0, cl.ctx()), 40);
}

TEST(AttachedSpace, SeasonalBlendWeights)
{
    Climate cl;
    ExternalBuildingPart space;
    struct Case { float cum; float low; float shade; };
    // Winter columns at 20 % and below, summer from 70 %, halfway at 45 %.
    for (const Case& c : {Case{20, 5, 0.3f}, Case{70, 5, 0.2f}, Case{45, 5, 0.25f}}) {
        // Class 4 by day blends columns 0 and 2. Both start with lowest temperature 5, so only the
        // shading, 0.3 in winter and 0.2 in summer, shows the weight.
        cl.cum(1, 4) = c.cum;
        space.CalcEff(4, 1, cl.ctx());
        EXPECT_FLOAT_EQ(space.LowTemp(-1), c.low);
        EXPECT_FLOAT_EQ(space.EffShade(1, 0), c.shade) << c.cum;
    }
    // Both kinds of load are folded into the blend, 10 + 10, whatever the weight.
    EXPECT_FLOAT_EQ(space.Internalload(-1), 20);
}

TEST(AttachedSpace, HeatingBelowLowestAndNoHeatingAtIt)
{
    Climate cl;
    ExternalBuildingPart space;
    // Only the roof: 10 m2 of U 1 without glass, outdoor -10 C, internal loads 20 W -> T = -8 C.
    cl.out(1, -20) = -10;
    FakeForm form;
    form.add("Area", 0).setText("10");
    form.add("GlasPart", 0).setText("0");
    kr7::testing::ScriptedPrompt prompt;
    space.ReadForm(form, prompt, texts);
    EXPECT_FLOAT_EQ(space.GetATemp(20, 0, 1, -20, cl.ctx()), 5);
    // Holding 5 C against -10 C loses 10 W/K * 15 K = 150 W, of which the loads cover 20.
    EXPECT_FLOAT_EQ(space.Heat(-20), 10 * 15 - 20);
    EXPECT_FLOAT_EQ(space.Cool(-20), 0);
}

TEST(AttachedSpace, OutdoorAirCoolingNeverBelowStart)
{
    Climate cl;
    ExternalBuildingPart space;
    FakeForm form;
    form.add("Area", 0).setText("1");
    form.add("GlasPart", 0).setText("0");
    // InternalloadE has no box here and keeps its 10 W, so the total is 14 W, or 14 K over the
    // roof's 1 W/K.
    for (int k = 0; k <= 3; ++k)
        form.add("Internalload", k).setText("4");
    kr7::testing::ScriptedPrompt prompt;
    space.ReadForm(form, prompt, texts);
    cl.out(1, 30) = 15;
    // Free temperature 15 + 14 = 29 lies between start 20 and stop 30: e = 0.5 * 9/10 = 0.45.
    const float t = space.GetATemp(20, 0, 1, 30, cl.ctx());
    EXPECT_NEAR(t, 0.55 * 29 + 0.45 * 15, 1e-4);
    cl.out(1, 30) = 25;
    // Free temperature 39 lies above stop: full cooling gives 32, still above the highest 30.
    EXPECT_FLOAT_EQ(space.GetATemp(20, 0, 1, 30, cl.ctx()), 30);
    // At 30 the roof loses 5 W to the 25 C outdoors, which leaves 14 - 5 = 9 W to cool.
    EXPECT_GT(space.Cool(30), 0);
}

TEST(AttachedSpace, BuildingTemperatureLogicAffectsOnlyThePowers)
{
    Climate cl;
    cl.building.Kr_Base(3) = -100;
    ExternalBuildingPart space;
    FakeForm form;
    form.add("Area", 5).setText("10");
    form.add("UVal", 5).setText("1");
    kr7::testing::ScriptedPrompt prompt;
    space.ReadForm(form, prompt, texts);
    // The result of 10 lies within the limits 5 and 30 and under the air-cooling start of 20, so
    // nothing adjusts it.
    cl.out(1, 0) = 0;
    // Free temperature uses Temp(5) = 8: (10 * 8 + 20) / 10 = 10, between limits.
    EXPECT_FLOAT_EQ(space.GetATemp(20, 0, 1, 0, cl.ctx()), 10);
}

TEST(AttachedSpace, SolarGainUsesSeventyPercentByDayAndThirtyByNight)
{
    Climate cl;
    cl.solar = 100;
    ExternalBuildingPart space;
    FakeForm form;
    form.add("Area", 1).setText("10");
    form.add("UVal", 1).setText("1");
    // No loads, and limits and air-cooling points moved far out, so that the returned value is the
    // bare balance.
    for (int k = 0; k <= 3; ++k) {
        form.add("Internalload", k).setText("0");
        form.add("InternalloadE", k).setText("0");
        form.add("Maxtemp", k).setText("1000");
        form.add("LowTemp", k).setText("-100");
        form.add("StartAirtempcooltemp", k).setText("1000");
        form.add("StopAirtempcooltemp", k).setText("1001");
    }
    kr7::testing::ScriptedPrompt prompt;
    space.ReadForm(form, prompt, texts);
    // Zero per cent gives full winter weight and with it the shading factor 0.3.
    cl.cum(1, 0) = 0;
    cl.cum(2, 0) = 0;
    // 0.7 * 0.3 (winter shading) * 5 m2 glass * 200 W/m2 = 210 W over 10 W/K.
    EXPECT_NEAR(space.GetATemp(20, 0, 1, 0, cl.ctx()), 21, 1e-4);
    // By night 0.3 * 0.3 * 5 * 200 = 90 W over the same 10 W/K.
    EXPECT_NEAR(space.GetATemp(20, 0, 2, 0, cl.ctx()), 9, 1e-4);
}

TEST(AttachedSpace, MaxCalcTempRoundsTheClassHalfToEven)
{
    Climate cl;
    ExternalBuildingPart space;
    // A new space leaves 20 W of cooling in whichever class was calculated, which reveals the
    // class chosen: 4.5 goes to 4.
    space.MaxCalcTemp(1, 20, 0, 2.25f, cl.ctx());
    EXPECT_FLOAT_EQ(space.Cool(4), 20);
    EXPECT_FLOAT_EQ(space.Cool(5), 0);
    // 5.5 goes up to 6, so halves are neither always cut nor always raised.
    space.MaxCalcTemp(1, 20, 0, 2.75f, cl.ctx());
    EXPECT_FLOAT_EQ(space.Cool(6), 20);
}

TEST(AttachedSpace, RecordIs2108BytesAndKeepsTheSecondArea)
{
    Climate cl;
    ExternalBuildingPart space;
    // Puts a figure into the class tables, so that the record holds more there than zeros.
    space.GetATemp(20, 0, 1, 7, cl.ctx());
    const QByteArray bytes = written([&](BinaryFile& f) { space.Save(f); });
    ASSERT_EQ(bytes.size(), 2108);
    auto singleAt = [&](int offset) {
        float v = 0;
        memcpy(&v, bytes.constData() + offset, 4);
        return v;
    };
    EXPECT_FLOAT_EQ(singleAt(5 * 36 + 8 * 4), 8);         // Temp(5), last of its part block
    EXPECT_FLOAT_EQ(singleAt(252), 20);                    // BuildingTemp
    EXPECT_EQ(bytes.mid(256, 4), QByteArray("\x01\x00\x00\x00", 4));  // the two flags
    // Classes start at byte 260 with 8 bytes each. Class 7 is entry 107 counted from -100, and
    // cool follows heat.
    EXPECT_FLOAT_EQ(singleAt(260 + 107 * 8 + 4), 20);      // Cool(7)
    // Columns start at byte 1868 with 40 bytes each. Column 1 is the fourth from -2, and LowTemp
    // is its fourth single.
    EXPECT_FLOAT_EQ(singleAt(1868 + 3 * 40 + 3 * 4), 10);  // LowTemp(1)
    ExternalBuildingPart back;
    readFrom(bytes, [&](BinaryFile& f) { back.load(f); });
    EXPECT_EQ(written([&](BinaryFile& f) { back.Save(f); }), bytes);
    EXPECT_FLOAT_EQ(back.Cool(7), 20);
    QByteArray changed = bytes;
    changed.replace(4, 4, QByteArray("\x00\x00\x20\x41", 4));  // second Area of the roof: 10
    // The first slot still holds 0, so reading 10 shows that the second slot wins.
    readFrom(changed, [&](BinaryFile& f) { back.load(f); });
    EXPECT_FLOAT_EQ(back.Area(0), 10);
}

TEST(AttachedSpace, WindowTransferRoundTripsAndAsksAboutTheDecimalSign)
{
    ExternalBuildingPart space;
    FakeForm form;
    for (const char* n : {"Area", "UVal", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"})
        for (int i = 0; i <= 6; ++i)
            form.add(n, i);
    for (const char* n : {"flow", "FlowTemp", "LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp", "Maxtemp",
                          "AirCooling", "Internalload", "InternalloadE"})
        for (int k = 0; k <= 3; ++k)
            form.add(n, k);
    form.add("BuildingtempLoc", -1, "CheckBox");
    form.add("FlowTempLoc", -1, "CheckBox");
    space.SetForm(form);
    // Asks for "uval" although the box was added as "UVal", so it also relies on the fake form
    // ignoring case.
    EXPECT_EQ(form.get("uval", 5)->text(), QLocale::system().toString(0.05, 'g', 7));
    EXPECT_EQ(form.get("BuildingtempLoc")->value_, 1);
    // Picks the sign the system locale does not use, so the test works under either kind of
    // locale.
    const QString other = QLocale::system().decimalPoint() == QLatin1String(",") ? "." : ",";
    form.get("Area", 2)->setText("2" + other + "5");
    form.get("FlowTempLoc")->value_ = 1;
    kr7::testing::ScriptedPrompt prompt;
    prompt.answer(kr7::Answer::Yes);
    ExternalBuildingPart back;
    back.ReadForm(form, prompt, texts);
    // One question for the whole window: only the changed box holds the other sign.
    ASSERT_EQ(prompt.shown().size(), 1u);
    // The record asks in English, in its own words, whatever the language texts say.
    const QString question =
        other == "." ? QStringLiteral("Precent settin for decimal sign is , here is a . used. Do you whant to change to a ,?")
                     : QStringLiteral("Precent settin for decimal sign is . here is a , used. Do you whant to change to a .?");
    EXPECT_EQ(prompt.shown()[0].title, "Decimalsign");
    EXPECT_EQ(prompt.shown()[0].text, question);
    EXPECT_FLOAT_EQ(back.Area(2), 2.5f);
    EXPECT_EQ(back.FlowTempLogic, 1);
    EXPECT_FLOAT_EQ(back.Uval(5), 0.05f);
    EXPECT_FLOAT_EQ(back.MaxTemp(1), 40);
}

TEST(AttachedSpace, WindowReadingFollowsTheNumberRulesOfTheTextBoxes)
{
    const QString sign = QLocale::system().decimalPoint();
    const QString other = sign == QLatin1String(",") ? "." : ",";
    struct Case {
        // The answer is scripted even for texts that should raise no question; the count of shown
        // prompts tells whether it was used.
        QString text;
        kr7::Answer answer;  // to the decimal-sign question, when it is asked
        int questions;
        float value;
    } cases[] = {
        {"2" + other + "5", kr7::Answer::Yes, 1, 2.5f},
        {"2" + other + "5", kr7::Answer::No, 1, 2.0f},  // the number before the other sign
        {"abc", kr7::Answer::Yes, 0, 0.0f},
        {"", kr7::Answer::Yes, 0, 0.0f},
        {"7" + sign + "25", kr7::Answer::Yes, 0, 7.25f},
    };
    for (const Case& c : cases) {
        FakeForm form;
        form.add("Area", 3).setText(c.text);
        kr7::testing::ScriptedPrompt prompt;
        prompt.answer(c.answer);
        ExternalBuildingPart space;
        space.ReadForm(form, prompt, texts);
        EXPECT_EQ(int(prompt.shown().size()), c.questions) << c.text.toStdString();
        EXPECT_FLOAT_EQ(space.Area(3), c.value) << c.text.toStdString();
    }

    // A control of another kind under a box's name is named in the message and reads as 0.
    FakeForm form;
    form.add("Temp", 5, "CheckBox");
    kr7::testing::ScriptedPrompt prompt;
    ExternalBuildingPart space;
    space.ReadForm(form, prompt, texts);
    EXPECT_EQ(prompt.messages(), QStringList{"TypeName = CheckBox is undefined in the routine NumValue_A"});
    // Temp(5) starts at 8, so 0 proves that the reading replaced it.
    EXPECT_FLOAT_EQ(space.Temp(5), 0);
}
