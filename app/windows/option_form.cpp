/*
 * Builds the six-page options window, fills it from the settings and the project, and writes the
 * choices back on OK. The constructor creates the widgets and connections and ends with load(),
 * which puts current values into the boxes and into members such as weekdays_ and margins_;
 * fields_ ties the number boxes to those members. The folder page edits copies_, while opened_
 * keeps the entries as they were, so that OK can tell what the user changed. Several controls,
 * among them language, print font and page choice, write to the settings at once and are not
 * undone by Cancel. OK, Cancel and the price button all end in done(), which saves the settings.
 */
#include "app/windows/option_form.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/report_header.h"
#include "core/ui/data_file_locator.h"
#include "core/ui/form_translation.h"
#include "core/ui/main_module.h"
#include "app/mainwindow/menu_tree.h"
#include "core/ui/number_fields.h"
#include "core/ui/screen_fit.h"
#include "model/project/project_model.h"
#include "output/diagrams/result_diagrams.h"
#include "model/project/input_ranges.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// The text constants here are numbers in the language texts, turned into words with Strings() at
// run time, which lets Rename_OtionForm re-caption the open window after a language switch.
constexpr int OptionCaptionText = 7031;
// Menu captions and page headings are separate tables because page 4 uses 4996 in the menu and
// 3510 above the page; the other five pairs agree. Both are indexed by page number.
constexpr int PageTexts[OptionForm::Pages] = {314, 2130, 2131, 2132, 4996, 1171};
constexpr int PageHeadingTexts[OptionForm::Pages] = {314, 2130, 2131, 2132, 3510, 1171};
// The position in this table is the value stored in WorkingMode, so swapping the two would change
// the meaning of saved settings.
constexpr int StartChoiceTexts[2] = {6657, 6658};
constexpr int FileMissingText = 6680;
constexpr int FillFailedText = 2143, FillFailedTitleText = 2144;

// The rows of the folder list: the folder-table entry, the list text, the explanation and the kind word
// that names the entry's full default file name. The heat-plant rows and the rows after it may re-read
// their file; only the heat-plant library is re-read. The last row edits the typical-climate entry that
// its caption, explanation and kind word all name.
struct FolderRow {
    // Index into copies_, opened_ and the settings' folder table. It is not the list row, so
    // convert with folderEntryOfRow before indexing any of them.
    int entry;
    int listText;
    int explanation;
    // nullptr where no full default file name is to be looked up; kindWordOfRow turns it into an
    // empty string, which SpaceFiles_Click tests.
    const char* kind;
    // Enables the ReadFile button while the row is selected.
    bool read;
};
// The order here is the order of the list on the page: fillFolderList adds one item per row, and
// the list's row number is used directly as an index back into this table.
constexpr FolderRow FolderTable[OptionForm::FolderRows] = {
    {Adress::ProgramIndex, 3900, 3800, "Program", false},
    {Adress::IniIndex, 3901, 3801, "ProgramIni", false},
    {Adress::LanguageIndex, 3902, 3802, "Language", false},
    {Adress::ClimateIndex, 3904, 3804, "Climate", false},
    {Adress::ClimateKLMIndex, 3905, 3805, "ClimateKLM", false},
    {Adress::ScheduleIndex, 3906, 3806, nullptr, false},
    {Adress::ProjectIndex, 3907, 3807, "Project", false},
    {Adress::MaterialIndex, 3908, 3808, "Material", false},
    {Adress::WindowIndex, 3909, 3809, "Window", false},
    {Adress::PeopleIndex, 3910, 3810, "People", false},
    {Adress::AuthorityIndex, 3911, 3811, "Authority", false},
    {Adress::AshraeIndex, 3912, 3812, "Ashrae", false},
    {Adress::EnergyIndex, 3913, 3813, "Energy", false},
    {Adress::TypeBuildIndex, 3914, 3814, "TypeBuild", false},
    {Adress::ReportsIndex, 3915, 3815, nullptr, false},
    {Adress::HeatPlantIndex, 3916, 3816, "HeatPlant", true},
    {Adress::PrimenergyIndex, 6674, 3817, "PrimEnergy", true},
    {Adress::TypeStart1Index, 6675, 3818, "TypeStart1", true},
    {Adress::TypeStart2Index, 6676, 3819, "TypeStart2", true},
    {Adress::ClimateControlIndex, 6677, 3820, "ClimateControl", true},
    {Adress::AverageYearIndex, 6678, 6682, "AverageYear", true},
};

// The captions of the indoor-temperature diagram's choices; 2, 4, 6 and 8 are small boxes of their own.
constexpr int DiagTexts[10] = {2142, 3433, 0, 3434, 0, 3435, 0, 3436, 0, 3432};

// Gives 1 for a ticked box. Some other switches in this window are stored as -1 when on, so
// readers of either kind test for nonzero and not for 1.
std::int16_t checkValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// A colour as the settings keep it (blue * 65536 + green * 256 + red) and back.
std::int32_t storedColour(const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); }
// The masks take one byte each and drop anything above the lowest 24 bits. For example 33023 is 0
// * 65536 + 128 * 256 + 255, and comes back as red 255, green 128, blue 0.
QColor shownColour(std::int32_t v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }

// QColor::name() gives the #rrggbb form that a style sheet accepts. The call replaces the label's
// whole style sheet, so the border has to be repeated with each colour.
void showSwatch(QLabel* swatch, std::int32_t colour)
{
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black").arg(shownColour(colour).name()));
}

}  // namespace

// The row must lie between 0 and FolderRows - 1, as it is used as an index without a check.
// Handlers in this window test selectedRow_ >= 0 before they call it.
int OptionForm::folderEntryOfRow(int row) { return FolderTable[std::size_t(row)].entry; }

QString OptionForm::kindWordOfRow(int row)
{
    const char* kind = FolderTable[std::size_t(row)].kind;
    return kind ? QString::fromLatin1(kind) : QString();
}

// Returns the page's working copy, which already holds edits that OK has not stored yet, and not
// the entry in the settings.
const AdressSpec& OptionForm::folderCopy(int row) const { return *copies_[std::size_t(folderEntryOfRow(row))]; }

