#include "model/hvac/climate_system_file.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"
#include "model/envelope/construction_rules.h"
#include "model/schedules/shema_grupp.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// A system whose two day types differ in every value the file keeps.
ClimateSystemFile sample()
{
    ClimateSystemFile c;
    c.workHoliSplit = 1;
    c.workdaySchedule = std::make_shared<Shema>();
    c.holidaySchedule = std::make_shared<Shema>();
    ProjectHvac& s = c.set.hvac;
    for (int d = 1; d <= 2; ++d) {
        const float k = float(d);
        s.Kr_Systemval(d) = std::int16_t(d + 1);
        s.Lv_MinTillatenTemp(d, 1) = 20 + k;
        s.Lv_MinTillatenTemp(d, 2) = 17 + k;
        s.Lv_MaxTillatenTemp(d, 1) = 25 + k;
        s.Lv_MaxTillatenTemp(d, 2) = 27 + k;
        s.Lv_BörTemp(d, 1) = 23 + k;
        s.Lv_BörTemp(d, 2) = 24 + k;
        s.Kr_SFP_Exponent(d) = 1.5f + k;
        s.Kr_SFP_ExponentType(d) = std::int16_t(d);
        s.Kr_Fantal(d) = 1.5f * k;
        s.Kr_SupplyAirFlow_Max(d) = 3 * k;
        s.Kr_VerkningsgradVariabel(d, 1, 3) = 60 + k;
        s.Kr_VerkningsgradVariUse(d, 3) = 1;
        s.Kr_InAirProtected(d) = 1;
        s.Kr_DiffrentInAirTemp(0, d) = -1;
        s.Kr_DiffrentInAirTemp(1, d) = d == 2 ? -1 : 0;
        s.Kr_SpecialInairV(d, 7) = 3 * k;
        s.Lv_extrem(d, 1, 4) = 10 * k;
        s.Kr_LowLimit(d) = -50 + k;
        s.Kr_FlowExcData(d, 2) = QStringLiteral("1.2%1").arg(d);
        s.Kr_FlowExcSort(d, 2) = std::int16_t(d + 5);
        s.Bl_DetaljFan(d).Text = QStringLiteral("fläkt %1").arg(d);
        c.coolOn(d) = std::int16_t(d - 1);
    }
    s.Bl_FanSplit = 1;
    c.set.Kr_SFP_Curve(0) = 4;
    c.set.Kr_SFP_Curve(1) = 25;
    c.set.Kr_Leaking = 0.2f;
    c.set.Kr_Leaking2 = 0.3f;
    return c;
}

QByteArray write(const ClimateSystemFile& c, float version = ClimateSystemFileVersion)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    WriteClimateSystemFile(f, QStringLiteral("C:/system.krs"), c, version);
    return bytes;
}

ClimateSystemFile read(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    return ReadClimateSystemFile(f);
}

}  // namespace

TEST(ClimateSystemFile, ASystemReadsBackAsItWasWritten)
{
    const ClimateSystemFile c = sample();
    const ClimateSystemFile back = read(write(c));
    EXPECT_TRUE(back.set == c.set);
    EXPECT_EQ(back.coolOn, c.coolOn);
    EXPECT_EQ(back.workHoliSplit, 1);
    EXPECT_TRUE(back.workdaySchedule && back.holidaySchedule);
    EXPECT_TRUE(back.hasSecondSwitches);
    // The exponent keeps its decimals.
    EXPECT_FLOAT_EQ(back.set.hvac.Kr_SFP_Exponent(2), 3.5f);
    EXPECT_EQ(back.set.hvac.Lv_MaxTillatenTemp(2, 2), 29.0f);
}

TEST(ClimateSystemFile, WithoutAHolidayScheduleTheHolidayPlacesHoldTheWorkday)
{
    ClimateSystemFile c = sample();
    c.holidaySchedule.reset();
    // A split holiday keeps its own values even without a schedule.
    EXPECT_EQ(read(write(c)).set.hvac.Kr_Systemval(2), 3);
    c.workHoliSplit = 0;
    const ClimateSystemFile back = read(write(c));
    EXPECT_FALSE(back.holidaySchedule);
    const ProjectHvac& s = back.set.hvac;
    EXPECT_EQ(s.Kr_Systemval(2), 2);
    EXPECT_EQ(s.Lv_MinTillatenTemp(2, 2), 18.0f);
    EXPECT_EQ(s.Lv_extrem(2, 1, 4), 10.0f);
    EXPECT_EQ(s.Kr_FlowExcData(2, 2), QStringLiteral("1.21"));
    EXPECT_EQ(s.Kr_DiffrentInAirTemp(1, 2), 0);
}

