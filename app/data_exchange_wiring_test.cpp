/*
 * Drives three windows through their menu entries and controls: the building import from a
 * workbook, the text export of the input data and the Excel export. Each fixture starts the
 * program with a new project, and file choices and questions get the replies queued in `prompt`. A
 * reply must be queued before the click or menu choice that asks for it, and the messages told
 * pile up until `prompt.clear()`. Results are then read from the project model, the calculated
 * results, the clipboard and the files below the test's own folder. A window closed in a test is
 * hidden, and the program shows it again at the next opening.
 */
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_places.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/excel/building_import.h"
#include "output/excel/building_import_window.h"
#include "output/excel/excel_message_texts.h"
#include "output/excel/excel_windows.h"
#include "output/office/workbook.h"
#include "output/export/input_data_window.h"
#include "core/files/ansi_codec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace kr7 {
namespace {

// Each test starts from a new project with the place table already made and no message pending.
// `workbook` makes the input file, `open` brings it into the window, and `heat` together with the
// project's values and change stamp shows whether an import went through.
class BuildingImportWiring : public testing::WiredProgram {
protected:
    // The order matters: the hour files must lie in the test's data folder before the place table
    // is made from it, and the table is made before any import so that its one message is not
    // counted among the import's. A failed ASSERT in here makes the test framework skip the test
    // body.
    void SetUp() override
    {
        WiredProgram::SetUp();
        // The sample's place, Stockholm, reads its station's file and its own hour files; the whole
        // folder of hour files is not needed.
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
        const QDir target(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
        // `QFile::copy` does not create folders and does not overwrite, so the target folder is
        // made first and must not hold a file of the same name yet.
        ASSERT_TRUE(QDir().mkpath(target.path()));
        for (const QString& f : shipped.entryList({QStringLiteral("*Stockholm*")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(f), target.filePath(f))) << f.toStdString();
        choose("MNUFile_new1");
        // The place table made beforehand: it tells the places without hour files once, when it is made.
        PrepareSvebyPlaces(app->climate(), QDir(data).filePath(QStringLiteral("Climate")), prompt);
        // The size is asserted before `front()` is read, since `front()` on an empty list is not
        // allowed. Clearing afterwards lets the tests demand an empty message list after an import
        // that succeeds.
        ASSERT_EQ(prompt.messages().size(), 1);
        ASSERT_TRUE(prompt.messages().front().startsWith(QStringLiteral("Site "))) << prompt.messages().front().toStdString();
        prompt.clear();
    }
    // The shipped sample, or a copy of it changed by `edit`, saved in the test's folder.
    QString workbook(const std::function<void(office::Workbook&)>& edit = {})
    {
        QString error;
        std::optional<office::Workbook> book =
            office::ReadXlsx(testing::sourcePath(QStringLiteral("data/Import/BYGGNAD [Svenska].xlsx")), &error);
        // An ASSERT needs a function returning void, so a workbook that cannot be read is recorded
        // with EXPECT and the function leaves with an empty path.
        EXPECT_TRUE(book) << error.toStdString();
        if (!book)
            return {};
        // The default `edit` is an empty function; calling it would throw, hence the test before
        // the call.
        if (edit)
            edit(*book);
        // The counter gives each call its own file, import1.xlsx, then import2.xlsx, so a second
        // workbook in the same test does not overwrite one that the window may still be using.
        const QString path = QDir(root.path()).filePath(QStringLiteral("import%1.xlsx").arg(++files_));
        EXPECT_TRUE(office::WriteXlsx(*book, path, &error)) << error.toStdString();
        return path;
    }
    // The path is queued first because the menu entry asks for the file at once. The returned
    // window may be hidden, as it is after a cancelled choice or an unreadable file, so callers
    // check `isVisible()` where they need it open.
    ImportExcelData* open(const QString& path)
    {
        prompt.file(path);
        choose("MNU_ImportExcel");
        return app->buildingImport().window();
    }
    // Compared before and after an import as the sign that a calculation has run on the new
    // building.
    float heat() { return app->resultSets().CalcResult.TotalHeat()->Ene(0); }

    int files_ = 0;
};

// Cancels at both points where the user can: in the file choice and in the opened window. The
// building is copied by value before the window opens, so the later comparison is with the state
// before the import began, and an unchanged stamp shows that the project was not marked as
// altered.
TEST_F(BuildingImportWiring, TheEntryOpensTheWindowOnAChosenWorkbookAndCancelChangesNothing)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_ImportExcel"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(entry->property("kr7Later").toBool());

    // Cancelling the file choice shows no window.
    prompt.file(std::nullopt);
    choose("MNU_ImportExcel");
    // The window object exists even though the choice was cancelled, so "no window" here means a
    // hidden one, not a null pointer.
    ASSERT_NE(app->buildingImport().window(), nullptr);
    EXPECT_FALSE(app->buildingImport().window()->isVisible());

    const envelope::BuildingValues before = app->project().building;
    const double stamp = app->activeProject().ChangeStamp;
    ImportExcelData* w = open(workbook());
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), app->settings().Language().Strings(ImportCaptionText));
    // One sheet: no list to choose from; "Orginal" is chosen.
    EXPECT_FALSE(control<QListWidget>(*w, "BokLista")->isVisible());
    EXPECT_TRUE(control<QRadioButton>(*w, "Option_50plus_0")->isChecked());
    const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    control<QPushButton>(*w, "Cancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().building.Kr_Wall, before.Kr_Wall);
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.Kr_Totalyta);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// Follows one import through all its effects: cells to building values, place name to climate,
// then the change stamp, the backup tag and new results. The figures come from the shipped sample,
// so a change to that workbook calls for a change here.
TEST_F(BuildingImportWiring, ASuccessfulImportStoresTheColumnReadsThePlaceStampsAndCalculates)
{
    const double stamp = app->activeProject().ChangeStamp;
    const float heatBefore = heat();
    ImportExcelData* w = open(workbook());
    ASSERT_TRUE(w && w->isVisible());
    control<QRadioButton>(*w, "Option_50plus_1")->setChecked(true);  // "Tuning values": column G
    control<QPushButton>(*w, "Import_Command")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(w->isVisible());
    const ProjectModel& p = app->project();
    EXPECT_FLOAT_EQ(p.building.Kr_Totalyta, 600);
    // This value tells the columns apart: a read from the preselected column would give 0.15,
    // which is what the test with the bad cell gets after switching back to it.
    EXPECT_FLOAT_EQ(p.building.Kr_Leaking, 0.1f);  // G8; F8 holds 0.15
    EXPECT_FLOAT_EQ(p.building.Kr_Wall(0, 2), 0.35f);
    EXPECT_FLOAT_EQ(p.building.Kr_Window(0, 1), 0.6f);
    EXPECT_FLOAT_EQ(p.building.Kr_Base(1), -999);
    EXPECT_EQ(p.kv.Ps_Sveby16SiteName, QStringLiteral("Stockholm"));
    EXPECT_EQ(p.kv.SVEBY16_Generation, 0);
    EXPECT_TRUE(app->climate().Name.startsWith(QStringLiteral("Stockholm(Sveby"))) << app->climate().Name.toStdString();
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("IMPORT FROM EXCEL"));
    EXPECT_NE(heat(), heatBefore);
}

