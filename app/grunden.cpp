#include "app/grunden.h"

#include "app/mainwindow/menu_tree.h"
#include "app/windows/message_banner.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/ui/form_translation.h"
#include "core/ui/menu_entries.h"
#include "core/ui/window_openers.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <exception>

namespace kr7 {

namespace {

constexpr int NoticeOkText = 596;

// The menus the welcome window locks while it is the program's face, in the order of the lock record.
constexpr const char* LockedMenus[13] = {"mnuFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNUEDit_m15",
                                         "MNULoc", "MNUBuilding", "mnuRes", "MNUData", "MNUHelp1", "MNUHelp",
                                         "MNU_recalc", "Menu_SetLanguageTexts"};

// The Swedish defaults of menu texts a language file may lack, given at every activation.
struct DefaultText {
    int number;
    const char* text;
};
constexpr DefaultText DefaultTexts[] = {
    {5258, "Ny bostad"}, {5259, "Nytt kontor"}, {5260, "Ny skola"},
    {5261, "KR⁷ grafik (*.kr7_graph)|*.kr7_graph|Alla filer (*.*)|*.*"},
    {5222, "Kontor"}, {5223, "Bostad"}, {5224, "Skola"},
    {5225, "... hämta samkörnings-layout"}, {5226, "... spara samkörnings-layout"}, {5227, "Kommandotolk"},
    {5228, "Ändra i resultat"}, {5229, "Projekt"}, {5230, "Användare"}, {5231, "Priser"}, {5232, "Senario mode"},
    {5233, "Detaljer"}, {5234, "Skapa/Ädra  klimat"}, {5235, "Lagring av solinstrålning"},
    {5236, "Genomsnittlig värmegenomgångskoeff"}, {5237, "Värmeproduktion"}, {5238, "Varaktihetskurvor"},
    {5239, "Inomhustemperaturer i självdragshus"}, {5240, "Stapeldiagram Energi"}, {5241, "Stapeldiagram Effekt"},
    {5242, "Värmegenerering"}, {5243, "Visa Snabbvalsknappar"}, {5244, "Specifik energianvändning"},
    {5245, "Parametriska studier"}, {5246, "Byggnaden"}, {5247, "Uppvärmningsenheter"}, {5248, "Begrepp"},
    {5249, "Energi"}, {5250, "Värme"}, {5251, "Byggnadens energi-användning"},
};

// The entries whose caption is a language text set at every activation.
struct CaptionText {
    const char* name;
    int number;
};
constexpr CaptionText ActivationCaptions[] = {
    {"MNUFile_new1", 5222}, {"MNUFile_new2", 5223}, {"MNUFile_new3", 5224}, {"MNUBatchLoad", 5225},
    {"MNUBatchSave", 5226}, {"MNUchg", 5228}, {"MNUFile_id0", 5229}, {"MNUFile_ide", 5230}, {"MNUCosts", 5231},
    {"Mnudetal", 5233}, {"MNUClimateChange", 5234}, {"MNUSolFlyttning", 5235}, {"MNUUM", 5236},
    {"MNU_HeatGeneration", 5237}, {"MNUDispDuration", 5238}, {"MNUDiagramtyp_Indoor_TempSpec", 5239},
    {"MNUDispEnergy", 5240}, {"MNUDispPower", 5241}, {"MNUDispPrimHeat", 5242}, {"MNUDispFast", 5243},
    {"MNUSpecEnergy", 5244}, {"MNUDefinitation", 5248}, {"MNUDefinitationEnergy", 5249},
    {"MNUDefinitationEnergyHeat", 5250}, {"MNUDefinitationEnergyElectrical", 5251},
};

// The diagram kinds of the results window's pictures, by their commands.
struct DiagramCommand {
    const char* name;
    std::int16_t kind;
};
constexpr DiagramCommand DiagramCommands[] = {
    {"MNUDiagramtyp_Temp", -1},       {"MNUDiagramtyp_Effekt", 1},           {"MNUDiagramtyp_Klimat_Eff", 2},
    {"MNUDiagramtyp_Klimat_Temp", 0}, {"MNUDiagramtyp_Indoor_Temp", -2},     {"MNUDiagramtyp_Indoor_TempSpec", -3},
    {"MNUDiagramtyp_Sens", 3},
};

constexpr int TemperatureInfoText = 8202;
// The Excel import reads "under development" and the sensitivity entry "internal" after each activation.
constexpr int ImportUnderDevelopmentText = 6238;
constexpr int SensitivityInternalText = 6239;
constexpr int HumidityInfoText = 8203;

QTimer* oneShot(QObject* parent, const char* name, int interval)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    t->setSingleShot(true);
    return t;
}

}  // namespace

