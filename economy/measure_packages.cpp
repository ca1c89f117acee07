/*
 * Fills an analysis with one of three preset lists of energy-saving measures. The tables for
 * offices, school renovation and apartment blocks are built as rows of plain constants, and Apply
 * turns them into measures: it releases the old ones, then writes each row into the slot given by
 * its position. The public setters differ only in the table they pass on, except that the
 * apartment-block ones also fill group (2, 1). Row order therefore decides the measure numbers,
 * and Apply must run before anything reads the new measures.
 */
#include "economy/measure_packages.h"

#include "model/totalanalysis/total_analys.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace kr7 {

namespace {

// One row of a package. Rows are filled by position, so a field inserted in the middle would shift
// the values of every table; a new one belongs at the end with a default, like standardDetails.
// The pointers refer to string literals, so rows can be copied freely and own nothing.
struct PresetMeasure {
    const char* name;
    // Together with underTyp this picks the entry in the analysis's measure catalogue. underTyp
    // counts from 1 and must not exceed ÅtgärdsSubTypAntal(typ). It also decides how data is read:
    // for ventilation (typ 6), sub-type 5 with "1.5" gives the new SFP, while sub-type 4 with "1"
    // lowers the SFP by 1.
    std::int16_t typ;
    std::int16_t underTyp;
    const char* data;  // parameters from index 1, ";"-separated, with a point as decimal sign
    float kostnad;
    std::int16_t kostnadSort;
    // Service-life class 1, 2 or 3, an index into the BrukstidsTid values that Apply sets: class 3
    // means 40.
    std::int16_t brukstid;
    std::int16_t kombination;
    std::int16_t ejKombination;
    const char* reference;
    const char* information;
    // True makes Apply call SetStandardDetalj on the finished measure. Only the two solar rows of
    // the apartment block use it.
    bool standardDetails = false;
};

const char* const kFtx90Text = "Ändring av ventilationssystem typ FT till FTX med 90 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
// The rows with this text carry "0.30;1;100": the solar factor comes first, then the U-value. The
// apartment block has its own text and data, with the factor at 0.60.
const char* const kWindowText = "Ändring av fönster från U-värde från tvåglas U-värde 1,5 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C (g-värde 0,3).";
const char* const kSolarCellText = "Elbehovet försvinner genom att täcka tillräcklig takyta med solceller, panelerna producerar 100 kWh/m2år";
const char* const kLightingText = "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning).";
const char* const kTightText = "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från 0,13 till 0,08 oms/h (vid drift).";

// The fan value follows the text of the two heat-recovery measures: a supply fan is added, so the
// specific fan power rises from 2.0 to 2.5, a change of +25 % (-20 % would lower it to 1.6).

// Measures 5..10 of the office package, which the school-renovation package shares.
std::vector<PresetMeasure> OfficeCommon()
{
    // These rows land in slots 5 to 10 because both callers put exactly four rows before them.
    // Adding a row ahead of them renumbers every later measure. The lighting row has one 50 for
    // each of four periods, so the energy is halved in all of them.
    return {
        {"FTX 90%", 6, 2, "90;25.00", 48, 3, 2, 0, 1, "Leverantörer", kFtx90Text},
        {"Bättre fönster", 3, 1, "0.30;1;100", 500, 7, 3, 0, 0, "", kWindowText},
        {"Behovsstyrd ventilation", 6, 3, "1;2", 216, 3, 1, 0, 0, "Leverantörer",
         "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning av minflöde i "
         "VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2."},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, "50;50;50;50", 17, 3, 1, 0, 0, "Byggherrar", kLightingText},
        {"Fastighetselåtgärder Ventilation", 6, 5, "1.5", 4.5f, 3, 1, 0, 0, "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP-värde från 2,3 till 1,5 kW/m3/s."},
        {"Solceller", SolarCellType, 2, "100;0;1", 4500, 10, 2, 0, 0, "Leverantörer, HMJ", kSolarCellText},
    };
}

