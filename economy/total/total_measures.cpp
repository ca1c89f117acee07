#include "economy/total/total_measures.h"

#include "engine/driver/case_pool.h"

#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_list_edit.h"
#include "model/hvac/climate_system_file.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"
#include "model/totalanalysis/total_analys.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kr7 {

bool MeasureHandled(int typ, int sub)
{
    switch (typ) {
    case 1: return true;
    case 2: case 4: case 5: return sub >= 1 && sub <= 5;
    case 3: case 17: return sub == 1;
    case 6: return (sub >= 1 && sub <= 6) || sub == 777;
    case 7: case 9: case 15: case 11: case 12: case 16: return sub >= 1 && sub <= 4;
    case 8: return sub == 1 || sub == 2;
    case 10: case 13: case 14: return sub == 1 || sub == 2;
    default: return false;
    }
}

// The question about a measure whose type or sub-type has no handler.
constexpr int NotImplementedText = 4796;

bool SettleUnhandledMeasures(TotalAnalysClass& a, Prompt& prompt, const Texts& texts)
{
    for (int n = 1; n <= a.AntalÅtgärder; ++n) {
        TotalAnalysÅtgärdClass* m = a.Åtgärder.at(n);
        if (!m || MeasureHandled(m->typ, m->UnderTyp))
            continue;
        // Sub-type 777 of the climate-control system has a handler only for the fan modes 0..3.
        const QString text = texts.Strings(NotImplementedText).arg(n).arg(m->typ).arg(m->UnderTyp);
        if (prompt.message(text, Buttons::YesNo, Icon::Question, QStringLiteral("ERROR")) == Answer::Yes)
            return false;
        m->UnderTyp = 1;
        if (!MeasureHandled(m->typ, m->UnderTyp))
            m->typ = 1;
    }
    return true;
}

float LeakFactorOf(float leaking, float leaking20)
{
    if (std::fabs(leaking) > 0.01f)
        return static_cast<float>((leaking20 / leaking - 1.0) / std::sqrt(20.0) * 100.0);
    return 0.0f;
}

namespace {

constexpr float Tiny = 1e-10f;
// A heat-recovery measure on a system without supply air.
constexpr int NoSupplyAirText = 4793;
// Why a measure could not be carried out, in the program's language.
constexpr int FileNotFoundText = 4797, FlowNotSettableText = 4798, NoSuchTypeText = 4799, NotANumberText = 4800,
              NoNewUValueText = 4801, WindowValueMissingText = 4802, HeatPumpWithoutInputText = 4803,
              NoSuchUnitText = 4804, UnitsFullText = 4805, FileUnreadableText = 4806, NoSuchMeasureText = 4807;

// A text of the language files; its number where the caller gives no language.
QString TextOf(const Texts* texts, int n) { return texts ? texts->Strings(n) : QString::number(n); }

// One measure being applied: its values, its shares and what it found out.
class Apply {
public:
    Apply(const TotalAnalysÅtgärdClass& m, int n, ProjectModel& p, const MeasureSurroundings& around,
          MeasureOutcome& out)
        : m_(m), n_(n), p_(p), around_(around), out_(out)
    {
    }

