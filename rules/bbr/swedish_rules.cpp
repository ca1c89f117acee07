/*
 * Works out energy limits and weighted energy use for building rules, and keeps a table that links
 * climate site numbers to station and zone. The limit functions are plain arithmetic on zone,
 * building type, heating, area and flow; MaxAloud_Energy picks one from the stored choices and
 * gives -999 where there is no limit. The table is filled by LoadLinkFile or LoadLinkFile_,
 * searched by GetIndex and SiteLink, and written back by StoredLinkFile. Entries use slots from 1
 * up to the count, so whoever fills slots by hand must also set FileLink_NrOf.
 */
#include "rules/bbr/swedish_rules.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/results/resultat.h"

#include <QFile>

#include <cmath>

#include <algorithm>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// A quantity without a result pointer counts as 0, so the sums below need no check of their own. A
// stored 45000 gives 45.
double yearEnergy(const ResultatClass& r, Q q)
{
    const FysikalPtr& f = r.quantity(q);
    return f ? double(f->Ene(0)) / 1000.0 : 0.0;
}

// The type codes of the entry count.
enum : std::int16_t { CodeEmpty = 0, CodeInteger = 2, CodeLong = 3, CodeSingle = 4, CodeDouble = 5 };

// The type code decides how many bytes follow, so a wrong choice here would shift the reading of
// all entries after it. An unknown code throws, because the position of the first entry cannot
// then be known.
Swedish_Roules_Class::Count readCount(BinaryFile& file)
{
    switch (file.readInteger()) {
    case CodeEmpty:
        return std::monostate{};
    case CodeInteger:
        return file.readInteger();
    case CodeLong:
        return file.readLong();
    case CodeSingle:
        return file.readSingle();
    case CodeDouble:
        return file.readDouble();
    default:
        throw FileError(FileError::DeviceIoError, QStringLiteral("Standard_Link.prn: the entry count has an unknown type"));
    }
}

void writeCount(BinaryFile& file, const Swedish_Roules_Class::Count& count)
{
    // One overload for each alternative of Count. The comma operator guarantees that the type code
    // is written before the value, the order readCount expects.
    struct {
        BinaryFile& f;
        void operator()(std::monostate) const { f.writeInteger(CodeEmpty); }
        void operator()(std::int16_t v) const { f.writeInteger(CodeInteger), f.writeInteger(v); }
        void operator()(std::int32_t v) const { f.writeInteger(CodeLong), f.writeLong(v); }
        void operator()(float v) const { f.writeInteger(CodeSingle), f.writeSingle(v); }
        void operator()(double v) const { f.writeInteger(CodeDouble), f.writeDouble(v); }
    } writer{file};
    std::visit(writer, count);
}

}  // namespace

Swedish_Roules_Class::Swedish_Roules_Class() = default;

namespace {

// The count as a number; 0 for an empty one.
double countValue(const Swedish_Roules_Class::Count& count)
{
    return std::visit(
        [](auto v) -> double {
            // v is taken by value, so decltype(v) is the bare type and the comparison with
            // monostate holds.
            if constexpr (std::is_same_v<decltype(v), std::monostate>)
                return 0;
            else
                return double(v);
        },
        count);
}

// Whether a count can be a number of entries: a file that gives another (below 0, no number, beyond
// any Long) is damaged.
bool countOfEntries(double n)
{
    // NaN and infinity fail isfinite. Fractions pass: 2.5 is accepted here and rounded later by
    // linkCount.
    return std::isfinite(n) && n >= 0 && n <= 2147483647.0;
}

}  // namespace

int Swedish_Roules_Class::linkCount() const
{
    // FileLink_NrOf is a public field and may hold any number, so the range is tested again here
    // before CLng can meet a value it cannot hold.
    const double n = countValue(FileLink_NrOf);
    return countOfEntries(n) ? CLng(n) : 0;
}

FileLink_Class& Swedish_Roules_Class::FileLink(int slot)
{
    if (slot < 0 || slot >= Slots)
        throw SubscriptError(QStringLiteral("FileLink(%1)").arg(slot));
    // Entries are made on first use and then stay in place, as setFileLink assigns into them. A
    // returned reference therefore stays valid as long as the table object lives.
    auto& entry = links_[std::size_t(slot)];
    if (!entry)
        entry = std::make_unique<FileLink_Class>();
    return *entry;
}

