/*
 * Lets the user edit the energy and power prices for heating, electricity and cooling, together
 * with their currency texts, in a modal dialog. The constructor copies the six prices from the
 * settings into prices_, and the boxes registered with fields_ read and write that copy. OK takes
 * the typed values into the copy, writes it back to the settings and then calls resultPending_,
 * while Cancel drops it. Two settings flags follow the dialog: Wait2 is 0 from construction until
 * an accepted OK makes it 1, and Wait1 is cleared however the dialog ends.
 */
#include "input/economy/costs_konstants.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace kr7 {

namespace {

// Language text numbers. The enum is unscoped so that the values convert to int without a cast, as
// in rowTexts.
enum CostTexts {
    TextPrices = 5231,
    TextInstallationCost = 5611,
    TextEnergyPrices = 5612,
    TextPowerPrices = 5613,
    TextUseCost = 5614,
    TextCarrier = 5615,
    TextCostSame = 5619,
    TextCurrency = 5620,
    TextHeating = 7016,
    TextElectricity = 7017,
    TextCooling = 7018,
    TextUse = 5847,
    TextOk = 596,
    TextCancel = 287,
};

// The window's own texts, shown where a language file lacks them.
constexpr std::pair<int, const char*> PriceWindowTexts[] = {
    {5611, "Kostnad för installation"},
    {5612, "Energipriser"},
    {5613, "Pris för effektbehov"},
    {5614, "Kostnad för användning"},
    {5615, "Energislag"},
    {5616, "Värme"},
    {5617, "El"},
    {5618, "Fjärrkyla"},
    {5619, "Använd samma värden i alla menyer i programmet (energipris kan bara ändras här)"},
    {5620, "Valuta"},
};

}  // namespace

