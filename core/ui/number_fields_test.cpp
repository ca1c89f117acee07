/*
 * Checks the two text readers as plain functions, then drives NumberFields with real Qt boxes over
 * a small model of doubles. The reader tests walk tables in which an empty optional stands for a
 * refused text. In the fixture tests a text goes into a box, the field is checked by moving the
 * focus or by calling check or acceptAll, and the recorded messages, the box's text and the model
 * are compared. Tests that rely on focus must show and activate the window first. Messages stay in
 * the fixture's prompt, so a test clears it before counting anew.
 */
#include "core/ui/number_fields.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/test_texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kr7 {
namespace {

TEST(ReadNumberField, AcceptsWholeFiniteNumbersInRangeOnly)
{
    struct Case { const char* text; std::optional<double> value; };
    // Both ends of 0..100 belong to the range: "0" and "100" are values, "100.01" and "-0.5" are
    // not. A D works as an exponent letter like E, so "2D1" is 2 times 10, or 20. "1,234.5" is
    // refused because comma and point both count as decimal signs.
    const Case cases[] = {
        {"12", 12.0},        {"3,5", 3.5},         {"3.5", 3.5},        {" 1 2 ", 12.0},
        {"1e1", 10.0},     {"1E-2", 0.01},       {"2D1", 20.0},       {"+.5", 0.5},
        {"5.", 5.0},         {"0", 0.0},           {"100", 100.0},      {"-0", 0.0},
        {"", std::nullopt},  {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1,2,3", std::nullopt}, {"1,234.5", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt},
        {"1e", std::nullopt}, {"&HFF", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"-1e308", std::nullopt}, {"1e400", std::nullopt}, {"100.01", std::nullopt}, {"-0.5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = ReadNumberField(QString::fromUtf8(c.text), 0, 100);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // EXPECT_EQ does not stop the test, so a mismatch reported above still arrives here; both
        // optionals must hold a value before they are dereferenced.
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
    // The same text is refused in the table above for its range alone: it is a finite double, and
    // with a low enough minimum it reads as itself.
    EXPECT_EQ(ReadNumberField(QStringLiteral("-1e308"), -std::numeric_limits<double>::max(), 0), -1e308);
}

// A number that the user's locale writes with a thousands separator which the rule would read as a
// decimal sign is no value of a field; the same text under a locale whose thousands are blanks is the
// decimal it reads as.
TEST(ReadNumberField, ALocalesThousandsThatTheRuleReadsAsDecimalsAreNoValue)
{
    // A default-constructed QLocale takes the current default, so this has to be read before the
    // loop changes it. Kept's destructor restores it however the test ends; otherwise later tests
    // would write and read their numbers under the last case's locale.
    const QLocale before;
    struct Kept {
        QLocale locale;
        ~Kept() { QLocale::setDefault(locale); }
    } kept{before};
    // The range used below, 0..10000, holds both 1500 and 1.5, so a refusal here comes from the
    // two readings and not from the limits. "150.5" under German stays a value because a thousands
    // separator would need three digits after it. The no-break space in the Swedish text is a
    // blank and is dropped, giving 1500.
    const struct {
        QLocale locale;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1.500", std::nullopt},
        {QLocale(QLocale::German, QLocale::Germany), "1,500", 1.5},
        {QLocale(QLocale::German, QLocale::Germany), "150.5", 150.5},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "1,500", std::nullopt},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "1.500", 1.5},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1.500", 1.5},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "1\u00a0500", 1500.0},
        {QLocale::c(), "1,500", 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.locale.name() + QLatin1Char(' ') + QString::fromUtf8(c.text)).toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ReadNumberField(QString::fromUtf8(c.text), 0, 10000), c.value);
    }
}

TEST(ReadClockField, HoursMinutesOrBothInsideTheDay)
{
    struct Case { const char* text; std::optional<double> minutes; };
    // Hours count 60 minutes each and the sum is rounded at the end: "8,5" is 8.5 * 60 = 510.
    // Halves go to the even minute, so "1:30,5" is 90.5 and gives 90, while "1:31,5" is 91.5 and
    // gives 92. One side of the colon may be empty and counts as zero, but ":" alone is refused.
    // "12:-5" is 720 - 5 = 715, and "23:61" is 1380 + 61 = 1441, one minute past the limit.
    const Case cases[] = {
        {"8", 480.0},          {"8:30", 510.0},        {":45", 45.0},         {"7:", 420.0},
        {"8,5", 510.0},        {"7,5", 450.0},         {"1:30,5", 90.0},       {"1:31,5", 92.0},      {" 12 : 05 ", 725.0},
        {"0", 0.0},            {"24:00", 1440.0},      {"00:00", 0.0},
        {"", std::nullopt},    {":", std::nullopt},    {"abc", std::nullopt}, {"8:x", std::nullopt},
        {"25:00", std::nullopt}, {"24:01", std::nullopt}, {"-1:00", std::nullopt}, {"8:30:10", std::nullopt},
        {"1e308", std::nullopt},   {"8:1e308", std::nullopt},
        // The minutes count on from the hours: only the whole time is held to the day.
        {"8:60", 540.0},         {"8:75", 555.0},        {":90", 90.0},          {"12:-5", 715.0},    {"23:61", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = ReadClockField(QString::fromUtf8(c.text), 0, 1440);
        EXPECT_EQ(v.has_value(), c.minutes.has_value()) << c.text;
        if (v && c.minutes) {
            EXPECT_DOUBLE_EQ(*v, *c.minutes) << c.text;
        }
    }
    EXPECT_EQ(ClockFieldText(0), QStringLiteral("00:00"));
    EXPECT_EQ(ClockFieldText(1440), QStringLiteral("24:00"));
    EXPECT_EQ(ClockFieldText(605), QStringLiteral("10:05"));
}

// A window with two number fields over a small model.
struct NumberFieldsTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse. NumberFields keeps references to
    // prompt and texts, so both must be declared before it. The window comes before its boxes
    // because it is their parent and deletes them. GoogleTest makes a new fixture for each test,
    // so the model starts at 12.5 and 55 every time.
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{9801, QStringLiteral("Wrong number")},
                            {9802, QStringLiteral("The field \"%1\" takes a number from %2 to %3.")},
                            {500, QStringLiteral("Consumption")},
                            {501, QStringLiteral("Temperature")}};
    double consumption = 12.5;
    double temperature = 55;
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    QPushButton* ok = new QPushButton(&window);
    NumberFields fields{prompt, texts};

