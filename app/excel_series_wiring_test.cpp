#include "app/wiring_fixture.h"

#include "app/heat_pump_fixture.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/testing/disk_full.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/envelope_um.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "model/project/project_model.h"
#include "output/excel/excel_message_texts.h"
#include "output/excel/excel_windows.h"
#include "output/office/workbook.h"
#include "output/office/zip_archive.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include <iostream>

namespace kr7 {
namespace {

class ExcelSeriesWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
        app->settings().ExcelExportVersion = 2;
    }
    QString book() const { return QDir(root.path()).filePath(QStringLiteral("serie/Serie.xlsx")); }

    // The user's own work in the workbook: a formula over the first run's figures in a cell of a look of
    // its own (the look of cell D7, a number format), in a row below the runs.
    void addUsersFormula()
    {
        office::ZipReader zip;
        ASSERT_TRUE(zip.open(testing::fileBytes(book())));
        std::vector<office::ZipPart> parts;
        for (const QString& name : zip.names()) {
            QByteArray bytes = zip.read(name).value_or(QByteArray());
            if (name == u"xl/worksheets/sheet1.xml") {
                const QByteArray look = styleOf(bytes, "D7");
                ASSERT_FALSE(look.isEmpty());
                userCell_ = "<c r=\"A90\" s=\"" + look + "\"><f>D7*2</f><v>0</v></c>";
                const qsizetype end = bytes.indexOf("</sheetData>");
                ASSERT_GT(end, 0);
                bytes.insert(end, "<row r=\"90\">" + userCell_ + "</row>");
            }
            parts.push_back({name, bytes});
        }
        const std::optional<QByteArray> zipped = office::MakeZip(parts);
        ASSERT_TRUE(zipped.has_value());
        ASSERT_TRUE(testing::putFileBytes(book(), *zipped));
    }
    static QByteArray styleOf(const QByteArray& sheet, const char* cell)
    {
        const qsizetype at = sheet.indexOf(QByteArray("<c r=\"") + cell + "\"");
        if (at < 0)
            return {};
        const qsizetype s = sheet.indexOf("s=\"", at);
        const qsizetype close = sheet.indexOf('>', at);
        if (s < 0 || s > close)
            return {};
        return sheet.mid(s + 3, sheet.indexOf('"', s + 3) - s - 3);
    }
    QByteArray sheetXml() const
    {
        office::ZipReader zip;
        EXPECT_TRUE(zip.open(testing::fileBytes(book())));
        return zip.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray());
    }
    QByteArray userCell_;
};

TEST_F(ExcelSeriesWiring, ASecondRunAfterAChangedInputAddsTheNextColumnAndKeepsTheUsersFormulaAndLook)
{
    choose("MNUExportExcel");
    CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
    ASSERT_NE(w, nullptr);
    control<QCheckBox>(*w, "MakeExcelSheet")->setChecked(true);
    auto* name = control<QLineEdit>(*w, "Exceldok_namn");
    name->setText(book());
    emit name->editingFinished();
    control<QLineEdit>(*w, "KörningsID_Text")->setText(QStringLiteral("Grund"));
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    control<QPushButton>(*w, "StartExcelDoc_Command")->click();
    ASSERT_EQ(app->excelWindows().current().Act_NrOfRun, 1);
    const std::optional<office::Workbook> first = office::ReadXlsx(book());
    ASSERT_TRUE(first.has_value());
    const double before = first->sheets()[0].number(7, 4).value_or(-1);
    EXPECT_GT(before, 0);

    addUsersFormula();

    // A colder wall: more radiator heat in the second run.
    app->project().building.Kr_Wall(0, 2) *= 3;
    app->calculate();
    prompt.clear();
    choose("MNUExportExcel");
    ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->isVisible());
    control<QPushButton>(*confirm, "Ok")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->excelWindows().current().Act_NrOfRun, 2);
    EXPECT_EQ(app->excelWindows().current().NextFreeColumn, 9);

    const std::optional<office::Workbook> second = office::ReadXlsx(book());
    ASSERT_TRUE(second.has_value());
    const office::Sheet& sheet = second->sheets()[0];
    EXPECT_EQ(sheet.text(2, 6), QStringLiteral("Grund"));
    EXPECT_EQ(sheet.number(7, 4), before);  // the first run stays
    ASSERT_TRUE(sheet.number(7, 8).has_value());
    EXPECT_GT(*sheet.number(7, 8), before);
    // The user's formula with its look is still there.
    EXPECT_TRUE(sheetXml().contains(userCell_)) << sheetXml().toStdString();
}

