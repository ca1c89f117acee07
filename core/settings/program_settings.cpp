/*
 * Builds the program's settings from an environment object, resets them to defaults and gives
 * guarded access to the parts they own. The constructor reads folder and locale values first, then
 * creates the language texts, the folder table and the other parts, and finally calls NewSets,
 * which relies on them and can be called again later. Language texts and folder table need values
 * from each other and get them through two small link objects that read the live settings. A
 * change of language collects the old labels and texts before loading and passes them on
 * afterwards, so that dependent texts can follow.
 */
#include "core/settings/program_settings.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/copy_size.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/language_choice.h"
#include "core/settings/registry.h"
#include "core/settings/report_header.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace kr7 {

namespace {

// Display name and file name of a built-in favourite. Both are zero-terminated UTF-16 literals,
// from which QString::fromUtf16 finds the length by itself.
struct StandardFavourite {
    const char16_t* name;
    const char16_t* file;
};

// The position is the favourite's index. The range 0 to 6 is also written out in the two getters
// and in the constructor's copy loop, so a longer table needs changes there as well.
constexpr std::array<StandardFavourite, 7> kStandardFavourites{{
    {u"Standardanalys nybyggda bostäder", u"¤SBN"},
    {u"Standardanalys äldre bostäder", u"¤SBA"},
    {u"Standardanalys nybyggda kontor", u"¤SKN"},
    {u"Standardanalys äldre kontor", u"¤SKA"},
    {u"Standardanalys nybyggda skolor", u"¤SSN"},
    {u"Standardanalys äldre skolor", u"¤SSA"},
    {u"5 Bergvärmepumpar", u"¤Värmepumpar"},
}};

// Rows and columns count from 1: (5, 2) is inside, (0, 1) and (6, 1) are not. The getters that use
// this test answer 0 outside the range, and the setters do nothing.
bool insideLimitTable(int i, int k) { return i >= 1 && i <= 5 && k >= 1 && k <= 2; }

}  // namespace

// What the language texts read of the settings.
class ProgramSettings::LanguageLink : public LanguageParent {
public:
    explicit LanguageLink(const ProgramSettings& settings) : s_(settings) {}
    std::int16_t NumericalPresentation() const override { return s_.NumericalPresentation; }
    QString SCURRENCY() const override { return s_.SCURRENCY; }
    // Goes through the folder table, which the constructor creates after the language texts. A
    // call before that point would throw ObjectNotSetError.
    QString LanguageFolder() const override { return s_.languageFolder(); }

private:
    // A reference and no copies, so that a changed currency or folder is seen at the next call.
    const ProgramSettings& s_;
};

// What the folder table reads of the settings.
class ProgramSettings::AdressLink : public AdressParent {
public:
    explicit AdressLink(const ProgramSettings& settings) : s_(settings) {}
    // Asks the language object, which therefore has to exist before the folder table uses this
    // link.
    QString DefinedLanguage() const override { return s_.DefinedLanguage(); }
    QString Wsx() const override { return s_.Wsx; }

private:
    const ProgramSettings& s_;
};

