/*
 * Builds and runs a window of six pages with standard values and reference tables, from which
 * buttons put chosen figures into the project. Show refills the tables, sets the inputs back to
 * their start values and brings the window to the front. A changed input runs through the row and
 * total calculations to the labels, and a button then hands the result to the standard_use
 * functions, to the project's load table, or through a hook to another open window that holds a
 * newer copy. The buttons mark the visit as edited in EditDone. Every way of closing ends in
 * finish, which hides the window, reports the closing and asks for a recalculation only when that
 * mark is set.
 */
#include "input/standard_values/set_indata.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"
#include "model/library/description_libraries.h"
#include "model/project/project_model.h"
#include "model/project/standard_use_values.h"
#include "model/schedules/people_table.h"
#include "model/schedules/shema_grupp.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


namespace kr7 {

namespace {

// Numbers of texts in the language files. Most are attached to controls as tags, so that a change
// of language can find the text again; the others are read with Strings where a message or result
// is put together.
enum : int {
    TextClose = 3646,
    TextEndMarker = 1427,
    TextActivity = 2174,
    TextHeatOutput = 2175,
    TextAreaPerPerson = 2178,
    TextSchedulesHint = 2171,
    TextWindowType = 3390,
    TextUvalue = 3391,
    TextSolarFactor = 3392,
    TextWindowExplanation = 3508,
    TextPersonExplanation = 3509,
    TextUmDefinition = 9742,
    TextTitle = 9774,
    TextSources = 9776,  // the sources of the persons-per-apartment table, "|" between them
    TextSizes = 9777,    // its apartment sizes
    TextChooseSource = 9778,
    TextEnterApartments = 9780,
    TextPersonCount = 9781,
    TextNoPersons = 9784,
    TextInternalHeat = 9785,
    TextPutIn = 9786,
    TextTakeFrom = 9787,
    TextStandard = 9788,
    TextValues = 9790,
    TextNoWindow = 9793,
    TextResult = 9794,
    TextPutTheseIn = 9797,
    TextNoPersonHeat = 9800,
    TextRoomType = 4211,
    TextRoom = 9874,
    TextPerM2 = 8600,
    TextPersonsPerZone = 9750,
    TextUvalueButton = 4209,
    TextSolarButton = 4210,
    TextDay = 481,
    TextNight = 480,
    TextSummer = 3130,
    TextWinter = 3128,
};

// Stands in the order in which build adds the pages; a page moved there needs its number moved
// here.
const int TabTexts[6] = {9775, 8302, 9833, 3604, 444, 9779};
// Column heads: apartment size, number, persons.
const int HeadTexts[3] = {9782, 9783, 9789};
// Total persons, presence hours, heat per person, heat of the house, shares of presence.
const int TotalTexts[5] = {9791, 9792, 9795, 9796, 9798};
const int DayNightTexts[2] = {8319, 8320};
// The standard-value rows: lowest indoor temperature, hot water, individual metering, heat share.
const int StandardRowTexts[4] = {9799, 9770, 9765, 9772};
// South, east, west and north facade, roof.
const int TargetTexts[5] = {4205, 4206, 4207, 4208, 1858};
const int WeekPartTexts[2] = {7578, 7579};

// The standard-value rows: value and unit as the standard gives them.
const char* const StandardValue[4] = {"21", "25", "20", "20"};
// Unit symbols; the metering saving's unit is worded (text 9769).
const char* const StandardUnit[4] = {"[°C]", "[kWh/m²]", nullptr, "[%]"};
constexpr int TextSavingUnit = 9769;

// Apply button i of the activity page: day type, day part, season.
struct HeatTarget {
    int d, p, s;
};
// Buttons 0 to 3 serve day type 1 and 4 to 7 day type 2; within each four come day and night for
// season 1, then day and night for season 2. Button 6 is therefore day type 2, daytime, winter.
constexpr HeatTarget HeatTargets[8] = {{1, 1, 1}, {1, 2, 1}, {1, 1, 2}, {1, 2, 2}, {2, 1, 1}, {2, 2, 1}, {2, 1, 2}, {2, 2, 2}};

constexpr double MaxApartments = input_ranges::SingleMax;

// A table to choose from, not to edit: its cells are later read back as values. One whole row can
// be selected at a time, which lets the callers take the first selected row as the choice.
QTableWidget* referenceList(QWidget* parent, const QString& name)
{
    auto* t = Named(new QTableWidget(parent), name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    return Named(new QLabel(text, parent), name);
}

// A unit symbol: the same in every language.
QLabel* unitLabel(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* l = label(parent, name, text);
    l->setProperty("DataText", true);
    return l;
}

}  // namespace

// The schedules may be null; roomChosen then treats no load as scheduled. The controls are built
// before translate runs, because translate writes into the source box that build creates.
SetIndata::SetIndata(ProjectModel& project, Prompt& prompt, const Texts& texts, const WindowTypeTable& windows,
                     const PeopleTable& people, const ShemaGrupp* schedules, SetIndataHooks hooks, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), texts_(texts), windows_(windows), people_(people),
      schedules_(schedules), hooks_(std::move(hooks)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("SetIndata"));
    setProperty("Tag", TextTitle);
    setModal(false);
    build();
    translate();
}

// The window speaks the language chosen when it opens, also when it was made in another: the captions,
// and the texts of the reference tables that the window puts into its lists itself.
void SetIndata::translate()
{
    SetFormLanguageTexts(*this, texts_);
    // Item texts are replaced in place, so the chosen source stays chosen and its persons need no
    // new calculation.
    for (int s = 0; s < standard_use::SourceCount; ++s)
        sourceBox_->setItemText(s, part(TextSources, s));
    // These labels are not kept as members and are found by the names that buildPersonsPage gives
    // them; a renamed label would silently keep its old language.
    for (int i = 0; i < standard_use::SizeCount; ++i)
        if (auto* size = findChild<QLabel*>(QStringLiteral("AntalPersonerDescript_%1").arg(i)))
            size->setText(part(TextSizes, i));
    if (auto* norm = findChild<QComboBox*>(QStringLiteral("SelectNorm")))
        norm->setItemText(0, texts_.Strings(TextStandard));
    if (auto* saving = findChild<QLabel*>(QStringLiteral("Sort_2")))
        saving->setText(texts_.Strings(TextSavingUnit));
}

SetIndata::~SetIndata() = default;

// The result line joins words and a number, so no tag can carry it; it is put together again after
// the captions are translated.
void SetIndata::followLanguage()
{
    translate();
    PersonPerM2_Change();
}

// Takes one piece of a text that holds several: from A|B|C, index 1 gives B. An index past the
// last piece gives an empty string, so a language file with too few pieces leaves blank entries
// and does not fail.
QString SetIndata::part(int text, int index) const
{
    return texts_.Strings(text).split(QLatin1Char('|')).value(index);
}

void SetIndata::build()
{
    auto* layout = new QVBoxLayout(this);
    tabs_ = Named(new QTabWidget(this), QStringLiteral("Tab"));
    tabs_->addTab(buildPersonsPage(), QString());
    tabs_->addTab(buildHotWaterPage(), QString());
    tabs_->addTab(buildIndoorPage(), QString());
    tabs_->addTab(buildBridgesPage(), QString());
    tabs_->addTab(buildWindowsPage(), QString());
    tabs_->addTab(buildActivityPage(), QString());
    // The tabs are added without titles; the text number stored with each tab is what the
    // translation goes by.
    for (int i = 0; i < 6; ++i)
        tabs_->tabBar()->setTabData(i, TabTexts[i]);
    layout->addWidget(tabs_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = Named(new QPushButton(this), QStringLiteral("Cancel"), TextClose);
    connect(close, &QPushButton::clicked, this, [this] { finish(); });
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

// Lays out the persons page from top to bottom and ties each box to the calculation. The labels in
// persons_ have fixed places: the apartment sizes from 0, totals 7 to 10, heat per square metre 11
// and 12, and the day and night captions 13 and 14. More than seven sizes would run into the
// totals.
QWidget* SetIndata::buildPersonsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int r = 0;
    grid->addWidget(label(page, QStringLiteral("Label2")), r, 0);
    static_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget())->setProperty("Tag", TextChooseSource);
    sourceBox_ = Named(new QComboBox(page), QStringLiteral("Källa_BoendestatestikSelect"));
    // The sources and the apartment sizes are the rows and columns of a reference table.
    sourceBox_->setProperty("DataText", true);
    // Filled before the selection signal is connected at the end of this method: the first item
    // added selects itself, and sourceChosen would then write to row labels that do not exist yet.
    for (int s = 0; s < standard_use::SourceCount; ++s)
        sourceBox_->addItem(part(TextSources, s));
    grid->addWidget(sourceBox_, r++, 1, 1, 3);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("AntalPersonerDescriptHead"), HeadTexts[0]), r, 0);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Antal"), HeadTexts[1]), r, 1);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("AntalPersonerHead"), HeadTexts[2]), r++, 2);
    for (int i = 0; i < standard_use::SizeCount; ++i) {
        QLabel* size = label(page, QStringLiteral("AntalPersonerDescript_%1").arg(i), part(TextSizes, i));
        size->setProperty("DataText", true);
        grid->addWidget(size, r, 0);
        apartments_[i] = Named(new QLineEdit(QStringLiteral("0"), page), QStringLiteral("AntalLägenheter_%1").arg(i));
        apartments_[i]->setAlignment(Qt::AlignRight);
        grid->addWidget(apartments_[i], r, 1);
        persons_[i] = label(page, QStringLiteral("AntalPersoner_%1").arg(i));
        persons_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(persons_[i], r++, 2);
        // Registers the box with its name for messages, its range from 0 up, and the way to read
        // and set the last good count. That count lives in apartmentValue_, apart from the text,
        // so a refused entry can be put back.
        fields_.add(
            apartments_[i], [this, i](const Texts&) { return part(TextSizes, i); }, 0, MaxApartments,
            [this, i] { return apartmentValue_[i]; }, [this, i](double v) { apartmentValue_[i] = v; });
        // Runs on every keystroke. A half-typed or bad number leaves the stored count as it is,
        // and the row is then calculated from the last good one.
        connect(apartments_[i], &QLineEdit::textChanged, this, [this, i] {
            if (const auto v = fields_.value(apartments_[i]))
                apartmentValue_[i] = *v;
            rowChanged(i);
        });
    }
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Label1_0"), TextEnterApartments), r++, 0, 1, 3);
    personCount_ = Named(new QCheckBox(page), QStringLiteral("PersonAntal"), TextPersonCount);
    // Shows how the project counts persons and cannot be changed here; Show ticks it when
    // Lv_PersonAntal is 1.
    personCount_->setEnabled(false);
    grid->addWidget(personCount_, r++, 0, 1, 3);
    for (int t = 0; t < 4; ++t) {
        grid->addWidget(Named(new QLabel(page), QStringLiteral("TotAntalPerson_label_%1").arg(t), TotalTexts[t]), r, 0);
        persons_[7 + t] = label(page, QStringLiteral("AntalPersoner_%1").arg(7 + t));
        persons_[7 + t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(persons_[7 + t], r++, 2);
    }
    // Fixed figures for the presence hours and the heat per person. Calc1 neither reads nor
    // rewrites them, so a change of these texts alone would not change the heat calculated.
    persons_[8]->setText(QStringLiteral("14"));
    persons_[9]->setText(QStringLiteral("80"));
    persons_[13] = Named(new QLabel(page), QStringLiteral("AntalPersoner_13"), DayNightTexts[0]);
    persons_[14] = Named(new QLabel(page), QStringLiteral("AntalPersoner_14"), DayNightTexts[1]);
    grid->addWidget(persons_[13], r, 1);
    grid->addWidget(persons_[14], r++, 2);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("TotAntalPerson_label_4"), TotalTexts[4]), r, 0);
    for (int b = 0; b < 2; ++b) {
        shares_[b] = Named(new QLineEdit(QStringLiteral("50"), page), QStringLiteral("PersonDygnsFördelning_%1").arg(b));
        shares_[b]->setAlignment(Qt::AlignRight);
        grid->addWidget(shares_[b], r, 1 + b);
        fields_.add(
            shares_[b],
            [b](const Texts& t) { return t.Strings(TotalTexts[4]) + QLatin1Char(' ') + t.Strings(DayNightTexts[b]); },
            0, 100, [this, b] { return shareValue_[b]; }, [this, b](double v) { shareValue_[b] = v; });
        // The handlers build on one another: the value is stored, the other box is set, and the
        // totals follow. Typing 60 in the first box stores 60, turns the second into 40, whose own
        // handler stores 40, and Calc1 then works with 60 and 40. With the totals first, they
        // would rest on the former share.
        connect(shares_[b], &QLineEdit::textChanged, this, [this, b] {
            if (const auto v = fields_.value(shares_[b]))
                shareValue_[b] = *v;
        });
        // The two shares make 100 % together: a change of one, typed or put back after a refused
        // text, sets the other; the change that makes does not call back.
        onChange(shares_[b], [this, b] { shareEdited(b); }, &sharing_);
        connect(shares_[b], &QLineEdit::textChanged, this, [this] { Calc1(); });
    }
    ++r;
    // The heat per square metre stands under the day and night boxes, in the same columns 1 and 2.
    // These two labels are what setPersonHeat later reads.
    for (int b = 0; b < 2; ++b) {
        persons_[11 + b] = label(page, QStringLiteral("AntalPersoner_%1").arg(11 + b));
        persons_[11 + b]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(persons_[11 + b], r, 1 + b);
    }
    grid->addWidget(unitLabel(page, QStringLiteral("Sort_20"), QStringLiteral("[W/m²]")), r++, 3);
    hint_ = label(page, QStringLiteral("TotAntalPerson_label_5"));
    hint_->setWordWrap(true);
    grid->addWidget(hint_, r++, 0, 1, 4);
    internalHeat_ = Named(new QCheckBox(page), QStringLiteral("Intervärme"), TextInternalHeat);
    internalHeat_->setChecked(true);
    grid->addWidget(internalHeat_, r, 0, 1, 2);
    auto* apply = Named(new QPushButton(page), QStringLiteral("Set_PersonHeat_1"), TextPutIn);
    // The button can be pressed with the box unticked too: it then puts nothing in, but it is an edit, and
    // the close recalculates.
    connect(apply, &QPushButton::clicked, this, [this] { setPersonHeat(); });
    grid->addWidget(apply, r++, 2, 1, 2);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("NormNamn"), TextTakeFrom), r, 0);
    auto* norm = Named(new QComboBox(page), QStringLiteral("SelectNorm"));
    norm->addItem(texts_.Strings(TextStandard));
    grid->addWidget(norm, r++, 1, 1, 3);
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(0, 1);
    // Connected last, when every row and total label exists, since a change of source rewrites
    // them all.
    connect(sourceBox_, &QComboBox::currentIndexChanged, this, [this](int s) { sourceChosen(s); });
    return page;
}

