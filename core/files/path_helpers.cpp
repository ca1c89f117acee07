/*
 * Cuts paths as plain text around the last separator or the last point, and turns language-file
 * filters into Qt's form. The cuts rest on one search that takes whichever of the two separators
 * comes later and gives -1 when there is neither.
 */
#include "core/files/path_helpers.h"

#include "core/files/ansi_codec.h"

#include <QFileInfo>
#include <QStringList>

namespace kr7 {

namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

}  // namespace

QString PathFolderPart(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.left(i);
}

QString PathWithoutExtension(const QString& path)
{
    const qsizetype i = path.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? path : path.left(i);
}

QString DirectoryOfPath(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.left(i + 1);
}

QString FileNameOfPath(const QString& path)
{
    // Without a separator this is mid(0), the whole path.
    return path.mid(lastSeparator(path) + 1);
}

QString ChangeExtension(const QString& path, const QString& extension)
{
    // Stops at index 1, so the leading point of ".txt" is not taken for an extension, while "a."
    // still becomes "a.kr7".
    for (qsizetype i = path.size() - 1; i >= 1; --i)
        if (path[i] == QLatin1Char('.'))
            return path.left(i + 1) + extension;
    return {};
}

QString FileTitleOf(const QString& path)
{
    if (path.isEmpty())
        return {};
    // The order matters when a folder name has the last point: C:\a.b\file is first cut to C:\a,
    // which gives the title "a".
    const QString t = PathWithoutExtension(path);
    return t.mid(lastSeparator(t) + 1);
}

bool FileExistsFso(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

QString RemoveChar(const QString& text, std::int16_t code)
{
    QString out = text;
    out.remove(ansiChar(code));
    return out;
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already has a bracket is taken to show its pattern and is used as it
        // stands; "Projekt|*.kr7;*.kr6" becomes "Projekt (*.kr7 *.kr6)".
        out << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    // A filter without "|" makes no pair and is handed on unchanged.
    if (out.isEmpty() && !filter.isEmpty())
        out << filter;
    return out.join(QStringLiteral(";;"));
}

}  // namespace kr7