// The links take *this while the object is still being built; that works because they only store
// the reference. GetSystemValues must come first, as the steps after it use SROOTDIR and
// SLANGUAGE.
ProgramSettings::ProgramSettings(const SettingsEnvironment& environment)
    : env_(environment), languageEnv_(std::make_unique<LanguageEnvironment>()),
      languageLink_(std::make_unique<LanguageLink>(*this)), adressLink_(std::make_unique<AdressLink>(*this))
{
    // 1. The period word after energy units starts as "Year"; the language texts replace it on loading.
    // 2. Program folder and locale.
    GetSystemValues();

    // 3. Start folder for user-added climate files: the profile's documents folder when there is one.
    CustomCimate_Source = 0;
    CustomCimate_Dir = env_.userProfile;
    // The loop does not stop at a hit, so where both folders exist "Documents" wins. With neither,
    // the profile folder itself stays.
    for (const char* sub : {"My Documents", "Documents"}) {
        const QString candidate = QDir(env_.userProfile).filePath(QString::fromLatin1(sub));
        // With an empty profile the candidate would be a relative path, and a "Documents" folder
        // below the current folder could be taken by mistake.
        if (!env_.userProfile.isEmpty() && QFileInfo(candidate).isDir())
            CustomCimate_Dir = candidate;
    }
    CustomCimate_fileName.clear();

    // 4. The language texts, with the start-up texts of the locale's language.
    createLanguage();

    // 5. The folder table, reset with the program folder.
    LAdress = std::make_shared<kr7::Adress>();
    LAdress->setParent(adressLink_.get());
    resetAdress(SROOTDIR);

    // 6.
    ResPer_m2 = 1;
    // NewSets does not assign this field or the next two, so a later reset leaves them as they
    // are.
    ResDecimals = 0;
    ResPrefix = 0;
    ResTArea = 0;

    // 7.-9. The printer settings and the owned objects of the layers above.
    prints_ = std::make_shared<PrinterProp>();
    // May come back empty: NewSets tests gs_ before use and GS() throws. The slab and layer
    // objects below are used without a test, so their factories have to deliver an object.
    gs_ = env_.makeScheduleSet();
    // Fourteen slots: -1 and 12 are the two surfaces, 0 to 11 the layers between them.
    for (int i = -1; i <= 12; ++i) {
        tUvalBase_(i) = env_.makeSlabInput();
        lagerMaterial_(i) = env_.makeLayer();
        lagerMaterialT_(i) = env_.makeLayer();
    }
    uvalBase_ = env_.makeSlabInput();
    climate_ = env_.makeClimateLib();
    climatInfo_ = env_.makeClimatInfo();

    // 10.-11.
    flowsort_.fill(0);
    Precentation_Mode_G = 1;
    Precentation_Mode_D = 1;
    Precentation_Mode_PE = 1;
    env_.setCurrentDayType(1);

    // 12.
    NewSets(SROOTDIR);

    // 13. Standard print selection.
    stdPr1_.fill(0);
    // From here on the values are set in the constructor only. Calling NewSets again keeps the
    // print selection and the favourites.
    stdPr2_.fill(0);
    stdPr2a_.fill(0);
    stdPr3_.fill(0);
    for (int i = 0; i <= 16; ++i)
        stdPr2a_(i) = 1;

    // 14. The user's favourites start as the standard ones.
    TotalAnalys_Fav_Ant = TotalAnalys_StdFav_Ant();
    // Name and file are copied, so changing a favourite later leaves the standard table intact.
    for (int i = 0; i <= 6; ++i) {
        favName_(i) = TotalAnalys_StdFav_Name(i);
        favFile_(i) = TotalAnalys_StdFav_File(i);
    }

    // 15.
    CheckVersionStatus = 1;
}

// Defined here because the two link classes are complete only in this file, and std::unique_ptr
// needs the complete type to delete its object.
ProgramSettings::~ProgramSettings() = default;

void ProgramSettings::createLanguage()
{
    language_ = std::make_shared<kr7::Language>(*languageEnv_);
    // Fills in the start-up texts before the link is attached. The link's folder question could
    // not be answered yet when the constructor calls this.
    language_->Initialize(SLANGUAGE, env_.locale);
    language_->setParent(languageLink_.get());
}

