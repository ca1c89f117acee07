#include "input/uvalue/uvalue_menu.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct LayerEditor : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::UVal_Construction list{3};
    ScriptedPrompt prompt;
    std::unique_ptr<UvalueMenu> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        list.UVal_Layer(1).Name = QStringLiteral("Puts");
        list.UVal_Layer(2).Name = QStringLiteral("Mineralull");
        list.UVal_Layer(3).Name = QStringLiteral("Gips");
        open();
    }
    void open()
    {
        window = std::make_unique<UvalueMenu>(list, prompt, swedish.texts());
        window->Form_Load();
    }
    template <typename W = QLineEdit>
    W* find(const QString& name) { return window->findChild<W*>(name); }
    void click(const QString& name) { find<QPushButton>(name)->click(); }
    // Types into a cell and leaves it, as the user does.
    void type(const QString& cell, const QString& text)
    {
        QLineEdit* box = find(cell);
        ASSERT_NE(box, nullptr) << cell.toStdString();
        box->setText(text);
        emit box->editingFinished();
    }
    void press(const QString& cell)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(find(cell), &event);
    }
    int rowsBuilt() const
    {
        int n = 0;
        for (int r = 1; r <= 12; ++r)
            n += window->findChild<QLineEdit*>(QStringLiteral("Namn_U_%1").arg(r)) ? 1 : 0;
        return n;
    }
    void mark(int row, bool on) { find<QCheckBox>(QStringLiteral("CheckRow_%1").arg(row))->setChecked(on); }
    QString nameOf(int row) const { return window->work().UVal_Layer(row).Name; }
};

TEST_F(LayerEditor, OpensWithARowPerLayerFilledFromTheList)
{
    EXPECT_EQ(window->windowTitle(), "UvalueMenu");
    EXPECT_EQ(find("NrOfLayer")->text(), "3");
    EXPECT_EQ(rowsBuilt(), 3);
    EXPECT_EQ(find("Namn_U_2")->text(), "Mineralull");
    EXPECT_EQ(find("Tjocklek_3")->text(), "100");
    EXPECT_EQ(find("U_Värde_1")->text(), "10");
    EXPECT_EQ(find<QComboBox>("LayerType_1")->count(), 4);
    EXPECT_EQ(find<QComboBox>("LayerType_1")->currentText(), "Lager utan reglar");
    EXPECT_EQ(find<QLabel>("SkiktNr_Label_3")->text(), "3");
    EXPECT_EQ(find<QCheckBox>("CheckRow_3")->text(), "3");
    EXPECT_EQ(find("Regelandel_2")->property("Tag").toString(), "Regelandel_");
    EXPECT_EQ(window->GetTextBox(2, 4), find("Regelandel_2"));
    EXPECT_EQ(window->GetTextBox(4, 1), nullptr);
    // The middle row of three is yellow, the first blue-green.
    EXPECT_EQ(find<QFrame>("Back_Shape_2")->palette().color(QPalette::Window), QColor(230, 187, 54));
    EXPECT_EQ(find<QFrame>("Back_Shape_1")->palette().color(QPalette::Window), QColor(142, 200, 142));
    EXPECT_FALSE(find<QPushButton>("Set_Lambda_0")->isVisibleTo(window.get()));
}

TEST_F(LayerEditor, CountsOutsideOneToTwelveOpenWithinIt)
{
    for (const auto& [layers, rows] : {std::pair{0, 1}, std::pair{20, 12}, std::pair{5, 5}}) {
        list = envelope::UVal_Construction(layers);
        open();
        EXPECT_EQ(rowsBuilt(), rows) << layers;
        EXPECT_EQ(window->Rows_Shown, rows) << layers;
    }
}

