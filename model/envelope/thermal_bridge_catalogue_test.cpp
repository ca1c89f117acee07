/*
 * Checks the catalogue's starting contents, its numbered descriptions, the resizing of its bridge
 * list and the copying of a bridge. Every test starts from a fresh catalogue, which holds one type
 * and no bridges, so bridges must be added with setNrOfBridge before they can be reached.
 */
#include "model/envelope/thermal_bridge_catalogue.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

using namespace kr7::envelope;

TEST(BridgeCatalogue, NewCatalogue)
{
    ThermalBridges_Class c;
    EXPECT_EQ(c.NrOfBridge(), 0);
    EXPECT_EQ(c.NrOfBridgeType(), 1);
    EXPECT_EQ(c.BridgeType(1).BridgeName, "Stålregel");
    EXPECT_FLOAT_EQ(c.BridgeType(1).ThermalRes, 23);
    EXPECT_EQ(c.BridgeType(1).IndataType, 2);
    // An empty list is described by a range that ends before it starts.
    EXPECT_EQ(c.GetVartype(2), "M:1:0;ThermalBridge_Class");
    EXPECT_EQ(c.GetVartype(4), "M:1:1;ThermalBridgeType_Class");
    EXPECT_EQ(c.GetVarname(9), "- Not Set -");
    EXPECT_THROW(c.Bridge(1), kr7::SubscriptError);
    EXPECT_EQ(c.BridgeType(1).GetVarname(5), "UVal");
    EXPECT_EQ(c.BridgeType(1).GetVarText(7), "False");
    // The catalogue's texts: the count for 1, "0" for 5 and 6, which name no variable, " - Not Set - "
    // outside 1..6.
    EXPECT_EQ(c.GetVarText(1).toString(), "0");
    EXPECT_EQ(c.GetVarText(5).toString(), "0");
    EXPECT_EQ(c.GetVarText(6).toString(), "0");
    EXPECT_EQ(c.GetVarText(7).toString(), " - Not Set - ");
}

TEST(BridgeCatalogue, ResizingKeepsTheFirstBridges)
{
    ThermalBridges_Class c;
    c.setNrOfBridge(2);
    c.Bridge(1).BridgeName = "a";
    c.Bridge(2).BridgeName = "b";
    c.setNrOfBridge(4);
    EXPECT_EQ(c.Bridge(2).BridgeName, "b");
    // Appended bridges start with default values and take nothing over from the existing ones.
    EXPECT_TRUE(c.Bridge(4).BridgeName.isEmpty());
    EXPECT_FALSE(c.Bridge(4).Active);
    c.setNrOfBridge(3);
    EXPECT_EQ(c.NrOfBridge(), 3);
    EXPECT_THROW(c.Bridge(4), kr7::SubscriptError);
    c.setNrOfBridge(0);  // removing the last bridge leaves an empty list
    EXPECT_EQ(c.NrOfBridge(), 0);
    // Emptying the bridges leaves the separate type list as it was, and GetClass hands out the
    // stored object, not a copy.
    EXPECT_EQ(c.GetClass(4, 1).type, &c.BridgeType(1));
}

TEST(BridgeCatalogue, CopyKeepsTheWholeBridge)
{
    ThermalBridges_Class c;
    c.setNrOfBridge(2);
    c.Bridge(2).BridgeName = "Balk";
    c.Bridge(2).Mother = &c;
    c.Bridge(2).Lenght = 3;
    c.Bridge(2).Active = true;
    c.Bridge(2).Bridge().ThermalRes = 5;
    c.Bridge(1).CopyOf(c.Bridge(2));
    EXPECT_EQ(c.Bridge(1).BridgeName, "Balk");
    EXPECT_EQ(c.Bridge(1).Mother, &c);
    EXPECT_FLOAT_EQ(c.Bridge(1).Lenght, 3);
    EXPECT_TRUE(c.Bridge(1).Active);
    EXPECT_FLOAT_EQ(c.Bridge(1).Bridge().ThermalRes, 5);
    // The contents are equal but the addresses differ: the two bridges must not share one type
    // record.
    EXPECT_NE(&c.Bridge(1).Bridge(), &c.Bridge(2).Bridge());
    c.CalcAll();
    EXPECT_FLOAT_EQ(c.Bridge(2).Lenght, 3);
}
