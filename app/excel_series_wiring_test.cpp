#include "app/wiring_fixture.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/testing/disk_full.h"
#include "model/project/project_model.h"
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

}  // namespace
}  // namespace kr7
