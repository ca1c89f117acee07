// A number means the same in every locale and every window: what a window shows in its boxes is what
// an OK with no edit gives back, under the Swedish (decimal comma, a no-break space between thousands),
// English (decimal point, a comma between thousands), German and C locales and in both of the program's
// languages, and a project saved under one locale calculates alike under another.
//
// The test runs under the locale of its process (the test command runs it under C, sv_SE.UTF-8 and
// en_US.UTF-8) and types the numbers as a user of that locale; the locale of a later day, under which the
// project is opened again, is the default locale that the boxes write in (QLocale()).
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/bygg_kon.h"
#include "input/ground/ground_window.h"
#include "input/internal_gains/user.h"
#include "input/schedules/power_sche.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "model/schedules/shema_grupp.h"
#include "project/services/project_scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>

#include <array>
#include <cstdio>

namespace kr7 {
namespace {

// The locales of the days after: Swedish, English, German (a point between thousands) and C.
std::array<QLocale, 4> LaterDays()
{
    return {QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
}

// Gives the default locale back when the test ends, also on a failed assertion.
struct DefaultLocaleKept {
    QLocale before;
    ~DefaultLocaleKept() { QLocale::setDefault(before); }
};

class NumbersInEveryLocale : public testing::WiredProgram {
protected:
    // With the heat-plant library: a new project's production unit has its figures, and kr7calc calculates it.
    NumbersInEveryLocale() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    void useLanguage(const char* name)
    {
        app->settings().setDefinedLanguage(QString::fromLatin1(name), prompt);
        app->mainWindow().MDIForm_Activate();
    }
    // A new office (600 m²), the project of the round before given up.
    void newOffice()
    {
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
    }
    GroundWindow* openGround()
    {
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        EXPECT_TRUE(construction.isVisible());
        construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
        GroundWindow* ground = construction.groundWindow();
        EXPECT_TRUE(ground && ground->isVisible());
        return ground;
    }
    // OK of the ground window and of the construction window, as the user leaves them.
    void okGround(GroundWindow* ground)
    {
        ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
        EXPECT_FALSE(ground->isVisible()) << prompt.messages().join(u'|').toStdString();
        app->buildingConstruction().findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_FALSE(app->buildingConstruction().isVisible()) << prompt.messages().join(u'|').toStdString();
    }
    static QLineEdit* field(GroundWindow* ground, int i)
    {
        return ground->findChild<QLineEdit*>(QStringLiteral("bvarde_%1").arg(i));
    }
    // Slab and basement walls of the ground construction window: the walls above and below ground switched on.
    void typeGround(GroundWindow* ground, const char* slab, const char* above, const char* below)
    {
        field(ground, 0)->setText(kr7::testing::InLocale(slab));
        field(ground, 2)->setText(kr7::testing::InLocale("0.125"));
        field(ground, 3)->setText(kr7::testing::InLocale("-2.5"));
        if (QLineEdit* air = field(ground, 4))
            air->setText(kr7::testing::InLocale("0.35"));
        if (!above)
            return;
        ground->findChild<QCheckBox*>(QStringLiteral("Groundconstruction_UpperWall"))->setChecked(true);
        field(ground, 6)->setText(kr7::testing::InLocale(above));
        field(ground, 5)->setText(kr7::testing::InLocale("0.3"));
        ground->findChild<QCheckBox*>(QStringLiteral("Groundconstruction_LowerWall"))->setChecked(true);
        field(ground, 7)->setText(kr7::testing::InLocale(below));
        field(ground, 8)->setText(kr7::testing::InLocale("0.25"));
    }
    void useGroundConstructionWindow()
    {
        QFile marker(QDir(root.path()).filePath(QString::fromLatin1(ExploringMarkerFile)));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }
    // The slab and walls the project holds.
    std::array<float, 8> groundValues() const
    {
        const auto& base = app->project().envelope.ProjectEnvelope.Base;
        return {base.GroundSlab.Area,       base.GroundSlab.Uval,     base.GroundSlab.GroundTemp,
                base.GroundSlab.AirInfluence, base.Basement.Outdoor.Area, base.Basement.Outdoor.Uval,
                base.Basement.Ground.Area,  base.Basement.Ground.Uval};
    }
    // The year's space heating of the building, kWh (radiators and heating coils, as kr7calc gives it).
    double spaceHeatingKwh() const
    {
        const ResultatClass& r = app->resultSets().CalcResult;
        return (double(r.HeatRad()->Ene(0)) + double(r.HeatBatt()->Ene(0))) * app->project().building.Kr_Totalyta / 1000.0;
    }
};

// Both ground windows show the slab, the temperature under it and the basement walls in the decimal sign
// of the day's locale and without a thousands separator, and OK with no edit gives the same values back,
// on every later day whatever its locale and in both languages: 1185.25 m² never comes back as 1.18525
// (a thousands comma read as the decimal sign) and -2.5 °C is never refused for its Swedish minus sign.
TEST_F(NumbersInEveryLocale, TheGroundWindowsGiveBackWhatTheyShowUnderEveryLocaleAndLanguage)
{
    DefaultLocaleKept kept;
    for (const bool groundConstruction : {false, true}) {
        if (groundConstruction)
            useGroundConstructionWindow();
        for (const char* language : {"SVENSKA", "ENGLISH"}) {
            SCOPED_TRACE(std::string(language) + (groundConstruction ? " ground construction" : " slab on ground"));
            QLocale::setDefault(QLocale::system());
            useLanguage(language);
            newOffice();
            GroundWindow* ground = openGround();
            ASSERT_NE(ground, nullptr);
            ASSERT_EQ(dynamic_cast<Kon_base_2*>(ground) != nullptr, groundConstruction);
            typeGround(ground, "1185.25", groundConstruction ? "1200.75" : nullptr, "1500.5");
            okGround(ground);
            const std::array<float, 8> typed = groundValues();
            EXPECT_FLOAT_EQ(typed[0], 1185.25f);
            EXPECT_FLOAT_EQ(typed[1], 0.125f);
            EXPECT_FLOAT_EQ(typed[2], -2.5f);
            EXPECT_FLOAT_EQ(typed[3], 0.35f);
            if (groundConstruction) {
                // The two rows hold 1200.75 and 1500.5 m²: 2701.25 m² of basement walls, by hand.
                EXPECT_FLOAT_EQ(typed[4] + typed[6], 2701.25f);
            }
            for (const QLocale& day : LaterDays()) {
                SCOPED_TRACE(day.name().toStdString());
                QLocale::setDefault(day);
                prompt.clear();
                ground = openGround();
                ASSERT_NE(ground, nullptr);
                EXPECT_EQ(field(ground, 0)->text(), kr7::testing::InLocale("1185.25", day));
                EXPECT_EQ(field(ground, 2)->text(), kr7::testing::InLocale("0.125", day));
                EXPECT_EQ(field(ground, 3)->text(), kr7::testing::InLocale("-2.5", day));
                if (groundConstruction) {
                    EXPECT_EQ(field(ground, 6)->text(), kr7::testing::InLocale("1200.75", day));
                    EXPECT_EQ(field(ground, 7)->text(), kr7::testing::InLocale("1500.5", day));
                }
                okGround(ground);
                EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
                EXPECT_EQ(groundValues(), typed);
            }
        }
    }
}

// The worst case the readers found: the same keystrokes under Swedish and English, a slab of 1185 m² and
// basement walls of 1200 m² above and 1500 m² below ground, reopened another day under another locale
// and confirmed with no edit. The ground area stays 3885 m² (1185 + 1200 + 1500, by hand) and the year's
// space heating and BBR figure stay as they were, at 600, 2400 and 3000 m² of floor; before, an English
// day read the boxes "1,185", "1,200", "1,500" as 1.185, 1.2 and 1.5 m² (3.885 m²) and the heating of the
// 3000 m² office fell from 166 559 to 94 086 kWh.
TEST_F(NumbersInEveryLocale, TheSameKeystrokesGiveTheSameGroundAndHeatOnADayOfAnotherLocale)
{
    DefaultLocaleKept kept;
    useGroundConstructionWindow();
    for (const double factor : {1.0, 4.0, 5.0}) {
        QLocale::setDefault(QLocale::system());
        newOffice();
        ASSERT_TRUE(ScaleProject(app->project(), factor));
        const double area = app->project().building.Kr_Totalyta;
        SCOPED_TRACE(area);
        GroundWindow* ground = openGround();
        ASSERT_NE(ground, nullptr);
        typeGround(ground, "1185", "1200", "1500");
        okGround(ground);
        choose("MNU_recalc");
        const float groundArea = app->project().building.Kr_Base(0);
        EXPECT_FLOAT_EQ(groundArea, 3885.0f);
        const double heating = spaceHeatingKwh();
        ASSERT_GT(heating, 0.0);
        for (const QLocale& day : LaterDays()) {
            SCOPED_TRACE(day.name().toStdString());
            QLocale::setDefault(day);
            ground = openGround();
            ASSERT_NE(ground, nullptr);
            okGround(ground);
            choose("MNU_recalc");
            EXPECT_FLOAT_EQ(app->project().building.Kr_Base(0), groundArea);
            EXPECT_DOUBLE_EQ(spaceHeatingKwh(), heating);
            std::printf("%.0f m2 of floor, %s: ground %.1f m2 (hand 3885, ratio %.6f), space heating %.0f kWh "
                        "(%.1f kWh/m2 of floor), ratio to the day it was typed %.6f\n",
                        area, qPrintable(day.name()), double(app->project().building.Kr_Base(0)),
                        double(app->project().building.Kr_Base(0)) / 3885.0, spaceHeatingKwh(), spaceHeatingKwh() / area,
                        spaceHeatingKwh() / heating);
        }
    }
}

// A project saved under the locale of the test, with numbers typed as its user types them, gives kr7calc
// the same year figures under C, Swedish and English: the file holds its numbers in the program's own
// form, not in the locale's.
TEST_F(NumbersInEveryLocale, AProjectSavedUnderOneLocaleCalculatesAlikeUnderEvery)
{
    useGroundConstructionWindow();
    newOffice();
    GroundWindow* ground = openGround();
    ASSERT_NE(ground, nullptr);
    typeGround(ground, "1185.25", "1200.75", "1500.5");
    okGround(ground);
    const QString path = QDir(root.path()).filePath(QStringLiteral("typed.kr7"));
    app->saveProjectTo(path);
    ASSERT_TRUE(QFile::exists(path));
    QJsonObject first;
    for (const char* locale : {"C", "sv_SE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
        run.setProcessEnvironment(env);
        run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {path});
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const QByteArray printed = run.readAllStandardOutput();
        const QJsonObject out = QJsonDocument::fromJson(printed).object();
        const QJsonObject year = out.value(QStringLiteral("year_kwh")).toObject();
        ASSERT_FALSE(year.isEmpty()) << printed.left(300).toStdString() << run.readAllStandardError().left(300).toStdString();
        EXPECT_GT(year.value(QStringLiteral("space_heating")).toDouble(), 0.0);
        if (first.isEmpty())
            first = year;
        EXPECT_EQ(year, first);
    }
}

// The building window's boxes (the program's number fields) show the floor area and the volume in the
// decimal sign of the day's locale, and its OK with no edit keeps them: 1234.5 m² and 3456.75 m³.
TEST_F(NumbersInEveryLocale, TheBuildingWindowGivesBackWhatItShows)
{
    DefaultLocaleKept kept;
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        QLocale::setDefault(QLocale::system());
        useLanguage(language);
        newOffice();
        choose("MNUBuilding_kon");
        Bygg_kon& window = app->buildingConstruction();
        ASSERT_TRUE(window.isVisible());
        window.findChild<QLineEdit*>(QStringLiteral("totyta"))->setText(kr7::testing::InLocale("1234.5"));
        window.findChild<QLineEdit*>(QStringLiteral("voltext"))->setText(kr7::testing::InLocale("3456.75"));
        window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        ASSERT_FALSE(window.isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 1234.5f);
        EXPECT_FLOAT_EQ(app->project().building.Kr_VOLYM, 3456.75f);
        for (const QLocale& day : LaterDays()) {
            SCOPED_TRACE(day.name().toStdString());
            QLocale::setDefault(day);
            prompt.clear();
            choose("MNUBuilding_kon");
            EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("totyta"))->text(), kr7::testing::InLocale("1234.5", day));
            EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("voltext"))->text(), kr7::testing::InLocale("3456.75", day));
            window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            ASSERT_FALSE(window.isVisible()) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
            EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 1234.5f);
            EXPECT_FLOAT_EQ(app->project().building.Kr_VOLYM, 3456.75f);
        }
    }
}

