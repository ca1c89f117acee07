/*
 * Lets the user build a construction from material layers and two surface resistances, shows its
 * U-value and hands that value on. The layers edited are a working copy in the settings: load()
 * fills it from the kept construction, the handlers change it, and ok() alone copies it back.
 * Every change ends in RecalcUValue(), which computes from the working copy. What the program
 * writes into the controls runs under the loading_ mark or a signal blocker, so that it is not
 * taken for typing. The construction file passes through the same controls and the same working
 * copy.
 */
#include "input/uvalue/uval_calc.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/envelope/building_values.h"
#include "model/envelope/material.h"
#include "model/project/construction_working_copy.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Language texts of the window that have no number of their own elsewhere.
constexpr int CaptionText = 9603;
constexpr int FileMenuText = 9604;
constexpr int LoadText = 9605;
constexpr int SaveText = 9606;
constexpr int FilterText = 9607;
constexpr int NoUValueText = 9609;
constexpr int NotReadText = 9610;
constexpr int NotWrittenText = 9611;
constexpr int PrintMaterialsText = 9600;
constexpr int ReplaceText = 2359;

// These texts are also the captions of the thickness frame and the two surface check boxes, so a
// refusal names a field as the window does.
constexpr int ThicknessNameText = 3213;
constexpr int OuterNameText = 3473;
constexpr int InnerNameText = 3472;

// Where each opening and each activation puts the window: 1200 twips from the screen's left, 800 from its
// top, at 15 twips a pixel.
constexpr QPoint OpeningPlace(1200 / 15, 800 / 15);

// The layers store their numbers as float, so the bound keeps a typed double within what the
// conversion can hold.
constexpr double MaxThickness = input_ranges::SingleMax;   // mm
constexpr double MaxResistance = input_ranges::SingleMax;  // m²K/W

// Stands in both lists for a row without a layer, and for the name of a layer whose material
// number is not in the library.
const QString EmptyRow = QStringLiteral("-");

// The four fields of a layer slot, in the order the layer record files them.
void copyLayer(const LayerPart& from, LayerPart& to)
{
    to.nr = from.nr;
    to.Tjocklek = from.Tjocklek;
    to.Editerad = from.Editerad;
    to.Exist = from.Exist;
}

}  // namespace

// The order matters: build() makes the controls, the language texts replace their first captions,
// and load() then fills them. The references are kept for the life of the window, so the settings,
// building, library, prompt and texts must outlive it.
Uval_calc::Uval_calc(ProgramSettings& settings, envelope::BuildingValues& building, envelope::Material& library,
                     Prompt& prompt, const Texts& texts, UvalCalcHooks hooks, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      building_(building),
      library_(library),
      prompt_(prompt),
      texts_(texts),
      hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Uval_calc"));
    setProperty("Tag", CaptionText);
    build();
    SetFormLanguageTexts(*this, texts_);
    load();
}

QString Uval_calc::text(int n) const { return texts_.Strings(n); }

// Returns the layer in the settings itself, not a copy: an assignment through it changes the
// working copy at once. For the two surface slots, Tjocklek holds the surface resistance in m²K/W
// instead of a thickness in mm.
LayerPart& Uval_calc::work(int slot) { return *settings_.LagerMaterial_T(slot); }

// Gives the calculation its own set of slots, from the outer surface through the rows to the inner
// surface, so that it does not work on the settings' layers.
envelope::LayerSlots Uval_calc::workingSlots()
{
    envelope::LayerSlots s = envelope::MakeLayerSlots();
    for (int i = envelope::OuterSurfaceSlot; i <= envelope::InnerSurfaceSlot; ++i) {
        copyLayer(work(i), s(i));
    }
    return s;
}