std::vector<PresetMeasure> Office()
{
    // Sub-type 3 of the insulation rows takes the resulting U-value, as the texts show: the facade
    // goes from 0.32 to 0.13, so the first parameter is 0.13.
    std::vector<PresetMeasure> p{
        {"Bättre fasadisolering", 2, 3, "0.13;10", 260, 4, 3, 0, 0, "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 W/m2K."},
        {"Bättre takisolering", 4, 3, "0.09;10", 366, 5, 3, 0, 0, "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,2 till U=0,09 W/m2 °C."},
        {"Bättre grundisolering", 5, 3, "0.10;0", 330, 6, 3, 0, 0, "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,25 till U=0,1 W/m2 °C."},
        {"FTX 70%", 6, 2, "70;25.00", 111, 3, 2, 0, 1, "", kFtx90Text},
    };
    for (const PresetMeasure& m : OfficeCommon())
        p.push_back(m);
    // Added after the shared rows, so tightening becomes measure 11 and the shared ones keep their
    // numbers.
    p.push_back({"Tätare klimatskal", 16, 3, "0.08;0.08", 0, 1, 3, 0, 0, "Leverantörer, HMJ", kTightText});
    return p;
}

std::vector<PresetMeasure> SchoolRenovation()
{
    // The facade row uses sub-type 2, which adds a layer with its own U-value instead of setting
    // the final one. 200 mm at 0.037 W/m·°C gives 0.037 / 0.2 = 0.185, entered as 0.19; the roof's
    // 300 mm gives 0.037 / 0.3 = 0.123, entered as 0.12.
    std::vector<PresetMeasure> p{
        {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, "0.19;10", 2000, 4, 3, 0, 0,
         "Energi i bebyggelsen - resultat från projektet BETSI",
         "Tilläggsisolering av fasad med 200 mm isolering. U-värdet minskas med U=0,185 W/m2 °C."},
        {"Tilläggsisolering tak", 4, 2, "0.12;10", 114, 5, 3, 0, 0, "",
         "Förstärkning av isolering i tak med 300 mm isolering. U-värdet minskas med U=0,123 W/m2 °C."},
        {"Fönsterbyte", 3, 1, "0.30;1;100", 7000, 7, 3, 1, 0, "", kWindowText},
        {"Tätare klimatskal", 16, 2, "0.06;0.06", 0, 1, 3, 1, 0, "Leverantörer, HMJ",
         "Åtgärden förväntas också ge ökad täthet motsvarande en sänkning med 0,06 oms/h."},
    };
    for (const PresetMeasure& m : OfficeCommon())
        p.push_back(m);
    return p;
}

std::vector<PresetMeasure> ApartmentBlock()
{
    // Ventilation and lighting, measures 9 and 10, share kombination 1; the setter for this
    // package names group (2, 1) after them and gives it the same 4.5 as the ventilation row. The
    // last row has no parameters at all, which Apply handles separately.
    return {
        {"Bättre fasadisolering", 2, 3, "0.13;10", 260, 5, 3, 0, 0, "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 W/m2K."},
        {"Bättre takisolering", 4, 3, "0.10;10", 366, 6, 3, 0, 0, "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,23 till U=0,10 W/m2 °C."},
        {"Bättre grundisolering", 5, 3, "0.13;0", 330, 7, 3, 0, 0, "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,26 till U=0,13 W/m2 °C."},
        {"FTX 70%", 6, 2, "70;25.00", 6, 4, 2, 0, 1, "",
         "Ändring av ventilationssystem typ FT till FTX med 70 % verkningsgrad, SFP höjs från 2,0 till 2,5."},
        {"FTX 90%", 6, 2, "90;25.00", 15, 4, 2, 0, 1, "Leverantörer", kFtx90Text},
        {"Bättre fönster", 3, 1, "0.60;1.00;100", 500, 8, 3, 0, 0, "",
         "Ändring av fönster från U-värde från tvåglas U-värde 1,3 (g-värde 0,6) till treglas U-värde 1.0 W/m2 °C."},
        {"Behovsstyrd ventilation", 6, 3, "0.25;0", 3150, 9, 1, 0, 0, "Leverantörer",
         "Ventilationsluftflödet minskas från 0,35 till 0,25 l/s,m2."},
        {"Bättre styrning värme", 10, 1, "0;0;0;0;-2;-2", 3, 4, 1, 0, 0, "Energibesiktning av byggnader, SIS Förlag",
         "Bättre styrning efter behov och prognos."},
        {"Fastighetselåtgärder Ventilation", 6, 4, "1", 4.5f, 4, 1, 1, 0, "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). "},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, "50;50;50;50", 0, 4, 1, 1, 0, "Byggherrar", kLightingText},
        {"Individuell mätning tvv", 11, 4, "20", 2400, 9, 1, 0, 0, "", "Tappvattenvärmebehovet minskas med 20 %."},
        {"Solvärme", SolarCollectorType, 2, "70", 4000, 10, 2, 0, 0, "Leverantörer, HMJ",
         "Tappvattenvärmebehovet minskas med 70 %. Solfångarna producerar 400 kWh/m2år.", true},
        {"Solceller", SolarCellType, 2, "100;0;1", 4500, 10, 2, 0, 0, "Leverantörer, HMJ", kSolarCellText, true},
        {"Tätare klimatskal", 16, 3, "0.08;0.08", 0, 1, 3, 0, 0, "Leverantörer, HMJ", kTightText},
        {"Byte till fjärrkyla", 6, 6, "", 0, 1, 3, 0, 0, "", ""},
    };
}

