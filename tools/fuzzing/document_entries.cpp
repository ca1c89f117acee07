// The entries of the readers of documents, workbooks, report files and the smaller files of the input
// windows: each reads the bytes as the program does and checks what its reader promises. What was read
// is written and read back the same; a file that was not read leaves the object as it was.
#include "tools/fuzzing/document_entries.h"

#include "tools/fuzzing/default_prompt.h"
#include "tools/fuzzing/entry_support.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/file_reader.h"
#include "economy/total/total_template.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/taxesystem_class.h"
#include "model/hvac/climate_system_file.h"
#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/totalanalysis/total_analys.h"
#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/excel/building_import.h"
#include "output/excel/excel_results.h"
#include "output/notes/rtf_document.h"
#include "output/office/docx_template.h"
#include "output/office/workbook.h"
#include "output/reportgen/report_definition.h"
#include "runs/multirun/multirun_sheet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <optional>

namespace kr7::fuzzing {

// Its own namespace: built in one unit with the other entries, whose own helpers have names of theirs.
namespace documents {
namespace {

using namespace support;

// The bytes as a file of that name in a fresh folder of the work folder.
QString inputFile(const ReaderRunPlace& place, const QString& folder, const QString& name, const QByteArray& bytes)
{
    // The runs write their further files (state, again, third) beside this one and find the folder
    // through QFileInfo(path).path(), so the input and all that comes of it stay together.
    const QString path = QDir(freshFolder(place, folder)).filePath(name);
    writeFile(path, bytes);
    return path;
}

// ---- Notes (.rtf) ----

QString runNotes(const ReaderRunPlace&, const QByteArray& bytes)
{
    // The rule for every run function here: an empty string means the bytes were handled as
    // promised, and a text says which promise was broken. Refusing the bytes is no failure by
    // itself, as long as the reader keeps its word about refusals.
    QTextDocument document;
    QString error;
    if (!ReadRtf(bytes, document, &error)) {
        // A refusal has two duties: it gives a reason, and it leaves the document empty, as it was
        // when constructed above.
        if (error.isEmpty())
            return QStringLiteral("notes that were not read gave no reason");
        if (!document.isEmpty())
            return QStringLiteral("notes that were not read left text in the document");
        return {};
    }
    // The first writing may join runs of text the reader kept apart (a format the writer does not write);
    // from then on the notes read and write the same, text and formats.
    const QByteArray first = WriteRtf(document);
    // The chain is document, first, again, written, third. Each reading goes into a new document,
    // so nothing left over from an earlier reading can hide a loss.
    QTextDocument again;
    if (!ReadRtf(first, again, &error))
        return QStringLiteral("notes that were read and written could not be read again: ") + error;
    if (again.toPlainText() != document.toPlainText())
        return QStringLiteral("notes that were read and written read back as another text");
    const QByteArray written = WriteRtf(again);
    QTextDocument third;
    if (!ReadRtf(written, third, &error))
        return QStringLiteral("notes that were written twice could not be read again: ") + error;
    // The plain text must still equal that of the very first reading. Bytes are compared only from
    // the second writing on: `written` against the writing of `third`, not `first` against
    // `written`.
    if (third.toPlainText() != document.toPlainText() || WriteRtf(third) != written)
        return QStringLiteral("notes that were read and written did not read back the same");
    return {};
}

// Inputs made by the program's own writer, so they follow its format without a stored sample. One
// is plain text with a line break, a tab and letters outside ASCII; the other carries character
// formats, a centred paragraph and a list.
std::vector<QByteArray> writtenNotes(const ReaderRunPlace&)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Projektets anteckningar\nRad två med å, ä och ö\ttab"));
    QTextDocument bold;
    bold.setHtml(QStringLiteral("<p align=center><b>Fet</b> <i>kursiv</i> <u>under</u> "
                                "<span style='color:#ff0000;font-size:14pt'>röd</span></p><ul><li>punkt</li></ul>"));
    return {WriteRtf(document), WriteRtf(bold)};
}

// ---- Measure templates (.tot) ----

constexpr std::int32_t TemplateVersion = 201605;

// Makes analyses comparable through the bytes of their saved files. An empty array stands for a
// failed save. The run below checks `before` and `read` for that, so a later save that fails shows
// up as a difference.
QByteArray savedAnalysis(const TotalAnalysClass& a, const QString& path)
{
    QString error;
    return SaveTotalTemplate(a, path, TemplateVersion, error) ? readFile(path) : QByteArray();
}

// Equality is judged by the saved form: the analysis is saved before the load and after it, and
// then a second analysis that loaded the saved file is saved too. All three files lie beside the
// input.
QString runMeasureTemplate(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("tot"), QStringLiteral("fuzz.tot"), bytes);
    const QString folder = QFileInfo(path).path();
    const QString state = QDir(folder).filePath(QStringLiteral("state.tot"));
    TotalAnalysClass a(analysisEnvironment(folder));
    // The returned value is not used. The call comes before the first save, so whatever it does to
    // the analysis is already part of `before`.
    a.Åtgärd(1);
    const QByteArray before = savedAnalysis(a, state);
    if (before.isEmpty())
        return QStringLiteral("a new analysis could not be saved");
    QString error;
    if (!LoadTotalTemplate(a, path, TemplateVersion, error)) {
        if (error.isEmpty())
            return QStringLiteral("a template that was not read gave no reason");
        // This overwrites state.tot; the earlier contents live on only in `before`.
        if (savedAnalysis(a, state) != before)
            return QStringLiteral("a template that was not read changed the analysis");
        return {};
    }
    // This save has to come before the load into `back`, which reads state.tot. Until here that
    // file still holds the analysis as it was before the input was loaded.
    const QByteArray read = savedAnalysis(a, state);
    if (read.isEmpty())
        return QStringLiteral("an analysis that was read could not be saved");
    // Starts without the call to Åtgärd(1) that `a` had, so what it saves can come only from its
    // own construction and from the file.
    TotalAnalysClass back(analysisEnvironment(folder));
    if (!LoadTotalTemplate(back, state, TemplateVersion, error))
        return QStringLiteral("an analysis that was read and saved could not be read again: ") + error;
    if (savedAnalysis(back, QDir(folder).filePath(QStringLiteral("again.tot"))) != read)
        return QStringLiteral("an analysis that was read did not read back the same");
    return {};
}

std::vector<QByteArray> writtenMeasureTemplates(const ReaderRunPlace& place)
{
    const QString folder = freshFolder(place, QStringLiteral("written"));
    std::vector<QByteArray> out;
    TotalAnalysClass a(analysisEnvironment(folder));
    out.push_back(savedAnalysis(a, QDir(folder).filePath(QStringLiteral("empty.tot"))));
    // The second template is saved after Åtgärd was called for 1, 2 and 3; the first shows the
    // analysis as constructed. A save that fails puts an empty array in the list instead of
    // shortening it.
    for (int m = 1; m <= 3; ++m)
        a.Åtgärd(m);
    out.push_back(savedAnalysis(a, QDir(folder).filePath(QStringLiteral("three.tot"))));
    return out;
}

// ---- Report definitions (.KR7Report) ----

QString runReportDefinition(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("report"), QStringLiteral("fuzz.KR7Report"), bytes);
    // The direction of the answers is worked out from the bytes, so no separate setting has to be
    // kept beside a stored input. The same prompt serves the first reading and the later ones.
    DefaultPrompt prompt(affirmativeFor(bytes));
    ReportDefinition d;
    // A damaged file keeps what was read before the fault: the window reads into a new definition.
    if (!ReadReportDefinition(path, d, prompt))
        return {};
    // The first writing makes each value one line (a line break inside one becomes a blank); from then
    // on the definition reads and writes the same.
    const QString folder = QFileInfo(path).path();
    const QString again = QDir(folder).filePath(QStringLiteral("again.KR7Report"));
    QString error;
    if (!WriteReportDefinition(d, again, &error))
        return QStringLiteral("a definition that was read could not be written: ") + error;
    ReportDefinition back;
    if (!ReadReportDefinition(again, back, prompt))
        return QStringLiteral("a definition that was read and written could not be read again");
    const QString third = QDir(folder).filePath(QStringLiteral("third.KR7Report"));
    if (!WriteReportDefinition(back, third, &error))
        return QStringLiteral("a definition that was read and written could not be written again: ") + error;
    // The standard is `back`, not `d`, because the first writing may alter a value: an "a" and a
    // "b" with a line break between them in `d` are "a b" in `back`, and must still be so in
    // `last`. Both the lines and the bytes of the two written files have to agree.
    ReportDefinition last;
    if (!ReadReportDefinition(third, last, prompt) || ReportDefinitionLines(last) != ReportDefinitionLines(back)
        || readFile(third) != readFile(again))
        return QStringLiteral("a definition that was read did not read back the same");
    return {};
}

