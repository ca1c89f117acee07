/*
 * Builds and runs a dialog that edits three rows of facade values, a heaviness class, three
 * special values and a thermal-bridge record. Construction creates the widgets, translates them
 * and then fills them from the working copy; from then on edits live in the widgets, specials_ and
 * bridges_. ok() gathers them into one WallInput, has it checked, asks if needed, and only then
 * writes to the working copy. Row 0 is area, row 1 the heaviness factor and row 2 the U-value, and
 * facades run south, east, west, north as 0 to 3 throughout. Handlers that also fire on
 * programmatic changes look at loading_ to tell these from the user's.
 */
#include "input/construction/kon_wall.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "input/construction/facade_value_row.h"
#include "input/construction/part_window.h"
#include "model/envelope/uvalue_calc.h"
#include "model/project/construction_working_copy.h"
#include "model/project/wall_storing.h"

#include <QCoreApplication>
#include <QTimer>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

// TextSpecialFirst and TextHelpFirst each start a run of consecutive numbers reached by adding an
// offset, so the order of the special values and of the rows must match the order of the texts.
enum : int {
    TextCaption = 1927,
    TextAreaRow = 1961,
    TextHeavinessRow = 1945,
    TextURow = 1934,
    TextNonsimp = 3424,
    TextHeavinessFactor = 1952,
    TextSpecial = 1971,
    TextSpecialFirst = 1165,  // 1165 alfa, 1166 depth, 1167 solar heat
    TextHelpFirst = 1975,     // 1975 area, 1976 heaviness, 1977 U-value
    TextNegativeArea = 1978,
    TextChangeAndRetry = 1979,
    TextNegativeFactor = 1981,
    TextChangeFactor = 1982,
    TextSmallerThanWindows = 1983,
    TextChange = 8024,
    TextBridgesIncluded = 8025,
    TextBridgesAdded = 8026,
};

// The heaviness classes, light to heavy.
constexpr int ClassTexts[3] = {1948, 1947, 1946};

// Reads one quantity for the four facades; the array index is the facade number.
std::array<float, 4> storedRow(const ConstructionWorkingCopy& c, int row)
{
    return {c.edit.Kr_WallEdit(0, row), c.edit.Kr_WallEdit(1, row), c.edit.Kr_WallEdit(2, row),
            c.edit.Kr_WallEdit(3, row)};
}

}  // namespace

Kon_wall::Kon_wall(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, KonWallHooks hooks,
                   QWidget* parent)
    : QDialog(parent), copy_(copy), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)),
      fields_(prompt, texts, this), bridges_(&texts)
{
    setObjectName(QStringLiteral("Kon_wall"));
    setProperty("Tag", TextCaption);
    // The timer ticks once, 100 ms after the window loads; each tick switches it off.
    Timer_ = new QTimer(this);
    // Tests find the timer by this name.
    Timer_->setObjectName(QStringLiteral("Timer"));
    Timer_->setInterval(100);
    Timer_->setSingleShot(true);
    connect(Timer_, &QTimer::timeout, this, [this] { ticked_ = true; });
    Timer_->start();
    build();
    TranslatePartWindow(*this, texts_);
    load();
}

// Clears ticked_ before waiting: the tick from loading leaves it true, and a stale true would look
// like a tick that has already passed.
bool Kon_wall::pauseForOneTick()
{
    // Every waiting event of the window runs meanwhile, other handlers of the window too.
    ticked_ = false;
    return WaitForOneTick(*this, *Timer_, ticked_);
}

