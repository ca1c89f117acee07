/*
 * Replaces words in the program's texts with words the user has chosen, keeping the capitals of
 * the text. SetData builds the list from the standard categories and the chosen language, then
 * lays the user's names file over it; Benämning afterwards searches that list by text number or by
 * word. The list holds the categories first and the free pairs after them, and both the search and
 * the two file formats rely on this order. The text file stores the words to replace as well,
 * while the binary form leaves them out and so depends on a list already filled by SetData.
 */
#include "core/settings/benamningar.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/binary_file.h"
#include "core/files/safe_write.h"
#include "core/settings/language.h"
#include "core/numbers/num_value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kr7 {

namespace {

// The row number is also the index of the entry in the list. The text number fetches the word to
// replace from the language, and the first word becomes the initial replacement. Some numbers
// recur, such as 2872 on three rows; a search by number stops at the first of them.
const BenämningarClass::Category StandardCategories[BenämningarClass::Categories] = {
    {u"Fasader", 440, u"Fasader", 0},
    {u"Fönster", 444, u"Fönster", 0},
    {u"Tak", 442, u"Tak", 0},
    {u"Platta mot mark", 441, u"Platta mot mark", 0},
    {u"Portar", 439, u"Portar", 0},
    {u"Köldbryggor", 3604, u"Köldbryggor", 0},
    {u"Radiator", 2892, u"Radiator", 1},
    {u"Värmebatt", 2889, u"Värmebatt", 1},
    {u"Solfångarvärme", 2539, u"Solfångarvärme", 1},
    {u"Totalt", 2872, u"Totalt", 1},
    {u"Återvinning", 2891, u"Återvinning", 1},
    {u"Kylmaskin luftkyla", 7420, u"Kylmaskiner", 2},
    {u"Kylmaskin vattenkrets", 7419, u"Kylmaskiner", 2},
    {u"Belysning", 879, u"Belysning", 2},
    {u"Maskiner", 881, u"Maskiner", 2},
    {u"Fläktar", 1476, u"Fläktar", 2},
    {u"Extra elförbrukare", 7424, u"Extra", 2},
    {u"Solceller", 2538, u"Lokal elproduktion", 2},
    {u"Totalt", 2872, u"Totalt", 2},
    {u"Vattenkrets", 2883, u"Vattenkrets", 3},
    {u"Kylbatt", 2890, u"Kylbatt", 3},
    {u"Totalt", 2872, u"Totalt", 3},
    {u"Återvinning", 2891, u"Återvinning", 3},
    {u"Person", 880, u"Person", 4},
    {u"Solinstrålning", 1014, u"Solinstrålning", 4},
    {u"Fjärrkyla", 7417, u"Total Fjärrkyla", 5},
    {u"Tappvarmvatten", 818, u"Tappvarmv", 1},
};

// Blanks at both ends let one pattern with surrounding blanks find a whole word at the start, in
// the middle or at the end of a text. Callers store the padded result, so the extra blanks pile up
// until Benämning trims them.
QString spaced(const QString& x)
{
    return QLatin1Char(' ') + x + QLatin1Char(' ');
}

// Only blanks are cut, not tabs or line breaks.
QString trimBlanks(const QString& text)
{
    // A text of blanks only moves the start up to the end, and the result is empty.
    int from = 0;
    int to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// Rule 5 and 6: a compound of the word with "effekt" or "värme".
bool compoundRule(QString& tl, const QString& o, const QString& m, const QString& suffix)
{
    // Only the whole compound counts: for "radiator" and "effekt" the text must hold
    // "radiatoreffekt" as a word of its own.
    const QString pattern = QLatin1Char(' ') + o + suffix + QLatin1Char(' ');
    if (!spaced(tl).contains(pattern))
        return false;
    QString r;
    // Three forms keep the suffix from being doubled. A replacement equal to the compound itself
    // gives the hyphenated form of the old word; one that already ends in the suffix stands alone,
    // so "radiatorvärme" with "elementvärme" gives "elementvärme"; any other gets the suffix
    // added, so "radiatoreffekt" with "element" gives "elementeffekt".
    if (m == o + suffix)
        r = QLatin1Char(' ') + o + QLatin1Char('-') + suffix + QLatin1Char(' ');
    else if (m.endsWith(suffix))
        r = spaced(m);
    else
        r = QLatin1Char(' ') + m + suffix + QLatin1Char(' ');
    tl = spaced(tl).replace(pattern, r);
    return true;
}

}  // namespace

// Number fields not in use hold NoNumber, so n has to be a real text number: NoNumber itself would
// match an entry with an unused field.
bool BenämningClass::hasNumber(int n) const
{
    return n == NrInList || n == NrInList_Ext_1 || n == NrInList_Ext_2 || n == NrInList_Ext_3 ||
           n == NrInList_Ext_4 || n == NrInList_Ext_5;
}

// The reference points into the constant table and stays valid for the whole run.
const BenämningarClass::Category& BenämningarClass::standardCategory(int index)
{
    if (index < 0 || index >= Categories)
        throw SubscriptError(QStringLiteral("category %1").arg(index));
    return StandardCategories[index];
}

BenämningarClass::BenämningarClass() = default;

// Writable access for the setters and LoadBinFile. As long as the list is empty, every index
// throws.
BenämningClass& BenämningarClass::at(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        throw SubscriptError(QStringLiteral("Benämning %1").arg(index));
    return entries_[static_cast<std::size_t>(index)];
}

const BenämningClass& BenämningarClass::entryAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        throw SubscriptError(QStringLiteral("Benämning %1").arg(index));
    return entries_[static_cast<std::size_t>(index)];
}

