/*
 * Calculates the yearly cost of a district-heating tariff and keeps the tariff in binary,
 * tagged-text and favourite files. Calc turns the class powers, hours and month shares of a pass
 * into a billed power, which picks one of five power classes, and that class sets the fixed, power
 * and energy fees. A year with two day types needs two calls, day type 1 and then 2, with the
 * share of each kept between them. The text reader works on a copy, so a bad line changes nothing.
 * Favourites are numbered files without gaps, and adding or removing one ends with a new scan of
 * the folder.
 */
#include "model/heatproduction/taxesystem_class.h"

#include "core/base/texts.h"

#include "core/files/binary_file.h"
#include "core/files/tagged_text_file.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <exception>
#include <limits>

namespace kr7 {

namespace {

// The words of the copied bill; the months are the language's month names.
constexpr int CopyMaxPowerText = 8073, CopyClassText = 8074, CopyFixedText = 8075, CopyPowerFeeText = 8076,
              CopyEnergyFeeText = 8077, CopyTotalText = 8078, CopyToText = 6960, CopyMonthFeeText = 6961,
              FirstMonthText = 3821;

}  // namespace

Taxesystem_Class::Taxesystem_Class()
{
    SetStandard();
    StandardTaxa_Antal = 0;
}

// Sets the name, fees and levels and clears the file name; the mode of power calculation and the
// results keep their values.
void Taxesystem_Class::SetStandard()
{
    Namn = QStringLiteral("Standard taxa");
    FileName.clear();
    // Six levels bound five classes: class c is shown as running from level c to level c + 1.
    static constexpr float levels[6] = {0, 31, 111, 251, 421, 3001};
    static constexpr float fixed[5] = {9060, 9060, 24984, 44628, 64704};
    static constexpr float power[5] = {1100, 960, 810, 708, 648};
    // One energy fee per season, in the order winter, spring and autumn, summer; each is the same
    // for all five classes.
    static constexpr float energy[3] = {0.734f, 0.394f, 0.141f};
    for (int c = 0; c <= 4; ++c) {
        FastAvgiftKlass(c) = fixed[c];
        EffektAvgiftKlass(c) = power[c];
        for (int s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = energy[s - 1];
    }
    for (int i = 0; i <= 5; ++i)
        EffektNivåer(i) = levels[i];
}

// Reads one value by kind: 1 energy fee, 2 power fee, 3 fixed fee, 4 power level. Only kind 1 uses
// the season (1 to 3). The index is a class 0 to 4, or a level 0 to 5 for kind 4. An unknown kind
// gives 0.
float Taxesystem_Class::Data(std::int16_t kind, std::int16_t season, std::int16_t index) const
{
    switch (kind) {
    case 1: return EnergiAvgiftKlass(season, index);
    case 2: return EffektAvgiftKlass(index);
    case 3: return FastAvgiftKlass(index);
    case 4: return EffektNivåer(index);
    default: return 0.0f;
    }
}

// Takes the same kinds and indices as Data; an unknown kind stores nothing.
void Taxesystem_Class::SetData(std::int16_t kind, std::int16_t season, std::int16_t index, float value)
{
    switch (kind) {
    case 1: EnergiAvgiftKlass(season, index) = value; break;
    case 2: EffektAvgiftKlass(index) = value; break;
    case 3: FastAvgiftKlass(index) = value; break;
    case 4: EffektNivåer(index) = value; break;
    default: break;
    }
}

// Takes over the fees, levels and mode only. The name, the file name and the calculated results
// stay those of this tariff.
void Taxesystem_Class::CopyOf(const Taxesystem_Class& other)
{
    for (std::int16_t c = 0; c <= 4; ++c) {
        for (std::int16_t s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = other.Data(1, s, c);
        EffektAvgiftKlass(c) = other.Data(2, 0, c);
        FastAvgiftKlass(c) = other.Data(3, 0, c);
    }
    for (std::int16_t i = 0; i <= 5; ++i)
        EffektNivåer(i) = other.Data(4, 0, i);
    EffektberäkningsTyp = other.EffektberäkningsTyp;
}

// The order is the format: for each class its three energy fees, the power fee and the fixed fee,
// then six levels and the mode, 31 Singles and one Integer. LoadBin must read in the same order,
// and the name is not included.
void Taxesystem_Class::StoreBin(BinaryFile& file) const
{
    for (int c = 0; c <= 4; ++c) {
        for (int s = 1; s <= 3; ++s)
            file.writeSingle(EnergiAvgiftKlass(s, c));
        file.writeSingle(EffektAvgiftKlass(c));
        file.writeSingle(FastAvgiftKlass(c));
    }
    for (int i = 0; i <= 5; ++i)
        file.writeSingle(EffektNivåer(i));
    file.writeInteger(EffektberäkningsTyp);
}

void Taxesystem_Class::LoadBin(BinaryFile& file)
{
    for (int c = 0; c <= 4; ++c) {
        for (int s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = file.readSingle();
        EffektAvgiftKlass(c) = file.readSingle();
        FastAvgiftKlass(c) = file.readSingle();
    }
    for (int i = 0; i <= 5; ++i)
        EffektNivåer(i) = file.readSingle();
    // The mode is taken as stored, without a range check; Calc bills each value other than 1 as
    // the daily mean.
    EffektberäkningsTyp = file.readInteger();
}

// Compares the Singles exactly. Names, file names and results do not count, so two tariffs that
// differ only in name are the same.
bool Taxesystem_Class::sameData(const Taxesystem_Class& o) const
{
    return EnergiAvgiftKlass == o.EnergiAvgiftKlass && EffektAvgiftKlass == o.EffektAvgiftKlass &&
           FastAvgiftKlass == o.FastAvgiftKlass && EffektNivåer == o.EffektNivåer &&
           EffektberäkningsTyp == o.EffektberäkningsTyp;
}

// A level belongs to the class above it: 30.99 kW is below level 1 (31) and gives class 0, while
// 31 fails that test, is below 111 and gives class 1.
std::int16_t Taxesystem_Class::PowerClass(float power) const
{
    // Levels 0 and 5 are only shown: below level 1 is class 0 and from level 4 up class 4.
    for (std::int16_t c = 1; c <= 4; ++c)
        if (power < EffektNivåer(c))
            return std::int16_t(c - 1);
    return 4;
}

// Gives the season index of the energy fees: 1 for December to February, 3 for June to August, 2
// for the other months.
int Taxesystem_Class::SeasonOf(int month)
{
    if (month == 12 || month == 1 || month == 2)
        return 1;
    if (month >= 6 && month <= 8)
        return 3;
    return 2;
}

// Bills one pass. For a year with two day types call it with 1 first and then with 2: the first
// call discards the weekend's share, and only the second sets the total.
void Taxesystem_Class::Calc(const TariffPassData& pass, std::int16_t dayType)
{
    // Each day type other than 2 is handled as 1, so the index into the shares stays valid.
    const int d = dayType == 2 ? 2 : 1;
    // Weekdays are 5/7 of the year and the weekend 2/7, so 2000 kWh in a weekday pass count as
    // 1428.6 kWh. With a single day type the pass is the whole year.
    const float w = pass.TwoDayTypes ? (d == 1 ? 5.0f / 7.0f : 2.0f / 7.0f) : 1.0f;
    // Day type 1 opens a new year; a pass of a day type always replaces its own share, so running a
    // pass again never counts its energy twice.
    if (d == 1)
        share_[2] = DayTypeShare{};
    DayTypeShare& own = share_[std::size_t(d)];
    own = DayTypeShare{};
    // Finds the highest billed power over the temperature classes. The day-type weight is left out
    // here, because a peak is not shared between days as energy is.
    for (int t = -100; t <= 100; ++t) {
        const float A = pass.PartPower(1, t), B = pass.PartPower(2, t);
        // The night part weighs its 14 hours and the day part its 10.
        const float mean = (14.0f * B + 10.0f * A) / 24.0f;
        // With 30 kW by day and none by night the part power is 30, while the mean is 300 / 24 =
        // 12.5.
        const float part = A > B ? A : B;
        // Only mode 1 bills the part power; any other mode is billed, shown and read from a file as the
        // daily mean.
        const float billed = EffektberäkningsTyp == 1 ? part : mean;
        if (billed > own.maxPower)
            own.maxPower = billed;
    }
    for (int t = -100; t <= 100; ++t) {
        const float A = pass.PartPower(1, t), B = pass.PartPower(2, t);
        // Power times hours gives kWh for each part, already weighted by the day type, so the two
        // shares can simply be added later.
        const float day = A * pass.Hours(1, t) * w, night = B * pass.Hours(2, t) * w;
        own.yearEnergy += day;
        own.yearEnergy += night;
        for (int m = 1; m <= 12; ++m) {
            float sh = pass.MonthShare(m, t);
            // Written as a negation so that a share that is not a number is skipped too, instead
            // of spoiling every sum.
            if (!(sh > 0.0f))
                continue;
            // A month can hold at most the whole energy of a class. Shares may still add up to
            // more than 1 over the months, which the scaling further down corrects.
            if (sh > 1.0f)
                sh = 1.0f;
            own.energy += sh * day;
            own.energy += sh * night;
            own.month[std::size_t(m)] += sh * day;
            own.month[std::size_t(m)] += sh * night;
        }
    }

    const DayTypeShare& a = share_[1];
    const DayTypeShare& b = share_[2];
    // The year's peak is the higher of the two day types, not their sum. In a pass of day type 1
    // only its own peak counts.
    MaxEffekt_Resultat = d == 1 ? a.maxPower : (a.maxPower > b.maxPower ? a.maxPower : b.maxPower);
    EnergiYear_Resultat = a.yearEnergy + b.yearEnergy;
    Energi_Resultat = a.energy + b.energy;
    EnergiPerMånad(0) = 0;
    for (int m = 1; m <= 12; ++m)
        EnergiPerMånad(m) = a.month[std::size_t(m)] + b.month[std::size_t(m)];

    // The whole power is billed at the rate of the one class it falls in, not step by step: 120 kW
    // is class 2 and costs 120 x 810 = 97200.
    const std::int16_t c = PowerClass(MaxEffekt_Resultat);
    EffektKlass_Resultat = c;
    FastAvgift_Resultat = FastAvgiftKlass(c);
    Effektavgift_Resultat = EffektAvgiftKlass(c) * MaxEffekt_Resultat;
    // Reset before the early return: after the weekday pass of a two-day-type year the energy fee
    // is 0, while the total keeps the value it had before the call.
    Energiavgift_Resultat = 0;
    // The weekday pass of a two-day-type year leaves the total to the weekend pass.
    if (d == 1 && pass.TwoDayTypes)
        return;
    // Scales the months so that they add up to the year's energy. With shares 1 and 0.5 of 2000
    // kWh the sum is 3000, and the months become 1333.3 and 666.7. The condition also avoids a
    // division by zero when no month has a share; the energy fee is then 0.
    if (Energi_Resultat > 0.0f) {
        for (int m = 1; m <= 12; ++m) {
            EnergiPerMånad(m) = EnergiPerMånad(m) * EnergiYear_Resultat / Energi_Resultat;
            Energiavgift_Resultat += EnergiAvgiftKlass(SeasonOf(m), c) * EnergiPerMånad(m);
        }
    }
    Totalkostnad_Resultat = Effektavgift_Resultat + FastAvgift_Resultat + Energiavgift_Resultat;
}

// Builds the bill as tab-separated lines ending in CR LF: six for the year, then one per month. It
// only formats the stored results, so Calc must have run for them to be current.
QString Taxesystem_Class::CopyDataText(const Texts& texts, const QLocale& locale) const
{
    QLocale l = locale;
    // Without group separators 97200 is written as one plain number in every locale.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // The general format: as many digits as a single-precision value holds, no trailing zeros.
    const auto number = [&l](float v) { return l.toString(double(v), 'g', 7); };
    const QString tab(QStringLiteral("\t")), end(QStringLiteral("\r\n"));
    const QString kr(QStringLiteral("kr")), kW(QStringLiteral("kW"));
    // Keeps both c and c + 1 within the tables: class 4 still needs level 5 as its upper bound.
    const std::int16_t c = EffektKlass_Resultat >= 0 && EffektKlass_Resultat <= 4 ? EffektKlass_Resultat : 0;
    const QStringList lines = {
        QStringList{texts.Strings(CopyMaxPowerText), number(MaxEffekt_Resultat), kW}.join(tab),
        QStringList{texts.Strings(CopyClassText), number(EffektNivåer(c)), texts.Strings(CopyToText),
                    number(EffektNivåer(c + 1)), kW}
            .join(tab),
        QStringList{texts.Strings(CopyFixedText), number(FastAvgift_Resultat), kr}.join(tab),
        QStringList{texts.Strings(CopyPowerFeeText), number(EffektAvgiftKlass(c)), QStringLiteral("kr/kW *"),
                    number(MaxEffekt_Resultat), QStringLiteral("kW ="), number(Effektavgift_Resultat), kr}
            .join(tab),
        QStringList{texts.Strings(CopyEnergyFeeText), number(Energiavgift_Resultat), kr}.join(tab),
        QStringList{texts.Strings(CopyTotalText), number(Totalkostnad_Resultat), kr}.join(tab),
    };
    QString out = lines.join(end) + end;
    for (int month = 1; month <= 12; ++month) {
        // The fee comes from the month's season and the billed class, the same lookup as in Calc,
        // so the month amounts agree with the energy fee.
        const float fee = EnergiAvgiftKlass(SeasonOf(month), c);
        out += QStringList{texts.Strings(CopyMonthFeeText) + texts.Strings(FirstMonthText + month - 1),
                           number(EnergiPerMånad(month)), QStringLiteral("kWh *"), number(fee),
                           QStringLiteral("kr/kWh ="), number(fee * EnergiPerMånad(month)), kr}
                   .join(tab) +
               end;
    }
    return out;
}

namespace {

// The writer and the reader share these tags. Changing one would make the matching line in
// existing files an unknown tag, which is skipped without an error.
const QString kTagName = QStringLiteral("Namn");
const QString kTagPower = QStringLiteral("Effektavgift");
const QString kTagFixed = QStringLiteral("Fastavgift");
const QString kTagLevels = QStringLiteral("Maxeffekt");
const QString kTagMode = QStringLiteral("EffektberäkningsTyp");

// The season must stay a single last digit, because the reader takes it from the tag's last
// character.
QString seasonTag(int season) { return QStringLiteral("Energiavgift_%1").arg(season); }

}  // namespace

// The name has to be the first line, since the list of favourites looks for it only there. The
// reader itself accepts any order.
QStringList Taxesystem_Class::TextFileLines(const QLocale& locale) const
{
    // Joins the values from first to last with semicolons, which cannot be mistaken for the
    // decimal comma of some locales.
    const auto list = [&locale](auto value, int first, int last) {
        QStringList parts;
        for (int i = first; i <= last; ++i)
            parts << PlainText(DynamicValue(value(i)), locale);
        return parts.join(QLatin1Char(';'));
    };
    QStringList lines;
    lines << TaggedTextFile::tagLine(kTagName, Namn);
    for (int s = 1; s <= 3; ++s)
        lines << TaggedTextFile::tagLine(seasonTag(s), list([&](int c) { return EnergiAvgiftKlass(s, c); }, 0, 4));
    lines << TaggedTextFile::tagLine(kTagPower, list([&](int c) { return EffektAvgiftKlass(c); }, 0, 4));
    lines << TaggedTextFile::tagLine(kTagFixed, list([&](int c) { return FastAvgiftKlass(c); }, 0, 4));
    lines << TaggedTextFile::tagLine(kTagLevels, list([&](int i) { return EffektNivåer(i); }, 0, 5));
    lines << TaggedTextFile::tagLine(kTagMode, QString::number(EffektberäkningsTyp));
    return lines;
}

// The error text is set only on failure and only if the caller passed a place for it.
bool Taxesystem_Class::SaveTextFile(const QString& path, QString* error, const QLocale& locale) const
{
    TaggedTextFile file;
    for (const QString& line : TextFileLines(locale))
        file.writeLine(line);
    const bool ok = file.commit(path);
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool Taxesystem_Class::LoadTextFile(const QString& path, int* badLine)
{
    TaggedTextFile file;
    if (!file.load(path)) {
        if (badLine)
            *badLine = 0;
        return false;
    }
    return ReadTextLines(file.lines(), badLine);
}

// A tag that does not occur keeps its present value, so a file with only a name changes only the
// name. On success badLine is left untouched.
bool Taxesystem_Class::ReadTextLines(const QStringList& lines, int* badLine)
{
    // Read into a copy: a bad line leaves the tariff as it was, not half read.
    Taxesystem_Class read(*this);
    // Turns a failed conversion into false, so that bad text becomes a bad line and not an
    // exception for the caller.
    const auto number = [](const QString& text, float& out) {
        double v = 0;
        try {
            v = NumValueSimple(text);
        } catch (const std::exception&) {
            return false;
        }
        // The range is checked before narrowing: 1e40 is a valid double but exceeds the largest
        // Single, about 3.4e38.
        if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
            return false;
        out = float(v);
        return true;
    };
    int lineNr = 0;
    for (QString line : lines) {
        // Counted before empty lines are skipped, so the reported number is the line's place in
        // the file.
        ++lineNr;
        // An empty line (the end of the file) holds nothing to read.
        if (line.trimmed().isEmpty())
            continue;
        // The end mark must go before the single "<": in the other order "</>" would become "/>"
        // and stay attached to the last value. "<Maxeffekt>0;31</>" becomes "Maxeffekt>0;31".
        line.remove(QStringLiteral("</>"));
        line.remove(QLatin1Char('<'));
        const qsizetype gt = line.indexOf(QLatin1Char('>'));
        // Only a line without ">" fails here. An unknown tag matches no branch below, leaves ok
        // true and is passed over.
        bool ok = gt >= 0;
        if (ok) {
            const QString tag = line.left(gt);
            const QStringList values = line.mid(gt + 1).split(QLatin1Char(';'));
            // Too few values or an unreadable one make the line bad; values beyond count are
            // ignored. Storing one by one is harmless, since the target is the copy.
            const auto numbers = [&](int count, auto store) {
                if (values.size() < count)
                    return false;
                for (int i = 0; i < count; ++i) {
                    float v = 0;
                    if (!number(values[i], v))
                        return false;
                    store(i, v);
                }
                return true;
            };
            if (tag == kTagName)
                read.Namn = values.value(0);
            else if (tag == seasonTag(1) || tag == seasonTag(2) || tag == seasonTag(3)) {
                const int s = tag.right(1).toInt();
                ok = numbers(5, [&](int c, float v) { read.EnergiAvgiftKlass(s, c) = v; });
            } else if (tag == kTagPower)
                ok = numbers(5, [&](int c, float v) { read.EffektAvgiftKlass(c) = v; });
            else if (tag == kTagFixed)
                ok = numbers(5, [&](int c, float v) { read.FastAvgiftKlass(c) = v; });
            else if (tag == kTagLevels)
                ok = numbers(6, [&](int i, float v) { read.EffektNivåer(i) = v; });
            else if (tag == kTagMode)
                ok = numbers(1, [&](int, float v) {
                    // Rounds first and then allows only 0 or 1: 1.4 is stored as 1, and 2 as 0,
                    // the daily mean.
                    read.EffektberäkningsTyp = std::int16_t(std::lround(v) == 1 ? 1 : 0);
                });
        }
        if (!ok) {
            if (badLine)
                *badLine = lineNr;
            return false;
        }
    }
    *this = read;
    return true;
}

// The number is padded to two digits, so favourite 3 is Taxa_Fav_03.ftx.
QString Taxesystem_Class::FavouritePath(const QString& folder, int number)
{
    return QDir(folder).filePath(QStringLiteral("Taxa_Fav_%1.ftx").arg(number, 2, 10, QLatin1Char('0')));
}

// Rebuilds the count and the names from the files in the folder. It also renames files to close
// gaps, so it changes the folder and not just the list.
void Taxesystem_Class::DrawFavorits(const QString& folder)
{
    StandardTaxa_Antal = 0;
    // The number of free places passed so far is how far each later file moves down. With files 1,
    // 3 and 5, file 3 moves by one to 2 and file 5 by two to 3.
    int gaps = 0;
    for (int n = 1; n <= MaxFavourites; ++n) {
        QString path = FavouritePath(folder, n);
        if (!QFile::exists(path)) {
            ++gaps;
            continue;
        }
        ++StandardTaxa_Antal;
        if (gaps > 0) {
            // Close the gap: the file moves down to the first free number, its order kept.
            const QString lower = FavouritePath(folder, n - gaps);
            // Going upward, the target has already been vacated. This matters because
            // QFile::rename does not overwrite. If the rename fails, the name is read from the old
            // path.
            if (QFile::rename(path, lower))
                path = lower;
        }
        TaggedTextFile file;
        QString name;
        // A file that cannot be read, or is empty, still counts as a favourite and gets an empty
        // name.
        if (file.load(path) && !file.lines().isEmpty()) {
            name = file.lines().first();
            name.remove(QStringLiteral("<Namn>"));
            name.remove(QStringLiteral("</>"));
        }
        FavoritNamn(StandardTaxa_Antal) = name;
    }
    // Clears the names above the count, which could be left from a longer list.
    for (int j = StandardTaxa_Antal + 1; j <= MaxFavourites; ++j)
        FavoritNamn(j).clear();
}

// Writes the tariff under the number after the count. That number is free only if the count
// matches the folder, so DrawFavorits must have run on the same folder before.
Taxesystem_Class::FavouriteAdd Taxesystem_Class::Favorits_Add(const QString& folder, QString* error)
{
    if (StandardTaxa_Antal >= MaxFavourites)
        return FavouriteAdd::Full;
    QDir().mkpath(folder);
    const QString path = FavouritePath(folder, StandardTaxa_Antal + 1);
    if (!SaveTextFile(path, error))
        return FavouriteAdd::WriteFailed;
    // Set only after a successful write, so a failure leaves the tariff's former file name.
    FileName = path;
    DrawFavorits(folder);
    return FavouriteAdd::Added;
}

bool Taxesystem_Class::Favorits_Remove(int k, const QString& folder)
{
    if (k < 1 || k > StandardTaxa_Antal)
        return false;
    // The file must be gone before the next one moves down, because a rename onto an existing file
    // fails.
    QFile::remove(FavouritePath(folder, k));
    // The later favourites move down one number each, in order, so the numbers stay without gaps.
    for (int i = k; i < StandardTaxa_Antal; ++i) {
        const QString next = FavouritePath(folder, i + 1);
        if (QFile::exists(next))
            QFile::rename(next, FavouritePath(folder, i));
    }
    // Reads the names again, lowers the count and clears the freed last entry.
    DrawFavorits(folder);
    return true;
}

}  // namespace kr7
