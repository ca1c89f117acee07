// File > Save As under a window manager, in the program's own file dialog and boxes, answered as a user
// answers them: the template filter chosen in the dialog and a bare name typed writes a template, and the
// open project stays the project; a Save As into a folder where nothing can be written leaves the project
// under its own file, and Ctrl+Q then asks, and Return saves the project into that file.
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "core/settings/recent_projects.h"
#include "core/ui/active_project.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace kr7 {
namespace {

QByteArray templateTestBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TemplateFilesOnX : testing::WiredProgram {
    TemplateFilesOnX() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    Prompt& programPrompt() override { return boxes; }
    void SetUp() override
    {
        WiredProgram::SetUp();
        boxes.setParent(&app->mainWindow());
        ASSERT_TRUE(folder.isValid());
    }

    // Runs `act` on the modal window of type T in front, with the keyboard, once it is there.
    template <typename T>
    std::shared_ptr<bool> onModal(std::function<void(T&)> act)
    {
        auto seen = std::make_shared<bool>(false);
        auto poll = std::make_shared<std::function<void(int)>>();
        *poll = [seen, poll, act](int tries) {
            auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
            if (w && w->isVisible() && QApplication::activeWindow() == w && QGuiApplication::focusWindow()) {
                *seen = true;
                act(*w);
                return;
            }
            if (tries > 0)
                QTimer::singleShot(20, qApp, [poll, tries] { (*poll)(tries - 1); });
        };
        QTimer::singleShot(20, qApp, [poll] { (*poll)(1000); });
        return seen;
    }
    // In the save dialog: the filter `filter` chosen with the keyboard from the first, the name typed into
    // the name field, Return.
    std::shared_ptr<bool> saveIn(int filter, const QString& name)
    {
        return onModal<QFileDialog>([filter, name](QFileDialog& d) {
            auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!types || !edit) {
                ADD_FAILURE() << "the save dialog has no filter list or name field";
                d.reject();
                return;
            }
            types->setFocus();
            for (int i = types->currentIndex(); i < filter; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    // Return on the next `count` boxes as each comes in front; what they said.
    std::shared_ptr<QStringList> returnOnBoxes(int count)
    {
        auto said = std::make_shared<QStringList>();
        auto next = std::make_shared<std::function<void()>>();
        *next = [this, said, next, count] {
            onModal<QMessageBox>([this, said, next, count](QMessageBox& box) {
                *said << box.text();
                boxFrames << box.frameGeometry();
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
                if (said->size() < count)
                    QTimer::singleShot(0, qApp, [next] { (*next)(); });
            });
        };
        (*next)();
        return said;
    }

    QTemporaryDir folder;
    QtPrompt boxes;
    QList<QRect> boxFrames;  // where each box answered stood, with its frame
};

// In both languages: the office saved as a project, then File > Save As with "Mallfiler (*.kri)" chosen and
// a bare name: a template of that name with ".kri" is written, no project beside it; the box that tells
// so is answered with Return; the project keeps its name, its file and its place first in the recent list,
// and the next Save writes the project into its own file, not into the template.
TEST_F(TemplateFilesOnX, TheTemplateFilterAndABareNameWriteATemplateAndTheProjectStaysTheProject)
{
    int n = 0;
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(testing::ShowInLanguage(*app, language));
        app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
        choose("MNUFile_new1");
        const QString own = QDir(folder.path()).filePath(QStringLiteral("Lulea_kontor %1.kr7").arg(++n));
        const QString bare = QDir(folder.path()).filePath(QStringLiteral("Lulea_mall%1").arg(n));
        auto dialog = saveIn(0, own);
        choose("MNUFile_save_as");
        ASSERT_TRUE(*dialog);
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
        const QString title = app->mainWindow().windowTitle();

        dialog = saveIn(1, bare);
        const auto said = returnOnBoxes(1);
        choose("MNUFile_save_as");
        ASSERT_TRUE(*dialog);
        testing::Settle(100);
        EXPECT_TRUE(QFileInfo::exists(bare + QStringLiteral(".kri")));
        EXPECT_FALSE(QFileInfo::exists(bare + QStringLiteral(".kr7")));
        EXPECT_FALSE(QFileInfo::exists(bare));
        ASSERT_EQ(said->size(), 1);
        // The box that says what the template holds and what it does not stands whole on a screen of
        // 1366 x 768.
        ASSERT_EQ(boxFrames.size(), n);
        EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(boxFrames.back()))
            << boxFrames.back().width() << " x " << boxFrames.back().height();
        EXPECT_TRUE(said->front().startsWith(
            app->settings().Language().Strings(5143).arg(QDir::toNativeSeparators(bare + QStringLiteral(".kri")))))
            << said->front().toStdString();
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
        EXPECT_EQ(app->mainWindow().windowTitle(), title);
        EXPECT_EQ(ProjectFileMemory(app->settings(), 1), own);

        // Ctrl+S writes the project into its own file; the template stays as it was.
        const QByteArray templateBytes = templateTestBytes(bare + QStringLiteral(".kri"));
        app->project().kr.Lv_PersonVärmeValue += 5.0f;
        app->mainModule().StampProjectChange();
        const QByteArray before = templateTestBytes(own);
        QTest::keyClick(&app->mainWindow(), Qt::Key_S, Qt::ControlModifier);
        testing::Settle(100);
        EXPECT_NE(templateTestBytes(own), before);
        EXPECT_EQ(templateTestBytes(bare + QStringLiteral(".kri")), templateBytes);
        EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    }
}

// The walk of a user: the project saved, changed, then File > Save As into a folder where nothing can be
// written (a file stands in the folder's place). Each box is answered with Return. The project keeps its
// file; Ctrl+Q asks about the change, Return saves it into the project's own file and the program ends;
// the next start's "last saved" is the project's own file.
TEST_F(TemplateFilesOnX, AfterAFailedSaveAsCtrlQAsksAndReturnSavesIntoTheProjectsOwnFile)
{
    ASSERT_TRUE(testing::ShowInLanguage(*app, "English"));
    choose("MNUFile_new1");
    const QString own = QDir(folder.path()).filePath(QStringLiteral("Flats base.kr7"));
    auto dialog = saveIn(0, own);
    choose("MNUFile_save_as");
    ASSERT_TRUE(*dialog);
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
    app->project().kr.Lv_PersonVärmeValue += 5.0f;
    app->mainModule().StampProjectChange();
    const QByteArray saved = templateTestBytes(own);

    const QString blocked = QDir(folder.path()).filePath(QStringLiteral("ro"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString target = QDir(blocked).filePath(QStringLiteral("New.kr7"));
    dialog = saveIn(0, target);
    const auto failed = returnOnBoxes(2);
    choose("MNUFile_save_as");
    testing::Settle(100);
    EXPECT_FALSE(failed->isEmpty());
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), own);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    const Texts& t = app->settings().Language();
    const QString question = t.Strings(211) + QStringLiteral("\n\n") + t.Strings(212) + QStringLiteral("\n\n") + t.Strings(213);
    const auto asked = returnOnBoxes(1);
    QTest::keyClick(&app->mainWindow(), Qt::Key_Q, Qt::ControlModifier);
    testing::Settle(100);
    ASSERT_EQ(asked->size(), 1);
    EXPECT_EQ(asked->front(), question);
    EXPECT_TRUE(app->endRequested());
    EXPECT_NE(templateTestBytes(own), saved);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), own);
}

}  // namespace
}  // namespace kr7
