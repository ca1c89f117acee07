#include "input/internal_gains/extra_el.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "core/settings/language.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class ElHost : public ScheduleWindowsHost {
public:
    QStringList calculations;
    int stamps = 0;
    QList<QWidget*> currentForms;
    void calculate(const QString& origin) override { calculations << origin; }
    void StampProjectChange() override { ++stamps; }
    void SetCurrentForm(QWidget* window) override { currentForms << window; }
};

struct ElWindow {
    testing::ScriptedPrompt prompt;
    testing::MapTexts texts;
    ElHost host;
    ProjectModel project;
    ExtraElWindow w{prompt, texts, host, project};

    explicit ElWindow(int users = 3)
    {
        project.building.Kr_Totalyta = 600;
        project.kr.Kr_Antal_ExtraEl = static_cast<std::int16_t>(users);
        for (int k = 0; k < users; ++k)
            project.kr.Kr_ExtraEl(k) = ExtraElUser();
    }
    template <typename T = QLineEdit>
    T* find(const QString& name) { return w.findChild<T*>(name); }
    void enter(const QString& name)
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(find<QWidget>(name), &in);
    }
};

TEST(ExtraElWindow, AFanUserGetsItsPowerAndOkStoresAndCalculatesOnce)
{
    ElWindow t;
    t.w.Show();
    EXPECT_TRUE(t.find<QScrollBar>(QStringLiteral("Scroll"))->isHidden());
    EXPECT_TRUE(t.find<QPushButton>(QStringLiteral("remov"))->isHidden());
    t.find<QComboBox>(QStringLiteral("Combo1_0"))->setCurrentIndex(2);
    EXPECT_FALSE(t.find(QStringLiteral("Text6_0"))->isHidden());
    t.find(QStringLiteral("Text4_0"))->setText(QStringLiteral("500"));
    t.find(QStringLiteral("Text5_0"))->setText(QStringLiteral("2"));
    t.find(QStringLiteral("Text6_0"))->setText(QStringLiteral("50"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text7_0"))->text(), QStringLiteral("2"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text8_0"))->text(), kr7::testing::InLocale("17.52"));
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(0).Effekt, 0);  // stored on OK only
    t.find<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(t.w.isVisible());
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(0).Effekt, 2);
    EXPECT_EQ(t.project.kr.Kr_ExtraEl(0).typ, 2);
    EXPECT_EQ(t.host.calculations.size(), 1);
    EXPECT_EQ(t.host.stamps, 1);

    // Nothing changed: nothing stamped or calculated.
    t.w.Show();
    t.find<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_EQ(t.host.calculations.size(), 1);
    EXPECT_EQ(t.host.stamps, 1);
}

TEST(ExtraElWindow, AUserOfWholeWattsKeepsThemInItsPower)
{
    // A 10 W user over 8760 h: 0.01 kW and 0.0876 MWh a year; two of 20 W: 0.04 kW, 0.3504 MWh.
    ElWindow t;
    t.w.Show();
    struct Case {
        const char *count, *power, *kW, *MWh;
    };
    for (const Case c : {Case{"1", "0.01", "0.01", "0.0876"}, Case{"2", "0.02", "0.04", "0.3504"}}) {
        t.find(QStringLiteral("Text2_0"))->setText(QString::fromLatin1(c.count));
        t.find(QStringLiteral("Text4_0"))->setText(kr7::testing::InLocale(QString::fromLatin1(c.power)));
        EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text7_0"))->text(), kr7::testing::InLocale(QString::fromLatin1(c.kW)));
        EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text8_0"))->text(), kr7::testing::InLocale(QString::fromLatin1(c.MWh)));
    }
    t.find<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(0).Effekt, 0.04f);
}

TEST(ExtraElWindow, CancelAndABadNumberLeaveTheProjectsList)
{
    ElWindow t;
    t.w.Show();
    t.find(QStringLiteral("Text2_1"))->setText(QStringLiteral("4"));
    t.find<QPushButton>(QStringLiteral("cancel"))->click();
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(1).Antal, 1);
    for (const char* bad : {"abc", "", "1e40", "-2"}) {
        t.prompt.clear();
        t.w.Show();
        t.find(QStringLiteral("Text2_1"))->setText(QString::fromLatin1(bad));
        t.find<QPushButton>(QStringLiteral("ok"))->click();
        EXPECT_EQ(t.prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(t.w.isVisible()) << bad;
        EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(1).Antal, 1) << bad;
    }
    EXPECT_TRUE(t.host.calculations.isEmpty());
    // Two million users is many, not impossible: stored.
    t.prompt.clear();
    t.w.Show();
    t.find(QStringLiteral("Text2_1"))->setText(QStringLiteral("2000000"));
    t.find<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_TRUE(t.prompt.messages().isEmpty()) << t.prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(1).Antal, 2000000);
}

