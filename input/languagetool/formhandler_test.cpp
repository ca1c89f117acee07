#include "input/languagetool/formhandler.h"

#include "core/files/ansi_codec.h"
#include "core/settings/std_lang.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "input/languagetool/form_texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kr7 {
namespace {

struct Settings : StdLangSettings {
    QString folder;
    QString language = QStringLiteral("Svenska");
    QString languageFolder() const override { return folder; }
    QString& definedLanguage() override { return language; }
    QString currencyName() const override { return QStringLiteral("kr"); }
    QString user;
    QString userFolder() const override { return user; }
};

// A client window with one control of each kind that has texts.
struct Client : QWidget {
    Client()
    {
        setObjectName("DurationOfPower");
        setWindowTitle("Duration of power");
        auto* label = new QLabel("Max power", this);
        label->setObjectName("Label1");
        auto* ok = new QPushButton("Close", this);
        ok->setObjectName("Ok");
        auto* check = new QCheckBox("Show night", this);
        check->setObjectName("Check1");
        auto* text = new QLineEdit("20", this);
        text->setObjectName("Text1");
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("Tabs");
        tabs->addTab(new QWidget, "Energy");
        tabs->addTab(new QWidget, "Power");
        auto* list = new QTreeWidget(this);
        list->setObjectName("List");
        list->setHeaderLabels({"Month", "Energy"});
    }
};

class LanguageToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.folder = dir.path();
        settings.user = own.path();
    }
    // A file the tool wrote: it lies in the user's folder.
    QString read(const QString& name)
    {
        QFile f(QDir(own.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? fromAnsi(f.readAll()) : QString("<missing>");
    }
    QTemporaryDir dir;  // the installed language folder
    QTemporaryDir own;  // the user's folder
    Settings settings;
    testing::MapTexts messages{{9204, "Filen finns inte."}};
    testing::ScriptedPrompt prompt;
};

TEST_F(LanguageToolTest, WindowRowsInControlOrder)
{
    Client client;
    const WindowRows rows = windowRows(client, prompt);
    EXPECT_EQ(rows.name, "DurationOfPower");
    EXPECT_EQ(rows.caption, "Duration of power");
    EXPECT_EQ(rows.rows, (QStringList{"Max power", "Close", "Show night", "20", "Energy", "Power", "Month", "Energy"}));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LanguageToolTest, CreateTheFileAndTranslateFromIt)
{
    StdLang_Class texts(settings, messages, prompt);
    Formhandler tool(texts, prompt);
    Client client;
    tool.setClientForm(&client);
    EXPECT_EQ(tool.findChild<QLabel*>("FormName")->text(), "DurationOfPower");
    tool.findChild<QPushButton*>("LangCreate_0")->click();
    const QStringList lines = read("DurationOfPower_Svenska.txt").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "<DurationOfPower>Duration of power</>");
    EXPECT_EQ(lines[2], "<close>Close</>");

    // The translator fills in Swedish texts in the user's copy; the window then shows them.
    QFile f(QDir(own.path()).filePath("DurationOfPower_Svenska.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toAnsi(QString::fromUtf8("<duration of power>varaktighet</>\r\n<max power>största effekt</>\r\n"
                                     "<close>stäng</>\r\n<energy>energi</>\r\n")));
    f.close();
    StdLang_Class fresh(settings, messages, prompt);
    Client shown;
    SetForm(fresh, shown, prompt);
    EXPECT_EQ(shown.windowTitle(), "Varaktighet");
    EXPECT_EQ(shown.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Största effekt"));
    EXPECT_EQ(shown.findChild<QPushButton*>("Ok")->text(), QString::fromUtf8("Stäng"));
    EXPECT_EQ(shown.findChild<QTabWidget*>("Tabs")->tabText(0), "Energi");
    EXPECT_EQ(shown.findChild<QTreeWidget*>("List")->headerItem()->text(1), "Energi");
    EXPECT_EQ(shown.findChild<QCheckBox*>("Check1")->text(), "Show night");
}

