// For window tests: finds the visible texts of an open window that do not come from the language
// files, loads the shipped Swedish and English language files, and saves pictures of windows.
//
//     kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
//     MyWindow w(prompt, english.texts(), ...);
//     w.Show();
//     const QStringList unbound = kr7::testing::UnboundTexts(w, english.texts());
//     EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
//
// A text counts as bound when it is a text of the loaded language (whether the translation put it
// there through the control's Tag or code set it from Language::Strings), or is made of such texts
// joined by numbers, blanks and punctuation ("Schema för belysning Vardagar", "Helfart: 12"). Texts
// without letters (numbers, times, arrows) count as bound. A missing language text ("<2233>") is always
// unbound. The texts looked at: the window title, labels, buttons, check boxes, option buttons, group
// boxes, tabs, combo-box items, read-only text boxes, table and tree headers and the menu bar's
// entries, of controls visible in the window (those of a dialog it holds while that dialog is open).
// Editable text boxes hold the user's data and are not looked at; a control that shows data (a
// schedule's name, a file name) says so with the dynamic property "DataText" set to true.
#pragma once

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/settings/language.h"
#include "core/testing/paths.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QPixmap>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace kr7::testing {

// Every text of a language table, by the numbers -1..9999, without the "&" of access keys.
class LanguageTextSet {
public:
    explicit LanguageTextSet(const Texts& texts)
    {
        static const QRegularExpression missing(QStringLiteral(R"(^<-?\d+>$)"));
        for (int n = -1; n <= 9999; ++n) {
            const QString t = WithoutAccessMarks(texts.Strings(n));
            if (t.trimmed().isEmpty() || missing.match(t).hasMatch())
                continue;
            texts_.insert(t);
            texts_.insert(t.trimmed());
            // A heading used as a word inside a sentence is written in small letters.
            texts_.insert(t.trimmed().toLower());
            // A caption may show its text in capitals to stand out.
            texts_.insert(t.trimmed().toUpper());
            longest_ = std::max(longest_, t.size());
            addFilledText(t);
            // A list text ("Down|Horizontal|Up|Vertical") gives the entries of a list one by one.
            if (t.contains(u'|'))
                for (const QString& entry : t.split(u'|'))
                    if (!entry.trimmed().isEmpty())
                        texts_.insert(entry.trimmed());
        }
    }

    // True when the text is a language text, or language texts (each a whole word run) joined by
    // characters that are no letters.
    bool isBound(const QString& shown) const
    {
        static const QRegularExpression missing(QStringLiteral(R"(<-?\d+>)"));
        const QString t = WithoutAccessMarks(shown);
        if (missing.match(t).hasMatch())
            return false;
        // A title bar shows a text without its access marks already: "EL & VÄRME" is the text "EL && VÄRME".
        if (texts_.contains(shown) || texts_.contains(shown.trimmed()))
            return true;
        if (texts_.contains(t) || texts_.contains(t.trimmed()))
            return true;
        const qsizetype n = t.size();
        std::vector<char> reached(static_cast<std::size_t>(n) + 1, 0);
        reached[0] = 1;
        for (qsizetype i = 0; i < n; ++i) {
            if (!reached[static_cast<std::size_t>(i)])
                continue;
            if (!t[i].isLetter())
                reached[static_cast<std::size_t>(i) + 1] = 1;
            const qsizetype maxEnd = std::min(n, i + longest_);
            for (qsizetype j = i + 1; j <= maxEnd; ++j) {
                if (j < n && t[j].isLetter() && t[j - 1].isLetter())
                    continue;  // a piece ends where a word ends
                if (texts_.contains(t.mid(i, j - i)))
                    reached[static_cast<std::size_t>(j)] = 1;
            }
            for (const FilledText& f : filled_) {
                if (!f.head.isEmpty() && !QStringView(t).sliced(i).startsWith(f.head))
                    continue;
                const QRegularExpressionMatch m =
                    f.pattern.match(t, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
                const qsizetype j = m.hasMatch() ? m.capturedEnd() : i;
                if (j > i && !(j < n && t[j].isLetter() && t[j - 1].isLetter()))
                    reached[static_cast<std::size_t>(j)] = 1;
            }
        }
        return reached[static_cast<std::size_t>(n)] != 0;
    }

private:
    // A language text with places (%1..%9) for numbers or names the program fills in: what stands in a
    // place is data and is not looked at. A place at the end takes the rest of the shown text.
    struct FilledText {
        QString head;  // the text before the first place, to skip the pattern quickly
        QRegularExpression pattern;
    };

    void addFilledText(const QString& t)
    {
        static const QRegularExpression place(QStringLiteral(R"(%[1-9])"));
        if (!place.match(t).hasMatch())
            return;
        const QStringList pieces = t.split(place);
        // A text of places and punctuation only ("%1: %2") would take any text; it binds nothing.
        if (!std::any_of(pieces.begin(), pieces.end(),
                         [](const QString& p) { return std::any_of(p.begin(), p.end(), [](QChar c) { return c.isLetter(); }); }))
            return;
        QString pattern;
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                pattern += k + 1 == pieces.size() && pieces[k].isEmpty() ? QStringLiteral("(.+)") : QStringLiteral("(.+?)");
            pattern += QRegularExpression::escape(pieces[k]);
        }
        filled_.push_back({pieces.front(), QRegularExpression(pattern)});
    }

