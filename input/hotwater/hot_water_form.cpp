/*
 * Builds the hot water input window, loads the project's figures into it, recalculates them as the
 * user edits and writes them back on OK. The calculated fields form a chain from floor area
 * through apartment count, norm flow and probable flow to design power, with yearly energy and its
 * day and night split beside it. Each field is either typed or automatic, and the automatic ones
 * read the fields before them, so the order in UpdateFields matters. formLoaded_ holds
 * recalculation back while the window is being filled, updating_ stops the chain from starting
 * itself again, and wholeBuilding_ decides the unit of power and energy. Controls are often found
 * by object name, so those names are part of how the code works.
 */
#include "input/hotwater/hot_water_form.h"

#include "input/hotwater/hot_water_picture.h"

#include "model/hotwater/hot_water_project.h"
#include "model/hotwater/hot_water_sizing.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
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

// A check box's value as the model stores it: 1 ticked, 0 cleared.
std::int16_t vb(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

HotWater::HotWater(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                   HotWaterWindowHooks hooks, QString yearWord, QWidget* parent)
    : HotWaterInputWindow(std::move(project), env, texts, prompt, std::move(hooks), std::move(yearWord), parent)
{
    setObjectName(QStringLiteral("HotWater"));
    setProperty("Tag", 2775);
    setWindowTitle(QStringLiteral("Tappvarmvatten"));
    // build comes first because Form_Load finds controls by name and calls the autoText functions,
    // and both exist only after build has run.
    build();
    Form_Load();
}

void HotWater::build()
{
    // The controls scroll inside the window, so that it fits a small screen in every language.
    QGridLayout* grid = ScrollingGrid(*this);
    auto label = [this](const QString& name, const QString& text, int tag = 0) {
        return Named(new QLabel(text, this), name, tag);
    };

    // Building type.
    auto* typ = Named(new QGroupBox(QStringLiteral("Typ av byggnad"), this), QStringLiteral("typ"), 2803);
    auto* typLayout = new QVBoxLayout(typ);
    const char* typeTexts[3] = {"Bostadshus", "Kontor", "Övriga"};
    const int typeTags[3] = {2804, 1169, 2805};
    for (int i = 0; i < 3; ++i) {
        typval[i] = Named(new QRadioButton(QString::fromUtf8(typeTexts[i]), typ), QStringLiteral("typval_%1").arg(i), typeTags[i]);
        typLayout->addWidget(typval[i]);
        // Switching type changes two buttons, the one going off and the one coming on. Only the
        // one coming on is acted on, so the type's texts and method are set for the new choice and
        // not for the old.
        onChange(typval[i], [this, i](bool on) { if (on) typval_Click(i); });
    }
    auto* note = label(QStringLiteral("Label4"),
                       QStringLiteral("Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga "
                                      "byggnader. Flertalet av dessa är bostäder, vilket gör att dimensioneringen av kontorshus "
                                      "samt andra byggnader kan bli osäker."), 2806);
    note->setWordWrap(true);
    typLayout->addWidget(note);
    grid->addWidget(typ, 0, 0);
    grid->addWidget(label(QStringLiteral("Selec"), QStringLiteral("Kontorsbyggnad vald"), 2811), 1, 0);

    // Power sizing.
    auto* power = Named(new QGroupBox(QStringLiteral("Effekt"), this), QStringLiteral("Effektframe_0"), 989);
    auto* pg = new QGridLayout(power);
    // Creates one family: edit line T for a typed value, label L for the automatic one and check
    // box C to choose between them. T and L are placed in the same grid cell, because familySet
    // shows only one of them at a time. The check box's name is passed separately since its ending
    // varies, as in "NormflperC" and "Normflc".
    auto family = [&](Family& f, const char* base, const char* autoName, int row, QWidget* frame, QGridLayout* layout) {
        f.T = Named(new QLineEdit(frame), QString::fromUtf8(base) + "T");
        f.L = Named(new QLabel(frame), QString::fromUtf8(base) + "L");
        f.C = Named(new QCheckBox(QStringLiteral("Auto"), frame), QString::fromUtf8(autoName), 3422);
        layout->addWidget(f.T, row, 1);
        layout->addWidget(f.L, row, 1);
        layout->addWidget(f.C, row, 3);
    };
    // The index becomes part of the object name and does not follow the rows. Other methods look
    // up Cap_2, Cap_8, Cap_9, Cap_11 and Cap_14 by these names, so renumbering a caption here
    // breaks them there.
    auto cap = [&](int i, const QString& text, int tag, QWidget* frame) {
        return Named(new QLabel(text, frame), QStringLiteral("Cap_%1").arg(i), tag);
    };
    // The rows follow the calculation: area, apartments, flow per apartment, norm flow, probable
    // flow, power.
    family(area_, "Area", "AreaC", 0, power, pg);
    family(lagenh_, "Lagenh", "LagenhC", 1, power, pg);
    family(normflper_, "Normflper", "NormflperC", 2, power, pg);
    family(normfl_, "Normfl", "Normflc", 3, power, pg);
    family(sannofl_, "sannofl", "sannoflc", 4, power, pg);
    family(qtvvPow_, "QtvvPow", "QtvvPowc", 5, power, pg);
    qtvvPow_.T->setProperty("Tag", 2796);
    pg->addWidget(cap(0, QStringLiteral("Byggnadsarea"), 975, power), 0, 0);
    pg->addWidget(cap(1, QStringLiteral("m²"), 0, power), 0, 2);
    pg->addWidget(cap(2, QStringLiteral("Antal lägenheter"), 976, power), 1, 0);
    pg->addWidget(cap(3, QStringLiteral("st"), 962, power), 1, 2);
    pg->addWidget(cap(11, QStringLiteral("Normflöde/tp.st."), 2802, power), 2, 0);
    pg->addWidget(cap(10, QStringLiteral("l/s"), 0, power), 2, 2);
    pg->addWidget(cap(4, QStringLiteral("Normflöde"), 2800, power), 3, 0);
    pg->addWidget(cap(5, QStringLiteral("l/s"), 0, power), 3, 2);
    pg->addWidget(cap(6, QStringLiteral("sannolikt flöde"), 980, power), 4, 0);
    pg->addWidget(cap(7, QStringLiteral("l/s"), 0, power), 4, 2);
    pg->addWidget(Named(new QLabel(QStringLiteral("Dimensionerande effekt"), power), QStringLiteral("Allmäntext_9"), 2799), 5, 0);
    // This unit label is also state: sorv_MouseUp compares its text with "kW" to learn which unit
    // the figures are in now. Changing the wording here or there must be done in both places.
    pg->addWidget(Named(new QLabel(QStringLiteral("W/m²"), power), QStringLiteral("sort_2")), 5, 2);
    auto* hlp0 = Named(new QPushButton(QStringLiteral("&?"), power), QStringLiteral("hlp_0"));
    pg->addWidget(hlp0, 6, 3);
    onClick(hlp0, [this] { showHelp(0); });
    grid->addWidget(power, 0, 1, 2, 1);

    // Energy.
    auto* energy = Named(new QGroupBox(QStringLiteral("Energi"), this), QStringLiteral("Energiframe_0"), 2786);
    auto* eg = new QGridLayout(energy);
    family(tvvenergi_, "Tvvenergi", "Tvvenergic", 0, energy, eg);
    eg->addWidget(cap(15, QStringLiteral("Årlig förbrukning"), 2791, energy), 0, 0);
    eg->addWidget(cap(14, QStringLiteral("kWh/m²,år"), 0, energy), 0, 2);
    auto* utnytj = Named(new QLineEdit(QStringLiteral("1000"), energy), QStringLiteral("Utnytj_0"));
    auto* utnytjc = Named(new QCheckBox(QStringLiteral("Auto"), energy), QStringLiteral("Utnytjc_0"), 3422);
    eg->addWidget(cap(9, QStringLiteral("Utnytjningstid"), 2793, energy), 1, 0);
    eg->addWidget(utnytj, 1, 1);
    eg->addWidget(cap(8, QStringLiteral("timmar/år"), 2792, energy), 1, 2);
    eg->addWidget(utnytjc, 1, 3);
    eg->addWidget(Named(new QLabel(QStringLiteral("Schablonvärden"), energy), QStringLiteral("Allmäntext_1"), 2790), 2, 0);
    eg->addWidget(Named(new QLabel(QStringLiteral("Flerbostadshus"), energy), QStringLiteral("Allmäntext_2"), 2788), 2, 1);
    eg->addWidget(Named(new QLabel(QStringLiteral("30 kWh/m²,år"), energy), QStringLiteral("Allmäntext_4")), 2, 2);
    eg->addWidget(Named(new QLabel(QStringLiteral("20 -40"), energy), QStringLiteral("Allmäntext_6")), 3, 1);
    eg->addWidget(Named(new QLabel(QStringLiteral("normalt intervall"), energy), QStringLiteral("Allmäntext_8"), 2787), 3, 2);
    DayNeed = Named(new QLabel(energy), QStringLiteral("DayNeed"));
    eg->addWidget(DayNeed, 4, 0, 1, 3);
    auto* wizard = Named(new QPushButton(QStringLiteral("beräkna"), energy), QStringLiteral("Wizard"), 2378);
    eg->addWidget(wizard, 0, 4);
    onClick(wizard, [this] { Wizard_Click(); });
    auto* hlp1 = Named(new QPushButton(QStringLiteral("&?"), energy), QStringLiteral("hlp_1"));
    eg->addWidget(hlp1, 1, 4);
    onClick(hlp1, [this] { showHelp(1); });
    const char* distTexts[2] = {"Jämn fördelning över året", "Verklig fördelning över året"};
    const int distTags[2] = {8783, 8784};
    for (int i = 0; i < 2; ++i) {
        DistSTAR_Option[i] = Named(new QRadioButton(QString::fromUtf8(distTexts[i]), energy), QStringLiteral("DistSTAR_Option_%1").arg(i), distTags[i]);
        DistSTAR_Pic[i] = Named(new HotWaterPicture(energy), QStringLiteral("DistSTAR_Pic_%1").arg(i));
        DistSTAR_Pic[i]->setFixedSize(130, 80);
        eg->addWidget(DistSTAR_Option[i], 5 + i, 0, 1, 2);
        eg->addWidget(DistSTAR_Pic[i], 5 + i, 2, 1, 2);
    }
    auto* hide = Named(new QWidget(energy), QStringLiteral("DistSTAR_Hide"));
    eg->addWidget(hide, 7, 0);
    grid->addWidget(energy, 2, 1);

    // Day and night.
    auto* day = new QWidget(this);
    auto* dg = new QGridLayout(day);
    dg->addWidget(Named(new QLabel(QStringLiteral("Fördelning av tappvarmvatten [%]"), day), QStringLiteral("Label5"), 2810), 0, 0, 1, 4);
    const char* dn[2] = {"Dag", "Natt"};
    const int dnTags[2] = {481, 480};
    for (int i = 0; i < 2; ++i) {
        ford[i] = Named(new QLineEdit(day), QStringLiteral("ford_%1").arg(i));
        dg->addWidget(Named(new QLabel(QString::fromUtf8(dn[i]), day), QStringLiteral("Label6_%1").arg(i), dnTags[i]), 1, 2 * i);
        dg->addWidget(ford[i], 1, 2 * i + 1);
        // A change to the day share rewrites the night share, but a change to the night share
        // leaves the day share alone, so the two boxes cannot set each other off without end.
        onChange(ford[i], [this, i] { ford_Change(i); });
    }
    Same = Named(new QCheckBox(QStringLiteral("Jämt fördelat på dygnet"), day), QStringLiteral("Same"), 3456);
    dg->addWidget(Same, 2, 0, 1, 4);
    // The click is handled apart from the tick itself, because ford_Change and Form_Load also set
    // the tick to mirror the shares, and that must not be taken for a request to change them.
    onClick(Same, [this] { Same_MouseUp(); });
    Visu = Named(new HotWaterPicture(day), QStringLiteral("Visu"));
    Visu->setFixedSize(260, 60);
    dg->addWidget(Visu, 3, 0, 1, 4);
    dg->addWidget(Named(new QLabel(QStringLiteral("natt") + QString(13, ' ') + "|" + QString(14, ' ') + "dag" + QString(13, ' ') +
                                       "|" + QString(14, ' ') + "natt", day), QStringLiteral("Label9"), 7553), 4, 0, 1, 4);
    dg->addWidget(Named(new QLabel(QStringLiteral("(Dag=10 tim Natt =14 tim)"), day), QStringLiteral("Label7"), 7551), 5, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        Energi[i] = Named(new QLabel(QStringLiteral("-"), day), QStringLiteral("Energi_%1").arg(i));
        dg->addWidget(Energi[i], 6, i);
    }
    grid->addWidget(day, 2, 0);

    // Heat to the building and the unit choice.
    auto* bottom = new QWidget(this);
    // The block under the two columns takes only its rows' room and puts the unit choice in one row,
    // so that the whole window shows without scrolling on a 1366 × 768 screen.
    auto* bg = new QGridLayout(bottom);
    bg->setContentsMargins(0, 0, 0, 0);
    bg->addWidget(Named(new QLabel(QStringLiteral("Del av värmeenergin som värmer byggnaden"), bottom), QStringLiteral("HeatBalanceText"), 8785), 0, 0);
    bg->addWidget(Named(new QLineEdit(bottom), QStringLiteral("HeatBalance")), 0, 1);
    bg->addWidget(Named(new QLabel(QStringLiteral("[%]"), bottom), QStringLiteral("HeatBalanceSort")), 0, 2);
    auto* sortp = Named(new QWidget(bottom), QStringLiteral("sortp"));
    auto* sl = new QHBoxLayout(sortp);
    sl->setContentsMargins(0, 0, 0, 0);
    sorv[0] = Named(new QRadioButton(QStringLiteral("resultat per yta"), sortp), QStringLiteral("sorv_0"), 2809);
    sorv[1] = Named(new QRadioButton(QStringLiteral("resultat för hela byggnaden"), sortp), QStringLiteral("sorv_1"), 2808);
    for (int i = 0; i < 2; ++i) {
        sl->addWidget(sorv[i]);
        onClick(sorv[i], [this, i] { sorv_MouseUp(i); });
    }
    sl->addStretch();
    bg->addWidget(sortp, 1, 0, 1, 3);
    auto* command1 = Named(new QPushButton(QString(5, ' ') + "Detaljerad" + QString(13, ' ') + "indata", bottom), QStringLiteral("Command1"), 2807);
    bg->addWidget(command1, 0, 3);
    onClick(command1, [this] { Detalj->show(); Detalj->raise(); });
    auto* hlp2 = Named(new QPushButton(QStringLiteral("&?"), bottom), QStringLiteral("hlp_2"));
    bg->addWidget(hlp2, 0, 4);
    onClick(hlp2, [this] { showHelp(2); });
    auto* menuButton = Named(new QPushButton(QStringLiteral("Använd alternativ meny"), bottom), QStringLiteral("Menu"), 8786);
    bg->addWidget(menuButton, 1, 4);
    auto* panel = Named(new QWidget(bottom), QStringLiteral("SSPanel1"));
    auto* pl = new QHBoxLayout(panel);
    auto* ok0 = Named(new QPushButton(QStringLiteral("&OK"), panel), QStringLiteral("OK_0"), 286);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), panel), QStringLiteral("cancel"), 287);
    pl->addWidget(ok0);
    pl->addWidget(cancel);
    keepButtonsInView({panel});
    auto* ok1 = Named(new QPushButton(QStringLiteral("&OK"), bottom), QStringLiteral("OK_1"), 286);
    bg->addWidget(ok1, 2, 0);
    onClick(ok0, [this] { OK_Click(); });
    onClick(ok1, [this] { OK_Click(); });
    onClick(cancel, [this] { reject(); });
    grid->addWidget(bottom, 3, 0, 1, 2);

    // Right-click panel.
    buildRightClickPanel([this] { OK_Click(); });
    RithButton->setFrameShape(QFrame::Box);
    RithButton->adjustSize();

    buildDetail();
    buildWizard();
    // Must follow buildDetail, since the detail panel's boxes are looked up by name and have to
    // exist by then.
    declareNumberFields();

    for (Family* f : {&area_, &lagenh_, &normflper_, &normfl_, &sannofl_, &qtvvPow_}) {
        onClick(f->C, [this, f] {
            // No value is passed, so clearing Auto leaves the last automatic figure in the edit
            // line as the starting point for typing. The recalculation that follows carries the
            // change on to the fields further down the chain.
            familySet(*f, vb(f->C), std::nullopt);
            UpdateFields();
        });
        if (f != &tvvenergi_)
            onChange(f->T, [this] { if (formLoaded_) UpdateFields(); });
    }
    onClick(tvvenergi_.C, [this] { if (formLoaded_) UpdateFields(); });
    // Energy has its own handler because a new figure must also refresh the DayNeed line, besides
    // the recalculation that the other families ask for.
    onChange(tvvenergi_.T, [this] { TvvenergiT_Change(); });

    // Automatic values of the families.
    area_.autoText = [this] { return PlainText(DynamicValue(env_.Kr_Totalyta), env_.locale); };
    lagenh_.autoText = [this] { return QString::number(int(LagenhRead())); };
    normflper_.autoText = [this] { return fmt(MaxOf(double(FlatMaxFlow), 0.0), "0.000"); };
    // For example, 20 apartments at 0.3 l/s give 6.0. A negative product is shown as zero.
    normfl_.autoText = [this] { return fmt(MaxOf(double(LagenhRead()) * NormflperRead(), 0.0), "0.0"); };
    // The probable flow and the design power by the rules the calculation takes its design power by.
    sannofl_.autoText = [this] { return fmt(HotWaterProbableFlow(NormflRead(), FlatFlow, FactorFi, FactorA), "0.000"); };
    qtvvPow_.autoText = [this] {
        // The function sets the unit label as well as returning the figure, but it runs only while
        // Auto is ticked. For a typed power, sorv_MouseUp and Form_Load have to set the label
        // themselves.
        auto* sort2 = control<QLabel>(QStringLiteral("sort_2"));
        const double q = sannoflRead();
        double P;
        if (wholeBuilding_) {
            sort2->setText(QStringLiteral("kW"));
            P = HotWaterPowerKW(q, DeltaT, RhoCp);
        } else {
            sort2->setText(QStringLiteral("W/m²"));
            P = HotWaterPowerPerM2(q, DeltaT, RhoCp, env_.Kr_Totalyta);
        }
        return fmt(P, "0.00");
    };
    tvvenergi_.autoText = [this] {
        const float E0 = typeEnergy();
        // The type's energy is per m². For a whole building of 2000 m² at 30 kWh/m² it becomes
        // 2000 × 30 / 1000 = 60.00 MWh.
        return wholeBuilding_ ? fmt(env_.Kr_Totalyta * E0 / 1000, "0.00") : fmt(E0, "0.00");
    };
}

