#include "input/climate/sel_ort_added.h"

#include "model/climate/sveby16_places.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct AddedClimate : ::testing::Test {
    QTemporaryDir root;
    QString folder = QDir(root.path()).filePath(QStringLiteral("added"));
    SettingsEnvironment env = testing::environmentIn(root.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    SVEBY16_DataClass places;
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};

    void SetUp() override
    {
        places.Build(prompt);
        ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("sub"))));
        for (const char* name : {"Lund.csv", "Visby.txt", "Temperaturer.xlsx"}) {
            QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        settings.CustomCimate_Dir = folder;
        settings.CustomCimate_fileName = QStringLiteral("visby.txt");  // another letter case: not selected
    }
    QStringList listed(SelOrtAdded& w)
    {
        QStringList names;
        for (int r = 0; r < w.Filer_ListBox->count(); ++r)
            names << w.Filer_ListBox->item(r)->text();
        return names;
    }
};

TEST_F(AddedClimate, ListsTheFolderOrItsWorkbooksAndKeepsTheChoiceOnOkOnly)
{
    SelOrtAdded w(settings, places, english.texts());
    w.Form_Load();
    w.show();
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Lund.csv"), QStringLiteral("Temperaturer.xlsx"), QStringLiteral("Visby.txt")}));
    EXPECT_EQ(w.Filer_ListBox->currentRow(), -1);

    w.Source_Option[1]->setChecked(true);
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("Temperaturer.xlsx")});
    EXPECT_EQ(w.Filer_Label->text(), english.texts().Strings(8398));
    w.Dir_TextBox->setText(QDir(root.path()).filePath(QStringLiteral("none")));
    EXPECT_TRUE(listed(w).isEmpty());

    // Cancel keeps the settings; OK stores the source and the folder, whatever the source.
    w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 0);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
    w.Form_Load();
    w.Source_Option[1]->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 1);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
}

TEST_F(AddedClimate, TheReferencePlaceGivesItsPosition)
{
    SelOrtAdded w(settings, places, english.texts());
    w.Form_Load();
    w.show();
    w.FetchRef->click();
    EXPECT_EQ(w.pages->currentIndex(), 1);
    EXPECT_FALSE(w.FetchStandardRef_Ok->isVisible());
    w.FetchStandardRef_List->setCurrentRow(0);
    EXPECT_TRUE(w.FetchStandardRef_Ok->isVisible());
    w.FetchStandardRef_Ok->click();
    EXPECT_EQ(w.pages->currentIndex(), 0);
    EXPECT_EQ(w.RefSite_TextBox->text(), places.SiteName(1, 0));
    EXPECT_EQ(w.Lat_TextBox->text(), QLocale::system().toString(double(places.Latitude(1)), 'g', 6));
}

TEST_F(AddedClimate, EveryTextIsALanguageText)
{
    for (testing::ShippedLanguage* language : {&english, &swedish}) {
        SelOrtAdded w(settings, places, language->texts());
        w.Form_Load();
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("Sel_ort_Added_") + (language == &english ? "en" : "sv"));
    }
}

}  // namespace
}  // namespace kr7
