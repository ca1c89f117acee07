#include "model/heatproduction/taxesystem_class.h"

#include "core/base/texts.h"

#include "core/files/binary_file.h"

namespace kr7 {

Taxesystem_Class::Taxesystem_Class()
{
    SetStandard();
    StandardTaxa_Antal = 0;
}

void Taxesystem_Class::SetStandard()
{
    Namn = QStringLiteral("Standard taxa");
    FileName.clear();
    static constexpr float levels[6] = {0, 31, 111, 251, 421, 3001};
    static constexpr float fixed[5] = {9060, 9060, 24984, 44628, 64704};
    static constexpr float power[5] = {1100, 960, 810, 708, 648};
    static constexpr float energy[3] = {0.734f, 0.394f, 0.141f};
    for (int c = 0; c <= 4; ++c) {
        FastAvgiftKlass(c) = fixed[c];
        EffektAvgiftKlass(c) = power[c];
        for (int s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = energy[s - 1];
    }
    for (int i = 0; i <= 5; ++i)
        EffektNivåer(i) = levels[i];
}

float Taxesystem_Class::Data(std::int16_t kind, std::int16_t season, std::int16_t index) const
{
    switch (kind) {
    case 1: return EnergiAvgiftKlass(season, index);
    case 2: return EffektAvgiftKlass(index);
    case 3: return FastAvgiftKlass(index);
    case 4: return EffektNivåer(index);
    default: return 0.0f;
    }
}

void Taxesystem_Class::SetData(std::int16_t kind, std::int16_t season, std::int16_t index, float value)
{
    switch (kind) {
    case 1: EnergiAvgiftKlass(season, index) = value; break;
    case 2: EffektAvgiftKlass(index) = value; break;
    case 3: FastAvgiftKlass(index) = value; break;
    case 4: EffektNivåer(index) = value; break;
    default: break;
    }
}

void Taxesystem_Class::CopyOf(const Taxesystem_Class& other)
{
    for (std::int16_t c = 0; c <= 4; ++c) {
        for (std::int16_t s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = other.Data(1, s, c);
        EffektAvgiftKlass(c) = other.Data(2, 0, c);
        FastAvgiftKlass(c) = other.Data(3, 0, c);
    }
    for (std::int16_t i = 0; i <= 5; ++i)
        EffektNivåer(i) = other.Data(4, 0, i);
    EffektberäkningsTyp = other.EffektberäkningsTyp;
}

void Taxesystem_Class::StoreBin(BinaryFile& file) const
{
    for (int c = 0; c <= 4; ++c) {
        for (int s = 1; s <= 3; ++s)
            file.writeSingle(EnergiAvgiftKlass(s, c));
        file.writeSingle(EffektAvgiftKlass(c));
        file.writeSingle(FastAvgiftKlass(c));
    }
    for (int i = 0; i <= 5; ++i)
        file.writeSingle(EffektNivåer(i));
    file.writeInteger(EffektberäkningsTyp);
}

void Taxesystem_Class::LoadBin(BinaryFile& file)
{
    for (int c = 0; c <= 4; ++c) {
        for (int s = 1; s <= 3; ++s)
            EnergiAvgiftKlass(s, c) = file.readSingle();
        EffektAvgiftKlass(c) = file.readSingle();
        FastAvgiftKlass(c) = file.readSingle();
    }
    for (int i = 0; i <= 5; ++i)
        EffektNivåer(i) = file.readSingle();
    EffektberäkningsTyp = file.readInteger();
}

bool Taxesystem_Class::sameData(const Taxesystem_Class& o) const
{
    return EnergiAvgiftKlass == o.EnergiAvgiftKlass && EffektAvgiftKlass == o.EffektAvgiftKlass &&
           FastAvgiftKlass == o.FastAvgiftKlass && EffektNivåer == o.EffektNivåer &&
           EffektberäkningsTyp == o.EffektberäkningsTyp;
}

QString Taxesystem_Class::CopyDataText(const Texts& texts, const QLocale& locale) const
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&l](float v, int decimals) { return l.toString(double(v), 'f', decimals); };
    const QString tab(QStringLiteral("\t")), end(QStringLiteral("\r\n"));
    QString out;
    out += texts.Strings(8073) + tab + number(MaxEffekt_Resultat, 1) + end;
    out += texts.Strings(8074) + tab + QString::number(EffektKlass_Resultat) + end;
    out += texts.Strings(8075) + tab + number(FastAvgift_Resultat, 0) + end;
    out += texts.Strings(8076) + tab + number(Effektavgift_Resultat, 0) + end;
    out += texts.Strings(8077) + tab + number(Energiavgift_Resultat, 0) + end;
    out += texts.Strings(8078) + tab + number(Totalkostnad_Resultat, 0) + end;
    for (int month = 1; month <= 12; ++month)
        out += texts.Strings(8079) + QLatin1Char(' ') + QString::number(month) + tab + number(Månadsavgift_Resultat(month, 0), 0) +
               tab + number(Månadsavgift_Resultat(month, 1), 3) + tab + number(Månadsavgift_Resultat(month, 2), 0) + end;
    return out;
}

}  // namespace kr7
