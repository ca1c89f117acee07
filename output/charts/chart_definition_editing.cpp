// The chart definition's editing view in the report-diagram editor, and its drawing on the chart
// control.
#include "output/charts/chart_definition.h"

#include "output/charts/chart_control.h"
#include "output/charts/chart_editor_form.h"
#include "output/charts/legend_list.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace T = ChartEditorText;

// One language text holds a whole option list, its entries parted by "|". Empty parts are kept, so
// an empty text gives a list of one empty entry rather than no entries.
QStringList ListText(const Texts& texts, int number)
{
    return texts.Strings(number).split(QLatin1Char('|'));
}

namespace {

// Replaces the old entries instead of adding to them, so a form can be filled again without
// doubles. Clearing also drops the selection; the callers set it afterwards.
void fillList(QComboBox& list, const QStringList& entries)
{
    list.clear();
    list.addItems(entries);
}

// A whole number of a float, halves to the even one.
QString roundedText(float v) { return QString::number(static_cast<long long>(std::nearbyint(double(v)))); }

// Takes a number because the definition keeps its flags as integers; a non-zero value ticks the
// box.
void setChecked(QCheckBox& box, int value) { box.setChecked(value != 0); }

}  // namespace

// ---- colours

void Graph::Colorit(QColor& colour, std::int32_t c)
{
    // Peels off the lowest byte first, then the next two. 123456 gives red 64, leaves 482 of which
    // green is 226, and blue is (482 - 226) / 256 = 1.
    const std::int32_t red = c % 256;
    const std::int32_t green = ((c - red) / 256) % 256;
    const std::int32_t blue = (((c - red) / 256 - green) / 256) % 256;
    colour.setRgb(int(red), int(green), int(blue));
}

std::int32_t Graph::GetColor(const QColor& colour)
{
    // The reverse of Colorit: red 64, green 226, blue 1 give 64 + 57856 + 65536 = 123456. The
    // alpha of the colour is not kept.
    return std::int32_t(std::int16_t(colour.red())) + 256 * std::int32_t(std::int16_t(colour.green()))
           + 65536 * std::int32_t(std::int16_t(colour.blue()));
}

// GraphType is a position in the editor's type list, not the chart's own code. The two agree for 0
// to 9 and part after that: position 10 is code 14 and 11 is code 16. A type added to the list
// needs its code at the same place here, and the upper limit raised.
int Graph::ChartCode(std::int32_t graphType)
{
    static constexpr int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16};
    return graphType >= 0 && graphType <= 11 ? codes[graphType] : -1;
}

// The list order differs from the chart's codes: position 0 is code 3 and position 3 is code 1.
// DrawGraph takes -1 to mean that the chart's orientation is left alone.
int Graph::OrientationCode(std::int32_t position)
{
    static constexpr int codes[] = {3, 0, 2, 1};
    return position >= 0 && position <= 3 ? codes[position] : -1;
}

// Reads the same palette role that SetFillColour writes, so a colour set there is the one read
// back here.
QColor Graph::FillColourOf(const QWidget& shape) { return shape.palette().color(QPalette::Window); }

void Graph::SetFillColour(QWidget& shape, const QColor& colour)
{
    QPalette p = shape.palette();
    p.setColor(QPalette::Window, colour);
    // A child widget does not paint its Window colour by itself; without this the palette would
    // change and the swatch would look the same.
    shape.setAutoFillBackground(true);
    shape.setPalette(p);
}

// ---- the editing view

void Graph::SetSelectebly(ChartEditorForm& form)
{
    // Must run before SetDataToForm, which selects entries by position and can only do so in lists
    // that are already filled.
    const Texts& t = form.texts();
    fillList(form.control<QComboBox>(QStringLiteral("TextOrientCatLabel")), ListText(t, T::Orientations));
    fillList(form.control<QComboBox>(QStringLiteral("GraphType")), ListText(t, T::ChartTypes));
    QStringList variables;
    // Variables count from 1, so list entry 0 is variable 1. ViewSerie relies on this when it
    // turns a list position into a variable number.
    for (int v = 1; v <= VariablelistDataMax; ++v)
        variables << variables_(v);
    fillList(form.control<QComboBox>(QStringLiteral("VariableList")), variables);
    QStringList files;
    // Files count from 0, up to and including the highest index, so the list has an entry even
    // when FilelistDataMax is 0. A file reference is one higher than its index: reference 1 means
    // files_(0).
    for (int f = 0; f <= FilelistDataMax; ++f)
        files << files_(f);
    fillList(form.control<QComboBox>(QStringLiteral("SelectedFile")), files);
    fillList(form.control<QComboBox>(QStringLiteral("DefStapleInfoChoise")), ListText(t, T::FileLabels));
}

