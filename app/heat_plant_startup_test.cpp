// The heat-plant library at start-up: the program reads the library of its language from the data
// folder, whatever the letter case of the file name, tells the user of the faults of a damaged one in
// one message in the program's language (an entry outside its block asks whether to end the program as
// it is met) and starts without one that is missing.
#include "app/application.h"
#include "app/grunden.h"
#include "app/windows/option_form.h"
#include "core/ui/main_module.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct HeatPlantStartup : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString plants = QDir(data).filePath(QStringLiteral("HeatPlants"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("HeatPlants")}));
    }
    // Only the Swedish library stays, so the program finds it whatever language it starts in.
    void swedishOnly()
    {
        ASSERT_TRUE(QFile::remove(QDir(plants).filePath(QStringLiteral("Data [English].KR7HPData"))));
    }
    void start()
    {
        app = std::make_unique<Application>(
            root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start());
    }
    QString svenska() const { return QDir(plants).filePath(QStringLiteral("Data [Svenska].KR7HPData")); }
};

TEST_F(HeatPlantStartup, FirstStartReadsTheLibraryOfItsLanguage)
{
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();
    PrimEnergyData& lib = app->heatPlantLibrary();
    const bool swedish = app->settings().Language().DefinedLanguage.toUpper() == QLatin1String("SVENSKA");
    EXPECT_EQ(lib.Heaters().StandardNr, 3);
    EXPECT_EQ(lib.Heaters().Unit(3).HeatersName(), swedish ? "Fjärrvärme" : "District heating");
    EXPECT_EQ(lib.Fuels().Unit(3).FuelsName(), swedish ? "El" : "Electricity");
    ASSERT_TRUE(app->heatModel());
    EXPECT_EQ(app->heatModel()->TypeNr, 3);
    EXPECT_EQ(app->heatModel()->library(), &lib);
}

TEST_F(HeatPlantStartup, LetterCaseOfTheFileNameDoesNotMatter)
{
    ASSERT_NO_FATAL_FAILURE(swedishOnly());
    ASSERT_TRUE(QFile::rename(svenska(), QDir(plants).filePath(QStringLiteral("data [SVENSKA].kr7hpdata"))));
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();
    EXPECT_EQ(app->heatPlantLibrary().Heaters().Unit(1).HeatersName(), "Bergvärmepump");
}

TEST_F(HeatPlantStartup, ADamagedLibraryIsToldOnceInTheProgramsLanguageAndTheProgramStarts)
{
    ASSERT_NO_FATAL_FAILURE(swedishOnly());
    QFile file(svenska());
    ASSERT_TRUE(kr7::testing::makeOwnCopy(file.fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Bibliotek\r\nSORT-,0,1\r\nSORT*,1,kWh\r\nJUNK,1\r\nSORT*,7,x\r\nMORE JUNK\r\nFUEL-,5,1\r\nSORT*,0,y\r\n");
    file.close();
    // No to the index question: the program goes on.
    prompt.answer(Answer::No);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(prompt.unused(), 0u);
    const QString crlf = QStringLiteral("\r\n");
    const Texts& texts = app->settings().Language();
    // The index question, and at the end one message in the program's language that names the library
    // file, the lines it could not use and the line where its reading stopped.
    EXPECT_EQ(prompt.messages(),
              (QStringList{"You have wrong index in the file \"Data [Selected language].KR7HPData\"" + crlf +
                               " on row 4 ( SORT*,7,x )" + crlf + " it is 7 and cant be greater then 1" + crlf +
                               "Do you whant to end the program?",
                           texts.Strings(4830).arg(QDir::toNativeSeparators(file.fileName())) + "\n" +
                               texts.Strings(4831).arg("4, 6") + "\n" + texts.Strings(4832).arg(7)}));
    EXPECT_FALSE(prompt.messages().join(u'|').contains(QStringLiteral("PrimEnergyData")));
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.shown()[0].title, "Error in conversion");
    EXPECT_EQ(app->heatPlantLibrary().Sorts().Unit(1).Name, "kWh");
    EXPECT_EQ(app->heatPlantLibrary().Sorts().Unit(0).Name, "UNSET UnitBlockUnit NAME");
}

TEST_F(HeatPlantStartup, MissingLibraryLeavesItEmpty)
{
    QDir(plants).removeRecursively();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();
    EXPECT_EQ(app->heatPlantLibrary().Heaters().NrOf, 0);
    ASSERT_TRUE(app->heatModel());
    EXPECT_EQ(app->heatModel()->TypeNr, 1);
}

}  // namespace

// Read again from the options window while a changed project is open, a damaged library's question
// whether to end the program, answered Yes, ends it through the exit: the changed project is asked
// about first, and Cancel there keeps the program and the project.
TEST_F(HeatPlantStartup, EndingFromTheOptionsWindowsReadAsksAboutTheChangedProjectFirst)
{
    ASSERT_NO_FATAL_FAILURE(start());
    app->mainWindow().show();
    app->mainModule().StampProjectChange();
    ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
    QTemporaryDir elsewhere;
    QFile file(QDir(elsewhere.path()).filePath(QStringLiteral("Damaged.KR7HPData")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Bibliotek\r\nSORT-,0,1\r\nSORT*,1,kWh\r\nSORT*,7,x\r\n");
    file.close();

    QAction* tools = app->mainWindow().findChild<QAction*>(QStringLiteral("MNUFile_tools"));
    ASSERT_NE(tools, nullptr);
    tools->trigger();
    OptionForm* options = app->optionForm();
    ASSERT_NE(options, nullptr);
    auto* rows = options->findChild<QListWidget*>(QStringLiteral("SpaceFiles"));
    auto* read = options->findChild<QPushButton*>(QStringLiteral("ReadFile"));
    ASSERT_TRUE(rows && read);
    for (int r = 0; r < rows->count() && !read->isEnabled(); ++r)
        rows->setCurrentRow(r);
    ASSERT_TRUE(read->isEnabled()) << "no row reads its file";
    options->findChild<QLineEdit*>(QStringLiteral("FileDirBox"))->setText(elsewhere.path());
    options->findChild<QLineEdit*>(QStringLiteral("FileNameBox"))->setText(QStringLiteral("Damaged.KR7HPData"));
    prompt.clear();
    prompt.answer(Answer::Yes);     // end the program
    prompt.answer(Answer::Cancel);  // ... but not the changed project
    read->click();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(prompt.unused(), 0u) << prompt.messages().join(u'|').toStdString();
    const Texts& t = app->settings().Language();
    bool asked = false;
    for (const QString& m : prompt.messages())
        asked = asked || m.startsWith(t.Strings(211));
    EXPECT_TRUE(asked) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}
