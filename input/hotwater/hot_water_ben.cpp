/*
 * Builds the hot-water input window, keeps its boxes consistent while the user types, and writes
 * the result to the project on OK. The box texts are the working state: a handler parses them,
 * computes and writes other boxes, and those writes raise change signals that call further
 * handlers. Power runs through chain in eight ordered links from floor area to specific power,
 * while Energy_DataType_Click derives the yearly energy and ford_Change splits it over day and
 * week. The year distribution feeds the pictures, the month-to-year help and the peak power that
 * link 7 reads. Controls must be built before they are loaded, and formLoaded_, powerUpdating_ and
 * chainDepth_ hold back handlers that would run too early or too deep.
 */
#include "input/hotwater/hot_water_ben.h"

#include "input/hotwater/hot_water_picture.h"

#include "model/hotwater/hot_water_project.h"
#include "model/hotwater/normalised.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Specific yearly energy of the normalised data by building type, kWh/m² a year.
constexpr float BenEnergy[4] = {20, 25, 2, 2};

}  // namespace

// Form_Load finds the controls by the names that build gives them, so the two calls cannot change
// places. After the constructor the window already shows the project's values.
HotWater_BEN::HotWater_BEN(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                           HotWaterWindowHooks hooks, QString yearWord, QWidget* parent)
    : HotWaterInputWindow(std::move(project), env, texts, prompt, std::move(hooks), std::move(yearWord), parent)
{
    setObjectName(QStringLiteral("HotWater_BEN"));
    setProperty("Tag", 2775);
    build();
    Form_Load();
}

// The name must be one given in build. A renamed box still compiles and fails only when it is
// looked up at run time, so change the name in the tables and in every lookup together.
QLineEdit* HotWater_BEN::box(const char* name) const { return control<QLineEdit>(QString::fromUtf8(name)); }

// Marks a box as computed or typed: a computed one is disabled and pale yellow, a typed one is
// enabled and white. The disabled state is more than looks, since the check on OK passes over
// disabled boxes.
void HotWater_BEN::setDerived(QLineEdit* b, bool derived)
{
    b->setEnabled(!derived);
    // The palette is copied, changed in one role and set again, so the box keeps its other
    // colours.
    QPalette p = b->palette();
    p.setColor(QPalette::Base, derived ? QColor(255, 255, 192) : QColor(255, 255, 255));
    b->setPalette(p);
}

