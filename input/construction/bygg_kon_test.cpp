#include "input/construction/bygg_kon.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typed_values_test_support.h"
#include "input/construction/construction_pictures.h"
#include "input/thermal_bridges/um_itegated.h"
#include "model/envelope/simple_facades.h"
#include "model/project/project_model.h"
#include "model/envelope/um_class.h"
#include "core/numbers/number_format.h"
#include <QLocale>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A building of 4 facades of 100 m², a roof of 200 m², 800 m² of floor and 2160 m³, and the window on it.
struct ConstructionWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ProjectModel project;
    ScriptedPrompt prompt;
    int stored = 0;
    int resultsPending = 0;
    QString origin;
    int system = 1;
    bool pending = false;
    bool drawing = false;
    int calculators = 0;
    std::vector<envelope::EnvelopeSummary> printed;
    std::unique_ptr<Bygg_kon> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        auto& b = project.building;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100;
            b.Kr_Wall(f, 1) = 0.02f;
            b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_Window(f, 0) = 10;
            b.Kr_Window(f, 2) = 1.2f;
        }
        b.Kr_Roof(0) = 200, b.Kr_Roof(2) = 0.15f;
        b.Kr_Base(0) = 200, b.Kr_Base(2) = 0.2f;
        b.Kr_Floor(0) = 200, b.Kr_Floor(3) = 4;
        b.Kr_Totalyta = 800, b.Kr_VOLYM = 2160;
        b.Kr_Leaking = 0.1f, b.Kr_Leaking2 = 0.3f;
        b.Lv_MaxStoreEffekt = 500000;
        project.kr.Kv_MarkReflektion = 0.2f;
        ByggKonHooks hooks;
        hooks.stored = [this](const QString& o) {
            ++stored;
            origin = o;
        };
        hooks.resultPending = [this] { ++resultsPending; };
        hooks.pendingChange = [this] { return pending; };
        hooks.systemOfDay = [this] { return system; };
        hooks.geometryFromDrawing = [this] { return drawing; };
        hooks.useNumericInput = [this] { drawing = false; };
        hooks.startCalculator = [this] { ++calculators; };
        hooks.printSummary = [this](const envelope::EnvelopeSummary& s) { printed.push_back(s); };
        window = std::make_unique<Bygg_kon>(project, prompt, swedish.texts(), hooks);
    }
    template <typename W = QLineEdit>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void type(const char* name, const QString& text)
    {
        QLineEdit* box = find(name);
        box->setText(text);
        emit box->textEdited(text);
    }
    void leave(const char* name) { emit find(name)->editingFinished(); }
    void clickOk() { find<QPushButton>("Ok")->click(); }
    QString text(int n) const { return swedish.texts().Strings(n); }
};

TEST_F(ConstructionWindow, ShowsTheProjectAndStoresAnEditOnOkWithOneCalculation)
{
    project.envelope.omgivning.ByggnadsVinkel = 350;
    window->Show();
    EXPECT_EQ(find("vink")->text(), "-10");
    EXPECT_EQ(find("totyta")->text(), "800");
    EXPECT_EQ(find("hpp")->text(), kr7::testing::InLocale("2.7"));
    EXPECT_TRUE(find<QRadioButton>("Tyngd_1")->isChecked());
    EXPECT_FALSE(find("EValIM")->isVisible());
    EXPECT_TRUE(find<QLabel>("ua_text_0")->text().startsWith(text(395)));
    // Four walls of 90 m² net at 0.2, four windows of 10 m² at 1.2 and a roof of 200 m² at 0.15:
    // 72 + 48 + 30 = 150 W/°C.
    EXPECT_TRUE(find<QLabel>("ua_text_0")->text().endsWith(QStringLiteral(" 150 ") + text(8556)))
        << find<QLabel>("ua_text_0")->text().toStdString();
    // The mean heaviness line carries its own suffix after the figure.
    EXPECT_TRUE(find<QLabel>("ua_text_1")->text().startsWith(text(397)));
    EXPECT_TRUE(find<QLabel>("ua_text_1")->text().endsWith(QStringLiteral(" actv ")))
        << find<QLabel>("ua_text_1")->text().toStdString();

    type("leaking", kr7::testing::InLocale("0.5"));
    type("leakfakt", QStringLiteral("1"));
    find<QRadioButton>("Tyngd_0")->click();
    EXPECT_EQ(find("fleffekt")->text(), "2000000");
    clickOk();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, "Byggnadskonstruktion");
    EXPECT_EQ(window->RecalcDone, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(project.building.Kr_Leaking, 0.5f);
    EXPECT_EQ(project.building.Kr_Leaking2, 1.0f);
    EXPECT_NEAR(project.building.Kr_Leakfakt, 22.36f, 0.005f);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 2000000.0f);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, -10.0f);
    EXPECT_EQ(project.building.Kr_Wall(2, 0), 100.0f);
}

