// The result sets that the results window keeps side by side: 26 slots (0..25), of which slots 1 to
// StaplesPropNrOfCol are the columns the window shows and compares. Storing a result copies selected
// figures of the latest calculation into a slot, so a stored set is a snapshot that the next run leaves
// alone. The application object owns the store; the results window shows it, and the project file and
// the reports read it.
//
// Three tables make a slot: the texts (column 1 the set's name, column 3 the project file it came from;
// columns 0 and 2 stay empty), fifteen key values (keys 1..15, in W/m² and Wh/m²; keys 0 and 16..25 stay
// 0) and the detail table of up to 51 quantities with six figures each (kinds 1..3 maximum power of the
// day part, night part, whole day; kinds 4..6 their energies). The project file keeps the names, file
// names and keys 1..12 of slots 1..12: those live in the project model's kept sets (bindKept), so they
// exist once; the rest lives here. The store is never emptied; a slot changes only by storing into it,
// by moving another slot onto it, or by reading a project.
//
// Every index outside its range (slot 0..25, column 0..3, key 0..25, row 0..50, kind 0..6) raises
// SubscriptError.
#pragma once

#include "model/results/resultat.h"

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

class ProgramSettings;
class Texts;

// The latest calculation as a store reads it: the year result set and the driver's key-value table
// (row 0..40 by column 0..5: column 0 a current value, 1 the value of the run before, 2 a whole-day
// maximum power, 4 a whole-day energy).
struct LatestResult {
    const ResultatClass& result;
    const Array<float, 2>& keyValues;
};

class ResultSetStore {
public:
    static constexpr int LastSlot = 25;
    static constexpr int LastKey = 25;
    static constexpr int LastRow = 50;
    static constexpr int LastKind = 6;

    ResultSetStore();

    // Where the project keeps the names, file names and keys 1..12 of slots 1..12; without it the
    // store keeps them itself.
    struct KeptSlots {
        std::function<QString&(int slot)> name;
        std::function<QString&(int slot)> fileName;
        std::function<float&(int slot, int key)> value;
    };
    void bindKept(KeptSlots kept) { kept_ = std::move(kept); }

    QString StoredDataId(int slot, int column) const;
    void setStoredDataId(int slot, int column, const QString& text);
    QString GetStaplename(int slot) const { return StoredDataId(slot, 1); }
    void SetStaplename(int slot, const QString& name) { setStoredDataId(slot, 1, name); }
    QString GetFilename(int slot) const { return StoredDataId(slot, 3); }
    void SetFilename(int slot, const QString& name) { setStoredDataId(slot, 3, name); }

    float GetStoredData(int slot, int key) const;
    void SetStoredData(int slot, int key, float value);
    float GetStoredDataMem(int row, int slot, int kind) const;
    void SetStoredDataMem(int row, int slot, int kind, float value);
    // The caption of a detail row (the language text of its quantity, written by each store); empty
    // for a row that was never written.
    QString StoredDataLabel(int row) const;
    // After a change of language: the captions of the rows stored so far, in the language now loaded, so
    // that the copied figures name their rows in the language of their headings.
    void RenameLabels(const Texts& texts);

    // The sum of keys 6 to 11 and key 14 of the slot; 0 marks a slot that never held a result.
    float StapelValue(int slot) const;

    // Stores the latest calculation in the slot: keys 1..15 from the key values, the detail rows from
    // the result set, the row captions from the texts.
    void StoreData(int slot, const LatestResult& latest, const Texts& texts);
    // Copies every value of slot from (keys and detail rows) into slot to; names and file names stay
    // with their slots.
    void MoveValues(int from, int to);

    // ---- Taking a new result into a column ----
    // 1 while the latest calculation waits for the user to pick its column.
    std::int16_t Witch_do = 0;

    // After each calculation: stores the result at once when the window stores automatically (with
    // one column always into column 1), else marks it waiting. True when a slot was written. The
    // energy-supply view stores nothing.
    bool Staples_NewData(ProgramSettings& settings, const LatestResult& latest, const Texts& texts);

    enum class Pending { Nothing, Stored, AskColumn };
    // When an input window closes: stores a waiting result where no question is needed, or says that
    // the user must pick the column (then call storeChosen). busy: a batch or parametric run is going
    // on, which stores nothing. lastStaple is the column picked last (-1 none).
    Pending select_staple(const ProgramSettings& settings, std::int16_t lastStaple, bool busy,
                          const LatestResult& latest, const Texts& texts);
    // The column the user picked; below 1 stores nothing. The waiting mark is cleared either way; true
    // when stored.
    bool storeChosen(int column, std::int16_t& lastStaple, const LatestResult& latest, const Texts& texts);

private:
    bool kept(int slot) const { return kept_.name && slot >= 1 && slot <= 12; }

    KeptSlots kept_;
    Array<QString, 2> id_{{0, LastSlot}, {0, 3}};
    Array<float, 2> data_{{0, LastSlot}, {0, LastKey}};
    Array<float, 3> mem_{{0, LastRow}, {0, LastSlot}, {0, LastKind}};
    Array<QString, 1> labels_{{0, LastRow}};
};

}  // namespace kr7
