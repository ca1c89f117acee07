#include "results/window/res.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"
#include "output/charts/bar_chart.h"
#include "core/numbers/units.h"
#include "results/figures/number_table_view.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/option_res.h"
#include <QRadioButton>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "output/charts/heat_production_chart.h"

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// A results window with its shared routines, settings, store and a latest calculation whose heating
// energy (key 7) the test sets.
struct Window {
    explicit Window(const Texts& texts) : module(state, project, texts, prompt)
    {
        module.settings = &settings;
        module.res = &res;
        res.setMainModule(&module);
        for (int r = 0; r <= 40; ++r)
            for (int c = 0; c <= 5; ++c)
                keys(r, c) = 0;
        ResultsSources src;
        src.store = &store;
        src.latest = [this]() -> std::optional<LatestResult> { return LatestResult{result, keys}; };
        src.totalArea = [] { return 600.0f; };
        src.climateName = [] { return QStringLiteral("Stockholm"); };
        src.lastStaple = [this]() -> std::int16_t& { return lastStaple; };
        src.incompleteReasons = [this] { return incomplete; };
        src.regulation = [this] { return regulation; };
        src.printChart = [this](const QString& title, const QImage& chart, QString*) {
            printedTitle = title;
            printedChart = chart;
            return true;
        };
        res.setSources(std::move(src));
    }
    // One calculation whose heating energy is heat Wh/m² (and its power heat / 100 W/m²).
    void calculate(float heat)
    {
        keys(1, 4) = heat;
        keys(1, 2) = heat / 100;
        keys(3, 4) = 2 * heat;
        res.Staples_NewData();
        res.Redisplay();
    }
    template <class T>
    T* find(const char* name) { return res.findChild<T*>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module;
    Res res;
    ResultSetStore store;
    ResultatClass result;
    Array<float, 2> keys{{0, 40}, {0, 5}};
    std::int16_t lastStaple = -1;
    QStringList incomplete;
    std::optional<std::array<float, 3>> regulation;
    QString printedTitle;
    QImage printedChart;
};

kr7::testing::MapTexts plainTexts()
{
    return {{7016, QStringLiteral("Värme")}, {7083, QStringLiteral("Energi")}, {7084, QStringLiteral("Effekt")},
            {8257, QStringLiteral("Kan inte nå stapel nr:")}, {8256, QStringLiteral("Inte fullständig:")}};
}

// Production units 1..count of the heat model, in use, named "<name> u", counting their fuel in sort.
void addHeatUnits(Primärenergi& heat, int count, const QString& name, const QString& sort)
{
    heat.UnitNr = count;
    heat.OkCalc = true;
    for (int u = 1; u <= count; ++u) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = QStringLiteral("%1 %2").arg(name).arg(u);
        unit->Use = 1;
        unit->Sort = sort;
        heat.setUnit(u, unit);
    }
}

// The user types the text into the box, key by key.
void typeInto(QLineEdit* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// A right mouse button pressed over the widget.
void rightPress(QWidget* widget)
{
    const QPointF at(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

const charts::BarSeries* seriesNamed(const charts::BarChartSpec& spec, const QString& name)
{
    for (const charts::BarSeries& s : spec.series)
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace

TEST(ResultsWindow, PicturesCaptionAndDayType)
{
    Res res;
    EXPECT_EQ(res.windowTitle(), QStringLiteral("-----"));
    EXPECT_EQ(res.findChild<PictureBox*>(QStringLiteral("Varak_1")), &res.Varak(1));
    EXPECT_EQ(res.findChild<PictureBox*>(QStringLiteral("Varak_2")), &res.Varak(2));
    EXPECT_THROW(res.Varak(3), SubscriptError);

    kr7::testing::MapTexts texts{{31, QStringLiteral("&Nytt")}};
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Nytt"));

    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    module.res = &res;
    res.setMainModule(&module);
    int drawn = 0;
    state.DiagramKind = 1;
    module.diagrams.DrawBuilding = [&](std::int16_t, bool) { ++drawn; };
    res.chooseDayType(2);
    EXPECT_EQ(state.DisplayDayType, 2);
    EXPECT_EQ(state.USERDAY_I, 2);
    EXPECT_EQ(drawn, 2);
}

TEST(ResultsWindow, EachCalculationBecomesTheBarOfColumnOneAndTheViewsSwitch)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.calculate(50000);
    const charts::BarChartSpec& spec = w.res.chartEP().spec();
    ASSERT_EQ(spec.categories.size(), 1);
    const charts::BarSeries* heat = seriesNamed(spec, QStringLiteral("Värme"));
    ASSERT_NE(heat, nullptr);
    EXPECT_DOUBLE_EQ(heat->values[0], 50.0);  // kWh/m²
    w.calculate(40000);
    EXPECT_DOUBLE_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values[0], 40.0);

    // The power view shows the maximum powers; the energy-supply view keeps the figures mode.
    w.find<QPushButton>("ViewPowerStapleSelect")->click();
    EXPECT_EQ(w.settings.Precentation_Mode_G, 2);
    EXPECT_DOUBLE_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values[0], 400.0);  // W/m²
    w.settings.Precentation_Mode_D = 4;
    w.find<QPushButton>("ViewEnergyStapleSelect")->click();
    EXPECT_EQ(w.settings.Precentation_Mode_G, 1);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 2);
    w.find<QPushButton>("ViewSystemSelect")->click();
    EXPECT_EQ(w.settings.Precentation_Mode_G, 6);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 2);
}

// A result that a calculation stores at once is drawn at once, before anything else shows the window again:
// the energy chart in the energy and duration views, the power chart in the power view. A bar-chart view
// button shows its view, then takes the latest result again.
TEST(ResultsWindow, AResultStoredAtOnceIsDrawnAtOnce)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.calculate(50000);
    w.keys(1, 4) = 30000;
    w.keys(1, 2) = 300;
    w.res.Staples_NewData();
    EXPECT_DOUBLE_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values[0], 30.0);  // kWh/m²
    w.find<QPushButton>("ViewPowerStapleSelect")->click();
    w.keys(1, 2) = 200;
    w.res.Staples_NewData();
    EXPECT_DOUBLE_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values[0], 200.0);  // W/m²
    w.keys(1, 4) = 20000;
    w.find<QPushButton>("ViewEnergyStapleSelect")->click();
    EXPECT_DOUBLE_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values[0], 20.0);
    EXPECT_DOUBLE_EQ(w.store.GetStoredData(1, 7), 20000.0f);
}

// The duration-type panel offers the holiday's diagrams only while the project has a holiday of its own:
// a project without one hides them, also after a project that had one showed them.
TEST(ResultsWindow, TheHolidaysDurationDiagramsAreOfferedOnlyWithAHolidayOfItsOwn)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    bool split = true;
    w.res.sources().dayTypeSplit = [&split] { return split; };
    w.res.show();
    w.find<QPushButton>("ViewDurationSelect")->click();
    EXPECT_TRUE(w.find<QPushButton>("TypeOfDurSelH_0")->isVisibleTo(&w.res));
    split = false;
    w.find<QPushButton>("ViewDurationSelect")->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.res.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelH_%1").arg(i))->isVisibleTo(&w.res)) << i;
    EXPECT_TRUE(w.find<QPushButton>("TypeOfDurSelV_0")->isVisibleTo(&w.res));
}

// Views 4 and 5 have no chart or table of their own (a settings file may hold them): a refresh in them
// leaves the chart and the number table as the view before left them.
TEST(ResultsWindow, ARefreshInAViewWithoutItsOwnChartLeavesTheChartAndTableAsTheyWere)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropPAuto = 1;
    w.res.show();
    w.calculate(30000);
    w.res.ViewPowerStapleSelect_Click();
    ASSERT_EQ(w.settings.Precentation_Mode_G, 2);
    const QString powerTitle = w.res.chartEP().spec().valueAxisTitle;
    const bool tableShown = w.res.numberTable()->isVisibleTo(&w.res);
    for (const int G : {4, 5}) {
        w.settings.Precentation_Mode_G = G;
        w.res.Redisplay();
        EXPECT_EQ(w.res.chartEP().spec().valueAxisTitle, powerTitle) << G;
        EXPECT_EQ(w.res.numberTable()->isVisibleTo(&w.res), tableShown) << G;
    }
}

TEST(ResultsWindow, TheNumberPanelNamesTheProjectAndTheViewButtonShownIsBold)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(2893, QStringLiteral("(ej sparat)"));
    texts.set(4353, QStringLiteral("Typbyggnad 3 "));
    texts.set(4357, QStringLiteral("Nytt projekt"));
    Window w(texts);
    QString file;
    figures::StartState start{230101120000.0, 230101120000.0, 5, QStringLiteral("Skola")};
    w.res.sources().projectFileName = [&file] { return file; };
    w.res.sources().startState = [&start] { return start; };
    w.calculate(1000);
    auto* text1 = w.find<QLabel>("Text1_0");
    auto* text2 = w.find<QLabel>("Text2_0");
    ASSERT_TRUE(text1 && text2);
    // Unchanged since start-up: how the project came to be; after a change its stamp.
    EXPECT_EQ(text1->text(), QStringLiteral("(ej sparat)"));
    EXPECT_EQ(text2->text(), QStringLiteral("Typbyggnad 3 Skola"));
    file = QStringLiteral("/p/skola.kr7");
    start.ProjectChangeStamp = 230102080910.0;
    w.res.Redisplay();
    EXPECT_EQ(text1->text(), QStringLiteral("/p/skola.kr7"));
    EXPECT_EQ(text2->text(), QStringLiteral("230102080910"));
    start.ProjectChangeStamp = 999999999999.0;
    w.res.Redisplay();
    EXPECT_EQ(text2->text(), QStringLiteral("Nytt projekt"));

    // The button of the view shown is bold, the others not.
    const char* buttons[4] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"};
    const std::int32_t views[4] = {1, 2, 3, 6};
    for (int v = 0; v < 4; ++v) {
        w.res.SetMeAt(views[v], 1);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(w.find<QPushButton>(buttons[b])->font().bold(), b == v) << views[v] << ' ' << buttons[b];
    }
}

// The rebuild of the window (after an open, after the result options' OK) names the project by the path
// of its file: a project saved before any edit keeps the never-changed stamp and is still not a new one.
TEST(ResultsWindow, TheRebuildNamesTheProjectByItsFileWhateverItsStamp)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(4357, QStringLiteral("Nytt projekt"));
    texts.set(1191, QStringLiteral("Projektfilen finns inte längre"));
    Window w(texts);
    const QString saved = QDir(w.dir.path()).filePath(QStringLiteral("Kontor i Luleå.kr7"));
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString gone = QDir(w.dir.path()).filePath(QStringLiteral("borttagen.kr7"));
    QString file;
    double stamp = 0;
    w.res.sources().projectFileName = [&file] { return file; };
    w.res.sources().changeStamp = [&stamp] { return stamp; };
    struct Case {
        const char* what;
        QString file;
        double stamp;
        QString caption;
    };
    for (const Case& c : {Case{"a new project", QString(), 999999999999.0, QStringLiteral("Nytt projekt")},
                          Case{"a restored project, edited, without a file", QString(), 260504100112.0,
                               QStringLiteral("Nytt projekt")},
                          Case{"a project saved before any edit", saved, 999999999999.0, saved},
                          Case{"an edited project", saved, 260504100112.0, saved},
                          Case{"a project whose file was removed", gone, 260504100112.0, gone}}) {
        SCOPED_TRACE(c.what);
        file = c.file;
        stamp = c.stamp;
        w.res.setWindowTitle(QStringLiteral("-----"));
        w.res.StoredataAreaCancel_Click();
        EXPECT_EQ(w.res.windowTitle(), c.caption);
    }
}

TEST(ResultsWindow, WithoutTheSeriesListAnEmptyFirstColumnTakesTheLatestCalculation)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 3;
    w.settings.StaplesPropAutoStore = 0;
    w.settings.Precentation_Mode_G = 3;
    w.calculate(30000);
    // Waiting for a column, yet the duration view's table and the first bar show it.
    EXPECT_EQ(w.store.Witch_do, 1);
    EXPECT_FLOAT_EQ(w.store.GetStoredData(1, 7), 30000.0f);
    // A first column that holds a result keeps it.
    w.calculate(45000);
    EXPECT_FLOAT_EQ(w.store.GetStoredData(1, 7), 30000.0f);
}