// The OK that stores another orientation than the project held marks it in the slab's change flags;
// an OK that leaves the orientation leaves the mark as it was.
TEST_F(ConstructionWindow, AnOkThatTurnsTheBuildingMarksTheSlabsChangeFlag)
{
    struct Case {
        const char* what;
        float stored;
        const char* typed;  // nullptr: the angle is not typed
        bool markedBefore, marked;
    };
    const Case cases[] = {
        {"a stored 350 degrees shown and stored as -10", 350, nullptr, false, true},
        {"leakage edited, orientation kept", -10, nullptr, false, false},
        {"orientation kept, the mark of an earlier turn stays", -10, nullptr, true, true},
        {"turned to 15 degrees", -10, "15", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.envelope.omgivning.ByggnadsVinkel = c.stored;
        project.bs.SlabChangeFlags = {false, c.markedBefore};
        window->Show();
        type("leaking", kr7::testing::InLocale("0.5"));
        type("leakfakt", QStringLiteral("1"));
        if (c.typed)
            type("vink", QString::fromLatin1(c.typed));
        clickOk();
        ASSERT_FALSE(window->isVisible()) << prompt.messages().join(u'\n').toStdString();
        EXPECT_EQ(project.bs.SlabChangeFlags[1], c.marked);
        EXPECT_FALSE(project.bs.SlabChangeFlags[0]);
    }
}

TEST_F(ConstructionWindow, OnlyTheAreaOrOnlyTheVolumeTypedIsStoredToo)
{
    window->Show();
    type("totyta", QStringLiteral("900"));
    // The volume follows the room height.
    EXPECT_EQ(find("voltext")->text(), "2430");
    clickOk();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Totalyta, 900.0f);
    EXPECT_EQ(project.building.Kr_VOLYM, 2430.0f);

    window->Show();
    QLineEdit* volume = find("voltext");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(volume, &press);
    type("voltext", QStringLiteral("2250"));
    EXPECT_EQ(find("hpp")->text(), kr7::testing::InLocale("2.5"));
    clickOk();
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(project.building.Kr_VOLYM, 2250.0f);
    EXPECT_EQ(project.kr.Bl_VolChange, -1);
}

// Without a floor area there is no room height: the box is empty, not the height the last opening showed.
TEST_F(ConstructionWindow, WithoutAFloorAreaTheRoomHeightBoxIsEmpty)
{
    window->Show();
    EXPECT_EQ(find("hpp")->text(), kr7::testing::InLocale("2.7"));
    window->reject();
    project.building.Kr_Totalyta = 0;
    window->Show();
    EXPECT_TRUE(find("hpp")->text().isEmpty());
    window->reject();
}

TEST_F(ConstructionWindow, OkWithoutAnyChangeStoresAndCalculatesNothing)
{
    window->Show();
    clickOk();
    EXPECT_EQ(stored, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(project.building.Kr_Leakfakt, 0.0f);
    // The results window is told all the same: a result waiting from an earlier run takes its bar.
    EXPECT_EQ(resultsPending, 1);
    // Cancel tells it nothing; a stored OK tells it through the calculation.
    window->Show();
    find<QPushButton>("cancel")->click();
    EXPECT_EQ(resultsPending, 1);
}

TEST_F(ConstructionWindow, CancelAndTheTitleBarLeaveTheProject)
{
    for (int road = 0; road < 2; ++road) {
        window->Show();
        type("totyta", QStringLiteral("1234"));
        type("leaking", QStringLiteral("3"));
        window->workingCopy().edit.Kr_WallEdit(0, 0) = 5;
        if (road == 0)
            find<QPushButton>("cancel")->click();
        else
            window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->RecalcDone, 0);
        EXPECT_EQ(project.building.Kr_Totalyta, 800.0f);
        EXPECT_EQ(project.building.Kr_Leaking, 0.1f);
        EXPECT_EQ(project.building.Kr_Wall(0, 0), 100.0f);
    }
    EXPECT_EQ(stored, 0);
}

TEST_F(ConstructionWindow, BadNumbersAreRefusedNamingTheFieldAndNothingIsStored)
{
    for (const char* bad : {"abc", "", "1e40", "-3"}) {
        window->Show();
        prompt.clear();
        type("voltext", QStringLiteral("3000"));
        type("leaking", QString::fromLatin1(bad));
        clickOk();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(text(3629))) << bad;
        EXPECT_EQ(stored, 0) << bad;
        EXPECT_EQ(project.building.Kr_VOLYM, 2160.0f) << bad;
        EXPECT_TRUE(window->isVisible());
        window->reject();
    }
}

// Every number box of the window refuses a number beyond a Single, one beyond every number, no number and
// a letter with one message, shows its value again and stores nothing.
TEST_F(ConstructionWindow, EveryNumberBoxRefusesWhatIsNoValue)
{
    for (const char* box : {"fleffekt", "EValIM", "leaking", "leakfakt", "vink", "fvarde_0", "fvarde_3", "hpp",
                            "totyta", "voltext"}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(box) + " " + bad);
            window->Show();
            prompt.clear();
            if (std::string(box) == "EValIM")
                find<QRadioButton>("Tyngd_3")->click();
            if (std::string(box).rfind("fvarde", 0) == 0) {
                find<QPushButton>("FLOOR")->click();
                find<QCheckBox>("AreaPerPlane_0")->click();
            }
            const QString shown = find(box)->text();
            type(box, QString::fromLatin1(bad));
            clickOk();
            ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(find(box)->text(), shown);
            EXPECT_EQ(stored, 0);
            EXPECT_TRUE(window->isVisible());
            window->reject();
        }
    }
    EXPECT_EQ(project.building.Kr_Totalyta, 800.0f);
    EXPECT_EQ(project.building.Kr_VOLYM, 2160.0f);
    EXPECT_EQ(project.building.Kr_Leaking, 0.1f);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 500000.0f);
}

// The floor area takes the range a run checks it against: a floor too small to divide by is refused
// here already, naming the field.
TEST_F(ConstructionWindow, AFloorAreaBelowTheRunsRangeIsRefused)
{
    for (const char* bad : {"0", "-0.000001", "-600"}) {
        window->Show();
        prompt.clear();
        type("totyta", QString::fromLatin1(bad));
        clickOk();
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(text(8547))) << bad;
        EXPECT_EQ(stored, 0) << bad;
        EXPECT_EQ(project.building.Kr_Totalyta, 800.0f) << bad;
        window->reject();
    }
}

