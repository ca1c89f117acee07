// The traces that installed versions of the program leave in the registry: a fixed table of 46 places
// written with a year placeholder, worked on for the four known release years. It tells which versions
// have left traces, removes the traces of one version or the maker's whole key, and reads and writes the
// icon of the project file type. The general registry operations it rests on (reading a value, deleting
// a key with everything below it, listing a key) are members too.
//
// On Linux the file association itself is an XDG desktop entry and a MIME type for .kr7 in the user's
// data folder (see XdgAssociation below).
#pragma once

#include "core/numbers/dynamic_value.h"
#include "core/settings/registry.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

class Prompt;

// One registry place.
class KR7_Enviroment_part {
public:
    std::int32_t key = -99;                      // the hive (RegRoot value); -99 until set
    QString Path = QStringLiteral("UNSET");      // key path, may hold the year placeholder
    QString Name = QStringLiteral("STANDARD");   // value name; "STANDARD" is the key's default value
    QString Value = QStringLiteral("FETCH");     // the data the program writes or expects
    QString InputValue;
    std::int32_t ValueType = 0;
    std::int32_t RegType = 1;                    // 0 REG_NONE, 1 REG_SZ, 3 REG_BINARY, 4 REG_DWORD
    QString user = QStringLiteral("UNSET");      // the account's subkey for places under HKEY_USERS

    QString GetValue_from_REG(std::int32_t) const { return QStringLiteral("Cant read yet!"); }
    bool Exist_This_REG(std::int32_t) const { return false; }
};

class KR7_Enviroment {
public:
    static constexpr int Positions = 46;
    // "¤¤¤¤": stands for the four-digit year in paths, names and values.
    static QString yearPlaceholder();

    KR7_Enviroment(Registry& registry, Prompt& prompt);

    std::int32_t YearText_Nr = 4;

    // The year table, indexes 0..5: 0, 2007, 2010, 2012, 2013, 0 (SubscriptError outside).
    std::int32_t YearText(int index) const;
    // Whether the last CheckIfAllVesionExist found the version; false for years other than the four.
    bool ProgramVersionExist(std::int32_t year) const;
    std::int32_t Version_Nr() const { return 3; }
    std::int32_t RegPosition_Nr() const { return Positions; }
    // Position 1..46 (SubscriptError outside).
    KR7_Enviroment_part& RegPosition(int number);

    // The icon of the project file type, for the version registered to open .kr7 files.
    QString Standard_Icon();
    void setStandard_Icon(const QString& icon);

    void CheckIfAllVesionExist();
    bool CheckIfOneVesionExist(std::int32_t year);
    // Removes the traces of the version at the index of the year table; shared values that name it are
    // turned to the version to keep (index above 0) or deleted. True when every key deletion ran.
    bool ProgramVersionDelete(int index, int keep);
    // Deletes the maker's key of the current user with everything below it.
    bool Tallbacken_Delete();
    // Registers the program in a folder under the places that the program sets itself (year 2012).
    DynamicValue SetActKR7(const QString& programFolder);

    // The registry operations.
    DynamicValue GetRegistryValue(RegRoot hive, const QString& path, const QString& name,
                                  const DynamicValue& defaultValue = {}) const;
    bool DeleteAKeyAndSUBKeys(RegRoot hive, const QString& path);
    void RecursiveDeleteKey(RegRoot hive, const QString& path);
    void GetKeyAndSubKey(RegRoot hive, const QString& path);
    void GetRecursiveSubkeys(RegRoot hive, const QString& path);
    QString GetEnumValue(RegRoot hive, const QString& path) const;
    // What the listing members have collected.
    const QString& listing() const { return listing_; }

private:
    // Calls fn(position, hive, path, value name, year in path) for each registry place of positions
    // 1..Positions that holds year y (in its path or its value name) and whose key exists, until fn
    // returns true; true when it did.
    template <class Fn>
    bool findYearPlace(const QString& y, Fn&& fn);
    void DeleteAllSubkeys(RegRoot hive, const QString& path);
    QString registeredYear() const;
    static QString withYear(const QString& text, const QString& year);
    static QString valueName(const QString& name);

    Registry& registry_;
    Prompt& prompt_;
    std::array<KR7_Enviroment_part, Positions + 1> positions_;   // 1..46
    std::array<std::int32_t, 6> years_{0, 2007, 2010, 2012, 2013, 0};
    std::array<std::int32_t, 4> testedYears_{2007, 2010, 2012, 2013};
    std::array<bool, 4> present_{false, false, false, false};
    QString icon_;
    QString listing_;
};

// The reset of the program's installation: the traces of every known version are removed, and the
// values the versions share with other programs are turned to the 2012 version.
void ForgetInstalledVersions(KR7_Enviroment& environment);

// The file association of the desktop: a MIME type for .kr7 project files and a desktop entry that opens
// them with the program. An installed program's association is the one its package brought
// (<prefix>/share); a program run from its build folder writes its own in the user's data folder
// (never system-wide).
class XdgAssociation {
public:
    static constexpr const char* MimeType = "application/x-kr7-project";

    // dataHome: the user's data folder (~/.local/share); empty for the standard one.
    explicit XdgAssociation(const QString& dataHome = {});

    QString mimeFile() const;      // <dataHome>/mime/packages/kr7-project.xml
    QString desktopFile() const;   // <dataHome>/applications/kr7.desktop

    // The project file's MIME type as install() writes it, the same as an installation brings it.
    static QByteArray mimeDefinition();
    // The <prefix>/share folder of an installed program (<prefix>/bin/kr7) when it holds the desktop
    // entry and the MIME type that the installation brought, under the same names; empty for a program
    // run from its build folder or a copied program folder.
    static QString installedBeside(const QString& programFile);
    // The Icon of the association that opens project files for this user: the one in the user's own
    // data folder, else the installation's; empty when there is neither.
    static QString iconInForce(const QString& dataHome, const QString& programFile);

    // Writes both files (each through a temporary file). False with a reason when one cannot be written.
    bool install(const QString& programPath, const QString& iconPath, QString* error = nullptr) const;
    // The Icon line of the desktop entry; empty when there is none.
    QString icon() const;
    bool setIcon(const QString& iconPath) const;
    bool installed() const;
    // Removes both files.
    void remove() const;

private:
    QString dataHome_;
};

}  // namespace kr7