TEST(ResultsWindow, ThePowerBarsShowWhatTheTotalLeavesOfItsPartsAndNothingBelow0)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(1476, QStringLiteral("Fläktar"));
    struct Case {
        float total;
        double fans;
    };
    // Lighting 5, equipment 3 and the fans 1 W/m², cooling 22 W/m² at a cooling factor of 2.2: peaks in the
    // same hour make a total of 19 W/m², which leaves the fans their 1 W/m²; the total electricity's 13 W/m²
    // by day with the chillers' 10 W/m² by night leaves less than nothing, shown as nothing.
    for (const Case c : {Case{19, 1.0}, Case{13, 0.0}}) {
        Window w(texts);
        w.keys(1, 0) = 2.2f;  // key 6
        w.keys(2, 2) = 22;    // key 2
        w.keys(3, 2) = c.total;  // key 3
        w.keys(4, 2) = 3;     // key 4
        w.keys(5, 2) = 5;     // key 5
        w.result.FanPart()->setMaxeff(0, 1);
        w.result.ElTotal()->setMaxeff(0, c.total);
        w.calculate(1000);
        w.res.ViewPowerStapleSelect_Click();
        const charts::BarSeries* fans = seriesNamed(w.res.chartEP().spec(), QStringLiteral("Fläktar"));
        ASSERT_NE(fans, nullptr);
        EXPECT_NEAR(fans->values[0], c.fans, 1e-6) << c.total;
        // Every part of the bar is a power, none below 0.
        for (const charts::BarSeries& series : w.res.chartEP().spec().series)
            EXPECT_GE(series.values[0], 0.0) << series.name.toStdString();
    }
}

TEST(ResultsWindow, ThreeCalculationsKeptSideBySideThroughTheColumnChooser)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 3;
    w.settings.StaplesPropAutoStore = 0;
    for (int c = 1; c <= 3; ++c)
        w.store.SetStaplename(c, QStringLiteral("Simulering %1").arg(c));
    // Each calculation waits for its column; the input window's closing asks for it.
    auto pick = [&](int button) {
        QTimer::singleShot(0, [&w, button] {
            auto* b = w.res.findChild<QPushButton*>(QStringLiteral("StapleName_%1").arg(button));
            ASSERT_TRUE(b && b->isVisible());
            EXPECT_EQ(b->text(), QStringLiteral("Simulering %1").arg(button + 1));
            EXPECT_FALSE(w.res.findChild<QPushButton*>(QStringLiteral("StapleName_3"))->isVisible());
            b->click();
        });
        w.res.select_staple();
    };
    for (int c = 1; c <= 3; ++c) {
        w.calculate(10000.0f * float(c));
        EXPECT_EQ(w.store.Witch_do, 1);
        pick(c - 1);
        EXPECT_EQ(w.store.Witch_do, 0);
        EXPECT_EQ(w.lastStaple, c);
    }
    const charts::BarChartSpec& spec = w.res.chartEP().spec();
    EXPECT_EQ(spec.categories, (QStringList{QStringLiteral("Simulering 1"), QStringLiteral("Simulering 2"),
                                            QStringLiteral("Simulering 3")}));
    EXPECT_EQ(seriesNamed(spec, QStringLiteral("Värme"))->values, (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(w.res.findChild<QListWidget*>(QStringLiteral("SERIE"))->count(), 3);

    // "Always use this one" with OK: the column picked last takes this result and every later one
    // without asking.
    w.calculate(40000);
    QTimer::singleShot(0, [&w] {
        w.res.findChild<QCheckBox*>(QStringLiteral("AutoGraphSelect"))->setChecked(true);
        w.res.findChild<QPushButton*>(QStringLiteral("witchsaple_ok"))->click();
    });
    w.res.select_staple();
    EXPECT_EQ(w.settings.StaplesPropAutoStore, 1);
    EXPECT_EQ(w.settings.StaplesPropAutoStoreInCol, 3);
    EXPECT_EQ(w.store.Witch_do, 0);
    w.calculate(50000);
    EXPECT_EQ(w.store.Witch_do, 0);
    EXPECT_EQ(seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"))->values, (std::vector<double>{10, 20, 50}));
    EXPECT_TRUE(w.prompt.messages().isEmpty()) << w.prompt.messages().join(u'|').toStdString();
}

TEST(ResultsWindow, AChooserEndedWithoutAColumnStoresNothingAndSaysSo)
{
    const kr7::testing::MapTexts texts = plainTexts();
    for (const bool titleBar : {false, true}) {
        Window w(texts);
        w.settings.StaplesPropNrOfCol = 3;
        w.settings.StaplesPropAutoStore = 0;
        w.calculate(99000);
        QTimer::singleShot(0, [&w, titleBar] {
            if (titleBar)
                w.res.findChild<QDialog*>(QStringLiteral("witchsaple"))->reject();
            else
                w.res.findChild<QPushButton*>(QStringLiteral("witchsaple_ok"))->click();
        });
        w.res.select_staple();
        ASSERT_FALSE(w.prompt.messages().isEmpty()) << titleBar;
        EXPECT_EQ(w.prompt.messages().last(), QStringLiteral("Kan inte nå stapel nr:0"));
        EXPECT_EQ(w.store.StapelValue(1) + w.store.StapelValue(2) + w.store.StapelValue(3), 0.0f);
        EXPECT_EQ(w.store.Witch_do, 0);
    }
}

// The message of a chooser ended without a column, in each language the program ships.
TEST(ResultsWindow, TheNoColumnMessageSpeaksTheLanguageChosen)
{
    for (const auto& [file, message] : {std::pair{"Svenska.cod", "Kan inte nå stapel nr:0"}, std::pair{"English.cod", "Cant access graph nr#:0"}}) {
        const kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Window w(language.texts());
        w.settings.StaplesPropNrOfCol = 3;
        w.settings.StaplesPropAutoStore = 0;
        w.calculate(99000);
        QTimer::singleShot(0, [&w] { w.res.findChild<QPushButton*>(QStringLiteral("witchsaple_ok"))->click(); });
        w.res.select_staple();
        ASSERT_FALSE(w.prompt.messages().isEmpty()) << file;
        EXPECT_EQ(w.prompt.messages().last(), QString::fromUtf8(message));
    }
}

TEST(ResultsWindow, RenamingAndMovingColumns)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 3;
    w.settings.StaplesPropAutoStore = 1;
    w.settings.StaplesPropAutoStoreInCol = 2;
    w.store.SetStaplename(2, QStringLiteral("Två"));
    w.store.SetStaplename(3, QStringLiteral("Tre"));
    w.calculate(20000);

    // Cancel leaves the names as they were, OK stores the typed name.
    w.res.openNameEditor();
    auto* list = w.res.findChild<QListWidget*>(QStringLiteral("EditName_List"));
    auto* text = w.res.findChild<QLineEdit*>(QStringLiteral("EditName_Text"));
    list->setCurrentRow(1);
    EXPECT_EQ(text->text(), QStringLiteral("Två"));
    text->setText(QStringLiteral("Variant B"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Variant B"));
    w.res.findChild<QPushButton*>(QStringLiteral("EditName_Cancel"))->click();
    EXPECT_EQ(w.store.GetStaplename(2), QStringLiteral("Två"));
    w.res.openNameEditor();
    list->setCurrentRow(1);
    text->setText(QStringLiteral("Variant B"));
    w.res.findChild<QPushButton*>(QStringLiteral("EditName_Ok"))->click();
    EXPECT_EQ(w.store.GetStaplename(2), QStringLiteral("Variant B"));
    // The series list holds the new names and none of them is chosen.
    auto* serie = w.find<QListWidget>("SERIE");
    ASSERT_EQ(serie->count(), 3);
    EXPECT_EQ(serie->item(1)->text(), QStringLiteral("Variant B"));
    EXPECT_EQ(serie->currentRow(), -1);
    EXPECT_TRUE(serie->selectedItems().isEmpty());

    // Moving column 2 onto column 3: column 3 takes the values and keeps its name.
    w.res.show();
    w.res.openMovePanel(2);
    EXPECT_FALSE(w.find<QPushButton>("Flytta_1")->isEnabled());
    EXPECT_FALSE(w.find<QPushButton>("Flytta_3")->isVisible());
    w.find<QPushButton>("Flytta_2")->click();
    EXPECT_EQ(w.store.GetStoredData(3, 7), 20000.0f);
    EXPECT_EQ(w.store.GetStaplename(3), QStringLiteral("Tre"));
    EXPECT_FALSE(w.find<QWidget>("Flyttaruta")->isVisible());
}

// A change of language names the stored rows of the copied figures in the language chosen, as their
// headings are, without a new calculation.
TEST(ResultsWindow, TheCopiedFiguresNameTheStoredRowsInTheLanguageChosenLast)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(2892, QStringLiteral("Radiator"));
    texts.set(1476, QStringLiteral("Fläktar"));
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 1;
    w.calculate(20000);
    texts.set(2892, QStringLiteral("Radiators"));
    texts.set(1476, QStringLiteral("Fans"));
    w.res.followLanguage();
    w.res.findChild<QPushButton*>(QStringLiteral("CopyFigures"))->click();
    QStringList captions;
    for (const QString& line : QApplication::clipboard()->text().split(u'\n'))
        captions << line.section(u'\t', 0, 0);
    // Each of the six stored sections names its rows in the language chosen.
    EXPECT_EQ(captions.count(QStringLiteral("Radiators")), 6);
    EXPECT_EQ(captions.count(QStringLiteral("Fans")), 6);
    EXPECT_EQ(captions.count(QStringLiteral("Radiator")), 0);
    EXPECT_EQ(captions.count(QStringLiteral("Fläktar")), 0);
}

// The move panel goes away by itself five seconds after it opened, unless a move closed it first.
TEST(ResultsWindow, TheMovePanelsTimerClosesItFiveSecondsAfterItOpened)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 3;
    w.settings.StaplesPropAutoStore = 1;
    w.settings.StaplesPropAutoStoreInCol = 1;
    w.calculate(20000);
    w.res.show();
    auto* timer = w.res.findChild<QTimer*>(QStringLiteral("Flyttarutatimer"));
    ASSERT_NE(timer, nullptr);
    w.res.openMovePanel(1);
    EXPECT_TRUE(w.find<QWidget>("Flyttaruta")->isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 5000);
    // Its tick, brought forward.
    timer->start(0);
    for (int i = 0; i < 3 && timer->isActive(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(w.find<QWidget>("Flyttaruta")->isVisible());
    // A move stops the timer.
    w.res.openMovePanel(1);
    w.find<QPushButton>("Flytta_2")->click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(w.store.GetStoredData(3, 7), 20000.0f);
}

// The button "Egenskaper" of the regulation panel opens the settings of the check.
TEST(ResultsWindow, TheRegulationPanelsPropertiesButtonOpensTheChecksSettings)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    int opened = 0;
    w.res.sources().openRegulationSettings = [&opened] { ++opened; };
    auto* button = w.find<QPushButton>("BBR_Options_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget()->objectName(), QStringLiteral("BBR_Frame"));
    button->click();
    EXPECT_EQ(opened, 1);
}

// The bar chart's set-up: how many series, stacked or not, the fill of each series in colour and in
// black and white, the fixed value axis of the energy or the power chart, and the bars without names.
TEST(ResultsWindow, TheBarChartIsSetUpByTheStylesStackingAndCoolingOfTheSettings)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 2;
    w.settings.StaplesPropAutoStore = 1;
    w.settings.StaplesPropAutoStoreInCol = 1;
    w.store.SetStaplename(1, QStringLiteral("Ett"));
    w.store.SetStaplename(2, QString());
    w.calculate(20000);  // no set buys cooling
    const QColor green(128, 255, 128), white(Qt::white), black(Qt::black), red(255, 0, 0), pink(255, 128, 128),
        blue(0, 0, 255), lightBlue(128, 128, 255);
    struct Case {
        int internalElec;
        bool stacking, cool, blackWhite;
        std::size_t series;
        bool stacked;
    };
    for (const Case& c : {Case{1, false, false, false, 6, true}, Case{1, true, false, false, 6, true},
                          Case{1, false, true, true, 7, true}, Case{2, false, false, false, 2, false},
                          Case{2, true, true, true, 3, true}}) {
        SCOPED_TRACE(::testing::Message() << c.internalElec << c.stacking << c.cool << c.blackWhite);
        w.settings.StaplesPropShowInternalElec = c.internalElec;
        w.settings.StaplesPropStacking = c.stacking;
        w.settings.StaplesPropCool = c.cool;
        w.settings.StaplesPropBW = c.blackWhite;
        w.res.ViewEnergyStapleSelect_Click();
        const charts::BarChartSpec& spec = w.res.chartEP().spec();
        ASSERT_EQ(spec.series.size(), c.series);
        EXPECT_EQ(spec.stacked, c.stacked);
        // A set without a name has a bar without a label.
        EXPECT_EQ(spec.categories, (QStringList{QStringLiteral("Ett"), QString()}));
        const bool detailed = c.internalElec == 1;
        struct Look { bool solid; int pattern; QColor patternColor, fillColor; };
        std::vector<Look> looks;
        const QColor electric = c.blackWhite ? white : green;
        if (detailed)
            for (const int pattern : {13, 12, 14, 11, 10})
                looks.push_back({false, pattern, black, electric});
        else
            looks.push_back({false, 13, black, electric});
        looks.push_back(c.blackWhite ? Look{false, 16, black, white} : Look{false, 16, red, pink});
        looks.push_back(c.blackWhite ? Look{true, 16, black, white} : Look{false, 7, blue, lightBlue});
        for (std::size_t i = 0; i < spec.series.size(); ++i) {
            const charts::Fill& f = spec.series[i].fill;
            EXPECT_EQ(f.solid, looks[i].solid) << i;
            EXPECT_EQ(f.pattern, looks[i].pattern) << i;
            EXPECT_EQ(f.patternColor, looks[i].patternColor) << i;
            EXPECT_EQ(f.fillColor, looks[i].fillColor) << i;
        }
    }
    // A fixed value axis: the energy chart's own settings, and the power chart's.
    w.settings.StaplesPropEAuto = 0, w.settings.StaplesPropPAuto = 0;
    w.settings.StaplesPropEMin = -5, w.settings.StaplesPropEMax = 300, w.settings.StaplesPropELab = 6, w.settings.StaplesPropETic = 2;
    w.settings.StaplesPropPMin = 0, w.settings.StaplesPropPMax = 40, w.settings.StaplesPropPLab = 4, w.settings.StaplesPropPTic = 1;
    w.res.ViewEnergyStapleSelect_Click();
    const charts::BarChartSpec& energy = w.res.chartEP().spec();
    EXPECT_FALSE(energy.autoScale);
    EXPECT_EQ(energy.axisMin, -5.0);
    EXPECT_EQ(energy.axisMax, 300.0);
    EXPECT_EQ(energy.majorDivisions, 6);
    EXPECT_EQ(energy.minorDivisions, 2);
    w.res.ViewPowerStapleSelect_Click();
    const charts::BarChartSpec& power = w.res.chartEP().spec();
    EXPECT_EQ(power.axisMax, 40.0);
    EXPECT_EQ(power.majorDivisions, 4);
    EXPECT_EQ(power.minorDivisions, 1);
    // One column: its single bar carries no name.
    w.settings.StaplesPropNrOfCol = 1;
    w.res.ViewEnergyStapleSelect_Click();
    EXPECT_EQ(w.res.chartEP().spec().categories, QStringList{QString()});
}

// The copy chart's proportions: wide is twice as wide as high, square as wide as high; its height stays.
TEST(ResultsWindow, TheCopyChartIsWideOrSquareAtTheSameHeight)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.calculate(20000);
    w.res.CopyP_Click();
    auto* chart = w.res.findChild<QWidget*>(QStringLiteral("MyCopyChart"));
    ASSERT_NE(chart, nullptr);
    const int height = chart->height();
    w.res.findChild<QAbstractButton*>(QStringLiteral("Wop_1"))->setChecked(true);
    EXPECT_EQ(chart->size(), QSize(height, height));
    w.res.findChild<QAbstractButton*>(QStringLiteral("Wop_0"))->setChecked(true);
    EXPECT_EQ(chart->size(), QSize(2 * height, height));
}

TEST(ResultsWindow, CopyGraphPutsTheChartOnTheClipboardWithoutBarEdgesOnAFramedBackdrop)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 2;
    w.settings.StaplesPropAutoStore = 1;
    w.settings.StaplesPropAutoStoreInCol = 2;
    w.calculate(30000);
    w.res.show();
    // The result options' Copy button opens the panel.
    w.res.OptionRes_Show();
    ASSERT_NE(w.res.optionRes(), nullptr);
    w.res.optionRes()->findChild<QPushButton*>(QStringLiteral("CopyP"))->click();
    auto* panel = w.res.findChild<QDialog*>(QStringLiteral("CopyPanel"));
    ASSERT_TRUE(panel && panel->isVisible());
    auto* chart = w.res.findChild<charts::BarChartView*>(QStringLiteral("MyCopyChart"));
    ASSERT_NE(chart, nullptr);
    w.res.findChild<QAbstractButton*>(QStringLiteral("Selection_0"))->click();
    // The power chart of the two shown sets, drawn as the window draws it: bars with edges.
    ASSERT_EQ(chart->spec().categories.size(), 2);
    EXPECT_TRUE(chart->spec().barEdges);
    EXPECT_FALSE(chart->spec().frame);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.res.findChild<QPushButton*>(QStringLiteral("CopyPanelOk"))->click();
    EXPECT_FALSE(panel->isVisible());
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), chart->grab().size());
    EXPECT_FALSE(chart->spec().barEdges);
    EXPECT_TRUE(chart->spec().frame);
    EXPECT_EQ(chart->spec().background, QColor(Qt::white));
    kr7::testing::SaveScreenshot(*chart, QStringLiteral("copy_chart"));
    // The look stays on the copy chart when the energy chart is drawn next.
    w.res.CopyP_Click();
    w.res.findChild<QAbstractButton*>(QStringLiteral("Selection_1"))->click();
    EXPECT_FALSE(chart->spec().barEdges);
    EXPECT_TRUE(chart->spec().frame);
    // Cancel closes the panel and leaves the clipboard.
    w.res.findChild<QPushButton*>(QStringLiteral("CopyPanelCancel"))->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(QApplication::clipboard()->image().size(), copied.size());
}

