// The settings file KR7.INI: a version header, then every stored setting as a typed value line in a fixed
// order, with the blocks of the schedule set, the folder table, the printer settings, the language choice
// and the graph-copy size presets nested at their places.
//
// Reading takes the lines in order, as the file was always read, but checks each key of the settings'
// own lines against the key expected at that place: a file with a missing, added or moved line would
// otherwise put every following value into the wrong setting. Such a file is reported as damaged and
// the settings go back to what they were before the reading.
#include "core/settings/program_settings.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/typed_value_file.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr7 {

namespace {

// The settings save's title and its read-only question, in the chosen language.
constexpr int TextSettingsNotSaved = 8931;
constexpr int TextSettingsReadOnly = 8932;

// A prompt for re-reading a complete in-memory copy: it is never asked anything.
class SilentPrompt : public Prompt {
protected:
    // A question during an in-memory pass gets No, or no text, at once instead of waiting for the
    // user.
    Answer showMessage(const QString&, Buttons, Icon, const QString&) override { return Answer::No; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return std::nullopt; }
};

}  // namespace

// Walks the rows of the settings file in one direction, keeping the status of the chain.
class ProgramSettings::Rows {
public:
    Rows(TypedValueFile& file, std::int16_t direction) : file_(file), direction_(direction) {}

    // 1 means go on. Any other value makes row and section return at once, so the rows after a
    // failure need no check of their own.
    std::int16_t status = 1;
    int line = 1;  // the header is line 1
    QString damagedKey;
    QString current;  // the key of the line being read

    bool running() const { return status == 1; }
    bool reading() const { return direction_ == 2; }

    // One call serves both directions, 1 to write and 2 to read, which keeps writer and reader in
    // the same order.
    void row(const QString& key, ValueRef value, const char* type)
    {
        if (status != 1)
            return;
        ++line;
        if (direction_ == 1) {
            FilingValue(file_, value, 1, QString::fromLatin1(type), key);
            return;
        }
        if (direction_ != 2)
            return;
        current = key;
        QString text;
        const QString got = GetInfoFromFile(file_, 1, text);
        if (got.startsWith(QLatin1String("Corrupt inifile "))) {
            // The last digit of the answer becomes the status, so Corrupt inifile 6 gives 6.
            // Without a digit there toInt gives 0, which stops the chain as well.
            status = static_cast<std::int16_t>(got.right(1).toInt());
            return;
        }
        // Compared before InfoOf stores anything, so a text from the wrong line does not reach
        // this setting. The match is exact, letter case included.
        if (got != key) {
            status = ProgramSettings::Damaged;
            damagedKey = key;
            return;
        }
        InfoOf(value, text, file_.prompt());
    }
    void row(const char* key, ValueRef value, const char* type) { row(QString::fromUtf8(key), value, type); }

    // A nested block: its own filing member writes or reads its lines.
    template <class Filing>
    void section(Filing&& filing, int lines)
    {
        if (status != 1)
            return;
        // The block's own result replaces the status, so it has to return 1 for the following rows
        // to go on.
        status = filing();
        // Serves the line number in the damage report alone; a wrong count would shift that number
        // but not the reading.
        line += lines;
    }
    // A nested block whose object files itself (part.filing) under the given description.
    template <class Part>
    void part(Part&& part, const char* description, int lines)
    {
        // The text goes in as a variable because filing takes it by reference and may change it,
        // as ProgramSettings::filing does when it reads.
        section([&] {
            QString d = QString::fromUtf8(description);
            return part.filing(file_, direction_, d);
        }, lines);
    }

private:
    TypedValueFile& file_;
    std::int16_t direction_;
};

namespace {

// Gives keys such as LPartdesk(3); the form with two indexes gives LLimitValue(2,1), without a
// blank after the comma. Another spelling would make files already written read as damaged.
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i); }
QString indexed(const char* name, int i, int k)
{
    return QStringLiteral("%1(%2,%3)").arg(QString::fromUtf8(name)).arg(i).arg(k);
}

