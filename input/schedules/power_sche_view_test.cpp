// The schedule window as the schedule list shows it (view mode): what its activation builds, removing a
// change point and renaming, what the graph draws, and the mode buttons.
#include "input/schedules/power_sche.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/typed_values_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kr7 {
namespace {

class ViewerHost : public ScheduleWindowsHost {
public:
    bool mainEnabled = true;
    int unlocked = 0;
    void setMainWindowEnabled(bool e) override { mainEnabled = e; }
    void UnlockMainMenus() override { ++unlocked; }
};

// The schedule list as the viewer's opener: the fans' flow levels it passes, and its copy of the set.
class ViewerOpener : public ScheduleEditorCaller {
public:
    ShemaGrupp set;
    QString room = QStringLiteral("1");
    std::int16_t dayTypes = 0;
    std::int16_t dayType = 1;
    std::int16_t flowControl = 0;
    QString fullSpeed = QStringLiteral("50");
    int activated = 0;
    ShemaGrupp& WorkingShemaGrupp() override { return set; }
    void Form_Activate() override { ++activated; }
    QString Rumstypsnr() const override { return room; }
    std::int16_t TWOZONE() const override { return dayTypes; }
    std::int16_t TimeZone() const override { return dayType; }
    QString MaxFlowExc() const override { return fullSpeed; }
    QString MinFlowExc() const override { return QStringLiteral("10"); }
    QString invalueMinFlow() const override { return QStringLiteral("20"); }
    QString invalueHygDay0() const override { return QStringLiteral("1"); }
    QString HygDayExc0() const override { return QStringLiteral("1"); }
    QString HygNightExc0() const override { return QStringLiteral("1"); }
    int SelSortMinFlowIndex() const override { return 1; }
    std::int16_t DaySystemType(int) const override { return flowControl; }
};

struct ScheduleViewerTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts{{2363, QStringLiteral("Start ")}, {2364, QStringLiteral("Kl ")}, {2365, QStringLiteral(" = ")}};
    ViewerHost host;
    ViewerOpener opener;
    PowerSche viewer{prompt, texts, host};

    ScheduleViewerTest() { viewer.setViewOnly(true); }

    // Stores a schedule of the points (time, value) under the key and shows it as the list does.
    void store(std::int16_t kind, std::int16_t season, std::int16_t room,
               std::initializer_list<std::pair<float, float>> points, const QString& name = QStringLiteral("S"))
    {
        Shema s;
        setPoints(s, points);
        s.Namn = name;
        ASSERT_TRUE(opener.set.Tilldela_PShema(prompt, texts, opener.dayType, kind, season, room, s));
    }
    // A library of one template: the shown schedule keeps its name.
    void library()
    {
        auto t = std::make_shared<Shema>();
        t->Namn = QStringLiteral("Mall");
        opener.set.setGShema(1, t);
        opener.set.G_Antal = 1;
    }
    void open(const QString& id)
    {
        viewer.setCaller(&opener);
        viewer.ID()->setText(id);
        viewer.settings.USERDAY_I = opener.dayType;
        viewer.Show();
        QApplication::processEvents();
    }
    template <typename W>
    W* child(const QString& name)
    {
        W* w = viewer.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    SchedulePictureWidget& folder() { return *child<SchedulePictureWidget>(QStringLiteral("GrafFolder")); }
    static void setPoints(Shema& s, std::initializer_list<std::pair<float, float>> points)
    {
        int i = 0;
        for (const auto& [t, v] : points) {
            s.Mat(i, 0) = t;
            s.Mat(i, 1) = v;
            ++i;
        }
        s.Ntal = static_cast<std::int16_t>(i - 2);
    }
    void redraw(std::initializer_list<std::pair<float, float>> points)
    {
        setPoints(viewer.WorkShema(), points);
        viewer.DraGrafFolder(4695, 7800);
    }
    // Whether something is drawn at the user point or a pixel beside it.
    static bool inked(const SchedulePictureWidget& g, double x, double y)
    {
        const QPoint at = g.toPixels(x, y).toPoint();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (g.image().rect().contains(p) && (g.image().pixel(p) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
            }
        return false;
    }
    bool yellow(const QString& box) { return child<QLineEdit>(box)->styleSheet().contains(QStringLiteral("255,255,0")); }
};

TEST_F(ScheduleViewerTest, OffersNoOkNoOptionsNoTableAndItsCancelOnlyCloses)
{
    store(1, 1, 1, {{0, 0}, {480, 12}, {1080, 0}, {1440, 0}});
    open(QStringLiteral("0"));
    EXPECT_FALSE(host.mainEnabled);
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("Ok"))->isHidden());
    for (const char* menu : {"MNU_Options", "MNU_Show"})
        EXPECT_FALSE(child<QMenu>(QString::fromLatin1(menu))->menuAction()->isVisible()) << menu;
    for (const char* menu : {"MNU_Arch", "MNU_tools"})
        EXPECT_TRUE(child<QMenu>(QString::fromLatin1(menu))->menuAction()->isVisible()) << menu;
    // Whatever is changed stays in the window.
    redraw({{0, 3}, {600, 7}, {1440, 3}});
    child<QPushButton>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(host.unlocked, 0);
    EXPECT_EQ(opener.activated, 0);
    const ShemaRef kept = opener.set.LShema(prompt, texts, 1, 1, 1, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Ntal, 2);
    EXPECT_FLOAT_EQ(kept->Mat(1, 1), 12);
    // The editor's own mode keeps its options and its table view.
    viewer.setViewOnly(false);
    EXPECT_TRUE(child<QMenu>(QStringLiteral("MNU_Options"))->menuAction()->isVisible());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Ok"))->isHidden());
}

