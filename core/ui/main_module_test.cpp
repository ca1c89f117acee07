#include "core/testing/disk_full.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/testing/shipped_language.h"
#include "core/ui/main_module.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_windows.h"

#include "core/base/errors.h"
#include "core/settings/adress.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using namespace kr7::testing;

namespace {

// The order of the members matters: the settings read an environment built from the folder above
// them, and mm keeps references to state, project, texts and prompt, so these must exist before it
// and outlive it. A new member that mm refers to belongs above mm.
struct Fixture : ::testing::Test {
    QTemporaryDir settingsFolder;
    SettingsEnvironment env = environmentIn(settingsFolder.path());
    ProgramSettings settings{env};
    UiState state;
    ActiveProject project;
    // Keyed by text number. Messages are compared word for word below, so a changed entry here
    // changes the expected messages too.
    MapTexts texts{{215, QStringLiteral("Projekt (*.kr7)|*.kr7|Mallar (*.kri)|*.kri")}, {216, QStringLiteral("Spara som")},
                   {222, QStringLiteral("Namnlös")}, {408, QStringLiteral("Ytan är ")}, {409, QStringLiteral("Ingen beräkning.")},
                   {410, QStringLiteral("Inga förluster.")}, {1191, QStringLiteral("Borttagen fil")},
                   {1192, QStringLiteral("Aktiveringen misslyckades")}, {1360, QStringLiteral("Referens")},
                   {9210, QStringLiteral("Läge är")},
                   {1742, QStringLiteral("Spara ändringar?")}, {1757, QStringLiteral("[h]")},
                   {7901, QStringLiteral("Projektet kunde inte sparas.")}, {5143, QStringLiteral("Mallen är sparad i %1.")},
                   {5144, QStringLiteral("Den har klimatskärmen.")}, {5146, QStringLiteral("Den har inte köldbryggorna.")}};
    ScriptedPrompt prompt;
    TestMainWindow main;
    TestResultsWindow res;
    MainModule mm{state, project, texts, prompt};
    QStringList calls;

    // The defaults let an activation run to its end: 500 m² and 300 W/K pass both checks. Tests
    // replace single hooks to provoke a stop or an error.
    Fixture()
    {
        mm.settings = &settings;
        mm.main = &main;
        mm.res = &res;
        mm.hooks.envelopeArea = [] { return 500.0f; };
        mm.hooks.heatLossFactor = [] { return 300.0f; };
        mm.hooks.CalcSunFactors = [this] { calls << QStringLiteral("sun"); };
        // Logs the tag in force at the moment of the call, which tells the first calculation from
        // the second and one activation routine from the other.
        mm.hooks.calculate = [this] { calls << project.BackupTag; };
        // Logs the project's path as it stands during the save, so a test sees which file name was
        // set before the writer ran.
        mm.hooks.SaveProject = [this] { calls << QStringLiteral("save ") + project.Ps_AktuelProjectFile; return true; };
        mm.hooks.WriteArchFile = [this](const QString& f) { calls << QStringLiteral("template ") + f; return true; };
        mm.diagrams.Axlar = [this](std::int16_t pic, std::uint32_t, std::uint32_t, std::uint32_t) {
            calls << QStringLiteral("axlar %1").arg(pic);
        };
        // The flag is logged as a digit, so false reads "building 0".
        mm.diagrams.DrawBuilding = [this](std::int16_t, bool b) { calls << QStringLiteral("building %1").arg(b); };
        mm.diagrams.DrawKlimatTemp = [this](std::int16_t, bool b) { calls << QStringLiteral("klimat %1").arg(b); };
    }
};

}  // namespace

using Activation = Fixture;

// With show set, the sun factors come first, then two calculations, then both pictures, each with
// its axes before its curve. The list is compared as a whole, so a swapped or additional step
// fails the test.
TEST_F(Activation, InteractiveActivationCalculatesTwiceAndRedraws)
{
    // Kind 1 is drawn by DrawBuilding, which the fixture logs. The start value -1 would go to a
    // routine that has no hook here and would leave no curve in the list.
    state.DiagramKind = 1;
    mm.AktivateProj(0, true);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Namnlös"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("KR⁷ 2016"));
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Namnlös"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("sun"), QStringLiteral("AktivateProjGrunden 1"),
                                  QStringLiteral("AktivateProjGrunden 2"), QStringLiteral("axlar 1"),
                                  QStringLiteral("building 0"), QStringLiteral("axlar 2"), QStringLiteral("building 0")}));
    EXPECT_EQ(main.resized, 1);
    EXPECT_TRUE(main.item("MNUHelp_ShowResInSiff")->isEnabled());
    // The pointer has to be the arrow again after the work; a busy pointer left behind would stay
    // over the whole main window.
    EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);
    // The position counter ends at 20 after a run without errors.
    EXPECT_EQ(state.TraceStep, 20);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Either check ends the activation before the sun factors and the calculation, so the list stays