void HotWater::buildDetail()
{
    // The panel is a child frame laid over the window, not a dialog of its own. Its boxes
    // therefore remain readable through control() while it is hidden, and both BestämKost and
    // OK_Click count on that.
    Detalj = Named(new QFrame(this), QStringLiteral("Detalj"));
    Detalj->setAutoFillBackground(true);
    auto* g = new QGridLayout(Detalj);
    g->addWidget(Named(new QLabel(QStringLiteral("Välj parameterval enligt "), Detalj), QStringLiteral("Label3"), 2785), 0, 0);
    DimMetod = Named(new QComboBox(Detalj), QStringLiteral("DimMetod"));
    g->addWidget(DimMetod, 0, 1, 1, 2);
    const int r = addDetailRows(*Detalj, *g, 1, true);
    g->addWidget(Named(new QWidget(Detalj), QStringLiteral("Picture1")), r, 0);
    auto* okp = Named(new QPushButton(QStringLiteral("Ok"), Detalj), QStringLiteral("ok_p"), 16);
    g->addWidget(okp, r, 2);
    // Closing the panel recalculates, which takes the parameters over from its boxes. The changes
    // reach the project only through the window's own OK.
    onClick(okp, [this] {
        Detalj->hide();
        UpdateFields();
    });
    onChange(DimMetod, [this] { DimMetod_Click(); });
    Detalj->hide();
}