    void run()
    {
        switch (m_.typ) {
        case 1: return;  // a manual measure changes the energies after the calculation, not the building
        case 2: return facade();
        case 3: return windows();
        case 4: return part(p_.building.Kr_Roof(2));
        case 5: return part(p_.building.Kr_Base(2));
        case 6: return climateSystem();
        case 7: return loads(1);
        case 9: return loads(3);
        case 15: return loads(2);
        case 8: return heating();
        case 10: return indoorClimate();
        case 11: return hotWater();
        case 12: return shading();
        case 13: case 14: return solar();
        case 16: return tightness();
        case 17: return doors();
        default: unhandled();
        }
    }

private:
    QString text(int n) const { return TextOf(around_.texts, n); }
    // *read*: comma or point, the leading number, 0 without one; read as the editor shows it, so a stored
    // number no Single holds is 0 here as there.
    float read(int k) const { return static_cast<float>(TotalAnalysÅtgärdClass::NumValueShown(m_.DataText(k))); }
    bool empty(int k) const { return m_.DataText(k).trimmed().isEmpty(); }
    // *converted*: the standard conversion; a text that is no number refuses the measure.
    std::optional<float> converted(int k)
    {
        const std::optional<float> v = TotalAnalysÅtgärdClass::Converted(m_.DataText(k), around_.locale);
        if (!v)
            out_.fail(text(NotANumberText).arg(k).arg(m_.DataText(k).trimmed()));
        return v;
    }
    bool unhandled()
    {
        out_.fail(text(NoSuchTypeText).arg(m_.typ).arg(m_.UnderTyp));
        return false;
    }

    // The new U-value of a treated share s of a part of U-value U; false when the measure is refused.
    bool newU(float s, float& U, bool percentConverted)
    {
        const int sub = m_.UnderTyp;
        if (sub == 1) {
            const auto F = converted(1);
            if (!F)
                return false;
            U = (s * *F + 1 - s) * U;
        } else if (sub == 2) {
            const auto D = converted(1);
            if (!D)
                return false;
            const float X = std::fabs(*D) <= Tiny ? Tiny : 1.0f / (1.0f / *D + 1.0f / U);
            U = s * X + (1 - s) * U;
        } else if (sub == 3) {
            // An empty new U-value is no U-value: refused rather than a perfect insulation of 1E-10.
            if (empty(1)) {
                out_.fail(text(NoNewUValueText));
                return false;
            }
            float D = read(1);
            if (std::fabs(D) <= Tiny)
                D = Tiny;
            U = s * D + (1 - s) * U;
        } else if (sub == 4) {
            float P = 0;
            if (percentConverted) {
                const auto c = converted(1);
                if (!c)
                    return false;
                P = *c;
            } else {
                P = read(1);
            }
            U = s * (1 - P / 100) * U + (1 - s) * U;
        } else if (sub == 5) {
            const float R = read(1) / 1000.0f / 0.037f;
            if (std::fabs(R) > 0.001f)
                U = s / (1.0f / U + R) + (1 - s) * U;
        } else {
            return unhandled();
        }
        return true;
    }

    void leakage()
    {
        if (m_.DataText(2) == QStringLiteral("*"))
            return;
        const float q = std::min(std::max(read(2) / 100.0f, 0.0f), 1.0f);
        auto& b = p_.building;
        b.Kr_Leaking *= (1 - q);
        b.Kr_Leaking2 *= (1 - q);
        b.Kr_Leakfakt = LeakFactorOf(b.Kr_Leaking, b.Kr_Leaking2);
    }

    void facade()
    {
        if (m_.UnderTyp < 1 || m_.UnderTyp > 5)
            return (void)unhandled();
        auto walls = p_.building.Kr_Wall;
        for (int d = 0; d <= 3; ++d) {
            const float s = m_.Andel * m_.fasad(d + 1);
            if (!newU(s, walls(d, 2), false))
                return;
        }
        p_.building.Kr_Wall = walls;
        leakage();
    }

    void part(float& value)
    {
        if (m_.UnderTyp < 1 || m_.UnderTyp > 5)
            return (void)unhandled();
        float U = value;
        if (!newU(m_.Andel, U, true))
            return;
        value = U;
        leakage();
    }

    void windows()
    {
        if (m_.UnderTyp != 1)
            return (void)unhandled();
        // A window without its solar factor, U-value or glass share would move towards 0: refused.
        for (int j = 1; j <= 3; ++j)
            if (empty(j)) {
                out_.fail(text(WindowValueMissingText).arg(j));
                return;
            }
        for (int d = 0; d <= 3; ++d) {
            const float s = m_.Andel * m_.fasad(d + 1);
            for (int j = 1; j <= 3; ++j)
                p_.building.Kr_Window(d, j) = s * read(j) + (1 - s) * p_.building.Kr_Window(d, j);
        }
    }

