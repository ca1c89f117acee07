/*
 * Holds a chart definition and turns it into the table a chart is drawn from, and writes it to and
 * reads it from keyed text lines. The owner first fills the variable, name, unit, file and value
 * lists; SetData then matches each series to a variable by text, stores the index found and builds
 * the table that Datatograph hands out cell by cell. ValueAxisTitle reads those stored indexes, so
 * it follows SetData when the references have changed. Save and load share one set of keys and
 * must be changed together, while the owner's lists and the built table are not filed.
 */
#include "output/charts/chart_definition.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/file_reader.h"
#include "core/numbers/num_value.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// Red is the lowest byte, then green, then blue: 255 is pure red, 65280 green and 16711680 blue.
// The constructor gives these to series 1 to 7 in this order.
constexpr std::int32_t DefaultColours[7] = {255, 65280, 16711680, 65535, 16711935, 16776960, 16777215};

// The leading number of a field, rounded into a whole-number field (ties to even; beyond the field's
// range the overflow error).
std::int16_t wholeOf(const QString& text)
{
    // Because ties go to the even number, 2.5 becomes 2 and 3.5 becomes 4.
    return CInt(Val(text));
}

// A line's fields after its key, split on the split sign; empty when the line is missing. The reader
// finds lines by key, so the fields are read through its numbered look-ups.
QString field(FileReader& reader, const QString& key, const QString& split)
{
    return reader.ReadStr(key, split);
}

QString lineOf(const QString& key, const QStringList& fields, const QString& split)
{
    // With ";" as the split sign, the key G.Size(1) and the default size give
    // "G.Size(1);0;0;9000;6000".
    return key + split + fields.join(split);
}

}  // namespace

