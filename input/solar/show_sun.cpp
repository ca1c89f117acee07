/*
 * Shows areas, radiation and its spread over the facades in read-only boxes, and forms the
 * radiation figures anew while a temperature, angle or reflectance is typed. Form_Load reads the
 * project, writes the areas and then sets the temperature to 50, which starts the first run of
 * Inp_Change. That method alone forms the radiation figures; a new angle or reflectance reaches it
 * through editsChanged. The edits live in angle_ and reflectance_, while project_ keeps the values
 * it was opened with. Command1_Click hands the edits on through the context when they differ from
 * those read at opening.
 */
#include "input/solar/show_sun.h"

#include "engine/driver/solar_gains.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace kr7 {

namespace {

constexpr int TextRadiationHeading = 2982;
constexpr int TextRelocation = 2983;
constexpr int TextSum = 2985;
constexpr int TextReflectance = 2986;
constexpr int TextAngle = 2987;
constexpr int TextFacades = 1927;
constexpr int TextPerFloor = 2988;
constexpr int TextGridDirections[4] = {2992, 2991, 2990, 2989};  // söder, öster, väster, norr
constexpr int TextGridHeading = 2993;
constexpr int TextWindowArea = 2994;
constexpr int TextFacadeArea = 2995;
constexpr int TextFloorArea = 2996;
constexpr int TextShare = 2997;
constexpr int TextShareFloor = 2998;
// One order serves every block of four boxes: index 0 to 3 means the same direction here, in
// TextGridDirections and in the figures' arrays.
constexpr int TextRows[4] = {620, 618, 619, 617};  // Söder, Öster, Väster, Norr
constexpr int TextDirect = 615;
constexpr int TextDiffuse = 614;
constexpr int TextTemperature = 3000;
constexpr int TextSolarFactor = 3001;
constexpr int TextTotal = 2573;
constexpr int TextClass = 1322;
constexpr int TextUpdateError = 3004;
constexpr int TextNotANumber = 3722;
constexpr int TextTitle = 101;
constexpr int TextSquareMetre = 7890;
constexpr int TextWattPerSquareMetre = 7892;
constexpr int TextOk = 286;  // &OK
constexpr int TextCancel = 15;

// The Sol boxes of the grid: [direction][kind direct 0 / diffuse 1][facade].
constexpr int GridBox[4][2][4] = {{{15, 16, 17, 18}, {19, 20, 21, 22}},
                                  {{23, 24, 25, 26}, {27, 28, 45, 46}},
                                  {{47, 48, 49, 50}, {51, 52, 53, 54}},
                                  {{55, 56, 57, 58}, {59, 60, 61, 62}}};

QLabel* label(QWidget* parent, const QString& name, int text)
{
    return Named(new QLabel(parent), name, text);
}

}  // namespace

show_sun::show_sun(SunWindowContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("show_sun"));
    build();
    SetFormLanguageTexts(*this, c_.texts);
    // The window's title bar stays empty; its figures name themselves. A blank, because the platform
    // fills an empty title with the program's name.
    setWindowTitle(QStringLiteral(" "));
}

show_sun::~show_sun() = default;