// The floor area, the volume, the leakages, the storeys, the room height, the orientation and the internal
// mass's time constant take any value a building can have, however large or small, as typed; only what
// cannot be (a negative size, a floor area of 0 to divide by) is refused.
TEST_F(ConstructionWindow, AnyPossibleSizeIsStoredAndAnImpossibleOneRefused)
{
    // Typed as a user of the locale types a number: its decimal sign, no thousands separator, the
    // keyboard's minus.
    struct Case {
        const char* box;
        double typed;
        bool taken;
    };
    const Case cases[] = {
        {"totyta", 0.000001, true}, {"totyta", 5e6, true},  {"totyta", 0, false},    {"totyta", -1, false},
        {"voltext", 2e8, true},     {"voltext", -1, false}, {"leaking", 150, true}, {"leaking", -1, false},
        {"leakfakt", 200, true},    {"leakfakt", -1, false}, {"hpp", 1500, true},    {"hpp", -1, false},
        {"fvarde_3", 2000, true},   {"fvarde_3", -1, false}, {"vink", 720010, true}, {"EValIM", 32767, true},
        {"EValIM", -1, false},      {"fleffekt", 2e9, true}, {"fleffekt", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.typed));
        project.building.Kr_Leaking = 0.1f, project.building.Kr_Leaking2 = 0.3f;
        window->Show();
        prompt.clear();
        stored = 0;
        if (std::string(c.box) == "EValIM") {
            find<QRadioButton>("Tyngd_3")->click();
        } else if (std::string(c.box) == "fleffekt") {
            // A typed storage value counts in a class of its own: the own time constant gives way.
            find<QRadioButton>("Tyngd_0")->click();
        } else if (std::string(c.box) == "leaking") {
            type("leakfakt", QStringLiteral("1000"));
        } else if (std::string(c.box) == "fvarde_3") {
            find<QPushButton>("FLOOR")->click();
            find<QCheckBox>("AreaPerPlane_0")->click();
        }
        type(c.box, kr7::testing::TypedNumber(c.typed));
        clickOk();
        EXPECT_EQ(stored, c.taken ? 1 : 0) << prompt.messages().join(u'|').toStdString();
        if (!c.taken) {
            ASSERT_EQ(prompt.messages().size(), 1);
            window->reject();
            continue;
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        const auto& b = project.building;
        const std::string box = c.box;
        // What the box stores, and what it should be: the room height gives the volume over 800 m², the
        // orientation is taken within 45 degrees of south (720010 is 10).
        const std::pair<float, double> stores = box == "totyta"     ? std::pair{b.Kr_Totalyta, c.typed}
                                                : box == "voltext"  ? std::pair{b.Kr_VOLYM, c.typed}
                                                : box == "leaking"  ? std::pair{b.Kr_Leaking, c.typed}
                                                : box == "leakfakt" ? std::pair{b.Kr_Leaking2, c.typed}
                                                : box == "hpp"      ? std::pair{b.Kr_VOLYM, c.typed * 800}
                                                : box == "fvarde_3" ? std::pair{b.Kr_Floor(3), c.typed}
                                                : box == "vink" ? std::pair{project.envelope.omgivning.ByggnadsVinkel, 10.0}
                                                : box == "fleffekt" ? std::pair{b.Lv_MaxStoreEffekt, c.typed}
                                                                    : std::pair{b.Lv_MaxStoreEffekt, c.typed * 36000};
        EXPECT_EQ(stores.first, float(stores.second));
        project.building.Kr_Totalyta = 800, project.building.Kr_VOLYM = 2160;
    }
}

TEST_F(ConstructionWindow, EveryAngleBeyond45DegreesIsRefused)
{
    window->Show();
    type("vink", QStringLiteral("315"));
    leave("vink");
    EXPECT_EQ(find("vink")->text(), "-45");
    // The first and the second bad angle both get the message and bring the last accepted angle back.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        type("vink", QStringLiteral("90"));
        leave("vink");
        ASSERT_EQ(prompt.messages().size(), attempt);
        EXPECT_EQ(prompt.messages().back(), text(422));
        EXPECT_EQ(find("vink")->text(), "-45");
    }
    type("vink", QStringLiteral("120"));
    clickOk();
    EXPECT_EQ(prompt.messages().back(), text(422));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, 0.0f);
}

TEST_F(ConstructionWindow, ARefusalStoresNothingAtAll)
{
    window->Show();
    type("leaking", QStringLiteral("2"));
    type("totyta", QStringLiteral("950"));
    auto& e = window->workingCopy().edit;
    e.Kr_RoofEdit(0) = 0;
    for (int f = 0; f <= 3; ++f)
        e.Kr_WallEdit(f, 0) = 0;
    clickOk();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().back().startsWith(text(408)));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(project.building.Kr_Leaking, 0.1f);
    EXPECT_EQ(project.building.Kr_Totalyta, 800.0f);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ConstructionWindow, LeakageAskedWhenTheSecondIsSmallerAndNoMakesThemEqual)
{
    window->Show();
    type("leaking", QStringLiteral("2"));
    type("leakfakt", QStringLiteral("1"));
    prompt.answer(Answer::No);
    clickOk();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Leaking2, 2.0f);
    EXPECT_EQ(project.building.Kr_Leakfakt, 0.0f);
}