// Resets the existing objects and does not create missing ones: without a language, folder table
// or printer settings the accessors throw ObjectNotSetError. The folder argument goes to
// resetAdress only, which ignores it when the environment names a settings folder.
DynamicValue ProgramSettings::NewSets(const QString& folder)
{
    ProgramVersion = 200701;

    Language().Initialize(SLANGUAGE, env_.locale);
    // The language object may have been replaced through setLanguage since construction, so the
    // link is attached again.
    language_->setParent(languageLink_.get());
    Adress().setParent(adressLink_.get());
    // Has to come before the language check below, which takes the language folder from the table
    // that is reset here.
    resetAdress(folder);
    // The user's own language is the default only where the program has texts in it. Another one (the
    // German of a German desktop) would name a language file and library files that are not there: the
    // program would run in the Swedish of the fall-back file, ask for "[Deutsch]" libraries, and its first
    // window would show English chosen with no way to choose it. The start-up texts of such a language
    // are English already; so is the program.
    Language().DefinedLanguage = spokenLanguage(Language().DefinedLanguage, {languageFolder()});
    prints().setParent(this);
    prints().Initialize();
    if (gs_)
        gs_->InitializeI();
    for (int i = -1; i <= 12; ++i) {
        tUvalBase_(i)->Initialize();
        lagerMaterial_(i)->Initialize();
        lagerMaterialT_(i)->Initialize();
    }
    uvalBase_->Initialize();

    // Main window and general options.
    Grunden_Top = 100;
    Grunden_Left = 100;
    Grunden_Height = 7000;
    Grunden_Width = 10000;
    Grunden_WindowState = 0;
    Timbas = 5;
    Tidskonstant = 250;
    NewStart = -1;
    toolbar = 0;
    AutoCalc = -1;
    AutoView = -1;
    CheckChange = -1;
    ColorMeny = -1;
    projectFileMemoryNrMax_ = 5;
    ProjectFileMemoryNrAct = 0;
    Raster = -1;
    SelHoleCoke = 0;
    ManuelScale = 0;
    MScale = 40;
    ResPer_m2 = -1;
    Temptyp = 2;
    FixTyp = 0;

    // Limits of the extreme-value views: temperatures (°C), then times (hours).
    const std::array<float, 5> temperatures{28, 27, 26, 25, 24};
    const std::array<float, 5> hours{1, 6, 24, 48, 96};
    // The arrays count from 0 and the table from 1. Row 1 gets 28 °C and 1 hour, row 5 gets 24 °C
    // and 96 hours.
    for (int i = 1; i <= 5; ++i) {
        limitValue_(i, 1) = temperatures[i - 1];
        limitValue_(i, 2) = hours[i - 1];
    }

    const std::array<std::int16_t, 11> diagOptions{-1, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0};
    for (int i = 0; i <= 10; ++i)
        diagOption_(i) = diagOptions[i];

    // Line colours: white, blue, red, black, green; red, blue, green.
    lineColor_(3, 0) = 16777215;
    // Red sits in the lowest byte: 255 is 0x0000FF for red, 65280 is 0x00FF00 for green and
    // 16711680 is 0xFF0000 for blue. A colour written in the usual RRGGBB order would have red and
    // blue exchanged.
    lineColor_(3, 1) = 16711680;
    lineColor_(3, 2) = 255;
    lineColor_(3, 3) = 0;
    lineColor_(3, 4) = 65280;
    lineColor_(2, 0) = 255;
    lineColor_(2, 1) = 16711680;
    lineColor_(2, 2) = 65280;

    // Default layer table: outer surface, twelve empty layers, inner surface.
    for (int i = 0; i <= 11; ++i) {
        LayerPart& layer = *lagerMaterial_(i);
        layer.nr = 0;
        layer.Tjocklek = 0.0f;
        layer.Exist = false;
        layer.Editerad = false;
    }
    // After a reset the two surfaces are the only slots of this table marked as existing.
    lagerMaterial_(-1)->Exist = true;
    lagerMaterial_(-1)->Tjocklek = 0.04f;
    lagerMaterial_(12)->Exist = true;
    lagerMaterial_(12)->Tjocklek = 0.13f;

    env_.resetAirHandlingTables();

    Batch_minne = true;
    Batch_andel_0 = 5.0f;
    Batch_andel_1 = 2.0f;
    Batch_file_0.clear();
    Batch_file_1.clear();

    env_.resetDesignPowerInputs();

    HourScale = true;

    // Result presentation and charts.
    Precentation_Mode_Select = 0;
    Indata_Mode = 0;
    StaplesPropEMax = 100.0f;
    StaplesPropEMin = 0.0f;
    StaplesPropENrSi = 1;
    StaplesPropELab = 10;
    StaplesPropETic = 20;
    StaplesPropEAuto = 1;
    StaplesPropESort = 1;
    StaplesPropPMax = 100.0f;
    StaplesPropPMin = 0;
    StaplesPropPTic = 20;
    StaplesPropPLab = 10;
    StaplesPropPNrSi = 1;
    StaplesPropPAuto = 1;
    UseEnergyCost = 0;
    UsePowerCost = 0;
    // The currency sign comes from GetSystemValues, so a reset also replaces a cost unit that was
    // set since.
    EnergyCostSort = SCURRENCY;
    PowerCostSort = SCURRENCY;
    EnergyCostHeat = 1.0f;
    PowerCostHeat = 1.0f;
    EnergyCostElectr = 1.0f;
    PowerCostElectr = 1.0f;
    EnergyCostCool = 1.0f;
    PowerCostCool = 1.0f;
    StaplesPropMaxCol = 12;
    StaplesPropNrOfCol = 1;
    StaplesPropAutoStore = 1;
    StaplesPropAutoStoreInCol = 1;
    // A copy of the text as it reads now, right after the start-up texts were set.
    StaplesPropAutoStoreName = Language().LStrings(52);
    StaplesPropShowInternalElec = 1;
    StaplesPropCompare = 0;
    CostSame = 0;
    UseEnergyCostTable = 1;
    UsePowerCostTable = 1;
    StaplesPropESortText = QStringLiteral("kW");
    StaplesPropPSortText = QStringLiteral("kW");
    StaplesNrOfDecimals = 1;
    StaplesPropPSort = 0;
    PrimEnergySort = 2;
    StaplesDigs = 3;
    StaplesPropStacking = false;

    // The three built-in size presets for copying graphs, whatever the slots held.
    struct Preset { const char* name; float fontsize; float height; float width; };
    const Preset presets[] = {{"Bred", 12, 10000, 14000}, {"Smal", 12, 10000, 6000}, {"Liten", 6, 5000, 7000}};
    // The count limits what StapleSizeData hands out: after this, slot 4 and above give an empty
    // pointer even if an object is still stored there.
    stapleSizeDataNrOf = 3;
    for (int slot = 1; slot <= 3; ++slot) {
        // A new object for each slot instead of resetting the old one, so a caller that still
        // holds an earlier preset keeps it unchanged.
        auto preset = std::make_shared<CopySizeClass>();
        const Preset& p = presets[slot - 1];
        preset->Name = QString::fromLatin1(p.name);
        preset->Fontsize = p.fontsize;
        preset->FontName = QStringLiteral("Arial");
        preset->FontBold = false;
        preset->FontItalic = false;
        preset->Height = p.height;
        preset->Width = p.width;
        preset->Legend = true;
        stapleSizeData_(slot) = std::move(preset);
    }

    StaplesPropBW = false;
    StaplesPropCool = true;
    VarakPropType = 0;
    VarakPropFontName = QStringLiteral("MS Sans Serif");
    VarakPropFontBold = false;
    VarakPropFontsize = 12.0f;

    if (gs_) {
        gs_->Initialize();
        gs_->ClearStandardScheduleNames();
    }

    for (int i = 0; i <= 20; ++i)
        countFormMax_(i) = 100;

    uvalBase_->Initialize();
    ClimatInputMode = std::int16_t{0};
    return {};
}

