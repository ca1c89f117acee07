// The measure list of the total-analysis window from "Totalanalys", case by case: deleting, copying and
// opening measures and which commands follow the list's current line; the new order built in the sort
// panel; the measure-package templates of "Arkiv"; the favourites panel of "Favoriter".
#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_rules.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace kr7 {
namespace {

class TotalWindowListEdits : public testing::LanguageChoosingProgram {
protected:
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The window from "Totalanalys" on an analysis of the named measures, in Swedish.
    TotalAnalys& open(const QStringList& names, const char* language = "Svenska.cod")
    {
        choose("MNUFile_new1");
        QString file = QString::fromLatin1(language);
        EXPECT_EQ(app->settings().Language().SetLanguage(file), 2);
        TotalAnalysClass& a = analysis();
        testing::SetNamedMeasures(a, names);
        for (int m = 1; m <= names.size(); ++m)
            a.Åtgärd(m).kostnad = static_cast<float>(100 * m);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    QListWidget* list(TotalAnalys& w) { return control<QListWidget>(w, QStringLiteral("MeasureList")); }
    QPushButton* button(TotalAnalys& w, const char* name) { return control<QPushButton>(w, QString::fromUtf8(name)); }
    QAction* action(TotalAnalys& w, const char* name)
    {
        QAction* a = w.findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    static QStringList names(const TotalAnalysClass& a) { return testing::MeasureNames(a); }
    QStringList rows(TotalAnalys& w)
    {
        QStringList out;
        for (int r = 0; r < list(w)->count(); ++r)
            out << list(w)->item(r)->text();
        return out;
    }

    void leave(TotalAnalys& w)
    {
        prompt.answer(Answer::No);
        button(w, "Cancel")->click();
        prompt.clear();
    }
};

// While a measure is being edited the window behind takes no click: a delete there would move the next
// measure into the place the editor's Ok writes, and that measure would be lost.
TEST_F(TotalWindowListEdits, TheWindowBehindAnOpenEditorTakesNoClickAndNoMeasureIsLost)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    list(w)->setCurrentRow(2);
    button(w, "Edit")->click();
    TotalAnalysÅtgärd* e = w.measureEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    list(w)->setCurrentRow(0);
    prompt.clear();
    prompt.answer(Answer::Yes);
    // Clicks as the window system gives them to the window, at the buttons' places.
    for (const char* command : {"Delete", "Clone_Command"}) {
        QPushButton* b = button(w, command);
        ASSERT_TRUE(b->isVisible()) << command;
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, b->rect().center()));
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
    control<QLineEdit>(*e, QStringLiteral("Namn"))->setText(QStringLiteral("C2"));
    control<QPushButton>(*e, QStringLiteral("Ok"))->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C2"),
                                                   QStringLiteral("D")}));
    leave(w);
}

// Delete and copy act on the line that has the focus, after a Yes.
TEST_F(TotalWindowListEdits, DeleteAndCopyActOnTheCurrentLine)
{
    struct Case {
        const char* what;
        QStringList before;
        int current;             // the line with the focus
        QList<int> selectedToo;  // further selected lines
        const char* command;
        QStringList after;
    };
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList abcd{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const Case cases[] = {
        {"delete the first of three", abc, 0, {}, "Delete", {QStringLiteral("B"), QStringLiteral("C")}},
        {"delete the only one", {QStringLiteral("A")}, 0, {}, "Delete", {}},
        {"copy the second of four", abcd, 1, {}, "Clone_Command",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}},
        {"delete with three selected", abcd, 2, {0, 3}, "Delete", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}},
        {"copy with two selected", abc, 0, {2}, "Clone_Command",
         {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalAnalys& w = open(c.before);
        list(w)->setCurrentRow(c.current);
        for (int r : c.selectedToo)
            list(w)->item(r)->setSelected(true);
        prompt.answer(Answer::Yes);
        button(w, c.command)->click();
        EXPECT_EQ(names(w.workingCopy()), c.after);
        EXPECT_EQ(w.workingCopy().AntalÅtgärder, c.after.size());
        EXPECT_EQ(list(w)->count(), c.after.size());
        for (int k = 1; k <= c.after.size(); ++k) {
            EXPECT_EQ(rows(w)[k - 1], QStringLiteral("%1 - %2").arg(k).arg(c.after[k - 1]));
            EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->nr, k);
        }
        EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"))->text(), QString::number(c.after.size()));
        // Nothing reaches the program's analysis before the window's OK.
        EXPECT_EQ(names(analysis()), c.before);
        leave(w);
    }
}

