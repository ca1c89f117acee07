// The print dialog as the user reaches it: File > Print, the standard-print command, and what the print
// run hands to the preview.
#include "app/print_wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace kr7::testing {
namespace {

using PrintWiring = PrintWiredProgram;

TEST_F(PrintWiring, FilePrintPrintsTheConstructionPageUnderItsHeader)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    printFromMenu([](PrintView& v) {
        EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("0"));
        EXPECT_FALSE(v.Ok_button->isEnabled());
        v.findChild<QCheckBox*>(QStringLiteral("Qption_0"))->click();
        EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("1"));
        v.Ok_button->click();
    });
    ASSERT_EQ(app->printPreviews().size(), 1u);
    const PrintDocument& d = app->printPreview()->document();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList texts = pageTexts(d, 0);
    EXPECT_TRUE(texts.contains(T(821))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(T(620)));
    EXPECT_TRUE(texts.contains(T(2508)));
    EXPECT_FALSE(T(2508).isEmpty());
}

TEST_F(PrintWiring, EveryJobOfAOneJobPerPagePrintoutStaysViewable)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 0;
    printFromMenu([](PrintView& v) {
        v.findChild<QCheckBox*>(QStringLiteral("Qption_0"))->click();
        v.findChild<QCheckBox*>(QStringLiteral("AutoPrint_21"))->setChecked(false);
        v.findChild<QCheckBox*>(QStringLiteral("Qption_21"))->click();
        EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("2"));
        v.Ok_button->click();
    });
    ASSERT_EQ(app->printPreviews().size(), 2u);
    for (const auto& w : app->printPreviews()) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->document().pageCount(), 1);
    }
    EXPECT_TRUE(pageTexts(app->printPreviews()[0]->document(), 0).contains(T(821)));
    EXPECT_TRUE(pageTexts(app->printPreviews()[1]->document(), 0).contains(QStringLiteral("Horisont för byggnad")));
}

TEST_F(PrintWiring, TheDesignPowerPageOnceTheDesignPowerIsWorkedOut)
{
    choose("MNUFile_new1");
    app->project().designPower.Bl_DimLocked = 1;
    printFromMenu([](PrintView& v) {
        QCheckBox* kind = v.findChild<QCheckBox*>(QStringLiteral("Qption_8"));
        ASSERT_TRUE(kind->isEnabled());
        kind->click();
        v.Ok_button->click();
    });
    ASSERT_NE(app->printPreview(), nullptr);
    const QStringList texts = pageTexts(app->printPreview()->document(), 0);
    EXPECT_TRUE(texts.contains(T(2412))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(T(3579)));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(PrintWiring, StandardPrintPrintsTheStoredChoiceWithoutTheDialog)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("mnuStandardPrint"));
    ASSERT_NE(entry, nullptr);
    // The entry shows with all menus shown.
    entry->setVisible(true);
    EXPECT_TRUE(entry->isEnabled());
    app->settings().setStdPr2(0, 1);  // construction
    choose("mnuStandardPrint");
    ASSERT_NE(app->printPreview(), nullptr);
    EXPECT_TRUE(pageTexts(app->printPreview()->document(), 0).contains(T(821)));
    EXPECT_FALSE(app->printEngine().hasPrintview());
}

TEST_F(PrintWiring, ExtraElectricityPagesFollowTheProjectsListOfSixtyRows)
{
    choose("MNUFile_new1");
    app->project().kr.Kr_Antal_ExtraEl = 31;
    EXPECT_EQ(app->printProjectFacts().ExtraElectricalPages, 1);
    app->project().kr.Kr_Antal_ExtraEl = 61;
    EXPECT_EQ(app->printProjectFacts().ExtraElectricalPages, 2);
}

TEST_F(PrintWiring, TheDialogInBothLanguages)
{
    choose("MNUFile_new1");
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(name);
        printFromMenu([&](PrintView& v) {
            EXPECT_LE(v.width(), 1366);
            EXPECT_LE(v.height(), 768);
            if (dir.isEmpty())
                return;
            for (int tab = 0; tab < v.SSTab1->count(); ++tab) {
                if (!v.SSTab1->isTabVisible(tab))
                    continue;
                v.SSTab1->setCurrentIndex(tab);
                v.grab().save(QDir(dir).filePath(QStringLiteral("printview_%1_%2.png").arg(name.left(2)).arg(tab)));
            }
        });
    }
}

}  // namespace
}  // namespace kr7::testing
