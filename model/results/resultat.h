// The result set of one calculation, or of one month and day-type cell of it: 36 single quantities and the
// arrays user (0..5, 0..2), Exch (0..5, 0..2), Transmission (0..2, 0..24), Vent (0..5) and OfriVent (0..2),
// each a shared FysikalClass.
//
// Quantities are shared by reference: a set stores the given object itself, and a quantity taken from a
// result set stays valid after the set is gone. A property read never gives an empty quantity: an empty
// slot (Vent 3..5 before their first read, or a slot emptied by a set of nullptr) is filled with a new one.
// Unit() reaches the same slots by name and, unlike the properties, does not fill empty slots (except
// HeatWaterWaist, which always creates itself).
//
// Whole-set operations (Zero, AddOne, AddTime, AddArea, SET_ALL, ...) apply the FysikalClass operation of
// the same kind quantity by quantity; which quantities each covers is stated at each operation. An argument
// set may be this set itself: the operations accumulate in place.
#pragma once

#include "model/results/fysikal.h"
#include "model/results/solar_cell_steps.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace kr7 {

class Prompt;
class Texts;

class ResultatClass {
public:
    // The single quantities, in the order they are created.
    enum class Quantity {
        CoolDistrict, FanPart, AuxPart, LightPart, SolarPart, PersonPart, TotalHeat, SecHeat, CoolTotal,
        BuildingCool, CoolCh, CoolNeed, CoolMach, CoolMachEl, CoolMachDi, CoolMachWater, CoolMachWaterEl,
        CoolMachWaterDi, CoolMachWaterFree, CoolBatt, CoolHX, HeatRad, BuildingHeat, HeatBatt, HeatHX,
        HotWater, ElTotal, ExtraEl, SolCellPart, HeatWaterWaist, PrimEnergy_Radiator, PrimEnergy_Ventilation,
        PrimEnergy_Hotwater, PrimEnergy_Total, PrimEnergy_SolarCollector, BBR,
    };
    static constexpr int SingleCount = 36;

    // A new set, all zero, with the display names of the given language; without texts only SolCellPart
    // and HeatWaterWaist are named (their names are fixed).
    explicit ResultatClass(const Texts* texts = nullptr);
    explicit ResultatClass(const Texts& texts) : ResultatClass(&texts) {}
    ResultatClass(const ResultatClass&) = delete;
    ResultatClass& operator=(const ResultatClass&) = delete;

    // Selection by name ("FanPart", "User", "Transmission", "SolCell", "SolarCollector", ...; compared
    // exactly). An unknown name shows "Cant understand Resultclass get unit call <name>" and gives nullptr.
    // An index outside an array's range raises kr7::SubscriptError.
    FysikalPtr Unit(Prompt& prompt, const QString& typ, std::int16_t Index1 = 0, std::int16_t Index2 = 0) const;
    // A Unit name resolved once, for callers that ask many result sets for the same quantity; known is
    // false for a name Unit does not understand.
    struct UnitKey {
        bool known = false;
        int kind = 0;  // 0 single, 1 user, 2 exch, 3 transmission, 4 vent, 5 ofrivent
        Quantity quantity = Quantity::CoolDistrict;
    };
    static UnitKey ResolveUnit(const QString& typ);
    // The quantity of a resolved name, as Unit gives it; an empty pointer for an unknown key. The reference
    // is to the set's own slot, so asking costs no shared-pointer copy.
    const FysikalPtr& Unit(const UnitKey& key, std::int16_t Index1 = 0, std::int16_t Index2 = 0) const
    {
        if (!key.known) [[unlikely]]
            return noQuantity();
        switch (key.kind) {
        case 0:
            if (key.quantity == Quantity::HeatWaterWaist)
                return quantity(Quantity::HeatWaterWaist);
            return singles_[static_cast<std::size_t>(key.quantity)];
        case 1:
            return user_(Index1, Index2);
        case 2:
            return exch_(Index1, Index2);
        case 3:
            return transmission_(Index1, Index2);
        case 4:
            return vent_(Index1);
        default:
            return ofriVent_(Index1);
        }
    }
    void setUnit(Prompt& prompt, const QString& typ, std::int16_t Index1, std::int16_t Index2, FysikalPtr Vdata);

