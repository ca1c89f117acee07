/*
 * Moves the values of four facades between the building's tables, a record per facade and the
 * controls of the facade window. Constructing Walls_Class creates the facades and fills them from
 * the tables; after that the Set methods show a record in the form, the Get methods read it back,
 * and PutThisToOldData returns it to the tables. Nothing here calls these in sequence, so edits
 * reach the building only when the caller runs a Get method and then PutThisToOldData. Facades are
 * numbered from 1, while table rows and the walls_ array start at 0. The F, W and P methods each
 * handle one group: wall, window and door.
 */
#include "model/envelope/simple_facades.h"

#include "core/base/array.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/envelope/building_values.h"
#include "model/envelope/form_controls.h"

namespace kr7::envelope {

namespace {

QString text(float v) { return PlainText(DynamicValue(v)); }

// A form without the named control is left as it is, so one set of calls can serve forms that lack
// some of the boxes.
void setText(FormControls& form, const char* name, float v)
{
    if (InputControl* c = form.control(QLatin1String(name)))
        c->setText(text(v));
}

// When the control is missing the field keeps its value instead of becoming 0.
void readText(FormControls& form, const char* name, float& field)
{
    if (InputControl* c = form.control(QLatin1String(name)))
        field = static_cast<float>(NumValueSimple(c->text()));
}

// A same-as list shows the stored position only when the list has that many entries.
void setList(FormControls& form, const char* name, std::int16_t position)
{
    // With three entries the positions 0 to 2 are shown, and 3 leaves the list's present choice
    // standing.
    if (position < form.listCount(QLatin1String(name)))
        form.setListIndex(QLatin1String(name), position);
}

}  // namespace

// ------------------------------------------------------------------ Walls_Class

Walls_Class::Walls_Class(const BuildingValues& building, const Texts* texts)
{
    // Facades 1..4 are the building's facade rows south, east, west, north, named in the user's language.
    static const char* const kNames[4] = {"Söderfasad", "Österfasad", "Västerfasad", "Norrfasad"};
    // Each slot is filled before Wall(i) is called, because Wall throws on an empty one. The
    // facade keeps a pointer to this object, which is one reason that Walls_Class cannot be
    // copied.
    for (int i = 1; i <= 4; ++i) {
        walls_[static_cast<std::size_t>(i - 1)] = std::make_unique<Wall_Class>();
        Wall(i).SetFromOldData(*this, i, building);
    }
    // SetFromOldData does not touch Name, so the names are set here. The texts used are 3664 for
    // facade 1 up to 3667 for facade 4.
    for (int i = 1; i <= 4; ++i)
        Wall(i).Name = texts ? texts->Strings(FacadeNameText + i - 1) : QString::fromUtf8(kNames[i - 1]);
}

Wall_Class& Walls_Class::Wall(int index)
{
    if (index < 1 || index > 4)
        throwSubscript(1, index, 1, 4);
    // A valid index can still meet an empty slot, since setWall accepts a null pointer. That case
    // raises its own error, apart from the one for a bad index.
    auto& w = walls_[static_cast<std::size_t>(index - 1)];
    if (!w)
        throw ObjectNotSetError(QStringLiteral("Wall(%1)").arg(index));
    return *w;
}

void Walls_Class::setWall(int index, std::unique_ptr<Wall_Class> wall)
{
    if (index < 1 || index > 4)
        throwSubscript(1, index, 1, 4);
    // The array takes ownership and the former facade is destroyed, so a reference obtained
    // earlier from Wall(index) must not be used after this.
    walls_[static_cast<std::size_t>(index - 1)] = std::move(wall);
}

void Walls_Class::SetDataToForm(FormControls& form, int wallNr) { Wall(wallNr).SetDataToForm(form, wallNr); }

// ------------------------------------------------------------------ Wall_Class

void Wall_Class::SetFromOldData(Walls_Class& motherIn, int index, const BuildingValues& b)
{
    // Facade 1, south, is row 0, and facade 4, north, is row 3.
    const int r = index - 1;
    Mother = &motherIn;
    wallSimple_.Mother = &motherIn;
    // Any value but 0 makes SetDataToForm choose the simple view.
    SimpleData = -1;
    WallSimple_Class& w = wallSimple_;
    w.SameAs_A = 0;
    w.SameAs_F = 0;
    w.WallArea = b.Kr_Wall(r, 0);
    // Get_IntertiaIndex gives 2 whatever it is passed. The table's own value is kept beside it in
    // WallHeavy, and that is the one PutThisToOldData writes back.
    w.WallHeavyIndex = motherIn.Get_IntertiaIndex(b.Kr_Wall(r, 1));
    w.WallHeavy = b.Kr_Wall(r, 1);
    w.WallUval = b.Kr_Wall(r, 2);
    w.SameAs_W = 0;
    w.WindowArea = b.Kr_Window(r, 0);
    w.WindowSolarfactor = b.Kr_Window(r, 1);
    w.WindowUval = b.Kr_Window(r, 2);
    w.WindowGlasArea = b.Kr_Window(r, 3);
    // This is one value for the whole building, so all four facades start with the same figure.
    w.WindowIndCur = b.Lv_InternalShade;
    w.WindowShade = b.Bl_Avskuggning(r);
    // The tables have no cell for this choice or for the same-as positions, so they start at 0 on
    // each fill.
    w.WindowProp = 0;
    w.SameAs_P = 0;
    w.PortArea = b.Kr_PortArea(r);
    w.PortUVal = b.Kr_PortUVal(r);
}

// The cells match those read in SetFromOldData, and a cell added to one method needs its
// counterpart in the other. Name, WallHeavyIndex, WindowProp and the same-as positions are not
// written.
void Wall_Class::PutThisToOldData(Walls_Class&, int index, BuildingValues& b) const
{
    const int r = index - 1;
    const WallSimple_Class& w = wallSimple_;
    b.Kr_Wall(r, 0) = w.WallArea;
    b.Kr_Wall(r, 1) = w.WallHeavy;
    b.Kr_Wall(r, 2) = w.WallUval;
    b.Kr_Window(r, 0) = w.WindowArea;
    b.Kr_Window(r, 1) = w.WindowSolarfactor;
    b.Kr_Window(r, 2) = w.WindowUval;
    b.Kr_Window(r, 3) = w.WindowGlasArea;
    // Each facade writes the same building value, so when several are put back the last one
    // decides it.
    b.Lv_InternalShade = w.WindowIndCur;
    b.Bl_Avskuggning(r) = static_cast<std::int16_t>(w.WindowShade);
    b.Kr_PortArea(r) = w.PortArea;
    b.Kr_PortUVal(r) = w.PortUVal;
}

// SetDataToForm_Complex has an empty body, so a facade with SimpleData 0 leaves the form
// unchanged.
void Wall_Class::SetDataToForm(FormControls& form, int)
{
    if (SimpleData != 0)
        SetDataToForm_Simple(form);
    else
        SetDataToForm_Complex(form);
}

void Wall_Class::SetDataToForm_Simple(FormControls& form)
{
    if (InputControl* c = form.control(QStringLiteral("Namn_Text")))
        c->setText(Name);
    setList(form, "AllData_Combo", wallSimple_.SameAs_A);
    SetDataToForm_SimpleF(form, true);
    SetDataToForm_SimpleW(form, true);
    SetDataToForm_SimpleP(form, true);
}

// With list false the text boxes are refreshed while the same-as list keeps its present choice.
// The window and door methods follow the same rule.
void Wall_Class::SetDataToForm_SimpleF(FormControls& form, bool list)
{
    const WallSimple_Class& w = wallSimple_;
    if (list)
        setList(form, "FasadData_Combo", w.SameAs_F);
    setText(form, "Area_Text", w.WallArea);
    setText(form, "Intertia_Text", w.WallHeavyIndex);
    setText(form, "UVal_Text", w.WallUval);
}

void Wall_Class::SetDataToForm_SimpleW(FormControls& form, bool list)
{
    const WallSimple_Class& w = wallSimple_;
    if (list)
        setList(form, "WindowData_Combo", w.SameAs_W);
    setText(form, "WindowArea_Text", w.WindowArea);
    setText(form, "WindowGlasPart_Text", w.WindowGlasArea);
    setText(form, "WindowSolarFactor_Text", w.WindowSolarfactor);
    setText(form, "WindowUVal_Text", w.WindowUval);
    setText(form, "WindowCurtain_Text", w.WindowIndCur);
    form.setValue(QStringLiteral("WindowSheild_Check"), -1, static_cast<std::int16_t>(w.WindowShade));
    // The stored float is cut to a whole number, so 1.9 selects option 1. A result outside 0 to 2
    // sets no button.
    const int option = static_cast<int>(w.WindowProp);
    if (option >= 0 && option <= 2)
        form.setValue(QStringLiteral("WindowRefFak_Option"), option, -1);
}

void Wall_Class::SetDataToForm_SimpleP(FormControls& form, bool list)
{
    const WallSimple_Class& w = wallSimple_;
    if (list)
        setList(form, "PortData_Combo", w.SameAs_P);
    setText(form, "PortArea_Text", w.PortArea);
    setText(form, "PortUVal_Text", w.PortUVal);
}

// The list flag is handed on, but the three group methods leave it unnamed and read their same-as
// position whatever it says.
void Wall_Class::GetDataFromForm_Simple(FormControls& form, bool list)
{
    if (InputControl* c = form.control(QStringLiteral("Namn_Text")))
        Name = c->text();
    wallSimple_.SameAs_A = static_cast<std::int16_t>(form.listIndex(QStringLiteral("AllData_Combo")));
    GetDataFromForm_SimpleF(form, list);
    GetDataFromForm_SimpleW(form, list);
    GetDataFromForm_SimpleP(form, list);
}

void Wall_Class::GetDataFromForm_SimpleF(FormControls& form, bool)
{
    WallSimple_Class& w = wallSimple_;
    w.SameAs_F = static_cast<std::int16_t>(form.listIndex(QStringLiteral("FasadData_Combo")));
    readText(form, "Area_Text", w.WallArea);
    readText(form, "Intertia_Text", w.WallHeavyIndex);
    readText(form, "UVal_Text", w.WallUval);
}

void Wall_Class::GetDataFromForm_SimpleW(FormControls& form, bool)
{
    WallSimple_Class& w = wallSimple_;
    w.SameAs_W = static_cast<std::int16_t>(form.listIndex(QStringLiteral("WindowData_Combo")));
    readText(form, "WindowArea_Text", w.WindowArea);
    readText(form, "WindowGlasPart_Text", w.WindowGlasArea);
    readText(form, "WindowSolarFactor_Text", w.WindowSolarfactor);
    readText(form, "WindowUVal_Text", w.WindowUval);
    readText(form, "WindowCurtain_Text", w.WindowIndCur);
    if (InputControl* c = form.control(QStringLiteral("WindowSheild_Check")))
        w.WindowShade = c->value();
    // WindowProp takes the number of the button that is on, so option 2 gives 2.0. If several were
    // on the highest would win, and if none is on the old value stays.
    for (int option = 0; option <= 2; ++option)
        if (InputControl* c = form.control(QStringLiteral("WindowRefFak_Option"), option); c && c->value() != 0)
            w.WindowProp = static_cast<float>(option);
}

void Wall_Class::GetDataFromForm_SimpleP(FormControls& form, bool)
{
    WallSimple_Class& w = wallSimple_;
    w.SameAs_P = static_cast<std::int16_t>(form.listIndex(QStringLiteral("PortData_Combo")));
    readText(form, "PortArea_Text", w.PortArea);
    readText(form, "PortUVal_Text", w.PortUVal);
}

}  // namespace kr7::envelope
