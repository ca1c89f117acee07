/*
 * Builds a window of two pages and carries the source and the folder between the settings and the
 * controls. Form_Load, meant for each opening, fills the controls with their signals blocked and
 * then, if a source is chosen, calls Source_Option_Click, which shows that source's controls and
 * fills the list, for the folder source through Dir_TextBox_Change. Later clicks and edits reach
 * the same two methods through signals. The second page copies a place's name and position into
 * the first. Only ok writes to the settings; the position and the type of file stay in the window.
 */
#include "input/climate/sel_ort_added.h"

#include "model/climate/sveby16_places.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

// The settings, places, texts and prompt are held by reference and must outlive the window.
SelOrtAdded::SelOrtAdded(ProgramSettings& settings, const SVEBY16_DataClass& places, const Texts& texts,
                         Prompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), places_(places), texts_(texts), prompt_(prompt)
{
    setObjectName(QStringLiteral("Sel_ort_Added"));
    setProperty("Tag", 8393);
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("Pages"));

    // The main page.
    auto* main = new QWidget(pages);
    auto* g = new QGridLayout(main);
    // The two options exclude each other because they share the parent main; the file-type options
    // have the group box as parent and so form a group of their own.
    Source_Option[0] = Named(new QRadioButton(main), QStringLiteral("Source_Option_0"), 8394);
    Source_Option[1] = Named(new QRadioButton(main), QStringLiteral("Source_Option_1"), 8395);
    g->addWidget(Source_Option[0], 0, 0);
    g->addWidget(Source_Option[1], 0, 1);
    Dir_Label = Named(new QLabel(main), QStringLiteral("Dir_Label"), 8396);
    g->addWidget(Dir_Label, 1, 0);
    auto* dirRow = new QHBoxLayout;
    Dir_TextBox = Named(new QLineEdit(main), QStringLiteral("Dir_TextBox"));
    SelectDirectory = Named(new QPushButton(QStringLiteral("..."), main), QStringLiteral("SelectDirectory"));
    dirRow->addWidget(Dir_TextBox, 1);
    dirRow->addWidget(SelectDirectory);
    g->addLayout(dirRow, 2, 0, 1, 2);
    Filer_Label = Named(new QLabel(main), QStringLiteral("Filer_Label"));
    g->addWidget(Filer_Label, 3, 0);
    Filer_ListBox = Named(new QListWidget(main), QStringLiteral("Filer_ListBox"));
    Filer_ListBox->setProperty("DataText", true);
    g->addWidget(Filer_ListBox, 4, 0, 5, 1);
    // Without tracking, the viewport would report moves only while a mouse button is held. The
    // filter sits on the viewport because that is the widget which receives the list's mouse
    // events.
    Filer_ListBox->viewport()->setMouseTracking(true);
    Filer_ListBox->viewport()->installEventFilter(this);
    // The whole name of the entry under the pointer, in a pale yellow box over the list; it lies outside
    // the layout so that it can stand where the pointer is.
    Filename_Full = Named(new QLineEdit(main), QStringLiteral("Filename_Full"));
    Filename_Full->setProperty("DataText", true);
    Filename_Full->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }"));
    Filename_Full->resize(569, 25);
    Filename_Full->hide();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // The full name stays up for one second after the last move over an entry.
    Timer->setInterval(1000);

    auto* type = Named(new QGroupBox(main), QStringLiteral("TypeOfFile_Frame"), 9509);
    auto* t = new QVBoxLayout(type);
    t->addWidget(Named(new QRadioButton(type), QStringLiteral("DataType_Option_0"), 9506));
    t->addWidget(Named(new QRadioButton(type), QStringLiteral("DataType_Option_1"), 8399));
    g->addWidget(type, 4, 1);
    auto* position = new QGridLayout;
    position->addWidget(Named(new QLabel(main), QStringLiteral("Label3"), 9507), 0, 0);
    position->addWidget(Named(new QLabel(main), QStringLiteral("Label4"), 496), 0, 1);
    Lat_TextBox = Named(new QLineEdit(main), QStringLiteral("Lat_TextBox"));
    Long_TextBox = Named(new QLineEdit(main), QStringLiteral("Long_TextBox"));
    RefSite_TextBox = Named(new QLineEdit(main), QStringLiteral("RefSite_TextBox"));
    position->addWidget(Lat_TextBox, 1, 0);
    position->addWidget(Long_TextBox, 1, 1);
    position->addWidget(RefSite_TextBox, 2, 0, 1, 2);
    g->addLayout(position, 5, 1);
    FetchRef = Named(new QPushButton(main), QStringLiteral("FetchRef"), 9505);
    g->addWidget(FetchRef, 6, 1);
    // Row 7 holds nothing but the list, which spans rows 4 to 8, so it takes the spare height and
    // keeps the controls on the right together at the top.
    g->setRowStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Named(new QPushButton(QStringLiteral("?"), main), QStringLiteral("Command1")));
    auto* okButton = Named(new QPushButton(main), QStringLiteral("Ok"), 596);
    auto* cancelButton = Named(new QPushButton(main), QStringLiteral("Cancel"), 287);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    g->addLayout(buttons, 9, 0, 1, 2);
    // The main page must be added first: the code switches pages by index, 0 for this one and 1
    // for the places.
    pages->addWidget(main);

    // The page of the standard-climate places, over the whole window while it is shown.
    auto* placePage = Named(new QWidget(pages), QStringLiteral("FetchStandardRef"));
    auto* p = new QVBoxLayout(placePage);
    FetchStandardRef_List = Named(new QListWidget(placePage), QStringLiteral("FetchStandardRef_List"));
    FetchStandardRef_List->setProperty("DataText", true);
    p->addWidget(FetchStandardRef_List, 1);
    auto* placeButtons = new QHBoxLayout;
    FetchStandardRef_Ok = Named(new QPushButton(placePage), QStringLiteral("FetchStandardRef_Ok"), 596);
    auto* placeCancel = Named(new QPushButton(placePage), QStringLiteral("FetchStandardRef_Cancel"), 287);
    placeButtons->addStretch(1);
    placeButtons->addWidget(FetchStandardRef_Ok);
    placeButtons->addWidget(placeCancel);
    p->addLayout(placeButtons);
    pages->addWidget(placePage);

    auto* v = new QVBoxLayout(this);
    v->addWidget(pages);
    resize(640, 480);
    // Runs after both pages are complete, since it can only reach controls that exist.
    SetFormLanguageTexts(*this, texts);

    // A switch emits toggled twice, off for one option and on for the other; testing for on runs
    // the handler once. toggled, unlike clicked, also fires when the code checks an option, which
    // the fallback in Source_Option_Click relies on.
    for (QRadioButton* option : Source_Option)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Source_Option_Click();
        });
    connect(Dir_TextBox, &QLineEdit::textChanged, this, [this](const QString&) { Dir_TextBox_Change(); });
    // The timer repeats, so it is stopped at its first tick.
    connect(Timer, &QTimer::timeout, this, [this] {
        Filename_Full->hide();
        Timer->stop();
    });
    connect(SelectDirectory, &QPushButton::clicked, this, [this] {
        // Until the owner of the window sets a chooser, the button does nothing.
        if (!chooseFolder)
            return;
        // A changed text emits textChanged, which lists the new folder. A cancelled choice leaves
        // both the text and the list as they are.
        if (const std::optional<QString> folder = chooseFolder(texts_.Strings(6263), Dir_TextBox->text()))
            Dir_TextBox->setText(QDir::toNativeSeparators(*folder));
    });
    connect(FetchRef, &QPushButton::clicked, this, [this] {
        FetchStandardRef_List->clear();
        // Places are numbered from 1 and added in order, so row 0 of the list is place 1.
        for (std::int16_t i = 1; i <= places_.NrOfSite; ++i)
            FetchStandardRef_List->addItem(places_.SiteName(i, 0));
        // The list has just been refilled and nothing is chosen yet; the button appears once a row
        // becomes current.
        FetchStandardRef_Ok->setVisible(false);
        pages->setCurrentIndex(1);
    });
    connect(FetchStandardRef_List, &QListWidget::currentRowChanged, this,
            [this](int row) { FetchStandardRef_Ok->setVisible(row >= 0); });
    connect(FetchStandardRef_Ok, &QPushButton::clicked, this, [this] {
        pages->setCurrentIndex(0);
        const int row = FetchStandardRef_List->currentRow();
        if (row < 0)
            return;
        // Turns the list row back into the place number.
        const auto place = std::int16_t(row + 1);
        // As a Single is written in the locale's own form: up to seven significant digits.
        const QLocale locale = QLocale::system();
        Lat_TextBox->setText(PlainText(DynamicValue(places_.Latitude(place)), locale));
        Long_TextBox->setText(PlainText(DynamicValue(places_.Longitud(place)), locale));
        RefSite_TextBox->setText(FetchStandardRef_List->item(row)->text());
    });
    connect(placeCancel, &QPushButton::clicked, this, [this] { pages->setCurrentIndex(0); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { close(); });
}

