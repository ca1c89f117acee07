/*
 * Builds a modal window that shows the climate in force and makes a new one from a changed mean,
 * monthly values or a simple yearly description. Typing in the monthly or simple boxes generates
 * into work_ and draws the result from there, while ctx_.tables keeps the climate in force. The OK
 * and generate buttons check their boxes, fill work_ once more, record the kind of climate and
 * call apply, which copies work_ to the context and closes the window. One view is visible at a
 * time, switched by showPanels. Box handlers are connected with marks, which are set while the
 * window itself writes to those boxes.
 */
#include "input/climate_data/own_climate_editor.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "input/climate/climate_sketch.h"
#include "input/climate/design_temperature_panel.h"
#include "input/climate_data/climate_data_panels.h"
#include "input/climate_data/curve_picture.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_class.h"
#include "model/project/input_ranges.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

QLabel* label(QWidget* parent, const QString& name, int tag)
{
    return Named(new QLabel(parent), name, tag);
}

// Red stands for the day and cyan for the night, both in the curves and in the bars over the
// monthly columns.
const QColor Red(255, 0, 0);
const QColor Cyan(0, 255, 255);
const QColor LightGrey(224, 224, 224);
const QColor Grey(192, 192, 192);
// Compared as exact text wherever the simple boxes are read, so the same constant must be used to
// fill and to test them.
const QString NotGiven = QStringLiteral("-");

}  // namespace

