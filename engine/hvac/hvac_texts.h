// Language-text numbers of the air-handling calculation's messages and lists.
#pragma once

namespace kr7::hvactext {

constexpr int AirFlowErrorTitle = 9521;     // title of the air-flow control's error message
constexpr int AirFlowErrorRule = 9522;      // "... rule" followed by the control rule
constexpr int AirFlowErrorDesign = 9523;    // "Design flow:" followed by the flow
constexpr int NoFloorArea = 9524;           // the floor area is 0
constexpr int AirFlowTitle = 9525;          // title of the air-flow notices
constexpr int SameTempLine1 = 9526;         // three lines: extract air as warm as the supply air
constexpr int SameTempLine2 = 9527;
constexpr int SameTempLine3 = 9528;
constexpr int CoolingAboveLimit = 9529;     // the cooling need exceeds the limited power, followed by it
constexpr int CoolingNewFlow = 9530;        // the limited power gives a new flow, followed by the flows
constexpr int UnknownFlowChoice = 9531;
constexpr int UnknownLowFlowKind = 9532;
constexpr int FanScheduleMissing = 9533;
constexpr int DesignFlowTitle = 9534;       // title of the two design-flow questions
constexpr int AirFlowStopped = 9536;        // run incomplete: the air-flow control met an error
constexpr int DesignProposalFailed = 9537;  // run incomplete: the design-flow proposal met an error
constexpr int Air = 9538;
constexpr int Water = 9539;
constexpr int DefrostMinutes = 9540;
constexpr int DefrostFactor = 9541;

}  // namespace kr7::hvactext
