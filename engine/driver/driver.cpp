#include "engine/driver/driver.h"
#include "engine/driver/hot_water_power.h"

#include "engine/driver/day_night_exchange.h"
#include "engine/driver/day_type_copies.h"
#include "engine/driver/day_type_results.h"
#include "engine/driver/day_type_steps.h"
#include "engine/driver/ground_storage_steps.h"
#include "engine/driver/month_shares.h"
#include "model/climate/climate_tables.h"
#include "model/hotwater/hot_water_run.h"
#include "model/project/input_ranges.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "model/schedules/usage_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <cmath>
#include <memory>
#include <vector>

namespace kr7 {

QString CalculationErrorText(const Texts& texts, const QString& description, const DynamicValue& step,
                             const QLocale& locale)
{
    return texts.Strings(2715) + QStringLiteral(" : ") + description + QLatin1Char('\n') +
           QStringLiteral("  Step = ") + PlainText(step, locale);
}

void ApplyRunToProject(const RunTables& tables, ProjectModel& project, ShemaGrupp& GS)
{
    if (tables.solar.ByggnadsVinkelSet)
        project.envelope.omgivning.ByggnadsVinkel = tables.solar.ByggnadsVinkel;
    // The zone option the regulation form found for a Sveby place stays the run's: the project's sixth
    // regulation value is the building window's zone factor, which a zone option (4 - zone) read back
    // from the file would turn into the zone to the south, and the regulation windows find the place's
    // option again themselves.
    for (int U = 1; U <= 2; ++U) {
        if (!tables.hvac.FanScheduleCopied(U))
            continue;
        const std::int16_t slot = GS.ExistShema(U, 0, 1, 1);
        const ShemaRef schedule = slot != 0 ? GS.slotShema(U, slot) : ShemaRef();
        if (!schedule)
            continue;
        const Shema& run = tables.hvac.FanSchedule(U);
        schedule->VagHel = run.VagHel;
        schedule->VagHygNatt = run.VagHygNatt;
        schedule->VagHygDag = run.VagHygDag;
        schedule->MaxEVärdeAuto = run.MaxEVärdeAuto;
        schedule->CalcAverFan();
    }
}

QString CalculationErrorTitle() { return QStringLiteral("Module:GLOBAL-D____M_A_I_N"); }

std::int16_t WorkHolidayFlag(const ProjectModel& project)
{
    const auto& k = project.kr;
    return CBoolInt(k.HotWaterDaySplit == 1 || k.HVACDAY == 1 || k.USERDAY == 1);
}

UsageScheduleInputs UsageInputsOf(const ProjectModel& project, std::int16_t USERDAY_I)
{
    UsageScheduleInputs in;
    in.USERDAY_I = USERDAY_I;
    in.Bl_TwoZone = project.kr.USERDAY;
    in.Lv_PersonAntal = project.kr.Lv_PersonAntal;
    in.Lv_PersonVärmeValue = project.kr.Lv_PersonVärmeValue;
    in.Kr_Totalyta = project.building.Kr_Totalyta;
    const auto& lv = project.lv;
    in.Ll_Max_rumstyper = lv.Ll_Max_rumstyper;
    in.Lv_diff_area = lv.Lv_diff_area;
    in.LI_Different_in_Year = lv.LI_Different_in_Year;
    // The step reads the room types 1..N of the count in use; the ones beyond keep 0.
    const float count = lv.Ll_Max_rumstyper;
    const int rooms = count >= 100.0f ? 100 : count > 0.0f ? static_cast<int>(count) : 0;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= rooms; ++r) {
                    for (int j = -2; j <= 5; ++j)
                        in.Lv_Load(d, j, p, s, r) = lv.Lv_Load(d, j, p, s, r);
                    for (int k = 1; k <= 3; ++k) {
                        in.Lv_SamEne(d, k, p, s, r) = lv.Lv_SamEne(d, k, p, s, r);
                        in.Lv_SamEff(d, k, p, s, r) = lv.Lv_SamEff(d, k, p, s, r);
                    }
                }
    return in;
}

