/*
 * Turns Sheet and Workbook objects into .xlsx packages, which are zip archives of XML parts, and
 * back. WriteXlsx builds a package anew: the worksheets come first, because writing them fills the
 * tables of shared texts and cell looks that later parts are made from. ReadXlsx follows the
 * relationships from the package to the workbook part and on to each worksheet, and takes over
 * values and column widths. UpdateXlsx splices new text into the parts of an existing file at the
 * offsets an XML reader reports. Rows and columns count from 1, and cells are walked by row, then
 * column, which the writers depend on. Faults in files come back as false or an empty optional
 * with a reason; a cell outside the limits throws SubscriptError.
 */
#include "output/office/workbook.h"

#include "core/base/errors.h"
#include "core/files/safe_write.h"
#include "core/numbers/decimal_text.h"
#include "output/office/zip_archive.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace kr7::office {

namespace {

// A spreadsheet's limits: beyond them a program refuses the file (or "repairs" it).
constexpr int MaxRows = 1048576;
// The last column is XFD: 24 * 676 + 6 * 26 + 4 = 16384.
constexpr int MaxColumns = 16384;
// Counted in UTF-16 units, as QString::size gives them, and so is the limit for a cell's text.
constexpr int MaxNameLength = 31;
constexpr int MaxCellText = 32767;
constexpr double MaxColumnWidth = 255;

// Used for writing and for new entries in an existing file. The readers compare local element
// names without their namespace, so files in the strict form of the format, which has other
// namespaces, are read as well.
const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString PackageRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// Callers that want no reason pass null, so faults are reported through here rather than by
// writing to the pointer directly.
void setError(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

// Throws for a position no spreadsheet has, such as row 0. The column setters call it with row 1
// to check the column alone.
void checkCell(int row, int column)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        throw SubscriptError(QStringLiteral("cell %1, %2").arg(row).arg(column));
}

// The shortest text that reads back as exactly the same number; whole numbers without an exponent
// as long as they are shown exactly that way.
QString shortestNumberText(double value)
{
    // Minus zero also compares equal to 0, so its sign is asked for separately and kept as "-0".
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
    // Below 1e15 a double holds every whole number exactly (the limit for that is 2^53, about
    // 9.007e15), so the digits read back as the same value. 1e15 itself takes the form with an
    // exponent.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 0);
    // Infinity fails the bound above and NaN fails every comparison, so both end here as words.
    // The cell writers test for them beforehand; Sheet::text does not and shows them.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The names of a look's alignment in the styles part; empty for the defaults (general, bottom).
QString horizontalName(const CellStyle& look)
{
    // The enum's value is the index, so this order has to follow the enum's, and a new alignment
    // needs an entry here.
    static const char* const names[] = {"", "left", "center", "right"};
    return QLatin1String(names[int(look.horizontal)]);
}

QString verticalName(const CellStyle& look)
{
    // Indexed by the enum's value like the table above.
    static const char* const names[] = {"", "center", "top"};
    return QLatin1String(names[int(look.vertical)]);
}

// The alignment element of a look; empty for the default alignment.
QString alignmentXml(const CellStyle& look)
{
    // Used where styles are spliced in as text. A cell centred across and set at the top gives the
    // attributes horizontal="center" and vertical="top"; one default of the two simply leaves its
    // attribute out.
    QString attributes;
    if (const QString h = horizontalName(look); !h.isEmpty())
        attributes += QStringLiteral(" horizontal=\"%1\"").arg(h);
    if (const QString v = verticalName(look); !v.isEmpty())
        attributes += QStringLiteral(" vertical=\"%1\"").arg(v);
    return attributes.isEmpty() ? QString() : QStringLiteral("<alignment") + attributes + QStringLiteral("/>");
}

// --- Cell references ("B7") ---

QString columnLetters(int column)
{
    // Counts in base 26 without a zero digit, hence the column - 1 in both steps. For 28 the rest
    // is 27 % 26 = 1, a B, and 27 / 26 = 1 goes round again as an A, giving "AB". Column 26 gives
    // Z and stops. The digits come out from the right, so they are put in front.
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

QString cellReference(int row, int column)
{
    return columnLetters(column) + QString::number(row);
}

// Reads "B7" (letters in either case); false for anything else or a cell beyond the limits.
bool parseCellReference(QStringView ref, int& row, int& column)
{
    qsizetype i = 0;
    long long c = 0;
    // isLetter also accepts letters of other scripts, hence the test for ASCII.
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // The reverse of columnLetters: in "AB7" the A makes 1 and the B makes 1 * 26 + 2 = 28.
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        // Tested after every letter, so that a long run of letters stops here instead of
        // overflowing the number.
        if (c > MaxColumns)
            return false;
        ++i;
    }
    // Letters alone or digits alone are no reference. A form such as "$B$7" also fails here, as
    // its first character is no letter.
    if (i == 0 || i == ref.size())
        return false;
    long long r = 0;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = r * 10 + (ref[i].unicode() - u'0');
        if (r > MaxRows)
            return false;
    }
    // "B0" has the right form but names no row.
    if (r < 1)
        return false;
    // The results are written at the very end, so a refused reference leaves the caller's row and
    // column as they were.
    row = static_cast<int>(r);
    column = static_cast<int>(c);
    return true;
}

// --- Texts inside the XML ---
//
// XML cannot hold most control characters (nor a lone half of a surrogate pair), and a parser turns a
// carriage return into a line feed. Spreadsheet files write such a character as _xHHHH_, and an
// underscore that would start such a sequence as _x005F_.

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool isEscapeAt(const QString& text, qsizetype i)
{
    // An escape takes seven units: the underscore, the x, four hex digits and an underscore. The
    // length is tested first, which keeps the indexes that follow inside the text. A capital X
    // does not count.
    if (i + 7 > text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_')
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        if (!isHexDigit(text[k]))
            return false;
    }
    return true;
}

QString hexEscape(char16_t unit)
{
    // The carriage return, 0x0D, becomes "_x000D_".
    return QStringLiteral("_x") + QString::number(unit, 16).toUpper().rightJustified(4, u'0') + u'_';
}

QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A proper surrogate pair is copied whole. A half that reaches the next test therefore
        // stands alone and has to be escaped.
        const bool pairStart = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairStart) {
            out += text[i];
            out += text[++i];
        } else if ((u < 0x20 && u != u'\t' && u != u'\n') || QChar::isSurrogate(u) || u == 0xFFFE || u == 0xFFFF
                   || (u == u'_' && isEscapeAt(text, i))) {
            // An underscore is escaped just where the text itself looks like an escape: "_x0041_"
            // is written as "_x005F_x0041_" and reads back as typed, where unescapeText would
            // otherwise make an "A" of it. Other underscores stay as they are.
            out += hexEscape(u);
        } else {
            out += text[i];
        }
    }
    return out;
}

QString unescapeText(const QString& text)
{
    // Without "_x" there can be no escape, and the text goes back without being rebuilt.
    if (!text.contains(u"_x"))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscapeAt(text, i)) {
            out += QChar(static_cast<char16_t>(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            // With the loop's own step this passes the seven units of the escape. The decoded
            // character is not looked at again, so "_x005F_x0041_" gives "_x0041_" and not "A".
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// --- Sheet names ---

bool nameTaken(const QString& name, const QStringList& taken)
{
    // Spreadsheet programs treat "Data" and "data" as the same sheet name.
    return taken.contains(name, Qt::CaseInsensitive);
}

// Cuts a name to at most `length` units without splitting a surrogate pair.
QString cutName(const QString& name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    qsizetype n = length;
    // A high surrogate in the last place would lose its partner, so the cut moves back by one and
    // the result is one unit shorter than asked for.
    if (n > 0 && name[n - 1].isHighSurrogate())
        --n;
    return name.left(n);
}

// A name a spreadsheet accepts and that no name of `taken` has (compared case-insensitively): bad
// characters become "_", a long name is cut, a taken one gets " (2)", " (3)", ...
QString validSheetName(const QString& wanted, const QStringList& taken)
{
    QString name = wanted;
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        // Each half of a surrogate pair is replaced as well, so an emoji in a name turns into two
        // underscores.
        if (u < 0x20 || QChar::isSurrogate(u) || u == 0xFFFE || u == 0xFFFF || u == u':' || u == u'\\' || u == u'/' || u == u'?' || u == u'*' || u == u'[' || u == u']')
            c = u'_';
    }
    // A name may neither start nor end with an apostrophe (formulas quote names with it).
    if (name.startsWith(u'\''))
        name[0] = u'_';
    // For a name that is one lone apostrophe the test before has already replaced it, and this one
    // finds nothing.
    if (name.endsWith(u'\''))
        name[name.size() - 1] = u'_';
    // Stands after the replacements, so a name of spaces becomes "Sheet" while one of bad
    // characters has become underscores and is kept.
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Sheet");
    name = cutName(name, MaxNameLength);
    if (!nameTaken(name, taken))
        return name;
    // Ends because the list of taken names is finite: some number is free.
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The base is cut again to leave room for the suffix. With " (2)" 27 units of it remain,
        // with " (10)" 26, so the whole stays within 31.
        const QString numbered = cutName(name, MaxNameLength - suffix.size()) + suffix;
        if (!nameTaken(numbered, taken))
            return numbered;
    }
}

// --- Writing ---

void startDocument(QXmlStreamWriter& xml)
{
    // Line breaks and indentation added for looks would become part of the XML, so they are
    // switched off for all parts. The true below marks the document as standalone.
    xml.setAutoFormatting(false);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
}

// Says for each part of a new package what it holds. The arguments must agree with the parts that
// WriteXlsx packs: a list that leaves one out, or names a part that is not there, makes a
// spreadsheet program complain.
QByteArray contentTypes(qsizetype sheetCount, bool sharedStrings)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml);
    // Called before the first element, so the writer puts the declaration on the element that
    // follows. The other parts do the same.
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    xml.writeStartElement(QStringLiteral("Types"));
    auto defaultType = [&](const char* ext, const char* type) {
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
        xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    auto overrideType = [&](const QString& part, const char* type) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), part);
        xml.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    };
    defaultType("rels", "application/vnd.openxmlformats-package.relationships+xml");
    defaultType("xml", "application/xml");
    overrideType(QStringLiteral("/xl/workbook.xml"),
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    // The numbers run from 1 like the part names that WriteXlsx gives the worksheets.
    for (qsizetype i = 1; i <= sheetCount; ++i)
        overrideType(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i),
                     "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
    overrideType(QStringLiteral("/xl/styles.xml"),
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    if (sharedStrings)
        overrideType(QStringLiteral("/xl/sharedStrings.xml"),
                     "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// One link from a part to another. The target is kept as the file has it, as a rule relative to
// the folder of the part that owns the link; resolveTarget makes a part name of it.
struct Relationship {
    QString id;
    QString type;
    QString target;
};

QByteArray relationships(const QList<Relationship>& list)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml);
    xml.writeDefaultNamespace(PackageRelNs);
    xml.writeStartElement(QStringLiteral("Relationships"));
    for (const Relationship& r : list) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), r.id);
        xml.writeAttribute(QStringLiteral("Type"), r.type);
        xml.writeAttribute(QStringLiteral("Target"), r.target);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// The kinds of link that are written. Reading goes by the last segment of a type alone, see
