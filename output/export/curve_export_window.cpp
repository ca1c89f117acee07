/*
 * Lets the user pick quantities, parts of the day, week periods and blocks, and turns them into a
 * clipboard text, a text file, a workbook or a preview. The widgets are made once by build();
 * Form_Load() then refills them at each opening from the current run and the remembered choices.
 * UpdateExportButtons() enables the buttons that the present choices allow. An export or preview
 * reads the sources again, gathers the widgets into a CurveChoice and leaves the table building to
 * CurveExport. EndingExport() stores the choices after a completed export, so cancelling does not
 * change the remembered columns.
 */
#include "output/export/curve_export_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"
#include "output/office/workbook.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers of the program's texts, looked up through T() or given to the widgets. The month names
// take twelve consecutive numbers from FkFirstMonthText on, which Form_Load() relies on.
constexpr int FkCaptionText = 991, FkPeriodFrameText = 4516, FkWholeDayText = 4517, FkDayText = 1022, FkNightText = 1023,
              FkDayAndNightText = 4518, FkReferenceText = 763, FkBlocksText = 4519, FkYearText = 6625, FkDaysText = 4520,
              FkNotAvailableText = 4521, FkPreShowText = 4522, FkSetAllText = 4523, FkClearAllText = 4524, FkEnergyText = 4525,
              FkSeparatorFrameText = 992, FkTabText = 994, FkBlankText = 993, FkClipboardText = 995, FkFileText = 827,
              FkExcelText = 4546, FkCancelText = 1002, FkReferenceClassText = 1003, FkReferenceTempText = 1004,
              FkMeanText = 68, FkBothText = 4526, FkWeekdayText = 4527, FkHolidayText = 4528, FkNoSplitText = 4529,
              FkFileFilterText = 829, FkFileTitleText = 831, FkNotWrittenText = 4547, FkFirstMonthText = 3821, FkNoOutputText = 4533, FkNoOutputTitleText = 4534;
// Indexed by column 0..7. The numbers run downwards and then jump, so they cannot be computed from
// the column.
constexpr std::array<int, 8> FkColumnFrameTexts{1001, 1000, 999, 998, 997, 996, 4544, 4545};

}  // namespace