    void climateSystem()
    {
        auto& h = p_.hvac;
        switch (m_.UnderTyp) {
        case 1: {
            const QString path = m_.DataText(1);
            if (path.isEmpty() || !QFileInfo::exists(path)) {
                out_.fail(text(FileNotFoundText).arg(path));
                return;
            }
            // The system values go into the case's model, the file's own system schedules into the
            // schedule set the caller gives the case, as loading the file into the project does.
            ClimateSystemLoadServices services;
            RecordingPrompt told;
            if (around_.schedules && around_.texts) {
                services.schedules = around_.schedules();
                services.prompt = around_.prompt ? around_.prompt : &told;
                services.texts = around_.texts;
            }
            try {
                LoadClimateSystemFile(path, p_, services);
            } catch (const std::exception& e) {
                out_.fail(QString::fromUtf8(e.what()));
            }
            for (const RecordingPrompt::Shown& s : told.shown())
                out_.messages << s.text;
            return;
        }
        case 2: {
            // A system without supply air (exhaust air, natural ventilation) has no heat recovery: the
            // calculation would leave the new efficiency unused and the measure save nothing, listed as
            // saving too little. It is refused, saying why.
            const bool holiday = p_.kr.HVACDAY == 1;
            const auto noSupplyAir = [&h](int t) { return h.Kr_Systemval(t) == 4 || h.Kr_Systemval(t) == 5; };
            if (noSupplyAir(1) && (!holiday || noSupplyAir(2))) {
                out_.fail(text(NoSupplyAirText));
                return;
            }
            h.Kr_Verkningsgrad(1) = read(1);
            h.Kr_Verkningsgrad(2) = h.Kr_Verkningsgrad(1);
            if (m_.DataText(2) != QStringLiteral("*")) {
                const float q = std::min(std::max(read(2) / 100.0f, -1.0f), 1.0f);
                h.Kr_Fantal(1) *= (1 + q);
                h.Kr_Fantal(2) *= (1 + q);
            }
            return;
        }
        case 3: {
            const float Q = read(1);
            for (int t = 1; t <= 2; ++t) {
                const int sys = h.Kr_Systemval(t);
                if (sys >= 1 && sys <= 3) {
                    // The design flow of a run is worked out afresh from the user's full flow and the
                    // hygiene flows, which it never goes below: the new flow is made the user's full flow
                    // and the hygiene flows no higher than it, as the climate-control window stores a
                    // full flow typed in l/s·m², so that the calculation runs with it.
                    h.Bl_UserFlowSel(t) = 1;
                    h.Kr_SupplyAirFlow_Dim(t) = Q;
                    h.Kr_SupplyAirFlow_Max(t) = Q;
                    h.Kr_FlowExcData(t, 1) = EditableNumberText(Q, 'g', 6, around_.locale);
                    h.Kr_FlowExcSort(t, 1) = 0;
                    for (int k = 1; k <= 2; ++k)
                        if (h.Kr_HygienFlow(t, k) > Q) {
                            h.Kr_HygienFlow(t, k) = Q;
                            h.Kr_FlowExcData(t, 2 + k) = h.Kr_FlowExcData(t, 1);
                            h.Kr_FlowExcSort(t, 2 + k) = 0;
                        }
                } else if (sys == 4) {
                    h.Kr_HygienFlow(t, 1) = Q;
                    h.Kr_HygienFlow(t, 2) = Q;
                    h.Kr_FlowExcData(t, 3) = EditableNumberText(h.Kr_HygienFlow(t, 1), 'g', 6, around_.locale);
                    h.Kr_FlowExcData(t, 4) = h.Kr_FlowExcData(t, 3);
                    h.Kr_FlowExcSort(t, 3) = 0;
                    h.Kr_FlowExcSort(t, 4) = 0;
                    h.Bl_UserFlowSel(t) = 0;
                } else {
                    out_.messages << text(FlowNotSettableText);
                }
            }
            return;
        }
        case 4:
            for (int t = 1; t <= 2; ++t)
                h.Kr_Fantal(t) = std::max(h.Kr_Fantal(t) - read(1), 0.00001f);
            return;
        case 5:
            h.Kr_Fantal(1) = h.Kr_Fantal(2) = read(1);
            return;
        case 6:
            h.Kr_CoolFactor(1) = h.Kr_CoolFactor(2) = 1;
            return;
        case 777: {
            const float mode = read(4), N = read(1), F = h.Kr_Fantal(1), Qd = h.Kr_SupplyAirFlow_Dim(1);
            // A flow change is counted against the design supply flow: without one there is no flow to
            // change, and the fan value would come out infinite.
            if ((mode == 1 || mode == 2) && !(Qd > 0)) {
                out_.fail(text(FlowNotSettableText));
                return;
            }
            float v = 0;
            if (mode == 0)
                v = N;
            else if (mode == 1)
                v = static_cast<float>(F * std::pow(N / Qd, 1.5));
            else if (mode == 2)
                v = F * N / Qd;
            else if (mode == 3)
                v = F * (100 - N) / 100;
            else
                return (void)unhandled();
            h.Kr_Fantal(1) = h.Kr_Fantal(2) = v;
            return;
        }
        default:
            unhandled();
        }
    }

