/*
 * Drives a non-modal window over a library on disk, where a construction is a .kr7 file in a
 * type's folder, with an optional .kri description of the same base name. Filling cascades: Show()
 * calls PrintAllTypes(), which calls PrintAllConstruction(), which ends in constructionChosen()
 * unless it found no construction. These steps keep currentTypePath_ and currentConstrPath_ in
 * line with the lists; an empty path means nothing is chosen. ok(), openChange() and
 * ChangeOk_Click() act on those paths, openChange() setting up a change and ChangeOk_Click()
 * carrying it out. The rest of the program is reached through hooks_, each of which may be unset.
 */
#include "input/type_buildings/easy_input.h"

#include <QFontMetrics>

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers of language texts. They are either looked up with texts_.Strings() when a line is
// composed, or attached to a widget when it is built.
enum : int {
    TextOk = 16,
    TextTitle = 5000,
    TextType = 5001,
    TextDescription = 5002,
    TextConstruction = 5003,
    TextLength = 5004,
    TextWidth = 5005,
    TextStoreys = 5006,
    TextNoTypes = 5009,
    TextNoConstructions = 5010,
    TextCancel = 5020,
    TextDescriptionOf = 5032,
    TextEmptyLibrary = 5044,
    TextNoBuildings = 5056,
    TextNoFiles = 5058,
    TextSite = 2927,
    TextChangeMode = 5008,
    TextNew = 5012,
    TextRename = 5013,
    TextDelete = 2182,
    TextAddB = 5057,
    TextStoreInfo = 5016,
    TextStoreData = 5017,
    TextAddInfo = 5015,
    TextExists = 5035,
    TextNewTypeName = 5041,
    TextNewTypeQuestion = 5042,
    TextRenameType = 5045,
    TextTo = 2247,
    TextDeleteType = 5040,
    TextWithAll = 5039,
    TextYes = 1843,
    TextNo = 1842,
    TextNewConstruction = 5043,
    TextRenameConstruction = 5036,
    TextDeleteConstruction = 5038,
    TextTypeHoldsFiles = 5027,
    TextDeleteTypeTitle = 5026,
    TextDeleteFile = 5028,
    TextTypeNotFound = 5029,
    TextBadName = 9773,
};

// A library holds at most this many types and constructions per type.
constexpr int MaxEntries = 100;

QLabel* caption(QWidget* parent, const char* name, int text)
{
    return Named(new QLabel(parent), QString::fromLatin1(name), text);
}

// A panel over a list that tells why the list is empty.
QWidget* emptyPanel(QWidget* parent, const char* name, const char* labelName, QLabel*& label)
{
    // The panel starts hidden, and its label is handed back through the reference so that the list
    // methods can reword it later. PrintAllTypes() and PrintAllConstruction() decide when it
    // shows.
    auto* panel = Named(new QWidget(parent), QString::fromLatin1(name));
    auto* l = new QVBoxLayout(panel);
    label = Named(new QLabel(panel), QString::fromLatin1(labelName));
    label->setWordWrap(true);
    l->addWidget(label);
    panel->hide();
    return panel;
}

}  // namespace

// ChangeOk_Click() relies on this before it joins a typed name to a folder path. "Villa 2" passes;
// "a/b", ".." and " Villa" do not, the last because trimming would change it. Control characters
// below 32 are refused as well.
bool IsLibraryEntryName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.trimmed() != name)
        return false;
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name)
        if (refused.contains(c) || c.unicode() < 32)
            return false;
    return true;
}

// The prompt and the texts are held by reference and must outlive the window, while the hooks are
// moved in. build() has to run before SetFormLanguageTexts(), which needs the finished widgets.
EasyInput::EasyInput(Prompt& prompt, const Texts& texts, EasyInputHooks hooks, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("EasyInput"));
    setProperty("Tag", TextTitle);
    // Show() returns while the window is still open, so the user's choice reaches the program
    // through hooks_.start and not through a return value.
    setModal(false);
    build();
    SetFormLanguageTexts(*this, texts_);
}

EasyInput::~EasyInput() = default;