namespace {

// How a run ends when no error stops it.
enum class Exit { Normal, ShortFinish, AutoStop, EndRequest };

// Thrown at a step boundary when the cancel flag is set.
struct RunCancelled {};

// The prompt the steps of a run talk to: a plain message is kept, each text once, and shown after the
// run, so no box waits inside the loops; a question, which needs its answer at once, goes through.
class CollectingPrompt : public Prompt {
public:
    explicit CollectingPrompt(Prompt& outer) : outer_(outer) {}

    QStringList texts() const
    {
        QStringList out;
        for (const Kept& k : kept_)
            out.append(k.text);
        return out;
    }
    void showKept()
    {
        for (const Kept& k : kept_)
            outer_.message(k.text, Buttons::Ok, k.icon, k.title);
    }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (buttons != Buttons::Ok)
            return outer_.message(text, buttons, icon, title);
        for (const Kept& k : kept_)
            if (k.text == text && k.title == title)
                return Answer::Ok;
        kept_.push_back({text, title, icon});
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override
    {
        return outer_.inputBox(text, title, defaultText);
    }
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override
    {
        return save ? outer_.saveFile(choice) : outer_.openFile(choice);
    }
    void makeBeep() override { outer_.beep(); }

private:
    struct Kept {
        QString text, title;
        Icon icon;
    };
    Prompt& outer_;
    std::vector<Kept> kept_;
};

// The inputs a run works on: the caller's project and schedule set, or the run's own copies where the
// weekday/holiday rules give the holiday the weekday's loads, system or fan schedule. The copies are made
// here and never reach the caller, so a calculated project stays the project the user saved.
class RunInputs {
public:
    explicit RunInputs(const CalcContext& ctx)
    {
        const ProjectModel& project = ctx.project;
        const ShemaGrupp& GS = ctx.GS;
        if (WorkHolidayCopiesOf(project).any()) {
            projectCopy_ = std::make_unique<ProjectModel>(project);
            CopyWorkToHoliday(*projectCopy_, &GS);
        }
        // Month operating periods need the climate's hours by month: without them the run calculates
        // the whole year, every step alike, and the user's choice stays in the project for a climate
        // that has them.
        if (project.kr.MonthDistrub_Control(1) != 0 && ctx.climate.Kv_MonthDataOk != 1) {
            if (!projectCopy_)
                projectCopy_ = std::make_unique<ProjectModel>(project);
            projectCopy_->kr.MonthDistrub_Control(1) = 0;
        }
        // A holiday with its own loads but the weekday's system runs the weekday's fan schedule.
        const auto& k = project.kr;
        if (k.USERDAY == 1 && k.HVACDAY == 0 && GS.ExistShema(1, 0, 1, 1) != 0) {
            scheduleCopy_ = std::make_unique<ShemaGrupp>();
            GS.tilldela_NyShemagrupp(*scheduleCopy_, ctx.prompt, ctx.texts);
            ShemaGrupp& g = *scheduleCopy_;
            ShemaRef weekday = g.LShema(ctx.prompt, ctx.texts, 1, 0, 1, 1);
            if (weekday) {
                if (g.ExistShema(2, 0, 1, 1) != 0) {
                    if (ShemaRef holiday = g.LShema(ctx.prompt, ctx.texts, 2, 0, 1, 1))
                        holiday->CopyOf(*weekday);
                } else {
                    weekday->CalcAverFan();
                    g.Tilldela_PShema(ctx.prompt, ctx.texts, 2, 0, 1, 1, *weekday);
                }
            }
        }
    }
    const ProjectModel& project(const CalcContext& ctx) const { return projectCopy_ ? *projectCopy_ : ctx.project; }
    const ShemaGrupp& GS(const CalcContext& ctx) const { return scheduleCopy_ ? *scheduleCopy_ : ctx.GS; }

private:
    std::unique_ptr<ProjectModel> projectCopy_;
    std::unique_ptr<ShemaGrupp> scheduleCopy_;
};

class Run {
public:
    Run(CalcContext& outer, const RunInputs& inputs, bool calcSun, HeatModelRef& heatModel, std::int16_t balanceOnly)
        : outer_(outer), collect_(outer.prompt), inner_(outer, inputs.project(outer), inputs.GS(outer), collect_),
          ctx_(inner_), s_(inner_.tables), h_(inner_.hooks), calcSun_(calcSun), heat_(heatModel),
          balanceOnly_(balanceOnly)
    {
    }

