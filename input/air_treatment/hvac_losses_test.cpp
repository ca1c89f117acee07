#include "input/air_treatment/hvac_losses.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

// A unit of the standard kind: both fans with 90 % motor and 90 % fan efficiency, motors in the duct,
// the supply fan after the heat exchanger, the six sections 10 % of the pressure loss each.
class HvacLossesTest : public ::testing::Test {
protected:
    HvacLossesTest()
    {
        for (int d = 1; d <= 2; ++d) {
            copy.Kr_Systemval(d) = 1;
            for (int j = 1; j <= 3; ++j)
                copy.Kr_Details(d, 1, j) = copy.Kr_Details(d, 2, j) = 10;
            for (int part = 3; part <= 4; ++part) {
                copy.Kr_Details(d, part, 1) = copy.Kr_Details(d, part, 2) = 90;
                copy.Kr_Details(d, part, 3) = 1;
                copy.Kr_Details(d, part, 4) = 0;
            }
            copy.Kr_LowLimit(d) = -50;
        }
        // The last calculation knows the class -1 (-0.5 °C) alone.
        run.supply = {-0.4f, 12.0f, 14.5f, 16.0f, 16.2f};
        run.exhaust = {22.0f, 22.3f, 8.1f, 8.3f};
        run.exchangerHeat = 11.5f;
        run.coilHeat = 2.25f;
        run.exchangerCool = 0.0f;
        run.coilCool = 0.0f;
        run.fanRise = 0.8f;
    }
    std::unique_ptr<HVAC_Losses> open(const Texts& texts)
    {
        HvacLossesContext c;
        c.systemCopy = [this] { return &copy; };
        c.dayType = [] { return 1; };
        c.area = [this] { return area; };
        c.volume = [this] { return 3 * area; };
        c.groundTemp = [] { return 8.0f; };
        c.runValues = [this](int dayType, int cls) -> std::optional<ahu::UnitClassTemperatures> {
            classesAsked.push_back(cls);
            if (dayType == 1 && cls == -1)
                return run;
            return std::nullopt;
        };
        auto w = std::make_unique<HVAC_Losses>(prompt, texts, std::move(c));
        w->Show();
        QApplication::processEvents();
        return w;
    }
    std::unique_ptr<HVAC_Losses> open() { return open(swedish.texts()); }
    template <typename T>
    static T* control(QWidget& w, const QString& name)
    {
        auto* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QString label(QWidget& w, const QString& name) { return control<QLabel>(w, name)->text(); }
    static QLineEdit* box(QWidget& w, const QString& name) { return control<QLineEdit>(w, name); }
    // Types into a box as the user does: the box has the focus while its text changes.
    static void type(QWidget& w, const QString& name, const QString& text)
    {
        QLineEdit* b = box(w, name);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(b, &in);
        b->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(b, &out);
    }
    static const LossDiagramShape* shape(const std::vector<LossDiagramShape>& shapes, const char* name)
    {
        const auto it = std::find_if(shapes.begin(), shapes.end(),
                                     [name](const LossDiagramShape& s) { return s.name == QLatin1String(name); });
        return it == shapes.end() ? nullptr : &*it;
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectHvac copy;
    float area = 100;  // heated floor area, m²; the building 3 m high
    ahu::UnitClassTemperatures run;
    std::vector<int> classesAsked;
};

TEST_F(HvacLossesTest, TheFiguresOfTheStandardUnitAreThoseOfTheHandCalculation)
{
    auto w = open();
    // SFP 2.5 heats the air 10 × 2.5 / 1215.6 = 0.020566 K per % of the pressure loss, 81 % of it at the
    // sections: 0.01666 K per %. A section of 10 % rises 0.17 K; the section after the supply fan takes the
    // fan's own loss heat too, 100 × 0.19 + 10 = 29 %: 0.48 K. The rest of the pressure loss is 40 %.
    EXPECT_EQ(label(*w, "DiffTemp_0"), kr7::testing::InLocale("0.17°C"));
    EXPECT_EQ(label(*w, "DiffTemp_2"), kr7::testing::InLocale("0.48°C"));
    EXPECT_EQ(label(*w, "DiffTemp_3"), kr7::testing::InLocale("0.17°C"));
    EXPECT_EQ(box(*w, "Lees_6")->text(), kr7::testing::InLocale("40.0"));
    // Each fan's own heat: 100 × 0.5 × 0.19 × 0.19 / 0.19 × 0.020566 = 0.20 K.
    EXPECT_EQ(label(*w, "DiffTemp_6"), kr7::testing::InLocale("0.20°C"));
    EXPECT_EQ(label(*w, "DiffTemp_10"), kr7::testing::InLocale("16.00 °C"));

    // Duct row 6, the supply duct after the coils towards the outdoor air: 1 l/s m² over 100 m² carries
    // 121.56 W/K; air at 16 °C, outdoors -20 °C, UA 10 W/K: (−20 × 10 + 16 × 121.56) / 131.56 − 16 = −2.74.
    control<QCheckBox>(*w, "HeatLossings")->click();
    control<QCheckBox>(*w, "Trans_If_6")->click();
    box(*w, "Trans_Val_6")->setText(QStringLiteral("10"));
    EXPECT_EQ(label(*w, "V1_6"), kr7::testing::InLocale("-2.74"));

    // The last calculation at -0.3 °C, class -1: the points along the paths and their steps.
    box(*w, "FtempT")->setText(kr7::testing::InLocale("-0.3"));
    EXPECT_EQ(classesAsked.back(), -1);
    EXPECT_EQ(label(*w, "Intemp_0"), kr7::testing::InLocale("-0.40"));
    EXPECT_EQ(label(*w, "Intemp_4"), kr7::testing::InLocale("16.20"));
    EXPECT_EQ(label(*w, "Intemp_10"), kr7::testing::InLocale("12.40"));
    EXPECT_EQ(label(*w, "Intemp_6"), kr7::testing::InLocale("11.50"));
    EXPECT_EQ(label(*w, "Intemp_7"), kr7::testing::InLocale("2.25"));
    EXPECT_EQ(label(*w, "Uttemp_5"), kr7::testing::InLocale("-14.20"));
    EXPECT_EQ(label(*w, "ChTemp_3"), kr7::testing::InLocale("25%=0.20"));
    // "+" steps to 0.2 °C, class 0, which no case of the calculation reached.
    control<QPushButton>(*w, "st_1")->click();
    EXPECT_EQ(box(*w, "FtempT")->text(), kr7::testing::InLocale("0.2"));
    EXPECT_EQ(classesAsked.back(), 0);
    EXPECT_EQ(label(*w, "Intemp_0"), QStringLiteral("-"));
    EXPECT_EQ(label(*w, "ChTemp_0"), QStringLiteral("1%=-"));
    // Beyond ±50 °C the first or last class; a text that is no number, or too large for one, counts as 0.
    for (const auto& [typed, cls] : {std::pair{"60", 100}, std::pair{"-50.5", -100}, std::pair{"1e40", 100},
                                     std::pair{"-1e40", -100}, std::pair{"1e400", 0}, std::pair{"NaN", 0},
                                     std::pair{"abc", 0}}) {
        box(*w, "FtempT")->setText(QString::fromLatin1(typed));
        EXPECT_EQ(classesAsked.back(), cls) << typed;
    }
}

TEST_F(HvacLossesTest, ABadNumberGivesNoFigureAndNothingIsStored)
{
    const ProjectHvac before = copy;
    auto w = open();
    for (const char* bad : {"abc", "", "1e40", "1e400", "150", "-5"}) {
        type(*w, QStringLiteral("Lees_0"), QString::fromLatin1(bad));
        EXPECT_EQ(label(*w, "DiffTemp_0"), QStringLiteral("-")) << bad;
        EXPECT_EQ(label(*w, "DiffTemp_2"), QStringLiteral("-")) << bad;
        EXPECT_EQ(box(*w, "Lees_6")->text(), kr7::testing::InLocale("40.0")) << bad;
    }
    type(*w, QStringLiteral("Lees_0"), QStringLiteral("20"));
    EXPECT_EQ(label(*w, "DiffTemp_0"), kr7::testing::InLocale("0.33°C"));
    EXPECT_EQ(box(*w, "Lees_6")->text(), kr7::testing::InLocale("30.0"));
    // The user's rest share rescales the six sections to a total of 100 with it: 20 + 5 × 10 = 70 with a
    // rest of 60 leaves 40, each section takes 40 / 70 of its share.
    type(*w, QStringLiteral("Lees_6"), QStringLiteral("60"));
    EXPECT_EQ(box(*w, "Lees_0")->text(), kr7::testing::InLocale("11.43"));
    EXPECT_EQ(box(*w, "Lees_5")->text(), kr7::testing::InLocale("5.71"));
    EXPECT_EQ(box(*w, "Lees_6")->text(), QStringLiteral("60"));
    type(*w, QStringLiteral("Lees_6"), QStringLiteral("1e400"));
    EXPECT_EQ(label(*w, "DiffTemp_0"), QStringLiteral("-"));
    EXPECT_EQ(box(*w, "Lees_0")->text(), kr7::testing::InLocale("11.43"));
    type(*w, QStringLiteral("Lees_0"), QStringLiteral("20"));

    control<QCheckBox>(*w, "HeatLossings")->click();
    control<QCheckBox>(*w, "Trans_If_6")->click();
    for (const char* bad : {"abc", "1e40", "1e400", "-1"}) {
        box(*w, "Trans_Val_6")->setText(QString::fromLatin1(bad));
        EXPECT_EQ(label(*w, "V1_6"), QStringLiteral("-")) << bad;
    }
    // Neither wall nor air flow: no outlet temperature either.
    box(*w, "Trans_Val_6")->setText(QStringLiteral("0"));
    box(*w, "V2u")->setText(QStringLiteral("0"));
    EXPECT_EQ(label(*w, "V1_6"), QStringLiteral("-"));

    // A viewer: OK and Cancel close it and leave the working copy as it was.
    control<QPushButton>(*w, "OK")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(copy == before);
    w->Show();
    type(*w, QStringLiteral("Lees_2"), QStringLiteral("30"));
    control<QPushButton>(*w, "CANCEL")->click();
    EXPECT_TRUE(copy == before);
}

TEST_F(HvacLossesTest, AFanPowerTemperatureFlowOrWallBeyondTheUsualStillGivesItsFigure)
{
    auto w = open();
    // SFP 200 kW/(m³/s): 10 × 200 / 1215.6 = 1.64528 K per %, 81 % of it at the sections, 1.33268 K per %:
    // a section of 10 % rises 13.33 K, the one after the supply fan (29 %) 38.65 K, each fan's own heat
    // 100 × 0.5 × 0.19 × 1.64528 = 15.63 K.
    type(*w, QStringLiteral("Lees_8"), QStringLiteral("200"));
    EXPECT_EQ(label(*w, "DiffTemp_0"), kr7::testing::InLocale("13.33°C"));
    EXPECT_EQ(label(*w, "DiffTemp_2"), kr7::testing::InLocale("38.65°C"));
    EXPECT_EQ(label(*w, "DiffTemp_6"), kr7::testing::InLocale("15.63°C"));

    // The supply duct after the coils, air at 16 °C, 1 l/s m² over 100 m² (C = 121.56 W/K), UA 10 W/K.
    control<QCheckBox>(*w, "HeatLossings")->click();
    control<QCheckBox>(*w, "Trans_If_6")->click();
    control<QCheckBox>(*w, "Trans_If_8")->click();
    box(*w, "Trans_Val_6")->setText(QStringLiteral("10"));
    box(*w, "Trans_Val_8")->setText(QStringLiteral("10"));
    // Outdoors at -150 °C: (-150 × 10 + 16 × 121.56) / 131.56 - 16 = -12.62.
    box(*w, "V1u")->setText(kr7::testing::InLocale("-150"));
    EXPECT_EQ(label(*w, "V1_6"), kr7::testing::InLocale("-12.62"));
    // A wall at a fixed 150 °C: (150 × 10 + 16 × 121.56) / 131.56 - 16 = 10.19.
    box(*w, "Trans_Temp_8")->setText(QStringLiteral("150"));
    EXPECT_EQ(label(*w, "V1_8"), kr7::testing::InLocale("10.19"));
    // A wall of 2e7 W/K brings the air to the outdoor temperature: -20 - 16 = -36.00.
    box(*w, "V1u")->setText(kr7::testing::InLocale("-20"));
    box(*w, "Trans_Val_6")->setText(QStringLiteral("2e7"));
    EXPECT_EQ(label(*w, "V1_6"), kr7::testing::InLocale("-36.00"));
    // A flow of 2e7 l/s m² still gives a figure.
    box(*w, "V2u")->setText(QStringLiteral("2e7"));
    EXPECT_NE(label(*w, "V1_6"), QStringLiteral("-"));
}

// A stored place of a fan or its motor that lies halfway between two is taken as the even one, as every
// number is made whole: a place 0.5 is "före", a motor at 1.5 or 2.5 "i ouppvärmt utrymme".
TEST_F(HvacLossesTest, AStoredPlaceHalfwayBetweenTwoOptionsTakesTheEvenOne)
{
    struct Case {
        float position, motor;
        int positionShown, motorShown;
    };
    for (const Case c : {Case{0.5f, 2.5f, 0, 2}, Case{1.4f, 1.5f, 1, 2}, Case{0.4f, 0.5f, 0, 0}, Case{1.0f, 1.0f, 1, 1}}) {
        copy.Kr_Details(1, 3, 3) = copy.Kr_Details(1, 4, 3) = c.position;
        copy.Kr_Details(1, 3, 4) = copy.Kr_Details(1, 4, 4) = c.motor;
        auto w = open();
        for (const char* fan : {"InFan_", "ExhaustFan_"}) {
            const QString f = QString::fromLatin1(fan);
            for (int k = 0; k <= 1; ++k)
                EXPECT_EQ(control<QRadioButton>(*w, f + QStringLiteral("position_%1").arg(k))->isChecked(),
                          k == c.positionShown)
                    << fan << c.position << " position " << k;
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(control<QRadioButton>(*w, f + QStringLiteral("EngHeat_%1").arg(k))->isChecked(), k == c.motorShown)
                    << fan << c.motor << " motor " << k;
        }
    }
}

TEST_F(HvacLossesTest, OpeningAgainStartsFromTheDesignValuesNotWhatWasTypedBefore)
{
    auto w = open();
    struct Typed {
        const char* box;
        const char* typed;
        const char* design;
    };
    const Typed boxes[] = {{"FtempT", "12.5", "0"},     {"V1u", "-5", "-20"},       {"V2u", "3", "1"},
                           {"V3_0", "-3", "-20"},       {"V3_2", "8", "5"},         {"V3_5", "18", "16"},
                           {"V3_9", "24", "22"},        {"Trans_Val_6", "10", "0"}, {"Trans_Temp_8", "30", "0"}};
    control<QCheckBox>(*w, "HeatLossings")->click();
    control<QCheckBox>(*w, "Trans_If_6")->click();
    for (const Typed& t : boxes)
        type(*w, QString::fromLatin1(t.box), QString::fromLatin1(t.typed));
    control<QComboBox>(*w, "SelSort")->setCurrentIndex(3);
    control<QRadioButton>(*w, "DayS_1")->click();
    for (const char* closing : {"OK", "CANCEL"}) {
        control<QPushButton>(*w, closing)->click();
        ASSERT_FALSE(w->isVisible()) << closing;
        w->Show();
        QApplication::processEvents();
        for (const Typed& t : boxes)
            EXPECT_EQ(box(*w, t.box)->text(), QString::fromLatin1(t.design)) << t.box << " after " << closing;
        EXPECT_EQ(control<QComboBox>(*w, "SelSort")->currentIndex(), 0) << closing;
        EXPECT_TRUE(control<QRadioButton>(*w, "DayS_0")->isChecked()) << closing;
        EXPECT_FALSE(control<QCheckBox>(*w, "Trans_If_6")->isChecked()) << closing;
        EXPECT_TRUE(control<QWidget>(*w, "V1u")->isHidden()) << closing;
        for (const Typed& t : boxes)
            type(*w, QString::fromLatin1(t.box), QString::fromLatin1(t.typed));
    }
}

TEST_F(HvacLossesTest, ADuctRowTakesItsAirFlowInEveryUnitOverTheFloorArea)
{
    // Row 6, the supply duct after the coils towards the outdoor air: air at 16 °C, outdoors -20 °C, wall
    // UA 10 W/K. The air's capacity flow C = area × 1.2156 W/K per l/s m²; the change is
    // (-20 × 10 + 16 × C) / (10 + C) - 16.
    struct Case {
        float area;     // m²
        int unit;       // index of the flow unit
        const char* flow;
        const char* change;
    };
    const Case cases[] = {
        {600, 0, "1", "-0.49"},      // 1 l/s m²: C = 729.36 W/K
        {2400, 0, "1", "-0.12"},     // C = 2917.44 W/K
        {600, 3, "1000", "-0.29"},   // 1000 l/s for the building: C = 1215.6 W/K whatever the area
        {2400, 3, "1000", "-0.29"},
        {600, 8, "0.5", "-1.15"},    // 0.5 air changes an hour of 1800 m³: 250 l/s, C = 303.9 W/K
        {2400, 8, "0.5", "-0.29"},   // of 7200 m³: 1000 l/s, C = 1215.6 W/K
    };
    for (const Case& c : cases) {
        area = c.area;
        auto w = open();
        control<QCheckBox>(*w, "HeatLossings")->click();
        control<QCheckBox>(*w, "Trans_If_6")->click();
        control<QComboBox>(*w, "SelSort")->setCurrentIndex(c.unit);
        box(*w, "V2u")->setText(QString::fromLatin1(c.flow));
        box(*w, "Trans_Val_6")->setText(QStringLiteral("10"));
        EXPECT_EQ(label(*w, "V1_6"), kr7::testing::InLocale(c.change)) << c.area << " m², unit " << c.unit;
        // A flow too large for a number gives no figure and stops nothing.
        box(*w, "V2u")->setText(QStringLiteral("1e400"));
        EXPECT_EQ(label(*w, "V1_6"), QStringLiteral("-"));
    }
}

TEST_F(HvacLossesTest, EachTickedRowShowsTheHeadersOfItsOwnFields)
{
    auto w = open();
    control<QTabWidget>(*w, "SSTab1")->setCurrentIndex(1);
    control<QCheckBox>(*w, "HeatLossings")->click();
    auto shown = [&w](const QString& name) { return w->findChild<QWidget*>(name)->isVisibleTo(w.get()); };
    // Ground and fixed temperature of the first stretch: one UA header serves both, the fixed row's
    // temperature box has its own header.
    control<QCheckBox>(*w, "Trans_If_0")->click();
    control<QCheckBox>(*w, "Trans_If_1")->click();
    EXPECT_TRUE(shown("Trans_Tex_0"));
    EXPECT_FALSE(shown("Trans_Tex_1"));
    EXPECT_TRUE(shown("Trans_Temp_1"));
    EXPECT_TRUE(shown("Trans_Tex2_1"));
    EXPECT_TRUE(shown("Trans_Tex3_0"));
    EXPECT_FALSE(shown("Trans_Tex3_1"));
    // The fixed row alone in its stretch.
    control<QCheckBox>(*w, "Trans_If_11")->click();
    EXPECT_TRUE(shown("Trans_Tex_11"));
    EXPECT_TRUE(shown("Trans_Tex2_11"));
    // Rows 5 and 7 without 6: one rise header, two UA headers.
    control<QCheckBox>(*w, "Trans_If_5")->click();
    control<QCheckBox>(*w, "Trans_If_7")->click();
    EXPECT_TRUE(shown("Trans_Tex3_5"));
    EXPECT_FALSE(shown("Trans_Tex3_7"));
    EXPECT_TRUE(shown("Trans_Tex_5"));
    EXPECT_TRUE(shown("Trans_Tex_7"));
    // Clearing the switch hides every row but keeps what was typed.
    box(*w, "Trans_Val_7")->setText(QStringLiteral("4"));
    control<QCheckBox>(*w, "HeatLossings")->click();
    for (const char* name : {"Trans_Val_7", "Trans_Tex2_1", "Trans_Tex_0", "V1u", "SelSort", "V3_5"})
        EXPECT_FALSE(shown(QString::fromLatin1(name))) << name;
    EXPECT_EQ(box(*w, "Trans_Val_7")->text(), QStringLiteral("4"));
}

TEST_F(HvacLossesTest, ThePointNamesShowWithTheHeatExchangerOfEveryOpening)
{
    auto w = open();
    auto shown = [&w](const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(w.get()); };
    for (const char* name : {"Tv_0", "Tv_1", "Tv_2", "Tv_3", "Tv_4", "Lees_1", "Lees_4"})
        EXPECT_TRUE(shown(name)) << name;
    // The efficiency typed in one opening is not kept: the next opening starts from the design 75 %, and
    // the exchanger with the names of its points shows again.
    box(*w, "Verkningsgrad")->setText(QStringLiteral("0"));
    w->close();
    w->Show();
    EXPECT_EQ(box(*w, "Verkningsgrad")->text(), QStringLiteral("75"));
    for (const char* name : {"Tv_0", "Tv_1", "Tv_2", "Tv_3", "Tv_4", "Lees_1", "Lees_4", "Tv_5", "Tv_6"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(HvacLossesTest, TheDiagramDrawsTheUnitAsItIsBuilt)
{
    // The supply fan after the heat exchanger, the exhaust fan before it.
    copy.Kr_Details(1, 4, 3) = 0;
    auto w = open();
    std::vector<LossDiagramShape> s = w->diagramShapes();
    for (const char* name : {"Shape1", "Duct_0", "Duct_1", "VVX", "Fan_0", "Fan_1", "Oline_0", "Oline_4", "Oline_6",
                             "Oline_10"})
        EXPECT_NE(shape(s, name), nullptr) << name;
    const QRectF hx = shape(s, "VVX")->rect, room = shape(s, "Shape1")->rect;
    const QRectF supply = shape(s, "Duct_0")->rect, exhaust = shape(s, "Duct_1")->rect;
    // The supply duct above the exhaust duct, both from the outdoor end to the room, through the exchanger.
    EXPECT_LT(supply.bottom(), exhaust.top());
    EXPECT_DOUBLE_EQ(supply.left(), exhaust.left());
    EXPECT_DOUBLE_EQ(supply.right(), room.left());
    EXPECT_DOUBLE_EQ(exhaust.right(), room.left());
    EXPECT_LE(hx.top(), supply.top());
    EXPECT_GE(hx.bottom(), exhaust.bottom());
    // Both fans between the exchanger and the room, each on its duct.
    const QPointF supplyFan = shape(s, "Fan_0")->rect.center(), exhaustFan = shape(s, "Fan_1")->rect.center();
    EXPECT_GT(supplyFan.x(), hx.right());
    EXPECT_LT(supplyFan.x(), room.left());
    EXPECT_DOUBLE_EQ(supplyFan.y(), supply.center().y());
    EXPECT_GT(exhaustFan.x(), hx.right());
    EXPECT_DOUBLE_EQ(exhaustFan.y(), exhaust.center().y());
    // A leader line runs from its share box to its duct.
    const QLineF l = shape(s, "Oline_0")->line;
    EXPECT_DOUBLE_EQ(l.p2().y(), supply.bottom());
    EXPECT_LT(l.p1().x(), hx.left());

    // Both motors in the duct: no motor outside.
    EXPECT_EQ(shape(s, "Fange_0"), nullptr);
    EXPECT_EQ(shape(s, "Fange_1"), nullptr);

    // The exhaust fan after the exchanger sits towards the outlet; its motor in a heated space beside it.
    copy.Kr_Details(1, 4, 3) = 1;
    copy.Kr_Details(1, 4, 4) = 1;
    w->Show();
    QApplication::processEvents();
    s = w->diagramShapes();
    EXPECT_LT(shape(s, "Fan_1")->rect.center().x(), shape(s, "VVX")->rect.left());
    ASSERT_NE(shape(s, "Fange_1"), nullptr);
    EXPECT_GT(shape(s, "Fange_1")->rect.left(), shape(s, "Fan_1")->rect.right());
    EXPECT_EQ(shape(s, "Fange_0"), nullptr);

    // An exhaust-air system: no supply duct, no exchanger, the exhaust duct from the room to its fan.
    copy.Kr_Systemval(1) = 4;
    w->Show();
    QApplication::processEvents();
    s = w->diagramShapes();
    for (const char* name : {"Duct_0", "Fan_0", "VVX", "Oline_0", "Oline_4"})
        EXPECT_EQ(shape(s, name), nullptr) << name;
    // Nor the supply sections, the sensor's place, the low limit before the recovery or the exchanger's
    // point names; the exhaust section to the fan stays.
    for (const char* name : {"Lees_0", "Lees_2", "Lees_1", "Lees_7", "LeesL_7", "LowLimit", "hlp_37", "hlp_38", "Tv_1", "Tv_4",
                             "Verkningsgrad"})
        EXPECT_FALSE(w->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(w.get())) << name;
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("Lees_3"))->isVisibleTo(w.get()));
    kr7::testing::SaveScreenshot(*w, QStringLiteral("hvac_losses_exhaust_only"));
    ASSERT_NE(shape(s, "Fan_1"), nullptr);
    EXPECT_DOUBLE_EQ(shape(s, "Duct_1")->rect.left(), shape(s, "Fan_1")->rect.center().x());
    EXPECT_GT(shape(s, "Duct_1")->rect.left(), exhaust.left());
}

TEST_F(HvacLossesTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        auto w = open(language->texts());
        box(*w, "FtempT")->setText(kr7::testing::InLocale("-0.3"));
        const QString name = language == &swedish ? QStringLiteral("hvac_losses_sv") : QStringLiteral("hvac_losses_en");
        kr7::testing::SaveScreenshot(*w, name);
        EXPECT_TRUE(kr7::testing::UnboundTexts(*w, language->texts()).isEmpty())
            << kr7::testing::UnboundTexts(*w, language->texts()).join(u'|').toStdString();
        // Fits the smallest screen the program is made for.
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
    }
}

}  // namespace
}  // namespace kr7
