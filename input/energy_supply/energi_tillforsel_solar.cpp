// The solar panel of the energy supply editor: a solar collector's area, direction, tilt and horizon, its
// two views, its test on the building and its printout, and the solar cells' options.
#include "input/energy_supply/energi_tillforsel.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "engine/driver/solar_collector.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/production_unit.h"
#include "output/reports/solar_collector_drawing.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The library's heater whose units are solar cells, as the calculation knows them.
constexpr int SolarCellHeater = 14;

// One of the two small views of the collector: seen from above (the compass, south down) or from the
// side (the tilt). It draws the angle it was last given.
class CollectorView : public QWidget {
public:
    CollectorView(QWidget* parent, bool fromAbove, const Texts& texts)
        : QWidget(parent), fromAbove_(fromAbove), texts_(texts)
    {
        setMinimumSize(110, 110);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    void setAngle(float angle)
    {
        angle_ = angle;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int side = std::min(width(), height());
        const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        float phi = angle_;
        if (fromAbove_)
            DrawOrientationDiagram(p, square, phi, texts_);
        else
            DrawInclinationDiagram(p, square, phi);
    }

private:
    bool fromAbove_;
    const Texts& texts_;
    float angle_ = 0;
};

// A number typed into a box that an Integer field takes: rounded with a half to the even neighbour, or
// nothing when it lies outside the Integer range (the box refuses it with its message when left).
std::optional<std::int16_t> integerOf(const QString& text)
{
    try {
        const double v = NumValueSimple(text);
        if (!(v >= -32768.5 && v <= 32767.5))
            return std::nullopt;
        return CInt(v);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

void EnergiTillforsel::buildSolarPanel(QWidget* panel)
{
    const Texts& t = c_.texts;
    auto* inputs = Named(new QWidget(panel), QStringLiteral("SolarInputs"));
    auto* g = new QGridLayout(inputs);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(Named(new QLabel(inputs), QStringLiteral("Label8"), 5441), 0, 0);
    SolarArea_ = Named(new QLineEdit(QStringLiteral("1E20"), inputs), QStringLiteral("SolarArea"));
    g->addWidget(SolarArea_, 0, 1);
    g->addWidget(Named(new QLabel(inputs), QStringLiteral("SolarareaSort_1"), 7540), 0, 2);
    g->addWidget(Named(new QLabel(inputs), QStringLiteral("Label10_0"), 5435), 1, 0);
    RiktningDegree_ = Named(new QLineEdit(inputs), QStringLiteral("RiktningDegree"));
    RiktningDegree_->setToolTip(t.Strings(5845));
    g->addWidget(RiktningDegree_, 1, 1);
    g->addWidget(Named(new QLabel(inputs), QStringLiteral("Label10_1"), 5393), 2, 0);
    InclinationDegree_ = Named(new QLineEdit(inputs), QStringLiteral("InclinationDegree"));
    InclinationDegree_->setToolTip(t.Strings(5846));
    g->addWidget(InclinationDegree_, 2, 1);
    g->addWidget(Named(new QLabel(inputs), QStringLiteral("Label23"), 691), 3, 0);
    Sheild_ = Named(new QComboBox(inputs), QStringLiteral("Sheild"));
    for (int i = 0; i < 3; ++i)
        Sheild_->addItem(QString());
    g->addWidget(Sheild_, 3, 1);
    SheildSet_ = Named(new QPushButton(inputs), QStringLiteral("SheildSet"), 5847);
    SheildSet_->hide();
    if (!c_.editCollectorHorizon) {
        SheildSet_->setEnabled(false);
        SheildSet_->setProperty("ComesLater", true);
        SheildSet_->setToolTip(t.Strings(8200));
    }
    g->addWidget(SheildSet_, 3, 2);

    // The two views: from above with south and north, from the side with the names of what lies in
    // front of the collector and behind it.
    auto view = [&](bool above, const char* name, int caption, QLabel*& left, QLabel*& right, const char* leftName,
                     const char* rightName, int leftText, int rightText) {
        auto* box = new QWidget(inputs);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto* picture = Named(new CollectorView(box, above, t), QString::fromLatin1(name));
        left = Named(new QLabel(box), QString::fromLatin1(leftName), leftText);
        right = Named(new QLabel(box), QString::fromLatin1(rightName), rightText);
        if (above) {
            // The view from above is a map: north above the collector, south below it.
            v->addWidget(right, 0, Qt::AlignHCenter);
            v->addWidget(picture, 1);
            v->addWidget(left, 0, Qt::AlignHCenter);
        } else {
            // The side view: what lies in front of the collector to the left, behind it to the right.
            v->addWidget(picture, 1);
            auto* names = new QHBoxLayout;
            names->addWidget(left);
            names->addStretch(1);
            names->addWidget(right);
            v->addLayout(names);
        }
        v->addWidget(Named(new QLabel(box), QStringLiteral("Label%1").arg(above ? 24 : 25), caption), 0, Qt::AlignHCenter);
        return std::pair<QWidget*, QWidget*>{box, picture};
    };
    QLabel *south = nullptr, *north = nullptr;
    auto [top, topPicture] = view(true, "Picture2", 5483, south, north, "Label26", "Label11", 620, 617);
    auto [side, sidePicture] = view(false, "Picture3", 5480, FrontT_, BackT_, "FrontT", "BackT", 620, 617);
    Picture2_ = topPicture;
    Picture3_ = sidePicture;
    g->addWidget(top, 0, 3, 5, 1);
    g->addWidget(side, 0, 4, 5, 1);

    auto* run = new QHBoxLayout;
    run->addWidget(Named(new QLabel(inputs), QStringLiteral("Label22"), 5354));
    TestSolarcolectorkn_ = Named(new QPushButton(inputs), QStringLiteral("TestSolarcolectorkn"), 5353);
    PrinSolar_ = Named(new QPushButton(inputs), QStringLiteral("PrinSolar"), 7284);
    if (!c_.printSolar) {
        PrinSolar_->setEnabled(false);
        PrinSolar_->setProperty("ComesLater", true);
        PrinSolar_->setToolTip(t.Strings(8200));
    }
    run->addStretch(1);
    run->addWidget(TestSolarcolectorkn_);
    run->addWidget(PrinSolar_);
    g->addLayout(run, 5, 0, 1, 5);

    // The ten result rows: caption, figure and unit.
    const int rowText[10] = {5411, 5372, 5412, 5413, 5423, 5421, 5422, 2999, 5394, 5426};
    const int unitText[10] = {8600, 4851, 8600, 8600, 5849, 5849, 5849, 5850, 5849, 5850};
    for (int r = 0; r < 10; ++r) {
        const auto k = std::size_t(r);
        TestResLabel_[k] = Named(new QLabel(inputs), QStringLiteral("TestResLabel_%1").arg(r), rowText[r]);
        TestRes_[k] = Named(new QLabel(QStringLiteral("-"), inputs), QStringLiteral("TestRes_%1").arg(r));
        TestRes_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TestRes_[k]->setProperty("DataText", true);
        TestResSort_[k] = Named(new QLabel(inputs), QStringLiteral("TestResSort_%1").arg(r), unitText[r]);
        g->addWidget(TestResLabel_[k], 6 + r, 0, 1, 3);
        g->addWidget(TestRes_[k], 6 + r, 3);
        g->addWidget(TestResSort_[k], 6 + r, 4);
    }
    g->setColumnStretch(1, 1);

    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    layout->insertWidget(1, inputs);

    // A direction or a tilt outside what the unit can hold is refused with its message.
    fields_.addHeld(SolarArea_, 5441, input_ranges::Area.min, input_ranges::Area.max);
    fields_.addHeld(RiktningDegree_, 5435, -32768, 32767);
    fields_.addHeld(InclinationDegree_, 5393, -32768, 32767);
}

void EnergiTillforsel::connectSolarPanel()
{
    onChange(SolarArea_, [this](const QString& text) {
        if (showing_.isSet() || !editUnit_)
            return;
        SetEdit(SolarArea_);
        // A typed area no Single holds ("1e40") is no area of the unit; the box refuses it when left.
        const double area = NumValueOrZero(text);
        if (!(std::fabs(area) <= input_ranges::SingleMax))
            return;
        editUnit_->SolarArea = static_cast<float>(area);
        TestSolarcolectorkn_Click();
    });
    onChange(RiktningDegree_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(RiktningDegree_);
            if (const auto v = integerOf(text))
                editUnit_->SolarDirection = *v;
            TestSolarcolectorkn_Click();
        }
        RedrawSolarViews();
    });
    onChange(InclinationDegree_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(InclinationDegree_);
            // The unit keeps a tilt between horizontal and upside down; the box keeps what was typed.
            if (const auto v = integerOf(text))
                editUnit_->SolarInClin = std::clamp<std::int16_t>(*v, 0, 180);
            TestSolarcolectorkn_Click();
        }
        RedrawSolarViews();
    });
    onChange(Sheild_, [this] {
        const int index = Sheild_->currentIndex();
        SheildSet_->setVisible(index == 2);
        if (showing_.isSet() || !editUnit_)
            return;
        SetEdit(Sheild_);
        editUnit_->UseHorisont = static_cast<std::int16_t>(std::max(index, 0));
        TestSolarcolectorkn_Click();
    });
    onClick(SheildSet_, [this] { SheildSet_Click(); });
    // The user's test and printout run on the numbers the boxes hold, never on a text they refuse that
    // was left behind on another tab.
    onClick(TestSolarcolectorkn_, [this] {
        refuseBoxesLeftUnchecked();
        TestSolarcolectorkn_Click();
    });
    onClick(PrinSolar_, [this] {
        refuseBoxesLeftUnchecked();
        PrinSolar_Click();
    });
    // The solar cells' options reach the unit at once.
    for (int i = 0; i < 2; ++i)
        onClick(SolarCell_[std::size_t(i)], [this] {
            if (!editUnit_)
                return;
            editUnit_->Solarcell_1 = SolarCell_[0]->isChecked() ? 1 : 0;
            editUnit_->Solarcell_2 = SolarCell_[1]->isChecked() ? 1 : 0;
        });
}

