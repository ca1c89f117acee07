/*
 * Runs the economy window against a project model held in memory, once in each of two languages. A
 * test sets up the model and settings, builds the window from a context of callbacks into the
 * fixture, and calls Form_Activate before it types or clicks, because that call fills the fields.
 * Widgets are found by object name, and results are read from the labels' texts, the window's
 * reference copy, the printed page or the model after OK. The model and the store counter together
 * show whether an edit stayed in the window's copies or reached the project.
 */
#include "input/economy/ekonomi.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "output/reports/economy_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The parameter is the name of a language file. GoogleTest builds a new fixture for each test and
// language, so changes to the model, settings or messages do not carry over to the next test.
struct EconomyWindow : ::testing::TestWithParam<const char*> {
    // Members are built in the order they are declared: the folder has to exist before env takes
    // its path, and env before settings is built from it. On destruction the folder goes last.
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage lang{QString::fromLatin1(GetParam())};
    ProjectModel model;
    EconomyYear year{100, 20, 4};  // MWh
    // Raised by the context's stored callback. A value of 1 after OK means one store for the whole
    // set of edits; 0 means the project was not reported as changed.
    int stored = 0;

    EconomyWindow()
    {
        // At 0.5 kr/kWh one MWh costs 500 kr, so the year above gives 50000, 10000 and 2000 kr.
        // The reference starts with the same prices, so differences come from amounts and not from
        // prices.
        for (int i = 0; i <= 2; ++i) {
            model.KalkylInst.EnergyCost(i) = 0.5f;
            model.RefKalkyl.pris(i) = 0.5f;
        }
        // Index 1 is the day type that context() returns. The two must agree, or the window would
        // judge cooling by a factor that the test did not set.
        model.hvac.Kr_CoolFactor(1) = 1;
        model.bs.Ps_EkonomiKommentar = QStringLiteral("Nu");
        model.bs.Ps_RefText = QStringLiteral("Förr");
    }
    // The callbacks capture the fixture, so a test may change model or year while the window is
    // open and the next calculation sees it. The fixture must therefore outlive the window. The
    // three print and result entries stay empty, so tests examine printPage() and do not start a
    // print through Skrivut_Click.
    EkonomiContext context()
    {
        return {prompt,
                lang.texts(),
                settings,
                [this]() -> ProjectModel& { return model; },
                [this]() -> std::optional<EconomyYear> { return year; },
                [] { return std::int16_t(1); },
                [this] { ++stored; },
                {},
                nullptr,
                {}};
    }
    // The type defaults to QLabel, as figures are shown in labels; input fields, buttons and check
    // boxes need their type given, since findChild matches on type as well as name.
    template <typename T = QLabel>
    static T* at(QWidget& w, const char* name)
    {
        // fromUtf8 matters because some object names hold letters outside ASCII, such as
        // Kalkylränta.
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        // ASSERT_NE cannot be used in a function that returns a value. A missing widget is
        // therefore recorded by name and null goes back to the caller.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QWidget& w, const char* name) { at<QPushButton>(w, name)->click(); }
};

TEST_P(EconomyWindow, ShowsTheFiguresInOneLanguageAndFitsTheScreen)
{
    ASSERT_TRUE(lang.loaded());
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    const QStringList unbound = testing::UnboundTexts(w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_LE(w.sizeHint().width(), 1366);
    EXPECT_LE(w.sizeHint().height(), 740);
    // Gives "Sv" or "En", so the screenshots of the two languages get different file names.
    const QString suffix = QString::fromLatin1(GetParam()).left(2);
    testing::SaveScreenshot(w, QStringLiteral("ekonomi_") + suffix);
    // Brings up the reference panel; the text check is then repeated with the window in this
    // state.
    click(w, "showref");
    const QStringList unboundRef = testing::UnboundTexts(w, lang.texts());
    EXPECT_TRUE(unboundRef.isEmpty()) << unboundRef.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("ekonomi_ref_") + suffix);
    click(w, "help_20");
    testing::SaveScreenshot(w, QStringLiteral("ekonomi_help_") + suffix);
    EXPECT_TRUE(at(w, "Helptext")->isVisible());
}

TEST_P(EconomyWindow, FiguresFollowTheFieldsAndOkStoresThemInOneStep)
{
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    // 100 MWh at 0.5 kr/kWh.
    EXPECT_EQ(at(w, "kostnad_0")->text(), QStringLiteral("50000"));
    // The decimal comma is accepted in both languages. 100 MWh at 0.9 gives 90000 kr, and with the
    // untouched 10000 and 2000 kr the sum becomes 102000 kr.
    testing::TypeInto(at<QLineEdit>(w, "EnergyCost_0"), QStringLiteral("0,9"));
    EXPECT_EQ(at(w, "kostnad_0")->text(), QStringLiteral("90000"));
    EXPECT_EQ(at(w, "summakostnad")->text(), QStringLiteral("102000"));
    // Nothing reaches the project before OK.
    EXPECT_FLOAT_EQ(model.KalkylInst.EnergyCost(0), 0.5f);
    testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("12345"));
    at<QPlainTextEdit>(w, "Komentarstext_0")->setPlainText(QStringLiteral("Ny"));
    click(w, "Ok");
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(model.KalkylInst.EnergyCost(0), 0.9f);
    EXPECT_FLOAT_EQ(model.KalkylInst.InvestCost, 12345);
    EXPECT_EQ(model.bs.Ps_EkonomiKommentar, QStringLiteral("Ny"));
    // Without a capture, OK leaves the reference's heat amount at zero.
    EXPECT_EQ(model.RefKalkyl.värmemängd, 0);
}

