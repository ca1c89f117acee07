/*
 * Turns the text numbers stored on a window into the texts of the loaded language.
 * SetFormLanguageTexts sets the title and walks the object tree with visit; translateControl asks
 * controlKind for the kind of each named object and takes the branch for it, while textNumber
 * decides whether a Tag, caption or tooltip is a number. Tags stay in place, so the walk can be
 * repeated in another language. FollowLanguageInWindows covers captions set by code as well: it
 * maps former texts through FormerTexts, runs the Tag walk and then the followLanguage routines.
 */
#include "core/ui/form_translation.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// One menu among the objects the action was added to decides for "menu" at once, whatever toolbars
// it also sits on. An action in both thus gets its caption translated, while one on a toolbar
// alone keeps its caption and gets just a tooltip from translateToolbar. An action added to
// neither gives false too.
bool isToolbarButton(const QAction* action)
{
    bool inToolbar = false;
    for (QObject* o : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(o))
            return false;
        if (qobject_cast<QToolBar*>(o))
            inToolbar = true;
    }
    return inToolbar;
}

// The caption of a control, or nothing when its kind has none.
std::optional<QString> caption(const QObject* o)
{
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->text();
    if (auto* m = qobject_cast<const QMenu*>(o))
        return m->title();
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    return std::nullopt;
}

bool setCaption(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else
        return false;
    return true;
}


QString toolTip(const QObject* o)
{
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->toolTip();
    if (auto* w = qobject_cast<const QWidget*>(o))
        return w->toolTip();
    return {};
}

void setToolTip(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setToolTip(text);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(text);
}

void translateTabs(QObject* control, const Texts& texts)
{
    QTabBar* bar = nullptr;
    QTabWidget* tabs = qobject_cast<QTabWidget*>(control);
    if (tabs)
        bar = tabs->tabBar();
    else
        bar = qobject_cast<QTabBar*>(control);
    if (!bar)
        return;
    for (int i = 0; i < bar->count(); ++i) {
        // The number may sit in the tab's own data or in the Tag of its page; a valid page Tag
        // wins. With data 105 and page Tag 104 the tab shows text 104.
        QVariant tag = bar->tabData(i);
        if (tabs && tabs->widget(i) && tabs->widget(i)->property("Tag").isValid())
            tag = tabs->widget(i)->property("Tag");
        // Only a number-like Tag that textNumber refuses, such as "40000", blocks the tooltip
        // step. A Tag with letters leaves the tab text alone but still lets the tooltip be
        // translated.
        bool error = false;
        if (tag.isValid() && !tag.toString().isEmpty()) {
            if (auto n = textNumber(tag))
                bar->setTabText(i, texts.Strings(*n));
            else
                error = IsNumberLikeText(tag.toString());  // a number out of range
        }
        if (!error) {
            if (auto m = textNumber(bar->tabToolTip(i)))
                bar->setTabToolTip(i, texts.Strings(*m));
        }
    }
}

void translateToolbar(QToolBar* bar, const Texts& texts)
{
    for (QAction* button : bar->actions()) {
        if (auto n = textNumber(button->property("Tag")))
            button->setToolTip(texts.Strings(*n));
    }
}

void translateColumns(QAbstractItemView* view, const Texts& texts)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        // The number lives under TagRole, apart from the shown caption, so writing the caption
        // does not lose it and the next language can be applied.
        if (auto n = textNumber(model->headerData(c, Qt::Horizontal, TagRole))) {
            QString caption = texts.Strings(*n);
            if (auto sub = textNumber(model->headerData(c, Qt::Horizontal, SubTagRole)))
                caption = caption.trimmed() + QLatin1Char('\n') + texts.Strings(*sub).trimmed();
            model->setHeaderData(c, Qt::Horizontal, caption, Qt::DisplayRole);
        }
    }
}