    QSet<QString> texts_;
    qsizetype longest_ = 0;
    std::vector<FilledText> filled_;
};

namespace window_texts_detail {

inline QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

inline void collectMenu(const QList<QAction*>& actions, const QString& where, QStringList& found,
                        const LanguageTextSet& set)
{
    for (QAction* a : actions) {
        // Entries that show the user's own data (a property "DataText" set to true) hold no language text.
        if (a->isSeparator() || !a->isVisible() || a->property("DataText").toBool())
            continue;
        const QString name = a->objectName().isEmpty() ? where + QLatin1Char('/') + a->text() : a->objectName();
        if (!a->text().isEmpty() && !set.isBound(a->text()))
            found << name + QStringLiteral(": ") + a->text();
        if (QMenu* m = a->menu())
            collectMenu(m->actions(), name, found, set);
    }
}

inline void collectHeader(QHeaderView* header, const QString& where, QStringList& found, const LanguageTextSet& set)
{
    if (!header || header->isHidden() || !header->model())
        return;
    QAbstractItemModel* model = header->model();
    const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int s = 0; s < count; ++s) {
        if (header->isSectionHidden(s))
            continue;
        const QString t = model->headerData(s, header->orientation(), Qt::DisplayRole).toString();
        if (!t.isEmpty() && !set.isBound(t))
            found << where + QStringLiteral(" header %1: ").arg(s) + t;
    }
}

}  // namespace window_texts_detail

// The visible texts of the window that are not bound to a language text, as "control: text".
inline QStringList UnboundTexts(QWidget& window, const Texts& texts)
{
    using namespace window_texts_detail;
    const LanguageTextSet set(texts);
    QStringList found;
    auto check = [&](const QObject* o, const QString& text, const QString& what = QString()) {
        const QString t = plain(text);
        if (t.isEmpty() || set.isBound(t))
            return;
        QString name = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
        found << name + what + QStringLiteral(": ") + t;
    };
    check(&window, window.windowTitle(), QStringLiteral(" (title)"));
    // A control of a dialog the window holds (an editor, a result window) counts while that dialog is
    // on the screen. Qt 6.8, unlike 6.4, takes the hidden mark off a closed child dialog when its parent
    // is shown again without showing the dialog (isHidden() false, isVisible() false), so isVisibleTo()
    // alone would take in the controls of a dialog the user does not see.
    auto inClosedDialog = [&](const QWidget* w) {
        const QWidget* own = w->window();
        return own != window.window() && !qobject_cast<const QMenu*>(own) && !own->isVisible();
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Qt's inner parts are named "qt_..."; the tab bar of a tab widget is one of them.
        if (!w->isVisibleTo(&window) || inClosedDialog(w) || w->property("DataText").toBool()
            || (w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<QTabBar*>(w)))
            continue;
        if (w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            check(l, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Qt's own standard buttons carry Qt's translation.
            auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
            if (!box || box->standardButton(b) == QDialogButtonBox::NoButton)
                check(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            check(g, g->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i))
                    check(bar->parentWidget() ? bar->parentWidget() : bar, bar->tabText(i), QStringLiteral(" (tab)"));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                check(c, c->itemText(i), QStringLiteral(" (item %1)").arg(i));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly())
                check(e, e->text());
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            collectHeader(h, h->parentWidget() ? h->parentWidget()->objectName() : QString(), found, set);
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            collectMenu(m->actions(), m->objectName(), found, set);
        }
    }
    return found;
}

// A shipped language file of the source tree's data/Language folder ("Svenska.cod", "English.cod").
class ShippedLanguage {
public:
    explicit ShippedLanguage(const QString& file)
    {
        language_ = std::make_unique<Language>();
        language_->setParent(&parent_);
        QString name = file;
        loaded_ = language_->SetLanguage(name) == 2 && name.compare(file, Qt::CaseInsensitive) == 0;
    }
    bool loaded() const { return loaded_; }
    Language& language() { return *language_; }
    const Texts& texts() const { return *language_; }

private:
    class Parent : public LanguageParent {
    public:
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return QStringLiteral("kr"); }
        QString LanguageFolder() const override { return sourcePath(QStringLiteral("data/Language")); }
    };
    Parent parent_;
    std::unique_ptr<Language> language_;
    bool loaded_ = false;
};

// Saves a picture of a window as <name>.png in the folder KR7_SCREENSHOTS names, when it names one
// (for looking at the layout); the window is shown first.
// Under a window manager the whole screen, so that the picture shows the window over the main window;
// offscreen the window alone.
inline void SaveScreenGrab(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window.show();
    window.raise();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QDir().mkpath(folder);
    const bool screen = QGuiApplication::platformName() == QStringLiteral("xcb");
    const QPixmap picture = screen ? QGuiApplication::primaryScreen()->grabWindow(0) : window.grab();
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline void SaveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    window.show();
    QApplication::processEvents();  // the layout and the scroll bars settle first
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace kr7::testing
