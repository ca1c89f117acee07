#include "input/hotwater/hot_water_window.h"

#include "input/hotwater/hot_water_picture.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdlib>

namespace kr7 {

namespace {

// The parameters (qm, Qm, a, Fi) of the sizing methods 0..4.
constexpr float DimMethodParameters[5][4] = {
    {0.2f, 0.2f, 3.1f, 0.015f}, {0.15f, 0.2f, 3.1f, 0.015f}, {0.08f, 0.25f, 3.1f, 0.015f},
    {0.07f, 0.3f, 3.1f, 0.015f}, {0.15f, 0.27f, 3.1f, 0.015f}};

}  // namespace

void DrawDaySplit(HotWaterPicture& v, double dayShare, double nightShare)
{
    constexpr std::uint32_t red = 0x000000FF, grey = 0x00808080;
    v.Cls();
    v.Scale(-1, 12, 25, -1);
    v.setDrawWidth(1);
    v.FilledBox(0, 11, 24, 0, 0x00E0E0E0);
    v.FilledBox(8, 11, 18, 0, 0x00FFFFFF);
    const double r = (dayShare / 10) / (nightShare / 14 + 0.01);
    if (r >= 0.97 && r <= 1.03) {
        v.FilledBox(0, 0, 24, 10, red);
    } else if (r > 1.03) {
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
    v.setDrawWidth(3);
    for (int hr : {0, 12, 24})
        v.Line(hr, 0, hr, 11, grey);
    v.setDrawWidth(1);
}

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

QString HotWaterInputWindow::fmt(double value, const char* pattern) const
{
    return Format(value, QString::fromLatin1(pattern), env_.locale);
}

void HotWaterInputWindow::fillDimMethods(QComboBox& box) const
{
    const QSignalBlocker block(&box);
    box.clear();
    for (int n = 2820; n <= 2825; ++n)
        box.addItem(tx(n));
    box.setCurrentIndex(-1);
}

std::int16_t HotWaterInputWindow::StoredDimMethod(std::int16_t dimType)
{
    const std::int16_t index = dimType == -99 ? 0 : std::int16_t(std::abs(dimType));
    return index > 5 ? std::int16_t(0) : index;
}

void HotWaterInputWindow::chooseDimMethod(bool dwelling, bool other, const QVV_Class& own)
{
    const int index = DimMetod->currentIndex();
    if (dwelling && index == 0) {
        prompt_.message(tx(2818));
        DimMetod->setCurrentIndex(1);
        return;
    }
    if (other && index != 0) {
        prompt_.message(tx(2819));
        DimMetod->setCurrentIndex(0);
        return;
    }
    DimMethodIndex = std::int16_t(index);
    if (dwelling)
        DwellingDimIndex = std::int16_t(index);
    auto field = [this](const char* name) { return control<QLineEdit>(QString::fromLatin1(name)); };
    // An open box has the window's background, a locked one is yellow.
    auto open = [](QLineEdit* box, bool on) {
        box->setEnabled(on);
        QPalette p;
        if (!on)
            p.setColor(QPalette::Base, colorFromNumber(0x0000FFFFu));
        box->setPalette(p);
    };
    auto put = [&](const char* name, float v) { field(name)->setText(PlainText(DynamicValue(v), env_.locale)); };
    const char* params[4] = {"gm", "Qm", "Fi", "a"};
    if (index >= 0 && index <= 4) {
        open(field("YtaPerlagenh"), true);
        for (const char* n : params)
            open(field(n), false);
        if (!dwelling && !other)
            return;
        const float* p = DimMethodParameters[index];
        put("gm", p[0]);
        put("Qm", p[1]);
        put("a", p[2]);
        put("Fi", p[3]);
    } else if (index == 5) {
        const float values[4] = {own.gm, own.Qm, own.Fi, own.a};
        open(field("YtaPerlagenh"), true);
        for (int i = 0; i < 4; ++i) {
            open(field(params[i]), true);
            put(params[i], values[i]);
        }
    }
}

void HotWaterInputWindow::selectDimMethodFor(bool dwelling)
{
    DimMethodIndex = dwelling ? DwellingDimIndex : 0;
    DimMetod->setEnabled(dwelling);
    if (DimMetod->currentIndex() == DimMethodIndex)
        DimMetod_Click();
    else
        DimMetod->setCurrentIndex(DimMethodIndex);
}

void HotWaterInputWindow::showHelp(int index)
{
    const QString text = index == 0   ? tx(3500) + '\n' + tx(3501) + '\n' + tx(3502) + '\n' + tx(3503)
                         : index == 1 ? tx(3504) + '\n' + tx(3505) + '\n' + tx(3506)
                                      : tx(3507);
    MessageBoxes::ShowInfobox(prompt_, texts_, text);
}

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

void HotWaterInputWindow::fitToContent()
{
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
    if (!scroll || !scroll->widget() || !layout())
        return;
    // Room for the scroll bars and the margins; the title and task bars take the rest of the screen.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QMargins m = layout()->contentsMargins();
    const QSize want = scroll->widget()->sizeHint() + QSize(m.left() + m.right() + bar, m.top() + m.bottom() + bar);
    resize(want.boundedTo(QSize(1366, 700)));
}

void HotWaterInputWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        RithButton->move(event->position().toPoint());
        RithButton->show();
        RithButton->raise();
        control<QPushButton>(QStringLiteral("ok_2"))->setVisible(true);
    }
    QDialog::mousePressEvent(event);
}

}  // namespace kr7
