/*
 * Holds the data of an energy-saving analysis: numbered measures, their groups, prices and result
 * tables, with the defaults of a new analysis and the filing of it all. The slot table owns the
 * measures and copies them deeply, and each measure points back to its analysis through Parent,
 * which is why copying an analysis ends with relinking. A new analysis gets the catalogue of
 * measure types, the group names and five sample measures. One routine both reads and writes the
 * section, so its order of calls is the file layout; after reading, the results are emptied.
 */
#include "model/totalanalysis/total_analys.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/totalanalysis/value_filer.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace kr7 {

namespace {

// The measure-type catalogue: each type's name and its sub-types' names, types 1..17 in order. The
// texts are data of the analysis (older sections carry them), stored as they always were, spelling
// and all; no language file replaces them.
struct CatalogueType {
    // UTF-8 text, turned into a QString by fromUtf8 when an analysis is constructed.
    const char* name;
    std::vector<const char*> subTypes;
};

// Built once, on the first call, and shared by later ones. The constructor takes the number of
// sub-types from the length of each list, so an added name needs no count to be changed.
const std::vector<CatalogueType>& catalogue()
{
    static const std::vector<const char*> uvalue5 = {
        "Faktorförändring av uvärde", "Tilläg av skikt med uvärde", "Ange nytt uvärde",
        "Ange förbättrad isolerng i procent av tidigare u-värde", "Tillägg mm med mineralull (0.037)"};
    static const std::vector<const char*> electricity4 = {
        "Faktorförändring av elförbrukning", "Ange ny elförbrukning", "Ta bort en viss elförbrukning",
        "Minska elförbrukning med en viss procentsats"};
    // The place in the list is the type number: the first entry is type 1. Measures store these
    // numbers, as do the samples in SetStandard (2 façade, 3 windows, 6 climate system), so
    // inserting or reordering entries would change their meaning. The same goes for sub-types; the
    // "-" under hot water keeps 3 and 4 in their places.
    static const std::vector<CatalogueType> types = {
        {"Manuell", {"Manuell indata", "Manuell indata (specifierat för olika delar)"}},
        {"Fasadåtgärder",
         {"Faktorförändring av uvärde", "Tillägg av skikt med uvärde", "Ange nytt uvärde",
          "Ange förbättrad isolerng i procent av tidigare u-värde", "Tillägg mm med mineralull (0.037)"}},
        {"Fönsteråtgärder", {"Byte av fönster"}},
        {"Takåtgärder", uvalue5},
        {"Åtgärder på bottenplatta och källarväggar", uvalue5},
        {"Åtgärder på klimathållningssystem",
         {"Byte av ventilationssystem", "Ändring av värmeåtervinning", "Ändring av luftflöde", "Minskning av SFP",
          "Nytt SFP värde", "Byte till fjärrkyla"}},
        {"Åtgärder på belysning", electricity4},
        {"Åtgärder på uppvärmningssystem", {"Byte av uppvärmningssystem"}},
        {"Åtgärder på apparater i byggnad", electricity4},
        {"Åtgärder på inneklimat", {"Ändring av  innetemperatur", "Ange nya innetemperatur"}},
        {"Åtgärder på varmvatten",
         {"Faktorförändring av varmvattenförbrukning", "-", "varmvattenförbrukning",
          "Minskning av varmvattenförbrukning i procent"}},
        {"Åtgärder på solskydd",
         {"Faktorförändring av Solskydd", "Tillägg av solskydd", "Ange värde på solskydd",
          "Förbättrad solskydd i procent"}},
        {"Solfångare", {"Area", "Andel av varmvattenproduktion"}},
        {"Solceller", {"Area", "Andel av elbehov"}},
        {"Åtgärder på personvärme",
         {"Faktorförändring av personvärme", "Ange ny personvärme", "Ta bort en viss personvärme",
          "Minska personvärme med en viss procentsats"}},
        {"Tätning av byggnad",
         {"Tätning av byggnad som faktor", "Tätning som ger ett angivet mindre flöde",
          "Nya värden på luftläckage i byggnad", "Tätning av byggnad i procent av läckage"}},
        {"Dörrar", {"Byte av dörrar"}},
    };
    return types;
}

// The largest measure count whose slots 0..N+1 fit the measure table.
constexpr int MaxMeasureCount = TotalAnalysMeasureSlots::Count - 2;

}  // namespace

