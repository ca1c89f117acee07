/*
 * Shows the results of a combined run in two halves, energies to the left and powers to the right,
 * with the unit, area and number format options beside them. The constructor builds the controls
 * from the figure rows and names them by row number; the other methods find them again by those
 * names. Form_Load must follow it: it takes the stored choices and then writes the figures through
 * DigOption_Click and dataval_Click. sett renews titles, visible rows and figures. Copying and
 * exporting read the labels back, and the ways out of the window meet in Finish.
 */
#include "results/views/combined/result_co_op.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"
#include "project/file/number_text.h"
#include "results/views/combined/figure_table.h"
#include "model/project/input_ranges.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace kr7 {

namespace {

// Numbers under which Texts::Strings gives the window's captions and messages in the chosen
// language. CoCaption and CoRunCaption are the same text, so a run and the plain window carry the
// same title.
enum CoOpText {
    CoCaption = 3232,
    CoRunCaption = 3232,
    CoNotSaved = 2893,
    CoEnergies = 2871,
    CoPowers = 2875,
    CoDesignPowers = 3231,
    CoDay = 481,
    CoNight = 480,
    CoTotal = 2872,
    CoMax = 3228,
    CoHeat = 2888,
    CoEl = 2887,
    CoCool = 2886,
    CoPerM2 = 2881,
    CoTotalArea = 376,
    CoDigits = 7469,
    CoNoDecimals = 7468,
    CoDecimals = 7470,
    CoSignificant = 7471,
    CoPrefix = 3457,
    CoOk = 286,
    CoCancel = 287,
    CoPrint = 38,
    CoPrintPerM2 = 3226,
    CoPrintWhole = 3224,
    CoCopy = 48,
    CoExport = 3540,
    CoEconomy = 54,
    CoAbout = 312,
    CoOptions = 314,
    CoEnd = 210,
    CoHeatProduction = 7329,
    CoSpecificEnergy = 7450,
    CoNewRun = 3225,
    CoError = 1307,
    CoLater = 8200,
    CoExportTitle = 6602,
    CoExportFilter = 6603,
    CoExportFailed = 6604,
    CoWholeBuilding = 6605,
    CoHelpDelivered = 3230,
    CoNoHelp = 302,
};

// The number format is a 16-bit count: any count of decimals or digits it holds is taken (the figure
// writer answers "?" where a single has no such decimals).
constexpr double MaxCount = std::numeric_limits<std::int16_t>::max();

// The first index is the half, 0 for powers and 1 for energies, the second the band: heating,
// electricity, cooling. The halves differ in the green of the electricity band.
const char* const BandColour[2][3] = {{"#FFC0C0", "#D0FFD0", "#C0C0FF"}, {"#FFC0C0", "#C0FFC0", "#C0C0FF"}};

// The help text of an ask button, and whether it carries the note on delivered energy.
std::pair<int, bool> HelpText(int index)
{
    // A quantity's power row and energy row mostly share a case, such as 0 and 20, so both "?"
    // buttons give the same explanation. A row without a case gets the general no-help text and no
    // note on delivered energy.
    switch (index) {
    case 0: case 20: return {2895, true};
    case 2: case 22: return {2896, false};
    case 3: case 23: return {2904, false};
    case 4: case 24: return {2898, false};
    case 5: case 25: return {2899, false};
    case 6: case 26: return {2901, true};
    case 7: case 27: return {2902, true};
    case 8: case 28: return {2903, true};
    case 9: case 29: return {2897, false};
    case 10: case 30: return {2900, false};
    case 11: case 12: return {2907, true};
    case 16: return {2908, false};
    case 17: return {2909, false};
    case 19: case 33: return {2910, false};
    case 31: case 35: return {2912, false};
    case 32: case 34: return {2911, false};
    case 36: case 37: return {2894, false};
    default: return {CoNoHelp, false};
    }
}

}  // namespace