// One print-selection entry (0..9) from a character of the stored text; 0 for anything else.
std::int16_t digitAt(const QString& text, int position)
{
    // The length is checked first, so a short text is no error: position 2 of the text 12 gives 0.
    if (position >= text.size() || !text[position].isDigit())
        return 0;
    return static_cast<std::int16_t>(text[position].digitValue());
}

}  // namespace

// Clears the damage record of the run before and leaves the work to fileRows, which
// Load_ProgramImage_ADM calls directly for its in-memory passes.
std::int16_t ProgramSettings::filing(TypedValueFile& file, std::int16_t direction, QString& description)
{
    damagedLine_ = 0;
    damagedKey_.clear();
    return fileRows(file, direction, description);
}

std::int16_t ProgramSettings::fileRows(TypedValueFile& file, std::int16_t direction, QString& description)
{
    Rows r(file, direction);
    const bool reading = direction == 2;
    try {
        rows(r, file, direction, description);
    } catch (const RuntimeError& e) {
        // When writing, the error goes on to the caller, so SaveIniFile is left before its commit.
        if (!reading)
            throw;
        // A value that does not fit its setting, or a count beyond its table.
        r.status = Damaged;
        // For a count beyond its table the subscript fails before row is entered, so the key named
        // is that of the last line read, not that of the entry that has no place.
        r.damagedKey = r.current + QStringLiteral(": ") + e.message();
    }
    if (r.status == Damaged) {
        damagedLine_ = r.line;
        damagedKey_ = r.damagedKey;
    }
    return r.status;
}