void SelOrtAdded::Form_Load()
{
    // The window may have been closed with the page of places in front.
    pages->setCurrentIndex(0);
    // Emptied here because a source that selects neither option runs no handler that would do it.
    Filer_ListBox->clear();
    // Each opening starts afresh: the type of file and the reference place are stored nowhere.
    for (QLineEdit* box : {Lat_TextBox, Long_TextBox, RefSite_TextBox})
        box->clear();
    for (const char* name : {"DataType_Option_0", "DataType_Option_1"}) {
        auto* option = findChild<QRadioButton*>(QLatin1String(name));
        // An auto-exclusive group does not let its checked button be unchecked, so the exclusion
        // is lifted while the button is cleared.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    Timer->stop();
    Filename_Full->hide();
    {
        // The folder first: the workbook source lists the workbooks of the folder.
        const QSignalBlocker blockDir(Dir_TextBox);
        // With its signal blocked, the new text does not list files by the option left from the
        // last opening.
        Dir_TextBox->setText(settings_.CustomCimate_Dir);
        // The options are blocked too; otherwise checking one would run Source_Option_Click here
        // and again after the block.
        const QSignalBlocker block0(Source_Option[0]);
        const QSignalBlocker block1(Source_Option[1]);
        // A source the window does not know selects neither option.
        for (QRadioButton* option : Source_Option) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        if (settings_.CustomCimate_Source == 0 || settings_.CustomCimate_Source == 1)
            Source_Option[settings_.CustomCimate_Source]->setChecked(true);
    }
    // Called directly, since the blocked signals did not do it. The blockers are gone by now, so a
    // fallback to the other option works from here.
    if (Source_Option[0]->isChecked() || Source_Option[1]->isChecked())
        Source_Option_Click();
}

// The folder controls belong to source 0 only, yet the folder text is used by both: source 1 looks
// for its workbooks there while the box is hidden.
void SelOrtAdded::Source_Option_Click()
{
    const bool files = Source_Option[0]->isChecked();
    Dir_Label->setVisible(files);
    Dir_TextBox->setVisible(files);
    SelectDirectory->setVisible(files);
    if (files) {
        // Option 0 is checked at this point, which Dir_TextBox_Change needs in order to do
        // anything.
        Dir_TextBox_Change();
        Filer_Label->setText(texts_.Strings(8397));
        return;
    }
    Filer_Label->setText(texts_.Strings(8398));
    const QFileInfo folder(Dir_TextBox->text().trimmed());
    QStringList workbooks;
    if (!Dir_TextBox->text().trimmed().isEmpty() && folder.isDir())
        workbooks = QDir(folder.absoluteFilePath())
                        .entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // An empty folder text, a folder that does not exist and a folder without workbooks all end
    // here.
    if (workbooks.isEmpty()) {
        // No workbook to take data from: back to the folder's files.
        prompt_.message(texts_.Strings(6262), Buttons::Ok);
        // Checking the option emits toggled and so runs this method again for source 0, which sets
        // the controls, the caption and the list; nothing is left to do after it.
        Source_Option[0]->setChecked(true);
        return;
    }
    // A single workbook is listed too, so that the list never shows the folder's files under the
    // workbooks' caption.
    Filer_ListBox->clear();
    Filer_ListBox->addItems(workbooks);
}

void SelOrtAdded::Dir_TextBox_Change()
{
    // While the workbooks are listed, a change of the folder text must not replace them with
    // files.
    if (!Source_Option[0]->isChecked())
        return;
    // Cleared before the folder is tested, so a half-typed path shows an empty list and not the
    // files of the previous folder.
    Filer_ListBox->clear();
    Timer->stop();
    const QFileInfo folder(Dir_TextBox->text().trimmed());
    if (Dir_TextBox->text().trimmed().isEmpty() || !folder.isDir())
        return;
    const QDir dir(folder.absoluteFilePath());
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Given the list as parent, the item appends itself and is owned by the list.
        auto* item = new QListWidgetItem(name, Filer_ListBox);
        // The comparison minds letter case, although the sorting does not: a stored "visby.txt"
        // does not select "Visby.txt".
        if (name == settings_.CustomCimate_fileName)
            Filer_ListBox->setCurrentItem(item);
    }
}

