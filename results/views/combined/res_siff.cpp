/*
 * Builds a results window and fills it from a result object that it asks for afresh at each
 * refresh. The constructor creates a label for every figure under a name made of a prefix and a
 * row index, and all later work finds the labels by these names. Form_Load shows the window and
 * calls sett, which picks the visible rows and their titles and ends in dataval_Click, which
 * writes units and figures. The two copy texts are read back from the labels, so they hold what
 * was last written there. Each function of the context is tested before it is called, so any of
 * them may be left empty.
 */
#include "results/views/combined/res_siff.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/results/resultat.h"
#include "project/file/number_text.h"
#include "results/views/combined/figure_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

enum ResSiffText {
    RsCaption = 2868,
    RsCombinedCaption = 2925,
    RsNetDemand = 2870,
    RsShowNet = 2877,
    RsHideNet = 2919,
    RsWatt = 2878,
    RsKr = 2879,
    RsSort = 2880,
    RsEnergies = 2871,
    RsPowers = 2875,
    RsDay = 481,
    RsNight = 480,
    RsWholeDay = 2876,
    RsTotal = 2872,
    RsHeat = 2888,
    RsEl = 2887,
    RsCool = 2886,
    RsPerM2 = 2881,
    RsWholeBuilding = 6605,
    RsPrefix = 3457,
    RsCancel = 15,
    RsCopy = 48,
    RsPrint = 1053,
    RsPrinting = 2757,
    RsClose = 287,
    RsProject = 2913,
    RsChanged = 2914,
    RsNetPower = 2917,
    RsNetEnergy = 2918,
    RsNotSaved = 2893,
    RsError = 1307,
    RsCopyFailed = 2922,
    RsPrintFailed = 4937,
    RsNoHelp = 302,
};

// The net demand rows of the panel: heat in the heat band, cooling in the cooling band.
constexpr FigureRow NetRows[2] = {{Q::BuildingHeat, 14, 13, 0, 0}, {Q::BuildingCool, 1, 21, 2, 0}};

// The dark marks beside the bands: heat, electricity, cooling.
const char* const BandMark[3] = {"#800000", "#008000", "#000080"};

// The power row and the energy row of a quantity lead to the same text: indices 0 and 20 both give
// 2895. An index without a case gives the RsNoHelp text.
int HelpText(int index)
{
    switch (index) {
    case 0: case 20: return 2895;
    case 1: case 21: return 2905;
    case 2: case 22: return 2896;
    case 3: case 23: return 2897;
    case 4: case 24: return 2898;
    case 5: case 25: return 2899;
    case 6: case 26: return 2901;
    case 7: case 27: return 2902;
    case 8: case 28: return 2903;
    case 9: case 29: return 2904;
    case 10: case 30: return 2900;
    case 11: case 12: return 2907;
    case 13: case 14: return 2906;
    case 16: return 2908;
    case 17: return 2909;
    case 19: case 33: return 2910;
    case 31: case 35: return 2912;
    case 32: case 34: return 2911;
    case 36: case 37: return 2894;
    default: return RsNoHelp;
    }
}

