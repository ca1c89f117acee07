#include "output/reportgen/window/report_generate.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"
#include "output/charts/report_diagram_file.h"
#include "output/office/docx_template.h"
#include "output/reportgen/window/report_graphs.h"
#include "output/reportgen/report_evaluator.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/file_reader.h"
#include "core/files/safe_write.h"
#include "core/ui/form_translation.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace kr7 {

namespace T = ReportGenerateText;

namespace {

const QString DefinitionSuffix = QStringLiteral(".KR7Report");
constexpr int ComesLaterText = 8200;

// A label that shows data (a file name, a folder) rather than a language text.
QLabel* dataLabel(QLabel* label)
{
    label->setProperty("DataText", true);
    label->setWordWrap(true);
    return label;
}

// The report's file name as a Word document of today: ".doc" and no extension become ".docx".
QString asDocx(const QString& name)
{
    const QFileInfo f(name);
    if (f.suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) == 0)
        return name;
    if (f.suffix().compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0)
        return name + QLatin1Char('x');
    return name + QStringLiteral(".docx");
}

// Whether the report's name is a file name of its own: a name with a folder in it (a separator, a drive,
// "." or "..") would put the report outside the folder it is saved in.
bool plainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

}  // namespace

ReportGenerate::ReportGenerate(ReportGenerateContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(std::move(context))
{
    setObjectName(QStringLiteral("ReportGenerate"));
    setProperty("Tag", T::Caption);
    build();
    SetFormLanguageTexts(*this, ctx_.texts);
}

void ReportGenerate::build()
{
    const Texts& t = ctx_.texts;
    auto* outer = new QVBoxLayout(this);

    auto* menus = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    QMenu* files = menus->addMenu(t.Strings(T::Files));
    files->setObjectName(QStringLiteral("MNUFiles"));
    files->menuAction()->setProperty("Tag", T::Files);
    MNUSaveRIF = files->addAction(t.Strings(T::SaveInstruction), this, [this] { SaveFile(); });
    MNUSaveRIF->setObjectName(QStringLiteral("MNUSaveRIF"));
    MNUSaveRIF->setProperty("Tag", T::SaveInstruction);
    MNUSaveRIF->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* properties = files->addAction(t.Strings(T::Properties), this, [this] { showPage(PropertiesPage); });
    properties->setObjectName(QStringLiteral("MNUProperties"));
    properties->setProperty("Tag", T::Properties);
    QMenu* commands = menus->addMenu(t.Strings(T::Commands));
    commands->setObjectName(QStringLiteral("MnuCommands"));
    commands->menuAction()->setProperty("Tag", T::Commands);
    QAction* variables = commands->addAction(t.Strings(T::Variables), this, [this] {
        showPage(EditorPage);
        VariableList->setFocus();
    });
    variables->setObjectName(QStringLiteral("MNUVaiables"));
    variables->setProperty("Tag", T::Variables);
    QAction* simulations = commands->addAction(t.Strings(T::SimulationFiles), this, [this] {
        RefreshRefFileList();
        showPage(SimulationPage);
    });
    simulations->setObjectName(QStringLiteral("MNUSimulationFiles"));
    simulations->setProperty("Tag", T::SimulationFiles);
    commands->addSeparator();
    MNUGenerate = commands->addAction(t.Strings(T::GenerateWordFile), this, [this] { GenerateWordReport(); });
    MNUGenerate->setObjectName(QStringLiteral("MNUGenerate"));
    MNUGenerate->setProperty("Tag", T::GenerateWordFile);
    outer->setMenuBar(menus);

    Hide_all = Named(new QWidget(this), QStringLiteral("Hide_all"));
    auto* cover = new QVBoxLayout(Hide_all);
    cover->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        InfosName[i] = Named(new QLabel(Hide_all), QStringLiteral("InfosName_%1").arg(i));
        InfosName[i]->setProperty("DataText", true);
    }
    pages_ = new QStackedWidget(Hide_all);
    cover->addWidget(InfosName[0]);
    cover->addWidget(pages_, 1);
    cover->addWidget(InfosName[1]);
    InfosName[0]->hide();
    InfosName[1]->hide();
    outer->addWidget(Hide_all, 1);

    // ---- Start panel ----
    InstrucFileMenu = Named(new QWidget, QStringLiteral("InstrucFileMenu"));
    auto* start = new QGridLayout(InstrucFileMenu);
    start->addWidget(Named(new QLabel, QStringLiteral("InstrucLabel"), T::SelectInstruction), 0, 0, 1, 2);
    InstrucFileList = Named(new QListWidget, QStringLiteral("InstrucFileList"));
    start->addWidget(InstrucFileList, 1, 0, 5, 1);
    InstrucFileNew = Named(new QPushButton, QStringLiteral("InstrucFileNew"), T::New);
    Edit = Named(new QPushButton, QStringLiteral("Edit"), T::Edit);
    GenerateW = Named(new QPushButton, QStringLiteral("GenerateW"), T::Generate);
    InstrucFileCancel = Named(new QPushButton, QStringLiteral("InstrucFileCancel"), T::Cancel);
    start->addWidget(InstrucFileNew, 1, 1);
    start->addWidget(Edit, 2, 1);
    start->addWidget(GenerateW, 3, 1);
    start->addWidget(InstrucFileCancel, 4, 1);
    auto* help = new QHBoxLayout;
    Arrow = Named(new QLabel, QStringLiteral("Arrow"));
    Arrow->setPixmap(style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(24, 24));
    SelectHelp = Named(new QLabel, QStringLiteral("SelectHelp"));
    help->addWidget(Arrow);
    help->addWidget(SelectHelp, 1);
    start->addLayout(help, 6, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        InstLabel[std::size_t(i)] = Named(new QLabel, QStringLiteral("InstLabel_%1").arg(i));
        InstLabel[std::size_t(i)]->setWordWrap(true);
        start->addWidget(InstLabel[std::size_t(i)], 7 + i, 0, 1, 2);
    }
    dataLabel(InstLabel[1]);
    dataLabel(InstLabel[3]);
    SelectedReport = Named(new QWidget, QStringLiteral("SelectedReport"));
    auto* selected = new QVBoxLayout(SelectedReport);
    selected->setContentsMargins(0, 0, 0, 0);
    CompairFiles = Named(new QGroupBox, QStringLiteral("CompairFiles"), T::CompareFiles);
    auto* compare = new QGridLayout(CompairFiles);
    for (int i = 0; i < 6; ++i) {
        RefFileLabel[std::size_t(i)] = Named(new QLabel(QString::number(i + 1)), QStringLiteral("RefFileLabel_%1").arg(i));
        RefFile[std::size_t(i)] = Named(new QLineEdit, QStringLiteral("RefFile_%1").arg(i));
        RefFile[std::size_t(i)]->setReadOnly(true);
        RefFile[std::size_t(i)]->setProperty("DataText", true);
        auto* get = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("RefFileGet_%1").arg(i));
        get->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        compare->addWidget(RefFileLabel[std::size_t(i)], i, 0);
        compare->addWidget(RefFile[std::size_t(i)], i, 1);
        compare->addWidget(get, i, 2);
        connect(get, &QPushButton::clicked, this, [this, i] { RefFileGet_Click(i); });
    }
    selected->addWidget(CompairFiles);
    ReferenceFrame = Named(new QGroupBox, QStringLiteral("ReferenceFrame"), T::ReferenceObject);
    auto* reference = new QHBoxLayout(ReferenceFrame);
    ReferenceFile = Named(new QLineEdit, QStringLiteral("ReferenceFileShown"));
    ReferenceFile->setReadOnly(true);
    ReferenceFile->setProperty("DataText", true);
    reference->addWidget(ReferenceFile);
    selected->addWidget(ReferenceFrame);
    start->addWidget(SelectedReport, 11, 0, 1, 2);
    compare->setAlignment(Qt::AlignTop);
    SelectedReport->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    CompairFiles->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ReferenceFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    start->setRowStretch(5, 1);
    start->setColumnStretch(0, 1);
    pages_->addWidget(InstrucFileMenu);

    // ---- Editor surface ----
    auto* editor = Named(new QWidget, QStringLiteral("Editor"));
    auto* ed = new QVBoxLayout(editor);
    auto* templet = Named(new QGroupBox, QStringLiteral("TempletFrame"), T::TemplateFrame);
    auto* tl = new QHBoxLayout(templet);
    TempletFileName = Named(new QLineEdit, QStringLiteral("TempletFileName"));
    TempletFileBrows = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("TempletFileBrows"));
    TempletFileBrows->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    Editinword = Named(new QPushButton, QStringLiteral("Editinword"), T::EditTheFile);
    tl->addWidget(TempletFileName, 1);
    tl->addWidget(TempletFileBrows);
    tl->addWidget(Editinword);
    ed->addWidget(templet);
    auto* report = Named(new QGroupBox, QStringLiteral("ReportFrame"), T::ReportFrame);
    auto* rl = new QGridLayout(report);
    rl->addWidget(Named(new QLabel, QStringLiteral("ReportNameLabel"), T::NameOfReportFile), 0, 0);
    ReportName = Named(new QLineEdit, QStringLiteral("ReportName"));
    rl->addWidget(ReportName, 0, 1, 1, 2);
    SaveReport = Named(new QCheckBox, QStringLiteral("SaveReport"), T::SaveAsFile);
    rl->addWidget(SaveReport, 1, 0, 1, 3);
    rl->addWidget(Named(new QLabel, QStringLiteral("WherL"), T::FolderLabel), 2, 0);
    SaveArea = dataLabel(Named(new QLabel, QStringLiteral("SaveArea")));
    ChangeDir = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("ChangeDir"));
    ChangeDir->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    rl->addWidget(SaveArea, 2, 1);
    rl->addWidget(ChangeDir, 2, 2);
    Multireport = Named(new QCheckBox, QStringLiteral("Multireport"), T::Multireport);
    rl->addWidget(Multireport, 3, 0, 1, 3);
    rl->setColumnStretch(1, 1);
    ed->addWidget(report);
    auto* lists = new QHBoxLayout;
    lists->addWidget(buildVariableList(), 3);
    lists->addWidget(buildGraphList(), 2);
    ed->addLayout(lists, 1);
    auto* describe = Named(new QGroupBox, QStringLiteral("DescriptFrame"), T::Description);
    auto* dl = new QVBoxLayout(describe);
    DescriptionLabel = dataLabel(Named(new QLabel, QStringLiteral("Description")));
    dl->addWidget(DescriptionLabel);
    ed->addWidget(describe);
    auto* buttons = new QHBoxLayout;
    printall = Named(new QPushButton, QStringLiteral("printall"), T::PrintAll);
    Cancel = Named(new QPushButton, QStringLiteral("Cancel"), T::Cancel);
    auto* equations = Named(new QPushButton, QStringLiteral("EquationViewC"), T::Plus);
    auto* helpButton = Named(new QPushButton, QStringLiteral("Help_0"), T::HelpButton);
    buttons->addWidget(printall);
    buttons->addWidget(equations);
    buttons->addWidget(helpButton);
    connect(equations, &QPushButton::clicked, this, [this] { EquationViewC_Click(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { Help_Click(); });
    buttons->addStretch(1);
    buttons->addWidget(Cancel);
    ed->addLayout(buttons);
    pages_->addWidget(editor);
    pages_->addWidget(buildVariablePanel());
    // The properties panel: the split character.
    auto* propertyes = Named(new QWidget, QStringLiteral("Propertyes"));
    auto* pl = new QGridLayout(propertyes);
    pl->addWidget(Named(new QLabel, QStringLiteral("SignSplit"), T::SplitLabel), 0, 0);
    SSignList = Named(new QComboBox, QStringLiteral("SSignList"));
    SSignList->setProperty("DataText", true);
    for (int code = 33; code <= 254; ++code)
        SSignList->addItem(QString(QChar(code)) + QStringLiteral(" (%1)").arg(code, 3, 10, QLatin1Char('0')));
    pl->addWidget(SSignList, 0, 1);
    auto* propertyesOk = Named(new QPushButton, QStringLiteral("PropertyesOK"), T::Ok);
    pl->addWidget(propertyesOk, 1, 1, Qt::AlignRight);
    pl->setRowStretch(2, 1);
    pl->setColumnStretch(2, 1);
    pages_->addWidget(propertyes);
    pages_->addWidget(buildEquationView());
    pages_->addWidget(buildGraphPanel());
    pages_->addWidget(buildFolderPanel());
    pages_->addWidget(buildHelpPanel());
    pages_->addWidget(buildSimulationPanel());
    pages_->addWidget(buildLoadView());
    // The report-diagram editor comes with a later version until the program hands one over.
    GraphOptions->setEnabled(bool(ctx_.graphOptions));
    if (!ctx_.graphOptions)
        GraphOptions->setToolTip(t.Strings(ComesLaterText));
    connect(SSignList, &QComboBox::activated, this, [this](int index) { SSignList_Click(index); });
    connect(propertyesOk, &QPushButton::clicked, this, [this] { showPage(EditorPage); });

    connect(InstrucFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { InstrucFileList_Click(InstrucFileList->row(item)); });
    connect(InstrucFileNew, &QPushButton::clicked, this, [this] { InstrucFileNew_Click(); });
    connect(Edit, &QPushButton::clicked, this, [this] { showPage(EditorPage); });
    connect(GenerateW, &QPushButton::clicked, this, [this] { GenerateWordReport(); });
    connect(InstrucFileCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(TempletFileName, &QLineEdit::textChanged, this, [this] {
        MNUGenerate->setEnabled(QFileInfo(templatePath(TempletFileName->text())).isFile());
        Describe();
    });
    connect(ReportName, &QLineEdit::textChanged, this, [this] { Describe(); });
    connect(SaveReport, &QCheckBox::toggled, this, [this] { Describe(); });
    connect(TempletFileBrows, &QPushButton::clicked, this, [this] {
        // A cancelled choice leaves the template as it was.
        const std::optional<QString> file = ctx_.prompt.openFile(
            {ctx_.texts.Strings(T::GetTemplate), ctx_.projectFolder ? ctx_.projectFolder() : QString(), QString(),
             ctx_.texts.Strings(T::WordFilter)});
        if (file && !file->isEmpty())
            TempletFileName->setText(*file);
    });
    connect(Editinword, &QPushButton::clicked, this, [this] { Editinword_Click(); });
    // A click on the folder line retells the description; a double-click on the folder panel opens it afresh.
    SaveArea->installEventFilter(this);
    pages_->widget(FolderPage)->installEventFilter(this);
    pages_->widget(GraphPage)->installEventFilter(this);
    pages_->widget(VariablePage)->installEventFilter(this);
    // A click on the equation view's free area opens it at the first equation; a click in the present
    // value reads it again.
    pages_->widget(EquationPage)->installEventFilter(this);
    PresentValue->installEventFilter(this);
    connect(ChangeDir, &QPushButton::clicked, this, [this] { ChangeDir_Click(); });
    connect(printall, &QPushButton::clicked, this, [this] {
        // A name typed without an extension is the text file "name.txt", asked about when it exists; a
        // name whose last dot ends in no word ("Etapp 2.1") has no extension of its own either.
        const std::optional<QString> file = SaveFileOfChosenKind(
            ctx_.prompt,
            {ctx_.texts.Strings(T::DumpTitle), writeStart(ctx_.reportsFolder ? ctx_.reportsFolder() : QString()),
             QStringLiteral("av.txt"), ctx_.texts.Strings(T::TextFilter)},
            QStringLiteral("txt"), ctx_.texts.Strings(T::FileExists));
        if (!file || file->isEmpty())
            return;
        QString error;
        if (!dc_.PrinttofileAllVariables(*file, &error))
            ShowWriteFailed(ctx_.prompt, ctx_.texts, *file, error);
    });
    resize(900, 640);
}

void ReportGenerate::Editinword_Click()
{
    // A template that is not there is said, not silently ignored.
    const QString templ = templatePath(TempletFileName->text());
    if (!QFileInfo(templ).isFile()) {
        ctx_.prompt.message(ctx_.texts.Strings(T::TemplateMissing).arg(TempletFileName->text()), Buttons::Ok,
                            Icon::Exclamation);
        return;
    }
    // A definition from someone else may name any file as its template (a script, a desktop entry, a
    // script with a Word package appended): only a Word document, by its name, by how it begins and by
    // what it holds, and one that cannot be run as a program, goes to the desktop.
    const office::WordFileForEditing check = templ.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)
        ? office::CheckWordFileForEditing(templ)
        : office::WordFileForEditing::NotADocument;
    if (check != office::WordFileForEditing::Document) {
        const int text = check == office::WordFileForEditing::Executable ? T::ExecutableTemplate : T::NotAWordDocument;
        ctx_.prompt.message(ctx_.texts.Strings(text).arg(QDir::toNativeSeparators(templ)), Buttons::Ok,
                            Icon::Exclamation);
        return;
    }
    if (ctx_.openDocument)
        ctx_.openDocument(templ);
}

bool ReportGenerate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SaveArea && event->type() == QEvent::MouseButtonRelease && SaveArea->isEnabled())
        Describe();
    else if (watched == pages_->widget(FolderPage) && event->type() == QEvent::MouseButtonDblClick)
        ChangeDir_Click();
    else if (watched == pages_->widget(GraphPage) && event->type() == QEvent::MouseButtonDblClick)
        GraphSelectPanel_DblClick();
    else if (watched == pages_->widget(VariablePage) && event->type() == QEvent::MouseButtonDblClick)
        VariableSelectPanel_DblClick();
    else if (watched == pages_->widget(EquationPage) && event->type() == QEvent::MouseButtonPress) {
        auto* page = static_cast<QWidget*>(watched);
        if (!page->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            EquationViewC_Click();
    } else if (watched == PresentValue && event->type() == QEvent::MouseButtonRelease)
        PresentValue_Click();
    return QWidget::eventFilter(watched, event);
}

