/*
 * Drives the tariff window through its boxes, buttons and menu actions, found by object name, and
 * checks what reaches the unit's tariff, the disk and the prompt. A test calls Edit to fill the
 * window from `unit`, types or triggers actions, and presses Ok or Avbryt; the fee read back from
 * `unit` then tells whether the working copy was stored. File choices, answers and input are
 * queued in the scripted prompt before the action that asks for them. Two counters record the
 * recalculation callback, and a temporary folder holds both the favourites and the tariff files.
 */
#include "input/heatproduction/fjarrvarmetaxa.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Types over the whole text of a box key by key, as a user does (an empty text deletes it).
void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // Typing an empty text sends no key that could replace the selection, so the old text is
    // deleted first. sendEvent delivers at once and takes no ownership, so the event may live on
    // the stack.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    kr7::testing::TypeInto(box, text);
}

// A default-constructed `unit` holds the standard tariff, which the tests use as their known
// start: fixed fees 9060 and 24984 for classes 1 and 2, power levels 31 and 251 for levels 1 and
// 3.
struct TariffWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    QTemporaryDir favourites;
    Taxesystem_Class unit;
    int calculations = 0;
    int stamps = 0;
    // Declared last so that it is destroyed first: the window keeps references to the prompt and
    // the texts, and its callbacks use the folder and the counters.
    std::unique_ptr<Fjarrvarmetaxa> w;

    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs with `w` still
        // null.
        ASSERT_TRUE(swedish.loaded());
        w = std::make_unique<Fjarrvarmetaxa>(TariffWindowContext{prompt, swedish.texts(),
                                                                 [this] { return favourites.path(); },
                                                                 [this](bool changed) {
                                                                     // Counts each call, and apart from that the calls
                                                                     // that report a change, so a test can tell a
                                                                     // calculation from a stamp.
                                                                     ++calculations;
                                                                     stamps += changed ? 1 : 0;
                                                                 }});
    }
    // The default type serves the many line edits; actions and buttons name theirs. The check is
    // an EXPECT because gtest's ASSERT macros need a function that returns void.
    template <typename T = QLineEdit>
    T* find(const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QAction* action(const QString& name) { return find<QAction>(name); }
    void type(const QString& box, const QString& text) { typeOver(find(box), text); }
    void click(const char* button) { find<QPushButton>(QString::fromLatin1(button))->click(); }
    QString writeFile(const QString& name, const QStringList& lines)
    {
        const QString path = favourites.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }
};

