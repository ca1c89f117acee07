/*
 * Shows the data of a Sveby place in a modal window: the place itself, a table of temperature
 * statistics and the degree hours. The six boxes of the table hold either shares of time or
 * temperatures, depending on the chosen mode. The work happens on set_, a copy of the stored view
 * inputs, which done writes back to the project. Changes to the controls lead to
 * ParOfDay_Combo_Click for the table or to GradDag_Calc for the degree hours. The flag ready_
 * keeps the table from being calculated while the controls are being filled.
 */
#include "input/climate_data/climate_data_sveby.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/climate/climate_sketch.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_statistics.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

QLabel* label(QWidget* parent, const QString& name, int tag)
{
    return Named(new QLabel(parent), name, tag);
}

// For values rather than captions: the tag is 0 and the text is set by code.
QLabel* dataLabel(QWidget* parent, const QString& name)
{
    QLabel* l = label(parent, name, 0);
    l->setProperty("DataText", true);
    return l;
}

}  // namespace

// The order of steps matters: first the widgets are built, then the stored inputs fill them, then
// the remaining change handlers are connected, and last ready_ is set and both calculations run.
// Since fields_ and set_ are initialised from ctx_, that member has to be declared before them.
ClimateData_Sveby::ClimateData_Sveby(ClimateDataContext ctx, QWidget* parent)
    : QDialog(parent), ctx_(std::move(ctx)), fields_(ctx_.prompt, ctx_.texts, this), set_(ctx_.project.kv.Kv_SvebyViewSet)
{
    setObjectName(QStringLiteral("ClimateData_Sveby"));
    // "Data för klimat": the place stands in the window itself.
    setProperty("Tag", 3865);
    setModal(true);
    const Texts& t = ctx_.texts;
    auto* layout = new QVBoxLayout(this);

    // The place.
    auto* place = new QGridLayout;
    place->addWidget(label(this, QStringLiteral("Label4"), 8416), 0, 0);
    const std::int16_t nr = ctx_.project.kv.SVEBY16;
    auto* siteName = dataLabel(this, QStringLiteral("SiteName"));
    place->addWidget(siteName, 0, 1, 1, 3);
    place->addWidget(label(this, QStringLiteral("Label3_0"), 511), 1, 0);
    auto* lon = dataLabel(this, QStringLiteral("Longitud"));
    place->addWidget(lon, 1, 1);
    place->addWidget(label(this, QStringLiteral("Label3_1"), 510), 2, 0);
    auto* lat = dataLabel(this, QStringLiteral("Latitud"));
    place->addWidget(lat, 2, 1);
    place->addWidget(label(this, QStringLiteral("Label18"), 8417), 1, 2);
    auto* lan = dataLabel(this, QStringLiteral("Lan"));
    place->addWidget(lan, 1, 3);
    place->addWidget(label(this, QStringLiteral("Label1"), 8418), 2, 2);
    auto* bbr = dataLabel(this, QStringLiteral("BBR"));
    place->addWidget(bbr, 2, 3);
    layout->addLayout(place);
    try {
        // The lookups take the place number as it is stored and may throw for one that is not in
        // the table. The catch below lets the window open all the same, with its statistics and
        // degree hours.
        const SVEBY16_DataClass& D = ctx_.climate.D;
        siteName->setText(D.SiteName(nr, ctx_.project.kv.SVEBY16_Generation));
        lon->setText(EditableNumberText(double(D.Longitud(nr)), 'g', 6, ctx_.locale));
        lat->setText(EditableNumberText(double(D.Latitude(nr)), 'g', 6, ctx_.locale));
        lan->setText(D.Lan(nr));
        bbr->setText(EditableNumberText(double(D.BBR(nr)), 'g', 6, ctx_.locale));
    } catch (const std::exception&) {
        // A place number the table does not hold leaves the place fields empty.
    }

    // The temperature table.
    auto* stats = new QGroupBox(this);
    stats->setObjectName(QStringLiteral("Statistics"));
    auto* g = new QGridLayout(stats);
    parOfDay_ = Named(new QComboBox(stats), QStringLiteral("ParOfDay_Combo"));
    // The item index is the part of the day passed to the statistics, and it also picks from the
    // three-entry arrays in ParOfDay_Combo_Click, so the order must stay whole day, day, night.
    for (int n : {8410, 8411, 8412})
        parOfDay_->addItem(t.Strings(n));
    g->addWidget(parOfDay_, 0, 0);
    info1_ = label(stats, QStringLiteral("Info_1_Label"), 0);
    g->addWidget(info1_, 0, 1, 1, 3);
    auto* picture1 = new QGroupBox(stats);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* pv = new QVBoxLayout(picture1);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        giveTime_[std::size_t(i)] = Named(new QRadioButton(picture1), QStringLiteral("GiveTime_Option_%1").arg(i), 8414 + i);
        group->addButton(giveTime_[std::size_t(i)]);
        pv->addWidget(giveTime_[std::size_t(i)]);
    }
    g->addWidget(picture1, 1, 0, 1, 2);
    giveTimeLabel_ = label(stats, QStringLiteral("GiveTime_Label"), 0);
    g->addWidget(giveTimeLabel_, 1, 2, 1, 2);
    // Places the six boxes beside their rows in the table: box 3 belongs to row 5, which is grid
    // row 7 because the table starts at grid row 2. ParOfDay_Combo_Click has the same list, and
    // the two must agree.
    const int rowOfInput[6] = {1, 2, 3, 5, 6, 7};
    for (int r = 0; r < 9; ++r) {
        descr_[std::size_t(r)] = label(stats, QStringLiteral("Descr_val_%1").arg(r), 0);
        tempVal_[std::size_t(r)] = label(stats, QStringLiteral("TempVal1_%1").arg(r), 0);
        sort_[std::size_t(r)] = label(stats, QStringLiteral("Sort_%1").arg(r), 0);
        g->addWidget(descr_[std::size_t(r)], 2 + r, 0);
        g->addWidget(tempVal_[std::size_t(r)], 2 + r, 1);
        g->addWidget(sort_[std::size_t(r)], 2 + r, 2);
    }
    descr_[0]->setText(t.Strings(8419));
    descr_[4]->setText(t.Strings(509));
    descr_[8]->setText(t.Strings(8420));
    // Rows 0, 4 and 8 have no input box, so their captions and units are the same in both modes
    // and are set just once.
    for (int r : {0, 4, 8})
        sort_[std::size_t(r)]->setText(t.Strings(8435));
    for (int i = 0; i < 6; ++i) {
        proc_[std::size_t(i)] = Named(new QLineEdit(stats), QStringLiteral("Proc_%1").arg(i));
        procLabel_[std::size_t(i)] = label(stats, QStringLiteral("Proc_Label_%1").arg(i), 0);
        auto* row = new QHBoxLayout;
        row->addWidget(proc_[std::size_t(i)]);
        row->addWidget(procLabel_[std::size_t(i)], 1);
        g->addLayout(row, 2 + rowOfInput[i], 3);
        proc_[std::size_t(i)]->setMaximumWidth(70);
        // The boxes hold shares of the time, 0..100 %, or any temperature (one beyond the class table
        // counts the classes the table holds).
        fields_.addHeld(
            proc_[std::size_t(i)], [this](const Texts& t) { return t.Strings(giveTime_[1]->isChecked() ? 8408 : 8407); },
            [this] {
                // Caption and range are given as functions so that they follow the mode chosen at
                // the time: 150 lies outside the range for shares but inside the one for
                // temperatures.
                constexpr double Largest = std::numeric_limits<float>::max();
                return giveTime_[1]->isChecked() ? std::pair{-Largest, Largest} : std::pair{0.0, 100.0};
            });
        // Connected before the boxes have any content, so ready_ must still be false while the
        // constructor fills them.
        onChange(proc_[std::size_t(i)], [this] { ParOfDay_Combo_Click(); });
    }
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);
    auto* statsRow = new QHBoxLayout;
    statsRow->addWidget(new ClimateSketch(t, this));
    statsRow->addWidget(stats, 1);
    layout->addLayout(statsRow);

    // Degree hours.
    auto* deg = new QGroupBox(this);
    deg->setObjectName(QStringLiteral("DegreeHours"));
    auto* d = new QGridLayout(deg);
    label30_ = label(deg, QStringLiteral("Label30"), 478);
    uppT_ = Named(new QLineEdit(deg), QStringLiteral("UppT"));
    uppTs1_ = Named(new QLineEdit(deg), QStringLiteral("UppTs1"));
    uppTs2_ = Named(new QLineEdit(deg), QStringLiteral("UppTs2"));
    d->addWidget(label30_, 0, 0);
    d->addWidget(uppT_, 0, 1);
    d->addWidget(label(deg, QStringLiteral("Label31"), 8435), 0, 2);
    d->addWidget(label(deg, QStringLiteral("Label32"), 477), 1, 0);
    d->addWidget(uppTs1_, 1, 1);
    d->addWidget(label(deg, QStringLiteral("Label33"), 8435), 1, 2);
    d->addWidget(label(deg, QStringLiteral("Label5"), 542), 2, 0);
    d->addWidget(uppTs2_, 2, 1);
    d->addWidget(label(deg, QStringLiteral("Label2"), 8435), 2, 2);
    const int typTags[3] = {471, 470, 8413};
    auto* typGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        typ_[std::size_t(i)] = Named(new QRadioButton(deg), QStringLiteral("Typ_%1").arg(i), typTags[i]);
        typGroup->addButton(typ_[std::size_t(i)]);
        d->addWidget(typ_[std::size_t(i)], i, 3);
    }
    results_.place(*d, deg, 3);
    layout->addWidget(deg);
    // The base temperature and the limits, any temperature a Single holds; limits beyond the table count
    // only its classes.
    constexpr double Largest = std::numeric_limits<float>::max();
    fields_.addHeld(uppT_, 478, -Largest, Largest);
    fields_.addHeld(uppTs1_, 477, -Largest, Largest);
    fields_.addHeld(uppTs2_, 542, -Largest, Largest);

    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    // reject ends in the overridden done, so this button also stores the inputs in set_.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    SetFormLanguageTexts(*this, t);

    // The stored inputs into the controls; nothing is computed until they all stand.
    giveTime_[set_(16) == 1 ? 1 : 0]->setChecked(true);
    // Called directly because the mode buttons have no handler yet. It fills the six boxes, and
    // the calculation at its end is skipped while ready_ is false.
    modeChoice();
    // The setting is stored as a float and is used as an index into typ_, so it is limited first:
    // a stored 5 becomes 2 and a stored -1 becomes 0.
    const int kind = std::clamp(int(set_(6)), 0, 2);
    const float base = set_(7), upper = set_(8), lower = set_(9);
    typ_[std::size_t(kind)]->setChecked(true);
    uppT_->setText(PlainText(DynamicValue(base), ctx_.locale));
    uppTs1_->setText(PlainText(DynamicValue(upper), ctx_.locale));
    uppTs2_->setText(PlainText(DynamicValue(lower), ctx_.locale));
    // A placeholder in every row until the statistics fill them.
    for (QLabel* value : tempVal_)
        value->setText(QStringLiteral("9999"));
    parOfDay_->setCurrentIndex(std::clamp(int(set_(17)), 0, 2));

    // Both buttons of the pair report a switch; reacting only to the one turned on makes the boxes
    // refill once.
    for (int i = 0; i < 2; ++i)
        onChange(giveTime_[std::size_t(i)], [this](bool on) {
            if (on)
                modeChoice();
        });
    onChange(parOfDay_, [this] { ParOfDay_Combo_Click(); });
    for (int i = 0; i < 3; ++i)
        onChange(typ_[std::size_t(i)], [this, i](bool on) {
            if (!on)
                return;
            label30_->setText(i == 2 ? ctx_.texts.Strings(8409) : ctx_.texts.Strings(i == 0 ? 478 : 541));
            GradDag_Calc();
        });
    for (QLineEdit* box : {uppT_, uppTs1_, uppTs2_})
        onChange(box, [this] { GradDag_Calc(); });
    // The option was checked before its handler was connected, so the caption that fits the stored
    // kind has to be set here.
    label30_->setText(kind == 2 ? t.Strings(8409) : t.Strings(kind == 0 ? 478 : 541));
    // From here on a change recalculates the table. GradDag_Calc has no such guard; it is spared
    // half-filled boxes because its handlers are connected only after the three boxes have their
    // text.
    ready_ = true;
    ParOfDay_Combo_Click();
    GradDag_Calc();
    resize(std::max(width(), 760), height());
}

