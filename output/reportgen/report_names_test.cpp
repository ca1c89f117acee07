/*
 * Checks the proposed names against a real catalogue, one table row per shape of name in the long
 * and complete styles. Single checks after the table cover the short style, an unknown style, the
 * catalogue position left behind and the constant name.
 */
#include "output/reportgen/report_names.h"

#include "output/reportgen/data_container.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(ReportVariableNames, ProposalsByStyle)
{
    DataContainer dc;
    const NameChoices none;
    NameChoices facade;
    facade.direction = true;
    struct Case {
        int entry;
        NameChoices choices;
        const char* longName;
        const char* completeName;
    };
    // The rows cover both suffix sets, an entry without a group (100) and entry 1, whose direction
    // flag must have no effect because identity texts return before the suffixes.
    const Case cases[] = {
        {1001, none, "KR7_RRadiator Heat_DM2Pow", "KR7_Results_Radiator Heat_Day_/M2_Power"},
        {12, facade, "KR7_IDWall Facade Area_South", "KR7_Indata_Design_Wall Facade Area_South"},
        {22, none, "KR7_ICMax flow_M2", "KR7_Indata_Climate control_Max flow_/M2"},
        {1, facade, "KR7_IICommission number", "KR7_Indata_Information_Commission number"},
        {1004, {3, 1, 1, false}, "KR7_RTotal Heat_TBuildEng", "KR7_Results_Total Heat_Sum_Building_Energy"},
        {219, {0, 0, 3, false}, "KR7_MSHeat_DM2Cost", "KR7_Multi Staplesdata_Staple nr 7_Heat_Day_/M2_Cost"},
        {100, none, "KR7_EEnergy price heat", "KR7_Economy_Energy price heat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreateName(dc, 0, c.entry, QStringLiteral("000011"), c.choices), QString::fromUtf8(c.longName));
        EXPECT_EQ(CreateName(dc, 2, c.entry, QStringLiteral("000011"), c.choices), QString::fromUtf8(c.completeName));
    }
    EXPECT_EQ(CreateName(dc, 1, 1001, QStringLiteral("011101"), none), QStringLiteral("KR7_1001_011101"));
    EXPECT_EQ(CreateName(dc, 3, 1001, QStringLiteral("011101"), none), QString());
    // Called for its effect on the catalogue: the category and group of entry 219 must stay
    // current afterwards.
    CreateName(dc, 0, 219, QString(), none);
    EXPECT_EQ(dc.ActType1Nr, 5);
    EXPECT_EQ(dc.ActType2Nr, 7);
    EXPECT_EQ(ConstantName(QStringLiteral("Greeting")), QStringLiteral("KR7_CONST_Greeting"));
}

}  // namespace
}  // namespace kr7
