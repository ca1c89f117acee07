/*
 * Reads, holds and writes the material library, and stores the layer record of the first
 * calculator. A library file is decoded as a whole and handed to the item reader, which keeps one
 * position that each call moves forward. Material reads the count and the header and then lets
 * each MaterialSpec take its own entry, from a tab-separated line or from comma-separated items.
 * Writing uses the tab-separated layout alone and marks it with a negative count. Entries are
 * shared pointers, so a change through one reaches its other holders.
 */
#include "model/envelope/material.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/binary_file.h"
#include "core/files/safe_write.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace kr7::envelope {

// Items of a library file read as text input: separated by commas or line ends, blanks around an item
// ignored, an item in double quotes running to the closing quote.
class MaterialItemReader {
public:
    explicit MaterialItemReader(QString text) : text_(std::move(text)) {}

    // Moves past blank lines before it answers, so blank lines at the end of a file do not count
    // as another entry.
    bool atEnd()
    {
        skipBlankLines();
        return pos_ >= text_.size();
    }

    // The next item; false at the end of the file.
    bool item(QString& out, bool& quoted)
    {
        // Blank lines are skipped only at a line start; an item left empty between two commas is
        // still returned, as an empty text.
        skipBlankLines();
        if (pos_ >= text_.size())
            return false;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        quoted = pos_ < text_.size() && text_[pos_] == '"';
        out.clear();
        if (quoted) {
            ++pos_;
            // Inside quotes commas and line ends belong to the item.
            while (pos_ < text_.size() && text_[pos_] != '"')
                out += text_[pos_++];
            // Steps over the closing quote. When it is missing this ends one past the text, which
            // is why the position is tested with < and >= and not for equality.
            ++pos_;
            // Anything between the closing quote and the next separator is dropped.
            while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
                ++pos_;
        } else {
            while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
                out += text_[pos_++];
            out = out.trimmed();
        }
        endItem();
        return true;
    }

    // The item is consumed even when it does not convert, so a caller cannot read it again as
    // text. The decimal sign is the point in every locale, as the comma separates items.
    bool number(double& value)
    {
        QString s;
        bool quoted = false;
        if (!item(s, quoted))
            return false;
        bool ok = false;
        value = s.toDouble(&ok);
        return ok;
    }

    // The rest of the current line (empty at its end), then the next line begins.
    QString line()
    {
        QString out;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r')
            out += text_[pos_++];
        skipLineEnd();
        return out;
    }