// Creates the controls group by group and connects their handlers. Names, tags and row numbers tie
// the tables here to the lookups by name elsewhere, so a row must move together with the code that
// addresses it.
void HotWater_BEN::build()
{
    // The controls scroll inside the window, so that it fits a small screen in every language.
    QGridLayout* grid = ScrollingGrid(*this);
    auto edit = [](QWidget* parent, const char* name) { return Named(new QLineEdit(parent), QString::fromUtf8(name)); };
    auto label = [](QWidget* parent, const QString& text, const QString& name = {}, int tag = 0) {
        auto* l = new QLabel(text, parent);
        if (!name.isEmpty())
            Named(l, name, tag);
        return l;
    };

    // Building type and area.
    auto* typ = Named(new QGroupBox(QStringLiteral("Typ av byggnad"), this), QStringLiteral("typ"), 2803);
    auto* tl = new QGridLayout(typ);
    const char* types[4] = {"Småhus", "Flerbostadshus", "Kontor", "Övriga"};
    const int typeTags[4] = {8790, 2788, 1169, 2805};
    for (int i = 0; i < 4; ++i) {
        typval[i] = Named(new QRadioButton(QString::fromUtf8(types[i]), typ), QStringLiteral("typval_%1").arg(i), typeTags[i]);
        tl->addWidget(typval[i], i, 0);
        // Choosing one radio button also switches another off, and both changes are signalled.
        // Acting only on the one switched on runs typval_Click once per choice.
        onChange(typval[i], [this, i](bool on) { if (on) typval_Click(i); });
    }
    auto* same = Named(new QCheckBox(QStringLiteral("Arean är samma som byggnaden"), typ), QStringLiteral("AreaSameAsBuilding"), 8791);
    tl->addWidget(same, 4, 0);
    onClick(same, [this] { chain(1); });
    auto* note = label(typ, QStringLiteral("Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga "
                                           "byggnader. Flertalet av dessa är bostäder, vilket gör att dimensioneringen av kontorshus "
                                           "samt andra byggnader kan bli osäker."), QStringLiteral("Label4"), 2806);
    note->setWordWrap(true);
    tl->addWidget(note, 5, 0);
    grid->addWidget(typ, 0, 0);

    // Power chain.
    auto* power = Named(new QGroupBox(QStringLiteral("Effekt"), this), QStringLiteral("Effektframe_0"), 989);
    auto* pl = new QGridLayout(power);
    pl->addWidget(label(power, QStringLiteral("Val av indata"), QStringLiteral("Power_DataType_Label"), 8792), 0, 0);
    Power_DataType = Named(new QComboBox(power), QStringLiteral("Power_DataType"));
    pl->addWidget(Power_DataType, 0, 1, 1, 2);
    const char* fields[8] = {"HotWater_BuildingArea", "NrOfUnits", "Flow_Norm_Per_Units", "Flow_Norm", "Flow_Expected",
                             "HotWaterAcumulator", "Power_Building", "Power_Spec"};
    const char* caps[8][2] = {{"Byggnadsarea", "m²"}, {"Antal lägenheter", "st"}, {"Normflöde/tappställe", "l/s"},
                              {"Normflöde", "l/s"}, {"Sannolikt flöde", "l/s"}, {"Ackumulatortank", "l"},
                              {"Dimensionerande effekt", "kW"}, {"Dimensionerande specifik effekt", "W/m²"}};
    const int capTags[8][2] = {{975, 8780}, {976, 962}, {8793, 8781}, {2800, 8781}, {8794, 8781}, {8795, 8796},
                               {2799, 8797}, {8798, 8775}};
    // Row i gets the captions Cap_2i and Cap_2i+1, for example Cap_6 and Cap_7 for Flow_Norm at i
    // = 3. The chain shows and hides captions by these numbers.
    for (int i = 0; i < 8; ++i) {
        pl->addWidget(label(power, QString::fromUtf8(caps[i][0]), QStringLiteral("Cap_%1").arg(2 * i), capTags[i][0]), i + 1, 0);
        auto* b = edit(power, fields[i]);
        pl->addWidget(b, i + 1, 1);
        pl->addWidget(label(power, QString::fromUtf8(caps[i][1]), QStringLiteral("Cap_%1").arg(2 * i + 1), capTags[i][1]), i + 1, 2);
        // The link number is the row plus one and must match the case of the same box in chain:
        // Flow_Norm is row 3 and link 4. Reordering the fields without the cases would start the
        // chain at the wrong quantity.
        const int link = i + 1;
        onChange(b, [this, link] { chain(link); });
    }
    onChange(Power_DataType, [this] { chain(1); });
    grid->addWidget(power, 0, 1, 2, 1);

    // Energy.
    auto* energy = Named(new QGroupBox(QStringLiteral("Energi"), this), QStringLiteral("Energiframe_0"), 2786);
    auto* el = new QGridLayout(energy);
    el->addWidget(label(energy, QStringLiteral("Val av indata"), QStringLiteral("Energy_DataType_Label"), 8792), 0, 0);
    Energy_DataType = Named(new QComboBox(energy), QStringLiteral("Energy_DataType"));
    el->addWidget(Energy_DataType, 0, 1);
    const char* efields[4][3] = {{"Energy_Building", "Årlig förbrukning", "MWh/år"}, {"Energy_Spec", "Årlig specifik förbrukning", "kWh/m²,år"},
                                 {"Volym", "Använd varmvattenvolym", "m³/år"}, {"BEN_Multiplikator", "Multiplikator enligt BEN", "-"}};
    const int etags[4][2] = {{2791, 8749}, {8799, 8747}, {8800, 8746}, {8801, 0}};
    for (int i = 0; i < 4; ++i) {
        el->addWidget(label(energy, QString::fromUtf8(efields[i][1]), i == 3 ? QStringLiteral("Cap_16") : QStringLiteral("ECap_%1").arg(2 * i),
                            etags[i][0]), i + 1, 0);
        el->addWidget(edit(energy, efields[i][0]), i + 1, 1);
        el->addWidget(label(energy, QString::fromUtf8(efields[i][2]), i == 3 ? QStringLiteral("Cap_17") : QStringLiteral("ECap_%1").arg(2 * i + 1),
                            etags[i][1]), i + 1, 2);
    }
    onChange(Energy_DataType, [this] { Energy_DataType_Click(); });
    // The volume drives the energy in kind 0 alone. In the other kinds the volume is itself a
    // written box, and reacting to it would start the calculation again from its own result.
    onChange(box("Volym"), [this] { if (formLoaded_ && Energy_DataType->currentIndex() == 0) Energy_DataType_Click(); });
    // In kind 1 a typed building energy first renews the specific energy. The parts over day and
    // week are then renewed in every kind; -1 means that no share box was the cause.
    onChange(box("Energy_Building"), [this] {
        if (formLoaded_ && Energy_DataType->currentIndex() == 1)
            Energy_DataType_Click();
        ford_Change(-1);
    });
    onChange(box("Energy_Spec"), [this] { ford_Change(-1); });
    for (int i = 0; i < 3; ++i) {
        auto* hlp = Named(new QPushButton(QStringLiteral("&?"), energy), QStringLiteral("hlp_%1").arg(i));
        el->addWidget(hlp, 6, i);
        onClick(hlp, [this, i] { showHelp(i); });
    }
    auto* wizard = Named(new QPushButton(QStringLiteral("beräkna"), energy), QStringLiteral("Wizard"), 2378);
    el->addWidget(wizard, 5, 0);
    // The norm values of the building type.
    el->addWidget(label(energy, QStringLiteral("Schablonvärden"), QStringLiteral("Allmäntext_1"), 2790), 7, 0);
    el->addWidget(label(energy, QStringLiteral("Flerbostadshus"), QStringLiteral("Allmäntext_2"), 2788), 7, 1);
    el->addWidget(label(energy, QStringLiteral("30 kWh/m²,år"), QStringLiteral("Allmäntext_4")), 7, 2);
    el->addWidget(label(energy, QStringLiteral("20 -40"), QStringLiteral("Allmäntext_6")), 8, 1);
    el->addWidget(label(energy, QStringLiteral("normalt intervall"), QStringLiteral("Allmäntext_8"), 2787), 8, 2);
    // The calculator lies over the window outside the layout, so it takes the window's current
    // size each time it opens and is raised above the other controls.
    onClick(wizard, [this] { WizardVV->setGeometry(rect()); WizardVV->show(); WizardVV->raise(); });
    grid->addWidget(energy, 1, 0);

    // Temperatures and the year distribution.
    auto* temp = Named(new QGroupBox(QStringLiteral("Temperaturprofil"), this), QStringLiteral("TempFrame"), 8802);
    auto* tg = new QGridLayout(temp);
    const char* temps[3][2] = {{"TempKallvatten_s", "Temperatur kallvatten Sommar"}, {"TempKallvatten_v", "Temperatur kallvatten Vinter"},
                               {"TempVarmvatten", "Temperatur tappvarmvatten"}};
    for (int i = 0; i < 3; ++i) {
        tg->addWidget(label(temp, QString::fromUtf8(temps[i][1]), QStringLiteral("TempCap_%1").arg(i), 8803 + i), i, 0);
        tg->addWidget(edit(temp, temps[i][0]), i, 1);
        tg->addWidget(label(temp, QStringLiteral("°C"), QStringLiteral("TempSort_%1").arg(i), 1067), i, 2);
    }
    tg->addWidget(label(temp, QStringLiteral("Kallvattnets variation över året"), QStringLiteral("TempCurveCaption"), 6878), 3, 3);
    // The rows keep together under the frame's title; the frame's spare height stays below them.
    tg->setRowStretch(4, 1);
    // Form_Load fills the temperature boxes one at a time and then draws the profiles itself. The
    // guard avoids drawing from a half-filled set.
    onChange(box("TempKallvatten_s"), [this] { if (formLoaded_) UpdateYearProfiles(); });
    onChange(box("TempKallvatten_v"), [this] { if (formLoaded_) UpdateYearProfiles(); });
    DistSTAR_Pic[4] = Named(new HotWaterPicture(temp), QStringLiteral("DistSTAR_Pic_4"));
    DistSTAR_Pic[4]->setFixedSize(130, 70);
    tg->addWidget(DistSTAR_Pic[4], 0, 3, 3, 1);
    grid->addWidget(temp, 2, 0);
    auto* year = Named(new QGroupBox(QStringLiteral("Årsfördelning"), this), QStringLiteral("YearFrame"), 8713);
    auto* yg = new QGridLayout(year);
    const char* options[4] = {"Jämn fördelning över året", "Typisk energifördelning", "Konstant flöde och nedan- stående temperaturprofil",
                              "Typiskt flödesprofil och nedanstående temperaturprofil"};
    for (int i = 0; i < 4; ++i) {
        DistSTAR_Option[i] = Named(new QRadioButton(QString::fromUtf8(options[i]), year), QStringLiteral("DistSTAR_Option_%1").arg(i), 8806 + i);
        DistSTAR_Pic[i] = Named(new HotWaterPicture(year), QStringLiteral("DistSTAR_Pic_%1").arg(i));
        DistSTAR_Pic[i]->setFixedSize(130, 70);
        yg->addWidget(DistSTAR_Option[i], i, 0);
        yg->addWidget(DistSTAR_Pic[i], i, 1);
        // These options react to a click, and in Qt a setChecked call is no click. Code that
        // selects an option must therefore call DistSTAR_Option_Click or click() itself, as
        // Form_Load and UseBen_Click do.
        onClick(DistSTAR_Option[i], [this] { DistSTAR_Option_Click(); });
    }
    grid->addWidget(year, 2, 1);

    // Splits over the day and the week, each in its frame.
    auto* split = new QWidget(this);
    auto* sl = new QVBoxLayout(split);
    sl->setContentsMargins(0, 0, 0, 0);
    auto* dayFrame = Named(new QGroupBox(QStringLiteral("Fördelning över dagen"), split), QStringLiteral("DayFrame"), 6879);
    auto* weekFrame = Named(new QGroupBox(QStringLiteral("Fördelning över veckan"), split), QStringLiteral("WeekFrame"), 6880);
    sl->addWidget(dayFrame);
    sl->addWidget(weekFrame);
    QGridLayout* frames[2] = {new QGridLayout(dayFrame), new QGridLayout(weekFrame)};
    QGroupBox* frameBoxes[2] = {dayFrame, weekFrame};
    const char* fordCaps[4] = {"Dag", "Natt", "Vardag", "Helg"};
    const int fordTags[4] = {481, 480, 8715, 8716};
    for (int i = 0; i < 4; ++i) {
        // Shares 0 and 1 go to the day frame, 2 and 3 to the week frame. Each takes a caption
        // column and a box column: i = 3 lands in the week frame at columns 2 and 3.
        QGroupBox* f = frameBoxes[i / 2];
        frames[i / 2]->addWidget(label(f, QString::fromUtf8(fordCaps[i]), QStringLiteral("Label6_%1").arg(i), fordTags[i]), 0, i % 2 * 2);
        ford[i] = Named(new QLineEdit(f), QStringLiteral("ford_%1").arg(i));
        frames[i / 2]->addWidget(ford[i], 0, i % 2 * 2 + 1);
        onChange(ford[i], [this, i] { ford_Change(i); });
    }
    auto* sameDay = Named(new QCheckBox(QStringLiteral("Jämt fördelat på dygnet"), dayFrame), QStringLiteral("Same_DayDistrub"), 3456);
    auto* sameWeek = Named(new QCheckBox(QStringLiteral("Jämt fördelat över veckan"), weekFrame), QStringLiteral("Same_WeekDistrub"), 8810);
    frames[0]->addWidget(sameDay, 1, 0, 1, 4);
    frames[1]->addWidget(sameWeek, 1, 0, 1, 4);
    onClick(sameDay, [this] { Same_Click(false); });
    onClick(sameWeek, [this] { Same_Click(true); });
    Visu = Named(new HotWaterPicture(dayFrame), QStringLiteral("Visu"));
    Visw = Named(new HotWaterPicture(weekFrame), QStringLiteral("Visw"));
    Visu->setFixedSize(220, 50);
    Visw->setFixedSize(220, 50);
    frames[0]->addWidget(Visu, 2, 0, 1, 4);
    frames[1]->addWidget(Visw, 2, 0, 1, 4);
    frames[0]->addWidget(label(dayFrame, QStringLiteral("(Dag=10 tim Natt =14 tim)"), QStringLiteral("Label7"), 7551), 3, 0, 1, 4);
    frames[1]->addWidget(label(weekFrame, QStringLiteral("(Vardag=5 dagar,Helg=2 dagar)"), QStringLiteral("Label8"), 6881), 3, 0, 1, 4);
    // The energies of the parts: the day frame holds rows (0..2) and (6..8), the week frame row (3..5).
    for (int i = 0; i < 9; ++i) {
        const bool week = i / 3 == 1;
        QGroupBox* f = week ? weekFrame : dayFrame;
        Energi[i] = Named(new QLabel(f), QStringLiteral("Energi_%1").arg(i));
        // Energi_7, for example, has i / 3 = 2 and goes to row 5, column 1 of the day frame, while
        // Energi_4 goes to row 4, column 1 of the week frame.
        frames[week ? 1 : 0]->addWidget(Energi[i], 4 + (i / 3 == 2 ? 1 : 0), i % 3);
    }
    grid->addWidget(split, 3, 0);

    // Results, losses, lock and the month-to-year conversion.
    auto* other = new QWidget(this);
    auto* og = new QGridLayout(other);
    auto* results = new QWidget(other);
    auto* rl = new QGridLayout(results);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(label(results, QStringLiteral("Med inställda indata fås följande"), QStringLiteral("ResultCaption"), 6882), 0, 0, 1, 2);
    sorv[0] = Named(new QRadioButton(QStringLiteral("resultat per yta"), results), QStringLiteral("sorv_0"), 2809);
    sorv[1] = Named(new QRadioButton(QStringLiteral("resultat för hela byggnaden"), results), QStringLiteral("sorv_1"), 2808);
    for (int i = 0; i < 2; ++i) {
        rl->addWidget(sorv[i], 1, i);
        // The option shows what OK stores: results for the whole building or per m² of floor.
        onClick(sorv[i], [this, i] { WholeBuilding = i == 1; });
    }
    og->addWidget(results, 0, 0, 1, 3);
    og->addWidget(label(other, QStringLiteral("Förluster i varmvatten cirkulation (tillkommer till ovan angivna förbrukning)"),
                        QStringLiteral("LossText"), 8811), 1, 0);
    og->addWidget(edit(other, "VVSLossis"), 1, 1);
    og->addWidget(label(other, QString(), QStringLiteral("VVSLossisSort")), 1, 2);
    og->addWidget(label(other, QStringLiteral("Del av värmeenergin som värmer byggnaden"), QStringLiteral("HeatBalanceText"), 8785), 2, 0);
    og->addWidget(edit(other, "HeatBalance"), 2, 1);
    og->addWidget(label(other, QStringLiteral("[%]"), QStringLiteral("HeatBalanceSort"), 7744), 2, 2);
    auto* ben = Named(new QCheckBox(QStringLiteral("Normaliserad indata. Lås data enligt BEN enligt BBR24"), other), QStringLiteral("UseBen"), 8812);
    og->addWidget(ben, 3, 0, 1, 2);
    onClick(ben, [this] { UseBen_Click(); });
    auto* month = Named(new QGroupBox(QStringLiteral("Hjälp att beräkna årsförbukning från ett månadsvärde"), other), QStringLiteral("Frame2"), 8813);
    auto* ml = new QGridLayout(month);
    ml->addWidget(label(month, QStringLiteral("Beräkna årsförbrukning av månadsvärde och vald profil"), QStringLiteral("MonthCaption"), 6884),
                  0, 0, 1, 4);
    ml->addWidget(label(month, QStringLiteral("Månadsvärde"), QStringLiteral("MonthValueCaption"), 8837), 1, 0);
    ml->addWidget(label(month, QStringLiteral("Månad"), QStringLiteral("MonthNameCaption"), 8079), 1, 2);
    ml->addWidget(edit(month, "Minput_textbox"), 2, 0);
    ml->addWidget(label(month, QStringLiteral("MWh/månad"), QStringLiteral("MonthUnit"), 6883), 2, 1);
    Minput_Combo = Named(new QComboBox(month), QStringLiteral("Minput_Combo"));
    ml->addWidget(Minput_Combo, 2, 2);
    auto* use = Named(new QPushButton(QStringLiteral("Använd"), month), QStringLiteral("Command2"), 8814);
    ml->addWidget(use, 2, 3);
    auto* result = label(month, QString(), QStringLiteral("resultat"));
    result->setWordWrap(true);
    ml->addWidget(result, 3, 0, 1, 4);
    ml->addWidget(label(month, QString(), QStringLiteral("Label19")), 4, 0);
    onChange(Minput_Combo, [this] { Minput_Combo_Click(); });
    onChange(box("Minput_textbox"), [this] { Minput_Combo_Click(); });
    // Writing the box is enough to apply the value: its change handler renews the specific energy
    // and the parts. In a kind where the building energy is not typed, only the parts follow.
    onClick(use, [this] { box("Energy_Building")->setText(fmt(MonthToYearValue_, "0.00")); });
    og->addWidget(month, 4, 0, 1, 2);
    auto* ok0 = Named(new QPushButton(QStringLiteral("&OK"), other), QStringLiteral("Ok_0"), 286);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), other), QStringLiteral("Cancel"), 287);
    auto* command1 = Named(new QPushButton(QStringLiteral("Detaljerad indata"), other), QStringLiteral("Command1"), 2807);
    og->addWidget(command1, 5, 0);
    // OK and Cancel are not added to this grid, because the grid scrolls; they are handed over
    // separately to stay visible.
    keepButtonsInView({ok0, cancel});
    onClick(ok0, [this] { OK_Click(); });
    onClick(cancel, [this] { reject(); });
    onClick(command1, [this] { Detalj->setGeometry(rect()); Detalj->show(); Detalj->raise(); });
    grid->addWidget(other, 3, 1);

    // Detail panel.
    Detalj = Named(new QFrame(this), QStringLiteral("Detalj"));
    // The panel is a child frame laid over the other controls. Without its own background they
    // would show through it.
    Detalj->setAutoFillBackground(true);
    auto* dg = new QGridLayout(Detalj);
    DimMetod = Named(new QComboBox(Detalj), QStringLiteral("DimMetod"));
    dg->addWidget(label(Detalj, QStringLiteral("Välj parameterval enligt "), QStringLiteral("Label3"), 2785), 0, 0);
    dg->addWidget(DimMetod, 0, 1);
    const int detailRows = addDetailRows(*Detalj, *dg, 1, false);
    auto* okp = Named(new QPushButton(QStringLiteral("Ok"), Detalj), QStringLiteral("ok_p"), 16);
    dg->addWidget(okp, detailRows, 2);
    onClick(okp, [this] { Detalj->hide(); });
    onChange(DimMetod, [this] { DimMetod_Click(); });
    Detalj->hide();

    // Calculator panel: its OK only closes it once its inputs are numbers.
    WizardVV = buildCalculator(HelpTT, [this](int i) { HelpTT_Change(i); },
                               [this] {
                                   if (wizardFields_.checkAll())
                                       WizardVV->hide();
                               },
                               wizardFields_, wizardDerivedFields_);

    buildRightClickPanel([this] { OK_Click(); });
    // The number fields are declared last, since they refer to boxes that must already exist.
    declareNumberFields();
}

