#include "app/startup/present.h"

#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QApplication>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QCoreApplication>
#include <QResizeEvent>

#include <vector>

#include "core/settings/language.h"

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// A click of the left button on the widget (at its centre unless told), as the window system sends it.
void clickOn(QWidget* w, QPoint at = {})
{
    const QPointF p = at.isNull() ? QPointF(w->rect().center()) : QPointF(at);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void keyOn(QWidget* w, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(Present, EveryEntryHandsItsChoiceToTheStartUp)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    for (int i = 0; i < 7; ++i) {
        Present form(english.texts());
        form.showMenu();
        if (i == 0)
            kr7::testing::SaveScreenshot(form, QStringLiteral("start_menu_english"));
        form.findChild<QPushButton*>(QStringLiteral("TextIn_%1").arg(i))->click();
        EXPECT_EQ(form.SelType, 2);
        EXPECT_EQ(form.SetMode, i);
    }
}

// The offer of a newer edition carries the update server's release text: shown as the text it is, so
// markup from the server cannot load a file of this computer into the window.
TEST(Present, TheOfferShowsTheServersTextAsPlainText)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Present form(english.texts());
    const QString offer = QStringLiteral("Available version 2016.3.10. Made:<img src=\"/home/user/private.png\">");
    form.offerUpdate(offer);
    QLabel* label = form.findChild<QLabel*>(QStringLiteral("Label4_1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), offer);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(Present, ClosingOrEndingWhileTheMenuWaitsEndsTheProgram)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    {
        Present form(english.texts());
        form.show();
        form.showMenu();
        QTimer::singleShot(20, &form, [&form] { form.close(); });
        form.waitForChoice();
        EXPECT_EQ(form.SetMode, Present::EndChosen);
    }
    Present form(english.texts());
    form.show();
    form.showMenu();
    QTimer::singleShot(20, &form, [&form] { form.ShutDown->click(); });
    form.waitForChoice();
    EXPECT_EQ(form.SetMode, Present::EndChosen);
}

TEST(Present, TheEntryUnderTheMouseIsMarked)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Present form(english.texts());
    const struct {
        int index;
        int expected;
    } cases[] = {{2, 2}, {2, 2}, {7, -1}, {-5, -1}, {6, 6}, {0, 0}};
    for (const auto& c : cases) {
        form.visaAllDara(c.index);
        EXPECT_EQ(form.WxT, c.expected) << c.index;
    }
    // A picture only notes where the pointer is; the pointer over a text entry lights that entry.
    const QString before = form.TextIn[2]->styleSheet();
    form.visaAllDara(2);
    EXPECT_EQ(form.TextIn[2]->styleSheet(), before);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.TextIn[2], &enter);
    EXPECT_TRUE(form.TextIn[2]->styleSheet().contains(QStringLiteral("#ffffff;")));
    EXPECT_TRUE(form.TextIn[0]->styleSheet().contains(QStringLiteral("#000950")));
}

TEST(Present, ThePicturesChooseAsTheirEntriesDo)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    for (int i = 0; i < 5; ++i) {
        Present form(english.texts());
        form.show();
        form.showMenu();
        QWidget* picture = form.findChild<QWidget*>(QStringLiteral("EnergiPic_%1").arg(i));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        clickOn(picture);
        EXPECT_EQ(form.SelType, 2) << i;
        EXPECT_EQ(form.SetMode, i);
    }
}

// Once the program is made ready, the splash picture shrinks away in steps of 100 twips, keeping its
// proportions, and is then hidden.
// A language file that lacks a text of the start form gives it its built-in wording; one that has it keeps
// its own.
TEST(Present, TheStartFormsTextsHaveTheirBuiltInWordingWhereTheLanguageLacksThem)
{
    Language language;
    for (int n : {4354, 4359, 4367})
        language.setStrings(n, QStringLiteral("<%1>").arg(n));
    language.setStrings(4366, QStringLiteral("open project"));
    SetStartFormDefaultTexts(language);
    EXPECT_EQ(language.Strings(4354), QStringLiteral("Avsluta KR7"));
    EXPECT_EQ(language.Strings(4359), QStringLiteral(" kan ej hittas! Som startvärden används inbyggd kontortyp."));
    EXPECT_EQ(language.Strings(4367),
              QStringLiteral("Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val"));
    EXPECT_EQ(language.Strings(4366), QStringLiteral("open project"));
}