// A price may be negative, a rate and a period of any size; a rate of -100 % a year or below, which the
// present value would divide by none or a negative factor, and a negative period are refused.
TEST_P(EconomyWindow, AnyPossiblePriceRateOrPeriodIsStoredAndAnImpossibleOneRefused)
{
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    // Each row holds a field, a value and whether it is accepted. Order matters: the last accepted
    // value of a field is the one OK stores, so 1500 follows the values close to -100. A rate of
    // -99.9999 still passes, as 1 + rate/100 stays just above zero at 0.000001.
    testing::ExpectTypedValues(w, prompt,
                               {{"Kalkylränta", -100, false},
                                {"Energiprisökning_0", -100, false},
                                {"Kalkylperiod", -1, false},
                                {"Kalkylränta", -99.9999, true},
                                {"Energiprisökning_0", -99.995, true},
                                {"EnergyCost_0", -0.5, true},
                                {"Kalkylränta", 1500, true},
                                {"Energiprisökning_0", 1500, true},
                                {"Kalkylperiod", 2000, true}});
    click(w, "Ok");
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(model.KalkylInst.EnergyCost(0), -0.5f);
    EXPECT_FLOAT_EQ(model.KalkylInst.Kalkylränta, 1500);
    EXPECT_FLOAT_EQ(model.KalkylInst.Energiprisökning(0), 1500);
    EXPECT_FLOAT_EQ(model.KalkylInst.Kalkylperiod, 2000);
}

TEST_P(EconomyWindow, AMaintenanceCostOrInvestmentOfAnySizeIsStored)
{
    // 2^42 kr: absurd but possible, and a negative cost is a saving.
    const float big = 4398046511104.0f;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    // A power of two is exact in a float, so this long number is not changed by rounding on its
    // way from the text to the record.
    testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("4398046511104"));
    testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("-4398046511104"));
    click(w, "Ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(model.KalkylInst.kostnadt, big);
    EXPECT_FLOAT_EQ(model.KalkylInst.InvestCost, -big);
}

// Every number box refuses what no Single holds or what is no number, with one message, and shows the
// figure it had; OK then stores the figures as they were.
TEST_P(EconomyWindow, EveryNumberBoxRefusesAnInfinityOrNoNumberAndKeepsItsFigure)
{
    // A copy of the whole model, so the record can be compared as one after OK and a change in a
    // field not named here also shows.
    const ProjectModel before = model;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    for (const char* name : {"EnergyCost_0", "EnergyCost_1", "EnergyCost_2", "Energiprisökning_0", "Energiprisökning_1",
                             "Energiprisökning_2", "Energiprisökning_3", "kostnadt", "InvestCost", "Kalkylränta",
                             "Kalkylperiod"}) {
        auto* box = at<QLineEdit>(w, name);
        ASSERT_NE(box, nullptr);
        const QString shown = box->text();
        // Four different reasons to refuse: 1e40 fits a double but not a float, 1e400 fits
        // neither, NaN parses as a number in many readers but is none, and x is plain text.
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            prompt.clear();
            testing::TypeInto(box, QString::fromLatin1(typed));
            // Signals the end of editing, as when the focus leaves the box. The message count is
            // read after it, so a box that complained twice about one input would fail.
            emit box->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(box->text(), shown);
        }
    }
    // A number outside the field's range is refused the same way: a rate of -100 % a year.
    auto* rate = at<QLineEdit>(w, "Kalkylränta");
    const QString shownRate = rate->text();
    prompt.clear();
    testing::TypeInto(rate, QStringLiteral("-100"));
    emit rate->editingFinished();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(rate->text(), shownRate);
    // Drops the message about the rate, so that the check after OK counts messages from OK alone.
    prompt.clear();
    click(w, "Ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(model.KalkylInst == before.KalkylInst);
}