// Puts rows 1 to 3 of the standard values on this page, each with a tick box, value and unit. The
// row number is also the grid row, which leaves grid row 0 empty.
QWidget* SetIndata::buildHotWaterPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int i = 1; i <= 3; ++i) {
        dataSelect_[i] = Named(new QCheckBox(page), QStringLiteral("DataSelect_%1").arg(i), StandardRowTexts[i]);
        dataSelect_[i]->setChecked(true);
        grid->addWidget(dataSelect_[i], i, 0);
        grid->addWidget(label(page, QStringLiteral("Data_%1").arg(i), QString::fromLatin1(StandardValue[i])), i, 1);
        // Units from the table are the same in every language; where the table has none, the
        // worded unit is read here and renewed in translate.
        grid->addWidget(unitLabel(page, QStringLiteral("Sort_%1").arg(i),
                                  StandardUnit[i] ? QString::fromUtf8(StandardUnit[i]) : texts_.Strings(TextSavingUnit)),
                        i, 2);
    }
    auto* apply = Named(new QPushButton(page), QStringLiteral("Set_HotWater"), TextPutIn);
    connect(apply, &QPushButton::clicked, this, [this] {
        // The press counts as an edit before the ticks are looked at, so closing recalculates even
        // if both boxes are unticked.
        EditDone = true;
        standard_use::ApplyHotWater(project_, dataSelect_[1]->isChecked(), dataSelect_[2]->isChecked());
    });
    grid->addWidget(apply, 4, 0);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Holds row 0 of the standard values only, set apart from rows 1 to 3 although they share the