// Applies the branch that fits the control's kind, then rebuilds the tooltip of captioned kinds.
// The tooltip block must come last, since it reads the caption just set.
void translateControl(QObject* control, const Texts& texts)
{
    const QString kind = controlKind(control);
    if (kind == QLatin1String("Menu")) {
        const QVariant tag = control->property("Tag");
        // A Tag, once present, is the only source, even when it holds no number. Without a Tag the
        // caption itself may be the number; the text then overwrites it, and a later change of
        // language reaches the entry through FormerTexts instead.
        if (tag.isValid()) {
            if (auto n = textNumber(tag))
                setCaption(control, texts.Strings(*n));
        } else if (auto cap = caption(control)) {
            if (auto n = textNumber(*cap))
                setCaption(control, texts.Strings(*n));
        }
    } else if (kind == QLatin1String("TabStrip")) {
        translateTabs(control, texts);
    } else if (kind == QLatin1String("Toolbar")) {
        translateToolbar(static_cast<QToolBar*>(control), texts);
    } else if (kind == QLatin1String("ListView")) {
        translateColumns(static_cast<QAbstractItemView*>(control), texts);
    } else if (kind == QLatin1String("TextBox")) {
        // A numeric Tag replaces the whole content of the box; without one the content is
        // untouched. The tooltip of a text box is not translated.
        if (auto n = textNumber(control->property("Tag"))) {
            if (auto* e = qobject_cast<QLineEdit*>(control))
                e->setText(texts.Strings(*n));
            else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
                p->setPlainText(texts.Strings(*n));
        }
    } else if (kind == QLatin1String("SSTab") || kind == QLatin1String("TabCaption")
               || kind == QLatin1String("PictureBox") || kind == QLatin1String("CommonDialog")
               || kind == QLatin1String("Timer") || kind == QLatin1String("Line")
               || kind == QLatin1String("Shape") || kind == QLatin1String("HScrollBar")
               || kind == QLatin1String("VScrollBar") || kind == QLatin1String("ToolbarButton")) {
        // nothing to translate
    } else {
        // An error here is a number with no caption to go to, as on a combo box, or a number out
        // of range. Either one keeps the tooltip from being translated.
        bool error = false;
        const QVariant tag = control->property("Tag");
        if (tag.isValid() && !tag.toString().trimmed().isEmpty()) {
            if (auto n = textNumber(tag))
                error = !setCaption(control, texts.Strings(*n));
            else
                error = IsNumberLikeText(tag.toString());  // a number out of range
        }
        // A tip counts as a number only without blanks: textNumber alone would drop the blank in
        // "1 03" and take it as 103.
        const QString tip = toolTip(control);
        if (!error && !tip.isEmpty() && !tip.contains(QLatin1Char(' '))) {
            if (auto m = textNumber(tip))
                setToolTip(control, texts.Strings(*m));
        }
    }

    // The tooltip of a captioned control repeats its caption, unless that is a bare number.
    if (kind == QLatin1String("CommandButton") || kind == QLatin1String("Label")
        || kind == QLatin1String("CheckBox") || kind == QLatin1String("OptionButton")
        || kind == QLatin1String("Frame")) {
        // This replaces any earlier tooltip, also one just translated from a number. "&Beräkna"
        // gives "Beräkna"; "12,5 - 3" or an empty caption gives an empty tooltip.
        const QString cap = caption(control).value_or(QString());
        setToolTip(control, IsNumberLikeText(cap) ? QString() : QString(cap).remove(QLatin1Char('&')));
    }
}

bool isControl(const QObject* o)
{
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Walks depth first. An object without a usable name is not translated itself, yet its children
// are still visited, so unnamed containers do not hide the controls in them.
void visit(QObject* parent, QWidget& root, const Texts& texts)
{
    for (QObject* child : parent->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (qobject_cast<QMdiSubWindow*>(w))
                continue;
            // A separate window is skipped with all it contains. A QMenu is a window to Qt as
            // well, so without the exception menus would stay untranslated.
            if (w != &root && w->isWindow() && !qobject_cast<QMenu*>(w))
                continue;
        }
        if (isControl(child))
            translateControl(child, texts);
        visit(child, root, texts);
    }
}

}  // namespace

