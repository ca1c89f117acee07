// The small windows of the regulation check as a user meets them, in Swedish and in English: the
// compact report of the last check from the main menu, the climate-zone question when a climate file
// without zones is read, the regulation text from the construction window and the normal-use window
// from the test-function launcher. Each speaks the chosen language only, fits a 1366 × 768 screen and
// carries its own captions; the report's figures follow the floor area as a hand calculation says.
#include "app/application.h"
#include "app/language_choice_fixture.h"
#include "app/test_function_form.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/construction/bygg_kon.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/regulation/regulation_texts.h"
#include "results/regulation/regulation_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

namespace {

class RegulationScreens : public kr7::testing::LanguageChoosingProgram,
                          public ::testing::WithParamInterface<const char*> {
protected:
    RegulationScreens() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    bool swedish() const { return QString::fromLatin1(GetParam()) == QLatin1String("Svenska"); }

    // The captions the user sees in the window: its title, labels, buttons, group boxes and list entries.
    static QStringList captions(QWidget& w, const QStringList& exempt = {})
    {
        QStringList out{w.windowTitle()};
        for (auto* l : w.findChildren<QLabel*>())
            if (l->isVisibleTo(&w) && !l->property("DataText").toBool() && !exempt.contains(l->objectName()))
                out << l->text();
        for (auto* b : w.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&w))
                out << b->text();
        for (auto* g : w.findChildren<QGroupBox*>())
            if (g->isVisibleTo(&w))
                out << g->title();
        for (auto* c : w.findChildren<QComboBox*>())
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        return out;
    }

    // The window as the user sees it: one language, every text bound, inside the screen; a picture
    // when KR7_SCREENSHOTS names a folder.
    // Texts of the exempt controls may hold Swedish names (the counties of the regulation's zones).
    void look(QWidget& w, const QString& name, const QStringList& exempt = {})
    {
        ASSERT_TRUE(w.isVisible()) << name.toStdString();
        QApplication::processEvents();
        if (!swedish()) {
            QStringList swedishWords;
            for (const QString& text : captions(w, exempt))
                if (text.contains(QRegularExpression(QStringLiteral("[åäöÅÄÖ]"))))
                    swedishWords << text;
            EXPECT_TRUE(swedishWords.isEmpty()) << name.toStdString() << "\n" << swedishWords.join(u'\n').toStdString();
        }
        const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << name.toStdString() << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
        EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
        kr7::testing::SaveScreenGrab(w, name + QStringLiteral("_") + QString::fromLatin1(GetParam()).left(2));
    }

    template <typename T>
    static T* child(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
};

// The compact report: its group headings, captions and units as the program's own, a cooling group
// that adds nothing up that the check never summed, and the figures of the check at two floor areas.
TEST_P(RegulationScreens, TheCompactReportFromTheMenuAtTwoFloorAreas)
{
    chooseLanguage(QString::fromLatin1(GetParam()));
    choose("MNUFile_new1");  // the office, 600 m²
    app->calculate();
    choose("MNUSpecEnergy");
    BBRText13& w = app->regulationWindows().compactReport();
    ASSERT_TRUE(w.isVisible());
    look(w, QStringLiteral("BBRText13"));
    if (swedish()) {
        const QStringList seen = captions(w);
        for (const char* text : {"Värmeenergi", "Radiatorvärme", "Värmning av tilluft", "Varmvatten", "Kylenergi",
                                 "Fjärrkyla", "Egenproducerad kyla", "Fastighetsel", "Kylmaskin vattenkrets",
                                 "Kylmaskin luftkyla", "Extra elförbrukare", "Solceller", "Specifik energianvändning",
                                 "Krav på specifik energianvändning enligt BBR", "Medel-U-värde",
                                 "Krav på medel-u-värde enligt BBR", "Max installerad eleffek för uppvärmning",
                                 "Krav på max installerad eleffekt för värme enligt BBR", "Verksamhets / Hushållsel",
                                 "[kWh/m²]", "[W/m²·°C]", "[kW]", "Skriv ut", "Ok",
                                 "Tidigare version av denna meny finns under Hjälp,Programhantering"})
            EXPECT_TRUE(seen.contains(QString::fromUtf8(text))) << text;
    }
    // The note sends the user to the menu where the earlier edition lies, in English named as the menu bar
    // shows it (the Swedish note is the program's own words, above).
    if (!swedish()) {
        const Texts& t = app->settings().Language();
        const QString menu = WithoutAccessMarks(t.Strings(117)) + QStringLiteral(", ") + WithoutAccessMarks(t.Strings(9350));
        const QLabel* note = w.findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().endsWith(menu)) << note->text().toStdString();
    }
    // No "sum" row under cooling: the check keeps no cooling total of its own.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1_6")), nullptr);