void EnergiTillforsel::showSolarPanel(const PrimärEnergiUnits& u)
{
    auto _ = showing_.set();
    // The area as any number box of the editor shows a Single: all its digits, the locale's decimal sign.
    SolarArea_->setText(PlainText(DynamicValue(u.SolarArea)));
    Sheild_->setCurrentIndex(u.UseHorisont >= 0 && u.UseHorisont < Sheild_->count() ? u.UseHorisont : 0);
    RiktningDegree_->setText(QString::number(u.SolarDirection));
    InclinationDegree_->setText(QString::number(u.SolarInClin));
    RedrawSolarViews();
}

void EnergiTillforsel::storeSolarPanel(PrimärEnergiUnits& u)
{
    if (u.TypeNr != 3) {
        u.SolarDirection = 0;
        u.SolarInClin = 0;
        u.SolarArea = 0;
        u.UseHorisont = 0;
        return;
    }
    u.SolarDirection = integerOf(RiktningDegree_->text()).value_or(u.SolarDirection);
    u.SolarInClin = std::clamp<std::int16_t>(integerOf(InclinationDegree_->text()).value_or(u.SolarInClin), 0, 180);
    u.SolarArea = numberOf(SolarArea_);
    u.UseHorisont = static_cast<std::int16_t>(std::max(Sheild_->currentIndex(), 0));
}

