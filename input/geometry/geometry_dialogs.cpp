/*
 * Builds and runs two dialogs of the geometry editor: BuildPart edits one body, and OptionsGraf
 * edits the drawing grid, the plot and some building values. BuildPart holds a working copy of the
 * body, which its controls change as the user types or chooses; Apply_Click checks that copy and
 * then writes it into the body. Filling controls from the copy must not look like an edit, so
 * loads run under loading_ or with signals blocked. OptionsGraf reads its values in Show, which
 * has to run before its boxes mean anything, and writes them back in ok. Both reach project data
 * through callbacks, so they see the current bodies at each call.
 */
#include "input/geometry/geometry_dialogs.h"

#include "model/geometry/plot_fit.h"
#include "project/geometry/kr7_arch_file.h"

#include "input/geometry/fasade_spec.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/geometry/geometry_model.h"
#include "model/envelope/building_values.h"
#include "model/project/input_ranges.h"

#include <QEvent>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include <limits>

namespace kr7 {

namespace {

enum Text {
    TextAccknowTitle = 8213,
    TextFloorArea = 8214,
    TextUserArea = 8215,
    TextVolume = 8216,
    TextFloors = 8217,
    TextFacadeNorth = 8218,  // 8218..8221: north, east, south, west
    TextRoofArea = 8223,
    TextOk = 596,
    TextCancel = 287,
    TextName = 8228,
    TextCentreX = 8229,
    TextCentreY = 8230,
    TextLengthX = 8231,
    TextLengthY = 8232,
    TextAngle = 8233,
    TextHeight = 8234,
    TextBaseLevel = 8235,
    TextHeaviness = 8236,
    TextHeavy = 8237,  // 8237..8239: heavy, medium, light
    TextBuildPartTitle = 8240,
    TextSurfaces = 8245,
    TextChange = 4015,
    TextRoof = 4037,
    TextWall = 4038,
    TextBase = 4039,
    TextOptionsTitle = 8143,
    TextPlotDirection = 8149,
    // The drawing grid and the plot: leading captions, the bold-line count's trailing caption and the
    // frame of the plot's two lengths.
    TextSnapGrid = 3548,
    TextGridDraw = 3549,
    TextGridThick = 3550,
    TextGridThickAfter = 3551,
    TextDrawingArea = 3552,
    TextPlotLength = 3553,
    TextPlotWidth = 3554,
    TextGraphicsTab = 3546,
    TextBuildingTab = 3547,
    TextLeaking = 366,
    TextLeaking2 = 367,
};

// Adds the two buttons to d, which owns them. OK runs the given check first and closes the dialog
// only when it returns true, so refused input leaves the window open. The check is copied into the
// connection because it has to live on after this function returns.
QDialogButtonBox* okCancel(QDialog& d, std::function<bool()> ok)
{
    auto* buttons = new QDialogButtonBox(&d);
    auto* okButton = Named(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), QStringLiteral("OK"), TextOk);
    auto* cancel = Named(buttons->addButton(QString(), QDialogButtonBox::RejectRole), QStringLiteral("Cancel"), TextCancel);
    QObject::connect(okButton, &QPushButton::clicked, &d, [&d, ok] {
        if (ok())
            d.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    return buttons;
}

QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

}  // namespace

namespace {

// Shares its scope with the enum Text above, since unnamed namespaces in one source file are the
// same namespace. Names that would collide therefore carry an ending, as TextCentreXPart beside
// TextCentreX.
enum BuildPartText {
    TextPartTitle = 4070,
    TextPartName = 4013,
    TextRoofRow = 4071,
    TextBelowRow = 4075,
    TextTotalHeight = 4076,
    TextLowestLevel = 4077,
    TextDepthBelow = 4078,
    TextCentreXPart = 4079,
    TextCentreYPart = 4080,
    TextAnglePart = 4081,
    TextLengthXPart = 4082,
    TextLengthYPart = 4083,
    TextDegrees = 4084,
    TextStoreys = 4085,
    TextAsFacade = 4094,
    TextOffPlot = 4122,
    TextOffPlot2 = 4124,
    TextCoordinate = 4125,
    TextGreaterThan = 4127,
    TextLessThan = 4128,
    TextPlotWidthPart = 4129,
    TextPlotLengthPart = 4130,
    TextInnerMass = 368,
    TextSave = 3999,
    TextOkPart = 286,
    TextSaveChanges = 7481,
    TextSaveChangesTitle = 7482,
    TextMultiHeight = 7483,
    TextCircle = 7484,
    TextMoreParts = 7485,
};

// The row heads of the six surfaces and their colours (roof, facades 1 to 4, below).
const int RowTexts[6] = {TextRoofRow, 4072, 4073, 4074, 4086, TextBelowRow};
// Same index as RowTexts and FasadDataRef: 0 is the roof, 1 to 4 are the facades and 5 is the part
// below.
const QColor RowColours[6] = {QColor(0, 0, 128), QColor(255, 0, 0), QColor(0, 0, 255),
                              QColor(128, 128, 128), QColor(0, 128, 0), QColor(128, 0, 0)};
// The background of a control whose value was changed and is not saved yet.
const QColor Yellow(255, 255, 0);

// The description number slot i leads to, following "as facade n" references; 0 for none.
int DescriptionOf(const geometry::CubeData& d, int i)
{
    // The roof and the part below name their description directly.
    if (i == 0 || i == 5)
        return d.FasadDataRef[i] >= 1 ? d.FasadDataRef[i] : 0;
    int r = d.FasadDataRef[i];
    // A reference from 1 to 4 points to another facade's slot. If facade 3 holds 1 and facade 1
    // holds 7, one step gives 7, which is description 3. Four steps are enough for four facades
    // and also end a ring such as 1 to 2 to 1.
    for (int step = 0; step < 4 && r >= 1 && r <= 4; ++step)
        r = d.FasadDataRef[r];
    // What is still 4 or less after the loop is a ring or an empty reference and leads to no
    // description.
    return r > 4 ? r - 4 : 0;
}


}  // namespace

// Opens the dialog on a single body without a project around it. The body is captured by reference
// and must outlive the dialog. Callbacks passed as {} stay empty, and the methods test a callback
// before they call it.
BuildPart::BuildPart(geometry::CubeClass& body, Prompt& prompt, const Texts& texts, envelope::KR7ArchLists* lists,
                     std::function<int(QDialog&)> execDialog, QWidget* parent)
    : BuildPart(BuildPartContext{[&body] { return std::vector<geometry::CubeClass*>{&body}; }, lists, {}, {}, {}, {},
                                 std::move(execDialog), {}, {}, {}},
                1, prompt, texts, parent)
{
}

// Creates the controls once and then loads the chosen body. The number rows keep pointers into
// work_, so work_ may be given new values but has to stay the same object for the life of the
// dialog. valdFigur is 1-based in the list that ctx_.parts returns.
BuildPart::BuildPart(BuildPartContext context, int valdFigur, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), ValdFigur(valdFigur), ctx_(std::move(context)), prompt_(prompt), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("BuildPart"));
    setProperty("Tag", TextPartTitle);
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    myNrL_ = Named(new QLabel(this), QStringLiteral("MyNrL"));
    QFont big = myNrL_->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    myNrL_->setFont(big);
    myNrL_->setProperty("DataText", true);
    partSelection_ = Named(new QComboBox(this), QStringLiteral("PartSelection"));
    partSelection_->setMinimumContentsLength(24);
    partSelection_->setProperty("DataText", true);
    // The activated signal comes from the user's choice alone, so fillPartList can clear and
    // refill this list without loading another body or asking about unsaved changes.
    connect(partSelection_, &QComboBox::activated, this, [this](int i) { PartSelection_Click(i); });
    top->addWidget(myNrL_);
    top->addWidget(partSelection_, 1);
    layout->addLayout(top);

