/*
 * Drives the window through its public controls against a temporary folder, a scripted prompt and
 * a real table of places. The tests follow the path of a user: load, switch source or folder,
 * hover over an entry, take a place's position, then leave with OK or Cancel. What they compare is
 * the list, the captions, the recorded messages and the settings afterwards.
 */
#include "input/climate/sel_ort_added.h"

#include "model/climate/sveby16_places.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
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

// The order of the members matters, as they are initialised from top to bottom: the folder and the
// environment need root, and the settings need the environment.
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
        // Building the table can itself add messages to the prompt, so a test that counts messages
        // has to take its starting point after this.
        places.Build(prompt);
        // Creates "added" and its sub-folder in one call. The sub-folder shows that folders are
        // not listed, and it later serves as an empty folder to choose.
        ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("sub"))));
        for (const char* name : {"Lund.csv", "Visby.txt", "Temperaturer.xlsx"}) {
            // The files stay empty, since the window looks only at their names.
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
    SelOrtAdded w(settings, places, english.texts(), prompt);
    w.Form_Load();
    w.show();
    // Sorted by name, with the sub-folder left out.
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("Lund.csv"), QStringLiteral("Temperaturer.xlsx"), QStringLiteral("Visby.txt")}));
    // No row is current, because the stored name differs from "Visby.txt" in its first letter.
    EXPECT_EQ(w.Filer_ListBox->currentRow(), -1);

    // setChecked emits toggled just as a click does, so the list changes at once.
    w.Source_Option[1]->setChecked(true);
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("Temperaturer.xlsx")});
    EXPECT_EQ(w.Filer_Label->text(), english.texts().Strings(8398));

    // Cancel keeps the settings; OK stores the source and the folder, whatever the source.
    w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 0);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
    // Loading again returns to source 0, which the cancelled choice left in the settings, so
    // checking option 1 below is a real change once more.
    w.Form_Load();
    w.Source_Option[1]->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 1);
    EXPECT_EQ(settings.CustomCimate_Dir, folder);
}

TEST_F(AddedClimate, EachSourceShowsItsOwnControlsAndCaption)
{
    SelOrtAdded w(settings, places, swedish.texts(), prompt);
    // The count before the first load; the messages of the window itself come after it.
    const auto shown = prompt.messages().size();  // those of the place table
    w.Form_Load();
    w.show();
    EXPECT_EQ(w.Filer_Label->text(), QString::fromUtf8("Tillagda klimatfiler"));
    EXPECT_TRUE(w.Dir_TextBox->isVisible() && w.Dir_Label->isVisible() && w.SelectDirectory->isVisible());
    // The folder holds a workbook, so the switch stays and brings no message.
    w.Source_Option[1]->click();
    EXPECT_EQ(w.Filer_Label->text(), QString::fromUtf8("EXCEL Böcker som är öppna"));
    EXPECT_FALSE(w.Dir_TextBox->isVisible() || w.Dir_Label->isVisible() || w.SelectDirectory->isVisible());
    EXPECT_EQ(prompt.messages().size(), shown);

    // A folder without workbooks: the message, and back to the folder's files.
    settings.CustomCimate_Dir = QDir(root.path()).filePath(QStringLiteral("none"));
    settings.CustomCimate_Source = 1;
    // The stored source 1 meets a folder that was never created, so the load itself has to fall
    // back.
    w.Form_Load();
    // Compared from the starting count on, which also proves that the message comes exactly once.
    EXPECT_EQ(prompt.messages().mid(shown), QStringList{QString::fromUtf8("EXCEL applikationen med indata är inte igång!")});
    EXPECT_TRUE(w.Source_Option[0]->isChecked());
    EXPECT_TRUE(w.Dir_TextBox->isVisible());
    EXPECT_EQ(w.Filer_Label->text(), QString::fromUtf8("Tillagda klimatfiler"));

    // A source the window does not know selects neither option, and OK keeps it.
    settings.CustomCimate_Source = 7;
    settings.CustomCimate_Dir = folder;
    w.Form_Load();
    EXPECT_FALSE(w.Source_Option[0]->isChecked() || w.Source_Option[1]->isChecked());
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(settings.CustomCimate_Source, 7);
}

TEST_F(AddedClimate, TheFolderChooserListsThePickedFolder)
{
    QString title;
    SelOrtAdded w(settings, places, swedish.texts(), prompt);
    // Stands in for the folder dialog: it records the title and picks the empty sub-folder.
    w.chooseFolder = [&](const QString& t, const QString&) -> std::optional<QString> {
        title = t;
        return QDir(folder).filePath(QStringLiteral("sub"));
    };
    w.Form_Load();
    w.show();
    // The chosen path changes the folder text, and that change lists the folder anew.
    w.SelectDirectory->click();
    EXPECT_EQ(title, QString::fromUtf8("Välj mapp"));
    EXPECT_TRUE(listed(w).isEmpty());  // the sub-folder holds no file
}

