/*
 * Drives the solar-load window through its controls, found by object name, against a project of
 * its own and a counter in place of the calculation. Each test makes a language first and then a
 * rig, which fills the project, answers the window's questions with fixed figures and builds the
 * window on top. A test opens the window with Form_Load, types or clicks, and compares the project
 * before and after Cancel or Ok. Two further tests read the placing of the latitude marker and the
 * captions. The language has to be made before the rig, because the window goes on reading its
 * texts until the rig is gone.
 */
#include "input/solar/sollastfordelning.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/project/project_model.h"
#include "model/project/sol_last_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct SolLoadRig {
    // The project is filled before the window is made and before Form_Load takes its working
    // copies. The shade given here is answered for every direction, so a test can push the
    // recommendation to another class with one number.
    explicit SolLoadRig(const Texts& texts, float shade = 0.0f)
    {
        project.kr.Pv_SolLastFlyttningFacLat.fill(0);
        FillSolLastData(project.kr.Pv_SolLastFlyttningFacLat);
        project.building.Lv_MaxStoreEffekt = 500000;
        // The only window entered in the building. It makes up the whole sunlit aperture, which is
        // why the opening test expects 100% for direction 1 and 0% for direction 4.
        project.building.Kr_Window(0, 0) = 10;
        project.building.Kr_Window(0, 1) = 0.5f;
        project.building.Kr_Window(0, 3) = 80;
        SolLoadWindowContext c{prompt, texts, project, [] { return 57.0f; }, [shade](int) { return shade; }, {}, {}, {}, {}};
        // Hours exist in day part 1 alone and only for classes above 90, so the seasonal sums rest
        // on few classes and stay small; with day part 2 the answer is zero throughout.
        c.classHours = [](int c, int p) { return p == 1 && c > 90 ? 10.0f : 0.0f; };
        c.classMeanTemp = [](int c, int) { return c / 2.0f; };
        // Direction 1 receives twice the radiation of the others, so sums that mixed up the
        // directions would differ.
        c.radiation = [](int, int q, float) { return q == 1 ? 2.0f : 1.0f; };
        // Counts how often the window reports a commit. The lambda holds this rig's address, so a
        // rig must stay where it was built.
        c.committed = [this] { ++commits; };
        window = std::make_unique<Sollastfordelning>(std::move(c));
    }
    // Looks a control up by object name and type. The name goes into the failure text, so a
    // renamed control can be told from a wrong value.
    template <typename T>
    T* control(const QString& name) const
    {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Puts the name together from column and latitude row: DataSX1 and 3 give DataSX1_3.
    QLineEdit* cell(const char* column, int row) const
    {
        return control<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row));
    }

    testing::ScriptedPrompt prompt;
    ProjectModel project;
    int commits = 0;
    // Declared last so that it is destroyed first: the window's context refers to the prompt, the
    // project and the counter above.
    std::unique_ptr<Sollastfordelning> window;
};

TEST(SollastfordelningWindow, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        SolLoadRig rig(language.texts());
        rig.window->Form_Load();
        const QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The smallest screen the window has to fit is 1366 by 768, and the wording of each
        // language changes its size.
        EXPECT_LE(rig.window->sizeHint().width(), 1366);
        EXPECT_LE(rig.window->sizeHint().height(), 768);
        // The part of the file name before the point names the picture, so Svenska.cod gives
        // Sollastfordelning_Svenska.
        testing::SaveScreenshot(*rig.window, QStringLiteral("Sollastfordelning_") + QString::fromLatin1(file).section(u'.', 0, 0));
        rig.window->Cancel_Click();
    }
}