TEST_F(LayerEditor, AnEditRecomputesTheRowsUValueAndOkHandsTheListOver)
{
    type("Tjocklek_2", "0,25e3");
    type("Lambdavärde_2", kr7::testing::InLocale("0.04"));
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(2).Thickness, 250);
    EXPECT_NEAR(window->work().UVal_Layer(2).U_Value, 0.16, 1e-6);
    EXPECT_EQ(find("U_Värde_2")->text(), kr7::testing::InLocale("0.16"));
    // Studs: the layer conducts through both by their shares.
    find<QComboBox>("LayerType_2")->setCurrentIndex(envelope::LayerWithStuds);
    type("Regelandel_2", "0,1");
    type("Lambdavärderegel_2", kr7::testing::InLocale("0.14"));
    EXPECT_NEAR(window->work().UVal_Layer(2).U_Value, (0.9 * 0.04 + 0.1 * 0.14) / 0.25, 1e-6);
    type("Namn_U_2", "Regelvägg");
    // Every edit is in the handed list at once: there is nothing to hand over.
    EXPECT_FLOAT_EQ(list.UVal_Layer(2).Thickness, 250);
    click("Ok");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(list.UVal_Layer(2).Thickness, 250);
    EXPECT_EQ(list.UVal_Layer(2).Name, "Regelvägg");
    EXPECT_EQ(list.UVal_Layer(2).TypeOfLayer, envelope::LayerWithStuds);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
}

// Avbryt closes as Ok does: the edits already live in the list, and the next opening shows them.
TEST_F(LayerEditor, CancelClosesWithTheEditsTheListAlreadyHolds)
{
    type("Tjocklek_1", "30");
    click("Cancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(list.UVal_Layer(1).Thickness, 30);
    window->Form_Load();
    EXPECT_EQ(find("Tjocklek_1")->text(), "30");
}

// Filling the rows is an edit of every cell it changes: a stored U-value that its layer does not give is
// worked out again when the window opens.
TEST_F(LayerEditor, FillingTheRowsEditsTheCellsItChanges)
{
    list.UVal_Layer(2).U_Value = 99;
    open();
    EXPECT_FLOAT_EQ(list.UVal_Layer(2).U_Value, 10);
    EXPECT_EQ(find("U_Värde_2")->text(), "10");
}

// An edit of a cell showing a listed lambda stores nothing but still works the row's U-value out and shows
// it; an edit of the U-value cell is not written back while it is typed, which would take the decimal
// sign away ("0," shown as "0").
TEST_F(LayerEditor, EveryCellEditWorksTheRowOutAndTheUValueCellKeepsWhatIsTyped)
{
    press("Lambdavärde_3");
    click("Set_Lambda_0");
    list.UVal_Layer(3).U_Value = 99;
    find("Lambdavärde_3")->setText(QStringLiteral("Lösull (0.03) x"));
    EXPECT_FLOAT_EQ(list.UVal_Layer(3).Lambda, 0.03f);
    EXPECT_NEAR(list.UVal_Layer(3).U_Value, 0.3, 1e-6);
    EXPECT_EQ(find("U_Värde_3")->text(), kr7::testing::InLocale("0.3"));
    find<QComboBox>("LayerType_1")->setCurrentIndex(envelope::LayerOfKnownUValue);
    find("U_Värde_1")->setText(QStringLiteral("0,"));
    EXPECT_EQ(find("U_Värde_1")->text(), "0,");
    find("U_Värde_1")->setText(QStringLiteral("0,25"));
    EXPECT_FLOAT_EQ(list.UVal_Layer(1).U_Value, 0.25f);
}

TEST_F(LayerEditor, ABadNumberIsRefusedWithAMessageNamingTheField)
{
    // Not a number, beyond what a layer holds, or a thickness below 0.
    for (const char* bad : {"abc", "", "1e40", "-5"}) {
        prompt.clear();
        type("Tjocklek_3", QString::fromUtf8(bad));
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().last().contains("Tjocklek i skikt 3")) << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(window->work().UVal_Layer(3).Thickness, 100) << bad;
        EXPECT_EQ(find("Tjocklek_3")->text(), "100") << bad;
    }
    // A stud fraction is stored as typed, also outside 0..1.
    prompt.clear();
    type("Regelandel_1", kr7::testing::InLocale("1.5"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(1).Regelandel, 1.5f);
    // A bad text left in a cell keeps OK from handing anything over.
    prompt.clear();
    find("Ri_2")->setText(QStringLiteral("x"));
    click("Ok");
    EXPECT_TRUE(window->isVisible() || window->result() != QDialog::Accepted);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().contains("Ri i skikt 2"));
}

