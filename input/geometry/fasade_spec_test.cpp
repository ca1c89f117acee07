#include "input/geometry/fasade_spec.h"

#include "input/geometry/geometry_dialogs.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "project/geometry/kr7_arch_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class FasadeSpecTest : public ::testing::Test {
protected:
    explicit FasadeSpecTest(const char* language = "Svenska.cod") : lang(QString::fromLatin1(language)), arch(&lang.texts())
    {
        envelope::BuildingValues building;
        for (int d = 0; d <= 3; ++d) {
            building.Kr_Wall(d, 0) = 100;
            building.Kr_Wall(d, 1) = 0.02f;
            building.Kr_Wall(d, 2) = 0.2f;
            building.Kr_Window(d, 0) = 10;
            building.Kr_Window(d, 2) = 1.2f;
        }
        for (int i = 0; i <= 2; ++i)
            building.Bl_Wall(i) = 1;
        building.Bl_Window(1) = 1;
        building.Kr_Roof(0) = 100;
        building.Kr_Roof(2) = 0.1f;
        building.Kr_Base(0) = 100;
        building.Kr_Base(2) = 0.2f;
        std::int32_t started = 0;
        geometry::GeometryModel editor;
        arch.NewSet(building, started, editor, prompt);
        for (int n = 1; n <= arch.FasadeDataNr(); ++n)
            if (arch.FasadeData(n).MenuType == 1 && wall == 0)
                wall = n;
    }
    std::unique_ptr<FasadeSpec> open()
    {
        auto w = std::make_unique<FasadeSpec>(arch.lists(), 1, wall, prompt, lang.texts());
        w->show();
        return w;
    }
    template <typename W>
    W* find(QWidget& w, const QString& name)
    {
        W* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    testing::ShippedLanguage lang;
    kr7::testing::ScriptedPrompt prompt;
    geometry::KR7ArchFile arch;
    int wall = 0;
};

TEST_F(FasadeSpecTest, StoreWritesTheDescriptionAndCancelLeavesIt)
{
    ASSERT_GT(wall, 0);
    const QString before = arch.FasadeData(wall).Name;
    {
        auto w = open();
        EXPECT_EQ(w->IndexToEdit(), wall);
        find<QLineEdit>(*w, QStringLiteral("Namn"))->setText(QStringLiteral("Fasad med fönster"));
        w->reject();
    }
    EXPECT_EQ(arch.FasadeData(wall).Name, before);

    auto w = open();
    find<QLineEdit>(*w, QStringLiteral("Namn"))->setText(QStringLiteral("Fasad med fönster"));
    find<QRadioButton>(*w, QStringLiteral("TempType_2"))->setChecked(true);
    find<QLineEdit>(*w, QStringLiteral("Temperatur"))->setText(QStringLiteral("abc"));
    EXPECT_FALSE(w->StorIt_Click());
    EXPECT_EQ(arch.FasadeData(wall).Name, before);
    ASSERT_EQ(prompt.messages().size(), 1);
    find<QLineEdit>(*w, QStringLiteral("Temperatur"))->setText(QStringLiteral("12,5"));
    find<QPushButton>(*w, QStringLiteral("store"))->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(arch.FasadeData(wall).Name, QStringLiteral("Fasad med fönster"));
    EXPECT_EQ(arch.FasadeData(wall).TempType, 2);
    EXPECT_FLOAT_EQ(arch.FasadeData(wall).Temp, 12.5f);
}

TEST_F(FasadeSpecTest, PartsAreAddedWithTheirMeasureAndDeleted)
{
    auto w = open();
    const int parts = arch.FasadeData(wall).ConstructNr;
    find<QPushButton>(*w, QStringLiteral("AddConstructpart"))->click();
    find<QComboBox>(*w, QStringLiteral("ValLista"))->setCurrentIndex(0);
    find<QLineEdit>(*w, QStringLiteral("ConstructPart"))->setText(QStringLiteral("1.5"));
    EXPECT_FALSE(w->SelParOk_Click());  // a share above 1
    find<QLineEdit>(*w, QStringLiteral("ConstructPart"))->setText(QStringLiteral("0.3"));
    EXPECT_TRUE(w->SelParOk_Click());
    EXPECT_EQ(w->working().mvarConstructNrT, parts + 1);
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, parts);  // nothing stored yet
    EXPECT_TRUE(w->StorIt_Click());
    EXPECT_EQ(arch.FasadeData(wall).ConstructNr, parts + 1);
    EXPECT_FLOAT_EQ(arch.FasadeData(wall).ConstructPart(parts + 1), 0.3f);
    EXPECT_EQ(arch.FasadeData(wall).ConstructMeasureType(parts + 1), 1);
    find<QListWidget>(*w, QStringLiteral("ConstructMultiLista"))->setCurrentRow(parts);
    find<QPushButton>(*w, QStringLiteral("DelConstructpart"))->click();
    EXPECT_EQ(w->working().mvarConstructNrT, parts);
}

TEST_F(FasadeSpecTest, TheBodyDialogChoosesASurfaceDescription)
{
    geometry::CubeClass body;
    int chosen = 0;
    BuildPart part(body, prompt, lang.texts(), &arch.lists(), [&](QDialog& d) {
        auto* spec = dynamic_cast<FasadeSpec*>(&d);
        // A new wall description, stored and taken for the surface.
        spec->findChild<QPushButton*>(QStringLiteral("AddFasade"))->click();
        chosen = spec->IndexToEdit();
        spec->store_Click();
        return spec->result();
    });
    part.Change_Click(2);
    ASSERT_GT(chosen, 0);
    // The stored description is chosen for facade 2 and marked; the unchanged facades are not.
    auto* list2 = part.findChild<QComboBox*>(QStringLiteral("SelFasade_2"));
    EXPECT_EQ(list2->currentIndex(), chosen + 3);
    EXPECT_EQ(list2->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(part.findChild<QComboBox*>(QStringLiteral("SelFasade_1"))->palette().color(QPalette::Base),
              QColor(255, 255, 255));
    EXPECT_FALSE(part.findChild<QWidget*>(QStringLiteral("ChangeOBS"))->isHidden());
    EXPECT_EQ(part.working().FasadDataRef[2], chosen + 4);
    EXPECT_EQ(arch.FasadeData(chosen).MenuType, 1);
    EXPECT_EQ(body.WallFasadNr(2), 4);  // not before OK
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(body.WallFasadNr(2), chosen);
    part.show();
    const QStringList unbound = testing::UnboundTexts(part, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(part, QStringLiteral("build_part_surfaces_sv"));
}

TEST_F(FasadeSpecTest, EveryVisibleTextIsALanguageTextInSwedish)
{
    auto w = open();
    const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*w, QStringLiteral("fasade_spec_sv"));
}

class FasadeSpecEnglishTest : public FasadeSpecTest {
protected:
    FasadeSpecEnglishTest() : FasadeSpecTest("English.cod") {}
};

TEST_F(FasadeSpecEnglishTest, EveryVisibleTextIsALanguageTextInEnglish)
{
    auto w = open();
    const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*w, QStringLiteral("fasade_spec_en"));
}

}  // namespace
}  // namespace kr7