// Builds all the panels once; later view changes only show and hide them. The order matters at the
// end: the lists are filled and the widgets exist before the first view is chosen, because
// choosing it writes to boxes, radio buttons and pictures.
ClimateData2::ClimateData2(ClimateDataContext ctx, QWidget* parent)
    : QDialog(parent), ctx_(std::move(ctx)), fields_(ctx_.prompt, ctx_.texts, this), work_(ctx_.tables),
      heads_(std::make_unique<DataViewHeads>(this))
{
    setObjectName(QStringLiteral("ClimateData2"));
    setModal(true);
    const Texts& t = ctx_.texts;
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    outer->setMenuBar(menu);
    struct Entry { const char* name; int tag; void (ClimateData2::*slot)(); };
    for (const Entry& e : {Entry{"MNUInfo", 8365, &ClimateData2::MNUInfo_Click},
                           Entry{"MNUDegreeHour", 476, &ClimateData2::MNUDegreeHour_Click},
                           Entry{"MNUCreate", 8437, &ClimateData2::MNUCreate_Click},
                           Entry{"MNUMonth", 8438, &ClimateData2::MNUMonth_Click},
                           Entry{"MNUSimmple", 8439, &ClimateData2::MNUSimmple_Click}}) {
        QAction* a = menu->addAction(t.Strings(e.tag));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setProperty("Tag", e.tag);
        connect(a, &QAction::triggered, this, e.slot);
    }

    // The data views of the climate in force: the current climate file, the energy and the power
    // reference data.
    dataView_ = Named(new QWidget(this), QStringLiteral("DataView"));
    {
        auto* v = new QVBoxLayout(dataView_);
        v->setContentsMargins(0, 0, 0, 0);
        // The boxes were created by heads_; moving them under dataView_ lets one hide() or show()
        // act on all three.
        for (QGroupBox* box : {heads_->MydataBox, heads_->Relbox2, heads_->RefBox}) {
            box->setParent(dataView_);
            v->addWidget(box);
        }
        auto* panelRow = new QHBoxLayout;
        sketch_ = new ClimateSketch(t, dataView_);
        panelRow->addWidget(sketch_);
        designPanel_ = new DesignTemperaturePanel(t, dataView_);
        panelRow->addWidget(designPanel_, 1);
        v->addLayout(panelRow);
        v->addStretch(1);
    }
    outer->addWidget(dataView_, 1);
    // The button's index is captured by value, since the handler runs long after the loop has
    // ended.
    for (int i = 0; i < 6; ++i)
        connect(heads_->Mode[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Mode_Click(i); });
    // The energy reference panel, shown by "Info" and by the "?" buttons.
    info_ = new EnergyReferencePanel(QStringLiteral("Info"), t, ctx_.locale, this);
    // This button closes the whole window with a reject, not just the panel.
    connect(info_->cancel2, &QPushButton::clicked, this, &QDialog::reject);
    // The panel is added to the view already showing; the menu entry, in contrast, goes through
    // showPanels and replaces that view.
    for (QPushButton* h : heads_->hlp)
        connect(h, &QPushButton::clicked, this, [this] { info_->show(); });
    outer->addWidget(info_, 1);
    // Heating and cooling degree hours of the climate in force.
    degreeHeat_ = new DegreeHourPanel(QStringLiteral("DregreeHourHeat"), QStringLiteral("_0"), DegreeKind::Heating,
                                      fields_, t, ctx_.locale, this);
    degreeCool_ = new DegreeHourPanel(QStringLiteral("DregreeHourCool"), QStringLiteral("_1"), DegreeKind::Cooling,
                                      fields_, t, ctx_.locale, this);
    for (DegreeHourPanel* panel : {degreeHeat_, degreeCool_}) {
        outer->addWidget(panel);
        // Either limit restarts the calculation from the climate in force, not from a generated
        // climate that has not been applied.
        onChange(panel->UppT, [this, panel] { panel->calculate(ctx_.tables.Kv_ClassHours); });
        onChange(panel->UppTs, [this, panel] { panel->calculate(ctx_.tables.Kv_ClassHours); });
    }

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left);

    // The changed mean temperature.
    create_ = Named(new QGroupBox(this), QStringLiteral("Create"));
    {
        auto* g = new QGridLayout(create_);
        averageTempDiff_ = Named(new QLineEdit(create_), QStringLiteral("AverageTempDiff"));
        averageTemp_ = Named(new QLineEdit(create_), QStringLiteral("AverageTemp"));
        g->addWidget(label(create_, QStringLiteral("Label_Diff"), 8440), 0, 0);
        g->addWidget(averageTempDiff_, 0, 1);
        g->addWidget(label(create_, QStringLiteral("Label_DiffUnit"), 8435), 0, 2);
        g->addWidget(label(create_, QStringLiteral("Label_Mean"), 8441), 1, 0);
        g->addWidget(averageTemp_, 1, 1);
        g->addWidget(label(create_, QStringLiteral("Label_MeanUnit"), 8435), 1, 2);
        auto* ok = Named(new QPushButton(create_), QStringLiteral("CreateOK"), 8442);
        connect(ok, &QPushButton::clicked, this, &ClimateData2::CreateOK_Click);
        g->addWidget(ok, 2, 1, 1, 2);
        g->setRowStretch(3, 1);
        // Any change and any mean: a change that takes the climate beyond the table is refused by the
        // change itself, with its own message.
        fields_.addHeld(averageTempDiff_, 8440, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
        fields_.addHeld(averageTemp_, 8441, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
        // Each box follows the other; the box written by the window does not write back.
        onChange(averageTemp_, [this] {
            // With a base mean of 6.0, typing 8.0 as the mean writes 2.0 as the change, and typing
            // -1.5 as the change writes 4.5 as the mean. A box that cannot be read as a number
            // leaves the other one as it is.
            if (const auto v = fields_.value(averageTemp_))
                averageTempDiff_->setText(Format(*v - double(baseMean()), QStringLiteral("0.0"), ctx_.locale));
        }, &meanMark_);
        onChange(averageTempDiff_, [this] {
            if (const auto v = fields_.value(averageTempDiff_))
                averageTemp_->setText(Format(*v + double(baseMean()), QStringLiteral("0.0"), ctx_.locale));
        }, &meanMark_);
    }
    left->addWidget(create_);

    // The monthly input.
    montInput_ = Named(new QGroupBox(this), QStringLiteral("MontInput"));
    {
        auto* g = new QGridLayout(montInput_);
        g->setVerticalSpacing(2);
        // Each heading spans two columns: the first covers columns 1 and 2, the second columns 3
        // and 4.
        for (int k = 0; k < 2; ++k) {
            head2_[std::size_t(k)] = label(montInput_, QStringLiteral("Head2_%1").arg(k), 0);
            head2_[std::size_t(k)]->setAlignment(Qt::AlignCenter);
            g->addWidget(head2_[std::size_t(k)], 0, 1 + 2 * k, 1, 2);
        }
        for (int k = 0; k < 4; ++k) {
            shape2_[std::size_t(k)] = Named(new QFrame(montInput_), QStringLiteral("Shape2_%1").arg(k));
            shape2_[std::size_t(k)]->setFixedHeight(6);
            shape2_[std::size_t(k)]->setAutoFillBackground(true);
            g->addWidget(shape2_[std::size_t(k)], 1, 1 + k);
            head1_[std::size_t(k)] = label(montInput_, QStringLiteral("Head1_%1").arg(k), 0);
            g->addWidget(head1_[std::size_t(k)], 2, 1 + k);
        }
        const char* const columns[4] = {"MonthData", "BiPart1", "BiPart2", "BiPart3"};
        // Months count from 1 here, in the tags and in the generator, while the four columns count
        // from 0. Month m sits in grid row 2 + m, below the headings and bars.
        for (int m = 1; m <= 12; ++m) {
            monthLabel_[std::size_t(m)] = label(montInput_, QStringLiteral("MonthDataLabel_%1").arg(m), 3820 + m);
            monthLabel_[std::size_t(m)]->setAutoFillBackground(true);
            g->addWidget(monthLabel_[std::size_t(m)], 2 + m, 0);
            for (int k = 0; k < 4; ++k) {
                // Each box with its unit beside it; a column hides both.
                auto* cell = new QWidget(montInput_);
                auto* h = new QHBoxLayout(cell);
                h->setContentsMargins(0, 0, 0, 0);
                h->setSpacing(2);
                auto* box = Named(new QLineEdit(cell), QStringLiteral("%1_%2").arg(QLatin1String(columns[k])).arg(m));
                box->setMaximumWidth(64);
                month_[std::size_t(m)][std::size_t(k)] = box;
                unit_[std::size_t(m)][std::size_t(k)] =
                    label(cell, QStringLiteral("%1Sort_%2").arg(QLatin1String(columns[k])).arg(m), 8435);
                h->addWidget(box);
                h->addWidget(unit_[std::size_t(m)][std::size_t(k)]);
                g->addWidget(cell, 2 + m, 1 + k);
                // Any temperature: the hours of one outside the table are dropped by the generation.
                fields_.addHeld(box, 3820 + m, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
                // Passes the month along so that DOO marks its label and draws its distribution;
                // the generation itself covers the whole year.
                onChange(box, [this, m] { DOO(m); }, &inputMark_);
            }
        }
        for (int k = 0; k < 4; ++k) {
            asDay_[std::size_t(k)] = Named(new QPushButton(montInput_), QStringLiteral("asDay_%1").arg(k), 9498);
            g->addWidget(asDay_[std::size_t(k)], 15, 1 + k);
        }
        // The copy buttons: night as day, night spread as day spread, the night pair as the day pair. The
        // target gets the number the source box reads as, so an empty source gives 0.
        auto copy = [this](int m, int from, int to) {
            const QString text = month_[std::size_t(m)][std::size_t(from)]->text();
            month_[std::size_t(m)][std::size_t(to)]->setText(
                PlainText(NumValue(text, ctx_.prompt, ctx_.texts, ctx_.locale), ctx_.locale));
        };
        connect(asDay_[0], &QPushButton::clicked, this, [copy] {
            for (int m = 1; m <= 12; ++m)
                copy(m, 0, 1);
        });
        connect(asDay_[1], &QPushButton::clicked, this, [copy] {
            for (int m = 1; m <= 12; ++m)
                copy(m, 2, 3);
        });
        // Columns 0 and 1 hold the day pair and 2 and 3 the night pair in the layouts that show
        // this button, hence 0 to 2 and 1 to 3.
        connect(asDay_[2], &QPushButton::clicked, this, [copy] {
            for (int m = 1; m <= 12; ++m) {
                copy(m, 0, 2);
                copy(m, 1, 3);
            }
        });
        auto* methods = new QButtonGroup(this);
        const int methodTags[4] = {8445, 8446, 8447, 8448};
        for (int k = 0; k < 4; ++k) {
            mode1_[std::size_t(k)] = Named(new QRadioButton(montInput_), QStringLiteral("Mode1_%1").arg(k), methodTags[k]);
            methods->addButton(mode1_[std::size_t(k)]);
            g->addWidget(mode1_[std::size_t(k)], 16 + k, 0, 1, 5);
            // Switching radio buttons toggles two of them, so the one going off is ignored.
            // Choosing a method rearranges the columns but generates nothing; DOO asks method()
            // for the choice the next time it runs.
            onChange(mode1_[std::size_t(k)], [this, k](bool on) {
                if (on)
                    methodLayout(k);
            });
        }
        auto* standards = new QHBoxLayout;
        for (int k = 0; k < 3; ++k) {
            auto* b = Named(new QPushButton(montInput_), QStringLiteral("Standard_%1").arg(k));
            b->setText(t.Strings(9497).arg(k + 1));
            standards->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this] {
                // Every box written regenerates, as a typed change does.
                for (int m = 1; m <= 12; ++m) {
                    // The table starts at 0 and the boxes at 1. The fourth column is not written
                    // and keeps its value, which matters for the methods that show it.
                    const StandardMonth& s = StandardMonthClimate[std::size_t(m - 1)];
                    month_[std::size_t(m)][0]->setText(QString::fromLatin1(s.dayMean));
                    month_[std::size_t(m)][1]->setText(QString::fromLatin1(s.nightMean));
                    month_[std::size_t(m)][2]->setText(QString::fromLatin1(s.spread));
                }
            });
        }
        auto* generate = Named(new QPushButton(montInput_), QStringLiteral("MontInputGenerate"), 7216);
        connect(generate, &QPushButton::clicked, this, [this] { MontInputGenerate_Click(false); });
        standards->addWidget(generate);
        g->addLayout(standards, 20, 0, 1, 5);
    }
    left->addWidget(montInput_);

    // The simple yearly description.
    simpleData_ = Named(new QGroupBox(this), QStringLiteral("SimpleData"));
    {
        auto* g = new QGridLayout(simpleData_);
        g->addWidget(label(simpleData_, QStringLiteral("SHead_0"), 481), 0, 1);
        g->addWidget(label(simpleData_, QStringLiteral("SHead_1"), 480), 0, 2);
        // One tag per row, used both for the row's label and for the two boxes in it.
        const int rowTags[5] = {509, 8449, 3107, 3106, 1056};
        for (int r = 0; r < 5; ++r) {
            g->addWidget(label(simpleData_, QStringLiteral("SRow_%1").arg(r), rowTags[r]), 1 + r, 0);
            for (int k = 0; k < 2; ++k) {
                // Even indexes are day and odd ones night: row 3, column 1 gives 7, the night
                // maximum. DOOSimple depends on this order when it fills its structure.
                const int index = 2 * r + k;
                // The temperatures start as "-": not given yet, which the generation takes as 0.
                auto* box = Named(new QLineEdit(index >= 8 ? QString::number(index == 8 ? 3650 : 5110) : NotGiven,
                                                simpleData_),
                                  QStringLiteral("SData_%1").arg(index));
                sData_[std::size_t(index)] = box;
                g->addWidget(box, 1 + r, 1 + k);
                // Any temperature; the hours of a part within the year's.
                fields_.addHeld(box, rowTags[r], index >= 8 ? 0 : input_ranges::AnyFinite.min,
                                index >= 8 ? 8760 : input_ranges::AnyFinite.max);
                // The boxes follow a change only once the user has been in one of them since the view was
                // shown: a year button pressed before that puts its hours back and starts nothing.
                box->installEventFilter(this);
                onChange(box, [this, index] {
                    if (focusOwner_ != QLatin1String("SData"))
                        return;
                    // The pair edited last decides what is given and what is derived: means and
                    // spreads select the first option, minima and maxima the second. The hours, 8
                    // and 9, belong to both and leave the option alone.
                    if (index < 4)
                        modeOption_[0]->setChecked(true);
                    else if (index < 8)
                        modeOption_[1]->setChecked(true);
                    // Called explicitly because setting an option that is already checked emits no
                    // signal, and the change in the box would then generate nothing.
                    DOOSimple();
                }, &simpleMark_);
            }
        }
        // Row order of the boxes: means 0, 1; spreads 2, 3; minima 4, 5; maxima 6, 7; hours 8, 9.
        // Under each hours box its button back to the part's hours of a year.
        for (int k = 0; k < 2; ++k) {
            auto* year = Named(new QPushButton(simpleData_), QStringLiteral("SetYear_%1").arg(k), 711);
            g->addWidget(year, 6, 1 + k);
            QLineEdit* hours = sData_[std::size_t(8 + k)];
            // The two parts are 10 and 14 hours a day over 365 days, 3650 + 5110 = 8760. The same
            // numbers are the starting texts of the boxes above and must be changed together with
            // them.
            const QString nominal = k == 0 ? QStringLiteral("3650") : QStringLiteral("5110");
            connect(year, &QPushButton::clicked, this, [hours, nominal] { hours->setText(nominal); });
        }
        auto* options = new QButtonGroup(this);
        modeOption_[0] = Named(new QRadioButton(simpleData_), QStringLiteral("ModeOption_0"), 9086);
        modeOption_[1] = Named(new QRadioButton(simpleData_), QStringLiteral("ModeOption_1"), 9087);
        // Checked before its handler is connected, so building the window does not start a
        // generation.
        modeOption_[0]->setChecked(true);
        for (int k = 0; k < 2; ++k) {
            options->addButton(modeOption_[std::size_t(k)]);
            g->addWidget(modeOption_[std::size_t(k)], 7, 1 + k);
            onChange(modeOption_[std::size_t(k)], [this](bool on) {
                if (on)
                    DOOSimple();
            }, &simpleMark_);
        }
        auto* generate = Named(new QPushButton(simpleData_), QStringLiteral("SimpleGenerate"), 7216);
        // The flag tells the shared handler which set of boxes to check and generate from.
        connect(generate, &QPushButton::clicked, this, [this] { MontInputGenerate_Click(true); });
        g->addWidget(generate, 8, 1, 1, 2);
        g->setRowStretch(9, 1);
    }
    left->addWidget(simpleData_);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    kurva_ = Named(new CurvePicture(this), QStringLiteral("Kurva"));
    varakKurvs_ = Named(new CurvePicture(this), QStringLiteral("VarakKurvs"));
    varakKurvs_->setMinimumHeight(140);
    grOptions_ = Named(new QWidget(this), QStringLiteral("GrOptions"));
    {
        auto* g = new QHBoxLayout(grOptions_);
        g->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 2; ++k) {
            grOption_[std::size_t(k)] = Named(new QRadioButton(grOptions_), QStringLiteral("GrOption_%1").arg(k), 8087 + k);
            connect(grOption_[std::size_t(k)], &QRadioButton::clicked, this, [this] { DOO(lastGenIndex_); });
            g->addWidget(grOption_[std::size_t(k)]);
        }
        g->addStretch(1);
        grOption_[0]->setChecked(true);
    }
    right->addWidget(kurva_, 3);
    right->addWidget(grOptions_);
    right->addWidget(varakKurvs_, 2);
    body->addLayout(right, 1);

    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    cancel->setProperty("CancelsInput", true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(cancel, 0, Qt::AlignRight);
    SetFormLanguageTexts(*this, t);
    setWindowTitle(t.Strings(8105).arg(ctx_.climate.Name));

    // The monthly values of the last generated climate.
    for (int m = 1; m <= 12; ++m)
        for (int i = 1; i <= 4; ++i)
            gen_.MonthValues(i, m) = ctx_.own.Kv_OwnMonthValues(i, m);
    // The reference lists with their first sites, and the name of the climate.
    heads_->fillLists(ctx_.library);
    // Connected after the lists are filled, so rows added during the filling reach no handler; the
    // selections made below do.
    onChange(heads_->SelectOrt, [this](int row) { SelectOrt_Click(row); });
    onChange(heads_->EnergyList, [this](int row) {
        // List rows count from 0 and library sites from 1, so row 0 shows site 1. An empty
        // selection comes as row -1 and is ignored.
        if (ctx_.library && row >= 0 && row < ctx_.library->EnergyNr())
            info_->showSite(ctx_.library->Energy(std::int16_t(row + 1)));
    });
    if (heads_->SelectOrt->count() > 0) {
        heads_->SelectOrt->setCurrentRow(0);
        designPanel_->setWmoHint();
    }
    if (heads_->EnergyList->count() > 0)
        heads_->EnergyList->setCurrentRow(0);
    heads_->OrtNamn->setText(ctx_.climate.Name);
    resize(1129, 684);
    const std::int16_t kind = ctx_.own.Kv_OwnClimateMode;
    // Kinds 10 to 13 are the four generation methods plus 10, as MontInputGenerate_Click stores
    // them. Such a climate opens straight in its monthly input; anything else opens in the data
    // views.
    if (kind >= 10 && kind <= 13) {
        MNUMonth_Click();
    } else {
        showPanels({});
        Mode_Click(1);
    }
}