// Writes the package over the analysis's measures in table order. Fields not mentioned here keep
// their values, and of the groups only (3, 1) is touched.
void Apply(TotalAnalysClass& a, const std::vector<PresetMeasure>& package, float roofArea, const QLocale& locale)
{
    // The measures in use go, and every slot of the package gets a new measure.
    const int last = std::max<int>(a.AntalÅtgärder, int(package.size()));
    // Going to the larger of the two counts clears leftovers in both directions: 20 old measures
    // and 11 new ones clear 1 to 20, while 5 old and 11 new clear 1 to 11. Otherwise a slot could
    // keep fields of its former measure.
    for (int i = 1; i <= last && i < TotalAnalysMeasureSlots::Count; ++i)
        a.Åtgärder.release(i);
    a.AntalÅtgärder = static_cast<std::int16_t>(package.size());
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 15;
    a.BrukstidsTid(2) = 20;
    a.BrukstidsTid(3) = 40;
    a.BrukstidsFärg(1) = 16711680;
    a.BrukstidsFärg(2) = 65280;
    a.BrukstidsFärg(3) = 255;
    const QString point = locale.decimalPoint();
    for (std::size_t k = 0; k < package.size(); ++k) {
        const PresetMeasure& p = package[k];
        const int nr = int(k) + 1;
        TotalAnalysÅtgärdClass& m = a.Åtgärd(nr);
        m.nr = static_cast<std::int16_t>(nr);
        m.setHelp(1, QString::fromUtf8(p.name));
        m.Namn = m.Help(1);
        m.typ = p.typ;
        const QString data = QString::fromUtf8(p.data);
        // Splitting an empty string yields one empty element, not none, so without this test a row
        // without parameters would get one blank value.
        if (!data.isEmpty()) {
            const QStringList values = data.split(QLatin1Char(';'));
            // Parameters are numbered from 1. The split comes before the decimal sign is swapped:
            // with a Swedish locale "0.13;10" becomes parameter 1 "0,13" and parameter 2 "10".
            for (int i = 0; i < values.size(); ++i)
                m.setData(i + 1, QString(values[i]).replace(QLatin1Char('.'), point));
        }
        m.UnderTyp = p.underTyp;
        m.KombinationsIndex = p.kombination;
        m.KostnadSort = p.kostnadSort;
        m.kostnad = p.kostnad;
        m.Brukstid = p.brukstid;
        m.setHelp(2, QString::fromUtf8(p.reference));
        m.setHelp(3, QString::fromUtf8(p.information));
        m.EjKombinationsIndex = p.ejKombination;
        // Comes last, when the type and sub-type are already in place; solar collectors and solar
        // cells get different standard details.
        if (p.standardDetails)
            m.SetStandardDetalj();
    }
    a.Gruppnamn(3, 1) = QStringLiteral("Värmeåtervinning");
    a.GruppKostnad(3, 1) = 0;
    a.GruppKostnadsSort(3, 1) = 3;
    a.SolarAreaRoof = 1;
    a.SolarArea = roofArea;
}

}  // namespace

void Set_Kontor_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    Apply(a, Office(), roofArea, locale);
}

void Set_Kontor_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    Apply(a, Office(), roofArea, locale);
}

void Set_Skola_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    Apply(a, Office(), roofArea, locale);
}

void Set_Skola_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    Apply(a, SchoolRenovation(), roofArea, locale);
}

void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    Apply(a, ApartmentBlock(), roofArea, locale);
    // Apply does not write group (2, 1), so without these three lines the group would keep the
    // name and cost the analysis had before.
    a.Gruppnamn(2, 1) = QStringLiteral("Fastighetselåtgärder");
    a.GruppKostnad(2, 1) = 4.5f;
    a.GruppKostnadsSort(2, 1) = 3;
}

void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale)
{
    // Goes through the new-building setter instead of calling Apply, so that group (2, 1) is
    // filled here too.
    Set_Flerbostadshus_Nybyggnation(a, roofArea, locale);
}

}  // namespace kr7