std::int16_t BenämningarClass::Benämning_ChangeAll(int index) const
{
    return entryAt(index).RenameAllWords ? 1 : 0;
}

void BenämningarClass::setBenämning_ChangeAll(int index, std::int16_t value)
{
    // Only the value 1 turns the replacement on; any other, -1 included, turns it off.
    at(index).RenameAllWords = value == 1;
}

QString BenämningarClass::Benämning_Mitt_Nr(int index) const
{
    return entryAt(index).MittNamn;
}

void BenämningarClass::setBenämning_Mitt_Nr(int index, const QString& word)
{
    at(index).MittNamn = word;
}

QString BenämningarClass::Benämning_Org_Nr(int index) const
{
    return entryAt(index).OrtginalNamn;
}

void BenämningarClass::setBenämning_Org_Nr(int index, const QString& word)
{
    at(index).OrtginalNamn = word;
}

// The entries are tried in list order and the first that applies decides alone, so a text never
// gets the words of two entries. Within an entry the number comes first, then the whole text, then
// words inside the text. If no entry applies, the text comes back untouched, with its own capitals
// and blanks.
QString BenämningarClass::Benämning(int n, const QString& text) const
{
    // The test for an empty text must come first, since at(0) needs a character. A digit or sign
    // counts as a capital, because toUpper leaves it unchanged.
    const bool firstCapital = text.isEmpty() || text.at(0) == text.at(0).toUpper();
    const bool allCapitals = text == text.toUpper();
    QString tl = text.toLower();
    QString base;
    bool decided = false;

    // Limited by the real list size too: an empty list gives -1, the loop does not run and the
    // text is returned as it came.
    const int last = std::min<int>(categoryCount_ + FreePairs, static_cast<int>(entries_.size())) - 1;
    for (int i = 0; i <= last && !decided; ++i) {
        const BenämningClass& e = entries_[static_cast<std::size_t>(i)];
        const QString o = e.OrtginalNamn.toLower();
        const QString m = e.MittNamn.toLower();
        // A number match holds even when RenameAllWords is off, because that flag governs only the
        // search by word below.
        if (e.hasNumber(n)) {
            base = m;
            decided = true;
            break;
        }
        if (o == m || !e.RenameAllWords)
            continue;
        // An entry without a language word has nothing to replace (an empty word would match every
        // empty text and every double blank).
        if (o.isEmpty())
            continue;
        if (o == tl) {
            base = m;
            decided = true;
            break;
        }
        // Words inside a text are replaced only if the new word is shorter than the whole text.
        // With "tak" to "yttertak", "tak norr" has 8 characters, as many as the new word, and is
        // passed over.
        if (m.size() >= tl.size())
            continue;

        // The rules below run one after another on the same text, each on the result of the one
        // before, so a text holding both the plain word and a compound of it gets both changed.
        bool used = false;
        // The word standing alone: with "radiator" to "element", "radiator norr" becomes "element
        // norr".
        if (spaced(tl).contains(spaced(o))) {
            tl = spaced(tl).replace(spaced(o), spaced(m));
            used = true;
        }
        {
            const QString pattern = QLatin1Char(' ') + o + QLatin1Char('-');
            // The word as the first part of a hyphenated one; the hyphen is put back after the new
            // word.
            if ((QLatin1Char(' ') + tl).contains(pattern)) {
                tl = spaced(tl).replace(pattern, QLatin1Char(' ') + m + QLatin1Char('-'));
                used = true;
            }
        }
        {
            const QString pattern = QLatin1Char('-') + o + QLatin1Char(' ');
            if (spaced(tl).contains(pattern)) {
                tl = spaced(tl).replace(pattern, QLatin1Char('-') + m + QLatin1Char(' '));
                used = true;
            }
        }
        {
            // The plural in "er" is replaced by the new word without an ending: "radiatorer norr"
            // becomes "element norr".
            const QString pattern = QLatin1Char(' ') + o + QStringLiteral("er ");
            if (spaced(tl).contains(pattern)) {
                tl = spaced(tl).replace(pattern, spaced(m));
                used = true;
            }
        }
        if (compoundRule(tl, o, m, QStringLiteral("effekt")))
            used = true;
        if (compoundRule(tl, o, m, QStringLiteral("värme")))
            used = true;
        if (used) {
            base = tl;
            decided = true;
        }
    }
    if (!decided)
        return text;

    // The rules leave padding around the text, which would otherwise put a blank in first place
    // and defeat the capital set below.
    base = trimBlanks(base);
    // All capitals must be tested before the first capital, since such a text passes both tests:
    // "RADIATOR" gives "ELEMENT". With only the first letter large, the rest is made small, so
    // "Radiator Norr" gives "Element norr".
    if (allCapitals)
        return base.toUpper();
    if (firstCapital)
        return base.left(1).toUpper() + base.mid(1).toLower();
    return base.toLower();
}

