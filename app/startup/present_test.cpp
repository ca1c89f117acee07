#include "app/startup/present.h"

#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

TEST(Present, EveryEntryHandsItsChoiceToTheStartUp)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    for (int i = 0; i < 7; ++i) {
        Present form(english.texts());
        form.showMenu();
        if (i == 0)
            kr7::testing::SaveScreenshot(form, QStringLiteral("start_menu_english"));
        form.findChild<QPushButton*>(QStringLiteral("TextIn_%1").arg(i))->click();
        EXPECT_EQ(form.SelType, 2);
        EXPECT_EQ(form.SetMode, i);
    }
}

TEST(Present, ClosingOrEndingWhileTheMenuWaitsEndsTheProgram)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    {
        Present form(english.texts());
        form.show();
        form.showMenu();
        QTimer::singleShot(20, &form, [&form] { form.close(); });
        form.waitForChoice();
        EXPECT_EQ(form.SetMode, Present::EndChosen);
    }
    Present form(english.texts());
    form.show();
    form.showMenu();
    QTimer::singleShot(20, &form, [&form] { form.ShutDown->click(); });
    form.waitForChoice();
    EXPECT_EQ(form.SetMode, Present::EndChosen);
}

TEST(Present, TheEntryUnderTheMouseIsMarked)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Present form(english.texts());
    const struct {
        int index;
        int expected;
    } cases[] = {{2, 2}, {2, 2}, {7, -1}, {-5, -1}, {6, 6}, {0, 0}};
    for (const auto& c : cases) {
        form.visaAllDara(c.index);
        EXPECT_EQ(form.WxT, c.expected) << c.index;
    }
    form.visaAllDara(2);
    EXPECT_TRUE(form.TextIn[2]->styleSheet().contains(QStringLiteral("#ffffff;")));
    EXPECT_TRUE(form.TextIn[0]->styleSheet().contains(QStringLiteral("#000950")));
}

TEST(Present, TheMenuShowsLanguageTextsOnly)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded());
        Present form(language.texts());
        form.show();
        form.showMenu();
        const QStringList unbound = kr7::testing::UnboundTexts(form, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
    }
}

}  // namespace
