/*
 * Holds the main menu as one flat table and turns it into the menus and actions of a window. The
 * table lists entries in display order with a level, and the builder derives the nesting from the
 * levels alone, so the position of a row decides which menu it lands in. Entries that are commands
 * get the property kr7Later, which keeps them disabled; menuEntryComesLater reads that mark, and
 * markLaterEntries uses it to give the marked entries a tooltip. BuildMainMenuTree has to run
 * before markLaterEntries, which works on the actions it finds in the window.
 */
#include "app/mainwindow/menu_tree.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <string_view>

namespace kr7 {

namespace {

using namespace menu_flag;

// Short names keep the rows of the table narrow; they are plain bits and can be joined with
// others, as in H | D | WindowList.
constexpr unsigned H = Hidden;
constexpr unsigned D = Disabled;

std::vector<MenuTreeEntry> makeTree()
{
    // The columns are level, object name, text number (0 for none), caption, flags and shortcut.
    // An entry belongs to the nearest entry above it that is one level higher: MNUFile_new1 at
    // level 2 lands in MNUFile_new at level 1, which lands in mnuFile at level 0. Moving a row
    // without the deeper rows below it therefore hands those to another menu. Text numbers repeat,
    // for instance 7031 for MNUExportSetting, MNUExportSetting_M and MNU_Main_Settings, so an
    // entry has to be looked up by its name and not by its number.
    std::vector<MenuTreeEntry> t = {
        {0, "MNUPrinta", 29, nullptr, H, nullptr},

        {0, "mnuFile", 30, nullptr, 0, nullptr},
        {1, "mnusc4", 0, "-", 0, nullptr},
        {1, "MNUFile_new", 31, nullptr, 0, nullptr},
        {2, "MNUFile_new1", 5222, "Kontor", 0, nullptr},
        {2, "MNUFile_new2", 5223, "Bostad", 0, nullptr},
        {2, "MNUFile_new3", 5224, "Skola", 0, nullptr},
        {1, "MNUFile_load", 32, nullptr, 0, nullptr},
        {1, "MNUTypicalBuilding", 125, nullptr, 0, nullptr},
        {1, "mnu12x", 0, "-", 0, nullptr},
        {1, "MNUBatchMode_0", 34, nullptr, 0, nullptr},
        {2, "MNUBatch", 3625, "Ändra", 0, "F9"},
        {2, "MNUBatchLoad", 5225, "hämta samkörnings-layout", 0, nullptr},
        {2, "MNUBatchSave", 5226, "spara samkörnings-layout", 0, nullptr},
        {2, "MNUMultiruns", 5659, "Flerberäkningar", 0, nullptr},
        {1, "MNUParamStudies", 5245, "Parametriska studier", 0, nullptr},
        {2, "MNUParamStudyBuilding", 5246, "Byggnaden", 0, nullptr},
        {2, "MNUParamStudyHeat", 5247, "Uppvärmningsenheter", 0, nullptr},
        {1, "MNU11", 0, "-", 0, nullptr},
        {1, "MNUFile_save", 36, nullptr, 0, nullptr},
        {1, "MNUFile_save_as", 37, nullptr, 0, nullptr},
        {1, "MNUFile_save_graph", 220, nullptr, 0, nullptr},
        {1, "mnu12", 0, "-", 0, nullptr},
        {1, "MNUPrint", 38, nullptr, 0, "Ctrl+P"},
        {1, "mnuStandardPrint", 9320, "Standardutskrift", H, nullptr},
        {1, "mnuFile_22", 0, "-", 0, nullptr},
        {1, "MNUFileExport", 39, nullptr, 0, nullptr},
        {2, "MNUFileExportIndata", 40, nullptr, 0, nullptr},
        {2, "MNUFileExportResultat", 41, nullptr, 0, nullptr},
        {2, "MNUFileExportKurvs", 42, nullptr, 0, nullptr},
        {2, "MNUExportExcel", 3540, nullptr, 0, nullptr},
        {2, "MNU_ImportExcel", 6238, "Import från EXCEL", 0, nullptr},
        {2, "MNUExportSetting", 7031, "Inställningar", 0, nullptr},
        {1, "MNUFileExport_M", 39, "Export", H, nullptr},
        {1, "MNUExportSetting_M", 7031, "Inställningar", H, nullptr},
        {1, "MNU13", 0, "-", 0, nullptr},
        {1, "MNU_Main_Settings", 7031, "Inställningar", 0, nullptr},
        {2, "MNUFile_tools", 2469, "Program", 0, nullptr},
        {2, "MNUOptionB", 7330, nullptr, 0, nullptr},
        {2, "MNUBuilding_kon_sel_graf", 7102, nullptr, H | Checkable, nullptr},
        {2, "MNUScreenOptions", 3539, nullptr, 0, nullptr},
        {2, "mnushowit", 2272, "Visa", 0, nullptr},
        {3, "MNUShowHelpTable", 9323, "Visa hjälpruta i tabell", Checked, nullptr},
        {3, "MNUShowHelpGraph", 9324, "Visa hjälpruta i diagram", Checked, nullptr},
        {3, "MNUHelp_ShowResInSiff", 100, nullptr, Checkable, nullptr},
        {2, "MNUbename", 8650, "Benämningar", 0, nullptr},
        {1, "LineBeforLast", 0, "-", H, nullptr},
        {1, "LineBeforLastdesc", 3511, nullptr, 0, nullptr},
    };
    // The fifteen MNUFile_last entries follow LineBeforLastdesc at the same level and so stay in
    // the file menu. Their captions are empty, not "-", so the builder makes them ordinary actions
    // and not separators. Entries 1, 2 and 10 start hidden.
    for (int n = 1; n <= 15; ++n) {
        // The rows keep only pointers to their names, so the names have to outlive this function;
        // string literals do, whereas names put together in the loop would not.
        static const char* const names[15] = {"MNUFile_last_1", "MNUFile_last_2", "MNUFile_last_3", "MNUFile_last_4",
                                               "MNUFile_last_5", "MNUFile_last_6", "MNUFile_last_7", "MNUFile_last_8",
                                               "MNUFile_last_9", "MNUFile_last_10", "MNUFile_last_11", "MNUFile_last_12",
                                               "MNUFile_last_13", "MNUFile_last_14", "MNUFile_last_15"};
        t.push_back({1, names[n - 1], 0, "", (n == 1 || n == 2 || n == 10) ? H : 0u, nullptr});
    }
    // The rows after the loop begin at level 1 and still belong to mnuFile, the last level 0 entry
    // of the first part. They have to be appended after the MNUFile_last entries for the file menu
    // to keep its order.
    const std::vector<MenuTreeEntry> rest = {
        {1, "MNUFile_m14", 0, "-", 0, nullptr},
        {1, "MNUBackUp_Free", 8165, "Återställ tidigare körning", 0, nullptr},
        {1, "EndP", 0, "-", 0, nullptr},
        {1, "MNUEdit_exit", 44, nullptr, 0, nullptr},

        {0, "MNUEdit", 45, nullptr, H, nullptr},
        {1, "mnusc5", 0, "-", 0, nullptr},
        {1, "MNUEdit_clear", 46, nullptr, 0, nullptr},
        {1, "MNUEdit_cut", 47, nullptr, 0, "Ctrl+X"},
        {1, "MNUEdit_copy", 48, nullptr, 0, "Ctrl+C"},
        {1, "MNU_CopyGraph", 3543, nullptr, 0, nullptr},
        {1, "MNUEdit_paste", 49, nullptr, 0, "Ctrl+V"},
        {1, "MNUEdit_insert", 50, nullptr, H, "Ctrl+N"},
        {1, "MNUEdit_delete", 51, nullptr, H, "Ctrl+Y"},
        {1, "mnusc2", 0, "-", H, nullptr},
        {1, "MNUSpecialeSign", 9325, "Special tecken", 0, nullptr},
        {1, "MNUchg", 5228, "Ändra i resultat", H, nullptr},

        {0, "MnuBackUp_1", 8166, "Ångra", 0, nullptr},

        {0, "MNUFile_id", 52, nullptr, H, nullptr},
        {1, "MNUFile_id0", 5229, "Projekt", 0, nullptr},
        {1, "MNUFile_ide", 5230, "Användare", 0, nullptr},
        {1, "MNUNotes", 9326, "Anteckningar", 0, nullptr},

        {0, "MNUEKOHead", 53, nullptr, 0, nullptr},
        {1, "mnusc6", 0, "-", 0, nullptr},
        {1, "MNUEkonomiF", 54, nullptr, H, nullptr},
        {1, "MNUMMcalc", 7100, nullptr, 0, nullptr},
        {1, "MNUCosts", 5231, "Priser", 0, nullptr},
        {1, "mnusc3", 0, "-", 0, nullptr},

        {0, "MNUEDit_m15", 55, nullptr, 0, nullptr},
        {1, "MNUCalc", 7599, nullptr, 0, nullptr},
        {1, "mnusc7", 0, "-", 0, nullptr},
        {1, "MNU_tyngd", 57, nullptr, H, nullptr},
        {1, "MNUVisaDag", 58, nullptr, H, nullptr},
        {1, "MNUEdit_calc", 59, nullptr, H | D, nullptr},
        {1, "MNUEdit_m2", 0, "-", 0, nullptr},
        {1, "MNU_Parameter", 60, nullptr, H, nullptr},
        {2, "MNU_INdoortemp", 61, nullptr, 0, nullptr},
        {1, "mnu_linje2", 0, "-", 0, nullptr},
        {1, "MNUEdit_Ucalc", 62, nullptr, 0, nullptr},
        {1, "MNUEdit_UcalcBase", 63, nullptr, 0, nullptr},
        {1, "MNUEdit_tabeller", 64, nullptr, H, nullptr},
        {2, "MNUEdit_wincalc", 65, nullptr, 0, nullptr},
        {2, "MNUEdit_percalc", 66, nullptr, 0, nullptr},
        {1, "MNUEDit_mean", 68, nullptr, H | D, nullptr},
        {1, "MNUEdit_m3", 0, "-", 0, nullptr},
        {1, "MNUEdit_window", 69, nullptr, H | D | WindowList, nullptr},
        {1, "MNUUVALWALL", 9327, "Uvärde för vägg", H, nullptr},
        {1, "REturnAir", 9328, "Återluft", 0, nullptr},
        {1, "MNUTypeIndata", 2790, "Schablonvärden", 0, nullptr},
        {1, "mnusc8", 0, "-", 0, nullptr},
        {1, "MNUWind", 365, "Luftläckage", 0, nullptr},
        {2, "MNUprov", 9329, "Provtryckning", 0, nullptr},
        {2, "MNU_CalcWind", 9330, "Beräkna variation", 0, nullptr},
        {2, "MNUWindPressur", 9331, "Vindtrycksberäkning", 0, nullptr},

        {0, "MNULoc", 70, nullptr, 0, nullptr},
        {1, "mnusc9", 0, "-", 0, nullptr},
        {1, "MNU_SelSite", 71, nullptr, 0, nullptr},
        {2, "mnusveby16", 8372, "SVEBY 2016", 0, nullptr},
        {2, "MNULoc_sel", 9332, "Äldre klimatfiler", 0, nullptr},
        {2, "MNULoc_selinfo", 72, nullptr, 0, nullptr},
        {1, "MNUEdit_sun", 67, nullptr, 0, nullptr},
        {1, "MNUEdit_sunDelete", 7600, nullptr, 0, nullptr},
        {1, "mnusc10", 0, "-", H, nullptr},
        {1, "Mnudetal", 5233, "Detaljer", H, nullptr},
        {2, "MNUClimateChange", 5234, "Skapa/Ädra  klimat", 0, nullptr},
        {2, "MNUSolFlyttning", 5235, "Lagring av solinstrålning", 0, nullptr},
        {2, "MNUKlimatOwn", 73, nullptr, 0, nullptr},
        {2, "MNULatentCool", 9333, "Latent kylbehov", 0, nullptr},
        {1, "mnuclimate_sep_0", 0, "-", 0, nullptr},
        {1, "mnuHumValues", 9334, "Fukthantering", H, nullptr},
        {1, "mnuclimate_sep", 0, "-", H, nullptr},
        {1, "Climate_1", 9335, "Information om temperaturfördelning", H, nullptr},
        {1, "Climate_2", 9336, "Information om fukt", H, nullptr},

        {0, "MNUBuilding", 74, nullptr, 0, nullptr},
        {1, "mnusc11", 0, "-", 0, nullptr},
        {1, "MNU_buildingadministation", 9950, "Byggnad", 0, nullptr},
        {1, "MNUBuilding_m0", 0, "-", 0, nullptr},
        {1, "MNUBuilding_kon", 75, nullptr, 0, nullptr},
        {1, "MNUBuilding_user", 77, nullptr, 0, nullptr},
        {1, "MNUVkv", 78, nullptr, 0, nullptr},
        {1, "MNU_INdoortemp_2", 325, "Inomhustemperaturer", 0, nullptr},
        {1, "MNUMonthLimit", 9337, "Månadsavgränsningar", 0, nullptr},
        {1, "MNUQtvv", 79, nullptr, 0, nullptr},
        {1, "MNU_DimEff", 80, nullptr, 0, nullptr},
        {1, "MNUBuilding_M2", 0, "-", 0, nullptr},
        {1, "MNU_Extrael", 81, nullptr, 0, nullptr},
        {1, "MNUUM", 5236, "Genomsnittlig värmegenomgångskoeff", H, nullptr},
        {1, "MNU_exportfil", 82, nullptr, H, nullptr},
        {1, "MNU_ex", 83, nullptr, H, nullptr},
        {1, "mnusc12", 0, "-", 0, nullptr},
        {1, "MNU_HeatGeneration", 5237, "Värmeproduktion", 0, nullptr},
        {1, "mnusc12x", 0, "-", 0, nullptr},

        {0, "mnuRes", 84, nullptr, H | D, nullptr},
        {1, "mnusc13", 0, "-", 0, nullptr},
        {1, "MNURes_lava", 85, nullptr, 0, nullptr},
        {1, "MNURes_hava", 86, nullptr, 0, nullptr},
        {1, "MNURes_res", 87, nullptr, 0, nullptr},
        // A separator line that still answers a click: it runs a calculation.
        {1, "lo", 0, "-", 0, nullptr},
        {1, "hi", 0, "-", H, nullptr},
        {1, "MNURes_cou", 88, nullptr, 0, nullptr},
        {1, "mnusc14", 0, "-", H, nullptr},

        {0, "MNUData", 89, nullptr, 0, nullptr},
        {1, "mnusc15", 0, "-", H, nullptr},
        {1, "MNUView", 772, nullptr, H, nullptr},
        {1, "MNU1171", 0, "-", 0, nullptr},
        {1, "MNUData_win", 90, nullptr, H, nullptr},
        {2, "MNUDispDuration", 5238, "Varaktihetskurvor", H, nullptr},
        {3, "MNUDiagramtyp_Temp", 91, nullptr, 0, nullptr},
        {3, "MNUDiagramtyp_Effekt", 92, nullptr, 0, nullptr},
        {3, "MNUDiagramtyp_Klimat_Eff", 93, nullptr, H, nullptr},
        {3, "MNUDiagramtyp_Klimat_Temp", 94, nullptr, 0, nullptr},
        {3, "MNUDiagramtyp_Indoor_Temp", 325, nullptr, 0, nullptr},
        {3, "MNUDiagramtyp_Indoor_TempSpec", 5239, "Inomhustemperaturer i självdragshus", H, nullptr},
        {3, "MNUDiagramtyp_Sens", 96, nullptr, H | D, nullptr},
        {3, "MNUDiagramtyp_Flow", 1010, "Flöde", 0, nullptr},
        {2, "MNUDispEnergy", 5240, "Stapeldiagram Energi", 0, nullptr},
        {2, "MNUDispPower", 5241, "Stapeldiagram Effekt", 0, nullptr},
        {2, "MNUDispPrimHeat", 5242, "Värmegenerering", 0, nullptr},
        {2, "MNUDispFast", 5243, "Visa Snabbvalsknappar", Checked, nullptr},
        {1, "MNUData_tabell", 97, nullptr, H | D, nullptr},
        {1, "MNUData_dim", 98, nullptr, H | D, nullptr},
        {1, "MNUData_sun", 9197, nullptr, 0, nullptr},
        {1, "MNUHelp_ShowEnergy", 102, nullptr, D, nullptr},
        {1, "MNUData_sens", 6239, nullptr, 0, nullptr},
        {1, "MNUEnergyDistribution", 3544, nullptr, 0, nullptr},
        {1, "MNUSpecEnergy", 5244, "Specifik energianvändning", 0, nullptr},
        {1, "mnuMonthValues", 8438, "Månadsvärden", 0, nullptr},
        {1, "Värmebalans", 9338, "Värmebalans", H, nullptr},
        {2, "MNUEnergyBalance", 9339, "Årsbalans", 0, nullptr},
        {2, "MNUEnergyBalanceMonth", 9340, "Månadsuppdelad", 0, nullptr},
        {2, "MNUEnergyBalanceDay", 9341, "Daguppdelat", 0, nullptr},
        {2, "MNUEnergyBalanceTemp", 9342, "Temperaturuppdelad", 0, nullptr},
        {1, "MNU_FlowSun", 1014, "Solinstrålning", 0, nullptr},
        {1, "MNUMaxHeatPower", 9343, "Max värmeeffekter ", 0, nullptr},
        {1, "mnusc16", 0, "-", 0, nullptr},
        {1, "MNU_Main_Indoortemp", 8108, "Innetemperatur", 0, nullptr},
        {2, "MNUHelp_ShowExtremTemp", 99, nullptr, 0, nullptr},
        {2, "MNU_IndoorTempAverageShow", 9344, "Medelinomhustemperatur", 0, nullptr},
        {1, "MNUflowPart", 0, "-", 0, nullptr},
        {1, "MNU_Main_Airflow", 8323, "Luftflöde", 0, nullptr},
        {2, "MNU_FlowProfil", 9345, "Flödesprofil", 0, nullptr},
        {2, "MNUAverageflow", 8324, "Medel värden", 0, nullptr},
        {1, "mnud", 0, "-", 0, nullptr},
        {1, "MNU_Heat", 4331, "Värmeproduktion", 0, nullptr},
        {2, "MNU_HeatProdDistrubition", 8438, "Månadsvärden", 0, nullptr},
        {2, "MNUHeatProduceGraf", 544, "Temperatur", 0, nullptr},
        {1, "MNU_DurationOfPower", 9346, "Varaktighet av effekt", 0, nullptr},
        {1, "mnuShowSystem", 9347, "Tillstånd i klimathållningssystemet", 0, nullptr},

        {0, "MNU_Total", 9348, "Totalanalys", 0, nullptr},

        {0, "MNUHelp1", 117, nullptr, H | Right, nullptr},
        {1, "mnusc19", 0, "-", 0, nullptr},
        {1, "MNUHelp_user", 118, nullptr, D, "F1"},
        {1, "MNUHelp_search", 119, nullptr, D, nullptr},
        {1, "MNUHelp_koll", 120, nullptr, H, nullptr},
        {1, "MNUHelp_debug", 121, nullptr, H, nullptr},
        {1, "MNUHelp_m2", 0, "-", 0, nullptr},

        {0, "MNUHelp", 117, nullptr, Right, nullptr},
        {1, "mnusc20", 0, "-", 0, nullptr},
        {1, "MNUHelp_aboat", 122, nullptr, H, nullptr},
        {1, "MNUManual", 123, nullptr, 0, nullptr},
        {1, "mnusc21", 8189, "Programuppdateringar", 0, nullptr},
        {2, "MNU_Update", 9349, "Kontroll av uppdatering", 0, nullptr},
        {2, "mnu_Showupdate", 8187, "Visa uppdateringslogg", 0, nullptr},
        {1, "mnuline4444", 0, "-", 0, nullptr},
        {1, "PgrAdm", 9350, "Programhantering", 0, nullptr},
        {2, "MNU_emerge", 56, nullptr, 0, nullptr},
        {2, "MNU_OldSpecEn", 9351, "Äldre upplaga av Specifik energianvändning", 0, nullptr},
        {2, "mnu_ClearReg", 9352, "Administrera registerinställningar", 0, nullptr},
        {2, "MnuSchema", 8603, "Schema", 0, nullptr},
        {2, "MNU_ShowAllMenu", 9353, "Visa alla menyer", Checkable, nullptr},
        {2, "MNU_Status", 9354, "Visa tillstånd", 0, nullptr},
        {1, "mnu_help_line_4", 0, "-", 0, nullptr},
        {1, "MNU_recalc", 124, nullptr, H, nullptr},
        {1, "Menu_SetLanguageTexts", 700, nullptr, H, nullptr},
        {1, "MNUDefinitation", 5248, "Begrepp", 0, nullptr},
        {2, "MNUDefinitationEnergy", 5249, "Energi", H, nullptr},
        {2, "MNUDefinitationEnergyHeat", 5250, "Värme", H, nullptr},
        {2, "MNUDefinitationEnergyElectrical", 5251, "Byggnadens energi-användning", 0, nullptr},
        {1, "MNU_TESTNEW", 9355, "TEST AV NYA MENYER", 0, nullptr},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

// The caption alone decides, not the name: mnusc21 is named like the separators around it but is a
// submenu with two entries. Entries without a caption and those with an empty one are no
// separators.
bool isSeparator(const MenuTreeEntry& e) { return e.caption && QString::fromUtf8(e.caption) == QLatin1String("-"); }

// The platform's own shortcuts for the common entries that the tree gives no keys of their own. New is
// left out: the tree gives its keys to the edit menu's insert entry, and "Nytt" opens a submenu.
std::optional<QKeySequence::StandardKey> standardKeyOf(std::string_view name)
{
    static constexpr std::pair<std::string_view, QKeySequence::StandardKey> keys[] = {
        {"MNUFile_load", QKeySequence::Open},
        {"MNUFile_save", QKeySequence::Save},
        {"MNUFile_save_as", QKeySequence::SaveAs},
        {"MNUEdit_exit", QKeySequence::Quit},
    };
    // Names are compared exactly, including upper and lower case, so renaming one of these entries
    // in the tree without changing it here silently takes its shortcut away. An empty result means
    // that the entry has no standard key.
    for (const auto& [entry, key] : keys)
        if (entry == name)
            return key;
    return std::nullopt;
}

}  // namespace

const std::vector<MenuTreeEntry>& MainMenuTree()
{
    // The table is built at the first call and then kept for the whole run, so references to it
    // and to its rows stay valid, and each caller sees the same rows.
    static const std::vector<MenuTreeEntry> tree = makeTree();
    return tree;
}

// Fills the menu bar in one pass over the tree. The menus are added to whatever the bar already
// holds, so a second call for the same window would put a second set of menus with the same names
// beside the first.
void BuildMainMenuTree(QMainWindow& main)
{
    const std::vector<MenuTreeEntry>& tree = MainMenuTree();
    // The menu last opened at each of the levels 0 to 3. A row at level n is added to open[n - 1],
    // which is right only because parents come before their entries and no row is more than one
    // level deeper than the one before it. A row that skipped a level would land in an older menu
    // or meet a null pointer; a level above 3 would need a larger array.
    QMenu* open[4] = {};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuTreeEntry& e = tree[i];
        // Only the next row tells whether this one is a menu: MNUBatchMode_0 at level 1 is
        // followed by MNUBatch at level 2 and becomes a submenu. Putting a deeper row after a
        // command thus turns that command into a submenu, which gets no kr7Later mark. The test of
        // the size keeps the last row from reading past the end.
        const bool hasEntries = i + 1 < tree.size() && tree[i + 1].level > e.level;
        // Names are UTF-8: one of them ("Värmebalans") is no plain ASCII.
        const QString name = QString::fromUtf8(e.name);
        // A text number wins over the caption: MNUFile_new1 is first labelled "5222" and not
        // "Kontor". The number also goes into the property Tag further down, so it can still be
        // read after the label has changed.
        const QString text = e.tag ? QString::number(e.tag) : QString::fromUtf8(e.caption);
        QAction* action = nullptr;
        if (hasEntries || e.level == 0) {
            // Menus of the bar are drop-downs when they have entries; three of them are commands of their own.
            if (hasEntries) {
                QMenu* menu = e.level == 0 ? main.menuBar()->addMenu(text) : open[e.level - 1]->addMenu(text);
                // The menu and its menuAction are two objects, and both get the name and the Tag,
                // the action in the common part below. A search by name therefore has to say which
                // type it wants, QMenu or QAction.
                menu->setObjectName(name);
                if (e.tag)
                    menu->setProperty("Tag", e.tag);
                // Qt menus do not show the tooltips of their actions by default; without this the
                // text from markLaterEntries would not appear in the menus.
                menu->setToolTipsVisible(true);
                open[e.level] = menu;
                // The flags below then act on the entry that opens the menu: hiding it takes the
                // whole menu out of sight, and disabling it keeps the menu from opening, while the
                // entries inside keep their own state.
                action = menu->menuAction();
            } else {
                action = main.menuBar()->addAction(text);
                action->setProperty("kr7Later", true);
            }
        } else if (isSeparator(e) && std::string_view(e.name) != "lo") {
            // Ordinary separators get no kr7Later mark, so menuEntryComesLater is false for them.
            // The entry "lo" goes the other way, as an action that is marked like a command and
            // only then made a separator. The name is compared as a string_view because comparing
            // the bare pointers would not compare the letters.
            action = open[e.level - 1]->addSeparator();
        } else {
            action = open[e.level - 1]->addAction(text);
            action->setProperty("kr7Later", true);
            if (isSeparator(e))
                action->setSeparator(true);
        }
        action->setObjectName(name);
        if (e.tag)
            action->setProperty("Tag", e.tag);
        // Checked implies checkable, so rows such as MNUShowHelpTable need only the one flag. The
        // action is made checkable first, because an action that is not checkable does not count
        // as checked.
        if (e.flags & (Checked | Checkable))
            action->setCheckable(true);
        if (e.flags & Checked)
            action->setChecked(true);
        if (e.flags & Hidden)
            action->setVisible(false);
        if (e.flags & Disabled)
            action->setEnabled(false);
        // Keys from the tree come first; the platform's standard keys are looked up only for a row
        // without any. setShortcuts takes all the key combinations the platform has for that
        // command, whereas setShortcut sets just the one from the tree.
        if (e.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(e.keys)));
        else if (const std::optional<QKeySequence::StandardKey> key = standardKeyOf(e.name))
            action->setShortcuts(*key);
        // Marked entries end up disabled whether or not their row has the flag Disabled. Clearing
        // the mark later does not enable an entry by itself; that takes a setEnabled(true) as
        // well.
        if (menuEntryComesLater(action))
            action->setEnabled(false);
    }
}

// The mark is a dynamic property of the action, so no list has to be kept beside the menus. An
// action that never got the property reads as false, as do separators, submenus and a null
// pointer.
bool menuEntryComesLater(const QAction* entry)
{
    return entry && entry->property("kr7Later").toBool();
}

void markLaterEntries(QMainWindow& main, const QString& toolTip)
{
    // The search goes through all levels of child objects and so covers more than the menu bar:
    // any action below the window that carries the mark is treated alike. Actions without it keep
    // their state and tooltip.
    for (QAction* a : main.findChildren<QAction*>()) {
        if (!menuEntryComesLater(a))
            continue;
        // Disabling is repeated here so that an entry that was enabled since the menu was built,
        // but still carries the mark, is disabled again. Calling this once more with another text
        // just replaces the tooltip.
        a->setEnabled(false);
        a->setToolTip(toolTip);
    }
}

}  // namespace kr7