void Uval_calc::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* file = Named(bar->addMenu(QStringLiteral("Arkiv")), QStringLiteral("MNUArkiv"), FileMenuText);
    QAction* loadEntry = Named(file->addAction(QStringLiteral("Hämta konstruktion")), QStringLiteral("MNULoad"), LoadText);
    QAction* saveEntry = Named(file->addAction(QStringLiteral("Spara konstruktion")), QStringLiteral("MNUSave"), SaveText);
    file->addSeparator();
    QAction* printEntry =
        Named(file->addAction(QStringLiteral("Skriv ut materiallistan")), QStringLiteral("MNUPrint"), PrintMaterialsText);
    connect(loadEntry, &QAction::triggered, this, [this] { MNULoad_Click(); });
    connect(saveEntry, &QAction::triggered, this, [this] { MNUSave_Click(); });
    connect(printEntry, &QAction::triggered, this, [this] { MNUPrint_Click(); });
    outer->setMenuBar(bar);

    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    // The layer rows, outdoor side at the top.
    auto* rows = new QGridLayout;
    columns->addLayout(rows, 3);
    rows->addWidget(Named(new QLabel(QStringLiteral("Utomhus"), this), QStringLiteral("Label1"), 3218), 0, 0, 1, 2);
    rows->addWidget(Named(new QLabel(QStringLiteral("Beskrivning"), this), QStringLiteral("Förkl_0"), 983), 1, 0);
    rows->addWidget(Named(new QLabel(QStringLiteral("Tjocklek"), this), QStringLiteral("Förkl_1"), 659), 1, 1);
    names_ = Named(new QListWidget(this), QStringLiteral("Vägg_Lista_Namn"));
    thicknesses_ = Named(new QListWidget(this), QStringLiteral("Vägg_Lista_Tjock"));
    for (QListWidget* list : {names_, thicknesses_}) {
        list->setMinimumHeight(list->fontMetrics().height() * 14);
        // The rows are created once and only their texts change later. Other methods take item(r)
        // without asking whether it exists, so both lists must keep LayerRows items.
        for (int r = 0; r < envelope::LayerRows; ++r)
            list->addItem(QStringLiteral(" "));
    }
    thicknesses_->setMaximumWidth(110);
    rows->addWidget(names_, 2, 0);
    rows->addWidget(thicknesses_, 2, 1);
    rows->addWidget(Named(new QLabel(QStringLiteral("Inomhus"), this), QStringLiteral("Label2"), 2755), 3, 0, 1, 2);
    rows->addWidget(Named(new QLabel(QStringLiteral("Luftspalt"), this), QStringLiteral("Label3"), 675), 4, 0, 1, 2);
    auto* rowButtons = new QHBoxLayout;
    auto button = [this](const char* name, const char* caption, int tag) {
        return Named(new QPushButton(QString::fromUtf8(caption), this), QString::fromUtf8(name), tag);
    };
    QPushButton* insert = button("insert", "&Infoga", 50);
    QPushButton* clearone = button("clearone", "Ta bort &ett", 3209);
    QPushButton* clearall = button("clearall", "Ta bort &alla", 3208);
    for (QPushButton* b : {insert, clearone, clearall})
        rowButtons->addWidget(b);
    rows->addLayout(rowButtons, 5, 0, 1, 2);

    // The current row's material and thickness, the surfaces, the result and the target parts.
    auto* side = new QVBoxLayout;
    columns->addLayout(side, 2);
    auto* materialLabel = Named(new QLabel(QStringLiteral("&Material"), this), QStringLiteral("Label4"), 3212);
    side->addWidget(materialLabel);
    materials_ = Named(new QComboBox(this), QStringLiteral("MaterialLista"));
    // Makes the shortcut letter in the label's caption move the focus to the list beside it.
    materialLabel->setBuddy(materials_);
    side->addWidget(materials_);
    auto* frames = new QHBoxLayout;
    thicknessFrame_ = Named(new QGroupBox(QStringLiteral("T&jocklek [mm]"), this), QStringLiteral("Tjockleks_frame"), 3213);
    thickness_ = Named(new QLineEdit(QStringLiteral("0.0"), thicknessFrame_), QStringLiteral("Aktuell_Tjocklek"));
    (new QVBoxLayout(thicknessFrame_))->addWidget(thickness_);
    lambdaFrame_ = Named(new QGroupBox(QStringLiteral("&Lambda [W/m,°C]"), this), QStringLiteral("Lambda_frame"), 3215);
    lambda_ = Named(new QLabel(QStringLiteral("0.0"), lambdaFrame_), QStringLiteral("Aktuell_Lambda"));
    (new QVBoxLayout(lambdaFrame_))->addWidget(lambda_);
    frames->addWidget(thicknessFrame_);
    frames->addWidget(lambdaFrame_);
    side->addLayout(frames);
    fixed_ = Named(new QCheckBox(QStringLiteral("Fixera tjocklek"), this), QStringLiteral("Editerad"), 3471);
    side->addWidget(fixed_);
    auto* surfaces = new QGridLayout;
    outerOn_ = Named(new QCheckBox(QStringLiteral("Rse (Yttre övergångsmots)"), this), QStringLiteral("Ry_chk"), OuterNameText);
    outer_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("Ry_value"));
    innerOn_ = Named(new QCheckBox(QStringLiteral("Rsi (Inre övergångsmots)"), this), QStringLiteral("Ri_chk"), InnerNameText);
    inner_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("Ri_value"));
    for (QLineEdit* box : {outer_, inner_})
        box->setMaximumWidth(80);
    surfaces->addWidget(outerOn_, 0, 0);
    surfaces->addWidget(outer_, 0, 1);
    surfaces->addWidget(innerOn_, 1, 0);
    surfaces->addWidget(inner_, 1, 1);
    side->addLayout(surfaces);
    auto* resultFrame = Named(new QGroupBox(QStringLiteral("Summa Uvärde [W/m²,°C]"), this), QStringLiteral("Resultat_frame"), 3214);
    result_ = Named(new QLabel(QStringLiteral("-------"), resultFrame), QStringLiteral("resultat"));
    QFont big = result_->font();
    big.setBold(true);
    result_->setFont(big);
    (new QVBoxLayout(resultFrame))->addWidget(result_);
    side->addWidget(resultFrame);
    QPushButton* edits = button("edits", "&Redigera materiallista", 3216);
    side->addWidget(edits);
    QPushButton* alternative = button("Altmenu", "Alternativ meny", 9608);
    // The button is seen only when there is something to call, which is why its handler uses the
    // hook without testing it.
    alternative->setVisible(bool(hooks_.alternative));
    side->addWidget(alternative);
    connect(alternative, &QPushButton::clicked, this, [this] {
        hide();
        hooks_.alternative();
    });
    auto* choice = Named(new QGroupBox(QStringLiteral("Ändra Uvärde i byggnad"), this), QStringLiteral("Chois_frame"), 3217);
    auto* choiceGrid = new QGridLayout(choice);
    const char* partCaptions[6] = {"&Tak", "&Söder fasad", "&Öster fasad", "&Väster fasad", "&Norr fasad", "&Bottenplatta"};
    const int partTexts[6] = {3474, 3475, 3013, 3012, 3492, 3477};
    // The index is the part's place in UValueParts: 0 roof, 1 to 4 the facades, 5 the ground slab.
    // load() and ok() rely on this order. The grid has two columns of three: part 4 lands in row
    // 1, column 1.
    for (int i = 0; i < 6; ++i) {
        parts_[i] = Named(new QCheckBox(QString::fromUtf8(partCaptions[i]), choice), QStringLiteral("Var_%1").arg(i), partTexts[i]);
        choiceGrid->addWidget(parts_[i], i % 3, i / 3);
    }
    side->addWidget(choice);
    side->addStretch();
    auto* okCancel = new QHBoxLayout;
    QPushButton* ok = button("buidquit", "&OK", 286);
    QPushButton* quit = button("quit", "&Avbryt", 287);
    quit->setProperty("CancelsInput", true);
    okCancel->addStretch();
    okCancel->addWidget(ok);
    okCancel->addWidget(quit);
    outer->addLayout(okCancel);

    // Both functions look up current_ when they are called, so this one field serves whichever row
    // is selected at that moment.
    fields_.add(thickness_, ThicknessNameText, 0, MaxThickness, [this] { return double(work(current_).Tjocklek); },
                [this](double v) { work(current_).Tjocklek = float(v); });
    fields_.add(outer_, OuterNameText, 0, MaxResistance, [this] { return double(work(envelope::OuterSurfaceSlot).Tjocklek); },
                [this](double v) { work(envelope::OuterSurfaceSlot).Tjocklek = float(v); });
    fields_.add(inner_, InnerNameText, 0, MaxResistance, [this] { return double(work(envelope::InnerSurfaceSlot).Tjocklek); },
                [this](double v) { work(envelope::InnerSurfaceSlot).Tjocklek = float(v); });

    // Handlers: what the program itself puts into the controls runs under the edit mark and writes
    // nothing back into the layers.
    onChange(names_, [this](int row) { selectRow(row); }, &loading_);
    // The two lists show one table side by side, so a choice in either goes through the same
    // selectRow().
    onChange(thicknesses_, [this](int row) { selectRow(row); }, &loading_);
    onChange(materials_, [this](int item) { materialChosen(item); }, &loading_);
    onChange(thickness_, [this] { thicknessTyped(); }, &loading_);
    onChange(outer_, [this] { surfaceTyped(envelope::OuterSurfaceSlot); }, &loading_);
    onChange(inner_, [this] { surfaceTyped(envelope::InnerSurfaceSlot); }, &loading_);
    // The three check boxes act whenever their state changes, also when the program sets them.
    onChange(fixed_, [this](bool on) { work(current_).Editerad = on; });
    onChange(outerOn_, [this](bool on) { surfaceToggled(envelope::OuterSurfaceSlot, on); });
    onChange(innerOn_, [this](bool on) { surfaceToggled(envelope::InnerSurfaceSlot, on); });
    connect(insert, &QPushButton::clicked, this, [this] { insertRow(); });
    connect(clearone, &QPushButton::clicked, this, [this] { removeRow(); });
    connect(clearall, &QPushButton::clicked, this, [this] { removeAll(); });
    // The library may have changed when the editor returns, so the names, the material list and
    // the U-value are all taken from it again.
    connect(edits, &QPushButton::clicked, this, [this] {
        if (hooks_.editMaterials)
            hooks_.editMaterials();
        refreshFromLibrary();
    });
    // The local button pointer is also called ok, so the method has to be reached through this.
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(quit, &QPushButton::clicked, this, [this] { reject(); });
}