TEST_F(AddedClimate, TheWholeNameShowsOverTheEntryUnderThePointer)
{
    SelOrtAdded w(settings, places, english.texts(), prompt);
    w.Form_Load();
    // The window must be shown for the list to have a layout, from which the entry's position is
    // taken.
    w.show();
    EXPECT_FALSE(w.Filename_Full->isVisible());
    // Entry 1 of the sorted list is "Temperaturer.xlsx".
    const QRect second = w.Filer_ListBox->visualItemRect(w.Filer_ListBox->item(1));
    // Sends the move to the viewport, where the window's event filter sits, so the whole path from
    // event to box is covered and not just the method.
    auto moveTo = [&](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y), w.Filer_ListBox->viewport()->mapToGlobal(QPointF(5, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.Filer_ListBox->viewport(), &move);
    };
    moveTo(second.center().y());
    EXPECT_TRUE(w.Filename_Full->isVisible());
    EXPECT_EQ(w.Filename_Full->text(), QStringLiteral("Temperaturer.xlsx"));
    EXPECT_TRUE(w.Timer->isActive());
    // The tick hides it again.
    QMetaObject::invokeMethod(w.Timer, "timeout");
    // The signal was raised by hand, which spares the test a second of waiting.
    EXPECT_FALSE(w.Filename_Full->isVisible());
    EXPECT_FALSE(w.Timer->isActive());
    // Below the last entry of the short list nothing shows.
    moveTo(w.Filer_ListBox->viewport()->height() - 2);
    // Three entries do not reach down to two pixels above the viewport's lower edge, so the point
    // hits none.
    EXPECT_FALSE(w.Filename_Full->isVisible());
}

TEST_F(AddedClimate, TheReferencePlaceGivesItsPosition)
{
    SelOrtAdded w(settings, places, english.texts(), prompt);
    w.Form_Load();
    w.show();
    w.FetchRef->click();
    EXPECT_EQ(w.pages->currentIndex(), 1);
    // Nothing is chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(w.FetchStandardRef_Ok->isVisible());
    // Row 0 stands for place 1, which the checks below read from the table.
    w.FetchStandardRef_List->setCurrentRow(0);
    EXPECT_TRUE(w.FetchStandardRef_Ok->isVisible());
    w.FetchStandardRef_Ok->click();
    EXPECT_EQ(w.pages->currentIndex(), 0);
    EXPECT_EQ(w.RefSite_TextBox->text(), places.SiteName(1, 0));
    EXPECT_EQ(w.Lat_TextBox->text(), QLocale::system().toString(double(places.Latitude(1)), 'g', 6));
    // A position of seven significant digits is written whole, as a Single is.
    SVEBY16_DataClass exact;
    // A table of its own with a single place, whose latitude and longitude need all seven digits.
    exact.SetData(1, QStringLiteral("Exakt"), 59.35333f, 18.06111f, QStringLiteral("Stockholms län"), 3, 0, QString(),
                  QString(), prompt);
    SelOrtAdded x(settings, exact, english.texts(), prompt);
    x.Form_Load();
    x.show();
    x.FetchRef->click();
    x.FetchStandardRef_List->setCurrentRow(0);
    x.FetchStandardRef_Ok->click();
    const QLocale locale = QLocale::system();
    // 59.35333f widened to double is not exactly 59.35333; two digits before the point and five
    // after it give back the number as it was entered.
    EXPECT_EQ(x.Lat_TextBox->text(), locale.toString(59.35333, 'f', 5));
    EXPECT_EQ(x.Long_TextBox->text(), locale.toString(18.06111, 'f', 5));
}

TEST_F(AddedClimate, EveryTextIsALanguageText)
{
    // A new window is built for each language, because the constructor is what applies the texts.
    for (testing::ShippedLanguage* language : {&english, &swedish}) {
        SelOrtAdded w(settings, places, language->texts(), prompt);
        w.Form_Load();
        w.show();
        const QStringList unbound = testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // Both OK buttons read "Ok", as the window has always captioned them.
        for (const char* name : {"Ok", "FetchStandardRef_Ok"})
            EXPECT_EQ(w.findChild<QPushButton*>(QLatin1String(name))->text(), QStringLiteral("&Ok")) << name;
        // The suffix keeps the pictures of the two languages apart.
        testing::SaveScreenshot(w, QStringLiteral("Sel_ort_Added_") + (language == &english ? "en" : "sv"));
    }
}

}  // namespace
}  // namespace kr7
