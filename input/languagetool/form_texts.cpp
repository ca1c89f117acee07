/*
 * Finds the named controls of a window and reaches each of their texts through a pair of
 * functions, one to read and one to write. windowRows only reads, to make the rows of a language
 * file; SetForm reads a text, looks it up and writes the answer back. Both go through controlsOf
 * and textsOf, so file and translation meet the same controls in the same order, but only the
 * translation includes tab tooltips. SetFormFromWindowFile runs SetForm only when there is a file
 * to look in.
 */
#include "input/languagetool/form_texts.h"

#include "core/base/prompt.h"
#include "core/ui/form_translation.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <functional>

namespace kr7 {

namespace {

// Kinds without texts of their own in the language files, and plain containers of the layout.
bool passedOver(const QString& kind)
{
    // The names are compared with the result of controlKind. A kind listed here is skipped in
    // silence, while one that has no texts and is not listed brings up a message, so a new widget
    // type without texts belongs in this list.
    static const QStringList kinds{
        "PictureBox", "CommonDialog", "Timer", "Line", "ComboBox", "ListBox", "Shape", "HScrollBar", "VScrollBar",
        "RichTextBox", "Image", "ToolbarButton", "SSTab", "QWidget", "QFrame", "QSplitter", "QScrollArea",
        "QStackedWidget", "QDialogButtonBox", "QStatusBar", "QMenuBar", "QMdiArea", "QSpinBox", "QDoubleSpinBox",
        "QProgressBar", "QSlider", "QDateEdit", "QHeaderView"};
    return kinds.contains(kind);
}

// The controls of a window: its named descendants that belong to it (not to a window inside it).
QList<QObject*> controlsOf(QWidget& window)
{
    // findChildren goes through the whole object tree, a parent before its children, and that
    // order becomes the order of the rows.
    QList<QObject*> controls;
    for (QObject* o : window.findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A widget inside a nested dialog has that dialog as its window() and is left out. The
        // test needs the given window to be top-level itself. Objects that are not widgets, such
        // as actions, pass it.
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() != &window)
            continue;
        // Parts of Qt's own inner widgets (the scroll buttons of a tab bar, ...) are no controls.
        bool inner = false;
        // All ancestors are looked at because the part itself can have an ordinary name: the
        // ScrollLeftButton of a tab bar is known as inner only by its parent qt_tabwidget_tabbar.
        for (QObject* p = o->parent(); p && p != &window && !inner; p = p->parent())
            inner = p->objectName().startsWith(QLatin1String("qt_"));
        if (inner)
            continue;
        controls << o;
    }
    return controls;
}

// One text of a control: reads it, and on translation sets it.
struct TextSlot {
    // Both functions hold a plain pointer to the control, and for tabs and columns also an index,
    // so a slot is good only while the control lives and its tabs or columns stay as they are.
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// Gives the slots of one control in the order of its rows, chosen by its kind; the result is empty
// when the kind has no texts. A tab widget with two tabs gives two slots, or four with
// withTabTips, each caption followed by its tooltip.
std::vector<TextSlot> textsOf(QObject* c, const QString& kind, bool withTabTips)
{
    std::vector<TextSlot> items;
    // The content counts as the text, so a preset value such as "20" becomes a row and is looked
    // up too. A TextBox that is neither of the two classes gets no slot, and the callers then
    // report it.
    if (kind == QLatin1String("TextBox")) {
        if (auto* e = qobject_cast<QLineEdit*>(c))
            items.push_back({[e] { return e->text(); }, [e](const QString& t) { e->setText(t); }});
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
            items.push_back({[p] { return p->toPlainText(); }, [p](const QString& t) { p->setPlainText(t); }});
    } else if (kind == QLatin1String("CommandButton") || kind == QLatin1String("CheckBox") ||
               kind == QLatin1String("OptionButton")) {
        auto* b = qobject_cast<QAbstractButton*>(c);
        items.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    } else if (kind == QLatin1String("Label")) {
        auto* l = qobject_cast<QLabel*>(c);
        items.push_back({[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
    } else if (kind == QLatin1String("Frame")) {
        auto* g = qobject_cast<QGroupBox*>(c);
        items.push_back({[g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); }});
    } else if (kind == QLatin1String("Menu")) {
        if (auto* a = qobject_cast<QAction*>(c))
            items.push_back({[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
        else if (auto* m = qobject_cast<QMenu*>(c))
            items.push_back({[m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); }});
    } else if (kind == QLatin1String("TabStrip")) {
        QTabBar* bar = nullptr;
        if (auto* tw = qobject_cast<QTabWidget*>(c))
            bar = tw->tabBar();
        else
            bar = qobject_cast<QTabBar*>(c);
        // A missing bar ends the loop at once and gives no slots.
        for (int i = 0; bar && i < bar->count(); ++i) {
            items.push_back({[bar, i] { return bar->tabText(i); }, [bar, i](const QString& t) { bar->setTabText(i, t); }});
            if (withTabTips)
                items.push_back({[bar, i] { return bar->tabToolTip(i); },
                                 [bar, i](const QString& t) { bar->setTabToolTip(i, t); }});
        }
    } else if (kind == QLatin1String("Toolbar")) {
        // When no tooltip was set, QAction returns one made from its caption, so such a button
        // still has a text here. Setting the tooltip leaves the caption alone.
        for (QAction* a : qobject_cast<QToolBar*>(c)->actions()) {
            if (a->isSeparator())
                continue;
            items.push_back({[a] { return a->toolTip(); }, [a](const QString& t) { a->setToolTip(t); }});
        }
    } else if (kind == QLatin1String("ListView")) {
        QAbstractItemModel* model = qobject_cast<QAbstractItemView*>(c)->model();
        // A view without a model gives no slots. Columns are counted now, so one added later has
        // none.
        for (int i = 0; model && i < model->columnCount(); ++i) {
            items.push_back({[model, i] { return model->headerData(i, Qt::Horizontal).toString(); },
                             [model, i](const QString& t) { model->setHeaderData(i, Qt::Horizontal, t); }});
        }
    }
    return items;
}

}  // namespace

// Repeated and empty texts are kept: a tab and a column both called "Energy" give two rows.
WindowRows windowRows(QWidget& window, Prompt& prompt)
{
    WindowRows rows;
    rows.name = window.objectName();
    rows.caption = window.windowTitle();
    for (QObject* c : controlsOf(window)) {
        const QString kind = controlKind(c);
        const std::vector<TextSlot> items = textsOf(c, kind, false);
        // Tab strips, toolbars and list views are named here because they can rightly be empty,
        // with no tab, button or column yet. The message comes once for each unhandled control,
        // and the loop then goes on.
        if (items.empty() && !passedOver(kind) && kind != QLatin1String("TabStrip") &&
            kind != QLatin1String("Toolbar") && kind != QLatin1String("ListView")) {
            prompt.inform(QStringLiteral("No handling of ") + kind);
            continue;
        }
        for (const TextSlot& s : items)
            rows.rows << s.get();
    }
    return rows;
}

void SetFormFromWindowFile(StdLang_Class& texts, QWidget& window, Prompt& prompt)
{
    // With neither the window's own file nor the shared one there is nothing to look a text up in: every
    // text would come back as it stands, its case reshaped ("kW" as "Kw"), and be logged as missing.
    if (texts.hasWindowFile(window.objectName()) || texts.hasWindowFile(QStringLiteral("Standard")))
        SetForm(texts, window, prompt);
}

// The text a control shows is itself the key of the lookup, so a second run would look up the
// words the first one wrote. A window that is translated again needs its first texts back before
// the call, as Formhandler::showEvent does.
void SetForm(StdLang_Class& texts, QWidget& window, Prompt& prompt, const QString& modeToWork, const QString& altName,
             const QString& upperWord)
{
    const QString name = altName.isEmpty() ? window.objectName() : altName;
    auto translate = [&](const QString& text) { return texts.WindowText(text, name, modeToWork, upperWord); };
    // The caption has its own try, so the controls are still translated when it fails.
    try {
        window.setWindowTitle(translate(window.windowTitle()));
    } catch (const std::exception&) {
    }
    for (QObject* c : controlsOf(window)) {
        const QString kind = controlKind(c);
        const std::vector<TextSlot> items = textsOf(c, kind, true);
        if (items.empty() && !passedOver(kind) && kind != QLatin1String("TabStrip") &&
            kind != QLatin1String("Toolbar") && kind != QLatin1String("ListView")) {
            prompt.inform(QStringLiteral("No handling of ") + kind);
            continue;
        }
        for (const TextSlot& s : items) {
            // One try for each text: a failure leaves that text as it is and the next one is still
            // handled.
            try {
                const QString text = s.get();
                // An empty text, such as the tooltip of a tab that has none, is not looked up and
                // stays empty.
                if (!text.isEmpty())
                    s.set(translate(text));
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace kr7
