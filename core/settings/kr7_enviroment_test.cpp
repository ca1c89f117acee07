/*
 * Checks the registry traces of installed versions and the desktop file association against
 * throwaway folders. The fixture tests write traces straight into a registry kept in a temporary
 * folder, let the environment find, turn, list or delete them, and then read the same registry
 * back. Error messages collect in a scripted prompt, so a test that expects a later failure clears
 * it first. The association tests point the data folder or an installation prefix at temporary
 * folders, call install() and inspect the files it wrote. Steps within a test build on each other,
 * so their order matters.
 */
#include "core/settings/kr7_enviroment.h"

#include "core/base/errors.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class EnviromentTest : public ::testing::Test {
protected:
    // The order of these members matters: the registry takes its path from dir, and env keeps
    // references to both registry and prompt. Members are built from the top down and destroyed in
    // reverse, so env goes first and the folder last.
    QTemporaryDir dir;
    Registry registry{dir.filePath("reg")};
    testing::ScriptedPrompt prompt;
    KR7_Enviroment env{registry, prompt};

    // The value "kr7" of this key names the program that opens project files; the icon members
    // take their year from it.
    const QString extensions = "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS";
    const QString muiCache = "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
};

TEST_F(EnviromentTest, Table)
{
    EXPECT_EQ(env.YearText(0), 0);
    // The usable years sit at indexes 1 to 4 with a 0 at either end, so index 4 is 2013 while
    // index 5 is still inside the table and index 6 throws.
    EXPECT_EQ(env.YearText(4), 2013);
    EXPECT_EQ(env.YearText(5), 0);
    EXPECT_THROW(env.YearText(6), SubscriptError);
    EXPECT_THROW(env.RegPosition(47), SubscriptError);
    EXPECT_EQ(env.RegPosition_Nr(), 46);
    // The placeholder stays unreplaced in the table; a year is put in when a place is worked on.
    EXPECT_EQ(env.RegPosition(18).Value,
              "\"\"C:\\Program Files\\KR7 " + KR7_Enviroment::yearPlaceholder() + "\\Kr7_" +
                  KR7_Enviroment::yearPlaceholder() + ".exe\"   ^.kr7\"");
    EXPECT_EQ(env.RegPosition(13).RegType, 0);
    for (int n = 36; n <= 46; ++n)
        EXPECT_EQ(env.RegPosition(n).key, static_cast<std::int32_t>(RegRoot::Users)) << n;
    EXPECT_EQ(env.RegPosition(45).Path, "Applications\\Kr7_" + KR7_Enviroment::yearPlaceholder() + ".exe\\shell\\open\\command");
    // A year that is not in the table gives false instead of throwing, unlike an index out of
    // range.
    EXPECT_FALSE(env.ProgramVersionExist(2003));
}

TEST_F(EnviromentTest, IconOfTheRegisteredVersion)
{
    // With no version registered the year is empty, which leaves the space after KR7 in the folder
    // and the bare underscore in the KR7_ key below.
    EXPECT_EQ(env.Standard_Icon(), "C:\\Program Files\\KR7 \\KR7.ICO");
    env.setStandard_Icon("/icons/kr7.png");
    EXPECT_EQ(registry.GetRegString(RegRoot::ClassesRoot, "KR7_\\DefaultIcon", ""), QString("/icons/kr7.png"));

    // The command names two years, 2012 in the program file and 2013 in the path after it. The
    // expected year is 2013, so the first year found does not decide.
    registry.SetRegString(RegRoot::CurrentUser, extensions, "kr7",
                          "\"\"C:\\Program Files\\KR7 2012\\Kr7_2012.exe\" C:\\Program Files\\KR7 2013\\x\"   ^.kr7\"");
    // The icon stored under KR7_ does not carry over to the newly registered version, which has
    // none of its own yet and gets the default path.
    EXPECT_EQ(env.Standard_Icon(), "C:\\Program Files\\KR7 2013\\KR7.ICO");
    env.setStandard_Icon("/icons/other.png");
    EXPECT_EQ(registry.GetRegString(RegRoot::ClassesRoot, "KR7_2013\\DefaultIcon", ""), QString("/icons/other.png"));
}