void show_sun::build()
{
    auto* outer = new QVBoxLayout(this);
    // The boxes are addressed by number: 0 floor area, 1 to 4 solar factors, 5 to 8 direct and 9
    // to 12 diffuse radiation, 13 and 14 the totals of the area block, 15 to 28 and 45 to 62 the
    // grid, 29 to 44 the areas and shares, 63 to 66 the facade sums, 67 the total, 68 to 71 the
    // relocation. A number changed in a layout must change in the put calls too.
    for (int i = 0; i < 72; ++i) {
        auto* box = Named(new QLineEdit(this), QStringLiteral("Sol_%1").arg(i));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(64);
        box->setMaximumWidth(96);
        Sol_[std::size_t(i)] = box;
    }
    const auto sol = [this](int i) { return Sol_[std::size_t(i)]; };

    // The areas by facade.
    auto* areas = new QGridLayout;
    outer->addLayout(areas);
    int col = 1;
    const int heads[4] = {TextWindowArea, TextFacadeArea, TextShare, TextShareFloor};
    // Each heading takes two columns, one for the box and one for its unit, so heading 2 stands in
    // column 5 and its unit in column 6. The boxes below use the same columns 1, 3, 5 and 7.
    for (int h = 0; h < 4; ++h) {
        areas->addWidget(label(this, QStringLiteral("AreaHead_%1").arg(h), heads[h]), 0, col);
        areas->addWidget(h < 2 ? label(this, QStringLiteral("AreaUnit_%1").arg(h), TextSquareMetre)
                               : Named(new QLabel(QStringLiteral("%"), this), QStringLiteral("AreaUnit_%1").arg(h)),
                         0, col + 1);
        col += 2;
    }
    for (int f = 0; f < 4; ++f) {
        areas->addWidget(label(this, QStringLiteral("AreaRow_%1").arg(f), TextRows[f]), 1 + f, 0);
        areas->addWidget(sol(29 + f), 1 + f, 1);
        areas->addWidget(sol(33 + f), 1 + f, 3);
        areas->addWidget(sol(37 + f), 1 + f, 5);
        areas->addWidget(sol(41 + f), 1 + f, 7);
    }
    areas->addWidget(label(this, QStringLiteral("AreaTotal"), TextTotal), 5, 0);
    // The totals are numbered against the reading order: 14 ends the share column and 13 the
    // column per floor area.
    areas->addWidget(sol(14), 5, 5);
    areas->addWidget(sol(13), 5, 7);
    areas->addWidget(label(this, QStringLiteral("FloorLabel"), TextFloorArea), 6, 0);
    areas->addWidget(sol(0), 6, 1);
    areas->addWidget(label(this, QStringLiteral("FloorUnit"), TextSquareMetre), 6, 2);
    areas->setColumnStretch(9, 1);

    // The radiation by compass direction and the inputs.
    auto* radiation = Named(new QGroupBox(this), QStringLiteral("we"), TextRadiationHeading);
    outer->addWidget(radiation);
    auto* r = new QGridLayout(radiation);
    r->addWidget(label(radiation, QStringLiteral("Label1_0"), TextDirect), 0, 1);
    r->addWidget(label(radiation, QStringLiteral("Label1_1"), TextDiffuse), 0, 2);
    r->addWidget(label(radiation, QStringLiteral("Label1_2"), TextSolarFactor), 0, 4);
    r->addWidget(label(radiation, QStringLiteral("Label1_3"), TextRelocation), 0, 5);
    for (int d = 0; d < 4; ++d) {
        r->addWidget(label(radiation, QStringLiteral("RadRow_%1").arg(d), TextRows[d]), 1 + d, 0);
        r->addWidget(sol(5 + d), 1 + d, 1);
        r->addWidget(sol(9 + d), 1 + d, 2);
        r->addWidget(label(radiation, QStringLiteral("RadUnit_%1").arg(d), TextWattPerSquareMetre), 1 + d, 3);
        r->addWidget(sol(1 + d), 1 + d, 4);
        r->addWidget(sol(68 + d), 1 + d, 5);
    }
    temperature_ = Named(new QLabel(radiation), QStringLiteral("Text_29"), TextTemperature);
    r->addWidget(temperature_, 0, 7);
    Inp_ = Named(new QLineEdit(radiation), QStringLiteral("Inp_0"));
    Inp_->setMaximumWidth(80);
    r->addWidget(Inp_, 0, 8);
    r->addWidget(label(radiation, QStringLiteral("Text_30"), TextAngle), 1, 7);
    Inpa_ = Named(new QLineEdit(radiation), QStringLiteral("Inpa"));
    Inpa_->setMaximumWidth(80);
    r->addWidget(Inpa_, 1, 8);
    r->addWidget(label(radiation, QStringLiteral("Text_31"), TextReflectance), 2, 7);
    Inpb_ = Named(new QLineEdit(radiation), QStringLiteral("Inpb"));
    Inpb_->setMaximumWidth(80);
    r->addWidget(Inpb_, 2, 8);
    r->setColumnStretch(6, 1);

    // The distribution onto the facades.
    auto* grid = Named(new QGroupBox(this), QStringLiteral("Label2_0"), TextGridHeading);
    outer->addWidget(grid);
    auto* g = new QGridLayout(grid);
    g->addWidget(label(grid, QStringLiteral("Label2_1"), TextFacades), 0, 0);
    for (int d = 0; d < 4; ++d) {
        auto* head = label(grid, QStringLiteral("Label2_%1").arg(2 + d), TextGridDirections[d]);
        head->setAlignment(Qt::AlignCenter);
        g->addWidget(head, 0, 1 + 2 * d, 1, 2);
        g->addWidget(label(grid, QStringLiteral("GridDirect_%1").arg(d), TextDirect), 1, 1 + 2 * d);
        g->addWidget(label(grid, QStringLiteral("GridDiffuse_%1").arg(d), TextDiffuse), 1, 2 + 2 * d);
    }
    g->addWidget(label(grid, QStringLiteral("Label2_6"), TextSum), 0, 9);
    for (int f = 0; f < 4; ++f) {
        g->addWidget(label(grid, QStringLiteral("Label2_%1").arg(7 + f), TextGridDirections[f]), 2 + f, 0);
        // Direction and kind choose the column, the facade the row: d = 1, k = 0, f = 2 puts box
        // 25 in row 4, column 3. The box numbers jump from 28 to 45 because the areas use 29 to
        // 44, so they come from the table and not from a formula.
        for (int d = 0; d < 4; ++d)
            for (int k = 0; k < 2; ++k)
                g->addWidget(sol(GridBox[d][k][f]), 2 + f, 1 + 2 * d + k);
        g->addWidget(sol(63 + f), 2 + f, 9);
    }
    g->addWidget(sol(67), 5, 10);
    g->addWidget(label(grid, QStringLiteral("Label2_11"), TextPerFloor), 6, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Command1"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    onClick(ok, [this] { Command1_Click(); });
    onClick(cancel, [this] { reject(); });

    // Just the angle and the reflectance are registered. The temperature box is outside acceptAll,
    // so its text can't hold back OK.
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    fields_->add(
        Inpa_, TextAngle, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return double(angle_); }, [this](double v) { angle_ = float(v); },
        [](double v) { return PlainText(DynamicValue(float(v))); });
    fields_->add(
        Inpb_, TextReflectance, 0, 1, [this] { return double(reflectance_); },
        [this](double v) { reflectance_ = float(v); }, [](double v) { return PlainText(DynamicValue(float(v))); });
    // textChanged reports texts set by code too. Form_Load relies on that for the temperature and
    // suppresses it through updating_ for the other two.
    connect(Inp_, &QLineEdit::textChanged, this, [this] { Inp_Change(); });
    connect(Inpa_, &QLineEdit::textChanged, this, [this] { editsChanged(); });
    connect(Inpb_, &QLineEdit::textChanged, this, [this] { editsChanged(); });
}

