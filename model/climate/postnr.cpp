/*
 * Loads the postal tables from a binary file and turns them into list entries, lookups and list
 * selections. A record's ID is its row from 1, and parallel tables indexed by that ID hold its
 * positions in the county and locality name tables, its coordinates and its number. The list
 * writers build entry texts from these tables, and the lookups rebuild the same texts and compare
 * them, so an entry's wording is also its key. GetList swaps in a complete set of tables or
 * changes none, and it has to succeed before the lists hold postal data. The municipality table is
 * separate and does not depend on the file.
 */
#include "model/climate/postnr.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/binary_file.h"

#include <QDir>
#include <QLocale>

#include <cmath>
#include <vector>

namespace kr7 {

namespace {

// The words of a record's description: heading, county, locality, latitude, longitude, postal number.
constexpr int InfoTexts = 2148;

// The order of the characters is the sort order: digits, A to Z, then Å, Ä, Ö. Moving one changes
// both the sorted lists and the entry that GetCityInList stops at.
const QString Ranking = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");

// Adds the entries to the list by repeated selection: in each pass the first unmarked entry is the
// candidate, and an unmarked entry that the candidate comes after takes its place.
template <typename After>
void addSorted(PostNrList& L, const QStringList& entries, After comesAfter)
{
    // Equal entries keep their incoming order, because only a strictly earlier entry replaces the
    // candidate. TextAfter treats a text and its beginning as equal, so "A" equals both "AB" and
    // "AC" although those two differ. std::sort requires a consistent ordering and could not take
    // such a comparison; this selection can.
    const qsizetype n = entries.size();
    std::vector<bool> marked(static_cast<std::size_t>(n), false);
    for (qsizetype pass = 0; pass < n; ++pass) {
        qsizetype candidate = -1;
        for (qsizetype i = 0; i < n; ++i) {
            if (marked[static_cast<std::size_t>(i)])
                continue;
            // The test for a negative candidate must come first, since it keeps entries[-1] from
            // being read.
            if (candidate < 0 || comesAfter(entries[candidate], entries[i]))
                candidate = i;
        }
        L.addItem(entries[candidate]);
        marked[static_cast<std::size_t>(candidate)] = true;
    }
}

// Compares UTF-16 code values, which gives Ä (C4), Å (C5), Ö (D6). TextAfter ranks Å before Ä, so
// lists sorted by the two functions differ there.
bool ordinalAfter(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) > 0; }

QString readCodedText(BinaryFile& f)
{
    const std::int16_t n = f.readInteger();
    if (n <= 0)
        return {};
    const QByteArray coded = f.readBytes(n);
    // Fewer bytes than announced means the file ended inside the text. Throwing here stops GetList
    // from taking a cut-off name.
    if (coded.size() != n)
        throw FileError(FileError::InputPastEndOfFile);
    QByteArray plain(coded.size(), '\0');
    // The substitution works on single character codes, so it is undone byte by byte before the
    // bytes are converted to Unicode.
    for (qsizetype i = 0; i < coded.size(); ++i)
        plain[i] = static_cast<char>(DecodeCodedByte(static_cast<std::uint8_t>(coded[i])));
    return fromAnsi(plain);
}

}  // namespace

// Bounds are inclusive. Data starts at row 1 and row 0 keeps its default values, so ID 0, which
// the text lookups return for no match, reads as a record with empty names and zero numbers.
PostNr_Class::PostNr_Class()
    : lanName_({0, MaxLan}), ortName_({0, MaxOrt}), postLan_({0, MaxRecords}), postOrt_({0, MaxRecords}),
      latitude_({0, MaxRecords}), longitude_({0, MaxRecords}), postNummer_({0, MaxRecords}),
      askLan_({0, MaxKommun}), askKommun_({0, MaxKommun})
{
    fillMunicipalities();
    // This reads from the default folder and name. A caller with another location sets FileDir and
    // FileName afterwards and calls GetList again.
    GetList();
}