ClimateData2::~ClimateData2() = default;

// Uses the copy of the hours as read, which apply leaves untouched. A second change therefore
// starts from the same mean as the first instead of adding to it.
float ClimateData2::baseMean() const
{
    // The mean outdoor temperature of the climate as read, from its hours as read: a built-in climate of
    // the older files has no head giving its mean and keeps the mean of the file read before it (3 °C
    // off in the test), while for a file the head and its hours differ by the class rounding only.
    return MeanOfHours(ctx_.tables.Kv_ClassHoursCopy);
}

// Only notes that the user has entered one of the simple boxes; the event is passed on in any
// case, so focus works as usual. The handlers of those boxes test this note before they do
// anything.
bool ClimateData2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* box : sData_)
            if (watched == box)
                focusOwner_ = QStringLiteral("SData");
    return QDialog::eventFilter(watched, event);
}

void ClimateData2::hideAll()
{
    // Any text other than "SData" will do. Resetting it here makes the simple boxes idle again
    // each time the view changes, until one of them gets the focus.
    focusOwner_ = QStringLiteral("Notset!");
    for (QWidget* w : std::initializer_list<QWidget*>{dataView_, info_, degreeHeat_, degreeCool_, create_, montInput_,
                                                      simpleData_, kurva_, grOptions_, varakKurvs_})
        w->hide();
}