void Graph::SetDataToForm(ChartEditorForm& form, Legends& legends)
{
    auto& type = form.control<QComboBox>(QStringLiteral("GraphType"));
    // An unfilled list has count 0 and ends in the message too, as does a type beyond the list.
    // The stored type is then left as it is.
    if (type.count() > GraphType && GraphType >= 0)
        type.setCurrentIndex(int(GraphType));
    else
        form.prompt().message(form.texts().Strings(T::NoListOfGraphs), Buttons::Ok);
    form.control<QLineEdit>(QStringLiteral("SerieCount")).setText(QString::number(SerieCount));
    ViewSerieStart(form, SeriePresent);
    form.control<QLineEdit>(QStringLiteral("FileCount")).setText(QString::number(FileCount));
    // A new definition has FilePresent 0, which names no file.
    if (FilePresent < 1)
        FilePresent = 1;
    ViewFileStart(form, FilePresent);
    // The controls are numbered 0 to 3 and the definition's places 1 to 4. The boxes show whole
    // numbers, halves to the even one, so a stored 4000.5 reads 4000 here while the definition
    // keeps its fraction.
    for (int i = 0; i < 4; ++i) {
        form.control<QLineEdit>(ControlName("PictureboxSize", i)).setText(roundedText(size_(i + 1)));
        form.control<QLineEdit>(ControlName("PictureBoxScale", i)).setText(roundedText(scale_(i + 1)));
    }
    setChecked(form.control<QCheckBox>(QStringLiteral("ScaleAuto")), ScaleAuto);
    form.control<QComboBox>(QStringLiteral("FontNameList")).setCurrentText(FontName);
    form.control<QLineEdit>(QStringLiteral("GFontSize")).setText(KeyedNumber(FontSize));
    // The masks take single bits out of a sum: FontStyle 3 ticks both bold and italic, and
    // FontEffect 512 ticks underline alone.
    setChecked(form.control<QCheckBox>(QStringLiteral("GFontBold")), FontStyle & 1);
    setChecked(form.control<QCheckBox>(QStringLiteral("GFontItalic")), (FontStyle & 2) / 2);
    setChecked(form.control<QCheckBox>(QStringLiteral("GFontUnderLine")), (FontEffect & 512) / 512);
    setChecked(form.control<QCheckBox>(QStringLiteral("GFontStrikeThrue")), (FontEffect & 256) / 256);
    for (int i = 1; i <= 4; ++i) {
        setChecked(form.control<QCheckBox>(ControlName("Axis1Auto", i - 1)), PrimAxisAuto(i));
        form.control<QLineEdit>(ControlName("Axis1", i - 1)).setText(KeyedNumber(PrimAxisValue(i)));
        setChecked(form.control<QCheckBox>(ControlName("Axis2Auto", i - 1)), SecAxisAuto(i));
        form.control<QLineEdit>(ControlName("Axis2", i - 1)).setText(KeyedNumber(SecAxisValue(i)));
    }
    setChecked(form.control<QCheckBox>(QStringLiteral("UsePrimAxis")), UsePrimAxis);
    form.control<QWidget>(QStringLiteral("PrimAxisHide")).setVisible(UsePrimAxis == 0);
    // Reads the axis's boxes back into the definition, so it has to come after the loop that fills
    // them; run earlier, it would overwrite the stored scale with whatever the form showed before.
    SetXaxis(1, form);
    setChecked(form.control<QCheckBox>(QStringLiteral("UseSecAxis")), UseSecAxis);
    setChecked(form.control<QCheckBox>(QStringLiteral("AutoCatLabel")), CatAxLabAuto);
    auto& orient = form.control<QComboBox>(QStringLiteral("TextOrientCatLabel"));
    // A position outside the list leaves the selection as it was, without a message.
    if (orient.count() > CatAxLabOrient && CatAxLabOrient >= 0)
        orient.setCurrentIndex(CatAxLabOrient);
    form.control<QWidget>(QStringLiteral("SecAxisHide")).setVisible(UseSecAxis == 0);
    SetXaxis(2, form);
    setChecked(form.control<QCheckBox>(QStringLiteral("UseCatAxis")), UseCatAxis);
    legends.ListAll(form, 0);
    // There is no separate flag for the legend: a non-empty LegendName means that one is shown.
    // DrawGraph makes the same test.
    setChecked(form.control<QCheckBox>(QStringLiteral("Legent")), LegendName.isEmpty() ? 0 : 1);
    // Setting a box from code does not emit Qt's clicked signal, so the handler is called here,
    // once the box has its new state.
    form.Legent_Click();
    setChecked(form.control<QCheckBox>(QStringLiteral("Stacking")), Stacking);
}

