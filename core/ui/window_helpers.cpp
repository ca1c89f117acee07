// Placing windows, the Edit menu's clipboard commands, locking and showing the main menus, printing a
// rich-text box and drawing hatched boxes.
#include "core/ui/main_module.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/picture_box.h"
#include "core/ui/screen_fit.h"

#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QMimeData>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QPointer>

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

constexpr double TwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch
constexpr int NothingToCopyText = 8927;  // the results window shows no result to copy yet

// The widget that is moved and sized for a window: its MDI frame when it has one.
QWidget& frameOf(QWidget& window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return *sub;
    return window;
}

void setMenusEnabled(QWidget& main, std::initializer_list<const char*> names, bool enabled)
{
    for (const char* name : names) {
        // A menu gives its entry on the menu bar its own state whenever it is enabled again with the
        // main window (a window that disables the main window while it is open, a schedule editor, gives
        // it back when it closes): the menu itself is locked too, so that only the unlock enables it.
        if (auto* menu = main.findChild<QMenu*>(QString::fromLatin1(name)))
            menu->setEnabled(enabled);
        if (QAction* a = menuItem(main, QString::fromLatin1(name)))
            a->setEnabled(enabled);
    }
}

void setShowEnergyItem(QWidget& main, std::int16_t diagramKind)
{
    if (QAction* a = menuItem(main, QStringLiteral("MNUHelp_ShowEnergy")))
        a->setVisible(diagramKind == 0);
}

// Copies, cuts, pastes or clears on a text control; false when the control is no text control.
bool editText(QWidget* focused, std::int16_t action)
{
    QClipboard* clipboard = QApplication::clipboard();
    auto putText = [&](const QString& text) {
        clipboard->clear();
        clipboard->setText(text);
    };
    if (auto* e = qobject_cast<QLineEdit*>(focused)) {
        switch (action) {
        case 1: putText(e->selectedText()); break;
        case 2: putText(e->selectedText()); e->insert(QString()); break;
        case 3: e->insert(clipboard->text()); break;
        case 4: e->insert(QString()); break;
        default: break;
        }
        return true;
    }
    QTextCursor cursor;
    QWidget* textWidget = nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(focused)) {
        cursor = t->textCursor();
        textWidget = t;
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(focused)) {
        cursor = p->textCursor();
        textWidget = p;
    }
    if (textWidget) {
        const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        switch (action) {
        case 1: putText(selected); break;
        case 2: putText(selected); cursor.insertText(QString()); break;
        case 3: cursor.insertText(clipboard->text()); break;
        case 4: cursor.insertText(QString()); break;
        default: break;
        }
        if (auto* t = qobject_cast<QTextEdit*>(textWidget))
            t->setTextCursor(cursor);
        else
            static_cast<QPlainTextEdit*>(textWidget)->setTextCursor(cursor);
        return true;
    }
    // Labels and list boxes show text that cannot be changed: only copy (and cut as copy).
    QString shown;
    if (auto* l = qobject_cast<QLabel*>(focused))
        shown = l->selectedText();
    else if (auto* list = qobject_cast<QListWidget*>(focused))
        shown = list->currentItem() ? list->currentItem()->text() : QString();
    else
        return false;
    if (action == 1 || action == 2)
        putText(shown);
    return true;
}

// A window placed before it is first shown: the size it is about to get, so that it is placed by the
// size it will have (its layout's minimum, or its size hint when nothing sized it).
void settleSize(QWidget& frame)
{
    if (frame.isVisible())
        return;
    if (QLayout* layout = frame.layout())
        layout->activate();
    if (!frame.testAttribute(Qt::WA_Resized))
        frame.adjustSize();
}

}  // namespace

QAction* menuItem(QWidget& mainWindow, const QString& name)
{
    if (auto* menu = mainWindow.findChild<QMenu*>(name))
        return menu->menuAction();
    return mainWindow.findChild<QAction*>(name);
}

