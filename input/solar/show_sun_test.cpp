#include "input/solar/show_sun.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// Types over the whole text of a box key by key, as a user does (an empty text deletes it).
void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    kr7::testing::TypeInto(box, text);
}

// Direct 100 × direction, diffuse 10 × direction, plus the temperature.
float lookup(int d, int kind, float t) { return (kind == 1 ? 100.0f : 10.0f) * float(d) + t; }

struct SunWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    SunDisplayProject project;
    int stores = 0;
    float storedAngle = -1, storedReflectance = -1;
    std::unique_ptr<show_sun> w;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        project.floorArea = 200;
        for (int f = 0; f < 4; ++f) {
            project.window(f, 0) = 10;
            project.window(f, 1) = 0.5f;
            project.window(f, 3) = 80;
            project.facadeArea[std::size_t(f)] = 100;
        }
        w = std::make_unique<show_sun>(context(swedish.texts()));
    }
    SunWindowContext context(const Texts& texts)
    {
        return SunWindowContext{prompt, texts, [this] { return project; },
                                [] { return std::array<float, 4>{1, 2, 3, 4}; }, lookup,
                                [this](float a, float r) {
                                    ++stores;
                                    storedAngle = a;
                                    storedReflectance = r;
                                }};
    }
    QLineEdit* box(const QString& name) { return w->findChild<QLineEdit*>(name); }
    QString sol(int i) { return box(QStringLiteral("Sol_%1").arg(i))->text(); }
    QString label() { return w->findChild<QLabel*>(QStringLiteral("Text_29"))->text(); }
};

