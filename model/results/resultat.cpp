/*
 * Holds one complete set of energy, power and cost results as shared FysikalClass objects, and
 * adds, scales, copies and clears whole sets. Single quantities sit in one array and the indexed
 * ones in tables; group flags choose which of them an operation visits. The visit hands out Slot
 * values, and the same Slot finds the matching quantity in another set, which is how two sets are
 * combined. Within a quantity, index 1 is the day part, 2 the night part and 0 the whole day. The
 * solar-cell steps lie outside the visit, so an operation that concerns them has to handle them
 * separately.
 */
#include "model/results/resultat.h"

#include <QHash>

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <utility>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// The group lists decide what the whole-set operations reach. These 25, the 3 and 6 below, the
// solar cells and the waste-water heat make up the 36 single quantities; a new quantity left out
// of the lists would be skipped by Reset, Zero and the adding methods alike.
constexpr Q MainQuantities[] = {
    Q::FanPart, Q::AuxPart, Q::LightPart, Q::PersonPart, Q::SolarPart, Q::TotalHeat, Q::SecHeat, Q::CoolTotal,
    Q::CoolDistrict, Q::BuildingCool, Q::CoolCh, Q::CoolNeed, Q::CoolMach, Q::CoolMachEl, Q::CoolMachDi,
    Q::CoolMachWater, Q::CoolMachWaterEl, Q::CoolMachWaterDi, Q::CoolMachWaterFree, Q::CoolBatt, Q::CoolHX,
    Q::HeatRad, Q::BuildingHeat, Q::HeatBatt, Q::HeatHX,
};
constexpr Q HotElQuantities[] = {Q::HotWater, Q::ElTotal, Q::ExtraEl};
// Kept as a group of their own because combining two sets does not add them.
constexpr Q PrimQuantities[] = {
    Q::PrimEnergy_Radiator, Q::PrimEnergy_Ventilation, Q::PrimEnergy_Hotwater,
    Q::PrimEnergy_Total,    Q::PrimEnergy_SolarCollector, Q::BBR,
};

// Text numbers of the long and the short display name; 0 = the quantity keeps its names.
struct NameNumbers {
    std::int16_t longName;
    std::int16_t shortName;
};
// Indexed by the numeric value of Quantity, so the rows must follow the order of the enumerators.
// An enumerator put in the middle without its row here would shift the names of those after it.
constexpr NameNumbers SingleNames[ResultatClass::SingleCount] = {
    {0, 0},       {1474, 1476}, {1478, 881},  {1481, 879},  {1014, 1014}, {1484, 1485}, {1487, 1487},
    {1489, 1491}, {1493, 1493}, {1497, 1497}, {1502, 1504}, {1497, 713},  {1507, 1509}, {1511, 1513},
    {0, 0},       {1515, 1517}, {1519, 1521}, {0, 0},       {1523, 1523}, {1525, 1527}, {1529, 1529},
    {1531, 1531}, {1500, 1500}, {2889, 2889}, {2891, 2891}, {818, 818},   {1543, 1543}, {7424, 7424},
    {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},       {0, 0},
    {0, 0},
};
// One text number serves as both long and short name, for all 18 objects of the table.
constexpr std::int16_t UserNameNumber = 1546;
constexpr std::int16_t ExchNameNumber = 1539;
// Fixed names that do not come from the language texts, so a change of language leaves them alone.
const QString SolCellName = QStringLiteral("SolCeller");
const QString WasteWaterName = QStringLiteral("Avloppsförluster");