    // Any single quantity by its enumerator.
    const FysikalPtr& quantity(Quantity q) const { return filled(singles_[static_cast<std::size_t>(q)]); }
    void setQuantity(Quantity q, FysikalPtr Vdata);

#define KR7_RESULT_QUANTITY(name)                                                                   \
    const FysikalPtr& name() const { return quantity(Quantity::name); }                             \
    void set##name(FysikalPtr Vdata) { setQuantity(Quantity::name, std::move(Vdata)); }
    KR7_RESULT_QUANTITY(CoolDistrict)
    KR7_RESULT_QUANTITY(FanPart)
    KR7_RESULT_QUANTITY(AuxPart)
    KR7_RESULT_QUANTITY(LightPart)
    KR7_RESULT_QUANTITY(SolarPart)
    KR7_RESULT_QUANTITY(PersonPart)
    KR7_RESULT_QUANTITY(TotalHeat)
    KR7_RESULT_QUANTITY(SecHeat)
    KR7_RESULT_QUANTITY(CoolTotal)
    KR7_RESULT_QUANTITY(BuildingCool)
    KR7_RESULT_QUANTITY(CoolCh)
    KR7_RESULT_QUANTITY(CoolNeed)
    KR7_RESULT_QUANTITY(CoolMach)
    KR7_RESULT_QUANTITY(CoolMachEl)
    KR7_RESULT_QUANTITY(CoolMachDi)
    KR7_RESULT_QUANTITY(CoolMachWater)
    KR7_RESULT_QUANTITY(CoolMachWaterEl)
    KR7_RESULT_QUANTITY(CoolMachWaterDi)
    KR7_RESULT_QUANTITY(CoolMachWaterFree)
    KR7_RESULT_QUANTITY(CoolBatt)
    KR7_RESULT_QUANTITY(CoolHX)
    KR7_RESULT_QUANTITY(HeatRad)
    KR7_RESULT_QUANTITY(BuildingHeat)
    KR7_RESULT_QUANTITY(HeatBatt)
    KR7_RESULT_QUANTITY(HeatHX)
    KR7_RESULT_QUANTITY(HotWater)
    KR7_RESULT_QUANTITY(ElTotal)
    KR7_RESULT_QUANTITY(ExtraEl)
    KR7_RESULT_QUANTITY(SolCellPart)
    // What the solar cells did step by step (SolarCellSteps), nullptr while no calculation with solar
    // cells has written it; the whole-set operations treat it as SolCellPart's energies.
    const SolarCellSteps* solarCellSteps() const { return solarCellSteps_.get(); }
    SolarCellSteps* solarCellSteps() { return solarCellSteps_.get(); }
    // The steps, made (all 0) when missing.
    SolarCellSteps& makeSolarCellSteps();
    KR7_RESULT_QUANTITY(HeatWaterWaist)
    KR7_RESULT_QUANTITY(PrimEnergy_Radiator)
    KR7_RESULT_QUANTITY(PrimEnergy_Ventilation)
    KR7_RESULT_QUANTITY(PrimEnergy_Hotwater)
    KR7_RESULT_QUANTITY(PrimEnergy_Total)
    KR7_RESULT_QUANTITY(PrimEnergy_SolarCollector)
    KR7_RESULT_QUANTITY(BBR)
#undef KR7_RESULT_QUANTITY

    const FysikalPtr& user(std::int16_t Index1, std::int16_t Index2) const { return filled(user_(Index1, Index2)); }
    void setUser(std::int16_t Index1, std::int16_t Index2, FysikalPtr Vdata);
    const FysikalPtr& Exch(std::int16_t Index1, std::int16_t Index2) const { return filled(exch_(Index1, Index2)); }
    void setExch(std::int16_t Index1, std::int16_t Index2, FysikalPtr Vdata);
    const FysikalPtr& Transmission(std::int16_t Tindex, std::int16_t Index) const
    {
        return filled(transmission_(Tindex, Index));
    }
    void setTransmission(std::int16_t Tindex, std::int16_t Index, FysikalPtr Vdata);
    const FysikalPtr& Vent(std::int16_t Index) const { return filled(vent_(Index)); }
    void setVent(std::int16_t Index, FysikalPtr Vdata);
    const FysikalPtr& OfriVent(std::int16_t Index) const { return filled(ofriVent_(Index)); }
    void setOfriVent(std::int16_t Index, FysikalPtr Vdata);

    // No effect.
    void NewSet() {}
    // SetNew of every quantity that exists from construction (Vent 3..5 are not touched).
    void Reset();
    // Gives the quantities their display names in the given language.
    void Rename(const Texts& texts);

    // --- Totals after the pass over the outdoor-temperature classes ---
    // Whole-day energy = day + night on every quantity; the primary-energy quantities and BBR are zeroed.
    void SumEne();
    // Transmission, OfriVent and Vent: component 0 = 1 + 2 (day-part energies), whole-day sums.
    void SetSumEne_Transmission();
    // SolarPart: whole-day energy and power from the day parts.
    void SetSumSolar();
    // Maximum powers and electricity cost powers; lElpriser covers (1..2, 2) (column 2 is the price).
    void Sum1(const Array<float, 2>& lElpriser);
    // Hour-factor correction of the energies; HourFactorA and HourFactorB are indexed by day part 1..2.
    // SYSTEMVAL 4 (exhaust air) and 5 (natural draught) clear the mechanical cooling and heat recovery.
    void Sum2(int SYSTEMVAL, const Array<float, 1>& HourFactorA, const Array<float, 1>& HourFactorB);