// Qt::Window makes this a window of its own even though it has a parent. The widgets have to exist
// before the language texts are set on them.
ExportFK12::ExportFK12(CurveExportContext& context, QWidget* parent) : QWidget(parent, Qt::Window), c_(context)
{
    setObjectName(QStringLiteral("ExportFK12"));
    setProperty("Tag", FkCaptionText);
    // The rest of the program waits while the curves are chosen and written.
    setWindowModality(Qt::ApplicationModal);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

QString ExportFK12::T(int n) const
{
    return c_.texts.Strings(n);
}

// Creates the widgets and connections; the lists and the ticks come later from Form_Load().
// UpdateExportButtons() goes through the complete column, period, block and button arrays, so
// nothing here may change a connected box before all of these arrays are filled.
void ExportFK12::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* left = new QVBoxLayout;
    top->addLayout(left);
    auto* periodFrame = Named(new QGroupBox(this), QStringLiteral("Frame2"), FkPeriodFrameText);
    auto* periodLayout = new QHBoxLayout(periodFrame);
    const std::array<int, 4> periodTexts{FkWholeDayText, FkDayText, FkNightText, FkDayAndNightText};
    // Box i stands for entry i of CurveChoice::periods, so the order of periodTexts must follow
    // that array.
    for (int i = 0; i < 4; ++i) {
        periods_[std::size_t(i)] = Named(new QCheckBox(periodFrame), QStringLiteral("DagPeriodVal_%1").arg(i),
                                         periodTexts[std::size_t(i)]);
        periodLayout->addWidget(periods_[std::size_t(i)]);
        connect(periods_[std::size_t(i)], &QCheckBox::toggled, this, &ExportFK12::UpdateExportButtons);
    }
    left->addWidget(periodFrame);

    auto* refFrame = Named(new QGroupBox(this), QStringLiteral("refframe"), FkReferenceText);
    auto* refLayout = new QHBoxLayout(refFrame);
    reference_ = Named(new QComboBox(refFrame), QStringLiteral("Kolumnval0"));
    referenceWeek_ = Named(new QComboBox(refFrame), QStringLiteral("WeekPeriod0"));
    refLayout->addWidget(reference_, 1);
    refLayout->addWidget(referenceWeek_, 1);
    left->addWidget(refFrame);

    auto* columnsGrid = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        auto* frame = Named(new QGroupBox(this), QStringLiteral("KolFrame_%1").arg(i), FkColumnFrameTexts[std::size_t(i)]);
        auto* layout = new QHBoxLayout(frame);
        columns_[std::size_t(i)] = Named(new QComboBox(frame), QStringLiteral("Kolumnval_%1").arg(i));
        columns_[std::size_t(i)]->setProperty("DataText", true);  // the production units' names are the user's
        columns_[std::size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        columns_[std::size_t(i)]->setMinimumContentsLength(22);
        weeks_[std::size_t(i)] = Named(new QComboBox(frame), QStringLiteral("WeekPeriod_%1").arg(i));
        layout->addWidget(columns_[std::size_t(i)], 2);
        layout->addWidget(weeks_[std::size_t(i)], 1);
        // Two frames to a row: column 5 lands in row 2, on the right.
        columnsGrid->addWidget(frame, i / 2, i % 2);
        connect(columns_[std::size_t(i)], &QComboBox::currentIndexChanged, this, &ExportFK12::UpdateExportButtons);
        connect(weeks_[std::size_t(i)], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            // Without the split the entry must stay -1. The single item of the disabled list has
            // index 0, which CurveWeekValue() would take as the week's mean. Entry 0 belongs to
            // the reference, hence i + 1.
            if (sources_.weekdayHolidaySplit)
                WeekPeriodChoice[std::size_t(i + 1)] = index;
        });
    }
    left->addLayout(columnsGrid);
    left->addStretch();

    auto* right = new QVBoxLayout;
    top->addLayout(right);
    auto* blockFrame = Named(new QGroupBox(this), QStringLiteral("Frame1"), FkBlocksText);
    auto* blockGrid = new QGridLayout(blockFrame);
    // The row number is the block box number used by CurveChoice and CurveExport: 0 the year, 1
    // the days, 2..13 January to December.
    for (int i = 0; i < 14; ++i) {
        blocks_[std::size_t(i)] = Named(new QCheckBox(blockFrame), QStringLiteral("Omfång_%1").arg(i));
        preShow_[std::size_t(i)] = Named(new QPushButton(blockFrame), QStringLiteral("PreShow_%1").arg(i), FkPreShowText);
        blockGrid->addWidget(blocks_[std::size_t(i)], i, 0);
        blockGrid->addWidget(preShow_[std::size_t(i)], i, 1);
        connect(blocks_[std::size_t(i)], &QCheckBox::toggled, this, &ExportFK12::UpdateExportButtons);
        connect(preShow_[std::size_t(i)], &QPushButton::clicked, this, [this, i] { PreShow_Click(i); });
    }
    setAll_ = Named(new QPushButton(blockFrame), QStringLiteral("SetAll"), FkSetAllText);
    connect(setAll_, &QPushButton::clicked, this, &ExportFK12::SetAll_Click);
    blockGrid->addWidget(setAll_, 14, 0, 1, 2);
    right->addWidget(blockFrame);
    energy_ = Named(new QCheckBox(this), QStringLiteral("Energi"), FkEnergyText);
    right->addWidget(energy_);

    auto* sepFrame = Named(new QGroupBox(this), QStringLiteral("Delare"), FkSeparatorFrameText);
    auto* sepLayout = new QGridLayout(sepFrame);
    // Captions of the radio buttons, not the separators written; those come from CurveSeparator()
    // by the same index. Options 0 and 1 get a translated caption instead, and option 8 is
    // explained by the input field beside it.
    static const std::array<const char*, 9> signs{"", "", ",", ";", ":", ".", "-", "/", ""};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QRadioButton(sepFrame);
        b->setObjectName(QStringLiteral("ValAvTEck_%1").arg(i));
        if (i == 0)
            b->setProperty("Tag", FkTabText);
        else if (i == 1)
            b->setProperty("Tag", FkBlankText);
        else
            b->setText(QString::fromLatin1(signs[std::size_t(i)]));
        separators_[std::size_t(i)] = b;
        // Five buttons to a row: option 8 lands in row 1, column 3, which leaves column 4 for the
        // field with the user's own sign.
        sepLayout->addWidget(b, i / 5, i % 5);
    }
    // Radio buttons with the same parent exclude each other, so checking this one releases the
    // others.
    separators_[0]->setChecked(true);
    ownSeparator_ = Named(new QLineEdit(sepFrame), QStringLiteral("ValAvTEckT"));
    ownSeparator_->setMaximumWidth(40);
    ownSeparator_->setProperty("DataText", true);
    sepLayout->addWidget(ownSeparator_, 1, 4);
    right->addWidget(sepFrame);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    const std::array<int, 3> exportTexts{FkClipboardText, FkFileText, FkExcelText};
    for (int i = 0; i < 3; ++i) {
        export_[std::size_t(i)] = Named(new QPushButton(this), QStringLiteral("Export_%1").arg(i), exportTexts[std::size_t(i)]);
        connect(export_[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Export_Click(i); });
        buttons->addWidget(export_[std::size_t(i)]);
    }
    buttons->addStretch();
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), FkCancelText);
    cancel->setProperty("CancelsInput", true);
    connect(cancel, &QPushButton::clicked, this, &ExportFK12::Cancel_Click);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