TEST_F(ScheduleViewerTest, ActivationShowsTheStoredScheduleOfTheKeyAndDayType)
{
    opener.dayTypes = 1;
    opener.dayType = 2;
    opener.room = QStringLiteral("4");
    library();
    store(2, 2, 4, {{0, 1}, {420, 5}, {1440, 1}}, QStringLiteral("Kontor"));
    store(2, 1, 4, {{0, 9}, {1440, 9}}, QStringLiteral("Annat"));
    open(QStringLiteral("3"));
    EXPECT_EQ(viewer.ScheTyp(), 2);
    EXPECT_EQ(viewer.ScheÅr(), 2);
    EXPECT_EQ(viewer.ScheRum(), 4);
    EXPECT_EQ(viewer.GraphFull(), 1);
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("Kontor"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 1), 5);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("<2289><9876>"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Beskrivning"))->text(), QStringLiteral("<2313><9876>"));
    EXPECT_TRUE(child<QLabel>(QStringLiteral("Graph_mode"))->isHidden());
    QListWidget* templates = child<QListWidget>(QStringLiteral("Effekttyp"));
    ASSERT_EQ(templates->count(), 1);
    EXPECT_EQ(templates->item(0)->text(), QStringLiteral("Mall"));
    // A working copy: the stored schedule is another object.
    viewer.WorkShema().Mat(1, 1) = 8;
    EXPECT_FLOAT_EQ(opener.set.LShema(prompt, texts, 2, 2, 2, 4)->Mat(1, 1), 5);
    // One day type only: no suffix. An empty library names the schedule anew and offers no template to
    // load, overwrite or delete.
    viewer.Cancel_Click();
    opener.dayTypes = 0;
    opener.set.G_Antal = 0;
    open(QStringLiteral("3"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("<2289>"));
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("<2304>"));
    for (const char* entry : {"MNU_Arch_Del", "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall"})
        EXPECT_FALSE(child<QAction>(QString::fromLatin1(entry))->isEnabled()) << entry;
}

TEST_F(ScheduleViewerTest, ARequestOfAnotherKindKeepsTheScheduleShown)
{
    library();
    store(1, 1, 1, {{0, 1}, {480, 6}, {1440, 1}}, QStringLiteral("Ljus"));
    open(QStringLiteral("0"));
    const QString title = viewer.windowTitle();
    open(QStringLiteral("8"));
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("Ljus"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 1), 6);
    EXPECT_EQ(viewer.windowTitle(), title);
    EXPECT_EQ(viewer.GraphFull(), 1);
}