// The keys and their order are the file format. A row added, dropped, renamed or moved makes files
// written earlier stop at that place as damaged. In the tables with two indexes the second runs
// fastest.
void ProgramSettings::rows(Rows& r, TypedValueFile& file, std::int16_t direction, QString& description)
{
    const bool reading = direction == 2;

    r.row("ProgramSettings:", description, "String");
    r.row("Name", Name, "String");
    r.row("AnserString", AnserString, "String");
    r.row("AnserString2", AnserString2, "String");
    r.row("AnserString3", AnserString3, "String");
    r.row("AnserLogical", AnserLogical, "Integer");
    r.part(GS(), "LGS", 0);
    r.row("PrimEnergySort", PrimEnergySort, "Integer");
    r.row("DontUseReg", DontUseReg, "Integer");
    // A chain that has stopped leaves ProgramVersion as it was.
    if (r.running()) {
        // The stored version is written as the program's own and never read back into the settings.
        ProgramVersion = 201605;
        std::int32_t stored = ProgramVersion;
        r.row("ProgramVersion", stored, "Long");
    }
    r.row("Pl_BalMem", Pl_BalMem, "Integer");
    r.row("Pl_RetMem", Pl_RetMem, "Integer");
    r.row("Pl_OutMem", Pl_OutMem, "Integer");
    r.row("SKALA", SKALA, "Integer");
    r.row("Pv_Enlarge", Pv_Enlarge, "Integer");
    r.row("Symetri", Symetri, "Integer");
    r.section([&] {
        QString d = QStringLiteral("LAdress");
        return adressFiling(file, direction, d);
    }, 111);
    r.row("FirstDate", FirstDate, "String");
    r.row("LatestDate", LatestDate, "String");
    r.row("ProjectFileMemoryNrMax", projectFileMemoryNrMax_, "Long");
    // Written before the cut below: with a maximum of 5 and a count of 8 the line says 8 and five
    // entries follow. The reader, which already has the maximum, cuts 8 to 5 and looks for five.
    r.row("ProjectFileMemoryNrAct", ProjectFileMemoryNrAct, "Long");
    // The writer may hold more entries than it keeps; writer and reader both cut the count alike.
    if (projectFileMemoryNrMax_ < ProjectFileMemoryNrAct)
        ProjectFileMemoryNrAct = projectFileMemoryNrMax_;
    // Without running(), the loop would go on taking entries by subscript after a failure, and a
    // failing subscript would replace the first failure in the report.
    for (int i = 1; i <= ProjectFileMemoryNrAct && r.running(); ++i)
        r.row(indexed("LProjectFileMemory", i), projectFileMemory_(i), "String");
    r.row("Pver", Pver, "Integer");
    r.row("Timbas", Timbas, "Integer");
    r.row("Tidskonstant", Tidskonstant, "Integer");
    r.row("toolbar", toolbar, "Integer");
    r.row("AutoCalc", AutoCalc, "Integer");
    r.row("AutoView", AutoView, "Integer");
    r.row("CheckChange", CheckChange, "Integer");
    r.row("ColorMeny", ColorMeny, "Integer");
    r.part(prints(), "LPrints", 22);
    r.row("Raster", Raster, "Integer");
    r.row("SelHoleCoke", SelHoleCoke, "Integer");
    r.row("ManuelScale", ManuelScale, "Integer");
    r.row("MScale", MScale, "Integer");
    r.row("ResPer_m2", ResPer_m2, "Integer");
    r.row("ResPer_m2Co", ResPer_m2Co, "Integer");
    r.row("ResDecimals", ResDecimals, "Integer");
    r.row("ResPrefix", ResPrefix, "Integer");
    r.row("ResPrefixCo", ResPrefixCo, "Integer");
    r.row("ResTArea", ResTArea, "Integer");
    r.row("Temptyp", Temptyp, "Integer");
    r.row("FixTyp", FixTyp, "Integer");
    for (int i = 1; i <= 5; ++i)
        for (int k = 1; k <= 2; ++k)
            r.row(indexed("LLimitValue", i, k), limitValue_(i, k), "Single");
    for (int i = 0; i <= 3; ++i)
        for (int k = 0; k <= 3; ++k)
            r.row(indexed("lPs_directory", i, k), lPsDirectory_(i, k), "String");
    r.row("NewStart", NewStart, "Integer");
    for (int i = 0; i <= 10; ++i)
        r.row(indexed("LDiagOption_m2", i), diagOption_(i), "Integer");
    r.row("Grunden_Top", Grunden_Top, "Integer");
    r.row("Grunden_Left", Grunden_Left, "Integer");
    r.row("Grunden_Height", Grunden_Height, "Integer");
    r.row("Grunden_Width", Grunden_Width, "Integer");
    r.row("Grunden_WindowState", Grunden_WindowState, "Integer");
    r.row("Grunden_WindowStateOld", Grunden_WindowStateOld, "Integer");
    r.row("OptionTap", OptionTap, "Integer");
    for (int i = 0; i <= 10; ++i)
        for (int k = 0; k <= 10; ++k)
            r.row(indexed("LLineColor", i, k), lineColor_(i, k), "Long");
    for (int i = 0; i <= 5; ++i)
        r.row(indexed("LPartdesk", i), partdesk_(i), "Integer");
    r.row("HourScale", HourScale, "Boolean");
    r.row("SelectedPrinter", SelectedPrinter, "Integer");
    r.row("Batch_minne", Batch_minne, "Boolean");
    r.row("Batch_andel_0", Batch_andel_0, "Single");
    r.row("Batch_andel_1", Batch_andel_1, "Single");
    r.row("Batch_file_0", Batch_file_0, "String");
    r.row("Batch_file_1", Batch_file_1, "String");
    r.part(Language(), "LanguageClass", 2);
    for (int i = 0; i <= 20; ++i)
        r.row(indexed("LCount_Form_Max", i), countFormMax_(i), "Integer");
    r.row("EkonomiMode", EkonomiMode, "Integer");
    r.row("EkonomiFärg", EkonomiFärg, "Integer");
    r.row("isa", isa, "Integer");
    r.row("ClimatInputMode", ClimatInputMode, "Integer");
    r.row("StaplesPropEMax", StaplesPropEMax, "Single");
    r.row("StaplesPropEMin", StaplesPropEMin, "Single");
    r.row("StaplesPropENrSi", StaplesPropENrSi, "Long");
    r.row("StaplesPropPMax", StaplesPropPMax, "Single");
    r.row("StaplesPropPTic", StaplesPropPTic, "Long");
    r.row("StaplesPropELab", StaplesPropELab, "Long");
    r.row("StaplesPropETic", StaplesPropETic, "Long");
    r.row("StaplesPropPLab", StaplesPropPLab, "Long");
    r.row("StaplesPropPMin", StaplesPropPMin, "Long");
    r.row("StaplesPropPNrSi", StaplesPropPNrSi, "Long");
    r.row("StaplesPropEAuto", StaplesPropEAuto, "Long");
    r.row("StaplesPropPAuto", StaplesPropPAuto, "Long");
    r.row("StaplesPropESort", StaplesPropESort, "Long");
    r.row("StaplesPropPSort", StaplesPropPSort, "Long");
    r.row("UseEnergyCost", UseEnergyCost, "Long");
    r.row("UsePowerCost", UsePowerCost, "Long");
    r.row("EnergyCostSort", EnergyCostSort, "String");
    r.row("PowerCostSort", PowerCostSort, "String");
    r.row("EnergyCostHeat", EnergyCostHeat, "Single");
    r.row("PowerCostHeat", PowerCostHeat, "Single");
    r.row("EnergyCostElectr", EnergyCostElectr, "Single");
    r.row("PowerCostElectr", PowerCostElectr, "Single");
    r.row("EnergyCostCool", EnergyCostCool, "Single");
    r.row("PowerCostCool", PowerCostCool, "Single");
    r.row("StaplesPropMaxCol", StaplesPropMaxCol, "Long");
    r.row("StaplesPropNrOfCol", StaplesPropNrOfCol, "Long");
    // A damaged or edited file may hold any count: it is read as the nearest count of columns the
    // results window can show, as a project file's count is.
    if (reading)
        StaplesPropNrOfCol = ShownColumns(StaplesPropNrOfCol);
    r.row("StaplesPropAutoStore", StaplesPropAutoStore, "Long");
    r.row("StaplesPropAutoStoreInCol", StaplesPropAutoStoreInCol, "Long");
    r.row("StaplesPropAutoStoreName", StaplesPropAutoStoreName, "String");
    {
        QString dropped;  // always written empty; a value found there is not kept
        r.row("StaplesPropRefName", dropped, "String");
    }
    r.row("StaplesPropShowInternalElec", StaplesPropShowInternalElec, "Long");
    r.row("StaplesPropCompare", StaplesPropCompare, "Long");
    r.row("CostSame", CostSame, "Long");
    r.row("UseEnergyCostTable", UseEnergyCostTable, "Long");
    r.row("UsePowerCostTable", UsePowerCostTable, "Long");
    r.row("StaplesPropESortText", StaplesPropESortText, "String");
    r.row("StaplesPropPSortText", StaplesPropPSortText, "String");
    r.row("StaplesNrOfDecimals", StaplesNrOfDecimals, "Long");
    r.row("StaplesDigs", StaplesDigs, "Long");
    r.row("StaplesPropStacking", StaplesPropStacking, "Long");
    r.row("stapleSizeDataNrOf", stapleSizeDataNrOf, "Long");
    // Runs up to the count itself: 2 gives the blocks 0, 1 and 2, which are 27 lines, and -1 gives
    // none.
    for (int i = 0; i <= stapleSizeDataNrOf && r.running(); ++i) {
        r.section([&] { return presetFiling(i, file, direction); }, 9);
    }
    r.row("StaplesPropBW", StaplesPropBW, "Long");
    r.row("StaplesPropCool", StaplesPropCool, "Long");
    r.row("Precentation_Mode_G", Precentation_Mode_G, "Long");
    r.row("Precentation_Mode_D", Precentation_Mode_D, "Long");
    r.row("Precentation_Mode_PE", Precentation_Mode_PE, "Long");
    r.row("Precentation_Mode_Select", Precentation_Mode_Select, "Long");
    r.row("Indata_Mode", Indata_Mode, "Long");
    // The file holds this key twice in a row, and reading needs both: without this row the next
    // key expected, BOriginal(0), would meet the second Indata_Mode line.
    r.row("Indata_Mode", Indata_Mode, "Long");
    for (int i = 0; i <= 10; ++i)
        r.row(indexed("BOriginal", i), blanketOriginal_(i), "String");
    // Six lines for each of the 30 rows, 180 in all, in the same order as in the project header
    // file.
    for (int i = 0; i <= 29; ++i) {
        r.row(indexed("BHeader", i), blanketHeader_(i), "String");
        r.row(indexed("BHeaderVisible", i), blanketVisible_(i), "Long");
        r.row(indexed("BHeaderIndex", i, 0), blanketIndex_(i, 0), "Long");
        r.row(indexed("BHeaderIndex", i, 1), blanketIndex_(i, 1), "Long");
        r.row(indexed("BHeaderIndex", i, 2), blanketIndex_(i, 2), "Long");
        r.row(indexed("BHeaderMLine", i), blanketMLine_(i), "Long");
    }
    r.row("SortIndex_max", SortIndex_max, "Long");
    r.row("SortIndex_low", SortIndex_low, "Long");
    r.row("SortIndex_HygDay", SortIndex_HygDay, "Long");
    r.row("SortIndex_HygNight", SortIndex_HygNight, "Long");
    r.row("WorkingMode", WorkingMode, "Long");
    r.row("TypeStart1", TypeStart1, "String");
    r.row("TypeStart2", TypeStart2, "String");
    r.row("TypeStart3", TypeStart3, "String");
    for (int i = 0; i <= 40; ++i) {
        // The four print-selection tables, one digit each, packed into one text.
        QString packed;
        // The entries 1, 0, 3 and 2 become 1032. Each has to be a single digit, since digitAt
        // takes them back by position and a second digit would push the later ones along.
        if (!reading)
            packed = QString::number(stdPr1_(i)) + QString::number(stdPr2_(i)) + QString::number(stdPr2a_(i)) +
                     QString::number(stdPr3_(i));
        const bool before = r.running();
        r.row(indexed("StandardPrint", i), packed, "String");
        // Unpacked only when the row was accepted. After a mismatch packed is still empty, and
        // digitAt would set all four entries to 0.
        if (reading && before && r.running()) {
            stdPr1_(i) = digitAt(packed, 0);
            stdPr2_(i) = digitAt(packed, 1);
            stdPr2a_(i) = digitAt(packed, 2);
            stdPr3_(i) = digitAt(packed, 3);
        }
    }
    r.row("GetBBRZone", GetBBRZone, "Long");
    // The key ends in ant and the member in Ant; the comparison minds the case, so the key must
    // keep its spelling.
    r.row("TotalAnalys_Fav_ant", TotalAnalys_Fav_Ant, "Integer");
    // Unlike the size presets, this count is one more than the last index: 3 gives the entries 0
    // to 2, two lines each.
    for (int i = 0; i <= TotalAnalys_Fav_Ant - 1 && r.running(); ++i) {
        r.row(indexed("mTotalAnalys_Fav_Name", i), favName_(i), "String");
        r.row(indexed("mTotalAnalys_Fav_File", i), favFile_(i), "String");
    }
    r.row("CheckVersionStatus", CheckVersionStatus, "Integer");
    r.row("ExcelExportVersion", ExcelExportVersion, "Integer");
    r.row("ExcelExportToClipboard", ExcelExportToClipboard, "Integer");
}