// A number typed with the other decimal sign asks whether to change it: Yes stores the number, No
// stores nothing.
TEST(ExtraElWindow, ANumberTypedWithTheOtherDecimalSignAsksToChangeIt)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        ElWindow t;
        t.texts.set(3512, QStringLiteral("Decimaltecknet är"));
        t.texts.set(3513, QStringLiteral("inte"));
        t.texts.set(3514, QStringLiteral("Byt till"));
        t.texts.set(3515, QStringLiteral("Decimaltecken"));
        t.w.Show();
        t.enter(QStringLiteral("Text3_1"));
        t.prompt.answer(answer);
        t.find(QStringLiteral("Text3_1"))->setText(QStringLiteral("2.5"));
        // A beep, then the question.
        ASSERT_EQ(t.prompt.shown().size(), 2u) << t.prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(t.prompt.shown()[1].text, QStringLiteral("Decimaltecknet är ',' inte '.' \rByt till ',' ?"));
        EXPECT_EQ(t.prompt.shown()[1].title, QStringLiteral("Decimaltecken"));
        EXPECT_EQ(t.prompt.shown()[1].buttons, Buttons::YesNo);
        t.find<QPushButton>(QStringLiteral("ok"))->click();
        EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(1).Drifttid, answer == Answer::Yes ? 2.5f : 8760.0f);
    }
    QLocale::setDefault(before);
}

TEST(ExtraElWindow, EnteringTheLastRowAppendsAndDeletingTakesOnlyEntries)
{
    ElWindow t(3);
    t.w.Show();
    t.enter(QStringLiteral("Text1_4"));
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 4);
    EXPECT_FLOAT_EQ(t.w.workingList().Krt_ExtraEl(3).Drifttid, 8760);
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Antnamn"))->text(), QStringLiteral("4<1099>"));
    // The active row lies past the entries now: Edit > Delete removes nothing.
    t.w.Tabort_Click();
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 4);
    t.enter(QStringLiteral("Text1_0"));
    t.w.Tabort_Click();
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 3);
}

TEST(ExtraElWindow, ALongListScrollsAndRemovesTheActiveUser)
{
    ElWindow t(6);
    t.project.kr.Kr_ExtraEl(5).Beskriv = QStringLiteral("sist");
    t.w.Show();
    auto* scroll = t.find<QScrollBar>(QStringLiteral("Scroll"));
    EXPECT_FALSE(scroll->isHidden());
    EXPECT_EQ(scroll->maximum(), 1);
    scroll->setValue(1);
    EXPECT_EQ(t.find(QStringLiteral("Text1_4"))->text(), QStringLiteral("sist"));
    t.enter(QStringLiteral("Text1_4"));
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 7);
    EXPECT_EQ(scroll->maximum(), 2);
    t.enter(QStringLiteral("Text1_0"));
    // Scrolling up by one moves the highlight down with its entry; the entry stays the active one.
    scroll->setValue(0);
    EXPECT_EQ(t.w.Act_Index, 1);
    EXPECT_EQ(t.w.Act_Rad, 1);
    scroll->setValue(1);
    EXPECT_EQ(t.w.Act_Index, 0);
    EXPECT_EQ(t.w.Act_Rad, 1);
    t.find<QPushButton>(QStringLiteral("remov"))->click();
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 6);
    EXPECT_EQ(t.w.workingList().Krt_ExtraEl(1).Beskriv, t.project.kr.Kr_ExtraEl(2).Beskriv);
    // Edit > Delete down to five entries hides the scroll bar and leaves the remove button as it was,
    // which then removes nothing.
    auto* remov = t.find<QPushButton>(QStringLiteral("remov"));
    ASSERT_FALSE(remov->isHidden());
    t.w.Tabort_Click();
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 5);
    EXPECT_TRUE(scroll->isHidden());
    EXPECT_FALSE(remov->isHidden());
    remov->click();
    EXPECT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 5);
}

// A power and factor user shows its energy as the text of the product of power and hours read back and
// divided by 1000: 1.111 kW for 6000 h shows 6.666 MWh (by hand 6666 kWh), where the quotient of the
// single values gave 6.665999. A power user shows the single quotient.
TEST(ExtraElWindow, APowerAndFactorUserShowsTheEnergyOfTheProductShown)
{
    ElWindow t(2);
    for (int k = 0; k < 2; ++k) {
        ExtraElUser& u = t.project.kr.Kr_ExtraEl(k);
        u.typ = static_cast<std::int16_t>(1 - k);
        u.Data_1 = 1.111f;
        u.Data_2 = 1;
        u.Drifttid = 6000;
    }
    t.w.Show();
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text7_0"))->text(), kr7::testing::InLocale("1.111"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text8_0"))->text(), kr7::testing::InLocale("6.666"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Text8_1"))->text(), kr7::testing::InLocale("6.665999"));
}