TEST(Present, TheSplashPictureShrinksAwayInStepsOf100Twips)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Present form(english.texts());
    form.show();
    QApplication::processEvents();
    const QSize inner = form.contentsRect().size();
    std::vector<QSize> sizes;
    struct Recorder : QObject {
        std::vector<QSize>& sizes;
        explicit Recorder(std::vector<QSize>& s) : sizes(s) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                sizes.push_back(static_cast<QResizeEvent*>(e)->size());
            return false;
        }
    } recorder(sizes);
    form.MyFront->installEventFilter(&recorder);
    form.shrinkSplash();
    ASSERT_GT(sizes.size(), std::size_t(inner.height() / 7));
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_LT(sizes[i].height(), sizes[i - 1].height()) << i;
        EXPECT_LE(sizes[i - 1].height() - sizes[i].height(), 7) << i;
        EXPECT_NEAR(double(sizes[i].width()) / inner.width(), double(sizes[i].height()) / inner.height(), 0.05) << i;
    }
    EXPECT_LE(sizes.back().height(), 7);
    EXPECT_FALSE(form.MyFront->isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST(Present, AKeyOrAClickPutsTheSplashAway)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    {
        // During the start-up the splash is only hidden; the menu brings the form back.
        Present form(english.texts());
        form.show();
        keyOn(&form, Qt::Key_A);
        EXPECT_FALSE(form.isVisible());
        form.showMenu();
        EXPECT_TRUE(form.isVisible());
        // While the menu waits for a choice a stray click changes nothing.
        QTimer::singleShot(20, &form, [&form] {
            clickOn(&form, QPoint(2, 2));
            EXPECT_TRUE(form.isVisible());
            form.TextIn[1]->click();
        });
        form.waitForChoice();
        EXPECT_EQ(form.SetMode, 1);
    }
    {
        // Once the main window has taken over, a click on the progress panel unloads the form.
        Present form(english.texts());
        int unloaded = 0;
        form.unload = [&unloaded] { ++unloaded; };
        form.show();
        clickOn(form.VadSker);
        EXPECT_EQ(unloaded, 1);
        keyOn(&form, Qt::Key_X);
        EXPECT_EQ(unloaded, 2);
    }
    // A click on the splash picture takes the picture away only.
    Present form(english.texts());
    form.show();
    clickOn(form.MyFront);
    EXPECT_FALSE(form.MyFront->isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST(Present, TheMessagePanelStaysUntilOkOrItsTimeOutWithoutHoldingTheProgram)
{
    kr7::testing::ShippedLanguage english(QStringLiteral("English.cod"));
    Present form(english.texts());
    form.show();
    EXPECT_EQ(form.TimerShutdown->interval(), 20000);
    EXPECT_EQ(form.MessageOk->text(), english.texts().Strings(16));
    // The notice is up at once and nothing waits for it; OK takes it away and lets its caller go on.
    int acknowledged = 0;
    form.showMessage(QStringLiteral("Läser projektet"), [&] { ++acknowledged; });
    EXPECT_EQ(form.Go, 0);
    EXPECT_TRUE(form.Message->isVisible());
    EXPECT_EQ(form.Message->geometry(), form.rect());
    EXPECT_EQ(form.MessageText->text(), QStringLiteral("Läser projektet"));
    EXPECT_TRUE(form.TimerShutdown->isActive());
    EXPECT_EQ(acknowledged, 0);
    form.MessageOk->click();
    EXPECT_EQ(form.Go, 1);
    EXPECT_FALSE(form.Message->isVisible());
    EXPECT_FALSE(form.TimerShutdown->isActive());
    EXPECT_EQ(acknowledged, 1);
    form.MessageOk->click();
    EXPECT_EQ(acknowledged, 1);  // once

    // Without an answer the time-out takes the notice away; a late OK changes nothing.
    form.TimerShutdown->setInterval(30);
    acknowledged = 0;
    form.showMessage(QStringLiteral("Läser projektet"), [&] { ++acknowledged; });
    QElapsedTimer clock;
    clock.start();
    while (acknowledged == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(acknowledged, 1);
    EXPECT_EQ(form.Go, 1);
    EXPECT_FALSE(form.Message->isVisible());
    form.MessageOk->click();
    EXPECT_EQ(acknowledged, 1);

    // A second notice waits for an answer of its own.
    int second = 0;
    form.TimerShutdown->setInterval(20000);
    form.showMessage(QStringLiteral("Sparar"), [&] { ++second; });
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(form.Message->isVisible());
    form.MessageOk->click();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(acknowledged, 1);
}

TEST(Present, TheMenuStaysOnTheScreen)
{
    kr7::testing::ShippedLanguage svenska(QStringLiteral("Svenska.cod"));
    Present form(svenska.texts());
    form.show();
    const QRect area = form.screen()->availableGeometry();
    // Placed where a splash of its own size would sit centred on a wide screen: the menu is wider.
    form.move(area.left() + area.width() * 2 / 5, area.top() + 40);
    form.showMenu();
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.left(), area.left());
    EXPECT_GE(frame.top(), area.top());
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right());
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom());
    }
    EXPECT_LE(frame.width(), 1366);
    EXPECT_LE(frame.height(), 740);
}

TEST(Present, TheMenuShowsLanguageTextsOnly)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded());
        Present form(language.texts());
        form.show();
        form.showMenu();
        const QStringList unbound = kr7::testing::UnboundTexts(form, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        // The edition's caption too: "Utgåva" in Swedish, "Edition" in English.
        EXPECT_EQ(form.Label2->text(), language.texts().Strings(5063)) << file;
        kr7::testing::SaveScreenshot(form, QStringLiteral("start_menu_%1").arg(QLatin1String(file)));
    }
}

}  // namespace
