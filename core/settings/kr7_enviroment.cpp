/*
 * Keeps a numbered table of the registry places where installed versions of the program leave
 * traces, and finds, writes, lists and deletes them through the registry and prompt it is given.
 * The constructor fills the table with a placeholder for the year, and each operation puts a real
 * year into a copy. The check for a version and its deletion share one walk, findYearPlace.
 * ProgramVersionExist only reports what CheckIfAllVesionExist stored, so that one has to run
 * first. A separate part, XdgAssociation, ties project files to the program on Linux desktops by
 * means of two files under a data folder.
 */
#include "core/settings/kr7_enviroment.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kr7 {

namespace {

constexpr std::int32_t CR = static_cast<std::int32_t>(RegRoot::ClassesRoot);
constexpr std::int32_t CU = static_cast<std::int32_t>(RegRoot::CurrentUser);
constexpr std::int32_t LM = static_cast<std::int32_t>(RegRoot::LocalMachine);
constexpr std::int32_t US = static_cast<std::int32_t>(RegRoot::Users);

// The account of the places under HKEY_USERS; no operation reaches them.
const char* const UserSid = "S-1-5-21-0-0-0-1000";

RegRoot hiveOf(std::int32_t key)
{
    // The table holds the hive as a signed number, so one with its top bit set is negative there.
    // The step through the unsigned type restores the bit pattern without extending the sign.
    return static_cast<RegRoot>(static_cast<std::uint32_t>(key));
}

QString trimTrailingBackslash(const QString& path)
{
    QString p = path;
    // Subkey paths are built as path, backslash, name, so a backslash left at the end would come
    // out double.
    while (p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return p;
}

}  // namespace

QString KR7_Enviroment::yearPlaceholder()
{
    // Four signs that occur nowhere else in the table's texts, so replacing them cannot hit
    // anything but the year.
    return QString(4, QChar(0x00A4));
}

KR7_Enviroment::KR7_Enviroment(Registry& registry, Prompt& prompt) : registry_(registry), prompt_(prompt)
{
    const QString y = yearPlaceholder();
    const QString exe = QStringLiteral("C:\\Program Files\\KR7 ") + y + QStringLiteral("\\KR7_") + y + QStringLiteral(".EXE");
    const QString open = exe + QStringLiteral(" %1");
    const QString q = QStringLiteral("\"");
    const QString value8 = q + QStringLiteral("C:\\Program Files\\KR7 ") + y + QStringLiteral("\\Kr7_") + y +
                           QStringLiteral(".exe") + q + QStringLiteral(" ") + q + QStringLiteral("%1") + q;
    const QString value18 = q + q + QStringLiteral("C:\\Program Files\\KR7 ") + y + QStringLiteral("\\Kr7_") + y +
                            QStringLiteral(".exe") + q + QStringLiteral("   ^.kr7") + q;
    const QString path8 = QStringLiteral("Software\\Classes\\Applications\\Kr7_") + y + QStringLiteral(".exe\\shell\\open\\command");
    const QString path11 = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kr7\\OpenWithList");
    const QString path16 = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\.kr7");
    const QString path33 = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kr7_") + y;
    const QString path23 = QStringLiteral("SOFTWARE\\Classes\\Applications\\KR7_") + y + QStringLiteral(".EXE\\shell\\open\\command");

    // Fills one place. The numbers start at 1 and slot 0 is not used. The type follows the
    // registry's own codes: 1 text, 3 binary, 4 a 32-bit number. SetActKR7 writes type 1 only, so
    // the type given here also decides whether a place is ever written.
    auto set = [this](int n, std::int32_t hive, const QString& path, const QString& name, const QString& value,
                      std::int32_t type = 1) {
        KR7_Enviroment_part& p = positions_[static_cast<std::size_t>(n)];
        p.key = hive;
        p.Path = path;
        p.Name = name;
        p.Value = value;
        p.RegType = type;
    };
    // Marks the default value of a key; valueName turns it into the empty name that the registry
    // uses for it.
    const QString S = QStringLiteral("STANDARD");
    set(1, CR, QStringLiteral(".KR7"), S, QStringLiteral("KR7_") + y);
    set(2, CR, QStringLiteral("Applications\\KR7_") + y + QStringLiteral(".EXE\\shell\\open\\command"), S, open);
    set(3, CR, QStringLiteral("KR7_") + y, S, QStringLiteral("KR7_") + y + QStringLiteral(" Program"));
    set(4, CR, QStringLiteral("KR7_") + y + QStringLiteral("\\DefaultIcon"), S,
        QStringLiteral("C:\\Program Files\\KR7 ") + y + QStringLiteral("\\KR7.ICO"));
    set(5, CR, QStringLiteral("KR7_") + y + QStringLiteral("\\shell\\open\\command"), S, open);
    set(6, CR, QStringLiteral("Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache"), exe,
        QStringLiteral("KR7_") + y + QStringLiteral(".EXE"));
    set(7, CU, QStringLiteral("Software\\Tallbacken Data AB\\KR7_") + y, QStringLiteral("ALL"), QStringLiteral("ALL"));
    set(8, CU, path8, QStringLiteral("ALL"), value8);
    set(9, CU, QStringLiteral("Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache"), exe,
        QStringLiteral("KR7_") + y + QStringLiteral(".EXE"));
    set(10, CU, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\OpenSavePidlMRU\\kr7"),
        QStringLiteral("ALL"), QStringLiteral("FETCH"));
    set(11, CU, path11, QStringLiteral("CHAR_FOR_EACH_VERSION"), QStringLiteral("Kr7_") + y + QStringLiteral(".exe"));
    set(12, CU, path11, QStringLiteral("MRUList"), QStringLiteral("ALL_OF(11)"));
    set(13, CU, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kr7\\OpenWithProgids"),
        QStringLiteral("Kr7_") + y, QString(), 0);
    set(14, CU, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.kr7\\UserChoice"),
        QStringLiteral("Progid"), QStringLiteral("Applications\\kr7_") + y + QStringLiteral(".exe"), 0);
    set(15, CU, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites\\KR7"),
        QStringLiteral("Order"), QStringLiteral("FETCH"), 3);
    set(16, CU, path16, QStringLiteral("DIGIT_FOR_ALL_ITEM"), QStringLiteral("FETCH"), 3);
    set(17, CU, path16, QStringLiteral("MRUListEx"), QStringLiteral("FETCH"), 3);
    set(18, CU, QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS"), QStringLiteral("kr7"), value18);
    set(19, LM, QStringLiteral("Tallbacken Data AB\\KR7_") + y + QStringLiteral("\\FirstDate"), S, QStringLiteral("DATE"));
    set(20, LM, QStringLiteral("Tallbacken Data AB\\KR7_") + y + QStringLiteral("\\GlobDontUseReg"), S, QString());
    set(21, LM, QStringLiteral("Tallbacken Data AB\\KR7_") + y + QStringLiteral("\\Savearea"), S,
        QStringLiteral("C:\\Program Files\\KR7 ") + y + QStringLiteral("\\"));
    set(22, LM, QStringLiteral("SOFTWARE\\Classes\\.kr7"), S, QStringLiteral("KR7_") + y);
    set(23, LM, path23, S, open);
    set(24, LM, QStringLiteral("SOFTWARE\\Classes\\KR7_") + y + QStringLiteral("\\DefaultIcon"), S, exe);
    set(25, LM, path23, S, open);
    set(26, LM, QStringLiteral("SOFTWARE\\Classes\\KR7_") + y + QStringLiteral("\\shell"), S, QStringLiteral("open"));
    set(27, LM, QStringLiteral("SOFTWARE\\Classes\\KR7_") + y + QStringLiteral("\\shell\\open\\command"), S, open);
    set(28, LM, QStringLiteral("SOFTWARE\\Microsoft\\Tracing\\Kr7_") + y + QStringLiteral(" 1 8_RASAPI32"),
        QStringLiteral("ALL"), QStringLiteral("FETCH"));
    set(29, LM, QStringLiteral("SOFTWARE\\Microsoft\\Tracing\\Kr7_") + y + QStringLiteral(" 1 8_RASMANCS"),
        QStringLiteral("ALL"), QStringLiteral("FETCH"));
    set(30, LM, QStringLiteral("SOFTWARE\\Microsoft\\Tracing\\kr7_") + y + QStringLiteral("_RASAPI32"),
        QStringLiteral("ALL"), QStringLiteral("FETCH"));
    set(31, LM, QStringLiteral("SOFTWARE\\Microsoft\\Tracing\\kr7_") + y + QStringLiteral("_RASMANCS"),
        QStringLiteral("ALL"), QStringLiteral("FETCH"));
    set(32, LM, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kr7_") + y + QStringLiteral(".exe"), S,
        QStringLiteral("c:\\Program Files\\kr7 ") + y + QStringLiteral("\\KR7_") + y + QStringLiteral(".EXE"));
    set(33, LM, path33, QStringLiteral("DisplayName"), QStringLiteral("Kr7_") + y);
    set(34, LM, path33, QStringLiteral("EstimatedSize"), QStringLiteral("FETCH"), 4);
    set(35, LM, path33, QStringLiteral("UninstallString"), QStringLiteral("MsiExec.exe /X{KR7-") + y + QStringLiteral("}"));

    // The same places in the account's own subkey under HKEY_USERS.
    auto copy = [this](int n, int from) {
        // Copies the whole place and then changes hive and account, so the source must already be
        // filled: these calls have to stay below the list above.
        positions_[static_cast<std::size_t>(n)] = positions_[static_cast<std::size_t>(from)];
        positions_[static_cast<std::size_t>(n)].key = US;
        positions_[static_cast<std::size_t>(n)].user = QString::fromLatin1(UserSid);
    };
    copy(36, 7);
    positions_[36].Value = QStringLiteral("FETCH");
    copy(37, 8);
    positions_[37].Name = S;
    positions_[37].Value = value8 + q;
    // Seven sources fill the places 38 to 44; 45 and 46 follow by hand.
    int n = 38;
    for (int from : {9, 10, 11, 12, 13, 14, 18})
        copy(n++, from);
    copy(45, 8);
    // The account's "_Classes" branch is itself the Software\Classes part of the account, so that
    // beginning is cut off and the path starts at "Applications\".
    positions_[45].Path = path8.mid(QStringLiteral("Software\\Classes\\").size());
    positions_[45].Name = S;
    positions_[45].Value = value8 + q;
    positions_[45].user = QString::fromLatin1(UserSid) + QStringLiteral("_Classes");
    copy(46, 6);
    positions_[46].user = QString::fromLatin1(UserSid) + QStringLiteral("_Classes");
}

std::int32_t KR7_Enviroment::YearText(int index) const
{
    // Index 0 is accepted too, although registeredYear looks at the years from 1 upwards.
    if (index < 0 || index > 5)
        throw SubscriptError(QStringLiteral("YearText(%1)").arg(index));
    return years_[static_cast<std::size_t>(index)];
}

bool KR7_Enviroment::ProgramVersionExist(std::int32_t year) const
{
    for (std::size_t i = 0; i < testedYears_.size(); ++i) {
        if (testedYears_[i] == year)
            return present_[i];
    }
    // A year that is not among the tested ones counts as not present.
    return false;
}

KR7_Enviroment_part& KR7_Enviroment::RegPosition(int number)
{
    if (number < 1 || number > Positions)
        throw SubscriptError(QStringLiteral("RegPosition(%1)").arg(number));
    // The caller gets the place itself, not a copy: a change made through it applies to all later
    // operations.
    return positions_[static_cast<std::size_t>(number)];
}

QString KR7_Enviroment::withYear(const QString& text, const QString& year)
{
    // Works on a copy, so the table keeps its placeholder for the next year. With 2012, "KR7_"
    // plus the placeholder gives "KR7_2012", at every spot where it occurs.
    return QString(text).replace(yearPlaceholder(), year);
}

QString KR7_Enviroment::valueName(const QString& name)
{
    return name == QLatin1String("STANDARD") ? QString() : name;
}

QString KR7_Enviroment::registeredYear() const
{
    // Finds the year in the command registered for the file extension. Quotes and blanks are taken
    // out, then each known year is looked for in what is left: a text with "Kr7_2012.exe" gives
    // "2012" if that is one of the years. When several match, the last in the list wins; without
    // the key or a match the result is empty.
    const KR7_Enviroment_part& p = positions_[18];
    QString text;
    if (registry_.keyExists(hiveOf(p.key), p.Path))
        text = GetRegistryValue(hiveOf(p.key), p.Path, QStringLiteral("kr7")).toString();
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char(' '));
    QString year;
    for (int i = 1; i <= YearText_Nr; ++i) {
        const QString y = QString::number(years_[static_cast<std::size_t>(i)]);
        if (text.contains(y))
            year = y;
    }
    return year;
}

QString KR7_Enviroment::Standard_Icon()
{
    icon_ = withYear(positions_[4].Value, registeredYear());
    return icon_;
}

void KR7_Enviroment::setStandard_Icon(const QString& icon)
{
    icon_ = icon;
    const KR7_Enviroment_part& p = positions_[4];
    // The empty name addresses the default value of the key, as STANDARD does in the table.
    registry_.SetRegString(hiveOf(p.key), withYear(p.Path, registeredYear()), QString(), icon);
}

void KR7_Enviroment::CheckIfAllVesionExist()
{
    // Takes a fresh look at the registry. Results from before an installation or deletion stay in
    // force until this runs again.
    for (std::size_t i = 0; i < testedYears_.size(); ++i)
        present_[i] = CheckIfOneVesionExist(testedYears_[i]);
}

template <class Fn>
bool KR7_Enviroment::findYearPlace(const QString& y, Fn&& fn)
{
    // Calls fn for each place that carries the year in its path or value name and whose key
    // exists. fn returning true ends the walk, and the result tells whether that happened. The
    // places under HKEY_USERS are passed over.
    for (int n = 1; n <= Positions; ++n) {
        const KR7_Enviroment_part& p = positions_[static_cast<std::size_t>(n)];
        if (p.key == US)
            continue;
        const QString path = withYear(p.Path, y);
        const QString name = withYear(p.Name, y);
        // Tells the callback whose key it is: with the year in the path the key belongs to that
        // version alone, otherwise only a value in it does.
        const bool inPath = path.contains(y);
        if (!inPath && !name.contains(y))
            continue;
        const RegRoot hive = hiveOf(p.key);
        // Asked right before each call, because fn may have deleted keys. Places 4 and 5 lie below
        // the key of place 3: once that is deleted they are skipped here, and no message about a
        // missing key appears.
        if (!registry_.keyExists(hive, path))
            continue;
        if (fn(p, hive, path, name, inPath))
            return true;
    }
    return false;
}

bool KR7_Enviroment::CheckIfOneVesionExist(std::int32_t year)
{
    const QString y = QString::number(year);
    return findYearPlace(y, [&](const KR7_Enviroment_part&, RegRoot hive, const QString& path, const QString& name,
                                bool inPath) {
        // A key with the year in its path is proof enough. In a shared key, such as the one of
        // place 9, the value's data must name the year as well.
        return inPath || GetRegistryValue(hive, path, valueName(name)).toString().contains(y);
    });
}

bool KR7_Enviroment::ProgramVersionDelete(int index, int keep)
{
    // Both indexes are turned into years first, so one that is out of range raises before anything
    // is deleted. A keep of 0 or less means that no version takes over.
    const QString y = QString::number(YearText(index));
    const QString keepYear = keep > 0 ? QString::number(YearText(keep)) : QString();
    bool result = true;
    findYearPlace(y, [&](const KR7_Enviroment_part& p, RegRoot hive, const QString& path, const QString& name,
                         bool inPath) {
        if (inPath) {
            if (!DeleteAKeyAndSUBKeys(hive, path))
                result = false;
            // False keeps the walk going, so that every place of the version is handled and not
            // just the first.
            return false;
        }
        // Only the value name holds the year: the key is shared with other programs or versions.
        const QString text = GetRegistryValue(hive, path, valueName(name)).toString();
        // A text value that names the deleted year is pointed at the kept one: "KR7_2010.EXE"
        // becomes "KR7_2012.EXE" for the years 2010 and 2012. The value's name is left as it is.
        // Other values are removed, but their key stays.
        if (!keepYear.isEmpty() && p.RegType == 1 && text.contains(y))
            registry_.SetRegString(hive, path, valueName(name), QString(text).replace(y, keepYear));
        else
            registry_.deleteValue(hive, path, valueName(name));
        return false;
    });
    return result;
}

void ForgetInstalledVersions(KR7_Enviroment& environment)
{
    // Version 3 goes through this as well. Its keys with the year in the path are deleted like the
    // others, while a text in a shared key has its year replaced by itself and so stays the same.
    for (int version = 1; version <= 5; ++version)
        environment.ProgramVersionDelete(version, 3);
}

bool KR7_Enviroment::Tallbacken_Delete()
{
    // Takes the whole branch with the settings of all versions, not those of one year.
    return DeleteAKeyAndSUBKeys(RegRoot::CurrentUser, QStringLiteral("Software\\Tallbacken Data AB"));
}

DynamicValue KR7_Enviroment::SetActKR7(const QString& programFolder)
{
    const QString folder = QDir::toNativeSeparators(programFolder);
    const QString longForm = QStringLiteral("C:\\Program Files\\KR7 ") + yearPlaceholder() + QStringLiteral("\\Kr7_") +
                             yearPlaceholder() + QStringLiteral(".exe");
    const QString shortForm = QStringLiteral("C:\\Program Files\\KR7 ") + yearPlaceholder();
    // The placeholder is replaced last, because both folder forms contain it and would not be
    // found afterwards. With the folder D:\KR7, the standard open command becomes
    // "D:\KR7\KR7_2012.EXE %1".
    auto adapt = [&](QString t) {
        t.replace(longForm, folder + QStringLiteral("\\Kr7_") + yearPlaceholder() + QStringLiteral(".exe"));
        t.replace(shortForm, folder);
        t.replace(yearPlaceholder(), QStringLiteral("2012"));
        return t;
    };
    for (int n = 1; n <= Positions; ++n) {
        const KR7_Enviroment_part& p = positions_[static_cast<std::size_t>(n)];
        // FETCH is a marker for data that the system itself produces, not a value to write.
        if (p.key == US || p.RegType != 1 || p.Value == QLatin1String("FETCH"))
            continue;
        // The name is adapted too, since places 6 and 9 use the full program path as the name of
        // the value.
        registry_.SetRegString(hiveOf(p.key), adapt(p.Path), valueName(adapt(p.Name)), adapt(p.Value));
    }
    return {};
}

DynamicValue KR7_Enviroment::GetRegistryValue(RegRoot hive, const QString& path, const QString& name,
                                              const DynamicValue& defaultValue) const
{
    const QVariant v = registry_.rawValue(hive, path, name);
    // An invalid variant means that the value is not there, which is different from an empty text.
    if (!v.isValid())
        return defaultValue;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Whole numbers are cut to 32 bits with a sign, so 0xFFFFFFFF arrives as -1. Code that
        // shows such a value has to turn it back to unsigned, as GetEnumValue does.
        return DynamicValue(static_cast<std::int32_t>(v.toLongLong()));
    case QMetaType::QByteArray:
        return DynamicValue(v.toByteArray());
    default:
        return DynamicValue(v.toString());
    }
}

