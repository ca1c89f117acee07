/*
 * Drives the quick start window through its named widgets over a library in a temporary folder,
 * and checks the hook calls, the prompt's messages and the files on disk that result. A type is a
 * folder in the library, a construction is a .kr7 file in it, and a .kri file of the same base
 * name holds the description. Tests change the disk first and then call Show(), on which they rely
 * to read the library. The derived fixture swaps in a window whose hooks can store a project, for
 * the tests that edit the library.
 */
#include "input/type_buildings/easy_input.h"

#include "core/ui/typed_values_test_support.h"
#include "core/numbers/number_format.h"

#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Members are destroyed in reverse order, so the window goes before the prompt and the texts it
// was built with, and before the library path and the list its hooks reach through this. The
// library path is taken from root, so root has to be declared above it.
struct QuickStartWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    QTemporaryDir root;
    // Only a path: the folder is not created here, so a test that writes no file runs against a
    // library folder that does not exist.
    QString library = QDir(root.path()).filePath(QStringLiteral("TypicalBuildings"));
    std::vector<TypeBuildingStart> started;
    std::unique_ptr<EasyInput> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        EasyInputHooks hooks;
        hooks.libraryFolder = [this] { return library; };
        // The numbers are one above the list rows: Kiruna stands at row 1 and has number 2, so a
        // test can tell a site's number from its row.
        hooks.sites = [] {
            return std::vector<ClimateSiteEntry>{{1, QStringLiteral("Lund")}, {2, QStringLiteral("Kiruna")}};
        };
        hooks.start = [this](const TypeBuildingStart& s) { started.push_back(s); };
        window = std::make_unique<EasyInput>(prompt, swedish.texts(), hooks);
    }
    // Writes a file below the library and makes the folders above it as needed. The ASSERT returns
    // from this helper only: a failed open is reported, but the calling test goes on.
    void file(const QString& relative, const QByteArray& content = "x")
    {
        const QString path = QDir(library).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A missing widget is reported by name here, but the null pointer is still returned, and
    // callers use it directly. W has to match the widget's class or a base of it, so QWidget finds
    // a widget of whatever class.
    template <typename W>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// With no types the window shows its empty-library panel, and OK starts nothing. The prompt is not
// cleared in between, so the single message counts for opening and OK together.
TEST_F(QuickStartWindow, AnEmptyLibrarySaysSo)
{
    window->Show();
    EXPECT_EQ(window->PrintAllTypes(0), 0);
    EXPECT_TRUE(find<QWidget>("NoInfoSh")->isVisible());
    EXPECT_EQ(find<QLabel>("I_TypeZeroLabel")->text(), swedish.texts().Strings(5044));
    find<QPushButton>("ok")->click();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(prompt.messages().size(), 1);
}

TEST_F(QuickStartWindow, TypesConstructionsAndDescriptions)
{
    file(QStringLiteral("Kontor/Lätt.kr7"));
    // The extension in capitals has to count too; the list below is expected to hold both
    // constructions.
    file(QStringLiteral("Kontor/Tung.KR7"));
    file(QStringLiteral("Kontor/Tung.kri"), "Betongstomme\r\nFjärrvärme\r\n");
    QDir().mkpath(QDir(library).filePath(QStringLiteral("Skola")));
    window->Show();
    EXPECT_EQ(window->windowTitle(), swedish.texts().Strings(5000));
    EXPECT_FALSE(find<QWidget>("NoInfoSh")->isVisible());
    auto* types = find<QListWidget>("I_Type");
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->currentRow(), 0);
    auto* constructions = find<QListWidget>("I_Constr");
    ASSERT_EQ(constructions->count(), 2);
    EXPECT_EQ(constructions->item(1)->text(), QStringLiteral("Tung"));
    // Row 0 is Lätt, which has no .kri file, so the box is empty until Tung is chosen.
    EXPECT_TRUE(find<QPlainTextEdit>("I_Info")->toPlainText().isEmpty());
    constructions->setCurrentRow(1);
    EXPECT_EQ(find<QPlainTextEdit>("I_Info")->toPlainText(), QStringLiteral("Betongstomme\nFjärrvärme\n"));
    EXPECT_EQ(find<QLineEdit>("I_BuildingLength")->text(), QStringLiteral("40"));
    testing::SaveScreenshot(*window, QStringLiteral("easy_input"));
    // A type without constructions names its folder.
    types->setCurrentRow(1);
    EXPECT_EQ(constructions->count(), 0);
    EXPECT_TRUE(find<QLabel>("I_ConstrZerLabel")->text().startsWith(swedish.texts().Strings(5058)));
    EXPECT_TRUE(find<QLabel>("I_ConstrZerLabel")->text().endsWith(QStringLiteral("Skola")));
}