TEST_F(ConstructionWindow, LeakageFlowPerAreaAndNaturalDraughtNotice)
{
    project.building.Kr_Totalyta = 500, project.building.Kr_VOLYM = 1500;
    window->Show();
    EXPECT_EQ(find<QLabel>("leakingexpl")->text(),
              QStringLiteral("(= ") + QLocale().toString(0.08, 'f', 2) + QLatin1Char(' ') + text(8554) + ")");
    EXPECT_FALSE(find<QLabel>("HideLeakageLabel")->isVisible());
    window->reject();
    system = 5;
    window->Show();
    EXPECT_TRUE(find<QLabel>("HideLeakageLabel")->isVisible());
}

TEST_F(ConstructionWindow, StoreysTimesAreaGiveTheTotalArea)
{
    window->Show();
    find<QPushButton>("FLOOR")->click();
    find<QCheckBox>("AreaPerPlane_0")->click();
    EXPECT_FALSE(find<QCheckBox>("AreaPerPlane_1")->isChecked());
    EXPECT_FALSE(find("totyta")->isEnabled());
    type("fvarde_3", QStringLiteral("3"));
    EXPECT_EQ(find("totyta")->text(), "600");
    clickOk();
    EXPECT_EQ(project.building.Kr_Totalyta, 600.0f);
    EXPECT_EQ(project.building.Kr_Floor(3), 3.0f);
    EXPECT_EQ(project.kr.AreaPerPlaneMode, 1);

    // A count that the house takes as no storey above ground is one storey, as the sketch draws it; the
    // box keeps what was typed.
    const struct {
        double typed, storeys, perStorey;
    } counts[] = {{0, 1, 600}, {0.4, 1, 2400}, {0.5, 1, 200}, {0.6, 0.6, 200}, {2.5, 2.5, 200}};
    for (const auto& n : counts) {
        SCOPED_TRACE(n.typed);
        window->Show();
        find<QPushButton>("FLOOR")->click();
        type("fvarde_0", kr7::testing::TypedNumber(n.perStorey));
        type("fvarde_3", kr7::testing::TypedNumber(n.typed));
        EXPECT_EQ(find("fvarde_3")->text(), kr7::testing::TypedNumber(n.typed));
        clickOk();
        EXPECT_EQ(project.building.Kr_Floor(3), float(n.storeys));
        // 600 and 2400 m² of floor for one storey of 600 and 2400 m².
        EXPECT_EQ(project.building.Kr_Totalyta, float(n.storeys * n.perStorey));
    }
}

TEST_F(ConstructionWindow, OwnTimeConstantOfTheInternalMass)
{
    window->Show();
    find<QRadioButton>("Tyngd_1")->click();
    find<QRadioButton>("Tyngd_3")->click();
    EXPECT_TRUE(find("EValIM")->isVisible());
    EXPECT_EQ(find("EValIM")->text(), "14");
    type("EValIM", QStringLiteral("0"));
    clickOk();
    EXPECT_EQ(project.kr.Lv_InternalMassMode, 3);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 1.0f);
}

// An own time constant given once is the one proposed when the own value is chosen again after a class
// (20 hours, not the 14 of "Medel").
TEST_F(ConstructionWindow, AnOwnTimeConstantGivenIsProposedAgainAfterAClass)
{
    window->Show();
    find<QRadioButton>("Tyngd_3")->click();
    type("EValIM", QStringLiteral("20"));
    find<QRadioButton>("Tyngd_1")->click();
    EXPECT_EQ(find("fleffekt")->text(), "500000");
    EXPECT_FALSE(find("EValIM")->isVisible());
    find<QRadioButton>("Tyngd_3")->click();
    EXPECT_EQ(find("EValIM")->text(), "20");
    clickOk();
    EXPECT_EQ(project.kr.Lv_InternalMassHours, 20);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 20.0f * 36000);
}

// The longest own time constant, 32767 hours, stores a capacity of 32767 x 36000 = 1,179,612,000; the
// box of the capacity shows it at the next opening, and an OK there stores again without a word.
TEST_F(ConstructionWindow, TheLongestOwnTimeConstantIsStoredAgainAtTheNextOpening)
{
    window->Show();
    find<QRadioButton>("Tyngd_3")->click();
    type("EValIM", QStringLiteral("32767"));
    clickOk();
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, float(32767.0 * 36000));
    window->Show();
    EXPECT_TRUE(find<QRadioButton>("Tyngd_3")->isChecked());
    EXPECT_EQ(find("EValIM")->text(), "32767");
    type("EValIM", QStringLiteral("32766"));
    clickOk();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, float(32766.0 * 36000));
    EXPECT_EQ(stored, 2);
}

