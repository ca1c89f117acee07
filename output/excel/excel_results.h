// An export selection of the Excel transfer: which of the six result groups and which of their items
// go into a workbook, in which order and layout, and the state of a series of runs written one after
// another into the same workbook (project mode).
//
// Order numbers: 0 is not chosen, 1 to 99 choose and place (smaller first, equal numbers in index
// order), 100 and more count as not chosen. Group 0 is the top level (one order number per result
// group); groups 1 to 6 are the items of the six result groups, each an array indexed -2..25 whose
// entry -2 is the group's Auto flag (the export window numbers the chosen items itself), entry -1 the
// item count n and entries 0..n-1 the order numbers of the items.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace kr7 {

class Prompt;

class ExcelResults_Class {
public:
    // The six result groups, in their order in the top level and the selection file.
    static constexpr int GroupCount = 6;
    static constexpr int FirstItem = -2;
    static constexpr int LastItem = 25;
    // The item counts of the groups after Reset.
    static constexpr std::array<std::int16_t, GroupCount> DefaultItemCount{20, 20, 20, 14, 18, 2};
    // The names of the sub-selections (as the selection file and Different spell them).
    static const std::array<QString, GroupCount>& SubNames();

    ExcelResults_Class();

    bool Break_Local = false;
    QString Orientation;
    std::int16_t Test = 0;
    std::int16_t FastRun = 0;
    std::int16_t MakeExcelSheet = 0;
    QString TemplateName;
    std::int16_t AddProjectId = 1;
    std::int16_t AddSort = 1;
    std::int16_t AddHeader = 1;
    std::int16_t AddDescription = 1;
    std::int16_t KeepExcelOpen = 1;
    std::int16_t DayAndNightValue = 1;
    std::int16_t Energyneed = 1;
    std::int16_t Powerneed = 2;
    std::int16_t BoughtEnergy = 3;
    std::int16_t HeatBalance = 4;
    std::int16_t SpecificEnergy = 5;
    std::int16_t TotalOrPerM2 = 1;
    std::int16_t BuildingParam = 6;
    std::int16_t HeatBalance_Option = 0;
    std::int16_t AddMultiInfo = 1;
    QString KR7Fil;
    QString Exceldok;
    QString KörningsID;
    QString Kommentar;
    std::int16_t Act_NrOfRun = 0;
    std::int16_t NextFreeColumn = 0;

    void setBREAK(bool value) { Break_Local = value; }
    bool landscape() const { return Orientation == QStringLiteral("Landscape"); }

    // Entry k (-2..25) of the sub-selection of group g (1..6); an index outside raises the subscript error.
    std::int16_t sub(int g, int k) const { return subs_[std::size_t(g - 1)](k); }
    void setSub(int g, int k, std::int16_t value) { subs_[std::size_t(g - 1)](k) = value; }
    // The item count of group g (entry -1) as far as the array holds items (0..26).
    int itemCount(int g) const { return std::clamp(int(sub(g, -1)), 0, LastItem + 1); }
    std::int16_t EnergyNeed_Sub(int k) const { return sub(1, k); }
    std::int16_t PowerNeed_Sub(int k) const { return sub(2, k); }
    std::int16_t BoughtEnergy_Sub(int k) const { return sub(3, k); }
    std::int16_t HeatBalance_Sub(int k) const { return sub(4, k); }
    std::int16_t SpecificEnergy_Sub(int k) const { return sub(5, k); }
    std::int16_t BuildingParam_Sub(int k) const { return sub(6, k); }

    // The order number of element i of group g (g 0 the top level, i 0..5; g 1..6 an item entry -2..25).
    // A bad group, or a bad top-level index, shows its message with OK and Cancel under "Ofullständigt"
    // (Cancel sets the break flag) and gives -9999; a bad item index raises the subscript error.
    std::int16_t Order(Prompt& prompt, int g, int i);
    // 1 when the element is chosen (its number above 0), else 0; -9999 as Order for a bad group or index.
    std::int16_t Group(Prompt& prompt, int g, int i);
    // Both store the number into the element; a bad group or top-level index is reported as above.
    void setOrder(Prompt& prompt, int g, int i, std::int16_t value);
    void setGroup(Prompt& prompt, int g, int i, std::int16_t value);
    // The top-level order number of result group i (0..5), without checks for callers that know i is good.
    std::int16_t topOrder(int i) const;
    void setTopOrder(int i, std::int16_t value);

    // Every default of a new selection; the break flag, Test, the Auto flags' neighbours beyond the item
    // counts and the preview are left as they are.
    void Reset();
    // This selection becomes Source in everything but HeatBalance_Option, the Auto flags, Test and the
    // break flag. Orientation is copied, though Different does not compare it.
    void CopyOf(const ExcelResults_Class& Source);
    // "EQUAL", or the name of the first difference (Orientation, HeatBalance_Option, Test and the Auto
    // flags are not compared).
    QString Different(const ExcelResults_Class& Source) const;

    // The selection file: tagged text lines in a fixed order (Windows-1252, CR LF), written through a
    // temporary file. The energy group's Auto flag and item count have lines of their own; the same lines
    // of the five later groups carry the building-parameter number, so those groups' flags and counts
    // keep the values the selection holds. Files with the line "<SubSelectionCounts>", which earlier
    // builds wrote, carry every group's own flag and count there and are read so. False with the reason
    // in *error; a file that cannot be read, or holds a number beyond an Integer, leaves the selection as
    // it was.
    bool Save(const QString& path, QString* error = nullptr) const;
    bool load(const QString& path, QString* error = nullptr);

private:
    std::array<Array<std::int16_t, 1>, GroupCount> subs_;
    bool checkTop(Prompt& prompt, int g, int i, const QString& topText, const QString& groupText, int groupArg);
};

}  // namespace kr7
