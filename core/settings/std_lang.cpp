/*
 * Finds the text for a key in per-window language files, and creates or rewrites those files for
 * the tool. A lookup lowers the key, finds or loads the window's slot, scans its rows in order and
 * falls back to slot 0, the shared file, before it settles for the key itself. Lines are split by
 * pairOf and stored by set_str_of_line, which the tool operations point at a scratch slot so that
 * loaded texts stay untouched. A loaded slot is kept until Reset, even when its file or the
 * language changes in between.
 */
#include "core/settings/std_lang.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr7 {

namespace {

// Language texts of the messages.
constexpr int TextNotWritten = 8904;
constexpr int TextNoFile = 9204;
constexpr int TextOverwriteQuestion = 9202;
// Also the title of the message that a file is missing.
constexpr int TextOverwritingTitle = 9203;

// Characters outside this list, such as digits and signs, do not count as letters in letterCount.
const QString Letters = QStringLiteral("qwertyuiopåasdfghjklöäzxcvbnm");

bool hasCapital(const QString& text)
{
    for (QChar c : text) {
        if (c != c.toLower())
            return true;
    }
    return false;
}

// lookup logs a missing key only from two letters up, so a key like "%", which gives 0, leaves no
// log row.
int letterCount(const QString& text)
{
    int n = 0;
    for (QChar c : text) {
        if (Letters.contains(c.toLower()))
            ++n;
    }
    return n;
}

QString firstUpperRestLower(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1).toLower();
}

}  // namespace

StdLang_Class::StdLang_Class(StdLangSettings& settings, const Texts& texts, Prompt& prompt)
    : settings_(settings), texts_(texts), prompt_(prompt)
{
    Reset();
}

// Returns a reference into the settings, so the rewritten name stays there. The comparison is
// exact: only "swedish" in small letters is changed.
QString& StdLang_Class::languageName()
{
    QString& name = settings_.definedLanguage();
    if (name == QLatin1String("swedish"))
        name = QStringLiteral("svenska");
    return name;
}

// Built anew on each call, so folders changed in the settings count from the next file access.
DataFolders StdLang_Class::folders() const
{
    return DataFolders{settings_.languageFolder(), settings_.userFolder()};
}

// A path comes back even when neither folder has the file, so callers test for the file
// themselves.
QString StdLang_Class::fileOf(const QString& windowName)
{
    const QString name = windowName + QLatin1Char('_') + languageName() + QStringLiteral(".txt");
    const QString found = folders().readable(name);
    return found.isEmpty() ? QDir(settings_.languageFolder()).filePath(name) : found;
}

// Without the test for an empty name, fileOf would look for a file named only "_" and the
// language.
bool StdLang_Class::hasWindowFile(const QString& windowName)
{
    return !windowName.isEmpty() && QFileInfo(fileOf(windowName)).isFile();
}

QString StdLang_Class::userFileOf(const QString& windowName)
{
    return folders().writable(windowName + QLatin1Char('_') + languageName() + QStringLiteral(".txt"));
}

QString StdLang_Class::logFile() const
{
    return QDir(settings_.userFolder()).filePath(QStringLiteral("NotSetText.txt"));
}

// The index must lie in 0..WindowSlots, as the array access checks no range. Slot 0 holds the
// shared file, the others one window each.
StdLang_Class::Slot& StdLang_Class::slot(int index)
{
    return slots_[static_cast<std::size_t>(index)];
}

// Clearing slot 0 also clears its MenuLoaded, so the next lookup that needs the shared file reads
// it again.
void StdLang_Class::Reset()
{
    for (Slot& s : slots_)
        s.clear();
    slots_[0].MenuName = QStringLiteral("Standard");
    ActualMenu = 0;
    LastMenu.clear();
    if (QFileInfo::exists(logFile()))
        QFile::remove(logFile());
}

// The first "<", the first ">" and the first "</>" must follow in this order. "<ok>Ok > klar</>"
// gives 0, 3 and 13, so the key is "ok" and the text the 9 characters "Ok > klar". Whatever
// follows "</>" is ignored. On false, key and text are left as they were.
bool StdLang_Class::pairOf(const QString& line, QString* key, QString* text)
{
    const int a = line.indexOf(QLatin1Char('<'));
    const int b = line.indexOf(QLatin1Char('>'));
    const int c = line.indexOf(QLatin1String("</>"));
    if (a < 0 || b <= a || c <= b)
        return false;
    if (key)
        *key = line.mid(a + 1, b - a - 1);
    if (text)
        *text = line.mid(b + 1, c - b - 1);
    return true;
}