    void heating()
    {
        // A new heat pump as unit 1 would take its figures from no input at all: such a measure fails.
        if (m_.UnderTyp == 2) {
            out_.fail(text(HeatPumpWithoutInputText));
            return;
        }
        if (m_.UnderTyp != 1)
            return (void)unhandled();
        const QString path = m_.DataText(1);
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            out_.fail(text(FileNotFoundText).arg(path));
            return;
        }
        const auto unitNr = converted(3);
        const auto power = unitNr ? converted(4) : std::nullopt;
        if (!unitNr || !power)
            return;
        const int k = CInt(*unitNr);
        if (k < 0 || k > Primärenergi::MaxUnits) {
            out_.fail(text(NoSuchUnitText).arg(k));
            return;
        }
        Primärenergi units = p_.heatProduction;
        class Kept : public Prompt {
        public:
            QStringList texts;
        protected:
            Answer showMessage(const QString& t, Buttons, Icon, const QString&) override
            {
                texts << t;
                return Answer::Cancel;
            }
            std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
            std::optional<QString> chooseFile(bool, const FileChoice&) override { return {}; }
        } kept;
        class NoTexts : public Texts {
        public:
            QString Strings(int n) const override { return QString::number(n); }
        } none;
        const Texts& texts = around_.texts ? *around_.texts : none;
        if (!heat::LoadUnitSetFile(units, path, kept, texts)) {
            // A file of one unit, as the heat-supply window's "Save unit" writes it (the measure's file
            // choice offers both kinds): its unit goes first, before the building's own units, which
            // cover what it leaves.
            Kept single;
            const auto unit = units.newUnit();
            if (!heat::LoadUnitFile(*unit, path, units.recordDefaults(), single, texts)) {
                out_.fail(kept.texts.isEmpty() ? text(FileUnreadableText).arg(path) : kept.texts.join(QLatin1Char(' ')));
                return;
            }
            const auto first = InsertUnitAt(units, 1);
            if (!first) {
                out_.fail(text(UnitsFullText).arg(int(Primärenergi::MaxUnits)));
                return;
            }
            first->CopyOf(unit.get());
            if (units.UnitNr < units.NrOfUnits)
                units.UnitNr = units.NrOfUnits;
            kept.texts = single.texts;
        }
        out_.messages << kept.texts;
        auto unit = units.Unit(k);
        if (!unit) {
            out_.fail(text(NoSuchUnitText).arg(k));
            return;
        }
        unit->LimitedPower = *power;
        p_.heatProduction = units;
    }