// The window stands open while the user changes the language: its guidance texts follow, and the cell
// the user typed in keeps what was typed.
TEST(SollastfordelningWindow, AChangeOfLanguageRenamesTheGuidanceTextsAndKeepsTheEdits)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    SolLoadRig rig(language.texts());
    rig.window->Form_Load();
    testing::TypeInto(rig.cell("DataSX1", 3), QStringLiteral("55"));
    // The old texts must be read out before the switch, since the same Texts object answers in
    // English afterwards and the former wording would be lost.
    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    FollowLanguageInWindows(*rig.window, language.texts(), former);
    // The 68 % is the share of the earlier algorithm and does not move with the 55 typed into the
    // table.
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("Infotext"))->text(), QStringLiteral("Original, the sun's share in the day = 68 %"));
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("DirInfo_1"))->text(), QStringLiteral("Share of sun = 100%"));
    EXPECT_EQ(rig.cell("DataSX1", 3)->text(), QStringLiteral("55"));
    const QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    rig.window->Cancel_Click();
}

TEST(SollastfordelningWindow, OpensOnTheBuildingsClassWithItsGuidanceFigures)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    rig.window->Form_Load();
    EXPECT_TRUE(rig.control<QRadioButton>(QStringLiteral("DirCho_1"))->isChecked());
    EXPECT_TRUE(rig.control<QRadioButton>(QStringLiteral("StorageCho_2"))->isChecked());
    // The normal class is recommended: coloured light red.
    EXPECT_EQ(rig.control<QRadioButton>(QStringLiteral("StorageCho_2"))->palette().color(QPalette::Window),
              QColor(255, 192, 192));
    EXPECT_NE(rig.control<QRadioButton>(QStringLiteral("StorageCho_0"))->palette().color(QPalette::Window),
              QColor(255, 192, 192));
    // South, direct, summer, normal class at 0° from the built-in values.
    EXPECT_EQ(rig.cell("DataSX1", 0)->text(), QString::number(rig.project.kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 2, 0)));
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("Infotext"))->text(),
              language.texts().Strings(4881) + QStringLiteral("68 %"));
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("DirInfo_1"))->text(), language.texts().Strings(4880) + QStringLiteral("100%"));
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("DirInfo_4"))->text(), language.texts().Strings(4880) + QStringLiteral("0%"));
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("InSol_1"))->text(), kr7::testing::InLocale("0.1"));
    rig.window->Cancel_Click();

    // Behind internal shading above 0.5 no storage is recommended.
    SolLoadRig shaded(language.texts(), 0.51f);
    shaded.window->Form_Load();
    EXPECT_EQ(shaded.control<QRadioButton>(QStringLiteral("StorageCho_0"))->palette().color(QPalette::Window),
              QColor(255, 192, 192));
    shaded.window->Cancel_Click();
}

TEST(SollastfordelningWindow, EditsReachTheProjectOnlyOnOk)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    // A full copy of the values, compared as a whole later, so a stray write to a field the test
    // does not name is caught too.
    const ProjectBuilding before = rig.project.kr;
    rig.window->Form_Load();
    testing::TypeInto(rig.cell("DataVX2", 5), QStringLiteral("97,6"));
    // Another direction shows its own values; the edit stays in the working copy.
    rig.control<QRadioButton>(QStringLiteral("DirCho_3"))->click();
    EXPECT_EQ(rig.cell("DataVX2", 5)->text(), QString::number(rig.project.kr.Pv_SolLastFlyttningFacLat(2, 3, 1, 2, 5)));
    rig.control<QRadioButton>(QStringLiteral("DirCho_1"))->click();
    // Coming back shows the stored whole percent, not the typed text: 97,6 was rounded to 98.
    EXPECT_EQ(rig.cell("DataVX2", 5)->text(), QStringLiteral("98"));
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("SolarStorage")), QStringLiteral("0,8"));
    rig.control<QCheckBox>(QStringLiteral("alldirsame"))->click();
    EXPECT_TRUE(rig.project.kr == before);
    rig.window->Cancel_Click();
    EXPECT_TRUE(rig.project.kr == before);
    EXPECT_EQ(rig.commits, 0);

    // Opening again starts from the project, so the cancelled edits are gone and each one has to
    // be made anew.
    rig.window->Form_Load();
    testing::TypeInto(rig.cell("DataVX2", 5), kr7::testing::InLocale("96.5"));
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("SolarStorage")), QStringLiteral("0.8"));
    // A click toggles the box, so this ticks it only because opening left it unticked after the
    // earlier click and Cancel.
    rig.control<QCheckBox>(QStringLiteral("alldirsame"))->click();
    rig.control<QPushButton>(QStringLiteral("Ok_1"))->click();
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_EQ(rig.commits, 1);
    // A half goes to the even neighbour: 96.5 becomes 96, where rounding up would give 97.
    EXPECT_EQ(rig.project.kr.Pv_SolLastFlyttningFacLat(2, 1, 1, 2, 5), 96);
    // With the box ticked, the factor typed for direction 1 is written to all six directions of
    // the chosen class 2. Class 3 keeps its 0.5, as the next check shows.
    for (int d = 0; d <= 5; ++d)
        EXPECT_FLOAT_EQ(rig.project.kr.Pv_SolLagringFac(2, d), 0.8f) << d;
    EXPECT_FLOAT_EQ(rig.project.kr.Pv_SolLagringFac(3, 1), 0.5f);
}