// Creates the widgets once; Show() only refills them. The widgets have this window or one of its
// children as parent, so Qt deletes them and the raw pointer members own nothing.
void EasyInput::build()
{
    auto* layout = new QVBoxLayout(this);
    NoInfoSh_ = Named(new QWidget(this), QStringLiteral("NoInfoSh"));
    auto* noInfo = new QHBoxLayout(NoInfoSh_);
    noInfo->addWidget(Named(new QLabel(NoInfoSh_), QStringLiteral("NoInfo"), TextNoBuildings));
    // This button is not one of editButtons_, so a first type can be created from an empty library
    // without turning on the change mode.
    auto* addB = Named(new QPushButton(NoInfoSh_), QStringLiteral("AddB"), TextAddB);
    connect(addB, &QPushButton::clicked, this, [this] { openChange(NewTypeMode); });
    noInfo->addWidget(addB);
    noInfo->addStretch();
    NoInfoSh_->hide();
    layout->addWidget(NoInfoSh_);
    auto* grid = new QGridLayout;
    layout->addLayout(grid, 1);

    grid->addWidget(caption(this, "BuildingTypeLabel", TextType), 0, 0);
    I_Type_ = Named(new QListWidget(this), QStringLiteral("I_Type"));
    grid->addWidget(I_Type_, 1, 0);
    I_TypeZero_ = emptyPanel(this, "I_TypeZero", "I_TypeZeroLabel", I_TypeZeroLabel_);
    I_TypeZeroLabel_->setProperty("Tag", TextNoTypes);
    grid->addWidget(I_TypeZero_, 2, 0);

    grid->addWidget(caption(this, "BuildingConstructionLabel", TextConstruction), 0, 1);
    I_Constr_ = Named(new QListWidget(this), QStringLiteral("I_Constr"));
    grid->addWidget(I_Constr_, 1, 1);
    I_ConstrZer_ = emptyPanel(this, "I_ConstrZer", "I_ConstrZerLabel", I_ConstrZerLabel_);
    I_ConstrZerLabel_->setProperty("Tag", TextNoConstructions);
    grid->addWidget(I_ConstrZer_, 2, 1);

    grid->addWidget(caption(this, "BuildingsSiteLabel", TextSite), 0, 2);
    I_Site_ = Named(new QListWidget(this), QStringLiteral("I_Site"));
    grid->addWidget(I_Site_, 1, 2);

    InfoLabel_ = caption(this, "InfoLabel", TextDescription);
    grid->addWidget(InfoLabel_, 3, 0, 1, 2);
    I_Info_ = Named(new QPlainTextEdit(this), QStringLiteral("I_Info"));
    grid->addWidget(I_Info_, 4, 0, 1, 2);

    auto* dims = new QGridLayout;
    // Builds one labelled number box and registers it with its range in fields_. ok() reads the
    // boxes back through fields_, so a box added without addHeld() would escape its check.
    auto dimension = [&](int row, const char* labelName, const char* boxName, int text, double min, double max) {
        dims->addWidget(caption(this, labelName, text), row, 0);
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(boxName));
        dims->addWidget(box, row, 1);
        fields_.addHeld(box, text, min, max);
        return box;
    };
    // A side or a storey count of 0 would leave the rescaled building without a floor area to divide by,
    // so each lies above 0; how large is the user's to say.
    constexpr double Low = input_ranges::SmallestPositive, High = input_ranges::SingleMax;
    I_BuildingLength_ = dimension(0, "BuildingLengthLabel", "I_BuildingLength", TextLength, Low, High);
    I_BuildingWidth_ = dimension(1, "BuildingWidthLabel", "I_BuildingWidth", TextWidth, Low, High);
    I_BuildingHeight_ = dimension(2, "BuildingHeightLabel", "I_BuildingHeight", TextStoreys, Low, High);
    dims->setRowStretch(3, 1);
    grid->addLayout(dims, 4, 2);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(4, 1);

    // The change mode's buttons and its name panel.
    auto* edit = new QGridLayout;
    // The object name given here is the key by which enableEditButton() finds the button, so a
    // renamed button needs the same change in the name lists of PrintAllTypes() and
    // PrintAllConstruction(). Being in editButtons_ also makes the button appear and vanish with
    // the change mode.
    auto editButton = [&](const char* name, int text, int row, int column, std::function<void()> action) {
        auto* b = Named(new QPushButton(this), QString::fromLatin1(name), text);
        connect(b, &QPushButton::clicked, this, std::move(action));
        edit->addWidget(b, row, column);
        editButtons_.push_back(b);
        return b;
    };
    editButton("NewType", TextNew, 0, 0, [this] { openChange(NewTypeMode); });
    editButton("EditTyp", TextRename, 1, 0, [this] { openChange(RenameTypeMode); });
    editButton("SubType", TextDelete, 2, 0, [this] { openChange(DeleteTypeMode); });
    editButton("NewCon", TextNew, 0, 1, [this] { openChange(NewConstructionMode); });
    editButton("EditCon", TextRename, 1, 1, [this] { openChange(RenameConstructionMode); });
    editButton("SubCon", TextDelete, 2, 1, [this] { openChange(DeleteConstructionMode); });
    StoreInfo_ = editButton("StoreInfo", TextStoreInfo, 0, 2, [this] {
        // currentConstrPath_ carries no extension: a path ending in "House" stands for House.kr7,
        // the project, and House.kri, its description. Users of the path append the one they need.
        if (!currentConstrPath_.isEmpty())
            SaveInfo(currentConstrPath_ + QStringLiteral(".kri"));
    });
    // Writes the open project over the file of the chosen construction, without a question first.
    editButton("StoreData", TextStoreData, 1, 2, [this] {
        if (!currentConstrPath_.isEmpty())
            storeProject(currentConstrPath_ + QStringLiteral(".kr7"));
    });
    editButton("AddInfo", TextAddInfo, 2, 2, [this] { AddInfo_Click(); });
    layout->addLayout(edit);

    ChangeMenu_ = Named(new QWidget(this), QStringLiteral("ChangeMenu"));
    auto* change = new QGridLayout(ChangeMenu_);
    ChangeNameLabel1_ = Named(new QLabel(ChangeMenu_), QStringLiteral("ChangeNameLabel1"));
    ChangeNameLabel2_ = Named(new QLabel(ChangeMenu_), QStringLiteral("ChangeNameLabel2"));
    ChangeName_ = Named(new QLineEdit(ChangeMenu_), QStringLiteral("ChangeName"));
    ChangeOk_ = Named(new QPushButton(ChangeMenu_), QStringLiteral("ChangeOk"));
    ChangeCancel_ = Named(new QPushButton(ChangeMenu_), QStringLiteral("ChangeCancel"));
    change->addWidget(ChangeNameLabel1_, 0, 0, 1, 3);
    change->addWidget(ChangeNameLabel2_, 1, 0, 1, 3);
    change->addWidget(ChangeName_, 2, 0);
    change->addWidget(ChangeOk_, 2, 1);
    change->addWidget(ChangeCancel_, 2, 2);
    connect(ChangeOk_, &QPushButton::clicked, this, [this] { ChangeOk_Click(); });
    // Cancelling needs no undoing, since openChange() only fills the panel and the disk is first
    // touched in ChangeOk_Click().
    connect(ChangeCancel_, &QPushButton::clicked, ChangeMenu_, &QWidget::hide);
    ChangeMenu_->hide();
    layout->addWidget(ChangeMenu_);

    auto* buttons = new QHBoxLayout;
    I_Advanced_ = Named(new QCheckBox(this), QStringLiteral("I_Advanced"), TextChangeMode);
    connect(I_Advanced_, &QCheckBox::toggled, this, [this] { advancedChanged(); });
    buttons->addWidget(I_Advanced_);
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Row changes by the user and by setCurrentItem() arrive here. The two Print methods block
    // these signals while they rebuild a list and do the follow-up work themselves.
    connect(I_Type_, &QListWidget::currentRowChanged, this, [this] { typeChosen(); });
    connect(I_Constr_, &QListWidget::currentRowChanged, this, [this] { constructionChosen(); });
}

