// The definition of one chart of a report diagram: which report variables are plotted as series, which
// result files give the rows, how rows and series are labelled and coloured, the chart type and stacking,
// the scales of the three axes, the font of the axis labels, the plot rectangle and the chart's place,
// and the legend style shown with it. It also holds the data its owner hands it for drawing (variables,
// files and the value of each variable for each file).
//
// The definition is filed as keyed text lines ("SerieCount¤4"), followed in the same report-diagram file
// by the lines of the legend list. Numbers are written with "." as decimal sign whatever the locale.
#pragma once

#include "core/base/array.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

class QColor;
class QWidget;

namespace kr7 {

class ChartEditorForm;
class FileReader;
class Legends;
class Prompt;
class Texts;

namespace charts {
class ChartControl;
}

// A number in the file's form: whole numbers plainly, floats in the shortest form with "." as decimal
// sign and no fraction when whole.
QString KeyedNumber(double value);

class Graph {
public:
    // The most series and files a definition holds (slots 1..64 through the index rule).
    static constexpr int MaxSlots = 64;
    // The most files that have their own row label, and so the most a definition takes.
    static constexpr int MaxFiles = 20;

    Graph();

    QString LegendName;
    std::int16_t Stacking = 0;
    std::int32_t GraphType = 9;
    std::int16_t VariablelistDataMax = 0;
    std::int16_t FilelistDataMax = 0;
    std::int16_t FileParameterDataMax = 0;
    std::int16_t SerieLegent = 0;
    std::int16_t SeriePresent = 1;
    std::int16_t SerieCount = 4;
    std::int16_t FilePresent = 0;
    std::int16_t FileCount = 0;
    std::int16_t UsePrimAxis = 0;
    std::int16_t UseSecAxis = 0;
    std::int16_t UseCatAxis = 0;
    std::int16_t CatAxLabAuto = 0;
    std::int16_t CatAxLabOrient = 0;
    std::int16_t ScaleAuto = 1;

    // ---- The owner's data ----
    void SetVariablelistData(int index, const QString& text);
    void SetFilelistData(int index, const QString& text);
    void SetFileParameterData(int index, const QString& text);
    void SetNameVariable(int index, const QString& text);
    // The unit of variable index's values ("kWh/Year"), empty for none; not stored with the definition.
    void SetUnitVariable(int index, const QString& unit);
    void SetVariableValue(int variable, int file, const QString& value);
    QString GetVariableValue(int variable, int file) const;
    void SetFileData(int i, int j, const QString& text);
    QString VariablelistData(int index) const { return variables_(index); }
    QString FilelistData(int index) const { return files_(index); }
    QString FileParameterData(int index) const { return fileParameters_(index); }
    QString NameVariable(int index) const { return names_(index); }
    QString UnitVariable(int index) const { return units_(index); }
    // The title of the value axis: the units of the series' variables, each once, in the order of the
    // series (empty when no series has a unit). Read after SetData, which links the series.
    QString ValueAxisTitle() const;

    // ---- The index rule: a missing number, or one outside 1..64, becomes the current series or file
    // (1 when that is outside too); the caller's variable receives the result.
    void ChckSerieIndex(std::int16_t& index) const;
    void ChckFileIndex(std::int16_t& index) const;

    // ---- Per series and per file (the number is normalised in place) ----
    std::int16_t SerieRefIndex(std::int16_t& s) const;
    void setSerieRefIndex(std::int16_t& s, std::int16_t v);
    QString SerieRefText(std::int16_t& s) const;
    void setSerieRefText(std::int16_t& s, const QString& v);
    std::int16_t SerieInfoIndex(std::int16_t& s) const;
    void setSerieInfoIndex(std::int16_t& s, std::int16_t v);
    QString SerieInfoText(std::int16_t& s) const;
    void setSerieInfoText(std::int16_t& s, const QString& v);
    std::int32_t SerieFillColor(std::int16_t& s) const;
    void setSerieFillColor(std::int16_t& s, std::int32_t v);
    std::int16_t SerieFillColorAuto(std::int16_t& s) const;
    void setSerieFillColorAuto(std::int16_t& s, std::int16_t v);
    std::int16_t FileRefIndex(std::int16_t& f) const;
    void setFileRefIndex(std::int16_t& f, std::int16_t v);
    QString FileRefText(std::int16_t& f) const;
    void setFileRefText(std::int16_t& f, const QString& v);
    std::int16_t FileInfoIndex(std::int16_t& f) const;
    void setFileInfoIndex(std::int16_t& f, std::int16_t v);
    QString FileInfoText(std::int16_t& f) const;
    void setFileInfoText(std::int16_t& f, const QString& v);
    // Files 1..20 only; a higher one raises the subscript error.
    QString FileInfoData(std::int16_t& f) const;
    void setFileInfoData(std::int16_t& f, const QString& v);

