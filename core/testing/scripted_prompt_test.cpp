#include "core/testing/scripted_prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using kr7::Answer;
using kr7::Buttons;
using kr7::Icon;
using kr7::testing::ScriptedPrompt;

TEST(ScriptedPrompt, AnswersInOrderAndRecordsEverything)
{
    ScriptedPrompt p;
    p.answer(Answer::No).input(QStringLiteral("12,5")).file(QStringLiteral("/tmp/a.kr7")).file(std::nullopt);
    p.inform(QStringLiteral("Saved."));
    EXPECT_EQ(p.message(QStringLiteral("Save changes?"), Buttons::YesNoCancel, Icon::Question), Answer::No);
    EXPECT_EQ(p.inputBox(QStringLiteral("Area"), {}, {}), QStringLiteral("12,5"));
    EXPECT_EQ(p.openFile({QStringLiteral("Open"), {}, {}, {}}), QStringLiteral("/tmp/a.kr7"));
    EXPECT_EQ(p.saveFile({QStringLiteral("Save"), {}, {}, {}}), std::nullopt);
    EXPECT_EQ(p.unused(), 0u);
    EXPECT_EQ(p.messages(), (QStringList{QStringLiteral("Saved."), QStringLiteral("Save changes?")}));
    EXPECT_TRUE(p.showed(QStringLiteral("changes")));
    EXPECT_EQ(p.shown()[0].title, QStringLiteral("KR7"));
    EXPECT_EQ(p.shown()[1].icon, Icon::Question);
}

TEST(ScriptedPrompt, UnexpectedQuestionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt p;
            p.message(QStringLiteral("Delete?"), Buttons::YesNo, Icon::Question, {});
        },
        "Unexpected question");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt p;
            p.answer(Answer::Yes);
            p.inputBox(QStringLiteral("Name"), {}, {});
        },
        "another kind");
}

TEST(SaveFileWithExtension, ANameTypedWithoutItsExtensionIsAskedAboutBeforeItReplacesAFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("old.kr7"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString question = QStringLiteral("Filen finns redan. Vill du ersätta den?");
    struct Case {
        const char* typed;          // relative to the folder; empty for a cancelled dialog
        std::optional<Answer> reply;  // the answer to the question, when one is asked
        const char* result;         // empty for no file
    };
    const Case cases[] = {
        {"new", std::nullopt, "new.kr7"},          // nothing in the way: no question
        {"old.kr7", std::nullopt, "old.kr7"},      // typed whole: the dialog itself asked
        {"old", Answer::Yes, "old.kr7"},
        {"old", Answer::No, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScriptedPrompt p;
        const QString typed = QString::fromLatin1(c.typed);
        p.file(typed.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(typed)));
        if (c.reply)
            p.answer(*c.reply);
        const std::optional<QString> got = kr7::SaveFileWithExtension(p, {}, QStringLiteral("kr7"), question);
        const QString want = QString::fromLatin1(c.result);
        EXPECT_EQ(got, want.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(want))) << c.typed;
        EXPECT_EQ(p.showed(question), c.reply.has_value()) << c.typed;
        EXPECT_EQ(p.unused(), 0u) << c.typed;
    }
}