TEST_F(TotalWindowListEdits, ACopyHoldsTheSameContentAsItsOriginal)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    list(w)->setCurrentRow(1);
    prompt.answer(Answer::Yes);
    button(w, "Clone_Command")->click();
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Klona!"));
    const TotalAnalysClass& a = w.workingCopy();
    EXPECT_FLOAT_EQ(a.Åtgärder.at(2)->kostnad, 200);
    EXPECT_FLOAT_EQ(a.Åtgärder.at(3)->kostnad, 200);
    EXPECT_FLOAT_EQ(a.Åtgärder.at(4)->kostnad, 300);
    EXPECT_FLOAT_EQ(a.Åtgärder.at(5)->kostnad, 400);
    // The answer No leaves the list as it is.
    list(w)->setCurrentRow(0);
    prompt.answer(Answer::No);
    button(w, "Delete")->click();
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Ta bort!"));
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du ta bort åtgärd nr 1 (A)"));
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, 5);
    leave(w);
}

// Without a current line the list's commands do nothing and ask nothing; Change and Copy show only
// while there is one.
TEST_F(TotalWindowListEdits, WithoutACurrentLineTheCommandsDoNothing)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B")});
    list(w)->setCurrentRow(1);
    EXPECT_TRUE(button(w, "Edit")->isVisible());
    EXPECT_TRUE(button(w, "Clone_Command")->isVisible());
    list(w)->setCurrentRow(-1);
    EXPECT_FALSE(button(w, "Edit")->isVisible());
    EXPECT_FALSE(button(w, "Clone_Command")->isVisible());
    EXPECT_TRUE(button(w, "Delete")->isVisible());
    prompt.clear();
    button(w, "Delete")->click();
    button(w, "Edit")->click();
    button(w, "Clone_Command")->click();
    emit list(w)->itemDoubleClicked(nullptr);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(w.measureEditor() == nullptr || !w.measureEditor()->isVisible());
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    leave(w);
}

// "Lägg till" opens the editor on the number after the last measure, also on an empty list; the new
// measure comes with the editor's OK.
TEST_F(TotalWindowListEdits, AddOpensTheEditorAfterTheLastMeasure)
{
    for (const QStringList& before : {QStringList{}, QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}}) {
        SCOPED_TRACE(before.size());
        TotalAnalys& w = open(before);
        // Change and Copy show only while a line stands chosen, from the opening on.
        EXPECT_EQ(button(w, "Edit")->isVisible(), !before.isEmpty());
        EXPECT_EQ(button(w, "Clone_Command")->isVisible(), !before.isEmpty());
        button(w, "Add")->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(e->ÅtgärdsNr, before.size() + 1);
        EXPECT_EQ(e->NewItem, 1);
        EXPECT_EQ(w.workingCopy().AntalÅtgärder, before.size());
        control<QLineEdit>(*e, QStringLiteral("Namn"))->setText(QStringLiteral("Ny"));
        control<QPushButton>(*e, QStringLiteral("Ok"))->click();
        EXPECT_EQ(w.workingCopy().AntalÅtgärder, before.size() + 1);
        EXPECT_EQ(names(w.workingCopy()).last(), QStringLiteral("Ny"));
        EXPECT_EQ(list(w)->count(), before.size() + 1);
        leave(w);
    }
}

// The new order of the sort panel, case by case.
TEST_F(TotalWindowListEdits, TheSortPanelsNewOrder)
{
    struct Step {
        int button;  // 0 ">", 1 "<"
        QList<int> lines;
    };
    struct Case {
        const char* what;
        QList<Step> steps;
        QStringList after;
    };
    const Case cases[] = {
        {"C first", {{0, {2}}}, {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}},
        {"A and C together", {{0, {0, 2}}}, {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}},
        {"B there and back", {{0, {1}}, {1, {0}}}, {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}},
        {"nothing selected", {{0, {}}, {1, {}}}, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {"nothing moved", {}, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {"all in reverse", {{0, {2}}, {0, {1}}, {0, {0}}}, {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        button(w, "Sort")->click();
        auto* to = control<QListWidget>(w, QStringLiteral("ÅtgärderList_To"));
        EXPECT_EQ(to->count(), 0);
        // Choosing a line does not bring "Ändra" back while the panel is open.
        list(w)->setCurrentRow(1);
        EXPECT_FALSE(button(w, "Edit")->isVisible());
        list(w)->setCurrentRow(-1);
        for (const Step& s : c.steps) {
            QListWidget* from = s.button == 0 ? list(w) : to;
            from->clearSelection();
            for (int r : s.lines)
                from->item(r)->setSelected(true);
            button(w, s.button == 0 ? "CommandMove_0" : "CommandMove_1")->click();
        }
        button(w, "SortOk")->click();
        EXPECT_EQ(names(w.workingCopy()), c.after);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->nr, k);
            EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->Parent, &w.workingCopy());
            EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(k)->kostnad, 100.0f * (c.after[k - 1][0].unicode() - u'A' + 1));
        }
        EXPECT_EQ(rows(w)[0], QStringLiteral("1 - ") + c.after[0]);
        // Opened again, after the moves of an Avbryt, the new list starts empty and the order is kept.
        button(w, "Sort")->click();
        list(w)->item(0)->setSelected(true);
        button(w, "CommandMove_0")->click();
        button(w, "CommandCancel")->click();
        EXPECT_EQ(names(w.workingCopy()), c.after);
        EXPECT_EQ(list(w)->count(), 3);
        button(w, "Sort")->click();
        EXPECT_EQ(to->count(), 0);
        EXPECT_EQ(list(w)->count(), 3);
        button(w, "CommandCancel")->click();
        leave(w);
    }
}