namespace {

// Gives the window its size (never smaller than its controls need) and puts it over the middle of the
// main window `m`; with `keepTop` only across, never left of the main window, at the height it has.
void centreOver(QWidget& frame, const QWidget& m, std::optional<int> width, std::optional<int> height,
                bool keepTop = false)
{
    if (width || height) {
        if (QLayout* layout = frame.layout())
            layout->activate();
        const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
        frame.resize(std::max(width.value_or(frame.width()), width ? least.width() : 0),
                     std::max(height.value_or(frame.height()), height ? least.height() : 0));
    }
    QPoint place((m.width() - frame.width()) / 2, keepTop ? frame.y() : (m.height() - frame.height()) / 2);
    if (keepTop)
        place.setX(std::max(0, place.x()));
    if (frame.isWindow() && &frame != &m) {
        // A window of its own is placed on the screen: over the middle of the main window, with its
        // title bar kept on the screen.
        place += m.isWindow() ? m.geometry().topLeft() : m.mapToGlobal(QPoint(0, 0));
        if (keepTop)
            place.setY(frame.geometry().top());
        if (frame.isVisible()) {
            // A window that shows may not be framed yet by the window manager, which puts a corner given
            // to it as the frame's once it has framed it and as the window's own until then: the window
            // itself is placed, so that it comes to the same place at every opening.
            PlaceOnScreen(frame, place);
            return;
        }
        if (const QScreen* screen = m.screen()) {
            const QRect area = screen->availableGeometry();
            place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frame.width())));
            place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height())));
        }
    }
    frame.move(place);
}

}  // namespace

void MainModule::CenterFormInMain(QWidget& window, std::optional<int> width, std::optional<int> height)
{
    state.CurrentForm = &window;
    QWidget& frame = frameOf(window);
    frame.setWindowState(frame.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!main) {
        if (width || height)
            frame.resize(width.value_or(frame.width()), height.value_or(frame.height()));
        return;
    }
    const QWidget& m = main->widget();
    centreOver(frame, m, width, height);
    if (!frame.isWindow())
        return;
    // A window just shown lays its texts out once more (the language's, wrapped ones) and may come out
    // of it with another size: it is placed again then, so that every opening ends as large and where the
    // last one did.
    auto again = [f = QPointer<QWidget>(&frame), main = QPointer<const QWidget>(&m), width, height] {
        if (f && main && f->isVisible())
            centreOver(*f, *main, width, height);
    };
    if (frame.isVisible())
        QTimer::singleShot(0, &frame, again);
}

void MainModule::CenterFormAcrossMain(QWidget& window)
{
    if (!main)
        return;
    centreOver(frameOf(window), main->widget(), {}, {}, true);
}

void MainModule::PlaceForm(std::int16_t mode, QWidget& window)
{
    QWidget& frame = frameOf(window);
    settleSize(frame);
    if (mode == 1 && main) {
        const QWidget& m = main->widget();
        if (&frame != &window || !window.isWindow()) {
            // A child window of the main window: never above or left of its corner.
            const int left = m.width() < frame.width() ? 0 : (m.width() - frame.width()) / 2;
            const int top = m.height() < frame.height() ? 0 : (m.height() - frame.height()) / 2;
            frame.move(left, top);
        } else {
            frame.move(m.x() + (m.width() - frame.width()) / 2, m.y() + (m.height() - frame.height()) / 2);
        }
    } else {
        const double screenWidth = state.ScreenAreaWidth / TwipsPerPixel;
        const double screenHeight = state.ScreenAreaHeight / TwipsPerPixel;
        const int left = screenWidth < frame.width() ? 0 : int((screenWidth - frame.width()) / 2);
        const int top = screenHeight < frame.height() ? 0 : int((screenHeight - frame.height()) / 2);
        frame.move(left, top);
    }
    QApplication::processEvents();
}

void MainModule::SetCurrentForm(QWidget* window)
{
    state.PreviousForm = state.CurrentForm;
    state.CurrentForm = window;
}

namespace {

// Whether the control lies in a child window of the main window (one of its sub-windows).
bool InChildWindow(const QWidget& control)
{
    for (const QWidget* w = &control; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w))
            return true;
    return false;
}