TEST_F(EnviromentTest, VersionFoundByItsSettingsKeyAndDeleted)
{
    registry.SetRegString(RegRoot::CurrentUser, "Software\\Tallbacken Data AB\\KR7_2010", "FirstDate", "2010/01/01");
    registry.SetRegString(RegRoot::CurrentUser, "Software\\Tallbacken Data AB\\KR7_2010\\Sub\\Deeper", "x", "1");
    // The running program's own key also lies under the maker's key, so it must survive when a
    // single version is deleted.
    registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), "FirstDate", "2026/12/16");
    env.CheckIfAllVesionExist();
    EXPECT_TRUE(env.ProgramVersionExist(2010));
    EXPECT_FALSE(env.ProgramVersionExist(2012));
    EXPECT_FALSE(env.ProgramVersionExist(2003));

    // Both arguments are indexes of the year table, not years: 2 removes 2010 and 4 keeps 2013.
    EXPECT_TRUE(env.ProgramVersionDelete(2, 4));
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, "Software\\Tallbacken Data AB\\KR7_2010"));
    EXPECT_TRUE(registry.keyExists(RegRoot::CurrentUser, Registry::programKey()));
    EXPECT_FALSE(env.CheckIfOneVesionExist(2010));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(EnviromentTest, SharedValuesAreTurnedToTheVersionKeptOrDeleted)
{
    // Here the year is in the value name, not in the key path, and the key is shared with other
    // programs. The value alone may be changed or removed, never the whole key.
    const QString name2010 = "C:\\Program Files\\KR7 2010\\KR7_2010.EXE";
    registry.SetRegString(RegRoot::CurrentUser, muiCache, name2010, "KR7_2010.EXE");
    registry.SetRegString(RegRoot::CurrentUser, muiCache, "Other", "other program");
    EXPECT_TRUE(env.CheckIfOneVesionExist(2010));

    env.ProgramVersionDelete(2, 4);
    // Only the data is turned to 2013; the value name still holds 2010. That is why the next call,
    // again for index 2, finds the same value.
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, muiCache, name2010), QString("KR7_2013.EXE"));

    // A keep index that is not above 0 names no version to turn to, so the value is deleted.
    env.ProgramVersionDelete(2, -1);
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, muiCache, name2010), std::nullopt);
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, muiCache, "Other"), QString("other program"));
}

TEST_F(EnviromentTest, PlacesOfOtherUsersAreLeftAlone)
{
    const QString path = "Software\\Tallbacken Data AB\\KR7_2010";
    // The same path under the current user would count as a trace of 2010. Under HKEY_USERS it
    // must neither be found nor deleted, although positions 36 to 46 of the table belong to that
    // hive.
    registry.SetRegString(RegRoot::Users, path, "x", "2010");
    EXPECT_FALSE(env.CheckIfOneVesionExist(2010));
    env.ProgramVersionDelete(2, 0);
    EXPECT_EQ(registry.GetRegString(RegRoot::Users, path, "x"), QString("2010"));
}

