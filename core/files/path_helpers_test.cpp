/*
 * Checks the path cuts with tables of input and expected text, mixing Windows and Unix paths, and
 * the file test against a real temporary folder. The tables also fix the edge cases that callers
 * can come to depend on: no separator, no point, a point in a folder name and an empty path.
 */
#include "core/files/path_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Case {
    const char* path;
    const char* expected;
};

// Runs one path function over its table; the path is printed on failure, since the line number is
// the same for every row.
void check(QString (*f)(const QString&), std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(f(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;
}

TEST(PathHelpers, FolderAndFileParts)
{
    check(PathFolderPart, {{R"(C:\a\b.txt)", R"(C:\a)"}, {"b.txt", ""}, {"/home/u/b.txt", "/home/u"}});
    check(DirectoryOfPath, {{R"(C:\a\b.txt)", R"(C:\a\)"}, {"b.txt", ""}, {"/home/u/b.txt", "/home/u/"}});
    check(FileNameOfPath, {{R"(C:\a\b.txt)", "b.txt"}, {"b.txt", "b.txt"}, {R"(C:\a\)", ""}, {"/x/y", "y"}});
    // In the first row the last point belongs to the folder a.b, so the cut falls there and the
    // file name goes with it.
    check(PathWithoutExtension, {{R"(C:\a.b\file)", R"(C:\a)"}, {R"(C:\a\b.txt)", R"(C:\a\b)"}, {"abc", "abc"}});
}

TEST(PathHelpers, FileTitleCutsTheExtensionFirst)
{
    // "b.c.txt" loses just its last extension, and the point in a.b makes the title "a".
    check(FileTitleOf, {{R"(C:\a\b.c.txt)", "b.c"}, {"file.txt", "file"}, {R"(C:\a\b)", "b"}, {"b", "b"},
                        {"", ""}, {R"(C:\a.b\file)", "a"}, {"/home/u/Kontor.kr7", "Kontor"}});
}

TEST(PathHelpers, ChangeExtension)
{
    // A row of its own kind, because ChangeExtension takes two texts and does not fit check().
    struct C3 {
        const char* path;
        const char* ext;
        const char* expected;
    };
    // The empty results mark paths with no point after the first character.
    for (const C3& c : {C3{R"(C:\a\b.txt)", "csv", R"(C:\a\b.csv)"}, C3{R"(C:\a\b)", "csv", ""},
                        C3{".txt", "csv", ""}, C3{"a.", "kr7", "a.kr7"}})
        EXPECT_EQ(ChangeExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.ext)), QString::fromUtf8(c.expected))
            << c.path;
}

TEST(PathHelpers, RemoveChar)
{
    // Code 34 is the double quote; both are removed, not just the first.
    EXPECT_EQ(RemoveChar(QStringLiteral("\"C:\\a b\\c\""), 34), QStringLiteral("C:\\a b\\c"));
    // 176 is the degree sign in Windows-1252.
    EXPECT_EQ(RemoveChar(QStringLiteral("5 °C"), 176), QStringLiteral("5 C"));
}

TEST(PathHelpers, FileExistsOnlyForFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.txt"));
    // Asked before the file is created, so the later true answer comes from the file and not from
    // the path's form.
    EXPECT_FALSE(FileExistsFso(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing was written: an empty file exists too.
    f.close();
    EXPECT_TRUE(FileExistsFso(file));
    EXPECT_FALSE(FileExistsFso(dir.path()));
    EXPECT_FALSE(FileExistsFso(QString()));
}

TEST(PathHelpers, LanguageFileFiltersBecomeQtFilters)
{
    // The rows cover a description that already shows its pattern, one that gets it added with ";"
    // turned into a space, a bare pattern and an empty filter.
    const struct {
        const char* filter;
        const char* qt;
    } cases[] = {
        {"RTF filer (*.rtf)|*.rtf|Alla filer (*.*)|*.*", "RTF filer (*.rtf);;Alla filer (*.*)"},
        {"Projekt|*.kr7;*.kr6", "Projekt (*.kr7 *.kr6)"},
        {"*.txt", "*.txt"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

}  // namespace
}  // namespace kr7