// ---- Report diagrams (.KR7ReportDiagram) ----

QString runReportDiagram(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("diagram"), QStringLiteral("fuzz.KR7ReportDiagram"), bytes);
    const QString folder = QFileInfo(path).path();
    DefaultPrompt prompt(affirmativeFor(bytes));
    FileReader reader(prompt);
    auto graph = std::make_unique<Graph>();
    auto legends = std::make_unique<Legends>();
    // A line that is no number where one must be raises; the windows catch it and say so.
    try {
        // If this raises, the run ends with no check of the graph and the legends; whatever they
        // hold by then is thrown away.
        ReadReportDiagram(path, reader, *graph, *legends);
    } catch (const RuntimeError&) {
        return {};
    }
    const QString first = QDir(folder).filePath(QStringLiteral("first.KR7ReportDiagram"));
    QString error;
    if (!WriteReportDiagram(first, *graph, *legends, &error))
        return QStringLiteral("a diagram that was read could not be written: ") + error;
    FileReader again(prompt);
    auto graph2 = std::make_unique<Graph>();
    auto legends2 = std::make_unique<Legends>();
    // Not inside a try: this file comes from the program's own writer, so a RuntimeError here is
    // no refused input and leaves the function.
    ReadReportDiagram(first, again, *graph2, *legends2);
    const QString second = QDir(folder).filePath(QStringLiteral("second.KR7ReportDiagram"));
    if (!WriteReportDiagram(second, *graph2, *legends2, &error))
        return QStringLiteral("a diagram that was read and written could not be written again: ") + error;
    // The input itself is not compared with anything, since a foreign file may be laid out in
    // another way. Only the writer's two outputs have to match.
    if (readFile(second) != readFile(first))
        return QStringLiteral("a diagram that was read and written did not read back the same");
    return {};
}