// The installation ships no window files and no shared file: a window that has no file of its own
// keeps its texts (already in the program's language) as they stand. Run through the files, every text
// would be found nowhere and come back with one capital first letter and the rest small, so "kW" would
// read "Kw" and "W/m2 [kWh]" "W/m2 [kwh]".
TEST_F(LanguageToolTest, AWindowWithoutAFileOfItsOwnKeepsItsTexts)
{
    auto window = [] {
        auto w = std::make_unique<QWidget>();
        w->setObjectName("DurationOfPower");
        w->setWindowTitle("Varaktighet");
        auto* unit = new QLabel("kW", w.get());
        unit->setObjectName("Unit");
        auto* heading = new QLabel("W/m2 [kWh]", w.get());
        heading->setObjectName("Heading");
        return w;
    };
    StdLang_Class texts(settings, messages, prompt);
    auto kept = window();
    SetFormFromWindowFile(texts, *kept, prompt);
    EXPECT_EQ(kept->findChild<QLabel*>("Unit")->text(), "kW");
    EXPECT_EQ(kept->findChild<QLabel*>("Heading")->text(), "W/m2 [kWh]");
    auto reshaped = window();
    SetForm(texts, *reshaped, prompt);
    EXPECT_EQ(reshaped->findChild<QLabel*>("Unit")->text(), "Kw");
    EXPECT_EQ(reshaped->findChild<QLabel*>("Heading")->text(), "W/m2 [kwh]");
}