// The table must have its Count empty slots before the assignment runs, since that writes to them
// by index.
TotalAnalysMeasureSlots::TotalAnalysMeasureSlots(const TotalAnalysMeasureSlots& other) : slots_(Count)
{
    *this = other;
}

// Gives this table measures of its own, and a slot empty in the source becomes empty here. Parent
// is left to the owning analysis, which sets it in relinkMeasures.
TotalAnalysMeasureSlots& TotalAnalysMeasureSlots::operator=(const TotalAnalysMeasureSlots& other)
{
    if (this == &other)
        return *this;
    for (int m = 0; m < Count; ++m)
        slots_[m] = other.slots_[m] ? std::make_unique<TotalAnalysÅtgärdClass>(*other.slots_[m]) : nullptr;
    return *this;
}

// Returns null for an empty slot and throws for a number outside 0..Count-1. The table keeps
// ownership, so the pointer is valid only until the slot is replaced or released.
TotalAnalysÅtgärdClass* TotalAnalysMeasureSlots::at(int m) const
{
    if (m < 0 || m >= Count)
        throw SubscriptError(QStringLiteral("Åtgärd(%1)").arg(m));
    return slots_[m].get();
}

// Destroys the measure that was in the slot, so pointers and references to it end here. A null
// measure empties the slot.
void TotalAnalysMeasureSlots::put(int m, std::unique_ptr<TotalAnalysÅtgärdClass> measure)
{
    if (m < 0 || m >= Count)
        throw SubscriptError(QStringLiteral("Åtgärd(%1)").arg(m));
    slots_[m] = std::move(measure);
}

// Exchanges ownership only. Pointers to the two measures stay valid, but each is now found under
// the other number, and nr inside the measures is not changed.
void TotalAnalysMeasureSlots::swap(int a, int b)
{
    if (a < 0 || a >= Count || b < 0 || b >= Count)
        throw SubscriptError(QStringLiteral("Åtgärd(%1, %2)").arg(a).arg(b));
    std::swap(slots_[std::size_t(a)], slots_[std::size_t(b)]);
}

// Two slots match when both are empty or both hold equal measures. The contents are compared, not
// the addresses.
bool TotalAnalysMeasureSlots::operator==(const TotalAnalysMeasureSlots& other) const
{
    for (int m = 0; m < Count; ++m) {
        const auto* a = slots_[m].get();
        const auto* b = other.slots_[m].get();
        if (bool(a) != bool(b) || (a && !(*a == *b)))
            return false;
    }
    return true;
}

// The names as they are stored, whatever the program's language. ShownGruppnamn recognises an
// unchanged name by comparing with this text, so a changed spelling here would make names in
// existing files pass for the user's own.
QString StandardGruppnamn(int kind, int g)
{
    if (g == 0)
        return QStringLiteral("Tillhör inte någon grupp");
    if (kind == 2 && g == 1)
        return QStringLiteral("Fasad & fönsterbyte");
    switch (kind) {
    case 1: return QStringLiteral("Skallrupp nr %1").arg(g);
    case 2: return QStringLiteral("Kombinationsgrupp nr %1").arg(g);
    case 3: return QStringLiteral("Ej Kombinationsgrupp nr %1").arg(g);
    default: return {};
    }
}

// Translates for display only: a name that differs from the standard one was changed and is
// returned untouched. The stored text is never altered.
QString ShownGruppnamn(const Texts& texts, const QString& stored, int kind, int g)
{
    if (stored != StandardGruppnamn(kind, g))
        return stored;
    // No group, the three kinds' names with their number, the first combination group's own name.
    const QStringList names = texts.Strings(GroupNameTexts).split(u'|');
    // Picks the piece of the language text: group 0 gives piece 0 for any kind, kind 2 with group
    // 1 gives piece 4, and kind 2 with group 3 gives piece 2 with the number 3 filled in.
    const int entry = g == 0 ? 0 : kind == 2 && g == 1 ? 4 : kind;
    const QString own = entry < names.size() ? names[entry] : QString();
    // A language text with too few pieces, or an empty one, falls back to the stored name, so the
    // group is not shown blank.
    if (own.isEmpty())
        return stored;
    // Only pieces 1 to 3 carry a group number. Calling arg on a text without a place marker would
    // make Qt print a warning.
    return entry == 1 || entry == 2 || entry == 3 ? own.arg(g) : own;
}