// ---- Report templates (.docx) ----

QString runDocxTemplate(const ReaderRunPlace&, const QByteArray& bytes)
{
    DefaultPrompt prompt(affirmativeFor(bytes));
    NumberTexts texts;
    office::DocxTemplate doc(prompt, texts);
    QString error;
    if (!doc.openBytes(bytes, &error)) {
        if (error.isEmpty())
            return QStringLiteral("a template that was not opened gave no reason");
        return {};
    }
    // What the report generator does with a template: its markers, its placeholders filled, its pictures.
    for (const office::MarkerShape& shape : doc.markerShapes())
        doc.ReadMarkerText(shape.name, shape.altText);
    // The results of the marker calls are not checked; they only have to come through. They run
    // before the placeholders are filled, on the template as it was opened.
    doc.markers();
    // The first value holds characters that XML reserves. Put in without escaping, "&" and "<"
    // would spoil the part, and the reopening below would fail or find other text. The second map
    // gives its name a list of two values instead of one.
    doc.replacePlaceholders({{QStringLiteral("Projekt"), {QStringLiteral("Kontor & <hus>")}}},
                            {{QStringLiteral("Summa"), {QStringLiteral("12,5"), QStringLiteral("13")}}}, 1, &error);
    const std::optional<QByteArray> written = doc.bytes(&error);
    if (!written)
        return QStringLiteral("a template that was opened and filled could not be written: ") + error;
    office::DocxTemplate back(prompt, texts);
    if (!back.openBytes(*written, &error))
        return QStringLiteral("a template that was filled and written could not be opened again: ") + error;
    // `doc` is read after the filling, so the texts put in are part of the comparison. It goes
    // part by part on paragraphs, not on the bytes of the two archives.
    for (const QString& part : doc.textParts())
        if (back.paragraphs(part) != doc.paragraphs(part))
            return QStringLiteral("a filled template read back with other text in ") + part;
    return {};
}