void Swedish_Roules_Class::setFileLink(int slot, const FileLink_Class& link)
{
    // Copies into the slot and leaves FileLink_NrOf alone; a slot above the count is neither
    // searched nor stored.
    FileLink(slot) = link;
}

std::int16_t Swedish_Roules_Class::ViewedDiagram(int index, int kind) const
{
    if (index < 0 || index > 3 || kind < 1 || kind > 2)
        throw SubscriptError(QStringLiteral("ViewedDiagram(%1, %2)").arg(index).arg(kind));
    // kind counts from 1 and index from 0: index 3 of kind 1 is viewed_[0][3], which starts as 7.
    return viewed_[std::size_t(kind - 1)][std::size_t(index)];
}

void Swedish_Roules_Class::setViewedDiagram(int index, int kind, std::int16_t value)
{
    if (index < 0 || index > 3 || kind < 1 || kind > 2)
        throw SubscriptError(QStringLiteral("ViewedDiagram(%1, %2)").arg(index).arg(kind));
    viewed_[std::size_t(kind - 1)][std::size_t(index)] = value;
}

QString Swedish_Roules_Class::RouleName(int index) const
{
    switch (index) {
    case 0: return QStringLiteral("SVERIGE BBR 15");
    case 1: return QStringLiteral("SVERIGE BBR 16 (2010)");
    case 2: return QStringLiteral("SVERIGE BBR 19 (2012)");
    case 3: return QStringLiteral("SVERIGE BBR 20 (2013)");
    // The text goes directly behind the year, so it must bring its own leading space: " prel"
    // gives "(2014 prel)".
    case 4: return QStringLiteral("SVERIGE BBR 21 (2014") + PreliminärText + QStringLiteral(")");
    case 5: return QStringLiteral("ESTLAND");
    case 6: return QStringLiteral("PassivhusFEBY12");
    case 7: return QStringLiteral("Nollenergihus FEBY12");
    case 8: return QStringLiteral("Minienergihus FEBY12");
    default: return QStringLiteral("nr%1 är icke implementerat!").arg(index);
    }
}

QString Swedish_Roules_Class::RouleNameShort(int index) const
{
    // A carriage return splits the longer names into two lines.
    const QChar cr(13);
    switch (index) {
    case 0: return QStringLiteral("BBR 15");
    case 1: return QStringLiteral("BBR 16");
    case 2: return QStringLiteral("BBR 19") + cr + QStringLiteral("(2012)");
    case 3: return QStringLiteral("BBR 20") + cr + QStringLiteral("(2013)");
    case 4: return QStringLiteral("BBR 21") + cr + QStringLiteral("(2014)");
    case 5: return QStringLiteral("ESTLAND");
    case 6: return QStringLiteral("Passivhus") + cr + QStringLiteral("FEBY12");
    case 7: return QStringLiteral("Nollenergi") + cr + QStringLiteral("FEBY12");
    case 8: return QStringLiteral("Minienergi") + cr + QStringLiteral("FEBY12");
    default: return RouleName(index);
    }
}

