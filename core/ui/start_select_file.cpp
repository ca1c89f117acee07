#include "core/ui/start_select_file.h"

#include "core/base/prompt.h"
#include "core/settings/kr7_enviroment.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/ui/binding.h"
#include "core/ui/data_file_locator.h"
#include "core/ui/form_translation.h"
#include "core/ui/main_module.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>

namespace kr7 {

namespace {

// The flag of a start language, drawn: 0 English (the cross of St George), 1 Swedish, 2 German.
QPixmap FlagPicture(int which)
{
    QPixmap p(30, 20);
    QPainter g(&p);
    switch (which) {
    case 0:
        p.fill(Qt::white);
        g.fillRect(12, 0, 6, 20, QColor(200, 16, 46));
        g.fillRect(0, 7, 30, 6, QColor(200, 16, 46));
        break;
    case 1:
        p.fill(QColor(0, 106, 167));
        g.fillRect(9, 0, 4, 20, QColor(254, 204, 0));
        g.fillRect(0, 8, 30, 4, QColor(254, 204, 0));
        break;
    default:
        g.fillRect(0, 0, 30, 7, Qt::black);
        g.fillRect(0, 7, 30, 6, QColor(221, 0, 0));
        g.fillRect(0, 13, 30, 7, QColor(255, 206, 0));
        break;
    }
    return p;
}

}  // namespace

int ANTALBOKSTÄVER(QString a, QString b)
{
    const qsizetype L = std::min(a.size(), b.size());
    // The tails make the two texts differ after their common part.
    a += QStringLiteral("aaaa");
    b += QStringLiteral("bbbb");
    if (a.at(0).toUpper() != b.at(0).toUpper())
        return 0;
    // Position i counts from 1 at the first letter.
    qsizetype i = 1;
    while (a.at(i - 1).toUpper() == b.at(i - 1).toUpper() && i < L + 2)
        ++i;
    return int(i);
}

StartSelectFile::StartSelectFile(ProgramSettings& settings, UiState& state, Prompt& prompt, QWidget* parent)
    : QDialog(parent), settings_(settings), state_(state), prompt_(prompt)
{
    setObjectName(QStringLiteral("StartSelectFile"));
    setModal(true);
    Label3 = Named(new QLabel(QStringLiteral("Welcome to KR7"), this), "Label3");
    auto* flags = new QHBoxLayout;
    for (std::size_t i = 0; i < flag.size(); ++i) {
        flag[i] = Named(new QLabel(this), QStringLiteral("flag_%1").arg(i));
        flag[i]->setPixmap(FlagPicture(int(i)));
        flag[i]->hide();
        flags->addWidget(flag[i]);
    }
    flags->addStretch();
    Missing_file_for = Named(new QLabel(this), "Missing_file_for");
    Descript = Named(new QLabel(this), "Descript");
    Descript->setWordWrap(true);
    FileNameT = Named(new QLabel(this), "FileNameT");
    Standard_plats_för_filer = Named(new QLabel(this), "Standard_plats_för_filer");
    DirPath = Named(new QLineEdit(this), "DirPath");
    Change = Named(new QPushButton(this), "Change");
    SELECT_FILE = Named(new QLabel(this), "SELECT_FILE");
    File1 = Named(new QListWidget(this), "File1");
    Use_this_as_the_default_directory = Named(new QCheckBox(this), "Use_this_as_the_default_directory");
    Ok = Named(new QPushButton(this), "Ok");
    Skip_this_search_Run_KR7_without_the_file = Named(new QPushButton(this), "Skip_this_search_Run_KR7_without_the_file");
    end_program = Named(new QPushButton(this), "end_program");
    Reset = Named(new QPushButton(QStringLiteral("Reset"), this), "Reset");
    Reset_All = Named(new QPushButton(QStringLiteral("Reset all"), this), "Reset_All");

    // The captions the language texts replace at every activation.
    for (auto [control, tag] : {std::pair<QWidget*, int>{Label3, 7554}, {Standard_plats_för_filer, 7555},
                                {end_program, 7556}, {Skip_this_search_Run_KR7_without_the_file, 7557},
                                {Use_this_as_the_default_directory, 7558}, {Change, 7559}, {Ok, 286}})
        control->setProperty("Tag", tag);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0, 1, 2);
    grid->addLayout(flags, 0, 2);
    grid->addWidget(Missing_file_for, 1, 0, 1, 3);
    grid->addWidget(Descript, 2, 0, 1, 3);
    grid->addWidget(FileNameT, 3, 0, 1, 3);
    grid->addWidget(Standard_plats_för_filer, 4, 0);
    grid->addWidget(DirPath, 4, 1);
    grid->addWidget(Change, 4, 2);
    grid->addWidget(SELECT_FILE, 5, 0, 1, 3);
    grid->addWidget(File1, 6, 0, 1, 3);
    grid->addWidget(Use_this_as_the_default_directory, 7, 0, 1, 3);
    grid->addWidget(Ok, 8, 0);
    grid->addWidget(Skip_this_search_Run_KR7_without_the_file, 8, 1);
    grid->addWidget(end_program, 8, 2);
    grid->addWidget(Reset, 9, 1);
    grid->addWidget(Reset_All, 9, 2);

