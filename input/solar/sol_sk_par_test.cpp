#include "input/solar/sol_sk_par.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct ShadingRig {
    explicit ShadingRig(const Texts& texts, float p20 = 2.5f, float p80 = 14.0f, std::int16_t startFacade = 1)
        : facade(startFacade)
    {
        for (int f = -1; f <= 4; ++f)
            StoreShadeSet(arrays, f, ShadeSet{10, 15, {1, 0, 1, 1}});
        window = std::make_unique<SolSkPar>(SolSkParInputs{arrays, same, facade, standard, p20, p80, [this] { ++changes; }},
                                            prompt, texts);
        window->Form_Load();
    }
    template <typename T>
    T* control(const QString& name) const
    {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void clickOk() { control<QPushButton>(QStringLiteral("ok"))->click(); }

    Array<float, 2> on{{-1, 4}, {0, 1}}, dir{{-1, 4}, {0, 1}}, diff{{-1, 4}, {0, 1}};
    ShadingArrays arrays{on, dir, diff};
    std::int16_t same = 1;
    std::int16_t facade;
    std::array<float, 5> standard{};
    int changes = 0;
    testing::ScriptedPrompt prompt;
    std::unique_ptr<SolSkPar> window;
};

TEST(SolSkParWindow, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        ShadingRig rig(language.texts());
        const QString name = QString::fromLatin1(file).section(u'.', 0, 0);
        for (int tab = 0; tab < 2; ++tab) {
            rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
            rig.window->show();
            const QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            EXPECT_LE(rig.window->sizeHint().width(), 1366);
            EXPECT_LE(rig.window->sizeHint().height(), 768);
            testing::SaveScreenshot(*rig.window, QStringLiteral("SolSkPar_%1_%2").arg(name).arg(tab));
        }
        rig.window->reject();
    }
}

TEST(SolSkParWindow, OkWithTheSameSetWritesAllFacadesAndStamps)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Solv_0")), QStringLiteral("0,8"));
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_High")), QStringLiteral("18"));
    rig.clickOk();
    EXPECT_EQ(rig.window->result(), QDialog::Accepted);
    for (int f = 0; f <= 4; ++f) {
        EXPECT_FLOAT_EQ(rig.dir(f, 0), 0.8f) << f;
        EXPECT_FLOAT_EQ(rig.on(f, 1), 18) << f;
    }
    EXPECT_FLOAT_EQ(rig.dir(-1, 0), 1);  // the construction-specification slot stays
    EXPECT_EQ(rig.changes, 1);
}

// A start or stop temperature the box accepts is the one OK writes, however far outside the drawing it
// lies; the drawing cuts it off at its edge.
TEST(SolSkParWindow, OkWritesTheTemperaturesTheBoxesAccepted)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    for (const char* typed : {"2000000", "1e30"}) {
        SCOPED_TRACE(typed);
        ShadingRig rig(language.texts());
        testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_High")), QString::fromLatin1(typed));
        Q_EMIT rig.control<QLineEdit>(QStringLiteral("Temp_High"))->editingFinished();
        EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
        rig.clickOk();
        EXPECT_EQ(rig.window->result(), QDialog::Accepted);
        for (int f = 0; f <= 4; ++f)
            EXPECT_FLOAT_EQ(rig.on(f, 1), QString::fromLatin1(typed).toFloat()) << f;
    }
}

TEST(SolSkParWindow, AStandardOptionClearsTheSameBoxAndOkWritesOnlyTheChecked)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.control<QRadioButton>(QStringLiteral("StdSel2_2"))->click();
    // East, fixed homogeneous shading: the climate's 20 % and 80 % temperatures.
    EXPECT_EQ(ShadeSetOf(rig.arrays, 2), (ShadeSet{2.5f, 14, {1, 0.32f, 0.69f, 0.55f}}));
    EXPECT_FALSE(rig.control<QCheckBox>(QStringLiteral("Same"))->isChecked());
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("Direction"))->text(), language.texts().Strings(618));
    EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("TA_2"))->text(), kr7::testing::InLocale("2.5"));
    rig.clickOk();
    EXPECT_EQ(rig.same, 0);
    EXPECT_FLOAT_EQ(rig.standard[2], 2);
    // No facade box checked: no parameter written by OK, nothing to stamp.
    EXPECT_FLOAT_EQ(rig.dir(4, 1), 0);
    EXPECT_EQ(rig.changes, 0);
}

