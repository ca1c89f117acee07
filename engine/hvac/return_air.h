// The temperature efficiency of an air-handling unit that mixes part of the extract air back into the
// supply air (return air) and may have two heat exchangers: exchanger 2 between the extract and the supply
// air, exchanger 3 preheating the outdoor air with the extract air that is not returned. Flows may be
// unbalanced; the nominal efficiencies are corrected for the flow ratio. The calculator behind the
// return-air window: the window stores its inputs in the members and shows what CalcEff reports.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

// What the window shows after a calculation.
struct RetAirDisplay {
    // The panel of exchanger 3's controls: shown at the start of a calculation, then shown or hidden with
    // the exchanger itself when exchanger 3 is worked out.
    bool Picture1Visible = false;
    bool ThirdExchangerVisible = false;   // the shape and labels of exchanger 3
    // Set when exchanger 3 was worked out: ThirdExchangerVisible then tells whether it had air to work
    // with, and where it had none its labels go (they would show temperatures of no exchange).
    bool ThirdExchangerSet = false;
    QString TempBeforeVXX_2, TempAfterVXX_2, TempBeforeVXX_3, TempAfterVXX_3;
    QString SupTemp_Text;
};

class RetAir_Class {
public:
    float ExtFlow = 2.0f;
    float ExtTemp = 23.0f;
    float ExtFlow2 = 0;      // stored only
    float ExtTemp2 = 0;      // extract air after exchanger 2
    float SupTemp2 = 0;      // supply air after exchanger 2
    float InletFlow2 = 0;    // stored only
    float InletTemp2 = 0;    // stored only
    float Efficency2 = 0;    // nominal efficiency of exchanger 2, % (0 = none)
    float ExtFlow3 = 0;      // stored only
    float ExtTemp3 = 0;      // extract air after exchanger 3
    float SupTemp3 = 0;      // stored only
    float InletFlow3 = 0;    // stored only
    float InletTemp3 = 0;    // inlet air after exchanger 3
    float Efficency3 = 0;    // nominal efficiency of exchanger 3, % (0 = none)
    float ExtFlowLeft = 0;   // extract air not returned
    float ReFlow = 1.0f;     // return air mixed into the supply air
    float InletFlow = 2.0f;  // outdoor air
    float InletTemp = 0.0f;
    float SupFlow = 2.0f;
    float SupTemp = 18.0f;   // mixed supply air
    std::int16_t Flowsort = 0;  // stored only

    // The unit's temperature efficiency in % (one decimal, cut), 100 when more air is returned than
    // supplied without exchangers; nothing after an arithmetic error (the extract air as cold as the
    // inlet air, or an exchanger correction beyond range). The window's texts go to display.
    std::optional<float> CalcEff(RetAirDisplay& display, const QLocale& locale = QLocale::system());
    // The mix of the return air at WarmTemp and the inlet air at ColdTemp; -999 without flow.
    float TempAfterRecuric(float ColdTemp, float WarmTemp) const;
    // The efficiency in % of an exchanger of nominal efficiency NomEffecency run with unequal flows;
    // the flow ratio × 100 where the correction grows beyond the range of the exponential.
    float UnbalFlow(float MinFlow, float MaxFlow, float NomEffecency) const;

private:
    std::optional<float> unbalFlow(float MinFlow, float MaxFlow, float NomEffecency) const;
};

}  // namespace kr7