// The names Unit() accepts for the single quantities.
struct UnitName {
    const char* name;
    Q quantity;
};
// The names are those callers pass as text and need not equal the enumerator: "SolCell" selects
// SolCellPart and "SolarCollector" selects PrimEnergy_SolarCollector.
constexpr UnitName SingleUnitNames[] = {
    {"CoolDistrict", Q::CoolDistrict},
    {"FanPart", Q::FanPart},
    {"AuxPart", Q::AuxPart},
    {"LightPart", Q::LightPart},
    {"SolarPart", Q::SolarPart},
    {"PersonPart", Q::PersonPart},
    {"TotalHeat", Q::TotalHeat},
    {"SecHeat", Q::SecHeat},
    {"CoolTotal", Q::CoolTotal},
    {"BuildingCool", Q::BuildingCool},
    {"CoolCh", Q::CoolCh},
    {"CoolNeed", Q::CoolNeed},
    {"CoolMach", Q::CoolMach},
    {"CoolMachEl", Q::CoolMachEl},
    {"CoolMachDi", Q::CoolMachDi},
    {"CoolMachWater", Q::CoolMachWater},
    {"CoolMachWaterEl", Q::CoolMachWaterEl},
    {"CoolMachWaterDi", Q::CoolMachWaterDi},
    {"CoolMachWaterFree", Q::CoolMachWaterFree},
    {"CoolBatt", Q::CoolBatt},
    {"CoolHX", Q::CoolHX},
    {"HeatRad", Q::HeatRad},
    {"BuildingHeat", Q::BuildingHeat},
    {"HeatBatt", Q::HeatBatt},
    {"HeatHX", Q::HeatHX},
    {"HotWater", Q::HotWater},
    {"ElTotal", Q::ElTotal},
    {"ExtraEl", Q::ExtraEl},
    {"SolCell", Q::SolCellPart},
    {"HeatWaterWaist", Q::HeatWaterWaist},
    {"PrimEnergy_Radiator", Q::PrimEnergy_Radiator},
    {"PrimEnergy_Ventilation", Q::PrimEnergy_Ventilation},
    {"PrimEnergy_Hotwater", Q::PrimEnergy_Hotwater},
    {"PrimEnergy_Total", Q::PrimEnergy_Total},
    {"SolarCollector", Q::PrimEnergy_SolarCollector},
    {"BBR", Q::BBR},
};

constexpr std::size_t idx(Q q) { return static_cast<std::size_t>(q); }

}  // namespace

// The order matters: construct() makes the objects that Reset() and the naming then reach through
// their pointers. Without texts only the solar cells and the waste water are named here.
ResultatClass::ResultatClass(const Texts* texts)
    : user_({0, 5}, {0, 2}), exch_({0, 5}, {0, 2}), transmission_({0, 2}, {0, 24}), vent_({0, 5}), ofriVent_({0, 2})
{
    construct();
    Reset();
    quantity(Q::SolCellPart)->setNamn(SolCellName);
    quantity(Q::SolCellPart)->setSNamn(SolCellName);
    quantity(Q::HeatWaterWaist)->setNamn(WasteWaterName);
    quantity(Q::HeatWaterWaist)->setSNamn(WasteWaterName);
    if (texts)
        Rename(*texts);
}

// Gives each visited slot an object of its own, so that writing to one quantity cannot change
// another. The setters can later replace these pointers.
void ResultatClass::construct()
{
    for (auto& q : singles_)
        q = std::make_shared<FysikalClass>();
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 2; ++j) {
            user_(i, j) = std::make_shared<FysikalClass>();
            exch_(i, j) = std::make_shared<FysikalClass>();
        }
    for (int t = 0; t <= 2; ++t)
        for (int n = 0; n <= 24; ++n)
            transmission_(t, n) = std::make_shared<FysikalClass>();
    // The Vent table runs to index 5, but only 0 to 2 get an object here.
    for (int i = 0; i <= 2; ++i) {
        vent_(i) = std::make_shared<FysikalClass>();
        ofriVent_(i) = std::make_shared<FysikalClass>();
    }
}

// Turns a Slot into the pointer it stands for. The reference is writable although the method is
// const, so a caller can put another object in the slot. The single quantities and the two
// ventilation tables ignore s.j.
FysikalPtr& ResultatClass::slot(const Slot& s) const
{
    switch (s.kind) {
    case Kind::Single:
        return singles_[static_cast<std::size_t>(s.i)];
    case Kind::User:
        return user_(s.i, s.j);
    case Kind::Exch:
        return exch_(s.i, s.j);
    case Kind::Transmission:
        return transmission_(s.i, s.j);
    case Kind::Vent:
        return vent_(s.i);
    case Kind::OfriVent:
        return ofriVent_(s.i);
    }
    // Reached only if kind holds a value outside the enumerators handled above.
    throw SubscriptError();
}

const FysikalPtr& ResultatClass::at(const Slot& s) const
{
    return filled(slot(s));
}

// Puts a fresh object in the slot. Whoever still holds the old pointer keeps the old object and
// its figures.
void ResultatClass::fill(FysikalPtr& p)
{
    p = std::make_shared<FysikalClass>();
}

