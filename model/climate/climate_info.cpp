/*
 * Loads a tab-separated index of climate files into parallel arrays, one entry per line, and looks
 * up names in it. The settings overload resolves the path, the path overload opens the file, and
 * the device overload does the parsing. A lookup by id sees only the entries counted by the last
 * read that succeeded.
 */
#include "model/climate/climate_info.h"

#include "core/base/conversions.h"
#include "core/files/ansi_codec.h"
#include "core/numbers/num_value.h"
#include "core/settings/adress.h"
#include "model/climate/climate_lib.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace kr7 {

namespace {

bool readDate(const QString& text, double& serial)
{
    const QString t = text.trimmed();
    // The system's short date format is tried before ISO, so the same text can read differently
    // under another locale.
    QDate date = QLocale::system().toDate(t, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(t, Qt::ISODate);
    if (!date.isValid())
        return false;
    serial = toDateSerial(date);
    return true;
}

}  // namespace

ClimatInfoClass::ClimatInfoClass()
    : idNr_({0, Capacity - 1}), fileName_({0, Capacity - 1}), name_({0, Capacity - 1}), dates_({0, Capacity - 1})
{
}

QString ClimatInfoClass::Name() const
{
    // The entry at the current climate number. Climate numbers of files lie far above the entries
    // (57407): for those the entry with that id number stands in, rather than a subscript error.
    if (currentClimateNr_ >= 0 && currentClimateNr_ < Capacity)
        return name_(currentClimateNr_);
    const int byId = indexOfId(currentClimateNr_);
    return byId >= 0 ? name_(byId) : QString();
}

int ClimatInfoClass::indexOfId(std::int32_t climateNr) const
{
    // With duplicate ids the first entry wins.
    for (int i = 0; i < nrOfFiles_; ++i)
        if (idNr_(i) == climateNr)
            return i;
    return -1;
}

bool ClimatInfoClass::ReadFile(QIODevice& file)
{
    std::int16_t lines = 0;
    // Lines beyond Capacity are left unread, and an empty line still takes an entry.
    while (lines < Capacity && !file.atEnd()) {
        QByteArray raw = file.readLine();
        while (raw.endsWith('\n') || raw.endsWith('\r'))
            raw.chop(1);
        const QStringList parts = fromAnsi(raw).split(QLatin1Char('\t'));
        // "999\t999 Nowhere.clm\tNowhere\t" splits into four parts, giving 3 fields, so the name
        // is stored; without the last tab it would be 2 and the name skipped.
        const int fields = static_cast<int>(parts.size()) - 1;  // only fields followed by a tab
        const int k = lines;
        try {
            if (fields >= 1)
                idNr_(k) = CLng(Val(parts[0]));
            if (fields >= 2)
                fileName_(k) = parts[1];
            if (fields >= 3)
                name_(k) = parts[2];
            // The date may be absent, but one closed by a tab must parse, even when empty, or the
            // whole read fails.
            if (fields >= 4) {
                double serial = 0.0;
                if (!readDate(parts[3], serial))
                    return false;
                dates_(k) = serial;
            }
        } catch (const RuntimeError&) {
            return false;
        }
        ++lines;
    }
    // Reached only when no line failed, so a failed read leaves the earlier count.
    nrOfFiles_ = lines;
    return true;
}

bool ClimatInfoClass::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ReadFile(file);
}

bool ClimatInfoClass::ReadFile(const AdressSpec& climate)
{
    const QString name = climate.InfoFilename.isEmpty() ? QStringLiteral("ClimateFiles.kri") : climate.InfoFilename;
    const QString path = findFileNoCase(climate.Dir, name);
    return !path.isEmpty() && ReadFile(path);
}

}  // namespace kr7
