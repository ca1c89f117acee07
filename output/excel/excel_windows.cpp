/*
 * Decides what the Excel export command does and runs the two windows it can open, one for
 * choosing the contents of an export and one for adding the next run to a series. ExcelWindows
 * owns the program's current selection and creates both windows when first needed. The export
 * window edits a working copy, ee_, which Load makes from the current selection and which reaches
 * it again through handOver, Save_Click or DoExport_Click. Controls write to that copy as they
 * change, except while filling_ is set, when the code itself fills them. The confirmation window
 * has no working copy and acts on the current selection directly.
 */
#include "output/excel/excel_windows.h"

#include "output/excel/excel_message_texts.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Language texts of the export window.
constexpr int CaptionText = 7603, TypeOfDataText = 671, OrderText = 7604, AutoText = 3422;
// The index is the group's place among the top boxes and the tabs, and also the index given to
// topOrder and setTopOrder, so the order of these numbers cannot change on its own.
constexpr std::array<int, 6> GroupTexts{7605, 2767, 4331, 8705, 7606, 7607};
// In the item lists the position is the item number used with sub and setSub. Moving an entry
// would put its caption on another item's box while stored templates still meant the old one.
constexpr std::array<int, 20> EnergyItemTexts{7608, 7609, 7610, 2539, 2441, 6152, 7611, 7612, 2442, 7613,
                                              2443, 817,  7614, 6632, 8338, 7615, 1493, 6153, 7616, 7617};
constexpr std::array<int, 20> BoughtItemTexts{7618, 7619, 7620, 7621, 7622, 7623, 7624, 7625, 7626, 7627,
                                              7628, 7629, 7630, 7631, 7632, 7633, 7634, 7635, 7636, 7637};
constexpr std::array<int, 14> LossItemTexts{7638, 7639, 7640, 7641, 7642, 2444, 7643,
                                            7644, 2445, 2446, 7645, 365,  4347, 6101};
constexpr std::array<int, 18> SpecificItemTexts{5433, 7646, 5452, 7647, 2618, 7066, 7065, 879,  881,
                                                1476, 817,  2538, 7418, 7648, 7649, 7650, 7651, 7652};
constexpr std::array<int, 2> BuildingItemTexts{9771, 365};
constexpr int OrientationFrameText = 7653, ColumnsText = 7654, RowsText = 7655, TotalsText = 7656,
              PerM2Text = 7657, SortFrameText = 7658, AsOthersText = 7659, SharesText = 7660,
              AddHeaderText = 7661, AddDescriptionText = 7662, AddSortText = 7663, DayAndNightText = 7664,
              KeepOpenText = 7665, FastText = 7666, ProjectModeText = 7667, ProjectModeTipText = 7668,
              KR7FileText = 7669, ExcelDocText = 7670, RunNameText = 7671, CommentText = 4118,
              MultiInfoText = 7672, StartDocText = 7673, AddRunText = 7674, TickAllText = 7675,
              UntickAllText = 7676, OkText = 16, SaveText = 7677, DoExportText = 7678, CancelText = 15,
              FileMenuText = 30, NewTemplateText = 7679, LoadTemplateText = 7680, SaveAsText = 7681,
              SaveAndExitText = 7682, ExitText = 44, LatestText = 7683, PreviewText = 7684,
              ClosePreviewText = 7685, NewSheetText = 7686, ClipboardText = 7687, ClipboardEndText = 7688,
              ThreeColumnsText = 7689, OneColumnText = 7690;
// The confirmation window; its Cancel button keeps the word "Cancel" in Swedish too.
constexpr int ConfirmCaptionText = 7692, FileNameText = 7693, StopText = 7694, ConfirmCancelText = 3032;

// The window's copy and the current selection pass the losses' sort along with what CopyOf takes: the
// runs of one series all write the losses the way the user chose, the first from this window and the
// next from the confirmation window alike.
void CopySelection(ExcelResults_Class& to, const ExcelResults_Class& from)
{
    to.CopyOf(from);
    to.HeatBalance_Option = from.HeatBalance_Option;
}

// Item captions by group, counted from 0. The first two groups share one list: they offer the same
// items, but each keeps its own boxes and order numbers. The entries are bare pointers without a
// length, so ItemTextCounts has to bound each loop over them.
const std::array<const int*, 6>& itemTexts()
{
    static const std::array<const int*, 6> t{EnergyItemTexts.data(), EnergyItemTexts.data(), BoughtItemTexts.data(),
                                             LossItemTexts.data(),   SpecificItemTexts.data(), BuildingItemTexts.data()};
    return t;
}
// Must agree with the lists in itemTexts: a count that is too large would read past the end of an
// array, and one that is too small would leave items without a box.
constexpr std::array<int, 6> ItemTextCounts{20, 20, 20, 14, 18, 2};

}  // namespace

// ---- ExcelWindows ----

ExcelWindows::ExcelWindows(ExcelWindowsContext context) : c_(std::move(context)) {}
ExcelWindows::~ExcelWindows() = default;

// Created at first use and from then on copied into, not replaced, so a reference to it stays
// valid as long as this object lives.
ExcelResults_Class& ExcelWindows::current()
{
    if (!current_)
        current_ = std::make_unique<ExcelResults_Class>();
    return *current_;
}

// The window is built at the first call and reused afterwards; its contents are refreshed by Load,
// not by building it again.
CopyToExcelForm& ExcelWindows::exportForm()
{
    if (!export_)
        export_ = std::make_unique<CopyToExcelForm>(*this, c_.mainWindow);
    return *export_;
}

ConfirmCopyToExcelForm& ExcelWindows::confirmForm()
{
    if (!confirm_)
        confirm_ = std::make_unique<ConfirmCopyToExcelForm>(*this, c_.mainWindow);
    return *confirm_;
}

// Chooses between the quick copy, the export window and the confirmation window. checkedBefore
// carries the check mark of the menu entry when the caller knows it; left empty, the mark is asked
// for through the context. An optional is needed because false is a real answer and must not lead
// to that second lookup.
void ExcelWindows::MNUExportExcel_Click(std::optional<bool> checkedBefore)
{
    const bool checked = checkedBefore ? *checkedBefore : c_.exportEntryChecked && c_.exportEntryChecked();
    // The quick copy runs for an export version other than 2, for a missing version function, and
    // for a set mark. The selection is not touched on this way.
    if (!(c_.exportVersion && c_.exportVersion() == 2) || checked) {
        if (c_.resultsCopy)
            c_.resultsCopy();
        return;
    }
    ExcelResults_Class& s = current();
    // The short confirmation needs a series under way: project mode on and at least one run made.
    // With project mode on but Act_NrOfRun at 0, the full window opens, since the series has to be
    // started there.
    if (s.MakeExcelSheet != 1 || s.Act_NrOfRun < 1) {
        CopyToExcelForm& form = exportForm();
        // A window already on screen is only brought to the front. Load would replace the working
        // copy and throw away choices not yet handed over.
        if (!form.isVisible())
            form.Load();
        form.show();
        form.raise();
    } else {
        ConfirmCopyToExcelForm& form = confirmForm();
        if (!form.isVisible())
            form.Load();
        form.show();
        form.raise();
    }
}

