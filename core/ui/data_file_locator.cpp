/*
 * Finds a data file of a given kind and opens it, asking the user to point it out when the address
 * table leads nowhere. OpenFileAtNear turns the kind into a folder D, a name F and a path P, shows
 * the StartSelectFile window when nothing matches P, and then opens P in the mode asked for.
 * Locator and window exchange the folder, name and outcome through the Anser fields of the
 * settings, filled before the window is shown and read after it. The path helpers take both kinds
 * of slash.
 */
#include "core/ui/data_file_locator.h"

#include "core/base/prompt.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/start_select_file.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kr7 {

namespace {

// Messages of files that could not be found: a library missing after the language was looked for, a
// file to read that is not there, a kind the routine does not know, and the description of a missing
// climate file.
constexpr int TextCannotFind = 151;
constexpr int TextNoFile = 152;
constexpr int TextUndefinedKind = 153;
constexpr int TextClimateFileMissing = 154;

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

int lastSeparator(const QString& path)
{
    for (int i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path[i]))
            return i;
    }
    return -1;
}

QString joinPath(const QString& folder, const QString& name)
{
    // A separator put before a bare name would make it a path from the root.
    if (folder.isEmpty())
        return name;
    return isSeparator(folder.back()) ? folder + name : folder + QLatin1Char('/') + name;
}

// The first name in the folder of the path that matches its last part (which may hold wildcards),
// letter case ignored; empty when none.
QString firstListed(const QString& path)
{
    const int sep = lastSeparator(path);
    const QString folder = sep >= 0 ? path.left(sep + 1) : QStringLiteral(".");
    const QString pattern = sep >= 0 ? path.mid(sep + 1) : path;
    // A path that ends in a separator names no file.
    if (pattern.isEmpty())
        return {};
    const QStringList names = listFiles(folder, pattern);
    return names.isEmpty() ? QString() : names.first();
}

// The path of an existing file whose name matches letter case ignored; empty when none.
QString existingFile(const QString& path)
{
    if (QFileInfo(path).isFile())
        return path;
    // A pattern stands for a group of files, so it is never taken for one existing file.
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return {};
    const QString name = firstListed(path);
    if (name.isEmpty())
        return {};
    const int sep = lastSeparator(path);
    // The folder stays as given and the name is taken from the disk: "data/WINDOW.kri" becomes
    // "data/Window.KRI" when the file is written so.
    return sep >= 0 ? path.left(sep + 1) + name : name;
}

// A kind added here needs a row in entryOf too, since the lookup there gives index 0 for a kind it
// does not hold.
const QStringList LibraryKinds = {QStringLiteral("Climate"),  QStringLiteral("HeatPlant"), QStringLiteral("Energy"),
                                  QStringLiteral("AverageYear"), QStringLiteral("Ashrae"), QStringLiteral("Material"),
                                  QStringLiteral("Authority"), QStringLiteral("People"),  QStringLiteral("Window")};

AdressSpecPtr entryOf(Adress& table, const QString& kind)
{
    static const QHash<QString, int> indexes = {
        {QStringLiteral("Climate"), Adress::ClimateIndex},     {QStringLiteral("HeatPlant"), Adress::HeatPlantIndex},
        {QStringLiteral("Energy"), Adress::EnergyIndex},       {QStringLiteral("AverageYear"), Adress::AverageYearIndex},
        {QStringLiteral("Ashrae"), Adress::AshraeIndex},       {QStringLiteral("Material"), Adress::MaterialIndex},
        {QStringLiteral("Authority"), Adress::AuthorityIndex}, {QStringLiteral("People"), Adress::PeopleIndex},
        {QStringLiteral("Window"), Adress::WindowIndex}};
    return table.AressReg(indexes.value(kind));
}

}  // namespace

