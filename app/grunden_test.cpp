#include "app/application.h"
#include "app/grunden.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

TEST(MainWindow, OpensWithItsCaptionAndClosesFromFileExit)
{
    Application app(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(app.start());
    Grunden& w = app.mainWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("KR7"));
    ASSERT_NE(w.findChild<QMdiArea*>(), nullptr);

    auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->property("Tag").toInt(), 30);
    auto* exit = w.findChild<QAction*>(QStringLiteral("MNUEdit_exit"));
    ASSERT_NE(exit, nullptr);
    exit->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, DataFolderBesideTheProgram)
{
    Application app(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(QDir(app.dataFolder()).exists(QStringLiteral("Language")));
}

#include "core/testing/scripted_prompt.h"

TEST(MainWindow, MissingDataFolderIsReportedAndTheProgramDoesNotStart)
{
    QTemporaryDir empty;
    kr7::testing::ScriptedPrompt prompt;
    Application app(empty.path(), &prompt);
    EXPECT_FALSE(app.start());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("The data folder is missing")));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Critical);
}
