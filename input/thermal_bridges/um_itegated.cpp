/*
 * Edits the thermal bridges of an envelope in three tabs (point, linear, area) and shows a summary
 * worked out from them. setSupervice starts a session by copying the caller's record into copy_;
 * lists, entry panels and summary work on that copy, and ok() writes it back while reject() drops
 * it. The index k is the kind, 0 point, 1 linear, 2 area, and s is the surface, 0 to 5. Groups
 * count from 1, so list row 0 shows group 1. current_ holds the chosen group, 0 for none, and
 * newData_ tells that the panel holds a group not yet in the copy.
 */
#include "input/thermal_bridges/um_itegated.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/envelope/building_values.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>


namespace kr7 {

namespace {

// Numbers of texts in the language tables. Some begin a run that the code reaches by adding an
// index: TextHelpFirst + 3 is 8092, the summary's help, and TextTypicalHeader + 6 is 9749, the
// last heading of the typical values. A number put inside such a run would show the wrong text.
enum : int {
    TextOk = 286,
    TextCancel = 287,
    TextExist = 4132,
    TextDescription = 4133,
    TextName = 4141,
    TextPointValueHeader = 4142,
    TextLinearValue = 4144,
    TextLength = 4145,
    TextDeleteQuestion = 4153,
    TextChooseToDelete = 4154,
    TextCannotDelete = 4155,
    TextChooseToEdit = 4156,
    TextNewPoint = 4157,
    TextPointValue = 4159,
    TextNewArea = 4167,
    TextAreaValue = 4168,
    TextAreaPerBridge = 4169,
    TextAdd = 4176,
    TextEdit = 4178,
    TextDelete = 4179,
    TextCountPerFacade = 4187,
    TextInputAs = 4189,
    TextExport = 4190,
    TextImport = 4191,
    TextExportEntry = 5781,
    TextImportEntry = 5782,
    TextPerformance = 5783,  // over the five levels of the typical values
    TextPartsTooLarge = 4192,
    TextLengthHeader = 4195,
    TextAreaHeader = 4196,
    TextPrintInput = 4385,
    TextPrintSummary = 4386,
    TextTypicalValues = 9741,
    TextHelpFirst = 8089,  // the help of the point, linear and area tabs and of the summary
    TextReturn = 8093,
    TextAdminister = 2542,
    TextUmDefinition = 9742,
    TextTypicalHeader = 9743,   // 9743..9749: part, the five levels, unit
    TextTypicalRows = 9751,     // 9751..9759
    TextUnitJoint = 9760,
    TextUnitSurround = 9761,
    TextUnitWallArea = 9762,
};

// Per kind (point, linear, area).
const char* const Prefix[3] = {"PK", "LK", "YK"};
const char* const PanelName[3] = {"PointSc", "LengthSc", "AreaSc"};
const int TabText[3] = {4134, 4135, 4136};
const int GroupCountText[3] = {4194, 4197, 4201};
const int ListValueText[3] = {TextPointValueHeader, TextLinearValue, TextAreaValue};
const int PanelValueText[3] = {TextPointValue, TextLinearValue, TextAreaValue};
const char* const ValueUnit[3] = {"[W/°C]", "[W/°C,m]", "[W/°C,m²]"};
// One row per kind, in the surface order of the list columns and of marks_. The second index is
// also the surface number handed to the record, so the order can't be changed here alone.
const int SurfaceText[3][6] = {{4160, 4161, 4162, 4163, 4164, 4165},
                               {4146, 4148, 4149, 4150, 4151, 4152},
                               {4170, 4171, 4172, 4173, 4174, 4175}};
const int CountUnitText[3] = {4166, 4147, 4147};
const int NewNameText[3] = {TextNewPoint, TextPointValueHeader, TextNewArea};
// Column headers of the surfaces in the lists: roof, south, east, west, north, ground slab.
const int SurfaceHeaderText[6] = {4180, 4181, 4182, 4183, 4184, 4185};

// The summary: rows top to bottom and columns (the six surfaces and their sum), and the numbers of
// the column headings' labels.
const char* const SummaryRowNames[envelope::SummaryRowCount] = {
    "SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort", "SVUvalPort", "SVAvgUval", "SVaUAval",
    "SVaPK",   "SVaLK",   "SVa_YK", "SVaYK",     "SVa",     "SV",         "SVaAreaT"};
const int SummaryRowTexts[envelope::SummaryRowCount] = {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372,
                                                        4373, 4374, 4375, 4376, 4377, 4378, 4379};
const int SummaryColumnTexts[envelope::SummaryColumnCount] = {4180, 4380, 4381, 4382, 4383, 4384, 4387};
// These numbers only go into the object names of the headings and follow no order: the first
// column's heading is LK_FasadspecLabel_17, the last one's LK_FasadspecLabel_18.
const int SummaryColumnLabels[envelope::SummaryColumnCount] = {17, 16, 14, 13, 12, 15, 18};

// Typical heat-loss values of linear thermal bridges: no bridge, good, typical, poor, very poor.
struct TypicalRow {
    // A negative level means that there is no figure and its cell stays empty, as in the whole
    // last row; 0 is a real value and is shown.
    double level[5];
    int unit;
};
const TypicalRow Typical[9] = {
    {{0, 0.01, 0.05, 0.2, 0.4}, TextUnitJoint},   {{0, 0.01, 0.03, 0.2, 0.4}, TextUnitJoint},
    {{0, 0.06, 0.08, 0.2, 0.8}, TextUnitJoint},   {{0, 0.02, 0.03, 0.06, 0.4}, TextUnitSurround},
    {{0, 0.02, 0.03, 0.06, 0.4}, TextUnitSurround}, {{0, 0.07, 0.09, 0.3, 0.8}, TextUnitJoint},
    {{0, 0.08, 0.14, 0.3, 0.8}, TextUnitJoint},   {{0, 0.1, 0.2, 0.8, 1.2}, TextUnitJoint},
    {{-1, -1, -1, -1, -1}, TextUnitWallArea}};

// The panels accept values in these ranges: a heat-loss coefficient may be negative (where the areas are
// measured outside) and as large as a Single holds, a length, an area or a count is not negative.
constexpr double ValueLimit = input_ranges::BridgeValue.max;
constexpr double SizeLimit = input_ranges::BridgeSize.max;
constexpr double CountLimit = input_ranges::SingleMax;
// The rows a group list shows without scrolling.
constexpr int RowsPerPage = 17;

// Joins the prefix of a kind and the rest of a control's object name: name("LK", "NrAdd") gives
// LK_NrAdd.
QString name(const char* prefix, const char* rest) { return QString::fromLatin1(prefix) + QLatin1Char('_') + QLatin1String(rest); }

// A header over columns first..last of a table, in a row of its own above the table's own headers; it
// follows the columns as the table sizes them. The row is to be put into the layout above the table.
QHBoxLayout* headerOver(QTableWidget* table, int first, int last, QLabel* header)
{
    auto* row = new QHBoxLayout;
    // With neither margin nor spacing an x inside the table is also an x in this row, which the
    // widths set below rely on.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // An empty widget that only takes up the width left of the header and so pushes it over its
    // first column.
    auto* before = new QWidget(header->parentWidget());
    header->setAlignment(Qt::AlignCenter);
    header->setFrameShape(QFrame::StyledPanel);
    row->addWidget(before);
    row->addWidget(header);
    row->addStretch();
    // Works out both widths from where the columns stand now. If column first begins at 200 in the
    // viewport and column last begins at 450 and is 50 wide, the header becomes 450 + 50 - 200 =
    // 300 wide. Scrolling can bring the left edge below zero, and a width can't be negative, hence
    // the limits at 0.
    auto place = [table, first, last, before, header] {
        QHeaderView* h = table->horizontalHeader();
        const int left = h->sectionViewportPosition(first);
        // The header stands right of the table's frame and row numbers.
        before->setFixedWidth(std::max(0, h->mapTo(table, QPoint(left, 0)).x()));
        header->setFixedWidth(std::max(0, h->sectionViewportPosition(last) + h->sectionSize(last) - left));
    };
    // Whatever moves the columns runs place again: a column resized, a new header layout, row
    // numbers growing wider, sideways scrolling. The header is the context object, so the
    // connections end with it.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, header, place);
    QObject::connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, header, place);
    QObject::connect(table->verticalHeader(), &QHeaderView::geometriesChanged, header, place);
    QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, header, place);
    place();
    return row;
}


}  // namespace

