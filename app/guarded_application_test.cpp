// An error a window's handler lets go reaches the user as a message, and the program goes on.
#include "app/application.h"
#include "app/grunden.h"
#include "app/guarded_application.h"
#include "core/base/errors.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// A control whose handler fails as a box did that read a number too large to hold.
class FailingControl : public QObject {
public:
    // Counts the events that got past the throw; a User event throws first and leaves it
    // unchanged.
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw OverflowError(QStringLiteral("1e400"));
        ++handled;
        return QObject::event(e);
    }
};

}  // namespace

TEST(GuardedDelivery, AnErrorAHandlerLetsGoIsReportedAndTheNextEventIsDelivered)
{
    FailingControl control;
    QStringList reported;
    auto report = [&reported](const QString& what) { reported << what; };
    QEvent failing(QEvent::User);
    // The exception must end inside DeliverGuarded: the call gives false and the report gets the
    // error's text.
    EXPECT_FALSE(DeliverGuarded([&] { return QCoreApplication::sendEvent(&control, &failing); }, report));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported.front().isEmpty());
    // User + 1 is a different type, so this event passes the throw: handled goes from 0 to 1 and
    // reported stays at 1.
    QEvent next(QEvent::Type(QEvent::User + 1));
    DeliverGuarded([&] { return QCoreApplication::sendEvent(&control, &next); }, report);
    EXPECT_EQ(control.handled, 1);
    EXPECT_EQ(reported.size(), 1);
}

TEST(GuardedDelivery, TheProgramTellsTheUserInItsLanguageAndGoesOn)
{
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"),
                                                     QStringLiteral("Climate")}));
    kr7::testing::ScriptedPrompt prompt;
    // Data and registry both lie under the temporary folder, so the language changes below are
    // kept apart from the user's own settings.
    Application app(root.path(), &prompt, StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry"))));
    ASSERT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app.settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        // Drops whatever the start or the change of language has shown, so the count of 1 below
        // covers the error message alone.
        prompt.clear();
        app.showUnexpectedError(QStringLiteral("Overflow"));
        ASSERT_EQ(prompt.messages().size(), 1);
        const QString text = prompt.messages().front();
        // Fetched again in each round, after the change of language, so the expected texts are
        // those of the language in use. The message must begin with text 4561, hold the error's
        // own text and end with text 4562.
        const Texts& texts = app.settings().Language();
        EXPECT_TRUE(text.startsWith(texts.Strings(4561))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Overflow")));
        EXPECT_TRUE(text.endsWith(texts.Strings(4562))) << text.toStdString();
    }
    EXPECT_TRUE(app.mainWindow().isVisible());
    // Reporting an error must neither close the window nor ask for the program's end.
    EXPECT_FALSE(app.endRequested());
}