// Starts an editing session: whatever the working copy held, from a cancelled session for
// instance, is replaced by the kept construction. The mark holds to the end of the method, so
// filling the boxes does not write back into the layers.
void Uval_calc::load()
{
    auto mark = loading_.set();
    putAtItsPlace();
    // The working copy starts from the kept construction.
    for (int i = envelope::OuterSurfaceSlot; i <= envelope::InnerSurfaceSlot; ++i) {
        copyLayer(*settings_.LagerMaterial(i), work(i));
    }
    // The surface boxes show what the kept construction counts, so the U-value shown is the one that
    // OK keeps; a surface that is off offers its usual resistance when it is switched on.
    const struct {
        int slot;
        QCheckBox* on;
        QLineEdit* box;
        float usual;
    } surfaces[] = {{envelope::OuterSurfaceSlot, outerOn_, outer_, 0.04f},
                    {envelope::InnerSurfaceSlot, innerOn_, inner_, 0.13f}};
    for (const auto& s : surfaces) {
        const LayerPart& w = work(s.slot);
        // A surface that is off gets its usual resistance in the hidden box, 0.04 outside or 0.13
        // inside, while its slot is left alone. surfaceToggled() reads the box when the surface is
        // switched on.
        s.box->setText(PlainText(DynamicValue(w.Exist ? w.Tjocklek : s.usual)));
        // The check boxes react to the program too. Unblocked, setChecked() could run
        // surfaceToggled() before the box is in order; the box is therefore shown or hidden by
        // hand below.
        const QSignalBlocker quiet(s.on);
        s.on->setChecked(w.Exist);
        s.box->setVisible(w.Exist);
    }
    // The parts preselected by the construction window that is active.
    const ActiveConstruction active = hooks_.activeConstruction ? hooks_.activeConstruction() : ActiveConstruction::None;
    parts_[0]->setChecked(active == ActiveConstruction::Roof);
    parts_[5]->setChecked(active == ActiveConstruction::Ground);
    // The facades are preselected only for an active wall window that can tell which ones it has;
    // without that the four boxes are left as they are.
    if (active == ActiveConstruction::Wall && hooks_.wallWindowParts) {
        const envelope::UValueParts facades = hooks_.wallWindowParts();
        for (int f = 1; f <= 4; ++f)
            parts_[f]->setChecked(facades[f]);
    }
    refreshFromLibrary();
}