void ClimateData2::showPanels(std::initializer_list<QWidget*> panels)
{
    // One view at a time, the old one gone before the new one shows; with no work panel the data views
    // fill the window.
    hideAll();
    for (QWidget* w : panels)
        w->show();
    if (panels.size() == 0)
        dataView_->show();
}

// Views 0 and 5 show power reference data for the site selected in the list, the others the
// climate file in force. Views 2 and 3 leave the visibility of the years and of the mean as the
// view before them had it.
void ClimateData2::Mode_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    heads_->showView(index);
    const bool power = index == 0 || index == 5;
    if (power || index == 1 || index == 4) {
        designPanel_->setYearsVisible(power);
        sketch_->setMeanShown(!power);
    }
    // With no site selected the call returns at once and the panel keeps what it showed.
    if (power)
        SelectOrt_Click(heads_->SelectOrt->currentRow());
    else
        designPanel_->ShowClimateFileData(ctx_.climate, ctx_.tables.Kv_ClassHours, ctx_.tables.Kv_DurationCurves);
}

// Also called directly by Mode_Click with the current row, which may be -1, so the index is tested
// here and not left to the list. Row 0 is site 1 in the library.
void ClimateData2::SelectOrt_Click(int index)
{
    if (!ctx_.library || index < 0 || index >= ctx_.library->AshraeNr())
        return;
    designPanel_->ShowAshrae(ctx_.library->Ashrae(std::int16_t(index + 1)));
}