// Puts the headings into grid row 0 and summary row r into grid row r + 1, and hands the value
// labels back through cells for ShowEnvelopeSummaryCells to fill. The labels belong to the page;
// the array only points at them. With letters the captions stand in column 1 and the figures start
// in column 2, without them in columns 0 and 1.
void BuildEnvelopeSummaryTable(QWidget& page, QGridLayout& grid,
                               QLabel* cells[envelope::SummaryRowCount][envelope::SummaryColumnCount], bool rowLetters)
{
    // The headings and cells stand one column further right behind the letters.
    const int first = rowLetters ? 1 : 0;
    for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
        auto* head = Named(new QLabel(&page), QStringLiteral("LK_FasadspecLabel_%1").arg(SummaryColumnLabels[c]),
                           SummaryColumnTexts[c]);
        head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        // Room above the line for the dots of a capital Ö.
        head->setContentsMargins(0, 4, 0, 0);
        grid.addWidget(head, 0, first + c + 1);
    }
    for (int r = 0; r < envelope::SummaryRowCount; ++r) {
        // The letters count on from A, so row 2 gets C.
        if (rowLetters) {
            // A letter is the same in every language.
            auto* letter = Named(new QLabel(QString(QChar(u'A' + r)), &page), QStringLiteral("ID_%1").arg(r));
            letter->setProperty("DataText", true);
            // The letters' column stays as narrow as a letter; the room goes to the headings and figures.
            letter->setFixedWidth(letter->fontMetrics().horizontalAdvance(QLatin1Char('M')) + 8);
            grid.addWidget(letter, r + 1, 0);
        }
        // With letters the name ID_r is already taken by the letter, so the caption is called
        // IDText_r instead; object names stay distinct within the page either way.
        grid.addWidget(Named(new QLabel(&page), QString::fromLatin1(rowLetters ? "IDText_%1" : "ID_%1").arg(r),
                             SummaryRowTexts[r]),
                       r + 1, first);
        for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
            auto* cell = Named(new QLabel(&page), QStringLiteral("%1_%2").arg(QLatin1String(SummaryRowNames[r])).arg(c));
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setMinimumWidth(60);
            cells[r][c] = cell;
            grid.addWidget(cell, r + 1, first + c + 1);
        }
    }
}

// Gives 0, which is no caption's number, for a row outside the table, so a caller may ask with an
// unchecked row.
int EnvelopeSummaryRowText(int row)
{
    return row >= 0 && row < envelope::SummaryRowCount ? SummaryRowTexts[row] : 0;
}

// Writes every cell, also the ones it then hides, so a cell that becomes visible later never shows
// a figure of an earlier summary. The numbers follow the default locale at the time of the call.
void ShowEnvelopeSummaryCells(QLabel* const cells[envelope::SummaryRowCount][envelope::SummaryColumnCount],
                              const envelope::EnvelopeSummary& s)
{
    const QLocale locale;
    for (int r = 0; r < envelope::SummaryRowCount; ++r)
        for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
            cells[r][c]->setText(kr7::FormatByMagnitude(s.value[r][c], locale));
            cells[r][c]->setVisible(s.visible[r][c]);
        }
}

UmItegated::UmItegated(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), copy_(std::make_unique<envelope::UmClass>(&texts))
{
    // build() must come first, since translate() goes over the widgets it makes. The empty copy_
    // made above gives the methods a record to work on before the first setSupervice.
    setObjectName(QStringLiteral("UmItegated"));
    setProperty("Tag", TextExist);
    build();
    translate();
    // Column 1 is the value and column 2 the size, both resizable by the user. The point list has
    // no size: its column 2 is already the count on the first surface and sizes itself to its
    // contents.
    for (QTableWidget* list : list_)
        for (int c = 0; c < list->columnCount(); ++c)
            if (c == 1 || (c == 2 && list != list_[Point]))
                list->setColumnWidth(c, 110);
}

