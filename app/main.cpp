// KR7: the energy use, heating and cooling power of one building.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallbacken Data AB"));
    QApplication::setApplicationName(QStringLiteral("KR7_2016"));
    QApplication::setApplicationDisplayName(QStringLiteral("KR7"));

    kr7::Application app(QCoreApplication::applicationDirPath());
    if (!app.start())
        return 1;
    return QApplication::exec();
}
