// The manual store and load of the test launcher: a project saved to and loaded from a typed path
// without the file dialog, what the window remembers of its last use, and the clean-up of the file
// dialogs' history.
#include "app/wiring_fixture.h"
#include "app/test_function_form.h"
#include "app/windows/manual_store.h"
#include "app/windows/message_banner.h"
#include "app/windows/test_update_server.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/settings/registry.h"
#include "core/ui/test_window_texts.h"
#include "project/file/project_file.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace kr7 {
namespace {

// A history value as the file dialogs record it: the program's name in UTF-16, then more bytes.
QByteArray HistoryValue(const char* program)
{
    QByteArray bytes;
    for (const char* p = program; *p; ++p)
        bytes.append(*p).append('\0');
    bytes.append(QByteArray("\0\0\x14\x00\x1f\x50", 6));
    return bytes;
}

TEST(ManualStore, TheRecordedProgramNameIsTheTextBeforeItsFirstPoint)
{
    EXPECT_EQ(RecordedProgramName(HistoryValue("kr7.exe")), QStringLiteral("kr7"));
    EXPECT_EQ(RecordedProgramName(HistoryValue("notepad.exe")), QStringLiteral("notepad"));
    EXPECT_EQ(RecordedProgramName(QByteArray("k\0r\0", 4)), QStringLiteral("kr"));
    EXPECT_EQ(RecordedProgramName(QStringLiteral("KR7 2016.exe")), QStringLiteral("KR7 2016"));
    EXPECT_EQ(RecordedProgramName(QByteArray()), QString());
}

TEST(ManualStore, TheCleanUpDeletesTheProgramsNumberedValuesAndTheProjectHistory)
{
    QTemporaryDir dir;
    Registry registry(dir.path());
    // Nothing there (as on every system without those keys): nothing found.
    EXPECT_EQ(ClearDialogHistory(registry), 0);

    const QString visited = QString::fromLatin1(DialogHistoryKeys[0]);
    const QString folder = QString::fromLatin1(DialogHistoryKeys[2]);
    const struct {
        QString key;
        const char* name;
        const char* program;
        bool deleted;
    } values[] = {
        {visited, "0", "notepad.exe", false},
        {visited, "1", "kr7.exe", true},      // the program's own name in lower case
        {visited, "2", "KR7_2016.EXE", true},
        // Five values: the one numbered with the count is tried too.
        {visited, "4", "kr7.exe", true},
        {visited, "MRUListEx", "kr7.exe", false},  // never read: only numbered values are
        {visited, "9", "kr7.exe", false},          // beyond the count
        {folder, "0", "kr7.exe", true},
    };
    for (const auto& v : values)
        registry.SetRegString(RegRoot::CurrentUser, v.key, QString::fromLatin1(v.name), QString::fromLatin1(v.program));
    const QString openSave = QString::fromLatin1(OpenSaveHistoryKey);
    registry.SetRegString(RegRoot::CurrentUser, openSave + QStringLiteral("\\kr7"), QStringLiteral("0"), QStringLiteral("x"));
    registry.SetRegString(RegRoot::CurrentUser, openSave + QStringLiteral("\\txt"), QStringLiteral("0"), QStringLiteral("x"));

    EXPECT_EQ(CheckReg(registry, QString::fromLatin1(DialogHistoryKeys[1])), 0);  // a key that is not there
    EXPECT_EQ(ClearDialogHistory(registry), 3 + 1 + 1);
    for (const auto& v : values)
        EXPECT_EQ(registry.valueExists(RegRoot::CurrentUser, v.key, QString::fromLatin1(v.name)), !v.deleted)
            << v.name << " " << v.program;
    EXPECT_FALSE(registry.keyExists(RegRoot::CurrentUser, openSave + QStringLiteral("\\kr7")));
    EXPECT_TRUE(registry.keyExists(RegRoot::CurrentUser, openSave + QStringLiteral("\\txt")));
    // A second clean-up finds nothing more.
    EXPECT_EQ(ClearDialogHistory(registry), 0);
}

struct ManualStoreWiring : kr7::testing::WiredProgram {
    ManualSaveandStore* open()
    {
        TestFunctionForm& launcher = app->testFunctionForm();
        launcher.show();
        auto* button = control<QPushButton>(launcher, QStringLiteral("Meny_4"));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->toolTip().isEmpty());
        button->click();
        QCoreApplication::processEvents();
        const QList<ManualSaveandStore*> found = app->mainWindow().findChildren<ManualSaveandStore*>();
        for (ManualSaveandStore* w : found)
            if (w->isVisible())
                return w;
        ADD_FAILURE() << "no manual store window";
        return nullptr;
    }
    const Texts& t() { return app->settings().Language(); }
    QString projectFolder() { return QDir(root.path()).filePath(QStringLiteral("projects")); }
};