// A bare name takes the extension of the filter chosen in the dialog (the first pattern of that filter;
// the caller's extension for a filter of all files); a name typed with an extension keeps it.
TEST(SaveFileOfChosenKind, ABareNameTakesTheExtensionOfTheFilterChosen)
{
    QTemporaryDir dir;
    const QString filter = QStringLiteral("KR7-projekt (*.kr7);;Mallfiler (*.kri);;Alla filer (*.*)");
    EXPECT_EQ(kr7::FilterExtension(filter, 0), QStringLiteral("kr7"));
    EXPECT_EQ(kr7::FilterExtension(filter, 1), QStringLiteral("kri"));
    EXPECT_EQ(kr7::FilterExtension(filter, 2), QString());
    EXPECT_EQ(kr7::FilterExtension(filter, 3), QString());
    EXPECT_EQ(kr7::FilterExtension(QStringLiteral("Bilder (*.png *.jpg)"), 0), QStringLiteral("png"));
    struct Case {
        const char* typed;
        int filter;
        const char* result;
    };
    const Case cases[] = {{"mall", 1, "mall.kri"}, {"projekt", 0, "projekt.kr7"}, {"alla", 2, "alla.kr7"},
                          {"typad.kri", 0, "typad.kri"}, {"typad.kr7", 1, "typad.kr7"},
                          // A dot in a bare name makes no extension of what follows it.
                          {"Kv. Tallen", 0, "Kv. Tallen.kr7"}, {"Kv. Tallen", 1, "Kv. Tallen.kri"},
                          {"Etapp 2.1", 0, "Etapp 2.1.kr7"}, {"Etapp 2.1", 2, "Etapp 2.1.kr7"}};
    for (const Case& c : cases) {
        ScriptedPrompt p;
        p.file(dir.filePath(QString::fromLatin1(c.typed)), c.filter);
        kr7::FileChoice choice;
        choice.filter = filter;
        const std::optional<QString> got = kr7::SaveFileOfChosenKind(p, choice, QStringLiteral("kr7"), QStringLiteral("?"));
        EXPECT_EQ(got, std::optional<QString>(dir.filePath(QString::fromLatin1(c.result)))) << c.typed;
    }
}

// Every save that adds an ending to the name typed asks before it replaces the file so named, in one
// way: a no gives nothing (the caller writes nothing), a yes gives the name; a name typed with its ending
// is the dialog's own to ask about and is not asked about again; a new name or a cancel asks nothing. A
// file that is always of one kind gets its ending also after another kind's ("x.docx").
TEST(AddedNameToSave, EverySaveThatAddsAnEndingAsksOnceBeforeReplacing)
{
    QTemporaryDir dir;
    for (const char* name : {"old.pdf", "x.docx.pdf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString question = QStringLiteral("Filen finns redan. Vill du ersätta den?");
    using Save = std::function<std::optional<QString>(kr7::Prompt&)>;
    kr7::FileChoice pdf;
    pdf.filter = QStringLiteral("PDF (*.pdf);;Alla filer (*.*)");
    const struct {
        const char* routine;
        Save save;
        const char* docx;  // what "x.docx" becomes: asked about when the routine added the ending
    } routines[] = {
        {"SaveFileWithExtension",
         [&](kr7::Prompt& p) { return kr7::SaveFileWithExtension(p, pdf, QStringLiteral("pdf"), question); }, "x.docx"},
        {"SaveFileEndingWith",
         [&](kr7::Prompt& p) { return kr7::SaveFileEndingWith(p, pdf, QStringLiteral(".pdf"), question); },
         "x.docx.pdf"},
        {"SaveFileOfChosenKind",
         [&](kr7::Prompt& p) { return kr7::SaveFileOfChosenKind(p, pdf, QStringLiteral("pdf"), question); }, "x.docx"},
    };
    struct Case {
        const char* typed;            // empty for a cancelled dialog
        std::optional<Answer> reply;  // the answer to the question, when one is asked
        const char* result;           // empty for nothing to write
    };
    for (const auto& r : routines) {
        SCOPED_TRACE(r.routine);
        const bool docxAsked = QString::fromLatin1(r.docx) != QStringLiteral("x.docx");
        const Case cases[] = {
            {"old", Answer::No, ""},
            {"old", Answer::Yes, "old.pdf"},
            {"old.pdf", std::nullopt, "old.pdf"},
            {"OLD.PDF", std::nullopt, "OLD.PDF"},
            {"new", std::nullopt, "new.pdf"},
            {"", std::nullopt, ""},
            {"x.docx", docxAsked ? std::optional<Answer>(Answer::Yes) : std::nullopt, r.docx},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ScriptedPrompt p;
            const QString typed = QString::fromLatin1(c.typed);
            p.file(typed.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(typed)), 0);
            if (c.reply)
                p.answer(*c.reply);
            const std::optional<QString> got = r.save(p);
            const QString want = QString::fromLatin1(c.result);
            EXPECT_EQ(got, want.isEmpty() ? std::nullopt : std::optional<QString>(dir.filePath(want)));
            EXPECT_EQ(p.showed(question), c.reply.has_value());
            EXPECT_EQ(p.unused(), 0u);
        }
    }
}