// empty, and the results window shows dashes in place of a project name.
TEST_F(Activation, ChecksStopTheActivation)
{
    mm.hooks.envelopeArea = [] { return 0.05f; };
    mm.AktivateProj(0, true);
    // The message contains a decimal number, so the expected text is passed through InLocale
    // instead of being compared with a fixed decimal point.
    EXPECT_EQ(prompt.messages(), QStringList{kr7::testing::InLocale("Ytan är 0.05m²\nIngen beräkning.")});
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Information);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(res.windowTitle(), QStringLiteral("-----"));

    prompt.clear();
    // The area is acceptable again, so that only the heat loss of 0.05 W/K can stop this second
    // run.
    mm.hooks.envelopeArea = [] { return 100.0f; };
    mm.hooks.heatLossFactor = [] { return 0.05f; };
    mm.AktivateProj(0, true);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Inga förluster.\nIngen beräkning.")});
    EXPECT_TRUE(calls.isEmpty());
}

// Three activations of the same path: 1 names a new project although the file exists, -1 takes the
// file's name, and -1 after the file was deleted gives text 1191.
TEST_F(Activation, ProjectNameFollowsTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kontor.kr7"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    project.Ps_AktuelProjectFile = file;
    // A caption that no activation would set, so that it is noticed if a quiet run touches the
    // main window.
    main.setWindowTitle(QStringLiteral("Före"));
    mm.AktivateProj(1, false);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Namnlös"));
    mm.AktivateProj(-1, false);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Kontor.kr7"));
    QFile::remove(file);
    mm.AktivateProj(-1, false);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Borttagen fil"));
    // A quiet activation calculates once and leaves the main window alone.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Före"));
    // One calculation for each of the three activations, the one whose file is gone included; a
    // missing file changes the name but does not stop the calculation.
    EXPECT_EQ(calls.count(QStringLiteral("AktivateProjGrunden 2")), 3);
    EXPECT_EQ(calls.count(QStringLiteral("AktivateProjGrunden 1")), 0);
    EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);
    // The results window is captioned in a quiet activation as well, unlike the main window.
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Borttagen fil"));
}

TEST_F(Activation, AnErrorInTheRedrawShowsItsPosition)
{
    state.DiagramKind = 1;
    // The axes still work and the curve throws, so the error arises in the middle of the redraw,
    // after the calculations.
    mm.diagrams.DrawBuilding = [](std::int16_t, bool) { throw DivisionByZeroError(); };
    mm.AktivateProj(0, true);
    // Two pictures would be drawn, yet one message is expected: the error is caught around the
    // activation and not reported once per picture.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Module:GLOBAL-AktivateProj"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
    const QString text = prompt.shown()[0].text;
    ASSERT_TRUE(text.startsWith(QStringLiteral("Aktiveringen misslyckades\nLäge är "))) << text.toStdString();
    EXPECT_GE(text.section(QLatin1Char('\n'), 1, 1).mid(9).toInt(), 100);
}

// An error in the heat-loss check names the check's position, in a quiet activation too.
TEST_F(Activation, AnErrorInTheHeatLossCheckShowsItsPosition)
{
    // The return type has to be written out: a lambda that only throws would return void and could
    // not be stored in a hook that returns float.
    mm.hooks.heatLossFactor = []() -> float { throw OverflowError(); };
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show);
        prompt.clear();
        mm.AktivateProj(0, show);
        ASSERT_EQ(prompt.shown().size(), 1u);
        // The second line of the message carries the counter's value, 2 for the heat-loss check,
        // whether or not the activation is shown.
        EXPECT_EQ(prompt.shown()[0].text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("Läge är 2"));
        EXPECT_TRUE(calls.isEmpty());
    }
}

// AktivateProjPresent calculates twice like the other routine but under its own tag, leaves the
// main window's caption alone and reports an error without the position line.
TEST_F(Activation, StartFormVariantLeavesTheMainCaptionAndPointer)
{
    main.setWindowTitle(QStringLiteral("Start"));
    state.DiagramKind = 1;
    // A position as an earlier activation might leave it; the error message further down must
    // still have no position line.
    state.TraceStep = 77;
    mm.AktivateProjPresent(0, true);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Namnlös"));
    EXPECT_TRUE(calls.contains(QStringLiteral("AktivateProjPresent 1")));
    EXPECT_EQ(calls.count(QStringLiteral("AktivateProjPresent 2")), 1);
    EXPECT_TRUE(calls.contains(QStringLiteral("building 0")));
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Namnlös"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Start"));

    mm.diagrams.DrawBuilding = [](std::int16_t, bool) { throw DivisionByZeroError(); };
    // No project file has been set here, so -1 meets an empty path, which is treated like a
    // deleted file and gives text 1191.
    mm.AktivateProjPresent(-1, true);
    EXPECT_EQ(project.ProjectName, QStringLiteral("Borttagen fil"));
    // The prompt was not cleared after the first activation, so a count of one also proves that
    // the first one showed nothing.
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Module:GLOBAL-AktivateProj"));
    EXPECT_EQ(prompt.shown()[0].text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Aktiveringen misslyckades"));
    EXPECT_FALSE(prompt.shown()[0].text.contains(QStringLiteral("Läge är")));
}