TEST(ResultsWindow, TheWindowsLoadGivesALanguageWithoutTheHeatProductionTextsTheirDefaults)
{
    const kr7::testing::MapTexts texts = plainTexts();
    QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    Language& language = settings.Language();
    // A loaded language file marks each text it lacks by its number; one it has stays as it is.
    for (int n = 4330; n <= 5260; ++n)
        language.setStrings(n, QStringLiteral("<%1>").arg(n));
    language.setStrings(4346, QStringLiteral("Radiators"));
    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    module.settings = &settings;
    ResultSetStore store;
    Res res;
    res.setMainModule(&module);
    ResultsSources src;
    src.store = &store;
    res.setSources(std::move(src));
    EXPECT_EQ(language.Strings(4346), QStringLiteral("Radiators"));
    EXPECT_EQ(language.Strings(4350), QStringLiteral("OBS Underskott i värmeproduktion!"));
    EXPECT_EQ(language.Strings(4335), QStringLiteral("Värmeproduktion  ej tillräcklig!"));
    EXPECT_EQ(language.Strings(4351), QStringLiteral("Typbyggnad 1 "));
    EXPECT_EQ(language.Strings(4368), QStringLiteral("Stapelnamn"));
}

TEST(ResultsWindow, ResultsFileIsWrittenOnlyToAChosenFileAndPrintingLeavesThePrintedChartOnTheClipboard)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    // The calculation names its quantities, as the table then names its rows.
    w.result.Rename(texts);
    w.calculate(30000);
    const QString path = w.dir.filePath(QStringLiteral("resultat.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();

    w.prompt.file(std::nullopt);
    w.res.CopyResToFile_Click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier"));
    f.close();

    w.prompt.file(path);
    w.res.CopyResToFile_Click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    EXPECT_TRUE(written.endsWith("\r\n"));
    // The number table's power rows: the project line, the power heading, the radiator row.
    EXPECT_TRUE(written.startsWith("<2913>")) << written.left(40).toStdString();
    EXPECT_TRUE(written.contains("\t<2875>"));
    EXPECT_TRUE(written.contains("\r<2889>\t"));
    // Each row under the caption the table gives it: the heat total is the results' own short name.
    EXPECT_EQ(w.res.numberTable()->cell("Desc_E", 3)->text(), QStringLiteral("<1487>"));
    EXPECT_TRUE(written.contains("\r<1487>\t"));
    EXPECT_FALSE(written.contains("\r<2872>\t"));
    f.close();

    // Printing the power chart, then the energy chart: the picture on the sheet is the one left on the
    // clipboard, so pasting elsewhere gives the printed chart.
    QApplication::clipboard()->setText(QStringLiteral("earlier text"));
    w.res.findChild<QAbstractButton*>(QStringLiteral("Selection_0"))->setChecked(true);
    w.res.findChild<QPushButton*>(QStringLiteral("printmu2"))->click();
    EXPECT_EQ(w.printedTitle, QStringLiteral("Effekt"));
    EXPECT_EQ(w.printedChart.size(), QSize(1690, 1340));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
              w.printedChart.convertToFormat(QImage::Format_ARGB32));
    const QImage power = w.printedChart;
    w.res.findChild<QAbstractButton*>(QStringLiteral("Selection_1"))->setChecked(true);
    w.res.findChild<QPushButton*>(QStringLiteral("printmu2"))->click();
    EXPECT_EQ(w.printedTitle, QStringLiteral("Energi"));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
              w.printedChart.convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(w.printedChart, power);

    // Copying the figures says once that they are not the charts' own, then puts them on the clipboard.
    const std::size_t shown = w.prompt.shown().size();
    w.res.findChild<QPushButton*>(QStringLiteral("CopyFigures"))->click();
    ASSERT_EQ(w.prompt.shown().size(), shown + 1);
    EXPECT_EQ(w.prompt.shown().back().text, QStringLiteral("<8282>"));  // the language's text, "Not correct !  "
    // Eight headed sections of the shown set's figures; the heating energy row of the one set.
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(copied.value(0), QStringLiteral("<2786>"));
    EXPECT_EQ(copied.value(2).split(u'\t').value(0), QStringLiteral("Värme"));
    EXPECT_EQ(copied.filter(QRegularExpression(QStringLiteral("^<70(23|7[5-9]|80)>$"))).size(), 7);
}

TEST(ResultsWindow, AFigureOfTheNumberTableIsExplainedBesideItWhileTheSwitchIsOn)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropESort = 1;  // kWh/m²
    w.settings.UseEnergyCost = 0;
    w.settings.StaplesPropNrOfCol = 1;
    w.result.LightPart()->setEne(0, 12345.6f);
    w.result.LightPart()->setEne(1, 2000.0f);
    w.calculate(30000);
    w.res.SetMeAt(1, 1);
    w.res.resize(1200, 700);
    w.res.show();
    QApplication::processEvents();
    NumberTableView* table = w.res.numberTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisibleTo(&w.res));
    auto* box = table->findChild<QWidget*>(QStringLiteral("Full_text_box"));
    auto* text = table->findChild<QLabel*>(QStringLiteral("Full_text"));
    const auto point = [&](const QString& name) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(table->findChild<QWidget*>(name), &enter);
    };
    const QString unit = EnergySortText(1, texts.Strings(735));
    point(QStringLiteral("Restot_E_7"));
    EXPECT_TRUE(box->isVisibleTo(table));
    EXPECT_EQ(text->text(), QLocale::system().toString(12.346, 'f', 3) + QLatin1Char(' ') + unit);
    // The whole-day box stands to the left of its figure, the day-part box to the right of its own.
    EXPECT_EQ(box->geometry().right() + 1, table->cell("Restot_E", 7)->geometry().left());
    point(QStringLiteral("Resdag_E_7"));
    EXPECT_EQ(text->text(), QLocale::system().toString(2.0, 'f', 3) + QLatin1Char(' ') + unit);
    EXPECT_EQ(box->geometry().left(), table->cell("Resdag_E", 7)->geometry().right() + 1);
    // A row without a figure of its own gives an empty box; a caption hides it.
    point(QStringLiteral("Restot_E_17"));
    EXPECT_TRUE(text->text().isEmpty());
    point(QStringLiteral("Desc_E_7"));
    EXPECT_FALSE(box->isVisibleTo(table));
    // The pointer on the number panel's own background takes the box and the duration choice away.
    auto* durations = w.res.findChild<QWidget*>(QStringLiteral("TypeOfDuration"));
    point(QStringLiteral("Restot_E_7"));
    w.res.ViewDurationSelect_Click();
    ASSERT_TRUE(box->isVisibleTo(table));
    ASSERT_TRUE(durations->isVisibleTo(&w.res));
    const QPoint background(1, table->height() - 2);
    ASSERT_EQ(table->childAt(background), nullptr);
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(background), table->mapToGlobal(QPointF(background)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table, &move);
    }
    EXPECT_FALSE(box->isVisibleTo(table));
    EXPECT_FALSE(durations->isVisibleTo(&w.res));
    // With the switch off the box stays hidden, but its text follows the pointer.
    w.res.sources().showHelpBox = [](int) { return false; };
    point(QStringLiteral("Restot_E_7"));
    EXPECT_FALSE(box->isVisibleTo(table));
    EXPECT_FALSE(text->text().isEmpty());
}