QString ReportGenerate::templatePath(const QString& name) const
{
    // A template named without a folder is looked for beside the definition, then beside the others.
    if (name.isEmpty() || !QFileInfo(name).isRelative())
        return name;
    QStringList folders = readFolders();
    if (!definitionFolder_.isEmpty())
        folders.prepend(definitionFolder_);
    return inFirstHolding(name, folders);
}

QString ReportGenerate::withDir(const QString& name) const
{
    if (!QFileInfo(name).isRelative())
        return name;
    QStringList folders = readFolders();
    if (!definitionFolder_.isEmpty())
        folders.insert(1, definitionFolder_);
    return inFirstHolding(name, folders);
}

QString ReportGenerate::inFirstHolding(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders)
        if (QFileInfo(QDir(folder).filePath(name)).isFile())
            return QDir(folder).filePath(name);
    return QDir(folders.value(0)).filePath(name);
}

QStringList ReportGenerate::readFolders() const
{
    // A reports folder of the program's own is only read: what the user saves (definitions, and the
    // diagrams of the diagram editor) goes to the user's reports folder, which is read first.
    const QString reports = ctx_.reportsFolder ? ctx_.reportsFolder() : QString();
    QStringList folders;
    const auto add = [&folders](const QString& folder) {
        for (const QString& f : folders)
            if (QDir::cleanPath(f) == QDir::cleanPath(folder))
                return;
        folders << folder;
    };
    if (!reports.isEmpty())
        add(writeStart(reports));
    add(reports);
    if (ctx_.shippedReportsFolder && !ctx_.shippedReportsFolder().isEmpty())
        add(ctx_.shippedReportsFolder());
    return folders;
}

