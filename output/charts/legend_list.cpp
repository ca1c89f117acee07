/*
 * Keeps the legend styles in numbered slots, of which 1..Count form the list and Present is the
 * current one; slot 0 is a spare outside it. The field accessors first pass their slot through
 * ChckIndex, while Copyitem, Save and load use slot numbers as given. Styles hold list positions
 * for alignment, orientation and location, and SetToChart turns these into the chart's codes
 * through small tables. Save and load share their keys and field order, so a change to one needs
 * the same change in the other.
 */
#include "output/charts/legend_list.h"

#include "output/charts/chart_definition.h"
#include "output/charts/chart_editor_form.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/file_reader.h"
#include "core/numbers/num_value.h"

namespace kr7 {

namespace {

// The style that slots 0 and 1 start with. Scales[2] and Scales[3] are the second corner of the
// rectangle used for a custom location.
Legends::Style standardStyle()
{
    Legends::Style s;
    s.Name = QStringLiteral("Standard");
    s.FontName = QStringLiteral("Arial");
    s.Fontsize = 14;
    s.Scales[2] = 6000;
    s.Scales[3] = 2000;
    return s;
}

// A whole number of a line that must hold one: a missing line or a text that is no number is the
// conversion error.
std::int32_t requiredWhole(const QString& text, const QString& key)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        throw TypeMismatchError(key);
    return CLng(v);
}

}  // namespace

Legends::Legends()
{
    styles_(0) = standardStyle();
    styles_(1) = standardStyle();
}

// Makes the style with exactly this name the present one. Of several with the same name the lowest
// slot wins, and an unknown name selects slot 1.
void Legends::SetPresent(const QString& name)
{
    for (int i = 1; i <= Count && i <= MaxStyles; ++i)
        if (styles_(i).Name == name) {
            Present = std::int16_t(i);
            return;
        }
    Present = 1;
}

// Replaces a slot outside 1..64 by Present, or by 1 if Present is outside that range too. The
// result is written back to the caller's variable: slot 0 with Present 3 comes back as 3. Count is
// not consulted.
void Legends::ChckIndex(std::int16_t& slot) const
{
    if (slot <= 0 || slot >= 65)
        slot = Present >= 1 && Present <= 64 ? Present : std::int16_t(1);
}

QString Legends::Name(std::int16_t& slot) const
{
    ChckIndex(slot);
    return styles_(slot).Name;
}

// Makes a setter for one style field. The slot is a reference, so the caller's variable may be
// corrected by ChckIndex.
#define KR7_LEGEND_SETTER(Name, Type, member)                                                                  \
    void Legends::set##Name(std::int16_t& slot, Type v)                                                        \
    {                                                                                                          \
        ChckIndex(slot);                                                                                       \
        styles_(slot).member = v;                                                                              \
    }
// The matching getter. It is const for the list, yet it may still change the caller's slot.
#define KR7_LEGEND_GETTER(Name, Type, member)                                                                  \
    Type Legends::Name(std::int16_t& slot) const                                                               \
    {                                                                                                          \
        ChckIndex(slot);                                                                                       \
        return styles_(slot).member;                                                                           \
    }

KR7_LEGEND_SETTER(Name, const QString&, Name)
KR7_LEGEND_SETTER(FontName, const QString&, FontName)
KR7_LEGEND_SETTER(Fontsize, float, Fontsize)
KR7_LEGEND_SETTER(FontEffekt, std::int32_t, FontEffekt)
KR7_LEGEND_SETTER(BackgroundColor, std::int32_t, BackgroundColor)
KR7_LEGEND_SETTER(Background, std::int32_t, Background)
KR7_LEGEND_SETTER(FontColor, std::int32_t, FontColor)
KR7_LEGEND_SETTER(FontStyle, std::int32_t, FontStyle)
KR7_LEGEND_SETTER(LocationType, std::int32_t, LocationType)
KR7_LEGEND_SETTER(HorzAlignment, std::int32_t, HorzAlignment)
KR7_LEGEND_SETTER(Orientation, std::int32_t, Orientation)
KR7_LEGEND_SETTER(VertAlignment, std::int32_t, VertAlignment)
KR7_LEGEND_SETTER(WordWrap, std::int32_t, WordWrap)
KR7_LEGEND_GETTER(HorzAlignment, std::int32_t, HorzAlignment)
KR7_LEGEND_GETTER(Orientation, std::int32_t, Orientation)
KR7_LEGEND_GETTER(VertAlignment, std::int32_t, VertAlignment)
KR7_LEGEND_GETTER(WordWrap, std::int32_t, WordWrap)

#undef KR7_LEGEND_SETTER
#undef KR7_LEGEND_GETTER

float Legends::Scales(int number, std::int16_t& slot) const
{
    // Numbers run 1..4 over an array 0..3, so number 3 reads Scales[2]. The check comes before
    // ChckIndex, so a wrong number throws without altering the slot.
    if (number < 1 || number > 4)
        throw SubscriptError(QStringLiteral("Scales"));
    ChckIndex(slot);
    return styles_(slot).Scales[number - 1];
}

