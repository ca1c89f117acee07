#include "results/window/res.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kr7;

TEST(ResultsWindow, PicturesCaptionAndDayType)
{
    Res res;
    EXPECT_EQ(res.windowTitle(), QStringLiteral("-----"));
    EXPECT_EQ(res.findChild<PictureBox*>(QStringLiteral("Varak_1")), &res.Varak(1));
    EXPECT_EQ(res.findChild<PictureBox*>(QStringLiteral("Varak_2")), &res.Varak(2));

    kr7::testing::MapTexts texts{{31, QStringLiteral("&Nytt")}};
    SetFormLanguageTexts(res, texts);
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Nytt"));

    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    module.res = &res;
    res.setMainModule(&module);
    int drawn = 0;
    state.CurrentDiagramKind = 1;
    module.diagrams.DrawBuilding = [&](std::int16_t, bool) { ++drawn; };
    res.chooseDayType(2);
    EXPECT_EQ(state.DisplayDayType, 2);
    EXPECT_EQ(state.USERDAY_I, 2);
    EXPECT_EQ(drawn, 2);

    int systemViews = 0;
    QObject::connect(&res, &Res::systemViewSelected, [&] { ++systemViews; });
    res.findChild<QPushButton*>(QStringLiteral("ViewSystemSelect"))->click();
    EXPECT_EQ(systemViews, 1);
}

TEST(ResultsWindow, AFailingDiagramRoutineIsReportedOnResize)
{
    Res res;
    UiState state;
    ActiveProject project;
    kr7::testing::MapTexts texts;
    kr7::testing::ScriptedPrompt prompt;
    MainModule module(state, project, texts, prompt);
    module.res = &res;
    res.setMainModule(&module);
    state.CurrentDiagramKind = 1;
    module.diagrams.DrawBuilding = [](std::int16_t, bool) { throw DivisionByZeroError(); };
    res.show();
    res.resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(prompt.messages().isEmpty());
}

TEST(ResultsWindow, TheButtonSpeaksTheChosenLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Res res;
        UiState state;
        ActiveProject project;
        kr7::testing::ScriptedPrompt prompt;
        MainModule module(state, project, language.texts(), prompt);
        module.res = &res;
        res.setMainModule(&module);
        res.show();
        EXPECT_EQ(res.findChild<QPushButton*>(QStringLiteral("ViewSystemSelect"))->text(), language.texts().Strings(8606));
        const QStringList unbound = kr7::testing::UnboundTexts(res, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
    }
}
