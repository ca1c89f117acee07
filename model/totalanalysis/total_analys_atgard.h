// One energy-saving measure of the total analysis: its type and sub-type, its parameters (kept as the
// texts the user typed), its costs and their units, its service-life class, its group numbers, the
// parts of the building and the times it applies to, its detail set and free help texts. The
// analysis owns its measures and files each as one record of its own section (FileHandler).
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class BinaryFile;
class TotalAnalysClass;
class Texts;

// The measure types of the solar measures, the numbers of the analysis's type catalogue; the detail
// sets, the treated area, the descriptions and the packages all use these.
inline constexpr std::int16_t SolarCollectorType = 13;
inline constexpr std::int16_t SolarCellType = 14;

// The measure's data; compared field by field, the owning analysis left out.
struct TotalAnalysÅtgärdFields {
    explicit TotalAnalysÅtgärdFields(double created = 0.0) : Datum(created) {}

    QString GlobalString;
    std::int16_t nr = 0;
    QString Namn = QStringLiteral("Ny åtgärd");
    double Datum = 0.0;  // the moment of creation
    std::int16_t typ = 0;
    std::int16_t UnderTyp = 0;
    std::int16_t Version = 1;
    float ROOF = 1;
    float Ground = 0;
    QString Beskrivning;
    std::int16_t EfterAnnanÅtgärd = 0;
    float kostnad = 10;
    std::int16_t KostnadSort = 1;
    float DriftKostnad = 0;
    std::int16_t DriftKostnadSort = 1;
    std::int16_t DriftKostnadSortAntal = 24;
    std::int16_t KostnadSortAntal = 11;
    std::int16_t Brukstid = 1;
    float Prioritet = 0;
    std::int32_t Färg = 0;
    float Andel = 1;
    std::int16_t SkallGrupp = 0;
    std::int16_t KombinationsIndex = 0;
    std::int16_t EjKombinationsIndex = 0;
    std::int16_t UseHorisont = 0;
    QString UseHorisontFile;
    std::int16_t OrdningsPlats = 0;
    std::int16_t WorkDayAction = 0;
    std::int16_t WeekEndAction = 0;
    std::int16_t PartOfRoom = 0;
    std::int16_t PartOfBatch = 0;
    float ÅtgärdadArea = 0;
    std::int16_t ÅtgärdadAreaLock = 0;
    std::int16_t Detajed_indata = 0;
    std::int16_t Detajed_indata_enabled = 0;
    float DayAction = 0;
    float NightAction = 0;

    // Shares of the four facades (1..4, the building's facade order 0..3; 0 is carried along).
    Array<float, 1> fasad = ones();
    // Share of each room type when PartOfRoom is 1.
    Array<float, 1> RumVal{{1, 255}};
    // Share of each area zone (1..10) and time zone (1..7) of a combined building.
    Array<float, 2> ZonVal{{1, 10}, {1, 7}};
    Array<float, 1> Detalj{{0, 25}};
    Array<QString, 1> DetaljText{{0, 25}};

    bool operator==(const TotalAnalysÅtgärdFields&) const = default;

protected:
    static Array<float, 1> ones()
    {
        Array<float, 1> a({0, 4});
        a.fill(1.0f);
        return a;
    }

    // Parameters 1..DataAntal (no storage while it is 0) and help texts 0..at least HelpAntal.
    std::int16_t dataAntal_ = 0;
    Array<QString, 1> data_;
    std::int16_t helpAntal_ = 0;
    Array<QString, 1> help_{{0, 25}};
};

class TotalAnalysÅtgärdClass : public TotalAnalysÅtgärdFields {
public:
    explicit TotalAnalysÅtgärdClass(double created = 0.0) : TotalAnalysÅtgärdFields(created) {}

    // The analysis that owns the measure; set by the analysis.
    TotalAnalysClass* Parent = nullptr;

    // Parameter i (from 1). Reading beyond DataAntal grows the list with "0" texts up to i; writing
    // beyond it grows the list the same way. SubscriptError below 1.
    std::int16_t DataAntal() const { return dataAntal_; }
    QString Data(int i);
    void setData(int i, const QString& text);
    // The parameter as a number, either decimal sign (0 beyond DataAntal; the list does not grow).
    float DataSgn(int i);
    // Parameter i as Data gives it, without growing the list: "0" beyond DataAntal. SubscriptError
    // below 1. A calculation reads its measures through this, so it never changes the analysis.
    QString DataText(int i) const;

    // Help text i (from 0): the editor shows 2 and 3; reading beyond the list gives "".
    std::int16_t HelpAntal() const { return helpAntal_; }
    QString Help(int i);
    void setHelp(int i, const QString& text);

    // The leading number of a text read with a comma or a point as decimal sign; 0 without one.
    static double NumValueH(const QString& value);
    // A stored value as its box shows it and the analysis reads it: NumValueH, with a number too large to
    // be held as a Single ("1E+40", "1e400", from a file written elsewhere or before the editor refused such
    // a number) read as 0, so that the editor, the descriptions, the costs and the analysis go on with the
    // same number and none of them meets an infinity.
    static double NumValueShown(const QString& value);
    // A parameter text by the standard conversion: the number that the whole text is, with a decimal
    // comma or point; otherwise the locale's reading of it (its thousands separator taken), and then the
    // C locale's; nothing when the text is no number. The editor stores a parameter as the user typed it
    // under the locale of the day, so "0,125" from a Swedish session stays 0.125 under an English one,
    // where the English reading alone would take the comma for a thousands separator and give 125.
    static std::optional<float> Converted(const QString& value, const QLocale& locale);

    // The detail set of a solar measure: 9 details for solar collectors, 6 for solar cells, none for
    // any other type; the name and unit of detail i; SetStandardDetalj clears every detail and fills
    // the set's defaults.
    int AntalDetaljer() const;
    QString DetaljNamn(int i) const;
    QString DetaljSort(int i) const;
    void SetStandardDetalj();

    // The name shown in result lists: the combination group's name when the analysis combines
    // measures and this one belongs to a group, else Namn (also without an analysis).
    QString NamnCmx() const;
    // The same as the user reads it: the group's own name in the language of `texts`.
    QString NamnCmx(const Texts& texts) const;

    // Whether the measure treats the zone of time zone `time` and area zone `area` (both from 1) of a
    // combined building: every zone unless PartOfBatch limits it to the zones ticked in ZonVal. A zone
    // beyond the table can't be ticked, so a limited measure leaves it alone.
    bool AppliesToZone(int time, int area) const
    {
        if (PartOfBatch != 1)
            return true;
        return area >= 1 && area <= 10 && time >= 1 && time <= 7 && ZonVal(area, time) >= 0.5f;
    }

    // This measure as a copy of `source`: everything but GlobalString, KostnadSortAntal, Andel,
    // ÅtgärdadArea, ÅtgärdadAreaLock, DayAction and NightAction, which stay this measure's own. The
    // room-type shares are copied for the project's `roomTypes` types (Ll_Max_rumstyper rounded).
    void CopyOf(const TotalAnalysÅtgärdClass& source, int roomTypes);

    // The measure's record: direction 0 writes it at the current position, 1 reads it. A file that
    // ends inside the record raises FileError.
    void FileHandler(int direction, BinaryFile& file);

    bool operator==(const TotalAnalysÅtgärdClass& other) const
    {
        return static_cast<const TotalAnalysÅtgärdFields&>(*this) == other;
    }
};

}  // namespace kr7
