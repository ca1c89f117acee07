#include "input/climate_control/aktivnattkyla_form.h"

#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A new project's night cooling under a system with indoor limits 21..25 °C and supply air 16..18 °C.
struct ActiveNightCoolingWindow : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    AktivNattKylaRecord record;
    int changes = 0, closes = 0;
    std::unique_ptr<AktivnattkylaForm> w;
    const NightCoolingSystemLimits limits{21, 25, 16, 18};

    ActiveNightCoolingWindow() { record.MaxTempUte = 30; }
    void open(const Texts& texts)
    {
        w = std::make_unique<AktivnattkylaForm>(record, AktivnattkylaForm::Hooks{[this] { ++changes; }, [this] { ++closes; }, {}, {}},
                                                prompt, texts);
        w->Show(limits);
    }
    template <typename T = QLineEdit>
    T* get(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void leave(const char* name)
    {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(get(name), &e);
    }
    QString text(int n) const { return english.texts().Strings(n); }
};

TEST_F(ActiveNightCoolingWindow, ANewProjectOpensOnTheSystemsLimits)
{
    open(english.texts());
    EXPECT_TRUE(get<QRadioButton>("IndoorTempStartSet_3")->isChecked());
    EXPECT_EQ(get("IndoorTempStart")->text(), "21");
    EXPECT_FALSE(get("IndoorTempStart")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>("IndoorTempMinSet")->isChecked());
    EXPECT_EQ(get("IndoorTempMin")->text(), "21");
    EXPECT_EQ(get("MinInAirTemp")->text(), "16");
    EXPECT_FALSE(get("MinInAirTemp")->isEnabled());
    EXPECT_EQ(get("MaxInAirTemp")->text(), "18");
    EXPECT_EQ(get("MinTempUte")->text(), "10");
    EXPECT_EQ(get("MaxTempUte")->text(), "30");
    EXPECT_FALSE(get<QCheckBox>("UseCoolingset")->isChecked());
    EXPECT_FALSE(get("MaxInAirTemp")->isVisible());
    EXPECT_TRUE(get<QRadioButton>("Lowtempaction_0")->isChecked());
    // Outdoor 10 °C below the supply air's 16 °C: the supply air is held up at its lowest.
    auto* sketch = static_cast<NightCoolingSketch*>(get<QWidget>("Sketch"));
    EXPECT_TRUE(sketch->isShown(5));
    EXPECT_FALSE(sketch->isShown(18));
    get("MinTempUte")->setText("17");
    EXPECT_TRUE(sketch->isShown(18));
    // The start temperature of option 5 is the project's own; the others show none.
    get<QRadioButton>("IndoorTempStartSet_5")->setChecked(true);
    EXPECT_EQ(get("IndoorTempStart")->text(), "10");
    EXPECT_TRUE(get("IndoorTempStart")->isEnabled());
    get<QRadioButton>("IndoorTempStartSet_0")->setChecked(true);
    EXPECT_EQ(get("IndoorTempStart")->text(), "-999");
}

// The limits take any temperature as typed; only a text that is no number is refused.
TEST_F(ActiveNightCoolingWindow, AnyTemperatureIsTakenAsTyped)
{
    open(english.texts());
    testing::ExpectTypedValues(*w, prompt, {{"MaxTempUte", 60, true}, {"MinTempUte", -60, true}});
}