bool ReportGenerate::insideReportFolders(const QString& folder) const
{
    // The reports folder, the one the user's reports are written to in its place, and the folders in
    // them that are not hidden, with every link followed.
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString named = ctx_.reportsFolder ? ctx_.reportsFolder() : QString();
    if (real.isEmpty() || named.isEmpty())
        return false;
    const auto inside = [&real](const QString& root) {
        const QString reports = QFileInfo(root).canonicalFilePath();
        if (reports.isEmpty())
            return false;
        const QString below = QDir(reports).relativeFilePath(real);
        if (below == QLatin1String("."))
            return true;
        if (below.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(below))
            return false;
        for (const QString& part : below.split(QLatin1Char('/')))
            if (part.startsWith(QLatin1Char('.')))
                return false;
        return true;
    };
    return inside(named) || inside(writeStart(named));
}

QString ReportGenerate::writeStart(const QString& folder) const
{
    return ctx_.writableFolder ? ctx_.writableFolder(folder) : folder;
}

void ReportGenerate::Form_Load()
{
    setWindowTitle(ctx_.texts.Strings(T::Caption));
    memory_.MemoryModeOn = 0;
    dc_ = DataContainer();
    ReportSources s = ctx_.presentSources ? ctx_.presentSources() : ReportSources{};
    s.FreeText = [this](int i) { return i >= 0 && i <= ReportDefinition::Capacity ? def_.FreeText(i) : QString(); };
    dc_.setSources(s);
    showPage(StartPage);
    Multireport->setChecked(false);
    ReportName->setText(QStringLiteral("KR7Outfile.docx"));
    SSignList->setCurrentIndex(def_.SplitCharacter.isEmpty() ? -1 : def_.SplitCharacter.at(0).unicode() - 33);
    for (int c = 0; c <= 4; ++c)
        SetDataMemory(memory_, c, QString(), def_, dc_, ctx_.prompt);
    // The catalogue's categories, the first chosen.
    VariableDescription[0]->setText(ctx_.texts.Strings(T::TypeOfVariables));
    VariableDescription[1]->setText(ctx_.texts.Strings(T::TypeOfVariables));
    filling_ = true;
    VariableTypeList->clear();
    for (int i = 1; i <= dc_.DefType1Nr(); ++i)
        VariableTypeList->addItem(dc_.DefType1Name(i));
    filling_ = false;
    VariableTypeList->setCurrentRow(0);
    VariableOk->setEnabled(false);
    ViewAllVariables();
    Form_Activate();
}