void PostNr_Class::addKommun(const QString& lan, const QString& kommun)
{
    const int row = askAntal_ + 1;
    askLan_(row) = lan;  // raises the subscript error beyond the capacity
    askKommun_(row) = kommun;
    // The count is raised last, so a subscript error above leaves it at the last complete row.
    askAntal_ = static_cast<std::int16_t>(row);
}

bool PostNr_Class::GetList()
{
    BinaryFile f;
    if (!f.open(FileDir + QLatin1Char('/') + FileName, BinaryFile::Mode::Read))
        return false;
    // Read into new tables first: a damaged file leaves the tables as they were.
    Array<QString, 1> lan({0, MaxLan}), ort({0, MaxOrt});
    Array<std::int16_t, 1> pLan({0, MaxRecords}), pOrt({0, MaxRecords});
    Array<float, 1> lat({0, MaxRecords}), lon({0, MaxRecords});
    Array<std::int32_t, 1> nr({0, MaxRecords});
    std::int16_t lanCount = 0, ortCount = 0;
    std::int32_t count = 0;
    try {
        lanCount = f.readInteger();
        // The count is not tested beforehand: a row beyond the capacity raises a subscript error,
        // which ends in the catch below. A count of 0 or less skips the loop.
        for (int i = 1; i <= lanCount; ++i)
            lan(i) = readCodedText(f);
        ortCount = f.readInteger();
        for (int i = 1; i <= ortCount; ++i)
            ort(i) = readCodedText(f);
        count = f.readLong();
        for (int i = 1; i <= count; ++i) {
            pLan(i) = f.readInteger();
            pOrt(i) = f.readInteger();
            lat(i) = f.readSingle();
            lon(i) = f.readSingle();
            nr(i) = f.readLong();
            // Checked against the capacities, not the counts just read, so that lanOf and ortOf
            // can index the name tables without an error. Position 0, or one past the file's count
            // but within capacity, gives an empty name.
            if (pLan(i) < 0 || pLan(i) > MaxLan || pOrt(i) < 0 || pOrt(i) > MaxOrt)
                throw SubscriptError(QStringLiteral("postal record %1").arg(i));
        }
    } catch (const RuntimeError&) {
        f.close();
        return false;
    }
    f.close();
    // Reached only after a complete read, so counts and tables change together. A negative count
    // becomes 0, matching the loops that read nothing for it.
    LanLength = lanCount < 0 ? 0 : lanCount;
    OrtLength = ortCount < 0 ? 0 : ortCount;
    Antal = count < 0 ? 0 : count;
    lanName_ = std::move(lan);
    ortName_ = std::move(ort);
    postLan_ = std::move(pLan);
    postOrt_ = std::move(pOrt);
    latitude_ = std::move(lat);
    longitude_ = std::move(lon);
    postNummer_ = std::move(nr);
    return true;
}

// Gives for example "Malmö (Skåne län)". The county keeps equal locality names in different
// counties apart. WriteAll_City, SetCityInList and GetIdfromCityList share this form, so a change
// here reaches them together.
QString PostNr_Class::cityEntry(std::int32_t ID) const
{
    return ortOf(ID) + QStringLiteral(" (") + lanOf(ID) + QLatin1Char(')');
}

void PostNr_Class::Write_AskList(PostNrList& L) const
{
    L.clear();
    QStringList entries;
    for (int i = 1; i <= askAntal_; ++i) {
        // The space inside the bracket makes these entries differ from those of cityEntry, as in
        // "Ale ( Västra Götalands Län)".
        const QString e = askKommun_(i) + QStringLiteral(" ( ") + askLan_(i) + QLatin1Char(')');
        if (!entries.contains(e))
            entries << e;
    }
    addSorted(L, entries, ordinalAfter);
}