// Takes the first two bytes as a 16-bit number, low byte first: hex C0 and 4E give 4EC0, which is
// 20160. A file that cannot be opened or is shorter gives 0.
std::int16_t ProgramSettings::settingsFileVersion(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(2);
    if (head.size() < 2)
        return 0;
    // The bytes go through uint8 because char may be signed: C0 would then be negative, and its
    // high bits would cover the second byte.
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(head[0]) |
                                     (static_cast<std::uint16_t>(static_cast<std::uint8_t>(head[1])) << 8));
}

// An empty folder is filled in for the caller too, from SettingsFolder, which is itself taken from
// iniEntryFolder when empty.
void ProgramSettings::SaveIniFile(QString& folder, Prompt& prompt, std::int16_t version)
{
    if (SettingsFolder.isEmpty())
        SettingsFolder = iniEntryFolder();
    if (folder.isEmpty())
        folder = SettingsFolder;
    const QString path = QDir(folder).filePath(QStringLiteral("KR7.INI"));
    TypedValueFile file(prompt, Language().startupTexts());
    file.openWrite(path);
    // Has to be the first line: settingsFileVersion reads the start of the file, and
    // Load_ProgramImage_ADM skips one line before the rows.
    file.writeLine(IniFileVersionHeader(version));
    QString description = QStringLiteral("KR7programsettings");
    filing(file, 1, description);
    if (!file.commit())
        throw FileError(FileError::PathFileAccessError, QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                                            file.errorString());
}

