#include "economy/total/total_single.h"

#include "economy/measure_costs.h"
#include "economy/total/total_measures.h"
#include "economy/total/total_profitability.h"
#include "economy/total/total_result_list.h"
#include "economy/total/total_texts.h"

#include "core/base/texts.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/totalanalysis/total_analys.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kr7 {

CaseEnergies SingleRunEnergies(const ProjectModel& p, const CalcResultSets& results, const Primärenergi& heat)
{
    // As the stepwise analysis counts a case: what the heat production buys (a heat pump's electricity
    // with the electricity, the fuels with the heat), not the heat its units are asked for, which a new
    // heat pump leaves as it was; and the electricity less what the building's solar cells make, so that
    // solar cells save what they make.
    CaseEnergies e = EnergiesOfCase(p, results, heat);
    e.el -= e.solCell;
    return e;
}

namespace {

// The runs of the working tables end at 250.
constexpr int MaxRuns = 250;
// Why an analysis of every measure alone can't start: no measure, or more than 21.
constexpr int NoMeasuresText = 3857;
constexpr int TooManyMeasuresText = 3858;
// The description of a run of a combination stage begins with this text.
constexpr int CombinationText = 4794;

using OneRun = TotalCase;

class Single {
public:
    Single(TotalAnalysClass& a, const TotalRunInputs& in, TotalRunOutcome& out)
        : a_(a), in_(in), out_(out), n_(a.AntalÅtgärder), pool_(in.shared, in.threads)
    {
        pool_.cancel = in.cancel;
    }

