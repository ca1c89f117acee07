// Qt's own texts (the buttons of message boxes, the file dialogs) in the program's language: Qt's
// translation file of that language is loaded from Qt's translations folder and installed in the
// application; choosing another language swaps it. English needs none: Qt's texts are English.
// A distribution may ship only an older catalogue that lacks texts of the current Qt's dialogs ("Look
// in:", "Computer"); the program's own supplement qt_extra_<code>.txt in its language folder gives
// those, and is asked only where Qt's catalogue has no text.
// The system's own texts that Qt passes on (the reason a file could not be written, as the C library
// words it) follow the same language, not the desktop's: the C library's message language is set to
// the program's language where the machine has it, else to English.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace kr7 {

class QtTranslation {
public:
    // folder: where Qt's translation files are; empty for Qt's own translations folder.
    explicit QtTranslation(QString folder = {});
    // The folder of the program's supplements (qt_extra_<code>.txt); none when empty.
    void setSupplementFolder(QString folder) { supplementFolder_ = std::move(folder); }
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // Follows the program's language name ("Svenska", "ENGLISH", a language's own name): removes the
    // translation installed before and installs qtbase_<code>.qm, else qt_<code>.qm, of that language,
    // with the program's supplement of that language. False when there is neither (Qt's texts then
    // stay English). The system's messages follow too (followSystemMessages).
    bool follow(const QString& languageName);

    // The C library's messages (strerror, which QFile::errorString passes on) in the language of the
    // code: English for "en" or an unknown code, else the language's own when the machine has a locale
    // of it, else English. Process-wide; the locale's numbers, dates and character set stay the user's.
    static void followSystemMessages(const QString& code);

    // The two-letter code of a language name ("sv" for "SVENSKA"); empty when the name is unknown.
    static QString languageCode(const QString& languageName);
    // The Qt catalogue the translation was read from; empty when none is installed.
    const QString& file() const { return file_; }

private:
    void remove();

    QString folder_;
    QString supplementFolder_;
    QString file_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace kr7
