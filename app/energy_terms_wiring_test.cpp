// The explanation of the building's energy use from the main window's "Begrepp" menu.
#include "app/wiring_fixture.h"
#include "app/mainwindow/menu_tree.h"
#include "app/windows/energy_terms_window.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kr7 {
namespace {

using EnergyTermsWiring = kr7::testing::WiredProgram;

// The test opens the window twice: first in the language the program starts with, clicking through
// the question marks, then in the other language to check the drawing alone. At the end it goes
// through the text numbers of both language files.
TEST_F(EnergyTermsWiring, TheQuestionMarksExplainTheSystemBoundaries)
{
    // A reference, not a copy: after SetLanguage further down, the same t gives the texts of the
    // newly loaded language, and the second opening is checked against those.
    const Texts& t = app->settings().Language();
    bool seen = false;
    // The lambda has to be queued before choose(), which does not return while the modal window is
    // open; the timer fires inside that window's event loop. An ASSERT in it leaves only the
    // lambda, so seen tells the test body whether the window was reached.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<DefinitationEnergyElectrical*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_FALSE(w->Explain->isVisible());
        kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_terms_drawing_%1").arg(app->settings().DefinedLanguage()));
        // Checked once with the panel still closed and again further down with an explanation
        // showing, so that both states of the window are covered.
        const QStringList drawing = kr7::testing::UnboundTexts(*w, t);
        EXPECT_TRUE(drawing.isEmpty()) << drawing.join(u'\n').toStdString();
        w->AskMe[1]->click();
        EXPECT_TRUE(w->Explain->isVisible());
        EXPECT_EQ(w->ExplainText[1]->text(), t.Strings(5263));
        EXPECT_EQ(w->ExplainTextH[4]->text(), t.Strings(5268));
        // Every click starts from an empty panel.
        w->AskMe[0]->click();
        EXPECT_EQ(w->ExplainText[1]->text(), t.Strings(5262));
        // AskMe[0] fills entry 1 and leaves entry 2 blank in both columns, so a click has to clear
        // labels it has no text for as well as write those it uses.
        EXPECT_TRUE(w->ExplainText[2]->text().isEmpty());
        EXPECT_TRUE(w->ExplainTextH[2]->text().isEmpty());
        // The one without an explanation says so.
        w->AskMe[4]->click();
        EXPECT_EQ(w->ExplainHeader->text(), t.Strings(5278));
        // The message is put together around the index of the button clicked: AskMe[4] gives text
        // 5279, then "4", then text 5280.
        EXPECT_EQ(w->ExplainText[1]->text(), t.Strings(5279) + QStringLiteral("4") + t.Strings(5280));
        w->AskMe[3]->click();
        // Three texts share one label here, parted by blank lines, where the clicks on AskMe[0]
        // and AskMe[1] put a single text in it.
        EXPECT_EQ(w->ExplainText[1]->text(),
                  t.Strings(5271) + QStringLiteral("\n\n") + t.Strings(5272) + QStringLiteral("\n\n") + t.Strings(5273));
        const QStringList unbound = kr7::testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // Measured while the panel is open and holds the three paragraphs of AskMe[3], so the
        // limit applies to the window with an explanation in it.
        EXPECT_LE(w->sizeHint().height(), 740);
        kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_terms_%1").arg(app->settings().DefinedLanguage()));
        w->findChild<QPushButton*>(QStringLiteral("Explaincancel"))->click();
        EXPECT_FALSE(w->Explain->isVisible());
        // Closing the window ends its event loop and lets choose() return; a lambda that left it
        // open would leave the test waiting.
        w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUDefinitationEnergyElectrical"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    choose("MNUDefinitationEnergyElectrical");
    EXPECT_TRUE(seen);
    // The drawing in the other language too.
    QString other = app->settings().DefinedLanguage().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("Svenska.cod")
                        : QStringLiteral("English.cod");
    // A result other than 2 stops the test before the second opening, which would otherwise be
    // checked in the wrong language. A program running in "English" switches to Svenska.cod, any
    // other to English.cod.
    ASSERT_EQ(app->settings().Language().SetLanguage(other), 2);
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<DefinitationEnergyElectrical*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        const QStringList unbound = kr7::testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The first two letters of the file name mark the picture: "Sv" or "En".
        kr7::testing::SaveScreenshot(*w, QStringLiteral("energy_terms_drawing_") + other.left(2));
        w->reject();
    });
    choose("MNUDefinitationEnergyElectrical");
    // Both language files hold every text of the window.
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        // A number the file lacks reads as itself in angle brackets, so 5262 would come back as
        // "<5262>". The loop covers 36 numbers, both ends included, and the message names the file
        // and the number that failed.
        for (int n = 5262; n <= 5297; ++n)
            EXPECT_NE(language.texts().Strings(n), QStringLiteral("<%1>").arg(n)) << file << " " << n;
    }
}