// Prepares the window for an opening. The sources are read first because the week lists, the days
// box and the quantity list depend on them. Signals of the connected boxes are blocked while they
// are refilled, and the single UpdateExportButtons() at the end brings the buttons up to date.
void ExportFK12::Form_Load()
{
    sources_ = c_.sources ? c_.sources() : CurveSources{};
    SelectedColumnCount = 0;
    // The item index is the week period handed to CurveWeekValue(), so the order of the items must
    // not change: index 2 takes the weekday value, 3 the holiday value.
    const QStringList weekItems{T(FkMeanText), T(FkBothText), T(FkWeekdayText), T(FkHolidayText)};
    auto fillWeek = [&](QComboBox* box, int& remembered, int& choiceEntry) {
        // Clearing and refilling would otherwise signal the indexes -1 and 0, and the connected
        // handler of a column's box would write them to WeekPeriodChoice.
        const QSignalBlocker block(box);
        box->clear();
        if (sources_.weekdayHolidaySplit) {
            box->addItems(weekItems);
            box->setEnabled(true);
            // The limited value goes back into the memory through the reference. In the branch
            // without a split the memory is left alone, so the earlier choice returns with the
            // next run that has one.
            remembered = std::clamp(remembered, 0, 3);
            choiceEntry = remembered;
            box->setCurrentIndex(remembered);
        } else {
            box->addItem(T(FkNoSplitText));
            box->setEnabled(false);
            choiceEntry = -1;
        }
    };
    fillWeek(referenceWeek_, memory_.referenceWeekPeriod, WeekPeriodChoice[0]);
    for (int i = 0; i < 8; ++i)
        fillWeek(weeks_[std::size_t(i)], memory_.weekPeriods[std::size_t(i)], WeekPeriodChoice[std::size_t(i + 1)]);

    SetFormLanguageTexts(*this, c_.texts);
    {
        const QSignalBlocker block(reference_);
        reference_->clear();
        reference_->addItems({T(FkReferenceClassText), T(FkReferenceTempText)});
        reference_->setCurrentIndex(0);
    }
    // Points at the owner's own array, so a change made here lasts beyond this window. It is null
    // when the context offers no block memory, and then all blocks start unticked.
    Array<std::int16_t, 1>* kept = c_.blockMemory ? &c_.blockMemory() : nullptr;
    for (int i = 0; i < 14; ++i) {
        QCheckBox* box = blocks_[std::size_t(i)];
        // Box 2 takes text 3821 and box 13 text 3821 + 13 - 2 = 3832. These captions also become
        // the block titles of the export.
        box->setText(i == 0 ? T(FkYearText) : i == 1 ? T(FkDaysText) : T(FkFirstMonthText + i - 2));
    }
    // The kept tick is cleared before the loop below reads it; otherwise the disabled days box
    // would appear ticked and count as a chosen block.
    if (!sources_.detailedTemperatures) {
        blocks_[1]->setText(T(FkNotAvailableText));
        if (kept && kept->contains(1) && (*kept)(1) == 1)
            (*kept)(1) = 0;
    }
    blocks_[1]->setEnabled(sources_.detailedTemperatures);
    for (int i = 0; i < 14; ++i) {
        const QSignalBlocker block(blocks_[std::size_t(i)]);
        blocks_[std::size_t(i)]->setChecked(kept && kept->contains(i) && (*kept)(i) == 1);
    }
    // The parts of the day start as "Dag och Natt" at every opening.
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(periods_[std::size_t(i)]);
        periods_[std::size_t(i)]->setChecked(i == 3);
    }
    energy_->setChecked(memory_.energy == 1);
    // The separator is no remembered choice: every opening starts with the tab and no sign of the user's.
    separators_[0]->setChecked(true);
    ownSeparator_->clear();

    const QStringList list = CurveQuantityList(c_.texts, sources_.unitNames, &firstHotWater_);
    for (int i = 0; i < 8; ++i) {
        QComboBox* box = columns_[std::size_t(i)];
        const QSignalBlocker block(box);
        box->clear();
        // The list index is the quantity number that CurveExport works with, 0 meaning none. Two
        // units give 21 + 2 × 6 + 5 = 38 entries, so a remembered 40 falls back to 0.
        box->addItems(list);
        // A remembered choice that the shorter list of another project lacks falls back to no quantity.
        const int kept = memory_.columns[std::size_t(i)];
        box->setCurrentIndex(kept >= 0 && kept < list.size() ? kept : 0);
    }
    reference_->setCurrentIndex(std::clamp(memory_.reference, 0, 1));
    // The caption is the state that SetAll_Click() reads. After each opening the first click
    // therefore ticks the months, even if some are ticked already.
    setAll_->setText(T(FkSetAllText));
    UpdateExportButtons();
}

