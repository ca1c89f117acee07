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

// The dialog asked about "indata" only: an "indata.txt" that exists already is replaced only after the
// program's own question is answered yes; a no writes nothing, keeps it and leaves the window open.
TEST(InputExportWindow, ANameWithoutExtensionReplacesItsTextFileOnlyAfterAYes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("indata.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier export\r\n");
    old.close();
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts({{FileExistsQuestionText, QStringLiteral("Filen finns redan. Vill du ersätta den?")},
                             {InputExportFailedText, QStringLiteral("nothing was written")}});
    InputExportContext c{prompt, texts, []() -> InputExportSources { throw SubscriptError(QStringLiteral("room 101")); }, {}, {}, {}, nullptr};
    Exportf w(c);
    w.Form_Load();
    w.show();
    prompt.file(dir.filePath(QStringLiteral("indata")));
    prompt.answer(Answer::No);
    w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompt.showed(QStringLiteral("Filen finns redan. Vill du ersätta den?")));
    EXPECT_FALSE(prompt.showed(QStringLiteral("nothing was written")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("indata"))));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("earlier export\r\n"));
    old.close();
    // After a yes the export goes on to the name with ".txt" (here its section fails and says so).
    prompt.clear();
    prompt.file(dir.filePath(QStringLiteral("indata")));
    prompt.answer(Answer::Yes);
    w.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(prompt.showed(QStringLiteral("nothing was written")));
}

}  // namespace
}  // namespace kr7