// Fills the numbers and both words of one entry and leaves RenameAllWords as it was. The index
// must lie in the list, otherwise at throws.
void BenämningarClass::Set_StdName(int index, const QString& word, std::int32_t number, std::int32_t ext1,
                                    std::int32_t ext2, std::int32_t ext3, std::int32_t ext4, std::int32_t ext5,
                                    const Language& language)
{
    BenämningClass& e = at(index);
    e.NrInList = number;
    e.NrInList_Ext_1 = ext1;
    e.NrInList_Ext_2 = ext2;
    e.NrInList_Ext_3 = ext3;
    e.NrInList_Ext_4 = ext4;
    e.NrInList_Ext_5 = ext5;
    // The language's own word, not the word the replacement would make of it.
    e.OrtginalNamn = language.tableText(number);
    e.MittNamn = word;
}

// Starts the list afresh, so changes not saved to the names file are lost. The language words have
// to be in place before the file is read, because LoadTextFile finds a category by its
// OrtginalNamn.
void BenämningarClass::SetData(const Language& language)
{
    categoryCount_ = Categories;
    entries_.assign(Entries, BenämningClass{});
    for (int i = 0; i < Categories; ++i) {
        const Category& c = StandardCategories[i];
        Set_StdName(i, QString::fromUtf16(c.word), c.textNumber, BenämningClass::NoNumber, BenämningClass::NoNumber,
                    BenämningClass::NoNumber, BenämningClass::NoNumber, BenämningClass::NoNumber, language);
    }
    QFile file(namesFilePath());
    // Without a readable file the standard words stand and the free pairs stay at their defaults.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    LoadTextFile(file);
}

