/*
 * Builds a modeless dialog that works out how many persons a building holds and the heat they give
 * off, and shows the category's hot-water figures beside it. The constructor creates the widgets
 * but leaves the lists empty, so Form_Load has to run before the window can be used. Changes of
 * category, apartments, day share or language end in BType_Click, which recomputes the presence
 * page from what the widgets hold at that moment. benValues_ gathers the category code and the
 * month factors, and Command1_Click passes it to the caller's callback.
 */
#include "results/regulation/ben_form.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers of language texts. Entries that start a run are added to a loop index, so the numbers of
// a run must stay consecutive: BenTextApartment0 + 6 gives 6344, the largest apartment size.
enum BenFormText : int {
    BenTextCancel = 15,
    BenTextHotWaterTab = 79,
    BenTextDayTime = 1154,
    BenTextOffice = 1169,
    BenTextBuildingType = 2803,
    BenTextNightTime = 4427,
    BenTextPercent = 7744,
    BenTextPerArea = 8600,
    BenTextAirFlowTab = 7711,
    BenTextCount = 9783,
    BenTextPersons = 9789,  // "Antal personer": the persons column of the apartment table
    BenTextTotalPersons = 9791,
    BenTextMonth0 = 9814,  // 9814..9825 January..December
    BenTextMarch = 4446,   // the window's own short names of March, June and July
    BenTextJune = 4447,
    BenTextJuly = 4448,
    BenTextSmallHouse = 9921,
    BenTextApartments = 9922,

    BenTextCaption = 6327,
    BenTextVariant = 6328,
    BenTextVariantEntry = 6329,
    BenTextBen = 6330,
    BenTextBfs = 6331,
    BenTextUnderDevelopment = 6332,
    BenTextPutIntoInput = 6333,
    BenTextUserElectricityTab = 6334,
    BenTextPresenceTab = 6335,
    BenTextAiring = 6336,
    BenTextApartmentSize = 6337,
    BenTextApartment0 = 6338,  // 6338..6344 one room and kitchenette .. six rooms or more
    BenTextPresenceHours = 6345,
    BenTextHeatPerPerson = 6346,
    BenTextSeason0 = 6347,  // 6347..6350 summer weekday, summer holiday, winter weekday, winter holiday
    BenTextHouseHeat = 6351,
    BenTextPresenceSplit = 6352,
    BenTextPresenceLine = 6353,
    BenTextPreschools = 6354,
    BenTextSchools = 6355,
    BenTextUniversities = 6356,
    BenTextHeatSourcesCaption = 6357,
    BenTextHeatSource0 = 6358,  // 6358..6364
    BenTextSetDefaults = 6365,
    BenTextHotWaterYear = 6366,
    BenTextHotWaterUnit = 6367,
    BenTextHeatingShare = 6368,
    BenTextMonthlyHotWater = 6369,
    BenTextResetQuestion = 6370,
    BenTextResetTitle = 6371,
    BenTextVersionPresent = 6372,
};

// The building categories of the window's list: the hot-water energy (kWh/m² and year), the heat per
// person (W), the presence (hours a day, days a week, weeks a year), the floor area per person (m²; 0
// for dwellings, whose persons follow from the apartments) and the category code of the normal-use
// values.
struct Category {
    int text;
    int hotWater, heatPerPerson, hours, days, weeks, areaPerPerson, benCode;
};
// The order here is the order of the BType list, and the list index is used directly as the index
// into this table. BType_Click also takes entries 0 and 1 for the dwellings, so a new category
// belongs after them. The position is not the category code: entry 0, the apartments, has code 2.
constexpr Category Categories[6] = {
    {BenTextApartments, 25, 80, 14, 7, 52, 0, 2},  {BenTextSmallHouse, 20, 80, 14, 7, 52, 0, 1},
    {BenTextOffice, 2, 108, 9, 5, 47, 20, 3},      {BenTextPreschools, 2, 70, 6, 5, 44, 15, 4},
    {BenTextSchools, 2, 80, 6, 5, 44, 15, 5},      {BenTextUniversities, 2, 108, 6, 5, 44, 15, 6},
};