TEST_F(ScheduleViewerTest, FanFlowLevelsFollowTheFlowControlTypeOfTheDayType)
{
    store(0, 1, 1, {{0, 0}, {360, 1}, {1320, 0}, {1440, 0}});
    struct Case { std::int16_t flowControl; const char* full; };
    for (const Case& c : {Case{0, "50"}, Case{1, "50"}, Case{3, "1"}}) {
        opener.flowControl = c.flowControl;
        open(QStringLiteral("9"));
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label12"))->text(), QString::fromLatin1(c.full)) << c.flowControl;
        EXPECT_EQ(child<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("10")) << c.flowControl;
        EXPECT_TRUE(viewer.WorkShema().Vag);
        EXPECT_FLOAT_EQ(viewer.WorkShema().UppEVärde, 1);
        EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 0), 360);
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("<2297>"));
        viewer.Cancel_Click();
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // No flow at full speed: a message, and the window opens as usual.
    opener.flowControl = 0;
    opener.fullSpeed = QStringLiteral("0");
    open(QStringLiteral("9"));
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(ScheduleViewerTest, RemovingAChangePointMovesTheLaterPointsDown)
{
    store(1, 1, 1, {{0, 1}, {480, 2}, {1080, 4}, {1440, 1}});
    open(QStringLiteral("0"));
    child<QPushButton>(QStringLiteral("Rem_po"))->click();
    QListWidget* list = child<QListWidget>(QStringLiteral("RPo_List"));
    QPushButton* ok = child<QPushButton>(QStringLiteral("RPo_Ok"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_FALSE(ok->isEnabled());
    // The value at midnight cannot be removed, by a click or a double click.
    list->setCurrentRow(0);
    EXPECT_FALSE(ok->isEnabled());
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(viewer.WorkShema().Ntal, 2);
    list->setCurrentRow(2);
    EXPECT_TRUE(ok->isEnabled());
    list->setCurrentRow(0);
    EXPECT_FALSE(ok->isEnabled());
    // Cancelled with a line chosen: the list filled anew offers no removal until a line is chosen.
    list->setCurrentRow(1);
    child<QPushButton>(QStringLiteral("RPo_Cancel"))->click();
    EXPECT_FALSE(child<QWidget>(QStringLiteral("RPo"))->isVisible());
    child<QPushButton>(QStringLiteral("Rem_po"))->click();
    EXPECT_FALSE(ok->isEnabled());

    list->setCurrentRow(1);
    ok->click();
    const Shema& w = viewer.WorkShema();
    EXPECT_EQ(w.Ntal, 1);
    EXPECT_FLOAT_EQ(w.Mat(1, 0), 1080);
    EXPECT_FLOAT_EQ(w.Mat(1, 1), 4);
    EXPECT_FLOAT_EQ(w.Mat(2, 0), 1440);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("RPo"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_2"))->text(), QStringLiteral("24:00"));
    // The last change point: the end point moves down to its index; a double click removes at once.
    child<QPushButton>(QStringLiteral("Rem_po"))->click();
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(w.Ntal, 0);
    EXPECT_FLOAT_EQ(w.Mat(1, 0), 1440);
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Rem_po"))->isEnabled());
    // Nothing of it reaches the list's copy.
    EXPECT_EQ(opener.set.LShema(prompt, texts, 1, 1, 1, 1)->Ntal, 2);
}

TEST_F(ScheduleViewerTest, RemovingFromAFullScheduleStaysInsideThePointTable)
{
    open(QStringLiteral("0"));
    Shema& w = viewer.WorkShema();
    w.Ntal = Shema::MaxChangePoints;
    for (int i = 0; i <= w.Ntal + 1; ++i) {
        w.Mat(i, 0) = i <= w.Ntal ? static_cast<float>(i * 14) : 1440;
        w.Mat(i, 1) = static_cast<float>(i % 3);
    }
    child<QPushButton>(QStringLiteral("Rem_po"))->click();
    QListWidget* list = child<QListWidget>(QStringLiteral("RPo_List"));
    ASSERT_EQ(list->count(), w.Ntal + 1);
    list->setCurrentRow(w.Ntal);
    child<QPushButton>(QStringLiteral("RPo_Ok"))->click();
    EXPECT_EQ(w.Ntal, Shema::MaxChangePoints - 1);
    EXPECT_FLOAT_EQ(w.Mat(w.Ntal + 1, 0), 1440);
    EXPECT_FLOAT_EQ(w.Mat(w.Ntal, 0), static_cast<float>(w.Ntal * 14));
}

TEST_F(ScheduleViewerTest, TheNameBoxRenamesTheShownScheduleOnly)
{
    library();
    store(1, 1, 1, {{0, 0}, {480, 2}, {1440, 0}}, QStringLiteral("Gammal"));
    open(QStringLiteral("0"));
    QLineEdit* name = child<QLineEdit>(QStringLiteral("Namn"));
    EXPECT_EQ(name->text(), QStringLiteral("Gammal"));
    name->setText(QStringLiteral("Ny"));
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("Ny"));
    viewer.DraGrafFolder(4695, 7800);
    EXPECT_EQ(name->text(), QStringLiteral("Ny"));
    EXPECT_EQ(opener.set.LShema(prompt, texts, 1, 1, 1, 1)->Namn, QStringLiteral("Gammal"));
}

// A template taken into the viewer is named after the template, with the name shown before in brackets;
// an OK after a new schedule does nothing, not even a beep.
TEST_F(ScheduleViewerTest, ALoadedTemplateIsNamedAfterItselfAndANewSchedulesOkIsSilent)
{
    library();
    store(1, 1, 1, {{0, 0}, {480, 2}, {1440, 0}}, QStringLiteral("Gammal"));
    open(QStringLiteral("0"));
    viewer.findChild<QAction*>(QStringLiteral("MNU_Arch_Loa_Mall"))->trigger();
    QListWidget* list = child<QListWidget>(QStringLiteral("Effekttyp"));
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    child<QPushButton>(QStringLiteral("Arkiv_ok"))->click();
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Namn"))->text(), QStringLiteral("Mall (Gammal)"));
    EXPECT_EQ(viewer.WorkShema().Namn, QStringLiteral("Mall (Gammal)"));

    viewer.findChild<QAction*>(QStringLiteral("MNU_Arch_Loa_Mall"))->trigger();
    viewer.findChild<QAction*>(QStringLiteral("MNU_Arch_New"))->trigger();
    prompt.clear();
    QPushButton* ok = child<QPushButton>(QStringLiteral("Arkiv_ok"));
    ok->setEnabled(true);
    ok->click();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Arkiv"))->isVisible());
}

// The hidden store boxes set the count, one point and the template name box with one click, and redraw
// nothing; an index outside the point table is not taken.
TEST_F(ScheduleViewerTest, TheStoreHookSetsTheCountAPointAndTheTemplateName)
{
    store(1, 1, 1, {{0, 0}, {480, 2}, {1080, 0}, {1440, 0}});
    open(QStringLiteral("0"));
    const QString before = child<QLineEdit>(QStringLiteral("time_l_1"))->text();
    const char* typed[] = {"3", "2", "600", "4,5", "Kontor"};
    for (int i = 0; i < 5; ++i)
        child<QLineEdit>(QStringLiteral("wer5_%1").arg(i))->setText(QString::fromLatin1(typed[i]));
    QPushButton* store = child<QPushButton>(QStringLiteral("store"));
    EXPECT_TRUE(store->isHidden());
    store->click();
    EXPECT_EQ(viewer.WorkShema().Ntal, 3);
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(2, 0), 600);
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(2, 1), 4.5f);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("EffekttypText"))->text(), QStringLiteral("Kontor"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_1"))->text(), before);
    // Never past the point table.
    child<QLineEdit>(QStringLiteral("wer5_0"))->setText(QStringLiteral("150"));
    child<QLineEdit>(QStringLiteral("wer5_1"))->setText(QStringLiteral("101"));
    store->click();
    EXPECT_EQ(viewer.WorkShema().Ntal, 3);
    EXPECT_EQ(opener.set.LShema(prompt, texts, 1, 1, 1, 1)->Ntal, 2);
}

