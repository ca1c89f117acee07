// The building input dialogs of the program: the regulation-check settings, the building category and
// input-mode windows, the leakage descriptions, the schedule viewer, the attached space, and the two small
// tools; and the entries that open them. Each window is made on first use by the factory the application
// object installs, and lives as long as the application object.
#pragma once

#include <functional>
#include <memory>

namespace kr7 {

class BBR_Options;
class BerInreTyngd;
class ControlledArea;
class WindowOpeners;
class Spcialesign;
class Byggnad;
class PowerSche;
class Schema_Viewer;
class SelectNumOrGraph;
class SetLeakage;

struct BuildingDialogs {
    BuildingDialogs();
    ~BuildingDialogs();

    std::function<std::unique_ptr<BBR_Options>()> makeBBROptions;
    BBR_Options& bbrOptions();
    // Opens the regulation-check settings, loaded afresh from the committed record.
    void openBBROptions();
    // The flag a window that waits for the settings window watches: true once it has closed.
    bool BBROptionsClosed = true;

    // The leakage descriptions window, made afresh for each opening on the open project's lists and
    // shown modally with description actLeakage (1-based) shown.
    std::function<std::unique_ptr<SetLeakage>()> makeSetLeakage;
    // Opens the leakage descriptions on the chosen one; the opener's lists are refilled as it closes.
    int openLeakage(int actLeakage, std::function<void()> rebuildLists = {});
    SetLeakage* leakageWindow() const { return leakage_.get(); }

    std::function<std::unique_ptr<Byggnad>()> makeByggnad;
    Byggnad& byggnad();
    std::function<std::unique_ptr<SelectNumOrGraph>()> makeSelectNumOrGraph;
    SelectNumOrGraph& selectNumOrGraph();

    std::function<std::unique_ptr<Schema_Viewer>()> makeSchemaViewer;
    Schema_Viewer& schemaViewer();
    // The schedule viewer's own schedule editor, which only shows a schedule.
    std::function<std::unique_ptr<PowerSche>()> makeViewerEditor;
    PowerSche& viewerEditor();

    std::function<std::unique_ptr<BerInreTyngd>()> makeBerInreTyngd;
    BerInreTyngd& berInreTyngd();
    std::function<std::unique_ptr<Spcialesign>()> makeSpcialesign;
    Spcialesign& spcialesign();

    // The attached space (the launcher's "SideBuilding").
    std::function<std::unique_ptr<ControlledArea>()> makeControlledArea;
    ControlledArea& controlledArea();

private:
    std::unique_ptr<ControlledArea> controlledArea_;
    std::unique_ptr<BerInreTyngd> berInreTyngd_;
    std::unique_ptr<Spcialesign> spcialesign_;
    std::unique_ptr<PowerSche> viewerEditor_;
    std::unique_ptr<Schema_Viewer> schemaViewer_;
    std::unique_ptr<BBR_Options> bbrOptions_;
    std::unique_ptr<Byggnad> byggnad_;
    std::unique_ptr<SelectNumOrGraph> selectNumOrGraph_;
    std::unique_ptr<SetLeakage> leakage_;
};

// The entries of the schedule viewer (MnuSchema), the internal mass (MNU_tyngd, hidden), the special
// characters (MNUSpecialeSign), the building category (MNU_buildingadministation), the input mode
// (MNUOptionB) and the launcher's attached space ("SideBuilding").
void registerBuildingDialogs(WindowOpeners& openers, BuildingDialogs& dialogs);

}  // namespace kr7
