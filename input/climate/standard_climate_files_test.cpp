#include "input/climate/standard_climate_files.h"

#include "input/climate/climate_map.h"
#include "model/climate/map_outlines.h"
#include "model/climate/sveby16_places.h"

#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kr7 {
namespace {

struct LocalityWindow : ::testing::Test {
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    SVEBY16_DataClass places;
    QString info = testing::sourcePath(QStringLiteral("data/Climate/InfoFiles"));
    QString outlines = MapOutlinesPath(testing::sourcePath(QStringLiteral("data/Climate")));

    void SetUp() override { places.Build(prompt); }
};

TEST_F(LocalityWindow, FindsALocalityInEachWayAndByTheMap)
{
    StandardClimateFiles w(info, places, outlines, english.texts());
    w.show();
    ASSERT_GT(w.LocalityTable().Antal, 0);
    // The map starts without a mark.
    EXPECT_TRUE(w.Picture1->dots().empty());

    // The complete list shows its first row at once; typing moves the selection and leaves the text
    // as it was.
    w.Combo1->setCurrentIndex(1);
    const QString shown = w.Label1->text();
    EXPECT_FALSE(shown.isEmpty());
    w.Text3[0]->setText(QStringLiteral("Sto"));
    EXPECT_TRUE(w.List1[0]->currentItem()->text().startsWith(QStringLiteral("Sto"), Qt::CaseInsensitive))
        << w.List1[0]->currentItem()->text().toStdString();
    EXPECT_EQ(w.Label1->text(), shown);
    // Text after every row keeps a real row selected.
    w.Text3[0]->setText(QStringLiteral("ÖÖÖÖÖ"));
    EXPECT_GE(w.List1[0]->currentRow(), 0);

    // By county, then place: the county fills the second list and shows nothing yet.
    w.Combo1->setCurrentIndex(2);
    EXPECT_TRUE(w.List1[1]->isVisible());
    ASSERT_GT(w.List1[1]->count(), 0);
    w.List1[1]->setCurrentRow(0);
    EXPECT_TRUE(w.Label1->text().contains(w.List1[1]->item(0)->text())) << w.Label1->text().toStdString();
    EXPECT_EQ(w.Picture1->dots().size(), 2u);

    // A click on the map near Kiruna: the nearest locality, and the mark where the user clicked.
    w.Combo1->setCurrentIndex(1);
    w.Picture1_MouseDown(20.2, 67.85);
    EXPECT_TRUE(w.Label1->text().contains(QStringLiteral("Norrbotten"))) << w.Label1->text().toStdString();
    EXPECT_TRUE(w.Label1->text().startsWith(QStringLiteral("Chosen place\nCounty : "))) << w.Label1->text().toStdString();
    ASSERT_EQ(w.Picture1->dots().size(), 2u);
    EXPECT_EQ(w.Picture1->dots()[0].longitude, 20.2);
    // The mark: a white circle with a white rim, under a red one with a black rim.
    EXPECT_EQ(w.Picture1->dots()[0].fill, QColor(Qt::white));
    EXPECT_EQ(w.Picture1->dots()[0].outline, QColor(Qt::white));
    EXPECT_EQ(w.Picture1->dots()[1].fill, QColor(255, 0, 0));
    EXPECT_EQ(w.Picture1->dots()[1].outline, QColor(Qt::black));
}

// The map paints each circle with its own rim: around the white circle of the mark no dark ring shows,
// while the red circle inside keeps its black rim.
TEST_F(LocalityWindow, TheMarkIsPaintedAsAWhiteCircleUnderARedDotWithABlackRim)
{
    StandardClimateFiles w(info, places, outlines, english.texts());
    w.show();
    w.Picture1_MouseDown(20.2, 67.85);
    ASSERT_EQ(w.Picture1->dots().size(), 2u);
    // The two circles alone on a plain map of the same scale and size.
    ClimateMap map;
    map.setScale(w.Picture1->west(), w.Picture1->north(), w.Picture1->east(), w.Picture1->south());
    map.resize(w.Picture1->size());
    for (const ClimateMap::Dot& d : w.Picture1->dots())
        map.addDot(d);
    const QImage image = map.grab().toImage();
    const QPointF centre = map.toWidget(20.2, 67.85);
    const double perDegree = map.width() / std::abs(map.east() - map.west());
    auto darkest = [&](double radius) {
        int least = 255;
        for (int a = 0; a < 360; a += 5) {
            const double t = a * 3.14159265358979 / 180;
            const QPoint p = (centre + QPointF(std::cos(t), std::sin(t)) * radius * perDegree).toPoint();
            least = std::min(least, qGray(image.pixel(p)));
        }
        return least;
    };
    EXPECT_GT(darkest(0.5), 150);
    EXPECT_LT(darkest(0.3), 100);
}

// A row of the climate-file localities that names no locality of the table shows the info lines
// without a place, and the map no mark.
TEST_F(LocalityWindow, ARowThatNamesNoLocalityShowsTheEmptyInfo)
{
    StandardClimateFiles w(info, places, outlines, english.texts());
    w.show();
    // A locality of the complete list first: its info and its mark.
    w.Combo1->setCurrentIndex(1);
    ASSERT_FALSE(w.Picture1->dots().empty());
    const QString empty = w.LocalityTable().GetInfo(0, &english.texts()).replace(u'\r', u'\n');
    ASSERT_NE(w.Label1->text(), empty);
    w.Combo1->setCurrentIndex(0);
    w.List1[0]->addItem(QStringLiteral("Nowhere ( Nothing)"));
    w.List1[0]->setCurrentRow(w.List1[0]->count() - 1);
    EXPECT_EQ(w.Label1->text(), empty);
    EXPECT_TRUE(w.Picture1->dots().empty());
}

TEST_F(LocalityWindow, EveryTextIsALanguageText)
{
    for (testing::ShippedLanguage* language : {&english, &swedish}) {
        StandardClimateFiles w(info, places, outlines, language->texts());
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The caption over the methods: the window's own words, and their Swedish.
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label0"))->text(),
                  language == &english ? QStringLiteral("Location of building") : QStringLiteral("Byggnadens läge"));
        testing::SaveScreenshot(w, QStringLiteral("StandardClimateFiles_") + (language == &english ? "en" : "sv"));
    }
}

}  // namespace
}  // namespace kr7
