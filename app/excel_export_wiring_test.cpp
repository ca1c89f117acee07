#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/window_openers.h"
#include "core/testing/paths.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/excel/excel_message_texts.h"
#include "output/excel/excel_windows.h"
#include "output/export/export_settings_form.h"
#include "output/export/variable_table.h"
#include "output/office/workbook.h"
#include "results/views/result_view_windows.h"
#include "results/views/show_detailed_day.h"
#include "output/charts/bar_chart.h"

#include <QAction>
#include <algorithm>
#include <array>
#include <utility>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QAbstractAxis>
#include <QChart>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace kr7 {
namespace {

class ExcelExportWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
        app->settings().ExcelExportVersion = 2;
    }
    CopyToExcelForm& open()
    {
        choose("MNUExportExcel");
        CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }
    ExcelResults_Class& current() { return app->excelWindows().current(); }
    QString folder() const { return QDir(root.path()).filePath(QStringLiteral("serie")); }
};

TEST_F(ExcelExportWiring, TheExcelEntryOpensTheExportWindowWhoseOkStoresTheSelection)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUExportExcel"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    CopyToExcelForm& w = open();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_EQ(w.windowTitle(), app->settings().Language().Strings(7603));
    const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

    // Cancel right after opening asks nothing and changes nothing.
    const ExcelResults_Class before = current();
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(current().Different(before), QStringLiteral("EQUAL"));

    // Unticking the first energy item with Auto on numbers the others 1, 2, ... and stores them all.
    open();
    control<QCheckBox>(w, "Group_1_0")->setChecked(false);
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_0")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_1")->text(), QStringLiteral("1"));
    EXPECT_EQ(w.EE()->sub(1, 1), 1);
    EXPECT_EQ(w.EE()->sub(1, 19), 19);
    // A bad order number is refused with a message naming the box, and nothing is stored.
    testing::TypeInto(control<QLineEdit>(w, "Order_1_3"), QStringLiteral("x"));
    prompt.answer(Answer::Ok);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(app->settings().Language().Strings(2539)))
        << prompt.messages()[0].toStdString();
    EXPECT_EQ(current().sub(1, 0), 1);
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_3")->text(), QStringLiteral("3"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(current().sub(1, 0), 0);
    EXPECT_EQ(current().sub(1, 1), 1);
    EXPECT_EQ(current().sub(1, 19), 19);
}

// An order number is any whole number (16-bit) that is not negative: one beyond the group's items is taken
// without a message (with Auto on, the window then numbers the items anew).
TEST_F(ExcelExportWiring, AnOrderNumberOfAnySizeIsTaken)
{
    CopyToExcelForm& w = open();
    testing::TypeInto(control<QLineEdit>(w, "Order_1_3"), QStringLiteral("5000"));
    emit control<QLineEdit>(w, "Order_1_3")->editingFinished();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    control<QPushButton>(w, "Cancel")->click();
}

// An order box refuses what is no whole number it can hold, with a message, and keeps the number it had.
TEST_F(ExcelExportWiring, AnOrderBoxRefusesWhatIsNoNumberAndKeepsItsNumber)
{
    CopyToExcelForm& w = open();
    QLineEdit* box = control<QLineEdit>(w, "Order_1_3");
    const QString before = box->text();
    const std::int16_t stored = current().sub(1, 3);
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        prompt.clear();
        testing::TypeInto(box, QString::fromLatin1(typed));
        emit box->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(box->text(), before) << typed;
    }
    prompt.clear();
    control<QPushButton>(w, "Ok")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(current().sub(1, 3), stored);
}

// The tip of the project-mode box says what project mode does, and the window's texts are those of the
// language chosen when it opens, also when it was made in another.
TEST_F(ExcelExportWiring, TheProjectModeTipIsShownInTheLanguageOfTheOpening)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        CopyToExcelForm& w = open();
        const QString tip = app->settings().Language().Strings(7668);
        EXPECT_EQ(control<QCheckBox>(w, "MakeExcelSheet")->toolTip(), tip) << file;
        EXPECT_EQ(control<QLabel>(w, "MakeExcelSheet_Label")->toolTip(), tip) << file;
        // The window made in the first language shows the second one's texts when it opens again.
        const Texts& t = app->settings().Language();
        EXPECT_EQ(control<QTabWidget>(w, "Selection_Tabs")->tabText(0), t.Strings(7605)) << file;
        const QString explained = control<QLabel>(w, "Label1")->text();
        EXPECT_TRUE(explained.startsWith(t.Strings(7686)) || explained.startsWith(t.Strings(7687)))
            << file << explained.toStdString();
        EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("MNUClosePreVeiw"))->text(), t.Strings(7684)) << file;
        EXPECT_EQ(w.windowTitle(), t.Strings(7603)) << file;
        control<QPushButton>(w, "Cancel")->click();
        prompt.clear();
    }
}