// Creates fields_ first, then the pages, then registers the number boxes, and calls load() at the
// very end. Signal handlers capture loop indices by value, since they run long after the loops
// have finished.
OptionForm::OptionForm(OptionFormContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("OptionForm"));
    setProperty("Tag", OptionCaptionText);
    const Texts& texts = c_.settings.Language();
    fields_ = std::make_unique<NumberFields>(c_.prompt, texts, this);

    auto* outer = new QVBoxLayout(this);
    auto* bar = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    outer->setMenuBar(bar);
    // Menu action, page widget and page number share the index p. All pages sit in the same layout
    // one under another, and showPage makes one of them visible at a time.
    for (int p = 0; p < Pages; ++p) {
        menu[std::size_t(p)] = bar->addAction(QString());
        menu[std::size_t(p)]->setObjectName(QStringLiteral("menu%1").arg(p));
        connect(menu[std::size_t(p)], &QAction::triggered, this, [this, p] { showPage(p); });
        auto* page = Named(new QWidget(this), QStringLiteral("MenuP_%1").arg(p));
        MenuP[std::size_t(p)] = page;
        outer->addWidget(page);
    }
    // Makes the bold heading label of a page. The page becomes its parent and so owns it; the
    // caller only places it in the grid.
    auto heading = [](QWidget* page, int p) {
        auto* h = Named(new QLabel(page), QStringLiteral("ovskr_%1").arg(p), PageHeadingTexts[p]);
        h->setStyleSheet(QStringLiteral("font-weight: bold"));
        return h;
    };

    // ---- Page 0: general settings ----
    {
        QWidget* page = MenuP[0];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 0), 0, 0, 1, 2);
        ExportExcel_Version_1_checkbox =
            Named(new QCheckBox(page), QStringLiteral("ExportExcel_Version_1_checkbox"), 6655);
        OnlyClipboard_Check = Named(new QCheckBox(page), QStringLiteral("OnlyClipboard_Check"), 6656);
        grid->addWidget(ExportExcel_Version_1_checkbox, 1, 0, 1, 2);
        grid->addWidget(OnlyClipboard_Check, 2, 0, 1, 2);
        SellectionOfStart = Named(new QComboBox(page), QStringLiteral("SellectionOfStart"));
        grid->addWidget(SellectionOfStart, 3, 0);
        auto* numbers = new QGridLayout;
        Vdag = Named(new QLineEdit(page), QStringLiteral("Vdag"));
        FreeSolar = Named(new QLineEdit(page), QStringLiteral("FreeSolar"));
        FreePerson = Named(new QLineEdit(page), QStringLiteral("FreePerson"));
        numbers->addWidget(Named(new QLabel(page), QStringLiteral("Label2"), 6659), 0, 0);
        numbers->addWidget(Vdag, 0, 1);
        numbers->addWidget(Named(new QLabel(page), QStringLiteral("Label3_0"), 6660), 1, 0);
        numbers->addWidget(FreeSolar, 1, 1);
        numbers->addWidget(Named(new QLabel(page), QStringLiteral("Label3_1"), 6661), 2, 0);
        numbers->addWidget(FreePerson, 2, 1);
        for (QLineEdit* box : {Vdag, FreeSolar, FreePerson})
            box->setMaximumWidth(80);
        grid->addLayout(numbers, 4, 0, 1, 2);

        AdvanceUserFrame = Named(new QGroupBox(page), QStringLiteral("AdvanceUserFrame"));
        auto* adv = new QVBoxLayout(AdvanceUserFrame);
        AdvanceUser = Named(new QCheckBox(AdvanceUserFrame), QStringLiteral("AdvanceUser"), 6662);
        TagLine = Named(new QCheckBox(AdvanceUserFrame), QStringLiteral("TagLine"), 6663);
        adv->addWidget(AdvanceUser);
        adv->addWidget(TagLine);
        grid->addWidget(AdvanceUserFrame, 5, 0);
        ShowNoClimateSystem = Named(new QCheckBox(page), QStringLiteral("ShowNoClimateSystem"), 6664);
        ShowBuildingNetNeed = Named(new QCheckBox(page), QStringLiteral("ShowBuildingNetNeed"), 6665);
        grid->addWidget(ShowNoClimateSystem, 6, 0);
        grid->addWidget(ShowBuildingNetNeed, 7, 0);

        auto* Frame2 = Named(new QGroupBox(page), QStringLiteral("Frame2"), 2092);
        auto* mem = new QVBoxLayout(Frame2);
        // The order fixes what each box means: load() and Ok_Click tie index 0 to Pl_BalMem, 1 to
        // Pl_RetMem and 2 to Pl_OutMem.
        const int memTexts[3] = {1011, 2137, 1004};
        for (int k = 0; k < 3; ++k) {
            Memkurv[std::size_t(k)] = Named(new QCheckBox(Frame2), QStringLiteral("Memkurv_%1").arg(k), memTexts[k]);
            mem->addWidget(Memkurv[std::size_t(k)]);
        }
        // Spans grid rows 5 to 7, beside AdvanceUserFrame and the two boxes below it.
        grid->addWidget(Frame2, 5, 1, 3, 1);

        auto* scale = new QGridLayout;
        // Index 0 is the manual scale and index 1 the other choice. Both buttons have the page
        // itself as parent, which makes Qt treat them as one exclusive group; another radio button
        // placed straight on this page would join that group.
        autoeffekt[0] = Named(new QRadioButton(page), QStringLiteral("autoeffekt_0"), 2087);
        autoeffekt[1] = Named(new QRadioButton(page), QStringLiteral("autoeffekt_1"), 2086);
        effskala = Named(new QLineEdit(page), QStringLiteral("effskala"));
        effskala->setMaximumWidth(80);
        // Lets eventFilter see the focus entering the box, for which QLineEdit has no signal of
        // its own.
        effskala->installEventFilter(this);
        scale->addWidget(autoeffekt[0], 0, 0);
        scale->addWidget(effskala, 0, 1);
        scale->addWidget(autoeffekt[1], 1, 0, 1, 2);
        grid->addLayout(scale, 8, 0, 1, 2);
        lines = Named(new QCheckBox(page), QStringLiteral("lines"), 2136);
        OP_Raster = Named(new QCheckBox(page), QStringLiteral("OP_Raster"), 2133);
        Start_m_n_p = Named(new QCheckBox(page), QStringLiteral("Start_m_n_p"), 2138);
        Timskala = Named(new QCheckBox(page), QStringLiteral("Timskala"), 2134);
        Symetri = Named(new QCheckBox(page), QStringLiteral("Symetri"), 2135);
        showmeny = Named(new QCheckBox(page), QStringLiteral("showmeny"), 3429);
        showmaxandmin = Named(new QCheckBox(page), QStringLiteral("showmaxandmin"), 3428);
        grid->addWidget(lines, 9, 0);
        grid->addWidget(OP_Raster, 9, 1);
        grid->addWidget(Start_m_n_p, 10, 0);
        grid->addWidget(Timskala, 10, 1);
        grid->addWidget(Symetri, 11, 0, 1, 2);
        grid->addWidget(showmeny, 12, 0, 1, 2);
        grid->addWidget(showmaxandmin, 13, 0, 1, 2);
        grid->setRowStretch(14, 1);
        // Connected to toggled and not clicked, so the clipboard box also follows when load()
        // ticks the export box.
        connect(ExportExcel_Version_1_checkbox, &QCheckBox::toggled, this,
                [this](bool on) { OnlyClipboard_Check->setEnabled(!on); });
        // textChanged fires for text set by code as well as for typing, so a stored scale that is
        // out of range is replaced as soon as it is shown. textEdited, used next, fires for the
        // user's typing alone, so filling the box does not switch to the manual scale.
        connect(effskala, &QLineEdit::textChanged, this, [this] { effskala_Change(); });
        // Typing a scale chooses the manual scale as going into the box does. The choice is in force at
        // once and stays when the window is cancelled.
        connect(effskala, &QLineEdit::textEdited, this, [this] { chooseManualScale(true); });
        // clicked is not emitted by setChecked, so load() can mark the stored choice without
        // writing ManuelScale.
        for (int i = 0; i < 2; ++i)
            connect(autoeffekt[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { chooseManualScale(i == 0); });
    }

    // ---- Page 1: printer, print font, print area ----
    {
        QWidget* page = MenuP[1];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 1), 0, 0, 1, 2);
        auto* Frame1 = Named(new QGroupBox(page), QStringLiteral("Frame1"), 6666);
        auto* pr = new QGridLayout(Frame1);
        Sel_printer = Named(new QCheckBox(Frame1), QStringLiteral("Sel_printer"), 3431);
        Printername = Named(new QLabel(Frame1), QStringLiteral("Printername"), 2075);
        Printername->setProperty("DataText", true);
        Text1 = Named(new QLineEdit(Frame1), QStringLiteral("Text1"));
        // Display only: showPrinter puts the printer's resolution here.
        Text1->setReadOnly(true);
        Text1->setMaximumWidth(80);
        Bytskrivare = Named(new QPushButton(Frame1), QStringLiteral("Bytskrivare"), 2074);
        pr->addWidget(Sel_printer, 0, 0, 1, 3);
        pr->addWidget(Printername, 1, 0);
        pr->addWidget(Text1, 1, 1);
        pr->addWidget(Bytskrivare, 1, 2);
        grid->addWidget(Frame1, 1, 0, 1, 2);

        auto* Frame3D1 = Named(new QGroupBox(page), QStringLiteral("Frame3D1"), 6667);
        auto* fo = new QGridLayout(Frame3D1);
        Namn = Named(new QLabel(Frame3D1), QStringLiteral("Namn"), 2084);
        Namn->setProperty("DataText", true);
        size = Named(new QLabel(Frame3D1), QStringLiteral("size"));
        Bold = Named(new QCheckBox(Frame3D1), QStringLiteral("Bold"), 2139);
        Italic = Named(new QCheckBox(Frame3D1), QStringLiteral("Italic"), 2140);
        BytFont = Named(new QPushButton(Frame3D1), QStringLiteral("BytFont"), 2074);
        fo->addWidget(Namn, 0, 0, 1, 2);
        fo->addWidget(Named(new QLabel(Frame3D1), QStringLiteral("Storlek"), 2085), 1, 0);
        fo->addWidget(size, 1, 1);
        fo->addWidget(Bold, 2, 0);
        fo->addWidget(Italic, 2, 1);
        fo->addWidget(BytFont, 3, 1);
        grid->addWidget(Frame3D1, 2, 0);

        auto* Marginaler = Named(new QGroupBox(page), QStringLiteral("Marginaler"), 2077);
        auto* ma = new QGridLayout(Marginaler);
        // Same order as margins_: Yo, Xs, Xo, Ys. The table is repeated where the boxes are
        // registered with fields_, so a change of order has to be made in both tables, in load()
        // and in Ok_Click.
        const int marginTexts[4] = {6669, 6008, 6671, 6007};
        for (int k = 0; k < 4; ++k) {
            valm[std::size_t(k)] = Named(new QLineEdit(Marginaler), QStringLiteral("valm_%1").arg(k));
            valm[std::size_t(k)]->setMaximumWidth(80);
            ma->addWidget(Named(new QLabel(Marginaler), QStringLiteral("valmL_%1").arg(k), marginTexts[k]), k, 0);
            ma->addWidget(valm[std::size_t(k)], k, 1);
        }
        grid->addWidget(Marginaler, 2, 1);
        frames = Named(new QCheckBox(page), QStringLiteral("frames"), 2141);
        OptionBlankett = Named(new QPushButton(page), QStringLiteral("OptionBlankett"), 7074);
        grid->addWidget(frames, 3, 0);
        grid->addWidget(OptionBlankett, 3, 1);
        grid->setRowStretch(4, 1);
        connect(Bytskrivare, &QPushButton::clicked, this, [this] { Bytskrivare_Click(); });
        connect(BytFont, &QPushButton::clicked, this, [this] { BytFont_Click(); });
        // The print font's styles and the millimetre scale act on the print settings at once; a cancel
        // keeps them.
        connect(Bold, &QCheckBox::toggled, this, [this](bool on) {
            // toggled fires for load() too. The handler then writes back the state just read,
            // which turns a nonzero stored style into 1; BytFont_Click blocks the signal instead
            // and stores the styles itself.
            font_.setBold(on);
            c_.settings.prints().FontBold = on ? 1 : 0;
            showFont();
        });
        connect(Italic, &QCheckBox::toggled, this, [this](bool on) {
            font_.setItalic(on);
            c_.settings.prints().FontItalic = on ? 1 : 0;
            showFont();
        });
        connect(frames, &QCheckBox::clicked, this, [this](bool on) { c_.settings.prints().mm_scale = on ? 1 : 0; });
        // The callbacks in c_ may be empty. This one is tested while building, so that the button
        // is greyed with an explanation; others are tested at the moment they are needed.
        if (c_.openSheetHeader) {
            connect(OptionBlankett, &QPushButton::clicked, this, [this] { c_.openSheetHeader(); });
        } else {
            OptionBlankett->setEnabled(false);
            OptionBlankett->setToolTip(texts.Strings(MenuComesLaterText));
        }
    }

    // ---- Page 2: indoor-temperature diagram ----
    {
        QWidget* page = MenuP[2];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 2), 0, 0, 1, 4);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("Label27"), 2088), 1, 1);
        // Each curve row: its own box, the small memory box beside it, its colour button and swatch.
        int row = 2;
        // Box 0 takes row 2 across both columns. Odd boxes go in column 0 and the even box after
        // each goes beside it and moves on a row, so 1 and 2 share row 3, 3 and 4 row 4, 5 and 6
        // row 5, 7 and 8 row 6. Box 9 ends alone on row 7.
        for (int i = 0; i < 10; ++i) {
            Diag_m2[std::size_t(i)] = Named(new QCheckBox(page), QStringLiteral("Diag_m2_%1").arg(i), DiagTexts[i]);
            if (i == 0 || i == 9) {
                grid->addWidget(Diag_m2[std::size_t(i)], row++, 0, 1, 2);
            } else if (i % 2 == 1) {
                grid->addWidget(Diag_m2[std::size_t(i)], row, 0);
            } else {
                grid->addWidget(Diag_m2[std::size_t(i)], row++, 1);
            }
        }
        // The colour buttons take rows 2 to 6 and so stand beside boxes 0, 1, 3, 5 and 7. The
        // index i is the curve number used with LineColor, not the box number.
        for (int i = 0; i < 5; ++i) {
            Colch[std::size_t(i)] = Named(new QPushButton(page), QStringLiteral("Colch_%1").arg(i), 2071);
            Co[std::size_t(i)] = Named(new QLabel(page), QStringLiteral("Co_%1").arg(i));
            Co[std::size_t(i)]->setFixedSize(40, 18);
            grid->addWidget(Colch[std::size_t(i)], 2 + i, 2);
            grid->addWidget(Co[std::size_t(i)], 2 + i, 3);
            connect(Colch[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Colch_Click(i); });
        }
        grid->setRowStretch(row + 1, 1);
    }

    // ---- Page 3: folders and files ----
    {
        QWidget* page = MenuP[3];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 3), 0, 0, 1, 3);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("ovskr_5"), 3516), 1, 0);
        SpaceFiles = Named(new QListWidget(page), QStringLiteral("SpaceFiles"));
        SpaceFiles->setMinimumHeight(260);
        // Spans rows 2 to 7, the height of the controls to its right down to the ReadFile button;
        // the wait panel on row 8 lies below that button.
        grid->addWidget(SpaceFiles, 2, 0, 6, 1);
        ovskrinfo = Named(new QLabel(page), QStringLiteral("ovskrinfo"));
        ovskrinfo->setWordWrap(true);
        grid->addWidget(ovskrinfo, 2, 1, 1, 2);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("ovskr_6"), 3517), 3, 1);
        FileDirBox = Named(new QLineEdit(page), QStringLiteral("FileDirBox"));
        grid->addWidget(FileDirBox, 3, 2);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("ovskr_8"), 3518), 4, 1);
        FileNameBox = Named(new QLineEdit(page), QStringLiteral("FileNameBox"));
        grid->addWidget(FileNameBox, 4, 2);
        FileUpdateBox = Named(new QCheckBox(page), QStringLiteral("FileUpdateBox"), 3430);
        grid->addWidget(FileUpdateBox, 5, 2);
        FileNameBoxL = Named(new QLabel(page), QStringLiteral("FileNameBoxL"));
        FileNameBoxL->setProperty("DataText", true);
        FileNameBoxL->setWordWrap(true);
        grid->addWidget(FileNameBoxL, 6, 1, 1, 2);
        ReadFile = Named(new QPushButton(page), QStringLiteral("ReadFile"), 6673);
        // Nothing is selected at first; SpaceFiles_Click enables the button for rows whose read
        // flag is set.
        ReadFile->setEnabled(false);
        grid->addWidget(ReadFile, 7, 2, Qt::AlignLeft);
        WaitPanel = Named(new QFrame(page), QStringLiteral("WaitPanel"));
        WaitPanel->setFrameShape(QFrame::Box);
        auto* wait = new QHBoxLayout(WaitPanel);
        wait->addWidget(Named(new QLabel(WaitPanel), QStringLiteral("WaitPanelLabel"), 6679));
        WaitPanel->hide();
        grid->addWidget(WaitPanel, 8, 1, 1, 2);
        grid->setColumnStretch(2, 1);
        // The list takes the height the page has to spare; the headings stay at the top.
        grid->setRowStretch(7, 1);
        // Hides the wait panel 1.5 seconds after ReadFile_Click starts it, and a new start counts
        // from the beginning again. A timer only fires when the event loop runs, so a read that
        // holds up the loop for longer keeps the panel up until it returns.
        WaitPanelTimer = new QTimer(this);
        WaitPanelTimer->setObjectName(QStringLiteral("WaitPanelTimer"));
        WaitPanelTimer->setSingleShot(true);
        WaitPanelTimer->setInterval(1500);
        connect(WaitPanelTimer, &QTimer::timeout, WaitPanel, &QWidget::hide);
        // currentRowChanged also follows the arrow keys, so moving through the list without the
        // mouse fills the boxes as well.
        connect(SpaceFiles, &QListWidget::currentRowChanged, this, [this] { SpaceFiles_Click(); });
        // Each change goes straight into the selected row's copy. The test matters while
        // SpaceFiles_Click fills the boxes: with the former row still selected, the new row's
        // folder would be written into the former row's copy.
        connect(FileDirBox, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (selectedRow_ >= 0)
                copies_[std::size_t(folderEntryOfRow(selectedRow_))]->Dir = t;
        });
        connect(FileNameBox, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (selectedRow_ >= 0)
                copies_[std::size_t(folderEntryOfRow(selectedRow_))]->FileName = t;
        });
        // The user's click only: showing a row's value does not write it back.
        connect(FileUpdateBox, &QCheckBox::clicked, this, [this](bool on) {
            if (selectedRow_ >= 0)
                copies_[std::size_t(folderEntryOfRow(selectedRow_))]->Update = on ? 1 : 0;
        });
        connect(ReadFile, &QPushButton::clicked, this, [this] { ReadFile_Click(); });
    }

    // ---- Page 4: national settings ----
    {
        QWidget* page = MenuP[4];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 4), 0, 0, 1, 2);
        auto* spraksel = Named(new QGroupBox(page), QStringLiteral("spraksel"), 3496);
        auto* lan = new QGridLayout(spraksel);
        // A fixed number of slots is created hidden; buildLanguageList later shows as many as
        // there are language files. Creating them once keeps the connections in place.
        for (int k = 0; k < LanguageSlots; ++k) {
            LanSelection[std::size_t(k)] = Named(new QRadioButton(spraksel), QStringLiteral("LanSelection_%1").arg(k));
            LanSelection[std::size_t(k)]->setProperty("DataText", true);
            LanSelectionFlag[std::size_t(k)] = Named(new QLabel(spraksel), QStringLiteral("LanSelectionFlag_%1").arg(k));
            LanSelection[std::size_t(k)]->hide();
            LanSelectionFlag[std::size_t(k)]->hide();
            lan->addWidget(LanSelectionFlag[std::size_t(k)], k, 0);
            lan->addWidget(LanSelection[std::size_t(k)], k, 1);
            // The user's choice only: the list marks the language in force without switching to it.
            connect(LanSelection[std::size_t(k)], &QRadioButton::clicked, this, [this, k] { LanSelection_Click(k); });
        }
        lan->setColumnStretch(2, 1);
        grid->addWidget(spraksel, 1, 0, 2, 1);
        // A group box of their own makes these two buttons exclude each other without disturbing
        // the language buttons, which have a different parent. The index of the chosen button is
        // the value of ClimatInputMode.
        auto* regions = new QGroupBox(page);
        regions->setObjectName(QStringLiteral("RegSelFrame"));
        auto* reg = new QVBoxLayout(regions);
        RegSel[0] = Named(new QRadioButton(regions), QStringLiteral("RegSel_0"), 4998);
        RegSel[1] = Named(new QRadioButton(regions), QStringLiteral("RegSel_1"), 4999);
        reg->addWidget(RegSel[0]);
        reg->addWidget(RegSel[1]);
        grid->addWidget(regions, 1, 1);
        Viewcode = Named(new QCheckBox(page), QStringLiteral("Viewcode"), 4997);
        grid->addWidget(Viewcode, 2, 1);
        grid->setRowStretch(3, 1);
        // Takes effect immediately and is not undone by Cancel. The text tool is opened when the
        // box is ticked; clearing the box only resets the flag.
        connect(Viewcode, &QCheckBox::clicked, this, [this](bool on) {
            c_.settings.Language().environment().ShowTextNumbers = on;
            if (on && c_.showLanguageTextTool)
                c_.showLanguageTextTool();
        });
    }

    // ---- Page 5: further settings ----
    {
        QWidget* page = MenuP[5];
        auto* grid = new QGridLayout(page);
        grid->addWidget(heading(page, 5), 0, 0, 1, 2);
        color = Named(new QCheckBox(page), QStringLiteral("color"), 3437);
        grid->addWidget(color, 1, 0, 1, 2);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("Klimat_dirL"), 6668), 2, 0);
        Klimat_dir = Named(new QLineEdit(page), QStringLiteral("Klimat_dir"));
        grid->addWidget(Klimat_dir, 2, 1);
        grid->addWidget(Named(new QLabel(page), QStringLiteral("Label5"), 2095), 3, 0);
        Axelstart = Named(new QLineEdit(page), QStringLiteral("Axelstart"));
        Axelstart->setMaximumWidth(80);
        grid->addWidget(Axelstart, 3, 1, Qt::AlignLeft);
        Auto_view = Named(new QCheckBox(page), QStringLiteral("Auto_view"), 3432);
        toolbar = Named(new QCheckBox(page), QStringLiteral("toolbar"), 3441);
        Check_change = Named(new QCheckBox(page), QStringLiteral("Check_change"), 3438);
        Auto_calc = Named(new QCheckBox(page), QStringLiteral("Auto_calc"), 3440);
        priser = Named(new QPushButton(page), QStringLiteral("priser"), 2094);
        grid->addWidget(Auto_view, 4, 0, 1, 2);
        grid->addWidget(toolbar, 5, 0, 1, 2);
        grid->addWidget(Check_change, 6, 0, 1, 2);
        grid->addWidget(Auto_calc, 7, 0, 1, 2);
        grid->addWidget(priser, 8, 0, Qt::AlignLeft);
        grid->setRowStretch(9, 1);
        grid->setColumnStretch(1, 1);
        connect(priser, &QPushButton::clicked, this, [this] { priser_Click(); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Ok = Named(new QPushButton(this), QStringLiteral("Ok"), 286);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    Cancel->setProperty("CancelsInput", true);
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    // reject() reaches done() as accept() does, so Cancel also saves the settings, with whatever
    // the controls that act at once have changed in them.
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The number boxes: what OK stores, read from the model when the window opens.
    const double any = std::numeric_limits<double>::max();
    // Any number is accepted here because Ok_Click brings it into 0 to 7. The pairs of lambdas let
    // fields_ read and write the members, so the project itself is not touched until OK.
    fields_->add(Vdag, 6659, -any, any, [this] { return weekdays_; }, [this](double v) { weekdays_ = v; });
    // The free-heat limits are any temperature; the page corrections any length.
    fields_->add(FreeSolar, 6660, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return freeSolar_; }, [this](double v) { freeSolar_ = v; });
    fields_->add(FreePerson, 6661, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this] { return freePerson_; }, [this](double v) { freePerson_ = v; });
    // The limits are the same 1 and 20000 that effskala_Change tests; keep the two in step, or the
    // box would reset values that OK accepts.
    fields_->add(effskala, 2087, 1, 20000, [this] { return powerScale_; }, [this](double v) { powerScale_ = v; });
    // The duration axis cannot start at its end.
    fields_->add(Axelstart, 2095, 0, 99, [this] { return axisStart_; }, [this](double v) { axisStart_ = v; });
    const int marginTexts[4] = {6669, 6008, 6671, 6007};
    for (int k = 0; k < 4; ++k) {
        // Even indices are Yo and Xo, shown with one decimal; odd ones are Xs and Ys, shown with
        // three.
        const bool origin = k % 2 == 0;
        fields_->add(
            valm[std::size_t(k)], marginTexts[k], input_ranges::AnyFinite.min, input_ranges::AnyFinite.max, [this, k] { return margins_[std::size_t(k)]; },
            [this, k](double v) { margins_[std::size_t(k)] = v; },
            [origin](double v) { return Format(v, origin ? QStringLiteral("00.0") : QStringLiteral("0.000")); });
    }

    // The main window's menu entry and quick-key panel follow their boxes at once, and a cancel keeps them.
    connect(AdvanceUser, &QCheckBox::clicked, this, [this](bool on) {
        if (c_.showIndoorTempSpecEntry)
            c_.showIndoorTempSpecEntry(on);
    });
    connect(toolbar, &QCheckBox::clicked, this, [this](bool on) {
        // The switch goes with the panel, so that the next opening and the next start show what is shown.
        c_.settings.toolbar = checkValue(toolbar);
        if (c_.showToolStrip)
            c_.showToolStrip(on);
    });

    // Must come last: it sets widgets on every page and then has fields_ show the registered
    // boxes, so all of them have to exist by now.
    load();
}