// dataSelect_ array.
QWidget* SetIndata::buildIndoorPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Description"), TextValues), 0, 0);
    dataSelect_[0] = Named(new QCheckBox(page), QStringLiteral("DataSelect_0"), StandardRowTexts[0]);
    dataSelect_[0]->setChecked(true);
    grid->addWidget(dataSelect_[0], 1, 0);
    grid->addWidget(label(page, QStringLiteral("Data_0"), QString::fromLatin1(StandardValue[0])), 1, 1);
    grid->addWidget(unitLabel(page, QStringLiteral("Sort_0"), QString::fromUtf8(StandardUnit[0])), 1, 2);
    auto* apply = Named(new QPushButton(page), QStringLiteral("Set_IndoorTemp"), TextPutIn);
    connect(apply, &QPushButton::clicked, this, [this] {
        // As on the hot water page, the press alone marks an edit; the tick decides only whether
        // the temperature is written.
        EditDone = true;
        if (dataSelect_[0]->isChecked())
            standard_use::ApplyIndoorTemperature(project_, standard_use::StandardIndoorTemperature);
    });
    grid->addWidget(apply, 2, 0);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* SetIndata::buildBridgesPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = Named(new QLabel(page), QStringLiteral("Description2"), TextUmDefinition);
    // Set outright, because a label left to itself guesses from the text whether it holds markup.
    text->setTextFormat(Qt::RichText);
    // The definition stands as a picture of a formula, the same drawing in every language's words.
    text->setProperty("DataText", true);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addStretch();
    return page;
}