    RunOutcome execute()
    {
        RunOutcome outcome;
        // Whatever ran before on this thread (a chart scaling an empty axis) is no fault of this run.
        clearFloatingPointFaults();
        try {
            entry();
            // From here on a floating-point fault of a step is a run-time error of that step.
            clearFloatingPointFaults();
            const Exit exit = stages();
            if (exit == Exit::EndRequest) {
                ZeroCalcResult(ctx_.results.CalcResult);
                pointer(0);
                s_.markIncomplete(ctx_.texts.Strings(9227));
            }
            commonTail();
        } catch (const RunCancelled&) {
            clearFloatingPointFaults();
            ZeroCalcResult(ctx_.results.CalcResult);
            pointer(0);
            outcome.cancelled = true;
            s_.markIncomplete(ctx_.texts.Strings(9227));
        } catch (const RuntimeError& e) {
            outcome.error = report(e.description());
        } catch (const std::exception& e) {
            outcome.error = report(QString::fromUtf8(e.what()));
        }
        outer_.USERDAY_I = ctx_.USERDAY_I;
        // What the steps said comes now, once, and the error that ended the run last.
        outcome.messages = collect_.texts();
        collect_.showKept();
        // A run that went through but gives a year figure no building has is said once and is not
        // complete.
        if (outcome.error.isEmpty() && !outcome.cancelled && s_.complete) {
            const QString beyond = YearFigureBeyondSenseText(ctx_.results.CalcResult, ctx_.texts, ctx_.locale);
            if (!beyond.isEmpty()) {
                outer_.prompt.message(beyond, Buttons::Ok, Icon::Exclamation);
                s_.markIncomplete(beyond);
            }
        }
        if (!outcome.error.isEmpty()) {
            outer_.prompt.message(outcome.error, Buttons::Ok, Icon::Exclamation, CalculationErrorTitle());
            s_.markIncomplete(outcome.error);
        }
        outcome.incomplete = s_.incompleteReasons;
        outcome.complete = s_.complete && outcome.error.isEmpty() && !outcome.cancelled;
        progress(100);
        return outcome;
    }

private:
    bool starting() const { return ctx_.NewStart && *ctx_.NewStart != 0; }
    bool workHoliday() const { return s_.Pl_DetailMode != 0; }

    void pointer(std::int16_t value)
    {
        if (h_.MousePointer) {
            const FloatingPointPause windowWork;
            h_.MousePointer(value);
        }
    }
    void progress(int percent)
    {
        if (ctx_.progress) {
            const FloatingPointPause windowWork;
            ctx_.progress(percent);
        }
    }
    void checkCancel() const
    {
        if (ctx_.cancel && ctx_.cancel->load(std::memory_order_relaxed))
            throw RunCancelled{};
    }

    void setStep(std::int16_t n)
    {
        checkCancel();
        step_ = DynamicValue(n);
    }
    void setStep(double n)
    {
        checkCancel();
        step_ = DynamicValue(n);
    }

    // A step whose code is not in the program leaves the run incomplete.
    void missing(const char* name)
    {
        const QString text = ctx_.texts.Strings(9228);
        const QString step = QLatin1String(name);
        s_.markIncomplete(text.contains(QLatin1String("%1")) ? text.arg(step) : text + QStringLiteral(": ") + step);
    }

    // Runs a step of another part of the program, when it exists, and raises the number faults it met.
    void call(const DriverHooks::Step& hook, const char* name)
    {
        if (hook)
            hook(ctx_);
        else
            missing(name);
        raiseFloatingPointFaults();
    }
    void call(const DriverHooks::HeatStep& hook, const char* name)
    {
        if (hook)
            hook(ctx_, heat_);
        else
            missing(name);
        raiseFloatingPointFaults();
    }
    template <typename Fn>
    void own(Fn&& fn)
    {
        fn();
        raiseFloatingPointFaults();
    }

