/*
 * Builds the window, fills it from the project and recalculates the leakage as soon as an input
 * changes. A changed box, option or unit leads to Calc(), which gathers the fields through
 * input(), passes them to PressureTestLeakage() and writes result_ into the read-only boxes and
 * the headings; a part's tick box first goes through partClick(), which sums the envelope area.
 * While load() sets the kept inputs, filling_ holds Calc() back, so a half-filled window is not
 * calculated. The project is written by the two closing buttons alone, after the fields have
 * passed their check.
 */
#include "input/climate_control/wind_calculation.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/envelope/construction_rules.h"
#include "model/project/project_model.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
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

QString lowerCase(const QString& s) { return s.toLower(); }

}  // namespace

WindCalculation_II::WindCalculation_II(WindCalculationHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("WindCalculation_II"));
    setProperty("Tag", 7512);
    const Texts& t = texts_;
    auto* page = new QHBoxLayout(this);

    auto* left = new QGridLayout;
    int row = 0;
    // Adds one row and moves row on. The counter is shared with the loop over the parts and the
    // placement of Vind_P_, so the order of the statements is the order on screen.
    auto addRow = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr) {
        left->addWidget(label, row, 0);
        left->addWidget(field, row, 1);
        if (extra)
            left->addWidget(extra, row, 2);
        ++row;
    };
    Startvalue_ = Named(new QComboBox(this), QStringLiteral("Startvalue"));
    // Where the regulation start value is not offered, a title lies over the list of start values.
    Vind_P_ = Named(new QWidget(this), QStringLiteral("Vind_P"));
    auto* vind = new QHBoxLayout(Vind_P_);
    vind->setContentsMargins(0, 0, 0, 0);
    vind->addWidget(Named(new QLabel(Vind_P_), QStringLiteral("Vind_L"), 7512));
    Vind_P_->hide();
    // row has not moved yet, so the title takes the same cell as the list placed by the next call.
    // load() then shows one of the two and hides the other.
    left->addWidget(Vind_P_, row, 1);
    addRow(Named(new QLabel(this), QStringLiteral("Label9"), 7506), Startvalue_);
    auto box = [this](const char* name) {
        // The name is read as UTF-8 because höjd has a letter outside ASCII; read as Latin-1 it
        // would become another name, and a search for the box by höjd would find nothing.
        auto* b = Named(new QLineEdit(this), QString::fromUtf8(name));
        b->setMaximumWidth(110);
        return b;
    };
    auto label = [this](const char* name, const QString& text) {
        return Named(new QLabel(text, this), QString::fromLatin1(name));
    };
    FloorArea_ = box("FloorArea");
    BuildinVolume_ = box("BuildinVolume");
    addRow(label("Label10", t.Strings(7513) + QLatin1Char(' ') + t.Strings(7540)), FloorArea_);
    addRow(label("Label5", t.Strings(7514) + QLatin1Char(' ') + t.Strings(7545)), BuildinVolume_);
    const int partText[6] = {336, 337, 338, 339, 442, 441};
    for (int i = 0; i < 6; ++i) {
        Part_[std::size_t(i)] = Named(new QCheckBox(t.Strings(partText[i]), this), QStringLiteral("Part_%1").arg(i));
        Part_[std::size_t(i)]->setChecked(true);
        partArea_[std::size_t(i)] = Named(new QLabel(this), QStringLiteral("Label11_%1").arg(6 + i));
        partArea_[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left->addWidget(Part_[std::size_t(i)], row, 0);
        left->addWidget(partArea_[std::size_t(i)], row, 1);
        ++row;
    }
    Surroundingarea_ = box("Surroundingarea");
    addRow(label("Label4", t.Strings(7570) + QLatin1Char(' ') + t.Strings(7540)), Surroundingarea_);
    Flow_ = box("Flow");
    MyFlowSort_ = Named(new QComboBox(this), QStringLiteral("MyFlowSort"));
    addRow(label("Label1", t.Strings(7507) + QLatin1Char(' ') + lowerCase(t.Strings(7509))), Flow_, MyFlowSort_);
    PressureMeasurment_ = box("PressureMeasurment");
    addRow(label("Label2", t.Strings(7508) + QLatin1Char(' ') + lowerCase(t.Strings(7509)) + QLatin1Char(' ') + t.Strings(7995)),
           PressureMeasurment_);
    höjd_ = box("höjd");
    addRow(label("Label12", t.Strings(7534) + QLatin1Char(' ') + t.Strings(7547)), höjd_);
    Temp_ = box("Temp");
    addRow(label("Label13", t.Strings(7535) + QLatin1Char(' ') + t.Strings(3140)), Temp_);
    // row now stands one past the last row used, so spare height collects below the fields instead
    // of spreading them apart.
    left->setRowStretch(row, 1);
    page->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* site = Named(new QGroupBox(t.Strings(7516) + QLatin1Char(' ') + lowerCase(t.Strings(7517)), this),
                       QStringLiteral("Label3"));
    auto* siteGrid = new QGridLayout(site);
    const QString siteCaptions[4] = {t.Strings(7571), t.Strings(7572), t.Strings(7521), t.Strings(7529)};
    for (int i = 0; i < 4; ++i) {
        AverageWind_[std::size_t(i)] = Named(new QRadioButton(siteCaptions[i], site), QStringLiteral("AverageWind_%1").arg(i));
        siteGrid->addWidget(AverageWind_[std::size_t(i)], i, 0);
    }
    AverageWindValue_ = box("AverageWindValue");
    auto* own = new QHBoxLayout;
    own->addWidget(AverageWindValue_);
    own->addWidget(label("Label14", t.Strings(7995)));
    // Row 2 of the group is the row of AverageWind_2, so the value box stands beside that option.
    // Text 7521 captions the option and also serves as the box's name in the checks below.
    siteGrid->addLayout(own, 2, 1);
    right->addWidget(site);
    for (const auto& [name, text] : {std::pair{"Label8", 7522}, std::pair{"Label7", 7523}, std::pair{"Label6", 7524}}) {
        QLabel* l = label(name, t.Strings(text));
        l->setWordWrap(true);
        right->addWidget(l);
    }

    auto* results = new QGridLayout;
    Result_[0] = label("Result_0", t.Strings(7525));
    auto* heading7 = label("Result_7", t.Strings(7528));
    // The column headings wrap within their column; they keep room for three lines.
    for (QLabel* h : {Result_[0], heading7}) {
        h->setWordWrap(true);
        h->setMinimumWidth(170);
        h->setMinimumHeight(3 * h->fontMetrics().lineSpacing() + 4);
        h->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    results->addWidget(Result_[0], 0, 1);
    results->addWidget(heading7, 0, 2);
    for (int i = 1; i <= 3; ++i) {
        // The byte array behind constData() lives until the end of this statement, which is long
        // enough because label() copies the name into a QString.
        Result_[std::size_t(i)] = label(QStringLiteral("Result_%1").arg(i).toLatin1().constData(), t.Strings(7526));
        // Row i + 1 lines the heading up with boxes i and 7 - i: Result_1 stands in row 2 beside
        // boxes 1 and 6. Row 1, with boxes 0 and 7, is described by the column headings alone.
        results->addWidget(Result_[std::size_t(i)], i + 1, 0);
    }
    for (int i = 0; i < 8; ++i) {
        ResultatText_[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("ResultatText_%1").arg(i));
        ResultatText_[std::size_t(i)]->setReadOnly(true);
        ResultatText_[std::size_t(i)]->setMaximumWidth(110);
    }
    // Left column wind alone (0..3), right column wind and stack (7, 6, 5, 4).
    for (int r = 0; r < 4; ++r) {
        results->addWidget(ResultatText_[std::size_t(r)], r + 1, 1);
        results->addWidget(ResultatText_[std::size_t(7 - r)], r + 1, 2);
    }
    results->setColumnStretch(0, 1);
    right->addLayout(results);

    BBRTEXTShow_ = Named(new QWidget(this), QStringLiteral("BBRTEXTShow"));
    auto* bbr = new QHBoxLayout(BBRTEXTShow_);
    auto* bbrText = Named(new QLabel(BBRTEXTShow_), QStringLiteral("BBRTEXT"), 7527);
    bbrText->setWordWrap(true);
    bbr->addWidget(bbrText, 1);
    auto* textq = Named(new QPushButton(BBRTEXTShow_), QStringLiteral("textq"), 596);
    bbr->addWidget(textq);
    BBRTEXTShow_->hide();
    right->addWidget(BBRTEXTShow_);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* help = Named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("Command1"));
    help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
    auto* store = Named(new QPushButton(this), QStringLiteral("Command2"), 7536);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), 596);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(store);
    buttons->addWidget(ok);
    right->addLayout(buttons);
    page->addLayout(right, 1);

    // This must follow the making of the widgets, since captions() writes through the Part_,
    // AverageWind_ and Result_ pointers. It also puts the units into MyFlowSort_, which is empty
    // until now.
    captions();

    auto field = [this](QLineEdit* b, int name, double min, double max) { fields_.addHeld(b, name, min, max); };
    // An area, a volume, a flow, a pressure, a height and a wind speed are not negative, of any size; a
    // temperature difference is any.
    field(FloorArea_, 7513, 0, input_ranges::SingleMax);
    field(BuildinVolume_, 7514, 0, input_ranges::SingleMax);
    field(Surroundingarea_, 7511, 0, input_ranges::SingleMax);
    field(Flow_, 7507, 0, input_ranges::SingleMax);
    field(PressureMeasurment_, 7508, 0, input_ranges::SingleMax);
    field(höjd_, 7534, 0, input_ranges::SingleMax);
    field(Temp_, 7535, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    field(AverageWindValue_, 7521, 0, input_ranges::SingleMax);
    for (QLineEdit* b : {FloorArea_, BuildinVolume_, Surroundingarea_, Flow_, PressureMeasurment_, höjd_, Temp_,
                         AverageWindValue_})
        onChange(b, [this] { Calc(); });
    // Switching the option toggles two buttons, the one going off and the one going on. Reacting
    // to the latter alone gives one calculation for a switch, made when the new option is already
    // set.
    for (QRadioButton* r : AverageWind_)
        onChange(r, [this](bool on) {
            if (on)
                Calc();
        });
    onChange(MyFlowSort_, [this] { Calc(); });
    for (QCheckBox* c : Part_)
        onChange(c, [this] { partClick(); });
    onChange(Startvalue_, [this] { startValue(); });
    onClick(help, [this] { BBRTEXTShow_->show(); });
    onClick(textq, [this] { BBRTEXTShow_->hide(); });
    onClick(store, [this] { putIntoBuilding(); });
    // The inputs are stored before the window closes, and the hook runs after it has closed, and
    // then only if something changed. A field that fails the check leaves the window open and the
    // project untouched.
    onClick(ok, [this] {
        if (!fields_.checkAll())
            return;
        const bool changed = storeInputs();
        accept();
        if (changed && hooks_.inputsKept)
            hooks_.inputsKept();
    });
    SetFormLanguageTexts(*this, texts_);
}