TEST_F(ConstructionWindow, SummaryOfTheWorkingCopy)
{
    window->Show();
    window->workingCopy().edit.Kr_PortAreaEdit(0) = 10;
    window->workingCopy().edit.Kr_PortUValEdit(0) = 1;
    find<QPushButton>("RefView")->click();
    EXPECT_EQ(find<QTabWidget>("BuildingTabs")->currentIndex(), 2);
    // South: 100 m² with 10 m² windows and 10 m² doors.
    EXPECT_EQ(find<QLabel>("SVaArea_1")->text(), "80");
    EXPECT_TRUE(find<QLabel>("SVaPort_1")->isVisible());
    EXPECT_FALSE(find<QLabel>("SVaPort_2")->isVisible());
    EXPECT_FALSE(find<QLabel>("GraphicdataActiveL")->isVisible());
    // The rows are lettered A to O in front of their headings, on the heading's line.
    for (int r = 0; r < 15; ++r) {
        auto* letter = find<QLabel>(QStringLiteral("ID_%1").arg(r).toLatin1().constData());
        auto* heading = find<QLabel>(QStringLiteral("IDText_%1").arg(r).toLatin1().constData());
        EXPECT_EQ(letter->text(), QString(QChar(u'A' + r)));
        EXPECT_TRUE(letter->isVisible());
        EXPECT_LT(letter->geometry().right(), heading->geometry().left());
        EXPECT_EQ(letter->geometry().center().y(), heading->geometry().center().y());
    }
    EXPECT_EQ(find<QLabel>("IDText_0")->text(), text(4198));
    find<QPushButton>("Return")->click();
    EXPECT_EQ(find<QTabWidget>("BuildingTabs")->currentIndex(), 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// Openings larger than their part leave a negative net area, which the summary shows and warns about
// in the words of the program.
TEST_F(ConstructionWindow, TheSummaryWarnsWhenOpeningsExceedTheirPart)
{
    window->Show();
    window->workingCopy().edit.Kr_WindowEdit(0, 0) = 95;
    window->workingCopy().edit.Kr_PortAreaEdit(0) = 10;
    window->workingCopy().edit.Kr_PortUValEdit(0) = 1;
    find<QPushButton>("RefView")->click();
    EXPECT_EQ(find<QLabel>("SVaArea_1")->text(), "-5");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(),
              QString::fromUtf8("För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!"));
}

TEST_F(ConstructionWindow, TheSummaryTabOpenedByItsOwnTabShowsTheWorkingCopy)
{
    window->Show();
    window->workingCopy().edit.Kr_PortAreaEdit(0) = 10;
    window->workingCopy().edit.Kr_PortUValEdit(0) = 1;
    // The user clicks the summary's tab itself, not the summary button.
    auto* tabs = find<QTabWidget>("BuildingTabs");
    tabs->tabBar()->setCurrentIndex(2);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(find<QLabel>("SVaArea_1")->text(), "80");
    EXPECT_TRUE(find<QLabel>("SVaPort_1")->isVisible());
    // Back to the input and a change: the tab shows the change when it comes to the front again.
    tabs->tabBar()->setCurrentIndex(0);
    window->workingCopy().edit.Kr_PortAreaEdit(0) = 20;
    tabs->tabBar()->setCurrentIndex(2);
    EXPECT_EQ(find<QLabel>("SVaArea_1")->text(), "70");
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(ConstructionWindow, GeometryFromTheDrawingShowsTheSummaryAndCanBeSwitchedOff)
{
    drawing = true;
    window->Show();
    EXPECT_EQ(find<QTabWidget>("BuildingTabs")->currentIndex(), 2);
    EXPECT_TRUE(find<QLabel>("GraphicdataActiveL")->isVisible());
    // Leaving the summary leaves the window.
    find<QPushButton>("Return")->click();
    EXPECT_FALSE(window->isVisible());
    window->Show();
    find<QPushButton>("GraphicdataActiveCom")->click();
    EXPECT_FALSE(drawing);
    EXPECT_EQ(find<QTabWidget>("BuildingTabs")->currentIndex(), 0);
    EXPECT_FALSE(find<QLabel>("GraphicdataActiveL")->isVisible());
}

// The printed page sums as every printed U-value page does: the U-value of the whole envelope weighed
// by the net areas it applies to, over the window's own values.
TEST_F(ConstructionWindow, ThePrintButtonPrintsTheSummaryOfTheWindowsValuesAndLeavesTheProject)
{
    window->Show();
    window->workingCopy().edit.Kr_PortAreaEdit(0) = 10;
    window->workingCopy().edit.Kr_PortUValEdit(0) = 1;
    find<QPushButton>("RefView")->click();
    auto* print = find<QPushButton>("UMPrint");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_EQ(printed.size(), 1u);
    const envelope::EnvelopeSummary& s = printed.front();
    using namespace envelope;
    // South: 100 m² less 10 m² windows and 10 m² doors; UA 0.2 × 80 + 1.2 × 10 + 1 × 10 = 38 W/°C.
    EXPECT_DOUBLE_EQ(s.value[NetArea][1], 80);
    EXPECT_NEAR(s.value[UAWithoutBridges][1], 38, 1e-4);
    EXPECT_TRUE(s.visible[DoorArea][1]);
    EXPECT_FALSE(s.visible[DoorArea][2]);
    // (0.15 × 200 + 0.2 × (80 + 3 × 90) + 0.2 × 200) / 750 m² of net area, not 0.1875 by the 800 m² total.
    EXPECT_NEAR(s.value[PartUvalue][6], 140.0 / 750, 1e-5);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(project.building.Kr_Wall(0, 0), 100.0f);
}

// The summary tab and its printed page show the same figures in every cell, bridges with area among
// them: 10 m² of them at U 1.0 on the south facade take 10 m² out of its net area (90 − 10 = 80 m²)
// and add their 10 W/°C, so the facade's sum is 0.2 × 80 + 12 + 10 = 38 W/°C (without the bridge 30;
// leaving their UA out would make the bridge lower it to 28). The parts' mean U weighs each part by its
// net area: (0.15 × 200 + 0.2 × (80 + 3 × 90) + 0.2 × 200) / 750 = 0.1867 W/m²·°C.
TEST_F(ConstructionWindow, TheSummaryOnScreenAndOnPaperAgreeCellByCell)
{
    envelope::UmClass& um = project.envelope.Um;
    um.Exist = 0;
    um.setArea_Bridge_Nr(1);
    um.setArea_Bridge_Name(1, QStringLiteral("Pelare"));
    um.setArea_Bridge_Uvalue(1, 1.0f);
    um.setArea_Bridge_Area(1, 1.0f);
    um.setArea_Bridge_NumberPerDirection(1, 1, 10);
    window->Show();
    find<QPushButton>("RefView")->click();
    find<QPushButton>("UMPrint")->click();
    ASSERT_EQ(printed.size(), 1u);
    const envelope::EnvelopeSummary& s = printed.front();
    using namespace envelope;
    EXPECT_NEAR(s.value[NetArea][1], 80, 1e-4);
    EXPECT_NEAR(s.value[SumUA][1], 38, 1e-4);
    EXPECT_NEAR(s.value[PartUvalue][6], 140.0 / 750, 1e-5);
    const char* const rows[SummaryRowCount] = {"SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort",
                                                "SVUvalPort", "SVAvgUval", "SVaUAval", "SVaPK", "SVaLK",
                                                "SVa_YK", "SVaYK", "SVa", "SV", "SVaAreaT"};
    for (int r = 0; r < SummaryRowCount; ++r)
        for (int c = 0; c < SummaryColumnCount; ++c) {
            const std::string name = std::string(rows[r]) + "_" + std::to_string(c);
            auto* cell = find<QLabel>(name.c_str());
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), FormatByMagnitude(s.value[r][c], QLocale())) << name;
            EXPECT_EQ(cell->isVisibleTo(window.get()), s.visible[r][c]) << name;
        }
}

