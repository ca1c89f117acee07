#include "results/views/heat_curves_window.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QMouseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>

#include <QLocale>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// Two units over the classes -100..100: unit u buys u kW in every class for every period and consumer.
struct CurvesRunData {
    Primärenergi heat;
    CurvesRunData()
    {
        heat.CheckAndSetDim_Units(2);
        heat.UnitNr = 2;
        for (int u = 1; u <= 2; ++u) {
            auto unit = std::make_shared<PrimärEnergiUnits>();
            unit->Name = u == 1 ? QStringLiteral("Panna") : QStringLiteral("Pump");
            for (int k = 1; k <= 5; ++k)
                for (int p = 0; p <= 2; ++p)
                    for (int c = 0; c <= 3; ++c)
                        for (int t = -100; t <= 100; ++t)
                            unit->DayPower(k, p, c, t) = k == 4 ? float(u) : 10.0f * float(u);  // W/m²
            heat.setUnit(u, unit);
        }
    }
    HeatCurvesRun run() const
    {
        HeatCurvesRun r;
        r.heat = std::shared_ptr<const Primärenergi>(&heat, [](const Primärenergi*) {});
        r.Kr_Totalyta = 100;
        r.Kv_FikLow = {-40, -40, -36};
        r.Kv_FikHigh = {40, 40, 36};
        r.Kv_TempLow = -60;
        r.Kv_TempHigh = 60;
        return r;
    }
};

class HeatCurvesWindow : public ::testing::Test {
protected:
    std::unique_ptr<EnergyCurves> make(bool calculated = true, const Texts* texts = nullptr)
    {
        HeatCurvesWindowContext c{prompt, texts ? *texts : language.texts(), {}, nullptr, {}, {}, {}};
        c.languageTool = [this](const QMouseEvent& e, QWidget& client) {
            toolOpenedFor = &client;
            return e.button() == Qt::RightButton;
        };
        c.results = [this, calculated] { return calculated ? std::optional<HeatCurvesRun>(data.run()) : std::nullopt; };
        auto w = std::make_unique<EnergyCurves>(std::move(c));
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

    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    CurvesRunData data;
    QWidget* toolOpenedFor = nullptr;
};

TEST_F(HeatCurvesWindow, FirstOpeningDrawsTheBoughtPowerPerSquareMetre)
{
    auto w = make();
    EXPECT_EQ(control<QComboBox>(*w, "Behov")->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>(*w, "Sort")->currentIndex(), 0);
    EXPECT_TRUE(control<QCheckBox>(*w, "Staple")->isChecked());
    // The undamped whole-day range of the climate.
    EXPECT_EQ(control<QLineEdit>(*w, "MinOutdoorTempToDraw")->text(), "-30");
    EXPECT_EQ(control<QLineEdit>(*w, "MaxOutdoorTempToDraw")->text(), "30");
    // Stacked: 10 + 20 W/m² is 30 W/m², on the scale of 50 (3 kW for the 100 m²).
    EXPECT_FLOAT_EQ(w->valueTop(), 50);
    EXPECT_FLOAT_EQ(w->valueStep(), 10);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(HeatCurvesWindow, TheTemperatureUnitNeitherStacksNorReadsBeyondTheClasses)
{
    auto w = make();
    control<QComboBox>(*w, "Sort")->setCurrentIndex(CurveTemperature);
    EXPECT_TRUE(control<QLineEdit>(*w, "DimTemp")->isVisibleTo(w.get()));
    EXPECT_FLOAT_EQ(w->maxSumPower(), 30);
    // Unit 2 at full power: 20 + 20/30 * 30 = 40 °C; stacked it would have been 70 °C.
    EXPECT_FLOAT_EQ(w->valueTop(), 50);
    // A range out to ±50 °C reads no class beyond the results.
    control<QLineEdit>(*w, "MinOutdoorTempToDraw")->setText(QStringLiteral("-50"));
    control<QLineEdit>(*w, "MaxOutdoorTempToDraw")->setText(QStringLiteral("50"));
    control<QComboBox>(*w, "Sort")->setCurrentIndex(CurveKw);
    EXPECT_FLOAT_EQ(w->valueTop(), 5);
    w->ShowReadout(10, 2);
    control<QComboBox>(*w, "Sort")->setCurrentIndex(CurveWPerM2);
    EXPECT_FALSE(control<QLineEdit>(*w, "DimTemp")->isVisibleTo(w.get()));
}

TEST_F(HeatCurvesWindow, HeatRatioHasItsOwnUnitAndNoBars)
{
    auto w = make();
    control<QComboBox>(*w, "Behov")->setCurrentIndex(3);
    EXPECT_EQ(control<QComboBox>(*w, "Sort")->currentIndex(), CurveRatio);
    EXPECT_FALSE(control<QCheckBox>(*w, "Staple")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, "Staple")->isEnabled());
    EXPECT_FLOAT_EQ(w->valueTop(), 2);
    // From the supply temperature the ratio takes its own unit, and the temperature's box goes with it.
    control<QComboBox>(*w, "Behov")->setCurrentIndex(2);
    control<QComboBox>(*w, "Sort")->setCurrentIndex(CurveTemperature);
    ASSERT_TRUE(control<QLineEdit>(*w, "DimTemp")->isVisibleTo(w.get()));
    control<QComboBox>(*w, "Behov")->setCurrentIndex(3);
    EXPECT_EQ(control<QComboBox>(*w, "Sort")->currentIndex(), CurveRatio);
    for (const char* name : {"DimTemp", "DimTempLabel_0", "DimTempLabel_1"})
        EXPECT_FALSE(control<QWidget>(*w, name)->isVisibleTo(w.get())) << name;
}

TEST_F(HeatCurvesWindow, ABadTemperatureIsRefusedByName)
{
    auto w = make();
    w->show();
    QLineEdit* box = control<QLineEdit>(*w, "MaxOutdoorTempToDraw");
    box->setFocus();
    box->selectAll();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(box, &key);
    emit box->editingFinished();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(language.texts().Strings(7858)));
    EXPECT_EQ(box->text(), "30");
}