void HotWater::buildWizard()
{
    WizardVV = buildCalculator(HelpTT, [this](int i) { HelpTT_Change(i); }, [this] { EHelpOk_Click(); }, wizardFields_,
                               wizardDerivedFields_);
}

void HotWater::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, then the detail panel is stretched to the new size
    // so that it goes on covering the whole window. The check is for resizes that arrive before
    // buildDetail has made the panel.
    QDialog::resizeEvent(event);
    if (Detalj)
        Detalj->setGeometry(rect());
}

void HotWater::Timy(bool hide)
{
    // Shows or hides the utilisation time row as a whole: caption, unit, edit line and Auto box. A
    // hidden edit line keeps its text, and OK_Click still checks and stores it.
    for (const char* n : {"Cap_9", "Utnytjc_0", "Utnytj_0", "Cap_8"})
        findChild<QWidget*>(QString::fromUtf8(n))->setVisible(!hide);
}

bool HotWater::isDwelling() const { return typval[0]->isChecked(); }
// Not simply the opposite of isDwelling: with no button checked, as Form_Load has it for a moment,
// both are false.
bool HotWater::isOtherType() const { return typval[1]->isChecked() || typval[2]->isChecked(); }

// The yearly energy in kWh/m² that the automatic energy field starts from. It is zero while no
// type is chosen.
float HotWater::typeEnergy() const
{
    if (typval[0]->isChecked())
        return 30;
    if (typval[1]->isChecked() || typval[2]->isChecked())
        return 5;
    return 0;
}

