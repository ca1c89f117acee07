// Qt's own texts (the buttons of message boxes, the file dialogs) in the program's language: Qt's
// translation file of that language is loaded from Qt's translations folder and installed in the
// application; choosing another language swaps it. English needs none: Qt's texts are English.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace kr7 {

class QtTranslation {
public:
    // folder: where Qt's translation files are; empty for Qt's own translations folder.
    explicit QtTranslation(QString folder = {});
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // Follows the program's language name ("Svenska", "ENGLISH", a language's own name): removes the
    // translation installed before and installs qtbase_<code>.qm, else qt_<code>.qm, of that language.
    // False when Qt has no translation of it (Qt's texts then stay English).
    bool follow(const QString& languageName);

    // The two-letter code of a language name ("sv" for "SVENSKA"); empty when the name is unknown.
    static QString languageCode(const QString& languageName);
    // The file the translation was read from; empty when none is installed.
    const QString& file() const { return file_; }

private:
    void remove();

    QString folder_;
    QString file_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace kr7
