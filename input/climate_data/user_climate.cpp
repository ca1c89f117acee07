/*
 * Shapes the day and night duration curves, fictitious and real, of the climate in force and draws
 * the chosen ones. The window holds a copy of the climate tables in work_: the one-level and
 * lower-limit buttons write to the climate and the copy together, pattern files are read into the
 * copy alone, and Aktivate_Click hands the copy's curves to the climate. Before each of these
 * writes to the climate, followClimateInForce takes a new copy if the curves were changed from
 * elsewhere. The diagram counts in half-degree classes, so class 40 stands for 20 degrees.
 */
#include "input/climate_data/user_climate.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/climate_data/curve_picture.h"
#include "model/climate/climate_pattern_file.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include <limits>

namespace kr7 {

namespace {

QLabel* label(QWidget* parent, const QString& name, int tag)
{
    return Named(new QLabel(parent), name, tag);
}

// Builds one exclusive choice from pairs of object name and tag, and hands the buttons back
// through the array. The array needs room for as many pointers as there are options, and the list
// may not be empty, because the first button is checked without a test. The Qt parent owns what is
// created here, so the stored pointers are valid as long as the box lives.
QGroupBox* frame(QWidget* parent, const QString& name, int tag, const std::vector<std::pair<QString, int>>& options,
                 QRadioButton** buttons)
{
    auto* box = Named(new QGroupBox(parent), name, tag);
    auto* v = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < options.size(); ++i) {
        buttons[i] = Named(new QRadioButton(box), options[i].first, options[i].second);
        group->addButton(buttons[i]);
        v->addWidget(buttons[i]);
    }
    // Checked before the constructor connects its handlers, so this first choice triggers neither
    // a redraw nor a change of panel; the constructor sets up the matching state itself.
    buttons[0]->setChecked(true);
    return box;
}

const QColor LightGrey(224, 224, 224);
const QColor Grey(192, 192, 192);
// The extension of a climate pattern file, as its file filter names it.
const QString PatternExtension = QStringLiteral("kmf");

}  // namespace

