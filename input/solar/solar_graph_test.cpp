#include "input/solar/solar_graph.h"

#include "core/ui/form_translation.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(SolarGraphAxis, TheTopIsTheFirstStepThatHoldsTheLargestValue)
{
    const struct {
        float ymax;
        double M, major;
    } cases[] = {{0, 0.2, 0.1}, {0.05f, 0.2, 0.1}, {0.1f, 0.2, 0.1}, {0.5f, 0.5, 0.1}, {2, 2, 1},
                 {2.0001f, 5, 1}, {37, 50, 10}, {1000, 1000, 100}};
    for (const auto& c : cases) {
        const SolarAxis a = SolarAxisFor(c.ymax);
        EXPECT_DOUBLE_EQ(a.M, c.M) << c.ymax;
        EXPECT_DOUBLE_EQ(a.major, c.major) << c.ymax;
        EXPECT_DOUBLE_EQ(a.minor, c.major / 10) << c.ymax;
    }
}

// Solar values of their own: direct radiation on the south 100 − class, diffuse 20; heat through the
// windows 600 W by day, 300 W by night, for the classes −52 to 61.
struct SolarRig {
    SolarRig()
    {
        for (int T = -100; T <= 100; ++T) {
            S(6 + 1, T) = float(100 - T);
            S(12 + 1, T) = 20;
            S(5, T) = 600;
            S(18 + 5, T) = 300;
        }
    }
    SolarGraphInputs inputs(float area = 600) { return {&S, -52, 61, area}; }
    Array<float, 2> S{{0, 35}, {-100, 100}};
};

TEST(SolarGraphCurve, AboveFiveDegreesTheCurveNeverFalls)
{
    SolarRig rig;
    const auto Y = SolarCurve(rig.inputs(), 1, 2, 0);
    // At and below class 10 as computed, above it held at the value of class 10.
    EXPECT_EQ(Y[std::size_t(0 + 100)], 100);
    EXPECT_EQ(Y[std::size_t(10 + 100)], 90);
    EXPECT_EQ(Y[std::size_t(11 + 100)], 90);
    EXPECT_EQ(Y[std::size_t(61 + 100)], 90);
    EXPECT_EQ(Y[std::size_t(62 + 100)], 0);
    // Total radiation adds the diffuse; the heat per m² divides by the floor area, or gives 0 without one.
    EXPECT_EQ(SolarCurve(rig.inputs(), 1, 1, 0)[100], 120);
    // 600 W through the windows by day: 1 W/m² of floor at 600 m², 0.25 W/m² at 2400 m².
    EXPECT_EQ(SolarCurve(rig.inputs(), 5, 0, 1)[100], 1);
    EXPECT_EQ(SolarCurve(rig.inputs(2400), 5, 0, 1)[100], 0.25f);
    EXPECT_EQ(SolarCurve(rig.inputs(2400), 5, 0, 0)[100], 600);
    EXPECT_EQ(SolarCurve(rig.inputs(0), 5, 0, 1)[100], 0);
}

struct GraphWindow : ::testing::Test {
    QTemporaryDir folder;
    ProgramSettings settings{testing::environmentIn(folder.path())};
    testing::ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    ProjectModel project;
    SolarRig rig;
    float area = 600;

    std::unique_ptr<SolarGraph> make(const Texts& texts)
    {
        settings.prints().preview = false;
        SolarGraphContext c{prompt, texts, [this] { return rig.inputs(area); }, &engine, {}};
        c.header = [this] {
            SheetHeaderSource source;
            source.project = &project;
            return source;
        };
        return std::make_unique<SolarGraph>(std::move(c));
    }
};

TEST_F(GraphWindow, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        auto w = make(language.texts());
        w->Form_Load();
        const QString base = QString::fromLatin1(file).section(u'.', 0, 0);
        QStringList unbound = testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(w->sizeHint().height(), 768);
        testing::SaveScreenshot(*w, QStringLiteral("SolarGraph_") + base);
        w->findChild<QComboBox*>(QStringLiteral("TypSolar"))->setCurrentIndex(1);
        w->findChild<QComboBox*>(QStringLiteral("Vstr"))->setCurrentIndex(1);
        testing::SaveScreenshot(*w, QStringLiteral("SolarGraph_total_") + base);
        w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
        unbound = testing::UnboundTexts(*w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("SolarGraph_print_") + base);
    }
}

// A change of language while the window stands open: the lists name their entries in the new language,
// keep the entries chosen, and the graph is drawn again with them.
TEST_F(GraphWindow, AChangeOfLanguageRenamesTheListsAndKeepsTheChoices)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    auto w = make(language.texts());
    w->Form_Load();
    auto* type = w->findChild<QComboBox*>(QStringLiteral("TypSolar"));
    auto* direction = w->findChild<QComboBox*>(QStringLiteral("Vstr"));
    auto* sort = w->findChild<QComboBox*>(QStringLiteral("Sort"));
    direction->setCurrentIndex(2);
    sort->setCurrentIndex(1);
    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    FollowLanguageInWindows(*w, language.texts(), former);
    const QStringList unbound = testing::UnboundTexts(*w, language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    EXPECT_EQ(direction->currentIndex(), 2);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(sort->currentIndex(), 1);
    EXPECT_EQ(type->itemText(0), QStringLiteral("Heat in the building"));
    EXPECT_EQ(sort->itemText(0), QStringLiteral("Daily mean power [W]"));
    EXPECT_EQ(direction->itemText(2), language.texts().Strings(4182));
}

