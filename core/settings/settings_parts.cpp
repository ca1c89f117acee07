#include "core/settings/settings_parts.h"

#include "core/files/typed_value_file.h"
#include "core/settings/registry.h"

#include <QDir>
#include <algorithm>
#include <QStandardPaths>

namespace kr7 {

namespace {

class StandInSlabInput : public SlabInputPart {
public:
    void Initialize() override {}
};

}  // namespace

std::unique_ptr<Registry> SettingsEnvironment::openRegistry() const
{
    if (!registryFolder.isEmpty())
        return std::make_unique<Registry>(registryFolder);
    return std::make_unique<Registry>();
}

SettingsEnvironment SettingsEnvironment::forProgram(const QString& programFolder, const QString& programFile)
{
    SettingsEnvironment env;
    env.programFolder = programFolder;
    env.programFile = programFile;
    // What the program writes lies in the user's own folders; the program folder is only read. The
    // start folder, where the start-up looks for a settings file, is the user's settings folder.
    env.settingsFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    env.currentFolder = env.settingsFolder;
    env.projectFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("KR7"));
    env.tempFolder = QDir::cleanPath(Registry::TempWorkFolder());
    env.userProfile = QDir::homePath();
    return env;
}

std::shared_ptr<ScheduleSetPart> SettingsEnvironment::makeScheduleSet() const
{
    return std::make_shared<StoredScheduleSet>();
}

std::shared_ptr<SlabInputPart> SettingsEnvironment::makeSlabInput() const
{
    return std::make_shared<StandInSlabInput>();
}

std::shared_ptr<LayerPart> SettingsEnvironment::makeLayer() const
{
    return std::make_shared<LayerPart>();
}

std::shared_ptr<ClimateLibPart> SettingsEnvironment::makeClimateLib() const
{
    return std::make_shared<ClimateLibPart>();
}

std::shared_ptr<ClimatInfoPart> SettingsEnvironment::makeClimatInfo() const
{
    return std::make_shared<ClimatInfoPart>();
}

void StoredScheduleSet::InitializeI()
{
    lines_.clear();
}

void StoredScheduleSet::Initialize()
{
    lines_.clear();
}

namespace {

// The block of an empty set: no local and no global schedules, the slot numbers of room 0.
QStringList emptySetLines()
{
    QStringList lines{QStringLiteral("Exist\tFalse"), QStringLiteral("L_Antal\t0"), QStringLiteral("G_Antal\t0")};
    for (int t = 0; t <= 3; ++t)
        for (int season = 1; season <= 2; ++season)
            lines << QStringLiteral("mvarLShemaI(USERDAY_I,%1,%2,0)\t0").arg(t).arg(season);
    return lines;
}

int leadingInt(const QString& line)
{
    const QString value = line.section(QLatin1Char('\t'), 1);
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

std::int16_t StoredScheduleSet::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    std::int16_t status = FilingValue(file, description, direction, QStringLiteral("String"),
                                      QStringLiteral("ShemaGrupp:"));
    if (status != 1)
        return status;
    if (direction == 1) {
        for (const QString& line : lines_.isEmpty() ? emptySetLines() : lines_)
            file.writeLine(line);
        return 1;
    }
    if (direction != 2)
        return 1;

    // The block's length follows from the counts it holds: slot numbers for rooms 0..max(local, global)
    // of four kinds and two seasons, then a flag line and a schedule record per local and global schedule;
    // a schedule record has 28 lines and two per point, its point count "Ntal" being its second line.
    QStringList read;
    auto next = [&](QString& line) {
        if (file.atEnd()) {
            QString scratch;
            const QString got = GetInfoFromFile(file, 1, scratch);
            status = static_cast<std::int16_t>(got.right(1).toInt());
            return false;
        }
        line = file.readLine();
        read << line;
        return true;
    };
    QString line;
    if (!next(line) || !next(line))  // Exist, L_Antal
        return status;
    const int local = std::max(0, leadingInt(line));
    if (!next(line))  // G_Antal
        return status;
    const int global = std::max(0, leadingInt(line));
    const int rooms = std::max(local, global) + 1;
    for (int i = 0; i < 8 * rooms; ++i)
        if (!next(line))
            return status;
    for (int s = 0; s < local + global; ++s) {
        if (!next(line) || !next(line) || !next(line))  // flag, record header, Ntal
            return status;
        const int points = std::max(-2, leadingInt(line));
        const int rest = 28 + 2 * (points + 4) - 2;
        for (int i = 0; i < rest; ++i)
            if (!next(line))
                return status;
    }
    lines_ = read;
    return 1;
}

}  // namespace kr7
