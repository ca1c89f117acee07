// The U-value calculators as the main window reaches them: the entries of its Edit menu open the layer
// calculator, the slab-on-ground calculator and the window type list. This object makes each window
// when it is opened (a new opening starts from what was kept) and owns it while it is shown.
#pragma once

#include "input/uvalue/edit_uval.h"
#include "input/uvalue/trans_form.h"
#include "input/uvalue/tyngdmodel.h"
#include "input/uvalue/uval_calc.h"
#include "input/uvalue/uval_calc_ii.h"
#include "input/uvalue/uvalplatta.h"
#include "input/uvalue/uvalue_menu.h"
#include "input/uvalue/win_list.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace kr7 {
class WindowOpeners;
}
class QWidget;

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;
class WindowTypeTable;
namespace envelope {
struct BuildingValues;
class Material;
}  // namespace envelope

struct UValueWindowsContext {
    ProgramSettings& settings;
    envelope::BuildingValues& building;
    // The material library (made during start-up, after the menus).
    std::function<envelope::Material&()> library;
    Prompt& prompt;
    const Texts& texts;
    QWidget* parent = nullptr;
    // Which construction window is active and its working copy, the calculation after a change of the
    // building's values, the material editor and the material folder (see UvalCalcHooks).
    UvalCalcHooks layerHooks;
    // Where the slab calculator's result goes without a sender (see UvalplattaHooks).
    UvalplattaHooks slabHooks;
    // The window library and where the window type list's values go (see WinListHooks).
    std::function<const WindowTypeTable&()> windowLibrary;
    WinListHooks windowListHooks;
    // The material table editor's file and print (see EditUvalHooks).
    EditUvalHooks materialHooks;
};

class UValueWindows {
public:
    explicit UValueWindows(UValueWindowsContext context);
    ~UValueWindows();

    // The layer calculator, shown modeless without a sender.
    Uval_calc& openLayerCalculator();
    Uval_calc* layerCalculator() const { return layerCalculator_.data(); }
    // The slab-on-ground calculator, shown modeless without a sender.
    Uvalplatta& openSlabCalculator();
    Uvalplatta* slabCalculator() const { return slabCalculator_.data(); }
    const UValueWindowsContext& context() const { return ctx_; }
    // The window type list, shown without a supervisor; none when the library holds no window type.
    WinList* openWindowList();
    WinList* windowList() const { return windowList_.data(); }
    // The graphic wall layer editor, opened from the layer calculator; the calculator comes back when it
    // closes.
    Uval_calc_II& openWallEditor();
    Uval_calc_II* wallEditor() const { return wallEditor_.data(); }
    // Openings by another window, which receives the result for this showing only: the construction
    // specification window opens the layer calculator, the slab calculator and the window type list
    // modal; the ground-construction windows open the slab calculator modeless.
    void openLayerCalculatorFor(std::function<void(const QString& uValue)> sender, int senderIndex);
    void openSlabCalculatorFor(std::function<void(const QString& uValue)> sender, bool modal);
    void openWindowListFor(std::function<void(const QString& uValue, const QString& solarFactor)> supervisor);

    // The transmission calculator, modeless, filled anew from the building and the run at each opening
    // (the energy distribution window's button).
    TransForm& openTransmissionCalculator(TransFormSource source);
    TransForm* transmissionCalculator() const { return transForm_.data(); }

    // The layered-construction editor and the internal-mass picture, which no entry of the program opens
    // (their openers are registered by their names only), modeless; the editor starts from StoredLayers
    // at each opening.
    UvalueMenu& openLayeredEditor();
    UvalueMenu* layeredEditor() const { return layeredEditor_.data(); }
    Tyngdmodel& openInternalMassPicture();
    Tyngdmodel* internalMassPicture() const { return internalMassPicture_.data(); }

    // The construction the wall editor keeps between openings (for the run only).
    envelope::UValue_Class StoredUValue;
    // The layer list the layered-construction editor edits, each cell at once (for the run only).
    envelope::UVal_Construction StoredLayers;

private:
    // The windows, made when missing and not shown.
    Uval_calc& makeLayerCalculator();
    Uvalplatta& makeSlabCalculator();
    WinList* makeWindowList();

    UValueWindowsContext ctx_;
    QPointer<Uval_calc> layerCalculator_;
    QPointer<Uvalplatta> slabCalculator_;
    QPointer<WinList> windowList_;
    QPointer<Uval_calc_II> wallEditor_;
    QPointer<TransForm> transForm_;
    QPointer<UvalueMenu> layeredEditor_;
    QPointer<Tyngdmodel> internalMassPicture_;
};

// The Edit menu's entries of the calculators (made where the menus lack them), and the openers by name
// "Skiktad konstruktion" and "Inre tyngd", which no entry of the program uses.
void registerUValueWindows(WindowOpeners& openers, UValueWindows& windows);

}  // namespace kr7