// Each time the window becomes the active one it reports itself as the current form, returns to
// its place and reads the library again, which may have been edited in another window meanwhile.
void Uval_calc::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes when activation is lost as well as gained; only the gain goes on.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    if (hooks_.SetCurrentForm)
        hooks_.SetCurrentForm(this);
    putAtItsPlace();
    fillMaterials();
    RecalcUValue();
}

// A minimised, maximised or full-screen window is brought back to its normal state first, so that
// the move applies to it. The place comes out at x = 80 and y = 53, as the integer division drops
// the third of a pixel.
void Uval_calc::putAtItsPlace()
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    move(OpeningPlace);
}

// Entry 0 of the list is library number -1, so an entry's index is the material number plus one.
// With five materials the numbers run from -1 to 4 and give six entries, and entry 3 is material
// 2. showRow() and materialChosen() convert by the same rule.
void Uval_calc::fillMaterials()
{
    // Clearing and refilling changes the current entry; without the mark materialChosen() would
    // write that entry into the current layer.
    auto mark = loading_.set();
    materials_->clear();
    for (int n = -1; n <= library_.NrOfMaterial - 1; ++n)
        materials_->addItem(library_.Lists(n)->Name);
    materials_->setCurrentIndex(0);
}

void Uval_calc::refreshFromLibrary()
{
    fillMaterials();
    auto mark = loading_.set();
    for (int r = 0; r < envelope::LayerRows; ++r) {
        const LayerPart& w = work(r);
        // A layer can carry a number the library no longer reaches. The test comes before Lists()
        // is asked; such a row shows "-" as its name but keeps its thickness and its number.
        const bool known = w.nr >= -1 && w.nr <= library_.NrOfMaterial - 1;
        names_->item(r)->setText(w.Exist && known ? library_.Lists(w.nr)->Name : EmptyRow);
        thicknesses_->item(r)->setText(w.Exist ? PlainText(DynamicValue(w.Tjocklek)) : EmptyRow);
    }
    // With no row selected there is no layer whose frames should be set.
    if (names_->currentRow() >= 0)
        visa(names_->currentRow());
    RecalcUValue();
}