// The month factors of the first version of the rules, January to December.
constexpr float Version1MonthFactors[12] = {1.14f, 1.17f, 1.14f, 1.10f, 0.90f, 0.85f, 0.70f, 0.75f, 0.95f, 1.10f, 1.14f, 1.16f};

QString twoDecimals(double v) { return Format(v, QStringLiteral("0.00")); }

// Text number 0 is for labels whose content the code writes itself, such as the figure cells.
// Wrapping is on by default; captions that must stay on one line switch it off again.
QLabel* label(QWidget* parent, const QString& name, int text = 0)
{
    auto* l = Named(new QLabel(parent), name, text);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The context holds references to the prompt and the texts, so both must outlive the window.
BEN_Form::BEN_Form(BENFormContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("BEN_Form"));
    setProperty("Tag", BenTextCaption);
    setModal(false);
    // Must exist before buildPresence runs, which registers its number boxes here.
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    auto* outer = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    auto* benHead = label(this, QStringLiteral("Label2"), BenTextBen);
    QFont big = benHead->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    benHead->setFont(big);
    top->addWidget(benHead, 0, 0);
    top->addWidget(label(this, QStringLiteral("Label4"), BenTextBfs), 0, 1);
    top->addWidget(label(this, QStringLiteral("Label1"), BenTextVariant), 1, 0);
    BenVariant = Named(new QComboBox(this), QStringLiteral("BenVariant"));
    top->addWidget(BenVariant, 1, 1);
    top->addWidget(label(this, QStringLiteral("Label8"), BenTextBuildingType), 2, 0);
    BType = Named(new QComboBox(this), QStringLiteral("BType"));
    top->addWidget(BType, 2, 1);
    // The notice that the window is still being developed.
    auto* notice = Named(new QFrame(this), QStringLiteral("Picture1"));
    notice->setFrameShape(QFrame::Box);
    // A plain child frame does not paint its palette's window colour by itself; without this the
    // yellow set below would not show.
    notice->setAutoFillBackground(true);
    QPalette yellow = notice->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 160));
    notice->setPalette(yellow);
    auto* noticeLayout = new QVBoxLayout(notice);
    noticeLayout->addWidget(label(notice, QStringLiteral("Label3"), BenTextUnderDevelopment));
    top->addWidget(notice, 0, 2, 2, 1);
    auto* airingNote = label(this, QStringLiteral("RichTextBox1"), BenTextAiring);
    airingNote->setFrameShape(QFrame::StyledPanel);
    top->addWidget(airingNote, 0, 3, 3, 1);
    top->setColumnStretch(3, 1);
    outer->addLayout(top);

    Närvaro = Named(new QTabWidget(this), QStringLiteral("Närvaro"));
    // The pages are made without a parent; addTab takes them over. The titles stay empty here
    // because the Tag of each page carries the number of its tab's text.
    Närvaro->addTab(Named(new QWidget, QStringLiteral("UserElectricityPage")), QString());
    Närvaro->addTab(buildPresence(), QString());
    auto* airPage = Named(new QWidget, QStringLiteral("AirFlowPage"));
    auto* airLayout = new QVBoxLayout(airPage);
    airLayout->addWidget(label(airPage, QStringLiteral("Label5"), BenTextAiring));
    airLayout->addStretch(1);
    Närvaro->addTab(airPage, QString());
    Närvaro->addTab(buildHotWater(), QString());
    // Each page names its tab.
    static constexpr int TabTexts[4] = {BenTextUserElectricityTab, BenTextPresenceTab, BenTextAirFlowTab, BenTextHotWaterTab};
    // TabTexts follows the order of the addTab calls above; moving a page means moving its number
    // too.
    for (int i = 0; i < 4; ++i)
        Närvaro->widget(i)->setProperty("Tag", TabTexts[i]);
    outer->addWidget(Närvaro, 1);

    auto* buttons = new QHBoxLayout;
    auto* put = Named(new QPushButton(this), QStringLiteral("Command1"), BenTextPutIntoInput);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), BenTextCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch(1);
    buttons->addWidget(put);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(put, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the pages are built, since BType_Click writes to their labels.
    connect(BType, &QComboBox::currentIndexChanged, this, [this] { BType_Click(); });
    // Comes last, when the widgets exist and carry their text numbers.
    SetFormLanguageTexts(*this, c_.texts);
    resize(900, 660);
}