// OK on a window where nothing was changed closes it, storing and calculating nothing, before the
// refusals of the values it would store: a project with no total area, a negative ground reflection
// and a building turned 100° is left as it is, and no message is shown. An envelope without area is
// still refused first.
TEST_F(ConstructionWindow, OkOnAnUnchangedWindowClosesItBeforeTheRefusalsOfWhatItWouldStore)
{
    project.building.Kr_Totalyta = 0;
    project.kr.Kv_MarkReflektion = -0.5f;
    project.envelope.omgivning.ByggnadsVinkel = 100;
    window->Show();
    clickOk();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored, 0);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(project.building.Kr_Totalyta, 0.0f);

    for (int f = 0; f <= 3; ++f)
        project.building.Kr_Wall(f, 0) = 0, project.building.Kr_Window(f, 0) = 0;
    project.building.Kr_Roof(0) = 0;
    window->Show();
    clickOk();
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().back().startsWith(text(408))) << prompt.messages().back().toStdString();
    window->reject();
}

TEST_F(ConstructionWindow, BothCalculatorButtonsStartTheCalculator)
{
    window->Show();
    find<QPushButton>("Calc_0")->click();
    find<QPushButton>("Calc_1")->click();
    EXPECT_EQ(calculators, 2);
    EXPECT_EQ(find<QPushButton>("Calc_0")->text(), text(8142));
    EXPECT_EQ(stored, 0);
}


TEST_F(ConstructionWindow, AFacadeEditedInTheFacadeWindowGoesIntoTheCopyOnly)
{
    window->Show();
    EXPECT_TRUE(find<QPushButton>("FASADER")->isEnabled());
    for (const bool accept : {false, true}) {
        QTimer::singleShot(0, [accept] {
            QWidget* facade = QApplication::activeModalWidget();
            ASSERT_NE(facade, nullptr);
            ASSERT_EQ(facade->objectName(), "Wall_Simple");
            facade->findChild<QLineEdit*>(QStringLiteral("Area_Text"))->setText(QStringLiteral("150"));
            facade->findChild<QPushButton*>(QString::fromLatin1(accept ? "OK" : "Cancel"))->click();
        });
        window->editFacade(2);
        EXPECT_EQ(window->workingCopy().edit.Kr_WallEdit(1, 0), accept ? 150.0f : 100.0f);
        EXPECT_EQ(project.building.Kr_Wall(1, 0), 100.0f);
    }
    clickOk();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Wall(1, 0), 150.0f);
    EXPECT_EQ(project.building.Kr_Wall(0, 0), 100.0f);
}