    onChange(DirPath, [this] { folderTextChanged(); });
    QObject::connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        settings_.AnserString3 = item->text();
        Ok->setEnabled(true);
    });
    onClick(Ok, [this] { Ok_Click(); });
    onClick(Skip_this_search_Run_KR7_without_the_file, [this] { Skip_Click(); });
    onClick(Change, [this] { Change_Click(); });
    onClick(end_program, [this] { end_program_Click(); });
    onClick(Reset, [this] { Reset_Click(); });
    onClick(Reset_All, [this] { Reset_All_Click(); });
}

void StartSelectFile::folderTextChanged()
{
    const QString text = DirPath->text();
    const QString wanted = FileNameT->text();
    QString folder;
    if (!wanted.isEmpty() && text.contains(wanted)) {
        // A whole file path typed or pasted: the part before the name, without its last separator.
        folder = text.left(text.indexOf(wanted));
        while (!folder.isEmpty() && (folder.back() == QLatin1Char('/') || folder.back() == QLatin1Char('\\')))
            folder.chop(1);
    } else if (!text.isEmpty() && QFileInfo(text).isDir()) {
        folder = text;
    } else {
        // A folder that does not exist gives way to the one the list shows (at first the current one).
        folder = shownFolder_.isEmpty() ? QDir::currentPath() : shownFolder_;
    }
    if (folder != text) {
        const QSignalBlocker quiet(DirPath);
        DirPath->setText(folder);
    }
    shownFolder_ = folder;
    fillList();
}

void StartSelectFile::fillList()
{
    File1->clear();
    const QStringList names = listFiles(DirPath->text(), pattern.isEmpty() ? QStringLiteral("*") : pattern);
    File1->addItems(names);
    if (names.isEmpty()) {
        settings_.AnserString3.clear();
        Ok->setEnabled(false);
        return;
    }
    // Entry 0 seeds the best score; a later entry wins on a higher score (the earlier one of equals),
    // and a later entry of exactly the wanted name is the one.
    const QString wanted = FileNameT->text();
    int best = 0;
    int bestScore = ANTALBOKSTÄVER(wanted, names[0]);
    for (int i = 1; i < names.size(); ++i) {
        const int score = ANTALBOKSTÄVER(wanted, names[i]);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
        if (names[i] == wanted) {
            best = i;
            break;
        }
    }
    File1->setCurrentRow(best);
    settings_.AnserString3 = names[best];
    Ok->setEnabled(true);
}

void StartSelectFile::Ok_Click()
{
    settings_.AnserString = QStringLiteral("¤ok");
    settings_.AnserLogical = Use_this_as_the_default_directory->isChecked() ? 1 : 0;
    settings_.AnserString2 = DirPath->text();
    accept();
}

void StartSelectFile::Skip_Click()
{
    settings_.AnserString = QStringLiteral("¤Skip");
    reject();
}

