/*
 * Holds the FEBY12 station table and the input records for three kinds of low-energy house, with
 * their resetting and their storage in a binary file. The constructor copies the table into the
 * arrays of FEBY12_class and then clears the records; the clearing looks up a temperature in those
 * arrays when the site is linked to a station. Save and load pass the records in one fixed order,
 * so each must mirror the other. The station table itself is not stored with them.
 */
#include "model/passivehouse/feby12.h"

#include "core/files/binary_file.h"

namespace kr7 {

namespace {

// The rows of the table are filled by position, so a member moved or added here shifts the values
// of every station.
struct StationRow {
    const char* name;
    float latitude;
    float longitude;  // every station west-negative, as the table has always held them
    float dvut[12];   // heaviness classes 1..12, °C
    float heavyMax;
    float tmark;      // -999: no value
};

// The 26 FEBY12 climate stations in station order (the order is the station number that records and
// climate links store). Lycksele, Falun, Västervik and Växjö stand at their own weather stations'
// positions, rounded to 0.01 degree, from the public station list of the Swedish Meteorological and
// Hydrological Institute (SMHI), so that a place is matched to its nearest station by position.
const StationRow Stations[FEBY12_class::StationCount] = {
    {"Kiruna Flygplats", 67.82f, -20.33f, {-30.3f, -29.4f, -28.6f, -28.0f, -26.8f, -26.1f, -25.7f, -25.3f, -25.0f, -24.8f, -24.7f, -24.3f}, 17.8f, -7.3f},
    {"Jokkmokk", 66.63f, -19.65f, {-34.8f, -34.0f, -33.2f, -32.0f, -31.2f, -30.9f, -29.9f, -29.5f, -29.1f, -29.0f, -28.5f, -28.1f}, 18.7f, -999.0f},
    {"Luleå", 65.55f, -22.13f, {-27.7f, -26.9f, -26.1f, -25.6f, -25.0f, -24.4f, -24.4f, -23.7f, -23.2f, -22.9f, -22.7f, -22.4f}, 17.4f, -4.6f},
    {"Lycksele", 64.55f, -18.72f, {-30.0f, -29.5f, -28.8f, -28.0f, -27.1f, -26.7f, -26.4f, -26.0f, -25.6f, -25.5f, -25.2f, -25.0f}, 18.0f, -999.0f},
    {"Umeå Flygplats", 63.8f, -20.28f, {-24.5f, -23.2f, -22.6f, -21.9f, -21.7f, -21.3f, -21.0f, -20.8f, -20.3f, -20.0f, -19.8f, -19.5f}, 17.0f, -2.8f},
    {"Östersund/Frösön", 63.2f, -14.5f, {-25.3f, -24.4f, -23.8f, -23.0f, -22.1f, -21.2f, -20.7f, -20.1f, -20.1f, -19.3f, -19.2f, -19.0f}, 17.0f, -3.5f},
    {"Sundsvalls Flygplats", 62.53f, -17.45f, {-24.4f, -24.2f, -23.5f, -22.4f, -21.7f, -21.4f, -20.7f, -20.5f, -20.3f, -20.1f, -19.8f, -19.6f}, 16.7f, -2.0f},
    {"Sveg", 62.02f, -14.37f, {-29.3f, -27.9f, -27.1f, -26.0f, -25.5f, -24.7f, -24.5f, -23.9f, -23.5f, -23.5f, -23.4f, -22.9f}, 17.5f, -4.7f},
    {"Malung", 60.68f, -13.72f, {-26.9f, -25.1f, -23.9f, -23.6f, -22.8f, -22.4f, -22.1f, -21.9f, -21.6f, -21.3f, -20.9f, -20.8f}, 17.0f, -3.6f},
    {"Falun", 60.62f, -15.66f, {-23.0f, -21.9f, -21.3f, -20.6f, -20.5f, -20.0f, -19.9f, -19.7f, -19.6f, -19.0f, -18.8f, -18.6f}, 16.5f, -1.8f},
    {"Uppsala", 59.9f, -17.6f, {-18.9f, -18.3f, -17.5f, -16.6f, -16.3f, -15.9f, -15.4f, -15.3f, -15.0f, -14.8f, -14.6f, -14.4f}, 15.6f, 0.1f},
    {"Stockholm Bromma", 59.35f, -17.95f, {-17.1f, -16.5f, -16.0f, -15.0f, -14.8f, -14.3f, -14.1f, -13.7f, -13.8f, -13.2f, -12.9f, -12.7f}, 15.2f, 0.9f},
    {"Södertälje", 59.35f, -17.55f, {-16.2f, -15.4f, -14.8f, -14.4f, -13.8f, -13.3f, -13.3f, -12.9f, -12.7f, -12.3f, -12.1f, -11.8f}, 15.0f, -999.0f},
    {"Örebro", 59.23f, -15.05f, {-19.0f, -18.1f, -17.3f, -16.5f, -15.9f, -15.7f, -15.6f, -15.3f, -14.7f, -14.3f, -13.9f, -13.6f}, 15.4f, 1.9f},
    {"Karlstad", 59.37f, -13.47f, {-19.1f, -17.9f, -17.3f, -16.9f, -16.4f, -16.3f, -16.2f, -16.0f, -15.8f, -15.2f, -14.8f, -14.3f}, 16.0f, 0.3f},
    {"Norrköping", 58.58f, -16.15f, {-16.6f, -16.0f, -14.8f, -14.4f, -14.1f, -13.7f, -13.5f, -13.3f, -12.8f, -12.6f, -12.5f, -12.0f}, 15.0f, 1.5f},
    {"Linköping", 58.4f, -15.53f, {-17.6f, -16.5f, -15.9f, -14.6f, -14.3f, -13.8f, -13.7f, -13.4f, -12.9f, -12.5f, -12.3f, -11.9f}, 15.0f, 1.5f},
    {"Såtenäs", 58.43f, -12.72f, {-15.5f, -14.6f, -13.8f, -13.1f, -12.9f, -12.7f, -12.4f, -12.2f, -11.9f, -11.7f, -11.4f, -11.3f}, 15.0f, 0.9f},
    {"Säve", 57.72f, -12.0f, {-14.6f, -14.0f, -13.1f, -12.9f, -12.8f, -12.5f, -12.2f, -11.9f, -11.5f, -11.0f, -10.9f, -10.6f}, 15.0f, 4.0f},
    {"Jönköpings Flygplats", 57.75f, -14.08f, {-17.5f, -16.6f, -15.9f, -15.3f, -14.4f, -14.1f, -14.1f, -13.7f, -13.5f, -13.3f, -13.1f, -12.8f}, 15.2f, 1.3f},
    {"Visby", 57.67f, -18.35f, {-10.5f, -9.9f, -9.7f, -9.3f, -9.0f, -8.8f, -8.7f, -8.5f, -8.4f, -8.4f, -8.2f, -8.2f}, 15.0f, 2.9f},
    {"Västervik", 57.76f, -16.63f, {-15.1f, -14.2f, -13.3f, -12.9f, -12.6f, -12.3f, -12.1f, -11.9f, -11.6f, -11.4f, -11.3f, -10.9f}, 15.0f, 2.0f},
    {"Växjö", 56.93f, -14.73f, {-14.4f, -13.3f, -12.9f, -12.7f, -12.2f, -12.0f, -11.9f, -11.7f, -11.5f, -11.2f, -10.9f, -10.6f}, 15.0f, 1.4f},
    {"Kalmar", 56.73f, -16.3f, {-13.3f, -12.8f, -12.1f, -12.0f, -11.6f, -11.4f, -11.0f, -10.8f, -10.8f, -10.5f, -10.2f, -10.0f}, 15.0f, 2.2f},
    {"Ronneby/Bredåkra", 56.27f, -15.27f, {-12.7f, -11.8f, -11.3f, -11.3f, -10.9f, -10.7f, -10.4f, -10.2f, -9.9f, -9.6f, -9.4f, -9.2f}, 15.0f, 2.4f},
    {"Lund", 55.55f, -13.37f, {-11.6f, -10.6f, -10.1f, -10.0f, -9.8f, -9.4f, -9.4f, -9.1f, -8.8f, -8.5f, -8.2f, -7.9f}, 15.0f, 3.2f},
};

// The one list of stored fields for both Save and load, so the two cannot get out of step. Its
// order is the file layout: a field added, removed or moved shifts all that follows, and files
// already written are then read wrongly. Record is deduced as const when saving. Style is not in
// the list, so load leaves it as it is.
template <typename Record, typename Visit>
void pamFields(Record& r, Visit&& f)
{
    f(r.DataChecked);
    f(r.CalcMethod_I);
    f(r.Ort_);
    f(r.Ort_Auto);
    f(r.Klimatzon_);
    f(r.Klimatzon_Auto);
    f(r.DVUT_12_);
    f(r.DVUT_12_Auto);
    f(r.Verksamhetstid);
    f(r.El_värmd);
    f(r.Blandade);
    f(r.UM_);
    f(r.UM_Auto);
    f(r.AOMSLUT_);
    f(r.AOMSLUT_Auto);
    f(r.VentilationsFlöde_);
    f(r.VentilationsFlöde_Auto);
    f(r.VentilationsEfficiency_);
    f(r.VentilationsEfficiency_Auto);
    f(r.LäckageFlöde_);
    f(r.LäckageFlöde_Auto);
    f(r.OBalans_LäckageFlöde);
    f(r.Koefficient_E);
    f(r.Koefficient_F);
    // From here the values come first and their _Auto partners follow as a block, unlike the pairs
    // above; E_sum_ has no partner in the list.
    f(r.E_sum_);
    f(r.E_el_);
    f(r.E_ö_);
    f(r.E_fjv_);
    f(r.E_kyla_);
    f(r.E_el_Auto);
    f(r.E_ö_Auto);
    f(r.E_fjv_Auto);
    f(r.E_kyla_Auto);
}

// Works like pamFields, for the five fields of one energy carrier.
template <typename Record, typename Visit>
void carrierFields(Record& r, Visit&& f)
{
    f(r.Till);
    f(r.Till_Auto);
    f(r.Från);
    f(r.Från_Auto);
    f(r.Qvote);
}

// Singles, Integers and Booleans (-1/0), each in its own width.
struct Writer {
    // The overload is chosen by the field's declared type, so changing a type in a record also
    // changes how the field is written. A field of another type, such as int, does not compile
    // because the call is ambiguous.
    BinaryFile& file;
    void operator()(float v) const { file.writeSingle(v); }
    void operator()(std::int16_t v) const { file.writeInteger(v); }
    void operator()(bool v) const { file.writeBoolean(v); }
};

struct Reader {
    // The overloads take references, so each value read goes straight into the record's field.
    BinaryFile& file;
    void operator()(float& v) const { v = file.readSingle(); }
    void operator()(std::int16_t& v) const { v = file.readInteger(); }
    void operator()(bool& v) const { v = file.readBoolean(); }
};

}  // namespace

// Both values go to 0 with their _Auto fields at 1; the factor differs between carriers and so
// comes from the caller.
void FEBY12_Nollenergihus_E_Class::Clear(float Qvote_in)
{
    Till = 0;
    Till_Auto = 1;
    Från = 0;
    Från_Auto = 1;
    Qvote = Qvote_in;
}

void FEBY12_Nollenergihus_E_Class::Save(BinaryFile& file) const { carrierFields(*this, Writer{file}); }

void FEBY12_Nollenergihus_E_Class::load(BinaryFile& file) { carrierFields(*this, Reader{file}); }

void FEBY12_Nollenergihus_Class::Clear()
{
    DataChecked = false;
    // These factors are starting values only: Qvote is stored with each carrier, so load replaces
    // them with the file's.
    E_el_.Clear(2.5f);
    E_ö_.Clear(1.0f);
    E_fjv_.Clear(0.8f);
    E_kyla_.Clear(0.4f);
}

void FEBY12_Nollenergihus_Class::Save(BinaryFile& file) const
{
    file.writeBoolean(DataChecked);
    E_el_.Save(file);
    E_ö_.Save(file);
    E_fjv_.Save(file);
    E_kyla_.Save(file);
}

// The order is written out by hand here and in Save, so a change in one must be made in the other.
void FEBY12_Nollenergihus_Class::load(BinaryFile& file)
{
    DataChecked = file.readBoolean();
    E_el_.load(file);
    E_ö_.load(file);
    E_fjv_.load(file);
    E_kyla_.load(file);
}

// Resets every field to its default except Style and E_sum_. With a linked site it then fills in
// the station, the climate zone and the station's temperature for class 12, for example -24.3 for
// Kiruna Flygplats. Without a link those three keep their defaults.
void FEBY12_PAM_Class::Clear(const FEBY12_class& stations, const FEBY12SiteLink& link)
{
    // Both must be copied out before the assignment below replaces the whole record.
    const QString style = Style;
    const float sum = E_sum_;
    *this = FEBY12_PAM_Class();
    Style = style;
    E_sum_ = sum;
    if (link.found) {
        Ort_ = link.FEBY_Index;
        Klimatzon_ = link.BBR19Zon;
        DVUT_12_ = stations.DUT_DUT(link.FEBY_Index, 12);
    }
}

void FEBY12_PAM_Class::Save(BinaryFile& file) const { pamFields(*this, Writer{file}); }

void FEBY12_PAM_Class::load(BinaryFile& file) { pamFields(*this, Reader{file}); }

// The order matters: Clear keeps Style, so the styles can be set first, and it may read the
// temperatures, so the table is filled before it runs.
FEBY12_class::FEBY12_class()
{
    Passivhus.Style = QStringLiteral("Passivhus");
    Minienergihus.Style = QStringLiteral("MiniEnergihus");
    for (const StationRow& row : Stations) {
        // The count after adding this row is the station's number, so the order of the table
        // decides the numbers that records store.
        const int n = ++DUT_Antal;
        // The names hold letters such as å and ö, so the source text must be stored as UTF-8.
        names_(n) = QString::fromUtf8(row.name);
        latitude_(n) = row.latitude;
        longitude_(n) = row.longitude;
        // The arrays count classes from 1 and the table row from 0: class 12 is dvut[11].
        for (int c = 1; c <= 12; ++c)
            dvut_(n, c) = row.dvut[c - 1];
        heavyMax_(n) = row.heavyMax;
        tmark_(n) = row.tmark;
    }
    Clear();
}

// A station or class outside the table gives -9999 instead of an access out of range, and the
// Clear of a record stores that value as it is.
float FEBY12_class::DUT_DUT(int station, int column) const
{
    return dvut_.contains(station, column) ? dvut_(station, column) : -9999.0f;
}

// Only the last two records take values from the site link; the first is reset the same way for
// every site.
void FEBY12_class::Clear(const FEBY12SiteLink& link)
{
    Nollenergihus.Clear();
    Passivhus.Clear(*this, link);
    Minienergihus.Clear(*this, link);
}

void FEBY12_class::Save(BinaryFile& file) const
{
    Nollenergihus.Save(file);
    Passivhus.Save(file);
    Minienergihus.Save(file);
}

// Nothing written here separates the three records, so a read that is one field off in the first
// displaces the other two and whatever follows in the file.
void FEBY12_class::load(BinaryFile& file)
{
    Nollenergihus.load(file);
    Passivhus.load(file);
    Minienergihus.load(file);
}

}  // namespace kr7