void PostNr_Class::WriteAll_City(PostNrList& L) const
{
    L.clear();
    QStringList entries;
    for (int i = 1; i <= Antal; ++i) {
        const QString e = cityEntry(i);
        // A locality with several postal numbers has several records but gets one entry, so a
        // position in this list is not an ID.
        if (!entries.contains(e))
            entries << e;
    }
    addSorted(L, entries, ordinalAfter);
}

void PostNr_Class::Write_PostNr(PostNrList& L) const
{
    L.clear();
    // One row per record, unsorted and with duplicates kept: record ID stands at position ID - 1,
    // which SetPostNrInList relies on.
    for (int i = 1; i <= Antal; ++i)
        L.addItem(QString::number(postNummer_(i)));
}

void PostNr_Class::Write_Lan(PostNrList& L) const
{
    L.clear();
    QStringList entries;
    for (int i = 1; i <= LanLength; ++i)
        entries << lanName_(i);
    addSorted(L, entries, TextAfter);
}

void PostNr_Class::Write_SelOrt(PostNrList& L, const QString& Text) const
{
    L.clear();
    QStringList entries;
    for (int i = 1; i <= Antal && entries.size() < 9999; ++i) {
        // The county must match exactly, including case, so Text should be an entry as Write_Lan
        // gives it.
        if (lanOf(i) != Text)
            continue;
        const QString e = ortOf(i);
        if (!entries.contains(e))
            entries << e;
    }
    addSorted(L, entries, TextAfter);
}

void PostNr_Class::GetCityInList(PostNrList& L, const QString& Text)
{
    const int n = L.count();
    int i = 0;
    // Stops at the first entry that Text does not come after. With Alpha, Beta, Gamma, the text
    // "Bet" passes Alpha and stops at Beta, because a beginning of an entry counts as equal to it.
    while (i < n && TextAfter(Text, L.itemText(i)))
        ++i;
    // A text after every entry selects the last one; an empty list selects nothing.
    if (i >= n)
        i = n - 1;
    // setSelected runs the window's click handling before it returns, so the flag has to be set
    // before the call and cleared after it.
    DontUpdate = true;
    L.setSelected(i);
    DontUpdate = false;
}

void PostNr_Class::SetCityInList(PostNrList& L, std::int32_t ID)
{
    GetCityInList(L, cityEntry(ID));
}

