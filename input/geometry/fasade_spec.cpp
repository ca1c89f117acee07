/*
 * Builds and runs a modal Qt dialog that edits the descriptions in lists_ that have one given menu
 * type: their name, temperature and a list of parts, each pointing to a construction. load copies
 * a description into the working copy work_; changes to an existing part go straight into work_,
 * while the name and number boxes are read by current() when a comparison or a store needs them.
 * The edits of a description reach the list through StorIt_Click, or through a yes to the question
 * in selectPosition. Adding and deleting descriptions change lists_ at once. index_ and oldIndex_
 * are numbers in lists_ counted from 1, part_ is a part number counted from 1, and listNr_ turns a
 * combo box position into a list number.
 */
#include "input/geometry/fasade_spec.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/construction/construct_spec.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// Numbers handed to Texts::Strings. The names ending in 0 start a run of four consecutive texts,
// one per radio button of a group, so TextTemp0 + 3 is 4027. Renumbering one of them moves four
// captions.
enum Text {
    TextStoreReturn = 286,
    TextCancel = 287,
    TextStore = 3999,
    TextNoData = 4009,
    TextTitle = 4010,
    TextList = 4011,
    TextNew = 4012,
    TextName = 4013,
    TextDelete = 4014,
    TextChange = 4015,
    TextCreateNew = 4016,
    TextWindowType = 4017,
    TextSumShares = 4018,
    TextMeasure0 = 4019,  // 4019..4022
    TextTempFrame = 4023,
    TextTemp0 = 4024,  // 4024..4027
    TextZone = 4028,
    TextFormFrame = 4029,
    TextFormFactor = 4030,
    TextForm0 = 4032,  // 4032..4035
    TextMenuFrame = 4036,
    TextMenu0 = 4037,  // 4037 roof, 4038 wall, 4039 base, 4040 advanced
    TextAdvanced = 4040,
    TextSaveChanges = 4042,
    TextSaveChangesTitle = 4043,
    TextLineRest = 4044,
    TextLineShare = 4045,
    TextLineArea = 4046,
    TextLineNumber = 4047,
    TextDeleteQuestion = 4048,
    TextQuestionEnd = 4049,
    TextDeleteTitle = 4050,
    TextDeleteDescription = 4051,
    TextDeleteShownDescription = 4052,
    TextDeleteStoredAs = 4053,
    TextTooManyRests = 4054,
    TextCheckTitle = 4055,
    TextSharesBelowZero = 4056,
    TextSharesAboveOne = 4057,
    TextMeasure = 4059,
    TextNewPartData = 4060,
    TextClickPart = 4061,
    TextParts = 4062,
    TextDoorType = 4063,
    TextDescriptionInUse = 4559,
    TextOk = 8225,
    TextTemperature = 8244,
};

// The menu types of the constructions as the part list names them: roof, wall, base, window, door,
// advanced.
constexpr int ConstructTypeTexts[6] = {4037, 4038, 4039, TextWindowType, TextDoorType, TextAdvanced};

// Makes a group box with four radio buttons below each other and hands their pointers back in out;
// the box owns the buttons. Qt lets one button at a time be checked among siblings, so a box per
// group keeps the groups independent. Button 2 of MenuType gets the name MenuType_2 and text 4037
// + 2 = 4039.
QGroupBox* radios(QWidget* parent, const QString& frame, int frameText, const QString& name, int firstText,
                  std::array<QRadioButton*, 4>& out)
{
    auto* box = Named(new QGroupBox(parent), frame, frameText);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = Named(new QRadioButton(box), name + QStringLiteral("_%1").arg(i), firstText + i);
        layout->addWidget(out[static_cast<std::size_t>(i)]);
    }
    return box;
}