TEST_P(EconomyWindow, CancelAndABadValueStoreNothing)
{
    // Taken before the window exists; both halves of the test, the refused OK and the Cancel,
    // compare the model with it.
    const ProjectModel before = model;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    testing::TypeInto(at<QLineEdit>(w, "Kalkylränta"), QStringLiteral("abc"));
    click(w, "Ok");
    // Refused: the message names the field, the window stays and nothing is stored.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages()[0].contains(lang.texts().Strings(7763)));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(stored, 0);
    EXPECT_TRUE(model.KalkylInst == before.KalkylInst);
    // A captured reference is dropped by Cancel.
    settings.EkonomiMode = 1;
    // Filling afresh replaces the bad text "abc" with the stored rate, so the capture below starts
    // from valid fields.
    w.Form_Activate();
    click(w, "Lockit");
    // Shows that the capture did reach the window's copy. Without this check, the unchanged model
    // after Cancel would prove nothing.
    EXPECT_FLOAT_EQ(w.refCopy().värmemängd, 100);
    click(w, "cancel");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored, 0);
    EXPECT_TRUE(model.RefKalkyl == before.RefKalkyl);
    EXPECT_EQ(model.bs.Ps_RefText, before.bs.Ps_RefText);
}

TEST_P(EconomyWindow, TheCapturedReferenceIsStoredWithItsMaintenanceAndInvestment)
{
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    testing::TypeInto(at<QLineEdit>(w, "kostnadt"), QStringLiteral("2500"));
    testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("1000"));
    // The capture takes maintenance and investment as typed, although neither has been stored in
    // the project yet.
    click(w, "Lockit");
    // Equal objects: no difference, no payback time.
    EXPECT_EQ(at(w, "Refkostnad_7")->text(), QStringLiteral("0"));
    EXPECT_EQ(at(w, "PayOff")->text(), QStringLiteral("-"));
    EXPECT_EQ(at<QPlainTextEdit>(w, "Komentarstext_1")->toPlainText(), QStringLiteral("Nu"));
    // A better building: 2 MWh less heat (1000 kr a year) for 12345 kr more.
    year.heat = 98;
    // Changing the year alone tells the window nothing; this edit makes it calculate again, so the
    // heat must be lowered first. The extra investment is 13345 - 1000 = 12345 kr.
    testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("13345"));
    EXPECT_EQ(at(w, "Refkostnad_10")->text(), QStringLiteral("1000"));
    // 12345 kr divided by a saving of 1000 kr a year is 12.345 years, shown with one decimal as
    // 12.3.
    EXPECT_EQ(at(w, "PayOff")->text(), QLocale::system().toString(12.3, 'f', 1));
    at<QCheckBox>(w, "rentfix")->setChecked(true);
    click(w, "Ok");
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(model.RefKalkyl.värmemängd, 100);
    EXPECT_FLOAT_EQ(model.RefKalkyl.kylmängd, 4);
    EXPECT_EQ(model.RefKalkyl.Cool, 1);
    EXPECT_FLOAT_EQ(model.RefKalkyl.Mantinence, 2500);
    EXPECT_FLOAT_EQ(model.RefKalkyl.Investment, 1000);
    EXPECT_EQ(model.RefKalkyl.rentfix, 1);
    // The current object's comment has replaced the reference's earlier text "Förr".
    EXPECT_EQ(model.bs.Ps_RefText, QStringLiteral("Nu"));
    EXPECT_EQ(settings.EkonomiMode, 1);
}

TEST_P(EconomyWindow, WithoutACoolingFactorOfOneCoolingIsNeitherShownNorPriced)
{
    // Close to 1 is not enough: 0.99 already counts as no cooling. The model still holds a price
    // of 0.5, yet the hidden field reads 0 and the 4 MWh cost nothing.
    model.hvac.Kr_CoolFactor(1) = 0.99f;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    EXPECT_FALSE(at<QLineEdit>(w, "EnergyCost_2")->isVisible());
    EXPECT_EQ(at<QLineEdit>(w, "EnergyCost_2")->text(), QStringLiteral("0"));
    EXPECT_EQ(at(w, "kostnad_2")->text(), QStringLiteral("0"));
    EXPECT_TRUE(at<QLineEdit>(w, "EnergyCost_1")->isVisible());
}