BEN_Form::~BEN_Form() = default;

// Fills AntalPersoner, whose 24 cells are addressed by number: 0 to 6 stand in the apartment rows,
// 7 to 9 are persons, presence and heat per person, 13 and 14 are the captions of day and night,
// and the rest are the heat figures by season. BType_Click writes to the same numbers, so the cell
// tables in both methods have to change together.
QWidget* BEN_Form::buildPresence()
{
    auto* page = Named(new QWidget, QStringLiteral("PresencePage"));
    auto* layout = new QVBoxLayout(page);

    // The apartments, covered for the categories that are no dwellings.
    auto* holder = new QWidget(page);
    apartmentStack_ = new QStackedLayout(holder);
    auto* table = Named(new QWidget(holder), QStringLiteral("ApartmentTable"));
    auto* tg = new QGridLayout(table);
    tg->addWidget(label(table, QStringLiteral("AntalPersonerDescriptHead"), BenTextApartmentSize), 0, 0);
    tg->addWidget(label(table, QStringLiteral("Antal"), BenTextCount), 0, 1);
    tg->addWidget(label(table, QStringLiteral("AntalPersonerHead"), BenTextPersons), 0, 2);
    for (int i = 0; i < 7; ++i) {
        auto* size = label(table, QStringLiteral("AntalPersonerDescript_%1").arg(i), BenTextApartment0 + i);
        size->setWordWrap(false);
        tg->addWidget(size, i + 1, 0);
        AntalLägenheter[std::size_t(i)] = Named(new QLineEdit(table), QStringLiteral("AntalLägenheter_%1").arg(i));
        AntalLägenheter[std::size_t(i)]->setMaximumWidth(80);
        tg->addWidget(AntalLägenheter[std::size_t(i)], i + 1, 1);
        AntalPersoner[std::size_t(i)] = label(table, QStringLiteral("AntalPersoner_%1").arg(i), BenTextPersons);
        tg->addWidget(AntalPersoner[std::size_t(i)], i + 1, 2);
        // Registered with the bounds 0 and SingleMax; number() and the final acceptAll go through
        // this registration.
        fields_->addHeld(AntalLägenheter[std::size_t(i)],
                         [i](const Texts& t) { return t.Strings(BenTextApartment0 + i); }, 0, input_ranges::SingleMax);
        // textChanged also fires when the program sets a text, so the zeros written by Form_Load
        // recalculate as well.
        connect(AntalLägenheter[std::size_t(i)], &QLineEdit::textChanged, this, [this] { BType_Click(); });
    }
    tg->setColumnStretch(3, 1);
    Bostadsskärm = Named(new QLabel(holder), QStringLiteral("Bostadsskärm"));
    // The order of adding fixes the stack's indexes that BType_Click switches between: 0 is the
    // table, 1 the cover.
    apartmentStack_->addWidget(table);
    apartmentStack_->addWidget(Bostadsskärm);
    layout->addWidget(holder);

    auto* g = new QGridLayout;
    // Makes the label of one numbered cell and enters it in AntalPersoner, so that placing a cell
    // in the grid also makes it reachable for BType_Click.
    auto value = [this, page](int index) {
        auto* l = label(page, QStringLiteral("AntalPersoner_%1").arg(index));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setProperty("DataText", index == 8);  // the category's presence, put together from numbers
        AntalPersoner[std::size_t(index)] = l;
        return l;
    };
    int r = 0;
    // Gives cells 7, 8 and 9 a row each. The middle one spans four columns because it holds a
    // whole line of hours, days and weeks instead of one figure.
    for (int k = 0; k < 3; ++k) {
        static constexpr int Captions[3] = {BenTextTotalPersons, BenTextPresenceHours, BenTextHeatPerPerson};
        auto* caption = label(page, QStringLiteral("TotAntalPerson_label_%1").arg(k), Captions[k]);
        caption->setWordWrap(false);
        g->addWidget(caption, r, 0, 1, 2);
        g->addWidget(value(7 + k), r++, 2, 1, k == 1 ? 4 : 1);
    }
    // The four heads fix the column order for all heat rows: summer weekday, summer holiday,
    // winter weekday, winter holiday. The index s means the same in BType_Click.
    for (int s = 0; s < 4; ++s) {
        auto* head = label(page, QStringLiteral("TotAntalPerson_label_%1").arg(5 + s), BenTextSeason0 + s);
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        head->setWordWrap(false);
        g->addWidget(head, r, 2 + s);
    }
    ++r;
    auto* houseHeat = label(page, QStringLiteral("TotAntalPerson_label_3"), BenTextHouseHeat);
    houseHeat->setWordWrap(false);
    g->addWidget(houseHeat, r, 0, 1, 2);
    static constexpr int HouseCells[4] = {10, 15, 16, 17};
    for (int s = 0; s < 4; ++s)
        g->addWidget(value(HouseCells[s]), r, 2 + s);
    ++r;
    g->addWidget(label(page, QStringLiteral("TotAntalPerson_label_4"), BenTextPresenceSplit), r++, 0, 1, 6);
    // Day and night: the share in per cent, then W/m² by season and day type.
    static constexpr int RowCaption[2] = {13, 14};
    // First row day, second row night, each in the column order of the season heads; the cell
    // numbers do not rise from left to right.
    static constexpr int RowCells[2][4] = {{21, 20, 19, 18}, {23, 22, 12, 11}};
    static constexpr int RowUnit[2] = {20, 0};
    for (int d = 0; d < 2; ++d) {
        auto* caption = value(RowCaption[d]);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setProperty("Tag", d == 0 ? BenTextDayTime : BenTextNightTime);
        g->addWidget(caption, r, 0);
        PersonDygnsFördelning[std::size_t(d)] =
            Named(new QLineEdit(page), QStringLiteral("PersonDygnsFördelning_%1").arg(d));
        PersonDygnsFördelning[std::size_t(d)]->setMaximumWidth(60);
        // Lets eventFilter see the focus changes from which dayShareChanged learns which box the
        // user is typing in.
        PersonDygnsFördelning[std::size_t(d)]->installEventFilter(this);
        g->addWidget(PersonDygnsFördelning[std::size_t(d)], r, 1);
        fields_->addHeld(PersonDygnsFördelning[std::size_t(d)], d == 0 ? BenTextDayTime : BenTextNightTime, 0, 100);
        connect(PersonDygnsFördelning[std::size_t(d)], &QLineEdit::textChanged, this, [this, d] { dayShareChanged(d); });
        for (int s = 0; s < 4; ++s)
            g->addWidget(value(RowCells[d][s]), r, 2 + s);
        g->addWidget(label(page, QStringLiteral("Sort_%1").arg(RowUnit[d]), BenTextPerArea), r++, 6);
    }
    g->setColumnStretch(7, 1);
    layout->addLayout(g);
    layout->addStretch(1);
    return page;
}