void Kon_wall::build()
{
    auto* layout = new QVBoxLayout(this);
    const int titles[3] = {TextAreaRow, TextHeavinessRow, TextURow};
    FacadeValueRow::Captions captions[3];
    captions[0].title = TextAreaRow;
    captions[0].panels = {1962, 1962, 363};
    captions[0].pairs = {1970, 1942};
    captions[1].title = TextHeavinessFactor;
    captions[1].options = {1951, 1949, 1950};
    captions[1].panels = {1952, 1952, 1956};
    captions[2].title = TextURow;
    captions[2].panels = {1935, 1935, 1935};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(PartRowTitle(this, i, titles[i], i, [this, i] { help(i); }));

        rows_[i] = new FacadeValueRow(i, FacadeValueRow::Kind::Walls, captions[i], fields_, prompt_, texts_, this);
        // Without a verifyChanges hook the answer is false.
        rows_[i]->verifyChanges = [this] { return hooks_.verifyChanges && hooks_.verifyChanges(); };
        rows_[i]->pauseBeforeOneValue = [this] { return pauseForOneTick(); };
        // Only the heaviness row needs more than its title and boxes; it shares its place with the
        // class buttons, and load() and nonsimpClicked() show one of the two.
        if (i != 1) {
            layout->addWidget(rows_[i]);
            continue;
        }
        // The heaviness: a class, or the factors per facade once "Ange värde" is ticked.
        Nonsimp_ = Named(new QCheckBox(this), QStringLiteral("Nonsimp"), TextNonsimp);
        layout->addWidget(Nonsimp_);
        auto* heavy = new QHBoxLayout;
        simp_heavy_ = Named(new QWidget(this), QStringLiteral("simp_heavy"));
        auto* classes = new QVBoxLayout(simp_heavy_);
        classes->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 3; ++k) {
            heavyness_[k] = Named(new QRadioButton(simp_heavy_), QStringLiteral("heavyness_%1").arg(k), ClassTexts[k]);
            classes->addWidget(heavyness_[k]);
            // Choosing a class toggles two buttons, the old one off and the new one on; only the
            // one going on sets the factors.
            connect(heavyness_[k], &QRadioButton::toggled, this, [this, k](bool on) {
                if (on)
                    classChosen(k);
            });
        }
        heavy->addWidget(simp_heavy_);
        heavy->addWidget(rows_[1], 1);
        layout->addLayout(heavy);
        connect(Nonsimp_, &QCheckBox::toggled, this, [this](bool on) {
            if (!loading_)
                nonsimpClicked(on);
        });
    }

    // The thermal bridges of the walls.
    auto* bridges = new QHBoxLayout;
    auto* warning = Named(new QLabel(this), QStringLiteral("CooldBrigesWarning"));
    warning->setWordWrap(true);
    bridges->addWidget(warning, 1);
    auto* change = Named(new QPushButton(this), QStringLiteral("CooldbrigeChange"), TextChange);
    if (hooks_.editBridges) {
        connect(change, &QPushButton::clicked, this,
                [this] { hooks_.editBridges(*this, bridges_, [this] { showBridges(); }); });
    } else {
        MarkComesLater(change);
    }
    bridges->addWidget(change);
    layout->addLayout(bridges);

    // The special values, one at a time in spv_v, and the buttons.
    auto* bottom = new QHBoxLayout;
    spv_ = Named(new QPushButton(this), QStringLiteral("spv"));
    connect(spv_, &QPushButton::clicked, this, [this] { specialClicked(); });
    bottom->addWidget(spv_);
    spv_v_ = Named(new QLineEdit(this), QStringLiteral("spv_v"));
    spv_v_->setMaximumWidth(90);
    spv_v_->hide();
    fields_.addHeld(spv_v_, TextSpecial, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // textChanged fires for setText too, not only for typing, which is why specialClicked() raises
    // loading_ around its own setText.
    connect(spv_v_, &QLineEdit::textChanged, this, [this] { specialEdited(); });
    bottom->addWidget(spv_v_);
    bottom->addStretch();
    AddOkCancel(bottom, this, QStringLiteral("Command3D1"), [this] { ok(); }, [this] { reject(); });
    layout->addLayout(bottom);
}