TEST_F(ExcelSeriesWiring, ThePreviewShowsTheGridOfOneRunAndStartsAtItsFirstRowAtEveryOpening)
{
    choose("MNUExportExcel");
    CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
    ASSERT_NE(w, nullptr);
    w->resize(900, 400);
    QAction* preview = w->findChild<QAction*>(QStringLiteral("MNUClosePreVeiw"));
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    auto* grid = control<QTableWidget>(*w, "Test_PB");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(preview->text(), app->settings().Language().Strings(7685));
    // A run in a column: its rows down, its description, value and unit columns across.
    const ExcelResults_Class& e = *w->EE();
    EXPECT_EQ(grid->rowCount(), CountRows(e));
    EXPECT_EQ(grid->columnCount(), CountCols(e, 1));
    auto* bar = grid->findChild<QScrollBar*>(QStringLiteral("VScroll"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(3);
    EXPECT_EQ(grid->rowAt(0), 3);  // the fourth row at the top
    preview->trigger();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(preview->text(), app->settings().Language().Strings(7684));
    preview->trigger();
    EXPECT_EQ(bar->value(), 0);

    // A run in a row: the grid is exchanged.
    preview->trigger();
    control<QRadioButton>(*w, "Orientation_1")->setChecked(true);
    preview->trigger();
    EXPECT_EQ(grid->rowCount(), CountCols(*w->EE(), 1));
    EXPECT_EQ(grid->columnCount(), CountRows(*w->EE()));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    preview->trigger();
    control<QPushButton>(*w, "Cancel")->click();
}

// The numbering of the export window's boxes, the explanation, the coupled files and Cancel.
TEST_F(ExcelSeriesWiring, TheExportWindowNumbersItsBoxesAndCouplesItsFiles)
{
    choose("MNUExportExcel");
    CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
    ASSERT_NE(w, nullptr);
    auto order = [&](const char* name) { return control<QLineEdit>(*w, name)->text(); };

    // Auto off, items numbered 1 and 3: the next ticked item gets 4.
    control<QCheckBox>(*w, "OrdAuto_1")->setChecked(false);
    for (int i = 0; i < 20; ++i)
        control<QCheckBox>(*w, QStringLiteral("Group_1_%1").arg(i))->setChecked(false);
    control<QCheckBox>(*w, "Group_1_0")->setChecked(true);
    control<QCheckBox>(*w, "Group_1_1")->setChecked(true);
    control<QCheckBox>(*w, "Group_1_2")->setChecked(true);
    control<QCheckBox>(*w, "Group_1_1")->setChecked(false);
    EXPECT_EQ(order("Order_1_2"), QStringLiteral("2"));
    control<QLineEdit>(*w, "Order_1_2")->setText(QStringLiteral("3"));
    w->EE()->setSub(1, 2, 3);
    control<QCheckBox>(*w, "Group_1_5")->setChecked(true);
    EXPECT_EQ(order("Order_1_5"), QStringLiteral("4"));
    EXPECT_EQ(w->EE()->sub(1, 5), 4);

    // Ticking all on the building tab with Auto on numbers them 1 and 2.
    auto* tabs = control<QTabWidget>(*w, "Selection_Tabs");
    tabs->setCurrentIndex(5);
    for (int i = 0; i < 2; ++i)
        control<QCheckBox>(*w, QStringLiteral("Group_6_%1").arg(i))->setChecked(false);
    control<QPushButton>(*w, "SettAllInTab_0")->click();
    EXPECT_EQ(order("Order_6_0"), QStringLiteral("1"));
    EXPECT_EQ(order("Order_6_1"), QStringLiteral("2"));

    // The top level: only the building parameters (1), then the energy need gets 2.
    for (int i = 0; i < 6; ++i)
        control<QCheckBox>(*w, QStringLiteral("Group_%1").arg(i))->setChecked(false);
    control<QCheckBox>(*w, "Group_5")->setChecked(true);
    EXPECT_EQ(order("Order_5"), QStringLiteral("1"));
    control<QCheckBox>(*w, "Group_0")->setChecked(true);
    EXPECT_EQ(order("Order_0"), QStringLiteral("2"));
    EXPECT_EQ(w->EE()->topOrder(0), 2);

    // The explanation follows the day-and-night and the new-workbook boxes.
    control<QCheckBox>(*w, "KeepExcelOpen")->setChecked(false);
    control<QCheckBox>(*w, "DayAndNightValue")->setChecked(true);
    const Texts& t = app->settings().Language();
    EXPECT_EQ(control<QLabel>(*w, "Label1")->text(), t.Strings(7687) + t.Strings(7689) + t.Strings(7688));
    control<QCheckBox>(*w, "KeepExcelOpen")->setChecked(true);
    EXPECT_EQ(control<QLabel>(*w, "Label1")->text(), t.Strings(7686) + t.Strings(7689) + QStringLiteral("!"));

    // The project file and the workbook share one folder.
    control<QCheckBox>(*w, "MakeExcelSheet")->setChecked(true);
    auto* project = control<QLineEdit>(*w, "KR7Fil_Text");
    auto* workbook = control<QLineEdit>(*w, "Exceldok_namn");
    workbook->setText(QStringLiteral("C:\\x\\res.xls"));
    emit workbook->editingFinished();
    project->setText(QStringLiteral("D:\\p\\a.kr7"));
    emit project->editingFinished();
    EXPECT_EQ(workbook->text(), QStringLiteral("D:\\p\\res.xls"));
    prompt.file(QStringLiteral("E:\\q\\r.xls"));
    control<QPushButton>(*w, "GetFile_Command_1")->click();
    EXPECT_EQ(project->text(), QStringLiteral("E:\\q\\a.kr7"));
    control<QPushButton>(*w, "Ok")->click();
    EXPECT_FALSE(w->isVisible());

    // At the next opening the Auto boxes are ticked and the losses are written "as the others";
    // changing only the orientation, Cancel asks nothing.
    prompt.clear();
    choose("MNUExportExcel");
    EXPECT_TRUE(control<QCheckBox>(*w, "OrdAuto_1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(*w, "Option_4_0")->isChecked());
    control<QRadioButton>(*w, "Orientation_1")->setChecked(true);
    control<QPushButton>(*w, "Cancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(prompt.shown().empty());
}

// The figures of a series in the workbook, checked by hand against what the run left, at two floor
// areas: the office with 20 m² of solar collectors first in its heat supply, at 600 and 2400 m².
class ExcelSeriesFigures : public testing::WiredProgram {
protected:
    ExcelSeriesFigures() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    QString book() const { return QDir(root.path()).filePath(QStringLiteral("serie/Figurer.xlsx")); }

    // The sheet row below the series header whose description is this, the n-th such row (the energy
    // and the power group share their row texts).
    static int rowOf(const office::Sheet& sheet, const QString& text, int n = 1)
    {
        for (int r = 4; r < 400; ++r)
            if (sheet.text(r, 1) == text && --n == 0)
                return r;
        return -1;
    }
};

TEST_F(ExcelSeriesFigures, EveryGroupsFiguresArePerM2OfFloorOrTheBuildingsAsTheHandCalculationGivesThem)
{
    for (float A : {600.0f, 2400.0f}) {
        const std::string at = std::to_string(int(A)) + " m²";
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), A / app->project().building.Kr_Totalyta));
        const QString path = QDir(root.path()).filePath(QStringLiteral("figurer.kr7"));
        app->saveProjectTo(path);
        ASSERT_TRUE(app->openChosenProject(path)) << prompt.messages().join(u'|').toStdString();
        ASSERT_NEAR(app->project().building.Kr_Totalyta, A, 0.01);
        ASSERT_EQ(kr7::testing::PutSolarCollectorFirst(*app, 20), 1);
        app->calculate();
        app->settings().ExcelExportVersion = 2;
        QFile::remove(book());

        // Run 1 for the whole building, from the export window of the Excel entry.
        choose("MNUExportExcel");
        CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
        ASSERT_NE(w, nullptr);
        control<QCheckBox>(*w, "MakeExcelSheet")->setChecked(true);
        control<QRadioButton>(*w, "SortOption_0")->setChecked(true);
        auto* name = control<QLineEdit>(*w, "Exceldok_namn");
        name->setText(book());
        emit name->editingFinished();
        control<QLineEdit>(*w, "KörningsID_Text")->setText(QStringLiteral("Byggnaden"));
        prompt.answer(Answer::Yes).answer(Answer::Yes);
        control<QPushButton>(*w, "StartExcelDoc_Command")->click();
        ASSERT_EQ(app->excelWindows().current().Act_NrOfRun, 1) << at;

        // Run 2 per m² of floor, through the confirmation window of the next Excel command; the run
        // takes the selection as it stands.
        app->excelWindows().current().TotalOrPerM2 = 1;
        prompt.clear();
        choose("MNUExportExcel");
        ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
        ASSERT_TRUE(confirm && confirm->isVisible()) << at;
        control<QPushButton>(*confirm, "Ok")->click();
        ASSERT_EQ(app->excelWindows().current().Act_NrOfRun, 2) << at;
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();

        const std::optional<office::Workbook> read = office::ReadXlsx(book());
        ASSERT_TRUE(read.has_value()) << at;
        const office::Sheet& sheet = read->sheets()[0];
        // The project copy takes the project file's name in the workbook's folder.
        EXPECT_EQ(sheet.text(1, 6), QStringLiteral("PROJ_2.KR7"));

        const ResultatClass& R = app->resultSets().CalcResult;
        const Primärenergi& heat = *app->heatModel();
        const BBR24_Class& bbr = app->projectSections().CurrentBBR24;
        // The collectors' own heat. The shipped collector covers hot water only and is booked as
        // delivering what it was asked for, so here the demand put to it is the same figure.
        EXPECT_FLOAT_EQ(heat.Combined(10, 0, 0, 1), heat.Combined(10, 0, 0, 2)) << at;
        struct Check {
            const char* row;
            int nth;
            double perM2;     // by hand, per m² of floor: kWh/m² (energies) or W/m² (powers)
            double building;  // by hand, for the building: kWh or kW
            const char* unit; // the unit column of run 1 (the building's)
        };
        const double a = A;
        const Check checks[] = {
            {"Radiatorvärmne", 1, R.HeatRad()->Ene(0) / 1000.0, R.HeatRad()->Ene(0) * a / 1000.0, "[kWh/år]"},
            {"Solfångarvärme", 1, heat.Combined(10, 0, 0, 2) / 1000.0, heat.Combined(10, 0, 0, 2) * a / 1000.0, "[kWh/år]"},
            {"Total El", 1, R.ElTotal()->Ene(0) / 1000.0, R.ElTotal()->Ene(0) * a / 1000.0, "[kWh/år]"},
            {"Radiatorvärmne", 2, R.HeatRad()->Maxeff(0), R.HeatRad()->Maxeff(0) * a / 1000.0, "[kW]"},
            {"Värme Totalt", 2, R.TotalHeat()->Maxeff(0), R.TotalHeat()->Maxeff(0) * a / 1000.0, "[kW]"},
            {"Prod.Värme totalt", 1, heat.Combined(0, 0, 0, 2) / 1000.0, heat.Combined(0, 0, 0, 2) * a / 1000.0, "[kWh/år]"},
            {"Köpt.Värme totalt", 1, heat.Combined(0, 0, 0, 3) / 1000.0, heat.Combined(0, 0, 0, 3) * a / 1000.0, "[kWh/år]"},
            {"Prod.Värme-Solfångare totalt", 1, heat.Combined(10, 0, 0, 2) / 1000.0, heat.Combined(10, 0, 0, 2) * a / 1000.0, "[kWh/år]"},
            {"Transmission", 1, R.Transmission(1, 0)->Ene(0) / 1000.0, R.Transmission(1, 0)->Ene(0) * a / 1000.0, "[kWh/år]"},
            {"Ventilation", 1, R.Vent(1)->Ene(0) / 1000.0, R.Vent(1)->Ene(0) * a / 1000.0, "[kWh/år]"},
            {"Värme", 1, BBR24_Class::read(bbr.Värme), BBR24_Class::read(bbr.Värme) * a, "[kWh/år]"},
            {"Specifik energianv.", 1, BBR24_Class::read(bbr.SpecifikEnergi), BBR24_Class::read(bbr.SpecifikEnergi) * a, "[kWh/år]"},
        };
        for (const Check& c : checks) {
            const int r = rowOf(sheet, QString::fromUtf8(c.row), c.nth);
            ASSERT_GT(r, 0) << at << ' ' << c.row;
            const double building = sheet.number(r, 4).value_or(-1);
            const double perM2 = sheet.number(r, 8).value_or(-1);
            EXPECT_EQ(sheet.text(r, 5), QString::fromUtf8(c.unit)) << at << ' ' << c.row;
            EXPECT_GT(c.perM2, 0) << at << ' ' << c.row;
            // The cells hold the figures rounded as the sheet shows them: one decimal for the building,
            // two per m².
            EXPECT_NEAR(building, c.building, 0.05 + 1e-6 * c.building) << at << ' ' << c.row;
            EXPECT_NEAR(perM2, c.perM2, 0.005 + 1e-6 * c.perM2) << at << ' ' << c.row;
            std::cout << "[hand " << at << "] " << c.row << " #" << c.nth << ": building " << building << " / "
                      << c.building << " = " << building / c.building << ", per m2 " << perM2 << " / " << c.perM2
                      << " = " << perM2 / c.perM2 << "\n";
        }
        // The chillers' electricity of the specific-energy group is the check's, three times over, and its
        // row says so.
        for (const auto& [name, q] : {std::pair{"El Kylmasin vattenkrets", R.CoolMachWaterEl()}, std::pair{"El Kylmasin batteri", R.CoolMachEl()}}) {
            const QString text = QString::fromUtf8(name) + QStringLiteral(" (") + app->settings().Language().Strings(ExcelChillerWeightText) + u')';
            const int r = rowOf(sheet, text);
            ASSERT_GT(r, 0) << at << ' ' << name;
            const double hand = 3.0 * (double(q->Ene(1)) + q->Ene(2)) / 1000.0;
            ASSERT_GT(hand, 0.1) << at << ' ' << name;
            EXPECT_NEAR(sheet.number(r, 8).value_or(-1), hand, 0.005 + 1e-6 * hand) << at << ' ' << name;
            EXPECT_NEAR(sheet.number(r, 4).value_or(-1), hand * a, 0.05 + 1e-6 * hand * a) << at << ' ' << name;
            std::cout << "[hand " << at << "] " << name << " weighted: per m2 " << *sheet.number(r, 8) << " / " << hand
                      << " = " << *sheet.number(r, 8) / hand << ", building " << *sheet.number(r, 4) << " / "
                      << hand * a << "\n";
        }
        const int um = rowOf(sheet, QStringLiteral("Um"));
        ASSERT_GT(um, 0) << at;
        const double hand = CalcBridgeUA(app->project(), prompt);
        EXPECT_NEAR(sheet.number(um, 4).value_or(-1), hand, 5e-4) << at;
        EXPECT_NEAR(sheet.number(um, 8).value_or(-1), hand, 5e-4) << at;
        EXPECT_EQ(sheet.text(um, 5), QStringLiteral("[W/m²,°C]"));
        std::cout << "[hand " << at << "] Um: " << *sheet.number(um, 4) << " / " << hand << " W/m2K\n";
        if (const QString keep = qEnvironmentVariable("KR7_KEEP_WORKBOOKS"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(QDir(keep).filePath(QStringLiteral("serie_%1.xlsx").arg(int(A))));
            QFile::copy(book(), QDir(keep).filePath(QStringLiteral("serie_%1.xlsx").arg(int(A))));
        }
        // The user ends the series through the confirmation window, so that the next area starts anew.
        choose("MNUExportExcel");
        control<QCheckBox>(*confirm, "ThisFunctionStop")->setChecked(true);
        control<QPushButton>(*confirm, "Ok")->click();
        ASSERT_EQ(app->excelWindows().current().MakeExcelSheet, 0);
    }
}

// The two windows of a series as the user meets them from the Excel entry, in both languages: the
// export window with its series buttons, then, once a run is written, the confirmation window with
// the next copy's name. Each fits a 1366 x 768 screen and shows no text of the other language.
TEST_F(ExcelSeriesFigures, TheSeriesWindowsInBothLanguages)
{
    choose("MNUFile_new1");
    app->settings().ExcelExportVersion = 2;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2) << file;
        QFile::remove(book());
        choose("MNUExportExcel");
        CopyToExcelForm* w = app->excelWindows().exportFormIfMade();
        ASSERT_TRUE(w && w->isVisible()) << file;
        control<QCheckBox>(*w, "MakeExcelSheet")->setChecked(true);
        auto* start = control<QPushButton>(*w, "StartExcelDoc_Command");
        EXPECT_TRUE(start->isVisible()) << file;
        EXPECT_TRUE(control<QPushButton>(*w, "AddExcelDoc_Command")->isVisible()) << file;
        auto* name = control<QLineEdit>(*w, "Exceldok_namn");
        name->setText(book());
        emit name->editingFinished();
        w->resize(w->sizeHint());
        EXPECT_LE(w->width(), 1366) << file;
        EXPECT_LE(w->height(), 740) << file;
        QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("series_export_%1").arg(language.left(2)));
        prompt.answer(Answer::Yes).answer(Answer::Yes);
        start->click();
        ASSERT_EQ(app->excelWindows().current().Act_NrOfRun, 1) << file;

        prompt.clear();
        choose("MNUExportExcel");
        ConfirmCopyToExcelForm* confirm = app->excelWindows().confirmFormIfMade();
        ASSERT_TRUE(confirm && confirm->isVisible()) << file;
        EXPECT_LE(confirm->sizeHint().width(), 1366) << file;
        EXPECT_LE(confirm->sizeHint().height(), 740) << file;
        unbound = testing::UnboundTexts(*confirm, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*confirm, QStringLiteral("series_confirm_%1").arg(language.left(2)));
        control<QCheckBox>(*confirm, "ThisFunctionStop")->setChecked(true);
        control<QPushButton>(*confirm, "Ok")->click();
        ASSERT_EQ(app->excelWindows().current().MakeExcelSheet, 0) << file;
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace kr7