// Refills the six boxes for the chosen mode. Each mode has its own slots in set_, 0..5 for shares
// and 10..15 for temperatures, so switching back and forth brings back the earlier inputs of each.
void ClimateData_Sveby::modeChoice()
{
    const bool wasReady = ready_;
    // Stops the box handlers during the refill. Otherwise, on a switch to temperatures, changing
    // box 0 would start a calculation while boxes 1..5 still hold shares, and those shares would
    // be stored as temperatures in slots 11..15.
    ready_ = false;
    const bool share = giveTime_[0]->isChecked();
    giveTimeLabel_->setText(ctx_.texts.Strings(share ? 8407 : 8408));
    // Box 2, for example, reads slot 2 for a share and slot 12 for a temperature.
    for (int i = 0; i < 6; ++i)
        proc_[std::size_t(i)]->setText(PlainText(DynamicValue(set_(share ? i : 10 + i)), ctx_.locale));
    // The earlier value is put back rather than true, because the constructor calls this before
    // the window is ready.
    ready_ = wasReady;
    ParOfDay_Combo_Click();
}

// Reads the mode, the part of the day and the six boxes, has ComputeSvebyStats evaluate the class
// hours and writes the table. It serves as the handler for the boxes and the list, and as the last
// step of a mode change.
void ClimateData_Sveby::ParOfDay_Combo_Click()
{
    if (!ready_)
        return;
    const Texts& t = ctx_.texts;
    const int part = parOfDay_->currentIndex();
    SvebyStatsInput in;
    in.part = part;
    in.mode = giveTime_[1]->isChecked() ? 1 : 0;
    set_(16) = float(in.mode);
    // All six boxes are read before any of them is stored, so one unfinished number also leaves
    // the six stored inputs of this mode untouched.
    for (int i = 0; i < 6; ++i) {
        // A box being typed into that holds no number yet leaves the table as it stands.
        const auto v = fields_.value(proc_[std::size_t(i)]);
        if (!v)
            return;
        in.inputs[std::size_t(i)] = float(*v);
    }
    const ClimateClass& c = ctx_.climate;
    // The three arrays follow the order of the items in the list, so `part` picks the matching
    // extremes and mean.
    const float maxT[3] = {c.MaxTempDygn, c.MaxTempDag, c.MaxTempNatt};
    const float meanT[3] = {c.AverageTempDygn, c.AverageTempDag, c.AverageTempNatt};
    const float minT[3] = {c.MinTempDygn, c.MinTempDag, c.MinTempNatt};
    in.maxTemp = maxT[part];
    in.meanTemp = meanT[part];
    in.minTemp = minT[part];
    const SvebyStats s = ComputeSvebyStats(ctx_.tables.Kv_ClassHours, in);
    const QLocale& loc = ctx_.locale;
    for (int r : {0, 4, 8})
        tempVal_[std::size_t(r)]->setText(Format(double(s.rowValue[std::size_t(r)]), QStringLiteral("0.00"), loc));
    info1_->setText(t.Strings(8403) + Format(double(s.totalHours), QStringLiteral("0"), loc));
    const int rowOfInput[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        const int r = rowOfInput[i];
        const QString typed = proc_[std::size_t(i)]->text();
        // The modes swap what is given and what is found. For a share, the row shows the
        // temperature found and the label beside the box shows the time; for a temperature, the
        // row shows hours and the label gives hours and share.
        if (in.mode == 0) {
            set_(i) = in.inputs[std::size_t(i)];
            tempVal_[std::size_t(r)]->setText(Format(double(s.rowValue[std::size_t(r)]), QStringLiteral("0.00"), loc));
            descr_[std::size_t(r)]->setText(t.Strings(8404) + typed + QStringLiteral("%"));
            sort_[std::size_t(r)]->setText(t.Strings(1067));
            // With no hours in the table the label is left empty instead of showing a time.
            procLabel_[std::size_t(i)]->setText(s.totalHours > 0 ? SvebyTimeText(s.inputHours[std::size_t(i)], t, loc)
                                                                 : QString());
        } else {
            set_(10 + i) = in.inputs[std::size_t(i)];
            // Boxes 0..2 stand above the middle row 4 and boxes 3..5 below it, and each half has
            // its own leading text. The number is repeated as it was typed, not reformatted.
            descr_[std::size_t(r)]->setText(t.Strings(i < 3 ? 8405 : 8406) + typed + t.Strings(1067));
            sort_[std::size_t(r)]->setText(t.Strings(1056));
            tempVal_[std::size_t(r)]->setText(Format(double(s.inputHours[std::size_t(i)]), QStringLiteral("0"), loc));
            // With 876 hours and a share of 10, the label shows 876, text 8400, an equals sign and
            // 10.00%, with the decimal sign of the locale.
            procLabel_[std::size_t(i)]->setText(Format(double(s.inputHours[std::size_t(i)]), QStringLiteral("0"), loc) +
                                                t.Strings(8400) + QStringLiteral(" = ") +
                                                Format(double(s.inputShare[std::size_t(i)]), QStringLiteral("0.00"), loc) +
                                                QStringLiteral("%"));
        }
    }
}