using ChangeStamps = Fixture;

// The digits of year, month, day, hour, minute and second are put side by side: 16 10 16 13 05 09
// becomes 161016130509. A double holds a whole number of twelve digits exactly, so the comparison
// needs no tolerance.
TEST_F(ChangeStamps, StampIsTheMomentAsDigits)
{
    mm.now = [] { return QDateTime(QDate(2016, 10, 16), QTime(13, 5, 9)); };
    mm.hooks.installationIdentity = [] { UserIdentity u; u.Ps_ChangeUser = QStringLiteral("Anna"); u.Pl_ChangeUserNr = 7; return u; };
    project.PendingChange = true;
    mm.StampProjectChange();
    EXPECT_EQ(project.ChangeStamp, 161016130509.0);
    EXPECT_EQ(project.lastChangedBy.Ps_ChangeUser, QStringLiteral("Anna"));
    EXPECT_EQ(project.lastChangedBy.Pl_ChangeUserNr, 7);
    // Stamping turns the pending mark into a stamp. From then on the project counts as changed
    // because ChangeStamp and SavedStamp differ, not because of the mark.
    EXPECT_FALSE(project.PendingChange);
    EXPECT_TRUE(project.hasUnsavedChanges());

    // The stamp resolves whole seconds.
    project.SavedStamp = project.ChangeStamp;
    // 800 ms later within the same second gives the same number, which equals the saved stamp, so
    // the project counts as unchanged.
    mm.now = [] { return QDateTime(QDate(2016, 10, 16), QTime(13, 5, 9, 800)); };
    mm.StampProjectChange();
    EXPECT_FALSE(project.hasUnsavedChanges());
}

// Assigning an equal value must leave the mark alone; otherwise leaving a field without editing it
// would lead to a save question.
TEST_F(ChangeStamps, SetIfChangedMarksRealChangesOnly)
{
    float target = 5;
    mm.SetIfChanged(target, 5.0f);
    EXPECT_FALSE(project.PendingChange);
    mm.SetIfChanged(target, 6.0f);
    EXPECT_TRUE(project.PendingChange);
    EXPECT_EQ(target, 6.0f);
}

// A new project has equal stamps, so the caller may go on at once and no prompt appears.
TEST_F(ChangeStamps, UnchangedProjectAsksNothing)
{
    EXPECT_TRUE(mm.AskSaveChanges(1));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ChangeStamps, AnswersGivenOrAsked)
{
    project.ProjectName = QStringLiteral("Kontor.kr7");
    project.Ps_AktuelProjectFile = QStringLiteral("/p/Kontor.kr7");
    // A change at 13:05:09 after a save at 12:00:00 on the same day makes the project unsaved,
    // which is what brings up the question.
    project.ChangeStamp = 161016130509.0;
    project.SavedStamp = 161016120000.0;

    // 7 stands for No: the caller goes on and nothing is written. 2 stands for Cancel: nothing is
    // written and the caller must stop. Neither shows a prompt, and the project stays unsaved for
    // the steps that follow.
    EXPECT_TRUE(mm.AskSaveChanges(1, 7));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(mm.AskSaveChanges(1, 2));
    EXPECT_TRUE(prompt.shown().empty());

    // Answers are queued before the call that asks for them.
    prompt.answer(Answer::Cancel);
    EXPECT_FALSE(mm.AskSaveChanges(1));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Spara ändringar?"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("- * KR⁷ * -"));
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Question);
    EXPECT_EQ(prompt.shown()[0].defaultAnswer, Answer::Yes);

    prompt.answer(Answer::Yes);
    EXPECT_TRUE(mm.AskSaveChanges(1));
    // The project has a file already, so Yes saves straight to it, without a name dialog and
    // without another activation.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("save /p/Kontor.kr7")}));
    // The list keeps the file's whole path, not the display name.
    EXPECT_EQ(settings.projectFileMemoryEntry(1), QStringLiteral("/p/Kontor.kr7"));
    // The save hook merely logs and returns true, so it is the routine itself that brings the
    // saved stamp up to the change stamp.
    EXPECT_FALSE(project.hasUnsavedChanges());
}