// The building's sides and storeys take any size above 0: a side of 0 would leave it no floor area.
TEST_F(QuickStartWindow, AnySizeAbove0IsTaken)
{
    file(QStringLiteral("Bostad/Flerbostadshus.kr7"));
    window->Show();
    testing::ExpectTypedValues(*window, prompt,
                               {{"I_BuildingLength", 0, false},
                                {"I_BuildingLength", 20000, true},
                                {"I_BuildingWidth", 0.5, true},
                                {"I_BuildingHeight", 300, true}});
}

TEST_F(QuickStartWindow, OkStartsFromTheChosenConstructionSiteAndSize)
{
    file(QStringLiteral("Bostad/Flerbostadshus.kr7"));
    window->Show();
    find<QListWidget>("I_Site")->setCurrentRow(1);
    find<QLineEdit>("I_BuildingLength")->setText(QStringLiteral("60"));
    find<QLineEdit>("I_BuildingHeight")->setText(QStringLiteral("2"));
    find<QPushButton>("ok")->click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(started[0].projectFile), QDir::cleanPath(QDir(library).filePath(QStringLiteral("Bostad/Flerbostadshus.kr7"))));
    // The site arrives by its number, 2, and not by its row, 1.
    EXPECT_EQ(started[0].site, 2);
    EXPECT_EQ(started[0].length, 60);
    EXPECT_EQ(started[0].width, 20);
    EXPECT_EQ(started[0].storeys, 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QuickStartWindow, BadSizesAreRefusedAndCancelStartsNothing)
{
    file(QStringLiteral("Bostad/Flerbostadshus.kr7"));
    window->Show();
    // Not a number, nothing at all, the excluded limit 0, and a well-formed number beyond what a
    // float can hold (about 3.4e38).
    for (const char* bad : {"abc", "", "0", "1e40"}) {
        prompt.clear();
        find<QLineEdit>("I_BuildingWidth")->setText(QString::fromLatin1(bad));
        find<QPushButton>("ok")->click();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().first().contains(swedish.texts().Strings(5005))) << bad;
        // A refused entry goes back to 20, so each pass begins from a good width.
        EXPECT_EQ(find<QLineEdit>("I_BuildingWidth")->text(), QStringLiteral("20"));
    }
    EXPECT_TRUE(started.empty());
    find<QPushButton>("Cancel")->click();
    EXPECT_FALSE(window->isVisible());
    window->Show();
    window->close();
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// A type's name becomes a folder and a construction's name a file, so a name may not lead out of
// its folder. Spaces are fine inside, as in Flerbostadshus 1960, but not first or last;
// separators, a colon, a star, a quote and a bar are refused, and so are the empty name, one dot
// and two dots.
TEST(LibraryEntryName, OnlyPlainNamesOfOneEntry)
{
    struct Case {
        const char* name;
        bool good;
    };
    for (const Case& c : {Case{"Kontor", true}, Case{"Flerbostadshus 1960", true}, Case{"Åäö-typ_2", true},
                          Case{"", false}, Case{".", false}, Case{"..", false}, Case{"..\\\\Projekt", false},
                          Case{"../Projekt", false}, Case{"a/b", false}, Case{"C:Typ", false}, Case{"x*", false},
                          Case{" Kontor", false}, Case{"Kontor ", false}, Case{"a\"b", false}, Case{"a|b", false}}) {
        EXPECT_EQ(IsLibraryEntryName(QString::fromUtf8(c.name)), c.good) << c.name;
    }
}