// The rows of a figure table of the window: `power` picks the power rows, else the energy rows.
void AddRows(QWidget* box, QGridLayout* grid, int& gridRow, const FigureRow* rows, int count, bool power,
             const std::function<void(int)>& ask)
{
    const char* bandNames[3] = {"Label1", "Label3", "Label4"};
    const int bandText[3] = {RsHeat, RsEl, RsCool};
    // The rows are gone through once per band, so the array need not be sorted by band; within a
    // band its order is kept. gridRow belongs to the caller and ends below the last row, where the
    // next heading goes.
    for (int band = 0; band < 3; ++band) {
        const int first = gridRow;
        for (int k = 0; k < count; ++k) {
            const FigureRow& r = rows[k];
            if (r.band != band)
                continue;
            const int index = power ? r.powerRow : r.energyRow;
            // The index makes the name unique across the window. The net rows use 14, 13, 1 and
            // 21, which no row of FigureRows has; a shared index would make findChild reach only
            // one of the two labels.
            auto* besk = Named(new QLabel(box), QStringLiteral("besk_%1").arg(index));
            besk->setProperty("DataText", true);
            auto* button = Named(new QPushButton(QStringLiteral("?"), box), QStringLiteral("ask_%1").arg(index));
            button->setFixedSize(24, 18);
            // ask and index are captured by value, because the click comes long after this
            // function and its loop variables are gone.
            QObject::connect(button, &QPushButton::clicked, box, [ask, index] { ask(index); });
            grid->addWidget(besk, gridRow, 2);
            grid->addWidget(button, gridRow, 3);
            const QString names[3] = {QStringLiteral("Resdag_%1"), QStringLiteral("Resnatt_%1"), QStringLiteral("Restot_%1")};
            for (int c = 0; c < 3; ++c) {
                auto* v = Named(new QLabel(box), names[c].arg(index));
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                v->setMinimumWidth(70);
                grid->addWidget(v, gridRow, 4 + c);
            }
            ++gridRow;
        }
        // A band without rows gets neither mark nor title. This happens for electricity in the net
        // tables, whose two rows are in bands 0 and 2.
        if (gridRow == first)
            continue;
        auto* mark = new QFrame(box);
        mark->setFixedWidth(6);
        mark->setStyleSheet(QStringLiteral("background: %1").arg(QString::fromLatin1(BandMark[band])));
        // Mark and band title span just the rows added for this band: in the main tables heat
        // starts at first and covers 5 rows, so gridRow - first is 5.
        grid->addWidget(mark, first, 0, gridRow - first, 1);
        auto* title = Named(new QLabel(box), QStringLiteral("%1_%2").arg(QString::fromLatin1(bandNames[band])).arg(power ? 0 : 1),
                            bandText[band]);
        title->setWordWrap(true);
        title->setMaximumWidth(14);
        title->setAlignment(Qt::AlignCenter);
        // The main tables have 17 rows and the net tables 2. Without the suffix both would create
        // a Label1_0 for their power half, and a search by name could not tell them apart.
        if (count < 16)
            title->setObjectName(title->objectName() + QStringLiteral("_netto"));
        grid->addWidget(title, first, 1, gridRow - first, 1);
        // Sets a gap of 6 pixels after the band and steps over it, so that the next band starts in
        // a row of its own.
        grid->setRowMinimumHeight(gridRow++, 6);
    }
}

// The heading of a table: its title and unit label, and the three column headings.
void AddHeading(QWidget* box, QGridLayout* grid, int& gridRow, int title, const QString& titleName, const QString& unit,
                bool power)
{
    auto* t = Named(new QLabel(box), titleName, title);
    t->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(t, gridRow, 0, 1, 4);
    // The unit label stays empty here; dataval_Click writes it, as the unit depends on the chosen
    // options.
    grid->addWidget(Named(new QLabel(box), unit), gridRow, 7);
    const int texts[3] = {RsDay, RsNight, power ? RsWholeDay : RsTotal};
    for (int k = 0; k < 3; ++k) {
        auto* f = Named(new QLabel(box), QStringLiteral("%1_fork_%2").arg(titleName).arg(k), texts[k]);
        f->setAlignment(Qt::AlignCenter);
        grid->addWidget(f, gridRow, 4 + k);
    }
    ++gridRow;
}

}  // namespace

