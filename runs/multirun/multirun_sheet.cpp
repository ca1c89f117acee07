/*
 * One table of rows ties the input sheet to the project model: each row has a label, a unit and
 * usually a binding that gets and sets one model value. Writing the sheet and reading a column
 * back both walk this table, so a row added or moved there changes both directions at once.
 * Reading converts a whole column before it sets anything, and the setters rely on the range
 * checks made during that conversion. The rest lays out a result column for an output sheet,
 * translates between column letters and numbers, and plans which workbook sheets to rename or add.
 */
#include "runs/multirun/multirun_sheet.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/units.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/result_set_store.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kr7::multirun {

namespace {

constexpr int DeliveredHeatText = 4330;  // "Levererad energi"
constexpr int BoughtFuelText = 4341;     // "Köpt bränsle för värmeproduktion"

// The kind decides how Convert reads a cell and which values it refuses; the setter of the same
// binding then stores the converted value without checking it again.
enum class Kind { Single, Integer, Logical, Text };

// A row of the input sheet bound to one model value of the current day type (d) and, for the room-type
// block, of room type r.
struct Binding {
    Kind kind = Kind::Single;
    std::function<QVariant(const ProjectModel&, int d, int r)> get;
    std::function<void(ProjectModel&, int d, int r, const QVariant&)> set;
};

struct Row {
    int row = 0;
    std::function<QString(const Texts&, int r)> label;
    QString unit;
    std::optional<Binding> binding;  // none: a placeholder whose value cell stays empty
};

// One accessor returning a reference serves both directions, so get and set cannot point at
// different values. The accessor takes a project it may change, hence the const_cast; get only
// reads through it.
template <typename Ref>
Binding Single(Ref ref)
{
    return {Kind::Single, [ref](const ProjectModel& m, int d, int r) { return QVariant(double(ref(const_cast<ProjectModel&>(m), d, r))); },
            [ref](ProjectModel& m, int d, int r, const QVariant& v) { ref(m, d, r) = CSng(v.toDouble()); }};
}

// CInt narrows to 16 bits here, which holds because Convert has already refused numbers that round
// outside that range. The value is handed out as a double, so the sheet gets an ordinary number.
template <typename Ref>
Binding Integer(Ref ref)
{
    return {Kind::Integer, [ref](const ProjectModel& m, int d, int r) { return QVariant(double(ref(const_cast<ProjectModel&>(m), d, r))); },
            [ref](ProjectModel& m, int d, int r, const QVariant& v) { ref(m, d, r) = CInt(v.toDouble()); }};
}

// True is stored as -1 and False as 0, while any nonzero stored value is shown as True.
template <typename Ref>
Binding Logical(Ref ref)
{
    return {Kind::Logical, [ref](const ProjectModel& m, int d, int r) { return QVariant(ref(const_cast<ProjectModel&>(m), d, r) != 0); },
            [ref](ProjectModel& m, int d, int r, const QVariant& v) { ref(m, d, r) = std::int16_t(v.toBool() ? -1 : 0); }};
}

template <typename Ref>
Binding Text(Ref ref)
{
    return {Kind::Text, [ref](const ProjectModel& m, int d, int r) { return QVariant(ref(const_cast<ProjectModel&>(m), d, r)); },
            [ref](ProjectModel& m, int d, int r, const QVariant& v) { ref(m, d, r) = v.toString(); }};
}

// A window caption as a cell shows it: without the "&" that marks its access key ("&&" is one "&").
QString WithoutAccessKey(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping to the next character drops a single mark and keeps the second of a pair:
        // "&Wall" gives "Wall" and "A&&B" gives "A&B". A "&" at the very end has nothing after it
        // and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

// A label of language texts joined by blanks.
std::function<QString(const Texts&, int)> Texts_(std::initializer_list<int> numbers)
{
    // The numbers are copied because the array behind an initializer_list does not outlive the
    // call, while the returned label function is kept in the row table.
    const std::vector<int> n(numbers);
    return [n](const Texts& t, int) {
        QStringList parts;
        for (int k : n)
            parts << WithoutAccessKey(t.Strings(k));
        return parts.join(QLatin1Char(' '));
    };
}

std::function<QString(const Texts&, int)> Fixed(const QString& text)
{
    return [text](const Texts&, int) { return text; };
}

// Rows outside the room-type block are passed this as r, and their labels and bindings ignore it.
constexpr int Room = 0;  // marks a room-type row's own index

// Rows are added in ascending sheet order, and ReadColumn sets them in that order. This matters
// where two rows bind the same value: rows 102 and 103 repeat rows 82 and 83, and row 105 repeats
// row 70, so when a column holds different entries the later row decides.
std::vector<Row> MakeRows()
{
    std::vector<Row> rows;
    auto add = [&rows](int row, std::function<QString(const Texts&, int)> label, const QString& unit,
                       std::optional<Binding> b) { rows.push_back({row, std::move(label), unit, std::move(b)}); };
    const QString m2 = QStringLiteral("m²");
    const QString u = QStringLiteral("W/m²°C");
    const QString dash = QStringLiteral("-");
    // The captured d is the first index of the array, 0 to 3, and not the day type, which these
    // building rows leave unnamed. Row 5, for example, is d = 2, with text 338 and Kr_Wall(2, 0).
    for (int d = 0; d <= 3; ++d)
        add(3 + d, Texts_({1927, 1961, 336 + d}), m2, Single([d](ProjectModel& m, int, int) -> float& { return m.building.Kr_Wall(d, 0); }));
    add(7, Texts_({1927, 1945}), dash, Single([](ProjectModel& m, int, int) -> float& { return m.building.Kr_Wall(0, 1); }));
    for (int d = 0; d <= 3; ++d)
        add(8 + d, Texts_({1927, 1934, 336 + d}), u, Single([d](ProjectModel& m, int, int) -> float& { return m.building.Kr_Wall(d, 2); }));
    // The sheet's order of the window values is not the array's, so k gives the second index for
    // each group of four rows. Row 17 lies in the group that starts at 16 with d = 1, and is bound
    // to Kr_Window(1, 3).
    const struct {
        int first, text, k;
        const char* unit;
    } windows[] = {{12, 2029, 0, "m²"}, {16, 2018, 3, "%"}, {20, 855, 1, "-"}, {24, 1934, 2, "W/m²°C"}, {28, 2504, 4, "-"}};
    for (const auto& w : windows)
        for (int d = 0; d <= 3; ++d) {
            const int k = w.k;
            add(w.first + d, Texts_({2008, w.text, 336 + d}), QString::fromUtf8(w.unit),
                Single([d, k](ProjectModel& m, int, int) -> float& { return m.building.Kr_Window(d, k); }));
        }
    add(32, Texts_({2008, 3425}), dash, Single([](ProjectModel& m, int, int) -> float& { return m.building.Lv_InternalShade; }));
    // Here too i is the index in the model array and need not follow the row order: row 42 is
    // Kr_Roof(8), row 44 is Kr_Roof(6). The roof flag chooses between Kr_Roof and Kr_Floor.
    const struct {
        int row, a, b, i;
        const char* unit;
        bool roof;
    } flat[] = {{33, 1917, 350, 0, "m²", false}, {34, 1917, 378, 1, "-", false}, {35, 1917, 355, 3, "-", false},
                {36, 1858, 341, 0, "m²", true},  {37, 1858, 343, 1, "-", true},  {38, 1858, 347, 2, "W/m²°C", true},
                {39, 1858, 3624, 3, "m²", true}, {40, 1858, 2018, 4, "%", true}, {41, 1858, 855, 5, "-", true},
                {42, 1858, 3425, 8, "-", true},  {43, 1858, 2504, 7, "-", true}, {44, 1858, 349, 6, "-", true}};
    for (const auto& f : flat) {
        const int i = f.i;
        if (f.roof)
            add(f.row, Texts_({f.a, f.b}), QString::fromUtf8(f.unit), Single([i](ProjectModel& m, int, int) -> float& { return m.building.Kr_Roof(i); }));
        else
            add(f.row, Texts_({f.a, f.b}), QString::fromUtf8(f.unit), Single([i](ProjectModel& m, int, int) -> float& { return m.building.Kr_Floor(i); }));
    }
    const struct {
        int row, text, i;
        const char* unit;
    } base[] = {{45, 363, 0, "m²"}, {46, 358, 1, "W/m²°C"}, {47, 361, 3, "°C"}};
    for (const auto& b : base) {
        const int i = b.i;
        add(b.row, Texts_({1904, b.text}), QString::fromUtf8(b.unit), Single([i](ProjectModel& m, int, int) -> float& { return m.building.Kr_Base(i); }));
    }
    for (int d = 0; d <= 3; ++d)
        add(48 + d, Texts_({1885, 1888, 336 + d}), m2, Single([d](ProjectModel& m, int, int) -> float& { return m.building.Kr_PortArea(d); }));
    for (int d = 0; d <= 3; ++d)
        add(52 + d, Texts_({1885, 1889, 336 + d}), u, Single([d](ProjectModel& m, int, int) -> float& { return m.building.Kr_PortUVal(d); }));
    add(56, Texts_({372}), QStringLiteral("m³"), Single([](ProjectModel& m, int, int) -> float& { return m.building.Kr_VOLYM; }));
    add(57, Texts_({368}), dash, Single([](ProjectModel& m, int, int) -> float& { return m.building.Lv_MaxStoreEffekt; }));
    add(58, [](const Texts& t, int) { return t.Strings(365) + QStringLiteral(" 1"); }, QStringLiteral("1/h"),
        Single([](ProjectModel& m, int, int) -> float& { return m.building.Kr_Leaking; }));
    add(59, [](const Texts& t, int) { return t.Strings(365) + QStringLiteral(" 2"); }, QStringLiteral("1/h"),
        Single([](ProjectModel& m, int, int) -> float& { return m.building.Kr_Leaking2; }));
    add(60, Texts_({376}), m2, Single([](ProjectModel& m, int, int) -> float& { return m.building.Kr_Totalyta; }));
    add(61, Texts_({373}), QStringLiteral("grader"),
        Single([](ProjectModel& m, int, int) -> float& { return m.envelope.omgivning.ByggnadsVinkel; }));
    add(62, Fixed(QStringLiteral("Attic")), dash, std::nullopt);
    add(63, Texts_({3350}), dash, Integer([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_Systemval(d); }));
    add(64, Texts_({3525}), dash, Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Lv_MaxTillatenTemp(d, 1); }));
    add(65, Texts_({3338}), dash, Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Lv_BörTemp(d, 1); }));
    add(66, Texts_({3339}), dash, Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Lv_MinTillatenTemp(d, 1); }));
    add(67, Fixed(QStringLiteral("Hyg exist")), dash,
        Integer([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_HygienExist(d); }));
    add(68, Texts_({3480}), dash, std::nullopt);
    for (int i = 0; i <= 12; ++i)
        add(69 + i, Fixed(QStringLiteral("FlowExcData(%1)").arg(i)), dash,
            Text([i](ProjectModel& m, int d, int) -> QString& { return m.hvac.Kr_FlowExcData(d, i); }));
    for (int i = 0; i <= 12; ++i)
        add(82 + i, Fixed(QStringLiteral("FlowExcSort(%1)").arg(i)), dash,
            Integer([i](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_FlowExcSort(d, i); }));
    add(95, Fixed(QStringLiteral("Kr_DiffrentInAirTempValue(USERDAY_I)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_DiffrentInAirTempValue(d); }));
    add(96, Fixed(QStringLiteral("Kr_DiffrentInAirTemp(0,USERDAY_I)")), dash,
        Logical([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_DiffrentInAirTemp(0, d); }));
    add(97, Fixed(QStringLiteral("Kr_SFP_ZeroFlow(USERDAY_I)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_SFP_ZeroFlow(d); }));
    add(98, Fixed(QStringLiteral("Kr_SFP_ExponentType(USERDAY_I)")), dash,
        Integer([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_SFP_ExponentType(d); }));
    add(99, Fixed(QStringLiteral("Kr_SFP_Exponent(USERDAY_I)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_SFP_Exponent(d); }));
    add(100, Fixed(QStringLiteral("Kr_Sfp_HygDay(USERDAY_I)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_Sfp_HygDay(d); }));
    add(101, Fixed(QStringLiteral("Kr_SFP_HygNight(USERDAY_I)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_SFP_HygNight(d); }));
    add(102, Fixed(QStringLiteral("Kr_FlowExcSort (0)")), dash,
        Integer([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_FlowExcSort(d, 0); }));
    add(103, Fixed(QStringLiteral("Kr_FlowExcSort (1)")), dash,
        Integer([](ProjectModel& m, int d, int) -> std::int16_t& { return m.hvac.Kr_FlowExcSort(d, 1); }));
    add(104, Fixed(QStringLiteral("Kr_Maxflow")), dash, std::nullopt);
    add(105, Fixed(QStringLiteral("Kr_FlowExcData (1)")), dash,
        Text([](ProjectModel& m, int d, int) -> QString& { return m.hvac.Kr_FlowExcData(d, 1); }));
    add(106, Fixed(QStringLiteral("Kr_HygienFlow (1)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_HygienFlow(d, 1); }));
    add(107, Fixed(QStringLiteral("Kr_HygienFlow (2)")), dash,
        Single([](ProjectModel& m, int d, int) -> float& { return m.hvac.Kr_HygienFlow(d, 2); }));
    add(108, Fixed(QStringLiteral("Ll_Max_rumstyper")), dash,
        Single([](ProjectModel& m, int, int) -> float& { return m.lv.Ll_Max_rumstyper; }));
    // Each j fills five rows: the LI_Different_in_Year row at 104 + 5j and four load rows after
    // it. For j = 2 these are row 114 and rows 115 to 118. The three blocks cover rows 109 to 123,
    // the range RoomRow tests, so the two must be changed together.
    for (int j = 1; j <= 3; ++j) {
        add(104 + 5 * j, [j](const Texts&, int r) { return QStringLiteral("LI_Different_in_Year(USERDAY_I,%1, %2)").arg(j).arg(r); },
            dash, Integer([j](ProjectModel& m, int d, int r) -> std::int16_t& { return m.lv.LI_Different_in_Year(d, j, r); }));
        const struct {
            int a, b;
            const char* name;
        } parts[] = {{1, 1, "day, summer"}, {2, 1, "night, summer"}, {1, 2, "day, winter"}, {2, 2, "night, winter"}};
        int k = 0;
        for (const auto& p : parts) {
            // The indices are copied out of the table since the accessor lives on in the row list
            // after parts and p are gone.
            const int a = p.a, b = p.b;
            const QString name = QString::fromLatin1(p.name);
            add(105 + 5 * j + k++, [j, name](const Texts&, int r) { return QStringLiteral("Lv_Load(USERDAY_I,%1, %2,%3)").arg(j).arg(name).arg(r); },
                QStringLiteral("W/m²"), Single([j, a, b](ProjectModel& m, int d, int r) -> float& { return m.lv.Lv_Load(d, j, a, b, r); }));
        }
    }
    return rows;
}

// The table is built on first use and not changed afterwards, so the row pointers ReadColumn
// collects stay valid.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

// These rows show one room type only, and are skipped in both directions when there is none.
bool RoomRow(int row) { return row >= 109 && row <= 123; }

// The room type the sheet's block holds: the number of room types, limited to the arrays.
int LastRoomType(float count) { return std::min(int(std::lround(std::floor(count))), 100); }

void Put(Cells& out, int row, int column, QVariant value, bool bold = false, const QString& format = {})
{
    out.push_back({row, column, std::move(value), bold, format});
}

// A number that its row's type holds: an Integer row takes what rounds (halves to even) into
// -32768..32767, a Single row what a Single holds.
bool Fits(double d, Kind kind)
{
    if (!std::isfinite(d))
        return false;
    if (kind == Kind::Integer) {
        // The limit is tested on the rounded value, not the entry itself: 32767.4 rounds to 32767
        // and fits, 32767.5 rounds to 32768 and does not, and -32768.5 rounds to -32768 and fits.
        const double r = detail::roundHalfEven(d);
        return r >= -32768.0 && r <= 32767.0;
    }
    return kind != Kind::Single || std::abs(d) <= double(std::numeric_limits<float>::max());
}

// A cell's value in the row's type: an empty cell is 0, False or an empty text; a text that does not
// read as its type gives nothing.
std::optional<QVariant> Convert(const QVariant& v, Kind kind)
{
    // A cell whose text is empty counts as an empty cell. One holding only blanks does not: a Text
    // row keeps the blanks, and the other kinds give nothing since blanks do not read as a number.
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) {
        switch (kind) {
        case Kind::Text: return QVariant(QString());
        case Kind::Logical: return QVariant(false);
        default: return QVariant(0.0);
        }
    }
    if (kind == Kind::Text)
        return QVariant(v.toString());
    // A true cell in a number row becomes -1, matching how Logical values are stored in the model.
    if (v.typeId() == QMetaType::Bool)
        return kind == Kind::Logical ? v : QVariant(v.toBool() ? -1.0 : 0.0);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        if (kind == Kind::Logical)
            return QVariant(v.toDouble() != 0);
        return Fits(v.toDouble(), kind) ? std::optional<QVariant>(v.toDouble()) : std::nullopt;
    }
    QString text = v.toString().trimmed();
    // The English and Swedish words are tried first; other text goes on to be read as a number, so
    // "1" gives True and "0" False, while an unknown word gives nothing.
    if (kind == Kind::Logical) {
        if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || text.compare(QStringLiteral("sant"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 || text.compare(QStringLiteral("falskt"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
    }
    bool ok = false;
    // A decimal comma is accepted by turning it into a point: "0,35" reads as 0.35. A comma is
    // never a thousands separator, so "1.234,5" becomes "1.234.5" and is refused.
    const double d = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    if (kind == Kind::Logical)
        return QVariant(d != 0);
    return Fits(d, kind) ? std::optional<QVariant>(d) : std::nullopt;
}

}  // namespace

// Takes one or two letters in either case, with blanks around them allowed: "b" is 2, "AA" is 27
// and "AZ" is 1 * 26 + 26 = 52. Empty text, or a first or last character outside A to Z, gives 0.
int ColNr(const QString& letters)
{
    const QString t = letters.trimmed().toUpper();
    if (t.isEmpty())
        return 0;
    auto code = [](QChar c) { return int(c.unicode()) - 64; };
    for (QChar c : {t.front(), t.back()})
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return 0;
    if (t.size() == 1)
        return code(t[0]);
    return code(t.front()) * 26 + code(t.back());
}

// The reverse of ColNr for columns 1 to 702, that is A to ZZ.
QString ColText(int n)
{
    if (n < 27)
        return QString(QChar(n + 64));
    int r = n, k = 0;
    // The last letter runs from 1 to 26 with no zero, so the loop stops at 26 instead of carrying
    // once more: 52 leaves r = 26 and k = 1, "AZ", and 53 leaves r = 1 and k = 2, "BA".
    while (r > 26) {
        r -= 26;
        ++k;
    }
    return QString(QChar(k + 64)) + QChar(r + 64);
}

Cells HeaderCells(const Texts& texts)
{
    Cells out;
    Put(out, 1, 1, QVariant());
    Put(out, 1, 2, QVariant());
    Put(out, 1, 3, QVariant());
    Put(out, 2, 1, texts.Strings(837));
    // The value and unit columns keep their fixed headings in every language; only column A follows it.
    Put(out, 2, 2, QStringLiteral("värde"));
    Put(out, 2, 3, QStringLiteral("sort"));
    return out;
}

// Gives the open project as columns A to C: label, value and unit. The room-type rows show the
// last room type, so a project with three types lists type 3; with none, those rows are left out.
Cells InputSheetCells(const ProjectModel& project, int dayType, const Texts& texts)
{
    Cells out = HeaderCells(texts);
    const int room = LastRoomType(project.lv.Ll_Max_rumstyper);
    for (const Row& r : Rows()) {
        if (RoomRow(r.row) && room < 1)
            continue;
        const int i = RoomRow(r.row) ? room : Room;
        Put(out, r.row, 1, r.label(texts, i));
        Put(out, r.row, 2, r.binding ? r.binding->get(project, dayType, i) : QVariant());
        Put(out, r.row, 3, r.unit);
    }
    // The placeholder stands for no heat file: NamedHeatFile gives an empty name for it, so a
    // column that still holds it names none.
    Put(out, 124, 1, texts.Strings(5237) + HeatFilePlaceholder);
    Put(out, 124, 2, HeatFilePlaceholder);
    Put(out, 125, 1, QStringLiteral("END"));
    return out;
}

// Works in two passes, converting and then setting. On the first cell refused it returns with the
// cell's address in error, and neither the project nor heatFile has been filled.
ColumnRead ReadColumn(ProjectModel& project, int dayType, const QString& letters,
                      const std::function<QVariant(int row)>& cell)
{
    ColumnRead read;
    // The whole column is converted first: a cell that does not convert leaves the project as it was.
    std::vector<std::pair<const Row*, QVariant>> values;
    std::optional<double> roomCount;
    for (const Row& r : Rows()) {
        if (!r.binding)
            continue;
        const std::optional<QVariant> v = Convert(cell(r.row), r.binding->kind);
        if (!v) {
            read.error = InputSheet + QLatin1Char('!') + letters.trimmed().toUpper() + QString::number(r.row);
            return read;
        }
        if (r.row == 108) {
            roomCount = v->toDouble();
            // The count picks the room type that the block is written to, so it must be a whole
            // number within the arrays: 0 and 100 pass, 2.5 and 101 do not. The flag tells this
            // refusal apart from a cell that did not convert.
            if (*roomCount < 0 || *roomCount > 100 || *roomCount != std::floor(*roomCount)) {
                read.error = InputSheet + QLatin1Char('!') + letters.trimmed().toUpper() + QString::number(r.row);
                read.badRoomCount = true;
                return read;
            }
        }
        values.emplace_back(&r, *v);
    }
    // The count comes from the column being read, not from the project. A count of 3 writes rows
    // 109 to 123 into room type 3 and leaves types 1 and 2 as the project had them; a count of 0
    // ignores those rows, though they still had to convert.
    const int room = roomCount ? LastRoomType(float(*roomCount)) : 0;
    for (const auto& [r, v] : values) {
        if (RoomRow(r->row) && room < 1)
            continue;
        r->binding->set(project, dayType, RoomRow(r->row) ? room : Room, v);
    }
    if (room >= 1)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    // The sheet has no rows for these two arrays, so they are set to 1 for the
                    // room type just filled; otherwise values left there by the open project would
                    // go into the run.
                    project.lv.Lv_SamEne(dayType, j, a, b, room) = 1;
                    project.lv.Lv_SamEff(dayType, j, a, b, room) = 1;
                }
    read.heatFile = cell(124).toString();
    return read;
}

// A relative entry is taken from the workbook's own folder, not from the program's current one:
// "../heat/a.dat" in a workbook under /runs becomes /heat/a.dat. An absolute entry keeps its
// place. Whether the file exists is not tested.
QString NamedHeatFile(const QString& entry, const QString& workbookPath)
{
    const QString name = entry.trimmed();
    if (name.isEmpty() || name.compare(HeatFilePlaceholder, Qt::CaseInsensitive) == 0)
        return {};
    return QDir::cleanPath(QFileInfo(workbookPath).absoluteDir().absoluteFilePath(name));
}

QString OutputSheetName(int kind)
{
    switch (kind) {
    case 1: return OutputDaySheet;
    case 2: return OutputNightSheet;
    default: return OutputTotalSheet;
    }
}

// Column A gets the labels and column c the values, so several runs can share one sheet. Power
// values fill rows 4 to 19, energy rows 23 to 38, and the heat model's sums rows 42 to 45 and 47
// to 50.
Cells OutputColumnCells(int kind, int c, const ResultSetStore& store, const Primärenergi& heat,
                        const OutputUnits& units, const Texts& texts)
{
    Cells out;
    // The column is blanked first, and the values come later in the same list. Many cells are thus
    // listed twice, and the list has to be applied in order for the values to remain.
    for (int row = 1; row <= 55; ++row)
        Put(out, row, c, QVariant());
    Put(out, 2, 1, texts.Strings(2875) + QStringLiteral(" [") + units.powerText + QLatin1Char(']'));
    for (int i = 0; i <= 15; ++i) {
        Put(out, i + 4, 1, store.StoredDataLabel(i));
        const float v = PowerSortValue(store.GetStoredDataMem(i, 1, kind), units.powerSort, units.totalArea);
        const bool bold = i == 3 || i == 4 || i == 11 || i == 14;
        Put(out, i + 4, c, double(v), bold, QStringLiteral("0.00"));
    }
    Put(out, 21, 1, texts.Strings(2871) + QStringLiteral(" [") + units.energyText + QLatin1Char(']'), true);
    for (int i = 0; i <= 15; ++i) {
        Put(out, i + 23, 1, store.StoredDataLabel(i));
        // Sorts 1 to 3 of the store are read as power and 4 to 6 as energy, both in the order day,
        // night, total. The night sheet, kind 2, therefore reads 2 above and 5 here.
        const float v = EnergySortValue(store.GetStoredDataMem(i, 1, kind + 3), units.energySort, units.totalArea);
        Put(out, i + 23, c, double(v), false, QStringLiteral("0.00"));
    }
    // The heat model's delivered heat and bought energy, Wh per m² of floor, as the building's kWh.
    double S[4][2] = {};
    // Units are numbered from 1 and a number may have no unit behind it. The sums do not depend on
    // kind, so the day, night and total sheets show the same heat figures.
    for (int unit = 1; unit <= heat.UnitNr; ++unit) {
        if (!heat.Unit(unit))
            continue;
        for (int q = 0; q <= 3; ++q) {
            S[q][0] += floor_units::buildingKWh(heat.Energy(0, q, 2, unit), units.totalArea);
            S[q][1] += floor_units::buildingKWh(heat.BoughtEnergy(0, q, unit), units.totalArea);
        }
    }
    Put(out, 40, 1, texts.Strings(7329));
    // Use 0 is listed last: rows 42 to 45 show uses 1, 2, 3 and 0, with the labels in the same
    // order. These rows are in kWh whatever energy unit was chosen for the rows above.
    const int uses[] = {1, 2, 3, 0};
    const int labels[] = {4346, 4347, 4348, 4349};
    for (int k = 0; k < 4; ++k) {
        const QString use = QStringLiteral("  ") + texts.Strings(labels[k]) + QStringLiteral(" kWh");
        Put(out, 42 + k, c, S[uses[k]][0]);
        Put(out, 42 + k, 1, texts.Strings(DeliveredHeatText) + use);
        Put(out, 47 + k, c, S[uses[k]][1]);
        Put(out, 47 + k, 1, texts.Strings(BoughtFuelText) + use);
    }
    return out;
}

// The order of preference is by name, not by place in the workbook: with "Blad1" and "Sheet3"
// present the result is "Sheet3". The name is returned as the workbook spells it, which the exact
// lookups in PlanTemplateSheets need. "UF" means that none was found.
QString SelectSheet(const QStringList& sheetNames)
{
    for (const char* prefix : {"Sheet", "Blad"})
        for (int i = 1; i <= 5; ++i) {
            const QString name = QString::fromLatin1(prefix) + QString::number(i);
            for (const QString& s : sheetNames)
                if (s.compare(name, Qt::CaseInsensitive) == 0)
                    return s;
        }
    return QStringLiteral("UF");
}

// Works on a list of names only and changes no workbook. With Sheet1 to Sheet3 the first three
// become the input, total and day sheets. The day step also adds Sheet4, which the night step then
// takes, after adding Sheet5 as the spare. The plan is three renames, with the night sheet and
// Sheet5 added. With Sheet1 alone it is renamed to the input sheet and the other three are added.
SheetPlan PlanTemplateSheets(const QStringList& names)
{
    SheetPlan plan;
    // This copy follows the workbook as the plan would leave it, so each wanted sheet is looked up
    // among names already renamed or added.
    QStringList now = names;
    auto has = [&now](const QString& name) {
        return std::any_of(now.begin(), now.end(), [&](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
    };
    // Every name a sheet of the workbook bore: a sheet added is never named as one renamed before.
    QStringList taken = names;
    for (const QString& wanted : {InputSheet, OutputTotalSheet, OutputDaySheet, OutputNightSheet}) {
        if (has(wanted))
            continue;
        QString free = SelectSheet(now);
        // The day and night sheets first add a sheet of the default kind, then name the first default
        // sheet found, which is looked for with the added one among them; where another comes first,
        // the added one is left as the workbook's spare.
        if (free != QLatin1String("UF") && (wanted == OutputDaySheet || wanted == OutputNightSheet)) {
            const QString prefix = free.startsWith(QLatin1String("Blad"), Qt::CaseInsensitive) ? QStringLiteral("Blad")
                                                                                               : QStringLiteral("Sheet");
            QString spare;
            for (int i = 1; spare.isEmpty(); ++i) {
                const QString name = prefix + QString::number(i);
                if (!has(name) && !taken.contains(name, Qt::CaseInsensitive))
                    spare = name;
            }
            plan.added << spare;
            now << spare;
            taken << spare;
            free = SelectSheet(now);
        }
        // The default sheet found may be one this plan adds and the workbook does not have yet,
        // and such a sheet cannot be renamed.
        const qsizetype addedAt = plan.added.indexOf(free);
        if (addedAt >= 0) {
            // A sheet this plan adds takes its name as it is added.
            plan.added[addedAt] = wanted;
            now[now.indexOf(free)] = wanted;
        } else if (free != QLatin1String("UF")) {
            plan.renames.append({free, wanted});
            now[now.indexOf(free)] = wanted;
        } else {
            // Without a default-named sheet the rows get a sheet of their own, never another of the
            // user's sheets.
            plan.added << wanted;
            now << wanted;
        }
    }
    return plan;
}

}  // namespace kr7::multirun