TEST_F(HeatCurvesWindow, EveryBadNumberIsRefusedByNameAndTheDrawingStays)
{
    auto w = make();
    w->show();
    float top = w->valueTop();
    struct Case {
        const char* box;
        const char* bad;
        int field;  // the text that names the field
        const char* shown;
    };
    const Case cases[] = {
        {"MinOutdoorTempToDraw", "", 7857, "-30"},   {"MinOutdoorTempToDraw", "1e40", 7857, "-30"},
        {"MinOutdoorTempToDraw", "-2e6", 7857, "-30"}, {"MaxOutdoorTempToDraw", "abc", 7858, "30"},
        {"MaxOutdoorTempToDraw", "1e7", 7858, "30"},   {"DimTemp", "1e40", 7869, "50"},
        {"DimTemp", "tjugo", 7869, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.bad);
        // The supply temperature is a field of the unit "temperature" only.
        QComboBox* unit = control<QComboBox>(*w, "Sort");
        if (QLatin1String(c.box) == QLatin1String("DimTemp") && unit->currentIndex() != CurveTemperature) {
            unit->setCurrentIndex(CurveTemperature);
            top = w->valueTop();
        }
        prompt.clear();
        QLineEdit* box = control<QLineEdit>(*w, QString::fromLatin1(c.box));
        box->setFocus();
        box->selectAll();
        if (*c.bad)
            testing::TypeInto(box, QString::fromLatin1(c.bad));
        else
            box->del();
        emit box->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages().front().contains(language.texts().Strings(c.field)));
        EXPECT_EQ(box->text(), c.shown);
        w->DrawCurve();
        EXPECT_FLOAT_EQ(w->valueTop(), top);
    }
}

// The design supply temperature is any temperature: below 20 °C the curve falls with the power, above
// 200 °C it rises steeply; both are drawn as typed.
TEST_F(HeatCurvesWindow, AnyDesignSupplyTemperatureIsTaken)
{
    auto w = make(true);
    w->show();
    control<QComboBox>(*w, "Sort")->setCurrentIndex(CurveTemperature);
    for (const char* typed : {"-5", "250"}) {
        SCOPED_TRACE(typed);
        prompt.clear();
        QLineEdit* box = control<QLineEdit>(*w, QStringLiteral("DimTemp"));
        box->setFocus();
        box->selectAll();
        testing::TypeInto(box, QString::fromLatin1(typed));
        emit box->editingFinished();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(box->text(), QString::fromLatin1(typed));
        // The curve reaches the design temperature at the largest power: the axis tops it at 200 °C or
        // more for 250 °C, and at the 20 °C of no load where the design temperature lies below that (the
        // 50 °C shown before would top it at 50).
        w->DrawCurve();
        if (QLatin1String(typed) == QLatin1String("250"))
            EXPECT_GE(w->valueTop(), 200.0f);
        else
            EXPECT_LE(w->valueTop(), 20.5f);
    }
}

TEST_F(HeatCurvesWindow, WithoutACalculationItSaysSo)
{
    auto w = make(false);
    EXPECT_TRUE(control<QLabel>(*w, "NoResult")->isVisibleTo(w.get()));
    EXPECT_FALSE(w->picture()->isVisibleTo(w.get()));
}