ResSiff::ResSiff(ResSiffContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ResSiff"));
    // The text number of the plain caption; Form_Activate chooses between this caption and the one
    // for a combined run.
    setProperty("Tag", int(RsCaption));
    setAutoFillBackground(true);
    const auto ask = [this](int index) { ask_Click(index); };

    auto* table = new QWidget(this);
    auto* grid = new QGridLayout(table);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    int row = 0;
    AddHeading(table, grid, row, RsPowers, QStringLiteral("Gruppnamn_0"), QStringLiteral("sort_0"), true);
    AddRows(table, grid, row, FigureRows().data(), int(FigureRows().size()), true, ask);
    AddHeading(table, grid, row, RsEnergies, QStringLiteral("Gruppnamn_1"), QStringLiteral("sort_1"), false);
    AddRows(table, grid, row, FigureRows().data(), int(FigureRows().size()), false, ask);

    b_netto = Named(new QFrame(this), QStringLiteral("b_netto"));
    b_netto->setFrameShape(QFrame::Box);
    b_netto->setAutoFillBackground(true);
    auto* netGrid = new QGridLayout(b_netto);
    netGrid->setVerticalSpacing(0);
    int netRow = 0;
    auto* netTitle = Named(new QLabel(b_netto), QStringLiteral("Label6"), RsNetDemand);
    netTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    netGrid->addWidget(netTitle, netRow++, 0, 1, 8);
    // The numbering carries meaning: sort_0 and sort_2 head power tables, sort_1 and sort_3 energy
    // tables, and dataval_Click writes the units by these numbers.
    AddHeading(b_netto, netGrid, netRow, RsPowers, QStringLiteral("Gruppnamn_2"), QStringLiteral("sort_2"), true);
    AddRows(b_netto, netGrid, netRow, NetRows, 2, true, ask);
    AddHeading(b_netto, netGrid, netRow, RsEnergies, QStringLiteral("Gruppnamn_3"), QStringLiteral("sort_3"), false);
    AddRows(b_netto, netGrid, netRow, NetRows, 2, false, ask);
    auto* Command4 = Named(new QPushButton(b_netto), QStringLiteral("Command4"), RsCancel);
    netGrid->addWidget(Command4, netRow, 0, 1, 4, Qt::AlignLeft);
    // Undoes what Command3_Click does on opening the panel. The three buttons are created further
    // down, but the lambda reads them through this at the click, when the constructor has long
    // finished.
    connect(Command4, &QPushButton::clicked, this, [this] {
        b_netto->hide();
        Command3->setText(c_.texts.Strings(RsShowNet));
        Command1->show();
        Command2->show();
    });
    // Hidden explicitly, since a child that is not would appear together with the window.
    b_netto->hide();

    // The options and commands at the right.
    auto* side = new QVBoxLayout;
    auto* top = new QGridLayout;
    // The project file and its change stamp are data.
    for (int i = 1; i <= 2; ++i) {
        auto* l = Named(new QLabel(this), QStringLiteral("Text%1").arg(i));
        l->setProperty("DataText", true);
        top->addWidget(l, i - 1, 0);
    }
    side->addLayout(top);
    dataval_[0] = Named(new QRadioButton(this), QStringLiteral("dataval_0"), RsPerM2);
    dataval_[1] = Named(new QRadioButton(this), QStringLiteral("dataval_1"), RsWholeBuilding);
    side->addWidget(dataval_[0]);
    side->addWidget(dataval_[1]);
    prefix_ = Named(new QCheckBox(this), QStringLiteral("prefix"), RsPrefix);
    side->addWidget(prefix_);
    auto* sortpan = Named(new QFrame(this), QStringLiteral("sortpan"));
    sortpan->setFrameShape(QFrame::Box);
    auto* sortLayout = new QHBoxLayout(sortpan);
    sortLayout->addWidget(Named(new QLabel(sortpan), QStringLiteral("Label2"), RsSort));
    // These two have the frame as parent, not the window. Radio buttons exclude each other among
    // siblings, so with a common parent choosing a unit here would clear the choice between
    // dataval_0 and dataval_1.
    sortval_[0] = Named(new QRadioButton(sortpan), QStringLiteral("sortval_0"), RsWatt);
    sortval_[1] = Named(new QRadioButton(sortpan), QStringLiteral("sortval_1"), RsKr);
    // Set before the signals are connected, so it starts no refresh while the window is still
    // being built.
    sortval_[0]->setChecked(true);
    sortLayout->addWidget(sortval_[0]);
    sortLayout->addWidget(sortval_[1]);
    side->addWidget(sortpan);
    Command3 = Named(new QPushButton(this), QStringLiteral("Command3"), RsShowNet);
    Command1 = Named(new QPushButton(this), QStringLiteral("Command1"), RsCopy);
    auto* copyknapp = Named(new QPushButton(this), QStringLiteral("copyknapp"), RsCopy);
    Command2 = Named(new QPushButton(this), QStringLiteral("Command2"), RsPrint);
    auto* printa = Named(new QPushButton(this), QStringLiteral("printa"), RsPrint);
    auto* ok = Named(new QPushButton(this), QStringLiteral("OK_butt"), RsClose);
    for (QPushButton* b : {Command3, Command1, copyknapp, Command2, printa})
        side->addWidget(b);
    side->addWidget(b_netto);
    vsk = Named(new QFrame(this), QStringLiteral("vsk"));
    vsk->setFrameShape(QFrame::Box);
    vsk->setAutoFillBackground(true);
    auto* vskLayout = new QHBoxLayout(vsk);
    vskLayout->addWidget(Named(new QLabel(vsk), QStringLiteral("Label7"), RsPrinting));
    vsk->hide();
    side->addWidget(vsk);
    side->addStretch();
    side->addWidget(ok);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(side);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(copyknapp, &QPushButton::clicked, this, [this] { copyknapp_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(printa, &QPushButton::clicked, this, [this] { printa_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { OK_butt_Click(); });
    // A change of choice sends toggled from both buttons of a pair, once with on false and once
    // with on true. Testing on makes it one refresh instead of two.
    for (QRadioButton* b : {dataval_[0], dataval_[1], sortval_[0]})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_)
                dataval_Click();
        });
    // Both turning on and turning off change the units, so the state is not tested here, unlike
    // for the radio buttons.
    connect(prefix_, &QCheckBox::toggled, this, [this] {
        if (!loading_)
            dataval_Click();
    });
    SetFormLanguageTexts(*this, c_.texts);
}