void EnergiTillforsel::RedrawSolarViews()
{
    const float direction = static_cast<float>(NumValueOrZero(RiktningDegree_->text()));
    float phi = direction;
    NormaliseCollectorAngle(phi);
    const CollectorDirectionNames names = CollectorDirections(phi, c_.texts);
    FrontT_->setText(names.front);
    BackT_->setText(names.back);
    static_cast<CollectorView*>(Picture2_)->setAngle(direction);
    static_cast<CollectorView*>(Picture3_)->setAngle(static_cast<float>(NumValueOrZero(InclinationDegree_->text())));
}

void EnergiTillforsel::Read_SolarData(PrimärEnergiUnits& u)
{
    u.PowerType = 4;
    u.Heater_TypeNr = 3;
    u.SolarArea = static_cast<float>(NumValueOrZero(SolarArea_->text()));
    u.UseHorisont = static_cast<std::int16_t>(std::max(Sheild_->currentIndex(), 0));
    Read_SolarDetails(u);
    u.SolarDirection = integerOf(RiktningDegree_->text()).value_or(0);
    u.SolarInClin = integerOf(InclinationDegree_->text()).value_or(0);
    // The editor has no boxes of its own for the cost and the life time: those of the shown unit.
    if (editUnit_) {
        u.LifeTime = editUnit_->LifeTime;
        u.CapitalCost = editUnit_->CapitalCost;
    }
    for (int level = 1; level <= 3; ++level)
        for (int c = 1; c <= 3; ++c)
            u.Prior(level, c) = Prior_[level][c]->isChecked() ? 1 : 0;
    u.Right();
}