TotalAnalysClass::TotalAnalysClass(TotalAnalysEnvironment environment) : environment_(std::move(environment))
{
    // Settings, display switches and prices take the defaults of the data members.
    const auto& types = catalogue();
    for (int t = 1; t <= static_cast<int>(types.size()); ++t) {
        const CatalogueType& type = types[t - 1];
        ÅtgärdsSubTypAntal(t) = static_cast<std::int16_t>(type.subTypes.size());
        // Sub-type 0 holds the name of the type itself; the real sub-types start at 1.
        ÅtgärdsSubTypNamn(t, 0) = QString::fromUtf8(type.name);
        for (int s = 1; s <= static_cast<int>(type.subTypes.size()); ++s)
            ÅtgärdsSubTypNamn(t, s) = QString::fromUtf8(type.subTypes[s - 1]);
    }
    // Service-life classes: 15, 30 and 40 years in blue, green and red (red in the low byte).
    BrukstidsTid(1) = 15;
    // Blue is the third byte, 255 * 65536 = 16711680, and green the second, 255 * 256 = 65280.
    BrukstidsFärg(1) = 16711680;
    BrukstidsTid(2) = 30;
    BrukstidsFärg(2) = 65280;
    BrukstidsTid(3) = 40;
    BrukstidsFärg(3) = 255;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i <= 25; ++i) {
            Gruppnamn(t, i) = StandardGruppnamn(t, i);
            GruppKostnadsSort(t, i) = 1;
        }
    AntalÅtgärder = 5;
    for (int m = 1; m <= 5; ++m) {
        auto measure = newMeasure();
        measure->nr = static_cast<std::int16_t>(m);
        Åtgärder.put(m, std::move(measure));
    }
    // The first case file of the run lies in the temporary folder.
    memory(0, 0, 0) = QDir(environment_.tempFolder).filePath(QStringLiteral("TotalAnalys_0.kr7"));
    // Needs environment_ in place, since the sample measures take their clock, language and
    // decimal sign from it.
    SetStandard();
}

TotalAnalysClass::TotalAnalysClass(const TotalAnalysClass& other) : TotalAnalysData(other), environment_(other.environment_)
{
    // The copied measures must name this object as Parent, not the analysis they were copied from,
    // which may be gone before this one.
    relinkMeasures();
}

TotalAnalysClass& TotalAnalysClass::operator=(const TotalAnalysClass& other)
{
    if (this != &other) {
        // Assigns the data part alone, including a deep copy of the measures. The environment is
        // not part of it and follows separately.
        static_cast<TotalAnalysData&>(*this) = other;
        environment_ = other.environment_;
        relinkMeasures();
    }
    return *this;
}

// Goes through the whole table, slot 0 and the slots above AntalÅtgärder included, since those can
// hold measures too. It has to run whenever measures arrive from another analysis.
void TotalAnalysClass::relinkMeasures()
{
    for (int m = 0; m < TotalAnalysMeasureSlots::Count; ++m)
        if (auto* measure = Åtgärder.at(m))
            measure->Parent = this;
}

// The creation time comes from the environment's clock when one is given, which lets a caller fix
// it, otherwise from the system time. The caller puts the measure into a slot; nothing is counted
// here.
std::unique_ptr<TotalAnalysÅtgärdClass> TotalAnalysClass::newMeasure()
{
    const double now = environment_.clock ? environment_.clock() : toDateSerial(QDateTime::currentDateTime());
    auto measure = std::make_unique<TotalAnalysÅtgärdClass>(now);
    measure->Parent = this;
    return measure;
}

// Never returns an empty slot, so merely asking for one changes the analysis. With 5 measures,
// Åtgärd(8) creates measure 8 and raises the count to 8, while 6 and 7 stay empty. A number
// outside the table throws before anything is changed.
TotalAnalysÅtgärdClass& TotalAnalysClass::Åtgärd(int m)
{
    if (!Åtgärder.at(m)) {
        Åtgärder.put(m, newMeasure());
        if (AntalÅtgärder < m)
            AntalÅtgärder = static_cast<std::int16_t>(m);
    }
    return *Åtgärder.at(m);
}