    auto* nameRow = new QFormLayout;
    name_ = Named(new QLineEdit(this), QStringLiteral("Namn"));
    nameRow->addRow(label(this, QStringLiteral("NamnLabel"), TextPartName), name_);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (loading_)
            return;
        work_.Name = t;
        mark(name_);
        changeObs_->show();
    });
    layout->addLayout(nameRow);

    auto* facades = new QGridLayout;
    for (int i = 0; i <= 5; ++i) {
        // The row heads are numbered as the facades: 0 to 3 for facades 1 to 4, then the roof and the
        // row below.
        const int headIndex = i == 0 ? 4 : i == 5 ? 5 : i - 1;
        auto* head = Named(new QLabel(this), QStringLiteral("FasadHeader_%1").arg(headIndex), RowTexts[i]);
        head->setAutoFillBackground(true);
        QPalette pal = head->palette();
        pal.setColor(QPalette::Window, RowColours[i]);
        pal.setColor(QPalette::WindowText, Qt::white);
        head->setPalette(pal);
        head->setMargin(3);
        auto* list = Named(new QComboBox(this), QStringLiteral("SelFasade_%1").arg(i));
        list->setMinimumContentsLength(20);
        list->setProperty("DataText", true);  // the descriptions' names
        selFasade_[std::size_t(i)] = list;
        // This signal also follows a setCurrentIndex made in code. SetFasadDataRefTemp relies on
        // that to record its choice, while SetLists and SetData have to block the signal.
        connect(list, &QComboBox::currentIndexChanged, this, [this, i] { SelFasade_Click(i); });
        auto* change = Named(new QPushButton(this), QStringLiteral("Change_%1").arg(i), TextChange);
        change_[std::size_t(i)] = change;
        connect(change, &QPushButton::clicked, this, [this, i] { Change_Click(i); });
        facades->addWidget(head, i, 0);
        facades->addWidget(list, i, 1);
        facades->addWidget(change, i, 2);
    }
    facades->setColumnStretch(1, 1);
    layout->addLayout(facades);

    // The sizes: each box writes its value into the working copy as it is typed; Save checks them all.
    auto* sizes = new QGridLayout;
    // unit is a text number when above 0, and 0 stands for metres. obs tells whether typing in the
    // box also shows the strip of unsaved changes, and hidden keeps the row out of sight.
    struct Row {
        const char* name;
        int text, unit;
        double min, max;
        float* value;
        bool obs, hidden;
    };
    // A height, a length or a depth is not negative; a place, an angle and a level take any value.
    constexpr double High = input_ranges::SingleMax, Low = input_ranges::AnyFinite.min;
    const Row rows[] = {{"Heights", TextTotalHeight, 0, 0, High, &work_.Height, true, false},
                        {"Xo", TextCentreXPart, 0, Low, High, &work_.Xo, true, false},
                        {"Yo", TextCentreYPart, 0, Low, High, &work_.Yo, true, false},
                        {"XL", TextLengthXPart, 0, 0, High, &work_.XL, true, false},
                        {"YL", TextLengthYPart, 0, 0, High, &work_.YL, true, false},
                        {"Angle", TextAnglePart, TextDegrees, Low, High, &work_.Angle, false, false},
                        {"Baselevel", TextLowestLevel, 0, Low, High, &work_.Baselevel, true, true},
                        {"UndergroundLevel", TextDepthBelow, 0, 0, High, &work_.UndergroundLevel, true, true}};
    int row = 0;
    // Lays out one row and moves the row counter on, so the order of the calls is the order on
    // screen. The storey count passes unit 0 like the lengths but is excluded by its text number,
    // because a count has no metre sign.
    auto place = [&](QLineEdit* box, int text, int unit, bool hidden) {
        auto* name = label(this, box->objectName() + QStringLiteral("Label"), text);
        sizes->addWidget(name, row, 0);
        sizes->addWidget(box, row, 1);
        QLabel* unitLabel = nullptr;
        if (unit > 0)
            unitLabel = label(this, box->objectName() + QStringLiteral("Unit"), unit);
        else if (unit == 0 && text != TextStoreys) {
            unitLabel = Named(new QLabel(QStringLiteral("m"), this), box->objectName() + QStringLiteral("Unit"));
            unitLabel->setProperty("DataText", true);
        }
        if (unitLabel)
            sizes->addWidget(unitLabel, row, 2);
        if (hidden) {
            // Kept in the working copy and given back unchanged: the user cannot change them here.
            for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(box), static_cast<QWidget*>(unitLabel)})
                if (w)
                    w->hide();
            box->setEnabled(false);
        }
        ++row;
    };
    for (const Row& r : rows) {
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(r.name));
        float* v = r.value;
        if (r.hidden) {
            // Never shown, so never checked: the body keeps its value whatever it is.
            hidden_.push_back({box, v});
            place(box, r.text, r.unit, true);
            continue;
        }
        const double min = r.min, max = r.max;
        // The field set reads and writes work_ through these two functions: fields_.show fills the
        // box from the getter, and the limits are the same ones the typing handler below uses.
        fields_.add(box, r.text, min, max, [v] { return double(*v); }, [v](double x) { *v = static_cast<float>(x); },
                    [](double x) { return NumberFieldText(static_cast<float>(x)); });
        const bool obs = r.obs;
        // A text that is no number or lies outside the limits leaves the last good value in work_
        // but still marks the box. Such a text is caught later, when Apply_Click calls acceptAll.
        connect(box, &QLineEdit::textChanged, this, [this, box, v, min, max, obs](const QString& t) {
            if (loading_)
                return;
            if (const auto x = ReadNumberField(t, min, max))
                *v = static_cast<float>(*x);
            mark(box);
            if (obs)
                changeObs_->show();
        });
        boxes_.push_back(box);
        place(box, r.text, r.unit, r.hidden);
        // Recognises the height row by the address it writes to. The box is remembered because the
        // height for several parts is read from it, and the storey count is placed directly below
        // it.
        if (r.value == &work_.Height) {
            heights_ = box;
            auto* floors = Named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("NrFloor"));
            // The count of storeys is a whole number (Integer).
            fields_.add(floors, TextStoreys, 0, 32767, [this] { return double(work_.NrFloor); },
                        [this](double x) { work_.NrFloor = static_cast<std::int16_t>(std::nearbyint(x)); });
            connect(floors, &QLineEdit::textChanged, this, [this, floors](const QString& t) {
                if (loading_)
                    return;
                // The limits are checked before the cast, so the rounded number fits the 16-bit
                // field. nearbyint takes halves to the even number in the default rounding mode:
                // 2.5 becomes 2 and 3.5 becomes 4.
                if (const auto x = ReadNumberField(t, 0, 32767))
                    work_.NrFloor = static_cast<std::int16_t>(std::nearbyint(*x));
                mark(floors);
                changeObs_->show();
            });
            boxes_.push_back(floors);
            place(floors, TextStoreys, 0, false);
        }
    }
    auto* mass = Named(new QGroupBox(this), QStringLiteral("Frame3D3"), TextInnerMass);
    auto* massLayout = new QHBoxLayout(mass);
    // Heavy, medium and light: the classes 0, 1 and 2 of the body's heaviness.
    const int massTexts[3] = {371, 370, 369};
    for (int i = 0; i < 3; ++i) {
        tyngd_[std::size_t(i)] = Named(new QRadioButton(mass), QStringLiteral("Tyngd_%1").arg(i), massTexts[i]);
        massLayout->addWidget(tyngd_[std::size_t(i)]);
        // Choosing one option also unchecks another, which sends toggled with false. Without the
        // test on the flag, the class being left could overwrite the new one.
        connect(tyngd_[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                work_.heavyness = static_cast<std::int16_t>(i);
        });
    }
    auto* fleffekt = Named(new QLineEdit(mass), QStringLiteral("fleffekt"));
    hidden_.push_back({fleffekt, &work_.HeavynessValue});
    massLayout->addWidget(fleffekt);
    // The heaviness is not offered in this window. Its controls still exist and are filled by
    // SetData, so the values travel through the working copy.
    mass->hide();
    sizes->addWidget(mass, row++, 0, 1, 3);
    sizes->setColumnStretch(1, 1);
    layout->addLayout(sizes);

    auto* multi = Named(new QPushButton(this), QStringLiteral("MultiHeight"), TextMoreParts);
    connect(multi, &QPushButton::clicked, this, [this] { MultiHeight_Click(); });
    layout->addWidget(multi, 0, Qt::AlignLeft);
    multiHeightMenu_ = Named(new QFrame(this), QStringLiteral("MultiHeightMenu"));
    static_cast<QFrame*>(multiHeightMenu_)->setFrameShape(QFrame::Box);
    auto* menuLayout = new QVBoxLayout(multiHeightMenu_);
    multiHeightText_ = Named(new QLabel(multiHeightMenu_), QStringLiteral("MultiHeightText"));
    multiHeightText_->setProperty("DataText", true);
    multiHeightList_ = Named(new QListWidget(multiHeightMenu_), QStringLiteral("MultiHeightList"));
    multiHeightList_->setProperty("DataText", true);
    // Each click adds a body to the selection or takes it out, so several can be picked without a
    // modifier key.
    multiHeightList_->setSelectionMode(QAbstractItemView::MultiSelection);
    multiHeightList_->setMaximumHeight(120);
    // The lambda uses multiHeightDo_, which is created a line later. That works because the member
    // is read when the selection changes, not when the connection is made.
    connect(multiHeightList_, &QListWidget::itemSelectionChanged, this,
            [this] { multiHeightDo_->setEnabled(!multiHeightList_->selectedItems().isEmpty()); });
    multiHeightDo_ = Named(new QPushButton(multiHeightMenu_), QStringLiteral("MultiHeightDo"), TextChange);
    auto* multiCancel = Named(new QPushButton(multiHeightMenu_), QStringLiteral("MultiHeightCancel"), TextCancel);
    connect(multiHeightDo_, &QPushButton::clicked, this, [this] { MultiHeightDo_Click(); });
    connect(multiCancel, &QPushButton::clicked, multiHeightMenu_, &QWidget::hide);
    auto* menuButtons = new QHBoxLayout;
    menuButtons->addWidget(multiHeightDo_);
    menuButtons->addWidget(multiCancel);
    menuLayout->addWidget(multiHeightText_);
    menuLayout->addWidget(multiHeightList_);
    menuLayout->addLayout(menuButtons);
    multiHeightMenu_->hide();
    layout->addWidget(multiHeightMenu_);

    // The orange strip over Save and OK tells of changes not saved yet.
    changeObs_ = Named(new QFrame(this), QStringLiteral("ChangeOBS"));
    changeObs_->setFixedHeight(6);
    changeObs_->setAutoFillBackground(true);
    QPalette obs = changeObs_->palette();
    obs.setColor(QPalette::Window, QColor(255, 192, 128));
    changeObs_->setPalette(obs);
    changeObs_->hide();
    layout->addWidget(changeObs_);
    auto* buttons = new QHBoxLayout;
    auto* apply = Named(new QPushButton(this), QStringLiteral("Apply"), TextSave);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), TextOkPart);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    connect(apply, &QPushButton::clicked, this, [this] { Apply_Click(); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Started at the end of a successful save. It fires once, 100 ms later, and brings this window
    // to the front after the saved callback has returned.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] {
        raise();
        activateWindow();
    });

    // Has to come after the last control is made, since it fills the lists, the boxes and the
    // strip through their member pointers.
    Form_Load();
    SetFormLanguageTexts(*this, texts);
}

