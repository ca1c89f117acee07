#include "core/files/safe_write.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/tagged_text_file.h"
#include "core/files/typed_value_file.h"
#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::DiskFull;
using testing::fileBytes;
using testing::filesIn;

class NoTexts : public Texts {
public:
    QString Strings(int) const override { return {}; }
};

// New contents of a file. They fit in the file buffer, so a full disk refuses them only when the buffer
// is flushed at the end: the case in which a bare QSaveFile reported success and left an empty file.
const QByteArray kFresh(6756, 'n');

// Every way the program replaces a file: writes kFresh to the path, true when the writer reports success.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, QString& error)> write;
};

const Writer kWriters[] = {
    {"whole bytes", [](const QString& path, QString& error) { return WriteFileSafely(path, kFresh, &error); }},
    {"QSaveFile in small writes",
     [](const QString& path, QString& error) {
         QSaveFile file(path);
         if (!file.open(QIODevice::WriteOnly))
             return false;
         for (int i = 0; i < kFresh.size(); i += 4)
             file.write(kFresh.mid(i, 4));
         return CommitSaveFile(file, &error);
     }},
    {"binary file",
     [](const QString& path, QString& error) {
         BinaryFile file;
         if (!file.open(path, BinaryFile::Mode::Write))
             return false;
         for (char c : kFresh)
             file.writeByte(static_cast<std::uint8_t>(c));
         const bool ok = file.commit();
         error = file.errorString();
         return ok;
     }},
    {"typed value file",
     [](const QString& path, QString& error) {
         testing::ScriptedPrompt prompt;
         NoTexts texts;
         TypedValueFile file(prompt, texts);
         file.openWrite(path);
         file.writeLine(QString::fromLatin1(kFresh.left(kFresh.size() - 2)));
         const bool ok = file.commit();
         error = file.errorString();
         return ok;
     }},
    {"tagged text file",
     [](const QString& path, QString& error) {
         TaggedTextFile file;
         file.writeLine(QString::fromLatin1(kFresh.left(kFresh.size() - 2)));
         const bool ok = file.commit(path);
         error = file.errorString();
         return ok;
     }},
};

struct SafeWriteTest : ::testing::Test {
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("old.dat"));
    QByteArray old = QByteArray(6756, 'o');

    void SetUp() override { ASSERT_TRUE(testing::putFileBytes(target, old)); }
};

TEST_F(SafeWriteTest, EveryWriterReplacesTheFileWhenAllIsWritten)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        QString error;
        EXPECT_TRUE(w.write(target, error)) << error.toStdString();
        EXPECT_EQ(fileBytes(target).size(), kFresh.size());
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("old.dat")});
    }
}

TEST_F(SafeWriteTest, OnAFullDiskEveryWriterKeepsTheOldFileAndReportsTheFailure)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        QString error;
        bool ok = true;
        {
            DiskFull disk(1000);
            ASSERT_TRUE(disk.active());
            ok = w.write(target, error);
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fileBytes(target), old);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("old.dat")});
    }
}

// Contents larger than the file buffer go to the disk at once, which takes what fits and says nothing;
// the failure must still carry the system's reason, not Qt's "Unknown error".
TEST_F(SafeWriteTest, AFullDiskInALargeWriteIsReportedWithTheSystemsReason)
{
    const QByteArray large(200000, 'l');
    QString error;
    bool ok = true;
    {
        DiskFull disk(1000);
        ASSERT_TRUE(disk.active());
        ok = WriteFileSafely(target, large, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    const QString noReason = QSaveFile(target).errorString();  // Qt's text when no error is known
    EXPECT_NE(error, noReason) << error.toStdString();

    // The binary file: the write raises, naming the file and the system's reason.
    QString raised;
    {
        DiskFull disk(1000);
        ASSERT_TRUE(disk.active());
        BinaryFile file;
        ASSERT_TRUE(file.open(target, BinaryFile::Mode::Write));
        try {
            file.writeBytes(large);
        } catch (const FileError& e) {
            raised = e.message();
        }
    }
    EXPECT_TRUE(raised.contains(target + QStringLiteral(": "))) << raised.toStdString();
    EXPECT_FALSE(raised.endsWith(noReason)) << raised.toStdString();
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("old.dat")});
}

TEST_F(SafeWriteTest, AFolderThatCannotBeWrittenIsReported)
{
    QString error;
    EXPECT_FALSE(WriteFileSafely(dir.filePath(QStringLiteral("missing/x.dat")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SafeWriteTest, ACopyReplacesTheTargetOnlyWhenAllOfItReachedTheDisk)
{
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("notes.rtf"));
    ASSERT_TRUE(testing::putFileBytes(source, kFresh));
    QString error;
    bool ok = true;
    {
        DiskFull disk(1000);
        ASSERT_TRUE(disk.active());
        ok = CopyFileSafely(source, target, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("old.dat")});

    error.clear();
    EXPECT_FALSE(CopyFileSafely(elsewhere.filePath(QStringLiteral("missing.rtf")), target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(target), old);

    EXPECT_TRUE(CopyFileSafely(source, target));
    EXPECT_EQ(fileBytes(target), kFresh);
}

}  // namespace
}  // namespace kr7
