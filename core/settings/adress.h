// The folder and file table: for every kind of data (program, settings file, language files, climate
// files and libraries, projects, reports, heat plants, climate-control systems, type buildings) one
// entry with a folder and a default file name. Callers reach an entry by its property, by index
// (AressReg) or by a kind name (DirName, FileName), which also resolve moved folders and put the
// chosen language into the names of language-dependent library files.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {

class Prompt;
class Registry;
class TypedValueFile;

// One entry of the table. Entries are shared: the property, the AressReg slot and any caller holding
// the entry see the same object.
class AdressSpec {
public:
    AdressSpec();

    QString FileName;       // default file name (may hold "[Selected language]")
    QString InfoFilename;   // an information or list file of the kind
    QString Dir;            // folder, without a closing separator; the current folder when created
    std::int16_t Update = 1;  // non-zero: file dialogs write the folder the user chose back into Dir

    // A new entry with FileName, Dir and Update of this one; its InfoFilename stays empty.
    std::shared_ptr<AdressSpec> CopyOf() const;

    // The five lines of the entry in the settings file: the section key with "AdressSpecClass:", then
    // Dir, FileName, InfoFileName and Update. Direction 1 writes, 2 reads; the typed value file's status.
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, const QString& sectionKey);
    // The four registry values prefix_InfoFilename, prefix_Filename, prefix_Dir and prefix_Update of the
    // program's key; direction "Save" or "Read".
    void FromTo_Reg(const QString& direction, const QString& prefix, Registry& registry, Prompt& prompt);
};

using AdressSpecPtr = std::shared_ptr<AdressSpec>;

// What the table reads of the settings object.
class AdressParent {
public:
    virtual ~AdressParent() = default;
    // The chosen language (DefinedLanguage of the language texts), put into library file names.
    virtual QString DefinedLanguage() const = 0;
    // The base data folder (Wsx), under which moved folders are looked for.
    virtual QString Wsx() const = 0;
};

class Adress {
public:
    // Indexes of AressReg (the options window addresses entries by these numbers).
    enum Index : int {
        ProgramIndex = 0,
        IniIndex = 1,
        LanguageIndex = 2,
        ReservedIndex = 3,
        ClimateIndex = 4,
        ClimateKLMIndex = 5,
        ScheduleIndex = 6,
        ProjectIndex = 7,
        MaterialIndex = 8,
        WindowIndex = 9,
        PeopleIndex = 10,
        AuthorityIndex = 11,
        AshraeIndex = 12,
        EnergyIndex = 13,
        TypeBuildIndex = 14,
        ReportsIndex = 15,
        HeatPlantIndex = 16,
        PrimenergyIndex = 17,
        TypeStart1Index = 18,
        TypeStart2Index = 19,
        ClimateControlIndex = 20,
        TypeStart3Index = 21,
        AverageYearIndex = 22,
    };
    static constexpr int Count = 23;
    // Lines of the table's block in the settings file.
    static constexpr int FilingLines = 111;

    // Creates the 23 entries with the entry defaults.
    Adress();

    void setParent(const AdressParent* parent) { parent_ = parent; }
    const AdressParent* Parent() const { return parent_; }

    // Entry properties. Get hands out the entry itself (created first when a set left it empty); set puts
    // another entry in place without touching its AressReg slot. The TypeStart sets ignore an empty one.
    AdressSpecPtr Program() { return property(ProgramIndex); }
    AdressSpecPtr Ini() { return property(IniIndex); }
    AdressSpecPtr Language() { return property(LanguageIndex); }
    AdressSpecPtr Climate() { return property(ClimateIndex); }
    AdressSpecPtr ClimateKLM() { return property(ClimateKLMIndex); }
    AdressSpecPtr Schedule() { return property(ScheduleIndex); }
    AdressSpecPtr Project() { return property(ProjectIndex); }
    AdressSpecPtr Material() { return property(MaterialIndex); }
    AdressSpecPtr Window() { return property(WindowIndex); }
    AdressSpecPtr People() { return property(PeopleIndex); }
    AdressSpecPtr Authority() { return property(AuthorityIndex); }
    AdressSpecPtr Ashrae() { return property(AshraeIndex); }
    AdressSpecPtr Energy() { return property(EnergyIndex); }
    AdressSpecPtr TypeBuild() { return property(TypeBuildIndex); }
    AdressSpecPtr Reports() { return property(ReportsIndex); }
    AdressSpecPtr HeatPlant() { return property(HeatPlantIndex); }
    AdressSpecPtr Primenergy() { return property(PrimenergyIndex); }
    AdressSpecPtr TypeStart1() { return property(TypeStart1Index); }
    AdressSpecPtr TypeStart2() { return property(TypeStart2Index); }
    AdressSpecPtr ClimateControl() { return property(ClimateControlIndex); }
    AdressSpecPtr TypeStart3() { return property(TypeStart3Index); }
    AdressSpecPtr AverageYear() { return property(AverageYearIndex); }