// Saves through SaveIniFile and returns false after a refusal or a FileError, which is shown to
// the user. Exceptions of other kinds go through to the caller.
bool ProgramSettings::saveIniFileOrReport(QString& folder, Prompt& prompt, std::int16_t version)
{
    // Both folders are settled before the question, so the path asked about is the one SaveIniFile
    // writes: it finds folder filled and uses it unchanged.
    if (SettingsFolder.isEmpty())
        SettingsFolder = iniEntryFolder();
    if (folder.isEmpty())
        folder = SettingsFolder;
    const QString path = QDir(folder).filePath(QStringLiteral("KR7.INI"));
    const QFileInfo info(path);
    if (info.isFile() && !(info.permissions() & QFileDevice::WriteOwner)) {
        const Answer a = prompt.message(Language().Strings(TextSettingsReadOnly).arg(QDir::toNativeSeparators(path)),
                                        Buttons::YesNo, Icon::Question, Language().Strings(TextSettingsNotSaved));
        if (a != Answer::Yes)
            return false;
        // Adds the write flags to those the file has, so that its other permissions are kept.
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    try {
        SaveIniFile(folder, prompt, version);
    } catch (const FileError& e) {
        prompt.message(e.message(), Buttons::Ok, Icon::Critical, Language().Strings(TextSettingsNotSaved));
        return false;
    }
    return true;
}

// Returns 0 when there is no file, Damaged after going back to the settings from before, 6 when
// the file was removed and NewSets called, and otherwise 1, also for an old version whose rows are
// not read.
std::int16_t ProgramSettings::Load_ProgramImage_ADM(const QString& path, Prompt& prompt)
{
    damagedLine_ = 0;
    damagedKey_.clear();
    if (!QFileInfo(path).isFile())
        return 0;
    const std::int16_t version = settingsFileVersion(path);
    if (version <= 20070)
        return 1;

    // What reading may change, as it stands now, to go back to when the file proves damaged.
    SilentPrompt silent;
    // Holds a copy of the settings in the file's own form. It has to be taken before the reading,
    // which stores row after row as it goes.
    TypedValueFile before(silent, Language().startupTexts());
    before.openWrite(QString());
    {
        QString d = QStringLiteral("KR7programsettings");
        // rows sets ProgramVersion even when it writes, so taking the copy would change it; the
        // value is put back afterwards.
        const std::int32_t programVersion = ProgramVersion;
        fileRows(before, 1, d);
        ProgramVersion = programVersion;
    }

    TypedValueFile file(prompt, Language().startupTexts());
    std::int16_t status = 1;
    if (!file.openRead(path)) {
        status = Damaged;
        damagedLine_ = 1;
    } else {
        file.readLine();  // the version header
        QString description = QStringLiteral("Read");
        status = filing(file, 2, description);
    }

    if (status == Damaged) {
        // Copied first, because fileRows below writes to the same two members if the reading back
        // should fail as well.
        const int line = damagedLine_;
        const QString key = damagedKey_;
        TypedValueFile restore(silent, Language().startupTexts());
        // The copy was written without a version header, so its rows start at the first line and
        // no readLine comes before them.
        restore.openReadBytes(before.bytes());
        QString d;
        fileRows(restore, 2, d);
        damagedLine_ = line;
        damagedKey_ = key;
        return Damaged;
    }
    if (status == 6) {
        QFile::remove(path);
        // Worked out from the text of path, so it does not matter that the file is already gone.
        QString folder = QFileInfo(path).absolutePath();
        NewSets(folder);
        return 6;
    }
    return 1;
}

}  // namespace kr7