// A method that returns a reference to a pointer needs a null pointer that outlives the call; the
// static object supplies it.
const FysikalPtr& ResultatClass::noQuantity()
{
    static const FysikalPtr none;
    return none;
}

// Calls fn once for each slot of the chosen groups, in a fixed order. A plain function with a
// context pointer lets this body stay in the source file whatever callable the caller has. With
// every group bit tested here set it makes 153 calls: 36 singles, 36 for User and Exch, 75 for
// transmission and 6 for ventilation.
void ResultatClass::forEachSlotImpl(unsigned groups, void (*fn)(const Slot&, void*), void* context)
{
    auto single = [&](Q q) { fn(Slot{Kind::Single, static_cast<int>(q), 0}, context); };
    if (groups & MainGroup)
        for (Q q : MainQuantities)
            single(q);
    if (groups & SolCellGroup)
        single(Q::SolCellPart);
    if (groups & HotElGroup)
        for (Q q : HotElQuantities)
            single(q);
    if (groups & GridGroup)
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j <= 2; ++j) {
                fn(Slot{Kind::User, i, j}, context);
                fn(Slot{Kind::Exch, i, j}, context);
            }
    if (groups & TransGroup)
        for (int t = 0; t <= 2; ++t)
            for (int n = 0; n <= 24; ++n)
                fn(Slot{Kind::Transmission, t, n}, context);
    if (groups & VentGroup) {
        // Vent 3 to 5 are not visited, so no whole-set operation changes them.
        for (int i = 0; i <= 2; ++i)
            fn(Slot{Kind::Vent, i, 0}, context);
        for (int i = 0; i <= 2; ++i)
            fn(Slot{Kind::OfriVent, i, 0}, context);
    }
    if (groups & WasteGroup)
        single(Q::HeatWaterWaist);
    if (groups & PrimGroup)
        for (Q q : PrimQuantities)
            single(q);
}

// ---------------------------------------------------------------------------------------------------
// Properties


void ResultatClass::setQuantity(Quantity q, FysikalPtr Vdata)
{
    // Takes over the pointer and copies no figures. If the caller keeps a pointer to the same
    // object, later changes show on both sides; the other setters work the same way.
    singles_[idx(q)] = std::move(Vdata);
}

void ResultatClass::setUser(std::int16_t Index1, std::int16_t Index2, FysikalPtr Vdata)
{
    user_(Index1, Index2) = std::move(Vdata);
}
void ResultatClass::setExch(std::int16_t Index1, std::int16_t Index2, FysikalPtr Vdata)
{
    exch_(Index1, Index2) = std::move(Vdata);
}
void ResultatClass::setTransmission(std::int16_t Tindex, std::int16_t Index, FysikalPtr Vdata)
{
    transmission_(Tindex, Index) = std::move(Vdata);
}
void ResultatClass::setVent(std::int16_t Index, FysikalPtr Vdata)
{
    vent_(Index) = std::move(Vdata);
}
void ResultatClass::setOfriVent(std::int16_t Index, FysikalPtr Vdata)
{
    ofriVent_(Index) = std::move(Vdata);
}

namespace {

// The slot that a Unit name selects, or nothing for an unknown name.
using UnitTarget = ResultatClass::UnitKey;

// The lookup is case-sensitive. An unknown name gives a default-made target, and the callers tell
// it by its known flag.
UnitTarget unitTarget(const QString& typ)
{
    // The calculation asks by name for every case and month: one table, made once and only read.
    static const QHash<QString, UnitTarget> byName = [] {
        QHash<QString, UnitTarget> h;
        // The first of equal names wins, as a search in this order would find it.
        auto add = [&h](const QString& name, UnitTarget t) {
            // QHash::insert would replace an earlier entry of the same name, hence the test.
            if (!h.contains(name))
                h.insert(name, t);
        };
        for (const UnitName& u : SingleUnitNames)
            add(QLatin1String(u.name), UnitTarget{true, 0, u.quantity});
        // The numbers 1 to 5 must agree with the cases in setUnit(). The quantity is left at its
        // default, since only kind 0 uses it.
        add(QStringLiteral("User"), UnitTarget{true, 1});
        add(QStringLiteral("Exch"), UnitTarget{true, 2});
        add(QStringLiteral("Transmission"), UnitTarget{true, 3});
        add(QStringLiteral("Vent"), UnitTarget{true, 4});
        add(QStringLiteral("OfriVent"), UnitTarget{true, 5});
        return h;
    }();
    return byName.value(typ);
}

}  // namespace