// The box beside the scroll bar shows the slot of the first row.
TEST(ExtraElWindow, TheScrollPositionIsShown)
{
    ElWindow t(7);
    t.w.Show();
    auto* position = t.find(QStringLiteral("scv"));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->text(), QStringLiteral("0"));
    t.find<QScrollBar>(QStringLiteral("Scroll"))->setValue(2);
    EXPECT_EQ(position->text(), QStringLiteral("2"));
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Label0_0"))->text(), QStringLiteral("2"));
}

// Opening again keeps the scroll position of the last opening while the list reaches it; a shorter list
// brings the view back as far as it reaches.
TEST(ExtraElWindow, OpeningAgainKeepsTheScrollPosition)
{
    ElWindow t(9);
    for (int k = 0; k < 9; ++k)
        t.project.kr.Kr_ExtraEl(k).Beskriv = QString::number(k);
    t.w.Show();
    auto* scroll = t.find<QScrollBar>(QStringLiteral("Scroll"));
    scroll->setValue(3);
    t.find<QPushButton>(QStringLiteral("cancel"))->click();
    t.w.Show();
    EXPECT_EQ(scroll->value(), 3);
    EXPECT_EQ(t.find(QStringLiteral("Text1_0"))->text(), QStringLiteral("3"));
    t.find<QPushButton>(QStringLiteral("cancel"))->click();
    t.project.kr.Kr_Antal_ExtraEl = 7;
    t.w.Show();
    EXPECT_EQ(scroll->maximum(), 2);
    EXPECT_EQ(scroll->value(), 2);
    EXPECT_EQ(t.find(QStringLiteral("Text1_4"))->text(), QStringLiteral("6"));
}

// The active entry outlives the window: opened again, Edit > Delete removes the entry last entered.
TEST(ExtraElWindow, OpeningAgainKeepsTheActiveEntryForEditDelete)
{
    ElWindow t(4);
    for (int k = 0; k < 4; ++k)
        t.project.kr.Kr_ExtraEl(k).Beskriv = QString::number(k);
    t.w.Show();
    t.enter(QStringLiteral("Text1_2"));
    t.find<QPushButton>(QStringLiteral("cancel"))->click();
    t.w.Show();
    EXPECT_EQ(t.w.Act_Index, -1);
    t.w.Tabort_Click();
    ASSERT_EQ(t.w.workingList().Krt_Antal_ExtraEl, 3);
    EXPECT_EQ(t.w.workingList().Krt_ExtraEl(0).Beskriv, QStringLiteral("0"));
    EXPECT_EQ(t.w.workingList().Krt_ExtraEl(1).Beskriv, QStringLiteral("1"));
    EXPECT_EQ(t.w.workingList().Krt_ExtraEl(2).Beskriv, QStringLiteral("3"));
}

// The headings carry the tooltips of their columns; the data headings their general names, whatever type
// their row shows.
TEST(ExtraElWindow, TheHeadingsCarryTheTooltipsOfTheirColumns)
{
    ElWindow t(3);
    t.project.kr.Kr_ExtraEl(1).typ = 2;
    t.w.Show();
    const struct {
        const char* heading;
        int text;
    } tips[] = {{"Label1_1", 983}, {"Label3_1", 1094}, {"Label5_1", 1098}, {"Label6_1", 1097}, {"Label7_1", 1092},
                {"Label8_1", 1091}, {"Label9_1", 1090}, {"totstr", 1093}};
    for (const auto& tip : tips)
        EXPECT_EQ(t.find<QWidget>(QString::fromLatin1(tip.heading))->toolTip(), t.texts.Strings(tip.text)) << tip.heading;
    EXPECT_EQ(t.find<QLabel>(QStringLiteral("Label5_1"))->text(), t.texts.Strings(1102));
}