// Defined here, where number_fields.h is included, because destroying the unique_ptr in fields_
// needs the complete NumberFields type.
OptionForm::~OptionForm() = default;

// The event is only watched and then passed on to the base class, so the box still receives its
// focus as usual.
bool OptionForm::eventFilter(QObject* watched, QEvent* event)
{
    // Going into the power-scale box chooses the manual scale.
    if (watched == effskala && event->type() == QEvent::FocusIn)
        chooseManualScale(true);
    return QDialog::eventFilter(watched, event);
}

// Marks the choice and stores it in one step, for typing, for focus and for the two buttons.
// setChecked does not emit clicked, so the call cannot come back here through the buttons' own
// handlers. Qt clears the other button of the pair.
void OptionForm::chooseManualScale(bool manual)
{
    autoeffekt[manual ? 0 : 1]->setChecked(true);
    c_.settings.ManuelScale = manual ? -1 : 0;
}

// Fills the window from the settings, the switches and the project. The captions come first,
// because they refill the start list in which a row is then selected. Members behind the number
// boxes are set along the way and shown together at the end.
void OptionForm::load()
{
    ProgramSettings& s = c_.settings;
    const ProjectBuilding& kr = c_.project.kr;
    Rename_OtionForm();
    // Brings an unexpected stored mode to the nearest row: 5 selects row 1 and -1 selects row 0.
    SellectionOfStart->setCurrentIndex(std::clamp<int>(s.WorkingMode, 0, 1));
    Sel_printer->setChecked(s.SelectedPrinter != 0);
    // Two separate copies of each entry: the page edits the first, and the second stays as it was,
    // so that OK can compare them field by field.
    for (int i = 0; i < Adress::Count; ++i) {
        copies_[std::size_t(i)] = s.Adress().AressReg(i)->CopyOf();
        opened_[std::size_t(i)] = s.Adress().AressReg(i)->CopyOf();
    }
    // The edited value and the opening value start out equal. Ok_Click takes a difference between
    // them as the user's change, so the two must be set together.
    weekdays_ = weekdaysOpened_ = kr.KR_TimePart(1);
    freeSolar_ = freeSolarOpened_ = kr.Kr_FreeSolarHeat;
    freePerson_ = freePersonOpened_ = kr.Kr_FreePersonalHeat;
    showmeny->setChecked(c_.ShowGraphInfoMenu);
    showmaxandmin->setChecked(c_.switches.Pl_ShowMaxMinTemp != 0);
    Viewcode->setChecked(s.Language().environment().ShowTextNumbers);
    Viewcode->setVisible(c_.developer);
    AdvanceUser->setChecked(c_.switches.Pl_AdvancedInput != 0);
    TagLine->setChecked(c_.switches.Pl_DrawCurvesAsBars != 0);
    buildLanguageList();
    // Version 2 and above tick the box; Ok_Click stores 2 for ticked and 1 for clear, so a higher
    // stored number becomes 2 after OK.
    ExportExcel_Version_1_checkbox->setChecked(s.ExcelExportVersion > 1);
    // setChecked emits toggled only when the state really changes, so the enabling is also set
    // directly here.
    OnlyClipboard_Check->setEnabled(!ExportExcel_Version_1_checkbox->isChecked());
    OnlyClipboard_Check->setChecked(s.ExcelExportToClipboard != 0);
    // A stored value other than 1 selects the first button.
    RegSel[s.ClimatInputMode.toInteger() == 1 ? 1 : 0]->setChecked(true);
    // The page shown last opens again; a stored page the window has not shows none until one is chosen.
    if (s.OptionTap >= 0 && s.OptionTap < Pages)
        showPage(s.OptionTap);
    else
        for (QWidget* page : MenuP)
            page->hide();
    // A RuntimeError from here on skips the remaining lines of the block and is reported in a
    // message. It goes no further, so the constructor completes and boxes not yet reached keep
    // their initial state.
    try {
        // The print settings: the printer, the print font as it is stored, the print area.
        showPrinter();
        const PrinterProp& p = s.prints();
        font_ = QFont(p.FontName.isEmpty() ? font().family() : p.FontName);
        // QFont does not accept a point size of zero or less, so a stored size of 0 becomes 1.
        font_.setPointSize(std::max<int>(1, p.Fontsize));
        font_.setBold(p.FontBold != 0);
        font_.setItalic(p.FontItalic != 0);
        // Ticking the box runs its toggled handler, which uses font_; the styles are therefore put
        // into font_ before either box is set.
        Bold->setChecked(font_.bold());
        Italic->setChecked(font_.italic());
        showFont();
        frames->setChecked(p.mm_scale != 0);
        // The colours the indoor-temperature diagram draws its curves in: those of curves 0, 3 and 4 are
        // no colours the settings hold, which read black, as those curves are drawn.
        for (int i = 0; i < 5; ++i) {
            colours_[std::size_t(i)] = s.LineColor(3, i);
            showSwatch(Co[std::size_t(i)], colours_[std::size_t(i)]);
        }
        Start_m_n_p->setChecked(s.NewStart != 0);
        toolbar->setChecked(s.toolbar != 0);
        Auto_calc->setChecked(s.AutoCalc != 0);
        Auto_view->setChecked(s.AutoView != 0);
        Check_change->setChecked(s.CheckChange != 0);
        color->setChecked(s.ColorMeny != 0);
        // The box keeps what the settings hold; a value outside the accepted range shows as 40.
        powerScale_ = s.SKALA;
        (s.ManuelScale != 0 ? autoeffekt[0] : autoeffekt[1])->setChecked(true);
        OP_Raster->setChecked(s.Raster != 0);
        Klimat_dir->setText(s.Adress().Climate()->Dir);
        Memkurv[0]->setChecked(s.Pl_BalMem != 0);
        Memkurv[1]->setChecked(s.Pl_RetMem != 0);
        Memkurv[2]->setChecked(s.Pl_OutMem != 0);
        axisStart_ = s.Pv_Enlarge;
        lines->setChecked(s.Partdesk(1) != 0);
        Symetri->setChecked(s.Symetri != 0);
        // The order Yo, Xs, Xo, Ys is that of the boxes valm[0] to valm[3] and of the assignments
        // in Ok_Click.
        margins_ = {p.Yo, p.Xs, p.Xo, p.Ys};
        for (int i = 0; i < 10; ++i)
            Diag_m2[std::size_t(i)]->setChecked(s.DiagOption_m2(i) != 0);
        Timskala->setChecked(s.HourScale);
        fillFolderList();
        ShowBuildingNetNeed->setChecked(s.ShowBuildingNetNeed != 0);
        ShowNoClimateSystem->setChecked(s.ShowNoClimateSystem != 0);
    } catch (const RuntimeError& e) {
        c_.prompt.message(s.Language().Strings(FillFailedText) + QLatin1Char('\n') + e.message(), Buttons::Ok,
                          Icon::Critical, s.Language().Strings(FillFailedTitleText));
    }
    // Runs after a failed fill too, so the number boxes show their members in either case. Setting
    // the scale's text here also triggers effskala_Change.
    fields_->showAll();
}