// Fits the two frames to the kind of the slot's material: type 0 shows conductivity and thickness,
// type 1 thickness only, type 2 only the lambda frame under another caption. An unknown type
// leaves the frames as they are. The caption numbers are remembered in members, from which
// showFrameCaptions() sets the titles.
void Uval_calc::visa(int slot)
{
    const LayerPart& w = work(slot);
    if (w.nr < -1 || w.nr > envelope::Material::MaxMaterials - 1)
        return;
    switch (library_.Lists(w.nr)->Types) {
    case 0:
        lambdaFrame_->show();
        lambdaCaption_ = 685;
        thicknessFrame_->show();
        thicknessCaption_ = 3220;
        break;
    case 1:
        lambdaFrame_->hide();
        thicknessFrame_->show();
        thicknessCaption_ = 3220;
        break;
    case 2:
        lambdaFrame_->show();
        lambdaCaption_ = 676;
        thicknessFrame_->hide();
        break;
    default:
        break;
    }
    showFrameCaptions();
}

// Puts the remembered captions into the titles in the language of texts_. Text 685 gets its unit
// added here, the others are used as they stand, and a number of 0 leaves the title unchanged.
void Uval_calc::showFrameCaptions()
{
    if (lambdaCaption_ == 685)
        lambdaFrame_->setTitle(text(685) + QStringLiteral(" [W/m,°C]"));
    else if (lambdaCaption_ != 0)
        lambdaFrame_->setTitle(text(lambdaCaption_));
    if (thicknessCaption_ != 0)
        thicknessFrame_->setTitle(text(thicknessCaption_));
}

// Keeps the two lists on the same row and shows that row's layer. A list reports -1 when it has no
// current row, and this is ignored so that current_ stays a usable slot. Setting a list to the row
// it already has changes nothing, so the two handlers do not call each other without end.
void Uval_calc::selectRow(int row)
{
    if (row < 0 || row >= envelope::LayerRows)
        return;
    // Set before any control is touched, because the handlers and the thickness field find their
    // layer through current_.
    current_ = row;
    names_->setCurrentRow(row);
    thicknesses_->setCurrentRow(row);
    showRow(row);
}

// Brings the layer's values into the controls on the right. Only a layer that exists and whose
// material the library holds is shown in full; otherwise the material list goes to entry 0. For a
// known material the entry is its number plus one, so material 2 selects entry 3.
void Uval_calc::showRow(int row)
{
    const LayerPart& w = work(row);
    const bool known = w.nr >= -1 && w.nr <= library_.NrOfMaterial - 1;
    if (w.Exist && known) {
        const envelope::MaterialSpec& m = *library_.Lists(w.nr);
        lambda_->setText(PlainText(DynamicValue(m.Lambda)));
        names_->item(row)->setText(m.Name.left(22));
        {
            const QSignalBlocker quiet(fixed_);  // showing a row never changes its fixed thickness
            fixed_->setChecked(w.Editerad);
        }
        thickness_->setText(PlainText(DynamicValue(w.Tjocklek)));
        thicknesses_->item(row)->setText(thickness_->text());
        visa(row);
    }
    // A row without a layer shows the empty entry, so that any material chosen for it counts.
    materials_->setCurrentIndex(!w.Exist || !known || w.nr + 1 > library_.NrOfMaterial ? 0 : w.nr + 1);
}

// Choosing a material creates the layer if the row was empty. The entry index less one is the
// library number, so entry 0 stands for number -1.
void Uval_calc::materialChosen(int item)
{
    // A combo box reports -1 when it has no current entry, as after being cleared.
    if (item < 0)
        return;
    const int n = item - 1;
    LayerPart& w = work(current_);
    w.Exist = true;
    const envelope::MaterialSpec& m = *library_.Lists(n);
    {
        // Setting the thickness text would otherwise run thicknessTyped(). The mark ends with this
        // block, before the U-value is computed.
        auto mark = loading_.set();
        names_->item(current_)->setText(m.Name);
        lambda_->setText(PlainText(DynamicValue(m.Lambda)));
        w.nr = static_cast<std::int16_t>(n);
        visa(current_);
        // A fixed thickness survives a change of material. If the row has 120 mm and the new
        // material comes with 45 mm, the layer stays at 120 when fixed and becomes 45 when not.
        if (!w.Editerad) {
            w.Tjocklek = m.Thickness;
            thickness_->setText(PlainText(DynamicValue(m.Thickness)));
        }
        thicknesses_->item(current_)->setText(PlainText(DynamicValue(w.Tjocklek)));
    }
    RecalcUValue();
}

