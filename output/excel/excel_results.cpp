/*
 * Builds, reads, changes, copies and compares an export selection, which lives in plain fields for
 * layout, run state and the top-level order numbers and in six arrays for the groups' items. The
 * prompting accessors pass their group and top-level index through one check and only then reach
 * the stored number, so a refused call changes no order number. That check can raise the break
 * flag, which stays raised until something clears it. Copying and comparing walk the same item
 * ranges, bounded by each group's item count.
 */
#include "output/excel/excel_results.h"

#include "core/base/prompt.h"

#include <QDir>
#include <QStandardPaths>

namespace kr7 {

namespace {

const QString SelectionIncompleteTitle = QStringLiteral("Ofullständigt");

// The folder of the user's simulation series: the documents folder's KR7/Simulation.
QString simulationFile(const QString& name)
{
    // Only the path text is formed here; no folder or file is created or looked for. Native
    // separators mean backslashes on Windows.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators(QDir(documents).filePath(QStringLiteral("KR7/Simulation/") + name));
}

}  // namespace

const std::array<QString, ExcelResults_Class::GroupCount>& ExcelResults_Class::SubNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Group g has its name at position g - 1.
    static const std::array<QString, GroupCount> names{
        QStringLiteral("EnergyNeed_Sub"),   QStringLiteral("PowerNeed_Sub"),      QStringLiteral("BoughtEnergy_Sub"),
        QStringLiteral("HeatBalance_Sub"),  QStringLiteral("SpecificEnergy_Sub"), QStringLiteral("BuildingParam_Sub")};
    return names;
}

ExcelResults_Class::ExcelResults_Class()
{
    // The arrays need their bounds -2..25 before Reset, which writes entries -2 and -1 as well as
    // the items.
    for (auto& s : subs_)
        s.redim({FirstItem, LastItem});
    Reset();
}

void ExcelResults_Class::Reset()
{
    Orientation = QStringLiteral("Portrait");
    FastRun = 0;
    MakeExcelSheet = 0;
    TemplateName = QStringLiteral("Ny mall för export av data");
    AddProjectId = 1;
    AddSort = 1;
    AddHeader = 1;
    AddDescription = 1;
    KeepExcelOpen = 1;
    DayAndNightValue = 1;
    Energyneed = 1;
    Powerneed = 2;
    BoughtEnergy = 3;
    HeatBalance = 4;
    SpecificEnergy = 5;
    TotalOrPerM2 = 1;
    BuildingParam = 6;
    HeatBalance_Option = 0;
    AddMultiInfo = 1;
    KR7Fil = simulationFile(QStringLiteral("Proj.kr7"));
    Exceldok = simulationFile(QStringLiteral("Proj.xlsx"));
    KörningsID = QStringLiteral("ID");
    Kommentar = QStringLiteral("abc");
    Act_NrOfRun = 0;
    NextFreeColumn = 0;
    // Items are numbered in index order. Group 4, for example, gets count 14 and the numbers 1 to
    // 14 in entries 0 to 13, while its entries 14 to 25 are not touched.
    for (int g = 1; g <= GroupCount; ++g) {
        Array<std::int16_t, 1>& s = subs_[std::size_t(g - 1)];
        const std::int16_t n = DefaultItemCount[std::size_t(g - 1)];
        s(-2) = 1;
        s(-1) = n;
        for (int k = 0; k < n; ++k)
            s(k) = std::int16_t(k + 1);
    }
}

std::int16_t ExcelResults_Class::topOrder(int i) const
{
    // The index order is fixed here and must match setTopOrder, since CopyOf reads through one and
    // writes through the other. An index outside 0..5 throws instead of asking the user.
    switch (i) {
    case 0: return Energyneed;
    case 1: return Powerneed;
    case 2: return BoughtEnergy;
    case 3: return HeatBalance;
    case 4: return SpecificEnergy;
    case 5: return BuildingParam;
    default: throw SubscriptError(QStringLiteral("result group %1").arg(i));
    }
}

