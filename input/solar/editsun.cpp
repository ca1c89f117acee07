/*
 * Builds a dialog with 90 number boxes for sun curves, draws one curve beside them while the user
 * types, and moves numbers between the boxes and the table that the context's curves() hands out.
 * fill() copies the table's numbers for sunCase() into the boxes, and store() writes them back
 * once the boxes have passed their check. Form_Load must run after the constructor, which leaves
 * the boxes empty and no radio button checked. Typing, or choosing a type or direction, ends in
 * preview(), which reads the boxes and not the table.
 */
#include "input/solar/editsun.h"

#include "model/project/input_ranges.h"

#include "model/climate/sun_curve_defaults.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

constexpr int TextCaption = 610;
constexpr int TextSaveFile = 612;
constexpr int TextKind = 613;
constexpr int TextTypes[3] = {615, 614, 616};                  // Direkt, Diffus, Total
// The index is also the table's direction number, the grid column and the radio button's number,
// so this order can't change alone.
constexpr int TextDirections[5] = {621, 620, 618, 619, 617};   // Horisontell, Söder, Öster, Väster, Norr
// Rows 0 to 4 are the polynomial's coefficients. Rows 5 to 8 are high level, high break, low level
// and low break, which parameterOf turns into -1 to -4.
constexpr int TextRows[9] = {654, 185, 185, 185, 185, 650, 649, 648, 647};
constexpr int TextClear = 646;
constexpr int TextOk = 286;
constexpr int TextRestore = 643;
constexpr int TextClimateFilter = 1469;
constexpr int TextReplaceFile = 2359;
constexpr int TextCancel = 15;

// The curve parameter of field row r: the polynomial's coefficients, then the levels and breaks.
int parameterOf(int row) { return row <= 4 ? row : 4 - row; }

constexpr std::uint32_t Blue = 0xFF0000;  // blue * 65536 + green * 256 + red
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;

// A parameter may be any number a Single holds.
constexpr double MaxParameter = input_ranges::SingleMax;

}  // namespace

editsun::editsun(SunEditorContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("editsun"));
    setProperty("Tag", TextCaption);
    build();
    SetFormLanguageTexts(*this, c_.texts);
    // The powers of the temperature keep the word "Temp" of their language.
    for (const char* prefix : {"RowLabel_", "RowLabelB_"})
        for (int r = 2; r <= 4; ++r)
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(prefix) + QString::number(r)))
                l->setText(c_.texts.Strings(185) + QStringLiteral("^%1").arg(r));
}

editsun::~editsun() = default;

void editsun::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    preview();
}

void editsun::build()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);
    numbers_ = new NumberFields(c_.prompt, c_.texts, this);
    for (int type = 0; type < 2; ++type) {
        auto* group = Named(new QGroupBox(this), QStringLiteral("Grid_%1").arg(type), TextTypes[type]);
        auto* grid = new QGridLayout(group);
        for (int d = 0; d < 5; ++d)
            grid->addWidget(Named(new QLabel(group), QStringLiteral("Head_%1_%2").arg(type).arg(d), TextDirections[d]),
                            0, 1 + d);
        for (int r = 0; r < 9; ++r) {
            grid->addWidget(Named(new QLabel(group), type == 0 ? QStringLiteral("RowLabel_%1").arg(r)
                                                               : QStringLiteral("RowLabelB_%1").arg(r),
                                  TextRows[r]),
                            1 + r, 0);
            for (int d = 0; d < 5; ++d) {
                // The name gives the direction, then the row: vd1_2 is direct, Söder, row 2, and
                // is kept in fields_[0][1][2].
                auto* b = Named(new QLineEdit(group),
                                QStringLiteral("%1%2_%3").arg(type == 0 ? QStringLiteral("vd") : QStringLiteral("vb")).arg(d).arg(r));
                b->setMinimumWidth(70);
                b->setMaximumWidth(90);
                fields_[std::size_t(type)][std::size_t(d)][std::size_t(r)] = b;
                grid->addWidget(b, 1 + r, 1 + d);
                const int textType = TextTypes[type], textRow = TextRows[r], textDir = TextDirections[d];
                numbers_->addHeld(
                    b,
                    [textType, textRow, textDir](const Texts& t) {
                        return t.Strings(textType) + QStringLiteral(", ") + t.Strings(textDir) + QStringLiteral(", ") +
                               NumberFields::withoutAccelerators(t.Strings(textRow));
                    },
                    -MaxParameter, MaxParameter);
                // textChanged also fires for texts set by code, so filling_ keeps fill() from
                // drawing once for each of up to 90 changed boxes.
                connect(b, &QLineEdit::textChanged, this, [this] {
                    if (!filling_)
                        preview();
                });
            }
        }
        left->addWidget(group);
    }
    // The row labels of the powers are written after the translation; their boxes carry no number.
    for (const char* prefix : {"RowLabel_", "RowLabelB_"})
        for (int r = 2; r <= 4; ++r)
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(prefix) + QString::number(r)))
                l->setProperty("Tag", QVariant());

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Frame1"), TextKind);
    auto* f = new QVBoxLayout(frame);
    for (int i = 0; i < 3; ++i) {
        typ_[std::size_t(i)] = Named(new QRadioButton(frame), QStringLiteral("typ_%1").arg(i), TextTypes[i]);
        f->addWidget(typ_[std::size_t(i)]);
        onClick(typ_[std::size_t(i)], [this] { typ_Click(); });
    }
    right->addWidget(frame);
    auto* directions = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        // Radio buttons exclude each other within one parent. These belong to the dialog and the
        // typ_ buttons to the frame, so a type and a direction can be checked at the same time.
        vstr_[std::size_t(i)] = Named(new QRadioButton(this), QStringLiteral("vstr_%1").arg(i), TextDirections[i]);
        directions->addWidget(vstr_[std::size_t(i)]);
        onClick(vstr_[std::size_t(i)], [this, i] { vstr_Click(i); });
    }
    right->addLayout(directions);
    Picturex_ = Named(new PictureBox(this), QStringLiteral("Picturex"));
    Picturex_->setMinimumSize(260, 200);
    right->addWidget(Picturex_, 1);
    auto* clear = Named(new QPushButton(this), QStringLiteral("Command3D1_0"), TextClear);
    auto* restore = Named(new QPushButton(this), QStringLiteral("Command3D1_4"), TextRestore);
    auto* save = Named(new QPushButton(this), QStringLiteral("Command2"), TextSaveFile);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Command3D1_3"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    for (QPushButton* b : {clear, restore, save, ok, cancel})
        right->addWidget(b);
    onClick(clear, [this] { Command3D1_Click(0); });
    onClick(restore, [this] { Command3D1_Click(4); });
    onClick(save, [this] { Command2_Click(); });
    onClick(ok, [this] { Command3D1_Click(3); });
    onClick(cancel, [this] { reject(); });
}

