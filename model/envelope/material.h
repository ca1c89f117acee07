// The material library of the U-value calculators: for each material a name, a thermal conductivity,
// a layer kind, a default thickness and the fill pattern and colours of a drawn layer. It starts as
// the built-in list, is replaced at start-up by the library file of the selected language, and is
// written back to that file when it was changed. Also the layer record of the first calculator.
#pragma once

#include "core/base/array.h"
#include "core/files/data_folders.h"
#include "core/settings/settings_parts.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {
class BinaryFile;
class Texts;
}  // namespace kr7

namespace kr7::envelope {

class MaterialItemReader;

class MaterialSpec {
public:
    QString Name;
    float Lambda = 0;           // W/(m K)
    std::int16_t Types = 0;     // -1 placeholder, 0 conductivity and thickness, 1 thickness only, 2 one value
    float Thickness = 0;        // mm
    std::int16_t Pattern = 0;
    std::int32_t BaseColor = 0;   // red + 256 green + 65536 blue
    std::int32_t FrontColor = 0;

    // One line of the current layout (without its line end), numbers with the locale's decimal sign.
    QString storeLine(int nr) const;
    // Reads one line of the current layout; fields that are missing or do not convert keep their values.
    void loadLine(const QString& line);
    bool load2012(MaterialItemReader& reader);
    bool load2002(MaterialItemReader& reader);
    // The colour value of a colour name (upper-cased), 0 for an unknown name.
    static std::int32_t LongOfColorName(const QString& colorName);
};

class Material {
public:
    Material();
    std::int16_t NrOfMaterial = 0;
    // The most entries a list holds: slots -1..250 hold the placeholder and 251 materials.
    static constexpr int MaxMaterials = 251;

    // Slot -1..250; an empty slot first receives a new empty entry. Entries are shared with callers,
    // who change them in place.
    std::shared_ptr<MaterialSpec> Lists(int index);
    void setLists(int index, std::shared_ptr<MaterialSpec> entry);

    // The built-in list: slots -1..40 renewed, names from language texts 675 and 1361..1399.
    void Initialize(const Texts& texts);
    // Reads a library file (opened for reading); false on an error in the count (one beyond
    // MaxMaterials changes nothing) or the header. Reads both the current layout (negative count) and
    // the 2012 item layout.
    bool load2012(QIODevice& file);
    bool load2002(QIODevice& file);

    // The file name of the library of a language: "Material II [<language>].KRI", "Swedish" as "Svenska".
    static QString libraryFileName(const QString& language);
    // Reads the library of the language: the user's own copy when there is one, else the installed
    // library. False when there is no readable file or it was refused.
    bool loadLibrary(const DataFolders& folders, const QString& language);
    // Writes the library of the language into the user's folder when `changed` is set (via a temporary
    // file); the installed library is never written. Returns false, leaving any old file as it was,
    // when the file cannot be written.
    bool store(bool changed, const DataFolders& folders, const QString& language, const Texts& texts) const;

private:
    Array<std::shared_ptr<MaterialSpec>, 1> lists_{{-1, 250}};
};

// One layer of a construction of the first U-value calculator (10-byte record): the material number,
// the thickness in mm (on the two surface entries a surface resistance, m2 K/W), whether the user typed
// the thickness, and whether the layer is in use. The settings object keeps these layers.
class LagerMaterialTyp : public LayerPart {
public:
    bool Save(BinaryFile& file) const;
    bool load(BinaryFile& file);
};

}  // namespace kr7::envelope