QString WithoutAccessMarks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // Of a doubled mark one is kept: "R&&D" becomes "R&D", while "&Arkiv" becomes "Arkiv"
            // and a lone mark at the end vanishes.
            if (i + 1 < text.size() && text[i + 1] == u'&')
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The first match wins, so order matters where Qt classes derive from one another: a QLabel is
// also a QFrame and must be caught before the frame test near the end. translateControl and
// GetControlText compare the returned names as strings, so a name changed here must change there
// too.
QString controlKind(const QObject* c)
{
    if (auto* a = qobject_cast<const QAction*>(c))
        return isToolbarButton(a) ? QStringLiteral("ToolbarButton") : QStringLiteral("Menu");
    if (qobject_cast<const QMenu*>(c))
        return QStringLiteral("Menu");
    if (qobject_cast<const QTabWidget*>(c) || qobject_cast<const QTabBar*>(c))
        return QStringLiteral("TabStrip");
    if (qobject_cast<const QToolBar*>(c))
        return QStringLiteral("Toolbar");
    if (qobject_cast<const QTreeView*>(c) || qobject_cast<const QTableView*>(c))
        return QStringLiteral("ListView");
    if (qobject_cast<const QListView*>(c))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QTextEdit*>(c))
        return QStringLiteral("RichTextBox");
    // Asked ahead of the label and frame tests, so a picture box built on one of those classes is
    // not taken for it.
    if (c->inherits("kr7::PictureBox"))
        return QStringLiteral("PictureBox");
    if (qobject_cast<const QLabel*>(c))
        return QStringLiteral("Label");
    if (qobject_cast<const QCheckBox*>(c))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const QRadioButton*>(c))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c))
        return QStringLiteral("CommandButton");
    if (qobject_cast<const QGroupBox*>(c))
        return QStringLiteral("Frame");
    if (qobject_cast<const QFileDialog*>(c))
        return QStringLiteral("CommonDialog");
    if (qobject_cast<const QTimer*>(c))
        return QStringLiteral("Timer");
    if (auto* s = qobject_cast<const QScrollBar*>(c))
        return s->orientation() == Qt::Horizontal ? QStringLiteral("HScrollBar") : QStringLiteral("VScrollBar");
    if (qobject_cast<const QComboBox*>(c))
        return QStringLiteral("ComboBox");
    if (auto* f = qobject_cast<const QFrame*>(c)) {
        if (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine)
            return QStringLiteral("Line");
    }
    // A widget of the program's own (a drawing, a view) is of the kind of the Qt class it is built on,
    // whether or not it carries a meta-object of its own.
    const QMetaObject* m = c->metaObject();
    while (m->superClass() && QLatin1String(m->className()).startsWith(QLatin1String("kr7::")))
        m = m->superClass();
    return QString::fromLatin1(m->className());
}

