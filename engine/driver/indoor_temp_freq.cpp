/*
 * Turns the indoor temperatures of the outdoor classes into hours per indoor half-degree class,
 * then pairs the two distributions by cumulative share. The hours go to planes 1 (day part) and 2
 * (night part) of Lv_InDoorTempFreq, and the pairing reads them back to write an indoor
 * temperature per outdoor class to planes -1 and -2. The day pairing has to run before the night
 * pairing, which starts from the same lowest class. An error ends the step with a report of how
 * far it got, and what was written stays.
 */
#include "engine/driver/indoor_temp_freq.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_step_error.h"
#include "engine/driver/indoor_texts.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <cmath>

namespace kr7 {

// Classes are half degrees: 20.25 °C gives Int(40.99) = 40 and 20.3 °C gives Int(41.09) = 41. The
// two limits keep large values of either sign inside the table's index range, -100 to 100.
std::int16_t IndoorTempClass(float T)
{
    if (T > 49.7f)
        return 100;
    if (T < -49.7f)
        return -100;
    return static_cast<std::int16_t>(Int(2.0 * T + 0.49));
}

namespace {

// Holds the state of a single run. The outdoor class and the progress marker are members, not
// locals, so that the handler in run() can still report them after an exception.
class IndoorTempFreq {
public:
    explicit IndoorTempFreq(CalcContext& ctx)
        : ctx_(ctx), t_(ctx.tables), k_(ctx.tables.climateStep), d_(ctx.USERDAY_I)
    {
    }

    void run()
    {
        try {
            FloatingPointStage fp;
            nivo_ = 0;
            // distribute() only adds to these planes, so hours from an earlier run would otherwise
            // be counted again.
            for (int c = -100; c <= 100; ++c) {
                t_.Lv_InDoorTempFreq(d_, 1, c) = 0;
                t_.Lv_InDoorTempFreq(d_, 2, c) = 0;
            }
            distribute();
            fp.check();
            nivo_ = 3;
            const int highDay = highestOccupied(1);
            // With no occupied class there is nothing to pair, and planes -1 and -2 keep their
            // earlier values.
            if (highDay < -100)
                return;
            const int highNight = highestOccupied(2);
            if (highNight < -100)
                return;
            // Presets for the pairing, which overwrites them from class -100 up. Class 100 keeps
            // its preset when the indoor classes run out early, because the closing loops stop at
            // 99.
            for (int c = -100; c <= 100; ++c) {
                const auto& limit = c <= 0 ? t_.Lv_InDoorTemp_Min : t_.Lv_InDoorTemp_Max;
                t_.Lv_InDoorTempFreq(d_, -1, c) = limit(d_, c, 1);
                t_.Lv_InDoorTempFreq(d_, -2, c) = limit(d_, c, 2);
            }
            pairDay(highDay);
            fp.check();
            pairNight(highNight);
            fp.check();
        } catch (const std::exception& e) {
            ReportStepError(ctx_, QStringLiteral("Dr_IndoorTempFreq"), StepErrorText(e),
                            QStringLiteral("\nFTempI = ") + QString::number(ftempI_) + QStringLiteral("\nnivo= ") +
                                QString::number(nivo_) + QStringLiteral("\nLA = "),
                            IndoorText::IndoorTempFreqIncomplete);
        }
    }

private:
    // The hours of each outdoor class spread over the indoor classes between the two ends of the
    // class's daily swing, so that their mean is the mean of the day part (or the night part).
    void distribute()
    {
        for (ftempI_ = t_.Kv_MinTempClass(0); ftempI_ <= t_.Kv_MaxTempClass(0); ++ftempI_) {
            const int c = ftempI_;
            const float T1 = t_.Lv_InDoorTempCase(d_, -1, c);
            const float T2 = t_.Lv_InDoorTempCase(d_, 0, c);
            const float wD = k_.Kv_FikHours(1, c);
            const float wN = k_.Kv_FikHours(2, c);
            // Below a swing of 1 K all hours go to the class of the mean, which also keeps
            // spread() from dividing by a difference of zero.
            if (std::abs(static_cast<float>(T2 - T1)) < 1) {
                t_.Lv_InDoorTempFreq(d_, 1, IndoorTempClass(t_.Lv_InDoorTempCase(d_, 1, c))) += wD;
                t_.Lv_InDoorTempFreq(d_, 2, IndoorTempClass(t_.Lv_InDoorTempCase(d_, 2, c))) += wN;
                continue;
            }
            nivo_ = 1;
            spread(T1, T2, t_.Lv_InDoorTempCase(d_, 1, c), wD, 10, 1);
            nivo_ = 2;
            spread(T1, T2, t_.Lv_InDoorTempCase(d_, 2, c), wN, 14, 2);
        }
    }

    void spread(float T1, float T2, float mean, float w, int N, int plane)
    {
        // Splits the hours into N portions: n run evenly over the swing and the others sit at the
        // end nearer the mean. For 18 to 22 °C, mean 21 and N = 10, f is 0.75 and n is 5: five
        // portions from 18.8 to 22 °C and five at 22 °C, averaging 21.2 °C.
        const float f = (mean - T1) / (T2 - T1);
        int n;
        float rest;
        if (f > 0.5f) {
            n = static_cast<int>(Int(2.0 * N * (1.0 - f)));
            rest = T2;
        } else {
            n = static_cast<int>(Int(2.0 * N * f));
            rest = T1;
        }
        const float share = w / static_cast<float>(N);
        // With n = 0 the loop is skipped, so i / n never divides by zero and the whole weight
        // lands at the chosen end.
        for (int i = 1; i <= n; ++i) {
            const float temp = static_cast<float>(T1 + (T2 - T1) * (static_cast<double>(i) / n));
            t_.Lv_InDoorTempFreq(d_, plane, IndoorTempClass(temp)) += share;
        }
        t_.Lv_InDoorTempFreq(d_, plane, IndoorTempClass(rest)) += static_cast<float>(N - n) * w / static_cast<float>(N);
    }