QString BuildPart::text(int n) const { return texts_.Strings(n); }

void BuildPart::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Each activation speaks the language chosen now, also one chosen while the window stood open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetFormLanguageTexts(*this, texts_);
}

// Looks the body up anew at each call, so a body added or removed in the meantime is taken into
// account. Returns null when ValdFigur is outside 1 to the number of bodies, and callers have to
// test for it.
geometry::CubeClass* BuildPart::part() const
{
    const std::vector<geometry::CubeClass*> all = ctx_.parts ? ctx_.parts() : std::vector<geometry::CubeClass*>{};
    return ValdFigur >= 1 && ValdFigur <= int(all.size()) ? all[std::size_t(ValdFigur - 1)] : nullptr;
}

// Fills work_ from the body; the first argument of SetData gives the direction, 0 from the body
// and 1 into it. Without a body work_ keeps what it held.
void BuildPart::SetDataFromBase()
{
    if (geometry::CubeClass* p = part())
        p->SetData(0, work_);
}

void BuildPart::SetDataToBase()
{
    if (geometry::CubeClass* p = part())
        p->SetData(1, work_);
}

// Compares the working copy with the body itself and not with the strip, so a value typed and then
// typed back counts as no change. Without a body the answer is false.
bool BuildPart::NoChanges() const
{
    const geometry::CubeClass* p = part();
    return p && p->SameAsMe(work_);
}

