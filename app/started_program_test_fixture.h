// A started program for the tests of the main window's wiring: a temporary installation that holds the
// shipped data folders a test names, the scripted prompt that answers for the user, and a choice of a
// main-window menu entry by its name.
#pragma once

#include "app/application.h"
#include "app/grunden.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kr7::testing {

struct StartedProgram : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

    // Starts the program over the language and people texts and the shipped folders given.
    void start(const QStringList& folders)
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(copyShippedData(data, QStringList{QStringLiteral("Language"), QStringLiteral("People_Descript")} + folders));
        app = std::make_unique<Application>(
            root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start()) << prompt.messages().join(u'|').toStdString();
    }
    void choose(const char* entry)
    {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
};

}  // namespace kr7::testing