void ClimateData2::MNUInfo_Click()
{
    showPanels({info_});
}

void ClimateData2::MNUDegreeHour_Click()
{
    showPanels({degreeHeat_, degreeCool_});
    degreeHeat_->calculate(ctx_.tables.Kv_ClassHours);
    degreeCool_->calculate(ctx_.tables.Kv_ClassHours);
}

void ClimateData2::MNUCreate_Click()
{
    // The change in force and the mean it gives.
    const float dT = ctx_.tables.Kv_ClimateAdjust(0);
    {
        // Both boxes are written under the mark, so neither handler recalculates the other from a
        // text already rounded to one decimal.
        auto scope = meanMark_.set();
        averageTempDiff_->setText(Format(double(dT), QStringLiteral("0.0"), ctx_.locale));
        averageTemp_->setText(Format(double(baseMean() + dT), QStringLiteral("0.0"), ctx_.locale));
    }
    showPanels({create_});
}

// Puts the generator's values in the boxes and selects the method that belongs to the stored kind.
// The mark is held throughout, because 48 boxes are written and each would otherwise ask for a
// generation with the rest still half filled. The generator is indexed by column from 1 and then
// month, the boxes by month and then column from 0.
void ClimateData2::fillMonths()
{
    auto scope = inputMark_.set();
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 4; ++k)
            month_[std::size_t(m)][std::size_t(k)]->setText(PlainText(DynamicValue(gen_.MonthValues(k + 1, m)), ctx_.locale));
    const std::int16_t kind = ctx_.own.Kv_OwnClimateMode;
    // A kind below 10 was not made by a generation and starts with method 1. Otherwise 12 gives
    // method 2, and anything above 13 is held at 3.
    const int k = kind < 10 ? 1 : std::clamp(kind - 10, 0, 3);
    mode1_[std::size_t(k)]->setChecked(true);
    // Called even though the radio button has a handler for it, since a button that was already
    // checked emits no signal.
    methodLayout(k);
}

// Shows the boxes with empty axes. The curves come with the next generation, which a changed box
// or a button starts.
void ClimateData2::MNUMonth_Click()
{
    fillMonths();
    showPanels({montInput_, kurva_, grOptions_, varakKurvs_});
    Kurva_Axlar(-60, 40);
}

// The monthly boxes are filled here too, although hidden, but the simple boxes keep what they
// held. The month's distribution stays out of this view because DOOSimple draws none.
void ClimateData2::MNUSimmple_Click()
{
    fillMonths();
    showPanels({simpleData_, kurva_, grOptions_});
    Kurva_Axlar(-60, 40);
}

// Gives -1 when no method is checked; DOO then refuses to generate.
int ClimateData2::method() const
{
    for (int k = 0; k < 4; ++k)
        if (mode1_[std::size_t(k)]->isChecked())
            return k;
    return -1;
}

