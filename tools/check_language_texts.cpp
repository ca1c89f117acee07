// Checks that every language-text number the program looks up exists in each language file, and that
// no number is given two texts.
//
//   check_language_texts <source folder> <language folder>
//
// A number is looked up where the code calls Strings(n) (the language table) or gives a window or
// control its text number through the "Tag" property; n may be a named constant (see
// language_text_scan.h). Tests are not scanned: they may look up missing numbers on purpose. Language
// files (*.cod) hold lines "number<TAB>text" in Windows-1252.
#include "tools/language_text_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace {

// Numbers that more than one line of a language file holds: the reader keeps one of them, so the other
// text silently shows in the wrong place.
std::map<int, int> repeatedNumbers(const QByteArray& contents)
{
    std::map<int, int> count;
    for (const QByteArray& line : contents.split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int n = line.left(tab).trimmed().toInt(&ok);
        if (ok)
            ++count[n];
    }
    std::map<int, int> repeated;
    for (const auto& [n, c] : count)
        if (c > 1)
            repeated[n] = c;
    return repeated;
}

const QStringList codeFolders = {"core", "model", "project", "engine", "rules", "economy", "runs",
                                 "output", "app", "input", "results"};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_language_texts <source folder> <language folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString languageFolder = QString::fromLocal8Bit(argv[2]);

    kr7::tools::LanguageTextScan scan;
    for (const QString& folder : codeFolders) {
        QDirIterator it(source + QLatin1Char('/') + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("_test.cpp")) || path.contains(QLatin1String("/testing/")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            scan.addFile(path.mid(source.size() + 1), QString::fromUtf8(f.readAll()));
        }
    }
    const std::map<int, QString> used = scan.used();

    const QStringList files = QDir(languageFolder).entryList({"*.cod", "*.COD"}, QDir::Files, QDir::Name);
    if (files.size() < 2) {
        std::fprintf(stderr, "Expected the Swedish and the English language file in %s, found %lld file(s).\n",
                     qPrintable(languageFolder), static_cast<long long>(files.size()));
        return 1;
    }
    int missing = 0;
    for (const QString& file : files) {
        QFile f(languageFolder + QLatin1Char('/') + file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        const QByteArray contents = f.readAll();
        for (const auto& [n, c] : repeatedNumbers(contents)) {
            std::fprintf(stderr, "%s holds text %d on %d lines\n", qPrintable(file), n, c);
            ++missing;
        }
        const std::set<int> have = kr7::tools::languageFileNumbers(contents);
        for (const auto& [n, where] : used) {
            if (!have.count(n)) {
                std::fprintf(stderr, "%s lacks text %d (used in %s)\n", qPrintable(file), n, qPrintable(where));
                ++missing;
            }
        }
    }
    std::printf("%zu text numbers used, %lld language files, %d missing or repeated\n", used.size(),
                static_cast<long long>(files.size()), missing);
    return missing == 0 ? 0 : 1;
}