void Graph::ViewSerieStart(ChartEditorForm& form, std::int16_t start)
{
    auto& list = form.control<QComboBox>(QStringLiteral("SelectedSerie"));
    const QString serie = form.texts().Strings(T::Serie);
    list.clear();
    for (int s = 1; s <= SerieCount; ++s)
        list.addItem(serie + QLatin1Char(' ') + QString::number(s));
    // With SerieCount 2, a start of 3 shows series 1. In an empty list nothing can be selected,
    // currentIndex stays -1 and slot 0 is shown, which the per-series arrays have.
    list.setCurrentIndex(start <= SerieCount ? start - 1 : 0);
    ViewSerie(form, std::int16_t(list.currentIndex() + 1));
}

void Graph::ViewSerie(ChartEditorForm& form, std::int16_t s)
{
    // From here on, a per-series call with a number outside 1..64 reaches this series through the
    // index rule.
    SeriePresent = s;
    setChecked(form.control<QCheckBox>(QStringLiteral("SerieAutoColor")), serieFillColorAuto_(s));
    QWidget& swatch = form.control<QWidget>(QStringLiteral("SerieColor"));
    if (serieFillColorAuto_(s) != 0) {
        // The colour the chart gave the series when it was drawn last.
        charts::ChartControl& chart = form.mschart();
        SetFillColour(swatch, chart.seriesFillColor(s));
    } else {
        QColor c;
        Colorit(c, serieFillColor_(s));
        SetFillColour(swatch, c);
    }
    auto& variables = form.control<QComboBox>(QStringLiteral("VariableList"));
    // The series is tied to its variable by name, because the number may have changed with the
    // owner's list. For the list Heat, Cool the name "Cool" gives 2. The number has to be renewed
    // before names_ is read with it below. Without a match the stored name and number stay as they
    // were.
    bool found = false;
    for (int i = 1; i <= variables.count(); ++i)
        if (variables.itemText(i - 1) == serieRefText_(s)) {
            variables.setCurrentIndex(i - 1);
            serieRefIndex_(s) = std::int16_t(i);
            found = true;
            break;
        }
    if (!found && variables.count() > 0)
        variables.setCurrentIndex(0);
    auto& info = form.control<QComboBox>(QStringLiteral("SerieInfo"));
    info.clear();
    info.addItems(ListText(form.texts(), T::SerieLabels));
    // The last option is the linked variable's own name, so the list is rebuilt for each series
    // shown.
    info.addItem(names_(serieRefIndex_(s)));
    const int k = serieInfoIndex_(s);
    // The stored choice counts from 1 and the list from 0. A new definition has 0 here, which
    // becomes -1 and selects nothing.
    info.setCurrentIndex(info.count() >= k ? k - 1 : 0);
    auto& text = form.control<QLineEdit>(QStringLiteral("SerieInfoText"));
    switch (k) {
    case 1:
        text.setText(QString());
        text.setVisible(false);
        text.setEnabled(false);
        break;
    // Choice 2 is the series' own text and the one that can be edited; choice 3 shows the
    // variable's name for reading only.
    case 2:
        text.setText(serieInfoText_(s));
        text.setVisible(true);
        text.setEnabled(true);
        break;
    case 3:
        text.setText(names_(serieRefIndex_(s)));
        text.setVisible(true);
        text.setEnabled(false);
        break;
    default: break;
    }
}