TEST_F(TariffWindow, ShowsTheTariffAndOkStoresTheTypedFeesWithEitherDecimalSign)
{
    w->Edit(unit, QStringLiteral("Res"));
    EXPECT_EQ(find(QStringLiteral("EFFEKT_NIVÅ_3"))->text(), QStringLiteral("251"));
    EXPECT_EQ(find(QStringLiteral("FAST_AVGIFT_2"))->text(), QStringLiteral("24984"));
    EXPECT_EQ(find(QStringLiteral("Namn"))->text(), QStringLiteral("Standard taxa"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Effektavgiftberäkning_0"))->isChecked());
    // One fee with a decimal comma and one with a point; both must give 1.5, which a float holds
    // exactly and EXPECT_EQ can therefore compare.
    type(QStringLiteral("ENERGI_SOMMAR_AVGIFT_1"), QStringLiteral("1,5"));
    type(QStringLiteral("ENERGI_VINTER_AVGIFT_4"), QStringLiteral("1.5"));
    find<QRadioButton>(QStringLiteral("Effektavgiftberäkning_1"))->setChecked(true);
    type(QStringLiteral("Namn"), QStringLiteral("Egen taxa"));
    click("Ok");
    // Data takes the kind, the season and the class. Kind 1 is the energy fee, with season 1 for
    // winter and 3 for summer; kinds 2 and 3 are the power fee and the fixed fee, and kind 4 the
    // power level, all with season 0.
    EXPECT_EQ(unit.Data(1, 3, 1), 1.5f);
    EXPECT_EQ(unit.Data(1, 1, 4), 1.5f);
    EXPECT_EQ(unit.EffektberäkningsTyp, 1);
    EXPECT_EQ(unit.Namn, QStringLiteral("Egen taxa"));
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(stamps, 1);
}

TEST_F(TariffWindow, OkFromTheResultsWindowStampsAndCalculatesAlsoWithoutAChange)
{
    const Taxesystem_Class before = unit;
    w->Edit(unit, QStringLiteral("Res"));
    click("Ok");
    EXPECT_TRUE(unit.sameData(before));
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(stamps, 1);
    // From anywhere else OK stamps and calculates nothing.
    w->Edit(unit, QString());
    // A real change this time, so counters that stay at 1 are due to the empty master and not to
    // an unchanged tariff.
    type(QStringLiteral("FAST_AVGIFT_0"), QStringLiteral("100"));
    click("Ok");
    EXPECT_EQ(unit.Data(3, 0, 0), 100.0f);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(stamps, 1);
}

TEST_F(TariffWindow, CancelAndBadValuesLeaveTheTariffAsItWas)
{
    const Taxesystem_Class before = unit;
    w->Edit(unit, QStringLiteral("Res"));
    type(QStringLiteral("FAST_AVGIFT_0"), QStringLiteral("100"));
    click("Avbryt");
    EXPECT_TRUE(unit.sameData(before));
    // The cases cover text, an empty box, 1e40 (fits a double but exceeds a float's roughly
    // 3.4e38), 1e400 (exceeds a double too), NaN, and a power level below 0. The box names go
    // through fromUtf8 because of the Å.
    for (auto [box, bad] : {std::pair{"FAST_AVGIFT_3", "abc"}, std::pair{"FAST_AVGIFT_3", ""},
                            std::pair{"FAST_AVGIFT_3", "1e40"}, std::pair{"ENERGI_SOMMAR_AVGIFT_4", "1e400"},
                            std::pair{"EFFEKT_NIVÅ_5", "NaN"}, std::pair{"EFFEKT_NIVÅ_1", "-5"}}) {
        prompt.clear();
        w->Edit(unit, QStringLiteral("Res"));
        // A valid edit beside the bad one: if boxes were stored one by one before the refusal,
        // this 7 would reach the unit and sameData would fail.
        type(QStringLiteral("EFFEKT_AVGIFT_2"), QStringLiteral("7"));
        type(QString::fromUtf8(box), QString::fromLatin1(bad));
        click("Ok");
        EXPECT_EQ(prompt.messages().size(), 1) << box << " " << bad;
        EXPECT_TRUE(unit.sameData(before)) << bad;
        EXPECT_EQ(calculations, 0);
        click("Avbryt");
    }
}

// A fee is an amount of money: a negative one (a rebate) and one above a thousand million are stored
// as typed; only a power level has its bound, none below 0.
TEST_F(TariffWindow, AnyFeeIsStoredAsTyped)
{
    w->Edit(unit, QString());
    type(QStringLiteral("FAST_AVGIFT_0"), QStringLiteral("-5"));
    type(QStringLiteral("EFFEKT_AVGIFT_1"), QStringLiteral("-12"));
    type(QStringLiteral("ENERGI_VINTER_AVGIFT_2"), QStringLiteral("2000000000"));
    click("Ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(unit.Data(3, 0, 0), -5.0f);
    EXPECT_EQ(unit.Data(2, 0, 1), -12.0f);
    // Exact in a float: 2000000000 is 1953125 times 1024, and 1953125 fits in the 24-bit mantissa.
    EXPECT_EQ(unit.Data(1, 1, 2), 2e9f);
}

TEST_F(TariffWindow, ALoadedFileWaitsForOkAndABadFileIsReported)
{
    Taxesystem_Class other;
    other.Namn = QStringLiteral("Fil");
    other.SetData(3, 0, 1, 1234);
    const QString good = favourites.filePath(QStringLiteral("taxa.xml"));
    ASSERT_TRUE(other.SaveTextFile(good, nullptr, QLocale(QLocale::Swedish)));
    w->Edit(unit, QString());
    prompt.file(good);
    action(QStringLiteral("mnuLoad"))->trigger();
    EXPECT_EQ(find(QStringLiteral("FAST_AVGIFT_1"))->text(), QStringLiteral("1234"));
    // Loading gives the window a file to write to, so saving without asking becomes possible even
    // before OK.
    EXPECT_TRUE(action(QStringLiteral("Mnusave"))->isEnabled());
    click("Avbryt");
    // 9060 is the standard fee: the loaded 1234 was in the working copy alone and went with the
    // cancel.
    EXPECT_EQ(unit.Data(3, 0, 1), 9060.0f);

    w->Edit(unit, QString());
    prompt.file(good);
    action(QStringLiteral("mnuLoad"))->trigger();
    click("Ok");
    EXPECT_EQ(unit.Data(3, 0, 1), 1234.0f);
    EXPECT_EQ(unit.Namn, QStringLiteral("Fil"));
    // OK hands over the file's path along with the fees and the name.
    EXPECT_EQ(unit.FileName, good);

    const QString bad = writeFile(QStringLiteral("trasig.xml"), {QStringLiteral("<Namn>Trasig</>"),
                                                                 QStringLiteral("<Fastavgift>1;2;3;4;5</>"),
                                                                 QStringLiteral("<Effektavgift>1;2</>")});
    w->Edit(unit, QString());
    prompt.clear();
    prompt.file(bad);
    action(QStringLiteral("mnuLoad"))->trigger();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("rad 3"))) << prompt.messages()[0].toStdString();
    // A half-applied file would show 2 here, the second value of its Fastavgift line; 1234 means
    // that the working copy was left alone.
    EXPECT_EQ(find(QStringLiteral("FAST_AVGIFT_1"))->text(), QStringLiteral("1234"));
    click("Ok");
    EXPECT_EQ(unit.Namn, QStringLiteral("Fil"));
}

TEST_F(TariffWindow, SaveAsWritesWhatTheWindowShowsAndSaveThenWritesThere)
{
    w->Edit(unit, QString());
    EXPECT_FALSE(action(QStringLiteral("Mnusave"))->isEnabled());
    type(QStringLiteral("Namn"), QStringLiteral("Skriven"));
    type(QStringLiteral("EFFEKT_AVGIFT_0"), QStringLiteral("5,5"));
    const QString path = favourites.filePath(QStringLiteral("ny"));
    prompt.file(path);
    w->Mnusave_Click();  // no file yet: asks for one
    EXPECT_EQ(w->FileName, path + QStringLiteral(".xml"));
    Taxesystem_Class back;
    ASSERT_TRUE(back.LoadTextFile(w->FileName));
    EXPECT_EQ(back.Namn, QStringLiteral("Skriven"));
    EXPECT_EQ(back.Data(2, 0, 0), 5.5f);
    // The tariff itself is not changed by saving.
    EXPECT_EQ(unit.Data(2, 0, 0), 1100.0f);
    type(QStringLiteral("EFFEKT_AVGIFT_0"), QStringLiteral("6"));
    action(QStringLiteral("Mnusave"))->trigger();
    // The one queued path was used by the first save; the second save finds its target in
    // FileName, as the 6 read back from the same file confirms.
    EXPECT_EQ(prompt.unused(), 0u);
    ASSERT_TRUE(back.LoadTextFile(w->FileName));
    EXPECT_EQ(back.Data(2, 0, 0), 6.0f);
}

// The dialog asked about replacing the name as typed; a tariff file that the added ending names is
// replaced only when the user says yes.
TEST_F(TariffWindow, SaveAsReplacesATariffFileTheEndingNamesOnlyWhenTheUserSaysSo)
{
    w->Edit(unit, QString());
    const QString path = favourites.filePath(QStringLiteral("ny"));
    QFile existing(path + QStringLiteral(".xml"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Not a tariff, so the successful LoadTextFile at the end can only mean that the file was
    // replaced.
    existing.write("kept");
    existing.close();
    // The chosen name "ny" does not exist, but "ny.xml" does, so the question must come from the
    // window once it has added the ending.
    prompt.file(path).answer(Answer::No);
    w->MnusaveAs_Click();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(2359)});
    // A declined save must not leave a path behind, or the next plain save would write over the
    // file the user wanted to keep.
    EXPECT_TRUE(w->FileName.isEmpty());
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("kept"));
    existing.close();
    prompt.file(path).answer(Answer::Yes);
    w->MnusaveAs_Click();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(w->FileName, path + QStringLiteral(".xml"));
    Taxesystem_Class back;
    EXPECT_TRUE(back.LoadTextFile(w->FileName));
}

