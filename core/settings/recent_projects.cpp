#include "core/settings/recent_projects.h"

namespace kr7 {

namespace recent_projects {

MenuText menuText(const QString& path)
{
    MenuText t;
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0) {
        t.fileName = path;
        return t;
    }
    t.hasFolder = true;
    t.folder = path.left(cut);
    t.fileName = path.mid(cut + 1);
    QString name = t.fileName;
    if (name.right(4).compare(QLatin1String(".kr7"), Qt::CaseInsensitive) == 0)
        name.chop(4);
    if (t.folder.size() > 60)
        t.caption = name + QStringLiteral(" (") + t.folder.left(60) + QStringLiteral("...)");
    else
        t.caption = name + QStringLiteral(" (") + t.folder + QLatin1Char(')');
    return t;
}

}  // namespace recent_projects

QString sh_name(int i, const QString& path)
{
    const QString text = QLatin1Char('&') + QString::number(i) + QLatin1Char(' ') + path;
    if (text.size() >= 30)
        return text.left(10) + QStringLiteral("...") + text.right(17);
    return text;
}

}  // namespace kr7