void KR7_Enviroment::DeleteAllSubkeys(RegRoot hive, const QString& path)
{
    // A missing key gives a message and nothing more; the callers carry on after it.
    if (!registry_.keyExists(hive, path)) {
        prompt_.inform(QStringLiteral("Error opening key '") + path + QLatin1Char('\''));
        return;
    }
    // All names first: deleting while listing would shift the listing.
    const QStringList names = registry_.subKeys(hive, path);
    for (const QString& name : names) {
        const QString sub = path + QLatin1Char('\\') + name;
        // Goes to the bottom first, so a subkey has lost its own subkeys by the time it is
        // deleted.
        DeleteAllSubkeys(hive, sub);
        registry_.DeleteRegKey(hive, sub);
    }
}

bool KR7_Enviroment::DeleteAKeyAndSUBKeys(RegRoot hive, const QString& path)
{
    DeleteAllSubkeys(hive, path);
    registry_.DeleteRegKey(hive, path);
    return true;
}

void KR7_Enviroment::RecursiveDeleteKey(RegRoot hive, const QString& path)
{
    // For "Software\A\B" the parent is "Software\A". A path without a backslash lies directly
    // under the hive, which counts as open.
    const QString p = trimTrailingBackslash(path);
    const int cut = p.lastIndexOf(QLatin1Char('\\'));
    // The store holds a key only while something lies in it: a parent whose one content is this key
    // would seem gone once the key's subkeys are. A key that exists has a parent that opens.
    const bool parentOpens = cut < 0 || registry_.keyExists(hive, p) || registry_.keyExists(hive, p.left(cut));
    DeleteAllSubkeys(hive, p);
    // Reached only when the key itself was missing too, so nothing has been deleted, and the
    // message of DeleteAllSubkeys comes before this one.
    if (!parentOpens) {
        prompt_.inform(QStringLiteral("Error opening parent key"));
        return;
    }
    registry_.DeleteRegKey(hive, p);
}

