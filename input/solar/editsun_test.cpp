#include "input/solar/editsun.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/ui/picture_box.h"

#include "core/ui/typed_values_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

void typeOverField(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    kr7::testing::TypeInto(box, text);
}

struct SunEditor : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    Array<float, 4> curves{{1, 3}, {1, 2}, {0, 4}, {-4, 4}};
    std::int16_t sunCase = 2;
    QStringList saved;
    int calculations = 0;
    std::unique_ptr<editsun> w;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        curves.fill(1);
        w = std::make_unique<editsun>(context(swedish.texts()));
    }
    SunEditorContext context(const Texts& texts)
    {
        return SunEditorContext{prompt,
                                texts,
                                [this]() -> Array<float, 4>& { return curves; },
                                [this] { return sunCase; },
                                [] { return std::pair<float, float>{-20, 30}; },
                                [this](const QString& path) {
                                    saved << path;
                                    return true;
                                },
                                [this] { ++calculations; }};
    }
    QLineEdit* field(const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void click(const char* name) { w->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};

TEST_F(SunEditor, OkStoresTheFieldsOfTheCaseInUseWithEitherDecimalSign)
{
    curves(2, 1, 1, 2) = 2.5f;   // direct south, Temp^2
    curves(2, 2, 4, -4) = -11;   // diffuse north, low break
    w->Form_Load();
    EXPECT_EQ(field("vd1_2")->text(), kr7::testing::InLocale("2.5"));
    EXPECT_EQ(field("vb4_8")->text(), QStringLiteral("-11"));
    typeOverField(field("vd1_2"), QStringLiteral("2,98"));
    typeOverField(field("vb3_5"), QStringLiteral("2.98"));
    click("Command3D1_3");
    EXPECT_EQ(curves(2, 1, 1, 2), 2.98f);
    EXPECT_EQ(curves(2, 2, 3, -1), 2.98f);
    EXPECT_EQ(curves(1, 1, 1, 2), 1.0f);  // another case stays
    EXPECT_EQ(calculations, 0);
}

TEST_F(SunEditor, ClearingAndABadFieldStoreNothingUntilOk)
{
    w->Form_Load();
    click("Command3D1_0");
    EXPECT_EQ(field("vd0_0")->text(), QStringLiteral("0"));
    EXPECT_EQ(curves(2, 1, 0, 0), 1.0f);
    typeOverField(field("vd2_4"), QStringLiteral("abc"));
    click("Command3D1_3");
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(curves(2, 1, 0, 0), 1.0f);
    click("Command3D1_3");
    EXPECT_EQ(curves(2, 1, 0, 0), 0.0f);
    EXPECT_EQ(curves(2, 2, 4, -4), 0.0f);
}

// A number no Single holds, one too large for a Double, "NaN" and a letter: OK says so once, stores
// nothing, and the field shows the curve's value again; the save button writes no file.
TEST_F(SunEditor, ANumberTooLargeOrNoNumberIsToldAndTheCurveKept)
{
    for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(bad);
        prompt.clear();
        saved.clear();
        w->Form_Load();
        typeOverField(field("vb3_6"), QString::fromLatin1(bad));
        click("Command3D1_3");
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(curves(2, 2, 3, -2), 1.0f);
        EXPECT_EQ(field("vb3_6")->text(), QStringLiteral("1"));
        typeOverField(field("vb3_6"), QString::fromLatin1(bad));
        prompt.file(QStringLiteral("/tmp/egen.klm"));
        click("Command2");
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_EQ(curves(2, 2, 3, -2), 1.0f);
        EXPECT_EQ(calculations, 0);
    }
}

TEST_F(SunEditor, RestoreWritesTheDefaultsAtOnceAndKeepsTheHorizontalCurves)
{
    curves(2, 1, 0, 0) = 77;
    w->Form_Load();
    click("Command3D1_4");
    EXPECT_EQ(curves(2, 1, 1, 0), 943.0f);
    EXPECT_EQ(curves(2, 1, 0, 0), 77.0f);
    EXPECT_EQ(field("vd1_0")->text(), QStringLiteral("943"));
    click("Cancel");
    EXPECT_EQ(curves(2, 1, 1, 0), 943.0f);
}

