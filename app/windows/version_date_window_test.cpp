#include "app/windows/version_date_window.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

QString fileWithDate(const QTemporaryDir& dir, const QString& name, float date)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    quint32 bits;
    std::memcpy(&bits, &date, sizeof bits);
    char bytes[4];
    qToLittleEndian(bits, bytes);
    f.write(bytes, 4);
    f.write("rest of the file");
    return path;
}

struct VersionDate : ::testing::Test {
    QTemporaryDir dir;
    kr7::testing::MapTexts texts{{2431, QStringLiteral("Version")}, {8212, QStringLiteral("Versionen är ")}};
    kr7::testing::ScriptedPrompt prompt;
    std::optional<QString> chosen;
    QString opened;
    std::int32_t openedAs = 0;
    ReadFileWhithDate w{texts, prompt,
                        ReadFileWhithDate::Hooks{[this] { return chosen; },
                                                 [this](const QString& p, std::int32_t v) {
                                                     opened = p;
                                                     openedAs = v;
                                                 }}};
    QListWidget* list() { return w.findChild<QListWidget*>(QStringLiteral("VersionPoss")); }
    QPushButton* button(const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(VersionDate, TheStoredDateSelectsItsEntryAndLoadReadsTheFileAsTheChosenDate)
{
    ASSERT_EQ(list()->count(), 31);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("Version 200001"));
    // Written by this program (201605): no entry, said so while none is selected.
    chosen = fileWithDate(dir, QStringLiteral("ny.kr7"), 201605.0f);
    button("SelectFile")->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Versionen är 201605")});
    EXPECT_FALSE(button("LoadFile")->isVisibleTo(&w));

    chosen = fileWithDate(dir, QStringLiteral("gammal.kr7"), 200905.0f);
    button("SelectFile")->click();
    EXPECT_EQ(list()->currentRow(), 13);
    EXPECT_TRUE(button("LoadFile")->isVisibleTo(&w));
    // A second file outside the list keeps the entry, without a message; the match is exact.
    prompt.clear();
    chosen = fileWithDate(dir, QStringLiteral("halv.kr7"), 200905.5f);
    button("SelectFile")->click();
    EXPECT_EQ(list()->currentRow(), 13);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // Cancelling the dialog changes nothing; a chosen entry decides the date the file is read as.
    chosen.reset();
    button("SelectFile")->click();
    list()->setCurrentRow(0);
    button("LoadFile")->click();
    EXPECT_EQ(opened, QDir(dir.path()).filePath(QStringLiteral("halv.kr7")));
    EXPECT_EQ(openedAs, 200001);
}

TEST_F(VersionDate, ANameThatNamesNoFileOpensNothing)
{
    w.findChild<QLineEdit*>(QStringLiteral("FileName"))->setText(QDir(dir.path()).filePath(QStringLiteral("saknas.kr7")));
    list()->setCurrentRow(3);
    button("LoadFile")->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(StoredVersionDate(QDir(dir.path()).filePath(QStringLiteral("saknas.kr7"))).has_value());
}
