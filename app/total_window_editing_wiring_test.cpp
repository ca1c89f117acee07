// The measure list of the total-analysis window from "Totalanalys": the count and its estimate, the
// measure editor, deleting, copying and reordering, templates, favourites and service-life classes.
#include "app/language_choice_fixture.h"
#include "model/totalanalysis/total_analys.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "input/totalanalysis/measure_editor.h"
#include "results/totalanalysis/reset_window.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QGridLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QEvent>
#include <QBuffer>
#include "core/files/binary_file.h"
#include <QRegularExpression>

namespace kr7 {
namespace {

// Drives the total-analysis window through its named controls. Two analyses are in play:
// analysis() is the one the program holds, and w.workingCopy() is what the open window edits. Ok
// hands the copy over, while Cancel may ask first. Answers and file names are queued in prompt
// before the click or menu choice that asks for them, so their order relative to that line
// matters.
class TotalWindowEditing : public testing::LanguageChoosingProgram {
protected:
    // A reference to the program's own analysis, so a test that reads it after Ok or Cancel sees
    // what the window handed back, not what it is still editing.
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The window from "Totalanalys" on an analysis of the named measures.
    TotalAnalys& open(QStringList names)
    {
        // Choosing a new project while the current one has unsaved changes brings up a question,
        // so a test that calls open() again after changing the project has to queue an answer
        // first.
        choose("MNUFile_new1");
        // SetLanguage is given a variable rather than a literal, and the tests take a result of 2
        // as success. Swedish is set here because the row texts, messages and labels expected by
        // the tests are Swedish.
        QString swedish = QStringLiteral("Svenska.cod");
        EXPECT_EQ(app->settings().Language().SetLanguage(swedish), 2);
        // The measures are put in before the window opens, since the window builds its list and
        // its working copy from the analysis as it stands at that moment.
        testing::SetNamedMeasures(analysis(), names);
        choose("MNU_Total");
        // The tests go on using this reference after closing the window and choosing "Totalanalys"
        // again, so they rely on the program keeping one window object rather than making a new
        // one at each opening.
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // Reads the texts the list widget shows, each as "number - name", and not the analysis behind
    // them. Rows count from 0 while measures count from 1: rows(w)[11] is the row of
    // Åtgärder.at(12).
    QStringList rows(TotalAnalys& w)
    {
        QStringList out;
        QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
        for (int r = 0; r < list->count(); ++r)
            out << list->item(r)->text();
        return out;
    }

    // The names held in an analysis in order, without the numbers the list puts before them. It
    // works alike on the working copy and on the program's analysis, which is how the tests tell
    // the two apart.
    static QStringList names(const TotalAnalysClass& a) { return testing::MeasureNames(a); }

    // Looks a menu entry up by object name. EXPECT_NE does not end the test, so the name is put in
    // the message to show which entry was not found.
    QAction* action(TotalAnalys& w, const QString& name)
    {
        QAction* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
};

// Follows the count box and the estimate with ten measures, then has the window's captions checked
// against the language in Swedish and in English, each time with the options panel closed and with
// it open.
TEST_F(TotalWindowEditing, TheListShowsTheMeasuresAndTheCountItsEstimate)
{
    QStringList ten;
    for (int k = 1; k <= 10; ++k)
        ten << QStringLiteral("Åtgärd %1").arg(k);
    TotalAnalys& w = open(ten);
    EXPECT_EQ(rows(w).size(), 10);
    EXPECT_EQ(rows(w)[0], QStringLiteral("1 - Åtgärd 1"));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("CalcTid"))->text(), QStringLiteral("Beräknad tid för analys är 13 sekunder"));
    // A smaller count keeps the measures beyond it; a larger one shows them again.
    control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"))->setText(QStringLiteral("3"));
    // The count limits what is shown, not what is stored. With 3 typed the measures 4 to 10 stay
    // in the copy, and typing 10 brings back "Åtgärd 10" under its own name.
    EXPECT_EQ(rows(w).size(), 3);
    control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"))->setText(QStringLiteral("10"));
    EXPECT_EQ(rows(w)[9], QStringLiteral("10 - Åtgärd 10"));
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("total_window_Sv"));
    // The options panel is opened before the second look so that its captions are checked and
    // photographed too.
    action(w, QStringLiteral("MNUOptions"))->trigger();
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty());
    testing::SaveScreenshot(w, QStringLiteral("total_window_options_Sv"));
    // The window is closed before the language changes and opened again afterwards, so the English
    // check covers captions set on reopening the same window object.
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    // The unchanged file name and one known English text show that English really is in force.
    // Without this the caption checks below could pass against the Swedish texts.
    ASSERT_EQ(english, QStringLiteral("English.cod"));
    ASSERT_EQ(app->settings().Language().Strings(9348), QStringLiteral("Total analysis"));
    choose("MNU_Total");
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("total_window_En"));
    action(w, QStringLiteral("MNUOptions"))->trigger();
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty());
    testing::SaveScreenshot(w, QStringLiteral("total_window_options_En"));
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The count box reads a leading number: a huge count is cut to what the measure table holds, a text
// that is no finite number counts as no measures, and neither loses a stored measure, names an
// infinity in the estimate or reaches the unexpected-error message.
TEST_F(TotalWindowEditing, ACountThatIsNoFiniteNumberLosesNoMeasure)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QLineEdit* count = control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"));
    QLabel* estimate = control<QLabel>(w, QStringLiteral("CalcTid"));
    // What is typed, what the box shows afterwards, how many rows the list then has, and whether a
    // message about the count is expected.
    struct Case {
        const char* typed;
        const char* shown;
        int rows;
        bool told;
    };
    // A number too large to read is said and the count stays; the rest are read as the count box reads.
    for (const Case& c : {Case{"1e400", "3", 3, true}, Case{"NaN", "0", 0, false}, Case{"x", "0", 0, false},
                          Case{"-1e40", "0", 0, false}, Case{"3", "3", 3, false}, Case{"-1E400", "3", 3, true},
                          Case{"1e40", "254", 254, false}, Case{"3", "3", 3, false}}) {
        SCOPED_TRACE(c.typed);
        // Messages from the case before are dropped, so the number counted below belongs to this
        // entry alone.
        prompt.clear();
        // Each case starts from what the last one left, so their order matters. "NaN", "x" and
        // "-1e40" leave 0; "3" then restores the list so that the refused "-1E400" has a count of
        // 3 to keep. "1e40" can still be read as a double and is cut to 254, while "1e400" lies
        // beyond a double's range of about 1.8e308 and is refused.
        count->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(count->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(rows(w).size(), c.rows);
        EXPECT_EQ(prompt.messages().size(), c.told ? 1 : 0) << prompt.messages().join(u'|').toStdString();
        if (c.told) {
            EXPECT_TRUE(prompt.messages().value(0).contains(QStringLiteral("Antal"))) << prompt.messages().join(u'|').toStdString();
        }
        // The estimate's wording has neither "inf" nor "nan" inside any of its words, so a plain
        // search without regard to case finds only a badly formatted number.
        EXPECT_FALSE(estimate->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << estimate->text().toStdString();
        EXPECT_FALSE(estimate->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << estimate->text().toStdString();
    }
    // The list has been down to 0 rows and up to 254 by now. The third row still reading C shows
    // that the stored measures went through it all untouched.
    EXPECT_EQ(rows(w).value(2), QStringLiteral("3 - C"));
    // Closing with an edited copy asks whether to keep the edits, so the No is queued before the
    // click.
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A stop rate or a solar area typed beyond what a Single holds is never taken as an infinity, nor does
// a number too large to read reach the error trap: the analysis keeps the value it had.
TEST_F(TotalWindowEditing, AStopRateOrSolarAreaTooLargeToHoldKeepsTheValue)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    action(w, QStringLiteral("MNUOptions"))->trigger();
    QLineEdit* rate = control<QLineEdit>(w, QStringLiteral("LowestRent_1"));
    QLineEdit* area = control<QLineEdit>(w, QStringLiteral("SolfångarArea"));
    // Values that fit are typed first, so that the refused entries have something definite to
    // leave in place. Setting the text is enough to reach the copy, without ticking the row's
    // check box.
    rate->setText(QStringLiteral("7"));
    area->setText(QStringLiteral("120"));
    // Two kinds of too large: 1e40 can be read as a double but exceeds a float's limit of about
    // 3.4e38, while 1e400 and -1E400 exceed the double as well.
    for (const char* typed : {"1e40", "1e400", "-1E400"}) {
        SCOPED_TRACE(typed);
        rate->setText(QString::fromLatin1(typed));
        area->setText(QString::fromLatin1(typed));
        EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhet, 7.0f);
        EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 120.0f);
    }
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Adds measures one at a time through the editor, from an empty list, and follows them into the
// program's analysis and back into a reopened window.
TEST_F(TotalWindowEditing, ThirtyMeasuresAddedThroughTheEditorAreAllKeptOnOk)
{
    TotalAnalys& w = open({});
    for (int k = 1; k <= 30; ++k) {
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        // The editor is fetched anew after each click on Add and checked for null before use,
        // since it is the click that brings it up.
        TotalAnalysÅtgärd* e = w.measureEditor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        control<QLineEdit>(*e, QStringLiteral("Namn"))->setText(QStringLiteral("M%1").arg(k));
        control<QPushButton>(*e, QStringLiteral("Ok"))->click();
    }
    EXPECT_EQ(rows(w).size(), 30);
    EXPECT_EQ(analysis().AntalÅtgärder, 0) << "nothing reaches the program's analysis before Ok";
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(analysis().AntalÅtgärder, 30);
    // Measures are stored from index 1, so the thirtieth is at 30 and carries the last name typed.
    EXPECT_EQ(analysis().Åtgärder.at(30)->Namn, QStringLiteral("M30"));
    // Opening again makes the window read the analysis afresh, so the thirty rows now come from
    // what Ok stored rather than from the earlier working copy.
    choose("MNU_Total");
    EXPECT_EQ(rows(w).size(), 30);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Measures the user changed in the editor are a change of the project once OK takes them, so that the
// exit asks to save them; OK on the analysis as it was changes nothing.
TEST_F(TotalWindowEditing, OkAfterEditingTheMeasuresMarksTheProjectChanged)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    // Taken after open(), because the new project made there has a stamp of its own. The tests
    // compare stamps only for equality, so its value and size carry no meaning here.
    const double stamp = app->activeProject().ChangeStamp;
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    choose("MNU_Total");
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd* e = w.measureEditor();
    ASSERT_NE(e, nullptr);
    control<QLineEdit>(*e, QStringLiteral("Namn"))->setText(QStringLiteral("B"));
    control<QPushButton>(*e, QStringLiteral("Ok"))->click();
    // Ok in the editor puts the measure into the window's copy only. The project counts as changed
    // first when the window's own Ok takes that copy.
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp) << "nothing changes before Ok";
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(analysis().AntalÅtgärder, 2);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// The cost labels of a measure added with "Lägg till" give the building's total in kkr and the area it
// is per, at two floor areas. Hand figures: 100 kr/m² of floor; 2 kr a year (or a month) per m² of
// floor; 100 kr a flat with one flat for each 75 m² of floor.
TEST_F(TotalWindowEditing, TheEditorsCostLabelsScaleWithTheFloorArea)
{
    // One floor area and the label texts expected for it, with 100 typed as the cost and 2 as the
    // running cost.
    struct Case {
        float floor;
        const char* investment;   // unit 3: kr/m² golvarea (BTA)
        const char* perFlat;      // unit 9: kr/lägenhet
        const char* yearly;       // unit 5: kr/år.m² BTA
        const char* monthly;      // unit 6: kr/månad.m² BTA, as a yearly total
    };
    // At 600 m²: 100 kr × 600 = 60 kkr; 600 / 75 = 8 flats × 100 kr = 0.8 kkr; 2 kr × 600 = 1.2
    // kkr a year, and twelve times that, 14.4 kkr, when the 2 kr is monthly. At 2400 m² each total
    // is four times as large. The per-flat label gives the number of flats in the place of the
    // area, hence "8m²".
    const Case cases[] = {{600.0f, "= 60.0 kkr (600m²)", "= 0.8 kkr (8m²)", "= 1.2 kkr/år (600m²)", "= 14.4 kkr/år (600m²)"},
                          {2400.0f, "= 240.0 kkr (2400m²)", "= 3.2 kkr (32m²)", "= 4.8 kkr/år (2400m²)", "= 57.6 kkr/år (2400m²)"}};
    const QChar point = QLocale::system().decimalPoint().at(0);
    // The expected texts are written with a decimal point and turned into the system's own sign,
    // so the comparison holds on a machine that writes 60,0. They are read as UTF-8 because of the
    // ² and the å.
    auto local = [point](const char* text) { return QString::fromUtf8(text).replace(u'.', point); };
    for (const Case& c : cases) {
        TotalAnalys& w = open({QStringLiteral("A")});
        // Set after open(), which makes a new project with a floor area of its own, and before the
        // editor shows any cost.
        app->project().building.Kr_Totalyta = c.floor;
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        auto* sort = control<QComboBox>(*e, QStringLiteral("KostnadSortVal"));
        auto* label = control<QLabel>(*e, QStringLiteral("ÅKostnadLabel"));
        control<QLineEdit>(*e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("100"));
        // The row chosen in the list is also the unit code stored in the measure: choosing row 2
        // below ends as KostnadSort 2. Reordering the list's rows would therefore change the
        // meaning of stored measures.
        sort->setCurrentIndex(3);
        EXPECT_EQ(label->text(), local(c.investment)) << c.floor;
        sort->setCurrentIndex(9);
        EXPECT_EQ(label->text(), local(c.perFlat)) << c.floor;
        // An amount in Mkr is already a total, so there is nothing to multiply by an area and the
        // label stays empty. It is also the last unit chosen, and so the one expected in the
        // stored measure.
        sort->setCurrentIndex(2);
        EXPECT_TRUE(label->text().isEmpty()) << "Mkr is an amount";
        auto* dSort = control<QComboBox>(*e, QStringLiteral("DKostList"));
        auto* dLabel = control<QLabel>(*e, QStringLiteral("DKostLabel"));
        control<QLineEdit>(*e, QStringLiteral("DKostnad"))->setText(QStringLiteral("2"));
        dSort->setCurrentIndex(5);
        EXPECT_EQ(dLabel->text(), local(c.yearly)) << c.floor;
        dSort->setCurrentIndex(6);
        EXPECT_EQ(dLabel->text(), local(c.monthly)) << c.floor;
        control<QPushButton>(*e, QStringLiteral("Ok"))->click();
        // A was there from the start, so the measure just added is number 2. The units checked are
        // the last ones chosen, 2 and 6, not the ones tried before them.
        const TotalAnalysÅtgärdClass* m = w.workingCopy().Åtgärder.at(2);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->KostnadSort, 2);
        EXPECT_EQ(m->DriftKostnadSort, 6);
        EXPECT_FLOAT_EQ(m->DriftKostnad, 2.0f);
        // Ok hands the total-analysis window back to the user.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w);
        prompt.answer(Answer::No);
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// Adds a service life from inside the measure editor and follows the new class from the editor's
// list to the measure in the working copy.
TEST_F(TotalWindowEditing, AServiceLifeAddedFromTheEditorIsChosenThere)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    // Edit works on the selected row, so the row is chosen before the button is pressed.
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    TotalAnalysÅtgärd& e = *w.measureEditor();
    control<QPushButton>(e, QStringLiteral("AddBruksTid"))->click();
    // The service-life window may be a window of its own or a child of the editor. It is first
    // sought among the visible top-level windows, where a hidden one of the same name is passed
    // over, and then inside the editor.
    QWidget* life = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("TotalAnalysAddBrukstid") && top->isVisible())
            life = top;
    if (!life)
        life = e.findChild<QWidget*>(QStringLiteral("TotalAnalysAddBrukstid"));
    ASSERT_NE(life, nullptr);
    control<QLineEdit>(*life, QStringLiteral("BrukstiderÅrText"))->setText(QStringLiteral("50"));
    // The window beside the editor takes the user's click, as the window system gives it.
    QPushButton* ok = control<QPushButton>(*life, QStringLiteral("Ok"));
    // The click is sent to the window at the button's place instead of calling click() on the
    // button. Qt drops such an event when another modal window blocks this one, so the test fails
    // if the editor keeps the user from reaching it.
    QTest::mouseClick(life->windowHandle(), Qt::LeftButton, {}, ok->mapTo(life, ok->rect().center()));
    QComboBox* list = control<QComboBox>(e, QStringLiteral("Brukstid"));
    // The analysis starts with three service lives, so the new one is the fourth. The list counts
    // from 0 and the classes from 1, which makes row 3 class 4.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(e.Åtgärd().Brukstid, 4);
    control<QPushButton>(e, QStringLiteral("Ok"))->click();
    // The editor's own measure has the class as soon as it is chosen, but the working copy is
    // checked only after the editor's Ok.
    EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->Brukstid, 4);
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Delete and copy act only on a Yes, and cancelling in the editor or in the window leaves what lay
// behind it unchanged.
TEST_F(TotalWindowEditing, ChangingDeletingAndCopyingAskFirst)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
    // Row 1 is measure number 2, B, which is the number and the name the question has to mention.
    list->setCurrentRow(1);
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Delete"))->click();
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du ta bort åtgärd nr 2 (B)"));
    EXPECT_EQ(rows(w).size(), 3);
    prompt.answer(Answer::Yes);
    // The same click again, now with a Yes waiting. B goes and C moves up to its place, so row 2
    // does not exist until the copy is made below.
    control<QPushButton>(w, QStringLiteral("Delete"))->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{"A", "C"}));
    list->setCurrentRow(0);
    prompt.answer(Answer::Yes);
    control<QPushButton>(w, QStringLiteral("Clone_Command"))->click();
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du skapa kopia av åtgärd nr 1 (A)"));
    // The copy is placed right after its original, not at the end, and so C is the third measure
    // again.
    EXPECT_EQ(names(w.workingCopy()), (QStringList{"A", "A", "C"}));
    // Changing a measure opens it in the editor; Avbryt there leaves it.
    list->setCurrentRow(2);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    ASSERT_TRUE(w.measureEditor()->isVisible());
    EXPECT_EQ(control<QLineEdit>(*w.measureEditor(), QStringLiteral("Namn"))->text(), QStringLiteral("C"));
    control<QLineEdit>(*w.measureEditor(), QStringLiteral("Namn"))->setText(QStringLiteral("X"));
    control<QPushButton>(*w.measureEditor(), QStringLiteral("Cancel"))->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{"A", "A", "C"}));
    // The window's Avbryt leaves the program's analysis as it was.
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    // Neither the deletion nor the copy made in the window reached the program, which still has
    // the three measures it was opened with.
    EXPECT_EQ(names(analysis()), (QStringList{"A", "B", "C"}));
}