// Gives null for a name that does not exist. sett and dataval_Click use the result unchecked for
// labels the constructor creates, so a label renamed there must be renamed here as well.
QLabel* ResSiff::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}

// A missing label reads as empty text, so the copy texts get an empty field instead of failing.
QString ResSiff::shown(const QString& name) const
{
    const QLabel* l = label(name);
    return l ? l->text() : QString();
}

// The window is placed before it is shown, so it opens in its position. show leads through
// showEvent to Form_Activate, and sett then fills the rows.
void ResSiff::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.PlaceForm)
        c_.PlaceForm(0, *this);
    show();
    sett();
}

void ResSiff::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

// Activation of a window that is not yet visible is passed over, because showEvent does the same
// work when it appears. The event goes on to QWidget in every case.
bool ResSiff::event(QEvent* event)
{
    // Every return to the window: the Edit menu works on it again and a combined run that started or
    // ended meanwhile shows in its caption and colour.
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(event);
}

// Runs on showing and again on each activation, so opening the window can call it twice. It only
// sets states and must stay repeatable.
void ResSiff::Form_Activate()
{
    SetFormLanguageTexts(*this, c_.texts);
    if (c_.SetCurrentForm)
        c_.SetCurrentForm(this);
    const bool combined = c_.combinedRunShown && c_.combinedRunShown();
    // Set after the form's texts, so that the caption chosen here is the one that stands.
    setWindowTitle(c_.texts.Strings(combined ? RsCombinedCaption : RsCaption));
    const QColor ground = combined ? QColor(255, 255, 0) : QColor(192, 192, 192);
    // The net panel and the printing note fill their own backgrounds, so each gets the colour in
    // its own palette along with the window.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(b_netto), static_cast<QWidget*>(vsk)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, ground);
        w->setPalette(p);
    }
}