// A template saved under a name typed without an extension is a template file the open dialog lists.
TEST_F(ExcelExportWiring, ATemplateSavedWithoutAnExtensionGetsTheTemplateExtension)
{
    CopyToExcelForm& w = open();
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString typed = QDir(folder()).filePath(QStringLiteral("mall"));
    prompt.file(typed);
    QAction* saveAs = w.findChild<QAction*>(QStringLiteral("MnusaveAs"));
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(typed + QStringLiteral(".ETF")));
    EXPECT_FALSE(QFileInfo::exists(typed));
    // A name with an extension of its own is kept as typed.
    const QString own = QDir(folder()).filePath(QStringLiteral("mall2.txt"));
    prompt.file(own);
    saveAs->trigger();
    EXPECT_TRUE(QFileInfo::exists(own));
    // A dot followed by no word is part of the name, not its extension: a numbered template is one too.
    const QString numbered = QDir(folder()).filePath(QStringLiteral("Förlaga 2.1"));
    prompt.file(numbered);
    saveAs->trigger();
    EXPECT_TRUE(QFileInfo::exists(numbered + QStringLiteral(".ETF")));
    EXPECT_FALSE(QFileInfo::exists(numbered));
    // The bare name of a template that is there already asks before replacing it; No keeps it.
    QFile::resize(typed + QStringLiteral(".ETF"), 0);
    prompt.clear();
    prompt.file(typed).answer(Answer::No);
    saveAs->trigger();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(QFileInfo(typed + QStringLiteral(".ETF")).size(), 0);
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(ExcelExportWiring, RenumberingWithoutAutoIsStoredSoTheExportFollowsTheScreen)
{
    CopyToExcelForm& w = open();
    control<QCheckBox>(w, "OrdAuto_1")->setChecked(false);
    // Items 1, 2, 3, 4, ...: unticking the one numbered 2 moves 3 to 2 and 4 to 3, on the screen and in the
    // selection.
    control<QCheckBox>(w, "Group_1_1")->setChecked(false);
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_1")->text(), QStringLiteral("0"));
    EXPECT_FALSE(control<QLineEdit>(w, "Order_1_1")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_2")->text(), QStringLiteral("2"));
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_3")->text(), QStringLiteral("3"));
    EXPECT_EQ(w.EE()->sub(1, 1), 0);
    EXPECT_EQ(w.EE()->sub(1, 2), 2);
    EXPECT_EQ(w.EE()->sub(1, 3), 3);
    // Ticking it again gives it the number after the largest.
    control<QCheckBox>(w, "Group_1_1")->setChecked(true);
    EXPECT_EQ(control<QLineEdit>(w, "Order_1_1")->text(), QStringLiteral("20"));
    EXPECT_EQ(w.EE()->sub(1, 1), 20);

    // A changed copy and Cancel: the question; No keeps the window, Yes drops the copy.
    prompt.answer(Answer::No);
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.messages().value(0),
              app->settings().Language().Strings(ExcelUnsavedChangesText).arg(QStringLiteral("EnergyNeed_Sub_(1)")));
    prompt.answer(Answer::Yes);
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(current().Different(ExcelResults_Class()), QStringLiteral("EQUAL"));
}

TEST_F(ExcelExportWiring, TheTopLevelGroupsShowTheirTabsAndThePreviewShowsTheRun)
{
    CopyToExcelForm& w = open();
    for (int i = 0; i < 6; ++i)
        control<QCheckBox>(w, QStringLiteral("Group_%1").arg(i))->setChecked(i == 3);
    auto* tabs = control<QTabWidget>(w, "Selection_Tabs");
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_EQ(w.EE()->HeatBalance, 1);
    EXPECT_EQ(w.EE()->Energyneed, 0);

    QAction* preview = w.findChild<QAction*>(QStringLiteral("MNUClosePreVeiw"));
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    auto* grid = control<QTableWidget>(w, "Test_PB");
    ASSERT_TRUE(grid->isVisible());
    ASSERT_NE(grid->item(0, 0), nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), app->settings().Language().Strings(2913));
    ASSERT_NE(grid->item(2, 0), nullptr);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("Förluster"));
    EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("Transmission söderfasad"));
    testing::SaveScreenshot(w, QStringLiteral("excel_export_preview"));
    preview->trigger();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(w.EE()->Test, 0);
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(current().HeatBalance, 1);
    EXPECT_EQ(current().Energyneed, 0);
}

// After a recalculation refused for a facade U-value of -0.5 the export holds no figures: not the rows
// the refused run emptied beside the equipment, sun and loss rows the run before left. Once the value is
// mended, the next recalculation exports the figures of before again.
TEST_F(ExcelExportWiring, AfterARefusedRecalculationTheExportHoldsNoFiguresOfTheRunBefore)
{
    // The figure rows of the export window's preview (those ending in their unit), as shown.
    auto preview = [&] {
        CopyToExcelForm& w = open();
        QAction* show = w.findChild<QAction*>(QStringLiteral("MNUClosePreVeiw"));
        EXPECT_NE(show, nullptr);
        QStringList rows;
        if (!show)
            return rows;
        show->trigger();
        auto* grid = control<QTableWidget>(w, "Test_PB");
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            if (cells.last().startsWith(u'['))
                rows << cells.join(u';');
        }
        show->trigger();
        control<QPushButton>(w, "Cancel")->click();
        return rows;
    };
    // A figure row's values other than zero; the envelope's mean U-value is worked out from the input,
    // not by the run.
    auto figures = [](const QStringList& rows) {
        QStringList out;
        for (const QString& row : rows) {
            if (row.startsWith(QLatin1String("Um;")))
                continue;
            const QStringList cells = row.split(u';');
            for (qsizetype c = 1; c + 1 < cells.size(); ++c)
                if (!cells[c].isEmpty() && QString(cells[c]).replace(u',', u'.').toDouble() != 0.0)
                    out << row;
        }
        out.removeDuplicates();
        return out;
    };
    choose("MNU_recalc");
    ASSERT_TRUE(app->isCalculated());
    const QStringList before = preview();
    const QStringList shown = figures(before);
    for (const char* row : {"MaskinEl;", "Solvärme genom fönster;", "Transmission söderfasad;", "Radiatorvärmne;"})
        ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& r) { return r.startsWith(QString::fromUtf8(row)); }))
            << row << " in " << shown.join(u'|').toStdString();
    const float wall = app->project().building.Kr_Wall(1, 2);
    app->project().building.Kr_Wall(1, 2) = -0.5f;
    choose("MNU_recalc");
    ASSERT_FALSE(app->isCalculated());
    const QStringList refused = preview();
    EXPECT_EQ(refused.size(), before.size());
    EXPECT_TRUE(figures(refused).isEmpty()) << figures(refused).join(u'|').toStdString();
    app->project().building.Kr_Wall(1, 2) = wall;
    choose("MNU_recalc");
    ASSERT_TRUE(app->isCalculated());
    EXPECT_EQ(preview().join(u'|').toStdString(), before.join(u'|').toStdString());
}

