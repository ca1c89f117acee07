// The menu bar of the total-analysis window ("Arkiv", "Redigera", "Favoriter"), the printed report, the
// copies of the diagrams, and the window following a change of language.
#include "input/totalanalysis/total_analysis_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/picture_box.h"
#include "economy/measure_descriptions.h"
#include "economy/total/total_descriptions.h"
#include "economy/total/total_texts.h"
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/total_analysis_texts.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "output/reports/total_analysis_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace kr7 {

using measure_editor::Entry;
using namespace total_window_texts;

// The first matching kind of control decides which setter gets the caption: check boxes, radio
// buttons and push buttons all go through QAbstractButton, while menus and group boxes take a
// title. An object of another kind is left as it is, without an error.
void total_window_texts::putCaption(QObject* control, const Texts& texts, int text, int entry)
{
    const QString caption = Entry(texts, text, entry);
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(caption);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setText(caption);
    else if (auto* m = qobject_cast<QMenu*>(control))
        m->setTitle(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(caption);
}

// Captions handed over here are the ones followLanguage puts again through captions_.putAll. A
// text that depends on state, such as a checked button or a row number, has to be renewed there
// separately.
void TotalAnalys::keepCaption(QObject* control, int text, int entry)
{
    captions_.keep(control, c_.texts, text, entry);
}

// Creates the three menus and the panel for the favourites. The favourites menu is still empty
// afterwards; buildFavouriteMenu fills it and needs favMenu_ from here.
void TotalAnalys::buildMenus(QVBoxLayout* layout)
{
    const Texts& t = c_.texts;
    // One drawing surface, owned by the window and never placed in its layout, serves both
    // CopyDiagram and the printed report. Each of them gets the fixed size set here, whatever the
    // size of the window.
    PictureX = std::make_unique<PictureBox>();
    PictureX->setObjectName(QStringLiteral("PictureX"));
    PictureX->resize(TotalDiagramWidth, TotalDiagramHeight);

    auto* bar = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    // MNUAdminFavorits_Click finds the bar again through the window's layout and puts the panel
    // just below it.
    layout->setMenuBar(bar);
    // An entry whose caption is a whole language text.
    auto whole = [this, &t](QMenu* menu, const char* name, int text, auto handler) {
        QAction* a = Named(menu->addAction(t.Strings(text)), QString::fromLatin1(name), text);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // An entry whose caption is one entry of a text of several.
    auto piece = [this](QMenu* menu, const char* name, int text, int entry, auto handler) {
        // The action is created without a caption; keepCaption gets the text number and the entry
        // number.
        QAction* a = Named(menu->addAction(QString()), QString::fromLatin1(name));
        keepCaption(a, text, entry);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    fileMenu_ = Named(bar->addMenu(t.Strings(FileMenuText)), QStringLiteral("MNU_File"), FileMenuText);
    piece(fileMenu_, "mnuLoad", MenusText, 3, [this] { mnuLoad_Click(); });
    piece(fileMenu_, "MnusaveAs", MenusText, 4, [this] { MnusaveAs_Click(); });
    piece(fileMenu_, "Mnusave", MenusText, 5, [this] { Mnusave_Click(); });
    separator(fileMenu_, "MNUhl1");
    // Shown, and never available.
    whole(fileMenu_, "MNUImportText", ImportTextText, [] {})->setEnabled(false);
    separator(fileMenu_, "MNUh2");
    // Printing needs both an engine and a header function. This is settled once, when the menu is
    // built, and the handler tests both again.
    whole(fileMenu_, "MNU_Print_Report", PrintReportText, [this] { MNU_Print_Report_Click(); })
        ->setEnabled(c_.printEngine != nullptr && bool(c_.header));
    separator(fileMenu_, "MNUh4");
    piece(fileMenu_, "MNUOptions", OptionsText, 9, [this] { MNUOptions_Click(); });
    piece(fileMenu_, "MNUPriser", PricesText, 6, [this] { MNUPriser_Click(); });
    piece(fileMenu_, "MNUBrukstioder", MenusText, 6, [this] { MNUBrukstioder_Click(); });
    // The profitability calculator on the measures the working copy has chosen.
    whole(fileMenu_, "MNUCalcyl", 8663, [this] {
        if (c_.openCalcyl)
            c_.openCalcyl(work_);
    })->setEnabled(bool(c_.openCalcyl));
    separator(fileMenu_, "MNUh3");
    piece(fileMenu_, "MNUExit", MenusText, 7, [this] { MNUExit_Click(); });

    // The three diagrams onto the clipboard, while the working copy holds results.
    editMenu_ = Named(bar->addMenu(t.Strings(EditMenuText)), QStringLiteral("MNUEdit"), EditMenuText);
    static const char* copyNames[] = {"MNU_Copy_Total", "MNU_Copy_BA_Energy", "MNU_Copy_BA_Costs"};
    // The position k ties together the object name, the caption and the diagram, so the three
    // orders must agree. For k = 1 the entry is MNU_Copy_BA_Energy with text CopyDiagramTexts + 1,
    // and CopyDiagram casts 1 to TotalDiagram.
    for (int k = 0; k < 3; ++k)
        copies_[std::size_t(k)] = whole(editMenu_, copyNames[k], CopyDiagramTexts + k, [this, k] { CopyDiagram(k); });
    // The working copy can gain or lose results after the menu is built, so the entries are tested
    // again each time the menu opens.
    connect(editMenu_, &QMenu::aboutToShow, this, [this] { refreshCopies(); });
    refreshCopies();

    favMenu_ = Named(bar->addMenu(t.Strings(FavouritesText)), QStringLiteral("mnuFav"), FavouritesText);
    buildFavouritesPanel();
}

// Builds the menu anew from the favourites' lists. Each entry carries its index, not its name, so
// the menu must be rebuilt when favourites are added or removed: with three favourites and the
// first deleted, the old entry 1 would mean what is now at 0.
void TotalAnalys::buildFavouriteMenu()
{
    // Clearing also deletes the old actions that belong to the menu, and their connections with
    // them.
    favMenu_->clear();
    for (int i = 0; i < FavouriteCount(); ++i) {
        QAction* a = favMenu_->addAction(shownFavouriteName(i));
        a->setObjectName(QStringLiteral("mnuSubItem_%1").arg(i));
        // A favourite of the user's own shows the name the user gave it.
        bool standard = false;
        // The stored name decides, not the file: a standard package under a name the user typed
        // counts as the user's own. Without settings no name counts as standard.
        for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant() && c_.settings; ++k)
            standard = standard || FavouriteNames[i] == c_.settings->TotalAnalys_StdFav_Name(k);
        a->setProperty("DataText", !standard);
        connect(a, &QAction::triggered, this, [this, i] { mnuSubItem_Click(i); });
    }
    favMenu_->addSeparator()->setObjectName(QStringLiteral("mnuRow_2_1"));
    QAction* admin = Named(favMenu_->addAction(c_.texts.Strings(AdministerText)), QStringLiteral("MNUAdminFavorits"),
                           AdministerText);
    connect(admin, &QAction::triggered, this, [this] { MNUAdminFavorits_Click(); });
}

// Standard favourites are stored under their standard name but shown in the language in use: a
// stored name equal to standard name 2 gives entry 2 of StandardFavouritesText. Other names come
// back unchanged, and an index outside the list gives an empty string.
QString TotalAnalys::shownFavouriteName(int i) const
{
    const QString name = FavouriteNames.value(i);
    if (c_.settings)
        for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant(); ++k)
            if (name == c_.settings->TotalAnalys_StdFav_Name(k))
                return Entry(c_.texts, StandardFavouritesText, k);
    return name;
}

void TotalAnalys::refreshCopies()
{
    for (QAction* copy : copies_)
        if (copy)
            copy->setEnabled(work_.AntalImplementeringar > 0);
}

// Entry and argument are remembered so that followLanguage can compose the same title again. A
// negative entry selects the plain window title, and the argument is then not shown.
void TotalAnalys::setTitle(int entry, const QString& arg)
{
    titleEntry_ = entry;
    titleArg_ = arg;
    setWindowTitle(entry < 0 ? c_.texts.Strings(9348) : Entry(c_.texts, CaptionsText, entry).arg(arg));
}

void TotalAnalys::HideOptionPanels()
{
    priceFrame_->hide();
    options_->hide();
    lifeFrame_->hide();
}

// Repeats the test of refreshCopies and bounds the number before it is cast to TotalDiagram.
// Whatever PictureX held before is drawn over.
void TotalAnalys::CopyDiagram(int which)
{
    if (work_.AntalImplementeringar <= 0 || which < 0 || which > 2)
        return;
    DrawTotalDiagram(*PictureX, static_cast<TotalDiagram>(which), work_, c_.texts);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(PictureX->picture());
}

void TotalAnalys::MNU_Print_Report_Click()
{
    if (!c_.printEngine || !c_.header)
        return;
    // The descriptions take the analysis' own lines about each measure: they go into a copy, so the
    // report changes nothing of the analysis.
    TotalAnalysClass printed = work_;
    // Without a measureBuilding function the building, the room types and their names stay at the
    // context's defaults, and the report is still printed.
    MeasureDescriptionContext context;
    if (c_.measureBuilding) {
        const MeasureEditorBuilding b = c_.measureBuilding();
        context.building = b.costs;
        context.roomTypes = b.roomTypes;
        context.roomTypeName = b.roomTypeName;
    }
    context.shownMeasures = work_.AntalÅtgärder;
    // The lines are written into the analysis passed to the callback, which is why the report is
    // given the copy and not work_.
    context.SetStrings = [](TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m) { SetStrings(a, m); };
    Printer& printer = c_.printEngine->printer();
    try {
        PrintTotalAnalysMeasures(*c_.printEngine, c_.header(), printed, context, c_.texts, *PictureX);
    } catch (const std::exception& e) {
        // A measure that can't be described ends the report; nothing half printed goes on.
        if (printer.jobActive())
            printer.KillDoc();
        // The print job is dropped before the message opens, so it isn't left pending while the
        // user reads. The failure may also come before any job has started, hence the test of
        // jobActive.
        c_.prompt.message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Exclamation);
    }
}