void ResSiff::set_rad(int rad, bool visible)
{
    ShowFigureRow(*this, rad, visible);
}

// A hidden window is left alone: Form_Load loads the texts and calls sett when it is opened again.
void ResSiff::followLanguage()
{
    if (isVisible())
        sett();
}

void ResSiff::sett()
{
    // May be null. The quantity titles are then empty, the solar cells' rows are hidden, and
    // dataval_Click stops after the unit labels.
    const ResultatClass* r = c_.result ? c_.result() : nullptr;
    try {
        const QString file = c_.projectFile ? c_.projectFile() : QString();
        label(QStringLiteral("Text1"))->setText(file.isEmpty() ? c_.texts.Strings(RsNotSaved) : file);
        label(QStringLiteral("Text2"))->setText(QString::number(c_.changeStamp ? c_.changeStamp() : 0.0, 'f', 0));
        // Without the function the type is 0, which hides the rows of groups 1 and 2.
        const int type = c_.systemType ? c_.systemType() : 0;
        for (const FigureRow& row : FigureRows()) {
            // No system: neither air nor water rows; CAV and VAV: no water rows; water-borne: all.
            std::optional<bool> visible;
            if (row.group == 0)
                visible = true;
            else if (type == 0)
                visible = false;
            else if (type == 1 || type == 2)
                visible = row.group == 1;
            else if (type == 3)
                visible = true;
            // An empty visible means no decision, and the rows stay as they are. The solar cells
            // are kept out because ShowSolarCellRows decides on them from the result.
            if (visible && row.group != SolarCellsGroup) {
                set_rad(row.powerRow, *visible);
                set_rad(row.energyRow, *visible);
            }
        }
        ShowSolarCellRows(*this, r);
        // With a yearly cooling factor of 1 the building buys its cooling: no cooling-machine electricity.
        if (c_.coolFactorIsOne && c_.coolFactorIsOne())
            for (const FigureRow& row : FigureRows())
                if (row.quantity == Q::CoolMachWaterEl || row.quantity == Q::CoolMachEl) {
                    // Has to come after the loop over the groups, which may just have made these
                    // rows visible.
                    set_rad(row.powerRow, false);
                    set_rad(row.energyRow, false);
                }
        const auto title = [&](const FigureRow& row) {
            const QString name = FigureRowTitle(row, r, c_.texts);
            label(QStringLiteral("besk_%1").arg(row.powerRow))->setText(name);
            label(QStringLiteral("besk_%1").arg(row.energyRow))->setText(name);
        };
        for (const FigureRow& row : FigureRows())
            title(row);
        for (const FigureRow& row : NetRows)
            title(row);
    } catch (const std::exception& e) {
        c_.prompt.message(c_.texts.Strings(RsError) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information,
                          QStringLiteral("ResSiff-FormLoad"));
        // After a failure the unit choice and the figures are not touched, so the labels keep what
        // they held before.
        return;
    }
    // loading_ keeps setChecked from starting a refresh through the toggled signal. The direct
    // call below is needed anyway, since a button that is already checked sends no signal; this
    // way there is exactly one refresh.
    loading_ = true;
    // A stored 0 means figures per m², any other value means the whole building.
    dataval_[c_.settings.ResPer_m2 != 0 ? 1 : 0]->setChecked(true);
    loading_ = false;
    dataval_Click();
}