TEST(ClimateSystemFile, OlderVersionsLackTheirLaterParts)
{
    struct Case { float version; float curve; float setting; float workdayNight; };
    for (const Case& c : {Case{1.3f, 4, 1, 18}, Case{1.2f, 4, 0, 18}, Case{1.1f, 0, 0, 18}}) {
        const ClimateSystemFile back = read(write(sample(), c.version));
        EXPECT_FLOAT_EQ(back.version, c.version);
        EXPECT_EQ(back.set.Kr_SFP_Curve(0), c.curve) << c.version;
        EXPECT_EQ(back.set.hvac.Kr_VerkningsgradVariUse(1, 3), c.setting) << c.version;
        EXPECT_EQ(back.set.hvac.Kr_InAirProtected(2), c.setting) << c.version;
        // The workday's night temperatures are its day temperatures.
        EXPECT_EQ(back.set.hvac.Lv_MinTillatenTemp(1, 2), 21.0f) << c.version;
        EXPECT_EQ(back.set.hvac.Lv_MinTillatenTemp(2, 2), 19.0f) << c.version;
        EXPECT_FALSE(back.hasSecondSwitches);
        // The exponent is the whole number of the day block.
        EXPECT_FLOAT_EQ(back.set.hvac.Kr_SFP_Exponent(1), 2.0f) << c.version;
    }
}

// A file of the current version that ends after the heat-exchanger switches, as other writers end it, or
// after the second supply-temperature switches, reads whole: the exponent is then the day block's whole
// number and, without the switches, the holiday's second switch is not taken from the file.
TEST(ClimateSystemFile, ACurrentFileEndingBeforeItsOptionalPartsReads)
{
    const QByteArray whole = write(sample());
    // The exact exponents are two Singles, the second switches two Integers.
    const QByteArray afterSwitches = whole.left(whole.size() - 8);
    const QByteArray afterExchanger = whole.left(whole.size() - 12);
    const ClimateSystemFile withSwitches = read(afterSwitches);
    EXPECT_TRUE(withSwitches.hasSecondSwitches);
    EXPECT_FALSE(withSwitches.hasExactExponents);
    EXPECT_EQ(withSwitches.set.hvac.Kr_DiffrentInAirTemp(1, 2), -1);
    const ClimateSystemFile withoutSwitches = read(afterExchanger);
    EXPECT_FALSE(withoutSwitches.hasSecondSwitches);
    EXPECT_FALSE(withoutSwitches.hasExactExponents);
    for (const ClimateSystemFile* back : {&withSwitches, &withoutSwitches}) {
        EXPECT_FLOAT_EQ(back->version, ClimateSystemFileVersion);
        // 2.5 and 3.5 kept as whole numbers in the day blocks.
        EXPECT_FLOAT_EQ(back->set.hvac.Kr_SFP_Exponent(1), 2.0f);
        EXPECT_FLOAT_EQ(back->set.hvac.Kr_SFP_Exponent(2), 4.0f);
        EXPECT_EQ(back->set.hvac.Kr_SFP_ExponentType(2), 2);
        EXPECT_EQ(back->set.hvac.Kr_InAirProtected(2), 1);
        EXPECT_EQ(back->set.hvac.Kr_VerkningsgradVariUse(1, 3), 1);
        EXPECT_EQ(back->set.Kr_SFP_Curve(1), 25);
    }
    const ClimateSystemFile all = read(whole);
    EXPECT_TRUE(all.hasExactExponents);
    EXPECT_FLOAT_EQ(all.set.hvac.Kr_SFP_Exponent(1), 2.5f);
}

TEST(ClimateSystemFile, AShortOrForeignFileIsRefused)
{
    const QByteArray whole = write(sample());
    // Every cut before the last block is too short; a cut inside the optional ends too.
    for (const qsizetype cut : {qsizetype(10), whole.size() / 3, whole.size() / 2, whole.size() - 30, whole.size() - 2})
        EXPECT_THROW(read(whole.left(cut)), RuntimeError) << cut;
    EXPECT_THROW(read(whole + QByteArray(2, '\0')), RuntimeError);
    // A zone-list file shares the extension.
    EXPECT_THROW(read(QByteArray("KRS0701\r\nzone 1\r\n")), RuntimeError);
}

namespace {

struct NumberTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("text %1").arg(n); }
};