void ReportGenerate::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

void ReportGenerate::Form_Activate()
{
    InstrucFileList->clear();
    // The reports folder's definitions and diagrams, and the program's own that it has none of the name.
    QStringList definitions;
    DiagramFiles.clear();
    for (const QString& path : readFolders()) {
        const QDir folder(path);
        for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*") + DefinitionSuffix}, QDir::Files, QDir::Name))
            if (!definitions.contains(f.completeBaseName(), Qt::CaseInsensitive))
                definitions << f.completeBaseName();
        for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*.KR7ReportDiagram")}, QDir::Files, QDir::Name))
            if (!DiagramFiles.contains(f.fileName(), Qt::CaseInsensitive))
                DiagramFiles << f.fileName();
    }
    definitions.sort(Qt::CaseInsensitive);
    DiagramFiles.sort(Qt::CaseInsensitive);
    InstrucFileList->addItems(definitions);
    // The graph panel open: its list shows the diagrams as they are now (one the diagram editor has just
    // saved among them), the diagram chosen staying chosen.
    if (currentPage() == GraphPage)
        refillGraphlist();
    const bool any = InstrucFileList->count() > 0;
    // The variable editor starts from the first entry, the day, per m², power and W; one decimal. A variable
    // being chosen keeps its choices: a message box closing over the panel activates the window again, and
    // a reset then would store the first catalogue entry in place of the one the user picked.
    if (currentPage() != VariablePage) {
        SelectedCatalogueNr = 1;
        ChosenTimepart = 0;
        ChosenSortIndex = 0;
        NrOfDigChoise->setCurrentIndex(1);
    }
    DiagramListDel->setEnabled(false);
    // Every activation asks again: the arrow points at the list whenever it holds a definition.
    Arrow->setVisible(any);
    SelectHelp->setVisible(true);
    SelectHelp->setText(ctx_.texts.Strings(any ? T::SelectReport : T::AddNewReport));
    if (MyReportFile.isEmpty()) {
        for (QLabel* l : InstLabel)
            l->hide();
        SelectedReport->hide();
        Edit->setEnabled(false);
        GenerateW->setEnabled(false);
    }
}