// ---- Table properties ----

QString ProgramSettings::TotalAnalys_StdFav_Name(int i) const
{
    // The table access below does not check its index, so this test has to come first. Index 7,
    // for example, gives "Unset".
    if (i < 0 || i > 6)
        return QStringLiteral("Unset");
    return QString::fromUtf16(kStandardFavourites[static_cast<std::size_t>(i)].name);
}

QString ProgramSettings::TotalAnalys_StdFav_File(int i) const
{
    if (i < 0 || i > 6)
        return QStringLiteral("Unset");
    return QString::fromUtf16(kStandardFavourites[static_cast<std::size_t>(i)].file);
}

QString ProgramSettings::SortIndexExc(int i) const
{
    return QString::number(sortIndexExc_(i));
}

// Takes the number with a decimal point or a decimal comma, whatever the locale: "3,0" fails at
// first, becomes "3.0" and is stored as 3. "1.234,5" becomes "1.234.5" and throws
// TypeMismatchError. The slot is assigned last, so it keeps its old value when the text is
// refused.
void ProgramSettings::setSortIndexExc(int i, const QString& v)
{
    std::int16_t& slot = sortIndexExc_(i);
    bool ok = false;
    QString text = v.trimmed();
    double number = text.toDouble(&ok);
    if (!ok) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        number = text.toDouble(&ok);
    }
    if (!ok)
        throw TypeMismatchError(QStringLiteral("SortIndexExc(%1) = \"%2\"").arg(i).arg(v));
    slot = CInt(number);
}

