#include "input/climate_data/climate_data.h"

#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/climate/climate_sketch.h"
#include "input/climate/design_temperature_panel.h"
#include "input/climate_data/climate_data_panels.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_statistics.h"
#include "model/climate/climate_tables.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kr7 {

namespace {

QLabel* label(QWidget* parent, const QString& name, int tag)
{
    return Named(new QLabel(parent), name, tag);
}

}  // namespace

ClimateData::ClimateData(ClimateDataContext ctx, QWidget* parent)
    : QDialog(parent), ctx_(std::move(ctx)), fields_(ctx_.prompt, ctx_.texts, this),
      heads_(std::make_unique<DataViewHeads>(this))
{
    setObjectName(QStringLiteral("ClimateData"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 6; ++i)
        connect(heads_->Mode[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Mode_Click(i); });
    for (QPushButton* h : heads_->hlp)
        connect(h, &QPushButton::clicked, this, [this] { info_->show(); });
    layout->addWidget(heads_->MydataBox);
    layout->addWidget(heads_->Relbox2);
    layout->addWidget(heads_->RefBox);

    // The design temperatures; framed in the power view, where they are reference data.
    measd_ = Named(new QFrame(this), QStringLiteral("Measd"));
    {
        auto* v = new QHBoxLayout(measd_);
        v->setContentsMargins(2, 2, 2, 2);
        sketch_ = new ClimateSketch(ctx_.texts, measd_);
        v->addWidget(sketch_);
        designPanel_ = new DesignTemperaturePanel(ctx_.texts, measd_);
        v->addWidget(designPanel_, 1);
    }
    layout->addWidget(measd_);

    // Degree hours and degree days of the current climate.
    label26_ = label(this, QStringLiteral("Label26"), 8427);
    layout->addWidget(label26_);
    gradDag_ = new DegreeHourPanel(QStringLiteral("GradDag"), QString(), std::nullopt, fields_, ctx_.texts,
                                   ctx_.locale, this);
    layout->addWidget(gradDag_);
    onChange(gradDag_->UppT, [this] { GradDag_Calc(); });
    onChange(gradDag_->UppTs, [this] { GradDag_Calc(); });
    for (QRadioButton* typ : gradDag_->Typ)
        onChange(typ, [this](bool on) {
            if (on)
                GradDag_Calc();
        });

    // The energy reference panel.
    energidata_ = new EnergyReferencePanel(QStringLiteral("Energidata"), ctx_.texts, ctx_.locale, this);
    connect(energidata_->cancel2, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(energidata_);

    // Help.
    info_ = Named(new QFrame(this), QStringLiteral("Info"));
    {
        auto* v = new QVBoxLayout(info_);
        infotext_ = Named(new QTextEdit(info_), QStringLiteral("infotext"));
        infotext_->setReadOnly(true);
        infotext_->setMaximumHeight(140);
        infotext_->setPlainText(ctx_.texts.Strings(531) + QStringLiteral("\n\n") + ctx_.texts.Strings(532) +
                                QStringLiteral("\n\n") + ctx_.texts.Strings(533) + QStringLiteral("\n\n") +
                                ctx_.texts.Strings(534));
        v->addWidget(infotext_);
        auto* bort = Named(new QPushButton(info_), QStringLiteral("infobort"), 287);
        connect(bort, &QPushButton::clicked, info_, &QWidget::hide);
        v->addWidget(bort, 0, Qt::AlignRight);
    }
    info_->hide();
    layout->addWidget(info_);

    layout->addStretch(1);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);

    SetFormLanguageTexts(*this, ctx_.texts);

    // The reference lists: the entries of the libraries from 1.
    heads_->fillLists(ctx_.library);
    onChange(heads_->SelectOrt, [this](int row) { SelectOrt_Click(row); });
    onChange(heads_->EnergyList, [this](int row) { EnergyList_Click(row); });
    if (heads_->SelectOrt->count() > 0) {
        heads_->SelectOrt->setCurrentRow(0);
        designPanel_->setWmoHint();
    }
    if (heads_->EnergyList->count() > 0)
        heads_->EnergyList->setCurrentRow(0);
    heads_->OrtNamn->setText(ctx_.climate.Name);
    Mode_Click(1);
}

ClimateData::~ClimateData() = default;

void ClimateData::showEvent(QShowEvent* event)
{
    // Every opening starts at the current climate file.
    Mode_Click(4);
    QDialog::showEvent(event);
}

void ClimateData::EnergyList_Click(int index)
{
    if (!ctx_.library || index < 0 || index >= ctx_.library->EnergyNr())
        return;
    energidata_->showSite(ctx_.library->Energy(std::int16_t(index + 1)));
}

void ClimateData::SelectOrt_Click(int index)
{
    // An empty list (a library without sites) is its empty entry: the power view shows no site's data,
    // not the figures of the climate file the view before showed.
    if (index < 0) {
        designPanel_->ShowNoAshrae();
        return;
    }
    if (!ctx_.library || index >= ctx_.library->AshraeNr())
        return;
    designPanel_->ShowAshrae(ctx_.library->Ashrae(std::int16_t(index + 1)));
}

void ClimateData::Mode_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    const bool power = index == 0 || index == 5;
    const bool current = index == 1 || index == 4;
    const bool energy = index == 2 || index == 3;
    // The energy panel stands over the design temperatures. The degree hours go with the current
    // file and are hidden with the power data; the energy view leaves them as the view before it had them.
    // Their heading above them stands in every view.
    if (energy)
        ShowOnly({{heads_->RefBox, false}, {heads_->MydataBox, false}, {measd_, false}, {heads_->Relbox2, true},
                  {energidata_, true}});
    else
        ShowOnly({{heads_->RefBox, power}, {heads_->MydataBox, current}, {heads_->Relbox2, false},
                  {energidata_, false}, {gradDag_, current}, {measd_, true}});
    measd_->setFrameShape(power ? QFrame::Box : QFrame::NoFrame);
    if (power || current) {
        designPanel_->setYearsVisible(power);
        sketch_->setMeanShown(current);
    }
    if (power) {
        setWindowTitle(ctx_.texts.Strings(535));
        SelectOrt_Click(heads_->SelectOrt->currentRow());
    } else if (current) {
        setWindowTitle(ctx_.texts.Strings(536).arg(ctx_.climate.Name));
        GradDag_Calc();
        designPanel_->ShowClimateFileData(ctx_.climate, ctx_.tables.Kv_ClassHours, ctx_.tables.Kv_DurationCurves);
    } else {
        setWindowTitle(ctx_.texts.Strings(537));
        designPanel_->ShowClimateFileData(ctx_.climate, ctx_.tables.Kv_ClassHours, ctx_.tables.Kv_DurationCurves);
    }
}

void ClimateData::GradDag_Calc()
{
    gradDag_->calculate(ctx_.tables.Kv_ClassHours);
}

}  // namespace kr7