// Both functions keep a reference to windows, so it has to live as long as the openers and the
// menu entry can call them.
void registerExcelWindows(WindowOpeners& openers, ExcelWindows& windows)
{
    openers.add(QStringLiteral("MNUExportExcel"), [&windows] { windows.MNUExportExcel_Click(); },
                [&windows](QAction& entry) {
                    // The check mark is the quick command's, set by the export window and the export
                    // settings, not by choosing the entry.
                    connectMarkedCommand(entry, [&windows](bool checked) { windows.MNUExportExcel_Click(checked); });
                });
}

// ---- CopyToExcelForm ----

CopyToExcelForm::CopyToExcelForm(ExcelWindows& windows, QWidget* parent) : QWidget(parent, Qt::Window), w_(windows)
{
    setObjectName(QStringLiteral("CopyToExcelForm"));
    setProperty("Tag", CaptionText);
    // Has to exist before build, which registers the order boxes with it.
    fields_ = std::make_unique<NumberFields>(w_.context().prompt, w_.context().texts, this);
    build();
    // Comes after build, because the controls are made with a text number and get their captions
    // here.
    SetFormLanguageTexts(*this, w_.context().texts);
}

CopyToExcelForm::~CopyToExcelForm() = default;

QString CopyToExcelForm::T(int n) const
{
    return w_.context().texts.Strings(n);
}