void ProgramSettings::setDiagOption_m2(int i, double v)
{
    std::int16_t& slot = diagOption_(i);
    slot = CInt(v);
}

// With the defaults, (2, 1) gives 27 and (2, 2) gives 6, while (6, 1) gives 0. A caller cannot
// tell that 0 from a stored one.
float ProgramSettings::LimitValue(int i, int k) const
{
    return insideLimitTable(i, k) ? limitValue_(i, k) : 0.0f;
}

void ProgramSettings::setLimitValue(int i, int k, float v)
{
    if (insideLimitTable(i, k))
        limitValue_(i, k) = v;
}

std::int32_t ProgramSettings::LineColor(int i, int k) const
{
    return insideLimitTable(i, k) ? lineColor_(i, k) : 0;
}

void ProgramSettings::setLineColor(int i, int k, std::int32_t v)
{
    if (insideLimitTable(i, k))
        lineColor_(i, k) = v;
}

// const covers the pointer only; callers may change the texts through the reference.
kr7::Language& ProgramSettings::Language() const
{
    if (!language_)
        throw ObjectNotSetError(QStringLiteral("ProgramSettings.Language"));
    return *language_;
}

// A null pointer is ignored and the current texts stay, so this setter cannot make Language()
// throw.
void ProgramSettings::setLanguage(std::shared_ptr<kr7::Language> v)
{
    if (v)
        language_ = std::move(v);
}

QString ProgramSettings::DefinedLanguage() const
{
    return Language().DefinedLanguage;
}

PrinterProp& ProgramSettings::prints() const
{
    if (!prints_)
        throw ObjectNotSetError(QStringLiteral("ProgramSettings.prints"));
    return *prints_;
}

// Unlike setLanguage this accepts null, after which prints() throws until a new object is set.
void ProgramSettings::setPrints(std::shared_ptr<PrinterProp> v)
{
    prints_ = std::move(v);
}

// Returns the name unchanged if one of the folders has a file for it, if it is English already, or
// if there is no English.cod to change to. Otherwise the answer is "English". With only
// English.cod present, "Deutsch" becomes "English"; with no language files at all it stays
// "Deutsch".
QString ProgramSettings::spokenLanguage(const QString& name, const QStringList& folders) const
{
    auto lies = [&folders](const QString& file) {
        for (const QString& folder : folders) {
            // QDir takes an empty path as the current folder, which is not among the folders asked
            // for.
            if (folder.isEmpty())
                continue;
            const QDir dir(folder);
            // Lists the folder and compares without regard to case, so "english.COD" is also found
            // on a file system that distinguishes case.
            for (const QString& candidate : dir.entryList({QStringLiteral("*.cod")}, QDir::Files))
                if (candidate.compare(file, Qt::CaseInsensitive) == 0)
                    return true;
        }
        return false;
    };
    const QString english = QStringLiteral("English");
    if (lies(kr7::Language::languageFileName(name)) || lies(name.trimmed() + QStringLiteral(".cod")) ||
        name.compare(english, Qt::CaseInsensitive) == 0 || !lies(english + QStringLiteral(".cod")))
        return name;
    return english;
}

