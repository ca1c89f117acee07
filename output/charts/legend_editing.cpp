// The legend list's editing view in the legend editor, and a style applied to the chart control.
#include "output/charts/legend_list.h"

#include "output/charts/chart_control.h"
#include "output/charts/chart_definition.h"
#include "output/charts/chart_editor_form.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace kr7 {

namespace T = ChartEditorText;

namespace {

// One decimal with "." as decimal sign ("6000.0").
QString oneDecimal(float v) { return QString::number(double(v), 'f', 1); }

}  // namespace

// Fills the four drop-down lists. A style keeps the position chosen in a list, not its text, and
// LocationTypeCode and its three sisters look that position up in a table, so the entries of each
// text list and of its code table must stay in the same order. The lists must be filled before
// ViewToEdit, which can only select a position that exists.
void Legends::SetSelectebly(ChartEditorForm& form)
{
    const Texts& t = form.texts();
    auto fill = [&](const char* name, int text) {
        auto& list = form.control<QComboBox>(QString::fromLatin1(name));
        list.clear();
        list.addItems(ListText(t, text));
    };
    fill("LegendHorzAlignment", T::HorzAlignments);
    fill("LegendOrientation", T::LegendOrientations);
    fill("LegendVertAlignment", T::VertAlignments);
    fill("LegendLocationType", T::Locations);
}

// Shows the remove button only while two or more styles exist and the add button only below
// MaxStyles, the same limits at which SubItem and Additem refuse. It has to run again after Count
// changes.
void Legends::ViewData(ChartEditorForm& form)
{
    form.control<QWidget>(QStringLiteral("SubLegend")).setVisible(Count > 1);
    form.control<QWidget>(QStringLiteral("Addlegend")).setVisible(Count < MaxStyles);
}

// Refills one of the numbered style lists and selects its first entry. With no style in the list
// it still offers "Standard", so that the box is not empty.
void Legends::ListAll(ChartEditorForm& form, int list)
{
    auto& box = form.control<QComboBox>(ControlName("LegentList", list));
    box.clear();
    if (Count < 1)
        box.addItem(QStringLiteral("Standard"));
    else
        box.addItems(names());
    box.setCurrentIndex(0);
}

void Legends::ViewToEdit(ChartEditorForm& form, std::int16_t& slot)
{
    // Slot 0 lies outside the list 1..Count, so this copy of the style as it was before editing
    // shows up neither in names() nor in Save.
    Copyitem(slot, 0);
    const Style& s = styles_(slot);
    form.control<QLineEdit>(QStringLiteral("LegendStyleName")).setText(s.Name);
    form.control<QComboBox>(QStringLiteral("LegendHorzAlignment")).setCurrentIndex(int(s.HorzAlignment));
    form.control<QComboBox>(QStringLiteral("LegendOrientation")).setCurrentIndex(int(s.Orientation));
    form.control<QComboBox>(QStringLiteral("LegendVertAlignment")).setCurrentIndex(int(s.VertAlignment));
    form.control<QCheckBox>(QStringLiteral("LegendWordWrap")).setChecked(s.WordWrap != 0);
    form.control<QComboBox>(QStringLiteral("LegendLocationType")).setCurrentIndex(int(s.LocationType));
    form.control<QWidget>(QStringLiteral("Legent_def")).setVisible(true);
    // The fields show one decimal, so a value of 12.34 appears as 12.3, and GetDataFromEdit then
    // stores 12.3.
    for (int i = 0; i < 4; ++i)
        form.control<QLineEdit>(ControlName("scal", i)).setText(oneDecimal(s.Scales[i]));
    form.control<QLineEdit>(QStringLiteral("LegendFontName")).setText(s.FontName);
    form.control<QLineEdit>(QStringLiteral("LegendFontsize")).setText(oneDecimal(s.Fontsize));
    // The font flags are bits: 1 bold and 2 italic in FontStyle, 256 strikethrough and 512
    // underline in FontEffekt. A FontStyle of 3 ticks both boxes.
    form.control<QCheckBox>(QStringLiteral("LegendFontBold")).setChecked((s.FontStyle & 1) != 0);
    form.control<QCheckBox>(QStringLiteral("LegendFontItalic")).setChecked((s.FontStyle & 2) / 2 != 0);
    form.control<QCheckBox>(QStringLiteral("LegendStrikethrue")).setChecked((s.FontEffekt & 256) / 256 != 0);
    form.control<QCheckBox>(QStringLiteral("LegendFontUnderline")).setChecked((s.FontEffekt & 512) / 512 != 0);
}

