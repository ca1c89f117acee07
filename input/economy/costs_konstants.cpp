#include "input/economy/costs_konstants.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum CostTexts {
    TextPrices = 6792,
    TextEnergyPrice = 6793,
    TextPowerPrice = 6794,
    TextCurrency = 6795,
    TextHeating = 7016,
    TextElectricity = 7017,
    TextCooling = 7018,
    TextOk = 596,
    TextCancel = 287,
};

}  // namespace

CostsKonstants::CostsKonstants(ProgramSettings& settings, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), settings_(settings), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("CostsKonstants"));
    setProperty("Tag", TextPrices);
    setModal(true);
    prices_ = {settings.EnergyCostHeat, settings.EnergyCostElectr, settings.EnergyCostCool,
               settings.PowerCostHeat,  settings.PowerCostElectr,  settings.PowerCostCool};

    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_Energy"), TextEnergyPrice), 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_Power"), TextPowerPrice), 0, 2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_Currency"), TextCurrency), 1, 0);
    energySort_ = Named(new QLineEdit(settings.EnergyCostSort, this), QStringLiteral("EnergyCostSort"));
    powerSort_ = Named(new QLineEdit(settings.PowerCostSort, this), QStringLiteral("PowerCostSort"));
    energySort_->setProperty("DataText", true);
    powerSort_->setProperty("DataText", true);
    grid->addWidget(energySort_, 1, 1);
    grid->addWidget(powerSort_, 1, 2);
    static const char* rowNames[3] = {"Heat", "Electr", "Cool"};
    static constexpr int rowTexts[3] = {TextHeating, TextElectricity, TextCooling};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_%1").arg(QLatin1String(rowNames[r])), rowTexts[r]),
                        2 + r, 0);
        for (int column = 0; column < 2; ++column) {
            const std::size_t i = std::size_t(column * 3 + r);
            auto* box = Named(new QLineEdit(this),
                              QStringLiteral("%1Cost%2").arg(QLatin1String(column == 0 ? "Energy" : "Power"),
                                                             QLatin1String(rowNames[r])));
            grid->addWidget(box, 2 + r, 1 + column);
            fields_.add(box, rowTexts[r], 0, 1e9, [this, i] { return double(prices_[i]); },
                        [this, i](double v) { prices_[i] = float(v); });
        }
    }
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    fields_.showAll();
    SetFormLanguageTexts(*this, texts);
}

void CostsKonstants::OK_Click()
{
    if (!fields_.acceptAll())
        return;
    ProgramSettings& s = settings_;
    s.EnergyCostSort = energySort_->text();
    s.PowerCostSort = powerSort_->text();
    s.EnergyCostHeat = prices_[0];
    s.EnergyCostElectr = prices_[1];
    s.EnergyCostCool = prices_[2];
    s.PowerCostHeat = prices_[3];
    s.PowerCostElectr = prices_[4];
    s.PowerCostCool = prices_[5];
    s.Wait2 = 1;
    accept();
}

void CostsKonstants::Cancel_Click()
{
    reject();
}

void CostsKonstants::done(int result)
{
    settings_.Wait1 = 0;
    QDialog::done(result);
}

}  // namespace kr7