TEST(SollastfordelningWindow, ResetAndOldValuesAreWorkingCopiesUntilOk)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    // A factor unlike the 0.5 a new project has, so a reset that touched the storage factors would
    // show.
    rig.project.kr.Pv_SolLagringFac.fill(0.3f);
    const ProjectBuilding before = rig.project.kr;
    rig.window->Form_Load();
    // The old value replaces the whole shown figure by the 68 % of the earlier algorithm; the
    // project is read again only after Cancel.
    rig.control<QPushButton>(QStringLiteral("LoadOld"))->click();
    EXPECT_EQ(rig.cell("DataSX1", 3)->text(), QStringLiteral("68"));
    rig.control<QPushButton>(QStringLiteral("Reset"))->click();
    // The reset gives the table its built-in values and leaves the storage factor shown, and the
    // project's, as they were.
    EXPECT_EQ(rig.cell("DataSX1", 3)->text(), QString::number(rig.project.kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 2, 3)));
    EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("SolarStorage"))->text(), kr7::testing::InLocale("0.3"));
    rig.window->Cancel_Click();
    EXPECT_TRUE(rig.project.kr == before);
}

TEST(SollastfordelningWindow, ResetThenOkKeepsTheStorageFactors)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    rig.project.kr.Pv_SolLagringFac.fill(0.3f);
    // The table is filled with 11 so that the 97 expected below can come only from the reset.
    rig.project.kr.Pv_SolLastFlyttningFacLat.fill(11);
    rig.window->Form_Load();
    rig.control<QPushButton>(QStringLiteral("Reset"))->click();
    rig.control<QPushButton>(QStringLiteral("Ok_1"))->click();
    EXPECT_EQ(rig.commits, 1);
    // Direct radiation, south, summer, no storage: the built-in 97 at 0°; every storage factor kept.
    EXPECT_EQ(rig.project.kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 0, 0), 97);
    for (int c = 0; c <= 3; ++c)
        for (int d = 0; d <= 5; ++d)
            EXPECT_FLOAT_EQ(rig.project.kr.Pv_SolLagringFac(c, d), 0.3f) << c << ' ' << d;
}