    // The highest indoor class from 99 down that holds hours; -101 when none does.
    int highestOccupied(int plane) const
    {
        for (int k = 99; k >= -100; --k)
            if (t_.Lv_InDoorTempFreq(d_, plane, k) > 0)
                return k;
        return -101;
    }

    // Moves the indoor class up until its cumulative share reaches that of the outdoor class; false when
    // it passes the highest occupied class.
    bool advance(int plane, int highest, float& sum, float& part, int& tempI)
    {
        // sum, part and tempI carry over between calls, so the indoor scan goes on from where the
        // previous outdoor class stopped. part is a percentage.
        while (part < k_.Kv_FikPartOfYear(plane, ftempI_)) {
            ++tempI;
            // highest is at most 99, so this bound matters only when the scan starts at class 100.
            if (tempI <= 100)
                sum += t_.Lv_InDoorTempFreq(d_, plane, tempI);
            part = sum / k_.Kv_FikHoursTotal(plane) * 100;
            if (tempI > highest)
                return false;
        }
        return true;
    }

    void pairDay(int highDay)
    {
        nivo_ = 4;
        // pairNight() starts from this class too, although it comes from the day part's lowest
        // permitted temperature.
        minClass_ = IndoorTempClass(ctx_.project.hvac.Lv_MinTillatenTemp(d_, 1));
        int tempI = minClass_;
        float sum = t_.Lv_InDoorTempFreq(d_, 1, tempI);
        float part = sum / k_.Kv_FikHoursTotal(1) * 100;
        raiseFloatingPointFaults();  // a part without hours stops the step here
        ftempI_ = -100;
        for (;;) {
            // Until the scan leaves its starting class the lowest permitted temperature is
            // written; after that class 44, for example, gives 22 °C.
            t_.Lv_InDoorTempFreq(d_, -1, ftempI_) =
                tempI > minClass_ ? static_cast<float>(tempI / 2.0) : t_.Lv_InDoorTemp_Min(d_, ftempI_, 1);
            if (++ftempI_ > 100)
                break;
            nivo_ = 4.5;
            const bool inside = advance(1, highDay, sum, part, tempI);
            nivo_ = 4;
            if (!inside)
                break;
        }
        nivo_ = 5;
        // A completed loop leaves 101, which is outside the table read for the message below.
        if (ftempI_ > 100)
            ftempI_ = 100;
        if (ctx_.Ps_DebugWord == ctx_.texts.Strings(1202)) {
            const QLocale& l = ctx_.locale;
            ctx_.prompt.message(QStringLiteral("TempI=") + PlainText(std::int16_t(tempI), l) + QStringLiteral("   FtempI=") +
                                PlainText(std::int16_t(ftempI_), l) + QLatin1Char('\n') + QStringLiteral(" Indoortemppart=") +
                                PlainText(part, l) + QLatin1Char('\n') + QStringLiteral("Kv_FikPartOfYear(1, FtempI)=") +
                                PlainText(k_.Kv_FikPartOfYear(1, ftempI_), l));
        }
        // The scan stopped one past the highest occupied class: if that is 50, tempI is 51 and the
        // rest get 25.25 °C, the upper edge of class 50.
        for (; ftempI_ < 100; ++ftempI_)
            t_.Lv_InDoorTempFreq(d_, -1, ftempI_) = static_cast<float>(tempI / 2.0 - 0.25);
    }

    void pairNight(int highNight)
    {
        int tempI = minClass_;
        float sum = t_.Lv_InDoorTempFreq(d_, 2, tempI);
        float part = sum / k_.Kv_FikHoursTotal(2) * 100;
        raiseFloatingPointFaults();  // a part without hours stops the step here
        ftempI_ = -100;
        for (;;) {
            t_.Lv_InDoorTempFreq(d_, -2, ftempI_) = tempI > 2.0 * t_.Lv_InDoorTemp_Min(d_, ftempI_, 1)
                                                        ? static_cast<float>(tempI / 2.0)
                                                        : t_.Lv_InDoorTemp_Min(d_, ftempI_, 2);
            if (++ftempI_ >= 101)
                break;
            if (!advance(2, highNight, sum, part, tempI))
                break;
        }
        nivo_ = 6;
        // Starts at the outdoor class that could not be paired; after a completed pairing ftempI_
        // is 101 and nothing is filled.
        for (; ftempI_ < 100; ++ftempI_)
            t_.Lv_InDoorTempFreq(d_, -2, ftempI_) = static_cast<float>(tempI / 2.0 - 0.25);
    }

    CalcContext& ctx_;
    RunTables& t_;
    const ClimateStepTables& k_;
    const std::int16_t d_;
    int ftempI_ = 0;
    int minClass_ = 0;
    // Progress marker shown in the error message; a double because the day pairing uses 4.5 while
    // it advances.
    double nivo_ = 0;
};

}  // namespace

void Dr_IndoorTempFreq(CalcContext& ctx) { IndoorTempFreq(ctx).run(); }

}  // namespace kr7