TEST_F(ManualStoreWiring, SavesAndLoadsThroughATypedPathAndRemembersIt)
{
    QDir().mkpath(projectFolder());
    const QString path = QDir(projectFolder()).filePath(QStringLiteral("manual.kr7"));
    QPointer<ManualSaveandStore> w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), t().Strings(9273));
    const QStringList unbound = kr7::testing::UnboundTexts(*w, t());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w, QStringLiteral("manual_store_%1").arg(app->settings().DefinedLanguage()));

    // A file that is not there: said, and the window stays.
    w->Text1->setText(QDir::toNativeSeparators(path));
    w->Load->click();
    EXPECT_TRUE(prompt.showed(t().Strings(4959)));
    EXPECT_TRUE(w->isVisible());

    // No to the save question: nothing is written.
    app->mainModule().StampProjectChange();
    prompt.clear();
    prompt.answer(Answer::No);
    w->Save->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, t().Strings(4963) + QDir::toNativeSeparators(path));
    EXPECT_EQ(prompt.shown()[0].title, t().Strings(4964));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(app->activeProject().ChangeStamp, app->activeProject().SavedStamp);

    // Yes: the project is saved there, its file is that path, and it is no longer changed.
    w->setDirPath(projectFolder());
    prompt.answer(Answer::Yes);
    w->Save->click();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_EQ(app->activeProject().ChangeStamp, app->activeProject().SavedStamp);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!w || !w->isVisible());

    // Opened again, the window stands where it was left; a click on a file names it whole.
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text1->text(), QDir::toNativeSeparators(path));
    EXPECT_EQ(w->dirPath(), QDir(projectFolder()).absolutePath());
    EXPECT_EQ(w->filePath(), QDir(projectFolder()).absolutePath());
    ASSERT_EQ(w->File1->count(), 1);
    w->Text1->clear();
    emit w->File1->itemClicked(w->File1->item(0));
    EXPECT_EQ(w->Text1->text(), QDir::toNativeSeparators(path));

    // An existing file: the overwrite question; No leaves the project changed and the window open.
    app->mainModule().StampProjectChange();
    prompt.clear();
    prompt.answer(Answer::No);
    w->Save->click();
    EXPECT_TRUE(prompt.showed(t().Strings(4962) + QDir::toNativeSeparators(path)));
    EXPECT_NE(app->activeProject().ChangeStamp, app->activeProject().SavedStamp);
    EXPECT_TRUE(w->isVisible());

    // Load: the question names the file; the unsaved change is asked about before the project goes
    // (Cancel keeps it and the window); then the file opens as one the user chose.
    prompt.clear();
    prompt.answer(Answer::Yes).answer(Answer::Cancel);
    w->Load->click();
    EXPECT_EQ(prompt.shown().at(0).text, t().Strings(4960) + QDir::toNativeSeparators(path));
    EXPECT_EQ(prompt.shown().at(0).title, t().Strings(4961));
    EXPECT_TRUE(w->isVisible());
    app->activeProject().SavedStamp = app->activeProject().ChangeStamp;
    app->activeProject().Ps_AktuelProjectFile.clear();
    prompt.clear();
    prompt.answer(Answer::Yes);
    w->Load->click();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), path);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST_F(ManualStoreWiring, ABareFileNameIsTakenInTheCurrentFolderAndAFailedSaveChangesNothing)
{
    QDir().mkpath(projectFolder());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(projectFolder()));
    QPointer<ManualSaveandStore> w = open();
    ASSERT_TRUE(w);
    w->Text1->setText(QStringLiteral("bare.kr7"));
    prompt.answer(Answer::Yes);
    w->Save->click();
    QDir::setCurrent(before);
    const QString saved = QDir(projectFolder()).filePath(QStringLiteral("bare.kr7"));
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, saved);

    // A folder that does not exist: the writer says why, and the project keeps its file and its change.
    app->mainModule().StampProjectChange();
    w = open();
    ASSERT_TRUE(w);
    w->Text1->setText(QDir(root.path()).filePath(QStringLiteral("no/such/folder/x.kr7")));
    prompt.clear();
    prompt.answer(Answer::Yes);
    w->Save->click();
    EXPECT_GE(prompt.shown().size(), 2u);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, saved);
    EXPECT_NE(app->activeProject().ChangeStamp, app->activeProject().SavedStamp);
}

