// Reading the heat-plant library file. Every line is read in full before it changes a block, so a line
// that breaks the format changes nothing, and the blocks keep what the lines before it gave. What the
// reader cannot use is told once, at the end of the reading, in the program's language: the file, the
// lines skipped and the line where the reading stopped.
#include "model/heatproduction/prim_energy_data.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/ansi_codec.h"
#include "core/numbers/num_value.h"
#include "core/numbers/regional.h"

#include <QDir>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <functional>

namespace kr7 {

namespace {

// The reader's message: the library is damaged, the lines it skipped, the line where it stopped.
constexpr int TextLibraryDamaged = 4830, TextLinesSkipped = 4831, TextReadingStopped = 4832;

// The keyword and at most 51 fields after it.
constexpr int MaxFields = 52;

// A line that breaks the format: reading ends here.
struct FormatBreak {
    QString problem;
};

// Splits a line into fields: blanks before a field are skipped; a field that begins with a double quote
// runs to the next double quote (and what follows it up to the comma is dropped); otherwise a field runs
// to the next comma. A comma at the very end adds no field.
QStringList splitFields(const QString& line)
{
    QStringList fields;
    qsizetype pos = 0;
    const qsizetype n = line.size();
    while (pos < n) {
        while (pos < n && line[pos] == QLatin1Char(' '))
            ++pos;
        if (pos >= n)
            break;
        QString field;
        if (line[pos] == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
            if (close < 0) {
                field = line.mid(pos + 1);
                pos = n;
            } else {
                field = line.mid(pos + 1, close - pos - 1);
                const qsizetype comma = line.indexOf(QLatin1Char(','), close + 1);
                pos = comma < 0 ? n : comma + 1;
            }
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), pos);
            if (comma < 0) {
                field = line.mid(pos);
                pos = n;
            } else {
                field = line.mid(pos, comma - pos);
                pos = comma + 1;
            }
        }
        fields << field;
    }
    return fields;
}

}  // namespace

class PrimEnergyData::Reader {
public:
    // On a system that writes numbers with a decimal comma, every point after the keyword becomes a
    // comma before anything is read.
    Reader(PrimEnergyData& lib, bool decimalComma) : lib_(lib), decimalComma_(decimalComma) {}

    PrimEnergyReadReport run(const QStringList& lines, int firstLineNumber, const QString& fileName,
                             const QString& shownName)
    {
        fileName_ = fileName;
        for (int i = 0; i < lines.size(); ++i) {
            number_ = firstLineNumber + i;
            // The lines read so far, the title not counted.
            counter_ = i + 1;
            line_ = lines[i];
            if (line_.startsWith(QStringLiteral("**")) || line_.trimmed().isEmpty())
                continue;
            try {
                readLine();
            } catch (const FormatBreak& e) {
                stop(e.problem);
                break;
            } catch (const OverflowError&) {
                stop(QStringLiteral("a number is too large"));
                break;
            } catch (const RuntimeError& e) {
                stop(e.message());
                break;
            }
        }
        tellDamage(shownName);
        return report_;
    }

private:
    QString text(int n, const char* english) const
    {
        return lib_.texts_ ? lib_.texts_->Strings(n) : QString::fromUtf8(english);
    }
    // One message for the whole file, when anything could not be used; the report keeps each cause.
    void tellDamage(const QString& shownName) const
    {
        if (!lib_.prompt_ || (toldLines_.empty() && !report_.stopped))
            return;
        QString message = text(TextLibraryDamaged, "The heat-plant library %1 is damaged.").arg(shownName);
        if (!toldLines_.empty()) {
            QStringList numbers;
            for (int n : toldLines_)
                numbers << QString::number(n);
            message += QLatin1Char('\n')
                + text(TextLinesSkipped, "Lines that could not be used were skipped: line %1.")
                      .arg(numbers.join(QStringLiteral(", ")));
        }
        if (report_.stopped)
            message += QLatin1Char('\n')
                + text(TextReadingStopped, "The reading stopped at line %1; what follows it was not read.")
                      .arg(report_.skipped.back().number);
        lib_.prompt_->message(message, Buttons::Ok, Icon::Exclamation);
    }

    // The line is skipped; `told` when the user is to hear of it (not a line whose index the user was
    // already asked about).
    void skip(const QString& problem, bool told = false)
    {
        report_.skipped.push_back({number_, line_, problem});
        if (told && (toldLines_.empty() || toldLines_.back() != number_))
            toldLines_.push_back(number_);
    }
    // The line ends the reading; the report keeps the cause.
    void stop(const QString& problem)
    {
        report_.skipped.push_back({number_, line_, problem});
        report_.stopped = true;
    }

    QString field(int k) const { return k < fields_.size() ? fields_[k] : QString(); }

    // The leading number of a field, rounded to an Integer.
    std::int16_t leadingInteger(int k) const { return CInt(Val(field(k))); }