void TotalAnalys::MNUExit_Click()
{
    // As the close box: the closing asks about measures changed in the editor.
    close();
}

// Puts the kept captions first, then the texts composed from the window's state, which a stored
// text number alone can't restore.
void TotalAnalys::followLanguage()
{
    captions_.putAll(c_.texts);
    setTitle(titleEntry_, titleArg_);
    // Each button has two neighbouring entries, unchecked and then checked: button 2 takes entry 4
    // when unchecked and 5 when checked.
    for (int i = 0; i < 4; ++i)
        lowestRentAct_[std::size_t(i)]->setText(
            Entry(c_.texts, RentCaptionsText, 2 * i + (lowestRentAct_[std::size_t(i)]->isChecked() ? 1 : 0)));
    // Rows are numbered from 1 on screen, so row 0 reads 1 after the caption.
    for (int r = 0; r < int(lifeRows_.size()); ++r)
        lifeRows_[std::size_t(r)].label->setText(Entry(c_.texts, LivesText, 3) + QString::number(r + 1));
    buildFavouriteMenu();
    {
        // Under the mark the translated names aren't taken for the user's edits and stored. The
        // items are changed in place, which keeps the current row.
        const auto mark = favMark_.set();
        for (int k = 0; k < stdList_->count(); ++k)
            stdList_->setItemText(k, Entry(c_.texts, StandardFavouritesText, k));
        // The list is filled only when the panel is opened, so its length can differ from the
        // number of favourites. These items must be renewed before FavoritLista_Click, which
        // copies the name box from the current item.
        for (int i = 0; i < favList_->count() && i < FavouriteCount(); ++i)
            favList_->item(i)->setText(shownFavouriteName(i));
    }
    // The favourite shown in the panel, under its name in the language chosen now.
    if (!adminFav_->isHidden() && favList_->currentRow() >= 0)
        FavoritLista_Click();
    if (!running())
        SetData();
    // The lines of a finished stepwise run, in the language chosen now.
    if (analysed_ && stepwise_ && work_.AntalImplementeringar > 0) {
        summary_->setText(RunSummary(work_, c_.texts));
        // The time comes from the stored finishedSeconds_, so a change of language doesn't alter
        // the figure shown for the run.
        progress_->setText(FinishedLine(work_, finishedSeconds_, combined_ != nullptr, c_.texts));
    }
}

}  // namespace kr7
