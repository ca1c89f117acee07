#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kr7 {

namespace {

// Qt 6 takes the texts of the standard buttons (Yes, No, Cancel, ...) from the context "QPlatformTheme";
// an older catalogue such as Debian 12's qt_sv has them under "QDialogButtonBox" only.
class QtCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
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

bool QtTranslation::follow(const QString& languageName)
{
    remove();
    const QString code = languageCode(languageName);
    if (code.isEmpty() || code == QLatin1String("en"))
        return code == QLatin1String("en");
    // Qt's base texts come as qtbase_<code>; where a distribution ships only the older collection of
    // all modules, qt_<code> holds them.
    for (const QString& stem : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        const QString path = QDir(folder_).filePath(stem + code + QStringLiteral(".qm"));
        auto translator = std::make_unique<QtCatalogue>();
        if (!QFile::exists(path) || !translator->load(path))
            continue;
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
        file_ = path;
        return true;
    }
    return false;
}

}  // namespace kr7