// Builds the table of window types with two buttons for each of the five targets. The rows are
// filled in Show, not here, so each opening reads the table again.
QWidget* SetIndata::buildWindowsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* explanation = Named(new QLabel(page), QStringLiteral("reftext_0"), TextWindowExplanation);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 0, 0, 1, 3);
    windowList_ = referenceList(page, QStringLiteral("List_0"));
    windowList_->setColumnCount(3);
    const int heads[3] = {TextWindowType, TextUvalue, TextSolarFactor};
    for (int c = 0; c < 3; ++c) {
        // A new table has no header items, so an empty one is put in place before the column gets
        // its text number.
        windowList_->setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnTag(windowList_, c, heads[c]);
    }
    grid->addWidget(windowList_, 1, 0, 1, 3);
    grid->addWidget(unitLabel(page, QStringLiteral("Label3_0"), QStringLiteral("W/(m²·K)")), 2, 0);
    // Both buttons of a row call the same method with the same target; the flag tells the U-value
    // from the solar factor.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(Named(new QLabel(page), QStringLiteral("Set_Window_Label_%1").arg(i), TargetTexts[i]), 3 + i, 0);
        auto* u = Named(new QPushButton(page), QStringLiteral("Set_Window_U_%1").arg(i), TextUvalueButton);
        auto* s = Named(new QPushButton(page), QStringLiteral("Set_Window_S_%1").arg(i), TextSolarButton);
        connect(u, &QPushButton::clicked, this, [this, i] { setWindowValue(i, true); });
        connect(s, &QPushButton::clicked, this, [this, i] { setWindowValue(i, false); });
        grid->addWidget(u, 3 + i, 1);
        grid->addWidget(s, 3 + i, 2);
    }
    grid->setRowStretch(1, 1);
    return page;
}

