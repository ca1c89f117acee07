/*
 * Builds the list of selectable climate places from a climate folder. The fill starts with six
 * fixed slots, completes those whose body file is found in the klm subfolder, and then appends a
 * place for each climate file whose head can be read. A file size of 4720 bytes tells the two
 * kinds apart. The new list is assembled aside and replaces the stored one only at the end; the
 * lookups that follow depend on the fixed slots staying at indexes 0 to 5.
 */
#include "model/climate/site_places.h"

#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace kr7 {

namespace {

constexpr qint64 OlderSiteSize = 4720;

// The row position is the place's index and its number, so the order must not change. The file
// names are in lower case because the search compares them with a lower-cased name.
struct OlderSite {
    const char* file;
    const char* name;
    float latitude;
    float longitude;
    float temperature;
    int text;
    const char* upperName;
};

// The six older sites. Stockholm has a description of its own (text 8351).
constexpr OlderSite OlderSiteRows[SitePlaceTable::OlderSites] = {
    {"malmo.klm", "Malmö version 2000", 55.72f, -13.22f, 8.0f, 1235, "MALMÖ"},
    {"vaxjo.klm", "Växjö version 2000", 56.93f, -14.73f, 6.5f, 1237, "VÄXJÖ"},
    {"goteborg.klm", "Göteborg version 2000", 57.7f, -12.0f, 7.9f, 1240, "GÖTEBORG"},
    {"stokholm.klm", "Stockholm version 2000", 59.35f, -18.07f, 6.6f, 8351, "STOCKHOLM"},
    {"borlange.klm", "Borlänge version 2000", 60.48f, -15.3f, 4.6f, 1245, "BORLÄNGE"},
    {"ostersnd.klm", "Östersund version 2000", 63.2f, -16.5f, 2.7f, 1248, "ÖSTERSUND"},
};

bool isClimateName(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.contains(QLatin1String(".KLM")) || upper.contains(QLatin1String(".CLM"));
}

// The files of the folder whose extension is the given one, in any letter case, in name order.
QStringList filesWithExtension(const QString& folder, const QString& extension)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name))
        if (f.suffix().compare(extension, Qt::CaseInsensitive) == 0)
            names << f.fileName();
    return names;
}

// A climate number from the identification's leading number, converted to a Long as the system does
// (halves to the even number); beyond a Long it is no number.
std::int32_t placeNumber(const QString& id)
{
    double v = 0;
    try {
        QString text = id;
        // A comma counts as a decimal point, so "123,5 Halv" is read as 123.5 and ends as 124,
        // while 122.5 ends as 122.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        v = Val(text);
    } catch (...) {
        return 0;
    }
    // The range is checked before the cast because converting a double that does not fit an int32
    // is undefined behaviour. The tie to the even number below relies on the default rounding
    // mode.
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0)
        return 0;
    return std::int32_t(std::nearbyint(v));
}

}  // namespace

bool ReadSitePlaceHead(const QString& path, SitePlace& place)
{
    BinaryFile file;
    if (!file.open(path, BinaryFile::Mode::Read))
        return false;
    try {
        // The fields are read into a copy, so a read that throws halfway leaves the caller's place
        // unchanged. The copy also carries over the path and file name the caller has already set.
        SitePlace p = place;
        p.PlaceId = file.readString();
        p.PlaceLat = file.readSingle();
        p.PlaceLong = file.readSingle();
        p.PlaceTemp = file.readSingle();
        p.PlaceName = file.readString();
        p.PlaceText = file.readString();
        p.PlaceNr = placeNumber(p.PlaceId);
        // Zero stands for "no number" here, so an identification such as "Eskilstuna" in the file
        // "57404 Eskilstuna.clm" gives 57404.
        if (p.PlaceNr == 0)
            p.PlaceNr = placeNumber(QFileInfo(path).fileName());
        place = p;
        return true;
    } catch (...) {
        return false;
    }
}

