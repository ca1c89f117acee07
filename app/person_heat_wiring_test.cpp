// The heat of one person chosen from the list of activities, followed in the running program through
// the calculation to the view of the person and solar heat, at two floor areas.
#include "app/test_function_form.h"
#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"
#include "core/numbers/num_value.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "input/schedules/per_list.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace kr7 {
namespace person_heat_wiring_test {

using PersonHeat = kr7::testing::WiredProgram;

// The number of a line of the view ("Dag-tid: 10,4 kWh/m2").
double shownKWhPerM2(const QWidget& view, const char* name)
{
    const auto* l = view.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(l, nullptr) << name;
    if (!l)
        return -1;
    EXPECT_TRUE(l->text().endsWith(QStringLiteral(" kWh/m2"))) << l->text().toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(-?[0-9]+(?:[.,][0-9]+)?) kWh/m2$")).match(l->text());
    return m.hasMatch() ? NumValueOrZero(m.captured(1)) : -1;
}

// Persons given as a number: 19 persons from 08:00 to 17:00 in the one room type, none at night.
// By hand, the day part (08:00-18:00, 600 minutes) holds 19 x 540 / 600 = 17.1 persons on average; each
// gives off the heat chosen in the list, so the persons' power by day is 17.1 x W / A W per m² of floor
// (A the floor area), and none by night. Over the year's 3650 day-part and 5110 night-part hours, after
// the heat storage's exchange between the parts, that is the heat of the view in kWh per m² of floor.
TEST_F(PersonHeat, TheChosenHeatReachesThePersonHeatOfTheCalculationPerSquareMetreOfFloor)
{
    app->settings().Language().DefinedLanguage = QStringLiteral("SVENSKA");
    choose("MNUFile_new1");
    ProjectModel& project = app->project();
    project.kr.USERDAY = 0;
    project.kr.HVACDAY = 0;
    project.kr.Lv_PersonAntal = 1;
    project.lv.Ll_Max_rumstyper = 1;
    project.lv.Lv_diff_area(1) = 100;
    for (int d = 1; d <= 2; ++d)
        project.lv.LI_Different_in_Year(d, 2, 1) = 0;
    Shema persons;
    persons.Ntal = 2;
    const float points[4][2] = {{0, 0}, {480, 19}, {1020, 0}, {1440, 0}};
    for (int i = 0; i < 4; ++i) {
        persons.Mat(i, 0) = points[i][0];
        persons.Mat(i, 1) = points[i][1];
    }
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 2, 1, 1, persons));

    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        project.building.Kr_Totalyta = area;
        // The heat of the second activity of the list; its OK calculates the project.
        choose("MNUEdit_percalc");
        PerList& list = app->perList();
        ASSERT_TRUE(list.isVisible());
        auto* heat = list.findChild<QListWidget*>(QStringLiteral("List_1"));
        ASSERT_TRUE(heat && heat->count() > 1);
        heat->setCurrentRow(1);
        emit heat->itemClicked(heat->item(1));
        const double W = NumValueOrZero(heat->item(1)->text().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), 0, 0));
        ASSERT_GT(W, 0);
        list.findChild<QPushButton*>(QStringLiteral("OK_knapp_0"))->click();
        ASSERT_FALSE(list.isVisible());
        EXPECT_FLOAT_EQ(project.kr.Lv_PersonVärmeValue, float(W));

        choose("MNU_TESTNEW");
        app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_20"))->click();
        QWidget* view = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Persol") && w->isVisible())
                view = w;
        ASSERT_NE(view, nullptr);
        // The calculation keeps the share e of the day part's surplus over the night part in the day
        // part and moves the share t of it, over the night part's 1.4 times longer hours, into the night
        // part (the building's heat storage).
        const double e = app->runTables().Pv_StoreEfficiency;
        const double t = app->runTables().Pv_StoreLossShare;
        ASSERT_GT(e, 0);
        const double personsByDay = 17.1 * W / area;  // W/m² of floor
        const double dayHand = e * personsByDay * 3650 / 1000;
        const double nightHand = t * personsByDay / 1.4 * 5110 / 1000;
        const double day = shownKWhPerM2(*view, "Tr_3");
        const double night = shownKWhPerM2(*view, "Tr_4");
        // One decimal is shown: within half of it of the hand figure.
        EXPECT_NEAR(day, dayHand, 0.05 + 1e-6) << "ratio " << day / dayHand;
        EXPECT_NEAR(night, nightHand, 0.05 + 1e-6) << "ratio " << night / nightHand;
        EXPECT_NEAR(shownKWhPerM2(*view, "Tr_5"), dayHand + nightHand, 0.05 + 1e-6);
        // Unrounded, the calculation's year table holds the hand figures in Wh/m² of floor.
        const auto& year = app->runTables().freeHeat.Kr_FreeHeatYear;
        const int u = app->uiState().USERDAY_I;
        EXPECT_NEAR(year(u, 4, 1) / 1000, dayHand, 1e-3 * dayHand);
        EXPECT_NEAR(year(u, 4, 2) / 1000, nightHand, 1e-3 * nightHand);
        std::printf("person heat at %g m2: day %.4f / hand %.4f, night %.4f / hand %.4f kWh/m2 (e %.2f, t %.2f)\n", area,
                    year(u, 4, 1) / 1000, dayHand, year(u, 4, 2) / 1000, nightHand, e, t);
        view->close();
    }
}

