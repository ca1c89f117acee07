// The started program of the wiring tests: a temporary installation that holds the shipped data
// folders a test names, the application started quietly on it with a scripted prompt and a clock that
// moves one second a call (so change stamps differ), and the main window's menu entries by name.
#pragma once

#include "app/application.h"
#include "app/grunden.h"
#include "core/testing/paths.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "engine/driver/run_tables.h"
#include "input/internal_gains/user.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kr7::testing {

// Runs `act` on the modal window named `name` as soon as it is the active modal window. A window that
// lets waiting work run while it loads (a progress display) is not that yet when a timer of 0 ms runs,
// so the check is made again every few milliseconds, for at most ten seconds.
inline void WhenModalShown(const QString& name, std::function<void(QDialog&)> act, int tries = 2000)
{
    QTimer::singleShot(5, qApp, [name, act = std::move(act), tries]() mutable {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (w && w->objectName() == name) {
            act(*w);
            return;
        }
        if (tries > 0)
            WhenModalShown(name, std::move(act), tries - 1);
        else
            ADD_FAILURE() << name.toStdString() << " was never shown as the modal window";
    });
}

// Runs `act` on the modal window named `name` as soon as it is the active modal window, looking again
// every few milliseconds for as long as `scope` lives (the start that shows the window, however long a
// loaded machine takes to it). The look ends with the scope, so it never outlives its test nor acts on a
// window of a later one; whether the window was shown the caller tells from what `act` recorded.
inline void WhenModalShownWithin(QObject& scope, const QString& name, std::function<void(QDialog&)> act)
{
    QTimer::singleShot(5, &scope, [&scope, name, act = std::move(act)]() mutable {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (w && w->objectName() == name) {
            act(*w);
            return;
        }
        WhenModalShownWithin(scope, name, std::move(act));
    });
}

// Chooses the building's horizon in the building menu and runs `act` in the window that opens beside
// the main window (not modal: the main window stays usable). Fails the test when no window of that name
// opened.
inline void InBuildingHorizonWindow(Application& app, const char* name, const std::function<void(QDialog&)>& act)
{
    QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUEdit_sun"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QDialog* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QString::fromUtf8(name) && top->isVisible())
            w = qobject_cast<QDialog*>(top);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_FALSE(w->isModal()) << name;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
    EXPECT_TRUE(app.mainWindow().isEnabled());
    act(*w);
}

// Kiruna's hour files and those of its station, Jokkmokk, copied from the shipped Sveby folder into the
// test installation's data folder.
inline void CopyKirunaSvebyFiles(const QString& data)
{
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
    const QDir here(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
    ASSERT_TRUE(QDir().mkpath(here.path()));
    for (const char* f : {"Kiruna 2016.csv", "Kiruna 2016.sta", "Jokkmokk 81-10 SvebySMHI.csv",
                          "Jokkmokk 81-10 SvebySMHI.sta", "57403 Jokkmokk.clm", "57403 Jokkmokk.hum", "57403 Jokkmokk.sta"})
        ASSERT_TRUE(QFile::copy(shipped.filePath(QString::fromUtf8(f)), here.filePath(QString::fromUtf8(f)))) << f;
}

// The settings file a started program leaves names the folders of its installation, which go with the
// test: the next test starts without it.
// A data folder under root for a start from the start menu: the shipped data the start reads, the start
// menu's own file, and a first start confirmed by the quiet windows, so that the next start shows the menu.
inline ::testing::AssertionResult PrepareStartMenuFolder(const QString& root, const QString& registry, ScriptedPrompt& prompt)
{
    const QString data = QDir(root).filePath(QStringLiteral("data"));
    if (!copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                                QStringLiteral("Climate/InfoFiles"), QStringLiteral("People_Descript"),
                                QStringLiteral("Window_Descript"), QStringLiteral("Authority_Descript"),
                                QStringLiteral("Material_Descript"), QStringLiteral("TypeBuildings")}))
        return ::testing::AssertionFailure() << "the shipped data could not be copied";
    if (!QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                     QDir(data).filePath(QStringLiteral("KR7start.ini"))))
        return ::testing::AssertionFailure() << "KR7start.ini could not be copied";
    Application first(root, &prompt, StartSetup::quiet(registry));
    if (!first.start())
        return ::testing::AssertionFailure() << "the first start failed";
    first.removeRunMarker();
    return ::testing::AssertionSuccess();
}

// Clicks the start menu's entry as soon as the menu shows it (the start waits on the menu).
inline void ClickStartMenuEntryWhenShown(const QString& button)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Present") && w->isVisible())
                if (auto* b = w->findChild<QPushButton*>(button); b && b->isVisible()) {
                    b->click();
                    return;
                }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(20, *poll);
}