// A number typed key by key and refused on leaving gives the layer back what the cell held before the
// typing: on the way to "1e40" the keystroke "1e4" stored 10 000 mm, and the refusal left it there. The
// cell, the layer and the row's U-value show the value from before.
TEST_F(LayerEditor, ARefusedNumberKeepsTheValueFromBeforeTheTyping)
{
    struct Case {
        const char* cell;
        int row;
        const char* typed;
    };
    for (const Case& c : {Case{"Tjocklek_2", 2, "1e40"}, Case{"Lambdavärde_2", 2, "2e99"}, Case{"Ri_3", 3, "5x"},
                          Case{"U_Värde_1", 1, "3e45"}}) {
        SCOPED_TRACE(c.cell);
        const envelope::UVal_LayerData before = list.UVal_Layer(c.row);
        const QString shown = find(QString::fromUtf8(c.cell))->text();
        const QString uCell = QStringLiteral("U_Värde_%1").arg(c.row);
        const QString u = find(uCell)->text();
        prompt.clear();
        kr7::testing::TypeInto(find(QString::fromUtf8(c.cell)), QString::fromUtf8(c.typed));
        emit find(QString::fromUtf8(c.cell))->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1);
        const envelope::UVal_LayerData& after = list.UVal_Layer(c.row);
        EXPECT_FLOAT_EQ(after.Thickness, before.Thickness);
        EXPECT_FLOAT_EQ(after.Lambda, before.Lambda);
        EXPECT_FLOAT_EQ(after.ri, before.ri);
        EXPECT_FLOAT_EQ(after.U_Value, before.U_Value);
        EXPECT_EQ(find(QString::fromUtf8(c.cell))->text(), shown);
        EXPECT_EQ(find(uCell)->text(), u);
    }
    // A value typed and accepted is the one a later refusal keeps.
    type("Tjocklek_2", "50");
    prompt.clear();
    kr7::testing::TypeInto(find("Tjocklek_2"), QStringLiteral("7e50"));
    emit find("Tjocklek_2")->editingFinished();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(list.UVal_Layer(2).Thickness, 50);
    EXPECT_EQ(find("Tjocklek_2")->text(), "50");
}

// A count too large for any number asks for as many rows as one merely beyond twelve: all twelve, and
// no error; the buttons step from it.
TEST_F(LayerEditor, ACountBeyondAnyNumberGivesTwelveRows)
{
    for (const auto& [text, rows] : {std::pair{"1e400", 12}, std::pair{"-1e400", 1}, std::pair{"1e40", 12}, std::pair{"NaN", 1}}) {
        SCOPED_TRACE(text);
        find("NrOfLayer")->setText(QString::fromLatin1(text));
        EXPECT_EQ(rowsBuilt(), rows);
        EXPECT_EQ(window->Rows_Shown, rows);
    }
    find("NrOfLayer")->setText(QStringLiteral("1e400"));
    click("SubRow_0");
    EXPECT_EQ(find("NrOfLayer")->text(), "12");
    find("NrOfLayer_TB")->setText(QStringLiteral("1e400"));
    click("AddRow_1");
    EXPECT_EQ(find("NrOfLayer_TB")->text(), "12");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
}

