#include "core/settings/adress.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/typed_value_file.h"
#include "core/settings/registry.h"

#include <QDir>

#include <algorithm>
#include <vector>
#include <QFileInfo>

namespace kr7 {

namespace {

struct KindName {
    const char* name;
    int index;
};

// Names for DirName. "PrimEnergy" gives the heat-plant folder; Schedule has no name.
constexpr KindName DirKinds[] = {
    {"Program", Adress::ProgramIndex},       {"Ini", Adress::IniIndex},
    {"Language", Adress::LanguageIndex},     {"Climate", Adress::ClimateIndex},
    {"ClimateKLM", Adress::ClimateKLMIndex}, {"Project", Adress::ProjectIndex},
    {"Material", Adress::MaterialIndex},     {"Window", Adress::WindowIndex},
    {"People", Adress::PeopleIndex},         {"Authority", Adress::AuthorityIndex},
    {"Ashrae", Adress::AshraeIndex},         {"Energy", Adress::EnergyIndex},
    {"TypeBuild", Adress::TypeBuildIndex},   {"Reports", Adress::ReportsIndex},
    {"HeatPlant", Adress::HeatPlantIndex},   {"PrimEnergy", Adress::HeatPlantIndex},
    {"TypeStart1", Adress::TypeStart1Index}, {"TypeStart2", Adress::TypeStart2Index},
    {"ClimateControl", Adress::ClimateControlIndex}, {"TypeStart3", Adress::TypeStart3Index},
    {"AverageYear", Adress::AverageYearIndex},
};

struct FileKind {
    const char* name;
    int index;
    const char* languageExtension;   // null: the name as stored
};

// Names for FileName; the marked kinds get the chosen language put in.
constexpr FileKind FileKinds[] = {
    {"Program", Adress::ProgramIndex, nullptr},
    {"ProgramIni", Adress::IniIndex, nullptr},
    {"Language", Adress::LanguageIndex, nullptr},
    {"Climate", Adress::ClimateIndex, nullptr},
    {"ClimateKLM", Adress::ClimateKLMIndex, nullptr},
    {"Project", Adress::ProjectIndex, nullptr},
    {"Material", Adress::MaterialIndex, ".KRI"},
    {"Window", Adress::WindowIndex, ".KRI"},
    {"People", Adress::PeopleIndex, ".KRI"},
    {"Authority", Adress::AuthorityIndex, ".KRI"},
    {"Ashrae", Adress::AshraeIndex, nullptr},
    {"Energy", Adress::EnergyIndex, nullptr},
    {"TypeBuild", Adress::TypeBuildIndex, nullptr},
    {"Reports", Adress::ReportsIndex, nullptr},
    {"HeatPlant", Adress::HeatPlantIndex, ".KR7HPData"},
    {"PrimEnergy", Adress::PrimenergyIndex, ".KR7"},
    {"TypeStart1", Adress::TypeStart1Index, ".KR7"},
    {"TypeStart2", Adress::TypeStart2Index, ".KR7"},
    {"ClimateControl", Adress::ClimateControlIndex, nullptr},
    {"AverageYear", Adress::AverageYearIndex, nullptr},
};

struct Section {
    const char* key;
    int index;
};

// The stored order of the settings file's block. The reserved entry keeps its place; its key is ours.
// "TySt1_AdrSpec " carries its trailing blank and the last section repeats "AshraeAdressSpec", as
// files of the program always had them.
constexpr Section Sections[] = {
    {"ProgramAdressSpec", Adress::ProgramIndex},
    {"IniAdressSpec", Adress::IniIndex},
    {"LanguageAdressSpec", Adress::LanguageIndex},
    {"ReservedAdressSpec", Adress::ReservedIndex},
    {"ReportsAdressSpec", Adress::ReportsIndex},
    {"ClimateAdressSpec", Adress::ClimateIndex},
    {"ClimateKLMAdressSpec", Adress::ClimateKLMIndex},
    {"ScheduleAdressSpec", Adress::ScheduleIndex},
    {"ProjectAdressSpec", Adress::ProjectIndex},
    {"MaterialAdressSpec", Adress::MaterialIndex},
    {"WindowAdressSpec", Adress::WindowIndex},
    {"PeopleAdressSpec", Adress::PeopleIndex},
    {"AuthorityAdressSpec", Adress::AuthorityIndex},
    {"AshraeAdressSpec", Adress::AshraeIndex},
    {"EnergyAdressSpec", Adress::EnergyIndex},
    {"TypeBuildAdressSpec", Adress::TypeBuildIndex},
    {"HeatPlantAdressSpec", Adress::HeatPlantIndex},
    {"PrimEnergAdressSpec", Adress::PrimenergyIndex},
    {"TySt1_AdrSpec ", Adress::TypeStart1Index},
    {"TySt2_AdrSpec", Adress::TypeStart2Index},
    {"ClimateControlAdressSpec", Adress::ClimateControlIndex},
    {"AshraeAdressSpec", Adress::AverageYearIndex},
};
static_assert(std::size(Sections) == 22, "22 stored sections");

// Registry prefixes in transfer order. The primary-energy entry is saved under the heat-plant prefix
// after the heat-plant entry, so the heat-plant values hold the primary-energy entry's; nothing reads this
// copy back but the dates beside it.
constexpr Section RegistryPrefixes[] = {
    {"Program", Adress::ProgramIndex},
    {"Ini", Adress::IniIndex},
    {"Language", Adress::LanguageIndex},
    {"Reports", Adress::ReportsIndex},
    {"Climate", Adress::ClimateIndex},
    {"ClimateKLM", Adress::ClimateKLMIndex},
    {"Schedule", Adress::ScheduleIndex},
    {"Project", Adress::ProjectIndex},
    {"Material", Adress::MaterialIndex},
    {"Window", Adress::WindowIndex},
    {"People", Adress::PeopleIndex},
    {"Authority", Adress::AuthorityIndex},
    {"Ashrae", Adress::AshraeIndex},
    {"Energy", Adress::EnergyIndex},
    {"TypeBuild", Adress::TypeBuildIndex},
    {"HeatPlant", Adress::HeatPlantIndex},
    {"HeatPlant", Adress::PrimenergyIndex},
    {"TypeStart1", Adress::TypeStart1Index},
    {"TypeStart2", Adress::TypeStart2Index},
    {"TypeStart3", Adress::TypeStart3Index},
    {"ClimateControl", Adress::ClimateControlIndex},
    {"AverageYear", Adress::AverageYearIndex},
};

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

void checkIndex(int index)
{
    if (index < 0 || index >= Adress::Count)
        throw SubscriptError(QStringLiteral("AressReg(%1)").arg(index));
}

}  // namespace

AdressSpec::AdressSpec() : Dir(QDir::currentPath()) {}

std::shared_ptr<AdressSpec> AdressSpec::CopyOf() const
{
    auto copy = std::make_shared<AdressSpec>();
    copy->FileName = FileName;
    copy->Dir = Dir;
    copy->Update = Update;
    return copy;
}

std::int16_t AdressSpec::filing(TypedValueFile& file, std::int16_t direction, const QString& sectionKey)
{
    QString marker = QStringLiteral("AdressSpecClass:");
    std::int16_t status = FilingValue(file, marker, direction, QStringLiteral("String"), sectionKey);
    if (status == 1)
        status = FilingValue(file, Dir, direction, QStringLiteral("String"), QStringLiteral("Dir"));
    if (status == 1)
        status = FilingValue(file, FileName, direction, QStringLiteral("String"), QStringLiteral("FileName"));
    if (status == 1)
        status = FilingValue(file, InfoFilename, direction, QStringLiteral("String"), QStringLiteral("InfoFileName"));
    if (status == 1)
        status = FilingValue(file, Update, direction, QStringLiteral("Integer"), QStringLiteral("Update"));
    return status;
}

void AdressSpec::FromTo_Reg(const QString& direction, const QString& prefix, Registry& registry, Prompt& prompt)
{
    Transfer_One_FromTo_Reg(direction, InfoFilename, QStringLiteral("String"), prefix + QStringLiteral("_InfoFilename"),
                            registry, prompt);
    Transfer_One_FromTo_Reg(direction, FileName, QStringLiteral("String"), prefix + QStringLiteral("_Filename"),
                            registry, prompt);
    Transfer_One_FromTo_Reg(direction, Dir, QStringLiteral("String"), prefix + QStringLiteral("_Dir"), registry, prompt);
    Transfer_One_FromTo_Reg(direction, Update, QStringLiteral("Long"), prefix + QStringLiteral("_Update"), registry,
                            prompt);
}

Adress::Adress()
{
    for (int i = 0; i < Count; ++i) {
        properties_[static_cast<std::size_t>(i)] = std::make_shared<AdressSpec>();
        reg_[static_cast<std::size_t>(i)] = properties_[static_cast<std::size_t>(i)];
    }
}

AdressSpecPtr Adress::property(int index)
{
    AdressSpecPtr& p = properties_[static_cast<std::size_t>(index)];
    if (!p)
        p = std::make_shared<AdressSpec>();
    return p;
}

AdressSpecPtr Adress::propertyConst(int index) const
{
    const AdressSpecPtr& p = properties_[static_cast<std::size_t>(index)];
    return p ? p : std::make_shared<AdressSpec>();
}

void Adress::setProperty(int index, AdressSpecPtr entry)
{
    const bool typeStart = index == TypeStart1Index || index == TypeStart2Index || index == TypeStart3Index;
    if (typeStart && !entry)
        return;
    properties_[static_cast<std::size_t>(index)] = std::move(entry);
}

AdressSpecPtr Adress::AressReg(int index) const
{
    checkIndex(index);
    return reg_[static_cast<std::size_t>(index)];
}

void Adress::setAressReg(int index, AdressSpecPtr entry)
{
    checkIndex(index);
    if (entry)
        reg_[static_cast<std::size_t>(index)] = std::move(entry);
}

void Adress::Change(int index, AdressSpecPtr entry)
{
    checkIndex(index);
    reg_[static_cast<std::size_t>(index)] = entry;
    properties_[static_cast<std::size_t>(index)] = std::move(entry);
}

void Adress::Reroot(const QString& from, const QString& to)
{
    const QString old = QDir::cleanPath(QDir::fromNativeSeparators(from));
    const QString now = QDir::cleanPath(QDir::fromNativeSeparators(to));
    if (old.isEmpty() || now.isEmpty())
        return;
    auto move = [&](const AdressSpecPtr& e) {
        if (!e)
            return;
        const QString dir = QDir::cleanPath(QDir::fromNativeSeparators(e->Dir));
        if (dir.compare(old, Qt::CaseInsensitive) == 0)
            e->Dir = now;
        else if (dir.startsWith(old + QLatin1Char('/'), Qt::CaseInsensitive))
            e->Dir = now + dir.mid(old.size());
    };
    // The slots and the kinds' properties usually share their entries; each is moved once.
    std::vector<AdressSpec*> moved;
    for (const auto* table : {&properties_, &reg_})
        for (const AdressSpecPtr& e : *table)
            if (e && std::find(moved.begin(), moved.end(), e.get()) == moved.end()) {
                move(e);
                moved.push_back(e.get());
            }
}

bool Adress::Reset(const QString& programFolder)
{
    const QDir p(programFolder);
    auto set = [this](int index, const QString& dir, const QString& file) {
        AdressSpecPtr e = property(index);
        e->Dir = dir;
        e->FileName = file;
    };
    auto info = [this](int index, const QString& infoFile) { property(index)->InfoFilename = infoFile; };
    const QString P = QDir::cleanPath(programFolder);
    auto sub = [&p](const char* relative) { return QDir::cleanPath(p.filePath(QString::fromLatin1(relative))); };

    set(ProgramIndex, P, QStringLiteral("KR7_2016.EXE"));
    set(IniIndex, P, QStringLiteral("KR7.INI"));
    set(LanguageIndex, sub("Language"), QStringLiteral("ENGLISH.COD"));
    set(ClimateIndex, sub("Climate"), QStringLiteral("37416 Stockholm.clm"));
    info(ClimateIndex, QStringLiteral("ClimateFiles.kri"));
    set(ClimateKLMIndex, sub("Climate/klm"), QStringLiteral("-"));
    set(ProjectIndex, sub("Project"), QStringLiteral("PROJECT.KR7"));
    set(MaterialIndex, sub("Material_Descript"), QStringLiteral("Material [Selected language].KRI"));
    set(WindowIndex, sub("Window_Descript"), QStringLiteral("Window [Selected language].KRI"));
    set(PeopleIndex, sub("People_Descript"), QStringLiteral("People [Selected language].KRI"));
    set(AuthorityIndex, sub("Authority_Descript"), QStringLiteral("Authority [Selected language].KRI"));
    set(AshraeIndex, sub("Climate/InfoFiles"), QStringLiteral("Ashrae_SW.KRI"));
    set(EnergyIndex, sub("Climate/InfoFiles"), QStringLiteral("Energy_SW.KRI"));
    set(TypeBuildIndex, sub("TypicalBuildings"), QStringLiteral("-"));
    set(ReportsIndex, sub("Reports"), QStringLiteral("MyReport.KR7Report"));
    set(HeatPlantIndex, sub("HeatPlants"), QStringLiteral("Data [Selected language].KR7HPData"));
    info(HeatPlantIndex, QStringLiteral("ClimateFiles.kri"));
    set(TypeStart1Index, P, QStringLiteral("Kontor.KR7"));
    info(TypeStart1Index, QStringLiteral("Kontorstyp"));
    set(TypeStart2Index, P, QStringLiteral("Hyresfast.KR7"));
    info(TypeStart2Index, QStringLiteral("Hyresfastihetstyp"));
    set(ClimateControlIndex, sub("HVAC_System"), QStringLiteral("System.krs"));
    info(ClimateControlIndex, QStringLiteral("ClimateControl fil"));
    set(TypeStart3Index, P, QStringLiteral("Skola.KR7"));
    info(TypeStart3Index, QStringLiteral("Skoltyp"));
    set(AverageYearIndex, sub("Climate/InfoFiles"), QStringLiteral("AverageYear_SW.KRI"));
    return true;
}

QString Adress::resolveFolder(const QString& dir, const QString& baseFolder)
{
    if (dir == QLatin1String("*"))
        return {};
    QString text = dir;
    if (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    // An empty folder names no folder (it would test the current one).
    if (text.isEmpty())
        return {};
    if (QFileInfo(text).isDir())
        return text;
    // The folder has moved: look for its last part (or "<part>/InfoFiles") under the base folder.
    for (int i = text.size() - 2; i >= 0; --i) {
        if (!isSeparator(text[i]))
            continue;
        QString remainder = text.mid(i);
        remainder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (remainder == QLatin1String("/InfoFiles"))
            continue;
        QString base = baseFolder;
        while (!base.isEmpty() && isSeparator(base.back()))
            base.chop(1);
        return base + remainder;
    }
    return {};
}

QString Adress::DirName(const QString& name, Prompt& prompt) const
{
    for (const KindName& k : DirKinds) {
        if (name == QLatin1String(k.name))
            return resolveFolder(propertyConst(k.index)->Dir, parent_ ? parent_->Wsx() : QString());
    }
    prompt.inform(QStringLiteral("Not defined name in Class:Adress,Function:DirName,Name:") + name);
    return {};
}

QString Adress::languageFileName(const QString& fileName, const QString& language, const QString& extension)
{
    const int bracket = fileName.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        return fileName.left(bracket + 1) + language + QLatin1Char(']') + extension;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        return fileName.left(dot) + QStringLiteral(" [") + language + QLatin1Char(']') + extension;
    return fileName + QStringLiteral(" [") + language + QLatin1Char(']') + extension;
}

QString Adress::FileName(const QString& name, Prompt& prompt) const
{
    for (const FileKind& k : FileKinds) {
        if (name != QLatin1String(k.name))
            continue;
        const QString stored = propertyConst(k.index)->FileName;
        if (!k.languageExtension)
            return stored;
        QString language = parent_ ? parent_->DefinedLanguage() : QString();
        while (language.startsWith(QLatin1Char(' ')))
            language.remove(0, 1);
        while (language.endsWith(QLatin1Char(' ')))
            language.chop(1);
        return languageFileName(stored, language, QString::fromLatin1(k.languageExtension));
    }
    prompt.inform(QStringLiteral("Not defined name in Class:Adress,Function:FileName,Name:") + name);
    return {};
}

std::int16_t Adress::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    std::int16_t status = FilingValue(file, description, direction, QStringLiteral("String"),
                                      QStringLiteral("AdressClass:"));
    for (const Section& s : Sections) {
        if (status != 1)
            break;
        // The reserved entry is reached by index only; the others by their property.
        AdressSpecPtr e = s.index == ReservedIndex ? reg_[ReservedIndex] : property(s.index);
        status = e->filing(file, direction, QString::fromLatin1(s.key));
    }
    return status;
}

void Adress::Transfer_One_FromTo_Reg(const QString& direction, Registry& registry, Prompt& prompt)
{
    for (const Section& s : RegistryPrefixes)
        property(s.index)->FromTo_Reg(direction, QString::fromLatin1(s.key), registry, prompt);
}

}  // namespace kr7