// The Swedish file holds the windows' own words as the program writes them: the heading of the whole
// use with its five leading blanks, and the energy window's "El for Belysning m.m." as it is spelt there.
TEST_F(EnergyTermsWiring, TheSwedishHeadingsAndLabelsAreTheProgramsOwnWords)
{
    QString swedish = QStringLiteral("Svenska.cod");
    // Loaded before the window opens, because the expected words below are Swedish literals and
    // not lookups in the current language.
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<DefinitationEnergyElectrical*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->Header->text(), QStringLiteral("     Byggnadens energi-användning"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("     Byggnadens energi-användning"));
        w->reject();
    });
    choose("MNUDefinitationEnergyElectrical");
    EXPECT_TRUE(seen);
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUDefinitationEnergy"));
    ASSERT_NE(entry, nullptr);
    // This entry is hidden at start, unlike the one above, and is shown before it is chosen.
    entry->setVisible(true);
    // Both lambdas set the same flag. Without the reset the last check would pass on the first
    // window's visit even if the second window did not open.
    seen = false;
    // Queued only after the first choose() has returned; queued earlier, it could fire in the
    // first window's loop, where the cast to DefinitationEnergy would give null.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<DefinitationEnergy*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        QLabel* el = w->findChild<QLabel*>(QStringLiteral("ElBelysning"));
        ASSERT_NE(el, nullptr);
        EXPECT_EQ(el->text(), QStringLiteral("El for Belysning m.m."));
        w->reject();
    });
    choose("MNUDefinitationEnergy");
    EXPECT_TRUE(seen);
}

