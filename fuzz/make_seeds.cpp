// Writes the seed inputs of every fuzz target into <folder>/<kind>/: the data files the program ships
// for that kind and the files the program itself writes (made now, so no large binaries are kept in the
// repository). Usage: kr7_fuzz_seeds <folder>
#include "tools/fuzzing/reader_entries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    // The documents' writers need a Gui application; none has a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kr7_fuzz_seeds <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "kr7_fuzz_seeds: no temporary folder\n");
        return 1;
    }
    const QDir data(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    const kr7::fuzzing::ReaderRunPlace place{work.path(), data.path()};
    int failures = 0;
    for (const kr7::fuzzing::ReaderKind& kind : kr7::fuzzing::readerKinds()) {
        const QString folder = out.filePath(QString::fromLatin1(kind.name));
        QDir().mkpath(folder);
        int n = 0;
        for (const QString& pattern : kind.seeds) {
            const QFileInfo p(data.filePath(pattern));
            const QDir dir(p.path());
            for (const QString& name : dir.entryList({p.fileName()}, QDir::Files)) {
                const QString target = QDir(folder).filePath(QStringLiteral("shipped-%1").arg(++n));
                QFile::remove(target);
                if (!QFile::copy(dir.filePath(name), target))
                    ++failures;
            }
        }
        if (kind.written) {
            for (const QByteArray& bytes : kind.written(place)) {
                QFile f(QDir(folder).filePath(QStringLiteral("written-%1").arg(++n)));
                if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                    ++failures;
            }
        }
        std::printf("%-20s %d seeds\n", kind.name, n);
    }
    return failures == 0 ? 0 : 1;
}
