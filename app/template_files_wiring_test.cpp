// Template files from the main window's File menu: Save As under a name that is not a project file's
// writes a template, Save goes on writing the template, and Open reads it into the open project.
#include "app/wiring_fixture.h"
#include "input/geometry/graph_menu.h"
#include "model/project/project_model.h"
#include "project/services/project_services.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct TemplateFilesWired : kr7::testing::WiredProgram {
    TemplateFilesWired() : WiredProgram(basicData()) {}

    static QByteArray head(const QString& path, int n)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
    }
};

TEST_F(TemplateFilesWired, SaveAsTemplateThenSaveKeepsATemplateThatOpens)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Wall(2, 0) = 321.5f;
    const QString templ = QDir(root.path()).filePath(QStringLiteral("kontor.mall"));
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_save_as");
    const QByteArray heading = head(templ, 18);
    ASSERT_EQ(heading.size(), 18) << prompt.messages().join(u'|').toStdString();

    // Save writes the template again, not the project over it.
    app->project().building.Kr_Wall(2, 0) = 222.5f;
    app->activeProject().ChangeStamp += 1;
    prompt.clear();
    choose("MNUFile_save");
    EXPECT_EQ(head(templ, 18), heading) << prompt.messages().join(u'|').toStdString();

    // Another project, then the template opened from the File menu.
    choose("MNUFile_new2");
    ASSERT_NE(app->project().building.Kr_Wall(2, 0), 222.5f);
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_load");
    EXPECT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().building.Kr_Wall(2, 0), 222.5f);
}

TEST_F(TemplateFilesWired, TheEditorShowsTheDrawingOfAnOpenedTemplate)
{
    // A template of a project drawn as two bodies.
    choose("MNUFile_new1");
    app->geometry().arch->CubeNr = 2;
    app->geometry().arch->Cube(1).Name = QStringLiteral("Huvudbyggnad");
    app->geometry().arch->Cube(2).Name = QStringLiteral("Flygel");
    const QString templ = QDir(root.path()).filePath(QStringLiteral("flygel.mall"));
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();

    // Opened into a project described by numbers only, then the drawn input chosen: the editor shows
    // the template's bodies, not a default box made from the numbers.
    choose("MNUFile_new2");
    ASSERT_EQ(app->project().kr.BL_ArchFileUsed, 0);
    prompt.clear();
    prompt.file(templ);
    choose("MNUFile_load");
    ASSERT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
    choose("MNUBuilding_kon_sel_graf");
    GraphMenu& editor = app->geometryEditor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.CubeNr(), 2);
    EXPECT_EQ(app->geometry().arch->Cube(2).Name, QStringLiteral("Flygel"));
    editor.close();
}

}  // namespace