void ReportGenerate::InstrucFileList_Click(int row)
{
    if (row < 0 || row >= InstrucFileList->count())
        return;
    MyReportFile = InstrucFileList->item(row)->text();
    Arrow->hide();
    SelectHelp->hide();
    SetDataMemory(memory_, 0, QString(), def_, dc_, ctx_.prompt);
    memory_.DataMemory(0, 0) = QStringLiteral("Present");
    memory_.DataMemory(0, 1) = QStringLiteral("Present ref");
    for (int c = 2; c <= 4; ++c)
        SetDataMemory(memory_, c, QStringLiteral("unset"), def_, dc_, ctx_.prompt);

    definitionFolder_.clear();
    const QString path = withDir(MyReportFile + DefinitionSuffix);
    if (!QFileInfo(path).isFile()) {
        InstLabel[0]->setText(ctx_.texts.Strings(T::NoValidTemplate));
        InstLabel[0]->show();
        InstLabel[1]->hide();
        InstLabel[2]->setText(ctx_.texts.Strings(T::TheFileIs));
        InstLabel[2]->show();
        InstLabel[3]->setText(TempletFileName->text());
        InstLabel[3]->show();
        Edit->setEnabled(false);
        GenerateW->setEnabled(false);
        SelectedReport->hide();
        return;
    }
    setWindowTitle(ctx_.texts.Strings(T::CaptionOf).arg(MyReportFile));
    InstLabel[0]->setText(ctx_.texts.Strings(T::CreatingFrom));
    InstLabel[1]->setText(MyReportFile);
    InstLabel[0]->show();
    InstLabel[1]->show();
    Edit->setEnabled(true);
    GenerateW->setEnabled(true);
    ReportDefinition read;
    if (!ReadReportDefinition(path, read, ctx_.prompt)) {
        ctx_.prompt.message(ctx_.texts.Strings(T::DefinitionUnreadable).arg(path), Buttons::Ok, Icon::Exclamation);
        Edit->setEnabled(false);
        GenerateW->setEnabled(false);
        return;
    }
    def_ = std::move(read);
    definitionFolder_ = QFileInfo(path).absolutePath();
    SSignList->setCurrentIndex(def_.SplitCharacter.isEmpty() ? -1 : def_.SplitCharacter.at(0).unicode() - 33);
    showDefinition();
}

void ReportGenerate::showDefinition()
{
    {
        const QSignalBlocker a(TempletFileName), b(ReportName), c(SaveReport), u(Url);
        TempletFileName->setText(def_.TempletFileName);
        Url->setText(def_.Url);
        ReportName->setText(def_.ReportName);
        SaveReport->setChecked(def_.SaveReport != 0);
        SaveArea->setText(def_.SaveArea);
        Multireport->setChecked(def_.Multireport != 0);
    }
    MNUGenerate->setEnabled(QFileInfo(templatePath(def_.TempletFileName)).isFile());
    Describe();
    Refrech();
    ReferenceFile->setText(def_.ReferenceFile);
    if (def_.NrReffile > 0) {
        SelectedReport->show();
        CompairFiles->show();
        for (int i = 0; i < 6; ++i) {
            const bool shown = i < def_.NrReffile;
            RefFile[std::size_t(i)]->setText(shown ? def_.RefFiles(i + 1) : QString());
            RefFile[std::size_t(i)]->setVisible(shown);
            RefFileLabel[std::size_t(i)]->setVisible(shown);
        }
    } else if (def_.ReferenceFile.isEmpty()) {
        SelectedReport->hide();
    } else {
        SelectedReport->show();
        CompairFiles->hide();
    }
    ReferenceFrame->setVisible(!def_.ReferenceFile.isEmpty());
    if (def_.SaveReport != 0) {
        InstLabel[2]->setText(ctx_.texts.Strings(T::SavingIn));
        InstLabel[3]->setText(QDir(def_.SaveArea).filePath(asDocx(def_.ReportName)));
        InstLabel[2]->show();
        InstLabel[3]->show();
    } else {
        InstLabel[2]->setText(ctx_.texts.Strings(T::ChosenWhenGenerated));
        InstLabel[2]->show();
        InstLabel[3]->hide();
    }
}