TEST_F(LayerEditor, RowsComeAndGoWithTheCount)
{
    find("NrOfLayer")->setText(QStringLiteral("5"));
    EXPECT_EQ(rowsBuilt(), 5);
    find("NrOfLayer")->setText(QStringLiteral("2"));
    EXPECT_EQ(rowsBuilt(), 2);
    EXPECT_EQ(find<QFrame>("Back_Shape_3"), nullptr);
    find("NrOfLayer")->setText(QStringLiteral("5"));
    EXPECT_EQ(rowsBuilt(), 5);
    EXPECT_EQ(window->findChildren<QFrame*>("Back_Shape_4").size(), 1);
    // A rebuilt row is worked through from its name to its type to its thickness, as a row reads.
    EXPECT_EQ(find("Namn_U_4")->nextInFocusChain(), find<QComboBox>("LayerType_4"));
    EXPECT_EQ(find<QComboBox>("LayerType_4")->nextInFocusChain(), find("Tjocklek_4"));
    EXPECT_EQ(find("Namn_U_1")->nextInFocusChain(), find<QComboBox>("LayerType_1"));
    // A rebuilt row's cells report with its own row number.
    type("Tjocklek_4", "40");
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(4).Thickness, 40);
    for (int i = 0; i < 10; ++i)
        click("AddRow_0");
    EXPECT_EQ(find("NrOfLayer")->text(), "12");
    EXPECT_EQ(rowsBuilt(), 12);
    for (int i = 0; i < 14; ++i)
        click("SubRow_0");
    EXPECT_EQ(find("NrOfLayer")->text(), "1");
    EXPECT_EQ(rowsBuilt(), 1);
    // The thermal-bridge count changes its number only.
    click("AddRow_1");
    EXPECT_EQ(find("NrOfLayer_TB")->text(), "2");
    EXPECT_EQ(rowsBuilt(), 1);
}

TEST_F(LayerEditor, TheThermalBridgeTableTogglesWithTheCheckBox)
{
    window->show();
    EXPECT_FALSE(find("Namn_U_TB_1")->isVisible());
    EXPECT_FALSE(find("NrOfLayer_TB")->isVisible());
    const int closedHeight = window->sizeHint().height();
    find<QCheckBox>("Thermalbridge_Check")->click();
    EXPECT_TRUE(find("Namn_U_TB_1")->isVisible());
    EXPECT_TRUE(find<QPushButton>("MoveDown_1")->isVisible());
    EXPECT_EQ(find<QLabel>("Lambdavärderegel_Label_1")->text(), "Lambda");
    EXPECT_GT(window->sizeHint().height(), closedHeight);
    find<QCheckBox>("Thermalbridge_Check")->click();
    EXPECT_FALSE(find("Namn_U_TB_1")->isVisible());
}

TEST_F(LayerEditor, MarkedRowsMoveAsARun)
{
    list = envelope::UVal_Construction(4);
    open();
    mark(2, true);
    mark(3, true);
    click("MoveDown_0");
    EXPECT_EQ(nameOf(3), "Skikt 2");
    EXPECT_EQ(nameOf(4), "Skikt 3");
    EXPECT_EQ(nameOf(2), "Skikt 4");
    EXPECT_TRUE(find<QCheckBox>("CheckRow_4")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("CheckRow_2")->isChecked());
    // The run already ends at the last row: its last two change places.
    click("MoveDown_0");
    EXPECT_EQ(nameOf(3), "Skikt 3");
    EXPECT_EQ(nameOf(4), "Skikt 2");
    click("MoveUp_1");
    EXPECT_EQ(nameOf(2), "Skikt 3");
    EXPECT_EQ(nameOf(3), "Skikt 2");
    // Only the last row marked: "v" changes nothing.
    mark(2, false);
    mark(3, false);
    mark(4, true);
    click("MoveDown_0");
    EXPECT_EQ(nameOf(4), "Skikt 4");
}