void show_sun::put(int index, float value) { Sol_[std::size_t(index)]->setText(PlainText(DynamicValue(value))); }

// For the sums, which are passed on as doubles; put would narrow them to float before they are
// written.
void show_sun::putDouble(int index, double value) { Sol_[std::size_t(index)]->setText(PlainText(DynamicValue(value))); }

void show_sun::Form_Load()
{
    if (c_.opening)
        c_.opening();
    updating_ = true;
    project_ = c_.project();
    // The stored pair stays as read and is what OK compares with; the other pair follows the
    // typing. Both edits must be set before showAll, which gets its numbers from the functions
    // given to fields_.
    storedAngle_ = angle_ = project_.orientation;
    storedReflectance_ = reflectance_ = project_.groundReflectance;
    fields_->showAll();
    const SunAreaBlock a = SunDisplayAreas(project_);
    put(0, a.floorArea);
    for (int f = 0; f < 4; ++f) {
        put(29 + f, a.window[std::size_t(f)]);
        put(33 + f, a.facade[std::size_t(f)]);
        put(37 + f, a.windowShare[std::size_t(f)]);
        put(41 + f, a.windowPerFloor[std::size_t(f)]);
    }
    put(13, a.totalPerFloor);
    put(14, a.totalShare);
    const std::array<float, 4> relocation = c_.relocation ? c_.relocation() : std::array<float, 4>{};
    for (int i = 0; i < 4; ++i)
        put(68 + i, relocation[std::size_t(i)]);
    // Cleared before the temperature is set, or Inp_Change would return at once and the figures
    // would not be formed.
    updating_ = false;
    // setText emits textChanged only when the text differs. On a second opening with 50 still in
    // the box nothing would be computed, so the update is called directly.
    if (Inp_->text() == QStringLiteral("50"))
        Inp_Change();
    else
        Inp_->setText(QStringLiteral("50"));
}

