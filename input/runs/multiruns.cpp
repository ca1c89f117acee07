#include "input/runs/multiruns.h"

#include "input/runs/cells_to_sheet.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/background_run.h"
#include "core/ui/form_translation.h"
#include "core/ui/run_wait.h"
#include "model/project/project_model.h"
#include "output/office/workbook.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum MultiText {
    CaptionText = 5659,
    MultiStopText = 5131,
    WorkbookText = 5660,
    CreateText = 5661,
    StartText = 5662,
    EndText = 5663,
    RunText = 5664,
    TotalText = 5665,
    DayText = 5666,
    NightText = 5667,
    HeatFileText = 6513,
    CannotReadText = 5669,
    NoSheetText = 5670,
    NoColumnText = 5671,
    BadCellText = 5672,
    NotCalculatedText = 5673,
    CannotWriteText = 5674,
    CloseText = 5675,
    BadRoomCountText = 2477,
    // What a command did, told when it is done: the workbook is where the user looks next.
    WrittenText = 8898,
    RunDoneText = 8899,
};

// The output sheets' label column.
constexpr double OutputLabelWidth = 15;

// The input sheet's label column right-aligned and its value column centred, both at the top of their
// rows (the spreadsheet's alignment codes 4, 3 and 1), and each as wide as the longest value it holds
// once the cells are written: `whole` is the sheet as it will be.
void FormatInputColumns(office::Sheet& cells, const office::Sheet& whole)
{
    const std::pair<int, office::HorizontalAlignment> columns[] = {{1, office::HorizontalAlignment::Right},
                                                                  {2, office::HorizontalAlignment::Center}};
    for (const auto& [column, horizontal] : columns) {
        cells.setColumnWidth(column, whole.fittingColumnWidth(column));
        office::CellStyle look;
        look.horizontal = horizontal;
        look.vertical = office::VerticalAlignment::Top;
        cells.setColumnStyle(column, look);
        for (const auto& [where, value] : cells.cells())
            if (where.second == column)
                cells.setAlignment(where.first, column, horizontal, look.vertical);
    }
}

}  // namespace

Multiruns::Multiruns(MultirunsContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("Multiruns"));
    setProperty("Tag", int(CaptionText));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), WorkbookText), 0, 0);
    Text1 = Named(new QLineEdit(c_.defaultWorkbook, this), QStringLiteral("Text1"));
    Text1->setMinimumWidth(420);
    grid->addWidget(Text1, 0, 1, 1, 3);
    auto* create = Named(new QPushButton(this), QStringLiteral("Command1"), CreateText);
    grid->addWidget(create, 0, 4);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), StartText), 1, 0);
    Text2 = Named(new QLineEdit(QStringLiteral("B"), this), QStringLiteral("Text2"));
    Text2->setMaximumWidth(60);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), EndText), 2, 0);
    Text3 = Named(new QLineEdit(QStringLiteral("B"), this), QStringLiteral("Text3"));
    Text3->setMaximumWidth(60);
    grid->addWidget(Text3, 2, 1);
    auto* checks = new QHBoxLayout;
    const int checkTexts[] = {TotalText, DayText, NightText};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = Named(new QCheckBox(this), QStringLiteral("Check1_%1").arg(i), checkTexts[i]);
        checks->addWidget(Check1[i]);
    }
    checks->addStretch(1);
    grid->addLayout(checks, 3, 0, 1, 4);
    auto* run = Named(new QPushButton(this), QStringLiteral("Command2"), RunText);
    grid->addWidget(run, 3, 4);
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = Named(new QPushButton(this), QStringLiteral("Close"), CloseText);
    buttons->addWidget(close);
    top->addLayout(buttons);
    connect(create, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(run, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, c_.texts);
}

void Multiruns::showEvent(QShowEvent* event)
{
    // The texts of the language chosen now.
    SetFormLanguageTexts(*this, c_.texts);
    QDialog::showEvent(event);
}