TEST_F(LayerEditor, ALambdaFromTheListGoesToTheClickedRowAndAsksBeforeOwnValues)
{
    press("Regelandel_2");
    EXPECT_FALSE(find<QPushButton>("Set_Lambda_1")->isVisibleTo(window.get()));
    press("Lambdavärderegel_2");
    EXPECT_TRUE(find<QPushButton>("Set_Lambda_1")->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QPushButton>("Set_Lambda_0")->isVisibleTo(window.get()));
    click("Set_Lambda_1");
    EXPECT_EQ(window->work().UVal_Layer(2).RegelLambda_M, 1);
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(2).RegelLambda, 0.03f);
    EXPECT_EQ(window->work().UVal_Layer(1).RegelLambda_M, 0);
    EXPECT_EQ(find("Lambdavärderegel_2")->text(), "Lösull (0.03)");

    press("Lambdavärde_3");
    click("Set_Lambda_0");
    EXPECT_EQ(find("Lambdavärde_3")->text(), "Lösull (0.03)");
    EXPECT_NEAR(window->work().UVal_Layer(3).U_Value, 0.3, 1e-6);
    // A listed lambda is kept until the user agrees to type an own one.
    prompt.answer(Answer::No);
    press("Lambdavärde_3");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), "Vill du ändra till eget lambdavärde?");
    type("Lambdavärde_3", kr7::testing::InLocale("0.5"));
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(3).Lambda, 0.03f);
    EXPECT_EQ(prompt.messages().size(), 1);  // leaving the cell asks and refuses nothing more
    EXPECT_EQ(find("Lambdavärde_3")->text(), "Lösull (0.03)");
    prompt.answer(Answer::Yes);
    press("Lambdavärde_3");
    type("Lambdavärde_3", kr7::testing::InLocale("0.5"));
    EXPECT_EQ(window->work().UVal_Layer(3).Lambda_M, 0);
    EXPECT_FLOAT_EQ(window->work().UVal_Layer(3).Lambda, 0.5f);
}