// The arguments come as type, row, direction, while the array is indexed type, direction, row. The
// indexes must already be in range; aviy, avix and avik check theirs before they ask.
QLineEdit* editsun::box(int type, int row, int direction) const
{
    return fields_[std::size_t(type)][std::size_t(direction)][std::size_t(row)];
}

void editsun::Form_Load()
{
    typ_[0]->setChecked(true);
    vstr_[0]->setChecked(true);
    // setChecked emits no clicked signal, so the direction is set by hand to match button 0.
    direction_ = 0;
    fill();
}

void editsun::fill()
{
    const Array<float, 4>& t = c_.curves();
    const std::int16_t k = c_.sunCase();
    // Held until the last box is written, so the preview reads one whole set of numbers and is
    // drawn once, below. In the table the types count from 1: the diffuse box of row 8 and
    // direction 4 shows t(k, 2, 4, -4).
    filling_ = true;
    for (int r = 0; r < 9; ++r)
        for (int type = 0; type < 2; ++type)
            for (int d = 0; d < 5; ++d)
                box(type, r, d)->setText(PlainText(DynamicValue(t(k, type + 1, d, parameterOf(r)))));
    filling_ = false;
    preview();
}

float editsun::field(int type, int row, int direction) const
{
    // What the preview draws of a field it would refuse: 0.
    return float(numbers_->value(box(type, row, direction)).value_or(0.0));
}

float editsun::aviy(int row, int direction) const
{
    if (direction < 0 || direction > 4 || row < 0 || row > 8)
        return 0;
    if (typ_[0]->isChecked())
        return field(0, row, direction);
    if (typ_[1]->isChecked())
        return field(1, row, direction);
    if (typ_[2]->isChecked())
        return field(0, row, direction) + field(1, row, direction);
    return 0;
}

float editsun::avix(int row, int direction) const
{
    if (direction < 0 || direction > 4 || row < 0 || row > 8)
        return 0;
    // Breaks are temperatures, so Total doesn't add them but takes those of the direct curve.
    return field(typ_[0]->isChecked() || typ_[2]->isChecked() ? 0 : 1, row, direction);
}

float editsun::avik(float x, int direction) const
{
    if (direction < 0 || direction > 4)
        return 0;
    // Horner's scheme from the highest power down. With coefficients 100, 2, 1, 1, 1 in rows 0 to
    // 4 and x = 3 the steps give 1, 4, 13, 41 and 223.
    const auto poly = [&](int type) {
        double v = 0;
        for (int k = 4; k >= 0; --k)
            v = v * double(x) + double(field(type, k, direction));
        return v;
    };
    if (typ_[0]->isChecked())
        return float(poly(0));
    if (typ_[1]->isChecked())
        return float(poly(1));
    if (typ_[2]->isChecked())
        return float(poly(0) + poly(1));
    return 0;
}