// The window speaks the language chosen when it opens, also when it was made in another.
void UmItegated::translate()
{
    // The headings must have their new texts before the loop below copies them into the tooltips,
    // which tell in full what a narrow column cuts off.
    SetFormLanguageTexts(*this, texts_);
    for (QTableWidget* list : list_) {
        for (int c = 0; c < list->columnCount(); ++c) {
            // Not tested for null: buildGroupTab gives every column a header item.
            QTableWidgetItem* h = list->horizontalHeaderItem(c);
            h->setToolTip(h->text());
        }
    }
    // The cells of the typical values are table items with no text number of their own, so their
    // first and last columns are written again here. buildSidePanels has made an item for each of
    // them; the figures between need no translation.
    auto* table = findChild<QTableWidget*>(QStringLiteral("Image1"));
    for (int r = 0; table && r < 9; ++r) {
        table->item(r, 0)->setText(texts_.Strings(TextTypicalRows + r));
        table->item(r, 6)->setText(texts_.Strings(Typical[r].unit));
    }
}

UmItegated::~UmItegated() = default;

// Makes the parts from top to bottom: check box and opening buttons, tabs, side panels, print and
// closing buttons. The click handlers use the members only when they run, but a connect to a
// member, such as adminCancel_, needs the method that makes it to have run before.
void UmItegated::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    exist_ = Named(new QCheckBox(this), QStringLiteral("Exist"), TextExist);
    connect(exist_, &QCheckBox::toggled, this, [this] { existLayout(); });
    top->addWidget(exist_);
    top->addStretch();
    auto* descriptionV = Named(new QPushButton(this), QStringLiteral("DescriptionV"), TextDescription);
    auto* hints = Named(new QPushButton(this), QStringLiteral("Hints1"), TextTypicalValues);
    auto* administer = Named(new QPushButton(this), QStringLiteral("Administera"), TextAdminister);
    top->addWidget(descriptionV);
    top->addWidget(hints);
    top->addWidget(administer);
    top->addWidget(buildAdminPanel());
    layout->addLayout(top);

    tabs_ = Named(new QTabWidget(this), QStringLiteral("VISNINGSDATA"));
    for (int k = 0; k < 3; ++k)
        tabs_->addTab(buildGroupTab(k), QString());
    tabs_->addTab(buildSummaryTab(), QString());
    // The tabs were added without a caption; each carries the number of its text as tab data, 4137
    // for the summary.
    for (int i = 0; i < 4; ++i)
        tabs_->tabBar()->setTabData(i, i < 3 ? TabText[i] : 4137);
    // Every change of tab brings the summary up to date, whichever tab comes.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // Connected only after the tabs were added: adding the first one already changes the
        // current tab, and showPrintButtons would then reach for buttons that are not made yet.
        ShowSummary();
        showPrintButtons();
    });
    layout->addWidget(tabs_, 1);
    layout->addWidget(buildSidePanels());
    connect(descriptionV, &QPushButton::clicked, this, [this] {
        descript_->show();
        keepOnScreen();
    });
    connect(hints, &QPushButton::clicked, this, [this] {
        typicalValues_->show();
        keepOnScreen();
    });
    // The panel takes the place of the button that opens it, and its Cancel puts the button back,
    // so the two don't show together.
    connect(administer, &QPushButton::clicked, this, [this, administer] {
        administer->hide();
        adminPanel_->show();
        keepOnScreen();
    });
    connect(adminCancel_, &QPushButton::clicked, this, [this, administer] {
        adminPanel_->hide();
        administer->show();
    });

    auto* buttons = new QHBoxLayout;
    PrinHole_ = Named(new QPushButton(this), QStringLiteral("PrinHole"), TextPrintInput);
    UMPrint_ = Named(new QPushButton(this), QStringLiteral("UMPrint"), TextPrintSummary);
    // The sheet gets the working copy, with the changes already taken over by a panel's OK, even
    // before the window's own OK has stored them in the caller's record.
    connect(PrinHole_, &QPushButton::clicked, this, [this] {
        if (print_.input)
            print_.input(*copy_, summarize());
    });
    connect(UMPrint_, &QPushButton::clicked, this, [this] {
        if (print_.summary)
            print_.summary(summarize());
    });
    buttons->addWidget(PrinHole_);
    buttons->addWidget(UMPrint_);
    // No printer is set while the window is built, so this starts both buttons hidden until
    // setPrint brings one.
    showPrintButtons();
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok"), TextOk);
    auto* cancelButton = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancelButton->setProperty("CancelsInput", true);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

