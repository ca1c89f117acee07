#include "input/geometry/geometry_dialogs.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A body's OK that refuses a value keeps the dialog open and the body as it was; only a good OK
// closes it, and the title bar's close ends it as Cancel does.
TEST(BuildPartDialog, OkClosesOnlyWhenEverythingWasStored)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    testing::ScriptedPrompt prompt;
    geometry::CubeClass body;
    body.XL = 10;
    BuildPart dialog(body, prompt, swedish.texts());
    dialog.open();
    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("abc"));
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(body.XL, 10);

    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("12,5"));
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_FLOAT_EQ(body.XL, 12.5f);

    dialog.open();
    dialog.findChild<QLineEdit*>(QStringLiteral("XL"))->setText(QStringLiteral("20"));
    dialog.close();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_FLOAT_EQ(body.XL, 12.5f);
}

}  // namespace
}  // namespace kr7