// ---- field families ----

void HotWater::familySet(Family& f, std::int16_t autoState, const std::optional<QString>& value)
{
    // 1 and -1 tick the box; 0 and the grey state 2 leave it cleared (typed).
    f.C->setChecked(std::abs(int(autoState)) == 1);
    if (f.C->checkState() == Qt::Checked) {
        f.T->hide();
        f.L->show();
        f.L->setText(f.autoText());
        // The hidden edit line is kept equal to the label, because OK_Click and
        // refreshEnergyCaptions read the edit line whether the value is typed or automatic.
        // Without this copy they would use an outdated figure.
        f.T->setText(f.L->text());
    } else {
        // With no value given, the edit line keeps what it holds. UpdateFields relies on this to
        // pass through typed fields without overwriting them.
        f.L->hide();
        f.T->show();
        if (value)
            f.T->setText(*value);
    }
}

float HotWater::familyRead(Family& f, const std::function<float()>& autoValue)
{
    // An automatic value comes from the function and not from the shown text, so it can carry more
    // decimals than the label does. A typed value is read from the edit line.
    if (f.C->checkState() == Qt::Checked)
        return autoValue();
    return float(num(f.T->text()));
}

void HotWater::AreaSet(std::int16_t a, std::optional<QString> v) { familySet(area_, a, v); }
void HotWater::LagenhSet(std::int16_t a, std::optional<QString> v) { familySet(lagenh_, a, v); }
void HotWater::NormflperSet(std::int16_t a, std::optional<QString> v) { familySet(normflper_, a, v); }
void HotWater::NormflSet(std::int16_t a, std::optional<QString> v) { familySet(normfl_, a, v); }
void HotWater::sannoflSet(std::int16_t a, std::optional<QString> v) { familySet(sannofl_, a, v); }
void HotWater::QtvvPowSet(std::int16_t a, std::optional<QString> v) { familySet(qtvvPow_, a, v); }

void HotWater::TvvenergiSet(std::int16_t a, std::optional<QString> v)
{
    familySet(tvvenergi_, a, v);
    // The day and night energies depend on the yearly figure and its unit, so they are renewed
    // each time the energy is set.
    refreshEnergyCaptions();
}

void HotWater::refreshEnergyCaptions()
{
    const QString unit = wholeBuilding_ ? QStringLiteral(" MWh/") + yearWord_ : QStringLiteral(" kWh/m²,") + yearWord_;
    control<QLabel>(QStringLiteral("Cap_14"))->setText(unit);
    Energi[3]->setText(unit);
    Energi[0]->setText(tx(8787));
    // Read from the edit line, which familySet fills in automatic mode too. With 30 in it and
    // shares of 41.67 and 58.33, the two lines below show 12.50 and 17.50.
    const double E = num(tvvenergi_.T->text());
    Energi[1]->setText(fmt(E * num(ford[0]->text()) / 100, "0.00"));
    Energi[2]->setText(fmt(E * num(ford[1]->text()) / 100, "0.00"));
}

// A typed area goes no further than the apartment count. The power and energy figures per m² use
// Kr_Totalyta directly.
float HotWater::AreaRead() { return familyRead(area_, [this] { return env_.Kr_Totalyta; }); }

float HotWater::LagenhRead()
{
    return familyRead(lagenh_, [this] {
        if (AreaPerFlat == 0)
            return 0.0f;  // no area per apartment: no apartments to count
        // For example, 1000 m² at 90 m² per apartment is 11.1, counted as 11 apartments.
        const double n = AreaRead() / AreaPerFlat;
        // Keeps the count within what a 16-bit integer holds before CInt rounds it. Written as a
        // negated comparison so that a value that is not a number, for which every comparison is
        // false, ends up at 0 as well.
        if (!(std::fabs(n) < 32767.5))
            return 0.0f;
        return float(CInt(n));
    });
}

float HotWater::NormflperRead() { return familyRead(normflper_, [this] { return float(MaxOf(double(FlatMaxFlow), 0.0)); }); }
float HotWater::NormflRead() { return familyRead(normfl_, [this] { return float(MaxOf(double(LagenhRead()) * NormflperRead(), 0.0)); }); }
// In automatic mode this reads the label back, so sannoflSet must have filled it first. The power
// is then worked out from the probable flow as shown: a calculated 0.4567 counts as 0.457.
float HotWater::sannoflRead() { return familyRead(sannofl_, [this] { return float(num(sannofl_.L->text())); }); }

float HotWater::QtvvPowRead()
{
    return familyRead(qtvvPow_, [this] {
        // The unit follows the option button here, while the autoText function follows
        // wholeBuilding_. The two differ for a moment in sorv_MouseUp, where the button has
        // already changed; that method calls this one only for a typed power, which never reaches
        // this branch.
        const double q = sannoflRead();
        return float(sorv[0]->isChecked() ? HotWaterPowerPerM2(q, DeltaT, RhoCp, env_.Kr_Totalyta)
                                          : HotWaterPowerKW(q, DeltaT, RhoCp));
    });
}

// Like the probable flow, the automatic energy is taken back from its label, so TvvenergiSet has
// to run before this gives a current value.
float HotWater::TvvenergiRead() { return familyRead(tvvenergi_, [this] { return float(num(tvvenergi_.L->text())); }); }