// A window closed without a button loses what was typed, because the next opening runs load()
// again. load() comes before show(), so the fields are already filled when the window appears.
void WindCalculation_II::Show()
{
    // Only an opening loads the window: shown again while open, it keeps what the user has typed.
    if (!isVisible())
        load();
    show();
    raise();
    activateWindow();
}

void WindCalculation_II::captions()
{
    // The window lives on between openings: every caption is set anew at each opening, in the language
    // of the moment, those built of several texts as well.
    SetFormLanguageTexts(*this, texts_);
    const Texts& t = texts_;
    // Labels are found by object name. A name that matches no label is passed over silently, so
    // renaming a label in the constructor means renaming it here too, or it stops following the
    // language.
    auto set = [this](const char* name, const QString& text) {
        if (auto* l = findChild<QLabel*>(QString::fromUtf8(name)))
            l->setText(text);
    };
    set("Label10", t.Strings(7513) + QLatin1Char(' ') + t.Strings(7540));
    set("Label5", t.Strings(7514) + QLatin1Char(' ') + t.Strings(7545));
    set("Label4", t.Strings(7570) + QLatin1Char(' ') + t.Strings(7540));
    set("Label1", t.Strings(7507) + QLatin1Char(' ') + lowerCase(t.Strings(7509)));
    set("Label2", t.Strings(7508) + QLatin1Char(' ') + lowerCase(t.Strings(7509)) + QLatin1Char(' ') + t.Strings(7995));
    set("Label12", t.Strings(7534) + QLatin1Char(' ') + t.Strings(7547));
    set("Label13", t.Strings(7535) + QLatin1Char(' ') + t.Strings(3140));
    set("Label14", t.Strings(7995));
    set("Label8", t.Strings(7522));
    set("Label7", t.Strings(7523));
    set("Label6", t.Strings(7524));
    set("Result_0", t.Strings(7525));
    set("Result_7", t.Strings(7528));
    // This is the bare word without its unit. Calc() builds the full heading, so whoever calls
    // captions() on a window in use has to calculate afterwards, as load() and followLanguage()
    // do.
    for (int i = 1; i <= 3; ++i)
        Result_[std::size_t(i)]->setText(t.Strings(7526));
    const int partText[6] = {336, 337, 338, 339, 442, 441};
    for (int i = 0; i < 6; ++i)
        Part_[std::size_t(i)]->setText(t.Strings(partText[i]));
    if (auto* site = findChild<QGroupBox*>(QStringLiteral("Label3")))
        site->setTitle(t.Strings(7516) + QLatin1Char(' ') + lowerCase(t.Strings(7517)));
    const int siteText[4] = {7571, 7572, 7521, 7529};
    for (int i = 0; i < 4; ++i)
        AverageWind_[std::size_t(i)]->setText(t.Strings(siteText[i]));
    // The order of the units carries meaning: the index goes to the calculation as flowSort and
    // into the project as a number. Index 0 is l/s per m² of envelope, 1 is m³/h per m², 2 is l/s
    // in total and 3 is m³/h in total.
    const QString perM2 = t.Strings(7538) + QLatin1Char(' ') + t.Strings(7511);
    const QString units[4] = {t.Strings(7548) + QLatin1Char(' ') + perM2, t.Strings(7549) + QLatin1Char(' ') + perM2,
                              t.Strings(7548) + QLatin1Char(' ') + t.Strings(4349),
                              t.Strings(7549) + QLatin1Char(' ') + t.Strings(4349)};
    // Clearing and refilling moves the current index through -1 and 0. Without the block those
    // steps would start calculations in a unit the user did not choose.
    const QSignalBlocker block(MyFlowSort_);
    const int unit = MyFlowSort_->currentIndex();
    MyFlowSort_->clear();
    for (const QString& u : units)
        MyFlowSort_->addItem(u);
    // The list has no current index when it is first filled, which would leave no unit chosen; the
    // first one is taken then.
    MyFlowSort_->setCurrentIndex(unit >= 0 ? unit : 0);
}