// The lines chosen in the measure list before "Sortera" stay chosen in the panel: ">" moves them at once.
TEST_F(TotalWindowListEdits, TheLinesChosenBeforeSortingMoveAtOnce)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    list(w)->clearSelection();
    list(w)->item(2)->setSelected(true);
    button(w, "Sort")->click();
    button(w, "CommandMove_0")->click();
    auto* to = control<QListWidget>(w, QStringLiteral("ÅtgärderList_To"));
    ASSERT_EQ(to->count(), 1);
    EXPECT_EQ(list(w)->count(), 2);
    button(w, "SortOk")->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    leave(w);
}

// "Arkiv": the template dialogs, the file name kept with the analysis and the caption.
TEST_F(TotalWindowListEdits, TheTemplateCommandsOfArkiv)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B")});
    const QString caption = w.windowTitle();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paket å.tot"));
    const QString projectFolder = app->settings().Adress().Project()->Dir;

    // Save on a package never saved asks for a name first; the caption then names the file.
    action(w, "MNUPriser")->trigger();
    EXPECT_TRUE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
    prompt.clear();
    prompt.file(path);
    action(w, "Mnusave")->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].kind, testing::ScriptedPrompt::Kind::Save);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Spara Totalmall som .."));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Totalanalys : ") + path);
    EXPECT_EQ(w.workingCopy().SparaMall_filnamn, path);
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());

    // Save again writes the same file without a dialog.
    w.workingCopy().Åtgärder.at(1)->Namn = QStringLiteral("A2");
    prompt.clear();
    action(w, "Mnusave")->trigger();
    EXPECT_TRUE(prompt.shown().empty());

    // A cancelled Open changes nothing but remembers that a template was asked for.
    action(w, "MNUOptions")->trigger();
    prompt.clear();
    prompt.file(std::nullopt);
    action(w, "mnuLoad")->trigger();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].kind, testing::ScriptedPrompt::Kind::Open);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Hämta Totalmall"));
    EXPECT_EQ(prompt.shown()[0].folder, projectFolder);
    EXPECT_EQ(prompt.shown()[0].choices.value(0), QStringLiteral("*.tot"));
    EXPECT_TRUE(prompt.shown()[0].choices.value(1).contains(QStringLiteral("*.tot")));
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));

    // Open reads the package back; the caption is not changed by it.
    action(w, "mnuSubItem_6")->trigger();  // another package in between
    ASSERT_EQ(w.workingCopy().AntalÅtgärder, 5);
    w.setWindowTitle(caption);
    prompt.file(path);
    action(w, "mnuLoad")->trigger();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
    EXPECT_EQ(rows(w), (QStringList{QStringLiteral("1 - A2"), QStringLiteral("2 - B")}));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(w.workingCopy().SparaMall_filnamn, path);

    // A file that is no template says so and leaves the package.
    const QString bad = dir.filePath(QStringLiteral("trasig.tot"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inte en mall");
    }
    prompt.clear();
    prompt.file(bad);
    action(w, "mnuLoad")->trigger();
    EXPECT_TRUE(prompt.showed(bad));
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));
    EXPECT_EQ(w.workingCopy().SparaMall_filnamn, path);
    leave(w);
}