// Builds every control but shows no figures yet. The parameter context has been moved from, so the
// body must use c_.
ResultCoOp::ResultCoOp(ResultCoOpContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ResultCoOp"));
    setProperty("Tag", int(CoCaption));
    auto* top = new QVBoxLayout(this);
    menu_ = new QMenuBar(this);
    top->setMenuBar(menu_);
    // Adds a command that the owner supplies, to the given menu or, with a null menu, to the menu
    // bar itself. The command is looked up once, here, by the object name, so one added to the map
    // later is not connected. An entry without a command stays in its place, disabled, with a
    // tooltip.
    auto entry = [this](QMenu* in, const char* name, int text) {
        QAction* a = in ? in->addAction(QString()) : menu_->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setText(c_.texts.Strings(text));
        const auto found = c_.commands.find(QString::fromLatin1(name));
        if (found != c_.commands.end() && found->second) {
            connect(a, &QAction::triggered, this, found->second);
        } else {
            a->setEnabled(false);
            a->setToolTip(c_.texts.Strings(CoLater));
        }
        return a;
    };
    QMenu* print = menu_->addMenu(c_.texts.Strings(CoPrint));
    print->setObjectName(QStringLiteral("MNUPrint"));
    // Qt does not show the tooltips of menu entries unless the menu is told to; without this the
    // reason for a disabled print entry would stay unseen.
    print->setToolTipsVisible(true);
    entry(print, "MNUPrintResPerM2", CoPrintPerM2);
    entry(print, "MNUPrintResHole", CoPrintWhole);
    // Entries whose work the window does itself; they do not depend on the owner's commands.
    auto own = [this](const char* name, int text, std::function<void()> run) {
        QAction* a = menu_->addAction(c_.texts.Strings(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    own("MNUCopy", CoCopy, [this] { MNUCopy_Click(); });
    own("MNUExport", CoExport, [this] { MNUExport_Click(); });
    entry(nullptr, "MNUEkonomiF", CoEconomy);
    entry(nullptr, "MNUAbout", CoAbout);
    entry(nullptr, "MNUOptions", CoOptions);
    entry(nullptr, "MNUEnd", CoEnd);
    entry(nullptr, "MNUResultCoEnergy", CoHeatProduction);
    entry(nullptr, "MNUSpecEnergy", CoSpecificEnergy);
    own("MNUNewRun", CoNewRun, [this] { Finish(QStringLiteral("Batch.Show")); });

    auto* body = new QHBoxLayout;
    auto* halves = new QHBoxLayout;
    // Left the energies (half 1), right the powers (half 0).
    for (int half : {1, 0}) {
        auto* box = new QWidget(this);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(0);
        grid->setHorizontalSpacing(6);
        auto* heading = Named(new QLabel(box), QStringLiteral("Gruppnamn_%1").arg(half), half == 1 ? CoEnergies : CoPowers);
        heading->setStyleSheet(QStringLiteral("font-weight: bold"));
        grid->addWidget(heading, 0, 0, 1, 3);
        // The numbers of the column headings, first for the powers, then for the energies. The
        // third column differs in meaning: the highest value for powers, the sum for energies.
        const int forks[2][3] = {{0, 2, 5}, {1, 3, 4}};
        const int forkText[2][3] = {{CoDay, CoNight, CoMax}, {CoDay, CoNight, CoTotal}};
        for (int k = 0; k < 3; ++k) {
            auto* f = Named(new QLabel(box), QStringLiteral("fork_%1").arg(forks[half][k]), forkText[half][k]);
            f->setAlignment(Qt::AlignCenter);
            grid->addWidget(f, 0, 3 + k);
        }
        const char* bandNames[3] = {"Label1", "Label3", "Label4"};
        const int bandText[3] = {CoHeat, CoEl, CoCool};
        // Grid row 0 holds the headings. The counter runs on through the three bands, and first
        // keeps the row where a band begins, for the title and unit that span it.
        int gridRow = 1;
        for (int band = 0; band < 3; ++band) {
            const int first = gridRow;
            for (const FigureRow& r : FigureRows()) {
                // A figure row must have band 0, 1 or 2: any other value would leave it without
                // controls here, while sett looks up labels for every row and follows the pointers
                // unchecked.
                if (r.band != band)
                    continue;
                // Power and energy rows have numbers of their own, so a name such as besk_0 or
                // besk_20 occurs once in the window. findChild would otherwise return just one of
                // the namesakes.
                const int index = half == 1 ? r.energyRow : r.powerRow;
                const QString colour = QStringLiteral("background: %1").arg(QString::fromLatin1(BandColour[half][band]));
                auto* besk = Named(new QLabel(box), QStringLiteral("besk_%1").arg(index));
                besk->setProperty("DataText", true);
                // Long names take two lines, so both halves and the options fit beside each other.
                besk->setWordWrap(true);
                besk->setMinimumWidth(170);
                besk->setMaximumWidth(200);
                auto* ask = Named(new QPushButton(QStringLiteral("?"), box), QStringLiteral("ask_%1").arg(index));
                ask->setFixedWidth(24);
                connect(ask, &QPushButton::clicked, this, [this, index] { ask_Click(index); });
                grid->addWidget(besk, gridRow, 1);
                grid->addWidget(ask, gridRow, 2);
                const QString names[3] = {QStringLiteral("Resdag_%1"), QStringLiteral("Resnatt_%1"), QStringLiteral("Restot_%1")};
                for (int k = 0; k < 3; ++k) {
                    auto* v = Named(new QLabel(box), names[k].arg(index));
                    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    v->setMinimumWidth(60);
                    v->setStyleSheet(colour);
                    grid->addWidget(v, gridRow, 3 + k);
                }
                besk->setStyleSheet(colour);
                ++gridRow;
            }
            auto* title = Named(new QLabel(box), QStringLiteral("%1_%2").arg(QString::fromLatin1(bandNames[band])).arg(half),
                                bandText[band]);
            title->setWordWrap(true);
            title->setMaximumWidth(14);
            title->setAlignment(Qt::AlignCenter);
            grid->addWidget(title, first, 0, gridRow - first, 1);
            // Unit labels are numbered 0 to 2 for the powers and 10 to 12 for the energies;
            // dataval_Click writes them as i and 10 + i.
            auto* sort = Named(new QLabel(box), QStringLiteral("sort_%1").arg(half == 1 ? 10 + band : band));
            grid->addWidget(sort, first, 6, gridRow - first, 1, Qt::AlignTop);
            // Adds an empty row 8 pixels high after the band and steps past it, so the next band
            // starts below the gap.
            grid->setRowMinimumHeight(gridRow++, 8);
        }
        // The row after the last band takes up spare height, which keeps the figure rows close
        // together.
        grid->setRowStretch(gridRow, 1);
        halves->addWidget(box);
    }
    body->addLayout(halves, 1);

    // The options: unit choice, total area, number format, and the buttons.
    auto* options = new QVBoxLayout;
    dataval0_ = Named(new QRadioButton(this), QStringLiteral("dataval_0"), CoPerM2);
    dataval1_ = Named(new QRadioButton(this), QStringLiteral("dataval_1"), CoWholeBuilding);
    options->addWidget(dataval0_);
    options->addWidget(dataval1_);
    prefix_ = Named(new QCheckBox(this), QStringLiteral("prefix"), CoPrefix);
    options->addWidget(prefix_);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(Named(new QLabel(this), QStringLiteral("LTArea"), CoTotalArea));
    tArea_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("TArea"));
    tArea_->setMaximumWidth(90);
    areaRow->addWidget(tArea_);
    options->addLayout(areaRow);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("FrameD"), CoDigits);
    auto* fl = new QGridLayout(frame);
    const int digText[3] = {CoNoDecimals, CoDecimals, CoSignificant};
    for (int i = 0; i < 3; ++i) {
        // The frame as parent makes these three a group of their own. Radio buttons of the same
        // parent exclude each other, so as children of the window they would clear the unit
        // choice.
        digOption_[i] = Named(new QRadioButton(frame), QStringLiteral("DigOption_%1").arg(i), digText[i]);
        fl->addWidget(digOption_[i], i, 0);
        // clicked is sent for the user's clicks but not for setChecked, so code that checks one of
        // these buttons has to call DigOption_Click itself.
        connect(digOption_[i], &QRadioButton::clicked, this, [this, i] { DigOption_Click(i); });
    }
    nrOfDecimal_ = Named(new QLineEdit(QStringLiteral("1"), frame), QStringLiteral("NrOfDecimal"));
    nrOfDigit_ = Named(new QLineEdit(QStringLiteral("1"), frame), QStringLiteral("NrOfDigit"));
    nrOfDecimal_->setMaximumWidth(40);
    nrOfDigit_->setMaximumWidth(40);
    fl->addWidget(nrOfDecimal_, 1, 1);
    fl->addWidget(nrOfDigit_, 2, 1);
    options->addWidget(frame);
    options->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), CoOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CoCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setProperty("CancelsInput", true);
    options->addWidget(ok);
    options->addWidget(cancel);
    body->addLayout(options);
    auto* stamps = new QHBoxLayout;
    auto* text1 = Named(new QLabel(this), QStringLiteral("Text1"));
    auto* text2 = Named(new QLabel(this), QStringLiteral("Text2"));
    text1->setProperty("DataText", true);
    stamps->addStretch(1);
    stamps->addWidget(text1);
    stamps->addSpacing(12);
    stamps->addWidget(text2);
    top->addLayout(stamps);
    top->addLayout(body, 1);

    // The number fields: decimals, digits and the area take effect as they are typed; a bad value is
    // refused. The window takes each keystroke from the box's text, so the fields have no setter of their
    // own: a refusal writes the last accepted text back into the box, and its change gives the window
    // that value again rather than a keystroke's on the way ("1E+4" of "1E+40").
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    // Both fields read their accepted value from the one signed number. With 2 stored the decimals
    // field gives 2 and the digits field 1; with -3 they give 1 and 3; with 0 both give 1.
    fields_->add(nrOfDecimal_, CoDecimals, 0, MaxCount, [this] { return nrOfDecimals_ > 0 ? nrOfDecimals_ : 1; }, {});
    fields_->add(nrOfDigit_, CoSignificant, 1, MaxCount, [this] { return nrOfDecimals_ < 0 ? -nrOfDecimals_ : 1; }, {});
    fields_->add(tArea_, CoTotalArea, 0, input_ranges::SingleMax, [this] { return totalArea_; }, {});
    connect(nrOfDecimal_, &QLineEdit::textChanged, this, [this] {
        // The condition asks whether a number was read, not whether it differs from zero, so a
        // typed 0 is accepted as well. While Form_Load fills the box the handler must stay out, or
        // it would choose an option by itself.
        if (!loading_ && ReadNumberField(nrOfDecimal_->text(), 0, MaxCount)) {
            digOption_[1]->setChecked(true);
            DigOption_Click(1);
        }
    });
    connect(nrOfDigit_, &QLineEdit::textChanged, this, [this] {
        // At least 1 digit is needed: the count is stored negated, and 0 would mean "no decimals".
        if (!loading_ && ReadNumberField(nrOfDigit_->text(), 1, MaxCount)) {
            digOption_[2]->setChecked(true);
            DigOption_Click(2);
        }
    });
    connect(tArea_, &QLineEdit::textChanged, this, [this] {
        // An area of 0.001 m² or less, or no number, changes nothing.
        const std::optional<double> v = ReadNumberField(tArea_->text(), 0, input_ranges::SingleMax);
        if (v && *v > 0.001) {
            totalArea_ = float(*v);
            if (c_.totalAreaChanged)
                c_.totalAreaChanged(totalArea_);
            // Before Form_Load neither button is checked, so an area set that early is kept
            // without any figures being written.
            if (dataval0_->isChecked() || dataval1_->isChecked())
                dataval_Click();
        }
    });
    // A switch toggles both buttons, one off and one on; acting on the one that goes on writes the
    // figures once.
    connect(dataval0_, &QRadioButton::toggled, this, [this](bool on) { if (on && !loading_) dataval_Click(); });
    connect(dataval1_, &QRadioButton::toggled, this, [this](bool on) { if (on && !loading_) dataval_Click(); });
    connect(prefix_, &QCheckBox::toggled, this, [this](bool on) {
        // Stored even while loading, unlike the redraw below.
        c_.settings.ResPrefixCo = on ? 1 : 0;
        if (!loading_)
            dataval_Click();
    });
    // The choices go into the settings as they are made, so both buttons just leave the window and
    // Cancel takes nothing back.
    connect(ok, &QPushButton::clicked, this, [this] { Finish(QString()); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(QString()); });
    // Comes last, when all the controls it is to translate exist.
    SetFormLanguageTexts(*this, c_.texts);
}