// isType.
const QString OfficeDocumentType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
const QString WorksheetType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet");
const QString StylesType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
const QString SharedStringsType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings");

// Lists the sheets of a new workbook. The names must have passed validSheetName already, as they
// are written unchecked.
QByteArray workbookPart(const QStringList& names)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml);
    xml.writeDefaultNamespace(MainNs);
    // The id attribute below belongs to the relationships namespace, so that needs a prefix of its
    // own next to the default namespace.
    xml.writeNamespace(RelNs, QStringLiteral("r"));
    xml.writeStartElement(MainNs, QStringLiteral("workbook"));
    xml.writeStartElement(MainNs, QStringLiteral("sheets"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        xml.writeEmptyElement(MainNs, QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), names[i]);
        // Both numbers come from the position: the first sheet gets sheetId 1 and rId1. WriteXlsx
        // numbers its relationships the same way, and the two have to change together.
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        xml.writeAttribute(RelNs, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// The looks of the cells of a workbook: index 0 the plain look, then each other look once, in the order
// met. Each becomes one cell format (xf) of the styles part.
class CellLooks {
public:
    // Gives the position of the look among the cell formats that part writes. If bold is met first
    // it gets 1, another look 2, and bold again 1. Asking for a look also registers it, so the
    // styles part can be written only after all worksheets.
    int index(const CellStyle& style)
    {
        if (style.isPlain())
            return 0;
        // A plain search, one comparison for each look so far; a workbook has few looks compared
        // with its cells.
        for (qsizetype i = 0; i < looks_.size(); ++i)
            if (looks_[i] == style)
                return int(i) + 1;
        looks_.append(style);
        return int(looks_.size());
    }

    // The fonts (plain and bold), the two fills every spreadsheet expects, one border, the number
    // formats of the looks (own ones numbered from 164, as built-in ones end below) and a cell format per
    // look: the least a spreadsheet program opens without complaint.
    QByteArray part() const
    {
        // Each format code once, in the order met. The position in this list decides the number
        // under which a cell format refers to the code.
        QStringList formats;
        for (const CellStyle& look : looks_)
            if (!look.numberFormat.isEmpty() && !formats.contains(look.numberFormat))
                formats.append(look.numberFormat);
        QByteArray out;
        QXmlStreamWriter xml(&out);
        startDocument(xml);
        xml.writeDefaultNamespace(MainNs);
        xml.writeStartElement(QStringLiteral("styleSheet"));
        if (!formats.isEmpty()) {
            xml.writeStartElement(QStringLiteral("numFmts"));
            xml.writeAttribute(QStringLiteral("count"), QString::number(formats.size()));
            for (qsizetype i = 0; i < formats.size(); ++i) {
                xml.writeEmptyElement(QStringLiteral("numFmt"));
                // The first code gets 164, the second 165. The loop over the looks below computes
                // the same sum and has to stay in step.
                xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(164 + i));
                xml.writeAttribute(QStringLiteral("formatCode"), formats[i]);
            }
            xml.writeEndElement();
        }
        xml.writeStartElement(QStringLiteral("fonts"));
        xml.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        // The plain font is number 0 and the bold one number 1, which is what the cell formats
        // further down ask for.
        for (bool bold : {false, true}) {
            xml.writeStartElement(QStringLiteral("font"));
            if (bold)
                xml.writeEmptyElement(QStringLiteral("b"));
            xml.writeEmptyElement(QStringLiteral("sz"));
            xml.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
            xml.writeEmptyElement(QStringLiteral("name"));
            xml.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
            xml.writeEmptyElement(QStringLiteral("family"));
            xml.writeAttribute(QStringLiteral("val"), QStringLiteral("2"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("fills"));
        xml.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        for (const char* pattern : {"none", "gray125"}) {
            xml.writeStartElement(QStringLiteral("fill"));
            xml.writeEmptyElement(QStringLiteral("patternFill"));
            xml.writeAttribute(QStringLiteral("patternType"), QLatin1String(pattern));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("borders"));
        xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        xml.writeStartElement(QStringLiteral("border"));
        for (const char* side : {"left", "right", "top", "bottom", "diagonal"})
            xml.writeEmptyElement(QLatin1String(side));
        xml.writeEndElement();
        xml.writeEndElement();
        // Writes one format, either for the base style or for cells. Links to the base style and
        // the apply flags belong to the cells' list alone. Attributes have to be written before
        // the alignment, because the writer closes the opening tag as soon as a child element
        // follows.
        auto xf = [&](int numFmt, int font, bool inCellXfs, const CellStyle& look) {
            xml.writeStartElement(QStringLiteral("xf"));
            xml.writeAttribute(QStringLiteral("numFmtId"), QString::number(numFmt));
            xml.writeAttribute(QStringLiteral("fontId"), QString::number(font));
            xml.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
            const QString horizontal = horizontalName(look), vertical = verticalName(look);
            const bool aligned = !horizontal.isEmpty() || !vertical.isEmpty();
            if (inCellXfs) {
                xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
                // The flags are set where the look departs from the base style, so that a program
                // uses the cell's own setting.
                if (numFmt != 0)
                    xml.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
                if (font != 0)
                    xml.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
                if (aligned)
                    xml.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
            }
            if (aligned) {
                xml.writeEmptyElement(QStringLiteral("alignment"));
                if (!horizontal.isEmpty())
                    xml.writeAttribute(QStringLiteral("horizontal"), horizontal);
                if (!vertical.isEmpty())
                    xml.writeAttribute(QStringLiteral("vertical"), vertical);
            }
            xml.writeEndElement();
        };
        xml.writeStartElement(QStringLiteral("cellStyleXfs"));
        xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        xf(0, 0, false, {});
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cellXfs"));
        // One more than the looks kept, for the plain format that is not in the list.
        xml.writeAttribute(QStringLiteral("count"), QString::number(looks_.size() + 1));
        // The plain format must come first: index returns 0 for it, and a cell without a style
        // attribute uses format 0.
        xf(0, 0, true, {});
        for (const CellStyle& look : looks_)
            xf(look.numberFormat.isEmpty() ? 0 : 164 + int(formats.indexOf(look.numberFormat)), look.bold ? 1 : 0, true, look);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cellStyles"));
        xml.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        xml.writeEmptyElement(QStringLiteral("cellStyle"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        xml.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

private:
    QList<CellStyle> looks_;
};

// The texts of all sheets, each once, in the order they are first met.
class SharedStrings {
public:
    // Finds or adds a text and returns its place in the list. It does not count the use; the
    // caller adds that with used once for each cell.
    int index(const QString& text)
    {
        const auto it = index_.constFind(text);
        if (it != index_.constEnd())
            return *it;
        // The place in the list is also the number that cells refer to, so texts may be appended
        // but not reordered or removed.
        const int i = static_cast<int>(list_.size());
        index_.insert(text, i);
        list_.append(text);
        return i;
    }
    bool isEmpty() const { return list_.isEmpty(); }
    qsizetype uses() const { return uses_; }
    void used() { ++uses_; }

    QByteArray part() const
    {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        startDocument(xml);
        xml.writeDefaultNamespace(MainNs);
        xml.writeStartElement(QStringLiteral("sst"));
        // Two different totals: three cells that share two texts give a count of 3 and a
        // uniqueCount of 2.
        xml.writeAttribute(QStringLiteral("count"), QString::number(uses_));
        xml.writeAttribute(QStringLiteral("uniqueCount"), QString::number(list_.size()));
        for (const QString& text : list_) {
            xml.writeStartElement(QStringLiteral("si"));
            xml.writeStartElement(QStringLiteral("t"));
            // Spaces at either end, and line breaks, are the text's own.
            if (text != text.trimmed() || text.contains(u'\n') || text.contains(u'\t'))
                xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            // The table holds the texts as the program has them. The escapes are applied here, and
            // the writer itself then takes care of markup characters.
            xml.writeCharacters(escapeText(text));
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return out;
    }

private:
    // From a text to its place in the list below; the two grow together.
    QHash<QString, int> index_;
    QStringList list_;
    qsizetype uses_ = 0;
};

// Writes one worksheet and at the same time collects its texts and looks in the two tables shared
// by all sheets. The order of dimension, column settings and cells is laid down by the format.
QByteArray worksheetPart(const Sheet& sheet, SharedStrings& strings, CellLooks& looks)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml);
    xml.writeDefaultNamespace(MainNs);
    xml.writeStartElement(QStringLiteral("worksheet"));

    // The area in use, from A1 (as spreadsheet programs write it).
    xml.writeEmptyElement(QStringLiteral("dimension"));
    // 0 when the sheet has no values, in which case A1 stands for the area in use.
    const int lastRow = sheet.lastRow();
    const int lastColumn = sheet.lastColumn();
    xml.writeAttribute(QStringLiteral("ref"), lastRow == 0 ? QStringLiteral("A1")
                                                           : QStringLiteral("A1:") + cellReference(lastRow, lastColumn));

    // The columns with a width or a look of their own.
    std::set<int> columns;
    // A column may have a width, a look or both. The set brings the two lists together without
    // duplicates and in ascending order, which the format asks for.
    for (const auto& [column, width] : sheet.columnWidths())
        columns.insert(column);
    for (const auto& [column, look] : sheet.columnStyles())
        columns.insert(column);
    if (!columns.empty()) {
        xml.writeStartElement(QStringLiteral("cols"));
        // One entry per column, with equal first and last numbers; neighbours with the same
        // settings are not joined.
        for (int column : columns) {
            xml.writeEmptyElement(QStringLiteral("col"));
            xml.writeAttribute(QStringLiteral("min"), QString::number(column));
            xml.writeAttribute(QStringLiteral("max"), QString::number(column));
            // 0 says that the column has no width of its own, and the program's default then
            // applies.
            if (const double width = sheet.columnWidth(column); width > 0) {
                xml.writeAttribute(QStringLiteral("width"), shortestNumberText(width));
                xml.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            if (const int look = looks.index(sheet.columnStyle(column)); look != 0)
                xml.writeAttribute(QStringLiteral("style"), QString::number(look));
        }
        xml.writeEndElement();
    }

    xml.writeStartElement(QStringLiteral("sheetData"));
    // The row element now open, 0 for none. The cells come sorted by row, so each row is opened
    // once and closed when the next one begins.
    int openRow = 0;
    // Goes over the cells that have a value. A look set on a cell without one is therefore not
    // written.
    for (const auto& [where, value] : sheet.cells()) {
        const auto [row, column] = where;
        if (row != openRow) {
            if (openRow != 0)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("row"));
            xml.writeAttribute(QStringLiteral("r"), QString::number(row));
            openRow = row;
        }
        xml.writeStartElement(QStringLiteral("c"));
        xml.writeAttribute(QStringLiteral("r"), cellReference(row, column));
        if (const int look = looks.index(sheet.style(row, column)); look != 0)
            xml.writeAttribute(QStringLiteral("s"), QString::number(look));
        if (value.typeId() == QMetaType::Bool) {
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
            xml.writeTextElement(QStringLiteral("v"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (value.typeId() == QMetaType::Double) {
            const double number = value.toDouble();
            // XML has words for infinity and NaN nowhere in a number cell, so those values take
            // the error form below.
            if (std::isfinite(number)) {
                xml.writeTextElement(QStringLiteral("v"), shortestNumberText(number));
            } else {
                // A spreadsheet cell cannot hold an infinite or undefined number; it shows an error.
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("e"));
                xml.writeTextElement(QStringLiteral("v"), QStringLiteral("#NUM!"));
            }
        } else {
            // A spreadsheet cell holds at most 32767 characters; beyond that the file is refused.
            QString text = value.toString();
            // Cut without parting a surrogate pair, so one unit fewer than the limit may remain.
            if (text.size() > MaxCellText)
                text = cutName(text, MaxCellText);
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
            // The cell holds the number of its text and not the text. The second use of a text
            // gets the same number as the first.
            xml.writeTextElement(QStringLiteral("v"), QString::number(strings.index(text)));
            strings.used();
        }
        xml.writeEndElement();
    }
    // The last row is still open here, unless the sheet had no cells.
    if (openRow != 0)
        xml.writeEndElement();
    xml.writeEndElement();  // sheetData

    xml.writeEndElement();  // worksheet
    xml.writeEndDocument();
    return out;
}

// --- Reading ---

QString xmlFault(const QString& part, const QXmlStreamReader& xml)
{
    return QStringLiteral("the part %1 is damaged (line %2: %3)")
        .arg(part)
        .arg(xml.lineNumber())
        .arg(xml.errorString());
}

// The folder of a part ("xl/workbook.xml" -> "xl/").
QString partFolder(const QString& part)
{
    // A name without a slash lies at the root of the package and has the empty folder.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The part a relationship's target names, relative to the part that holds the relationship.
QString resolveTarget(const QString& fromPart, const QString& target)
{
    // Targets are written as URIs, so "my%20sheet.xml" stands for a name with a space.
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    // A leading slash counts from the root of the package. Anything else starts at the folder of
    // the owning part: "worksheets/sheet1.xml" seen from "xl/workbook.xml" is
    // "xl/worksheets/sheet1.xml".
    QString path = decoded.startsWith(u'/') ? decoded.mid(1) : partFolder(fromPart) + decoded;
    path = QDir::cleanPath(path);
    // Steps that lead out above the root are dropped, so the result is a name within the package.
    while (path.startsWith(QStringLiteral("../")))
        path = path.mid(3);
    return path;
}

// The relationships part of a part ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString relationshipsPartOf(const QString& part)
{
    // For the empty name this gives "_rels/.rels", the relationships of the package itself; the
    // callers use that to find the workbook.
    const QString folder = partFolder(part);
    return folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
}

bool readRelationships(const ZipReader& zip, const QString& part, QList<Relationship>& out, QString* error)
{
    const QString relsName = relationshipsPartOf(part);
    // Many parts have no links, so a missing relationships part is no fault and adds nothing to
    // the list.
    if (!zip.contains(relsName))
        return true;
    const std::optional<QByteArray> bytes = zip.read(relsName, error);
    if (!bytes)
        return false;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship") {
            const QXmlStreamAttributes a = xml.attributes();
            // External targets, such as web addresses of hyperlinks, name no part of the package
            // and are left out.
            if (a.value(QLatin1String("TargetMode")) != u"External")
                out.append({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(), a.value(QLatin1String("Target")).toString()});
        }
    }
    // Asked after the loop, because the reader also stops at a fault. The links read up to there
    // are in the list already, but callers give up on false.
    if (xml.hasError()) {
        setError(error, xmlFault(relsName, xml));
        return false;
    }
    return true;
}

// Whether a relationship type is the given kind ("worksheet"), in the transitional or the strict
// form of the format.
bool isType(const QString& type, const QString& kind)
{
    // The slash makes the whole last segment count, so "styles" does not match a type that ends in
    // a longer word.
    return type.endsWith(QStringLiteral("/") + kind);
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of its runs, without the phonetic
// guides (<rPh>). The reader stands on the item's start and ends on its end.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    // Counts how deep the reader is inside phonetic guides; texts met at a depth above 0 are the
    // reading aids and not part of the cell.
    int phonetic = 0;
    // A copy, since the reader's name changes with every token.
    const QString itemName = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t" && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --phonetic;
            else if (xml.name() == itemName)
                break;
        }
    }
    // The runs are joined before the escapes are decoded. With damaged XML the text so far is
    // returned, and the caller finds the fault by asking the reader.
    return unescapeText(text);
}

bool readSharedStrings(const ZipReader& zip, const QString& part, QStringList& out, QString* error)
{
    const std::optional<QByteArray> bytes = zip.read(part, error);
    if (!bytes)
        return false;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        // Cells refer to these texts by position, so an empty item must be added too, or all later
        // ones would shift.
        if (xml.isStartElement() && xml.name() == u"si")
            out.append(readStringItem(xml));
    }
    if (xml.hasError()) {
        setError(error, xmlFault(part, xml));
        return false;
    }
    return true;
}

// Reads a number as files and typed texts have it: "12", "12.", ".5" and "-1e3" pass, while "",
// "inf", "0x10" and "1,5" do not. The pattern decides on the form before the conversion, so the
// result does not depend on what else a conversion might accept.
bool readNumber(const QString& text, double& out)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch())
        return false;
    return detail::decimalToDouble(t.toStdString(), out);
}

bool readWorksheet(const ZipReader& zip, const QString& part, const QStringList& strings, Sheet& sheet,
                   QString* error)
{
    const std::optional<QByteArray> bytes = zip.read(part, error);
    if (!bytes)
        return false;
    QXmlStreamReader xml(*bytes);
    // The position of the last cell read. Rows and cells may leave their references out and then
    // follow on from here.
    int row = 0;
    int column = 0;
    // Stores the reason with the current line and returns false, so that a fault can be reported
    // and the reading ended in one statement.
    auto damaged = [&](const QString& what) {
        setError(error, QStringLiteral("the part %1 is damaged (line %2: %3)").arg(part).arg(xml.lineNumber()).arg(what));
        return false;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"col") {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView custom = a.value(QLatin1String("customWidth"));
            double width = 0;
            // Widths that the user did not set are the program's own defaults and are not taken
            // over.
            if (custom != u"1" && custom != u"true")
                continue;
            bool okMin = false;
            bool okMax = false;
            const int min = a.value(QLatin1String("min")).toInt(&okMin);
            const int max = a.value(QLatin1String("max")).toInt(&okMax);
            // Checking the range here also bounds the loop below to the 16384 columns of a sheet.
            if (!okMin || !okMax || min < 1 || max < min || max > MaxColumns
                || !readNumber(a.value(QLatin1String("width")).toString(), width))
                return damaged(QStringLiteral("a column width"));
            for (int c = min; c <= max; ++c)
                sheet.setColumnWidth(c, width);
        } else if (name == u"row") {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                // A row without a number is the one after the last.
                ++row;
            } else {
                bool ok = false;
                row = r.toInt(&ok);
                if (!ok || row < 1 || row > MaxRows)
                    return damaged(QStringLiteral("a row number"));
            }
            // The next cell without a reference starts again at column 1.
            column = 0;
        } else if (name == u"c") {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView ref = a.value(QLatin1String("r"));
            if (ref.isEmpty()) {
                // Still 0 if the cell stands before any row was seen; it then counts as part of
                // the first.
                if (row == 0)
                    row = 1;
                ++column;
                if (column > MaxColumns)
                    return damaged(QStringLiteral("too many cells in a row"));
            } else if (!parseCellReference(ref, row, column)) {
                // A good reference has set row and column both, so a cell without one after "C2"
                // goes to D2.
                return damaged(QStringLiteral("a cell reference"));
            }
            const QString type = a.value(QLatin1String("t")).toString();
            QString v;
            // Tells a cell without a value from one whose value is an empty text.
            bool hasV = false;
            QString inlineText;
            bool hasInline = false;
            // Collects the value until the cell closes. Each branch reads its child element to its
            // end, so the closing tag looked for here is the cell's own.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"c")
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"v") {
                    v = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasV = true;
                } else if (xml.name() == u"is") {
                    inlineText = readStringItem(xml);
                    hasInline = true;
                } else {
                    // Skipped with all it contains, so nothing inside is taken for the cell's
                    // value. A formula itself is not kept, just the result the file holds for it.
                    xml.skipCurrentElement();  // formula, extensions
                }
            }
            // Leaves the outer loop as well; the check after it reports the fault instead of
            // storing half a cell.
            if (xml.hasError())
                break;
            if (type == u"inlineStr") {
                if (hasInline)
                    sheet.setText(row, column, inlineText);
            } else if (!hasV) {
                // A formula without a cached value, or a cell that holds only a style.
            } else if (type == u"s") {
                bool ok = false;
                const int index = v.trimmed().toInt(&ok);
                // The number comes from the file and is used as an index, so it must lie within
                // the list of texts.
                if (!ok || index < 0 || index >= strings.size())
                    return damaged(QStringLiteral("a shared text that does not exist"));
                sheet.setText(row, column, strings[index]);
            } else if (type == u"str" || type == u"e" || type == u"d") {
                // The text result of a formula, an error such as "#N/A" and a date written as text
                // are all kept as text. Shared and inline texts were decoded by readStringItem;
                // this one still has its escapes.
                sheet.setText(row, column, unescapeText(v));
            } else if (type == u"b") {
                const QString b = v.trimmed();
                // Stored as a number and not as a logical value, so a TRUE written by WriteXlsx
                // reads back as 1.
                sheet.setNumber(row, column, b == u"1" || b == u"true" ? 1.0 : 0.0);
            } else if (type.isEmpty() || type == u"n") {
                double number = 0;
                // A number cell with an empty value is an empty cell, not a damaged one; the sheet
                // gets nothing for it.
                if (v.trimmed().isEmpty())
                    continue;
                if (!readNumber(v, number))
                    return damaged(QStringLiteral("a number that does not read as one"));
                sheet.setNumber(row, column, number);
            } else {
                return damaged(QStringLiteral("a cell of unknown type"));
            }
        }
    }
    if (xml.hasError()) {
        setError(error, xmlFault(part, xml));
        return false;
    }
    return true;
}