void ExcelResults_Class::setTopOrder(int i, std::int16_t value)
{
    switch (i) {
    case 0: Energyneed = value; break;
    case 1: Powerneed = value; break;
    case 2: BoughtEnergy = value; break;
    case 3: HeatBalance = value; break;
    case 4: SpecificEnergy = value; break;
    case 5: BuildingParam = value; break;
    default: throw SubscriptError(QStringLiteral("result group %1").arg(i));
    }
}

// False (after the message, whose Cancel sets the break flag) for a group outside 0..6 or a top-level
// index outside 0..5.
bool ExcelResults_Class::checkTop(Prompt& prompt, int g, int i, const QString& topText, const QString& groupText,
                                  int groupArg)
{
    // The item index of groups 1 to 6 is not tested here; the array access does that afterwards.
    // groupArg is the number the caller wants shown for a bad group: Order with g = 7 gives a text
    // ending in "subindex 7".
    QString text;
    if (g == 0 && (i < 0 || i > 5))
        text = topText + QString::number(i);
    else if (g < 0 || g > GroupCount)
        text = groupText + QString::number(groupArg);
    else
        return true;
    // Both answers refuse the access. OK leaves the break flag as it was, so an earlier Cancel is
    // not undone.
    if (prompt.message(text, Buttons::OkCancel, Icon::None, SelectionIncompleteTitle) == Answer::Cancel)
        setBREAK(true);
    return false;
}

std::int16_t ExcelResults_Class::Order(Prompt& prompt, int g, int i)
{
    // Being negative, -9999 also reads as not chosen wherever a caller tests for a number above 0.
    if (!checkTop(prompt, g, i, QStringLiteral("Can't find order(0) in Class ExcelResults_Class with index "),
                  QStringLiteral("Can't find order(1-6) in Class ExcelResults_Class with subindex "), g))
        return -9999;
    return g == 0 ? topOrder(i) : sub(g, i);
}

std::int16_t ExcelResults_Class::Group(Prompt& prompt, int g, int i)
{
    if (!checkTop(prompt, g, i, QStringLiteral("Can't find Group(0) in Class ExcelResults_Class with index "),
                  QStringLiteral("Can't find Group(1-6) in Class ExcelResults_Class with index "), i))
        return -9999;
    // Only the sign matters, without the upper limit of 99: 3 and 100 both give 1, while 0 and -1
    // give 0.
    return (g == 0 ? topOrder(i) : sub(g, i)) > 0 ? 1 : 0;
}

void ExcelResults_Class::setOrder(Prompt& prompt, int g, int i, std::int16_t value)
{
    if (!checkTop(prompt, g, i, QStringLiteral("Can't set order(0) in Class ExcelResults_Class with index "),
                  QStringLiteral("Can't set order(1-6) in Class ExcelResults_Class with subindex "), g))
        return;
    if (g == 0)
        setTopOrder(i, value);
    else
        setSub(g, i, value);
}

// The value is not reduced to 0 or 1. Storing 1 just to choose an item therefore also replaces its
// place: an item numbered 7 becomes number 1.
void ExcelResults_Class::setGroup(Prompt& prompt, int g, int i, std::int16_t value)
{
    if (!checkTop(prompt, g, i, QStringLiteral("Can't set Group(0) in Class ExcelResults_Class with index "),
                  QStringLiteral("Can't set Group(1-6) in Class ExcelResults_Class with subindex "), g))
        return;
    if (g == 0)
        setTopOrder(i, value);
    else
        setSub(g, i, value);
}