// With several sets shown and none chosen in the series list, the table shows column 1, and the box beside
// a figure explains that figure: column 1's, not the hidden slot 0's.
TEST(ResultsWindow, WithNoSetChosenTheBoxExplainsTheFigureOfColumnOne)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropESort = 1;  // kWh/m²
    w.settings.UseEnergyCost = 0;
    w.settings.StaplesPropNrOfCol = 2;
    w.settings.StaplesPropAutoStore = 1;
    w.settings.StaplesPropAutoStoreInCol = 1;
    w.result.LightPart()->setEne(0, 12345.6f);
    w.calculate(30000);
    w.store.SetStoredDataMem(7, 0, 6, 99000.0f);  // something else in the hidden slot 0
    w.res.SetMeAt(1, 1);
    w.res.resize(1200, 700);
    w.res.show();
    QApplication::processEvents();
    auto* serie = w.res.findChild<QListWidget*>(QStringLiteral("SERIE"));
    ASSERT_TRUE(serie->isVisibleTo(&w.res));
    serie->setCurrentRow(-1);
    w.res.Redisplay();
    NumberTableView* table = w.res.numberTable();
    auto* text = table->findChild<QLabel*>(QStringLiteral("Full_text"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(table->findChild<QWidget*>(QStringLiteral("Restot_E_7")), &enter);
    EXPECT_TRUE(text->text().startsWith(QLocale::system().toString(12.346, 'f', 3))) << text->text().toStdString();
    EXPECT_TRUE(table->cell("Restot_E", 7)->text().startsWith(QLocale::system().toString(12.3, 'f', 1).left(2)));
}

TEST(ResultsWindow, ThePowerExplanationBoxRepeatsTheTablesFigureAtEveryFloorArea)
{
    const kr7::testing::MapTexts texts = plainTexts();
    for (const float area : {600.0f, 2400.0f}) {
        Window w(texts);
        w.res.sources().totalArea = [area] { return area; };
        w.settings.UseEnergyCost = 0;
        w.settings.UsePowerCost = 0;
        w.settings.StaplesPropNrOfCol = 1;
        w.settings.StaplesPropPSort = 3;  // kW of the building
        w.result.LightPart()->setMaxeff(0, 8.0f);  // W/m²
        w.calculate(30000);
        w.res.resize(1200, 700);
        w.res.show();
        w.res.findChild<QPushButton*>(QStringLiteral("ViewPowerStapleSelect"))->click();
        QApplication::processEvents();
        NumberTableView* table = w.res.numberTable();
        ASSERT_NE(table, nullptr);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(table->findChild<QWidget*>(QStringLiteral("Restot_E_7")), &enter);
        const QString shown = table->findChild<QLabel*>(QStringLiteral("Full_text"))->text();
        // 8 W/m² over the floor area, in kW.
        const double hand = 8.0 * area / 1000.0;
        bool ok = false;
        const double value = QLocale::system().toDouble(shown.section(u' ', 0, 0), &ok);
        ASSERT_TRUE(ok) << shown.toStdString();
        EXPECT_NEAR(value / hand, 1.0, 1e-6) << area << " m²: " << shown.toStdString();
        // The table rounds the same figure to its own decimals.
        EXPECT_NEAR(QLocale::system().toDouble(table->cell("Restot_E", 7)->text()), hand, 0.5) << area;
    }
}

// With the energy costs shown the box beside a figure repeats its cell's cost, at the row's own price:
// the regulation row, filled last, has none.
TEST(ResultsWindow, TheCostExplanationBoxRepeatsTheTablesCostAtEveryFloorArea)
{
    const kr7::testing::MapTexts texts = plainTexts();
    for (const float area : {600.0f, 2400.0f}) {
        Window w(texts);
        w.res.sources().totalArea = [area] { return area; };
        w.settings.UseEnergyCost = 1;
        w.settings.UseEnergyCostTable = 1;
        w.settings.EnergyCostSort = QStringLiteral("kr");
        w.settings.EnergyCostElectr = 1.5f;
        w.settings.EnergyCostCool = 0.8f;
        w.settings.StaplesPropNrOfCol = 1;
        w.result.LightPart()->setEne(0, 10000.0f);  // Wh/m²
        w.calculate(30000);
        w.res.resize(1200, 700);
        w.res.show();
        w.res.SetMeAt(1, 1);
        QApplication::processEvents();
        NumberTableView* table = w.res.numberTable();
        ASSERT_NE(table, nullptr);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(table->findChild<QWidget*>(QStringLiteral("Restot_E_7")), &enter);
        const QString shown = table->findChild<QLabel*>(QStringLiteral("Full_text"))->text();
        // 10 kWh/m² over the floor area at 1.5 kr/kWh.
        const double hand = 10.0 * area * 1.5;
        bool ok = false;
        const double value = QLocale::system().toDouble(shown.section(u' ', 0, 0), &ok);
        ASSERT_TRUE(ok) << shown.toStdString();
        EXPECT_NEAR(value / hand, 1.0, 1e-6) << area << " m²: " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" kr"))) << shown.toStdString();
        EXPECT_NEAR(QLocale::system().toDouble(table->cell("Restot_E", 7)->text()), hand, 0.5) << area;
    }
}

TEST(ResultsWindow, TheDurationPicturesStandOneAboveTheOtherBesideTheFiguresAndSideBySideWithout)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.res.resize(1300, 720);
    w.res.show();
    w.calculate(30000);
    const PictureBox& day = w.res.Varak(1);
    const PictureBox& night = w.res.Varak(2);
    // With the figures: the day part above the night part, 10 and 14 parts of 24 of the height.
    w.res.TypeOfDurSelV_Click(0);
    QApplication::processEvents();
    ASSERT_TRUE(w.find<QWidget>("NumberTable")->isVisibleTo(&w.res));
    EXPECT_EQ(day.x(), night.x());
    EXPECT_LT(day.geometry().bottom(), night.y());
    EXPECT_NEAR(double(day.height()) / (day.height() + night.height()), 10.0 / 24.0, 0.02);
    // Without the figures: side by side, 10 and 14 parts of 24 of the width.
    w.res.SetMeAt(3, 0);
    QApplication::processEvents();
    EXPECT_EQ(day.y(), night.y());
    EXPECT_LT(day.geometry().right(), night.x());
    EXPECT_NEAR(double(day.width()) / (day.width() + night.width()), 10.0 / 24.0, 0.02);
}

TEST(ResultsWindow, TheExplanationBoxLeavesWithThePointerAndTakesThePowerUnitAfterTheSwitch)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropESort = 1;  // kWh/m²
    w.settings.UseEnergyCost = 0;
    w.settings.UsePowerCost = 0;
    w.settings.StaplesPropNrOfCol = 1;
    w.result.LightPart()->setEne(0, 12345.6f);
    w.calculate(30000);
    w.res.SetMeAt(1, 1);
    w.res.resize(1200, 700);
    w.res.show();
    QApplication::processEvents();
    NumberTableView* table = w.res.numberTable();
    ASSERT_NE(table, nullptr);
    auto* box = table->findChild<QWidget*>(QStringLiteral("Full_text_box"));
    auto* text = table->findChild<QLabel*>(QStringLiteral("Full_text"));
    const auto send = [&](const QString& name, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(table->findChild<QWidget*>(name), &event);
    };
    // Leaving the figure, and leaving the table, hide the box.
    send(QStringLiteral("Restot_E_7"), QEvent::Enter);
    ASSERT_TRUE(box->isVisibleTo(table));
    send(QStringLiteral("Restot_E_7"), QEvent::Leave);
    EXPECT_FALSE(box->isVisibleTo(table));
    send(QStringLiteral("Restot_E_7"), QEvent::Enter);
    send(QStringLiteral("EnergiInSiff"), QEvent::Leave);
    EXPECT_FALSE(box->isVisibleTo(table));
    // A box still standing when the user switches to the power table goes; the next one says W/m².
    const QString energyUnit = EnergySortText(1, texts.Strings(735));
    send(QStringLiteral("Restot_E_7"), QEvent::Enter);
    EXPECT_TRUE(text->text().endsWith(QLatin1Char(' ') + energyUnit)) << text->text().toStdString();
    w.res.findChild<QPushButton*>(QStringLiteral("ViewPowerStapleSelect"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisibleTo(table));
    send(QStringLiteral("Restot_E_7"), QEvent::Enter);
    EXPECT_TRUE(box->isVisibleTo(table));
    EXPECT_FALSE(text->text().contains(energyUnit)) << text->text().toStdString();
    EXPECT_TRUE(text->text().endsWith(QStringLiteral(" W/m²"))) << text->text().toStdString();
}

TEST(ResultsWindow, RegulationPanelPassesAValueEqualToItsRequirementAndAnIncompleteRunIsShown)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.res.show();
    w.res.TimerToViewBBR_Timer();
    struct Case { float value; float requirement; QColor background; };
    for (const Case& c : {Case{90, 90, QColor(0, 128, 0)}, Case{90.01f, 90, QColor(255, 0, 0)}, Case{50, 90, QColor(0, 128, 0)}}) {
        w.regulation = std::array<float, 3>{c.value, 24, c.requirement};
        w.calculate(1000);
        auto* value = w.find<QLabel>("BBR_Simulated_0");
        EXPECT_TRUE(w.find<QWidget>("BBR_Frame")->isVisible());
        EXPECT_EQ(value->palette().color(QPalette::Window), c.background) << c.value;
    }
    EXPECT_FALSE(w.find<QLabel>("IncompleteRun")->isVisible());
    w.incomplete = {QStringLiteral("Värmebalansen saknas")};
    w.calculate(1000);
    EXPECT_TRUE(w.find<QLabel>("IncompleteRun")->isVisible());
    EXPECT_TRUE(w.find<QLabel>("IncompleteRun")->text().contains(QStringLiteral("Värmebalansen saknas")));
}

TEST(ResultsWindow, ARegulationFigureNotCheckedIsShownAsNotChecked)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(8030, QStringLiteral("Ej kontrollerad"));
    Window w(texts);
    w.res.show();
    w.res.TimerToViewBBR_Timer();
    // The regulation check has not judged the result: no edition, requirement and value 0.
    w.regulation = std::array<float, 3>{0, 0, 0};
    w.calculate(1000);
    ASSERT_TRUE(w.find<QWidget>("BBR_Frame")->isVisible());
    EXPECT_EQ(w.find<QLabel>("BBR_Version")->text(), QStringLiteral("Ej kontrollerad"));
    const QColor green(0, 128, 0), red(255, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto* value = w.find<QLabel>(QStringLiteral("BBR_Simulated_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(value->text(), QStringLiteral("-")) << i;
        EXPECT_NE(value->palette().color(QPalette::Window), green) << i;
        EXPECT_NE(value->palette().color(QPalette::Window), red) << i;
        EXPECT_EQ(w.find<QLabel>(QStringLiteral("BBR_Demand_%1").arg(i).toLatin1().constData())->text(), QStringLiteral("-")) << i;
    }
    EXPECT_NE(w.find<QWidget>("BBR_Frame")->palette().color(QPalette::Window), QColor(128, 255, 128));
    // A checked result is judged again.
    w.regulation = std::array<float, 3>{80, 24, 90};
    w.calculate(1000);
    EXPECT_EQ(w.find<QLabel>("BBR_Simulated_0")->palette().color(QPalette::Window), green);
    // The number table's regulation row shows no figures and no verdict either.
    w.regulation = std::array<float, 3>{0, 0, 0};
    w.result.BBR()->setEne(0, 0), w.result.BBR()->setEne(1, 0), w.result.BBR()->setEne(2, 0);
    w.calculate(1000);
    QLabel* row = w.res.numberTable()->cell("Restot_E", 21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), QStringLiteral("- - -"));
}

