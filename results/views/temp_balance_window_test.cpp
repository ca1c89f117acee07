#include "results/views/temp_balance_window.h"

#include "core/numbers/number_format.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "output/charts/bar_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// A climate from -28.5 °C to 31 °C where part p of day part d in class c has p + d/10 + c/100 W/m²,
// with 10 day hours and 20 night hours per class; 200 m² of floor.
struct BalanceRun {
    Array<float, 3> balance{{0, 2}, {0, 25}, {-100, 101}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    BalanceRun()
    {
        for (int d = 0; d <= 2; ++d)
            for (int p = 0; p <= 25; ++p)
                for (int c = -100; c <= 101; ++c)
                    balance(d, p, c) = float(p + d / 10.0 + c / 100.0);
        for (int c = -57; c <= 62; ++c) {
            hours(1, c) = 10;
            hours(2, c) = 20;
        }
    }
    float area = 200;
    TempBalanceInputs inputs() const { return {&balance, &hours, -57, 62, area}; }
};

class TempBalanceWindow : public ::testing::Test {
protected:
    explicit TempBalanceWindow(const char* file = "Svenska.cod") : language(QString::fromLatin1(file)) {}

    std::unique_ptr<EnergybalanceTemp> make(bool calculated = true)
    {
        TempBalanceWindowContext c{prompt, language.texts(), option, {}, {}, {}, {}, {}};
        if (calculated)
            c.results = [this] { return std::optional<TempBalanceInputs>(run.inputs()); };
        else
            c.results = [] { return std::optional<TempBalanceInputs>(); };
        c.monthValues = [] { return true; };
        c.detailedTemperatures = [this] { return detailed; };
        c.canOpen = [](const QString& e) { return e == QLatin1String(EnergybalanceTemp::MonthEntry); };
        c.open = [this](const QString& e) { opened << e; };
        auto w = std::make_unique<EnergybalanceTemp>(std::move(c));
        w->Form_Load();
        return w;
    }
    template <typename T>
    static T* control(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Empties the box as a user does, with the backspace key.
    static void erase(QLineEdit* box)
    {
        box->setFocus();
        box->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    static void pressReturn(QLineEdit* box)
    {
        emit box->editingFinished();
    }

    testing::ShippedLanguage language;
    ScriptedPrompt prompt;
    Array<float, 1> option = [] {
        Array<float, 1> o{{0, 5}};
        o(1) = -20;
        o(2) = 20;
        o(3) = 2;
        return o;
    }();
    BalanceRun run;
    bool detailed = false;
    QStringList opened;
};

TEST_F(TempBalanceWindow, FirstOpeningShowsTheDefaultsAndDrawsOnce)
{
    ASSERT_TRUE(language.loaded());
    auto w = make();
    EXPECT_EQ(control<QComboBox>(*w, "Combo1")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(*w, "Combo2")->currentIndex(), 0);
    EXPECT_EQ(w->grid().categories.size(), 81);
    EXPECT_EQ(w->grid().categories.front(), "-20C");
    EXPECT_EQ(w->grid().categories.back(), "20C");
    EXPECT_EQ(w->chart()->spec().series.size(), 22u);
    EXPECT_FALSE(w->chart()->spec().legend);
    // The table at 2 °C (class 4) in W/m²: part 1 by day is 1 + 0.1 + 0.04.
    const QString title = control<QLabel>(*w, "HeadLine")->text();
    const bool startsRight = title.startsWith(QString::fromUtf8("Effekter vid fiktiv utetemperatur = 2"));
    EXPECT_TRUE(startsRight) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QString::fromUtf8(" °C i W/m²"))) << title.toStdString();
    EXPECT_DOUBLE_EQ(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT1_1")->text()), 1.14);
    EXPECT_DOUBLE_EQ(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_21")->text()), 30);
    // The water rows: tap water (part 21), drained water (part 20), drain losses (part 22).
    EXPECT_DOUBLE_EQ(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_22")->text()), 21.04);
    EXPECT_DOUBLE_EQ(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_23")->text()), 20.04);
    EXPECT_DOUBLE_EQ(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_24")->text()), 22.04);
    // Storage: minus parts 1..17 of the whole day, 153 + 17 * 0.04.
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_18")->text()), -153.68, 1e-9);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(TempBalanceWindow, TheTableTemperatureIsLimitedAndRoundedToAClass)
{
    auto w = make();
    w->show();
    QLineEdit* box = control<QLineEdit>(*w, "FTempToView");
    testing::TypeInto(box, QStringLiteral("75"));
    EXPECT_FLOAT_EQ(option(3), 50);
    EXPECT_EQ(box->text(), "75");  // the box keeps what was typed
    EXPECT_TRUE(control<QLabel>(*w, "HeadLine")->text().contains(QStringLiteral("= ") + Format(50, QStringLiteral("0.0"))));
    EXPECT_EQ(control<QLabel>(*w, "DataT1_21")->text(), kr7::testing::InLocale("0.00"));  // class 100 has no hours
    // In W/m² a class without hours still shows its mean power: class 100 part 1 by day, 1 + 0.1 + 1.
    EXPECT_EQ(control<QLabel>(*w, "DataT1_1")->text(), kr7::testing::InLocale("2.10"));
    testing::TypeInto(box, QStringLiteral("2,3"));
    pressReturn(box);
    EXPECT_FLOAT_EQ(option(3), 2.3f);
    EXPECT_EQ(control<QLabel>(*w, "DataT1_1")->text(), kr7::testing::InLocale("1.15"));  // class 5
    // A text that is no number is refused with a message naming the field, and the box shows the stored
    // value.
    for (const char* bad : {"abc", ""}) {
        prompt.clear();
        if (*bad)
            testing::TypeInto(box, QString::fromLatin1(bad));
        else
            erase(box);
        pressReturn(box);
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        if (!prompt.messages().isEmpty()) {
            EXPECT_TRUE(prompt.messages().front().contains(QString::fromUtf8("Fiktiv temperatur"))) << bad;
        }
        EXPECT_FLOAT_EQ(option(3), 2.3f) << bad;
        EXPECT_EQ(box->text(), kr7::testing::InLocale("2.3")) << bad;
    }
    // A number beyond any temperature is limited as 75 is, without a word, also beyond what a Single
    // holds.
    for (const char* far : {"-1000", "1e40"}) {
        prompt.clear();
        testing::TypeInto(box, QString::fromLatin1(far));
        pressReturn(box);
        EXPECT_TRUE(prompt.messages().isEmpty()) << far << ' ' << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(option(3), far[0] == '-' ? -50.0f : 50.0f) << far;
    }
}

// A chart range that holds no class draws no bars, but the table still follows the unit chosen: its
// rows and title never name one unit while the list names another.
TEST_F(TempBalanceWindow, WithAnEmptyRangeTheTableFollowsTheUnitChosen)
{
    auto w = make();
    w->show();
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(1);
    testing::TypeInto(control<QLineEdit>(*w, "Frtemp"), QStringLiteral("20"));
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("10"));
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(0);
    EXPECT_TRUE(control<QLabel>(*w, "HeadLine")->text().endsWith(QString::fromUtf8(" °C i W/m²")));
    // At 2 °C (class 4) part 1 of the whole day is 1 + 0 + 0.04 W/m².
    EXPECT_EQ(control<QLabel>(*w, "DataT_1")->text(), kr7::testing::InLocale("1.04"));
    w->reject();
}

TEST_F(TempBalanceWindow, AutoScaleWritesTheClimatesRangeAndTheChartKeepsWithinTwentyFiveDegrees)
{
    auto w = make();
    control<QPushButton>(*w, "All")->click();
    EXPECT_FLOAT_EQ(option(1), -28.5f);
    EXPECT_FLOAT_EQ(option(2), 31);
    EXPECT_EQ(QString(control<QLineEdit>(*w, "Frtemp")->text()), kr7::testing::InLocale("-28.5"));
    EXPECT_EQ(QString(control<QLineEdit>(*w, "Tltemp")->text()), kr7::testing::InLocale("31.0"));
    EXPECT_EQ(w->grid().categories.size(), 101);
    EXPECT_EQ(w->grid().categories.front(), "-25C");
    EXPECT_EQ(w->grid().categories.back(), "25C");
}

TEST_F(TempBalanceWindow, OptionChangesRedrawAndStayForTheNextOpening)
{
    auto w = make();
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(3);  // kWh
    control<QComboBox>(*w, "Combo1")->setCurrentIndex(2);  // night
    EXPECT_EQ(option(5), 3);
    EXPECT_EQ(option(0), 2);
    // Night energy of part 9 (column 11) in class -40: (9.2 - 0.4) W/m² * 20 h * 200 m² / 1000.
    EXPECT_NEAR(w->grid().cells(1, 11), 8.8 * 20 * 200 / 1000, 1e-3);
    EXPECT_TRUE(control<QLabel>(*w, "HeadLine")->text().endsWith(QString::fromUtf8(" °C i kWh")));
    testing::TypeInto(control<QLineEdit>(*w, "Frtemp"), kr7::testing::InLocale("25.5"));
    EXPECT_FLOAT_EQ(option(1), 25.5f) << control<QLineEdit>(*w, "Frtemp")->text().toStdString();
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("30"));
    EXPECT_FLOAT_EQ(option(2), 30) << control<QLineEdit>(*w, "Tltemp")->text().toStdString();
    // Both ends are limited to 25 °C: one bar.
    ASSERT_EQ(w->grid().categories.size(), 1) << w->grid().categories.join(u' ').toStdString();
    EXPECT_EQ(w->grid().categories.front(), "25C");
    // From above To draws nothing new.
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("2"));
    EXPECT_EQ(w->grid().categories.size(), 1);
    // The boxes take any number as typed, with no message; the chart keeps within -25..25 °C.
    prompt.clear();
    testing::TypeInto(control<QLineEdit>(*w, "Frtemp"), QStringLiteral("-80"));
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("60"));
    EXPECT_FLOAT_EQ(option(1), -80);
    EXPECT_FLOAT_EQ(option(2), 60);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    ASSERT_EQ(w->grid().categories.size(), 101);
    EXPECT_EQ(w->grid().categories.front(), "-25C");
    testing::TypeInto(control<QLineEdit>(*w, "Frtemp"), kr7::testing::InLocale("25.5"));
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("2"));
    w->reject();
    auto again = make();
    EXPECT_EQ(control<QComboBox>(*again, "Combo2")->currentIndex(), 3);
    EXPECT_EQ(control<QComboBox>(*again, "Combo1")->currentIndex(), 2);
    EXPECT_EQ(control<QLineEdit>(*again, "Frtemp")->text(), kr7::testing::InLocale("25.5"));
    EXPECT_EQ(control<QLineEdit>(*again, "Tltemp")->text(), kr7::testing::InLocale("2.0"));
}

// Every series of the chart goes by the caption of its column, the imbalance (column 22) too, and the
// legend shows the same captions; a from temperature of -20.25 °C starts the bars at class -40 (-20C),
// one bar a class, each named by its temperature with the locale's decimal sign; the whole day in an
// energy unit takes the day's and the night's hours of the class.
TEST_F(TempBalanceWindow, EverySeriesGoesByItsColumnsCaptionAndEveryClassByItsTemperature)
{
    auto w = make();
    const charts::BarChartSpec& spec = w->chart()->spec();
    ASSERT_EQ(spec.series.size(), 22u);
    const char* const names[22] = {"Värme till bortfört vatten", "Värme från tappvatten", "Värme från belysning",
                                   "Värme från maskiner", "Fläktel", "Personvärme", "Solinstrålning",
                                   "Värmebatteri i tilluft", "Radiatorvärme", "Kyla i ventilation", "Kyla i rum",
                                   "Frikyla", "Transmission Fasad", "Transmission Fönster", "Transmission Portar",
                                   "Transmission Tak", "Transmission Bottenplatta", "Ventilation", "Luftläckage",
                                   "Avloppsförluster", "Lagring", "Obalans"};
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(spec.series[std::size_t(k)].name, QString::fromUtf8(names[k])) << "column " << k + 1;
    ASSERT_TRUE(spec.textFont.has_value());
    EXPECT_EQ(spec.textFont->pointSize(), 10);
    EXPECT_EQ(control<QLabel>(*w, "Desc1")->text(), QString::fromUtf8("Radiatorvärme"));
    EXPECT_EQ(control<QLabel>(*w, "Desc22")->text(), QString::fromUtf8("Värme från tappvatten"));
    EXPECT_EQ(control<QLabel>(*w, "Desc23")->text(), QString::fromUtf8("Värme till bortfört vatten"));
    EXPECT_EQ(control<QLabel>(*w, "Desc24")->text(), QString::fromUtf8("Avloppsförluster"));
    EXPECT_EQ(control<QLabel>(*w, "Desc18")->text(), QString::fromUtf8("Lagring"));
    EXPECT_EQ(control<QLabel>(*w, "Desc19")->text(), QString::fromUtf8("Obalans"));

    testing::TypeInto(control<QLineEdit>(*w, "Frtemp"), kr7::testing::InLocale("-20.25"));
    ASSERT_EQ(w->grid().categories.size(), 81);
    EXPECT_EQ(w->grid().categories.front(), "-20C");
    EXPECT_EQ(w->grid().categories[1], QStringLiteral("-19") + QLocale().decimalPoint() + QStringLiteral("5C"));
    // Whole day in Wh/m²: part 1 of class -40 is (1 - 0.4) W/m² over 10 + 20 hours.
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(1);
    EXPECT_NEAR(w->grid().cells(1, 9), 0.6 * 30, 1e-4);
    EXPECT_FLOAT_EQ(w->grid().cells(1, 22), 0);
    // An empty range draws nothing new, but the storage row follows a new unit with the rows above it:
    // at 2 °C in kWh, -(153 + 17 x 0.04) W/m² x 30 h x 200 m² / 1000.
    testing::TypeInto(control<QLineEdit>(*w, "Tltemp"), QStringLiteral("-22"));
    const QStringList drawn = w->grid().categories;
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(3);
    EXPECT_EQ(w->grid().categories, drawn);
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_1")->text()), 1.04 * 30 * 200 / 1000, 0.006);
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_18")->text()), -153.68 * 30 * 200 / 1000, 0.006);
}

// A calculation run while the window stands open shows at its next drawing with all its own figures:
// its floor area too, not the one of the calculation the window was opened on. Part 1 of class -40
// in kW over the whole day: (1 - 0.4) W/m² x 200 m² / 1000, then x 400 m² after the new calculation.
TEST_F(TempBalanceWindow, ADrawingAfterANewCalculationTakesItsFloorAreaWithItsTables)
{
    auto w = make();
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(2);
    EXPECT_NEAR(w->grid().cells(1, 9), 0.6 * 200 / 1000, 1e-6);
    run.area = 400;
    for (int c = -100; c <= 101; ++c)
        run.balance(0, 1, c) *= 2;
    control<QComboBox>(*w, "Combo1")->setCurrentIndex(1);
    control<QComboBox>(*w, "Combo1")->setCurrentIndex(0);
    EXPECT_NEAR(w->grid().cells(1, 9), 1.2 * 400 / 1000, 1e-6);
    EXPECT_NEAR(kr7::testing::ShownNumber(control<QLabel>(*w, "DataT_1")->text()), 2.08 * 400 / 1000, 0.006);
}

// A language chosen while the window stands open over a calculation made since it drew: the chart and the
// table keep the figures they drew, under captions in the new language (the figures of the new run show
// when the user draws again).
TEST_F(TempBalanceWindow, AChangeOfLanguageKeepsTheFiguresDrawn)
{
    auto w = make();
    control<QComboBox>(*w, "Combo2")->setCurrentIndex(2);
    const double drawn = 0.6 * 200 / 1000;  // kW of the building: 0.6 W/m² of floor over 200 m²
    ASSERT_NEAR(w->grid().cells(1, 9), drawn, 1e-6);
    const QString row = control<QLabel>(*w, "DataT_1")->text();
    const QStringList categories = w->chart()->spec().categories;
    const QString swedishAxis = w->chart()->spec().valueAxisTitle;
    run.area = 400;
    for (int c = -100; c <= 101; ++c)
        run.balance(0, 1, c) *= 2;
    QString file = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(file), 2);
    constexpr int PowerKwText = 1091, TitlePowerKw = 6108;  // the unit kW, and the table's title in kW
    ASSERT_NE(language.texts().Strings(PowerKwText),
              testing::ShippedLanguage(QStringLiteral("Svenska.cod")).texts().Strings(PowerKwText));
    w->followLanguage();
    EXPECT_NEAR(w->grid().cells(1, 9), drawn, 1e-6);
    EXPECT_NEAR(w->chart()->spec().series[8].values[0], drawn, 1e-6);
    EXPECT_EQ(control<QLabel>(*w, "DataT_1")->text(), row);
    EXPECT_EQ(w->chart()->spec().categories, categories);
    EXPECT_EQ(w->chart()->spec().valueAxisTitle, language.texts().Strings(PowerKwText));
    EXPECT_NE(w->chart()->spec().valueAxisTitle, swedishAxis);
    EXPECT_TRUE(control<QLabel>(*w, "HeadLine")->text().startsWith(
        language.texts().Strings(TitlePowerKw).section(QStringLiteral("%1"), 0, 0)))
        << control<QLabel>(*w, "HeadLine")->text().toStdString();
    // Drawn again, the window shows the new run.
    control<QComboBox>(*w, "Combo1")->setCurrentIndex(1);
    control<QComboBox>(*w, "Combo1")->setCurrentIndex(0);
    EXPECT_NEAR(w->grid().cells(1, 9), 1.2 * 400 / 1000, 1e-6);
}

// Every caption of the legend is shown whole, at the window's opening and after a change of language to
// English and back: a caption wider than the legend's designed width ("Transmission Bottenplatta") widens
// the legend rather than losing its last letters.
TEST_F(TempBalanceWindow, EveryLegendCaptionIsShownWhole)
{
    auto w = make();
    w->show();
    QApplication::processEvents();
    const auto cut = [&w] {
        QStringList found;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->objectName().startsWith(QStringLiteral("Desc")) || !l->isVisible() || l->text().isEmpty())
                continue;
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                found << l->text();
        }
        return found;
    };
    EXPECT_EQ(cut(), QStringList());
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(language.language().SetLanguage(name), 2);
        w->followLanguage();
        // The captions' layout, then the table's and then the window's settle, one after the other.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(cut(), QStringList());
        EXPECT_LE(w->frameGeometry().width(), 1366);
        EXPECT_LE(w->frameGeometry().height(), 768);
    }
}

