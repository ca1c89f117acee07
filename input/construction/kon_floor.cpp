#include "input/construction/kon_floor.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"
#include "input/construction/key_info.h"
#include "model/envelope/construction_parts.h"
#include "model/project/construction_working_copy.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 1917,
    TextAreaPerStorey = 350,
    TextHeaviness = 378,
    TextDetermine = 380,
    TextStoreys = 355,
    TextAboveGround = 357,
    TextFloorStructures = 352,
    TextBelowGround = 354,
    TextSpecialist = 3423,
    TextHelp = 1069,
    TextKeyInfo = 431,
    TextOk = 286,
    TextAreaUnread = 1918,
    TextHeavinessUnread = 1919,
    TextStoreysUnread = 1920,
    TextBelowGroundUnread = 1921,
    TextTheError = 424,
    TextUnreadTitle = 425,
    TextNotANumber = 9554,
};
// Above a difference of this much a storey value counts as changed.
constexpr double ChangeLimit = 0.01;
// Where the pop-up shows, from the window's top left corner: 500 and 1500 twips.
constexpr int KeyInfoRight = 33, KeyInfoBelow = 100;

}  // namespace

Kon_floor::Kon_floor(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
                     QWidget* parent)
    : ConstructionPartDialog(copy, prompt, texts, std::move(hooks), parent, QStringLiteral("Kon_floor"), TextTitle)
{
    ConstructionWorkingCopy& c = copy_;
    setMouseTracking(true);
    auto* grid = new QGridLayout(this);
    auto frame = [this](int index, int tag, int box, int label = 0, int labelIndex = 0) {
        kant_[index] = Named(new QGroupBox(this), QStringLiteral("kant_%1").arg(index), tag);
        kant_[index]->setMouseTracking(true);
        kant_[index]->installEventFilter(this);
        auto* l = new QGridLayout(kant_[index]);
        fvarde_[box] = Named(new QLineEdit(kant_[index]), QStringLiteral("fvarde_%1").arg(box));
        fvarde_[box]->installEventFilter(this);
        // Typing replaces the value: the whole text is selected when the field gets the focus.
        SelectTextOnFocus(fvarde_[box]);
        l->addWidget(fvarde_[box], 0, 0);
        if (label != 0)
            l->addWidget(Named(new QLabel(kant_[index]), QStringLiteral("text_%1").arg(labelIndex), label), 0, 1);
        return l;
    };
    // Top to bottom: area per storey, internal heaviness, storeys above ground, floor structures below.
    QGridLayout* area = frame(1, TextAreaPerStorey, 0);
    auto* info = Named(new QPushButton(QStringLiteral("?"), kant_[1]), QStringLiteral("help_byx"));
    info->setFixedWidth(28);
    area->addWidget(info, 0, 1);
    info->hide();  // nothing offers the pop-up: the button stays out of sight
    connect(info, &QPushButton::clicked, this, [this, &texts] {
        closeKeyInfo();
        keyInfo_ = new KeyInfo(texts, this);
        keyInfo_->showAt(mapToGlobal(QPoint(KeyInfoRight, KeyInfoBelow)), texts.Strings(TextKeyInfo));
    });
    QGridLayout* heaviness = frame(2, TextHeaviness, 1);
    auto* determine = Named(new QPushButton(kant_[2]), QStringLiteral("IndoorHeav"), TextDetermine);
    heaviness->addWidget(determine, 0, 1);
    frame(4, TextStoreys, 3, TextAboveGround, 2);
    frame(0, TextFloorStructures, 4, TextBelowGround, 3);
    grid->addWidget(kant_[1], 0, 0, 1, 2);
    grid->addWidget(kant_[2], 1, 0, 1, 2);
    grid->addWidget(kant_[4], 2, 0, 1, 2);
    grid->addWidget(kant_[0], 3, 0, 1, 2);
    auto* specialist = Named(new QCheckBox(this), QStringLiteral("spv"), TextSpecialist);
    grid->addWidget(specialist, 4, 0);
    auto* help = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("ask_0"));
    help->setFixedWidth(28);
    grid->addWidget(help, 4, 1, Qt::AlignRight);
    connect(help, &QPushButton::clicked, this,
            [this, &texts] { MessageBoxes::ShowInfobox(prompt_, texts, texts.Strings(TextHelp)); });
    addButtons(grid, 5, 2, "Command3D1", TextOk, "Command3D2", [this] { ok(); });
    grid->setRowStretch(6, 1);

    // The specialist fields and the floor structures below ground are hidden; the storeys count.
    auto showSpecialist = [this, determine](bool on) {
        kant_[2]->setVisible(on);
        fvarde_[1]->setVisible(on);
        determine->setVisible(on);
    };
    showSpecialist(false);
    connect(specialist, &QCheckBox::toggled, this, showSpecialist);
    specialist->hide();
    kant_[0]->hide();
    findChild<QLabel*>(QStringLiteral("text_2"))->hide();

    // The area per storey and the storeys above ground are fields of the construction window too:
    // this window reads and writes them there, so that its OK takes what was entered here.
    auto ownerNumber = [this](const char* name, double fallback) { return ownerValue(name, fallback); };
    auto setOwner = [this](const char* name, double v) {
        if (auto* box = ownerControl<QLineEdit>(name))
            box->setText(NumberFieldText(v));
    };
    fields_.add(
        fvarde_[0], TextAreaPerStorey, 0, input_ranges::FloorArea.max, [ownerNumber, &c] { return ownerNumber("fvarde_0", c.Kr_FloorEdit(0)); },
        [setOwner, &c](double v) {
            c.Kr_FloorEdit(0) = float(v);
            setOwner("fvarde_0", v);
        });
    fields_.add(
        fvarde_[1], TextHeaviness, 0, input_ranges::SingleMax, [&c] { return double(c.Kr_FloorEdit(1)); },
        [&c](double v) { c.Kr_FloorEdit(1) = float(v); });
    fields_.add(
        fvarde_[3], TextStoreys, 0, input_ranges::SingleMax, [ownerNumber, &c] { return ownerNumber("fvarde_3", c.Kr_FloorEdit(3)); },
        [setOwner, &c](double v) {
            c.Kr_FloorEdit(3) = float(v);
            setOwner("fvarde_3", v);
        });
    fields_.add(
        fvarde_[4], TextFloorStructures, 0, input_ranges::SingleMax, [&c] { return double(c.Kr_FloorEdit(2)); },
        [&c](double v) { c.Kr_FloorEdit(2) = float(v); });
    fields_.showAll();
    TranslatePartWindow(*this, texts);
}