// Gives the index of the checked button. A group in which nothing has been checked yet also reads
// as 0, so 0 does not prove that the first button was chosen.
int checkedOf(const std::array<QRadioButton*, 4>& group)
{
    for (int i = 0; i < 4; ++i)
        if (group[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}


}  // namespace

// types is clamped to 0..3 because it is added to TextMenu0 for the captions and compared with
// MenuType: 7 opens the dialog for type 3. An indexToEdit that is not among the listed
// descriptions is accepted, since fillList then takes the first one listed.
FasadeSpec::FasadeSpec(envelope::KR7ArchLists& lists, int types, int indexToEdit, Prompt& prompt, const Texts& texts,
                       QWidget* parent)
    : QDialog(parent), lists_(lists), prompt_(prompt), texts_(texts), types_(std::clamp(types, 0, 3)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("FasadeSpec"));
    setProperty("Tag", TextTitle);
    setModal(true);

    auto* top = new QGridLayout;
    auto* listBox = Named(new QGroupBox(this), QStringLiteral("Frame1"), TextList);
    auto* listForm = new QFormLayout(listBox);
    dataLista_ = Named(new QComboBox(listBox), QStringLiteral("DataLista"));
    dataLista_->setProperty("DataText", true);
    listForm->addRow(dataLista_);
    namn_ = Named(new QLineEdit(listBox), QStringLiteral("Namn"));
    listForm->addRow(Named(new QLabel(listBox), QStringLiteral("Label1"), TextName), namn_);
    // The captions name the listed menu type: "Ny del Vägg", "Ta bort Vägg".
    auto* addFasade = Named(new QPushButton(listBox), QStringLiteral("AddFasade"));
    delFasade_ = Named(new QPushButton(listBox), QStringLiteral("DelFasade"));
    addFasade->setText(text(TextNew) + QLatin1Char(' ') + text(TextMenu0 + types_));
    delFasade_->setText(text(TextDelete) + QLatin1Char(' ') + text(TextMenu0 + types_));
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(addFasade);
    listButtons->addWidget(delFasade_);
    listForm->addRow(listButtons);
    top->addWidget(listBox, 0, 0);
    menuBox_ = radios(this, QStringLiteral("Frame2"), TextMenuFrame, QStringLiteral("MenuType"), TextMenu0, menuType_);
    top->addWidget(menuBox_, 0, 1);

    tempBox_ = radios(this, QStringLiteral("TemperaturFrame"), TextTempFrame, QStringLiteral("TempType"), TextTemp0, tempType_);
    auto* tempForm = new QFormLayout;
    temperatur_ = Named(new QLineEdit(tempBox_), QStringLiteral("Temperatur"));
    zone_ = Named(new QLineEdit(tempBox_), QStringLiteral("zone"));
    tempForm->addRow(Named(new QLabel(tempBox_), QStringLiteral("Label6"), TextTemperature), temperatur_);
    tempForm->addRow(Named(new QLabel(tempBox_), QStringLiteral("Label5"), TextZone), zone_);
    // The cast holds because radios() gives its box a QVBoxLayout. Another layout class there
    // would break this line and the one for formBox_ without a compiler error.
    static_cast<QVBoxLayout*>(tempBox_->layout())->addLayout(tempForm);
    top->addWidget(tempBox_, 1, 0);
    formBox_ = radios(this, QStringLiteral("FormFactorFrame"), TextFormFrame, QStringLiteral("FormType"), TextForm0, formType_);
    auto* formForm = new QFormLayout;
    formFaktor_ = Named(new QLineEdit(formBox_), QStringLiteral("FormFaktor"));
    formForm->addRow(Named(new QLabel(formBox_), QStringLiteral("Label9"), TextFormFactor), formFaktor_);
    static_cast<QVBoxLayout*>(formBox_->layout())->addLayout(formForm);
    top->addWidget(formBox_, 1, 1);

    partsBox_ = Named(new QGroupBox(this), QStringLiteral("Label4"), TextParts);
    auto* partsLayout = new QGridLayout(partsBox_);
    parts_ = Named(new QListWidget(partsBox_), QStringLiteral("ConstructMultiLista"));
    parts_->setProperty("DataText", true);
    partsLayout->addWidget(Named(new QLabel(partsBox_), QStringLiteral("Text1"), TextClickPart), 0, 0);
    partsLayout->addWidget(parts_, 1, 0);
    auto* countRow = new QHBoxLayout;
    constructNr_ = Named(new QLineEdit(partsBox_), QStringLiteral("ConstructNr"));
    constructNr_->setMaximumWidth(60);
    constructNr_->setProperty("DataText", true);
    countRow->addWidget(constructNr_);
    countRow->addSpacing(16);
    countRow->addWidget(Named(new QLabel(partsBox_), QStringLiteral("Label10"), TextSumShares));
    sumPart_ = Named(new QLabel(partsBox_), QStringLiteral("SumPart"));
    sumPart_->setProperty("DataText", true);
    countRow->addWidget(sumPart_);
    countRow->addStretch(1);
    auto* addPart = Named(new QPushButton(partsBox_), QStringLiteral("AddConstructpart"), TextNew);
    delPart_ = Named(new QPushButton(partsBox_), QStringLiteral("DelConstructpart"), TextDelete);
    countRow->addWidget(addPart);
    countRow->addWidget(delPart_);
    partsLayout->addLayout(countRow, 2, 0);

    // The selected part, or the part being entered.
    deldata_ = Named(new QFrame(partsBox_), QStringLiteral("Deldata"));
    deldata_->setFrameShape(QFrame::StyledPanel);
    auto* partGrid = new QGridLayout(deldata_);
    excersizeL_ = Named(new QLabel(deldata_), QStringLiteral("ExcersizeL"), TextNewPartData);
    partGrid->addWidget(excersizeL_, 0, 0, 1, 3);
    valLista_ = Named(new QComboBox(deldata_), QStringLiteral("ValLista"));
    valLista_->setProperty("DataText", true);
    partGrid->addWidget(valLista_, 1, 0);
    auto* change = Named(new QPushButton(deldata_), QStringLiteral("Change"), TextChange);
    newConsruct_ = Named(new QPushButton(deldata_), QStringLiteral("NewConsruct"), TextCreateNew);
    partGrid->addWidget(change, 1, 1);
    partGrid->addWidget(newConsruct_, 1, 2);
    auto* measureBox = radios(deldata_, QStringLiteral("MeasureFrame"), TextMeasure, QStringLiteral("ConstructMeasureType"),
                              TextMeasure0, measure_);
    partGrid->addWidget(measureBox, 2, 0, 1, 3);
    constructPart_ = Named(new QLineEdit(deldata_), QStringLiteral("ConstructPart"));
    partGrid->addWidget(constructPart_, 3, 0);
    auto* okPart = Named(new QPushButton(deldata_), QStringLiteral("SelParOk"), TextOk);
    auto* cancelPart = Named(new QPushButton(deldata_), QStringLiteral("SelParCancel"), TextCancel);
    cancelPart->setProperty("CancelsInput", true);
    partGrid->addWidget(okPart, 3, 1);
    partGrid->addWidget(cancelPart, 3, 2);
    partsLayout->addWidget(deldata_, 0, 1, 3, 1);
    // These four belong to entering a new part. showAddControls turns them on and off together;
    // clicking an existing part shows the frame without them.
    excersizeL_->hide();
    newConsruct_->hide();
    okPart->hide();
    cancelPart->hide();

    // Shown when the section holds no description of the listed type.
    noData_ = Named(new QFrame(this), QStringLiteral("NoData"));
    noData_->setFrameShape(QFrame::Box);
    auto* noDataLayout = new QHBoxLayout(noData_);
    auto* noDataText = Named(new QLabel(noData_), QStringLiteral("Label2"), TextNoData);
    noDataText->setWordWrap(true);
    noDataLayout->addWidget(noDataText, 1);
    auto* ex = Named(new QPushButton(noData_), QStringLiteral("ex"), TextCancel);
    ex->setProperty("CancelsInput", true);
    noDataLayout->addWidget(ex, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    storIt_ = Named(new QPushButton(this), QStringLiteral("StorIt"), TextStore);
    store_ = Named(new QPushButton(this), QStringLiteral("store"), TextStoreReturn);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch(1);
    for (QPushButton* b : {storIt_, store_, cancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noData_);
    layout->addLayout(top);
    layout->addWidget(partsBox_, 1);
    layout->addLayout(buttons);

    // Any temperature; a zone number a whole number (Integer) that is not negative; a form factor, an area
    // or a count not negative.
    fields_.add(temperatur_, TextTemperature, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return double(work_.Tempt); },
                [this](double v) { work_.Tempt = static_cast<float>(v); });
    // 32767 is the largest std::int16_t, so a value within the range fits the field after
    // rounding. lround takes a half away from zero, 2.5 to 3, unlike the part count, which goes to
    // the even number.
    fields_.add(zone_, TextZone, 0, 32767, [this] { return double(work_.TempFromZonet); },
                [this](double v) { work_.TempFromZonet = static_cast<std::int16_t>(std::lround(v)); });
    fields_.add(formFaktor_, TextFormFactor, 0, input_ranges::SingleMax, [this] { return double(work_.FormFactorT); },
                [this](double v) { work_.FormFactorT = static_cast<float>(v); });
    // A share lies between 0 and 1; an area or a number may be larger.
    fields_.add(constructPart_, [](const Texts& t) { return t.Strings(TextMeasure); },
                [this] { return measureType() == 1 ? std::pair(0.0, 1.0) : std::pair(0.0, input_ranges::SingleMax); },
                [this] { return double(partValue_); }, [this](double v) { partValue_ = static_cast<float>(v); });

    // The signals activated, clicked and textEdited come from the user and not from
    // setCurrentIndex, setChecked or setText, so code can fill these widgets without marking them
    // or writing to work_. currentRowChanged is different: it also fires when code moves the row.
    // load relies on that, and fillParts has to block it.
    connect(dataLista_, &QComboBox::activated, this, [this](int p) { DataLista_Click(p); });
    connect(addFasade, &QPushButton::clicked, this, [this] { AddFasade_Click(); });
    connect(delFasade_, &QPushButton::clicked, this, [this] { DelFasade_Click(); });
    connect(parts_, &QListWidget::currentRowChanged, this, [this](int r) { ConstructMultiLista_Click(r); });
    connect(addPart, &QPushButton::clicked, this, [this] { AddConstructpart_Click(); });
    connect(delPart_, &QPushButton::clicked, this, [this] { DelConstructpart_Click(); });
    connect(okPart, &QPushButton::clicked, this, [this] { SelParOk_Click(); });
    connect(cancelPart, &QPushButton::clicked, this, [this] { SelParCancel_Click(); });
    connect(change, &QPushButton::clicked, this, [this] { Change_Click(); });
    connect(newConsruct_, &QPushButton::clicked, this, [this] { NewConsruct_Click(); });
    connect(constructNr_, &QLineEdit::editingFinished, this, [this] { ConstructNr_Change(); });
    connect(valLista_, &QComboBox::activated, this, [this](int p) { constructionChosen(p); });
    connect(constructPart_, &QLineEdit::textEdited, this, [this] { partValueTyped(); });
    connect(storIt_, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(store_, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ex, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* m = menuType_[static_cast<std::size_t>(i)];
        connect(m, &QRadioButton::clicked, this, [this, i] { MenuType_Click(i); });
        QRadioButton* t = tempType_[static_cast<std::size_t>(i)];
        // Clears the whole group first so that a single button is yellow. The choice is not
        // written to work_ here; current() reads it from the buttons.
        connect(t, &QRadioButton::clicked, this, [this, t] {
            for (QRadioButton* o : tempType_)
                o->setPalette(palette());
            mark(t);
        });
        QRadioButton* f = formType_[static_cast<std::size_t>(i)];
        connect(f, &QRadioButton::clicked, this, [this, f] {
            for (QRadioButton* o : formType_)
                o->setPalette(palette());
            mark(f);
        });
        connect(measure_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { measureChosen(i); });
    }
    for (QLineEdit* box : {namn_, temperatur_, zone_, formFaktor_})
        connect(box, &QLineEdit::textEdited, this, [this, box] { mark(box); });

    // The order matters. The constructions are listed first because showing a part selects its
    // construction in valLista_. fillList comes after the fields and connections, since load fills
    // the boxes through fields_ and shows the first part through the currentRowChanged connection.
    refillConstructions(0);
    index_ = indexToEdit;
    fillList();
    SetFormLanguageTexts(*this, texts);
    // The translation gave the list buttons their bare captions back.
    addFasade->setText(text(TextNew) + QLatin1Char(' ') + text(TextMenu0 + types_));
    delFasade_->setText(text(TextDelete) + QLatin1Char(' ') + text(TextMenu0 + types_));
}

QString FasadeSpec::text(int n) const { return texts_.Strings(n); }

// Runs the hook given for changes to the stored lists, or does nothing when none is set.
// ConstructSpec gets it too, so changes made there are reported the same way.
void FasadeSpec::stamp()
{
    if (stamp_)
        stamp_();
}

// Turns a widget yellow to show that it was touched. Line edits paint their background with Base
// and radio buttons with Window, so both are set; a radio button also needs autoFillBackground
// before the colour shows.
void FasadeSpec::mark(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Puts the dialog's own palette back on the widgets that mark colours. A widget newly passed to
// mark has to be added here, or it stays yellow when another description is loaded. The colour is
// display only: whether there are changes to save is decided by FormIsSameAsMe in selectPosition.
void FasadeSpec::ClearColor()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dataLista_, namn_, constructNr_, constructPart_, parts_,
                                                      temperatur_, zone_, formFaktor_, valLista_})
        w->setPalette(palette());
    for (const auto* group : {&menuType_, &measure_, &tempType_, &formType_})
        for (QRadioButton* r : *group)
            r->setPalette(palette());
}

