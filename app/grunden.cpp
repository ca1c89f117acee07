#include "app/grunden.h"

#include "core/base/errors.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

namespace kr7 {

Grunden::Grunden(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Grunden"));
    setWindowTitle(QStringLiteral("KR7"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi_);
    // The MDI area gets its size after the main window's resize event: the results window follows the
    // area itself.
    mdi_->viewport()->installEventFilter(this);

    // File
    mnuFile_ = addMenu(nullptr, "mnuFile", 30);
    QMenu* fileNew = addMenu(mnuFile_, "MNUFile_new", 31);
    addItem(fileNew, "MNUFile_new1", QStringLiteral("Kontor"));
    addItem(fileNew, "MNUFile_new2", QStringLiteral("Bostad"));
    addItem(fileNew, "MNUFile_new3", QStringLiteral("Skola"));
    addItem(mnuFile_, "MNUFile_load", 32);
    addItem(mnuFile_, "MNU11", 0)->setSeparator(true);
    addItem(mnuFile_, "MNUFile_save", 36);
    addItem(mnuFile_, "MNUFile_save_as", 37);
    QAction* print = addItem(mnuFile_, "MNUPrint", 38);
    print->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    addMenu(mnuFile_, "MNUFileExport", 39);
    addItem(mnuFile_, "MNUHelp_ShowResInSiff", 100)->setCheckable(true);
    QMenu* settings = addMenu(mnuFile_, "MNU_Main_Settings", QStringLiteral("Inställningar"));
    addItem(settings, "MNUbename", QStringLiteral("Benämningar"));
    QAction* line = addItem(mnuFile_, "LineBeforLast", 0);
    line->setSeparator(true);
    line->setVisible(false);
    addItem(mnuFile_, "LineBeforLastdesc", 3511)->setEnabled(false);
    for (int n = 1; n <= 15; ++n) {
        QAction* entry = mnuFile_->addAction(QString());
        entry->setObjectName(QStringLiteral("MNUFile_last_%1").arg(n));
        entry->setVisible(n != 1 && n != 2 && n != 10);
        fileLast_[std::size_t(n - 1)] = entry;
    }
    mnuFile_->addSeparator();
    MNUEdit_exit_ = addItem(mnuFile_, "MNUEdit_exit", 44);
    connect(MNUEdit_exit_, &QAction::triggered, this, &Grunden::MNUEdit_exit_Click);

    // Edit: the clipboard commands work on the focused control of the current window.
    QMenu* edit = addMenu(nullptr, "MNUEdit", 45);
    struct EditCommand { const char* name; int tag; std::int16_t action; const char* keys; };
    for (const EditCommand& c : {EditCommand{"MNUEdit_clear", 46, 4, nullptr}, EditCommand{"MNUEdit_cut", 47, 2, "Ctrl+X"},
                                 EditCommand{"MNUEdit_copy", 48, 1, "Ctrl+C"}, EditCommand{"MNUEdit_paste", 49, 3, "Ctrl+V"}}) {
        QAction* a = addItem(edit, c.name, c.tag);
        if (c.keys)
            a->setShortcut(QKeySequence(QString::fromLatin1(c.keys)));
        const std::int16_t action = c.action;
        connect(a, &QAction::triggered, this, [this, action] {
            if (module_)
                module_->EditClipboard(action);
        });
    }

    addMenu(nullptr, "MNUFile_id", 52);
    addMenu(nullptr, "MNUEDit_m15", 55);
    addMenu(nullptr, "MNULoc", 70);
    QMenu* building = addMenu(nullptr, "MNUBuilding", 74);
    addItem(building, "MNUVkv", 78);
    QMenu* data = addMenu(nullptr, "MNUData", 89);
    QAction* showEnergy = addItem(data, "MNUHelp_ShowEnergy", 102);
    showEnergy->setEnabled(false);
    showEnergy->setVisible(false);
    QMenu* help = addMenu(nullptr, "MNUHelp", 117);
    addItem(help, "MNUHelp_aboat", 122)->setVisible(false);
    addItem(help, "MNU_TESTNEW", QStringLiteral("TEST AV NYA MENYER"));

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

QMenu* Grunden::addMenu(QMenu* parent, const char* name, int tag)
{
    QMenu* m = parent ? parent->addMenu(QString::number(tag)) : menuBar()->addMenu(QString::number(tag));
    m->setObjectName(QString::fromLatin1(name));
    m->setProperty("Tag", tag);
    return m;
}

QMenu* Grunden::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* Grunden::addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction* Grunden::addItem(QMenu* menu, const char* name, int tag)
{
    QAction* a = menu->addAction(tag ? QString::number(tag) : QString());
    a->setObjectName(QString::fromLatin1(name));
    if (tag)
        a->setProperty("Tag", tag);
    return a;
}

void Grunden::setMainModule(MainModule* module)
{
    module_ = module;
    if (!module_)
        return;
    module_->main = this;
    module_->state.runState.setEndProgram([this] { End_Program_Execute(); });
    SetFormLanguageTexts(*this, module_->texts);
}

void Grunden::addResultsWindow(QWidget* results)
{
    resultsFrame_ = mdi_->addSubWindow(results, Qt::SubWindow | Qt::WindowTitleHint);
    resultsFrame_->setObjectName(QStringLiteral("ResFrame"));
    results->show();
    Resize();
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
    for (const char* name : {"LineBeforLast", "LineBeforLastdesc"}) {
        if (QAction* a = menuItem(*this, QString::fromLatin1(name)))
            a->setVisible(visible);
    }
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
    // The results window fills the lower part of the MDI area, below the input windows.
    if (!resultsFrame_)
        return;
    const QSize area = mdi_->viewport()->size();
    const int h = std::max(area.height() / 2, std::min(area.height(), resultsFrame_->minimumSizeHint().height()));
    resultsFrame_->setGeometry(0, area.height() - h, area.width(), h);
}

void Grunden::MDIForm_Activate()
{
    // The menus are built again in the chosen language; the project commands become available.
    if (module_)
        SetFormLanguageTexts(*this, module_->texts);
    for (const char* name : {"MNUFile_load", "MNUFile_save"}) {
        if (QAction* a = menuItem(*this, QString::fromLatin1(name)))
            a->setEnabled(true);
    }
    for (QAction* entry : fileLast_)
        entry->setEnabled(true);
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
    if (closing && !closing()) {
        event->ignore();
        return;
    }
    // A window that waits for an answer stops waiting when the main window closes.
    if (module_)
        module_->state.DialogClosed = 1;
    QMainWindow::closeEvent(event);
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

void Grunden::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Resize();
}

bool Grunden::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mdi_->viewport() && event->type() == QEvent::Resize)
        Resize();
    return QMainWindow::eventFilter(watched, event);
}

void Grunden::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MDIForm_Activate();
}

}  // namespace kr7
