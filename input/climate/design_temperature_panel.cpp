/*
 * Lays out a grid of station labels and temperature rows once, then rewrites their texts on each
 * Show call. ShowClimateFileData works the percentage rows and the mean out of the hour table,
 * ShowAshrae copies stored values by index, and ShowNoAshrae blanks the panel. The calls share the
 * same labels, so each has to set, clear or hide what the call before it left, above all the
 * altitude pair and rows 0, 3 and 10, which not every source fills.
 */
#include "input/climate/design_temperature_panel.h"

#include "model/climate/climate_class.h"
#include "model/climate/climate_lib.h"
#include "model/climate/design_temperatures.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kr7 {

namespace {

// The dash stands until the first Show call. The minimum width keeps the value column from
// collapsing when the texts are cleared.
QLabel* value(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(QStringLiteral("-"), parent), name);
    l->setProperty("DataText", true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(60);
    return l;
}

// Seven significant digits suit a float widened to double: 25.1f becomes about 25.1000004 and is
// still written as 25.1.
QString plain(double v) { return EditableNumberText(v, 'g', 7, QLocale::system()); }

// An empty optional, which an hour table without hours gives, becomes "-".
QString oneDecimal(std::optional<float> v)
{
    return v ? Format(double(*v), QStringLiteral("0.0")) : QStringLiteral("-");
}

}  // namespace

DesignTemperaturePanel::DesignTemperaturePanel(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("DesignTemperaturePanel"));
    auto* g = new QGridLayout(this);
    int row = 0;
    // Places a caption and its value on one grid row; row moves on only at the second addWidget,
    // so both land on the same line. The caption is returned for the members that are later hidden
    // or renamed with their value.
    auto station = [&](const QString& captionName, int text, QLabel*& box, const char* boxName) {
        QLabel* caption = Named(new QLabel(this), captionName, text);
        g->addWidget(caption, row, 0);
        box = value(this, QString::fromLatin1(boxName));
        g->addWidget(box, row++, 1, 1, 2);
        return caption;
    };
    station(QStringLiteral("Label3_0"), 8382, Longitud, "Longitud");
    station(QStringLiteral("Label3_1"), 8383, Latitud, "Latitud");
    Label18 = station(QStringLiteral("Label18"), 8384, Altitud, "Altitud");
    Label19 = station(QStringLiteral("Label19"), 8385, Dates, "Dates");
    WMOL = station(QStringLiteral("WMOL"), 500, WMO, "WMO");
    Beskriv = Named(new QLabel(this), QStringLiteral("Beskriv"));
    Beskriv->setProperty("DataText", true);
    Beskriv->setWordWrap(true);
    // Room for a description of three lines, so that a long one is not cut.
    Beskriv->setMinimumHeight(3 * Beskriv->fontMetrics().lineSpacing());
    Beskriv->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    g->addWidget(Beskriv, row++, 0, 1, 3);

    struct Row {
        int n;
        const char* caption;
        int text;
        const char* unit;
    };
    // From the warmest to the coldest.
    const Row rows[] = {{10, "MaxTemperaturl", 8374, "MaxTemperaturls"}, {9, "Label9", 8375, "Unit_9"},
                        {7, "Label11", 8376, "Unit_7"},   {5, "Label12", 8377, "Unit_5"},
                        {3, "Label4", 8378, "Unit_3"},    {2, "Label8", 8379, "Unit_2"},
                        {1, "Label7", 8380, "Unit_1"},    {0, "MinTemperaturls", 8381, "MinTemperaturl"}};
    // n indexes the label arrays and row is the grid position: the five station rows and the
    // description take 0 to 5, so n = 10 stands on grid row 6 and n = 0 on row 13. Slots 4, 6 and
    // 8 get no labels and stay null.
    for (const Row& r : rows) {
        captions_[r.n] = Named(new QLabel(this), QString::fromLatin1(r.caption), r.text);
        values_[r.n] = value(this, QStringLiteral("TemperaturTimma_%1").arg(r.n));
        units_[r.n] = Named(new QLabel(this), QString::fromLatin1(r.unit), 8386);
        g->addWidget(captions_[r.n], row, 0);
        g->addWidget(values_[r.n], row, 1);
        g->addWidget(units_[r.n], row++, 2);
    }
    g->setColumnStretch(0, 1);
    // Comes last, since it can only reach labels that already exist.
    SetFormLanguageTexts(*this, texts);
}

// The Show calls change only the text of Dates, so the visibility set here lasts through them.
void DesignTemperaturePanel::setYearsVisible(bool visible)
{
    Label19->setVisible(visible);
    Dates->setVisible(visible);
}

void DesignTemperaturePanel::setWmoHint()
{
    WMO->setToolTip(texts_.Strings(514));
}