QString KR7_Enviroment::GetEnumValue(RegRoot hive, const QString& path) const
{
    // Builds one line for each value. A number 255 named Size gives a tab, "Size: ", a tab,
    // "0xff", a tab and " [DWORD]". A missing key gives an empty text without a message.
    if (!registry_.keyExists(hive, path))
        return {};
    QString text;
    for (const QString& name : registry_.valueNames(hive, path)) {
        const DynamicValue v = GetRegistryValue(hive, path, name);
        QString data;
        QString type;
        if (v.kind() == DynamicValue::Kind::Long) {
            type = QStringLiteral("DWORD");
            // Back to unsigned, so that -1 shows as 0xffffffff.
            data = QStringLiteral("0x") + QString::number(static_cast<std::uint32_t>(v.toLong()), 16);
        } else {
            type = QStringLiteral("REG_SZ");
            data = v.toString();
            // Registry texts can carry their closing zero character and more after it; the listing
            // ends at the first one.
            const int zero = data.indexOf(QChar(0));
            if (zero >= 0)
                data.truncate(zero);
        }
        // Only the default value is left out when empty. A named value without data is still
        // listed.
        if (name.isEmpty() && data.isEmpty())
            continue;
        text += QLatin1Char('\t') + (name.isEmpty() ? QStringLiteral("(Default)") : name) + QStringLiteral(": ") +
                QLatin1Char('\t') + data + QLatin1Char('\t') + QStringLiteral(" [") + type + QStringLiteral("]\r\n");
    }
    return text;
}