void TotalAnalysClass::setÅtgärd(int m, std::unique_ptr<TotalAnalysÅtgärdClass> measure)
{
    // The slot has to be looked at before put fills it. Replacing an existing measure leaves the
    // count alone.
    if (!Åtgärder.at(m) && AntalÅtgärder < m)
        AntalÅtgärder = static_cast<std::int16_t>(m);
    Åtgärder.put(m, std::move(measure));
}

// Starts at 1, so the path of the first case file in memory(0, 0, 0) survives.
void TotalAnalysClass::ResetMemory()
{
    for (int s = 1; s <= 355; ++s)
        for (int j = 0; j <= 8; ++j)
            for (int k = 0; k <= 8; ++k)
                memory(s, j, k) = QString();
}

void TotalAnalysClass::SetStandard()
{
    // Uses the old count, so it must run before the count is set to 5. The second condition keeps
    // the loop inside the table if the count is larger than that.
    for (int m = 6; m <= AntalÅtgärder && m < TotalAnalysMeasureSlots::Count; ++m)
        Åtgärder.release(m);
    AntalÅtgärder = 5;
    for (int m = 1; m <= 5; ++m) {
        auto measure = newMeasure();
        measure->nr = static_cast<std::int16_t>(m);
        Åtgärder.put(m, std::move(measure));
    }
    typ = 0;
    const QLocale& locale = environment_.locale;
    auto fill = [this](int m, const char* name, std::int16_t type, std::int16_t subType,
                       std::initializer_list<std::pair<int, QString>> data, std::int16_t life,
                       std::int16_t combination, float cost) {
        // Dereferences the slot unchecked: measures 1..5 must have been put in before fill is
        // called.
        TotalAnalysÅtgärdClass& a = *Åtgärder.at(m);
        a.typ = type;
        // Named in the program's language; the Swedish name without one.
        a.Namn = environment_.texts ? environment_.texts->Strings(SampleMeasureTexts + m - 1) : QString::fromUtf8(name);
        // Only the listed indices are set; the others keep what a fresh measure has. The manual
        // measures 3 and 5, for instance, leave out index 4.
        for (const auto& [index, text] : data)
            a.setData(index, text);
        a.Brukstid = life;
        a.KombinationsIndex = combination;
        a.UnderTyp = subType;
        a.kostnad = cost;
        a.KostnadSort = 1;  // kkr
    };
    const QString zero = QStringLiteral("0");
    // The value is stored as text in the form of the user's locale, so 0.2 becomes 0.20 or 0,20
    // depending on its decimal sign.
    fill(1, "Tilläggsisolering fasader", 2, 2, {{1, Format(0.2, QStringLiteral("0.00"), locale)}}, 1, 1, 50);
    fill(2, "Byte av fönster", 3, 1,
         {{1, Format(0.45, QStringLiteral("0.00"), locale)}, {2, QStringLiteral("1")}, {3, QStringLiteral("80")}}, 1, 1,
         40);
    fill(3, "Spara på varmvatten", 1, 1,
         {{1, QStringLiteral("10")}, {2, zero}, {3, zero}, {5, zero}, {6, zero}, {7, zero}}, 1, 0, 30);
    fill(4, "Sänkning av luftflöde till 0,3 l/sm2", 6, 3, {{1, Format(0.3, QStringLiteral("0.00"), locale)}}, 2, 0,
         100);
    fill(5, "Byte av värmesystem", 1, 1,
         {{1, QStringLiteral("10")}, {2, zero}, {3, zero}, {5, QStringLiteral("1")}, {6, QStringLiteral("1")},
          {7, QStringLiteral("1")}},
         3, 0, 80);
}

