#include "app/windows/info_windows.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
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
    // The start form writes the beta and alpha words against the year.
    EXPECT_EQ(StartVersionLine(QStringLiteral("Version"), 0, 7), QStringLiteral("Version 2016Beta:7"));
    EXPECT_EQ(StartVersionLine(QStringLiteral("Version"), 999, 7), QStringLiteral("Version 2016Alfa:7"));
    EXPECT_EQ(StartVersionLine(QStringLiteral("Version"), 10, 3), QStringLiteral("Version 2016:10:3"));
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

// A view the results window chose that none of the four buttons gives (6, the energy supply) is the
// stored presentation as it is: applied without asking it stays the view, and the window asking marks no
// button for it.
TEST_F(InfoWindows, AStoredViewOfNoButtonIsKeptAndMarksNone)
{
    settings->Precentation_Mode_G = 6;
    settings->Precentation_Mode_Select = 1;
    {
        Welcome w(*settings, english.texts());
        std::int32_t state = 899;
        EXPECT_FALSE(w.Form_Load(state));
        EXPECT_EQ(state, 1001);
        EXPECT_EQ(w.GoOn, 1);
        EXPECT_EQ(settings->Precentation_Mode_G, 6);
        EXPECT_EQ(settings->Precentation_Mode_Select, 1);
    }
    settings->Precentation_Mode_Select = 0;
    Welcome w(*settings, english.texts());
    std::int32_t state = 899;
    ASSERT_TRUE(w.Form_Load(state));
    for (QFrame* frame : w.SelectFrame2)
        EXPECT_TRUE(frame->styleSheet().contains(QStringLiteral("transparent"))) << frame->objectName().toStdString();
    EXPECT_EQ(settings->Precentation_Mode_G, 6);
    // A button chosen then is the choice.
    w.PrecentationMode_Click(1, state);
    EXPECT_EQ(settings->Precentation_Mode_G, 1);
}

TEST(WelcomeLayout, PanelStandsRightOfAndBelowTheMarginsOrAgainstTheEdge)
{
    struct Case {
        int window, panel, margin;
        int edge;
    };
    // (window - panel - margin) / 2 + margin when the margin leaves room; against the far edge when only
    // the panel fits; 0 in a window smaller than the panel.
    const Case cases[] = {
        {31285, 9525, 11760, 16760},
        {21285, 9525, 11760, 11760},
        {21284, 9525, 11760, 11759},
        {15000, 9525, 11760, 5475},
        {9525, 9525, 11760, 0},
        {8000, 9525, 11760, 0},
        {20000, 6645, 5775, 9565},
        {10000, 6645, 5775, 3355},
        {6000, 6645, 5775, 0},
    };
    for (const Case& c : cases) {
        const QPoint across = WelcomePanelOrigin(c.window, 100000, c.panel, 1);
        const QPoint down = WelcomePanelOrigin(100000, c.window, 1, c.panel);
        if (c.margin == 11760)
            EXPECT_EQ(across.x(), c.edge) << c.window;
        else
            EXPECT_EQ(down.y(), c.edge) << c.window;
    }
}

TEST_F(InfoWindows, TheWelcomePanelFollowsTheWorkAreaItCovers)
{
    settings->Precentation_Mode_Select = 0;
    QWidget area;
    // 31290 by 13500 twips (2086 by 900 pixels).
    area.resize(2086, 900);
    Welcome w(*settings, english.texts());
    w.setParent(&area);
    area.installEventFilter(&w);
    std::int32_t state = 899;
    ASSERT_TRUE(w.Form_Load(state));
    area.show();
    w.show();
    EXPECT_EQ(w.geometry(), area.rect());
    const QFrame* panel = w.findChild<QFrame*>(QStringLiteral("FR"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(635, 443));  // 9525 by 6645 twips
    // Left (31290 - 9525 - 11760) / 2 + 11760 = 16762 twips, top (13500 - 6645 - 5775) / 2 + 5775 = 6315.
    EXPECT_EQ(panel->pos(), QPoint(16762 / 15, 6315 / 15));
    const QWidget* band = w.findChild<QWidget*>(QStringLiteral("BKPIC"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->geometry(), QRect(0, 0, 2086, 695));
    // A narrower main window: the panel moves against the right edge and the window keeps covering it.
    area.resize(1000, 500);
    QApplication::processEvents();
    EXPECT_EQ(w.geometry(), area.rect());
    EXPECT_EQ(panel->pos(), QPoint(1000 - 635, 500 - 443));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible());
}

TEST_F(InfoWindows, TheWelcomeButtonsCarryTheirOwnCaptionsInBothLanguages)
{
    const struct {
        const char* file;
        const char* captions[4];
    } languages[] = {
        {"Svenska.cod", {"Varaktighetskurvor", "Stapeldiagram", "Siffervärden och varaktighetskurvor", "Siffervärden o stapeldiagram"}},
        {"English.cod", {"Duration curves", "Bar charts", "Figures and duration curves", "Figures and bar charts"}},
    };
    for (const auto& l : languages) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(l.file));
        Welcome w(*settings, language.texts());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.PrecentationMode[std::size_t(i)]->text(), QString::fromUtf8(l.captions[i])) << l.file << i;
    }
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