void CopyToExcelForm::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* menuBar = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    outer->setMenuBar(menuBar);
    QMenu* file = Named(menuBar->addMenu(QString()), QStringLiteral("MnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("MnuFile"));
    file->menuAction()->setProperty("Tag", FileMenuText);
    // Makes a menu entry with an empty caption and its text number in Tag; the caption comes with
    // the translation. A null slot leaves the entry without a command.
    auto entry = [this](QMenu* menu, const char* name, int text, void (CopyToExcelForm::*slot)()) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Tag", text);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    entry(file, "MNUNEW", NewTemplateText, &CopyToExcelForm::MNUNEW_Click);
    entry(file, "mnuLoad", LoadTemplateText, &CopyToExcelForm::mnuLoad_Click);
    entry(file, "Mnusave", SaveText, &CopyToExcelForm::Mnusave_Click);
    entry(file, "MnusaveAs", SaveAsText, &CopyToExcelForm::MnusaveAs_Click);
    file->addSeparator();
    // "Save and exit" and the earlier templates have no command of their own.
    entry(file, "MNUOk", SaveAndExitText, nullptr)->setEnabled(false);
    entry(file, "MNUCancel", ExitText, &CopyToExcelForm::Cancel_Click);
    QAction* latest = menuBar->addAction(QString());
    latest->setObjectName(QStringLiteral("MnuLatest"));
    latest->setProperty("Tag", LatestText);
    latest->setEnabled(false);
    previewEntry_ = menuBar->addAction(QString());
    previewEntry_->setObjectName(QStringLiteral("MNUClosePreVeiw"));
    previewEntry_->setProperty("Tag", PreviewText);
    connect(previewEntry_, &QAction::triggered, this, &CopyToExcelForm::MNUClosePreVeiw_Click);

    // content_ and preview_ share the same place in the window: the preview starts hidden, and
    // MNUClosePreVeiw_Click shows one and hides the other.
    content_ = Named(new QWidget(this), QStringLiteral("Content"));
    outer->addWidget(content_, 1);
    preview_ = Named(new QTableWidget(this), QStringLiteral("Test_PB"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setDefaultSectionSize(90);
    preview_->verticalHeader()->setDefaultSectionSize(20);
    preview_->hide();
    preview_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll"));
    preview_->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll"));
    outer->addWidget(preview_, 1);
    auto* grid = new QGridLayout(content_);

    // The top level: one box and one order box per result group.
    auto* top = Named(new QGroupBox(content_), QStringLiteral("TopFrame"));
    auto* topGrid = new QGridLayout(top);
    topGrid->addWidget(Named(new QLabel(top), QStringLiteral("Label2"), TypeOfDataText), 0, 0);
    topGrid->addWidget(Named(new QLabel(top), QStringLiteral("Label3"), OrderText), 0, 1);
    // Order boxes report mouse presses through eventFilter, since a line edit has no click signal
    // of its own.
    auto makeOrderBox = [this](QWidget* parent, const QString& name) {
        auto* box = Named(new QLineEdit(parent), name);
        box->setMaximumWidth(44);
        box->installEventFilter(this);
        return box;
    };
    // Row 0 holds the headings, so group i stands in row i + 1; the six groups fill rows 1 to 6,
    // and the automatic box follows in row 7.
    for (int i = 0; i < 6; ++i) {
        auto* box = Named(new QCheckBox(top), QStringLiteral("Group_%1").arg(i), GroupTexts[std::size_t(i)]);
        auto* order = makeOrderBox(top, QStringLiteral("Order_%1").arg(i));
        items_[0].push_back(box);
        orders_[0].push_back(order);
        topGrid->addWidget(box, i + 1, 0);
        topGrid->addWidget(order, i + 1, 1);
        connect(box, &QCheckBox::toggled, this, [this, i] { ItemClick(0, i); });
    }
    autos_[0] = Named(new QCheckBox(top), QStringLiteral("OrdAuto_0"), AutoText);
    topGrid->addWidget(autos_[0], 7, 1);
    connect(autos_[0], &QCheckBox::toggled, this, [this] {
        if (!filling_)
            Explain();
    });
    topGrid->setRowStretch(8, 1);
    grid->addWidget(top, 0, 0);

    // The items of each result group, one tab each.
    tabs_ = Named(new QTabWidget(content_), QStringLiteral("Selection_Tabs"));
    // Every group's tab stays in sight: none hides behind scroll arrows.
    tabs_->setUsesScrollButtons(false);
    // From here on g counts the groups from 1, because index 0 of items_, orders_ and autos_ is
    // the top level. A group's tab, its caption and its item list are therefore found at g - 1.
    for (int g = 1; g <= 6; ++g) {
        auto* page = Named(new QWidget(tabs_), QStringLiteral("SelectionTab_%1").arg(g - 1));
        auto* pageGrid = new QGridLayout(page);
        const int n = ItemTextCounts[std::size_t(g - 1)];
        const int perColumn = 10;
        pageGrid->addWidget(Named(new QLabel(page), QStringLiteral("Label3_%1").arg(g), OrderText), 0, 1);
        for (int i = 0; i < n; ++i) {
            auto* box = Named(new QCheckBox(page), QStringLiteral("Group_%1_%2").arg(g).arg(i),
                              itemTexts()[std::size_t(g - 1)][i]);
            auto* order = makeOrderBox(page, QStringLiteral("Order_%1_%2").arg(g).arg(i));
            items_[std::size_t(g)].push_back(box);
            orders_[std::size_t(g)].push_back(order);
            // Ten items to a column, each with its order box to the right. Item 13 gives 2 * (13 /
            // 10) = column 2 and row 1 + 3 = 4, with its order box in column 3.
            const int column = 2 * (i / perColumn);
            pageGrid->addWidget(box, 1 + i % perColumn, column);
            pageGrid->addWidget(order, 1 + i % perColumn, column + 1);
            connect(box, &QCheckBox::toggled, this, [this, g, i] {
                if (!filling_)
                    ItemClick(g, i);
            });
        }
        autos_[std::size_t(g)] = Named(new QCheckBox(page), QStringLiteral("OrdAuto_%1").arg(g), AutoText);
        pageGrid->addWidget(autos_[std::size_t(g)], 0, 0);
        // Index -2 of a group holds its automatic numbering mark beside the item numbers. Ticking
        // it does not renumber at once; the next click on an item does, through SetNextNr or
        // RemoveNr.
        connect(autos_[std::size_t(g)], &QCheckBox::toggled, this, [this, g](bool on) {
            if (!filling_ && ee_)
                ee_->setSub(g, -2, on ? 1 : 0);
        });
        // Group 4, the losses, has a sorting choice of its own below its items. Row 1 + 10 is the
        // first one clear of the ten item rows.
        if (g == 4) {
            auto* sort = Named(new QGroupBox(page), QStringLiteral("SortFrame"), SortFrameText);
            auto* sortLayout = new QVBoxLayout(sort);
            option4_[0] = Named(new QRadioButton(sort), QStringLiteral("Option_4_0"), AsOthersText);
            option4_[1] = Named(new QRadioButton(sort), QStringLiteral("Option_4_1"), SharesText);
            for (QRadioButton* b : option4_) {
                sortLayout->addWidget(b);
                connect(b, &QRadioButton::toggled, this, &CopyToExcelForm::storeOptions);
            }
            pageGrid->addWidget(sort, 1 + perColumn, 0, 1, 4);
        }
        pageGrid->setRowStretch(pageGrid->rowCount(), 1);
        tabs_->addTab(page, QString());
        // A tab is not a widget and cannot carry a Tag property, so its text number is kept as tab
        // data. That needs the tab to exist, hence after addTab.
        tabs_->tabBar()->setTabData(g - 1, GroupTexts[std::size_t(g - 1)]);
    }
    grid->addWidget(tabs_, 0, 1);
    auto* tickRow = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        auto* b = Named(new QPushButton(content_), QStringLiteral("SettAllInTab_%1").arg(k), k == 0 ? TickAllText : UntickAllText);
        connect(b, &QPushButton::clicked, this, [this, k] { SettAllInTab(k); });
        tickRow->addWidget(b);
    }
    tickRow->addStretch();
    grid->addLayout(tickRow, 1, 1);

    // The layout of a run and the project mode.
    auto* right = new QVBoxLayout;
    auto* orientation = Named(new QGroupBox(content_), QStringLiteral("OrientationFrame"), OrientationFrameText);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientation_[0] = Named(new QRadioButton(orientation), QStringLiteral("Orientation_0"), ColumnsText);
    orientation_[1] = Named(new QRadioButton(orientation), QStringLiteral("Orientation_1"), RowsText);
    auto* sortOptions = Named(new QGroupBox(content_), QStringLiteral("SortOptionFrame"));
    auto* sortOptionsLayout = new QVBoxLayout(sortOptions);
    sortOption_[0] = Named(new QRadioButton(sortOptions), QStringLiteral("SortOption_0"), TotalsText);
    sortOption_[1] = Named(new QRadioButton(sortOptions), QStringLiteral("SortOption_1"), PerM2Text);
    // Both buttons of a pair are connected, so one change runs storeOptions twice. It reads the
    // state of the controls afresh each time, so the repeat stores the same values.
    for (int k = 0; k < 2; ++k) {
        orientationLayout->addWidget(orientation_[std::size_t(k)]);
        sortOptionsLayout->addWidget(sortOption_[std::size_t(k)]);
        connect(orientation_[std::size_t(k)], &QRadioButton::toggled, this, &CopyToExcelForm::storeOptions);
        connect(sortOption_[std::size_t(k)], &QRadioButton::toggled, this, &CopyToExcelForm::storeOptions);
    }
    right->addWidget(orientation);
    right->addWidget(sortOptions);
    auto check = [&](const char* name, int text, bool explain) {
        auto* box = Named(new QCheckBox(content_), QString::fromLatin1(name), text);
        right->addWidget(box);
        // Storing comes before explaining, because Explain takes its wording from
        // ee_->DayAndNightValue. The connected function copies explain, as it outlives this call.
        connect(box, &QCheckBox::toggled, this, [this, explain] {
            storeOptions();
            if (explain && !filling_)
                Explain();
        });
        return box;
    };
    addHeader_ = check("AddHeader", AddHeaderText, true);
    addDescription_ = check("AddDescription", AddDescriptionText, true);
    addSort_ = check("AddSort", AddSortText, false);
    dayAndNight_ = check("DayAndNightValue", DayAndNightText, true);
    keepOpen_ = check("KeepExcelOpen", KeepOpenText, true);
    fast_ = check("FastCommand", FastText, false);
    templateName_ = Named(new QLineEdit(content_), QStringLiteral("TemplateName"));
    connect(templateName_, &QLineEdit::textChanged, this, &CopyToExcelForm::storeOptions);
    right->addWidget(templateName_);
    auto* modeRow = new QHBoxLayout;
    makeSheet_ = Named(new QCheckBox(content_), QStringLiteral("MakeExcelSheet"));
    auto* modeLabel = Named(new QLabel(content_), QStringLiteral("MakeExcelSheet_Label"), ProjectModeText);
    modeRow->addWidget(makeSheet_);
    modeRow->addWidget(modeLabel, 1);
    right->addLayout(modeRow);
    connect(makeSheet_, &QCheckBox::toggled, this, &CopyToExcelForm::storeOptions);

    projectArea_ = Named(new QGroupBox(content_), QStringLiteral("ProjectArea"));
    auto* project = new QGridLayout(projectArea_);
    // Takes two grid rows, the label above and the box below it, which is why the calls use rows 0
    // and 2 and the short rows begin at 4. The box is handed back through the reference to the
    // member. A negative button number would give the box the full width and no choose button.
    auto fileRow = [&](int row, const char* label, int text, const char* boxName, QLineEdit*& box, int button) {
        project->addWidget(Named(new QLabel(projectArea_), QString::fromUtf8(label), text), row, 0, 1, 3);
        box = Named(new QLineEdit(projectArea_), QString::fromUtf8(boxName));
        project->addWidget(box, row + 1, 0, 1, button >= 0 ? 2 : 3);
        if (button >= 0) {
            auto* choose = Named(new QPushButton(QStringLiteral("..."), projectArea_), QStringLiteral("GetFile_Command_%1").arg(button));
            choose->setMaximumWidth(32);
            project->addWidget(choose, row + 1, 2);
            connect(choose, &QPushButton::clicked, this, [this, button] { GetFile_Command(button); });
        }
    };
    fileRow(0, "KR7Fil_Label", KR7FileText, "KR7Fil_Text", kr7File_, 0);
    fileRow(2, "Label4", ExcelDocText, "Exceldok_namn", excelDoc_, 1);
    // The names are read as UTF-8 because some contain letters outside ASCII, such as
    // "KörningsID_Text"; read as Latin-1 they would come out as other names.
    auto shortRow = [&](int row, const char* label, int text, const char* boxName, QLineEdit*& box) {
        project->addWidget(Named(new QLabel(projectArea_), QString::fromUtf8(label), text), row, 0);
        box = Named(new QLineEdit(projectArea_), QString::fromUtf8(boxName));
        project->addWidget(box, row, 1, 1, 2);
    };
    shortRow(4, "KörningsID_Label", RunNameText, "KörningsID_Text", runId_);
    shortRow(5, "Kommentar_Label", CommentText, "Kommentar_Text", comment_);
    for (QLineEdit* box : {kr7File_, excelDoc_})
        box->setProperty("DataText", true);
    connect(kr7File_, &QLineEdit::editingFinished, this, [this] { projectFileChanged(false); });
    connect(excelDoc_, &QLineEdit::editingFinished, this, [this] { projectFileChanged(true); });
    connect(runId_, &QLineEdit::textChanged, this, &CopyToExcelForm::storeOptions);
    connect(comment_, &QLineEdit::textChanged, this, &CopyToExcelForm::storeOptions);
    multiInfo_ = Named(new QCheckBox(projectArea_), QStringLiteral("AddMultiInfo"), MultiInfoText);
    connect(multiInfo_, &QCheckBox::toggled, this, &CopyToExcelForm::storeOptions);
    project->addWidget(multiInfo_, 6, 0, 1, 3);
    auto* start = Named(new QPushButton(projectArea_), QStringLiteral("StartExcelDoc_Command"), StartDocText);
    addRun_ = Named(new QPushButton(projectArea_), QStringLiteral("AddExcelDoc_Command"), AddRunText);
    connect(start, &QPushButton::clicked, this, &CopyToExcelForm::StartExcelDoc_Command_Click);
    connect(addRun_, &QPushButton::clicked, this, &CopyToExcelForm::AddExcelDoc_Command_Click);
    project->addWidget(start, 7, 0, 1, 3);
    project->addWidget(addRun_, 8, 0, 1, 3);
    right->addWidget(projectArea_);
    right->addStretch();
    grid->addLayout(right, 0, 2, 2, 1);

    explain_ = Named(new QLabel(content_), QStringLiteral("Label1"));
    explain_->setWordWrap(true);
    grid->addWidget(explain_, 2, 0, 1, 3);
    progress_ = Named(new QProgressBar(this), QStringLiteral("B_Graf_1"));
    progress_->hide();
    outer->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char* name;
        int text;
        void (CopyToExcelForm::*slot)();
    } leaving[] = {{"Ok", OkText, &CopyToExcelForm::Ok_Click},
                   {"Save", SaveText, &CopyToExcelForm::Save_Click},
                   {"DoExport", DoExportText, &CopyToExcelForm::DoExport_Click},
                   {"Cancel", CancelText, &CopyToExcelForm::Cancel_Click}};
    for (const auto& l : leaving) {
        auto* b = Named(new QPushButton(this), QString::fromLatin1(l.name), l.text);
        if (QLatin1String(l.name) == QLatin1String("Cancel"))
            b->setProperty("CancelsInput", true);
        connect(b, &QPushButton::clicked, this, l.slot);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    // The order boxes are number fields: a bad number is refused with a message naming the box.
    for (int g = 0; g <= 6; ++g) {
        // Runs over the boxes that were built, not over the items of a selection, because no
        // selection is loaded yet when the window is made.
        for (int i = 0; i < int(orders_[std::size_t(g)].size()); ++i) {
            const int itemText = g == 0 ? GroupTexts[std::size_t(i)] : itemTexts()[std::size_t(g - 1)][i];
            const int groupText = g == 0 ? OrderText : GroupTexts[std::size_t(g - 1)];
            fields_->add(
                orders_[std::size_t(g)][std::size_t(i)],
                [groupText, itemText](const Texts& t) { return t.Strings(groupText) + QLatin1Char(' ') + t.Strings(itemText); },
                0, 32767,  // an order number is a 16-bit whole number
                [this, g, i] {
                    if (!ee_)
                        return 0.0;
                    // There can be more boxes than the selection has items; the surplus ones read
                    // as 0 instead of asking for an item that is not there.
                    return double(g == 0 ? ee_->topOrder(i) : (i < ee_->itemCount(g) ? ee_->sub(g, i) : 0));
                },
                [this, g, i](double v) {
                    if (!ee_)
                        return;
                    // The cast cannot overflow, since the field accepts 0 to 32767 and that is the
                    // upper limit of a 16-bit number.
                    if (g == 0)
                        ee_->setTopOrder(i, std::int16_t(v));
                    else
                        ee_->setSub(g, i, std::int16_t(v));
                    if (g == 0 && !filling_ && !autos_[0]->isChecked())
                        Explain();
                },
                [](double v) { return QString::number(std::lround(v)); });
        }
    }
}

// ---- Numbering ----

int CopyToExcelForm::GetMaxNr(int g) const
{
    // The number of boxes in use in a group. Without a working copy an item group has none, so the
    // loops over it do nothing; otherwise the smaller of item count and box count keeps both
    // indexes in range.
    if (g == 0)
        return 6;
    return ee_ ? std::min<int>(ee_->itemCount(g), int(items_[std::size_t(g)].size())) : 0;
}

int CopyToExcelForm::number(int g, int i) const
{
    // The screen text is the source for the numbering rules. A value that is not finite counts as
    // 0, meaning not numbered, because rounding it to a whole number would give no defined result.
    const double v = Val(orders_[std::size_t(g)][std::size_t(i)]->text());
    return std::isfinite(v) ? int(std::lround(v)) : 0;
}

void CopyToExcelForm::setNumber(int g, int i, int n)
{
    orders_[std::size_t(g)][std::size_t(i)]->setText(QString::number(n));
}

// The numbers on the screen are the selection's: the export writes in the order the user sees.
void CopyToExcelForm::storeGroup(int g)
{
    if (!ee_)
        return;
    for (int i = 0; i < GetMaxNr(g); ++i) {
        // Limited before the narrowing: 40000 becomes 999, whereas the bare cast to 16 bits would
        // turn it into -25536.
        const auto n = std::int16_t(std::clamp(number(g, i), 0, 999));
        if (g == 0)
            ee_->setTopOrder(i, n);
        else
            ee_->setSub(g, i, n);
    }
}

// Numbers the ticked items 1, 2, 3 and so on in the order of the boxes and gives the others 0.
// With boxes 0, 2 and 3 ticked the result is 1, 0, 2, 3. An order the user typed is lost, so this
// belongs to automatic numbering.
void CopyToExcelForm::RenumberAll(int g)
{
    int n = 1;
    for (int i = 0; i < GetMaxNr(g); ++i)
        setNumber(g, i, items_[std::size_t(g)][std::size_t(i)]->isChecked() ? n++ : 0);
}

// Puts an item last in its group. The item's own number is left out of the maximum, so with 1, 2,
// 3 a renewed call for the first item gives max(2, 3) + 1 = 4 and the numbers 4, 2, 3; the gap at
// 1 stays.
void CopyToExcelForm::SetNextNr(int g, int i)
{
    if (autos_[std::size_t(g)]->isChecked()) {
        RenumberAll(g);
        return;
    }
    int b = 0;
    for (int j = 0; j < GetMaxNr(g); ++j)
        if (j != i)
            b = std::max(b, number(g, j));
    setNumber(g, i, b + 1);
    orders_[std::size_t(g)][std::size_t(i)]->setEnabled(true);
}

// Gives item i the number n, with 0 meaning removed, and moves the following numbers down to close
// the gap. With 1, 2, 3, 4, removing the second sets it to 0, then 3 is passed on to become 2, and
// 4 to become 3. The chain ends at the first missing number: from 1, 2, 4, removing the first
// leaves 1 and 4.
void CopyToExcelForm::RemoveNr(int g, int i, int n)
{
    if (autos_[std::size_t(g)]->isChecked()) {
        RenumberAll(g);
        return;
    }
    // The old number has to be read before it is overwritten, as it is both the gap to fill and
    // the key to the next item.
    const int c = number(g, i);
    setNumber(g, i, n);
    orders_[std::size_t(g)][std::size_t(i)]->setEnabled(n != 0);
    // The highest possible number has no successor, so there is nothing to move.
    if (n == 0 && c == GetMaxNr(g))
        return;
    int found = -1;
    for (int j = 0; j < GetMaxNr(g); ++j)
        if (j != i && number(g, j) == c + 1)
            found = j;
    // The test on c matters for an item that had no number: its successor would be the item
    // numbered 1, which would then be set to 0 and drop out of the order.
    if (found >= 0 && c > 0)
        RemoveNr(g, found, c);
}

// Runs after the box has changed state, so isChecked tells the new state. The order is numbering
// on the screen, then storeGroup to bring it into ee_, then Explain. For an item the current tab
// is remembered first, because Explain moves away from it and returns by ActualTab.
void CopyToExcelForm::ItemClick(int g, int i)
{
    if (filling_ || !ee_ || i >= GetMaxNr(g))
        return;
    if (g != 0)
        ActualTab = tabs_->currentIndex();
    if (items_[std::size_t(g)][std::size_t(i)]->isChecked())
        SetNextNr(g, i);
    else
        RemoveNr(g, i, 0);
    storeGroup(g);
    Explain();
}

// A press in the order box of a ticked item moves that item to the end of the order, or renumbers
// the group if automatic numbering is on. For an item not ticked the number is cleared.
void CopyToExcelForm::OrderBoxClick(int g, int i)
{
    if (filling_ || !ee_ || i >= GetMaxNr(g))
        return;
    ActualTab = tabs_->currentIndex();
    if (items_[std::size_t(g)][std::size_t(i)]->isChecked())
        SetNextNr(g, i);
    else
        RemoveNr(g, i, 0);
    storeGroup(g);
    Explain();
}

void CopyToExcelForm::SettAllInTab(int k)
{
    // Read once, because each changed box runs Explain, which switches tabs for a moment.
    const int g = tabs_->currentIndex() + 1;
    for (int i = 0; i < GetMaxNr(g); ++i) {
        QCheckBox* box = items_[std::size_t(g)][std::size_t(i)];
        // Boxes already in the wanted state are passed over and keep their number. If only item 3
        // is ticked, with number 1, ticking all without automatic numbering gives items 0, 1 and 2
        // the numbers 2, 3 and 4.
        if (box->isChecked() != (k == 0))
            box->setChecked(k == 0);  // runs the item's click rule
    }
}

bool CopyToExcelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Starts at 1: a press in a top-level order box changes nothing by itself, and the number
        // there is typed or automatic.
        for (int g = 1; g <= 6; ++g) {
            const auto& boxes = orders_[std::size_t(g)];
            const auto it = std::find(boxes.begin(), boxes.end(), watched);
            if (it != boxes.end())
                OrderBoxClick(g, int(it - boxes.begin()));
        }
    }
    // The press is passed on after the numbering, so the box still takes focus and can be typed
    // in.
    return QWidget::eventFilter(watched, event);
}