// Re-captions the window, both from load() and after a language switch. The general translation
// goes first, since it also writes to labels that hold live data; the printer and the font are put
// back after it.
void OptionForm::Rename_OtionForm()
{
    const Texts& texts = c_.settings.Language();
    SetFormLanguageTexts(*this, texts);
    setWindowTitle(texts.Strings(OptionCaptionText));
    // clear() forgets the selection, so it is kept here and set again. On the first call the list
    // is empty and the row is -1; adding items to an empty combo box selects the first, and
    // restoring -1 undoes that until load() chooses.
    const int row = SellectionOfStart->currentIndex();
    SellectionOfStart->clear();
    for (int t : StartChoiceTexts)
        SellectionOfStart->addItem(texts.Strings(t));
    SellectionOfStart->setCurrentIndex(row);
    // Also drops the selected folder row. Edits already made on that page survive, since they are
    // in copies_ and not in the list.
    fillFolderList();
    for (int p = 0; p < Pages; ++p)
        menu[std::size_t(p)]->setText(texts.Strings(PageTexts[p]));
    // The printer's name is no text of the language: the translation above put the label's caption there.
    showPrinter();
    // Every page item stays in sight whatever the language.
    if (QMenuBar* bar = findChild<QMenuBar*>(QStringLiteral("MenuBar")))
        setMinimumWidth(bar->sizeHint().width() + 24);
    // load() calls this again once the stored print font has been read, as font_ does not hold it
    // yet on the first pass.
    showFont();
}