// A point time or value that is no number, or one beyond what the schedule holds, is said and nothing of
// the click is taken: the point keeps its time and value, never an infinite one; a number is read as its
// user types it.
TEST_F(ScheduleViewerTest, TheStoreHookRefusesAPointThatIsNoNumber)
{
    store(1, 1, 1, {{0, 0}, {480, 2}, {1080, 0}, {1440, 0}});
    open(QStringLiteral("0"));
    QPushButton* store = child<QPushButton>(QStringLiteral("store"));
    const struct {
        int box;
        QString typed;
    } refused[] = {{2, QStringLiteral("1e40")}, {2, QStringLiteral("1e400")}, {2, QStringLiteral("NaN")},
                   {2, QStringLiteral("x")},    {3, QStringLiteral("1e40")},  {3, QStringLiteral("1e400")},
                   {3, QStringLiteral("NaN")},  {3, QStringLiteral("x")}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed.toStdString() + " in wer5_" + std::to_string(c.box));
        const QString typed[] = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("600"),
                                 testing::TypedNumber(12.5), QStringLiteral("Kontor")};
        for (int i = 0; i < 5; ++i)
            child<QLineEdit>(QStringLiteral("wer5_%1").arg(i))->setText(i == c.box ? c.typed : typed[i]);
        const float time = viewer.WorkShema().Mat(1, 0), value = viewer.WorkShema().Mat(1, 1);
        const int count = viewer.WorkShema().Ntal;
        prompt.clear();
        store->click();
        EXPECT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(viewer.WorkShema().Mat(1, 0), time);
        EXPECT_EQ(viewer.WorkShema().Mat(1, 1), value);
        EXPECT_TRUE(std::isfinite(viewer.WorkShema().Mat(1, 1)));
        EXPECT_EQ(viewer.WorkShema().Ntal, count);
    }
    for (int i = 0; i < 5; ++i)
        child<QLineEdit>(QStringLiteral("wer5_%1").arg(i))
            ->setText(QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("600"),
                                  testing::TypedNumber(12.5), QStringLiteral("Kontor")}[i]);
    prompt.clear();
    store->click();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 0), 600);
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 1), 12.5f);
}

