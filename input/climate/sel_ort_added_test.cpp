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

TEST_F(AddedClimate, ListsTheFolderOrTellsThatNoExcelRunsAndKeepsTheChoiceOnOkOnly)
{
    SelOrtAdded w(settings, places, english.texts());
    testing::ScriptedPrompt asked;
    w.prompt = &asked;
    int excel = 0;
    w.excelProcesses = [&excel] { return excel; };
    w.Form_Load();
    w.show();
    const QStringList files{QStringLiteral("Lund.csv"), QStringLiteral("Temperaturer.xlsx"), QStringLiteral("Visby.txt")};
    EXPECT_EQ(listed(w), files);
    EXPECT_EQ(w.Filer_ListBox->currentRow(), -1);

    // No Excel running: the user is told so and the folder is the source again.
    w.Source_Option[1]->setChecked(true);
    EXPECT_EQ(asked.messages(), QStringList{english.texts().Strings(6262)});
    EXPECT_TRUE(w.Source_Option[0]->isChecked());
    EXPECT_EQ(listed(w), files);
    EXPECT_EQ(w.Filer_Label->text(), english.texts().Strings(8397));
    EXPECT_TRUE(w.Dir_TextBox->isVisible());
    // A running Excel: its workbooks are out of reach, so the list keeps what it showed; the folder
    // is no source then and a changed folder text lists nothing.
    excel = 1;
    w.Source_Option[1]->setChecked(true);
    EXPECT_EQ(asked.messages().size(), 1);
    EXPECT_EQ(w.Filer_Label->text(), english.texts().Strings(8398));
    EXPECT_FALSE(w.Dir_TextBox->isVisible());
    EXPECT_FALSE(w.SelectDirectory->isVisible());
    EXPECT_EQ(listed(w), files);
    w.Dir_TextBox->setText(QDir(root.path()).filePath(QStringLiteral("none")));
    EXPECT_EQ(listed(w), files);
    w.Source_Option[0]->setChecked(true);
    EXPECT_TRUE(listed(w).isEmpty());
    w.Dir_TextBox->setText(folder);
    excel = 0;

    // Cancel keeps the settings; OK stores the source and the folder, whatever the source.
    w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 0);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
    w.Form_Load();
    excel = 1;
    w.Source_Option[1]->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 1);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
    // The next opening with the Excel source and none running tells so again and lists the folder.
    excel = 0;
    asked.clear();
    w.Form_Load();
    EXPECT_EQ(asked.messages(), QStringList{english.texts().Strings(6262)});
    EXPECT_TRUE(w.Source_Option[0]->isChecked());
    EXPECT_EQ(listed(w), files);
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