bool Multiruns::Command1_Click()
{
    const QString path = Text1->text().trimmed();
    const ProjectModel& project = c_.project();
    const multirun::Cells input = multirun::InputSheetCells(project, c_.dayType(), c_.texts);
    const multirun::Cells header = multirun::HeaderCells(c_.texts);
    QString error;
    bool written = false;
    if (!QFileInfo::exists(path)) {
        // A new workbook: the input sheet and the three output sheets.
        office::Workbook book;
        office::Sheet& inputSheet = book.addSheet(multirun::InputSheet);
        WriteCells(inputSheet, input);
        FormatInputColumns(inputSheet, inputSheet);
        book.addSheet(multirun::OutputTotalSheet);
        book.addSheet(multirun::OutputDaySheet);
        WriteCells(book.addSheet(multirun::OutputNightSheet), header);
        // The proposed place is the projects folder, which a fresh installation has not made yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        written = office::WriteXlsx(book, path, &error);
    } else {
        const std::optional<QStringList> names = office::SheetNames(path, &error);
        if (!names) {
            c_.prompt.message(c_.texts.Strings(CannotReadText).arg(path, error), Buttons::Ok, Icon::Exclamation);
            return false;
        }
        const multirun::SheetPlan plan = multirun::PlanTemplateSheets(*names);
        office::WorkbookChanges changes;
        changes.renames = plan.renames;
        changes.added = plan.added;
        office::Sheet inputSheet(multirun::InputSheet);
        WriteCells(inputSheet, input);
        // The columns are fitted to what the sheet will hold: the user's cells with the new ones over them.
        QString source = multirun::InputSheet;
        for (const auto& [from, to] : plan.renames)
            if (to == multirun::InputSheet)
                source = from;
        const std::optional<office::Workbook> book = office::ReadXlsx(path, &error);
        office::Sheet whole = book && book->sheet(source) ? *book->sheet(source) : office::Sheet();
        WriteCells(whole, input);
        FormatInputColumns(inputSheet, whole);
        office::Sheet last(multirun::OutputNightSheet);
        WriteCells(last, header);
        changes.cells << inputSheet << last;
        written = office::UpdateXlsx(path, changes, &error);
    }
    if (!written) {
        c_.prompt.message(c_.texts.Strings(CannotWriteText).arg(path, error), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    c_.prompt.message(c_.texts.Strings(WrittenText).arg(QDir::toNativeSeparators(path)), Buttons::Ok, Icon::Information);
    return true;
}

bool Multiruns::Command2_Click()
{
    const QString path = Text1->text().trimmed();
    QString error;
    const std::optional<office::Workbook> book = office::ReadXlsx(path, &error);
    if (!book) {
        c_.prompt.message(c_.texts.Strings(CannotReadText).arg(path, error), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    const office::Sheet* input = book->sheet(multirun::InputSheet);
    if (!input) {
        c_.prompt.message(c_.texts.Strings(NoSheetText).arg(multirun::InputSheet), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    multirun::RunRequest request;
    request.first = multirun::ColNr(Text2->text());
    request.last = multirun::ColNr(Text3->text());
    for (QLineEdit* box : {Text2, Text3})
        if (multirun::ColNr(box->text()) == 0) {
            c_.prompt.message(c_.texts.Strings(NoColumnText).arg(box->text()), Buttons::Ok, Icon::Exclamation);
            box->setFocus();
            return false;
        }
    // "Day" writes the day sheet, "Night" the night sheet and "Total" the whole day's.
    request.sheets[1] = Check1[1]->isChecked();
    request.sheets[2] = Check1[2]->isChecked();
    request.sheets[3] = Check1[0]->isChecked();
    request.units = c_.units();
    request.dayType = c_.dayType();
    // The output sheets must be there before anything is calculated.
    for (int kind = 1; kind <= 3; ++kind)
        if (request.sheets[std::size_t(kind)] && !book->sheet(multirun::OutputSheetName(kind))) {
            c_.prompt.message(c_.texts.Strings(NoSheetText).arg(multirun::OutputSheetName(kind)), Buttons::Ok, Icon::Exclamation);
            return false;
        }
    // The columns are calculated off the window thread; the modal wait shows the progress, offers the
    // stop and keeps the open project from changing under the run.
    std::vector<multirun::ColumnOutcome> outcomes;
    BackgroundRun run;
    RunWait wait(run, c_.texts, CaptionText, MultiStopText, this);
    const multirun::InputCell cell = [input](int row, int column) { return input->value(row, column); };
    run.start(
        [&] { outcomes = c_.run(request, cell, run.cancelFlag(), [&run](int percent) { run.report(percent); }); },
        [] {});
    wait.exec();

    QStringList told;
    office::WorkbookChanges changes;
    std::map<int, office::Sheet> sheets;
    QStringList noHeatFile;
    for (const multirun::ColumnOutcome& o : outcomes) {
        if (!o.readError.isEmpty()) {
            told << c_.texts.Strings(o.badRoomCount ? BadRoomCountText : BadCellText).arg(o.readError);
            continue;
        }
        // Row 124 may name a heat file for the column; one that is not there is told by column and name.
        // The placeholder of a workbook made here names none: the column runs on the project's own heat
        // production and nothing is missing. The column is calculated all the same: the file's content
        // is never read.
        if (const QString file = multirun::NamedHeatFile(o.heatFile, path); !file.isEmpty() && !QFileInfo(file).isFile())
            noHeatFile << c_.texts.Strings(HeatFileText).arg(o.letters, QDir::toNativeSeparators(file));
        if (!o.calculated) {
            told << c_.texts.Strings(NotCalculatedText).arg(o.letters, o.runError);
            continue;
        }
        for (const auto& [kind, cells] : o.output) {
            auto [at, added] = sheets.try_emplace(kind, multirun::OutputSheetName(kind));
            if (added)
                at->second.setColumnWidth(1, OutputLabelWidth);
            WriteCells(at->second, cells);
        }
    }
    // Told once for each column whose heat file is not there, in column order.
    for (qsizetype k = noHeatFile.size() - 1; k >= 0; --k)
        told.prepend(noHeatFile[k]);
    // The day, night and total sheets in the order the run writes them.
    for (int kind : {1, 2, 3})
        if (sheets.count(kind))
            changes.cells << sheets.at(kind);
    bool ok = true;
    if (!changes.cells.isEmpty() && !office::UpdateXlsx(path, changes, &error)) {
        told << c_.texts.Strings(CannotWriteText).arg(path, error);
        ok = false;
    }
    // Runs written into the workbook are said first, also when a column had something to tell: a column
    // whose heat file is not there is calculated and written all the same.
    const bool onlyHeatFiles = told.size() == noHeatFile.size();
    if (ok && !changes.cells.isEmpty())
        told.prepend(c_.texts.Strings(RunDoneText).arg(QDir::toNativeSeparators(path)));
    // The open project stays as it was: each column was calculated on a copy of it, and none of the
    // workbook's values goes into the project the user works on, its figures or its change stamp.
    if (!told.isEmpty())
        c_.prompt.message(told.join(QLatin1Char('\n')), Buttons::Ok,
                          ok && onlyHeatFiles && !changes.cells.isEmpty() ? Icon::Information : Icon::Exclamation);
    return ok;
}

}  // namespace kr7
