// A new project of every type saves, opens and saves again to the same bytes, with its geometry
// section filed through the geometry section's own routine.
#include "project/defaults/project_defaults.h"

#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"
#include "project/file/project_file.h"
#include "project/geometry/kr7_arch_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

namespace kr7::defaults {
namespace {

using testing::NumberTexts;

SettingsEnvironment testEnvironment(const QString& folder) { return testing::ProjectTestEnvironment(folder); }

// Holds the objects one open project works with, so the two instances in the test share only the
// folder. Members are built in declaration order: settings is made from env, and arch is handed
// the address of texts, so env and texts must stay declared ahead of them.
struct Program {
    explicit Program(const QString& folder) : env(testEnvironment(folder)), settings(env)
    {
        settings.SDECIMAL = QStringLiteral(",");
        // Fourteen separate default parts, for indexes -1 to 12, so no two indexes share one
        // object.
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        climate.SiteNr = 37405;
        climate.Name = QStringLiteral("Göteborg");
    }

    // The callbacks capture this, so the returned context may be used only while the Program it
    // came from is alive and has not moved.
    ProjectFileContext context()
    {
        ProjectFileContext c{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
        c.dataFolder = QDir(env.programFolder).filePath(QStringLiteral("data"));
        c.tempFolder = env.programFolder;
        // No climate file is read: only the site number is taken over, and the name stays the one
        // the constructor set.
        c.services.ReadClimateFile = [this](std::int32_t& nr) { climate.SiteNr = nr; };
        // Saving and loading run through the same routine, and the word passed picks the
        // direction. The float argument is ignored.
        c.services.archFile.save = [this](BinaryFile& f, float) { arch.Fileing(f, QStringLiteral("save"), editor, prompt); };
        c.services.archFile.load = [this](BinaryFile& f, float) { arch.Fileing(f, QStringLiteral("load"), editor, prompt); };
        return c;
    }

    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    ProjectModel model;
    std::int16_t USERDAY_I = 1;
    geometry::KR7ArchFile arch{&texts};
    geometry::GraphMenuModel editor;
};

// A file that cannot be opened gives an empty array, which the size checks in the test then catch.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(TypeBuildingFiles, NewProjectsSaveOpenAndSaveToTheSameBytes)
{
    for (std::int16_t type : {General, Office, Dwelling, School}) {
        SCOPED_TRACE(type);
        QTemporaryDir dir;
        Program p(dir.path());
        DefaultsContext d{p.model, p.GS, p.climate, p.prompt, p.texts, p.USERDAY_I, {}, 0.5f, 0.5f, -99.0f,
                          dir.path() + QStringLiteral("/"), {}};
        NewProject(d, type);
        std::int32_t started = 0;
        // Takes the building that NewProject has just filled, so it has to come after that call
        // and before the first save.
        p.arch.NewSet(p.model.building, started, p.editor, p.prompt);
        auto c = p.context();
        const QString first = dir.filePath(QStringLiteral("a.kr7"));
        ASSERT_TRUE(WriteProjectFile(c, first));

        // A second, fresh instance, so the values checked below cannot be left over from p.
        Program q(dir.path());
        auto cq = q.context();
        OpenProjectFile(cq, first, 0);
        ASSERT_EQ(q.model.file.Pl_FileError, 0) << q.prompt.messages().join(QStringLiteral("|")).toStdString();
        EXPECT_EQ(q.model.building.Kr_Totalyta, 600.0f);
        EXPECT_EQ(q.model.building.Kr_VOLYM, 1620.0f);
        EXPECT_EQ(q.model.hvac.Kr_Systemval(2), p.model.hvac.Kr_Systemval(2));
        EXPECT_EQ(q.arch.ConstructNr(), p.arch.ConstructNr());
        const QString second = dir.filePath(QStringLiteral("b.kr7"));
        ASSERT_TRUE(WriteProjectFile(cq, second));
        const QByteArray a = readAll(first), b = readAll(second);
        // Stops here when the first file is nearly empty, since two empty files would otherwise
        // compare as equal.
        ASSERT_GT(a.size(), 1000);
        // The header carries the file's own path; the names have the same length.
        EXPECT_EQ(a.size(), b.size());
        int differing = 0;
        // The shorter length bounds the loop because a failed size check above does not end the
        // test. Each unequal position adds 1.
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            differing += a[i] != b[i];
        EXPECT_LE(differing, 8);
        std::printf("differing %d\n", differing);  // the path's one letter and the section's lock, stored 0 then 1
    }
}

}  // namespace
}  // namespace kr7::defaults
