/*
 * Sets one number in a project by its textual name. Each call builds a table that pairs names with
 * setters bound to the fields of the given project, then compares normalised names from the front
 * and runs the first setter that matches. The table holds references into the project, so it must
 * not outlive it; here it lasts only for the one search.
 */
#include "project/file/project_variables.h"

#include "model/project/project_model.h"

#include <functional>
#include <vector>

namespace kr7 {

namespace {

// A name as the dump writes it, without blanks and in one case, so "Kr_Wall(0, 1) " and "kr_wall(0,1)"
// meet.
QString key(const QString& name)
{
    // Applied to the wanted name and to the table's names alike, so the spelling in the table may
    // keep its capitals and blanks. Only the space character is dropped; a tab would still prevent
    // a match.
    QString k = name.toLower();
    k.remove(QLatin1Char(' '));
    return k;
}

struct Variable {
    QString name;
    std::function<void(double)> set;
};

std::vector<Variable> variables(ProjectModel& m)
{
    std::vector<Variable> v;
    auto& b = m.building;
    auto& h = m.hvac;
    // Capturing x by reference binds the setter to the project's own field, which is why the
    // helper takes a float& and the accessors must yield the stored element. The double is rounded
    // to float precision on writing.
    auto single = [&v](const QString& name, float& x) { v.push_back({name, [&x](double d) { x = float(d); }}); };
    auto integer = [&v](const QString& name, std::int16_t& x) {
        // The conversion drops the fraction, so 2.9 is stored as 2.
        v.push_back({name, [&x](double d) { x = std::int16_t(d); }});
    };
    for (int kind = 0; kind <= 3; ++kind)
        for (int f = 0; f <= 3; ++f) {
            // The first index in the name is f and the second is kind, the same order as in the
            // accessor: f = 2, kind = 0 gives "Kr_Wall(2, 0)".
            single(QStringLiteral("Kr_Wall(%1, %2)").arg(f).arg(kind), b.Kr_Wall(f, kind));
            single(QStringLiteral("Kr_Window(%1, %2)").arg(f).arg(kind), b.Kr_Window(f, kind));
        }
    for (int i = 0; i <= 8; ++i)
        single(QStringLiteral("Kr_Roof(%1)").arg(i), b.Kr_Roof(i));
    single(QStringLiteral("Lv_InternalShade"), b.Lv_InternalShade);
    single(QStringLiteral("Kv_MarkReflektion"), m.kr.Kv_MarkReflektion);
    for (int i = 0; i <= 4; ++i) {
        single(QStringLiteral("Kr_Base(%1)").arg(i), b.Kr_Base(i));
        single(QStringLiteral("Kr_Floor(%1)").arg(i), b.Kr_Floor(i));
    }
    single(QStringLiteral("Kr_Totalyta"), b.Kr_Totalyta);
    single(QStringLiteral("Kr_VOLYM"), b.Kr_VOLYM);
    single(QStringLiteral("Kr_Leaking"), b.Kr_Leaking);
    single(QStringLiteral("Kr_Leakfakt"), b.Kr_Leakfakt);
    single(QStringLiteral("Lv_MaxStoreEffekt"), b.Lv_MaxStoreEffekt);
    for (int p = 1; p <= 2; ++p) {
        // USERDAY_I is literal text in the name, while the field is always taken at index 1; a
        // name with a digit in that place, such as "(1,2)", finds nothing.
        single(QStringLiteral("Lv_MinTillatenTemp(USERDAY_I,%1)").arg(p), h.Lv_MinTillatenTemp(1, p));
        single(QStringLiteral("Lv_MaxTillatenTemp(USERDAY_I,%1)").arg(p), h.Lv_MaxTillatenTemp(1, p));
        single(QStringLiteral("Kr_HygienFlow(USERDAY_I,%1)").arg(p), h.Kr_HygienFlow(1, p));
    }
    integer(QStringLiteral("Kr_Systemval(USERDAY_I)"), h.Kr_Systemval(1));
    single(QStringLiteral("Kr_Verkningsgrad(USERDAY_I)"), h.Kr_Verkningsgrad(1));
    single(QStringLiteral("Kr_SupplyAirTemp_low(USERDAY_I)"), h.Kr_SupplyAirTemp_low(1));
    single(QStringLiteral("Kr_SupplyAirTemp_high(USERDAY_I)"), h.Kr_SupplyAirTemp_high(1));
    single(QStringLiteral("Kr_SupplyAirFlow_Max(USERDAY_I)"), h.Kr_SupplyAirFlow_Max(1));
    single(QStringLiteral("Kr_SupplyAirFlow_Dim(USERDAY_I)"), h.Kr_SupplyAirFlow_Dim(1));
    single(QStringLiteral("Kr_Fantal(USERDAY_I)"), h.Kr_Fantal(1));
    single(QStringLiteral("Kr_CoolFactor(USERDAY_I)"), h.Kr_CoolFactor(1));
    single(QStringLiteral("Kr_FreeCoolTemp(USERDAY_I)"), h.Kr_FreeCoolTemp(1));
    single(QStringLiteral("Kr_SFP_Exponent(USERDAY_I)"), h.Kr_SFP_Exponent(1));
    single(QStringLiteral("Kr_CoolPowerLimit(USERDAY_I)"), h.Kr_CoolPowerLimit(1));
    single(QStringLiteral("Fönsteröppningar.TempHigh"), m.Fönsteröppningar.TempHigh);
    single(QStringLiteral("AktivNattKyla.MaxTempUte"), m.AktivNattKyla.MaxTempUte);
    single(QStringLiteral("HotWater.HeatBalance"), m.HotWater.HeatBalance);
    single(QStringLiteral("QVV.ford"), m.QVV.ford);
    integer(QStringLiteral("USERDAY"), m.kr.USERDAY);
    integer(QStringLiteral("HVACDAY"), m.kr.HVACDAY);
    return v;
}

}  // namespace

bool SetProjectVariable(ProjectModel& project, const QString& name, double value)
{
    const QString wanted = key(name);
    for (const Variable& var : variables(project))
        if (key(var.name) == wanted) {
            var.set(value);
            return true;
        }
    // No setter has run at this point, so the project is unchanged.
    return false;
}

}  // namespace kr7