// Changes words and leaves the inputs alone. Calc() has to come last, because captions() has just
// taken the units out of the result headings.
void WindCalculation_II::followLanguage()
{
    captions();
    Startvalue_->setItemText(0, texts_.Strings(7537));
    // The second item exists only if load() added it. Its text is renewed here, but whether it is
    // offered at all is decided at the next opening.
    if (Startvalue_->count() > 1)
        Startvalue_->setItemText(1, texts_.Strings(7510) + QStringLiteral(" 9:476"));
    Calc();
}

// Fills in layers, later ones over earlier ones: fixed defaults, the start value, the height
// derived from the building, then the kept inputs if there are any. The building's area and volume
// and the envelope sum come last and hold in either case.
void WindCalculation_II::load()
{
    const ProjectModel& p = hooks_.project();
    captions();
    // Clearing and refilling Startvalue_ changes its index, which would call startValue() on a
    // half-built list. The flag keeps it and Calc() from acting until the defaults stand.
    filling_ = true;
    Startvalue_->clear();
    Startvalue_->addItem(texts_.Strings(7537));
    const bool swedish = hooks_.swedish && hooks_.swedish();
    if (swedish)
        Startvalue_->addItem(texts_.Strings(7510) + QStringLiteral(" 9:476"));
    Startvalue_->setCurrentIndex(swedish ? 1 : 0);
    Startvalue_->setVisible(swedish);
    Vind_P_->setVisible(!swedish);
    // The regulation text is the Swedish regulation's; in Estonian there is none to show.
    if (auto* regulation = findChild<QLabel*>(QStringLiteral("BBRTEXT")))
        regulation->setText(hooks_.estonian && hooks_.estonian() ? QString() : texts_.Strings(7527));
    MyFlowSort_->setCurrentIndex(0);
    AverageWind_[1]->setChecked(true);
    AverageWindValue_->setText(QStringLiteral("1"));
    Temp_->setText(QStringLiteral("20"));
    filling_ = false;
    // The flag must be down before this call, since startValue() returns at once while it is
    // raised, and flow, pressure and the locking of the parts would not be set.
    startValue();
    const float area = p.building.Kr_Totalyta;
    // A volume of 3000, an area of 600 and a Kr_Floor(3) of 2 give 3000 * 2 / 600 = 10.0. With no
    // area the height is 0 instead of a division by zero. A kept height replaces this one below.
    const double height = area > 0 ? double(p.building.Kr_VOLYM) * p.building.Kr_Floor(3) / area : 0.0;
    höjd_->setText(Format(height, QStringLiteral("0.0"), QLocale()));
    const PressureTestInputs& kept = p.pressureTest;
    if (kept.Bl_WindCalcStored != 0) {
        filling_ = true;
        auto text = [](float v) { return PlainText(DynamicValue(v), QLocale()); };
        Flow_->setText(text(kept.Kr_WindCalcIn(2)));
        PressureMeasurment_->setText(text(kept.Kr_WindCalcIn(4)));
        AverageWindValue_->setText(text(kept.Kr_WindCalcIn(5)));
        höjd_->setText(text(kept.Kr_WindCalcIn(7)));
        Temp_->setText(text(kept.Kr_WindCalcIn(8)));
        // The unit is kept as a float among the other numbers, so it is rounded back to an index:
        // 3.0 gives 3. An index outside the list falls back to the first unit.
        const int sort = int(std::lround(kept.Kr_WindCalcIn(3)));
        MyFlowSort_->setCurrentIndex(sort >= 0 && sort < MyFlowSort_->count() ? sort : 0);
        // The last site option kept on is the one on; with none kept on, none is.
        int site = -1;
        for (int i = 0; i <= 3; ++i)
            if (kept.Bl_WindCalcIn(i) != 0)
                site = i;
        // Qt does not let the checked button of an exclusive group be unchecked from code, so the
        // default option would stay on. Exclusiveness is lifted while the buttons are cleared and
        // put back once the kept one is set.
        for (QRadioButton* r : AverageWind_) {
            r->setAutoExclusive(false);
            r->setChecked(false);
        }
        if (site >= 0)
            AverageWind_[std::size_t(site)]->setChecked(true);
        for (QRadioButton* r : AverageWind_)
            r->setAutoExclusive(true);
        // The parts follow the four site options in the same array, at 4 to 9. A box that changes
        // here runs partClick(), which already rewrites the envelope area, while its calculation
        // is held back by filling_.
        for (int i = 0; i < 6; ++i)
            Part_[std::size_t(i)]->setChecked(kept.Bl_WindCalcIn(4 + i) != 0);
        filling_ = false;
    }
    // Area and volume are always the building's.
    BuildinVolume_->setText(PlainText(DynamicValue(p.building.Kr_VOLYM), QLocale()));
    FloorArea_->setText(PlainText(DynamicValue(area), QLocale()));
    // Sums the envelope from the building's present areas and the ticks just set, then calculates.
    // After kept inputs were set with the flag raised, this makes sure that the results match
    // them.
    partClick();
}