TEST(SollastfordelningWindow, ABadValueIsRefusedAndNothingIsStored)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    const ProjectBuilding before = rig.project.kr;
    rig.window->Form_Load();
    // Three ways to fail: no number at all, a number just above the 100 percent limit, and one too
    // large for a float.
    for (const char* bad : {"abc", "101", "1e40"}) {
        SCOPED_TRACE(bad);
        // Emptied for each value, so the message looked for below belongs to this press of Ok and
        // not to an earlier one.
        rig.prompt.clear();
        testing::TypeInto(rig.cell("DataSX2", 2), QString::fromLatin1(bad));
        rig.control<QPushButton>(QStringLiteral("Ok_1"))->click();
        EXPECT_FALSE(rig.prompt.messages().isEmpty());
        EXPECT_TRUE(rig.project.kr == before);
        EXPECT_EQ(rig.commits, 0);
    }
    rig.prompt.clear();
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("SolarStorage")), QStringLiteral("3"));
    rig.control<QPushButton>(QStringLiteral("Ok_1"))->click();
    EXPECT_FALSE(rig.prompt.messages().isEmpty());
    EXPECT_TRUE(rig.project.kr == before);
    rig.window->Cancel_Click();
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The marker stands at the climate's latitude: 57° lies seven tenths of the way from the row of 50° to
// the row of 60°, not on either row.
TEST(SollastfordelningWindow, TheMarkerStandsAtTheClimatesLatitudeBetweenTheRows)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    rig.window->Form_Load();
    // The layout places the rows and the marker while events are handled; read earlier, the
    // geometry would not be settled.
    QApplication::processEvents();
    const auto centre = [&](const QString& name) { return rig.control<QWidget>(name)->geometry().center(); };
    const QPoint fifty = centre(QStringLiteral("LatLabel_5")), sixty = centre(QStringLiteral("LatLabel_6"));
    const QPoint marker = centre(QStringLiteral("MyLat"));
    ASSERT_GT(sixty.y(), fifty.y());
    // The marker's way between two rows as a fraction: with the rows at 200 and 240 pixels, a
    // marker at 228 gives 28 / 40 = 0.7. The tolerance leaves room for whole pixels.
    const double share = double(marker.y() - fifty.y()) / double(sixty.y() - fifty.y());
    EXPECT_NEAR(share, 0.7, 0.15);
    EXPECT_LT(marker.x(), centre(QStringLiteral("LatLabel_0")).x());
    // It follows the rows when the window grows.
    rig.window->resize(rig.window->width(), rig.window->height() + 200);
    QApplication::processEvents();
    const QPoint fifty2 = centre(QStringLiteral("LatLabel_5")), sixty2 = centre(QStringLiteral("LatLabel_6"));
    // The rows are measured again, because the taller window moves them apart and the old centres
    // no longer hold.
    const double share2 = double(centre(QStringLiteral("MyLat")).y() - fifty2.y()) / double(sixty2.y() - fifty2.y());
    EXPECT_NEAR(share2, 0.7, 0.15);
    rig.window->Cancel_Click();
}

// The captions are the window's own, spelling included; the seasonal sums say what they are per.
TEST(SollastfordelningWindow, TheCaptionsAreTheWindowsOwnAndTheSumsSayTheirUnit)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    SolLoadRig rig(language.texts());
    rig.window->Form_Load();
    // Reads the text of a label or a button. What is not a label is taken to be a button without a
    // check, so only names of these two sorts may be passed.
    const auto text = [&](const char* name) {
        QWidget* w = rig.control<QWidget>(QString::fromLatin1(name));
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        return static_cast<QAbstractButton*>(w)->text();
    };
    // The spelling is compared letter for letter; correcting a caption in the window means
    // changing it here too.
    EXPECT_EQ(text("StorageCho_1"), QStringLiteral("Lätt bygnad"));
    EXPECT_EQ(text("Label3"), QStringLiteral("Lattitude"));
    EXPECT_EQ(text("KindLab_1"), QStringLiteral("Diffust strålning"));
    EXPECT_EQ(text("InSol_5"), QStringLiteral("kWh"));
    EXPECT_TRUE(text("InSolPer").contains(QStringLiteral("m²")));
    rig.window->Cancel_Click();
}

}  // namespace
}  // namespace kr7