// Direction 1 reads, any other value writes, and both go through the same calls in the same order.
// Adding, removing or moving a call changes the layout in both directions, so sections already on
// disk need a check on fileVersion, as the catalogue has.
void TotalAnalysClass::FileHandler(int direction, BinaryFile& file, std::int32_t fileVersion)
{
    const ValueFiler f{file, direction == 1};
    const bool rd = f.reading;
    f(ValKod);
    f(Combine);
    f(AntalSimulations);
    f(ActualSimulations);
    f(Namn);
    f.date(Datum);
    f(typ);
    f(Version);
    f(ÅtgärdsTypAntal);
    f(KombineraÅtgärder);
    f(ProcessSimulation);
    // Fixed-size tables are filed whole, used or not, so the position of what follows does not
    // depend on their contents.
    for (int i = 0; i <= 255; ++i)
        f(ProcessSimulationText(i));
    f(MedelBrukstid);
    f(TotalInvestering);
    f(TotalBesparing);
    f(CombinedBuilding);
    f(BatchRunDescriptionFile);
    f(BATCH_UseFile);
    f(PrisVärme);
    f(PrisVärmeVal);
    f(PrisEl);
    f(PrisElVal);
    f(PrisKyla);
    f(PrisKylaVal);
    f(EfterAnnanÅtgärd);
    f(SparaMall_filnamn);
    f(StepWidth);
    f(StepWidthS);
    f(StepWidthA);
    f(StepWidthSA);
    f(StepWidthSAA);
    f(StepWidthSI);
    f(StepCombineNrOf);
    f.date(Starttid);
    f(ElBehov);
    for (int i = 0; i <= 2; ++i)
        f(SimulationCounts(i));
    f(EstimatedTotalTime);
    f(EstimatedRemainingTime);
    f(Reservvärde);
    f(AnalyticTime_1);
    f(AnalyticTime_2);
    f(AnalyticTime_3);
    f(LägstaLönsamhet);
    f(LägstaLönsamhetInd);
    f(LägstaLönsamhetVärme);
    f(LägstaLönsamhetIndVärme);
    f(TaVärmeSist);
    // Sections of older files carry the catalogue.
    if (fileVersion < 201400) {
        // Files 26 types with a count and 26 names each. Reading such a section replaces the
        // catalogue set by the constructor; from 201400 on the constructor's stays.
        for (int t = 0; t <= 25; ++t) {
            f(ÅtgärdsSubTypAntal(t));
            for (int s = 0; s <= 25; ++s)
                f(ÅtgärdsSubTypNamn(t, s));
        }
    }
    f(DrawBruksLines);
    f(AnvändBrukstidsfärg);
    f(AntalBrukstider);
    for (int c = 0; c <= 25; ++c) {
        f(BrukstidsTid(c));
        f(BrukstidsFärg(c));
    }
    f(AntalÅtgärder);
    // The count decides how much follows, so it is filed before the measures and results. With N =
    // Count - 2 the last slot, N + 1, is Count - 1 and just fits. When a larger count throws
    // during reading, the fields before it have already been taken over.
    const int N = AntalÅtgärder;
    // Slots 0..N+1 are filed: a count the measure table cannot hold is no section of this program.
    if (N > MaxMeasureCount)
        throw SubscriptError(QStringLiteral("AntalÅtgärder %1").arg(N));
    f(AntalÅtgärderValda);
    if (rd) {
        // The filed value has to be read to get past its bytes, but is then dropped, like the
        // results further down.
        AntalÅtgärderValda = 0;
        // Slots beyond the section's measures would otherwise keep the measures of the analysis read
        // before, and a measure added there later would come back with their contents.
        for (int i = std::max(N + 2, 0); i < TotalAnalysMeasureSlots::Count; ++i)
            Åtgärder.release(i);
    }
    for (int i = 0; i <= N + 1; ++i) {
        if (rd)
            Åtgärder.release(i);
        // Each slot needs a record in the file, so when writing, an empty one is filled with a
        // fresh measure. Saving can thus add measures to the table, though AntalÅtgärder stays the
        // same.
        if (!Åtgärder.at(i))
            Åtgärder.put(i, newMeasure());
        TotalAnalysÅtgärdClass& measure = *Åtgärder.at(i);
        measure.FileHandler(direction, file);
        if (rd)
            measure.Parent = this;
    }
    f(MaxTal);
    for (int i = 0; i <= N + 1; ++i) {
        f(IntRänta(i));
        f(IntRäntaSparad(i));
        f(IntRäntaTot(i));
        f(IntRäntaTotSparad(i));
        f(Lönsamhet(i));
        f(LönsamhetSparad(i));
        f(LönsamhetTot(i));
        f(LönsamhetTotSparad(i));
        f(kostnad(i));
        f(Brukstid(i));
        f(BrukstidSparad(i));
        f(BruksTidTot(i));
        f(BruksTidTotSparad(i));
        f(kostnadSparad(i));
        f(KostnadTot(i));
        f(KostnadTotSparad(i));
        f(Beskrivning(i));
        f(NollStällning(i));
        f(ValdÅtgärd(i));
        f(EnergiPerKostnad(i));
        f(EnergiPerKostnadSparad(i));
        f(Reservresultat(i));
        f(ReservresultatSparad(i));
        f(PlatsIndex(i));
        f(TotalAnalysOrdning(i));
        // Clearing comes after the values of this slot were read, because skipping them would
        // shift all that follows.
        if (rd) {
            // A section read back starts with empty results: the analysis has to run again.
            for (auto* table : {&IntRänta, &IntRäntaSparad, &IntRäntaTot, &IntRäntaTotSparad, &Lönsamhet,
                                &LönsamhetSparad, &LönsamhetTot, &LönsamhetTotSparad, &kostnad, &Brukstid,
                                &BrukstidSparad, &BruksTidTot, &BruksTidTotSparad, &kostnadSparad, &KostnadTot,
                                &KostnadTotSparad, &EnergiPerKostnad, &EnergiPerKostnadSparad, &Reservresultat,
                                &ReservresultatSparad})
                (*table)(i) = 0.0f;
            Beskrivning(i) = QStringLiteral("0");
            NollStällning(i) = 0;
            ValdÅtgärd(i) = 0;
            PlatsIndex(i) = 0;
            TotalAnalysOrdning(i) = 0;
        }
        // For each of the five indices one value from every table is filed, 14 * 5 = 70 numbers
        // per slot. The order in the list below is therefore part of the layout.
        for (int e = 0; e <= 4; ++e) {
            Array<float, 2>* tables[] = {&DriftKostnad,       &DriftKostnadSparad,       &EnergiResult,
                                         &EnergiResultSparad, &EnergiResultTot,          &EnergiResultTotSparad,
                                         &EnergiBesparing,    &EnergiBesparingSparad,    &EnergiBesparingTot,
                                         &EnergiBesparingTotSparad, &Besparing,         &BesparingSparad,
                                         &BesparingTot,       &BesparingTotSparad};
            for (auto* table : tables) {
                f((*table)(e, i));
                if (rd)
                    (*table)(e, i) = 0.0f;
            }
        }
    }
    f(SolarArea);
    f(SolarAreaRoof);
    f(Fob);
    f(AntalImplementeringar);
    for (int a = 0; a <= 8; ++a)
        for (int b = 0; b <= 8; ++b) {
            // Entry 0 is not filed, so a loaded analysis keeps its own path in memory(0, 0, 0).
            // The entries read are replaced by the text 0, not by an empty one.
            for (int k = 1; k <= N + 1; ++k) {
                f(memory(k, a, b));
                if (rd)
                    memory(k, a, b) = QStringLiteral("0");
            }
            f(MemoryCounter(a, b));
            if (rd)
                MemoryCounter(a, b) = 0;
        }
    f(BasKostnad);
    // Unlike the result tables above, these areas keep the values read.
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i <= N + 1; ++i)
            f(SolarAreaUse(t, i));
    for (int t = 1; t <= 3; ++t)
        for (int g = 0; g <= 25; ++g) {
            // Gruppnamn is filed in its stored form, not as shown, so a section can be opened
            // under another language and still have its standard names translated.
            f(GruppStatus(t, g));
            f(Gruppnamn(t, g));
            f(GruppKostnad(t, g));
            f(GruppKostnadsSort(t, g));
        }
    f(AntalFastaPlatser);
    // The loop below includes the count itself, so the count may at most equal the upper bound of
    // the table. The check comes before the first access.
    if (AntalFastaPlatser >= FastPlatsAvÅtgärd.ubound() + 1)
        throw SubscriptError(QStringLiteral("AntalFastaPlatser %1").arg(AntalFastaPlatser));
    // A count of 0 still files one pair, the one at index 0.
    for (int g = 0; g <= AntalFastaPlatser; ++g) {
        f(FastPlatsAvÅtgärd(g));
        f(FastÅtgärdAvPlats(g));
    }
    for (int c = 0; c <= 255; ++c)
        f(CalcPart(c));
}

}  // namespace kr7