// Replaces the base window with one that can save projects. The start and site hooks are left
// unset, so these tests do not press OK for a building.
struct LibraryEditing : QuickStartWindow {
    std::vector<QString> saved;
    void SetUp() override
    {
        QuickStartWindow::SetUp();
        EasyInputHooks hooks;
        hooks.libraryFolder = [this] { return library; };
        // Stands in for saving the project: it notes the path and writes a small file, so that
        // later renames and deletions have a real .kr7 to work on.
        hooks.saveProjectAs = [this](const QString& path) {
            saved.push_back(path);
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write("project") > 0;
        };
        window = std::make_unique<EasyInput>(prompt, swedish.texts(), hooks);
    }
    // Goes through the whole change: the button opens the panel, the name is typed, ChangeOk
    // carries it out. After a refusal the panel stays open. QPushButton::click() does nothing on a
    // disabled button but works on a hidden one, so the change mode need not be on.
    void change(const char* button, const QString& name)
    {
        find<QPushButton>(button)->click();
        find<QLineEdit>("ChangeName")->setText(name);
        find<QPushButton>("ChangeOk")->click();
    }
};

TEST_F(LibraryEditing, ChangeModeShowsTheEditingButtons)
{
    window->Show();
    EXPECT_FALSE(find<QPushButton>("NewType")->isVisible());
    find<QCheckBox>("I_Advanced")->setChecked(true);
    for (const char* b : {"NewType", "EditTyp", "SubType", "NewCon", "EditCon", "SubCon", "StoreInfo", "StoreData", "AddInfo"})
        EXPECT_TRUE(find<QPushButton>(b)->isVisible()) << b;
    find<QCheckBox>("I_Advanced")->setChecked(false);
    EXPECT_FALSE(find<QPushButton>("SubCon")->isVisible());
}

// What can be renamed, deleted or stored follows what the lists hold: nothing without a type, no
// construction command without a construction, and no description stored over none.
TEST_F(LibraryEditing, EditingButtonsAreEnabledOnlyForWhatTheListsHold)
{
    // Returns the enabled buttons by name, in the order of this list, so a whole state compares as
    // one string. Enabled is asked, not visible: the answer does not depend on whether the change
    // mode shows the buttons.
    auto enabled = [this] {
        QStringList on;
        for (const char* b : {"EditTyp", "SubType", "NewCon", "EditCon", "SubCon", "StoreInfo"})
            if (find<QPushButton>(b)->isEnabled())
                on << QString::fromLatin1(b);
        return on.join(u' ');
    };
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    EXPECT_EQ(enabled(), QString());  // empty library
    QDir().mkpath(QDir(library).filePath(QStringLiteral("Villa")));
    window->Show();
    EXPECT_EQ(enabled(), QStringLiteral("EditTyp SubType NewCon"));
    file(QStringLiteral("Villa/Trä.kr7"));
    window->Show();
    EXPECT_EQ(enabled(), QStringLiteral("EditTyp SubType NewCon EditCon SubCon"));
    file(QStringLiteral("Villa/Trä.kri"), "Trähus\r\n");
    file(QStringLiteral("Villa/Sten.kr7"));
    window->Show();  // Sten, without a description, comes first
    EXPECT_EQ(find<QListWidget>("I_Constr")->currentItem()->text(), QStringLiteral("Sten"));
    EXPECT_EQ(enabled(), QStringLiteral("EditTyp SubType NewCon EditCon SubCon"));
    find<QListWidget>("I_Constr")->setCurrentRow(1);
    EXPECT_TRUE(find<QPushButton>("StoreInfo")->isEnabled());
    EXPECT_EQ(find<QLabel>("InfoLabel")->text(), swedish.texts().Strings(5032) + QStringLiteral(" Trä"));
    // Once a description was shown the button stays, also back on a construction without one.
    find<QListWidget>("I_Constr")->setCurrentRow(0);
    EXPECT_TRUE(find<QPushButton>("StoreInfo")->isEnabled());
    // The next opening starts afresh.
    window->Show();
    EXPECT_FALSE(find<QPushButton>("StoreInfo")->isEnabled());
    EXPECT_EQ(find<QLabel>("InfoLabel")->text(), swedish.texts().Strings(5002));
    // Deleting the last construction leaves nothing to rename or delete.
    QFile::remove(QDir(library).filePath(QStringLiteral("Villa/Sten.kr7")));
    // Trä is now the only construction and its description is shown on opening, which enables
    // StoreInfo. That is why StoreInfo is still in the list after Trä has been deleted.
    window->Show();
    find<QPushButton>("SubCon")->click();
    find<QPushButton>("ChangeOk")->click();
    EXPECT_EQ(find<QListWidget>("I_Constr")->count(), 0);
    EXPECT_EQ(enabled(), QStringLiteral("EditTyp SubType NewCon StoreInfo"));
}