// Counts the choices afresh from the widgets. A preview needs no more than one chosen column,
// since PreviewRows() is given its block and shows the day and night parts regardless of the
// ticks. An export also needs a period and a block.
void ExportFK12::UpdateExportButtons()
{
    SelectedColumnCount = 0;
    // Index 0 is the entry for no quantity and -1 an empty list; neither counts as a column.
    for (QComboBox* box : columns_)
        SelectedColumnCount += box->currentIndex() > 0 ? 1 : 0;
    int periods = 0;
    for (QCheckBox* b : periods_)
        periods += b->isChecked() ? 1 : 0;
    int blocks = 0;
    for (QCheckBox* b : blocks_)
        blocks += b->isChecked() ? 1 : 0;
    for (QPushButton* b : preShow_)
        b->setEnabled(SelectedColumnCount > 0);
    for (QPushButton* b : export_)
        b->setEnabled(periods > 0 && SelectedColumnCount > 0 && blocks > 0);
}

void ExportFK12::SetAll_Click()
{
    // The caption tells which way the click goes, so the two texts must differ in every language.
    const bool setting = setAll_->text() == T(FkSetAllText);
    setAll_->setText(T(setting ? FkClearAllText : FkSetAllText));
    // Starts at 2: the year and the days keep their ticks. Each box that changes signals
    // UpdateExportButtons() by itself.
    for (int i = 2; i < 14; ++i)
        blocks_[std::size_t(i)]->setChecked(setting);
}