void EasyInput::Show()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    ChangeMenu_->hide();
    {
        // The box may or may not be checked from the last opening, so toggled would fire only
        // sometimes. The signal is blocked and advancedChanged() called directly, which hides the
        // edit buttons in both cases.
        const QSignalBlocker block(I_Advanced_);
        I_Advanced_->setChecked(false);
    }
    advancedChanged();
    I_BuildingLength_->setText(QStringLiteral("40"));
    I_BuildingWidth_->setText(QStringLiteral("20"));
    I_BuildingHeight_->setText(QStringLiteral("3"));
    // A description is stored only over one that a construction already has.
    StoreInfo_->setEnabled(false);
    InfoLabel_->setText(texts_.Strings(TextDescription));
    // Must follow the resets above: filling the lists can end in constructionChosen(), which
    // enables StoreInfo_ and puts the construction's name into InfoLabel_ when it finds a
    // description.
    PrintAllTypes(0);
    constructionChosen();
    // Row i of I_Site_ stands for sites_[i], which ok() depends on, so the order of the rows must
    // stay that of the vector.
    sites_ = hooks_.sites ? hooks_.sites() : std::vector<ClimateSiteEntry>{};
    I_Site_->clear();
    for (const ClimateSiteEntry& s : sites_)
        I_Site_->addItem(s.text);
    // The list then holds one row that is no site. ok() compares the row with sites_.size(), so
    // this row leads to a start without a site.
    if (sites_.empty())
        I_Site_->addItem(texts_.Strings(TextNoFiles));
    // Rows with room above the capitals, so that the dots of an Ö or Å are not cut off.
    const QFontMetrics metrics(I_Site_->font());
    for (int i = 0; i < I_Site_->count(); ++i)
        I_Site_->item(i)->setSizeHint(QSize(metrics.horizontalAdvance(I_Site_->item(i)->text()) + 8, metrics.height() + 4));
    I_Site_->setCurrentRow(0);
    // Enlarges a small window but never shrinks one the user has made larger: 700 x 600 becomes
    // 900 x 600.
    resize(std::max(width(), 900), std::max(height(), 560));
    ShowInFront(*this);
}

