// The print and preview settings of the run: the print font, the page origin and size corrections that
// the user sets, the page geometry that each print job derives, and the two switches the printing code
// sets while it works. The settings object owns the one instance and stores it in the settings file.
#pragma once

#include <QString>

class QTextStream;

#include <cstdint>

namespace kr7 {

class BinaryFile;
class ProgramSettings;
class TypedValueFile;

class PrinterProp {
public:
    PrinterProp() { Initialize(); }

    QString FontName;
    std::int16_t FontNr = 0;
    std::int16_t Fontsize = 8;
    std::int16_t FontBold = 0;
    std::int16_t FontItalic = 0;
    float Xo = 0.0f;             // page origin and size corrections, centimetres
    float Xs = 0.0f;
    float Yo = 0.0f;
    float Ys = 0.0f;
    std::int16_t ActivePrint = 0; // not 0 while diagrams are drawn for paper
    bool preview = false;         // output goes to the preview page
    float Scale_X0 = 0.0f;
    float Scale_Y0 = 0.0f;
    float Scale_X1 = 0.0f;        // stretch factors
    float Scale_Y1 = 0.0f;
    float Max_X = 0.0f;           // limits of the usable page
    float Max_Y = 0.0f;
    float Min_X = 0.0f;
    float Min_Y = 0.0f;
    std::int16_t mm_scale = 0;    // not 0: true-scale printing
    std::int16_t Status = 0;

    ProgramSettings* Parent() const { return parent_; }
    void setParent(ProgramSettings* parent) { parent_ = parent; }

    // The older text dump: one line per field of the binary block, the key directly followed by the
    // value (numbers as the general print form " 1,5 ", the flag as True/False). Nothing reads it back.
    std::int16_t Save(QTextStream& out) const;
    // The binary block at the file's position: the font name as a string field, then 60 bytes of numbers
    // in the order FontNr, Fontsize, FontBold, FontItalic, Xo, Yo, Xs, Ys, ActivePrint, preview,
    // Scale_X0, Scale_Y0, Scale_X1, Scale_Y1, Max_X, Max_Y, Min_X, Min_Y (not mm_scale, not Status).
    std::int16_t StoreBin(BinaryFile& file) const;
    std::int16_t load(BinaryFile& file);

    // The defaults: "Arial" size 8, geometry 0, not previewing; mm_scale and Status stay.
    void Initialize();

    // The block "PrinterPropClass:" of the settings file, 22 lines; direction 1 writes, 2 reads. A line
    // that fails ends the block: the fields after it keep their values. The status of the last line
    // handled (1, or 6/7 when the file ended early), so that the settings reader reports a damaged file
    // instead of reading on as if the block had been whole.
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description);

private:
    ProgramSettings* parent_ = nullptr;
};

}  // namespace kr7