// The panel names the edition, the building category and the climate zone, shows the markers the
// check reports, and a pointer over a requirement or a value explains it with the verdict; the
// Part's example of an average U-value of 0.4004 against 0.4 fails although both read 0.400.
TEST(ResultsWindow, TheRegulationPanelNamesTheCheckAndExplainsEachFigure)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(3946, QStringLiteral("Max specifik energi%1får vara %2 kWh / m²"));
    texts.set(3947, QStringLiteral("Max installerad effekt%1får vara %2kW"));
    texts.set(3948, QStringLiteral("Byggnadens medel uvärde%1får vara max %2 W/m²,°C"));
    texts.set(3949, QStringLiteral("Specifik energi = %1 kWh / m²"));
    texts.set(3950, QStringLiteral("Max effektbehov är %1kW"));
    texts.set(3951, QStringLiteral("Ingen installerad eleffekt%1för uppvärmning!"));
    texts.set(3952, QStringLiteral("Byggnadens%1medel uvärde = %2 W/m²,°C"));
    texts.set(3953, QStringLiteral("UPPFYLLER BBR KRAV!"));
    texts.set(3954, QStringLiteral("UPPFYLLER EJ BBR KRAV!"));
    Window w(texts);
    const auto n = [](double v, int decimals) { return QLocale::system().toString(v, 'f', decimals); };
    bool showBox = true;
    RegulationNames names{QStringLiteral("BBR 29 (2020)"), QStringLiteral("Lokaler"), QStringLiteral("III"), true, false};
    std::array<float, 4> powerAndUm{10.0f, 0.0f, 0.4f, 0.4004f};
    w.res.sources().regulationNames = [&] { return std::optional<RegulationNames>(names); };
    w.res.sources().regulationPowerAndUm = [&] { return std::optional<std::array<float, 4>>(powerAndUm); };
    w.res.sources().showHelpBox = [&](int which) { return which == 1 && showBox; };
    w.res.show();
    w.res.TimerToViewBBR_Timer();
    w.regulation = std::array<float, 3>{90, 24, 90};
    w.calculate(1000);
    ASSERT_TRUE(w.find<QWidget>("BBR_Frame")->isVisible());
    EXPECT_EQ(w.find<QLabel>("BBR_Version")->text(), names.edition);
    EXPECT_EQ(w.find<QLabel>("BBR_Byggnad")->text(), names.category);
    EXPECT_EQ(w.find<QLabel>("BBR_ZON")->text(), names.zone);
    EXPECT_TRUE(w.find<QLabel>("BBR_ElCheck")->isVisible());
    EXPECT_FALSE(w.find<QLabel>("BBR_StorCheck")->isVisible());
    // The Um row fails: the panel and its markers turn red, the values that pass stay green.
    EXPECT_EQ(w.find<QLabel>("BBR_Simulated_2")->text(), w.find<QLabel>("BBR_Demand_2")->text());
    EXPECT_EQ(w.find<QLabel>("BBR_Simulated_2")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w.find<QLabel>("BBR_Simulated_0")->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(w.find<QWidget>("BBR_Frame")->palette().color(QPalette::Window), QColor(255, 176, 176));
    EXPECT_EQ(w.find<QLabel>("BBR_ElCheck")->palette().color(QPalette::Window), QColor(255, 176, 176));

    auto* box = w.find<QFrame>("BBRShowHelp");
    auto* text = w.find<QLabel>("BBR_ShowHelp_Text");
    ASSERT_TRUE(box && text);
    struct Case { const char* label; QString expected; QColor background; };
    const std::vector<Case> cases = {
        {"BBR_Demand_0", QStringLiteral("Max specifik energi\nfår vara %1 kWh / m²\nUPPFYLLER BBR KRAV!").arg(n(90, 1)), QColor(0, 128, 0)},
        {"BBR_Simulated_0", QStringLiteral("Specifik energi = %1 kWh / m²\nUPPFYLLER BBR KRAV!").arg(n(90, 2)), QColor(0, 128, 0)},
        {"BBR_Demand_1", QStringLiteral("Max installerad effekt\nfår vara %1kW\nUPPFYLLER BBR KRAV!").arg(n(10, 2)), QColor(0, 128, 0)},
        {"BBR_Simulated_1", QStringLiteral("Ingen installerad eleffekt\nför uppvärmning!\nUPPFYLLER BBR KRAV!"), QColor(0, 128, 0)},
        {"BBR_Demand_2", QStringLiteral("Byggnadens medel uvärde\nfår vara max %1 W/m²,°C\nUPPFYLLER EJ BBR KRAV!").arg(n(0.4, 1)), QColor(255, 0, 0)},
        {"BBR_Simulated_2", QStringLiteral("Byggnadens\nmedel uvärde = %1 W/m²,°C\nUPPFYLLER EJ BBR KRAV!").arg(n(0.4004, 3)), QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.find<QLabel>(c.label), &enter);
        EXPECT_EQ(text->text(), c.expected) << c.label;
        EXPECT_TRUE(box->isVisible()) << c.label;
        EXPECT_EQ(box->palette().color(QPalette::Window), c.background) << c.label;
        EXPECT_EQ(box->y(), w.find<QLabel>(c.label)->y()) << c.label;
    }
    // A power of its own is told as such; moving over the panel hides the box.
    powerAndUm[1] = 12.345f;
    w.res.BBR_Calc();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.find<QLabel>("BBR_Simulated_1"), &enter);
    EXPECT_EQ(text->text(), QStringLiteral("Max effektbehov är %1kW\nUPPFYLLER EJ BBR KRAV!").arg(n(12.345f, 2)));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.find<QWidget>("BBR_Frame"), &move);
    EXPECT_FALSE(box->isVisible());
    // With the help-box switch off the box stays hidden, its text is still written.
    showBox = false;
    QApplication::sendEvent(w.find<QLabel>("BBR_Simulated_0"), &enter);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Specifik energi = ")));

    // A click on the zone reruns the check: the model's new names show.
    names.zone = QStringLiteral("IV");
    names.aboveFiftySquareMetres = true;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.find<QLabel>("BBR_ZON"), &release);
    EXPECT_EQ(w.find<QLabel>("BBR_ZON")->text(), QStringLiteral("IV"));
    EXPECT_TRUE(w.find<QLabel>("BBR_StorCheck")->isVisible());
    EXPECT_TRUE(w.res.BBRReady());
}

// The bars in whole-building units follow the floor area; per m² they do not. 50 000 Wh/m² of heating
// and 500 W/m² of heating power, at 600 and 2400 m²: 50 kWh/m² either way, 30 000 and 120 000 kWh,
// 300 and 1200 kW; at 0.8 per kWh of heat 24 000 and 96 000.
TEST(ResultsWindow, WholeBuildingBarsFollowTheFloorAreaAndPerSquareMetreBarsDoNot)
{
    const kr7::testing::MapTexts texts = plainTexts();
    for (const float area : {600.0f, 2400.0f}) {
        Window w(texts);
        w.res.sources().totalArea = [area] { return area; };
        w.settings.StaplesPropEAuto = 1;
        w.settings.StaplesPropPAuto = 1;
        w.calculate(50000);
        struct Case { bool energy; int unit; int useCost; double expected; };
        const Case cases[] = {
            {true, 1, 0, 50.0},                       // kWh/m²
            {true, 5, 0, 50000.0 * area / 1000.0},    // kWh of the building
            {false, 0, 0, 500.0},                     // W/m²
            {false, 3, 0, 500.0 * area / 1000.0},     // kW of the building
            {true, 1, 1, 0.8 * 50000.0 * area / 1000.0},  // kr: always whole-building kWh times the price
        };
        for (const Case& c : cases) {
            w.settings.UseEnergyCost = c.useCost;
            w.settings.EnergyCostHeat = 0.8f;
            if (c.energy) {
                w.settings.StaplesPropESort = c.unit;
                w.res.ViewEnergyStapleSelect_Click();
            } else {
                w.settings.StaplesPropPSort = c.unit;
                w.res.ViewPowerStapleSelect_Click();
            }
            const charts::BarSeries* heat = seriesNamed(w.res.chartEP().spec(), QStringLiteral("Värme"));
            ASSERT_NE(heat, nullptr);
            EXPECT_NEAR(heat->values[0], c.expected, 1e-6 * c.expected) << area << " m², unit " << c.unit;
        }
    }
}

TEST(ResultsWindow, TheRegulationPanelAppearsAWhileAfterTheWindowsLoad)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.res.show();
    w.regulation = std::array<float, 3>{80, 24, 90};
    w.calculate(1000);
    EXPECT_FALSE(w.res.BBRViewReady());
    EXPECT_FALSE(w.find<QWidget>("BBR_Frame")->isVisible());
    auto* timer = w.res.findChild<QTimer*>(QStringLiteral("TimerToViewBBR"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_TRUE(timer->isSingleShot());
    w.res.TimerToViewBBR_Timer();
    EXPECT_TRUE(w.res.BBRViewReady());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(w.find<QWidget>("BBR_Frame")->isVisible());
}

TEST(ResultsWindow, ActivationReturnsToTheEnergyBarsAndTheDurationFiguresSwitch)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.res.show();
    w.calculate(1000);
    // The duration view with its energy figures, then its power figures.
    w.res.TypeOfDurSelV_Click(0);
    EXPECT_EQ(w.settings.Precentation_Mode_G, 3);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 3);
    EXPECT_TRUE(w.find<QPushButton>("ViewEnergy")->isVisible());
    EXPECT_TRUE(w.find<QPushButton>("ViewPower")->isVisible());
    EXPECT_TRUE(w.find<QWidget>("ViewEnergyFr")->isVisible());
    EXPECT_FALSE(w.find<QWidget>("ViewPowerFr")->isVisible());
    w.find<QPushButton>("ViewPower")->click();
    EXPECT_EQ(w.settings.Precentation_Mode_G, 3);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 4);
    EXPECT_FALSE(w.find<QWidget>("ViewEnergyFr")->isVisible());
    EXPECT_TRUE(w.find<QWidget>("ViewPowerFr")->isVisible());
    w.find<QPushButton>("ViewEnergy")->click();
    EXPECT_EQ(w.settings.Precentation_Mode_D, 3);
    // The pointer over the duration button opens the duration-type panel, over the power button it
    // closes it again.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.find<QPushButton>("ViewDurationSelect"), &enter);
    EXPECT_TRUE(w.find<QWidget>("TypeOfDuration")->isVisible());
    QApplication::sendEvent(w.find<QPushButton>("ViewPowerStapleSelect"), &enter);
    EXPECT_FALSE(w.find<QWidget>("TypeOfDuration")->isVisible());
    // Coming to the front again: the energy bars, with the energy figures.
    w.res.ViewMode = 0;
    w.res.Form_Activate();
    EXPECT_EQ(w.res.ViewMode, 1);
    EXPECT_EQ(w.settings.Precentation_Mode_G, 1);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 1);
    EXPECT_FALSE(w.find<QPushButton>("ViewEnergy")->isVisible());
    // The notice about an all-zero table is hidden and either of its buttons closes it.
    auto* notice = w.find<QWidget>("Tighily");
    EXPECT_FALSE(notice->isVisible());
    for (const char* button : {"TighilyCommand_0", "TighilyCommand_1"}) {
        notice->show();
        w.find<QPushButton>(button)->click();
        EXPECT_FALSE(notice->isVisible()) << button;
    }
}

TEST(ResultsWindow, TheStoredHeatSwitchIsTheCalculationsAndItsClickCalculatesTwice)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    std::int16_t storedHeat = 1;
    int runs = 0;
    w.res.sources().storedHeat = [&storedHeat]() -> std::int16_t& { return storedHeat; };
    w.res.sources().calculate = [&runs] { ++runs; };
    w.res.show();
    w.calculate(1000);
    auto* box = w.find<QCheckBox>("ViewInput");
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(storedHeat, 0);
    EXPECT_EQ(runs, 2);
    box->click();
    EXPECT_EQ(storedHeat, 1);
    EXPECT_EQ(runs, 4);
    // The box shows the switch as the calculation has it; showing it runs nothing.
    storedHeat = 0;
    w.res.Redisplay();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(runs, 4);
}