    // --- Whole-set operations ---
    void Zero();
    void ZeroEffect();
    void MultiplyEnergy(float Multiplic);
    void AddOneTime(const ResultatClass& Source, float Time);
    void AddOne(const ResultatClass& Source);
    void SetResultat(const ResultatClass& Matrix2);
    void Add(const ResultatClass& InData_2, const ResultatClass& InData_3, double TimeMulti = 1, double AreaMulti = 1);
    void AddTime(const ResultatClass& InData_2, const ResultatClass& InData_3, double TimeMulti = 1);
    void AddArea(const ResultatClass& InData_2, const ResultatClass& InData_3, double AreaMulti = 1);
    void SET_ALL(const ResultatClass& InData_2);
    void SetMin(float NU);
    void CopyOf(const ResultatClass& Source);
    void SumDay();

    // --- Preparing a new calculation ---
    // Clears power and energy (and for some quantities the energy cost) of what a calculation accumulates.
    void SetNew();
    // A narrower SetNew: keeps SolarPart, HotWater, ElTotal, ExtraEl and the powers of SolCellPart and
    // HeatWaterWaist.
    void SetNewX();

    // Groups of quantities that the whole-set operations cover.
    enum Group : unsigned {
        MainGroup = 1u << 0,       // the 25 main quantities
        SolCellGroup = 1u << 1,    // SolCellPart (and the solar-cell steps with it)
        HotElGroup = 1u << 2,      // HotWater, ElTotal, ExtraEl
        GridGroup = 1u << 3,       // user and Exch
        TransGroup = 1u << 4,      // Transmission
        VentGroup = 1u << 5,       // Vent 0..2 and OfriVent 0..2
        WasteGroup = 1u << 6,      // HeatWaterWaist
        PrimGroup = 1u << 7,       // the primary-energy quantities and BBR
        AllGroups = 0xFFu,
    };

    // Calls fn(FysikalClass&) for every quantity of the groups (Vent 0..2 only).
    template <typename Fn>
    void forEachQuantity(unsigned groups, Fn&& fn) const
    {
        forEachSlot(groups, [&](const Slot& s) { fn(*at(s)); });
    }

private:
    enum class Kind { Single, User, Exch, Transmission, Vent, OfriVent };
    struct Slot {
        Kind kind;
        int i;
        int j;
    };

    void construct();
    // The part of SetNew and SetNewX that both clear for day part i (SolarPart only withSolarPart).
    void clearPowerEnergyAndCost(int i, bool withSolarPart);
    FysikalPtr& slot(const Slot& s) const;
    // The quantity of a slot, a new one in an empty slot; the properties read every case, so the
    // common path is inline and the filling out of line.
    static const FysikalPtr& filled(FysikalPtr& p)
    {
        if (!p) [[unlikely]]
            fill(p);
        return p;
    }
    static void fill(FysikalPtr& p);
    static const FysikalPtr& noQuantity();
    const FysikalPtr& at(const Slot& s) const;
    static void forEachSlotImpl(unsigned groups, void (*fn)(const Slot&, void*), void* context);
    template <typename Fn>
    static void forEachSlot(unsigned groups, Fn&& fn)
    {
        forEachSlotImpl(groups, [](const Slot& s, void* c) { (*static_cast<std::remove_reference_t<Fn>*>(c))(s); },
                        &fn);
    }
    // Applies op(own, other) to the covered groups and clears only the power of the primary group.
    template <typename Op>
    void combine(unsigned groups, Op&& op);

    mutable std::array<FysikalPtr, SingleCount> singles_;
    mutable Array<FysikalPtr, 2> user_;
    mutable Array<FysikalPtr, 2> exch_;
    mutable Array<FysikalPtr, 2> transmission_;
    mutable Array<FysikalPtr, 1> vent_;
    mutable Array<FysikalPtr, 1> ofriVent_;
    // own = a + factor x b for the solar-cell steps (a or b may be this set's own); with keepA own = a.
    void combineSolarCellSteps(const ResultatClass& a, const ResultatClass& b, double factor, bool keepA);
    void copySolarCellSteps(const ResultatClass& from);
    void clearSolarCellSteps();

    std::unique_ptr<SolarCellSteps> solarCellSteps_;
};

}  // namespace kr7
