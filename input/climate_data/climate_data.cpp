#include "input/climate_data/climate_data.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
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
    : QDialog(parent), ctx_(std::move(ctx)), fields_(ctx_.prompt, ctx_.texts, this)
{
    setObjectName(QStringLiteral("ClimateData"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto viewButton = [this](int index, int tag) {
        mode_[std::size_t(index)] = Named(new QPushButton(this), QStringLiteral("Mode_%1").arg(index), tag);
        connect(mode_[std::size_t(index)], &QPushButton::clicked, this, [this, index] { Mode_Click(index); });
        return mode_[std::size_t(index)];
    };
    auto help = [this](int index) {
        auto* b = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("hlp_%1").arg(index));
        b->setMaximumWidth(32);
        connect(b, &QPushButton::clicked, this, [this] { info_->show(); });
        return b;
    };

    // The heads of the three views.
    mydataBox_ = Named(new QGroupBox(this), QStringLiteral("MydataBox"));
    {
        auto* g = new QGridLayout(mydataBox_);
        g->addWidget(label(mydataBox_, QStringLiteral("Label1"), 8421), 0, 0);
        ortNamn_ = label(mydataBox_, QStringLiteral("OrtNamn"), 0);
        ortNamn_->setProperty("DataText", true);
        g->addWidget(ortNamn_, 0, 1, 1, 3);
        g->addWidget(label(mydataBox_, QStringLiteral("Label5"), 8422), 1, 0);
        g->addWidget(viewButton(2, 8423), 1, 1);
        g->addWidget(viewButton(0, 8424), 1, 2);
        g->addWidget(help(1), 1, 3);
    }
    relbox2_ = Named(new QGroupBox(this), QStringLiteral("Relbox2"));
    {
        auto* g = new QGridLayout(relbox2_);
        g->addWidget(label(relbox2_, QStringLiteral("Label6"), 4107), 0, 0);
        energyList_ = Named(new QListWidget(relbox2_), QStringLiteral("EnergyList"));
        energyList_->setMaximumHeight(90);
        g->addWidget(energyList_, 0, 1, 1, 3);
        g->addWidget(label(relbox2_, QStringLiteral("Label25"), 8422), 1, 0);
        g->addWidget(viewButton(5, 8424), 1, 1);
        g->addWidget(viewButton(4, 8425), 1, 2);
        g->addWidget(help(0), 1, 3);
    }
    refBox_ = Named(new QGroupBox(this), QStringLiteral("RefBox"));
    {
        auto* g = new QGridLayout(refBox_);
        g->addWidget(label(refBox_, QStringLiteral("Label2"), 8426), 0, 0, 1, 4);
        selectOrt_ = Named(new QListWidget(refBox_), QStringLiteral("SelectOrt"));
        selectOrt_->setMaximumHeight(90);
        g->addWidget(selectOrt_, 1, 0, 1, 4);
        g->addWidget(label(refBox_, QStringLiteral("Label24"), 8422), 2, 0);
        g->addWidget(viewButton(3, 8423), 2, 1);
        g->addWidget(viewButton(1, 8425), 2, 2);
        g->addWidget(help(2), 2, 3);
    }
    layout->addWidget(mydataBox_);
    layout->addWidget(relbox2_);
    layout->addWidget(refBox_);

    if (ctx_.makeDesignPanel) {
        designPanel_ = ctx_.makeDesignPanel(this);
        if (designPanel_)
            layout->addWidget(designPanel_);
    }

    // Degree hours and degree days of the current climate.
    layout->addWidget(label(this, QStringLiteral("Label26"), 8427));
    gradDag_ = Named(new QGroupBox(this), QStringLiteral("GradDag"));
    {
        auto* g = new QGridLayout(gradDag_);
        label30_ = label(gradDag_, QStringLiteral("Label30"), 478);
        label32_ = label(gradDag_, QStringLiteral("Label32"), 477);
        uppT_ = Named(new QLineEdit(QStringLiteral("20"), gradDag_), QStringLiteral("UppT"));
        uppTs_ = Named(new QLineEdit(QStringLiteral("11"), gradDag_), QStringLiteral("UppTs"));
        g->addWidget(label30_, 0, 0);
        g->addWidget(uppT_, 0, 1);
        g->addWidget(label(gradDag_, QStringLiteral("Label31"), 8435), 0, 2);
        g->addWidget(label32_, 1, 0);
        g->addWidget(uppTs_, 1, 1);
        g->addWidget(label(gradDag_, QStringLiteral("Label33"), 8435), 1, 2);
        typ_[0] = Named(new QRadioButton(gradDag_), QStringLiteral("Typ_0"), 471);
        typ_[1] = Named(new QRadioButton(gradDag_), QStringLiteral("Typ_1"), 470);
        typ_[0]->setChecked(true);
        g->addWidget(typ_[0], 0, 3);
        g->addWidget(typ_[1], 1, 3);
        g->addWidget(label(gradDag_, QStringLiteral("Label27"), 481), 2, 1);
        g->addWidget(label(gradDag_, QStringLiteral("Label28"), 480), 2, 2);
        g->addWidget(label(gradDag_, QStringLiteral("Label29"), 479), 2, 3);
        for (int r = 0; r < 2; ++r) {
            g->addWidget(label(gradDag_, QStringLiteral("Label34_%1").arg(r), r == 0 ? 476 : 475), 3 + r, 0);
            grTd_[std::size_t(r)] = label(gradDag_, QStringLiteral("GrTd_%1").arg(r), 0);
            grTn_[std::size_t(r)] = label(gradDag_, QStringLiteral("GrTn_%1").arg(r), 0);
            grTs_[std::size_t(r)] = label(gradDag_, QStringLiteral("GrTs_%1").arg(r), 0);
            g->addWidget(grTd_[std::size_t(r)], 3 + r, 1);
            g->addWidget(grTn_[std::size_t(r)], 3 + r, 2);
            g->addWidget(grTs_[std::size_t(r)], 3 + r, 3);
        }
    }
    layout->addWidget(gradDag_);
    fields_.addHeld(uppT_, 478, -50, 50);
    fields_.addHeld(uppTs_, 477, -50, 50);
    onChange(uppT_, [this] { GradDag_Calc(); });
    onChange(uppTs_, [this] { GradDag_Calc(); });
    for (int i = 0; i < 2; ++i)
        onChange(typ_[std::size_t(i)], [this, i](bool on) {
            if (!on)
                return;
            label30_->setText(ctx_.texts.Strings(i == 0 ? 478 : 541));
            label32_->setText(ctx_.texts.Strings(i == 0 ? 477 : 542));
            GradDag_Calc();
        });

    // The energy reference panel.
    energidata_ = Named(new QGroupBox(this), QStringLiteral("Energidata"));
    {
        auto* g = new QGridLayout(energidata_);
        g->addWidget(label(energidata_, QStringLiteral("Label13"), 8428), 0, 0, 1, 3);
        const int rows[5] = {0, 1, 2, 5, 6};
        const int tags[5] = {468, 8429, 8430, 8432, 8433};
        for (int i = 0; i < 5; ++i) {
            const int k = rows[i];
            const int line = i < 3 ? i + 1 : i + 2;
            if (i == 3)
                g->addWidget(label(energidata_, QStringLiteral("Label21"), 8431), 4, 0, 1, 3);
            g->addWidget(label(energidata_, QStringLiteral("ELabel_%1").arg(k), tags[i]), line, 0);
            eData_[std::size_t(k)] = label(energidata_, QStringLiteral("EData_%1").arg(k), 0);
            eData_[std::size_t(k)]->setText(QStringLiteral("-"));
            g->addWidget(eData_[std::size_t(k)], line, 1);
            g->addWidget(label(energidata_, QStringLiteral("ESort_%1").arg(k), 8435), line, 2);
        }
        auto* kl = label(energidata_, QStringLiteral("Kl"), 8434);
        kl->setWordWrap(true);
        g->addWidget(kl, 7, 0, 1, 3);
        auto* cancel2 = Named(new QPushButton(energidata_), QStringLiteral("cancel2"), 15);
        connect(cancel2, &QPushButton::clicked, this, &QDialog::reject);
        g->addWidget(cancel2, 8, 2);
    }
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
    if (ctx_.library) {
        for (int i = 1; i <= ctx_.library->AshraeNr(); ++i)
            selectOrt_->addItem(ctx_.library->Ashrae(std::int16_t(i)).Name);
        for (int i = 1; i <= ctx_.library->EnergyNr(); ++i)
            energyList_->addItem(ctx_.library->Energy(std::int16_t(i)).Name());
    }
    if (selectOrt_->count() < 1)
        mode_[0]->hide();
    else
        selectOrt_->setCurrentRow(0);
    onChange(energyList_, [this](int row) { EnergyList_Click(row); });
    if (energyList_->count() > 0)
        energyList_->setCurrentRow(0);
    ortNamn_->setText(ctx_.climate.Name);
    Mode_Click(1);
}

void ClimateData::showEvent(QShowEvent* event)
{
    // Every opening starts at the current climate file.
    Mode_Click(4);
    QDialog::showEvent(event);
}

QString ClimateData::SattVarde(float value) const
{
    if (value == -999.0f)
        return ctx_.texts.Strings(512);
    return Format(double(value), QStringLiteral("0.0"), ctx_.locale);
}

void ClimateData::EnergyList_Click(int index)
{
    if (!ctx_.library || index < 0)
        return;
    const ClimateRefEnergyClass& site = ctx_.library->Energy(std::int16_t(index + 1));
    const std::pair<int, int> rows[] = {{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}};
    for (const auto& [labelIndex, dataIndex] : rows)
        eData_[std::size_t(labelIndex)]->setText(SattVarde(site.Data(dataIndex)));
}

void ClimateData::Mode_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    const bool power = index == 0 || index == 5;
    const bool current = index == 1 || index == 4;
    const bool energy = index == 2 || index == 3;
    energidata_->setVisible(energy);
    refBox_->setVisible(power);
    relbox2_->setVisible(energy);
    mydataBox_->setVisible(current);
    gradDag_->setVisible(current);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("Label26")))
        l->setVisible(current);
    if (designPanel_)
        designPanel_->setVisible(!energy);
    if (power)
        setWindowTitle(ctx_.texts.Strings(535));
    else if (current)
        setWindowTitle(ctx_.texts.Strings(536));  // the climate's name stands in the box below
    else
        setWindowTitle(ctx_.texts.Strings(537));
    if (current)
        GradDag_Calc();
}

void ClimateData::GradDag_Calc()
{
    // A box that holds no accepted number leaves the figures as they are.
    const auto base = fields_.value(uppT_);
    const auto limit = fields_.value(uppTs_);
    if (!base || !limit)
        return;
    const DegreeKind kind = typ_[1]->isChecked() ? DegreeKind::Cooling : DegreeKind::Heating;
    const auto d = YearDegreeHours(ctx_.tables.Kv_ClassHours, float(*base), float(*limit), kind);
    if (!d)
        return;
    const QString pattern = QStringLiteral("0");
    grTd_[0]->setText(Format(double(d->day), pattern, ctx_.locale));
    grTn_[0]->setText(Format(double(d->night), pattern, ctx_.locale));
    grTs_[0]->setText(Format(double(d->sum()), pattern, ctx_.locale));
    grTd_[1]->setText(Format(double(d->day / 24), pattern, ctx_.locale));
    grTn_[1]->setText(Format(double(d->night / 24), pattern, ctx_.locale));
    grTs_[1]->setText(Format(double(d->sum() / 24), pattern, ctx_.locale));
}

}  // namespace kr7