    void indoorClimate()
    {
        if (m_.UnderTyp != 1 && m_.UnderTyp != 2)
            return (void)unhandled();
        const bool split = Val(m_.DataText(7)) == 1.0;
        const bool add = m_.UnderTyp == 1;
        auto& h = p_.hvac;
        auto change = [&](auto& table, int odd) {
            for (int dt = 1; dt <= 2; ++dt) {
                if (dt == 2 && !split) {
                    for (int k = 1; k <= 2; ++k)
                        table(2, k) = table(1, k);
                    continue;
                }
                const float x = read(dt == 1 ? odd : odd + 1);
                for (int k = 1; k <= 2; ++k)
                    table(dt, k) = add ? table(dt, k) + x : x;
            }
        };
        change(h.Lv_MaxTillatenTemp, 1);
        change(h.Lv_BörTemp, 3);
        change(h.Lv_MinTillatenTemp, 5);
    }

    void hotWater()
    {
        QVV_Class& q = p_.QVV;
        const float N = read(1);
        float e1 = q.Ene(1), e2 = q.Ene(2);
        switch (m_.UnderTyp) {
        case 1: e1 *= N; e2 *= N; break;
        case 2: {
            // The reduction is entered in kWh/år.m², the unit of Ene and of the new use of sub-type 3,
            // so it is taken off as it stands, whatever the building's floor area.
            const float R = N;
            const float E = e1 + e2;
            if (E > R) {
                const float w = e1 / E;
                e1 -= w * R;
                e2 -= (1 - w) * R;
            } else {
                e1 = e2 = 0;
            }
            break;
        }
        case 3: e1 = N * 10 / 24; e2 = N * 14 / 24; break;
        case 4: e1 *= (1 - N / 100); e2 *= (1 - N / 100); break;
        default: return (void)unhandled();
        }
        q.setEne(1, e1);
        q.setEne(2, e2);
        q.Tvvenergic = 0;
        q.setEne(0, e1 + e2);
    }

    void shading()
    {
        const int sub = m_.UnderTyp;
        if (sub < 1 || sub > 4)
            return (void)unhandled();
        auto& b = p_.building;
        for (int d = 0; d <= 4; ++d) {
            const float s = m_.Andel * m_.fasad(d);
            auto apply = [&](float& V, int k) {
                const float N = read(k);
                switch (sub) {
                case 1: V = (1 - s * N) * V; break;
                case 2: V = V - s * N; break;
                case 3: V = s * N + (1 - s) * V; break;
                default: V = (1 - s * N / 100) * V; break;
                }
            };
            apply(b.Kr_ShadeFaktorDir(d, 0), 1);
            apply(b.Kr_ShadeFaktorDiff(d, 0), 2);
            apply(b.Kr_ShadeFaktorDir(d, 1), 3);
            apply(b.Kr_ShadeFaktorDiff(d, 1), 4);
            if (sub == 3) {
                apply(b.Kr_ShadeOnTemp(d, 0), 5);
                apply(b.Kr_ShadeOnTemp(d, 1), 6);
            }
        }
    }