// Builds the tab of one kind, a list of groups above an entry panel, and keeps the controls under
// index k. The handlers capture k, so one set of methods serves all three kinds.
QWidget* UmItegated::buildGroupTab(int k)
{
    const char* p = Prefix[k];
    auto* page = Named(new QWidget, QStringLiteral("Tab_%1").arg(k));
    auto* layout = new QVBoxLayout(page);

    auto* head = new QHBoxLayout;
    head->addWidget(Named(new QLabel(page), name(p, "NrHeader"), GroupCountText[k]));
    count_[k] = Named(new QLabel(page), name(p, "Nr"));
    head->addWidget(count_[k]);
    head->addStretch();
    auto* help = Named(new QPushButton(QStringLiteral("?"), page), QStringLiteral("HelpG%1_0").arg(k + 1));
    help->setMaximumWidth(30);
    connect(help, &QPushButton::clicked, this, [this, k] { showHelp(k); });
    head->addWidget(help);
    layout->addLayout(head);

    // One row per group: name, value, length or area, the counts on the six surfaces.
    const bool hasSize = k != Point;
    // The point list has name, value and the counts in columns 2 to 7; the other two have a size
    // as well and the counts in 3 to 8. MarkRect and rebuildList work out the same column for
    // themselves and must follow a change here.
    const int surfaceColumn = hasSize ? 3 : 2;
    auto* list = Named(new QTableWidget(0, surfaceColumn + 6, page), name(p, "VName"));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(true);
    // The name takes the room left; the long headers of value and size are cut and told in full by
    // their tooltips.
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The mode for all columns is set first and the exceptions after it, otherwise they would be
    // overwritten. Value and size are Interactive because a column that sizes to its contents
    // would not keep the width the constructor gives it.
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    list->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setMinimumHeight(160);
    // A new table has no header items, and horizontalHeaderItem() would return null to translate()
    // and MarkRect.
    for (int c = 0; c < list->columnCount(); ++c)
        list->setHorizontalHeaderItem(c, new QTableWidgetItem);
    setColumnTag(list, 0, TextName);
    setColumnTag(list, 1, ListValueText[k]);
    if (hasSize) {
        setColumnTag(list, 2, k == Linear ? TextLengthHeader : TextAreaHeader);
        list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    }
    for (int s = 0; s < 6; ++s)
        setColumnTag(list, surfaceColumn + s, SurfaceHeaderText[s]);
    list_[k] = list;
    connect(list, &QTableWidget::itemSelectionChanged, this, [this, k] { selectionChanged(k); });
    // The first press of a double click has already selected the row, so current_ names the
    // clicked group when edit() reads it.
    connect(list, &QTableWidget::cellDoubleClicked, this, [this, k] { edit(k); });
    // The counts on the six surfaces stand under one header.
    layout->addLayout(headerOver(list, surfaceColumn, surfaceColumn + 5,
                                 Named(new QLabel(page), name(p, "FasadspecHeader"), TextCountPerFacade)));
    layout->addWidget(list, 1);

    auto* buttons = new QHBoxLayout;
    auto* addButton = Named(new QPushButton(page), name(p, "NrAdd"), TextAdd);
    editButton_[k] = Named(new QPushButton(page), name(p, "NrEdit"), TextEdit);
    deleteButton_[k] = Named(new QPushButton(page), name(p, "NrDelete"), TextDelete);
    connect(addButton, &QPushButton::clicked, this, [this, k] { add(k); });
    connect(editButton_[k], &QPushButton::clicked, this, [this, k] { edit(k); });
    connect(deleteButton_[k], &QPushButton::clicked, this, [this, k] { remove(k); });
    buttons->addWidget(addButton);
    buttons->addWidget(editButton_[k]);
    buttons->addWidget(deleteButton_[k]);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The entry panel of one group.
    auto* panel = Named(new QGroupBox(page), QString::fromLatin1(PanelName[k]));
    panel_[k] = panel;
    // Holds the number boxes of this panel with their limits, so that panelOk can check them all
    // in one call. The name box is not among them: any text passes, an empty one too.
    panelFields_[k] = std::make_unique<NumberFields>(prompt_, texts_, panel);
    auto* grid = new QGridLayout(panel);
    // A row: label <base>L<suffix>_k, the box, unit label <base>A<suffix>_k.
    auto row = [&](int r, const QString& base, int text, QLineEdit* box, const QString& unit, int unitText = 0,
                   const QString& suffix = {}) {
        grid->addWidget(Named(new QLabel(panel), QStringLiteral("%1L%2_%3").arg(base, suffix).arg(k), text), r, 0);
        grid->addWidget(box, r, 1);
        auto* u = Named(new QLabel(unit, panel), QStringLiteral("%1A%2_%3").arg(base, suffix).arg(k), unitText);
        // A unit symbol is the same in every language.
        u->setProperty("DataText", unitText == 0);
        grid->addWidget(u, r, 2);
    };
    // Box names end in the kind and carry the surface before it: MM_FasadeT3_1 is surface 3 of the
    // linear panel, and its label is MM_FasadeL3_1.
    name_[k] = Named(new QLineEdit(panel), QStringLiteral("MM_NameT_%1").arg(k));
    row(0, QStringLiteral("MM_Name"), TextName, name_[k], QString());
    value_[k] = Named(new QLineEdit(panel), QStringLiteral("MM_UvalT_%1").arg(k));
    row(1, QStringLiteral("MM_Uval"), PanelValueText[k], value_[k], QString::fromUtf8(ValueUnit[k]));
    panelFields_[k]->addHeld(value_[k], PanelValueText[k], -ValueLimit, ValueLimit);
    // Next free grid row. The point panel puts its counts into rows 2 to 7 and the buttons into
    // row 8; with a size in row 2 the counts take 3 to 8 and the buttons 9.
    int r = 2;
    // The point panel makes no size box, which is why fillPanel tests size_[k] before writing and
    // panelOk reads a size only for the other two kinds.
    if (hasSize) {
        const QString base = k == Linear ? QStringLiteral("MM_Length") : QStringLiteral("MM_Area");
        const int text = k == Linear ? TextLength : TextAreaPerBridge;
        size_[k] = Named(new QLineEdit(panel), QStringLiteral("%1T_%2").arg(base).arg(k));
        row(r++, base, text, size_[k], k == Linear ? QStringLiteral("[m]") : QStringLiteral("[m²]"));
        panelFields_[k]->addHeld(size_[k], text, 0, SizeLimit);
    }
    for (int s = 0; s < 6; ++s) {
        surface_[k][s] = Named(new QLineEdit(panel), QStringLiteral("MM_FasadeT%1_%2").arg(s).arg(k));
        row(r++, QStringLiteral("MM_Fasade"), SurfaceText[k][s], surface_[k][s], QString(), CountUnitText[k],
            QString::number(s));
        panelFields_[k]->addHeld(surface_[k][s], SurfaceText[k][s], 0, CountLimit);
    }
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    auto* panelOkButton = Named(new QPushButton(panel), QStringLiteral("PointOK_%1").arg(k), TextOk);
    auto* panelCancel = Named(new QPushButton(panel), QStringLiteral("PointCancel_%1").arg(k), TextCancel);
    panelCancel->setProperty("CancelsInput", true);
    connect(panelOkButton, &QPushButton::clicked, this, [this, k] { panelOk(k); });
    // Cancel needs nothing undone: the copy is not written before the panel's OK.
    connect(panelCancel, &QPushButton::clicked, this, [this] { hidePanels(); });
    panelButtons->addWidget(panelOkButton);
    panelButtons->addWidget(panelCancel);
    grid->addLayout(panelButtons, r, 0, 1, 3);
    panel->hide();
    layout->addWidget(panel);
    return page;
}