// Goes through the sort panel twice: first moving C and accepting, then moving a row and
// cancelling.
TEST_F(TotalWindowEditing, MovingCFirstGivesCAB)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Opening the sort panel puts the window in a mode of its own. Ok, Add and the other ways of
    // changing or leaving the list are shut off until the panel is accepted or cancelled.
    control<QPushButton>(w, QStringLiteral("Sort"))->click();
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("Ok"))->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("Add"))->isEnabled());
    // Only the sort panel can change the list while it is open.
    EXPECT_TRUE(w.SortMode);
    EXPECT_TRUE(control<QWidget>(w, QStringLiteral("SortFrame"))->isVisible());
    for (const char* hidden : {"Add", "Delete", "Sort", "Edit", "GoTox"})
        EXPECT_FALSE(control<QWidget>(w, QString::fromLatin1(hidden))->isVisible()) << hidden;
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("Sort"))->font().bold());
    for (const char* locked : {"Cancel", "AutoAnalyse_0", "AutoAnalyse_2", "AntalÅtgärder"})
        EXPECT_FALSE(control<QWidget>(w, QString::fromUtf8(locked))->isEnabled()) << locked;
    EXPECT_FALSE(control<QMenu>(w, QStringLiteral("MNU_File"))->isEnabled());
    QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
    // A click on C: C alone is chosen.
    list->clearSelection();
    list->item(2)->setSelected(true);
    // Moves the chosen rows to the panel's second list. The working copy is checked for the new
    // order only after SortOk.
    control<QPushButton>(w, QStringLiteral("CommandMove_0"))->click();
    EXPECT_EQ(control<QListWidget>(w, QStringLiteral("ÅtgärderList_To"))->count(), 1);
    control<QPushButton>(w, QStringLiteral("SortOk"))->click();
    // The moved measures come first and those not moved follow in their old order. With only C
    // moved, A B C becomes C A B.
    EXPECT_EQ(names(w.workingCopy()), (QStringList{"C", "A", "B"}));
    // Sorting renumbers the measures too: C was number 3 and must now be number 1, in agreement
    // with its place in the list.
    EXPECT_EQ(w.workingCopy().Åtgärder.at(1)->nr, 1);
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("Ok"))->isEnabled());
    EXPECT_FALSE(w.SortMode);
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("SortFrame"))->isVisible());
    for (const char* shown : {"Add", "Delete", "Sort", "Edit", "GoTox"})
        EXPECT_TRUE(control<QWidget>(w, QString::fromLatin1(shown))->isVisible()) << shown;
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("Sort"))->font().bold());
    EXPECT_TRUE(control<QMenu>(w, QStringLiteral("MNU_File"))->isEnabled());
    // Avbryt of the sort panel keeps the order.
    control<QPushButton>(w, QStringLiteral("Sort"))->click();
    // Row 0 is now C. Moving it takes it out of the first list, so after the cancel the list
    // itself is checked as well as the copy's order.
    list->item(0)->setSelected(true);
    control<QPushButton>(w, QStringLiteral("CommandMove_0"))->click();
    control<QPushButton>(w, QStringLiteral("CommandCancel"))->click();
    EXPECT_EQ(names(w.workingCopy()), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(rows(w)[0], QStringLiteral("1 - C"));
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The new dwellings' package from the favourites menu on a calculated building of 600 and 2400 m²: the
// editor prices the solar heating by the collectors that cover 70 % of the last calculation's hot water
// (H = Wh/m² × m² / 1000 kWh, 500 kWh per m² of collector) and the demand-controlled ventilation by the
// flats (m² / 75), and its description adds the analysis's own lines about the measure.
TEST_F(TotalWindowEditing, ThePackageMeasuresArePricedOnTheCalculatedBuilding)
{
    // Holds the price found at 600 m² for the comparison at 2400 m², so the smaller area has to
    // come first in the loop.
    double collectorKkr600 = 0;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        TotalAnalys& w = open({QStringLiteral("A")});
        // The window was opened only to get a new project in Swedish. It is closed again so that
        // the area can be set and the building calculated before the package is priced.
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        ASSERT_TRUE(app->isCalculated());
        const ResultatClass& year = app->resultSets().CalcResult;
        // The year's hot water is the sum of two entries, in Wh per m² of floor. The 5000 checked
        // below is what the collector area further down is worked out from.
        const double hotWater = double(year.HotWater()->Ene(1)) + double(year.HotWater()->Ene(2));  // Wh/m²
        // The new project's hot water: 5 kWh per m² of floor and year, held in Wh/m².
        EXPECT_NEAR(hotWater, 5000, 0.5);
        choose("MNU_Total");
        // The package takes the place of the single measure A, so the list has exactly its fifteen
        // rows.
        action(w, QStringLiteral("mnuSubItem_0"))->trigger();
        ASSERT_EQ(rows(w).size(), 15);
        // Opens the editor on a row counted from 0, so edit(11) is measure 12. Each editor is
        // cancelled before the next call, which leaves the copy as the package made it.
        const auto edit = [&](int row) -> TotalAnalysÅtgärd& {
            control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(row);
            control<QPushButton>(w, QStringLiteral("Edit"))->click();
            return *w.measureEditor();
        };
        // "= 235.2 kkr (59m²)": the total in kkr and the area.
        const auto figures = [](const QString& label) {
            // Picks the two figures out of a cost label, the total and the area. The total goes
            // through the program's own number reading, so a decimal comma is read like a point,
            // while the area is a whole number.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("= ([-0-9.,]+) kkr \\(([0-9]+)m²\\)")).match(label);
            EXPECT_TRUE(m.hasMatch()) << label.toStdString();
            return std::pair{TotalAnalysÅtgärdClass::NumValueH(m.captured(1)), m.captured(2).toDouble()};
        };
        TotalAnalysÅtgärd& solar = edit(11);
        ASSERT_EQ(control<QLineEdit>(solar, QStringLiteral("Namn"))->text(), QStringLiteral("Solvärme"));
        const double collectors = 5.0 * area / 500 * 0.70;  // 4.2 m² on 600 m², 16.8 m² on 2400 m²
        const auto [kkr, m2] = figures(control<QLabel>(solar, QStringLiteral("ÅKostnadLabel"))->text());
        // The label shows whole square metres, 4 for 4.2 and 17 for 16.8, hence the tolerance of
        // half a metre.
        EXPECT_NEAR(m2, collectors, 0.5);
        // At 600 m²: 3000 kWh / 500 × 0.70 = 4.2 m² of collector, and 4000 kr × 4.2 = 16.8 kkr. At
        // 2400 m² it is 67.2 kkr. The 0.05 allows for the label's single decimal.
        EXPECT_NEAR(kkr, 4000 * collectors / 1000, 0.05 + 1e-3 * kkr);  // 4000 kr/m² of collector
        // The description on hovering its label: the costs and the analysis's line about the measure too.
        QLabel* hover = control<QLabel>(solar, QStringLiteral("Print_Test"));
        // The Enter event is sent straight to the label, so the description appears without the
        // test having to move a real mouse pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hover, &enter);
        const QString summary = control<QLabel>(solar, QStringLiteral("Info_Screen_TextR"))->text();
        // The sentence has to appear twice, since the analysis's line about the measure is added
        // to a description that already has it. A single occurrence would mean that one of the two
        // is missing.
        EXPECT_EQ(summary.count(QStringLiteral("Ersätt 70% av varmvattenproduktionen med solfångarvärme.")), 2)
            << summary.toStdString();
        EXPECT_FALSE(summary.contains(QStringLiteral("Totalt 0")) ) << summary.toStdString();
        control<QPushButton>(solar, QStringLiteral("Cancel"))->click();
        if (area == 600.0f)
            collectorKkr600 = kkr;
        else
            EXPECT_NEAR(kkr / collectorKkr600, 4.0, 0.01) << "four times the floor, four times the hot water";

        TotalAnalysÅtgärd& ventilation = edit(6);
        ASSERT_EQ(control<QLineEdit>(ventilation, QStringLiteral("Namn"))->text(), QStringLiteral("Behovsstyrd ventilation"));
        const auto [flatsKkr, flats] = figures(control<QLabel>(ventilation, QStringLiteral("ÅKostnadLabel"))->text());
        // 600 / 75 = 8 flats at 3150 kr make 25.2 kkr, and 2400 / 75 = 32 flats make 100.8 kkr.
        // The second figure in the label is the number of flats here, not an area.
        EXPECT_NEAR(flats, area / 75, 0.5);
        EXPECT_NEAR(flatsKkr, 3150 * area / 75 / 1000, 0.05);  // 3150 kr per flat
        control<QPushButton>(ventilation, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// The package and its measures as the user meets them in both languages: every caption bound to the
// language, and the window, the editor and the editor's description on the screen.
TEST_F(TotalWindowEditing, APackageAndItsMeasuresInBothLanguages)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    // Opening and cancelling the editor once makes it exist while the program is still in Swedish.
    // In the loop its captions then have to follow the language and not just be right when first
    // made.
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    control<QPushButton>(*w.measureEditor(), QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    // The solar heating is priced from the last calculation's hot water, so the building is
    // calculated before the cost label is checked for being other than zero.
    app->calculate();
    // Chosen as the user chooses it, in the options window, with the editor made in the other language.
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        // The first two letters, "En" and "Sv", keep the pictures of the two languages apart.
        const QString tag = QString::fromLatin1(language).left(2);
        choose("MNU_Total");
        action(w, QStringLiteral("mnuSubItem_0"))->trigger();
        // The same Swedish name is expected in both passes: the measure's name comes from the
        // package and does not change with the program's language, unlike the captions checked
        // next.
        EXPECT_EQ(rows(w)[11], QStringLiteral("12 - Solvärme"));
        EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
            << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
        testing::SaveScreenGrab(w, QStringLiteral("package_window_") + tag);
        control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(11);
        control<QPushButton>(w, QStringLiteral("Edit"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        EXPECT_TRUE(testing::UnboundTexts(e, app->settings().Language()).isEmpty())
            << testing::UnboundTexts(e, app->settings().Language()).join(u'|').toStdString();
        // Row 10 is the unit the package prices the solar heating in, per m² of collector.
        EXPECT_EQ(control<QComboBox>(e, QStringLiteral("KostnadSortVal"))->currentIndex(), 10);
        // Service-life class 2 of the package: 20 years.
        EXPECT_EQ(control<QComboBox>(e, QStringLiteral("Brukstid"))->currentText(), QStringLiteral("20"));
        EXPECT_EQ(w.workingCopy().Åtgärder.at(12)->Brukstid, 2);
        EXPECT_FALSE(control<QLabel>(e, QStringLiteral("ÅKostnadLabel"))->text().contains(QStringLiteral("0.0 ")));
        testing::SaveScreenGrab(e, QStringLiteral("package_editor_") + tag);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control<QLabel>(e, QStringLiteral("Print_Test")), &enter);
        EXPECT_TRUE(control<QLabel>(e, QStringLiteral("Info_Screen_TextR"))->isVisible());
        testing::SaveScreenGrab(e, QStringLiteral("package_description_") + tag);
        // Sent as a counterpart to the Enter event, so the label is told that the pointer has gone
        // before the editor is closed.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control<QLabel>(e, QStringLiteral("Print_Test")), &leave);
        control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }

    // Opened and accepted unchanged, a measure keeps its service life, place and horizon.
    choose("MNU_Total");
    action(w, QStringLiteral("mnuSubItem_0"))->trigger();
    // A fresh copy of the package, with the horizon and the place set directly in the measure to
    // values that would be lost if the editor rebuilt it from its own defaults.
    TotalAnalysÅtgärdClass& solar = *w.workingCopy().Åtgärder.at(12);
    solar.UseHorisont = 1;
    solar.Prioritet = 2;
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(11);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    // The list has to open on the measure's own horizon setting, since Ok writes back what the
    // list shows.
    EXPECT_EQ(control<QComboBox>(*w.measureEditor(), QStringLiteral("Sheild"))->currentIndex(), 1);
    control<QPushButton>(*w.measureEditor(), QStringLiteral("Ok"))->click();
    // Fetched again through the list instead of reusing the earlier reference, so the check holds
    // whether Ok changes the measure in place or puts another object there.
    const TotalAnalysÅtgärdClass& kept = *w.workingCopy().Åtgärder.at(12);
    EXPECT_EQ(kept.Brukstid, 2);
    EXPECT_EQ(kept.UseHorisont, 1);
    EXPECT_FLOAT_EQ(kept.Prioritet, 2);
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A new project's analysis starts with the five standard measures, described as the editor shows them.
TEST_F(TotalWindowEditing, ANewProjectsAnalysisHoldsTheStandardMeasures)
{
    // The program's analysis is made at start-up: its sample measures carry the names of the language it
    // started in, whatever language is chosen later.
    QStringList standard;
    // The names are read before the language is changed further down. Read afterwards they would
    // be the Swedish ones, whatever language the program started in.
    for (int k = 0; k < 5; ++k)
        standard << QStringLiteral("%1 - ").arg(k + 1) + app->settings().Language().Strings(SampleMeasureTexts + k);
    choose("MNUFile_new1");
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNU_Total");
    TotalAnalys& w = app->totalAnalysisWindow();
    const QStringList shown = rows(w);
    ASSERT_EQ(shown.size(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(shown[k].startsWith(standard[k])) << shown[k].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("(Fasad & fönsterbyte)"))) << shown[0].toStdString();
    // Row 4 is the fifth standard measure, whose heat saving, cost and service life are looked for
    // in the description below.
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(4);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    TotalAnalysÅtgärd& e = *w.measureEditor();
    EXPECT_EQ(control<QComboBox>(e, QStringLiteral("Brukstid"))->currentText(), QStringLiteral("40"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control<QLabel>(e, QStringLiteral("Print_Test")), &enter);
    const QString summary = control<QLabel>(e, QStringLiteral("Info_Screen_TextR"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("Värme-Energin  ändras med 10 MWh/år\nEl-Energin  ändras med 0 MWh/år")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Kostnaden för åtgärden = 80 kkr"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Den ekonomiska livslängden på åtgärden är 40 År")));
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A package saved from "Arkiv" and opened again holds every field of every measure, the seldom set
// ones too.
TEST_F(TotalWindowEditing, ASavedPackageOpensWithEveryFieldOfItsMeasures)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    action(w, QStringLiteral("mnuSubItem_0"))->trigger();
    // The changes are made straight in the working copy, in fields the editor seldom touches. High
    // list places, negative amounts, a line break and letters outside ASCII are used so that a
    // field skipped or misread in the file shows up as a difference.
    TotalAnalysÅtgärdClass& m = *w.workingCopy().Åtgärder.at(12);
    m.UseHorisont = 2;
    m.UseHorisontFile = QStringLiteral("/tmp/horisont å.hor");
    m.RumVal(255) = 0.25f;
    m.ZonVal(10, 7) = 0.5f;
    m.Detalj(25) = -3.5f;
    m.DetaljText(25) = QStringLiteral("egen");
    m.DriftKostnad = -12.5f;
    m.DriftKostnadSort = 21;
    m.Färg = 0x123456;
    m.Prioritet = 3;
    m.DayAction = 1;
    m.ÅtgärdadAreaLock = 1;
    m.Beskrivning = QStringLiteral("två\nrader");
    m.OrdningsPlats = 7;
    // Taken after the changes and before saving. It is kept apart for comparison, because the
    // window's own list is replaced twice below.
    const TotalAnalysClass before = w.workingCopy();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bostäder.tot"));
    prompt.file(path);
    action(w, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
    // That package has eleven measures, so the fifteen counted below can come only from the file
    // and not from a list left as it was.
    action(w, QStringLiteral("mnuSubItem_2"))->trigger();  // another package in between
    prompt.file(path);
    action(w, QStringLiteral("mnuLoad"))->trigger();
    const TotalAnalysClass& after = w.workingCopy();
    ASSERT_EQ(after.AntalÅtgärder, 15);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(after.Åtgärder.at(k), nullptr);
        // Field by field as the record holds them (the lists' spare room aside).
        const auto record = [](TotalAnalysÅtgärdClass m) {
            // Writes a measure into memory with the same routine that writes the file and returns
            // the bytes. Comparing them covers each field the record writes without naming it
            // here, so a field added to the record later is compared as well.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            BinaryFile file(&buffer);
            m.FileHandler(0, file);
            return bytes;
        };
        EXPECT_EQ(record(*after.Åtgärder.at(k)), record(*before.Åtgärder.at(k))) << after.Åtgärder.at(k)->Namn.toStdString();
        EXPECT_EQ(after.Åtgärder.at(k)->Help(3), before.Åtgärder.at(k)->Help(3));
        EXPECT_EQ(after.Åtgärder.at(k)->DataAntal(), before.Åtgärder.at(k)->DataAntal());
        // Each opened measure must point to the analysis that now holds it and not to one used
        // while the file was read.
        EXPECT_EQ(after.Åtgärder.at(k)->Parent, &after);
    }
    // The package also brings settings of the analysis itself, such as the group names and the
    // service lives, and these have to come back with the measures.
    EXPECT_EQ(after.Gruppnamn(2, 1), QStringLiteral("Fastighetselåtgärder"));
    EXPECT_FLOAT_EQ(after.BrukstidsTid(2), 20);
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A measure package opened from "Arkiv" belongs to no step of an earlier run: the stored starting data of
// the steps are forgotten, the reference case's are kept.
TEST_F(TotalWindowEditing, AnOpenedPackageForgetsTheStepsStartingData)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paket.tot"));
    prompt.file(path);
    // Saved before any step has data of its own, and then opened into a copy where steps 1 and 300
    // do have some.
    action(w, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
    // Place 0, 0, 0 is the reference case. Its value is remembered because opening a package has
    // to leave it alone while the steps' places are emptied.
    const QString start = w.workingCopy().memory(0, 0, 0);
    w.workingCopy().memory(300, 2, 3) = QStringLiteral("steg300.kr7");
    w.workingCopy().memory(1, 0, 0) = QStringLiteral("steg1.kr7");
    prompt.file(path);
    action(w, QStringLiteral("mnuLoad"))->trigger();
    // The list looks the same before and after, since the file holds the same two measures. Only
    // the stored step data tell that the package was really opened.
    EXPECT_EQ(rows(w), (QStringList{QStringLiteral("1 - A"), QStringLiteral("2 - B")}));
    EXPECT_EQ(w.workingCopy().memory(300, 2, 3), QString());
    EXPECT_EQ(w.workingCopy().memory(1, 0, 0), QString());
    EXPECT_EQ(w.workingCopy().memory(0, 0, 0), start);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Loads the heat-pump favourite, saves it as a package, makes that file a favourite of the user's
// own and follows what Save does after loading it.
TEST_F(TotalWindowEditing, TheHeatPumpFavouriteAndAnOwnTemplate)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B")});
    action(w, QStringLiteral("mnuSubItem_6"))->trigger();
    EXPECT_EQ(rows(w).size(), 5);
    const float costs[] = {34, 94, 114, 154, 224};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(k)->kostnad, costs[k - 1]);
        // The five pumps share one index for measures that are not to be combined, since they are
        // alternatives to each other.
        EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->EjKombinationsIndex, 1);
    }
    EXPECT_EQ(w.workingCopy().Gruppnamn(3, 1), QStringLiteral("Värmepump"));
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"))->text(), QStringLiteral("5"));

    // Saved as a package; a favourite of the user's own loads it; Save then asks for a new name, so the
    // package first saved stays as it was.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("pumpar.tot"));
    prompt.file(first);
    action(w, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(first)) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Totalanalys : ") + first);
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file's bytes as first saved, compared at the end to show that the later Save did not
    // write over it.
    const QByteArray before = f.readAll();
    f.close();
    control<QPushButton>(w, QStringLiteral("Ok"))->click();

    // Favourites count from 0, so eight of them make number 7 the last. The settings are filled in
    // before the window is opened, where the new entry is then found as mnuSubItem_7.
    app->settings().TotalAnalys_Fav_Ant = 8;
    app->settings().setTotalAnalys_Fav_Name(7, QStringLiteral("Mina pumpar"));
    app->settings().setTotalAnalys_Fav_File(7, first);
    choose("MNU_Total");
    // A package with more than five measures comes in between, so the five rows that follow show
    // that the user's favourite was really loaded.
    action(w, QStringLiteral("mnuSubItem_0"))->trigger();  // the new dwellings' package
    EXPECT_GT(rows(w).size(), 5);
    action(w, QStringLiteral("mnuSubItem_7"))->trigger();
    EXPECT_EQ(rows(w).size(), 5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TotalAnalys - Mina pumpar"));
    // Makes the list differ from the first file, so a Save that wrote over that file would change
    // its bytes.
    control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"))->setText(QStringLiteral("4"));
    const QString second = dir.filePath(QStringLiteral("fyra.tot"));
    prompt.file(second);
    action(w, QStringLiteral("Mnusave"))->trigger();
    // Save takes the queued name only if it asks for one, so an empty queue proves the question
    // was put.
    EXPECT_EQ(prompt.unused(), 0u) << "Save asked for a name";
    EXPECT_TRUE(QFileInfo::exists(second));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    // An unknown code says so and changes nothing.
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(app->settings().TotalAnalys_Fav_Ant, 8) << "the favourites are stored on Ok";
    // A text beginning with ¤ is treated as a code for a built-in package and not as a file path.
    // This one matches none, so the message quotes it and the four measures stay.
    app->settings().setTotalAnalys_Fav_File(7, QStringLiteral("¤XYZ"));
    choose("MNU_Total");
    prompt.clear();
    action(w, QStringLiteral("mnuSubItem_7"))->trigger();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Denna(¤XYZ) har inte lagts in ännu. Kommer inom kort!"));
    EXPECT_EQ(rows(w).size(), 4);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Each favourite from the menu replaces the whole list, whatever it held: the new offices' package on
// twenty measures, the heat pumps on eight and on none; the count box follows. A favourite whose
// template is gone says so and leaves the list; one pointing nowhere changes nothing.
TEST_F(TotalWindowEditing, AFavouriteReplacesTheWholeListWhateverItHeld)
{
    QStringList twenty;
    for (int k = 1; k <= 20; ++k)
        twenty << QStringLiteral("M%1").arg(k);
    TotalAnalys& w = open(twenty);
    QLineEdit* count = control<QLineEdit>(w, QStringLiteral("AntalÅtgärder"));
    ASSERT_EQ(rows(w).size(), 20);
    action(w, QStringLiteral("mnuSubItem_2"))->trigger();  // "Standardanalys nybyggda kontor"
    EXPECT_EQ(rows(w).size(), 11);
    EXPECT_EQ(count->text(), QStringLiteral("11"));
    EXPECT_FALSE(names(w.workingCopy()).contains(QStringLiteral("M1")));
    // The measures past the package are gone, not kept out of sight: a larger count gives new ones.
    count->setText(QStringLiteral("12"));
    // Had the favourite only hidden the rest, the twelfth would have come back as M12. A new
    // measure's standard name shows that the old one is gone.
    EXPECT_EQ(w.workingCopy().Åtgärder.at(12)->Namn, QStringLiteral("Ny åtgärd"));

    // Eight checks that a longer list is cut to the favourite's five, and none that an empty one
    // is filled.
    for (const int before : {8, 0}) {
        SCOPED_TRACE(before);
        count->setText(QString::number(before));
        ASSERT_EQ(w.workingCopy().AntalÅtgärder, before);
        action(w, QStringLiteral("mnuSubItem_6"))->trigger();  // "5 Bergvärmepumpar"
        // Taken after the favourite is loaded, and then used to check that each measure has this
        // very analysis as its parent.
        const TotalAnalysClass& a = w.workingCopy();
        ASSERT_EQ(a.AntalÅtgärder, 5);
        EXPECT_EQ(count->text(), QStringLiteral("5"));
        EXPECT_EQ(rows(w).size(), 5);
        const char* power[] = {"4", "9", "14", "22", "34"};
        const float costs[] = {34, 94, 114, 154, 224};
        for (int k = 1; k <= 5; ++k) {
            const TotalAnalysÅtgärdClass& m = *a.Åtgärder.at(k);
            EXPECT_EQ(m.Namn, QStringLiteral("Minskning av luftflöde till 0,3 l/sm2")) << k;
            EXPECT_EQ(m.typ, 8);
            EXPECT_EQ(m.UnderTyp, 2);
            EXPECT_EQ(m.DataText(1), QStringLiteral("0,1"));
            EXPECT_EQ(m.DataText(3), QStringLiteral("1"));
            EXPECT_EQ(m.DataText(4), QString::fromLatin1(power[k - 1]));
            EXPECT_FLOAT_EQ(m.kostnad, costs[k - 1]);
            EXPECT_EQ(m.EjKombinationsIndex, 1);
            EXPECT_EQ(m.Brukstid, 1);
            EXPECT_EQ(m.Parent, &a);
            EXPECT_EQ(m.nr, k);
        }
        EXPECT_EQ(a.Gruppnamn(3, 1), QStringLiteral("Värmepump"));
        EXPECT_FLOAT_EQ(a.MedelBrukstid, 30.0f);
        EXPECT_EQ(a.DrawBruksLines, 1);
        EXPECT_EQ(a.AnvändBrukstidsfärg, 1);
        // The place after the fifth is empty, also when the list held eight before. Measures left
        // behind there would come back with a larger count.
        EXPECT_EQ(a.Åtgärder.at(6), nullptr);
    }

    QTemporaryDir dir;
    // Nine favourites make room for numbers 7 and 8: one whose file does not exist and one whose
    // file is just "*".
    app->settings().TotalAnalys_Fav_Ant = 9;
    app->settings().setTotalAnalys_Fav_Name(7, QStringLiteral("Borta"));
    app->settings().setTotalAnalys_Fav_File(7, dir.filePath(QStringLiteral("borta.tot")));
    app->settings().setTotalAnalys_Fav_Name(8, QStringLiteral("Ingenstans"));
    app->settings().setTotalAnalys_Fav_File(8, QStringLiteral("*"));
    // Reopening brings the two new entries into the menu. It also returns the list to the
    // program's twenty measures, which is the number both failing favourites must leave.
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    choose("MNU_Total");
    // The title names a loaded favourite, so it is compared as well: a failed loading must not
    // claim a package that is not there.
    const QString title = w.windowTitle();
    prompt.clear();
    action(w, QStringLiteral("mnuSubItem_7"))->trigger();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("borta.tot"))) << prompt.messages().last().toStdString();
    EXPECT_EQ(rows(w).size(), 20);
    EXPECT_EQ(w.windowTitle(), title);
    prompt.clear();
    action(w, QStringLiteral("mnuSubItem_8"))->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(rows(w).size(), 20);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// The window that asks which building to go on with appears after Ok only when a template has been
// opened. Without one, as in the first Ok here, there is no such window.
TEST_F(TotalWindowEditing, OkAfterAnOpenedTemplateOffersTheBuildingToGoOnWith)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paket.tot"));
    prompt.file(path);
    action(w, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
    // Ok without an opened template or a run shows no reset window.
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(app->totalAnalysisReset(), nullptr);

    choose("MNU_Total");
    prompt.file(path);
    action(w, QStringLiteral("mnuLoad"))->trigger();
    EXPECT_EQ(rows(w).size(), 2);
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isVisible());
    // The template holds no run, so there is no treated building to go on with.
    EXPECT_FALSE(control<QPushButton>(*reset, QStringLiteral("ValAvByggnadDo_1"))->isVisible());
    EXPECT_TRUE(control<QPushButton>(*reset, QStringLiteral("ValAvByggnadDo_0"))->isVisible());
    reset->close();
}

// A partly treated building is chosen among the first forty measures, twenty to a column.
TEST_F(TotalWindowEditing, APartlyTreatedBuildingOffersTheFirstFortyMeasures)
{
    // Five more than the window offers, so that the limit at forty is really met.
    QStringList names;
    for (int m = 1; m <= 45; ++m)
        names << QStringLiteral("M%1").arg(m);
    TotalAnalys& w = open(names);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paket.tot"));
    prompt.file(path);
    action(w, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    choose("MNU_Total");
    prompt.file(path);
    action(w, QStringLiteral("mnuLoad"))->trigger();
    ASSERT_EQ(rows(w).size(), 45);
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    TotalAnalys_Reset* reset = app->totalAnalysisReset();
    ASSERT_NE(reset, nullptr);
    // This choice brings up the boxes for the measures, counted on the next line.
    control<QPushButton>(*reset, QStringLiteral("ValAvByggnadDo_2"))->click();
    EXPECT_EQ(reset->findChildren<QCheckBox*>().size(), 40);
    // The boxes are named from 0 and the measures from 1: Åtg_39 is M40, and Åtg_40 would be the
    // forty-first measure, which is not offered.
    EXPECT_EQ(control<QCheckBox>(*reset, QStringLiteral("Åtg_39"))->text(), QStringLiteral("M40"));
    EXPECT_EQ(reset->findChild<QCheckBox*>(QStringLiteral("Åtg_40")), nullptr);
    QCheckBox* first = control<QCheckBox>(*reset, QStringLiteral("Åtg_0"));
    QCheckBox* right = control<QCheckBox>(*reset, QStringLiteral("Åtg_20"));
    auto* grid = qobject_cast<QGridLayout*>(first->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    // Where a box sits in the grid, as row and column. Box k is expected at row k % 20 and column
    // k / 20, so box 20 starts the second column and box 39 is at row 19, column 1.
    const auto cell = [&](QWidget* b) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
        return std::pair{row, column};
    };
    EXPECT_EQ(cell(first), std::pair(0, 0));
    EXPECT_EQ(cell(right), std::pair(0, 1));
    EXPECT_EQ(cell(control<QCheckBox>(*reset, QStringLiteral("Åtg_39"))), std::pair(19, 1));
    reset->close();
}

// Takes one price from each kind of source: heat from the program's settings, electricity from the
// second choice and cooling as typed. Then it tries a price that is no number.
TEST_F(TotalWindowEditing, ThePricesAreTypedOrTakenFromTheEconomy)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    // The setting differs from the 0.8 the box starts with, so the source of the stored heat price
    // can be told.
    app->settings().EnergyCostHeat = 0.65f;
    action(w, QStringLiteral("MNUPriser"))->trigger();
    EXPECT_TRUE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
    QLineEdit* heat = control<QLineEdit>(w, QStringLiteral("ManuellIndata_0"));
    EXPECT_EQ(heat->text(), QLocale().toString(0.8));
    // Ticking one source locks both the typed box and the other source, so a price has one origin
    // at a time.
    control<QCheckBox>(w, QStringLiteral("UsePrice1_0"))->setChecked(true);
    EXPECT_FALSE(heat->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("UsePrice2_0"))->isEnabled());
    control<QCheckBox>(w, QStringLiteral("UsePrice2_1"))->setChecked(true);
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("ManuellIndata_1"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("UsePrice2_2"))->isVisible());
    control<QLineEdit>(w, QStringLiteral("ManuellIndata_2"))->setText(QStringLiteral("1,25"));
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    // PriceOk stores each price with a code for its origin: 0 typed, 1 the first source, 2 the
    // second. Hence 0.65 with 1, 1.0 with 2, and the typed "1,25" as 1.25 with 0.
    EXPECT_FLOAT_EQ(w.workingCopy().PrisVärme, 0.65f);
    EXPECT_EQ(w.workingCopy().PrisVärmeVal, 1);
    EXPECT_FLOAT_EQ(w.workingCopy().PrisEl, 1.0f);
    EXPECT_EQ(w.workingCopy().PrisElVal, 2);
    EXPECT_FLOAT_EQ(w.workingCopy().PrisKyla, 1.25f);
    EXPECT_EQ(w.workingCopy().PrisKylaVal, 0);
    // A price that is no number is refused with a message and nothing is stored.
    action(w, QStringLiteral("MNUPriser"))->trigger();
    control<QLineEdit>(w, QStringLiteral("ManuellIndata_2"))->setText(QStringLiteral("abc"));
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
    EXPECT_FALSE(prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(w.workingCopy().PrisKyla, 1.25f);
    control<QPushButton>(w, QStringLiteral("PriceCancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    // PriceOk filled the window's copy only. After Cancel the program's analysis still has its old
    // heat price of 0.8.
    EXPECT_FLOAT_EQ(analysis().PrisVärme, 0.8f);
}

// The options panel writes into the working copy as the user types and ticks, without waiting for
// a button of its own.
TEST_F(TotalWindowEditing, TheStopRatesAndTheSolarAreaGoIntoTheCopyAsTyped)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    action(w, QStringLiteral("MNUOptions"))->trigger();
    EXPECT_TRUE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    QCheckBox* row1 = control<QCheckBox>(w, QStringLiteral("LowestRentAct_1"));
    EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("LowestRent_1"))->isVisible());
    row1->setChecked(true);
    EXPECT_EQ(row1->text(), QStringLiteral("Bryt vid ränta för all åtgärder lägre än"));
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("LowestRent_1"))->isVisible());
    control<QLineEdit>(w, QStringLiteral("LowestRent_1"))->setText(QStringLiteral("4,5"));
    // The typed decimal comma is read as a decimal sign, and the value is in the copy at once.
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhet, 4.5f);
    // Unticking does more than hide the box: it also sets the rate back to 0, so a rate no longer
    // on show does not go on stopping the analysis.
    row1->setChecked(false);
    EXPECT_FLOAT_EQ(w.workingCopy().LägstaLönsamhet, 0.0f);
    EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("LowestRent_1"))->isVisible());
    EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("LowestRentAct_2"))->isVisible());
    control<QCheckBox>(w, QStringLiteral("SplitHeat"))->setChecked(true);
    EXPECT_EQ(w.workingCopy().TaVärmeSist, 1);
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("LowestRent_3"))->isVisible());
    // The roof area is set before the box is ticked, because the tick is what copies it. The typed
    // field is locked afterwards, since the roof now decides the area.
    app->project().building.Kr_Roof(0) = 320;
    control<QCheckBox>(w, QStringLiteral("SolfångarAreaRoof"))->setChecked(true);
    EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 320);
    EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("SolfångarArea"))->isEnabled());
    // This button closes the panel but takes nothing back: the choice of the roof area is still in
    // the copy and goes on to the program's analysis with Ok.
    control<QPushButton>(w, QStringLiteral("OptionCancel"))->click();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
    EXPECT_EQ(w.workingCopy().SolarAreaRoof, 1);
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_EQ(analysis().TaVärmeSist, 1);
    EXPECT_FLOAT_EQ(analysis().SolarArea, 320);
}