QString ProgramSettings::languageFolder() const
{
    // Adress().Language() is the folder table's entry for language files, not the text object that
    // Language() returns.
    return Adress().Language()->Dir;
}

void ProgramSettings::setLanguageFolder(const QString& folder)
{
    Adress().Language()->Dir = folder;
}

QString ProgramSettings::languageEntryFile() const
{
    return Adress().Language()->FileName;
}

void ProgramSettings::setLanguageEntryFile(const QString& name)
{
    Adress().Language()->FileName = name;
}

void ProgramSettings::setProgramEntryDir(const QString& folder)
{
    Adress().Program()->Dir = folder;
}

// Without a settings folder in the environment the whole table is based on the given folder. With
// one, the table is based on the program folder and the settings entry is redirected, as is the
// project entry if a project folder is named. The redirects follow the reset so that it cannot
// undo them.
void ProgramSettings::resetAdress(const QString& folder)
{
    if (env_.settingsFolder.isEmpty()) {
        Adress().Reset(folder);
        return;
    }
    Adress().Reset(SROOTDIR);
    // cleanPath brings the folder to one form; "data//ini/" becomes "data/ini".
    Adress().Ini()->Dir = QDir::cleanPath(env_.settingsFolder);
    if (!env_.projectFolder.isEmpty())
        Adress().Project()->Dir = QDir::cleanPath(env_.projectFolder);
}

QString ProgramSettings::userSettingsFolder() const
{
    return env_.settingsFolder.isEmpty() ? SROOTDIR : env_.settingsFolder;
}

void ProgramSettings::adressRegistry(Registry& registry, Prompt& prompt)
{
    Adress().Transfer_One_FromTo_Reg(QStringLiteral("Save"), registry, prompt);
}

QString ProgramSettings::iniEntryFolder() const
{
    return Adress().Ini()->Dir;
}

std::int16_t ProgramSettings::adressFiling(TypedValueFile& file, std::int16_t direction, QString& description)
{
    return Adress().filing(file, direction, description);
}

// An empty slot gets an object first, so that reading has something to fill. The slot number is
// part of the key, as in "mvarstaplesizedata(2)". The count of presets is not changed here.
std::int16_t ProgramSettings::presetFiling(int slot, TypedValueFile& file, std::int16_t direction)
{
    std::shared_ptr<CopySizeClass>& preset = stapleSizeData_(slot);
    if (!preset)
        preset = std::make_shared<CopySizeClass>();
    return preset->Fileing(file, direction, QStringLiteral("mvarstaplesizedata(%1)").arg(slot));
}

kr7::Adress& ProgramSettings::Adress() const
{
    if (!LAdress)
        throw ObjectNotSetError(QStringLiteral("ProgramSettings.Adress"));
    return *LAdress;
}

// Accepts null as well; Adress() and the methods built on it then throw.
void ProgramSettings::setAdress(std::shared_ptr<kr7::Adress> v)
{
    LAdress = std::move(v);
}

// Slots above the count give an empty pointer. An empty slot within the count is filled with a new
// preset on first access, which is why the method is not const. The caller shares the object with
// the slot, so edits take effect in the settings.
std::shared_ptr<CopySizeClass> ProgramSettings::StapleSizeData(int i)
{
    std::shared_ptr<CopySizeClass>& slot = stapleSizeData_(i);
    if (i > stapleSizeDataNrOf)
        return {};
    if (!slot)
        slot = std::make_shared<CopySizeClass>();
    return slot;
}

void ProgramSettings::setStapleSizeData(int i, std::shared_ptr<CopySizeClass> preset)
{
    // Called for its effect on the count; the object it may create is replaced at once. A null
    // preset leaves the slot empty but counted, and StapleSizeData creates a new object at the
    // next access.
    StapleSizeDataNew(i);
    stapleSizeData_(i) = std::move(preset);
}

