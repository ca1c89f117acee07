#include "results/views/energy_distribution_window.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "engine/case_balance/case_views.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

void setWindowDayNight(const FysikalPtr& q, double day, double night)
{
    q->setEne(1, day);
    q->setEne(2, night);
    q->setEne(0, day + night);
}

// Workdays: envelope 60 Wh/m² (walls 30, windows 15, doors 5, slab 4, roof 6), leakage 20, ventilation 15,
// drain 5: a whole of 100 with the ventilation.
struct WindowLosses {
    ResultatClass r;
    WindowLosses()
    {
        setWindowDayNight(r.Transmission(1, 0), 20, 40);
        setWindowDayNight(r.Transmission(1, 6), 10, 20);
        setWindowDayNight(r.Transmission(1, 3), 2, 3);
        setWindowDayNight(r.Transmission(1, 4), 1, 1);
        setWindowDayNight(r.Transmission(1, 11), 5, 10);
        setWindowDayNight(r.Transmission(1, 16), 2, 3);
        setWindowDayNight(r.Transmission(1, 1), 1, 3);
        setWindowDayNight(r.Transmission(1, 24), 2, 4);
        setWindowDayNight(r.OfriVent(1), 8, 12);
        setWindowDayNight(r.Vent(1), 5, 10);
        setWindowDayNight(r.HeatWaterWaist(), 2, 3);
    }
};

class EnergyDistributionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        ASSERT_TRUE(english.loaded());
    }

    std::unique_ptr<EnergyDistribution> make(bool calculated = true, const Texts* texts = nullptr)
    {
        EnergyDistributionWindowContext c{prompt, texts ? *texts : swedish.texts(), {}, nullptr, {}, {}, {}, {}, {}};
        c.results = [this, calculated]() -> const ResultatClass* { return calculated ? &losses.r : nullptr; };
        c.exportRun = [this]() -> std::optional<casebalance::DistributionExport> {
            ++exportRuns;
            if (!exportFinishes)
                return std::nullopt;
            casebalance::DistributionExport rows;
            rows.rows(-40).written = true;
            rows.rows(-40).Row = 4;
            rows.rows(-40).Cells(1) = -20;
            return rows;
        };
        c.projectFile = [] { return QString(); };
        c.changeStamp = [] { return 260504100001.0; };
        auto w = std::make_unique<EnergyDistribution>(std::move(c));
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
    static bool marked(QWidget& w, int row)
    {
        return control<QLabel>(w, QStringLiteral("Totvarde_%1").arg(row))->property("Marked").toBool();
    }

    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ScriptedPrompt prompt;
    WindowLosses losses;
    int exportRuns = 0;
    bool exportFinishes = true;
};

TEST_F(EnergyDistributionWindow, OpensOnTheWorkdaysSharesOfTheLastRun)
{
    auto w = make();
    EXPECT_EQ(w->TypeData, 1);
    EXPECT_EQ(control<QComboBox>(*w, "TypeD")->currentIndex(), 1);
    EXPECT_FALSE(control<QLabel>(*w, "NoResult")->isVisibleTo(w.get()));
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_0")->text(), kr7::testing::InLocale("30.0%"));
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_29")->text(), kr7::testing::InLocale("5.0%"));
    EXPECT_FALSE(control<QLabel>(*w, "Dagvarde_0")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QWidget>(*w, "Showdetal")->isVisibleTo(w.get()));
    // The bars: one total, seven series with the drain losses at the bottom and the walls on top.
    const charts::BarChartSpec& spec = w->chartSpec();
    ASSERT_EQ(spec.series.size(), 7u);
    EXPECT_EQ(spec.categories, QStringList{swedish.texts().Strings(4349)});
    EXPECT_EQ(spec.series[0].name, swedish.texts().Strings(6443));
    EXPECT_EQ(spec.series[6].name, swedish.texts().Strings(7303));
    EXPECT_DOUBLE_EQ(spec.series[6].values[0], 30);
    EXPECT_FALSE(spec.series[6].fill.solid);
    EXPECT_FALSE(spec.autoScale);
    EXPECT_EQ(spec.axisMax, 100);
    // Day parts: three bars whose day and night shares add up to the total.
    control<QCheckBox>(*w, "DayP")->setChecked(true);
    EXPECT_EQ(w->chartSpec().categories.size(), 3);
    EXPECT_EQ(control<QLabel>(*w, "Dagvarde_0")->text(), kr7::testing::InLocale("10.0%"));
    EXPECT_EQ(control<QLabel>(*w, "Nattvarde_0")->text(), kr7::testing::InLocale("20.0%"));
    // Energies scale the axis to the bars.
    control<QCheckBox>(*w, "ABS_CH")->setChecked(true);
    EXPECT_TRUE(w->chartSpec().autoScale);
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_0")->text(), "30 *");
    EXPECT_TRUE(control<QLabel>(*w, "EnergySort_0")->isVisibleTo(w.get()));
    // Both day types: slot 0 has no losses here.
    control<QComboBox>(*w, "TypeD")->setCurrentIndex(0);
    EXPECT_EQ(w->TypeData, 0);
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_0")->text(), "00 *");
}

