#include "core/ui/main_module.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/copy_asking_name.h"
#include "core/files/file_description.h"
#include "core/files/path_helpers.h"
#include "core/files/safe_write.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/adress.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <array>

namespace kr7 {

namespace {

const QString ProgramCaption = QStringLiteral("KR⁷ 2016");

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The step an activation failed at.
constexpr int TextAtStep = 9210;

// A template saved: where, what it holds and what it does not; a template that could not be written.
constexpr int TemplateWrittenText = 5143;
constexpr int TemplateKeepsText = 5144;
constexpr int TemplateLacksText = 5146;
constexpr int TemplateNotWrittenText = 5147;

}  // namespace

MainModule::MainModule(UiState& s, ActiveProject& p, const Texts& t, Prompt& pr)
    : state(s), project(p), texts(t), prompt(pr), now([] { return QDateTime::currentDateTime(); })
{
}

void MainModule::setPointer(bool busy)
{
    if (!main)
        return;
    if (busy)
        main->widget().setCursor(Qt::WaitCursor);
    else
        main->widget().unsetCursor();
}

void MainModule::setMainCaption(const QString& caption)
{
    if (main)
        main->widget().setWindowTitle(caption);
}

void MainModule::setResultsCaption(const QString& caption)
{
    if (res)
        res->widget().setWindowTitle(caption);
}

void MainModule::raiseTraceStep(int by, int limit)
{
    if (state.TraceStep > limit)
        throw OverflowError();
    state.TraceStep = std::int16_t(state.TraceStep + by);
}

// ---------------------------------------------------------------- project activation

bool MainModule::activationChecks(bool show, bool trace)
{
    if (hooks.envelopeArea) {
        const float area = hooks.envelopeArea();
        if (area < 0.1f) {
            if (show)
                setPointer(false);
            prompt.message(texts.Strings(408) + PlainText(DynamicValue(area)) + QStringLiteral("m²\n") + texts.Strings(409),
                           Buttons::Ok, Icon::Information);
            return false;
        }
    }
    if (trace)
        state.TraceStep = 2;
    if (hooks.heatLossFactor) {
        const float ua = hooks.heatLossFactor();
        if (ua < 0.1f) {
            if (show)
                setPointer(false);
            prompt.message(texts.Strings(410) + QLatin1Char('\n') + texts.Strings(409), Buttons::Ok, Icon::Information);
            return false;
        }
    }
    return true;
}

namespace {

// The name of the project file as the file system lists it; empty when the file is gone.
QString listedFileName(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFileInfo info(path);
    return info.isFile() ? info.fileName() : QString();
}

}  // namespace

void MainModule::AktivateProj(std::int16_t fromFile, bool show)
{
    try {
        state.TraceStep = 0;
        if (show) {
            setPointer(true);
            if (main) {
                if (QAction* a = menuItem(main->widget(), QStringLiteral("MNUHelp_ShowResInSiff")))
                    a->setEnabled(true);
            }
        }
        state.TraceStep = 1;
        if (!activationChecks(show, true))
            return;
        state.TraceStep = 3;
        if (hooks.CalcSunFactors)
            hooks.CalcSunFactors();
        if (show)
            setPointer(false);
        const QString startString = settings ? settings->StartString : QString();
        // A project that has no file is a new one, also after a start with a file that was refused: the
        // text of a file no longer there is for a file the project names and the disk no longer has.
        if ((startString.isEmpty() && fromFile != -1) || project.Ps_AktuelProjectFile.isEmpty()) {
            project.ProjectName = texts.Strings(222);
        } else {
            project.ProjectName = listedFileName(project.Ps_AktuelProjectFile);
            if (project.ProjectName.isEmpty())
                project.ProjectName = texts.Strings(1191);
        }
        state.TraceStep = 4;
        // The program's caption is the constant ProgramCaption; the main window shows it from step 8 on.
        setResultsCaption(project.ProjectName);
        if (show) {
            state.TraceStep = 5;
            const QString resultsCaption = res ? res->widget().windowTitle() : QString();
            state.TraceStep = 7;
            bool matched = false;
            if (res) {
                QList<QWidget*> windows;
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    windows << w;
                    for (QMdiSubWindow* sub : w->findChildren<QMdiSubWindow*>()) {
                        if (sub->widget())
                            windows << sub->widget();
                    }
                }
                for (QWidget* w : windows) {
                    if (w->windowTitle() != resultsCaption)
                        continue;
                    project.BackupTag = QStringLiteral("AktivateProjGrunden 1");
                    state.TraceStep = 8;
                    if (hooks.calculate)
                        hooks.calculate();
                    state.TraceStep = 9;
                    if (main)
                        main->Resize();
                    state.TraceStep = 10;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                setMainCaption(ProgramCaption + QLatin1Char(' ') + project.ProjectName);
                state.TraceStep = 11;
                setResultsCaption(project.ProjectName);
                state.TraceStep = 12;
            }
        }
        state.TraceStep = 13;
        project.BackupTag = QStringLiteral("AktivateProjGrunden 2");
        state.TraceStep = 14;
        if (hooks.calculate)
            hooks.calculate();
        state.TraceStep = 15;
        if (show) {
            RedrawResultDiagrams();
            state.TraceStep = 16;
            setMainCaption(ProgramCaption);
            QApplication::processEvents();
            state.TraceStep = 17;
            setResultsCaption(project.ProjectName);
            setPointer(false);
            state.TraceStep = 18;
            SetMainMenusVisible(true);
            state.TraceStep = 19;
        }
        state.TraceStep = 20;
    } catch (const std::exception& e) {
        setPointer(false);
        prompt.message(texts.Strings(1192) + QLatin1Char('\n') + texts.Strings(TextAtStep) + QLatin1Char(' ')
                           + QString::number(state.TraceStep)
                           + QLatin1Char('\n') + errorText(e),
                       Buttons::Ok, Icon::Exclamation, QStringLiteral("Module:GLOBAL-AktivateProj"));
    }
}

void MainModule::AktivateProjPresent(std::int16_t fromFile, bool show)
{
    try {
        if (!activationChecks(false, false))
            return;
        if (hooks.CalcSunFactors)
            hooks.CalcSunFactors();
        if (fromFile == -1) {
            project.ProjectName = listedFileName(project.Ps_AktuelProjectFile);
            if (project.ProjectName.isEmpty())
                project.ProjectName = texts.Strings(1191);
        } else {
            project.ProjectName = texts.Strings(222);
        }
        setResultsCaption(project.ProjectName);
        if (show && res) {
            const QString resultsCaption = res->widget().windowTitle();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                QList<QWidget*> windows{w};
                for (QMdiSubWindow* sub : w->findChildren<QMdiSubWindow*>())
                    if (sub->widget())
                        windows << sub->widget();
                bool done = false;
                for (QWidget* candidate : windows) {
                    if (candidate->windowTitle() != resultsCaption)
                        continue;
                    project.BackupTag = QStringLiteral("AktivateProjPresent 1");
                    if (hooks.calculate)
                        hooks.calculate();
                    if (main)
                        main->Resize();
                    done = true;
                    break;
                }
                if (done)
                    break;
            }
        }
        project.BackupTag = QStringLiteral("AktivateProjPresent 2");
        if (hooks.calculate)
            hooks.calculate();
        if (show) {
            RedrawResultDiagrams();
            QApplication::processEvents();
            setResultsCaption(project.ProjectName);
            SetMainMenusVisible(true);
        }
    } catch (const std::exception& e) {
        prompt.message(texts.Strings(1192) + QLatin1Char('\n') + errorText(e), Buttons::Ok, Icon::Exclamation,
                       QStringLiteral("Module:GLOBAL-AktivateProj"));
    }
}