// Puts the selected measure into the building itself and checks the change, the calculations it
// causes, the name it is given and that the program's measure list is left as it was.
TEST_F(TotalWindowEditing, TheChosenMeasureGoesIntoTheProject)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("Tak")});
    // The calculation is named the same in every language.
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    // The second measure is made into one for the roof directly in the copy. Its first value, 0.1,
    // is the figure expected in the building's roof afterwards.
    TotalAnalysÅtgärdClass& roof = *w.workingCopy().Åtgärder.at(2);
    roof.typ = 4;
    roof.UnderTyp = 3;
    roof.setData(1, QStringLiteral("0.1"));
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(1);
    const double stamp = app->activeProject().ChangeStamp;
    auto calculate = app->mainModule().hooks.calculate;
    int runs = 0;
    // The calculation is wrapped so that its runs are counted while it still does its work. The
    // wrapper refers to local variables of this test, so the original is put back right after the
    // click.
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    const QString before = analysis().Åtgärder.at(1)->Namn;
    control<QPushButton>(w, QStringLiteral("GoTox"))->click();
    app->mainModule().hooks.calculate = calculate;
    EXPECT_FLOAT_EQ(app->project().building.Kr_Roof(2), 0.1f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Totalanalys 1"));
    // The user goes on with the changed project: the window has closed and the main window stands.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_EQ(analysis().Åtgärder.at(1)->Namn, before);
}