TEST_F(ExcelExportWiring, ProjectModeWritesTheFirstRunAndTheConfirmationWindowAddsTheNext)
{
    CopyToExcelForm& w = open();
    control<QCheckBox>(w, "MakeExcelSheet")->setChecked(true);
    ASSERT_TRUE(control<QPushButton>(w, "StartExcelDoc_Command")->isVisible());
    EXPECT_FALSE(control<QPushButton>(w, "AddExcelDoc_Command")->isEnabled());
    auto* book = control<QLineEdit>(w, "Exceldok_namn");
    book->setText(QDir(folder()).filePath(QStringLiteral("Serie.xlsx")));
    emit book->editingFinished();
    auto* project = control<QLineEdit>(w, "KR7Fil_Text");
    EXPECT_EQ(project->text(), QDir(folder()).filePath(QStringLiteral("Proj.kr7")));
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    control<QPushButton>(w, "StartExcelDoc_Command")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(current().Act_NrOfRun, 1);
    EXPECT_EQ(current().NextFreeColumn, 6);
    const QString path = QDir(folder()).filePath(QStringLiteral("Serie.xlsx"));
    std::optional<office::Workbook> written = office::ReadXlsx(path);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->sheets()[0].text(1, 1), QStringLiteral("KR7 filer"));
    // The figures of the results are numbers.
    EXPECT_TRUE(written->sheets()[0].value(7, 4).typeId() == QMetaType::Double);
    // The project's copy of run 1 lies beside the workbook and is the project's file now.
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("Proj.kr7_1"))));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, QDir(folder()).filePath(QStringLiteral("Proj.kr7_1")));

    // The next Excel command adds a run through the confirmation window.
    prompt.clear();
    choose("MNUExportExcel");
    ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_EQ(control<QLabel>(*confirm, "FilnameNameLabel")->text(), QStringLiteral("Proj.kr7_2"));
    const QStringList unbound = testing::UnboundTexts(*confirm, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*confirm, QStringLiteral("excel_confirm_sv"));
    control<QPushButton>(*confirm, "Ok")->click();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(current().Act_NrOfRun, 2);
    written = office::ReadXlsx(path);
    ASSERT_TRUE(written.has_value());
    // Row 1 names the copy without a folder; the copy itself lies beside the project file.
    EXPECT_EQ(written->sheets()[0].text(1, 6), QStringLiteral("PROJ_2.KR7"));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("PROJ_2.KR7"))));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, QDir(folder()).filePath(QStringLiteral("PROJ_2.KR7")));

    // Turning project mode off brings the export window back.
    choose("MNUExportExcel");
    control<QCheckBox>(*confirm, "ThisFunctionStop")->setChecked(true);
    control<QPushButton>(*confirm, "Ok")->click();
    EXPECT_EQ(current().MakeExcelSheet, 0);
    EXPECT_EQ(current().Act_NrOfRun, 2);
    open();
}

// The losses written as shares in % go to every run of a series: the first, written from the export
// window, and the next, added by the confirmation window from the current selection. Before, the choice
// stayed in the window and the second run wrote energies beside the first run's shares.
TEST_F(ExcelExportWiring, TheLossSharesChosenForASeriesGoToEveryRun)
{
    CopyToExcelForm& w = open();
    control<QRadioButton>(w, "Option_4_1")->setChecked(true);
    control<QCheckBox>(w, "MakeExcelSheet")->setChecked(true);
    auto* book = control<QLineEdit>(w, "Exceldok_namn");
    const QString path = QDir(folder()).filePath(QStringLiteral("Andelar.xlsx"));
    book->setText(path);
    emit book->editingFinished();
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    control<QPushButton>(w, "StartExcelDoc_Command")->click();
    ASSERT_EQ(current().Act_NrOfRun, 1);
    EXPECT_EQ(current().HeatBalance_Option, 1);
    choose("MNUExportExcel");
    ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
    ASSERT_TRUE(confirm && confirm->isVisible());
    control<QPushButton>(*confirm, "Ok")->click();
    ASSERT_EQ(current().Act_NrOfRun, 2);
    std::optional<office::Workbook> written = office::ReadXlsx(path);
    ASSERT_TRUE(written.has_value());
    const office::Sheet& sheet = written->sheets()[0];
    // The same results twice: each loss row holds the same share in both runs.
    const QString south = app->settings().Language().Strings(7638);
    int row = 0;
    for (int r = 1; r <= sheet.lastRow() && row == 0; ++r)
        if (sheet.text(r, 1).contains(QStringLiteral("söder"), Qt::CaseInsensitive) || sheet.text(r, 1) == south)
            row = r;
    ASSERT_GT(row, 0);
    const int first = 2, second = current().NextFreeColumn - 3;  // run 2: its three value columns
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(sheet.number(row, first + k), sheet.number(row, second + k)) << sheet.text(row, 1).toStdString() << " " << k;
    // The next opening shows the choice the selection holds.
    control<QCheckBox>(*confirm, "ThisFunctionStop")->setChecked(true);
    control<QPushButton>(*confirm, "Ok")->click();
    CopyToExcelForm& again = open();
    EXPECT_TRUE(control<QRadioButton>(again, "Option_4_1")->isChecked());
}