void ProgramSettings::StapleSizeDataNew(int i)
{
    std::shared_ptr<CopySizeClass>& slot = stapleSizeData_(i);
    if (!slot)
        slot = std::make_shared<CopySizeClass>();
    // The count rises to i, not by one: with 3 presets and i = 6 it becomes 6, and slots 4 and 5
    // stay empty until StapleSizeData is asked for them.
    if (i > stapleSizeDataNrOf)
        stapleSizeDataNrOf = static_cast<std::int16_t>(i);
}

bool ProgramSettings::StapleSizeDataIs(int i) const
{
    // Only looks, so asking does not create a preset as StapleSizeData would.
    return stapleSizeData_(i) != nullptr;
}

// Closes the gap by moving the later presets down. With 4 presets, deleting 2 moves 3 to 2 and 4
// to 3, empties slot 4 and leaves a count of 3. The index has to lie between 1 and the count,
// because the last slot is emptied and the count lowered in any case.
void ProgramSettings::StapleSizeDataDelete(int i)
{
    stapleSizeData_(i).reset();
    for (int k = i + 1; k <= stapleSizeDataNrOf; ++k)
        stapleSizeData_(k - 1) = stapleSizeData_(k);
    // The move copies shared pointers, so the last two slots refer to the same preset until this
    // one is emptied.
    stapleSizeData_(stapleSizeDataNrOf).reset();
    --stapleSizeDataNrOf;
}

std::int32_t ProgramSettings::WhereIsLanguagefiles()
{
    try {
        // The prefix selects the free function; inside the class the plain name would mean this
        // method.
        return kr7::WhereIsLanguagefiles(Language(), *Adress().Language());
    } catch (const RuntimeError&) {
        return 0;
    }
}

void ProgramSettings::setDefinedLanguage(const QString& name, Prompt& prompt)
{
    const std::unique_ptr<Registry> registry = env_.openRegistry();
    // The labels and texts have to be collected before ChooseLanguage, since it works on the same
    // language object that they are read from.
    const report_header::StandardLabels before = report_header::StandardLabelsOf(Language());
    const QStringList formerTexts = shownTexts();
    ChooseLanguage(name, Language(), *Adress().Language(), *registry, prompt);
    FollowLanguage(*this, before, Language());
    // The environment hears of the choice first and then gets the former texts. An exception from
    // ChooseLanguage skips both calls.
    env_.languageChosen(name);
    env_.languageLoaded(formerTexts);
}

// The same sequence as in setDefinedLanguage, but it loads a file directly: no registry is opened
// and languageChosen is not called. The steps after loading run whatever SetLanguage returns, and
// that result goes to the caller.
int ProgramSettings::switchLanguage(QString& fileName)
{
    const report_header::StandardLabels before = report_header::StandardLabelsOf(Language());
    const QStringList formerTexts = shownTexts();
    const int result = Language().SetLanguage(fileName);
    FollowLanguage(*this, before, Language());
    env_.languageLoaded(formerTexts);
    return result;
}

QStringList ProgramSettings::shownTexts() const
{
    QStringList texts;
    // Both end numbers belong to the range, hence the + 1. Text n ends up at position n -
    // FirstText, which a receiver needs in order to match old texts with new ones.
    texts.reserve(kr7::Language::LastText - kr7::Language::FirstText + 1);
    for (int n = kr7::Language::FirstText; n <= kr7::Language::LastText; ++n)
        texts << Language().Strings(n);
    return texts;
}

void ProgramSettings::resetBlanket()
{
    ResetBlanket(*this, Language());
}

ScheduleSetPart& ProgramSettings::GS() const
{
    if (!gs_)
        throw ObjectNotSetError(QStringLiteral("ProgramSettings.GS"));
    return *gs_;
}

// ---- System and locale values ----