// Brings the window in line with the chosen groups: tabs and order boxes follow the group boxes,
// the tab area disappears when no group is chosen, and the explaining text is composed anew. It
// also renumbers and stores the top level when that is automatic, so it changes ee_ and not just
// the display.
void CopyToExcelForm::Explain()
{
    if (!ee_)
        return;
    bool any = false;
    int first = -1;
    for (int i = 0; i < 6; ++i) {
        const bool on = items_[0][std::size_t(i)]->isChecked();
        tabs_->setTabEnabled(i, on);
        orders_[0][std::size_t(i)]->setEnabled(on);
        any = any || on;
        if (on && first < 0)
            first = i;
    }
    tabs_->setVisible(any);
    // First a tab that is certainly enabled, then the remembered one below if it still is. With
    // groups 0 and 2 chosen and tab 2 remembered the user stays on tab 2; once group 2 is
    // unticked, tab 0 remains.
    if (first >= 0)
        tabs_->setCurrentIndex(first);
    if (autos_[0]->isChecked()) {
        RenumberAll(0);
        storeGroup(0);
    }
    const QString w = ee_->DayAndNightValue != 0 ? T(ThreeColumnsText) : T(OneColumnText);
    if (keepOpen_->isChecked())
        explain_->setText(T(NewSheetText) + w + QLatin1Char('!'));
    else
        explain_->setText(T(ClipboardText) + w + T(ClipboardEndText));
    if (ActualTab >= 0 && ActualTab < 6 && tabs_->isTabEnabled(ActualTab) && any)
        tabs_->setCurrentIndex(ActualTab);
}