// A line without a pair still takes a row, with empty key and text. CreateFile depends on this,
// since it matches stored rows to the window's texts by position. Lines beyond MaxRows are
// dropped.
void StdLang_Class::set_str_of_line(const QString& line)
{
    Slot& s = toScratch_ ? scratch_ : slot(ActualMenu);
    if (s.RowCount() >= MaxRows)
        return;
    QString key;
    QString text;
    pairOf(line, &key, &text);
    s.KeyText.push_back(key);
    s.LangText.push_back(text);
}

// A file that cannot be opened gives no lines, just as an empty one does.
QStringList StdLang_Class::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = fromAnsi(file.readAll());
    // The pair CR LF must go first; replacing single CRs first would turn each line end into two
    // and add empty rows.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end after the last line leaves one empty item, which is no row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Tells the user about a failure itself, so callers need no message of their own. An empty path
// counts as a failure.
bool StdLang_Class::writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toAnsi(line) + "\r\n";
    QString error;
    if (path.isEmpty() || !WriteFileSafely(path, bytes, &error)) {
        QString text = texts_.Strings(TextNotWritten).arg(QDir::toNativeSeparators(path));
        if (!error.isEmpty())
            text += QLatin1Char('\n') + error;
        prompt_.inform(text, Icon::Exclamation);
        return false;
    }
    return true;
}

// actualMenu is set only when a file is read. Without a file or a free slot it keeps the caller's
// value, and lookup recognises that by its starting value -1.
void StdLang_Class::ReadLangFile(const QString& menu, std::int16_t& actualMenu)
{
    const QString path = fileOf(menu.isEmpty() ? QStringLiteral("Standard") : menu);
    if (!QFileInfo(path).isFile())
        return;
    int index = 0;
    if (!menu.isEmpty() && menu != QLatin1String("Standard")) {
        // The first slot that no window holds yet (a window without a file keeps its slot too).
        index = -1;
        for (int i = 1; i <= WindowSlots; ++i) {
            if (slot(i).MenuName.isEmpty() && slot(i).RowCount() == 0) {
                index = i;
                break;
            }
        }
        if (index < 0)
            return;
        slot(index).MenuName = menu;
    }
    // set_str_of_line appends to slot(ActualMenu), so this has to be set before the lines are
    // read.
    ActualMenu = static_cast<std::int16_t>(index);
    actualMenu = ActualMenu;
    toScratch_ = false;
    for (const QString& line : readLines(path))
        set_str_of_line(line);
    // Not reached without a file: while the shared file is missing the flag stays false, and each
    // lookup that needs it looks again.
    slot(index).MenuLoaded = true;
}

// Creates the folder on demand. If the log cannot be opened the row is lost without a message, and
// the lookup still gives its text.
void StdLang_Class::appendLog(const QString& line)
{
    QDir().mkpath(settings_.userFolder());
    QFile log(logFile());
    if (log.open(QIODevice::Append))
        log.write(toAnsi(line) + "\r\n");
}

QString StdLang_Class::S(const QString& key, const QString& menu, const QString& gauge, const QString& modeToWork)
{
    return lookup(key, menu, gauge, modeToWork, true);
}