// Fills the list so that construction c stands at position c - 1; the other methods convert
// between the two by adding or subtracting 1. The position is clamped, so one past the end selects
// the last construction, and an empty list is left without a selection.
void FasadeSpec::refillConstructions(int position)
{
    valLista_->clear();
    for (int c = 1; c <= lists_.ConstructNr(); ++c)
        valLista_->addItem(lists_.Construct(c).Name);
    if (valLista_->count() > 0)
        valLista_->setCurrentIndex(std::clamp(position, 0, valLista_->count() - 1));
}

// Swaps the editing widgets for the notice or back. Going back does not show tempBox_ or formBox_,
// because their visibility depends on the menu type and is set by applyMenuType.
void FasadeSpec::showNoData(bool none)
{
    noData_->setVisible(none);
    for (QWidget* w : std::initializer_list<QWidget*>{menuBox_, partsBox_, storIt_, store_, delFasade_, namn_})
        w->setVisible(!none);
    if (none) {
        tempBox_->hide();
        formBox_->hide();
    }
}

// Rebuilds the combo box and listNr_ in step, so that position p shows description listNr_[p]. If
// descriptions 1 to 4 have menu types 1, 0, 1, 1 and types_ is 1, listNr_ becomes 1, 3, 4 and
// position 1 means number 3. It then loads description index_, or the first one listed, without
// asking about unsaved changes.
void FasadeSpec::fillList()
{
    dataLista_->clear();
    listNr_.clear();
    for (int n = 1; n <= lists_.FasadeDataNr(); ++n)
        if (lists_.FasadeDataAt(n).MenuType == types_) {
            dataLista_->addItem(lists_.FasadeDataAt(n).Name);
            listNr_.push_back(n);
        }
    auto at = std::find(listNr_.begin(), listNr_.end(), index_);
    if (at == listNr_.end())
        at = listNr_.begin();
    if (at == listNr_.end()) {
        // 0 and -1 mean that no description is shown. StorIt_Click refuses an index_ below 1, and
        // selectPosition asks nothing for an oldIndex_ below 1.
        index_ = 0;
        oldIndex_ = -1;
        showNoData(true);
        return;
    }
    showNoData(false);
    dataLista_->setCurrentIndex(static_cast<int>(at - listNr_.begin()));
    load(*at);
}