// Changes the working copy alone. The list for that surface keeps showing its old entry until
// SetData runs, and an index outside the six surfaces is ignored.
void BuildPart::SetDataRefTemp(int index, int value)
{
    if (index >= 0 && index <= 5)
        work_.FasadDataRef[index] = static_cast<std::int16_t>(value);
}

// To be called when bodies were added, removed or reordered. The shown body is found again by its
// address, which is compared and not followed, since the body may be gone. If body 3 is shown and
// body 1 is removed, ValdFigur becomes 2. The working copy is not reloaded, so unsaved input
// survives the renumbering.
void BuildPart::PartsChanged()
{
    const std::vector<geometry::CubeClass*> all = ctx_.parts ? ctx_.parts() : std::vector<geometry::CubeClass*>{};
    const auto at = std::find(all.begin(), all.end(), shown_);
    // The body being edited no longer exists, so there is nothing to save into and the window
    // closes as on Cancel.
    if (at == all.end()) {
        reject();
        return;
    }
    ValdFigur = int(at - all.begin()) + 1;
    fillPartList();
}

void BuildPart::fillPartList()
{
    partSelection_->clear();
    const std::vector<geometry::CubeClass*> all = ctx_.parts ? ctx_.parts() : std::vector<geometry::CubeClass*>{};
    for (std::size_t i = 0; i < all.size(); ++i)
        partSelection_->addItem(QString::number(i + 1) + QLatin1Char(' ') + all[i]->Name);
    // No entry stays chosen: the list serves to pick another body, and the large number beside it
    // tells which one is shown.
    partSelection_->setCurrentIndex(-1);
    myNrL_->setText(QString::number(ValdFigur));
}

void BuildPart::Form_Load()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    fillPartList();
    // Remembered by address because the position in the list can change while the window is open;
    // PartsChanged searches for it.
    shown_ = part();
    loading_ = true;
    // The lists need their entries before SetDataToForm can choose among them. loading_ covers
    // both steps, so that none of the signals they cause marks a control or shows the strip.
    SetLists();
    SetDataToForm(ValdFigur);
    loading_ = false;
    Status = 1;
    changeObs_->hide();
}

// Refills the six surface lists and leaves nothing chosen, so SetData has to follow. Facade lists
// start with four facade entries, which puts description d at index d + 3; the roof and the part
// below have it at index d - 1. Descriptions of each menu type are listed for every surface.
void BuildPart::SetLists()
{
    // Filling a list is no choice of the user's.
    for (int i = 0; i <= 5; ++i) {
        QComboBox* list = selFasade_[std::size_t(i)];
        const QSignalBlocker block(list);
        list->clear();
        if (i >= 1 && i <= 4)
            for (int f = 1; f <= 4; ++f)
                list->addItem(text(TextAsFacade) + QLatin1Char(' ') + QString::number(f));
        if (ctx_.lists)
            for (int d = 1; d <= ctx_.lists->FasadeDataNr(); ++d)
                list->addItem(ctx_.lists->FasadeDataAt(d).Name);
        list->setCurrentIndex(-1);
    }
}

// Renames the facade entries in place, because a refill would lose the current choices.
// Descriptions keep their names, as those are the user's own. The height line is rebuilt only
// while its panel is open, since MultiHeight_Click composes it at each opening.
void BuildPart::followLanguage()
{
    for (int i = 1; i <= 4; ++i)
        for (int f = 1; f <= 4 && f <= selFasade_[std::size_t(i)]->count(); ++f)
            selFasade_[std::size_t(i)]->setItemText(f - 1, text(TextAsFacade) + QLatin1Char(' ') + QString::number(f));
    if (multiHeightMenu_->isVisible())
        multiHeightText_->setText(text(TextMultiHeight) + heights_->text() + QLatin1Char('m'));
}