// Both start values set a flow of 0.6 in the first unit at a pressure of 50; with 1000 m² of
// envelope that is 600 l/s. The regulation value also ticks the parts and locks them, so its flow
// applies to the whole envelope.
void WindCalculation_II::startValue()
{
    if (filling_)
        return;
    const int item = Startvalue_->currentIndex();
    const bool regulation = item == 1;
    Flow_->setText(item <= 1 ? QStringLiteral("0.6") : QStringLiteral("0"));
    MyFlowSort_->setCurrentIndex(0);
    PressureMeasurment_->setText(item <= 1 ? QStringLiteral("50") : QStringLiteral("0"));
    for (QCheckBox* c : Part_) {
        if (regulation)
            c->setChecked(true);
        c->setEnabled(!regulation);
    }
}

// Rewrites the envelope area from the building's areas, so a figure typed there lasts until the
// next tick. Walls of 300, 200, 200 and 100 with a roof and a base of 100 give 1000.0; without the
// roof it is 900.0.
void WindCalculation_II::partClick()
{
    const ProjectModel& p = hooks_.project();
    const float areas[6] = {p.building.Kr_Wall(0, 0), p.building.Kr_Wall(1, 0), p.building.Kr_Wall(2, 0),
                            p.building.Kr_Wall(3, 0), p.building.Kr_Roof(0),    p.building.Kr_Base(0)};
    double sum = 0;
    for (int i = 0; i < 6; ++i) {
        const bool on = Part_[std::size_t(i)]->isChecked();
        partArea_[std::size_t(i)]->setText(on ? Format(areas[i], QStringLiteral("0.0"), QLocale()) : QStringLiteral("0"));
        if (on)
            sum += areas[i];
    }
    Surroundingarea_->setText(Format(sum, QStringLiteral("0.0"), QLocale()));
    // Writing an unchanged text into a line edit sends no change signal, as when a part with no
    // area is ticked, so the calculation is called outright.
    Calc();
}