// Lets a caller look the name up once and then use the key for many reads. Unlike Unit() with a
// name, it shows no message for an unknown name; the caller has to test known.
ResultatClass::UnitKey ResultatClass::ResolveUnit(const QString& typ) { return unitTarget(typ); }

// An unknown name shows a message and gives a null pointer, which the caller must test before use.
FysikalPtr ResultatClass::Unit(Prompt& prompt, const QString& typ, std::int16_t Index1, std::int16_t Index2) const
{
    const UnitTarget t = unitTarget(typ);
    if (!t.known) {
        prompt.message(QStringLiteral("Cant understand Resultclass get unit call ") + typ, Buttons::Ok);
        return nullptr;
    }
    return Unit(t, Index1, Index2);
}

// An unknown name shows a message and stores nothing. Single quantities ignore both indexes, and
// Vent and OfriVent ignore Index2.
void ResultatClass::setUnit(Prompt& prompt, const QString& typ, std::int16_t Index1, std::int16_t Index2,
                            FysikalPtr Vdata)
{
    const UnitTarget t = unitTarget(typ);
    if (!t.known) {
        prompt.message(QStringLiteral("Cant understand Resultclass set unit call ") + typ, Buttons::Ok);
        return;
    }
    switch (t.kind) {
    case 0:
        singles_[idx(t.quantity)] = std::move(Vdata);
        break;
    case 1:
        user_(Index1, Index2) = std::move(Vdata);
        break;
    case 2:
        exch_(Index1, Index2) = std::move(Vdata);
        break;
    case 3:
        transmission_(Index1, Index2) = std::move(Vdata);
        break;
    case 4:
        vent_(Index1) = std::move(Vdata);
        break;
    // Only kind 5 arrives here, because the table holds no kind above 5 and unknown names have
    // already returned.
    default:
        ofriVent_(Index1) = std::move(Vdata);
        break;
    }
}

void ResultatClass::Reset()
{
    // Every quantity that exists from construction; Vent 3..5 stay as they are.
    forEachQuantity(AllGroups, [](FysikalClass& f) { f.SetNew(); });
    // The visit covers quantities only, so the steps would otherwise keep the previous run's
    // values.
    clearSolarCellSteps();
}

// Loads the display names in the language of texts. Rows with number 0 are passed over, so those
// quantities keep the names they have.
void ResultatClass::Rename(const Texts& texts)
{
    for (int q = 0; q < SingleCount; ++q) {
        const NameNumbers& n = SingleNames[q];
        if (n.longName != 0)
            quantity(static_cast<Q>(q))->Rename(texts, n.longName, n.shortName);
    }
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 2; ++j) {
            user(i, j)->Rename(texts, UserNameNumber, UserNameNumber);
            Exch(i, j)->Rename(texts, ExchNameNumber, ExchNameNumber);
        }
    SolCellPart()->setNamn(SolCellName);
    SolCellPart()->setSNamn(SolCellName);
    HeatWaterWaist()->setNamn(WasteWaterName);
    HeatWaterWaist()->setSNamn(WasteWaterName);
}

// ---------------------------------------------------------------------------------------------------
// Totals

void ResultatClass::SumEne()
{
    // The primary-energy group is zeroed and not summed, so its figures have to be written after
    // this call.
    forEachQuantity(AllGroups & ~PrimGroup, [](FysikalClass& f) { f.SumEne(); });
    forEachQuantity(PrimGroup, [](FysikalClass& f) { f.Zero(); });
}

void ResultatClass::SetSumEne_Transmission()
{
    // Builds component 0 from components 1 and 2, day and night apart. Day values 3 and 1 with
    // night values 2 and 4 give component 0 a day value of 4 and a night value of 6. Whatever
    // component 0 held for those two is overwritten, and its own SetSumEne() comes last because it
    // needs the new parts.
    auto sumComponents = [](FysikalClass& c0, FysikalClass& c1, FysikalClass& c2) {
        c1.SetSumEne();
        c2.SetSumEne();
        for (int k = 1; k <= 2; ++k)
            c0.setEne(k, static_cast<double>(c1.Ene(k) + c2.Ene(k)));
        c0.SetSumEne();
    };
    for (int n = 0; n <= 24; ++n)
        sumComponents(*Transmission(0, n), *Transmission(1, n), *Transmission(2, n));
    sumComponents(*OfriVent(0), *OfriVent(1), *OfriVent(2));
    sumComponents(*Vent(0), *Vent(1), *Vent(2));
}

