#include "app/application.h"
#include "app/first_start_dialog.h"
#include "app/grunden.h"
#include "app/settings_file_dialog.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/testing/scripted_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// An installation of its own: the program folder with a data folder holding the shipped language files.
struct Installation : ::testing::Test {
    QTemporaryDir root;
    QString program = root.path();
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    ScriptedPrompt prompt;

    void SetUp() override
    {
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Language")));
        QDir().mkpath(QDir(data).filePath(QStringLiteral("Language")));
        for (const QString& name : shipped.entryList({QStringLiteral("*.cod")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), QDir(data).filePath(QStringLiteral("Language/") + name)));
    }
    QString ini() const { return QDir(data).filePath(QStringLiteral("KR7.INI")); }

    // Clicks a control of the modal window once it is up.
    template <class W>
    void clickLater(const QString& name)
    {
        QTimer::singleShot(0, [name] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            W* w = modal->findChild<W*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            w->click();
        });
    }
};

SettingsEnvironment dialogEnvironment(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.currentFolder = folder;
    env.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    env.registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
    return env;
}

}  // namespace

TEST_F(Installation, StartsWithAFreshDataFolderAndWritesItsSettingsFile)
{
    Application app(program, &prompt, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(app.dataFolder(), data);
    EXPECT_EQ(app.settings().SROOTDIR, data);
    EXPECT_EQ(app.settings().SettingsFolder, data);
    EXPECT_TRUE(QFile::exists(ini()));
    EXPECT_EQ(app.settings().Language().Strings(7963), QStringLiteral("Settings file"));
    EXPECT_TRUE(app.mainWindow().isVisible());
    Registry reg(registry);
    EXPECT_TRUE(reg.GetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("FirstDate")).has_value());
}

TEST_F(Installation, StartsWithAnExistingSettingsFile)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().Grunden_Width = 15000;
        first.settings().Language().DefinedLanguage = QStringLiteral("Svenska");
        first.settings().SaveIniFile(prompt);
    }
    Application app(program, &prompt, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(app.settings().Grunden_Width, 15000);
    EXPECT_EQ(app.settings().Language().Strings(7963), QStringLiteral("Inställningsfil"));
}

TEST_F(Installation, ResetOnTheCommandLineStartsAfresh)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().Grunden_Width = 15000;
        first.settings().SaveIniFile(prompt);
    }
    StartSetup setup = StartSetup::quiet(registry);
    setup.command = QStringLiteral("Reset");
    Application app(program, &prompt, setup);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.settings().Grunden_Width, 10000);
}

TEST_F(Installation, TheFirstStartWindowIsConfirmedOrClosed)
{
    StartSetup setup = StartSetup::quiet(registry);
    setup.interactive = true;
    {
        // Closed from its title bar: the program does not start.
        Application app(program, &prompt, setup);
        QTimer::singleShot(0, [] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            EXPECT_EQ(modal->objectName(), QStringLiteral("FirstWindow"));
            modal->close();
        });
        EXPECT_FALSE(app.start());
        EXPECT_FALSE(QFile::exists(ini()));
    }
    Application app(program, &prompt, setup);
    clickLater<QPushButton>(QStringLiteral("OK"));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(QFile::exists(ini()));
}

TEST(StartupWindows, FirstStartWindowShowsTheProgramFolderAndSwitchesLanguage)
{
    QTemporaryDir dir;
    SettingsEnvironment env = dialogEnvironment(dir.path());
    ProgramSettings settings(env);
    FirstStartDialog w(settings);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Welcome to KR7"));
    auto* info = w.findChild<QLabel*>(QStringLiteral("DefaultWindowInfo_1"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), QDir::toNativeSeparators(dir.path()));
    auto* swedish = w.findChild<QPushButton*>(QStringLiteral("Svenska"));
    ASSERT_NE(swedish, nullptr);
    swedish->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Välkommen till KR7"));
    EXPECT_EQ(settings.DefinedLanguage(), QStringLiteral("SVENSKA"));

    // OK with the standard-place box makes the typed folder the program folder.
    auto* rootDir = w.findChild<QLineEdit*>(QStringLiteral("RootDir"));
    auto* standard = w.findChild<QCheckBox*>(QStringLiteral("Standard"));
    ASSERT_NE(rootDir, nullptr);
    ASSERT_NE(standard, nullptr);
    rootDir->setText(QStringLiteral("/opt/kr7data"));
    standard->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(w.StatusString, QStringLiteral("Selected"));
    EXPECT_EQ(settings.SROOTDIR, QStringLiteral("/opt/kr7data"));

    FirstStartDialog ended(settings);
    ended.reject();
    EXPECT_EQ(ended.StatusString, QStringLiteral("End"));
}

TEST(StartupWindows, SettingsFileChoiceByClickOrNone)
{
    const QStringList info{QStringLiteral("i0"), QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3")};
    const QStringList options{QStringLiteral("o0"), QStringLiteral("o1"), QStringLiteral("o2")};
    IniFileselector w(info, options, QStringLiteral("force"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Info_3"))->text(), QStringLiteral("i3"));
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("Force"))->text(), QStringLiteral("force"));
    w.findChild<QCheckBox*>(QStringLiteral("Force"))->setChecked(true);
    w.findChild<QRadioButton*>(QStringLiteral("Chois_2"))->click();
    EXPECT_EQ(w.StatusString, QStringLiteral("2"));
    EXPECT_EQ(w.Force(), 1);

    IniFileselector closed(info, options, QStringLiteral("force"));
    closed.reject();
    EXPECT_TRUE(closed.StatusString.isEmpty());
    EXPECT_EQ(closed.Force(), 0);
}

TEST_F(Installation, TheRegistryCopyIsRefreshedAtStartOnlyWhenTheSettingsAskSo)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
    }
    const QString key = Registry::programKey();
    for (std::int16_t dontUseReg : {std::int16_t{1}, std::int16_t{0}}) {
        {
            SettingsEnvironment env = SettingsEnvironment::forProgram(data, {});
            env.registryFolder = registry;
            ProgramSettings s(env);
            ASSERT_EQ(s.Load_ProgramImage_ADM(ini(), prompt), 1);
            s.DontUseReg = dontUseReg;
            QString folder = data;
            s.SaveIniFile(folder, prompt);
            Registry reg(registry);
            reg.SetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax"), 99);
        }
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
        Registry reg(registry);
        EXPECT_EQ(reg.GetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax")),
                  dontUseReg == 0 ? 5 : 99);
    }
}