QWidget* UmItegated::buildSummaryTab()
{
    auto* page = Named(new QWidget, QStringLiteral("Tab_3"));
    auto* outer = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addStretch();
    auto* help = Named(new QPushButton(QStringLiteral("?"), page), QStringLiteral("HelpG4_0"));
    help->setMaximumWidth(30);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(3); });
    head->addWidget(help);
    outer->addLayout(head);
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 1);
    BuildEnvelopeSummaryTable(*page, *grid, summary_);
    // Row 0 holds the headings and the summary rows follow, so this is the first empty row; it
    // takes the spare height and keeps the table together at the top.
    grid->setRowStretch(envelope::SummaryRowCount + 1, 1);
    return page;
}

// Makes the three boxes under the tabs, the definition, the typical values and the help, all
// hidden at first. Each has a button that hides only its own box, so several can be open together.
QWidget* UmItegated::buildSidePanels()
{
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);

    descript_ = Named(new QGroupBox(holder), QStringLiteral("Descript"), TextDescription);
    auto* d = new QVBoxLayout(descript_);
    auto* text = Named(new QLabel(descript_), QStringLiteral("Descriptp"), TextUmDefinition);
    text->setTextFormat(Qt::RichText);
    // The definition stands as a picture of a formula, the same drawing in every language's words.
    text->setProperty("DataText", true);
    text->setWordWrap(true);
    d->addWidget(text);
    auto* close = Named(new QPushButton(descript_), QStringLiteral("DescriptCancel"), TextCancel);
    connect(close, &QPushButton::clicked, descript_, &QWidget::hide);
    d->addWidget(close, 0, Qt::AlignRight);
    descript_->hide();
    layout->addWidget(descript_);

    typicalValues_ = Named(new QGroupBox(holder), QStringLiteral("TypicalValues"), TextTypicalValues);
    auto* t = new QVBoxLayout(typicalValues_);
    auto* table = Named(new QTableWidget(9, 7, typicalValues_), QStringLiteral("Image1"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int c = 0; c < 7; ++c) {
        table->setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnTag(table, c, TextTypicalHeader + c);
    }
    for (int r = 0; r < 9; ++r) {
        // Every row needs an item in columns 0 and 6, because translate() writes into them without
        // testing for null. A level without a figure gets no item at all.
        table->setItem(r, 0, new QTableWidgetItem(texts_.Strings(TextTypicalRows + r)));
        for (int l = 0; l < 5; ++l)
            if (Typical[r].level[l] >= 0)
                table->setItem(r, l + 1, new QTableWidgetItem(QLocale().toString(Typical[r].level[l])));
        table->setItem(r, 6, new QTableWidgetItem(texts_.Strings(Typical[r].unit)));
    }
    // The rows get their final height before rowHeight(0) is read for the minimum height below,
    // which makes room for the header and nine rows of that height.
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 9 * table->rowHeight(0) + 4);
    // The five levels stand under one common header, above their own.
    t->addLayout(headerOver(
        table, 1, 5, Named(new QLabel(typicalValues_), QStringLiteral("TypicalPerformance"), TextPerformance)));
    // The button that hides the table stands beside it, at its foot: under it, it would make the window
    // with the table open taller than a screen of 768 pixels.
    auto* beside = new QHBoxLayout;
    beside->addWidget(table, 1);
    auto* hide = Named(new QPushButton(typicalValues_), QStringLiteral("Command1"), TextCancel);
    connect(hide, &QPushButton::clicked, typicalValues_, &QWidget::hide);
    beside->addWidget(hide, 0, Qt::AlignBottom);
    t->addLayout(beside);
    typicalValues_->hide();
    layout->addWidget(typicalValues_);

    helpruta_ = Named(new QGroupBox(holder), QStringLiteral("Helpruta"));
    auto* h = new QVBoxLayout(helpruta_);
    helprutaText_ = Named(new QLabel(helpruta_), QStringLiteral("HelprutaText"));
    helprutaText_->setWordWrap(true);
    // The text follows the button pressed, so the translation of the window leaves it alone.
    helprutaText_->setProperty("DataText", true);
    h->addWidget(helprutaText_);
    auto* back = Named(new QPushButton(helpruta_), QStringLiteral("HelprutaCancel"), TextReturn);
    connect(back, &QPushButton::clicked, helpruta_, &QWidget::hide);
    h->addWidget(back, 0, Qt::AlignRight);
    helpruta_->hide();
    layout->addWidget(helpruta_);

    return holder;
}

// Returns the hidden panel and leaves its Cancel in adminCancel_, because closing it must also
// bring back the button that only build() knows.
QWidget* UmItegated::buildAdminPanel()
{
    // The administrator's panel offers the thermal-bridge data for export and import; neither is
    // there yet, so each only says so and no file is touched.
    adminPanel_ = Named(new QGroupBox(this), QStringLiteral("Adminstratorpanel"));
    static_cast<QGroupBox*>(adminPanel_)->setFlat(true);
    auto* a = new QHBoxLayout(adminPanel_);
    a->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        const int text = i == 0 ? TextExport : TextImport;
        auto* entry = Named(new QPushButton(adminPanel_), QStringLiteral("Export_%1").arg(i),
                            i == 0 ? TextExportEntry : TextImportEntry);
        entry->setFlat(true);
        // The text number is captured, not the text, so the message comes in the language in use
        // at the click.
        connect(entry, &QPushButton::clicked, this, [this, text] { prompt_.inform(texts_.Strings(text)); });
        a->addWidget(entry);
    }
    adminCancel_ = Named(new QPushButton(adminPanel_), QStringLiteral("CancelPryrt"), TextCancel);
    a->addWidget(adminCancel_);
    adminPanel_->hide();
    return adminPanel_;
}

