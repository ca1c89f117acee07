// The language texts of the run: every text the user interface shows is looked up by number in one
// table, filled from a language file (*.cod) of the language folder. A small built-in list of start-up
// texts serves the first windows before any language file has been read.
#pragma once

#include "core/base/texts.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kr7 {

class BenämningarClass;
class TypedValueFile;

// What the language texts read of the settings object. The settings object implements it; tests give
// plain values.
class LanguageParent {
public:
    virtual ~LanguageParent() = default;
    // 1 makes every lookup show the text number between two bars instead of the text.
    virtual std::int16_t NumericalPresentation() const = 0;
    // The currency symbol of the user's locale (SCURRENCY).
    virtual QString SCURRENCY() const = 0;
    // The folder of the language files: Dir of the folder table's Language entry.
    virtual QString LanguageFolder() const = 0;
};

// Program-wide values that go with the language texts. One object for the run, handed to the Language
// object and to whoever shows texts; nothing of it is global.
class LanguageEnvironment {
public:
    LanguageEnvironment();
    ~LanguageEnvironment();
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

    // While true every lookup shows the text number instead of the text (the options' "Viewcode").
    bool ShowTextNumbers = false;
    // The year word: a copy of the loaded language's text 735, "Year" until a language file is read.
    QString YearWord = QStringLiteral("Year");

    // The user's own words for the result categories, created on first use.
    BenämningarClass& Benämningar();
    // True once the custom-designation object exists (lookups don't create it just to ask UseThis).
    bool hasBenämningar() const { return benamningar_ != nullptr; }

private:
    std::unique_ptr<BenämningarClass> benamningar_;
};

class Language : public Texts {
public:
    static constexpr int FirstText = -1;
    static constexpr int LastText = 9999;
    static constexpr int FirstStartText = -1;
    static constexpr int LastStartText = 100;
    static constexpr int YearWordText = 735;
    static constexpr int VersionText = 9999;

    // A Language with an environment of its own (tests, tools); the program hands in the run's one.
    Language();
    explicit Language(LanguageEnvironment& environment);
    ~Language() override;
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Public fields, as other code reads and writes them.
    std::int32_t NrOfStrings = 0;
    QString SYearStr;
    QString LanguageString;
    QString DefinedLanguage;
    QString AnserString;
    QString LanguageFile;
    std::int32_t Version = 0;
    QString ObFilter;
    QString ObDialogTitle;
    QString ObFilter1;
    QString ObFilter2;
    QString ObFilter3;

    // The settings object (not owned); without one, the presentation is 0 and the currency empty.
    void setParent(const LanguageParent* parent) { parent_ = parent; }
    const LanguageParent* Parent() const { return parent_; }

    LanguageEnvironment& environment() const { return *env_; }

    // Text n as the user interface shows it (text numbers, currency texts, the user's words applied).
    QString Strings(int n) const override;
    QString Strings(int n, int /*unused*/) const { return Strings(n); }
    // Stores a text as entry n (-1..9999); another number stores nothing.
    void setStrings(int n, const QString& text);
    // Start-up text n (-1..100), the user's words applied; an empty text outside that range.
    QString LStrings(int n, int /*unused*/ = 0) const;

    // The start-up texts as a text table (for readers that ask before a language file is loaded).
    const Texts& startupTexts() const { return startupView_; }

    // Entry n of the table as loaded, without any of the lookup rules; empty outside -1..9999.
    QString tableText(int n) const;

    // Fills the table from a language file of the language folder. When the named file is missing the
    // first *.cod file of the folder is read and its name is written back into fileName.
    // 2 when a file was opened, 0 when none could be. A damaged line (a number that is no text number,
    // reversed or unknown reference marks) is skipped and the rest read; DamagedLines() then names it.
    int SetLanguage(QString& fileName);
    // The lines (counted from 1) that the last SetLanguage skipped as damaged, and the file it read.
    const std::vector<int>& DamagedLines() const { return damagedLines_; }
    // The user's names file when the last SetLanguage found it damaged (the words before the damage
    // were taken), else empty.
    QString DamagedNamesFile() const { return damagedNamesFile_; }
    QString LoadedFile() const { return loadedFile_; }

    // DefinedLanguage from the user's locale, then the start-up texts for the given language name.
    void Initialize(const QString& name, const QLocale& locale = QLocale::system());
    // The start-up texts (and the year word) of a language: Swedish, Estonian, else English.
    bool SetInitLanguage(const QString& name);
    // The start-up texts in the language of the file read last (of the name when none was read), the
    // year word kept as the file gave it: the windows that still show start-up texts once the program
    // runs (the file-choice window, the climate file's description) speak the language in force, not
    // the one the program started in.
    void StartTextsFollowLanguage(const QString& name);
    // True for a language name the start-up texts speak (Svenska, Eesti, English, in any letter case);
    // any other name gets the English texts in its place.
    static bool hasStartupTexts(const QString& name);
    // The message of a change of language that found no language file to read. No language file can
    // give it, so it comes from the built-in texts: Swedish for "SVENSKA", English for every other name.
    static QString MissingLanguageFileMessage(const QString& languageName, const QString& fileName);

    // The two settings-file lines of the language choice: "ProgramSettings:" with the description, then
    // "DefinedLanguage:" with the language name. Direction 1 writes, 2 reads; the status of the typed
    // value file (1 done, 6 or 7 when the file ended early).
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description);

    // The language name of a locale as the program compares it: in the language itself or in English,
    // without a country part ("English", "Svenska", "Deutsch").
    static QString localeLanguageName(const QLocale& locale);
    // A locale's display text cut before " (" (the country part).
    static QString withoutCountryPart(const QString& text);
    // The language file of a language name: svenska.cod, english.cod, deutsch.cod, else the name + ".cod".
    static QString languageFileName(const QString& name);

private:
    class StartupView : public Texts {
    public:
        explicit StartupView(const Language& language) : language_(language) {}
        QString Strings(int n) const override { return language_.LStrings(n); }
    private:
        const Language& language_;
    };

    QString& entry(int n) { return texts_[static_cast<std::size_t>(n - FirstText)]; }
    const QString& entry(int n) const { return texts_[static_cast<std::size_t>(n - FirstText)]; }
    QString numberMark(int n) const;
    QString applyUserWords(int n, const QString& text) const;
    void readFile(const QByteArray& bytes);
    void readLine(const QString& line);
    void expandReferences();

    std::unique_ptr<LanguageEnvironment> ownEnvironment_;
    LanguageEnvironment* env_;
    const LanguageParent* parent_ = nullptr;
    std::vector<QString> texts_;                                   // -1..9999
    std::array<QString, LastStartText - FirstStartText + 1> startTexts_;  // -1..100
    StartupView startupView_{*this};
    std::vector<int> damagedLines_;
    QString loadedFile_;
    QString damagedNamesFile_;
};

}  // namespace kr7
