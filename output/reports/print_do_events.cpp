/*
 * Hands waiting events to Qt, provided an application object exists.
 */
#include "output/reports/print_do_events.h"

#include <QCoreApplication>

namespace kr7 {

void PrintDoEvents(int /*value*/)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

}  // namespace kr7