TEST_F(LibraryEditing, AddInfoAppendsTheProjectsFiguresToTheDescription)
{
    EasyInputHooks hooks;
    hooks.libraryFolder = [this] { return library; };
    hooks.figures = [] {
        TypeBuildingFigures f;
        // Four walls of 100 with U-values 0.2, 0.2, 0.4 and 0.4 give a mean of (20 + 20 + 40 + 40)
        // / 400 = 0.3. Windows of 4 x 10 against 400 of wall give the 10 % expected below.
        f.wallArea = {100, 100, 100, 100};
        f.wallU = {0.2f, 0.2f, 0.4f, 0.4f};
        f.windowArea = {10, 10, 10, 10};
        f.heavyClass = 3;
        f.simpVal = 1;  // medium
        return std::optional<TypeBuildingFigures>(f);
    };
    window = std::make_unique<EasyInput>(prompt, swedish.texts(), hooks);
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    auto* info = find<QPlainTextEdit>("I_Info");
    info->setPlainText(QStringLiteral("Kontorshus"));
    find<QPushButton>("AddInfo")->click();
    const QStringList lines = info->toPlainText().split(u'\n');
    // The written line and eight added ones; ASSERT, because the lines are then read by index.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("Kontorshus"));
    const QString um = Format(0.3, QStringLiteral("0.0"), QLocale());
    EXPECT_EQ(lines[1], swedish.texts().Strings(5021) + QStringLiteral(" = ") + um + QStringLiteral(" W/m²·°C"));
    EXPECT_EQ(lines[2], swedish.texts().Strings(5022) + QStringLiteral(" = Medel"));
    EXPECT_EQ(lines[3], swedish.texts().Strings(2517) + QStringLiteral(" = Tung"));
    EXPECT_EQ(lines[4], swedish.texts().Strings(5024) + QStringLiteral(" = 10 % ") + swedish.texts().Strings(5025));
    testing::SaveScreenshot(*window, QStringLiteral("easy_input_addinfo_sv"));
}

TEST_F(LibraryEditing, NewTypeFromTheEmptyLibraryAndNamesThatLeadElsewhereAreRefused)
{
    window->Show();
    ASSERT_TRUE(find<QWidget>("NoInfoSh")->isVisible());
    // The folder above the library is listed, because that is where ../Stulen would turn up.
    const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const char* bad : {"..\\\\Stulen", "../Stulen", "", ".."}) {
        prompt.clear();
        find<QPushButton>("AddB")->click();
        find<QLineEdit>("ChangeName")->setText(QString::fromLatin1(bad));
        find<QPushButton>("ChangeOk")->click();
        EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(9773)}) << bad;
        EXPECT_TRUE(find<QWidget>("ChangeMenu")->isVisible());
    }
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    prompt.clear();
    find<QLineEdit>("ChangeName")->setText(QStringLiteral("Kontor"));
    find<QPushButton>("ChangeOk")->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_FALSE(find<QWidget>("ChangeMenu")->isVisible());
    // The library folder did not exist before, so making the type also has to make the folder
    // above it.
    EXPECT_TRUE(QFileInfo(QDir(library).filePath(QStringLiteral("Kontor"))).isDir());
    EXPECT_FALSE(find<QWidget>("NoInfoSh")->isVisible());
    EXPECT_EQ(find<QListWidget>("I_Type")->currentItem()->text(), QStringLiteral("Kontor"));
    // The same name again is refused and the panel stays.
    change("NewType", QStringLiteral("Kontor"));
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(5035) + QLatin1Char('!')});
    EXPECT_TRUE(find<QWidget>("ChangeMenu")->isVisible());
}