void ReportGenerate::SSignList_Click(int index)
{
    if (index < 0)
        return;
    const QString S = QString(QChar(index + 33));
    const Texts& t = ctx_.texts;
    QString where;
    for (int v = 1; v <= def_.NrOfVariables && where.isEmpty(); ++v) {
        if (def_.Variables(v).TemplateVariableName.contains(S))
            where = t.Strings(T::TemplateNameNr).arg(v);
        else if (def_.Variables(v).CodeVariable.contains(S))
            where = t.Strings(T::CodeOfVariableNr).arg(v);
        else if (def_.Variables(v).VariableCatalogueName.contains(S))
            where = t.Strings(T::NameOfVariable).arg(v);
    }
    for (int i = 1; i <= def_.NrReffile && where.isEmpty(); ++i)
        if (def_.RefFiles(i).contains(S))
            where = t.Strings(T::FileNameNr).arg(i);
    for (int g = 1; g <= def_.GraphNr && where.isEmpty(); ++g) {
        const ReportGraph& G = def_.Graphs(g);
        if (G.MallNameGraph.contains(S)) {
            where = t.Strings(T::GraphNameNr).arg(g);
            break;
        }
        for (int l = 1; l <= G.NrOfLevelsv && where.isEmpty(); ++l)
            for (int s = 1; s <= G.NrOfStapesv && where.isEmpty(); ++s)
                if (G.LevelText(l, s).contains(S))
                    where = t.Strings(T::GraphInfoText).arg(g).arg(s).arg(l);
    }
    // Saving waits for a character that no text of the definition holds.
    MNUSaveRIF->setEnabled(where.isEmpty());
    if (!where.isEmpty())
        ctx_.prompt.message(t.Strings(T::SignFound), Buttons::Ok, Icon::Exclamation, where);
    def_.SplitCharacter = S;
}

void ReportGenerate::InstrucFileNew_Click()
{
    MyReportFile = QStringLiteral("NewFile");
    definitionFolder_.clear();
    TempletFileName->clear();
    def_.GraphNr = 0;
    def_.NrOfVariables = 0;
    Multireport->setChecked(false);
    Refrech();
    showPage(EditorPage);
}

void ReportGenerate::takeEditorValues()
{
    def_.TempletFileName = TempletFileName->text();
    def_.ReportName = ReportName->text();
    def_.SaveReport = SaveReport->isChecked() ? 1 : 0;
    def_.SaveArea = SaveArea->text();
    def_.Url = Url->text();
    def_.Multireport = Multireport->isChecked() ? 1 : 0;
}

void ReportGenerate::Describe()
{
    const Texts& t = ctx_.texts;
    const QString templet = TempletFileName->text();
    QString text;
    if (SaveReport->isChecked()) {
        if (templet.isEmpty())
            text = t.Strings(T::AddTemplateName);
        else if (SaveArea->text().isEmpty())
            text = t.Strings(T::AddDataInPos) + t.Strings(T::FolderLabel);
        else if (ReportName->text().isEmpty())
            text = t.Strings(T::AddDataInPos) + t.Strings(T::NameOfReportFile);
        else
            text = t.Strings(T::ReportAsWordFile) + templet + t.Strings(T::SavedInFolder) + SaveArea->text() +
                   t.Strings(T::ReportFileWillBe) + asDocx(ReportName->text());
    } else {
        text = templet.isEmpty() ? t.Strings(T::AddTemplateName) : t.Strings(T::ReportAsWordFile) + templet + t.Strings(T::NotSaved);
    }
    DescriptionLabel->setText(text);
}

bool ReportGenerate::SaveFile()
{
    // The definition's name always ends in its suffix, so the list of reports finds it; a definition of
    // the name so made is replaced only after a yes (the dialog asked about the name as typed).
    const std::optional<QString> chosen = SaveFileEndingWith(
        ctx_.prompt,
        {ctx_.texts.Strings(T::StoreReport), writeStart(ctx_.reportsFolder ? ctx_.reportsFolder() : QString()),
         MyReportFile + DefinitionSuffix, ctx_.texts.Strings(T::DefinitionFilter)},
        DefinitionSuffix, ctx_.texts.Strings(T::FileExists));
    if (!chosen || chosen->isEmpty())
        return false;
    const QString& path = *chosen;
    takeEditorValues();
    // A template named without a folder that lies in another folder than the definition is named with
    // its folder: the definition keeps filling the same template wherever it is read from (a report
    // saved beside it under the template's name is never taken for the template).
    if (const QString templ = templatePath(def_.TempletFileName);
        !def_.TempletFileName.isEmpty() && QFileInfo(def_.TempletFileName).isRelative() && QFileInfo(templ).isFile()
        && QFileInfo(templ).absolutePath() != QFileInfo(path).absolutePath()) {
        def_.TempletFileName = QFileInfo(templ).absoluteFilePath();
        const QSignalBlocker quiet(TempletFileName);
        TempletFileName->setText(def_.TempletFileName);
    }
    QString error;
    if (!WriteReportDefinition(def_, path, &error)) {
        ShowWriteFailed(ctx_.prompt, ctx_.texts, path, error);
        return false;
    }
    if (ctx_.definitionChosen)
        ctx_.definitionChosen(path);
    Form_Activate();
    return true;
}