    void entry()
    {
        const ProjectModel& project = ctx_.project;
        if (!starting())
            pointer(11);
        progress(0);
        // Every run starts from its inputs: nothing a previous run left in the tables counts.
        s_.reset();

        // Only the backup is left out when the run follows the last one within 3 seconds (or the last
        // end lies in the future): quick runs one after another need no backup each.
        CopyTempLimitsToClasses(project, s_);
        const QDateTime now = ctx_.now();
        const QDateTime last = fromDateSerial(ctx_.keep.Pv_LastCalcTime);
        const qint64 seconds = last < now ? last.secsTo(now) : -1;
        if (seconds >= 3 && project.file.Pl_ReadVersionField == 0 && h_.BackupProjectFiles)
            h_.BackupProjectFiles();

        // The project's hot-water choice (Menu) stays as the user made it; the run itself always takes
        // the use profile (see the run's own copy of the hot-water model below).
        CalcMonthCutOffFactors(project, s_);
        s_.MissingScheduleMsgCount = 0;
        s_.Pl_DetailMode = WorkHolidayFlag(project);
        s_.InternalShadeByDir.fill(project.building.Lv_InternalShade);
        call(h_.CalcSunFactors, "CalcSunFactors");
        for (int p = 1; p <= 2; ++p)
            for (int d = 1; d <= 2; ++d)
                s_.Pv_HygienFlowStart((d - 1) + 2 * (p - 1)) = project.hvac.Kr_HygienFlow(d, p);
    }

    Exit stages()
    {
        own([&] { SetStorageEfficiency(ctx_); });
        // The design case of the day type last shown: its air flow is the full flow.
        const std::int16_t shown = ctx_.USERDAY_I;
        for (int p = 1; p <= 2; ++p)
            s_.Lv_AirFlowCase(shown, p, -19) = 100;
        call(h_.PrepareBeforeLoops, "PrepareBeforeLoops");
        s_.Pv_FirstDayType = 1;
        // The holiday runs whenever any weekday/holiday split is on, so that the 5/7 and 2/7 weights of
        // the results always combine two day types that were calculated.
        s_.Pv_LastDayType = workHoliday() ? 2 : 1;
        ctx_.results.Multi.res().SetNew();
        s_.Lv_DirSums.fill(0);

        for (std::int16_t d = s_.Pv_FirstDayType; d <= s_.Pv_LastDayType; ++d) {
            ctx_.USERDAY_I = d;
            if (!dayType(d))
                return Exit::EndRequest;
        }
        ctx_.USERDAY_I = 1;
        return finish();
    }

    // Where the run has come, in percent, at the start of a day type (half = false) or of its passes.
    int dayTypeProgress(std::int16_t d, bool half) const
    {
        const int count = s_.Pv_LastDayType - s_.Pv_FirstDayType + 1;
        return 5 + (90 * (2 * (d - s_.Pv_FirstDayType) + (half ? 1 : 0))) / (2 * count);
    }

