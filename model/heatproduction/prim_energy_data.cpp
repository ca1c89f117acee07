/*
 * Stores the library's entries and answers questions about them. An entry keeps parallel arrays
 * indexed by position, and every access to them goes through one range check; a block maps indices
 * to entries and creates them only on demand, while its own bounds decide which indices exist. On
 * top of these, the library parses header flags, lists fuels for a menu and reports values that a
 * table lacks. A block must be given its range with Reset before indices beyond its initial places
 * can be used.
 */
#include "model/heatproduction/prim_energy_data.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/production_unit.h"

#include <QDir>

namespace kr7 {

namespace {

void checkPosition(int position)
{
    if (position < PrimEnergyDataUnitBlockUnit::FirstPosition || position > PrimEnergyDataUnitBlockUnit::LastPosition)
        throw SubscriptError(QStringLiteral("position %1 of a heat-plant library entry").arg(position));
}

// Turns a position into an array index, and throws before an array is touched: 50 gives the last
// element, 51 raises SubscriptError.
std::size_t slot(int position)
{
    checkPosition(position);
    return static_cast<std::size_t>(position - PrimEnergyDataUnitBlockUnit::FirstPosition);
}

}  // namespace

// ---- Entry ----

QString PrimEnergyDataUnitBlockUnit::PreText(int position) const { return preText_[slot(position)]; }
QString PrimEnergyDataUnitBlockUnit::Sort(int position) const { return sort_[slot(position)]; }
QString PrimEnergyDataUnitBlockUnit::ShortPreText(int position) const { return shortPreText_[slot(position)]; }
std::int16_t PrimEnergyDataUnitBlockUnit::Disabled(int position) const { return disabled_[slot(position)]; }
float PrimEnergyDataUnitBlockUnit::DataValue(int position) const { return data_[slot(position)]; }

QString PrimEnergyDataUnitBlockUnit::Data(int position, const QLocale& locale) const
{
    return PlainText(DynamicValue(DataValue(position)), locale);
}

void PrimEnergyDataUnitBlockUnit::setPreText(int position, const QString& text) { preText_[slot(position)] = text; }
void PrimEnergyDataUnitBlockUnit::setData(int position, float value) { data_[slot(position)] = value; }
void PrimEnergyDataUnitBlockUnit::setSort(int position, const QString& text) { sort_[slot(position)] = text; }
void PrimEnergyDataUnitBlockUnit::setShortPreText(int position, const QString& text)
{
    shortPreText_[slot(position)] = text;
}
void PrimEnergyDataUnitBlockUnit::setDisabled(int position, std::int16_t flag) { disabled_[slot(position)] = flag; }

bool PrimEnergyDataUnitBlockUnit::ReadParam(const QString& name, float& value) const
{
    // Positions outside 0..50 cannot hold a name; a range that never widened holds none.
    const int first = std::max<int>(IndexStart, FirstPosition);
    // A range of 3..60 is searched as 3..50, while the initial 9999..-9999 stays reversed and the
    // loop never runs. If a name occurs twice, the lowest position wins.
    const int last = std::min<int>(IndexStop, LastPosition);
    for (int i = first; i <= last; ++i) {
        if (shortPreText_[slot(i)] == name) {
            value = data_[slot(i)];
            return true;
        }
    }
    return false;
}

QStringList PrimEnergyDataUnitBlockUnit::shortNames() const
{
    QStringList names;
    const int first = std::max<int>(IndexStart, FirstPosition);
    const int last = std::min<int>(IndexStop, LastPosition);
    for (int i = first; i <= last; ++i)
        names << shortPreText_[slot(i)];
    return names;
}

std::int16_t PrimEnergyDataUnitBlockUnit::integerAt(int position) const
{
    // Halves go to the even neighbour: a field of 2.5 gives 2, and 3.5 gives 4.
    return CInt(NumValueSimple(Sort(position)));
}

float PrimEnergyDataUnitBlockUnit::singleAt(int position) const
{
    return CSng(NumValueSimple(Sort(position)));
}

void PrimEnergyDataUnitBlockUnit::ReadDataRaw(const QStringList& fields, int n)
{
    // fields[0] is the keyword; field i + 1 goes to position i.
    const auto field = [&fields](int k) { return k < fields.size() ? fields[k] : QString(); };
    // For "FUEL*,3,El,El,1" the index 3 is skipped, "El" goes to positions 1 and 2, and "1" to
    // position 3, where FuelsMenyNr reads it. Fields missing at the end of a line become empty
    // texts, which overwrite what the positions held. Position 0 is not written. With n above 50,
    // setSort throws at position 51, before Name and the count are set.
    for (int i = 1; i <= n; ++i)
        setSort(i, field(i + 1));
    Name = field(2);
    count_ = static_cast<std::int16_t>(n);
}

// ---- Block ----

void PrimEnergyDataUnitBlock::checkPlace(int index) const
{
    if (index < lower_ || index > upper_)
        throw SubscriptError(QStringLiteral("entry %1 of a heat-plant library block (%2 to %3)")
                                 .arg(index)
                                 .arg(lower_)
                                 .arg(upper_));
    // Matters only until the first Reset or setUnit(2, ...); after that, place 2 is like the
    // others.
    if (index == 2 && placeTwoEmpty_)
        throw ObjectNotSetError(QStringLiteral("entry 2 of a heat-plant library block without a header"));
}

bool PrimEnergyDataUnitBlock::hasUnit(int index) const
{
    // Must accept exactly the indices that checkPlace lets through, since callers use it to avoid
    // the exceptions of Unit.
    return index >= lower_ && index <= upper_ && !(index == 2 && placeTwoEmpty_);
}

PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(int index)
{
    checkPlace(index);
    // Inserts a fresh entry on first use. The reference survives later insertions, because map
    // nodes do not move, but ends with Reset.
    return entries_[index];
}

const PrimEnergyDataUnitBlockUnit& PrimEnergyDataUnitBlock::Unit(int index) const
{
    checkPlace(index);
    const auto found = entries_.find(index);
    if (found != entries_.end())
        return found->second;
    // A const block cannot insert, so all unwritten places share this one entry. A later call of
    // the non-const Unit returns a different object for the same index.
    static const PrimEnergyDataUnitBlockUnit fresh;
    return fresh;
}

void PrimEnergyDataUnitBlock::setUnit(int index, const PrimEnergyDataUnitBlockUnit& entry)
{
    // checkPlace is called only for an index out of range, to raise its SubscriptError. Called
    // unconditionally it would also refuse the empty place 2, which this method may fill.
    if (index < lower_ || index > upper_)
        checkPlace(index);
    entries_[index] = entry;
    if (index == 2)
        placeTwoEmpty_ = false;
}

void PrimEnergyDataUnitBlock::Reset(std::int16_t first, std::int16_t last)
{
    entries_.clear();
    placeTwoEmpty_ = false;
    // Access checks use these private bounds; assigning to the public IndexStart or IndexStop does
    // not move them.
    lower_ = first;
    upper_ = last;
    IndexStart = first;
    IndexStop = last;
    // Widened before subtracting, as a full Integer range, -32768 to 32767, has 65536 entries. A
    // header of -1 to 5 gives 7.
    NrOf = std::int32_t(last) - std::int32_t(first) + 1;
}

// ---- Library ----

PrimEnergyData::PrimEnergyData(Prompt* prompt, const Texts* texts, const QString& currency)
    : prompt_(prompt), texts_(texts), stdUnit_(std::make_shared<PrimärEnergiUnits>(texts, currency))
{
}

void PrimEnergyData::setStdUnit(std::shared_ptr<PrimärEnergiUnits> unit)
{
    // A null pointer is ignored and the present unit kept, because StdUnit() dereferences stdUnit_
    // unchecked.
    if (unit)
        stdUnit_ = std::move(unit);
}

PrimEnergyData::~PrimEnergyData() = default;

namespace {

// The flag value when the field (blanks removed, upper case) begins with the flag name and "=".
bool readFlag(const QString& field, const QString& flag, std::int16_t& value)
{
    QString text = field;
    text.remove(QLatin1Char(' '));
    text = text.toUpper();
    // The "=" keeps "NO" from matching "NOFUEL=-1". The flag name must be passed in upper case,
    // since the field is converted: "NoFuel = -1" becomes "NOFUEL=-1" and yields -1.
    const QString head = flag + QLatin1Char('=');
    if (!text.startsWith(head))
        return false;
    value = CInt(Val(text.mid(head.size())));
    return true;
}

}  // namespace

void PrimEnergyData::CheckFlag(const QStringList& fields, int first, int last, std::int16_t& custom,
                               std::int16_t& noFuel, std::int16_t& standard, std::int16_t& no)
{
    // The range may run past the end of a short line. When a flag occurs more than once, the last
    // field decides.
    for (int i = first; i <= last && i < fields.size(); ++i) {
        if (i < 0)
            continue;
        readFlag(fields[i], QStringLiteral("CUSTOM"), custom);
        readFlag(fields[i], QStringLiteral("NOFUEL"), noFuel);
        readFlag(fields[i], QStringLiteral("DEFAULT"), standard);
        readFlag(fields[i], QStringLiteral("NO"), no);
    }
}

QStringList PrimEnergyData::Lista_Fuel(std::int16_t highestMenu, std::vector<int>* fuelOf) const
{
    if (fuelOf)
        fuelOf->clear();
    if (fuels_.NrOf < 1) {
        if (fuelOf)
            fuelOf->push_back(-1);
        return {QStringLiteral("NoData")};
    }
    QStringList names;
    // Names and fuelOf grow together, so row k of the list is fuel fuelOf[k]. With menu numbers 1,
    // 2, 1 for fuels 0 to 2 and highestMenu 1, the list shows fuels 0 and 2 and fuelOf is {0, 2}.
    // If no fuel passes the filter, both are empty; "NoData" is not added then.
    for (int i = fuels_.IndexStart; i <= fuels_.IndexStop; ++i) {
        if (!fuels_.hasUnit(i))
            continue;
        const PrimEnergyDataUnitBlockUnit& fuel = fuels_.Unit(i);
        if (fuel.FuelsMenyNr() <= highestMenu) {
            names << fuel.FuelsName();
            if (fuelOf)
                fuelOf->push_back(i);
        }
    }
    return names;
}

void PrimEnergyData::tellMissingStandardValues(const QString& heater, const QStringList& names,
                                               const std::vector<const PrimEnergyDataUnitBlockUnit*>& tables) const
{
    constexpr int TextLibraryLacksValues = 9551, TextTableHolds = 9558;
    if (names.isEmpty() || !prompt_)
        return;
    const QString pattern = texts_ ? texts_->Strings(TextLibraryLacksValues) : QStringLiteral("%1: %2: %3");
    // The three texts are inserted in a single pass, so a "%1" inside a file or heater name is not
    // taken for a placeholder.
    QString text = pattern.arg(QDir::toNativeSeparators(fileName_), heater, names.join(QStringLiteral(", ")));
    // The names each such table can be asked for, five to a row, each row on a line of its own.
    for (const PrimEnergyDataUnitBlockUnit* table : tables) {
        QString rows;
        const QStringList known = table->shortNames();
        for (int i = 0; i < known.size(); ++i) {
            // The break comes before names 0, 5, 10 and so on; seven names make a row of five and
            // a row of two.
            if (i % 5 == 0)
                rows += QLatin1Char('\n');
            rows += known[i] + QStringLiteral(", ");
        }
        const QString holds = texts_ ? texts_->Strings(TextTableHolds) : QStringLiteral("%1:%2");
        text += QLatin1Char('\n') + holds.arg(table->Name, rows);
    }
    prompt_->message(text, Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