// Row i of I_Type_ always matches typeFolderPaths_[i]; both are cleared and filled together. The
// folder is read anew at each call, so changes made on disk show up here.
int EasyInput::PrintAllTypes(int prefered)
{
    typeFolderPaths_.clear();
    const QString library = hooks_.libraryFolder ? hooks_.libraryFolder() : QString();
    const QDir dir(library);
    QStringList entries;
    // An empty path would make QDir stand for the current working folder, whose contents would
    // then be listed as types.
    if (!library.isEmpty() && dir.exists())
        entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    // Without the block, clear() and setCurrentRow() would run typeChosen() while list and paths
    // are out of step. The block lasts to the end of the method, so the current path and the
    // constructions are set by hand below.
    const QSignalBlocker block(I_Type_);
    I_Type_->clear();
    for (const QString& e : entries) {
        if (typeFolderPaths_.size() >= MaxEntries)
            break;
        typeFolderPaths_ << dir.filePath(e);
        I_Type_->addItem(e);
    }
    if (typeFolderPaths_.isEmpty()) {
        NoInfoSh_->show();
        // Cleared before PrintAllConstruction() runs, which then takes the branch for no
        // constructions and clears the current construction too.
        currentTypePath_.clear();
        // "NewType" is left out, since creating a type is the one change that makes sense in an
        // empty library.
        for (const char* b : {"EditTyp", "SubType", "NewCon", "EditCon", "SubCon"})
            enableEditButton(b, false);
        I_TypeZeroLabel_->setText(texts_.Strings(TextEmptyLibrary));
        I_TypeZero_->show();
        PrintAllConstruction(0);
        return 0;
    }
    NoInfoSh_->hide();
    // "EditCon" and "SubCon" depend on the constructions of the type, so PrintAllConstruction()
    // sets them.
    for (const char* b : {"EditTyp", "SubType", "NewCon"})
        enableEditButton(b, true);
    I_TypeZero_->hide();
    // With 3 types, a prefered of 2 selects the last one, while 3 or -1 falls back to the first.
    I_Type_->setCurrentRow(prefered >= 0 && prefered < typeFolderPaths_.size() ? prefered : 0);
    currentTypePath_ = typeFolderPaths_.value(I_Type_->currentRow());
    PrintAllConstruction(0);
    return int(typeFolderPaths_.size());
}

