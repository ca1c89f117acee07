// The unit panel and a unit's form binding: a unit shown in the panel comes back unchanged, and what
// the user types is read as the unit's values.
#include "input/heatproduction/unit_panel.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "model/heatproduction/production_unit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

// Both cases and fixtures build on this. The panel keeps references to the texts and the prompt,
// so those two members must stay declared before it: members are built in this order and destroyed
// in reverse. The map holds four texts; a number outside it comes out in angle brackets, as
// "<3932>" in the fuel unit check.
struct Panel {
    MapTexts texts{{9039, "Radiatorer"}, {9040, "Ventilation"}, {9041, "Varmvatten"}, {9028, "Varierar med Framledningstemp"}};
    ScriptedPrompt prompt;
    UnitPanel panel{texts, prompt};

    template <typename T>
    T* get(const QString& name)
    {
        // Finds a control by its object name and its type. Asking for QWidget accepts a control of
        // any widget class, which shown() relies on. The expectation puts the name into the
        // failure output.
        T* c = panel.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(const QString& name) { return get<QLineEdit>(name)->text(); }
    // setText replaces the whole text and emits textChanged, without key events or textEdited. The
    // checks after a call therefore depend on the panel reacting to a changed text, not to a key.
    void type(const QString& name, const QString& t) { get<QLineEdit>(name)->setText(t); }
    // isVisibleTo asks whether the control would be visible if the panel were, so the answer does
    // not need a shown window. It is false for everything on a tab page that is not the current
    // one.
    bool shown(const QString& name) { return get<QWidget>(name)->isVisibleTo(&panel); }
};

// A unit whose fourteen single float values all differ, so two boxes swapped in the binding would
// show up. Some limits are switched off and still carry a value, such as MaxPower 40 with
// MaxPowerCH 0, because a hidden box must give its value back too. The points are (-10, 2.5),
// (-20, 5) and (-30, 7.5), counted from 1.
PrimärEnergiUnits shownUnit()
{
    PrimärEnergiUnits u;
    u.Name = QStringLiteral("Panna 2");
    u.NrOfSetPointP = 3;
    for (int i = 1; i <= 3; ++i) {
        u.TempP(i) = -10.0f * static_cast<float>(i);
        u.POwer(i) = 2.5f * static_cast<float>(i);
    }
    u.PowerType = 3;
    u.SPower = 12.25f;
    u.MinPowerCH = 1;
    u.MinPower = 0.5f;
    u.MaxPowerCH = 0;
    u.MaxPower = 40.0f;
    u.MinPowerTempCH = 1;
    u.MinTempP = -22.5f;
    u.MinTempPP = 3.0f;
    u.MaxPowerTempCH = 1;
    u.MaxTempP = 18.0f;
    u.MaxTempPP = 0.25f;
    u.NrOfSetPointE = 2;
    u.TempE(1) = 1.0f;
    u.Effi(1) = 0.85f;
    u.TempE(2) = 2.0f;
    u.Effi(2) = 0.9f;
    u.EffiType = 2;
    u.SEffi = 0.95f;
    u.MinEffiCH = 1;
    u.MinEffi = 0.6f;
    u.MaxEffiCH = 1;
    u.MaxEffi = 0.99f;
    u.MinEffiTempCH = 0;
    u.MinTempE = -5.0f;
    u.MinTempEE = 0.7f;
    u.MaxEffiTempCH = 1;
    u.MaxTempE = 25.0f;
    u.MaxTempEE = 0.8f;
    return u;
}

TEST(UnitPanel, AUnitShownInThePanelComesBackUnchanged)
{
    Panel p;
    const PrimärEnergiUnits u = shownUnit();
    u.SetDataToForm(p.panel);
    EXPECT_EQ(p.text(QStringLiteral("OptionText_0")), QStringLiteral("Panna 2"));
    EXPECT_TRUE(p.get<QRadioButton>(QStringLiteral("PowerType_3"))->isChecked());
    EXPECT_TRUE(p.get<QRadioButton>(QStringLiteral("EffiType_2"))->isChecked());
    EXPECT_EQ(p.text(QStringLiteral("NrOfPointP")), QStringLiteral("3"));
    EXPECT_EQ(p.panel.table(QStringLiteral("POwer"), 3), 7.5f);
    EXPECT_TRUE(p.get<QCheckBox>(QStringLiteral("MinPowerCH"))->isChecked());
    // The table kinds show their limits; each limit box follows its check box.
    EXPECT_TRUE(p.shown(QStringLiteral("MinPower")));
    // MaxPowerCH is 0, so the box is hidden although it holds 40. The comparison further down then
    // proves that the 40 survived.
    EXPECT_FALSE(p.shown(QStringLiteral("MaxPower")));
    EXPECT_TRUE(p.shown(QStringLiteral("MaxPowerTempP")));
    EXPECT_FALSE(p.shown(QStringLiteral("MinEffiTemp")));
    EXPECT_FALSE(p.shown(QStringLiteral("PPower")));
    EXPECT_FALSE(p.shown(QStringLiteral("SEffi")));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("PriorName_0"))->text(), QStringLiteral("Radiatorer"));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("PriorName_1"))->text(), QStringLiteral("Ventilation"));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("PriorName_2"))->text(), QStringLiteral("Varmvatten"));

    PrimärEnergiUnits back;
    // These marks are set before the read. If the binding wrote a 0 for a control it does not
    // find, the checks at the end would catch it.
    back.MaxXPower = 5.0f;
    back.NoLimitSolarCell = 1;
    back.GetDataFromForm(p.panel, p.prompt, p.texts);
    EXPECT_EQ(back.Name, u.Name);
    EXPECT_EQ(back.NrOfSetPointP, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.TempP(i), u.TempP(i));
        EXPECT_EQ(back.POwer(i), u.POwer(i));
    }
    EXPECT_EQ(back.TempE(2), 2.0f);
    EXPECT_EQ(back.Effi(2), 0.9f);
    // The comparison is exact, so the text written into each box must have enough digits to give
    // the same float again, also for values such as 0.99 that binary cannot hold exactly.
    for (auto field : {&PrimärEnergiUnits::SPower, &PrimärEnergiUnits::MinPower, &PrimärEnergiUnits::MaxPower,
                       &PrimärEnergiUnits::MinTempP, &PrimärEnergiUnits::MinTempPP, &PrimärEnergiUnits::MaxTempP,
                       &PrimärEnergiUnits::MaxTempPP, &PrimärEnergiUnits::SEffi, &PrimärEnergiUnits::MinEffi,
                       &PrimärEnergiUnits::MaxEffi, &PrimärEnergiUnits::MinTempE, &PrimärEnergiUnits::MinTempEE,
                       &PrimärEnergiUnits::MaxTempE, &PrimärEnergiUnits::MaxTempEE})
        EXPECT_EQ(back.*field, u.*field);
    // A braced list in a range-for needs one element type, so the integer members need a loop of
    // their own beside the float members.
    for (auto field : {&PrimärEnergiUnits::PowerType, &PrimärEnergiUnits::EffiType, &PrimärEnergiUnits::MinPowerCH,
                       &PrimärEnergiUnits::MaxPowerCH, &PrimärEnergiUnits::MinPowerTempCH,
                       &PrimärEnergiUnits::MaxPowerTempCH, &PrimärEnergiUnits::MinEffiCH, &PrimärEnergiUnits::MaxEffiCH,
                       &PrimärEnergiUnits::MinEffiTempCH, &PrimärEnergiUnits::MaxEffiTempCH, &PrimärEnergiUnits::NrOfSetPointE})
        EXPECT_EQ(back.*field, u.*field);
    // The panel has no control for these two; the binding passes over them.
    EXPECT_EQ(back.MaxXPower, 5.0f);
    EXPECT_EQ(back.NoLimitSolarCell, 1);
    EXPECT_TRUE(p.prompt.messages().isEmpty());
}