void show_sun::editsChanged()
{
    if (updating_)
        return;
    // The display follows what the boxes hold while it reads; a refused text waits for OK.
    if (const auto a = fields_->value(Inpa_))
        angle_ = float(*a);
    if (const auto b = fields_->value(Inpb_))
        reflectance_ = float(*b);
    // Both boxes share the temperature's update, so while the temperature box is empty a new angle
    // is remembered but not shown until a temperature is typed.
    Inp_Change();
}

void show_sun::Inp_Change()
{
    if (updating_)
        return;
    QString t = Inp_->text();
    // An emptied box is a pause in typing: the last figures stand and no message appears.
    if (t.isEmpty())
        return;
    if (t == QStringLiteral(".")) {
        Inp_->setText(QStringLiteral("0."));  // runs the update for "0."
        Inp_->setCursorPosition(2);
        return;
    }
    // A lone minus sign is the start of a negative number and is shown as class 0, without a
    // message.
    int c = 0;
    if (t != QStringLiteral("-")) {
        double T = 0;
        try {
            T = NumValueSimple(t);
        } catch (const std::exception&) {
            // This value fails the range test below, so the text gets no message there and goes on
            // to SunDisplayClass as a very high temperature.
            T = 1e300;  // beyond every class
        }
        // A temperature of the display's range must be a number as a whole ("5x" is none); the figures
        // stay as they were.
        if (T >= -50.0 && T <= 50.0 && !ReadNumberField(t, -50.0, 50.0)) {
            c_.prompt.message(c_.texts.Strings(TextUpdateError) + QLatin1Char('\n') +
                                  c_.texts.Strings(TextNotANumber).arg(t),
                              Buttons::Ok, Icon::Exclamation, c_.texts.Strings(TextTitle));
            return;
        }
        c = SunDisplayClass(T);
    }
    SunDisplayProject p = project_;
    p.orientation = angle_;
    p.groundReflectance = reflectance_;
    try {
        // The figures are formed before the first box is written, so an error thrown here leaves
        // the earlier ones standing.
        const SunFigures f = SunDisplayFigures(p, c, c_.vstreck);
        temperature_->setText(c_.texts.Strings(TextClass) + PlainText(DynamicValue(f.classTemperature)) +
                              QStringLiteral(" °C"));
        for (int i = 0; i < 4; ++i) {
            put(1 + i, f.solarFactor[std::size_t(i)]);
            put(5 + i, f.direct[std::size_t(i)]);
            put(9 + i, f.diffuse[std::size_t(i)]);
        }
        // The radiation block stands; the grid that could not be formed keeps what it showed.
        if (!f.gridError.isEmpty()) {
            c_.prompt.message(c_.texts.Strings(TextUpdateError) + QLatin1Char('\n') + f.gridError, Buttons::Ok,
                              Icon::Exclamation, c_.texts.Strings(TextTitle));
            return;
        }
        for (int d = 0; d < 4; ++d)
            for (int fa = 0; fa < 4; ++fa) {
                // The first index is the compass direction of the column pair, the last the
                // facade: d = 2, fa = 3 writes boxes 50 and 54.
                put(GridBox[d][0][fa], f.directCell[std::size_t(d)][std::size_t(fa)]);
                put(GridBox[d][1][fa], f.diffuseCell[std::size_t(d)][std::size_t(fa)]);
            }
        for (int fa = 0; fa < 4; ++fa)
            putDouble(63 + fa, f.facadeSum[std::size_t(fa)]);
        putDouble(67, f.total);
    } catch (const RuntimeError& e) {
        c_.prompt.message(c_.texts.Strings(TextUpdateError) + QLatin1Char('\n') + e.message(), Buttons::Ok,
                          Icon::Exclamation, c_.texts.Strings(TextTitle));
    }
}

void show_sun::Command1_Click()
{
    if (!fields_->acceptAll())
        return;
    // The weights are needed only to make the call; the returned angle is what counts here.
    Array<float, 2> weights{{1, 4}, {1, 4}};
    // The angle is kept in 0..360 as the calculation reads it.
    const float angle = OrientationWeights(angle_, weights);
    // The angle is compared after it was brought into range, so a typed angle that comes out as
    // the stored one is no change.
    const bool changed = angle != storedAngle_ || reflectance_ != storedReflectance_;
    accept();
    if (changed && c_.store)
        c_.store(angle, reflectance_);
}

}  // namespace kr7
