#include "core/testing/paths.h"

#include <QDir>

namespace kr7::testing {

QString sourcePath(const QString& relative)
{
    QString root = qEnvironmentVariable("KR7_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(KR7_SOURCE_DIR);
    return QDir(root).filePath(relative);
}

}  // namespace kr7::testing