// The grid has twelve columns so that each month gets one; the rows above divide the same twelve
// between caption, value and unit. The yearly energy in TVV_C1[2] is written by BType_Click and
// the month cells by SetHW_MonthValue.
QWidget* BEN_Form::buildHotWater()
{
    auto* page = Named(new QWidget, QStringLiteral("HotWaterPage"));
    auto* g = new QGridLayout(page);
    int r = 0;
    g->addWidget(label(page, QStringLiteral("HW_HeatingAss_Cap"), BenTextHeatSourcesCaption), r++, 0, 1, 12);
    HeatingAss_Type = Named(new QComboBox(page), QStringLiteral("HeatingAss_Type"));
    g->addWidget(HeatingAss_Type, r, 0, 1, 8);
    auto* defaults = Named(new QPushButton(page), QStringLiteral("HotWater_SetDefault"), BenTextSetDefaults);
    g->addWidget(defaults, r++, 8, 1, 4);
    connect(defaults, &QPushButton::clicked, this, [this] { HotWater_SetDefault_Click(); });
    // Captions 0 and 4, values 2 and 5, units 1 and 3.
    static constexpr int Rows[2][3] = {{0, 2, 1}, {4, 5, 3}};
    static constexpr int RowTexts[2][2] = {{BenTextHotWaterYear, BenTextHotWaterUnit}, {BenTextHeatingShare, BenTextPercent}};
    for (int k = 0; k < 2; ++k) {
        for (int part = 0; part < 3; ++part) {
            const int index = Rows[k][part];
            // Only caption and unit have a language text; the middle part is the value and gets 0.
            // For k = 1 the three labels are TVV_C1 4, 5 and 3.
            const int text = part == 0 ? RowTexts[k][0] : part == 2 ? RowTexts[k][1] : 0;
            TVV_C1[std::size_t(index)] = label(page, QStringLiteral("TVV_C1_%1").arg(index), text);
        }
        g->addWidget(TVV_C1[std::size_t(Rows[k][0])], r, 0, 1, 6);
        g->addWidget(TVV_C1[std::size_t(Rows[k][1])], r, 6, 1, 2);
        g->addWidget(TVV_C1[std::size_t(Rows[k][2])], r++, 8, 1, 4);
    }
    // A fixed figure, the same for each category; BType_Click leaves it alone.
    TVV_C1[5]->setText(QStringLiteral("20"));
    g->addWidget(label(page, QStringLiteral("Label7"), BenTextMonthlyHotWater), r++, 0, 1, 12);
    for (int m = 0; m < 12; ++m) {
        // Three months take the window's own short names instead of the run's: for m = 5 the
        // number is 4447 and not 9819.
        const int name = m == 2 ? BenTextMarch : m == 5 ? BenTextJune : m == 6 ? BenTextJuly : BenTextMonth0 + m;
        auto* month = label(page, QStringLiteral("FTBC_%1").arg(m), name);
        month->setAlignment(Qt::AlignCenter);
        g->addWidget(month, r, m);
        FBT[std::size_t(m)] = label(page, QStringLiteral("FBT_%1").arg(m));
        FBT[std::size_t(m)]->setAlignment(Qt::AlignCenter);
        FBT[std::size_t(m)]->setFrameShape(QFrame::StyledPanel);
        g->addWidget(FBT[std::size_t(m)], r + 1, m);
    }
    g->setRowStretch(r + 2, 1);
    return page;
}

