#include "app/qt_prompt.h"

#include "app/windows/prompt_boxes.h"
#include "core/ui/window_stacking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QSpacerItem>

#include <algorithm>

namespace kr7 {

namespace {

QMessageBox::StandardButtons standardButtons(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// A box closed from its title bar gives the answer of its Cancel, or of its only "no" when it has none.
Answer toAnswer(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
    }
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

QString startPath(const FileChoice& c)
{
    // A pattern ("*.kr7") is no name: the filter shows the files it matches, the name field stays empty.
    if (c.fileName.isEmpty() || c.fileName.contains(QLatin1Char('*')) || c.fileName.contains(QLatin1Char('?')))
        return c.folder;
    return c.folder.isEmpty() ? c.fileName : QDir(c.folder).filePath(c.fileName);
}

// Keeps a box open until one of its buttons is pressed: its close (from the title bar, or Escape, which
// the program's windows take as their close) and Escape itself do nothing.
class OnlyItsButtons : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Brings the window a box belonged to back to the front when the box closes, whatever the window manager
// does with the focus then.
class BackInFront {
public:
    BackInFront(QWidget* owner, QPointer<QWidget>& last) : owner_(owner), last_(last) {}
    ~BackInFront()
    {
        if (owner_ && owner_->isVisible()) {
            owner_->raise();
            owner_->activateWindow();
        }
        last_ = owner_;
    }
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget>& last_;
};

// Widens a box to its title: a box as narrow as a short text has the window manager cut its title
// ("Read error (…t file)"). The room covers the title bar's buttons too.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    constexpr int TitleBarButtons = 140;
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Gives the toolkit's own file dialog room for the names of its side bar and for its columns: at the size
// it opens with, the side bar cuts "Computer" to "Com…" and the columns run off its right edge.
void fitFileDialog(QFileDialog& dialog)
{
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!splitter || !sidebar || !files)
        return;
    QHeaderView* header = files->header();
    for (int i = 0; i < header->count(); ++i)
        header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
    // The date column shows the dates as the system writes them, often wider than the toolkit's sample.
    constexpr int DateColumn = 3;
    constexpr int CellMargin = 16;
    if (header->count() > DateColumn) {
        const QString date = QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
        const int wide = files->fontMetrics().horizontalAdvance(date) + CellMargin;
        header->resizeSection(DateColumn, std::max(header->sectionSize(DateColumn), wide));
    }
    const int side = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                     sidebar->verticalScrollBar()->sizeHint().width() + CellMargin;
    const int list = header->length() + 2 * files->frameWidth() + files->verticalScrollBar()->sizeHint().width();
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    int width = side + list + splitter->handleWidth() + margins.left() + margins.right() + CellMargin;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    if (width > dialog.width())
        dialog.resize(width, dialog.height());
    const int total = std::max(dialog.width() - margins.left() - margins.right(), side + 1);
    splitter->setSizes({side, total - side - splitter->handleWidth()});
}

// While a file dialog is open, the boxes it shows itself (the question whether to replace a file) are
// widened to their titles as the program's own boxes are, and the dialog itself gets room for its names.
class FitsTheTitlesOfItsBoxes : public QObject {
public:
    FitsTheTitlesOfItsBoxes() { qApp->installEventFilter(this); }
    ~FitsTheTitlesOfItsBoxes() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && !box->property("titleFitted").toBool()) {
                box->setProperty("titleFitted", true);
                fitTitle(*box);
            }
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->property("roomFitted").toBool()) {
                dialog->setProperty("roomFitted", true);
                fitFileDialog(*dialog);
            }
        return false;
    }
};

}  // namespace

QString dialogFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        // The dialog reads the patterns from the last bracket of the description.
        const int open = description.lastIndexOf(QLatin1Char('('));
        if (description.endsWith(QLatin1Char(')')) && open >= 0)
            description = description.left(open).trimmed();
        entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

Answer QtPrompt::showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return showBox(text, buttons, icon, title, std::nullopt);
}

Answer QtPrompt::showQuestion(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              Answer defaultAnswer)
{
    return showBox(text, buttons, icon, title, defaultAnswer);
}