Kon_floor::~Kon_floor() { closeKeyInfo(); }

double Kon_floor::ownerValue(const char* name, double fallback) const
{
    auto* box = ownerControl<QLineEdit>(name);
    if (!box)
        return fallback;
    return ReadNumberField(box->text(), -1e300, 1e300).value_or(fallback);
}

void Kon_floor::closeKeyInfo()
{
    if (keyInfo_)
        keyInfo_->close();
}

void Kon_floor::mouseMoveEvent(QMouseEvent* event)
{
    closeKeyInfo();
    ConstructionPartDialog::mouseMoveEvent(event);
}

bool Kon_floor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        for (QGroupBox* k : kant_)
            if (watched == k)
                closeKeyInfo();
    if (event->type() == QEvent::KeyPress)
        for (QLineEdit* box : fvarde_)
            if (box && watched == box)
                Bl_FloorChanged_ = true;
    return ConstructionPartDialog::eventFilter(watched, event);
}

void Kon_floor::ok()
{
    // The boxes are read one after the other; one that holds no number stops OK with the message of its
    // step, and nothing is stored.
    struct Step {
        int box, text;
    };
    static constexpr Step steps[] = {{0, TextAreaUnread}, {1, TextHeavinessUnread}, {3, TextStoreysUnread},
                                     {4, TextBelowGroundUnread}};
    for (const Step& step : steps) {
        const QString text = fvarde_[step.box]->text().trimmed();
        bool number = false;
        QLocale::system().toDouble(text, &number);
        if (!number)
            QLocale::c().toDouble(text, &number);
        if (!number) {
            prompt_.message(texts_.Strings(step.text) + QLatin1Char('\n') + texts_.Strings(TextTheError) +
                                texts_.Strings(TextNotANumber).arg(text),
                            Buttons::Ok, Icon::Information, texts_.Strings(TextUnreadTitle));
            fvarde_[step.box]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Every field is checked first: a refused one changes neither the copy nor the construction window.
    if (!fields_.checkAll())
        return;
    const ConstructionWorkingCopy& c = copy_;
    const double was[5] = {c.Kr_FloorEdit(0), c.Kr_FloorEdit(1), 0, ownerValue("fvarde_3", c.Kr_FloorEdit(3)),
                           c.Kr_FloorEdit(2)};
    double now[5] = {};
    for (int i : {0, 1, 3, 4}) {
        now[i] = *fields_.value(fvarde_[i]);
        if (std::fabs(was[i] - now[i]) > ChangeLimit)
            Bl_FloorChanged_ = true;
    }
    fields_.acceptAll();
    // The total floor area counts the storeys above and below ground; it is set last, after the
    // construction window has taken the area per storey and the storeys.
    if (auto* total = ownerControl<QLineEdit>("totyta"))
        total->setText(NumberFieldText(envelope::StoreysTotalArea(now[0], now[3], now[4])));
    closeKeyInfo();
    confirm(Bl_FloorChanged_);
}

}  // namespace kr7