    void execute()
    {
        const int runs = n_ * (n_ + 1) / 2;
        if (n_ < 1 || runs > MaxRuns) {
            out_.end = TotalRunOutcome::End::Refused;
            out_.refusal = in_.shared.texts.Strings(n_ < 1 ? NoMeasuresText : TooManyMeasuresText);
            return;
        }
        a_.MaxTal = 0;
        // The tables now hold runs, not implemented steps.
        a_.AntalImplementeringar = 0;
        a_.AntalÅtgärderValda = 0;
        for (int i = 1; i <= n_; ++i)
            a_.NollStällning(i) = 0;
        for (int m = 0; m <= 255; ++m)
            a_.LowSavingReason(m).clear();
        a_.BasKostnad = 0;
        a_.ProcessSimulation = 1;
        a_.AntalSimulations = static_cast<std::int16_t>(runs);
        // The building as it is is calculated too, and counted as done like every run: the line's total
        // counts it, or it would end with one simulation more done than there are.
        a_.SimulationCounts(0) = static_cast<std::int16_t>(runs + 1);
        a_.ActualSimulations = 0;
        a_.StepWidthA = 1.0f / float(runs + 1);
        a_.StepWidthSAA = 0;
        out_.list.locale = in_.locale;
        out_.list.texts = &in_.shared.texts;
        // The building as it is.
        std::vector<OneRun> base(1);
        base[0].model = std::make_unique<ProjectModel>(in_.building);
        if (!calculate(base))
            return cancelled();
        if (!base[0].calculated) {
            out_.end = TotalRunOutcome::End::Refused;
            out_.refusal = base[0].reason;
            return;
        }
        book(0, base[0]);
        ownCells_ = OwnCellsOf(*base[0].model, base[0].energies);
        // The solar-cell measures read the electricity need of this building per m² of floor (kWh/m²),
        // not one an earlier analysis or a file left.
        const float floorArea = base[0].model->building.Kr_Totalyta;
        a_.ElBehov = floorArea > 0 ? a_.EnergiResult(1, 0) / floorArea : 0.0f;
        std::shared_ptr<const ProjectModel> stage(std::move(base[0].model));
        std::shared_ptr<const CalcResultSets> stageYear = base[0].results;
        CaseSchedules stageSchedules;
        out_.steps.push_back(stage);
        out_.stepSchedules.push_back(nullptr);

        int counter = 0;
        std::vector<int> runMeasure(MaxRuns + 2, 0);
        std::vector<bool>& used = used_;
        used.assign(std::size_t(n_ + 1), false);
        std::vector<OneRun> kept;  // the runs of the stage, by run number from `first`
        // Stage 1: every measure alone.
        {
            std::vector<OneRun> stageRuns;
            for (int i = 1; i <= n_; ++i) {
                ZeroTotalAnalysFaktorer(factors_);
                stageRuns.push_back(prepare(i, *stage, stageYear.get(), stageSchedules));
            }
            if (!calculate(stageRuns))
                return cancelled();
            for (OneRun& r : stageRuns) {
                ++counter;
                runMeasure[std::size_t(counter)] = r.measure;
                book(counter, r);
                a_.Beskrivning(counter) = a_.Åtgärder.at(r.measure)->Namn;
            }
            listRuns(1, counter, runMeasure);
            kept = std::move(stageRuns);
        }
        int start = 1, end = n_;
        // "Kombination " in the run's language.
        QString prefix = in_.shared.texts.Strings(CombinationText);
        for (int k = 2; k <= n_; ++k) {
            int chosen = start;
            for (int r = start + 1; r <= end; ++r)
                if (a_.Lönsamhet(r) > a_.Lönsamhet(chosen))
                    chosen = r;
            const int m = runMeasure[std::size_t(chosen)];
            used[std::size_t(m)] = true;
            // The chosen run's building is the base of the stage.
            OneRun& best = kept[std::size_t(chosen - start)];
            stage = std::shared_ptr<const ProjectModel>(std::move(best.model));
            stageYear = best.results;
            stageSchedules = best.schedules;
            out_.steps.push_back(stage);
            out_.stepSchedules.push_back(stageSchedules.set);
            // The chosen measures in the order they were added, one from the next: "Kombination 3 ,5".
            prefix += (k == 2 ? QString() : QStringLiteral(" ,")) + QString::number(m);
            a_.NollStällning(counter + 1) = 1;
            a_.BasKostnad += priced_[std::size_t(m)];
            if (const TotalAnalysÅtgärdClass* added = a_.Åtgärder.at(m))
                baseLife_ += priced_[std::size_t(m)] * a_.BrukstidsTid(added->Brukstid);
            std::vector<OneRun> stageRuns;
            for (int j = 1; j <= n_; ++j) {
                runMeasure[std::size_t(counter + 1 + int(stageRuns.size()))] = j;
                if (!used[std::size_t(j)])
                    stageRuns.push_back(prepare(j, *stage, stageYear.get(), stageSchedules));
            }
            if (!calculate(stageRuns))
                return cancelled();
            const int first = counter + 1;
            for (OneRun& r : stageRuns) {
                ++counter;
                runMeasure[std::size_t(counter)] = r.measure;
                a_.Beskrivning(counter) = prefix + QStringLiteral(" ,") + QString::number(r.measure);
                book(counter, r);
            }
            listRuns(first, counter, runMeasure);
            kept = std::move(stageRuns);
            start = first;
            end = counter;
        }
        a_.AntalSimulations = static_cast<std::int16_t>(counter);
        ZeroTotalAnalysFaktorer(factors_);
        a_.TotalBesparing = 0;
        for (int i = 1; i <= n_; ++i)
            a_.TotalBesparing += a_.Besparing(0, i);
        a_.TotalInvestering = 0;
        float weighted = 0;
        for (int i = 1; i <= n_; ++i) {
            const TotalAnalysÅtgärdClass* x = a_.Åtgärder.at(i);
            a_.TotalInvestering += priced_[std::size_t(i)];
            weighted += priced_[std::size_t(i)] * a_.BrukstidsTid(x->Brukstid);
        }
        // Without an investment there is no mean life to weigh: it keeps its value.
        if (a_.TotalInvestering != 0)
            a_.MedelBrukstid = weighted / a_.TotalInvestering;
        // Done, the analysis knows its total time: the last line says the time it took. The smoothed
        // estimate would still lean on the estimate it started from (an earlier analysis's), or on the
        // many runs that finished within the first second, and say 0 s after a run of many seconds.
        const std::int64_t took = in_.elapsed ? in_.elapsed() : 0;
        a_.EstimatedTotalTime = static_cast<std::int32_t>(took);
        a_.EstimatedRemainingTime = 0;
        out_.finalLine = InfoOfAnalyticText(a_, 1.0f, 0, took, in_.shared.texts, in_.locale);
        out_.end = TotalRunOutcome::End::Completed;
    }

private:
    OneRun prepare(int measure, const ProjectModel& stage, const CalcResultSets* year, const CaseSchedules& schedules)
    {
        OneRun r;
        r.measure = measure;
        r.model = std::make_unique<ProjectModel>(stage);
        r.schedules = schedules;
        MeasureSurroundings around;
        around.SolarArea = a_.SolarArea;
        around.ElBehov = a_.ElBehov;
        around.startYear = year ? &year->CalcResult : nullptr;
        around.texts = &in_.shared.texts;
        around.locale = in_.locale;
        const MeasureOutcome o = ApplyCaseMeasure(a_, measure, *r.model, around, r.schedules, in_.shared);
        r.shared = r.schedules.shared.get();
        // The investment in kr, from the measure's unit on the building it starts from; a solar measure
        // on the area it put up.
        TotalAnalysÅtgärdClass& x = *a_.Åtgärder.at(measure);
        MeasureBuilding b = MeasureBuilding::of(stage.building, around.startYear);
        if (o.treated) {
            x.ÅtgärdadArea = o.treatedArea;
            b.solarAreaPutUp = true;
        }
        priced_[std::size_t(measure)] = MeasureCosts(x, b).TotalKostnad();
        a_.ÅtgärdOK(measure) = o.ok ? 1 : 0;
        a_.Felbeskrivning(measure) = o.reason;
        if (!o.ok) {
            r.ok = false;
            r.reason = o.reason;
        }
        for (const QString& text : o.messages)
            keep({text, QString(), Buttons::Ok, Icon::Exclamation});
        return r;
    }