void ReportGenerate::writeLog()
{
    // The log says what each column received; a failed write is no reason to stop the report.
    const auto lead = [](int v) { return v < 0 ? QString::number(v) + QLatin1Char(' ') : QStringLiteral(" %1 ").arg(v); };
    QStringList lines;
    lines << QStringLiteral("VariableFileNr=%1").arg(memory_.NrOfRefSimulations);
    for (int c = 0; c <= memory_.NrOfRefSimulations; ++c) {
        lines << QStringLiteral("VariableNr=%1").arg(def_.NrOfVariables);
        for (int v = 1; v <= def_.NrOfVariables; ++v)
            lines << QString::number(c) + QString::number(v) + def_.Variables(v).TemplateVariableName +
                         memory_.DataMemory(v, c) + lead(def_.Variables(v).NrVariable);
        lines << QStringLiteral("EquationNr=%1").arg(def_.NrOfEquations);
        for (int e = 1; e <= def_.NrOfEquations; ++e)
            lines << QString::number(c) + QString::number(e) + def_.Equations(e).EquationName + memory_.EquationMemory(e, c) +
                         lead(def_.NrOfVariables + e <= def_.Variables.ubound() ? def_.Variables(def_.NrOfVariables + e).NrVariable : 0);
    }
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + "\r\n";
    const QString folder = ctx_.tempFolder.isEmpty() ? QDir::tempPath() : ctx_.tempFolder;
    WriteFileSafely(QDir(folder).filePath(QStringLiteral("kr7log.log")), bytes);
}

QString ReportGenerate::reportPath()
{
    // A file already there is replaced only when the user says so; the file dialog asked only about the
    // name as typed, and the saved definition's folder and name not at all.
    const auto replaceAgreed = [this](const QString& path) {
        return !QFileInfo::exists(path)
               || ctx_.prompt.message(QDir::toNativeSeparators(path) + QLatin1Char('\n') + ctx_.texts.Strings(T::FileExists),
                                      Buttons::YesNo, Icon::Question)
                      == Answer::Yes;
    };
    // The report never takes the place of the template it is filled from.
    const QString templ = templatePath(def_.TempletFileName);
    const auto overTemplate = [this, &templ](const QString& path) {
        if (templ.isEmpty() || QFileInfo(path).absoluteFilePath() != QFileInfo(templ).absoluteFilePath())
            return false;
        ctx_.prompt.message(ctx_.texts.Strings(T::NotOverTemplate) + QLatin1Char('\n') + QDir::toNativeSeparators(path),
                            Buttons::Ok, Icon::Exclamation);
        return true;
    };
    // A folder of the program's own is only read: a definition that names one is asked for another.
    const bool writableArea = !SaveArea->text().isEmpty() && writeStart(SaveArea->text()) == SaveArea->text();
    // A definition names any folder that exists as its own, hidden ones too: one outside the report
    // folders is written to only when the user agrees, else the user chooses where.
    const auto agreedFolder = [this](const QString& folder) {
        if (insideReportFolders(folder))
            return true;
        return ctx_.prompt.message(ctx_.texts.Strings(T::WriteOutsideReports).arg(QDir::toNativeSeparators(folder)),
                                   Buttons::YesNo, Icon::Question)
               == Answer::Yes;
    };
    if (savedUnderItsName() && writableArea && agreedFolder(SaveArea->text())) {
        // The report goes into its folder only (its name was checked before the run).
        if (!plainFileName(ReportName->text()))
            return {};
        const QString path = QDir(SaveArea->text()).filePath(asDocx(ReportName->text()));
        return !overTemplate(path) && replaceAgreed(path) ? path : QString();
    }
    const QString folder = writeStart(writableArea           ? SaveArea->text()
                                      : ctx_.reportsFolder ? ctx_.reportsFolder()
                                                           : QString());
    const std::optional<QString> chosen = ctx_.prompt.saveFile(
        {ctx_.texts.Strings(T::StoreReport), folder, asDocx(QFileInfo(QString(ReportName->text()).replace(u'\\', u'/')).fileName()),
         ctx_.texts.Strings(T::WordFilter)});
    if (!chosen || chosen->isEmpty())
        return {};
    const QString path = asDocx(*chosen);
    if (overTemplate(path))
        return {};
    return path == *chosen || replaceAgreed(path) ? path : QString();
}

QString ReportGenerate::GenerateWordReport()
{
    setCursor(Qt::WaitCursor);
    struct Restore {
        QWidget* w;
        ~Restore() { w->unsetCursor(); }
    } restore{this};
    // A fault anywhere in the run ends the run with its reason; nothing is written and the window stays.
    try {
        return runReport();
    } catch (const RuntimeError& e) {
        ctx_.prompt.message(ctx_.texts.Strings(T::RunStopped).arg(e.message()), Buttons::Ok, Icon::Exclamation);
    } catch (const std::exception& e) {
        ctx_.prompt.message(ctx_.texts.Strings(T::RunStopped).arg(QString::fromLocal8Bit(e.what())), Buttons::Ok,
                            Icon::Exclamation);
    }
    return {};
}

bool ReportGenerate::savedUnderItsName() const
{
    return SaveReport->isChecked() && !SaveArea->text().isEmpty() && !ReportName->text().isEmpty();
}