void ResultatClass::SetSumSolar()
{
    // Energies of day and night add up, 3 and 1 giving 4. Powers do not occur at the same time, so
    // they go through MaxSingle and are not added.
    FysikalClass& s = *SolarPart();
    s.setEne(0, static_cast<double>(s.Ene(1) + s.Ene(2)));
    s.setEff(0, MaxSingle(s.Eff(1), s.Eff(2)));
}

// Takes the current power as the maximum power for day and night, overwriting the old maximum
// without comparing. The priced quantities also get a power cost: a price of 0.5 and a power of 40
// give 20. Index 0 is left alone.
void ResultatClass::Sum1(const Array<float, 2>& lElpriser)
{
    for (int k = 1; k <= 2; ++k) {
        auto maxFromEff = [k](FysikalClass& f) { f.setMaxeff(k, f.Eff(k)); };
        // The price comes from column 2 of the row for this part of the day.
        auto priced = [k, &lElpriser](FysikalClass& f) {
            f.setKostEff(k, lElpriser(k, 2) * f.Eff(k));
            f.setMaxeff(k, f.Eff(k));
        };
        for (Q q : {Q::BuildingHeat, Q::HeatBatt, Q::HeatHX, Q::SecHeat, Q::FanPart, Q::CoolHX})
            maxFromEff(*quantity(q));
        priced(*CoolMachEl());
        priced(*CoolMachDi());
        maxFromEff(*CoolMach());
        maxFromEff(*CoolBatt());
        priced(*CoolMachWaterEl());
        priced(*CoolMachWaterDi());
        maxFromEff(*CoolMachWater());
    }
}

// Turns energies into totals by multiplying them in place with one of two factor pairs, A or B,
// each with a day and a night factor. With a day factor A1 of 10, a day energy of 3 becomes 30. A
// second call would multiply again, so call it once for each result. Powers are not scaled.
void ResultatClass::Sum2(int SYSTEMVAL, const Array<float, 1>& HourFactorA, const Array<float, 1>& HourFactorB)
{
    const float A1 = HourFactorA(1), A2 = HourFactorA(2);
    const float B1 = HourFactorB(1), B2 = HourFactorB(2);
    auto scaleA = [A1, A2](FysikalClass& x) {
        x.setEne(1, A1 * x.Ene(1));
        x.setEne(2, A2 * x.Ene(2));
    };
    auto scaleB = [B1, B2](FysikalClass& x) {
        x.setEne(1, B1 * x.Ene(1));
        x.setEne(2, B2 * x.Ene(2));
    };
    // Clears energy and power of day and night only; the whole-day values, maxima and costs stay.
    auto clear = [](FysikalClass& x) {
        x.setEne(1, 0.0);
        x.setEne(2, 0.0);
        x.setEff(1, 0.0);
        x.setEff(2, 0.0);
    };
    // Scales components 1 and 2 and then rebuilds component 0 from them. With a day factor of 2,
    // parts 3 and 4 become 6 and 8 and component 0 becomes 14; scaling component 0 as well would
    // count the factor twice.
    auto transmission = [&](bool wholeDay) {
        for (int n = 0; n <= 24; ++n) {
            scaleB(*Transmission(1, n));
            scaleB(*Transmission(2, n));
            for (int k = 1; k <= 2; ++k)
                Transmission(0, n)->setEne(k, static_cast<double>(Transmission(1, n)->Ene(k) + Transmission(2, n)->Ene(k)));
            // Only on request is the whole-day energy of the three components brought in line with
            // the scaled day and night values.
            if (wholeDay)
                for (int t = 0; t <= 2; ++t) {
                    FysikalClass& x = *Transmission(t, n);
                    x.setEne(0, static_cast<double>(x.Ene(1) + x.Ene(2)));
                }
        }
    };
    // Scales components 1 and 2 only. Component 0 is not rebuilt here; SetSumEne_Transmission()
    // does that.
    auto ventilation = [&] {
        FysikalClass* v[] = {OfriVent(1).get(), OfriVent(2).get(), Vent(1).get(), Vent(2).get()};
        for (FysikalClass* x : v)
            x->setEne(1, B1 * x->Ene(1));
        for (FysikalClass* x : v)
            x->setEne(2, B2 * x->Ene(2));
    };

    // Systems other than 4 and 5 keep their chiller, coil and heat-exchanger energies and have
    // them scaled; for 4 and 5 the second half clears them.
    if (SYSTEMVAL != 4 && SYSTEMVAL != 5) {
        for (Q q : {Q::SecHeat, Q::CoolCh, Q::CoolMachEl, Q::CoolMachWaterEl, Q::CoolMachDi, Q::CoolMachWaterDi,
                    Q::LightPart, Q::AuxPart})
            scaleA(*quantity(q));
        for (Q q : {Q::PersonPart, Q::FanPart, Q::BuildingHeat})
            scaleB(*quantity(q));
        for (Q q : {Q::CoolHX, Q::CoolBatt, Q::HeatHX, Q::HeatBatt})
            scaleA(*quantity(q));
        transmission(true);
        ventilation();
        scaleB(*HeatWaterWaist());
        // Without this return the second half would scale several quantities twice and clear the
        // ones just scaled.
        return;
    }
    scaleA(*SecHeat());
    for (Q q : {Q::CoolMachEl, Q::CoolMachWaterEl, Q::CoolMachDi, Q::CoolMachWaterDi})
        clear(*quantity(q));
    scaleA(*LightPart());
    scaleA(*AuxPart());
    for (Q q : {Q::PersonPart, Q::FanPart, Q::BuildingHeat})
        scaleB(*quantity(q));
    // For systems 4 and 5 the whole-day transmission energy keeps its earlier value.
    transmission(false);
    ventilation();
    for (Q q : {Q::CoolHX, Q::CoolBatt, Q::HeatHX, Q::HeatBatt})
        clear(*quantity(q));
    scaleB(*HeatWaterWaist());
}