TEST_F(ScheduleViewerTest, TheValueAxisScaleAndLabels)
{
    store(1, 1, 1, {{0, 0}, {480, 2}, {1440, 0}});
    open(QStringLiteral("0"));
    const QLocale locale;
    struct Case {
        float top;
        float M;
        QStringList labels;
        int ticks;
    };
    const QList<Case> cases{
        {200, 200, {"0", "50", "100", "150", "200"}, 5},
        {170, 200, {"0", "50", "100", "150", "200"}, 5},
        {0.5f, 0.5f, {"0", locale.toString(0.1, 'f', 2), locale.toString(0.2, 'f', 2), locale.toString(0.3, 'f', 2),
                      locale.toString(0.4, 'f', 2), locale.toString(0.5, 'f', 2)}, 11},
        {5, 5, {"0", "1", "2", "3", "4", "5"}, 11},
        {7, 10, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 11},
    };
    for (const Case& c : cases) {
        redraw({{0, 0}, {480, c.top}, {1080, 0}, {1440, 0}});
        const Shema& w = viewer.WorkShema();
        ASSERT_FLOAT_EQ(w.MaxEVärde, c.M) << c.top;
        const double ym = c.M * 300.0 / 5000;
        SchedulePictureWidget& g = folder();
        // From 90 minutes left of midnight (more where the labels need it) to a quarter of that right
        // of 24:00 across, M + ym/4 down to -ym, y upward.
        const double band = -g.ScaleLeft();
        EXPECT_GE(band, 90) << c.top;
        EXPECT_NEAR(g.ScaleWidth(), 1440 + 1.25 * band, 1e-9) << c.top;
        EXPECT_NEAR(g.ScaleTop(), c.M + ym / 4, 1e-6) << c.top;
        EXPECT_NEAR(g.ScaleTop() + g.ScaleHeight(), -ym, 1e-6) << c.top;
        QStringList hours;
        for (int h = 0; h <= 24; h += 3)
            hours << QString::number(h);
        EXPECT_EQ(g.texts(), c.labels + hours) << c.top;
        // The axis and a tick on each level, the long tick reaching 27 minutes left of midnight.
        EXPECT_TRUE(inked(g, -9, c.M * 0.55)) << c.top;
        for (int k = 0; k < c.ticks; ++k) {
            const double y = c.M * k / (c.ticks - 1);
            EXPECT_TRUE(inked(g, -24, y)) << c.top << " level " << k;
        }
        // The inner picture lies over minutes 0 to 1440 and values 0 to M.
        const QRect data = QRectF(g.toPixels(0, c.M), g.toPixels(1440, 0)).toRect();
        EXPECT_EQ(child<QWidget>(QStringLiteral("Graf"))->geometry(), data) << c.top;
    }
}