// The preview of the window shows the figures of the sort chosen: per m² of floor, or for the whole
// building (kWh a year, kW). The building's figure is the one per m² times the floor area, at a small
// and a large floor area alike; the radiator heat's year sum is the result's, Wh/m² over 1000.
TEST_F(ExcelExportWiring, ThePreviewFiguresPerSquareMetreAndForTheBuildingAtTwoFloorAreas)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        const double hand = app->resultSets().CalcResult.HeatRad()->Ene(0) / 1000.0;  // kWh/m² a year
        ASSERT_GT(hand, 0);
        std::array<double, 2> sums{};
        std::array<double, 2> powers{};
        for (int sort = 0; sort < 2; ++sort) {
            CopyToExcelForm& w = open();
            control<QRadioButton>(w, QStringLiteral("SortOption_%1").arg(sort))->setChecked(true);
            w.MNUClosePreVeiw_Click();
            auto* grid = control<QTableWidget>(w, "Test_PB");
            // The first item of the energy group and of the power group: the radiator heat.
            std::vector<int> rows;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0) && grid->item(r, 0)->text() == grid->item(3, 0)->text())
                    rows.push_back(r);
            ASSERT_GE(rows.size(), 2u);
            sums[std::size_t(sort)] = QLocale().toDouble(grid->item(rows[0], 3)->text());
            powers[std::size_t(sort)] = QLocale().toDouble(grid->item(rows[1], 3)->text());
            EXPECT_EQ(grid->item(rows[0], 4)->text(), sort == 0 ? QStringLiteral("[kWh/år]") : QStringLiteral("[kWh/m²,år]"));
            w.MNUClosePreVeiw_Click();
            control<QPushButton>(w, "Ok")->click();
            EXPECT_EQ(current().TotalOrPerM2, sort);
        }
        // Per m²: one decimal less than the sum shown; for the building: kWh, the per-m² figure times the area.
        EXPECT_NEAR(sums[1], hand, 0.005);
        EXPECT_NEAR(sums[0] / (hand * area), 1.0, 0.05 / (hand * area) + 0.001);
        // Powers: W/m² per m², kW for the building.
        EXPECT_NEAR(powers[0], powers[1] * area / 1000.0, 0.05 + 0.001 * powers[0]);
    }
}

TEST_F(ExcelExportWiring, TheQuickCommandSendsTheEntryToTheResultsCopy)
{
    CopyToExcelForm& w = open();
    control<QCheckBox>(w, "FastCommand")->setChecked(true);
    control<QPushButton>(w, "Ok")->click();
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUExportExcel"));
    EXPECT_TRUE(entry->isChecked());
    // Now the entry goes to the results window's copy, which asks for a workbook; the mark stays.
    prompt.file(std::nullopt);
    choose("MNUExportExcel");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(entry->isChecked());
}

TEST_F(ExcelExportWiring, TheItemBoxesCarryTheirOwnSwedishCaptions)
{
    // Captions shared with other windows differ in letter case; the export window's boxes carry their own.
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    CopyToExcelForm& w = open();
    struct Box {
        const char* name;
        const char* caption;
    };
    const Box boxes[] = {
        {"Group_1_4", "Total värme"},           {"Group_1_8", "El Belysning"},
        {"Group_1_10", "El Fläktar"},           {"Group_2_4", "Total värme"},
        {"Group_4_5", "Transmission fönster"},  {"Group_4_8", "Transmission tak"},
        {"Group_4_9", "Transmission bottenplatta"}, {"Group_1_0", "Radiator värme"},
    };
    for (const Box& b : boxes)
        EXPECT_EQ(control<QCheckBox>(w, b.name)->text(), QString::fromUtf8(b.caption)) << b.name;
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(ExcelExportWiring, TheWindowsInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        CopyToExcelForm& w = open();
        control<QCheckBox>(w, "MakeExcelSheet")->setChecked(true);
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        w.resize(w.sizeHint());
        EXPECT_LE(w.sizeHint().width(), 1366) << file;
        EXPECT_LE(w.sizeHint().height(), 740) << file;
        testing::SaveScreenshot(w, QStringLiteral("excel_export_%1").arg(name.left(2)));
        control<QCheckBox>(w, "MakeExcelSheet")->setChecked(false);
        control<QPushButton>(w, "Cancel")->click();
        prompt.clear();
    }
}