// Writes a system file to a folder of its own and loads it straight into a project.
struct LoadRig {
    QTemporaryDir dir;
    ProjectModel project;
    kr7::testing::ScriptedPrompt prompt;
    NumberTexts texts;
    ShemaGrupp schedules;
    ClimateSystemLoadServices services{&schedules, &prompt, &texts, {}, {}};

    QString save(const ClimateSystemFile& c, const QByteArray& cut = {})
    {
        const QString path = dir.filePath(QStringLiteral("system.krs"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(cut.isEmpty() ? write(c) : cut);
        return path;
    }
};

}  // namespace

TEST(ClimateSystemFile, LoadedWithoutTheWindowTheHolidayOfAnUnsplitFileFollowsTheWorkday)
{
    LoadRig rig;
    ClimateSystemFile c = sample();
    c.workHoliSplit = 0;
    c.holidaySchedule.reset();
    for (int d = 1; d <= 2; ++d) {
        c.projectSystemval(d) = 1;
        c.projectUserFlowSel(d) = 1;
        c.set.hvac.Kr_SupplyAirFlow_Max(d) = 2.5f;
        c.set.hvac.Kr_FlowExcData(d, 3) = QStringLiteral("1,5");
    }
    rig.project.kr.HVACDAY = 1;
    rig.project.hvac.Kr_Systemval(2) = 4;
    int remembered = 0;
    rig.services.rememberFlowUnit = [&remembered](int, int) { ++remembered; };
    rig.project.bs.PendingChange = true;
    EXPECT_TRUE(LoadClimateSystemFile(rig.save(c), rig.project, rig.services));
    EXPECT_FALSE(rig.project.bs.PendingChange);
    const ProjectHvac& h = rig.project.hvac;
    EXPECT_EQ(rig.project.kr.HVACDAY, 0);
    // The project's own system kind of the file, the workday's for both day types.
    EXPECT_EQ(h.Kr_Systemval(1), 1);
    EXPECT_EQ(h.Kr_Systemval(2), 1);
    EXPECT_EQ(h.Lv_MinTillatenTemp(2, 2), h.Lv_MinTillatenTemp(1, 2));
    EXPECT_EQ(h.Lv_MinTillatenTemp(1, 2), 18.0f);
    EXPECT_EQ(h.Lv_extrem(2, 1, 4), 10.0f);
    EXPECT_EQ(h.Kr_LowLimit(2), -49.0f);
    // The flow choice 1 takes the largest flow; the texts are kept with a decimal point.
    EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(1), 2.5f);
    EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(2), 2.5f);
    EXPECT_EQ(h.Kr_FlowExcData(2, 3), QStringLiteral("1.5"));
    EXPECT_EQ(h.Bl_ACnight(1), 1);
    EXPECT_EQ(rig.project.kr.Kr_SFP_Curve(1), 25.0f);
    EXPECT_FLOAT_EQ(rig.project.building.Kr_Leakfakt, envelope::LeakGrowthFactor(0.2, 0.3));
    // The waiting change is stamped on the workday, so only its thirteen flow units are remembered.
    EXPECT_EQ(remembered, 13);
    // The workday's schedule is in the project's set; the holiday has none of its own.
    EXPECT_GT(rig.schedules.ExistShema(1, 0, 1, 1), 0);
    EXPECT_EQ(rig.schedules.ExistShema(2, 0, 1, 1), 0);
    EXPECT_TRUE(rig.prompt.shown().empty());
}

TEST(ClimateSystemFile, LoadedWithoutTheWindowTheFanPowerIsSplitAndAnUnknownFlowChoiceIsTold)
{
    LoadRig rig;
    ClimateSystemFile c = sample();
    c.set.hvac.Bl_FanSplit = 0;
    c.projectSystemval(1) = 4;
    c.projectSystemval(2) = 2;
    c.projectUserFlowSel(1) = 1;
    c.projectUserFlowSel(2) = 2;
    c.projectSupplyAirFlowDim(2) = 1.75f;
    EXPECT_TRUE(LoadClimateSystemFile(rig.save(c), rig.project, rig.services));
    const ProjectHvac& h = rig.project.hvac;
    // An exhaust-air system's fan power is all the exhaust fan's, the other kinds' half each.
    EXPECT_EQ(h.Kr_Sfp_HygDay(1), 0.0f);
    EXPECT_EQ(h.Kr_SFP_HygNight(1), 1.5f);
    EXPECT_EQ(h.Kr_Sfp_HygDay(2), 1.5f);
    EXPECT_EQ(h.Kr_SFP_HygNight(2), 1.5f);
    // The holiday's unknown flow choice keeps its design flow and is told.
    EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(2), 1.75f);
    ASSERT_FALSE(rig.prompt.shown().empty());
    EXPECT_EQ(rig.prompt.shown().front().text, QStringLiteral("text 1194"));
    EXPECT_EQ(rig.prompt.shown().front().icon, Icon::Question);
}