// Numeric variants are read directly, anything else through its text. CInt then rounds and checks
// the range, and its RuntimeError becomes an empty result: 2.5 gives 2, 3.5 gives 4 and 40000
// gives nothing.
std::optional<std::int16_t> textNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        d = value.toDouble();
        break;
    default: {
        QString s = value.toString();
        s.remove(QLatin1Char(' '));
        s.remove(QChar(0x00a0));
        if (s.isEmpty())
            return std::nullopt;
        bool ok = false;
        // The system's number format is tried before the C one, so where the comma is the decimal
        // sign "2,5" is accepted, and "2.5" still gets its chance in the C locale.
        d = QLocale::system().toDouble(s, &ok);
        if (!ok)
            d = QLocale::c().toDouble(s, &ok);
        if (!ok)
            return std::nullopt;
    }
    }
    try {
        return CInt(d);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The number is stored in the model's header data, so the view needs its model first; without a
// view or model the call does nothing.
void setColumnTag(QAbstractItemView* view, int column, int number)
{
    if (view && view->model())
        view->model()->setHeaderData(column, Qt::Horizontal, number, TagRole);
}

void setColumnTag(QAbstractItemView* view, int column, int number, int subNumber)
{
    setColumnTag(view, column, number);
    if (view && view->model())
        view->model()->setHeaderData(column, Qt::Horizontal, subNumber, SubTagRole);
}

void SetFormLanguageTexts(QWidget& window, const Texts& texts)
{
    // The window named "Res" does not use its Tag. Its title is replaced only while it still reads
    // "-----", by text 31 without its first character; another title, such as a file name, stays.
    if (window.objectName() == QLatin1String("Res")) {
        if (window.windowTitle() == QLatin1String("-----"))
            window.setWindowTitle(texts.Strings(31).mid(1));
    } else if (auto n = textNumber(window.property("Tag"))) {
        window.setWindowTitle(WithoutAccessMarks(texts.Strings(*n)));
    }
    visit(&window, window, texts);
}

// A test of characters, not of value: "12,5 - 3" passes without being one number. It serves both
// to find captions that need no tooltip and to tell an out-of-range Tag from plain words.
bool IsNumberLikeText(const QString& text)
{
    static const QString allowed = QStringLiteral(" 0123456789-+,.");
    for (QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

QString GetControlText(const QObject& control, Prompt& prompt)
{
    const QString kind = controlKind(&control);
    if (kind == QLatin1String("TextBox")) {
        if (auto* e = qobject_cast<const QLineEdit*>(&control))
            return e->text();
        if (auto* p = qobject_cast<const QPlainTextEdit*>(&control))
            return p->toPlainText();
    }
    if (kind == QLatin1String("Label") || kind == QLatin1String("CommandButton") || kind == QLatin1String("Frame")
        || kind == QLatin1String("OptionButton"))
        return caption(&control).value_or(QString());
    // These kinds give an empty text silently. A CheckBox is in neither group and so reaches the
    // message below.
    static const QStringList empty = {
        QStringLiteral("PictureBox"), QStringLiteral("CommonDialog"), QStringLiteral("Timer"),
        QStringLiteral("Line"), QStringLiteral("Shape"), QStringLiteral("HScrollBar"),
        QStringLiteral("VScrollBar"), QStringLiteral("ComboBox"), QStringLiteral("ListBox")};
    if (empty.contains(kind))
        return {};
    prompt.message(QStringLiteral("Typename ") + kind + QStringLiteral(" is not implemented yet!"));
    return {};
}

void SetMissingLanguageText(Language& language, std::int16_t n, const QString& text)
{
    // Compares with the placeholder for this very number: for n = 500 only "<500>" is replaced, so
    // a text the language does supply is kept.
    if (language.Strings(n) == QStringLiteral("<%1>").arg(n))
        language.setStrings(n, text);
}

QString ComposeLanguageText(const Texts& texts, const std::vector<LanguageTextPart>& parts)
{
    QString result;
    for (const LanguageTextPart& part : parts) {
        if (const QString* s = std::get_if<QString>(&part))
            result += *s;
        else
            result += texts.Strings(static_cast<int>(std::floor(std::get<double>(part))));
    }
    return result;
}

// Expects a window without a layout, as Qt refuses a second one. The scroll area takes ownership
// of the content widget, which owns the returned grid, so the caller must not delete it.
QGridLayout* ScrollingGrid(QWidget& window)
{
    auto* content = Named(new QWidget, QStringLiteral("Content"));
    auto* grid = new QGridLayout(content);
    auto* scroll = Named(new QScrollArea(&window), QStringLiteral("ContentScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    (new QVBoxLayout(&window))->addWidget(scroll);
    return grid;
}

namespace {

// Captions that code set from the former language's texts, put into the loaded language's.
class FormerTexts {
public:
    // Runs from last to first because insert replaces an existing key: if indices 3 and 9 hold the
    // same text, 9 goes in first and 3 overwrites it. Texts starting with '<', the form of a
    // missing text, are left out.
    FormerTexts(const Texts& texts, const QStringList& former) : texts_(texts)
    {
        // The first number of a text wins; texts without letters (numbers, marks) say nothing.
        for (qsizetype i = former.size() - 1; i >= 0; --i)
            if (!IsNumberLikeText(former[i]) && !former[i].startsWith(QLatin1Char('<')))
                numbers_.insert(former[i], int(i) + Language::FirstText);
    }
    // The loaded language's text for a text of the former one; the text itself when it is none.
    QString follow(const QString& text) const
    {
        const auto found = numbers_.constFind(text);
        return found == numbers_.cend() ? text : texts_.Strings(*found);
    }
    void followIn(QWidget& window) const
    {
        window.setWindowTitle(follow(window.windowTitle()));
        // findChildren goes through every level, including dialogs and MDI children inside this
        // window, unlike visit, which stops at them.
        for (QObject* o : window.findChildren<QObject*>()) {
            // A control that shows data (a name, a file) says so.
            if (o->property("DataText").toBool())
                continue;
            if (auto* a = qobject_cast<QAction*>(o)) {
                a->setText(follow(a->text()));
            } else if (auto* l = qobject_cast<QLabel*>(o)) {
                l->setText(follow(l->text()));
            } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
                b->setText(follow(b->text()));
            } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
                g->setTitle(follow(g->title()));
            } else if (auto* t = qobject_cast<QTabBar*>(o)) {
                for (int i = 0; i < t->count(); ++i)
                    t->setTabText(i, follow(t->tabText(i)));
            } else if (auto* h = qobject_cast<QHeaderView*>(o); h && h->model()) {
                for (int c = 0; c < h->model()->columnCount(); ++c) {
                    const QString text = h->model()->headerData(c, Qt::Horizontal).toString();
                    if (const QString now = follow(text); now != text)
                        h->model()->setHeaderData(c, Qt::Horizontal, now);
                }
            }
        }
    }

private:
    // Held by reference, so the texts must outlive this object; both users keep it as a local
    // variable.
    const Texts& texts_;
    QHash<QString, int> numbers_;
};

}  // namespace

QStringList FollowFormerTexts(const QStringList& shown, const Texts& texts, const QStringList& formerTexts)
{
    const FormerTexts former(texts, formerTexts);
    QStringList now;
    now.reserve(shown.size());
    for (const QString& text : shown)
        now << former.follow(text);
    return now;
}

void FollowLanguageInWindows(QWidget& main, const Texts& texts, const QStringList& formerTexts)
{
    // The windows are the program's own (named ones: Qt's passing dialogs have no name), the main window
    // first; an MDI child's window sits inside its frame.
    QList<QWidget*> windows{&main};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &main && isControl(top) && !qobject_cast<QMenu*>(top))
            windows << top;
    const FormerTexts former(texts, formerTexts);
    for (QWidget* window : windows)
        former.followIn(*window);
    // Runs over a copy, since the loop appends to windows. The caption pass above has already
    // reached the widgets inside MDI frames through findChildren; their windows are listed now
    // because visit skips the frames and the Tag pass would miss them.
    for (QWidget* top : QList<QWidget*>(windows))
        for (QMdiSubWindow* frame : top->findChildren<QMdiSubWindow*>())
            if (QWidget* child = frame->widget())
                windows << child;
    // Tags come after the former-text pass and so have the last word on tagged controls; a
    // window's own followLanguage runs after both. An MDI child is passed over as a part because
    // it is listed itself, so its routine runs once, in its own turn.
    for (QWidget* window : windows) {
        SetFormLanguageTexts(*window, texts);
        // Parts of a window that compose texts of their own (panels shared by several windows) follow
        // before the window, which may then fill them again.
        for (QWidget* part : window->findChildren<QWidget*>())
            if (!part->isWindow() && !windows.contains(part) && part->window() == window)
                if (auto* follower = dynamic_cast<LanguageFollower*>(part))
                    follower->followLanguage();
        if (auto* follower = dynamic_cast<LanguageFollower*>(window))
            follower->followLanguage();
    }
}

}  // namespace kr7