void HotWater::TvvenergiT_Change()
{
    // When UpdateFields itself writes the energy box, the nested call returns at once because of
    // updating_. The rest of this method still runs, so DayNeed follows automatic figures as well
    // as typed ones.
    if (formLoaded_)
        UpdateFields();
    double E = num(tvvenergi_.T->text());
    const double A = env_.Kr_Totalyta;
    if (wholeBuilding_)
        E = A != 0 ? E * 1000 / A : 0.0;
    const double Tw = num(control<QLineEdit>(QStringLiteral("TempVarmvatten"))->text());
    const double Tc = num(control<QLineEdit>(QStringLiteral("TempKallvatten"))->text());
    const double b = E / 365 / RhoCp / (Tw - Tc) * A * 100;
    QString litres;
    // Equal temperatures or a zero RhoCp make b infinite or not a number, and the finite test
    // catches both. The upper limit keeps b within the 32 bits that CLng returns.
    if (std::isfinite(b) && std::fabs(b) < 2.1e8) {
        const std::int32_t rounded = CLng(b);
        // The figure goes up in steps of ten, one step above the rounded value: b = 12.3 rounds to
        // 12 and is shown as 130.
        litres = QString::number((std::int64_t(rounded) + 1) * 10);
    } else {
        litres = QStringLiteral("-");  // no temperature rise or no ρ·cp: no storage need to show
    }
    DayNeed->setText(tx(8826) + QLatin1Char(' ') + litres + QLatin1Char(' ') + tx(8827));
}

// ---- methods, update and split ----

void HotWater::DimMetod_Click()
{
    chooseDimMethod(isDwelling(), isOtherType(), project_.ProjectHotWaterUse);
}

void HotWater::BestämKost()
{
    // Copies the detail panel's boxes into the members that the chain calculates with. An edit in
    // the panel has no effect on the automatic flows and power until this has run, which is why
    // UpdateFields starts with it.
    auto read = [this](const char* n) { return float(num(control<QLineEdit>(QString::fromUtf8(n))->text())); };
    AreaPerFlat = read("YtaPerlagenh");
    ColdTemp = read("TempKallvatten");
    HotTemp = read("TempVarmvatten");
    FlatMaxFlow = read("Qm");
    FlatFlow = read("gm");
    FactorFi = read("Fi");
    FactorA = read("a");
    RhoCp = read("racp");
    // The temperature boxes accept any number, so this can be zero or negative. Users of DeltaT
    // must be prepared for that, as HelpTT_Change is by raising its results to at least 0.
    DeltaT = HotTemp - ColdTemp;
}

void HotWater::UpdateFields()
{
    if (updating_)
        return;  // the chain is being recomputed already; its own writes need no second pass
    // Writing a field's text fires its change handler, which calls UpdateFields again. The flag
    // turns those inner calls into no-ops while the chain is running.
    updating_ = true;
    try {
        BestämKost();
        AreaRead();
        // From here on each Set comes after the fields it depends on. It passes the tick as it
        // stands and no value: automatic fields are worked out afresh and typed ones keep their
        // text.
        LagenhSet(vb(lagenh_.C));
        LagenhRead();
        NormflperSet(vb(normflper_.C));
        NormflperRead();
        NormflSet(vb(normfl_.C));
        NormflRead();
        sannoflSet(vb(sannofl_.C));
        sannoflRead();
        QtvvPowSet(vb(qtvvPow_.C));
        QtvvPowRead();
        TvvenergiSet(vb(tvvenergi_.C));
        TvvenergiRead();
        // Last, because the day and night energies are calculated from the yearly energy set just
        // above.
        ford_Change(0);
    } catch (const std::exception&) {
        // A step that cannot be computed leaves the fields recomputed so far.
    }
    // Reached after a failed step too, since the exception is caught above. If the flag stayed
    // set, no later edit would be recalculated.
    updating_ = false;
}

void HotWater::ford_Change(int index)
{
    // The night share is what the day share leaves of 100: a day share of 41.67 gives 58.33.
    if (index == 0)
        ford[1]->setText(fmt(100 - num(ford[0]->text()), "0.00"));
    const double d = num(ford[0]->text());
    // An even spread means 10 of 24 hours by day, 41.666… %. The box holds rounded text such as
    // 41.67, so the test allows a narrow band instead of asking for equality.
    Same->setChecked(d > 41.66 && d < 41.68);
    DrawVisu();
    Energi[0]->setText(tx(8787));
    const double E = TvvenergiRead();
    Energi[1]->setText(fmt(d * E / 100, "0.00"));
    Energi[2]->setText(fmt(num(ford[1]->text()) * E / 100, "0.00"));
    Energi[3]->setText(wholeBuilding_ ? QStringLiteral(" MWh/") + yearWord_ : QStringLiteral(" kWh/m²,") + yearWord_);
}

void HotWater::DrawVisu()
{
    const double day = num(ford[0]->text());
    DrawDaySplit(*Visu, day, num(ford[1]->text()));
}

void HotWater::DrawYearDistribution()
{
    for (int k = 0; k < 2; ++k) {
        HotWaterPicture& p = *DistSTAR_Pic[k];
        p.Cls();
        // The vertical scale runs from 1.4 at the top to -0.1 at the bottom, so larger factors are
        // drawn higher up. Across, 0 to 13 leaves a margin on both sides of months 1 to 12.
        p.Scale(0, 1.4, 13, -0.1);
        for (int m = 1; m <= 12; ++m)
            p.Line(m, 0, m, 1.3, 0x00C0C0C0);
        p.Line(1, 1, 12, 1, 0x00C0C0C0);
        p.Line(1, 0, 12, 0, 0);
        p.Line(1, 0, 1, 1.3, 0);
        // Each segment joins a month to the next, so the loop ends at 11 and reads factor 12 as
        // its last end point. The first picture is the flat line at 1, the second the project's
        // monthly factors.
        for (int m = 1; m <= 11; ++m) {
            if (k == 0)
                p.Line(m, 1, m + 1, 1, 0);
            else
                p.Line(m, project_.HotWaterMonthFactors(m), m + 1, project_.HotWaterMonthFactors(m + 1), 0);
        }
    }
    DistSTAR_Option[project_.HotWaterYearDistributionReal != 0 ? 1 : 0]->setChecked(true);
}

// ---- load ----