// A change of language while the window is open reaches the texts the window sets itself: the kinds of
// input, the headings' tooltips, the count and the totals.
TEST(ExtraElWindow, ItsOwnTextsFollowAChangeOfLanguage)
{
    testing::ShippedLanguage language(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(language.loaded());
    ElWindow t(3);
    t.project.kr.Kr_ExtraEl(1).typ = 2;
    ExtraElWindow w{t.prompt, language.texts(), t.host, t.project};
    w.Show();
    auto* kind = w.findChild<QComboBox*>(QStringLiteral("Combo1_1"));
    ASSERT_EQ(kind->currentText(), QStringLiteral("Fläkt"));

    QStringList former;
    for (int n = Language::FirstText; n <= Language::LastText; ++n)
        former << language.texts().Strings(n);
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    FollowLanguageInWindows(w, language.texts(), former);

    EXPECT_EQ(kind->currentIndex(), 2);
    EXPECT_EQ(kind->currentText(), QStringLiteral("Fan"));
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("Combo1_0"))->itemText(1), QStringLiteral("Power and factor"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1_0"))->toolTip(), QStringLiteral("Description"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Antnamn"))->text(), QStringLiteral("3 users"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("totstr"))->text().startsWith(QStringLiteral("Total energy ")))
        << w.findChild<QLabel*>(QStringLiteral("totstr"))->text().toStdString();
    EXPECT_EQ(t.project.kr.Kr_ExtraEl(1).typ, 2);
    EXPECT_EQ(w.workingList().Krt_ExtraEl(1).typ, 2);
}

// Each time the window becomes active it is the current form again, which the main window's
// Edit > Delete acts on.
TEST(ExtraElWindow, BecomingActiveMakesItTheCurrentForm)
{
    ElWindow t(3);
    t.w.Show();
    QWidget other;
    t.host.currentForms << &other << &other;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&t.w, &activate);
    ASSERT_FALSE(t.host.currentForms.isEmpty());
    EXPECT_EQ(t.host.currentForms.last(), &t.w);
}

// Every number box of a row refuses a number too large for a single, one too large for any number,
// "NaN" and a letter with one message at OK, shows its value again and leaves the project's list alone.
TEST(ExtraElWindow, EveryNumberBoxRefusesWhatItCannotHold)
{
    for (const char* bad : {"1e40", "1e400", "NaN", "x"})
        for (const char* name : {"Text2_0", "Text3_0", "Text4_0", "Text5_0", "Text6_0"}) {
            SCOPED_TRACE(std::string(name) + " " + bad);
            ElWindow t(3);
            t.project.kr.Kr_ExtraEl(0).typ = 2;
            t.project.kr.Kr_ExtraEl(0).Data_3 = 50;
            const ExtraElUser before = t.project.kr.Kr_ExtraEl(0);
            t.w.Show();
            QLineEdit* box = t.find(QString::fromLatin1(name));
            ASSERT_TRUE(box->isVisible());
            const QString shown = box->text();
            t.enter(QString::fromLatin1(name));
            box->setText(QString::fromLatin1(bad));
            t.find<QPushButton>(QStringLiteral("ok"))->click();
            ASSERT_EQ(t.prompt.messages().size(), 1);
            EXPECT_EQ(box->text(), shown);
            EXPECT_TRUE(t.w.isVisible());
            EXPECT_TRUE(t.project.kr.Kr_ExtraEl(0) == before);
            EXPECT_TRUE(t.host.calculations.isEmpty());
        }
}

TEST(ExtraElWindow, ShowsOneLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        ElWindow t;
        ExtraElWindow w{t.prompt, language.texts(), t.host, t.project};
        w.Show();
        w.findChild<QComboBox*>(QStringLiteral("Combo1_1"))->setCurrentIndex(2);
        testing::SaveScreenshot(w, QStringLiteral("extra_el_") + QString::fromLatin1(file).left(2));
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(w.minimumSizeHint().height(), 700) << file;
    }
}

TEST(ExtraElWindow, PrintShowsTheEditsNotYetStoredAndStoresNothing)
{
    ElWindow t;
    t.w.Show();
    auto* print = t.find<QPushButton>(QStringLiteral("EEF_Print"));
    EXPECT_FALSE(print->isEnabled());
    int printed = 0;
    float power = -1;
    t.w.setPrint([&](const ExtraElList& list) {
        ++printed;
        power = list.Krt_ExtraEl(0).Effekt;
        EXPECT_FALSE(t.find<QLabel>(QStringLiteral("Utskr_panel"))->isHidden());
    });
    ASSERT_TRUE(print->isEnabled());
    t.find(QStringLiteral("Text4_0"))->setText(QStringLiteral("4"));
    print->click();
    EXPECT_EQ(printed, 1);
    EXPECT_FLOAT_EQ(power, 4);
    EXPECT_TRUE(t.find<QLabel>(QStringLiteral("Utskr_panel"))->isHidden());
    EXPECT_FLOAT_EQ(t.project.kr.Kr_ExtraEl(0).Data_1, 0);
    EXPECT_EQ(t.host.stamps, 0);

    // A refused number prints nothing.
    t.find(QStringLiteral("Text4_0"))->setText(QStringLiteral("abc"));
    print->click();
    EXPECT_EQ(printed, 1);
    t.find<QPushButton>(QStringLiteral("cancel"))->click();
}

}  // namespace
}  // namespace kr7
