/*
 * Keeps a printable twin of the loss panel and turns it into an image. The constructor builds the
 * labels once; fill then looks up the panel's widgets by object name and copies their texts,
 * visibility and choices, and picture lays the form out and grabs it. A print therefore calls fill
 * before picture, or the image shows the state of an earlier fill. The link to the panel is the
 * names alone: a widget renamed there leaves its label here empty without any error.
 */
#include "input/air_handling_unit/print_cav_loss.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/air_handling_unit/unit_schematic.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum : int { TitleText = 5525, SurroundingsText = 5534 };

// The sheet's picture: 9975 twips wide (15 twips a pixel), 17.6 cm on paper.
constexpr int PictureWidth = 665;
// 1440 twips make an inch, so 9975 twips are 6.927 inches or 17.59 cm.
constexpr double PictureWidthCm = 9975.0 / 1440.0 * 2.54;

// A label made without a text number is marked DataText, as its text comes from the panel and not
// from the language texts.
QLabel* PrintLabel(QWidget* parent, const QString& name, int text = 0)
{
    auto* l = Named(new QLabel(parent), name, text);
    if (text == 0)
        l->setProperty("DataText", true);
    return l;
}

// Black when chosen, light grey when not.
void Choice(QLabel* l, bool chosen)
{
    l->setStyleSheet(chosen ? QStringLiteral("color: #000000") : QStringLiteral("color: #c0c0c0"));
}

// The search goes through all levels below the panel and gives null when the name is absent or
// belongs to a widget of another type. TextOf relies on this to find out which kind of widget it
// has.
template <typename T = QWidget>
const T* Part(const QWidget& panel, const QString& name)
{
    return panel.findChild<const T*>(name);
}

// Visibility is asked relative to the panel, so a widget counts as shown even while the panel
// itself or its window is hidden. A missing widget counts as not shown.
bool Shown(const QWidget& panel, const QString& name)
{
    const QWidget* w = Part(panel, name);
    return w && w->isVisibleTo(&panel);
}

// The tested types do not derive from one another, so their order does not decide the result for a
// single widget of that name. A name that is not found gives an empty text.
QString TextOf(const QWidget& panel, const QString& name)
{
    if (const auto* b = Part<QLineEdit>(panel, name))
        return b->text();
    if (const auto* l = Part<QLabel>(panel, name))
        return l->text();
    if (const auto* o = Part<QAbstractButton>(panel, name))
        return o->text();
    if (const auto* g = Part<QGroupBox>(panel, name))
        return g->title();
    return QString();
}

}  // namespace