// The start number is not used: the view opens on file 1, and FilePresent becomes 1 with it.
void Graph::ViewFileStart(ChartEditorForm& form, std::int16_t)
{
    form.control<QLineEdit>(QStringLiteral("FileCount")).setText(QString::number(FileCount));
    auto& list = form.control<QComboBox>(QStringLiteral("SelectedFileIndex"));
    list.clear();
    // Showing the view changes the definition, not just the form: a count of 0 becomes 1, so that
    // the list has a file to show.
    if (FileCount < 1)
        FileCount = 1;
    const QString file = form.texts().Strings(T::RowFile);
    for (int f = 1; f <= FileCount; ++f)
        list.addItem(file + QLatin1Char(' ') + QString::number(f));
    list.setCurrentIndex(0);
    ViewFile(form, 1);
}

void Graph::ViewFile(ChartEditorForm& form, std::int16_t f)
{
    FilePresent = f;
    // The reference is used as files_(reference - 1) further down, so one below 1 would ask for an
    // index below the array.
    if (fileRefIndex_(f) < 1)
        fileRefIndex_(f) = 1;
    auto& files = form.control<QComboBox>(QStringLiteral("SelectedFile"));
    // A reference beyond the list shows the first file but is itself kept, so it fits again once
    // the owner supplies that many files.
    if (files.count() >= fileRefIndex_(f))
        files.setCurrentIndex(fileRefIndex_(f) - 1);
    else if (files.count() > 0)
        files.setCurrentIndex(0);
    else {
        files.addItem(form.texts().Strings(T::NoData));
        files.setCurrentIndex(0);
    }
    auto& choice = form.control<QComboBox>(QStringLiteral("DefStapleInfoChoise"));
    const int k = fileInfoIndex_(f);
    if (choice.count() >= k)
        choice.setCurrentIndex(k - 1);
    else if (choice.count() > 0)
        choice.setCurrentIndex(0);
    auto& label = form.control<QLineEdit>(QStringLiteral("DefStapleInfo"));
    // Choice 1 is the row's own label, held in slots that end at 20, the most files a definition
    // takes.
    if (k == 1) {
        label.setText(fileInfoData_(f));
        label.setEnabled(true);
    } else if (k == 2) {
        label.setText(files_(fileRefIndex_(f) - 1));
        label.setEnabled(false);
    } else {
        // Choices from 3 up take the label from the value table, where numbers below 1 hold facts
        // about the file itself. Choice 4 with file reference 2 reads values_(-2, 1).
        label.setText(values_(2 - k, fileRefIndex_(f) - 1));
        label.setEnabled(false);
    }
}

void Graph::SetXaxis(int axis, ChartEditorForm& form)
{
    // Only the primary and the secondary value axis have scale boxes in the form.
    if (axis != 1 && axis != 2)
        return;
    const char* autoName = axis == 1 ? "Axis1Auto" : "Axis2Auto";
    const char* valueName = axis == 1 ? "Axis1" : "Axis2";
    Array<std::int16_t>& flags = axis == 1 ? PrimAxisAuto : SecAxisAuto;
    Array<float>& values = axis == 1 ? PrimAxisValue : SecAxisValue;
    // Both flags and numbers are taken before the chart is touched; the numbers typed in boxes
    // that are not automatic are final after this loop.
    for (int i = 1; i <= 4; ++i) {
        flags(i) = form.control<QCheckBox>(ControlName(autoName, i - 1)).isChecked() ? 1 : 0;
        values(i) = float(Val(form.control<QLineEdit>(ControlName(valueName, i - 1)).text()));
    }
    charts::ChartControl& chart = form.mschart();
    chart.setValueScaleAuto(axis, true);
    // Lets the chart handle what the switch to automatic has queued before its scale is read.
    QCoreApplication::processEvents();
    // A copy, taken while the scale is still automatic, so that switching it off on the next line
    // cannot change the numbers.
    const charts::ChartControl::Valuescale read = chart.valueScale(axis);
    chart.setValueScaleAuto(axis, false);
    const double got[4] = {read.Maximum, read.Minimum, double(read.MajorDivision), double(read.MinorDivision)};
    for (int k = 1; k <= 4; ++k)
        if (flags(k) != 0) {
            values(k) = float(got[k - 1]);
            form.control<QLineEdit>(ControlName(valueName, k - 1)).setText(KeyedNumber(values(k)));
        }
}

// ---- drawing