// Registers the number boxes with their allowed ranges in two groups: boxes that fall back to the
// project's value, and boxes that fall back to their own last accepted text. OK_Click relies on
// these rules before it stores anything.
void HotWater_BEN::declareNumberFields()
{
    // A refused box shows the project's value again.
    const HotWater_Class& hw = project_.ProjectHotWater;
    const QVV_Class& u = project_.ProjectHotWaterUse;
    auto show = [this](double v) { return PlainText(DynamicValue(float(v)), env_.locale); };
    // The getter reads the project when it is called, not when the box is declared. Its reference
    // reaches an object of project_ and not a local one, so it stays valid after this function
    // returns.
    fields_.add(box("HeatBalance"), 8785, 0, 100, [&hw] { return double(hw.HeatBalance); }, {}, show);
    fields_.add(box("VVSLossis"), 8811, 0, 1e9, [&hw] { return double(hw.VVSLossis); }, {}, show);
    // The water's temperatures are any temperature.
    constexpr double Low = input_ranges::AnyFinite.min, High = input_ranges::AnyFinite.max;
    fields_.add(box("TempVarmvatten"), 8805, Low, High, [&u] { return double(u.TempVarmvatten); }, {}, show);
    fields_.add(box("TempKallvatten_s"), 8803, Low, High, [&u] { return double(u.TempKallvatten_s); }, {}, show);
    fields_.add(box("TempKallvatten_v"), 8804, Low, High, [&u] { return double(u.TempKallvatten_v); }, {}, show);
    // The power chain and the energy boxes derive one another: each keeps its last accepted text, and a
    // box derived from the others (disabled) is not checked on OK.
    struct Held { const char* box; int name; };
    const Held held[] = {{"HotWater_BuildingArea", 975}, {"NrOfUnits", 976},    {"Flow_Norm_Per_Units", 8793},
                         {"Flow_Norm", 2800},            {"Flow_Expected", 8794}, {"HotWaterAcumulator", 8795},
                         {"Power_Building", 2799},       {"Power_Spec", 8798},    {"Energy_Building", 2791},
                         {"Energy_Spec", 8799},          {"Volym", 8800},         {"BEN_Multiplikator", 8801}};
    // Areas, counts, flows, volumes, powers and energies are not negative.
    for (const Held& h : held)
        fields_.addHeld(box(h.box), h.name, 0, High);
    // The day, night, weekday and holiday shares feed the peak power the window shows: each is a share in %.
    const int fordNames[4] = {481, 480, 8715, 8716};
    for (int i = 0; i < 4; ++i)
        fields_.addHeld(ford[i], fordNames[i], 0, 100);
}