TEST(UnitPanel, WhatTheUserTypesIsReadAsTheUnitsValues)
{
    Panel p;
    PrimärEnergiUnits u;
    u.SetDataToForm(p.panel);
    // Goes straight into the panel's table, not through a row. It is a probe for the loop below:
    // the 99 may reach the unit only when the count read covers point 1.
    p.panel.setTable(QStringLiteral("TempP"), 1, 99.0f);

    // Comma and point both work as decimal sign, and halves round to the even number: 7,5 gives 8
    // but 6,5 gives 6. An empty count is 0 and 900 is cut to 255. For the power, "3 kW" reads as
    // its leading 3 and an empty box as 0, while 1e60 exceeds the float range of about 3.4e38 and
    // leaves the 1 that a new unit starts with.
    const struct {
        const char* count;
        std::int16_t points;
        const char* maxPower;
        float value;
    } cases[] = {
        {"7,5", 8, "12,5", 12.5f}, {"6,5", 6, "", 0.0f}, {"2.5", 2, "3 kW", 3.0f}, {"", 0, "1e60", 1.0f},
        {"900", 255, "-4", -4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        p.type(QStringLiteral("NrOfPointP"), QString::fromUtf8(c.count));
        p.type(QStringLiteral("MaxPower"), QString::fromUtf8(c.maxPower));
        // A new unit for each case, since a value the read leaves alone must show the unit's
        // starting value and not the result of the case before.
        PrimärEnergiUnits back;
        back.GetDataFromForm(p.panel, p.prompt, p.texts);
        EXPECT_EQ(back.NrOfSetPointP, c.points);
        EXPECT_EQ(back.MaxPower, c.value);  // a number no Single holds keeps the unit's value
        EXPECT_EQ(back.TempP(1), c.points > 0 ? 99.0f : 0.0f);
    }

    // A click on a kind shows what it needs, and no kind chosen reads as 0.
    p.get<QRadioButton>(QStringLiteral("PowerType_1"))->setChecked(true);
    EXPECT_TRUE(p.shown(QStringLiteral("PPower")));
    EXPECT_FALSE(p.shown(QStringLiteral("NrOfPointP")));
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setChecked(true);
    EXPECT_FALSE(p.shown(QStringLiteral("PPower")));
    EXPECT_TRUE(p.shown(QStringLiteral("NrOfPointP")));
    p.get<QCheckBox>(QStringLiteral("MaxPowerCH"))->setChecked(true);
    EXPECT_TRUE(p.shown(QStringLiteral("MaxPower")));
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity has to
    // go first. Without this line the next one would do nothing and the kind would still read as
    // 4.
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setAutoExclusive(false);
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setChecked(false);
    PrimärEnergiUnits none;
    // Set to something other than 0, so that the 0 expected below can only come from the read.
    none.PowerType = 2;
    none.GetDataFromForm(p.panel, p.prompt, p.texts);
    EXPECT_EQ(none.PowerType, 0);
    EXPECT_EQ(none.MaxPowerCH, 1);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The point tables of the two curves: three rows on the stores, a scroll bar from four points on.
struct Points : Panel {
    QScrollBar* scroll() { return get<QScrollBar>(QStringLiteral("PowerScroll")); }
    QStringList rows()
    {
        // This local hides the method of the same name, which is why the call below is qualified
        // with Panel::. Each visible row becomes "number:temperature/power", for example "2:2/20";
        // hidden rows are left out, so the length of the list is the number of rows on view.
        QStringList shown;
        for (int r = 0; r < 3; ++r)
            if (Panel::shown(QStringLiteral("MPower_%1").arg(r)))
                shown << get<QLabel>(QStringLiteral("TempNrP_%1").arg(r))->text() + QLatin1Char(':') +
                             text(QStringLiteral("MTempP_%1").arg(r)) + QLatin1Char('/') + text(QStringLiteral("MPower_%1").arg(r));
        return shown;
    }
    Points()
    {
        panel.show();
        get<QRadioButton>(QStringLiteral("PowerType_2"))->setChecked(true);
        // Point i holds temperature i and power 10 * i, up to 255 and 2550. A row's text thus
        // tells which point it was read from, and a mix-up of the two stores would be seen.
        for (int i = 1; i <= 255; ++i) {
            panel.setTable(QStringLiteral("TempP"), i, float(i));
            panel.setTable(QStringLiteral("POwer"), i, float(10 * i));
        }
    }
};

TEST(UnitPanelPoints, TheRowsFollowTheCountAndTheScrollBar)
{
    Points p;
    // The cases run on one panel, one after the other. Up to three points the rows start at point
    // 1 and the bar is hidden. With four, the rows jump to the end of the table, points 2 to 4.
    // The text 3.5 rounds to 4 and must look just like 4.
    const struct {
        const char* count;
        QStringList rows;
        bool scroll;
    } cases[] = {
        {"", {}, false},
        {"0", {}, false},
        {"-2", {}, false},
        {"1", {"1:1/10"}, false},
        {"3", {"1:1/10", "2:2/20", "3:3/30"}, false},
        {"2,5", {"1:1/10", "2:2/20"}, false},  // halves to even
        {"3.5", {"2:2/20", "3:3/30", "4:4/40"}, true},
        {"4", {"2:2/20", "3:3/30", "4:4/40"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        p.type(QStringLiteral("NrOfPointP"), QString::fromUtf8(c.count));
        EXPECT_EQ(p.rows(), c.rows);
        EXPECT_EQ(p.scroll()->isVisibleTo(&p.panel), c.scroll);
    }
    // The bar's value is the number of the point in the last row, so it runs from 3 to the count.
    // The first row shows value - 2: at 4 the rows are 2 to 4, at 3 they are 1 to 3.
    EXPECT_EQ(p.scroll()->minimum(), 3);
    EXPECT_EQ(p.scroll()->maximum(), 4);
    EXPECT_EQ(p.scroll()->value(), 4);
    p.scroll()->setValue(3);
    EXPECT_EQ(p.rows(), (QStringList{"1:1/10", "2:2/20", "3:3/30"}));

    // Typing stores into the point the row shows.
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("10"));
    // With the bar at 7 the rows show points 5, 6 and 7, so row 1 is point 6 and the typed 66,5
    // must land there.
    p.scroll()->setValue(7);
    p.type(QStringLiteral("MPower_1"), QStringLiteral("66,5"));
    EXPECT_EQ(p.panel.table(QStringLiteral("POwer"), 6), 66.5f);
    // With three points the position left on the bar no longer counts: row 1 is point 2 again.
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("3"));
    p.type(QStringLiteral("MTempP_1"), QStringLiteral("-7"));
    EXPECT_EQ(p.panel.table(QStringLiteral("TempP"), 2), -7.0f);

    // Points out of the count keep their values.
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("5"));
    // Going down to 2 hides a row and going back to 5 fills it again. Neither step may write into
    // the stores, or points 3 to 5 would not return as they were.
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("2"));
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("5"));
    EXPECT_EQ(p.rows(), (QStringList{"3:3/30", "4:4/40", "5:5/50"}));
    EXPECT_EQ(p.panel.table(QStringLiteral("POwer"), 6), 66.5f);
    // A count beyond the stores shows their last points instead of failing.
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("900"));
    EXPECT_EQ(p.rows(), (QStringList{"253:253/2530", "254:254/2540", "255:255/2550"}));
}