    // The whole field as an Integer; a field that is not a number breaks the format.
    std::int16_t wholeInteger(int k) const
    {
        QString t = field(k).trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (t.isEmpty() || !IsNumericRegional(t, QLocale::c()))
            throw FormatBreak{QStringLiteral("field %1 is not a whole number").arg(k)};
        return CInt(RegionalToDouble(t, QLocale::c()));
    }

    void readLine()
    {
        fields_ = splitFields(line_);
        if (fields_.size() > MaxFields)
            throw FormatBreak{QStringLiteral("the line has more than 52 fields")};
        if (decimalComma_)
            for (int k = 1; k < fields_.size(); ++k)
                fields_[k].replace(QLatin1Char('.'), QLatin1Char(','));
        QString keyword = field(0);
        keyword.remove(QLatin1Char(' '));
        keyword = keyword.toUpper();

        if (keyword == QLatin1String("VERSION-") || keyword == QLatin1String("HEATER+"))
            return;
        struct Header {
            const char* keyword;
            PrimEnergyDataUnitBlock* block;
            bool allFlags;     // flags from field 3 to the end, else fields 3 to 9
            bool noFuel;       // NoNr from NOFUEL, else from NO
        };
        const Header headers[] = {
            {"TYPE-", &lib_.types_, false, true},       {"SORT-", &lib_.sorts_, false, true},
            {"FUEL-", &lib_.fuels_, false, true},       {"HEATER-", &lib_.heaters_, true, true},
            {"COPS-", &lib_.cops_, true, false},        {"SYSTEMP-", &lib_.sysTemps_, true, false},
            {"OPTIONS-", &lib_.options_, true, false},
        };
        for (const Header& h : headers) {
            if (keyword == QLatin1String(h.keyword)) {
                header(*h.block, h.allFlags, h.noFuel);
                return;
            }
        }
        if (keyword == QLatin1String("TYPE*"))
            return named(lib_.types_);
        if (keyword == QLatin1String("SORT*"))
            return named(lib_.sorts_);
        if (keyword == QLatin1String("FUEL*"))
            return fuel();
        if (keyword == QLatin1String("HEATER*"))
            return heater();
        if (keyword == QLatin1String("COPS*"))
            return table(lib_.cops_);
        if (keyword == QLatin1String("SYSTEMP*"))
            return table(lib_.sysTemps_);
        if (keyword == QLatin1String("OPTIONS*"))
            return table(lib_.options_);
        skip(QStringLiteral("unknown keyword %1").arg(keyword), true);
    }

    void header(PrimEnergyDataUnitBlock& block, bool allFlags, bool noFuelFlag)
    {
        const std::int16_t first = leadingInteger(1);
        const std::int16_t last = leadingInteger(2);
        if (first > last)
            throw FormatBreak{QStringLiteral("the first index %1 is greater than the last index %2").arg(first).arg(last)};
        // Flags are read before anything changes: a flag value beyond Integer breaks the format.
        std::int16_t own = own_, none = none_, standard = standard_, unused = 0;
        const int lastFlagField = allFlags ? MaxFields - 1 : 9;
        if (noFuelFlag)
            PrimEnergyData::CheckFlag(fields_, 3, lastFlagField, own, none, standard, unused);
        else
            PrimEnergyData::CheckFlag(fields_, 3, lastFlagField, own, unused, standard, none);
        own_ = own;
        none_ = none;
        standard_ = standard;
        block.Reset(first, last);
        block.NrOwn = own_;
        block.NoNr = none_;
        block.StandardNr = standard_;
    }

    // The entry at the index, or null (the line skipped) when the index lies outside the block: then the
    // user is asked whether to end the program, unless the quiet mode is on. A place inside the range
    // that holds no entry (place 2 before any header line) cannot be filled: it ends the reading.
    PrimEnergyDataUnitBlockUnit* entryAt(PrimEnergyDataUnitBlock& block, std::int16_t index)
    {
        const QString problem =
            QStringLiteral("index %1 lies outside the block's %2 to %3").arg(index).arg(block.IndexStart).arg(block.IndexStop);
        bool inside = index >= block.IndexStart && index <= block.IndexStop;
        if (lib_.prompt_) {
            const bool quiet = lib_.quiet_ && lib_.quiet_();
            inside = CheckIndexInFile(index, block.IndexStart, block.IndexStop, fileName_, line_,
                                      static_cast<std::int16_t>(std::min(counter_, 32767)), quiet, *lib_.prompt_,
                                      *lib_.exit_);
        }
        if (!inside) {
            skip(problem);
            return nullptr;
        }
        if (!block.hasUnit(index))
            throw FormatBreak{QStringLiteral("place %1 of the block holds no entry").arg(index)};
        return &block.Unit(index);
    }

    void named(PrimEnergyDataUnitBlock& block)
    {
        if (PrimEnergyDataUnitBlockUnit* entry = entryAt(block, leadingInteger(1)))
            entry->Name = field(2);
    }

    void fuel()
    {
        if (PrimEnergyDataUnitBlockUnit* entry = entryAt(lib_.fuels_, leadingInteger(1)))
            entry->ReadDataRaw(fields_, 15);
    }

