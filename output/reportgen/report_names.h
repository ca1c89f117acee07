// The names the report generator proposes for a template variable, built from its catalogue entry and the
// variable editor's choices: "KR7_" then, in the long style, the first letters of the category and group,
// the entry's name and short suffixes (KR7_RRadiator Heat_DM2Pow); in the complete style the whole
// category and group names and long suffixes (KR7_Results_Radiator Heat_Day_/M2_Power); in the short
// style the entry number and the status code (KR7_1001_011101).
#pragma once

#include <QString>

namespace kr7 {

class DataContainer;

enum class NameStyle { Long = 0, Short = 1, Complete = 2 };

struct NameChoices {
    int ChosenTimepart = 0;    // day part 0..3, or facade direction 0..5
    int ChosenPerSqM = 0;
    int ChosenPowerType = 0;
    bool direction = false;    // the entry is a value by facade direction
};

// The proposed name; leaves the catalogue's current category and group at those of the entry. Any other
// style value gives the empty text.
QString CreateName(DataContainer& dc, int style, int n, const QString& statusCode, const NameChoices& choices);

// The name proposed for a free-text constant.
inline QString ConstantName(const QString& freeTextName) { return QStringLiteral("KR7_CONST_") + freeTextName; }

}  // namespace kr7