void Legends::setScales(int number, std::int16_t& slot, float v)
{
    if (number < 1 || number > 4)
        throw SubscriptError(QStringLiteral("Scales"));
    ChckIndex(slot);
    styles_(slot).Scales[number - 1] = v;
}

// Bold is bit 1 of FontStyle. Switching it off masks with 254, so 3 (bold and italic) becomes 2
// and italic stays.
void Legends::FontSetBold(std::int16_t& slot, bool on)
{
    ChckIndex(slot);
    std::int32_t& v = styles_(slot).FontStyle;
    v = on ? (v | 1) : (v & 254);
}

// Italic is bit 2; masking with 253 turns 3 into 1 and leaves bold.
void Legends::FontSetItalic(std::int16_t& slot, bool on)
{
    ChckIndex(slot);
    std::int32_t& v = styles_(slot).FontStyle;
    v = on ? (v | 2) : (v & 253);
}

// Underline is bit 512 of FontEffekt; masking with 511 turns 768 into 256, which leaves
// strikethrough.
void Legends::FontSetUnderline(std::int16_t& slot, bool on)
{
    ChckIndex(slot);
    std::int32_t& v = styles_(slot).FontEffekt;
    v = on ? (v | 512) : (v & 511);
}

// Strikethrough is bit 256; masking with 767 turns 768 into 512, which leaves underline.
void Legends::FontSetStrikethrue(std::int16_t& slot, bool on)
{
    ChckIndex(slot);
    std::int32_t& v = styles_(slot).FontEffekt;
    v = on ? (v | 256) : (v & 767);
}

// Copies a whole style, name included. The slots do not go through ChckIndex, which is what lets
// slot 0 be a target.
void Legends::Copyitem(int from, int to)
{
    styles_(to) = Style(styles_(from));
}

// Appends a copy of the present style under a new name and makes it present. With Count 2 and
// Present 1, slot 3 becomes a copy of slot 1 named "Legend nr 3". The copy must be taken before
// Present moves. Returns false, with nothing changed, when the list is full.
bool Legends::Additem()
{
    if (Count >= MaxStyles)
        return false;
    ++Count;
    Copyitem(Present, Count);
    styles_(Count).Name = QStringLiteral("Legend nr %1").arg(Count);
    Present = Count;
    return true;
}

// Removes a style from the list. A slot outside 1..Count is ignored without a message, and the
// last remaining style is kept and the user told so.
void Legends::SubItem(std::int16_t slot, Prompt& prompt, const Texts& texts)
{
    if (slot <= 0 || slot > Count)
        return;
    if (Count <= 1) {
        prompt.message(texts.Strings(ChartEditorText::LastLegend), Buttons::Ok);
        return;
    }
    // Closes the gap from the low end up: removing slot 2 of 4 copies 3 to 2, then 4 to 3. Going
    // downwards would overwrite slot 3 before it was copied.
    for (int i = slot; i <= Count - 1; ++i)
        Copyitem(i + 1, i);
    --Count;
    Present = slot;
}

// The names in slot order, so entry i of the result belongs to slot i + 1.
QStringList Legends::names() const
{
    QStringList out;
    for (int i = 1; i <= Count && i <= MaxStyles; ++i)
        out << styles_(i).Name;
    return out;
}

namespace {

// Looks a position up in a table whose length comes from the array itself. A position outside it
// gives -1, which no table holds as a code.
template <std::size_t N>
std::int32_t codeOf(const std::int32_t (&codes)[N], std::int32_t position)
{
    return position >= 0 && std::size_t(position) < N ? codes[position] : -1;
}

}  // namespace

// Position 3 gives 8, for example, and position 9 gives -1. A new list entry needs its code at the
// same place in the table.
std::int32_t Legends::LocationTypeCode(std::int32_t position)
{
    static constexpr std::int32_t codes[] = {6, 5, 7, 8, 3, 4, 1, 0, 2};
    return codeOf(codes, position);
}

// Position 3 gives 0, which is a valid code here, so callers must test for >= 0 and not for
// non-zero.
std::int32_t Legends::HorzAlignmentCode(std::int32_t position)
{
    static constexpr std::int32_t codes[] = {2, 3, 4, 0, 1};
    return codeOf(codes, position);
}

std::int32_t Legends::OrientationCode(std::int32_t position)
{
    static constexpr std::int32_t codes[] = {3, 0, 2, 1};
    return codeOf(codes, position);
}

std::int32_t Legends::VertAlignmentCode(std::int32_t position)
{
    static constexpr std::int32_t codes[] = {1, 2, 0};
    return codeOf(codes, position);
}

