/*
 * Builds the price dialog and moves six electricity prices between its boxes and the project. The
 * constructor registers the six boxes in fields_, each with a getter and a setter on prices_, the
 * copy being edited. Form_Load fills that copy through c_.read and shows it, so it has to run
 * before the window is shown; Ok_Click has fields_ check and take the typed text, then hands the
 * copy to c_.write. Boxes with no place in the project sit in unbound_.
 */
#include "input/energy_supply/energitaxa.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// The rows of the boxes, top to bottom, with their season's caption and the slots of day and night.
struct Row {
    const char* label;
    int text;
    int daySlot;
    int nightSlot;
};
// Boxes count from summer to winter while the slots run the other way: row 0 ties dvalue_0 and
// nvalue_0 to slots 4 and 5, row 2 ties dvalue_2 and nvalue_2 to slots 0 and 1.
constexpr std::array<Row, 3> rows{{{"Label1_8", 797, 4, 5}, {"Label1_7", 798, 2, 3}, {"Label1_9", 796, 0, 1}}};

}  // namespace

// fields_ is built from c_, since context has been moved from by then; c_ must stay declared
// before fields_.
energitaxa::energitaxa(PriceWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this)
{
    setObjectName(QStringLiteral("energitaxa"));
    setProperty("Tag", 788);
    setModal(true);
    auto* page = new QVBoxLayout(this);

    // A frame of day and night prices per season.
    auto seasonFrame = [this](int frame, int text, int firstBox) {
        // The frame number is also the index into Frame3D1_. firstBox keeps the box names apart: 0
        // to 2 for electricity, 10 to 12 for heat.
        auto* box = Named(new QGroupBox(this), QStringLiteral("Frame3D1_%1").arg(frame), text);
        Frame3D1_[std::size_t(frame)] = box;
        auto* g = new QGridLayout(box);
        g->addWidget(Named(new QLabel(box), QStringLiteral("Label1_6_%1").arg(frame), 481), 0, 1);
        g->addWidget(Named(new QLabel(box), QStringLiteral("Label1_5_%1").arg(frame), 480), 0, 2);
        g->addWidget(Named(new QLabel(box), QStringLiteral("Label1_11_%1").arg(frame), 795), 0, 3);
        for (int r = 0; r < 3; ++r) {
            g->addWidget(Named(new QLabel(box), QStringLiteral("%1_%2").arg(QLatin1String(rows[std::size_t(r)].label)).arg(frame),
                               rows[std::size_t(r)].text),
                         r + 1, 0);
            auto* day = Named(new QLineEdit(QStringLiteral(".50"), box), QStringLiteral("dvalue_%1").arg(firstBox + r));
            auto* night = Named(new QLineEdit(QStringLiteral(".50"), box), QStringLiteral("nvalue_%1").arg(firstBox + r));
            g->addWidget(day, r + 1, 1);
            g->addWidget(night, r + 1, 2);
            if (frame == 1) {
                dvalue_[std::size_t(r)] = day;
                nvalue_[std::size_t(r)] = night;
            } else {
                // Nothing holds the heat prices.
                unbound_.emplace_back(day, day->text());
                unbound_.emplace_back(night, night->text());
            }
        }
        g->setRowStretch(4, 1);
        return box;
    };
    auto* top = new QHBoxLayout;
    top->addWidget(seasonFrame(1, 794, 0));
    auto* heat = new QVBoxLayout;
    heat->addWidget(seasonFrame(0, 799, 10));
    auto* electricHeat = Named(new QGroupBox(this), QStringLiteral("Frame3D2"), 793);
    auto* eh = new QVBoxLayout(electricHeat);
    Check3D1_ = Named(new QCheckBox(electricHeat), QStringLiteral("Check3D1"), 3416);
    eh->addWidget(Check3D1_);
    heat->addWidget(electricHeat);
    top->addLayout(heat);
    page->addLayout(top);

    // Costs per installed kW: shown with their starting figure, held nowhere.
    auto* costs = new QHBoxLayout;
    const int costText[3] = {792, 791, 789};
    for (int i = 0; i < 3; ++i) {
        // seasonFrame has taken frames 0 and 1, so these use 2 to 4 and fill the five places of
        // Frame3D1_.
        auto* box = Named(new QGroupBox(this), QStringLiteral("Frame3D1_%1").arg(i + 2), costText[i]);
        Frame3D1_[std::size_t(i + 2)] = box;
        auto* l = new QHBoxLayout(box);
        auto* value = Named(new QLineEdit(QStringLiteral("1000"), box), QStringLiteral("dvalue_%1").arg(20 + i));
        unbound_.emplace_back(value, value->text());
        l->addWidget(value);
        l->addWidget(Named(new QLabel(box), QStringLiteral("Label_kW_%1").arg(i), 790));
        costs->addWidget(box);
    }
    page->addLayout(costs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"));
    ok->setProperty("DataText", true);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Command3D1"), 287);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    page->addLayout(buttons);

    // The six prices: shown in kr/kWh, held in kr/Wh.
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[std::size_t(r)];
        auto name = [row](int dayOrNight) {
            return [row, dayOrNight](const Texts& t) { return t.Strings(row.text) + QStringLiteral(", ") + t.Strings(dayOrNight); };
        };
        // Day and night carry the same text numbers as their column headings, 481 and 480, so a
        // field's name agrees with the heading above its box.
        for (auto [box, slot, part] : {std::tuple{dvalue_[std::size_t(r)], row.daySlot, 481},
                                       std::tuple{nvalue_[std::size_t(r)], row.nightSlot, 480}})
            fields_.add(
                // A price may be negative and as large as a Single holds.
                box, name(part), input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this, slot = slot] { return double(prices_[std::size_t(slot)]) * 1000.0; },
                [this, slot = slot](double v) { prices_[std::size_t(slot)] = static_cast<float>(v / 1000.0); },
                // As the platform writes a Single: the locale's decimal sign.
                [](double v) { return PlainText(DynamicValue(static_cast<float>(v))); });
    }

    onChange(Check3D1_, [this] { Check3D1_Click(); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { reject(); });
    // Comes last, when the widgets that need a caption exist and have their names.
    SetFormLanguageTexts(*this, c_.texts);
}

void energitaxa::Form_Load()
{
    // Reading afresh replaces what the last opening left in the copy; without a reader the prices
    // start at zero.
    prices_ = c_.read ? c_.read() : ElPrices{};
    Check3D1_->setChecked(false);
    // Called directly because setChecked(false) sends no signal when the box was already unticked.
    Check3D1_Click();
    for (auto& [box, first] : unbound_)
        box->setText(first);
    // Has to follow the read above, as the getters take their values from prices_.
    fields_.showAll();
}

void energitaxa::Check3D1_Click()
{
    // Frame 0 holds the heat prices. Its boxes are not in fields_, so hiding them changes nothing
    // in what OK stores.
    Frame3D1_[0]->setVisible(!Check3D1_->isChecked());
}

void energitaxa::Ok_Click()
{
    // A refused box leaves the window open and the project unchanged, even if the other five are
    // good.
    if (!fields_.acceptAll())
        return;
    if (c_.write)
        c_.write(prices_);
    accept();
}

}  // namespace kr7