// ---- Climate-control systems (.krs) ----

QByteArray systemBytes(const ClimateSystemFile& c)
{
    // The system is written to memory: the buffer works on `bytes`, and the path is only an
    // argument to the writer. Passing c.version asks for the version the system itself holds. If
    // the writer raises, the bytes written so far are dropped and an empty array tells the caller.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    try {
        WriteClimateSystemFile(f, QStringLiteral("C:/system.krs"), c, c.version);
    } catch (const RuntimeError&) {
        return {};
    }
    return bytes;
}

std::optional<ClimateSystemFile> readSystem(QByteArray bytes, QString* error = nullptr)
{
    // The array is taken by value because QBuffer needs one that is not const and that lives as
    // long as the buffer does. A raise becomes an empty optional, and its message is handed over
    // only to a caller that gave a place for it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    try {
        return ReadClimateSystemFile(f);
    } catch (const RuntimeError& e) {
        if (error)
            *error = e.message();
        return std::nullopt;
    }
}

// A file read is written as the program writes it: an unsplit holiday without a schedule of its own
// takes the workday's values in its places, whatever a foreign file held there. From then on the system
// reads and writes the same.
QString runClimateSystem(const ReaderRunPlace&, const QByteArray& bytes)
{
    // No place for the message is given: a refused file is an allowed end of the run, and its
    // reason is not used.
    const std::optional<ClimateSystemFile> c = readSystem(bytes);
    if (!c)
        return {};
    const QByteArray first = systemBytes(*c);
    if (first.isEmpty())
        return QStringLiteral("a system that was read could not be written");
    QString error;
    const std::optional<ClimateSystemFile> back = readSystem(first, &error);
    if (!back)
        return QStringLiteral("a system that was read and written could not be read again: ") + error;
    // Only day 1 is held against the system as first read. Day 2 may rightly differ from it, where
    // the writer gave the holiday the workday's values.
    if (back->set.hvac.Kr_Systemval(1) != c->set.hvac.Kr_Systemval(1) || back->coolOn(1) != c->coolOn(1))
        return QStringLiteral("a system that was read and written lost its workday");
    // Compared as written: a Single that is no number reads and writes as it was, but equals nothing.
    const QByteArray written = systemBytes(*back);
    const std::optional<ClimateSystemFile> third = readSystem(written, &error);
    // The test of `third` comes first, since the last one dereferences it. After that `first`,
    // `written` and the writing of `third` must be three equal arrays.
    if (!third || written != first || systemBytes(*third) != written)
        return QStringLiteral("a system that was read did not read back the same");
    return {};
}

std::vector<QByteArray> writtenClimateSystems(const ReaderRunPlace&)
{
    std::vector<QByteArray> out;
    // One system is unsplit and has no holiday schedule, the other is split and has one: the two
    // cases that the rule for holidays above tells apart.
    for (std::int16_t split : {0, 1}) {
        ClimateSystemFile c;
        c.workHoliSplit = split;
        c.workdaySchedule = std::make_shared<Shema>();
        if (split)
            c.holidaySchedule = std::make_shared<Shema>();
        for (int d = 1; d <= 2; ++d) {
            // Day 1 gets 1 and day 2 gets 2, so the days can be told apart in the file; the other
            // two values are the same for both days.
            c.set.hvac.Kr_Systemval(d) = std::int16_t(d);
            c.set.hvac.Kr_Fantal(d) = 1.5f;
            c.set.hvac.Kr_VerkningsgradFull(d) = 77;
        }
        out.push_back(systemBytes(c));
    }
    return out;
}

