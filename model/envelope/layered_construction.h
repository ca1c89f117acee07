// Records of the U-value calculators: the layered construction of the second calculator (parts made
// of layers with name, material, thickness, conductivity and drawing attributes) and the input of the
// slab-on-ground calculation (38-byte record).
#pragma once

#include "core/base/array.h"
#include "core/settings/settings_parts.h"

#include <QString>
#include <QTextStream>

#include <cstdint>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

class Material;

class UValue_Class {
public:
    UValue_Class();
    std::int16_t NrOfPart = 1;
    std::int16_t nr = 0;

    // Copies the library material at `index` into the layer (name, pattern, colours, thickness, conductivity).
    void SetMaterial(int part, int layer, int index, Material& library);
    // The standard layer: "Skickt <layer>", pattern 3, yellow on black, 100 mm, conductivity 1.
    void SetStdWall(int part, int layer);

    std::int16_t& NrOfLayer(int part) { return nrOfLayer_(part); }
    std::int16_t& LayerStdNr(int part, int layer) { return stdNr_(part, layer); }
    QString& PartName(int part) { return partName_(part); }
    QString& LayerName(int part, int layer) { return layerName_(part, layer); }
    std::int16_t& LayerPattern(int part, int layer) { return pattern_(part, layer); }
    std::int32_t& LayerBaseColor(int part, int layer) { return baseColor_(part, layer); }
    std::int32_t& LayerFrontColor(int part, int layer) { return frontColor_(part, layer); }
    float& LayerThickness(int part, int layer) { return thickness_(part, layer); }
    float& LayerLambda(int part, int layer) { return lambda_(part, layer); }

    // Takes the source's parts and layers in use; standard numbers and cells beyond the source's
    // counts keep what this construction held.
    void CopyOf(const UValue_Class& source);

private:
    Array<QString, 1> partName_{{0, 255}};
    Array<std::int16_t, 1> nrOfLayer_{{0, 255}};
    Array<QString, 2> layerName_{{0, 255}, {0, 255}};
    Array<std::int16_t, 2> pattern_{{0, 255}, {0, 255}}, stdNr_{{0, 255}, {0, 255}};
    Array<std::int32_t, 2> baseColor_{{0, 255}, {0, 255}}, frontColor_{{0, 255}, {0, 255}};
    Array<float, 2> thickness_{{0, 255}, {0, 255}}, lambda_{{0, 255}, {0, 255}};
};

class UvalBaseType : public SlabInputPart {
public:
    UvalBaseType() { Initialize(); }
    std::int16_t Mode = 0;  // bit 1: a ground-construction window waits, bit 2: the building-construction window
    std::int16_t Minne = 0;
    float golvyta = 234, golvomkrets = 100;
    std::int16_t Rfinval = 0;
    float ri = 0.13f, ry = 0;
    std::int16_t lamda = 1;
    float lamdaval = 1.0f;
    std::int16_t Rfval = 1;
    float rf = 1.0f, u = 1.0f;

    void Initialize() override;
    bool Save(BinaryFile& file) const;
    bool load(BinaryFile& file);
    void PrintClass(QTextStream& out) const;
};

}  // namespace kr7::envelope
