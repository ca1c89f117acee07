#include "results/views/plant/show_data_print.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "results/views/plant/plant_texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kr7 {

using namespace plant_texts;

ShowData_Print::ShowData_Print(const Texts& texts, PlantTables tables, QWidget* parent)
    : QWidget(parent), texts_(texts), tables_(tables)
{
    setObjectName(QStringLiteral("ShowData_Print"));
    setAttribute(Qt::WA_DontShowOnScreen);
    auto* l = new QVBoxLayout(this);
    holder_ = Named(new QWidget(this), QStringLiteral("HOLDER"));
    holder_->setAutoFillBackground(true);
    QPalette pal = holder_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    holder_->setPalette(pal);
    auto* h = new QVBoxLayout(holder_);
    Week_Info = Named(new QLabel(holder_), QStringLiteral("Week_Info"));
    DayType_Info = Named(new QLabel(holder_), QStringLiteral("DayType_Info"));
    QFont big = Week_Info->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    Week_Info->setFont(big);
    DayType_Info->setFont(big);
    h->addWidget(Week_Info);
    h->addWidget(DayType_Info);
    air_ = new AirHandlingPanel(texts, false, holder_);
    h->addWidget(air_);
    l->addWidget(holder_);
    for (int i = 0; i < 4; ++i) {
        parts_[i] = new PartDetailBox(QStringLiteral("SeePart_Frame_%1").arg(i), texts, this);
        parts_[i]->setFixedWidth(330);
        l->addWidget(parts_[i]);
    }
}

void ShowData_Print::SetData(std::int16_t WIn, std::int16_t DIn, float TemperatureIn, std::int16_t I1In, float DT1In,
                             float DT2In, float PartIn, float ProduceHeat_All)
{
    state_.W = WIn;
    state_.D = DIn;
    state_.Temperature = TemperatureIn;
    state_.I1 = I1In;
    state_.DT1 = DT1In;
    state_.DT2 = DT2In;
    state_.Part = PartIn;
    produceHeatAll_ = ProduceHeat_All;
    SetFormLanguageTexts(*this, texts_);
    // The workday's system decides, whatever day type the page shows.
    air_->setNoAirTreatment(tables_.Kr_Systemval[1] == 4 || tables_.Kr_Systemval[1] == 5);
    Week_Info->setVisible(tables_.weekendSplit);
    Week_Info->setText(KeyText(texts_, WIn == 1 ? TxtWorkday : TxtWeekend));
    DayType_Info->setText(KeyText(texts_, DIn == 1 ? TxtDaytime : TxtNighttime));
    const PlantAirFigures f = AirFiguresAt(tables_, state_);
    if (f.noData)
        air_->showNoData();
    else
        air_->write(f);
    adjustSize();
}

void ShowData_Print::setPartDetails(const std::array<PlantPartDetail, 4>& details)
{
    for (int i = 0; i < 4; ++i)
        parts_[i]->fill(details[i]);
    adjustSize();
}

}  // namespace kr7