// The standard tab shows a drawing of each solution that has one (film, fixed homogeneous and sparse
// shading, awning) under its column; the drawings differ and a click on one changes nothing.
TEST(SolSkParWindow, TheStandardSolutionsHaveTheirPicturesUnderTheirColumns)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.window->show();
    std::vector<QImage> drawn;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QWidget* picture = rig.control<QWidget>(QStringLiteral("Picture_%1").arg(i));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        // Picture i illustrates option i + 1, the same in every row.
        const QWidget* option = rig.control<QWidget>(QStringLiteral("StdSel1_%1").arg(i + 1));
        const int centre = picture->mapTo(rig.window.get(), picture->rect().center()).x();
        const int left = option->mapTo(rig.window.get(), QPoint(0, 0)).x();
        EXPECT_GE(centre, left - 2);
        EXPECT_LE(centre, left + option->width() + picture->width());
        drawn.push_back(picture->grab().toImage());
        const QPointF at = picture->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, picture->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &click);
        }
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(drawn[std::size_t(i)], drawn[std::size_t(i - 1)]) << i;
    for (int f = -1; f <= 4; ++f)
        EXPECT_EQ(ShadeSetOf(rig.arrays, f), (ShadeSet{10, 15, {1, 0, 1, 1}})) << f;
    for (int g = 1; g <= 4; ++g)
        EXPECT_TRUE(rig.control<QRadioButton>(QStringLiteral("StdSel%1_0").arg(g))->isChecked()) << g;
    EXPECT_TRUE(rig.control<QCheckBox>(QStringLiteral("Same"))->isChecked());
    rig.window->reject();
}

// The value boxes of the standard tab show one facade's values: they stay covered until a standard
// option names the facade, then show it with its direction.
TEST(SolSkParWindow, TheStandardValueBoxesWaitForAnOptionThatNamesTheirFacade)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.window->show();
    QLineEdit* first = rig.control<QLineEdit>(QStringLiteral("TA_0"));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(rig.control<QWidget>(QStringLiteral("Hideit"))->isVisible());
    rig.control<QRadioButton>(QStringLiteral("StdSel4_4"))->click();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(rig.control<QWidget>(QStringLiteral("Hideit"))->isVisible());
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("Direction"))->text(), language.texts().Strings(617));
    // The north awning: direct cold 1, diffuse cold 1, 15 and 17 °C, direct warm 0.5, diffuse warm 0.5.
    const char* shown[6] = {"1", "1", "15", "17", "0.5", "0.5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("TA_%1").arg(i))->text(), kr7::testing::InLocale(shown[i])) << i;
    // "Show data" of another facade keeps the boxes uncovered.
    rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    rig.control<QPushButton>(QStringLiteral("ShowData_2"))->click();
    rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(rig.control<QLabel>(QStringLiteral("Direction"))->text(), language.texts().Strings(617));
    EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("TA_2"))->text(), QStringLiteral("15"));
    rig.window->reject();
}

// The heads of the standard tab's value boxes, the winter diffuse box with its own spelling.
TEST(SolSkParWindow, TheValueBoxesOfTheStandardTabCarryTheirOwnCaptions)
{
    struct Case {
        const char* file;
        const char* captions[8];
    } cases[] = {
        {"Svenska.cod", {"Vinter", "Vinter gräns", "Sommar gräns", "Sommar", "Direkt", "Fiffus", "Direkt", "Diffus"}},
        {"English.cod", {"Winter", "Winter limit", "Summer limit", "Summer", "Direct", "Diffuse", "Direct", "Diffuse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing::ShippedLanguage language{QString::fromLatin1(c.file)};
        ShadingRig rig(language.texts());
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(rig.control<QLabel>(QStringLiteral("TAL_%1").arg(i))->text(), QString::fromUtf8(c.captions[i])) << i;
        rig.window->reject();
    }
}

// A number too large to hold, typed into the editor, leaves the picture drawn and is refused by OK.
// The start and stop temperatures take any temperature (the graph cuts one beyond -50..50 °C off at its
// edge); a factor lies within ten times the sun either way.
TEST(SolSkParWindow, AnyTemperatureIsTakenAndAFactorBeyondTenTimesTheSunRefused)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.window->show();
    rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    testing::ExpectTypedValues(*rig.window, rig.prompt,
                               {{"Temp_Low", -60, true}, {"Temp_High", 60, true}, {"Solv_0", 11, false}});
}

TEST(SolSkParWindow, AHugeNumberInTheEditorIsRefused)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    for (const char* name : {"Solv_0", "Temp_Low", "Temp_High"}) {
        SCOPED_TRACE(name);
        ShadingRig rig(language.texts());
        rig.window->show();
        rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        testing::TypeInto(rig.control<QLineEdit>(QString::fromLatin1(name)), QStringLiteral("1e400"));
        rig.window->repaint();
        rig.clickOk();
        EXPECT_FALSE(rig.prompt.messages().isEmpty());
        EXPECT_NE(rig.window->result(), QDialog::Accepted);
        EXPECT_EQ(ShadeSetOf(rig.arrays, 3), (ShadeSet{10, 15, {1, 0, 1, 1}}));
        EXPECT_EQ(rig.changes, 0);
        rig.window->reject();
    }
}