    // The office per m² at 600 and at 2400 m²: the figures per m² of Atemp stay, the power limit of
    // premises (code 310, 320 without size) takes 4.5 kW and 0.025 kW per m² above 130 m² in zone IV,
    // and 0.022 kW per m² for each l/s·m² above 0.35 at the design winter temperature, where the
    // office's air-handling unit runs its hygiene flow of 0.5 l/s per m² by day: 0.15 above.
    struct Seen {
        float specific, heat, um, powerLimit, area, dvutFlow;
        int zone;
    };
    auto read = [&] {
        w.FillData();
        const BBR_Class& r = app->projectSections().CheckedBBR;
        EXPECT_EQ(w.value(QStringLiteral("SpecEnergi"))->text(), TwoDecimals(r.SpecifikEnergi_ÄrVärde));
        EXPECT_EQ(w.value(QStringLiteral("ElVärmeEffekt_Krav"))->text(), TwoDecimals(r.Effekt_MaxInstallerad));
        // The specific energy is heat + district cooling + property electricity (kWh/m², year).
        EXPECT_NEAR(r.SpecifikEnergi_ÄrVärde, r.Värme_ÄrVärde + r.Fjärrkyla_ÄrVärde + r.Fastighetsel_ÄrVärde, 1e-3f);
        return Seen{r.SpecifikEnergi_ÄrVärde, r.Värme_ÄrVärde, r.UM_Ärvärde, r.Effekt_MaxInstallerad,
                    app->project().building.Kr_Totalyta, r.Luftflöde_DVUT_ÄrVärde, r.ZON};
    };
    const Seen small = read();
    ASSERT_EQ(small.area, 600.0f);
    ASSERT_TRUE(ScaleProject(app->project(), 4.0));
    app->calculate();
    const Seen large = read();
    ASSERT_EQ(large.area, 2400.0f);
    ASSERT_EQ(small.zone, large.zone);
    EXPECT_NEAR(large.specific / small.specific, 1.0, 1e-4);
    EXPECT_NEAR(large.heat / small.heat, 1.0, 1e-4);
    EXPECT_NEAR(large.um / small.um, 1.0, 1e-4);
    const float base[4] = {5.5f, 5.0f, 4.5f, 4.5f}, perM2[4] = {0.035f, 0.030f, 0.025f, 0.025f};
    const float perFlow[4] = {0.030f, 0.026f, 0.022f, 0.022f};
    const int z = small.zone - 1;
    ASSERT_FLOAT_EQ(app->project().hvac.Kr_HygienFlow(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(small.dvutFlow, 0.5f);
    EXPECT_FLOAT_EQ(large.dvutFlow, 0.5f);
    EXPECT_NEAR(small.powerLimit, base[z] + perM2[z] * (600 - 130) + perFlow[z] * 0.15 * 600, 1e-3);
    EXPECT_NEAR(large.powerLimit, base[z] + perM2[z] * (2400 - 130) + perFlow[z] * 0.15 * 2400, 1e-3);
    w.close();
}

// Reading a climate file that holds no zones asks for them when the setting says so; the question
// shows its own captions, a zone clicked counts at once and OK keeps whether to ask.
TEST_P(RegulationScreens, TheZoneQuestionWhenAClimateFileHasNoZones)
{
    chooseLanguage(QString::fromLatin1(GetParam()));
    app->settings().GetBBRZone = 1;
    // The older reference climates ("version 2000", climate numbers 0..5) carry no zones: reading one,
    // as opening a project of that climate does, asks.
    choose("MNUFile_new1");
    ASSERT_NE(app->climateTables().Kv_BBRZone2008, 0);  // the start climate holds its zones
    bool asked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QStringLiteral("BBRASK"))
            return;
        poll.stop();
        asked = true;
        look(*modal, QStringLiteral("BBRASK"));
        if (swedish()) {
            const QStringList seen = captions(*modal);
            for (const char* text : {"Välj tillhörande zon för BBR beräkning",
                                     "Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil",
                                     "Zonindelning enligt BBR 2006", "Zonindelning enligt BBR 2008", "ZON 1", "ZON 2",
                                     "ZON 3", "Ok", "Hoppa över"})
                EXPECT_TRUE(seen.contains(QString::fromUtf8(text))) << text;
        }
        child<QRadioButton>(*modal, QStringLiteral("BBR2008_Option_2"))->click();
        child<QPushButton>(*modal, QStringLiteral("Command2"))->click();
    });
    // The build makes the older climates' files (klm under the climate folder).
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/klm")));
    const QDir here(QDir(data).filePath(QStringLiteral("Climate/klm")));
    ASSERT_TRUE(QDir().mkpath(here.path()));
    ASSERT_TRUE(QFile::copy(shipped.filePath(QStringLiteral("Goteborg.klm")), here.filePath(QStringLiteral("Goteborg.klm"))));
    poll.start();
    app->project().kv.Kr_ClimateSite = 2;
    std::int32_t site = 2;
    app->readClimateFile(site);
    poll.stop();
    ASSERT_EQ(app->climate().SiteNr, 2) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(asked);
    EXPECT_EQ(app->climateTables().Kv_BBRZone2008, 3);
    EXPECT_EQ(app->settings().GetBBRZone, 1);
}