ResultCoOp::~ResultCoOp() = default;

// Null when no label has the name. The callers do not check, so row numbers must come from the
// figure rows.
QLabel* ResultCoOp::label(const QString& name) const { return findChild<QLabel*>(name); }

void ResultCoOp::Form_Load()
{
    // Holds back the handlers of the boxes and buttons while the stored choices are put in.
    // Otherwise a half-loaded window would write figures and store its own state over the
    // settings.
    loading_ = true;
    SetFormLanguageTexts(*this, c_.texts);
    prefix_->hide();
    nrOfDecimals_ = c_.settings.ResDecimals;
    const int n = nrOfDecimals_;
    // The sign picks the option: 0 is no decimals, 2 is two decimals, -3 is three significant
    // digits. The matching box is filled with the count without its sign.
    digOption_[n == 0 ? 0 : (n < 0 ? 2 : 1)]->setChecked(true);
    if (n < 0)
        nrOfDigit_->setText(QString::number(-n));
    else if (n > 0)
        nrOfDecimal_->setText(QString::number(n));
    // Checking the box stores the choice: it takes the stored one directly, never a cleared one first.
    prefix_->setChecked(c_.settings.ResPrefixCo != 0);
    (c_.settings.ResPer_m2Co != 0 ? dataval1_ : dataval0_)->setChecked(true);
    loading_ = false;
    // loading_ has to be false by now, as dataval_Click returns at once while it is set. This one
    // call enables the right box and writes the figures for all the choices above.
    DigOption_Click(n == 0 ? 0 : (n < 0 ? 2 : 1));
}