std::int32_t PostNr_Class::GetNearestCity(float Latitude, float Longitude) const
{
    // A degree of latitude weighs twice a degree of longitude, close to the true ratio at 60
    // degrees north. From (60, 10), a record at (61, 10) and one at (60, 12) both get 2. The value
    // serves for comparison and is not a length in kilometres.
    auto distance = [&](int i) {
        const double dLat = latitude_(i) - Latitude;
        const double dLon = longitude_(i) - Longitude;
        return static_cast<float>(std::sqrt(4.0 * dLat * dLat + dLon * dLon));
    };
    // Row 1 is the starting point even when there are no records, so an empty table gives 1 and
    // not 0. The strict comparison below lets the lowest ID win a tie.
    std::int32_t best = 1;
    float bestDistance = distance(1);
    for (int i = 1; i <= Antal; ++i) {
        const float d = distance(i);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::int32_t PostNr_Class::GetIdfromCityList(const QString& TextIn) const
{
    for (int i = 1; i <= Antal; ++i)
        if (cityEntry(i) == TextIn)
            return i;
    return 0;
}

std::int32_t PostNr_Class::GetIdfromPostNrList(const QString& TextIn) const
{
    for (int i = 1; i <= Antal; ++i)
        if (QString::number(postNummer_(i)) == TextIn)
            return i;
    return 0;
}

void PostNr_Class::SetPostNrInList(PostNrList& L, std::int32_t ID)
{
    // Goes by the number and not by the ID: if records 2 and 3 share a number, ID 3 gives k = 2
    // and selects position 1. No match gives k = 0, hence position -1, which selects nothing.
    const std::int32_t k = GetIdfromPostNrList(QString::number(postNummer_(ID)));
    DontUpdate = true;
    L.setSelected(k - 1);
    DontUpdate = false;
}

std::int32_t PostNr_Class::GetIdfromHirarki(const QString& TextIn_Lan, const QString& TextIn_City) const
{
    for (int i = 1; i <= Antal; ++i)
        if (lanOf(i) == TextIn_Lan && ortOf(i) == TextIn_City)
            return i;
    return 0;
}

void PostNr_Class::SetHirarkiInList(PostNrList& l1, PostNrList& l2, std::int32_t ID,
                                    const std::function<void()>& processEvents)
{
    // The selections are made as the user would make them: selecting the county refills l2 with its
    // localities before the locality is sought.
    auto select = [this](PostNrList& l, const QString& text) {
        // The first equal entry is selected. If none is equal, the list's selection stays as it
        // was.
        for (int i = 0; i < l.count(); ++i)
            if (l.itemText(i) == text) {
                // Cleared here, where GetCityInList sets it, because the click handling has to do
                // its work and refill the second list.
                DontUpdate = false;
                l.setSelected(i);
                DontUpdate = false;
                return;
            }
    };
    select(l1, lanOf(ID));
    if (processEvents)
        processEvents();
    select(l2, ortOf(ID));
}

QString PostNr_Class::GetInfo(std::int16_t ID, const Texts* texts) const
{
    QLocale locale = QLocale::system();
    // Numbers use the system's decimal sign but no thousands separator. Seven significant digits
    // suit the stored single precision: 59.33 is shown as 59.33 and not with the digits of its
    // binary rounding.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QChar cr(13);
    static const char* const Swedish[6] = {"Vald ort", "Län : ", "Ort : ", "Latitud : ", "Longitud : ", "Postnummer : "};
    // The six Swedish words stand in the same order as the consecutive texts from InfoTexts, so
    // one index serves both sources.
    auto word = [texts](int i) { return texts ? texts->Strings(InfoTexts + i) : QString::fromUtf8(Swedish[i]); };
    return word(0) + cr + word(1) + lanOf(ID) + cr + word(2) + ortOf(ID) + cr + word(3) +
           locale.toString(latitude_(ID), 'g', 7) + cr + word(4) + locale.toString(longitude_(ID), 'g', 7) + cr +
           word(5) + QString::number(postNummer_(ID));
}

std::int16_t PostNr_Class::CharOf(const QString& Text, std::int16_t Position)
{
    if (Position < 1 || Position > Text.size())
        return 0;
    const QChar c = Text.at(Position - 1).toUpper();
    // indexOf gives -1 for a character outside the ranking, which becomes 0; A at index 10 becomes
    // 11. Spaces, hyphens and other signs thus rank equal, before the digits.
    return static_cast<std::int16_t>(Ranking.indexOf(c) + 1);
}

bool PostNr_Class::TextAfter(const QString& Text1, const QString& Text2)
{
    // Tested before Text2, so two empty texts give false.
    if (Text1.isEmpty())
        return false;
    if (Text2.isEmpty())
        return true;
    const qsizetype len1 = Text1.size(), len2 = Text2.size();
    qsizetype p = 1;
    while (p <= len1 && p <= len2 && CharOf(Text1, static_cast<std::int16_t>(p)) == CharOf(Text2, static_cast<std::int16_t>(p)))
        ++p;
    // One text is the beginning of the other. Stepping back to the last shared character compares
    // equal ranks and gives false in both directions: "Skåne" and "Skåne län" part at p = 6, and p
    // = 5 compares e with e.
    if (p > len1 || p > len2)
        --p;
    return CharOf(Text1, static_cast<std::int16_t>(p)) > CharOf(Text2, static_cast<std::int16_t>(p));
}

}  // namespace kr7