    // ---- Axes (number 1 maximum, 2 minimum, 3 major, 4 minor division) ----
    Array<std::int16_t> PrimAxisAuto{{1, 4}}, SecAxisAuto{{1, 4}}, CatAxisAuto{{1, 4}};
    Array<float> PrimAxisValue{{1, 4}}, SecAxisValue{{1, 4}}, CatAxisValue{{1, 4}};

    // ---- Axis-label font ----
    QString FontName;
    float FontSize = 0.0f;
    std::int32_t FontEffect = 0;  // 256 strikethrough, 512 underline
    std::int32_t FontColor = 0;
    std::int32_t FontStyle = 0;   // 1 bold, 2 italic
    void StoreFont(const QString& name, std::optional<float> size = {}, std::optional<std::int32_t> effect = {},
                   std::optional<std::int32_t> colour = {}, std::optional<std::int32_t> style = {});

    // ---- Plot rectangle (1 min x, 2 min y, 3 max x, 4 max y) and the chart's place (left, top, width,
    // height) ----
    float Scales(int number) const;
    void setScales(int number, float value);
    void SetScale(double xMin, double yMin, double xMax, double yMax);
    void SetSize(double left, double top, double width, double height);
    float Size(int number) const { return size_(number); }

    // ---- The chart data built for drawing: row 0 the series labels, column 0 the row labels ----
    QVariant Datatograph(int row, int column) const;
    // Builds it from the definition and the owner's data: rows 1..FileCount, columns 1..SerieCount; a
    // series is linked to its variable by the variable's name, a cell holds the variable's value for the
    // row's file read as the program reads input (0 for an empty text).
    void SetData();
    // A value text as a number: its leading number, with a comma read as the decimal sign (0 for none).
    static double ValueOf(QString text);

    // ---- The stored record ----
    // The lines of the definition, each without its line end. A count above the slots is refused with
    // the subscript error before anything is written.
    QStringList Save(const QString& split) const;
    // Reads the definition from a reader that holds the whole file. A count outside 0 to its slots, or a
    // line that is no number where one must be, raises its error and leaves the definition as it was.
    void load(const QString& split, FileReader& reader);

    // ---- The editing view: the definition in the controls of the report-diagram editor ----
    // Fills the option lists (label orientations, chart types, variables, files, row-label choices).
    void SetSelectebly(ChartEditorForm& form);
    // Shows the whole definition.
    void SetDataToForm(ChartEditorForm& form, Legends& legends);
    // Fills the series list and shows one series (start, or the first when start is beyond the count).
    void ViewSerieStart(ChartEditorForm& form, std::int16_t start);
    void ViewSerie(ChartEditorForm& form, std::int16_t s);
    // Fills the file list (raising the count to 1) and shows file 1.
    void ViewFileStart(ChartEditorForm& form, std::int16_t start);
    void ViewFile(ChartEditorForm& form, std::int16_t f);
    // Takes the axis's boxes into the definition and, where a box is automatic, the chart's own value.
    void SetXaxis(int axis, ChartEditorForm& form);
    // Draws the definition on the chart, with the present legend style when it shows a legend.
    void DrawGraph(charts::ChartControl& chart, Legends& legends, Prompt& prompt, const Texts& texts);
    // A chart colour from an RGB value (red in the low byte) and back.
    static void Colorit(QColor& colour, std::int32_t rgb);
    static std::int32_t GetColor(const QColor& colour);
    // The chart control's codes of a chart-type and of a label-orientation position; -1 outside the lists.
    static int ChartCode(std::int32_t graphType);
    static int OrientationCode(std::int32_t position);
    // The fill colour of a colour swatch.
    static QColor FillColourOf(const QWidget& shape);
    static void SetFillColour(QWidget& shape, const QColor& colour);

private:
    void loadFields(const QString& split, FileReader& reader);

    Array<QString> variables_{{0, 99}};
    Array<QString> names_{{0, 100}};
    Array<QString> units_{{0, 100}};
    Array<QString, 2> values_{{-10, 100}, {0, 100}};
    Array<QString> files_{{0, 99}};
    Array<QString> fileParameters_{{0, 99}};
    Array<QString, 2> fileData_{{0, 100}, {0, 100}};

    Array<std::int16_t> serieRefIndex_{{0, 65}};
    Array<QString> serieRefText_{{0, 65}};
    Array<std::int16_t> serieInfoIndex_{{0, 65}};
    Array<QString> serieInfoText_{{0, 65}};
    Array<std::int32_t> serieFillColor_{{0, 65}};
    Array<std::int16_t> serieFillColorAuto_{{0, 65}};
    Array<std::int16_t> fileRefIndex_{{0, 65}};
    Array<QString> fileRefText_{{0, 65}};
    Array<std::int16_t> fileInfoIndex_{{0, 65}};
    Array<QString> fileInfoText_{{0, 65}};
    Array<QString> fileInfoData_{{0, 20}};

    Array<float> scale_{{1, 4}};
    Array<float> size_{{1, 4}};
    std::optional<Array<QVariant, 2>> data_;
};

}  // namespace kr7