    void solar()
    {
        const bool collector = m_.typ == SolarCollectorType;
        if (m_.UnderTyp != 1 && m_.UnderTyp != 2)
            return (void)unhandled();
        Primärenergi& heat = p_.heatProduction;
        // A 26th unit has no place: refused before anything changes.
        if (heat.UnitNr >= Primärenergi::MaxUnits) {
            out_.fail(text(UnitsFullText).arg(int(Primärenergi::MaxUnits)));
            return;
        }
        if (m_.UseHorisont == 2) {
            // A horizon of its own that can't be read is no horizon to calculate with: the measure is refused
            // rather than calculated with whatever horizon the building holds.
            BinaryFile file;
            if (!QFileInfo(m_.UseHorisontFile).isFile() || !file.open(m_.UseHorisontFile, BinaryFile::Mode::Read)) {
                out_.fail(text(FileUnreadableText).arg(m_.UseHorisontFile));
                return;
            }
            try {
                ShadingFactor horizon;
                horizon.load(file);
                horizon.EditData = 1;
                horizon.LattitudeDeg = 0;
                p_.CollectorHorizon = horizon;
            } catch (const std::exception& e) {
                out_.fail(QString::fromUtf8(e.what()));
                return;
            }
        }
        float a = 0;
        if (m_.UnderTyp == 1) {
            a = read(1);
        } else if (collector) {
            const ResultatClass* y = around_.startYear;
            const double hotWater = y ? double(y->HotWater()->Ene(1)) + y->HotWater()->Ene(2) : 0.0;
            a = static_cast<float>(m_.Andel * read(1) / 100.0 * (hotWater * p_.building.Kr_Totalyta / 1000.0) / 500.0);
        } else if (around_.ElBehov != 0) {
            // The share (per cent) of the floor's yearly electricity, kWh/m² of floor, at 100 kWh a
            // year per m² of cells: m² of cells for the building.
            a = p_.building.Kr_Totalyta * (read(1) * around_.ElBehov / 10000);
        } else {
            // The year result holds Wh/m² of floor; the need is kept in kWh/m².
            const ResultatClass* y = around_.startYear;
            out_.elBehovRead = true;
            out_.ElBehov = y ? static_cast<float>(floor_units::kWhPerM2(double(y->ElTotal()->Ene(1)) + y->ElTotal()->Ene(2)))
                             : 0.0f;
            a = around_.SolarArea;
        }
        if (around_.SolarArea < a)
            a = around_.SolarArea;
        out_.solar = true;
        out_.solarAreaUse1 = a;
        out_.solarAreaUse2 = std::max(around_.SolarArea - a, 0.0f);
        out_.treated = true;
        out_.treatedArea = a;

        heat.NrOfUnits = static_cast<std::int16_t>(heat.NrOfUnits + 1);
        heat.UnitNr = static_cast<std::int16_t>(heat.UnitNr + 1);
        heat.setUnit(heat.UnitNr, heat.newUnit());
        for (int i = heat.UnitNr; i >= 2; --i) {
            auto to = heat.Unit(i);
            auto from = heat.Unit(i - 1);
            if (to && from)
                to->CopyOf(from.get());
        }
        auto u = heat.Unit(1);
        if (!u) {
            u = heat.newUnit();
            heat.setUnit(1, u);
        }
        u->UseHorisont = m_.UseHorisont;
        u->DoRad = collector ? 1 : 0;
        u->DoVent = u->DoWater = 0;
        u->Heater_Nr = collector ? 10 : 14;
        u->Heater_TypeNr = u->TypeNr = 3;
        u->COPMenyNr = 5;
        u->Advance = u->Heater_FuelNr = u->PowerType = u->COPVALUE = 0;
        u->SysTempBrineHigh = u->SysTempBrineLow = u->BrineHigh = u->BrineHighLimit = u->BrineLow =
            u->BrineLowLimit = u->BrineTemp = 70;
        u->COPBrineHighHeatCircHigh = u->COPBrineHighHeatCircLow = u->COPBrineLowHeatCircHigh =
            u->COPBrineLowHeatCircLow = u->HeatCircHigh = 0;
        // The solar-cell unit is named for what it is.
        u->Name = u->DispName = collector ? QStringLiteral("Solfångare") : QStringLiteral("Solceller");
        u->AckTank = 1;
        u->AcumulatedEnergy = 1;
        u->AcumulatedEnergyLimit = 0;
        u->SolarArea = a;
        u->SolarCirkPumpCap = collector ? 25.0f : 0.0f;
        u->SolarCirkPumpEff = collector ? 0.2f : 0.0f;
        u->SolarUValue = collector ? 3.0f : 0.0f;
        u->SolarDirection = 10;
        u->SolarInClin = 45;
        u->SolarEfficiencyDiffuse = u->SolarEfficiencyDirect = collector ? 0.8f : 0.1f;
        u->SolarMediaMass = 0;
        u->SolarMediaTemp = collector ? 50.0f : -999.0f;
        if (collector)
            u->SolarModes = 0;
        u->SolarOptimation = 1;
        u->SolarOutTempLowLimit = u->OutdoorTempMin = u->OutdoorTempLow = -99;
        u->OutdoorTempMax = u->OutdoorTempHigh = 99;
        u->Sort = QStringLiteral("Inget sort");
        u->SortNr = u->FuelNr = -1;
        u->SPower = 1;
        u->StorageTankVolume(1) = u->StorageTankVolume(2) = 0;
        u->Use = 1;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                u->Prior(i, j) = 0;
        if (collector)
            u->Prior(1, 3) = 1;
        u->Fuel().nr = -1;
        u->Fuel().Name = QStringLiteral("Inget bränsle");
        u->Fuel().NameShort = QStringLiteral(" ");
        u->Fuel().Co2 = 0;
        u->Energy = 0;
        u->Price().setValue(0.0f);
        u->Efficiency = 1;
        u->Limited = 1;
        u->LimitedPower = 10;
        u->LimitedPowerType = 1;
        u->LimitedPowerTypeData = 3;
        // The cells' two choices of the measure editor, as the energy-supply window keeps them on a unit:
        // value 2 "0" is a surplus that can be exported, value 3 1 a total use that cannot be negative.
        if (!collector) {
            u->Solarcell_1 = read(2) == 0 ? 1 : 0;
            u->Solarcell_2 = read(3) == 1 ? 1 : 0;
        }
    }

