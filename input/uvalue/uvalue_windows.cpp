#include "input/uvalue/uvalue_windows.h"

#include "core/ui/window_openers.h"

#include <QAction>
#include <QColorDialog>
#include <QMainWindow>

namespace kr7 {

UValueWindows::UValueWindows(UValueWindowsContext context) : ctx_(std::move(context)) {}

UValueWindows::~UValueWindows()
{
    delete layerCalculator_.data();
    delete slabCalculator_.data();
    delete windowList_.data();
    delete wallEditor_.data();
    delete transForm_.data();
}

namespace {

// A calculator window lives for one showing: OK, Cancel and the title bar's close end it.
template <typename Window>
void prepare(Window* w)
{
    if (!w->property("kr7Prepared").toBool()) {
        w->setProperty("kr7Prepared", true);
        w->setWindowFlag(Qt::Window);
        QObject::connect(w, &QDialog::finished, w, [w] { w->deleteLater(); });
    }
}

template <typename Window>
void showOnce(Window* w)
{
    prepare(w);
    w->show();
    w->raise();
    w->activateWindow();
}

// A window opened by another window waits modal; one that is up modeless becomes modal.
template <typename Window>
void showModal(Window* w)
{
    prepare(w);
    w->hide();
    w->exec();
}

}  // namespace

Uval_calc& UValueWindows::openLayerCalculator()
{
    showOnce(&makeLayerCalculator());
    return *layerCalculator_;
}

Uval_calc& UValueWindows::makeLayerCalculator()
{
    // Every opening loads anew from the kept construction; an open calculator comes to the front.
    if (!layerCalculator_) {
        UvalCalcHooks hooks = ctx_.layerHooks;
        hooks.editMaterials = [this] {
            EditUvalHooks materialHooks = ctx_.materialHooks;
            materialHooks.layersMoved = [this] {
                if (layerCalculator_)
                    layerCalculator_->refreshFromLibrary();
            };
            Edit_Uval editor(ctx_.library(), ctx_.settings, ctx_.prompt, ctx_.texts, materialHooks,
                             layerCalculator_.data());
            editor.exec();
        };
        hooks.alternative = [this] { openWallEditor(); };
        layerCalculator_ = new Uval_calc(ctx_.settings, ctx_.building, ctx_.library(), ctx_.prompt, ctx_.texts, hooks,
                                         ctx_.parent);
    }
    return *layerCalculator_;
}

Uvalplatta& UValueWindows::openSlabCalculator()
{
    Uvalplatta& w = makeSlabCalculator();
    // An opening from the menu has no sender, whatever window opened the calculator before.
    w.setSender(nullptr);
    w.Mode = 0;
    showOnce(&w);
    return w;
}

Uvalplatta& UValueWindows::makeSlabCalculator()
{
    if (!slabCalculator_)
        slabCalculator_ = new Uvalplatta(ctx_.settings, ctx_.building, ctx_.prompt, ctx_.texts, ctx_.slabHooks, ctx_.parent);
    return *slabCalculator_;
}

WinList* UValueWindows::openWindowList()
{
    WinList* w = makeWindowList();
    if (!w)
        return nullptr;
    w->setSupervisor(nullptr);
    showOnce(w);
    return w;
}

WinList* UValueWindows::makeWindowList()
{
    if (!windowList_) {
        auto* list = new WinList(ctx_.windowLibrary(), ctx_.building, ctx_.texts, ctx_.windowListHooks, ctx_.parent);
        if (!list->hasRows()) {
            // An empty library: the list closes itself before it is shown.
            delete list;
            return nullptr;
        }
        windowList_ = list;
        // The main window waits while the list is up, as the list writes into the building.
        windowList_->setWindowModality(Qt::ApplicationModal);
    }
    return windowList_.data();
}

void UValueWindows::openLayerCalculatorFor(std::function<void(const QString&)> sender, int senderIndex)
{
    Uval_calc& w = makeLayerCalculator();
    w.setSender(std::move(sender), senderIndex);
    showModal(&w);
}

void UValueWindows::openSlabCalculatorFor(std::function<void(const QString&)> sender, bool modal)
{
    Uvalplatta& w = makeSlabCalculator();
    w.setSender(std::move(sender));
    if (modal)
        showModal(&w);
    else
        showOnce(&w);
}

void UValueWindows::openWindowListFor(std::function<void(const QString&, const QString&)> supervisor)
{
    WinList* w = makeWindowList();
    if (!w)
        return;
    w->setSupervisor(std::move(supervisor));
    showModal(w);
}

TransForm& UValueWindows::openTransmissionCalculator(TransFormSource source)
{
    // Each opening after a close starts as the window was designed (20 °C indoors, the typed values shown)
    // with the boxes filled from the project; an opening while it is up only brings it to the front, with
    // what the user typed in it.
    if (!transForm_)
        transForm_ = new TransForm(std::move(source), ctx_.prompt, ctx_.texts, ctx_.parent);
    showOnce(transForm_.data());
    return *transForm_;
}

UvalueMenu& UValueWindows::openLayeredEditor()
{
    if (!layeredEditor_) {
        layeredEditor_ = new UvalueMenu(StoredLayers, ctx_.prompt, ctx_.texts, ctx_.parent);
        layeredEditor_->setWindowFlag(Qt::Window);
    }
    layeredEditor_->Form_Load();
    layeredEditor_->show();
    layeredEditor_->raise();
    return *layeredEditor_;
}

Tyngdmodel& UValueWindows::openInternalMassPicture()
{
    // A closed picture was unloaded: each opening shows it as designed, the first mass class and the
    // current building's preview chosen and its boxes at 0.
    if (internalMassPicture_ && !internalMassPicture_->isVisible())
        delete internalMassPicture_.data();
    if (!internalMassPicture_) {
        internalMassPicture_ = new Tyngdmodel(ctx_.texts, ctx_.prompt, ctx_.parent);
        internalMassPicture_->setWindowFlag(Qt::Window);
    }
    internalMassPicture_->show();
    internalMassPicture_->raise();
    return *internalMassPicture_;
}

Uval_calc_II& UValueWindows::openWallEditor()
{
    if (!wallEditor_) {
        UvalCalcIIHooks hooks;
        hooks.chooseColour = [this](std::int32_t rgb) -> std::optional<std::int32_t> {
            const QColor chosen = QColorDialog::getColor(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF),
                                                         wallEditor_.data());
            if (!chosen.isValid())
                return std::nullopt;
            return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
        };
        wallEditor_ = new Uval_calc_II(StoredUValue, ctx_.library(), ctx_.prompt, ctx_.texts, hooks, ctx_.parent);
        // The calculator hid itself for the editor and stays hidden when the editor closes: its menu
        // command opens it again.
        wallEditor_->setWindowFlag(Qt::Window);
    } else {
        wallEditor_->Form_Load();
    }
    wallEditor_->show();
    wallEditor_->raise();
    return *wallEditor_;
}

namespace {

const MenuStep EditMenu{QStringLiteral("MNUEDit_m15"), 55, QStringLiteral("&Indata")};

}  // namespace

void registerUValueWindows(WindowOpeners& openers, UValueWindows& windows)
{
    openers.addMenuEntry({EditMenu, {QStringLiteral("MNUEdit_Ucalc"), 62, {}}}, [&windows] { windows.openLayerCalculator(); });
    openers.addMenuEntry({EditMenu, {QStringLiteral("MNUEdit_UcalcBase"), 63, {}}},
                         [&windows] { windows.openSlabCalculator(); });
    openers.addMenuEntry({EditMenu, {QStringLiteral("MNUEdit_tabeller"), 64, {}}, {QStringLiteral("MNUEdit_wincalc"), 65, {}}},
                         [&windows] { windows.openWindowList(); });
    openers.add(QStringLiteral("Skiktad konstruktion"), [&windows] { windows.openLayeredEditor(); });
    openers.add(QStringLiteral("Inre tyngd"), [&windows] { windows.openInternalMassPicture(); });
}

}  // namespace kr7