TEST_F(EnergyDistributionWindow, TheDetailedTablesUnderlinesAreDarkBrown)
{
    auto w = make();
    control<QCheckBox>(*w, "Detail")->setChecked(true);
    // The rules above the group totals: red 68, green 22, blue 0.
    for (const char* name : {"Line1", "Line2", "Line3", "Line4", "Line5"}) {
        QWidget* line = control<QWidget>(*w, name);
        ASSERT_NE(line, nullptr);
        line->ensurePolished();
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(68, 22, 0)) << name;
    }
}

TEST_F(EnergyDistributionWindow, WithoutACalculationItSaysSo)
{
    auto w = make(false);
    EXPECT_TRUE(control<QLabel>(*w, "NoResult")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QPushButton>(*w, "excel")->isEnabled());
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_0")->text(), "*");
}

TEST_F(EnergyDistributionWindow, ASeriesClickHighlightsItsLines)
{
    auto w = make();
    // Series 6 of the summary is the windows and doors with the ventilation counted.
    w->chartSeriesClicked(6);
    EXPECT_TRUE(marked(*w, 1));
    EXPECT_TRUE(marked(*w, 23));
    EXPECT_FALSE(marked(*w, 0));
    // A second click clears the first.
    w->chartSeriesClicked(7);
    EXPECT_FALSE(marked(*w, 1));
    EXPECT_TRUE(marked(*w, 0));
    w->chart2SeriesClicked(2);
    EXPECT_TRUE(marked(*w, 6));
    // Without the ventilation every later series moves down one place.
    control<QCheckBox>(*w, "Vent")->setChecked(false);
    w->DrawAll();
    EXPECT_EQ(w->chartSpec().series.size(), 6u);
    EXPECT_FALSE(control<QLabel>(*w, "Totvarde_6")->isVisibleTo(w.get()));
    w->chartSeriesClicked(6);
    EXPECT_TRUE(marked(*w, 0));
    w->chart2SeriesClicked(2);
    EXPECT_TRUE(marked(*w, 5));
    w->chart2SeriesClicked(3);
    EXPECT_TRUE(marked(*w, 29));
    EXPECT_TRUE(marked(*w, 30));
    // A series beyond the layout only clears.
    w->chartSeriesClicked(9);
    EXPECT_FALSE(marked(*w, 29));
    // The detailed table: the walls' east line carries the east values under the name "Öster".
    control<QCheckBox>(*w, "Detail")->setChecked(true);
    EXPECT_TRUE(control<QWidget>(*w, "Showdetal")->isVisibleTo(w.get()));
    EXPECT_EQ(w->chartSpec().series.size(), 7u);
    EXPECT_EQ(control<QLabel>(*w, "Benamning_16")->text(), swedish.texts().Strings(618));
    EXPECT_EQ(control<QLabel>(*w, "Totvarde_15")->text(), kr7::testing::InLocale("5.9%"));  // east walls, 5 of 85
}