// Shows the working copy in the controls without changing it. It can run again at any time, as
// after a description was stored, and leaves both the marks and the strip alone.
void BuildPart::SetData()
{
    {
        const QSignalBlocker block(name_);
        name_->setText(work_.Name);
    }
    // Showing the working copy chooses nothing: the lists' signals stay quiet.
    for (int i = 0; i <= 5; ++i) {
        QComboBox* list = selFasade_[std::size_t(i)];
        const QSignalBlocker block(list);
        // The roof and the part below list descriptions only and show the one they name.
        const int entry = i == 0 || i == 5 ? DescriptionOf(work_, i) - 1 : work_.FasadDataRef[i] - 1;
        // A facade reference of 7 gives entry 6, the third description. A reference of 0 gives -1,
        // an empty choice. An entry beyond the end of the list is not set, so the list stays as
        // SetLists left it.
        if (entry < list->count())
            list->setCurrentIndex(std::max(entry, -1));
        // Entries 0 to 3 say that the surface is as another facade, so there is no description of
        // its own to open.
        if (i >= 1 && i <= 4)
            change_[std::size_t(i)]->setVisible(list->currentIndex() > 3);
    }
    // Blocked because textChanged would otherwise read the shown text back into work_ and mark the
    // box as edited.
    for (QLineEdit* box : boxes_) {
        const QSignalBlocker block(box);
        fields_.show(box);
    }
    for (const auto& [box, value] : hidden_)
        box->setText(NumberFieldText(*value));
    // A heaviness outside the three classes stays as it is: no option is set.
    if (work_.heavyness >= 0 && work_.heavyness <= 2) {
        const QSignalBlocker block(tyngd_[std::size_t(work_.heavyness)]);
        tyngd_[std::size_t(work_.heavyness)]->setChecked(true);
    }
}

// The argument is not used: the body is found through ValdFigur, which has to be set before the
// call.
void BuildPart::SetDataToForm(int)
{
    SetDataFromBase();
    SetData();
    clearMarks();
}

void BuildPart::mark(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Yellow);
    w->setPalette(pal);
}

void BuildPart::clearMarks()
{
    QList<QWidget*> all{name_};
    for (QLineEdit* box : boxes_)
        all.push_back(box);
    for (int i = 1; i <= 4; ++i)
        all.push_back(selFasade_[std::size_t(i)]);
    for (QWidget* w : all) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 255));
        w->setPalette(pal);
    }
}

// Takes the user's choice into the working copy. It also runs when SetFasadDataRefTemp chooses in
// code, which is how a description from the other window reaches work_.
void BuildPart::SelFasade_Click(int index)
{
    if (loading_)
        return;
    QComboBox* list = selFasade_[std::size_t(index)];
    if (list->currentIndex() < 0)
        return;
    // Facades: entries 0..3 are facades 1..4, then the descriptions (reference = description + 4);
    // the roof and the part below list the descriptions alone and refer to them by their number.
    const int first = 1;
    // One formula serves both kinds of list. Facade entry 6 gives reference 7, which is
    // description 3 after the four facades; roof entry 2 gives reference 3, which is description 3
    // directly.
    work_.FasadDataRef[index] = static_cast<std::int16_t>(list->currentIndex() + first);
    mark(list);
    if (index >= 1 && index <= 4)
        change_[std::size_t(index)]->setVisible(list->currentIndex() > 3);
    changeObs_->show();
}

// Opens the description window for one surface, with menu type 0 for the roof, 1 for a facade and
// 2 for the part below. Without a description section or with an index outside 0 to 5 nothing
// happens.
void BuildPart::Change_Click(int index)
{
    if (!ctx_.lists || index < 0 || index > 5)
        return;
    changeObs_->show();
    const int selected = selFasade_[std::size_t(index)]->currentIndex();
    int types = 1, indexToEdit = 0;
    // FasadeSpec counts descriptions from 1, and 0 names none. An empty roof choice of -1
    // therefore becomes 0, and facade entry 6 becomes description 3.
    if (index == 0)
        types = 0, indexToEdit = selected + 1;
    else if (index == 5)
        types = 2, indexToEdit = selected + 1;
    else
        indexToEdit = selected < 4 ? 0 : selected - 3;
    // Lives on the stack until the modal call returns. The callbacks set below capture this and
    // spec by reference, so the window must not be kept open beyond this method.
    FasadeSpec spec(*ctx_.lists, types, indexToEdit, prompt_, texts_, this);
    spec.setStampChange(ctx_.stampChange);
    spec.setExecDialog(ctx_.execDialog);
    spec.setPrepareConstruction(ctx_.prepareConstruction);
    // The body shown refers through its working copy; the others through the drawing.
    spec.setReferences(
        [this](int nr) {
            // The working copy is searched first because a choice not saved yet is unknown to the
            // drawing. Without this a description just chosen here could be deleted.
            for (int i = 0; i <= 5; ++i)
                if (geometry::NamedDescription(i, work_.FasadDataRef[i]) == nr)
                    return ValdFigur;
            return ctx_.descriptionUsedBy ? ctx_.descriptionUsedBy(nr) : 0;
        },
        [this](int nr) {
            // Deleting a description moves the later ones down by one, so references must follow
            // in the working copy as well as in the drawing. With description 2 deleted, facade
            // reference 7 becomes 6 and roof reference 3 becomes 2.
            for (int i = 0; i <= 5; ++i)
                work_.FasadDataRef[i] = geometry::ReferenceAfterDeletion(i, work_.FasadDataRef[i], nr);
            if (ctx_.descriptionDeleted)
                ctx_.descriptionDeleted(nr);
        });
    // The order matters: SetLists brings in new names and added descriptions but drops the
    // choices, SetData restores them from work_, and only then can the stored description be
    // chosen for the surface.
    spec.setStored([this, index, &spec] {
        SetLists();
        SetData();
        SetFasadDataRefTemp(index, spec.IndexToEdit());
    });
    if (ctx_.execDialog)
        ctx_.execDialog(spec);
    else
        spec.exec();
}

// Chooses a description for one surface by setting its list with signals on, so SelFasade_Click
// stores the reference and marks the list. Description 5 is entry 4 for the roof and entry 8 for a
// facade. A number of 0 or less changes nothing, and neither does a description already chosen.
void BuildPart::SetFasadDataRefTemp(int myFasadNr, int myIndexToEdit)
{
    if (myIndexToEdit <= 0)
        return;
    if (myFasadNr == 0 || myFasadNr == 5)
        selFasade_[std::size_t(myFasadNr)]->setCurrentIndex(myIndexToEdit - 1);
    else if (myFasadNr >= 1 && myFasadNr <= 4)
        selFasade_[std::size_t(myFasadNr)]->setCurrentIndex(myIndexToEdit + 3);
    // Takes the mark off surfaces whose reference equals the one saved in the body, including a
    // surface that was changed and then set back.
    if (const geometry::CubeClass* p = part())
        for (int i = 0; i <= 5; ++i)
            if (p->FasadDataRef(i) == work_.FasadDataRef[i]) {
                QPalette pal = selFasade_[std::size_t(i)]->palette();
                pal.setColor(QPalette::Base, QColor(255, 255, 255));
                selFasade_[std::size_t(i)]->setPalette(pal);
            }
}