    // False when the user asked the program to end.
    bool dayType(std::int16_t d)
    {
        const ProjectModel& project = ctx_.project;
        s_.Pv_StepCount = 0;
        s_.Pv_StepLoad = 0;
        s_.Pv_StepLoadMax = 0;
        s_.Pl_SecondRun = 0;
        for (;;) {
            checkCancel();
            // A repeated run of the day type reports no progress of its own, so the figure never goes back.
            if (s_.Pl_SecondRun == 0)
                progress(dayTypeProgress(d, false));
            s_.Pv_StepLoad = 0;
            for (int dir = 0; dir <= 5; ++dir)
                for (int q = 0; q <= 2; ++q) {
                    s_.Lv_DirSums(dir, q, d) = 0;
                    s_.Lv_DirSums(dir, q, 0) = 0;
                }
            ctx_.results.Multi.SetFact(d, project.kr.KR_TimePart);
            if (ctx_.endRequested && ctx_.endRequested())
                return false;
            s_.Pv_ComponentShare = ComponentShare(project, d);
            call(h_.DayTypeStart, "DayTypeStart");
            own([&] { ResetClassArrays(s_, d); });
            s_.Lv_ActualInDoorTemp(0) = s_.Lv_InDoorTemp_Min(d, 0, 1);
            s_.Lv_ActualInDoorTemp(1) = s_.Lv_InDoorTemp_Min(d, 0, 2);
            s_.Kr_FlowSort5 = 1;

            setStep(std::int16_t(1));
            call(h_.SetEnvelopeAreas, "SetEnvelopeAreas");
            setStep(std::int16_t(2));
            call(h_.SetTotalUA, "SetTotalUA");
            setStep(std::int16_t(3));
            call(h_.CalcLeakageGain, "CalcLeakageGain");
            setStep(std::int16_t(4));
            call(h_.CalcFikClimate, "CalcFikClimate");
            own([&] {
                CalcMonthCutOffClass(ctx_);
                SetUseHours(ctx_);
            });
            own([&] { CalcGroundAndIntakeTemps(ctx_); });
            own([&] { CalcRecoveryByClass(project, s_); });
            own([&] {
                HotWaterEnvironment& env = s_.hotWaterEnv;
                env.USERDAY_I = d;
                env.Kr_Totalyta = project.building.Kr_Totalyta;
                // A dwelling's hot water is sized by the apartments of the building data.
                env.ProjectBuildingType = project.kr.Kr_Byggnad_Typ(0);
                env.ApartmentCount = project.kr.Kr_Byggnad_Typ(1);
                // The zone temperatures of the last full run, as this run's are not yet known.
                SetHotWaterSurroundings(env, ctx_.keep.lastTaken ? &ctx_.keep.Lv_LastIndoorTemp : nullptr);
                // A run takes the hot-water use from the use profile: the detailed model of the run's
                // copy is out of force, so its presetting does nothing and no class power comes from it.
                s_.HotWater = project.HotWater;
                s_.HotWater.Menu = 0;
                PrepareHotWaterForRun(s_.HotWater, env, ctx_.prompt, ctx_.texts);
                if (s_.HotWater.Menu == 1)
                    SetDetailedHotWaterPower(ctx_, s_.hotWaterPower);
            });
            call(h_.DesignSupplyAirFlow, "DesignSupplyAirFlow");

            setStep(std::int16_t(5));
            if (calcSun_)
                call(h_.Sol4, "Sol4");
            setStep(5.5);
            own([&] {
                // The inputs hold both day types: one copy serves the run.
                if (!usageInputs_)
                    usageInputs_ = std::make_unique<UsageScheduleInputs>(UsageInputsOf(project, d));
                usageInputs_->USERDAY_I = d;
                CalcUsageSchedules(*usageInputs_, ctx_.GS, s_.usage, s_.MissingScheduleMsgCount, ctx_.prompt,
                                   ctx_.texts);
                storeUsageSchedules(s_.usage, ctx_.results.CalcResult);
            });
            setStep(5.7);
            own([&] { CalcDayNightExchange(ctx_); });
            own([&] { CalcHotWaterPower(ctx_, s_.hotWaterPower); });
            setStep(std::int16_t(6));
            call(h_.PresetClassTemps, "PresetClassTemps");
            setStep(std::int16_t(7));
            call(h_.Dd_PowerSet, "Dd_PowerSet");
            setStep(std::int16_t(8));
            call(h_.CalcGainUtilisation, "CalcGainUtilisation");

            if (s_.Pl_SecondRun == 0)
                progress(dayTypeProgress(d, true));
            passes(d);

            const int system = project.hvac.Kr_Systemval(d);
            if (system == 1 || system > 3)
                call(h_.CalcAiringIndoorTemp, "CalcAiringIndoorTemp");

            // A day type runs once more when its system asks for it, or for a water-borne cooling system
            // whose supply-air temperature the air-flow iteration sets from the first run's loads. The
            // system's option list counts from 1 in the project, so its option 3 is element 4.
            const bool repeat = project.hvac.Kr_VerkningsgradVariUse(d, 4) == 1.0f ||
                                (system == 3 && project.hvac.Kr_DiffrentInAirTemp(0, d) != 0);
            if (s_.Pl_SecondRun == 0 && repeat) {
                s_.Pl_SecondRun = -1;
                continue;
            }
            break;
        }
        dayTypeResults(d);
        return true;
    }