// A damaged file typed in is refused by the reader with its message; the open project stays.
TEST_F(ManualStoreWiring, ADamagedFileLeavesTheOpenProject)
{
    QDir().mkpath(projectFolder());
    const QString good = QDir(projectFolder()).filePath(QStringLiteral("good.kr7"));
    app->saveProjectTo(good);
    const QString broken = QDir(projectFolder()).filePath(QStringLiteral("broken.kr7"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x10\x27\x00\x00garbage", 12));
    }
    const float area = app->project().building.Kr_Totalyta;
    QPointer<ManualSaveandStore> w = open();
    ASSERT_TRUE(w);
    w->Text1->setText(QDir::toNativeSeparators(broken));
    prompt.clear();
    prompt.answer(Answer::Yes);
    w->Load->click();
    EXPECT_GE(prompt.shown().size(), 2u);  // the question, then the reader's message
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, good);
    EXPECT_EQ(app->project().building.Kr_Totalyta, area);
}

// While a project file opens, the main window's banner names it with its version and date; it goes
// 1.2 seconds after the read has ended.
TEST_F(ManualStoreWiring, TheFileBeingOpenedIsNamedInTheBanner)
{
    QDir().mkpath(projectFolder());
    const QString path = QDir(projectFolder()).filePath(QStringLiteral("banner.kr7"));
    app->saveProjectTo(path);
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_TRUE(app->openChosenProject(path));
    auto* banner = app->mainWindow().findChild<Message*>(QStringLiteral("Message"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Text->text().startsWith(t().Strings(1448) + QLatin1Char('\n') + t().Strings(1449)))
        << banner->Text->text().toStdString();
    // The file's time with the date and time separators of the user's locale.
    EXPECT_TRUE(banner->Text->text().contains(t().Strings(1450) + FileDateText(QFileInfo(path).lastModified(), QLocale::system())))
        << banner->Text->text().toStdString();
    EXPECT_EQ(banner->Text->font().pointSize(), 12);
    EXPECT_EQ(banner->Stopme->interval(), 1200);
    EXPECT_TRUE(banner->Stopme->isActive());
    EXPECT_TRUE(banner->isVisible());
    const QRect main = app->mainWindow().rect();
    EXPECT_EQ(banner->x(), (main.width() - banner->width()) / 2 - 3);
    EXPECT_EQ(banner->y(), (main.height() - banner->height()) / 2 - 20);
    kr7::testing::waitUntil([banner] { return !banner->isVisible(); });
    EXPECT_FALSE(banner->isVisible());
    // The results window coming to the front takes it away at once.
    ASSERT_TRUE(app->openChosenProject(path));
    EXPECT_TRUE(banner->isVisible());
    ASSERT_TRUE(app->mainWindow().resultsActivated);
    app->mainWindow().resultsActivated();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(banner->Stopme->isActive());
}

// The captions in Swedish, the clean-up's English one included as the window has always had it.
TEST_F(ManualStoreWiring, TheSwedishCaptions)
{
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    ManualStoreMemory memory;
    ManualSaveandStore w(ManualStoreContext{swedish.texts(), prompt, memory, {}, {}, {}});
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {{"Label1", "Diskar"}, {"Label2", "Mappar"}, {"Label3", "Filer"}, {"Label4", "Filnamn"},
                    {"Load", "H\u00e4mta"}, {"Save", "Spara"}, {"Clera_memory", "Clear memory "}, {"Cancel", "Avbryt"}};
    for (const auto& c : captions) {
        const QObject* control = w.findChild<QObject*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->property("text").toString(), QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Manuell Lagra / Spara"));
}

TEST_F(ManualStoreWiring, TheHistoryCleanUpSaysWhatItFound)
{
    QPointer<ManualSaveandStore> w = open();
    ASSERT_TRUE(w);
    // The file dialogs of this system keep no such history: nothing is found, and it says so.
    w->Clera_memory->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, t().Strings(4967));
    {
        std::unique_ptr<Registry> registry = app->openRegistry();
        registry->SetRegString(RegRoot::CurrentUser, QString::fromLatin1(DialogHistoryKeys[3]), QStringLiteral("0"),
                               QStringLiteral("kr7.exe"));
        registry->SetRegString(RegRoot::CurrentUser, QString::fromLatin1(DialogHistoryKeys[3]), QStringLiteral("1"),
                               QStringLiteral("kr7.exe"));
    }
    prompt.clear();
    w->Clera_memory->click();
    EXPECT_EQ(prompt.shown().at(0).text, t().Strings(4965) + QStringLiteral("2") + t().Strings(4966));
    EXPECT_TRUE(w->isVisible());
    w->Cancel->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!w || !w->isVisible());

    // The window in the other language.
    QString other = app->settings().DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("Svenska.cod")
                              : QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(other), 2);
    ManualStoreMemory memory;
    ManualSaveandStore again(ManualStoreContext{t(), prompt, memory, {}, {}, {}});
    again.show();
    const QStringList unbound = kr7::testing::UnboundTexts(again, t());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(again, QStringLiteral("manual_store_") + other.left(2));
}

}  // namespace
}  // namespace kr7
