/*
 * Checks the record and its text against real temporary files and against the running test
 * program. Version data is handed in as a built resource, or looked up by path when the file is
 * the executable itself. The scripted prompt records what was shown, which lets a test prove that
 * a message appeared or that none did. Several tests fill fields beforehand to tell a value left
 * alone from one overwritten with a default.
 */
#include "core/files/file_description.h"

#include "core/testing/scripted_prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// The file is closed when f goes out of scope, so its full size is on disk before the caller asks
// for it. It is removed along with dir, which must outlive its use.
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(size, 'x'));
    return path;
}

TEST(FileDescription, APlainFileHasNoVersionDataAndKeepsTheVersionFields)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("a.txt"), 3000);
    FileInfoRecord r;
    // Values unlike the defaults: with 0 and an empty text, a field that was reset would look the
    // same as one left alone.
    r.ProductMajor = 42;
    r.VerCompanyName = QStringLiteral("kept");
    ScriptedPrompt prompt;
    ASSERT_TRUE(FileInfoText(path, r, false, prompt));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(r.FullPath, path);
    EXPECT_EQ(r.FileName, QStringLiteral("a.txt"));
    // The directory part keeps its closing slash, which QTemporaryDir::path does not have.
    EXPECT_EQ(r.Directory, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(r.FileSize, 3000);
    EXPECT_EQ(r.FileType, 0);
    EXPECT_EQ(r.FileTypeText, QStringLiteral("Unknown"));
    EXPECT_EQ(r.ProductMajor, 42);
    EXPECT_EQ(r.VerCompanyName, QStringLiteral("kept"));
    EXPECT_TRUE(r.IsNormal);
    EXPECT_FALSE(r.IsReadOnly);
    EXPECT_FALSE(r.IsDirectory);
    EXPECT_TRUE(r.Modified.isValid());
}

TEST(FileDescription, ReadOnlyFilesAndFolders)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("ro.txt"), 1);
    // Takes the owner's write permission away. FileInfoText tests that bit besides isWritable, so
    // the result holds even for a user such as root, who may write regardless.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    FileInfoRecord r;
    ScriptedPrompt prompt;
    ASSERT_TRUE(FileInfoText(path, r, false, prompt));
    EXPECT_TRUE(r.IsReadOnly);
    EXPECT_FALSE(r.IsDirectory);
    EXPECT_FALSE(r.IsNormal);
    EXPECT_EQ(r.Attributes & AttrReadOnly, AttrReadOnly);
    FileInfoRecord d;
    ASSERT_TRUE(FileInfoText(dir.path(), d, false, prompt));
    EXPECT_TRUE(d.IsDirectory);
    EXPECT_FALSE(d.IsReadOnly);
}

TEST(FileDescription, AMissingFileFailsAfterThePathParts)
{
    FileInfoRecord r;
    // Set beforehand to show that the attribute step is not reached; it would have written the
    // flag anew.
    r.IsReadOnly = true;
    ScriptedPrompt prompt;
    // Show is on, yet nothing may appear: the false return comes before the message.
    EXPECT_FALSE(FileInfoText(QStringLiteral("/no/such/dir/file.dat"), r, true, prompt));
    EXPECT_EQ(r.FileName, QStringLiteral("file.dat"));
    EXPECT_TRUE(r.IsReadOnly);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(FileDescription, TextsAreReadUnderTheFirstTranslation)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("prog"), 10);
    VersionResource v;
    // Four different numbers, one in each 16-bit half, so that a swapped half or a swapped word
    // shows up in the checks below.
    v.ProductVersionMS = (7u << 16) | 2u;
    v.FileVersionLS = (5u << 16) | 9u;
    v.FileType = 2;
    // Both translations have a company name, and the texts differ. "Firma" in the record proves
    // that the first pair was used, and the zero character inside the text that the rest was cut
    // off.
    v.Translation = {{0x041D, 0x04B0}, {0x0409, 0x04E4}};
    v.Strings.insert(QStringLiteral("\\StringFileInfo\\041D04B0\\CompanyName"), QStringLiteral("Firma") + QChar(0) + QStringLiteral("rest"));
    v.Strings.insert(QStringLiteral("\\StringFileInfo\\040904E4\\CompanyName"), QStringLiteral("Company"));
    v.Strings.insert(QStringLiteral("\\StringFileInfo\\041D04B0\\ProductVersion"), QStringLiteral("7.2"));
    FileInfoRecord r;
    ScriptedPrompt prompt;
    ASSERT_TRUE(FileInfoText(path, r, false, prompt, v));
    EXPECT_EQ(r.VerCompanyName, QStringLiteral("Firma"));
    EXPECT_EQ(r.VerProductVersion, QStringLiteral("7.2"));
    EXPECT_EQ(r.VerLegalCopyright, QString());
    EXPECT_EQ(r.ProductMajor, 7);
    EXPECT_EQ(r.ProductMinor, 2);
    EXPECT_EQ(r.FileBuild, 5);
    EXPECT_EQ(r.FileRevision, 9);
    EXPECT_EQ(r.FileTypeText, QStringLiteral("DLL Library"));

    // With no translation the key is empty and the lookup finds nothing. The old name is then
    // replaced by an empty text, unlike the plain file above, where no resource means no change.
    v.Translation.clear();
    FileInfoRecord none;
    none.VerCompanyName = QStringLiteral("old");
    ASSERT_TRUE(FileInfoText(path, none, false, prompt, v));
    EXPECT_EQ(none.VerCompanyName, QString());
}

