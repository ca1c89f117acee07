/*
 * Fills and copies the layered construction, and moves the slab-on-ground input to and from its
 * binary record. Construction cells are addressed by part and layer, both from 0, and the counts
 * NrOfPart and nrOfLayer_ tell which cells are in use. The slab record carries no field tags, so
 * Save and load must go through the same twelve values in the same order, and a change to one
 * needs the same change in the other.
 */
#include "model/envelope/layered_construction.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "model/envelope/material.h"

namespace kr7::envelope {

UValue_Class::UValue_Class()
{
    NrOfPart = 1;
    partName_(0) = QStringLiteral("FasadDel 1");
    nrOfLayer_(0) = 4;
    for (int l = 0; l <= 3; ++l)
        SetStdWall(0, l);
}

void UValue_Class::SetMaterial(int part, int layer, int index, Material& library)
{
    // The values are copied out of the shared library entry, so later edits of the library do not
    // reach this layer.
    const auto m = library.Lists(index);
    layerName_(part, layer) = m->Name;
    pattern_(part, layer) = m->Pattern;
    baseColor_(part, layer) = m->BaseColor;
    frontColor_(part, layer) = m->FrontColor;
    thickness_(part, layer) = m->Thickness;
    lambda_(part, layer) = m->Lambda;
    stdNr_(part, layer) = static_cast<std::int16_t>(index);
}

void UValue_Class::SetStdWall(int part, int layer)
{
    layerName_(part, layer) = QStringLiteral("Skickt ") + QString::number(layer < 0 ? -layer : layer);
    pattern_(part, layer) = 3;
    baseColor_(part, layer) = 65535;
    frontColor_(part, layer) = 0;
    thickness_(part, layer) = 100;
    lambda_(part, layer) = 1;
    // -99 lies outside the library's slots -1..250, so a standard layer cannot be mistaken for a
    // library material.
    stdNr_(part, layer) = -99;
}

void UValue_Class::CopyOf(const UValue_Class& s)
{
    // The loops run on this object's own counts, so each count has to be assigned before the loop
    // that reads it.
    NrOfPart = s.NrOfPart;
    for (int p = 0; p < NrOfPart; ++p) {
        partName_(p) = s.partName_(p);
        nrOfLayer_(p) = s.nrOfLayer_(p);
        for (int l = 0; l < nrOfLayer_(p); ++l) {
            layerName_(p, l) = s.layerName_(p, l);
            pattern_(p, l) = s.pattern_(p, l);
            baseColor_(p, l) = s.baseColor_(p, l);
            frontColor_(p, l) = s.frontColor_(p, l);
            thickness_(p, l) = s.thickness_(p, l);
            lambda_(p, l) = s.lambda_(p, l);
        }
    }
}

void UvalBaseType::Initialize()
{
    Mode = 0;
    Minne = 0;
    golvyta = 234;
    golvomkrets = 100;
    Rfinval = 0;
    ri = 0.13f;
    ry = 0;
    lamda = 1;
    lamdaval = 1.0f;
    Rfval = 1;
    rf = 1.0f;
    u = 1.0f;
}

bool UvalBaseType::Save(BinaryFile& f) const
{
    try {
        f.writeInteger(Mode);
        f.writeInteger(0);  // an empty value in place of the memory field, which is not stored
        f.writeSingle(golvyta);
        f.writeSingle(golvomkrets);
        f.writeInteger(Rfinval);
        f.writeSingle(ri);
        f.writeSingle(ry);
        f.writeInteger(lamda);
        f.writeSingle(lamdaval);
        f.writeInteger(Rfval);
        f.writeSingle(rf);
        f.writeSingle(u);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Fields are assigned as they are read, so a failed load leaves a mix: a record cut to 20 bytes
// replaces the stored fields up to ri and keeps the old values from ry on.
bool UvalBaseType::load(BinaryFile& f)
{
    try {
        Mode = f.readInteger();
        // These two bytes are read and dropped so that golvyta is taken from offset 4; Minne keeps
        // its value.
        f.readInteger();
        golvyta = f.readSingle();
        golvomkrets = f.readSingle();
        Rfinval = f.readInteger();
        ri = f.readSingle();
        ry = f.readSingle();
        lamda = f.readInteger();
        lamdaval = f.readSingle();
        Rfval = f.readInteger();
        rf = f.readSingle();
        u = f.readSingle();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void UvalBaseType::PrintClass(QTextStream& out) const
{
    out << "Mode=" << Mode << "\r\n"
        << "golvyta=" << golvyta << "\r\n"
        << "golvomkrets=" << golvomkrets << "\r\n"
        << "Rfinval=" << Rfinval << "\r\n"
        << "ri=" << ri << "\r\n"
        << "ry=" << ry << "\r\n"
        << "lamda=" << lamda << "\r\n"
        << "lamdaval=" << lamdaval << "\r\n"
        << "Rfval=" << Rfval << "\r\n"
        << "rf=" << rf << "\r\n"
        << "u=" << u << "\r\n";
}

}  // namespace kr7::envelope