    void SetUp() override
    {
        fields.add(a, 500, 0, 1000, [this] { return consumption; }, [this](double v) { consumption = v; });
        fields.add(b, 501, 5, 95, [this] { return temperature; }, [this](double v) { temperature = v; });
        // Fills the boxes from the model, so both fields start with an accepted value that a later
        // refusal can bring back.
        fields.showAll();
    }
    // Qt delivers focus changes to widgets of a visible, active window. Without this call setFocus
    // would not make a box report that it was left, and the check on leaving would not run. Child
    // widgets have to be created before it, since show does not reach children added later.
    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

TEST_F(NumberFieldsTest, ShowsWhatTheModelHolds)
{
    EXPECT_EQ(a->text(), testing::InLocale("12.5"));
    EXPECT_EQ(b->text(), QStringLiteral("55"));
    consumption = 1e-5;
    fields.show(a);
    EXPECT_EQ(a->text(), QStringLiteral("1E-05"));
}

TEST_F(NumberFieldsTest, LeavingARefusedFieldNamesItAndShowsTheModelAgain)
{
    showActive();
    // One text for each way to fail: a finite number below the range, letters, an empty box, and a
    // number too large for a double.
    for (const char* typed : {"-1e308", "abc", "", "1e400"}) {
        prompt.clear();
        a->setFocus();
        a->setText(QString::fromUtf8(typed));
        b->setFocus();  // leaves the field
        // ASSERT rather than EXPECT, because the next lines index the first message and must not
        // run on an empty list.
        ASSERT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(prompt.messages()[0], QStringLiteral("The field \"Consumption\" takes a number from 0 to 1000."));
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Wrong number"));
        EXPECT_EQ(a->text(), testing::InLocale("12.5")) << typed;
        EXPECT_EQ(consumption, 12.5);
    }
}

// Leaving a field with a number that the locale's thousands separator makes two names both readings
// and keeps the model's value.
TEST_F(NumberFieldsTest, AThousandsSeparatorOfTheLocaleIsAskedAboutWithBothReadings)
{
    texts.set(NumberFieldThousandsText, QStringLiteral("The field \"%1\": \"%2\" can be read as %3 or as %4. Type %3 or %4."));
    const QLocale before;
    struct Kept {
        QLocale locale;
        ~Kept() { QLocale::setDefault(locale); }
    } kept{before};
    // SetUp filled the boxes under the earlier locale. The "12,5" expected below therefore shows
    // that the refusal writes the model's value anew, with the decimal sign in force at that
    // moment.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    showActive();
    a->setFocus();
    // 1500 lies above this field's maximum of 1000 and 1.5 lies inside, yet the out-of-range
    // reading does not settle the question: the message still offers both.
    a->setText(QStringLiteral("1.500"));
    b->setFocus();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0],
              QStringLiteral("The field \"Consumption\": \"1.500\" can be read as 1500 or as 1,5. Type 1500 or 1,5."));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Wrong number"));
    EXPECT_EQ(a->text(), QStringLiteral("12,5"));
    EXPECT_EQ(consumption, 12.5);
    // Out of the range: the range is named.
    prompt.clear();
    a->setFocus();
    // With the decimal comma present there is a single reading, 1500.5, so the ordinary range
    // message applies.
    a->setText(QStringLiteral("1500,5"));
    b->setFocus();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("The field \"Consumption\" takes a number from 0 to 1000."));
}

