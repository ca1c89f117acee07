#include "model/results/result_set_store.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// Keys 1..15 and the key-value cell (row, column) each comes from.
struct KeySource {
    int key;
    int row;
    int column;
};
constexpr KeySource KeySources[] = {
    {1, 1, 2},  {2, 2, 2},  {3, 3, 2},  {4, 4, 2},   {5, 5, 2},   {6, 1, 0},   {7, 1, 4},  {8, 2, 4},
    {9, 3, 4},  {10, 4, 4}, {11, 5, 4}, {12, 1, 1},  {13, 6, 2},  {14, 6, 4},  {15, 10, 4},
};

// The detail rows a store writes, with the language text that captions them (0: no caption). Row 5
// holds the electricity of the water circuit's chillers ("Kylmaskin vattenkrets", 7066), row 6 that of
// the air cooling ("Kylmaskin luftkyla", 7065), as the results window and the Excel export name them.
struct DetailRow {
    int row;
    Q quantity;
    int text;
};
constexpr DetailRow DetailRows[] = {
    {0, Q::HeatRad, 2892},          {1, Q::HeatBatt, 2889},   {2, Q::HotWater, 1542},   {3, Q::TotalHeat, 2872},
    {4, Q::HeatHX, 2891},           {5, Q::CoolMachWaterEl, 7066}, {6, Q::CoolMachEl, 7065}, {7, Q::LightPart, 879},
    {8, Q::AuxPart, 881},           {9, Q::FanPart, 1476},    {10, Q::ExtraEl, 1545},   {11, Q::ElTotal, 2872},
    {12, Q::CoolMachWater, 2883},   {13, Q::CoolBatt, 2890},  {14, Q::CoolTotal, 2872}, {15, Q::CoolHX, 2891},
    {16, Q::BuildingCool, 1497},    {17, Q::BuildingHeat, 1500}, {40, Q::SolCellPart, 0}, {36, Q::PersonPart, 0},
    {37, Q::SolarPart, 0},
};

static_assert(ResultSetStore::LastSlot == ProgramSettings::LastResultColumn, "every shown column is a kept result set");

bool inSlots(int slot) { return slot >= 0 && slot <= ResultSetStore::LastSlot; }

}  // namespace

ResultSetStore::ResultSetStore() = default;

QString ResultSetStore::StoredDataId(int slot, int column) const
{
    const QString& own = id_(slot, column);  // raises outside the table
    if (kept(slot)) {
        if (column == 1)
            return kept_.name(slot);
        if (column == 3)
            return kept_.fileName(slot);
    }
    return own;
}

void ResultSetStore::setStoredDataId(int slot, int column, const QString& text)
{
    QString& own = id_(slot, column);
    if (kept(slot)) {
        if (column == 1) {
            kept_.name(slot) = text;
            return;
        }
        if (column == 3) {
            kept_.fileName(slot) = text;
            return;
        }
    }
    own = text;
}

float ResultSetStore::GetStoredData(int slot, int key) const
{
    const float own = data_(slot, key);
    if (kept(slot) && key >= 1 && key <= 12)
        return kept_.value(slot, key);
    return own;
}

void ResultSetStore::SetStoredData(int slot, int key, float value)
{
    float& own = data_(slot, key);
    if (kept(slot) && key >= 1 && key <= 12)
        kept_.value(slot, key) = value;
    else
        own = value;
}

float ResultSetStore::GetStoredDataMem(int row, int slot, int kind) const { return mem_(row, slot, kind); }

void ResultSetStore::SetStoredDataMem(int row, int slot, int kind, float value) { mem_(row, slot, kind) = value; }

QString ResultSetStore::StoredDataLabel(int row) const { return labels_(row); }

void ResultSetStore::RenameLabels(const Texts& texts)
{
    for (const DetailRow& d : DetailRows)
        if (d.text != 0 && !labels_(d.row).isEmpty())
            labels_(d.row) = texts.Strings(d.text);
}

float ResultSetStore::StapelValue(int slot) const
{
    float sum = 0.0f;
    for (int key = 6; key <= 11; ++key)
        sum += GetStoredData(slot, key);
    return sum + GetStoredData(slot, 14);
}

void ResultSetStore::StoreData(int slot, const LatestResult& latest, const Texts& texts)
{
    if (!inSlots(slot))
        throw SubscriptError();
    for (const KeySource& k : KeySources)
        SetStoredData(slot, k.key, latest.keyValues(k.row, k.column));
    for (const DetailRow& d : DetailRows) {
        const FysikalPtr& q = latest.result.quantity(d.quantity);
        // Kinds 1..3: maximum power of the day part, night part, whole day; 4..6 their energies.
        static constexpr int dayParts[] = {1, 2, 0};
        for (int i = 0; i < 3; ++i) {
            mem_(d.row, slot, 1 + i) = q ? q->Maxeff(dayParts[i]) : 0.0f;
            mem_(d.row, slot, 4 + i) = q ? q->Ene(dayParts[i]) : 0.0f;
        }
        if (d.text != 0)
            labels_(d.row) = texts.Strings(d.text);
    }
}

void ResultSetStore::MoveValues(int from, int to)
{
    if (!inSlots(from) || !inSlots(to))
        throw SubscriptError();
    for (int key = 0; key <= LastKey; ++key)
        SetStoredData(to, key, GetStoredData(from, key));
    for (int row = 0; row <= LastRow; ++row)
        for (int kind = 0; kind <= LastKind; ++kind)
            mem_(row, to, kind) = mem_(row, from, kind);
}

bool ResultSetStore::Staples_NewData(ProgramSettings& settings, const LatestResult& latest, const Texts& texts)
{
    if (settings.Precentation_Mode_G == 6)
        return false;
    if (settings.StaplesPropNrOfCol == 1) {
        settings.StaplesPropAutoStore = 1;
        settings.StaplesPropAutoStoreInCol = 1;
    }
    if (settings.StaplesPropAutoStore == 1) {
        StoreData(settings.StaplesPropAutoStoreInCol, latest, texts);
        return true;
    }
    if (settings.StaplesPropNrOfCol > 1)
        Witch_do = 1;
    return false;
}

ResultSetStore::Pending ResultSetStore::select_staple(const ProgramSettings& settings, std::int16_t lastStaple,
                                                      bool busy, const LatestResult& latest, const Texts& texts)
{
    if (busy || Witch_do != 1)
        return Pending::Nothing;
    // With one column each calculation goes to column 1 as it ends; a result still waiting (a project
    // opened) goes to slot 0, which no chart shows, and stays waiting: the column shown keeps its set.
    if (settings.StaplesPropNrOfCol <= 1) {
        StoreData(0, latest, texts);
        return Pending::Nothing;
    }
    // In the duration and energy-supply views the column picked last takes it without asking; the
    // result stays marked, so a bar-chart view asks again at the next input change.
    if (lastStaple != -1 && (settings.Precentation_Mode_G == 3 || settings.Precentation_Mode_G == 6)) {
        StoreData(lastStaple, latest, texts);
        return Pending::Stored;
    }
    return Pending::AskColumn;
}

bool ResultSetStore::storeChosen(int column, std::int16_t& lastStaple, const LatestResult& latest, const Texts& texts)
{
    Witch_do = 0;
    if (column < 1)
        return false;
    StoreData(column, latest, texts);
    lastStaple = static_cast<std::int16_t>(column);
    return true;
}

}  // namespace kr7