void Uval_calc::thicknessTyped()
{
    // Only a number the field accepts counts; a refused text is named when the user leaves the field.
    const std::optional<double> v = fields_.value(thickness_);
    if (!v)
        return;
    // Typing a thickness into an empty row makes it a layer, with the material number the slot
    // already holds. The list takes the text as typed, not a newly formatted number.
    LayerPart& w = work(current_);
    w.Exist = true;
    w.Tjocklek = float(*v);
    thicknesses_->item(current_)->setText(thickness_->text());
    RecalcUValue();
}

// Switching a surface off sets its resistance in the layer to 0 but leaves the text in the hidden
// box, from which switching it on takes the value back: 0.13 becomes 0 and then 0.13 again.
// LoadFromFile() calls this directly to bring the slot, the box and the U-value in line with the
// file.
void Uval_calc::surfaceToggled(int slot, bool on)
{
    QLineEdit* box = slot == envelope::OuterSurfaceSlot ? outer_ : inner_;
    LayerPart& w = work(slot);
    w.Exist = on;
    if (on) {
        // A text the field does not accept leaves the resistance in the slot as it was.
        if (const std::optional<double> v = fields_.value(box))
            w.Tjocklek = float(*v);
    } else {
        w.Tjocklek = 0;
    }
    box->setVisible(on);
    RecalcUValue();
}

// A half-typed or refused text leaves the last accepted resistance and the U-value standing. An
// accepted one also marks the surface as existing, so the program must fill these boxes under the
// mark.
void Uval_calc::surfaceTyped(int slot)
{
    QLineEdit* box = slot == envelope::OuterSurfaceSlot ? outer_ : inner_;
    const std::optional<double> v = fields_.value(box);
    if (!v)
        return;
    LayerPart& w = work(slot);
    w.Exist = true;
    w.Tjocklek = float(*v);
    RecalcUValue();
}

// Copies the texts along with the layer, so that lists and slots stay in step. The source row
// keeps its content; the caller overwrites or empties it.
void Uval_calc::moveRow(int from, int to)
{
    names_->item(to)->setText(names_->item(from)->text());
    thicknesses_->item(to)->setText(thicknesses_->item(from)->text());
    copyLayer(work(from), work(to));
}

void Uval_calc::emptyRow(int row)
{
    names_->item(row)->setText(EmptyRow);
    thicknesses_->item(row)->setText(EmptyRow);
    work(row).Initialize();
}

// Opens an empty row at the selected one and pushes the rest down. The content of the last row
// drops out, and with the last row selected, or none, nothing happens.
void Uval_calc::insertRow()
{
    const int k = names_->currentRow();
    if (k < 0 || k > envelope::LayerRows - 2)
        return;
    {
        auto mark = loading_.set();
        // Goes from the bottom up, so that each row is copied before it is overwritten: for k = 2,
        // row 4 takes row 3 before row 3 takes row 2.
        for (int r = envelope::LayerRows - 1; r > k; --r)
            moveRow(r - 1, r);
        emptyRow(k);
    }
    RecalcUValue();
}

// Closes the gap from the top down, the reverse of insertRow(), since each row here takes the one
// below it. The last row is then a duplicate and is emptied; if it is the current one, the loop
// does not run and it is simply emptied.
void Uval_calc::removeRow()
{
    const int r = current_;
    {
        auto mark = loading_.set();
        for (int i = r; i < envelope::LayerRows - 1; ++i)
            moveRow(i + 1, i);
        emptyRow(envelope::LayerRows - 1);
    }
    RecalcUValue();
}

void Uval_calc::removeAll()
{
    {
        auto mark = loading_.set();
        // Covers the layer rows only. The two surfaces keep their state and their resistances, so
        // the U-value can still be more than nothing.
        for (int r = 0; r < envelope::LayerRows; ++r)
            emptyRow(r);
    }
    RecalcUValue();
}

// Computes from the working copy and not from the texts in the lists, so a handler must store its
// change before calling this. The caption set here is also the value ok() hands on.
void Uval_calc::RecalcUValue()
{
    const envelope::LayerSlots s = workingSlots();
    result_->setText(envelope::UValueCaption(envelope::LayerResistanceSum(s, library_)));
}

QString Uval_calc::resultText() const { return result_->text(); }

// Sends the next U-value to one receiver in place of the building. It holds for a single session:
// ok() and reject() both drop the receiver, so it has to be set again before the window is used
// for it once more.
void Uval_calc::setSender(std::function<void(const QString&)> setUVal, int senderIndex)
{
    sender_ = std::move(setUVal);
    SenderIndex = senderIndex;
}