TEST_F(ScheduleViewerTest, AScheduleOfZerosIsShownItselfNotTheOneBefore)
{
    store(1, 1, 1, {{0, 2}, {480, 12}, {1080, 2}, {1440, 2}});
    store(1, 2, 1, {{0, 0}, {1440, 0}}, QStringLiteral("Av"));
    open(QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_1"))->text(), QStringLiteral("12"));
    viewer.Cancel_Click();
    open(QStringLiteral("1"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().MaxEVärde, 0);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_0"))->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_1"))->text(), QStringLiteral("24:00"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("eff_l_1"))->isHidden());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Rem_po"))->isEnabled());
    const QStringList labels = folder().texts();
    EXPECT_EQ(labels.first(), QStringLiteral("0"));
    EXPECT_TRUE(labels.contains(QStringLiteral("1")));
    EXPECT_FALSE(labels.contains(QStringLiteral("5")));
    EXPECT_NEAR(folder().ScaleTop(), 1 + 0.06 / 4, 1e-9);
}

TEST_F(ScheduleViewerTest, TheFanStatesOnTheValueAxis)
{
    store(0, 1, 1, {{0, 0}, {480, 1}, {1440, 0}});
    open(QStringLiteral("9"));
    Shema& w = viewer.WorkShema();
    EXPECT_FLOAT_EQ(w.MaxEVärde, 1.2f);
    EXPECT_EQ(folder().texts().mid(0, 2), (QStringList{"<2299>", "<2302>"}));
    EXPECT_NEAR(folder().ScaleTop(), 1.2 + 1.2 * 0.06 / 4, 1e-6);
    w.UppEVärde = 0.5f;
    viewer.DraGrafFolder(4695, 7800);
    EXPECT_EQ(folder().texts().mid(0, 3), (QStringList{"<2234>", "<2300>", "<2301>"}));
    EXPECT_TRUE(inked(folder(), -9, 0.75));
    EXPECT_FALSE(inked(folder(), -9, 1.15));
}

TEST_F(ScheduleViewerTest, ThePointTableRowsFollowTheNumberOfChanges)
{
    store(1, 1, 1, {{0, 2}, {1440, 2}});
    open(QStringLiteral("0"));
    // No change during the day.
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("Rem_po"))->isEnabled());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Sub_l"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("sorteraf"))->isHidden());
    for (const char* box : {"time_l_0", "time_l_1"}) {
        EXPECT_FALSE(child<QLineEdit>(QString::fromLatin1(box))->isEnabled()) << box;
        EXPECT_TRUE(yellow(QString::fromLatin1(box))) << box;
    }
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_1"))->text(), QStringLiteral("24:00"));
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(child<QWidget>(QStringLiteral("eff_l_%1").arg(r))->isHidden()) << r;
    for (int r = 2; r <= 7; ++r)
        EXPECT_TRUE(child<QWidget>(QStringLiteral("time_l_%1").arg(r))->isHidden()) << r;

    // Six changes: the whole day fits, the values in the short form.
    const QLocale locale;
    redraw({{0, 3}, {100, 3.004f}, {200, 2.999f}, {300, 12.5f}, {400, 0}, {500, 1}, {600, 0.5f}, {1440, 3}});
    EXPECT_TRUE(child<QWidget>(QStringLiteral("VScrol_l"))->isHidden());
    const QStringList values{"3", "3", locale.toString(3.0, 'f', 2), locale.toString(12.5, 'f', 2), "0", "1",
                             locale.toString(0.5, 'f', 2)};
    for (int r = 0; r <= 6; ++r) {
        EXPECT_EQ(child<QLineEdit>(QStringLiteral("eff_l_%1").arg(r))->text(), values[r]) << r;
        EXPECT_FALSE(child<QWidget>(QStringLiteral("eff_l_%1").arg(r))->isHidden()) << r;
    }
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_7"))->text(), QStringLiteral("24:00"));
    EXPECT_FALSE(child<QLineEdit>(QStringLiteral("time_l_7"))->isEnabled());
    EXPECT_TRUE(yellow(QStringLiteral("time_l_7")));
    EXPECT_FALSE(yellow(QStringLiteral("time_l_3")));
    // The fan-state boxes of a row: 1 full speed, 0.5 half speed, 0 hygiene flow, anything else none.
    for (int r : {3, 4, 5, 6}) {
        const float v = viewer.WorkShema().Mat(r, 1);
        EXPECT_EQ(child<QCheckBox>(QStringLiteral("helfart_%1").arg(r))->isChecked(), v == 1.0f) << r;
        EXPECT_EQ(child<QCheckBox>(QStringLiteral("halvfart_%1").arg(r))->isChecked(), v == 0.5f) << r;
        EXPECT_EQ(child<QCheckBox>(QStringLiteral("hygien_%1").arg(r))->isChecked(), v == 0.0f) << r;
    }
}

