// Language-text numbers of the messages of the case stages from the heat recovery to the flow sums.
#pragma once

namespace kr7::casetext {

constexpr int NegativeRadiatorEnergy = 8060;  // a case's room heat demand came out negative

}  // namespace kr7::casetext