TEST(SolSkParWindow, FilmAndFixedShadingBeforeACalculationAreRefused)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts(), ShadeClimateUnset, ShadeClimateUnset);
    rig.control<QRadioButton>(QStringLiteral("StdSel1_1"))->click();
    EXPECT_TRUE(rig.prompt.showed(language.texts().Strings(4898)));
    EXPECT_EQ(ShadeSetOf(rig.arrays, 1), (ShadeSet{10, 15, {1, 0, 1, 1}}));
    EXPECT_TRUE(rig.control<QRadioButton>(QStringLiteral("StdSel1_0"))->isChecked());
    // The awning needs no climate.
    rig.control<QRadioButton>(QStringLiteral("StdSel1_4"))->click();
    EXPECT_FLOAT_EQ(rig.on(1, 0), 15);
    rig.window->reject();
}

// One switching temperature shows the three pointer lines to the picture's middle, two temperatures the
// four to x -30 and 30.
TEST(SolSkParWindow, ThePointerLinesFollowOneOrTwoSwitchingTemperatures)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.window->show();
    rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    auto shown = [&](const char* set, int count) {
        int visible = 0;
        for (int i = 0; i < count; ++i)
            visible += rig.control<QWidget>(QStringLiteral("%1_%2").arg(QString::fromLatin1(set)).arg(i))->isVisible() ? 1 : 0;
        return visible;
    };
    // The rig's set switches between 10 and 15 °C.
    EXPECT_EQ(shown("l2", 4), 4);
    EXPECT_EQ(shown("l1", 3), 0);
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_High")), QStringLiteral("10"));
    QApplication::processEvents();
    EXPECT_EQ(shown("l1", 3), 3);
    EXPECT_EQ(shown("l2", 4), 0);
    // Both of l1 end at the picture's middle, below it.
    QWidget* picture = rig.control<QLineEdit>(QStringLiteral("Temp_Low"))->parentWidget();
    ASSERT_NE(picture, nullptr);
    const QRect l0 = rig.control<QWidget>(QStringLiteral("l1_0"))->geometry();
    const QRect l1 = rig.control<QWidget>(QStringLiteral("l1_1"))->geometry();
    EXPECT_TRUE(l0.intersects(l1));
    // Each starts at its box.
    for (const auto& [line, box] : {std::pair{l0, "Temp_Low"}, std::pair{l1, "Temp_High"}}) {
        const QLineEdit* b = rig.control<QLineEdit>(QString::fromLatin1(box));
        const QPoint top = b->mapTo(picture, QPoint(b->width() / 2, 0));
        EXPECT_TRUE(line.adjusted(-2, -2, 2, 2).contains(top)) << box;
    }
    testing::SaveScreenshot(*rig.window, QStringLiteral("shading_parameters_one_temperature"));
}