// The import calculates twice: its figures are those a further calculation gives, and the diagram's
// curve of the run before is the imported building's own.
TEST_F(BuildingImportWiring, TheImportCalculatesTwice)
{
    // A reference, not a copy: `figures` reads the current results at each call and returns them
    // by value, so two calls at different times can be compared.
    ResultatClass& r = app->resultSets().CalcResult;
    auto figures = [&r] {
        return std::vector<float>{r.TotalHeat()->Ene(0),  r.TotalHeat()->Maxeff(0), r.HeatBatt()->Ene(0),
                                  r.HeatRad()->Ene(0),    r.ElTotal()->Ene(0),      r.CoolTotal()->Ene(0),
                                  r.HotWater()->Ene(0),   r.HeatHX()->Ene(0)};
    };
    std::vector<float> imported;
    EXPECT_GT(memoryCurveCellsMovedBy([&] {
                  ImportExcelData* w = open(workbook());
                  // An ASSERT inside the lambda leaves the lambda only, not the test. The figures
                  // are copied right after the click, so `imported` holds what the import itself
                  // left behind.
                  ASSERT_TRUE(w && w->isVisible());
                  control<QPushButton>(*w, "Import_Command")->click();
                  ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
                  imported = figures();
              }),
              10);
    // Catches an import that stopped early in the lambda; without this the next line would read
    // the first element of an empty vector.
    ASSERT_FALSE(imported.empty());
    EXPECT_GT(imported[0], 0);
    // Read once the helper has returned, so an import whose figures had not settled would differ
    // here. The comparison allows only float rounding.
    const std::vector<float> again = figures();
    for (std::size_t i = 0; i < imported.size(); ++i)
        EXPECT_FLOAT_EQ(again[i], imported[i]) << i;
}