// A field that cannot be read counts as 0, so the calculation can run while the user is still
// typing. The buttons do not rely on this: they call checkAll() first.
PressureTest WindCalculation_II::input() const
{
    auto v = [this](QLineEdit* b) { return fields_.value(b).value_or(0.0); };
    PressureTest t;
    t.testPressure = v(PressureMeasurment_);
    t.flow = v(Flow_);
    t.flowSort = MyFlowSort_->currentIndex();
    t.envelopeArea = v(Surroundingarea_);
    t.floorArea = v(FloorArea_);
    t.volume = v(BuildinVolume_);
    t.height = v(höjd_);
    t.deltaT = v(Temp_);
    // The value -1 stands for no site chosen, which happens when the kept inputs have none on.
    t.site = -1;
    for (int i = 0; i < 4; ++i)
        if (AverageWind_[std::size_t(i)]->isChecked()) {
            t.site = i;
            break;
        }
    t.ownWindPressure = v(AverageWindValue_);
    return t;
}

void WindCalculation_II::Calc()
{
    if (filling_)
        return;
    // result_ is replaced even when it is not valid, and the boxes show its numbers either way.
    // putIntoBuilding() later reads this same result_, so it must stay in step with the fields.
    result_ = PressureTestLeakage(input());
    for (int i = 0; i < 8; ++i)
        ResultatText_[std::size_t(i)]->setText(Format(result_.shown[std::size_t(i)], QStringLiteral("0.00"), QLocale()));
    if (!result_.valid) {
        for (int i = 1; i <= 3; ++i)
            Result_[std::size_t(i)]->setText(QStringLiteral("?"));
        return;
    }
    // The headings name the unit of their flows: per m² of envelope area, per m² of heated area, in total.
    // In m³/h the last two have a text of their own (its Swedish words open with a second bracket).
    const bool m3h = result_.cubicMetresPerHour;
    // The unit comes from the result, not from the list, and text 7505 serves the second and third
    // headings only in m³/h. In l/s all three use text 7548.
    const QString flow = texts_.Strings(m3h ? 7549 : 7548) + QLatin1Char(' ');
    const QString flowOfFloor = texts_.Strings(m3h ? 7505 : 7548) + QLatin1Char(' ');
    const QString per = texts_.Strings(7538) + QLatin1Char(' ');
    const QString heading = QLatin1Char(' ') + texts_.Strings(7526) + QStringLiteral(" [");
    Result_[1]->setText(heading + flow + per + texts_.Strings(7511) + QLatin1Char(']'));
    Result_[2]->setText(heading + flowOfFloor + per + texts_.Strings(7513) + QLatin1Char(']'));
    Result_[3]->setText(heading + flowOfFloor + texts_.Strings(4349) + QLatin1Char(']'));
}