// Sets the plain layout of the first two methods and then overrides it for the others, so the
// result does not depend on the layout before. Method 0 shows two columns, method 1 adds a third
// common to day and night, and methods 2 and 3 show a pair each for day and night. Columns are
// hidden, not cleared: their boxes keep their texts and DOO still reads them.
void ClimateData2::methodLayout(int k)
{
    const Texts& t = ctx_.texts;
    auto colour = [](QFrame* f, const QColor& c) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, c);
        f->setPalette(p);
    };
    head2_[0]->setText(t.Strings(9500));
    head2_[1]->hide();
    head1_[0]->setText(t.Strings(481));
    head1_[1]->setText(t.Strings(480));
    // A copy button keeps the caption a layout gave it until another layout gives it one.
    for (int i = 1; i <= 3; ++i)
        asDay_[std::size_t(i)]->hide();
    colour(shape2_[0], Red);
    colour(shape2_[1], Cyan);
    colour(shape2_[2], LightGrey);
    shape2_[3]->hide();
    // Method 1 is the lowest with a third column and method 2 the lowest with a fourth.
    const bool third = k >= 1;
    const bool fourth = k >= 2;
    head1_[2]->setVisible(third);
    head1_[3]->setVisible(fourth);
    shape2_[2]->show();
    for (int m = 1; m <= 12; ++m) {
        month_[std::size_t(m)][2]->setVisible(third);
        unit_[std::size_t(m)][2]->setVisible(third);
        month_[std::size_t(m)][3]->setVisible(fourth);
        unit_[std::size_t(m)][3]->setVisible(fourth);
    }
    if (k == 1)
        head1_[2]->setText(t.Strings(8449));
    // The same two captions serve both pairs, so columns 0 and 2 read alike, as do 1 and 3; the
    // headings above tell day from night.
    if (k >= 2) {
        colour(shape2_[1], Red);
        colour(shape2_[2], Cyan);
        colour(shape2_[3], Cyan);
        shape2_[3]->show();
        head2_[0]->setText(t.Strings(9501));
        head2_[1]->setText(t.Strings(9502));
        head2_[1]->show();
        const int a = k == 2 ? 9503 : 3228;
        const int b = k == 2 ? 8449 : 9504;
        head1_[0]->setText(t.Strings(a));
        head1_[1]->setText(t.Strings(b));
        head1_[2]->setText(t.Strings(a));
        head1_[3]->setText(t.Strings(b));
        asDay_[0]->setText(t.Strings(9499));
        asDay_[1]->setText(t.Strings(9499));
        asDay_[1]->show();
        asDay_[2]->show();
    }
}

// Reads the monthly boxes, generates the year into work_ and redraws both pictures. Returns false
// without generating when no method is checked or a box cannot be read; this counts for hidden
// columns as well. Month 0 generates the same year but marks no label and draws no distribution.
bool ClimateData2::DOO(int month)
{
    const int k = method();
    if (k < 0)
        return false;
    for (int r = 1; r <= 12; ++r)
        for (int i = 0; i < 4; ++i) {
            // Values go to the generator as they are read, so those ahead of an unreadable box
            // have already been taken over when the method returns.
            const auto v = fields_.value(month_[std::size_t(r)][std::size_t(i)]);
            if (!v)
                return false;
            gen_.MonthValues(i + 1, r) = float(*v);
        }
    lastGenIndex_ = month;
    const GeneratedExtremes e = gen_.Generate(work_, GenerationMethod(k));
    for (int m = 1; m <= 12; ++m) {
        monthLabel_[std::size_t(m)]->setBackgroundRole(QPalette::Button);
        QPalette p = monthLabel_[std::size_t(m)]->palette();
        p.setColor(QPalette::Window, m == month ? QColor(255, 192, 192) : palette().color(QPalette::Button));
        monthLabel_[std::size_t(m)]->setPalette(p);
        monthLabel_[std::size_t(m)]->setBackgroundRole(QPalette::Window);
    }
    drawMonth(month, e);
    drawCurves(e);
    return true;
}

// Tells "not given", which counts as 0, from text that cannot be read, which gives no value and
// stops the generation.
std::optional<double> ClimateData2::simpleValue(const QLineEdit* box) const
{
    if (box->text() == NotGiven)
        return 0.0;
    return fields_.value(box);
}

// Generates from the simple boxes into work_ and writes the derived half of the description back
// to its boxes. Returns false, with boxes and pictures unchanged, when any of the ten boxes cannot
// be read.
bool ClimateData2::DOOSimple()
{
    float v[8];
    for (int i = 0; i < 8; ++i) {
        const auto x = simpleValue(sData_[std::size_t(i)]);
        if (!x)
            return false;
        v[i] = float(*x);
    }
    const auto dayHours = fields_.value(sData_[8]);
    const auto nightHours = fields_.value(sData_[9]);
    if (!dayHours || !nightHours)
        return false;
    // The values follow the box order, day before night in each row. The structure is not const
    // because the derived values are read back from it after the generation.
    ClimateGenerator::Simple s{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], *dayHours, *nightHours};
    const bool maxMin = modeOption_[1]->isChecked();
    const GeneratedExtremes e = gen_.GenerateSimple(work_, s, maxMin);
    {
        // Without the mark the boxes written here would act as if typed in: a new minimum in box 4
        // would select the second option and turn the description round.
        auto scope = simpleMark_.set();
        const QLocale& loc = ctx_.locale;
        // With minima and maxima given, the means and spreads are derived and shown; otherwise it
        // is the other way about. The boxes the user gave are not rewritten, so the text being
        // typed stays as it is.
        if (maxMin) {
            sData_[0]->setText(Format(double(s.dayMean), QStringLiteral("0.0"), loc));
            sData_[2]->setText(Format(double(s.daySpread), QStringLiteral("0.00"), loc));
            sData_[1]->setText(Format(double(s.nightMean), QStringLiteral("0.0"), loc));
            // The night spread with one decimal, as the night part has always shown it.
            sData_[3]->setText(Format(double(s.nightSpread), QStringLiteral("0.0"), loc));
        } else {
            sData_[4]->setText(Format(double(s.dayMin), QStringLiteral("0.00"), loc));
            sData_[6]->setText(Format(double(s.dayMax), QStringLiteral("0.00"), loc));
            sData_[5]->setText(Format(double(s.nightMin), QStringLiteral("0.00"), loc));
            sData_[7]->setText(Format(double(s.nightMax), QStringLiteral("0.00"), loc));
        }
    }
    drawCurves(e);
    return true;
}