// The cell is given as row and column counted from 1, so (74, 7) is G74, the name the message must
// carry. Only column G is spoiled; column F of the same row stays readable, which the second half
// relies on.
TEST_F(BuildingImportWiring, ABadCellStopsTheImportAndLeavesTheProjectAsItWas)
{
    // A late row fails: before, the walls and windows stayed imported and the project uncalculated.
    const QString path = workbook([](office::Workbook& b) { b.sheet(QStringLiteral("BYGGNAD"))->setNumber(74, 7, 3.5); });
    const envelope::BuildingValues before = app->project().building;
    const ProjectClimate climateBefore = app->project().kv;
    const double stamp = app->activeProject().ChangeStamp;
    ImportExcelData* w = open(path);
    ASSERT_TRUE(w && w->isVisible());
    control<QRadioButton>(*w, "Option_50plus_1")->setChecked(true);
    control<QPushButton>(*w, "Import_Command")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    const Language& t = app->settings().Language();
    // The texts are nested: the cell name is put into the text about the bad value, and that
    // result into the text saying that the import was stopped.
    EXPECT_EQ(prompt.messages()[0], t.Strings(ImportStoppedText).arg(t.Strings(ImportBadHeavinessText).arg(QStringLiteral("G74"))));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(app->project().building.Kr_Wall, before.Kr_Wall);
    EXPECT_EQ(app->project().building.Kr_Window, before.Kr_Window);
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.Kr_Totalyta);
    EXPECT_EQ(app->project().kv, climateBefore);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    // The same workbook in column F imports.
    prompt.clear();
    // The window stayed open with its workbook, so another column can be tried without choosing
    // the file again. The bad G74 does not matter now, and 0.15 is the value in F8.
    control<QRadioButton>(*w, "Option_50plus_0")->setChecked(true);
    control<QPushButton>(*w, "Import_Command")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, 0.15f);
}

// The place is written to F99 because the first option, column F, is left chosen. The building's
// cells are valid here, so the test shows that a failure with the climate also holds back the
// building values already read.
TEST_F(BuildingImportWiring, APlaceWhoseClimateCannotBeReadLeavesTheProjectAsItWas)
{
    // Kiruna's climate files are not in the test's installation.
    const QString path = workbook([](office::Workbook& b) { b.sheet(QStringLiteral("BYGGNAD"))->setText(99, 6, QStringLiteral("Kiruna")); });
    const envelope::BuildingValues before = app->project().building;
    const ProjectClimate climateBefore = app->project().kv;
    const QString climateName = app->climate().Name;
    const double stamp = app->activeProject().ChangeStamp;
    ImportExcelData* w = open(path);
    ASSERT_TRUE(w && w->isVisible());
    control<QPushButton>(*w, "Import_Command")->click();
    ASSERT_FALSE(prompt.messages().isEmpty());
    const Language& t = app->settings().Language();
    // Reading the climate may tell messages of its own first, so only the last message is compared
    // and the number of messages is left open.
    EXPECT_EQ(prompt.messages().back(),
              t.Strings(ImportStoppedText).arg(t.Strings(ImportClimateFailedText).arg(QStringLiteral("Kiruna"))));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(app->project().building.Kr_Wall, before.Kr_Wall);
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.Kr_Totalyta);
    EXPECT_EQ(app->project().kv, climateBefore);
    EXPECT_EQ(app->climate().Name, climateName);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// An empty F99 is no fault: the building is imported and the climate stays, both in the project
