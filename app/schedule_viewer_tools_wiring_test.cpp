// The schedule viewer's tools in the running program: opened from the schedule list of the main
// menu, its template library changes reach the program's schedule set only through the list's OK, the
// shown schedule is never stored, and a full schedule's markers read in the chosen language.
#include "app/wiring_fixture.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/schedules/power_sche.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/schedules/shema.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

namespace kr7 {
namespace schedule_viewer_tools_test {

using ScheduleViewerTools = kr7::testing::WiredProgram;

template <typename T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

struct Viewed {
    Schema_Viewer* list = nullptr;
    PowerSche* viewer = nullptr;
};

// The persons' winter schedule of room 1, shown from the schedule list.
Viewed viewPersonsWinter(Application& app)
{
    Viewed v;
    v.list = &app.buildingDialogs().schemaViewer();
    auto* rows = child<QListWidget>(*v.list, "SchemaLista");
    for (int i = 0; i < rows->count(); ++i) {
        const auto key = v.list->rowKey(i);
        if (key.typ == 3 && key.År == 2 && key.Rum == 1 && key.D == 1)
            rows->setCurrentRow(i);
    }
    child<QPushButton>(*v.list, "View_")->click();
    v.viewer = &app.buildingDialogs().viewerEditor();
    return v;
}

TEST_F(ScheduleViewerTools, TemplatesStoredInTheViewerReachTheProgramOnlyThroughTheListsOk)
{
    ShemaGrupp& set = app->scheduleSet();
    Shema persons;
    persons.Ntal = 1;
    persons.Mat(1, 0) = 480;
    persons.Mat(1, 1) = 4;
    persons.Mat(2, 0) = 1440;
    ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, persons));
    const std::int16_t templates = set.G_Antal;

    for (const char* close : {"Avbryt", "Ok"}) {
        const bool ok = QLatin1String(close) == QLatin1String("Ok");
        choose("MnuSchema");
        Viewed v = viewPersonsWinter(*app);
        ASSERT_TRUE(v.viewer->isVisible()) << close;
        // The viewer's edits stay in the viewer.
        child<QPushButton>(*v.viewer, "Add_l")->click();
        EXPECT_EQ(v.viewer->WorkShema().Ntal, 2) << close;
        child<QAction>(*v.viewer, "MNU_Arch_Sto_Mall_new")->trigger();
        child<QLineEdit>(*v.viewer, "EffekttypText")->setText(QStringLiteral("Visad"));
        child<QPushButton>(*v.viewer, "Arkiv_ok")->click();
        EXPECT_EQ(v.list->EditShemaGrupp().G_Antal, templates + 1) << close;
        EXPECT_EQ(set.G_Antal, templates) << close;
        v.viewer->close();
        EXPECT_FALSE(v.viewer->isVisible()) << close;
        child<QPushButton>(*v.list, close)->click();
        EXPECT_EQ(set.G_Antal, ok ? templates + 1 : templates) << close;
        // The shown schedule itself is never stored.
        const ShemaRef kept = set.LShema(prompt, app->settings().Language(), 1, 3, 2, 1);
        ASSERT_TRUE(kept) << close;
        EXPECT_EQ(kept->Ntal, 1) << close;
    }
    EXPECT_EQ(set.GShema(set.G_Antal)->Namn, QStringLiteral("Visad"));
}

// The viewer takes another schedule of the project into the schedule it shows; the project keeps both
// as they were, whichever way the schedule list closes.
TEST_F(ScheduleViewerTools, AProjectScheduleTakenIntoTheViewerChangesNothingStored)
{
    ShemaGrupp& set = app->scheduleSet();
    const Texts& t = app->settings().Language();
    Shema persons;
    persons.Namn = QStringLiteral("Personer");
    ASSERT_TRUE(set.Tilldela_PShema(prompt, t, 1, 3, 2, 1, persons));
    Shema lighting;
    lighting.Namn = QStringLiteral("Belysning");
    lighting.Ntal = 1;
    lighting.Mat(1, 0) = 420;
    lighting.Mat(1, 1) = 8;
    lighting.Mat(2, 0) = 1440;
    ASSERT_TRUE(set.Tilldela_PShema(prompt, t, 1, 1, 1, 1, lighting));
    choose("MnuSchema");
    Viewed v = viewPersonsWinter(*app);
    ASSERT_TRUE(v.viewer->isVisible());
    child<QAction>(*v.viewer, "MNU_Arch_Loa_lok")->trigger();
    // One room: no room choice.
    EXPECT_FALSE(child<QWidget>(*v.viewer, "Framerum")->isVisible());
    child<QRadioButton>(*v.viewer, "FrType_1")->click();
    EXPECT_EQ(child<QLabel>(*v.viewer, "Fr_g_text")->text(), QStringLiteral("Belysning"));
    child<QPushButton>(*v.viewer, "fr_ok")->click();
    EXPECT_EQ(v.viewer->WorkShema().Namn, QStringLiteral("Belysning"));
    EXPECT_FLOAT_EQ(v.viewer->WorkShema().Mat(1, 1), 8);
    v.viewer->close();
    child<QPushButton>(*v.list, "Ok")->click();
    const ShemaRef keptPersons = set.LShema(prompt, t, 1, 3, 2, 1);
    const ShemaRef keptLighting = set.LShema(prompt, t, 1, 1, 1, 1);
    ASSERT_TRUE(keptPersons && keptLighting);
    EXPECT_EQ(keptPersons->Namn, QStringLiteral("Personer"));
    EXPECT_EQ(keptPersons->Ntal, 0);
    EXPECT_EQ(keptLighting->Ntal, 1);
    EXPECT_FLOAT_EQ(keptLighting->Mat(1, 1), 8);
}