// ---- load ----

void HotWater_BEN::Form_Load()
{
    // The window works on use_, whose temperature profile UpdateYearProfiles recalculates, while
    // OK_Click writes to project_.ProjectHotWaterUse. Loading starts from the project again, so
    // values of an earlier session in the window do not remain in use_.
    use_ = project_.ProjectHotWaterUse;
    const QVV_Class& u = use_;
    // While this is false, the handlers of the volume, the building energy and the cold-water
    // temperatures hold back. The power boxes have no such guard, so the chain does run during the
    // load.
    formLoaded_ = false;
    powerUpdating_ = false;
    box("HeatBalance")->setText(PlainText(DynamicValue(project_.ProjectHotWater.HeatBalance), env_.locale));
    box("VVSLossis")->setText(PlainText(DynamicValue(project_.ProjectHotWater.VVSLossis), env_.locale));
    {
        // In Qt the first item added to an empty combo box becomes current and signals a change,
        // which would start the chain before its boxes are filled. Index -1 afterwards makes the
        // later choice of any kind, 0 included, a real change that is signalled.
        const QSignalBlocker block(Power_DataType);
        Power_DataType->clear();
        for (int n : {975, 976, 2800, 8794, 989, 8815})
            Power_DataType->addItem(tx(n));
        Power_DataType->setCurrentIndex(-1);
    }
    registerPanelTexts();
    setWindowTitle(tx(818));
    // The translation titles the window by its own text number.
    SetFormLanguageTexts(*this, texts_);
    // Centred on the main window at the size its content needs (the fixed size of the original layout
    // would cut the content in some languages).
    fitToContent();
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    control<QLabel>(QStringLiteral("VVSLossisSort"))->setText(QStringLiteral("[kWh/m²,") + yearWord_ + QLatin1Char(']'));

    auto put = [this](const char* n, float v) { box(n)->setText(PlainText(DynamicValue(v), env_.locale)); };
    // These members are set before the first chain run, because links 5 and 7 read gm_, Fi_, a_
    // and racp_ from here and not from the boxes of the detail panel. Link 2, in contrast, reads
    // YtaPerlagenh from its box.
    gm_ = u.gm; Qm_ = u.Qm; Fi_ = u.Fi; a_ = u.a; racp_ = u.racp; YtaPerlagenh_ = u.YtaPerlagenh;
    put("YtaPerlagenh", u.YtaPerlagenh);
    put("TempKallvatten_s", u.TempKallvatten_s);
    put("TempKallvatten_v", u.TempKallvatten_v);
    put("TempVarmvatten", u.TempVarmvatten);
    put("Qm", u.Qm);
    put("gm", u.gm);
    put("Fi", u.Fi);
    put("a", u.a);
    put("racp", u.racp);
    // Link 7 sizes the power with the smaller of these two rises, so both must be known before the
    // chain runs.
    TempRiseSummer = u.TempVarmvatten - u.TempKallvatten_s;
    TempRiseWinter = u.TempVarmvatten - u.TempKallvatten_v;
    UpdateYearProfiles();
    // One number holds two calculator inputs: the whole part is the water per apartment and the
    // fraction is the hot-water share. A stored 100.45 gives 100 and 0.45, and a stored 0 means
    // nothing was saved and gives the same two values as defaults.
    if (u.SecV3 != 0) {
        WaterPerApartment = CLng(u.SecV3);
        HotWaterShare = u.SecV3 - float(WaterPerApartment);
    } else {
        WaterPerApartment = 100;
        HotWaterShare = 0.45f;
    }
    fillDimMethods(*DimMetod);
    DwellingDimIndex = u.DimType;
    WholeBuilding = u.sorv != 0;
    sorv[WholeBuilding ? 1 : 0]->setChecked(true);
    DimMethodIndex = StoredDimMethod(u.DimType);
    DimMetod->setCurrentIndex(DimMethodIndex);
    // A stored type outside 0 to 3 opens as type 0, since the value indexes the radio buttons.
    const int type = u.QVV_Type >= 0 && u.QVV_Type <= 3 ? u.QVV_Type : 0;
    DwellingDimIndex = u.QVV_Type == 0 ? DimMethodIndex : 1;
    typval[type]->setChecked(true);
    // The call needs the kind list filled, because it renames the list's second entry. It also
    // follows the translation of the form, so that its captions for the chosen type are the ones
    // that stay.
    typval_Click(type);

    // The input kind: the last quantity that the profile holds as typed, each as the kind that types it,
    // so that the chain starts from the profile's own value (a typed norm flow opened as a typed probable
    // flow or power would stand at 0 and size the heater for nothing). The norm flow per apartment is
    // typed in every kind and chooses none.
    int chosen = -1;
    // A flag of 0 marks a quantity as typed, and each later test overrides the earlier ones. With
    // AreaC and Normflc both 0 and the other flags set, chosen goes to 0 and then to 2, so the
    // window opens with the norm flow as typed.
    if (u.AreaC == 0)
        chosen = 0;
    if (u.Lägenhc == 0)
        chosen = 1;
    if (u.Normflc == 0)
        chosen = 2;
    if (u.sannoflc == 0)
        chosen = 3;
    if (u.QtvvPowc == 0)
        chosen = u.QtvvPowTotc != 0 ? 4 : 5;
    // With no quantity marked as typed the index stays -1 and nothing is signalled. The chain(1)
    // call further down then derives every link except the flow per apartment and the tank, which
    // have no derivation.
    Power_DataType->setCurrentIndex(chosen);
    box("HotWater_BuildingArea")->setText(PlainText(DynamicValue(u.AreaC != 0 ? u.Area : env_.Kr_Totalyta), env_.locale));
    if (u.Lägenhc == 0)
        box("NrOfUnits")->setText(QStringLiteral("0"));
    box("Flow_Norm_Per_Units")->setText(PlainText(DynamicValue(u.Normflper), env_.locale));
    if (u.Normflc == 0)
        box("Flow_Norm")->setText(PlainText(DynamicValue(u.Normfl), env_.locale));
    if (u.sannoflc == 0)
        box("Flow_Expected")->setText(PlainText(DynamicValue(u.sannofl), env_.locale));
    if (u.QtvvPowc == 0) {
        if (u.QtvvPowTotc != 0)
            box("Power_Building")->setText(PlainText(DynamicValue(u.PowerTot), env_.locale));
        else
            box("Power_Spec")->setText(PlainText(DynamicValue(u.POwer), env_.locale));
    }
    // The writes above each started part of the chain while other boxes were still empty. This
    // pass from the first link brings all of them into agreement.
    chain(1);
    // Choosing the option as the user would: its picture shows as the one in force, and the average
    // power follows it.
    DistSTAR_Option[project_.HotWaterYearDistributionReal != 0 ? 1 : 2]->setChecked(true);
    // Called by hand because checking the option does not count as a click. It redraws the
    // profiles, renews the month help and stores the peak power.
    DistSTAR_Option_Click();
    ford[0]->setText(PlainText(DynamicValue(u.ford), env_.locale));
    ford[1]->setText(PlainText(DynamicValue(100 - u.ford), env_.locale));
    // The even day share is 10 hours of 24, or 41.67 %. The tolerance of 0.1 accepts a stored
    // share that was rounded, such as 41.7.
    control<QCheckBox>(QStringLiteral("Same_DayDistrub"))->setChecked(std::fabs(u.ford - 10 / 0.24) < 0.1);
    // The week shares are not read from the profile. An empty box gets the even share of 5 days in
    // 7, or 71.43 %, and its change handler fills in the remaining 28.57 %.
    if (ford[2]->text().isEmpty()) {
        ford[2]->setText(fmt(5 / 0.07, "00.00"));
        control<QCheckBox>(QStringLiteral("Same_WeekDistrub"))->setChecked(true);
    }
    box("Energy_Spec")->setText(PlainText(DynamicValue(u.Ene(0)), env_.locale));
    control<QCheckBox>(QStringLiteral("UseBen"))->setChecked(false);
    {
        const QSignalBlocker block(Energy_DataType);
        Energy_DataType->clear();
        for (int n : {8800, 8831, 8832, 8833})
            Energy_DataType->addItem(tx(n));
        Energy_DataType->setCurrentIndex(-1);
    }
    Energy_DataType->setCurrentIndex(1);
    formLoaded_ = true;
    {
        const QSignalBlocker block(Minput_Combo);
        Minput_Combo->clear();
        for (int n = 3821; n <= 3832; ++n)
            Minput_Combo->addItem(tx(n));
        Minput_Combo->setCurrentIndex(-1);
    }
    // The list counts from 0 and the months from 1, so index 7 selects month 8. Choosing it after
    // formLoaded_ and the profiles are set lets the help text be computed at once.
    Minput_Combo->setCurrentIndex(7);
    // An empty box of the chain or the energy stands for 0, as they read it; it shows so.
    for (const char* n : {"HotWater_BuildingArea", "NrOfUnits", "Flow_Norm_Per_Units", "Flow_Norm", "Flow_Expected",
                          "HotWaterAcumulator", "Power_Building", "Power_Spec", "Energy_Building", "Energy_Spec", "Volym"})
        if (box(n)->text().trimmed().isEmpty())
            box(n)->setText(QStringLiteral("0"));
}