QString StdLang_Class::lookup(const QString& key, const QString& menu, const QString& gauge,
                              const QString& modeToWork, bool guardSwedish)
{
    // A caller that passes the mode where the gauge belongs, or asks for a Swedish word as a key, is
    // a fault of the program: the developer's own notes, in every language.
    if (gauge == QLatin1String("CASE"))
        prompt_.inform(QStringLiteral("error in stlan"));
    if (guardSwedish && key.toLower().contains(QLatin1String("sommar"))) {
        prompt_.inform(QStringLiteral("sommar in stlan"));
        return {};
    }
    // Keys are compared with the "ç" in place, so a row stored under "facade" is not found.
    QString replaced = key;
    replaced.replace(QStringLiteral("Facade"), QStringLiteral("Façade"));
    replaced.replace(QStringLiteral("facade"), QStringLiteral("façade"));
    QString working = replaced;
    // The marker asks for a capital first letter even when the key is in small letters. It is cut
    // from the key here but stays in replaced, so the fallback to the shared file sees it too.
    const QString marker = QStringLiteral("**FCU*");
    const bool marked = working.contains(marker);
    working.remove(marker);
    // Only the key asked for is lowered, not the stored ones: a row stored as "<Power>" is found
    // by neither "Power" nor "power".
    const QString lookupKey = working.toLower();

    int index = 0;
    if (menu.isEmpty()) {
        if (!slot(0).MenuLoaded) {
            std::int16_t unused = 0;
            ReadLangFile(QStringLiteral("Standard"), unused);
        }
    } else {
        index = -1;
        for (int i = 1; i <= WindowSlots; ++i) {
            if (slot(i).MenuName == menu) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            LastMenu = menu;
            std::int16_t got = -1;
            ReadLangFile(menu, got);
            if (got > 0) {
                index = got;
            } else {
                // No file: the window keeps a slot without rows, so it is not looked for again.
                for (int i = 1; i <= WindowSlots; ++i) {
                    if (slot(i).MenuName.isEmpty() && slot(i).RowCount() == 0) {
                        slot(i).MenuName = menu;
                        index = i;
                        break;
                    }
                }
            }
        }
    }

    QString result;
    bool found = false;
    // index is still -1 when all window slots are taken; the shared file then answers alone.
    if (index >= 0) {
        const Slot& s = slot(index);
        // The first matching row wins; later rows with the same key are not reached.
        for (int r = 0; r < s.RowCount(); ++r) {
            if (s.KeyText[static_cast<std::size_t>(r)] == lookupKey) {
                const QString& stored = s.LangText[static_cast<std::size_t>(r)];
                // With "Största EFFEKT" stored, "max power" gives it unchanged, while "Max power"
                // gives "Största effekt" unless the mode is "CASE".
                const bool keep = (!hasCapital(working) && !marked) || modeToWork == QLatin1String("CASE");
                result = keep ? stored : firstUpperRestLower(stored);
                found = true;
                break;
            }
        }
    }
    // Asks the shared file with an empty window name, which also ends the recursion. guardSwedish
    // is passed on so that a window text holding a Swedish word is not refused in this second
    // round.
    if (!found && !menu.isEmpty())
        return lookup(replaced, QString(), QString(), QString(), guardSwedish)
            .replace(QStringLiteral("#(currency)#"), settings_.currencyName());
    if (!found) {
        result = working;
        if (letterCount(working) >= 2) {
            const QString& language = languageName();
            // The gauge replaces the key and its log row is a complete pair, ready for a language
            // file. Without a gauge, the row instead tells which window was last looked for.
            if (!gauge.isEmpty() && language == QLatin1String("Svenska")) {
                result = gauge;
                appendLog(QLatin1Char('<') + working + QLatin1Char('>') + gauge +
                          QStringLiteral("</>   New row to language file  ") + QString(59, QLatin1Char('*')));
            } else if (gauge.isEmpty() && language != QLatin1String("English")) {
                appendLog(QLatin1Char('<') + working + QStringLiteral("> ActualMenu=0 MenuName=") + slot(0).MenuName +
                          QStringLiteral(" LastMenu=") + LastMenu);
            }
        }
    }
    return result.replace(QStringLiteral("#(currency)#"), settings_.currencyName());
}

// Every occurrence of upperWord is raised, inside longer words too: "största effekt" with "effekt"
// gives "Största EFFEKT".
QString StdLang_Class::firstLarge(const QString& t, const QString& upperWord)
{
    if (upperWord.isEmpty())
        return firstUpperRestLower(t);
    QString s = t.toLower();
    s.replace(upperWord.toLower(), upperWord.toUpper());
    return s.left(1).toUpper() + s.mid(1);
}

// The mode is ignored, since firstLarge sets the case anew anyway.
QString StdLang_Class::S_FirstLarge(const QString& key, const QString& menu, const QString& gauge, const QString&,
                                    const QString& upperWord)
{
    return firstLarge(S(key, menu, gauge, QString()), upperWord);
}

QString StdLang_Class::WindowText(const QString& text, const QString& menu, const QString&, const QString& upperWord)
{
    return firstLarge(lookup(text, menu, QString(), QString(), false), upperWord);
}

QString StdLang_Class::S_FirstLarge_Adv(const QString& key, const QString& menu, const QString& gauge)
{
    QString t = firstUpperRestLower(S(key, menu, gauge, QString()));
    const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyzåäö");
    const int length = t.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = t[i];
        if (c != QLatin1Char('.') && c != QLatin1Char('?') && c != QLatin1Char('!') && c != QLatin1Char(':'))
            continue;
        // Looks past spaces, digits and signs to the next small letter. Each mark raises one
        // letter, so several marks in a row raise several: "... abc" becomes "... ABC".
        for (int j = i + 1; j < t.size(); ++j) {
            if (small.contains(t[j])) {
                t[j] = t[j].toUpper();
                break;
            }
        }
    }
    return t;
}

QString StdLang_Class::S_AllLarge(const QString& key, const QString& menu, const QString& gauge)
{
    return S(key, menu, gauge, QString()).toUpper();
}

QString StdLang_Class::S_AllSmall(const QString& key, const QString& menu, const QString& gauge)
{
    return S(key, menu, gauge, QString()).toLower();
}