    void passes(std::int16_t d)
    {
        bool first = true;
        for (;;) {
            if (!first)
                own([&] { LimitNightSetback(ctx_.project, s_, ctx_.USERDAY_I); });
            setStep(5.6);
            call(h_.CalcAirFlow, "CalcAirFlow");
            call(h_.PreTemp, "PreTemp");
            setStep(std::int16_t(11));
            if (s_.Bl_NoExtraFlow == 0) {
                if (h_.DayPartAirFlow) {
                    setStep(11.1);
                    const float day = h_.DayPartAirFlow(ctx_, 1);
                    raiseFloatingPointFaults();
                    setStep(11.2);
                    const float night = h_.DayPartAirFlow(ctx_, 2);
                    raiseFloatingPointFaults();
                    s_.Kr_SupplyAirFlow_Need(d) = day > night ? day : night;
                } else {
                    missing("CalcAirFlow");
                }
            }
            setStep(std::int16_t(8));
            call(h_.SetDesignFlow, "SetDesignFlow");
            setStep(std::int16_t(9));
            call(h_.ActivCool, "ActivCool");
            setStep(0.950531);
            call(h_.ClearStepValues, "ClearStepValues");
            call(h_.Df_MainFlowCalc, "Df_MainFlowCalc");
            if (first && std::fabs(s_.Pv_ComponentShare) > 0.01f) {
                first = false;
                continue;
            }
            break;
        }
    }

    void dayTypeResults(std::int16_t d)
    {
        const ProjectModel& project = ctx_.project;
        ResultatClass& result = ctx_.results.CalcResult;
        own([&] { DayTypeMeans(ctx_, d, workHoliday()); });
        call(h_.DayTypeWeights, "DayTypeWeights");
        own([&] { DayTypeDirectionRatios(ctx_, d, workHoliday()); });
        if (workHoliday())
            ctx_.results.Multi.AddResult(result, d, project.kr.KR_TimePart);
        call(h_.DayTypeCopies, "DayTypeCopies");
        if (project.kr.MonthDistrub_Control(1) == 1) {
            own([&] {
                const auto& F = s_.Lv_MonthCutOffFactor;
                for (int k = 0; k <= 2; ++k) {
                    result.AuxPart()->setEne(k, result.AuxPart()->Ene(k) * F(3, 0));
                    result.LightPart()->setEne(k, result.LightPart()->Ene(k) * F(1, 0));
                }
            });
        }
    }

    Exit finish()
    {
        checkCancel();
        ResultatClass& result = ctx_.results.CalcResult;
        ctx_.USERDAY_I = 1;
        own([&] {
            if (workHoliday())
                result.SET_ALL(ctx_.results.Multi.res());
            result.SumEne();
        });
        call(h_.SumYearResults, "SumYearResults");
        if (balanceOnly_ == 1) {
            call(h_.YearBalance, "YearBalance");
            return Exit::ShortFinish;
        }
        if (ctx_.keep.Pl_AutoCalc == 1) {
            ctx_.keep.Ps_AutoCalcStatus = QStringLiteral("Passed");
            pointer(0);
            return Exit::AutoStop;
        }
        call(h_.YearBalance, "YearBalance");
        call(h_.FinishFullRun, "FinishFullRun");
        pointer(0);
        if (h_.ReportGenerateStar)
            h_.ReportGenerateStar();
        if (ctx_.keep.Pl_NoAirFlowView == 0 && h_.AirFlowViewReload)
            h_.AirFlowViewReload();
        return Exit::Normal;
    }

    void commonTail()
    {
        ctx_.keep.Pv_LastCalcTime = toDateSerial(ctx_.now());
        if (h_.BBR_Calc)
            h_.BBR_Calc();
    }