TEST_F(HeatCurvesWindow, EveryTextComesFromTheLanguageFile)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage lang{QString::fromLatin1(file)};
        ASSERT_TRUE(lang.loaded());
        auto w = make(true, &lang.texts());
        w->resize(1000, 600);
        w->show();
        w->DrawCurve();
        const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("heat_curves_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
        EXPECT_LE(w->minimumSizeHint().width(), 1366);
    }
}

// True when the picture has a dark point in the box (x1..x2, y1..y2) of its scale.
bool darkIn(const PictureBox& pb, double x1, double x2, double y1, double y2)
{
    for (double x = x1; x <= x2; x += (x2 - x1) / 60)
        for (double y = y1; y >= y2; y -= (y1 - y2) / 30) {
            const std::uint32_t c = pb.Point(x, y);
            if (c != 0xffffffffu && (c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100)
                return true;
        }
    return false;
}

TEST_F(HeatCurvesWindow, AResizedWindowDrawsItsCurvesAgainAtOnce)
{
    auto w = make();
    w->resize(900, 560);
    w->show();
    QCoreApplication::processEvents();
    const auto darkPoints = [&] {
        const QImage& img = w->picture()->picture();
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                n += qGray(img.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    };
    ASSERT_GT(darkPoints(), 100);
    for (const QSize size : {QSize(1200, 700), QSize(800, 520)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->picture()->picture().size(), w->picture()->size());
        EXPECT_GT(darkPoints(), 100) << size.width();
    }
}

TEST_F(HeatCurvesWindow, TheTemperatureAxisIsLabelledAtBothEnds)
{
    auto w = make();
    control<QLineEdit>(*w, "MinOutdoorTempToDraw")->setText("-20");
    control<QLineEdit>(*w, "MaxOutdoorTempToDraw")->setText("20");
    const PictureBox& pb = *w->picture();
    const double top = w->valueTop();
    // Below the axis, right of the end ticks at -20 and 20 °C (classes -40 and 40), and at 0 °C.
    for (const double x : {-40.0, 0.0, 40.0})
        EXPECT_TRUE(darkIn(pb, x + 0.3, x + 3, -top / 40, -top / 11)) << x;
}

// The axis ends take temperatures beyond the classes of the results, typed as a user of the locale types
// them: the axis and its labels reach out to them, the curves stay within the climate's classes and the
// largest value is that of the table (30 W/m²); an axis of a million degrees either way is drawn too.
TEST_F(HeatCurvesWindow, TheAxisEndsTakeTemperaturesBeyondTheResultsClasses)
{
    auto w = make();
    w->resize(900, 560);
    w->show();
    QCoreApplication::processEvents();
    const QString comma = QLocale().decimalPoint();
    struct Case {
        QString min, max;
        double classMin, classMax;
    };
    const Case cases[] = {
        {QStringLiteral("-75"), QStringLiteral("60"), -150, 120},
        {QStringLiteral("-70") + comma + QStringLiteral("5"), QStringLiteral("55"), -141, 110},
        {QStringLiteral("-1000000"), QStringLiteral("1000000"), -2e6, 2e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.min + u' ' + c.max).toStdString());
        prompt.clear();
        for (auto [name, text] : {std::pair{"MinOutdoorTempToDraw", c.min}, std::pair{"MaxOutdoorTempToDraw", c.max}}) {
            QLineEdit* box = control<QLineEdit>(*w, QString::fromLatin1(name));
            box->setFocus();
            box->selectAll();
            testing::TypeInto(box, text);
            emit box->editingFinished();
            EXPECT_EQ(box->text(), text);
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u' ').toStdString();
        w->DrawCurve();
        EXPECT_FLOAT_EQ(w->valueTop(), 50);
        const PictureBox& pb = *w->picture();
        const double span = c.classMax - c.classMin, top = w->valueTop();
        // The picture's margins lie 10 % of the span beyond both ends.
        EXPECT_NEAR(pb.ScaleLeft(), c.classMin - 0.1 * span, 1e-3 * span);
        EXPECT_NEAR(pb.ScaleLeft() + pb.ScaleWidth(), c.classMax + 0.1 * span, 1e-3 * span);
        // The 0 °C label below the axis.
        EXPECT_TRUE(darkIn(pb, 0.003 * span, 0.03 * span, -top / 40, -top / 11));
    }
    // Beyond the results the first unit's bars draw nothing: above 40 °C (class 80 and up) the picture
    // holds no colour of a bar between the axis and the top, at -75..60 °C.
    control<QLineEdit>(*w, "MinOutdoorTempToDraw")->setText(QStringLiteral("-75"));
    control<QLineEdit>(*w, "MaxOutdoorTempToDraw")->setText(QStringLiteral("60"));
    const PictureBox& pb = *w->picture();
    EXPECT_TRUE(darkIn(pb, 0, 40, w->valueTop() * 0.1, w->valueTop() * 0.02));
    EXPECT_FALSE(darkIn(pb, 84, 110, w->valueTop() * 0.1, w->valueTop() * 0.02));
}

// The legend names the units in the picture's text colour beside their samples: the second unit's red
// sample has a dark name beside it.
TEST_F(HeatCurvesWindow, TheLegendWritesTheUnitsNamesInTheTextColour)
{
    auto w = make();
    w->resize(900, 560);
    w->show();
    QCoreApplication::processEvents();
    const PictureBox& pb = *w->picture();
    const double top = w->valueTop();
    // The temperature axis runs over the climate's -30..30 °C, classes -60..60: a span of 120.
    const double span = 120, right = 60;
    for (int unit = 1; unit <= 2; ++unit) {
        const double level = (1.0 - unit / 10.0) * top;
        EXPECT_TRUE(darkIn(pb, right - 0.205 * span, right - 0.17 * span, level + top / 60, level - top / 60)) << unit;
    }
}

// A calculation made while the window stands open makes a new heat production; the next drawing draws
// it: units of ten times the power put the top of the scale at 500 W/m² instead of 50.
TEST_F(HeatCurvesWindow, ACalculationMadeWhileItStandsOpenIsDrawnAtTheNextDrawing)
{
    CurvesRunData later;
    for (int u = 1; u <= 2; ++u)
        for (int t = -100; t <= 100; ++t)
            later.heat.Unit(u)->DayPower(3, 0, 0, t) = 100.0f * float(u);
    bool calculatedAgain = false;
    HeatCurvesWindowContext c{prompt, language.texts(), {}, nullptr, {}, {}, {}};
    c.results = [&] { return std::optional<HeatCurvesRun>(calculatedAgain ? later.run() : data.run()); };
    EnergyCurves w(std::move(c));
    w.Form_Load();
    EXPECT_FLOAT_EQ(w.valueTop(), 50);
    calculatedAgain = true;
    control<QCheckBox>(w, "Staple")->setChecked(false);
    EXPECT_FLOAT_EQ(w.valueTop(), 500);
}

TEST_F(HeatCurvesWindow, EachOpeningStartsFromTheWindowsDefaults)
{
    auto w = make();
    control<QCheckBox>(*w, "FTempShow")->setChecked(true);
    control<QCheckBox>(*w, "SolarCell")->setChecked(true);
    control<QCheckBox>(*w, "AutoTemp")->setChecked(false);
    control<QComboBox>(*w, "Behov")->setCurrentIndex(3);  // the heat ratio unchecks the bars
    control<QLineEdit>(*w, "MinOutdoorTempToDraw")->setText("-5");
    control<QLineEdit>(*w, "DimTemp")->setText("70");
    EXPECT_FALSE(control<QCheckBox>(*w, "Staple")->isChecked());
    w->reject();
    w->Form_Load();
    EXPECT_TRUE(control<QCheckBox>(*w, "AutoTemp")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, "FTempShow")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, "SolarCell")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "Staple")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "Staple")->isEnabled());
    EXPECT_EQ(control<QComboBox>(*w, "Behov")->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>(*w, "Sort")->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(*w, "DimTemp")->text(), "50");
    // The undamped range of the climate again.
    EXPECT_EQ(control<QLineEdit>(*w, "MinOutdoorTempToDraw")->text(), "-30");
    EXPECT_FLOAT_EQ(w->valueTop(), 50);
}