TEST(ResultsWindow, TheResultOptionsShowSeveralColumnsAndTheirNamesReachTheSeriesListAndTheEditors)
{
    kr7::testing::ShippedLanguage language(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(language.loaded());
    Window w(language.texts());
    w.res.resize(1200, 700);
    w.res.show();
    w.calculate(10000);
    EXPECT_EQ(w.settings.StaplesPropNrOfCol, 1);
    // A right click on the bar chart opens the result options.
    rightPress(w.res.chartEP().viewport());
    OptionRes* options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    // Three bars, the automatic store into bar 2, and names for bars 1 and 3.
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(2);
    EXPECT_EQ(options->findChild<QComboBox*>(QStringLiteral("AutotNrC"))->count(), 3);
    EXPECT_EQ(options->findChild<QComboBox*>(QStringLiteral("Selectserie"))->count(), 3);
    options->findChild<QComboBox*>(QStringLiteral("AutotNrC"))->setCurrentIndex(1);
    auto* names = options->findChild<QComboBox*>(QStringLiteral("Selectserie"));
    auto* name = options->findChild<QLineEdit*>(QStringLiteral("Nameto"));
    names->setCurrentIndex(0);
    name->clear();
    typeInto(name, QStringLiteral("Bas"));
    names->setCurrentIndex(2);
    name->clear();
    typeInto(name, QStringLiteral("Tjock isolering"));
    EXPECT_EQ(names->itemText(2), QStringLiteral("Tjock isolering"));
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    EXPECT_EQ(w.settings.StaplesPropNrOfCol, 3);
    EXPECT_EQ(w.settings.StaplesPropAutoStoreInCol, 2);
    EXPECT_EQ(w.store.GetStaplename(1), QStringLiteral("Bas"));
    EXPECT_EQ(w.store.GetStaplename(3), QStringLiteral("Tjock isolering"));
    // The results window now shows three bars and their names in its series list, which opens the name
    // editor; selecting a bar opens the move panel.
    auto* serie = w.find<QListWidget>("SERIE");
    EXPECT_TRUE(serie->isVisible());
    ASSERT_EQ(serie->count(), 3);
    EXPECT_EQ(serie->item(2)->text(), QStringLiteral("Tjock isolering"));
    EXPECT_EQ(w.res.chartEP().spec().categories.size(), 3);
    w.res.openMovePanel(1);
    EXPECT_TRUE(w.find<QWidget>("Flyttaruta")->isVisible());
    EXPECT_TRUE(w.find<QPushButton>("Flytta_2")->isVisible());
    // In the energy-supply view a right click opens nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.res.optionRes(), nullptr);
    Primärenergi heat;
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.res.ViewSystemSelect_Click();
    rightPress(w.res.chartEP().viewport());
    EXPECT_EQ(w.res.optionRes(), nullptr);
}

// The bar count keeps the automatic-store bar where the new count still has it and moves it to the last
// bar where not; bars beyond the twelve the results window names start unnamed; OK names the
// automatic-store bar after the latest calculation over a typed name; one bar always takes the latest
// calculation. A digit rule of three significant digits opens on its own option.
TEST(ResultsWindow, TheResultOptionsBarCountKeepsTheAutomaticBarAndNamesTheNewBars)
{
    kr7::testing::ShippedLanguage language(QStringLiteral("English.cod"));
    ASSERT_TRUE(language.loaded());
    Window w(language.texts());
    w.res.show();
    w.calculate(10000);
    ProgramSettings& s = w.settings;
    s.StaplesPropMaxCol = 15;
    s.StaplesPropNrOfCol = 6;
    s.StaplesPropAutoStore = 1;
    s.StaplesPropAutoStoreInCol = 4;
    s.StaplesPropAutoStoreName = QStringLiteral("Latest");
    s.ResDecimals = -3;
    for (int bar = 1; bar <= 12; ++bar)
        w.store.SetStaplename(bar, QStringLiteral("Bar %1").arg(bar));
    w.res.OptionRes_Show();
    OptionRes* options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->findChild<QRadioButton*>(QStringLiteral("DigOption_2"))->isChecked());
    EXPECT_EQ(options->findChild<QLineEdit*>(QStringLiteral("NrOfDigit"))->text(), QStringLiteral("3"));
    EXPECT_EQ(options->findChild<QLineEdit*>(QStringLiteral("NrOfDecimal"))->text(), QStringLiteral("1"));
    auto* count = options->findChild<QComboBox*>(QStringLiteral("TotNrC"));
    auto* automatic = options->findChild<QComboBox*>(QStringLiteral("AutotNrC"));
    auto* names = options->findChild<QComboBox*>(QStringLiteral("Selectserie"));
    auto* name = options->findChild<QLineEdit*>(QStringLiteral("Nameto"));
    ASSERT_EQ(count->count(), 15);
    EXPECT_EQ(automatic->currentIndex(), 3);
    count->setCurrentIndex(7);  // 8 bars: bar 4 stays
    EXPECT_EQ(automatic->count(), 8);
    EXPECT_EQ(automatic->currentIndex(), 3);
    count->setCurrentIndex(2);  // 3 bars: the last one
    EXPECT_EQ(automatic->currentIndex(), 2);
    count->setCurrentIndex(14);  // 15 bars: 13 to 15 unnamed
    ASSERT_EQ(names->count(), 15);
    EXPECT_EQ(names->itemText(11), QStringLiteral("Bar 12"));
    for (int i = 12; i < 15; ++i)
        EXPECT_TRUE(names->itemText(i).isEmpty()) << i;
    automatic->setCurrentIndex(1);
    names->setCurrentIndex(13);
    typeInto(name, QStringLiteral("Fourteen"));
    names->setCurrentIndex(1);
    name->clear();
    typeInto(name, QStringLiteral("Typed"));
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.StaplesPropNrOfCol, 15);
    EXPECT_EQ(s.StaplesPropAutoStoreInCol, 2);
    EXPECT_EQ(s.ResDecimals, -3);
    EXPECT_EQ(w.store.GetStaplename(2), QStringLiteral("Latest"));
    EXPECT_EQ(w.store.GetStaplename(13), QString());
    EXPECT_EQ(w.store.GetStaplename(14), QStringLiteral("Fourteen"));
    EXPECT_EQ(w.store.GetStaplename(15), QString());

    // One bar: the automatic store is on, into bar 1.
    w.res.OptionRes_Show();
    options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    options->findChild<QCheckBox*>(QStringLiteral("AutoSetData"))->setChecked(false);
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(0);
    EXPECT_TRUE(options->findChild<QCheckBox*>(QStringLiteral("AutoSetData"))->isChecked());
    EXPECT_EQ(options->findChild<QComboBox*>(QStringLiteral("AutotNrC"))->currentIndex(), 0);
    EXPECT_TRUE(options->findChild<QComboBox*>(QStringLiteral("AutotNrC"))->isVisible());
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.StaplesPropNrOfCol, 15);
}

// A fixed axis opens with its stored figures whole, as a single holds them: OK without a change keeps
// them, a maximum of 1 234 567 kWh and a minimum of 7 654 321 W with them.
TEST(ResultsWindow, TheResultOptionsShowAndKeepTheFixedAxesWhole)
{
    kr7::testing::ShippedLanguage language(QStringLiteral("English.cod"));
    ASSERT_TRUE(language.loaded());
    Window w(language.texts());
    w.res.show();
    w.calculate(10000);
    ProgramSettings& s = w.settings;
    s.StaplesPropEAuto = 0;
    s.StaplesPropPAuto = 0;
    s.StaplesPropEMax = 1234567.0f;
    s.StaplesPropEMin = -0.1234567f;
    s.StaplesPropPMax = 98765.43f;
    s.StaplesPropPMin = 7654321;
    s.StaplesPropELab = 1234567;
    s.StaplesPropPTic = 20;
    w.res.OptionRes_Show();
    OptionRes* options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    w.prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.prompt.messages().isEmpty()) << w.prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(s.StaplesPropEMax, 1234567.0f);
    EXPECT_EQ(s.StaplesPropEMin, -0.1234567f);
    EXPECT_EQ(s.StaplesPropPMax, 98765.43f);
    EXPECT_EQ(s.StaplesPropPMin, 7654321);
    EXPECT_EQ(s.StaplesPropELab, 1234567);
    EXPECT_EQ(s.StaplesPropPTic, 20);
}

TEST(ResultsWindow, TheDigitsHelpShowsTheRuleInForceWithItsExampleLine)
{
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded());
        Window w(language.texts());
        w.res.show();
        w.res.OptionRes_Show();
        OptionRes* options = w.res.optionRes();
        ASSERT_NE(options, nullptr);
        const QString word = language.texts().Strings(3799);
        auto* body = options->findChild<QLabel*>(QStringLiteral("HelpText_0"));
        struct Case { int option; const char* box; const char* count; QString example; };
        const Case cases[] = {
            {1, "NrOfDecimal", "3", QStringLiteral("3-> 1.214323123231331 => 1.214 ") + word + QStringLiteral(" 129.33 =>129.330")},
            {2, "NrOfDigit", "6", QStringLiteral("6-> 1.214323123231331 => 1.21432 ") + word + QStringLiteral(" 129.33 =>129.330")},
            {2, "NrOfDigit", "3", QStringLiteral("3-> 1.214323123231331 => 1.21 ,  124.33 =>124")},
            {0, "NrOfDecimal", "1", QStringLiteral(" 1.214323123231331 => 1 , 124.33 =>124")},
        };
        for (const Case& c : cases) {
            options->findChild<QRadioButton*>(QStringLiteral("DigOption_%1").arg(c.option))->setChecked(true);
            options->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.count));
            options->HelpO_Click(9);
            EXPECT_TRUE(body->text().endsWith(QLatin1Char('\n') + c.example)) << body->text().toStdString();
        }
        options->close();
    }
}

TEST(ResultsWindow, TheResultOptionsCancelStoresNothingAndTheAxisBoxesFollowTheAutomaticScale)
{
    kr7::testing::ShippedLanguage language(QStringLiteral("English.cod"));
    ASSERT_TRUE(language.loaded());
    Window w(language.texts());
    w.res.show();
    w.calculate(45000);
    w.res.OptionRes_Show();
    OptionRes* options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    // The energy axis is automatic: its boxes show the chart's scale and take no input.
    auto* max = options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"));
    EXPECT_FALSE(max->isEnabled());
    EXPECT_GE(QLocale::system().toDouble(max->text()), 45.0);
    options->findChild<QCheckBox*>(QStringLiteral("StaplesPropEAutoT"))->click();
    EXPECT_TRUE(max->isEnabled());
    max->setText(QStringLiteral("200"));
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(4);
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.settings.StaplesPropNrOfCol, 1);
    EXPECT_EQ(w.settings.StaplesPropEAuto, 1);
    // OK with a fixed axis stores it; a box without a number is refused and the window stays.
    w.res.OptionRes_Show();
    options = w.res.optionRes();
    ASSERT_NE(options, nullptr);
    options->findChild<QCheckBox*>(QStringLiteral("StaplesPropEAutoT"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("abc"));
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(4);
    w.prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    EXPECT_EQ(w.prompt.messages().size(), 1);
    EXPECT_TRUE(options->isVisible());
    // The refused OK stored nothing, the bar count neither.
    EXPECT_EQ(w.settings.StaplesPropNrOfCol, 1);
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(0);
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("200"));
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    EXPECT_EQ(w.settings.StaplesPropEAuto, 0);
    EXPECT_FLOAT_EQ(w.settings.StaplesPropEMax, 200.0f);
    EXPECT_EQ(w.res.chartEP().valueScale().max, 200.0);
}

TEST(ResultsWindow, TheEnergySupplyViewShowsTheHeatOfEachUnitInUse)
{
    const kr7::testing::MapTexts texts{{4346, QStringLiteral("Radiatorer")}, {4340, QStringLiteral("Producerad värme")}};
    Window w(texts);
    Primärenergi heat;
    heat.UnitNr = 3;
    for (int u = 1; u <= 3; ++u) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = QStringLiteral("Enhet %1").arg(u);
        unit->Use = u == 2 ? 0 : 1;
        heat.setUnit(u, unit);
        heat.setEnergy(0, 1, 2, u, 100.0f * float(u));
        heat.setEnergy(0, 1, 3, u, 7.0f);
    }
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.settings.Precentation_Mode_PE = 1;
    w.res.ViewSystemSelect_Click();
    // The model's Wh/m² become the 600 m² building's kWh.
    const charts::BarChartSpec& spec = w.res.chartEP().spec();
    EXPECT_EQ(spec.categories, (QStringList{QStringLiteral("Enhet 1"), QStringLiteral("Enhet 3")}));
    EXPECT_EQ(spec.series[0].name, QStringLiteral("Radiatorer"));
    EXPECT_EQ(spec.series[0].values, (std::vector<double>{60, 180}));
    EXPECT_EQ(spec.valueAxisTitle, QStringLiteral("Producerad värme [kWh]"));
    w.settings.Precentation_Mode_PE = 2;
    w.res.Redisplay();
    EXPECT_NEAR(w.res.chartEP().spec().series[0].values[0], 4.2, 1e-6);
    // Bought fuel is counted in the units' own measure: m³ of gas is no kWh.
    const kr7::testing::MapTexts fuelTexts{{4341, QStringLiteral("Köpt bränsle för värmeproduktion")}};
    for (int u = 1; u <= 3; ++u)
        heat.Unit(u)->Sort = QStringLiteral("m³");
    const charts::BarChartSpec fuel = HeatProductionChart(heat, 2, true, 600, w.settings, fuelTexts);
    EXPECT_EQ(fuel.valueAxisTitle, QStringLiteral("Köpt bränsle för värmeproduktion [m³]"));
    heat.Unit(3)->Sort = QStringLiteral("ton");
    EXPECT_EQ(HeatProductionChart(heat, 2, true, 600, w.settings, fuelTexts).valueAxisTitle,
              QStringLiteral("Köpt bränsle för värmeproduktion"));
}

TEST(ResultsWindow, TheEnergySupplyFiguresAreTheWholeBuildingsForItsFloorArea)
{
    const kr7::testing::MapTexts texts{{4346, QStringLiteral("Radiatorer")}};
    Window w(texts);
    Primärenergi heat;
    addHeatUnits(heat, 1, QStringLiteral("Panna"), QStringLiteral("kWh"));
    heat.Unit(1)->Name = QStringLiteral("Panna");
    heat.Unit(1)->Price().setValue(0, 2.0f);
    // 21.8 kWh/m² of radiator heat against a demand of 25 kWh/m², bought as 24 kWh/m² of fuel.
    for (int p : {0, 1}) {
        heat.setEnergy(0, p, 1, 1, 25000.0f);
        heat.setEnergy(0, p, 2, 1, 21831.0f);
        heat.setEnergy(0, p, 3, 1, 24000.0f);
    }
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.settings.Precentation_Mode_PE = 1;
    w.res.ViewSystemSelect_Click();
    EnergySupplyPanel* panel = w.res.energySupply();
    ASSERT_NE(panel, nullptr);
    // 600 m² at 21.831 kWh/m² is 13 099 kWh, never 21 831; the demand 15 000 kWh.
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("ValueR1_0"))->text(), QStringLiteral("13099 (15000) kWh"));
    // 14 400 kWh of fuel at 2 kr.
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("ValueR3_0"))->text(), QStringLiteral("28 800 kr"));
    EXPECT_NEAR(w.res.chartEP().spec().series[0].values[0], 13098.6, 1e-2);
}

