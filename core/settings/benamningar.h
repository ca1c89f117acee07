// The user's own words for the result categories. While they are switched on (UseThis), every numbered
// text of the language lookup passes through Benämning, which puts the user's words in place of the
// language's words. The list is rebuilt for each language that loads and takes the user's words back
// from the per-user names file CustomNames.txt; a project file carries its own copy of the list.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

namespace kr7 {

class BinaryFile;
class Language;

// One word pair.
class BenämningClass {
public:
    static constexpr std::int32_t NoNumber = -9999;

    bool RenameAllWords = true;   // replace the word wherever it stands, not only in its own texts
    QString OrtginalNamn;         // the language's word
    QString MittNamn;             // the user's word
    std::int32_t NrInList = NoNumber;
    std::int32_t NrInList_Ext_1 = NoNumber;
    std::int32_t NrInList_Ext_2 = NoNumber;
    std::int32_t NrInList_Ext_3 = NoNumber;
    std::int32_t NrInList_Ext_4 = NoNumber;
    std::int32_t NrInList_Ext_5 = NoNumber;

    bool hasNumber(int n) const;
};

class BenämningarClass {
public:
    static constexpr int Categories = 27;
    static constexpr int FreePairs = 8;
    static constexpr int Entries = Categories + FreePairs;   // 35, indexes 0..34

    // A standard category: its word, its language text and its row label in the window.
    struct Category {
        const char16_t* word;
        std::int32_t textNumber;
        const char16_t* rowLabel;
        int tab;
    };
    static const Category& standardCategory(int index);

    BenämningarClass();

    QString Version;
    QString FileVersion;
    bool UseThis = false;

    std::int16_t AntalBenämningar() const { return categoryCount_; }

    // The members taking an entry index accept 0..34 and raise SubscriptError otherwise (also before
    // SetData has made the entries).
    std::int16_t Benämning_ChangeAll(int index) const;
    void setBenämning_ChangeAll(int index, std::int16_t value);
    QString Benämning_Mitt_Nr(int index) const;
    void setBenämning_Mitt_Nr(int index, const QString& word);
    QString Benämning_Org_Nr(int index) const;
    void setBenämning_Org_Nr(int index, const QString& word);

    // Text n with the user's words put in; the text unchanged when no entry decides it.
    QString Benämning(int n, const QString& text) const;

    // Rebuilds the 35 entries: the standard words with the language words of the loaded texts (read
    // past the replacement), then the user's words of the names file when it exists.
    void SetData(const Language& language);
    void Set_StdName(int index, const QString& word, std::int32_t number, std::int32_t ext1, std::int32_t ext2,
                     std::int32_t ext3, std::int32_t ext4, std::int32_t ext5, const Language& language);

    // The per-user names file: $APPDATA/KR7/CustomNames.txt, or the user's data folder
    // (~/.local/share/KR7/CustomNames.txt) where APPDATA is not set.
    QString namesFilePath() const;
    void setNamesFilePath(const QString& path) { namesFile_ = path; }

    // Writes the names file whole (its folder is made when missing); false with a reason when it
    // cannot be written, the old file then unchanged.
    bool SaveTextFile(QString* error = nullptr) const;
    // Reads a names file to its end. A line without ">" or a matched entry line with fewer than eight
    // fields raises SubscriptError; the lines before it stay applied.
    void LoadTextFile(QIODevice& file);

    // The block of the project file at the current position.
    void SaveBinFile(BinaryFile& file) const;
    void LoadBinFile(BinaryFile& file);

    static QString BoolToStr(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
    static bool StrToBool(const QString& text) { return text == QLatin1String("1"); }

    const BenämningClass& entryAt(int index) const;

private:
    BenämningClass& at(int index);

    std::vector<BenämningClass> entries_;
    std::int16_t categoryCount_ = 0;
    QString namesFile_;
};

}  // namespace kr7