// ---- Loading and the controls ----

void CopyToExcelForm::Load()
{
    if (preview_->isVisible())
        MNUClosePreVeiw_Click();
    // The texts of the language chosen now.
    SetFormLanguageTexts(*this, w_.context().texts);
    previewEntry_->setText(T(PreviewText));
    // The translation gives a captioned control its caption as tip; project mode's box and label say
    // what the mode does instead.
    makeSheet_->setToolTip(T(ProjectModeTipText));
    findChild<QLabel*>(QStringLiteral("MakeExcelSheet_Label"))->setToolTip(T(ProjectModeTipText));
    // Editing happens on a fresh copy, so leaving without saving needs no undoing in the current
    // selection.
    ee_ = std::make_unique<ExcelResults_Class>();
    CopySelection(*ee_, w_.current());
    PrintDataToForm(*ee_);
    // A run can be added once a series has been started, which is when a next free column is
    // known.
    addRun_->setEnabled(ee_->NextFreeColumn > 0);
}

// Fills the controls from sel, which is *ee_ itself in the calls from this window. That makes
// filling_ essential: without it the first control to change would run storeOptions, which would
// write the old state of the controls not yet filled over the very values still to be read.
void CopyToExcelForm::PrintDataToForm(const ExcelResults_Class& sel)
{
    // The stored numbers are shown as they are; filling the boxes runs no numbering rule.
    filling_ = true;
    orientation_[sel.landscape() ? 1 : 0]->setChecked(true);
    fast_->setChecked(sel.FastRun == 1);
    templateName_->setText(sel.TemplateName);
    keepOpen_->setChecked(sel.KeepExcelOpen == 1);
    dayAndNight_->setChecked(sel.DayAndNightValue == 1);
    addDescription_->setChecked(sel.AddDescription == 1);
    addHeader_->setChecked(sel.AddHeader == 1);
    addSort_->setChecked(sel.AddSort == 1);
    sortOption_[sel.TotalOrPerM2 != 0 ? 1 : 0]->setChecked(true);
    for (int i = 0; i < 6; ++i) {
        items_[0][std::size_t(i)]->setChecked(sel.topOrder(i) > 0);
        setNumber(0, i, sel.topOrder(i));
    }
    for (int g = 1; g <= 6; ++g) {
        autos_[std::size_t(g)]->setChecked(sel.sub(g, -2) > 0);
        // A selection can have fewer items in a group than there are boxes; the surplus boxes and
        // their order boxes are hidden and left unfilled.
        const int n = std::min<int>(sel.itemCount(g), int(items_[std::size_t(g)].size()));
        for (int i = 0; i < int(items_[std::size_t(g)].size()); ++i) {
            const bool present = i < n;
            items_[std::size_t(g)][std::size_t(i)]->setVisible(present);
            orders_[std::size_t(g)][std::size_t(i)]->setVisible(present);
            if (!present)
                continue;
            items_[std::size_t(g)][std::size_t(i)]->setChecked(sel.sub(g, i) > 0);
            setNumber(g, i, sel.sub(g, i));
            orders_[std::size_t(g)][std::size_t(i)]->setEnabled(sel.sub(g, i) > 0);
        }
        if (g == 4)
            option4_[sel.HeatBalance_Option != 0 ? 1 : 0]->setChecked(true);
    }
    multiInfo_->setChecked(sel.AddMultiInfo == 1);
    kr7File_->setText(sel.KR7Fil);
    excelDoc_->setText(sel.Exceldok);
    runId_->setText(sel.KörningsID);
    comment_->setText(sel.Kommentar);
    makeSheet_->setChecked(sel.MakeExcelSheet == 1);
    projectArea_->setVisible(sel.MakeExcelSheet == 1);
    // Cleared before Explain, so that from here on the controls answer to the user again.
    filling_ = false;
    Explain();
}