void ResSiff::dataval_Click()
{
    // Stored before any of the early returns, so the choice is kept even when no figures can be
    // written.
    c_.settings.ResPer_m2 = dataval_[1]->isChecked() ? 1 : 0;
    if (sortval_[1]->isChecked())
        return;
    const bool whole = dataval_[1]->isChecked();
    const bool prefix = prefix_->isChecked();
    const QString year = c_.yearWord ? c_.yearWord() : QString();
    QString power, energy;
    // Per m² the power is in W with or without the prefix, and only the energy unit changes. For
    // the whole building both units change.
    if (!whole) {
        power = QStringLiteral("[W/m²]");
        energy = (prefix ? QStringLiteral("[Wh/m²,") : QStringLiteral("[kWh/m²,")) + year + QLatin1Char(']');
    } else {
        power = prefix ? QStringLiteral("[W]") : QStringLiteral("[kW]");
        energy = (prefix ? QStringLiteral("[Wh/") : QStringLiteral("[MWh/")) + year + QLatin1Char(']');
    }
    for (int i : {0, 2})
        label(QStringLiteral("sort_%1").arg(i))->setText(power);
    for (int i : {1, 3})
        label(QStringLiteral("sort_%1").arg(i))->setText(energy);
    // Without a result the units above are already new, while the figure labels keep their text.
    const ResultatClass* r = c_.result ? c_.result() : nullptr;
    if (!r)
        return;
    try {
        // The figures in the units of the labels: with the AUTO prefix in watts and watt-hours.
        const std::int16_t powerExp = prefix ? 0 : (whole ? 3 : 0);
        // These exponents must match the unit labels set above. For the whole building without
        // prefix, 12 500 W with exponent 3 reads 12.5 under [kW], and 45 000 000 Wh with exponent
        // 6 reads 45 under [MWh/.
        const std::int16_t energyExp = prefix ? 0 : (whole ? 6 : 3);
        const std::int16_t mode = whole ? 2 : 1;
        const float area = c_.totalArea ? c_.totalArea() : 0.0f;
        // The window passes itself as the table, and the texts come back through setResdag,
        // setResnatt and setRestot.
        const auto write = [&](const FigureRow& row) { ShowFigureRowValues(*this, row, *r, powerExp, energyExp, mode, area); };
        // Visibility is not asked, so hidden rows get current figures too and are right when sett
        // shows them later.
        for (Q q : FigureRefreshOrder())
            for (const FigureRow& row : FigureRows())
                if (row.quantity == q)
                    write(row);
        for (const FigureRow& row : NetRows)
            write(row);
    } catch (const std::exception& e) {
        // Rows written before the failure keep their new figures, the remaining ones their old.
        c_.prompt.message(c_.texts.Strings(RsError) + QString::fromUtf8(e.what()), Buttons::Ok, Icon::Information,
                          QStringLiteral("ResSiff-dataval"));
    }
}

// Like the two setters below, takes the row index of the label name, not a position in the grid,
// and ignores an index that has no label.
void ResSiff::setResdag(std::int16_t row, const QString& text)
{
    if (QLabel* l = label(QStringLiteral("Resdag_%1").arg(row)))
        l->setText(text);
}

void ResSiff::setResnatt(std::int16_t row, const QString& text)
{
    if (QLabel* l = label(QStringLiteral("Resnatt_%1").arg(row)))
        l->setText(text);
}

void ResSiff::setRestot(std::int16_t row, const QString& text)
{
    if (QLabel* l = label(QStringLiteral("Restot_%1").arg(row)))
        l->setText(text);
}

void ResSiff::ask_Click(int index)
{
    c_.prompt.message(c_.texts.Strings(HelpText(index)), Buttons::Ok, Icon::Information);
}

void ResSiff::Command3_Click()
{
    // The panel's own visibility is the state; no flag is kept beside it. Copy and print of the
    // first kind are hidden while the panel is open.
    const bool show = !b_netto->isVisible();
    b_netto->setVisible(show);
    Command3->setText(c_.texts.Strings(show ? RsHideNet : RsShowNet));
    Command1->setVisible(!show);
    Command2->setVisible(!show);
}