// The workbook's archive opened, or the reason: no zip archive, or one too large to be unpacked.
bool openWorkbookArchive(ZipReader& zip, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (zip.open(bytes, &reason))
        return true;
    // Asked after the failure, to tell a real archive of refused size from a file that is no
    // archive at all.
    setError(error, zip.tooLarge() ? QStringLiteral("the workbook is not read: %1").arg(reason)
                                   : QStringLiteral("the file is not a workbook (not a zip archive: %1)").arg(reason));
    return false;
}

// Finds the workbook part through the package's relationships, then the shared texts through the
// workbook's, then the sheets. The texts must be loaded before the sheets, whose cells refer to
// them by number. A fault in one sheet refuses the whole workbook.
std::optional<Workbook> readWorkbook(const ZipReader& zip, QString* error)
{
    // The package names its main document; files that leave that out keep it in the usual place.
    QList<Relationship> packageRels;
    if (!readRelationships(zip, QString(), packageRels, error))
        return std::nullopt;
    QString workbookName = QStringLiteral("xl/workbook.xml");
    for (const Relationship& r : packageRels) {
        if (isType(r.type, QStringLiteral("officeDocument"))) {
            // The target is resolved from the root, as the link belongs to the package and not to
            // a part.
            workbookName = resolveTarget(QString(), r.target);
            break;
        }
    }
    if (!zip.contains(workbookName)) {
        setError(error, QStringLiteral("the file holds no workbook"));
        return std::nullopt;
    }

    QList<Relationship> rels;
    if (!readRelationships(zip, workbookName, rels, error))
        return std::nullopt;
    QHash<QString, Relationship> relById;
    QStringList strings;
    bool haveStrings = false;
    for (const Relationship& r : rels) {
        relById.insert(r.id, r);
        // The first list of texts counts. Adding a second one behind it would not harm its numbers
        // but would let wrong ones pass.
        if (isType(r.type, QStringLiteral("sharedStrings")) && !haveStrings) {
            if (!readSharedStrings(zip, resolveTarget(workbookName, r.target), strings, error))
                return std::nullopt;
            haveStrings = true;
        }
    }
    // A file may hold the texts in the usual place without linking to them.
    if (!haveStrings && zip.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        if (!readSharedStrings(zip, QStringLiteral("xl/sharedStrings.xml"), strings, error))
            return std::nullopt;
    }

    const std::optional<QByteArray> bytes = zip.read(workbookName, error);
    if (!bytes)
        return std::nullopt;
    struct SheetEntry {
        QString name;
        QString relId;
    };
    QList<SheetEntry> entries;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet") {
            SheetEntry e;
            e.name = unescapeText(xml.attributes().value(QLatin1String("name")).toString());
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                // Looks for an id in any namespace, as the transitional and the strict form use
                // different ones. The test for a namespace keeps out a plain attribute of that
                // name.
                if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                    e.relId = a.value().toString();
            }
            entries.append(e);
        }
    }
    if (xml.hasError()) {
        setError(error, xmlFault(workbookName, xml));
        return std::nullopt;
    }

    Workbook book;
    for (const SheetEntry& e : entries) {
        const auto r = relById.constFind(e.relId);
        // Reached as well when the link is external, since readRelationships leaves those out.
        if (r == relById.constEnd()) {
            setError(error, QStringLiteral("the sheet %1 has no part in the file").arg(e.name));
            return std::nullopt;
        }
        // Chart sheets and dialog sheets hold no cells.
        if (!isType(r->type, QStringLiteral("worksheet")))
            continue;
        // The name is taken as the file has it, without validSheetName.
        Sheet sheet(e.name);
        if (!readWorksheet(zip, resolveTarget(workbookName, r->target), strings, sheet, error))
            return std::nullopt;
        book.sheets().append(std::move(sheet));
    }
    return book;
}