TEST_F(ActiveNightCoolingWindow, ALowerLimitAboveItsUpperIsCorrectedWhenLeft)
{
    struct Case {
        const char *low, *high, *left, *corrected, *to;
        int message;
    };
    const Case cases[] = {
        {"15", "12", "MinTempUte", "MinTempUte", "12", 27},
        {"15", "12", "MaxTempUte", "MaxTempUte", "15", 24},
        // A decimal comma counts in the check as in the stored value.
        {"12,5", "12", "MinTempUte", "MinTempUte", "12", 27},
    };
    for (const Case& c : cases) {
        open(english.texts());
        prompt.clear();
        get("MinTempUte")->setText(QString::fromUtf8(c.low));
        get("MaxTempUte")->setText(QString::fromUtf8(c.high));
        leave(c.left);
        EXPECT_EQ(get(c.corrected)->text(), QString::fromUtf8(c.to)) << c.low << " " << c.left;
        EXPECT_EQ(prompt.messages(), QStringList{text(c.message)}) << c.low << " " << c.left;
        w->reject();
    }
    // The supply air: the chiller shows the upper limit, which the lower one may not pass.
    open(english.texts());
    prompt.clear();
    get<QCheckBox>("UseCoolingset")->setChecked(true);
    EXPECT_TRUE(get("MaxInAirTemp")->isVisible());
    get<QCheckBox>("MinInAirTempSet")->setChecked(false);
    get<QCheckBox>("MaxInAirTempSet")->setChecked(false);
    get("MaxInAirTemp")->setText("17");
    get("MinInAirTemp")->setText("17,5");
    leave("MinInAirTemp");
    EXPECT_EQ(get("MinInAirTemp")->text(), "17");
    EXPECT_EQ(prompt.messages(), QStringList{text(25)});
    // A number too large to hold on its way into a box redraws the sketch without stopping anything.
    EXPECT_NO_THROW(get("MaxTempUte")->setText("1e400"));
    EXPECT_NO_THROW(get("MinInAirTemp")->setText("1e400"));
}

// Every number box refuses, when it is left, a text that is no number a Single holds: one message, the
// box back on its number, and OK stores that number.
TEST_F(ActiveNightCoolingWindow, EachBoxRefusesWhatIsNoNumberAndKeepsItsLastOne)
{
    open(english.texts());
    get<QRadioButton>("IndoorTempStartSet_5")->setChecked(true);
    get<QCheckBox>("IndoorTempMinSet")->setChecked(false);
    get<QCheckBox>("UseCoolingset")->setChecked(true);
    get<QCheckBox>("MinInAirTempSet")->setChecked(false);
    get<QCheckBox>("MaxInAirTempSet")->setChecked(false);
    for (const char* name : {"IndoorTempStart", "IndoorTempMin", "MinInAirTemp", "MaxInAirTemp", "MinTempUte", "MaxTempUte"}) {
        QLineEdit* b = get(name);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        const QString before = b->text();
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            kr7::testing::TypeInto(b, QString::fromLatin1(typed));
            emit b->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << name << " " << typed;
            EXPECT_EQ(b->text(), before) << name << " " << typed;
        }
    }
    get<QPushButton>("ok")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(record.IndoorTempStart, 10.0f);
    EXPECT_EQ(record.IndoorTempMin, 20.0f);
    EXPECT_EQ(record.MinInAirTemp, 16.0f);
    EXPECT_EQ(record.MaxInAirTemp, 16.0f);
    EXPECT_EQ(record.MinTempUte, 10.0f);
    EXPECT_EQ(record.MaxTempUte, 30.0f);
}

// The sketch shows the segments of each case of the outdoor and supply-air limits, and the chiller's
// upper part only while the chiller may run.
TEST_F(ActiveNightCoolingWindow, TheSketchShowsTheSegmentsOfEachCase)
{
    open(english.texts());
    auto* sketch = static_cast<NightCoolingSketch*>(get<QWidget>("Sketch"));
    auto shown = [sketch](std::initializer_list<int> lines) {
        QList<int> l;
        for (int line : lines)
            if (sketch->isShown(line))
                l << line;
        return l;
    };
    const std::initializer_list<int> lower = {5, 15, 8, 9, 13, 14, 7, 22, 18, 19, 23};
    const std::initializer_list<int> upper = {16, 10, 11, 24, 17, 20, 21, 25};
    // The supply air's lowest is 16 °C (the system's).
    struct Case { const char* outdoor; QList<int> lines; };
    for (const Case& c : {Case{"10", {5, 15, 8, 9}}, Case{"16", {13, 14, 7, 22}}, Case{"17", {13, 18, 19}}}) {
        get("MinTempUte")->setText(QString::fromLatin1(c.outdoor));
        EXPECT_EQ(shown(lower), c.lines) << c.outdoor;
    }
    EXPECT_EQ(shown(upper), QList<int>{});
    // With the chiller: the outdoor highest 30 °C above the supply air's 18 °C, then 18 °C, not above.
    get<QCheckBox>("UseCoolingset")->setChecked(true);
    EXPECT_EQ(shown(upper), (QList<int>{16, 10, 11, 24}));
    get("MaxTempUte")->setText("18");
    EXPECT_EQ(shown(upper), (QList<int>{17, 20, 21, 25}));
    get<QCheckBox>("UseCoolingset")->setChecked(false);
    EXPECT_EQ(shown(upper), QList<int>{17});
    EXPECT_FALSE(get("MaxInAirTemp")->isVisible());
    EXPECT_FALSE(get<QCheckBox>("MaxInAirTempSet")->isVisible());
    EXPECT_FALSE(get<QLabel>("Label6")->isVisible());
}

