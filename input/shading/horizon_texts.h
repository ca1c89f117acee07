// Language-text numbers of the horizon windows.
#pragma once

namespace kr7::horizon_text {

inline constexpr int Caption = 9401;
inline constexpr int PartListHeading = 9402;
inline constexpr int Add = 9403;
inline constexpr int Change = 9404;
inline constexpr int Delete = 9405;
inline constexpr int SunPathTab = 9406;
inline constexpr int CorrectionTab = 9407;
inline constexpr int Start = 9408;
inline constexpr int Stop = 9409;
inline constexpr int Direction = 9410;
inline constexpr int UpperAngle = 9411;
inline constexpr int LowerAngle = 9412;
inline constexpr int Density = 9413;
inline constexpr int ManualModeNote = 9414;
inline constexpr int DiffuseWinter = 9415;   // the four manual-factor columns follow in order
inline constexpr int Horizontal = 9419;      // the five directions follow in order
inline constexpr int FacadeDirection = 9424;
inline constexpr int ManualBox = 9425;
inline constexpr int Calculate = 9426;
inline constexpr int LoadFile = 9427;
inline constexpr int SaveFile = 9428;
inline constexpr int Print = 9429;
inline constexpr int UseSimplified = 9430;
inline constexpr int OkButton = 9431;
inline constexpr int CancelButton = 9432;
inline constexpr int NewPartName = 7596;
inline constexpr int NewPartHeading = 7595;
inline constexpr int ChangeHeading = 9435;
inline constexpr int DeleteHeading = 9436;
inline constexpr int NotCalculated = 9437;
inline constexpr int CalculationTitle = 9438;
inline constexpr int LoadLosesData = 9439;
inline constexpr int SimplifiedTitle = 9440;
inline constexpr int FileFilter = 9441;
inline constexpr int LoadTitle = 9443;
inline constexpr int SwitchLosesData = 9444;
inline constexpr int BuildingName = 9445;
inline constexpr int CollectorName = 9446;
inline constexpr int DegreesTo = 9447;
inline constexpr int Degrees = 9448;
inline constexpr int BadSkyView = 9449;
inline constexpr int FileNotRead = 9450;
inline constexpr int FileNotSaved = 9451;
inline constexpr int AngleCaption = 9452;
inline constexpr int DurationNote = 9453;
inline constexpr int UseDetailed = 9454;
inline constexpr int AngleHelp = 9455;
inline constexpr int Distance = 9456;
inline constexpr int ObjectHeight = 9457;
inline constexpr int BuildingHeight = 9458;
inline constexpr int AngleIs = 9459;
inline constexpr int DegreesWord = 9460;
inline constexpr int HandOverFailed = 9461;
inline constexpr int MenuHorizon = 9462;
inline constexpr int MenuDeleteHorizon = 9463;
inline constexpr int Direct = 9464;
inline constexpr int Diffuse = 9465;
inline constexpr int Angle = 9466;
inline constexpr int HorizonAngleField = 9467;
// The editor's own OK and Cancel captions, and those of the simplified window with its print button.
inline constexpr int EditorOk = 5807;
inline constexpr int EditorCancel = 5808;
inline constexpr int SimpleOk = 5809;
inline constexpr int SimpleCancel = 5810;
inline constexpr int SimplePrint = 5811;
// The printed factor boxes' captions: direct horizontal, south, east, west, north, then diffuse.
inline constexpr int PrintedFactorCaption = 5812;
// The labels of the angle help's sketch: the simulated building and the shading object.
inline constexpr int SketchBuilding = 5822;
inline constexpr int SketchObject = 5823;

}  // namespace kr7::horizon_text