// Translates a list position into the category code, entry 1 into code 1 and entry 0 into code 2.
// Anything outside the list, such as -1 for no choice, gives 0.
int BEN_Form::BenCode(int entry)
{
    return entry >= 0 && entry < 6 ? Categories[entry].benCode : 0;
}

// Puts the window into its starting state: shares 50 and 50, no apartments, the first category,
// the version's month factors and no heat source chosen. It clears the lists before filling them,
// so it can be called again.
void BEN_Form::Form_Load()
{
    const Texts& t = c_.texts;
    {
        const QSignalBlocker b(BenVariant);
        BenVariant->clear();
        BenVariant->addItem(t.Strings(BenTextVariantEntry));
        BenVariant->setCurrentIndex(0);
    }
    {
        // Written with their signals, so that a refused text later brings back these values; the two
        // shares are written as they are, neither driving the other.
        sharing_ = true;
        PersonDygnsFördelning[0]->setText(QStringLiteral("50"));
        PersonDygnsFördelning[1]->setText(QStringLiteral("50"));
        sharing_ = false;
        // On the first load each of these changes already runs BType_Click while the category list
        // is still empty; it then finds index -1 and calculates with zeros.
        for (QLineEdit* box : AntalLägenheter)
            box->setText(QStringLiteral("0"));
    }
    {
        const QSignalBlocker b(BType);
        BType->clear();
        for (const Category& c : Categories)
            BType->addItem(t.Strings(c.text));
        // Qt makes the first entry added to an empty list the current one. Going back to -1 while
        // signals are blocked turns the next setCurrentIndex(0) into a real change, which fires
        // the signal and runs BType_Click.
        BType->setCurrentIndex(-1);
    }
    BType->setCurrentIndex(0);
    FocusBoxName.clear();
    SetVersion();
    HeatingAss_Type->clear();
    for (int i = 0; i < 7; ++i)
        HeatingAss_Type->addItem(t.Strings(BenTextHeatSource0 + i));
    HeatingAss_Type->setCurrentIndex(-1);
}

