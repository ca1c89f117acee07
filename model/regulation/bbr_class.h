// The building-regulation check record: the chosen edition, climate zone and building category, the
// settings of the check, the actual values of the last year calculation and the limits, allowances and
// verdicts that the edition's rules give. The program keeps one, CurrentBBR, for its whole run; a
// project file stores it as its last section (StoreBin/LoadBin, 244 bytes), and the check settings
// window keeps a user's standard settings in the tagged text file BBRStandard.txt
// (SaveTextFile/LoadTextFile).
//
// The requirement tables of the editions and the check itself belong to the rules; this record only
// remembers which edition module serves its edition (Versionsdata).
#pragma once

#include "core/base/array.h"
#include "model/regulation/ben_class.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

class BinaryFile;
class Prompt;
class Texts;

// Language text of the message for an edition this program cannot check.
inline constexpr int TextCantUseVersion = 8950;

// The edition requirement module that serves an edition number.
enum class BBREdition : std::int16_t { BBR16, BBR19, BBR22 };

class BBR_Class {
public:
    // Byte length of the project-file section.
    static constexpr int SectionBytes = 244;

    BBR_Class() = default;

    // The normal-use values of the check. Not part of either file form.
    BEN_Class BEN;

    // The edition module that serves Version (BBR22 for a new record).
    BBREdition Versionsdata = BBREdition::BBR22;

    // The value fields, in the order of the project-file section.
    float A_Temp = 0;
    float A_Temp_ÖverGräns = 0;
    float A_Temp_Tillägg = 0;
    std::int16_t Byggnads_Index = 1;
    std::int16_t Byggnads_Kod = 0;
    float Effekt_ÄrVärde = 0;
    float Effekt_MaxInstallerad = 0;
    std::int16_t Effekt_MaxInstallerad_Auto = 1;
    float Effekt_MaxInstallerad_Eget = 0;
    float Effekt_MaxInstallerad_Godkänd = 0;
    float Effekt_MaxInstallerad_UtanTillägg = 0;
    bool Effekt_Ok = false;
    std::int16_t ElUppvärmt = 0;
    std::int16_t ElUppvärmt_Auto = 1;
    float ElUppvärmt_Effekt = 0;
    float Energi = 0;
    bool Energi_Ok = false;
    float Fastighetsel_Maskiner = 0;
    float Fastighetsel_Maskiner_Andel = 0;
    float Fastighetsel_Maskiner_ÄrVärde = 0;
    float Fastighetsel_Belysning = 0;
    float Fastighetsel_Belysning_Andel = 0;
    float Fastighetsel_Belysning_ÄrVärde = 0;
    float Fastighetsel_Extra = 0;
    float Fastighetsel_Extra_Andel = 0;
    float Fastighetsel_Extra_ÄrVärde = 0;
    float Fastighetsel_Fläktar_ÄrVärde = 0;
    float Fastighetsel_KlylMaskAir_ÄrVärde = 0;
    float Fastighetsel_KlylMaskWater_ÄrVärde = 0;
    float Fastighetsel_ÄrVärde = 0;
    float Brukarel_Maskiner_ÄrVärde = 0;
    float Brukarel_Belysning_ÄrVärde = 0;
    float Brukarel_Extra_ÄrVärde = 0;
    float Brukarel_ÄrVärde = 0;
    std::int16_t Fastighetsel_Sort = 0;
    float Fjärrkyla_ÄrVärde = 0;
    float Frikyla_ÄrVärde = 0;
    std::int16_t Help = 0;
    float Kylenergi_ÄrVärde = 0;
    float Luftflöde_ÄrVärde = 0;
    float Luftflöde_Övergräns = 0;
    std::int16_t Luftflöde_Auto = 1;
    float Luftflöde_DVUT_ÄrVärde = 0;
    float Luftflöde_DVUT_Övergräns = 0;
    std::int16_t Luftflöde_DVUT_Auto = 1;
    float Luftflöde_DVUT_Eget = 0;
    float Luftflöde_DVUT_tillskott = 0;
    float Luftflöde_Eget = 0;
    float Luftflöde_Tillskott = 0;
    std::int16_t Luftflöde_Typ = 0;
    float Luftläckage_Max = 0;
    std::int16_t NormalStorlek = 0;
    std::int16_t NormalStorlek_Auto = 1;
    float Solceller_ÄrVärde = 0;
    // What the check credits of the cells' electricity: the property electricity it met at the same
    // time (kWh/m²). Worked out by every check, not filed.
    float Solceller_Fastighetsel_ÄrVärde = 0;
    float Solfångare_ÄrVärde = 0;
    float SpecifikEnergi_ÄrVärde = 0;
    float SpecifikEnergi_Max = 0;
    float SpecifikEnergi_Max_UtanTillägg = 0;
    float UM_Ärvärde = 0;
    bool UM_Godkänd = false;
    float UM_Max = 0;
    float Värme_ÄrVärde = 0;
    float Värme_Köpt_ÄrVärde = 0;
    float Värme_Radiator_ÄrVärde = 0;
    float Värme_Varmvatten_ÄrVärde = 0;
    float Värme_Ventilation_ÄrVärde = 0;
    std::int16_t Version = 24;
    std::int16_t Version_Index = 0;
    std::int16_t Version_Nr = 0;
    std::int16_t ZON = 1;
    std::int16_t Zon_Auto = 1;