// --- Writing cells into a workbook the user keeps ---
//
// The parts of the file are kept byte for byte but for three: the first worksheet, whose rows get the
// new cells spliced in (every other cell, formula and row setting stays as it was), the styles, which get
// the looks the new cells need appended, and the calculation chain, which is dropped (with its entries)
// so that the spreadsheet program builds it anew rather than "repairing" the file.

struct Span {
    // A stretch of a part's text from begin up to, but not including, end, in the offsets that the
    // XML reader reports. The splicing functions start with -1 for a place not found.
    qsizetype begin = 0;
    qsizetype end = 0;
};

// A cell of the file to be updated. Its text is not copied, just its place, so that untouched
// cells can be taken over as they stand.
struct ExistingCell {
    Span span;
    int column = 0;
    // False when the cell's column followed from its neighbours; it then needs a reference before
    // anything is put in front of it.
    bool hasRef = true;
    QString style;  // the s attribute, empty when the cell has none
};

// A row of the file with its cells in the order found. The start tag is kept apart because the
// row's own settings are in it.
struct ExistingRow {
    int number = 0;
    Span span;         // the whole element
    Span startTag;
    bool empty = false;  // <row .../>
    std::vector<ExistingCell> cells;
};

QString xmlEscaped(const QString& text)
{
    QString out = text;
    // The ampersand goes first; later it would also change the ones that the other replacements
    // bring in.
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

// The XML of one new cell: numbers as numbers, texts as inline texts (the shared texts stay untouched).
QString cellXml(int row, int column, const QVariant& value, const QString& style)
{
    QString out = QStringLiteral("<c r=\"") + cellReference(row, column) + u'"';
    // Without a style the attribute is left out, and the cell has the workbook's default look.
    if (!style.isEmpty())
        out += QStringLiteral(" s=\"") + style + u'"';
    if (value.typeId() == QMetaType::Bool)
        return out + QStringLiteral(" t=\"b\"><v>") + (value.toBool() ? u'1' : u'0') + QStringLiteral("</v></c>");
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (std::isfinite(number))
            return out + QStringLiteral("><v>") + shortestNumberText(number) + QStringLiteral("</v></c>");
        return out + QStringLiteral(" t=\"e\"><v>#NUM!</v></c>");
    }
    QString text = value.toString();
    if (text.size() > MaxCellText)
        text = cutName(text, MaxCellText);
    // Two layers in this order: escapeText deals with characters XML cannot hold, then xmlEscaped
    // with those that would read as markup. Spaces at the ends and line breaks survive because of
    // the space attribute.
    return out + QStringLiteral(" t=\"inlineStr\"><is><t xml:space=\"preserve\">") + xmlEscaped(escapeText(text))
           + QStringLiteral("</t></is></c>");
}