Grunden::Grunden(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Grunden"));
    setWindowTitle(QStringLiteral("KR⁷"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi_);
    panel3D1_ = new QToolBar(this);
    panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    panel3D1_->setMovable(false);
    panel3D1_->setFloatable(false);
    // The strip is hidden until the settings ask for it.
    panel3D1_->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, panel3D1_);
    panel3D1_->setVisible(false);
    // The MDI area gets its size after the main window's resize event: the results window follows the
    // area itself.
    mdi_->viewport()->installEventFilter(this);
    mdi_->viewport()->setMouseTracking(true);

    BuildMainMenuTree(*this);
    // At load the export settings, the Excel import, the horizon editor and the developer's dump
    // entries come into view; the activations leave them so.
    for (const char* name : {"MNUExportSetting", "MNU_ImportExcel", "MNUEdit_sun", "MNUHelp_debug", "MNUHelp_koll",
                             "MNU_ex", "MNU_exportfil"})
        showEntry(name, true);
    // The entries that only all menus show are hidden from the load on: a menu opened before the
    // window's first activation (the start's windows in front of it) offers what every activation leaves.
    showAllMenusEntries();
    // The Excel import's caption says, in every translation of the menus, that the import is still
    // being developed.
    if (QAction* a = item("MNU_ImportExcel"))
        a->setProperty("Tag", ImportUnderDevelopmentText);
    // The menu bar shows no tooltips of its own: the entries of the bar that come later say so here.
    menuBar()->installEventFilter(this);
    for (int n = 1; n <= 15; ++n)
        fileLast_[std::size_t(n - 1)] = item(QStringLiteral("MNUFile_last_%1").arg(n).toLatin1().constData());

    // One-shot timers: each fires once per start.
    grunTimer_ = oneShot(this, "grunTimer", 100);
    connect(grunTimer_, &QTimer::timeout, this, [this] {
        if (module_ && module_->hooks.unloadStartForm)
            module_->hooks.unloadStartForm();
    });
    timerShutdown_ = oneShot(this, "TimerShutdown", 20000);
    connect(timerShutdown_, &QTimer::timeout, this, [this] { Go = 1; });
    // No command starts these two yet: the site selection and the regulation panel come with their windows.
    climateTimer_ = oneShot(this, "ClimateTimer", 2000);
    timerToViewBBR_ = oneShot(this, "TimerToViewBBR", 1000);
    connect(timerToViewBBR_, &QTimer::timeout, this, [this] { ShowBBR = true; });

    // Opening the Building menu takes away the start form that may still stand over the window.
    if (QAction* building = item("MNUBuilding"); building && building->menu())
        connect(building->menu(), &QMenu::aboutToShow, this, [this] {
            if (module_ && module_->hooks.unloadStartForm)
                module_->hooks.unloadStartForm();
        });
    connectEntry("MNUEdit_exit", [this] { MNUEdit_exit_Click(); });
    // Edit: the clipboard commands work on the focused control of the current window.
    for (const auto& [name, action] : {std::pair{"MNUEdit_clear", 4}, std::pair{"MNUEdit_cut", 2},
                                       std::pair{"MNUEdit_copy", 1}, std::pair{"MNUEdit_paste", 3}}) {
        const auto a = std::int16_t(action);
        connectEntry(name, [this, a] {
            if (module_)
                module_->EditClipboard(a);
        });
    }
    for (const DiagramCommand& c : DiagramCommands) {
        const std::int16_t kind = c.kind;
        connectEntry(c.name, [this, kind] { chooseDiagramKind(kind); });
    }
    connectEntry("Climate_1", [this] { info(TemperatureInfoText); });
    connectEntry("Climate_2", [this] { info(HumidityInfoText); });
    connectEntry("MNU_ShowAllMenu", [this] {
        flags.ShowAllMenus = flags.ShowAllMenus ? 0 : 1;
        item("MNU_ShowAllMenu")->setChecked(flags.ShowAllMenus != 0);
        MDIForm_Activate();
    });
    connectEntry("MNUShowHelpTable", [this] { toggleHelpBoxes("MNUShowHelpTable", 1, 1); });
    connectEntry("MNUShowHelpGraph", [this] { toggleHelpBoxes("MNUShowHelpGraph", 2, 3); });
    connectEntry("Menu_SetLanguageTexts", [this] {
        flags.ViewTextCodes = 0;
        // The options' view of text numbers ends with it.
        if (language_)
            language_->environment().ShowTextNumbers = false;
        showEntry("Menu_SetLanguageTexts", false);
        if (reloadLanguage)
            reloadLanguage();
        if (module_) {
            SetFormLanguageTexts(*this, module_->texts);
            translateActiveChild();
            module_->RedrawResultDiagrams();
        }
    });
    connectEntry("MNURes_res", [this] { Resize(); });

    // Without an application object: the event loop ends as soon as it runs; an end that comes while no
    // loop runs (a window used on its own) does nothing, so that no later loop stops at once.
    endProgram = [] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                if (QThread::currentThread()->loopLevel() > 0)
                    QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    };
    resize(1024, 720);
}