// Copying the diagrams is offered only when the analysis holds steps from a run.
TEST_F(TotalWindowEditing, TheDiagramsAreCopiedOnlyAfterARun)
{
    TotalAnalys& w = open({QStringLiteral("A")});
    QAction* copy = action(w, QStringLiteral("MNU_Copy_BA_Energy"));
    EXPECT_FALSE(copy->isEnabled());
    // Stands in for a run: one carried-out step is enough. The menu follows only when SetData
    // shows the copy again.
    w.workingCopy().AntalImplementeringar = 1;
    w.SetData();
    EXPECT_TRUE(copy->isEnabled());
    // Emptied first, so an image found afterwards can only come from this copying.
    QApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    prompt.answer(Answer::No);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// "Avbryt" and "Lägg in dessa data i kr7" both close the window asking first.
TEST_F(TotalWindowEditing, AvbrytAfterAnEditAsksWhetherToSave)
{
    // Carried from one round to the next, since open() asks about saving when the round before
    // left the project changed. Without a queued answer for that question, the answer meant for
    // the closing could be used up too early.
    bool projectChanged = false;
    for (const char* closer : {"Cancel", "GoTox"})
        for (Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(closer);
            // A changed project is not saved before the next new project.
            if (projectChanged)
                prompt.answer(Answer::No);
            TotalAnalys& w = open({QStringLiteral("A")});
            control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
            control<QPushButton>(w, QStringLiteral("Edit"))->click();
            control<QLineEdit>(*w.measureEditor(), QStringLiteral("Namn"))->setText(QStringLiteral("B"));
            control<QPushButton>(*w.measureEditor(), QStringLiteral("Ok"))->click();
            // Cleared after the editing, so that the last message read below belongs to the
            // closing itself.
            prompt.clear();
            prompt.answer(answer);
            control<QPushButton>(w, QString::fromLatin1(closer))->click();
            // Putting a measure in changes the building; edits kept change the project's analysis.
            projectChanged = QByteArray(closer) == "GoTox" || answer == Answer::Yes;
            EXPECT_FALSE(w.isVisible());
            ASSERT_FALSE(prompt.messages().isEmpty());
            EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du spara värden?"));
            // The answer decides alike for both buttons: Yes hands the edited copy to the program,
            // which then has B, and No leaves it with A, even when the measure has gone into the
            // building.
            EXPECT_EQ(analysis().Åtgärder.at(1)->Namn, answer == Answer::Yes ? QStringLiteral("B") : QStringLiteral("A"));
        }
    if (projectChanged)
        prompt.answer(Answer::No);
    // Without an edit nothing is asked.
    TotalAnalys& w = open({QStringLiteral("A")});
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Gives each of four measures a class of its own, types two pairs of equal years and checks that
// the classes are merged and the measures moved to the ones that remain.
TEST_F(TotalWindowEditing, EqualServiceLivesBecomeOneClass)
{
    TotalAnalys& w = open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (int k = 1; k <= 4; ++k)
        w.workingCopy().Åtgärder.at(k)->Brukstid = static_cast<std::int16_t>(k);
    action(w, QStringLiteral("MNUBrukstioder"))->trigger();
    EXPECT_TRUE(control<QWidget>(w, QStringLiteral("BrukstiderFrame"))->isVisible());
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("BrukstidLabel_2"))->text(), QStringLiteral("Livslängd3"));
    // More classes than allowed are cut to 25 in the box itself. The next entry sets the four that
    // the test needs.
    control<QLineEdit>(w, QStringLiteral("AntalBrukstiderLabelText"))->setText(QStringLiteral("30"));
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("AntalBrukstiderLabelText"))->text(), QStringLiteral("25"));
    control<QLineEdit>(w, QStringLiteral("AntalBrukstiderLabelText"))->setText(QStringLiteral("4"));
    const char* years[] = {"20", "30", "20", "30"};
    for (int r = 0; r < 4; ++r)
        control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_%1").arg(r))->setText(QString::fromLatin1(years[r]));
    control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
    // The years 20, 30, 20, 30 leave two classes. Class 3 becomes 1 and class 4 becomes 2, so the
    // measures that had 1, 2, 3, 4 must now have 1, 2, 1, 2; otherwise they would point to classes
    // that are gone.
    EXPECT_EQ(w.workingCopy().AntalBrukstider, 2);
    EXPECT_FLOAT_EQ(w.workingCopy().BrukstidsTid(2), 30);
    const int classes[] = {1, 2, 1, 2};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->Brukstid, classes[k - 1]) << k;
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    // The merging took place in the window's copy, and after Cancel the program still has its
    // three classes.
    EXPECT_EQ(analysis().AntalBrukstider, 3);
}

}  // namespace
}  // namespace kr7