// Builds the chart's view of a style without touching a chart; no slot means Present. The
// alignment, orientation and location codes may be -1, which the caller has to handle.
Legends::ChartLegend Legends::SetToChart(std::optional<int> slot) const
{
    const Style& s = styles_(slot.value_or(Present));
    ChartLegend c;
    c.FontName = s.FontName;
    c.FontSize = s.Fontsize;
    // The chart takes the effect and style flags as 16-bit values.
    auto flags = [](std::int32_t v, const char* what) {
        // A value such as 32768 throws instead of wrapping round to a negative flag word.
        if (v < -32768 || v > 32767)
            throw OverflowError(QString::fromLatin1(what));
        return std::int16_t(v);
    };
    c.FontEffect = flags(s.FontEffekt, "FontEffekt");
    c.FontStyle = flags(s.FontStyle, "FontStyle");
    c.HorzAlignment = HorzAlignmentCode(s.HorzAlignment);
    c.Orientation = OrientationCode(s.Orientation);
    c.VertAlignment = VertAlignmentCode(s.VertAlignment);
    c.WordWrap = s.WordWrap != 0;
    c.LocationType = LocationTypeCode(s.LocationType);
    // This tests the list position, not the chart's code, which is 8 for position 3. Rect is
    // filled in either way; customRect tells whether to use it.
    c.customRect = s.LocationType == 3;
    for (int i = 0; i < 4; ++i)
        c.Rect[i] = s.Scales[i];
    c.FontColor = s.FontColor;
    c.filled = s.Background != 0;
    c.FillColor = s.BackgroundColor;
    return c;
}

// Writes each line as a key, the separator and the fields, with the style's number worked into the
// key by ArrayStr. Count and Present come first, then the eight lines of each style. Too large a
// Count throws before any line is made.
QStringList Legends::Save(const QString& split) const
{
    if (Count > MaxStyles)
        throw SubscriptError(QStringLiteral("NrOfLegend"));
    QStringList out;
    auto n = [](double v) { return KeyedNumber(v); };
    auto line = [&](const QString& key, const QStringList& fields) { out << key + split + fields.join(split); };
    auto key = [](const char* text, int i) { return FileReader::ArrayStr(QString::fromLatin1(text), std::int16_t(i)); };
    line(QStringLiteral("NrOfLegend"), {n(Count)});
    line(QStringLiteral("PresentLegend"), {n(Present)});
    for (int i = 1; i <= Count; ++i) {
        const Style& s = styles_(i);
        line(key("Name", i), {s.Name});
        line(key("HorzAlignment", i), {n(s.HorzAlignment)});
        line(key("Orientation", i), {n(s.Orientation)});
        line(key("VertAlignment", i), {n(s.VertAlignment)});
        line(key("WordWrap", i), {n(s.WordWrap)});
        line(key("LocationType", i), {n(s.LocationType)});
        // The order name, size, effect, colour, style is the one in which load passes its
        // variables to GetData_Font.
        line(key("Font", i), {s.FontName, n(s.Fontsize), n(s.FontEffekt), n(s.FontColor), n(s.FontStyle)});
        line(key("Scale", i), {n(s.Scales[0]), n(s.Scales[1]), n(s.Scales[2]), n(s.Scales[3])});
    }
    return out;
}

void Legends::load(const QString& split, FileReader& reader)
{
    // The number is checked in a local variable, so one above MaxStyles throws while the list is
    // still untouched.
    const std::int16_t count = CInt(Val(reader.ReadStr(QStringLiteral("NrOfLegend"), split)));
    if (count > MaxStyles)
        throw SubscriptError(QStringLiteral("NrOfLegend"));
    Count = count;
    Present = CInt(Val(reader.ReadStr(QStringLiteral("PresentLegend"), split)));
    for (int i = 1; i <= Count; ++i) {
        Style& s = styles_(i);
        // These five fields must be present and numeric. A missing or unreadable one throws with
        // its key, by which time Count, Present and the earlier styles have already been replaced.
        auto required = [&](const char* text) {
            const QString key = FileReader::ArrayStr(QString::fromLatin1(text), std::int16_t(i));
            return requiredWhole(reader.ReadStr(key, split), key);
        };
        s.Name = reader.ReadStrA(QStringLiteral("Name"), std::int16_t(i), split);
        s.HorzAlignment = required("HorzAlignment");
        s.Orientation = required("Orientation");
        s.VertAlignment = required("VertAlignment");
        s.WordWrap = required("WordWrap");
        s.LocationType = required("LocationType");
        // The variables start with the slot's current values, so one that the reader leaves alone
        // goes back unchanged. The scales below work the same way.
        DynamicValue size(s.Fontsize), effect(s.FontEffekt), colour(s.FontColor), style(s.FontStyle);
        reader.GetData_Font(FileReader::ArrayStr(QStringLiteral("Font"), std::int16_t(i)), split, s.FontName, size,
                            effect, colour, style);
        s.Fontsize = size.toSingle();
        s.FontEffekt = effect.toLong();
        s.FontColor = colour.toLong();
        s.FontStyle = style.toLong();
        DynamicValue a(s.Scales[0]), b(s.Scales[1]), c(s.Scales[2]), d(s.Scales[3]);
        reader.GetData_Scale(QStringLiteral("Scale"), std::int16_t(i), split, a, b, c, d);
        s.Scales[0] = a.toSingle();
        s.Scales[1] = b.toSingle();
        s.Scales[2] = c.toSingle();
        s.Scales[3] = d.toSingle();
    }
    // Reached only when every style was read; an exception on the way leaves Change as it was.
    Change = 0;
}

}  // namespace kr7
