/*
 * Runs the Registry on throw-away places: a store folder in a temporary directory for the key,
 * batch and transfer tests, and the run's home for the default store. Each fixture test writes
 * values and reads them back through the same object; the batch test also looks at the store
 * files. The transfer test moves variables to registry values and back, with wrong calls showing
 * up as exceptions or as prompt messages. The last two tests use no fixture, and the one that
 * changes the home puts it back at its end.
 */
#include "core/settings/registry.h"

#include "core/base/errors.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "tools/testing/user_home.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Declared before registry, because members are built in this order and registry takes its
    // path from dir; at the end registry goes first, while its folder still exists.
    QTemporaryDir dir;
    Registry registry{dir.filePath("reg")};
    testing::ScriptedPrompt prompt;
    const QString key = Registry::programKey();
};

TEST_F(RegistryTest, ValuesUnderKeys)
{
    // A missing string can be told from an empty one, since it comes back as an empty optional; a
    // missing number reads as 0, just like a stored 0.
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "Missing"), std::nullopt);
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "Missing"), 0);
    registry.SetRegString(RegRoot::CurrentUser, key, "LanguageString", "svenska.cod");
    registry.SetRegLong(RegRoot::CurrentUser, key, "Ini_Dir_Force", 1);
    // Five characters with a null character in the middle; the read below gives the part before
    // it, ab.
    registry.SetRegString(RegRoot::CurrentUser, key, "Cut", QString("ab") + QChar(0) + "cd");
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "LanguageString"), QString("svenska.cod"));
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "Ini_Dir_Force"), 1);
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "Cut"), QString("ab"));
    // The value is a string that is no number; asking for it as a number gives 0 and no error.
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "LanguageString"), 0);

    // Keys elsewhere, with every missing level made; the default value has the empty name.
    const QString deep = "Software\\Classes\\KR7_2016\\shell\\open\\command";
    registry.SetRegString(RegRoot::CurrentUser, deep, "", "kr7 %1");
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, deep, ""), QString("kr7 %1"));
    EXPECT_TRUE(registry.keyExists(RegRoot::CurrentUser, "Software\\Classes\\KR7_2016"));
    EXPECT_EQ(registry.subKeys(RegRoot::CurrentUser, "Software\\Classes\\KR7_2016"), QStringList{"shell"});
    EXPECT_EQ(registry.GetRegString(RegRoot::LocalMachine, deep, ""), std::nullopt);

    // Takes open and command with it. KR7_2016 held nothing but shell, so it is gone as well,
    // although the call did not name it.
    registry.DeleteRegKey(RegRoot::CurrentUser, "Software\\Classes\\KR7_2016\\shell");
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, "Software\\Classes\\KR7_2016"));
    registry.DeleteRegKey(RegRoot::CurrentUser, key);
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "LanguageString"), std::nullopt);
}

TEST_F(RegistryTest, DeletingTheMakersKeyTakesTheProgramKey)
{
    registry.SetRegString(RegRoot::CurrentUser, key, "FirstDate", "2026/12/16");
    registry.SetRegString(RegRoot::CurrentUser, "Software\\Tallbacken Data AB\\KR7_2013", "x", "y");
    EXPECT_TRUE(registry.keyExists(RegRoot::CurrentUser, "Software\\Tallbacken Data AB"));
    // Deletes the whole branch, so the check below holds only if programKey() lies under this key.
    registry.DeleteRegKey(RegRoot::CurrentUser, "Software\\Tallbacken Data AB");
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, key));
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, "Software\\Tallbacken Data AB"));
}

TEST_F(RegistryTest, ABatchWritesItsValuesTogetherWhenItEnds)
{
    // What is on the disk: the store files' text.
    auto onDisk = [this] {
        // Read afresh at each call, so that calls before and after a step can differ. A store file
        // that does not exist yet adds nothing.
        QByteArray all;
        for (const char* name : {"reg/KR7_2016.ini", "reg/other-keys.ini"}) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    };
    registry.SetRegString(RegRoot::CurrentUser, key, "Single", "ensam");
    EXPECT_TRUE(onDisk().contains("ensam"));
    {
        const Registry::Batch outer(registry);
        {
            // The inner batch ends first and must not write, as the outer one is still open; the
            // checks after its block show this.
            const Registry::Batch inner(registry);
            registry.SetRegString(RegRoot::CurrentUser, key, "First", "uno");
            registry.SetRegLong(RegRoot::CurrentUser, key, "Second", 4711);
            registry.SetRegString(RegRoot::LocalMachine, "Software\\Other", "Third", "tres");
            // A deletion waits too: ensam stays on the disk until the outer batch ends.
            registry.deleteValue(RegRoot::CurrentUser, key, "Single");
        }
        // Read back at once, on the disk only when the outer batch ends.
        EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "First"), QString("uno"));
        EXPECT_FALSE(onDisk().contains("uno"));
        EXPECT_TRUE(onDisk().contains("ensam"));
    }
    const QByteArray written = onDisk();
    EXPECT_TRUE(written.contains("uno"));
    EXPECT_TRUE(written.contains("4711"));
    EXPECT_TRUE(written.contains("tres"));
    EXPECT_FALSE(written.contains("ensam"));
}