// ---- Heat-plant units (.kr7heatp) ----

QString runHeatPlant(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("heatplant"), QStringLiteral("fuzz.kr7heatp"), bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    PrimärEnergiUnits unit;
    // The name makes this unit differ from a newly constructed one. A load that blanked the unit
    // before refusing the file would then leave a trace for the comparison with `before`.
    unit.Name = QStringLiteral("Kvar");
    const PrimärEnergiUnits before = unit;
    // Nothing is done with the result; the call only has to return.
    heat::HeatPlantFileName(path);
    if (!heat::LoadHeatPlantFile(unit, path, prompt, texts)) {
        if (!unit.sameRecord(before))
            return QStringLiteral("a heat-plant file that was not read changed the unit");
        return {};
    }
    const QString again = QDir(QFileInfo(path).path()).filePath(QStringLiteral("again.kr7heatp"));
    if (!heat::SaveHeatPlantFile(unit, again, prompt, texts))
        return QStringLiteral("a unit that was read could not be saved");
    // `back` starts without the name set on `unit` above, so it cannot owe that name to anything
    // but the file. What it read is then judged by saving it and comparing the two saved files
    // byte for byte.
    PrimärEnergiUnits back;
    if (!heat::LoadHeatPlantFile(back, again, prompt, texts))
        return QStringLiteral("a unit that was read and saved could not be read again");
    const QString third = QDir(QFileInfo(path).path()).filePath(QStringLiteral("third.kr7heatp"));
    if (!heat::SaveHeatPlantFile(back, third, prompt, texts) || readFile(third) != readFile(again))
        return QStringLiteral("a unit that was read did not read back the same");
    return {};
}

// ---- District-heating tariffs ----

QString runTariff(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("tariff"), QStringLiteral("fuzz.ftx"), bytes);
    const QLocale locale(QLocale::Swedish, QLocale::Sweden);
    Taxesystem_Class tariff;
    // The tariff is compared as lines of text. Each call must use the same locale, because the
    // locale decides how numbers are spelled (Swedish writes 12,5), and two locales would show a
    // difference where the values are equal.
    const QStringList before = tariff.TextFileLines(locale);
    int badLine = 0;
    if (!tariff.LoadTextFile(path, &badLine)) {
        if (tariff.TextFileLines(locale) != before)
            return QStringLiteral("a tariff file that was not read changed the tariff");
        return {};
    }
    const QString again = QDir(QFileInfo(path).path()).filePath(QStringLiteral("again.ftx"));
    QString error;
    if (!tariff.SaveTextFile(again, &error, locale))
        return QStringLiteral("a tariff that was read could not be saved: ") + error;
    Taxesystem_Class back;
    // The line number is reported only here, where the program refuses a file it wrote itself. For
    // the input it is not looked at.
    if (!back.LoadTextFile(again, &badLine))
        return QStringLiteral("a tariff that was read and saved could not be read again (line %1)").arg(badLine);
    if (back.TextFileLines(locale) != tariff.TextFileLines(locale))
        return QStringLiteral("a tariff that was read did not read back the same");
    return {};
}

// A tariff as constructed, saved by the program. If the save fails the list is empty, not a list
// holding one empty file; the other writers that go through a file on disk and return it with
// readFile do the same.
std::vector<QByteArray> writtenTariffs(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.ftx"));
    Taxesystem_Class tariff;
    if (!tariff.SaveTextFile(path, nullptr, QLocale(QLocale::Swedish, QLocale::Sweden)))
        return {};
    return {readFile(path)};
}

// ---- Workbooks: the building sheet, the multi-run sheet, a user's workbook to update ----