// Works on currentTypePath_, which the caller must have set. Row i of I_Constr_ matches
// constrPaths_[i].
void EasyInput::PrintAllConstruction(int prefered)
{
    constrPaths_.clear();
    const QSignalBlocker block(I_Constr_);
    I_Constr_->clear();
    QStringList files;
    // The check keeps an empty type path from listing the current working folder, as QDir would
    // read it.
    if (!currentTypePath_.isEmpty())
        files = QDir(currentTypePath_).entryList({QStringLiteral("*.kr7")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        if (constrPaths_.size() >= MaxEntries)
            break;
        // Name filters of QDir ignore case by default, so the extension is looked for in an
        // upper-case copy: "House.Kr7" is listed as "House". The stored path is cut the same way.
        const QString name = f.left(f.toUpper().indexOf(QLatin1String(".KR7")));
        constrPaths_ << QDir(currentTypePath_).filePath(name);
        I_Constr_->addItem(name);
    }
    // constructionChosen() is not reached on this branch, so the description and the current path
    // are cleared here.
    if (constrPaths_.isEmpty()) {
        I_Info_->clear();
        I_Constr_->setEnabled(false);
        enableEditButton("EditCon", false);
        enableEditButton("SubCon", false);
        I_ConstrZerLabel_->setText(texts_.Strings(TextNoFiles) + QLatin1Char(' ') + QDir::toNativeSeparators(currentTypePath_));
        // Without a type the panel stays hidden, as the one under the type list already gives the
        // reason.
        I_ConstrZer_->setVisible(!currentTypePath_.isEmpty());
        currentConstrPath_.clear();
        return;
    }
    I_Constr_->setEnabled(true);
    enableEditButton("EditCon", true);
    enableEditButton("SubCon", true);
    I_ConstrZer_->hide();
    // A negative prefered selects no row; constructionChosen() then empties the current path. It
    // is called directly because the list's signals are still blocked.
    if (prefered >= 0)
        I_Constr_->setCurrentRow(prefered < constrPaths_.size() ? prefered : 0);
    constructionChosen();
}

// A name that matches no button does nothing and gives no message, so a misspelt one goes
// unnoticed.
void EasyInput::enableEditButton(const char* name, bool enabled)
{
    for (QPushButton* b : editButtons_)
        if (b->objectName() == QLatin1String(name))
            b->setEnabled(enabled);
}

// value() yields an empty path for row -1, which the next call treats as no type chosen.
void EasyInput::typeChosen()
{
    currentTypePath_ = typeFolderPaths_.value(I_Type_->currentRow());
    PrintAllConstruction(0);
}

// Only lines composed here from a text and a name are renewed; each condition repeats the state in
// which the line was written.
void EasyInput::followLanguage()
{
    // The description shown, and the empty-folder line, named again; the library's own names and texts
    // are the data they are.
    const int row = I_Constr_->currentRow();
    // InfoLabel_ names the construction only when a description was found, hence the look for the
    // .kri file.
    if (row >= 0 && I_Constr_->item(row) && !currentConstrPath_.isEmpty() &&
        QFileInfo::exists(currentConstrPath_ + QStringLiteral(".kri")))
        InfoLabel_->setText(texts_.Strings(TextDescriptionOf) + QLatin1Char(' ') + I_Constr_->item(row)->text());
    if (constrPaths_.isEmpty() && !currentTypePath_.isEmpty())
        I_ConstrZerLabel_->setText(texts_.Strings(TextNoFiles) + QLatin1Char(' ') + QDir::toNativeSeparators(currentTypePath_));
    // Before the first Show() the list has no row at all, so the count is checked before item(0)
    // is used.
    if (sites_.empty() && I_Site_->count() == 1)
        I_Site_->item(0)->setText(texts_.Strings(TextNoFiles));
}

// Sets the path that ok() and the change mode work on, then loads the description.
void EasyInput::constructionChosen()
{
    const int row = I_Constr_->currentRow();
    currentConstrPath_ = row >= 0 ? constrPaths_.value(row) : QString();
    I_Info_->clear();
    if (currentConstrPath_.isEmpty())
        return;
    QFile file(currentConstrPath_ + QStringLiteral(".kri"));
    // A description is optional, so a file that cannot be opened leaves the box empty without a
    // message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    StoreInfo_->setEnabled(true);
    InfoLabel_->setText(texts_.Strings(TextDescriptionOf) + QLatin1Char(' ') + I_Constr_->item(row)->text());
    QTextStream in(&file);
    QString text;
    // readLine() drops the line end, so one is put back after each line, the last included: a file
    // of "a" and "b" is shown as "a\nb\n".
    while (!in.atEnd())
        text += in.readLine() + QLatin1Char('\n');
    I_Info_->setPlainText(text);
}

void EasyInput::ok()
{
    // The dimensions must be good first; without a construction there is nothing to start from.
    if (!fields_.checkAll())
        return;
    if (currentConstrPath_.isEmpty()) {
        prompt_.inform(I_ConstrZerLabel_->text().isEmpty() ? texts_.Strings(TextEmptyLibrary) : I_ConstrZerLabel_->text());
        return;
    }
    TypeBuildingStart s;
    s.projectFile = currentConstrPath_ + QStringLiteral(".kr7");
    const int site = I_Site_->currentRow();
    if (site >= 0 && site < int(sites_.size()))
        s.site = sites_[std::size_t(site)].number;
    // The values are dereferenced without a test of their own, which rests on checkAll() having
    // passed at the top.
    s.length = *fields_.value(I_BuildingLength_);
    s.width = *fields_.value(I_BuildingWidth_);
    s.storeys = *fields_.value(I_BuildingHeight_);
    // The window is out of the way while the project starts, and the dialog finishes as accepted
    // only after the hook has returned. The hook gets its data in s, not from the widgets.
    hide();
    if (hooks_.start)
        hooks_.start(s);
    accept();
}

}  // namespace kr7