void ResultCoOp::Batch_Load()
{
    setWindowTitle(c_.texts.Strings(CoRunCaption));
    Form_Load();
    setWindowTitle(c_.texts.Strings(CoRunCaption));
}

void ResultCoOp::setTotalArea(float area)
{
    // Set directly because the box's handler ignores areas of 0.001 or less and is not called when
    // the text stays the same. When the text does change, the handler runs too: it calls
    // totalAreaChanged, so that callback must not call back here with ever new values.
    totalArea_ = area;
    tArea_->setText(NumberFieldText(area));
}

void ResultCoOp::set_rad(int rad, bool visible)
{
    ShowFigureRow(*this, rad, visible);
}

// Fills the window anew for the current project: project name and change stamp, row titles, the
// rows the system has, then units and figures. It also works without a result, as the title and
// solar cell helpers are given the null pointer.
void ResultCoOp::sett()
{
    const ResultatClass* r = c_.result ? c_.result() : nullptr;
    try {
        SetFormLanguageTexts(*this, c_.texts);
        const QString file = c_.projectFile ? c_.projectFile() : QString();
        label(QStringLiteral("Text1"))->setText(file.isEmpty() ? c_.texts.Strings(CoNotSaved) : file);
        label(QStringLiteral("Text2"))->setText(QString::number(c_.changeStamp ? c_.changeStamp() : 0.0, 'f', 0));
        const int type = c_.systemType ? c_.systemType() : 0;
        for (const FigureRow& row : FigureRows()) {
            // An empty answer means that the system type does not decide about this group, and the
            // rows are left as they are.
            if (const std::optional<bool> shown = FigureGroupShown(row.group, type)) {
                set_rad(row.powerRow, *shown);
                set_rad(row.energyRow, *shown);
            }
            const QString name = FigureRowTitle(row, r, c_.texts);
            label(QStringLiteral("besk_%1").arg(row.powerRow))->setText(name);
            label(QStringLiteral("besk_%1").arg(row.energyRow))->setText(name);
        }
        // Runs after the loop, so what it decides for the solar cell rows stands.
        ShowSolarCellRows(*this, r);
    } catch (const std::exception& e) {
        c_.prompt.message(c_.texts.Strings(CoError) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information,
                          QStringLiteral("ResultCoOp-sett"));
        // After an error the figures are not written, so the window keeps those it had.
        return;
    }
    (c_.settings.ResPer_m2Co != 0 ? dataval1_ : dataval0_)->setChecked(true);
    // setChecked sends a signal just when the choice changes. This call makes sure that the
    // figures are also written when the right button was checked already.
    dataval_Click();
}