QString StdLang_Class::PrintF(std::int16_t index, const QString& textLine, const QString& strCode, const QString& str)
{
    if (index == 2)
        return QLatin1Char('<') + strCode.toLower() + QLatin1Char('>') + textLine + QStringLiteral("</>");
    return QLatin1Char('<') + textLine.toLower() + QLatin1Char('>') + str + QStringLiteral("</>");
}

// While toScratch_ is set, set_str_of_line fills scratch_ instead of a slot. It must be cleared
// again afterwards, or later lines would miss their slot.
void StdLang_Class::readIntoScratch(const QString& path)
{
    scratch_.clear();
    toScratch_ = true;
    for (const QString& line : readLines(path))
        set_str_of_line(line);
    toScratch_ = false;
}

// Results go to the user's folder even when the file read is the installed one. An index outside
// 0..4 does nothing.
void StdLang_Class::CreateFile(const WindowRows& window, std::int16_t index)
{
    const QString title = texts_.Strings(TextOverwritingTitle);
    if (index == 0) {
        // Any answer but Yes leaves the file alone. An installed file raises the question too.
        if (QFileInfo::exists(fileOf(window.name)) &&
            prompt_.message(texts_.Strings(TextOverwriteQuestion), Buttons::YesNo, Icon::None, title) != Answer::Yes)
            return;
        // The window's name keeps its capitals as a key here, unlike the control texts below.
        QStringList lines{QLatin1Char('<') + window.name + QLatin1Char('>') + window.caption + QStringLiteral("</>")};
        for (const QString& text : window.rows)
            lines << QLatin1Char('<') + text.toLower() + QLatin1Char('>') + text + QStringLiteral("</>");
        writeLines(userFileOf(window.name), lines);
        return;
    }
    if (index == 1 || index == 2) {
        const QString path = fileOf(window.name);
        if (!QFileInfo(path).isFile()) {
            prompt_.inform(texts_.Strings(TextNoFile), Icon::None, title);
            return;
        }
        readIntoScratch(path);
        QStringList current{window.caption};
        current += window.rows;
        QStringList lines;
        // Row 0 is the caption, the controls follow. Extra window texts get an empty key or text,
        // and stored rows beyond the window's texts are dropped.
        for (int r = 0; r < current.size(); ++r) {
            const bool stored = r < scratch_.RowCount();
            lines << PrintF(index, current[r], stored ? scratch_.KeyText[static_cast<std::size_t>(r)] : QString(),
                            stored ? scratch_.LangText[static_cast<std::size_t>(r)] : QString());
        }
        writeLines(userFileOf(window.name), lines);
        return;
    }
    if (index == 3 || index == 4) {
        // Both language names are fixed here; the chosen language plays no part.
        const QString base = index == 3 ? window.name : QStringLiteral("standard");
        const QString source = folders().readable(base + QStringLiteral("_svenska.txt"));
        if (source.isEmpty()) {
            prompt_.inform(texts_.Strings(TextNoFile), Icon::None, title);
            return;
        }
        readIntoScratch(source);
        QStringList lines;
        // The key serves as the English text, and the Swedish text is dropped. A line without a
        // pair comes out as "<></>".
        for (const QString& key : scratch_.KeyText)
            lines << QLatin1Char('<') + key.toLower() + QLatin1Char('>') + key.toLower() + QStringLiteral("</>");
        writeLines(folders().writable(base + QStringLiteral("_english.txt")), lines);
    }
}

// Reads the file directly, not through the slots, and leaves it as it is. Lines without a pair and
// remarks after "</>" do not reach the result. A failed write also gives false.
bool StdLang_Class::DeleteSameRows(const QString& windowName)
{
    const QString path = fileOf(windowName);
    if (!QFileInfo(path).isFile())
        return false;
    std::vector<std::pair<QString, QString>> rows;
    for (const QString& line : readLines(path)) {
        QString key;
        QString text;
        if (pairOf(line, &key, &text))
            rows.emplace_back(key, text);
    }
    QStringList lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool repeated = false;
        // Key and text must both match, capitals included, so "<a>A</>" and "<a>a</>" both stay.
        // The first of equal rows is kept.
        for (std::size_t j = 0; j < i && !repeated; ++j)
            repeated = rows[j] == rows[i];
        if (!repeated)
            lines << QLatin1Char('<') + rows[i].first + QLatin1Char('>') + rows[i].second + QStringLiteral("</>");
    }
    if (!writeLines(userFileOf(windowName) + QLatin1Char('1'), lines))
        return false;
    prompt_.beep();
    return true;
}

}  // namespace kr7
