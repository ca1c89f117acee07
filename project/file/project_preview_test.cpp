// The look into a project file shows who saved it, its identification texts and its climate, and
// leaves the open project and the settings as they were.
#include "project/file/project_preview.h"

#include "project/file/project_file.h"

#include "core/files/binary_file.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::NumberTexts;

// Stands for the running program with a project open. The tests save files from it, and afterwards
// compare it with what it held before the preview looked.
struct Program {
    explicit Program(const QString& folder) : env(testing::ProjectTestEnvironment(folder)), settings(env)
    {
        settings.SDECIMAL = QStringLiteral(",");
        for (int V = -1; V <= 12; ++V)
            settings.setLagerMaterial(V, std::make_shared<LayerPart>());
        // The climate object and the model carry the same number, so the saved file names site
        // 37416, which the first test expects back as the text "37416" beside "Stockholm".
        climate.SiteNr = 37416;
        climate.Name = QStringLiteral("Stockholm");
        model.kv.Kr_ClimateSite = 37416;
    }
    ProjectFileContext context()
    {
        // The braces fill the context by position. The first two empty ones are the data and
        // temporary folders, set just below to the test folder.
        ProjectFileContext c{model, settings, GS, names, climate, prompt, texts, USERDAY_I, {}, {}, {}};
        c.dataFolder = env.programFolder;
        c.tempFolder = env.programFolder;
        return c;
    }
    // Must stay declared before settings: members are built in this order, and the settings keep a
    // reference to this environment.
    SettingsEnvironment env;
    ProgramSettings settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    kr7::testing::ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
};

struct Preview : ::testing::Test {
    // Declared before p, whose initializer needs its path; it is also destroyed after p, so the
    // folder outlives the program using it.
    QTemporaryDir dir;
    Program p{dir.path()};

    QString write(const QString& name)
    {
        const QString path = QDir(dir.path()).filePath(name);
        ProjectFileContext ctx = p.context();
        EXPECT_TRUE(WriteProjectFile(ctx, path));
        return path;
    }
    // The file object closes when the method returns, so the bytes are on disk before a preview
    // opens the path.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

TEST_F(Preview, ShowsWhoSavedTheProjectItsTextsAndItsClimate)
{
    p.model.bs.Ps_InstallationUser = QStringLiteral("Åsa Ödman");
    for (int i = 0; i <= 9; ++i)
        p.model.bs.Bs_beskriv(i) = QStringLiteral("text %1").arg(i);
    p.settings.setPartdesk(2, 5);
    const QString path = write(QStringLiteral("kontor.kr7"));
    // The program goes on with other values than the file holds.
    p.settings.setPartdesk(2, 9);
    p.model.bs.Bs_beskriv(0) = QStringLiteral("open project");
    // Copied after the changes above, so the comparisons below would catch a preview that put
    // "text 0" back into the open project.
    const ProjectModel before = p.model;

    ProjectFilePreview preview(p.env, QStringLiteral(","), p.texts);
    const std::optional<ProjectFileHead> head = preview.read(path);
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->complete);
    // Exact comparison works here: a float holds whole numbers up to 16777216 exactly.
    EXPECT_EQ(head->version, 201605.0f);
    EXPECT_EQ(head->savedBy, QStringLiteral("Åsa Ödman"));
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(head->descriptions[std::size_t(i)], QStringLiteral("text %1").arg(i));
    EXPECT_TRUE(head->climateTexts);
    EXPECT_EQ(head->climateFile, QStringLiteral("37416"));
    EXPECT_EQ(head->climateSite, QStringLiteral("Stockholm"));
    // The open project and the program's settings are as they were.
    EXPECT_TRUE(p.model.bs == before.bs);
    EXPECT_TRUE(p.model.kv == before.kv);
    EXPECT_EQ(p.settings.Partdesk(2), 9);
    EXPECT_TRUE(p.prompt.shown().empty());
}

TEST_F(Preview, DamagedShortAndOldFilesGiveWhatTheyHoldAndAskNothing)
{
    const QString full = write(QStringLiteral("full.kr7"));
    QFile f(full);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    // Passes the check for a version number but lies below 199801, so the look returns before any
    // walk and complete stays false.
    float old = 199601.0f;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool found;
        bool complete;
    };
    // The first two are shorter than the four bytes of a version. The cut file keeps its version
    // but ends within the walk. The words "this" read as a float give about 1.8e31, far above the
    // limit of 999999.
    const Case cases[] = {
        {"empty.kr7", QByteArray(), false, false},
        {"two bytes.kr7", QByteArray("ab"), false, false},
        {"cut.kr7", bytes.left(200), true, false},
        {"old.kr7", QByteArray(reinterpret_cast<const char*>(&old), 4) + QByteArray(50, '\0'), true, false},
        {"text.kr7", QByteArray("this is no project file at all, only some words"), false, false},
    };
    // One preview serves all the cases, so a file that ends early must not disturb the looks after
    // it.
    ProjectFilePreview preview(p.env, QStringLiteral(","), p.texts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ProjectFileHead> head = preview.read(writeBytes(QString::fromLatin1(c.name), c.bytes));
        ASSERT_EQ(head.has_value(), c.found);
        if (head) {
            EXPECT_EQ(head->complete, c.complete);
        }
    }
    EXPECT_FALSE(preview.read(QDir(dir.path()).filePath(QStringLiteral("missing.kr7"))));
}

}  // namespace
}  // namespace kr7