TEST_F(HeatCurvesWindow, TheReadOutFollowsThePointerAndLeavesWithItForThePanel)
{
    auto w = make();
    const PictureBox& pb = *w->picture();
    const float top = w->valueTop();
    // Left of the bars' area, above the bars: only the read-out's horizontal help line is dark there.
    const auto helpLine = [&] { return darkIn(pb, -58, -54, 0.9 * top + 0.4, 0.9 * top - 0.4); };
    EXPECT_FALSE(helpLine());
    w->ShowReadout(20, 0.9f * top);
    EXPECT_TRUE(helpLine());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control<QWidget>(*w, "Controo"), &enter);
    EXPECT_FALSE(helpLine());
}

TEST_F(HeatCurvesWindow, ARightClickOffersTheLanguageTool)
{
    auto w = make();
    w->show();
    QWidget* picture = w->picture();
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(20, 20), picture->mapToGlobal(QPointF(20, 20)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &right);
    EXPECT_EQ(toolOpenedFor, w.get());
    // A right click does not freeze the read-out for printing.
    EXPECT_FALSE(control<QWidget>(*w, "PrintViewF")->isVisible());
    toolOpenedFor = nullptr;
    QMouseEvent onWindow(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &onWindow);
    EXPECT_EQ(toolOpenedFor, w.get());
    w->close();
}

}  // namespace
}  // namespace kr7