void HotWater::Form_Load()
{
    QVV_Class& u = project_.ProjectHotWaterUse;
    // The boxes are filled one by one, and each write may fire a handler. Until the flag is set at
    // the end, those handlers do not start a recalculation that would mix stored values with
    // fields not yet loaded.
    formLoaded_ = false;
    control<QWidget>(QStringLiteral("Menu"))->hide();
    control<QLineEdit>(QStringLiteral("HeatBalance"))->setText(PlainText(DynamicValue(project_.ProjectHotWater.HeatBalance), env_.locale));
    control<QWidget>(QStringLiteral("DistSTAR_Hide"))->hide();
    DrawYearDistribution();
    registerPanelTexts();
    setWindowTitle(tx(818));
    // The translation titles the window by its own text number.
    SetFormLanguageTexts(*this, texts_);
    // Centred on the main window at the size its content needs (the fixed size of the original layout
    // would cut the content in some languages).
    fitToContent();
    if (hooks_.centerInMain)
        hooks_.centerInMain(*this);
    Detalj->hide();
    WizardVV->hide();
    RithButton->hide();

    auto put = [this](const char* n, float v) { control<QLineEdit>(QString::fromUtf8(n))->setText(PlainText(DynamicValue(v), env_.locale)); };
    put("YtaPerlagenh", u.YtaPerlagenh);
    put("TempKallvatten", u.TempKallvatten);
    put("TempVarmvatten", u.TempVarmvatten);
    put("Qm", u.Qm);
    put("gm", u.gm);
    put("Fi", u.Fi);
    put("a", u.a);
    put("racp", u.racp);
    AreaPerFlat = u.YtaPerlagenh;
    ColdTemp = u.TempKallvatten;
    HotTemp = u.TempVarmvatten;
    FlatMaxFlow = u.Qm;
    FlatFlow = u.gm;
    FactorFi = u.Fi;
    FactorA = u.a;
    RhoCp = u.racp;
    DeltaT = HotTemp - ColdTemp;
    // One stored number holds two values: 100.45 means 100 for WaterPerApartment and 0.45 for
    // HotWaterShare. OK_Click adds them together again. Zero means that nothing is stored, and the
    // defaults below apply.
    if (u.SecV3 != 0) {
        WaterPerApartment = std::int32_t(std::floor(u.SecV3));
        HotWaterShare = u.SecV3 - float(WaterPerApartment);
    } else {
        WaterPerApartment = 100;
        HotWaterShare = 0.45f;
    }
    fillDimMethods(*DimMetod);
    for (QRadioButton* r : typval) {
        // Qt does not let the checked button of an exclusive group be cleared, so exclusivity is
        // switched off while the button is unchecked. With all three cleared, checking the stored
        // type further down counts as a change whichever type it is.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    DwellingDimIndex = u.DimType;
    wholeBuilding_ = u.sorv != 0;
    DimMethodIndex = StoredDimMethod(u.DimType);
    DimMetod->setCurrentIndex(DimMethodIndex);
    // A stored type outside 0 to 2 falls back to 0, since it is used as an index into typval and
    // into the text table of typval_Click.
    const int type = u.QVV_Type >= 0 && u.QVV_Type <= 2 ? u.QVV_Type : 0;
    typval[type]->setChecked(true);
    // The stored method is kept as the dwelling's own only when the stored type is a dwelling. For
    // the other types, index 1 takes its place.
    DwellingDimIndex = u.QVV_Type == 0 ? DimMethodIndex : 1;
    typval_Click(type);
    // The automatic fields below are worked out with the parameters of the method in force, which the
    // detail panel now shows, not with values stored beside another method: the window opens on the
    // figures its first recalculation gives, the design power the calculation uses.
    BestämKost();

    // The families are loaded in the order of the chain, because an automatic one calculates its
    // text at once from those before it. The stored value passed along is used only where Auto is
    // off.
    AreaSet(u.AreaC, PlainText(DynamicValue(u.Area), env_.locale));
    LagenhSet(u.Lägenhc, PlainText(DynamicValue(u.Lägenh), env_.locale));
    normflper_.C->setCheckState(u.NormflperC ? Qt::Checked : Qt::Unchecked);
    NormflperSet(u.NormflperC, PlainText(DynamicValue(u.Normflper), env_.locale));
    normfl_.C->setCheckState(u.Normflc ? Qt::Checked : Qt::Unchecked);
    NormflSet(u.Normflc, PlainText(DynamicValue(u.Normfl), env_.locale));
    sannofl_.C->setCheckState(u.sannoflc ? Qt::Checked : Qt::Unchecked);
    sannoflSet(u.sannoflc, PlainText(DynamicValue(u.sannofl), env_.locale));
    qtvvPow_.C->setCheckState(u.QtvvPowc ? Qt::Checked : Qt::Unchecked);

    // The shares go in before the energy, because TvvenergiSet works out the day and night
    // energies from these two boxes.
    ford[0]->setText(PlainText(DynamicValue(u.ford), env_.locale));
    ford[1]->setText(PlainText(DynamicValue(100 - u.ford), env_.locale));
    Same->setChecked(u.ford > 41.66f && u.ford < 41.68f);
    tvvenergi_.C->setCheckState(u.Tvvenergic ? Qt::Checked : Qt::Unchecked);

    const float A = env_.Kr_Totalyta;
    // The project stores power and energy per m², whichever unit was last chosen. For
    // whole-building display they are scaled: 40 W/m² on 2000 m² is shown as 80.00 kW.
    if (!wholeBuilding_) {
        sorv[0]->setChecked(true);
        QtvvPowSet(u.QtvvPowc, PlainText(DynamicValue(u.Eff(0)), env_.locale));
        TvvenergiSet(vb(tvvenergi_.C), PlainText(DynamicValue(u.Ene(0)), env_.locale));
        control<QLabel>(QStringLiteral("sort_2"))->setText(QStringLiteral("W/m²"));
        control<QLabel>(QStringLiteral("Cap_14"))->setText(QStringLiteral("kWh/m²,") + yearWord_);
    } else {
        sorv[1]->setChecked(true);
        QtvvPowSet(u.QtvvPowc, fmt(u.Eff(0) * A / 1000, "0.00"));
        TvvenergiSet(vb(tvvenergi_.C), fmt(u.Ene(0) * A / 1000, "0.00"));
        control<QLabel>(QStringLiteral("sort_2"))->setText(QStringLiteral("kW"));
        control<QLabel>(QStringLiteral("Cap_14"))->setText(QStringLiteral("MWh/") + yearWord_);
    }
    Timy(true);
    // From here on an edit recalculates the window.
    formLoaded_ = true;
}

// ---- building type, units, calculator ----

void HotWater::typval_Click(int index)
{
    // Renames the captions that depend on the building type. Besides those of the main window it
    // covers labels of the detail panel and the calculator, so both must have been built before
    // the first call.
    auto setText = [this](const char* n, const QString& t) { control<QLabel>(QString::fromUtf8(n))->setText(t); };
    const int selec[3] = {2857, 2811, 2864};
    setText("Selec", tx(selec[index]));
    setText("Spec_0", tx(index == 0 ? 2783 : 2865));
    setText("Spec_3", tx(index == 0 ? 2782 : 2859));
    setText("Cap_11", index == 0 ? tx(8822) : tx(2802));
    setText("Cap_2", tx(index == 0 ? 966 : 2861));
    setText("Allmäntext_2", index == 0 ? tx(2788) : index == 1 ? tx(1169) : QString());
    setText("Allmäntext_4", index == 0 ? QStringLiteral("30 kWh/m²,") + yearWord_
                            : index == 1 ? QStringLiteral("  5 kWh/m²,") + yearWord_ : QString());
    setText("Allmäntext_6", index == 0 ? QStringLiteral("20 -40") : index == 1 ? QStringLiteral("1-10") : QString());
    setText("Label1_0", tx(2780));
    setText("Label1_1", tx(2779));
    setText("HelpTTL_0", tx(index == 0 ? 966 : 2861));
    // The calculator's first row counts apartments or tapping points: its unit stays "st", not the
    // area per apartment or per tapping point of the detail panel.
    selectDimMethodFor(index == 0);
    // The type decides the automatic energy, so the figures are worked out again. During loading
    // this is left out, as Form_Load sets the fields itself afterwards.
    if (formLoaded_)
        UpdateFields();
}

void HotWater::Same_MouseUp()
{
    if (Same->isChecked()) {
        // Ten and fourteen hours as percentages of the day: 10 / 0.24 = 41.67 and 14 / 0.24 =
        // 58.33.
        ford[0]->setText(fmt(10 / 0.24, "00.00"));
        ford[1]->setText(fmt(14 / 0.24, "00.00"));
    } else {
        // Clearing the tick changes no share. The recalculation ends in ford_Change, which sets
        // the tick again for as long as the day share still reads 41.67.
        UpdateFields();
    }
}

void HotWater::sorv_MouseUp(int index)
{
    auto* sort2 = control<QLabel>(QStringLiteral("sort_2"));
    const bool toWhole = index == 1;
    // The unit label tells which unit the figures are in now. Clicking the option already in force
    // must stop here, or typed values would be scaled a second time.
    if (toWhole == (sort2->text() == QStringLiteral("kW")))
        return;
    const float A = env_.Kr_Totalyta;
    // Going back to values per m² divides by the area. Without one, the whole-building option is
    // selected again and the figures stay as they are.
    if (!toWhole && A == 0) {
        prompt_.message(tx(8788));
        sorv[1]->setChecked(true);
        return;
    }
    if (toWhole) {
        // Only typed values are converted here; the automatic ones are worked out anew in the new
        // unit by UpdateFields at the end. On 500 m², a typed 40 W/m² becomes 20.00 kW, and
        // switching back gives 40.00.
        if (qtvvPow_.C->checkState() != Qt::Checked)
            QtvvPowSet(0, fmt(A * QtvvPowRead() / 1000, "0.00"));
        if (tvvenergi_.C->checkState() != Qt::Checked)
            TvvenergiSet(0, fmt(A * TvvenergiRead() / 1000, "0.00"));
        // Set here because a typed power does not run the autoText function that otherwise changes
        // the label. Both the label and wholeBuilding_ must be switched before UpdateFields uses
        // them.
        sort2->setText(QStringLiteral("kW"));
        wholeBuilding_ = true;
        control<QLabel>(QStringLiteral("Cap_14"))->setText(QStringLiteral("MWh/") + yearWord_);
    } else {
        if (qtvvPow_.C->checkState() != Qt::Checked)
            QtvvPowSet(0, fmt(QtvvPowRead() / A * 1000, "0.00"));
        if (tvvenergi_.C->checkState() != Qt::Checked)
            TvvenergiSet(0, fmt(TvvenergiRead() / A * 1000, "0.00"));
        sort2->setText(QStringLiteral("W/m²"));
        wholeBuilding_ = false;
        control<QLabel>(QStringLiteral("Cap_14"))->setText(QStringLiteral("kWh/m²,") + yearWord_);
    }
    UpdateFields();
}

void HotWater::Wizard_Click()
{
    // The calculator opens on the window's apartment count and the values it last used. Boxes 0, 1
    // and 3 are the starting figures, from which HelpTT_Change fills in the others.
    HelpTT[0]->setText(lagenh_.T->text());
    HelpTT[1]->setText(QString::number(WaterPerApartment));
    HelpTT[3]->setText(fmt(HotWaterShare * 100, "0.0"));
    // Sized to the window on each opening, because resizeEvent adjusts the detail panel only.
    WizardVV->setGeometry(rect());
    WizardVV->show();
    WizardVV->raise();
}

void HotWater::HelpTT_Change(int index)
{
    double v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = num(HelpTT[i]->text());
    // Each case writes the next box, and the change of that box leads on to the next case: 0 or 1
    // fills 2, 2 or 3 fills 4, and 4 fills 5 and 6. With 10 apartments, 100 each and a share of
    // 0.45, box 2 shows 1000.0 and box 4 shows 450.0.
    switch (index) {
    case 1:
        WaterPerApartment = CLng(v[1]);
        // A new amount per apartment is remembered first, then falls through to the product, which
        // uses the remembered whole number and not the text in the box. Case 3 does the same with
        // the share.
        [[fallthrough]];
    case 0:
        HelpTT[2]->setText(fmt(double(WaterPerApartment) * v[0], "0.0"));
        break;
    case 3:
        HotWaterShare = float(v[3] / 100);
        [[fallthrough]];
    case 2:
        HelpTT[4]->setText(fmt(HotWaterShare * v[2], "0.0"));
        break;
    case 4: {
        // Box 5 is the energy for the whole building, box 6 the same energy per m². With RhoCp
        // 4.2, DeltaT 50 and 480 in box 4, box 5 shows 28.0, and on 1400 m² box 6 shows 20.0. A
        // hot temperature below the cold one gives 0 rather than a negative energy.
        HelpTT[5]->setText(fmt(MaxOf(double(RhoCp) * DeltaT * v[4] / 3600, 0.0), "0.0"));
        const double A = env_.Kr_Totalyta;
        HelpTT[6]->setText(A != 0 ? fmt(MaxOf(double(RhoCp) * DeltaT * v[4] / 3.6 / A, 0.0), "0.0") : QStringLiteral("-"));
        break;
    }
    default:
        break;
    }
}

void HotWater::EHelpOk_Click()
{
    if (!wizardFields_.checkAll())
        return;
    // The calculator's result replaces the energy as a typed value. Auto has to be off, or the
    // next recalculation would put the type's standard figure back.
    tvvenergi_.C->setCheckState(Qt::Unchecked);
    // Takes the box that matches the unit in use, 5 for the whole building and 6 per m², so the
    // figure needs no conversion.
    TvvenergiSet(0, HelpTT[sorv[1]->isChecked() ? 5 : 6]->text());
    WizardVV->hide();
}

// ---- apply ----

void HotWater::declareNumberFields()
{
    // The boxes are checked only; OK stores them itself from what they show. The window keeps each value
    // in its box (the method's parameters, the automatic figures): a refused text brings back the text
    // the box held before, the value OK would have stored, not the project's older one.
    // Counts and flows are not negative; the detail panel's temperatures are any.
    constexpr double High = input_ranges::SingleMax;
    // Registers a box with its limits and also adds it to numberBoxes_, the list OK_Click goes
    // through. A number box added without this helper would be stored unchecked.
    auto held = [this](QLineEdit* box, int name, double min, double max) {
        fields_.addHeld(box, name, min, max);
        numberBoxes_.push_back(box);
    };
    held(control<QLineEdit>(QStringLiteral("HeatBalance")), 8785, 0, 100);
    held(tvvenergi_.T, 2791, 0, 1e9);
    held(qtvvPow_.T, 2799, 0, 1e9);
    held(lagenh_.T, 976, 0, High);
    held(normflper_.T, 2802, 0, High);
    held(normfl_.T, 2800, 0, High);
    held(sannofl_.T, 980, 0, High);
    held(control<QLineEdit>(QStringLiteral("Utnytj_0")), 2793, 0, 8784);
    // The day part's share of the yearly energy, %: the run refuses any other.
    held(ford[0], 481, 0, 100);
    // The night share and a typed building area are not stored, but they feed what the window shows: a
    // text that is no share or area is refused like the others rather than drawn as an endless value.
    held(ford[1], 480, 0, 100);
    held(area_.T, 975, 0, High);
    // The detail panel's parameters, named by their captions.
    struct Detail { const char* box; int name; double min; };
    constexpr double Low = input_ranges::AnyFinite.min;
    const Detail details[] = {
        {"TempKallvatten", 2784, Low}, {"TempVarmvatten", 2781, Low}, {"YtaPerlagenh", 2783, 0}, {"gm", 2780, 0},
        {"Qm", 2779, 0},               {"Fi", 2776, 0},               {"a", 2778, 0},            {"racp", 2777, 0},
    };
    for (const Detail& d : details)
        held(control<QLineEdit>(QString::fromUtf8(d.box)), d.name, d.min, High);
}

// All checks come before the first write to project_, so leaving early never stores half of the
// window. The order to keep is number boxes, then floor area, then storing.
void HotWater::OK_Click()
{
    // A refused box keeps the window open and the project as it was. OK stores every number box, those
    // of the closed detail panel and the locked ones too, so each is checked here.
    for (QLineEdit* b : numberBoxes_)
        if (!fields_.value(b) && !fields_.check(b)) {
            // The user is taken to the box to mend, where it is one the window shows and takes typing.
            if (b->isEnabled() && b->isVisibleTo(this)) {
                b->setFocus(Qt::OtherFocusReason);
                b->selectAll();
            }
            return;
        }
    if (!fields_.acceptAll())
        return;
    const float A = env_.Kr_Totalyta;
    if (A == 0 && wholeBuilding_) {
        // Whole-building figures cannot be turned into per-m² values without a floor area: nothing is
        // stored, the window stays. Per-m² figures are stored as they stand.
        prompt_.message(tx(8789));
        return;
    }
    auto box = [this](const char* n) { return float(num(control<QLineEdit>(QString::fromUtf8(n))->text())); };
    if (hooks_.ResultStampPending)
        hooks_.ResultStampPending();
    HotWater_Class& hw = project_.ProjectHotWater;
    QVV_Class& u = project_.ProjectHotWaterUse;
    hw.Menu = 0;
    // Flags are stored as -1 or 0 here and as 1 or 0 where vb is used. Form_Load tests for nonzero
    // and familySet takes the absolute value, so both forms are read as set.
    project_.HotWaterYearDistributionReal = DistSTAR_Option[1]->isChecked() ? -1 : 0;
    hw.HeatBalance = box("HeatBalance");
    // The system model's hot-water temperature is the standard 60 °C: the window's own temperature
    // serves its sizing and is kept in the use profile.
    hw.HotWatertemp = 60;
    u.DimMode = std::int16_t(DimMetod->currentIndex());
    u.sorv = wholeBuilding_ ? -1 : 0;
    // Taken from the edit lines, which familySet keeps filled in automatic mode too. The project
    // therefore receives the figures as displayed, with their rounding.
    float eff = float(num(qtvvPow_.T->text()));
    float ene = float(num(tvvenergi_.T->text()));
    if (wholeBuilding_) {
        // Back to values per m²: 80 kW on 2000 m² is stored as 40 W/m². The area cannot be zero
        // here, as that case has returned above.
        eff = eff / A * 1000;
        ene = ene / A * 1000;
    }
    for (int i = 0; i <= 2; ++i)
        u.setEff(i, eff);
    // Slot 0 holds the whole year's energy, slots 1 and 2 its parts by the 10 day hours and 14
    // night hours: 30 is stored as 30, 12.5 and 17.5. These parts do not follow the typed day
    // share, which is stored separately in ford.
    u.setEne(0, ene);
    u.setEne(1, ene * 10 / 24);
    u.setEne(2, ene * 14 / 24);
    // The area is stored as automatic with the building's total area, even if another was typed,
    // so the window opens next time with Auto ticked for it.
    u.AreaC = -1;
    u.Area = A;
    u.Lägenhc = vb(lagenh_.C);
    u.Lägenh = float(num(lagenh_.T->text()));
    u.NormflperC = vb(normflper_.C);
    u.Normflper = float(num(normflper_.T->text()));
    u.Normflc = vb(normfl_.C);
    u.Normfl = float(num(normfl_.T->text()));
    u.sannoflc = vb(sannofl_.C);
    u.sannofl = float(num(sannofl_.T->text()));
    u.QtvvPowc = vb(qtvvPow_.C);
    u.Utnytjc = vb(control<QCheckBox>(QStringLiteral("Utnytjc_0")));
    u.Utnytj = box("Utnytj_0");
    u.Tvvenergic = vb(tvvenergi_.C);
    u.YtaPerlagenh = box("YtaPerlagenh");
    u.TempKallvatten = box("TempKallvatten");
    u.TempVarmvatten = box("TempVarmvatten");
    // Packs both calculator values into one number, 100 and 0.45 as 100.45, the form Form_Load
    // takes apart again.
    u.SecV3 = float(WaterPerApartment) + HotWaterShare;
    u.gm = box("gm");
    u.Qm = box("Qm");
    u.Fi = box("Fi");
    u.a = box("a");
    u.racp = box("racp");
    // Only the day share is stored; Form_Load derives the night share as what remains of 100.
    u.ford = float(num(ford[0]->text()));
    for (int i = 0; i < 3; ++i)
        if (typval[i]->isChecked())
            u.QVV_Type = std::int16_t(i);
    u.DimType = std::int16_t(DimMetod->currentIndex());
    FinishHotWaterApply(*this, hooks_, QStringLiteral("Varmvatten"), 2);
}

}  // namespace kr7
