/*
 * Moves the regulation-check record between its forms: the binary project section, the tagged text
 * of standard settings and the arrays of the specific-energy window. Two lists drive the file
 * forms, binaryFields for the section and textLines for the text, and saving and loading walk the
 * same list so that they cannot drift apart. Versionsdata is derived from Version and stands in
 * neither file form, so it has to be chosen again once Version has changed. Zones, categories and
 * their names are looked up through that module, which is why the window's choices are taken over
 * with the edition first.
 */
#include "model/regulation/bbr_class.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/tagged_text_file.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/climate/sveby16_places.h"
#include "model/regulation/bbr_editions.h"

#include <cmath>
#include <limits>
#include <variant>

namespace kr7 {

namespace {

using Field = std::variant<float BBR_Class::*, std::int16_t BBR_Class::*, bool BBR_Class::*>;

// The fields of the project-file section, in file order; each in its own width (Boolean as the
// Integer -1/0).
template <typename Record, typename Visit>
void binaryFields(Record& r, Visit&& f)
{
    // The order of these calls is the file format: a field moved, added or dropped here shifts all
    // that follow it in existing project files. The 51 floats of 4 bytes and the 20 Integers and
    // Booleans of 2 bytes make 204 + 40 = 244 bytes, the SectionBytes of the header.
    f(r.A_Temp);
    f(r.A_Temp_ÖverGräns);
    f(r.A_Temp_Tillägg);
    f(r.Byggnads_Index);
    f(r.Byggnads_Kod);
    f(r.Effekt_ÄrVärde);
    f(r.Effekt_MaxInstallerad);
    f(r.Effekt_MaxInstallerad_Auto);
    f(r.Effekt_MaxInstallerad_Eget);
    f(r.Effekt_MaxInstallerad_Godkänd);
    f(r.Effekt_MaxInstallerad_UtanTillägg);
    f(r.Effekt_Ok);
    f(r.ElUppvärmt);
    f(r.ElUppvärmt_Auto);
    f(r.ElUppvärmt_Effekt);
    f(r.Energi);
    f(r.Energi_Ok);
    f(r.Fastighetsel_Maskiner);
    f(r.Fastighetsel_Maskiner_Andel);
    f(r.Fastighetsel_Maskiner_ÄrVärde);
    f(r.Fastighetsel_Belysning);
    f(r.Fastighetsel_Belysning_Andel);
    f(r.Fastighetsel_Belysning_ÄrVärde);
    f(r.Fastighetsel_Extra);
    f(r.Fastighetsel_Extra_Andel);
    f(r.Fastighetsel_Extra_ÄrVärde);
    f(r.Fastighetsel_Fläktar_ÄrVärde);
    f(r.Fastighetsel_KlylMaskAir_ÄrVärde);
    f(r.Fastighetsel_KlylMaskWater_ÄrVärde);
    f(r.Fastighetsel_ÄrVärde);
    f(r.Brukarel_Maskiner_ÄrVärde);
    f(r.Brukarel_Belysning_ÄrVärde);
    f(r.Brukarel_Extra_ÄrVärde);
    f(r.Brukarel_ÄrVärde);
    f(r.Fastighetsel_Sort);
    f(r.Fjärrkyla_ÄrVärde);
    f(r.Frikyla_ÄrVärde);
    f(r.Help);
    f(r.Kylenergi_ÄrVärde);
    f(r.Luftflöde_ÄrVärde);
    f(r.Luftflöde_Övergräns);
    f(r.Luftflöde_Auto);
    f(r.Luftflöde_DVUT_ÄrVärde);
    f(r.Luftflöde_DVUT_Övergräns);
    f(r.Luftflöde_DVUT_Auto);
    f(r.Luftflöde_DVUT_Eget);
    f(r.Luftflöde_DVUT_tillskott);
    f(r.Luftflöde_Eget);
    f(r.Luftflöde_Tillskott);
    f(r.Luftflöde_Typ);
    f(r.Luftläckage_Max);
    f(r.NormalStorlek);
    f(r.NormalStorlek_Auto);
    f(r.Solceller_ÄrVärde);
    f(r.Solfångare_ÄrVärde);
    f(r.SpecifikEnergi_ÄrVärde);
    f(r.SpecifikEnergi_Max);
    f(r.SpecifikEnergi_Max_UtanTillägg);
    f(r.UM_Ärvärde);
    f(r.UM_Godkänd);
    f(r.UM_Max);
    f(r.Värme_ÄrVärde);
    f(r.Värme_Köpt_ÄrVärde);
    f(r.Värme_Radiator_ÄrVärde);
    f(r.Värme_Varmvatten_ÄrVärde);
    f(r.Värme_Ventilation_ÄrVärde);
    f(r.Version);
    f(r.Version_Index);
    f(r.Version_Nr);
    f(r.ZON);
    f(r.Zon_Auto);
}

// Pairs a tag with a pointer to the member it fills; the variant's alternative tells the visitors
// how to write and read the value.
struct TextLine {
    const char* tag;  // without the angle brackets; null for the line that carries no value
    Field field;
};

// The lines of the standard-settings file in their order. The tags are the file's own spelling:
// lines 7 to 9 come twice, "Luftflöde_DVUT_Övergräns " keeps its blank, "Luftflöde_tillskott" its
// lower-case t, and one line holds only the text of a declaration.
const TextLine* textLines(int& count)
{
    // Of the 71 fields in the binary section 65 appear here; the four Brukarel fields,
    // Frikyla_ÄrVärde and Effekt_MaxInstallerad_UtanTillägg do not, so loading a text file leaves
    // them untouched. With three repeated lines and the declaration line this makes 69.
    static const TextLine lines[] = {
        {"A_Temp", &BBR_Class::A_Temp},
        {"A_Temp_ÖverGräns", &BBR_Class::A_Temp_ÖverGräns},
        {"A_Temp_Tillägg", &BBR_Class::A_Temp_Tillägg},
        {"Byggnads_Index", &BBR_Class::Byggnads_Index},
        {"Byggnads_Kod", &BBR_Class::Byggnads_Kod},
        {"Effekt_ÄrVärde", &BBR_Class::Effekt_ÄrVärde},
        {"Effekt_MaxInstallerad", &BBR_Class::Effekt_MaxInstallerad},
        {"Effekt_MaxInstallerad_Auto", &BBR_Class::Effekt_MaxInstallerad_Auto},
        {"Effekt_MaxInstallerad_Eget", &BBR_Class::Effekt_MaxInstallerad_Eget},
        {"Effekt_MaxInstallerad_Godkänd", &BBR_Class::Effekt_MaxInstallerad_Godkänd},
        {"Effekt_Ok", &BBR_Class::Effekt_Ok},
        {"ElUppvärmt", &BBR_Class::ElUppvärmt},
        {"ElUppvärmt_Auto", &BBR_Class::ElUppvärmt_Auto},
        {"ElUppvärmt_Effekt", &BBR_Class::ElUppvärmt_Effekt},
        {"Energi", &BBR_Class::Energi},
        {"Energi_Ok", &BBR_Class::Energi_Ok},
        {"Fastighetsel_ÄrVärde", &BBR_Class::Fastighetsel_ÄrVärde},
        {"Fastighetsel_Belysning", &BBR_Class::Fastighetsel_Belysning},
        {"Fastighetsel_Belysning_ÄrVärde", &BBR_Class::Fastighetsel_Belysning_ÄrVärde},
        {"Fastighetsel_Belysning_Andel", &BBR_Class::Fastighetsel_Belysning_Andel},
        {"Fastighetsel_Extra", &BBR_Class::Fastighetsel_Extra},
        {"Fastighetsel_Extra_ÄrVärde", &BBR_Class::Fastighetsel_Extra_ÄrVärde},
        {"Fastighetsel_Extra_Andel", &BBR_Class::Fastighetsel_Extra_Andel},
        {"Fastighetsel_Fläktar_ÄrVärde", &BBR_Class::Fastighetsel_Fläktar_ÄrVärde},
        {"Fastighetsel_KlylMaskAir_ÄrVärde", &BBR_Class::Fastighetsel_KlylMaskAir_ÄrVärde},
        {"Fastighetsel_KlylMaskWater_ÄrVärde", &BBR_Class::Fastighetsel_KlylMaskWater_ÄrVärde},
        {"Fastighetsel_Maskiner", &BBR_Class::Fastighetsel_Maskiner},
        {"Fastighetsel_Maskiner_ÄrVärde", &BBR_Class::Fastighetsel_Maskiner_ÄrVärde},
        {"Fastighetsel_Maskiner_Andel", &BBR_Class::Fastighetsel_Maskiner_Andel},
        {"Fastighetsel_Sort", &BBR_Class::Fastighetsel_Sort},
        {"Fjärrkyla_ÄrVärde", &BBR_Class::Fjärrkyla_ÄrVärde},
        {"Help", &BBR_Class::Help},
        {"Effekt_MaxInstallerad", &BBR_Class::Effekt_MaxInstallerad},
        {"Effekt_MaxInstallerad_Auto", &BBR_Class::Effekt_MaxInstallerad_Auto},
        {"Effekt_MaxInstallerad_Eget", &BBR_Class::Effekt_MaxInstallerad_Eget},
        {"Kylenergi_ÄrVärde", &BBR_Class::Kylenergi_ÄrVärde},
        {"Luftflöde_ÄrVärde", &BBR_Class::Luftflöde_ÄrVärde},
        {"Luftflöde_Övergräns", &BBR_Class::Luftflöde_Övergräns},
        {"Luftflöde_Auto", &BBR_Class::Luftflöde_Auto},
        {"Luftflöde_DVUT_ÄrVärde", &BBR_Class::Luftflöde_DVUT_ÄrVärde},
        {"Luftflöde_DVUT_Övergräns ", &BBR_Class::Luftflöde_DVUT_Övergräns},
        {"Luftflöde_DVUT_Auto", &BBR_Class::Luftflöde_DVUT_Auto},
        {"Luftflöde_DVUT_Eget", &BBR_Class::Luftflöde_DVUT_Eget},
        {nullptr, &BBR_Class::Luftflöde_DVUT_tillskott},
        {"Luftflöde_DVUT_tillskott", &BBR_Class::Luftflöde_DVUT_tillskott},
        {"Luftflöde_Eget", &BBR_Class::Luftflöde_Eget},
        {"Luftflöde_tillskott", &BBR_Class::Luftflöde_Tillskott},
        {"Luftflöde_Typ", &BBR_Class::Luftflöde_Typ},
        {"Luftläckage_Max", &BBR_Class::Luftläckage_Max},
        {"NormalStorlek", &BBR_Class::NormalStorlek},
        {"NormalStorlek_Auto", &BBR_Class::NormalStorlek_Auto},
        {"Solceller_ÄrVärde", &BBR_Class::Solceller_ÄrVärde},
        {"Solfångare_ÄrVärde", &BBR_Class::Solfångare_ÄrVärde},
        {"SpecifikEnergi_ÄrVärde", &BBR_Class::SpecifikEnergi_ÄrVärde},
        {"SpecifikEnergi_Max", &BBR_Class::SpecifikEnergi_Max},
        {"SpecifikEnergi_Max_UtanTillägg", &BBR_Class::SpecifikEnergi_Max_UtanTillägg},
        {"UM_ÄrVärde", &BBR_Class::UM_Ärvärde},
        {"UM_Godkänd", &BBR_Class::UM_Godkänd},
        {"UM_Max", &BBR_Class::UM_Max},
        {"Värme_ÄrVärde", &BBR_Class::Värme_ÄrVärde},
        {"Värme_Köpt_ÄrVärde", &BBR_Class::Värme_Köpt_ÄrVärde},
        {"Värme_Radiator_ÄrVärde", &BBR_Class::Värme_Radiator_ÄrVärde},
        {"Värme_Varmvatten_ÄrVärde", &BBR_Class::Värme_Varmvatten_ÄrVärde},
        {"Värme_Ventilation_ÄrVärde", &BBR_Class::Värme_Ventilation_ÄrVärde},
        {"Version", &BBR_Class::Version},
        {"Version_Index", &BBR_Class::Version_Index},
        {"Version_Nr", &BBR_Class::Version_Nr},
        {"ZON", &BBR_Class::ZON},
        {"Zon_Auto", &BBR_Class::Zon_Auto},
    };
    count = static_cast<int>(sizeof(lines) / sizeof(lines[0]));
    return lines;
}

// The declaration text that stands alone on one line of the file.
const QString DeclarationLine = QStringLiteral("<Luftflöde_DVUT_tillskott  As Single");
// What LoadTextFile has left of DeclarationLine after removing the "<"; the line holds no ">", so
// the whole rest becomes the key. The two texts must be changed together, double blank included.
const QString DeclarationKey = QStringLiteral("Luftflöde_DVUT_tillskott  As Single");

}  // namespace

// Works by ranges, so numbers without a module of their own use the nearest one above them in the
// list: 17 takes BBR16, 20 takes BBR19 and 23 takes BBR22. For 25 the prompt shows the text
// followed by the number.
void BBR_Class::SetVersion(std::int16_t VersionsNummer, Prompt& prompt, const Texts& texts)
{
    if (VersionsNummer <= 18)
        Versionsdata = BBREdition::BBR16;
    else if (VersionsNummer <= 21)
        Versionsdata = BBREdition::BBR19;
    else if (VersionsNummer <= 24)
        Versionsdata = BBREdition::BBR22;
    else
        prompt.message(texts.Strings(TextCantUseVersion) + QString::number(VersionsNummer), Buttons::Ok);
}

// The silent counterpart of SetVersion, for callers that have no prompt: 25 takes BBR22 here, and
// Versionsdata is set whatever the number.
void BBR_Class::SetVersionsmodul(std::int16_t VersionsNummer)
{
    if (VersionsNummer <= 18)
        Versionsdata = BBREdition::BBR16;
    else if (VersionsNummer <= 21)
        Versionsdata = BBREdition::BBR19;
    else
        Versionsdata = BBREdition::BBR22;
}

// Searches by number and not by position, so a text with " 21 " before " 19 " gives 19. The blanks
// on both sides keep the year in "BBR 22 (2015)" from being taken for edition 15.
std::int16_t BBR_Class::Get_BBR_VersionfromText(const QString& Text)
{
    for (std::int16_t n = 15; n <= 24; ++n)
        if (Text.contains(QStringLiteral(" %1 ").arg(n)))
            return n;
    return Text.contains(QStringLiteral(" 25 ")) ? 25 : 24;
}

// Stores the number found even when it is 25; the module is then BBR22 and no message appears.
void BBR_Class::SET_BBR_VersionfromText(const QString& Text)
{
    Version = Get_BBR_VersionfromText(Text);
    SetVersionsmodul(Version);
}

void BBR_Class::SetFromLegacy(Array<float, 1>& BBRMinne, std::int16_t SelectedSvebyPlace)
{
    // The project array counts from 1; the choices count from 0.
    auto legacy = [&BBRMinne](int n) -> float& { return BBRMinne(n + 1); };
    // Choices are read by their number from 0, and the helper adds the 1 of the array. It returns
    // a reference, so the assignments to choices 4 and 5 further down change the project's own
    // array.
    Fastighetsel_Belysning_Andel = legacy(0);
    Fastighetsel_Maskiner_Andel = legacy(1);
    Fastighetsel_Extra_Andel = 100.0f;
    Fastighetsel_Sort = 1;
    // The window has one power value, which serves both as the electric heating power and as the
    // installed power.
    ElUppvärmt_Effekt = legacy(3);
    Effekt_MaxInstallerad = legacy(3);
    Luftflöde_Typ = CInt(legacy(6));
    ElUppvärmt = CInt(legacy(7));
    Help = CInt(legacy(8));
    // An edition code of 0 means that none was chosen; it is written back as 6, which the chain
    // below turns into edition 24.
    if (legacy(4) == 0.0f)
        legacy(4) = 6.0f;
    // The codes are compared as exact floats, and whatever is not 1 to 5 ends as edition 24, a
    // fraction such as 2.5 included.
    const float edition = legacy(4);
    if (edition == 1.0f) Version = 16;
    else if (edition == 2.0f) Version = 19;
    else if (edition == 3.0f) Version = 20;
    else if (edition == 4.0f) Version = 21;
    else if (edition == 5.0f) Version = 22;
    else Version = 24;
    // The limits must be those of the chosen edition: a project of BBR 16..21 checks with its own tables.
    SetVersionsmodul(Version);
    // The option counts against the zone number. Before edition 22 option 0 is zone 3 and option 2
    // is zone 1; from 22 on the sum is 4, so option 0 is zone 4 and option 3 is zone 1.
    if (Version < 22) {
        ZON = CInt(3.0 - legacy(5));
    } else if (SelectedSvebyPlace > 0 && SelectedSvebyPlace <= Sveby16PlaceRowCount) {
        // Places count from 1 and table rows from 0. The place overrules the window's option,
        // which is rewritten to match: zone 3 becomes option 1.
        ZON = Sveby16PlaceRows[SelectedSvebyPlace - 1].zone;
        legacy(5) = static_cast<float>(4 - ZON);
    } else {
        // No place, or a number the place table does not hold: the window's zone option counts.
        ZON = CInt(4.0 - legacy(5));
    }
    // The window's building code back to the edition's own category, the inverse of LegacyBuildingCode;
    // a code outside the window's list leaves the category as it is.
    const float code = legacy(2);
    if (Version >= 22) {
        // Comparing with each whole number lets only the exact codes 0 to 5 through. Code 3 gives
        // category 3 / 2 = 1 and NormalStorlek 1 - 1 = 0, the small variant; code 4 gives category
        // 2 and NormalStorlek 1.
        for (int c = 0; c <= 5; ++c) {
            if (code != float(c))
                continue;
            Byggnads_Index = std::int16_t(c / 2);
            NormalStorlek = std::int16_t(1 - c % 2);
        }
    } else if (code == 0.0f) {
        // BuildNr asks the module chosen above, so this must not run before SetVersionsmodul.
        Byggnads_Index = std::int16_t(BuildNr() - 1);  // premises: the last category of the module
    } else if (code == 1.0f && (Byggnads_Index < 0 || Byggnads_Index >= BuildNr() - 1)) {
        Byggnads_Index = std::int16_t(Versionsdata == BBREdition::BBR16 ? 0 : 1);  // a dwelling
    }
}

QString BBR_Class::VersionsNamn() const
{
    switch (Version) {
    case 15: return {};
    case 16: return QStringLiteral("SVERIGE BBR 16(2010)");
    case 19: return QStringLiteral("SVERIGE BBR 19(2011)");
    case 20: return QStringLiteral("SVERIGE BBR 20(2013)");
    case 21: return QStringLiteral("SVERIGE BBR 21(2014)");
    case 22: return QStringLiteral("SVERIGE BBR 22(2015)");
    default: return QStringLiteral("SVERIGE BBR 24(2016)");
    }
}

// The kr7:: prefix is needed in these forwarders: inside the class the plain name finds the
// member, which hides the free function taking the module.
int BBR_Class::ZonNr() const { return kr7::ZonNr(Versionsdata); }
QString BBR_Class::ZonNamn(int zone) const { return kr7::ZonNamn(Versionsdata, zone); }
QString BBR_Class::ZonNamnet() const { return ZonNamn(ZON); }
int BBR_Class::BuildNr() const { return kr7::BuildNr(Versionsdata); }
QString BBR_Class::BuildNamn(int type) const { return kr7::BuildNamn(Versionsdata, type); }
QString BBR_Class::ByggnadsNamnet() const { return BuildNamn(Byggnads_Index + 1); }

// The allowance itself decides which sentence appears, not the flow: with Luftflöde_Tillskott at 0
// a large flow still gives the sentence that none was made.
QString BBR_Class::TilläggsText_Energi_1(const QLocale& locale) const
{
    if (Luftflöde_Tillskott > 0)
        return QStringLiteral("Tillägg har gjorts för stort luftflöde(") + Format(Luftflöde_ÄrVärde, QStringLiteral("0.00"), locale)
               + QStringLiteral("l/s,m²) = ") + Format(Luftflöde_Tillskott, QStringLiteral("0.0"), locale)
               + QStringLiteral(" kWh/m²");
    return QStringLiteral("Inget tillägg har gjorts för stort luftflöde.");
}

// The area shown is the caller's Kr_Totalyta, not the record's A_Temp; only the allowance comes
// from the record.
QString BBR_Class::TilläggsText_Effekt_1(float Kr_Totalyta, const QLocale& locale) const
{
    if (A_Temp_Tillägg > 0)
        return QStringLiteral("Tillägg har gjorts för stor area(") + Format(Kr_Totalyta, QStringLiteral("0"), locale)
               + QStringLiteral("m²) = ") + Format(A_Temp_Tillägg, QStringLiteral("0.0"), locale) + QStringLiteral(" kW");
    return QStringLiteral("Inget tillägg har gjorts för stor ATemp area.");
}

// Uses the DVUT flow and its own allowance, so it can report one while TilläggsText_Energi_1
// reports none.
QString BBR_Class::TilläggsText_Effekt_2(const QLocale& locale) const
{
    if (Luftflöde_DVUT_tillskott > 0)
        return QStringLiteral("Tillägg har gjorts för stort luftflöde(") + Format(Luftflöde_DVUT_ÄrVärde, QStringLiteral("0"), locale)
               + QStringLiteral("l/s,m²)  är ") + Format(Luftflöde_DVUT_tillskott, QStringLiteral("0.0"), locale)
               + QStringLiteral(" kW");
    return QStringLiteral("Inget tillägg har gjorts för stort luftflöde.");
}

void BBR_Class::CopyOf(const BBR_Class& Source)
{
    // The normal-use values keep their own shares and version: only the category and the month
    // factors come over.
    BEN_Class ben = BEN;
    *this = Source;
    BEN = ben;
    BEN.CopyOf(Source.BEN);
    // The module follows the copied Version and not Source's Versionsdata, which may lag behind,
    // for instance after a text file was loaded.
    SetVersionsmodul(Version);
}

int BBR_Class::LegacyBuildingCode() const
{
    // Category 2 with NormalStorlek 1 gives 2 * 2 + 0 = 4, and with NormalStorlek 0 gives 5. A
    // value outside these ranges has no code, and PutToLegacy then leaves the window's old one in
    // place.
    if (Version >= 22) {
        if (Byggnads_Index < 0 || Byggnads_Index > 2 || (NormalStorlek != 0 && NormalStorlek != 1))
            return -1;
        return 2 * Byggnads_Index + (1 - NormalStorlek);
    }
    // Up to edition 21 the window knows premises and dwellings only; premises are the module's last category.
    return Byggnads_Index == BuildNr() - 1 ? 0 : 1;
}

// Writes the choices as SetFromLegacy decodes them; a change to the edition codes or the zone sum
// in one of the two must be made in the other.
void BBR_Class::PutToLegacy(Array<float, 1>& BBRMinne, Array<std::int16_t, 1>& BBR_Text) const
{
    auto legacy = [&BBRMinne](int n) -> float& { return BBRMinne(n + 1); };
    legacy(0) = Fastighetsel_Belysning_Andel;
    legacy(1) = Fastighetsel_Maskiner_Andel;
    // Code 6 stands for edition 24 and also for each number the switch does not list, such as 23.
    int edition = 6;
    switch (Version) {
    case 16: edition = 1; break;
    case 19: edition = 2; break;
    case 20: edition = 3; break;
    case 21: edition = 4; break;
    case 22: edition = 5; break;
    default: break;
    }
    legacy(4) = float(edition);
    // An unlisted edition goes out as code 6, which SetFromLegacy reads as edition 24 with the sum
    // of 4; the test for 6 makes its option fit that reading. With edition 24, zone 1 becomes
    // option 3; with edition 19 it becomes option 2.
    const std::int16_t zoneOption = std::int16_t((Version >= 22 || edition == 6 ? 4 : 3) - ZON);
    BBR_Text(1) = zoneOption;
    legacy(5) = float(zoneOption);
    legacy(3) = Effekt_ÄrVärde;
    legacy(7) = float(ElUppvärmt);
    const int code = LegacyBuildingCode();
    // A negative code is not written, so both arrays keep the building code they had.
    if (code >= 0) {
        legacy(2) = float(code);
        BBR_Text(0) = std::int16_t(code);
    }
}

void BBR_Class::StoreBin(BinaryFile& file) const
{
    // The record is const here, so the visitor receives const references; decay_t strips that
    // before the type picks the width to write.
    binaryFields(*this, [&file](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, float>)
            file.writeSingle(value);
        else if constexpr (std::is_same_v<T, bool>)
            file.writeBoolean(value);
        else
            file.writeInteger(value);
    });
}