// The pie starts at nine o'clock turned clockwise by half the air leakage's slice, as the printed page
// does: with the ventilation counted (transmission 60 %, ventilation 15 %, leakage 20 %, drain 5 %) the
// transmission runs from 144 degrees clockwise, so the leakage covers nine o'clock and a click there
// marks the leakage's lines.
TEST_F(EnergyDistributionWindow, AClickOnThePieAtNineOClockMarksTheAirLeakage)
{
    auto w = make();
    w->resize(1000, 800);
    w->show();
    QWidget* pie = control<QWidget>(*w, "Chart2");
    ASSERT_NE(pie, nullptr);
    const int r = std::min(pie->width(), pie->height()) / 2;
    ASSERT_GT(r, 10);
    auto marks = [&] {
        std::vector<int> m;
        for (int row = 0; row <= 30; ++row)
            if (w->findChild<QLabel*>(QStringLiteral("Totvarde_%1").arg(row)) && marked(*w, row))
                m.push_back(row);
        return m;
    };
    w->chart2SeriesClicked(3);
    const std::vector<int> leakage = marks();
    ASSERT_FALSE(leakage.empty());
    w->chart2SeriesClicked(1);
    ASSERT_NE(marks(), leakage);
    const QPoint nine(pie->width() / 2 - r / 2, pie->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(nine), pie->mapToGlobal(QPointF(nine)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pie, &press);
    EXPECT_EQ(marks(), leakage);
}

TEST_F(EnergyDistributionWindow, TheTableGoesToTheClipboardAsText)
{
    auto w = make();
    control<QPushButton>(*w, "copytext")->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_EQ(text, DistributionText(w->tableTexts(), false, false));
    EXPECT_TRUE(text.startsWith(swedish.texts().Strings(7303) + kr7::testing::InLocale("\t30.0%\t[%]\r\n"))) << text.toStdString();
    EXPECT_EQ(text.count("\r\n"), 10);
}

// In the normal layout the user changes only the width: the height is the summary's or the detailed
// table's; the copy layout keeps any size and each layout comes back at the size it was left at.
TEST_F(EnergyDistributionWindow, TheNormalLayoutKeepsItsHeightAndTheCopyLayoutItsSize)
{
    auto w = make();
    w->show();
    QCoreApplication::processEvents();
    const int opened = w->height();
    EXPECT_GE(opened, 5595 / 15);
    w->resize(w->width(), opened + 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), opened);
    // A wider window keeps a height of its own: what the wider table needs, whatever is asked.
    w->resize(w->width() + 80, opened);
    QCoreApplication::processEvents();
    const int summary = w->height();
    w->resize(w->width(), summary + 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), summary);
    const QSize normal = w->size();
    control<QCheckBox>(*w, "Detail")->setChecked(true);
    QCoreApplication::processEvents();
    const int detailed = w->height();
    EXPECT_GE(detailed, 10050 / 15);
    EXPECT_GT(detailed, summary);
    control<QCheckBox>(*w, "Detail")->setChecked(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), summary);
    // The copy layout takes the size it is given, and comes back at it.
    control<QPushButton>(*w, "CopyGraph")->click();
    const QSize copy(normal.width() + 40, summary + 200);
    w->resize(copy);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), copy);
    control<QPushButton>(*w, "CopyGraphCancel")->click();
    QCoreApplication::processEvents();
    // Back at the normal width; the height is the summary's again, now with the Edit menu's bar.
    EXPECT_EQ(w->width(), normal.width());
    const int back = w->height();
    EXPECT_GE(back, summary);
    w->resize(w->width(), back + 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), back);
    control<QPushButton>(*w, "CopyGraph")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), copy);
    control<QPushButton>(*w, "CopyGraphCancel")->click();
}

// The copy's font size is any whole number of points above 0.
TEST_F(EnergyDistributionWindow, AnyFontSizeAbove0IsTaken)
{
    auto w = make();
    w->show();
    control<QPushButton>(*w, "CopyGraph")->click();
    control<QPushButton>(*w, "CopyGraphOption")->click();
    testing::ExpectTypedValues(*w, prompt, {{"FontSizes", 0, false}, {"FontSizes", 2, true}, {"FontSizes", 100, true}});
}

TEST_F(EnergyDistributionWindow, TheCopyLayoutCopiesTheChartAndComesBack)
{
    auto w = make();
    w->show();
    control<QPushButton>(*w, "CopyGraph")->click();
    EXPECT_TRUE(w->inCopyLayout());
    EXPECT_TRUE(control<QWidget>(*w, "CopyHolder")->isVisible());
    EXPECT_TRUE(w->findChild<QAction*>("MNUCopy")->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>("MNUEdit")->isVisible());
    // A bad font size is refused by name and changes nothing.
    control<QPushButton>(*w, "CopyGraphOption")->click();
    control<QLineEdit>(*w, "FontSizes")->setText("stor");
    control<QPushButton>(*w, "Command1")->click();
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(7311)));
    EXPECT_TRUE(control<QWidget>(*w, "OptionScreen")->isVisible());
    control<QLineEdit>(*w, "FontSizes")->setText("12");
    control<QPushButton>(*w, "Command1")->click();
    EXPECT_FALSE(control<QWidget>(*w, "OptionScreen")->isVisible());
    // The bitmap goes to the clipboard and the window comes back to its normal layout. The picture is
    // the copy chart's without edge lines on the bars, which the copy chart keeps afterwards.
    auto* copyChart = w->findChild<charts::BarChartView*>("Chart3");
    ASSERT_NE(copyChart, nullptr);
    EXPECT_TRUE(copyChart->spec().barEdges);
    QApplication::clipboard()->clear();
    control<QPushButton>(*w, "CopyGraphOk")->click();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(w->inCopyLayout());
    EXPECT_FALSE(control<QWidget>(*w, "CopyHolder")->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>("MNUCopy")->isVisible());
    EXPECT_TRUE(w->findChild<QAction*>("MNUEdit")->isVisible());
    // A picture file: the BMP the dialog names.
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.bmp");
    control<QPushButton>(*w, "CopyGraph")->click();
    EXPECT_FALSE(copyChart->spec().barEdges);
    control<QRadioButton>(*w, "CopyOption_2")->setChecked(true);
    prompt.file(path);
    control<QPushButton>(*w, "CopyGraphOk")->click();
    QFile bmp(path);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), "BM");
    // A cancelled dialog saves nothing.
    control<QPushButton>(*w, "CopyGraph")->click();
    prompt.file(std::nullopt);
    control<QPushButton>(*w, "CopyGraphOk")->click();
    EXPECT_EQ(prompt.unused(), 0u);
    w->close();
}