// A window that grew (the tabs shown again, an entry panel opened) keeps its whole frame on the screen.
void UmItegated::keepOnScreen()
{
    // After something was shown or hidden the layout still holds its old size hint until it is
    // activated; without this the window would be fitted to its former contents.
    if (layout())
        layout()->activate();
    // Only grows: a side already larger than needed, perhaps drawn so by the user, keeps its size.
    const QSize want = sizeHint().expandedTo(minimumSizeHint());
    if (width() < want.width() || height() < want.height())
        resize(size().expandedTo(want));
    // Before the window is shown its frame has no settled place, so only the size is taken care
    // of.
    if (!isVisible())
        return;
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    // right() is the last pixel inside the area, hence the + 1. On a screen from 0 to 1919 a frame
    // 800 wide at 1300 moves to 1920 - 800 = 1120. A frame 2000 wide would come to -80, and the
    // outer max brings it back to 0, so the left edge wins when both don't fit; the same holds for
    // the top.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        move(pos() + QPoint(x - frame.x(), y - frame.y()));
}

// Takes 0 to 2 for the three kinds and 3 for the summary. The text is set before the box is shown
// and the window fitted, as its length decides how much room is needed.
void UmItegated::showHelp(int tab)
{
    helprutaText_->setText(texts_.Strings(TextHelpFirst + tab));
    helpruta_->show();
    keepOnScreen();
}

// Opens the window for one caller and returns at once; the outcome comes later through ok() or
// reject(). Only the addresses of callerRecord, model and edit are kept, so these objects must
// stay alive as long as the window is in use. It may be called again on the same window, so
// whatever an earlier session left is reset here.
void UmItegated::setSupervice(const QString& callerName, envelope::UmClass& callerRecord,
                              const envelope::BuildingValues& model, const envelope::BuildingEditValues& edit)
{
    caller_ = callerName;
    callerRecord_ = &callerRecord;
    model_ = &model;
    edit_ = &edit;
    // A new record rather than the old one filled again, so nothing of an earlier session remains
    // in it.
    copy_ = std::make_unique<envelope::UmClass>(&texts_);
    copy_->CopyOf(callerRecord);

    translate();
    hidePanels();
    descript_->hide();
    typicalValues_->hide();
    adminPanel_->hide();
    if (auto* administer = findChild<QPushButton*>(QStringLiteral("Administera")))
        administer->show();
    current_ = {};
    newData_ = {};
    // The surfaces that the calling window is about.
    marks_ = {};
    // The roof is surface 0, the four walls 1 to 4 and the ground slab 5. A caller with another
    // name gets no surface marked.
    if (callerName == QLatin1String("Kon_roof"))
        marks_[0] = 1;
    else if (callerName == QLatin1String("Kon_wall"))
        marks_[1] = marks_[2] = marks_[3] = marks_[4] = 1;
    else if (callerName == QLatin1String("Kon_base"))
        marks_[5] = 1;
    MarkRect();
    for (int k = 0; k < 3; ++k) {
        // A fresh opening: nothing chosen yet, so nothing to edit or delete.
        editButton_[k]->hide();
        deleteButton_[k]->hide();
        // Must come before the choice of a row, as it clears the selection and current_. selectRow
        // then runs selectionChanged, which sets current_ and shows the buttons again. With 5
        // groups row 4 is chosen, with 30 groups row 16; an empty list keeps its buttons hidden.
        rebuildList(k);
        // The last group is chosen, but never one below the first page of rows.
        if (const int n = groupCount(k); n > 0)
            list_[k]->selectRow(std::min(n, RowsPerPage) - 1);
    }
    {
        // The signal is held back so that existLayout runs once, by the call below, whether or not
        // the check mark changes.
        const QSignalBlocker block(exist_);
        exist_->setChecked(copy_->Exist == 1);
    }
    existLayout();
    {
        // Held back as well: the change of tab would run ShowSummary, which can put up a message
        // before the window itself is visible. The print buttons are therefore brought up to date
        // by hand, and the summary follows last, after show().
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(3);
    }
    showPrintButtons();
    show();
    raise();
    ShowSummary();
}

// Read from the working copy each time, so it doesn't count a group that add() has begun. Valid
// group numbers run from 1 to this count.
int UmItegated::groupCount(int k) const
{
    return k == Point ? copy_->Point_Bridge_Nr() : k == Linear ? copy_->Length_Bridge_Nr() : copy_->Area_Bridge_Nr();
}

void UmItegated::existLayout()
{
    // Thermal bridges included elsewhere: only the check box and the buttons.
    tabs_->setVisible(!exist_->isChecked());
    // adjustSize() lets the window shrink when the tabs go, which keepOnScreen doesn't do. It also
    // stops at two thirds of the screen, and keepOnScreen then adds what is still lacking when the
    // tabs come back.
    adjustSize();
    keepOnScreen();
}

// Sets the marked surfaces bold in the list headings and the panel boxes of all three kinds. The
// others are set back to normal in the same pass, so the marks of an earlier caller disappear.
void UmItegated::MarkRect()
{
    for (int k = 0; k < 3; ++k) {
        const int surfaceColumn = k == Point ? 2 : 3;
        for (int s = 0; s < 6; ++s) {
            if (QTableWidgetItem* h = list_[k]->horizontalHeaderItem(surfaceColumn + s)) {
                QFont f = h->font();
                f.setBold(marks_[s] != 0);
                h->setFont(f);
            }
            QFont f = surface_[k][s]->font();
            f.setBold(marks_[s] != 0);
            surface_[k][s]->setFont(f);
            surface_[k][s]->setProperty("Marked", marks_[s] != 0);
        }
    }
}