// ---- the chain ----

int HotWater_BEN::kind() const { return Power_DataType->currentIndex(); }

// Recomputes the power quantities from the given link to the last one. The current kind decides
// which box is typed; the boxes before it are still computed but hidden, and those after it follow
// from it. A write to a box raises its change signal, which enters this method again at that box's
// link, and the outer loop then goes on over values that are already settled.
void HotWater_BEN::chain(int link)
{
    // Each link writes its field and goes on; a field written by a link starts the chain there again,
    // so the depth is bounded by the chain's length.
    if (chainDepth_ > 16)
        return;
    // Every path below must reach the matching decrement. A return from inside the switch would
    // leave the counter raised, and after enough such calls the chain would stop reacting.
    ++chainDepth_;
    const int k = kind();
    // Values are read from the box texts at the moment of use, so a link sees what the links
    // before it have just written, including their rounding.
    auto v = [this](const char* n) { return num(box(n)->text()); };
    // A box that already holds the right text is left alone. Nested passes therefore end as soon
    // as nothing changes any more.
    auto write = [](QLineEdit* b, const QString& t) { if (b->text() != t) b->setText(t); };
    // Hides or shows a whole row, the box with its caption and unit, so that rows bypassed by the
    // typed kind disappear. In kind 3 the apartments and both norm flows are hidden, while the
    // expected flow and the tank stay.
    auto show = [this](const char* n, std::initializer_list<int> caps, bool visible) {
        box(n)->setVisible(visible);
        for (int c : caps)
            control<QLabel>(QStringLiteral("Cap_%1").arg(c))->setVisible(visible);
    };
    for (int l = link; l <= 8; ++l) {
        switch (l) {
        case 1: {
            auto* b = box("HotWater_BuildingArea");
            // The area can be typed in kind 0 only, and there only while the box for the
            // building's own area is not ticked. In all other cases it is the building's total
            // area.
            const bool typed = k == 0 && !control<QCheckBox>(QStringLiteral("AreaSameAsBuilding"))->isChecked();
            setDerived(b, !typed);
            if (!typed)
                write(b, PlainText(DynamicValue(env_.Kr_Totalyta), env_.locale));
            break;
        }
        case 2: {
            auto* b = box("NrOfUnits");
            setDerived(b, k != 1);
            if (k != 1) {
                // An area of 850 m² at 100 m² per apartment is 8.5 and becomes 8, since rint takes
                // a half to the even number by default; 950 m² becomes 10. A zero area per
                // apartment gives a text in place of a division.
                const double per = v("YtaPerlagenh");
                write(b, std::fabs(per) < 1e-20 ? tx(9265)
                                                : QString::number(std::rint(v("HotWater_BuildingArea") / per)));
            }
            show("NrOfUnits", {2, 3}, k < 2);
            break;
        }
        case 3:
            // The norm flow per apartment is an input in every kind, so this link computes nothing
            // and controls the row's visibility alone.
            setDerived(box("Flow_Norm_Per_Units"), false);
            show("Flow_Norm_Per_Units", {4, 5}, k < 2);
            break;
        case 4: {
            auto* b = box("Flow_Norm");
            setDerived(b, k != 2);
            // The derived norm flow is rounded to whole l/s: 8 apartments at 0.4 l/s give 3.2,
            // shown as 3, and link 5 goes on with 3.
            if (k != 2)
                write(b, QString::number(std::rint(v("NrOfUnits") * v("Flow_Norm_Per_Units"))));
            show("Flow_Norm", {6, 7}, k < 3);
            break;
        }
        case 5: {
            auto* b = box("Flow_Expected");
            setDerived(b, k != 3);
            if (k != 3) {
                const double qN = v("Flow_Norm"), qm = gm_, Fi = Fi_, a = a_;
                // With gm_ 0.2, Fi_ 0.05, a_ 2 and a typed norm flow of 4.2, the sum is 0.2 + 0.05
                // * 4 + 2 * 0.1 * 2 = 0.8 l/s. The absolute values keep both roots real when the
                // norm flow is below gm_.
                double q = qm + Fi * (qN - qm) + a * std::sqrt(std::fabs(qm * Fi)) * std::sqrt(std::fabs(qN - qm));
                // The expected flow can be neither negative nor above the norm flow. A norm flow
                // of 0 therefore gives 0, although the formula alone would leave a remainder from
                // gm_.
                q = LimitToRange(0.0, q, qN);
                write(b, fmt(q, "0.0"));
            }
            show("Flow_Expected", {8, 9}, k < 4);
            break;
        }
        case 6:
            show("HotWaterAcumulator", {10, 11}, k < 4);
            break;
        case 7: {
            // Set while a total power computed from the specific power is being written. The
            // change signal of that write enters the chain at this link, and without the stop the
            // two powers would keep rewriting each other.
            if (powerUpdating_)
                break;
            auto* b = box("Power_Building");
            setDerived(b, k != 4);
            if (k == 4)
                break;
            // In kind 5 the total follows from the typed specific power: 850 m² at 10 W/m² is 8.5
            // kW, rounded here to 8. Link 8 comes next in the same pass and replaces it with
            // 8.500, so the three decimals are what remains.
            if (k == 5) {
                const double area = v("HotWater_BuildingArea");
                powerUpdating_ = true;
                write(b, std::fabs(area) < 1e-20 ? tx(9264)
                                                 : QString::number(std::rint(area * v("Power_Spec") / 1000)));
                powerUpdating_ = false;
                break;
            }
            const double qS = v("Flow_Expected"), V = v("HotWaterAcumulator");
            // The smaller temperature rise is used for the power. A negative rise, with cold water
            // entered warmer than hot water, is cut to 0 kW by the MaxOf below.
            const double dT = MinOf(double(TempRiseSummer), double(TempRiseWinter));
            double P = MaxOf(qS * dT * racp_, 0.0);
            // A tank holding more than the flow figure scales the power down by their ratio. A
            // flow of 0.8, a rise of 50 and racp_ 4.2 give 168 kW, and a tank of 100 l brings this
            // to 1.344 kW. The result is not allowed below PeakPeriodPower_, so a stored peak of 2
            // kW would win; without a tank this lower limit does not apply.
            if (V != 0 && qS != 0 && qS < V) {
                P = P * qS / V;
                if (P < PeakPeriodPower_)
                    P = PeakPeriodPower_;
            }
            write(b, fmt(P, "0.000"));
            break;
        }
        case 8: {
            // The same guard as in link 7: a pass caused by the write of the total power must not
            // touch the specific power again.
            if (powerUpdating_)
                break;
            auto* b = box("Power_Spec");
            setDerived(b, k != 5);
            const double area = v("HotWater_BuildingArea");
            // The specific power is the typed one here, so the calculation runs backwards into the
            // box of the previous link. The flag must enclose the write, because the signal
            // arrives before write returns.
            if (k == 5) {
                powerUpdating_ = true;
                write(box("Power_Building"), fmt(area * v("Power_Spec") / 1000, "0.000"));
                powerUpdating_ = false;
            } else {
                // In every other kind the specific power is the result: 168 kW on 850 m² gives
                // 197.6 W/m². A zero area shows a text in place of a number.
                write(b, std::fabs(area) < 1e-20 ? tx(9264) : fmt(v("Power_Building") / area * 1000, "0.0"));
            }
            break;
        }
        default:
            break;
        }
    }
    --chainDepth_;
}