// Only a reference to texts is kept and fill uses it at each print, so that object has to outlive
// the form.
PrintCAVLoss::PrintCAVLoss(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setObjectName(QStringLiteral("PrintCAVLoss"));
    // Lets picture call show, which the layout needs, without a window appearing to the user.
    setAttribute(Qt::WA_DontShowOnScreen);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    AdvancedPic_ = Named(new QFrame(this), QStringLiteral("AdvancedPic"));
    // The width is fixed and only the height follows the contents, which is why picture can state
    // a constant width on paper.
    AdvancedPic_->setFixedWidth(PictureWidth);
    AdvancedPic_->setAutoFillBackground(true);
    // The selector names the frame, so the rule does not pass to the labels inside it.
    AdvancedPic_->setStyleSheet(QStringLiteral("QFrame#AdvancedPic { background-color: white; }"));
    outer->addWidget(AdvancedPic_);
    auto* v = new QVBoxLayout(AdvancedPic_);
    auto* title = PrintLabel(AdvancedPic_, QStringLiteral("Label30"), TitleText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);

    // The drawing of the unit, its shares written as labels.
    schematic_ = new UnitSchematic(AdvancedPic_, [this](QWidget* host, int i) {
        // The number i is the index into LeesLa_. Entries 6 and 7 are made further down, outside
        // the drawing, and fill writes all eight without a null test, so the drawing has to ask
        // for 0 to 5.
        auto* l = PrintLabel(host, QStringLiteral("LeesLa_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(41);
        LeesLa_[std::size_t(i)] = l;
        return l;
    });
    v->addWidget(schematic_);

    // The fan blocks: the supply fan at the left, the exhaust fan at the right.
    auto* fans = new QHBoxLayout;
    v->addLayout(fans);
    for (int k = 0; k < 2; ++k) {
        auto* block = new QVBoxLayout;
        InAirFanFrame_[std::size_t(k)] = PrintLabel(AdvancedPic_, QStringLiteral("InAirFanFrame_%1").arg(k));
        block->addWidget(InAirFanFrame_[std::size_t(k)]);
        auto* framed = Named(new QFrame(AdvancedPic_), QStringLiteral("InAirFanFramed_%1").arg(k));
        framed->setFrameShape(QFrame::Box);
        InAirFanFramed_[std::size_t(k)] = framed;
        auto* g = new QGridLayout(framed);
        // The captions of both fans share one array: the supply fan has 0 to 5 and the exhaust fan
        // 6 to 11. The first four stand around the two values, the last two above the option
        // groups.
        const int l = 6 * k;
        for (int j = 0; j < 6; ++j) {
            InAirFanFramel_[std::size_t(l + j)] = PrintLabel(framed, QStringLiteral("InAirFanFramel_%1").arg(l + j));
            InAirFanFramel_[std::size_t(l + j)]->setWordWrap(j >= 4);
        }
        // A row is caption, value, caption. For the exhaust fan (k = 1) and j = 1 these are
        // caption 6 + 2 = 8, value 2 + 1 = 3 and caption 9.
        for (int j = 0; j < 2; ++j) {
            QLabel* value = PrintLabel(framed, QStringLiteral("InAirFanFramet_%1").arg(2 * k + j));
            value->setAlignment(Qt::AlignCenter);
            value->setFixedWidth(41);
            InAirFanFramet_[std::size_t(2 * k + j)] = value;
            g->addWidget(InAirFanFramel_[std::size_t(l + 2 * j)], j, 0);
            g->addWidget(value, j, 1);
            g->addWidget(InAirFanFramel_[std::size_t(l + 2 * j + 1)], j, 2);
        }
        const QString prefix = k == 0 ? QStringLiteral("InFan_") : QStringLiteral("ExhaustFan_");
        g->addWidget(InAirFanFramel_[std::size_t(l + 4)], 2, 0, 1, 3);
        auto* ph = new QHBoxLayout;
        for (int j = 0; j < 2; ++j) {
            position_[std::size_t(k)][std::size_t(j)] = PrintLabel(framed, prefix + QStringLiteral("position_%1").arg(j));
            ph->addWidget(position_[std::size_t(k)][std::size_t(j)]);
        }
        ph->addStretch();
        g->addLayout(ph, 3, 0, 1, 3);
        g->addWidget(InAirFanFramel_[std::size_t(l + 5)], 4, 0, 1, 3);
        for (int j = 0; j < 3; ++j) {
            EngHeat_[std::size_t(k)][std::size_t(j)] = PrintLabel(framed, prefix + QStringLiteral("EngHeat_%1").arg(j));
            g->addWidget(EngHeat_[std::size_t(k)][std::size_t(j)], 5 + j, 0, 1, 3);
        }
        block->addWidget(framed);
        block->addStretch();
        fans->addLayout(block, 1);
    }

    // The limit, the losses to the surroundings and the sensor's share.
    auto* g = new QGridLayout;
    v->addLayout(g);
    LowLimitL_[0] = PrintLabel(AdvancedPic_, QStringLiteral("LowLimitL_0"));
    LowLimit_ = PrintLabel(AdvancedPic_, QStringLiteral("LowLimit"));
    LowLimitL_[1] = PrintLabel(AdvancedPic_, QStringLiteral("LowLimitL_1"));
    LowLimitL_[2] = PrintLabel(AdvancedPic_, QStringLiteral("LowLimitL_2"), SurroundingsText);
    Lees07Label_ = PrintLabel(AdvancedPic_, QStringLiteral("Lees07Label"));
    // LeesL_ has labels only at 6 and 7, so its other entries stay null and fill has to skip them.
    for (int i : {6, 7}) {
        LeesLa_[std::size_t(i)] = PrintLabel(AdvancedPic_, QStringLiteral("LeesLa_%1").arg(i));
        LeesL_[std::size_t(i)] = PrintLabel(AdvancedPic_, QStringLiteral("LeesL_%1").arg(i));
    }
    // The array keeps the panel's own numbering, so entries 0 to 9 stay null and must not be used.
    DiffTemp_[10] = PrintLabel(AdvancedPic_, QStringLiteral("DiffTemp_10"));
    DiffTemp_[11] = PrintLabel(AdvancedPic_, QStringLiteral("DiffTemp_11"));
    // A null entry leaves its grid cell empty.
    const std::array<std::array<QLabel*, 4>, 3> rows{{{LowLimitL_[0], LowLimit_, LowLimitL_[1], DiffTemp_[11]},
                                                      {LowLimitL_[2], LeesLa_[6], LeesL_[6], DiffTemp_[10]},
                                                      {Lees07Label_, LeesLa_[7], LeesL_[7], nullptr}}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (QLabel* l = rows[std::size_t(r)][std::size_t(c)])
                g->addWidget(l, r, c);
    g->setColumnStretch(3, 1);
    v->addStretch();
}

void PrintCAVLoss::fill(const QWidget& panel)
{
    // Translation comes first, so that the texts copied from the panel have the last word. The
    // title and LowLimitL_[2] are not copied below and get their text from here alone.
    SetFormLanguageTexts(*this, texts_);
    auto copy = [&](QLabel* l, const QString& name) {
        l->setVisible(Shown(panel, name));
        l->setText(TextOf(panel, name));
    };
    // The drawing as the panel shows it: its parts, the fans' sides, the rises and the exchanger's points.
    if (const auto* drawn = panel.findChild<const UnitSchematic*>(QStringLiteral("UnitSchematic")))
        schematic_->copyLayout(*drawn);
    for (int i = 0; i <= 7; ++i) {
        if (i >= 6)
            copy(LeesL_[std::size_t(i)], QStringLiteral("LeesL_%1").arg(i));
        // The panel's Lees_ widgets go by another prefix here: Lees_3 fills LeesLa_3.
        copy(LeesLa_[std::size_t(i)], QStringLiteral("Lees_%1").arg(i));
    }
    for (int i : {10, 11})
        copy(DiffTemp_[std::size_t(i)], QStringLiteral("DiffTemp_%1").arg(i));
    for (int k = 0; k < 2; ++k) {
        const QString frame = QStringLiteral("InAirFanFrame_%1").arg(k);
        // One caption decides for the whole fan block. The two value labels need no call of their
        // own, because they lie inside the frame and disappear with it.
        const bool shown = Shown(panel, frame);
        InAirFanFrame_[std::size_t(k)]->setText(TextOf(panel, frame));
        InAirFanFrame_[std::size_t(k)]->setVisible(shown);
        InAirFanFramed_[std::size_t(k)]->setVisible(shown);
        for (int j = 6 * k; j < 6 * k + 6; ++j) {
            InAirFanFramel_[std::size_t(j)]->setText(TextOf(panel, QStringLiteral("InAirFanFramel_%1").arg(j)));
            InAirFanFramel_[std::size_t(j)]->setVisible(shown);
        }
        const QString prefix = k == 0 ? QStringLiteral("InFan_") : QStringLiteral("ExhaustFan_");
        InAirFanFramet_[std::size_t(2 * k)]->setText(TextOf(panel, prefix + QStringLiteral("EngEff")));
        InAirFanFramet_[std::size_t(2 * k + 1)]->setText(TextOf(panel, prefix + QStringLiteral("FanEff")));
        // Copies the caption of an option and returns whether it is checked; a missing option
        // counts as not checked.
        auto option = [&](QLabel* l, const QString& name) {
            l->setText(TextOf(panel, name));
            l->setVisible(shown);
            const auto* o = Part<QAbstractButton>(panel, name);
            return o && o->isChecked();
        };
        // The first option alone decides both colours, so one of the two is black even when
        // neither is checked. The second call is made only to copy its caption.
        const bool before = option(position_[std::size_t(k)][0], prefix + QStringLiteral("position_0"));
        option(position_[std::size_t(k)][1], prefix + QStringLiteral("position_1"));
        Choice(position_[std::size_t(k)][0], before);
        Choice(position_[std::size_t(k)][1], !before);
        int chosen = -1;
        // The option call has to stay in front of the test of chosen: in the other order, the
        // captions after the first checked option would no longer be copied.
        for (int j = 0; j < 3; ++j)
            if (option(EngHeat_[std::size_t(k)][std::size_t(j)], prefix + QStringLiteral("EngHeat_%1").arg(j)) && chosen < 0)
                chosen = j;
        // None chosen: the colours stay as they were.
        if (chosen >= 0)
            for (int j = 0; j < 3; ++j)
                Choice(EngHeat_[std::size_t(k)][std::size_t(j)], j == chosen);
    }
    copy(LowLimit_, QStringLiteral("LowLimit"));
    copy(LowLimitL_[0], QStringLiteral("LowLimitL_0"));
    copy(LowLimitL_[1], QStringLiteral("LowLimitL_1"));
    copy(Lees07Label_, QStringLiteral("Lees07Label"));
}

QImage PrintCAVLoss::picture(double& widthCm, double& heightCm)
{
    // Laid out off screen, then taken as a picture.
    show();
    // The frame takes its size from the new texts before the form is fitted around it.
    AdvancedPic_->adjustSize();
    adjustSize();
    const QImage image = AdvancedPic_->grab().toImage();
    hide();
    widthCm = PictureWidthCm;
    // The height keeps the proportions of the image: 665 by 950 pixels give 17.59 × 950 / 665 =
    // 25.14 cm. A screen that doubles the pixels doubles both sides and gives the same size. An
    // image without width gives 0 and avoids the division by zero.
    heightCm = image.width() > 0 ? PictureWidthCm * image.height() / image.width() : 0;
    return image;
}

}  // namespace kr7