CurveChoice ExportFK12::choice() const
{
    CurveChoice ch;
    for (int i = 0; i < 4; ++i)
        ch.periods[std::size_t(i)] = periods_[std::size_t(i)]->isChecked() ? 1 : 0;
    ch.reference = reference_->currentIndex();
    // An empty list has index -1, which is turned into 0, no quantity.
    for (int i = 0; i < 8; ++i)
        ch.columns[std::size_t(i)] = std::max(0, columns_[std::size_t(i)]->currentIndex());
    // Taken from the array that Form_Load() and the column handlers maintain, not from the boxes,
    // because a box without a split shows index 0 where -1 is meant.
    ch.weekPeriods = WeekPeriodChoice;
    ch.energy = energy_->isChecked();
    for (int i = 0; i < 14; ++i) {
        ch.blocks[std::size_t(i)] = blocks_[std::size_t(i)]->isChecked() ? 1 : 0;
        ch.captions[std::size_t(i)] = blocks_[std::size_t(i)]->text();
    }
    return ch;
}

// The button index is the option number of CurveSeparator(). The user's text matters for option 8
// alone, where "|x" gives "|".
QString ExportFK12::separator() const
{
    for (int i = 0; i < 9; ++i)
        if (separators_[std::size_t(i)]->isChecked())
            return CurveSeparator(i, ownSeparator_->text());
    return QStringLiteral("\t");
}

// Index 0 is the clipboard, 1 a text file, 2 a workbook. The text file's name is asked for before
// the tables are built, while a workbook is filled first and then handed to the save dialog. Each
// path that completes ends in EndingExport().
void ExportFK12::Export_Click(int index)
{
    sources_ = c_.sources ? c_.sources() : CurveSources{};
    const CurveChoice ch = choice();
    const QString sep = separator();
    // Every export empties the clipboard first: no curves of an earlier export stay there beside new ones.
    if (c_.setClipboard)
        c_.setClipboard(QString());
    QString path;
    if (index == 1) {
        FileChoice file;
        file.title = T(FkFileTitleText);
        file.folder = c_.dataFolder;
        file.fileName = QStringLiteral("*.txt");
        file.filter = T(FkFileFilterText);
        // A name typed without an extension gets ".txt", and so does one whose last dot ends no real
        // extension ("kurvor 2.1"); the dialog asked about replacing the name as typed only, so a text file
        // of the name with ".txt" that exists already is replaced only after a yes.
        const std::optional<QString> chosen =
            SaveFileOfChosenKind(c_.prompt, file, QStringLiteral("txt"), T(FileExistsQuestionText));
        if (!chosen)
            return;  // cancelled or not to be replaced: nothing written, the window stays
        // An empty name closes the window without EndingExport(), so these choices are not
        // remembered; a missing one, above, leaves the window open.
        if (chosen->isEmpty()) {
            close();
            return;
        }
        path = *chosen;
    }
    // CurveExport keeps references to both arguments, so sources_ and ch must outlive run and stay
    // unchanged while it works.
    CurveExport run(sources_, ch);
    const QList<CurveRow> rows = run.Rows([this](const QString& text) { c_.prompt.message(text, Buttons::Ok); });
    if (index == 0) {
        if (c_.setClipboard)
            c_.setClipboard(CurveText(rows, sep, QStringLiteral("\n")));
    } else if (index == 1) {
        QString error;
        // The file is replaced only once all of it is written.
        if (!WriteFileSafely(path, toAnsi(CurveText(rows, sep, QStringLiteral("\r\n"))), &error)) {
            c_.prompt.message(T(FkNotWrittenText) + QLatin1Char('\n') + path + QLatin1Char('\n') + error, Buttons::Ok,
                              Icon::Exclamation);
            // The window stays open with its choices, so the user can try another name.
            return;
        }
    } else if (index == 2) {
        // The separator plays no part here: each cell of a row becomes a cell of the sheet, as
        // text or as a number.
        office::Workbook book;
        FillCurveSheet(book.addSheet(T(FkCaptionText)), rows);
        FileChoice file;
        file.folder = c_.dataFolder;
        file.title = T(FkCaptionText);
        const std::optional<QString> written =
            office::SaveWorkbookAs(book, c_.prompt, file, T(FileExistsQuestionText), [this](const QString& where, const QString& error) {
                c_.prompt.message(T(FkNotWrittenText) + QLatin1Char('\n') + where + QLatin1Char('\n') + error, Buttons::Ok,
                                  Icon::Exclamation);
            });
        if (!written)
            return;  // cancelled or not written: the choices stay for another try
    }
    EndingExport();
}