// and in the program's climate object. The second half needs the first to end without messages,
// because the size of 1 checked there counts from the last clear.
TEST_F(BuildingImportWiring, AnEmptyPlaceLeavesTheClimateAndAnUnreadableFileIsNamed)
{
    const QString path = workbook([](office::Workbook& b) { b.sheet(QStringLiteral("BYGGNAD"))->clear(99, 6); });
    const ProjectClimate climateBefore = app->project().kv;
    const QString climateName = app->climate().Name;
    ImportExcelData* w = open(path);
    ASSERT_TRUE(w);
    control<QPushButton>(*w, "Import_Command")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().kv, climateBefore);
    EXPECT_EQ(app->climate().Name, climateName);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600);

    const QString broken = QDir(root.path()).filePath(QStringLiteral("broken.xlsx"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no workbook");
    f.close();
    // The same window object is used again; it was closed by the import above and must stay hidden
    // when the file is no workbook. The message has to hold the full path.
    w = open(broken);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(broken)) << prompt.messages()[0].toStdString();
}

// The building is read from the sheet "BYGGNAD", whatever its letter case and wherever it stands among
// the sheets; a workbook without it ends the import with "ERROR! " and nothing is read. There is no list
// to choose from.
TEST_F(BuildingImportWiring, TheBuildingIsReadFromTheSheetBYGGNADOnly)
{
    // `edit` prepares the workbook and `read` says whether the import should find the building in
    // it. The edits look the sheet up by its name before renaming it, so each case needs its own
    // fresh copy of the sample.
    const struct {
        const char* name;
        std::function<void(office::Workbook&)> edit;
        bool read;
    } cases[] = {
        {"another sheet first",
         [](office::Workbook& b) {
             // Puts the building on the second sheet; an import that took the first sheet by
             // position would meet "annat" in A1 instead of the building.
             b.sheets().prepend(office::Sheet(QStringLiteral("Blad1")));
             b.sheets().front().setText(1, 1, QStringLiteral("annat"));
         },
         true},
        {"small letters", [](office::Workbook& b) { b.sheet(QStringLiteral("BYGGNAD"))->setName(QStringLiteral("byggnad")); }, true},
        {"the only sheet named otherwise",
         [](office::Workbook& b) { b.sheet(QStringLiteral("BYGGNAD"))->setName(QStringLiteral("Blad1")); }, false},
    };
    for (const auto& c : cases) {
        const QString path = workbook(c.edit);
        // Taken anew for each case, since the cases run on one project and a successful import
        // changes it for those that follow.
        const float floorBefore = app->project().building.Kr_Totalyta;
        const auto climateBefore = app->project().kv;
        ImportExcelData* w = open(path);
        ASSERT_TRUE(w && w->isVisible()) << c.name;
        EXPECT_FALSE(control<QListWidget>(*w, "BokLista")->isVisible()) << c.name;
        EXPECT_FALSE(control<QLabel>(*w, "BokLabel")->isVisible()) << c.name;
        prompt.clear();
        control<QPushButton>(*w, "Import_Command")->click();
        if (c.read) {
            EXPECT_TRUE(prompt.messages().isEmpty()) << c.name << prompt.messages().join(u'|').toStdString();
            EXPECT_FALSE(w->isVisible()) << c.name;
        } else {
            EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("ERROR! ")}) << c.name;
            EXPECT_TRUE(w->isVisible()) << c.name;
            EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, floorBefore) << c.name;
            EXPECT_EQ(app->project().kv, climateBefore) << c.name;
            // A successful import closes the window itself; after a failed one it must be
            // cancelled so that the next case starts from a closed window.
            control<QPushButton>(*w, "Cancel")->click();
        }
        prompt.clear();
    }
}

