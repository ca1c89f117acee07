/*
 * Fills, loads and stores the hot-water use profile. The constructor sets the three monthly
 * curves, and SetNewProjectHotWaterUse puts the starting sizing values on top without touching
 * them. The project-file section is a plain run of fields without tags, so the order of the calls
 * is the format, and the version number decides which trailing fields take part. Loading gives
 * fields that an older section lacks a default or a value already read.
 */
#include "model/hotwater/qvv.h"

#include "core/files/binary_file.h"

#include <cmath>

namespace kr7 {

namespace {
// Elements 0 and 13 of both tables are typed in rather than derived, so a change to December or
// January has to be repeated there.
constexpr float FlowProfile[14] = {1.146497f, 1.146497f, 1.146497f, 1.146497f, 1.031847f, 0.917197f, 0.840764f,
                                   0.764331f, 0.802548f, 0.917197f, 1.031847f, 1.108280f, 1.146497f, 1.146497f};
constexpr float EnergyProfile[14] = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
}  // namespace

void SetNewProjectHotWaterUse(QVV_Class& u)
{
    u.QVV_Type = 1;
    u.DimType = 0;
    u.Fi = 0.01f;
    u.a = 3.1f;
    u.racp = 4.18f;
    u.ford = 41.67f;
    u.setEff(0, 129);
    // The yearly 5 kWh/m² is split by hours, 10/24 to the day (2.083) and 14/24 to the night
    // (2.917). The parts add up to element 0, and ford above is the same day share in percent, so
    // the three values and ford must change together.
    u.setEne(0, 5);
    u.setEne(1, 5.0f * 10 / 24);
    u.setEne(2, 5.0f * 14 / 24);
}

Array<float> DefaultHotWaterMonthFactors()
{
    // Uses the table the constructor copies into Profile_Energy_UnCalc_, so the default weights
    // and that profile start out equal.
    Array<float> f{{0, 13}};
    for (int i = 0; i <= 13; ++i)
        f(i) = EnergyProfile[i];
    return f;
}

QVV_Class::QVV_Class()
{
    for (int i = 0; i <= 13; ++i) {
        Profile_Flow_(i) = FlowProfile[i];
        Profile_Energy_UnCalc_(i) = EnergyProfile[i];
    }
    Calc_TempProfile(16, 4);
}

void QVV_Class::Calc_TempProfile(float summerTemp, float winterTemp, Array<float>* monthFactors)
{
    const float d = summerTemp - winterTemp;
    // The angle is 0 at i = 1 and half a turn at i = 7. With the constructor's 16 and 4, January
    // gives 4, April 10 and July 16. Index 0 lies one step before January and comes to about 4.8,
    // as December does, so the end elements need no special case. Equal temperatures give a flat
    // curve.
    for (int i = 0; i <= 13; ++i) {
        // 3.1416 rather than pi: the stored curves were made with it.
        const double v = (1.0 - std::cos((i - 1) * 3.1416 / 12.0 * 2.0)) / 2.0 * d + winterTemp;
        Profile_Temp_(i) = static_cast<float>(v);
    }
    // The month weights of hot-water use are not a temperature curve, so they are written only when the
    // caller asks for it.
    if (monthFactors)
        for (int i = 0; i <= 13; ++i)
            (*monthFactors)(i) = Profile_Temp_(i);
}

void QVV_Class::PutToFile(BinaryFile& f, double v) const
{
    // Eff and Ene alternate element by element, so this cannot become two separate loops without
    // shifting the fields that follow.
    for (int i = 0; i <= 2; ++i) {
        f.writeSingle(Eff_(i));
        f.writeSingle(Ene_(i));
    }
    f.writeSingle(Utnytj);
    f.writeSingle(Utnytj);
    f.writeSingle(a);
    f.writeSingle(Area);
    f.writeInteger(AreaC);
    f.writeInteger(DimMode);
    f.writeInteger(DimType);
    f.writeSingle(Fi);
    f.writeSingle(gm);
    f.writeSingle(Lägenh);
    f.writeInteger(Lägenhc);
    f.writeSingle(Normfl);
    f.writeInteger(Normflc);
    f.writeSingle(Normflper);
    f.writeSingle(Qm);
    f.writeInteger(QtvvPowc);
    f.writeSingle(racp);
    f.writeSingle(sannofl);
    f.writeInteger(sannoflc);
    f.writeSingle(YtaPerlagenh);
    f.writeSingle(TempKallvatten);
    f.writeSingle(TempVarmvatten);
    f.writeSingle(SecV3);
    f.writeInteger(sorv);
    f.writeInteger(Tvvenergic);
    f.writeInteger(QVV_Type);
    f.writeSingle(Utnytj);
    f.writeInteger(Utnytjc);
    // Written as a file of version v holds the section, so that it reads back in step.
    if (v >= 200201)
        f.writeSingle(ford);
    if (v >= 200999) {
        f.writeSingle(POwer);
        f.writeSingle(Temp1);
        f.writeSingle(Temp2);
        f.writeSingle(Volume);
        f.writeString(Name);
    }
}

void QVV_Class::GetFromFile(BinaryFile& f, double v)
{
    // NormflperC, QtvvPowTotc, PowerTot and the monthly profiles are not read here and keep what
    // the object held before the load.
    for (int i = 0; i <= 2; ++i) {
        Eff_(i) = f.readSingle();
        Ene_(i) = f.readSingle();
    }
    // These two reads must stay even though the later read of Utnytj replaces their value, because
    // they move the file past two stored fields.
    Utnytj = f.readSingle();
    Utnytj = f.readSingle();
    a = f.readSingle();
    Area = f.readSingle();
    AreaC = f.readInteger();
    DimMode = f.readInteger();
    DimType = f.readInteger();
    Fi = f.readSingle();
    gm = f.readSingle();
    Lägenh = f.readSingle();
    Lägenhc = f.readInteger();
    Normfl = f.readSingle();
    Normflc = f.readInteger();
    Normflper = f.readSingle();
    Qm = f.readSingle();
    QtvvPowc = f.readInteger();
    racp = f.readSingle();
    sannofl = f.readSingle();
    sannoflc = f.readInteger();
    YtaPerlagenh = f.readSingle();
    TempKallvatten = f.readSingle();
    TempVarmvatten = f.readSingle();
    SecV3 = f.readSingle();
    sorv = f.readInteger();
    Tvvenergic = f.readInteger();
    QVV_Type = f.readInteger();
    Utnytj = f.readSingle();
    Utnytjc = f.readInteger();
    if (v >= 200201)
        ford = f.readSingle();
    else
        ford = 41.67f;
    // A section of version 200500, for example, holds ford but none of these five, so they are
    // reset here rather than left over from an earlier load.
    if (v >= 200999) {
        POwer = f.readSingle();
        Temp1 = f.readSingle();
        Temp2 = f.readSingle();
        Volume = f.readSingle();
        Name = f.readString();
    } else {
        POwer = Temp1 = Temp2 = Volume = 0;
        Name = QStringLiteral("Hotwater");
    }
    if (v >= 201650) {
        TempKallvatten_v = f.readSingle();
        TempKallvatten_s = f.readSingle();
    } else {
        // With a single cold-water temperature in the section, both variants take it. This relies
        // on TempKallvatten having been read above.
        TempKallvatten_v = TempKallvatten;
        TempKallvatten_s = TempKallvatten;
    }
}

}  // namespace kr7