// A schedule's value box shows 1200.5 W/m² without a thousands separator in the day's locale, and a
// one-digit edit of what it shows gives 1250.5 (not the 1.25 of "1,250" read with a decimal comma); the
// value reaches the project's schedule set through the editor's and the internal gains' OK, and the
// editor opened again shows it as it was edited.
TEST_F(NumbersInEveryLocale, AScheduleValueComesBackAsShownAndAsEdited)
{
    DefaultLocaleKept kept;
    for (const QLocale& day : LaterDays()) {
        SCOPED_TRACE(day.name().toStdString());
        QLocale::setDefault(day);
        newOffice();
        choose("MNUBuilding_user");
        User& gains = app->internalGains();
        ASSERT_TRUE(gains.isVisible());
        // The schedule goes to the room type shown: the building is split into two and the second shown.
        control<QPushButton>(gains, QStringLiteral("Command1"))->click();
        control<QLineEdit>(gains, QStringLiteral("Rumstypsnr"))->setText(QStringLiteral("2"));
        control<QLineEdit>(gains, QStringLiteral("bvarde_0"))->setText(QStringLiteral("10"));
        control<QLineEdit>(gains, QStringLiteral("bvarde_1"))->setText(QStringLiteral("1"));
        control<QPushButton>(gains, QStringLiteral("tid_0"))->click();
        PowerSche& editor = app->scheduleEditor();
        ASSERT_TRUE(editor.isVisible());
        auto typeIn = [&editor](const QString& text) {
            QLineEdit* value = control<QLineEdit>(editor, QStringLiteral("eff_l_1"));
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(value, &in);
            value->setText(text);
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(value, &out);
        };
        auto shown = [&editor] { return control<QLineEdit>(editor, QStringLiteral("eff_l_1"))->text(); };
        typeIn(kr7::testing::InLocale("1200.5", day));
        EXPECT_EQ(shown(), kr7::testing::InLocale("1200.5", day));
        // One digit changed in what the box shows.
        QString edited = shown();
        edited[2] = u'5';
        typeIn(edited);
        EXPECT_EQ(shown(), kr7::testing::InLocale("1250.5", day));
        control<QPushButton>(editor, QStringLiteral("Ok"))->click();
        control<QPushButton>(gains, QStringLiteral("OK_knapp"))->click();
        EXPECT_FALSE(gains.isVisible()) << prompt.messages().join(u'|').toStdString();
        ShemaGrupp& set = app->scheduleSet();
        ASSERT_NE(set.ExistShema(1, 1, 1, 2), 0);
        EXPECT_FLOAT_EQ(set.LShema(prompt, app->settings().Language(), 1, 1, 1, 2)->Mat(1, 1), 1250.5f);
        // Opened again: the value as it was edited, and the editor's OK with no edit keeps it.
        choose("MNUBuilding_user");
        control<QLineEdit>(gains, QStringLiteral("Rumstypsnr"))->setText(QStringLiteral("2"));
        control<QPushButton>(gains, QStringLiteral("tid_0"))->click();
        ASSERT_TRUE(editor.isVisible());
        EXPECT_EQ(shown(), kr7::testing::InLocale("1250.50", day));
        control<QPushButton>(editor, QStringLiteral("Ok"))->click();
        control<QPushButton>(gains, QStringLiteral("OK_knapp"))->click();
        EXPECT_FLOAT_EQ(set.LShema(prompt, app->settings().Language(), 1, 1, 1, 2)->Mat(1, 1), 1250.5f);
    }
}

}  // namespace
}  // namespace kr7