QAction* Grunden::item(const char* name) const
{
    return menuItem(const_cast<Grunden&>(*this), QString::fromUtf8(name));
}

void Grunden::showEntry(const char* name, bool visible)
{
    if (QAction* a = item(name))
        a->setVisible(visible);
}

void Grunden::enable(const char* name, bool enabled)
{
    // An entry whose window comes later stays disabled whatever the rules say.
    if (QAction* a = item(name); a && !menuEntryComesLater(a))
        a->setEnabled(enabled);
}

QAction* Grunden::connectEntry(const char* name, std::function<void()> command)
{
    QAction* a = item(name);
    if (a)
        connectMenuCommand(*a, std::move(command));
    return a;
}

void Grunden::info(int text)
{
    if (module_)
        module_->prompt.message(module_->texts.Strings(text), Buttons::Ok, Icon::None);
}

void Grunden::toggleHelpBoxes(const char* name, int first, int last)
{
    QAction* a = item(name);
    // The entry's check mark has already turned with the click.
    for (int i = first; i <= last; ++i)
        flags.HelpBoxShown[std::size_t(i)] = a->isChecked() ? -1 : 0;
    MDIForm_Activate();
}

void Grunden::chooseDiagramKind(std::int16_t kind)
{
    if (showDiagramView)
        showDiagramView();
    showEntry("MNUHelp_ShowEnergy", kind == 0);
    if (!module_)
        return;
    module_->state.DiagramKind = kind;
    module_->RedrawResultDiagrams();
}

void Grunden::setMainModule(MainModule* module)
{
    module_ = module;
    if (!module_)
        return;
    module_->main = this;
    module_->state.runState.setEndProgram([this] { End_Program_Execute(); });
    // The window's load, step by step: a step that fails is told with its number (and, in the step that
    // goes through the menu entries, how many there are), then the start-up error ends the program.
    int step = 2;
    try {
        SetFormLanguageTexts(*this, module_->texts);
        markLaterEntries(*this, module_->texts.Strings(MenuComesLaterText));
        captionEntries();
        step = 3;
        module_->SetCurrentForm(this);
        step = 4;
        module_->SetMainMenusVisible();
    } catch (const RuntimeError& e) {
        const qsizetype controls = step == 2 ? findChildren<QAction*>().size() : 0;
        module_->prompt.message(QStringLiteral("Error in starting the Ground:Load(%1.%2):").arg(step).arg(controls)
                                + e.description());
        module_->ShowStartErrorAndEnd(e.description());
    }
}

void Grunden::captionEntries()
{
    if (!module_)
        return;
    // A language file without these texts shows the Swedish ones.
    const auto caption = [this](const char* name, int number, const QString& fallback) {
        SetString(number, fallback);
        QString text = module_->texts.Strings(number);
        if (text == QStringLiteral("<%1>").arg(number))
            text = fallback;
        if (QAction* a = item(name))
            a->setText(text);
    };
    caption("MNU_ImportExcel", ImportUnderDevelopmentText, QStringLiteral("Excelimport under utveckling"));
    caption("MNUData_sens", SensitivityInternalText, QStringLiteral("Känslighet (INTERN)"));
}

void Grunden::addResultsWindow(QWidget* results)
{
    resultsFrame_ = mdi_->addSubWindow(results, Qt::SubWindow | Qt::WindowTitleHint);
    resultsFrame_->setObjectName(QStringLiteral("ResFrame"));
    // Activation means coming to the front from another child window (or the first time): the main
    // window losing and regaining the focus to a dialog of its own is none.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (!window || window == lastActive_)
            return;
        lastActive_ = window;
        if (window == resultsFrame_ && resultsActivated)
            resultsActivated();
    });
    results->show();
    Resize();
}