void ResultCoOp::followLanguage()
{
    // A hidden window is left alone; Form_Load and sett both put in the language texts when they
    // next run.
    if (isVisible())
        sett();
}

// Turns the chosen option and its box into the signed number format: 0, a positive count of
// decimals or a negative count of significant digits. It then stores and shows it through
// dataval_Click.
void ResultCoOp::DigOption_Click(int index)
{
    nrOfDecimal_->setEnabled(index == 1);
    nrOfDigit_->setEnabled(index == 2);
    // A count typed with decimals counts as the nearest whole number.
    if (index == 0) {
        nrOfDecimals_ = 0;
    } else if (index == 1) {
        // A box without a valid number keeps the count in force, or 1 if the format was another. A
        // 2.6 in the box becomes 3. A 0 becomes the same stored value as the first option, so the
        // next Form_Load checks that one.
        nrOfDecimals_ = CInt(ReadNumberField(nrOfDecimal_->text(), 0, MaxCount).value_or(nrOfDecimals_ > 0 ? nrOfDecimals_ : 1));
    } else {
        // The minus applies to the result of value_or. A box with 3 gives -3; an unreadable box
        // gives -4 again if -4 was in force, and -1 if the format was decimals.
        nrOfDecimals_ = CInt(-ReadNumberField(nrOfDigit_->text(), 1, MaxCount).value_or(nrOfDecimals_ < 0 ? -nrOfDecimals_ : 1));
    }
    dataval_Click();
}