// Makes description nr the one being edited and overwrites work_, so unsaved changes are lost
// unless the caller has dealt with them. nr must be a valid number in lists_, counted from 1.
void FasadeSpec::load(int nr)
{
    index_ = nr;
    oldIndex_ = nr;
    // SetData with 0 copies the description out into work_; the calls with 1 store work_ in the
    // description.
    lists_.FasadeDataAt(nr).SetData(0, work_);
    namn_->setText(work_.NameT);
    formType_[static_cast<std::size_t>(std::clamp<int>(work_.FormTypeT, 0, 3))]->setChecked(true);
    applyMenuType(std::clamp<int>(work_.MenuTypeT, 0, 3));
    // Comes after applyMenuType, which may have rewritten TempTypeT. With menu type 2 a stored 3
    // ends up as button 2; with menu type 3 it stays button 3. The clamp keeps a stored number
    // outside 0..3 from indexing past the buttons.
    tempType_[static_cast<std::size_t>(std::clamp<int>(work_.TempTypeT, 0, 3))]->setChecked(true);
    fields_.showAll();
    addMode_ = false;
    excersizeL_->hide();
    newConsruct_->hide();
    // Leaves no part selected while the list is rebuilt. Selecting row 0 afterwards is a real
    // change of row, so ConstructMultiLista_Click runs, sets part_ to 1 and fills the part's
    // boxes.
    part_ = 0;
    fillParts();
    if (work_.mvarConstructNrT > 0)
        parts_->setCurrentRow(0);
    ClearColor();
}

