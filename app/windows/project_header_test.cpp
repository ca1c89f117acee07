#include "app/windows/project_header.h"

#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct ProjectHeader : kr7::testing::WiredProgram {
    ProjectHeader() : WiredProgram({QStringLiteral("Language")}) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        if (HasFatalFailure())
            return;
        choose("MNUFile_new1");
    }
    // Opens the window from its menu entry and acts on it while it is up.
    void openAnd(std::function<void(QWidget&)> act)
    {
        bool seen = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->objectName(), QStringLiteral("set_id"));
            seen = true;
            act(*w);
        });
        menuItem(app->mainWindow(), QStringLiteral("MNUFile_id0"))->trigger();
        EXPECT_TRUE(seen);
    }
    template <typename W>
    static W* child(QWidget& w, const QString& name)
    {
        auto* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
};

}  // namespace

TEST_F(ProjectHeader, OkStoresTheTextsAndMarksCancelAndCloseLeaveTheProject)
{
    ProjectTexts& bs = app->project().bs;
    const double stamp = app->activeProject().ChangeStamp;
    // Cancel and the title bar's close: nothing changes.
    for (bool viaClose : {false, true}) {
        openAnd([viaClose](QWidget& w) {
            child<QLineEdit>(w, QStringLiteral("Texter_1"))->setText(QStringLiteral("Kv. Tallen"));
            if (viaClose)
                w.close();
            else
                child<QPushButton>(w, QStringLiteral("Cancel"))->click();
        });
        EXPECT_NE(bs.Bs_beskriv(1), QStringLiteral("Kv. Tallen"));
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    }
    // OK: texts and keep marks go into the project in one step, and the change is stamped.
    openAnd([](QWidget& w) {
        child<QLineEdit>(w, QStringLiteral("Texter_1"))->setText(QStringLiteral("Kv. Tallen"));
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("DontChange_1"))->isVisible());
        child<QCheckBox>(w, QStringLiteral("DontChange_1"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("okbutt"))->click();
    });
    EXPECT_EQ(bs.Bs_beskriv(1), QStringLiteral("Kv. Tallen"));
    EXPECT_EQ(bs.Bl_beskriv(1), 1);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // OK without a change stamps nothing.
    const double after = app->activeProject().ChangeStamp;
    openAnd([](QWidget& w) { child<QPushButton>(w, QStringLiteral("okbutt"))->click(); });
    EXPECT_EQ(app->activeProject().ChangeStamp, after);
}

TEST_F(ProjectHeader, AHeaderFileStoredWithItsDataLoadsBack)
{
    ProjectTexts& bs = app->project().bs;
    const QString file = QDir(root.path()).filePath(QStringLiteral("huvud.kr7head"));
    {
        set_id w(bs, app->settings(), app->settings().Language(), prompt, {});
        child<QLineEdit>(w, QStringLiteral("Texter_0"))->setText(QStringLiteral("4711"));
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(file);
        child<QCheckBox>(w, QStringLiteral("Complete"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("StorLoad_Store"))->click();
    }
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_NE(bs.Bs_beskriv(0), QStringLiteral("4711"));  // only OK stores into the project

    set_id w(bs, app->settings(), app->settings().Language(), prompt, {});
    child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(file);
    child<QCheckBox>(w, QStringLiteral("Complete"))->setChecked(true);
    ASSERT_TRUE(child<QPushButton>(w, QStringLiteral("StorLoad_load"))->isEnabled());
    prompt.answer(Answer::Yes);
    child<QPushButton>(w, QStringLiteral("StorLoad_load"))->click();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Texter_0"))->text(), QStringLiteral("4711"));

    // A damaged (short) file is named and changes nothing in the window.
    QFile shortFile(file);
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("Uppdrag\r\n");
    shortFile.close();
    child<QLineEdit>(w, QStringLiteral("Texter_0"))->setText(QStringLiteral("kvar"));
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    prompt.clear();
    prompt.answer(Answer::Yes);
    child<QPushButton>(w, QStringLiteral("StorLoad_load"))->click();
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Texter_0"))->text(), QStringLiteral("kvar"));
}

TEST_F(ProjectHeader, EveryTextComesFromTheLanguageInSwedishAndEnglish)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        set_id w(app->project().bs, app->settings(), language.texts(), prompt, {});
        w.show();
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        if (QString::fromLatin1(file) == QLatin1String("Svenska.cod"))
            kr7::testing::SaveScreenshot(w, QStringLiteral("set_id"));
    }
}
