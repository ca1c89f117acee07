// Help > Manual in the running program: the PDF of the program's language, made by the build, is handed
// to the system's viewer; a program without its manual says so. The manual names the menus as the
// program shows them.
#include "app/wiring_fixture.h"

#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>

namespace kr7 {
namespace {

class ManualWiring : public testing::WiredProgram {
protected:
    ManualWiring()
        : WiredProgram({QStringLiteral("Language"), QStringLiteral("People_Descript"), QStringLiteral("Climate"),
                        QStringLiteral("Manual")})
    {
    }
    void SetUp() override
    {
        WiredProgram::SetUp();
        app->openDocument = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    QStringList opened;
};

TEST_F(ManualWiring, HelpManualOpensThePdfOfTheProgramsLanguage)
{
    struct Case {
        const char* language;
        const char* file;
    };
    for (const Case& c : {Case{"SVENSKA", "kr7_manual Svenska.PDF"}, Case{"ENGLISH", "kr7_manual English.PDF"}}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(c.language), prompt);
        opened.clear();
        prompt.clear();
        choose("MNUManual");
        ASSERT_EQ(opened.size(), 1) << c.language;
        EXPECT_EQ(QFileInfo(opened[0]).fileName(), QString::fromLatin1(c.file)) << c.language;
        EXPECT_TRUE(QFileInfo(opened[0]).isFile()) << c.language;
        EXPECT_TRUE(prompt.shown().empty()) << c.language;
    }
}

TEST_F(ManualWiring, AManualTheViewerCannotOpenOrThatIsMissingIsReported)
{
    app->openDocument = [](const QString&) { return false; };
    choose("MNUManual");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(app->settings().Language().Strings(239)));

    prompt.clear();
    ASSERT_TRUE(QDir(QDir(data).filePath(QStringLiteral("Manual"))).removeRecursively());
    EXPECT_TRUE(app->manualFile().isEmpty());
    choose("MNUManual");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().startsWith(app->settings().Language().Strings(239)));
}

// A language without a manual of its own gets the English one.
TEST_F(ManualWiring, ALanguageWithoutItsManualGetsTheEnglishOne)
{
    ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("Manual/kr7_manual Svenska.PDF"))));
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    EXPECT_EQ(QFileInfo(app->manualFile()).fileName(), QStringLiteral("kr7_manual English.PDF"));
}

// The manual of each language names every menu of the menu bar as the program shows it in that language.
TEST_F(ManualWiring, TheManualNamesTheMenusAsTheProgramShowsThem)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        QFile source(kr7::testing::sourcePath(QStringLiteral("data/Manual/%1.md").arg(QLatin1String(language))));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << language;
        const QString manual = QString::fromUtf8(source.readAll());
        int menus = 0;
        for (QAction* a : app->mainWindow().menuBar()->actions()) {
            if (!a->isVisible() || !a->menu())
                continue;
            ++menus;
            const QString caption = kr7::WithoutAccessMarks(a->text());
            EXPECT_TRUE(manual.contains(QStringLiteral("**") + caption + QStringLiteral("**")))
                << language << ": " << caption.toStdString();
            // And the entries of each menu that work.
            for (QAction* e : a->menu()->actions()) {
                if (e->isSeparator() || !e->isVisible() || !e->isEnabled() || e->text().isEmpty()
                    || e->objectName().startsWith(QLatin1String("MNUFile_last")))
                    continue;
                QString entry = kr7::WithoutAccessMarks(e->text()).trimmed();
                if (entry.endsWith(QLatin1String("...")))
                    entry.chop(3);
                EXPECT_TRUE(manual.contains(entry, Qt::CaseInsensitive)) << language << ": " << caption.toStdString()
                                                                        << " > " << entry.toStdString();
            }
        }
        EXPECT_GE(menus, 8) << language;
    }
}

}  // namespace
}  // namespace kr7