// A picture file named without an extension is a ".BMP" file; one of that name that exists already is
// replaced only when the user says so, since the dialog asked only about the name as typed.
TEST_F(EnergyDistributionWindow, APictureFileNamedWithoutExtensionIsReplacedOnlyWhenTheUserSaysSo)
{
    auto w = make();
    w->show();
    QTemporaryDir dir;
    const QString typed = dir.filePath("chart");
    const QString saved = typed + QStringLiteral(".BMP");
    const auto save = [&](std::optional<Answer> replace = std::nullopt) {
        control<QPushButton>(*w, "CopyGraph")->click();
        control<QRadioButton>(*w, "CopyOption_2")->setChecked(true);
        prompt.file(typed);
        if (replace)
            prompt.answer(*replace);
        control<QPushButton>(*w, "CopyGraphOk")->click();
    };
    const auto contents = [&] {
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    save();
    EXPECT_EQ(contents().left(2), "BM");
    EXPECT_FALSE(QFileInfo::exists(typed));
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    save(Answer::No);
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(2359)));
    EXPECT_EQ(contents(), QByteArray("kept"));
    EXPECT_FALSE(w->inCopyLayout());
    save(Answer::Yes);
    EXPECT_EQ(contents().left(2), "BM");
    EXPECT_EQ(prompt.unused(), 0u);
    w->close();
}

// A workbook named without an extension is an ".xlsx" file; one of that name that exists already is
// replaced only when the user says so, since the dialog asked only about the name as typed.
TEST_F(EnergyDistributionWindow, AWorkbookNamedWithoutExtensionIsReplacedOnlyWhenTheUserSaysSo)
{
    auto w = make();
    QTemporaryDir dir;
    const QString typed = dir.filePath("export");
    const QString saved = typed + QStringLiteral(".xlsx");
    const auto contents = [&] {
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    prompt.file(typed);
    control<QPushButton>(*w, "excel")->click();
    EXPECT_TRUE(office::ReadXlsx(saved));
    EXPECT_FALSE(QFileInfo::exists(typed));
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    prompt.file(typed);
    prompt.answer(Answer::No);
    control<QPushButton>(*w, "excel")->click();
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(2359)));
    EXPECT_EQ(contents(), QByteArray("kept"));
    prompt.file(typed);
    prompt.answer(Answer::Yes);
    control<QPushButton>(*w, "excel")->click();
    EXPECT_TRUE(office::ReadXlsx(saved));
    EXPECT_EQ(prompt.unused(), 0u);
}

TEST_F(EnergyDistributionWindow, TheExportWritesTheRowsOfItsOwnCalculation)
{
    auto w = make();
    QTemporaryDir dir;
    const QString path = dir.filePath("distribution.xlsx");
    prompt.file(path);
    control<QPushButton>(*w, "excel")->click();
    EXPECT_EQ(exportRuns, 1);
    QString error;
    const auto book = office::ReadXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const office::Sheet& sheet = book->sheets().first();
    EXPECT_EQ(sheet.text(1, 1), swedish.texts().Strings(2913) + swedish.texts().Strings(2893));
    EXPECT_EQ(sheet.text(1, 2), swedish.texts().Strings(2914) + "260504100001");
    EXPECT_EQ(*sheet.number(4, 1), -20);
    // A calculation that does not finish writes nothing and says so.
    exportFinishes = false;
    QFile::remove(path);
    control<QPushButton>(*w, "excel")->click();
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(6449)));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EnergyDistributionWindow, EveryTextComesFromTheLanguageFiles)
{
    for (testing::ShippedLanguage* lang : {&swedish, &english}) {
        auto w = make(true, &lang->texts());
        control<QCheckBox>(*w, "DayP")->setChecked(true);
        w->show();
        const QStringList unbound = testing::UnboundTexts(*w, lang->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("energy_distribution_") + (lang == &swedish ? "sv" : "en"));
        control<QCheckBox>(*w, "Detail")->setChecked(true);
        const QStringList detailed = testing::UnboundTexts(*w, lang->texts());
        EXPECT_TRUE(detailed.isEmpty()) << detailed.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("energy_distribution_detail_") + (lang == &swedish ? "sv" : "en"));
        w->close();
    }
}

}  // namespace
}  // namespace kr7