void editsun::vstr_Click(int index)
{
    direction_ = index;
    preview();
}

void editsun::typ_Click()
{
    for (int i = 0; i < 5; ++i)
        if (vstr_[std::size_t(i)]->isChecked())
            direction_ = i;
    preview();
}

void editsun::preview()
{
    PictureBox& p = *Picturex_;
    const int i = direction_;
    // The x axis is the temperature plus 50, so 0 to 105 covers -50 to 55 °C, and y rises from 0
    // at the bottom to 10500. Later calls paint over earlier ones: background, climate band, then
    // lines.
    p.Scale(0, 10500, 105, 0);
    p.FilledBox(0, 0, 100, 10500, Blue);
    // A range of -20 to 30 gives a white band from x = 30 to 80.
    const auto [low, high] = c_.climateRange ? c_.climateRange() : std::pair<float, float>{-50, 50};
    p.FilledBox(low + 50, 0, high + 50, 10500, White);
    p.Line(0, 0, 100, 0, Black);
    const float lb = avix(8, i);
    p.Line(lb + 50, 0, lb + 50, 10000, Black);
    const float lowLevel = aviy(7, i);
    p.Line(0, lowLevel, lb + 50, lowLevel, Black);
    const float hb = avix(6, i);
    // The polynomial as a dashed curve between the breaks, a stroke every half degree from the low break
    // on. Strokes outside the picture's -50..+55 °C are not drawn, so breaks far apart cost no time.
    constexpr double FirstShown = -50.5, LastShown = 55.0;
    double t = lb;
    if (t < FirstShown) {
        // The first stroke of the row that reaches the picture, found from the break's own half-degree
        // remainder (exact at any size, where a sum with the break would lose the picture's degrees).
        const double r = std::fmod(t, 0.5);
        // fmod keeps the sign of t, so a negative remainder is lifted by half a degree. A low
        // break of -60.2 leaves about -0.2, which becomes 0.3 and starts the row at -50.2, 20
        // strokes from the break. Counting up from -1e20 instead would never end, since adding 0.5
        // leaves such a double unchanged.
        t = FirstShown + (r < 0 ? r + 0.5 : 0.0);
    }
    for (; t <= hb && t <= LastShown; t += 0.5) {
        const float y = avik(float(t), i);
        // Half a step is drawn and half left open, which makes the dashes. A high break below the
        // low one gives no strokes.
        p.Line(t + 50, y, t + 50.25, y, Black);
    }
    p.Line(hb + 50, 0, hb + 50, 10000, Black);
    const float highLevel = aviy(5, i);
    p.Line(hb + 50, highLevel, 100, highLevel, Black);
}

bool editsun::store()
{
    // Checked before the first write, so a refused field can't leave the table half changed.
    if (!numbers_->checkAll())
        return false;
    Array<float, 4>& t = c_.curves();
    const std::int16_t k = c_.sunCase();
    for (int r = 0; r < 9; ++r)
        for (int type = 0; type < 2; ++type)
            for (int d = 0; d < 5; ++d)
                t(k, type + 1, d, parameterOf(r)) = field(type, r, d);
    return true;
}

void editsun::Command3D1_Click(int index)
{
    switch (index) {
    case 0:
        for (int r = 0; r < 9; ++r)
            for (int type = 0; type < 2; ++type)
                for (int d = 0; d < 5; ++d)
                    box(type, r, d)->setText(QStringLiteral("0"));
        break;
    case 3:
        if (store())
            accept();
        break;
    case 4:
        // The defaults go straight into the table, so Cancel afterwards doesn't bring the old
        // curves back. fill() then replaces what was typed in the boxes with the table's numbers.
        SetDefaultSunCurves(c_.curves(), c_.sunCase());
        fill();
        break;
    default:
        break;
    }
}

void editsun::Command2_Click()
{
    if (!numbers_->checkAll())
        return;
    FileChoice choice;
    choice.title = NumberFields::withoutAccelerators(c_.texts.Strings(TextSaveFile));
    choice.fileName = QStringLiteral("*.klm");
    choice.filter = c_.texts.Strings(TextClimateFilter);
    // The dialog offers climate files: a name without an ending becomes one, and a climate file of that
    // name, which the dialog did not ask about, is replaced only when the user says so.
    const auto path =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("klm"), c_.texts.Strings(TextReplaceFile));
    if (!path || path->isEmpty())
        return;
    // The table must hold the boxes' numbers before saveClimateFile runs, because the curves it
    // writes come from there.
    store();
    // A failed write leaves the window open and skips the calculation. Without a saveClimateFile
    // function the code goes on as after a good write.
    if (c_.saveClimateFile && !c_.saveClimateFile(*path))
        return;
    accept();
    if (c_.recalculate)
        c_.recalculate();
}

}  // namespace kr7