// Needs a number in all three boxes; if one is missing, neither the stored inputs nor the figures
// change.
void ClimateData_Sveby::GradDag_Calc()
{
    const auto base = fields_.value(uppT_);
    const auto upper = fields_.value(uppTs1_);
    const auto lower = fields_.value(uppTs2_);
    if (!base || !upper || !lower)
        return;
    // The three options are in one exclusive button group, so the loop finds the checked one. Its
    // index is cast to DegreeKind below, so the order of the buttons must match that enumeration.
    int kind = 0;
    for (int i = 0; i < 3; ++i)
        if (typ_[std::size_t(i)]->isChecked())
            kind = i;
    // Stored before the calculation, so the inputs are kept even when they give no result.
    set_(6) = float(kind);
    set_(7) = float(*base);
    set_(8) = float(*upper);
    set_(9) = float(*lower);
    // An empty result puts dashes in the figures, so numbers from earlier inputs never stand
    // beside the new ones.
    const auto d = BandDegreeHours(ctx_.tables.Kv_ClassHours, float(*base), float(*upper), float(*lower), DegreeKind(kind));
    if (d)
        results_.show(*d, ctx_.locale);
    else
        results_.showMissing();
}

// Qt leads accept, reject and the closing of a visible dialog through done, which makes this the
// one place where set_ goes back to the project. Until then the changes exist only in the window's
// copy.
void ClimateData_Sveby::done(int result)
{
    // Closing keeps the inputs for the next opening: they are the view's own, not the project's.
    ctx_.project.kv.Kv_SvebyViewSet = set_;
    QDialog::done(result);
}

}  // namespace kr7