TEST_F(ScheduleViewerTest, TheSortIndicatorShowsTimesOutOfOrderOrOutsideTheDay)
{
    store(1, 1, 1, {{0, 1}, {480, 2}, {1440, 1}});
    open(QStringLiteral("0"));
    struct Case { float second; float third; bool unsorted; };
    for (const Case& c : {Case{600, 600, false}, Case{600, 500, true}, Case{600, 1441, true}, Case{-1, 600, true},
                          Case{500, 900, false}}) {
        redraw({{0, 1}, {480, 2}, {c.second, 3}, {c.third, 4}, {1440, 1}});
        EXPECT_EQ(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool(), c.unsorted)
            << c.second << " " << c.third;
    }
    // A change point alone past the end of the day.
    redraw({{0, 1}, {1500, 2}, {1440, 1}});
    EXPECT_TRUE(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool());
    redraw({{0, 1}, {1440, 1}});
    EXPECT_FALSE(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool());
}

TEST_F(ScheduleViewerTest, WhileATimeIsTypedTheTableKeepsItAndTheSortIndicatorFollows)
{
    store(1, 1, 1, {{0, 1}, {480, 2}, {1080, 3}, {1440, 1}});
    open(QStringLiteral("0"));
    QLineEdit* box = child<QLineEdit>(QStringLiteral("time_l_1"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    ASSERT_EQ(viewer.FocusCode(), 9702);
    box->setText(QStringLiteral("20:00"));
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 0), 1200);
    EXPECT_EQ(box->text(), QStringLiteral("20:00"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("time_l_2"))->text(), QStringLiteral("18:00"));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("sorteraf"))->property("unsorted").toBool());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(viewer.FocusCode(), 0);
}

