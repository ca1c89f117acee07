/*
 * Runs an import from the choice of a workbook to the recalculation of the project. The registered
 * menu opener shows one window object that is reused, and each new opening starts with a file
 * prompt; the window appears only if that file could be read. The parsed workbook is then held
 * until the import command reads one value column from it. The project is first changed after that
 * read has succeeded, and a failed climate read puts the earlier project back.
 */
#include "output/excel/building_import_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"
#include "model/project/project_model.h"
#include "output/excel/building_import.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {
// The run label of the calculation after an import; the backup of that run carries it in its name.
const QString ImportRunLabel = QStringLiteral("IMPORT FROM EXCEL");
}  // namespace

ImportExcelData::ImportExcelData(BuildingImportContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ImportExcelData"));
    setProperty("Tag", ImportCaptionText);
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Named(new QLabel(this), QStringLiteral("FileCaption"), ImportFileLabelText));
    fileLabel_ = Named(new QLabel(this), QStringLiteral("FileName"));
    fileLabel_->setProperty("DataText", true);
    fileRow->addWidget(fileLabel_, 1);
    layout->addLayout(fileRow);
    sheetLabel_ = Named(new QLabel(this), QStringLiteral("BokLabel"), ImportSheetLabelText);
    sheetLabel_->setWordWrap(true);
    layout->addWidget(sheetLabel_);
    sheets_ = Named(new QListWidget(this), QStringLiteral("BokLista"));
    sheets_->setProperty("DataText", true);
    layout->addWidget(sheets_);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Label1"), ImportLayoutLabelText);
    auto* options = new QVBoxLayout(frame);
    for (int i = 0; i < 4; ++i) {
        // The index i ties a button to its caption and its column: option 2 takes text 4461 here
        // and is read from column H on import.
        options_[i] = Named(new QRadioButton(frame), QStringLiteral("Option_50plus_%1").arg(i), ImportOptionTexts + i);
        options->addWidget(options_[i]);
    }
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* run = Named(new QPushButton(this), QStringLiteral("Import_Command"), ImportCommandText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ImportCancelText);
    connect(run, &QPushButton::clicked, this, &ImportExcelData::Import_Command_Click);
    connect(cancel, &QPushButton::clicked, this, &ImportExcelData::Cancel_Click);
    buttons->addWidget(run);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Comes last, so that the widgets built above exist when the language texts are set.
    SetFormLanguageTexts(*this, c_.texts);
}

// Returns false when the choice is cancelled or the file cannot be read. The workbook and file
// name held from before are then unchanged, and open() does not show the window.
bool ImportExcelData::Form_Load()
{
    // The window object survives a close, so its texts are set anew at each opening.
    SetFormLanguageTexts(*this, c_.texts);
    FileChoice choice;
    choice.title = c_.texts.Strings(ImportFileTitleText);
    choice.folder = c_.folder ? c_.folder() : QString();
    choice.fileName = QStringLiteral("*.xlsx");
    choice.filter = c_.texts.Strings(ImportFileFilterText);
    const std::optional<QString> chosen = c_.prompt.openFile(choice);
    if (!chosen || chosen->isEmpty())
        return false;
    QString error;
    std::optional<office::Workbook> book = office::ReadXlsx(*chosen, &error);
    if (!book) {
        c_.prompt.message(c_.texts.Strings(ImportUnreadableText).arg(*chosen, error), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    // Replaced only after a successful read, so the workbook and the file name shown belong
    // together.
    book_ = std::move(book);
    file_ = *chosen;
    fileLabel_->setText(QFileInfo(file_).fileName());
    // The building is read from the sheet "BYGGNAD" of the one workbook chosen: there is no other
    // workbook to choose between.
    sheetLabel_->setVisible(false);
    sheets_->setVisible(false);
    sheets_->clear();
    // Every successful load returns to the first layout, column F, whatever was selected last
    // time.
    options_[0]->setChecked(true);
    adjustSize();
    return true;
}

// Gives null both without a workbook and without a matching sheet; a sheet named "Byggnad"
// matches.
const office::Sheet* ImportExcelData::chosenSheet()
{
    if (!book_)
        return nullptr;
    // Sheet names are matched as the spreadsheet program matches them, without letter case.
    for (const office::Sheet& s : book_->sheets())
        if (s.name().compare(QLatin1String(BuildingSheetName), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

void ImportExcelData::Import_Command_Click()
{
    int option = 0;
    for (int i = 0; i < 4; ++i)
        if (options_[i]->isChecked())
            option = i;
    const office::Sheet* sheet = chosenSheet();
    if (!sheet) {
        c_.prompt.message(c_.texts.Strings(ImportNoSheetText), Buttons::Ok, Icon::Exclamation);
        return;
    }
    ImportFault fault;
    const std::optional<ImportedBuilding> building = ReadImportSheet(*sheet, ImportValueColumn(option), &fault);
    if (!building) {
        // The texts nest: an empty row 7 in column F puts "F7" into the fault's text, and that
        // text into the stopped message.
        c_.prompt.message(c_.texts.Strings(ImportStoppedText).arg(ImportFaultText(fault, c_.texts)), Buttons::Ok,
                          Icon::Exclamation);
        return;
    }
    ProjectModel& project = c_.project();
    // Copied before the building values go in, so that going back undoes them together with the
    // place.
    const ProjectModel before = project;
    ApplyImportedBuilding(*building, project);
    // The place of an exact name, else the first that contains the text; an empty cell or a name the
    // table lacks leaves the project's place, and its climate, as they are.
    const QStringList names = c_.placeNames ? c_.placeNames() : QStringList();
    const int place = FindImportPlace(names, building->place);
    // A place already set with generation 0 needs no new climate read. With no names the place is
    // 0, so the list is not indexed.
    if (place > 0 && (project.kv.SVEBY16 != place || project.kv.SVEBY16_Generation != 0)) {
        project.kv.SVEBY16 = std::int16_t(place);
        project.kv.SVEBY16_Generation = 0;
        project.kv.Ps_Sveby16SiteName = names[place - 1];
        // readClimate takes no arguments, so the place is stored in the project first. A callback
        // that is not set counts as a failed read.
        if (!c_.readClimate || !c_.readClimate()) {
            project = before;
            c_.prompt.message(c_.texts.Strings(ImportStoppedText)
                                  .arg(c_.texts.Strings(ImportClimateFailedText).arg(names[place - 1])),
                              Buttons::Ok, Icon::Exclamation);
            return;
        }
    }
    if (c_.calculate)
        c_.calculate(ImportRunLabel);
    close();
}

void ImportExcelData::Cancel_Click()
{
    close();
}

BuildingImportWindows::BuildingImportWindows(BuildingImportContext context) : c_(std::move(context)) {}
BuildingImportWindows::~BuildingImportWindows() = default;

void BuildingImportWindows::open()
{
    if (!window_)
        window_ = std::make_unique<ImportExcelData>(c_, c_.mainWindow);
    // A visible window keeps its workbook and selected layout; no new file prompt appears.
    if (window_->isVisible()) {
        window_->raise();
        return;
    }
    if (!window_->Form_Load())
        return;
    window_->show();
    window_->raise();
}

// The opener keeps a reference, so windows must live as long as the opener can be called.
void registerBuildingImportWindows(WindowOpeners& openers, BuildingImportWindows& windows)
{
    openers.add(QStringLiteral("MNU_ImportExcel"), [&windows] { windows.open(); });
}

}  // namespace kr7