bool WindCalculation_II::storeInputs()
{
    auto v = [this](QLineEdit* b) { return float(fields_.value(b).value_or(0.0)); };
    // Starting from a copy of what is held leaves anything not set below as it was, so the
    // comparison at the end sees just the window's own inputs.
    PressureTestInputs kept = hooks_.project().pressureTest;
    kept.Kr_WindCalcIn(0) = v(FloorArea_);
    kept.Kr_WindCalcIn(1) = v(BuildinVolume_);
    kept.Kr_WindCalcIn(2) = v(Flow_);
    kept.Kr_WindCalcIn(3) = float(MyFlowSort_->currentIndex());
    kept.Kr_WindCalcIn(4) = v(PressureMeasurment_);
    kept.Kr_WindCalcIn(5) = v(AverageWindValue_);
    // load() does not read indexes 0, 1 and 6 back: it takes area and volume from the building and
    // sums the envelope from the parts.
    kept.Kr_WindCalcIn(6) = v(Surroundingarea_);
    kept.Kr_WindCalcIn(7) = v(höjd_);
    kept.Kr_WindCalcIn(8) = v(Temp_);
    // A site option that is on is kept as -1 and a part as 1. load() tests both against 0, so the
    // two forms read alike, but they count as different when compared with what is held.
    for (int i = 0; i <= 3; ++i)
        kept.Bl_WindCalcIn(i) = AverageWind_[std::size_t(i)]->isChecked() ? -1 : 0;
    for (int i = 0; i < 6; ++i)
        kept.Bl_WindCalcIn(4 + i) = Part_[std::size_t(i)]->isChecked() ? 1 : 0;
    kept.Bl_WindCalcStored = -1;
    PressureTestInputs& held = hooks_.project().pressureTest;
    if (kept == held)
        return false;
    held = kept;
    return true;
}

void WindCalculation_II::putIntoBuilding()
{
    if (!fields_.checkAll())
        return;
    // The shown texts are stored: two decimals.
    auto shown = [this](int i) { return float(std::round(result_.shown[std::size_t(i)] * 100.0) / 100.0); };
    ProjectModel& p = hooks_.project();
    // Box 0 is wind alone and box 7 wind with the stack effect. An air change of 0.0776 is stored
    // as 0.08, so the building holds the figure the user saw.
    p.building.Kr_Leaking = shown(0);
    p.building.Kr_Leaking2 = shown(7);
    // The factor is worked out from the two rounded values just stored, so it must come after them
    // and agrees with what the building holds.
    p.building.Kr_Leakfakt = envelope::LeakGrowthFactor(p.building.Kr_Leaking, p.building.Kr_Leaking2);
    // Whether the inputs changed does not matter here: the leakage was written, so the stored hook
    // runs regardless.
    storeInputs();
    // The calculation runs before the window closes.
    if (hooks_.stored)
        hooks_.stored();
    accept();
}

}  // namespace kr7