// The size a window asks for depends on the length of its texts, so the limits are checked in each
// language. One workbook with a second sheet serves both rounds, as opening and cancelling do not
// change it.
TEST_F(BuildingImportWiring, TheWindowInBothLanguages)
{
    const QString path = workbook([](office::Workbook& b) { b.sheets().prepend(office::Sheet(QStringLiteral("Blad1"))); });
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        ImportExcelData* w = open(path);
        ASSERT_TRUE(w && w->isVisible()) << file;
        const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(w->sizeHint().width(), 1366) << file;
        EXPECT_LE(w->sizeHint().height(), 740) << file;
        // The value-column options carry their own captions: "Tuning values" in the Swedish window too.
        const bool swedish = name == QStringLiteral("Svenska.cod");
        // Only the first caption differs between the languages; the other three are the same in
        // both, so they are compared with fixed words and not with the language's text table.
        const std::array<QString, 4> options{swedish ? QStringLiteral("Orginal") : QStringLiteral("Original"),
                                             QStringLiteral("Tuning values"), QStringLiteral("BBR 22"),
                                             QStringLiteral("BBR 19")};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(control<QRadioButton>(*w, QStringLiteral("Option_50plus_%1").arg(i))->text(), options[std::size_t(i)])
                << file << " " << i;
        testing::SaveScreenshot(*w, QStringLiteral("building_import_%1").arg(name.left(2)));
        control<QPushButton>(*w, "Cancel")->click();
        prompt.clear();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Needs no climate files of its own, only a new project. `open` shows the window, `allOff`
// silences the sections, and `bytes` reads back what was written.
class InputExportWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
    }
    Exportf& open()
    {
        choose("MNUFileExportIndata");
        Exportf* w = app->inputExport().window();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }
    QString path(const QString& name) const { return QDir(root.path()).filePath(name); }
    // A file that cannot be opened gives an empty array, so a missing file fails a comparison with
    // expected content, even when that content is a single line end.
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Picks the "no export" choice in the four groups of radio buttons. The check boxes EDOption,
    // TVVOption and EEOption are not touched, so an empty export also needs them unticked, as they
    // are in a window just opened.
    void allOff(Exportf& w)
    {
        control<QRadioButton>(w, "POption_1")->setChecked(true);
        control<QRadioButton>(w, "KOption_1")->setChecked(true);
        control<QRadioButton>(w, "IVOption_3")->setChecked(true);
        control<QRadioButton>(w, "KHOption_1")->setChecked(true);
    }
};