// A fault of a fill is told under the fill's title and the refresh goes on with the chart; a fault of
// the refresh itself is told under the refresh's title.
TEST(ResultsWindow, AFaultOfAFillIsToldByTheFillAndTheRefreshGoesOn)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    Primärenergi heat;
    addHeatUnits(heat, 1, QStringLiteral("Panna"), QStringLiteral("kWh"));
    heat.setEnergy(0, 1, 2, 1, 20000.0f);
    w.res.sources().heatModel = [&heat] { return &heat; };
    // The per-m² figures of a building without a floor area cannot be worked out.
    w.res.sources().energySiffPerM2 = [] { return true; };
    w.res.sources().totalArea = [] { return 0.0f; };
    w.settings.Precentation_Mode_PE = 1;
    w.prompt.clear();
    w.res.ViewSystemSelect_Click();
    ASSERT_EQ(w.prompt.shown().size(), 1u);
    EXPECT_EQ(w.prompt.shown()[0].title, QStringLiteral("ResSiff-dataval"));
    EXPECT_TRUE(w.prompt.shown()[0].text.startsWith(QStringLiteral("<1307>")));
    // The heat-production chart is drawn all the same.
    EXPECT_EQ(w.res.chartEP().spec().categories, QStringList{QStringLiteral("Panna 1")});

    // More result sets than the series list can name: the refresh stops at the list with its own title.
    w.prompt.clear();
    w.settings.StaplesPropNrOfCol = 26;
    w.res.SetMeAt(1, 1);
    ASSERT_EQ(w.prompt.shown().size(), 1u);
    EXPECT_EQ(w.prompt.shown()[0].title, QStringLiteral("ResSiff-FormLoad"));
}

TEST(ResultsWindow, TheEnergySupplyFiguresFitTheirPanelWithEveryColumn)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Window w(english.texts());
    Primärenergi heat;
    heat.UnitNr = 1;
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Name = QStringLiteral("District heating");
    unit->Use = 1;
    heat.setUnit(1, unit);
    for (int part = 1; part <= 3; ++part)
        heat.setEnergy(0, 1, part, 1, 21831.0f * float(part));
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.res.resize(1024, 350);
    w.res.show();
    w.res.ViewSystemSelect_Click();
    QApplication::processEvents();
    auto* scroll = w.find<QScrollArea>("VScroll");
    EnergySupplyPanel* panel = w.res.energySupply();
    ASSERT_TRUE(panel->isVisible());
    // The whole width of the figures is in view: the total column is not cut off.
    EXPECT_GE(scroll->viewport()->width(), panel->sizeHint().width());
    kr7::testing::SaveScreenshot(w.res, QStringLiteral("results_energy_supply"));
}

TEST(ResultsWindow, TheEnergySupplyPanelChoosesItsChartAndTellsTheTariffOfEveryUnitItShows)
{
    const kr7::testing::MapTexts texts{{8067, QStringLiteral("Installerad effekt = ")}, {8073, QStringLiteral("Maxeffekt")},
                                       {8349, QStringLiteral("CO2")}, {4341, QStringLiteral("Köpt")}};
    Window w(texts);
    Primärenergi heat;
    addHeatUnits(heat, 9, QStringLiteral("Enhet"), QStringLiteral("kWh"));
    for (int u = 1; u <= 9; ++u) {
        heat.setEnergy(0, 0, 2, u, 100.0f * float(u));
        heat.setEnergy(0, 0, 3, u, 50.0f);
    }
    Taxesystem_Class& tariff = heat.Unit(9)->Price().Taxa();
    heat.Unit(9)->Price().TaxeSystem = 1;
    heat.Unit(3)->Price().TaxeSystem = 1;
    tariff.MaxEffekt_Resultat = 12.345f;
    tariff.FastAvgift_Resultat = 1500;
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.settings.Precentation_Mode_PE = 1;
    w.res.resize(1200, 700);
    w.res.show();
    w.res.ViewSystemSelect_Click();
    QApplication::processEvents();
    EnergySupplyPanel* panel = w.res.energySupply();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(&w.res));
    EXPECT_FALSE(w.res.numberTable()->isVisibleTo(&w.res));
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("DescriptLab1_8"))->text(), QStringLiteral("Enhet 9"));
    EXPECT_EQ(panel->chartKind(), 1);

    // The third unit's total shows its tariff 1500 twips (100 pixels) below the top of the fourth row's
    // total, at the left edge of that row's hot-water figure.
    auto* tariffBox = panel->findChild<QWidget*>(QStringLiteral("DescribeTaxa"));
    QEvent pointed(QEvent::Enter);
    QApplication::sendEvent(panel->findChild<QWidget*>(QStringLiteral("ValueSum3_2")), &pointed);
    EXPECT_EQ(panel->TaxaUnitNr, 3);
    ASSERT_TRUE(tariffBox->isVisibleTo(panel));
    const int hotWaterLeft = panel->findChild<QWidget*>(QStringLiteral("ValueT3_3"))->geometry().left();
    EXPECT_EQ(tariffBox->pos(), QPoint(std::min(hotWaterLeft, panel->width() - tariffBox->width()),
                                       panel->findChild<QWidget*>(QStringLiteral("ValueSum3_3"))->geometry().top() + 100));
    tariffBox->hide();
    // The ninth unit's total shows the ninth unit's tariff, placed as the rows before it are, one row
    // further down, and kept on the panel.
    auto* box = panel->findChild<QWidget*>(QStringLiteral("DescribeTaxa"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel->findChild<QWidget*>(QStringLiteral("ValueSum3_8")), &enter);
    EXPECT_EQ(panel->TaxaUnitNr, 9);
    EXPECT_TRUE(box->isVisibleTo(panel));
    const QString text = panel->findChild<QLabel*>(QStringLiteral("DescribeTaxa_Label"))->text();
    EXPECT_EQ(text.split(u'\n').value(0), QStringLiteral("Installerad effekt = ") + QLocale::system().toString(12.3, 'f', 1) + QStringLiteral(" kW"));
    EXPECT_EQ(text.split(u'\n').value(1), QStringLiteral("<8068>1500 kr "));
    const QRect row8 = panel->findChild<QWidget*>(QStringLiteral("ValueSum3_8"))->geometry();
    const QRect row7 = panel->findChild<QWidget*>(QStringLiteral("ValueSum3_7"))->geometry();
    EXPECT_EQ(box->y(), std::max(0, std::min(row8.top() + (row8.top() - row7.top()) + 100, panel->height() - box->height())));
    EXPECT_LE(box->geometry().bottom(), panel->height() - 1);
    panel->findChild<QPushButton*>(QStringLiteral("COPY"))->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Maxeffekt\t")));
    EXPECT_FALSE(panel->findChild<QPushButton*>(QStringLiteral("EditTaxa"))->isEnabled());
    // A unit without a tariff shows no box of its own, but the buttons now act on it.
    box->hide();
    QApplication::sendEvent(panel->findChild<QWidget*>(QStringLiteral("ValueSum3_1")), &enter);
    EXPECT_EQ(panel->TaxaUnitNr, 2);
    EXPECT_FALSE(box->isVisibleTo(panel));

    // The chart kind is the option chosen; the CO2 switch rebuilds the view with CO2 figures.
    panel->findChild<QRadioButton*>(QStringLiteral("Graf_3"))->click();
    EXPECT_EQ(w.settings.Precentation_Mode_PE, 3);
    EXPECT_TRUE(w.res.chartEP().spec().valueAxisTitle.endsWith(QStringLiteral("[kr]")));
    panel->findChild<QCheckBox*>(QStringLiteral("CO2show"))->click();
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("HeadLable_1"))->text(), QStringLiteral("CO2"));
    // Units of different measures make no bought-fuel chart: its option is disabled and left.
    panel->findChild<QRadioButton*>(QStringLiteral("Graf_2"))->click();
    EXPECT_EQ(w.settings.Precentation_Mode_PE, 2);
    heat.Unit(2)->Sort = QStringLiteral("m³");
    w.res.Redisplay();
    EXPECT_FALSE(panel->findChild<QRadioButton*>(QStringLiteral("Graf_2"))->isEnabled());
    EXPECT_EQ(panel->chartKind(), 3);
    EXPECT_EQ(w.settings.Precentation_Mode_PE, 3);
}

// A chart kind chosen in the energy-supply panel is drawn on the value axis of the result options: a fixed
// axis there stays fixed; the refresh of the view draws on an automatic axis.
TEST(ResultsWindow, AChosenHeatProductionChartKeepsTheFixedAxisOfTheOptions)
{
    const kr7::testing::MapTexts texts;
    Window w(texts);
    Primärenergi heat;
    addHeatUnits(heat, 1, QStringLiteral("Panna"), QStringLiteral("kWh"));
    heat.setEnergy(0, 1, 2, 1, 100.0f);
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.settings.Precentation_Mode_PE = 1;
    w.settings.StaplesPropPMin = 0.0f;
    w.settings.StaplesPropPMax = 1234.0f;
    w.res.show();
    w.res.ViewSystemSelect_Click();
    EXPECT_TRUE(w.res.chartEP().spec().autoScale);
    struct Case { int automatic; int button; };
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{0, 1}}) {
        w.settings.StaplesPropEAuto = c.automatic;
        w.res.energySupply()->findChild<QRadioButton*>(QStringLiteral("Graf_%1").arg(c.button))->click();
        const charts::BarChartSpec& spec = w.res.chartEP().spec();
        EXPECT_EQ(spec.autoScale, c.automatic != 0) << c.button;
        EXPECT_EQ(spec.axisMax, 1234.0) << c.button;
    }
}

TEST(ResultsWindow, TheCurveUnderThePointerIsDescribedAndAReleaseTellsItsDuration)
{
    const kr7::testing::MapTexts texts{{1213, QStringLiteral("Kurva")}};
    Window w(texts);
    CurveRegister curves;
    curves.CurveCount = 1;
    curves.CurveName[1] = QStringLiteral("Ute");
    for (int part = 1; part <= 2; ++part)
        for (int c = -100; c <= 100; ++c) {
            curves.CurvePlotValue(part, 0, c) = float(c + 100) / 2;
            curves.CurvePlotValue(part, 1, c) = 10;
        }
    w.res.sources().curveRegister = [&curves] { return &curves; };
    w.res.resize(1200, 700);
    w.res.show();
    w.res.TypeOfDurSelV_Click(2);  // the climate-control system's diagram
    QApplication::processEvents();
    auto* box = w.find<QWidget>("DescriptionBox");
    w.res.Varak_MouseMove(1, 400, 215);
    EXPECT_EQ(w.res.LastPointer, QPointF(400, 215));
    EXPECT_EQ(w.find<QLabel>("DescriptionBox_text_1")->text(), QStringLiteral("Ute"));
    EXPECT_TRUE(w.find<QLabel>("DescriptionBox_text_4")->text().startsWith(QStringLiteral("X=")));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry().right(), w.res.width() - 1);
    // The diagram switch off: the texts follow, the box stays hidden.
    w.res.sources().showHelpBox = [](int which) { return which != 3; };
    curves.CurveName[1] = QStringLiteral("Inne");
    w.res.Varak_MouseMove(2, 400, 215);
    EXPECT_EQ(w.find<QLabel>("DescriptionBox_text_1")->text(), QStringLiteral("Inne"));
    EXPECT_FALSE(box->isVisible());
    // The box tells the curve under the pointer only: it goes when the pointer leaves the pictures and
    // when the pictures go with another view, and lets the pointer through to the picture below it.
    w.res.sources().showHelpBox = {};
    EXPECT_TRUE(box->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave);
        w.res.TypeOfDurSelV_Click(2);
        QApplication::processEvents();
        w.res.Varak_MouseMove(1, 400, 215);
        ASSERT_TRUE(box->isVisible());
        if (leave) {
            QEvent out(QEvent::Leave);
            QApplication::sendEvent(w.find<QWidget>("Varak_1"), &out);
        } else {
            w.res.ViewEnergyStapleSelect_Click();
            QApplication::processEvents();
        }
        EXPECT_FALSE(box->isVisible());
    }

    // A release opens the information window only with the program option on.
    ClassTables tables;
    tables.duration = [](int, int c) { return c >= 1 && c <= 10 ? 1.0f : 0.0f; };
    tables.outdoorTemp = [](int, int c) { return float(c); };
    tables.lowest = [](int) { return 1; };
    tables.highest = [](int) { return 10; };
    w.res.sources().classTables = [tables] { return tables; };
    w.res.Varak_MouseUp(1, 700, 215);
    EXPECT_FALSE(w.res.informationWindow()->isVisible());
    w.res.sources().showInfoOnClick = [] { return true; };
    w.res.Varak_MouseUp(1, 700, 215);
    EXPECT_TRUE(w.res.informationWindow()->isVisible());
    EXPECT_EQ(w.res.informationWindow()->findChild<QLabel*>(QStringLiteral("Ftemp_4"))->text(), QStringLiteral("3650"));
    EXPECT_EQ(w.res.informationWindow()->findChild<QLabel*>(QStringLiteral("Ftemp_5"))->text(), QStringLiteral("5110"));
    // Its headings are the day and night columns and the rows of fictive and outdoor temperature and time.
    const struct {
        const char* label;
        int text;
    } headings[] = {{"DayHead", 481}, {"NightHead", 480}, {"RowHead_0", 1831}, {"RowHead_1", 1830},
                    {"RowHead_2", 1829}, {"UnitHours", 1056}};
    for (const auto& h : headings)
        EXPECT_EQ(w.res.informationWindow()->findChild<QLabel*>(QString::fromLatin1(h.label))->property("Tag").toInt(), h.text)
            << h.label;
    // Both temperature rows are in °C.
    for (const char* unit : {"UnitTemp_0", "UnitTemp_1"}) {
        const QLabel* l = w.res.informationWindow()->findChild<QLabel*>(QString::fromLatin1(unit));
        ASSERT_NE(l, nullptr) << unit;
        EXPECT_EQ(l->text(), QStringLiteral("°C"));
    }
    // The building's temperature diagram names the pointed place in the caption; another diagram's release
    // shows the window's own caption, not the one the building's diagram left.
    w.res.TypeOfDurSelV_Click(0);
    w.res.Varak_MouseUp(1, 700, 215);
    const QString building = w.res.informationWindow()->windowTitle();
    EXPECT_TRUE(building.startsWith(texts.Strings(3234))) << building.toStdString();
    w.res.TypeOfDurSelV_Click(2);
    w.res.Varak_MouseUp(1, 700, 215);
    EXPECT_EQ(w.res.informationWindow()->windowTitle(), texts.Strings(8080));
}