void KR7_Enviroment::GetKeyAndSubKey(RegRoot hive, const QString& path)
{
    const QString p = trimTrailingBackslash(path);
    // Adds to the listing without clearing it, so the results of several calls stand one after the
    // other.
    listing_ += p + QStringLiteral("\r\n");
    const QString values = GetEnumValue(hive, p);
    // The values already end with a line break, so this one makes a blank line before the next
    // key.
    if (!values.isEmpty())
        listing_ += values + QStringLiteral("\r\n");
    GetRecursiveSubkeys(hive, p);
}

void KR7_Enviroment::GetRecursiveSubkeys(RegRoot hive, const QString& path)
{
    const QStringList names = registry_.subKeys(hive, path);
    for (const QString& name : names) {
        // Keeps the window alive during a long walk. Other handlers can run at this point, in the
        // middle of the listing.
        QCoreApplication::processEvents();
        const QString sub = path + QLatin1Char('\\') + name;
        listing_ += sub + QStringLiteral("\r\n");
        const QString values = GetEnumValue(hive, sub);
        if (!values.isEmpty())
            listing_ += values + QStringLiteral("\r\n");
        GetRecursiveSubkeys(hive, sub);
    }
}

// ---- Desktop file association ----

namespace {

// A value of a desktop entry's Exec line: quoted, with the characters the format reserves escaped.
QString quotedExecArgument(const QString& path)
{
    QString q;
    for (QChar c : path) {
        // Two rounds of escaping follow one another. For /opt/50%/a$b this loop gives a\$b, and
        // the doubling below also takes the backslash added here, so the line holds
        // "/opt/50%%/a\\$b". A single backslash in the path ends up as four.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    // The desktop entry itself escapes backslashes once more.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A single percent sign would start a field code, like the %f that install puts after the
    // program.
    q.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// A plain desktop-entry value: line breaks and backslashes escaped.
QString entryValue(const QString& text)
{
    QString v = text;
    // Backslashes first; otherwise those added for the line breaks below would be doubled as well.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    v.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return v;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // The result is not looked at, since a folder that could not be made shows up as a failed
    // write with its reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (!WriteFileSafely(path, bytes, &reason)) {
        if (error)
            *error = path + QStringLiteral(": ") + reason;
        return false;
    }
    return true;
}

}  // namespace

QByteArray XdgAssociation::mimeDefinition()
{
    // The number to match is the file version in its stored form: 201605 is 2^17 + 70533, and
    // 70533 * 64 gives the fraction bits 0x44e140 under the exponent. It has to follow the version
    // that project files begin with; a file with another number is then known by its name pattern
    // alone.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-kr7-project\">\n"
           "    <comment>KR7 project</comment>\n"
           "    <comment xml:lang=\"sv\">KR7-projekt</comment>\n"
           "    <!-- A project file begins with its file version, 201605 as a little-endian single. -->\n"
           "    <magic priority=\"60\">\n"
           "      <match type=\"little32\" value=\"0x4844e140\" offset=\"0\"/>\n"
           "    </magic>\n"
           "    <glob pattern=\"*.kr7\"/>\n"
           "    <glob pattern=\"*.KR7\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

QString XdgAssociation::installedBeside(const QString& programFile)
{
    // A program at /opt/kr7/bin/kr7 leads to /opt/kr7/share. That folder counts only when both
    // association files lie in it.
    const QString share =
        QDir::cleanPath(QDir(QFileInfo(programFile).absolutePath()).filePath(QStringLiteral("../share")));
    const XdgAssociation installed(share);
    return installed.installed() ? share : QString();
}

QString XdgAssociation::iconInForce(const QString& dataHome, const QString& programFile)
{
    const XdgAssociation own(dataHome);
    // The user's own files win over those beside the program. If they exist without an icon line,
    // the result is empty and the other folder is not asked.
    if (own.installed())
        return own.icon();
    const QString share = installedBeside(programFile);
    // The test for empty is needed: the constructor takes an empty folder to mean the user's own
    // data folder, which was already ruled out above.
    return share.isEmpty() ? QString() : XdgAssociation(share).icon();
}

XdgAssociation::XdgAssociation(const QString& dataHome)
    : dataHome_(dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome)
{
}

QString XdgAssociation::mimeFile() const
{
    return QDir(dataHome_).filePath(QStringLiteral("mime/packages/kr7-project.xml"));
}

QString XdgAssociation::desktopFile() const
{
    return QDir(dataHome_).filePath(QStringLiteral("applications/kr7.desktop"));
}

bool XdgAssociation::install(const QString& programPath, const QString& iconPath, QString* error) const
{
    const QByteArray mime = mimeDefinition();
    QString desktop = QStringLiteral("[Desktop Entry]\nType=Application\nName=KR7\nComment=Building energy calculation\n"
                                     "Comment[sv]=Energiberäkning för byggnader\n");
    // %f stands outside the quotes, because the desktop replaces it with the file to open and does
    // not do so inside a quoted argument.
    desktop += QStringLiteral("Exec=") + quotedExecArgument(programPath) + QStringLiteral(" %f\n");
    if (!iconPath.isEmpty())
        desktop += QStringLiteral("Icon=") + entryValue(iconPath) + QLatin1Char('\n');
    desktop += QStringLiteral("MimeType=") + QString::fromLatin1(MimeType) + QStringLiteral(";\nTerminal=false\n");
    // The desktop file is not tried when the first write fails. If only the second fails, the
    // first file stays, but installed() asks for both and so still says no.
    return writeFile(mimeFile(), mime, error) && writeFile(desktopFile(), desktop.toUtf8(), error);
}

bool XdgAssociation::installed() const
{
    return QFileInfo::exists(mimeFile()) && QFileInfo::exists(desktopFile());
}

QString XdgAssociation::icon() const
{
    QFile f(desktopFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The first icon line decides. The doubled backslashes that entryValue wrote become single
    // again; a missing file and a missing line both give an empty text.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Icon="))) {
            QString v = line.mid(5);
            v.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            return v;
        }
    }
    return {};
}

bool XdgAssociation::setIcon(const QString& iconPath) const
{
    QFile f(desktopFile());
    // Only an existing desktop file is changed; without one the answer is false and none is made.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Closed before writeFile puts the new content in its place, since an open file cannot be
    // replaced on every system.
    f.close();
    bool found = false;
    for (QString& line : lines) {
        if (line.startsWith(QLatin1String("Icon="))) {
            line = QStringLiteral("Icon=") + entryValue(iconPath);
            found = true;
        }
    }
    if (!found) {
        // The new line goes right below the first one, the group heading, because a key counts
        // only inside its group.
        const int at = lines.isEmpty() ? 0 : 1;
        lines.insert(at, QStringLiteral("Icon=") + entryValue(iconPath));
    }
    // Splitting and joining at the same character keeps all other lines, and the line break at the
    // end, as they were.
    return writeFile(desktopFile(), lines.join(QLatin1Char('\n')).toUtf8(), nullptr);
}

void XdgAssociation::remove() const
{
    // A file that is already gone is no error, so this can be called twice. The folders stay.
    QFile::remove(mimeFile());
    QFile::remove(desktopFile());
}

}  // namespace kr7