    void loads(int k)
    {
        float D[11];
        for (int i = 1; i <= 10; ++i)
            D[i] = read(i);
        auto& lv = p_.lv;
        float dayType[3] = {0, 1, 1}, dayPart[3] = {0, 1, 1};
        if (m_.WorkDayAction == 1) {
            dayType[1] = 1;
            dayType[2] = 0;
        }
        if (m_.WeekEndAction == 1) {
            dayType[1] = 0;
            dayType[2] = 1;
        }
        if (m_.DayAction == 1) {
            dayPart[1] = 1;
            dayPart[2] = 0;
        }
        if (m_.NightAction == 1) {
            dayPart[1] = 0;
            dayPart[2] = 1;
        }
        const int R = std::min<int>(CInt(lv.Ll_Max_rumstyper), 100);
        // x(dt, dp, s)
        float x[3][3][3] = {};
        if (D[10] == 1) {
            for (int s = 1; s <= 2; ++s) {
                const int o = s == 1 ? 0 : 4;
                x[1][1][s] = D[1 + o];
                x[1][2][s] = D[2 + o];
                x[2][1][s] = D[3 + o];
                x[2][2][s] = D[4 + o];
            }
            if (D[1] != D[3] || D[2] != D[4] || D[5] != D[7] || D[6] != D[8])
                p_.kr.USERDAY = 1;
            if (D[1] != D[5] || D[2] != D[6] || D[3] != D[7] || D[4] != D[8])
                for (int r = 1; r <= R; ++r)
                    lv.LI_Different_in_Year(1, k, r) = lv.LI_Different_in_Year(2, k, r) = 1;
        } else if (D[9] == 1) {
            for (int s = 1; s <= 2; ++s) {
                x[1][1][s] = D[1];
                x[1][2][s] = D[2];
                x[2][1][s] = D[3];
                x[2][2][s] = D[4];
            }
            if (D[1] != D[3] || D[2] != D[4])
                p_.kr.USERDAY = 1;
        } else {
            for (int dt = 1; dt <= 2; ++dt) {
                x[dt][1][1] = D[1];
                x[dt][2][1] = D[2];
                x[dt][1][2] = D[3];
                x[dt][2][2] = D[4];
            }
            if (D[1] != D[3] || D[2] != D[4])
                for (int r = 1; r <= R; ++r)
                    lv.LI_Different_in_Year(1, k, r) = lv.LI_Different_in_Year(2, k, r) = 1;
        }
        const int sub = m_.UnderTyp;
        if (sub < 1 || sub > 4)
            return (void)unhandled();
        for (int r = 1; r <= R; ++r) {
            // Only a measure limited to chosen room types takes their shares; any other treats every room
            // type, however many the project has.
            const float a = m_.PartOfRoom == 1 ? m_.Andel * m_.RumVal(r) : m_.Andel;
            for (int dt = 1; dt <= 2; ++dt)
                for (int dp = 1; dp <= 2; ++dp)
                    for (int s = 1; s <= 2; ++s) {
                        const float w = a * dayType[dt] * dayPart[dp];
                        float& L = lv.Lv_Load(dt, k, dp, s, r);
                        const float xv = x[dt][dp][s];
                        switch (sub) {
                        case 1: L = w * xv * L + (1 - w) * L; break;
                        case 2: L = w * xv + (1 - w) * L; break;
                        case 3: L = w * std::max(L - xv, 0.0f) + (1 - w) * L; break;
                        default: L = w * (1 - xv / 100) * L + (1 - w) * L; break;
                        }
                    }
        }
    }

