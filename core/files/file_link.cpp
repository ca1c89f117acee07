/*
 * Writes one file link as a marked binary record and reads it back. The format has no field names
 * or lengths of its own here, so storefile and LoadFile must name the same fields in the same
 * order and with the same types.
 */
#include "core/files/file_link.h"

namespace kr7 {

void FileLink_Class::storefile(BinaryFile& file, std::int16_t recordNumber) const
{
    file.writeInteger(RecordMark);
    file.writeInteger(recordNumber);
    file.writeString(FileName);
    file.writeString(OrtName);
    file.writeString(FileIdText);
    file.writeString(Description);
    file.writeLong(IdNr);
    file.writeInteger(FileGeneration);
    file.writeInteger(BBR21_Index);
    file.writeInteger(FEBY_Index);
    file.writeInteger(Korr_officiell);
    file.writeInteger(Korr_Index);
    file.writeSingle(Korr_Value);
    file.writeInteger(BBR15Zon);
    file.writeInteger(BBR19Zon);
    file.writeInteger(TypeCode);
    for (float v : {Altitude, Latitude, Longitude, Humidity, FileTemp, Average_Temperature})
        file.writeSingle(v);
}

std::int16_t FileLink_Class::LoadFile(BinaryFile& file)
{
    // A wrong mark leaves the fields untouched, but the integer has been read and the file is not
    // moved back.
    if (file.readInteger() != RecordMark)
        return -1;
    const std::int16_t number = file.readInteger();
    FileName = file.readString();
    OrtName = file.readString();
    FileIdText = file.readString();
    Description = file.readString();
    IdNr = file.readLong();
    FileGeneration = file.readInteger();
    BBR21_Index = file.readInteger();
    FEBY_Index = file.readInteger();
    Korr_officiell = file.readInteger();
    Korr_Index = file.readInteger();
    Korr_Value = file.readSingle();
    BBR15Zon = file.readInteger();
    BBR19Zon = file.readInteger();
    TypeCode = file.readInteger();
    // Same order as the list in storefile; six singles close the record.
    for (float* v : {&Altitude, &Latitude, &Longitude, &Humidity, &FileTemp, &Average_Temperature})
        *v = file.readSingle();
    return number;
}

}  // namespace kr7