// Stores all options and free texts at once, whichever control changed, so a new option needs a
// line here as well as in PrintDataToForm. It does nothing while the window is being built, when
// there is no ee_, or filled. Order numbers and the two file paths go other ways.
void CopyToExcelForm::storeOptions()
{
    if (filling_ || !ee_)
        return;
    ExcelResults_Class& e = *ee_;
    e.Orientation = orientation_[1]->isChecked() ? QStringLiteral("Landscape") : QStringLiteral("Portrait");
    e.TotalOrPerM2 = sortOption_[1]->isChecked() ? 1 : 0;
    e.HeatBalance_Option = option4_[1]->isChecked() ? 1 : 0;
    e.AddHeader = addHeader_->isChecked() ? 1 : 0;
    e.AddDescription = addDescription_->isChecked() ? 1 : 0;
    e.AddSort = addSort_->isChecked() ? 1 : 0;
    e.DayAndNightValue = dayAndNight_->isChecked() ? 1 : 0;
    e.KeepExcelOpen = keepOpen_->isChecked() ? 1 : 0;
    e.FastRun = fast_->isChecked() ? 1 : 0;
    e.AddMultiInfo = multiInfo_->isChecked() ? 1 : 0;
    e.MakeExcelSheet = makeSheet_->isChecked() ? 1 : 0;
    e.TemplateName = templateName_->text();
    e.KörningsID = runId_->text();
    e.Kommentar = comment_->text();
    projectArea_->setVisible(e.MakeExcelSheet == 1);
}

// The project file and the workbook share one folder: choosing one moves the other there. The
// coupling waits until the path is complete (the box is left), not keystroke by keystroke.
void CopyToExcelForm::projectFileChanged(bool excel)
{
    if (filling_ || !ee_)
        return;
    const QString text = excel ? excelDoc_->text() : kr7File_->text();
    // Leaving the box unchanged ends here, and so does a second call for a path already taken
    // over, such as after Enter followed by a change of focus.
    if (text == (excel ? ee_->Exceldok : ee_->KR7Fil))
        return;
    // If the workbook becomes D:\Serie\Hus.xlsx while the project file is C:\Sim\Proj.kr7, the
    // project file becomes D:\Serie\Proj.kr7. Both boxes are written back below, because either
    // may have changed.
    SetProjektFiles(*ee_, excel ? QStringLiteral("Exceldok") : QStringLiteral("KR7Fil"), text);
    filling_ = true;
    kr7File_->setText(ee_->KR7Fil);
    excelDoc_->setText(ee_->Exceldok);
    filling_ = false;
}

// k is 0 for the project file and 1 for the workbook. The dialog opens in the folder of the
// present path; cancelling leaves both paths as they are.
void CopyToExcelForm::GetFile_Command(int k)
{
    if (!ee_)
        return;
    FileChoice choice;
    choice.folder = GetDirPart(k == 0 ? ee_->KR7Fil : ee_->Exceldok);
    choice.fileName = k == 0 ? ee_->KR7Fil : ee_->Exceldok;
    const std::optional<QString> chosen = w_.context().prompt.saveFile(choice);
    if (!chosen || chosen->isEmpty())
        return;
    (k == 0 ? kr7File_ : excelDoc_)->setText(*chosen);
    // Setting the text from code does not emit editingFinished, so the coupling of the two files
    // has to be called here.
    projectFileChanged(k == 1);
}

