#include "input/type_buildings/easy_input.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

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
    auto* panel = Named(new QWidget(parent), QString::fromLatin1(name));
    auto* l = new QVBoxLayout(panel);
    label = Named(new QLabel(panel), QString::fromLatin1(labelName));
    label->setWordWrap(true);
    l->addWidget(label);
    panel->hide();
    return panel;
}

}  // namespace

EasyInput::EasyInput(Prompt& prompt, const Texts& texts, EasyInputHooks hooks, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("EasyInput"));
    setProperty("Tag", TextTitle);
    setModal(false);
    build();
    SetFormLanguageTexts(*this, texts_);
}

EasyInput::~EasyInput() = default;

void EasyInput::build()
{
    auto* layout = new QVBoxLayout(this);
    NoInfoSh_ = Named(new QLabel(this), QStringLiteral("NoInfoSh"), TextNoBuildings);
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
    I_Info_->setReadOnly(true);
    grid->addWidget(I_Info_, 4, 0, 1, 2);

    auto* dims = new QGridLayout;
    auto dimension = [&](int row, const char* labelName, const char* boxName, int text, double min, double max) {
        dims->addWidget(caption(this, labelName, text), row, 0);
        auto* box = Named(new QLineEdit(this), QString::fromLatin1(boxName));
        dims->addWidget(box, row, 1);
        fields_.addHeld(box, text, min, max);
        return box;
    };
    I_BuildingLength_ = dimension(0, "BuildingLengthLabel", "I_BuildingLength", TextLength, 1, 10000);
    I_BuildingWidth_ = dimension(1, "BuildingWidthLabel", "I_BuildingWidth", TextWidth, 1, 10000);
    I_BuildingHeight_ = dimension(2, "BuildingHeightLabel", "I_BuildingHeight", TextStoreys, 1, 200);
    dims->setRowStretch(3, 1);
    grid->addLayout(dims, 4, 2);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(I_Type_, &QListWidget::currentRowChanged, this, [this] { typeChosen(); });
    connect(I_Constr_, &QListWidget::currentRowChanged, this, [this] { constructionChosen(); });
}

void EasyInput::Show()
{
    I_BuildingLength_->setText(QStringLiteral("40"));
    I_BuildingWidth_->setText(QStringLiteral("20"));
    I_BuildingHeight_->setText(QStringLiteral("3"));
    PrintAllTypes(0);
    constructionChosen();
    sites_ = hooks_.sites ? hooks_.sites() : std::vector<ClimateSiteEntry>{};
    I_Site_->clear();
    for (const ClimateSiteEntry& s : sites_)
        I_Site_->addItem(s.text);
    if (sites_.empty())
        I_Site_->addItem(texts_.Strings(TextNoFiles));
    I_Site_->setCurrentRow(0);
    resize(std::max(width(), 900), std::max(height(), 560));
    show();
    raise();
    activateWindow();
}

int EasyInput::PrintAllTypes(int prefered)
{
    typeFolderPaths_.clear();
    const QString library = hooks_.libraryFolder ? hooks_.libraryFolder() : QString();
    const QDir dir(library);
    QStringList entries;
    if (!library.isEmpty() && dir.exists())
        entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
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
        currentTypePath_.clear();
        I_TypeZeroLabel_->setText(texts_.Strings(TextEmptyLibrary));
        I_TypeZero_->show();
        PrintAllConstruction(0);
        return 0;
    }
    NoInfoSh_->hide();
    I_TypeZero_->hide();
    I_Type_->setCurrentRow(prefered >= 0 && prefered < typeFolderPaths_.size() ? prefered : 0);
    currentTypePath_ = typeFolderPaths_.value(I_Type_->currentRow());
    PrintAllConstruction(0);
    return int(typeFolderPaths_.size());
}

void EasyInput::PrintAllConstruction(int prefered)
{
    constrPaths_.clear();
    const QSignalBlocker block(I_Constr_);
    I_Constr_->clear();
    QStringList files;
    if (!currentTypePath_.isEmpty())
        files = QDir(currentTypePath_).entryList({QStringLiteral("*.kr7")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        if (constrPaths_.size() >= MaxEntries)
            break;
        const QString name = f.left(f.toUpper().indexOf(QLatin1String(".KR7")));
        constrPaths_ << QDir(currentTypePath_).filePath(name);
        I_Constr_->addItem(name);
    }
    if (constrPaths_.isEmpty()) {
        I_Info_->clear();
        I_Constr_->setEnabled(false);
        I_ConstrZerLabel_->setText(texts_.Strings(TextNoFiles) + QLatin1Char(' ') + QDir::toNativeSeparators(currentTypePath_));
        I_ConstrZer_->setVisible(!currentTypePath_.isEmpty());
        currentConstrPath_.clear();
        return;
    }
    I_Constr_->setEnabled(true);
    I_ConstrZer_->hide();
    if (prefered >= 0)
        I_Constr_->setCurrentRow(prefered < constrPaths_.size() ? prefered : 0);
    constructionChosen();
}

void EasyInput::typeChosen()
{
    currentTypePath_ = typeFolderPaths_.value(I_Type_->currentRow());
    PrintAllConstruction(0);
}

void EasyInput::constructionChosen()
{
    const int row = I_Constr_->currentRow();
    currentConstrPath_ = row >= 0 ? constrPaths_.value(row) : QString();
    I_Info_->clear();
    if (currentConstrPath_.isEmpty())
        return;
    QFile file(currentConstrPath_ + QStringLiteral(".kri"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    InfoLabel_->setText(texts_.Strings(TextDescriptionOf) + QLatin1Char(' ') + I_Constr_->item(row)->text());
    QTextStream in(&file);
    QString text;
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
    s.length = *fields_.value(I_BuildingLength_);
    s.width = *fields_.value(I_BuildingWidth_);
    s.storeys = *fields_.value(I_BuildingHeight_);
    hide();
    if (hooks_.start)
        hooks_.start(s);
    accept();
}

}  // namespace kr7
