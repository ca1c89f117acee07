// The figures of the economy window: the reference object under its four locks, the current object from
// the last calculation's year and the window's inputs, the result (reference minus current object) and
// the payback time; and the capture of the current object as the new reference. Functions of their
// inputs: the window formats what they give.
#pragma once

#include "economy/economi_class.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace kr7 {

// What the window's fields and lock boxes hold.
struct EkonomiInputs {
    EconomyYear year;                   // the last calculation, MWh
    std::array<float, 3> PriceValue{};  // heat, electricity, cooling, per kWh
    std::array<float, 4> ChangeValue{}; // the same and maintenance, percent a year
    float interest = 0;
    float period = 0;
    float investment = 0;
    float maintenance = 0;
    // The lock boxes of the reference: prices, changes, interest, period.
    bool prisfix = false, Ökningsfix = false, rentfix = false, periodfix = false;
};

struct EkonomiFigures {
    // Reference side.
    std::array<float, 3> refPrice{};      // energiv 6..8
    std::array<float, 4> refCost{};       // Refkostnad 0..3
    float refOpCost = 0;                  // Refkostnad 4
    float refInterest = 0;                // Refränta
    float refPeriod = 0;                  // Refkalkylperiod
    std::array<float, 4> refChange{};     // energiv 9..12
    float refOpNuValue = 0;               // Refkostnad 5
    float refInvestment = 0;              // Refkostnad 6
    float refTotalNuValue = 0;            // RefNuvärdeTotalt
    // Current side.
    std::array<float, 3> energy{};        // energiv 0..2, MWh cut to two decimals
    std::array<float, 3> cost{};          // kostnad 0..2
    float opCost = 0;                     // summakostnad
    float opNuValue = 0;                  // nuvärde
    float totalNuValue = 0;               // NuvärdeTotalt
    // Result: reference minus current object.
    float diffTotalNuValue = 0;           // Refkostnad 7
    float diffOpNuValue = 0;              // Refkostnad 8
    float diffInvestment = 0;             // Refkostnad 9
    float diffOpCost = 0;                 // Refkostnad 10
    // Years to pay the current object's extra investment back from its yearly saving, cut to one
    // decimal; nothing when the saving is 0.01 or less.
    std::optional<float> payOff;
};

// A year energy as the window shows it: MWh cut (downwards) to two decimals.
float EnergyShown(float mwh);

EkonomiFigures EkonomiCalc(const EkonomiInputs& in, const RefKalkylRecord& RefCopy);

// "Använd som referensobjekt": the reference taken from the current object. `coolFactorIsOne` is the
// state of the yearly cooling factor of the day type (exactly 1 shows cooling). The reference keeps the
// cooling the current object is priced on (the bought cooling of the machines), so that a reference
// just captured compares equal to the current object. The locks and the fourth cost value stay as in
// `RefCopy`; the comment is the caller's.
RefKalkylRecord CaptureReference(const EkonomiInputs& in, const RefKalkylRecord& RefCopy, bool coolFactorIsOne);

// An operand of SubString: a text as shown, a single-precision number or a whole number.
using SubOperand = std::variant<QString, float, std::int32_t>;

// first − second as a text with as many decimals as the more precise operand has: a whole number has
// none, a single `Numerofz`, a text `Numerofz` when it holds the locale's decimal sign and none
// otherwise. A first text that is no number counts as 0, a second text by its leading number (either
// decimal sign). Above 6 decimals the result is empty.
QString SubString(const SubOperand& first, const SubOperand& second, int Numerofz,
                  const QLocale& locale = QLocale::system());

}  // namespace kr7