// The one place where figures are written: every change of unit, area, prefix or number format
// ends here. It stores the choices, writes the headings and unit labels, then the figures.
void ResultCoOp::dataval_Click()
{
    if (loading_)
        return;
    const ResultatClass* r = c_.result ? c_.result() : nullptr;
    // Stored before the result is looked at, so a choice made without any result is kept too.
    c_.settings.ResDecimals = nrOfDecimals_;
    const bool whole = dataval1_->isChecked();
    c_.settings.ResPer_m2Co = whole ? 1 : 0;
    try {
        label(QStringLiteral("Gruppnamn_0"))
            ->setText(c_.texts.Strings(c_.dimPowerSet && c_.dimPowerSet() ? CoDesignPowers : CoPowers));
        const QString year = c_.yearWord ? c_.yearWord() : QString();
        const bool prefix = prefix_->isChecked();
        QString power, energy;
        if (!whole) {
            power = prefix ? QStringLiteral("[?W/m²,") + year + QLatin1Char(']') : QStringLiteral("[W/m²]");
            energy = (prefix ? QStringLiteral("[?Wh/m²,") : QStringLiteral("[kWh/m²,")) + year + QLatin1Char(']');
        } else {
            power = prefix ? QStringLiteral("[?W]") : QStringLiteral("[kW]");
            energy = (prefix ? QStringLiteral("[?Wh/") : QStringLiteral("[MWh/")) + year + QLatin1Char(']');
        }
        for (int i = 0; i < 3; ++i) {
            label(QStringLiteral("sort_%1").arg(i))->setText(power);
            label(QStringLiteral("sort_%1").arg(10 + i))->setText(energy);
        }
        // Without a result the unit labels are up to date but the figure labels keep their text.
        if (!r)
            return;
        // The powers of ten match the units [W/m²] or [kW] and [kWh/m²] or [MWh]. For 1000 m², 50
        // W/m² is 50000 W, and with exponent 3 that is 50 kW; 25000 Wh/m² is 25 with exponent 3,
        // and for the whole building 25,000,000 Wh is 25 with exponent 6.
        const std::int16_t powerExp = whole ? 3 : 0;
        const std::int16_t energyExp = whole ? 6 : 3;
        const std::int16_t mode = whole ? 2 : 1;
        // The order of writing comes from FigureRefreshOrder, not from the order of the rows on
        // screen. A new quantity must be in both lists, or its figures are not written.
        for (ResultatClass::Quantity q : FigureRefreshOrder()) {
            for (const FigureRow& row : FigureRows())
                if (row.quantity == q)
                    ShowFigureRowValues(*this, row, *r, powerExp, energyExp, mode, totalArea_);
        }
    } catch (const std::exception& e) {
        c_.prompt.message(c_.texts.Strings(CoError) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information,
                          QStringLiteral("ResultCoOp-dataval"));
    }
}