// Entries are renamed in place, since refilling the lists would lose the choice. The count checks
// leave lists alone that Form_Load has not filled yet.
void BEN_Form::followLanguage()
{
    const Texts& t = c_.texts;
    {
        const QSignalBlocker b1(BenVariant), b2(BType), b3(HeatingAss_Type);
        if (BenVariant->count() == 1)
            BenVariant->setItemText(0, t.Strings(BenTextVariantEntry));
        if (BType->count() == 6)
            for (int k = 0; k < 6; ++k)
                BType->setItemText(k, t.Strings(Categories[k].text));
        if (HeatingAss_Type->count() == 7)
            for (int i = 0; i < 7; ++i)
                HeatingAss_Type->setItemText(i, t.Strings(BenTextHeatSource0 + i));
    }
    // The presence line is put together from a language text and numbers, so it has to be composed
    // anew.
    BType_Click();
}

// Loads the month factors into benValues_ and then shows them. For a version other than 1.0 the
// stored factors stay as they are and a message appears instead.
void BEN_Form::SetVersion()
{
    if (benValues_.BEN_Version == QStringLiteral("1.0")) {
        for (int i = 0; i < 12; ++i)
            benValues_.setHW_MonthValue(i, Version1MonthFactors[i]);
        SetHW_MonthValue();
    } else {
        c_.prompt.message(c_.texts.Strings(BenTextVersionPresent).arg(1));
    }
}

// Shows the factors held in benValues_, not the constant table, and checks the version itself
// because it can also be called on its own.
void BEN_Form::SetHW_MonthValue()
{
    if (benValues_.BEN_Version != QStringLiteral("1.0")) {
        c_.prompt.message(c_.texts.Strings(BenTextVersionPresent).arg(benValues_.BEN_Version));
        return;
    }
    for (int i = 0; i < 12; ++i)
        FBT[std::size_t(i)]->setText(PlainText(DynamicValue(benValues_.HW_MonthValue(i))));
}

// A box without a usable number counts as 0, so the figures can follow while the user is still
// typing.
double BEN_Form::number(QLineEdit* box) const
{
    return fields_->value(box).value_or(0.0);
}

// Recomputes the whole presence page from the current widgets and keeps no intermediate results.
// Premises get their persons from the floor area: an office of 1000 m² at 20 m² per person gives N
// = 50. Dwellings get them from the apartment boxes. With no category chosen N is 0, and the
// category's own labels and the stored code keep what they had.
void BEN_Form::BType_Click()
{
    const int k = BType->currentIndex();
    // The callback may be empty, which counts as no area. The area is asked for on each run, so
    // the result uses the value at that moment.
    const double area = c_.Kr_Totalyta ? c_.Kr_Totalyta() : 0.0;
    double N = 0;
    const Category* c = k >= 0 && k < 6 ? &Categories[k] : nullptr;
    if (c) {
        TVV_C1[2]->setText(QString::number(c->hotWater));
        AntalPersoner[9]->setText(QString::number(c->heatPerPerson));
        // Each arg fills the lowest place number still open, so the order must be hours, days,
        // weeks: 9, 5 and 47 for an office.
        AntalPersoner[8]->setText(c_.texts.Strings(BenTextPresenceLine).arg(c->hours).arg(c->days).arg(c->weeks));
        benValues_.ByggnadsIndex = std::int16_t(c->benCode);
        if (c->areaPerPerson > 0)
            N = area / c->areaPerPerson;
    }
    const bool dwelling = k == 0 || k == 1;
    apartmentStack_->setCurrentIndex(dwelling ? 0 : 1);
    if (dwelling) {
        // The rows "1 rom och kök" to "5 rom och kök"; the smallest and the largest have no weight.
        std::array<double, 5> apartments{};
        // Boxes 1 to 5 move down to slots 0 to 4; boxes 0 and 6 are left out of the sum.
        for (int i = 1; i <= 5; ++i)
            apartments[std::size_t(i - 1)] = number(AntalLägenheter[std::size_t(i)]);
        N = BenApartmentPersons(apartments);
    }
    AntalPersoner[7]->setText(twoDecimals(N));
    // Only the day box is read, in per cent (50, not 0.5); dayShareChanged keeps the night box as
    // its complement.
    const BenPersonHeat heat = c ? CalcBenPersonHeat(N, c->heatPerPerson, c->hours, c->days, c->weeks,
                                                     number(PersonDygnsFördelning[0]), area)
                                 : CalcBenPersonHeat(0, 0, 0, 0, 0, 0, area);
    static constexpr int HouseCells[4] = {10, 15, 16, 17};
    static constexpr int DayCells[4] = {21, 20, 19, 18};
    static constexpr int NightCells[4] = {23, 22, 12, 11};
    for (std::size_t s = 0; s < 4; ++s) {
        AntalPersoner[std::size_t(HouseCells[s])]->setText(twoDecimals(heat.V[s]));
        // Without a floor area there is no figure per m².
        AntalPersoner[std::size_t(DayCells[s])]->setText(heat.day ? twoDecimals((*heat.day)[s]) : QStringLiteral("-"));
        AntalPersoner[std::size_t(NightCells[s])]->setText(heat.night ? twoDecimals((*heat.night)[s]) : QStringLiteral("-"));
    }
}

