#include "input/air_handling_unit/special_inair_panel.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum : int {
    PanelTextOk = 286, PanelTextTemperature = 7701, PanelTextIncoming = 7702, PanelTextOutdoorAir = 7703, PanelTextIntakeAir = 7704,
    PanelTextIntakeExplain1 = 7705, PanelTextIntakeExplain2 = 7706, PanelTextIntakeExplain3 = 7707, PanelTextIntakeExplain4 = 7708,
    PanelTextMoreFlowWinter = 7709, PanelTextAirFlow = 7711, PanelTextControlledFlow = 7712, PanelTextFlowExplain1 = 7713,
    PanelTextFlowExplain2 = 7714, PanelTextFlowExplain3 = 7715, PanelTextFlowExplain4 = 7716, PanelTextAirFlowUnit = 7717,
};

const QString PanelFocusName = QStringLiteral("SpecialInairValue");

}  // namespace

SpecialInairPanel::SpecialInairPanel(std::array<float, 13>& values, Prompt& prompt, const Texts& texts, QWidget* window)
    : QFrame(window), values_(values), texts_(texts), temperatures_(std::make_unique<NumberFields>(prompt, texts)),
      levels_(std::make_unique<NumberFields>(prompt, texts))
{
    setObjectName(QStringLiteral("SpecialInairPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    v->addLayout(top);
    InfoText_ = Named(new QLabel(this), QStringLiteral("InfoText"));
    QFont bold = InfoText_->font();
    bold.setBold(true);
    InfoText_->setFont(bold);
    top->addWidget(InfoText_);
    MoreFlowWinter_ = Named(new QCheckBox(this), QStringLiteral("MoreFlowWinter"), PanelTextMoreFlowWinter);
    MoreFlowWinter_->setVisible(false);
    top->addWidget(MoreFlowWinter_);
    top->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("SpecialInairOK"), PanelTextOk);
    top->addWidget(ok);

    auto* g = new QGridLayout;
    v->addLayout(g);
    SpecialInairLabel_[1] = Named(new QLabel(this), QStringLiteral("SpecialInairLabel_1"));
    SpecialInairLabel_[1]->setWordWrap(true);
    SpecialInairLabel_[1]->setMaximumWidth(150);
    Yax_ = Named(new QLabel(this), QStringLiteral("Yax"));
    for (int k = 0; k < 4; ++k) {
        auto* b = Named(new QLineEdit(this), QStringLiteral("SpecialInairValue_%1").arg(k));
        b->setMaximumWidth(110);
        b->installEventFilter(this);
        SpecialInairValue_[k] = b;
        onChange(b, [this, k] { valueTyped(k); });
    }
    // A and B at the left, at the high and the low level of the sketch; C and D under its axis.
    auto* left = new QVBoxLayout;
    left->addWidget(Yax_);
    left->addWidget(SpecialInairValue_[3]);
    left->addStretch();
    left->addWidget(SpecialInairLabel_[1]);
    left->addStretch();
    left->addWidget(SpecialInairValue_[2]);
    left->addStretch();
    g->addLayout(left, 0, 0);
    pic_ = Named(new PictureBox(this), QStringLiteral("SpecialInairPic"));
    pic_->setFixedSize(420, 200);
    g->addWidget(pic_, 0, 1);
    // C and D under the guides of the sketch, the axis captions under them.
    auto* strip = new QWidget(this);
    strip->setFixedWidth(pic_->width());
    auto* under = new QHBoxLayout(strip);
    under->setContentsMargins(0, 0, 0, 0);
    under->setSpacing(0);
    for (int k : {0, 1})
        SpecialInairValue_[k]->setFixedWidth(80);
    under->addSpacing(65);
    under->addWidget(SpecialInairValue_[0]);
    under->addSpacing(84);
    under->addWidget(SpecialInairValue_[1]);
    under->addStretch();
    g->addWidget(strip, 1, 1);
    auto* captions = new QHBoxLayout;
    SpecialInairLabel_[0] = Named(new QLabel(this), QStringLiteral("SpecialInairLabel_0"));
    captions->addWidget(SpecialInairLabel_[0]);
    captions->addStretch();
    Xax_ = Named(new QLabel(this), QStringLiteral("Xax"));
    captions->addWidget(Xax_);
    g->addLayout(captions, 2, 1);
    g->setColumnStretch(2, 1);
    Label11_ = Named(new QLabel(this), QStringLiteral("Label11"));
    Label11_->setWordWrap(true);
    Label11_->setMaximumWidth(600);
    auto* explain = new QHBoxLayout;
    explain->addWidget(Label11_, 0, Qt::AlignTop);
    explain->addStretch();
    // Beside the explanation a fixed sketch names the four boxes on a rising function.
    sketch_ = Named(new PictureBox(this), QStringLiteral("SpecialInairSketch"));
    sketch_->setFixedSize(147, 246);
    explain->addWidget(sketch_, 0, Qt::AlignTop);
    v->addLayout(explain);
    v->addStretch();

    for (QLabel* l : {InfoText_, Xax_, Yax_, SpecialInairLabel_[0], SpecialInairLabel_[1], Label11_})
        l->setProperty("DataText", true);
    onChange(MoreFlowWinter_, [this] { moreFlowWinter(); });
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    // The boxes are named by the axis they stand on and their letter. Any number a Single holds is taken
    // (the panel sets no limits); a refused text gives the slot back the value it held.
    static constexpr std::array<const char*, 4> letters{"C", "D", "B", "A"};
    namespace R = input_ranges;
    for (int k = 0; k < 4; ++k) {
        NumberFields& fields = k <= 1 ? *temperatures_ : *levels_;
        fields.add(
            SpecialInairValue_[std::size_t(k)],
            [this, k](const Texts&) {
                return SpecialInairLabel_[k <= 1 ? 0 : 1]->text() + QStringLiteral(" '") +
                       QLatin1String(letters[std::size_t(k)]) + QLatin1Char('\'');
            },
            R::AnyFinite.min, R::AnyFinite.max, [this, k] { return double(values_[std::size_t(slotOf(k))]); },
            [this, k](double v) { values_[std::size_t(slotOf(k))] = float(v); },
            [](double v) { return PlainText(DynamicValue(float(v))); });
    }
    hide();
}

SpecialInairPanel::~SpecialInairPanel() = default;

int SpecialInairPanel::slotOf(int box) const
{
    if (MoreFlowWinter_->isChecked() && box <= 1)
        return firstSlot_ + 1 - box;
    return firstSlot_ + box;
}

std::optional<double> SpecialInairPanel::boxValue(int box) const
{
    return ReadNumberField(SpecialInairValue_[std::size_t(box)]->text(), input_ranges::AnyFinite.min,
                           input_ranges::AnyFinite.max);
}

void SpecialInairPanel::ok()
{
    // The flows' own boxes show flows with their units: only the intake-air curve's levels are numbers here.
    if (!temperatures_->checkAll() || (mode_ == 0 && !levels_->checkAll()))
        return;
    hide();
}

void SpecialInairPanel::captions()
{
    if (mode_ == 0) {
        Xax_->setText(texts_.Strings(PanelTextTemperature));
        Yax_->setText(texts_.Strings(PanelTextTemperature));
        InfoText_->setText(texts_.Strings(PanelTextIncoming));
        SpecialInairLabel_[0]->setText(texts_.Strings(PanelTextOutdoorAir));
        SpecialInairLabel_[1]->setText(texts_.Strings(PanelTextIntakeAir));
        explanation_ = 0;
    } else {
        SpecialInairLabel_[1]->setText(texts_.Strings(mode_ == 1 ? PanelTextAirFlow : PanelTextAirFlowUnit));
        SpecialInairLabel_[0]->setText(texts_.Strings(mode_ == 1 ? PanelTextOutdoorAir : PanelTextTemperature));
        if (mode_ == 1)
            Xax_->setText(texts_.Strings(PanelTextTemperature));
        else
            Xax_->clear();
        Yax_->clear();
        InfoText_->setText(texts_.Strings(PanelTextControlledFlow));
        // The indoor function keeps the explanation of the panel's previous opening.
        if (mode_ == 1)
            explanation_ = 1;
    }
    const int first = explanation_ == 0 ? PanelTextIntakeExplain1 : PanelTextFlowExplain1;
    if (explanation_ >= 0)
        Label11_->setText(QStringList{texts_.Strings(first), texts_.Strings(first + 1), texts_.Strings(first + 2),
                                      texts_.Strings(first + 3)}
                              .join(QStringLiteral("\n")));
}

void SpecialInairPanel::followLanguage() { captions(); }

QString SpecialInairPanel::valueText(int slot) const { return PlainText(DynamicValue(values_[slot])); }

void SpecialInairPanel::fill(int box, const QString& text)
{
    // What the program writes is shown, never stored back.
    filling_ = true;
    SpecialInairValue_[box]->setText(text);
    filling_ = false;
}

void SpecialInairPanel::openIntakeAir()
{
    firstSlot_ = 0;
    // The intake-air curve is never mirrored: a switch left set by a flow would send C and D to swapped
    // slots while they are shown unswapped.
    {
        const QSignalBlocker block(MoreFlowWinter_);
        MoreFlowWinter_->setChecked(false);
    }
    MoreFlowWinter_->setVisible(false);
    mode_ = 0;
    for (int k = 0; k < 4; ++k)
        fill(k, valueText(k));
    captions();
    SpecialInairValue_[2]->setEnabled(true);
    SpecialInairValue_[3]->setEnabled(true);
    draw();
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void SpecialInairPanel::openFlow(int mode, const QString& flowA, const QString& flowB)
{
    firstSlot_ = mode == 1 ? 4 : 8;
    mode_ = mode == 1 ? 1 : 2;
    fill(3, flowA);
    fill(2, flowB);
    SpecialInairValue_[2]->setEnabled(false);
    SpecialInairValue_[3]->setEnabled(false);
    captions();
    if (mode == 1) {
        MoreFlowWinter_->setVisible(true);
        // The lower of the two temperatures is C; a higher first one means more flow in cold weather.
        const bool winter = values_[4] > values_[5];
        fill(0, valueText(winter ? 5 : 4));
        fill(1, valueText(winter ? 4 : 5));
        if (MoreFlowWinter_->isChecked() != winter)
            MoreFlowWinter_->setChecked(winter);  // its handler stores both boxes in that order
        else
            moreFlowWinter();
    } else {
        // The indoor function shows its slots in order; a switch left set by the outdoor flow is cleared
        // so that typed values reach the slots they are shown for.
        {
            const QSignalBlocker block(MoreFlowWinter_);
            MoreFlowWinter_->setChecked(false);
        }
        MoreFlowWinter_->setVisible(false);
        fill(0, valueText(8));
        fill(1, valueText(9));
    }
    draw();
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void SpecialInairPanel::valueTyped(int box)
{
    if (filling_ || focusedInput_ != PanelFocusName)
        return;
    // A text that is no number a slot can hold waits for its check on leaving the box.
    if (const std::optional<double> v = boxValue(box))
        values_[std::size_t(slotOf(box))] = float(*v);
}

void SpecialInairPanel::moreFlowWinter()
{
    // Both temperatures go to the slots of the orientation chosen; a box without a number leaves its slot.
    for (int k = 0; k <= 1; ++k)
        if (const std::optional<double> v = boxValue(k))
            values_[std::size_t(slotOf(k))] = float(*v);
    draw();
}

void SpecialInairPanel::draw()
{
    drawSketch();
    // The sketch: axes, dashed guides at C and D, and the function rising (or, mirrored, falling).
    const bool falling = MoreFlowWinter_->isChecked();
    pic_->Cls();
    pic_->Scale(1680, 240, 9360, 4200);
    pic_->FilledBox(1680, 240, 9360, 4200, 0xFFFFFF);
    pic_->setDrawWidth(1);
    pic_->Line(3000, 240, 3000, 4200, 0x000000);
    pic_->Line(1680, 3000, 9360, 3000, 0x000000);
    for (double x = 2760; x < 6480; x += 240)
        pic_->Line(x, 1200, x + 120, 1200, 0x808080);
    for (double y = 720; y < 2880; y += 240)
        pic_->Line(3600, y, 3600, y + 120, 0x808080);
    for (double y = 480; y < 2880; y += 240)
        pic_->Line(6600, y, 6600, y + 120, 0x808080);
    pic_->setDrawWidth(2);
    const double low = falling ? 1200 : 2400, high = falling ? 2400 : 1200;
    pic_->Line(2760, low, 3600, low, 0x0000FF);
    pic_->Line(3600, low, 6600, high, 0x0000FF);
    pic_->Line(6600, high, 8880, high, 0x0000FF);
}

void SpecialInairPanel::drawSketch()
{
    // Twips of a 2205 × 3690 picture: the axes, the boxes A and B at the high and the low level, C and D
    // under the horizontal axis, the function rising from B at C to A at D, and dotted guides.
    PictureBox& p = *sketch_;
    p.Cls();
    p.Scale(0, 0, 2205, 3690);
    p.FilledBox(0, 0, 2205, 3690, 0xFFFFFF);
    p.setDrawWidth(1);
    p.setDrawStyle(0);
    p.Line(500, 300, 500, 3000, 0x000000);
    p.Line(300, 2600, 2100, 2600, 0x000000);
    const double high = 1025, low = 2025, c = 850, d = 1600;
    struct Letter { const char* letter; double x1, y1, x2, y2; };
    for (const Letter& b : {Letter{"A", 40, high - 125, 440, high + 125}, Letter{"B", 40, low - 125, 440, low + 125},
                            Letter{"C", c - 200, 2700, c + 200, 2950}, Letter{"D", d - 200, 2700, d + 200, 2950}}) {
        p.Box(b.x1, b.y1, b.x2, b.y2, 0x000000);
        const QString letter = QString::fromLatin1(b.letter);
        p.CurrentX = (b.x1 + b.x2) / 2 - p.TextWidth(letter) / 2;
        p.CurrentY = (b.y1 + b.y2) / 2 - p.TextHeight(letter) / 2;
        p.Print(letter);
    }
    p.setDrawStyle(2);
    p.Line(500, high, d, high, 0x808080);
    p.Line(c, low, c, 2600, 0x808080);
    p.Line(d, high, d, 2600, 0x808080);
    p.setDrawStyle(0);
    p.setDrawWidth(2);
    p.Line(500, low, c, low, 0x0000FF);
    p.Line(c, low, d, high, 0x0000FF);
    p.Line(d, high, 2100, high, 0x0000FF);
}

bool SpecialInairPanel::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        focusedInput_ = PanelFocusName;
    else if (e->type() == QEvent::FocusOut)
        focusedInput_.clear();
    return QFrame::eventFilter(o, e);
}

}  // namespace kr7