// ---- Templates ----

bool CopyToExcelForm::writeScratch(QString* error)
{
    // The folder may not exist the first time. If it cannot be made, that shows as a failed Save
    // below, which supplies the reason.
    const QString folder = w_.context().dataFolder;
    QDir().mkpath(folder);
    return ee_->Save(QDir(folder).filePath(QStringLiteral("ExportTemplateFile.ETF")), error);
}

void CopyToExcelForm::MNUNEW_Click()
{
    if (!ee_)
        return;
    if (w_.context().prompt.message(T(ExcelRemoveValuesText), Buttons::YesNo, Icon::None, T(ExcelRemoveTitleText))
        == Answer::Yes) {
        // Only the working copy is reset; the current selection keeps its values until this window
        // hands over.
        ee_->Reset();
        PrintDataToForm(*ee_);
    }
}

void CopyToExcelForm::mnuLoad_Click()
{
    if (!ee_)
        return;
    FileChoice choice;
    choice.folder = w_.context().dataFolder;
    choice.filter = QStringLiteral("ETF (*.ETF *.etf);;* (*)");
    if (const std::optional<QString> chosen = w_.context().prompt.openFile(choice); chosen && !chosen->isEmpty()) {
        QString error;
        // lastTemplate_ changes only after a successful load, so a failed one does not make
        // Mnusave_Click write to that file.
        if (ee_->load(*chosen, &error))
            lastTemplate_ = *chosen;
        else
            w_.context().prompt.message(*chosen + QLatin1Char('\n') + error, Buttons::Ok, Icon::Exclamation);
    }
    // Filled again whatever the outcome, so that the window shows what ee_ holds now.
    PrintDataToForm(*ee_);
}

void CopyToExcelForm::Mnusave_Click()
{
    if (!ee_)
        return;
    QString error;
    // The working file comes first, and the named template is written only if that went well, so
    // the message shows the error of the first step that failed.
    bool ok = writeScratch(&error);
    // The template last opened or saved under a name of its own is kept too.
    if (ok && !lastTemplate_.isEmpty())
        ok = ee_->Save(lastTemplate_, &error);
    if (!ok)
        w_.context().prompt.message(error, Buttons::Ok, Icon::Exclamation);
}

void CopyToExcelForm::MnusaveAs_Click()
{
    if (!ee_)
        return;
    FileChoice choice;
    choice.folder = w_.context().dataFolder;
    choice.filter = QStringLiteral("ETF (*.ETF *.etf);;* (*)");
    // A name typed without an extension is given the templates' own, so that the open dialog lists it; a
    // dot in a name ("Förlaga 2.1") makes no extension of what follows it.
    const std::optional<QString> chosen = SaveFileOfChosenKind(w_.context().prompt, choice, QStringLiteral("ETF"),
                                                               T(FileExistsQuestionText));
    if (!chosen || chosen->isEmpty())
        return;
    QString error;
    // Both writes must succeed before the new name becomes the one that Mnusave_Click keeps up to
    // date; otherwise the earlier name stays in force.
    if (writeScratch(&error) && ee_->Save(*chosen, &error))
        lastTemplate_ = *chosen;
    else
        w_.context().prompt.message(*chosen + QLatin1Char('\n') + error, Buttons::Ok, Icon::Exclamation);
}

// ---- Leaving ----

void CopyToExcelForm::handOver()
{
    // The copy has to be taken before ee_ is dropped, and the check mark set after it, because the
    // mark is read from the current selection, which has the new FastRun by then.
    if (ee_)
        CopySelection(w_.current(), *ee_);
    ee_.reset();
    if (w_.context().setExportEntryChecked)
        w_.context().setExportEntryChecked(w_.current().FastRun == 1);
    hide();
}

void CopyToExcelForm::Ok_Click()
{
    // A refused order number keeps the window open with the working copy intact, and nothing is
    // handed over.
    if (fields_->acceptAll())
        handOver();
}

void CopyToExcelForm::Save_Click()
{
    // Hands over without closing: ee_ lives on, and a later Cancel_Click compares with what was
    // saved here.
    if (ee_ && fields_->acceptAll())
        CopySelection(w_.current(), *ee_);
}

void CopyToExcelForm::DoExport_Click()
{
    if (!ee_ || !fields_->acceptAll())
        return;
    CopySelection(w_.current(), *ee_);
    Cancel_Click();
}

void CopyToExcelForm::Cancel_Click()
{
    if (!ee_) {
        hide();
        return;
    }
    // Different gives "EQUAL" or a text on what differs, which goes into the question. Any answer
    // but Yes returns to the window with the working copy untouched.
    const QString d = ee_->Different(w_.current());
    if (d != QStringLiteral("EQUAL")
        && w_.context().prompt.message(T(ExcelUnsavedChangesText).arg(d), Buttons::YesNo, Icon::None,
                                       T(ExcelCloseTitleText))
               != Answer::Yes)
        return;
    ee_.reset();
    // The changes are dropped, so the mark is set from the current selection and not from the
    // discarded copy.
    if (d != QStringLiteral("EQUAL") && w_.context().setExportEntryChecked)
        w_.context().setExportEntryChecked(w_.current().FastRun == 1);
    hide();
}

// True when the workbook box has a text. When it is empty both answers give false, and Cancel also
// sets the break mark on ee_. The callers test ee_ before they call, which this relies on.
bool CopyToExcelForm::documentNamed()
{
    if (!excelDoc_->text().isEmpty())
        return true;
    if (w_.context().prompt.message(T(ExcelNoWorkbookText), Buttons::OkCancel, Icon::None, T(ExcelIncompleteTitleText))
        == Answer::Cancel)
        ee_->setBREAK(true);
    return false;
}