// Clears the duration picture and draws its axes: share of the hours from 0 to 100 across,
// temperature upwards. For -60 and 40 the scale runs from 44 at the top to -69 at the bottom and
// from -5 to 107 across, which leaves a margin for the labels. Curves must be added afterwards,
// since they would be cleared or covered otherwise.
void ClimateData2::Kurva_Axlar(float MinSc, float MaxSc)
{
    CurvePicture& k = *kurva_;
    k.Cls();
    k.Scale(-5, 1.1 * MaxSc, 107, 1.15 * MinSc);
    k.FilledBox(-5, 1.1 * MaxSc, 107, 1.15 * MinSc, Qt::white);
    // The fine grid comes first so that the darker line of every tenth degree is drawn over it.
    for (int step : {2, 10}) {
        const QColor c = step == 2 ? LightGrey : Grey;
        // Both directions start at 0, so the lines fall on whole steps from zero whatever the
        // limits are.
        for (float y = 0; y <= MaxSc; y += float(step))
            k.Line(0, y, 100, y, c);
        for (float y = 0; y >= MinSc; y -= float(step))
            k.Line(0, y, 100, y, c);
    }
    for (int x = 0; x <= 100; x += 10)
        k.Line(x, MinSc, x, MaxSc, Grey);
    k.Line(0, MinSc, 0, MaxSc, Qt::black);
    k.Line(0, 0, 100, 0, Qt::black);
    for (float y = 0; y <= MaxSc; y += 10)
        k.Line(99, y, 101, y, Qt::black);
    for (float y = 0; y >= MinSc; y -= 10)
        k.Line(99, y, 101, y, Qt::black);
    for (int x = 0; x <= 100; x += 10)
        k.Line(x, 1.02 * MinSc, x, 0.98 * MinSc, Qt::black);
    // A text is placed by its top left corner, so it is raised to stand level with its line: 100
    // degrees of range give a lift of 2.5.
    const double lift = (MaxSc - MinSc) * 5.0 / 200.0;
    for (float y = 0; y <= MaxSc; y += 20)
        k.Text(102, y + lift, Format(double(y), QStringLiteral("0"), ctx_.locale));
    for (float y = 0; y >= MinSc; y -= 20)
        k.Text(102, y + lift, Format(double(y), QStringLiteral("0"), ctx_.locale));
    for (int x = 0; x <= 100; x += 10)
        k.Text(x - 2, 1.02 * MinSc, QString::number(x));
}

// Draws how large a share of the hours lies at or below each temperature, for day and night. The
// hours come from work_, the same tables that apply copies. Starting with the axes removes the
// curves of the previous generation.
void ClimateData2::drawCurves(const GeneratedExtremes& e)
{
    Kurva_Axlar(-60, 40);
    auto curve = [&](int d, float total, const QColor& colour) {
        // A part without hours has no curve, and its total could not be divided by.
        if (total <= 0)
            return;
        std::vector<QPointF> points{{0.0, double(e.low)}};
        float share = 0;
        // Classes are half degrees, so class 25 is drawn at 12.5. The share is a running sum: with
        // a total of 3650 hours, a class of 73 moves the curve 2 percent to the right.
        for (int c = -100; c <= 100; ++c) {
            share += 100.0f * float(work_.Kv_ClassHours(d, 1, c)) / total;
            points.emplace_back(double(share), c / 2.0);
        }
        kurva_->Polyline(std::move(points), colour);
    };
    curve(1, e.dayTotal, Red);
    curve(2, e.nightTotal, Cyan);
}