TEST_F(NumberFieldsTest, GoingToCancelChecksNothing)
{
    auto* cancel = new QPushButton(&window);
    // The property has to be set before the focus moves, because the check happens during that
    // move.
    cancel->setProperty("CancelsInput", true);
    showActive();
    a->setFocus();
    a->setText(QStringLiteral("abc"));
    cancel->setFocus();
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(consumption, 12.5);
}

// Given up, a window shows its model again only where a box holds what would be refused; a box typed
// with an accepted number keeps it, and nothing is told.
TEST_F(NumberFieldsTest, ShowRefusedPutsTheModelBackOnlyWhereTheTextWouldBeRefused)
{
    // "1e40" is a finite number beyond the range, while "1e400" does not fit a double at all. The
    // second box keeps 60.5 although the model holds 55, so accepted texts are neither overwritten
    // nor stored.
    for (const char* refused : {"1e40", "abc", "NaN", "1e400"}) {
        a->setText(QString::fromLatin1(refused));
        b->setText(testing::InLocale("60.5"));
        fields.showRefused();
        EXPECT_EQ(a->text(), testing::InLocale("12.5")) << refused;
        EXPECT_EQ(b->text(), testing::InLocale("60.5")) << refused;
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(consumption, 12.5);
    EXPECT_EQ(temperature, 55);
}

TEST_F(NumberFieldsTest, LeavingAGoodFieldSaysNothingAndStoresNothingBeforeOk)
{
    showActive();
    a->setFocus();
    a->setText(QStringLiteral("7,25"));
    b->setFocus();
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The accepted text stays as typed; it is not rewritten in the locale's form.
    EXPECT_EQ(a->text(), QStringLiteral("7,25"));
    EXPECT_EQ(consumption, 12.5);  // Cancel would still change nothing
    ASSERT_TRUE(fields.acceptAll());
    EXPECT_EQ(consumption, 7.25);
}

TEST_F(NumberFieldsTest, OkWithARefusedFieldStoresNothingAndFocusesIt)
{
    showActive();
    a->setText(QStringLiteral("40"));
    b->setText(QStringLiteral("200"));
    // Takes the focus away from the boxes, so that finding it on b afterwards proves that
    // acceptAll put it there.
    ok->setFocus();
    EXPECT_FALSE(fields.acceptAll());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("The field \"Temperature\" takes a number from 5 to 95."));
    EXPECT_EQ(consumption, 12.5);  // the good field is not stored either
    EXPECT_EQ(temperature, 55);
    EXPECT_EQ(b->text(), QStringLiteral("55"));
    EXPECT_EQ(QApplication::focusWidget(), b);

    prompt.clear();
    // The second OK passes without new typing: the refusal left 55 in b, and a still holds the 40
    // that was not stored the first time.
    EXPECT_TRUE(fields.acceptAll());
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(consumption, 40);
    EXPECT_EQ(temperature, 55);
}