void StartSelectFile::Change_Click()
{
    FileChoice choice;
    choice.title = dialogTitle;
    choice.fileName = FileNameT->text();
    choice.filter = dialogFilter;
    choice.folder = DirPath->text();
    const std::optional<QString> chosen = prompt_.openFile(choice);
    // A cancel, a bare name or a file that does not exist changes nothing.
    if (!chosen || (!chosen->contains(QLatin1Char('/')) && !chosen->contains(QLatin1Char('\\')))
        || !QFileInfo(*chosen).isFile())
        return;
    // The folder of the file picked is listed, and its best match to the wanted name is selected.
    DirPath->setText(QFileInfo(*chosen).absolutePath());
    fillList();
}

void StartSelectFile::end_program_Click()
{
    settings_.AnserString = QStringLiteral("¤Terminated");
    reject();
    if (endProgram)
        endProgram();
}

bool StartSelectFile::askToWipe(const QString& swedish, const QString& english)
{
    // The window can come before any language file is read: the question follows the start texts'
    // language.
    const QString language = settings_.DefinedLanguage().toUpper();
    const bool sv = language == QLatin1String("SVENSKA") || language == QLatin1String("SWEDISH");
    return prompt_.message(sv ? swedish : english, Buttons::YesNo, Icon::Question,
                           sv ? QStringLiteral("TA BORT!") : QStringLiteral("DELETE!")) == Answer::Yes;
}

void StartSelectFile::removeSettingsFiles()
{
    for (const QString& folder : {settings_.CurrentFolder, settings_.userSettingsFolder()}) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("kr7.ini")}, QDir::Files))
            if (name.compare(QLatin1String("kr7.ini"), Qt::CaseInsensitive) == 0)
                QFile::remove(dir.filePath(name));
    }
}

void StartSelectFile::Reset_Click()
{
    if (!askToWipe(QStringLiteral("Vill du ta bort all information om kr7 ?"),
                   QStringLiteral("Do you want to delete all information about KR7 ?")))
        return;
    if (const std::unique_ptr<Registry> reg = settings_.environment().openRegistry()) {
        KR7_Enviroment environment(*reg, prompt_);
        ForgetInstalledVersions(environment);
        reg->DeleteRegKey(RegRoot::CurrentUser, Registry::programKey());
    }
    removeSettingsFiles();
    settings_.AnserString = QStringLiteral("¤Terminated");
    reject();
    if (endProgram)
        endProgram();
}

void StartSelectFile::Reset_All_Click()
{
    // Without a question: the maker's registry key and the settings files go, and the window stays.
    if (const std::unique_ptr<Registry> reg = settings_.environment().openRegistry()) {
        KR7_Enviroment environment(*reg, prompt_);
        environment.Tallbacken_Delete();
    }
    removeSettingsFiles();
}

void StartSelectFile::Form_Activate()
{
    SetFormLanguageTexts(*this, settings_.Language());
    const QString language = settings_.DefinedLanguage().toUpper();
    int shown = -1;
    if (language == QLatin1String("SVENSKA") || language == QLatin1String("SWEDISH"))
        shown = 1;
    else if (language == QLatin1String("ENGLISH"))
        shown = 0;
    else if (language == QLatin1String("DEUSCH"))
        shown = 2;
    for (std::size_t i = 0; i < flag.size(); ++i)
        flag[i]->setVisible(int(i) == shown);
    if (shown < 0) {
        const QString folder = settings_.environment().tempFolder;
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QFile log(QDir(folder).filePath(QStringLiteral("Language_Error.Err")));
            if (log.open(QIODevice::Append | QIODevice::Text))
                QTextStream(&log) << "Date" << QDate::currentDate().toString(Qt::ISODate)
                                  << " No knowledge of you language:" << language << "\n";
        }
    }
    fillList();
}

void StartSelectFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void StartSelectFile::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Coming back to the window from another one chooses the best match again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

void StartSelectFile::done(int result)
{
    if (settings_.AnserString == QStringLiteral("¤seek"))
        settings_.AnserString = QStringLiteral("¤Unload");
    state_.DialogClosed = 1;
    QDialog::done(result);
}

}  // namespace kr7