void ExcelResults_Class::CopyOf(const ExcelResults_Class& Source)
{
    Orientation = Source.Orientation;
    MakeExcelSheet = Source.MakeExcelSheet;
    TemplateName = Source.TemplateName;
    FastRun = Source.FastRun;
    AddProjectId = Source.AddProjectId;
    AddSort = Source.AddSort;
    AddHeader = Source.AddHeader;
    AddDescription = Source.AddDescription;
    KeepExcelOpen = Source.KeepExcelOpen;
    DayAndNightValue = Source.DayAndNightValue;
    for (int i = 0; i < GroupCount; ++i)
        setTopOrder(i, Source.topOrder(i));
    TotalOrPerM2 = Source.TotalOrPerM2;
    // The source's count sets how far items are copied. With a count of 14, entries 0 to 13 are
    // taken over and 14 to 25 keep this selection's own numbers. A stored count above 26 is copied
    // unchanged, but the loop stops at entry 25.
    for (int g = 1; g <= GroupCount; ++g) {
        setSub(g, -1, Source.sub(g, -1));
        for (int k = 0; k < Source.itemCount(g); ++k)
            setSub(g, k, Source.sub(g, k));
    }
    AddMultiInfo = Source.AddMultiInfo;
    KR7Fil = Source.KR7Fil;
    Exceldok = Source.Exceldok;
    KörningsID = Source.KörningsID;
    Kommentar = Source.Kommentar;
    Act_NrOfRun = Source.Act_NrOfRun;
    NextFreeColumn = Source.NextFreeColumn;
}

QString ExcelResults_Class::Different(const ExcelResults_Class& Source) const
{
    if (MakeExcelSheet != Source.MakeExcelSheet)
        return QStringLiteral("MakeExcelSheet");
    if (TemplateName != Source.TemplateName)
        return QStringLiteral("TemplateName ");
    // The row order decides which name is reported when several flags differ. The names are plain
    // ASCII, which the Latin-1 conversion below relies on.
    const struct {
        std::int16_t mine, theirs;
        const char* name;
    } flags[] = {
        {FastRun, Source.FastRun, "FastRun"},
        {AddProjectId, Source.AddProjectId, "AddProjectId"},
        {AddSort, Source.AddSort, "AddSort"},
        {AddHeader, Source.AddHeader, "AddHeader"},
        {AddDescription, Source.AddDescription, "AddDescription"},
        {KeepExcelOpen, Source.KeepExcelOpen, "KeepExcelOpen"},
        {DayAndNightValue, Source.DayAndNightValue, "DayAndNightValue"},
        {Energyneed, Source.Energyneed, "Energyneed"},
        {Powerneed, Source.Powerneed, "Powerneed"},
        {BoughtEnergy, Source.BoughtEnergy, "BoughtEnergy"},
        {HeatBalance, Source.HeatBalance, "HeatBalance"},
        {SpecificEnergy, Source.SpecificEnergy, "SpecificEnergy"},
        {TotalOrPerM2, Source.TotalOrPerM2, "TotalOrPerM2"},
        {BuildingParam, Source.BuildingParam, "BuildingParam"},
    };
    for (const auto& f : flags)
        if (f.mine != f.theirs)
            return QString::fromLatin1(f.name);
    for (int g = 1; g <= GroupCount; ++g) {
        const QString& name = SubNames()[std::size_t(g - 1)];
        auto entry = [&](int k) { return name + QStringLiteral("_(%1)").arg(k); };
        // Entry 0 is compared whatever the count, even a count of 0, and before the count itself.
        // If both differ in the first group, the result is "EnergyNeed_Sub_(0)".
        if (sub(g, 0) != Source.sub(g, 0))
            return entry(0);
        if (sub(g, -1) != Source.sub(g, -1))
            return entry(-1);
        // The counts are known to be equal by now, so this selection's own range fits both sides.
        // Differences in entries beyond the count go unreported.
        for (int k = 0; k < itemCount(g); ++k)
            if (sub(g, k) != Source.sub(g, k))
                return entry(k);
    }
    if (AddMultiInfo != Source.AddMultiInfo)
        return QStringLiteral("AddMultiInfo");
    if (KR7Fil != Source.KR7Fil)
        return QStringLiteral("KR7Fil");
    if (Exceldok != Source.Exceldok)
        return QStringLiteral("Exceldok");
    if (KörningsID != Source.KörningsID)
        return QStringLiteral("KörningsID");
    if (Kommentar != Source.Kommentar)
        return QStringLiteral("Kommentar");
    if (Act_NrOfRun != Source.Act_NrOfRun)
        return QStringLiteral("Act_NrOfRun");
    if (NextFreeColumn != Source.NextFreeColumn)
        return QStringLiteral("NextFreeColumn");
    return QStringLiteral("EQUAL");
}

}  // namespace kr7
