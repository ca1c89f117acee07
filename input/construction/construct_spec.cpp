/*
 * Edits the project's construction descriptions through a working copy, work_. Choosing an entry
 * reads its record into work_ and fills the boxes; edits then change work_ alone and colour their
 * box, until a save writes work_ back to the record and calls stampChange_. Adding and deleting
 * act on the lists at once. load() fills both lists and opens the entry IndexToEdit names, if
 * there is one. Two pieces of state guard the flow: filling_ tells boxes filled by code from boxes
 * edited by the user, and OldIndexToEdit is -1 while work_ belongs to no record.
 */
#include "input/construction/construct_spec.h"

#include "input/solar/sol_sk_par.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"

#include <QCheckBox>

#include <limits>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 4300,
    TextList = 4011,
    TextAdd = 4012,
    TextName = 4013,
    TextDelete = 4014,
    TextType = 4302,
    TextWallRoofHeading = 4319,
    TextBuildingFrame = 4311,
    TextDoorFrame = 4313,
    TextUValue = 4303,
    TextThickness = 4304,
    TextGlassShare = 4307,
    TextSolarFactor = 4308,
    TextCurtains = 3425,
    TextShading = 2504,
    TextSunParameters = 2015,
    TextLeakage = 4306,
    TextDoorLeakage = 4317,
    TextChangeList = 4015,
    TextCalcU = 4310,
    TextCalcSlabU = 4320,
    TextCalcWallU = 4322,
    TextWindowList = 4309,
    TextSave = 3999,
    TextSaveReturn = 286,
    TextCancel = 287,
    TextChooseFirst = 4301,
    TextSaveQuestion = 4131,
    TextSaveTitle = 4043,
    TextDeleteQuestion = 4064,
    TextDeleteQuestionEnd = 4049,
    TextDeleteTitle = 4050,
    TextGlassTip = 8131,
    TextSolarTip = 8132,
};
// Roof, wall, ground slab, window, doors, advanced element (2385: the construction's own word, apart from
// the advanced facade of 4040), as option and as heading of its page.
const int TypeTexts[6] = {4037, 4038, 4039, 4017, 4063, 2385};
// Differs from TypeTexts only for the wall, index 1: the option reads text 4038, the heading text
// 4319.
const int TypeHeadings[6] = {4037, TextWallRoofHeading, 4039, 4017, 4063, 2385};
// The position in the array is the value stored in HeavynessT, so the order must not change.
const int BuildingHeaviness[3] = {1948, 1947, 1946};
// Takes the place of BuildingHeaviness for doors; the stored value stays 0 to 2.
const int DoorHeaviness[3] = {4314, 4315, 4316};
// The order fixes the columns of Shows and the place in the grid, where row r sits on line r + 1,
// below the heading. RowButtons has to stay last: it has no column in Shows, and its number, 7, is
// the upper bound of the loop that shows and hides the rows.
enum Row { RowU, RowThickness, RowHeaviness, RowLeakage, RowGlass, RowSolar, RowShading, RowButtons };
// Which rows each construction type shows.
constexpr bool Shows[6][7] = {
    {true, true, true, true, false, false, false},   // roof
    {true, true, true, true, false, false, false},   // wall
    {true, false, false, false, false, false, false}, // ground slab
    {true, false, false, false, true, true, true},    // window
    {true, true, true, true, false, false, false},    // doors
    {true, true, true, true, true, true, true},       // advanced
};
// Property set on a widget that mark() has coloured, so that ClearColor empties only the style
// sheets that mark() has set.
const char* const Highlight = "kr7Highlighted";

}  // namespace