QString withoutAttribute(QString tag, const QString& name)
{
    // The pattern for each attribute name is compiled once and kept for later calls.
    static QHash<QString, QRegularExpression> patterns;
    auto it = patterns.find(name);
    if (it == patterns.end())
        it = patterns.insert(name, QRegularExpression(QStringLiteral("\\s") + name + QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')")));
    // The pattern begins with white space, so "count" does not match inside "uniqueCount", and the
    // space in front goes along with the attribute.
    return tag.remove(*it);
}

QString setCountAttribute(QString tag, qsizetype count)
{
    // The old count goes first, because an element with the same attribute twice is no longer
    // well-formed XML.
    tag = withoutAttribute(tag, QStringLiteral("count"));
    // The end of the tag is one character long, or two when the element closes itself; the
    // attribute goes in front of it.
    const qsizetype close = tag.endsWith(QStringLiteral("/>")) ? tag.size() - 2 : tag.size() - 1;
    tag.insert(close, QStringLiteral(" count=\"%1\"").arg(count));
    return tag;
}

// The built-in number formats that the looks of the program use.
int builtInFormat(const QString& code)
{
    // These two codes have fixed numbers in every spreadsheet file, so they need no entry in the
    // list of formats. For any other code the -1 sends the caller to that list.
    if (code == u"0")
        return 1;
    if (code == u"0.00")
        return 2;
    return -1;
}

// Appends the looks to the styles part and gives each look its cell-format index.
bool addLooks(QString& styles, const QList<CellStyle>& looks, QHash<int, QString>& indexOfLook, QString* error)
{
    // One pass notes where the lists of number formats, fonts and cell formats begin and end and
    // how long they are. The additions are then spliced into the text, so all the rest of the part
    // stays as it was.
    QXmlStreamReader xml(styles);
    qsizetype tokenStart = 0;
    Span numFmtsStart{-1, -1}, numFmtsEnd{-1, -1}, fontsStart{-1, -1}, fontsEnd{-1, -1}, xfsStart{-1, -1}, xfsEnd{-1, -1};
    Span firstFont{-1, -1};
    // maxFormat starts just below the first number free for own formats, so a file without any
    // gets 164 for the first new one.
    int fonts = 0, xfs = 0, depth = 0, maxFormat = 163;
    // The codes the file already defines, with their numbers. A look that asks for one of them
    // shares its number.
    QHash<QString, int> formats;
    QString where;
    while (!xml.atEnd()) {
        // The offset before a token is read is where the token begins, the offset afterwards where
        // it ends.
        tokenStart = xml.characterOffset();
        xml.readNext();
        const qsizetype tokenEnd = xml.characterOffset();
        if (xml.isStartElement()) {
            // Depth 1 is the root, 2 a list and 3 an entry of a list. Counting entries at depth 3
            // alone keeps fonts and formats nested elsewhere, as in conditional looks, out of the
            // count.
            ++depth;
            const QStringView n = xml.name();
            if (depth == 2) {
                where = n.toString();
                if (n == u"numFmts")
                    numFmtsStart = {tokenStart, tokenEnd};
                else if (n == u"fonts")
                    fontsStart = {tokenStart, tokenEnd};
                else if (n == u"cellXfs")
                    xfsStart = {tokenStart, tokenEnd};
            } else if (depth == 3) {
                if (where == u"numFmts" && n == u"numFmt") {
                    const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                    maxFormat = std::max(maxFormat, id);
                    formats.insert(xml.attributes().value(QLatin1String("formatCode")).toString(), id);
                } else if (where == u"fonts" && n == u"font") {
                    // The first font is the workbook's default one and serves as the pattern for
                    // the bold font.
                    if (fonts == 0)
                        firstFont.begin = tokenStart;
                    ++fonts;
                } else if (where == u"cellXfs" && n == u"xf") {
                    ++xfs;
                }
            }
        } else if (xml.isEndElement()) {
            // The count is still 1 at the end of the first font, and 2 or more at the ends of
            // later ones.
            if (depth == 3 && where == u"fonts" && fonts == 1 && firstFont.end < 0)
                firstFont.end = tokenEnd;
            if (depth == 2) {
                if (where == u"numFmts")
                    numFmtsEnd = {tokenStart, tokenEnd};
                else if (where == u"fonts")
                    fontsEnd = {tokenStart, tokenEnd};
                else if (where == u"cellXfs")
                    xfsEnd = {tokenStart, tokenEnd};
                where.clear();
            }
            --depth;
        }
    }
    // A list that closes itself has its start and its end at the same offset. There is no place
    // inside it for an entry, so it is refused like a missing one.
    if (xml.hasError() || fontsEnd.begin < 0 || xfsEnd.begin < 0 || fontsStart.end == fontsEnd.end
        || xfsStart.end == xfsEnd.end) {
        setError(error, QStringLiteral("the styles of the workbook cannot be extended"));
        return false;
    }
    // The new number formats, a bold font and one cell format per look.
    QString newFormats;
    int newFormatCount = 0;
    QString boldFont;
    int boldIndex = -1;
    QString newXfs;
    int newXfCount = 0;
    for (qsizetype i = 0; i < looks.size(); ++i) {
        const CellStyle& look = looks[i];
        // 0 is the general format, for a look that names none.
        int format = 0;
        if (!look.numberFormat.isEmpty()) {
            format = builtInFormat(look.numberFormat);
            if (format < 0) {
                if (!formats.contains(look.numberFormat)) {
                    // If the highest number in the file is 170, the new format gets 171. Recording
                    // it right away lets a later look with the same code find it.
                    formats.insert(look.numberFormat, ++maxFormat);
                    newFormats += QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>")
                                      .arg(maxFormat)
                                      .arg(xmlEscaped(look.numberFormat));
                    ++newFormatCount;
                }
                format = formats.value(look.numberFormat);
            }
        }
        int font = 0;
        if (look.bold) {
            if (boldIndex < 0) {
                // The bold font is appended, so its index is the number of fonts there are: after
                // fonts 0, 1 and 2 it becomes 3. All bold looks share it.
                boldIndex = fonts;
                const QString first = firstFont.end > firstFont.begin ? styles.mid(firstFont.begin, firstFont.end - firstFont.begin)
                                                                      : QStringLiteral("<font/>");
                // A font without content has no place to put the bold mark into, so it is written
                // out. Otherwise the mark goes right after the opening tag, and the copy keeps the
                // face and size of the default font.
                if (first.endsWith(QStringLiteral("/>")))
                    boldFont = QStringLiteral("<font><b/></font>");
                else
                    boldFont = first.left(first.indexOf(u'>') + 1) + QStringLiteral("<b/>") + first.mid(first.indexOf(u'>') + 1);
            }
            font = boldIndex;
        }
        const QString alignment = alignmentXml(look);
        newXfs += QStringLiteral("<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"0\" borderId=\"0\" xfId=\"0\"%3%4")
                      .arg(format)
                      .arg(font)
                      .arg(format != 0 ? QStringLiteral(" applyNumberFormat=\"1\"") : QString())
                      .arg(font != 0 ? QStringLiteral(" applyFont=\"1\"") : QString())
                  + (alignment.isEmpty() ? QStringLiteral("/>")
                                         : QStringLiteral(" applyAlignment=\"1\">") + alignment + QStringLiteral("</xf>"));
        // New formats follow the existing ones. With 5 in the file the looks at 0 and 1 get "5"
        // and "6", the numbers their cells will carry.
        indexOfLook.insert(int(i), QString::number(xfs + newXfCount));
        ++newXfCount;
    }
    // Spliced from the end backwards, so that the earlier positions stay good.
    QString out = styles;
    // The spans were measured in the original text, and styles is still that text while out
    // changes. That is why the start tags below are taken from styles.
    auto replace = [&](const Span& span, const QString& text) { out.replace(span.begin, span.end - span.begin, text); };
    // Goes by the order of the lists in the format: cell formats last, fonts before them, number
    // formats first. Within a list the end is changed before the start tag, for the same reason.
    replace({xfsEnd.begin, xfsEnd.begin}, newXfs);
    // The count is the number of entries met plus the new ones, whatever the attribute said
    // before.
    replace(xfsStart, setCountAttribute(styles.mid(xfsStart.begin, xfsStart.end - xfsStart.begin), xfs + newXfCount));
    if (boldIndex >= 0) {
        replace({fontsEnd.begin, fontsEnd.begin}, boldFont);
        replace(fontsStart, setCountAttribute(styles.mid(fontsStart.begin, fontsStart.end - fontsStart.begin), fonts + 1));
    }
    if (newFormatCount > 0) {
        // An existing list of number formats is extended; otherwise a whole list is put in front
        // of the fonts.
        if (numFmtsStart.begin >= 0 && numFmtsEnd.begin > numFmtsStart.begin) {
            replace({numFmtsEnd.begin, numFmtsEnd.begin}, newFormats);
            replace(numFmtsStart, setCountAttribute(styles.mid(numFmtsStart.begin, numFmtsStart.end - numFmtsStart.begin),
                                                    formats.size() - 0));
        } else {
            // The number formats come first among the style lists.
            replace({fontsStart.begin, fontsStart.begin},
                    QStringLiteral("<numFmts count=\"%1\">").arg(newFormatCount) + newFormats + QStringLiteral("</numFmts>"));
        }
    }
    // Handed back after everything has worked; on a refusal the caller's text is unchanged.
    styles = out;
    return true;
}

// The first worksheet with the cells written into it.
bool spliceCells(QString& sheetXml, const Sheet& cells, const std::map<std::pair<int, int>, QString>& lookOf,
                 QString* error)
{
    // Works in two steps: a pass over the sheet notes the place of each row and cell, then the
    // rows are put together again by merging the old ones with the new cells. What is not touched
    // is copied as text from the places noted.
    QXmlStreamReader xml(sheetXml);
    Span sheetDataStart{-1, -1}, sheetDataEnd{-1, -1}, dimension{-1, -1};
    std::vector<ExistingRow> rows;
    int depth = 0;
    // The number of the last row, from which a row without one follows on.
    int implicitRow = 0;
    // The used area over old and new cells, for the dimension entry at the end.
    int maxRow = 0, maxColumn = 0;
    auto damaged = [&](const QString& what) {
        setError(error, QStringLiteral("the first sheet of the workbook is damaged (%1)").arg(what));
        return false;
    };
    while (!xml.atEnd()) {
        const qsizetype tokenStart = xml.characterOffset();
        xml.readNext();
        const qsizetype tokenEnd = xml.characterOffset();
        if (xml.isStartElement()) {
            ++depth;
            const QStringView n = xml.name();
            if (depth == 2 && n == u"dimension") {
                dimension.begin = tokenStart;
            } else if (depth == 2 && n == u"sheetData") {
                sheetDataStart = {tokenStart, tokenEnd};
            } else if (depth == 3 && n == u"row") {
                ExistingRow row;
                const QStringView r = xml.attributes().value(QLatin1String("r"));
                bool ok = true;
                row.number = r.isEmpty() ? implicitRow + 1 : r.toInt(&ok);
                if (!ok || row.number < 1 || row.number > MaxRows)
                    return damaged(QStringLiteral("a row number"));
                implicitRow = row.number;
                row.span.begin = tokenStart;
                row.startTag = {tokenStart, tokenEnd};
                // Pushed at the start of the row, so that the cells and the end tag that follow
                // can be added to the last entry.
                rows.push_back(row);
                maxRow = std::max(maxRow, row.number);
            } else if (depth == 4 && n == u"c" && !rows.empty()) {
                ExistingCell cell;
                cell.span.begin = tokenStart;
                const QXmlStreamAttributes a = xml.attributes();
                const QStringView ref = a.value(QLatin1String("r"));
                int r = 0, c = 0;
                if (ref.isEmpty()) {
                    cell.hasRef = false;
                    // Without a reference the cell is the first of its row or stands right of the
                    // one before.
                    c = rows.back().cells.empty() ? 1 : rows.back().cells.back().column + 1;
                } else if (!parseCellReference(ref, r, c)) {
                    return damaged(QStringLiteral("a cell reference"));
                }
                // The column alone is taken from the reference; the row is that of the enclosing
                // element.
                cell.column = c;
                cell.style = a.value(QLatin1String("s")).toString();
                rows.back().cells.push_back(cell);
                maxColumn = std::max(maxColumn, c);
            }
        } else if (xml.isEndElement()) {
            const QStringView n = xml.name();
            if (depth == 2 && n == u"dimension")
                dimension.end = tokenEnd;
            else if (depth == 2 && n == u"sheetData")
                sheetDataEnd = {tokenStart, tokenEnd};
            else if (depth == 3 && n == u"row") {
                rows.back().span.end = tokenEnd;
                // A row that closes itself gives an end without any text of its own, right where
                // its start tag ended.
                rows.back().empty = tokenStart == rows.back().startTag.end && tokenStart == tokenEnd;
            } else if (depth == 4 && n == u"c" && !rows.empty())
                rows.back().cells.back().span.end = tokenEnd;
            --depth;
        }
    }
    if (xml.hasError())
        return damaged(xml.errorString());
    // The end is not asked for here, as a self-closing element for the cells is dealt with below.
    if (sheetDataStart.begin < 0)
        return damaged(QStringLiteral("no cells"));

    // The new cells by row.
    std::map<int, std::vector<std::pair<int, QString>>> added;
    // Sorted by row through the map and by column through the order of the cells, as the merge
    // below requires.
    for (const auto& [where, value] : cells.cells()) {
        const auto look = lookOf.find(where);
        // An empty look means that the program sets none; for a cell that exists the user's look
        // is then kept.
        added[where.first].push_back({where.second, look == lookOf.end() ? QString() : look->second});
        maxRow = std::max(maxRow, where.first);
        maxColumn = std::max(maxColumn, where.second);
    }

    auto text = [&](const Span& s) { return sheetXml.mid(s.begin, s.end - s.begin); };
    QString data;
    // Writes the new cells that stand left of a column. The iterator is taken by reference, so the
    // next call goes on where this one stopped.
    auto writeNewCells = [&](int row, std::vector<std::pair<int, QString>>::const_iterator& it,
                             std::vector<std::pair<int, QString>>::const_iterator end, int beforeColumn) {
        for (; it != end && it->first < beforeColumn; ++it)
            data += cellXml(row, it->first, cells.value(row, it->first), it->second);
    };
    // Walks through the new rows beside the old ones. With rows 2 and 5 in the file and new cells
    // in 3, 5 and 9, row 3 is written before 5, row 5 is merged, and row 9 follows after the loop.
    auto addedRow = added.begin();
    auto writeNewRowsBefore = [&](int number) {
        for (; addedRow != added.end() && addedRow->first < number; ++addedRow) {
            data += QStringLiteral("<row r=\"%1\">").arg(addedRow->first);
            auto it = addedRow->second.cbegin();
            // One more than the last column, so that all cells of the row are written.
            writeNewCells(addedRow->first, it, addedRow->second.cend(), MaxColumns + 1);
            data += QStringLiteral("</row>");
        }
    };
    // The rows that lose a value: an emptied cell goes, but the look the user gave it stays, as a
    // spreadsheet's clearing of the contents leaves the cell's format.
    std::set<int> emptiedRows;
    // Clearing a cell in a row the file does not have needs no work, since the loop below goes
    // over the file's own rows.
    for (const auto& [row, column] : cells.emptied())
        emptiedRows.insert(row);
    for (const ExistingRow& row : rows) {
        writeNewRowsBefore(row.number);
        const bool gets = addedRow != added.end() && addedRow->first == row.number;
        // A row without changes is copied character for character.
        if (!gets && !emptiedRows.count(row.number)) {
            data += text(row.span);
            continue;
        }
        // A row that gets cells: its own settings but the span of its columns, which no longer holds.
        QString start = withoutAttribute(text(row.startTag), QStringLiteral("spans"));
        // A row that closed itself is opened, as cells may go in and its end tag is written below
        // in any case.
        if (row.empty)
            start = start.left(start.lastIndexOf(QStringLiteral("/>"))) + u'>';
        // The number was implied by the row before, which may now be a different one, so it is
        // written out. Position 4 is right after the element's name.
        if (!start.contains(QRegularExpression(QStringLiteral("\\sr\\s*="))))
            start.insert(4, QStringLiteral(" r=\"%1\"").arg(row.number));
        data += start;
        // Gives the reference below something to refer to when a row just loses cells.
        static const std::vector<std::pair<int, QString>> none;
        const std::vector<std::pair<int, QString>>& newCells = gets ? addedRow->second : none;
        auto it = newCells.cbegin();
        const auto end = newCells.cend();
        for (const ExistingCell& cell : row.cells) {
            // Keeps the cells of a row in ascending order: with A and C in the file and new values
            // for B and C, B is written before the old C is reached.
            writeNewCells(row.number, it, end, cell.column);
            // The old element is replaced as a whole, so a formula in it goes too.
            if (it != end && it->first == cell.column) {
                // Written over: the user's look of the cell stays unless the program gives one.
                data += cellXml(row.number, cell.column, cells.value(row.number, cell.column),
                                it->second.isEmpty() ? cell.style : it->second);
                ++it;
                continue;
            }
            // A cell cannot be both here and among the new ones, since the setters of Sheet take a
            // cell out of the emptied list.
            if (cells.emptied().count({row.number, cell.column})) {
                if (!cell.style.isEmpty())
                    data += QStringLiteral("<c r=\"%1\" s=\"%2\"/>").arg(cellReference(row.number, cell.column), cell.style);
                continue;
            }
            QString old = text(cell.span);
            // Its place followed from its neighbours, which may have changed, so the counted
            // reference is written out. Position 2 is behind the element's name.
            if (!cell.hasRef)
                old.insert(2, QStringLiteral(" r=\"%1\"").arg(cellReference(row.number, cell.column)));
            data += old;
        }
        // The new cells to the right of the last old one, or all of them in a row that had none.
        writeNewCells(row.number, it, end, MaxColumns + 1);
        data += QStringLiteral("</row>");
        // Moves on just when the row had new cells; otherwise the next new row would be skipped.
        if (gets)
            ++addedRow;
    }
    // The new rows below the last row of the file.
    writeNewRowsBefore(MaxRows + 1);

    // From the end backwards: the rows, then the used area.
    QString out = sheetXml;
    if (sheetDataEnd.begin < 0 || sheetDataEnd.end == sheetDataStart.end) {
        // <sheetData/>
        out.replace(sheetDataStart.begin, sheetDataStart.end - sheetDataStart.begin,
                    QStringLiteral("<sheetData>") + data + QStringLiteral("</sheetData>"));
    } else {
        // With rows, everything from the first to the end of the last is replaced. Without any,
        // the new text goes between the two tags.
        const qsizetype from = rows.empty() ? sheetDataStart.end : rows.front().span.begin;
        const qsizetype to = rows.empty() ? sheetDataEnd.begin : rows.back().span.end;
        out.replace(from, to - from, data);
    }
    if (dimension.begin >= 0 && dimension.end > dimension.begin && maxRow > 0) {
        // The dimension stands before the cells, so its offsets still hold after the change above.
        // The area begins at A1 whatever the file said before; cells up to row 9 and column 3 give
        // "A1:C9".
        out.replace(dimension.begin, dimension.end - dimension.begin,
                    QStringLiteral("<dimension ref=\"A1:%1\"/>").arg(cellReference(maxRow, std::max(1, maxColumn))));
    }
    sheetXml = out;
    return true;
}

// The column settings of a sheet part with the widths and looks of `cells` (looks by their cell-format
// index): a range of the user's that covers a changed column is split around it, and the column keeps
// its other settings (hidden, grouping). Nothing changes when `cells` sets no column.
bool spliceColumns(QString& sheetXml, const Sheet& cells, const std::map<int, QString>& lookOfColumn, QString* error)
{
    // Columns with a new width, a new look or both, in ascending order.
    std::set<int> changed;
    for (const auto& [column, width] : cells.columnWidths())
        changed.insert(column);
    for (const auto& [column, look] : lookOfColumn)
        changed.insert(column);
    if (changed.empty())
        return true;
    // A run of neighbouring columns that share their settings, both ends included.
    struct Range {
        int min = 0;
        int max = 0;
        QList<std::pair<QString, QString>> attributes;  // all but min and max, in the file's order
    };
    std::vector<Range> ranges;
    Span cols{-1, -1}, sheetData{-1, -1};
    // A pass of its own, because spliceCells has changed the text and its offsets no longer hold.
    QXmlStreamReader xml(sheetXml);
    int depth = 0;
    while (!xml.atEnd()) {
        const qsizetype tokenStart = xml.characterOffset();
        xml.readNext();
        const qsizetype tokenEnd = xml.characterOffset();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 2 && xml.name() == u"cols") {
                cols.begin = tokenStart;
            } else if (depth == 2 && xml.name() == u"sheetData" && sheetData.begin < 0) {
                // Kept as the place for the settings when the sheet has none yet.
                sheetData.begin = tokenStart;
            } else if (depth == 3 && cols.begin >= 0 && cols.end < 0 && xml.name() == u"col") {
                Range r;
                bool okMin = false, okMax = false;
                // Everything except the two bounds is carried along under its full name, so
                // settings this code does not know survive the rewriting.
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.qualifiedName() == u"min")
                        r.min = a.value().toInt(&okMin);
                    else if (a.qualifiedName() == u"max")
                        r.max = a.value().toInt(&okMax);
                    else
                        r.attributes.append({a.qualifiedName().toString(), a.value().toString()});
                }
                if (!okMin || !okMax || r.min < 1 || r.max < r.min || r.max > MaxColumns) {
                    setError(error, QStringLiteral("a sheet of the workbook is damaged (a column range)"));
                    return false;
                }
                ranges.push_back(r);
            }
        } else if (xml.isEndElement()) {
            if (depth == 2 && xml.name() == u"cols")
                cols.end = tokenEnd;
            --depth;
        }
    }
    if (xml.hasError() || sheetData.begin < 0) {
        setError(error, QStringLiteral("a sheet of the workbook is damaged (%1)").arg(xml.hasError() ? xml.errorString() : QStringLiteral("no cells")));
        return false;
    }
    // Changes a setting where it stands or adds it at the end, so an attribute does not occur
    // twice.
    auto set = [](Range& r, const QString& name, const QString& value) {
        for (auto& [n, v] : r.attributes)
            if (n == name) {
                v = value;
                return;
            }
        r.attributes.append({name, value});
    };
    for (int column : changed) {
        auto at = std::find_if(ranges.begin(), ranges.end(), [column](const Range& r) { return r.min <= column && column <= r.max; });
        Range own;
        if (at == ranges.end()) {
            own.min = own.max = column;
        } else {
            // The user's range split into the part before, the column and the part after.
            const Range whole = *at;
            // The range was copied just before, since erasing makes the iterator invalid.
            ranges.erase(at);
            // A range 2 to 10 with column 5 changed becomes 2 to 4, 6 to 10 and 5 alone. A column
            // at an edge leaves one remainder, a range of one column none. If column 7 is changed
            // as well, its turn finds the piece 6 to 10 and splits that.
            if (whole.min < column) {
                Range before = whole;
                before.max = column - 1;
                ranges.push_back(before);
            }
            if (column < whole.max) {
                Range after = whole;
                after.min = column + 1;
                ranges.push_back(after);
            }
            own = whole;
            own.min = own.max = column;
        }
        // Without a new width the one from the user's range stays.
        if (const double width = cells.columnWidth(column); width > 0) {
            set(own, QStringLiteral("width"), shortestNumberText(width));
            set(own, QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        if (const auto look = lookOfColumn.find(column); look != lookOfColumn.end())
            set(own, QStringLiteral("style"), look->second);
        ranges.push_back(own);
    }
    // The pieces were added at the end of the list, but the format wants the columns in ascending
    // order.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.min < b.min; });
    QString text = QStringLiteral("<cols>");
    for (const Range& r : ranges) {
        text += QStringLiteral("<col min=\"%1\" max=\"%2\"").arg(r.min).arg(r.max);
        for (const auto& [n, v] : r.attributes)
            text += QStringLiteral(" %1=\"%2\"").arg(n, xmlEscaped(v));
        text += QStringLiteral("/>");
    }
    text += QStringLiteral("</cols>");
    // The column settings stand just before the cells.
    if (cols.begin >= 0 && cols.end > cols.begin)
        sheetXml.replace(cols.begin, cols.end - cols.begin, text);
    else
        sheetXml.insert(sheetData.begin, text);
    return true;
}

// A part without the entries of the calculation chain (relationships and content types).
QByteArray withoutCalcChain(const QByteArray& part, const char* element)
{
    QString text = QString::fromUtf8(part);
    static const QRegularExpression calcChain(QStringLiteral("calcChain"));
    // Finds a self-closing element that mentions the chain in one of its attributes, be it the
    // target, the type or the part name.
    const QRegularExpression entry(QStringLiteral("<%1\\b[^>]*calcChain[^>]*/>").arg(QLatin1String(element)));
    // A part that does not mention the chain goes back as the very same bytes.
    if (!text.contains(calcChain))
        return part;
    text.remove(entry);
    return text.toUtf8();
}

}  // namespace