    void setProgram(AdressSpecPtr e) { setProperty(ProgramIndex, std::move(e)); }
    void setIni(AdressSpecPtr e) { setProperty(IniIndex, std::move(e)); }
    void setLanguage(AdressSpecPtr e) { setProperty(LanguageIndex, std::move(e)); }
    void setClimate(AdressSpecPtr e) { setProperty(ClimateIndex, std::move(e)); }
    void setClimateKLM(AdressSpecPtr e) { setProperty(ClimateKLMIndex, std::move(e)); }
    void setSchedule(AdressSpecPtr e) { setProperty(ScheduleIndex, std::move(e)); }
    void setProject(AdressSpecPtr e) { setProperty(ProjectIndex, std::move(e)); }
    void setMaterial(AdressSpecPtr e) { setProperty(MaterialIndex, std::move(e)); }
    void setWindow(AdressSpecPtr e) { setProperty(WindowIndex, std::move(e)); }
    void setPeople(AdressSpecPtr e) { setProperty(PeopleIndex, std::move(e)); }
    void setAuthority(AdressSpecPtr e) { setProperty(AuthorityIndex, std::move(e)); }
    void setAshrae(AdressSpecPtr e) { setProperty(AshraeIndex, std::move(e)); }
    void setEnergy(AdressSpecPtr e) { setProperty(EnergyIndex, std::move(e)); }
    void setTypeBuild(AdressSpecPtr e) { setProperty(TypeBuildIndex, std::move(e)); }
    void setReports(AdressSpecPtr e) { setProperty(ReportsIndex, std::move(e)); }
    void setHeatPlant(AdressSpecPtr e) { setProperty(HeatPlantIndex, std::move(e)); }
    void setPrimenergy(AdressSpecPtr e) { setProperty(PrimenergyIndex, std::move(e)); }
    void setTypeStart1(AdressSpecPtr e) { setProperty(TypeStart1Index, std::move(e)); }
    void setTypeStart2(AdressSpecPtr e) { setProperty(TypeStart2Index, std::move(e)); }
    void setClimateControl(AdressSpecPtr e) { setProperty(ClimateControlIndex, std::move(e)); }
    void setTypeStart3(AdressSpecPtr e) { setProperty(TypeStart3Index, std::move(e)); }
    void setAverageYear(AdressSpecPtr e) { setProperty(AverageYearIndex, std::move(e)); }

    // The entry at an index 0..22 (SubscriptError outside). Set ignores an empty entry and leaves the
    // kind's property alone.
    AdressSpecPtr AressReg(int index) const;
    void setAressReg(int index, AdressSpecPtr entry);
    // Puts the entry into both the slot and the kind's property.
    void Change(int index, AdressSpecPtr entry);

    // The defaults of every kind for the program folder P (no folder is made or tested). True.
    bool Reset(const QString& programFolder);
    // Moves every folder of the table that lies in `from` (or is it) to the same place in `to`: the
    // table of an installation that was moved.
    void Reroot(const QString& from, const QString& to);

    // The folder of a kind, resolved: "*" gives an empty text; a folder that no longer exists is looked
    // for under the base data folder by its last part (or its last two parts when the last is InfoFiles).
    // An undefined name shows a message and gives an empty text.
    QString DirName(const QString& name, Prompt& prompt) const;
    // The file name of a kind, with the chosen language put into the names of language-dependent
    // libraries. An undefined name shows a message and gives an empty text.
    QString FileName(const QString& name, Prompt& prompt) const;

    // The 111 lines of the table in the settings file, in the stored section order.
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description);
    // The registry copy of the table: four values per stored entry under the program's key.
    void Transfer_One_FromTo_Reg(const QString& direction, Registry& registry, Prompt& prompt);

    // The language put into a file name: before the first "[" kept, else before the last ".", then
    // " [" (or "[") + language + "]" + extension.
    static QString languageFileName(const QString& fileName, const QString& language, const QString& extension);
    // The resolution of a stored folder (see DirName) against the base data folder.
    static QString resolveFolder(const QString& dir, const QString& baseFolder);

private:
    AdressSpecPtr property(int index);
    AdressSpecPtr propertyConst(int index) const;
    void setProperty(int index, AdressSpecPtr entry);

    const AdressParent* parent_ = nullptr;
    std::array<AdressSpecPtr, Count> properties_;
    std::array<AdressSpecPtr, Count> reg_;
};

}  // namespace kr7