// Letting the chiller run at night is an edit of the project like any other: OK marks it as changed.
TEST_F(ActiveNightCoolingWindow, TheChillerAloneIsAChangeOfTheProject)
{
    // Once stored as the window stores them (-999 for the limits taken from the system), an OK without
    // an edit changes nothing.
    open(english.texts());
    get<QPushButton>("ok")->click();
    changes = 0;
    open(english.texts());
    get<QPushButton>("ok")->click();
    EXPECT_EQ(changes, 0);
    open(english.texts());
    get<QCheckBox>("UseCoolingset")->setChecked(true);
    get<QPushButton>("ok")->click();
    EXPECT_EQ(record.UseCoolingset, 1.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ActiveNightCoolingWindow, TheSupplyAirTicksAreRefusedWhereTheSystemCannotGiveTheLimit)
{
    open(english.texts());
    prompt.clear();
    // Without the chiller a tick takes the system's lowest supply-air temperature.
    get<QCheckBox>("MinInAirTempSet")->setChecked(false);
    get("MinInAirTemp")->setText("14");
    get<QCheckBox>("MinInAirTempSet")->setChecked(true);
    EXPECT_EQ(get("MinInAirTemp")->text(), "16");
    EXPECT_TRUE(prompt.messages().isEmpty());
    // With it, a lowest temperature below the system's is kept apart: the tick goes.
    get<QCheckBox>("UseCoolingset")->setChecked(true);
    get<QCheckBox>("MinInAirTempSet")->setChecked(false);
    get("MinInAirTemp")->setText("14");
    get<QCheckBox>("MinInAirTempSet")->setChecked(true);
    EXPECT_EQ(prompt.messages(), QStringList{text(26)});
    EXPECT_FALSE(get<QCheckBox>("MinInAirTempSet")->isChecked());
    EXPECT_EQ(get("MinInAirTemp")->text(), "18");
    // A lowest temperature above the system's highest refuses the upper tick.
    prompt.clear();
    get<QCheckBox>("MaxInAirTempSet")->setChecked(false);
    get("MinInAirTemp")->setText("19");
    get<QCheckBox>("MaxInAirTempSet")->setChecked(true);
    EXPECT_EQ(prompt.messages(), QStringList{text(23)});
    EXPECT_FALSE(get<QCheckBox>("MaxInAirTempSet")->isChecked());
    EXPECT_EQ(get("MaxInAirTemp")->text(), "19");
}

TEST_F(ActiveNightCoolingWindow, OkStoresAllOrNothingCancelNothing)
{
    open(english.texts());
    const AktivNattKylaRecord before = record;
    get("MinTempUte")->setText("12");
    get<QPushButton>("Cancel")->click();
    EXPECT_EQ(record, before);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(changes, 0);

    open(english.texts());
    get("MinTempUte")->setText("12,5");
    get("MaxTempUte")->setText("");
    get<QPushButton>("ok")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(prompt.shown().empty());
    EXPECT_EQ(record, before);
    get("MaxTempUte")->setText("28");
    get<QCheckBox>("IndoorTempMinSet")->setChecked(false);
    get("IndoorTempMin")->setText("19");
    get<QRadioButton>("Lowtempaction_1")->setChecked(true);
    get<QPushButton>("ok")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(record.MinTempUte, 12.5f);
    EXPECT_EQ(record.MaxTempUte, 28.0f);
    EXPECT_EQ(record.IndoorTempMinSet, 0);
    EXPECT_EQ(record.IndoorTempMin, 19.0f);
    EXPECT_EQ(record.IndoorTempStartSet, 3);
    EXPECT_EQ(record.IndoorTempStart, -999.0f);
    EXPECT_EQ(record.MinInAirTemp, -999.0f);
    EXPECT_EQ(record.Lowtempaction, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(closes, 2);
    // Option 5 after a stored option 3 shows the start temperature that was put aside.
    open(english.texts());
    get<QRadioButton>("IndoorTempStartSet_5")->setChecked(true);
    EXPECT_EQ(get("IndoorTempStart")->text(), "-999");
    // OK without a change marks nothing.
    get<QRadioButton>("IndoorTempStartSet_3")->setChecked(true);
    get<QPushButton>("ok")->click();
    EXPECT_EQ(changes, 1);
}

TEST_F(ActiveNightCoolingWindow, AReopenedWindowShowsWhatOkStored)
{
    // Each row: what OK stored (-999 where a tick takes the system's value), what the reopened
    // window shows; the system gives 16..18 °C supply air.
    struct Case {
        Integer minSet;
        float min;
        Integer maxSet;
        float max;
        float chiller;
        const char* shownMin;
        const char* shownMax;
    };
    const Case cases[] = {
        {1, -999, 1, -999, 1, "16", "18"},
        {0, 12, 1, -999, 0, "12", "18"},
        {0, 12, 1, -999, 1, "12", "18"},
        {0, 12, 0, 14, 1, "12", "14"},
        {1, -999, 0, 17, 1, "16", "17"},
    };
    // As OK stores them with option 3 and the stop tick: put aside.
    record.IndoorTempStart = record.IndoorTempMin = -999;
    for (const Case& c : cases) {
        record.MinInAirTempSet = c.minSet;
        record.MinInAirTemp = c.min;
        record.MaxInAirTempSet = c.maxSet;
        record.MaxInAirTemp = c.max;
        record.UseCoolingset = c.chiller;
        const AktivNattKylaRecord stored = record;
        prompt.clear();
        open(english.texts());
        const QString row = QStringLiteral("%1/%2 %3/%4 chiller %5").arg(c.minSet).arg(c.min).arg(c.maxSet).arg(c.max).arg(c.chiller);
        EXPECT_TRUE(prompt.messages().isEmpty()) << row.toStdString();
        EXPECT_EQ(get<QCheckBox>("MinInAirTempSet")->isChecked(), c.minSet == 1) << row.toStdString();
        EXPECT_EQ(get<QCheckBox>("MaxInAirTempSet")->isChecked(), c.maxSet == 1) << row.toStdString();
        EXPECT_EQ(get("MinInAirTemp")->text(), c.shownMin) << row.toStdString();
        EXPECT_EQ(get("MaxInAirTemp")->text(), c.shownMax) << row.toStdString();
        // OK without a change stores what was there.
        get<QPushButton>("ok")->click();
        EXPECT_EQ(record, stored) << row.toStdString();
    }
}

TEST_F(ActiveNightCoolingWindow, InSwedishTheConditionsReadInTheWindowsOwnWords)
{
    open(swedish.texts());
    const std::pair<const char*, const char*> captions[] = {
        {"IndoorTempStartSet_2", "N\u00e4r kylbehov finns nattid"},
        {"IndoorTempStartSet_3", "N\u00e4r innetemperaturen \u00e4r h\u00f6gre \u00e4n mintemp enligt klimatsystem"},
        {"IndoorTempStartSet_4", "N\u00e4r innetemperaturen \u00e4r h\u00f6gre \u00e4n/lika med  b\u00f6rtemp enligt klimatsystem"},
        {"IndoorTempStartSet_5", "N\u00e4r innetemp \u00e4r h\u00f6gre \u00e4n"},
        {"IndoorTempMinSet", "Mintemp enligt klimatsystem"},
        {"UseCoolingset", "Anv\u00e4nd kylmaskin/fj\u00e4rrkyla nattid"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(get<QAbstractButton>(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(get<QLabel>("Label2")->text(), QString::fromUtf8("\u00c5tg\u00e4rd vid f\u00f6r l\u00e5g inomhustemp"));
    EXPECT_EQ(get<QLabel>("Label7")->text(), QStringLiteral("tillluftstemperatur"));
}

TEST_F(ActiveNightCoolingWindow, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        get<QCheckBox>("UseCoolingset")->setChecked(true);
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("night_cooling_%1").arg(language == &swedish ? "sv" : "en"));
        w->reject();
    }
}

}  // namespace
}  // namespace kr7
