// The questions that come before the open project is replaced or the program ends, under a window
// manager and answered as a user does by habit, with Return: in both languages and from every entry that
// asks (File > Exit, Open, New from the built-in and from a type-building file, a recent file, the quick
// start of a typical building), Return keeps the work. A project that has its file is saved into it; one
// that has none (new, or made from a type building) gets the name dialog first and is saved there.
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "core/testing/paths.h"
#include "core/ui/active_project.h"
#include "input/type_buildings/easy_input.h"
#include "core/settings/language.h"
#include "input/construction/bygg_kon.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QLocale>
#include <QLineEdit>
#include <QCloseEvent>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace kr7 {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's own boxes; the file dialogs are answered by the test: a save dialog with `saveAs` (and
// noted), an open dialog with a cancel.
class BoxesWithFileAnswers : public QtPrompt {
public:
    QString saveAs;
    QStringList saveDialogs;  // the names each save dialog proposed
    int openDialogs = 0;

protected:
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override
    {
        if (!save) {
            ++openDialogs;
            return std::nullopt;
        }
        saveDialogs << choice.fileName;
        return saveAs;
    }
};

struct SaveQuestionsOnX : testing::WiredProgram {
    SaveQuestionsOnX() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    Prompt& programPrompt() override { return boxes; }
    void SetUp() override
    {
        WiredProgram::SetUp();
        boxes.setParent(&app->mainWindow());
        ASSERT_TRUE(folder.isValid());
    }

    void useLanguage(const char* language) { ASSERT_TRUE(testing::ShowInLanguage(*app, language)); }

    // The open project changed as an input window's OK changes it: a value, then the change stamp.
    void change()
    {
        app->project().kr.Lv_PersonVärmeValue += 5.0f;
        app->mainModule().StampProjectChange();
        ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
    }

    // What the entry before left changed is given up: the next project starts without a question.
    void forgetChanges() { app->activeProject().SavedStamp = app->activeProject().ChangeStamp; }

    // The program started again on the same installation, its clock moving a second a call.
    void startAgain()
    {
        app.reset();
        app = std::make_unique<Application>(root.path(), &programPrompt(),
                                            StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start());
        QDateTime clock(QDate(2026, 5, 5), QTime(10, 0));
        app->mainModule().now = [clock]() mutable { return clock = clock.addSecs(1); };
        boxes.setParent(&app->mainWindow());
    }

    // The office of the built-in defaults saved as `path` (File > Save as) and changed after the save.
    void changedAfterSavingAs(const QString& path)
    {
        forgetChanges();
        app->mainWindow().File1N.clear();
        choose("MNUFile_new1");
        boxes.saveAs = path;
        choose("MNUFile_save_as");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
        ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
        change();
    }

    // The office made from its type-building file, which it is not saved into: a project with no file.
    void changedTypeBuilding()
    {
        forgetChanges();
        app->mainWindow().File1N = QStringLiteral("Kontor");
        app->mainWindow().File1F = testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7"));
        choose("MNUFile_new1");
        ASSERT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
        change();
    }

    // When the question `text` shows, in front with the keyboard, Return is pressed into it as the user
    // presses it. Whether it showed, and with Yes as its default button.
    struct Seen {
        bool shown = false;
        bool yesIsDefault = false;
    };
    std::shared_ptr<Seen> returnOnQuestion(const QString& text)
    {
        return onQuestion(text, [](QMessageBox*) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); });
    }
    // The same with what the user does to the box in front.
    std::shared_ptr<Seen> onQuestion(const QString& text, std::function<void(QMessageBox*)> act)
    {
        auto seen = std::make_shared<Seen>();
        auto poll = std::make_shared<std::function<void(int)>>();
        *poll = [seen, poll, text, act](int tries) {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->text() == text && QApplication::activeWindow() == box && QGuiApplication::focusWindow()) {
                seen->shown = true;
                seen->yesIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Yes);
                act(box);
                return;
            }
            if (tries > 0)
                QTimer::singleShot(20, qApp, [poll, tries] { (*poll)(tries - 1); });
        };
        QTimer::singleShot(20, qApp, [poll] { (*poll)(1000); });
        return seen;
    }

    QString saveQuestion() const { return app->settings().Language().Strings(1742); }
    QString newQuestion() const { return app->settings().Language().Strings(221); }
    QString exitQuestion() const
    {
        const Texts& t = app->settings().Language();
        return t.Strings(211) + QStringLiteral("\n\n") + t.Strings(212) + QStringLiteral("\n\n") + t.Strings(213);
    }

    QTemporaryDir folder;
    BoxesWithFileAnswers boxes;
};

