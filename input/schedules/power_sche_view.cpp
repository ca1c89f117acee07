// The schedule window's part selector and what its view mode changes: a window that only shows a
// schedule offers no OK, no options panel and no table view, and its Cancel only closes it.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/ui/binding.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace kr7 {

using namespace schedule_widgets;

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