ConstructSpec::ConstructSpec(envelope::KR7ArchLists& lists, Prompt& prompt, const Texts& texts,
                             std::function<void()> stampChange, QWidget* parent)
    : QDialog(parent), lists_(lists), prompt_(prompt), texts_(texts), stampChange_(std::move(stampChange)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("ConstructSpec"));
    setProperty("Tag", TextTitle);
    auto* layout = new QVBoxLayout(this);

    auto* listFrame = Named(new QGroupBox(this), QStringLiteral("Frame1"), TextList);
    auto* lg = new QGridLayout(listFrame);
    DataLista_ = Named(new QComboBox(listFrame), QStringLiteral("DataLista"));
    DataLista_->setProperty("DataText", true);
    DataLista_->setMinimumWidth(260);
    auto* add = Named(new QPushButton(listFrame), QStringLiteral("AddFasade"), TextAdd);
    auto* del = Named(new QPushButton(listFrame), QStringLiteral("DelFasade"), TextDelete);
    Namn_ = Named(new QLineEdit(listFrame), QStringLiteral("Namn"));
    lg->addWidget(DataLista_, 0, 0, 1, 2);
    lg->addWidget(add, 0, 2);
    lg->addWidget(del, 0, 3);
    lg->addWidget(Named(new QLabel(listFrame), QStringLiteral("Label1"), TextName), 1, 0);
    lg->addWidget(Namn_, 1, 1, 1, 3);
    layout->addWidget(listFrame);

    nosel_ = Named(new QLabel(this), QStringLiteral("nosel"), TextChooseFirst);
    nosel_->setWordWrap(true);
    layout->addWidget(nosel_);

    editing_ = Named(new QWidget(this), QStringLiteral("Menu"));
    auto* eg = new QGridLayout(editing_);
    eg->setContentsMargins(0, 0, 0, 0);
    auto* types = Named(new QGroupBox(editing_), QStringLiteral("Frame4"), TextType);
    auto* tl = new QVBoxLayout(types);
    for (int t = 0; t < 6; ++t) {
        // The number t is at once the value stored in MenuTypeT and the line of Shows.
        MenuType_[t] = Named(new QRadioButton(types), QStringLiteral("MenuType_%1").arg(t), TypeTexts[t]);
        tl->addWidget(MenuType_[t]);
        // Unlike toggled, clicked is not emitted by setChecked, so showType can check a button
        // without running MenuType_Click.
        connect(MenuType_[t], &QRadioButton::clicked, this, [this, t] { MenuType_Click(t); });
    }
    tl->addStretch();
    eg->addWidget(types, 0, 0, 8, 1);
    Menulabel_ = Named(new QLabel(editing_), QStringLiteral("Menulabel"));
    QFont bold = Menulabel_->font();
    bold.setBold(true);
    Menulabel_->setFont(bold);
    eg->addWidget(Menulabel_, 0, 1, 1, 2);

    // Wraps the input and its label in one widget, so that hiding rows_[r] hides both. Label
    // number 0 means no label, and labelName is then not read. The inputs that are made without a
    // parent get one here, and with it an owner.
    auto row = [this, eg](Row r, int labelText, const char* labelName, QWidget* input) {
        auto* w = new QWidget(editing_);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        if (labelText != 0) {
            auto* label = Named(new QLabel(w), QString::fromLatin1(labelName), labelText);
            label->setWordWrap(true);
            h->addWidget(label, 1);
        }
        input->setParent(w);
        h->addWidget(input);
        rows_[r] = w;
        eg->addWidget(w, r + 1, 1, 1, 2);
        return w;
    };
    UVal_ = Named(new QLineEdit, QStringLiteral("UVal"));
    Thickness_ = Named(new QLineEdit, QStringLiteral("Thickness"));
    GlasPart_ = Named(new QLineEdit, QStringLiteral("GlasPart"));
    SolarFactor_ = Named(new QLineEdit, QStringLiteral("SolarFactor"));
    for (QLineEdit* box : {UVal_, Thickness_, GlasPart_, SolarFactor_})
        box->setMaximumWidth(90);
    row(RowU, TextUValue, "Label2", UVal_);
    row(RowThickness, TextThickness, "Label9", Thickness_);
    heavyFrame_ = Named(new QGroupBox, QStringLiteral("heavynessFrame"), TextBuildingFrame);
    auto* hl = new QVBoxLayout(heavyFrame_);
    for (int k = 0; k < 3; ++k) {
        heavyness_[k] = Named(new QRadioButton(heavyFrame_), QStringLiteral("heavyness_%1").arg(k), BuildingHeaviness[k]);
        hl->addWidget(heavyness_[k]);
        connect(heavyness_[k], &QRadioButton::clicked, this, [this, k] {
            setHeaviness(k);
            mark(heavyness_[k]);
        });
    }
    row(RowHeaviness, 0, nullptr, heavyFrame_);
    Frame3_ = Named(new QGroupBox, QStringLiteral("Frame3"), TextLeakage);
    auto* fl = new QHBoxLayout(Frame3_);
    LeakageLista_ = Named(new QComboBox(Frame3_), QStringLiteral("LeakageLista"));
    LeakageLista_->setProperty("DataText", true);
    LeakageLista_->setMinimumWidth(220);
    auto* changeLeakage = Named(new QPushButton(Frame3_), QStringLiteral("Change_Leakage"), TextChangeList);
    changeLeakage_ = changeLeakage;
    connect(changeLeakage, &QPushButton::clicked, this, [this] {
        if (!editLeakage_)
            return;
        // The editor counts descriptions from 1 and gets 0 when none is chosen, since
        // currentIndex() is then -1. Through the callback it can have the list refilled after
        // changing the descriptions.
        editLeakage_(LeakageLista_->currentIndex() + 1, [this] { SetLeakageList(); });
    });
    fl->addWidget(LeakageLista_, 1);
    fl->addWidget(changeLeakage);
    row(RowLeakage, 0, nullptr, Frame3_);
    row(RowGlass, TextGlassShare, "Label6", GlasPart_);
    row(RowSolar, TextSolarFactor, "Label4", SolarFactor_);
    auto* shading = new QWidget;
    auto* sl = new QHBoxLayout(shading);
    sl->setContentsMargins(0, 0, 0, 0);
    intshade_ = Named(new QCheckBox(shading), QStringLiteral("intshade"), TextCurtains);
    skugg_ = Named(new QCheckBox(shading), QStringLiteral("skugg"), TextShading);
    auto* skf = Named(new QPushButton(shading), QStringLiteral("skf"), TextSunParameters);
    sl->addWidget(intshade_);
    sl->addWidget(skugg_);
    sl->addWidget(skf);
    sl->addStretch();
    row(RowShading, 0, nullptr, shading);
    auto* tools = new QWidget;
    auto* tb = new QHBoxLayout(tools);
    tb->setContentsMargins(0, 0, 0, 0);
    auto* calcU = Named(new QPushButton(tools), QStringLiteral("UvalCalc"), TextCalcU);
    auto* calcSlab = Named(new QPushButton(tools), QStringLiteral("UvalBaseCalc"), TextCalcSlabU);
    auto* windowList = Named(new QPushButton(tools), QStringLiteral("WindowList"), TextWindowList);
    tb->addWidget(calcU);
    tb->addWidget(calcSlab);
    tb->addWidget(windowList);
    tb->addStretch();
    rows_[RowButtons] = tools;
    eg->addWidget(tools, RowButtons + 1, 1, 1, 2);
    layout->addWidget(editing_, 1);
    // The calculators, the window list and the leakage descriptions have windows of their own that come
    // later.
    for (QPushButton* later : {changeLeakage, calcU, calcSlab, windowList})
        MarkComesLater(later);
    // The sun-protection parameters of the description: the shading window on a set of its own.
    connect(skf, &QPushButton::clicked, this, [this] {
        // Local arrays, so that the shading window never touches the project's own. The
        // description's set goes into slot -1, the facade number the window is given, and is read
        // back from the same slot.
        Array<float, 2> on{{-1, 4}, {0, 1}}, dir{{-1, 4}, {0, 1}}, diff{{-1, 4}, {0, 1}};
        const ShadingArrays arrays{on, dir, diff};
        StoreShadeSet(arrays, -1,
                      ShadeSet{work_.solarParTemp1T, work_.solarParTemp2T,
                               {work_.solarParDir1T, work_.solarParDir2T, work_.solarParDiff1T, work_.solarParDiff2T}});
        std::int16_t same = 0, facade = -1;
        std::array<float, 5> standard{};
        // The parameters go into the description's edit only: the project changes, and is stamped, when
        // the description is saved.
        SolSkPar window({arrays, same, facade, standard, ShadeClimateUnset, ShadeClimateUnset, {}}, prompt_, texts_, this);
        window.Form_Load();
        // Leaving the window without accepting keeps the parameters in work_ as they were.
        if (window.exec() != QDialog::Accepted)
            return;
        const ShadeSet set = ShadeSetOf(arrays, -1);
        work_.solarParTemp1T = set.start;
        work_.solarParTemp2T = set.stop;
        // The four factors must come back in the order they went in: Dir1, Dir2, Diff1, Diff2.
        work_.solarParDir1T = set.factors[0];
        work_.solarParDir2T = set.factors[1];
        work_.solarParDiff1T = set.factors[2];
        work_.solarParDiff2T = set.factors[3];
    });
    connect(calcU, &QPushButton::clicked, this, [this] {
        // Looked up at the click and not at the connection, so setCalculators can supply or
        // replace the callbacks later.
        if (calculators_.layers)
            calculators_.layers(*this, 0);
    });
    connect(calcSlab, &QPushButton::clicked, this, [this] {
        if (calculators_.slab)
            calculators_.slab(*this);
    });
    connect(windowList, &QPushButton::clicked, this, [this] {
        if (calculators_.windowList)
            calculators_.windowList(*this);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* storIt = Named(new QPushButton(this), QStringLiteral("StorIt"), TextSave);
    Store_ = Named(new QPushButton(this), QStringLiteral("Store"), TextSaveReturn);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(storIt);
    buttons->addWidget(Store_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // activated comes only from a choice by the user. Refilling the list or calling
    // setCurrentIndex therefore opens no record, and code that wants one opened calls
    // DataLista_Click itself.
    connect(DataLista_, &QComboBox::activated, this, [this](int i) { DataLista_Click(i); });
    connect(add, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { DelFasade_Click(); });
    connect(storIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(Store_, &QPushButton::clicked, this, [this] { Store_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Namn_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // showWorking sets the text too, and that is no edit.
        if (filling_)
            return;
        work_.NameT = t;
        mark(Namn_);
    });
    // The number boxes: a readable number goes into the working copy at once; a refused one is told
    // when the box is left, and before any save.
    auto number = [this](QLineEdit* box, int name, double high, float envelope::ConstructValues::*member) {
        fields_.add(
            box, name, 0, high, [this, member] { return double(work_.*member); },
            [this, member](double v) { work_.*member = float(v); });
        // textChanged comes from setText as well as from typing, which is how a value passed to
        // SetUVal or SetWindowValues reaches work_.
        connect(box, &QLineEdit::textChanged, this, [this, box, member] {
            if (filling_)
                return;
            if (const auto v = fields_.value(box))
                work_.*member = float(*v);
            // Coloured even when the text is refused; the member then still holds its last good
            // value.
            mark(box);
        });
    };
    // Only what cannot be is refused: a U-value or a thickness below 0, a share above 1.
    constexpr double single = std::numeric_limits<float>::max();
    // The members are float, so the largest float is the bound: any number accepted fits the cast.
    number(UVal_, TextUValue, single, &envelope::ConstructValues::UvalT);
    number(Thickness_, TextThickness, single, &envelope::ConstructValues::ThicknessT);
    number(GlasPart_, TextGlassShare, 1, &envelope::ConstructValues::GlasPartT);
    number(SolarFactor_, TextSolarFactor, 1, &envelope::ConstructValues::SolarFactorT);
    // Needs no test of filling_, because setChecked in showWorking does not emit clicked.
    connect(intshade_, &QCheckBox::clicked, this, [this](bool on) {
        work_.InternalShadesT = on ? 1 : 0;
        mark(intshade_);
    });
    connect(skugg_, &QCheckBox::clicked, this, [this](bool on) {
        work_.ShadesT = on ? 1 : 0;
        mark(skugg_);
    });
    connect(LeakageLista_, &QComboBox::activated, this, [this](int i) {
        // Stores the list index, which counts from 0, while lists_.Leakage counts from 1: a stored
        // 0 means Leakage(1).
        work_.LeakageRefT = static_cast<std::int16_t>(i);
        mark(LeakageLista_);
    });

    TranslatePartWindow(*this, texts_);
    GlasPart_->setToolTip(text(TextGlassTip));
    SolarFactor_->setToolTip(text(TextSolarTip));
}

QString ConstructSpec::text(int n) const { return texts_.Strings(n); }

void ConstructSpec::load()
{
    // Has to come first. SetLeakageList reads it to decide on a default, and DataLista_Click would
    // otherwise compare the old work_ with a record and ask whether to save.
    OldIndexToEdit = -1;
    editing_->hide();
    nosel_->show();
    Store_->hide();
    SetLeakageList();
    DataLista_->clear();
    // Records count from 1 and list entries from 0: record i is entry i - 1 throughout this
    // window.
    for (int i = 1; i <= lists_.ConstructNr(); ++i)
        DataLista_->addItem(lists_.Construct(i).Name);
    if (IndexToEdit > 0 && IndexToEdit <= DataLista_->count()) {
        DataLista_->setCurrentIndex(IndexToEdit - 1);
        DataLista_Click(IndexToEdit - 1);
    } else {
        // Nothing is chosen, so the boxes stay hidden and the request to choose a description
        // stays in view.
        DataLista_->setCurrentIndex(-1);
    }
}

void ConstructSpec::mark(QWidget* w)
{
    // Boxes filled by code are not edits and keep their colour.
    if (filling_)
        return;
    w->setProperty(Highlight, true);
    w->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
}

void ConstructSpec::ClearColor()
{
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(Highlight).toBool()) {
            w->setProperty(Highlight, false);
            w->setStyleSheet(QString());
        }
}

// Takes a U-value as text, the way the user would type it: setText raises textChanged, whose
// handler reads the number into work_. The mark that follows also covers a text equal to the one
// already shown, for which Qt emits no signal.
void ConstructSpec::SetUVal(const QString& value)
{
    UVal_->setText(value);
    mark(UVal_);
}

// Enables each button whose callback is set and disables the others, so a later call with an empty
// callback turns its button off again.
void ConstructSpec::setCalculators(Calculators calculators)
{
    calculators_ = std::move(calculators);
    const std::pair<const char*, bool> buttons[] = {{"UvalCalc", bool(calculators_.layers)},
                                                    {"UvalBaseCalc", bool(calculators_.slab)},
                                                    {"WindowList", bool(calculators_.windowList)}};
    for (const auto& [name, working] : buttons) {
        // The names must match those given to the buttons in the constructor.
        QPushButton* b = findChild<QPushButton*>(QLatin1String(name));
        b->setEnabled(working);
        b->setProperty("ComesLater", !working);
        if (working)
            b->setToolTip(QString());
    }
}

// Puts both values into the boxes, and through them into work_; the record itself changes only at
// a save.
void ConstructSpec::SetWindowValues(const QString& uValue, const QString& solarFactor)
{
    SetUVal(uValue);
    SolarFactor_->setText(solarFactor);
    mark(SolarFactor_);
}

void ConstructSpec::setLeakageEditor(std::function<void(int actLeakage, std::function<void()> rebuildLists)> edit)
{
    editLeakage_ = std::move(edit);
    // An empty function disables the button again.
    changeLeakage_->setEnabled(static_cast<bool>(editLeakage_));
    changeLeakage_->setProperty("ComesLater", !editLeakage_);
    if (editLeakage_)
        changeLeakage_->setToolTip(QString());
}

void ConstructSpec::SetLeakageList()
{
    // Clearing and refilling change the current index several times; the blocker keeps listeners
    // from seeing the steps between. With LeakageRefT 2 and four descriptions, the third entry is
    // chosen again at the end.
    const QSignalBlocker block(LeakageLista_);
    LeakageLista_->clear();
    for (int i = 1; i <= lists_.LeakageNr(); ++i)
        LeakageLista_->addItem(lists_.Leakage(i).Name);
    // The shown construction keeps its leakage description: refilling the list must not change what
    // a later save stores.
    if (work_.LeakageRefT >= 0 && work_.LeakageRefT < LeakageLista_->count())
        LeakageLista_->setCurrentIndex(work_.LeakageRefT);
    else if (LeakageLista_->count() > 0 && OldIndexToEdit < 0)
        LeakageLista_->setCurrentIndex(0);
}

// Stops at the first box that fails its check. isVisibleTo(this) goes by what is hidden inside the
// dialog, so the answer does not depend on whether the dialog itself is on the screen.
bool ConstructSpec::numbersAccepted()
{
    // The hidden boxes of the other types keep the working values and are not asked.
    for (QLineEdit* box : {UVal_, Thickness_, GlasPart_, SolarFactor_})
        if (box->isVisibleTo(this) && !fields_.check(box))
            return false;
    return true;
}

// Settles the description being left before it opens the new one. Until that is done IndexToEdit
// still names the old record, which the comparison, the save and the way back all rely on.
void ConstructSpec::DataLista_Click(int index)
{
    // An index of -1, nothing chosen, gives 0 and ends here.
    const int n = index + 1;
    if (n <= 0)
        return;
    nosel_->hide();
    editing_->show();
    Store_->show();
    // Asks only when work_ belongs to a record that still exists and differs from it. Any answer
    // but Yes drops the edits, since work_ is read anew further down.
    if (OldIndexToEdit >= 0 && IndexToEdit >= 1 && IndexToEdit <= lists_.ConstructNr() &&
        !lists_.Construct(IndexToEdit).FormIsSameAsMe(work_)) {
        if (prompt_.message(text(TextSaveQuestion), Buttons::YesNo, Icon::Question, text(TextSaveTitle)) == Answer::Yes) {
            if (!numbersAccepted()) {
                // A refused number keeps the user on the old description with the edits intact.
                // Only the list has to be turned back, because it already shows the new choice.
                DataLista_->setCurrentIndex(IndexToEdit - 1);
                return;
            }
            // The first argument gives the direction: 1 writes work_ into the record, 0, as
            // further down, reads the record into work_.
            lists_.Construct(IndexToEdit).SetData(1, work_);
            DataLista_->setItemText(IndexToEdit - 1, work_.NameT);
            // A saved record is a change of the project like any other: unmarked, closing the project
            // would not offer to save it.
            if (stampChange_)
                stampChange_();
        }
    }
    IndexToEdit = n;
    OldIndexToEdit = n;
    lists_.Construct(n).SetData(0, work_);
    showWorking();
    // The boxes now show stored values, so colours left from the previous description have to go.
    ClearColor();
}

void ConstructSpec::showWorking()
{
    // setText and the filling of the number boxes raise textChanged at once. With the flag set,
    // the handlers neither write to work_ nor colour a box, so opening a record does not count as
    // editing it.
    filling_ = true;
    Namn_->setText(work_.NameT);
    showType(work_.MenuTypeT);
    setHeaviness(work_.HeavynessT);
    if (work_.LeakageRefT >= 0 && work_.LeakageRefT < LeakageLista_->count())
        LeakageLista_->setCurrentIndex(work_.LeakageRefT);
    fields_.showAll();
    intshade_->setChecked(work_.InternalShadesT != 0);
    skugg_->setChecked(work_.ShadesT != 0);
    filling_ = false;
}

void ConstructSpec::showType(int type)
{
    // Only the display is clamped; MenuTypeT in work_ keeps its value.
    type = std::clamp(type, 0, 5);
    MenuType_[type]->setChecked(true);
    Menulabel_->setText(text(TypeHeadings[type]));
    // The button row is left out because it is shown for every type; only the buttons in it
    // change.
    for (int r = 0; r < RowButtons; ++r)
        rows_[r]->setVisible(Shows[type][r]);
    // Doors show the same rows as a roof or a wall, under their own titles and words.
    const bool door = type == 4;
    heavyFrame_->setTitle(text(door ? TextDoorFrame : TextBuildingFrame));
    Frame3_->setTitle(text(door ? TextDoorLeakage : TextLeakage));
    for (int k = 0; k < 3; ++k)
        heavyness_[k]->setText(text(door ? DoorHeaviness[k] : BuildingHeaviness[k]));
    // The layered-construction calculator serves all but the slab, the slab calculator the slab and
    // the advanced part.
    auto* layers = rows_[RowButtons]->findChild<QPushButton*>(QStringLiteral("UvalCalc"));
    layers->setVisible(type != 2);
    // Beside the slab's calculator the advanced part names the wall's.
    const int layersText = type == 5 ? TextCalcWallU : TextCalcU;
    // The Tag is kept equal to the number of the text on the button.
    layers->setProperty("Tag", layersText);
    layers->setText(text(layersText));
    rows_[RowButtons]->findChild<QPushButton*>(QStringLiteral("UvalBaseCalc"))->setVisible(type == 2 || type == 5);
}

void ConstructSpec::MenuType_Click(int type)
{
    work_.MenuTypeT = static_cast<std::int16_t>(type);
    showType(type);
    mark(MenuType_[type]);
    // Opaque parts and doors have no glass. The glass-share box shows it, so that a type with glass
    // chosen again shows the share that a save would store.
    if (type == 0 || type == 1 || type == 2 || type == 4) {
        // The share is gone from the working copy, not just hidden: a window with 0.8 that is
        // switched to wall and back to window shows 0. The two types with glass, 3 and 5, keep
        // theirs.
        work_.GlasPartT = 0;
        filling_ = true;
        // Rewrites the box from work_; without filling_ around it the box would be coloured as
        // edited.
        fields_.show(GlasPart_);
        filling_ = false;
    }
}

void ConstructSpec::setHeaviness(int k)
{
    // Values outside 0 to 2 go to the nearest end, in work_ as well as on the buttons: 5 becomes
    // 2.
    k = std::clamp(k, 0, 2);
    work_.HeavynessT = static_cast<std::int16_t>(k);
    heavyness_[k]->setChecked(true);
}

void ConstructSpec::AddFasade_Click()
{
    // With 999 descriptions in the list the click does nothing.
    if (lists_.ConstructNr() >= 999)
        return;
    // Called on record 1, but the new description is then taken from the end of the list, at
    // ConstructNr().
    lists_.Construct(1).Add();
    if (stampChange_)
        stampChange_();
    DataLista_->addItem(lists_.Construct(lists_.ConstructNr()).Name);
    DataLista_->setCurrentIndex(DataLista_->count() - 1);
    // Opens the new entry the usual way, so the question about unsaved edits to the previous
    // description comes after the new one has been added. If a refused number stops that save, the
    // list goes back to the previous description and the new one stays in the list.
    DataLista_Click(DataLista_->count() - 1);
}

void ConstructSpec::DelFasade_Click()
{
    const int n = DataLista_->currentIndex() + 1;
    // Nothing chosen: nothing to delete.
    if (n <= 0)
        return;
    const QString question = ComposeLanguageText(
        texts_, {double(TextDeleteQuestion), lists_.Construct(n).Name, double(TextDeleteQuestionEnd)});
    if (prompt_.message(question, Buttons::YesNo, Icon::Question, text(TextDeleteTitle)) != Answer::Yes)
        return;
    // Only a count that has changed proves that Del removed the record, and only then is the
    // project stamped.
    const int before = lists_.ConstructNr();
    lists_.Construct(n).Del(n);
    if (lists_.ConstructNr() != before && stampChange_)
        stampChange_();
    DataLista_->clear();
    for (int i = 1; i <= lists_.ConstructNr(); ++i)
        DataLista_->addItem(lists_.Construct(i).Name);
    // After a deletion IndexToEdit may name a record that has moved up into the gap. Without -1
    // here DataLista_Click would compare work_ with that record and offer to save the deleted
    // description over it.
    OldIndexToEdit = -1;
    // Opens the entry that moved into the gap: deleting number 2 of 4 opens the new number 2, at
    // index 1. Deleting the last, number 4 of 4, leaves three entries and opens the first.
    const int next = n <= DataLista_->count() ? n - 1 : 0;
    DataLista_->setCurrentIndex(next);
    DataLista_Click(next);
}

// Saves the working copy and keeps the window open. The result tells Store_Click whether the save
// took place.
bool ConstructSpec::StorIt_Click()
{
    // Before a record has been read into work_ there is nothing to store.
    if (IndexToEdit < 1 || IndexToEdit > lists_.ConstructNr() || OldIndexToEdit < 0)
        return false;
    // Comes before the stamp and the write, so a refused number leaves both the project and the
    // record unchanged.
    if (!numbersAccepted())
        return false;
    if (stampChange_)
        stampChange_();
    lists_.Construct(IndexToEdit).SetData(1, work_);
    // The list holds its own copy of the name, which may just have been edited.
    DataLista_->setItemText(IndexToEdit - 1, work_.NameT);
    ClearColor();
    return true;
}

void ConstructSpec::Store_Click()
{
    // When the save is refused the window stays open with the edits in place.
    if (StorIt_Click())
        accept();
}

}  // namespace kr7