// The favourites panel: a reset from ten favourites to seven takes the three last items off the menu.
TEST_F(TotalWindowListEdits, AResetFromTenFavouritesLeavesSevenMenuItems)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    action(w, "MNUAdminFavorits")->trigger();
    for (int i = 0; i < 3; ++i)
        button(w, "AddFav")->click();
    button(w, "AdminFavoritsClose")->click();
    QMenu* fav = w.findChild<QMenu*>(QStringLiteral("mnuFav"));
    ASSERT_NE(fav, nullptr);
    EXPECT_EQ(fav->actions().size(), 12);
    EXPECT_EQ(fav->actions()[9]->text(), QStringLiteral("Ny favorit"));
    // A new favourite does nothing when chosen.
    prompt.clear();
    action(w, "mnuSubItem_9")->trigger();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(names(w.workingCopy()), QStringList{QStringLiteral("A")});

    action(w, "MNUAdminFavorits")->trigger();
    prompt.answer(Answer::Yes);
    button(w, "Reset")->click();
    EXPECT_EQ(w.FavouriteCount(), 7);
    EXPECT_EQ(fav->actions().size(), 12) << "the menu follows only at closing";
    button(w, "AdminFavoritsClose")->click();
    ASSERT_EQ(fav->actions().size(), 9);
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("mnuSubItem_7")), nullptr);
    EXPECT_EQ(fav->actions()[6]->text(), QStringLiteral("5 Bergvärmepumpar"));
    EXPECT_EQ(fav->actions()[8]->text(), QStringLiteral("Administrera"));
    leave(w);
}

// Renaming: Enter in the name box shows the list again with the last favourite; a standard package
// chosen keeps the name until the name box is edited.
TEST_F(TotalWindowListEdits, RenamingAFavouriteAndPointingItAtAnotherPackage)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    action(w, "MNUAdminFavorits")->trigger();
    auto* favList = control<QListWidget>(w, QStringLiteral("FavoritLista"));
    auto* name = control<QLineEdit>(w, QStringLiteral("FavÅText"));
    auto* standard = control<QComboBox>(w, QStringLiteral("StdÅtgärdslist"));
    favList->setCurrentRow(2);
    standard->setCurrentIndex(5);
    EXPECT_EQ(w.favouriteFiles()[2], QStringLiteral("¤SSA"));
    EXPECT_EQ(w.favouriteNames()[2], QStringLiteral("Standardanalys nybyggda kontor"));
    EXPECT_EQ(favList->item(2)->text(), QStringLiteral("Standardanalys nybyggda kontor"));
    name->setFocus();
    name->setText(QStringLiteral("Skolor"));
    EXPECT_EQ(w.favouriteNames()[2], QStringLiteral("Skolor"));
    emit name->returnPressed();
    emit name->editingFinished();
    EXPECT_EQ(favList->currentRow(), 6);
    EXPECT_EQ(favList->item(2)->text(), QStringLiteral("Skolor"));
    button(w, "AdminFavoritsClose")->click();
    EXPECT_EQ(action(w, "mnuSubItem_2")->text(), QStringLiteral("Skolor"));
    leave(w);
}

// Only "Ny lista" lends a line to a drag, and then its current line as plain text, to be moved; neither
// list takes a drop, so a drag changes neither and only the buttons move lines.
TEST_F(TotalWindowListEdits, OnlyTheNewListLendsItsCurrentLineAsTextToADrag)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    button(w, "Sort")->click();
    auto* to = control<QListWidget>(w, QStringLiteral("ÅtgärderList_To"));
    // A click on B: B alone is chosen.
    list(w)->clearSelection();
    list(w)->item(1)->setSelected(true);
    button(w, "CommandMove_0")->click();
    ASSERT_EQ(to->count(), 1);
    to->setCurrentRow(0);
    EXPECT_EQ(to->dragDropMode(), QAbstractItemView::DragOnly);
    EXPECT_EQ(to->defaultDropAction(), Qt::MoveAction);
    EXPECT_FALSE(to->acceptDrops());
    EXPECT_EQ(list(w)->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_FALSE(list(w)->acceptDrops());
    std::unique_ptr<QMimeData> dragged(to->model()->mimeData({to->model()->index(0, 0)}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(dragged->text(), QStringLiteral("2 - B"));
    button(w, "SortOk")->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(to->dragDropMode(), QAbstractItemView::NoDragDrop);
    leave(w);
}

// "Ändra" opens the editor on the current line's measure with the analysis's choice of service-life
// colours; "Lägg till" leaves that choice as the editor holds it.
TEST_F(TotalWindowListEdits, ChangeOpensTheCurrentMeasureWithTheServiceLifeColours)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    w.workingCopy().AnvändBrukstidsfärg = 1;
    list(w)->setCurrentRow(2);
    list(w)->item(0)->setSelected(true);
    button(w, "Edit")->click();
    TotalAnalysÅtgärd* e = w.measureEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->ÅtgärdsNr, 3);
    EXPECT_EQ(e->NewItem, 0);
    EXPECT_EQ(e->AnvändBrukstidsfärg, 1);
    EXPECT_EQ(control<QLineEdit>(*e, QStringLiteral("Namn"))->text(), QStringLiteral("C"));
    control<QPushButton>(*e, QStringLiteral("Cancel"))->click();
    w.workingCopy().AnvändBrukstidsfärg = 0;
    button(w, "Add")->click();
    EXPECT_EQ(e->AnvändBrukstidsfärg, 1);
    EXPECT_EQ(e->ÅtgärdsNr, 4);
    control<QPushButton>(*e, QStringLiteral("Cancel"))->click();
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, 3);
    leave(w);
}

