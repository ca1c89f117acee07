#include "model/totalanalysis/total_analys_atgard.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "model/totalanalysis/total_analys.h"
#include "model/totalanalysis/value_filer.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// The record's one field that carries nothing: always 5 in a written record, ignored when read.
constexpr std::int16_t ReservedField = 5;

}  // namespace

QString TotalAnalysÅtgärdClass::Data(int i)
{
    if (i < 1)
        throw SubscriptError(QStringLiteral("Data(%1)").arg(i));
    if (i > dataAntal_) {
        data_.redimPreserve({1, i});
        for (int k = dataAntal_ + 1; k <= i; ++k)
            data_(k) = QStringLiteral("0");
        dataAntal_ = static_cast<std::int16_t>(i);
    }
    return data_(i);
}

void TotalAnalysÅtgärdClass::setData(int i, const QString& text)
{
    if (i < 1)
        throw SubscriptError(QStringLiteral("Data(%1)").arg(i));
    if (i > dataAntal_) {
        data_.redimPreserve({1, i});
        for (int k = dataAntal_ + 1; k < i; ++k)
            data_(k) = QStringLiteral("0");
        dataAntal_ = static_cast<std::int16_t>(i);
    }
    data_(i) = text;
}

QString TotalAnalysÅtgärdClass::DataText(int i) const
{
    if (i < 1)
        throw SubscriptError(QStringLiteral("Data(%1)").arg(i));
    return i > dataAntal_ ? QStringLiteral("0") : data_(i);
}

float TotalAnalysÅtgärdClass::DataSgn(int i)
{
    if (i > dataAntal_)
        return 0.0f;
    return static_cast<float>(NumValueH(Data(i)));
}

QString TotalAnalysÅtgärdClass::Help(int i)
{
    if (i < 0)
        throw SubscriptError(QStringLiteral("Help(%1)").arg(i));
    if (i >= helpAntal_ && i > help_.ubound())
        help_.redimPreserve({0, i});
    return help_(i);
}

void TotalAnalysÅtgärdClass::setHelp(int i, const QString& text)
{
    if (i < 0)
        throw SubscriptError(QStringLiteral("Help(%1)").arg(i));
    if (i > helpAntal_) {
        if (i + 1 > help_.ubound())
            help_.redimPreserve({0, i + 1});
        helpAntal_ = static_cast<std::int16_t>(i);
    }
    help_(i) = text;
}

double TotalAnalysÅtgärdClass::NumValueShown(const QString& value)
{
    try {
        const double v = NumValueH(value);
        // The analysis holds a value as a Single: one beyond it would be an infinity there.
        return std::fabs(v) <= std::numeric_limits<float>::max() ? v : 0.0;
    } catch (const OverflowError&) {
        return 0.0;
    }
}

double TotalAnalysÅtgärdClass::NumValueH(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(text);
}

