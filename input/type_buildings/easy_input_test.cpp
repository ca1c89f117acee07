#include "input/type_buildings/easy_input.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct QuickStartWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    QTemporaryDir root;
    QString library = QDir(root.path()).filePath(QStringLiteral("TypicalBuildings"));
    std::vector<TypeBuildingStart> started;
    std::unique_ptr<EasyInput> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        EasyInputHooks hooks;
        hooks.libraryFolder = [this] { return library; };
        hooks.sites = [] {
            return std::vector<ClimateSiteEntry>{{1, QStringLiteral("Lund")}, {2, QStringLiteral("Kiruna")}};
        };
        hooks.start = [this](const TypeBuildingStart& s) { started.push_back(s); };
        window = std::make_unique<EasyInput>(prompt, swedish.texts(), hooks);
    }
    void file(const QString& relative, const QByteArray& content = "x")
    {
        const QString path = QDir(library).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    template <typename W>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(QuickStartWindow, AnEmptyLibrarySaysSo)
{
    window->Show();
    EXPECT_EQ(window->PrintAllTypes(0), 0);
    EXPECT_TRUE(find<QWidget>("NoInfoSh")->isVisible());
    EXPECT_EQ(find<QLabel>("I_TypeZeroLabel")->text(), swedish.texts().Strings(5044));
    find<QPushButton>("ok")->click();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(prompt.messages().size(), 1);
}

TEST_F(QuickStartWindow, TypesConstructionsAndDescriptions)
{
    file(QStringLiteral("Kontor/Lätt.kr7"));
    file(QStringLiteral("Kontor/Tung.KR7"));
    file(QStringLiteral("Kontor/Tung.kri"), "Betongstomme\r\nFjärrvärme\r\n");
    QDir().mkpath(QDir(library).filePath(QStringLiteral("Skola")));
    window->Show();
    EXPECT_EQ(window->windowTitle(), swedish.texts().Strings(5000));
    EXPECT_FALSE(find<QWidget>("NoInfoSh")->isVisible());
    auto* types = find<QListWidget>("I_Type");
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->currentRow(), 0);
    auto* constructions = find<QListWidget>("I_Constr");
    ASSERT_EQ(constructions->count(), 2);
    EXPECT_EQ(constructions->item(1)->text(), QStringLiteral("Tung"));
    EXPECT_TRUE(find<QPlainTextEdit>("I_Info")->toPlainText().isEmpty());
    constructions->setCurrentRow(1);
    EXPECT_EQ(find<QPlainTextEdit>("I_Info")->toPlainText(), QStringLiteral("Betongstomme\nFjärrvärme\n"));
    EXPECT_EQ(find<QLineEdit>("I_BuildingLength")->text(), QStringLiteral("40"));
    testing::SaveScreenshot(*window, QStringLiteral("easy_input"));
    // A type without constructions names its folder.
    types->setCurrentRow(1);
    EXPECT_EQ(constructions->count(), 0);
    EXPECT_TRUE(find<QLabel>("I_ConstrZerLabel")->text().startsWith(swedish.texts().Strings(5058)));
    EXPECT_TRUE(find<QLabel>("I_ConstrZerLabel")->text().endsWith(QStringLiteral("Skola")));
}

TEST_F(QuickStartWindow, OkStartsFromTheChosenConstructionSiteAndSize)
{
    file(QStringLiteral("Bostad/Flerbostadshus.kr7"));
    window->Show();
    find<QListWidget>("I_Site")->setCurrentRow(1);
    find<QLineEdit>("I_BuildingLength")->setText(QStringLiteral("60"));
    find<QLineEdit>("I_BuildingHeight")->setText(QStringLiteral("2"));
    find<QPushButton>("ok")->click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(started[0].projectFile), QDir::cleanPath(QDir(library).filePath(QStringLiteral("Bostad/Flerbostadshus.kr7"))));
    EXPECT_EQ(started[0].site, 2);
    EXPECT_EQ(started[0].length, 60);
    EXPECT_EQ(started[0].width, 20);
    EXPECT_EQ(started[0].storeys, 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QuickStartWindow, BadSizesAreRefusedAndCancelStartsNothing)
{
    file(QStringLiteral("Bostad/Flerbostadshus.kr7"));
    window->Show();
    for (const char* bad : {"abc", "", "0", "1e40"}) {
        prompt.clear();
        find<QLineEdit>("I_BuildingWidth")->setText(QString::fromLatin1(bad));
        find<QPushButton>("ok")->click();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().first().contains(swedish.texts().Strings(5005))) << bad;
        EXPECT_EQ(find<QLineEdit>("I_BuildingWidth")->text(), QStringLiteral("20"));
    }
    EXPECT_TRUE(started.empty());
    find<QPushButton>("Cancel")->click();
    EXPECT_FALSE(window->isVisible());
    window->Show();
    window->close();
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace kr7