// Fills the widgets from the working copy. While loading_ is set, ticking Nonsimp_ does not run
// nonsimpClicked(), which would otherwise work on row 1 before its stored factors are in it.
void Kon_wall::load()
{
    loading_ = true;
    bridges_.CopyOf(copy_.LocalCooldbrige);
    specials_ = {copy_.Kr_WallalfaEdit, copy_.Kr_WalldeepEdit, copy_.Kr_WallsunheatEdit};
    rows_[0]->showValues(storedRow(copy_, 0), copy_.Bl_WallEdit(0));
    rows_[2]->showValues(storedRow(copy_, 2), copy_.Bl_WallEdit(2));
    const bool factors = copy_.Pl_NoSimpEdit != 0;
    Nonsimp_->setChecked(factors);
    // With a class in use the row starts in mode 1, one value for all, since a class gives every
    // facade the same factor.
    rows_[1]->showValues(storedRow(copy_, 1), factors ? copy_.Bl_WallEdit(1) : 1);
    rows_[1]->setVisible(factors);
    simp_heavy_->setVisible(!factors);
    spv_->setText(texts_.Strings(TextSpecial));
    loading_ = false;
    // The stored class sets its factor on all facades.
    if (!factors)
        heavyness_[SafeWallHeavinessClass(copy_.Pv_SimpValEdit)]->setChecked(true);
    showBridges();
}

void Kon_wall::showBridges()
{
    // With the bridges counted in the values above, there is nothing to add.
    const bool included = bridges_.Exist == 1;
    // Both widgets are looked up by the object names given in build(), so a rename there must be
    // made here as well.
    findChild<QPushButton*>(QStringLiteral("CooldbrigeChange"))->setVisible(!included);
    findChild<QLabel*>(QStringLiteral("CooldBrigesWarning"))
        ->setText(texts_.Strings(included ? TextBridgesIncluded : TextBridgesAdded));
}

// Unticking only hides the factor row. Its factors stay in it, and ok() still reads them from
// there.
void Kon_wall::nonsimpClicked(bool checked)
{
    rows_[1]->setVisible(checked);
    simp_heavy_->setVisible(!checked);
    // The factors now in the row, perhaps set by a class, are kept; only the stored mode is
    // brought back.
    if (checked)
        rows_[1]->showValues(rows_[1]->values(), copy_.Bl_WallEdit(1));
}

void Kon_wall::classChosen(int heavinessClass)
{
    // This also runs when load() checks the stored class, as the handler does not look at
    // loading_. A window opened with a class therefore reports a change on OK even if nothing was
    // touched.
    classSet_ = true;
    rows_[1]->setAllFacades(WallHeavinessOfClass(heavinessClass));
}

void Kon_wall::specialClicked()
{
    // Steps 0, 1, 2, 3 and back to 0. At 2, for example, the caption is 1165 + 2 - 1 = 1166 and
    // the box edits specials_[1].
    special_ = (special_ + 1) % 4;
    spv_->setText(texts_.Strings(special_ == 0 ? TextSpecial : TextSpecialFirst + special_ - 1));
    spv_v_->setVisible(special_ != 0);
    if (special_ != 0) {
        loading_ = true;
        spv_v_->setText(NumberFieldText(specials_[special_ - 1]));
        loading_ = false;
    }
}

void Kon_wall::specialEdited()
{
    if (loading_ || special_ == 0)
        return;
    // Text that gives no value leaves the last good one in specials_.
    if (const auto value = fields_.value(spv_v_))
        specials_[special_ - 1] = static_cast<float>(*value);
}

void Kon_wall::help(int row) { MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(TextHelpFirst + row)); }