// Null comes back outside 0..10 and also for 4, 6 and 8, which have no row.
QLabel* DesignTemperaturePanel::TemperaturTimma(int n) const
{
    return n >= 0 && n <= 10 ? values_[n] : nullptr;
}

// n must be a row the constructor built; the label pointers are used without a test.
void DesignTemperaturePanel::setRowVisible(int n, bool visible)
{
    captions_[n]->setVisible(visible);
    values_[n]->setVisible(visible);
    units_[n]->setVisible(visible);
}

void DesignTemperaturePanel::ShowClimateFileData(const ClimateClass& climate, const Array<std::int16_t, 3>& hours,
                                                 const Array<float, 2>& extremes)
{
    Longitud->setText(plain(climate.Longitude));
    WMOL->setText(texts_.Strings(500));
    WMO->setText(climate.WMO < 1 ? texts_.Strings(538) : QString::number(climate.WMO));
    Latitud->setText(plain(climate.Latitude));
    // -1 marks an unknown altitude, so a site at height 0 still shows its value.
    const bool altitude = climate.Altitude != -1.0f;
    Altitud->setVisible(altitude);
    Label18->setVisible(altitude);
    if (altitude)
        Altitud->setText(plain(climate.Altitude));
    Beskriv->setText(climate.Description);
    Dates->setText(YearsOfRecordText(climate.Years, climate.DescriptionSmall, texts_));

    // One summary serves all the rows below. The thresholds are numbers of hours counted in from
    // either end: 0.4 % of 8760 hours is about 35.
    const HourSummary s = SummariseHours(hours);
    // Rows 0, 3 and 10 are shown again because the reference calls hide them.
    setRowVisible(0, true);
    // The extremes come from their own table, so this row has a number even when the hour table is
    // empty. Of -22.0 and -24.5 the lower, -24.5, is shown.
    values_[0]->setText(plain(std::min(extremes(2, 0), extremes(3, 0))));
    values_[1]->setText(oneDecimal(ColdEndTemperature(s, s.Threshold04Pct)));
    values_[2]->setText(oneDecimal(ColdEndTemperature(s, s.Threshold1Pct)));
    values_[3]->setText(s.TotalHours > 0 ? Format(double(s.MeanTemp), QStringLiteral("0.0")) : QStringLiteral("-"));
    setRowVisible(3, true);
    values_[9]->setText(oneDecimal(WarmEndTemperature(s, s.Threshold04Pct)));
    values_[7]->setText(oneDecimal(WarmEndTemperature(s, s.Threshold1Pct)));
    values_[5]->setText(oneDecimal(WarmEndTemperature(s, s.Threshold2Pct)));
    setRowVisible(10, true);
    values_[10]->setText(plain(std::max(extremes(0, 0), extremes(1, 0))));
}

void DesignTemperaturePanel::ShowAshrae(const ClimateRefAshraeClass& a)
{
    WMO->setText(a.Data(2) > 0 ? plain(a.Data(2)) : texts_.Strings(538));
    Longitud->setText(plain(a.Data(3)));
    Latitud->setText(plain(a.Data(4)));
    const bool altitude = a.Data(5) != -1.0;
    Altitud->setVisible(altitude);
    Label18->setVisible(altitude);
    if (altitude)
        Altitud->setText(plain(a.Data(5)));
    // The period is packed into one number: 8201 is shown as "82 - 01".
    Dates->setText(PeriodOfRecordText(a.Data(7)));
    setRowVisible(0, false);
    // Cleared as well as hidden, so that TemperaturTimma(0) does not hand out the previous
    // source's text.
    values_[0]->clear();
    values_[1]->setText(plain(a.Data(8)));
    values_[2]->setText(plain(a.Data(9)));
    values_[9]->setText(plain(a.Data(25)));
    values_[7]->setText(plain(a.Data(27)));
    values_[5]->setText(plain(a.Data(29)));
    // The reference data give no mean.
    setRowVisible(3, false);
    setRowVisible(10, false);
    values_[10]->clear();
    Beskriv->clear();
}

void DesignTemperaturePanel::ShowNoAshrae()
{
    WMO->setText(texts_.Strings(538));
    Longitud->clear();
    Latitud->clear();
    Altitud->clear();
    // A site without altitude may have hidden the pair; here it is visible again, with an empty
    // value.
    Altitud->setVisible(true);
    Label18->setVisible(true);
    Dates->setText(PeriodOfRecordText(0.0));
    setRowVisible(0, false);
    // The list names built rows only, as 4, 6 and 8 are null. Row 3 is merely hidden:
    // ShowClimateFileData writes its text anew before showing it.
    for (int n : {0, 1, 2, 5, 7, 9, 10})
        values_[n]->clear();
    setRowVisible(3, false);
    setRowVisible(10, false);
    Beskriv->clear();
}

}  // namespace kr7