void Grunden::showResultsWindow(bool shown)
{
    if (!resultsFrame_)
        return;
    if (shown && resultsFrame_->widget())
        resultsFrame_->widget()->show();
    resultsFrame_->setVisible(shown);
}

bool Grunden::resultsWindowShown() const
{
    return resultsFrame_ && resultsFrame_->isVisible();
}

QString Grunden::FileMemmoryAreas(int kind, int entry) const
{
    if (kind < 0 || kind > 3 || entry < 0 || entry > 25)
        throw SubscriptError();
    return fileMemoryAreas_[std::size_t(kind)][std::size_t(entry)];
}

void Grunden::setFileMemmoryAreas(int kind, int entry, const QString& text)
{
    if (kind < 0 || kind > 3 || entry < 0 || entry > 25)
        throw SubscriptError();
    fileMemoryAreas_[std::size_t(kind)][std::size_t(entry)] = text;
}

QAction* Grunden::MNUFile_last(int n) const
{
    if (n < 1 || n > 15)
        throw SubscriptError();
    return fileLast_[std::size_t(n - 1)];
}

void Grunden::setSeparatorsVisible(bool visible)
{
    showEntry("LineBeforLast", visible);
    showEntry("LineBeforLastdesc", visible);
}

void Grunden::setEntryVisible(int entry, bool visible)
{
    MNUFile_last(entry)->setVisible(visible);
}

void Grunden::setEntryCaption(int entry, const QString& caption)
{
    MNUFile_last(entry)->setText(caption);
}

void Grunden::setEntryToolTip(int entry, const QString& toolTip)
{
    MNUFile_last(entry)->setToolTip(toolTip);
}

void Grunden::Resize()
{
    // The results window fills the frame while it is in its normal state; the input windows open over it.
    if (!resultsFrame_)
        return;
    if (resultsFrame_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    resultsFrame_->setGeometry(QRect(QPoint(0, 0), mdi_->viewport()->size()));
}

void Grunden::SetString(int n, const QString& text)
{
    if (language_)
        SetMissingLanguageText(*language_, std::int16_t(n), text);
}

void Grunden::showAllMenusEntries()
{
    for (const char* name : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "Climate_1", "MNUEKOHead",
                             "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"})
        showEntry(name, flags.ShowAllMenus != 0);
}

void Grunden::MDIForm_Activate()
{
    const MainWindowFlags& f = flags;
    showAllMenusEntries();
    showEntry("MNU_TESTNEW", true);
    try {
        for (const char* name : {"MNU_IndoorTempAverageShow", "MNUTypeIndata", "MNU_FlowSun", "MNUDiagramtyp_Flow",
                                 "MNU_Total", "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil", "MNUchg", "Mnudetal"})
            showEntry(name, true);
        showEntry("MNUEdit_tabeller", false);
        for (const char* name : {"mnuMonthValues", "MNUEnergyBalanceMonth", "MNUMonthLimit"})
            showEntry(name, f.DetailedClimateLoaded == 1);
        if (f.HumidityFileFound == 1)
            showEntry("mnuHumValues", true);
        if (f.DetaljedTemp)
            showEntry("MNUEnergyBalanceDay", true);
        for (const DefaultText& d : DefaultTexts)
            SetString(d.number, QString::fromUtf8(d.text));
        if (module_)
            module_->SetCurrentForm(this);
        for (const char* name : {"MNUFile_load", "MNUFile_save", "MNUFile_tools"})
            enable(name, true);
        for (QAction* entry : fileLast_)
            if (!menuEntryComesLater(entry))
                entry->setEnabled(true);
        // The menus are translated again from their numbers: the language may have changed.
        if (module_) {
            const Texts& texts = module_->texts;
            SetFormLanguageTexts(*this, texts);
            translateActiveChild();
            for (const CaptionText& c : ActivationCaptions)
                if (QAction* a = item(c.name))
                    a->setText(texts.Strings(c.number));
            markLaterEntries(*this, texts.Strings(MenuComesLaterText));
        }
        showEntry("MNUData_sun", true);
        Show16 = true;
        showEntry("MNUData_sens", true);
        captionEntries();
        showEntry("MNUbename", Show16);
        showEntry("MNU_OldSpecEn", Show16);
        // The recent projects: a file saved under a new name since shows at once.
        if (module_ && module_->settings)
            SetIndivid(*module_->settings, *this);
        SetExportMenu();
        grunTimer_->start();
        // The results window's regulation panel follows the check of the latest result.
        if (showRestorePos)
            showRestorePos();
        if (regulationRefresh)
            regulationRefresh();
    } catch (const std::exception&) {
        // A failed activation leaves the entries it has set; the next one sets them all again.
    }
}