    void keep(const RecordingPrompt::Shown& s) { KeepOnce(out_.shown, s); }

    // The rows of runs first..last, shown as soon as their stage is calculated.
    void listRuns(int first, int last, const std::vector<int>& runMeasure)
    {
        for (int r = first; r <= last; ++r)
            out_.list.WriteRun(a_, r, runMeasure[std::size_t(r)]);
        if (in_.listed)
            in_.listed(out_.list);
    }

    bool calculate(std::vector<OneRun>& runs)
    {
        std::vector<TotalCase*> all;
        for (OneRun& r : runs)
            all.push_back(&r);
        return CalculateCases(pool_, all, &SingleRunEnergies, out_.shown, out_.yearRuns);
    }

    void book(int run, const OneRun& r)
    {
        if (run > 0)
            a_.ProcessSimulationText(std::min(run, 255)) = QString::number(r.measure);
        if (run > a_.MaxTal)
            a_.MaxTal = static_cast<std::int16_t>(run);
        ++a_.ActualSimulations;
        a_.StepWidthSI = a_.ActualSimulations * a_.StepWidthA;
        if (in_.progress) {
            const QString line = InfoOfAnalyticText(a_, a_.StepWidthSI, 0, in_.elapsed ? in_.elapsed() : 0, in_.shared.texts, in_.locale);
            out_.finalLine = line;
            in_.progress(line, a_.StepWidthSI);
        }
        if (!r.calculated) {
            // A measure that could not be applied is no candidate: no saving, never chosen.
            for (int e = 0; e <= 4; ++e) {
                a_.EnergiResult(e, run) = a_.EnergiResult(e, 0);
                a_.EnergiBesparing(e, run) = 0;
                a_.Besparing(e, run) = 0;
            }
            a_.kostnad(run) = 0;
            a_.Lönsamhet(run) = FailedRunProfitability;
            a_.IntRänta(run) = 0;
            a_.Brukstid(run) = 0;
            return;
        }
        // A manual measure changes the energies of its run, and, once added for good, of every run of the
        // stages after it, as in the stepwise analysis: run alone on the building it saved nothing.
        ManualEnergies e{r.energies.el,     r.energies.heat,      r.energies.cool,
                         r.energies.unitEl, r.energies.delivered, r.energies.deliveredEl};
        if (run > 0) {
            const float area = r.model ? r.model->building.Kr_Totalyta : 0.0f;
            const auto manual = [&](int g) {
                if (const TotalAnalysÅtgärdClass* m = a_.Åtgärder.at(g))
                    ApplyManualMeasure(*m, e, area, in_.locale);
            };
            manual(r.measure);
            for (int g = 1; g <= n_ && g < int(used_.size()); ++g)
                if (used_[std::size_t(g)])
                    manual(g);
        }
        a_.EnergiResult(1, run) = e.el;
        a_.EnergiResult(2, run) = e.heat;
        a_.EnergiResult(3, run) = e.cool;
        a_.EnergiResult(4, run) = 0;
        a_.EnergiResult(0, run) = a_.EnergiResult(2, run) + a_.EnergiResult(1, run) + a_.EnergiResult(3, run) +
                                  a_.EnergiResult(4, run);
        if (run == 0)
            return;
        for (int e = 0; e <= 4; ++e)
            a_.EnergiBesparing(e, run) = a_.EnergiResult(e, 0) - a_.EnergiResult(e, run);
        // Savings in kr, as in the stepwise analysis.
        a_.Besparing(1, run) = a_.EnergiBesparing(1, run) * a_.PrisEl;
        a_.Besparing(2, run) = a_.EnergiBesparing(2, run) * a_.PrisVärme;
        a_.Besparing(3, run) = a_.EnergiBesparing(3, run) * a_.PrisKyla;
        a_.Besparing(4, run) = 0;
        a_.Besparing(0, run) = a_.Besparing(2, run) + a_.Besparing(1, run) + a_.Besparing(3, run) + a_.Besparing(4, run);
        a_.kostnad(run) = priced_[std::size_t(r.measure)] + a_.BasKostnad;
        a_.Lönsamhet(run) = std::fabs(a_.kostnad(run)) > 0.00001f ? a_.Besparing(0, run) / a_.kostnad(run) : 1e20f;
        // The run's own service life and internal rate, as the stepwise analysis gives a step: the life of
        // its measures weighted by their investments, and the rate that pays the investment back over it.
        // The list shows them beside the run, where they would otherwise repeat an earlier run's.
        const TotalAnalysÅtgärdClass* x = a_.Åtgärder.at(r.measure);
        const float own = priced_[std::size_t(r.measure)];
        const float invested = own + a_.BasKostnad;
        const float life = x ? a_.BrukstidsTid(x->Brukstid) : 0.0f;
        a_.Brukstid(run) = invested != 0 ? (own * life + baseLife_) / invested : life;
        if (std::fabs(a_.kostnad(run)) > 0.00001f)
            a_.IntRänta(run) = GetRent(a_.Lönsamhet(run), a_.Brukstid(run));
        else
            a_.IntRänta(run) = a_.Besparing(0, run) > 0 ? 9999.0f : 0.0f;
        // Cells beside the building's own, alone on the building as it was: their saving tells why they
        // save little.
        if (run <= n_ && x && x->typ == SolarCellType)
            a_.LowSavingReason(r.measure) =
                CellsSavedLittle(a_.EnergiBesparing(1, run), x->ÅtgärdadArea, ownCells_, in_.shared.texts, in_.locale);
    }

    void cancelled() { out_.end = TotalRunOutcome::End::Cancelled; }

    TotalAnalysClass& a_;
    const TotalRunInputs& in_;
    TotalRunOutcome& out_;
    const int n_;
    // Each measure's investment in kr, by measure number.
    std::vector<float> priced_ = std::vector<float>(std::size_t(std::max(n_, 0) + 1), 0.0f);
    // The investments of the measures added for good, each times its service life (kr·years).
    float baseLife_ = 0;
    // The measures added for good, by measure number.
    std::vector<bool> used_;
    // The building's own solar cells, before any measure.
    OwnSolarCells ownCells_;
    CasePool pool_;
    TotalAnalysFactorTable factors_ = [] {
        TotalAnalysFactorTable f;
        ZeroTotalAnalysFaktorer(f);
        return f;
    }();
};

}  // namespace

TotalRunOutcome Analys(TotalAnalysClass& a, const TotalRunInputs& in)
{
    TotalRunOutcome out;
    Single(a, in, out).execute();
    return out;
}

}  // namespace kr7
