// One record of the standard climate link file "Standard_Link.prn": a climate file (by name and id
// number) linked to its place, its indexes in the regulation and passive-house tables and its climate
// zones. The list of records and the file around them belong to the regulation rules; this class gives
// the record and its binary form:
//
//   Integer 9898, Integer record number, string fields FileName, OrtName, FileIdText, Description,
//   Long IdNr, Integers FileGeneration, BBR21_Index, FEBY_Index, Korr_officiell, Korr_Index,
//   Single Korr_Value, Integers BBR15Zon, BBR19Zon, TypeCode, Singles Altitude, Latitude, Longitude,
//   Humidity, FileTemp, Average_Temperature.
#pragma once

#include "core/files/binary_file.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class FileLink_Class {
public:
    static constexpr std::int16_t RecordMark = 9898;

    QString FileName;
    QString Description;
    QString OrtName;
    std::int32_t IdNr = 0;
    std::int16_t BBR21_Index = 0;
    std::int16_t FEBY_Index = 0;
    std::int16_t FileGeneration = 0;
    QString FileIdText;
    std::int16_t Korr_officiell = 0;
    std::int16_t Korr_Index = 0;
    float Korr_Value = 0;
    std::int16_t BBR15Zon = 0;
    std::int16_t BBR19Zon = 0;
    std::int16_t TypeCode = 0;
    float Altitude = 0;
    float Latitude = 0;
    float Longitude = 0;
    float Humidity = 0;
    float FileTemp = 0;
    float Average_Temperature = 0;

    // Writes the record at the current position.
    void storefile(BinaryFile& file, std::int16_t recordNumber) const;
    // Reads a record: gives its number, or -1 (having read only the two bytes of the mark) when the
    // mark is not 9898. A file that ends inside the record raises FileError; the fields read before
    // keep their new values.
    std::int16_t LoadFile(BinaryFile& file);

    bool operator==(const FileLink_Class&) const = default;
};

}  // namespace kr7
