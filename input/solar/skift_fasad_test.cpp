/*
 * Checks with both language files that the facade dialog takes its texts from the language and
 * that only OK changes the edit values.
 */
#include "input/solar/skift_fasad.h"

#include "core/ui/test_window_texts.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(FacadeRotationDialog, ShowsOneLanguageAndTurnsOnlyOnOk)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        envelope::BuildingEditValues edit;
        // Column 0 of each facade holds the facade's own number, so after a turn the value tells
        // which facade it came from.
        for (int f = 0; f <= 3; ++f)
            edit.Kr_WindowEdit(f, 0) = float(f);
        skift_fasad dialog(edit, language.texts());
        dialog.show();
        const QStringList unbound = testing::UnboundTexts(dialog, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(dialog, QStringLiteral("skift_fasad_") + QString::fromLatin1(file).section(u'.', 0, 0));
        dialog.findChild<QRadioButton*>(QStringLiteral("fasad_1"))->click();
        EXPECT_EQ(dialog.choice(), 2);
        // Cancel closes the dialog but choice 2 remains, so the later OK click on the same object
        // turns to the west without another radio click.
        dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        EXPECT_EQ(edit.Kr_WindowEdit(0, 0), 0);
        // The south windows become the west ones; the new south are the old east ones.
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        EXPECT_EQ(edit.Kr_WindowEdit(2, 0), 0);
        EXPECT_EQ(edit.Kr_WindowEdit(0, 0), 1);
    }
}

}  // namespace
}  // namespace kr7