// A window without a file of its own takes its texts from the shared file when there is one, such as
// the one the tool's conversion of the shared file writes; a text the shared file lacks keeps its words.
TEST_F(LanguageToolTest, AWindowWithoutAFileOfItsOwnTakesTheSharedFilesTexts)
{
    settings.language = QStringLiteral("English");
    QFile f(QDir(own.path()).filePath("standard_english.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toAnsi(QString::fromUtf8("<duration of power>length of power</>\r\n<close>shut</>\r\n")));
    f.close();
    StdLang_Class texts(settings, messages, prompt);
    Client shown;
    SetFormFromWindowFile(texts, shown, prompt);
    EXPECT_EQ(shown.windowTitle(), "Length of power");
    EXPECT_EQ(shown.findChild<QPushButton*>("Ok")->text(), "Shut");
    EXPECT_EQ(shown.findChild<QLabel*>("Label1")->text(), "Max power");
}

// A window of the Swedish program shows Swedish texts, and its file takes them as keys: a caption with
// the word "sommar" is translated like any other, without the note that a program's own lookup of a
// Swedish word gets.
TEST_F(LanguageToolTest, ASwedishWindowTextIsLookedUpLikeAnyOther)
{
    QFile f(QDir(own.path()).filePath("DurationOfPower_Svenska.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toAnsi(QString::fromUtf8("<sommarfall>sommarens fall</>\r\n")));
    f.close();
    QWidget window;
    window.setObjectName("DurationOfPower");
    auto* summer = new QCheckBox(QString::fromUtf8("Sommarfall"), &window);
    summer->setObjectName("Summer_Check");
    auto* other = new QCheckBox(QString::fromUtf8("Sommar"), &window);
    other->setObjectName("Other_Check");
    StdLang_Class texts(settings, messages, prompt);
    SetFormFromWindowFile(texts, window, prompt);
    EXPECT_EQ(summer->text(), QString::fromUtf8("Sommarens fall"));
    EXPECT_EQ(other->text(), QString::fromUtf8("Sommar"));
    EXPECT_EQ(prompt.messages(), QStringList());
    // A lookup by the program itself still tells the fault.
    EXPECT_EQ(texts.S(QStringLiteral("sommar")), QString());
    EXPECT_EQ(prompt.messages(), QStringList{"sommar in stlan"});
}

TEST_F(LanguageToolTest, ButtonsReachEveryOperation)
{
    StdLang_Class texts(settings, messages, prompt);
    Formhandler tool(texts, prompt);
    Client client;
    tool.setClientForm(&client);
    tool.findChild<QPushButton*>("LangCreate_2")->click();
    tool.findChild<QPushButton*>("LangCreate_3")->click();
    EXPECT_EQ(prompt.messages(), (QStringList{"Filen finns inte.", "Filen finns inte."}));
    tool.findChild<QPushButton*>("LangCreate_0")->click();
    tool.findChild<QPushButton*>("Command1")->click();
    // The second "<energy>Energy</>" row (tab and column) is left out of the copy.
    QStringList expected = read("DurationOfPower_Svenska.txt").split("\r\n");
    expected.removeAt(expected.lastIndexOf("<energy>Energy</>"));
    EXPECT_EQ(read("DurationOfPower_Svenska.txt1").split("\r\n"), expected);
}

TEST_F(LanguageToolTest, TheToolsMessagesInEnglish)
{
    testing::ShippedLanguage english(QStringLiteral("English.cod"));
    ASSERT_TRUE(english.loaded());
    settings.language = QStringLiteral("English");
    StdLang_Class texts(settings, english.texts(), prompt);
    Formhandler tool(texts, prompt);
    Client client;
    tool.setClientForm(&client);
    tool.findChild<QPushButton*>("LangCreate_3")->click();
    tool.findChild<QPushButton*>("LangCreate_0")->click();
    prompt.answer(Answer::No);
    tool.findChild<QPushButton*>("LangCreate_0")->click();
    EXPECT_EQ(prompt.messages(),
              (QStringList{"The file do not exist!", "The file exist! Do you whant to overwrite it!"}));
    for (const auto& shown : prompt.shown())
        EXPECT_EQ(shown.title, "Overwriting");
}

TEST_F(LanguageToolTest, OnlyTheRightButtonOpensTheTool)
{
    StdLang_Class texts(settings, messages, prompt);
    Formhandler tool(texts, prompt);
    Client client;
    const QPointF at(5, 5);
    QMouseEvent left(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(offerLanguageTool(left, client, tool));
    EXPECT_EQ(tool.ClientForm(), nullptr);

    QMouseEvent right(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QTimer::singleShot(0, &tool, [&tool] { tool.reject(); });
    EXPECT_TRUE(offerLanguageTool(right, client, tool));
    EXPECT_EQ(tool.ClientForm(), &client);
    EXPECT_EQ(tool.findChild<QLabel*>("FormName")->text(), "DurationOfPower");
}

// The tool takes its own texts from its file at each opening: after a change of language, made while
// it was closed, it shows the new language's texts, not those of the first opening.
TEST_F(LanguageToolTest, TheToolsOwnTextsFollowAChangeOfLanguage)
{
    auto file = [this](const char* name, const char* line) {
        QFile f(QDir(own.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(QString::fromUtf8(line)));
    };
    file("Formhandler_Svenska.txt", "<create language file>skapa språkfil</>\r\n");
    file("Formhandler_English.txt", "<create language file>make the window's file</>\r\n");
    StdLang_Class texts(settings, messages, prompt);
    Formhandler tool(texts, prompt);
    Client client;
    QTimer::singleShot(0, &tool, [&tool] { tool.reject(); });
    ASSERT_TRUE(offerLanguageTool(QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                                              Qt::RightButton, Qt::NoModifier),
                                  client, tool));
    EXPECT_EQ(tool.findChild<QPushButton*>("LangCreate_0")->text(), QString::fromUtf8("Skapa språkfil"));

    // The program's change of language: the per-window texts are read again in the new language.
    settings.language = QStringLiteral("English");
    texts.Reset();
    QTimer::singleShot(0, &tool, [&tool] { tool.reject(); });
    ASSERT_TRUE(offerLanguageTool(QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                                              Qt::RightButton, Qt::NoModifier),
                                  client, tool));
    EXPECT_EQ(tool.findChild<QPushButton*>("LangCreate_0")->text(), "Make the window's file");
    EXPECT_EQ(tool.findChild<QLabel*>("FormName")->text(), "DurationOfPower");
}

}  // namespace
}  // namespace kr7
