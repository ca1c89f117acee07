// The inputs that once made a file reader fail under the fuzz targets (fuzz/found/<kind>/) are read
// again through the same entries, in the ordinary build: each must now be read or refused cleanly. The
// files the program ships and writes go through the same entries.
#include "tools/fuzzing/reader_entries.h"

#include "tools/fuzzing/default_prompt.h"

#include "core/testing/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::fuzzing {
namespace {

// Runs stored inputs, shipped seed files and files made by the kinds' own writers through one
// check, expectClean, which fails when a kind's run returns a non-empty text. SetUp must fill
// place first, since both the readers and the writers take their folders from it. The plain tests
// below need no folders: they compare the list of kinds with the fuzz build file and pin down the
// answers of the default prompt.
class ReaderReplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no reader runs without a
        // work folder.
        ASSERT_TRUE(work.isValid());
        place.workFolder = work.path();
        place.dataFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    }

    void expectClean(const ReaderKind& kind, const QByteArray& bytes, const QString& what)
    {
        // Names the kind and the input in a failure, as many inputs pass through the same check in
        // one test.
        SCOPED_TRACE(std::string(kind.name) + ": " + what.toStdString());
        EXPECT_EQ(kind.run(place, bytes), QString());
    }

    // Each test gets its own fixture, hence its own folder, removed with it; the runs within one
    // test share it.
    QTemporaryDir work;
    ReaderRunPlace place;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Not fatal, because ASSERT_TRUE cannot be used in a function that returns a value; after a
    // failed open the caller gets empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST_F(ReaderReplay, EveryFoundInputIsReadOrRefusedCleanly)
{
    const QDir found(testing::sourcePath(QStringLiteral("fuzz/found")));
    ASSERT_TRUE(found.exists()) << found.path().toStdString();
    for (const QString& kindName : found.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const ReaderKind* kind = findReaderKind(kindName);
        // The folder name is the only link to the reader, so a folder that matches no kind ends
        // the test instead of being skipped.
        ASSERT_NE(kind, nullptr) << "fuzz/found/" << kindName.toStdString() << " names no reader";
        const QDir dir(found.filePath(kindName));
        for (const QString& name : dir.entryList(QDir::Files))
            expectClean(*kind, readAll(dir.filePath(name)), name);
    }
}

TEST_F(ReaderReplay, TheFilesTheProgramShipsAndWritesAreReadCleanly)
{
    const QDir data(place.dataFolder);
    for (const ReaderKind& kind : readerKinds()) {
        int files = 0;
        for (const QString& pattern : kind.seeds) {
            const QFileInfo p(data.filePath(pattern));
            const QDir dir(p.path());
            for (const QString& name : dir.entryList({p.fileName()}, QDir::Files)) {
                expectClean(kind, readAll(dir.filePath(name)), name);
                ++files;
            }
        }
        if (kind.written) {
            for (const QByteArray& bytes : kind.written(place)) {
                EXPECT_FALSE(bytes.isEmpty()) << kind.name;
                expectClean(kind, bytes, QStringLiteral("written by the program"));
                ++files;
            }
        }
        // A pattern that matches nothing gives an empty list without an error; this count catches
        // a kind for which nothing was read.
        EXPECT_GT(files, 0) << kind.name << " has no seed";
    }
}

// Every reader kind has its fuzz target, and every target its reader kind.
TEST(ReaderKinds, EachHasAFuzzTarget)
{
    QFile list(testing::sourcePath(QStringLiteral("fuzz/CMakeLists.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(list.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("set(KR7_FUZZ_KINDS"));
    ASSERT_GE(from, 0);
    const qsizetype to = text.indexOf(u')', from);
    // 18 is the length of "set(KR7_FUZZ_KINDS", so the text starts just after it and ends before
    // the bracket. simplified() turns line breaks into single spaces, allowing one name per line.
    const QStringList targets = text.mid(from + 18, to - from - 18).simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList kinds;
    for (const ReaderKind& kind : readerKinds())
        kinds << QString::fromLatin1(kind.name);
    QStringList sortedTargets = targets;
    sortedTargets.sort();
    kinds.sort();
    // Order does not matter after sorting, but a name listed twice on one side still fails.
    EXPECT_EQ(sortedTargets, kinds);
}

TEST(DefaultPrompt, AnswersEachQuestionOneWayAndNeverRetries)
{
    struct Case { Buttons buttons; Answer readOn; Answer stop; };
    const Case cases[] = {
        {Buttons::Ok, Answer::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Ok, Answer::Cancel},
        {Buttons::AbortRetryIgnore, Answer::Ignore, Answer::Abort},
        {Buttons::YesNoCancel, Answer::Yes, Answer::Cancel},
        {Buttons::YesNo, Answer::Yes, Answer::No},
        {Buttons::RetryCancel, Answer::Cancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        // New prompts for each case, so messages() holds just the one question asked.
        DefaultPrompt readOn(true), stop(false);
        EXPECT_EQ(readOn.message(QStringLiteral("?"), c.buttons), c.readOn);
        EXPECT_EQ(stop.message(QStringLiteral("?"), c.buttons), c.stop);
        EXPECT_EQ(stop.messages(), QStringList{QStringLiteral("?")});
    }
    EXPECT_TRUE(affirmativeFor(QByteArray("a")));    // 0x61: odd
    // 0x62 is even, so it stops; empty input has no last byte and stops too.
    EXPECT_FALSE(affirmativeFor(QByteArray("b")));
    EXPECT_FALSE(affirmativeFor(QByteArray()));
}

}  // namespace
}  // namespace kr7::fuzzing