TEST(FileDescription, TypeNames)
{
    // Codes 0 and 6 have no case of their own and fall to the default.
    const std::pair<int, const char*> cases[] = {{0, "Unknown"}, {1, "Application"}, {2, "DLL Library"}, {3, "Driver"},
                                                 {4, "Font"},    {5, "VXD File"},    {6, "Unknown"},     {7, "Static Library"}};
    for (auto [code, name] : cases)
        EXPECT_EQ(FileTypeName(code), QLatin1String(name));
}

TEST(FileDescription, TheProgramsOwnVersionComesFromTheBuild)
{
    const VersionResource v = ProgramVersionResource();
    EXPECT_EQ(v.FileType, 1);
    ASSERT_FALSE(v.Translation.empty());
    EXPECT_EQ(v.Translation.front().first, 0x041D);
    EXPECT_EQ(VersionStringValue(QStringLiteral("\\StringFileInfo\\041D04B0\\CompanyName"), v), QStringLiteral("Tallbacken Data AB"));
    EXPECT_FALSE(VersionStringValue(QStringLiteral("\\StringFileInfo\\041D04B0\\FileVersion"), v).isEmpty());
    EXPECT_EQ(VersionStringValue(QStringLiteral("\\StringFileInfo\\041D04B0\\Missing"), v), QString());
    // Needs the project's real version from the build: the fallback number 0 does not pass.
    EXPECT_GE(v.ProductVersionMS >> 16, 1u);

    // VersionResourceOf finds nothing without an application object, and the checks below would
    // then fail for a less obvious reason.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    FileInfoRecord r;
    ScriptedPrompt prompt;
    // No resource is passed, so this goes through the comparison of paths.
    ASSERT_TRUE(FileInfoText(QCoreApplication::applicationFilePath(), r, false, prompt));
    EXPECT_EQ(r.FileTypeText, QStringLiteral("Application"));
    EXPECT_EQ(r.VerProductName, QStringLiteral("KR7"));
}

TEST(FileDescription, TheInformationTextListsEveryPart)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("big.dat"), 2048);
    FileInfoRecord r;
    ScriptedPrompt prompt;
    // A resource passed in gives a plain data file its type and version lines. The fixed C locale
    // makes the digit grouping the same on each machine.
    ASSERT_TRUE(FileInfoText(path, r, true, prompt, ProgramVersionResource(), QLocale::c()));
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& shown = prompt.shown()[0];
    EXPECT_EQ(shown.title, QStringLiteral("Information"));
    EXPECT_EQ(shown.icon, Icon::Information);
    const QStringList lines = shown.text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines[0], QStringLiteral("Path:"));
    EXPECT_EQ(lines[1], QStringLiteral("Filename:\tbig.dat"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Read Only:\tFalse")));
    // Seven characters with the colon, one short of the limit, hence two tabs; "Read Only:" above
    // gets one.
    EXPECT_TRUE(lines.contains(QStringLiteral("Normal:\t\tTrue")));
    EXPECT_TRUE(lines.contains(QStringLiteral("File Size:\t2 KB (2,048 bytes)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("File Type:\tApplication")));
    // Built from the record, so the test needs no change when the program's version does.
    EXPECT_TRUE(lines.contains(QStringLiteral("Version:\t%1.%2.%3").arg(r.ProductMajor).arg(r.ProductMinor).arg(r.FileRevision)));
    EXPECT_FALSE(shown.text.contains(QLatin1Char('\n')));
}

}  // namespace
}  // namespace kr7
