/*
 * Checks that a set value reaches the model field for a float and for an integer variable, and
 * that an unlisted name returns false.
 */
#include "project/file/project_variables.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(ProjectVariables, ANumberVariableIsSetByItsDumpNameAndAnUnknownNameIsRefused)
{
    ProjectModel p;
    // Lower case, no blank after the comma and a trailing blank: all differ from the table's
    // spelling.
    EXPECT_TRUE(SetProjectVariable(p, QStringLiteral("kr_wall(2,0) "), 12.5));
    EXPECT_FLOAT_EQ(p.building.Kr_Wall(2, 0), 12.5f);
    EXPECT_TRUE(SetProjectVariable(p, QStringLiteral("Kr_Systemval(USERDAY_I)"), 3));
    EXPECT_EQ(p.hvac.Kr_Systemval(1), 3);
    EXPECT_FALSE(SetProjectVariable(p, QStringLiteral("Nothing"), 1));
}

}  // namespace
}  // namespace kr7