// A save can fail by returning false or by throwing. Both must return False to the caller, which
// would otherwise go on and discard the project, and both must leave the stamps different so that
// the question comes again.
TEST_F(ChangeStamps, FailedSaveKeepsTheProjectChangedAndSaysSo)
{
    project.ProjectName = QStringLiteral("Kontor.kr7");
    project.Ps_AktuelProjectFile = QStringLiteral("/p/Kontor.kr7");
    project.ChangeStamp = 161016130509.0;
    project.SavedStamp = 161016120000.0;
    mm.hooks.SaveProject = [] { return false; };
    EXPECT_FALSE(mm.AskSaveChanges(1, 6));
    EXPECT_TRUE(project.hasUnsavedChanges());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Projektet kunde inte sparas.")});

    prompt.clear();
    // An exception adds its own description on a new line below the general text, so only the
    // beginning is compared.
    mm.hooks.SaveProject = []() -> bool { throw FileError(FileError::DiskFull); };
    EXPECT_FALSE(mm.AskSaveChanges(1, 6));
    EXPECT_TRUE(project.hasUnsavedChanges());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(QStringLiteral("Projektet kunde inte sparas.\n")));
}

// An untitled project, and one with a name of its own but no file (one made from a type building, which
// is not saved into the type building's file), go through Save As, which proposes the project's file
// title: saved to no file, the project would count as saved and be lost. Cancel there saves nothing.
TEST_F(ChangeStamps, AProjectWithoutAFileGoesThroughSaveAs)
{
    for (const char* name : {"Namnlös", "typkontor"}) {
        SCOPED_TRACE(name);
        prompt.clear();
        project.ProjectName = QString::fromUtf8(name);
        project.ProjectFileTitle = QString::fromUtf8(name);
        project.ChangeStamp = 161016130509.0;
        project.SavedStamp = 161016120000.0;
        // An empty choice stands for the dialog being cancelled.
        prompt.file(std::nullopt);
        EXPECT_FALSE(mm.AskSaveChanges(1, 6));
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(project.hasUnsavedChanges());
        // The answer 6 skips the save question, so the one prompt shown is the file dialog.
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].kind, ScriptedPrompt::Kind::Save);
        EXPECT_EQ(prompt.shown()[0].choices.value(0), QString::fromUtf8(name));
    }
}

TEST_F(ChangeStamps, SaveAsChoosesProjectOrTemplateByTheName)
{
    QTemporaryDir dir;
    // The name typed, the filter left chosen (0 projects, 1 templates), the file written, a project?
    struct Case { QString typed; int filter; QString written; bool project; };
    // The ending decides before the filter does: "Kontor.KR7" is a project in spite of the
    // template filter, with upper and lower case treated alike, and "Mall.kri" is a template in
    // spite of the project filter. A name without either ending takes that of the filter, so
    // "Bostad" becomes "Bostad.kr7" and "Lulea_mall" becomes "Lulea_mall.kri". The project cases
    // stand first, so that the templates have an open project to leave alone.
    const Case cases[] = {{QStringLiteral("Kontor.KR7"), 1, QStringLiteral("Kontor.KR7"), true},
                          {QStringLiteral("Skola.kr7"), 0, QStringLiteral("Skola.kr7"), true},
                          {QStringLiteral("Bostad"), 0, QStringLiteral("Bostad.kr7"), true},
                          {QStringLiteral("Mall.kri"), 0, QStringLiteral("Mall.kri"), false},
                          {QStringLiteral("Lulea_mall"), 1, QStringLiteral("Lulea_mall.kri"), false}};
    // The file is really created, because the activation after the save looks for it; without it
    // the project would be named as a deleted file.
    mm.hooks.SaveProject = [&] {
        QFile f(project.Ps_AktuelProjectFile);
        calls << QStringLiteral("save ") + project.Ps_AktuelProjectFile;
        return f.open(QIODevice::WriteOnly);
    };
    mm.hooks.WriteArchFile = [&](const QString& f) {
        QFile file(f);
        calls << QStringLiteral("template ") + f;
        return file.open(QIODevice::WriteOnly);
    };
    // Carried from case to case: after a template the project must still have the name and path of
    // the last project case, "Bostad.kr7".
    QString lastProject, lastName;
    int activations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        calls.clear();
        prompt.clear();
        // Unequal stamps at the start of every round, so that a save is seen to level them and a
        // template is seen not to.
        project.ChangeStamp = 5;
        project.SavedStamp = 4;
        const QString path = dir.filePath(c.written);
        prompt.file(dir.filePath(c.typed), c.filter);
        QString proposed = QStringLiteral("x");
        EXPECT_TRUE(mm.SaveProjectAs(proposed, 1));
        EXPECT_TRUE(calls.contains((c.project ? QStringLiteral("save ") : QStringLiteral("template ")) + path))
            << calls.join(QLatin1Char('|')).toStdString();
        if (c.project) {
            lastProject = path;
            lastName = c.written;
            ++activations;
            EXPECT_TRUE(prompt.messages().isEmpty());
            EXPECT_FALSE(project.hasUnsavedChanges());
            EXPECT_EQ(calls.count(QStringLiteral("AktivateProjGrunden 2")), 1);
        } else {
            // A template: the project keeps its name, file and change, and is neither recorded nor activated.
            EXPECT_TRUE(project.hasUnsavedChanges());
            EXPECT_EQ(calls.count(QStringLiteral("AktivateProjGrunden 2")), 0);
            // Text 5143 with the path in the system's own notation, then 5144 and 5146, each set
            // off by an empty line.
            EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Mallen är sparad i %1.\n\nDen har klimatskärmen.\n\n"
                                                                    "Den har inte köldbryggorna.")
                                                         .arg(QDir::toNativeSeparators(path))});
            EXPECT_EQ(prompt.shown().back().icon, Icon::Information);
        }
        EXPECT_EQ(project.ProjectName, lastName);
        EXPECT_EQ(project.Ps_AktuelProjectFile, lastProject);
        EXPECT_EQ(project.LastSaveAsFile, lastProject);
        EXPECT_EQ(settings.projectFileMemoryEntry(1), lastProject);
        EXPECT_EQ(res.windowTitle(), lastName);
    }
    // Three of the five cases save a project, and the main window is activated once for each; the
    // two templates do not activate it.
    EXPECT_EQ(main.activated, activations);
    // The project folder follows the saves while its update flag is set.
    EXPECT_EQ(settings.Adress().Project()->Dir, QFileInfo(dir.path()).absoluteFilePath());
}

