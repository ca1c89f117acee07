// The ground button of the construction window opens the slab-on-ground window, or the ground
// construction window while the marker file stands in the program folder; the ground's OK reaches the
// project through the construction window's OK.
#include "app/wiring_fixture.h"
#include "input/construction/bygg_kon.h"
#include "input/ground/ground_window.h"
#include "model/project/project_model.h"

#include <QFile>
#include <QLineEdit>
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
