// The schedule window's part selector and what its view mode changes: a window that only shows a
// schedule offers no OK, no options panel and no table view, and its Cancel only closes it.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/ui/binding.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace kr7 {

using namespace schedule_widgets;

namespace {
// The names of the hidden point boxes in a message: the point's time and its value.
constexpr int PointTimeText = 2232;
constexpr int PointValueText = 2230;
}  // namespace

void PowerSche::buildPartSelector()
{
    // The part selector follows the "add" mode's captions, but its button only hides a picture that
    // nothing shows, so neither is offered to the user.
    Part_select_ = button(this, QStringLiteral("Part_select"), QStringLiteral("&Avbryt"), 287);
    Part_select_text_ = label(this, QStringLiteral("Part_select_text"), QString(), 2362);
    hides_0_ = frame(this, arrayName(QStringLiteral("hides"), 0), 0, 0, 300, 300);
    for (QWidget* w : std::initializer_list<QWidget*>{Part_select_, Part_select_text_, hides_0_})
        w->hide();
    onClick(Part_select_, [this] { Part_select_Click(); });

    // The store hook: a count, a point (index, time, value) and a template name written into hidden
    // boxes and taken by one click, without a redraw. Nothing on the window shows it.
    store_ = button(this, QStringLiteral("store"), QStringLiteral("store"));
    store_->hide();
    for (int i = 0; i < 5; ++i) {
        wer5_[static_cast<std::size_t>(i)] = lineEdit(this, arrayName(QStringLiteral("wer5"), i), 0, 0, 60, 285);
        wer5_[static_cast<std::size_t>(i)]->hide();
    }
    onClick(store_, [this] { store_Click(); });
}

void PowerSche::store_Click()
{
    Shema& w = *WorkShema_;
    // The point's time and value are read as number boxes read theirs: a text that is no number, or a
    // number beyond what the schedule holds (1e40 would be stored as an infinite value), is said and
    // nothing of the click is taken, so the schedule keeps the point it had.
    const auto pointNumber = [this](int box, int nameText) -> std::optional<double> {
        const QString typed = wer5_[static_cast<std::size_t>(box)]->text();
        constexpr double Most = std::numeric_limits<float>::max();
        if (const std::optional<double> v = ReadNumberField(typed, -Most, Most))
            return v;
        prompt_.message(NumberFieldMessage(texts_, texts_.Strings(nameText), typed, -Most, Most), Buttons::Ok,
                        Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
        return std::nullopt;
    };
    const std::optional<double> time = pointNumber(2, PointTimeText);
    if (!time)
        return;
    const std::optional<double> value = pointNumber(3, PointValueText);
    if (!value)
        return;
    // Whole numbers as the boxes read; a count or an index outside the point table is not taken, so the
    // schedule never points past its last place.
    const long long count = static_cast<long long>(std::nearbyint(num(wer5_[0]->text())));
    if (count >= 0 && count <= Shema::MaxChangePoints)
        w.Ntal = static_cast<std::int16_t>(count);
    const long long k = static_cast<long long>(std::nearbyint(num(wer5_[1]->text())));
    if (k >= 0 && k <= Shema::MaxChangePoints + 1) {
        w.Mat(static_cast<int>(k), 0) = static_cast<float>(*time);
        w.Mat(static_cast<int>(k), 1) = static_cast<float>(*value);
    }
    EffekttypText_->setText(wer5_[4]->text());
}

void PowerSche::Part_select_Click() { hides_0_->hide(); }

void PowerSche::setViewOnly(bool viewOnly)
{
    viewOnly_ = viewOnly;
    Ok_->setVisible(!viewOnly);
    // The options panel and the table view belong to editing; the viewer's menus leave them out.
    for (const char* name : {"MNU_Options", "MNU_Show"})
        if (auto* menu = findChild<QMenu*>(QString::fromLatin1(name)))
            menu->menuAction()->setVisible(!viewOnly);
}

}  // namespace kr7