// --- Sheet ---

void Sheet::setNumber(int row, int column, double value)
{
    checkCell(row, column);
    cells_[{row, column}] = QVariant(value);
    // A cell with a value is no longer an emptied one. This keeps the two lists apart, and the
    // merge in spliceCells counts on that.
    emptied_.erase({row, column});
}

void Sheet::setLogical(int row, int column, bool value)
{
    checkCell(row, column);
    // Kept as a bool, which the writers recognise by the type of the variant and write as a
    // logical cell.
    cells_[{row, column}] = QVariant(value);
    emptied_.erase({row, column});
}

// An empty text leaves the cell empty: a spreadsheet shows no difference.
void Sheet::setText(int row, int column, const QString& text)
{
    // Checked before the empty text is dealt with, as clear does no check of its own.
    checkCell(row, column);
    if (text.isEmpty()) {
        clear(row, column);
        return;
    }
    cells_[{row, column}] = QVariant(text);
    emptied_.erase({row, column});
}

// Also notes the cell when it had no value here: the sheet may be used to update a file, and what
// that file has in the cell is to be emptied. A look set for the cell stays.
void Sheet::clear(int row, int column)
{
    cells_.erase({row, column});
    emptied_.insert({row, column});
}

// An invalid variant stands for an empty cell.
QVariant Sheet::value(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QVariant() : it->second;
}

// Logical values count as 1 and 0, and texts are read as numbers where they have that form. Empty
// cells and other texts give nothing.
std::optional<double> Sheet::number(int row, int column) const
{
    const auto it = cells_.find({row, column});
    if (it == cells_.end())
        return std::nullopt;
    if (it->second.typeId() == QMetaType::Double)
        return it->second.toDouble();
    if (it->second.typeId() == QMetaType::Bool)
        return it->second.toBool() ? 1.0 : 0.0;
    QString text = it->second.toString();
    // Accepts a decimal comma: "12,5" gives 12.5. With a separator for thousands, "1.234,5"
    // becomes "1.234.5" and is refused.
    text.replace(u',', u'.');
    double out = 0;
    if (!readNumber(text, out))
        return std::nullopt;
    return out;
}

// The value as unformatted text: the number format of the cell is not applied, so 0.5 is "0.5"
// even where the sheet shows "0.50".
QString Sheet::text(int row, int column) const
{
    const auto it = cells_.find({row, column});
    if (it == cells_.end())
        return {};
    if (it->second.typeId() == QMetaType::Double)
        return shortestNumberText(it->second.toDouble());
    if (it->second.typeId() == QMetaType::Bool)
        return it->second.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return it->second.toString();
}