// Saving and loading both ask here, so they meet at the same file. A path set in namesFile_ goes
// before the system folders.
QString BenämningarClass::namesFilePath() const
{
    if (!namesFile_.isEmpty())
        return namesFile_;
    // The per-user data folder that the system names (APPDATA), where one is set.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return QDir(appData).filePath(QStringLiteral("KR7/CustomNames.txt"));
    // Else the user's own data folder, where the program keeps everything else it writes for the user.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("CustomNames.txt"));
}

// Each entry becomes one line: its word to replace in angle brackets, six numbers, the new word
// and the flag, each followed by a semicolon, then the end mark. The return value is that of the
// write.
bool BenämningarClass::SaveTextFile(QString* error) const
{
    const QString path = namesFilePath();
    // The folder may not exist before the first save; an existing one is left as it is.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString body;
    const QString end = QStringLiteral("</>\r\n");
    body += QStringLiteral("<FileVersion>1:0:0") + end;
    // The count covers the categories only, although the free pairs follow as well. LoadTextFile
    // compares it with Categories to tell whether the later lines are free pairs, and it must
    // stand before the entries, as no entry is matched while the count is 0.
    body += QStringLiteral("<NrOfData>%1").arg(Categories) + end;
    body += QStringLiteral("<UseThis>") + BoolToStr(UseThis) + end;
    for (int i = 0; i < Entries; ++i) {
        // A list shorter than Entries is filled up with default entries, so the number of lines
        // and the place of each stay fixed.
        const BenämningClass e = i < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(i)]
                                                                       : BenämningClass{};
        body += QLatin1Char('<') + e.OrtginalNamn + QLatin1Char('>');
        for (std::int32_t n : {e.NrInList, e.NrInList_Ext_1, e.NrInList_Ext_2, e.NrInList_Ext_3, e.NrInList_Ext_4,
                               e.NrInList_Ext_5})
            body += QString::number(n) + QLatin1Char(';');
        body += e.MittNamn + QLatin1Char(';') + BoolToStr(e.RenameAllWords) + QLatin1Char(';') + end;
    }
    return WriteFileSafely(path, toAnsi(body), error);
}