// Save As has to set the new path before writing, because the writer takes it from the project,
// and has to put everything back when the write fails. The name, title, path, recent list and
// project folder get known values first, so that any of them left moved is noticed.
TEST_F(ChangeStamps, FailedSaveAsKeepsTheOldName)
{
    project.ProjectName = QStringLiteral("Kontor.kr7");
    project.ProjectFileTitle = QStringLiteral("Kontor.kr7");
    project.Ps_AktuelProjectFile = QStringLiteral("/p/Kontor.kr7");
    project.LastSaveAsFile = QStringLiteral("/p/Kontor.kr7");
    project.ChangeStamp = 2;
    project.SavedStamp = 1;
    settings.projectFileMemoryEntry(1) = QStringLiteral("/p/Kontor.kr7");
    settings.ProjectFileMemoryNrAct = 1;
    settings.Adress().Project()->Dir = QStringLiteral("/p");
    QString written;
    mm.hooks.SaveProject = [&] {
        // Records the path during the save; after the call the old one is back and the attempt
        // could no longer be seen.
        written = project.Ps_AktuelProjectFile;
        return false;
    };
    prompt.file(QStringLiteral("/nowhere/Nytt.kr7"));
    QString proposed;
    EXPECT_FALSE(mm.SaveProjectAs(proposed, 1));
    // It was written to the new name, and failed there: nothing of the naming moved.
    EXPECT_EQ(written, QStringLiteral("/nowhere/Nytt.kr7"));
    EXPECT_EQ(project.ProjectName, QStringLiteral("Kontor.kr7"));
    EXPECT_EQ(project.ProjectFileTitle, QStringLiteral("Kontor.kr7"));
    EXPECT_EQ(project.Ps_AktuelProjectFile, QStringLiteral("/p/Kontor.kr7"));
    EXPECT_EQ(project.LastSaveAsFile, QStringLiteral("/p/Kontor.kr7"));
    EXPECT_EQ(settings.projectFileMemoryEntry(1), QStringLiteral("/p/Kontor.kr7"));
    EXPECT_EQ(settings.ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(settings.Adress().Project()->Dir, QStringLiteral("/p"));
    EXPECT_TRUE(project.hasUnsavedChanges());
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Projektet kunde inte sparas.\n/nowhere/Nytt.kr7")});
}

// Runs without the fixture because the texts come from the shipped language tables, one per round.
// mm has neither windows nor settings here, so copying must manage without them.
TEST(CopyFileAskingName, ATargetThatCannotBeWrittenIsNamedInTheLanguageInForce)
{
    struct Case {
        QString file;
        QString question;
        QString title;
        QString choose;
    };
    for (const Case& c : {Case{QStringLiteral("Svenska.cod"), QStringLiteral("Filen %1 kan ej lagras, vill du byta namn?"),
                               QStringLiteral("Kan inte lagra anteckningar!"), QStringLiteral("Välj anteckningar")},
                          Case{QStringLiteral("English.cod"),
                               QStringLiteral("The file %1 cannot be saved. Do you want to choose another name?"),
                               QStringLiteral("Cannot save anteckningar!"), QStringLiteral("Choose anteckningar")}}) {
        SCOPED_TRACE(c.file.toStdString());
        ShippedLanguageTable language(c.file);
        ASSERT_TRUE(language.loaded());
        UiState state;
        ActiveProject project;
        ScriptedPrompt prompt;
        MainModule mm{state, project, language.texts(), prompt};

        QTemporaryDir dir;
        // The braces close the file, so that its bytes are on disk before the copy reads them.
        const QString source = dir.filePath(QStringLiteral("notes.rtf"));
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("new");
        }
        // A folder of the target's name cannot be replaced by the file.
        const QString blocked = dir.filePath(QStringLiteral("blocked.rtf"));
        ASSERT_TRUE(QDir().mkpath(blocked));

        // The target is passed by reference: No leaves it as it was, and a newly chosen name is
        // written back into it.
        QString target = blocked;
        prompt.answer(Answer::No);
        mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, c.question.arg(QDir::toNativeSeparators(blocked)));
        EXPECT_EQ(prompt.shown()[0].title, c.title);
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
        EXPECT_TRUE(QFileInfo(blocked).isDir());
        EXPECT_EQ(target, blocked);

        const QString other = dir.filePath(QStringLiteral("other.rtf"));
        prompt.answer(Answer::Yes).file(other);
        mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
        EXPECT_EQ(target, other);
        // One prompt from the first call and two from the second, the question and then the file
        // dialog, which is therefore at index 2.
        ASSERT_EQ(prompt.shown().size(), 3u);
        EXPECT_EQ(prompt.shown()[2].kind, ScriptedPrompt::Kind::Save);
        EXPECT_EQ(prompt.shown()[2].text, c.choose);
        QFile copied(other);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.readAll(), QByteArray("new"));

        // Without a source an empty target is made.
        QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
        // A missing source is not an error: an empty file is made without asking anything.
        mm.CopyFileAskingName(dir.filePath(QStringLiteral("missing.txt")), fresh, QStringLiteral("x"), QStringLiteral("txt"));
        EXPECT_TRUE(QFileInfo(fresh).isFile());
        EXPECT_EQ(QFileInfo(fresh).size(), 0);
    }
}