CostsKonstants::CostsKonstants(ProgramSettings& settings, Prompt& prompt, const Texts& texts, QWidget* parent,
                               std::function<void()> resultPending)
    : QDialog(parent), settings_(settings), fields_(prompt, texts, this), resultPending_(std::move(resultPending))
{
    // Registered first, because SetFormLanguageTexts at the end of the constructor fills in the
    // texts by number.
    for (const auto& [n, text] : PriceWindowTexts)
        SetMissingLanguageText(settings.Language(), std::int16_t(n), QString::fromUtf8(text));
    setObjectName(QStringLiteral("CostsKonstants"));
    setProperty("Tag", TextPrices);
    setModal(true);
    // Stays 0 after Cancel; only OK_Click sets it to 1.
    settings_.Wait2 = 0;
    // The order is fixed: energy heat, electricity, cooling, then power in the same order. The
    // index computed in the row loop and the unpacking in OK_Click both depend on it.
    prices_ = {settings.EnergyCostHeat, settings.EnergyCostElectr, settings.EnergyCostCool,
               settings.PowerCostHeat,  settings.PowerCostElectr,  settings.PowerCostCool};

    auto* grid = new QGridLayout;
    QFont bold = font();
    bold.setBold(true);
    auto* energyHead = Named(new QLabel(this), QStringLiteral("Label_EnergyPrices"), TextEnergyPrices);
    auto* powerHead = Named(new QLabel(this), QStringLiteral("Label_PowerPrices"), TextPowerPrices);
    for (QLabel* l : {energyHead, powerHead}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    // Replaces the plain bold font the loop gave energyHead; powerHead keeps that one.
    QFont larger = bold;
    larger.setPointSizeF(9.75);
    energyHead->setFont(larger);
    powerHead->setWordWrap(true);
    // Grid columns: 0 holds the carrier names, 1 and 2 the energy price and its unit, 3 and 4 the
    // power price and its unit.
    grid->addWidget(energyHead, 0, 1, 1, 2);
    grid->addWidget(powerHead, 0, 3, 1, 2);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_Carrier"), TextCarrier), 1, 0);
    for (auto [name, text, column] : {std::tuple{"Label_UseCost", int(TextUseCost), 1},
                                      std::tuple{"Label_InstallationCost", int(TextInstallationCost), 3}}) {
        auto* heading = Named(new QLabel(this), QString::fromLatin1(name), text);
        heading->setStyleSheet(QStringLiteral("QLabel { background: rgb(224, 224, 224); }"));
        grid->addWidget(heading, 1, column, 1, 2);
    }
    static const char* energyNames[3] = {"HeatCE", "ElectricCe", "CoolCE"};
    static const char* powerNames[3] = {"HeatCP", "ElectricCP", "CoolCP"};
    static const char* rowNames[3] = {"Heat", "Electr", "Cool"};
    static constexpr int rowTexts[3] = {TextHeating, TextElectricity, TextCooling};
    // The row tints of heat, electricity and cooling.
    static const char* tints[3] = {"#fff0f0", "#f0fff0", "#f0f0ff"};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_%1").arg(QLatin1String(rowNames[r])), rowTexts[r]),
                        2 + r, 0);
        for (int column = 0; column < 2; ++column) {
            // Index into prices_: the electricity row (r = 1) in the power column (column = 1)
            // gives 1 * 3 + 1 = 4, the electricity power price, and its box lands in grid column
            // 3. The field callbacks capture i by value, since they run after the loop has ended.
            const std::size_t i = std::size_t(column * 3 + r);
            auto* box = Named(new QLineEdit(this), QString::fromLatin1(column == 0 ? energyNames[r] : powerNames[r]));
            box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(QLatin1String(tints[r])));
            (column == 0 ? energyBoxes_ : powerBoxes_)[std::size_t(r)] = box;
            grid->addWidget(box, 2 + r, 1 + 2 * column);
            auto* unit = Named(new QLabel(this), QStringLiteral("%1_%2").arg(QLatin1String(column == 0 ? "ESort" : "PSort")).arg(r));
            // The unit label has no text number of its own; its content is put together from the
            // currency text further down.
            unit->setProperty("DataText", true);
            (column == 0 ? eSort_ : pSort_)[std::size_t(r)] = unit;
            grid->addWidget(unit, 2 + r, 2 + 2 * column);
            // Any price a Single holds is stored, a negative one too.
            fields_.add(box, rowTexts[r], input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this, i] { return double(prices_[i]); },
                        [this, i](double v) { prices_[i] = float(v); });
        }
    }
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label_Currency"), TextCurrency), 5, 0);
    energySort_ = Named(new QLineEdit(this), QStringLiteral("ECostSort"));
    powerSort_ = Named(new QLineEdit(this), QStringLiteral("PCostSort"));
    // One currency serves all three rows: typing "kr" turns each energy unit into "kr/kWh".
    const auto showEnergyUnit = [this](const QString& t) {
        for (QLabel* l : eSort_)
            l->setText(t + QStringLiteral("/kWh"));
    };
    const auto showPowerUnit = [this](const QString& t) {
        for (QLabel* l : pSort_)
            l->setText(t + QStringLiteral("/kW"));
    };
    // Connected before the boxes get their first text, so the units follow from then on.
    connect(energySort_, &QLineEdit::textChanged, this, showEnergyUnit);
    connect(powerSort_, &QLineEdit::textChanged, this, showPowerUnit);
    energySort_->setText(settings.EnergyCostSort);
    powerSort_->setText(settings.PowerCostSort);
    // An empty currency fires no change: the units still say what the price is per.
    showEnergyUnit(settings.EnergyCostSort);
    showPowerUnit(settings.PowerCostSort);
    energySort_->setProperty("DataText", true);
    powerSort_->setProperty("DataText", true);
    grid->addWidget(energySort_, 5, 1, 1, 2);
    grid->addWidget(powerSort_, 5, 3, 1, 2);
    // The backgrounds beneath the texts: the two price columns in grey, each carrier's row in its tint.
    static const char* rowBands[3] = {"rgb(255, 224, 224)", "rgb(224, 255, 224)", "rgb(224, 224, 255)"};
    // Shares grid cells with widgets created earlier. A new child is stacked on top, so without
    // lower() the frame would cover the labels and boxes.
    const auto band = [this, grid](const QString& name, const char* colour, int row, int column, int rows, int columns) {
        auto* f = Named(new QFrame(this), name);
        f->setStyleSheet(QStringLiteral("QFrame { background: %1; }").arg(QLatin1String(colour)));
        grid->addWidget(f, row, column, rows, columns);
        f->lower();
    };
    for (int r = 0; r < 3; ++r)
        band(QStringLiteral("Band_%1").arg(QLatin1String(rowNames[r])), rowBands[r], 2 + r, 0, 1, 5);
    // Has to come after the row bands: each lower() goes to the very bottom, so the grey backs end
    // up beneath the row tints instead of hiding them.
    band(QStringLiteral("Back_Energy"), "rgb(224, 224, 224)", 1, 1, 5, 2);
    band(QStringLiteral("Back_Power"), "rgb(224, 224, 224)", 1, 3, 5, 2);
    // The choice of showing each price group; both stay hidden and ticked, so both groups show.
    for (auto [name, column] : {std::pair{"UseEnergyCost", 0}, std::pair{"UsePowerCost", 1}}) {
        auto* use = Named(new QCheckBox(this), QString::fromLatin1(name), TextUse);
        // Ticked before toggled is connected, so setting it up doesn't run the handlers.
        use->setChecked(true);
        // The box is in no layout; without an explicit hide it would appear in the dialog's corner
        // when the dialog is shown.
        use->hide();
        // The init capture copies column, as a structured binding can't be captured by plain name
        // before C++20.
        connect(use, &QCheckBox::toggled, this, [this, column = column](bool on) {
            if (column == 0)
                setViewibEnergy(on);
            else
                setViewibPower(on);
        });
    }
    costSame_ = Named(new QCheckBox(this), QStringLiteral("CostSame"), TextCostSame);
    // The setting is a number: any non-zero value ticks the box, and OK writes back just 1 or 0.
    costSame_->setChecked(settings.CostSame != 0);
    grid->addWidget(costSame_, 6, 0, 1, 5);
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
    // Fills the price boxes from prices_, so it follows both the copying of the prices and the
    // registration of the fields.
    fields_.showAll();
    // Comes last, when every widget that carries a text number exists as a child of the dialog.
    SetFormLanguageTexts(*this, texts);
}