// Hands the U-value on by one of three ways, then keeps the layers and closes. A receiver set by
// setSender() comes first and gets the caption alone; without one the value goes straight into the
// building, or into the working copy of the construction window that is active. Each early return
// leaves the window open with nothing written.
void Uval_calc::ok()
{
    if (!fields_.checkAll())
        return;
    envelope::UValueParts parts{};
    bool anyPart = false;
    // The assignment stands to the left of the ||, so it is carried out for all six parts. With
    // anyPart on the left, the parts after the first ticked one would stay false.
    for (int i = 0; i < 6; ++i)
        anyPart = (parts[i] = parts_[i]->isChecked()) || anyPart;
    // The number is read back from the caption, so the value handed on is the one the user sees.
    const QString caption = resultText();
    const double v = NumValueOrZero(caption);
    const ActiveConstruction route = hooks_.activeConstruction ? hooks_.activeConstruction() : ActiveConstruction::None;
    // The roof and ground windows take the value into their own box whether ticked or not.
    const bool writes = sender_ || anyPart || route == ActiveConstruction::Roof || route == ActiveConstruction::Ground;
    // Without layers or surfaces there is no U-value: it must not go into the building as 0.
    if (writes && !(v > 0)) {
        prompt_.message(text(NoUValueText), Buttons::Ok, Icon::Exclamation);
        return;
    }
    bool recalc = false;
    if (!anyPart && hooks_.inputChanged)
        hooks_.inputChanged();
    // A receiver takes the value in place of the building: the ticked parts are not applied in
    // this case.
    if (sender_) {
        sender_(caption);
    } else if (route == ActiveConstruction::None || !hooks_.workingCopy || !hooks_.workingCopy()) {
        // Only this way can ask for a new calculation, since only here do the building's own
        // values change.
        recalc = envelope::ApplyLayerUValue(float(v), parts,
                                            {building_.Kr_Roof, building_.Kr_Base, building_.Kr_Wall, building_.Bl_Wall(2)});
    } else {
        ConstructionWorkingCopy& copy = *hooks_.workingCopy();
        const QString valueText = PlainText(DynamicValue(v));
        // A window counts as the receiver only if it is the active one and its hook is there; the
        // working copy takes the value otherwise.
        const bool toRoofBox = route == ActiveConstruction::Roof && hooks_.roofWindow;
        const bool toGroundBox = route == ActiveConstruction::Ground && hooks_.groundWindow;
        const bool toWallWindow = route == ActiveConstruction::Wall && hooks_.wallWindow;
        if (toRoofBox)
            hooks_.roofWindow(valueText);
        if (toGroundBox)
            hooks_.groundWindow(valueText);
        // A part whose window has taken the value is left out of the write to the working copy.
        // With the roof window active and its hook set, the box gets the text and part 0 becomes
        // false; without the hook part 0 becomes true, even if it was not ticked.
        envelope::UValueParts copyParts = parts;
        if (route == ActiveConstruction::Roof)
            copyParts[0] = !toRoofBox;
        if (route == ActiveConstruction::Ground)
            copyParts[5] = !toGroundBox;
        // The wall window is given the ticked parts and divides the value among its facades
        // itself, so all four are cleared for the copy.
        if (toWallWindow) {
            hooks_.wallWindow(parts, valueText);
            for (int f = 1; f <= 4; ++f)
                copyParts[f] = false;
        }
        envelope::ApplyLayerUValue(float(v), copyParts,
                                   {copy.edit.Kr_RoofEdit, copy.edit.Kr_BaseEdit, copy.edit.Kr_WallEdit, copy.Bl_WallEdit(2)});
    }
    // The edited layers become the kept construction.
    for (int i = envelope::OuterSurfaceSlot; i <= envelope::InnerSurfaceSlot; ++i) {
        copyLayer(work(i), *settings_.LagerMaterial(i));
    }
    sender_ = nullptr;
    // Runs after the layers have been kept, so a calculation started here meets the new
    // construction.
    if (recalc && hooks_.recalculate)
        hooks_.recalculate(QStringLiteral("Uvärdes beräkning"));
    accept();
}

// Drops the receiver, so that a later session does not send its value to it. The Escape key comes
// here too, as QDialog calls reject() for it. The kept construction is untouched, and load()
// discards the edited layers at the next start.
void Uval_calc::reject()
{
    sender_ = nullptr;
    QDialog::reject();
}

// ---------------------------------------------------------------- construction file

void Uval_calc::SaveToFile(BinaryFile& file)
{
    // The surface resistances are taken from the boxes and not from the slots: a surface that is
    // off has 0 in its slot, while its hidden box still holds the value to return to.
    envelope::ConstructionFileContent c;
    c.outerOn = outerOn_->isChecked();
    c.outerResistance = float(NumValueOrZero(outer_->text()));
    c.innerOn = innerOn_->isChecked();
    c.innerResistance = float(NumValueOrZero(inner_->text()));
    for (int r = 0; r < envelope::LayerRows; ++r) {
        c.rowName[r] = names_->item(r)->text();
        c.rowThickness[r] = float(NumValueOrZero(thicknesses_->item(r)->text()));
        copyLayer(work(r), c.rows[r]);
    }
    envelope::WriteConstructionFile(file, c);
}

