// The air-handling unit window's panels reached the way a user reaches them: the climate-control menu, the
// system window's button, then the unit window's own buttons. What they hold reaches the project only
// through both windows' OK; the panels fit the screen and speak the chosen language.
#include "app/wiring_fixture.h"
#include "core/numbers/num_value.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/v_val.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <QWindow>

namespace kr7 {
namespace {

struct AirUnitPanelsWiring : kr7::testing::WiredProgram {
    AirUnitPanelsWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    template <typename T>
    static T* visible(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return static_cast<T*>(top);
        return nullptr;
    }
    template <typename T = QLineEdit>
    static T* in(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Under a window manager a window becomes active a moment after it asks.
    static void activate(QWidget& w)
    {
        w.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &w; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    }
    // Types into a box as the user does: the box has the focus while its text changes.
    static void type(QWidget& w, const char* name, const QString& text)
    {
        QLineEdit* b = in(w, name);
        // Under a window manager the focus arrives once the window is active.
        w.activateWindow();
        b->setFocus();
        for (int i = 0; i < 100 && !b->hasFocus(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
            b->setFocus();
        }
        b->setText(text);
    }
    static void expectFits(QWidget& w, const QString& name)
    {
        EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
        EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
    }
    void expectBound(QWidget& w, const QString& name)
    {
        const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << name.toStdString() << ": " << unbound.join(u'|').toStdString();
    }
};

// From the menu: the supply-air picture, the intake-air panel, the SFP panel, the loss panel with its fans
// and the temperature-rise table, in Swedish and in English. The intake-air curve typed in its panel and
// a fan efficiency typed in the loss panel reach the project after both OKs; the temperature-rise table
// takes the window's full flow in m³/s of the building.
TEST_F(AirUnitPanelsWiring, ThePanelsOpenFromTheUnitWindowAndTheirValuesReachTheProject)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString language = QString::fromLatin1(file).left(2);
        QString fileName = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(fileName), 2) << file;
        // One new office for both languages; the second round types another curve value.
        const bool first = language == QStringLiteral("Sv");
        const float typed = first ? 12.0f : 14.0f;
        if (first)
            choose("MNUFile_new1");
        app->calculate();
        app->mainWindow().showMaximized();
        const float area = app->project().building.Kr_Totalyta;
        ASSERT_GT(area, 0);

        choose("MNUVkv");
        auto* system = visible<V_VAL>("V_VAL");
        ASSERT_NE(system, nullptr);
        // The user clicks in the system window, which is then the active one.
        activate(*system);
        in<QPushButton>(*system, "WorkMode_0")->click();
        auto* unit = visible<V_CAV>("V_CAV");
        ASSERT_NE(unit, nullptr);
        expectFits(*unit, QStringLiteral("V_CAV"));
        expectBound(*unit, QStringLiteral("V_CAV ") + language);

        // The picture of the supply air over its captions.
        QLabel* caption = in<QLabel>(*unit, "airtemptext_2");
        const QPoint local = caption->rect().center();
        QMouseEvent move(QEvent::MouseMove, caption->mapTo(unit, local), caption->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(unit->windowHandle(), &move);
        EXPECT_TRUE(in<QWidget>(*unit, "pic")->isVisible());
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("unit_supply_air_") + language);

        // The intake-air curve.
        if (auto* intake = in<QCheckBox>(*unit, "SpecialInair"); !intake->isChecked())
            intake->click();
        auto* set = in<QPushButton>(*unit, "SpecialInairSet");
        ASSERT_TRUE(set->isVisible());
        set->click();
        ASSERT_TRUE(in<QWidget>(*unit, "SpecialInairPanel")->isVisible());
        expectBound(*unit, QStringLiteral("SpecialInairPanel ") + language);
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("unit_intake_air_") + language);
        type(*unit, "SpecialInairValue_2", QString::number(typed));
        in<QPushButton>(*unit, "SpecialInairOK")->click();

        // The SFP panel.
        if (auto* detailed = in<QCheckBox>(*unit, "SFPAdvanced"); !detailed->isChecked())
            detailed->click();
        in<QPushButton>(*unit, "SFPAdvancedCom")->click();
        ASSERT_TRUE(in<QWidget>(*unit, "SFPSpec")->isVisible());
        expectBound(*unit, QStringLiteral("SFPSpec ") + language);
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("unit_sfp_") + language);
        in<QPushButton>(*unit, "SpecFanCancel")->click();

