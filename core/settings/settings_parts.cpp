#include "core/settings/settings_parts.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kr7 {

namespace {

class StandInSlabInput : public SlabInputPart {
public:
    void Initialize() override {}
};

}  // namespace

std::unique_ptr<QSettings> SettingsEnvironment::openRegistry() const
{
    if (!registryFile.isEmpty())
        return std::make_unique<QSettings>(registryFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tallbacken Data AB"), QStringLiteral("KR7_2016"));
}

SettingsEnvironment SettingsEnvironment::forProgram(const QString& programFolder, const QString& programFile)
{
    SettingsEnvironment env;
    env.programFolder = programFolder;
    env.programFile = programFile;
    env.currentFolder = QDir::currentPath();
    env.tempFolder = QDir(QDir::tempPath()).filePath(QStringLiteral("KR7"));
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

std::int16_t StoredScheduleSet::filing(TypedValueFile& /*file*/, std::int16_t /*direction*/, QString& /*description*/)
{
    return 1;
}

}  // namespace kr7