TEST_F(LibraryEditing, ConstructionsAreStoredRenamedAndDeleted)
{
    QDir().mkpath(QDir(library).filePath(QStringLiteral("Skola")));
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    // The description is written before the construction exists; NewCon has to store it together
    // with the project.
    find<QPlainTextEdit>("I_Info")->setPlainText(QStringLiteral("Låg skola"));
    change("NewCon", QStringLiteral("Låg"));
    const QString base = QDir(library).filePath(QStringLiteral("Skola/Låg"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(saved[0]), QDir::cleanPath(base + QStringLiteral(".kr7")));
    QFile info(base + QStringLiteral(".kri"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    // Stored as UTF-8 with CR LF, and with a line end added that the box did not have.
    EXPECT_EQ(QString::fromUtf8(info.readAll()), QStringLiteral("Låg skola\r\n"));
    EXPECT_EQ(find<QListWidget>("I_Constr")->currentItem()->text(), QStringLiteral("Låg"));

    change("EditCon", QStringLiteral("Hög"));
    EXPECT_TRUE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Skola/Hög.kr7"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Skola/Hög.kri"))));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral(".kr7")));
    change("EditCon", QStringLiteral("..\\\\..\\\\Hög"));
    EXPECT_TRUE(prompt.messages().contains(swedish.texts().Strings(9773)));
    find<QPushButton>("ChangeCancel")->click();

    find<QPushButton>("SubCon")->click();
    find<QPushButton>("ChangeOk")->click();
    EXPECT_EQ(find<QListWidget>("I_Constr")->count(), 0);
    EXPECT_TRUE(QDir(QDir(library).filePath(QStringLiteral("Skola"))).entryList(QDir::Files).isEmpty());
}

// The description is a box to write in whether the change mode is on or not: a text written before the
// mode is ticked is what its "Lagra informationen" stores.
TEST_F(LibraryEditing, ADescriptionWrittenBeforeTheChangeModeIsStoredWithIt)
{
    file(QStringLiteral("Kontor/Tung.kr7"));
    file(QStringLiteral("Kontor/Tung.kri"), "Betongstomme\r\n");
    window->Show();
    auto* info = find<QPlainTextEdit>("I_Info");
    ASSERT_FALSE(find<QCheckBox>("I_Advanced")->isChecked());
    EXPECT_FALSE(info->isReadOnly());
    // With all text selected the first key replaces the old description instead of adding to it.
    info->selectAll();
    // Typed as from the keyboard: a box that is only for reading takes none of it.
    for (const QChar c : QStringLiteral("Lätt stomme")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(info, &press);
    }
    EXPECT_EQ(info->toPlainText(), QStringLiteral("Lätt stomme"));
    find<QCheckBox>("I_Advanced")->setChecked(true);
    EXPECT_FALSE(info->isReadOnly());
    find<QPushButton>("StoreInfo")->click();
    QFile stored(QDir(library).filePath(QStringLiteral("Kontor/Tung.kri")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(stored.readAll()), QStringLiteral("Lätt stomme\r\n"));
}

// Renaming a type opens the window anew: the first type chosen, the sizes back to 40, 20 and 3 and the
// change mode off, as at any opening.
TEST_F(LibraryEditing, RenamingATypeOpensTheWindowAnew)
{
    file(QStringLiteral("Kontor/Lätt.kr7"));
    file(QStringLiteral("Skola/Låg.kr7"));
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    find<QListWidget>("I_Type")->setCurrentRow(1);
    find<QLineEdit>("I_BuildingLength")->setText(QStringLiteral("55"));
    // Vård sorts after Kontor, so the renamed type stands at row 1. A current row of 0 therefore
    // shows that the first type was chosen again, not that the selection stayed.
    change("EditTyp", QStringLiteral("Vård"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Vård/Låg.kr7"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Skola"))));
    auto* types = find<QListWidget>("I_Type");
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->item(1)->text(), QStringLiteral("Vård"));
    EXPECT_EQ(types->currentRow(), 0);
    EXPECT_EQ(find<QListWidget>("I_Constr")->currentItem()->text(), QStringLiteral("Lätt"));
    EXPECT_EQ(find<QLineEdit>("I_BuildingLength")->text(), QStringLiteral("40"));
    EXPECT_FALSE(find<QCheckBox>("I_Advanced")->isChecked());
    EXPECT_FALSE(find<QWidget>("ChangeMenu")->isVisible());
}