TEST_F(SunWindow, OpensAtFiftyDegreesAndFollowsTheTemperature)
{
    w->Form_Load();
    EXPECT_EQ(box(QStringLiteral("Inp_0"))->text(), QStringLiteral("50"));
    EXPECT_TRUE(label().contains(QStringLiteral("50"))) << label().toStdString();
    EXPECT_EQ(sol(5), QStringLiteral("150"));  // south direct at 50 °C
    EXPECT_EQ(sol(0), QStringLiteral("200"));
    EXPECT_EQ(sol(37), QStringLiteral("10"));
    EXPECT_EQ(sol(69), QStringLiteral("2"));
    box(QStringLiteral("Inp_0"))->setText(kr7::testing::InLocale("-3.3"));
    EXPECT_TRUE(label().endsWith(QStringLiteral("-3.5 °C")) || label().endsWith(QStringLiteral("-3,5 °C"))) << label().toStdString();
    box(QStringLiteral("Inp_0"))->setText(QStringLiteral("60"));
    // The class text is followed by the temperature itself, with nothing between them.
    EXPECT_EQ(label(), swedish.texts().Strings(1322) + QStringLiteral("0 °C"));
    const QString before = sol(5);
    box(QStringLiteral("Inp_0"))->setText(QString());
    EXPECT_EQ(sol(5), before);
    box(QStringLiteral("Inp_0"))->setText(QStringLiteral("-"));
    EXPECT_EQ(sol(5), QStringLiteral("100"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The angle is any angle; OK stores it brought into 0..360 by the update, 3690 as 90.
TEST_F(SunWindow, AnyAngleIsTaken)
{
    w->Form_Load();
    typeOver(box(QStringLiteral("Inpa")), QStringLiteral("3690"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    w->Command1_Click();
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(storedAngle, 90.0f);
}

TEST_F(SunWindow, TheAngleAndReflectanceReachTheProjectOnlyThroughOk)
{
    w->Form_Load();
    typeOver(box(QStringLiteral("Inpa")), QStringLiteral("90"));
    // At 90° facade 0 faces west: its direct cell under west shows, under south nothing.
    EXPECT_EQ(sol(15), QStringLiteral("0"));
    EXPECT_NE(sol(47), QStringLiteral("0"));
    typeOver(box(QStringLiteral("Inpb")), QStringLiteral("0,2"));
    EXPECT_EQ(w->Reflectance(), 0.2f);
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_EQ(stores, 0);

    w->Form_Load();
    typeOver(box(QStringLiteral("Inpa")), QStringLiteral("400"));
    typeOver(box(QStringLiteral("Inpb")), QStringLiteral("0.2"));
    w->Command1_Click();
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(storedAngle, 40.0f);
    EXPECT_EQ(storedReflectance, 0.2f);

    // OK without a change stores nothing; a bad reflectance is refused and keeps the window open.
    w->Form_Load();
    w->Command1_Click();
    EXPECT_EQ(stores, 1);
    w->Form_Load();
    for (const char* bad : {"abc", "", "2", "1e40"}) {
        prompt.clear();
        typeOver(box(QStringLiteral("Inpb")), QString::fromLatin1(bad));
        w->Command1_Click();
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(stores, 1) << bad;
    }
    // The angle likewise: a number no Single holds, one beyond a Double, NaN and a letter.
    for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
        w->Form_Load();
        prompt.clear();
        typeOver(box(QStringLiteral("Inpa")), QString::fromLatin1(bad));
        w->Command1_Click();
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(stores, 1) << bad;
    }
}

// The grid is W per m² of floor: the radiation on the direction (W/m² of surface) times the facade's
// glazed area times its solar factor (m²), over the floor area (m²). By hand at 50 °C, angle 0: south
// direct 150 W/m², diffuse 60 W/m²; facade 0 has 10 m² of window, 80 % glass, solar factor 0.5, so
// 4 m²; 150 · 4 / A and 60 · 4 / A.
TEST_F(SunWindow, TheGridIsPerSquareMetreOfFloorAtTwoFloorAreas)
{
    const struct {
        float floor;
        double direct, diffuse, windowPerFloor;  // W/m² floor, W/m² floor, %
    } cases[] = {{600, 1.0, 0.4, 100.0 * 10 / 600}, {2400, 0.25, 0.1, 100.0 * 10 / 2400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        project.floorArea = c.floor;
        w->Form_Load();
        const auto number = [&](int i) { return kr7::testing::ShownNumber(sol(i)); };
        EXPECT_DOUBLE_EQ(number(5), 150.0);                       // south direct, W/m² of surface
        EXPECT_DOUBLE_EQ(number(9), 60.0);                        // south diffuse, no ground reflection
        EXPECT_NEAR(number(15) / c.direct, 1.0, 1e-6);            // south, direct, facade 0
        EXPECT_NEAR(number(19) / c.diffuse, 1.0, 1e-6);           // south, diffuse, facade 0
        EXPECT_NEAR(number(63) / (c.direct + c.diffuse), 1.0, 1e-6);  // the facade's sum
        EXPECT_EQ(number(16), 0.0);                               // south reaches facade 0 only
        EXPECT_NEAR(number(41) / c.windowPerFloor, 1.0, 1e-6);    // window area per floor area, %
        EXPECT_TRUE(prompt.messages().isEmpty());
    }
}

// A temperature that is no number is told, and the figures stay those of the last temperature read;
// the steps on the way to a number ("-", a lone decimal sign) are no fault.
TEST_F(SunWindow, ATemperatureThatIsNoNumberIsToldAndTheFiguresStay)
{
    w->Form_Load();
    QLineEdit* t = box(QStringLiteral("Inp_0"));
    t->setText(QStringLiteral("5"));
    const QString south = sol(5), text = label();
    t->setText(QStringLiteral("5x"));
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(swedish.texts().Strings(3004)));
    EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("5x")));
    EXPECT_EQ(sol(5), south);
    EXPECT_EQ(label(), text);
    prompt.clear();
    for (const char* step : {"-", "-5", "0.", "2,5", "70"})
        t->setText(QString::fromLatin1(step));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(label(), swedish.texts().Strings(1322) + QStringLiteral("0 °C"));
}

// Without a floor area the update ends at the grid with its message; the radiation block written
// before it stands, the grid keeps what it showed.
TEST_F(SunWindow, ANoFloorAreaIsReportedNotACrashAndTheRadiationBlockStands)
{
    project.floorArea = 0;
    w->Form_Load();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages()[0].startsWith(swedish.texts().Strings(3004)));
    const auto box = [this](int i) { return w->findChild<QLineEdit*>(QStringLiteral("Sol_%1").arg(i))->text(); };
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(box(i).isEmpty()) << i;
    EXPECT_NE(box(5), QStringLiteral("0"));  // the south's direct radiation
    for (int i : {15, 63, 67})
        EXPECT_TRUE(box(i).isEmpty()) << i;
}

TEST_F(SunWindow, EveryTextComesFromTheLanguageInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        show_sun window(context(language.texts()));
        window.Form_Load();
        window.show();
        const QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        // No text in the title bar: a blank, as an empty title would show the program's name there.
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" ")) << window.windowTitle().toStdString();
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), language.texts().Strings(286));  // &OK
        testing::SaveScreenshot(window, QStringLiteral("show_sun_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