TEST_F(NumberFieldsTest, ANameMadeByTheWindowAndAFieldStoredByTheWindow)
{
    QLineEdit c(&window);
    double month = 100;
    // The empty braces give an empty setter. acceptAll must skip the store for such a field, since
    // calling an empty std::function throws.
    fields.add(&c, [](const Texts& t) { return t.Strings(500) + QStringLiteral(", Jan"); }, 0, 100,
               [&] { return month; }, {});
    fields.show(&c);
    c.setText(QStringLiteral("x"));
    EXPECT_FALSE(fields.check(&c));
    EXPECT_TRUE(prompt.showed(QStringLiteral("\"Consumption, Jan\"")));
    EXPECT_EQ(c.text(), QStringLiteral("100"));
    c.setText(QStringLiteral("50"));
    EXPECT_EQ(fields.value(&c), 50.0);
    EXPECT_TRUE(fields.acceptAll());  // no setter: the window stores it itself
    EXPECT_EQ(month, 100);
}

TEST_F(NumberFieldsTest, AHeldFieldBringsBackItsLastAcceptedTextAndADerivedOneIsNotCheckedOnOk)
{
    // The box starts with a text that is no number, so declaring the field finds nothing to
    // remember as accepted.
    QLineEdit typed(QStringLiteral("-"), &window);
    QLineEdit derived(&window);
    fields.addHeld(&typed, 500, 0, 1000);
    fields.addHeld(&derived, 501, 0, 1000);
    // Nothing accepted yet: a refusal shows 0.
    typed.setText(QStringLiteral("x"));
    EXPECT_FALSE(fields.check(&typed));
    EXPECT_EQ(typed.text(), QStringLiteral("0"));
    typed.setText(QStringLiteral("12,5"));
    for (const char* bad : {"-1e308", "abc", ""}) {
        prompt.clear();
        typed.setText(QString::fromUtf8(bad));
        EXPECT_FALSE(fields.check(&typed)) << bad;
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("The field \"Consumption\" takes a number from 0 to 1000.")}) << bad;
        // A held field gets its text back, not a newly formatted value: the comma survives
        // whatever the locale, and "7.0" below does not turn into "7".
        EXPECT_EQ(typed.text(), QStringLiteral("12,5")) << bad;
    }
    // A text the window writes counts as accepted too.
    derived.setText(QStringLiteral("7.0"));
    derived.setText(QStringLiteral("Area is zero"));
    EXPECT_FALSE(fields.check(&derived));
    EXPECT_EQ(derived.text(), QStringLiteral("7.0"));
    // While derived from other boxes the box is not checked on OK; typed in again, it is.
    derived.setText(QStringLiteral("Area is zero"));
    derived.setEnabled(false);
    prompt.clear();
    EXPECT_TRUE(fields.acceptAll());
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The refused text is still in the box; enabling it is enough to bring it back into the check.
    derived.setEnabled(true);
    EXPECT_FALSE(fields.acceptAll());
}