// The drawing's example values beside its flows, and the built-in Swedish texts where the language file
// has none of the window's numbers (what loading a file leaves for a number it lacks).
TEST_F(EnergyTermsWiring, TheWholeUseShowsItsExampleValuesAndItsOwnTextsWhereTheLanguageLacksThem)
{
    QString swedish = QStringLiteral("Svenska.cod");
    Language& language = app->settings().Language();
    ASSERT_EQ(language.SetLanguage(swedish), 2);
    // Puts the mark of a missing text on 35 of the 36 numbers. 5263 is left out because it gets a
    // real text below, to show that an entry of the language is preferred to the built-in one.
    for (int n = 5262; n <= 5297; ++n)
        if (n != 5263)
            language.setStrings(n, QStringLiteral("<%1>").arg(n));
    language.setStrings(5263, QStringLiteral("Egen förklaring"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<DefinitationEnergyElectrical*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        QStringList values;
        // Only labels carrying the dynamic property TermsUnit are values of the drawing; for other
        // labels property() returns an invalid QVariant and they are skipped.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->property("TermsUnit").isValid())
                values << l->text();
        // Both lists are sorted, so the place of a label in the window does not matter, but
        // repeats still count: ten values in all, with "23 kWh" twice and "7 kWh" four times.
        values.sort();
        QStringList expected{QStringLiteral("17 kWh el"), QStringLiteral("19 kWh el"), QStringLiteral("49 kWh"),
                             QStringLiteral("19 kWh"),    QStringLiteral("23 kWh"),    QStringLiteral("23 kWh")};
        for (int i = 0; i < 4; ++i)
            expected << QStringLiteral("7 kWh");
        expected.sort();
        EXPECT_EQ(values, expected);
        QLabel* production = w->findChild<QLabel*>(QStringLiteral("Varmeproduktion"));
        ASSERT_NE(production, nullptr);
        EXPECT_EQ(production->text(), QStringLiteral("Värme- produktion"));
        // The built-in texts; the language's own entry wins.
        EXPECT_EQ(w->Header->text(), QStringLiteral("     Byggnadens energi-användning"));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Kylbehov"))->text(), QStringLiteral("Kylbehov"));
        w->AskMe[0]->click();
        EXPECT_TRUE(w->ExplainText[1]->text().startsWith(
            QStringLiteral("Bilden nedan illustrerar de olika systemgränser som kan sättas kring en byggnad")));
        w->AskMe[1]->click();
        EXPECT_EQ(w->ExplainText[1]->text(), QStringLiteral("Egen förklaring"));
        // This label shows text 5268, which now holds "<5268>", so the built-in wording stands in
        // for it, while the label checked just before shows the language's own 5263.
        EXPECT_EQ(w->ExplainTextH[4]->text(), QStringLiteral("kyla (fjärrkyla):"));
        w->AskMe[4]->click();
        EXPECT_EQ(w->ExplainHeader->text(), QStringLiteral("Fel i start av förklaringstext!"));
        w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    choose("MNUDefinitationEnergyElectrical");
    EXPECT_TRUE(seen);
}

// The two shorter explanations, in both languages: their question marks, and the heat window's way on
// to the energy window, after which the user is back at the main window.
TEST_F(EnergyTermsWiring, TheShortExplanationsOpenFromTheirEntries)
{
    // Two languages times two entries give four rounds, each opening its window from the menu
    // anew.
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString file = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        const Texts& t = app->settings().Language();
        const QString lang = QString::fromLatin1(language).left(2);
        for (const char* name : {"MNUDefinitationEnergy", "MNUDefinitationEnergyHeat"}) {
            QAction* entry = menuItem(app->mainWindow(), QString::fromLatin1(name));
            ASSERT_NE(entry, nullptr) << name;
            // Hidden at start, but working: shown (as by "show all menus") it opens its window.
            EXPECT_FALSE(menuEntryComesLater(entry)) << name;
            entry->setVisible(true);
            EXPECT_TRUE(entry->isEnabled()) << name;
            const bool heat = QLatin1String(name) == QLatin1String("MNUDefinitationEnergyHeat");
            bool seen = false, energySeen = false;
            QTimer::singleShot(0, [&] {
                auto* w = qobject_cast<DefinitationEnergy*>(QApplication::activeModalWidget());
                ASSERT_NE(w, nullptr);
                seen = true;
                // Both entries open the same class, so the cast cannot tell them apart; the object
                // name does. Dropping "MNU" from "MNUDefinitationEnergyHeat" leaves
                // "DefinitationEnergyHeat".
                EXPECT_EQ(w->objectName(), QString::fromLatin1(name).mid(3));
                EXPECT_EQ(w->Header->text(), t.Strings(heat ? 5706 : 5707));
                const QStringList drawing = kr7::testing::UnboundTexts(*w, t);
                EXPECT_TRUE(drawing.isEmpty()) << drawing.join(u'\n').toStdString();
                EXPECT_LE(w->sizeHint().height(), 740);
                EXPECT_LE(w->sizeHint().width(), 1366);
                kr7::testing::SaveScreenshot(*w, QStringLiteral("%1_%2").arg(w->objectName(), lang));
                // The array has a null entry where a window lacks the question mark: number 9
                // exists in the energy window only, number 5 in both.
                EXPECT_EQ(w->AskMe[9] != nullptr, !heat);
                EXPECT_NE(w->AskMe[5], nullptr);
                w->AskMe[0]->click();
                EXPECT_TRUE(w->Explain->isVisible());
                // The first question mark uses the window's own heading as both the header and the
                // text of its explanation.
                EXPECT_EQ(w->ExplainHeader->text(), w->Header->text());
                EXPECT_EQ(w->ExplainText->text(), w->Header->text());
                w->AskMe[2]->click();
                EXPECT_EQ(w->ExplainHeader->text(), t.Strings(5714));
                EXPECT_EQ(w->ExplainText->text(), t.Strings(5714));
                w->AskMe[4]->click();
                EXPECT_EQ(w->ExplainHeader->text(), t.Strings(5278));
                EXPECT_EQ(w->ExplainText->text(), t.Strings(5279) + QStringLiteral("4") + t.Strings(5280));
                const QStringList unbound = kr7::testing::UnboundTexts(*w, t);
                EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
                kr7::testing::SaveScreenshot(*w, QStringLiteral("%1_explain_%2").arg(w->objectName(), lang));
                w->findChild<QPushButton*>(QStringLiteral("Explaincancel"))->click();
                EXPECT_FALSE(w->Explain->isVisible());
                // The energy window has no further step and is closed here. The heat window goes
                // on through its Energi button instead.
                if (!heat) {
                    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
                    return;
                }
                // Queued before the click on Energi, for the same reason as the outer timer: the
                // click opens another modal window, and this lambda runs in that window's loop.
                QTimer::singleShot(0, [&] {
                    auto* e = qobject_cast<DefinitationEnergy*>(QApplication::activeModalWidget());
                    ASSERT_NE(e, nullptr);
                    // The cast would accept the heat window too, so the name is what proves that
                    // the energy window is now the active one.
                    EXPECT_EQ(e->objectName(), QStringLiteral("DefinitationEnergy"));
                    energySeen = true;
                    e->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
                });
                w->findChild<QPushButton*>(QStringLiteral("Energi"))->click();
            });
            choose(name);
            EXPECT_TRUE(seen) << name;
            // The second window must have been reached from the heat window and must not have been
            // from the energy window, so the flag has to equal heat in each round.
            EXPECT_EQ(energySeen, heat) << name;
            // The lambda clicks no Cancel in the heat window, so this also checks that it has gone
            // once the energy window opened from it is closed.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
        }
    }
}

}  // namespace
}  // namespace kr7
