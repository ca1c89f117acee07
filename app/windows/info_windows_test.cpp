#include "app/windows/info_windows.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct InfoWindows : ::testing::Test {
    QTemporaryDir dir;
    SettingsEnvironment env;
    std::unique_ptr<ProgramSettings> settings;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};

    InfoWindows()
    {
        env.programFolder = dir.path();
        env.currentFolder = dir.path();
        env.tempFolder = dir.path();
        env.registryFolder = dir.filePath(QStringLiteral("registry"));
        settings = std::make_unique<ProgramSettings>(env);
    }
};

TEST(AboutVersion, LineByMinorNumber)
{
    EXPECT_EQ(AboutVersionLine(0, 7), QStringLiteral("2016 Beta:7"));
    EXPECT_EQ(AboutVersionLine(999, 7), QStringLiteral("2016 Alfa:7"));
    EXPECT_EQ(AboutVersionLine(10, 3), QStringLiteral("2016:10:3"));
}

TEST_F(InfoWindows, AboutWindowSwitchesTheStartTimeUpdateCheck)
{
    settings->CheckVersionStatus = 0;
    Present1 w(*settings, english.texts(), 0, 7, QStringLiteral("2016-05-01"), QStringLiteral("https://home.example/"));
    QString opened;
    w.openAddress = [&opened](const QString& a) { opened = a; };
    w.show();
    EXPECT_EQ(w.Versionstext[0]->text(), QStringLiteral("2016 Beta:7"));
    EXPECT_EQ(w.Versionstext[1]->text(), QStringLiteral("2016-05-01"));
    EXPECT_FALSE(w.CheckVersionStatus->isChecked());
    w.CheckVersionStatus->click();
    EXPECT_EQ(settings->CheckVersionStatus, 1);
    w.CheckVersionStatus->click();
    EXPECT_EQ(settings->CheckVersionStatus, 0);
    w.HomePage->click();
    EXPECT_EQ(opened, QStringLiteral("https://home.example/"));
    w.Cancel->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InfoWindows, WelcomeStoresTheChosenPresentation)
{
    settings->Precentation_Mode_G = 1;
    settings->Precentation_Mode_Select = 0;
    settings->Indata_Mode = 1;
    Welcome w(*settings, english.texts());
    int done = 0;
    w.done = [&done] { ++done; };
    std::int32_t state = 1;
    ASSERT_TRUE(w.Form_Load(state));
    EXPECT_EQ(state, 900);
    EXPECT_EQ(w.GoOn, 0);
    EXPECT_FALSE(w.Precentation_Mode_Select->isChecked());
    w.show();
    w.PrecentationMode_Click(3, state);
    EXPECT_EQ(state, 1001);
    EXPECT_EQ(w.GoOn, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(settings->Precentation_Mode_G, 3);
    EXPECT_EQ(settings->Precentation_Mode_Select, 0);
    EXPECT_EQ(settings->Indata_Mode, 1);  // passes through unchanged
}

TEST_F(InfoWindows, AClickOnAWelcomeButtonChoosesItsPresentation)
{
    settings->Precentation_Mode_G = 0;
    settings->Precentation_Mode_Select = 0;
    Welcome w(*settings, english.texts());
    int done = 0;
    w.done = [&done] { ++done; };
    std::int32_t state = 899;
    ASSERT_TRUE(w.Form_Load(state));
    w.show();
    w.Precentation_Mode_Select->click();
    w.findChild<QPushButton*>(QStringLiteral("PrecentationMode_2"))->click();
    EXPECT_EQ(state, 1001);
    EXPECT_EQ(w.GoOn, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(settings->Precentation_Mode_G, 2);
    EXPECT_EQ(settings->Precentation_Mode_Select, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InfoWindows, WelcomeWithTheStoredChoiceAppliesItWithoutAsking)
{
    settings->Precentation_Mode_G = 2;
    settings->Precentation_Mode_Select = 1;
    Welcome w(*settings, english.texts());
    int done = 0;
    w.done = [&done] { ++done; };
    std::int32_t state = 899;
    EXPECT_FALSE(w.Form_Load(state));
    EXPECT_EQ(state, 1001);
    EXPECT_EQ(w.GoOn, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(settings->Precentation_Mode_Select, 1);
    EXPECT_EQ(settings->Precentation_Mode_G, 2);
}

TEST_F(InfoWindows, AboutAndWelcomeShowLanguageTextsOnly)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        Present1 about(*settings, language.texts(), 10, 3, QString(), QStringLiteral("https://home.example/"));
        about.show();
        QStringList unbound = kr7::testing::UnboundTexts(about, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(about, QStringLiteral("about_%1").arg(QLatin1String(file)));
        settings->Precentation_Mode_Select = 0;
        Welcome welcome(*settings, language.texts());
        std::int32_t state = 1;
        welcome.Form_Load(state);
        welcome.resize(1200, 700);
        welcome.show();
        unbound = kr7::testing::UnboundTexts(welcome, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(welcome, QStringLiteral("welcome_%1").arg(QLatin1String(file)));
    }
}

}  // namespace