TEST_F(TariffWindow, FavouritesAreListedLoadedAndLimitedToFifteen)
{
    w->Edit(unit, QString());
    EXPECT_FALSE(action(QStringLiteral("Mnu_DelFromFav"))->isEnabled());
    EXPECT_EQ(action(QStringLiteral("Mnu_Fav_0"))->text(), QStringLiteral("Standard"));
    for (int n = 1; n <= 15; ++n)
        action(QStringLiteral("Mnu_AddToFav"))->trigger();
    EXPECT_FALSE(action(QStringLiteral("Mnu_AddToFav"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("Mnu_Fav_15"))->isVisible());
    EXPECT_EQ(action(QStringLiteral("Mnu_Fav_15"))->text(), QStringLiteral("Standard taxa"));
    // Called directly because trigger() does nothing on a disabled action; this reaches the limit
    // check in the handler itself.
    w->Mnu_AddToFav_Click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Max antal är 15!")});
    EXPECT_FALSE(QFile::exists(favourites.filePath(QStringLiteral("Taxa_Fav_16.ftx"))));

    // A favourite to remove must name one.
    prompt.clear();
    // 20 names no favourite: one message is shown and the files stay.
    prompt.input(QStringLiteral("20"));
    action(QStringLiteral("Mnu_DelFromFav"))->trigger();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(QFile::exists(favourites.filePath(QStringLiteral("Taxa_Fav_15.ftx"))));
    prompt.clear();
    prompt.input(QStringLiteral("15"));
    action(QStringLiteral("Mnu_DelFromFav"))->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(favourites.filePath(QStringLiteral("Taxa_Fav_15.ftx"))));
    EXPECT_FALSE(action(QStringLiteral("Mnu_Fav_15"))->isVisible());

    // A favourite loads into the window; Standard puts the standard tariff back.
    Taxesystem_Class other;
    other.Namn = QStringLiteral("Favorit");
    other.SetData(4, 0, 1, 40);
    // Written straight over favourite 2 on disk, so the 40 expected below shows that the click
    // reads the file and not something remembered from when it was added.
    ASSERT_TRUE(other.SaveTextFile(Taxesystem_Class::FavouritePath(favourites.path(), 2)));
    w->Mnu_Fav_Click(2);
    EXPECT_EQ(find(QStringLiteral("EFFEKT_NIVÅ_1"))->text(), QStringLiteral("40"));
    // Number 0 is the standard tariff, whose level 1 is 31.
    w->Mnu_Fav_Click(0);
    EXPECT_EQ(find(QStringLiteral("EFFEKT_NIVÅ_1"))->text(), QStringLiteral("31"));
    prompt.clear();
    // Favourite 15 was removed above and its menu item is hidden, so the handler is called
    // directly to reach the missing-file message.
    w->Mnu_Fav_Click(15);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(QStringLiteral("Hittar inte filen ")));
}

TEST_F(TariffWindow, EveryTextComesFromTheLanguageInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        // A window of its own for each language, declared after the language so that it is
        // destroyed before the texts it refers to. The recalculation callback is left empty, as OK
        // is not pressed here.
        Fjarrvarmetaxa window(TariffWindowContext{prompt, language.texts(), [this] { return favourites.path(); }, {}});
        window.Edit(unit, QString());
        window.show();
        const QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        // The first two letters of the language file keep the pictures apart: names ending in _Sv
        // and _En.
        testing::SaveScreenshot(window, QStringLiteral("Fjarrvarmetaxa_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
