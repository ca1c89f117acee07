#include "model/totalanalysis/total_analys_atgard.h"

#include "core/base/errors.h"
#include "core/numbers/num_value.h"
#include "model/totalanalysis/value_filer.h"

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

double TotalAnalysÅtgärdClass::NumValueH(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(text);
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

}  // namespace kr7