int Sheet::lastRow() const
{
    // The cells are sorted by row first, so the last one has the highest row.
    return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

int Sheet::lastColumn() const
{
    // The order says nothing about the highest column, so all cells are looked at.
    int last = 0;
    for (const auto& [where, value] : cells_)
        last = std::max(last, where.second);
    return last;
}

void Sheet::setStyle(int row, int column, const CellStyle& style)
{
    checkCell(row, column);
    // A plain look is removed rather than stored, so an entry in the list means a look that
    // differs from the default.
    if (style.isPlain())
        styles_.erase({row, column});
    else
        styles_[{row, column}] = style;
}

void Sheet::setBold(int row, int column, bool bold)
{
    // Reads the look, changes one property and stores it again, so the other properties remain.
    // Turning off the last one makes the look plain, and setStyle then drops it. The two setters
    // below work the same way.
    CellStyle s = style(row, column);
    s.bold = bold;
    setStyle(row, column, s);
}

void Sheet::setNumberFormat(int row, int column, const QString& format)
{
    CellStyle s = style(row, column);
    s.numberFormat = format;
    setStyle(row, column, s);
}

void Sheet::setAlignment(int row, int column, HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    CellStyle s = style(row, column);
    s.horizontal = horizontal;
    s.vertical = vertical;
    setStyle(row, column, s);
}

CellStyle Sheet::style(int row, int column) const
{
    const auto it = styles_.find({row, column});
    return it == styles_.end() ? CellStyle() : it->second;
}

void Sheet::setColumnWidth(int column, double characters)
{
    checkCell(1, column);
    // 0, a negative number or NaN takes the column's own width away; anything above 255, infinity
    // included, becomes 255.
    if (characters > 0)  // false for NaN too
        widths_[column] = std::min(characters, MaxColumnWidth);
    else
        widths_.erase(column);
}

double Sheet::columnWidth(int column) const
{
    const auto it = widths_.find(column);
    return it == widths_.end() ? 0 : it->second;
}

double Sheet::fitColumnWidth(int column)
{
    // A column without values gives 0 and keeps the width it had.
    if (const double width = fittingColumnWidth(column); width > 0)
        setColumnWidth(column, width);
    return columnWidth(column);
}

double Sheet::fittingColumnWidth(int column) const
{
    checkCell(1, column);
    // A spreadsheet measures widths in digits of its default font (7 pixels in the 11-point default)
    // and adds 5 pixels of margin, kept to 1/256 of a digit.
    constexpr double DigitPixels = 7;
    constexpr double MarginPixels = 5;
    // Formats with a fixed number of decimals; the group holds the zeros after the point. "0.00"
    // gives 2 decimals and "0" gives none.
    static const QRegularExpression fixed(QStringLiteral("^0(?:\\.(0+))?$"));
    double widest = 0;
    for (const auto& [where, value] : cells_) {
        if (where.second != column)
            continue;
        const CellStyle look = style(where.first, column);
        QString shown = text(where.first, column);
        // A number is measured as it will be shown: 3.14159 under "0.00" is 4 characters wide, not
        // 7. Other formats are measured by the unformatted text.
        if (const QRegularExpressionMatch m = fixed.match(look.numberFormat); m.hasMatch() && value.typeId() == QMetaType::Double)
            shown = QString::number(value.toDouble(), 'f', int(m.capturedLength(1)));
        // Bold characters are reckoned a tenth wider.
        widest = std::max(widest, double(shown.size()) * (look.bold ? 1.1 : 1.0));
    }
    if (widest == 0)
        return 0;
    // Ten characters give (70 + 5) / 7 = 10.714, times 256 is 2742.86, cut to 2742, so the width
    // is 10.7109375.
    return std::min(MaxColumnWidth, std::trunc((widest * DigitPixels + MarginPixels) / DigitPixels * 256) / 256);
}

// A look for the whole column, kept apart from those of the cells. A cell written in the column
// does not take it over; it has its own look or none.
void Sheet::setColumnStyle(int column, const CellStyle& style)
{
    checkCell(1, column);
    if (style.isPlain())
        columnStyles_.erase(column);
    else
        columnStyles_[column] = style;
}

CellStyle Sheet::columnStyle(int column) const
{
    const auto it = columnStyles_.find(column);
    return it == columnStyles_.end() ? CellStyle() : it->second;
}

// --- Workbook ---

Sheet& Workbook::addSheet(const QString& name)
{
    QStringList taken;
    for (const Sheet& s : sheets_)
        taken.append(s.name());
    sheets_.append(Sheet(validSheetName(name, taken)));
    return sheets_.last();
}

Sheet* Workbook::sheet(const QString& name)
{
    for (Sheet& s : sheets_) {
        if (s.name().compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const Sheet* Workbook::sheet(const QString& name) const
{
    return const_cast<Workbook*>(this)->sheet(name);
}

bool Workbook::removeSheet(const QString& name)
{
    for (qsizetype i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].name().compare(name, Qt::CaseInsensitive) == 0) {
            sheets_.removeAt(i);
            return true;
        }
    }
    return false;
}

QString FirstSheetName(const Texts& texts)
{
    constexpr int FirstSheetNameText = 5107;
    return texts.Strings(FirstSheetNameText);
}

// --- Files ---

bool WriteXlsx(const Workbook& book, const QString& path, QString* error)
{
    QList<Sheet> sheets = book.sheets();
    if (sheets.isEmpty())
        sheets.append(Sheet(QStringLiteral("Sheet1")));
    // A name set on a sheet directly (setName) has not been checked; the file gets valid ones.
    QStringList names;
    for (const Sheet& s : sheets)
        names.append(validSheetName(s.name(), names));

    SharedStrings strings;
    CellLooks looks;
    std::vector<ZipPart> sheetParts;
    for (qsizetype i = 0; i < sheets.size(); ++i)
        sheetParts.push_back(
            {QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), worksheetPart(sheets[i], strings, looks)});

    QList<Relationship> workbookRels;
    for (qsizetype i = 0; i < sheets.size(); ++i)
        workbookRels.append({QStringLiteral("rId%1").arg(i + 1), WorksheetType,
                             QStringLiteral("worksheets/sheet%1.xml").arg(i + 1)});
    workbookRels.append({QStringLiteral("rId%1").arg(sheets.size() + 1), StylesType, QStringLiteral("styles.xml")});
    if (!strings.isEmpty())
        workbookRels.append(
            {QStringLiteral("rId%1").arg(sheets.size() + 2), SharedStringsType, QStringLiteral("sharedStrings.xml")});

    std::vector<ZipPart> parts;
    parts.push_back({QStringLiteral("[Content_Types].xml"), contentTypes(sheets.size(), !strings.isEmpty())});
    parts.push_back({QStringLiteral("_rels/.rels"),
                     relationships({{QStringLiteral("rId1"), OfficeDocumentType, QStringLiteral("xl/workbook.xml")}})});
    parts.push_back({QStringLiteral("xl/workbook.xml"), workbookPart(names)});
    parts.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"), relationships(workbookRels)});
    parts.push_back({QStringLiteral("xl/styles.xml"), looks.part()});
    if (!strings.isEmpty())
        parts.push_back({QStringLiteral("xl/sharedStrings.xml"), strings.part()});
    for (ZipPart& p : sheetParts)
        parts.push_back(std::move(p));

    const std::optional<QByteArray> zip = MakeZip(parts, error);
    if (!zip)
        return false;
    return WriteFileSafely(path, *zip, error);
}

std::optional<Workbook> ReadXlsx(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists()) {
        setError(error, QStringLiteral("the file does not exist"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return std::nullopt;
    }
    ZipReader zip;
    if (!openWorkbookArchive(zip, bytes, error))
        return std::nullopt;
    return readWorkbook(zip, error);
}

QString WorkbookFileName(const QString& chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".xlsx") : chosen;
}

std::optional<QString> SaveWorkbookAs(const Workbook& book, Prompt& prompt, const FileChoice& choice,
                                      const QString& replaceQuestion, const WorkbookWriteFailed& failed)
{
    const std::optional<QString> chosen = SaveFileWithExtension(prompt, choice, QStringLiteral("xlsx"), replaceQuestion);
    if (!chosen || chosen->trimmed().isEmpty())
        return std::nullopt;
    const QString path = WorkbookFileName(*chosen);
    QString error;
    if (!WriteXlsx(book, path, &error)) {
        if (failed)
            failed(path, error);
        return std::nullopt;
    }
    return path;
}

std::optional<QStringList> SheetNames(const QString& path, QString* error)
{
    const std::optional<Workbook> book = ReadXlsx(path, error);
    if (!book)
        return std::nullopt;
    QStringList names;
    for (const Sheet& s : book->sheets())
        names << s.name();
    return names;
}

bool UpdateXlsx(const QString& path, const Sheet& cells, QString* error)
{
    WorkbookChanges changes;
    Sheet first = cells;
    first.setName(QString());
    changes.cells.append(first);
    return UpdateXlsx(path, changes, error);
}

namespace {

// A <sheet> entry of the workbook part: its name, relationship and where it stands in the text.
struct SheetEntry {
    QString name;
    QString rid;
    qsizetype begin = 0;
    qsizetype end = 0;
    int sheetId = 0;
};

QString withName(QString element, const QString& name)
{
    static const QRegularExpression attribute(QStringLiteral("(\\sname\\s*=\\s*)(\"[^\"]*\"|'[^']*')"));
    element.replace(attribute, QStringLiteral("\\1\"") + xmlEscaped(name).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) +
                                   QStringLiteral("\""));
    return element;
}

// Inserts `text` before the closing tag of the last element called `local` (any prefix).
bool insertBeforeClose(QString& part, const QString& local, const QString& text)
{
    static const QString anyPrefix = QStringLiteral("(?:[A-Za-z_][\\w.-]*:)?");
    const QRegularExpression close(QStringLiteral("</") + anyPrefix + QRegularExpression::escape(local) + QStringLiteral("\\s*>"));
    qsizetype at = -1;
    for (QRegularExpressionMatchIterator i = close.globalMatch(part); i.hasNext();)
        at = i.next().capturedStart();
    if (at < 0)
        return false;
    part.insert(at, text);
    return true;
}

}  // namespace