// ---------------------------------------------------------------- change stamp and save questions

double MainModule::changeStampOf(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    double stamp = d.year() % 100;
    stamp = stamp * 100 + d.month();
    stamp = stamp * 100 + d.day();
    stamp = stamp * 100 + t.hour();
    stamp = stamp * 100 + t.minute();
    stamp = stamp * 100 + t.second();
    return stamp;
}

void MainModule::StampProjectChange()
{
    project.ChangeStamp = changeStampOf(now());
    if (hooks.installationIdentity)
        project.lastChangedBy = hooks.installationIdentity();
    project.PendingChange = false;
}


QString MainModule::projectFolder() const
{
    return settings ? settings->Adress().Project()->Dir : QString();
}

QString MainModule::recentListPath() const
{
    // After an activation the display name is the bare file name: the list keeps the whole path, so that
    // its menu entry opens the file from any folder.
    return project.Ps_AktuelProjectFile.isEmpty() ? project.ProjectName : project.Ps_AktuelProjectFile;
}

void MainModule::recordInRecentList()
{
    // Recording a project file in the list also marks the open project as saved.
    auto markSaved = [this] { project.SavedStamp = project.ChangeStamp; };
    if (settings)
        SetMemory(*settings, recentListPath(), markSaved);
    else
        markSaved();
}