// ---------------------------------------------------------------------------------------------------
// Whole-set operations

template <typename Op>
void ResultatClass::combine(unsigned groups, Op&& op)
{
    // The Slot goes along with the own quantity so that op can fetch the same place from its
    // sources.
    forEachSlot(groups, [&](const Slot& s) { op(*at(s), s); });
    // The primary-energy quantities and BBR belong to the calculation driver: combining only clears
    // their power.
    forEachQuantity(PrimGroup, [](FysikalClass& f) { f.ZeroEffect(); });
}

// The steps are allocated on first need, so a set without solar cells carries just an empty
// pointer. Once made, the object is cleared and reused, not freed.
SolarCellSteps& ResultatClass::makeSolarCellSteps()
{
    if (!solarCellSteps_)
        solarCellSteps_ = std::make_unique<SolarCellSteps>();
    return *solarCellSteps_;
}

// Makes this set's steps those of a with those of b added by factor. Either set may lack steps,
// and either may be this set itself; keepA leaves b out altogether.
void ResultatClass::combineSolarCellSteps(const ResultatClass& a, const ResultatClass& b, double factor, bool keepA)
{
    const SolarCellSteps* A = a.solarCellSteps_.get();
    const SolarCellSteps* B = keepA ? nullptr : b.solarCellSteps_.get();
    if (!A && !B) {
        clearSolarCellSteps();
        return;
    }
    // b may be this set itself: its steps are read before a's are copied over them.
    std::unique_ptr<SolarCellSteps> bCopy;
    // The copy is needed also when a has no steps, because own.clear() would then empty the very
    // object B points to.
    if (B && B == solarCellSteps_.get() && A != B) {
        bCopy = std::make_unique<SolarCellSteps>(*B);
        B = bCopy.get();
    }
    SolarCellSteps& own = makeSolarCellSteps();
    // When a is this set, its steps are already in place and neither branch runs.
    if (!A)
        own.clear();
    else if (A != &own)
        own = *A;
    if (B)
        own.add(*B, factor);
}

// Copies the values and not the pointer, so the two sets stay independent. A source without steps
// clears the ones held here, which would otherwise survive from an earlier result.
void ResultatClass::copySolarCellSteps(const ResultatClass& from)
{
    if (&from == this)
        return;
    if (from.solarCellSteps_)
        makeSolarCellSteps() = *from.solarCellSteps_;
    else
        clearSolarCellSteps();
}

void ResultatClass::clearSolarCellSteps()
{
    if (solarCellSteps_)
        solarCellSteps_->clear();
}