TEST(UnitPanelPoints, PlusAndMinusKeepTheCountWithin0To254)
{
    Points p;
    // The buttons stop at 254, although a typed count may reach 255. Each end is tried both at the
    // limit and one step before it. The last two cases use the efficiency pair, where 3 becomes 4
    // and 4 becomes 3.
    const struct {
        const char* count;
        const char* button;
        const char* after;
    } cases[] = {{"254", "IncEffi_2", "254"}, {"253", "IncEffi_2", "254"}, {"0", "IncEffi_3", "0"},
                 {"1", "IncEffi_3", "0"},     {"3", "IncEffi_0", "4"},     {"4", "IncEffi_1", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The names differ only in their last digit, so comparing the bytes is enough: 2 and 3
        // belong to the power count, 0 and 1 to the efficiency count.
        const bool power = QByteArray(c.button) >= "IncEffi_2";
        const QString count = power ? QStringLiteral("NrOfPointP") : QStringLiteral("NrOfPointE");
        p.type(count, QString::fromLatin1(c.count));
        // click() needs an enabled button, not a visible one, so the efficiency buttons work while
        // the power tab is in front.
        p.get<QPushButton>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(p.text(count), QString::fromLatin1(c.after));
    }
}

TEST(UnitPanelPoints, SortOrdersThePointsByTheirTemperatureKeepingEqualOnesInOrder)
{
    Points p;
    // The two points at 5 degrees differ only in their power, 1 and 3. That makes their order
    // visible after the sort, and also shows that each power moved along with its temperature.
    const float temps[3] = {5, -10, 5}, powers[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        p.panel.setTable(QStringLiteral("TempP"), i + 1, temps[i]);
        p.panel.setTable(QStringLiteral("POwer"), i + 1, powers[i]);
    }
    p.type(QStringLiteral("NrOfPointP"), QStringLiteral("3"));
    p.get<QPushButton>(QStringLiteral("SortP"))->click();
    EXPECT_EQ(p.rows(), (QStringList{"1:-10/2", "2:5/1", "3:5/3"}));
    // Point 4 still holds the fixture's 4. A sort over the whole store would have moved that 4 in
    // front of the fives.
    EXPECT_EQ(p.panel.table(QStringLiteral("TempP"), 4), 4.0f);  // beyond the count: untouched
}

TEST(UnitPanelPoints, TheKindWritesTheCaptionsAndChoosesWhatIsShown)
{
    Points p;
    // The panel keeps the text number of a caption in the property "Tag". Comparing numbers makes
    // the check independent of the texts in the map; a control without the property would give 0.
    auto caption = [&](const char* name) {
        QWidget* w = p.get<QWidget>(QString::fromLatin1(name));
        if (auto* g = qobject_cast<QGroupBox*>(w))
            return g->property("Tag").toInt();
        return w->property("Tag").toInt();
    };
    {
        // The captions a panel starts with, before a kind of table writes its own.
        Panel fresh;
        auto start = [&](const char* name) { return fresh.get<QWidget>(QString::fromLatin1(name))->property("Tag").toInt(); };
        EXPECT_EQ(start("MTempPL_0"), 5872);      // UteTemp
        EXPECT_EQ(start("MinPowerCHL_3"), 5873);  // Effekt under denna temp är
        EXPECT_EQ(start("MaxPowerCHL_3"), 5874);  // Effekt över denna temp är
        EXPECT_EQ(start("MinEffiCHL_3"), 5898);   // vg under denna temp är
        EXPECT_EQ(start("TestPC"), 5875);         // test
    }
    EXPECT_EQ(caption("MTempPL_0"), 5872);
    EXPECT_EQ(caption("MinPowerCHL_3"), 5894);  // effekt under denna temp är
    EXPECT_EQ(caption("MaxPowerCHL_3"), 5895);
    p.get<QRadioButton>(QStringLiteral("PowerType_4"))->setChecked(true);
    EXPECT_EQ(caption("LowTempPFrame"), 5886);   // Lägsta Solinstrålning
    EXPECT_EQ(caption("HighTempPFrame"), 5887);  // Högsta Solinstrålning
    EXPECT_EQ(caption("MTempPL_0"), 5883);       // Solinstrål.
    EXPECT_EQ(caption("MTempPLS_2"), 5884);      // W/m2
    EXPECT_EQ(caption("MinPowerCHL_1"), 5884);
    EXPECT_TRUE(p.shown(QStringLiteral("LowTempPFrame")));
    EXPECT_FALSE(p.shown(QStringLiteral("PPowerFr")));
    p.get<QRadioButton>(QStringLiteral("PowerType_0"))->setChecked(true);
    EXPECT_FALSE(p.shown(QStringLiteral("LowTempPFrame")));
    EXPECT_FALSE(p.shown(QStringLiteral("mychartP")));
    EXPECT_TRUE(p.shown(QStringLiteral("PPowerobg")));
    EXPECT_FALSE(p.shown(QStringLiteral("PPower")));
    EXPECT_EQ(caption("MTempPL_0"), 5872);     // UteTemp
    EXPECT_EQ(caption("MTempPLS_0"), 3938);    // °C
    EXPECT_EQ(caption("LowTempPFrame"), 5886);  // kept until a table kind comes again
    p.get<QRadioButton>(QStringLiteral("PowerType_3"))->setChecked(true);
    EXPECT_EQ(caption("LowTempPFrame"), 2010);
    EXPECT_EQ(caption("MTempPL_1"), 5881);  // FramledningsTemp

    // The efficiency page must be in front before shown() is asked about SEffi, since controls on
    // a page behind count as hidden.
    p.get<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    p.get<QRadioButton>(QStringLiteral("EffiType_3"))->setChecked(true);
    EXPECT_EQ(caption("HighTempEFrame"), 5889);  // Högsta Effekt
    EXPECT_EQ(caption("MinEffiCHL_3"), 5900);    // vg under denna effekt är
    EXPECT_EQ(caption("MTempELS_0"), 3932);      // kW
    p.get<QRadioButton>(QStringLiteral("EffiType_0"))->setChecked(true);
    EXPECT_EQ(caption("HighTempEFrame"), 5889);  // the constant kind leaves the captions
    EXPECT_TRUE(p.shown(QStringLiteral("SEffi")));
    EXPECT_FALSE(p.shown(QStringLiteral("MEs")));

    // A grey check box hides its boxes as a clear one does.
    p.get<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    p.get<QRadioButton>(QStringLiteral("PowerType_2"))->setChecked(true);
    p.panel.setCheckValue(QStringLiteral("MinPowerTempCH"), 1);
    // click() runs the control's reaction to the value just set and does not toggle it: a toggle
    // would have cleared the 1 and hidden the caption expected next.
    p.panel.click(QStringLiteral("MinPowerTempCH"));
    EXPECT_TRUE(p.shown(QStringLiteral("MinPowerCHL_3")));
    p.panel.setCheckValue(QStringLiteral("MinPowerTempCH"), 2);
    p.panel.click(QStringLiteral("MinPowerTempCH"));
    EXPECT_FALSE(p.shown(QStringLiteral("MinPowerTemp")));
    EXPECT_FALSE(p.shown(QStringLiteral("MinPowerCHL_3")));

    // The fuel unit gives the efficiency its unit.
    p.type(QStringLiteral("FuelSort"), QStringLiteral("m³"));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("PEffiLs"))->text(), QStringLiteral("<3932>/m³"));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("MEffiLS_2"))->text(), QStringLiteral("<3932>/m³"));
    EXPECT_EQ(p.get<QLabel>(QStringLiteral("MaxEffiCHL_0"))->text(), QStringLiteral("<3932>/m³"));
}