bool MainModule::AskSaveChanges(std::int16_t mode, std::int16_t answer)
{
    QString proposed = project.ProjectFileTitle;
    return SaveChangesFirst(texts.Strings(1742), QStringLiteral("- * KR⁷ * -"), proposed, mode, answer);
}

bool MainModule::SaveChangesFirst(const QString& question, const QString& title, QString& proposedName,
                                  std::int16_t mode, std::int16_t answer)
{
    if (project.ChangeStamp == project.SavedStamp)
        return true;
    if (answer == 0) {
        // Enter answers Yes: a key pressed by habit keeps the work (it is saved, or a project without a
        // file asks for its name); only No, chosen, lets the change go.
        answer = std::int16_t(prompt.ask(question, Buttons::YesNoCancel, Icon::Question, title, Answer::Yes));
    }
    if (answer == 2)
        return false;
    if (answer != 6)
        return true;
    // A project without a file of its own (a new one, one made from a type building or resumed from a
    // backup) asks for its name: written to no file, it would count as saved and be lost.
    if (project.ProjectName == texts.Strings(222) || project.Ps_AktuelProjectFile.isEmpty()) {
        if (!SaveProjectAs(proposedName, mode))
            return false;
        // A template chosen in the name dialog holds only a part of the project, which still has no file
        // of its own: the caller does not go on to replace it, and it stays marked as changed.
        if (project.Ps_AktuelProjectFile.isEmpty())
            return false;
    }
    const double savedBefore = project.SavedStamp;
    recordInRecentList();
    QString failure;
    try {
        if (!hooks.SaveProject || !hooks.SaveProject())
            failure = texts.Strings(7901);
    } catch (const std::exception& e) {
        failure = texts.Strings(7901) + QLatin1Char('\n') + errorText(e);
    }
    if (!failure.isEmpty()) {
        // The project stays marked as changed, and the caller does not go on to replace it.
        project.SavedStamp = savedBefore;
        prompt.message(failure, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

bool MainModule::SaveProjectAs(QString& fileName, std::int16_t mode)
{
    FileChoice choice;
    choice.folder = projectFolder();
    choice.filter = QtFileFilter(texts.Strings(215));
    choice.title = texts.Strings(216);
    choice.fileName = fileName;
    // A name typed without an extension is of the kind of the filter chosen (a project, or a template
    // with "*.kri"); "Filen finns redan. Vill du ersätta den?" when the name so made is a file that exists.
    std::optional<QString> chosen = SaveFileOfChosenKind(prompt, choice, QStringLiteral("kr7"), texts.Strings(2359));
    if (!chosen)
        return false;
    setPointer(true);
    bool result = false;
    if (!chosen->isEmpty()) {
        const QString full = *chosen;
        if (full.right(3).toUpper() != QLatin1String("KR7")) {
            // A template is a copy of a part of the project: the open project stays itself, under its own
            // name and file, changed as it was, and the template never enters the recent list (whose
            // entries open as projects).
            result = writeTemplate(full);
            setPointer(false);
            return result;
        }
        // The project is written under the new name first; it takes that name, and the name enters the
        // recent list, only once the file is there. A file that cannot be written leaves the project
        // under its old name and file, with the list and the folder of the file dialogs as they were.
        const ActiveProject before = project;
        project.Ps_AktuelProjectFile = full;
        QString failure;
        try {
            if (!hooks.SaveProject || !hooks.SaveProject())
                failure = texts.Strings(7901);
        } catch (const std::exception& e) {
            failure = texts.Strings(7901) + QLatin1Char('\n') + errorText(e);
        }
        if (!failure.isEmpty()) {
            project.Ps_AktuelProjectFile = before.Ps_AktuelProjectFile;
            setPointer(false);
            prompt.message(failure + QLatin1Char('\n') + full, Buttons::Ok, Icon::Exclamation);
            return false;
        }
        project.ProjectFileTitle = QFileInfo(full).fileName();
        project.LastSaveAsFile = full;
        project.ProjectName = full;
        if (settings && settings->Adress().Project()->Update != 0)
            settings->Adress().Project()->Dir = PathFolderPart(full);
        recordInRecentList();
        if (mode == 2)
            AktivateProjPresent(-1, false);
        else
            AktivateProj(-1, false);
        if (main)
            main->MDIForm_Activate();
        result = true;
    }
    setResultsCaption(project.ProjectName);
    setPointer(false);
    return result;
}

bool MainModule::writeTemplate(const QString& path)
{
    // The template writer tells itself why a file it could not write failed.
    QString failure;
    try {
        if (!hooks.WriteArchFile)
            failure = texts.Strings(TemplateNotWrittenText);
        else if (!hooks.WriteArchFile(path))
            return false;
    } catch (const std::exception& e) {
        failure = texts.Strings(TemplateNotWrittenText) + QLatin1Char('\n') + errorText(e);
    }
    if (!failure.isEmpty()) {
        prompt.message(failure + QLatin1Char('\n') + QDir::toNativeSeparators(path), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    if (settings && settings->Adress().Project()->Update != 0)
        settings->Adress().Project()->Dir = PathFolderPart(path);
    // The template holds less than the project: the user hears what it keeps and what a project opened
    // from it takes from the project open then.
    prompt.message(texts.Strings(TemplateWrittenText).arg(QDir::toNativeSeparators(path)) + QStringLiteral("\n\n") +
                       texts.Strings(TemplateKeepsText) + QStringLiteral("\n\n") + texts.Strings(TemplateLacksText),
                   Buttons::Ok, Icon::Information);
    return true;
}

bool MainModule::CopyFileAskingName(const QString& source, QString& target, const QString& what,
                                    const QString& extension)
{
    CopyAskingChoices choices;
    choices.folder = projectFolder();
    return kr7::CopyFileAskingName(source, target, what, extension, prompt, texts, choices);
}

// ---------------------------------------------------------------- result diagrams

namespace {

// The colours of the result pictures: the ground, the frame and the grid.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t LightGrey = 0xE0E0E0;

}  // namespace

void MainModule::RedrawResultDiagrams()
{
    setPointer(true);
    raiseTraceStep(100, 32667);
    if (settings)
        settings->prints().ActivePrint = 0;  // the graph routines draw on the screen
    // The pictures are not shown while they are drawn. Hiding them would hand the other picture their
    // room in the window's layout, and the size change on showing them again would wipe what was drawn.
    if (res) {
        res->Varak(1).setUpdatesEnabled(false);
        res->Varak(2).setUpdatesEnabled(false);
    }
    if (settings)
        settings->VarakPropType = 0;
    raiseTraceStep(100, 32667);
    state.USERDAY_I = state.DisplayDayType;
    for (std::int16_t picture = 1; picture <= 2; ++picture) {
        state.VarakIndex = picture;
        PrepareDiagramPicture(White, Black);
        AutoScaleDiagrams();
        raiseTraceStep(100, 32667);
        auto frame = [&](const auto& routine) {
            if (routine)
                routine(state.VarakIndex, White, Black, LightGrey);
        };
        auto curves = [&](const auto& routine, bool second) {
            if (routine)
                routine(0, second);
        };
        switch (state.DiagramKind) {
        case -3: frame(diagrams.AxlarIndoorTempSpec); curves(diagrams.DrawIndoorTempSpec, false); break;
        case -2: frame(diagrams.Axlar); curves(diagrams.DrawIndoorTemp, false); break;
        case -1: frame(diagrams.Axlar); curves(diagrams.Draw_Build_Temp, false); break;
        case 0:
            frame(diagrams.Axlar);
            if (diagrams.DrawKlimatTemp)
                diagrams.DrawKlimatTemp(-1, true);  // no sub-area marked
            break;
        case 1: frame(diagrams.Axlar); curves(diagrams.DrawBuilding, false); break;
        case 4: frame(diagrams.Axlar); curves(diagrams.Draw_Klimat_FTemp, true); break;
        default: break;
        }
    }
    raiseTraceStep(100, 32667);
    if (res) {
        res->Varak(1).setUpdatesEnabled(true);
        res->Varak(2).setUpdatesEnabled(true);
    }
    raiseTraceStep(100, 32667);
    if (settings && main) {
        if (RecentFilesMenu* menu = main->recentFilesMenu())
            SetIndivid(*settings, *menu);
    }
    raiseTraceStep(100, 32667);
    setPointer(false);
    raiseTraceStep(100, 32667);
}

void MainModule::DrawClimateDiagramPart(std::int16_t part)
{
    if (settings)
        settings->prints().ActivePrint = 0;
    for (std::int16_t picture = 1; picture <= 2; ++picture) {
        state.VarakIndex = picture;
        PrepareDiagramPicture(LightGrey, Black);
        if (diagrams.Axlar)
            diagrams.Axlar(picture, LightGrey, Black, White);
        // Only the climate-control diagram has sub-areas; the others keep their frame alone.
        if (state.DiagramKind == 0 && diagrams.DrawKlimatTemp)
            diagrams.DrawKlimatTemp(part, true);
    }
}

void MainModule::PrepareDiagramPicture(std::uint32_t background, std::uint32_t frame)
{
    try {
        state.TraceStep = 701;
        const std::int16_t layout = settings ? settings->VarakPropType : 0;
        PictureBox* picture = nullptr;
        if (layout < 1 || layout > 6) {
            state.TraceStep = 715;
            if (!res)
                return;
            picture = &res->Varak(state.VarakIndex);
            state.TraceStep = 716;
            if (state.DiagramKind == 4) {
                picture->Scale(0, 1100, 800, -100);
                picture->setVisible(true);
                picture->FilledBox(0, -200, 800, 1100, background);
                picture->Box(1, -199, 799, 1099, frame);
            } else {
                picture->Scale(0, -200, 800, 1000);
                picture->setVisible(true);
                picture->FilledBox(0, -200, 800, 1000, background);
                picture->Box(1, -199, 799, 999, frame);
            }
            state.TraceStep = 717;
            picture->setFontName(QStringLiteral("MS Sans Serif"));
            state.TraceStep = 718;
            picture->setFontBold(false);
            state.TraceStep = 719;
            if (state.VarakIndex == 1) {
                state.TraceStep = 720;
                const QString reference = texts.Strings(1360);
                bool inFigures = false;
                if (main) {
                    if (QAction* a = menuItem(main->widget(), QStringLiteral("MNUHelp_ShowResInSiff")))
                        inFigures = a->isChecked();
                }
                const double r = inFigures ? 5.0 : 1.9;
                state.TraceStep = 721;
                picture->setFontSize(24);
                state.TraceStep = 722;
                // The font shrinks until the reference text fits, down to 3 points in a narrow window.
                for (int size : {18, 14, 12, 10, 8, 6, 5, 4, 3}) {
                    if (picture->TextWidth(reference) > picture->ScaleWidth() / r)
                        picture->setFontSize(size);
                }
            } else {
                picture->setFontSize(res->Varak(1).FontSize());
            }
        } else {
            picture = diagrams.copyGraphPicture ? diagrams.copyGraphPicture() : nullptr;
            if (!picture)
                return;
            if (settings) {
                picture->setFontName(settings->VarakPropFontName);
                picture->setFontBold(settings->VarakPropFontBold);
                picture->setFontSize(settings->VarakPropFontsize);
                picture->setFontItalic(settings->VarakPropFontitalic);
            }
            const bool first = state.VarakIndex == 1;
            if (layout == 3) {
                state.TraceStep = 705;
                if (first)
                    picture->Scale(-20, -205, 1960, 1010);
                else
                    picture->Scale(-8200.0 / 14, -205, 11600.0 / 14, 1010);
                state.TraceStep = 709;
            } else if (layout == 4) {
                state.TraceStep = 710;
                if (first)
                    picture->Scale(-5, -270, 810, 2760);
                else
                    picture->Scale(-5, -16500.0 / 14, 810, 14400.0 / 14);
                state.TraceStep = 713;
            } else {
                state.TraceStep = 702;
                picture->Scale(0, -205, 800, 1010);
                picture->setVisible(true);
                state.TraceStep = 704;
            }
        }
        state.TraceStep = 724;
        picture->CurrentX = 200;
        picture->CurrentY = 15;
        raiseTraceStep(1000, 31767);
    } catch (const std::exception&) {
        // A picture that cannot be prepared is left as it is; the redraw goes on.
    }
}

void MainModule::AutoScaleDiagrams()
{
    // A scale chosen by hand is the stored one, from the program's start on: the value of the power axis
    // lives for the run only, and 0 stands for 40 as in the diagram frames.
    if (settings && settings->ManuelScale == -1) {
        state.Pv_PowerScale = settings->SKALA > 0 ? settings->SKALA : std::int16_t(40);
        return;
    }
    if (!diagrams.P || !diagrams.Q || !diagrams.lo || !diagrams.hi)
        return;
    const int u = state.USERDAY_I;
    float m = diagrams.P(u, diagrams.hi(1));
    for (int c = diagrams.lo(1); c <= diagrams.hi(1); ++c) {
        const float v = diagrams.P(u, c) - diagrams.Q(u, c);
        if (m < v)
            m = v;
    }
    for (int c = diagrams.lo(2); c <= diagrams.hi(2); ++c) {
        const float v = diagrams.P(u + 10, c) - diagrams.Q(u + 2, c);
        if (m < v)
            m = v;
    }
    state.Pv_PowerScale = 20000;
    for (std::int16_t t : {10000, 4000, 2000, 1000, 400, 200, 100, 60, 40, 20, 10, 4, 2, 1}) {
        if (m < t)
            state.Pv_PowerScale = t;
    }
}

void MainModule::DrawAxisTicks(std::int16_t axisKind, std::int16_t scaleKind, std::uint32_t colour)
{
    if (!diagrams.GraphLine || !diagrams.GraphText)
        return;
    kr7::DrawAxisTicks(texts, state.Pv_PowerScale, axisKind, scaleKind, colour, diagrams.GraphLine, diagrams.GraphText);
}

void DrawAxisTicks(const Texts& texts, double powerScale, std::int16_t axisKind, std::int16_t scaleKind,
                   std::uint32_t colour,
                   const std::function<void(double, double, double, double, std::uint32_t)>& GraphLine,
                   const std::function<void(std::int16_t, double, double, const QString&)>& GraphText)
{
    const double s = powerScale;
    // axis line, short, medium and long tick ends, labels, unit text
    std::array<double, 6> level{};
    switch (axisKind) {
    case -1: level = {0, -0.5, -1, -1.5, -2.5, -5}; break;
    case 0: level = {0, s / 80, s / 40, s / 30, s / 20, s / 10}; break;
    case 1: level = {10, 9.75, 9.5, 9.25, 9, 11}; break;
    case 2: level = {0, s / 80, s / 40, s / 30, s / 20, 100}; break;
    default: return;
    }
    GraphText(1, 50, level[5], scaleKind > 10 ? texts.Strings(1757) : QStringLiteral("[%]"));

    struct Scale { int kind; double spacing; int first; int last; };
    static const Scale scales[] = {
        {1, 10 / 0.1, 0, 10},    {2, 20 / 0.1, 5, 10},    {11, 10 / 3.65, 0, 35},  {12, 20 / 3.65, 18, 35},
        {21, 10 / 5.11, 0, 51},  {22, 20 / 5.11, 25, 51}, {31, 10 / 8.76, 0, 87},  {32, 20 / 8.76, 40, 87},
        {41, 10 / 1.46, 0, 15},  {42, 20 / 1.46, 7, 15},  {51, 10 / 1.043, 0, 10}, {52, 20 / 1.043, 5, 10},
        {61, 10 / 2.607, 0, 25}, {62, 20 / 2.607, 10, 25},
    };
    const Scale* scale = nullptr;
    for (const Scale& candidate : scales) {
        if (candidate.kind == scaleKind)
            scale = &candidate;
    }
    if (!scale) {
        GraphLine(0, level[0], 0, level[1], colour);
        GraphLine(0, level[0], 0, level[2], colour);
        GraphLine(0, level[0], 0, level[3], colour);
        GraphText(1, 0, level[4], QStringLiteral("0"));
        return;
    }
    for (int i = scale->first; i <= scale->last; ++i) {
        const double x = (i - scale->first) * scale->spacing;
        GraphLine(x, level[0], x, level[1], colour);
        if (i % 5 == 0)
            GraphLine(x, level[0], x, level[2], colour);
        if (i % 10 == 0) {
            GraphLine(x, level[0], x, level[3], colour);
            GraphText(1, x, level[4], PlainText(DynamicValue(std::int32_t(i * 100))));
        }
    }
}

}  // namespace kr7
