// KR7: the energy use, heating and cooling power of one building.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/guarded_application.h"
#include "core/ui/layout_fonts.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    kr7::GuardedApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallbacken Data AB"));
    QApplication::setApplicationName(QStringLiteral("KR7_2016"));
    // No display name: the desktop would add it to every window's own caption ("KR⁷ 2016 — KR7").
    kr7::useLayoutFonts();

    // The command line's words after the program name, as one text ("RESET" resets the settings).
    const QString command = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    kr7::Application app(QCoreApplication::applicationDirPath(), nullptr, kr7::StartSetup::desktop(command));
    qapp.onError = [&app](const QString& what) { app.showUnexpectedError(what); };
    if (!app.start())
        return 1;
    return app.exec();
}