std::optional<office::Workbook> workbookOf(const ReaderRunPlace& place, const QByteArray& bytes, QString& path)
{
    path = inputFile(place, QStringLiteral("book"), QStringLiteral("fuzz.xlsx"), bytes);
    // Called without a place for the error: bytes that are no workbook give an empty optional,
    // which both callers take as the end of the run.
    return office::ReadXlsx(path);
}

QString runBuildingSheet(const ReaderRunPlace& place, const QByteArray& bytes)
{
    QString path;
    const std::optional<office::Workbook> book = workbookOf(place, bytes, path);
    if (!book)
        return {};
    // Each sheet is tried with each of the four columns, so a workbook of 3 sheets gives 12
    // readings. A refused column must name the cell at fault, and the loop then goes on, so one
    // bad column does not keep the others from being read.
    for (const office::Sheet& sheet : book->sheets())
        for (const QChar column : {u'F', u'G', u'H', u'I'}) {
            ImportFault fault;
            const std::optional<ImportedBuilding> building = ReadImportSheet(sheet, column, &fault);
            if (!building) {
                if (fault.cell.isEmpty())
                    return QStringLiteral("a building sheet that was not read named no cell");
                continue;
            }
            // A new project for each column keeps the values of one building from mixing with the
            // next. The project is not checked afterwards; applying the building only has to come
            // through.
            ProjectModel project;
            ApplyImportedBuilding(*building, project);
        }
    return {};
}

QString runMultiRunSheet(const ReaderRunPlace& place, const QByteArray& bytes)
{
    QString path;
    const std::optional<office::Workbook> book = workbookOf(place, bytes, path);
    if (!book)
        return {};
    const office::Sheet* input = book->sheet(multirun::InputSheet);
    if (!input)
        return {};
    // Bounds the work, as a damaged file may claim a very wide sheet. A last column of 5 gives
    // columns 2 to 5, a last column of 1 gives none, and 5000 is cut to 12, which makes eleven
    // columns.
    const int last = std::min(input->lastColumn(), 12);
    for (int column = 2; column <= last; ++column) {
        ProjectModel project;
        // The reader sees one column and asks for its values by row. The lambda holds a pointer
        // into `book`, which lives to the end of the function, and its own copy of the column
        // number.
        const multirun::ColumnRead read = multirun::ReadColumn(
            project, 1, multirun::ColText(column), [input, column](int row) { return input->value(row, column); });
        if (!read.ok())
            continue;
        NumberTexts texts;
        // Only a column that was read without a fault gets here. The project is turned back into
        // cells, and the cells are dropped: the step only has to come through.
        multirun::InputSheetCells(project, 1, texts);
    }
    return {};
}

std::vector<QByteArray> writtenMultiRunSheets(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("multi.xlsx"));
    NumberTexts texts;
    ProjectModel project;
    project.lv.Ll_Max_rumstyper = 1;
    office::Workbook book;
    office::Sheet& sheet = book.addSheet(multirun::InputSheet);
    for (const multirun::Cell& c : multirun::InputSheetCells(project, 1, texts)) {
        // A cell of column 2 goes into columns 2 and 3, so that runMultiRunSheet, which starts at
        // column 2, finds two filled columns. Any other cell is written once: column 1 gives the
        // pair 1 and 0, and the 0 is skipped.
        for (int column : {c.column, c.column == 2 ? 3 : 0}) {
            if (column == 0)
                continue;
            // A text stays a text and any other valid value is written as a number. An invalid
            // value writes no cell at all.
            if (c.value.typeId() == QMetaType::QString)
                sheet.setText(c.row, column, c.value.toString());
            else if (c.value.isValid())
                sheet.setNumber(c.row, column, c.value.toDouble());
        }
    }
    for (const QString& name : {QStringLiteral("Output Day"), QStringLiteral("Output Night"), QStringLiteral("Output Total")})
        book.addSheet(name);
    if (!office::WriteXlsx(book, path))
        return {};
    return {readFile(path)};
}