ExcelExportSources CopyToExcelForm::runSources()
{
    ExcelExportSources src = w_.context().sources ? w_.context().sources() : ExcelExportSources{};
    // The sources come without a progress display, so this window adds its own. The function holds
    // a pointer to the window, which must therefore outlive the export that uses it.
    src.progress = [this](int done, int total) {
        // At least 1, because a progress bar whose minimum and maximum are both 0 shows a busy
        // indicator instead of a share.
        progress_->setMaximum(std::max(1, total));
        progress_->setValue(done);
        // Lets the bar repaint during the export. User input is held back, as a click on Cancel or
        // on the same button would otherwise run in the middle of it and could drop the ee_ being
        // written from.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return src;
}

void CopyToExcelForm::StartExcelDoc_Command_Click()
{
    if (!ee_ || !fields_->acceptAll() || !documentNamed())
        return;
    // Takes over a path not yet coupled, so the question below names the workbook that the series
    // will use.
    projectFileChanged(true);
    if (w_.context().prompt.message(T(ExcelStartSeriesText).arg(excelDoc_->text()), Buttons::YesNo, Icon::None,
                                    T(ExcelStartSeriesTitleText))
        != Answer::Yes)
        return;
    addRun_->setEnabled(true);
    progress_->show();
    // The series works on the working copy; handOver then copies it into the current selection and
    // closes the window.
    StartExcelDoc(*ee_, runSources(), w_.context().prompt, w_.context().series);
    progress_->hide();
    handOver();
}

void CopyToExcelForm::AddExcelDoc_Command_Click()
{
    if (!ee_ || !fields_->acceptAll() || !documentNamed())
        return;
    // The same coupling as at the start of a series, but no question follows: adding a run asks
    // for no confirmation here.
    projectFileChanged(true);
    progress_->show();
    AddExcelDoc(*ee_, runSources(), w_.context().prompt, w_.context().series);
    progress_->hide();
    handOver();
}

void CopyToExcelForm::closeEvent(QCloseEvent* event)
{
    // The close box drops the working copy without a question; nothing else changes.
    ee_.reset();
    QWidget::closeEvent(event);
}

// ---- Preview ----

void CopyToExcelForm::MNUClosePreVeiw_Click()
{
    if (preview_->isVisible()) {
        previewEntry_->setText(T(PreviewText));
        preview_->hide();
        content_->show();
        if (ee_)
            ee_->Test = 0;
        return;
    }
    if (!ee_)
        return;
    previewEntry_->setText(T(ClosePreviewText));
    // Set before the copy below is taken, so the preview run carries the mark as well; it goes
    // back to 0 when the preview is closed.
    ee_->Test = 1;
    GridCells grid;
    ExcelResults_Class run = *ee_;  // the preview moves no series state
    // The same export as for a real run, written from row 1, column 1 into a grid in memory
    // instead of a workbook.
    Export(run, runSources(), grid, w_.context().prompt, 1, 1);
    // The one thing taken back from the copy, so that a break during the preview is known to the
    // selection too.
    ee_->Break_Local = run.Break_Local;
    // The grid of one run: its rows and its columns, exchanged when a run is a row of the sheet.
    const int runRows = CountRows(run);
    const int runColumns = CountCols(run, 1);
    // A run of 40 rows and 5 columns gives a table of 5 rows and 40 columns in landscape. The loop
    // below widens the table for cells that lie outside the counted size.
    int rows = run.landscape() ? runColumns : runRows;
    int columns = run.landscape() ? runRows : runColumns;
    for (const auto& [where, text] : grid.cells()) {
        rows = std::max(rows, where.first);
        columns = std::max(columns, where.second);
    }
    // At most 250 by 250 cells, as a sheet's preview shows them.
    rows = std::min(rows, 250);
    columns = std::min(columns, 250);
    preview_->clear();
    preview_->setRowCount(rows);
    preview_->setColumnCount(columns);
    for (const auto& [where, text] : grid.cells()) {
        // Cells beyond the limit are left out, as the table has no place for them.
        if (where.first > rows || where.second > columns)
            continue;
        auto* item = new QTableWidgetItem(text);
        // The grid counts from 1 and the table from 0. The table takes ownership of the item and
        // deletes it at the next clear.
        preview_->setItem(where.first - 1, where.second - 1, item);
    }
    preview_->resizeColumnsToContents();
    // Every opening starts at the first row and the first column.
    preview_->verticalScrollBar()->setValue(0);
    preview_->horizontalScrollBar()->setValue(0);
    content_->hide();
    preview_->show();
}

// ---- ConfirmCopyToExcelForm ----

ConfirmCopyToExcelForm::ConfirmCopyToExcelForm(ExcelWindows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window), w_(windows)
{
    setObjectName(QStringLiteral("ConfirmCopyToExcelForm"));
    setProperty("Tag", ConfirmCaptionText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLabel(this), QStringLiteral("FileName_Label"), FileNameText));
    name_ = Named(new QLabel(this), QStringLiteral("FilnameNameLabel"));
    name_->setProperty("DataText", true);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    layout->addWidget(name_);
    // When the run is about to be added: the time of the opening.
    time_ = Named(new QLabel(this), QStringLiteral("FileTime_Label"));
    time_->setProperty("DataText", true);
    layout->addWidget(time_);
    layout->addWidget(Named(new QLabel(this), QStringLiteral("FileNameSimId_Label"), CommentText));
    comment_ = Named(new QLineEdit(this), QStringLiteral("FileNameSimId_Text"));
    layout->addWidget(comment_);
    stop_ = Named(new QCheckBox(this), QStringLiteral("ThisFunctionStop"), StopText);
    layout->addWidget(stop_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ConfirmCancelText);
    connect(ok, &QPushButton::clicked, this, &ConfirmCopyToExcelForm::Ok_Click);
    connect(cancel, &QPushButton::clicked, this, &ConfirmCopyToExcelForm::Cancel_Click);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, w_.context().texts);
}

// Runs before each showing from hidden and takes language, name, comment and time afresh, since
// the window itself is kept between runs.
void ConfirmCopyToExcelForm::Load()
{
    SetFormLanguageTexts(*this, w_.context().texts);
    const ExcelResults_Class& s = w_.current();
    // Act_NrOfRun counts the runs already made, so the one about to be added has the next number:
    // after one run of Proj.kr7 the label reads Proj.kr7_2.
    name_->setText(GetFilePart(s.KR7Fil) + QStringLiteral("_%1").arg(s.Act_NrOfRun + 1));
    comment_->setText(s.Kommentar);
    time_->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // Cleared at each opening, so a tick left by a cancelled window does not stop the series
    // later.
    stop_->setChecked(false);
    // Wide enough for its caption beside the title bar's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

void ConfirmCopyToExcelForm::Ok_Click()
{
    // This is the program's own selection, so what is set below takes effect at once and cannot be
    // taken back by Cancel.
    ExcelResults_Class& s = w_.current();
    if (stop_->isChecked()) {
        // Project mode off makes the next export command open the full window again. No run is
        // added and the edited comment is not stored.
        s.MakeExcelSheet = 0;
        hide();
        return;
    }
    if (s.Exceldok.isEmpty()) {
        const Texts& t = w_.context().texts;
        w_.context().prompt.message(t.Strings(ExcelNoWorkbookText), Buttons::Ok, Icon::None, t.Strings(ExcelIncompleteTitleText));
        // The window stays open here, with the comment still in its box.
        return;
    }
    // The comment as the user left it goes with the run.
    s.Kommentar = comment_->text();
    // Runs without the progress display that the export window adds to its sources.
    AddExcelDoc(s, w_.context().sources ? w_.context().sources() : ExcelExportSources{}, w_.context().prompt,
                w_.context().series);
    hide();
}

void ConfirmCopyToExcelForm::Cancel_Click()
{
    // Nothing has been written to the selection at this point, so hiding is enough; the edited
    // comment is replaced at the next Load.
    hide();
}

void ConfirmCopyToExcelForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

}  // namespace kr7
