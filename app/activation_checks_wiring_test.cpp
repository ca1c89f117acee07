// Opening a project as the user does (File › Open): a building whose roof and facades hold next to no
// area, or whose envelope loses next to no heat, cannot be calculated; the user is told why and the
// project is opened without a calculation.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "results/window/option_res.h"
#include "results/window/res.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace kr7;

namespace {

using ActivationChecks = kr7::testing::WiredProgram;

void NoEnvelopeArea(ProjectModel& m)
{
    auto& b = m.building;
    b.Kr_Roof(0) = 0.01f;
    for (int f = 0; f <= 3; ++f)
        b.Kr_Wall(f, 0) = 0.01f;
}

void NoHeatLoss(ProjectModel& m)
{
    auto& b = m.building;
    b.Kr_Roof(2) = 0;
    b.Kr_Roof(6) = 0;
    b.Kr_Base(2) = 0;
    for (int f = 0; f <= 3; ++f) {
        b.Kr_Wall(f, 2) = 0;
        b.Kr_Window(f, 2) = 0;
        b.Kr_PortUVal(f) = 0;
    }
}

TEST_F(ActivationChecks, ABuildingWithoutAreaOrHeatLossIsToldAndNotCalculated)
{
    const Texts& texts = app->settings().Language();
    struct Case {
        const char* what;
        void (*spoil)(ProjectModel&);
        int told;  // the text that names the reason; 0: the project is calculated
    };
    for (const Case c : {Case{"an ordinary building", nullptr, 0}, Case{"roof and facades 0.05 m²", NoEnvelopeArea, 408},
                         Case{"no U-value anywhere", NoHeatLoss, 410}}) {
        SCOPED_TRACE(c.what);
        choose("MNUFile_new1");
        if (c.spoil)
            c.spoil(app->project());
        const QString path = QDir(root.path()).filePath(QString::fromLatin1(c.what) + QStringLiteral(".kr7"));
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_save");

        app->activeProject().BackupTag.clear();
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_load");
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
        if (c.told == 0) {
            EXPECT_FALSE(prompt.showed(texts.Strings(409))) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("AktivateProjGrunden 2"));
        } else {
            EXPECT_TRUE(prompt.showed(texts.Strings(c.told))) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(prompt.showed(texts.Strings(409)));
            EXPECT_TRUE(app->activeProject().BackupTag.isEmpty()) << "no calculation after the message";
        }
    }
}

// A new project and a project opened from its file, as the user makes them active from the File menu:
// the main window carries the program's caption, the results window the new project's text in the
// language in force, or the path of the file opened.
TEST_F(ActivationChecks, TheActiveProjectNamesTheResultsWindow)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        choose("MNUFile_new1");
        EXPECT_EQ(app->activeProject().ProjectName, texts.Strings(222));
        EXPECT_EQ(app->mainWindow().windowTitle(), QStringLiteral("KR⁷ 2016"));
        EXPECT_EQ(app->resultsWindow().windowTitle(), texts.Strings(222));

        const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor %1.kr7").arg(QString::fromLatin1(language)));
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_save");
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_load");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, path) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().ProjectName, QFileInfo(path).fileName());
        EXPECT_EQ(app->mainWindow().windowTitle(), QStringLiteral("KR⁷ 2016"));
        EXPECT_EQ(app->resultsWindow().windowTitle(), path);
        EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("AktivateProjGrunden 2"));
    }
}

// A project edited and saved, then opened again from the File menu: the open rebuilds the results
// window for it, captioned with the file's path (not the new-project text), and the result options'
// OK, which rebuilds the window the same way, keeps that caption; the project line shows the path too.
TEST_F(ActivationChecks, AnEditedProjectOpenedFromTheFileMenuKeepsItsFilesNameThroughARebuild)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        choose("MNUFile_new1");
        app->mainModule().StampProjectChange();
        const double edited = app->activeProject().ChangeStamp;
        ASSERT_NE(edited, ActiveProject::NeverChanged);
        const QString path = QDir(root.path()).filePath(QStringLiteral("Ändrat kontor %1.kr7").arg(QString::fromLatin1(language)));
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_save");
        ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(u'|').toStdString();

        choose("MNUFile_new2");
        Res& res = app->resultsWindow();
        EXPECT_EQ(res.windowTitle(), texts.Strings(222));
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_load");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, path) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().ChangeStamp, edited);
        EXPECT_EQ(res.windowTitle(), path);
        EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("Text1_0"))->text(), path);

        choose("MNUScreenOptions");
        OptionRes* options = res.optionRes();
        ASSERT_NE(options, nullptr);
        prompt.clear();
        options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(res.windowTitle(), path);
    }
}

}  // namespace