// Building > Internal gains, the lighting of the day raised by `more` W/m², OK: a change as the user
// makes it, stamped and calculated.
inline void RaiseTheLighting(Application& app, ScriptedPrompt& prompt, float more)
{
    QAction* entry = menuItem(app.mainWindow(), QStringLiteral("MNUBuilding_user"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    User& gains = app.internalGains();
    QLineEdit* box = gains.findChild<QLineEdit*>(QStringLiteral("bvarde_0"));
    ASSERT_NE(box, nullptr);
    box->setText(InLocale(QString::number(float(ShownNumber(box->text())) + more)));
    for (int i = 0; i < 4; ++i)
        prompt.answer(Answer::Yes);  // lighting questions, when the building's lighting varies over the year
    gains.findChild<QPushButton*>(QStringLiteral("OK_knapp"))->click();
    prompt.clear();
}

// A run of the program from its start menu on the installation in `root`, the entry `button` chosen;
// or, without a button, started with the project file `file` (as by a double-click on it), which shows
// no start menu.
inline std::unique_ptr<Application> StartFromTheMenu(const QString& root, ScriptedPrompt& prompt, const QString& button,
                                                     const QString& file = {})
{
    if (!button.isEmpty())
        ClickStartMenuEntryWhenShown(button);
    StartSetup setup = StartSetup::quiet(QDir(root).filePath(QStringLiteral("registry")));
    setup.startSequence = true;
    setup.interactive = true;
    setup.command = file;
    auto app = std::make_unique<Application>(root, &prompt, setup);
    if (!app->start())
        ADD_FAILURE() << "the start failed: " << prompt.messages().join(u'|').toStdString();
    return app;
}

inline void RemoveSettingsFile()
{
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                      .filePath(QStringLiteral("KR7.INI")));
}

// A user's first day on the start-menu installation in `root` (PrepareStartMenuFolder): no data folder
// and no settings file of an earlier test, the user's projects folder made. That folder, or empty when
// the installation could not be prepared.
inline QString FreshUserOnStartMenuInstallation(const QString& root, ScriptedPrompt& prompt)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    RemoveSettingsFile();
    if (!PrepareStartMenuFolder(root, QDir(root).filePath(QStringLiteral("registry")), prompt))
        return {};
    const QString folder = QDir(QDir::homePath()).filePath(QStringLiteral("Documents/KR7"));
    return QDir().mkpath(folder) ? folder : QString();
}

// A first run of the program started as on the desktop, the start menu's entry `button` chosen
// ("TextIn_0" the office, "TextIn_2" the school): no settings file, run marker or backups of an earlier
// test, the shipped data a start reads.
class StartMenuRun {
public:
    explicit StartMenuRun(QString button) : button_(std::move(button)) {}
    ~StartMenuRun()
    {
        app_.reset();
        RemoveSettingsFile();
    }

    ::testing::AssertionResult start()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        RemoveSettingsFile();
        const QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
        if (::testing::AssertionResult prepared = PrepareStartMenuFolder(root.path(), registry, prompt); !prepared)
            return prepared;
        ClickStartMenuEntryWhenShown(button_);
        StartSetup setup = StartSetup::quiet(registry);
        setup.startSequence = true;
        setup.interactive = true;
        app_ = std::make_unique<Application>(root.path(), &prompt, setup);
        if (!app_->start())
            return ::testing::AssertionFailure() << "the start failed: " << prompt.messages().join(u'|').toStdString();
        return ::testing::AssertionSuccess();
    }
    Application& app() { return *app_; }

    QTemporaryDir root;
    ScriptedPrompt prompt;

private:
    QString button_;
    std::unique_ptr<Application> app_;
};

// A window placed in the middle of the screen area the start-up recorded (at its corner when larger),
// and made the window the Edit menu works on.
inline void ExpectPlacedInTheScreenArea(const UiState& ui, const QWidget& w)
{
    const double areaWidth = ui.ScreenAreaWidth / 15.0, areaHeight = ui.ScreenAreaHeight / 15.0;
    const QRect frame = w.frameGeometry();
    EXPECT_EQ(frame.x(), areaWidth < w.width() ? 0 : int((areaWidth - w.width()) / 2));
    EXPECT_EQ(frame.y(), areaHeight < w.height() ? 0 : int((areaHeight - w.height()) / 2));
    EXPECT_EQ(ui.CurrentForm, &w);
}

class WiredProgram : public ::testing::Test {
protected:
    // The data folders every wired test needs: the language texts, the people descriptions and the
    // climate files of the type buildings.
    static QStringList basicData()
    {
        return {QStringLiteral("Language"), QStringLiteral("People_Descript"), QStringLiteral("Climate")};
    }