// The windows of the Excel transfer and of the curve export as a user meets them, in each language: each
// from its menu entry over the main window, the export window with its losses tab and its preview, the
// confirmation window of a series, the import window on a workbook, the curve export and its preview.
TEST_F(ExcelExportWiring, EveryWindowFromItsEntryOverTheMainWindowInBothLanguages)
{
    app->mainWindow().show();
    const QString workbook = testing::sourcePath(QStringLiteral("data/Import/BYGGNAD [Svenska].xlsx"));
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        const QString tag = QString::fromLatin1(language).left(2);
        const auto fits = [&](QWidget& shown, const QString& picture) {
            EXPECT_EQ(shown.window()->parentWidget(), &app->mainWindow()) << picture.toStdString();
            EXPECT_LE(shown.frameGeometry().width(), 1366) << picture.toStdString();
            EXPECT_LE(shown.frameGeometry().height(), 768) << picture.toStdString();
            const QStringList unbound = testing::UnboundTexts(shown, texts);
            EXPECT_TRUE(unbound.isEmpty()) << picture.toStdString() << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(shown, picture + QLatin1Char('_') + tag);
        };

        CopyToExcelForm& w = open();
        auto* tabs = control<QTabWidget>(w, "Selection_Tabs");
        // Every group's tab is in sight, none behind scroll arrows.
        EXPECT_FALSE(tabs->usesScrollButtons());
        EXPECT_GE(tabs->width(), tabs->tabBar()->sizeHint().width());
        tabs->setCurrentIndex(3);
        EXPECT_TRUE(control<QWidget>(w, "SortFrame")->isVisible());
        control<QCheckBox>(w, "MakeExcelSheet")->setChecked(true);
        fits(w, QStringLiteral("screen_excel_export"));
        control<QCheckBox>(w, "MakeExcelSheet")->setChecked(false);
        // The preview from the window's menu command, and closed by it.
        QAction* preview = w.findChild<QAction*>(QStringLiteral("MNUClosePreVeiw"));
        ASSERT_NE(preview, nullptr);
        preview->trigger();
        EXPECT_TRUE(control<QWidget>(w, "Test_PB")->isVisible());
        fits(w, QStringLiteral("screen_excel_preview"));
        preview->trigger();
        EXPECT_FALSE(control<QWidget>(w, "Test_PB")->isVisible());

        // A series: the first run from the export window, the next through the confirmation window.
        control<QCheckBox>(w, "MakeExcelSheet")->setChecked(true);
        auto* book = control<QLineEdit>(w, "Exceldok_namn");
        book->setText(QDir(folder()).filePath(QStringLiteral("Serie_%1.xlsx").arg(tag)));
        emit book->editingFinished();
        prompt.answer(Answer::Yes).answer(Answer::Yes);  // start the series, make the workbook
        control<QPushButton>(w, "StartExcelDoc_Command")->click();
        ASSERT_EQ(current().Act_NrOfRun, 1);
        choose("MNUExportExcel");
        ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
        ASSERT_TRUE(confirm && confirm->isVisible());
        EXPECT_FALSE(control<QLabel>(*confirm, "FileTime_Label")->text().isEmpty());
        // The caption is not cut short by a narrow window.
        EXPECT_GT(confirm->width(), confirm->fontMetrics().horizontalAdvance(confirm->windowTitle()));
        fits(*confirm, QStringLiteral("screen_excel_confirm"));
        if (tag == QStringLiteral("SV")) {
            // The window's own Swedish captions: its buttons read "Ok" and "Cancel", not the export
            // window's "Avbryt".
            EXPECT_EQ(confirm->windowTitle(), QStringLiteral("Skriv resultat i excelblad"));
            EXPECT_EQ(control<QLabel>(*confirm, "FileName_Label")->text(), QStringLiteral("Filnamn"));
            EXPECT_EQ(control<QLabel>(*confirm, "FileNameSimId_Label")->text(), QStringLiteral("Kommentar"));
            EXPECT_EQ(control<QCheckBox>(*confirm, "ThisFunctionStop")->text(), QStringLiteral("Stäng av denna funktion"));
            EXPECT_EQ(control<QPushButton>(*confirm, "Ok")->text(), QStringLiteral("Ok"));
            EXPECT_EQ(control<QPushButton>(*confirm, "Cancel")->text().toStdString(), "Cancel");
        }
        control<QCheckBox>(*confirm, "ThisFunctionStop")->setChecked(true);
        control<QPushButton>(*confirm, "Ok")->click();
        EXPECT_EQ(current().MakeExcelSheet, 0);

        prompt.file(workbook);
        choose("MNU_ImportExcel");
        QWidget* import = app->mainWindow().findChild<QWidget*>(QStringLiteral("ImportExcelData"));
        ASSERT_TRUE(import && import->isVisible());
        fits(*import, QStringLiteral("screen_building_import"));
        control<QPushButton>(*import, "Cancel")->click();

        choose("MNUFileExportKurvs");
        QWidget* curves = app->mainWindow().findChild<QWidget*>(QStringLiteral("ExportFK12"));
        ASSERT_TRUE(curves && curves->isVisible());
        control<QComboBox>(*curves, "Kolumnval_0")->setCurrentIndex(10);
        control<QComboBox>(*curves, "Kolumnval_1")->setCurrentIndex(21);
        fits(*curves, QStringLiteral("screen_curve_export"));
        // The preview is the detailed-day view, modal over the export window.
        ShowDetailedDay& view = app->resultViewWindows().detailedDay();
        bool previewed = false;
        QTimer::singleShot(0, curves, [&] {
            previewed = QApplication::activeModalWidget() == &view;
            view.DrawEnergyBalance();
            // The year's classes are many: their labels stand upright and whole.
            ASSERT_NE(view.EnergyBalanceChart().chart(), nullptr);
            for (QAbstractAxis* axis : view.EnergyBalanceChart().chart()->axes(Qt::Horizontal))
                EXPECT_EQ(axis->labelsAngle(), -90);
            EXPECT_LE(view.frameGeometry().width(), 1366);
            EXPECT_LE(view.frameGeometry().height(), 768);
            const QStringList unbound = testing::UnboundTexts(view, texts);
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(view, QStringLiteral("screen_curve_preview_") + tag);
            view.close();
        });
        control<QPushButton>(*curves, "PreShow_0")->click();
        EXPECT_TRUE(previewed);
        curves->close();
        prompt.clear();
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

class ExportSettingsWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
    }
};

