// The registry clean-up from the main window's menu: the editions found, the removal of one with the
// edition kept named, and the project-file icon.
#include "app/wiring_fixture.h"
#include "app/windows/clean_registry.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kr7 {
namespace {

// OtherEdition is called on its own here, without program or window. In these cases the array of
// editions found still includes the row being removed, so the function has to leave that row out
// by itself.
TEST(CleanRegistry, TheEditionKeptIsTheHighestOtherOneShown)
{
    struct Case {
        int removed;
        std::array<bool, 5> present;
        int other;
    };
    // Positions in the array are the window's rows: 1 is 2007, 2 is 2010, 3 is 2012 and 4 is 2013.
    // In the third case row 4 is removed while rows 1 and 2 remain, so 2 (2010) is expected. With
    // no other row that counts, the answer is -1.
    const Case cases[] = {
        {3, {false, false, false, true, false}, -1},  // only 2012
        {2, {false, true, true, false, true}, 4},     // 2007, 2010, 2013: removing 2010 keeps 2013
        {4, {false, true, true, false, true}, 2},
        {1, {true, true, false, false, false}, -1},   // the oldest row never counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(OtherEdition(c.removed, c.present), c.other) << c.removed;
}

using CleanRegistryWiring = kr7::testing::WiredProgram;

// The steps build on one another: row 2 must survive the No before the Yes removes it, and row 4
// must stay to the end, where a second window looks for it again.
TEST_F(CleanRegistryWiring, ShowsTheEditionsFoundAndRemovesOneOnYes)
{
    {
        // The block ends the test's own registry object before the window opens. The check after
        // the removal opens a new one in the same way.
        std::unique_ptr<Registry> registry = app->openRegistry();
        ASSERT_NE(registry, nullptr);
        registry->SetRegString(RegRoot::CurrentUser, QStringLiteral("Software\\Tallbacken Data AB\\KR7_2010"),
                               QStringLiteral("FirstDate"), QStringLiteral("2010/01/01"));
        registry->SetRegString(RegRoot::CurrentUser, QStringLiteral("Software\\Tallbacken Data AB\\KR7_2013"),
                               QStringLiteral("FirstDate"), QStringLiteral("2013/01/01"));
    }
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("mnu_ClearReg"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    choose("mnu_ClearReg");
    auto* w = app->mainWindow().findChild<CleanReg*>(QStringLiteral("CleanReg"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Rows 2 and 4 stand for the 2010 and 2013 keys written above; the box and the removal button
    // of a row must agree.
    const std::array<bool, 5> found{false, false, true, false, true};
    for (int i = 0; i < CleanReg::Rows; ++i) {
        EXPECT_EQ(w->Versiondata[i]->isChecked(), found[i]) << i;
        EXPECT_EQ(w->TakeAway[i]->isVisible(), found[i]) << i;
    }
    const QStringList unbound = kr7::testing::UnboundTexts(*w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("clean_registry_%1").arg(app->settings().DefinedLanguage()));

    // No: nothing is removed.
    prompt.answer(Answer::No);
    w->TakeAway[2]->click();
    EXPECT_TRUE(w->TakeAway[2]->isVisible());
    // No answer left over means that the click did ask. Without this a button that did nothing
    // would pass the check above.
    EXPECT_EQ(prompt.unused(), 0u);
    const Texts& t = app->settings().Language();
    EXPECT_TRUE(prompt.showed(t.Strings(4948) + QStringLiteral("2010 ?")));

    prompt.clear();
    prompt.answer(Answer::Yes);
    w->TakeAway[2]->click();
    EXPECT_FALSE(w->TakeAway[2]->isVisible());
    EXPECT_FALSE(w->Versiondata[2]->isChecked());
    EXPECT_TRUE(w->TakeAway[4]->isVisible());
    EXPECT_TRUE(prompt.showed(t.Strings(4951) + QStringLiteral("2010") + t.Strings(4952)));
    {
        std::unique_ptr<Registry> registry = app->openRegistry();
        EXPECT_FALSE(registry->keyExists(RegRoot::CurrentUser, QStringLiteral("Software\\Tallbacken Data AB\\KR7_2010")));
        EXPECT_TRUE(registry->keyExists(RegRoot::CurrentUser, QStringLiteral("Software\\Tallbacken Data AB\\KR7_2013")));
    }

    // The icon reaches the desktop's association of project files, not only the registry.
    const XdgAssociation association(app->associationDataHome());
    // The icon can only be read back from an entry that exists. One made here is removed again
    // below; one that was there already is left in place.
    const bool associatedBefore = association.installed();
    if (!associatedBefore) {
        ASSERT_TRUE(association.install(QStringLiteral("/opt/kr7/kr7"), QString()));
    }
    w->Std_icon->setText(QStringLiteral("/opt/kr7/kr7.png"));
    w->SetNewValue->click();
    EXPECT_EQ(association.icon(), QStringLiteral("/opt/kr7/kr7.png"));
    if (!associatedBefore)
        association.remove();
    w->Cancel->click();
    // findChild is asked first: if the closed window has already been deleted it gives null, and
    // the && keeps w from being dereferenced.
    EXPECT_FALSE(app->mainWindow().findChild<CleanReg*>(QStringLiteral("CleanReg")) && w->isVisible());

    // The window in the other language.
    QString other = app->settings().DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("Svenska.cod")
                              : QStringLiteral("English.cod");
    // t refers to the same texts object that changes language here, so the window made next and
    // its check use the new language without fetching t again.
    ASSERT_EQ(app->settings().Language().SetLanguage(other), 2);
    CleanReg again(app->openRegistry(), t, prompt);
    again.show();
    const QStringList otherUnbound = kr7::testing::UnboundTexts(again, t);
    EXPECT_TRUE(otherUnbound.isEmpty()) << otherUnbound.join(u'\n').toStdString();
    EXPECT_TRUE(again.TakeAway[4]->isVisible());
    kr7::testing::SaveScreenshot(again, QStringLiteral("clean_registry_") + other.left(2));
}

// For an installed program the window shows the icon of the association its installation brought, and a
// new icon goes into the registry alone: the installation's entry is not written over and no entry of
// the user's own is made beside it. With the user's own entry, that entry's icon is shown and changed.
// The window is made on its first use and shown again while it is open: a second click makes no second
// window. Closed, it is made afresh at the next click.
TEST_F(CleanRegistryWiring, ASecondClickShowsTheOpenWindowAgain)
{
    // Only visible windows count: a closed one may still be a child of the main window until its
    // deletion has been carried out.
    auto windows = [this] {
        int shown = 0;
        for (CleanReg* w : app->mainWindow().findChildren<CleanReg*>(QStringLiteral("CleanReg")))
            shown += w->isVisible() ? 1 : 0;
        return shown;
    };
    choose("mnu_ClearReg");
    ASSERT_EQ(windows(), 1);
    // A QPointer becomes null when its window is deleted, which lets the test tell a reused window
    // from a new one and prove the deletion after closing.
    QPointer<CleanReg> first = app->mainWindow().findChild<CleanReg*>(QStringLiteral("CleanReg"));
    choose("mnu_ClearReg");
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(app->mainWindow().findChild<CleanReg*>(QStringLiteral("CleanReg")), first.data());
    first->close();
    // Deferred deletions wait for the event loop, so they are carried out here by hand; otherwise
    // the closed window could still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    choose("mnu_ClearReg");
    EXPECT_EQ(windows(), 1);
    for (CleanReg* w : app->mainWindow().findChildren<CleanReg*>(QStringLiteral("CleanReg")))
        w->close();
}

// Runs the window twice with the same paths, first with the installation's entry alone and then
// with one of the user's own as well. Both entries lie in temporary folders.
TEST_F(CleanRegistryWiring, TheIconOfAnInstalledProgramIsItsInstallationsAndStaysSo)
{
    QTemporaryDir prefix;
    const QDir p(prefix.path());
    ASSERT_TRUE(p.mkpath(QStringLiteral("bin")));
    // The share folder lies beside bin under the same prefix. The window is given only the path of
    // bin/kr7 and has to find the installation's entry from there.
    const XdgAssociation installed(p.filePath(QStringLiteral("share")));
    ASSERT_TRUE(installed.install(QStringLiteral("/usr/bin/kr7"), QStringLiteral("kr7")));
    QFile entry(installed.desktopFile());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The whole file is kept and compared byte for byte after the click, so a change to any other
    // line of the entry would show too.
    const QByteArray installedEntry = entry.readAll();
    entry.close();
    QTemporaryDir home;
    const XdgAssociation own(home.path());
    const Texts& t = app->settings().Language();
    {
        CleanReg w(app->openRegistry(), t, prompt, nullptr, home.path(), p.filePath(QStringLiteral("bin/kr7")));
        EXPECT_EQ(w.Std_icon->text(), QStringLiteral("kr7"));
        w.Std_icon->setText(QStringLiteral("/opt/icons/house.png"));
        w.SetNewValue->click();
    }
    EXPECT_FALSE(own.installed());
    EXPECT_FALSE(QFileInfo::exists(own.desktopFile()));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(entry.readAll(), installedEntry);
    entry.close();
    {
        std::unique_ptr<Registry> registry = app->openRegistry();
        // The expected optional holds a path, so a missing value fails just as a different text
        // does.
        EXPECT_EQ(registry->GetRegString(RegRoot::ClassesRoot, QStringLiteral("KR7_\\DefaultIcon"), QString()),
                  std::optional<QString>(QStringLiteral("/opt/icons/house.png")));
    }

    ASSERT_TRUE(own.install(QStringLiteral("/home/me/kr7/build/bin/kr7"), QStringLiteral("/home/me/kr7.png")));
    CleanReg w(app->openRegistry(), t, prompt, nullptr, home.path(), p.filePath(QStringLiteral("bin/kr7")));
    // By now the registry holds house.png and the installation's entry kr7, yet the user's own
    // entry decides what is shown.
    EXPECT_EQ(w.Std_icon->text(), QStringLiteral("/home/me/kr7.png"));
    w.Std_icon->setText(QStringLiteral("/home/me/other.png"));
    w.SetNewValue->click();
    EXPECT_EQ(own.icon(), QStringLiteral("/home/me/other.png"));
}

}  // namespace
}  // namespace kr7