// Reads the whole content into c first, so a file that cannot be read returns false with the
// controls and layers unchanged. A loaded construction reaches the working copy only; it is kept
// when the user presses OK.
bool Uval_calc::LoadFromFile(BinaryFile& file)
{
    envelope::ConstructionFileContent c;
    if (!envelope::ReadConstructionFile(file, c))
        return false;
    {
        // Without the mark, filling a surface box would run surfaceTyped() and switch on a surface
        // that the file has off.
        auto mark = loading_.set();
        outer_->setText(PlainText(DynamicValue(c.outerResistance)));
        inner_->setText(PlainText(DynamicValue(c.innerResistance)));
        // Only as many rows as the file has records get new texts; the rows after them keep
        // theirs.
        for (int r = 0; r < c.recordCount; ++r) {
            names_->item(r)->setText(c.rowName[r]);
            thicknesses_->item(r)->setText(PlainText(DynamicValue(c.rowThickness[r])));
        }
        // A file of the twelve-record layout has no slot for the first row: it keeps what it held.
        for (int r = 0; r < envelope::LayerRows; ++r)
            if (c.slotRead[r])
                copyLayer(c.rows[r], work(r));
    }
    // The switches take their resistances from the loaded values, and the U-value follows the file.
    const QSignalBlocker quietOuter(outerOn_), quietInner(innerOn_);
    outerOn_->setChecked(c.outerOn);
    innerOn_->setChecked(c.innerOn);
    // Called directly because a check box signals nothing when its state stays the same, and the
    // new resistance must reach the slot in that case too. Each call computes the U-value, and the
    // second one does so with both surfaces in place.
    surfaceToggled(envelope::OuterSurfaceSlot, c.outerOn);
    surfaceToggled(envelope::InnerSurfaceSlot, c.innerOn);
    return true;
}

namespace {

// Shared by loading and saving, so both offer the same folder, pattern and filter and differ only
// in the title. An empty folder is passed when no hook names one.
FileChoice constructionChoice(const Texts& texts, int titleText, const QString& folder)
{
    FileChoice choice;
    choice.title = texts.Strings(titleText);
    choice.folder = folder;
    choice.fileName = QStringLiteral("*.krm");
    choice.filter = texts.Strings(FilterText);
    return choice;
}

}  // namespace

void Uval_calc::MNUSave_Click()
{
    // The menu leaves the focus in the box typed in: a text it would refuse on leaving (1e40, which is
    // no Single) is named now and never reaches the file.
    if (!fields_.checkAll())
        return;
    const QString folder = hooks_.materialFolder ? hooks_.materialFolder() : QString();
    // A name typed without its extension gets ".krm", and a file of that name is replaced only when the
    // user says so.
    const std::optional<QString> path =
        SaveFileWithExtension(prompt_, constructionChoice(texts_, SaveText, folder), QStringLiteral("krm"), text(ReplaceText));
    // The user gave up the choice of a file: nothing is written and no message follows.
    if (!path || path->isEmpty())
        return;
    // The file is written whole under a temporary name and put in place at the end: a shorter
    // construction leaves no old tail, and a failed write leaves the old file.
    BinaryFile file;
    bool done = file.open(*path, BinaryFile::Mode::Write);
    if (done) {
        // Writing can fail by an exception and commit() by its return value. Both end in done
        // being false, so the user gets the same single message whichever step failed, including
        // the opening.
        try {
            SaveToFile(file);
            done = file.commit();
        } catch (const FileError&) {
            done = false;
        }
    }
    if (!done)
        prompt_.message(text(NotWrittenText).arg(QDir::toNativeSeparators(*path)), Buttons::Ok, Icon::Exclamation);
}

void Uval_calc::MNUPrint_Click()
{
    if (hooks_.printMaterials)
        hooks_.printMaterials(2);
}

void Uval_calc::MNULoad_Click()
{
    // A refused text in the box typed in would later put its last accepted value over the loaded layer.
    if (!fields_.checkAll())
        return;
    const QString folder = hooks_.materialFolder ? hooks_.materialFolder() : QString();
    const std::optional<QString> path = prompt_.openFile(constructionChoice(texts_, LoadText, folder));
    if (!path || path->isEmpty())
        return;
    BinaryFile file;
    // The file is read only if it could be opened, and both failures give the same message with
    // the path in the platform's own notation.
    if (!file.open(*path, BinaryFile::Mode::Read) || !LoadFromFile(file))
        prompt_.message(text(NotReadText).arg(QDir::toNativeSeparators(*path)), Buttons::Ok, Icon::Exclamation);
}

}  // namespace kr7
