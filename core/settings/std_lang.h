// Per-window language text files: a second translation service that looks a text up by its English
// wording in a file of one window and one language ("<window>_<language>.txt" in the language folder),
// falling back to the shared file "Standard_<language>.txt". Lines hold "<key>text</>"; keys are the
// English window texts in small letters. Texts found nowhere are logged to "NotSetText.txt".
//
// The windows are walked by the window layer; this class gets their texts as WindowRows.
#pragma once

#include "core/files/data_folders.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kr7 {

class Prompt;
class Texts;

// What the service reads of the settings.
class StdLangSettings {
public:
    virtual ~StdLangSettings() = default;
    // The language folder (Dir of the folder table's Language entry).
    virtual QString languageFolder() const = 0;
    // The chosen language name (the Language object's DefinedLanguage); the service turns "swedish" into
    // "svenska" there.
    virtual QString& definedLanguage() = 0;
    // The currency name that replaces "#(currency)#".
    virtual QString currencyName() const = 0;
    // The user's own folder of the service: the log of texts found nowhere and the window files the
    // tool writes go there, since the installed language folder is only read. A window file there is
    // read before the installed one.
    virtual QString userFolder() const = 0;
};

// The texts of one window, in the rows of its language file: row 1 the window (name and caption), then
// one row per control text in the window's control order.
struct WindowRows {
    QString name;
    QString caption;
    QStringList rows;
};

class StdLang_Class {
public:
    static constexpr int WindowSlots = 255;
    static constexpr int MaxRows = 32767;

    // Empties the table and deletes the log of the user's folder (Reset). `texts` gives the messages.
    StdLang_Class(StdLangSettings& settings, const Texts& texts, Prompt& prompt);

    // The text of a key in the window's file (empty window name: the shared file), else in the shared
    // file, else the key itself. gauge: a Swedish text to use for a key found nowhere; modeToWork "CASE"
    // keeps the stored case.
    QString S(const QString& key, const QString& menu = {}, const QString& gauge = {}, const QString& modeToWork = {});
    QString S_FirstLarge(const QString& key, const QString& menu = {}, const QString& gauge = {},
                         const QString& modeToWork = {}, const QString& upperWord = {});
    // S_FirstLarge of a text that a window shows, as SetForm looks its controls up: the window's texts
    // are in the language chosen, so a Swedish word in them is no fault of the caller.
    QString WindowText(const QString& text, const QString& menu, const QString& modeToWork = {},
                       const QString& upperWord = {});
    QString S_FirstLarge_Adv(const QString& key, const QString& menu = {}, const QString& gauge = {});
    QString S_AllLarge(const QString& key, const QString& menu = {}, const QString& gauge = {});
    QString S_AllSmall(const QString& key, const QString& menu = {}, const QString& gauge = {});

    void Reset();
    // Adds a line as the next row of the slot in use.
    void set_str_of_line(const QString& line);
    // Reads a window's file into a free slot (the shared file into slot 0) and gives the slot.
    void ReadLangFile(const QString& menu, std::int16_t& actualMenu);

    // The tool's operations on a window: 0 create its file, 1 take the keys from the window's texts,
    // 2 take the texts from the window's texts, 3 convert its Swedish file to English, 4 convert the
    // shared Swedish file to English.
    void CreateFile(const WindowRows& window, std::int16_t index);
    // One pair line: index 2 keeps the stored key and takes the window's text; any other index makes
    // the window's text the key and keeps the stored text.
    static QString PrintF(std::int16_t index, const QString& textLine, const QString& strCode, const QString& str);

    // Writes the window's file without repeated rows (same key and text) to the file's path + "1".
    // False when the window has no file in the current language.
    bool DeleteSameRows(const QString& windowName);

    // The pair of a line: false when the line holds none.
    static bool pairOf(const QString& line, QString* key, QString* text);
    // The window's file to read in the current language: the user's copy, else the installed one
    // (the installed path when there is neither).
    QString fileOf(const QString& windowName);
    // The window has a file of its own in the current language (the user's or the installed one).
    bool hasWindowFile(const QString& windowName);
    // Where the tool writes the window's file: in the user's folder.
    QString userFileOf(const QString& windowName);
    QString logFile() const;

private:
    struct Slot {
        QString MenuName;
        bool MenuLoaded = false;
        std::vector<QString> KeyText;
        std::vector<QString> LangText;
        int RowCount() const { return static_cast<int>(KeyText.size()); }
        void clear() { *this = Slot{}; }
    };

    // S; guardSwedish: a key with a Swedish word is the caller's fault (told, empty text).
    QString lookup(const QString& key, const QString& menu, const QString& gauge, const QString& modeToWork,
                   bool guardSwedish);
    static QString firstLarge(const QString& t, const QString& upperWord);
    QString& languageName();
    DataFolders folders() const;
    Slot& slot(int index);
    void appendLog(const QString& line);
    static QStringList readLines(const QString& path);
    bool writeLines(const QString& path, const QStringList& lines);
    void readIntoScratch(const QString& path);

    StdLangSettings& settings_;
    const Texts& texts_;
    Prompt& prompt_;
    std::array<Slot, WindowSlots + 1> slots_;
    Slot scratch_;
    std::int16_t ActualMenu = 0;
    QString LastMenu;
    bool toScratch_ = false;
};

}  // namespace kr7
