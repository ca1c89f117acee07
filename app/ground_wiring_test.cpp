// The ground button of the construction window opens the slab-on-ground window, or the ground
// construction window while the marker file stands in the program folder; the ground's OK reaches the
// project through the construction window's OK.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/bygg_kon.h"
#include "input/ground/ground_window.h"
#include "input/uvalue/uvalplatta.h"
#include "input/uvalue/uvalue_windows.h"
#include "model/project/project_model.h"
#include "project/backup/program_backup.h"

#include <cmath>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace kr7;

using GroundWiring = kr7::testing::WiredProgram;

TEST_F(GroundWiring, TheGroundButtonOpensTheWindowTheMarkerChooses)
{
    choose("MNUFile_new1");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    auto* button = construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"));
    ASSERT_NE(button, nullptr);
    button->click();
    auto* slab = dynamic_cast<Kon_base*>(construction.groundWindow());
    ASSERT_NE(slab, nullptr);
    EXPECT_TRUE(slab->isVisible());
    auto* area = slab->findChild<QLineEdit*>(QStringLiteral("bvarde_0"));
    area->setText(QStringLiteral("321"));
    slab->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    EXPECT_FALSE(slab->isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(app->project().envelope.ProjectEnvelope.Base.GroundSlab.Area, 321);
    EXPECT_EQ(app->activeProject().BackupTag, "Byggnadskonstruktion");

    QFile marker(QDir(root.path()).filePath(QString::fromLatin1(ExploringMarkerFile)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    choose("MNUBuilding_kon");
    button->click();
    auto* ground = dynamic_cast<Kon_base_2*>(construction.groundWindow());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->findChild<QLineEdit*>(QStringLiteral("bvarde_0"))->text(), QStringLiteral("321"));
    ground->findChild<QPushButton*>(QStringLiteral("cancel_0"))->click();
    construction.reject();
}

namespace {

// Opens the ground window of the construction window and changes only the temperature under the slab,
// then confirms it and the construction window.
void ChangeOnlyTheGroundTemperature(Application& app, bool groundConstruction, const QString& temperature,
                                    float shownArea[2])
{
    Bygg_kon& construction = app.buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
    GroundWindow* ground = construction.groundWindow();
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(dynamic_cast<Kon_base_2*>(ground) != nullptr, groundConstruction);
    ASSERT_TRUE(ground->isVisible());
    shownArea[0] = QLocale().toFloat(ground->findChild<QLineEdit*>(QStringLiteral("bvarde_0"))->text());
    shownArea[1] = QLocale().toFloat(ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->text());
    ground->findChild<QLineEdit*>(QStringLiteral("bvarde_3"))->setText(temperature);
    ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    ASSERT_FALSE(ground->isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible());
}

}  // namespace

// The project's slab (its area and U-value, which the calculation reads) is what both ground windows
// show, also where the envelope's own ground record never held it; changing only the temperature keeps
// the slab's heat loss.
TEST_F(GroundWiring, BothGroundWindowsShowTheProjectsSlabAndKeepItWhenOnlyTheTemperatureChanges)
{
    for (const bool groundConstruction : {false, true}) {
        SCOPED_TRACE(groundConstruction ? "Kon_base_2" : "Kon_base");
        if (groundConstruction) {
            QFile marker(QDir(root.path()).filePath(QString::fromLatin1(ExploringMarkerFile)));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            prompt.answer(Answer::No);  // the project of the first round is not saved
        }
        choose("MNUFile_new1");
        const envelope::BuildingValues& b = app->project().building;
        const float area = b.Kr_Base(0), uValue = b.Kr_Base(2);
        ASSERT_GT(area * uValue, 0);
        // The envelope's ground record of the type building holds no slab.
        app->project().envelope.ProjectEnvelope.Base.GroundSlab.Area = 0;
        app->project().envelope.ProjectEnvelope.Base.GroundSlab.Uval = 0;
        choose("MNUBuilding_kon");
        float shown[2] = {};
        ChangeOnlyTheGroundTemperature(*app, groundConstruction, QStringLiteral("9"), shown);
        EXPECT_FLOAT_EQ(shown[0], area);
        EXPECT_NEAR(shown[1], uValue, 1e-6);
        EXPECT_NEAR(b.Kr_Base(0) * b.Kr_Base(2), area * uValue, 1e-3);
        EXPECT_FLOAT_EQ(b.Kr_Base(3), 9);
        EXPECT_FLOAT_EQ(app->project().envelope.ProjectEnvelope.Base.GroundSlab.Area, area);
        // The first OK named the ground among the last actions of the program backup.
        if (!groundConstruction) {
            EXPECT_EQ(app->programBackup().LastAction_Aux_1, QStringLiteral("Ground slab"));
        }
    }
}

// A new project's ground is its own: the ground window shows the new project's slab, not the one the
// project before left, and a value typed there is stored even where it equals that one.
TEST_F(GroundWiring, ANewProjectsGroundWindowShowsItsOwnSlab)
{
    choose("MNUFile_new1");
    const float uValue = app->project().building.Kr_Base(2);
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
    GroundWindow* ground = construction.groundWindow();
    ASSERT_NE(ground, nullptr);
    ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->setText(kr7::testing::InLocale("0.45"));
    ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FLOAT_EQ(app->project().building.Kr_Base(2), 0.45f);

    prompt.answer(Answer::No);  // the changed project is not saved
    choose("MNUFile_new1");
    ASSERT_FLOAT_EQ(app->project().building.Kr_Base(2), uValue);
    choose("MNUBuilding_kon");
    construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
    ASSERT_TRUE(ground->isVisible());
    EXPECT_NEAR(QLocale().toFloat(ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->text()), uValue, 1e-6);
    ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"))->setText(kr7::testing::InLocale("0.45"));
    ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Base(2), 0.45f);
}

// The slab U-value calculator of the main menu puts its value into the ground the project holds, so
// that the slab-on-ground window opened afterwards shows that value, not the slab it stored before;
// with the construction window closed and with it open (its ground window closed).
TEST_F(GroundWiring, TheSlabCalculatorsValueShowsInTheGroundWindowOpenedAfterIt)
{
    for (const bool constructionOpen : {false, true}) {
        SCOPED_TRACE(constructionOpen ? "construction window open" : "construction window closed");
        choose("MNUFile_new1");
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        auto* slabButton = construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"));
        slabButton->click();
        GroundWindow* ground = construction.groundWindow();
        ASSERT_NE(ground, nullptr);
        auto* uBox = ground->findChild<QLineEdit*>(QStringLiteral("bvarde_2"));
        uBox->setText(kr7::testing::InLocale("0.45"));
        ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
        ASSERT_FALSE(ground->isVisible());
        if (!constructionOpen) {
            construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
            ASSERT_FLOAT_EQ(app->project().building.Kr_Base(2), 0.45f);
        }

        choose("MNUEdit_UcalcBase");
        Uvalplatta* calculator = app->uvalueWindows().slabCalculator();
        ASSERT_NE(calculator, nullptr);
        const double computed = QLocale::system().toDouble(calculator->findChild<QLineEdit*>(QStringLiteral("Uval"))->text());
        ASSERT_GT(std::fabs(computed - 0.45), 0.01);
        calculator->findChild<QPushButton*>(QStringLiteral("store"))->click();

        if (!constructionOpen)
            choose("MNUBuilding_kon");
        slabButton->click();
        ASSERT_TRUE(ground->isVisible());
        EXPECT_NEAR(QLocale().toDouble(uBox->text()), computed, 1e-5);
        ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
        construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_NEAR(app->project().building.Kr_Base(2), computed, 1e-5);
        prompt.answer(Answer::No);  // the changed project is not saved
    }
}

// The ground construction window's slab, air influence and both basement wall rows reach the project
// through the construction window's OK as the ground's total area, its mean U-value and the share that
// goes to outdoor air; checked by hand at two floor areas.
TEST_F(GroundWiring, TheGroundConstructionWindowsSlabAndWallsGiveTheGroundsTotals)
{
    QFile marker(QDir(root.path()).filePath(QString::fromLatin1(ExploringMarkerFile)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    struct Case {
        const char* slabArea;
        float area, meanU, airShare;
    };
    // Slab U 0.2 with 0.3 of its loss to outdoor air; 50 m² of walls above ground at U 0.3 and 80 m²
    // below ground at U 0.25. Ground side 0.7·A·0.2 + 80·0.25, air side 0.3·A·0.2 + 50·0.3.
    const Case cases[] = {{"600", 730, 155.0f / 730, 51.0f / 155}, {"2400", 2530, 515.0f / 2530, 159.0f / 515}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slabArea);
        if (!first)
            prompt.answer(Answer::No);  // the project of the round before is not saved
        first = false;
        choose("MNUFile_new1");
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        construction.findChild<QPushButton*>(QStringLiteral("BFLOOR"))->click();
        auto* ground = dynamic_cast<Kon_base_2*>(construction.groundWindow());
        ASSERT_NE(ground, nullptr);
        auto field = [ground](int i) { return ground->findChild<QLineEdit*>(QStringLiteral("bvarde_%1").arg(i)); };
        auto wallSwitch = [ground](const char* name) { return ground->findChild<QCheckBox*>(QString::fromLatin1(name)); };
        field(0)->setText(QString::fromLatin1(c.slabArea));
        field(2)->setText(kr7::testing::InLocale("0.2"));
        field(4)->setText(kr7::testing::InLocale("0.3"));
        wallSwitch("Groundconstruction_UpperWall")->setChecked(true);
        field(6)->setText(QStringLiteral("50"));
        field(5)->setText(kr7::testing::InLocale("0.3"));
        wallSwitch("Groundconstruction_LowerWall")->setChecked(true);
        field(7)->setText(QStringLiteral("80"));
        field(8)->setText(kr7::testing::InLocale("0.25"));
        ground->findChild<QPushButton*>(QStringLiteral("ok_0"))->click();
        ASSERT_FALSE(ground->isVisible());
        construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        const envelope::BuildingValues& b = app->project().building;
        EXPECT_NEAR(b.Kr_Base(0) / c.area, 1, 1e-6);
        EXPECT_NEAR(b.Kr_Base(2) / c.meanU, 1, 1e-5);
        EXPECT_NEAR(app->project().kr.Kr_BaseFloor_AirInfluence / c.airShare, 1, 1e-5);
        const auto& basement = app->project().envelope.ProjectEnvelope.Base.Basement;
        EXPECT_FLOAT_EQ(basement.Outdoor.UA, 15);
        EXPECT_FLOAT_EQ(basement.Ground.UA, 20);
    }
}