// Checks the menu type button and fits the temperature choice to the type, in the buttons as well
// as in work_. Both are needed because current() takes TempTypeT from the buttons, even while
// their box is hidden. type must lie in 0..3.
void FasadeSpec::applyMenuType(int type)
{
    menuType_[static_cast<std::size_t>(type)]->setChecked(true);
    work_.MenuTypeT = static_cast<std::int16_t>(type);
    // The form factor is not offered here, for any type.
    formBox_->hide();
    switch (type) {
    case 0:
    case 1:
        // A roof and a wall face the outdoor air, damped by themselves.
        tempBox_->hide();
        tempType_[0]->setChecked(true);
        work_.TempTypeT = 0;
        break;
    case 2:
        // A slab on the ground lies on a fixed temperature.
        tempBox_->show();
        for (QRadioButton* r : tempType_)
            r->setEnabled(false);
        tempType_[2]->setChecked(true);
        work_.TempTypeT = 2;
        break;
    default:
        tempBox_->show();
        // Needed after a visit to type 2, which disabled the buttons. The temperature choice
        // itself is left as it was.
        for (QRadioButton* r : tempType_)
            r->setEnabled(true);
        break;
    }
}

void FasadeSpec::MenuType_Click(int type)
{
    if (type < 0 || type > 3)
        return;
    applyMenuType(type);
    for (QRadioButton* r : menuType_)
        r->setPalette(palette());
    mark(menuType_[static_cast<std::size_t>(type)]);
}

// Rebuilds the part list, the sum and the count from work_, and selects part_ again if it is still
// within the list. Called after changes to the parts, and after a construction was edited, because
// the lines show construction names.
void FasadeSpec::fillParts()
{
    // Clearing and reselecting would otherwise run ConstructMultiLista_Click. As partValueTyped
    // calls this method while the user types, that would rewrite the value box under the cursor
    // and wipe the yellow marks.
    const QSignalBlocker block(parts_);
    const QLocale locale;
    parts_->clear();
    double sum = 0;
    for (int k = 1; k <= work_.mvarConstructNrT; ++k) {
        // Constructions are numbered from 1, so a reference of 0 or less is replaced by 1 in work_
        // itself, not just in the line shown. A reference above the last construction is kept and
        // gives a line without name and type.
        if (work_.mvarConstructRefT(k) < 1)
            work_.mvarConstructRefT(k) = 1;
        const int ref = work_.mvarConstructRefT(k);
        QString name, type;
        if (ref <= lists_.ConstructNr()) {
            const envelope::ConstructData& c = lists_.Construct(ref);
            name = c.Name;
            if (c.MenuType >= 0 && c.MenuType <= 5)
                type = text(ConstructTypeTexts[c.MenuType]);
        }
        const QString value = EditableNumberText(double(work_.mvarConstructPartT(k)), 'g', 6, locale);
        QString line = name + QStringLiteral(" '") + type;
        switch (std::clamp<int>(work_.mvarConstructMeasureTypeT(k), 0, 3)) {
        case 0: line += text(TextLineRest); break;
        case 1: line += text(TextLineShare) + value + QLatin1Char(')'); break;
        case 2: line += text(TextLineArea) + value + QStringLiteral(" m²)"); break;
        default: line += QStringLiteral("'(") + value + text(TextLineNumber); break;
        }
        parts_->addItem(line);
        sum += work_.mvarConstructPartT(k);
    }
    sumPart_->setText(EditableNumberText(double(sum), 'g', 6, locale));
    constructNr_->setText(QString::number(work_.mvarConstructNrT));
    if (part_ >= 1 && part_ <= parts_->count())
        parts_->setCurrentRow(part_ - 1);
    delPart_->setVisible(part_ >= 1);
}

// Changes the number of parts to the count typed. Going from 3 to 5 adds parts 4 and 5; going from
// 5 to 3 drops the last two.
void FasadeSpec::ConstructNr_Change()
{
    // A count is read as number boxes read theirs (a decimal comma or point). A text that is no finite
    // number, or a count below one part, would cut the description down to its first part: it is
    // refused, the box shows the count held and every part stays. A count above what a description
    // holds is as many parts as it holds, as 300 is.
    const std::optional<double> typed =
        ReadNumberField(constructNr_->text(), 1.0, std::numeric_limits<double>::max());
    if (!typed) {
        const QString shown = constructNr_->text();
        // The held count goes into the box before the message opens. If the message takes the
        // focus and the box reports editingFinished again, it then reads a valid count instead of
        // refusing the same text twice.
        constructNr_->setText(QString::number(work_.mvarConstructNrT));
        prompt_.message(NumberFieldMessage(texts_, NumberFields::withoutAccelerators(texts_.Strings(TextParts)), shown,
                                           1, 255),
                        Buttons::Ok, Icon::Exclamation, texts_.Strings(NumberFieldTitleText));
        return;
    }
    // A count typed with decimals is the nearest whole count, halves to the even one, as a whole-number
    // count takes a number.
    const int count = static_cast<int>(std::min(std::nearbyint(*typed), 255.0));
    // Added parts start with construction 1, measure type 0 and value 0. This also overwrites what
    // a part dropped earlier left behind, so cutting 5 to 3 and going back to 5 does not bring the
    // old parts back.
    for (int k = work_.mvarConstructNrT + 1; k <= count; ++k) {
        work_.mvarConstructRefT(k) = 1;
        work_.mvarConstructMeasureTypeT(k) = 0;
        work_.mvarConstructPartT(k) = 0;
    }
    work_.mvarConstructNrT = static_cast<std::int16_t>(count);
    if (part_ > count)
        part_ = count;
    fillParts();
    mark(constructNr_);
}