// ---- methods, energy, splits ----

void HotWater_BEN::DimMetod_Click()
{
    // Both flags are false as long as no building type is chosen. They are passed separately, so
    // that this state differs from both dwellings and other buildings.
    chooseDimMethod(typval[0]->isChecked() || typval[1]->isChecked(), typval[2]->isChecked() || typval[3]->isChecked(), use_);
}

float HotWater_BEN::energyPerCubicMetre() const
{
    // The temperatures come from the boxes as they stand, even before OK has accepted them,
    // whereas racp_ is the stored member.
    return EnergyPerCubicMetre(float(num(box("TempVarmvatten")->text())), float(num(box("TempKallvatten_s")->text())),
                               float(num(box("TempKallvatten_v")->text())), racp_);
}

// Sets which energy box is typed and derives the others from it. It serves as the handler of the
// kind list and is also called by the volume and building boxes, each in its own kind only, so the
// boxes it writes do not call it back.
void HotWater_BEN::Energy_DataType_Click()
{
    const float k = energyPerCubicMetre();
    const double A = num(box("HotWater_BuildingArea")->text());
    const int index = Energy_DataType->currentIndex();
    auto* volume = box("Volym");
    auto* building = box("Energy_Building");
    auto* spec = box("Energy_Spec");
    auto* ben = box("BEN_Multiplikator");
    // The multiplier is hidden at the start in every kind, before the switch sets the state of the
    // remaining boxes.
    ben->hide();
    control<QLabel>(QStringLiteral("Cap_16"))->hide();
    // The building energy is in MWh and the specific energy in kWh/m², hence the factor 1000: 25
    // MWh on 1000 m² gives 25.0. It reads the building box, so that box must be written first.
    auto specFromBuilding = [&] {
        spec->setText(std::fabs(A) < 1e-20 ? tx(9264) : fmt(num(building->text()) / A * 1000, "0.0"));
    };
    switch (index) {
    case 0:
        setDerived(volume, false);
        setDerived(building, true);
        setDerived(spec, true);
        // k acts as MWh per m³, turning a yearly volume into a yearly energy. The specific energy
        // then follows from the two-decimal text and not from the exact product.
        building->setText(fmt(num(volume->text()) * k, "0.00"));
        specFromBuilding();
        break;
    case 1:
        setDerived(volume, true);
        setDerived(building, false);
        setDerived(spec, true);
        specFromBuilding();
        break;
    case 2:
        setDerived(volume, true);
        setDerived(building, true);
        setDerived(spec, false);
        break;
    case 3: {
        setDerived(volume, true);
        setDerived(building, true);
        setDerived(spec, true);
        setDerived(ben, true);
        float value = 0;
        // The index of the checked button picks the table entry, so BenEnergy must keep the order
        // of the type buttons. With none checked the value stays 0.
        for (int i = 0; i < 4; ++i)
            if (typval[i]->isChecked())
                value = BenEnergy[i];
        ben->setText(fmt(value, "0"));
        spec->setText(fmt(value, "0"));
        // Type 1 has 25 kWh/m², so 1000 m² gives 25 MWh. The box shows whole MWh, but the volume
        // below is computed from the unrounded energy.
        const double energy = value * A / 1000;
        building->setText(fmt(energy, "0"));
        // Without a temperature rise the energy stands for no volume of hot water.
        volume->setText(k != 0 ? fmt(energy / k, "0") : QStringLiteral("-"));
        break;
    }
    default:
        prompt_.message(QStringLiteral("Selected index nr %1 in Energy_DataTypy_Click, Do not exist!").arg(index));
        break;
    }
}

// Completes the share pair that was changed, redraws the split pictures and renews the energy
// labels. Index 0 to 3 names the changed share box, and -1 means that only the energy changed.
void HotWater_BEN::ford_Change(int index)
{
    // The remainder is filled in from the day box only, and below from the weekday box only. If
    // the partner boxes also wrote back, each pair would keep correcting itself. A typed night
    // share therefore leaves the day share as it is.
    if (index == 0)
        ford[1]->setText(fmt(100 - num(ford[0]->text()), "0.00"));
    DrawVisu();
    // This runs after the drawing, so a changed weekday share first draws with the old holiday
    // share. The write to ford[3] calls this method again with index 3, which redraws with both
    // new values.
    if (index == 2)
        ford[3]->setText(fmt(100 - num(ford[2]->text()), "0.00"));
    // The split shows the whole building's MWh when the volume is typed, and kWh/m² in the other
    // kinds. Value and unit depend on the same flag and must stay together.
    const bool whole = Energy_DataType->currentIndex() == 0;
    const double E = num(box(whole ? "Energy_Building" : "Energy_Spec")->text());
    const QString unit = (whole ? QStringLiteral(" [MWh/") : QStringLiteral(" [kWh/m²,")) + yearWord_ + "]";
    const QString first = tx(8787) + unit;
    const double d = num(ford[0]->text()), n = num(ford[1]->text()), w = num(ford[2]->text()), h = num(ford[3]->text());
    Energi[3]->setText(first);
    Energi[4]->setText(fmt(E * w / 100, "0.00"));
    Energi[5]->setText(fmt(E * h / 100, "0.00"));
    // With an even week the day and night parts are shares of the whole energy, and the second row
    // has nothing to show. Its three labels are emptied, since they may hold numbers from an
    // uneven week.
    if (control<QCheckBox>(QStringLiteral("Same_WeekDistrub"))->isChecked()) {
        Energi[0]->setText(first);
        Energi[1]->setText(fmt(E * d / 100, "0.00"));
        Energi[2]->setText(fmt(E * n / 100, "0.00"));
        for (int i : {8, 6, 7})
            Energi[i]->clear();
    } else {
        // The weekday and holiday energies are read back from their labels, so the second split
        // works on values with two decimals. An energy of 100 with 71.43 % on weekdays and 41.67 %
        // by day shows 71.43 and then 29.76.
        const double W = num(Energi[4]->text()), H = num(Energi[5]->text());
        Energi[0]->setText(tx(8787) + QLatin1Char(' ') + tx(8834) + unit);
        Energi[1]->setText(fmt(W * d / 100, "0.00"));
        Energi[2]->setText(fmt(W * n / 100, "0.00"));
        Energi[8]->setText(tx(8787) + QLatin1Char(' ') + tx(8835) + unit);
        Energi[6]->setText(fmt(H * d / 100, "0.00"));
        Energi[7]->setText(fmt(H * n / 100, "0.00"));
    }
}

// Draws the day split through DrawDaySplit and the week split by hand. The week picture compares
// the use per single day, not the totals of the two parts, because the parts have 5 and 2 days.
void HotWater_BEN::DrawVisu()
{
    // The colours keep red in the lowest byte, so 0x000000FF is red and 0x00FF0000 is blue. This
    // is the reverse of the usual RGB notation and holds for the year pictures too.
    constexpr std::uint32_t red = 0x000000FF, grey = 0x00808080;
    DrawDaySplit(*Visu, num(ford[0]->text()), num(ford[1]->text()));

    HotWaterPicture& w = *Visw;
    // One unit across is one day, and the vertical axis points upwards, with 12 at the top and -1
    // at the bottom. The bars have their foot at 0 and the higher one reaches 10.
    w.Scale(-0.5, 12, 7.5, -1);
    w.Cls();
    w.FilledBox(0, 11, 7, 0, 0x00E0E0E0);
    // Equal shares of 50 % give 10 per weekday and 25 per holiday, a ratio of 0.4: the holiday bar
    // is drawn at 10 and the weekday bar at 4. The tiny addend keeps a holiday share of 0 from
    // dividing by zero.
    const double rw = (num(ford[2]->text()) / 5) / (num(ford[3]->text()) / 2 + 1e-10);
    // Within 3 % the two parts count as equal and one bar covers the week. This absorbs the
    // rounding of the shares to two decimals.
    if (rw >= 0.97 && rw <= 1.03) {
        w.FilledBox(0, 0, 7, 10, red);
    } else if (rw > 1.03) {
        // From a ratio of 10000 the holiday bar would be too low to see and is left out. At 80 %
        // and 20 % the ratio is 1.6 and the bar is 6.25 high.
        if (rw < 10000)
            w.FilledBox(5, 0, 7, 10 / rw, red);
        w.FilledBox(0, 0, 5, 10, red);
    } else {
        w.FilledBox(5, 0, 7, 10, red);
        if (rw > 0.0001)
            w.FilledBox(0, 0, 5, 10 * rw, red);
    }
    for (int dd = 0; dd <= 7; ++dd)
        w.Line(dd, 0, dd, 8, grey);
    w.setDrawWidth(3);
    w.Line(5, 0, 5, 11, grey);
    w.setDrawWidth(1);
}