// The lists and the print choices carry the window's own Swedish words, as the users know them.
TEST_F(GraphWindow, TheListsAndSheetsCarryTheirSwedishNames)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    auto w = make(language.texts());
    w->Form_Load();
    auto items = [&w](const char* name) {
        QStringList out;
        auto* list = w->findChild<QComboBox*>(QString::fromLatin1(name));
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    };
    EXPECT_EQ(items("Vstr"), (QStringList{"Horisontellt", "Söder", "Öster", "Väster", "Norr", "Summa alla väderstreck"}));
    EXPECT_EQ(items("TypSolar"),
              (QStringList{"Värme i huset", "Total instrålning", "Direkt instrålning", "Diffus instrålning"}));
    EXPECT_EQ(items("Sort"), (QStringList{"Medeleffekt på dygnbasis [W]", "Medeleffekt på dygnbasis per A-Temp [W/m²]"}));
    const QStringList sheets{"Alla väderstreck direkt och diffus strålning",
                             "Direkt och diffus strålning mot horisontalplanet",
                             "Direkt och diffus strålning mot söder fasad",
                             "Direkt och diffus strålning mot  öster fasad",
                             "Direkt och diffus strålning mot väster fasad",
                             "Direkt och diffus strålning mot norr fasad"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("PrintVal_%1").arg(k))->text(), sheets[k]);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Solinstrålning vid olika utetemperaturer"));
    // The print button of the window and the one of its print choices have their own words.
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Print"))->text(), QStringLiteral("Skriv ut"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("PrintDo"))->text(), QStringLiteral("Skriv uit"));
    EXPECT_EQ(language.texts().Strings(3861), QStringLiteral("Direkt Solinstrålning"));
    EXPECT_EQ(language.texts().Strings(3862), QStringLiteral("Diffus Solinstrålning"));
}

TEST_F(GraphWindow, TheTemperatureAxisRunsOverWholeFiveDegreeSteps)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    auto w = make(language.texts());
    w->Form_Load();
    // Classes −52 to 61: the axis from class −60 to 70, with room for the labels: 7 classes on the
    // left, 4 on the right.
    auto* graf = w->findChild<PictureBox*>(QStringLiteral("Graf"));
    EXPECT_DOUBLE_EQ(graf->ScaleLeft(), -67);
    EXPECT_DOUBLE_EQ(graf->ScaleLeft() + graf->ScaleWidth(), 74);
    // The unit list belongs to the heat in the building only.
    auto* type = w->findChild<QComboBox*>(QStringLiteral("TypSolar"));
    auto* sort = w->findChild<QComboBox*>(QStringLiteral("Sort"));
    EXPECT_TRUE(sort->isVisible());
    type->setCurrentIndex(2);
    EXPECT_FALSE(sort->isVisible());
    // Per m² of no floor area: nothing to divide, nothing drawn, no fault.
    area = 0;
    type->setCurrentIndex(0);
    sort->setCurrentIndex(1);
}

TEST_F(GraphWindow, TheTickedSheetsArePrintedInOrder)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    auto w = make(language.texts());
    w->Form_Load();
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    auto* printDo = w->findChild<QPushButton*>(QStringLiteral("PrintDo"));
    EXPECT_FALSE(printDo->isEnabled());
    auto* horizontal = w->findChild<QCheckBox*>(QStringLiteral("PrintVal_1"));
    auto* north = w->findChild<QCheckBox*>(QStringLiteral("PrintVal_5"));
    horizontal->click();
    EXPECT_TRUE(printDo->isEnabled());
    north->click();
    printDo->click();
    ASSERT_TRUE(engine.printer().lastDocument());
    EXPECT_EQ(engine.printer().lastDocument()->pageCount(), 2);
    // A one-direction sheet draws its graphs 10000 twips wide, in 13-point type.
    EXPECT_EQ(w->printGraph(1).FontSize(), 13);
    if (const QString shots = qEnvironmentVariable("KR7_SCREENSHOTS"); !shots.isEmpty())
        w->printGraph(1).picture().save(QDir(shots).filePath(QStringLiteral("SolarGraph_paper.png")));
    // The all-directions sheet alone: one page, its graphs in 8-point type.
    horizontal->click();
    north->click();
    w->findChild<QCheckBox*>(QStringLiteral("PrintVal_0"))->click();
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    printDo->click();
    EXPECT_EQ(engine.printer().lastDocument()->pageCount(), 1);
    EXPECT_EQ(w->printGraph(9).FontSize(), 8);
    // The ticks stay while the window is open; the print choices close with the window, and the next
    // opening starts with none ticked.
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    EXPECT_TRUE(w->findChild<QCheckBox*>(QStringLiteral("PrintVal_0"))->isChecked());
    EXPECT_TRUE(printDo->isEnabled());
    w->reject();
    w->Form_Load();
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("PrintPanel"))->isVisible());
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("PrintVal_%1").arg(k))->isChecked()) << k;
    w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    EXPECT_FALSE(printDo->isEnabled());
    // Nothing ticked: said, nothing printed.
    w->PrintDo_Click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("no data are selected")});
}

}  // namespace
}  // namespace kr7