void ResultatClass::Zero()
{
    forEachQuantity(AllGroups, [](FysikalClass& f) { f.Zero(); });
    clearSolarCellSteps();
}

// Leaves the solar-cell steps as they are, unlike Zero().
void ResultatClass::ZeroEffect()
{
    forEachQuantity(AllGroups, [](FysikalClass& f) { f.ZeroEffect(); });
}

// The primary-energy group is scaled too, and the steps get the same factor so that they keep in
// proportion to the energies.
void ResultatClass::MultiplyEnergy(float Multiplic)
{
    forEachQuantity(AllGroups, [Multiplic](FysikalClass& f) { f.MultiplyEnergy(Multiplic); });
    if (solarCellSteps_)
        solarCellSteps_->multiply(Multiplic);
}

// Adds Source to this set with Time as the weight, which goes to the quantities and the solar-cell
// steps alike.
void ResultatClass::AddOneTime(const ResultatClass& Source, float Time)
{
    combine(AllGroups & ~PrimGroup,
            [&](FysikalClass& own, const Slot& s) { own.AddOneTime(*Source.at(s), Time); });
    combineSolarCellSteps(*this, Source, Time, false);
}

void ResultatClass::AddOne(const ResultatClass& Source)
{
    combine(AllGroups & ~PrimGroup, [&](FysikalClass& own, const Slot& s) { own.AddOne(*Source.at(s)); });
    combineSolarCellSteps(*this, Source, 1.0, false);
}

// Transmission and ventilation are outside the groups named here, so they keep this set's own
// values.
void ResultatClass::SetResultat(const ResultatClass& Matrix2)
{
    combine(MainGroup | SolCellGroup | HotElGroup | GridGroup | WasteGroup,
            [&](FysikalClass& own, const Slot& s) { own.SetTo(*Matrix2.at(s)); });
    copySolarCellSteps(Matrix2);
}

// The solar cells are not among these groups, unlike in AddTime() and AddArea(); their quantity
// and steps stay as they were in this set.
void ResultatClass::Add(const ResultatClass& InData_2, const ResultatClass& InData_3, double TimeMulti,
                        double AreaMulti)
{
    combine(MainGroup | HotElGroup | GridGroup | WasteGroup, [&](FysikalClass& own, const Slot& s) {
        own.Add(*InData_2.at(s), *InData_3.at(s), TimeMulti, AreaMulti);
    });
}

// With TimeMulti 0 the steps become those of InData_2 alone; with 0.25 a quarter of InData_3's
// steps is added to them.
void ResultatClass::AddTime(const ResultatClass& InData_2, const ResultatClass& InData_3, double TimeMulti)
{
    combine(MainGroup | SolCellGroup | HotElGroup | GridGroup | WasteGroup,
            [&](FysikalClass& own, const Slot& s) { own.AddTime(*InData_2.at(s), *InData_3.at(s), TimeMulti); });
    combineSolarCellSteps(InData_2, InData_3, TimeMulti, TimeMulti == 0.0);
}

void ResultatClass::AddArea(const ResultatClass& InData_2, const ResultatClass& InData_3, double AreaMulti)
{
    combine(MainGroup | SolCellGroup | HotElGroup | GridGroup | WasteGroup,
            [&](FysikalClass& own, const Slot& s) { own.AddArea(*InData_2.at(s), *InData_3.at(s), AreaMulti); });
    combineSolarCellSteps(InData_2, InData_3, AreaMulti, false);
}

// Visits the same slots as SetResultat(), but through SET_ONE() where that one uses SetTo().
void ResultatClass::SET_ALL(const ResultatClass& InData_2)
{
    combine(MainGroup | SolCellGroup | HotElGroup | GridGroup | WasteGroup,
            [&](FysikalClass& own, const Slot& s) { own.SET_ONE(*InData_2.at(s)); });
    copySolarCellSteps(InData_2);
}

// Waste-water heat, primary energy and the solar-cell steps are left out.
void ResultatClass::SetMin(float NU)
{
    forEachQuantity(MainGroup | SolCellGroup | HotElGroup | GridGroup | TransGroup | VentGroup,
                    [NU](FysikalClass& f) { f.SetMin(NU); });
}