// Every entry that replaces the open project, over a project with its file and over one without: Return
// on the question saves the work.
TEST_F(SaveQuestionsOnX, ReturnOnTheQuestionOfEveryEntryThatReplacesTheProjectKeepsTheWork)
{
    // The quick start's library: one construction, the shipped dwelling.
    const QString library = app->settings().Adress().DirName(QStringLiteral("TypeBuild"), prompt);
    const QString construction = QDir(library).filePath(QStringLiteral("Bostad/Lamellhus.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(construction).path()));
    ASSERT_TRUE(QFile::copy(testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [Svenska].kr7")), construction));
    struct Entry {
        const char* name;
        std::function<void()> choose;
        bool fileQuestion;  // the question of File > Open (text 1742), else File > New's (text 221)
    };
    const Entry entries[] = {
        {"File > Open", [&] { choose("MNUFile_load"); }, true},
        {"File > the first recent file", [&] { choose("MNUFile_last_1"); }, true},
        {"File > New > the built-in dwelling",
         [&] {
             app->mainWindow().File2N.clear();
             choose("MNUFile_new2");
         },
         false},
        {"File > New > the office from its type-building file",
         [&] {
             app->mainWindow().File1N = QStringLiteral("Kontor");
             app->mainWindow().File1F = testing::sourcePath(QStringLiteral("data/TypeBuildings/Kontor [Svenska].kr7"));
             choose("MNUFile_new1");
         },
         false},
        {"File > Typical building > OK",
         [&] {
             choose("MNUTypicalBuilding");
             QTest::mouseClick(app->typeBuildingStart().findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
         },
         false},
    };
    int n = 0;
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.name);
            const QString question = entry.fileQuestion ? saveQuestion() : newQuestion();

            // A project with its file: saved into it, without a name dialog.
            const QString own = QDir(folder.path()).filePath(QStringLiteral("Eget %1.kr7").arg(++n));
            changedAfterSavingAs(own);
            const QByteArray saved = bytesOf(own);
            boxes.saveDialogs.clear();
            const auto seen = returnOnQuestion(question);
            entry.choose();
            ASSERT_TRUE(seen->shown);
            EXPECT_TRUE(seen->yesIsDefault);
            EXPECT_TRUE(boxes.saveDialogs.isEmpty());
            EXPECT_NE(bytesOf(own), saved) << "the change was not saved";
            testing::Settle(100);

            // A project without a file: the name dialog, proposing the project's name, then saved there.
            changedTypeBuilding();
            boxes.saveAs = QDir(folder.path()).filePath(QStringLiteral("Namngivet %1.kr7").arg(++n));
            boxes.saveDialogs.clear();
            const auto seenToo = returnOnQuestion(question);
            entry.choose();
            ASSERT_TRUE(seenToo->shown);
            EXPECT_TRUE(seenToo->yesIsDefault);
            ASSERT_EQ(boxes.saveDialogs.size(), 1) << boxes.saveDialogs.join(u'|').toStdString();
            EXPECT_EQ(boxes.saveDialogs.front(), app->settings().Language().Strings(5259));
            EXPECT_TRUE(QFileInfo::exists(boxes.saveAs)) << "nothing was saved";
            testing::Settle(100);
        }
    }
}

// File > Exit over a changed project, in both languages: Return saves a project with its file into it,
// and gives a project without one the name dialog, then saves it there; the program then ends.
TEST_F(SaveQuestionsOnX, ReturnOnTheExitQuestionKeepsTheWork)
{
    int n = 0;
    for (const char* language : {"Svenska", "English"}) {
        for (const bool withFile : {true, false}) {
            SCOPED_TRACE(language);
            SCOPED_TRACE(withFile ? "with its file" : "without a file");
            // The program ended: it is started again on the same installation.
            if (n > 0)
                startAgain();
            useLanguage(language);
            const QString own = QDir(folder.path()).filePath(QStringLiteral("Slut %1.kr7").arg(++n));
            QByteArray saved;
            if (withFile) {
                changedAfterSavingAs(own);
                saved = bytesOf(own);
            } else {
                changedTypeBuilding();
                boxes.saveAs = own;
            }
            boxes.saveDialogs.clear();
            const auto seen = returnOnQuestion(exitQuestion());
            choose("MNUEdit_exit");
            ASSERT_TRUE(seen->shown);
            EXPECT_TRUE(seen->yesIsDefault);
            EXPECT_TRUE(app->endRequested());
            EXPECT_EQ(boxes.saveDialogs.size(), withFile ? 0 : 1);
            ASSERT_TRUE(QFileInfo::exists(own));
            EXPECT_NE(bytesOf(own), saved);
            EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
        }
    }
}


// The close of a box from its title bar, as the window manager asks for it.
void closeFromTheTitleBar(QMessageBox* box)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(box->windowHandle(), &close);
}

// Escape, or the title bar's close, on a question that has a Cancel is its Cancel, in both languages:
// File > Exit goes on with the program, File > Open and File > New leave the changed project open as it
// is, nothing saved, no file dialog. A question of Yes and No only (the building window's leakage
// question) waits for one of its two answers through Escape and the title bar's close, and its window
// stays open until then.
TEST_F(SaveQuestionsOnX, EscapeOrTheTitleBarCancelsASaveQuestionAndAYesOrNoQuestionWaitsForItsAnswer)
{
    int n = 0;
    const std::pair<const char*, std::function<void(QMessageBox*)>> ways[] = {
        {"Escape", [](QMessageBox*) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); }},
        {"the title bar's close", closeFromTheTitleBar},
    };
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const QString own = QDir(folder.path()).filePath(QStringLiteral("Avbryt %1.kr7").arg(++n));
        changedAfterSavingAs(own);
        const QByteArray saved = bytesOf(own);
        const double stamp = app->activeProject().ChangeStamp;
        for (const auto& [way, act] : ways) {
            SCOPED_TRACE(way);
            const std::pair<const char*, QString> entries[] = {
                {"MNUEdit_exit", exitQuestion()}, {"MNUFile_load", saveQuestion()}, {"MNUFile_last_1", saveQuestion()}};
            for (const auto& [entry, question] : entries) {
                SCOPED_TRACE(entry);
                boxes.saveDialogs.clear();
                boxes.openDialogs = 0;
                const auto seen = onQuestion(question, act);
                choose(entry);
                ASSERT_TRUE(seen->shown);
                EXPECT_FALSE(app->endRequested());
                EXPECT_EQ(boxes.openDialogs, 0);
                EXPECT_TRUE(boxes.saveDialogs.isEmpty());
                EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
                EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
                EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
                EXPECT_EQ(bytesOf(own), saved);
                testing::Settle(100);
            }
            app->mainWindow().File2N.clear();
            const auto seen = onQuestion(newQuestion(), act);
            choose("MNUFile_new2");
            ASSERT_TRUE(seen->shown);
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
            EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
            EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
            EXPECT_EQ(bytesOf(own), saved);
            testing::Settle(100);
        }

        // Building > Building envelope, the first leakage value above the second, OK: the question waits
        // through Escape and the title bar's close, the window open; Yes keeps both values.
        choose("MNUBuilding_kon");
        Bygg_kon& window = app->buildingConstruction();
        ASSERT_TRUE(window.isVisible());
        auto* first = window.findChild<QLineEdit*>(QStringLiteral("leaking"));
        auto* second = window.findChild<QLineEdit*>(QStringLiteral("leakfakt"));
        ASSERT_TRUE(first && second);
        first->setText(QLocale().toString(0.3));
        emit first->textEdited(first->text());
        second->setText(QLocale().toString(0.2));
        emit second->textEdited(second->text());
        const Texts& t = app->settings().Language();
        auto waited = std::make_shared<bool>(false);
        const auto seen = onQuestion(t.Strings(388) + QStringLiteral("\r\n") + t.Strings(7543), [waited](QMessageBox* box) {
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
            testing::Settle(200);
            closeFromTheTitleBar(box);
            testing::Settle(200);
            *waited = box->isVisible();
            box->button(QMessageBox::Yes)->click();
        });
        window.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        ASSERT_TRUE(seen->shown);
        EXPECT_TRUE(*waited);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, 0.3f);
        EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking2, 0.2f);
        forgetChanges();
        testing::Settle(100);
    }
}

}  // namespace
}  // namespace kr7