QString ResSiff::clipboardText() const
{
    const QString tab = QStringLiteral("\t"), end = QStringLiteral("\r\n");
    const Texts& t = c_.texts;
    QString out = t.Strings(RsProject) + shown(QStringLiteral("Text1")) + end + t.Strings(RsChanged) +
                  shown(QStringLiteral("Text2")) + end;
    // Only type 3 has the two water rows in the copied text.
    const bool water = c_.systemType && c_.systemType() == 3;
    const bool blankLines = c_.settings.DiagOption_m2(10) != 0;
    const auto table = [&](int title, const QString& unit, const std::vector<int>& rows) {
        // The net tables pass a null unit, which drops the separating blank as well.
        out += tab + t.Strings(title) + (unit.isNull() ? QString() : QStringLiteral(" ") + unit) + end;
        out += tab + t.Strings(RsDay) + tab + t.Strings(RsNight) + tab + t.Strings(RsWholeDay) + end;
        for (int i : rows) {
            // A negative index stands for a row left out. It gives an empty line when the setting
            // asks for it, which keeps the later rows at the same line for all system types, and
            // otherwise nothing.
            if (i < 0) {
                if (blankLines)
                    out += end;
                continue;
            }
            out += shown(QStringLiteral("besk_%1").arg(i)) + tab + shown(QStringLiteral("Resdag_%1").arg(i)) + tab +
                   shown(QStringLiteral("Resnatt_%1").arg(i)) + tab + shown(QStringLiteral("Restot_%1").arg(i)) + end;
        }
    };
    // Four quantities of the window are not in this text: HotWater, ExtraEl, SolCellPart and
    // CoolTotal.
    static const Q order[13] = {Q::HeatRad, Q::HeatBatt, Q::TotalHeat, Q::HeatHX, Q::CoolMachWaterEl,
                                Q::CoolMachEl, Q::LightPart, Q::AuxPart, Q::FanPart, Q::ElTotal,
                                Q::CoolMachWater, Q::CoolBatt, Q::CoolHX};
    const auto rowsOf = [&](bool power) {
        std::vector<int> rows;
        for (Q q : order) {
            const bool waterRow = q == Q::CoolMachWaterEl || q == Q::CoolMachWater;
            // Looks the quantity up in FigureRows to get its index, so the copy order here is
            // independent of the order on screen.
            for (const FigureRow& r : FigureRows())
                if (r.quantity == q)
                    rows.push_back(waterRow && !water ? -1 : (power ? r.powerRow : r.energyRow));
        }
        return rows;
    };
    table(RsPowers, shown(QStringLiteral("sort_0")), rowsOf(true));
    table(RsEnergies, shown(QStringLiteral("sort_1")), rowsOf(false));
    table(RsNetPower, QString(), {NetRows[0].powerRow, NetRows[1].powerRow});
    table(RsNetEnergy, QString(), {NetRows[0].energyRow, NetRows[1].energyRow});
    return out;
}

void ResSiff::Command1_Click()
{
    if (c_.copyText)
        c_.copyText(clipboardText());
}

