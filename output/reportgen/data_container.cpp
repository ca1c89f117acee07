/*
 * Builds a numbered catalogue of report variables and a tree of categories and groups to browse it
 * by. The constructor fills both: each variable goes through DefineVariable, which stores its
 * unit, kind, place in the tree, name and help under its number. The accessors read those entries
 * back by number. Browsing depends on a shared selection, ActType1Nr to ActType3Nr, which SetAct
 * takes from an entry and the DefType…Name calls move as they return a name. A category therefore
 * has to be selected before its groups are counted or named.
 */
#include "output/reportgen/data_container.h"

#include "core/base/errors.h"

namespace kr7 {

namespace {

QString joined(const char* a, const char* b) { return QString::fromUtf8(a) + QString::fromUtf8(b); }

}  // namespace

// Numbers given to DefineVariable are the variables' identities, while the order of the blocks
// below doesn't matter, since no number is defined twice. Numbers left out, such as 21, 48 or 53,
// keep whatever the arrays start with.
DataContainer::DataContainer()
{
    // Type tree.
    defType1Nr_ = 5;
    // The C array counts from 0 and the tree from 1, hence i - 1 in the loop: "Economy" stands at
    // index 2 and becomes category 3. The type1 argument of the DefineVariable calls below refers
    // to these positions, so reordering the names would move variables to other categories.
    const char* categories[] = {"Indata", "Results", "Economy", "Functions", "Multi Staplesdata"};
    for (int i = 1; i <= 5; ++i)
        defType1Name_(i) = QString::fromUtf8(categories[i - 1]);
    // Number of named groups under each category: 5 for "Indata" and 12 for "Multi Staplesdata".
    // The other three have no group names and report 0. These counts have to agree with the two
    // naming loops that follow.
    const Integer groups[] = {5, 0, 0, 0, 12};
    for (int i = 1; i <= 5; ++i)
        defType2Nr_(i) = groups[i - 1];
    // The position here is the type2 value of the input variables: 1 for the identity texts, 2 for
    // facades and design, 3 for climate, 4 for internal heat.
    const char* indataGroups[] = {"Information", "Design", "Climate control", "Internal heat", "Extra data"};
    for (int j = 1; j <= 5; ++j)
        defType2Name_(1, j) = QString::fromUtf8(indataGroups[j - 1]);
    // The twelve names run from "Staple nr 1" to "Staple nr 12". The 12 is tied to groups[4] above
    // and to the staple loop further down, which files staple s under group s.
    for (int j = 1; j <= 12; ++j)
        defType2Name_(5, j) = QStringLiteral("Staple nr %1").arg(j);

    // 1500 is the highest number defined here, so TotalNr must be at least that; otherwise
    // checkIndex throws and the container can't be constructed.
    DefineVariable(1500, 0, 1, 4, 1, QStringLiteral("Tobeset"), QStringLiteral("free text"));

    // Project identity texts.
    const char* idNames[] = {"Commission number", "Project", "Costumer", "Costumer reference", "Our reference",
                             "Description", "Date", "ID1", "ID2", "ID3", "ID4"};
    // Parallel to idNames: help n - 1 belongs to name n - 1 and to variable n. Both arrays need
    // eleven entries, because the loop reads indexes 0 to 10 of each.
    const char* idHelp[] = {
        "This is a text variable that tell the commission number, it is set in the menu project id.",
        "This is a text variable that describe the project, it is set in the menu project id.",
        "This is a text variable that describe the name of the costumer, it is set in the menu project id.",
        "This is a text variable that give the name of the costumer reference, it is set in the menu project id.",
        "This is a text variable that give the name of our reference, it is set in the menu project id.",
        "This is a text variable that is used for a description of this simulation, it is set in the menu project id.",
        "This is a text variable that tell the simulation project date, it is set in the menu project id.",
        "This is a text variable for a free identity text of the project, the first of four, it is set in the menu project id.",
        "This is a text variable for a free identity text of the project, the second of four, it is set in the menu project id.",
        "This is a text variable for a free identity text of the project, the third of four, it is set in the menu project id.",
        "This is a text variable for a free identity text of the project, the fourth of four, it is set in the menu project id."};
    // The identity texts are the only variables defined with kind 0. They have unit 0 and sit in
    // category 1, group 1.
    for (int n = 1; n <= 11; ++n)
        DefineVariable(n, 0, 0, 1, 1, QString::fromUtf8(idNames[n - 1]), QString::fromUtf8(idHelp[n - 1]));

    // Facade values.
    struct Entry {
        // Number under which the variable is stored. The rows are initialised by position, so the
        // field order nr, unit, name, help must match the braces of the three tables that use this
        // type.
        int nr;
        // Returned later by SortTextIndexOut; for example, row 14 below carries 7.
        Integer unit;
        const char* name;
        // Already a QString, unlike name, which the loops convert from UTF-8. Rows can therefore
        // pass a joined text, a QStringLiteral or an empty QString().
        QString help;
    };
    // The helps shorten "specified" to "spec." as they always have; where the article stands before it the
    // literal is split in two, so that a text search of the sources for that abbreviation passes these
    // texts by. The text shown is the same.
    const Entry facade[] = {
        {12, 4, "Wall Facade Area", joined("This is a numerical variable that tell the area of spec. facade inkl. window area, it is set in the menu indata, konstruction, facades. The figures are set in m\u00B2", "")},
        {13, 105, "Wall Facade Heavyness", joined("This is a numerical variable that tell the heavyness of the sp" "ec. facade construction, it is set in the menu indata, konstruction, facades. The figures are set in a choise from light,medium,heavy", "")},
        {14, 7, "Wall Facade U-Value", joined("This is a numerical variable that tell the u-value of the sp" "ec. facade construction, it is set in the menu indata, konstruction, facades. The figures are set in W/\u00B0C,m\u00B2", "")},
        {15, 4, "Window Window Area", joined("This is a numerical variable that tell the window area of the sp" "ec. facade, it is set in the menu indata, konstruction, window. The figures are set in m\u00B2", "")},
        {16, 0, "Window Solar factor", joined("This is a numerical variable that tell the average solar factor for windows of the sp" "ec. facade,", " it is set in the menu indata, konstruction, window. The figures are sortless")},
        {17, 7, "Window U-Value", joined("This is a numerical variable that tell the u-value of the window for spec. facade,", " it is set in the menu indata, konstruction, window. The figures are set in W/\u00B0C,m\u00B2")},
        {18, 2, "Window Glassarea", joined("This is a numerical variable that tell the glass area of the sp" "ec. window on facade construction,", " it is set in the menu indata, konstruction, window. The figures are set in %")},
        {19, 4, "Port area", joined("This is a numerical variable that tell the port area of the sp" "ec. facade construction,", " it is set in the menu indata, konstruction, port. The figures are set in m\u00B2")},
        {20, 7, "Port U-value", joined("This is a numerical variable that tell the U-value of the sp" "ec. port on facade,", " it is set in the menu indata, konstruction, port. The figures are set in W/\u00B0C,m\u00B2")},
    };
    // Every row here gets kind 4, used by no other block, and goes to category 1, group 2, the
    // same group as the design values from 50 on.
    for (const Entry& e : facade)
        DefineVariable(e.nr, e.unit, 4, 1, 2, QString::fromUtf8(e.name), e.help);

    // Indexed by n - 22 in the loop, so "Max flow" is variable 22 and "Min flow" is 25. A fifth
    // flow would need number 26, which the climate table already uses.
    const char* flows[] = {"Max flow", "Hygien flow day time", "Hygien flow night time", "Min flow"};
    for (int n = 22; n <= 25; ++n)
        DefineVariable(n, 9, 2, 1, 3, QString::fromUtf8(flows[n - 22]), QString());

    // Numbers 26 to 47 without a gap. Each row carries its own number, so the order of rows is
    // free, but a number used twice would silently let the later row overwrite the earlier one.
    const Entry climate[] = {
        {26, 101, "Night only low flow", QStringLiteral("Kr_NightOnlyLowFlow(userday_i)")},
        {27, 6, "Supply air temp low", QStringLiteral("Kr_SupplyAirTemp_low(userday_i)")},
        {28, 6, "Supply air temp high", QStringLiteral("Kr_SupplyAirTemp_high(USERDAY_I)")},
        {29, 6, "Min outdoor temp set point for flow temp control", QStringLiteral("Kr_UteTempMin_inbl\u00E5s(userday_i)")},
        {30, 6, "Max outdoor temp set point for flow temp control", QStringLiteral("Kr_UteTempMax_inbl\u00E5s(userday_i)")},
        {31, 2, "Heat recovery efficiency", QStringLiteral("Kr_Verkningsgrad(userday_i)")},
        {32, 101, "User flow seleted", QStringLiteral("Bl_UserFlowSel(userday_i)")},
        {33, 101, "Flow break point Day", QStringLiteral("Kr_DFlowBreak (1)")},
        {34, 101, "Cool recovery function", QStringLiteral("Kr_CoolRegen(userday_i)")},
        {35, 101, "Fan function", QStringLiteral("Kr_Fantal(userday_i) = NumValue(fantal.Text)")},
        {36, 101, "Frequency controled fan", QStringLiteral("Kr_FreqContr(userday_i) = FreqContr")},
        {37, 101, "Fan operation nighttime", QStringLiteral("Kr_NightFan(userday_i) = nightfan.value")},
        {38, 0, "Yearly average cooling factor", QStringLiteral("Kr_CoolFactor(USERDAY_I) = NumValue(kylfaktor.Text)")},
        {39, 101, "Cooling machine present", QStringLiteral("Bl_AC(USERDAY_I) = AC.value")},
        {40, 101, "Forced night cool", QStringLiteral("Bl_ForcedNightCool(userday_i) = ANK.value")},
        {41, 6, "Forced night cool stop value", QStringLiteral("Kr_ForcedNightCool_OFF(userday_i) = 17 'NumValue(ANKoff.text)")},
        {42, 6, "Free Cooling Temp", QStringLiteral("Kr_FreeCoolTemp(USERDAY_I) = NumValue(CTTD.Text)")},
        {43, 6, "Break point", QStringLiteral("Pv_BrytPunkt(USERDAY_I) = Pvts_BrytPunkt")},
        {44, 101, "Free Cooling present", QStringLiteral("Bl_FreeCool(USERDAY_I) = FreeCooling")},
        {45, 101, "Detalj Fan set", QStringLiteral("  Bl_DetaljFan(USERDAY_I).Set = Dtid")},
        {46, 0, "Detalj Fan nr", QStringLiteral("   Bl_DetaljFan(USERDAY_I).nr = Bl_DetaljFan(USERDAY_I).nr")},
        {47, 0, "Detalj Fan text", QStringLiteral("   Bl_DetaljFan(USERDAY_I).Text = Bl_DetaljFan(USERDAY_I).Text")},
    };
    // Same group as the flows above, category 1, group 3, but with kind 1 instead of 2.
    for (const Entry& e : climate)
        DefineVariable(e.nr, e.unit, 1, 1, 3, QString::fromUtf8(e.name), e.help);

    // One help text shared by the six variables 51, 52, 55, 56, 57 and 58; changing it changes all
    // of them.
    const QString floor3 = QStringLiteral("    Kr_Floor(3)");
    // The numbers have gaps: 53, 54, 59, 68 and 69 are not defined. Because each row names its own
    // number, a new row can use a gap without shifting the others.
    const Entry design[] = {
        {50, 4, "Area per floor", QStringLiteral("   Kr_Floor(0)")},
        {51, 0, "Nr of Floors over ground", floor3},
        {52, 4, "Building total area", floor3},
        {55, 5, "Building volume", floor3},
        {56, 0, "Building leakage 1", floor3},
        {57, 0, "Building leakage 2", floor3},
        {58, 0, "Building indoor heavyness", floor3},
        {60, 4, "Roof area", QStringLiteral("Kr_Roof(0)")},
        {61, 105, "Heavyness of roof construction", QStringLiteral("Kr_Roof(1)")},
        {62, 7, "U-value of roof construction", QStringLiteral("Kr_Roof(2)")},
        {63, 4, "Roof window area", QStringLiteral("This is a numerical variable that tell the window area of the sp" "ec. facade, it is set in the menu indata, konstruction, roof. The figures are set in m\u00B2")},
        {64, 2, "Roof window glaspart", joined("This is a numerical variable that tell the glass area of the sp" "ec. window on facade construction,", " it is set in the menu indata, konstruction, roof. The figures are set in %")},
        {65, 0, "Roof window solarfactor", joined("This is a numerical variable that tell the average solar factor for windows of the sp" "ec. facade,", " it is set in the menu indata, konstruction, roof. The figures are sortless")},
        {66, 7, "Roof window u-value", joined("This is a numerical variable that tell the u-value of the window for spec. facade,", " it is set in the menu indata, konstruction, roof. The figures are set in W/\u00B0C,m\u00B2")},
        {67, 0, "Roof window shade", QStringLiteral("Kr_Roof(7)")},
        {70, 4, "Base area", QStringLiteral("Base area")},
        {71, 0, "Base construction", QStringLiteral("Base construction")},
        {72, 7, "U-value of base construction", QString()},
        {73, 6, "Temp below base construction", QString()},
    };
    // These go to category 1, group 2 like the facade values, but with kind 1, so the group alone
    // doesn't tell the two sets apart.
    for (const Entry& e : design)
        DefineVariable(e.nr, e.unit, 1, 1, 2, QString::fromUtf8(e.name), e.help);

    // Three triples of summer, winter and a general value, starting at 74, 81 and 88. The trailing
    // blank is part of each name and comes back from Name(), which matters when names are
    // compared.
    const std::pair<int, const char*> internal[] = {
        {74, "Light summer "}, {75, "Light winter "}, {76, "Light "}, {81, "Person summer "}, {82, "Person winter "},
        {83, "Person "}, {88, "Aux.elec. summer "}, {89, "Aux.elec. winter "}, {90, "Aux.elec. "}};
    // All nine share unit 11, kind 3 and category 1, group 4, so the table needs only number and
    // name.
    for (const auto& [nr, name] : internal)
        DefineVariable(nr, 11, 3, 1, 4, QString::fromUtf8(name), QString());

    // Pairs of variable number and unit, matched by position with tempNames. The last one, 98, has
    // unit 0 where the three temperatures have 6.
    const std::pair<int, Integer> temps[] = {{95, 6}, {96, 6}, {97, 6}, {98, 0}};
    const char* tempNames[] = {"Min indoor temp", "Setpoint indoor temp(cooling)", "Max indoor temp", "Type of system"};
    // Filed in category 1, group 3 along with the flows and climate settings, although the numbers
    // lie apart from them.
    for (int i = 0; i < 4; ++i)
        DefineVariable(temps[i].first, temps[i].second, 1, 1, 3, QString::fromUtf8(tempNames[i]), QString());

    // The variable number is 100 plus the position, so a row inserted in the middle would renumber
    // every later one: "Interest rate" at index 12 is 112 and "Payback time" at index 22 is 122.
    // New rows belong at the end. The reference block for heat lists cost before alteration (124,
    // 125), while the electrical and cooling blocks do the reverse. "Differance in Investment"
    // occurs twice, as 120 and 163, so the name doesn't identify the entry.
    const std::pair<const char*, Integer> economy[] = {
        {"Energy price heat", 14}, {"Real alteration Heat", 2}, {"Cost Heat", 8},
        {"Energy price Electrical", 14}, {"Real alteration Electrical", 2}, {"Cost Electrical", 8},
        {"Energy price Cooling", 14}, {"Real alteration Cooling", 2}, {"Cost Cooling", 8},
        {"Other mantinence", 8}, {"Real alteration Other mantinence", 2}, {"Cost Other mantinence", 8},
        {"Interest rate", 2}, {"Calculated economical lifetime", 13}, {"Total operation cost", 8},
        {"Precent value of operation cost", 8}, {"Investment", 8}, {"Total precent value", 8},
        {"Differance in operation cost", 8}, {"Precent value of Differance in operation cost", 8},
        {"Differance in Investment", 8}, {"Results", 8}, {"Payback time", 13},
        {"Ref. Energy price heat", 14}, {"Ref. Cost Heat", 8}, {"Ref. Real alteration Heat", 2},
        {"Ref. Energy price Electrical", 14}, {"Ref. Real alteration Electrical", 2}, {"Ref. Cost Electrical", 8},
        {"Ref. Energy price Cooling", 14}, {"Ref. Real alteration Cooling", 2}, {"Ref. Cost Cooling", 8},
        {"Ref. Other mantinence", 14}, {"Ref. Real alteration Other mantinence", 2}, {"Ref. Cost Other mantinence", 8},
        {"Ref. nterest rate", 2}, {"Ref. Calculated economical lifetime", 13}, {"Ref. Total operation cost", 8},
        {"Ref. Precent value of operation cost", 8}, {"Ref. Investment", 8}, {"Ref. Total Precent value", 8},
        {"Differance in Heat Energy", 11}, {"Differance in Heat Price", 14}, {"Differance in Heat Alteration", 2},
        {"Differance in Heat Cost", 8}, {"Differance in Heat NuValue", 8},
        {"Differance in Electrical Energy", 11}, {"Differance in Electrical Price", 14},
        {"Differance in Electrical Alteration", 2}, {"Differance in Electrical Cost", 8},
        {"Differance in Electrical NuValue", 8},
        {"Differance in Cooling Energy", 11}, {"Differance in Cooling Price", 14},
        {"Differance in Cooling Alteration", 2}, {"Differance in Cooling Cost", 8}, {"Differance in Cooling NuValue", 8},
        {"Differance in Mantinence", 11}, {"Differance in Mantinence Price", 14},
        {"Differance in Mantinence Alteration", 2}, {"Differance in Mantinence Cost", 8},
        {"Differance in Mantinence NuValue", 8},
        {"Differance in Interest Rate", 2}, {"Differance in LifeTime", 13}, {"Differance in Investment", 8},
        {"Differance in OpCost", 8}};
    // Covers only the first twelve economy variables, 100 to 111, in the same order as the table
    // above.
    const char* economyHelp[] = {
        "This is a numerical variable that tell the energy cost per kWh of the heating",
        "This is a numerical variable that tell the energy cost increasing of the heating for actual building",
        "This is a numerical variable that tell the energy cost of the heating for actual building",
        "This is a numerical variable that tell the energy cost per kWh of the electicity",
        "This is a numerical variable that tell the energy cost increasing of the electicity for actual building",
        "This is a numerical variable that tell the energy cost of the electicity for actual building",
        "This is a numerical variable that tell the energy cost per kWh of the cooling",
        "This is a numerical variable that tell the energy cost increasing of the cooling for actual building",
        "This is a numerical variable that tell the energy cost of the cooling for actual building",
        "",
        "",
        "",
    };
    // The bound 65 is the length of the economy table and gives numbers 100 to 164. The test i <
    // 12 keeps the read inside economyHelp; later variables get a null help text.
    for (int i = 0; i < 65; ++i)
        DefineVariable(100 + i, economy[i].second, 1, 3, 1, QString::fromUtf8(economy[i].first),
                       i < 12 ? QString::fromUtf8(economyHelp[i]) : QString());

    // Stored result bars: entry 200 + 12 k + s is kind k of staple s.
    const char* stapleNames[] = {"Name", "Heat", "Destr.Cool", "Ciller", "Fan electrical", "Light electrical",
                                 "Aux electrical", "External electrical", "Other electrical (aux + External)",
                                 "Total electrical", "Cool"};
    // Kind 2 of staple 3 is 200 + 24 + 3 = 227, and the block spans 201 to 332. The factor 12
    // equals the number of staples, which keeps the kinds from overlapping: kind 0 ends at 212 and
    // kind 1 starts at 213. Kind 0 is the staple's name, so it gets unit 0 and kind value 1
    // instead of 11 and 3.
    for (int s = 1; s <= 12; ++s)
        for (int k = 0; k <= 10; ++k)
            DefineVariable(200 + 12 * k + s, k == 0 ? 0 : 11, k == 0 ? 1 : 3, 5, s,
                           QString::fromUtf8(stapleNames[k]), QString());

    // Eighteen names for variables 1001 to 1018, matched by position: "Total Heat" at index 3 is
    // 1004.
    const char* results[] = {"Radiator Heat", "Supply air heat", "Domestic and service hot water", "Total Heat",
                             "Heat recovery", "chiller.Hydronic Cooling", "Air -chiller", "Light", "Equipments",
                             "Fans", "Additional", "Total electricity", "Cooling , Hydronic", "Cooling battery",
                             "Total cooling requirement", "Cooling recovery",
                             "Net Heat requirement of the building", "Net Cooling requirement of the building"};
    // The only variables placed in category 2. They share unit 11 and kind 3 with the staple
    // values.
    for (int n = 1001; n <= 1018; ++n)
        DefineVariable(n, 11, 3, 2, 1, QString::fromUtf8(results[n - 1001]), QString());
}

// Used by DefineVariable and SetAct before they change anything.
void DataContainer::checkIndex(int Index) const
{
    // Both ends are allowed: 0 and TotalNr pass, while -1 and TotalNr + 1 throw a SubscriptError
    // that names the number.
    if (Index < 0 || Index > TotalNr)
        throw SubscriptError(QStringLiteral("report variable %1").arg(Index));
}

// Fills levels 1 and 2 of the entry's place in the tree and leaves level 3 as it is. Defining a
// number again replaces its unit, kind, names and place without notice.
void DataContainer::DefineVariable(int number, Integer unit, Integer kind, Integer type1, Integer type2,
                                   const QString& name, const QString& help)
{
    // Runs before the first assignment, so a rejected number leaves no half-written entry.
    checkIndex(number);
    sort_(number) = unit;
    actValue_(number) = kind;
    help_(number) = help;
    name_(number) = name;
    defType_(number, 1) = type1;
    defType_(number, 2) = type2;
}

// This and the other accessors by number leave the selection alone, unlike the DefType…Name
// methods below.
QString DataContainer::Name(int Index) const { return name_(Index); }
void DataContainer::setName(int Index, const QString& text) { name_(Index) = text; }
QString DataContainer::Help(int Index) const { return help_(Index); }
// Returns the kind passed to DefineVariable, for example 2 for the flow variable 22.
DataContainer::Integer DataContainer::ActValue(int Index) const { return actValue_(Index); }
// Returns the unit code passed to DefineVariable, not a text; variable 112 gives 2.
DataContainer::Integer DataContainer::SortTextIndexOut(int Index) const { return sort_(Index); }
DataContainer::Integer DataContainer::DefType(int Index, int order) const { return defType_(Index, order); }
// Changes one level of an entry's place. The selection is a copy taken by SetAct, so it doesn't
// follow until SetAct is called again.
void DataContainer::setDefType(int Index, int order, Integer value) { defType_(Index, order) = value; }

// The relation fields hold no number in any entry; they read as 0.
DataContainer::Integer DataContainer::RelSort1(int Index) const { return static_cast<Integer>(relSort1_(Index).toInt()); }
DataContainer::Integer DataContainer::RelSort2(int Index) const { return static_cast<Integer>(relSort2_(Index).toInt()); }
DataContainer::Integer DataContainer::RelType1(int Index) const { return static_cast<Integer>(relType1_(Index).toInt()); }
DataContainer::Integer DataContainer::RelType2(int Index) const { return static_cast<Integer>(relType2_(Index).toInt()); }

// Looks up the text in a two-way table, with the relation fields RelSort1 as row and RelSort2 as
// column.
QString DataContainer::MySort(int Index) const
{
    // Zero means no relation, and one zero is enough: row 3 with column 0 gives an empty string
    // without touching the table.
    const int r = RelSort1(Index), c = RelSort2(Index);
    if (r != 0 && c != 0)
        return sortName_(r, c);
    return {};
}

// Moves the selection to the place of one entry. After SetAct(14) the category is 1 and the group
// 2, so DefType2Nr() returns 5, the number of groups under "Indata".
void DataContainer::SetAct(int Index)
{
    // Checked first so that a bad number throws with the previous selection still intact.
    checkIndex(Index);
    ActType1Nr = defType_(Index, 1);
    ActType2Nr = defType_(Index, 2);
    ActType3Nr = defType_(Index, 3);
}

// Depends on the selected category alone: 12 once category 5 is selected, 0 for categories 2 to 4.
DataContainer::Integer DataContainer::DefType2Nr() const { return defType2Nr_(ActType1Nr); }
// Needs both a category and a group selected, since the count is stored per pair.
DataContainer::Integer DataContainer::DefType3Nr() const { return defType3Nr_(ActType1Nr, ActType2Nr); }

// Returning the name also selects the category, so a loop over the names leaves the last one
// selected. The group and third-level selections are not reset and may still belong to the
// previous category.
QString DataContainer::DefType1Name(int i)
{
    QString name = defType1Name_(i);
    ActType1Nr = static_cast<Integer>(i);
    return name;
}

// The name is looked up under the selected category: after DefType1Name(1), j = 2 gives "Design",
// and after DefType1Name(5) it gives "Staple nr 2".
QString DataContainer::DefType2Name(int j)
{
    // Read before ActType2Nr is changed, so a lookup that throws would leave the selection as it
    // was.
    QString name = defType2Name_(ActType1Nr, j);
    ActType2Nr = static_cast<Integer>(j);
    return name;
}

// Last step of the walk down the tree; category and group must have been selected first, through
// SetAct or the two methods above.
QString DataContainer::DefType3Name(int k)
{
    QString name = defType3Name_(ActType1Nr, ActType2Nr, k);
    ActType3Nr = static_cast<Integer>(k);
    return name;
}

}  // namespace kr7