void UmItegated::rebuildList(int k)
{
    envelope::UmClass& u = *copy_;
    const int n = groupCount(k);
    count_[k]->setText(QString::number(n));
    QTableWidget* list = list_[k];
    // Emptying the table changes its selection, and selectionChanged would run on a half-filled
    // list. With the signals blocked, the end of this method has to reset the buttons and current_
    // itself.
    const QSignalBlocker block(list);
    list->clearContents();
    list->setRowCount(n);
    const int surfaceColumn = k == Point ? 2 : 3;
    for (int r = 1; r <= n; ++r) {
        const int row = r - 1;
        QString groupName;
        // The point groups have no size; it stays 0 and is not shown for them.
        float value = 0, size = 0;
        std::int16_t meas = 0;
        if (k == Point) {
            groupName = u.Point_Bridge_Name(r), value = u.Point_Bridge_Uvalue(r), meas = u.Point_Bridge_Meas(r);
        } else if (k == Linear) {
            groupName = u.Length_Bridge_Name(r), value = u.Length_Bridge_Uvalue(r), size = u.Length_Bridge_Length(r);
            meas = u.Length_Bridge_Meas(r);
        } else {
            groupName = u.Area_Bridge_Name(r), value = u.Area_Bridge_Uvalue(r), size = u.Area_Bridge_Area(r);
            meas = u.Area_Bridge_Meas(r);
        }
        list->setItem(row, 0, new QTableWidgetItem(groupName));
        list->setItem(row, 1, new QTableWidgetItem(NumberFieldText(value)));
        if (k != Point)
            list->setItem(row, 2, new QTableWidgetItem(NumberFieldText(size)));
        for (int s = 0; s < 6; ++s) {
            const float c = k == Point ? u.Point_Bridge_NumberPerDirection(s, r)
                            : k == Linear ? u.Length_Bridge_NumberPerDirection(s, r)
                                          : u.Area_Bridge_NumberPerDirection(s, r);
            // A surface without this bridge shows a blank instead of a zero, so the surfaces in
            // use stand out.
            QString cell = QStringLiteral(" ");
            if (c > 0) {
                cell = NumberFieldText(c);
                // A count per m² of net area shows the count it gives on the surface; the point list
                // shows the entered count only.
                if (meas == 1 && k != Point && model_ && edit_) {
                    const envelope::UmSources src{*model_, *edit_, prompt_};
                    const float effective = k == Linear ? u.Length_Bridge_NumberPerDirectionC(s, r, src)
                                                        : u.Area_Bridge_NumberPerDirectionC(s, r, src);
                    // The count is rounded to a whole number for display only: an entered 0.5 that
                    // gives 29.6 on the surface ends in (30), while the record keeps what was
                    // entered.
                    cell += QStringLiteral("(%1)").arg(qRound64(double(effective)));
                }
            }
            list->setItem(row, surfaceColumn + s, new QTableWidgetItem(cell));
        }
    }
    list->clearSelection();
    // The point list leaves its Edit and Delete as they are; without a choice they only ask for one.
    if (k != Point) {
        editButton_[k]->hide();
        deleteButton_[k]->hide();
    }
    // Without a chosen row there is no chosen group; a number left from before could now name a
    // different group or none.
    current_[k] = 0;
    MarkRect();
}

// Keeps current_ and the two buttons in step with the list. At most one row can be selected, so
// the first is the only one: row 2 gives group 3, no row gives 0.
void UmItegated::selectionChanged(int k)
{
    const auto rows = list_[k]->selectionModel()->selectedRows();
    const bool any = !rows.isEmpty();
    editButton_[k]->setVisible(any);
    deleteButton_[k]->setVisible(any);
    current_[k] = any ? rows.first().row() + 1 : 0;
}

void UmItegated::fillPanel(int k, int nr)
{
    envelope::UmClass& u = *copy_;
    QString groupName;
    float value = 0, size = 0;
    float counts[6] = {};
    // Both conditions are needed: the flag tells that an addition is going on, the number that
    // this group has no entry to read. The new group starts with value 1, size 1 and all counts 0,
    // and its name ends in its number.
    if (newData_[k] && nr > groupCount(k)) {
        // A group that Add has begun: it is not in the copy before the panel's OK.
        groupName = texts_.Strings(NewNameText[k]) + QString::number(nr);
        value = 1, size = 1;
    } else if (k == Point) {
        groupName = u.Point_Bridge_Name(nr), value = u.Point_Bridge_Uvalue(nr);
        for (int s = 0; s < 6; ++s)
            counts[s] = u.Point_Bridge_NumberPerDirection(s, nr);
    } else if (k == Linear) {
        groupName = u.Length_Bridge_Name(nr), value = u.Length_Bridge_Uvalue(nr), size = u.Length_Bridge_Length(nr);
        for (int s = 0; s < 6; ++s)
            counts[s] = u.Length_Bridge_NumberPerDirection(s, nr);
    } else {
        groupName = u.Area_Bridge_Name(nr), value = u.Area_Bridge_Uvalue(nr), size = u.Area_Bridge_Area(nr);
        for (int s = 0; s < 6; ++s)
            counts[s] = u.Area_Bridge_NumberPerDirection(s, nr);
    }
    name_[k]->setText(groupName);
    value_[k]->setText(NumberFieldText(value));
    if (size_[k])
        size_[k]->setText(NumberFieldText(size));
    for (int s = 0; s < 6; ++s)
        surface_[k][s]->setText(NumberFieldText(counts[s]));
    panel_[k]->setTitle(QStringLiteral("%1 %2").arg(texts_.Strings(TabText[k])).arg(nr));
}

// Begins a group one past the last: with three groups in the copy it is number 4. The flag and the
// number must be set before fillPanel, which goes by them to offer starting values instead of
// reading a group.
void UmItegated::add(int k)
{
    newData_[k] = true;
    current_[k] = groupCount(k) + 1;
    tabs_->setCurrentIndex(k);
    panel_[k]->show();
    fillPanel(k, current_[k]);
    keepOnScreen();
    name_[k]->setFocus();
}

void UmItegated::edit(int k)
{
    // Nothing chosen is 0, and add() leaves a number above the count when its panel is cancelled.
    // Neither has data in the copy, so both end in the request to choose a group.
    if (current_[k] < 1 || current_[k] > groupCount(k)) {
        prompt_.inform(texts_.Strings(TextChooseToEdit));
        return;
    }
    newData_[k] = false;
    tabs_->setCurrentIndex(k);
    panel_[k]->show();
    fillPanel(k, current_[k]);
    keepOnScreen();
}