// Gives the index of the chosen year distribution. When none is checked the answer is 0, which
// happens during Form_Load, where the profiles are drawn before an option is set.
int HotWater_BEN::selectedDistribution() const
{
    for (int i = 0; i < 4; ++i)
        if (DistSTAR_Option[i]->isChecked())
            return i;
    return 0;
}

void HotWater_BEN::DistSTAR_Option_Click()
{
    // The order matters: the month help divides by the profiles that this call renews, and would
    // otherwise show a result for the former temperatures.
    UpdateYearProfiles();
    Minput_Combo_Click();
    Calc();
}

// Recalculates the monthly profiles from the temperature boxes and redraws all five pictures. The
// results stay in use_ and MonthlyTempFactors_, where Minput_Combo_Click reads them.
void HotWater_BEN::UpdateYearProfiles()
{
    const int selected = selectedDistribution();
    // The temperature profile comes first, because the monthly factors are computed from use_
    // after it has been renewed.
    use_.Calc_TempProfile(float(num(box("TempKallvatten_s")->text())), float(num(box("TempKallvatten_v")->text())));
    MonthlyTempFactors_ = MonthlyTempFactors(use_, float(num(box("TempVarmvatten")->text())));
    for (int i = 0; i < 4; ++i) {
        // Every option keeps its curve. The chosen one is drawn in colour and the others in grey,
        // so the user can compare them before choosing.
        const bool on = i == selected;
        const std::uint32_t gridC = on ? 0x00C0C0C0 : 0x00E0E0E0, axes = on ? 0 : 0x00C0C0C0, main = on ? 0x000000FF : 0x00C0C0C0;
        const std::uint32_t second = on ? 0x00FF0000 : 0x00C0C0C0, third = on ? 0x0000FF00 : 0x00C0C0C0;
        HotWaterPicture& p = *DistSTAR_Pic[i];
        p.Cls();
        p.Scale(0, 1.4, 13, -0.1);
        for (int m = 1; m <= 12; ++m)
            p.Line(m, 0, m, 1.3, gridC);
        p.Line(1, 1, 12, 1, gridC);
        p.Line(1, 0, 12, 0, axes);
        p.Line(1, 0, 1, 1.3, axes);
        // The months count from 1 to 12 and each step joins a month to the next, so the loop stops
        // at 11; a twelfth step would ask for month 13.
        for (int m = 1; m <= 11; ++m) {
            if (i == 0)
                p.Line(m, 1, m + 1, 1, main);
            else if (i == 1)
                p.Line(m, use_.Profile_Energy_UnCalc(m), m + 1, use_.Profile_Energy_UnCalc(m + 1), main);
            else if (i == 2)
                p.Line(m, MonthlyTempFactors_(m), m + 1, MonthlyTempFactors_(m + 1), main);
            else {
                // The last option combines two curves: the temperature factor in blue and the flow
                // in green. Their product, the resulting energy, is drawn last in red so that it
                // lies on top.
                p.Line(m, MonthlyTempFactors_(m), m + 1, MonthlyTempFactors_(m + 1), second);
                p.Line(m, use_.Profile_Flow(m), m + 1, use_.Profile_Flow(m + 1), third);
                p.Line(m, use_.Profile_Flow(m) * MonthlyTempFactors_(m), m + 1,
                       use_.Profile_Flow(m + 1) * MonthlyTempFactors_(m + 1), main);
            }
        }
    }
    HotWaterPicture& t = *DistSTAR_Pic[4];
    t.Cls();
    t.Scale(0, 19.6, 13, -0.1);
    for (int m = 1; m <= 12; ++m)
        t.Line(m, 0, m, 20, 0x00C0C0C0);
    t.Line(1, 0, 1, 20, 0);
    for (int y : {1, 6, 11, 16})
        t.Line(1, y, 12, y, 0x00C0C0C0);
    for (int m = 1; m <= 11; ++m)
        t.Line(m, use_.Profile_Temp(m), m + 1, use_.Profile_Temp(m + 1), 0x000000FF);
}

// Turns the energy of one month into a yearly energy by means of the chosen distribution. It runs
// when the month, the value or the distribution changes, and keeps the result for the button that
// applies it.
void HotWater_BEN::Minput_Combo_Click()
{
    auto* result = control<QLabel>(QStringLiteral("resultat"));
    const int m = Minput_Combo->currentIndex() + 1;
    // With no month chosen the method stops before any division, and the yearly value of the last
    // calculation is kept.
    if (m < 1) {
        result->setText(tx(8836));
        return;
    }
    const double v = num(box("Minput_textbox")->text());
    // The even distribution needs no profile: 2 MWh in a month is 24 MWh a year.
    double Y = v * 12;
    QString used = QStringLiteral("0");
    auto mean = [](auto f) { double s = 0; for (int i = 1; i <= 12; ++i) s += f(i); return s / 12; };
    if (DistSTAR_Option[1]->isChecked()) {
        used = QStringLiteral("1");
        Y = v * 12 * mean([this](int i) { return use_.Profile_Energy_UnCalc(i); }) / use_.Profile_Energy_UnCalc(m) + 0.07;
    } else if (DistSTAR_Option[2]->isChecked()) {
        used = QStringLiteral("2");
        // The month is weighed against the mean of the year. With a mean factor of 1 and a factor
        // of 0.8 in the chosen month, 2 MWh gives 2 * 12 * 1 / 0.8 = 30 MWh, since that month lies
        // below the average.
        Y = v * 12 * mean([this](int i) { return MonthlyTempFactors_(i); }) / MonthlyTempFactors_(m);
    } else if (DistSTAR_Option[3]->isChecked()) {
        used = QStringLiteral("3");
        Y = v * 12 * mean([this](int i) { return use_.Profile_Flow(i) * MonthlyTempFactors_(i); }) / use_.Profile_Flow(m) /
            MonthlyTempFactors_(m);
    }
    control<QLabel>(QStringLiteral("Label19"))->setText(used);
    // The exact value is kept and rounding is left to the texts, so the applied value does not
    // depend on the wording of the result label.
    MonthToYearValue_ = float(Y);
    result->setText(tx(6886).arg(fmt(v, "0.00"), Minput_Combo->currentText(), fmt(Y, "0.00")));
}

// Computes the peak power from the yearly energy, the day and weekday shares and the seasonal
// weights. It only stores the result; link 7 of the chain takes it up the next time it runs with a
// tank.
void HotWater_BEN::Calc()
{
    const int distribution = selectedDistribution();
    // Only the typical energy distribution, option 1, has a seasonal mode of its own; the other
    // three share mode 0.
    const Array<float> weights = SeasonWeights(distribution == 1 ? 1 : 0, project_.HotWaterMonthFactors);
    PeakPeriodPower_ = PeakPeriodPower(float(num(box("Energy_Building")->text())), float(num(ford[0]->text())),
                                       float(num(ford[2]->text())), weights);
}

// Takes the parameters of the detail panel from their boxes into the members. Until this has run,
// links 5 and 7 and the energy per m³ go on with the former values, whatever the boxes show.
void HotWater_BEN::BestämKost()
{
    YtaPerlagenh_ = float(num(box("YtaPerlagenh")->text()));
    Qm_ = float(num(box("Qm")->text()));
    gm_ = float(num(box("gm")->text()));
    Fi_ = float(num(box("Fi")->text()));
    a_ = float(num(box("a")->text()));
    racp_ = float(num(box("racp")->text()));
}

// ---- type, lock, even splits, calculator ----

