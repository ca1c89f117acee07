// Language-text numbers of the air-handling calculation's messages and lists.
#pragma once

namespace kr7::hvactext {

constexpr int AirFlowErrorTitle = 450;      // title of the air-flow control's error message
constexpr int AirFlowErrorRule = 1304;      // "... rule" followed by the control rule
constexpr int AirFlowErrorDesign = 1305;    // "Design flow:" followed by the flow
constexpr int NoFloorArea = 1298;           // the floor area is 0
constexpr int AirFlowTitle = 1299;          // title of the air-flow notices
constexpr int SameTempLine1 = 1300;         // three lines: extract air as warm as the supply air
constexpr int SameTempLine2 = 1301;
constexpr int SameTempLine3 = 1302;
constexpr int CoolingAboveLimit = 1295;     // the cooling need exceeds the limited power, followed by it
constexpr int CoolingNewFlow = 1296;        // the limited power gives a new flow, followed by the flows
constexpr int UnknownFlowChoice = 1194;
constexpr int UnknownLowFlowKind = 1306;
constexpr int FanScheduleMissing = 9533;
constexpr int DesignFlowTitle = 9534;       // title of the two design-flow questions
constexpr int AirFlowStopped = 9536;        // run incomplete: the air-flow control met an error
constexpr int DesignProposalFailed = 9537;  // run incomplete: the design-flow proposal met an error
constexpr int Air = 9538;
constexpr int Water = 9539;
constexpr int DefrostMinutes = 9540;
constexpr int DefrostFactor = 9541;
constexpr int DiagnosticMode = 1202;        // the debug word of the diagnostic work mode
constexpr int DesignCaseFigures = 1285;     // heading of the design case's figures in that mode

}  // namespace kr7::hvactext