// Draws the distribution of temperatures within one month, with the axis fitted to the extremes of
// the generated climate. The picture is cleared first, so a call without a month leaves the axes
// alone.
void ClimateData2::drawMonth(int month, const GeneratedExtremes& e)
{
    CurvePicture& v = *varakKurvs_;
    v.Cls();
    const double low = e.low, high = e.high;
    // Five units of margin on each side; 105 comes before -5 so that the weights grow upwards.
    v.Scale(low - 5, 105, high + 5, -5);
    v.FilledBox(low - 5, 105, high + 5, -5, LightGrey);
    v.Line(low, 0, high, 0, Grey);
    // Short ticks at each degree, then longer ones at each tenth, both limited to the range shown.
    for (int t = -50; t <= 50; ++t)
        if (t >= low && t <= high)
            v.Line(t, -1, t, 1, Grey);
    for (int t = -50; t <= 50; t += 10)
        if (t >= low && t <= high)
            v.Line(t, 2, t, -2, Grey);
    v.Line(0, 0, 0, 100, Grey);
    for (int y = 0; y <= 100; y += 10)
        v.Line(1, y, -1, y, Grey);
    for (int y = 0; y <= 100; y += 50)
        v.Line(2, y, -2, y, Grey);
    // DOO(0) ends here: no month is chosen, so there is nothing to draw beyond the axes.
    if (month < 1 || month > 12)
        return;
    auto part = [&](int p, float lowest, float highest, const QColor& colour) {
        // Degrees become half-degree classes. The conversion cuts towards zero, so one class is
        // added at each end: -3.2 gives -6 and then -7, while 12.3 gives 24 and then 25. The
        // limits keep the index within -100 to 100.
        const int from = std::max(int(2 * lowest) - 1, -100);
        const int to = std::min(int(2 * highest) + 1, 100);
        float peak = 0;
        for (int c = from; c <= to; ++c)
            peak = std::max(peak, gen_.MonthClassWeights(p, month, c));
        // No weight in the range means no curve, and it keeps the scaling below from dividing by
        // zero.
        if (peak <= 0)
            return;
        std::vector<QPointF> points{{low, 0.0}};
        for (int c = from; c <= to; ++c)
            points.emplace_back(c / 2.0, 100.0 * double(gen_.MonthClassWeights(p, month, c) / peak));
        v.Polyline(std::move(points), colour);
    };
    part(0, e.lowestDay, e.highestDay, Red);
    part(1, e.lowestNight, e.highestNight, Cyan);
}

// Takes over the result and closes the window. The tables are copied before the callback runs, and
// the callers set the kind, name and site before calling, so the callback finds everything in
// place. The hours as read are not among the tables copied; baseMean relies on them staying as
// they are.
void ClimateData2::apply(const QString& changeText)
{
    ctx_.tables.Kv_ClassHours = work_.Kv_ClassHours;
    ctx_.tables.Kv_DurationCurves = work_.Kv_DurationCurves;
    ctx_.tables.Kv_ClimateAdjust = work_.Kv_ClimateAdjust;
    if (ctx_.applyClimateChange)
        ctx_.applyClimateChange(changeText);
    accept();
}

// Changes the mean temperature on a copy of the tables, so a refused change leaves both work_ and
// the climate in force as they were.
void ClimateData2::CreateOK_Click()
{
    // The check must come first, as the value is taken below without testing that there is one.
    if (!fields_.check(averageTempDiff_))
        return;
    const float dT = float(*fields_.value(averageTempDiff_));
    ClimateTables changed = ctx_.tables;
    const MeanChangeOutcome outcome = ChangeMeanTemperature(changed, baseMean(), dT);
    if (outcome == MeanChangeOutcome::TooHigh || outcome == MeanChangeOutcome::TooLow) {
        // Nothing changes: the window stays open with the value typed.
        ctx_.prompt.message(ctx_.texts.Strings(outcome == MeanChangeOutcome::TooHigh ? 8443 : 8444), Buttons::Ok,
                            Icon::Exclamation, QString());
        return;
    }
    // apply reads from work_, so the accepted copy has to be moved there before it is called.
    work_ = std::move(changed);
    // An outcome that is neither refused nor a change stores kind 0 and leaves the site number
    // alone; it is still applied and closes the window.
    ctx_.own.Kv_OwnClimateMode = outcome == MeanChangeOutcome::Changed ? 1 : 0;
    if (outcome == MeanChangeOutcome::Changed)
        ctx_.climate.SiteNr = MeanChangedSiteNr;
    apply(QStringLiteral("Klimatdata 2"));
}

// Makes the climate for both the monthly and the simple view. The boxes are checked one by one up
// to the first that fails, and nothing is stored before the generation has succeeded.
void ClimateData2::MontInputGenerate_Click(bool simple)
{
    // The boxes the climate is made from; the other panels' boxes are no part of it.
    if (simple) {
        // A box still showing "-" is passed over, because it counts as 0 and would not read as a
        // number.
        for (QLineEdit* box : sData_)
            if (box->text() != NotGiven && !fields_.check(box))
                return;
    } else {
        for (int m = 1; m <= 12; ++m)
            for (QLineEdit* box : month_[std::size_t(m)])
                if (!fields_.check(box))
                    return;
    }
    // Generated again even when the curves are already drawn: both views share work_, so it may
    // hold the other view's result.
    const bool generated = simple ? DOOSimple() : DOO(0);
    if (!generated)
        return;
    // The simple description makes a climate of a spread each for day and night.
    const int k = simple ? int(GenerationMethod::TwoSpreads) : method();
    if (k >= 0) {
        // Method 2, for example, is stored as 12, and the next time the window opens, the
        // constructor and fillMonths turn it back into method 2.
        ctx_.own.Kv_OwnClimateMode = std::int16_t(10 + k);
        ctx_.climate.Name = GeneratedClimateName(GenerationMethod(k));
        ctx_.climate.SiteNr = GeneratedSiteNr(GenerationMethod(k));
    }
    // Monthly values are stored with a monthly climate only; the simple description leaves the
    // stored ones as they were.
    if (!simple)
        for (int m = 1; m <= 12; ++m)
            for (int i = 1; i <= 4; ++i)
                ctx_.own.Kv_OwnMonthValues(i, m) = gen_.MonthValues(i, m);
    apply(QStringLiteral("Klimatdata 21"));
}

}  // namespace kr7
