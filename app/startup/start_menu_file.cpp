#include "app/startup/start_menu_file.h"

#include "core/base/texts.h"
#include "model/library/description_libraries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kr7 {

namespace {

// The path of a type building's file as KR7start.ini names it, relative to the ini file's folder; a
// "[Selected language]" in it stands for the language of the run, whose file is found in any letter
// case ("Kontor [Selected language].kr7" is "Kontor [English].kr7" for "ENGLISH"). Empty for no file.
QString typeBuildingFile(const QString& folder, const QString& field, const QString& language)
{
    if (field.isEmpty())
        return {};
    static const QString placeholder = QStringLiteral("[Selected language]");
    if (!field.contains(placeholder, Qt::CaseInsensitive))
        return QDir(folder).filePath(field);
    const QString wanted =
        QDir(folder).filePath(QString(field).replace(placeholder, QLatin1Char('[') + language.trimmed() + QLatin1Char(']'),
                                                     Qt::CaseInsensitive));
    const QFileInfo info(wanted);
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return wanted;
}

}  // namespace

std::array<StartMenuEntry, 3> ReadStartMenuFile(const QString& folder, const QString& language, const Texts& texts)
{
    QStringList fields;
    if (!folder.isEmpty()) {
        QFile file(QDir(folder).filePath(QStringLiteral("KR7start.ini")));
        if (file.open(QIODevice::ReadOnly))
            fields = SplitCommaItems(QString::fromLatin1(file.readAll()));
    }
    std::array<StartMenuEntry, 3> entries;
    for (int i = 0; i < 3; ++i) {
        QString name = fields.value(2 * i).trimmed();
        bool isNumber = false;
        const int number = name.toInt(&isNumber);
        if (isNumber && number > 0)
            name = texts.Strings(number);
        entries[std::size_t(i)] = {name, typeBuildingFile(folder, fields.value(2 * i + 1).trimmed(), language)};
    }
    return entries;
}

}  // namespace kr7