TEST(UnitPanelOrientation, NamesAndAnglesKeepInStep)
{
    Panel p;
    // Gives the first checked option in the range, or -1 if none is. Options 0 to 4 are the
    // direction and 5 to 7 the tilt; both share one name series but must choose independently.
    auto chosen = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (p.get<QRadioButton>(QStringLiteral("DirectionOption_%1").arg(i))->isChecked())
                return i;
        return -1;
    };
    EXPECT_EQ(chosen(0, 4), 0);
    EXPECT_EQ(chosen(5, 7), 5);
    p.get<QRadioButton>(QStringLiteral("DirectionOption_2"))->setChecked(true);
    EXPECT_EQ(p.text(QStringLiteral("RiktningDegree")), QStringLiteral("90"));
    // The named directions are 0, -90, 90 and 180 for options 0 to 3, and any other angle selects
    // 4. The match is on the number itself, so -180 is not taken as 180. Text without a number
    // reads as 0 and selects option 0.
    const struct {
        const char* typed;
        int option;
    } direction[] = {{"45", 4}, {"180", 3}, {"-180", 4}, {"-90", 1}, {"abc", 0}, {"", 0}, {"0,0", 0}};
    for (const auto& c : direction) {
        SCOPED_TRACE(c.typed);
        p.type(QStringLiteral("RiktningDegree"), QString::fromUtf8(c.typed));
        EXPECT_EQ(chosen(0, 4), c.option);
    }
    // Typed again because the loop ended on option 0. Selecting option 4 must not write an angle
    // of its own over the 45.
    p.type(QStringLiteral("RiktningDegree"), QStringLiteral("45"));
    EXPECT_EQ(p.text(QStringLiteral("RiktningDegree")), QStringLiteral("45"));  // "egen" keeps the text
    p.get<QRadioButton>(QStringLiteral("DirectionOption_6"))->setChecked(true);
    EXPECT_EQ(p.text(QStringLiteral("InclinationDegree")), QStringLiteral("90"));
    p.type(QStringLiteral("InclinationDegree"), QStringLiteral("12"));
    EXPECT_EQ(chosen(5, 7), 7);
    // 90 is also the angle of direction option 2. Typed as a tilt it may only select option 6,
    // which the last check confirms: the direction stays at 4 from the 45 above.
    p.type(QStringLiteral("InclinationDegree"), QStringLiteral("90"));
    EXPECT_EQ(chosen(5, 7), 6);
    EXPECT_EQ(chosen(0, 4), 4);  // the direction keeps its own choice
}

}  // namespace
}  // namespace kr7