// Whole numbers are written digit for digit; other values are treated as floats and get as few
// digits as still read back to the same float. All numbers in Save pass through here, 32-bit
// colours included.
QString KeyedNumber(double value)
{
    // The whole-number path avoids float, which is exact for consecutive integers only up to
    // 16777216; 2147483647 would otherwise come out as 2147483648. The limit of 1e15 keeps the
    // cast within long long, and the finite test keeps infinities and NaN away from it.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // The shortest form that reads back to the same float.
    QString t = QString::number(double(float(value)), 'g', 9);
    // The float 4.1 is 4.0999999 and more as a double. One digit gives "4", which reads back as
    // another float; two digits give "4.1", which matches and ends the search. Nine significant
    // digits are enough for a finite float, so the starting text already holds a valid answer.
    for (int digits = 1; digits <= 9; ++digits) {
        const QString candidate = QString::number(double(float(value)), 'g', digits);
        if (float(candidate.toDouble()) == float(value)) {
            t = candidate;
            break;
        }
    }
    // No exponent in the file: the leading-number rule reads plain decimals.
    if (t.contains(QLatin1Char('e'))) {
        // The value 0.00001 first comes out as "1e-05", then as "0.0000100000", and ends as
        // "0.00001". Ten decimals are the limit here: something as small as 1e-12 is written as
        // "0".
        t = QString::number(double(float(value)), 'f', 10);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // The decimal point stops the loop above, so zeros belonging to the whole part are never
        // cut off. It is left hanging when all the decimals were zeros.
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

Graph::Graph()
{
    // Slots run from 0 to 65, but the index rule below lets callers reach 1 to 64. Series without
    // a default colour start at 0, which is black.
    for (int i = 0; i <= 65; ++i) {
        serieRefText_(i) = QStringLiteral("Serie %1").arg(i);
        fileRefText_(i) = QStringLiteral("Value %1").arg(i);
        serieFillColor_(i) = i >= 1 && i <= 7 ? DefaultColours[i - 1] : 0;
    }
    // The plot's rectangle as xMin, yMin, xMax, yMax, with y counted upwards, unlike the size
    // below, which is left, top, width and height. Both are in twips, 15 to a pixel, so 9000 by
    // 6000 is a picture of 600 by 400 pixels.
    scale_(1) = 0;
    scale_(2) = 0;
    scale_(3) = 8000;
    scale_(4) = 5000;
    size_(1) = 0;
    size_(2) = 0;
    size_(3) = 9000;
    size_(4) = 6000;
}

// ---- owner's data

void Graph::SetVariablelistData(int index, const QString& text)
{
    // The maximum rises to the highest index set and is not lowered by a later, smaller one.
    // SetData searches for a series' variable from 1 up to it, so an entry stored at index 0 is
    // never matched.
    variables_(index) = text;
    if (index > VariablelistDataMax)
        VariablelistDataMax = std::int16_t(index);
}

void Graph::SetFilelistData(int index, const QString& text)
{
    // Files count from 0 here, while the rows' file references count from 1: reference 1 means the
    // file at index 0.
    files_(index) = text;
    if (index > FilelistDataMax)
        FilelistDataMax = std::int16_t(index);
}

void Graph::SetFileParameterData(int index, const QString& text)
{
    fileParameters_(index) = text;
    if (index > FileParameterDataMax)
        FileParameterDataMax = std::int16_t(index);
}

void Graph::SetNameVariable(int index, const QString& text) { names_(index) = text; }

void Graph::SetUnitVariable(int index, const QString& unit) { units_(index) = unit; }

// Joins the units of the drawn series in the order they first appear: units kr, kWh, kr give "kr,
// kWh". A series whose text matched no variable has index 0 and so takes whatever unit slot 0
// holds, normally none.
QString Graph::ValueAxisTitle() const
{
    QStringList units;
    // SerieCount can be set freely from outside, so the loop is capped at the slots that exist.
    for (int s = 1; s <= std::min<int>(SerieCount, MaxSlots); ++s) {
        const QString& unit = units_(serieRefIndex_(s));
        if (!unit.isEmpty() && !units.contains(unit))
            units << unit;
    }
    return units.join(QStringLiteral(", "));
}
void Graph::SetVariableValue(int variable, int file, const QString& value) { values_(variable, file) = value; }
QString Graph::GetVariableValue(int variable, int file) const { return values_(variable, file); }
void Graph::SetFileData(int i, int j, const QString& text) { fileData_(i, j) = text; }

// ---- index rule

void Graph::ChckSerieIndex(std::int16_t& index) const
{
    // The caller's own variable is corrected, not a copy. With SeriePresent at 3, an index of 70
    // becomes 3; if SeriePresent is itself outside 1 to 64, the index becomes 1.
    if (index <= 0 || index >= 65)
        index = SeriePresent >= 1 && SeriePresent <= 64 ? SeriePresent : std::int16_t(1);
}

void Graph::ChckFileIndex(std::int16_t& index) const
{
    if (index <= 0 || index >= 65)
        index = FilePresent >= 1 && FilePresent <= 64 ? FilePresent : std::int16_t(1);
}

// Makes a getter and a setter that put the index through the rule above before touching the store.
// The index is a non-const reference, so callers must pass a variable, not a literal, and find the
// slot really used in it afterwards.
#define KR7_SERIE_PROPERTY(Type, Param, Name, store)                                                           \
    Type Graph::Name(std::int16_t& s) const                                                                    \
    {                                                                                                          \
        ChckSerieIndex(s);                                                                                     \
        return store(s);                                                                                       \
    }                                                                                                          \
    void Graph::set##Name(std::int16_t& s, Param v)                                                             \
    {                                                                                                          \
        ChckSerieIndex(s);                                                                                     \
        store(s) = v;                                                                                          \
    }
// The same pair for the rows of files, where an index out of range falls back to FilePresent.
#define KR7_FILE_PROPERTY(Type, Param, Name, store)                                                            \
    Type Graph::Name(std::int16_t& f) const                                                                    \
    {                                                                                                          \
        ChckFileIndex(f);                                                                                      \
        return store(f);                                                                                       \
    }                                                                                                          \
    void Graph::set##Name(std::int16_t& f, Param v)                                                             \
    {                                                                                                          \
        ChckFileIndex(f);                                                                                      \
        store(f) = v;                                                                                          \
    }

KR7_SERIE_PROPERTY(std::int16_t, std::int16_t, SerieRefIndex, serieRefIndex_)
KR7_SERIE_PROPERTY(QString, const QString&, SerieRefText, serieRefText_)
KR7_SERIE_PROPERTY(std::int16_t, std::int16_t, SerieInfoIndex, serieInfoIndex_)
KR7_SERIE_PROPERTY(QString, const QString&, SerieInfoText, serieInfoText_)
KR7_SERIE_PROPERTY(std::int32_t, std::int32_t, SerieFillColor, serieFillColor_)
KR7_SERIE_PROPERTY(std::int16_t, std::int16_t, SerieFillColorAuto, serieFillColorAuto_)
KR7_FILE_PROPERTY(std::int16_t, std::int16_t, FileRefIndex, fileRefIndex_)
KR7_FILE_PROPERTY(QString, const QString&, FileRefText, fileRefText_)
KR7_FILE_PROPERTY(std::int16_t, std::int16_t, FileInfoIndex, fileInfoIndex_)
KR7_FILE_PROPERTY(QString, const QString&, FileInfoText, fileInfoText_)
KR7_FILE_PROPERTY(QString, const QString&, FileInfoData, fileInfoData_)

#undef KR7_SERIE_PROPERTY
#undef KR7_FILE_PROPERTY

// ---- font, scale, size

void Graph::StoreFont(const QString& name, std::optional<float> size, std::optional<std::int32_t> effect,
                      std::optional<std::int32_t> colour, std::optional<std::int32_t> style)
{
    // Each absent argument leaves its member as it was. An empty name counts as absent, so the
    // font name cannot be cleared this way.
    if (!name.isEmpty())
        FontName = name;
    if (size)
        FontSize = *size;
    if (effect)
        FontEffect = *effect;
    if (colour)
        FontColor = *colour;
    if (style)
        FontStyle = *style;
}

// The number goes straight to the array, without the fallback that the series and file indexes
// have: 1 to 4 are xMin, yMin, xMax and yMax.
float Graph::Scales(int number) const { return scale_(number); }
void Graph::setScales(int number, float value) { scale_(number) = value; }

void Graph::SetScale(double xMin, double yMin, double xMax, double yMax)
{
    scale_(1) = float(xMin);
    scale_(2) = float(yMin);
    scale_(3) = float(xMax);
    scale_(4) = float(yMax);
}

void Graph::SetSize(double left, double top, double width, double height)
{
    size_(1) = float(left);
    size_(2) = float(top);
    size_(3) = float(width);
    size_(4) = float(height);
}

// ---- chart data

double Graph::ValueOf(QString text)
{
    // The value as input is read: a comma is a decimal point, the leading number counts.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // "12,5" gives 12.5. A comma is never a thousands sign, so "1,234" gives 1.234.
    return Val(text);
}

QVariant Graph::Datatograph(int row, int column) const
{
    // There is no table until SetData has succeeded once.
    if (!data_)
        throw SubscriptError(QStringLiteral("Datatograph"));
    return (*data_)(row, column);
}

void Graph::SetData()
{
    // Tested before a slot is touched, so a bad count leaves both the references and the earlier
    // table unchanged.
    if (SerieCount < 0 || SerieCount > MaxSlots || FileCount < 0 || FileCount > MaxFiles)
        throw SubscriptError(QStringLiteral("Datatograph"));
    // Both bounds are inclusive. Row 0 holds the series' labels and column 0 the rows' labels, so
    // the figures start at (1, 1).
    Array<QVariant, 2> data({0, FileCount}, {0, SerieCount});
    std::vector<QString> labels(std::size_t(SerieCount) + 1);
    for (int s = 1; s <= SerieCount; ++s) {
        std::int16_t ref = 0;
        for (int v = 1; v <= VariablelistDataMax; ++v)
            if (variables_(v) == serieRefText_(s)) {
                // The first variable with the same text wins when there are duplicates. Without a
                // match the reference becomes 0, replacing an index that was set or loaded
                // earlier: the text decides, not the stored number.
                ref = std::int16_t(v);
                break;
            }
        serieRefIndex_(s) = ref;
        // 2 takes the text entered for the series and 3 the name of its variable; other choices
        // leave the label empty. With choice 3 and the text "V1" found at variable 1, the label is
        // that variable's name.
        switch (serieInfoIndex_(s)) {
        case 2: labels[std::size_t(s)] = serieInfoText_(s); break;
        case 3: labels[std::size_t(s)] = names_(ref); break;
        default: break;
        }
    }
    for (int f = 1; f <= FileCount; ++f) {
        // A row whose file was never chosen shows the first file, as the editor does when it shows the
        // row (its index was raised to 1 there), instead of ending the drawing at file -1.
        const int r = std::max<int>(1, fileRefIndex_(f));
        // The row's label: 1 is the row's own text, 2 the file's entry, and from 3 on a value
        // stored under a negative variable number, so 3 reads variable -1 and 4 reads variable -2.
        // With 0 or less the cell stays an invalid QVariant.
        const int k = fileInfoIndex_(f);
        if (k == 1)
            data(f, 0) = fileInfoData_(f);
        else if (k == 2)
            data(f, 0) = files_(r - 1);
        else if (k > 2)
            data(f, 0) = values_(2 - k, r - 1);
        for (int s = 1; s <= SerieCount; ++s) {
            // For series 2 and a row with file reference 2, this reads variable 2 of file 1; the
            // text "21" there becomes the number 21.
            data(f, s) = ValueOf(values_(serieRefIndex_(s), r - 1));
        }
    }
    // Starts at 0 so that the corner cell gets an empty string, not an invalid QVariant.
    for (int s = 0; s <= SerieCount; ++s)
        data(0, s) = labels[std::size_t(s)];
    // Stored last, so an error while building keeps the previous table. The series' references
    // have been renewed by then all the same.
    data_ = std::move(data);
}

// ---- the stored record

QStringList Graph::Save(const QString& split) const
{
    // A count beyond the slots would end the record half-way: nothing is written then.
    if (SerieCount < 0 || SerieCount > MaxSlots || FileCount < 0 || FileCount > MaxFiles)
        throw SubscriptError(QStringLiteral("Graph.Save"));
    QStringList out;
    auto line = [&](const QString& key, const QStringList& fields) { out << lineOf(key, fields, split); };
    auto n = [](double v) { return KeyedNumber(v); };
    auto key = [](const char* text, int i) { return FileReader::ArrayStr(QString::fromLatin1(text), std::int16_t(i)); };
    // Generic because it serves both the whole-number and the float arrays, each counted from 1.
    auto four = [&](const auto& a) { return QStringList{n(a(1)), n(a(2)), n(a(3)), n(a(4))}; };

    line(QStringLiteral("LegendName"), {LegendName});
    line(QStringLiteral("SeriePresent"), {n(SeriePresent)});
    line(QStringLiteral("SerieCount"), {n(SerieCount)});
    line(QStringLiteral("SerieLegent"), {n(SerieLegent)});
    // Only slots within the count are written; texts and colours in slots beyond it are not filed.
    for (int s = 1; s <= SerieCount; ++s) {
        line(key("SerieRef", s), {n(serieRefIndex_(s)), serieRefText_(s)});
        line(key("SerieFillColorAuto", s), {n(serieFillColorAuto_(s))});
        line(key("SerieFillColor", s), {n(serieFillColor_(s))});
        line(key("SerieInfo", s), {n(serieInfoIndex_(s)), serieInfoText_(s)});
    }
    line(QStringLiteral("FilePresent"), {n(FilePresent)});
    line(QStringLiteral("FileCount"), {n(FileCount)});
    for (int f = 1; f <= FileCount; ++f) {
        line(key("FileRef", f), {n(fileRefIndex_(f)), fileRefText_(f)});
        line(key("FileInfo", f), {n(fileInfoIndex_(f)), fileInfoText_(f)});
        line(key("FileInfoData", f), {fileInfoData_(f)});
    }
    line(QStringLiteral("UsePrimAxis"), {n(UsePrimAxis)});
    // The "(1)" is part of the key. load passes the name and the number 1 separately, so the two
    // must keep agreeing.
    line(QStringLiteral("PrimAxisAuto(1)"), four(PrimAxisAuto));
    line(QStringLiteral("PrimAxisValue(1)"), four(PrimAxisValue));
    line(QStringLiteral("UseSecAxis"), {n(UseSecAxis)});
    line(QStringLiteral("SecAxisAuto(1)"), four(SecAxisAuto));
    line(QStringLiteral("SecAxisValue(1)"), four(SecAxisValue));
    line(QStringLiteral("UseCatAxis"), {n(UseCatAxis)});
    line(QStringLiteral("CatAxisAuto(1)"), four(CatAxisAuto));
    line(QStringLiteral("CatAxisValue(1)"), four(CatAxisValue));
    line(QStringLiteral("CatAxLabAuto"), {n(CatAxLabAuto)});
    line(QStringLiteral("CatAxLabOrient"), {n(CatAxLabOrient)});
    line(QStringLiteral("Stacking"), {n(Stacking)});
    line(QStringLiteral("G.Font(1)"), {FontName, n(FontSize), n(FontEffect), n(FontColor), n(FontStyle)});
    line(QStringLiteral("ScaleAuto"), {n(ScaleAuto)});
    line(QStringLiteral("G.Scale(1)"), four(scale_));
    line(QStringLiteral("G.Size(1)"), four(size_));
    // The chart type, so a diagram comes back as the type it was saved as; readers that do not know the
    // key never look at the line.
    line(QStringLiteral("GraphType"), {n(GraphType)});
    return out;
}

void Graph::load(const QString& split, FileReader& reader)
{
    // A damaged file leaves nothing of itself: the definition is read into a copy that replaces this
    // one only once all of it was read.
    Graph read(*this);
    // Starting from a copy also keeps what is not filed: the owner's lists and values. The table
    // built earlier stays too, so SetData has to run before the loaded definition shows in it.
    read.loadFields(split, reader);
    *this = std::move(read);
}

void Graph::loadFields(const QString& split, FileReader& reader)
{
    // Unlike the numbered readers below, this one does not keep the present value when the line is
    // missing: the field is set from an empty text.
    auto whole = [&](const QString& key) { return wholeOf(field(reader, key, split)); };
    auto key = [](const char* text, int i) { return FileReader::ArrayStr(QString::fromLatin1(text), std::int16_t(i)); };
    // A numbered line with a number and a text; both stay when the line is missing.
    auto indexed = [&](const char* text, int i, std::int16_t& number, QString& label) {
        // Seeding the value with the present number is what lets it survive a missing line, as the
        // reader writes into it and the result is converted back.
        DynamicValue v(number);
        reader.GetData_Index(QString::fromLatin1(text), std::int16_t(i), split, v, label);
        number = v.toInteger();
    };
    // Each value is seeded from its slot and converted back to 16-bit whole numbers. The float
    // version below differs only in its conversion, so fractions such as an axis step of 0.5 are
    // kept.
    auto fourWhole = [&](const char* text, Array<std::int16_t>& a) {
        DynamicValue v1(a(1)), v2(a(2)), v3(a(3)), v4(a(4));
        reader.GetData_Scale(QString::fromLatin1(text), 1, split, v1, v2, v3, v4);
        a(1) = v1.toInteger();
        a(2) = v2.toInteger();
        a(3) = v3.toInteger();
        a(4) = v4.toInteger();
    };
    auto fourFloat = [&](const char* text, Array<float>& a) {
        DynamicValue v1(a(1)), v2(a(2)), v3(a(3)), v4(a(4));
        reader.GetData_Scale(QString::fromLatin1(text), 1, split, v1, v2, v3, v4);
        a(1) = v1.toSingle();
        a(2) = v2.toSingle();
        a(3) = v3.toSingle();
        a(4) = v4.toSingle();
    };

    LegendName = field(reader, QStringLiteral("LegendName"), split);
    SeriePresent = whole(QStringLiteral("SeriePresent"));
    SerieCount = whole(QStringLiteral("SerieCount"));
    SerieLegent = whole(QStringLiteral("SerieLegent"));
    // A count below 0 has no slots to stand for; it would stay to end every later drawing and save.
    if (SerieCount < 0 || SerieCount > MaxSlots)
        throw SubscriptError(QStringLiteral("SerieCount"));
    // The count has to be read and checked before this loop, since it decides which slots are
    // filled. Slots beyond it keep what the definition held before.
    for (int s = 1; s <= SerieCount; ++s) {
        indexed("SerieRef", s, serieRefIndex_(s), serieRefText_(s));
        serieFillColorAuto_(s) = whole(key("SerieFillColorAuto", s));
        // Colours reach 16777215, far beyond 16 bits, so they are read as 32-bit numbers and not
        // through the whole-number reader.
        serieFillColor_(s) = CLng(Val(field(reader, key("SerieFillColor", s), split)));
        indexed("SerieInfo", s, serieInfoIndex_(s), serieInfoText_(s));
    }
    FilePresent = whole(QStringLiteral("FilePresent"));
    FileCount = whole(QStringLiteral("FileCount"));
    // Throwing here, with the series already read, does no harm to the definition in use, because
    // these fields belong to load's copy.
    if (FileCount < 0 || FileCount > MaxFiles)
        throw SubscriptError(QStringLiteral("FileCount"));
    for (int f = 1; f <= FileCount; ++f) {
        indexed("FileRef", f, fileRefIndex_(f), fileRefText_(f));
        indexed("FileInfo", f, fileInfoIndex_(f), fileInfoText_(f));
        fileInfoData_(f) = field(reader, key("FileInfoData", f), split);
    }
    UsePrimAxis = whole(QStringLiteral("UsePrimAxis"));
    fourWhole("PrimAxisAuto", PrimAxisAuto);
    fourFloat("PrimAxisValue", PrimAxisValue);
    UseSecAxis = whole(QStringLiteral("UseSecAxis"));
    fourWhole("SecAxisAuto", SecAxisAuto);
    fourFloat("SecAxisValue", SecAxisValue);
    UseCatAxis = whole(QStringLiteral("UseCatAxis"));
    fourWhole("CatAxisAuto", CatAxisAuto);
    fourFloat("CatAxisValue", CatAxisValue);
    CatAxLabAuto = whole(QStringLiteral("CatAxLabAuto"));
    CatAxLabOrient = whole(QStringLiteral("CatAxLabOrient"));
    Stacking = whole(QStringLiteral("Stacking"));
    {
        // The font line is seeded like the numbered lines, with the name passed directly. Effect,
        // colour and style are 32-bit, and the size stays a float so that 8.25 is not rounded.
        DynamicValue size(FontSize), effect(FontEffect), colour(FontColor), style(FontStyle);
        reader.GetData_Font(QStringLiteral("G.Font"), split, FontName, size, effect, colour, style);
        FontSize = size.toSingle();
        FontEffect = effect.toLong();
        FontColor = colour.toLong();
        FontStyle = style.toLong();
    }
    ScaleAuto = whole(QStringLiteral("ScaleAuto"));
    fourFloat("G.Scale", scale_);
    fourFloat("G.Size", size_);
    // Files written before the chart type was filed keep the type the definition holds.
    const QString type = field(reader, QStringLiteral("GraphType"), split);
    if (!type.isEmpty())
        GraphType = CLng(Val(type));
}

}  // namespace kr7