// Deletes the chosen group from the working copy after a question; the caller's record still has
// it until the window's OK.
void UmItegated::remove(int k)
{
    const int nr = current_[k];
    if (nr < 1) {
        prompt_.inform(texts_.Strings(TextChooseToDelete));
        rebuildList(k);
        return;
    }
    // item() returns null for a row the list doesn't have; the question then goes without a name.
    const QString groupName = list_[k]->item(nr - 1, 0) ? list_[k]->item(nr - 1, 0)->text() : QString();
    // The question's parts follow one another directly.
    const QString question = ComposeLanguageText(
        texts_, {double(TextDeleteQuestion), QString::number(nr), double(TextInputAs), groupName});
    // Only a clear Yes goes on; any other answer leaves the copy, the list and an open panel as
    // they were.
    if (prompt_.message(question, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // An open panel might show the very group that is about to go.
    hidePanels();
    std::int16_t done = 0;
    if (k == Point)
        done = copy_->Point_Bridge_Delete(nr);
    else if (k == Linear)
        done = copy_->Length_Bridge_Delete(nr);
    else
        done = copy_->yk_Delete(nr);
    // The record answers 0 when it has not deleted the group. The list is rebuilt in either case
    // and has no choice afterwards.
    if (done == 0)
        prompt_.inform(texts_.Strings(TextCannotDelete));
    rebuildList(k);
}

// Stores the panel's entries in the working copy as group current_, for a changed group as well as
// a new one, and then builds the list again from the copy.
void UmItegated::panelOk(int k)
{
    // Every number of the panel must be good before anything is stored.
    if (!panelFields_[k]->checkAll())
        return;
    // value() is dereferenced without a test, so this may only be used after checkAll() has
    // passed.
    auto read = [this, k](QLineEdit* box) { return static_cast<float>(*panelFields_[k]->value(box)); };
    const int nr = current_[k];
    if (nr < 1)
        return;
    envelope::UmClass& u = *copy_;
    // A new group first raises the count in the record, from 3 to 4 for a fourth group, and only
    // then do the setters below write to that number. An existing group skips this, since the
    // count would otherwise be set to its own number.
    if (newData_[k]) {
        if (k == Point)
            u.setPoint_Bridge_Nr(static_cast<std::int16_t>(nr));
        else if (k == Linear)
            u.Length_Bridge_Check(static_cast<std::int16_t>(nr));
        else
            u.setArea_Bridge_Nr(static_cast<std::int16_t>(nr));
    }
    const QString groupName = name_[k]->text();
    if (k == Point) {
        u.setPoint_Bridge_Name(nr, groupName);
        u.setPoint_Bridge_Uvalue(nr, read(value_[k]));
        for (int s = 0; s < 6; ++s)
            u.setPoint_Bridge_NumberPerDirection(s, nr, read(surface_[k][s]));
    } else if (k == Linear) {
        u.setLength_Bridge_Name(nr, groupName);
        u.setLength_Bridge_Uvalue(nr, read(value_[k]));
        u.setLength_Bridge_Length(nr, read(size_[k]));
        for (int s = 0; s < 6; ++s)
            u.setLength_Bridge_NumberPerDirection(s, nr, read(surface_[k][s]));
    } else {
        u.setArea_Bridge_Name(nr, groupName);
        u.setArea_Bridge_Uvalue(nr, read(value_[k]));
        u.setArea_Bridge_Area(nr, read(size_[k]));
        for (int s = 0; s < 6; ++s)
            u.setArea_Bridge_NumberPerDirection(s, nr, read(surface_[k][s]));
    }
    // The group is now in the copy and from here on is read from there like any other.
    newData_[k] = false;
    // The rebuilt list has no row chosen until the user chooses one.
    rebuildList(k);
    panel_[k]->hide();
}

// Closes the entry panels and forgets an addition in progress. Entries not confirmed with the
// panel's own OK are dropped with it, as the panel is the only place that holds them.
void UmItegated::hidePanels()
{
    for (int k = 0; k < 3; ++k) {
        panel_[k]->hide();
        newData_[k] = false;
    }
}

// Either printer may be empty, in which case its button stays hidden. The call works at any time
// after construction, before or during a session.
void UmItegated::setPrint(UmItegatedPrint print)
{
    print_ = std::move(print);
    showPrintButtons();
}

void UmItegated::showPrintButtons()
{
    PrinHole_->setVisible(bool(print_.input));
    // The summary sheet is offered while the summary is shown.
    UMPrint_->setVisible(bool(print_.summary) && tabs_ && tabs_->currentIndex() == 3);
}

// Worked out anew at each call from the copy and the caller's surfaces, so it follows every change
// at once. Before the first setSupervice there are no surfaces to read and the result is empty.
envelope::EnvelopeSummary UmItegated::summarize()
{
    if (!edit_ || !model_)
        return {};
    return envelope::SummarizeWithBridges(*copy_, *model_, *edit_, prompt_);
}

void UmItegated::ShowSummary()
{
    if (!edit_ || !model_)
        return;
    const envelope::EnvelopeSummary s = summarize();
    ShowEnvelopeSummaryCells(summary_, s);
    // Comes after the cells are filled, so the figures can be seen behind the message. As each
    // change of tab runs this method, the message returns until the parts fit the surface again.
    if (s.netAreaNegative)
        prompt_.inform(texts_.Strings(TextPartsTooLarge), Icon::Exclamation);
}

// Ends the session by writing the copy back. An entry panel still open is not read: only what its
// own OK has stored counts.
void UmItegated::ok()
{
    // With no session running there is no record to store into, so OK then acts like Cancel.
    if (!callerRecord_) {
        reject();
        return;
    }
    // The check box is not followed while the window is open, so its state goes into the copy
    // here, before CheckData and the copying back. Set later, it would not reach the caller.
    copy_->Exist = exist_->isChecked() ? 1 : 0;
    // No groups at all: the envelope counts as having its thermal bridges in its U-values.
    copy_->CheckData();
    // The record must be complete before accept(), whose accepted signal lets the listener in
    // ThermalBridgeWindows report the change. The pointer is dropped first, so a second OK can't
    // write to the record again without a new setSupervice.
    callerRecord_->CopyOf(*copy_);
    callerRecord_ = nullptr;
    hidePanels();
    accept();
}

// Escape and the window's close button come here too, not only Cancel. The caller's record has not
// been touched during the session, so letting go of it is enough to keep it as it was.
void UmItegated::reject()
{
    callerRecord_ = nullptr;
    hidePanels();
    QDialog::reject();
}

}  // namespace kr7