void BBR_Class::LoadBin(BinaryFile& file, Prompt& prompt, const Texts& texts)
{
    // Each value goes straight into the record, so when the file ends early the fields read so far
    // keep their new values and the module is not chosen.
    binaryFields(*this, [&file](auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, float>)
            value = file.readSingle();
        else if constexpr (std::is_same_v<T, bool>)
            value = file.readBoolean();
        else
            value = file.readInteger();
    });
    // Only possible after the whole section, as Version is among its last fields. An edition above
    // 24 stays in Version while the prompt reports it.
    SetVersion(Version, prompt, texts);
}

namespace {

// A Single's seven digits as the file has always held them, unless they read back as another value
// (123456789 is 123456792 as a Single, and 1.234568E+08 reads as 123456800): then the fifteen digits of
// its Double, and for the few that these round above the largest Single, seventeen, which read back as
// the Double itself.
QString singleText(float v, const QLocale& locale)
{
    // The range is tested before the cast, because converting a double beyond the largest float to
    // float is undefined behaviour.
    auto readsBack = [v](const QString& text) {
        const double back = NumValueSimple(text);
        return std::fabs(back) <= double(std::numeric_limits<float>::max()) && static_cast<float>(back) == v;
    };
    const QString text = PlainText(DynamicValue(v), locale);
    // Infinity and NaN have no longer digits to gain, so they leave with the short text.
    if (!std::isfinite(v) || readsBack(text))
        return text;
    const QString longer = PlainText(DynamicValue(double(v)), locale);
    if (readsBack(longer))
        return longer;
    // 'E' with 16 decimals gives 17 significant digits. The largest Single needs them: with
    // fifteen it becomes 3.40282346638529E+38, just above itself, while 3.4028234663852886E+38
    // reads back exactly. QString::number writes a point whatever the locale, so the locale's own
    // sign is put in afterwards.
    QString exact = QString::number(double(v), 'E', 16);
    exact.replace(QLatin1Char('.'), locale.decimalPoint());
    return exact;
}

}  // namespace

