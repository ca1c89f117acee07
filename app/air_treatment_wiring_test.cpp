#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"

#include "input/air_treatment/air_treatment_windows.h"
#include "input/air_treatment/hum_in_air.h"
#include "input/air_treatment/hvac_show_air_flow.h"
#include "core/numbers/number_format.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include "core/ui/test_window_texts.h"

#include <functional>

namespace kr7 {
namespace {

class AirTreatmentWiring : public testing::WiredProgram {
protected:
    // Chooses the climate menu's latent cooling entry and works the modal window it opens.
    void latentCool(const std::function<void(QWidget&)>& work)
    {
        bool worked = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            worked = true;
            work(*w);
            // A refused value leaves the window open: it goes with its Cancel.
            if (w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        choose("MNULatentCool");
        EXPECT_TRUE(worked);
    }
    static void own(QWidget& w, const QString& value)
    {
        w.findChild<QRadioButton*>(QStringLiteral("OptionD_2"))->setChecked(true);
        w.findChild<QLineEdit*>(QStringLiteral("OptionDvalue"))->setText(value);
    }
};

TEST_F(AirTreatmentWiring, TheLatentCoolingEntrySetsTheClimatesFactor)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNULatentCool"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;

    // OK stores the humid factor.
    latentCool([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("OptionD_1"))->setChecked(true);
        w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    EXPECT_FLOAT_EQ(app->climate().Fuktkompensering, 0.7f);

    // Cancel keeps it.
    latentCool([](QWidget& w) {
        own(w, QStringLiteral("2"));
        w.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    EXPECT_FLOAT_EQ(app->climate().Fuktkompensering, 0.7f);

    // An own value that is no number, or more than the factor holds, is refused with a message and
    // changes nothing.
    for (const char* bad : {"abc", "1e40"}) {
        const qsizetype shown = prompt.messages().size();
        latentCool([bad](QWidget& w) {
            own(w, QString::fromLatin1(bad));
            w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        EXPECT_GT(prompt.messages().size(), shown) << bad;
        EXPECT_FLOAT_EQ(app->climate().Fuktkompensering, 0.7f) << bad;
    }

    // An own value has no limits: one below 0 or above 10 is taken as typed. The factor belongs to the
    // climate, so the project is not stamped.
    for (const auto& [typed, factor] : {std::pair{"-1", -1.0f}, std::pair{"11", 11.0f}, std::pair{"0,5", 0.5f}}) {
        latentCool([typed](QWidget& w) {
            own(w, QString::fromLatin1(typed));
            w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        EXPECT_FLOAT_EQ(app->climate().Fuktkompensering, factor) << typed;
    }
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

TEST_F(AirTreatmentWiring, TheMoistureWindowOpensFromTheClimateMenuAndStoresNothing)
{
    choose("MNUFile_new1");
    // The type building's climate has humidity data: the climate menu offers the window.
    ASSERT_EQ(app->climateTables().Kv_HumidityDataOk, 1);
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("mnuHumValues"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    const double stamp = app->activeProject().ChangeStamp;
    choose("mnuHumValues");
    HumInAir& w = app->airTreatment().humInAir();
    ASSERT_TRUE(w.isVisible());
    // The ratio of the climate's hours stands beside its heading.
    ASSERT_TRUE(w.result().ratio.has_value());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label4"))->text().endsWith(Format(*w.result().ratio, QStringLiteral("0.000"))));
    // A point outside the climate's table is refused, and OK leaves the project as it was.
    w.findChild<QLineEdit*>(QStringLiteral("LookPointFukt_Text"))->setText(QStringLiteral("150"));
    EXPECT_FALSE(w.result().look.has_value());
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

TEST_F(AirTreatmentWiring, TheMoistureWindowStaysInFrontOfTheMainWindowInTheUsersLanguage)
{
    choose("MNUFile_new1");
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("mnuHumValues");
        HumInAir& w = app->airTreatment().humInAir();
        ASSERT_TRUE(w.isVisible());
        // Owned by the main window, so the window manager keeps it above it.
        EXPECT_EQ(w.window()->parentWidget(), &app->mainWindow());
        EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
            << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768);
        testing::SaveScreenGrab(w, QStringLiteral("moisture_%1").arg(QLatin1String(language)));
        // A look point too large for a number leaves the figures as they stand and stops nothing.
        const double ratio = *w.result().ratio;
        w.findChild<QLineEdit*>(QStringLiteral("LookPointTemp_Text"))->setText(QStringLiteral("1e400"));
        EXPECT_EQ(*w.result().ratio, ratio);
        EXPECT_TRUE(w.result().look.has_value());
        w.findChild<QLineEdit*>(QStringLiteral("LookPointTemp_Text"))->setText(QStringLiteral("30"));
        w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(AirTreatmentWiring, TheAirFlowProfileFollowsEveryCalculation)
{
    choose("MNUFile_new1");
    choose("MNU_FlowProfil");
    HVAC_ShowAirFlow& view = app->airTreatment().airFlowView();
    ASSERT_TRUE(view.isVisible());
    // The type building's unit moves air: the view draws its curves.
    const int drawn = view.drawings;
    EXPECT_GT(drawn, 0);
    EXPECT_GT(view.axis().top, 0);
    app->mainModule().hooks.calculate();
    EXPECT_GT(view.drawings, drawn);
    // A closed view is not drawn.
    view.close();
    const int closed = view.drawings;
    app->mainModule().hooks.calculate();
    EXPECT_EQ(view.drawings, closed);
}

class AirTreatmentLanguage : public testing::LanguageChoosingProgram {};

// The moisture window and the air-flow profile view stay open beside the main window, whose options
// window may meanwhile choose the other language: what they put together from texts and figures (the
// ratio and look-point lines, the profile's titles and legend) then speaks it too, not only the captions.
TEST_F(AirTreatmentLanguage, TheOpenMoistureWindowAndProfileViewFollowAnotherLanguage)
{
    for (const char* first : {"Svenska", "English"}) {
        const QString other = QLatin1String(first) == QLatin1String("Svenska") ? QStringLiteral("English")
                                                                                : QStringLiteral("Svenska");
        chooseLanguage(QString::fromLatin1(first));
        choose("MNUFile_new1");
        choose("mnuHumValues");
        HumInAir& w = app->airTreatment().humInAir();
        ASSERT_TRUE(w.isVisible());
        choose("MNU_FlowProfil");
        HVAC_ShowAirFlow& view = app->airTreatment().airFlowView();
        ASSERT_TRUE(view.isVisible());
        const QImage before = view.Graf().picture().copy();

        chooseLanguage(other);
        const Texts& texts = app->settings().Language();
        ASSERT_TRUE(w.isVisible());
        const QString ratio = w.findChild<QLabel*>(QStringLiteral("Label4"))->text();
        EXPECT_TRUE(ratio.startsWith(texts.Strings(6725))) << ratio.toStdString();
        for (const char* name : {"Label_2", "Label7"}) {
            const QString line = w.findChild<QLabel*>(QString::fromLatin1(name))->text();
            EXPECT_TRUE(line.startsWith(texts.Strings(QLatin1String(name) == QLatin1String("Label7") ? 6735 : 6730)))
                << name << ": " << line.toStdString();
        }
        EXPECT_TRUE(testing::UnboundTexts(w, texts).isEmpty()) << testing::UnboundTexts(w, texts).join(u'|').toStdString();
        // The same flows, drawn again with the titles and legend of the language chosen now.
        ASSERT_TRUE(view.isVisible());
        EXPECT_NE(view.Graf().picture(), before);
        w.close();
        view.close();
    }
}

}  // namespace
}  // namespace kr7