// Builds the page that turns an activity's heat output and a floor area per person into a load for
// one room type. The list and the area box are connected before the result line and the room box
// exist, which is why PersonPerM2_Change tests for them.
QWidget* SetIndata::buildActivityPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* explanation = Named(new QLabel(page), QStringLiteral("reftext_1"), TextPersonExplanation);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 0, 0, 1, 5);
    heatList_ = referenceList(page, QStringLiteral("List_3"));
    heatList_->setColumnCount(2);
    heatList_->setHorizontalHeaderItem(0, new QTableWidgetItem);
    heatList_->setHorizontalHeaderItem(1, new QTableWidgetItem);
    setColumnTag(heatList_, 0, TextActivity);
    setColumnTag(heatList_, 1, TextHeatOutput);
    connect(heatList_, &QTableWidget::itemSelectionChanged, this, [this] { PersonPerM2_Change(); });
    grid->addWidget(heatList_, 1, 0, 1, 5);
    // The unit of the heat output column, under it.
    grid->addWidget(unitLabel(page, QStringLiteral("Label1_1"), QStringLiteral("[W]")), 2, 4, Qt::AlignRight);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Label3_1"), TextAreaPerPerson), 2, 0);
    areaPerPerson_ = Named(new QLineEdit(QStringLiteral("10"), page), QStringLiteral("PersonPerM2"));
    fields_.addHeld(areaPerPerson_, TextAreaPerPerson, 0, input_ranges::SingleMax);
    // Recalculates on every keystroke, so the result line follows the typing; the message about a
    // bad area waits until the value is put in.
    connect(areaPerPerson_, &QLineEdit::textChanged, this, [this] { PersonPerM2_Change(); });
    grid->addWidget(areaPerPerson_, 2, 1);
    result_ = label(page, QStringLiteral("ResultToRoom"));
    grid->addWidget(result_, 3, 0, 1, 5);
    roomLabel_ = Named(new QLabel(page), QStringLiteral("RoomSelectionLabel"), TextRoomType);
    grid->addWidget(roomLabel_, 4, 0);
    room_ = Named(new QComboBox(page), QStringLiteral("RoomSelection"));
    connect(room_, &QComboBox::currentIndexChanged, this, [this] { roomChosen(); });
    grid->addWidget(room_, 4, 1);
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Label5"), TextPutTheseIn), 5, 0, 1, 5);
    for (int row = 0; row < 2; ++row) {
        weekPart_[row] = Named(new QLabel(page), QStringLiteral("WeekPartLabel_%1").arg(row), WeekPartTexts[row]);
        grid->addWidget(weekPart_[row], 6 + row, 0);
        for (int k = 0; k < 4; ++k) {
            // The position in HeatTargets: row 1, column 2 gives 1 * 4 + 2 = 6. The grid therefore
            // has one line for each day type and four buttons in each line.
            const int i = row * 4 + k;
            // Made without a caption, because the words depend on the room type and the season;
            // roomChosen writes them and also decides which buttons show.
            heatButtons_[i] = Named(new QPushButton(page), QStringLiteral("Set_PersonHeat_2_%1").arg(i));
            connect(heatButtons_[i], &QPushButton::clicked, this, [this, i] { setActivityHeat(i); });
            grid->addWidget(heatButtons_[i], 6 + row, 1 + k);
        }
    }
    grid->addWidget(Named(new QLabel(page), QStringLiteral("Label4_1"), TextSchedulesHint), 8, 0, 1, 5);
    grid->setRowStretch(1, 1);
    return page;
}