// The regulation text from the construction window's button, one topic at a time.
TEST_P(RegulationScreens, TheRegulationTextFromTheConstructionWindow)
{
    chooseLanguage(QString::fromLatin1(GetParam()));
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    child<QPushButton>(construction, QStringLiteral("bbrview"))->click();
    BBR& w = app->regulationWindows().regulationText();
    look(w, QStringLiteral("BBR"), {QStringLiteral("TextImage_0"), QStringLiteral("TextImage_1")});
    if (swedish()) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("BBR 2006:12"));
        EXPECT_EQ(child<QComboBox>(w, QStringLiteral("SelText"))->itemText(3),
                  QStringLiteral("Beäkning av genomsnittligt värmegenomgångskoefficient"));
    }
    w.close();
    construction.close();
}

// The normal-use window from the test-function launcher: its month names, the office's person heat
// worked out by hand at two floor areas (per m² the same), and a number too large to hold refused.
TEST_P(RegulationScreens, TheNormalUseWindowFromTheLauncher)
{
    chooseLanguage(QString::fromLatin1(GetParam()));
    choose("MNUFile_new1");
    // The launcher's button "BEN (Under utveckling, internt)".
    QPushButton* button = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_14"));
    ASSERT_NE(button, nullptr);
    button->click();
    BEN_Form& w = app->regulationWindows().normalUse();
    ASSERT_TRUE(w.isVisible());
    auto* tabs = child<QTabWidget>(w, QStringLiteral("Närvaro"));
    tabs->setCurrentIndex(1);
    look(w, QStringLiteral("BEN_Form"));
    tabs->setCurrentIndex(3);
    look(w, QStringLiteral("BEN_Form_hotwater"));
    if (swedish()) {
        const char* const months[12] = {"Jan", "Feb", "Mars", "Apr", "Maj", "Juni", "Juli", "Aug", "Sep", "Okt", "Nov", "Dec"};
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(child<QLabel>(w, QStringLiteral("FTBC_%1").arg(m))->text(), QString::fromUtf8(months[m]));
    }

    // "Kontor": N = A / 20, P = 108 N W, winter weekday 9 h of 24: V3 = 9 P / 24; 47 weeks of work: the
    // summer weekday (52 - 47) V3 / 26; day share 40 %: 40 / 50 / A × V3 W/m² by day, 60 / 50 / A × V3
    // by night. 600 m²: N 30, V3 1215 W, 1.62 and 2.43 W/m²; 2400 m²: N 120, V3 4860 W, the same W/m².
    for (const float area : {600.0f, 2400.0f}) {
        app->project().building.Kr_Totalyta = area;
        child<QComboBox>(w, QStringLiteral("BType"))->setCurrentIndex(0);
        child<QComboBox>(w, QStringLiteral("BType"))->setCurrentIndex(2);
        child<QLineEdit>(w, QStringLiteral("PersonDygnsFördelning_0"))->setText(QStringLiteral("40"));
        const double N = area / 20, V3 = 9 * 108 * N / 24;
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_7"))->text(), TwoDecimals(N));
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_16"))->text(), TwoDecimals(V3));
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_10"))->text(), TwoDecimals(5 * V3 / 26));
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_19"))->text(), TwoDecimals(1.62));
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_12"))->text(), TwoDecimals(2.43));
    }

    // Dwellings: a count too large to hold reads as nothing while typed and is refused on OK.
    child<QComboBox>(w, QStringLiteral("BType"))->setCurrentIndex(0);
    child<QLineEdit>(w, QStringLiteral("AntalLägenheter_3"))->setText(QStringLiteral("2"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_7"))->text(), TwoDecimals(4.36));
    child<QLineEdit>(w, QStringLiteral("AntalLägenheter_2"))->setText(QStringLiteral("1e400"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("AntalPersoner_7"))->text(), TwoDecimals(4.36));
    prompt.clear();
    child<QPushButton>(w, QStringLiteral("Command1"))->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(app->settings().Language().Strings(6340)))
        << prompt.messages().last().toStdString();
    EXPECT_FALSE(app->projectSections().CurrentBBR.BEN.Active());
    w.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, RegulationScreens, ::testing::Values("Svenska", "English"));

}  // namespace