void Grunden::SetExportMenu()
{
    if (!exportMenu_)
        return;
    const ExportMenuSettingsRecord& s = *exportMenu_;
    if (s.OneExportType != 0) {
        showEntry("MNUFileExport", false);
        showEntry("MNUFileExport_M", true);
        showEntry("MNUExportSetting_M", true);
        // The single entry names the one export chosen: input data, curves or results.
        constexpr int OneExportTexts[] = {7276, 7277, 7273};
        if (QAction* single = item("MNUFileExport_M"); single && module_ && s.OneExportType >= 1 && s.OneExportType <= 3)
            single->setText(module_->texts.Strings(OneExportTexts[s.OneExportType - 1]));
        return;
    }
    showEntry("MNUFileExport", true);
    showEntry("MNUFileExport_M", false);
    showEntry("MNUExportSetting_M", false);
    struct Switch { const char* name; std::int16_t shown; std::int16_t fast; };
    for (const Switch& sw : {Switch{"MNUFileExportIndata", s.ShowIndata, s.FastIndata},
                             Switch{"MNUFileExportKurvs", s.ShowCurves, s.FastCurves},
                             Switch{"MNUExportExcel", s.ShowResult, s.FastResult}}) {
        showEntry(sw.name, sw.shown == 1);
        if (QAction* a = item(sw.name))
            SetExportCheckMark(*a, sw.fast == 1);
    }
}

void SetExportCheckMark(QAction& entry, bool on)
{
    // An entry in quick mode carries a check mark; any other shows no tick box at all.
    entry.setCheckable(on);
    entry.setChecked(on);
}

void Grunden::LOCKME()
{
    for (std::size_t i = 0; i < lockRecord_.size(); ++i) {
        QAction* a = item(LockedMenus[i]);
        lockRecord_[i] = a && a->isEnabled();
        if (a)
            a->setEnabled(false);
    }
}

void Grunden::UNLOCKME()
{
    for (std::size_t i = 0; i < lockRecord_.size(); ++i)
        if (QAction* a = item(LockedMenus[i]))
            a->setEnabled(lockRecord_[i]);
}

void Grunden::End_Program_Execute()
{
    if (module_)
        module_->state.DialogClosed = 1;
    hide();
    if (endProgram)
        endProgram();
}

void Grunden::MNUEdit_exit_Click()
{
    close();
}