TEST_F(EnviromentTest, MakersKey)
{
    // The result is true even when the key is missing; the message is what tells the two cases
    // apart.
    EXPECT_TRUE(env.Tallbacken_Delete());
    EXPECT_EQ(prompt.messages(), QStringList{"Error opening key 'Software\\Tallbacken Data AB'"});
    prompt.clear();
    registry.SetRegString(RegRoot::CurrentUser, Registry::programKey(), "FirstDate", "2026/12/16");
    EXPECT_TRUE(env.Tallbacken_Delete());
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, Registry::programKey()));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(EnviromentTest, ReadingDeletingAndListing)
{
    const QString base = "Software\\Test";
    // An empty name writes the key's default value, which the listing shows as (Default).
    registry.SetRegString(RegRoot::CurrentUser, base, "", "top");
    registry.SetRegLong(RegRoot::CurrentUser, base, "Count", 255);
    registry.SetRegString(RegRoot::CurrentUser, base + "\\A", "a", "1");
    registry.SetRegString(RegRoot::CurrentUser, base + "\\A\\Deep", "d", "2");
    registry.SetRegString(RegRoot::CurrentUser, base + "\\B", "b", QString(2000, 'x'));

    EXPECT_EQ(env.GetRegistryValue(RegRoot::CurrentUser, base + "\\B", "b").toString().size(), 2000);
    EXPECT_EQ(env.GetRegistryValue(RegRoot::CurrentUser, base, "Missing", DynamicValue("dflt")).toString(), "dflt");
    EXPECT_TRUE(env.GetRegistryValue(RegRoot::CurrentUser, "Software\\None", "x").isEmpty());

    // The trailing backslash is dropped before the listing, so its first line is the plain key
    // path.
    env.GetKeyAndSubKey(RegRoot::CurrentUser, base + "\\");
    const QString listing = env.listing();
    EXPECT_TRUE(listing.startsWith(base + "\r\n")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("\t(Default): \ttop\t [REG_SZ]\r\n"));
    EXPECT_TRUE(listing.contains(base + "\\A\r\n"));
    EXPECT_TRUE(listing.contains(base + "\\A\\Deep\r\n"));
    // The listing goes depth first: everything below A comes before its sibling B.
    EXPECT_LT(listing.indexOf(base + "\\A\\Deep"), listing.indexOf(base + "\\B"));

    env.RecursiveDeleteKey(RegRoot::CurrentUser, base + "\\");
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, base));
    EXPECT_TRUE(prompt.messages().isEmpty());

    // A key that holds only subkeys, under a parent that holds only it: deleted without a message.
    registry.SetRegString(RegRoot::CurrentUser, "Lone\\Key\\Sub", "s", "1");
    env.RecursiveDeleteKey(RegRoot::CurrentUser, "Lone\\Key");
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, "Lone\\Key"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // Neither the key nor its parent: the parent does not open.
    env.RecursiveDeleteKey(RegRoot::CurrentUser, "Gone\\Key");
    // Two messages in this order: the key fails to open, then its parent. With an existing parent
    // the second would not come.
    EXPECT_EQ(prompt.messages(),
              (QStringList{"Error opening key 'Gone\\Key'", "Error opening parent key"}));
    prompt.clear();

    EXPECT_TRUE(env.DeleteAKeyAndSUBKeys(RegRoot::CurrentUser, "Software\\Nothing"));
    EXPECT_EQ(prompt.messages(), QStringList{"Error opening key 'Software\\Nothing'"});
}

TEST(XdgAssociationTest, DesktopEntryAndMimeType)
{
    QTemporaryDir dir;
    XdgAssociation xdg(dir.path());
    EXPECT_FALSE(xdg.installed());
    QString error;
    // The folder name has a space and a dollar sign to test the quoting of the Exec line.
    ASSERT_TRUE(xdg.install("/opt/my $dir/kr7", "/opt/kr7/kr7.png", &error)) << error.toStdString();
    EXPECT_TRUE(xdg.installed());
    EXPECT_TRUE(xdg.mimeFile().startsWith(dir.path()));

    QFile mime(xdg.mimeFile());
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString m = QString::fromUtf8(mime.readAll());
    EXPECT_TRUE(m.contains("type=\"application/x-kr7-project\""));
    EXPECT_TRUE(m.contains("<glob pattern=\"*.kr7\"/>"));
    // A file window in a Swedish desktop names the file type in Swedish.
    EXPECT_TRUE(m.contains("<comment xml:lang=\"sv\">KR7-projekt</comment>"));

    QFile desktop(xdg.desktopFile());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
    // The file holds two backslashes before the dollar sign. One escapes it inside the quoted
    // argument, and the other escapes that backslash, as string values in desktop entries require.
    // The list matches whole lines, so nothing may follow %f.
    EXPECT_TRUE(lines.contains("Exec=\"/opt/my \\\\$dir/kr7\" %f"));
    EXPECT_TRUE(lines.contains("MimeType=application/x-kr7-project;"));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Comment[sv]=Energiberäkning för byggnader")));
    EXPECT_EQ(xdg.icon(), "/opt/kr7/kr7.png");
    EXPECT_TRUE(xdg.setIcon("/other.png"));
    EXPECT_EQ(xdg.icon(), "/other.png");
    xdg.remove();
    EXPECT_FALSE(xdg.installed());
}