bool UpdateXlsx(const QString& path, const WorkbookChanges& changes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.exists() ? file.errorString() : QStringLiteral("the file does not exist"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    ZipReader zip;
    if (!openWorkbookArchive(zip, bytes, error))
        return false;
    // The whole workbook must read, so that a damaged file is refused before anything is written.
    if (!readWorkbook(zip, error))
        return false;

    QList<Relationship> packageRels;
    if (!readRelationships(zip, QString(), packageRels, error))
        return false;
    QString workbookName = QStringLiteral("xl/workbook.xml");
    for (const Relationship& r : packageRels)
        if (isType(r.type, QStringLiteral("officeDocument")))
            workbookName = resolveTarget(QString(), r.target);
    QList<Relationship> rels;
    if (!readRelationships(zip, workbookName, rels, error))
        return false;
    QString stylesName;
    QHash<QString, QString> targetOf;
    for (const Relationship& r : rels) {
        targetOf.insert(r.id, resolveTarget(workbookName, r.target));
        if (isType(r.type, QStringLiteral("styles")))
            stylesName = resolveTarget(workbookName, r.target);
    }
    auto isWorksheet = [&rels](const QString& rid) {
        for (const Relationship& r : rels)
            if (r.id == rid && isType(r.type, QStringLiteral("worksheet")))
                return true;
        return false;
    };

    // The workbook part's sheets, in order.
    const std::optional<QByteArray> wbBytes = zip.read(workbookName, error);
    if (!wbBytes)
        return false;
    QString workbookXml = QString::fromUtf8(*wbBytes);
    if (workbookXml.startsWith(QChar(0xFEFF)))
        workbookXml.remove(0, 1);
    std::vector<SheetEntry> entries;
    {
        QXmlStreamReader xml(workbookXml);
        while (!xml.atEnd()) {
            const qsizetype begin = xml.characterOffset();
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != u"sheet")
                continue;
            SheetEntry e;
            e.begin = begin;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                if (a.name() == u"name" && a.namespaceUri().isEmpty())
                    e.name = a.value().toString();
                else if (a.name() == u"sheetId")
                    e.sheetId = a.value().toInt();
                else if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                    e.rid = a.value().toString();
            }
            e.end = xml.characterOffset();
            entries.push_back(e);
        }
        if (xml.hasError()) {
            setError(error, xmlFault(workbookName, xml));
            return false;
        }
    }
    auto entryOf = [&entries](const QString& name) -> SheetEntry* {
        for (SheetEntry& e : entries)
            if (e.name.compare(name, Qt::CaseInsensitive) == 0)
                return &e;
        return nullptr;
    };

    // Renamed sheets take their new names in place, from the last entry back so the offsets hold.
    QStringList names;
    for (const SheetEntry& e : entries)
        names << e.name;
    std::vector<std::pair<std::size_t, QString>> renamed;
    for (const auto& [from, to] : changes.renames) {
        SheetEntry* e = entryOf(from);
        if (!e) {
            setError(error, QStringLiteral("the workbook has no sheet %1").arg(from));
            return false;
        }
        QStringList others = names;
        others.removeAt(qsizetype(e - entries.data()));
        const QString valid = validSheetName(to, others);
        names[qsizetype(e - entries.data())] = valid;
        renamed.emplace_back(std::size_t(e - entries.data()), valid);
    }
    std::sort(renamed.begin(), renamed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [i, name] : renamed) {
        SheetEntry& e = entries[i];
        const QString element = withName(workbookXml.mid(e.begin, e.end - e.begin), name);
        workbookXml.replace(e.begin, e.end - e.begin, element);
        e.name = name;
    }

    // New sheets at the end: the workbook's entry, its relationship, its part and its content type.
    QString relsXml;
    QString typesXml;
    const QString relsName = relationshipsPartOf(workbookName);
    std::vector<ZipPart> newParts;
    if (!changes.added.isEmpty()) {
        const std::optional<QByteArray> r = zip.read(relsName, error);
        const std::optional<QByteArray> t = r ? zip.read(QStringLiteral("[Content_Types].xml"), error) : std::nullopt;
        if (!r || !t)
            return false;
        relsXml = QString::fromUtf8(*r);
        typesXml = QString::fromUtf8(*t);
        int sheetId = 0;
        for (const SheetEntry& e : entries)
            sheetId = std::max(sheetId, e.sheetId);
        QStringList partNames = zip.names();
        int n = int(entries.size());
        for (const QString& wanted : changes.added) {
            const QString name = validSheetName(wanted, names);
            names << name;
            QString part;
            do
                part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(++n);
            while (std::any_of(partNames.begin(), partNames.end(),
                               [&part](const QString& p) { return p.compare(part, Qt::CaseInsensitive) == 0; }));
            partNames << part;
            QString rid;
            int k = 0;
            do
                rid = QStringLiteral("rIdKr7%1").arg(++k);
            while (targetOf.contains(rid));
            // The target as seen from the workbook part's folder.
            QString target = part;
            const QString folder = partFolder(workbookName);
            if (target.startsWith(folder))
                target = target.mid(folder.size());
            else
                target = QLatin1Char('/') + target;
            targetOf.insert(rid, part);
            rels.append({rid, WorksheetType, target});
            const QString sheetElement = QStringLiteral("<sheet xmlns:r=\"%1\" name=\"%2\" sheetId=\"%3\" r:id=\"%4\"/>")
                                             .arg(RelNs, xmlEscaped(name))
                                             .arg(++sheetId)
                                             .arg(rid);
            // The new entry takes the prefix (if any) of the workbook's own sheet entries.
            QString prefixed = sheetElement;
            if (!entries.empty()) {
                const QString first = workbookXml.mid(entries.front().begin, entries.front().end - entries.front().begin);
                static const QRegularExpression tag(QStringLiteral("<([A-Za-z_][\\w.-]*:)?sheet\\b"));
                const QRegularExpressionMatch m = tag.match(first);
                if (m.hasMatch() && !m.captured(1).isEmpty())
                    prefixed.replace(0, 6, QLatin1Char('<') + m.captured(1) + QStringLiteral("sheet"));
            }
            if (!insertBeforeClose(workbookXml, QStringLiteral("sheets"), prefixed) ||
                !insertBeforeClose(relsXml, QStringLiteral("Relationships"),
                                   QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                                       .arg(rid, WorksheetType, xmlEscaped(target))) ||
                !insertBeforeClose(typesXml, QStringLiteral("Types"),
                                   QStringLiteral("<Override PartName=\"/%1\" ContentType=\"application/"
                                                  "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                                       .arg(part))) {
                setError(error, QStringLiteral("the workbook's parts are damaged"));
                return false;
            }
            newParts.push_back({part, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                                     "<worksheet xmlns=\"%1\"><sheetData></sheetData></worksheet>")
                                          .arg(MainNs)
                                          .toUtf8()});
            SheetEntry e;
            e.name = name;
            e.rid = rid;
            entries.push_back(e);
        }
    }

    // The part each change goes to: its sheet by name, or the first worksheet for an empty name.
    std::vector<QString> targets;
    for (const Sheet& cells : changes.cells) {
        QString part;
        if (cells.name().isEmpty()) {
            for (const SheetEntry& e : entries)
                if (isWorksheet(e.rid)) {
                    part = targetOf.value(e.rid);
                    break;
                }
        } else if (const SheetEntry* e = entryOf(cells.name())) {
            if (isWorksheet(e->rid))
                part = targetOf.value(e->rid);
        }
        if (part.isEmpty()) {
            setError(error, cells.name().isEmpty() ? QStringLiteral("the workbook has no worksheet")
                                                   : QStringLiteral("the workbook has no sheet %1").arg(cells.name()));
            return false;
        }
        targets.push_back(part);
    }

    // The looks of the new cells and columns, as cell formats of the workbook's own styles.
    QList<CellStyle> looks;
    auto lookNumber = [&looks](const CellStyle& look) {
        qsizetype i = looks.indexOf(look);
        if (i < 0) {
            looks.append(look);
            i = looks.size() - 1;
        }
        return int(i);
    };
    std::vector<std::map<std::pair<int, int>, int>> lookIndex(std::size_t(changes.cells.size()));
    std::vector<std::map<int, int>> columnLookIndex(std::size_t(changes.cells.size()));
    for (qsizetype k = 0; k < changes.cells.size(); ++k) {
        const Sheet& cells = changes.cells[k];
        for (const auto& [where, value] : cells.cells()) {
            const CellStyle look = cells.style(where.first, where.second);
            if (!look.isPlain())
                lookIndex[std::size_t(k)][where] = lookNumber(look);
        }
        for (const auto& [column, look] : cells.columnStyles())
            columnLookIndex[std::size_t(k)][column] = lookNumber(look);
    }
    QString styles;
    std::vector<std::map<std::pair<int, int>, QString>> lookOf(std::size_t(changes.cells.size()));
    std::vector<std::map<int, QString>> columnLookOf(std::size_t(changes.cells.size()));
    if (!looks.isEmpty()) {
        if (stylesName.isEmpty()) {
            setError(error, QStringLiteral("the workbook has no styles"));
            return false;
        }
        const std::optional<QByteArray> part = zip.read(stylesName, error);
        if (!part)
            return false;
        styles = QString::fromUtf8(*part);
        QHash<int, QString> indexOfLook;
        if (!addLooks(styles, looks, indexOfLook, error))
            return false;
        for (std::size_t k = 0; k < lookIndex.size(); ++k) {
            for (const auto& [where, i] : lookIndex[k])
                lookOf[k][where] = indexOfLook.value(i);
            for (const auto& [column, i] : columnLookIndex[k])
                columnLookOf[k][column] = indexOfLook.value(i);
        }
    }

    // Every changed sheet part, with all the cells that go into it.
    std::map<QString, QString> sheetXmlOf;
    for (ZipPart& p : newParts)
        sheetXmlOf[p.name] = QString::fromUtf8(p.bytes);
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const QString& part = targets[k];
        if (!sheetXmlOf.count(part)) {
            const std::optional<QByteArray> sheetPart = zip.read(part, error);
            if (!sheetPart)
                return false;
            QString text = QString::fromUtf8(*sheetPart);
            if (text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1);
            sheetXmlOf[part] = text;
        }
        if (!spliceCells(sheetXmlOf[part], changes.cells[qsizetype(k)], lookOf[k], error)
            || !spliceColumns(sheetXmlOf[part], changes.cells[qsizetype(k)], columnLookOf[k], error))
            return false;
    }

    std::vector<ZipPart> parts;
    for (const QString& name : zip.names()) {
        auto same = [&](const QString& other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
        if (name.endsWith(QStringLiteral("calcChain.xml"), Qt::CaseInsensitive))
            continue;
        const auto changed = std::find_if(sheetXmlOf.begin(), sheetXmlOf.end(), [&](const auto& kv) { return same(kv.first); });
        if (changed != sheetXmlOf.end()) {
            parts.push_back({name, changed->second.toUtf8()});
            continue;
        }
        if (!styles.isEmpty() && same(stylesName)) {
            parts.push_back({name, styles.toUtf8()});
            continue;
        }
        if (same(workbookName) && (!renamed.empty() || !changes.added.isEmpty())) {
            parts.push_back({name, workbookXml.toUtf8()});
            continue;
        }
        std::optional<QByteArray> part;
        if (same(relsName) && !relsXml.isEmpty())
            part = relsXml.toUtf8();
        else if (same(QStringLiteral("[Content_Types].xml")) && !typesXml.isEmpty())
            part = typesXml.toUtf8();
        else
            part = zip.read(name, error);
        if (!part)
            return false;
        if (same(relsName))
            *part = withoutCalcChain(*part, "Relationship");
        else if (same(QStringLiteral("[Content_Types].xml")))
            *part = withoutCalcChain(*part, "Override");
        parts.push_back({name, *part});
    }
    for (ZipPart& p : newParts)
        parts.push_back({p.name, sheetXmlOf[p.name].toUtf8()});
    const std::optional<QByteArray> out = MakeZip(parts, error);
    if (!out)
        return false;
    return WriteFileSafely(path, *out, error);
}

}  // namespace kr7::office