    // Drops what is left of the current line.
    void skipRestOfLine()
    {
        // An item that ended its line has already moved the reader to the next one; without this
        // test the first entry would be dropped.
        if (!atLineStart_)
            line();
    }

private:
    void endItem()
    {
        // Cleared first, because after a comma the reader is still inside the line; skipLineEnd
        // sets it again at a line end or at the end of the text.
        atLineStart_ = false;
        if (pos_ < text_.size() && text_[pos_] == ',')
            ++pos_;
        else
            skipLineEnd();
    }
    void skipLineEnd()
    {
        // A carriage return with a line feed counts as one line end, and either of them alone
        // counts too.
        if (pos_ < text_.size() && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        atLineStart_ = true;
    }
    void skipBlankLines()
    {
        while (atLineStart_ && pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n'))
            skipLineEnd();
    }

    QString text_;
    qsizetype pos_ = 0;
    bool atLineStart_ = true;
};

namespace {

// The position in the table is the material number, so entries must not be reordered; Initialize
// pairs each with its name by that number.
struct BuiltIn {
    float lambda;
    float thickness;
};

// Conductivity (W/(m K)) and default thickness (mm) of the built-in materials 0..38.
constexpr BuiltIn kBuiltIn[39] = {
    {200, 1},    {1.7f, 100},  {3.85f, 100}, {0.6f, 100},  {0.07f, 100}, {0.06f, 100}, {0.06f, 100}, {1.0f, 100},
    {0.07f, 100}, {0.22f, 16}, {1.0f, 100},  {0.07f, 100}, {0.08f, 100}, {0.24f, 100}, {0.3f, 100},  {0.17f, 100},
    {0.22f, 100}, {0.33f, 100}, {0.8f, 100}, {0.65f, 100}, {0.5f, 100},  {0.42f, 100}, {0.28f, 100}, {0.055f, 100},
    {0.06f, 100}, {3.0f, 100}, {0.13f, 16},  {0.08f, 100}, {0.14f, 100}, {0.055f, 100}, {60, 100},   {20, 100},
    {0.14f, 100}, {0.13f, 100}, {0.08f, 100}, {0.065f, 100}, {0.6f, 100}, {0.09f, 100}, {0.055f, 100}};

// A number of the library file: the decimal sign of the regional setting or a point.
bool fileNumber(const QString& text, double& value)
{
    bool ok = false;
    // The regional setting is tried first, then the comma is taken as a decimal point. Under a
    // Swedish setting 0,6 converts at the first try and 0.6 at the second.
    value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QString(text.trimmed()).replace(',', '.').toDouble(&ok);
    return ok;
}

// A file's number as a whole number of the field's type; false (the field untouched) when it doesn't fit.
template <typename T>
bool toWhole(double v, T& out)
{
    // The value is rounded to the nearest whole number, and the result is empty when that does not
    // fit T.
    const std::optional<T> whole = WholeFromFile<T>(v, WholeRounding::Nearest);
    if (whole)
        out = *whole;
    return whole.has_value();
}

bool toInt16(double v, std::int16_t& out) { return toWhole(v, out); }

}  // namespace

// ------------------------------------------------------------------ MaterialSpec

QString MaterialSpec::storeLine(int nr) const
{
    QLocale locale = QLocale::system();
    // A group separator would make large numbers unreadable for the second try in fileNumber:
    // 1,234.50 would turn into 1.234.50.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Eight fields with seven tabs between them; loadLine depends on this order.
    return QStringList{QString::number(nr), Name, QString::number(Types), locale.toString(double(Lambda), 'f', 4),
                       locale.toString(double(Thickness), 'f', 2), QString::number(BaseColor),
                       QString::number(FrontColor), QString::number(Pattern)}
        .join('\t');
}

void MaterialSpec::loadLine(const QString& line)
{
    const QStringList f = line.split('\t');
    // The number of tabs decides how far the line is read: each field before the pattern counts
    // only when another tab follows it. A line with two tabs therefore yields the name alone.
    // Field 0, the material number, is not used, since the entry's place in the file sets its
    // slot.
    const int tabs = static_cast<int>(f.size()) - 1;
    double v = 0;
    if (tabs < 2)
        return;
    Name = f[1];
    if (tabs < 3)
        return;
    std::int16_t i = 0;
    // A field that does not convert ends the reading here and in the steps below; the fields
    // before it are already replaced.
    if (!fileNumber(f[2], v) || !toInt16(v, i))
        return;
    Types = i;
    if (tabs < 4)
        return;
    if (!fileNumber(f[3], v))
        return;
    Lambda = static_cast<float>(v);
    if (tabs >= 5) {
        if (!fileNumber(f[4], v))
            return;
        Thickness = static_cast<float>(v);
    }
    if (tabs < 6) {
        // A line without colours sets them to black instead of keeping the old ones.
        BaseColor = FrontColor = 0;
        return;
    }
    if (!fileNumber(f[5], v) || !toWhole(v, BaseColor))
        return;
    if (tabs < 7) {
        FrontColor = 0;
        return;
    }
    if (!fileNumber(f[6], v) || !toWhole(v, FrontColor))
        return;
    if (fileNumber(f[7], v) && toInt16(v, i))
        Pattern = i;
}

// A 2012 record is a 2002 record followed by the two colours and the pattern.
bool MaterialSpec::load2012(MaterialItemReader& r)
{
    // Leaves the reader just behind the thickness, where the first colour begins.
    if (!load2002(r))
        return false;
    QString s;
    bool quoted = false;
    double v = 0;
    std::int16_t i = 0;
    for (std::int32_t* colour : {&BaseColor, &FrontColor}) {
        if (!r.item(s, quoted))
            return false;
        bool ok = false;
        const double n = s.toDouble(&ok);
        // A colour may be a name or a number. Quoted text is looked up as a name even when it
        // consists of digits, and an unknown name gives 0 without stopping the entry; only an
        // unquoted number that does not fit does that.
        if (quoted || !ok)
            *colour = LongOfColorName(s);
        else if (!toWhole(n, *colour))
            return false;
    }
    if (!r.number(v) || !toInt16(v, i))
        return false;
    Pattern = i;
    return true;
}

bool MaterialSpec::load2002(MaterialItemReader& r)
{
    bool quoted = false;
    double v = 0;
    std::int16_t i = 0;
    // The order of the tests is the order of the items in the file. The name goes straight into
    // the field, so it is replaced even when the type after it is faulty.
    if (!r.item(Name, quoted) || !r.number(v) || !toInt16(v, i))
        return false;
    Types = i;
    if (!r.number(v))
        return false;
    Lambda = static_cast<float>(v);
    if (!r.number(v))
        return false;
    Thickness = static_cast<float>(v);
    return true;
}

// Values hold red in the low byte, then green, then blue: ORANGE is 192 + 256 × 64 = 16576. The
// table is in capitals, so the name is upper-cased before the comparison.
std::int32_t MaterialSpec::LongOfColorName(const QString& colorName)
{
    static const std::pair<const char*, std::int32_t> kColours[] = {
        {"PURPLE", 16711935},    {"BLACK", 0},          {"RED", 255},          {"GREEN", 65280},
        {"YELLOW", 65535},       {"BLUE", 16711680},    {"MAGENTA", 16711935}, {"CYAN", 16776960},
        {"WHITE", 16777215},     {"BROWN", 4210816},    {"ORANGE", 16576},     {"GREY", 12632256},
        {"LIGHTBLUE", 16776960}, {"LIGHTGREEN", 12648384}, {"LIGHTRED", 12632319}, {"LIGHTGREY", 14737632},
        {"DARKGREEN", 32768},    {"DARKGREY", 8421504}, {"DARKBLUE", 8388608}, {"DARKRED", 128}};
    const QString name = colorName.toUpper();
    for (const auto& [key, value] : kColours)
        if (name == QLatin1String(key))
            return value;
    return 0;
}

// ------------------------------------------------------------------ Material

Material::Material() = default;

std::shared_ptr<MaterialSpec> Material::Lists(int index)
{
    // A reference to the slot itself, so a newly made entry stays in the list and the next call
    // returns the same one.
    auto& slot = lists_(index);
    if (!slot)
        slot = std::make_shared<MaterialSpec>();
    return slot;
}

void Material::setLists(int index, std::shared_ptr<MaterialSpec> entry) { lists_(index) = std::move(entry); }

void Material::Initialize(const Texts& texts)
{
    // New objects replace the old ones, so a caller still holding an earlier entry keeps it
    // unchanged. Slots above 40 are not touched.
    for (int i = -1; i <= 40; ++i)
        lists_(i) = std::make_shared<MaterialSpec>();
    // Counts slots 0..38; the placeholder in slot -1 is not included.
    NrOfMaterial = 39;
    MaterialSpec& placeholder = *lists_(-1);
    placeholder.Name = texts.Strings(675);
    placeholder.Thickness = 10;
    placeholder.Types = -1;
    for (int i = 0; i <= 38; ++i) {
        MaterialSpec& m = *lists_(i);
        m.Name = texts.Strings(1361 + i);
        m.Lambda = kBuiltIn[i].lambda;
        m.Thickness = kBuiltIn[i].thickness;
        m.Types = 0;
    }
    // These two replace the table's values, so a change to entries 2 and 25 of the table has no
    // effect without a change here.
    lists_(2)->Lambda = static_cast<float>(7.7 / 2);
    lists_(25)->Lambda = static_cast<float>(6.0 / 2);
}

bool Material::load2012(QIODevice& file)
{
    MaterialItemReader r(fromAnsi(file.readAll()));
    double v = 0;
    std::int16_t n = 0;
    if (!r.number(v) || !toInt16(v, n))
        return false;
    // The sign of the count tells the layouts apart: -39 means 39 materials in tab-separated
    // lines, 39 means the same number in items.
    const bool current = n < 0;
    if (current)
        n = static_cast<std::int16_t>(-n);
    // A count beyond the slots is refused before anything changes, so the list never counts more
    // entries than it holds.
    if (n > MaxMaterials)
        return false;
    NrOfMaterial = n;
    QString header;
    bool quoted = false;
    if (!r.item(header, quoted))
        return false;
    // The header takes its whole line, even when it holds a comma.
    r.skipRestOfLine();
    // The placeholder comes first, so a count of 39 stands for 40 entries, slots -1..38.
    for (int index = -1; index <= n - 1; ++index) {
        // When the file ends early the remaining slots keep what they held.
        if (r.atEnd())
            continue;
        // A faulty entry keeps what it read; the next one starts where the reading stopped.
        auto entry = Lists(index);
        // A line is taken whole, so a fault in it cannot shift the entries after it.
        if (current)
            entry->loadLine(r.line());
        else
            entry->load2012(r);
    }
    return true;
}

bool Material::load2002(QIODevice& file)
{
    MaterialItemReader r(fromAnsi(file.readAll()));
    double v = 0;
    std::int16_t n = 0;
    if (!r.number(v) || !toInt16(v, n) || n > MaxMaterials)
        return false;
    NrOfMaterial = n;
    QString header;
    bool quoted = false;
    if (!r.item(header, quoted))
        return false;
    // Each entry is four items: name, type, conductivity and thickness. The colours and the
    // pattern of a slot are not in this layout and stay as they were.
    for (int index = -1; index <= n - 1; ++index) {
        if (r.atEnd())
            continue;
        Lists(index)->load2002(r);
    }
    return true;
}

QString Material::libraryFileName(const QString& language)
{
    const QString name = language == QLatin1String("Swedish") ? QStringLiteral("Svenska") : language;
    return QStringLiteral("Material II [%1].KRI").arg(name);
}

bool Material::loadLibrary(const DataFolders& folders, const QString& language)
{
    const QString path = folders.readable(libraryFileName(language));
    // An empty path means that no library was found for the language.
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return load2012(file);
}

bool Material::store(bool changed, const DataFolders& folders, const QString& language, const Texts& texts) const
{
    // Nothing to write counts as success, so false always means that a needed write did not
    // happen.
    if (!changed)
        return true;
    const QString path = folders.writable(libraryFileName(language));
    if (path.isEmpty())
        return false;
    // The count is written negative so that load2012 recognises the layout, and the header takes
    // the second line.
    QString body = QString::number(-NrOfMaterial) + "\r\n" + texts.Strings(1277) + "\r\n";
    for (int i = -1; i <= NrOfMaterial - 1; ++i) {
        const auto& slot = lists_(i);
        // An empty slot is written as a default entry. Leaving its line out would move the later
        // materials down by one slot when the file is read back.
        body += (slot ? *slot : MaterialSpec()).storeLine(i) + "\r\n";
    }
    return WriteFileSafely(path, toAnsi(body));
}

// ------------------------------------------------------------------ LagerMaterialTyp

bool LagerMaterialTyp::Save(BinaryFile& f) const
{
    // The record has no tags: load must read the same four values in this order.
    try {
        f.writeInteger(nr);
        f.writeSingle(Tjocklek);
        f.writeBoolean(Editerad);
        f.writeBoolean(Exist);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool LagerMaterialTyp::load(BinaryFile& f)
{
    // Values are assigned one by one, so a record that ends early leaves the layer partly
    // replaced.
    try {
        nr = f.readInteger();
        Tjocklek = f.readSingle();
        Editerad = f.readBoolean();
        Exist = f.readBoolean();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace kr7::envelope