// Brings the window to its start state each time: tables read again, nothing selected, every
// standard ticked, no apartments, equal shares. The room list has to be ready before roomChosen
// runs, and the counts and shares before the source is chosen.
void SetIndata::Show()
{
    EditDone = false;
    translate();
    const QString end = texts_.Strings(TextEndMarker);
    // The translated end marker is handed over so that the table can tell where its rows in use
    // end; it has to come from the language now chosen.
    const int windowRows = windows_.rowsInUse(end);
    windowList_->setRowCount(windowRows);
    for (int r = 0; r < windowRows; ++r) {
        const WindowTypeRow& w = windows_.rows(r);
        windowList_->setItem(r, 0, new QTableWidgetItem(w.Name));
        windowList_->setItem(r, 1, new QTableWidgetItem(w.UValueText));
        windowList_->setItem(r, 2, new QTableWidgetItem(w.SolarFactorText));
    }
    const int heatRows = people_.rowsInUse(end);
    heatList_->setRowCount(heatRows);
    for (int r = 0; r < heatRows; ++r) {
        heatList_->setItem(r, 0, new QTableWidgetItem(people_.rows(r).activity));
        heatList_->setItem(r, 1, new QTableWidgetItem(people_.rows(r).heat));
    }
    // With no row selected, the buttons that need one ask for a choice and do not take a row left
    // from the last visit.
    heatList_->clearSelection();
    windowList_->clearSelection();

    {
        // Emptying and filling the box changes its current index several times. Blocked, these
        // changes do not run roomChosen on a half-filled list; it is called once below.
        const QSignalBlocker block(room_);
        room_->clear();
        const int rooms = static_cast<int>(project_.lv.Ll_Max_rumstyper);
        // With a single room type there is nothing to choose: the box gets one general entry and
        // is hidden, and its index 0 still stands for room type 1.
        if (rooms <= 1) {
            room_->addItem(texts_.Strings(TextRoom));
        } else {
            // Room type r lands at index r - 1, which is why the other methods add 1 to the
            // current index. The limit of 100 is the one roomChosen uses for the room number.
            for (int r = 1; r <= rooms && r <= 100; ++r)
                room_->addItem(project_.lv.Ps_Typename(r));
        }
        room_->setVisible(rooms > 1);
        roomLabel_->setVisible(rooms > 1);
        room_->setCurrentIndex(0);
    }
    roomChosen();
    for (QCheckBox* c : dataSelect_)
        c->setChecked(true);
    // A box whose text really changes resets its stored count through its own handler. One that
    // already reads 0 sends no signal, so the rows are also calculated outright by sourceChosen
    // below.
    for (QLineEdit* a : apartments_)
        a->setText(QStringLiteral("0"));
    shares_[0]->setText(QStringLiteral("50"));
    shares_[1]->setText(QStringLiteral("50"));
    {
        const QSignalBlocker block(sourceBox_);
        // Setting the index signals only when it differs from the present one. With the signal
        // blocked and sourceChosen called by hand, the rows are calculated exactly once, also when
        // source 4 was already chosen.
        sourceBox_->setCurrentIndex(4);
    }
    sourceChosen(4);
    personCount_->setChecked(project_.kr.Lv_PersonAntal == 1);
    // Every page's tab in sight: the window is at least as wide as the row of tabs in this language.
    setMinimumWidth(tabs_->tabBar()->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8);
    // The opened hook runs once for each opening; another Show on a window that already stands
    // open only refreshes it and brings it forward.
    if (!open_) {
        open_ = true;
        if (hooks_.opened)
            hooks_.opened();
    }
    ShowInFront(*this);
}

// Shows the persons of one apartment size, the count times the source's persons per apartment: 3
// apartments of 1.99 give 5.97. Where the source has no figure the row shows a star, which Calc1
// leaves out of the sum. The totals follow each row.
void SetIndata::rowChanged(int row)
{
    const auto factor = standard_use::PersonsPerApartment(source_, row);
    if (!factor) {
        persons_[row]->setText(QStringLiteral("*"));
    } else {
        // A count that is not yet a good number leaves the row at the last good one; leaving the box says
        // so and shows that count again.
        const double count = apartmentValue_[row];
        persons_[row]->setText(Format(count * *factor, QStringLiteral("0.00"), QLocale()));
    }
    Calc1();
}

void SetIndata::sourceChosen(int source)
{
    // Stored before the loop, because rowChanged looks the factors up by source_. While the loop
    // runs, the totals mix rows of the old and the new source; they are right after the last row.
    source_ = source;
    for (int i = 0; i < standard_use::SizeCount; ++i)
        rowChanged(i);
}

// Sums the rows and works out the heat of the house and the day and night heat per square metre.
// It reads the row labels, so a row must have been rewritten by rowChanged before its change can
// count.
void SetIndata::Calc1()
{
    if (!persons_[12])
        return;  // still being built
    // The sum of the rows as they show, two decimals each ("*" has no persons): 2.5 apartments of 1.99
    // persons show 4.98 and count 4.98.
    double persons = 0;
    for (int i = 0; i < standard_use::SizeCount; ++i) {
        const QString shown = persons_[i]->text();
        // The star has to be skipped before the text is read as a number.
        if (shown != QStringLiteral("*"))
            persons += standard_use::ReferenceValue(shown);
    }
    persons_[7]->setText(Format(persons, QStringLiteral("0.00"), QLocale()));
    // The two stored shares are used, not the texts of the boxes, so a half-typed share leaves the
    // heat at the last good value. The total floor area turns the house's heat into heat per
    // square metre.
    const standard_use::PersonHeat h = standard_use::PersonHeatOf(
        persons, shareValue_[0], shareValue_[1], project_.building.Kr_Totalyta);
    persons_[10]->setText(Format(h.houseW, QStringLiteral("0"), QLocale()));
    persons_[11]->setText(Format(h.dayPerM2, QStringLiteral("0.00"), QLocale()));
    persons_[12]->setText(Format(h.nightPerM2, QStringLiteral("0.00"), QLocale()));
    // The hint appears only while the day heat is zero, as when no apartments are entered, and is
    // emptied as soon as there is heat.
    hint_->setText(h.dayWh != 0 ? QString() : texts_.Strings(TextNoPersons));
}