QString ReportGenerate::runReport()
{
    takeEditorValues();
    // A name that would write the report outside its folder is refused before any project is read.
    if (savedUnderItsName() && !plainFileName(ReportName->text())) {
        ctx_.prompt.message(ctx_.texts.Strings(T::ReportNameNotPlain)
                                .arg(ReportName->text(), QDir::toNativeSeparators(SaveArea->text())),
                            Buttons::Ok, Icon::Exclamation);
        return {};
    }

    const GatherOutcome gathered =
        GatherReportData(def_, memory_, dc_, ctx_.calculate, ctx_.prompt, ctx_.texts, ctx_.pendingEvents);
    LoadviewList->clear();
    LoadviewList->addItems(gathered.list);
    // The projects read stay in view until "Ok" goes back to where the run started.
    loadReturnPage_ = currentPage() == LoadPage ? loadReturnPage_ : currentPage();
    showPage(LoadPage);
    // The equations follow the variables in the table of template names, as the run log lists them; a
    // place past the table's end takes none.
    for (int e = 1; e <= def_.NrOfEquations; ++e)
        if (def_.NrOfVariables + e <= def_.Variables.ubound())
            def_.Variables(def_.NrOfVariables + e).TemplateVariableName = def_.Equations(e).EquationName;
    writeLog();

    office::DocxTemplate doc(ctx_.prompt, ctx_.texts);
    QString error;
    if (!doc.open(templatePath(def_.TempletFileName), &error)) {
        ctx_.prompt.message(ctx_.texts.Strings(T::TemplateUnreadable).arg(def_.TempletFileName, error), Buttons::Ok,
                            Icon::Exclamation);
        return {};
    }
    const int files = memory_.NrOfRefSimulations;
    std::vector<office::Placeholder> variables, equations;
    for (int v = 1; v <= def_.NrOfVariables; ++v) {
        office::Placeholder p{def_.Variables(v).TemplateVariableName, {}};
        for (int c = 0; c <= files; ++c)
            p.values << memory_.DataMemory(v, c);
        variables.push_back(p);
    }
    for (int e = 1; e <= def_.NrOfEquations; ++e) {
        office::Placeholder p{def_.Equations(e).EquationName, {}};
        for (int c = 0; c <= files; ++c)
            p.values << memory_.EquationMemory(e, c);
        equations.push_back(p);
    }
    if (!doc.replacePlaceholders(variables, equations, files, &error)) {
        ctx_.prompt.message(ctx_.texts.Strings(T::RunStopped).arg(error), Buttons::Ok, Icon::Exclamation);
        return {};
    }

    // Each graph drawn from its diagram with the report's data, at its marker.
    for (int g = 1; g <= def_.GraphNr; ++g) {
        FileReader reader(ctx_.prompt);
        Graph graph;
        Legends legends;
        chartDiagram_ = def_.Graphs(g).NameGraph;
        // A damaged diagram file is said and its graph left out; the report is written all the same.
        try {
            ReadReportDiagram(withDir(def_.Graphs(g).NameGraph), reader, graph, legends);
            SetReportDataToGraph(graph, def_, memory_, ctx_.texts);
            // Pasted after the marker at the chart's own size, as a chart copied into a document is.
            const QImage chart = ReportChartPicture(graph, legends, ctx_.prompt, ctx_.texts);
            // A series that names no variable of the report draws nothing: the user is told which.
            QStringList unknown;
            for (std::int16_t s = 1; s <= graph.SerieCount; ++s)
                if (graph.SerieRefIndex(s) == 0)
                    unknown << graph.SerieRefText(s);
            if (!unknown.isEmpty())
                ctx_.prompt.message(ctx_.texts.Strings(T::SeriesUnknown).arg(def_.Graphs(g).NameGraph, unknown.join(QStringLiteral(", "))),
                                    Buttons::Ok, Icon::Exclamation);
            // The chart goes in after the template's marker picture; a template without one is told so.
            if (doc.insertPicture(def_.Graphs(g).MallNameGraph, PngBytes(chart), chart.size(),
                                  office::DocxTemplate::PictureSize::Own) == 0)
                ctx_.prompt.message(ctx_.texts.Strings(T::MarkerMissing).arg(def_.Graphs(g).MallNameGraph, def_.Graphs(g).NameGraph),
                                    Buttons::Ok, Icon::Exclamation);
        } catch (const RuntimeError& e) {
            ctx_.prompt.message(ctx_.texts.Strings(T::RunStopped).arg(def_.Graphs(g).NameGraph + QStringLiteral(": ") + e.message()),
                                Buttons::Ok, Icon::Exclamation);
        }
    }

    // A place the template keeps for a diagram that no diagram of the report names stays empty in the
    // report: the user is told which, rather than finding the gap in the document.
    QStringList named;
    for (int g = 1; g <= def_.GraphNr; ++g)
        named << def_.Graphs(g).MallNameGraph.toLower();
    for (const QString& id : doc.namedMarkers())
        if (!named.contains(id))
            ctx_.prompt.message(ctx_.texts.Strings(T::MarkerWithoutDiagram).arg(id), Buttons::Ok, Icon::Exclamation);

    const QString path = reportPath();
    if (path.isEmpty())
        return {};
    if (!doc.save(path, &error)) {
        ShowWriteFailed(ctx_.prompt, ctx_.texts, path, error);
        return {};
    }
    ctx_.prompt.message(ctx_.texts.Strings(T::ReportSaved).arg(QDir::toNativeSeparators(path)), Buttons::Ok,
                        Icon::Information);
    return path;
}

}  // namespace kr7