    explicit WiredProgram(QStringList folders = basicData()) : folders_(std::move(folders)) {}

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // Each test is a fresh installation: no settings file of an earlier one, whose folders are gone.
        removeSettingsFile();
        ASSERT_TRUE(copyShippedData(data, folders_));
        app = std::make_unique<Application>(
            root.path(), &programPrompt(), StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
        ASSERT_TRUE(app->start()) << prompt.messages().join(u'|').toStdString();
        QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
        app->mainModule().now = [clock]() mutable { return clock = clock.addSecs(1); };
    }

    // The program starts in the language of the user's locale (Swedish under a Swedish locale, English
    // under English and C); a test of the English texts chooses English as the options window does.
    void chooseEnglish()
    {
        app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
        app->mainWindow().MDIForm_Activate();
    }

    // The settings file a test leaves names its folders, which go with it: the next test starts afresh.
    void TearDown() override
    {
        app.reset();
        removeSettingsFile();
    }
    static void removeSettingsFile() { RemoveSettingsFile(); }
    // The prompt the program is started with: the scripted one, unless a test shows the real boxes.
    virtual Prompt& programPrompt() { return prompt; }

    // With the balance temperature's memory curve on (as the options window's first box sets it),
    // `change` done from the user's entry and then the main window's recalculation: fails where the
    // recalculation moved the curve of the run before, which a change calculated twice leaves at the
    // changed building's own. Gives how many class cells of that curve `change` moved.
    int memoryCurveCellsMovedBy(const std::function<void()>& change)
    {
        app->settings().Pl_BalMem = 1;
        choose("MNU_recalc");
        choose("MNU_recalc");
        const auto before = app->runKeep().Lv_DiagBalansTemp;
        change();
        const auto after = app->runKeep().Lv_DiagBalansTemp;
        choose("MNU_recalc");
        const auto& again = app->runKeep().Lv_DiagBalansTemp;
        int moved = 0;
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c) {
                EXPECT_EQ(again(p, c), after(p, c)) << p << " " << c;
                moved += after(p, c) != before(p, c);
            }
        return moved;
    }

    // A control of a window by its name; a missing one fails the test.
    template <typename T>
    static T* control(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    // The push button of a window whose caption is language text `text`, or null.
    QPushButton* buttonCaptioned(QWidget& w, int text) const
    {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == app->settings().Language().Strings(text))
                return b;
        return nullptr;
    }

    // The visible top-level window of that name, or null.
    template <typename T = QWidget>
    static T* visibleWindowNamed(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromUtf8(name) && top->isVisible())
                return static_cast<T*>(top);
        return nullptr;
    }

    // Triggers the main window's menu entry of that name.
    void choose(const char* entry)
    {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }

    // Building › Heat production: the heating plant made an electric boiler, as a user chooses it (its
    // standard values taken), and OK. The library's names follow the language it was read in.
    void chooseElectricBoiler()
    {
        choose("MNU_HeatGeneration");
        QWidget* supply = visibleWindowNamed<QWidget>("EnergiTillforsel");
        ASSERT_NE(supply, nullptr);
        auto* type = control<QComboBox>(*supply, QStringLiteral("HeaterType"));
        int boiler = type->findText(QStringLiteral("Elpanna"));
        if (boiler < 0)
            boiler = type->findText(QStringLiteral("Electric boiler"));
        ASSERT_GE(boiler, 0);
        prompt.answer(Answer::Yes);  // the unit takes the electric boiler's standard values
        type->setCurrentIndex(boiler);
        prompt.answer(Answer::Yes);
        control<QPushButton>(*supply, QStringLiteral("ok"))->click();
    }

    void inBuildingHorizonWindow(const char* name, const std::function<void(QDialog&)>& act)
    {
        InBuildingHorizonWindow(*app, name, act);
    }

    // Opens the modal window of a menu entry, runs `act` in it while it is shown, then closes it with its
    // Cancel button ("cancel") if `act` left it open. Fails the test when the entry opens no modal window
    // of type T (or of that name, when one is given).
    template <typename T = QDialog>
    void inModalWindow(const char* entry, const std::function<void(T&)>& act, const char* name = nullptr)
    {
        bool shown = false;
        QTimer::singleShot(0, qApp, [&] {
            T* w = dynamic_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr) << entry;
            if (name) {
                ASSERT_EQ(w->objectName(), QString::fromUtf8(name));
            }
            shown = true;
            act(*w);
            if (w->isVisible())
                w->template findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        choose(entry);
        EXPECT_TRUE(shown) << entry;
    }

    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

private:
    QStringList folders_;
};

}  // namespace kr7::testing