// Sets the other box to what is left of 100: 35 in box 0 puts 65 in box 1, and 1 - box picks the
// partner either way. A text that is not a good share leaves the partner alone.
void SetIndata::shareEdited(int box)
{
    const auto v = fields_.value(shares_[box]);
    if (!v)
        return;
    // Seven significant digits keep the binary remainder of the subtraction out of the box; the C
    // locale writes a decimal point whatever language is set.
    shares_[1 - box]->setText(QLocale::c().toString(100 - *v, 'g', 7));
}

void SetIndata::setPersonHeat()
{
    // A press of the button is an edit whatever follows; every count and share must be good before
    // anything goes into the project.
    EditDone = true;
    if (!fields_.checkAll())
        return;
    // Tested after the check of the fields, so a bad number is reported even when the heat would
    // not be put in.
    if (!internalHeat_->isChecked())
        return;
    // The values as the boxes show them, two decimals: a value that lies on a half, such as 2.055 W/m²,
    // goes in as the 2.06 shown, not as a binary rounding of its own.
    standard_use::ApplyPersonHeat(project_, float(standard_use::ReferenceValue(persons_[11]->text())),
                                  float(standard_use::ReferenceValue(persons_[12]->text())));
}

// Puts the U-value or solar factor of the selected window type into one facade or the roof.
// Without a selected row it only informs. The value goes to one place, either the open
// construction window or the project.
void SetIndata::setWindowValue(int target, bool uValue)
{
    // A solar button counts as an edit even when no row is selected; a U-value button counts only
    // once a row is found, further down.
    if (!uValue)
        EditDone = true;
    const auto rows = windowList_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        prompt_.inform(texts_.Strings(TextNoWindow));
        return;
    }
    EditDone = true;
    // Column 1 holds the U-value and column 2 the solar factor, in the order Show fills them.
    QTableWidgetItem* item = windowList_->item(rows.first().row(), uValue ? 1 : 2);
    const float value = float(standard_use::ReferenceValue(item ? item->text() : QString()));
    // The construction window that edits the value holds the newer copy: the value goes there.
    if (hooks_.putWindowValue && hooks_.putWindowValue(target, uValue, value))
        return;
    standard_use::ApplyWindowValue(project_, target, uValue, value);
}

// Decides which of the eight buttons the chosen room type can use and what they say, then renews
// the result, since a count of persons per zone depends on the room. It runs on every choice of
// room and once in Show.
void SetIndata::roomChosen()
{
    const int r = room_->currentIndex() + 1;
    // An open internal-gains window holds the day types and schedules being edited.
    const std::optional<OpenGainsState> gains = hooks_.openGains ? hooks_.openGains() : std::nullopt;
    const bool twoDays = gains ? gains->twoDays : project_.kr.USERDAY != 0;
    const ShemaGrupp* schedules = gains && gains->schedules ? gains->schedules : schedules_;
    // Tells whether the person load of day type d differs between summer and winter. An empty room
    // box has index -1, so r would be 0; such a number is answered with no before any table is
    // indexed.
    auto varies = [&](int d) {
        if (r < 1 || r > 100)
            return false;
        return gains && gains->personsVary ? gains->personsVary(d, r) : project_.lv.LI_Different_in_Year(d, 2, r) == 1;
    };
    for (int i = 0; i < 8; ++i) {
        const HeatTarget t = HeatTargets[i];
        const bool scheduled = schedules && r >= 1 && schedules->ExistShema(t.d, 2, t.s, r) != 0;
        // Three conditions together: day type 2 needs two day types, season 2 needs a load that
        // varies, and no schedule may govern that load. Button 2, day type 1 in the daytime in
        // winter, is hidden for a room whose load is the same all year.
        heatButtons_[i]->setVisible((t.d == 1 || twoDays) && (t.s == 1 || varies(t.d)) && !scheduled);
    }
    // Day and night, with the season where the load differs between summer and winter.
    for (int i = 0; i < 8; ++i) {
        const HeatTarget t = HeatTargets[i];
        QString caption = texts_.Strings(t.p == 1 ? TextDay : TextNight);
        // Where the load does not vary, the season 1 button stands for the whole year and is
        // captioned with day or night alone.
        if (varies(t.d))
            caption += QLatin1Char(' ') + texts_.Strings(t.s == 1 ? TextSummer : TextWinter);
        heatButtons_[i]->setText(caption);
    }
    // The week-part captions only tell the two day types apart, so both disappear when there is
    // just one.
    weekPart_[0]->setVisible(twoDays);
    weekPart_[1]->setVisible(twoDays);
    PersonPerM2_Change();
}