TEST_F(SunEditor, ThePreviewReadsTheSelectedTypeAndDirection)
{
    w->Form_Load();
    typeOverField(field("vd2_0"), QStringLiteral("100"));
    typeOverField(field("vb2_0"), QStringLiteral("10"));
    typeOverField(field("vd2_1"), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(w->avik(3, 2), 100 + 2 * 3 + 27 + 9 + 81);  // c2..c4 are 1
    w->findChild<QRadioButton*>(QStringLiteral("typ_2"))->click();
    EXPECT_FLOAT_EQ(w->aviy(0, 2), 110.0f);
    EXPECT_FLOAT_EQ(w->avix(0, 2), 100.0f);
    EXPECT_EQ(w->aviy(0, 5), 0.0f);
    EXPECT_EQ(w->avik(1, -1), 0.0f);
}

// A parameter may be any number a Single holds; a low break far below the picture still lets the curve
// be drawn where the picture shows it.
TEST_F(SunEditor, AFieldOfAnySizeIsStoredAndDrawn)
{
    w->Form_Load();
    w->show();
    typeOverField(field("vd0_0"), QStringLiteral("5000"));
    for (const char* name : {"vd0_1", "vd0_2", "vd0_3", "vd0_4", "vd0_5", "vd0_7"})
        typeOverField(field(name), QStringLiteral("0"));
    typeOverField(field("vd0_6"), QStringLiteral("24"));
    const auto* picture = w->findChild<PictureBox*>(QStringLiteral("Picturex"));
    ASSERT_NE(picture, nullptr);
    // A black stroke at the constant's height somewhere between x0 and x1 (x is the temperature + 50).
    const auto drawnBetween = [&](double x0, double x1) {
        for (double x = x0; x <= x1; x += 0.05)
            for (double y = 4800; y <= 5200; y += 10)
                if (picture->Point(x, y) == 0)
                    return true;
        return false;
    };
    // Whatever the break, the curve runs from the picture's left edge (-48 °C) to the high break.
    for (double lowBreak : {-1e9, -1e20, -1e30}) {
        SCOPED_TRACE(lowBreak);
        typeOverField(field("vd0_8"), testing::TypedNumber(lowBreak));
        EXPECT_TRUE(drawnBetween(1, 3));
        EXPECT_TRUE(drawnBetween(40, 60));
    }

    typeOverField(field("vd1_0"), testing::TypedNumber(2e9));
    click("Command3D1_3");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(curves(2, 1, 1, 0), 2e9f);
    EXPECT_FLOAT_EQ(curves(2, 1, 0, -4), -1e30f);
}

TEST_F(SunEditor, SavingToAFileStoresWritesAndCalculatesOnce)
{
    w->Form_Load();
    typeOverField(field("vd1_0"), QStringLiteral("5"));
    prompt.file(std::nullopt);
    click("Command2");
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(curves(2, 1, 1, 0), 1.0f);
    prompt.file(QStringLiteral("/tmp/egen.klm"));
    click("Command2");
    EXPECT_EQ(saved, QStringList{QStringLiteral("/tmp/egen.klm")});
    EXPECT_EQ(curves(2, 1, 1, 0), 5.0f);
    EXPECT_EQ(calculations, 1);
}

// The dialog offers climate files: a name typed without an ending is written as one, so that the file
// appears among the climate files when the user later picks it; a name with its own ending keeps it.
TEST_F(SunEditor, ANameWithoutEndingIsSavedAsAClimateFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (auto [typed, written] : {std::pair{"egen", "egen.klm"}, std::pair{"egen.dat", "egen.dat"}}) {
        saved.clear();
        w->Form_Load();
        prompt.file(dir.filePath(QString::fromLatin1(typed)));
        click("Command2");
        EXPECT_EQ(saved, QStringList{dir.filePath(QString::fromLatin1(written))}) << typed;
    }
}

// The dialog asked about replacing the name as typed; a climate file that the added ending names is
// replaced only when the user says yes, and a no stores and writes nothing and leaves the window open.
TEST_F(SunEditor, AClimateFileTheEndingNamesIsReplacedOnlyWhenTheUserSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("egen.klm")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    w->Form_Load();
    w->show();
    typeOverField(field("vd1_0"), QStringLiteral("5"));
    prompt.file(dir.filePath(QStringLiteral("egen"))).answer(Answer::No);
    click("Command2");
    EXPECT_EQ(prompt.unused(), 0u);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), swedish.texts().Strings(2359));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(curves(2, 1, 1, 0), 1.0f);
    EXPECT_EQ(calculations, 0);
    EXPECT_TRUE(w->isVisible());
    prompt.file(dir.filePath(QStringLiteral("egen"))).answer(Answer::Yes);
    click("Command2");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(saved, QStringList{dir.filePath(QStringLiteral("egen.klm"))});
    EXPECT_EQ(curves(2, 1, 1, 0), 5.0f);
    EXPECT_EQ(calculations, 1);
}

TEST_F(SunEditor, EveryTextComesFromTheLanguageInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        editsun window(context(language.texts()));
        window.Form_Load();
        window.show();
        const QStringList unbound = testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("editsun_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7
