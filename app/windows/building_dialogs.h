// The building input dialogs of the application: the regulation-check settings, the building category
// and input-mode windows, the leakage descriptions, the schedule viewer, the thermal bridges of a wall
// part and the two small tools. Each window is made on first use by the factory the application
// object installs, and lives as long as the application object.
#pragma once

#include <functional>
#include <memory>

namespace kr7 {

class BBR_Options;
class BerInreTyngd;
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
    int openLeakage(int actLeakage);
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

private:
    std::unique_ptr<BerInreTyngd> berInreTyngd_;
    std::unique_ptr<Spcialesign> spcialesign_;
    std::unique_ptr<PowerSche> viewerEditor_;
    std::unique_ptr<Schema_Viewer> schemaViewer_;
    std::unique_ptr<BBR_Options> bbrOptions_;
    std::unique_ptr<Byggnad> byggnad_;
    std::unique_ptr<SelectNumOrGraph> selectNumOrGraph_;
    std::unique_ptr<SetLeakage> leakage_;
};

}  // namespace kr7