TEST_F(ExportSettingsWiring, TheWindowInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        choose("MNUExportSetting");
        ExportSettingsForm* w = app->exportWindows().settingsForm();
        ASSERT_TRUE(w && w->isVisible()) << file;
        const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_EQ(control<QCheckBox>(*w, "ShowIndata")->text(),
                  app->settings().Language().Strings(2272) + QLatin1Char(' ') + app->settings().Language().Strings(40));
        EXPECT_LE(w->sizeHint().width(), 1366) << file;
        EXPECT_LE(w->sizeHint().height(), 740) << file;
        testing::SaveScreenshot(*w, QStringLiteral("export_settings_%1").arg(name.left(2)));
        control<QPushButton>(*w, "Cancel")->click();
        EXPECT_FALSE(w->isVisible());
    }
}

// The window leaves the main window usable: a change of language while it is open names its boxes and
// its list's items in the new language, and the choices shown are kept.
TEST_F(ExportSettingsWiring, TheOpenWindowFollowsAChangeOfLanguage)
{
    QString swedishFile = QStringLiteral("Svenska.cod"), englishFile = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedishFile), 2);
    choose("MNUExportSetting");
    ExportSettingsForm* w = app->exportWindows().settingsForm();
    ASSERT_TRUE(w && w->isVisible());
    auto* combo = control<QComboBox>(*w, "OneExport_Combo");
    combo->setCurrentIndex(2);
    control<QCheckBox>(*w, "ShowCurves")->setChecked(false);
    ASSERT_EQ(app->settings().switchLanguage(englishFile), 2);
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(control<QCheckBox>(*w, "ShowIndata")->text(), texts.Strings(2272) + QLatin1Char(' ') + texts.Strings(40));
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), texts.Strings(7697));
    EXPECT_EQ(combo->itemText(3), texts.Strings(41));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_FALSE(control<QCheckBox>(*w, "ShowCurves")->isChecked());
    control<QPushButton>(*w, "Cancel")->click();
}