TEST_P(EconomyWindow, ThePrintedPageTakesTheShownTextsTheReferenceCopyAndTheirDifferences)
{
    // A stored reference with cooling: its cooling rows print from the first print on, as the window
    // shows them, not only after a capture.
    model.RefKalkyl.värmemängd = 102;
    model.RefKalkyl.kylmängd = 3;
    model.RefKalkyl.Cool = 1;
    model.RefKalkyl.Mantinence = 250;
    model.RefKalkyl.Investment = 0;
    model.RefKalkyl.Ränta = 5;
    model.RefKalkyl.Period = 5;
    // This text is the placeholder for an empty reference comment; it is set here to show that the
    // page leaves it out.
    model.bs.Ps_RefText = lang.texts().Strings(723);
    settings.EkonomiMode = 1;
    settings.EkonomiFärg = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    testing::TypeInto(at<QLineEdit>(w, "InvestCost"), QStringLiteral("1000"));
    const EkonomiPrintPage page = w.printPage();
    EXPECT_TRUE(page.compare);
    EXPECT_TRUE(page.colour);
    EXPECT_TRUE(page.current.cooling);
    EXPECT_TRUE(page.reference.cooling);
    EXPECT_EQ(page.current.energy[0], at(w, "energiv_0")->text());
    EXPECT_EQ(page.current.cost[0], QStringLiteral("50000"));
    EXPECT_EQ(page.current.investment, QStringLiteral("1000"));
    EXPECT_EQ(page.current.comment, QStringLiteral("Nu"));
    // The placeholder comment prints no comment.
    EXPECT_TRUE(page.reference.comment.isEmpty());
    // Figures use the decimal sign of the system's locale and not that of the language under test,
    // so the expected texts are put together with it.
    const QString sign = QLocale::system().decimalPoint();
    EXPECT_EQ(page.reference.energy[0], QStringLiteral("102") + sign + QStringLiteral("00"));
    EXPECT_EQ(page.reference.maintenance, QStringLiteral("250") + sign + QStringLiteral("00"));
    // Reference minus current object: 2 MWh more heat, 250 kr more maintenance, 1000 kr less investment.
    EXPECT_EQ(page.result.energy[0], QStringLiteral("2") + sign + QStringLiteral("00"));
    EXPECT_EQ(page.result.maintenance, QStringLiteral("250") + sign + QStringLiteral("00"));
    EXPECT_EQ(page.result.investment, at(w, "Refkostnad_9")->text());
    EXPECT_EQ(page.result.investment, QStringLiteral("-1000"));
    EXPECT_EQ(page.result.payOff, at(w, "PayOff")->text());
    // Without a cooling factor of 1 neither the current object nor the result has a cooling row.
    model.hvac.Kr_CoolFactor(1) = 2.5f;
    // The factor was changed behind the open window, which is filled again here. The reference
    // keeps its cooling row because that follows its own Cool flag, while the result's row goes
    // away together with the current object's.
    w.Form_Activate();
    const EkonomiPrintPage warm = w.printPage();
    EXPECT_FALSE(warm.current.cooling);
    EXPECT_FALSE(warm.result.cooling);
    EXPECT_TRUE(warm.reference.cooling);
}

TEST_P(EconomyWindow, ACapturedObjectPrintsNoDifferenceAgainstItself)
{
    // 34.788 MWh shows as 34.78 on both sides; rounded on one side only it would print 0.01 MWh more.
    year = EconomyYear{20.5f, 34.788f, 0};
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    click(w, "Lockit");
    const EkonomiPrintPage page = w.printPage();
    const QString sign = QLocale::system().decimalPoint();
    EXPECT_EQ(page.current.energy[1], QStringLiteral("34") + sign + QStringLiteral("78"));
    EXPECT_EQ(page.reference.energy[1], page.current.energy[1]);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(page.result.energy[i], QStringLiteral("0") + sign + QStringLiteral("00")) << i;
}

TEST_P(EconomyWindow, HelpFollowsTheMenuLanguage)
{
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    QLabel* help = at(w, "Helptext");
    const Texts& t = lang.texts();
    struct Case {
        std::int16_t language;
        int button;
        int text;  // 0: the text shown before stays
    };
    // For language 1, buttons 0, 5 and 12 follow the rule 745 plus the button number, while 13 and
    // 20 have texts outside it. Language 2 has no text for button 8, so the label must keep what
    // it showed.
    const Case cases[] = {{0, 0, 597}, {0, 7, 598}, {1, 0, 745}, {1, 5, 750},
                          {1, 12, 757}, {1, 20, 758}, {1, 13, 302}, {2, 8, 0}};
    for (const Case& c : cases) {
        settings.MenyLanguageNr = c.language;
        // Reset before each call, so a text left from the previous case cannot pass for the right
        // answer.
        help->setText(QStringLiteral("before"));
        w.help_Click(c.button);
        EXPECT_EQ(help->text(), c.text ? t.Strings(c.text) : QStringLiteral("before")) << c.language << ' ' << c.button;
        EXPECT_TRUE(help->isVisible());
    }
    click(w, "helpcancel");
    EXPECT_FALSE(help->isVisible());
}