// The name stored here is compared letter by letter in dayShareChanged, so its pattern must stay
// the same in both places.
void BEN_Form::PersonDygnsFördelning_GotFocus(int index)
{
    FocusBoxName = QStringLiteral("PersonDygnsFördelning_%1").arg(index);
}

void BEN_Form::PersonDygnsFördelning_LostFocus()
{
    FocusBoxName.clear();
}

// Only notes the focus; the event goes on to the base class, whose answer is returned, so the box
// still handles it as usual.
bool BEN_Form::eventFilter(QObject* watched, QEvent* event)
{
    for (int d = 0; d < 2; ++d)
        if (watched == PersonDygnsFördelning[std::size_t(d)]) {
            if (event->type() == QEvent::FocusIn)
                PersonDygnsFördelning_GotFocus(d);
            else if (event->type() == QEvent::FocusOut)
                PersonDygnsFördelning_LostFocus();
        }
    return QDialog::eventFilter(watched, event);
}

// Keeps the two shares complementary. Typing 70 in the night box puts 30 in the day box. Setting
// the other box fires its own textChanged and leads back here, where sharing_ ends the nested
// call; otherwise the boxes would keep answering each other.
void BEN_Form::dayShareChanged(int)
{
    if (sharing_)
        return;
    sharing_ = true;
    // The box that has the focus drives the other, so that the two add up to 100.
    const int driver = FocusBoxName == QStringLiteral("PersonDygnsFördelning_1") ? 1 : 0;
    // Text that gives no number leaves the other box as it is. When neither box has the focus, the
    // day box drives.
    if (const std::optional<double> v = fields_->value(PersonDygnsFördelning[std::size_t(driver)]))
        PersonDygnsFördelning[std::size_t(1 - driver)]->setText(PlainText(DynamicValue(100 - *v)));
    sharing_ = false;
    // Runs after both boxes are settled, so one edit gives one recalculation with the new day
    // share.
    BType_Click();
}

// Asks first, because SetVersion overwrites all twelve stored factors; an answer other than Yes
// changes nothing.
void BEN_Form::HotWater_SetDefault_Click()
{
    const Texts& t = c_.texts;
    // The figures of the rules: the month factors of the version.
    if (c_.prompt.message(t.Strings(BenTextResetQuestion), Buttons::YesNo, Icon::Question, t.Strings(BenTextResetTitle)) ==
        Answer::Yes)
        SetVersion();
}

// The boxes are checked first: if one is refused, nothing is handed over and the window stays
// open. The callback gets a reference to the window's own values, so a receiver that wants to keep
// them has to copy them.
void BEN_Form::Command1_Click()
{
    if (!fields_->acceptAll())
        return;
    if (c_.putIntoInput)
        c_.putIntoInput(benValues_);
    accept();
}

}  // namespace kr7