// The program's own writes into a workbook the user gave: sheets renamed and added, cells written. A
// workbook that cannot take them stays as it was; one that did reads with the cells written.
QString runWorkbookUpdate(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("update"), QStringLiteral("fuzz.xlsx"), bytes);
    QString error;
    const std::optional<QStringList> names = office::SheetNames(path, &error);
    office::WorkbookChanges changes;
    // Bytes that give no sheet names still go on to the update, with only the cells to write,
    // since refusing such a file is one of the things tried here.
    if (names) {
        const multirun::SheetPlan plan = multirun::PlanTemplateSheets(*names);
        changes.renames = plan.renames;
        changes.added = plan.added;
    }
    // The sheet's name says where the cells go, and the same name finds them again after the
    // update.
    office::Sheet cells(multirun::InputSheet);
    cells.setText(1, 1, QStringLiteral("Indata"));
    cells.setNumber(2, 2, 1234.5);
    cells.setColumnWidth(2, 18);
    changes.cells << cells;
    if (!office::UpdateXlsx(path, changes, &error)) {
        // The update works on the file in place, so `bytes` is what tells whether a refused update
        // had already written part of its changes.
        if (readFile(path) != bytes)
            return QStringLiteral("a workbook that could not be updated was changed");
        if (error.isEmpty())
            return QStringLiteral("a workbook that could not be updated gave no reason");
        return {};
    }
    const std::optional<office::Workbook> back = office::ReadXlsx(path, &error);
    if (!back)
        return QStringLiteral("an updated workbook could not be read: ") + error;
    const office::Sheet* sheet = back->sheet(multirun::InputSheet);
    if (!sheet)
        return QStringLiteral("an updated workbook lost the sheet it was written into");
    // 1234.5 has an exact binary form, so the number can be compared without a tolerance after its
    // way through the file.
    if (sheet->number(2, 2) != 1234.5 || sheet->text(1, 1) != QStringLiteral("Indata"))
        return QStringLiteral("an updated workbook did not hold the cells written into it");
    return {};
}

std::vector<QByteArray> writtenUserWorkbooks(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("user.xlsx"));
    office::Workbook book;
    // One sheet with two cells far apart, a text in row 1 and a negative number in row 3, column
    // 4, and a second sheet with nothing in it.
    office::Sheet& s = book.addSheet(QStringLiteral("Blad1"));
    s.setText(1, 1, QStringLiteral("Egen text"));
    s.setNumber(3, 4, -2.25);
    book.addSheet(QStringLiteral("Blad2"));
    if (!office::WriteXlsx(book, path))
        return {};
    return {readFile(path)};
}

// ---- Excel selections ----

QString runExcelSelection(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("selection"), QStringLiteral("fuzz.sel"), bytes);
    ExcelResults_Class selection;
    // Copied before the load, which works on `selection` itself. Different() answers EQUAL when it
    // finds no difference; any other answer goes into the failure message as it is.
    const ExcelResults_Class before = selection;
    QString error;
    if (!selection.load(path, &error)) {
        if (selection.Different(before) != QStringLiteral("EQUAL"))
            return QStringLiteral("a selection file that was not read changed the selection: ") + selection.Different(before);
        return {};
    }
    const QString again = QDir(QFileInfo(path).path()).filePath(QStringLiteral("again.sel"));
    if (!selection.Save(again, &error))
        return QStringLiteral("a selection that was read could not be saved: ") + error;
    ExcelResults_Class back;
    if (!back.load(again, &error))
        return QStringLiteral("a selection that was read and saved could not be read again: ") + error;
    // The comparison is between the two objects, not the files: `back` knows only what again.sel
    // holds, so a choice that was not saved shows here.
    if (back.Different(selection) != QStringLiteral("EQUAL"))
        return QStringLiteral("a selection that was read did not read back the same: ") + back.Different(selection);
    return {};
}

std::vector<QByteArray> writtenExcelSelections(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("new.sel"));
    ExcelResults_Class selection;
    if (!selection.Save(path))
        return {};
    return {readFile(path)};
}

// ---- Sveby hour files ----