// Calculates the load from the selected activity and the area per person and keeps it unrounded in
// newValue_, which setActivityHeat stores; the line on screen shows two decimals. It is called
// from the list, the area box, the room box and a change of language.
void SetIndata::PersonPerM2_Change()
{
    // The first signals can arrive while the page is still being built, before the result line or
    // the room box is there.
    if (!heatList_ || !result_ || !room_)
        return;
    const auto rows = heatList_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        result_->clear();
        // Cleared with the text, so a value from an earlier selection cannot remain behind an
        // empty result line.
        newValue_ = 0;
        return;
    }
    QTableWidgetItem* item = heatList_->item(rows.first().row(), 1);
    const double heat = standard_use::ReferenceValue(item ? item->text() : QString());
    // An area that cannot be read is passed on as 0, so PersonHeatPerM2 has to cope with a zero
    // area; no message is given while typing.
    newValue_ = standard_use::PersonHeatPerM2(heat, fields_.value(areaPerPerson_).value_or(0));
    QString unit = QLatin1Char(' ') + texts_.Strings(TextPerM2);
    const std::optional<OpenGainsState> gains = hooks_.openGains ? hooks_.openGains() : std::nullopt;
    // The condition reads as a choice between two sources: an open gains window answers for
    // itself, and only without one is the project's setting compared with 1.
    if (gains ? gains->personsPerZone : project_.kr.Lv_PersonAntal == 1) {
        const int r = room_->currentIndex() + 1;
        const float share = gains && gains->areaShare ? gains->areaShare(r) : project_.lv.Lv_diff_area(r);
        // Turns heat per square metre into a number of persons, using the total floor area, the
        // room type's share of it and the project's heat per person. The unit after the number
        // changes with it.
        newValue_ = standard_use::PersonsPerZone(newValue_, project_.building.Kr_Totalyta, share,
                                                 project_.kr.Lv_PersonVärmeValue);
        unit = QLatin1Char(' ') + texts_.Strings(TextPersonsPerZone);
    }
    result_->setText(texts_.Strings(TextResult) + Format(newValue_, QStringLiteral("0.00"), QLocale()) + unit);
}

// Puts the calculated load into the chosen room type for the day type, day part and season of the
// button. A missing selection or a bad area ends the method before anything is marked or written.
void SetIndata::setActivityHeat(int button)
{
    if (heatList_->selectionModel()->selectedRows().isEmpty()) {
        prompt_.inform(texts_.Strings(TextNoPersonHeat));
        return;
    }
    if (!fields_.check(areaPerPerson_))
        return;
    // Calculated again at the press: the check may have changed the area box, and the gains window
    // may have opened or closed since the result was last shown, which changes the unit of the
    // value.
    PersonPerM2_Change();
    // Marked only after both checks, so a refused press causes no recalculation on closing.
    EditDone = true;
    project_.file.Pl_NewResultPending = 1;
    const HeatTarget t = HeatTargets[button];
    const int r = room_->currentIndex() + 1;
    // An open internal-gains window would store its own boxes on OK: the value goes into them.
    if (hooks_.putPersonHeat && hooks_.putPersonHeat(t.d, t.p, t.s, r, EditableNumberText(newValue_, 'g', 15)))
        return;
    // A project that counts persons per zone keeps the count as the persons' own load kind.
    const int kind = project_.kr.Lv_PersonAntal == 1 ? 5 : 2;
    project_.lv.Lv_Load(t.d, kind, t.p, t.s, r) = float(newValue_);
}

// The single end for the close button, the title bar and the Escape key. A second call finds the
// window hidden and not open and does nothing, so the hooks run once for each opening.
void SetIndata::finish()
{
    if (!isVisible() && !open_)
        return;
    // Kept in a local and cleared before any hook runs, so that a hook that opens the window again
    // starts with a clean mark.
    const bool recalc = EditDone;
    EditDone = false;
    hide();
    if (open_) {
        // Cleared before the hook: a finish called from within it returns at the first test.
        open_ = false;
        if (hooks_.closed)
            hooks_.closed();
    }
    // Comes last, when the window is hidden and its closing reported. A visit without edits ends
    // without a recalculation.
    if (recalc && hooks_.stored)
        hooks_.stored(QStringLiteral("Setindata 1"));
}

void SetIndata::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends as the close button does.
    finish();
    event->accept();
}

// QDialog sends the Escape key here. The base version would only hide the dialog, and the hooks
// and the recalculation would be left out.
void SetIndata::reject()
{
    finish();
}

}  // namespace kr7