double Swedish_Roules_Class::MaxAloud_Energy(std::int16_t& index) const
{
    // index is input and output: with -1 the caller learns which rule was used. If RouleIndex_ is
    // itself -1, the switch ends in the default.
    if (index == -1)
        index = RouleIndex_;
    switch (index) {
    case 0:
        return MaxEnergy_BBR15(SiteIndex_, BuildingType_, ElectricHeat_);
    case 1:
        return MaxEnergy_BBR16(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
    // Editions 19, 20 and 21 share one formula.
    case 2:
    case 3:
    case 4:
        return MaxEnergy_BBR19(SiteIndex_, BuildingType_, ElectricHeat_, AreaATemp, OutdoorAirFlow_);
    default:
        // A marker for "no limit", also given for rules 5 to 8; test for it before comparing an
        // energy with the result.
        return -999;
    }
}

// The cooling factor depends on the heating, so writing ElectricHeat_ directly would leave the two
// out of step.
void Swedish_Roules_Class::setElectricHeat(bool on)
{
    ElectricHeat_ = on;
    CountUppOfCoolMashine = on ? 1.0 : 3.0;
}

void Swedish_Roules_Class::setBuildingType(std::int16_t type)
{
    BuildingType_ = type;
    // The type does not enter the factor, but this sets it on a new object, where it is still 0
    // and would make the cooling energy vanish.
    CountUppOfCoolMashine = ElectricHeat_ ? 1.0 : 3.0;
}

// The building type has no influence here, and only zones 0 and 1 have a limit.
double Swedish_Roules_Class::MaxEnergy_BBR15(int zone, int, bool electric)
{
    if (zone == 0)
        return electric ? 75 : 110;
    if (zone == 1)
        return electric ? 95 : 130;
    return -999;
}

namespace {

// Editions 16 and 19 by the zone index counted from the south: the limits without electric heating
// (dwelling, premises) and the electric base with its area and flow coefficients.
struct OldEditionRow {
    double dwelling16, premises16, dwelling19, premises19, electricBase, areaCoefficient, flowCoefficient;
};
// Values are matched to the fields by position, so a change of field order must be made in each
// row too. The row number is the zone index.
constexpr OldEditionRow OldEditionRows[3] = {
    {110, 100, 90, 80, 55, 0.025, 0.022},
    {130, 120, 110, 100, 75, 0.030, 0.026},
    {150, 140, 130, 120, 95, 0.035, 0.030},
};

// Without electric heating the limit is a fixed table value. With it, both editions give the same
// result: a dwelling of 200 m² in zone 1 gets 75 + 70 × 0.030 = 77.1.
double oldEdition(bool edition19, int zone, int type, bool electric, double area, double flow)
{
    // Must stand before the table access, since zone is used as the array index.
    if ((type != 0 && type != 1) || zone < 0 || zone > 2)
        return -999;
    const OldEditionRow& row = OldEditionRows[zone];
    if (!electric) {
        if (edition19)
            return type == 1 ? row.dwelling19 : row.premises19;
        return type == 1 ? row.dwelling16 : row.premises16;
    }
    double limit = row.electricBase;
    if (area > 130)
        limit += (area - 130) * row.areaCoefficient;
    // Only premises get the flow allowance, and it does not depend on the 130 m² threshold: zone
    // 0, 100 m² and flow 1.35 give 55 + 1.0 × 0.022 × 100 = 57.2.
    if (type == 0 && flow > 0.35)
        limit += (flow - 0.35) * row.flowCoefficient * area;
    return limit;
}

}  // namespace

double Swedish_Roules_Class::MaxEnergy_BBR16(int zone, int type, bool electric, double area, double flow)
{
    return oldEdition(false, zone, type, electric, area, flow);
}

double Swedish_Roules_Class::MaxEnergy_BBR19(int zone, int type, bool electric, double area, double flow)
{
    return oldEdition(true, zone, type, electric, area, flow);
}

double Swedish_Roules_Class::MaxVFT_FEB12(int zone)
{
    return zone >= 0 && zone <= 2 ? 0 : -999;
}

double Swedish_Roules_Class::MaxEnergyAdj_Passivhus_FEB12(int zone)
{
    return zone >= 0 && zone <= 2 ? 0 : -999;
}

double Swedish_Roules_Class::MaxEnergy_Passivhus_FEB12(int zone, int, bool)
{
    return zone >= 0 && zone <= 2 ? 0 : -999;
}

// Both cooling quantities get the same weight: 4 and 6 kWh count as 30 with factor 3, and as 10
// with electric heating.
double Swedish_Roules_Class::Energy_CoolMashine(const ResultatClass& r) const
{
    return (yearEnergy(r, Q::CoolMachWaterEl) + yearEnergy(r, Q::CoolMachEl)) * CountUppOfCoolMashine;
}

double Swedish_Roules_Class::Energy_Light(const ResultatClass& r) const { return yearEnergy(r, Q::LightPart) * LightPart; }
double Swedish_Roules_Class::Energy_Fan(const ResultatClass& r) const { return yearEnergy(r, Q::FanPart); }
double Swedish_Roules_Class::Energy_ExtraEl(const ResultatClass& r) const { return yearEnergy(r, Q::ExtraEl); }
double Swedish_Roules_Class::Energy_Aux(const ResultatClass& r) const { return yearEnergy(r, Q::AuxPart) * AuxPart_; }

// Reads choices up to number 11, so the array needs at least 12 values.
void Swedish_Roules_Class::Set_from_old(const float* choices, std::int16_t buildingIndex, std::int16_t zoneChoice,
                                        float Kr_Totalyta)
{
    // Goes through the setter so that the cooling factor follows. The building type below can be
    // written directly, as it does not change the factor.
    setElectricHeat(choices[7] != 0.0f);
    BuildingType_ = buildingIndex;
    // The choices hold percent, the fields shares: 25 becomes 0.25.
    LightPart = double(choices[0]) / 100.0;
    AuxPart_ = double(choices[1]) / 100.0;
    AreaATemp = Kr_Totalyta;
    OutdoorAirFlow_ = choices[11];
    SiteIndex_ = zoneChoice;
    // The choice is a float and is rounded to a rule number: 2.4 gives rule 2.
    RouleIndex_ = CInt(choices[4]);
    OperationTime = 0;
    InstalledElecticalHeat_ = choices[3];
}

bool Swedish_Roules_Class::LoadLinkFile(const QStringList& places, Prompt& prompt, const Texts& texts)
{
    // The first existing file decides. If reading it fails, the later places are not tried and no
    // message appears.
    for (const QString& path : places) {
        if (!path.isEmpty() && QFile::exists(path))
            return LoadLinkFile_(path);
    }
    prompt.message(texts.Strings(TextLinkFileMissing), Buttons::Ok);
    return false;
}

bool Swedish_Roules_Class::LoadLinkFile_(const QString& path)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        return false;
    try {
        // A count that is no number of entries leaves the table with the count it had.
        const Count read = readCount(file);
        if (!countOfEntries(countValue(read)))
            return false;
        // Stored before the entries are read, so after an early stop linkCount still gives the
        // count of the file.
        FileLink_NrOf = read;
        // The table has 255 slots for the file's entries; a longer list is read no further.
        const int count = linkCount();
        for (int i = 1; i <= count; ++i) {
            // The slot test comes first, so FileLink is never called with 256. LoadFile fills the
            // slot before its number is compared, so an entry with a wrong number is still in the
            // table afterwards.
            if (i >= Slots || FileLink(i).LoadFile(file) != i)
                return false;
        }
        // Comes last in the file; after an early stop the old value stays.
        BBR_Ask = file.readInteger();
    } catch (const RuntimeError&) {
        // A file that ends inside an entry: the entries before it stay.
        return false;
    }
    return true;
}

