// The entries of the readers that live with the windows and the rules (the maps' outlines and the site
// list, the monthly table's hour data, the windows' own language files, the start menu, the type-building
// library's descriptions and the climate link file as the rules read it). They need libraries above the
// file readers', so only the programs that link the program's own layer (their fuzz targets, the seed
// writer and the replay test) have these kinds.
#include "tools/fuzzing/document_entries.h"

#include "tools/fuzzing/default_prompt.h"
#include "tools/fuzzing/entry_support.h"

#include "app/startup/start_menu_file.h"
#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/files/file_link.h"
#include "core/settings/std_lang.h"
#include "input/climate/climate_map.h"
#include "input/type_buildings/easy_input.h"
#include "model/climate/map_outlines.h"
#include "model/climate/site_places.h"
#include "results/month/hour_data_file.h"
#include "results/regulation/zone_map.h"
#include "rules/bbr/swedish_rules.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cmath>

namespace kr7::fuzzing {

namespace {

using namespace support;

// Draws a widget as the screen would show it.
void drawn(QWidget& widget)
{
    widget.resize(200, 260);
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);
}

// ---- Map outlines ----

QString runMapOutlines(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString climate = QDir(freshFolder(place, QStringLiteral("outlines"))).filePath(QStringLiteral("Climate"));
    QDir().mkpath(QDir(climate).filePath(QStringLiteral("Maps")));
    writeFile(MapOutlinesPath(climate), bytes);
    const std::vector<MapOutline> rings = ReadMapOutlines(MapOutlinesPath(climate));
    // What the reader promises of the rings it gives: three points at least, each a place on the globe.
    for (const MapOutline& r : rings) {
        if (r.points.size() < 3)
            return QStringLiteral("a ring of fewer than three points was given");
        for (const QPointF& p : r.points)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > 180 || std::fabs(p.y()) > 90)
                return QStringLiteral("a point off the globe was given");
    }
    // What the maps do with them: the regulation's zone map of each division and the site windows' map.
    ZoneMap zones;
    zones.setOutlines(rings);
    for (int division : {0, 2, 3, 4}) {
        zones.setDivision(division);
        drawn(zones);
    }
    ClimateMap map;
    map.setScale(10, 70, 25, 55);
    map.setOutlines(OutlinesOf(rings, QStringLiteral("Sweden")));
    map.setAreaColour([](double lon, double lat) { return QColor::fromHsvF(std::fmod(std::fabs(lon + lat), 1.0), 0.5, 0.9); });
    drawn(map);
    return {};
}

// ---- The site list's heads of the climate files ----

QString runSitePlaces(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString climate = QDir(freshFolder(place, QStringLiteral("sites"))).filePath(QStringLiteral("Climate"));
    QDir().mkpath(QDir(climate).filePath(QStringLiteral("klm")));
    const QString path = QDir(climate).filePath(QStringLiteral("30001 Fuzz.clm"));
    writeFile(path, bytes);
    // A head that cannot be read leaves the place as it was.
    SitePlace head;
    head.PlaceName = QStringLiteral("kept");
    if (!ReadSitePlaceHead(path, head) && (head.PlaceName != QStringLiteral("kept") || head.PlaceNr != 0))
        return QStringLiteral("a head that was not read changed the place");
    // What the site windows do: the table, its rows, the current place, the names and the map positions.
    NumberTexts texts;
    QStringList messages;
    SitePlaceTable table;
    table.fill(climate, QStringLiteral("Svenska"), texts, messages);
    for (bool older : {true, false})
        for (int i : table.rows(older)) {
            if (!table.valid(i))
                return QStringLiteral("a row names no place");
            table.chosenName(i);
            const double east = table.place(i).eastLongitude();
            if (std::isnan(east) && !std::isnan(table.place(i).PlaceLong))
                return QStringLiteral("a longitude became no number");
        }
    table.currentPlace(30001);
    table.currentPlace(table.place(table.LastPlace()).PlaceNr);
    return {};
}

std::vector<QByteArray> writtenSitePlaceHeads(const ReaderRunPlace& place)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("written"))).filePath(QStringLiteral("30001 Fuzz.clm"));
    BinaryFile f;
    if (!f.open(path, BinaryFile::Mode::Write))
        return {};
    f.writeString(QStringLiteral("30001 Fuzz"));
    f.writeSingle(57.7f);
    f.writeSingle(-12.0f);
    f.writeSingle(7.9f);
    f.writeString(QStringLiteral("Göteborg"));
    f.writeString(QStringLiteral("Fuzz"));
    if (!f.commit())
        return {};
    return {readFile(path)};
}

// ---- The monthly table's hour data ----

QString runHourData(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString path = QDir(freshFolder(place, QStringLiteral("hourdata"))).filePath(QStringLiteral("Timdata.out"));
    writeFile(path, bytes);
    HourDataTables t;
    try {
        t = ReadTimdataOut(path);
    } catch (const RuntimeError&) {
        return {};
    }
    for (int c = -100; c <= 100; ++c)
        for (int m = 0; m <= 12; ++m)
            if (!std::isfinite(t.shares(c, m)))
                return QStringLiteral("a month share is no number");
    return {};
}

std::vector<QByteArray> writtenHourData(const ReaderRunPlace&)
{
    QByteArray bytes;
    for (int c = -100; c <= 100; ++c) {
        bytes += QByteArray::number(c);
        const int hours = c >= -25 && c <= 30 ? 100 + c : 0;
        bytes += '\t' + QByteArray::number(hours * 12);
        for (int m = 1; m <= 12; ++m)
            bytes += '\t' + QByteArray::number(hours);
        bytes += "\r\n";
    }
    return {bytes};
}