TEST(ResultsWindow, TheBarUnderThePointerIsNamedInTheHoverBoxOfARoomyChart)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.calculate(30000);
    w.res.resize(1200, 700);
    w.res.show();
    QApplication::processEvents();
    auto* box = w.find<QWidget>("DescriptionBox");
    const charts::BarChartSpec& spec = w.res.chartEP().spec();
    ASSERT_FALSE(spec.series.empty());
    emit w.res.chartEP().partHovered(0, 0, true);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(w.find<QLabel>("DescriptionBox_text_1")->text(), spec.series[0].name);
    // The value is followed by the unit of the figures alone, not by the axis title.
    w.settings.StaplesPropESortText = QStringLiteral("kWh/m²,År");
    emit w.res.chartEP().partHovered(0, 0, true);
    EXPECT_TRUE(w.find<QLabel>("DescriptionBox_text_2")->text().endsWith(QStringLiteral(" kWh/m²,År")))
        << w.find<QLabel>("DescriptionBox_text_2")->text().toStdString();
    EXPECT_TRUE(box->geometry().right() < w.res.width() && box->geometry().bottom() < w.res.height());
    // Off a bar the box goes; with the diagram switch off or a small chart it never shows.
    emit w.res.chartEP().partHovered(-1, -1, false);
    EXPECT_FALSE(box->isVisible());
    w.res.sources().showHelpBox = [](int which) { return which != 2; };
    emit w.res.chartEP().partHovered(0, 0, true);
    EXPECT_FALSE(box->isVisible());
    w.res.sources().showHelpBox = nullptr;
    w.res.resize(500, 300);
    QApplication::processEvents();
    emit w.res.chartEP().partHovered(0, 0, true);
    EXPECT_FALSE(box->isVisible());
}

// Over the energy-supply chart the hover box names the unit of its bars: kWh of produced heat, the units'
// fuel measure, kr of fuel cost; never the power unit of that view's figures.
TEST(ResultsWindow, TheHoverBoxOfTheHeatProductionChartNamesTheUnitOfItsBars)
{
    const kr7::testing::MapTexts texts;
    Window w(texts);
    Primärenergi heat;
    addHeatUnits(heat, 2, QStringLiteral("Panna"), QStringLiteral("m³"));
    for (int u = 1; u <= 2; ++u)
        heat.setEnergy(0, 1, 2, u, 100.0f);
    w.res.sources().heatModel = [&heat] { return &heat; };
    w.settings.Precentation_Mode_PE = 1;
    w.settings.StaplesPropPSortText = QStringLiteral("kW");
    w.res.resize(1200, 700);
    w.res.show();
    w.res.ViewSystemSelect_Click();
    ASSERT_EQ(w.settings.Precentation_Mode_G, 6);
    for (const auto& [button, unit] : {std::pair{1, "kWh"}, std::pair{2, "m³"}, std::pair{3, "kr"}}) {
        w.res.energySupply()->findChild<QRadioButton*>(QStringLiteral("Graf_%1").arg(button))->click();
        emit w.res.chartEP().partHovered(0, 0, true);
        const QString line = w.find<QLabel>("DescriptionBox_text_2")->text();
        EXPECT_TRUE(line.endsWith(QLatin1Char(' ') + QString::fromUtf8(unit))) << button << " " << line.toStdString();
    }
}

// The hover box's figure over the energy-supply chart is the whole building's: 21.831 kWh/m² of produced
// heat, 24 m³/m² of fuel at 2 kr/m³, at 600 and at 2400 m² of floor.
TEST(ResultsWindow, TheHoverBoxOfTheHeatProductionChartGivesTheWholeBuildingsFigureAtEveryFloorArea)
{
    const kr7::testing::MapTexts texts;
    struct Case { float area; double heat, fuel, cost; };
    for (const Case c : {Case{600.0f, 13098.6, 14400.0, 28800.0}, Case{2400.0f, 52394.4, 57600.0, 115200.0}}) {
        SCOPED_TRACE(c.area);
        Window w(texts);
        Primärenergi heat;
        addHeatUnits(heat, 2, QStringLiteral("Panna"), QStringLiteral("m³"));
        for (int u = 1; u <= 2; ++u) {
            heat.setEnergy(0, 1, 2, u, 21831.0f);  // Wh/m² of floor
            heat.setEnergy(0, 1, 3, u, 24000.0f);
            heat.Unit(u)->Price().setValue(0, 2.0f);
        }
        w.res.sources().heatModel = [&heat] { return &heat; };
        w.res.sources().totalArea = [area = c.area] { return area; };
        w.settings.Precentation_Mode_PE = 1;
        w.res.resize(1200, 700);
        w.res.show();
        w.res.ViewSystemSelect_Click();
        const std::pair<int, QString> expected[] = {
            {1, EditableNumberText(c.heat, 'g', 6, QLocale::system()) + QStringLiteral(" kWh")},
            {2, EditableNumberText(c.fuel, 'g', 6, QLocale::system()) + QStringLiteral(" m³")},
            {3, EditableNumberText(c.cost, 'g', 6, QLocale::system()) + QStringLiteral(" kr")}};
        for (const auto& [button, text] : expected) {
            w.res.energySupply()->findChild<QRadioButton*>(QStringLiteral("Graf_%1").arg(button))->click();
            emit w.res.chartEP().partHovered(0, 0, true);
            EXPECT_EQ(w.find<QLabel>("DescriptionBox_text_2")->text(), text) << button;
        }
    }
}

TEST(ResultsWindow, AFailingDiagramRoutineIsReportedInTheDurationView)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.module.diagrams.DrawBuilding = [](std::int16_t, bool) { throw DivisionByZeroError(); };
    w.res.show();
    w.res.TypeOfDurSelV_Click(1);
    EXPECT_EQ(w.settings.Precentation_Mode_G, 3);
    EXPECT_EQ(w.state.DiagramKind, 1);
    EXPECT_FALSE(w.prompt.messages().isEmpty());
}

// Choosing the holiday's flow diagram: the duration view first, then the diagram kind 4 and day type 2, and
// the diagrams drawn last with them; the energy figures become the duration view's.
TEST(ResultsWindow, ADurationDiagramIsDrawnLastWithItsKindAndDayType)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    std::vector<std::pair<int, int>> drawn;
    w.module.diagrams.Draw_Klimat_FTemp = [&w, &drawn](std::int16_t, bool) {
        drawn.emplace_back(w.state.DiagramKind, w.state.USERDAY_I);
    };
    w.res.show();
    w.settings.Precentation_Mode_D = 1;
    w.res.TypeOfDurSelH_Click(4);
    EXPECT_EQ(w.settings.Precentation_Mode_G, 3);
    EXPECT_EQ(w.settings.Precentation_Mode_D, 3);
    EXPECT_EQ(w.state.DiagramKind, 4);
    EXPECT_EQ(w.state.DisplayDayType, 2);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), (std::pair<int, int>{4, 2}));
    // The chosen diagram is never drawn with the weekday first: its kind and day type are set together.
    for (const auto& [kind, day] : drawn)
        if (kind == 4) {
            EXPECT_EQ(day, 2);
        }
}

// The series list opens the name editor on the release of the right button over it; the press does not.
TEST(ResultsWindow, ARightButtonReleasedOverTheSeriesListOpensTheNameEditor)
{
    const kr7::testing::MapTexts texts = plainTexts();
    Window w(texts);
    w.settings.StaplesPropNrOfCol = 3;
    w.settings.StaplesPropAutoStore = 1;
    w.calculate(20000);
    w.res.show();
    auto* serie = w.res.findChild<QListWidget*>(QStringLiteral("SERIE"));
    auto* editor = w.res.findChild<QWidget*>(QStringLiteral("EditNameBase"));
    ASSERT_NE(serie, nullptr);
    ASSERT_NE(editor, nullptr);
    const QPointF at(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, serie->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(serie->viewport(), &press);
    EXPECT_FALSE(editor->isVisible());
    QMouseEvent release(QEvent::MouseButtonRelease, at, serie->viewport()->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(serie->viewport(), &release);
    EXPECT_TRUE(editor->isVisible());
}

TEST(ResultsWindow, EveryTextSpeaksTheChosenLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Window w(language.texts());
        w.settings.StaplesPropNrOfCol = 3;
        w.regulation = std::array<float, 3>{80, 24, 90};
        w.res.resize(1300, 700);
        w.res.TimerToViewBBR_Timer();
        w.calculate(50000);
        w.res.show();
        EXPECT_EQ(w.find<QPushButton>("ViewSystemSelect")->text(), language.texts().Strings(8606));
        QStringList unbound = kr7::testing::UnboundTexts(w.res, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w.res, QStringLiteral("res_%1").arg(QString::fromLatin1(file)));
        w.res.ViewDurationSelect_Click();
        unbound = kr7::testing::UnboundTexts(w.res, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        w.res.CopyP_Click();
        auto* panel = w.res.findChild<QDialog*>(QStringLiteral("CopyPanel"));
        unbound = kr7::testing::UnboundTexts(*panel, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*panel, QStringLiteral("copy_%1").arg(QString::fromLatin1(file)));
        panel->hide();
        // The duration view with its energy and power switch.
        w.res.TypeOfDurSelV_Click(0);
        unbound = kr7::testing::UnboundTexts(w.res, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w.res, QStringLiteral("res_duration_%1").arg(QString::fromLatin1(file)));
        // The result options, with every frame and its help panel.
        w.res.OptionRes_Show();
        OptionRes* options = w.res.optionRes();
        ASSERT_NE(options, nullptr);
        unbound = kr7::testing::UnboundTexts(*options, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(options->sizeHint().width(), 1366) << file;
        EXPECT_LE(options->sizeHint().height(), 768 - 60) << file;
        kr7::testing::SaveScreenshot(*options, QStringLiteral("options_%1").arg(QString::fromLatin1(file)));
        options->HelpO_Click(9);
        kr7::testing::SaveScreenshot(*options, QStringLiteral("options_help_%1").arg(QString::fromLatin1(file)));
        options->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ResultsWindow, ThePrintPanelMarksFiguresLockedToTheDesignPower)
{
    kr7::testing::MapTexts texts = plainTexts();
    texts.set(2884, QStringLiteral("Resultat i siffror"));
    Window w(texts);
    std::int16_t locked = 1;
    w.res.sources().designPowerApplied = [&locked] { return locked; };
    w.settings.StaplesPropNrOfCol = 1;
    QWidget* panel = w.find<QWidget>("SifferRes");
    QLabel* marker = w.find<QLabel>("Lockp");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(marker, nullptr);
    for (const std::int16_t value : {1, 0, -1}) {
        locked = value;
        w.calculate(30000);
        w.res.SetMeAt(1, 1);
        EXPECT_EQ(marker->isVisibleTo(panel), value != 0) << value;
        EXPECT_EQ(w.find<QLabel>("Description")->text(), QStringLiteral("Resultat i siffror"));
    }
    // The energy-supply view marks them as well.
    for (const std::int16_t value : {1, 0}) {
        locked = value;
        w.res.SetMeAt(6, 1);
        EXPECT_EQ(marker->isVisibleTo(panel), value != 0) << value;
    }
    // The panel is for printing: it never shows in the window.
    EXPECT_FALSE(panel->isVisibleTo(&w.res));
}
