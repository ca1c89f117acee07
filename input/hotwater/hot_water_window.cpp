/*
 * Supplies the working parts from which a concrete hot-water dialog is assembled: panels, sizing
 * choice, window size and closing steps. Widgets are found again by object name through control(),
 * so names given while building must match those looked up later. A method chosen in DimMetod
 * passes through chooseDimMethod, which checks it against the building type, fills the parameter
 * boxes and records it; selectDimMethodFor feeds the recorded choice back into the list when the
 * type changes. The list, the parameter boxes and the right-click panel must exist before events
 * reach them.
 */
#include "input/hotwater/hot_water_window.h"

#include "input/hotwater/hot_water_picture.h"
#include "model/hotwater/hot_water_sizing.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdlib>
#include <iterator>

namespace kr7 {

void DrawDaySplit(HotWaterPicture& v, double dayShare, double nightShare)
{
    // Red sits in the lowest byte of these colour numbers, so 0x000000FF is red and not blue.
    constexpr std::uint32_t red = 0x000000FF, grey = 0x00808080;
    v.Cls();
    // Hours run from left to right and heights upwards, with one unit of margin around the
    // 24-hour, 11-high field.
    v.Scale(-1, 12, 25, -1);
    v.setDrawWidth(1);
    v.FilledBox(0, 11, 24, 0, 0x00E0E0E0);
    v.FilledBox(8, 11, 18, 0, 0x00FFFFFF);
    // Compares use per hour, not the shares themselves: the day has 10 hours and the night 14.
    // Shares of 50 and 50 give 5 / (3.57 + 0.01), about 1.40, so the day is the heavier part. The
    // 0.01 keeps a night share of 0 from dividing by zero.
    const double r = (dayShare / 10) / (nightShare / 14 + 0.01);
    // Within 3 percent the two rates count as equal and are drawn as one even block.
    if (r >= 0.97 && r <= 1.03) {
        v.FilledBox(0, 0, 24, 10, red);
    } else if (r > 1.03) {
        // The heavier period is drawn 10 high and the other in proportion: with r = 1.40 the night
        // bars reach about 7.1. The last branch does the reverse for the day bar.
        v.FilledBox(0, 0, 8, 10 / r, red);
        v.FilledBox(18, 0, 24, 10 / r, red);
        v.FilledBox(8, 0, 18, 10, red);
    } else {
        v.FilledBox(0, 0, 8, 10, red);
        v.FilledBox(18, 0, 24, 10, red);
        v.FilledBox(8, 0, 18, 10 * r, red);
    }
    for (int hr = 0; hr <= 24; ++hr)
        v.Line(hr, 0, hr, hr % 6 == 0 ? 11 : hr % 3 == 0 ? 8 : 5, grey);
    // The hour lines are drawn after the bars so that the fill does not cover them; 0, 12 and 24
    // are then drawn again with a thicker pen.
    v.setDrawWidth(3);
    for (int hr : {0, 12, 24})
        v.Line(hr, 0, hr, 11, grey);
    v.setDrawWidth(1);
}

// The order matters: the cause is set before the first calculation, and the dialog is accepted
// before the calculations run. `hooks` and `cause` are still read after accept(), so what they
// refer to must outlive the closing. A count of 0 closes without calculating.
void FinishHotWaterApply(QDialog& window, const HotWaterWindowHooks& hooks, const QString& cause, int calculations)
{
    if (hooks.StampProjectChange)
        hooks.StampProjectChange();
    window.accept();
    if (hooks.setCalcCause)
        hooks.setCalcCause(cause);
    if (hooks.calculate)
        for (int i = 0; i < calculations; ++i)
            hooks.calculate();
}

// The project data is the window's own, taken by value, but the environment, texts and prompt are
// kept as references and must outlive the window.
HotWaterInputWindow::HotWaterInputWindow(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts,
                                         Prompt& prompt, HotWaterWindowHooks hooks, QString yearWord, QWidget* parent)
    : QDialog(parent), project_(std::move(project)), env_(env), texts_(texts), prompt_(prompt), hooks_(std::move(hooks)),
      yearWord_(std::move(yearWord))
{
}

QString HotWaterInputWindow::tx(int n) const { return texts_.Strings(n); }

double HotWaterInputWindow::num(const QString& text) const
{
    return NumValue(text, prompt_, texts_, env_.locale).toDouble(env_.locale);
}

// The pattern is read as Latin-1, so a character outside ASCII must not be passed as UTF-8.
QString HotWaterInputWindow::fmt(double value, const char* pattern) const
{
    return Format(value, QString::fromLatin1(pattern), env_.locale);
}

// The order of the texts is the numbering of the methods: 2820 becomes index 0 and 2825 index 5,
// which chooseDimMethod relies on. Signals are blocked so that refilling the list does not count
// as a choice.
void HotWaterInputWindow::fillDimMethods(QComboBox& box) const
{
    const QSignalBlocker block(&box);
    box.clear();
    for (int n = 2820; n <= 2825; ++n)
        box.addItem(tx(n));
    // Qt selects the first item added to an empty list; -1 undoes that, so a later selection of
    // method 0 is a real change of index.
    box.setCurrentIndex(-1);
}

// The sign of the stored type is dropped and numbers beyond the list fall back to the first
// method: -3 gives 3, while 7 and -99 give 0.
std::int16_t HotWaterInputWindow::StoredDimMethod(std::int16_t dimType)
{
    const std::int16_t index = dimType == -99 ? 0 : std::int16_t(std::abs(dimType));
    return index > 5 ? std::int16_t(0) : index;
}

// When a guard corrects the index it returns at once, leaving the recorded method and the boxes
// untouched; the list's change of index must lead back here to take the corrected method. With
// both flags false neither guard applies.
void HotWaterInputWindow::chooseDimMethod(bool dwelling, bool other, const QVV_Class& own)
{
    const int index = DimMetod->currentIndex();
    // The guards answer a choice of the list. A building type that leaves the list's index as it
    // stands (the window's opening on a new dwelling, whose stored method is the first) chooses no
    // method: it takes the first method that fits it without being told that the other is not for it.
    if (dwelling && index == 0) {
        if (!sameIndex_)
            prompt_.message(tx(2818));
        DimMetod->setCurrentIndex(1);
        return;
    }
    if (other && index != 0) {
        if (!sameIndex_)
            prompt_.message(tx(2819));
        DimMetod->setCurrentIndex(0);
        return;
    }
    DimMethodIndex = std::int16_t(index);
    // Remembered apart from DimMethodIndex, so that a switch to another building type and back
    // finds the dwellings' choice again.
    if (dwelling)
        DwellingDimIndex = std::int16_t(index);
    auto field = [this](const char* name) { return control<QLineEdit>(QString::fromLatin1(name)); };
    // An open box has the window's background, a locked one is yellow.
    auto open = [](QLineEdit* box, bool on) {
        box->setEnabled(on);
        // A default palette sets no colours of its own, so assigning it also removes the yellow of
        // an earlier lock.
        QPalette p;
        if (!on)
            p.setColor(QPalette::Base, colorFromNumber(0x0000FFFFu));
        box->setPalette(p);
    };
    auto put = [&](const char* name, float v) { field(name)->setText(PlainText(DynamicValue(v), env_.locale)); };
    // The order must match that of `values` below, because method 5 pairs names and numbers by
    // position.
    const char* params[4] = {"gm", "Qm", "Fi", "a"};
    if (index >= 0 && index <= 4) {
        open(field("YtaPerlagenh"), true);
        for (const char* n : params)
            open(field(n), false);
        // With no building type flagged, methods 0 to 4 still lock the boxes but leave the numbers
        // in them as they are.
        if (!dwelling && !other)
            return;
        const HotWaterSizingParameters p = HotWaterMethodParameters(index);
        put("gm", p.qm);
        put("Qm", p.Qm);
        put("a", p.a);
        put("Fi", p.Fi);
    } else if (index == 5) {
        const float values[4] = {own.gm, own.Qm, own.Fi, own.a};
        open(field("YtaPerlagenh"), true);
        for (int i = 0; i < 4; ++i) {
            open(field(params[i]), true);
            put(params[i], values[i]);
        }
    }
}

// Setting a list to the index it already has emits no change signal, so in that case
// DimMetod_Click is called directly. For example, going to dwellings with both the list and
// DwellingDimIndex at 0 runs the handler with sameIndex_ set, and the guard in chooseDimMethod can
// move the list to 1 without a message.
void HotWaterInputWindow::selectDimMethodFor(bool dwelling)
{
    DimMethodIndex = dwelling ? DwellingDimIndex : 0;
    DimMetod->setEnabled(dwelling);
    if (DimMetod->currentIndex() == DimMethodIndex) {
        // The parameters follow the type all the same.
        sameIndex_ = true;
        DimMetod_Click();
        // Must be cleared straight after the call; left set, it would silence the messages for the
        // user's own later choices.
        sameIndex_ = false;
    } else
        DimMetod->setCurrentIndex(DimMethodIndex);
}

void HotWaterInputWindow::showHelp(int index)
{
    const QString text = index == 0   ? tx(3500) + '\n' + tx(3501) + '\n' + tx(3502) + '\n' + tx(3503)
                         : index == 1 ? tx(3504) + '\n' + tx(3505) + '\n' + tx(3506)
                                      : tx(3507);
    MessageBoxes::ShowModalHelp(prompt_, texts_, text);
}

// The panel belongs to no layout of the window: it floats above the content, sizes itself with
// adjustSize() and is placed by mousePressEvent. Closing after a save is left to `save`, as the
// button itself does nothing more.
void HotWaterInputWindow::buildRightClickPanel(std::function<void()> save)
{
    RithButton = Named(new QFrame(this), QStringLiteral("RithButton"));
    RithButton->setAutoFillBackground(true);
    auto* rl = new QVBoxLayout(RithButton);
    auto* goOn = Named(new QPushButton(QStringLiteral("Fortsätt i detta fönster"), RithButton), QStringLiteral("GoOn"), 3647);
    auto* cancel2 = Named(new QPushButton(QStringLiteral("Stäng fönstret "), RithButton), QStringLiteral("Cancel_2"), 3646);
    auto* ok2 = Named(new QPushButton(QStringLiteral("Spara ändringar och stäng fönster"), RithButton), QStringLiteral("ok_2"), 3645);
    rl->addWidget(goOn);
    rl->addWidget(cancel2);
    rl->addWidget(ok2);
    onClick(goOn, [this] { RithButton->hide(); });
    onClick(cancel2, [this] { reject(); });
    onClick(ok2, std::move(save));
    RithButton->adjustSize();
    RithButton->hide();
}

// The row number advances just for rows really added, so leaving out the temperatures makes no
// gap: starting at 2, the return value is 10 with them and 8 without.
int HotWaterInputWindow::addDetailRows(QWidget& panel, QGridLayout& g, int r, bool temperatures)
{
    struct Row { const char* box; const char* capName; const char* cap; int tag; const char* unitName; const char* unit; int unitTag; };
    // The box names are the ones chooseDimMethod looks up; renaming one here without changing it
    // there makes the lookup return null.
    const Row rows[] = {
        {"TempKallvatten", "Label2_0", "Temperatur kallvatten", 2784, "Spec_2", "°C", 0},
        {"TempVarmvatten", "Label2_1", "Temperatur tappvarmvatten", 2781, "Spec_1", "°C", 0},
        {"YtaPerlagenh", "Spec_0", "Yta per lägenhet", 2783, "Spec_3", "m²/lägenhet", 2782},
        {"gm", "Label1_0", "qm (sammanlagrat flöde per lägenhet)", 2780, "Spec_6", "l/s", 0},
        {"Qm", "Label1_1", "Qm (summerat maxflöde per lägenhet)", 2779, "Spec_5", "l/s", 0},
        {"Fi", "Label1_5", "faktor (sannolikhet för överskridande av Qm*n)", 2776, nullptr, nullptr, 0},
        {"a", "Label1_3", "faktor (sannolikhet för överskridande av qm)", 2778, nullptr, nullptr, 0},
        {"racp", "Label1_4", "densitet och spec. värmekapacitet", 2777, "Spec_4", "kJ/m³°C", 0},
    };
    for (const Row& row : rows) {
        // Temperature rows are recognised by the start of their box name, so a new box whose name
        // begins with "Temp" would be left out along with them.
        if (!temperatures && QByteArray(row.box).startsWith("Temp"))
            continue;
        g.addWidget(Named(new QLabel(QString::fromUtf8(row.cap), &panel), QString::fromUtf8(row.capName), row.tag), r, 0);
        g.addWidget(Named(new QLineEdit(&panel), QString::fromUtf8(row.box)), r, 1);
        if (row.unitName)
            g.addWidget(Named(new QLabel(QString::fromUtf8(row.unit), &panel), QString::fromUtf8(row.unitName), row.unitTag), r, 2);
        ++r;
    }
    return r;
}

// Boxes 0, 1 and 3 are the inputs and the other four are derived. HelpTT is filled for the caller,
// while the panel owns the boxes. The accepted range starts at 0 and ends at 100 for the
// percentage in box 3, otherwise at SingleMax.
QFrame* HotWaterInputWindow::buildCalculator(QLineEdit* (&HelpTT)[7], std::function<void(int)> change, std::function<void()> ok,
                                             NumberFields& inputs, NumberFields& derived)
{
    auto* panel = Named(new QFrame(this), QStringLiteral("WizardVV"));
    panel->setAutoFillBackground(true);
    auto* g = new QGridLayout(panel);
    const char* caps[7] = {"Antal lägenheter", "Antal m³/år och lägenhet", "Vattenförbrukning",
                           "Procent av vattenförbruk. som är varmvatten", "Förbrukning av varmvatten per år",
                           "Energiförbrukning för varmvatten", "Energiförbrukning för varmvatten per m²"};
    const char* units[7] = {"st", "m³/år,lagenh", "m³/år", "%", "m³/år", "MWh/år", "kWh/m²,år"};
    const int unitTags[7] = {3640, 3641, 3642, 0, 3642, 3643, 3644};
    for (int i = 0; i < 7; ++i) {
        // The starting text is given in the constructor, before onChange is connected, so building
        // the panel does not run `change`.
        HelpTT[i] = Named(new QLineEdit(i == 1 ? QStringLiteral("100") : i == 3 ? QStringLiteral("50") : QStringLiteral("-"), panel),
                          QStringLiteral("HelpTT_%1").arg(i));
        g->addWidget(Named(new QLabel(QString::fromUtf8(caps[i]), panel), QStringLiteral("HelpTTL_%1").arg(i), 3633 + i), i, 0);
        g->addWidget(HelpTT[i], i, 1);
        g->addWidget(Named(new QLabel(QString::fromUtf8(units[i]), panel), QStringLiteral("HelpTTS_%1").arg(i), unitTags[i]), i, 2);
        onChange(HelpTT[i], [change, i] { change(i); });
    }
    auto* okButton = Named(new QPushButton(QStringLiteral("Ok"), panel), QStringLiteral("EHelpOk"), 286);
    auto* cancel = Named(new QPushButton(QStringLiteral("Avbryt"), panel), QStringLiteral("EHelpCancel"), 287);
    g->addWidget(okButton, 7, 1);
    g->addWidget(cancel, 7, 2);
    onClick(okButton, std::move(ok));
    cancel->setProperty("CancelsInput", true);
    onClick(cancel, [panel] { panel->hide(); });
    panel->hide();
    // Each box keeps its last accepted text. The inputs are checked on the calculator's OK; the boxes
    // derived from them only when the user leaves them.
    for (int i = 0; i < 7; ++i)
        (i == 0 || i == 1 || i == 3 ? inputs : derived).addHeld(HelpTT[i], 3633 + i, 0, i == 3 ? 100 : input_ranges::SingleMax);
    return panel;
}

void HotWaterInputWindow::registerPanelTexts() const
{
    if (!hooks_.defaultText)
        return;
    // The position sets the text number, 3633 + i: "st" at position 7 is 3640, the tag of the
    // first unit in buildCalculator, and position 12 is 3645, the tag of ok_2. Inserting a text in
    // the middle would shift the numbers after it.
    static const char16_t* const defaults[] = {
        u"Antal lägenheter", u"Antal m³/år och lägenhet", u"Vattenförbrukning",
        u"Procent av vattenförbruk. som är varmvatten", u"Förbrukning av varmvatten per år",
        u"Energiförbrukning för varmvatten", u"Energiförbrukning för varmvatten per m²", u"st", u"m³/år,lagenh",
        u"m³/år", u"MWh/år", u"kWh/m²,år", u"Spara ändringar och stäng fönster", u"Stäng fönstret",
        u"Fortsätt i detta fönster"};
    for (int i = 0; i < int(std::size(defaults)); ++i)
        hooks_.defaultText(3633 + i, QString::fromUtf16(defaults[i]));
}

// Does nothing unless the window has a layout and a scroll area named ContentScroll that holds a
// page. The button row is counted only if keepButtonsInView has already created it.
void HotWaterInputWindow::fitToContent()
{
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
    if (!scroll || !scroll->widget() || !layout())
        return;
    // Room for the scroll bars, the margins and the button row; the title bar takes the rest of a
    // 1366 × 768 screen.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QMargins m = layout()->contentsMargins();
    const auto* footer = findChild<QWidget*>(QStringLiteral("ButtonRow"));
    const int buttons = footer ? footer->sizeHint().height() + layout()->spacing() : 0;
    const QSize want =
        scroll->widget()->sizeHint() + QSize(m.left() + m.right() + bar, m.top() + m.bottom() + bar + buttons);
    // A page of 900 × 800 with margins of 9 and a bar allowance of 20 asks for 938 × 838 plus the
    // buttons, and gets 938 × 730.
    resize(want.boundedTo(QSize(1366, 730)));
}

// Needs a box layout on the window; with another kind, or none, the buttons stay where they are.
// Adding them to the row makes them its children, yet control() still finds them because findChild
// searches through nested widgets.
void HotWaterInputWindow::keepButtonsInView(const QList<QWidget*>& buttons)
{
    auto* top = qobject_cast<QBoxLayout*>(layout());
    if (!top)
        return;
    auto* row = Named(new QWidget(this), QStringLiteral("ButtonRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch();
    for (QWidget* b : buttons)
        h->addWidget(b);
    top->addWidget(row);
}

void HotWaterInputWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The panel is a direct child of the window, so the event position can be used unchanged.
        RithButton->move(event->position().toPoint());
        RithButton->show();
        // Brings the panel above sibling widgets that would otherwise cover it.
        RithButton->raise();
        control<QPushButton>(QStringLiteral("ok_2"))->setVisible(true);
    }
    QDialog::mousePressEvent(event);
}

}  // namespace kr7