QString ResSiff::spreadsheetText() const
{
    const Texts& t = c_.texts;
    // A1:G15: the project, the headings and 13 quantities, power figures in B..D and energies in E..G.
    QStringList cells(15 * 7);
    // Row and column count from 1 as in a spreadsheet: at(3, 5) is cell 2 × 7 + 4 = 18 of the 105.
    // Nothing checks the range beyond what QStringList does itself.
    const auto at = [&cells](int row, int column) -> QString& { return cells[(row - 1) * 7 + (column - 1)]; };
    at(1, 1) = t.Strings(RsProject) + shown(QStringLiteral("Text1"));
    at(2, 1) = t.Strings(RsChanged) + shown(QStringLiteral("Text2"));
    at(1, 2) = t.Strings(RsPowers) + QStringLiteral(" ") + shown(QStringLiteral("sort_0"));
    at(1, 5) = t.Strings(RsEnergies) + QStringLiteral(" ") + shown(QStringLiteral("sort_1"));
    const int heads[3] = {RsDay, RsNight, RsWholeDay};
    for (int k = 0; k < 3; ++k) {
        at(2, 2 + k) = t.Strings(heads[k]);
        at(2, 5 + k) = t.Strings(heads[k]);
    }
    static const Q order[13] = {Q::TotalHeat, Q::ElTotal, Q::LightPart, Q::AuxPart, Q::CoolMachEl,
                                Q::FanPart,   Q::HeatBatt, Q::CoolBatt, Q::HeatHX,  Q::CoolHX,
                                Q::HeatRad,   Q::BuildingCool, Q::BuildingHeat};
    const QLocale locale;
    const auto number = [&](const QString& name) {
        // The number is read back from the shown text, so it carries the rounding of the label,
        // and is then written for the user's locale.
        return EditableNumberText(double(ValWithPrefix(shown(name))), 'g', 15, locale);
    };
    for (int k = 0; k < 13; ++k) {
        // The two net quantities are found only in NetRows and the other eleven only in
        // FigureRows, so both lists are searched. A quantity in neither would keep -1, for which
        // no label exists, and get an empty title.
        int power = -1, energy = -1;
        for (const FigureRow& r : FigureRows())
            if (r.quantity == order[k])
                power = r.powerRow, energy = r.energyRow;
        for (const FigureRow& r : NetRows)
            if (r.quantity == order[k])
                power = r.powerRow, energy = r.energyRow;
        // The first two rows hold headings, so k = 0 goes to row 3 and k = 12 to row 15, the last
        // of the grid.
        const int row = 3 + k;
        at(row, 1) = shown(QStringLiteral("besk_%1").arg(power));
        const char* columns[3] = {"Resdag_%1", "Resnatt_%1", "Restot_%1"};
        for (int c = 0; c < 3; ++c) {
            at(row, 2 + c) = number(QString::fromLatin1(columns[c]).arg(power));
            at(row, 5 + c) = number(QString::fromLatin1(columns[c]).arg(energy));
        }
    }
    QString out;
    for (int row = 1; row <= 15; ++row) {
        QStringList line;
        for (int column = 1; column <= 7; ++column)
            line << at(row, column);
        // Empty cells are joined too, so every line has 6 tabs and the energy columns stay in
        // place under their heading.
        out += line.join(u'\t') + QStringLiteral("\r\n");
    }
    return out;
}

void ResSiff::copyknapp_Click()
{
    setCursor(Qt::WaitCursor);
    // The exception is caught here, so that unsetCursor below runs after a failure too and the
    // wait cursor does not remain.
    try {
        if (c_.copyText)
            c_.copyText(spreadsheetText());
    } catch (const std::exception&) {
        c_.prompt.message(c_.texts.Strings(RsCopyFailed), Buttons::Ok, Icon::Exclamation);
    }
    unsetCursor();
}

void ResSiff::Command2_Click()
{
    vsk->show();
    // Paints the note at once. After show alone the painting would wait for the event loop, which
    // normally gets its turn only after the printing.
    vsk->repaint();
    if (c_.printResults)
        c_.printResults();
    vsk->hide();
}

void ResSiff::printa_Click()
{
    // A missing print function counts as a failed print. The window is drawn into an image only
    // when there is a function to take it.
    if (!c_.printImage || !c_.printImage(grab().toImage()))
        c_.prompt.message(c_.texts.Strings(RsPrintFailed), Buttons::Ok, Icon::Exclamation);
}

void ResSiff::OK_butt_Click()
{
    // sett reads this setting at the next opening, so the window comes back with the same choice.
    c_.settings.ResPer_m2 = dataval_[1]->isChecked() ? 1 : 0;
    close();
}

}  // namespace kr7