SitePlaceFill SitePlaceTable::fill(const QString& climateFolder, const QString& language, const Texts& texts,
                                   QStringList& messages)
{
    const QDir folder(climateFolder);
    if (climateFolder.isEmpty() || !folder.exists()
        || folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return SitePlaceFill::NoFolder;

    // Six default entries reserve indexes 0 to 5, so climate files start at 6 even when no older
    // site is found.
    std::vector<SitePlace> table(OlderSites);
    // The older sites keep an empty entry when their file is missing.
    const QString klm = folder.filePath(QStringLiteral("klm"));
    for (const QString& name : filesWithExtension(klm, QStringLiteral("klm"))) {
        if (!isClimateName(name) || QFileInfo(QDir(klm).filePath(name)).size() != OlderSiteSize)
            continue;
        const QString lower = name.toLower();
        int match = -1;
        for (int i = 0; i < OlderSites; ++i)
            if (lower == QLatin1String(OlderSiteRows[i].file))
                match = i;
        if (match < 0) {
            messages << texts.Strings(2943) + name + QStringLiteral(" ?");
            continue;
        }
        const OlderSite& s = OlderSiteRows[match];
        SitePlace& p = table[std::size_t(match)];
        // Number and index are equal for an older site; currentPlace relies on this when it
        // returns a small number unchanged.
        p.PlaceNr = match;
        p.PlaceId = name;
        p.PlaceLat = s.latitude;
        p.PlaceLong = s.longitude;
        p.PlaceTemp = s.temperature;
        p.PlaceName = QString::fromUtf8(s.name);
        p.PlaceText = texts.Strings(s.text);
    }

    for (const QString& name : filesWithExtension(climateFolder, QStringLiteral("clm"))) {
        // The six fixed slots count towards the limit, which leaves room for at most 994 climate
        // files.
        if (int(table.size()) >= MaxPlaces)
            break;
        const QString path = folder.filePath(name);
        if (!isClimateName(name) || QFileInfo(path).size() == OlderSiteSize)
            continue;
        SitePlace p;
        p.PlacePath = path;
        p.PlaceFile = name;
        // A file whose head cannot be read is not offered: it could not be loaded either.
        if (!ReadSitePlaceHead(path, p))
            continue;
        // A description in the chosen language beside the file replaces the head's.
        const QString described = path.left(path.size() - 4) + QStringLiteral(" [") + language + QStringLiteral("].cod");
        // Cutting four characters removes ".clm", which the extension filter guarantees: "57401
        // Malmo.clm" with English gives "57401 Malmo [English].cod".
        QFile cod(described);
        if (!language.isEmpty() && cod.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&cod);
            QString text;
            // Each line, the last one included, ends in a carriage return. An empty description
            // file therefore still replaces the head's text, with an empty one.
            while (!in.atEnd())
                text += in.readLine() + QLatin1Char('\r');
            p.PlaceText = text;
        }
        table.push_back(std::move(p));
    }
    // An early return for a missing folder never gets here, so the previous table then stays in
    // use.
    places_ = std::move(table);
    return SitePlaceFill::Filled;
}

std::vector<int> SitePlaceTable::rows(bool olderSites) const
{
    std::vector<int> r;
    for (int i = 0; i <= LastPlace(); ++i)
        if (visible(i, olderSites))
            r.push_back(i);
    return r;
}

int SitePlaceTable::currentPlace(std::int32_t siteNr) const
{
    // Negative numbers pass through too, so -99 comes back as -99. Callers must check the result
    // with valid() before using it as an index.
    if (siteNr < OlderSites)
        return siteNr;
    for (int i = OlderSites; i <= LastPlace(); ++i)
        if (places_[std::size_t(i)].PlaceNr == siteNr)
            return i;
    return -1;
}

QString SitePlaceTable::chosenName(int index) const
{
    // The fixed names do not depend on the table's contents, so an older site has its name even
    // when its file is missing.
    if (index >= 0 && index < OlderSites)
        return QString::fromUtf8(OlderSiteRows[index].upperName);
    return valid(index) ? places_[std::size_t(index)].PlaceName : QString();
}

}  // namespace kr7