namespace kr7 {

void EasyInput::advancedChanged()
{
    // The description may be written in either mode; it is stored with the change mode's buttons.
    for (QPushButton* b : editButtons_)
        b->setVisible(I_Advanced_->isChecked());
}

// Asked afresh at each use, so a library folder changed meanwhile is followed.
QString EasyInput::library() const
{
    return hooks_.libraryFolder ? hooks_.libraryFolder() : QString();
}

// The row text is the bare folder name, so it can be compared with a typed name; it is empty when
// no row is current.
QString EasyInput::selectedType() const
{
    return I_Type_->currentItem() ? I_Type_->currentItem()->text() : QString();
}

// The file name without .kr7, or empty when no row is current.
QString EasyInput::selectedConstruction() const
{
    return I_Constr_->currentItem() ? I_Constr_->currentItem()->text() : QString();
}

// Prepares the panel for one kind of change and remembers it in ChangeMode_; nothing on disk
// changes yet. When a needed choice is missing it returns first, so a panel already open keeps its
// mode and texts.
void EasyInput::openChange(int mode)
{
    const auto T = [this](int n) { return texts_.Strings(n); };
    const QString type = selectedType(), construction = selectedConstruction();
    // Renaming and deleting need a chosen entry.
    if (((mode == RenameTypeMode || mode == DeleteTypeMode || mode == NewConstructionMode) && currentTypePath_.isEmpty())
        || ((mode == RenameConstructionMode || mode == DeleteConstructionMode) && currentConstrPath_.isEmpty()))
        return;
    ChangeMode_ = mode;
    // Deleting takes no name: the panel then only asks a question, and its buttons turn into yes
    // and no.
    ChangeName_->setVisible(mode != DeleteTypeMode && mode != DeleteConstructionMode);
    ChangeOk_->setText(T(TextOk));
    ChangeCancel_->setText(T(TextCancel));
    // Name prompts use the first label and delete questions the second, so both are emptied to
    // leave nothing from an earlier mode.
    ChangeNameLabel1_->clear();
    ChangeNameLabel2_->clear();
    switch (mode) {
    case NewTypeMode:
        ChangeName_->setText(T(TextNewTypeName));
        ChangeNameLabel1_->setText(T(TextNewTypeQuestion));
        break;
    case RenameTypeMode:
        ChangeName_->setText(type);
        ChangeNameLabel1_->setText(T(TextRenameType) + QStringLiteral(" '") + type + QStringLiteral("' ") + T(TextTo));
        break;
    case DeleteTypeMode:
        ChangeName_->setText(type);
        ChangeNameLabel2_->setText(T(TextDeleteType) + QStringLiteral(" '") + type + QStringLiteral("' ") + T(TextWithAll) + QLatin1Char('?'));
        ChangeOk_->setText(T(TextYes));
        ChangeCancel_->setText(T(TextNo));
        break;
    case NewConstructionMode:
        // The chosen construction's name is offered as a start for editing. Left as it is,
        // ChangeOk_Click() finds the files of that name and refuses it.
        ChangeName_->setText(construction);
        ChangeNameLabel1_->setText(T(TextNewConstruction) + QStringLiteral(" '") + type + QStringLiteral("'!"));
        break;
    case RenameConstructionMode:
        ChangeName_->setText(construction);
        ChangeNameLabel1_->setText(T(TextRenameConstruction) + QStringLiteral(" '") + construction + QStringLiteral("' ") + T(TextTo));
        break;
    case DeleteConstructionMode:
        ChangeName_->clear();
        ChangeNameLabel2_->setText(T(TextDeleteConstruction) + QStringLiteral(" '") + construction + QStringLiteral("' ") + T(TextWithAll) + QLatin1Char('?'));
        ChangeOk_->setText(T(TextYes));
        ChangeCancel_->setText(T(TextNo));
        break;
    default:
        return;
    }
    ChangeMenu_->show();
}

// Carries out the mode set by openChange(). A refused name returns with the panel still open, so
// that another can be typed; a finished change leaves the switch and hides it.
void EasyInput::ChangeOk_Click()
{
    const auto T = [this](int n) { return texts_.Strings(n); };
    const QString name = ChangeName_->text();
    const bool named = ChangeMode_ != DeleteTypeMode && ChangeMode_ != DeleteConstructionMode;
    // A typed name is one folder or file of the library, never a path that leads out of it.
    if (named && !IsLibraryEntryName(name)) {
        prompt_.inform(T(TextBadName), Icon::Exclamation);
        return;
    }
    const QDir lib(library());
    const QDir typeDir(currentTypePath_);
    switch (ChangeMode_) {
    case NewTypeMode: {
        if (QFileInfo::exists(lib.filePath(name))) {
            prompt_.inform(T(TextExists) + QLatin1Char('!'));
            return;
        }
        QDir().mkpath(lib.filePath(name));
        PrintAllTypes(0);
        // The list is sorted by name, so the new type can be in any row and is looked up by its
        // exact text. Finding no row also shows that the folder could not be made, or lies beyond
        // MaxEntries.
        const auto found = I_Type_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty()) {
            prompt_.inform(T(TextTypeNotFound) + QLatin1Char(' ') + name);
            return;
        }
        // Moving to another row fires typeChosen(), which lists the constructions. If the new type
        // is row 0, PrintAllTypes(0) has already done so.
        I_Type_->setCurrentItem(found.first());
        break;
    }
    case RenameTypeMode:
        // An unchanged name skips the rename, since the type's own folder would otherwise count as
        // a name already taken.
        if (name != selectedType()) {
            if (QFileInfo::exists(lib.filePath(name))) {
                prompt_.inform(T(TextExists) + QLatin1Char('!'));
                return;
            }
            QDir().rename(currentTypePath_, lib.filePath(name));
        }
        // The window opens anew on the renamed library: lists, sites and sizes as at any opening.
        ChangeMenu_->hide();
        Show();
        return;
    case DeleteTypeMode: {
        // Row and count are read before the deletion, as PrintAllTypes() rebuilds the list they
        // come from.
        const int index = I_Type_->currentRow();
        const int count = I_Type_->count();
        const QStringList files = typeDir.entryList(QDir::Files);
        if (!files.isEmpty()) {
            if (prompt_.message(T(TextTypeHoldsFiles), Buttons::YesNo, Icon::Question, T(TextDeleteTypeTitle)) != Answer::Yes) {
                ChangeMenu_->hide();
                return;
            }
            for (const QString& f : files) {
                // Each file needs its own consent. Cancelling at the second of three ends the
                // deletion with the first file gone and the folder still there.
                if (prompt_.message(T(TextDeleteFile) + QStringLiteral(":\n") + f, Buttons::OkCancel, Icon::Question,
                                    T(TextDeleteTypeTitle)) != Answer::Ok) {
                    ChangeMenu_->hide();
                    return;
                }
                QFile::remove(typeDir.filePath(f));
            }
        }
        // rmdir() removes only an empty folder, so a type that still holds a subfolder stays on
        // disk and is listed again.
        QDir().rmdir(currentTypePath_);
        // Selects the type before the deleted one: with 4 types, deleting row 2 selects row 1, and
        // deleting row 0 selects the new row 0.
        PrintAllTypes(count > 1 ? std::max(index - 1, 0) : 0);
        break;
    }
    case NewConstructionMode: {
        const QString base = typeDir.filePath(name);
        // Any file of the program's kinds of that name (.kr7, .kri, ...) is in the way.
        const QStringList taken = typeDir.entryList({name + QStringLiteral(".kr?")}, QDir::Files);
        if (!taken.isEmpty()) {
            prompt_.inform(T(TextExists) + QLatin1Char('!'));
            return;
        }
        // The description must be saved before the list is rebuilt, because constructionChosen()
        // empties I_Info_.
        SaveInfo(base + QStringLiteral(".kri"));
        storeProject(base + QStringLiteral(".kr7"));
        PrintAllConstruction(0);
        const auto found = I_Constr_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Success is judged by the result on disk: the list is made from .kr7 files, so a project
        // that was not written has no row.
        if (found.isEmpty()) {
            prompt_.inform(QStringLiteral("Error in saving"));
            return;
        }
        I_Constr_->setCurrentItem(found.first());
        break;
    }
    case RenameConstructionMode: {
        const int index = I_Constr_->currentRow();
        const QString base = typeDir.filePath(name);
        if (name != selectedConstruction()) {
            // The pattern covers .kr7 and .kri alike, so neither rename below meets an existing
            // file; QFile::rename() would not overwrite one.
            if (!typeDir.entryList({name + QStringLiteral(".kr?")}, QDir::Files).isEmpty()) {
                prompt_.inform(T(TextExists) + QLatin1Char('!'));
                return;
            }
            QFile::rename(currentConstrPath_ + QStringLiteral(".kr7"), base + QStringLiteral(".kr7"));
            // The description follows its project to the new name, but a construction may have
            // none.
            if (QFileInfo::exists(currentConstrPath_ + QStringLiteral(".kri")))
                QFile::rename(currentConstrPath_ + QStringLiteral(".kri"), base + QStringLiteral(".kri"));
        }
        PrintAllConstruction(index);
        break;
    }
    case DeleteConstructionMode: {
        const int index = I_Constr_->currentRow();
        const int count = I_Constr_->count();
        // The question in the panel was the consent, so both files go without asking again.
        QFile::remove(currentConstrPath_ + QStringLiteral(".kr7"));
        if (QFileInfo::exists(currentConstrPath_ + QStringLiteral(".kri")))
            QFile::remove(currentConstrPath_ + QStringLiteral(".kri"));
        // With 4 constructions, deleting row 2 selects row 1, while deleting row 0 passes -1 and
        // leaves none selected. After the last one, 0 meets an empty list.
        PrintAllConstruction(count == 1 ? 0 : index - 1);
        break;
    }
    default:
        break;
    }
    ChangeMenu_->hide();
}