        // The loss panel with its fans, and the temperature-rise table of the full flow.
        in<QPushButton>(*unit, "Avanze")->click();
        ASSERT_TRUE(in<QWidget>(*unit, "AdvancedPic")->isVisible());
        expectFits(*unit, QStringLiteral("AdvancedPic"));
        expectBound(*unit, QStringLiteral("AdvancedPic ") + language);
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("unit_losses_") + language);
        type(*unit, "ExhaustFan_EngEff", QStringLiteral("80"));
        in<QToolButton>(*unit, "Look")->click();
        ASSERT_TRUE(in<QWidget>(*unit, "ViewTemp")->isVisible());
        expectBound(*unit, QStringLiteral("ViewTemp ") + language);
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("unit_rise_table_") + language);
        // The full flow in l/s m² × the floor area / 1000 is m³/s of the building.
        const double fullFlow = in(*unit, "invalueMaxFlow")->text().toDouble();
        const double shown = in(*unit, "ViewTempFlow_0")->text().toDouble();
        EXPECT_NEAR(shown, fullFlow * area / 1000, 0.005 * fullFlow * area / 1000 + 0.001)
            << fullFlow << " l/s m² on " << area << " m²";
        // The table opens with the whole pressure drop as friction: the SFP's rise per volume of air, K.
        EXPECT_EQ(in(*unit, "ViewTempPart")->text(), QStringLiteral("100"));
        const double sfp = NumValueOrZero(in(*unit, "ViewTempSFPI")->text());
        EXPECT_NEAR(NumValueOrZero(in<QLabel>(*unit, "ViewTempTemp_0")->text()), sfp * 1000 / 1215.6, 0.0006) << sfp;
        in<QPushButton>(*unit, "ViewTempCancel")->click();
        in<QPushButton>(*unit, "AdvancedOk")->click();

        in<QPushButton>(*unit, "OK_0")->click();
        ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->project().hvac.Kr_SpecialInairV(1, 2), first ? 0.0f : 12.0f) << "before the system window's OK";
        in<QPushButton>(*system, "OK_0")->click();
        EXPECT_FALSE(system->isVisible());
        EXPECT_EQ(app->project().hvac.Kr_SpecialInairV(1, 2), typed);
        EXPECT_NE(app->project().hvac.Kr_SpecialInairI(1, 1), 0);
        EXPECT_EQ(app->project().hvac.Kr_Details(1, 4, 1), 80.0f);
    }
}

// The SFP window edits the unit window that opened it: a second press of "SFP" shows the same window, and
// it closes with its unit window, so that it never writes into a unit window opened anew.
TEST_F(AirUnitPanelsWiring, TheSfpWindowBelongsToItsUnitWindowAndClosesWithIt)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUVkv");
    auto* system = visible<V_VAL>("V_VAL");
    ASSERT_NE(system, nullptr);
    in<QPushButton>(*system, "WorkMode_0")->click();
    auto* unit = visible<V_CAV>("V_CAV");
    ASSERT_NE(unit, nullptr);
    in<QPushButton>(*unit, "SFP_set")->click();
    QWidget* sfp = visible<QWidget>("V_CAV_SFP_12");
    ASSERT_NE(sfp, nullptr);
    in<QPushButton>(*unit, "SFP_set")->click();
    EXPECT_EQ(visible<QWidget>("V_CAV_SFP_12"), sfp);

    in<QPushButton>(*unit, "cancel_0")->click();
    EXPECT_EQ(visible<QWidget>("V_CAV_SFP_12"), nullptr);
    // The unit window opened anew has an SFP window of its own, which writes into it.
    in<QPushButton>(*system, "WorkMode_0")->click();
    unit = visible<V_CAV>("V_CAV");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(visible<QWidget>("V_CAV_SFP_12"), nullptr);
    in<QPushButton>(*unit, "SFP_set")->click();
    sfp = visible<QWidget>("V_CAV_SFP_12");
    ASSERT_NE(sfp, nullptr);
    in<QPushButton>(*sfp, "OK")->click();
    EXPECT_FALSE(sfp->isVisible());
    in<QPushButton>(*unit, "cancel_0")->click();
    in<QPushButton>(*system, "Cancel")->click();
}

}  // namespace
}  // namespace kr7