    void heater()
    {
        PrimEnergyDataUnitBlockUnit* found = entryAt(lib_.heaters_, leadingInteger(1));
        if (!found)
            return;
        // Fields 11 to 14 must be numbers; they are read before the entry changes.
        const std::int16_t rad = wholeInteger(11);
        const std::int16_t vent = wholeInteger(12);
        const std::int16_t water = wholeInteger(13);
        const std::int16_t el = wholeInteger(14);
        PrimEnergyDataUnitBlockUnit& entry = *found;
        entry.ReadDataRaw(fields_, 14);
        entry.DoRad = rad;
        entry.DoVent = vent;
        entry.DoWater = water;
        entry.DoEl = el;
    }

    void table(PrimEnergyDataUnitBlock& block)
    {
        // The index is checked first: a line for an entry outside the block is skipped whatever it holds.
        PrimEnergyDataUnitBlockUnit* entry = entryAt(block, wholeInteger(2));
        if (!entry)
            return;
        const std::int16_t mode = wholeInteger(1);
        const std::int16_t first = wholeInteger(3);
        const std::int16_t last = wholeInteger(4);
        for (const std::int16_t p : {first, last}) {
            if (p < PrimEnergyDataUnitBlockUnit::FirstPosition || p > PrimEnergyDataUnitBlockUnit::LastPosition)
                throw FormatBreak{QStringLiteral("position %1 lies outside 0 to 50").arg(p)};
        }
        // The field of position j.
        const auto valueField = [&](int j) { return field(j - first + 5); };
        // Values and the head's type number are read before the entry changes.
        std::vector<float> values;
        std::int16_t typeNr = 0;
        if (mode == 2) {
            for (int j = first; j <= last; ++j)
                values.push_back(CSng(NumValueSimple(valueField(j))));
        } else if (mode == 0) {
            typeNr = leadingInteger(6);
        }

        if (first < entry->IndexStart)
            entry->IndexStart = first;
        if (last > entry->IndexStop)
            entry->IndexStop = last;
        switch (mode) {
        case 0:
            entry->setCount(static_cast<std::int16_t>(last - first + 1));
            for (int j = first; j <= last; ++j)
                entry->setDisabled(j, 0);
            entry->Name = field(5);
            entry->VTypeNr = typeNr;
            entry->Version = field(7);
            break;
        case 1:
            for (int j = first; j <= last; ++j)
                entry->setPreText(j, valueField(j));
            break;
        case 2:
            for (int j = first; j <= last; ++j)
                entry->setData(j, values[std::size_t(j - first)]);
            break;
        case 3:
            for (int j = first; j <= last; ++j)
                entry->setSort(j, valueField(j));
            break;
        case 4:
            for (int j = first; j <= last; ++j)
                entry->setShortPreText(j, valueField(j));
            break;
        case 9:
            if (field(5) == QLatin1String("Avaktivera")) {
                for (int j = first; j <= last; ++j)
                    entry->setDisabled(j, 1);
            } else if (first <= last) {
                skip(QStringLiteral("unknown command %1").arg(field(5)), true);
            }
            break;
        default:
            skip(QStringLiteral("unknown table mode %1").arg(mode), true);
            break;
        }
    }

    PrimEnergyData& lib_;
    bool decimalComma_;
    PrimEnergyReadReport report_;
    std::vector<int> toldLines_;
    // The block numbers of the last header line that gave them.
    std::int16_t own_ = 0;
    std::int16_t none_ = 0;
    std::int16_t standard_ = 0;
    int number_ = 0;
    int counter_ = 0;
    QString fileName_;
    QString line_;
    QStringList fields_;
};

PrimEnergyReadReport PrimEnergyData::ReadData(QIODevice& file, const QString& fileName, const QLocale& locale)
{
    const QByteArray bytes = file.readAll();
    file.close();
    QStringList lines = splitTextLines(fromAnsi(bytes));
    // The first item of the file is a title: up to the first comma or the end of the first line; what
    // follows a comma on that line is read as a line of its own.
    int firstNumber = 2;
    if (!lines.isEmpty()) {
        const qsizetype comma = lines.first().indexOf(QLatin1Char(','));
        if (comma >= 0) {
            lines.first() = lines.first().mid(comma + 1);
            firstNumber = 1;
        } else {
            lines.removeFirst();
        }
    }
    fileName_ = fileName;
    // The message names the file that was read, where the library knows it.
    const auto* read = qobject_cast<const QFileDevice*>(&file);
    const QString shown = QDir::toNativeSeparators(read && !read->fileName().isEmpty() ? read->fileName() : fileName);
    Reader reader(*this, decimalSignOf(locale) == QLatin1String(","));
    return reader.run(lines, firstNumber, fileName, shown);
}

void PrimEnergyData::setEnding(ProgramExit* exit, std::function<bool()> quiet)
{
    exit_ = exit ? exit : &immediateExit_;
    quiet_ = std::move(quiet);
}

}  // namespace kr7