void Graph::DrawGraph(charts::ChartControl& chart, Legends& legends, Prompt& prompt, const Texts& texts)
{
    // Has to come first: it builds the table copied below and links the series to their variables,
    // which ValueAxisTitle needs.
    SetData();
    // Settings of an earlier drawing must not linger, since several of those below are made only
    // under a condition.
    chart.resetToDefaults();
    chart.BackdropColor = QColor(255, 255, 255);
    chart.BackdropFillStyle = 1;
    if (SerieCount > 0) {
        const int code = ChartCode(GraphType);
        // The message does not stop the drawing: the data goes to the chart in the type it has
        // after the reset.
        if (code < 0)
            prompt.message(texts.Strings(ChartEditorText::ChartTypeError), Buttons::Ok);
        else
            chart.ChartType = code;
        chart.Stacking = Stacking != 0;
        // One row and one column more than the counts, for the labels: 3 files and 2 series give 4
        // rows of 3 cells.
        std::vector<std::vector<QVariant>> table(std::size_t(FileCount) + 1, std::vector<QVariant>(std::size_t(SerieCount) + 1));
        for (int f = 0; f <= FileCount; ++f)
            for (int s = 0; s <= SerieCount; ++s)
                table[std::size_t(f)][std::size_t(s)] = (*data_)(f, s);
        chart.setChartData(table);
        // The chart has its series only once the data is set, so the colours follow it, and are
        // skipped if it made fewer than were asked for.
        if (chart.seriesCount() >= SerieCount)
            for (int s = 1; s <= SerieCount; ++s) {
                QColor c;
                Colorit(c, serieFillColor_(s));
                chart.setSeriesFillColor(s, c);
                chart.setSeriesEdgeColor(s, Qt::black);
            }
        // The secondary value axis carries no series: its scale is hidden. The primary one says the unit
        // of the figures it measures.
        chart.SecondaryAxisShown = false;
        chart.ValueAxisTitle = ValueAxisTitle();
        for (int axis = 0; axis <= 3; ++axis) {
            charts::ChartControl::AxisLabels& labels = chart.axisLabels[std::size_t(axis)];
            labels.fontName = FontName;
            labels.fontSize = FontSize;
            labels.fontStyle = int(FontStyle);
            // All four axes share the font, but the label orientation belongs to the category
            // axis, number 0.
            if (axis == 0) {
                labels.Auto = CatAxLabAuto != 0;
                const int orientation = OrientationCode(CatAxLabOrient);
                if (orientation >= 0)
                    labels.Orientation = orientation;
            }
        }
        if (ScaleAuto == 0) {
            chart.LocationRectSet = true;
            // Made from two corners, not from a width and height: 10, 20, 7000, 4000.5 gives a
            // rectangle 6990 wide and 3980.5 high.
            chart.LocationRect = QRectF(QPointF(scale_(1), scale_(2)), QPointF(scale_(3), scale_(4)));
        }
        chart.setChartGeometry(size_(1), size_(2), size_(3), size_(4));
        // Fixes all four numbers of the scale at once. Those marked automatic in the editor are
        // drawn right as well, because SetXaxis has stored the chart's own values for them.
        auto fix = [&](int axis, const Array<float>& v) {
            charts::ChartControl::Valuescale& scale = chart.valueScale(axis);
            scale.Auto = false;
            scale.Maximum = v(1);
            scale.Minimum = v(2);
            // The chart counts its divisions in whole numbers: a count beyond them is the most it counts,
            // and one that is no number none.
            auto count = [](float d) {
                const double whole = std::nearbyint(double(d));
                // Has to be tested before the clamp, which lets NaN through. The clamp in turn
                // keeps the conversion to int defined: infinity becomes the largest int, and 2.5
                // divisions become 2.
                if (std::isnan(whole))
                    return 0;
                return int(std::clamp(whole, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
            };
            scale.MajorDivision = count(v(3));
            scale.MinorDivision = count(v(4));
        };
        if (UsePrimAxis != 0)
            fix(1, PrimAxisValue);
        if (UseSecAxis != 0)
            fix(2, SecAxisValue);
        if (!LegendName.isEmpty())
            legends.SetToChart(chart);
        else
            chart.ShowLegend = false;
    }
    // Also reached with no series, so that the emptied chart is shown.
    chart.Refresh();
}

}  // namespace kr7
