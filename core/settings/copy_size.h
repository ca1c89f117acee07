// One named size preset for copying a graph to the clipboard or a file: picture size, font, legend
// and black-and-white choice. The settings object keeps up to 100 of them.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class TypedValueFile;

class CopySizeClass {
public:
    QString Name = QStringLiteral("Undifined");
    float Fontsize = 12;
    QString FontName = QStringLiteral("Arial");
    bool FontBold = false;
    bool FontItalic = false;
    float Height = 5000;
    float Width = 10000;
    bool Legend = true;
    bool BW = false;

    // Nine typed value lines, keys prefix + field name. Name is a "String" line; the others are "Long"
    // lines holding the value's text: numbers with "." as the decimal sign (so a fraction survives any
    // regional setting), Booleans "True"/"False". Each read back by the field's own kind. Direction 1
    // writes, 2 reads; the typed value file's status.
    std::int16_t Fileing(TypedValueFile& file, std::int16_t direction, const QString& prefix);
};

}  // namespace kr7