    void tightness()
    {
        auto& b = p_.building;
        const float v = read(1);
        switch (m_.UnderTyp) {
        case 1: {
            const float f = std::max(0.0f, std::min(1.0f, v));
            b.Kr_Leaking *= f;
            b.Kr_Leaking2 *= f;
            break;
        }
        case 2: {
            const float r = std::max(0.0f, std::min(b.Kr_Leaking, v));
            b.Kr_Leaking -= r;
            b.Kr_Leaking2 -= r;
            break;
        }
        case 3:
            b.Kr_Leaking = v;
            b.Kr_Leaking2 = read(2);
            break;
        case 4: {
            const float f = std::max(0.0f, std::min(1.0f, 1 - v / 100));
            b.Kr_Leaking *= f;
            b.Kr_Leaking2 *= f;
            break;
        }
        default:
            return (void)unhandled();
        }
        // The calculation reads the leakage through its factor too: it follows the new values.
        b.Kr_Leakfakt = LeakFactorOf(b.Kr_Leaking, b.Kr_Leaking2);
    }

    void doors()
    {
        if (m_.UnderTyp != 1)
            return (void)unhandled();
        if (empty(1)) {
            out_.fail(text(NoNewUValueText));
            return;
        }
        // A text with no number at its start reads as 0, which would make the doors perfect insulators
        // just as an empty box would: refused, saying what was read.
        if (read(1) == 0 && !TotalAnalysÅtgärdClass::Converted(m_.DataText(1), around_.locale)) {
            out_.fail(text(NotANumberText).arg(1).arg(m_.DataText(1).trimmed()));
            return;
        }
        const float v = read(1);
        for (int d = 0; d <= 3; ++d) {
            const float s = m_.Andel * m_.fasad(d + 1);
            p_.building.Kr_PortUVal(d) = (1 - s) * p_.building.Kr_PortUVal(d) + s * v;
        }
    }

    const TotalAnalysÅtgärdClass& m_;
    int n_;
    ProjectModel& p_;
    const MeasureSurroundings& around_;
    MeasureOutcome& out_;
};

}  // namespace

MeasureOutcome SetTotalAnalysFaktorer(const TotalAnalysClass& analysis, int n, ProjectModel& project,
                                      const MeasureSurroundings& around)
{
    MeasureOutcome out;
    const TotalAnalysÅtgärdClass* m = analysis.Åtgärder.at(n);
    if (!m) {
        out.fail(TextOf(around.texts, NoSuchMeasureText).arg(n));
        return out;
    }
    // A measure refused on the way leaves the building as it was: it is applied to a copy.
    ProjectModel changed = project;
    Apply(*m, n, changed, around, out).run();
    if (out.ok)
        project = std::move(changed);
    return out;
}

}  // namespace kr7