QStringList BBR_Class::SaveTextFile(const QLocale& locale) const
{
    int count = 0;
    const TextLine* lines = textLines(count);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        if (!lines[i].tag) {
            out << DeclarationLine;
            continue;
        }
        // The visitor picks the text form from the member's type at compile time: floats through
        // singleText, Booleans as True or False, Integers as plain digits.
        const QString value = std::visit(
            [this, &locale](auto member) -> QString {
                using T = std::decay_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, float>)
                    return singleText(this->*member, locale);
                else if constexpr (std::is_same_v<T, bool>)
                    return this->*member ? QStringLiteral("True") : QStringLiteral("False");
                else
                    return QString::number(this->*member);
            },
            lines[i].field);
        out << TaggedTextFile::tagLine(QString::fromUtf8(lines[i].tag), value);
    }
    return out;
}

void BBR_Class::LoadTextFile(const QStringList& fileLines)
{
    int count = 0;
    const TextLine* lines = textLines(count);
    // Each line is taken as a copy, since the two removals below edit it.
    for (QString line : fileLines) {
        // The closing mark has to go before the single "<". In this order "<ZON>2</>" becomes
        // "ZON>2" and splits into key and value; the other way round a "/" would stay on the
        // value.
        line.remove(QStringLiteral("</>"));
        line.remove(QLatin1Char('<'));
        const QStringList parts = line.split(QLatin1Char('>'));
        // split returns at least one part, so an empty line gives an empty key, which matches no
        // tag and is passed over.
        const QString& key = parts.first();
        if (key == DeclarationKey)
            continue;
        // The search does not stop at the first match: a repeated tag meets both of its entries,
        // which set the same field to the same value. When a file holds a tag twice, the later
        // line counts.
        for (int i = 0; i < count; ++i) {
            if (!lines[i].tag || key != QString::fromUtf8(lines[i].tag))
                continue;
            // Checked only once the tag is known, so an unknown line without a value is ignored
            // and not refused.
            if (parts.size() < 2)
                throw SubscriptError(key);
            const QString& text = parts[1];
            std::visit(
                [this, &text](auto member) {
                    using T = std::decay_t<decltype(this->*member)>;
                    if constexpr (std::is_same_v<T, float>)
                        this->*member = CSng(NumValueSimple(text));
                    else if constexpr (std::is_same_v<T, bool>)
                        this->*member = text == QStringLiteral("True") || NumValueSimple(text) != 0.0;
                    else
                        this->*member = CInt(NumValueSimple(text));
                },
                lines[i].field);
        }
    }
}

// The lines are gathered in memory first, and the path comes into play only with commit, whose
// result is returned.
bool BBR_Class::SaveTextFileAt(const QString& path, const QLocale& locale) const
{
    TaggedTextFile file;
    for (const QString& line : SaveTextFile(locale))
        file.writeLine(line);
    return file.commit(path);
}

// False means only that the file could not be loaded; errors raised by a line's value pass through
// to the caller. After a file with another Version, Versionsdata still names the former module
// until the caller chooses it with SetVersion or SetVersionsmodul.
bool BBR_Class::LoadTextFileAt(const QString& path)
{
    TaggedTextFile file;
    if (!file.load(path))
        return false;
    LoadTextFile(file.lines());
    return true;
}

}  // namespace kr7
