/*
 * Assembles a proposed variable name piece by piece from a catalogue entry and the editor's
 * choices. The category and group come first, then the entry's name, then suffixes chosen by the
 * entry's value kind. The short style returns before the catalogue is touched, and identity texts
 * stop before the suffixes.
 */
#include "output/reportgen/report_names.h"

#include "output/reportgen/data_container.h"

namespace kr7 {

namespace {

// An index outside the list gives an empty text, so an unexpected choice drops its suffix instead
// of reading past the words.
QString pick(int value, std::initializer_list<const char*> words)
{
    if (value < 0 || value >= static_cast<int>(words.size()))
        return {};
    return QString::fromLatin1(*(words.begin() + value));
}

}  // namespace

QString CreateName(DataContainer& dc, int style, int n, const QString& statusCode, const NameChoices& c)
{
    const bool complete = style == static_cast<int>(NameStyle::Complete);
    if (style == static_cast<int>(NameStyle::Short))
        return QStringLiteral("KR7_") + QString::number(n) + QLatin1Char('_') + statusCode;
    if (style != static_cast<int>(NameStyle::Long) && !complete)
        return {};
    const int t1 = dc.DefType(n, 1);
    const int t2 = dc.DefType(n, 2);
    QString name = QStringLiteral("KR7_");
    const QString category = dc.DefType1Name(t1);
    name += complete ? category + QLatin1Char('_') : category.left(1);
    // A category without groups adds nothing here: entry 100 becomes KR7_EEnergy price heat.
    if (dc.DefType2Nr() > 0) {
        const QString group = dc.DefType2Name(t2);
        name += complete ? group + QLatin1Char('_') : group.left(1);
    }
    name += dc.Name(n);
    if (t1 == 1 && t2 == 1)
        return name;  // project identity texts carry no suffix
    const int kind = dc.ActValue(n);
    // Direction is tested before the kind, since ChosenTimepart then counts facades: 1 means _East
    // here but _Night for kind 3. Other kinds get no suffix.
    if (c.direction) {
        name += pick(c.ChosenTimepart, {"_South", "_East", "_West", "_North", "_Sum", "_Average"});
    } else if (kind == 3) {
        name += complete ? pick(c.ChosenTimepart, {"_Day", "_Night", "_Max", "_Sum"})
                         : pick(c.ChosenTimepart, {"_D", "_N", "_M", "_T"});
        name += complete ? pick(c.ChosenPerSqM, {"_/M2", "_Building"}) : pick(c.ChosenPerSqM, {"M2", "Build"});
        name += complete ? pick(c.ChosenPowerType, {"_Power", "_Energy", "_Flow", "_Cost"})
                         : pick(c.ChosenPowerType, {"Pow", "Eng", "Flow", "Cost"});
    } else if (kind == 2) {
        name += complete ? pick(c.ChosenPerSqM, {"_/M2", "_Building"}) : pick(c.ChosenPerSqM, {"_M2", "_Build"});
    }
    return name;
}

}  // namespace kr7