// A target whose folder is missing gets a plain failure message and no offer to choose another
// name. The ".part" name is checked as well, since a leftover under it would remain beside the
// user's files.
TEST_F(ChangeStamps, ACopyThatCannotBeWrittenIsReportedAndLeavesNoPart)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.rtf"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new");
    }
    // The target's folder does not exist, so nothing can be written there.
    QString target = dir.filePath(QStringLiteral("gone/notes.rtf"));
    texts.set(8904, QStringLiteral("Kunde inte skriva %1."));
    mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Kunde inte skriva %1.").arg(QDir::toNativeSeparators(target))});
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
}

TEST_F(ChangeStamps, AReadOnlyTargetAsksForAnotherNameWhoeverRunsTheProgram)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.rtf"));
    const QString target = dir.filePath(QStringLiteral("locked.rtf"));
    // Source and target get different contents, so that the bytes read at the end show whether the
    // old file was replaced.
    for (const auto& [path, body] : {std::pair{source, QByteArray("new")}, std::pair{target, QByteArray("old")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    // Marked read-only for its owner: even a user who may write anything (an administrator) is asked.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther));
    texts.set(8900, QStringLiteral("Filen %1 kan ej lagras, vill du byta namn?"));
    texts.set(8901, QStringLiteral("Kan inte lagra %1!"));
    QString chosen = target;
    prompt.answer(Answer::No);
    mm.CopyFileAskingName(source, chosen, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Filen %1 kan ej lagras, vill du byta namn?")
                                                 .arg(QDir::toNativeSeparators(target))});
    EXPECT_EQ(chosen, target);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    // Write permission is given back so that the temporary folder can be removed with its
    // contents, also on systems that refuse to delete read-only files.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// With the extension "rtf" a bare name is completed, "other" to "other.rtf", and a name that has
// it is kept; with "txt" a bare name stays bare. If the completed name already exists, the user is
// asked, and No must leave both the old file and the target name alone.
TEST_F(ChangeStamps, AnotherNameTypedWithoutExtensionGetsTheRichTextOne)
{
    struct Case {
        const char* extension;
        const char* typed;
        const char* used;
        bool existing;  // a file of the name with the extension is already there
        Answer replace; // the answer to the question about replacing it
    };
    const Case cases[] = {
        {"rtf", "other", "other.rtf", false, Answer::Yes},
        {"rtf", "kept.rtf", "kept.rtf", false, Answer::Yes},
        {"rtf", "old", "old.rtf", true, Answer::Yes},
        {"rtf", "old", nullptr, true, Answer::No},
        {"txt", "other", "other", false, Answer::Yes},
    };
    texts.set(2359, QStringLiteral("Filen finns redan. Vill du ersätta den?"));
    texts.set(8900, QStringLiteral("Filen %1 kan ej lagras, vill du byta namn?"));
    texts.set(8901, QStringLiteral("Kan inte lagra %1!"));
    texts.set(8902, QStringLiteral("Välj %1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.typed);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("notes.rtf"));
        ASSERT_TRUE(putFileBytes(source, "new"));
        const QString blocked = dir.filePath(QStringLiteral("blocked.rtf"));
        ASSERT_TRUE(QDir().mkpath(blocked));
        if (c.existing) {
            ASSERT_TRUE(putFileBytes(dir.filePath(QStringLiteral("old.rtf")), "old"));
        }
        prompt.clear();
        // The replies in the order they are used: Yes to choosing another name, the typed name,
        // and, only where old.rtf exists, the answer about replacing it. The question is needed
        // because the dialog returned "old", which is not on disk, and the extension is added
        // afterwards.
        prompt.answer(Answer::Yes).file(dir.filePath(QString::fromLatin1(c.typed)));
        if (c.existing)
            prompt.answer(c.replace);
        QString target = blocked;
        const bool copied = mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"),
                                                  QString::fromLatin1(c.extension));
        if (!c.used) {
            EXPECT_FALSE(copied);
            EXPECT_EQ(target, blocked);
            EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("old.rtf"))), QByteArray("old"));
            continue;
        }
        EXPECT_TRUE(copied);
        EXPECT_EQ(target, dir.filePath(QString::fromLatin1(c.used)));
        EXPECT_EQ(fileBytes(target), QByteArray("new"));
        // The question about replacing must appear exactly when the completed name was there
        // before.
        EXPECT_EQ(prompt.messages().contains(QStringLiteral("Filen finns redan. Vill du ersätta den?")), c.existing);
    }
}