TEST_F(LayerEditor, TheArchiveMenuOnlyTellsAndExitAsksFirst)
{
    window->show();
    window->findChild<QAction*>("MNU_Save")->trigger();
    window->findChild<QAction*>("MNU_Load")->trigger();
    prompt.answer(Answer::No);
    window->findChild<QAction*>("MNU_Exit")->trigger();
    EXPECT_EQ(prompt.messages(), QStringList({"Spara", "Hämta", "Vill du avsluta?"}));
    EXPECT_TRUE(window->isVisible());
    // Whatever the answer, the window goes on as before.
    type("Tjocklek_1", "30");
    for (Answer a : {Answer::Yes, Answer::Cancel}) {
        prompt.answer(a);
        window->findChild<QAction*>("MNU_Exit")->trigger();
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_FLOAT_EQ(list.UVal_Layer(1).Thickness, 30);
}

// The headers and the layer types, which the window composes from parts of language texts, follow a
// change of language while the window lives (the program keeps it from one opening to the next).
TEST_F(LayerEditor, HeadersAndTypesFollowAChangeOfLanguage)
{
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    UvalueMenu w(list, prompt, language.texts());
    w.Form_Load();
    w.findChild<QComboBox*>("LayerType_2")->setCurrentIndex(envelope::LayerWithStuds);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    w.followLanguage();
    QStringList headers;
    for (const char* label : {"Namn_U_Label_0", "Type_Label_0", "Regelandel_Label_0", "Lambdavärderegel_Label_0",
                              "Namn_U_Label_1", "Type_Label_1", "Regelandel_Label_1", "Lambdavärderegel_Label_1"})
        headers << w.findChild<QLabel*>(QString::fromUtf8(label))->text();
    EXPECT_EQ(headers, (QStringList{"Layer name", "Layer type", "Stud fraction", "Stud lambda", "Layer name", "Layer type",
                                    "Stud fraction", "Lambda"}));
    auto* type = w.findChild<QComboBox*>("LayerType_3");
    ASSERT_EQ(type->count(), 4);
    EXPECT_EQ(type->itemText(3), "Air gap");
    // Renaming chose nothing: each layer keeps its type.
    EXPECT_EQ(w.findChild<QComboBox*>("LayerType_2")->currentIndex(), int(list.UVal_Layer(2).TypeOfLayer));
    EXPECT_EQ(type->currentIndex(), 0);
}

// Every caption comes from the chosen language: the program's own Swedish texts, and English in an
// English run; so does the list's one entry.
TEST_F(LayerEditor, CaptionsSpeakTheChosenLanguage)
{
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    struct Case {
        const Texts* texts;
        QStringList captions;  // archive menu, check box, Ok, Cancel, count label, list button
        QStringList headers;   // name, type, thickness, lambda, stud fraction, stud lambda, U-value
        QStringList types;
        QString question;
        QString listEntry;
    };
    const Case cases[] = {
        {&swedish.texts(),
         {"Arkiv", "Köldbryggor", "Ok", "Avbryt", "Antal skikt", "Hämta värde från lista"},
         {"Namn på skikt", "Typ av skikt", "Tjocklek", "Lambda", "Regelandel", "Regellambda", "U-Värde"},
         {"Lager utan reglar", "Lager med reglar", "Lager känt uvärde", "Luftspalt"},
         "Vill du ändra till eget lambdavärde?", "Lösull (0.03)"},
        {&english.texts(),
         {"File", "Thermal bridges", "Ok", "Cancel", "Number of layers", "Take value from list"},
         {"Layer name", "Layer type", "Thickness", "Lambda", "Stud fraction", "Stud lambda", "U-value"},
         {"Layer without studs", "Layer with studs", "Layer of known U-value", "Air gap"},
         "Do you want to change to your own lambda value?", "Loose-fill insulation (0.03)"},
    };
    for (const Case& c : cases) {
        list.UVal_Layer(1).Lambda_M = 1;
        list.UVal_Layer(2).RegelLambda_M = 0;
        UvalueMenu w(list, prompt, *c.texts);
        w.Form_Load();
        const auto* menu = w.findChild<QMenu*>("MNU_Arkiv");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(QStringList({menu->title(), w.findChild<QCheckBox*>("Thermalbridge_Check")->text(),
                               w.findChild<QPushButton*>("Ok")->text(), w.findChild<QPushButton*>("Cancel")->text(),
                               w.findChild<QLabel*>("NrOfLayer_Label")->text(),
                               w.findChild<QPushButton*>("Set_Lambda_0")->text()}),
                  c.captions);
        QStringList headers;
        for (const char* label : {"Namn_U_Label_0", "Type_Label_0", "Tjocklek_Label_0", "Lambdavärde_Label_0",
                                  "Regelandel_Label_0", "Lambdavärderegel_Label_0", "U_Värde_Label_0"})
            headers << w.findChild<QLabel*>(QString::fromUtf8(label))->text();
        EXPECT_EQ(headers, c.headers);
        const auto* type = w.findChild<QComboBox*>("LayerType_1");
        QStringList types;
        for (int i = 0; i < type->count(); ++i)
            types << type->itemText(i);
        EXPECT_EQ(types, c.types);
        prompt.clear();
        prompt.answer(Answer::No);
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.findChild<QLineEdit*>("Lambdavärde_1"), &event);
        EXPECT_EQ(prompt.messages(), QStringList({c.question}));
        QMouseEvent onStuds(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.findChild<QLineEdit*>("Lambdavärderegel_2"), &onStuds);
        w.findChild<QPushButton*>("Set_Lambda_1")->click();
        EXPECT_EQ(w.findChild<QLineEdit*>("Lambdavärderegel_2")->text(), c.listEntry);
    }
}

TEST_F(LayerEditor, Screenshot)
{
    find("NrOfLayer")->setText(QStringLiteral("6"));
    find<QCheckBox>("Thermalbridge_Check")->click();
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("uvalue_menu"));
}

}  // namespace
}  // namespace kr7