TEST_F(RegistryTest, TransferOneValue)
{
    QString text = "Svenska";
    std::int16_t small = 7;
    std::int32_t big = 70000;
    Transfer_One_FromTo_Reg("Save", text, "String", "DefinedLanguage", registry, prompt);
    Transfer_One_FromTo_Reg("Save", small, "Long", "ProjectFileMemoryNrMax", registry, prompt);
    Transfer_One_FromTo_Reg("Save", big, "Long", "Big", registry, prompt);
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "DefinedLanguage"), QString("Svenska"));
    EXPECT_EQ(registry.GetRegLong(RegRoot::CurrentUser, key, "ProjectFileMemoryNrMax"), 7);

    // Cleared first, so that the values checked below can come from the registry alone.
    text.clear();
    small = 0;
    Transfer_One_FromTo_Reg("Read", text, "String", "DefinedLanguage", registry, prompt);
    Transfer_One_FromTo_Reg("Read", small, "Long", "ProjectFileMemoryNrMax", registry, prompt);
    EXPECT_EQ(text, "Svenska");
    EXPECT_EQ(small, 7);
    // A value that is not there overwrites the variable.
    Transfer_One_FromTo_Reg("Read", text, "String", "Nothing", registry, prompt);
    Transfer_One_FromTo_Reg("Read", big, "Long", "Nothing", registry, prompt);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(big, 0);
    // A 16-bit variable keeps its kind: a number too large for it is an overflow.
    Transfer_One_FromTo_Reg("Save", big = 70000, "Long", "Big", registry, prompt);
    // 70000 is beyond 32767, the largest 16-bit value. The failure is an exception, and the next
    // check shows that no message comes with it.
    EXPECT_THROW(Transfer_One_FromTo_Reg("Read", small, "Long", "Big", registry, prompt), OverflowError);
    EXPECT_TRUE(prompt.messages().isEmpty());

    QString notNumber = "abc";
    // The variable is text but is saved as a Long, so the text has to become a number; abc cannot.
    EXPECT_THROW(Transfer_One_FromTo_Reg("Save", notNumber, "Long", "Bad", registry, prompt), TypeMismatchError);

    text = "x";
    // Direction and type are matched with their exact case: save, string and the unknown type
    // Integer each give one message and leave the registry and the variable alone.
    Transfer_One_FromTo_Reg("save", text, "String", "Lower", registry, prompt);
    Transfer_One_FromTo_Reg("Save", text, "string", "Lower", registry, prompt);
    Transfer_One_FromTo_Reg("Read", text, "Integer", "Lower", registry, prompt);
    EXPECT_EQ(prompt.messages(), (QStringList{"Error in Transfer_One_FromTo_Reg Direction=save",
                                              "Error printing in Transfer_One_FromTo_Reg Types=string",
                                              "Error reading in Transfer_One_FromTo_Reg Types=Integer"}));
    EXPECT_EQ(registry.GetRegString(RegRoot::CurrentUser, key, "Lower"), std::nullopt);
    EXPECT_EQ(text, "x");
}

}  // namespace
}  // namespace kr7

TEST(TemporaryFolder, TheProgramsFoldersLieInTheUsersOwnTemporaryFolder)
{
    const QString temp = kr7::Registry::GetTempFolder();
    ASSERT_FALSE(temp.isEmpty());
    // The work folder's name is added straight to this text, so the slash at the end is needed.
    EXPECT_TRUE(temp.endsWith(QLatin1Char('/')));
#ifdef Q_OS_WIN
    EXPECT_EQ(QDir::cleanPath(temp), QDir::cleanPath(QDir::tempPath()));
#else
    // The system's temporary folder is shared by every user here: the user's own cache folder stands for it.
    EXPECT_EQ(QDir::cleanPath(temp), QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
#endif
    EXPECT_EQ(kr7::Registry::TempWorkFolder(), temp + QStringLiteral("KR7/"));
    // The program's work folder at start-up.
    EXPECT_EQ(kr7::SettingsEnvironment::forProgram(QStringLiteral("/opt/kr7"), {}).tempFolder,
              QDir::cleanPath(kr7::Registry::TempWorkFolder()));
}

// The user's own registry copy lies in the home of the run: a test that follows another in the same
// process, in a fresh home, finds none of the values the one before wrote (a first start that found the
// earlier test's first date showed no first-start window).
TEST(UserRegistry, EachHomeHoldsARegistryCopyOfItsOwn)
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    {
        // The block destroys this object before the home changes, so the date can be found again
        // later only if it was stored.
        kr7::Registry earlier;
        earlier.SetRegString(kr7::RegRoot::CurrentUser, kr7::Registry::programKey(), QStringLiteral("FirstDate"),
                             QStringLiteral("2027/01/02"));
        ASSERT_EQ(earlier.GetRegString(kr7::RegRoot::CurrentUser, kr7::Registry::programKey(), QStringLiteral("FirstDate")),
                  QStringLiteral("2027/01/02"));
    }
    QTemporaryDir next;
    ASSERT_TRUE(next.isValid());
    kr7::testing::useHome(next.path());
    {
        kr7::Registry later;
        EXPECT_FALSE(later.GetRegString(kr7::RegRoot::CurrentUser, kr7::Registry::programKey(), QStringLiteral("FirstDate")));
    }
    kr7::testing::useHome(home);
    // Back in the first home the date is still there: the change of home hid that copy and did not
    // clear it.
    kr7::Registry again;
    EXPECT_EQ(again.GetRegString(kr7::RegRoot::CurrentUser, kr7::Registry::programKey(), QStringLiteral("FirstDate")),
              QStringLiteral("2027/01/02"));
}