// The facade list and the facade window work on the project's facades: a name and a same-as choice given
// on OK are there the next time the list is opened, one given and cancelled is not; the values shown are
// those of the construction window's copy, also after they were edited elsewhere.
TEST_F(ConstructionWindow, TheFacadeListKeepsTheFacadesNamesAndChoicesBetweenOpenings)
{
    window->Show();
    struct Step {
        bool accept;
        QString name;
        int windowsLike;
    };
    const Step steps[] = {{true, QStringLiteral("Entréfasad"), 2}, {false, QStringLiteral("Gavel"), 3}};
    for (const Step& step : steps) {
        QTimer::singleShot(0, [step] {
            QWidget* list = QApplication::activeModalWidget();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->objectName(), "Walls");
            list->findChild<QListWidget*>(QStringLiteral("Facade_List"))->setCurrentRow(0);
            QTimer::singleShot(0, [step] {
                QWidget* facade = QApplication::activeModalWidget();
                ASSERT_NE(facade, nullptr);
                ASSERT_EQ(facade->objectName(), "Wall_Simple");
                facade->findChild<QLineEdit*>(QStringLiteral("Namn_Text"))->setText(step.name);
                facade->findChild<QComboBox*>(QStringLiteral("WindowData_Combo"))->setCurrentIndex(step.windowsLike);
                facade->findChild<QPushButton*>(QString::fromLatin1(step.accept ? "OK" : "Cancel"))->click();
            });
            list->findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->click();
            list->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        find<QPushButton>("new")->click();
    }
    ASSERT_NE(project.envelope.SimpleFacades, nullptr);
    envelope::Wall_Class& south = project.envelope.SimpleFacades->Wall(1);
    EXPECT_EQ(south.Name, QStringLiteral("Entréfasad"));
    EXPECT_EQ(south.Wall_Simple().SameAs_W, 2);

    // Opened again: the list and the window show the kept name and choice, with the copy's values.
    window->workingCopy().edit.Kr_WallEdit(0, 0) = 140;
    QString line, shownName, shownArea;
    int shownChoice = -1;
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        ASSERT_NE(list, nullptr);
        auto* lines = list->findChild<QListWidget*>(QStringLiteral("Facade_List"));
        line = lines->item(0)->text();
        lines->setCurrentRow(0);
        QTimer::singleShot(0, [&] {
            QWidget* facade = QApplication::activeModalWidget();
            ASSERT_NE(facade, nullptr);
            shownName = facade->findChild<QLineEdit*>(QStringLiteral("Namn_Text"))->text();
            shownArea = facade->findChild<QLineEdit*>(QStringLiteral("Area_Text"))->text();
            shownChoice = facade->findChild<QComboBox*>(QStringLiteral("WindowData_Combo"))->currentIndex();
            facade->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        list->findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->click();
        list->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    find<QPushButton>("new")->click();
    EXPECT_TRUE(line.endsWith(QStringLiteral("Entréfasad"))) << line.toStdString();
    EXPECT_EQ(shownName, QStringLiteral("Entréfasad"));
    EXPECT_EQ(shownChoice, 2);
    EXPECT_EQ(shownArea, QStringLiteral("140"));
    EXPECT_EQ(stored, 0);
}

TEST_F(ConstructionWindow, TheFacadeWindowOpensTheWallsThermalBridges)
{
    window->Show();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        QWidget* facade = QApplication::activeModalWidget();
        ASSERT_NE(facade, nullptr);
        facade->findChild<QPushButton*>(QStringLiteral("ThermalBridge"))->click();
        auto* bridges = facade->findChild<QDialog*>(QStringLiteral("ThermalBridge_Wall_Form"));
        shown = bridges != nullptr && bridges->isVisible();
        facade->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    window->editFacade(1);
    EXPECT_TRUE(shown);
}

TEST_F(ConstructionWindow, DrawingsFollowTheInputs)
{
    window->Show();
    auto* house = dynamic_cast<HouseSketch*>(find<QWidget>("Husbild"));
    EXPECT_EQ(house->shownAbove(), 4);
    type("fvarde_3", QStringLiteral("30"));
    EXPECT_EQ(house->shownAbove(), 25);
    // A count of storeys is drawn as its nearest whole number, halves to even.
    const struct {
        double typed;
        int drawn;
    } storeys[] = {{1.5, 2}, {1.6, 2}, {2.5, 2}, {2.4, 2}, {0.4, 1}, {3.5, 4}};
    for (const auto& s : storeys) {
        type("fvarde_3", kr7::testing::TypedNumber(s.typed));
        EXPECT_EQ(house->shownAbove(), s.drawn) << s.typed;
    }
    auto* leakage = dynamic_cast<LeakagePicture*>(find<QWidget>("LeakingPicture"));
    type("leaking", kr7::testing::InLocale("0.5"));
    type("leakfakt", kr7::testing::InLocale("0.5"));
    EXPECT_NEAR(leakage->curve().max, 0.6, 1e-6);
}

// The facade list names the four facades in the user's language, in the facade order south, east,
// west, north.
TEST_F(ConstructionWindow, TheFacadeListNamesTheFacadesInTheUsersLanguage)
{
    struct Case {
        const char* file;
        QStringList names;
    };
    const Case cases[] = {
        {"Svenska.cod", {QStringLiteral("Söderfasad"), QStringLiteral("Österfasad"), QStringLiteral("Västerfasad"),
                         QStringLiteral("Norrfasad")}},
        {"English.cod", {QStringLiteral("South facade"), QStringLiteral("East facade"), QStringLiteral("West facade"),
                         QStringLiteral("North facade")}}};
    for (const Case& c : cases) {
        ShippedLanguage language(QString::fromLatin1(c.file));
        ASSERT_TRUE(language.loaded()) << c.file;
        ProjectModel read(&language.texts());
        read.building = project.building;
        read.envelope.renewSimpleFacades(read.building);  // as reading a project does
        Bygg_kon w(read, prompt, language.texts(), {});
        w.Show();
        QStringList lines;
        QTimer::singleShot(0, [&lines] {
            QWidget* list = QApplication::activeModalWidget();
            ASSERT_NE(list, nullptr);
            auto* items = list->findChild<QListWidget*>(QStringLiteral("Facade_List"));
            for (int i = 0; i < items->count(); ++i)
                lines << items->item(i)->text();
            list->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        w.findChild<QPushButton*>(QStringLiteral("new"))->click();
        ASSERT_EQ(lines.size(), 4) << c.file;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(lines[i].endsWith(QStringLiteral(": ") + c.names[i])) << c.file << ' ' << lines[i].toStdString();
    }
}

TEST_F(ConstructionWindow, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        Bygg_kon w(project, prompt, language.texts(), {});
        w.Show();
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("BuildingTabs"));
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            if (page == 2)
                w.ShowEnvelopeSummary();
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " page " << page << ": " << unbound.join(u'\n').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("bygg_kon_%1_%2").arg(QString::fromLatin1(file).left(2)).arg(page));
        }
        EXPECT_EQ(w.windowTitle(), language.texts().Strings(8545));
        // The thermal-bridge button stands in capitals: "KÖLDBRYGGOR".
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("BRIGES"))->text(), language.texts().Strings(3604).toUpper())
            << file;
        EXPECT_LE(w.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(w.minimumSizeHint().height(), 700) << file;
    }
}