// Through these three setters a figure row's day, night and whole-day texts reach their labels.
// The row number must be one the constructor made labels for.
void ResultCoOp::setResdag(std::int16_t row, const QString& text) { label(QStringLiteral("Resdag_%1").arg(row))->setText(text); }
void ResultCoOp::setResnatt(std::int16_t row, const QString& text) { label(QStringLiteral("Resnatt_%1").arg(row))->setText(text); }
void ResultCoOp::setRestot(std::int16_t row, const QString& text) { label(QStringLiteral("Restot_%1").arg(row))->setText(text); }

void ResultCoOp::ask_Click(int index)
{
    // The number picks the help text, and for some rows the general note on delivered energy
    // follows it in the same message.
    const auto [text, delivered] = HelpText(index);
    QString shown = c_.texts.Strings(text);
    if (delivered)
        shown += QLatin1Char('\r') + c_.texts.Strings(CoHelpDelivered);
    c_.prompt.message(shown, Buttons::Ok, Icon::Information);
}

// Reads a row back from its labels, so what is copied or exported has the unit and number format
// on screen. The last field is false just for a solar cell row whose title is hidden; a row hidden
// because of the system type still gives true.
ShownRow ResultCoOp::shownRow(int i)
{
    QLabel* title = label(QStringLiteral("besk_%1").arg(i));
    return ShownRow{title->text(), label(QStringLiteral("Resdag_%1").arg(i))->text(),
                    label(QStringLiteral("Resnatt_%1").arg(i))->text(), label(QStringLiteral("Restot_%1").arg(i))->text(),
                    !IsSolarCellRow(i) || !title->isHidden()};
}

void ResultCoOp::MNUCopy_Click()
{
    const double stamp = c_.changeStamp ? c_.changeStamp() : 0.0;
    const QString text = CombinedRunClipboardText(c_.texts, stamp, [this](int i) { return shownRow(i); });
    if (c_.copyText)
        c_.copyText(text);
}

void ResultCoOp::MNUExport_Click()
{
    const double stamp = c_.changeStamp ? c_.changeStamp() : 0.0;
    const office::Workbook book = CombinedRunWorkbook(c_.texts, stamp, [this](int i) { return shownRow(i); });
    office::SaveWorkbookAs(book, c_.prompt,
                           {c_.texts.Strings(CoExportTitle), QString(), QString(), c_.texts.Strings(CoExportFilter)},
                           c_.texts.Strings(FileExistsQuestionText),
                           [this](const QString& path, const QString& error) {
                               // The message has three parts on lines of their own: the general
                               // text, the path and the error reported.
                               c_.prompt.message(c_.texts.Strings(CoExportFailed) + QLatin1Char('\n') + path
                                                     + QLatin1Char('\n') + error,
                                                 Buttons::Ok, Icon::Exclamation);
                           });
}

// Ends the display and tells the owner what comes next: an empty mode for OK, Cancel and closing,
// "Batch.Show" for a new run. The guard stops a second pass if hiding the window or the callback
// leads back here.
void ResultCoOp::Finish(const QString& mode)
{
    if (finishing_)
        return;
    finishing_ = true;
    hide();
    // The window is hidden before the owner acts. The callback must not delete the window, as
    // finishing_ is written after it returns.
    if (c_.finish)
        c_.finish(mode);
    finishing_ = false;
}

void ResultCoOp::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar ends the combined-run display as Cancel does: the main window comes back.
    if (!finishing_ && isVisible()) {
        // The close is refused because Finish hides the window itself. A close that arrives during
        // Finish, or when the window is already hidden, goes on to the base class.
        event->ignore();
        Finish(QString());
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kr7