void Grunden::closeEvent(QCloseEvent* event)
{
    // A window that waits for an answer stops waiting when the main window is asked to close.
    if (module_)
        module_->state.DialogClosed = 1;
    if (closing && !closing()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Grunden::storePlace(ProgramSettings& settings, bool withState) const
{
    const double perPixelX = 1440.0 / std::max(1, logicalDpiX());
    const double perPixelY = 1440.0 / std::max(1, logicalDpiY());
    const QRect frame = frameGeometry();
    settings.Grunden_Left = std::int32_t(frame.x() * perPixelX);
    settings.Grunden_Top = std::int32_t(frame.y() * perPixelY);
    settings.Grunden_Width = std::int32_t(width() * perPixelX);
    settings.Grunden_Height = std::int32_t(height() * perPixelY);
    if (withState)
        settings.Grunden_WindowState = isMaximized() ? 2 : 0;
}

void Grunden::storePlacement(ProgramSettings& settings) const
{
    // The settings keep twips; the normal geometry is the one a maximised or minimised window returns to.
    const double perPixelX = 1440.0 / std::max(1, logicalDpiX());
    const double perPixelY = 1440.0 / std::max(1, logicalDpiY());
    const QRect normal = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    const QRect frame = (isMaximized() || isMinimized()) ? normal : frameGeometry();
    settings.Grunden_Left = std::int32_t(frame.x() * perPixelX);
    settings.Grunden_Top = std::int32_t(frame.y() * perPixelY);
    settings.Grunden_Width = std::int32_t(normal.width() * perPixelX);
    settings.Grunden_Height = std::int32_t(normal.height() * perPixelY);
    settings.Grunden_WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void Grunden::setToolStripVisible(bool visible)
{
    panel3D1_->setVisible(visible);
}

void Grunden::showPlaced(const ProgramSettings& settings)
{
    setToolStripVisible(settings.toolbar != 0);
    // The settings' design placement (100, 100, 10000 x 7000 twips): nothing stored yet.
    const bool firstStart = settings.Grunden_Width == 10000 && settings.Grunden_Height == 7000 &&
                            settings.Grunden_Left == 100 && settings.Grunden_Top == 100;
    if (settings.Grunden_WindowState == 2 || firstStart) {
        // The screen's size at once, so that what is placed over the window before the window manager
        // has maximised it is placed for that size.
        if (const QScreen* s = screen())
            resize(s->availableGeometry().size());
        showMaximized();
        return;
    }
    const double perPixelX = 1440.0 / std::max(1, logicalDpiX());
    const double perPixelY = 1440.0 / std::max(1, logicalDpiY());
    QRect placed(int(settings.Grunden_Left / perPixelX), int(settings.Grunden_Top / perPixelY),
                 int(settings.Grunden_Width / perPixelX), int(settings.Grunden_Height / perPixelY));
    if (const QScreen* s = screen()) {
        const QRect free = s->availableGeometry();
        placed.setSize(placed.size().boundedTo(free.size()).expandedTo(QSize(400, 300)));
        placed.moveLeft(std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - placed.height() + 1)));
    }
    resize(placed.size());
    move(placed.topLeft());
    show();
    // A window closed minimised starts minimised, at its normal place underneath.
    if (settings.Grunden_WindowState == 1)
        setWindowState(windowState() | Qt::WindowMinimized);
}

void Grunden::resizeEvent(QResizeEvent* event)
{
    // A new size of the window is no change of the project: the change stamp stays as it is.
    QMainWindow::resizeEvent(event);
    if (inRezise_)
        return;
    inRezise_ = true;
    // Every new size is kept in the settings at once (not while the start-up still places the window,
    // nor for a minimised window), so a run that ends otherwise than through the close box keeps it.
    if (module_ && module_->settings && module_->settings->NewStart != -1 && !isMinimized())
        storePlace(*module_->settings, true);
    Resize();
    inRezise_ = false;
}

bool Grunden::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QAction* a = menuBar()->actionAt(help->pos());
        if (a && menuEntryComesLater(a))
            QToolTip::showText(help->globalPos(), a->toolTip(), menuBar(), menuBar()->actionGeometry(const_cast<QAction*>(a)));
        else
            QToolTip::hideText();
        return true;
    }
    if (watched == mdi_->viewport() && event->type() == QEvent::Resize)
        Resize();
    // The pointer over the client area: the window's place goes into the settings, and the start form
    // that may still stand over the window goes.
    if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) {
        if (module_ && module_->settings)
            storePlace(*module_->settings, false);
        if (module_ && module_->hooks.unloadStartForm)
            module_->hooks.unloadStartForm();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Grunden::translateActiveChild()
{
    QMdiSubWindow* frame = mdi_->activeSubWindow();
    QWidget* child = frame ? frame->widget() : nullptr;
    if (!child || !module_)
        return;
    SetFormLanguageTexts(*child, module_->texts);
    // The child puts back the texts of its own that the translation replaced by its design texts.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(child, &changed);
}

void Grunden::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MDIForm_Activate();
}


void Grunden::waitForNotice(const QString& text)
{
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, programTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Message_ok"));
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The button says "&Ok" in the program's language, not the toolkit's.
    if (module_)
        box->button(QMessageBox::Ok)->setText(module_->texts.Strings(NoticeOkText));
    QEventLoop wait;
    Go = 0;
    connect(box, &QMessageBox::finished, this, [this] { Go = 1; });
    connect(box, &QMessageBox::finished, &wait, &QEventLoop::quit);
    connect(timerShutdown_, &QTimer::timeout, &wait, &QEventLoop::quit);
    box->show();
    // It stands where the banner stands: a little above and left of the main window's centre.
    box->adjustSize();
    box->move(mapToGlobal(BoxPlaceOverMainWindow(size(), box->frameGeometry().size())));
    timerShutdown_->start();
    while (Go == 0)
        wait.exec();
    timerShutdown_->stop();
    if (box)
        box->close();
}

}  // namespace kr7