// Persons given as a number in a building of two room types, the second of which has no floor (share 0,
// which the window accepts) and a persons' schedule of its own, 5 persons all day. Calculating from the
// menu runs through: the second room type holds no persons, so the persons' power is that of the first's
// 10 persons of 80 W by day (none at night) over the whole floor, 800 / A W per m² of floor by day (A the
// floor area), and the year's person heat follows as in the test above.
TEST_F(PersonHeat, PersonsCountedInARoomTypeWithoutFloorStillLetTheProjectCalculate)
{
    choose("MNUFile_new1");
    ProjectModel& project = app->project();
    project.kr.USERDAY = 0;
    project.kr.HVACDAY = 0;
    project.kr.Lv_PersonAntal = 1;
    project.kr.Lv_PersonVärmeValue = 80;
    project.lv.Ll_Max_rumstyper = 2;
    project.lv.Lv_diff_area(1) = 100;
    project.lv.Lv_diff_area(2) = 0;
    for (int r = 1; r <= 2; ++r)
        for (int d = 1; d <= 2; ++d) {
            project.lv.LI_Different_in_Year(d, 2, r) = 0;
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    project.lv.Lv_Load(d, 5, p, s, r) = r == 1 && p == 1 ? 10 : 0;
                    project.lv.Lv_SamEne(d, 2, p, s, r) = 1;
                    project.lv.Lv_SamEff(d, 2, p, s, r) = 1;
                }
        }
    Shema persons;
    persons.Ntal = 0;
    persons.Mat(0, 0) = 0;
    persons.Mat(0, 1) = 5;
    persons.Mat(1, 0) = 1440;
    persons.Mat(1, 1) = 5;
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 2, 1, 2, persons));

    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        project.building.Kr_Totalyta = area;
        prompt.clear();
        choose("MNU_recalc");
        EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
        const double e = app->runTables().Pv_StoreEfficiency;
        const double t = app->runTables().Pv_StoreLossShare;
        ASSERT_GT(e, 0);
        const double personsByDay = 800.0 / area;  // W/m² of floor
        const double dayHand = e * personsByDay * 3650 / 1000;
        const double nightHand = t * personsByDay / 1.4 * 5110 / 1000;
        const auto& year = app->runTables().freeHeat.Kr_FreeHeatYear;
        const int u = app->uiState().USERDAY_I;
        EXPECT_NEAR(year(u, 4, 1) / 1000, dayHand, 1e-3 * dayHand) << "ratio " << year(u, 4, 1) / 1000 / dayHand;
        EXPECT_NEAR(year(u, 4, 2) / 1000, nightHand, 1e-3 * nightHand) << "ratio " << year(u, 4, 2) / 1000 / nightHand;
        std::printf("counted persons, room type without floor, at %g m2: day %.4f / hand %.4f, night %.4f / hand %.4f "
                    "kWh/m2\n",
                    area, year(u, 4, 1) / 1000, dayHand, year(u, 4, 2) / 1000, nightHand);
    }
}

using PersonHeatLanguage = kr7::testing::LanguageChoosingProgram;

// The view of person and solar heat, left open while the user chooses another language, reads its lines
// in the new language at once, with the figures it showed.
TEST_F(PersonHeatLanguage, TheViewOpenOverASwitchSpeaksTheNewLanguage)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNU_TESTNEW");
    app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_20"))->click();
    QWidget* view = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Persol") && w->isVisible())
            view = w;
    ASSERT_NE(view, nullptr);
    const auto line = [view](const char* name) { return view->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    const QString swedishDay = line("Tr_0");
    EXPECT_TRUE(swedishDay.startsWith(QStringLiteral("Dag-tid: "))) << swedishDay.toStdString();
    chooseLanguage(QStringLiteral("English"));
    ASSERT_TRUE(view->isVisible());
    const Texts& t = app->settings().Language();
    const QString figure = swedishDay.mid(9, swedishDay.size() - 9 - 7);
    for (const auto& [name, text] : {std::pair{"Tr_0", 6219}, std::pair{"Tr_1", 6220}, std::pair{"Tr_2", 6221},
                                     std::pair{"Tr_3", 6219}, std::pair{"Tr_4", 6220}, std::pair{"Tr_5", 6221}})
        EXPECT_TRUE(line(name).startsWith(t.Strings(text).section(QStringLiteral("%1"), 0, 0))) << name << " " << line(name).toStdString();
    EXPECT_TRUE(line("Tr_0").contains(figure)) << line("Tr_0").toStdString();
    EXPECT_EQ(line("Tr_6"), t.Strings(6217));
    view->close();
}

}  // namespace person_heat_wiring_test
}  // namespace kr7