TEST_F(ScheduleViewerTest, ModeButtonsNameTheModeWithTheGraphLargeOrSmall)
{
    store(1, 1, 1, {{0, 0}, {480, 2}, {1440, 0}});
    open(QStringLiteral("0"));
    QLabel* mode = child<QLabel>(QStringLiteral("Graph_mode"));
    auto red = [&](int i) { return child<QPushButton>(QStringLiteral("Mode_%1").arg(i))->styleSheet().contains(QStringLiteral("255,0,0")); };

    child<QPushButton>(QStringLiteral("Mode_1"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("<2320>"));
    EXPECT_FALSE(mode->isHidden());
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(0));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("siffror_1"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("siffror_0"))->isHidden());
    EXPECT_EQ(child<QLabel>(QStringLiteral("Part_select_text"))->text(), QStringLiteral("<2362>"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("Part_select"))->text(), QStringLiteral("<287>"));
    child<QPushButton>(QStringLiteral("Mode_0"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("<468>"));
    EXPECT_TRUE(mode->isHidden());
    EXPECT_TRUE(red(0));

    // With the small graph beside the table: "remove" still names its mode, "normal" then leaves the
    // label shown; "add" names its mode in the built-in words of menu language 0.
    child<QAction>(QStringLiteral("MNU_Show_List"))->trigger();
    EXPECT_EQ(viewer.GraphFull(), 0);
    child<QPushButton>(QStringLiteral("Mode_2"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("<2319>"));
    EXPECT_FALSE(mode->isHidden());
    EXPECT_TRUE(red(2));
    child<QPushButton>(QStringLiteral("Mode_0"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("<468>"));
    EXPECT_FALSE(mode->isHidden());
    EXPECT_TRUE(red(2));
    viewer.settings.MenyLanguageNr = 0;
    child<QPushButton>(QStringLiteral("Mode_1"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("Add an switch point"));
    // Another menu language keeps the captions.
    viewer.settings.MenyLanguageNr = 2;
    child<QLabel>(QStringLiteral("Part_select_text"))->setText(QStringLiteral("kvar"));
    child<QPushButton>(QStringLiteral("Mode_0"))->click();
    child<QPushButton>(QStringLiteral("Mode_1"))->click();
    EXPECT_EQ(mode->text(), QStringLiteral("Add an switch point"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Part_select_text"))->text(), QStringLiteral("kvar"));

    // The part selector only hides its picture.
    QWidget* picture = child<QWidget>(QStringLiteral("hides_0"));
    picture->show();
    child<QPushButton>(QStringLiteral("Part_select"))->click();
    EXPECT_TRUE(picture->isHidden());
}

TEST_F(ScheduleViewerTest, OnlyARightPressOnTheGraphShowsTheHelpForASecond)
{
    store(1, 1, 1, {{0, 0}, {480, 2}, {1440, 0}});
    open(QStringLiteral("0"));
    SchedulePictureWidget* graf = child<SchedulePictureWidget>(QStringLiteral("Graf"));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
        emit graf->mousePressed(b, 100, 1);
        EXPECT_TRUE(child<QWidget>(QStringLiteral("HelpRuta"))->isHidden());
    }
    const float before = viewer.WorkShema().Mat(1, 0);
    emit graf->mousePressed(Qt::RightButton, 100, 1);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("HelpRuta"))->isHidden());
    auto* timer = viewer.findChild<QTimer*>(QStringLiteral("HelpRutaTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);
    QEventLoop wait;
    QTimer::singleShot(1300, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_TRUE(child<QWidget>(QStringLiteral("HelpRuta"))->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FLOAT_EQ(viewer.WorkShema().Mat(1, 0), before);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// A text printed near the bottom of a low schedule picture (the mean values under the small schedule
// curves of the internal-gains window) shows whole: it is moved up into the picture, not cut off at its
// bottom edge; a text with room below it stays where it was printed.
TEST(SchedulePicture, ATextPrintedNearItsBottomShowsWhole)
{
    // The rows of ink of a picture: the first and the last.
    const auto ink = [](const QImage& image) {
        int first = image.height(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    first = std::min(first, y);
                    last = std::max(last, y);
                }
        return std::pair<int, int>{first, last};
    };
    const QString text = QStringLiteral("Dag 5,00");
    // The text whole, at the top of a tall picture.
    SchedulePictureWidget tall;
    tall.resize(200, 200);
    tall.Cls();
    tall.Scale(0, 5, 1440, 0);  // the value axis up to 5, 0 at the bottom
    tall.Print(50, 5, text);
    const auto [tallFirst, tallLast] = ink(tall.image());
    ASSERT_GE(tallLast, tallFirst);
    EXPECT_LT(tallFirst, tall.fontMetrics().height() / 2);  // it hangs from where it was printed
    // The day mean at a fifth of the axis in a picture 40 pixels high: 8 pixels above its bottom edge,
    // less than the text needs.
    SchedulePictureWidget low;
    low.resize(200, 40);
    low.Cls();
    low.Scale(0, 5, 1440, 0);
    ASSERT_GT(low.fontMetrics().height(), 8);
    low.Print(50, 1, text);
    const auto [lowFirst, lowLast] = ink(low.image());
    ASSERT_GE(lowLast, lowFirst) << "no text drawn";
    EXPECT_EQ(lowLast - lowFirst, tallLast - tallFirst) << "the text is cut off";
}

}  // namespace
}  // namespace kr7