TEST_F(ExportSettingsWiring, TheSettingsShowHideAndMarkTheExportEntriesOnOkOnly)
{
    QAction* settingsEntry = menuItem(app->mainWindow(), QStringLiteral("MNUExportSetting"));
    ASSERT_NE(settingsEntry, nullptr);
    EXPECT_TRUE(settingsEntry->isEnabled());
    choose("MNUExportSetting");
    ExportSettingsForm* w = app->exportWindows().settingsForm();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*w, QStringLiteral("export_settings"));

    // Cancel after changes: nothing stored.
    const ExportMenuSettingsRecord before = app->project().ExportMenuSettings;
    control<QCheckBox>(*w, "ShowCurves")->setChecked(false);
    control<QPushButton>(*w, "Cancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().ExportMenuSettings, before);

    // OK: the curves entry is hidden and the results entry marked quick.
    choose("MNUExportSetting");
    EXPECT_TRUE(control<QCheckBox>(*w, "ShowCurves")->isChecked());
    control<QCheckBox>(*w, "ShowCurves")->setChecked(false);
    control<QCheckBox>(*w, "FastResult")->setChecked(true);
    control<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(app->project().ExportMenuSettings.ShowCurves, 0);
    EXPECT_EQ(app->project().ExportMenuSettings.FastResult, 1);
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUFileExportKurvs"))->isVisible());
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUExportExcel"))->isChecked());

    // One single entry of the results.
    choose("MNUExportSetting");
    control<QComboBox>(*w, "OneExport_Combo")->setCurrentIndex(3);
    control<QPushButton>(*w, "Ok")->click();
    QAction* single = menuItem(app->mainWindow(), QStringLiteral("MNUFileExport_M"));
    EXPECT_TRUE(single->isVisible());
    EXPECT_EQ(single->text(), app->settings().Language().Strings(7273));
    // A new project brings back the defaults.
    choose("MNUFile_new1");
    EXPECT_EQ(app->project().ExportMenuSettings, ExportMenuSettingsRecord());
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

class VariableTableWiring : public testing::WiredProgram {
protected:
    // The head of table column `column` as the grid shows it, the bar scrolled to show it.
    static QString columnHead(VariableTableWindow& w, int column)
    {
        auto* hs = control<QScrollBar>(w, QStringLiteral("HS"));
        hs->setValue(std::min(column, hs->maximum()));
        return control<QLabel>(w, QStringLiteral("L%1_0").arg(column - hs->value() + 2))->text();
    }
    // A cell of the file or the grid as a number, whichever decimal sign it has.
    static double number(QString text) { return text.replace(u',', u'.').trimmed().toDouble(); }
};

TEST_F(VariableTableWiring, TheTableOfTheLatestCalculationIsShownAndWrittenToItsFile)
{
    choose("MNUFile_new1");
    ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
    VariableTableWindow* w = app->variableTable().window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QFile::remove(w->filePath());
    control<QPushButton>(*w, "File")->click();
    QFile file(w->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GT(lines.size(), 4);  // header, a class beyond each end, the end
    // One line for each class of the climate and one beyond it at each end.
    const int lowest = app->runTables().Kv_MinTempClass(0), highest = app->runTables().Kv_MaxTempClass(0);
    EXPECT_EQ(lines.size(), 1 + (std::min(100, highest + 1) - std::max(-100, lowest - 1) + 1) + 1);
    EXPECT_EQ(lines[0].count('\t'), 41);
    // The grid starts at the climate's first class, the file one class below it.
    const double below = number(QString::fromLatin1(lines[1].split('\t').at(0)));
    const double first = number(QString::fromLatin1(lines[2].split('\t').at(0)));
    EXPECT_DOUBLE_EQ(first - below, 0.5);
    EXPECT_DOUBLE_EQ(number(control<QLabel>(*w, "L1_1")->text()), first);
    EXPECT_DOUBLE_EQ(number(control<QLabel>(*w, "L1_4")->text()), first + 1.5);
    EXPECT_EQ(control<QScrollBar>(*w, "VS")->value(), int(std::lround(first * 2)));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The file goes to the program's own work folder, beside its other scratch files.
    EXPECT_EQ(QFileInfo(w->filePath()).absolutePath(), QFileInfo(app->settings().environment().tempFolder).absoluteFilePath());
    testing::SaveScreenshot(*w, QStringLiteral("variable_table"));
    control<QPushButton>(*w, "OK")->click();
    EXPECT_FALSE(w->isVisible());
}

// The grid shows four classes and six table columns: the bars reach classes 46 to 49 (23 to 24.5 °C) and
// columns 35 to 40 at their ends, and each label holds the table's figure of its class and column.
TEST_F(VariableTableWiring, TheGridShowsFourClassesAndSixColumnsWhereTheBarsStand)
{
    choose("MNUFile_new1");
    app->calculate();
    ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
    VariableTableWindow* w = app->variableTable().window();
    ASSERT_NE(w, nullptr);
    auto* hs = control<QScrollBar>(*w, "HS");
    auto* vs = control<QScrollBar>(*w, "VS");
    EXPECT_EQ(hs->minimum(), 1);
    EXPECT_EQ(hs->maximum(), 35);
    EXPECT_EQ(vs->maximum(), 46);
    EXPECT_LE(vs->minimum(), -50);
    EXPECT_EQ(control<QLabel>(*w, "L1_0")->text(), app->settings().Language().Strings(811));
    vs->setValue(vs->maximum());
    hs->setValue(hs->maximum());
    EXPECT_EQ(control<QLabel>(*w, "L1_1")->text(), QStringLiteral(" 23"));
    EXPECT_EQ(control<QLabel>(*w, "L1_4")->text(), QStringLiteral(" 24.5"));
    const ClassVariableTable table{&app->runTables().dayCourse.Pv_ClassValueText, &app->runTables().Pv_ClassValue};
    // The columns the calculation fills: 3 and 4 of the case heat balance, 7 of the climate system.
    for (const auto& [column, klass] : {std::pair{3, 0}, std::pair{4, -10}, std::pair{7, 20}}) {
        SCOPED_TRACE(column);
        hs->setValue(column);
        vs->setValue(klass);
        EXPECT_EQ(control<QLabel>(*w, "L2_0")->text(), (*table.names)(column));
        EXPECT_EQ(control<QLabel>(*w, "L1_2")->text(), PlainNumber((klass + 1) / 2.0));
        EXPECT_EQ(control<QLabel>(*w, "L2_2")->text(), PlainNumber((*table.values)(klass + 1, column)));
        EXPECT_EQ(control<QLabel>(*w, "L7_4")->text(), PlainNumber((*table.values)(klass + 3, column + 5)));
    }
    control<QPushButton>(*w, "OK")->click();
}

// The labels of the day course's columns are those of the language of the latest calculation, as the
// other columns' are: after a switch of language the next calculation labels them anew.
TEST_F(VariableTableWiring, TheDayCourseColumnsAreLabelledInTheLanguageOfTheLatestCalculation)
{
    const std::array<std::pair<int, int>, 9> labelled{{{7, 456}, {8, 451}, {9, 457}, {10, 458}, {16, 451},
                                                        {17, 1332}, {18, 453}, {19, 1333}, {20, 1334}}};
    for (const char* language : {"SVENSKA", "ENGLISH", "SVENSKA"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        app->mainWindow().MDIForm_Activate();
        choose("MNUFile_new1");
        app->calculate();
        ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
        VariableTableWindow* w = app->variableTable().window();
        ASSERT_NE(w, nullptr);
        for (const auto& [column, text] : labelled) {
            SCOPED_TRACE(column);
            EXPECT_EQ(columnHead(*w, column), app->settings().Language().Strings(text));
        }
        // The free heat's columns follow the language too.
        EXPECT_EQ(columnHead(*w, 5), app->settings().Language().Strings(1177));
        control<QPushButton>(*w, "OK")->click();
    }
}

// The calculation names the columns in its language; a change of language afterwards names them in the
// new one, in the grid and in the file, before any further calculation.
TEST_F(VariableTableWiring, AChangeOfLanguageNamesTheColumnsOfTheLatestCalculationAnew)
{
    QString swedishFile = QStringLiteral("Svenska.cod"), englishFile = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedishFile), 2);
    choose("MNUFile_new1");
    app->calculate();
    const Texts& texts = app->settings().Language();
    const QString swedish = texts.Strings(1177);
    ASSERT_EQ(app->settings().switchLanguage(englishFile), 2);
    ASSERT_NE(texts.Strings(1177), swedish);
    ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
    VariableTableWindow* w = app->variableTable().window();
    ASSERT_NE(w, nullptr);
    const struct {
        int column, text;
    } columns[] = {{1, 1176}, {2, 1176}, {3, 1309}, {4, 1310}, {5, 1177}, {6, 1178}, {30, 1318}, {31, 1319}, {32, 1320}};
    for (const auto& c : columns)
        EXPECT_EQ(columnHead(*w, c.column), texts.Strings(c.text)) << c.column;
    control<QPushButton>(*w, "File")->click();
    QFile file(w->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString head = QString::fromLatin1(file.readLine());
    EXPECT_TRUE(head.contains(texts.Strings(1177))) << head.toStdString();
    EXPECT_FALSE(head.contains(swedish)) << head.toStdString();
    control<QPushButton>(*w, "OK")->click();
}

// The main window stays usable while the table is open, the language can be changed meanwhile: the grid's
// heads follow at once, without a scroll.
TEST_F(VariableTableWiring, TheOpenGridFollowsAChangeOfLanguage)
{
    QString swedishFile = QStringLiteral("Svenska.cod"), englishFile = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedishFile), 2);
    choose("MNUFile_new1");
    app->calculate();
    ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
    VariableTableWindow* w = app->variableTable().window();
    ASSERT_NE(w, nullptr);
    const Texts& texts = app->settings().Language();
    ASSERT_EQ(control<QScrollBar>(*w, "HS")->value(), 1);
    EXPECT_EQ(control<QLabel>(*w, "L1_0")->text(), texts.Strings(811));
    EXPECT_EQ(control<QLabel>(*w, "L6_0")->text(), texts.Strings(1177));
    const QString swedish = texts.Strings(1177);
    ASSERT_EQ(app->settings().switchLanguage(englishFile), 2);
    ASSERT_NE(texts.Strings(1177), swedish);
    EXPECT_EQ(control<QLabel>(*w, "L1_0")->text(), texts.Strings(811));
    EXPECT_EQ(control<QLabel>(*w, "L6_0")->text(), texts.Strings(1177));
    EXPECT_EQ(control<QPushButton>(*w, "File")->text(), texts.Strings(801));
    control<QPushButton>(*w, "OK")->click();
}