void Kon_wall::putUValues(const std::array<bool, 4>& facades, const QString& text)
{
    FacadeValueRow& row = *rows_[2];
    // What the row shows now is what the facades hold: a row of one value for all, or one per pair,
    // would otherwise put its shown value over the facades on OK.
    row.copyShownToFacades();
    const std::array<float, 4> shown = row.values();
    // roof and slab only fill the call's parameters and are not read afterwards; the U-values go
    // in and come out through column 2 of walls.
    Array<float, 1> roof({0, 6}), slab({0, 6});
    Array<float, 2> walls({0, 3}, {0, 3});
    for (int f = 0; f < 4; ++f)
        walls(f, 2) = shown[std::size_t(f)];
    // All four facades leave the grouping as it starts here: one value for all.
    std::int16_t grouping = 1;
    const envelope::UValueParts parts{false, facades[0], facades[1], facades[2], facades[3], false};
    if (!envelope::ApplyLayerUValue(float(NumValueOrZero(text)), parts, {roof, slab, walls, grouping}))
        return;
    std::array<float, 4> values{};
    for (int f = 0; f < 4; ++f)
        values[std::size_t(f)] = walls(f, 2);
    row.showValues(values, grouping);
    // The written facades hold the text as the calculator showed it: of a ticked pair and a third
    // facade only the pair is written.
    const bool S = facades[0], E = facades[1], W = facades[2], N = facades[3];
    // With south, north and east ticked, written becomes south and north only: the east box keeps
    // the number showValues() gave it. With all four ticked, or no complete pair, every ticked
    // facade gets the text.
    std::array<bool, 4> written = facades;
    if (!(S && E && W && N) && S && N)
        written = {true, false, false, true};
    else if (!(S && E && W && N) && E && W)
        written = {false, true, true, false};
    // Must follow showValues(), which fills the boxes from the numbers and would replace the text.
    for (int f = 0; f < 4; ++f)
        if (written[std::size_t(f)])
            row.box(FacadeValueRow::Box(FacadeValueRow::Vs0 + f))->setText(text);
    // The box for all facades and the south-north box stand for the south value, and the east-west
    // box for the east value. They get the same text, so that copyShownToFacades() on OK spreads
    // it and not a differently written number.
    if (written[0])
        row.box(FacadeValueRow::V0)->setText(text), row.box(FacadeValueRow::Vns0)->setText(text);
    if (written[1])
        row.box(FacadeValueRow::Vov0)->setText(text);
}

void Kon_wall::ok()
{
    // A refused box keeps the window open with nothing stored.
    if (!fields_.checkAll())
        return;
    const bool factors = Nonsimp_->isChecked();
    WallInput in;
    for (int i = 0; i < 3; ++i) {
        // A hidden factor row is not spread from its shown box; its facade values are taken as
        // they are.
        const bool shown = i != 1 || factors;
        if (shown)
            rows_[i]->copyShownToFacades();
        in.values[i] = rows_[i]->values();
        // With the class chosen the factor row shows no mode: the stored one stays.
        in.modes[i] = shown ? rows_[i]->mode() : 0;
    }
    in.noSimp = factors ? 1 : 0;
    // If the window opened with factors and no class was picked since, no button is checked and
    // simpClass keeps the value WallInput starts with.
    for (int k = 0; k < 3; ++k)
        if (heavyness_[k]->isChecked())
            in.simpClass = k;
    in.alfa = specials_[0], in.deep = specials_[1], in.sunheat = specials_[2];

    // Refusals come before the question and the storing, so each early return leaves the working
    // copy untouched and the window open.
    switch (CheckWalls(in)) {
    case WallRefusal::None:
        break;
    case WallRefusal::NegativeArea:
        RefusePartInput(prompt_, texts_, TextNegativeArea, TextChangeAndRetry);
        return;
    case WallRefusal::NegativeHeaviness:
        RefusePartInput(prompt_, texts_, TextNegativeFactor, TextChangeFactor);
        return;
    }
    if (WallsSmallerThanWindows(copy_, in) &&
        MessageBoxes(prompt_, texts_).OkForm(texts_.Strings(TextSmallerThanWindows)) != BoxAnswers::Yes)
        return;
    // StoreWalls() has to stay the left operand: with classSet_ first, a true value would skip the
    // call and nothing would be stored.
    const bool changed = StoreWalls(copy_, in) || classSet_;
    // The bridges are handed back without being compared, so a change in them alone does not make
    // changed true.
    copy_.LocalCooldbrige.CopyOf(bridges_);
    // Called after both walls and bridges are in the working copy, so the receiver can read the
    // new values there.
    if (hooks_.confirmed)
        hooks_.confirmed(changed);
    accept();
}

}  // namespace kr7