// Checks the boxes, then the facade references, then the place on the plot, and writes to the body
// only when all three pass. A refusal returns false with the body as it was and the input still in
// the window, which ok and PartSelection_Click depend on.
bool BuildPart::Apply_Click()
{
    if (ctx_.stampChange)
        ctx_.stampChange();
    if (!fields_.acceptAll())
        return false;
    // The result is the number of a facade whose references run in a ring, or 0 when there is
    // none. Such a facade would never reach a description, so the body is not saved.
    if (const int facade = geometry::FacadeCircleFault(work_)) {
        prompt_.message(text(TextCircle) + QString::number(facade) + QStringLiteral(". ") + text(TextChange)
                            + QLatin1Char('!'),
                        Buttons::Ok);
        return false;
    }
    // A side shorter than 0.2 is raised to 0.2, so 0.05 is saved as 0.2. This comes before the
    // plot check, which then judges the size that will be stored.
    work_.XL = std::max(work_.XL, 0.2f);
    work_.YL = std::max(work_.YL, 0.2f);
    if (ctx_.lotWidth && ctx_.lotLength) {
        const float width = ctx_.lotWidth(), length = ctx_.lotLength();
        // The opening shared by the three plot messages. Entries given as double are text numbers
        // to look up, while strings go into the message as they stand.
        const std::vector<LanguageTextPart> head{double(TextOffPlot), QStringLiteral(" "), double(TextOffPlot2),
                                                 QStringLiteral(", "), double(TextCoordinate), QStringLiteral(" ")};
        // Completes the message with the side that was passed and its length, so that a plot width
        // of 20 ends the text with (20m).
        auto beyond = [&](int what, float size) {
            std::vector<LanguageTextPart> parts = head;
            for (const LanguageTextPart& p : std::vector<LanguageTextPart>{
                     double(TextLessThan), QStringLiteral(" "), double(what),
                     QStringLiteral(" (") + NumberFieldText(size) + QStringLiteral("m)")})
                parts.push_back(p);
            return ComposeLanguageText(texts_, parts);
        };
        QString message;
        // One fault is reported at a time. When a body breaks several limits, the next one shows
        // at the next attempt to save.
        switch (geometry::CheckOnPlot(work_, width, length)) {
        case geometry::PlotFault::None:
            break;
        case geometry::PlotFault::BelowZero: {
            std::vector<LanguageTextPart> parts = head;
            parts.push_back(double(TextGreaterThan));
            parts.push_back(QStringLiteral(" 0"));
            message = ComposeLanguageText(texts_, parts);
            break;
        }
        case geometry::PlotFault::BeyondWidth:
            message = beyond(TextPlotWidthPart, width);
            break;
        case geometry::PlotFault::BeyondLength:
            message = beyond(TextPlotLengthPart, length);
            break;
        }
        if (!message.isEmpty()) {
            prompt_.message(message, Buttons::Ok);
            return false;
        }
    }
    // The first point at which the body itself changes. The marks and the strip go only now,
    // because until here the input was still unsaved.
    SetDataToBase();
    clearMarks();
    changeObs_->hide();
    if (ctx_.saved)
        ctx_.saved();
    timer_->start();
    return true;
}

// Saves and closes. A refused save keeps the window open with the input in it.
bool BuildPart::ok()
{
    if (!Apply_Click())
        return false;
    accept();
    return true;
}

// Moves to another body, asking first when the strip shows unsaved changes. With No the edits are
// dropped, because Form_Load overwrites the working copy with the newly chosen body.
void BuildPart::PartSelection_Click(int index)
{
    if (!changeObs_->isHidden()) {
        const Answer a = prompt_.message(text(TextSaveChanges), Buttons::YesNoCancel, Icon::Question,
                                         text(TextSaveChangesTitle));
        if (a == Answer::Cancel)
            return;
        // A save that was refused keeps the changes here, where the message says what to mend.
        if (a == Answer::Yes && !Apply_Click())
            return;
    }
    ValdFigur = index + 1;
    Form_Load();
}

// Opens the panel that gives several bodies the height now typed. The rows are added in the order
// of ctx_.parts, and MultiHeightDo_Click depends on it, since it finds a body by its row.
void BuildPart::MultiHeight_Click()
{
    multiHeightText_->setText(text(TextMultiHeight) + heights_->text() + QLatin1Char('m'));
    multiHeightList_->clear();
    for (const geometry::CubeClass* p : ctx_.parts ? ctx_.parts() : std::vector<geometry::CubeClass*>{})
        multiHeightList_->addItem(p->Name);
    multiHeightMenu_->show();
    // The new list has no selection yet; the button is enabled again once a body is picked.
    multiHeightDo_->setEnabled(false);
}

void BuildPart::MultiHeightDo_Click()
{
    // A height that is no number changes no part.
    if (!fields_.check(heights_))
        return;
    const float height = static_cast<float>(fields_.value(heights_).value_or(0.0));
    const std::vector<geometry::CubeClass*> all = ctx_.parts ? ctx_.parts() : std::vector<geometry::CubeClass*>{};
    bool changed = false;
    // The loop stops at the shorter of the two lists, as bodies may have been removed while the
    // panel was open. A body that already has this height is passed over, so choosing only such
    // bodies does not mark the project as changed.
    for (int i = 0; i < multiHeightList_->count() && i < int(all.size()); ++i)
        if (multiHeightList_->item(i)->isSelected() && all[std::size_t(i)]->Height != height) {
            all[std::size_t(i)]->Height = height;
            changed = true;
        }
    multiHeightMenu_->hide();
    // The parts changed in the project itself: it must ask before closing unsaved, and the drawing shows
    // the new heights. The working copy of the part shown is the user's, not touched here.
    if (changed) {
        if (ctx_.stampChange)
            ctx_.stampChange();
        if (ctx_.saved)
            ctx_.saved();
    }
}

// ------------------------------------------------------------------ the editor's options