void HotWater_BEN::typval_Click(int index)
{
    // The lambda passes over a label that is not found, so the method can name captions of several
    // panels without requiring each of them.
    auto set = [this](const QString& n, const QString& t) { if (auto* l = control<QLabel>(n)) l->setText(t); };
    const bool dwelling = index <= 1;
    if (index != 3) {
        set(QStringLiteral("Cap_2"), tx(dwelling ? 966 : 2861));
        set(QStringLiteral("Cap_4"), dwelling ? tx(8822) : tx(8828));
    }
    // The second kind of input counts apartments or tapping points, so its list entry follows the
    // building type. Only the text changes; the index that the chain tests stays the same.
    Power_DataType->setItemText(1, tx(dwelling ? 966 : 2861));
    set(QStringLiteral("Spec_0"), tx(dwelling ? 2783 : 2865));
    set(QStringLiteral("Spec_3"), tx(dwelling ? 2782 : 2859));
    set(QStringLiteral("Label1_0"), tx(2780));
    set(QStringLiteral("Label1_1"), tx(2779));
    set(QStringLiteral("HelpTTL_0"), tx(dwelling ? 966 : 2861));
    // The calculator's first row counts apartments or tapping points: its unit stays "st", not the
    // area per apartment or per tapping point of the detail panel.
    set(QStringLiteral("Allmäntext_2"), dwelling ? tx(2788) : index == 2 ? tx(1169) : QString());
    set(QStringLiteral("Allmäntext_4"), dwelling ? QStringLiteral("30 kWh/m²,") + yearWord_
                                        : index == 2 ? QStringLiteral("  5 kWh/m²,") + yearWord_ : QString());
    set(QStringLiteral("Allmäntext_6"), dwelling ? QStringLiteral("20 -40") : index == 2 ? QStringLiteral("1-10") : QString());
    // Runs last and passes on whether the type is a dwelling, so that the sizing method fits the
    // chosen type.
    selectDimMethodFor(dwelling);
}

// Locks the window to the normalised data or releases it again. Locking fixes the distribution,
// the area and the energy kind in an order where each step finds its inputs ready.
void HotWater_BEN::UseBen_Click()
{
    const bool on = control<QCheckBox>(QStringLiteral("UseBen"))->isChecked();
    auto* same = control<QCheckBox>(QStringLiteral("AreaSameAsBuilding"));
    if (on) {
        DistSTAR_Option[2]->setChecked(true);
        // The click runs the handler of the option, which checking alone would not do. It leaves
        // the option checked, because a radio button is not switched off by its own click.
        DistSTAR_Option[2]->click();
        for (int i : {0, 1, 3})
            DistSTAR_Option[i]->setEnabled(false);
        // Kind 0 together with the ticked box makes the area the building's own and disables it.
        // Ticking by code is no click, so the chain is started by hand below.
        Power_DataType->setCurrentIndex(0);
        same->setChecked(true);
        chain(1);
        // The hiding must follow the chain, because its links show these rows again in kind 0.
        for (const char* n : {"NrOfUnits", "Flow_Norm_Per_Units", "Flow_Norm", "Flow_Expected", "HotWaterAcumulator"})
            box(n)->hide();
        for (int c = 2; c <= 13; ++c)
            control<QLabel>(QStringLiteral("Cap_%1").arg(c))->hide();
        control<QLabel>(QStringLiteral("Energy_DataType_Label"))->hide();
        Energy_DataType->setEnabled(false);
        // The change is signalled although the list is disabled, and it fills in the normalised
        // energy. That energy uses the area, which is why the chain has run before.
        Energy_DataType->setCurrentIndex(3);
        setDerived(box("Energy_Building"), true);
        setDerived(box("Energy_Spec"), true);
    } else {
        for (int i : {0, 1, 3})
            DistSTAR_Option[i]->setEnabled(true);
        control<QLabel>(QStringLiteral("Energy_DataType_Label"))->show();
        Energy_DataType->setEnabled(true);
        // The kind remains at 3 after the release, so the boxes are set again for that kind until
        // the user picks another.
        Energy_DataType_Click();
        // The chain brings back captions 2 to 11 by its own rules but never touches these two, so
        // they are shown here.
        control<QLabel>(QStringLiteral("Cap_12"))->show();
        control<QLabel>(QStringLiteral("Cap_13"))->show();
        chain(1);
    }
    control<QLabel>(QStringLiteral("Power_DataType_Label"))->setVisible(!on);
    Power_DataType->setVisible(!on);
    same->setVisible(!on);
}

// Sets one share pair to an even distribution, or releases it. The flag chooses the pair: boxes 0
// and 1 for the day, 2 and 3 for the week.
void HotWater_BEN::Same_Click(bool week)
{
    auto* same = control<QCheckBox>(week ? QStringLiteral("Same_WeekDistrub") : QStringLiteral("Same_DayDistrub"));
    const int first = week ? 2 : 0;
    if (same->isChecked()) {
        // Even means proportional to time: 10 and 14 hours of 24 give 41.67 and 58.33, and 5 and 2
        // days of 7 give 71.43 and 28.57. Both boxes are written, although the first already fills
        // in the second.
        ford[first]->setText(fmt(week ? 5 / 0.07 : 10 / 0.24, "00.00"));
        ford[first + 1]->setText(fmt(week ? 2 / 0.07 : 14 / 0.24, "00.00"));
    }
    control<QLabel>(QStringLiteral("Label6_%1").arg(first))->setVisible(!same->isChecked());
    control<QLabel>(QStringLiteral("Label6_%1").arg(first + 1))->setVisible(!same->isChecked());
    // Releasing the box changes no share and so raises no signal, but the energy rows depend on
    // the tick. Without this call they would keep the former layout.
    ford_Change(first);
}

// Carries a change through the calculator: number times water per unit gives the total, and the
// total times the share gives the hot water. Each case writes the next box, whose own change
// continues the calculation.
void HotWater_BEN::HelpTT_Change(int index)
{
    const double v = num(HelpTT[index]->text());
    switch (index) {
    case 1:
        // The amount is kept as a whole number and then used as if the count had changed, hence
        // the fall through. With 10 units and 100 per unit, box 2 becomes 1000.0.
        WaterPerApartment = CLng(v);
        [[fallthrough]];
    case 0:
        HelpTT[2]->setText(fmt(num(HelpTT[0]->text()) * WaterPerApartment, "0.0"));
        break;
    case 3:
        // The box holds per cent and the member a fraction: 45 becomes 0.45, and a total of 1000.0
        // then gives 450.0 in box 4.
        HotWaterShare = float(v / 100);
        [[fallthrough]];
    case 2:
        HelpTT[4]->setText(fmt(num(HelpTT[2]->text()) * HotWaterShare, "0.0"));
        break;
    default:
        break;
    }
}

// ---- apply ----

void HotWater_BEN::OK_Click()
{
    // A refused box keeps the window open and the project as it was.
    if (!fields_.acceptAll())
        return;
    // From here on the values are accepted, so nothing below needs to check or undo them.
    const float A = env_.Kr_Totalyta;
    // The hook is optional and is called before the first write to the project.
    if (hooks_.ResultStampPending)
        hooks_.ResultStampPending();
    HotWater_Class& hw = project_.ProjectHotWater;
    QVV_Class& u = project_.ProjectHotWaterUse;
    hw.Menu = 0;
    // Option 1 is stored as -1 and every other option as 0. Form_Load tests for not 0, opening -1
    // as option 1 and 0 as option 2.
    project_.HotWaterYearDistributionReal = DistSTAR_Option[1]->isChecked() ? -1 : 0;
    hw.HeatBalance = float(num(box("HeatBalance")->text()));
    // The system model's hot-water temperature is the standard 60 °C: the window's own temperature
    // serves its sizing only.
    hw.HotWatertemp = 60;
    hw.VVSLossis = float(num(box("VVSLossis")->text()));
    u.DimMode = std::int16_t(DimMetod->currentIndex());
    // Stored as -1 or 0 like the other flags of the profile and read back by comparing with 0.
    u.sorv = WholeBuilding ? -1 : 0;
    u.setEff(1, u.Eff(0));
    u.setEff(2, u.Eff(0));
    // The two parts add up to the whole: 24 is stored as 10 and 14. The product is formed before
    // the division and in floating point, so no fraction is cut off.
    u.setEne(1, u.Ene(0) * 5 / 12);
    u.setEne(2, u.Ene(0) * 7 / 12);
    // Not 0 means that the area is not a typed quantity, so the next load does not choose kind 0
    // because of it.
    u.AreaC = -1;
    u.Area = A;
    for (int i = 0; i < 3; ++i)
        if (typval[i]->isChecked())
            u.QVV_Type = std::int16_t(i);
    u.DimType = std::int16_t(DimMetod->currentIndex());
    // Comes after all the writes, so the final step finds the project complete.
    FinishHotWaterApply(*this, hooks_, QStringLiteral("Varmvatten"), 2);
}

}  // namespace kr7