TEST_F(LibraryEditing, DeletingATypeAsksForItsFiles)
{
    file(QStringLiteral("Skola/Låg.kr7"));
    file(QStringLiteral("Villa/Trä.kr7"));
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    ASSERT_EQ(find<QListWidget>("I_Type")->currentItem()->text(), QStringLiteral("Skola"));
    // No keeps everything.
    prompt.answer(Answer::No);
    find<QPushButton>("SubType")->click();
    find<QPushButton>("ChangeOk")->click();
    EXPECT_TRUE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Skola/Låg.kr7"))));
    // Deleting a type that holds files uses up both answers, Yes and then Ok; unused() at the end
    // shows that neither was left over.
    prompt.answer(Answer::Yes).answer(Answer::Ok);
    find<QPushButton>("SubType")->click();
    find<QPushButton>("ChangeOk")->click();
    EXPECT_FALSE(QFileInfo::exists(QDir(library).filePath(QStringLiteral("Skola"))));
    EXPECT_EQ(find<QListWidget>("I_Type")->count(), 1);
    EXPECT_EQ(prompt.unused(), 0u);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Looks for texts on screen that do not come from the language file. The change mode and the name
// panel are opened first, so that their texts are among the visible ones.
TEST(QuickStartInEnglish, EveryVisibleTextIsALanguageText)
{
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    testing::ScriptedPrompt prompt;
    QTemporaryDir root;
    EasyInputHooks hooks;
    hooks.libraryFolder = [&] { return root.path(); };
    EasyInput window(prompt, english.texts(), hooks);
    window.Show();
    window.findChild<QCheckBox*>(QStringLiteral("I_Advanced"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("AddB"))->click();
    const QStringList unbound = testing::UnboundTexts(window, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

// A description that cannot be stored (a full disk, a folder in the way) keeps the old file whole and
// says which file and why.
TEST_F(LibraryEditing, ADescriptionThatCannotBeStoredKeepsTheOldTextAndSaysWhy)
{
    // 400 lines of 14 bytes make 5600 bytes, so a file that had been cut short or partly
    // overwritten would not compare equal.
    const QByteArray old = QByteArray("Betongstomme\r\n").repeated(400);
    file(QStringLiteral("Kontor/Tung.kr7"));
    file(QStringLiteral("Kontor/Tung.kri"), old);
    file(QStringLiteral("Kontor/Lätt.kr7"));
    const QString inTheWay = QDir(library).filePath(QStringLiteral("Kontor/Lätt.kri"));
    // A folder stands where the description file should go, and a folder inside it keeps it from
    // being removed as an empty one.
    ASSERT_TRUE(QDir().mkpath(QDir(inTheWay).filePath(QStringLiteral("inside"))));
    window->Show();
    find<QCheckBox>("I_Advanced")->setChecked(true);
    auto* constructions = find<QListWidget>("I_Constr");
    auto* info = find<QPlainTextEdit>("I_Info");
    const QString kept = QDir(library).filePath(QStringLiteral("Kontor/Tung.kri"));
    struct Case {
        const char* name;
        QString construction;
        QString path;
        bool fullDisk;
    };
    // The order matters. Lätt comes first in the list and has no description, so StoreInfo is
    // disabled on opening; choosing Tung shows one and enables the button, which then stays
    // enabled for the Lätt case.
    for (const Case& c : {Case{"full disk", QStringLiteral("Tung"), kept, true},
                          Case{"folder in the way", QStringLiteral("Lätt"), inTheWay, false}}) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        const auto found = constructions->findItems(c.construction, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        constructions->setCurrentItem(found.first());
        // Set after the choice, since choosing a construction puts its own description in the box.
        info->setPlainText(QString(9000, QLatin1Char('n')));
        {
            // The full disk lasts only for the click: the optional ends with this block, before
            // the checks read files again.
            std::optional<testing::DiskFull> disk;
            if (c.fullDisk)
                disk.emplace(1000);
            find<QPushButton>("StoreInfo")->click();
        }
        ASSERT_EQ(prompt.messages().size(), 1);
        // The second argument is the reason; left empty here, it gives the start of the message.
        // The size check then shows that some reason follows.
        const QString prefix = swedish.texts().Strings(8268).arg(QDir::toNativeSeparators(c.path), QString());
        EXPECT_TRUE(prompt.messages()[0].startsWith(prefix)) << prompt.messages()[0].toStdString();
        EXPECT_GT(prompt.messages()[0].size(), prefix.size());
    }
    EXPECT_EQ(testing::fileBytes(kept), old);
    EXPECT_TRUE(QFileInfo(inTheWay).isDir());
    // Tung.kr7, Tung.kri and Lätt.kr7: no half-written or temporary file is left behind.
    EXPECT_EQ(testing::filesIn(QDir(library).filePath(QStringLiteral("Kontor"))).size(), 3);
}

}  // namespace
}  // namespace kr7