// After a change of language the window speaks the new one: the classes of the internal mass by their
// own texts, the thermal-bridge button still in capitals.
TEST_F(ConstructionWindow, AChangeOfLanguageKeepsTheThermalBridgeButtonInCapitals)
{
    window->Show();
    const int classes[3] = {371, 370, 369};
    for (int i = 0; i < 3; ++i) {
        auto* option = find<QRadioButton>(QStringLiteral("Tyngd_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(option->property("Tag").toInt(), classes[i]);
        EXPECT_EQ(option->text(), text(classes[i]));
    }
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(swedish.language().SetLanguage(english), 2);
    FollowLanguageInWindows(*window, swedish.texts(), {});
    EXPECT_EQ(find<QPushButton>("BRIGES")->text(), text(3604).toUpper());
    EXPECT_EQ(find<QPushButton>("BRIGES")->text(), QStringLiteral("THERMAL BRIDGES"));
    EXPECT_EQ(find<QRadioButton>("Tyngd_0")->text(), QStringLiteral("Heavy"));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The thermal bridges are edited on the window's copy: the project gets them with the window's OK.
TEST_F(ConstructionWindow, ThermalBridgesReachTheProjectThroughThisWindowsOk)
{
    window->Show();
    find<QPushButton>("BRIGES")->click();
    auto* bridges = window->findChild<UmItegated*>(QStringLiteral("UmItegated"));
    ASSERT_NE(bridges, nullptr);
    EXPECT_TRUE(bridges->isVisible());
    bridges->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
    bridges->findChild<QLineEdit*>(QStringLiteral("MM_FasadeT1_1"))->setText(QStringLiteral("4"));
    bridges->findChild<QPushButton*>(QStringLiteral("PointOK_1"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(bridges->isVisible());
    EXPECT_EQ(window->workingCopy().LocalCooldbrige.Length_Bridge_Nr(), 1);
    EXPECT_EQ(project.envelope.Um.Length_Bridge_Nr(), 0);
    clickOk();
    EXPECT_EQ(project.envelope.Um.Length_Bridge_Nr(), 1);
    EXPECT_FLOAT_EQ(project.envelope.Um.Length_Bridge_NumberPerDirection(1, 1), 4);

    // Cancel of the construction window drops bridges that its copy got.
    window->Show();
    find<QPushButton>("BRIGES")->click();
    bridges->findChild<QPushButton*>(QStringLiteral("PK_NrAdd"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("PointOK_0"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    window->reject();
    EXPECT_EQ(project.envelope.Um.Point_Bridge_Nr(), 0);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The roof window's thermal bridges: its own thermal-bridge window marks the roof and works on the roof
// window's copy, which reaches the construction window's copy only with the roof window's OK.
TEST_F(ConstructionWindow, TheRoofWindowsThermalBridgesGoInWithItsOk)
{
    window->workingCopy().LocalCooldbrige.Exist = 0;
    window->Show();
    window->workingCopy().LocalCooldbrige.Exist = 0;
    for (const char* close : {"Command3D2", "ok"}) {
        find<QPushButton>("ROOF")->click();
        QDialog* roof = nullptr;
        for (auto* d : window->findChildren<QDialog*>(QStringLiteral("Kon_roof")))
            if (d->isVisible())
                roof = d;
        ASSERT_NE(roof, nullptr);
        auto* change = roof->findChild<QPushButton*>(QStringLiteral("CooldbrigeChange"));
        ASSERT_TRUE(change->isEnabled());
        change->click();
        auto* bridges = roof->findChild<UmItegated*>(QStringLiteral("UmItegated"));
        ASSERT_NE(bridges, nullptr);
        EXPECT_TRUE(bridges->marked(0));
        EXPECT_FALSE(bridges->marked(1));
        bridges->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
        bridges->findChild<QPushButton*>(QStringLiteral("PointOK_1"))->click();
        bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_EQ(window->workingCopy().LocalCooldbrige.Length_Bridge_Nr(), 0) << close;
        roof->findChild<QPushButton*>(QString::fromLatin1(close))->click();
        EXPECT_EQ(window->workingCopy().LocalCooldbrige.Length_Bridge_Nr(), close == std::string("ok") ? 1 : 0) << close;
    }
}

// The wall window's thermal bridges: the same for the walls, which count their own thermal bridges.
TEST_F(ConstructionWindow, TheWallWindowsThermalBridgesGoInWithItsOk)
{
    window->workingCopy().LocalCooldbrige.Exist = 0;
    window->Show();
    window->workingCopy().LocalCooldbrige.Exist = 0;
    find<QPushButton>("FASADER")->click();
    QDialog* walls = nullptr;
    for (auto* d : window->findChildren<QDialog*>(QStringLiteral("Kon_wall")))
        if (d->isVisible())
            walls = d;
    ASSERT_NE(walls, nullptr);
    auto* change = walls->findChild<QPushButton*>(QStringLiteral("CooldbrigeChange"));
    ASSERT_TRUE(change->isEnabled());
    change->click();
    auto* bridges = walls->findChild<UmItegated*>(QStringLiteral("UmItegated"));
    ASSERT_NE(bridges, nullptr);
    bridges->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("PointOK_1"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(window->workingCopy().LocalCooldbrige.Length_Bridge_Nr(), 0);
    walls->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(window->workingCopy().LocalCooldbrige.Length_Bridge_Nr(), 1);
}

}  // namespace
}  // namespace kr7