// A window that takes each keystroke that reads as a number into its model: "1" on the way to "1e40"
// is no value the field accepted, and the refusal brings back the one before the typing, in the box
// and in the model.
TEST_F(NumberFieldsTest, TheKeystrokesOnTheWayToARefusedTextAreNoAcceptedValue)
{
    // Plays a window that stores while the user types. For "1e40" the first key stores 1 in the
    // model; "1e", "1e4" and "1e40" give no value within 0..1000, so without a restore the model
    // would keep 1.
    QObject::connect(a, &QLineEdit::textChanged, [this] {
        if (const auto v = fields.value(a))
            consumption = *v;
    });
    QLineEdit held(&window);
    // Written before addHeld, so 40 is the accepted text from the start. On the way to "50x" both
    // "5" and "50" lie within 5..95, and still 40 must return.
    held.setText(QStringLiteral("40"));
    fields.addHeld(&held, 501, 5, 95);
    showActive();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{a, "1e40", "12.5"}, Case{a, "1x", "12.5"}, Case{&held, "50x", "40"},
                         Case{&held, "9e9", "40"}}) {
        prompt.clear();
        testing::TypeInto(c.box, QString::fromLatin1(c.typed));
        ok->setFocus();
        ASSERT_EQ(prompt.messages().size(), 1) << c.typed;
        EXPECT_EQ(c.box->text(), testing::InLocale(c.shown)) << c.typed;
        EXPECT_EQ(consumption, 12.5) << c.typed;
    }
    // A typed text the field accepted on leaving is what a later refusal brings back.
    testing::TypeInto(a, QStringLiteral("7"));
    ok->setFocus();
    // On the way the model takes 7, 70 and 700, while 7000 and 70000 exceed 1000. The refusal has
    // to put back 7, the value accepted on leaving, and not the 700 typed last.
    testing::TypeInto(a, QStringLiteral("70000"));
    ok->setFocus();
    EXPECT_EQ(a->text(), QStringLiteral("7"));
    EXPECT_EQ(consumption, 7);
}

TEST_F(NumberFieldsTest, AFieldIsNamedWithoutTheAcceleratorMarksOfItsCaption)
{
    EXPECT_EQ(NumberFields::withoutAccelerators(QStringLiteral("T&hickness [mm]")), QStringLiteral("Thickness [mm]"));
    EXPECT_EQ(NumberFields::withoutAccelerators(QStringLiteral("Heat && cold")), QStringLiteral("Heat & cold"));
    // The field was declared in SetUp under another name. The message shows the new one, so the
    // name is looked up when it is needed and not kept from the declaration.
    texts.set(500, QStringLiteral("T&hickness"));
    a->setText(QStringLiteral("x"));
    EXPECT_FALSE(fields.check(a));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("The field \"Thickness\" takes a number from 0 to 1000.")});
    EXPECT_EQ(fields.name(a), QStringLiteral("Thickness"));
}

TEST_F(NumberFieldsTest, AClockFieldRefusesATimeOutsideTheDayWithItsOwnMessage)
{
    texts.set(ClockFieldMessageText, QStringLiteral("The field \"%1\" takes a clock time from %2 to %3."));
    QLineEdit c(&window);
    double start = 480;
    fields.addClock(&c, [](const Texts&) { return QStringLiteral("Start"); }, 0, 1440, [&] { return start; },
                    [&](double v) { start = v; });
    fields.show(&c);
    EXPECT_EQ(c.text(), QStringLiteral("08:00"));
    // "25" alone means hours, 25 * 60 = 1500 minutes, and "23:61" is 1441; both exceed 1440. The
    // limits in the message are written as clock times too.
    for (const char* typed : {"25", "23:61", "", "x"}) {
        prompt.clear();
        c.setText(QString::fromUtf8(typed));
        EXPECT_FALSE(fields.check(&c)) << typed;
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("The field \"Start\" takes a clock time from 00:00 to 24:00.")})
            << typed;
        EXPECT_EQ(c.text(), QStringLiteral("08:00")) << typed;
    }
    // Minutes beyond the hour count on from it.
    c.setText(QStringLiteral("8:75"));
    EXPECT_TRUE(fields.acceptAll());
    EXPECT_EQ(start, 555);
    c.setText(QStringLiteral("7:15"));
    EXPECT_TRUE(fields.acceptAll());
    EXPECT_EQ(start, 435);
}

}  // namespace
}  // namespace kr7
