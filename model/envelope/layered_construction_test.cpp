/*
 * Checks the starting values, the copying rules and the binary record of the calculator inputs.
 * The construction tests change single cells through the reference accessors and then look at
 * which cells a copy or a library material touches. The slab test writes a record into memory,
 * checks bytes at fixed offsets and reads it back, once whole and once cut short.
 */
#include "model/envelope/layered_construction.h"

#include "core/base/errors.h"
#include "model/envelope/material.h"
#include "model/envelope/test_support.h"

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::written;

TEST(LayeredConstruction, NewConstructionHasFourStandardLayers)
{
    UValue_Class c;
    EXPECT_EQ(c.NrOfPart, 1);
    EXPECT_EQ(c.PartName(0), "FasadDel 1");
    EXPECT_EQ(c.NrOfLayer(0), 4);
    for (int l = 0; l <= 3; ++l) {
        EXPECT_EQ(c.LayerName(0, l), QStringLiteral("Skickt %1").arg(l));
        EXPECT_FLOAT_EQ(c.LayerThickness(0, l), 100);
        EXPECT_FLOAT_EQ(c.LayerLambda(0, l), 1);
        EXPECT_EQ(c.LayerPattern(0, l), 3);
        EXPECT_EQ(c.LayerBaseColor(0, l), 65535);
        EXPECT_EQ(c.LayerStdNr(0, l), -99);
    }
    // Parts and layers run 0..255, so 256 is the first index out of range.
    EXPECT_THROW(c.LayerName(256, 0), kr7::SubscriptError);
}

TEST(LayeredConstruction, CopyOfTakesOnlyTheLayersInUse)
{
    UValue_Class source, target;
    source.NrOfLayer(0) = 2;
    source.LayerName(0, 1) = "Mineralull";
    source.LayerStdNr(0, 1) = 7;
    source.LayerName(0, 3) = "unused";
    target.LayerStdNr(0, 1) = 12;
    // With two layers in use only layers 0 and 1 are copied, so layer 3 keeps the target's own
    // name; the target's standard number 12 survives even in a copied layer.
    target.CopyOf(source);
    EXPECT_EQ(target.NrOfLayer(0), 2);
    EXPECT_EQ(target.LayerName(0, 1), "Mineralull");
    EXPECT_EQ(target.LayerStdNr(0, 1), 12);
    EXPECT_EQ(target.LayerName(0, 3), "Skickt 3");
}

TEST(LayeredConstruction, SetMaterialCopiesTheLibraryEntry)
{
    Material lib;
    auto m = lib.Lists(5);
    m->Name = "Tegel";
    m->Lambda = 0.6f;
    m->Thickness = 120;
    m->BaseColor = 255;
    UValue_Class c;
    c.SetMaterial(0, 2, 5, lib);
    EXPECT_EQ(c.LayerName(0, 2), "Tegel");
    EXPECT_FLOAT_EQ(c.LayerLambda(0, 2), 0.6f);
    EXPECT_FLOAT_EQ(c.LayerThickness(0, 2), 120);
    EXPECT_EQ(c.LayerBaseColor(0, 2), 255);
    EXPECT_EQ(c.LayerStdNr(0, 2), 5);
}

TEST(SlabInput, DefaultsAnd38ByteRecord)
{
    UvalBaseType b;
    EXPECT_FLOAT_EQ(b.golvyta, 234);
    EXPECT_FLOAT_EQ(b.golvomkrets, 100);
    EXPECT_FLOAT_EQ(b.ri, 0.13f);
    EXPECT_EQ(b.lamda, 1);
    EXPECT_EQ(b.Rfval, 1);
    b.Minne = 77;
    b.Mode = 3;
    b.u = 0.25f;
    const QByteArray bytes = written([&](BinaryFile& f) { EXPECT_TRUE(b.Save(f)); });
    ASSERT_EQ(bytes.size(), 38);
    // Bytes 2 and 3 are zero although Minne is 77, because Save writes 0 in its place.
    EXPECT_EQ(bytes.mid(2, 2), QByteArray(2, '\0'));
    EXPECT_EQ(bytes.mid(0, 2), QByteArray("\x03\x00", 2));
    // u is the last single, at offset 38 - 4 = 34; 0.25 is 0x3E800000, stored low byte first.
    EXPECT_EQ(bytes.mid(34, 4), QByteArray("\x00\x00\x80\x3E", 4));
    UvalBaseType back;
    readFrom(bytes, [&](BinaryFile& f) { EXPECT_TRUE(back.load(f)); });
    EXPECT_EQ(back.Mode, 3);
    EXPECT_FLOAT_EQ(back.u, 0.25f);
    EXPECT_EQ(back.Minne, 0);
    UvalBaseType cut;
    // Twenty bytes end in the middle of ry, which occupies bytes 18..21, so the load fails after
    // golvomkrets has been read.
    readFrom(bytes.left(20), [&](BinaryFile& f) { EXPECT_FALSE(cut.load(f)); });
    EXPECT_FLOAT_EQ(cut.golvomkrets, 100);
}
