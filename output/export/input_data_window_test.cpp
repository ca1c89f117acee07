#include "output/export/input_data_window.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(InputExportWindow, ASectionThatFailsLeavesAnEarlierFileAsItWasAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("indata.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier export\r\n");
    old.close();
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts({{InputExportFailedText, QStringLiteral("nothing was written")}});
    InputExportContext c{prompt, texts, []() -> InputExportSources { throw SubscriptError(QStringLiteral("room 101")); }, {}, {}, {}, nullptr};
    Exportf w(c);
    w.Form_Load();
    w.show();
    prompt.file(path);
    w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("nothing was written")});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier export\r\n"));
}

}  // namespace
}  // namespace kr7