    // The message of the error that ends the run; shown after the messages the steps collected.
    QString report(const QString& description)
    {
        // A fault met on the way must not be charged to whatever runs next.
        clearFloatingPointFaults();
        if (h_.ReportGenerateStar)
            h_.ReportGenerateStar();
        if (!starting())
            pointer(0);
        return CalculationErrorText(ctx_.texts, description, step_, ctx_.locale);
    }

    CalcContext& outer_;
    CollectingPrompt collect_;
    CalcContext inner_;
    CalcContext& ctx_;
    RunTables& s_;
    const DriverHooks& h_;
    bool calcSun_;
    HeatModelRef& heat_;
    std::int16_t balanceOnly_;
    DynamicValue step_;
    std::unique_ptr<UsageScheduleInputs> usageInputs_;
};

}  // namespace

QString InputOutsideRangeText(const Texts& texts, const InputOutsideRange& input, const QLocale& locale)
{
    // The project holds its inputs as Single: shown as such ("-0.3", not its double's digits).
    auto number = [&locale](double v) { return PlainText(DynamicValue(float(v)), locale); };
    return texts.Strings(InputOutsideRangeMessage)
        .arg(input.name, number(input.value), number(input.range.min), number(input.range.max));
}

QString UnitCannotDeliverText(const Texts& texts, const InputOutsideRange& input, const QLocale& locale)
{
    return texts.Strings(UnitCannotDeliverMessage).arg(input.name, PlainText(DynamicValue(float(input.value)), locale));
}

QString YearFigureBeyondSenseText(const ResultatClass& year, const Texts& texts, const QLocale& locale)
{
    for (int q = 0; q < ResultatClass::SingleCount; ++q) {
        const FysikalPtr& figure = year.quantity(static_cast<ResultatClass::Quantity>(q));
        if (!figure)
            continue;
        const double whPerM2 = figure->Ene(0);
        if (std::isfinite(whPerM2) && std::abs(whPerM2) <= YearFigureLimitWhPerM2)
            continue;
        return texts.Strings(YearFigureBeyondSenseMessage)
            .arg(figure->Namn(), PlainText(DynamicValue(float(whPerM2 / 1000.0)), locale));
    }
    return {};
}

RunOutcome D____M_A_I_N(const QString&, const QString&, bool CalcSun, HeatModelRef& HeatModel, std::int16_t,
                        std::int16_t BalanceOnly, CalcContext& ctx)
{
    // Nothing is calculated with an input outside the range its window accepts, nor with a production
    // unit that would have to buy without end: the run says which one and ends incomplete before its
    // first step, with no figures of its own.
    std::optional<InputOutsideRange> outside = FirstInputOutsideRange(ctx.project, ctx.texts);
    std::optional<InputOutsideRange> cannotDeliver;
    if (!outside)
        cannotDeliver = FirstUnitThatCannotDeliver(ctx.project, ctx.texts);
    if (outside || cannotDeliver) {
        RunOutcome outcome;
        outcome.refused = true;
        const QString text = outside ? InputOutsideRangeText(ctx.texts, *outside, ctx.locale)
                                     : UnitCannotDeliverText(ctx.texts, *cannotDeliver, ctx.locale);
        ZeroCalcResult(ctx.results.CalcResult);
        ctx.prompt.message(text, Buttons::Ok, Icon::Exclamation);
        outcome.incomplete.append(text);
        return outcome;
    }
    // Making the run's own inputs can fail like any step; it is reported the same way.
    std::unique_ptr<RunInputs> inputs;
    try {
        inputs = std::make_unique<RunInputs>(ctx);
    } catch (const RuntimeError& e) {
        RunOutcome outcome;
        outcome.error = CalculationErrorText(ctx.texts, e.description(), DynamicValue(), ctx.locale);
        ctx.prompt.message(outcome.error, Buttons::Ok, Icon::Exclamation, CalculationErrorTitle());
        outcome.incomplete.append(outcome.error);
        return outcome;
    }
    return Run(ctx, *inputs, CalcSun, HeatModel, BalanceOnly).execute();
}

}  // namespace kr7
