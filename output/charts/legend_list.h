// The legend styles of one report diagram: up to 65 named styles (font, alignment, orientation, word
// wrap, where the legend box sits and whether it is filled), one of them the present style. Slot 0 is the
// scratch copy the legend editor keeps of the style it edits, so an edit can be discarded. The list is
// filed as keyed text lines after the chart definition's lines in the report-diagram file.
#pragma once

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QColor;

namespace kr7 {

class ChartEditorForm;
class FileReader;
class Prompt;
class Texts;

namespace charts {
class ChartControl;
}

class Legends {
public:
    static constexpr int MaxStyles = 65;

    Legends();

    std::int16_t Count = 1;
    std::int16_t Present = 1;
    std::int16_t Change = 0;

    // Makes the first style of that name (exact letters) present; slot 1 when none bears it.
    void SetPresent(const QString& name);

    // The index rule: a missing slot, or one outside 1..64, becomes the present one (1 when that is
    // outside too); the caller's variable receives the result.
    void ChckIndex(std::int16_t& slot) const;

    // Indexed settings (the slot is normalised in place).
    QString Name(std::int16_t& slot) const;
    void setName(std::int16_t& slot, const QString& v);
    void setFontName(std::int16_t& slot, const QString& v);
    void setFontsize(std::int16_t& slot, float v);
    void setFontEffekt(std::int16_t& slot, std::int32_t v);
    void setBackgroundColor(std::int16_t& slot, std::int32_t v);
    void setBackground(std::int16_t& slot, std::int32_t v);
    void setFontColor(std::int16_t& slot, std::int32_t v);
    void setFontStyle(std::int16_t& slot, std::int32_t v);
    float Scales(int number, std::int16_t& slot) const;
    void setScales(int number, std::int16_t& slot, float v);
    void setLocationType(std::int16_t& slot, std::int32_t v);
    std::int32_t HorzAlignment(std::int16_t& slot) const;
    void setHorzAlignment(std::int16_t& slot, std::int32_t v);
    std::int32_t Orientation(std::int16_t& slot) const;
    void setOrientation(std::int16_t& slot, std::int32_t v);
    std::int32_t VertAlignment(std::int16_t& slot) const;
    void setVertAlignment(std::int16_t& slot, std::int32_t v);
    std::int32_t WordWrap(std::int16_t& slot) const;
    void setWordWrap(std::int16_t& slot, std::int32_t v);

    void FontSetBold(std::int16_t& slot, bool on);
    void FontSetItalic(std::int16_t& slot, bool on);
    void FontSetUnderline(std::int16_t& slot, bool on);
    void FontSetStrikethrue(std::int16_t& slot, bool on);
    static std::int32_t BoldOf(std::int32_t effect) { return effect & 1; }

    // A style's settings by slot 0..65 without the index rule (the editor, the chart and copying).
    struct Style {
        QString Name;
        std::int32_t HorzAlignment = 0, Orientation = 0, VertAlignment = 0, WordWrap = 0, LocationType = 0;
        QString FontName;
        float Fontsize = 0.0f;
        std::int32_t FontEffekt = 0, FontColor = 0, FontStyle = 0;
        float Scales[4] = {0, 0, 0, 0};
        std::int32_t BackgroundColor = 0, Background = 0;
    };
    const Style& style(int slot) const { return styles_(slot); }
    Style& style(int slot) { return styles_(slot); }

    // Copies every setting of one slot (0..65) to another; another slot number raises the subscript error.
    void Copyitem(int from, int to);
    // A new style copied from the present one, named "Legend nr " and its slot, made present. A full list
    // takes no more.
    bool Additem();
    // Deletes a style (1..Count); the last one is kept with a message.
    void SubItem(std::int16_t slot, Prompt& prompt, const Texts& texts);
    // The names of styles 1..Count, for the selection lists.
    QStringList names() const;

    // What a chart's legend receives of a style: the chart's own codes for the positions the style
    // holds, the font, the colours and, for the free location, its rectangle.
    struct ChartLegend {
        bool ShowLegend = true;
        std::int32_t LocationType = 0;
        bool customRect = false;
        float Rect[4] = {0, 0, 0, 0};  // min x, min y, max x, max y
        std::int32_t HorzAlignment = 0, Orientation = 0, VertAlignment = 0;
        bool WordWrap = false;
        QString FontName;
        float FontSize = 0.0f;
        std::int16_t FontEffect = 0, FontStyle = 0;
        std::int32_t FontColor = 0;
        bool filled = false;
        std::int32_t FillColor = 0;
    };
    // The chart codes of the option positions (-1 for a position outside the list).
    static std::int32_t LocationTypeCode(std::int32_t position);
    static std::int32_t HorzAlignmentCode(std::int32_t position);
    static std::int32_t OrientationCode(std::int32_t position);
    static std::int32_t VertAlignmentCode(std::int32_t position);
    // The legend of style slot 0..65 (the present one when none is given).
    ChartLegend SetToChart(std::optional<int> slot = {}) const;

    // ---- The editing view: a style in the controls of the legend editor ----
    // Fills the four option lists.
    void SetSelectebly(ChartEditorForm& form);
    // Shows the delete button while there is more than one style, the add button while there is room.
    void ViewData(ChartEditorForm& form);
    // Fills style selection list 0 or 1 ("Standard" alone when the list holds none) and selects the first.
    void ListAll(ChartEditorForm& form, int list);
    // Shows style slot (0..65) and keeps a copy of it in slot 0, so that the edit can be discarded.
    void ViewToEdit(ChartEditorForm& form, std::int16_t& slot);
    // Takes the editor's values into style slot (0..65).
    void GetDataFromEdit(ChartEditorForm& form, int slot);
    // Takes the edited name into the present style and closes the definition frame.
    void SetNewValue(ChartEditorForm& form);
    // Adds a style and refills both selection lists on it.
    void Additem(ChartEditorForm& form);
    void SubItem(ChartEditorForm& form, std::int16_t slot);

    // ---- A style applied to the chart control ----
    // Each sets the chart's code of the position; a position outside the list sets nothing.
    static void SetLocationTypeToChart(charts::ChartControl& chart, std::int32_t position);
    static void SetHorzAlignmentToChart(charts::ChartControl& chart, std::int32_t position);
    static void SetOrientationToChart(charts::ChartControl& chart, std::int32_t position);
    static void SetVertAlignmentToChart(charts::ChartControl& chart, std::int32_t position);
    // Selects the style by name and applies it; an empty name switches the legend off.
    void SetToChartA(charts::ChartControl& chart, const QString& name);
    // Applies style slot (0..65; the present one when none is given) to the chart's legend.
    void SetToChart(charts::ChartControl& chart, std::optional<int> slot = {});
    static void Colorit(QColor& colour, std::int32_t rgb);

    // The record: "NrOfLegend", "PresentLegend" and eight lines a style.
    QStringList Save(const QString& split) const;
    // Reads the record; an alignment, orientation, word-wrap or location line that is missing or no
    // number raises the conversion error.
    void load(const QString& split, FileReader& reader);

private:
    Array<Style> styles_{{0, MaxStyles}};
};

}  // namespace kr7
