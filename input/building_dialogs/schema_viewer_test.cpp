#include "input/building_dialogs/schema_viewer.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/schedules/shema.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class SchemaViewerTest : public ::testing::Test {
protected:
    SchemaViewerTest()
    {
        add(1, 1, 2, 1);  // weekday lighting, winter
        add(2, 0, 1, 1);  // holiday fans
        add(2, 3, 1, 2);  // holiday persons, summer, room 2
        add(1, 3, 2, 3);  // weekday persons, winter, room 3
        sources.roomTypes = [this] { return rooms; };
        sources.differentInYear = [this](int, int, int) { return different; };
        sources.fanHolidaySchedules = [this] { return fanHolidays; };
        sources.loadHolidaySchedules = [this] { return loadHolidays; };
        sources.view = [this](ScheduleEditorCaller& caller, const QString& code, std::int16_t nr) {
            viewed = code;
            viewedRoom = caller.Rumstypsnr();
            viewedNr = nr;
        };
    }
    void add(int D, int typ, int year, int room)
    {
        ASSERT_TRUE(set.Tilldela_PShema(prompt, swedish.texts(), D, typ, year, room, Shema()));
    }
    std::unique_ptr<Schema_Viewer> open()
    {
        auto w = std::make_unique<Schema_Viewer>(set, sources, prompt, swedish.texts());
        w->Show();
        return w;
    }
    QStringList rows(Schema_Viewer& w)
    {
        QStringList r;
        auto* list = w.findChild<QListWidget*>("SchemaLista");
        for (int i = 0; i < list->count(); ++i)
            r << list->item(i)->text();
        return r;
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ShemaGrupp set;
    SchemaViewerSources sources;
    int rooms = 1, different = 0, fanHolidays = 0, loadHolidays = 1;
    QString viewed, viewedRoom;
    int viewedNr = -1;
};

TEST_F(SchemaViewerTest, RowTexts)
{
    auto w = open();
    // Room by room, then period, kind and day type.
    EXPECT_EQ(rows(*w), (QStringList{QString::fromUtf8("Fläkt ERROR Helg inte satt"), "Belysning Vardag ,Vinter ",
                                     "Personer Helg ", "Personer Vardag ,Vinter "}));
    rooms = 3;
    different = 1;
    w->Draw();
    EXPECT_EQ(rows(*w).at(2), "Personer Helg ,Sommar ,Rum 2 ");
    EXPECT_EQ(rows(*w).at(0), QString::fromUtf8("Fläkt ERROR Helg inte satt,Rum 1 "));
}

TEST_F(SchemaViewerTest, DeletionsWaitForOk)
{
    auto w = open();
    auto* list = w->findChild<QListWidget*>("SchemaLista");
    auto* del = w->findChild<QPushButton*>("Delete_");
    EXPECT_FALSE(del->isVisible());
    del->click();  // no row chosen: nothing
    EXPECT_TRUE(prompt.messages().isEmpty());
    list->setCurrentRow(0);
    EXPECT_TRUE(del->isVisible());
    prompt.answer(Answer::Yes);
    del->click();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(w->EditShemaGrupp().ExistShema(2, 0, 1, 1), 0);
    EXPECT_NE(set.ExistShema(2, 0, 1, 1), 0);

    prompt.answer(Answer::Yes);
    w->findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(list->count(), 0);
    w->findChild<QPushButton*>("Avbryt")->click();
    EXPECT_NE(set.ExistShema(1, 1, 2, 1), 0);

    w->Show();
    EXPECT_EQ(list->count(), 4);
    prompt.answer(Answer::Yes);
    w->findChild<QPushButton*>("Command3")->click();
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(set.ExistShema(1, 1, 2, 1), 0);
    EXPECT_EQ(set.L_Antal(1), 0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SchemaViewerTest, ViewShowsTheScheduleInTheEditor)
{
    auto w = open();
    w->findChild<QPushButton*>("View_")->click();
    EXPECT_TRUE(viewed.isEmpty());
    w->findChild<QListWidget*>("SchemaLista")->setCurrentRow(3);
    w->findChild<QPushButton*>("View_")->click();
    EXPECT_EQ(viewed, "5");
    EXPECT_EQ(viewedRoom, "3");
    EXPECT_EQ(viewedNr, set.L_Antal(1));
    w->findChild<QListWidget*>("SchemaLista")->setCurrentRow(0);
    w->findChild<QPushButton*>("View_")->click();
    EXPECT_EQ(viewed, "9");
}

TEST_F(SchemaViewerTest, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Schema_Viewer w(set, sources, prompt, language.texts());
        w.Show();
        w.findChild<QListWidget*>("SchemaLista")->setCurrentRow(0);
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().height(), 700);
        kr7::testing::SaveScreenshot(w, QStringLiteral("schema_viewer_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

}  // namespace
}  // namespace kr7