TEST(SolSkParWindow, InvertedTemperaturesAndBadNumbersAreRefused)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_Low")), QStringLiteral("20"));
    rig.clickOk();
    EXPECT_TRUE(rig.prompt.showed(language.texts().Strings(1144)));
    EXPECT_TRUE(rig.window->isVisible() || rig.window->result() != QDialog::Accepted);
    EXPECT_FLOAT_EQ(rig.on(3, 0), 10);
    rig.prompt.clear();
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_Low")), QStringLiteral("abc"));
    rig.clickOk();
    EXPECT_FALSE(rig.prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(rig.on(3, 0), 10);
    EXPECT_EQ(rig.changes, 0);
    // A factor outside 0..1 is asked about: Yes keeps the window open, No stores.
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Temp_Low")), QStringLiteral("10"));
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Solv_0")), QStringLiteral("1.5"));
    rig.prompt.clear();
    rig.prompt.answer(Answer::Yes);
    rig.clickOk();
    EXPECT_TRUE(rig.prompt.showed(QStringLiteral("P0=")));
    EXPECT_FLOAT_EQ(rig.dir(3, 0), 1);
    rig.prompt.answer(Answer::No);
    rig.clickOk();
    EXPECT_FLOAT_EQ(rig.dir(3, 0), 1.5f);
}

TEST(SolSkParWindow, TheConstructionSpecificationSlotAlone)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts(), 2.5f, 14.0f, -1);
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Solv_3")), QStringLiteral("0,4"));
    rig.clickOk();
    EXPECT_FLOAT_EQ(rig.diff(-1, 1), 0.4f);
    for (int f = 0; f <= 4; ++f)
        EXPECT_FLOAT_EQ(rig.diff(f, 1), 1) << f;
    EXPECT_EQ(rig.changes, 1);
}

// "Look at all facades" with an edited set offers it to the checked facades, in the window's own words;
// Yes writes it into them, No leaves them as they were.
TEST(SolSkParWindow, LookingAtAllFacadesOffersTheEditedSetToTheCheckedFacades)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        ShadingRig rig(language.texts());
        rig.window->show();
        rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        rig.control<QCheckBox>(QStringLiteral("Same"))->click();
        rig.control<QCheckBox>(QStringLiteral("Facade_3"))->click();
        testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Solv_0")), QStringLiteral("0.4"));
        rig.prompt.answer(answer);
        rig.control<QPushButton>(QStringLiteral("Lookatall"))->click();
        ASSERT_EQ(rig.prompt.shown().size(), 1u);
        EXPECT_EQ(rig.prompt.shown()[0].text, QStringLiteral("Do you whant to use new data?"));
        EXPECT_EQ(rig.prompt.shown()[0].title, QStringLiteral("Save"));
        EXPECT_EQ(rig.prompt.shown()[0].buttons, Buttons::YesNo);
        EXPECT_FLOAT_EQ(rig.dir(3, 0), answer == Answer::Yes ? 0.4f : 1.0f);
        // An unchecked facade is not offered the set.
        EXPECT_FLOAT_EQ(rig.dir(2, 0), 1);
        EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("Datadir1_3"))->text(),
                  kr7::testing::InLocale(answer == Answer::Yes ? "0.4" : "1"));
        rig.window->reject();
    }
}

TEST(SolSkParWindow, TheTableOfAllFacades)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ShadingRig rig(language.texts());
    rig.window->show();
    rig.control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QPushButton* all = rig.control<QPushButton>(QStringLiteral("Lookatall"));
    EXPECT_FALSE(all->isVisible());  // one set for all facades: nothing to compare
    rig.control<QCheckBox>(QStringLiteral("Same"))->click();
    ASSERT_TRUE(all->isVisible());
    all->click();
    QWidget* table = rig.control<QWidget>(QStringLiteral("AllData"));
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(rig.control<QLineEdit>(QStringLiteral("Datatemp2_3"))->text(), QStringLiteral("15"));
    testing::SaveScreenshot(*rig.window, QStringLiteral("SolSkPar_Svenska_table"));
    // Its OK without an edit only hides it.
    rig.control<QPushButton>(QStringLiteral("OK2"))->click();
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(rig.window->isVisible());
    // Read and Set copy a row; an edit and OK store every cell and close the window.
    all->click();
    testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("Datadir2_2")), QStringLiteral("0,3"));
    EXPECT_FLOAT_EQ(rig.dir(2, 1), 0.3f);
    rig.control<QPushButton>(QStringLiteral("ReadData_2"))->click();
    rig.control<QPushButton>(QStringLiteral("SetData_4"))->click();
    EXPECT_FLOAT_EQ(rig.dir(4, 1), 0.3f);
    rig.control<QPushButton>(QStringLiteral("OK2"))->click();
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_EQ(rig.same, 0);
    EXPECT_FLOAT_EQ(rig.on(4, 1), 15);
}

}  // namespace
}  // namespace kr7