// Stores everything or nothing: if acceptAll refuses a field, the dialog stays open with the
// settings and Wait2 as they were. acceptAll must run before prices_ is read, since the field
// setters are what bring the typed values into it.
void CostsKonstants::OK_Click()
{
    if (!fields_.acceptAll())
        return;
    ProgramSettings& s = settings_;
    // The currency texts aren't part of fields_; they are stored as typed, even when empty.
    s.EnergyCostSort = energySort_->text();
    s.PowerCostSort = powerSort_->text();
    s.EnergyCostHeat = prices_[0];
    s.EnergyCostElectr = prices_[1];
    s.EnergyCostCool = prices_[2];
    s.PowerCostHeat = prices_[3];
    s.PowerCostElectr = prices_[4];
    s.PowerCostCool = prices_[5];
    s.CostSame = costSame_->isChecked() ? 1 : 0;
    // The results window takes a new result set, with the new prices, when it next shows data.
    if (resultPending_)
        resultPending_();
    // Set once the new prices are in the settings and resultPending_ has been called, and before
    // accept() ends the dialog.
    s.Wait2 = 1;
    accept();
}

// Changes visibility only. Hidden prices keep their values in prices_ and are still stored by OK;
// headings and background bands stay in view.
void CostsKonstants::setViewibEnergy(bool show)
{
    for (std::size_t i = 0; i < 3; ++i) {
        energyBoxes_[i]->setVisible(show);
        eSort_[i]->setVisible(show);
    }
    energySort_->setVisible(show);
}

// The power counterpart of setViewibEnergy, with the same effect on its own boxes, units and
// currency.
void CostsKonstants::setViewibPower(bool show)
{
    for (std::size_t i = 0; i < 3; ++i) {
        powerBoxes_[i]->setVisible(show);
        pSort_[i]->setVisible(show);
    }
    powerSort_->setVisible(show);
}

// The edited copy goes away with the dialog, so no price needs restoring.
void CostsKonstants::Cancel_Click()
{
    reject();
}

// accept(), reject(), Escape and closing the window all end up here, which makes it the one place
// to clear Wait1. It is cleared before QDialog::done, so code that continues after exec() or
// listens to finished already sees 0.
void CostsKonstants::done(int result)
{
    settings_.Wait1 = 0;
    QDialog::done(result);
}

}  // namespace kr7