// A full analysis says so for "Lägg till" and "Skapa kopia" and keeps its measures.
TEST_F(TotalWindowListEdits, AFullAnalysisSaysSoWhenAMeasureIsAddedOrCopied)
{
    QStringList many;
    for (int k = 1; k <= total_window::MaxMeasures; ++k)
        many << QStringLiteral("M%1").arg(k);
    TotalAnalys& w = open(many);
    ASSERT_EQ(w.workingCopy().AntalÅtgärder, total_window::MaxMeasures);
    const QString full = QStringLiteral("Analysen rymmer högst %1 åtgärder: ta bort en åtgärd först.").arg(total_window::MaxMeasures);
    for (const char* command : {"Add", "Clone_Command"}) {
        SCOPED_TRACE(command);
        list(w)->setCurrentRow(3);
        prompt.clear();
        button(w, command)->click();
        ASSERT_EQ(prompt.shown().size(), 1u) << "no question before the message";
        EXPECT_EQ(prompt.messages().last(), full);
        EXPECT_TRUE(w.measureEditor() == nullptr || !w.measureEditor()->isVisible());
        EXPECT_EQ(w.workingCopy().AntalÅtgärder, total_window::MaxMeasures);
        EXPECT_EQ(list(w)->count(), total_window::MaxMeasures);
    }
    // One measure fewer, and a copy fits again.
    prompt.answer(Answer::Yes);
    button(w, "Delete")->click();
    prompt.answer(Answer::Yes);
    button(w, "Clone_Command")->click();
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, total_window::MaxMeasures);
    EXPECT_EQ(w.workingCopy().Åtgärder.at(4)->Namn, QStringLiteral("M5"));
    EXPECT_EQ(w.workingCopy().Åtgärder.at(5)->Namn, QStringLiteral("M5"));
    leave(w);
}

// The sort panel and the favourites panel as a user sees them, in both languages: no text of the other
// language, within the window.
TEST_F(TotalWindowListEdits, TheSortAndFavouritesPanelsInBothLanguages)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(language);
        const QString suffix = QString::fromLatin1(language).startsWith(u'S') ? QStringLiteral("Sv") : QStringLiteral("En");
        TotalAnalys& w = open({QStringLiteral("Tilläggsisolering fasad"), QStringLiteral("Nya fönster"),
                               QStringLiteral("Tilläggsisolering vind")},
                               language);
        button(w, "Sort")->click();
        list(w)->item(2)->setSelected(true);
        button(w, "CommandMove_0")->click();
        QWidget* sortFrame = control<QWidget>(w, QStringLiteral("SortFrame"));
        ASSERT_TRUE(sortFrame->isVisible());
        EXPECT_TRUE(w.rect().contains(QRect(sortFrame->mapTo(&w, QPoint(0, 0)), sortFrame->size())));
        EXPECT_TRUE(kr7::testing::UnboundTexts(w, app->settings().Language()).isEmpty())
            << kr7::testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
        kr7::testing::SaveScreenGrab(w, QStringLiteral("total_sort_") + suffix);
        button(w, "CommandCancel")->click();
        action(w, "MNUAdminFavorits")->trigger();
        QWidget* panel = control<QWidget>(w, QStringLiteral("AdminFavorits"));
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(w.rect().contains(panel->geometry()));
        EXPECT_TRUE(kr7::testing::UnboundTexts(w, app->settings().Language()).isEmpty())
            << kr7::testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
        kr7::testing::SaveScreenGrab(w, QStringLiteral("total_favourites_panel_") + suffix);
        control<QListWidget>(w, QStringLiteral("FavoritLista"))->setCurrentRow(0);
        button(w, "AddFav")->click();
        kr7::testing::SaveScreenGrab(w, QStringLiteral("total_favourites_new_") + suffix);
        button(w, "AdminFavoritsClose")->click();
        leave(w);
    }
}

}  // namespace
}  // namespace kr7