// Expects a page from 0 to Pages - 1; load() checks the stored number before passing it on.
void OptionForm::showPage(int page)
{
    for (int p = 0; p < Pages; ++p)
        MenuP[std::size_t(p)]->setVisible(p == page);
    // Stored at once, so the page last looked at is remembered even after Cancel.
    c_.settings.OptionTap = std::int16_t(page);
    // A taller page grows the window: it stays wholly on the screen, its buttons in sight.
    if (isVisible())
        FitOnScreen(*this);
}

// The family name is drawn in the font itself as a sample, styles included; the size is shown as a
// number beside it.
void OptionForm::showFont()
{
    Namn->setFont(font_);
    Namn->setText(font_.family());
    size->setText(QString::number(font_.pointSizeF()));
}

// Puts 40 in the box as soon as its text gives no number from 1 to 20000. Typing 25000 digit by
// digit passes 2, 25, 250 and 2500, and turns into 40 at the fifth digit.
void OptionForm::effskala_Change()
{
    if (editingEffskala_)
        return;
    // The setText below emits textChanged and would enter this method again; the flag makes that
    // inner call return at once.
    editingEffskala_ = true;
    // Reads with the widest limits, so that the range is tested in one place, two lines further
    // on.
    const std::optional<double> v =
        ReadNumberField(effskala->text(), -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (!v || *v < 1 || *v > 20000)
        effskala->setText(QStringLiteral("40"));
    editingEffskala_ = false;
}

// ---- Folders and files ----

void OptionForm::fillFolderList()
{
    const Texts& texts = c_.settings.Language();
    // Clearing the list and resetting its row would emit currentRowChanged and run
    // SpaceFiles_Click half way through. The blocker lasts to the end of the method.
    const QSignalBlocker quiet(SpaceFiles);
    SpaceFiles->clear();
    for (const FolderRow& r : FolderTable)
        SpaceFiles->addItem(texts.Strings(r.listText));
    SpaceFiles->setCurrentRow(-1);
    selectedRow_ = -1;
    selectedKind_.clear();
}

// Shows the working copy of the row now current. A row of -1, meaning no selection, leaves the
// boxes as they are.
void OptionForm::SpaceFiles_Click()
{
    const int row = SpaceFiles->currentRow();
    if (row < 0 || row >= FolderRows)
        return;
    ReadFile->setEnabled(false);
    const FolderRow& r = FolderTable[std::size_t(row)];
    // The boxes show the row before it becomes the one they edit.
    selectedRow_ = -1;
    selectedKind_ = kindWordOfRow(row);
    ReadFile->setEnabled(r.read);
    ovskrinfo->setText(c_.settings.Language().Strings(r.explanation));
    const AdressSpec& copy = *copies_[std::size_t(r.entry)];
    FileDirBox->setText(copy.Dir);
    FileNameBox->setText(copy.FileName);
    FileUpdateBox->setChecked(copy.Update != 0);
    // The full name is looked up in the settings, so it shows the entry in force, while the boxes
    // above show the working copy with edits not yet stored.
    if (!selectedKind_.isEmpty())
        FileNameBoxL->setText(c_.settings.Adress().FileName(selectedKind_, c_.prompt));
    // From here on, changes in the boxes go to this row's copy.
    selectedRow_ = row;
}

// Re-reads the heat-plant library from the folder and name in the boxes, so an edit can be tried
// before OK stores it. Other rows return without doing anything, even where the button is enabled.
void OptionForm::ReadFile_Click()
{
    if (selectedRow_ < 0 || FolderTable[std::size_t(selectedRow_)].entry != Adress::HeatPlantIndex)
        return;
    WaitPanel->show();
    WaitPanel->raise();
    WaitPanelTimer->start();
    QString name = FileNameBox->text();
    // The words "Selected language" in a file name stand for the language in force: with English
    // chosen, "Plant Selected language.dat" becomes "Plant English.dat". The box and the copy keep
    // the placeholder.
    name.replace(QStringLiteral("Selected language"), c_.settings.DefinedLanguage());
    // filePath leaves an absolute file name as it is, so a full path typed in the name box
    // overrides the folder box.
    const QString path = QDir(FileDirBox->text()).filePath(name);
    // isFile() is false for a folder, so an empty name, which leads to the folder itself, ends in
    // the message as well.
    if (QFileInfo(path).isFile()) {
        if (c_.readHeatPlantLibrary)
            c_.readHeatPlantLibrary(path);
    } else {
        c_.prompt.message(c_.settings.Language().Strings(FileMissingText).arg(QDir::toNativeSeparators(path)),
                          Buttons::Ok);
    }
}

// ---- Language ----

void OptionForm::buildLanguageList()
{
    // Looks in the language folder of the settings, not in the folder page's working copy, so an
    // edit there has no effect on this list before OK.
    const QString folder = c_.settings.Adress().Language()->Dir;
    const QStringList files = listFiles(folder, QStringLiteral("*.cod"));
    const QString inForce = c_.settings.DefinedLanguage();
    for (int k = 0; k < LanguageSlots; ++k) {
        LanSelection[std::size_t(k)]->hide();
        LanSelectionFlag[std::size_t(k)]->hide();
    }
    // Files beyond the number of slots are left out; with fewer files the remaining slots stay
    // hidden.
    for (int k = 0; k < std::min<int>(LanguageSlots, int(files.size())); ++k) {
        // Takes the text before the first dot, so "English.cod" gives "English". The button's text
        // later serves as the language name in LanSelection_Click, so it must not be decorated.
        const QString name = files[k].section(QLatin1Char('.'), 0, 0);
        QRadioButton* option = LanSelection[std::size_t(k)];
        option->setText(name);
        option->show();
        LanSelectionFlag[std::size_t(k)]->show();
        const QString icon = QDir(folder).filePath(name + QStringLiteral(".ico"));
        // Without an icon file of the same name the flag label gets an empty pixmap.
        LanSelectionFlag[std::size_t(k)]->setPixmap(QFileInfo(icon).isFile() ? QIcon(icon).pixmap(16, 16) : QPixmap());
        // Letter case is ignored, as file names may differ in it from the stored language. When no
        // file matches, no button is marked.
        if (name.compare(inForce, Qt::CaseInsensitive) == 0)
            option->setChecked(true);
    }
}

// Switches the language immediately; Cancel does not bring the former one back.
void OptionForm::LanSelection_Click(int index)
{
    const QString name = LanSelection[std::size_t(index)]->text();
    // Compared before the switch, because afterwards the two names would be the same and the
    // change could no longer be seen.
    const bool other = name.compare(c_.settings.DefinedLanguage(), Qt::CaseInsensitive) != 0;
    c_.settings.setDefinedLanguage(name, c_.prompt);
    // The printed sheet header is made of language texts: another language gives the standard one in
    // that language. Choosing the language in force again keeps the user's own header.
    if (other)
        ResetBlanket(c_.settings, c_.settings.Language());
    // Done after the new language is in force, since the captions are read from it. The callback
    // that follows lets the rest of the program react.
    Rename_OtionForm();
    if (c_.languageChanged)
        c_.languageChanged();
}

// ---- Printer, font and colours ----

void OptionForm::showPrinter()
{
    // Without a callback the label keeps the text it has.
    if (c_.printerName)
        Printername->setText(c_.printerName());
    if (c_.printerResolution)
        Text1->setText(Format(c_.printerResolution(), QStringLiteral("0")));
}

void OptionForm::Bytskrivare_Click()
{
    if (c_.choosePrinter)
        c_.choosePrinter();
    // The printer chosen is in force: a beep, and its name and resolution are shown.
    c_.prompt.beep();
    showPrinter();
}

// The dialog starts from font_ and returns nothing when cancelled. A chosen font goes into the
// print settings at once, without waiting for OK.
void OptionForm::BytFont_Click()
{
    if (!c_.chooseFont)
        return;
    // A cancelled dialog keeps the font as it was.
    const std::optional<QFont> chosen = c_.chooseFont(font_, this);
    if (!chosen)
        return;
    font_ = *chosen;
    // With the signals open, each setChecked would run its toggled handler and write to the
    // settings in between; blocked, the four font settings are written together below.
    const QSignalBlocker b(Bold), i(Italic);
    Bold->setChecked(font_.bold());
    Italic->setChecked(font_.italic());
    showFont();
    PrinterProp& p = c_.settings.prints();
    // font_ keeps a fractional size while the settings hold whole points: 10.5 is stored as 10 and
    // 11.5 as 12.
    p.FontName = font_.family();
    // Whole points, a half to the even one.
    p.Fontsize = DynamicValue(font_.pointSizeF()).toInteger();
    p.FontBold = checkValue(Bold);
    p.FontItalic = checkValue(Italic);
}

// Changes only the window's own colour and its swatch; the settings get it in Ok_Click, so Cancel
// drops the choice. A cancelled dialog or an invalid colour changes nothing.
void OptionForm::Colch_Click(int index)
{
    if (!c_.chooseColor)
        return;
    const std::optional<QColor> chosen = c_.chooseColor(shownColour(colours_[std::size_t(index)]), this);
    if (!chosen || !chosen->isValid())
        return;
    colours_[std::size_t(index)] = storedColour(*chosen);
    showSwatch(Co[std::size_t(index)], colours_[std::size_t(index)]);
}

void OptionForm::priser_Click()
{
    // The options window closes as its Cancel does; the price window follows.
    openPricesAfter_ = true;
    // The flag has to be set before this call, because reject() runs done() before it returns and
    // the flag is read there.
    reject();
}

// ---- OK and closing ----

void OptionForm::Ok_Click()
{
    // Every number box is checked first: a refused one stores nothing at all.
    if (!fields_->acceptAll())
        return;
    // From here on nothing is refused: the members behind the number boxes hold accepted values,
    // and the rest comes straight from the widgets.
    ProgramSettings& s = c_.settings;
    ProjectBuilding& kr = c_.project.kr;
    c_.ShowGraphInfoMenu = showmeny->isChecked();
    // These switches store -1 for on, unlike checkValue, which gives 1.
    c_.switches.Pl_ShowMaxMinTemp = showmaxandmin->isChecked() ? -1 : 0;
    // currentIndex() is -1 when no row is selected, which is stored as mode 0.
    s.WorkingMode = std::int16_t(std::max(0, SellectionOfStart->currentIndex()));
    c_.switches.Pl_AdvancedInput = AdvanceUser->isChecked() ? -1 : 0;
    c_.switches.Pl_DrawCurvesAsBars = TagLine->isChecked() ? -1 : 0;
    // Called again although the box already acts on a click, so that the menu entry agrees with
    // the stored switch even if the box was never touched.
    if (c_.showIndoorTempSpecEntry)
        c_.showIndoorTempSpecEntry(AdvanceUser->isChecked());
    s.ExcelExportVersion = ExportExcel_Version_1_checkbox->isChecked() ? 2 : 1;
    s.ExcelExportToClipboard = checkValue(OnlyClipboard_Check);

    // The project's values: the week's weekdays (0 to 7, the rest holidays) and the free-heat limits.
    // Only a value the user changed is written: the project may have been replaced since the window opened.
    const float before[4] = {kr.KR_TimePart(1), kr.KR_TimePart(2), kr.Kr_FreeSolarHeat, kr.Kr_FreePersonalHeat};
    // The two parts always add up to a week: 5 gives 5 and 2, 9 is cut to 7 and gives 7 and 0, and
    // -1 becomes 0 and gives 0 and 7.
    if (weekdays_ != weekdaysOpened_) {
        const double n = std::min(std::max(weekdays_, 0.0), 7.0);
        kr.KR_TimePart(1) = float(n);
        kr.KR_TimePart(2) = float(7.0 - n);
    }
    if (freeSolar_ != freeSolarOpened_)
        kr.Kr_FreeSolarHeat = float(freeSolar_);
    if (freePerson_ != freePersonOpened_)
        kr.Kr_FreePersonalHeat = float(freePerson_);
    // Compares what the project holds now with what it held before, not the typed values. Typing 9
    // where 7 and 0 were stored writes 7 and 0 again, and counts as no change.
    const bool projectChanged = before[0] != kr.KR_TimePart(1) || before[1] != kr.KR_TimePart(2)
                                || before[2] != kr.Kr_FreeSolarHeat || before[3] != kr.Kr_FreePersonalHeat;

    s.toolbar = checkValue(toolbar);
    if (c_.showToolStrip)
        c_.showToolStrip(s.toolbar != 0);
    s.AutoCalc = checkValue(Auto_calc);
    s.AutoView = checkValue(Auto_view);
    s.CheckChange = checkValue(Check_change);
    s.ColorMeny = checkValue(color);
    s.HourScale = Timskala->isChecked();
    s.SelectedPrinter = checkValue(Sel_printer);
    // The power axis: the scale the box shows, in force for the diagrams when it is chosen by hand.
    s.SKALA = DynamicValue(powerScale_).toInteger();
    s.ManuelScale = autoeffekt[0]->isChecked() ? -1 : 0;
    // With the other choice the diagrams' current scale is left alone.
    if (s.ManuelScale != 0)
        c_.state.Pv_PowerScale = s.SKALA;
    s.NewStart = checkValue(Start_m_n_p);
    s.Raster = checkValue(OP_Raster);
    // Written only if the text differs from the folder at opening, so a climate folder changed
    // elsewhere in the meantime is not overwritten with the old one.
    if (Klimat_dir->text() != opened_[std::size_t(Adress::ClimateIndex)]->Dir)
        s.Adress().Climate()->Dir = Klimat_dir->text();
    s.Pl_BalMem = checkValue(Memkurv[0]);
    s.Pl_RetMem = checkValue(Memkurv[1]);
    s.Pl_OutMem = checkValue(Memkurv[2]);
    // Stored as a whole number with the same rounding as the font size: 12.5 becomes 12.
    s.Pv_Enlarge = DynamicValue(axisStart_).toInteger();
    s.setPartdesk(1, checkValue(lines));

    PrinterProp& p = s.prints();
    p.Yo = float(margins_[0]);
    p.Xs = float(margins_[1]);
    p.Xo = float(margins_[2]);
    p.Ys = float(margins_[3]);

    // Boxes 0 to 9 fill options 0 to 9; option 10 has no box on that page and is set separately
    // below.
    for (int i = 0; i < 10; ++i)
        s.setDiagOption_m2(i, checkValue(Diag_m2[std::size_t(i)]));
    s.Symetri = checkValue(Symetri);
    // Option 10 repeats the Symetri switch, so the two must be written together.
    s.setDiagOption_m2(10, s.Symetri);
    // Only curves 1 and 2 keep a colour of their own; a colour chosen for another stays unstored.
    for (int i = 0; i < 5; ++i)
        s.setLineColor(3, i, colours_[std::size_t(i)]);
    s.ClimatInputMode = std::int16_t(RegSel[1]->isChecked() ? 1 : 0);
    // The folder page's copies last: an edited climate folder there wins over the box above.
    // Each entry is changed where it is, so that whoever holds it sees the change and its information
    // file stays; it then serves as the kind's entry too.
    // Only the fields the user changed on the page: a folder that followed a file window meanwhile stays.
    for (int row = 0; row < FolderRows; ++row) {
        const int index = folderEntryOfRow(row);
        const AdressSpec& copy = *copies_[std::size_t(index)];
        const AdressSpec& opened = *opened_[std::size_t(index)];
        // The settings' own entry, reached through a pointer: assigning to its fields changes it
        // for other holders too. If the user edited only the file name, Dir and Update are left as
        // they are now, even if they differ from those at opening.
        const AdressSpecPtr entry = s.Adress().AressReg(index);
        if (copy.Dir != opened.Dir)
            entry->Dir = copy.Dir;
        if (copy.FileName != opened.FileName)
            entry->FileName = copy.FileName;
        if (copy.Update != opened.Update)
            entry->Update = copy.Update;
        // Called for each row, changed or not, with the same entry that was just fetched.
        s.Adress().Change(index, entry);
    }
    s.ShowBuildingNetNeed = checkValue(ShowBuildingNetNeed);
    s.ShowNoClimateSystem = checkValue(ShowNoClimateSystem);

    // Tests the callback before calling it, and redraws only while the edit menu is visible. This
    // comes after all the settings are stored, so the diagrams are drawn with the new ones.
    if (c_.editMenuVisible && c_.editMenuVisible() && c_.redrawDiagrams)
        c_.redrawDiagrams();
    // Called on every OK; the argument tells whether a project value changed or only settings did.
    if (c_.calculate)
        c_.calculate(projectChanged);
    // Comes last because it runs done(), which saves the settings; anything assigned after it
    // would miss that save.
    accept();
}

// The common end of OK, Cancel and the price button. The base class goes first, so the window is
// already hidden when saving starts and when the price window opens.
void OptionForm::done(int result)
{
    QDialog::done(result);
    // However the window closes, the settings are saved once.
    if (!closed_) {
        // Set before the save, so a second call of done(), even one made during the save, does not
        // save again.
        closed_ = true;
        if (c_.saveSettings)
            c_.saveSettings();
    }
    if (openPricesAfter_) {
        // Cleared before the call, so that closing this window once more does not open the prices
        // a second time.
        openPricesAfter_ = false;
        if (c_.openPrices)
            c_.openPrices();
    }
}

}  // namespace kr7