void BenämningarClass::LoadTextFile(QIODevice& file)
{
    QString all = fromAnsi(file.readAll());
    // The pair goes first: replacing single returns before it would turn each line end into two
    // and leave blank lines, which throw below for want of a ">".
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = all.split(QLatin1Char('\n'));
    // The last line end leaves one empty item after the split, which would throw for the same
    // reason.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    int matchCount = 0;
    int entryLine = 0;
    for (QString line : lines) {
        // The end mark must go before the single "<", or its "/>" would remain and split again.
        // "<FileVersion>1:0:0</>" thus becomes "FileVersion>1:0:0", that is, a tag and a value.
        line.remove(QStringLiteral("</>"));
        line.remove(QLatin1Char('<'));
        const QStringList parts = line.split(QLatin1Char('>'));
        if (parts.size() < 2)
            throw SubscriptError(QStringLiteral("names file line without '>'"));
        const QString& tag = parts[0];
        const QString& value = parts[1];
        if (tag == QLatin1String("FileVersion")) {
            FileVersion = value;
        } else if (tag == QLatin1String("NrOfData")) {
            matchCount = CInt(Val(value));
        } else if (tag == QLatin1String("UseThis")) {
            UseThis = StrToBool(value);
        } else {
            const QStringList fields = value.split(QLatin1Char(';'));
            BenämningClass* target = nullptr;
            // Keeps a count from the file from reaching past the list.
            const int limit = std::min<int>(matchCount, static_cast<int>(entries_.size()));
            for (int i = 0; i < limit; ++i) {
                if (entries_[static_cast<std::size_t>(i)].OrtginalNamn == tag) {
                    target = &entries_[static_cast<std::size_t>(i)];
                    break;
                }
            }
            // The free pairs follow the categories in the file and carry their own words to replace;
            // they are taken back by their place, so that they last from one run to the next.
            const bool freePair = !target && matchCount == Categories && entryLine >= Categories &&
                                  entryLine < Entries && entryLine < static_cast<int>(entries_.size());
            if (freePair)
                target = &entries_[static_cast<std::size_t>(entryLine)];
            // Counts skipped entries too, but not the three header lines, so that the number stays
            // equal to the entry's place in the list.
            ++entryLine;
            if (!target)
                continue;
            // Six numbers, the word and the flag make eight fields; the closing semicolon adds an
            // empty ninth. The test comes before the first assignment, so a short line changes
            // nothing in its entry, while entries from earlier lines stay changed.
            if (fields.size() < 8)
                throw SubscriptError(QStringLiteral("names file entry with fewer than eight fields"));
            target->NrInList = CLng(Val(fields[0]));
            target->NrInList_Ext_1 = CLng(Val(fields[1]));
            target->NrInList_Ext_2 = CLng(Val(fields[2]));
            target->NrInList_Ext_3 = CLng(Val(fields[3]));
            target->NrInList_Ext_4 = CLng(Val(fields[4]));
            target->NrInList_Ext_5 = CLng(Val(fields[5]));
            target->MittNamn = fields[6];
            target->RenameAllWords = StrToBool(fields[7]);
            // A category was found by this very word and has it already; a free pair gets it only
            // from the file.
            if (freePair)
                target->OrtginalNamn = tag;
        }
    }
}

// LoadBinFile reads the fields in exactly this order, so a change here needs the same change
// there. OrtginalNamn is not written.
void BenämningarClass::SaveBinFile(BinaryFile& file) const
{
    file.writeString(QStringLiteral("1:0:0"));
    file.writeInteger(static_cast<std::int16_t>(Entries));
    file.writeBoolean(UseThis);
    for (int i = 0; i < Entries; ++i) {
        const BenämningClass e = i < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(i)]
                                                                       : BenämningClass{};
        file.writeLong(e.NrInList);
        file.writeLong(e.NrInList_Ext_1);
        file.writeLong(e.NrInList_Ext_2);
        file.writeLong(e.NrInList_Ext_3);
        file.writeLong(e.NrInList_Ext_4);
        file.writeLong(e.NrInList_Ext_5);
        file.writeString(e.MittNamn);
        file.writeBoolean(e.RenameAllWords);
    }
}

void BenämningarClass::LoadBinFile(BinaryFile& file)
{
    // Gives the records somewhere to go when SetData has not run, since at throws on an empty
    // list. Such entries have no word to replace until one is set.
    if (entries_.empty())
        entries_.assign(Entries, BenämningClass{});
    FileVersion = file.readString();
    const int count = file.readInteger();
    UseThis = file.readBoolean();
    // The count comes from the file. If it is larger than the list, at throws at the first index
    // outside, and the records before it have already been taken over.
    for (int i = 0; i < count; ++i) {
        BenämningClass& e = at(i);
        // Read the whole record before it replaces the entry.
        BenämningClass r = e;
        // The record began as a copy of the entry, so OrtginalNamn, which the file does not hold,
        // survives the assignment at the end.
        r.NrInList = file.readLong();
        r.NrInList_Ext_1 = file.readLong();
        r.NrInList_Ext_2 = file.readLong();
        r.NrInList_Ext_3 = file.readLong();
        r.NrInList_Ext_4 = file.readLong();
        r.NrInList_Ext_5 = file.readLong();
        r.MittNamn = file.readString();
        r.RenameAllWords = file.readBoolean();
        e = r;
    }
}

}  // namespace kr7