void ExportFK12::EndingExport()
{
    memory_.energy = energy_->isChecked() ? 1 : 0;
    memory_.reference = reference_->currentIndex();
    // An index of -1 may be stored as it is; Form_Load() turns it into 0 when it reads it back.
    for (int i = 0; i < 8; ++i)
        memory_.columns[std::size_t(i)] = columns_[std::size_t(i)]->currentIndex();
    if (c_.blockMemory) {
        Array<std::int16_t, 1>& kept = c_.blockMemory();
        // Entries the owner's array does not hold are passed over, as they are when Form_Load()
        // reads it.
        for (int i = 0; i < 14; ++i)
            if (kept.contains(i))
                kept(i) = blocks_[std::size_t(i)]->isChecked() ? 1 : 0;
    }
    close();
}

// Shows one block, whether or not its box is ticked, and leaves the window open without storing
// the choices.
void ExportFK12::PreShow_Click(int index)
{
    sources_ = c_.sources ? c_.sources() : CurveSources{};
    const CurveChoice ch = choice();
    CurveExport run(sources_, ch);
    CurvePreview preview;
    preview.box = index;
    preview.caption = blocks_[std::size_t(index)]->text();
    // Classes -4..3 give 3 - (-4) + 1 = 8. The default sources, with 0 and -1, give 0, and a range
    // further reversed is held at 0 too.
    preview.classCount = std::max(0, sources_.maxClass - sources_.minClass + 1);
    preview.rows = run.PreviewRows(index, [this](const QString& text) { c_.prompt.message(text, Buttons::Ok); });
    // The widest row decides: with no rows, or with empty ones alone, the user gets a message
    // instead of an empty diagram.
    qsizetype columns = 0;
    for (const CurveRow& row : preview.rows)
        columns = std::max(columns, row.size());
    if (columns < 1) {
        c_.prompt.message(T(FkNoOutputText), Buttons::Ok, Icon::Information, T(FkNoOutputTitleText));
        return;
    }
    if (c_.showPreview)
        c_.showPreview(preview);
}

// Closes without EndingExport(), so the columns, reference, energy and block ticks set since the
// opening are not stored.
void ExportFK12::Cancel_Click()
{
    close();
}

void ExportFK12::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

CurveExportWindows::CurveExportWindows(CurveExportContext context) : c_(std::move(context)) {}
CurveExportWindows::~CurveExportWindows() = default;

void CurveExportWindows::open()
{
    // Made at the first opening and reused afterwards. With a main window as Qt parent, both that
    // parent and window_ would delete it, so this object has to be destroyed before the main
    // window.
    if (!window_)
        window_ = std::make_unique<ExportFK12>(c_, c_.mainWindow);
    // Choosing the menu entry while the window is already open just brings it to the front;
    // reloading would throw away what the user has set.
    if (!window_->isVisible())
        window_->Form_Load();
    window_->show();
    window_->raise();
}

// The handlers hold a reference to windows, which must therefore live as long as they can be
// called.
void registerCurveExportWindows(WindowOpeners& openers, CurveExportWindows& windows)
{
    // The entry's check mark is the export settings' quick mode; choosing the entry leaves it.
    openers.add(QStringLiteral("MNUFileExportKurvs"), [&windows] { windows.open(); }, [&windows](QAction& entry) {
        // The new state of the mark is ignored: ticking and unticking both open the window.
        connectMarkedCommand(entry, [&windows](bool) { windows.open(); });
    });
}

}  // namespace kr7