// The MIME type a program run from its build folder writes for its user is the one the installation
// brings (app/desktop/kr7-project.xml): the same globs, the same header rule, the same names.
TEST(XdgAssociationTest, TheUsersMimeTypeIsTheOneAnInstallationBrings)
{
    QFile installed(kr7::testing::sourcePath(QStringLiteral("app/desktop/kr7-project.xml")));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << installed.fileName().toStdString();
    // The comparison is byte for byte, so a change to the packaged file, even in white space, must
    // be made in mimeDefinition() too.
    EXPECT_EQ(XdgAssociation::mimeDefinition(), installed.readAll());

    QTemporaryDir dir;
    const XdgAssociation xdg(dir.path());
    ASSERT_TRUE(xdg.install("/opt/kr7/bin/kr7", QString()));
    QFile written(xdg.mimeFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), XdgAssociation::mimeDefinition());
}

// An installation's association lies in <prefix>/share beside <prefix>/bin of the program: both its
// desktop entry and its MIME type, under the names the program uses itself.
TEST(XdgAssociationTest, AnInstallationsAssociationLiesBesideItsProgram)
{
    struct Case {
        const char* what;
        bool desktopEntry;
        bool mimeType;
        bool installed;
    };
    const Case cases[] = {
        {"both", true, true, true},
        {"the desktop entry alone", true, false, false},
        {"the MIME type alone", false, true, false},
        {"neither (a build folder)", false, false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        const QDir p(prefix.path());
        ASSERT_TRUE(p.mkpath("bin"));
        const XdgAssociation share(p.filePath("share"));
        // Writes both files, after which the ones the case lacks are removed. The program path
        // written here lies outside the prefix, so the answer depends on which files exist, not on
        // what the entry starts.
        ASSERT_TRUE(share.install("/usr/bin/kr7", "kr7"));
        if (!c.desktopEntry)
            QFile::remove(share.desktopFile());
        if (!c.mimeType)
            QFile::remove(share.mimeFile());
        // The program file itself is never created; the share folder is worked out from its path.
        EXPECT_EQ(XdgAssociation::installedBeside(p.filePath("bin/kr7")),
                  c.installed ? QDir::cleanPath(p.filePath("share")) : QString())
            << c.what;
    }
}

// The icon in force is the user's own entry's, else the installation's, else none.
TEST(XdgAssociationTest, TheIconInForceIsTheUsersOwnEntrysElseTheInstallations)
{
    QTemporaryDir prefix;
    QTemporaryDir home;
    const QDir p(prefix.path());
    ASSERT_TRUE(p.mkpath("bin"));
    const QString program = p.filePath("bin/kr7");
    EXPECT_EQ(XdgAssociation::iconInForce(home.path(), program), QString());
    ASSERT_TRUE(XdgAssociation(p.filePath("share")).install("/usr/bin/kr7", "kr7"));
    EXPECT_EQ(XdgAssociation::iconInForce(home.path(), program), "kr7");
    // Both entries exist from here on, so this shows which one wins.
    ASSERT_TRUE(XdgAssociation(home.path()).install("/home/me/kr7/build/bin/kr7", "/home/me/kr7.png"));
    EXPECT_EQ(XdgAssociation::iconInForce(home.path(), program), "/home/me/kr7.png");
}

}  // namespace
}  // namespace kr7