// Goes past combine() on purpose of effect: the primary-energy quantities are copied too and their
// power is not cleared afterwards. Waste-water heat is not copied and keeps this set's own value.
void ResultatClass::CopyOf(const ResultatClass& Source)
{
    forEachSlot(AllGroups & ~WasteGroup, [&](const Slot& s) { at(s)->CopyOf(*Source.at(s)); });
    copySolarCellSteps(Source);
}

void ResultatClass::SumDay()
{
    forEachQuantity(AllGroups & ~WasteGroup, [](FysikalClass& f) { f.SumDay(); });
}

// ---------------------------------------------------------------------------------------------------
// Preparing a new calculation

namespace {

// The quantities that start a calculation from zero power and energy. Five of MainQuantities are
// not here and keep their figures: TotalHeat, CoolTotal, BuildingCool, CoolNeed and HeatRad.
constexpr Q NewPowerEnergy[] = {
    Q::CoolDistrict, Q::CoolCh,   Q::SecHeat,         Q::BuildingHeat,    Q::FanPart,           Q::LightPart,
    Q::AuxPart,      Q::PersonPart, Q::SolarPart,     Q::CoolHX,          Q::CoolMach,          Q::CoolMachEl,
    Q::CoolMachDi,   Q::CoolBatt, Q::CoolMachWater,   Q::CoolMachWaterEl, Q::CoolMachWaterDi,   Q::CoolMachWaterFree,
    Q::HeatHX,       Q::HeatBatt,
};
// A subset of the list above, whose energy cost is cleared as well.
constexpr Q NewEnergyCost[] = {
    Q::SecHeat, Q::BuildingHeat, Q::FanPart, Q::LightPart, Q::AuxPart, Q::PersonPart, Q::CoolHX,
    Q::CoolMachEl, Q::CoolBatt, Q::CoolMachWaterEl, Q::CoolMachWaterFree, Q::HeatHX, Q::HeatBatt,
};

}  // namespace

// Clears one part of the day, i being 0 to 2. Maximum powers and power costs are not touched.
// Without withSolarPart the power and energy of SolarPart survive.
void ResultatClass::clearPowerEnergyAndCost(int i, bool withSolarPart)
{
    for (Q q : NewPowerEnergy) {
        if (!withSolarPart && q == Q::SolarPart)
            continue;
        quantity(q)->setEff(i, 0.0);
        quantity(q)->setEne(i, 0.0);
    }
    for (Q q : NewEnergyCost)
        quantity(q)->setKostEne(i, 0.0);
    // Transmission and ventilation: energy, power and energy cost. The power of OfriVent(0) is cleared
    // too, so that every accumulated ventilation value starts from 0.
    for (int t = 0; t <= 2; ++t)
        for (int n = 0; n <= 24; ++n) {
            FysikalClass& x = *Transmission(t, n);
            x.setEne(i, 0.0);
            x.setEff(i, 0.0);
            x.setKostEne(i, 0.0);
        }
    for (FysikalClass* x : {Vent(0).get(), Vent(1).get(), OfriVent(0).get(), OfriVent(1).get(), OfriVent(2).get()}) {
        x->setEne(i, 0.0);
        x->setEff(i, 0.0);
        x->setKostEne(i, 0.0);
    }
}

// Prepares the set for a new calculation by zeroing chosen figures in place; unlike Reset() it
// does not go through each object's own SetNew().
void ResultatClass::SetNew()
{
    for (int i = 0; i <= 2; ++i) {
        clearPowerEnergyAndCost(i, true);
        for (Q q : {Q::HotWater, Q::ElTotal, Q::ExtraEl, Q::SolCellPart, Q::HeatWaterWaist}) {
            quantity(q)->setEff(i, 0.0);
            quantity(q)->setEne(i, 0.0);
        }
    }
    clearSolarCellSteps();
    forEachQuantity(PrimGroup, [](FysikalClass& f) { f.ZeroEffect(); });
}

// The narrower preparation: SolarPart, HotWater, ElTotal and ExtraEl keep their figures, and the
// solar cells and waste-water heat lose their energy but keep their power.
void ResultatClass::SetNewX()
{
    for (int i = 0; i <= 2; ++i) {
        clearPowerEnergyAndCost(i, false);
        SolCellPart()->setEne(i, 0.0);
        HeatWaterWaist()->setEne(i, 0.0);
    }
    clearSolarCellSteps();
    forEachQuantity(PrimGroup, [](FysikalClass& f) { f.ZeroEffect(); });
}

}  // namespace kr7