OptionsGraf::OptionsGraf(std::function<geometry::KR7ArchFile&()> arch,
                         std::function<std::vector<geometry::CubeClass*>()> bodies, Prompt& prompt, const Texts& texts,
                         std::function<void()> closed, QWidget* parent,
                         std::function<envelope::BuildingValues*()> building, std::function<void()> changed)
    : QDialog(parent), arch_(std::move(arch)), bodies_(std::move(bodies)), closed_(std::move(closed)),
      building_(std::move(building)), changed_(std::move(changed)), fields_(prompt, texts, this), texts_(texts)
{
    // The boxes are bound to members of this window and get their numbers in Show. The drawing is
    // reached through a function, so one window can serve whichever drawing is current when it is
    // shown or confirmed.
    setObjectName(QStringLiteral("OptionsGraf"));
    setProperty("Tag", TextOptionsTitle);
    setModal(false);
    tabs_ = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    auto* graphics = Named(new QWidget(tabs_), QStringLiteral("Tab_0"));
    auto* graphicsLayout = new QVBoxLayout(graphics);
    auto* form = new QFormLayout;
    graphicsLayout->addLayout(form);
    // The plot's two lengths stand in a frame of their own.
    auto* area = Named(new QGroupBox(graphics), QStringLiteral("Frame_Ritarea"), TextDrawingArea);
    auto* areaForm = new QFormLayout(area);
    graphicsLayout->addWidget(area);
    auto* directionForm = new QFormLayout;
    graphicsLayout->addLayout(directionForm);
    graphicsLayout->addStretch();
    struct Row {
        const char* name;
        int text;
        int after;  // the trailing caption: 0 "m", else its text number, -1 none
        QFormLayout* in;
        double min, max;
        float* value;
    };
    // The plot must have a size; a drawn-grid spacing of 0 draws no grid, and neither does one that
    // rounds to no whole metre.
    // The grids are not negative; the direction is any angle. A side of the plot is above 0: OK moves
    // every body onto the plot, which a plot without a side has no room for.
    constexpr double High = input_ranges::SingleMax, Side = input_ranges::SmallestPositive;
    // Rows appear in this order within their form, and each form has its place in the tab, so the
    // two plot lengths stand together in the frame whatever comes between the rows.
    const Row rows[] = {{"Grid", TextSnapGrid, 0, form, 0, High, &grid_},
                        {"GridDraw", TextGridDraw, 0, form, 0, High, &gridDraw_},
                        {"Lot_Length", TextPlotLength, 0, areaForm, Side, High, &length_},
                        {"Lot_Width", TextPlotWidth, 0, areaForm, Side, High, &width_},
                        {"Lot_Direction", TextPlotDirection, -1, directionForm, input_ranges::AnyFinite.min, High,
                         &direction_}};
    // Adds a caption and a box to the given form and returns the box for binding. A form row takes
    // a single field, so a box with something after it is wrapped, together with that label, in a
    // widget of its own.
    auto addRow = [&](QFormLayout* in, const char* name, int text, int after) {
        QWidget* parent = in == areaForm ? static_cast<QWidget*>(area) : graphics;
        auto* box = Named(new QLineEdit(parent), QString::fromLatin1(name));
        if (after < 0) {
            in->addRow(label(parent, QStringLiteral("Label_") + QString::fromLatin1(name), text), box);
            return box;
        }
        auto* field = new QWidget(parent);
        auto* line = new QHBoxLayout(field);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(box, 1);
        QLabel* unit = after == 0 ? Named(new QLabel(QStringLiteral("m"), field), QStringLiteral("Unit_") + QString::fromLatin1(name))
                                  : label(field, QStringLiteral("After_") + QString::fromLatin1(name), after);
        if (after == 0)
            unit->setProperty("DataText", true);  // a unit sign, the same in every language
        line->addWidget(unit);
        in->addRow(label(parent, QStringLiteral("Label_") + QString::fromLatin1(name), text), field);
        return box;
    };
    for (const Row& r : rows) {
        float* v = r.value;
        fields_.add(addRow(r.in, r.name, r.text, r.after), r.text, r.min, r.max, [v] { return double(*v); },
                    [v](double x) { *v = static_cast<float>(x); });
        // The count of bold lines belongs under the grid spacing, so its row is added as soon as
        // that one is placed. It is registered apart from the table because it is a 16-bit whole
        // number, not a float.
        if (r.value == &gridDraw_) {
            // Every n-th guide line is drawn bold: a negative count draws no bold lines. It is a whole
            // number (Integer).
            fields_.add(addRow(form, "GridDrawThick", TextGridThick, TextGridThickAfter), TextGridThick, -32768, 32767,
                        [this] { return double(thick_); },
                        [this](double x) { thick_ = static_cast<std::int16_t>(std::lrint(x)); });
        }
    }
    tabs_->addTab(graphics, texts.Strings(TextGraphicsTab));

    // The building's data: the inner-mass class and the air leakage.
    auto* data = Named(new QWidget(tabs_), QStringLiteral("Tab_1"));
    auto* dataLayout = new QVBoxLayout(data);
    auto* mass = Named(new QGroupBox(data), QStringLiteral("Frame_InreMassa"), TextInnerMass);
    auto* massLayout = new QHBoxLayout(mass);
    // The heaviness classes' own names: heavy, medium, light.
    const int classTexts[3] = {371, 370, 369};
    for (int i = 0; i < 3; ++i) {
        tyngd_[std::size_t(i)] = Named(new QRadioButton(mass), QStringLiteral("Tyngd_%1").arg(i), classTexts[i]);
        massLayout->addWidget(tyngd_[std::size_t(i)]);
        // clicked comes from the user and not from setChecked, so Show can preset a class without
        // counting as a choice. Clicking the class already set does count, and ok then replaces
        // the stored value by the value of the class.
        connect(tyngd_[std::size_t(i)], &QRadioButton::clicked, this, [this] { massChosen_ = true; });
    }
    dataLayout->addWidget(mass);
    auto* leakForm = new QFormLayout;
    auto addLeak = [&](const char* name, int text, float* v) {
        auto* box = Named(new QLineEdit(data), QString::fromLatin1(name));
        auto* caption = label(data, QStringLiteral("Label_") + QString::fromLatin1(name), text);
        caption->setWordWrap(true);
        leakForm->addRow(caption, box);
        // A leakage cannot be negative; how large it may be is the user's to say.
        fields_.add(box, text, 0, std::numeric_limits<float>::max(), [v] { return double(*v); },
                    [v](double x) { *v = static_cast<float>(x); });
    };
    addLeak("leaking", TextLeaking, &leaking_);
    addLeak("leakfakt", TextLeaking2, &leaking2_);
    dataLayout->addLayout(leakForm);
    dataLayout->addStretch();
    tabs_->addTab(data, texts.Strings(TextBuildingTab));
    // The tab can be used only if the window was given access to a building. That function may
    // still return null, which Show and ok test for.
    data->setEnabled(bool(building_));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(okCancel(*this, [this] { return ok(); }));
    SetFormLanguageTexts(*this, texts);
}