int FasadeSpec::measureType() const { return checkedOf(measure_); }

// Gives work_ overlaid with what the widgets show, without changing either. A box whose text
// yields no value leaves the number from work_ in place, so a store needs checkAll or acceptAll
// first. The parts need no reading here, as they are edited in work_ directly.
envelope::FasadeValues FasadeSpec::current() const
{
    envelope::FasadeValues v = work_;
    v.NameT = namn_->text();
    v.MenuTypeT = static_cast<std::int16_t>(checkedOf(menuType_));
    v.TempTypeT = static_cast<std::int16_t>(checkedOf(tempType_));
    v.FormTypeT = static_cast<std::int16_t>(checkedOf(formType_));
    if (const auto t = fields_.value(temperatur_))
        v.Tempt = static_cast<float>(*t);
    if (const auto z = fields_.value(zone_))
        v.TempFromZonet = static_cast<std::int16_t>(std::lround(*z));
    if (const auto f = fields_.value(formFaktor_))
        v.FormFactorT = static_cast<float>(*f);
    return v;
}

// Switches to the description at a combo box position and returns true once it is loaded. Before
// that it compares the one shown with its stored form and asks about saving if they differ. A no
// drops the changes, because load overwrites work_.
bool FasadeSpec::selectPosition(int position)
{
    if (position < 0 || position >= static_cast<int>(listNr_.size())) {
        showNoData(listNr_.empty());
        return false;
    }
    // Changes to the description shown so far are kept only when the user says so.
    if (oldIndex_ >= 1 && oldIndex_ <= lists_.FasadeDataNr() && !lists_.FasadeDataAt(oldIndex_).FormIsSameAsMe(current())
        && prompt_.message(text(TextSaveChanges), Buttons::YesNo, Icon::Question, text(TextSaveChangesTitle)) == Answer::Yes) {
        if (!fields_.acceptAll()) {
            // A refused number: the description stays, so that it can be mended.
            const auto back = std::find(listNr_.begin(), listNr_.end(), oldIndex_);
            // The combo box may already show the new entry, so it is put back to match the
            // description still being edited. Setting it from code does not send activated, so
            // this method is not entered again.
            if (back != listNr_.end())
                dataLista_->setCurrentIndex(static_cast<int>(back - listNr_.begin()));
            return false;
        }
        work_ = current();
        lists_.FasadeDataAt(oldIndex_).SetData(1, work_);
        stamp();
        // The name may have been edited, and the combo box keeps its own copy of it, so the entry
        // is renamed along with the stored description.
        dataLista_->setItemText(static_cast<int>(std::find(listNr_.begin(), listNr_.end(), oldIndex_) - listNr_.begin()),
                                work_.NameT);
    }
    // Needed when the call did not come from the combo box, as after adding or deleting a
    // description.
    dataLista_->setCurrentIndex(position);
    load(listNr_[static_cast<std::size_t>(position)]);
    showNoData(false);
    return true;
}

void FasadeSpec::DataLista_Click(int position) { selectPosition(position); }

// Shows the clicked part in the boxes on the right. Row -1, which the list reports when it has no
// current row, is ignored.
void FasadeSpec::ConstructMultiLista_Click(int row)
{
    if (row < 0 || row >= work_.mvarConstructNrT)
        return;
    part_ = row + 1;
    // While a new part is being entered the boxes belong to that part, so a click just remembers
    // the row. SelParCancel_Click shows this part once the entry has ended.
    if (addMode_)
        return;
    const int m = std::clamp<int>(work_.mvarConstructMeasureTypeT(part_), 0, 3);
    measure_[static_cast<std::size_t>(m)]->setChecked(true);
    constructPart_->setVisible(m != 0);
    partValue_ = work_.mvarConstructPartT(part_);
    // show puts partValue_ into the box. The measure type is set before it because the limits of
    // this field depend on that type.
    fields_.show(constructPart_);
    if (work_.mvarConstructRefT(part_) <= valLista_->count())
        valLista_->setCurrentIndex(work_.mvarConstructRefT(part_) - 1);
    delPart_->show();
    deldata_->show();
    ClearColor();
}

// Follows a click on a measure type. For an existing part the type is stored in work_ at once;
// during the entry of a new part just the display changes, and SelParOk_Click reads the button
// later.
void FasadeSpec::measureChosen(int type)
{
    for (QRadioButton* r : measure_)
        r->setPalette(palette());
    mark(measure_[static_cast<std::size_t>(type)]);
    // The rest of the area needs no value.
    constructPart_->setVisible(type != 0);
    if (addMode_ || part_ < 1 || part_ > work_.mvarConstructNrT)
        return;
    work_.mvarConstructMeasureTypeT(part_) = static_cast<std::int16_t>(type);
    fillParts();
}

// Runs on each change the user types. An unusable text, such as 1.5 for a share, leaves the part
// with its last accepted value.
void FasadeSpec::partValueTyped()
{
    mark(constructPart_);
    if (addMode_ || part_ < 1 || part_ > work_.mvarConstructNrT)
        return;
    // The part follows the box while the typed text is a value the part accepts.
    if (const auto v = fields_.value(constructPart_)) {
        work_.mvarConstructPartT(part_) = static_cast<float>(*v);
        fillParts();
    }
}

