// The selection file of an export selection.
#include "output/excel/excel_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/tagged_text_file.h"
#include "core/numbers/num_value.h"

#include <functional>
#include <vector>

namespace kr7 {

namespace {

// Files that earlier builds of the program wrote carry this line, and with it each sub-selection's own
// Auto flag and item count on its -2 and -1 lines; such files are still read as they were written. The
// program writes the common form, which other copies of the program read.
const QString OwnCountsTag = QStringLiteral("SubSelectionCounts");

// One line of the file: its tag and how its value is read into, and written from, a selection.
struct Line {
    QString tag;
    std::function<QString(const ExcelResults_Class&)> write;
    std::function<void(ExcelResults_Class&, const QString&)> read;  // given the text of the value
};

std::int16_t integerOf(const QString& value)
{
    return CInt(Val(value));
}

Line textLine(const char* tag, QString ExcelResults_Class::*field)
{
    return {QString::fromUtf8(tag), [field](const ExcelResults_Class& s) { return s.*field; },
            [field](ExcelResults_Class& s, const QString& v) { s.*field = v; }};
}

Line integerLine(const char* tag, std::int16_t ExcelResults_Class::*field)
{
    return {QString::fromUtf8(tag), [field](const ExcelResults_Class& s) { return QString::number(s.*field); },
            [field](ExcelResults_Class& s, const QString& v) { s.*field = integerOf(v); }};
}

// The lines before the sub-selections and after them.
std::vector<Line> headLines()
{
    using S = ExcelResults_Class;
    return {textLine("Orientation", &S::Orientation),
            textLine("TemplateName", &S::TemplateName),
            integerLine("FastRun", &S::FastRun),
            integerLine("MakeExcelSheet", &S::MakeExcelSheet),
            integerLine("AddProjectId", &S::AddProjectId),
            integerLine("AddSort", &S::AddSort),
            integerLine("AddHeader", &S::AddHeader),
            integerLine("AddDescription", &S::AddDescription),
            integerLine("KeepExcelOpen", &S::KeepExcelOpen),
            integerLine("DayAndNightValue", &S::DayAndNightValue),
            integerLine("Energyneed", &S::Energyneed),
            integerLine("Powerneed", &S::Powerneed),
            integerLine("BoughtEnergy", &S::BoughtEnergy),
            integerLine("HeatBalance", &S::HeatBalance),
            integerLine("SpecificEnergy", &S::SpecificEnergy),
            integerLine("TotalOrPerM2", &S::TotalOrPerM2),
            integerLine("BuildingParam", &S::BuildingParam)};
}

std::vector<Line> tailLines()
{
    using S = ExcelResults_Class;
    return {integerLine("AddMultiInfo", &S::AddMultiInfo), textLine("KR7Fil", &S::KR7Fil),
            textLine("Exceldok", &S::Exceldok),           textLine("KörningsID", &S::KörningsID),
            textLine("Kommentar", &S::Kommentar),         integerLine("Act_NrOfRun", &S::Act_NrOfRun),
            integerLine("NextFreeColumn", &S::NextFreeColumn)};
}

QString subTag(int g, int k)
{
    return ExcelResults_Class::SubNames()[std::size_t(g - 1)] + QStringLiteral("_(%1)").arg(k);
}

// The value of a line: the text between its first and its second ">" once every "</>" is gone.
QString valueOf(QString line)
{
    line.remove(QStringLiteral("</>"));
    return line.section(u'>', 1, 1);
}

// Reads the lines as the program always has: line by line, each tested against the tags in the file's
// order, twice; reading a value moves on to the next line, so a file in the written order is read in
// one pass and a line met by neither pass before the next is read is passed over.
class Reader {
public:
    Reader(const QStringList& lines, ExcelResults_Class& s) : lines_(lines), s_(s) {}

    void run()
    {
        while (next_ < lines_.size()) {
            current_ = lines_[next_++];
            for (int pass = 0; pass < 2; ++pass)
                testAll();
        }
    }

private:
    const QStringList& lines_;
    ExcelResults_Class& s_;
    QString current_;
    qsizetype next_ = 0;
    bool ownCounts_ = false;

    QString ReadText()
    {
        const QString value = valueOf(current_);
        if (next_ < lines_.size())
            current_ = lines_[next_++];
        return value;
    }

    bool has(const QString& tag) const { return current_.contains(QLatin1Char('<') + tag); }
    bool hasTag(const QString& tag) const { return current_.contains(QLatin1Char('<') + tag + QLatin1Char('>')); }

    void testAll()
    {
        for (const Line& line : headLines())
            if (hasTag(line.tag))
                line.read(s_, ReadText());
        if (hasTag(OwnCountsTag))
            ownCounts_ = integerOf(ReadText()) != 0;
        for (int g = 1; g <= ExcelResults_Class::GroupCount; ++g) {
            for (int k : {-2, -1}) {
                if (!has(subTag(g, k)))
                    continue;
                const std::int16_t v = integerOf(ReadText());
                // The common form holds the building-parameter number on these lines.
                if (g == 1 || ownCounts_)
                    s_.setSub(g, k, k == -1 ? std::int16_t(std::clamp<int>(v, 0, ExcelResults_Class::LastItem + 1)) : v);
                else
                    s_.BuildingParam = v;
            }
            for (int k = 0; k < s_.itemCount(g); ++k)
                if (has(subTag(g, k)))
                    s_.setSub(g, k, integerOf(ReadText()));
        }
        for (const Line& line : tailLines())
            if (hasTag(line.tag))
                line.read(s_, ReadText());
    }
};

}  // namespace

bool ExcelResults_Class::Save(const QString& path, QString* error) const
{
    TaggedTextFile file;
    for (const Line& line : headLines())
        file.writeTagLine(line.tag, line.write(*this));
    for (int g = 1; g <= GroupCount; ++g) {
        // Only the energy group's Auto flag and item count have lines of their own; the -2 and -1 lines
        // of the five groups after it carry the building-parameter number, and their flags and counts
        // stay with the selection in memory.
        const bool own = g == 1;
        file.writeTagLine(subTag(g, -2), QString::number(own ? sub(g, -2) : BuildingParam));
        file.writeTagLine(subTag(g, -1), QString::number(own ? sub(g, -1) : BuildingParam));
        for (int k = 0; k < itemCount(g); ++k)
            file.writeTagLine(subTag(g, k), QString::number(sub(g, k)));
    }
    for (const Line& line : tailLines())
        file.writeTagLine(line.tag, line.write(*this));
    if (file.commit(path))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool ExcelResults_Class::load(const QString& path, QString* error)
{
    TaggedTextFile file;
    if (!file.load(path)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Read into a copy, so that a value the selection cannot hold leaves it as it was.
    ExcelResults_Class read = *this;
    try {
        Reader(file.lines(), read).run();
    } catch (const RuntimeError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    *this = read;
    return true;
}

}  // namespace kr7