// An unknown flow choice is told each time the design flow is worked out by it: when each day type's
// flows are worked out after the file's values are in and again after the whole file is in; with an
// input change waiting, the flag is cleared after the first day type, whose flows are worked out once
// more and whose flow units are remembered.
TEST(ClimateSystemFile, AnUnknownFlowChoiceIsToldEachTimeAndAWaitingChangeRunsOnceMore)
{
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        LoadRig rig;
        ClimateSystemFile c = sample();
        c.workHoliSplit = 1;
        for (int d = 1; d <= 2; ++d) {
            c.projectUserFlowSel(d) = 2;
            c.projectSystemval(d) = 2;
            c.set.hvac.Kr_CoolRegen(d) = 0;
        }
        int remembered = 0;
        rig.services.rememberFlowUnit = [&remembered](int, int) { ++remembered; };
        rig.project.bs.PendingChange = pending;
        LoadClimateSystemFile(rig.save(c), rig.project, rig.services);
        int told = 0;
        for (const auto& shown : rig.prompt.shown())
            told += shown.text == QStringLiteral("text 1194") ? 1 : 0;
        EXPECT_EQ(told, pending ? 5 : 4);
        EXPECT_EQ(remembered, pending ? 13 : 0);
        EXPECT_FALSE(rig.project.bs.PendingChange);
    }
}

TEST(ClimateSystemFile, AFileThatCannotBeLoadedLeavesTheProjectAsItWas)
{
    LoadRig rig;
    rig.project.hvac.Kr_Systemval(1) = 5;
    const ProjectHvac before = rig.project.hvac;
    const QByteArray whole = write(sample());
    EXPECT_THROW(LoadClimateSystemFile(rig.save(sample(), whole.left(whole.size() / 2)), rig.project, rig.services),
                 RuntimeError);
    EXPECT_THROW(LoadClimateSystemFile(rig.dir.filePath(QStringLiteral("none.krs")), rig.project, rig.services),
                 RuntimeError);
    EXPECT_TRUE(rig.project.hvac == before);
    EXPECT_EQ(rig.schedules.ExistShema(1, 0, 1, 1), 0);
}

// A whole-number field the file keeps as a Single that holds no number (NaN, an infinity) has no
// Integer to become: the file is refused as damaged and the project keeps its system.
TEST(ClimateSystemFile, AWholeNumberFieldHoldingNoNumberIsRefused)
{
    ClimateSystemFile c = sample();
    c.set.hvac.Kr_VerkningsgradFull(1) = 12345;
    const QByteArray whole = write(c);
    const float marker = 12345.0f;
    const QByteArray mark(reinterpret_cast<const char*>(&marker), sizeof marker);
    const qsizetype at = whole.indexOf(mark);
    ASSERT_GE(at, 0);
    EXPECT_EQ(read(whole).set.hvac.Kr_VerkningsgradFull(1), 12345);
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        QByteArray damaged = whole;
        damaged.replace(at, mark.size(), QByteArray(reinterpret_cast<const char*>(&bad), sizeof bad));
        EXPECT_THROW(read(damaged), TypeMismatchError) << bad;
        // The fan-power exponent with its decimals closes the file; the day blocks keep it whole, so one
        // that is no number is refused too rather than read into a system that cannot be saved.
        QByteArray exponent = whole;
        exponent.replace(exponent.size() - 4, 4, QByteArray(reinterpret_cast<const char*>(&bad), sizeof bad));
        EXPECT_THROW(read(exponent), TypeMismatchError) << bad;
        LoadRig rig;
        const ProjectHvac before = rig.project.hvac;
        EXPECT_THROW(LoadClimateSystemFile(rig.save(c, damaged), rig.project, rig.services), RuntimeError) << bad;
        EXPECT_TRUE(rig.project.hvac == before) << bad;
    }
}

// The protected supply air is an Integer field of the file kept in a Single: a system whose value is no
// number (from a damaged project) is not written, rather than written as some whole number.
TEST(ClimateSystemFile, AProtectedSupplyAirThatIsNoNumberIsNotWritten)
{
    ClimateSystemFile c = sample();
    EXPECT_EQ(read(write(c)).set.hvac.Kr_InAirProtected(1), 1.0f);
    c.set.hvac.Kr_InAirProtected(2) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(write(c), TypeMismatchError);
}