// The reverse of ViewToEdit: reads the controls into the style of the slot given. A field added to
// one of the two must be added to the other as well. The colours and the background have no
// control here and keep their values.
void Legends::GetDataFromEdit(ChartEditorForm& form, int slot)
{
    Style& s = styles_(slot);
    s.Name = form.control<QLineEdit>(QStringLiteral("LegendStyleName")).text();
    s.HorzAlignment = form.control<QComboBox>(QStringLiteral("LegendHorzAlignment")).currentIndex();
    s.Orientation = form.control<QComboBox>(QStringLiteral("LegendOrientation")).currentIndex();
    s.VertAlignment = form.control<QComboBox>(QStringLiteral("LegendVertAlignment")).currentIndex();
    s.LocationType = form.control<QComboBox>(QStringLiteral("LegendLocationType")).currentIndex();
    s.WordWrap = form.control<QCheckBox>(QStringLiteral("LegendWordWrap")).isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        s.Scales[i] = float(Val(form.control<QLineEdit>(ControlName("scal", i)).text()));
    s.FontName = form.control<QLineEdit>(QStringLiteral("LegendFontName")).text();
    s.Fontsize = float(Val(form.control<QLineEdit>(QStringLiteral("LegendFontsize")).text()));
    // The flags are built anew from the boxes, so a bit that has no box is dropped. Bold and
    // italic together give 3, strikethrough and underline 768.
    s.FontStyle = (form.control<QCheckBox>(QStringLiteral("LegendFontBold")).isChecked() ? 1 : 0)
                  + (form.control<QCheckBox>(QStringLiteral("LegendFontItalic")).isChecked() ? 2 : 0);
    s.FontEffekt = (form.control<QCheckBox>(QStringLiteral("LegendStrikethrue")).isChecked() ? 256 : 0)
                   + (form.control<QCheckBox>(QStringLiteral("LegendFontUnderline")).isChecked() ? 512 : 0);
}

// Stores only the name, in the present style, and hides the editing panel. The other fields reach
// a style through GetDataFromEdit.
void Legends::SetNewValue(ChartEditorForm& form)
{
    styles_(Present).Name = form.control<QLineEdit>(QStringLiteral("LegendStyleName")).text();
    form.control<QWidget>(QStringLiteral("Legent_def")).setVisible(false);
}

// Adds a style and refills both style lists, since each shows all names. When the list is full,
// the boxes stay as they are.
void Legends::Additem(ChartEditorForm& form)
{
    if (!Additem())
        return;
    for (int list = 0; list <= 1; ++list) {
        auto& box = form.control<QComboBox>(ControlName("LegentList", list));
        box.clear();
        box.addItems(names());
        // Slots count from 1 and box entries from 0, so the new style in slot Count is entry Count
        // - 1.
        box.setCurrentIndex(Count - 1);
    }
}

// Passes the form's prompt and texts on for the message about the last style. The style lists are
// not refilled here.
void Legends::SubItem(ChartEditorForm& form, std::int16_t slot)
{
    SubItem(slot, form.prompt(), form.texts());
}

// This and the next three setters turn a list position into the chart's code. A position outside
// the table gives -1, and the chart then keeps the value it had.
void Legends::SetLocationTypeToChart(charts::ChartControl& chart, std::int32_t position)
{
    const std::int32_t code = LocationTypeCode(position);
    if (code >= 0)
        chart.legend.LocationType = code;
}

void Legends::SetHorzAlignmentToChart(charts::ChartControl& chart, std::int32_t position)
{
    const std::int32_t code = HorzAlignmentCode(position);
    if (code >= 0)
        chart.legend.HorzAlignment = code;
}

void Legends::SetOrientationToChart(charts::ChartControl& chart, std::int32_t position)
{
    const std::int32_t code = OrientationCode(position);
    if (code >= 0)
        chart.legend.Orientation = code;
}

void Legends::SetVertAlignmentToChart(charts::ChartControl& chart, std::int32_t position)
{
    const std::int32_t code = VertAlignmentCode(position);
    if (code >= 0)
        chart.legend.VertAlignment = code;
}

// An empty name means no legend: it is hidden and Present stays unchanged. A name that is not
// found shows style 1, because SetPresent falls back to it.
void Legends::SetToChartA(charts::ChartControl& chart, const QString& name)
{
    if (name.isEmpty()) {
        chart.ShowLegend = false;
        return;
    }
    SetPresent(name);
    chart.ShowLegend = true;
    SetToChart(chart, Present);
}

void Legends::SetToChart(charts::ChartControl& chart, std::optional<int> slot)
{
    const int k = slot.value_or(Present);
    const Style& s = styles_(k);
    // The converted style is fetched before the chart is touched, so a flag too large for 16 bits
    // throws while the chart is still unchanged.
    const ChartLegend c = SetToChart(k);
    chart.ShowLegend = true;
    chart.legend.LocationVisible = true;
    chart.legend.FontName = c.FontName;
    chart.legend.FontSize = c.FontSize;
    chart.legend.FontEffect = c.FontEffect;
    chart.legend.FontStyle = c.FontStyle;
    // These take the raw list positions of the style rather than the codes in c, so that a -1 is
    // skipped instead of written to the chart.
    SetHorzAlignmentToChart(chart, s.HorzAlignment);
    SetOrientationToChart(chart, s.Orientation);
    SetVertAlignmentToChart(chart, s.VertAlignment);
    chart.legend.WordWrap = c.WordWrap;
    SetLocationTypeToChart(chart, s.LocationType);
    // The four numbers are two opposite corners: 0, 0, 6000, 2000 spans from (0, 0) to (6000,
    // 2000). Without a custom location the chart's rectangle is left alone.
    if (c.customRect)
        chart.legend.Rect = QRectF(QPointF(c.Rect[0], c.Rect[1]), QPointF(c.Rect[2], c.Rect[3]));
    Colorit(chart.legend.FontColor, c.FontColor);
    if (c.filled) {
        chart.legend.FillStyle = 1;
        chart.legend.BrushStyle = 1;
        Colorit(chart.legend.FillColor, c.FillColor);
    } else {
        chart.legend.FillStyle = 0;
    }
    chart.ShowLegend = true;
}

void Legends::Colorit(QColor& colour, std::int32_t c)
{
    Graph::Colorit(colour, c);
}

}  // namespace kr7
