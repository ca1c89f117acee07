// The objects of the layers above that the settings object owns (the program-wide schedule set, the
// ground-slab inputs and layer tables of the U-value calculators, the climate libraries), and what the
// settings need of the system around them (program folder, locale, registry, today's date).
//
// The settings live in core/ and may not link the model layer, so they reach those objects only through
// the small interfaces below. SettingsEnvironment makes them: the application hands in one that makes
// the model's own classes; without one, the settings use the stand-ins of this file, which keep what a
// settings file holds for them and write it back unchanged.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class Registry;
class TypedValueFile;

// The program-wide schedule set (`GS`).
class ScheduleSetPart {
public:
    virtual ~ScheduleSetPart() = default;
    virtual void InitializeI() = 0;
    virtual void Initialize() = 0;
    // New settings: global schedules 1 and 2 exist and carry an empty name.
    virtual void ClearStandardScheduleNames() = 0;
    // Writes (direction 1) or reads (2) the set's block of the settings file; the status of a filing chain.
    virtual std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description) = 0;
};

// The ground-slab input of the U-value calculators (`UvalBase`, `TUvalBase`).
class SlabInputPart {
public:
    virtual ~SlabInputPart() = default;
    virtual void Initialize() = 0;
};

// One layer of a construction of the first U-value calculator (`LagerMaterial`, `LagerMaterial_T`).
class LayerPart {
public:
    virtual ~LayerPart() = default;
    virtual void Initialize() { nr = 0; Tjocklek = 0.0f; Editerad = false; Exist = false; }

    std::int16_t nr = 0;
    float Tjocklek = 0.0f;
    bool Editerad = false;
    bool Exist = false;
};

// The reference-climate libraries (`Climate`) and the climate-file list (`ClimatInfo`): the settings only
// hold them.
class ClimateLibPart {
public:
    virtual ~ClimateLibPart() = default;
};
class ClimatInfoPart {
public:
    virtual ~ClimatInfoPart() = default;
};

// What the settings need from the system and from the layers above. Every member has a plain default, so
// a test changes only what it checks.
class SettingsEnvironment {
public:
    virtual ~SettingsEnvironment() = default;

    // The program folder P of the folder table: the installed data folder (language files, libraries,
    // climate files, type buildings). The program only reads it: an installed one is not the user's to
    // write, and all users share it.
    QString programFolder;
    // The full path of the program file.
    QString programFile;
    // The folder the program was started in; the start-up looks for a KR7.INI there.
    QString currentFolder;
    // The user's own folder of the settings file KR7.INI. Empty: the program folder holds it as well.
    QString settingsFolder;
    // The user's folder of project files, where the file windows start. Empty: "Project" under the
    // program folder.
    QString projectFolder;
    // The program's temporary folder (the start-up log "Language_Error.Err" lies there).
    QString tempFolder;
    // The user's profile folder (start folder for user-added climate files).
    QString userProfile;
    // The user's locale: separators, currency, language and country names. Read only.
    QLocale locale = QLocale::system();
    // Today, for the first-start and registry dates.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The program's registry (organisation "Tallbacken Data AB", application "KR7_2016"). Empty: the
    // user's own; a folder: a store of its own there (tests).
    QString registryFolder;

    std::unique_ptr<Registry> openRegistry() const;

    // Environment of a real run: the program folder and file given, the rest from the system: the
    // settings file in the user's configuration folder, projects in the user's documents, temporary
    // files in the user's cache folder.
    static SettingsEnvironment forProgram(const QString& programFolder, const QString& programFile);

    // The owned objects of the layers above; stand-ins unless overridden.
    virtual std::shared_ptr<ScheduleSetPart> makeScheduleSet() const;
    virtual std::shared_ptr<SlabInputPart> makeSlabInput() const;
    virtual std::shared_ptr<LayerPart> makeLayer() const;
    virtual std::shared_ptr<ClimateLibPart> makeClimateLib() const;
    virtual std::shared_ptr<ClimatInfoPart> makeClimatInfo() const;

    // Start values that belong to the project model and the calculation (calculation day type, air-handling
    // tables over the outdoor-temperature classes, design-power inputs). The program leaves them empty: a
    // project gets these values from its building type and its file, and every run resets its own tables,
    // so that new settings never write into the open project.
    virtual void setCurrentDayType(std::int16_t /*dayType*/) const {}
    virtual void resetAirHandlingTables() const {}
    virtual void resetDesignPowerInputs() const {}
    // Another language was chosen while the program runs: what the application shows of its own
    // follows it.
    virtual void languageChosen(const QString& /*name*/) const {}
    // The language texts were loaded anew while the program runs (another language chosen, or the
    // language file read again): the windows already made follow them. formerTexts holds the texts
    // shown before, text n at n + 1 (texts -1..9999).
    virtual void languageLoaded(const QStringList& /*formerTexts*/) const {}
};

// Stand-in of the schedule set: keeps the lines of its block in the settings file and writes them back;
// new settings give the block of an empty set.
class StoredScheduleSet : public ScheduleSetPart {
public:
    void InitializeI() override;
    void Initialize() override;
    void ClearStandardScheduleNames() override {}
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description) override;

    // The stored lines after the header, each "key<TAB>value".
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

}  // namespace kr7