void FasadeSpec::constructionChosen(int position)
{
    if (addMode_ || position < 0 || part_ < 1 || part_ > work_.mvarConstructNrT)
        return;
    // Combo box positions count from 0 and construction numbers from 1.
    work_.mvarConstructRefT(part_) = static_cast<std::int16_t>(position + 1);
    mark(valLista_);
    fillParts();
}

// Switches the entry of a new part on or off. addMode_ is what keeps clicks in the part list and
// in the boxes from changing existing parts meanwhile.
void FasadeSpec::showAddControls(bool on)
{
    addMode_ = on;
    excersizeL_->setVisible(on);
    newConsruct_->setVisible(on);
    findChild<QPushButton*>(QStringLiteral("SelParOk"))->setVisible(on);
    findChild<QPushButton*>(QStringLiteral("SelParCancel"))->setVisible(on);
}

void FasadeSpec::AddConstructpart_Click()
{
    // The new part takes the measure type and the value shown, those of the part clicked last.
    showAddControls(true);
    deldata_->show();
}

// Leaves the entry mode and shows the selected part again. addMode_ has to be off first, or
// ConstructMultiLista_Click would return before filling the boxes.
void FasadeSpec::SelParCancel_Click()
{
    showAddControls(false);
    if (part_ >= 1)
        ConstructMultiLista_Click(part_ - 1);
}

// Removes the selected part from work_ after a yes from the user; the stored description keeps it
// until the next store.
void FasadeSpec::DelConstructpart_Click()
{
    if (part_ < 1 || part_ > work_.mvarConstructNrT)
        return;
    const int ref = work_.mvarConstructRefT(part_);
    const QString name = ref >= 1 && ref <= lists_.ConstructNr() ? lists_.Construct(ref).Name : QString();
    if (prompt_.message(text(TextDeleteQuestion) + name + text(TextQuestionEnd), Buttons::YesNo,
                        Icon::Question, text(TextDeleteTitle)) != Answer::Yes)
        return;
    // A description keeps at least one part.
    if (work_.mvarConstructNrT <= 1)
        return;
    // Moves the later parts down by one. Deleting part 2 of 4 copies 3 to 2 and 4 to 3, the count
    // becomes 3, and part_ stays 2, now the former part 3. Deleting part 4 of 4 moves part_ to 3.
    for (int k = part_; k < work_.mvarConstructNrT; ++k) {
        work_.mvarConstructRefT(k) = work_.mvarConstructRefT(k + 1);
        work_.mvarConstructMeasureTypeT(k) = work_.mvarConstructMeasureTypeT(k + 1);
        work_.mvarConstructPartT(k) = work_.mvarConstructPartT(k + 1);
    }
    --work_.mvarConstructNrT;
    part_ = std::min(part_, static_cast<int>(work_.mvarConstructNrT));
    fillParts();
    mark(constructNr_);
}

// Takes the boxes over into a part: a new last one in entry mode, otherwise the selected one.
// Returns false, with the parts unchanged, if the value is refused, no construction is selected or
// 255 parts exist already.
bool FasadeSpec::SelParOk_Click()
{
    if (!fields_.check(constructPart_) || valLista_->currentIndex() < 0)
        return false;
    // A part of measure type 0 takes the rest and is stored with value 0, whatever the hidden box
    // still contains.
    const double value = measureType() == 0 ? 0.0 : fields_.value(constructPart_).value_or(0.0);
    int k = part_;
    if (addMode_) {
        if (work_.mvarConstructNrT >= 255)
            return false;
        k = ++work_.mvarConstructNrT;
    }
    if (k < 1 || k > work_.mvarConstructNrT)
        return false;
    work_.mvarConstructRefT(k) = static_cast<std::int16_t>(valLista_->currentIndex() + 1);
    work_.mvarConstructMeasureTypeT(k) = static_cast<std::int16_t>(measureType());
    work_.mvarConstructPartT(k) = static_cast<float>(value);
    part_ = k;
    // Ends the entry mode and shows part k in the boxes. This clears the yellow marks, so
    // constructNr_ is marked after it.
    SelParCancel_Click();
    fillParts();
    mark(constructNr_);
    return true;
}

// Edits construction index, counted from 1, in a dialog of its own and waits until that is closed.
// prepare_ can adjust the dialog between setting its index and loading it; exec_, when set, runs
// it in place of exec().
void FasadeSpec::openConstruction(int index)
{
    ConstructSpec spec(lists_, prompt_, texts_, [this] { stamp(); }, this);
    spec.IndexToEdit = index;
    if (prepare_)
        prepare_(spec);
    spec.load();
    if (exec_)
        exec_(spec);
    else
        spec.exec();
    // Names may have changed and constructions may have been added.
    refillConstructions(index - 1);
    fillParts();
}

void FasadeSpec::Change_Click()
{
    if (valLista_->currentIndex() >= 0)
        openConstruction(valLista_->currentIndex() + 1);
}

// Adds a construction and opens it as the last one in the list. The list and valLista_ keep it
// however the dialog is closed.
void FasadeSpec::NewConsruct_Click()
{
    lists_.Construct(std::max(1, static_cast<int>(lists_.ConstructNr()))).Add();
    openConstruction(lists_.ConstructNr());
    newConsruct_->hide();
}