// The old target may be given up only once the new content is completely written. The 12000 bytes
// do not fit while the disk counts as full, so the old notes must still be there.
TEST_F(ChangeStamps, ACopyOnAFullDiskKeepsTheOldTarget)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.rtf"));
    const QByteArray notes(12000, 'n');
    ASSERT_TRUE(putFileBytes(source, notes));
    QString target = dir.filePath(QStringLiteral("project.rtf"));
    ASSERT_TRUE(putFileBytes(target, "old notes"));
    texts.set(8904, QStringLiteral("Kunde inte skriva %1."));
    {
        DiskFull full(1000);
        // Tells a limit that did not take effect from a copy that behaved wrongly. The limit ends
        // with the surrounding braces, which is why the later copy has room.
        ASSERT_TRUE(full.active());
        mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
    }
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Kunde inte skriva %1.").arg(QDir::toNativeSeparators(target))});
    EXPECT_EQ(fileBytes(target), QByteArray("old notes"));
    // The folder holds the two original files and nothing else, so the failed attempt left no
    // partial file under any name.
    EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("notes.rtf"), QStringLiteral("project.rtf")}));

    // With room the copy replaces the old target.
    prompt.clear();
    mm.CopyFileAskingName(source, target, QStringLiteral("anteckningar"), QStringLiteral("rtf"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(fileBytes(target), notes);
}

using Diagrams = Fixture;

// Kinds 2 and 3 prepare the pictures and call neither axes nor curves; kind 0 then shows that the
// same preparation is followed by drawing. The two settings start at other values, and the redraws
// must leave them at 0.
TEST_F(Diagrams, EmptyKindsPreparePicturesOnly)
{
    settings.prints().ActivePrint = 1;
    settings.VarakPropType = 3;
    for (std::int16_t kind : {2, 3}) {
        calls.clear();
        state.DiagramKind = kind;
        mm.RedrawResultDiagrams();
        EXPECT_TRUE(calls.isEmpty());
        // Visibility is asked relative to the results window, because that window itself need not
        // be on the screen in a test.
        EXPECT_TRUE(res.Varak(1).isVisibleTo(&res));
        EXPECT_TRUE(res.Varak(2).isVisibleTo(&res));
        EXPECT_EQ(res.Varak(1).ScaleHeight(), 1200.0);
        // The frame is drawn in black on white.
        EXPECT_EQ(res.Varak(2).Point(400, -199), 0u);
        EXPECT_EQ(res.Varak(2).Point(400, 500), 0xFFFFFFu);
    }
    state.DiagramKind = 0;
    calls.clear();
    mm.RedrawResultDiagrams();
    // The climate-control curve gets true as its second argument, where the building curve of kind
    // 1 gets false.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("axlar 1"), QStringLiteral("klimat 1"), QStringLiteral("axlar 2"),
                                  QStringLiteral("klimat 1")}));
    EXPECT_EQ(settings.prints().ActivePrint, 0);
    EXPECT_EQ(settings.VarakPropType, 0);
}

