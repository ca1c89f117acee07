// Checks that every language-text number the program looks up exists in each language file.
//
//   check_language_texts <source folder> <language folder>
//
// A number is looked up where the code calls Strings(n) (the language table) or gives a window or
// control its text number through the "Tag" property. Tests are not scanned: they may look up missing
// numbers on purpose. Language files (*.cod) hold lines "number<TAB>text" in Windows-1252.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <set>

namespace {

const QStringList codeFolders = {"core", "model", "project", "engine", "rules", "economy", "runs",
                                 "output", "app", "input", "results"};

std::set<int> numbersInFile(const QString& path)
{
    std::set<int> numbers;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return numbers;
    QStringDecoder decode(QStringDecoder::Latin1);  // only digits and tabs matter here
    const QString text = decode(f.readAll());
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool ok = false;
        const int n = line.left(tab).trimmed().toInt(&ok);
        if (ok)
            numbers.insert(n);
    }
    return numbers;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_language_texts <source folder> <language folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString languageFolder = QString::fromLocal8Bit(argv[2]);

    // The number and the first place that uses it.
    std::map<int, QString> used;
    const QRegularExpression lookup(QStringLiteral(
        R"((?<![A-Za-z0-9_])Strings\(\s*(\d+)\s*[,)]|setProperty\(\s*"Tag"\s*,\s*(\d+)\s*\)|textNumber\(\s*(\d+)\s*\))"));
    for (const QString& folder : codeFolders) {
        QDirIterator it(source + QLatin1Char('/') + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("_test.cpp")) || path.contains(QLatin1String("/testing/")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto m = lookup.globalMatch(text);
            while (m.hasNext()) {
                const auto match = m.next();
                for (int g = 1; g <= 3; ++g)
                    if (match.hasCaptured(g))
                        used.emplace(match.captured(g).toInt(), path.mid(source.size() + 1));
            }
        }
    }

    const QStringList files = QDir(languageFolder).entryList({"*.cod", "*.COD"}, QDir::Files, QDir::Name);
    if (files.size() < 2) {
        std::fprintf(stderr, "Expected the Swedish and the English language file in %s, found %lld file(s).\n",
                     qPrintable(languageFolder), static_cast<long long>(files.size()));
        return 1;
    }
    int missing = 0;
    for (const QString& file : files) {
        const std::set<int> have = numbersInFile(languageFolder + QLatin1Char('/') + file);
        for (const auto& [n, where] : used) {
            if (!have.count(n)) {
                std::fprintf(stderr, "%s lacks text %d (used in %s)\n", qPrintable(file), n, qPrintable(where));
                ++missing;
            }
        }
    }
    std::printf("%zu text numbers used, %lld language files, %d missing\n", used.size(),
                static_cast<long long>(files.size()), missing);
    return missing == 0 ? 0 : 1;
}