void ProgramSettings::GetSystemValues()
{
    // The program folder is the installed data folder; the program file is the running executable.
    SROOTDIRTOT = env_.programFile;
    SROOTDIR = env_.programFolder;
    // Keeps the folder table from being based on an empty path when the environment names no
    // program folder.
    if (SROOTDIR.isEmpty())
        SROOTDIR = env_.currentFolder;

    const QLocale& loc = env_.locale;
    auto cutBeforeBracket = [](const QString& text) { return kr7::Language::withoutCountryPart(text); };
    SCURRENCY = loc.currencySymbol(QLocale::CurrencySymbol);
    // A locale without a currency (the C locale of a bare system) would leave every price a bare
    // "/kWh": the prices of the program's data are Swedish kronor.
    if (SCURRENCY.trimmed().isEmpty())
        SCURRENCY = QLocale(QLocale::Swedish, QLocale::Sweden).currencySymbol(QLocale::CurrencySymbol);
    // The language name as the program compares it: in the language itself, English for English.
    SLANGUAGE = cutBeforeBracket(kr7::Language::localeLanguageName(loc));
    CheckName(SLANGUAGE);
    SENGLANGUAGE = cutBeforeBracket(QLocale::languageToString(loc.language()));
    CheckName(SENGLANGUAGE);
    // Keeps the part before the first hyphen: "en-GB" gives "EN".
    SABBREVLANGNAME = loc.bcp47Name().section(QLatin1Char('-'), 0, 0).toUpper();
    CheckName(SABBREVLANGNAME);
    SNATIVELANGNAME = cutBeforeBracket(kr7::Language::localeLanguageName(loc));
    CheckName(SNATIVELANGNAME);
    // The number of Qt's own territory enumeration written as text, so it has a meaning only in
    // comparison with that enumeration. The language number below is of the same kind.
    ICOUNTRY = QString::number(static_cast<int>(loc.territory()));
    CheckName(ICOUNTRY);
    SCOUNTRY = loc.nativeTerritoryName();
    CheckName(SCOUNTRY);
    SENGCOUNTRY = QLocale::territoryToString(loc.territory());
    CheckName(SENGCOUNTRY);
    SABBREVCTRYNAME = QLocale::territoryToCode(loc.territory());
    IDEFAULTANSICODEPAGE = QStringLiteral("1252");
    IDEFAULTCOUNTRY = ICOUNTRY;
    IDEFAULTLANGUAGE = QString::number(static_cast<int>(loc.language()));
    SMONTHOUSANDSEP = loc.groupSeparator();
    SMONDECIMALSEP = loc.decimalPoint();
    SGROUPING = QStringLiteral("3;0");
    STHOUSAND = loc.groupSeparator();
    SDECIMAL = loc.decimalPoint();
    // The opposite sign of the decimal sign: a comma gives a point and a point gives a comma. For
    // a locale with a different sign it stays empty.
    if (SDECIMAL == QStringLiteral(","))
        SDECIMALINV = QStringLiteral(".");
    else if (SDECIMAL == QStringLiteral("."))
        SDECIMALINV = QStringLiteral(",");
    else
        SDECIMALINV.clear();
}

// Changes the name in place. "Svenska (Sverige)" becomes "Svenska " with the blank kept, since
// nothing is trimmed.
void ProgramSettings::CheckName(QString& name)
{
    const qsizetype at = name.indexOf(QLatin1Char('('));
    // A bracket at position 0 is left alone; cutting there would empty the name and turn it into
    // "English".
    if (at > 0)
        name = name.left(at);
    if (name.isEmpty())
        name = QStringLiteral("English");
}

QString ProgramSettings::todayText() const
{
    // Year first and two digits each for month and day, so that these texts sort in order of date.
    return env_.today().toString(QStringLiteral("yyyy/MM/dd"));
}

DecimalSigns DecimalSignsOf(const ProgramSettings& settings)
{
    // The values are matched by position and have the same kind of content, so an exchange would
    // go unnoticed by the compiler: first the signs for plain numbers, then the two for amounts of
    // money.
    return {settings.SDECIMAL, settings.SDECIMALINV, settings.STHOUSAND, settings.SMONDECIMALSEP,
            settings.SMONTHOUSANDSEP};
}

}  // namespace kr7