TEST_P(EconomyWindow, ThePriceLockShowsTheReferencesOwnPriceAndTheCompareModeComesBack)
{
    const QString sign = QLocale::system().decimalPoint();
    // The lock and the two different prices are set before Form_Activate, which takes them into
    // the window's copies. With 0.5 against 0.75 the label shows which price is in use.
    model.RefKalkyl.prisfix = 1;
    model.RefKalkyl.pris(0) = 0.5f;
    model.KalkylInst.EnergyCost(0) = 0.75f;
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    // Locked: the reference's own price in its plain form; unlocked: the current price with two decimals.
    EXPECT_EQ(at(w, "energiv_6")->text(), QStringLiteral("0") + sign + QStringLiteral("5"));
    // Unlocking makes the reference follow the current price at once, and the typed 0,7 below then
    // shows as 0.70 there too.
    at<QCheckBox>(w, "prisfix")->setChecked(false);
    EXPECT_EQ(at(w, "energiv_6")->text(), QStringLiteral("0") + sign + QStringLiteral("75"));
    testing::TypeInto(at<QLineEdit>(w, "EnergyCost_0"), QStringLiteral("0,7"));
    EXPECT_EQ(at(w, "energiv_6")->text(), QStringLiteral("0") + sign + QStringLiteral("70"));
    EXPECT_EQ(w.refCopy().prisfix, 0);
    // The compare mode off and on again gives the window its size back.
    const QSize comparing = w.size();
    at<QCheckBox>(w, "ShowAll")->setChecked(false);
    EXPECT_FALSE(at<QPushButton>(w, "Lockit")->isVisible());
    EXPECT_FALSE(at<QWidget>(w, "Picture3")->isVisible());
    at<QCheckBox>(w, "ShowAll")->setChecked(true);
    EXPECT_TRUE(at<QPushButton>(w, "Lockit")->isVisible());
    EXPECT_EQ(w.size(), comparing);
}

TEST_P(EconomyWindow, ACaptureShowsTheCurrentTextsAndKeepsItsCoolingHidden)
{
    year = {100.456, 20, 4};
    // With a factor other than 1 the capture records Cool as 0 and a cooling amount of 0, although
    // the year holds 4 MWh.
    model.hvac.Kr_CoolFactor(1) = 3.0f;
    settings.EkonomiMode = 1;
    Ekonomi w(context());
    w.Form_Activate();
    w.show();
    click(w, "Lockit");
    // The reference's energy reads as the current object's, cut to two decimals.
    EXPECT_EQ(at(w, "energiv_3")->text(), at(w, "energiv_0")->text());
    // Rounding would give 100.46; the figure is cut instead.
    EXPECT_EQ(at(w, "energiv_0")->text(), QLocale::system().toString(100.45, 'f', 2));
    EXPECT_EQ(w.refCopy().Cool, 0);
    EXPECT_EQ(at(w, "energiv_5")->text(), QStringLiteral("0"));
    click(w, "Ok");
    // Captured without a cooling factor of 1, the reference keeps its cooling caption, frame and cost
    // hidden afterwards; its energy row stays, reading 0.
    model.hvac.Kr_CoolFactor(1) = 1.0f;
    // The current object has cooling again, but the stored reference was captured without it, and
    // its own flag decides what its panel shows.
    w.Form_Activate();
    w.show();
    EXPECT_TRUE(at<QLineEdit>(w, "EnergyCost_2")->isVisible());
    // isVisible() is false for a widget whose parent is hidden, so the reference panel has to be
    // up before its parts are checked. The two energy rows found visible below confirm that it is,
    // and that the hidden parts are hidden for their own sake.
    click(w, "showref");
    for (const char* hidden : {"Shape7", "Värmel_6", "Refkostnad_2", "refkl_2"})
        EXPECT_FALSE(at<QWidget>(w, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(at(w, "energiv_5")->isVisible());
    EXPECT_EQ(at(w, "energiv_5")->text(), QStringLiteral("0"));
    EXPECT_TRUE(at(w, "energiv_3")->isVisible());
}

// A further language needs just its file name here; the tests take their expected texts from the
// loaded language or from the figures.
INSTANTIATE_TEST_SUITE_P(Languages, EconomyWindow, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