// While the window is open the File menu is disabled, and closing it with cancel must enable it
// again. The quick mark is read before opening, so the test holds whichever state it starts in.
TEST_F(InputExportWiring, TheEntryOpensTheWindowWhichLocksTheMenusAndKeepsTheQuickMark)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUFileExportIndata"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(entry->property("kr7Later").toBool());
    const bool checked = entry->isChecked();
    Exportf& w = open();
    EXPECT_EQ(entry->isChecked(), checked);
    EXPECT_EQ(w.windowTitle(), app->settings().Language().Strings(InputExportCaptionText));
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("mnuFile"))->isEnabled());
    const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    // The split layouts disable the two internal-gains boxes but keep their ticks; "no export" leaves them.
    control<QRadioButton>(w, "IVOption_1")->setChecked(true);
    EXPECT_FALSE(control<QCheckBox>(w, "Rumsfordelning")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(w, "Rumsfordelning")->isChecked());
    control<QRadioButton>(w, "IVOption_3")->setChecked(true);
    EXPECT_FALSE(control<QCheckBox>(w, "sammanlagring")->isEnabled());
    control<QPushButton>(w, "cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("mnuFile"))->isEnabled());
    // Opened again, the window starts from its first choices.
    open();
    // `w` from the first opening is still valid, because the same window is shown again; what is
    // checked is that its choices were reset and not kept from before the cancel.
    EXPECT_TRUE(control<QRadioButton>(w, "IVOption_0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "Rumsfordelning")->isEnabled());
}

// The file ends with one line end more than the clipboard text. With no section chosen that leaves
// an empty clipboard and a file of just CR LF. The name "tom" also shows that a bare name gets
// ".txt" added.
TEST_F(InputExportWiring, AllSectionsOffWriteOneLineEndAndTheClipboardGetsTheSameLessIt)
{
    Exportf& w = open();
    allOff(w);
    control<QPushButton>(w, "Minne")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    // The file choice's proposal unchanged, and a cancel, write nothing.
    prompt.file(QStringLiteral("*.txt"));
    control<QPushButton>(w, "ok")->click();
    prompt.file(std::nullopt);
    control<QPushButton>(w, "ok")->click();
    EXPECT_TRUE(w.isVisible());
    prompt.file(path(QStringLiteral("tom")));
    control<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(bytes(path(QStringLiteral("tom.txt"))), QByteArray("\r\n"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(InputExportWiring, TheCompleteExportHoldsTheProjectInBothLanguages)
{
    app->project().building.Kr_VOLYM = 1800;
    app->project().building.Kr_Totalyta = 600;
    app->project().bs.Bs_beskriv(1) = QStringLiteral("Kontorshus");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        const Language& t = app->settings().Language();
        Exportf& w = open();
        const QStringList unbound = testing::UnboundTexts(w, t);
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366) << file;
        EXPECT_LE(w.sizeHint().height(), 740) << file;
        testing::SaveScreenshot(w, QStringLiteral("input_export_%1").arg(name.left(2)));
        for (const char* box : {"EDOption", "TVVOption", "EEOption"})
            control<QCheckBox>(w, box)->setChecked(true);
        // Copying leaves the window open while saving closes it, so the copy comes first and both
        // outputs are made from the same choices.
        control<QPushButton>(w, "Minne")->click();
        const QString clip = QApplication::clipboard()->text();
        const QString out = path(name + QStringLiteral(".txt"));
        prompt.file(out);
        control<QPushButton>(w, "ok")->click();
        // The file is written in the ANSI code page, so its bytes are decoded before they are
        // compared with the clipboard's text; otherwise the Swedish letters would not match.
        const QString text = fromAnsi(bytes(out));
        EXPECT_EQ(text, clip + QStringLiteral("\r\n"));
        const QStringList l = text.split(QStringLiteral("\r\n"));
        // The label runs into its text; a plain number has its sign place.
        EXPECT_EQ(l[1], t.Strings(833) + QStringLiteral("Kontorshus"));
        EXPECT_EQ(l[7], t.Strings(839));
        EXPECT_EQ(l[9], t.Strings(374) + QStringLiteral("\t3"));
        EXPECT_EQ(l[11], t.Strings(843) + QStringLiteral("\t 1800"));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + t.Strings(892) + QStringLiteral("\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + t.Strings(955) + QStringLiteral("\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + t.Strings(818) + QStringLiteral("\r\n")));
        // Two line ends: the first closes the last line of the section, the second is the one that
        // only the file gets.
        EXPECT_TRUE(text.endsWith(t.Strings(982) + QStringLiteral("\r\n\r\n")));
        EXPECT_FALSE(text.contains(QLatin1Char('<'))) << "a text number without its text";
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        prompt.clear();
    }
}

// The mean room height is the volume per m² of floor: 1800 m³ on 600 m² is 3 m, 6000 m³ on 2400 m²
// is 2.5 m; the volume itself stands as given.
TEST_F(InputExportWiring, TheRoomHeightIsTheVolumePerFloorAreaAtBothAreas)
{
    // The two cases differ in both area and quotient, so neither a fixed height nor a fixed area
    // would pass them both.
    struct Case { float area, volume; const char* height; const char* volumeText; };
    for (const Case& c : {Case{600, 1800, "3", " 1800"}, Case{2400, 6000, "2.5", " 6000"}}) {
        SCOPED_TRACE(c.area);
        app->project().building.Kr_Totalyta = c.area;
        app->project().building.Kr_VOLYM = c.volume;
        Exportf& w = open();
        control<QRadioButton>(w, "POption_1")->setChecked(true);
        control<QRadioButton>(w, "IVOption_3")->setChecked(true);
        control<QRadioButton>(w, "KHOption_1")->setChecked(true);
        control<QPushButton>(w, "Minne")->click();
        const QStringList l = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        const Texts& t = app->settings().Language();
        ASSERT_GT(l.size(), 4);
        QString height = QString::fromLatin1(c.height);
        // The height is written with the locale's decimal sign: "2.5" becomes "2,5" where that
        // sign is a comma, and "3" is unaffected.
        height.replace(u'.', QLocale().decimalPoint());
        EXPECT_EQ(l[2], t.Strings(374) + QStringLiteral("\t") + height);
        EXPECT_EQ(l[4], t.Strings(843) + QStringLiteral("\t") + QString::fromLatin1(c.volumeText));
        control<QPushButton>(w, "cancel")->click();
    }
}

// A fault inside the climate-control section is told with the section's own message in either
// language; what it wrote stays and the sections after it follow.
TEST_F(InputExportWiring, AFaultInTheClimateSystemIsToldAndTheFollowingSectionsFollow)
{
    // KHOption_1 is not chosen, so the climate-control section stays in the export and can fail.
    // The two ticked boxes supply sections that come after it, which show that the export went on.
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        const Texts& t = app->settings().Language();
        Exportf& w = open();
        control<QRadioButton>(w, "POption_1")->setChecked(true);
        control<QRadioButton>(w, "KOption_1")->setChecked(true);
        control<QRadioButton>(w, "IVOption_3")->setChecked(true);
        control<QCheckBox>(w, "EDOption")->setChecked(true);
        control<QCheckBox>(w, "EEOption")->setChecked(true);
        // A day type the tables do not hold makes the section fail after its title.
        app->uiState().USERDAY_I = 3;
        control<QPushButton>(w, "Minne")->click();
        // The day type belongs to the program and not to the window, so it is put back at once;
        // the next round and the closing of the window then meet a valid one.
        app->uiState().USERDAY_I = 1;
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Error in tKHcc EXPORT INDATA")});
        // The failed section has left its title only, followed by the titles of the two later
        // sections. There is one line end after the last title, as the clipboard lacks the file's
        // extra one.
        EXPECT_EQ(QApplication::clipboard()->text(), t.Strings(892) + QStringLiteral("\r\n") + t.Strings(955)
                                                         + QStringLiteral("\r\n") + t.Strings(982) + QStringLiteral("\r\n"));
        EXPECT_TRUE(w.isVisible());
        control<QPushButton>(w, "cancel")->click();
        prompt.clear();
    }
}

// A plain file takes the name that the path uses as a folder, so the target can neither be opened
// nor its folder created. This works without depending on the access rights of the account running
// the test.
TEST_F(InputExportWiring, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysOpen)
{
    Exportf& w = open();
    const QString target = path(QStringLiteral("mapp/saknas/x.txt"));
    QDir().mkpath(path(QStringLiteral("mapp")));
    QFile blocker(path(QStringLiteral("mapp/saknas")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would be
    blocker.close();
    prompt.file(target);
    control<QPushButton>(w, "ok")->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(target)) << prompt.messages()[0].toStdString();
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The export version is set before a test opens the window, so the window meets it from the start.
class ExcelMessagesWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
        app->settings().ExcelExportVersion = 2;
    }
};

// `shown()` keeps every question since the last clear, so the first Cancel gives entry 0 and the
// start button entry 1. The clear at the end of the round lets the second language count from 0
// again.
TEST_F(ExcelMessagesWiring, TheExportWindowAsksInTheChosenLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        const Language& t = app->settings().Language();
        choose("MNUExportExcel");
        CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
        ASSERT_TRUE(w && w->isVisible()) << file;
        // A changed copy and Cancel: the question in the language, naming what changed.
        control<QCheckBox>(*w, "Group_1_0")->setChecked(false);
        // Answering No keeps the window open with its changes, which the next steps need; the Yes
        // given to the last Cancel is what closes it.
        prompt.answer(Answer::No);
        control<QPushButton>(*w, "Cancel")->click();
        ASSERT_EQ(prompt.shown().size(), 1u) << file;
        EXPECT_EQ(prompt.shown()[0].text, t.Strings(ExcelUnsavedChangesText).arg(QStringLiteral("EnergyNeed_Sub_(0)")))
            << prompt.shown()[0].text.toStdString();
        EXPECT_EQ(prompt.shown()[0].title, t.Strings(ExcelCloseTitleText));
        // A series without a workbook named.
        control<QCheckBox>(*w, "MakeExcelSheet")->setChecked(true);
        control<QLineEdit>(*w, "Exceldok_namn")->clear();
        prompt.answer(Answer::Ok);
        control<QPushButton>(*w, "StartExcelDoc_Command")->click();
        ASSERT_EQ(prompt.shown().size(), 2u) << file;
        EXPECT_EQ(prompt.shown()[1].text, t.Strings(ExcelNoWorkbookText));
        EXPECT_EQ(prompt.shown()[1].title, t.Strings(ExcelIncompleteTitleText));
        prompt.answer(Answer::Yes);
        control<QPushButton>(*w, "Cancel")->click();
        EXPECT_FALSE(w->isVisible());
        prompt.clear();
    }
    // The comparisons in the loop take the expected words from the same text table as the window.
    // This one checks the wording itself, and relies on English being the last language set.
    EXPECT_EQ(app->settings().Language().Strings(ExcelNoWorkbookText), QStringLiteral("No Excel file chosen!"));
}

}  // namespace
}  // namespace kr7