std::optional<float> TotalAnalysÅtgärdClass::Converted(const QString& value, const QLocale& locale)
{
    const QString text = value.trimmed();
    if (const std::optional<double> v = WholeNumber(text); v && std::fabs(*v) <= std::numeric_limits<float>::max())
        return static_cast<float>(*v);
    bool ok = false;
    float v = locale.toFloat(text, &ok);
    if (!ok)
        v = QLocale::c().toFloat(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

int TotalAnalysÅtgärdClass::AntalDetaljer() const
{
    return typ == SolarCollectorType ? 9 : (typ == SolarCellType ? 6 : 0);
}

QString TotalAnalysÅtgärdClass::DetaljNamn(int i) const
{
    static const char* const names[10] = {nullptr,
                                          "Väderstreck (söder=0,Väster=180 öster=-180)",
                                          "Höjdvinkel (mot horisonten=90,rakt upp=0)",
                                          "Lägsta utetemperatur för drift",
                                          "Optisk verkningsgrad för diffus solstrålning",
                                          "Optisk verkningsgrad för direkt solstrålning",
                                          "Horisontavskärmning",
                                          "Mediatemperatur",
                                          "Effektivt u-Värde",
                                          "Termik massa i utedel"};
    if (typ == SolarCollectorType || typ == SolarCellType) {
        if (i >= 1 && i <= AntalDetaljer())
            return QString::fromUtf8(names[i]);
        return (typ == SolarCollectorType ? QStringLiteral("Solfångardetalj ") : QStringLiteral("Solcellsdetalj ")) +
               QString::number(i);
    }
    return QStringLiteral("Detalj %1 för typ %2").arg(i).arg(typ);
}

QString TotalAnalysÅtgärdClass::DetaljSort(int i) const
{
    if (typ != SolarCollectorType && typ != SolarCellType)
        return QStringLiteral("sort %1 för typ %2").arg(i).arg(typ);
    switch (i) {
    case 1:
    case 2:
        return QStringLiteral("grader");
    case 3:
        return QStringLiteral("°C");
    case 4:
    case 5:
        return QStringLiteral("(0 till 1)");
    case 6:
        return QString();
    case 7:
        return typ == SolarCollectorType ? QStringLiteral("°C") : QString();
    case 8:
        return typ == SolarCollectorType ? QStringLiteral("W/°C.m²") : QString();
    case 9:
        return typ == SolarCollectorType ? QStringLiteral("Wh/°C") : QString();
    default:
        return QStringLiteral("sort %1").arg(i);
    }
}

void TotalAnalysÅtgärdClass::SetStandardDetalj()
{
    Detalj.fill(0.0f);
    DetaljText.fill(QString());
    if (typ != SolarCollectorType && typ != SolarCellType)
        return;
    const bool collector = typ == SolarCollectorType;
    Detalj(1) = 0;
    Detalj(2) = 45;
    Detalj(3) = collector ? -20.0f : -99.0f;
    Detalj(4) = collector ? 0.8f : 0.1f;
    Detalj(5) = collector ? 0.8f : 0.1f;
    DetaljText(6) = QStringLiteral("ingen");
    if (collector) {
        Detalj(7) = 50;
        Detalj(8) = 3;
        Detalj(9) = 0;
    }
}

void TotalAnalysÅtgärdClass::CopyOf(const TotalAnalysÅtgärdClass& s, int roomTypes)
{
    Parent = s.Parent;
    nr = s.nr;
    Namn = s.Namn;
    Datum = s.Datum;
    typ = s.typ;
    UnderTyp = s.UnderTyp;
    Version = s.Version;
    SkallGrupp = s.SkallGrupp;
    KombinationsIndex = s.KombinationsIndex;
    EjKombinationsIndex = s.EjKombinationsIndex;
    fasad = s.fasad;
    kostnad = s.kostnad;
    KostnadSort = s.KostnadSort;
    dataAntal_ = s.dataAntal_;
    if (dataAntal_ > 0) {
        data_.redimPreserve({1, dataAntal_});
        for (int i = 1; i <= dataAntal_; ++i)
            data_(i) = s.data_(i);
    }
    Brukstid = s.Brukstid;
    Prioritet = s.Prioritet;
    Färg = s.Färg;
    ROOF = s.ROOF;
    Ground = s.Ground;
    Beskrivning = s.Beskrivning;
    ZonVal = s.ZonVal;
    for (int i = 1; i <= roomTypes && i <= 255; ++i)
        RumVal(i) = s.RumVal(i);
    EfterAnnanÅtgärd = s.EfterAnnanÅtgärd;
    helpAntal_ = s.helpAntal_;
    if (help_.ubound() < helpAntal_)
        help_.redimPreserve({0, helpAntal_});
    for (int i = 0; i <= helpAntal_; ++i)
        help_(i) = i <= s.help_.ubound() ? s.help_(i) : QString();
    Detalj = s.Detalj;
    DetaljText = s.DetaljText;
    UseHorisont = s.UseHorisont;
    UseHorisontFile = s.UseHorisontFile;
    WorkDayAction = s.WorkDayAction;
    WeekEndAction = s.WeekEndAction;
    PartOfRoom = s.PartOfRoom;
    PartOfBatch = s.PartOfBatch;
    DriftKostnad = s.DriftKostnad;
    DriftKostnadSort = s.DriftKostnadSort;
    DriftKostnadSortAntal = s.DriftKostnadSortAntal;
    Detajed_indata = s.Detajed_indata;
    Detajed_indata_enabled = s.Detajed_indata_enabled;
    OrdningsPlats = s.OrdningsPlats;
}

void TotalAnalysÅtgärdClass::FileHandler(int direction, BinaryFile& file)
{
    const ValueFiler f{file, direction == 1};
    f(GlobalString);
    f(nr);
    f(Namn);
    f.date(Datum);
    f(typ);
    f(UnderTyp);
    f(Version);
    for (int i = 0; i <= 4; ++i)
        f(fasad(i));
    f(ROOF);
    f(Ground);
    f(Beskrivning);
    f(EfterAnnanÅtgärd);
    f(kostnad);
    f(KostnadSort);
    f(KostnadSortAntal);
    f(Brukstid);
    f(Prioritet);
    f(Färg);
    f(Andel);
    f(SkallGrupp);
    f(KombinationsIndex);
    f(EjKombinationsIndex);
    f(UseHorisont);
    f(UseHorisontFile);
    f(WorkDayAction);
    f(WeekEndAction);
    f(PartOfRoom);
    f(PartOfBatch);
    f(ÅtgärdadArea);
    f(ÅtgärdadAreaLock);
    std::int16_t reserved = ReservedField;
    f(reserved);
    f(dataAntal_);
    if (dataAntal_ > 0) {
        if (f.reading)
            data_.redim({1, dataAntal_});
        else if (data_.ubound() != dataAntal_)
            data_.redimPreserve({1, dataAntal_});
        for (int i = 1; i <= dataAntal_; ++i)
            f(data_(i));
    }
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 7; ++j)
            f(ZonVal(i, j));
    for (int i = 1; i <= 255; ++i)
        f(RumVal(i));
    f(helpAntal_);
    if (helpAntal_ > 0) {
        if (f.reading)
            help_.redim({0, helpAntal_});
        else if (help_.ubound() != helpAntal_)
            help_.redimPreserve({0, helpAntal_});
        for (int i = 0; i <= helpAntal_; ++i)
            f(help_(i));
    }
    for (int i = 0; i <= 25; ++i) {
        f(Detalj(i));
        f(DetaljText(i));
    }
    f(DayAction);
    f(NightAction);
    f(DriftKostnad);
    f(DriftKostnadSort);
    f(DriftKostnadSortAntal);
    f(Detajed_indata);
    f(Detajed_indata_enabled);
    f(OrdningsPlats);
}

QString TotalAnalysÅtgärdClass::NamnCmx() const
{
    if (Parent && Parent->Combine != 0 && KombinationsIndex != 0)
        return Parent->Gruppnamn(2, KombinationsIndex);
    return Namn;
}

QString TotalAnalysÅtgärdClass::NamnCmx(const Texts& texts) const
{
    if (Parent && Parent->Combine != 0 && KombinationsIndex != 0)
        return ShownGruppnamn(texts, Parent->Gruppnamn(2, KombinationsIndex), 2, KombinationsIndex);
    return Namn;
}

}  // namespace kr7