// y alone decides the entry; x is fixed at 1, so the pointer may be anywhere across the row.
void SelOrtAdded::Filer_ListBox_MouseMove(int y)
{
    const QModelIndex index = Filer_ListBox->indexAt(QPoint(1, y));
    // Below the last entry nothing is changed, and a name already on show stays until the timer's
    // tick.
    if (!index.isValid())
        return;
    Filename_Full->setText(Filer_ListBox->item(index.row())->text());
    // The box is a child of the main page, so the list's corner is mapped into that page's
    // coordinates.
    const QPoint listTopLeft = Filer_ListBox->mapTo(Filename_Full->parentWidget(), QPoint(0, 0));
    // The box lines up with the list's left edge, a third of the list's height below the pointer:
    // with the list at 100, a height of 240 and y = 30 it stands at 210.
    Filename_Full->move(listTopLeft.x(), listTopLeft.y() + y + Filer_ListBox->height() / 3);
    Filename_Full->raise();
    Filename_Full->show();
    // Each move over an entry starts the second afresh, so the name does not vanish while the
    // pointer is moving.
    Timer->stop();
    Timer->start();
}

// The move is only observed: the base class's result is returned, so the list still handles the
// event itself.
bool SelOrtAdded::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Filer_ListBox->viewport() && event->type() == QEvent::MouseMove)
        Filer_ListBox_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return QWidget::eventFilter(watched, event);
}

// With neither option checked the stored source is kept, for example 7. The folder is stored as
// typed, for either source and without a test that it exists.
void SelOrtAdded::ok()
{
    if (Source_Option[0]->isChecked())
        settings_.CustomCimate_Source = 0;
    if (Source_Option[1]->isChecked())
        settings_.CustomCimate_Source = 1;
    settings_.CustomCimate_Dir = Dir_TextBox->text();
    close();
}

}  // namespace kr7