QStringList listFiles(const QString& folder, const QString& pattern)
{
    // Only "*" and "?" are wildcards; brackets belong to names such as "Window [Svenska].KRI".
    QString expression;
    for (QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // The whole name must match, so "*.clm" takes "A.CLM" but not "a.clm.bak".
    const QRegularExpression match(QRegularExpression::anchoredPattern(expression),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (match.match(name).hasMatch())
            names << name;
    }
    return names;
}

// An existing folder comes back with a separator at its end and the argument is left alone;
// otherwise the argument itself is overwritten with the current folder, returned without an added
// separator.
QString FolderOrCurDir(QString& folder)
{
    QString withSeparator = folder;
    if (withSeparator.isEmpty() || !isSeparator(withSeparator.back()))
        withSeparator += QLatin1Char('/');
    // The emptiness test is on the argument, because an empty one has become "/" here, which is a
    // folder.
    if (!folder.isEmpty() && QFileInfo(withSeparator).isDir())
        return withSeparator;
    folder = QDir::currentPath();
    return folder;
}

// The folder comes without its last separator: "C:\Data\a.clm" gives "C:\Data", "C:a.clm" gives
// "C:" and a bare name gives nothing.
QString FolderOfPath(const QString& path)
{
    const int sep = lastSeparator(path);
    if (sep >= 0)
        return path.left(sep);
    const int colon = path.indexOf(QLatin1Char(':'));
    return colon >= 0 ? path.left(colon + 1) : QString();
}

QString FileOfPath(const QString& path)
{
    const int sep = lastSeparator(path);
    if (sep >= 0)
        return path.mid(sep + 1);
    const int colon = path.indexOf(QLatin1Char(':'));
    return colon >= 0 ? path.mid(colon + 1) : path;
}

// OpenFileAtNear reads the answer as soon as showWindow returns, so it has to block until the user
// is done, as exec() does.
DataFileLocator::DataFileLocator(ProgramSettings& settings, UiState& state, Prompt& prompt)
    : showWindow([](StartSelectFile& w) { w.exec(); }), settings_(settings), state_(state), prompt_(prompt)
{
}

DataFileLocator::~DataFileLocator() = default;

// Built at the first search that needs it and then reused, so the caller must set its texts anew
// each time.
StartSelectFile& DataFileLocator::window()
{
    if (!window_) {
        window_ = std::make_unique<StartSelectFile>(settings_, state_, prompt_);
        window_->endProgram = [this] { state_.runState.RequestProgramEnd(); };
    }
    return *window_;
}

// Returns 1 when the file is located and 0 when not. Only the modes INPUT and BINARY hand back an
// open file; a climate name or another mode just records the path. The description is replaced
// when the kind starts with "OneMissingCLM".
std::int16_t DataFileLocator::OpenFileAtNear(std::unique_ptr<QFile>& file, const QString& kind, const QString& mode,
                                             QString& description)
{
    Adress& table = settings_.Adress();
    Language& language = settings_.Language();
    QString D;
    QString F;
    const bool library = LibraryKinds.contains(kind);
    bool climateRequest = false;

    if (library) {
        int pass = 1;
        D = table.DirName(kind, prompt_);
        F = table.FileName(kind, prompt_);
        bool discover = !existingFile(joinPath(D, F)).isEmpty() ? false : true;
        while (discover) {
            // Lowered first, so that the loop goes on only where a branch below asks for another
            // turn.
            discover = false;
            // The folder's own files may reveal the language its libraries are written in.
            const QString first = firstListed(joinPath(D, QStringLiteral("*")));
            if (first.isEmpty())
                break;
            const int open = first.indexOf(QLatin1Char('['));
            const int close = open >= 0 ? first.indexOf(QLatin1Char(']'), open + 1) : -1;
            if (close < 0)
                break;
            // "Window [Svenska].KRI" has its brackets at 7 and 15, which gives "Svenska". It is
            // set before the table is asked again for folder and name.
            language.DefinedLanguage = first.mid(open + 1, close - open - 1);
            if (pass == 1) {
                pass = 2;
                D = table.DirName(kind, prompt_);
                F = table.FileName(kind, prompt_);
                discover = existingFile(joinPath(D, F)).isEmpty();
                continue;
            }
            // Changing F means this branch is taken at most once, so the loop ends.
            if (F == QLatin1String("Skola.KR7")) {
                F = QStringLiteral("AverageYear_SW.KRI");
                D = table.DirName(QStringLiteral("Ashrae"), prompt_);
                discover = true;
                continue;
            }
            prompt_.message(language.Strings(TextCannotFind).arg(QDir::toNativeSeparators(joinPath(D, F))));
        }
    } else if (kind.contains(QLatin1String("KLM"))) {
        // Here the kind is itself a path; a folder that does not exist is replaced by the current
        // one.
        F = FileOfPath(kind);
        QString folder = FolderOfPath(kind);
        D = FolderOrCurDir(folder);
    } else if (kind.startsWith(QLatin1String("OneMissingCLM"))) {
        // The prefix is 13 characters long: "OneMissingCLM042" gives the id "042" and the pattern
        // "042*.clm". This test must come before the plain CLM one, which would match too and cut
        // off only three characters.
        const QString id = kind.mid(13);
        F = id + QStringLiteral("*.clm");
        D = table.DirName(QStringLiteral("Climate"), prompt_);
        description = language.Strings(TextClimateFileMissing).arg(id);
        climateRequest = true;
    } else if (kind.contains(QLatin1String("CLM"))) {
        F = kind.mid(3) + QStringLiteral("*.clm");
        D = table.DirName(QStringLiteral("Climate"), prompt_);
        climateRequest = true;
    } else {
        prompt_.message(language.Strings(TextUndefinedKind).arg(kind));
        return 0;
    }

    QString P;
    QString N;
    // A name that carries its own folder is used as it stands, and D is not put before it.
    if (lastSeparator(F) < 0) {
        P = joinPath(D, F);
        N = F;
    } else {
        P = F;
        N = FileOfPath(F);
    }
    const int dot = P.lastIndexOf(QLatin1Char('.'));
    const QString S = QStringLiteral("*.") + (dot >= 0 ? P.mid(dot + 1) : QString());

    // Wildcards are allowed here, so a climate pattern counts as found when at least one file
    // matches it.
    if (firstListed(P).isEmpty()) {
        settings_.AnserString2 = D;
        StartSelectFile& w = window();
        w.Use_this_as_the_default_directory->setChecked(true);
        w.Use_this_as_the_default_directory->setText(language.LStrings(14));
        w.Skip_this_search_Run_KR7_without_the_file->setText(language.LStrings(20));
        w.Skip_this_search_Run_KR7_without_the_file->setVisible(true);
        w.FileNameT->setText(N);
        w.pattern = S;
        w.DirPath->setText(D);
        w.Missing_file_for->setText(language.LStrings(17));
        // The description on a line of its own under its heading (a label breaks its line at a line feed).
        w.Descript->setText(language.LStrings(21) + QLatin1Char('\n') + description);
        w.Ok->setText(language.LStrings(5));
        w.end_program->setText(language.LStrings(15));
        w.Change->setText(language.LStrings(8));
        w.SELECT_FILE->setText(language.LStrings(19) + QLatin1Char('(') + S + QLatin1Char(')'));
        w.Standard_plats_för_filer->setText(language.LStrings(16));
        w.dialogTitle = language.LStrings(13) + description;
        // The language text separates its filters with "|", while Qt's file dialogs expect ";;".
        w.dialogFilter = description + QStringLiteral(" (") + S + QStringLiteral(");;")
                         + QString(language.LStrings(18)).replace(QLatin1Char('|'), QStringLiteral(";;"));
        w.fillList();

        state_.DialogClosed = 0;
        // Set before the window is shown, so that closing it without a choice cannot pass for
        // "¤ok".
        settings_.AnserString = QStringLiteral("¤seek");
        showWindow(w);

        // Only OK goes on: the skip button, the end-program button and closing the window all leave
        // the file unlocated and the table as it was.
        if (settings_.AnserString != QStringLiteral("¤ok"))
            return 0;
        if (settings_.AnserString3.isEmpty())
            settings_.AnserString3 = N;
        // D and F take the user's choice only in this case; otherwise the table entry below is
        // written with the values found earlier.
        if (settings_.AnserLogical == 1) {
            D = settings_.AnserString2;
            F = settings_.AnserString3;
        }
        P = joinPath(settings_.AnserString2, F);
        if (library) {
            AdressSpecPtr entry = entryOf(table, kind);
            entry->FileName = F;
            entry->Dir = D;
        } else if (climateRequest) {
            // Only the folder is kept, as the name was a pattern made for this one request.
            table.Climate()->Dir = D;
        }
    }

    // A climate file (or climate request) is known by its name; a library in a folder whose name holds
    // those letters is still opened.
    if (FileOfPath(P).toUpper().contains(QLatin1String("CLM"))) {
        // The located path may still hold wildcards, while FoundClimateFileName gets the first
        // matching name without its folder. No file is opened.
        located_ = P;
        P = firstListed(P);
        state_.FoundClimateFileName = P;
        return 1;
    }
    const QString m = mode.toUpper();
    if (m == QLatin1String("INPUT")) {
        const QString existing = existingFile(P);
        if (existing.isEmpty()) {
            prompt_.message(settings_.Language().Strings(TextNoFile).arg(QDir::toNativeSeparators(P)));
            return 0;
        }
        located_ = existing;
        file = std::make_unique<QFile>(existing);
        // Text mode turns line ends of "\r\n" into "\n" as they are read.
        if (!file->open(QIODevice::ReadOnly | QIODevice::Text)) {
            prompt_.message(settings_.Language().Strings(TextNoFile).arg(QDir::toNativeSeparators(P)));
            // The caller gets a null pointer and not an unopened file.
            file.reset();
            return 0;
        }
        return 1;
    }
    if (m == QLatin1String("BINARY")) {
        const QString existing = existingFile(P);
        // A missing file is no error here: ReadWrite creates it under the name P, and an existing
        // one keeps its contents.
        located_ = existing.isEmpty() ? P : existing;
        file = std::make_unique<QFile>(located_);
        if (!file->open(QIODevice::ReadWrite)) {
            prompt_.message(settings_.Language().Strings(TextNoFile).arg(QDir::toNativeSeparators(P)));
            file.reset();
            return 0;
        }
        return 1;
    }
    // For other modes the path is recorded and the file pointer left untouched.
    located_ = P;
    return 1;
}

}  // namespace kr7