// The main window stays usable while the table is open: a calculation made meanwhile shows at the next
// scroll of the grid.
TEST_F(VariableTableWiring, AScrollShowsTheTableOfACalculationMadeWhileItWasOpen)
{
    choose("MNUFile_new1");
    app->calculate();
    ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
    VariableTableWindow* w = app->variableTable().window();
    ASSERT_NE(w, nullptr);
    auto* vs = control<QScrollBar>(*w, "VS");
    auto* hs = control<QScrollBar>(*w, "HS");
    const int first = std::max(-100, int(app->runTables().Kv_MinTempClass(0)));
    // Every label of the grid, and what the table holds for it where the bars stand.
    const auto shown = [&] {
        QStringList cells;
        for (int r = 1; r <= 4; ++r)
            for (int k = 2; k <= 7; ++k)
                cells << control<QLabel>(*w, QStringLiteral("L%1_%2").arg(k).arg(r))->text();
        return cells;
    };
    const auto held = [&] {
        QStringList cells;
        for (int r = 1; r <= 4; ++r)
            for (int k = 2; k <= 7; ++k)
                cells << PlainNumber(double(app->runTables().Pv_ClassValue(vs->value() + r - 1, hs->value() + k - 2)));
        return cells;
    };
    ASSERT_EQ(vs->value(), first);
    // Where in the grid's reach better-insulated walls change the table: found with a calculation of
    // them, then the walls put back.
    const auto table = [&] {
        std::vector<float> v;
        for (int c = first; c <= 49; ++c)
            for (int j = 1; j <= 40; ++j)
                v.push_back(app->runTables().Pv_ClassValue(c, j));
        return v;
    };
    const std::vector<float> start = table();
    const auto walls = [&](float factor) {
        for (int q = 0; q <= 3; ++q)
            app->project().building.Kr_Wall(q, 2) *= factor;
        app->calculate();
    };
    walls(3.0f);
    const std::vector<float> changed = table();
    walls(1.0f / 3.0f);
    const auto at = std::mismatch(start.begin(), start.end(), changed.begin()).first - start.begin();
    ASSERT_LT(std::size_t(at), start.size());
    const int klass = first + int(at) / 40, column = 1 + int(at) % 40;
    vs->setValue(std::min(klass, vs->maximum()));
    hs->setValue(std::min(column, hs->maximum()));
    const QStringList before = shown();
    ASSERT_EQ(before, held());
    walls(3.0f);
    ASSERT_NE(held(), before);
    EXPECT_EQ(shown(), before);
    vs->setValue(vs->value() > vs->minimum() ? vs->value() - 1 : vs->value() + 1);
    EXPECT_EQ(shown(), held());
}

}  // namespace
}  // namespace kr7