// The viewer's project-schedule panel keeps the kind and season chosen there for its next opening.
TEST_F(ScheduleViewerTools, TheViewersProjectSchedulePanelKeepsItsKindAndSeasonBetweenOpenings)
{
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    choose("MnuSchema");
    Viewed v = viewPersonsWinter(*app);
    ASSERT_TRUE(v.viewer->isVisible());
    child<QAction>(*v.viewer, "MNU_Arch_Loa_lok")->trigger();
    EXPECT_TRUE(child<QRadioButton>(*v.viewer, "FrType_1")->isChecked());
    child<QRadioButton>(*v.viewer, "FrType_3")->click();
    child<QRadioButton>(*v.viewer, "Frår_2")->click();
    child<QPushButton>(*v.viewer, "fr_cancel")->click();
    v.viewer->close();
    EXPECT_FALSE(v.viewer->isVisible());
    Viewed again = viewPersonsWinter(*app);
    ASSERT_TRUE(again.viewer->isVisible());
    child<QAction>(*again.viewer, "MNU_Arch_Loa_lok")->trigger();
    EXPECT_TRUE(child<QRadioButton>(*again.viewer, "FrType_3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*again.viewer, "Frår_2")->isChecked());
    child<QPushButton>(*again.viewer, "fr_cancel")->click();
    again.viewer->close();
    child<QPushButton>(*v.list, "Avbryt")->click();
}

// The template-file dialogs of the viewer and of the editor open in the folder of the authority
// descriptions, as the folder table holds it when the dialog opens.
TEST_F(ScheduleViewerTools, TemplateFileDialogsOpenInTheAuthorityFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    choose("MnuSchema");
    Viewed v = viewPersonsWinter(*app);
    ASSERT_TRUE(v.viewer->isVisible());
    for (PowerSche* window : {v.viewer, &app->scheduleEditor()}) {
        app->settings().Adress().Authority()->Dir = folder.path();
        for (const char* entry : {"MNU_Arch_Stoa_Mall_file", "MNU_Arch_Loa_Mall_file"}) {
            prompt.file(std::nullopt);
            child<QAction>(*window, entry)->trigger();
            ASSERT_FALSE(prompt.shown().empty()) << entry;
            EXPECT_EQ(prompt.shown().back().folder, folder.path()) << entry;
        }
    }
    v.viewer->close();
    child<QPushButton>(*v.list, "Avbryt")->click();
}

// Without an authority-description folder the template-file dialogs open in the climate folder, and
// the folder of a chosen template file becomes the climate folder where the folder table marks that
// entry to follow the user's choices.
TEST_F(ScheduleViewerTools, TemplateFileDialogsFollowTheClimateFolderWhereItIsMarkedTo)
{
    QTemporaryDir climateFolder;
    QTemporaryDir chosenFolder;
    ASSERT_TRUE(app->scheduleSet().Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    choose("MnuSchema");
    Viewed v = viewPersonsWinter(*app);
    ASSERT_TRUE(v.viewer->isVisible());
    const AdressSpecPtr climate = app->settings().Adress().Climate();
    ASSERT_TRUE(climate);
    const QString chosen = QDir(chosenFolder.path()).filePath(QStringLiteral("mall.bsm"));
    for (PowerSche* window : {v.viewer, &app->scheduleEditor()}) {
        for (const char* entry : {"MNU_Arch_Stoa_Mall_file", "MNU_Arch_Loa_Mall_file"}) {
            for (int update : {0, 1}) {
                app->settings().Adress().Authority()->Dir.clear();
                climate->Dir = climateFolder.path();
                climate->Update = static_cast<std::int16_t>(update);
                // A new file each time: no question whether to replace it.
                if (QLatin1String(entry) == QLatin1String("MNU_Arch_Stoa_Mall_file"))
                    QFile::remove(chosen);
                prompt.file(chosen);
                child<QAction>(*window, entry)->trigger();
                ASSERT_FALSE(prompt.shown().empty()) << entry;
                const auto dialog = std::find_if(prompt.shown().rbegin(), prompt.shown().rend(), [](const auto& s) {
                    return s.kind == kr7::testing::ScriptedPrompt::Kind::Open
                           || s.kind == kr7::testing::ScriptedPrompt::Kind::Save;
                });
                ASSERT_NE(dialog, prompt.shown().rend()) << entry;
                EXPECT_EQ(dialog->folder, climateFolder.path()) << entry << " " << update;
                EXPECT_EQ(climate->Dir, update == 1 ? chosenFolder.path() : climateFolder.path()) << entry << " " << update;
            }
        }
        // A cancelled dialog leaves the folder as it was.
        climate->Dir = climateFolder.path();
        climate->Update = 1;
        prompt.file(std::nullopt);
        child<QAction>(*window, "MNU_Arch_Loa_Mall_file")->trigger();
        EXPECT_EQ(climate->Dir, climateFolder.path());
    }
    v.viewer->close();
    child<QPushButton>(*v.list, "Avbryt")->click();
}

// A full schedule in the viewer refuses "+", an added change and a click in the list, each with its
// marker, in both languages; every text of the window is a text of the language shown.
TEST_F(ScheduleViewerTools, AFullScheduleShowsItsMarkersInTheChosenLanguage)
{
    ShemaGrupp& set = app->scheduleSet();
    ASSERT_TRUE(set.Tilldela_PShema(prompt, app->settings().Language(), 1, 3, 2, 1, Shema()));
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2) << file;
        const Texts& t = app->settings().Language();
        const QString lang = QString::fromLatin1(file).left(2);
        choose("MnuSchema");
        Viewed v = viewPersonsWinter(*app);
        ASSERT_TRUE(v.viewer->isVisible()) << file;
        PowerSche& viewer = *v.viewer;
        Shema& w = viewer.WorkShema();
        w.Ntal = Shema::MaxChangePoints;
        for (int i = 1; i <= w.Ntal; ++i) {
            w.Mat(i, 0) = static_cast<float>(i * 14);
            w.Mat(i, 1) = static_cast<float>(i % 4);
        }
        w.Mat(w.Ntal + 1, 0) = 1440;
        viewer.DraGrafFolder(4695, 7800);

        auto look = [&](const char* marker, const QString& picture) {
            auto* m = child<QWidget>(viewer, marker);
            EXPECT_TRUE(m->isVisible()) << file << " " << marker;
            EXPECT_EQ(child<QLabel>(*m, (QByteArray("ErrorViewShText_") + QByteArray(marker).right(1)).constData())->text(),
                      t.Strings(5731))
                << file;
            EXPECT_TRUE(viewer.rect().contains(m->geometry())) << file << " " << marker;
            // One refusal shows at a time.
            for (const char* other : {"ErrorViewSh_7", "ErrorViewSh_8", "ErrorViewSh_9"})
                if (QLatin1String(other) != QLatin1String(marker)) {
                    EXPECT_FALSE(child<QWidget>(viewer, other)->isVisible()) << file << " " << other;
                }
            const QStringList unbound = kr7::testing::UnboundTexts(viewer, t);
            EXPECT_TRUE(unbound.isEmpty()) << file << " " << marker << "\n" << unbound.join(u'\n').toStdString();
            kr7::testing::SaveScreenshot(viewer, QStringLiteral("schedule_viewer_%1_%2").arg(picture, lang));
        };
        child<QPushButton>(viewer, "Add_l")->click();
        look("ErrorViewSh_7", QStringLiteral("full_plus"));
        child<QPushButton>(viewer, "Add_po")->click();
        child<QLineEdit>(viewer, "AdFoTime")->setText(QStringLiteral("12:05"));
        child<QPushButton>(viewer, "AdFoOk")->click();
        look("ErrorViewSh_8", QStringLiteral("full_add"));
        child<QPushButton>(viewer, "AdFoCancel")->click();
        child<QAction>(viewer, "MNU_Show_List")->trigger();
        auto* values = child<QListWidget>(viewer, "Lista_1");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(values->viewport(), &press);
        emit values->itemClicked(values->item(0));
        look("ErrorViewSh_9", QStringLiteral("full_list"));
        EXPECT_EQ(w.Ntal, Shema::MaxChangePoints) << file;
        viewer.close();
        child<QPushButton>(*v.list, "Avbryt")->click();
    }
}

}  // namespace schedule_viewer_tools_test
}  // namespace kr7