// The limits are (2000000 + 500000) / 2 = 1250000 and (500000 + 100000) / 2 = 300000. A value
// exactly on a limit belongs to the middle class, and a value of 900000 does too.
int OptionsGraf::massClassOf(float v)
{
    // The limits lie midway between the class values.
    if (v > 1250000.0f)
        return 0;
    if (v >= 300000.0f)
        return 1;
    return 2;
}

// The value stored for a class, the counterpart of massClassOf. Numbers outside 0 to 2 take the
// nearest class instead of reading past the table.
float OptionsGraf::massValueOf(int massClass)
{
    static constexpr float values[3] = {2000000.0f, 500000.0f, 100000.0f};
    return values[std::clamp(massClass, 0, 2)];
}

float OptionsGraf::leakageGrowth(float leaking, float leaking2)
{
    // A first leakage this close to zero would make the quotient enormous or divide by zero, so
    // the growth is taken as 0.
    if (std::abs(leaking) <= 0.01f)
        return 0.0f;
    return static_cast<float>((double(leaking2) / double(leaking) - 1.0) / std::sqrt(20.0) * 100.0);
}

void OptionsGraf::activated()
{
    // The language may have changed since the window was last in front.
    SetFormLanguageTexts(*this, texts_);
    // The tab captions were set as plain strings when the window was built, so they are set again
    // here for the language now chosen.
    tabs_->setTabText(0, texts_.Strings(TextGraphicsTab));
    tabs_->setTabText(1, texts_.Strings(TextBuildingTab));
    // After a refused OK the tab stays where it is, so the box the user has to correct is not
    // switched away. The flag is used up by this one activation; later ones go to the building tab
    // again.
    if (!std::exchange(refused_, false))
        tabs_->setCurrentIndex(1);
}

bool OptionsGraf::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        activated();
    return QDialog::event(e);
}

// Loads the current values and brings the window up, also when it is already open, in which case
// unsaved input is replaced. The members have to be filled before showAll, which reads them into
// the boxes.
void OptionsGraf::Show()
{
    refused_ = false;
    activated();
    const geometry::KR7ArchFile& a = arch_();
    length_ = a.Lot_Length, width_ = a.Lot_Width, grid_ = a.Lot_Grid, gridDraw_ = a.Lot_GridDraw;
    thick_ = a.Lot_GridDrawThick, direction_ = a.Lot_Direction;
    if (const envelope::BuildingValues* b = building_ ? building_() : nullptr) {
        // The class is kept so that ok can tell whether the user moved to another one. The stored
        // value may lie between the class values, and the option then shows just the class nearest
        // to it.
        openedClass_ = massClassOf(b->Lv_MaxStoreEffekt);
        massChosen_ = false;
        tyngd_[std::size_t(openedClass_)]->setChecked(true);
        leaking_ = b->Kr_Leaking;
        leaking2_ = b->Kr_Leaking2;
    }
    fields_.showAll();
    show();
    raise();
    activateWindow();
}

// Takes over what the boxes hold, then updates the drawing, the building and the places of the
// bodies, and reports a change once at the end. When a box is refused nothing is written, and
// refused_ tells activated to keep the tab.
bool OptionsGraf::ok()
{
    if (!fields_.acceptAll()) {
        refused_ = true;
        return false;
    }
    geometry::KR7ArchFile& a = arch_();
    // Compared before the assignments below, since afterwards the old and new values would be
    // equal. This way OK without an edit does not mark the project as changed.
    bool changed = a.Lot_GridDrawThick != thick_ || a.Lot_GridDraw != gridDraw_ || a.Lot_Grid != grid_ ||
                   a.Lot_Length != length_ || a.Lot_Width != width_ || a.Lot_Direction != direction_;
    a.Lot_GridDrawThick = thick_;
    a.Lot_GridDraw = gridDraw_;
    a.Lot_Grid = grid_;
    a.Lot_Length = length_;
    a.Lot_Width = width_;
    a.Lot_Direction = direction_;
    if (envelope::BuildingValues* b = building_ ? building_() : nullptr) {
        int chosen = openedClass_;
        for (int i = 0; i < 3; ++i)
            if (tyngd_[std::size_t(i)]->isChecked())
                chosen = i;
        // A value of the user's own stays unless a class is chosen.
        const float store = massChosen_ || chosen != openedClass_ ? massValueOf(chosen) : b->Lv_MaxStoreEffekt;
        // Derived from the two leakages and stored beside them, so it has to be worked out again
        // whenever they are written.
        const float growth = leakageGrowth(leaking_, leaking2_);
        changed = changed || store != b->Lv_MaxStoreEffekt || leaking_ != b->Kr_Leaking ||
                  leaking2_ != b->Kr_Leaking2 || growth != b->Kr_Leakfakt;
        b->Lv_MaxStoreEffekt = store;
        b->Kr_Leaking = leaking_;
        b->Kr_Leaking2 = leaking2_;
        b->Kr_Leakfakt = growth;
    }
    // Bodies that reach beyond the plot are moved back onto it; a move is a change too.
    auto moveInside = [&](geometry::CubeClass& body) {
        const float x = body.Xo, y = body.Yo;
        // Uses the new plot size just taken from the boxes. The position is compared before and
        // after, so a body that already fits adds no change.
        geometry::MoveInsidePlot(body, width_, length_);
        changed = changed || body.Xo != x || body.Yo != y;
    };
    for (geometry::CubeClass* body : a.bodies())
        moveInside(*body);
    if (bodies_)
        for (geometry::CubeClass* body : bodies_())
            moveInside(*body);
    // Called last, when the drawing, the building and the bodies all hold their new values, so
    // whoever is told reads a finished state.
    if (changed && changed_)
        changed_();
    return true;
}

// QDialog leads both accept and reject through here, so closed_ is called whether the window was
// confirmed or cancelled. The base class runs first, and the window is already hidden with its
// result set when the callback comes.
void OptionsGraf::done(int result)
{
    QDialog::done(result);
    if (closed_)
        closed_();
}

}  // namespace kr7