Answer QtPrompt::showBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                         std::optional<Answer> defaultAnswer)
{
    const BackInFront owner(this->owner(), lastOwner_);
    QMessageBox box(boxIcon(icon), title.isEmpty() ? programTitle() : title, text, standardButtons(buttons),
                    owner.owner());
    // Yes and No are a question's only answers: the box has no close of its own, so that Escape or the
    // title bar's close is never taken for a No, which would change what the question is about and let
    // the window that asked go on as if the user had chosen.
    OnlyItsButtons onlyButtons;
    if (buttons == Buttons::YesNo) {
        box.setWindowFlags((box.windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
        box.installEventFilter(&onlyButtons);
    }
    if (defaultAnswer)
        if (auto* preset = qobject_cast<QPushButton*>(box.button(standardButton(*defaultAnswer))))
            box.setDefaultButton(preset);
    fitTitle(box);
    return toAnswer(box.exec(), buttons);
}

namespace {

// Notes that a box was closed without one of its buttons: from its title bar or with Escape.
class CloseWatch : public QObject {
public:
    bool closed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            closed = true;
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            closed = true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int QtPrompt::chooseButton(const QString& text, const QStringList& buttonTexts, Icon icon, const QString& title,
                           int disabled)
{
    const BackInFront owner(this->owner(), lastOwner_);
    QMessageBox box(boxIcon(icon), title.isEmpty() ? programTitle() : title, text, QMessageBox::NoButton,
                    owner.owner());
    QList<QAbstractButton*> buttons;
    for (const QString& caption : buttonTexts)
        buttons << box.addButton(caption, QMessageBox::ActionRole);
    if (disabled >= 0 && disabled < buttons.size())
        buttons[disabled]->setEnabled(false);
    // The box can be closed from its title bar and with Escape: a message box without an escape button
    // refuses both. The escape button ends the box; the watch tells that no button was pressed.
    if (buttons.size() > 1)
        box.setEscapeButton(buttons[1]);
    CloseWatch watch;
    box.installEventFilter(&watch);
    fitTitle(box);
    box.exec();
    if (watch.closed)
        return Closed;
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

int QtPrompt::askQuestionBox(const QString& text, const QStringList& buttonTexts, int disabled)
{
    const BackInFront owner(this->owner(), lastOwner_);
    // The question and the warning put the main window's pointer back to the arrow: the user is to answer.
    if (parent_)
        parent_->unsetCursor();
    QuestionBox box(text, buttonTexts, owner.owner(), disabled);
    box.exec();
    return box.answer();
}

void QtPrompt::showWarningBox(const QString& heading, const QString& text, const QString& buttonText)
{
    const BackInFront owner(this->owner(), lastOwner_);
    if (parent_)
        parent_->unsetCursor();
    WarningBox box(heading, text, buttonText, owner.owner());
    box.exec();
}

namespace {

// A help box at its place, `at` being where its frame's top left goes; the whole box kept on the screen.
void PlaceAt(QWidget& box, QPoint at, const QScreen* screen)
{
    box.adjustSize();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = box.frameGeometry().size().expandedTo(box.size());
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    }
    box.move(at);
}

// The input windows' help box stands at the top left of the main window's client area (the area its
// child windows stand in), beside the window it helps with, which it leaves usable.
void PlaceAtTheMainWindowsTopLeft(QWidget& box, const QWidget* main, const QWidget* window)
{
    const QWidget* over = main ? main : window;
    if (!over)
        return;
    const auto* area = main ? main->findChild<QMdiArea*>() : nullptr;
    PlaceAt(box, area ? area->mapToGlobal(QPoint(0, 0)) : over->mapToGlobal(QPoint(0, 0)), over->screen());
}

// While a help box is open beside the window it helps with, Return and Escape typed into that window
// close the box and reach the window no further: also where the window manager left the keyboard with the
// window (the box takes it as it opens), the key meant for the box never presses the window's OK.
class KeysToTheBox : public QObject {
public:
    KeysToTheBox(QDialog& box, QWidget* window) : QObject(&box), box_(&box), window_(window)
    {
        setObjectName(QStringLiteral("KeysToTheBox"));
        qApp->installEventFilter(this);
    }
    ~KeysToTheBox() override { qApp->removeEventFilter(this); }
    void helping(QWidget* window) { window_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !box_ || !box_->isVisible() || !window_)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        box_->reject();
        return true;
    }

private:
    QPointer<QDialog> box_;
    QPointer<QWidget> window_;
};

}  // namespace

void QtPrompt::showHelpBox(const HelpBoxText& help)
{
    // A box that belonged to the main window while a modal window waits could not be reached.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* belongs = modal ? modal : parent_;
    if (infobox_ && infobox_->parentWidget() != belongs) {
        infobox_->close();
        infobox_ = nullptr;
    }
    // A box already open only shows the new text (and a new heading where the caller gives one); a box
    // loaded afresh takes the caller's heading and its place over the window it helps with.
    const bool open = infobox_ && infobox_->isVisible();
    if (!infobox_) {
        infobox_ = new HelpBox(QStringLiteral("Infobox"), belongs);
        infobox_->setWindowFlag(Qt::Tool);
        infobox_->setModal(false);
        infobox_->setAttribute(Qt::WA_DeleteOnClose);
        infobox_->setMainWindow(parent_);
    }
    infobox_->setHelp(help, open && !help.newHeading);
    if (!open) {
        // When the box closes, the window it helped with has the keyboard again.
        QPointer<QWidget> window = owner();
        QObject::disconnect(infobox_, &QDialog::finished, nullptr, nullptr);
        QObject::connect(infobox_, &QDialog::finished, infobox_, [window] {
            if (window && window->isVisible()) {
                window->raise();
                window->activateWindow();
            }
        });
        PlaceAtTheMainWindowsTopLeft(*infobox_, parent_, window);
        // Found by its name: the helper has no meta-object of its own that a typed search could tell.
        if (auto* keys = dynamic_cast<KeysToTheBox*>(
                infobox_->findChild<QObject*>(QStringLiteral("KeysToTheBox"), Qt::FindDirectChildrenOnly)))
            keys->helping(window);
        else
            new KeysToTheBox(*infobox_, window);
    }
    // In front, with the keyboard: Return or Escape closes it, not the window behind.
    infobox_->show();
    infobox_->raise();
    infobox_->activateWindow();
    infobox_->setFocus(Qt::ActiveWindowFocusReason);
}

void QtPrompt::showModalHelpBox(const HelpBoxText& help)
{
    const BackInFront owner(this->owner(), lastOwner_);
    HelpBox box(QStringLiteral("nci_box"), owner.owner());
    box.setMainWindow(parent_);
    box.setHelp(help);
    // At the top left of the screen of the window it waits over.
    const QScreen* screen = owner.owner() ? owner.owner()->screen() : QGuiApplication::primaryScreen();
    PlaceAt(box, screen ? screen->geometry().topLeft() : QPoint(0, 0), screen);
    box.exec();
}

std::optional<QString> QtPrompt::askText(const QString& text, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const BackInFront owner(this->owner(), lastOwner_);
    const QString value = QInputDialog::getText(owner.owner(), title.isEmpty() ? programTitle() : title, text,
                                                QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> QtPrompt::chooseFile(bool save, const FileChoice& c)
{
    const QString filter = dialogFilter(c.filter);
    const QStringList filters = filter.split(QStringLiteral(";;"));
    QString selected = c.filterIndex >= 0 && c.filterIndex < filters.size() ? filters[c.filterIndex] : QString();
    const BackInFront owner(this->owner(), lastOwner_);
    const FitsTheTitlesOfItsBoxes fitted;
    const QString path = save ? QFileDialog::getSaveFileName(owner.owner(), c.title, startPath(c), filter, &selected)
                              : QFileDialog::getOpenFileName(owner.owner(), c.title, startPath(c), filter, &selected);
    if (path.isEmpty())
        return std::nullopt;
    // The filter the user left chosen decides the kind of a file named without an extension.
    if (const qsizetype index = filters.indexOf(selected); index >= 0)
        tellChosenFilter(int(index));
    return path;
}

QWidget* QtPrompt::owner() const
{
    QWidget* opening = OpeningWindow(lastOwner_ && lastOwner_->isVisible() ? lastOwner_.data() : parent_);
    // A window that a modal one blocks asks nothing: the modal window does, also while the window manager
    // has not yet made it the active one.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && opening && opening != modal && !BelongsTo(*opening, *modal))
        return modal;
    return opening;
}

void QtPrompt::makeBeep()
{
    QApplication::beep();
}

}  // namespace kr7