// ---- The windows' own language files ----

class FolderLangSettings : public StdLangSettings {
public:
    explicit FolderLangSettings(QString folder) : folder_(std::move(folder)) {}
    QString languageFolder() const override { return folder_; }
    QString& definedLanguage() override { return language_; }
    QString currencyName() const override { return QStringLiteral("kr"); }
    QString userFolder() const override { return QDir(folder_).filePath(QStringLiteral("user")); }

private:
    QString folder_;
    QString language_ = QStringLiteral("Svenska");
};

QString runMenuLanguage(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("menulanguage"));
    writeFile(QDir(folder).filePath(QStringLiteral("Standard_Svenska.txt")), bytes);
    writeFile(QDir(folder).filePath(QStringLiteral("Grunden_Svenska.txt")), bytes);
    FolderLangSettings settings(folder);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    StdLang_Class lang(settings, texts, prompt);
    std::int16_t slot = -1;
    lang.ReadLangFile(QStringLiteral("Grunden"), slot);
    // Every way a window asks for a text, of the window's file and the shared one.
    for (const QString& key : {QStringLiteral("open"), QStringLiteral("save as"), QString(), QStringLiteral("<>"),
                               QString::fromUtf8(bytes.left(40))}) {
        for (const QString& menu : {QString(), QStringLiteral("Grunden"), QStringLiteral("Other")}) {
            lang.S(key, menu);
            lang.S_FirstLarge(key, menu);
            lang.S_FirstLarge_Adv(key, menu);
            lang.S_AllLarge(key, menu);
            lang.S_AllSmall(key, menu);
        }
    }
    return {};
}

std::vector<QByteArray> writtenMenuLanguage(const ReaderRunPlace&)
{
    return {QByteArray("<open>\xd6ppna</>\r\n<save as>Spara som</>\r\n<price>Pris #(currency)#/kWh</>\r\n\r\n")};
}

// ---- The start menu ----

QString runStartMenu(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("startmenu"));
    writeFile(QDir(folder).filePath(QStringLiteral("KR7start.ini")), bytes);
    NumberTexts texts;
    ReadStartMenuFile(folder, QStringLiteral("Svenska"), texts);
    return {};
}

// ---- The type-building library's descriptions ----

QString runTypeBuildingDescription(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString library = freshFolder(place, QStringLiteral("typelibrary"));
    const QString type = QDir(library).filePath(QStringLiteral("Kontor"));
    QDir().mkpath(type);
    writeFile(QDir(type).filePath(QStringLiteral("Hus.kr7")), QByteArray());
    writeFile(QDir(type).filePath(QStringLiteral("Hus.kri")), bytes);
    NumberTexts texts;
    DefaultPrompt prompt(affirmativeFor(bytes));
    EasyInputHooks hooks;
    hooks.libraryFolder = [library] { return library; };
    hooks.sites = [] { return std::vector<ClimateSiteEntry>{{37405, QStringLiteral("Göteborg")}}; };
    EasyInput window(prompt, texts, hooks);
    window.Show();
    auto* info = window.findChild<QPlainTextEdit*>(QStringLiteral("I_Info"));
    if (!info)
        return QStringLiteral("the window has no description box");
    drawn(window);
    window.hide();
    return {};
}

std::vector<QByteArray> writtenTypeBuildingDescriptions(const ReaderRunPlace&)
{
    return {QByteArray("Kontorshus i tre plan, byggt 1975.\r\nTill\xe4ggsisolerat 2005.\r\n")};
}

// ---- The climate link file as the rules read it ----

QString runLinkFileRules(const ReaderRunPlace& place, const QByteArray& bytes)
{
    const QString folder = freshFolder(place, QStringLiteral("linkrules"));
    const QString path = QDir(folder).filePath(QStringLiteral("Standard_Link.prn"));
    writeFile(path, bytes);
    // The regulation check's table, and what it asks of it.
    Swedish_Roules_Class rules;
    const bool read = rules.LoadLinkFile_(path);
    for (std::int32_t site : {0, 1, 37405, 57401, 999998, 999999})
        rules.SiteLink(site);
    if (read) {
        // A table that was read is written whole and reads back the same.
        QString written = QDir(folder).filePath(QStringLiteral("again.prn"));
        NumberTexts texts;
        DefaultPrompt prompt;
        if (!rules.StoredLinkFile(written, written, prompt, texts))
            return QStringLiteral("a link table that was read could not be written");
        Swedish_Roules_Class again;
        if (!again.LoadLinkFile_(written))
            return QStringLiteral("a link table that was read and written could not be read again");
        if (again.linkCount() != std::min(rules.linkCount(), Swedish_Roules_Class::Slots - 1))
            return QStringLiteral("a link table that was read and written read back another count");
    }
    return {};
}

}  // namespace

std::vector<ReaderKind> appReaderKinds()
{
    return {
        {"map-outlines", {QStringLiteral("Climate/Maps/Outlines.txt")}, runMapOutlines},
        {"site-places", {QStringLiteral("Climate/*.clm")}, runSitePlaces, writtenSitePlaceHeads},
        {"hour-data", {}, runHourData, writtenHourData},
        {"menu-language", {}, runMenuLanguage, writtenMenuLanguage},
        {"start-menu", {QStringLiteral("KR7start.ini")}, runStartMenu},
        {"type-building-description", {}, runTypeBuildingDescription, writtenTypeBuildingDescriptions},
        {"link-file-rules", {QStringLiteral("Climate/Standard_Link.prn")}, runLinkFileRules},
    };
}

}  // namespace kr7::fuzzing