// The chart's copy names every class it draws in its figures, as the chart's data does, where the screen
// shows only as many labels as stand apart on its axis; the picture is the chart as shown.
TEST_F(TempBalanceWindow, TheChartsCopyNamesEveryClass)
{
    auto w = make();
    w->resize(900, 600);
    w->show();
    control<QPushButton>(*w, "All")->click();
    const QStringList classes = w->grid().categories;
    ASSERT_EQ(classes.size(), 101);
    const QStringList shown = w->chart()->shownCategories();
    ASSERT_EQ(shown.size(), 101);
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](const QString& l) { return l.trimmed().isEmpty(); }), 0);
    std::unique_ptr<QMimeData> copy(w->chart()->copyData());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->hasImage());
    QStringList rows = copy->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 102);
    rows.removeFirst();
    QStringList named;
    for (const QString& r : rows)
        named << r.section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(named, classes);
}

// The control panel goes under the table when the window is wide and tall enough for both, the chart
// then taking the whole height; otherwise, and without the table, it stands under the chart.
TEST_F(TempBalanceWindow, TheControlPanelGoesUnderTheTableInATallWindow)
{
    auto w = make();
    w->show();
    auto* panel = w->findChild<QWidget*>(QStringLiteral("ControlFrame"));
    auto* table = w->findChild<QWidget*>(QStringLiteral("TableFrame"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(table, nullptr);
    auto settle = [&](QSize size) {
        w->resize(size);
        QCoreApplication::processEvents();
        w->layout()->activate();
    };
    const QSize needed(panel->sizeHint().width() + table->sizeHint().width(),
                       panel->sizeHint().height() + table->sizeHint().height());
    settle(needed + QSize(200, 200));
    EXPECT_GE(panel->geometry().left(), table->geometry().left());
    EXPECT_GE(panel->geometry().top(), table->geometry().bottom());
    EXPECT_GE(w->chart()->mapTo(w.get(), QPoint(0, w->chart()->height())).y(), panel->geometry().top());
    // Without the table the panel goes back under the chart.
    control<QCheckBox>(*w, "ShowTable")->click();
    w->layout()->activate();
    EXPECT_LT(panel->geometry().left(), 50);
    control<QCheckBox>(*w, "ShowTable")->click();
    w->layout()->activate();
    EXPECT_GE(panel->geometry().left(), table->geometry().left());
    // Too low for the table and the panel one above the other: the panel is under the chart.
    settle(QSize(needed.width() + 200, table->sizeHint().height()));
    EXPECT_LT(panel->geometry().left(), table->geometry().left());
    EXPECT_GT(panel->geometry().top(), w->chart()->mapTo(w.get(), QPoint(0, 0)).y());
}

TEST_F(TempBalanceWindow, ButtonsFollowTheClimateAndTheWindowsThatExist)
{
    auto w = make();
    EXPECT_TRUE(control<QPushButton>(*w, "Month")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QPushButton>(*w, "Day")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QPushButton>(*w, "Year")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*w, "Year")->toolTip().isEmpty());
    w->show();
    control<QPushButton>(*w, "Month")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(opened, QStringList{"MNUEnergyBalanceMonth"});
    detailed = true;
    auto d = make();
    EXPECT_TRUE(control<QPushButton>(*d, "Day")->isVisibleTo(d.get()));
}

TEST_F(TempBalanceWindow, WithoutACalculationItSaysSo)
{
    auto w = make(false);
    EXPECT_TRUE(control<QLabel>(*w, "NoResult")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QWidget>(*w, "TableFrame")->isVisibleTo(w.get()));
    EXPECT_EQ(control<QLabel>(*w, "NoResult")->text(), language.texts().Strings(6110));
    EXPECT_TRUE(w->grid().categories.isEmpty());
}

TEST_F(TempBalanceWindow, EveryTextComesFromTheLanguageFile)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage lang{QString::fromLatin1(file)};
        ASSERT_TRUE(lang.loaded());
        TempBalanceWindowContext c{prompt, lang.texts(), option, {}, {}, {}, {}, {}};
        c.results = [this] { return std::optional<TempBalanceInputs>(run.inputs()); };
        c.monthValues = [] { return true; };
        c.detailedTemperatures = [] { return true; };
        c.canOpen = [](const QString&) { return true; };
        EnergybalanceTemp w(std::move(c));
        w.Form_Load();
        w.resize(1360, 720);
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, lang.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("temp_balance_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
        EXPECT_LE(w.minimumSizeHint().height(), 740);
        EXPECT_LE(w.minimumSizeHint().width(), 1366);
    }
}

}  // namespace
}  // namespace kr7