// The chart's own copy, where the chart has one (its picture and its figures); else its picture.
QMimeData* ChartCopy(QWidget& chart)
{
    QMimeData* data = nullptr;
    if (chart.metaObject()->indexOfMethod("copyData()") >= 0)
        QMetaObject::invokeMethod(&chart, "copyData", Qt::DirectConnection, Q_RETURN_ARG(QMimeData*, data));
    if (!data) {
        data = new QMimeData;
        data->setImageData(chart.grab().toImage());
    }
    return data;
}

}  // namespace

void MainModule::EditClipboard(std::int16_t action)
{
    const QString formName = state.CurrentForm ? state.CurrentForm->objectName() : QString();
    try {
        QWidget* focused = QApplication::focusWidget();
        if (!focused && QApplication::activeWindow())
            focused = QApplication::activeWindow()->focusWidget();
        QWidget* mainWindow = main ? &main->widget() : nullptr;
        QWidget* results = res ? &res->widget() : nullptr;
        const bool copying = action == 1 || action == 2;
        auto copyView = [&](QWidget& view) {
            if (!copying)
                return;
            if (auto* picture = qobject_cast<PictureBox*>(&view)) {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setImage(picture->picture());
            } else if (view.inherits("QChartView") || view.inherits("QtCharts::QChartView")) {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setMimeData(ChartCopy(view));
            } else {
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setImage(view.grab().toImage());
            }
        };
        const bool inResults = focused && results && (focused == results || results->isAncestorOf(focused));
        // The main window itself has nothing of its own to copy: with the focus on it (its menu bar, the
        // frame of its child windows) or nowhere, as after OK in an input window or a message box closed
        // over it, the command acts on what the results window shows.
        const bool onMainWindow = mainWindow && !inResults
                                  && (focused ? focused->window() == mainWindow && !InChildWindow(*focused)
                                              : QApplication::activeWindow() == mainWindow);
        // Each activation of the main window makes it the current form, also when the control with the
        // focus lies in one of its child windows: the command then acts on that child.
        const bool mainIsCurrent = formName == texts.Strings(1179) && focused && !InChildWindow(*focused) && !inResults;
        if (focused && !onMainWindow && !mainIsCurrent) {
            if (qobject_cast<PictureBox*>(focused) || focused->inherits("QChartView") ||
                focused->inherits("QtCharts::QChartView")) {
                copyView(*focused);
                return;
            }
            if (editText(focused, action))
                return;
        }
        // In the results window every control but a text box (its number table, a tick box, a choice, a
        // button such as a row's "?" with its explanation open) has no copy of its own: the copy takes what
        // the window shows, or says that it shows nothing yet. A button of any other window has nothing to
        // copy.
        if (!copying || !results || !results->isVisible())
            return;
        if (!inResults && !onMainWindow)
            return;
        if (QWidget* view = res->copiedView())
            copyView(*view);
        else
            prompt.message(texts.Strings(NothingToCopyText), Buttons::Ok, Icon::Information,
                           texts.Strings(1190) + results->windowTitle());
    } catch (const std::exception& e) {
        prompt.message(texts.Strings(1189) + QLatin1Char('\n') + QString::fromUtf8(e.what()), Buttons::Ok,
                       Icon::None, texts.Strings(1190) + formName);
    }
}