std::optional<std::array<QString, 10>> EnergiTillforsel::solarGains(const PrimärEnergiUnits& unit, bool cells)
{
    BuildingClassDemand b = c_.buildingDemand ? c_.buildingDemand() : BuildingClassDemand{};
    SolarGainTableInputs in{b.hours,    b.lowestClass, b.highestClass, b.lowestRealClass, b.highestRealClass,
                            b.hotWater, b.radiator,    b.ventilation,  b.tables,          locale()};
    // The solar cells catch the sun the calculation gives them: the climate's hours when it has them.
    if (cells)
        in.hourSun = b.hourSun;
    try {
        // Solar cells: the collector's figures without its heat losses and its building rows.
        return cells ? FillSolarGainTableFast(unit, in) : FillSolarGainTable(unit, in);
    } catch (const RuntimeError& e) {
        c_.prompt.message(e.message(), Buttons::Ok, Icon::Exclamation, windowTitle());
        return std::nullopt;
    }
}

void EnergiTillforsel::TestSolarcolectorkn_Click()
{
    PrimärEnergiUnits unit;
    Read_SolarData(unit);
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const bool cells = HeaterType_->currentIndex() + (lib ? lib->Heaters().IndexStart : 0) == SolarCellHeater;
    const std::optional<std::array<QString, 10>> texts = solarGains(unit, cells);
    if (!texts)
        return;
    for (int r = 0; r < 10; ++r) {
        const auto k = std::size_t(r);
        TestRes_[k]->setText((*texts)[k]);
        const bool shown = !cells || (r != 3 && r != 6 && r != 8 && r != 9);
        for (QLabel* l : {TestResLabel_[k], TestRes_[k], TestResSort_[k]})
            l->setVisible(shown);
    }
    labelSolarPanel(cells);
}

void EnergiTillforsel::labelSolarPanel(bool cells)
{
    // Solar cells are no solar collector: their area, irradiance and catch say so, in the caption the
    // translation puts back too.
    auto caption = [this](QWidget* label, int collector, int cellsText, bool c) {
        const int n = c ? cellsText : collector;
        label->setProperty("Tag", n);
        static_cast<QLabel*>(label)->setText(c_.texts.Strings(n));
    };
    if (QWidget* area = SolarArea_->parentWidget()->findChild<QLabel*>(QStringLiteral("Label8")))
        caption(area, 5441, 5064, cells);
    caption(TestResLabel_[1], 5372, 5066, cells);
    caption(TestResLabel_[5], 5421, 5065, cells);
    caption(TestResLabel_[7], 2999, 5848, cells);
}

void EnergiTillforsel::SheildSet_Click()
{
    if (!c_.editCollectorHorizon)
        return;
    c_.editCollectorHorizon();
    TestSolarcolectorkn_Click();
}

void EnergiTillforsel::PrinSolar_Click()
{
    if (!c_.printSolar)
        return;
    // The page shows the unit the panel describes, with the collector's full gain table; the edited
    // unit itself is not touched. The page names the unit, so the scratch unit takes the shown name.
    PrimärEnergiUnits unit;
    Read_SolarData(unit);
    unit.Name = HeaterName_->text();
    // Solar cells print the figures the panel shows them: what they catch, not a collector's heat to
    // the building.
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const int heater = HeaterType_->currentIndex() + (lib ? lib->Heaters().IndexStart : 0);
    const bool cells = heater == SolarCellHeater;
    unit.Heater_Nr = static_cast<std::int16_t>(cells ? SolarCellHeater : (editUnit_ ? editUnit_->Heater_Nr : heater));
    const std::optional<std::array<QString, 10>> gains = solarGains(unit, cells);
    if (!gains)
        return;
    c_.printSolar(unit, unitIndex_, *gains);
}

}  // namespace kr7