bool Swedish_Roules_Class::StoredLinkFile(QString& path, const QString& defaultPath, Prompt& prompt,
                                          const Texts& texts) const
{
    // The caller's path is changed here and keeps the default even if the file cannot be opened.
    if (path.isEmpty())
        path = defaultPath;
    prompt.message(texts.Strings(TextLinkFileStored) + path, Buttons::Ok);
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Write))
        return false;
    writeCount(file, FileLink_NrOf);
    const int count = std::min(linkCount(), Slots - 1);
    // Stands in for slots without an entry. This const method cannot create them through FileLink,
    // and leaving them out would break the unbroken numbering that LoadLinkFile_ demands.
    FileLink_Class empty;
    for (int i = 1; i <= count; ++i) {
        const auto& entry = links_[std::size_t(i)];
        (entry ? *entry : empty).storefile(file, std::int16_t(i));
    }
    file.writeInteger(BBR_Ask);
    return file.commit();
}

// Searches upwards from slot 1, so of two entries with the same number the lower slot wins. Not
// const, because FileLink may create entries on the way.
int Swedish_Roules_Class::GetIndex(std::int32_t siteNr)
{
    if (siteNr > 999998)
        return -1;
    // Slot 255 is the last; a count of 300 would otherwise lead FileLink to throw.
    const int count = std::min(linkCount(), Slots - 1);
    for (int i = 1; i <= count; ++i) {
        if (FileLink(i).IdNr == siteNr)
            return i;
    }
    return -1;
}

FEBY12SiteLink Swedish_Roules_Class::SiteLink(std::int32_t siteNr)
{
    FEBY12SiteLink link;
    const int slot = GetIndex(siteNr);
    // Hands back the untouched link, which callers recognise by found being false.
    if (slot < 0)
        return link;
    const FileLink_Class& entry = FileLink(slot);
    link.found = true;
    link.FEBY_Index = entry.FEBY_Index;
    link.BBR19Zon = entry.BBR19Zon;
    return link;
}

}  // namespace kr7