// The later members are initialised from ctx_, not from the parameter, which has been moved from
// by then. Members are initialised in the order of their declaration, so ctx_ has to be declared
// before them. The two taken tables start equal to the climate in force, so the first comparison
// in followClimateInForce finds a difference only if something has changed since.
UserClimate::UserClimate(ClimateDataContext ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(std::move(ctx)), fields_(ctx_.prompt, ctx_.texts, this), work_(ctx_.tables),
      takenHours_(ctx_.tables.Kv_ClassHours), takenCurves_(ctx_.tables.Kv_DurationCurves)
{
    setObjectName(QStringLiteral("UserClimate"));
    setProperty("Tag", 3079);
    // Closing hides the window without destroying it, so the choices and numbers in its boxes are
    // still there when it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    // These three frames are kept together because they are disabled as a group while the import
    // and export panel is open, see ImpExp_Click.
    waitingFrames_[0] = frame(this, QStringLiteral("PeriodF"), 3096,
                              {{QStringLiteral("Period_0"), 3099}, {QStringLiteral("Period_1"), 3098}, {QStringLiteral("Period_2"), 3097}},
                              period_.data());
    waitingFrames_[1] = frame(this, QStringLiteral("seldiagram"), 3085,
                              {{QStringLiteral("Diagram_0"), 3086}, {QStringLiteral("Diagram_1"), 811}, {QStringLiteral("Diagram_2"), 1004}},
                              diagram_.data());
    waitingFrames_[2] = frame(this, QStringLiteral("LockTemp"), 3100,
                              {{QStringLiteral("Mode_0"), 3104}, {QStringLiteral("Mode_1"), 3103},
                               {QStringLiteral("Mode_2"), 3102}, {QStringLiteral("Mode_3"), 3101}},
                              mode_.data());
    for (QWidget* f : waitingFrames_)
        left->addWidget(f);

    // The four panels of the modes.
    for (int m = 0; m < 4; ++m) {
        modescreen_[std::size_t(m)] = Named(new QGroupBox(this), QStringLiteral("Modescreen_%1").arg(m));
        left->addWidget(modescreen_[std::size_t(m)]);
    }
    {
        auto* g = new QGridLayout(modescreen_[0]);
        g->addWidget(label(modescreen_[0], QStringLiteral("Label_One"), 3087), 0, 0);
        oneLevelTemp_ = Named(new QLineEdit(QStringLiteral("10"), modescreen_[0]), QStringLiteral("OneLevelTemp"));
        g->addWidget(oneLevelTemp_, 0, 1);
        g->addWidget(label(modescreen_[0], QStringLiteral("Label_OneUnit"), 1067), 0, 2);
        auto* note = label(modescreen_[0], QStringLiteral("Label_OneNote"), 3088);
        note->setWordWrap(true);
        g->addWidget(note, 1, 0, 1, 3);
        auto* doOne = Named(new QPushButton(modescreen_[0]), QStringLiteral("DoOneLevel"), 3082);
        connect(doOne, &QPushButton::clicked, this, &UserClimate::DoOneLevel_Click);
        g->addWidget(doOne, 2, 1, 1, 2);
        // The range of 50 degrees either way matches the classes -100 to 100 to which
        // DoOneLevelCold_Click clamps its limit, at two classes to the degree.
        fields_.addHeld(oneLevelTemp_, 3087, -50, 50);
    }
    {
        auto* g = new QGridLayout(modescreen_[1]);
        g->addWidget(label(modescreen_[1], QStringLiteral("Label_Count"), 3094), 0, 0);
        text3_ = Named(new QLineEdit(QStringLiteral("2"), modescreen_[1]), QStringLiteral("Text3"));
        g->addWidget(text3_, 0, 1);
        nivanr_ = Named(new QComboBox(modescreen_[1]), QStringLiteral("nivånr"));
        g->addWidget(nivanr_, 1, 0, 1, 2);
        dontshowSelect2_ = label(modescreen_[1], QStringLiteral("DontshowSelect2"), 3093);
        g->addWidget(dontshowSelect2_, 2, 0, 1, 2);
        // The level and its hours: the levels have no operation of their own yet.
        auto* text2 = Named(new QLineEdit(modescreen_[1]), QStringLiteral("Text2"));
        auto* text4 = Named(new QLineEdit(QStringLiteral("1"), modescreen_[1]), QStringLiteral("Text4"));
        text2->setEnabled(false);
        text4->setEnabled(false);
        g->addWidget(text2, 3, 0);
        g->addWidget(label(modescreen_[1], QStringLiteral("Label_LevelUnit"), 3089), 3, 1);
        g->addWidget(text4, 4, 0);
        g->addWidget(label(modescreen_[1], QStringLiteral("Label_LevelHours"), 1056), 4, 1);
        auto* levelNote = label(modescreen_[1], QStringLiteral("Label_LevelNote"), 3088);
        levelNote->setWordWrap(true);
        g->addWidget(levelNote, 5, 0, 1, 2);
        onChange(text3_, [this] { levelList(); });
    }
    {
        auto* g = new QGridLayout(modescreen_[2]);
        g->addWidget(label(modescreen_[2], QStringLiteral("Label_Cold"), 3087), 0, 0);
        oneLevelColdTemp_ = Named(new QLineEdit(QStringLiteral("12"), modescreen_[2]), QStringLiteral("OneLevelColdTemp"));
        g->addWidget(oneLevelColdTemp_, 0, 1);
        g->addWidget(label(modescreen_[2], QStringLiteral("Label_ColdUnit"), 3089), 0, 2);
        auto* coldNote = label(modescreen_[2], QStringLiteral("Label_ColdNote"), 3088);
        coldNote->setWordWrap(true);
        g->addWidget(coldNote, 1, 0, 1, 3);
        auto* doCold = Named(new QPushButton(modescreen_[2]), QStringLiteral("DoOneLevelCold"), 3090);
        connect(doCold, &QPushButton::clicked, this, &UserClimate::DoOneLevelCold_Click);
        g->addWidget(doCold, 2, 1, 1, 2);
        fields_.addHeld(oneLevelColdTemp_, 3087, -50, 50);
    }
    {
        // An upper limit has no operation of its own yet.
        auto* g = new QGridLayout(modescreen_[3]);
        g->addWidget(label(modescreen_[3], QStringLiteral("Label_Warm"), 3087), 0, 0);
        auto* text6 = Named(new QLineEdit(modescreen_[3]), QStringLiteral("Text6"));
        text6->setEnabled(false);
        g->addWidget(text6, 0, 1);
        g->addWidget(label(modescreen_[3], QStringLiteral("Label_WarmUnit"), 3089), 0, 2);
        g->addWidget(label(modescreen_[3], QStringLiteral("Label_WarmTemp"), 185), 1, 0);
        auto* warmNote = label(modescreen_[3], QStringLiteral("Label_WarmNote"), 3088);
        warmNote->setWordWrap(true);
        g->addWidget(warmNote, 2, 0, 1, 3);
    }
    // Changing the mode reports twice, once from the button that is left and once from the one
    // that is chosen; acting on the second alone switches the panels once. The index is captured
    // by value, since the loop variable is gone when the handler runs.
    for (int m = 0; m < 4; ++m)
        onChange(mode_[std::size_t(m)], [this, m](bool on) {
            if (!on)
                return;
            for (int k = 0; k < 4; ++k)
                modescreen_[std::size_t(k)]->setVisible(k == m);
            // Filling the list again also puts its selection back on the first level, so a level
            // picked earlier is not kept across a change of mode.
            if (m == 1)
                levelList();
        });
    // The mode handlers run on a change only, so the starting state, with the first mode's panel
    // visible, has to be made by hand.
    for (int k = 1; k < 4; ++k)
        modescreen_[std::size_t(k)]->hide();

    auto* tips = label(this, QStringLiteral("tips"), 3108);
    tips->setWordWrap(true);
    left->addWidget(tips);
    // The curves to and from a climate pattern file.
    auto* files = new QHBoxLayout;
    auto* load = Named(new QPushButton(this), QStringLiteral("load"), 3091);
    auto* store = Named(new QPushButton(this), QStringLiteral("store"), 3092);
    connect(load, &QPushButton::clicked, this, &UserClimate::load_Click);
    connect(store, &QPushButton::clicked, this, &UserClimate::store_Click);
    files->addWidget(load);
    files->addWidget(store);
    left->addLayout(files);
    // One curve from a pattern file, or all of them into one, through the import and export panel.
    auto* curves = new QHBoxLayout;
    auto* impK = Named(new QPushButton(this), QStringLiteral("ImpK"), 3083);
    auto* expK = Named(new QPushButton(this), QStringLiteral("ExpK"), 3084);
    connect(impK, &QPushButton::clicked, this, [this] { ImpExp_Click(false); });
    connect(expK, &QPushButton::clicked, this, [this] { ImpExp_Click(true); });
    curves->addWidget(impK);
    curves->addWidget(expK);
    left->addLayout(curves);
    {
        auto* panel = Named(new QGroupBox(this), QStringLiteral("ImpExpPic"));
        impExpPic_ = panel;
        auto* v = new QVBoxLayout(panel);
        v->addWidget(label(panel, QStringLiteral("ImpExpLabel"), 3081));
        // The order of these four buttons is fixed by ImpExportOk_Click, which works out the day
        // or night part and the kind of curve from the position of the checked one.
        impExportChoice_ = frame(panel, QStringLiteral("ImpExportChoice"), 0,
                                 {{QStringLiteral("ImpExportChois_0"), 3464}, {QStringLiteral("ImpExportChois_1"), 3463},
                                  {QStringLiteral("ImpExportChois_2"), 3462}, {QStringLiteral("ImpExportChois_3"), 3461}},
                                 impExportChois_.data());
        v->addWidget(impExportChoice_);
        auto* exportNote = label(panel, QStringLiteral("ExportNote"), 8094);
        exportNote->setWordWrap(true);
        v->addWidget(exportNote);
        auto* row = new QHBoxLayout;
        auto* ok = Named(new QPushButton(panel), QStringLiteral("ImpExportOk"), 596);
        auto* cancelPanel = Named(new QPushButton(panel), QStringLiteral("ImpExportCancel"), 287);
        connect(ok, &QPushButton::clicked, this, &UserClimate::ImpExportOk_Click);
        connect(cancelPanel, &QPushButton::clicked, this, &UserClimate::ImpExportCancel_Click);
        row->addWidget(ok);
        row->addWidget(cancelPanel);
        v->addLayout(row);
        panel->hide();
        left->addWidget(panel);
    }
    auto* buttons = new QHBoxLayout;
    auto* aktivate = Named(new QPushButton(this), QStringLiteral("Aktivate"), 3082);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 3095);
    cancel->setProperty("CancelsInput", true);
    connect(aktivate, &QPushButton::clicked, this, &UserClimate::Aktivate_Click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(aktivate);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    left->addStretch(1);

    // The diagram and its scale.
    auto* right = new QVBoxLayout;
    kurva_ = Named(new CurvePicture(this), QStringLiteral("Kurva"));
    right->addWidget(kurva_, 1);
    auto* scale = new QHBoxLayout;
    autoscale_[0] = Named(new QRadioButton(this), QStringLiteral("Autoscale_0"), 3080);
    autoscale_[1] = Named(new QRadioButton(this), QStringLiteral("Autoscale_1"), 3105);
    auto* scaleGroup = new QButtonGroup(this);
    scaleGroup->addButton(autoscale_[0]);
    scaleGroup->addButton(autoscale_[1]);
    // Despite its name, the second button is the fixed scale: when it is checked, Rita_kurva reads
    // the two boxes, and with the first one it fits the scale to the curves. The window starts
    // with the fixed scale from -30 to 20 degrees.
    autoscale_[1]->setChecked(true);
    maxv_ = Named(new QLineEdit(QStringLiteral("20"), this), QStringLiteral("maxv"));
    minv_ = Named(new QLineEdit(QStringLiteral("-30"), this), QStringLiteral("minv"));
    maxv_->setMaximumWidth(60);
    minv_->setMaximumWidth(60);
    scale->addWidget(autoscale_[0]);
    scale->addWidget(autoscale_[1]);
    scale->addWidget(label(this, QStringLiteral("Label_max"), 3106));
    scale->addWidget(maxv_);
    scale->addWidget(label(this, QStringLiteral("Label_min"), 3107));
    scale->addWidget(minv_);
    scale->addStretch(1);
    right->addLayout(scale);
    layout->addLayout(right, 1);
    // The scale takes any temperature a Single holds.
    constexpr double Largest = std::numeric_limits<float>::max();
    fields_.addHeld(maxv_, 3106, -Largest, Largest);
    fields_.addHeld(minv_, 3107, -Largest, Largest);

    SetFormLanguageTexts(*this, ctx_.texts);
    // The count box got its text before its handler was connected, so the list has to be filled
    // once here.
    levelList();

    // Connected after everything that Rita_kurva reads has been created. A change within a group
    // switches one button off and another on, and the test keeps that to a single redraw.
    for (auto* b : {period_[0], period_[1], period_[2], diagram_[0], diagram_[1], diagram_[2], autoscale_[0], autoscale_[1]})
        onChange(b, [this](bool on) {
            if (on)
                Rita_kurva();
        });
    onChange(maxv_, [this] { Rita_kurva(); });
    onChange(minv_, [this] { Rita_kurva(); });
    resize(980, 640);
    Rita_kurva();
}

// Lists the curves that the period and diagram choices stand for, as pairs of part and kind, each
// 1 or 2. The first button of either group means both. With period_[0] and diagram_[2] checked the
// result is (1, 2) and (2, 2); with both first buttons it is all four pairs. The level buttons
// change exactly these curves and the diagram shows the same ones.
std::vector<std::pair<int, int>> UserClimate::chosenPairs() const
{
    std::vector<std::pair<int, int>> pairs;
    for (int part = 1; part <= 2; ++part)
        for (int kind = 1; kind <= 2; ++kind)
            if ((period_[0]->isChecked() || period_[std::size_t(part)]->isChecked()) &&
                (diagram_[0]->isChecked() || diagram_[std::size_t(kind)]->isChecked()))
                pairs.emplace_back(part, kind);
    return pairs;
}

void UserClimate::levelList()
{
    // The leading number of the text, rounded halves to even; no number or a count outside 2..999 shows
    // the hint and leaves the list as it is, as does a number too large to hold (typed key by key on the
    // way to a smaller one, or a slip).
    double v = 0;
    try {
        v = std::nearbyint(Val(text3_->text()));
    } catch (const OverflowError&) {
        v = 0;
    }
    // Tested while still a double, so the conversion to int below sees small numbers only. The
    // rounding comes first: 1.5 becomes 2 and is accepted, 2.5 also gives 2 levels, and 999.5
    // becomes 1000 and shows the hint.
    if (v >= 2 && v <= 999) {
        nivanr_->clear();
        for (int k = 1; k <= int(v); ++k)
            nivanr_->addItem(ctx_.texts.Strings(3109) + QString::number(k));
        nivanr_->setCurrentIndex(0);
        dontshowSelect2_->hide();
    } else {
        dontshowSelect2_->show();
    }
}

// Renames the entries in place instead of refilling the list, which keeps the selected level. The
// count comes from the list and not from the box, since the box may hold a number that levelList
// refused. Entry 0 is level 1, hence k + 1.
void UserClimate::followLanguage()
{
    for (int k = 0; k < nivanr_->count(); ++k)
        nivanr_->setItemText(k, ctx_.texts.Strings(3109) + QString::number(k + 1));
}

// Remembers the curves of the climate as known to this window. The level buttons call it after
// their own writes; without it followClimateInForce would take those for a foreign change and
// throw away curves read from a file along with the noted lower limits.
void UserClimate::noteClimateInForce()
{
    takenHours_ = ctx_.tables.Kv_ClassHours;
    takenCurves_ = ctx_.tables.Kv_DurationCurves;
}

// Compares the climate's two curve tables by value with those last noted. If either differs, the
// copy is replaced as a whole, so curves read from a file but not yet stored are lost, and the
// lower limits are forgotten, as they described the old curves. Returns true only in that case,
// which lets the caller skip a needless redraw.
bool UserClimate::followClimateInForce()
{
    if (ctx_.tables.Kv_ClassHours == takenHours_ && ctx_.tables.Kv_DurationCurves == takenCurves_)
        return false;
    work_ = ctx_.tables;
    for (auto& part : lowerLimit_)
        for (auto& limit : part)
            limit.reset();
    noteClimateInForce();
    return true;
}

bool UserClimate::event(QEvent* event)
{
    // Coming back to the window shows the climate in force.
    if (event->type() == QEvent::WindowActivate && followClimateInForce())
        Rita_kurva();
    return QWidget::event(event);
}

void UserClimate::DoOneLevel_Click()
{
    if (!fields_.check(oneLevelTemp_))
        return;
    // Has to come before the change. noteClimateInForce below marks the whole climate as seen, so
    // a foreign change not yet copied would go unnoticed afterwards, and Aktivate_Click would then
    // write the old curves of the copy over it.
    followClimateInForce();
    // The value is an optional and is read without a test here, which relies on the check above
    // having accepted the box.
    const float T = float(*fields_.value(oneLevelTemp_));
    // A level changes the climate in force at once, with no undo; the window's copy shows it too.
    for (const auto& [part, kind] : chosenPairs()) {
        SetOneLevel(ctx_.tables, part, CurveKind(kind), T);
        SetOneLevel(work_, part, CurveKind(kind), T);
        // The curve now has a single level, so a lower limit noted for the former curve must no
        // longer stretch it in curveOf.
        lowerLimit_[part][kind].reset();
    }
    noteClimateInForce();
    Rita_kurva();
}

void UserClimate::DoOneLevelCold_Click()
{
    if (!fields_.check(oneLevelColdTemp_))
        return;
    const float T = float(*fields_.value(oneLevelColdTemp_));
    followClimateInForce();
    for (const auto& [part, kind] : chosenPairs()) {
        SetLowerLimit(ctx_.tables, part, CurveKind(kind), T);
        SetLowerLimit(work_, part, CurveKind(kind), T);
        // The tables hold the changed hours but not the limit itself, so its class is kept here
        // for curveOf. At two classes to the degree, a limit of 12 degrees is class 24. The clamp
        // keeps the class within -100 to 100.
        lowerLimit_[part][kind] = std::clamp(TemperatureClass(double(T)), -100, 100);
    }
    noteClimateInForce();
    Rita_kurva();
}

void UserClimate::load_Click()
{
    const Texts& t = ctx_.texts;
    const auto path = ctx_.prompt.openFile({t.Strings(3091), QString(), QString(), t.Strings(8101)});
    if (!path)
        return;
    // The pattern replaces the curves of the window; the climate takes them with "Verkställ".
    const ClimatePatternRead read = ReadClimatePattern(work_, *path);
    if (!read.ok) {
        ctx_.prompt.inform(read.error.isEmpty() ? t.Strings(8102).arg(*path) : t.Strings(8103).arg(*path, read.error),
                           Icon::Exclamation);
        return;
    }
    // All four curves have come from the file, so the limits noted for the earlier ones no longer
    // describe them.
    for (auto& part : lowerLimit_)
        for (auto& limit : part)
            limit.reset();
    Rita_kurva();
}

// Writes the window's copy, so curves read from a file are included even if the climate has not
// taken them yet. A cancelled file dialog gives no path and nothing is written.
void UserClimate::store_Click()
{
    const Texts& t = ctx_.texts;
    // A name typed without the extension gets that of the file kind, so that the load finds it again.
    const auto path = SaveFileWithExtension(ctx_.prompt, {t.Strings(3092), QString(), QString(), t.Strings(8101)},
                                            PatternExtension, t.Strings(2359));
    if (!path)
        return;
    QString error;
    if (!WriteClimatePattern(work_, *path, &error))
        ctx_.prompt.inform(t.Strings(8104).arg(*path, error), Icon::Exclamation);
}

void UserClimate::ImpExp_Click(bool exporting)
{
    // Remembered for ImpExportOk_Click, because both directions share one panel and one OK button.
    exporting_ = exporting;
    // Import takes one curve; export writes them all, so there is nothing to choose.
    impExportChoice_->setVisible(!exporting);
    // Found by object name, so the names here must stay the same as those given in the
    // constructor.
    impExpPic_->findChild<QWidget*>(QStringLiteral("ImpExpLabel"))->setVisible(!exporting);
    impExpPic_->findChild<QWidget*>(QStringLiteral("ExportNote"))->setVisible(exporting);
    // The panel takes the place of the level panels and the tips, which wait meanwhile, so the window
    // keeps its height.
    for (QWidget* m : modescreen_)
        m->hide();
    findChild<QWidget*>(QStringLiteral("tips"))->hide();
    impExpPic_->show();
    // With the mode buttons disabled, no mode handler can bring a level panel back beside the open
    // import and export panel. The period and diagram choices are held still as well.
    for (QWidget* f : waitingFrames_)
        f->setEnabled(false);
}

// Closes the panel and undoes what ImpExp_Click did to the window, without touching any curve. A
// successful import or export ends here too. The level panel to show again is taken from the
// checked mode button, so nothing had to be saved when the panel opened.
void UserClimate::ImpExportCancel_Click()
{
    impExpPic_->hide();
    for (QWidget* f : waitingFrames_)
        f->setEnabled(true);
    findChild<QWidget*>(QStringLiteral("tips"))->show();
    for (int m = 0; m < 4; ++m)
        modescreen_[std::size_t(m)]->setVisible(mode_[std::size_t(m)]->isChecked());
}

// Carries out the import or export chosen when the panel was opened. A cancelled file dialog or a
// failed read or write returns early and leaves the panel open for another try; success closes it.
void UserClimate::ImpExportOk_Click()
{
    const Texts& t = ctx_.texts;
    if (exporting_) {
        const auto path = SaveFileWithExtension(ctx_.prompt, {t.Strings(3084), QString(), QString(), t.Strings(8101)},
                                                PatternExtension, t.Strings(2359));
        if (!path)
            return;
        QString error;
        if (!WriteClimatePattern(work_, *path, &error)) {
            ctx_.prompt.inform(t.Strings(8104).arg(*path, error), Icon::Exclamation);
            return;
        }
    } else {
        int chosen = 0;
        // Stops at 3 without testing the last button, so chosen is within 0 to 3 whatever is
        // checked. A chosen value of 2 gives part 2 and, being even, the fictitious kind, which is
        // the night fictitious curve.
        while (chosen < 3 && !impExportChois_[std::size_t(chosen)]->isChecked())
            ++chosen;
        // Day fictitious, day real, night fictitious, night real.
        const int part = chosen < 2 ? 1 : 2;
        const CurveKind kind = chosen % 2 == 0 ? CurveKind::Fictitious : CurveKind::Real;
        const auto path = ctx_.prompt.openFile({t.Strings(3083), QString(), QString(), t.Strings(8101)});
        if (!path)
            return;
        // Reads into the window's copy, so the climate keeps its own curve until Aktivate_Click.
        const ClimatePatternRead read = ReadClimatePatternCurve(work_, *path, part, int(kind));
        if (!read.ok) {
            ctx_.prompt.inform(read.error.isEmpty() ? t.Strings(8102).arg(*path) : t.Strings(8103).arg(*path, read.error),
                               Icon::Exclamation);
            return;
        }
        // One curve was replaced, so one limit is dropped; those of the other three still fit
        // their curves.
        lowerLimit_[part][int(kind)].reset();
        Rita_kurva();
    }
    ImpExportCancel_Click();
}

void UserClimate::Aktivate_Click()
{
    // Curves the window took from a file for a climate since replaced are not written over the new one.
    followClimateInForce();
    // If the call above found a changed climate, the copy already equals it and these two lines
    // write the same curves back. Otherwise they hand over all four curves, whichever ones are
    // shown. The other tables of the climate are left alone.
    ctx_.tables.Kv_ClassHours = work_.Kv_ClassHours;
    ctx_.tables.Kv_DurationCurves = work_.Kv_DurationCurves;
    work_ = ctx_.tables;
    close();
}

void UserClimate::closeEvent(QCloseEvent* event)
{
    // What was not stored (curves read from a file) is dropped: the next opening starts from the climate
    // in force, which holds every level set.
    work_ = ctx_.tables;
    QWidget::closeEvent(event);
}

// Draws the whole diagram anew: first the scale, then grid, axes and figures, and last the chosen
// curves, so that they lie on top. Vertical positions are temperature classes of half a degree,
// horizontal ones are shares from 0 to 100.
void UserClimate::Rita_kurva()
{
    const auto pairs = chosenPairs();
    if (autoscale_[1]->isChecked()) {
        // A box being typed into that holds no number yet keeps the diagram as it is.
        const auto top = fields_.value(maxv_);
        const auto bottom = fields_.value(minv_);
        if (!top || !bottom)
            return;
        // The boxes hold degrees and the scale counts classes, so 20 and -30 become 40 and -60.
        // The doubling is done in double, where even the largest Single does not overflow.
        ymax_ = 2 * *top;
        ymin_ = 2 * *bottom;
    } else {
        // The limits start the wrong way round so that the first curve with hours sets both. If
        // every chosen curve is empty they stay at -100 and 100, and the test below turns them
        // into 2 and -2, a scale from -1 to 1 degree.
        ymax_ = -100;
        ymin_ = 100;
        for (const auto& [part, kind] : pairs) {
            const DurationCurve c = curveOf(part, kind);
            if (c.lowest > c.highest)
                continue;
            ymax_ = std::max(ymax_, double(c.highest));
            ymin_ = std::min(ymin_, double(c.lowest));
        }
    }
    // A scale without height gets one degree above and below.
    if (ymax_ <= ymin_) {
        // This also catches boxes that are equal or swapped. With 20 in both, the limits are 40
        // and 40, the middle is 40 and the scale runs from 38 to 42, which is 19 to 21 degrees.
        const double mid = (ymax_ + ymin_) / 2;
        ymax_ = mid + 2;
        ymin_ = mid - 2;
    }
    CurvePicture& k = *kurva_;
    k.Cls();
    // The margin has to move the edge outwards whatever the sign. A top of 40 gives 44, while a
    // top of -20 must be multiplied by less than 1 to rise, giving -18. The bottom works the other
    // way: -60 gives -69 and 20 gives 17.
    const double top = ymax_ >= 0 ? 1.1 * ymax_ : 0.9 * ymax_;
    const double bottom = ymin_ <= 0 ? 1.15 * ymin_ : 0.85 * ymin_;
    k.Scale(-5, top, 107, bottom);
    k.FilledBox(-5, top, 107, bottom, Qt::white);
    // Calls draw at multiples of the step, upwards from 0 to the top and downwards from 0 to the
    // bottom, so the lines fall on round temperatures whatever the scale. With a top of 20000 and
    // a step of 2 there would be 10000 lines, so the step becomes 20. It is a parameter by value,
    // so the thinning does not carry over to the next series.
    auto series = [&](double step, auto draw) {
        // A scale far beyond any climate's temperatures would draw its lines by the million: they thin
        // out tenfold until each side has at most a thousand.
        while (std::max(ymax_, -ymin_) / step > 1000)
            step *= 10;
        for (double y = 0; y <= ymax_; y += step)
            draw(y);
        for (double y = 0; y >= ymin_; y -= step)
            draw(y);
    };
    // A step of 2 classes is one degree and a step of 10 is five. The light lines come first, so
    // that the darker ones cover them where both fall on the same temperature.
    series(2, [&](double y) { k.Line(0, y, 100, y, LightGrey); });
    series(10, [&](double y) { k.Line(0, y, 100, y, Grey); });
    for (int x = 0; x <= 100; x += 10)
        k.Line(x, ymin_, x, ymax_, Grey);
    k.Line(0, ymin_, 0, ymax_, Qt::black);
    k.Line(0, 0, 100, 0, Qt::black);
    series(10, [&](double y) { k.Line(99, y, 101, y, Qt::black); });
    for (int x = 0; x <= 100; x += 10)
        k.Line(x, 1.02 * ymin_, x, 0.98 * ymin_, Qt::black);
    // A figure at every 20 classes, which is every ten degrees; halving the class gives the
    // degrees, so class -60 is marked -30.
    series(20, [&](double y) { k.Text(102, y + (ymax_ - ymin_) / 40, Format(y / 2.0, QStringLiteral("0"), ctx_.locale)); });
    for (int x = 0; x <= 100; x += 10)
        k.Text(x - 2, 1.02 * ymin_, QString::number(x));
    for (const auto& [part, kind] : pairs)
        DrawCurv(part, kind);
}

// Gives the curve as it is to be drawn, for the automatic scale as well as for DrawCurv, so both
// agree on where it starts. With a limit at class 24 and the coldest hours in class 26, the curve
// starts at 24. An empty curve, whose lowest class is above its highest, is returned unchanged,
// since moving its start could make it look filled.
DurationCurve UserClimate::curveOf(int part, int kind) const
{
    DurationCurve c = DurationCurveOf(work_, part, CurveKind(kind));
    // Below a lower limit the part holds no hours: the curve starts at the limit's class, at share 0.
    if (const std::optional<int>& limit = lowerLimit_[part][kind]; limit && c.lowest <= c.highest && *limit < c.lowest)
        c.lowest = *limit;
    return c;
}

void UserClimate::DrawCurv(int part, int kind)
{
    if ((kind != 1 && kind != 2) || (part != 1 && part != 2))
        return;
    const DurationCurve c = curveOf(part, kind);
    const QColor red(255, 0, 0);
    if (c.lowest > c.highest)
        return;
    // A single class would give a single point and no visible line, so the level is drawn across
    // the full width from 0 to 100.
    if (c.lowest == c.highest) {
        kurva_->Polyline({QPointF(0, c.highest), QPointF(100, c.highest)}, red);
        return;
    }
    std::vector<QPointF> points;
    // Both ends are included, so classes 24 to 27 give four points, each with its share as x and
    // its class as y.
    for (int t = c.lowest; t <= c.highest; ++t)
        points.emplace_back(double(c.share(t)), double(t));
    kurva_->Polyline(std::move(points), red);
}

}  // namespace kr7