    // Edition choice. SetVersion refuses an edition above 24 with a message and keeps the module;
    // SetVersionsmodul takes BBR22 for every edition above 21. Neither changes Version.
    void SetVersion(std::int16_t VersionsNummer, Prompt& prompt, const Texts& texts);
    void SetVersionsmodul(std::int16_t VersionsNummer);
    // The first of " 15 " .. " 24 " found in the text; else 25 for " 25 ", else 24.
    static std::int16_t Get_BBR_VersionfromText(const QString& Text);
    void SET_BBR_VersionfromText(const QString& Text);

    // The display name of Version ("" for 15, the 2016 edition for every number it does not know).
    QString VersionsNamn() const;

    // Zones and categories of the edition module. Categories count from 1 in BuildNamn; the record's
    // Byggnads_Index counts from 0.
    int ZonNr() const;
    QString ZonNamn(int zone) const;
    QString ZonNamnet() const;
    int BuildNr() const;
    QString BuildNamn(int type) const;
    QString ByggnadsNamnet() const;
    int Byggnad() const { return 0; }

    // The lines on the allowances the check has made. Kr_Totalyta is the project's Atemp, m².
    QString TilläggsText_Energi_1(const QLocale& locale = QLocale::system()) const;
    QString TilläggsText_Energi_2() const { return QStringLiteral(" "); }
    QString TilläggsText_Effekt_1(float Kr_Totalyta, const QLocale& locale = QLocale::system()) const;
    QString TilläggsText_Effekt_2(const QLocale& locale = QLocale::system()) const;

    // Copies every value field of Source and takes the module of the copied edition.
    void CopyOf(const BBR_Class& Source);

    // The building code of the specific-energy window for this record's edition and category: before
    // edition 22, 0 premises and 1 dwelling; from 22, 0..5 (pairs of normal and small variant of
    // one-family house, multi-family house, premises). -1 when the record's category has none.
    int LegacyBuildingCode() const;

    // Puts the record's choices into the specific-energy window's records: BBRMinne as SetFromLegacy
    // reads it, BBR_Text(0..2) its building code, zone option and flow kind. Elements 7..15 of
    // BBRMinne (choices 6..14) but 8 (electric heating) and BBR_Text(2) are left as they are.
    void PutToLegacy(Array<float, 1>& BBRMinne, Array<std::int16_t, 1>& BBR_Text) const;

    // Takes the specific-energy window's choices into the record and chooses the module of the
    // edition they name. BBRMinne is the project's array of those choices, indexed 1..15: BBRMinne(n + 1)
    // holds choice n (0 lighting share, 1 equipment share, 2 building code as LegacyBuildingCode gives
    // it, 3 installed power, 4 edition code, 5 zone option, 6 flow kind, 7 electric heating, 8 show
    // requirements). Elements 5 and 6 (edition code, zone option) may be rewritten. SelectedSvebyPlace is the project's standard place (0 for none; a number outside the
    // place table counts as none).
    void SetFromLegacy(Array<float, 1>& BBRMinne, std::int16_t SelectedSvebyPlace);

    // The project-file section: 244 bytes at the current position. LoadBin reads the whole section
    // (FileError when the file ends inside it), then chooses the edition module with SetVersion.
    void StoreBin(BinaryFile& file) const;
    void LoadBin(BinaryFile& file, Prompt& prompt, const Texts& texts);

    // The tagged text file of standard settings: its 69 lines in the order they are written.
    // LoadTextFile takes every line it knows and keeps the fields of the lines it lacks; it does not
    // choose the edition module. A value too large for an Integer field raises OverflowError; a
    // known tag without a value part raises SubscriptError. The lines read before keep their
    // effect.
    QStringList SaveTextFile(const QLocale& locale = QLocale::system()) const;
    void LoadTextFile(const QStringList& lines);
    // The same on a file: written completely or not at all; false when it cannot be written or read.
    bool SaveTextFileAt(const QString& path, const QLocale& locale = QLocale::system()) const;
    bool LoadTextFileAt(const QString& path);

    bool operator==(const BBR_Class&) const = default;
};

// The solar cells' electricity the specific energy use is credited with (kWh/m²): what the building uses
// of it, and no more than its property electricity, as the regulation credits electricity made on the
// building only against its own property electricity, never against the users' electricity. For a result
// that does not tell when the cells gave it (SolarCellPropertyCredit credits time step by time step).
inline float SolarCellCredit(float cells, float propertyElectricity)
{
    return cells <= 0 || propertyElectricity <= 0 ? 0.0f : (cells < propertyElectricity ? cells : propertyElectricity);
}

}  // namespace kr7