void MainModule::LockMainMenus(const void* owner)
{
    menuLocks_.insert(owner);
    if (res)
        res->widget().setEnabled(false);
    setPointer(true);
    // Undo too: it would put another state of the project under the open window, whose OK then wrote
    // its older copy over it.
    if (main)
        setMenusEnabled(main->widget(), {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MnuBackUp_1"}, false);
    if (hooks.unloadStartForm)
        hooks.unloadStartForm();
}

void MainModule::UnlockMainMenus(const void* owner)
{
    menuLocks_.erase(owner);
    // Another window that locked the menus is still open: opening or reading a project, or changing
    // the site or the building, would go behind its back.
    if (!menuLocks_.empty())
        return;
    if (res)
        res->widget().setEnabled(true);
    if (!main)
        return;
    setMenusEnabled(main->widget(), {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MnuBackUp_1"}, true);
    main->widget().setVisible(true);
    setShowEnergyItem(main->widget(), state.DiagramKind);
}

void MainModule::ReleaseMainMenuLocks()
{
    menuLocks_.clear();
    UnlockMainMenus();
}

void MainModule::SetMainMenusVisible(bool visible)
{
    if (!main)
        return;
    QWidget& m = main->widget();
    for (const char* name : {"MNULoc", "MNUBuilding", "MNUVkv", "MNUPrint", "MNU11", "MNUFile_save",
                             "MNUFile_save_as", "MNUFile_save_graph", "MNUData", "mnuFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15",
                             "MNUHelp_aboat", "MNUFileExport"}) {
        if (QAction* a = menuItem(m, QString::fromLatin1(name)))
            a->setVisible(visible);
    }
    setShowEnergyItem(m, state.DiagramKind);
}

void MainModule::RefreshSystemView()
{
    if (settings && settings->Precentation_Mode_G == 6 && res)
        res->ViewSystemSelect_Click();
}

void MainModule::ShowStartErrorAndEnd(const QString& errorDescription)
{
    prompt.message(texts.Strings(1335) + errorDescription + QLatin1Char('\n'), Buttons::Ok, Icon::Information,
                   texts.Strings(1336));
    RequestProgramEnd();
}

void PrintRichText(const QTextEdit& box, QPainter& painter, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height)
{
    const std::int64_t right = std::int64_t(left) + width;
    const std::int64_t bottom = std::int64_t(top) + height;
    if (right > std::numeric_limits<std::int32_t>::max() || right < std::numeric_limits<std::int32_t>::min()
        || bottom > std::numeric_limits<std::int32_t>::max() || bottom < std::numeric_limits<std::int32_t>::min())
        throw OverflowError();
    QPaintDevice* device = painter.device();
    const double dpiX = device ? device->logicalDpiX() : 96.0;
    const double dpiY = device ? device->logicalDpiY() : 96.0;
    const QRectF rect(left * dpiX / 1440.0, top * dpiY / 1440.0, width * dpiX / 1440.0, height * dpiY / 1440.0);

    std::unique_ptr<QTextDocument> doc(box.document()->clone());
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(QSizeF(rect.width(), std::numeric_limits<qreal>::max()));
    doc->setTextWidth(rect.width());
    painter.save();
    painter.translate(rect.topLeft());
    const QRectF clip(0, 0, rect.width(), rect.height());
    painter.setClipRect(clip);
    doc->drawContents(&painter, clip);
    painter.restore();
}

namespace {

// Draws y = top + offset + slope × (x - left) inside the box, between the points where it meets the edges.
void hatchLine(PictureBox& p, double left, double width, double top, double height, double a, double slope,
               std::uint32_t colour)
{
    double x0 = left;
    double x1 = left + width;
    const double yLow = std::min(top, top + height);
    const double yHigh = std::max(top, top + height);
    if (slope == 0.0) {
        if (a < yLow || a > yHigh)
            return;
    } else {
        double xa = left + (yLow - a) / slope;
        double xb = left + (yHigh - a) / slope;
        if (xa > xb)
            std::swap(xa, xb);
        x0 = std::max(x0, xa);
        x1 = std::min(x1, xb);
        if (x0 > x1)
            return;
    }
    p.Line(x0, a + slope * (x0 - left), x1, a + slope * (x1 - left), colour);
}

}  // namespace

void DrawHatchedBox(PictureBox& picture, std::int16_t pattern, float top, float height, float left, float width,
                    float spacing, std::uint32_t fillColour, std::uint32_t lineColour, float lineWidth)
{
    picture.FilledBox(left, top, left + width, top + height, fillColour);
    picture.Box(left, top, left + width, top + height, lineColour);
    picture.setDrawWidth(CInt(lineWidth));
    const double pixelRatio = double(picture.height()) / double(picture.width());
    const double k = -0.985 * (picture.ScaleHeight() / picture.ScaleWidth()) / pixelRatio;
    if (pattern == 4) {
        double t = -k * width;
        do {
            hatchLine(picture, left, width, top, height, top + t, k, lineColour);
            t += spacing;
        } while (t <= height && spacing > 0);
    } else if (pattern == 5) {
        double t = spacing - k * width;
        do {
            hatchLine(picture, left, width, top, height, top + height - t, -k, lineColour);
            t += spacing;
        } while (t <= height && spacing > 0);
    }
}

}  // namespace kr7