TEST_F(Diagrams, FontFitsTheReferenceTextAndPictureTwoFollows)
{
    // A reference text too long for any size leaves the last size tried, 3.
    texts.set(1360, QString(200, QLatin1Char('W')));
    mm.RedrawResultDiagrams();
    EXPECT_EQ(res.Varak(1).FontSize(), 3.0);
    EXPECT_EQ(res.Varak(2).FontSize(), 3.0);
    texts.set(1360, QStringLiteral("W"));
    // Picture 2 is made far too small for the text and still receives 24, so the size is worked
    // out on picture 1 and copied.
    res.Varak(2).resize(10, 10);
    mm.RedrawResultDiagrams();
    EXPECT_EQ(res.Varak(1).FontSize(), 24.0);
    EXPECT_EQ(res.Varak(2).FontSize(), 24.0);
}

TEST_F(Diagrams, AutomaticScale)
{
    float maximum = 0;
    // The value sits in row 1 of class 0, inside the classes -2 to 3 that lo and hi report. The
    // hook reads the variable by reference, so changing it is enough for each case.
    mm.diagrams.P = [&](int row, int c) { return row == 1 && c == 0 ? maximum : 0.0f; };
    mm.diagrams.Q = [](int, int) { return 0.0f; };
    mm.diagrams.lo = [](int) { return std::int16_t(-2); };
    mm.diagrams.hi = [](int) { return std::int16_t(3); };
    struct Case { float m; std::int16_t scale; };
    // The scale end must lie above the largest value, not on it: 99.9 gives 100, while 100 itself
    // goes on to 200. 0.5 gives 1, 3 gives 4 and 15000 gives 20000.
    for (const Case& c : {Case{100, 200}, Case{99.9f, 100}, Case{0.5f, 1}, Case{15000, 20000}, Case{3, 4}}) {
        maximum = c.m;
        mm.AutoScaleDiagrams();
        EXPECT_EQ(state.Pv_PowerScale, c.scale) << c.m;
    }
}

// The largest value is 5000 throughout, so each result shows which rule was in force: the manual
// scale keeps 40, the automatic one gives 10000, and a manual scale with a stored SKALA gives
// 25000 at the next scaling.
TEST_F(Diagrams, ManualScaleKeepsTheValue)
{
    mm.diagrams.P = [](int, int) { return 5000.0f; };
    mm.diagrams.Q = [](int, int) { return 0.0f; };
    mm.diagrams.lo = [](int) { return std::int16_t(0); };
    mm.diagrams.hi = [](int) { return std::int16_t(0); };
    state.Pv_PowerScale = 40;
    settings.ManuelScale = -1;
    mm.AutoScaleDiagrams();
    EXPECT_EQ(state.Pv_PowerScale, 40);
    settings.ManuelScale = 0;
    mm.AutoScaleDiagrams();
    EXPECT_EQ(state.Pv_PowerScale, 10000);
    // A manual scale stored in the settings is in force at the first drawing after the start.
    settings.ManuelScale = -1;
    settings.SKALA = 25000;
    mm.AutoScaleDiagrams();
    EXPECT_EQ(state.Pv_PowerScale, 25000);
}

TEST_F(Diagrams, AxisTicksOfTheUpperHalf)
{
    struct Line { double x, y1, y2; };
    std::vector<Line> lines;
    QStringList labels;
    // The second x is not recorded; the checks need only where a tick stands and how high it
    // reaches.
    mm.diagrams.GraphLine = [&](double x1, double y1, double, double y2, std::uint32_t) { lines.push_back({x1, y1, y2}); };
    mm.diagrams.GraphText = [&](std::int16_t align, double x, double, const QString& t) {
        labels << QStringLiteral("%1@%2:%3").arg(align).arg(x).arg(t);
    };
    state.Pv_PowerScale = 800;
    mm.DrawAxisTicks(0, 2, 0);
    // index 5 at x 0: short and medium tick, no label; index 10 at x 1000: short, medium, long and "1000".
    ASSERT_EQ(lines.size(), 2u + 1 + 1 + 1 + 1 + 3);
    EXPECT_EQ(lines[0].x, 0.0);
    // Tick heights are fractions of the power scale: with 800 a medium tick reaches 800 / 40 = 20
    // and a long one 800 / 30, about 26.7.
    EXPECT_EQ(lines[1].y2, 800.0 / 40);
    EXPECT_EQ(lines.back().x, 1000.0);
    EXPECT_EQ(lines.back().y2, 800.0 / 30);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("1@50:[%]"), QStringLiteral("1@1000:1000")}));

    labels.clear();
    lines.clear();
    // A new axis kind and scale kind: the unit label is now text 1757, followed by nine tick
    // labels.
    mm.DrawAxisTicks(1, 31, 0);
    EXPECT_EQ(labels.first(), QStringLiteral("1@50:[h]"));
    EXPECT_EQ(labels.size(), 1 + 9);
    // 80 * (10 / 8.76) is about 91.32. The expected position goes through the same number
    // formatting as the recorded one, so both are rounded alike.
    EXPECT_EQ(labels.last(), QStringLiteral("1@%1:8000").arg(80 * (10 / 8.76)));
}
