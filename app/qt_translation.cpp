#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QHash>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <clocale>
#include <cstdlib>

namespace kr7 {

namespace {

QString unescape(const QString& text)
{
    return QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// Qt 6 takes the texts of the standard buttons (Yes, No, Cancel, ...) from the context "QPlatformTheme";
// an older catalogue such as Debian 12's qt_sv has them under "QDialogButtonBox" only. What the catalogue
// lacks comes from the program's supplement.
class QtCatalogue : public QTranslator {
public:
    bool hasCatalogue = false;
    QHash<QString, QString> supplement;  // context + '\t' + source text -> translation

    // Reads a supplement: lines of context, source text and translation separated by tabs; "#" begins a
    // comment line. A missing file adds nothing.
    bool readSupplement(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() != 3 || fields[0].isEmpty() || fields[1].isEmpty())
                continue;
            supplement.insert(fields[0] + QLatin1Char('\t') + unescape(fields[1]), unescape(fields[2]));
        }
        return !supplement.isEmpty();
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QString text;
        if (hasCatalogue) {
            text = QTranslator::translate(context, sourceText, disambiguation, n);
            if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
                text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        }
        if (text.isEmpty() && !supplement.isEmpty())
            text = supplement.value(QString::fromUtf8(context) + QLatin1Char('\t') + QString::fromUtf8(sourceText));
        return text;
    }
    bool isEmpty() const override { return !hasCatalogue && supplement.isEmpty(); }
};

}  // namespace

QtTranslation::QtTranslation(QString folder)
    : folder_(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(folder))
{
}

QtTranslation::~QtTranslation()
{
    remove();
}

void QtTranslation::remove()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    file_.clear();
}

QString QtTranslation::languageCode(const QString& languageName)
{
    const QString name = languageName.trimmed();
    if (name.isEmpty())
        return {};
    // The program's language names are the languages' own names, as the user's locale gives them
    // ("Svenska", "English", "Eesti"); an English name ("Swedish") is taken too.
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        if (locale.language() == QLocale::C)
            continue;
        if (locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0 ||
            QLocale::languageToString(locale.language()).compare(name, Qt::CaseInsensitive) == 0)
            return locale.name().section(QLatin1Char('_'), 0, 0);
    }
    return {};
}

void QtTranslation::followSystemMessages(const QString& code)
{
    // The language list of the user's environment, as it was before the program chose its own.
    static const QByteArray usersLanguages = qgetenv("LANGUAGE");
    static const bool hadLanguages = qEnvironmentVariableIsSet("LANGUAGE");
    auto userLanguages = [] {
        if (hadLanguages)
            qputenv("LANGUAGE", usersLanguages);
        else
            qunsetenv("LANGUAGE");
    };
    // The C library ignores the language list under the C locale: its messages are English there.
    if (code.isEmpty() || code == QLatin1String("en")) {
        std::setlocale(LC_MESSAGES, "C");
        userLanguages();
        return;
    }
    // A locale of the language: the user's own when it is of that language (sv_FI for Swedish), else the
    // language's main country.
    QStringList names;
    if (QLocale::system().name().section(QLatin1Char('_'), 0, 0) == code)
        names << QString();
    const QString main = QLocale(code).name();
    for (const char* suffix : {".UTF-8", ".utf8", ""})
        names << main + QLatin1String(suffix);
    for (const QString& name : names) {
        if (std::setlocale(LC_MESSAGES, name.toLatin1().constData())) {
            // The user's language list would come before the locale: it names the program's language.
            if (hadLanguages)
                qputenv("LANGUAGE", code.toLatin1());
            return;
        }
    }
    std::setlocale(LC_MESSAGES, "C");
    userLanguages();
}

bool QtTranslation::follow(const QString& languageName)
{
    remove();
    const QString code = languageCode(languageName);
    followSystemMessages(code);
    if (code.isEmpty() || code == QLatin1String("en"))
        return code == QLatin1String("en");
    // Qt's base texts come as qtbase_<code>; where a distribution ships only the older collection of
    // all modules, qt_<code> holds them.
    auto translator = std::make_unique<QtCatalogue>();
    for (const QString& stem : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        const QString path = QDir(folder_).filePath(stem + code + QStringLiteral(".qm"));
        if (!QFile::exists(path) || !translator->load(path))
            continue;
        translator->hasCatalogue = true;
        file_ = path;
        break;
    }
    if (!supplementFolder_.isEmpty())
        translator->readSupplement(QDir(supplementFolder_).filePath(QStringLiteral("qt_extra_") + code + QStringLiteral(".txt")));
    if (translator->isEmpty())
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

}  // namespace kr7