QString runSvebyHours(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = inputFile(place, QStringLiteral("sveby"), QStringLiteral("fuzz.csv"), bytes);
    DefaultPrompt prompt(affirmativeFor(bytes));
    ClimateClass climate;
    // Two marks for finding out whether the climate was touched. Both values are exact as floats,
    // so a plain != is enough. Only a refused file must leave them alone; one that is read may
    // change them.
    climate.MaxTempDag = 31.5f;
    climate.AverageTempDygn = 7.25f;
    SVEBY16_ClimateClass hours;
    try {
        hours.ReadHourFile(path, QStringLiteral(","), climate, prompt);
    } catch (const RuntimeError&) {
        if (climate.MaxTempDag != 31.5f || climate.AverageTempDygn != 7.25f)
            return QStringLiteral("an hour file that was refused changed the climate");
    }
    return {};
}

// Three header lines, then two days of hours: date;time;...;hour;...;temperature;...;radiation 1;2.
std::vector<QByteArray> writtenSvebyHours(const ReaderRunPlace&)
{
    // Twelve fields in the heading line, in the order the rows below fill them. Hour 1 of day 1
    // becomes 2016-01-01;1:00;0;1;0;0;-5;0;0;0;0;0, the temperature being -5.5 + 0.5 * 1. Hour 2
    // gives -4,5 with a decimal comma. Hours 9 to 15 have the radiation 120 and 45, the others 0.
    // In all there are 48 rows.
    QByteArray out = "Station;Fuzz\r\nLat;57,7\r\nDatum;Tid;x;Timme;x;x;Temp;x;x;x;Rad1;Rad2\r\n";
    for (int day = 1; day <= 2; ++day)
        for (int h = 1; h <= 24; ++h)
            out += QStringLiteral("2016-01-0%1;%2:00;0;%2;0;0;%3;0;0;0;%4;%5\r\n")
                       .arg(day)
                       .arg(h)
                       .arg(QString::number(-5.5 + 0.5 * h).replace(u'.', u','))
                       .arg(h > 8 && h < 16 ? 120 : 0)
                       .arg(h > 8 && h < 16 ? 45 : 0)
                       .toLatin1();
    return {out};
}

}  // namespace
}  // namespace documents

// The run and write functions lie in an unnamed namespace, so other units reach them only through
// the pointers in this table. The using directive inside the function makes their names visible
// here without spreading them further.
std::vector<ReaderKind> documentReaderKinds()
{
    using namespace documents;
    // Each row holds a name, file patterns, the run function and, in some rows, a function that
    // writes inputs. Every row without a pattern has a writer and every row without a writer has a
    // pattern, so no kind is left without a source of inputs; xlsx-update has both. The two rows
    // with the pattern for Import put the same workbooks through different readers.
    return {
        {"notes-rtf", {}, runNotes, writtenNotes},
        {"measure-template", {}, runMeasureTemplate, writtenMeasureTemplates},
        {"report-definition", {QStringLiteral("Reports/*.KR7Report")}, runReportDefinition},
        {"report-diagram", {QStringLiteral("Reports/*.KR7ReportDiagram")}, runReportDiagram},
        {"docx-template", {QStringLiteral("Reports/*.docx")}, runDocxTemplate},
        {"climate-system", {}, runClimateSystem, writtenClimateSystems},
        {"heat-plant", {QStringLiteral("HeatPlants/*.kr7heatp")}, runHeatPlant},
        {"district-heating-tariff", {}, runTariff, writtenTariffs},
        {"xlsx-building", {QStringLiteral("Import/*.xlsx")}, runBuildingSheet},
        {"xlsx-multirun", {}, runMultiRunSheet, writtenMultiRunSheets},
        {"xlsx-update", {QStringLiteral("Import/*.xlsx")}, runWorkbookUpdate, writtenUserWorkbooks},
        {"excel-selection", {}, runExcelSelection, writtenExcelSelections},
        {"sveby-hours", {}, runSvebyHours, writtenSvebyHours},
    };
}

}  // namespace kr7::fuzzing