// Changes only the text box; the figures reach the disk when SaveInfo() is next called. Without a
// hook or figures the box stays as it is.
void EasyInput::AddInfo_Click()
{
    const std::optional<TypeBuildingFigures> f = hooks_.figures ? hooks_.figures() : std::nullopt;
    if (!f)
        return;
    // The box holds plain line ends; the description file gets CR LF when it is stored.
    QString added = TypeBuildingSummaryText(*f, texts_);
    added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // setPlainText() replaces the whole content, which also clears the box's undo history.
    I_Info_->setPlainText(I_Info_->toPlainText() + added);
}

bool EasyInput::SaveInfo(const QString& fileName)
{
    QString text = I_Info_->toPlainText();
    // The box separates lines with "\n", and the write below adds a closing line end: "a\nb" is
    // stored as "a\r\nb\r\n", in UTF-8.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QString error;
    if (WriteFileSafely(fileName, (text + QStringLiteral("\r\n")).toUtf8(), &error))
        return true;
    ShowWriteFailed(prompt_, texts_, fileName, error);
    return false;
}

// A missing hook counts as a failed save, and the && keeps it from being called.
bool EasyInput::storeProject(const QString& path)
{
    return hooks_.saveProjectAs && hooks_.saveProjectAs(path);
}

}  // namespace kr7