// Stores the description shown and returns true when that has happened. The boxes are checked
// first, then the parts, and after that work_ is completed and written. The user can still say no
// to the question about the parts, and the description is then stored as it is.
bool FasadeSpec::StorIt_Click()
{
    if (index_ < 1 || !fields_.checkAll())
        return false;
    // The parts are checked before anything is stored; the user may go back and correct them.
    int rests = 0;
    double shares = 0;
    for (int k = 1; k <= work_.mvarConstructNrT; ++k) {
        if (work_.mvarConstructMeasureTypeT(k) == 0)
            ++rests;
        else if (work_.mvarConstructMeasureTypeT(k) == 1)
            shares += work_.mvarConstructPartT(k);
    }
    // At most one question is asked, the first that applies. Shares of 0.6 and 0.7 add up to 1.3
    // and lead to TextSharesAboveOne; areas and numbers are not counted in this sum.
    const int question = rests > 2 ? TextTooManyRests : shares < 0 ? TextSharesBelowZero : shares > 1 ? TextSharesAboveOne : 0;
    if (question != 0
        && prompt_.message(text(question), Buttons::YesNo, Icon::Question, text(TextCheckTitle)) == Answer::Yes)
        return false;
    if (!fields_.acceptAll())
        return false;
    work_ = current();
    // The number is taken from the entry selected in the combo box, translated through listNr_.
    const int position = dataLista_->currentIndex();
    if (position >= 0 && position < static_cast<int>(listNr_.size()))
        index_ = listNr_[static_cast<std::size_t>(position)];
    if (index_ < 1)
        return false;
    lists_.FasadeDataAt(index_).SetData(1, work_);
    stamp();
    const int keep = index_;
    // Refreshes the names and loads the description again. If its menu type was changed to
    // something other than types_, it no longer belongs in this list, and the first remaining
    // entry or the notice is shown instead.
    fillList();
    if (std::find(listNr_.begin(), listNr_.end(), keep) != listNr_.end())
        index_ = keep;
    return true;
}

// Stores, runs the stored_ hook if there is one and closes the dialog as accepted. A refused store
// leaves the dialog open.
void FasadeSpec::store_Click()
{
    // Only storing and going back hands the description over to the body's surface.
    if (!StorIt_Click())
        return;
    if (stored_)
        stored_();
    accept();
}

// Adds a description of type types_ and switches to it. The list is refilled here and not through
// fillList, which would load an entry and overwrite work_ before selectPosition can ask about
// unsaved changes. If the switch stops at a refused number, the new description is still in the
// list.
void FasadeSpec::AddFasade_Click()
{
    lists_.FasadeDataAt(std::max(1, static_cast<int>(lists_.FasadeDataNr()))).Add(types_);
    const int added = lists_.FasadeDataNr();
    // The list as on opening, the new description last; the one shown before is asked about first.
    const int shown = oldIndex_;
    dataLista_->clear();
    listNr_.clear();
    for (int n = 1; n <= lists_.FasadeDataNr(); ++n)
        if (lists_.FasadeDataAt(n).MenuType == types_) {
            dataLista_->addItem(lists_.FasadeDataAt(n).Name);
            listNr_.push_back(n);
        }
    oldIndex_ = shown;
    const auto at = std::find(listNr_.begin(), listNr_.end(), added);
    if (at != listNr_.end())
        selectPosition(static_cast<int>(at - listNr_.begin()));
}

// Deletes the selected description after a yes from the user. A positive number from usedBy_ names
// a body that refers to it and stops the deletion before any question; without that hook this test
// is left out.
void FasadeSpec::DelFasade_Click()
{
    const int position = dataLista_->currentIndex();
    if (position < 0 || position >= static_cast<int>(listNr_.size()))
        return;
    const int n = listNr_[static_cast<std::size_t>(position)];
    const QString name = lists_.FasadeDataAt(n).Name;
    // A description that a body refers to stays: the body would be left with another one.
    if (usedBy_) {
        if (const int body = usedBy_(n); body > 0) {
            prompt_.message(text(TextDescriptionInUse).arg(name).arg(body), Buttons::Ok, Icon::Exclamation);
            return;
        }
    }
    // The name box may hold an unsaved name. If it differs from the stored one, the question gives
    // both, so that the user can tell which description will go.
    const QString shown = namn_->text();
    const QString question = shown == name
                                 ? text(TextDeleteDescription) + name + text(TextQuestionEnd)
                                 : text(TextDeleteShownDescription) + shown + text(TextDeleteStoredAs) + name
                                       + text(TextQuestionEnd);
    if (prompt_.message(question, Buttons::YesNo, Icon::Question, text(TextDeleteTitle)) != Answer::Yes)
        return;
    lists_.FasadeDataAt(n).Del(n);
    if (renumber_)
        renumber_(n);
    stamp();
    // work_ still holds the deleted description, and its old number may now belong to another one.
    // With oldIndex_ at -1 selectPosition neither compares the two nor offers to save into it.
    oldIndex_ = -1;
    index_ = 0;
    dataLista_->clear();
    listNr_.clear();
    for (int k = 1; k <= lists_.FasadeDataNr(); ++k)
        if (lists_.FasadeDataAt(k).MenuType == types_) {
            dataLista_->addItem(lists_.FasadeDataAt(k).Name);
            listNr_.push_back(k);
        }
    if (listNr_.empty()) {
        showNoData(true);
        return;
    }
    // The entry at the position one below the deleted description's number, or the last one.
    const int listed = static_cast<int>(listNr_.size());
    // With five entries left, deleting number 2 selects position 1, and deleting number 7 selects
    // position 4. n is at least 1, so the position is not negative.
    selectPosition(n < listed ? n - 1 : listed - 1);
}

}  // namespace kr7
