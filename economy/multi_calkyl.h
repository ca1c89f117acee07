// The comparison of up to five alternatives (columns A..E, slots 0..4; slot 5 is carried along by
// SetEqual only): per column an investment, interest, period, the year's heat, electricity and
// cooling with their prices and real price changes, and a maintenance cost with its own change. Calc
// works out the yearly running costs, their present values, the total present value, the differences
// to the reference column and a payback time. The program keeps one (GlobalMultiCalkyl); the window
// works on a copy of its own and copies it back on OK. No project file holds it.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// An energy field holding this marker means the yearly cost of that carrier was typed directly.
inline constexpr float NoEnergyValue = -99999.0f;

class MultiCalkyl {
public:
    // Columns 0..4 described by `description` (the language's "alternative" text).
    explicit MultiCalkyl(const QString& description = QString());

    using Column = Array<float, 1>;
    static Column column(float initial);

    bool IndataEnabled = true;
    std::int16_t NrCol = 2;
    std::int16_t ShowGraph = 1;   // 0 none, 1 total present values, 2 present values, 3 yearly costs
    std::int16_t Reference = 0;
    std::int16_t FetchOption = 1; // 0 the net energy use, 1 the heat production
    float EqualEnergyprice = 1;
    float EqualRealPriceAlternation = 1;
    float EqualRänta = 1;
    float EqualPeriod = 1;
    QString LastDiskFileDir, LastDiskFileFileName, LastDiskFileExportDir, LastDiskFileExportName;

    // Inputs per column; an index outside 0..5 raises SubscriptError.
    Array<QString, 1> Descript{{0, 5}};
    // Each of columns 0..4 still described by `former` (the program's own text, not the user's) is
    // described by `now`.
    void RenameStartDescriptions(const QString& former, const QString& now);
    Column InvestCost = column(1);
    Column Kalkylränta = column(5);
    Column Kalkylperiod = column(5);
    Column energivh = column(1);
    Column EnergyCostH = column(1);
    // Heat price of the heat production, per MWh: 0 none; negative: energivh holds the yearly cost.
    Column EnergyCostHPrim = column(0);
    Column EnergiprisökningH = column(0);
    Column kostnadh = column(1);
    Column energivE = column(0);
    Column EnergyCostE = column(1);
    Column EnergiprisökningE = column(0);
    Column kostnadE = column(0);
    Column energivC = column(0);
    Column EnergyCostC = column(1);
    Column EnergiprisökningC = column(0);
    Column kostnadC = column(0);
    Column kostnadt = column(0);
    Column EnergiprisökningF = column(0);

    // Results of the last Calc.
    const Column& nuvärdeh() const { return nuvärdeh_; }
    const Column& nuvärdeE() const { return nuvärdeE_; }
    const Column& nuvärdeC() const { return nuvärdeC_; }
    const Column& nuvärdet() const { return nuvärdet_; }
    const Column& SummaKostnad() const { return SummaKostnad_; }
    const Column& NuvärdeDrift() const { return NuvärdeDrift_; }
    const Column& NuvärdeTot() const { return NuvärdeTot_; }
    const Column& DiffKostnad() const { return DiffKostnad_; }
    const Column& DiffNuvärde() const { return DiffNuvärde_; }
    const Column& DiffInvest() const { return DiffInvest_; }
    const Column& DiffTotalt() const { return DiffTotalt_; }
    const Column& PayOffTid() const { return PayOffTid_; }

    // Copy one column's values to the other columns 0..4.
    void SetSameEqualRealPriceAlternation(int column);
    void SetSameEnergyCost(int column);  // not EnergyCostHPrim
    void SetSameEqualPeriod(int column);
    void SetSameEqualRänta(int column);

    // Recalculates columns 0..4; the column argument is not used.
    void Calc(int column = 0);
    // This instance as a copy of `source`'s settings and inputs (slots 0..5); the results and the four
    // file-name fields stay this instance's own, and IndataEnabled becomes false.
    void SetEqual(const MultiCalkyl& source);

private:
    Column nuvärdeh_ = column(0), nuvärdeE_ = column(0), nuvärdeC_ = column(0), nuvärdet_ = column(0);
    Column SummaKostnad_ = column(1), NuvärdeDrift_ = column(1), NuvärdeTot_ = column(1);
    Column DiffKostnad_ = column(1), DiffNuvärde_ = column(1), DiffInvest_ = column(1), DiffTotalt_ = column(1);
    Column PayOffTid_ = column(1);
};

}  // namespace kr7
