// The print dialog as the user reaches it: File > Print, the standard-print command, and what the print
// run hands to the preview.
#include "app/print_wiring_fixture.h"
#include <QStandardPaths>
#include <QRegularExpression>
#include <QProcess>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "core/numbers/units.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/bygg_kon.h"
#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"
#include "project/services/project_scale.h"
#include "model/envelope/um_class.h"
#include "model/schedules/shema_grupp.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDialog>
#include <QTimer>

#include <map>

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

// File > Print: once the print window has closed, through Cancel or through a print, the main window
// has its normal pointer again.
TEST_F(PrintWiring, FilePrintLeavesTheNormalPointerWhenThePrintWindowCloses)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print);
        printFromMenu([&](PrintView& v) {
            if (print) {
                v.findChild<QCheckBox*>(QStringLiteral("Qption_0"))->click();
                v.Ok_button->click();
            }
        });
        EXPECT_EQ(app->mainWindow().cursor().shape(), Qt::ArrowCursor);
    }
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
    EXPECT_TRUE(pageTexts(app->printPreviews()[1]->document(), 0).contains(T(9445)));
}

// The print window stays loaded, hidden, after a print of the result tables, and the print's preview
// window stays open: after a change of language both read in the language chosen now, the energy
// units with its year word and the preview's page line with its words.
TEST_F(PrintWiring, WindowsKeptOverAChangeOfLanguageShowTheLanguageChosenNow)
{
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    choose("MNU_TESTNEW");
    QWidget* launcher = visibleWindowNamed("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    control<QPushButton>(*launcher, QStringLiteral("Meny_6"))->click();  // the result tables' print
    ASSERT_TRUE(app->printEngine().hasPrintview());
    PrintPreviewWindow* preview = app->printPreview();
    ASSERT_NE(preview, nullptr);
    const QString swedishYear = app->settings().languageEnvironment().YearWord;
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(english), 2);
    const QString englishYear = app->settings().languageEnvironment().YearWord;
    ASSERT_NE(swedishYear, englishYear);
    const auto* line = preview->findChild<QLabel*>(QStringLiteral("PageNumber"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("Page 1 of 1"));
    printFromMenu([&](PrintView& v) {
        // The texts are composed when the window system activates the shown window.
        for (int i = 0; i < 100 && !v.isActiveWindow(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(v.isActiveWindow());
        for (QComboBox* list : {v.EneVal1, v.EneVal2}) {
            ASSERT_EQ(list->count(), 8);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(list->itemText(i), EnergySortText(i, englishYear)) << i;
        }
        EXPECT_EQ(v.EneVal0->text(), EnergySortText(app->settings().StaplesPropESort, englishYear));
    });
}

// The horizon pages are titled in the program's language, Swedish and English; printing leaves the
// project's horizons with the names they had.
TEST_F(PrintWiring, TheHorizonPagesAreTitledInTheProgramsLanguage)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    const QString building = app->project().BuildingHorizon.Name, collector = app->project().CollectorHorizon.Name;
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        printFromMenu([](PrintView& v) {
            for (const char* page : {"21", "22"}) {
                v.findChild<QCheckBox*>(QStringLiteral("AutoPrint_") + QLatin1String(page))->setChecked(false);
                v.findChild<QCheckBox*>(QStringLiteral("Qption_") + QLatin1String(page))->click();
            }
            v.Ok_button->click();
        });
        ASSERT_FALSE(app->printPreviews().empty());
        const PrintDocument& d = app->printPreviews().back()->document();
        ASSERT_EQ(d.pageCount(), 2);
        EXPECT_TRUE(pageTexts(d, 0).contains(T(9445))) << pageTexts(d, 0).join(u'|').toStdString();
        EXPECT_TRUE(pageTexts(d, 1).contains(T(9446))) << pageTexts(d, 1).join(u'|').toStdString();
        const QString other = QString::fromLatin1(language) == QLatin1String("ENGLISH") ? QStringLiteral("Horisont") : QStringLiteral("Horizon");
        for (int p = 0; p < 2; ++p)
            EXPECT_TRUE(pageTexts(d, p).filter(other).isEmpty()) << pageTexts(d, p).join(u'|').toStdString();
        EXPECT_EQ(app->project().BuildingHorizon.Name, building);
        EXPECT_EQ(app->project().CollectorHorizon.Name, collector);
    }
}

// After a recalculation refused for a facade U-value of -0.5 the printed result table shows no figures:
// not the sun through the windows the run before left beside the refused run's emptied rows. Once the
// value is mended, the next recalculation prints the figures of before again.
TEST_F(PrintWiring, AfterARefusedRecalculationTheResultTablePrintsNoFiguresOfTheRunBefore)
{
    choose("MNUFile_new1");
    // The printed values of the rows of the sun through the windows.
    auto sunRows = [&] {
        printFromMenu([](PrintView& v) {
            QCheckBox* table = v.findChild<QCheckBox*>(QStringLiteral("Qption_13"));
            ASSERT_NE(table, nullptr);
            table->click();
            v.Ok_button->click();
        });
        QStringList values;
        EXPECT_NE(app->printPreview(), nullptr);
        if (!app->printPreview())
            return values;
        const QStringList texts = pageTexts(app->printPreview()->document(), 0);
        const QString sun = app->resultSets().CalcResult.SolarPart()->Namn();
        for (qsizetype i = 0; i + 3 < texts.size(); ++i)
            if (texts[i] == sun)
                values << texts.mid(i + 1, 3);
        return values;
    };
    auto nonZero = [](const QStringList& values) {
        return std::count_if(values.begin(), values.end(),
                             [](const QString& v) { return QString(v).replace(u',', u'.').toDouble() != 0.0; });
    };
    choose("MNU_recalc");
    ASSERT_TRUE(app->isCalculated());
    const QStringList before = sunRows();
    ASSERT_GT(nonZero(before), 0) << before.join(u'|').toStdString();
    const float wall = app->project().building.Kr_Wall(1, 2);
    app->project().building.Kr_Wall(1, 2) = -0.5f;
    prompt.clear();
    choose("MNU_recalc");
    ASSERT_FALSE(app->isCalculated());
    const QStringList refused = sunRows();
    EXPECT_EQ(refused.size(), before.size());
    EXPECT_EQ(nonZero(refused), 0) << refused.join(u'|').toStdString();
    app->project().building.Kr_Wall(1, 2) = wall;
    choose("MNU_recalc");
    EXPECT_EQ(sunRows().join(u'|').toStdString(), before.join(u'|').toStdString());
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
    // A long caption (the Swedish one) is broken into lines on the page.
    const QStringList texts = pageReads(app->printPreview()->document(), 0);
    EXPECT_TRUE(texts.contains(T(2412))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(T(3579))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A new project of each kind keeps one design power for day and night: its design-power record says so
// (and a dynamic design outdoor temperature), and the set-point page prints the same total power in the
// day and the night column.
TEST_F(PrintWiring, ANewProjectsSetPointPagePrintsOneDesignPowerForDayAndNight)
{
    for (const char* entry : {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3"}) {
        SCOPED_TRACE(entry);
        choose(entry);
        const DesignPowerSettings& s = app->project().designPower;
        EXPECT_EQ(s.Bl_DimDiffDay, 0);
        EXPECT_EQ(s.Bl_DimStatic, 0);
        EXPECT_EQ(s.Bl_DimInTempAuto, 1);
        EXPECT_EQ(s.Bl_DimUAAuto, 1);
        app->project().designPower.Bl_DimLocked = 1;
        printFromMenu([](PrintView& v) {
            v.findChild<QCheckBox*>(QStringLiteral("Qption_8"))->click();
            v.Ok_button->click();
        });
        ASSERT_NE(app->printPreview(), nullptr);
        const QStringList texts = pageTexts(app->printPreview()->document(), 0);
        // The design outdoor temperatures of the building (of the UA value, of the leakage) and the
        // outdoor-dependent power: the colder day part's in both columns.
        for (const int row : {3567, 3568, 3569}) {
            const qsizetype at = texts.indexOf(T(row));
            ASSERT_GE(at, 0) << row << texts.join(u'|').toStdString();
            ASSERT_LT(at + 2, texts.size());
            EXPECT_EQ(texts[at + 1], texts[at + 2]) << row << texts.join(u'|').toStdString();
        }
        app->project().designPower.Bl_DimLocked = 0;
    }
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

// The print window stays loaded, hidden, after a print of the result tables. A standard print made
// after the project has come to calculate its holidays apart prints the holidays' climate-control page
// it stores, as it would from a window loaded now.
TEST_F(PrintWiring, AStandardPrintThroughAKeptWindowFollowsTheProjectsDayTypesNow)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    menuItem(app->mainWindow(), QStringLiteral("mnuStandardPrint"))->setVisible(true);
    choose("MNU_TESTNEW");
    QWidget* launcher = visibleWindowNamed("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    control<QPushButton>(*launcher, QStringLiteral("Meny_6"))->click();  // the result tables' print
    ASSERT_TRUE(app->printEngine().hasPrintview());
    ASSERT_EQ(app->printPreviews().size(), 1u);
    ASSERT_EQ(app->printProjectFacts().HolidayDayType, 0);
    app->project().kr.HVACDAY = 1;
    ASSERT_EQ(app->printProjectFacts().HolidayDayType, -1);
    app->settings().setStdPr2(18, 1);  // the climate-control system on holidays
    choose("mnuStandardPrint");
    ASSERT_EQ(app->printPreviews().size(), 2u);
    EXPECT_EQ(app->printPreviews()[1]->document().pageCount(), 1);
    EXPECT_FALSE(app->printEngine().hasPrintview());
}

// A standard print lets the main window take commands while it prints: the standard-print and print
// commands chosen meanwhile start no second run into the one under way, and change nothing of it.
TEST_F(PrintWiring, AStandardPrintUnderWayStartsNoSecondRun)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    menuItem(app->mainWindow(), QStringLiteral("mnuStandardPrint"))->setVisible(true);
    app->settings().setStdPr2(0, 1);   // construction
    app->settings().setStdPr2(17, 1);  // U-value summary
    int chosenMeanwhile = 0;
    // Chooses both commands at the first point where the run lets events run.
    QTimer meanwhile;
    meanwhile.setInterval(0);
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
        if (!app->printEngine().hasPrintview() || !app->printEngine().printview().printing())
            return;
        meanwhile.stop();
        app->settings().setStdPr2(0, 0);
        choose("mnuStandardPrint");
        choose("MNUPrint");
        ++chosenMeanwhile;
        EXPECT_TRUE(app->printEngine().printview().printing());
    });
    meanwhile.start();
    // No print dialog is shown at all: should one be, the check closes it again.
    QTimer shownCheck;
    shownCheck.setInterval(20);
    QObject::connect(&shownCheck, &QTimer::timeout, [] {
        if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was shown during the standard print";
            shown->done(QDialog::Rejected);
        }
    });
    shownCheck.start();
    choose("mnuStandardPrint");
    meanwhile.stop();
    shownCheck.stop();
    EXPECT_EQ(chosenMeanwhile, 1);
    ASSERT_EQ(app->printPreviews().size(), 1u);
    const PrintDocument& d = app->printPreview()->document();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(pageTexts(d, 0).contains(T(821)));
    EXPECT_FALSE(app->printEngine().hasPrintview());
}

// The dialog a standard print loads lets events run while it sets itself up, before the run has begun:
// a standard print or a print chosen in that moment starts nothing, and the first prints its choice whole.
TEST_F(PrintWiring, APrintChosenWhileAStandardPrintSetsItsDialogUpStartsNothing)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    menuItem(app->mainWindow(), QStringLiteral("mnuStandardPrint"))->setVisible(true);
    app->settings().setStdPr2(0, 1);   // construction
    app->settings().setStdPr2(17, 1);  // U-value summary
    bool runUnderWay = true;
    int chosenMeanwhile = 0;
    // Chooses both commands at the first point where the standard print lets events run.
    QTimer meanwhile;
    meanwhile.setInterval(0);
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
        meanwhile.stop();
        runUnderWay = app->printEngine().hasPrintview() && app->printEngine().printview().printing();
        choose("mnuStandardPrint");
        choose("MNUPrint");
        ++chosenMeanwhile;
    });
    // No print dialog is shown at all: should one be, the check closes it again.
    QTimer shownCheck;
    shownCheck.setInterval(20);
    QObject::connect(&shownCheck, &QTimer::timeout, [] {
        if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was shown during the standard print";
            shown->done(QDialog::Rejected);
        }
    });
    meanwhile.start();
    shownCheck.start();
    choose("mnuStandardPrint");
    meanwhile.stop();
    shownCheck.stop();
    ASSERT_EQ(chosenMeanwhile, 1);
    EXPECT_FALSE(runUnderWay);  // the moment before the run, which the run's own guard does not cover
    ASSERT_EQ(app->printPreviews().size(), 1u);
    const PrintDocument& d = app->printPreview()->document();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(pageTexts(d, 0).contains(T(821)));
    EXPECT_FALSE(app->printEngine().hasPrintview());
    // Once the first has ended the commands print again.
    choose("mnuStandardPrint");
    EXPECT_EQ(app->printPreviews().size(), 2u);
}

TEST_F(PrintWiring, ExtraElectricityPagesFollowTheProjectsListOfSixtyRows)
{
    choose("MNUFile_new1");
    app->project().kr.Kr_ExtraEl(0).Beskriv = QStringLiteral("Hiss");
    app->project().kr.Kr_Antal_ExtraEl = 31;
    EXPECT_EQ(app->printProjectFacts().ExtraElectricalPages, 1);
    app->project().kr.Kr_Antal_ExtraEl = 61;
    EXPECT_EQ(app->printProjectFacts().ExtraElectricalPages, 2);
}

// A new project's six blank extra electricity rows are no users: with the page's Auto box ticked
// File > Print leaves the page out; a row that names a user brings it back.
TEST_F(PrintWiring, TheExtraElectricityPageOfBlankRowsIsLeftOutUnderAuto)
{
    choose("MNUFile_new1");
    ASSERT_EQ(app->project().kr.Kr_Antal_ExtraEl, 6);
    app->printEngine().KeepAllPages = 1;
    const auto printed = [this] {
        printFromMenu([](PrintView& v) {
            v.findChild<QCheckBox*>(QStringLiteral("Qption_0"))->click();
            v.findChild<QCheckBox*>(QStringLiteral("AutoPrint_3"))->setChecked(true);
            QCheckBox* kind = v.findChild<QCheckBox*>(QStringLiteral("Qption_3"));
            if (!kind->isChecked())
                kind->click();
            v.Ok_button->click();
        });
        bool found = false;
        const PrintDocument& d = app->printPreview()->document();
        for (int i = 0; i < d.pageCount(); ++i)
            found = found || pageTexts(d, i).contains(T(817));
        return found;
    };
    EXPECT_FALSE(printed());
    app->project().kr.Kr_ExtraEl(2).Beskriv = QStringLiteral("Hiss");
    app->project().kr.Kr_ExtraEl(2).Effekt = 3;
    EXPECT_TRUE(printed());
}

// A new project's building horizon has never been worked out: its page draws the sun paths of the
// climate's latitude, not the equator's peak at the zenith, and says what its axes are.
TEST_F(PrintWiring, TheHorizonPageOfANewProjectDrawsTheSitesSunPathsUnderItsAxisTitles)
{
    choose("MNUFile_new1");
    ASSERT_GT(app->climate().Latitude, 50.0f);
    app->printEngine().KeepAllPages = 1;
    printFromMenu([](PrintView& v) {
        v.findChild<QCheckBox*>(QStringLiteral("AutoPrint_21"))->setChecked(false);
        v.findChild<QCheckBox*>(QStringLiteral("Qption_21"))->click();
        v.Ok_button->click();
    });
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& d = app->printPreview()->document();
    ASSERT_GE(d.pageCount(), 1);
    const QStringList texts = pageTexts(d, 0);
    EXPECT_TRUE(texts.contains(T(9726))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(T(9727)));
    // The sky diagram is the page's widest picture.
    const QImage* sky = nullptr;
    for (const PageOp& op : d.pages[0].ops)
        if (op.kind == PageOp::Kind::Image && (!sky || op.image.width() > sky->width()))
            sky = &op.image;
    ASSERT_NE(sky, nullptr);
    // Two hours after noon (30 degrees of hour angle) the sun stands at most some 50 degrees high at
    // this latitude (asin(sin 57.7 sin 23.44 + cos 57.7 cos 23.44 cos 30) = 49.5); the equator's equinox
    // path stands at 60 there.
    const auto column = [&](double hourAngle) { return int((hourAngle + 190) / 380 * sky->width()); };
    const auto row = [&](double elevation) { return int((110 - elevation) / 120 * sky->height()); };
    int dark = 0;
    for (int y = row(88); y <= row(53); ++y)
        for (int x = column(30) - 1; x <= column(30) + 1; ++x)
            dark += qGray(sky->pixel(x, y)) < 160;
    EXPECT_EQ(dark, 0);
    int path = 0;
    for (int y = row(52); y <= row(2); ++y)
        path += qGray(sky->pixel(column(30), y)) < 160;
    EXPECT_GT(path, 0);
}

// A new project's identification texts are empty until the user fills them in: the sheet header prints
// each field's caption in the language printed in with no value after it, never the caption as its value
// ("Kunder  Kunder"); a text the user gives prints under its caption.
TEST_F(PrintWiring, ANewProjectsHeaderPrintsTheCaptionsAndNoFieldNamesAsValues)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    app->printEngine().KeepAllPages = 1;
    static constexpr int names[7] = {832, 833, 2476, 835, 836, 983, 2475};
    const struct {
        const char* startedIn;
        const char* printedIn;
    } cases[] = {{"Svenska.cod", "Svenska.cod"}, {"English.cod", "English.cod"}, {"Svenska.cod", "English.cod"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.startedIn) + " printed in " + c.printedIn);
        QString started = QString::fromLatin1(c.startedIn);
        ASSERT_EQ(app->settings().switchLanguage(started), 2);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        for (int k = 0; k <= 10; ++k)
            EXPECT_TRUE(app->project().bs.Bs_beskriv(k).isEmpty()) << k;
        QString printed = QString::fromLatin1(c.printedIn);
        ASSERT_EQ(app->settings().switchLanguage(printed), 2);
        const std::size_t before = app->printPreviews().size();
        printKinds({QStringLiteral("Qption_0")});
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const QString read = PdfReadingText(app->printPreview()->document(), root.filePath(QStringLiteral("header_%1.pdf").arg(++n)));
        for (int k = 0; k < 7; k += 2) {
            EXPECT_TRUE(read.contains(T(names[k]))) << k << "\n" << read.toStdString();
            EXPECT_FALSE(read.contains(T(names[k]) + u' ' + T(names[k]))) << k << "\n" << read.toStdString();
        }
        // The customer the user gives prints under its caption.
        app->project().bs.Bs_beskriv(2) = QStringLiteral("Bygg AB");
        printKinds({QStringLiteral("Qption_0")});
        const QString filled = PdfReadingText(app->printPreview()->document(), root.filePath(QStringLiteral("header_%1.pdf").arg(++n)));
        EXPECT_TRUE(filled.contains(T(2476) + QStringLiteral(" Bygg AB"))) << filled.toStdString();
    }
}

// Every page kind the dialog offers, ticked at once, in Swedish and in English: one document that a PDF
// file holds page for page, and whose text reads back in the language chosen.
TEST_F(PrintWiring, EveryPageKindPrintsToAPdfThatReadsBackInTheChosenLanguage)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        // Switched as the program switches it, so that the header's standard captions follow the language.
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        const std::size_t before = app->printPreviews().size();
        int announced = 0;
        printFromMenu([&announced](PrintView& v) {
            tickEveryKind(v, true);
            announced = v.ToBeWr->text().toInt();
            EXPECT_GT(announced, 20);
            v.Ok_button->click();
        });
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const PrintDocument& d = app->printPreview()->document();
        EXPECT_GE(d.pageCount(), announced);
        // With KR7_SCREENSHOTS set the file stays there for a look.
        const QString kept = qEnvironmentVariable("KR7_SCREENSHOTS");
        const QString pdf = QDir(kept.isEmpty() ? root.path() : kept).filePath(QStringLiteral("every_page_") + name.left(2) + QStringLiteral(".pdf"));
        QString error;
        ASSERT_TRUE(writePdf(d, pdf, &error)) << error.toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(60000));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(d.pageCount()))));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        // The construction page's heading and the results page's title in the chosen language.
        EXPECT_TRUE(read.contains(T(821))) << T(821).toStdString();
        EXPECT_TRUE(read.contains(T(2508))) << T(2508).toStdString();
        // The sheet header's captions in the chosen language ("Projekt-id (användare:ändrad)").
        EXPECT_TRUE(read.contains(T(2471))) << T(2471).toStdString();
        // The heat-production unit's sheet says in the chosen language that it has no capital cost or
        // service life, and in no other.
        EXPECT_TRUE(read.contains(T(5062))) << T(5062).toStdString();
        const QString otherLanguage = name == QLatin1String("English.cod") ? QStringLiteral("Används inte") : QStringLiteral("Not used");
        EXPECT_FALSE(read.contains(otherLanguage)) << otherLanguage.toStdString();
        // Its day-accumulation caption for radiators and ventilation together stands on one line.
        EXPECT_TRUE(read.contains(T(5368))) << T(5368).toStdString();
        savePages(d, QStringLiteral("every_page_%1").arg(name.left(2)));
    }
}

// Every page kind the dialog offers, printed alone to a PDF in each language, reads at 8 points or more on
// the sheet, measured from the PDF's word boxes, the sheet header's row captions among them.
TEST_F(PrintWiring, EveryPageKindReadsAtEightPointsOrMoreOnPaper)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    app->printEngine().KeepAllPages = 1;
    const struct {
        const char* file;
    } languages[] = {{"Svenska.cod"}, {"English.cod"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file);
        QString name = QString::fromLatin1(language.file);
        // Switched as the program switches it, so that the header's standard captions follow the language.
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        choose("MNUFile_new1");
        // The page kinds and the diagrams of every day type and day part, as the dialog offers them.
        QStringList kinds;
        printFromMenu([&kinds](PrintView& v) {
            for (QCheckBox* box : v.findChildren<QCheckBox*>()) {
                const QString n = box->objectName();
                if ((n.startsWith(QLatin1String("Qption_")) || n.startsWith(QLatin1String("DurationCheck_"))) &&
                    !box->isHidden() && box->isEnabled())
                    kinds << n;
            }
        });
        ASSERT_GT(kinds.size(), 20);
        int pages = 0;
        for (const QString& kind : kinds) {
            SCOPED_TRACE(kind.toStdString());
            const std::size_t before = app->printPreviews().size();
            printFromMenu([&kind](PrintView& v) {
                v.ResetAll->click();
                for (QCheckBox* box : v.findChildren<QCheckBox*>()) {
                    const QString n = box->objectName();
                    const bool wanted = n == kind;
                    if ((n.startsWith(QLatin1String("Qption_")) || n.startsWith(QLatin1String("DurationCheck_"))) &&
                        !box->isHidden() && box->isEnabled() && box->isChecked() != wanted)
                        box->click();
                    // A page without content is printed too.
                    if (n == QStringLiteral("AutoPrint_") + kind.mid(8) && box->isChecked() && box->isEnabled())
                        box->click();
                }
                v.Ok_button->click();
            });
            if (app->printPreviews().size() == before)
                continue;
            const PrintDocument& d = app->printPreview()->document();
            pages += d.pageCount();
            const std::vector<PdfWord> words =
                PdfWords(d, root.filePath(kind + QStringLiteral("_") + QString::fromLatin1(language.file).left(2) + QStringLiteral(".pdf")));
            EXPECT_FALSE(words.empty());
            const PdfWord* smallest = nullptr;
            for (const PdfWord& w : words) {
                // Half a tenth of a point for the rounding of the word boxes.
                if (w.points < ReadableFontSize - 0.05 && (!smallest || w.points < smallest->points))
                    smallest = &w;
            }
            EXPECT_FALSE(smallest) << "page " << smallest->page + 1 << ": \"" << smallest->text.toStdString()
                                   << "\" at " << smallest->points << " pt, " << smallest->topCm << " cm from the top";
        }
        EXPECT_GT(pages, 20);
    }
}

// The sheet header's row captions and the U-value pages on paper, read back from their PDF in each
// language: the captions ("Program", "Projekt-id (användare:ändrad)", ...) at 8 points or more, and the
// summary of the U-values and the thermal-bridge tables as text at 8 points or more, not as pictures.
TEST_F(PrintWiring, TheHeaderCaptionsAndTheUValuePagesPrintAsTextAtEightPointsOrMore)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        // Switched as the program switches it, so that the header's standard captions follow the language.
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        choose("MNUFile_new1");
        // A linear bridge, so that the thermal-bridge page has a table of its own.
        envelope::UmClass& um = app->project().envelope.Um;
        um.setLength_Bridge_Nr(1);
        um.setLength_Bridge_Name(1, QStringLiteral("Balkong"));
        um.setLength_Bridge_Uvalue(1, 0.5f);
        um.setLength_Bridge_Length(1, 12.0f);
        um.setLength_Bridge_NumberPerDirection(1, 1, 2);
        const std::size_t before = app->printPreviews().size();
        printFromMenu([](PrintView& v) {
            for (const char* kind : {"14", "17"}) {
                auto* automatic = v.findChild<QCheckBox*>(QStringLiteral("AutoPrint_") + QLatin1String(kind));
                if (automatic && automatic->isChecked() && automatic->isEnabled())
                    automatic->click();
                v.findChild<QCheckBox*>(QStringLiteral("Qption_") + QLatin1String(kind))->click();
            }
            v.Ok_button->click();
        });
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const PrintDocument& d = app->printPreview()->document();
        ASSERT_GE(d.pageCount(), 2);
        for (const PrintPage& page : d.pages)
            for (const PageOp& op : page.ops)
                EXPECT_NE(op.kind, PageOp::Kind::Image) << "a picture on a U-value page";
        // With KR7_SCREENSHOTS set the file stays there for a look.
        const QString kept = qEnvironmentVariable("KR7_SCREENSHOTS");
        const std::vector<PdfWord> words = PdfWords(
            d, QDir(kept.isEmpty() ? root.path() : kept).filePath(QStringLiteral("u_values_") + name.left(2) + QStringLiteral(".pdf")));
        ASSERT_FALSE(words.empty());
        const auto printedAt = [&words](const QString& text, double& least) {
            least = 1e9;
            bool found = false;
            for (const QString& part : text.split(u' ', Qt::SkipEmptyParts))
                for (const PdfWord& w : words)
                    if (w.text == part) {
                        found = true;
                        least = std::min(least, w.points);
                    }
            return found;
        };
        // The captions of the header rows shown.
        const ProgramSettings& s = app->settings();
        int captions = 0;
        for (int i = 0; i < 30; ++i) {
            if (s.BlanketHeaderVisible(i) != 1 || s.BlanketHeader(i).trimmed().isEmpty())
                continue;
            double least = 0;
            EXPECT_TRUE(printedAt(s.BlanketHeader(i), least)) << s.BlanketHeader(i).toStdString();
            EXPECT_GE(least, ReadableFontSize - 0.05) << s.BlanketHeader(i).toStdString();
            ++captions;
        }
        EXPECT_GE(captions, 4);
        // The header's captions are this language's own ("Projekt-id (användare:ändrad)" in Swedish).
        EXPECT_EQ(s.BlanketHeader(1), T(2471));
        double idCaption = 0;
        EXPECT_TRUE(printedAt(T(2471), idCaption)) << T(2471).toStdString();
        // The summary's and the bridge table's own words: a column title, a row caption, the bridge's name.
        for (int n : {4180, 4377, 4135}) {
            double least = 0;
            EXPECT_TRUE(printedAt(T(n), least)) << T(n).toStdString();
            EXPECT_GE(least, ReadableFontSize - 0.05) << T(n).toStdString();
        }
        double least = 0;
        EXPECT_TRUE(printedAt(QStringLiteral("Balkong"), least));
        EXPECT_GE(least, ReadableFontSize - 0.05);
        // No word of these pages is smaller.
        for (const PdfWord& w : words)
            EXPECT_GE(w.points, ReadableFontSize - 0.05)
                << "page " << w.page + 1 << ": \"" << w.text.toStdString() << "\" at " << w.topCm << " cm";
        savePages(d, QStringLiteral("u_values_%1").arg(name.left(2)));
    }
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
                // As the user sees it: the dialog has grown to the tab's captions.
                QApplication::processEvents();
                v.grab().save(QDir(dir).filePath(QStringLiteral("printview_%1_%2.png").arg(name.left(2)).arg(tab)));
            }
        });
    }
}

// The design-power page on paper, read back from its PDF at two floor areas: the building's heating power
// before gains in kW for the building and in W/m² of floor, the one the other times the floor area.
TEST_F(PrintWiring, TheDesignPowerPagePrintsItsPowerForTheBuildingAndPerFloorAreaAtTwoAreas)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    const auto number = [](QString t) { return kr7::testing::ShownNumber(t.trimmed()); };
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    std::map<std::pair<int, int>, double> printed;  // building heating power, day column, by area and presentation
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const float floor = app->project().building.Kr_Totalyta;
        for (int whole : {0, 1}) {
            SCOPED_TRACE(whole);
            app->project().designPower.Bl_DimLocked = 1;
            app->project().designPower.Bl_DimWholeBuilding = whole;
            const std::size_t before = app->printPreviews().size();
            printKinds({QStringLiteral("Qption_8")});
            ASSERT_EQ(app->printPreviews().size(), before + 1);
            const QString pdf = QDir(root.path()).filePath(QStringLiteral("design_%1_%2.pdf").arg(area).arg(whole));
            const QStringList lines = PdfLayoutText(app->printPreview()->document(), pdf).split(u'\n');
            ASSERT_GT(lines.size(), 1);
            const QString unit = whole ? QStringLiteral("[kW]") : QStringLiteral("[W/m²]");
            QString row;
            // The PDF's text gives one blank where the caption has two ("effekt  (transmission").
            const QString caption = T(3569).simplified();
            for (const QString& l : lines)
                if (l.contains(caption))
                    row = l;
            ASSERT_FALSE(row.isEmpty()) << lines.join(u'\n').toStdString();
            row = row.mid(row.indexOf(caption) + caption.size()).trimmed();
            ASSERT_TRUE(row.endsWith(unit)) << row.toStdString();
            const QStringList figures =
                row.chopped(unit.size()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            ASSERT_EQ(figures.size(), 2) << row.toStdString();
            printed[{area, whole}] = number(figures[0]);
            EXPECT_GT(printed[std::pair(area, whole)], 0);
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        }
        // By hand: W/m² of floor times the floor area is the building's power in kW.
        const double hand = printed[std::pair(area, 0)] * double(floor) / 1000.0;
        EXPECT_NEAR(printed[std::pair(area, 1)] / hand, 1.0, 0.01);
    }
    EXPECT_NEAR(printed[std::pair(2400, 0)] / printed[std::pair(600, 0)], 1.0, 0.03);
    EXPECT_NEAR(printed[std::pair(2400, 1)] / printed[std::pair(600, 1)], 4.0, 0.12);
}

// The construction page on paper, read back from its PDF at two floor areas: the floor area, the volume
// and the room height (the volume over the floor area) with their units.
TEST_F(PrintWiring, TheConstructionPagePrintsTheFloorAreaVolumeAndRoomHeightAtTwoAreas)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    const auto number = [](QString t) { return kr7::testing::ShownNumber(t.trimmed()); };
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    std::map<int, double> heights;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const envelope::BuildingValues& b = app->project().building;
        const std::size_t before = app->printPreviews().size();
        printKinds({QStringLiteral("Qption_0")});
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const QString pdf = QDir(root.path()).filePath(QStringLiteral("construction_%1.pdf").arg(area));
        const QStringList lines = PdfLayoutText(app->printPreview()->document(), pdf).split(u'\n');
        ASSERT_GT(lines.size(), 1);
        // The figure printed after a label, and its unit.
        const auto figure = [&](int label, const QString& unit) {
            for (const QString& l : lines) {
                const qsizetype at = l.indexOf(T(label));
                if (at < 0)
                    continue;
                const QString rest = l.mid(at + T(label).size()).trimmed();
                const qsizetype u = rest.indexOf(unit);
                EXPECT_GT(u, 0) << rest.toStdString();
                return u > 0 ? number(rest.left(u)) : -1.0;
            }
            ADD_FAILURE() << T(label).toStdString() << "\n" << lines.join(u'\n').toStdString();
            return -1.0;
        };
        const double floor = figure(2508, QStringLiteral("[m²]"));
        const double volume = figure(2509, QStringLiteral("[m³]"));
        const double height = figure(2511, QStringLiteral("[m]"));
        EXPECT_NEAR(floor / b.Kr_Totalyta, 1.0, 0.001);
        EXPECT_NEAR(volume / b.Kr_VOLYM, 1.0, 0.001);
        // By hand: the room height is the volume over the floor area.
        EXPECT_NEAR(height / (volume / floor), 1.0, 0.01);
        heights[area] = height;
    }
    EXPECT_NEAR(heights[2400], heights[600], 0.011);
}

// The construction page's shading rows on paper, read back from its PDF, after an awning ("Uppfällbar
// markis") is chosen for the south and the west facade in the shading window that the construction
// window's windows open: each factor stands under its own radiation and period, as the window shows it
// (south: direct 0.39 and diffuse 0.46 in the warm period, 1 and 1 in the cold one; west: 0.89 and 0.56),
// the break temperatures under their own period (cold 15 °C, warm 17 °C, with their unit), and the framed
// block under the table says the same of the south facade.
TEST_F(PrintWiring, TheConstructionPagePrintsEachShadingFactorUnderItsOwnRadiationAndPeriod)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    choose("MNUBuilding_kon");
    QWidget& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    construction.findChild<QPushButton*>(QStringLiteral("WINDOWS"))->click();
    QDialog* windows = nullptr;
    for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
        if (d->isVisible())
            windows = d;
    ASSERT_NE(windows, nullptr);
    // The external shading facade by facade, on the south and the west facade.
    windows->findChild<QAbstractButton*>(QStringLiteral("a_val_4_1"))->click();
    for (const char* facade : {"skugg_0", "skugg_2"}) {
        auto* box = windows->findChild<QCheckBox*>(QString::fromLatin1(facade));
        ASSERT_TRUE(box && box->isEnabled()) << facade;
        if (!box->isChecked())
            box->click();
    }
    // What the shading window's standard tab shows for each facade once the awning is picked: boxes 0 and
    // 1 the cold period's direct and diffuse factor, 2 and 3 the start and stop temperature, 4 and 5 the
    // warm period's direct and diffuse factor.
    std::map<int, std::array<double, 6>> shown;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* shading = QApplication::activeModalWidget();
        ASSERT_NE(shading, nullptr);
        ASSERT_EQ(shading->objectName(), QStringLiteral("SolSkPar"));
        opened = true;
        for (const int group : {1, 3}) {
            shading->findChild<QAbstractButton*>(QStringLiteral("StdSel%1_4").arg(group))->click();
            for (int i = 0; i < 6; ++i)
                shown[group][std::size_t(i)] =
                    kr7::testing::ShownNumber(shading->findChild<QLineEdit*>(QStringLiteral("TA_%1").arg(i))->text());
        }
        shading->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    windows->findChild<QPushButton*>(QStringLiteral("skf"))->click();
    ASSERT_TRUE(opened);
    // The awning's factors as the window shows them (Söder and Väster).
    EXPECT_EQ(shown[1], (std::array<double, 6>{1, 1, 15, 17, 0.39, 0.46}));
    EXPECT_EQ(shown[3], (std::array<double, 6>{1, 1, 15, 17, 0.89, 0.56}));
    windows->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(construction.isVisible()) << prompt.messages().join(u'|').toStdString();
    ASSERT_EQ(app->project().building.Bl_Avskuggning(0), 1);
    ASSERT_EQ(app->project().building.Bl_Avskuggning(2), 1);

    const std::size_t before = app->printPreviews().size();
    printKinds({QStringLiteral("Qption_0")});
    ASSERT_EQ(app->printPreviews().size(), before + 1);
    const QString read = PdfLayoutText(app->printPreview()->document(), QDir(root.path()).filePath(QStringLiteral("shading.pdf")));
    const QStringList lines = read.split(u'\n');
    // The figures of a table row after its label: south, east, west, north and roof, and its unit.
    const auto row = [&](int label) -> QStringList {
        for (const QString& l : lines) {
            const qsizetype at = l.indexOf(T(label));
            if (at >= 0)
                return l.mid(at + T(label).size()).split(u' ', Qt::SkipEmptyParts);
        }
        ADD_FAILURE() << T(label).toStdString() << "\n" << read.toStdString();
        return {};
    };
    const auto figure = [](const QStringList& cells, int i) {
        return i < cells.size() ? kr7::testing::ShownNumber(cells[i]) : -1.0;
    };
    const struct {
        int label;     // "Direkt, varm period", "Diffus, varm period", "Direkt, Kall peroid", "Diffus Kall period."
        int box;       // the box of the shading window that shows the same factor
    } factors[] = {{4325, 4}, {4326, 5}, {4323, 0}, {4324, 1}};
    for (const auto& f : factors) {
        SCOPED_TRACE(T(f.label).toStdString());
        const QStringList cells = row(f.label);
        ASSERT_GE(cells.size(), 6) << cells.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(figure(cells, 0), shown[1][std::size_t(f.box)]);  // Söder
        EXPECT_DOUBLE_EQ(figure(cells, 2), shown[3][std::size_t(f.box)]);  // Väster
        EXPECT_EQ(cells.back(), QStringLiteral("[-]"));
    }
    // "Varm bryt-temperatur" is the stop temperature, "Kall bryt-temperatur" the start temperature, in °C.
    for (const auto& [label, box] : {std::pair{4327, 3}, std::pair{4328, 2}}) {
        SCOPED_TRACE(T(label).toStdString());
        const QStringList cells = row(label);
        ASSERT_FALSE(cells.isEmpty());
        EXPECT_DOUBLE_EQ(figure(cells, 0), shown[1][std::size_t(box)]);
        EXPECT_EQ(cells.back(), QStringLiteral("[°C]"));
    }
    // The framed block names the south facade's values in the same way.
    const QString flat = read.simplified();
    const QLocale locale;
    for (const auto& [label, value] : {std::pair{2522, "17"}, std::pair{2523, "15"}, std::pair{2525, "0.39"},
                                       std::pair{2526, "1"}, std::pair{2527, "0.46"}, std::pair{2528, "1"}}) {
        const QString expected = (T(label) + kr7::testing::InLocale(value, locale) + (label < 2524 ? QStringLiteral("°C") : QString())).simplified();
        EXPECT_TRUE(flat.contains(expected)) << expected.toStdString() << "\n" << read.toStdString();
    }
}

// File > Print in Swedish: the dialog's own captions, word for word, on the tabs, the settings and the
// buttons, and the titles of the bar-chart pages it prints.
TEST_F(PrintWiring, TheDialogsSwedishCaptions)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod");
    app->settings().Language().SetLanguage(swedish);
    // The titles of the two bar-chart pages that the Diagram tab prints.
    EXPECT_EQ(T(5240), QStringLiteral("Stapeldiagram Energi"));
    EXPECT_EQ(T(5241), QStringLiteral("Stapeldiagram Effekt"));
    printFromMenu([](PrintView& v) {
        const std::pair<const char*, const char*> captions[] = {
            {"Allsides", "Behåll alla sidorna i samma pdf dokument"},
            {"mm_scale", "mm-skala i diagram"},
            {"SetAll", "Sätt alla"},
            {"ResetAll", "Avmarkera alla"},
            {"Standardutskrift_0", "Standardutskrift"},
            {"Standardutskrift_1", "Gör detta till standardutskrift"},
            {"Label1", "Sidor att skriva ut."},
            {"Qption_0", "Konstruktion"},
            {"Qption_14", "Köldbryggor"},
            {"Qption_20", "Förluster i ventilationssystemet"},
            {"Qption_21", "Horisontavskärmning för byggnad"},
            {"Qption_22", "Horisontavskärmning för solfångare"},
            {"Ok_button", "&OK"},
            {"Chancel_button", "&Avbryt"},
        };
        for (const auto& [name, text] : captions) {
            auto* button = v.findChild<QAbstractButton*>(QString::fromLatin1(name));
            auto* label = v.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(button || label) << name;
            EXPECT_EQ(button ? button->text() : label->text(), QString::fromUtf8(text)) << name;
        }
        const char* tabs[] = {"Indata", "Resultat", "Diagram", "Inställningar"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.SSTab1->tabText(i), QString::fromUtf8(tabs[i]));
    });
}

// The diagram page scale chosen in the dialog is the one the printed pages follow: with "mm-skala i
// diagram" a page unit is a centimetre of the sheet, without it the logical page of 19.7 by 28.35 units
// fills the A4 sheet of 21.0 by 29.7 cm, so every distance on the sheet grows by 21.0 / 19.7 across and
// 29.7 / 28.35 down. Read back from the PDF file the page is written to.
TEST_F(PrintWiring, TheDialogsPageScaleIsTheScaleOfThePrintedPdf)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    struct Word {
        QString text;
        double x, y;  // points from the sheet's top left corner
    };
    const auto printed = [&](bool trueSize) {
        std::vector<Word> words;
        printFromMenu([trueSize](PrintView& v) {
            if (v.mm_scale->isChecked() != trueSize)
                v.mm_scale->click();
            v.findChild<QCheckBox*>(QStringLiteral("Qption_0"))->click();
            v.Ok_button->click();
        });
        EXPECT_EQ(app->settings().prints().mm_scale != 0, trueSize);
        const PrintDocument& d = app->printPreview()->document();
        EXPECT_EQ(d.pageCount(), 1);
        const QString pdf = QDir(root.path()).filePath(QStringLiteral("scale_%1.pdf").arg(trueSize ? 1 : 0));
        QString error;
        EXPECT_TRUE(writePdf(d, pdf, &error)) << error.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(60000));
        const QString html = QString::fromUtf8(text.readAllStandardOutput());
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (auto m = word.globalMatch(html); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            words.push_back({w.captured(3), w.captured(1).toDouble(), w.captured(2).toDouble()});
        }
        return words;
    };
    std::vector<Word> stretched = printed(false);
    std::vector<Word> trueSize = printed(true);
    ASSERT_GT(trueSize.size(), 20u);
    ASSERT_EQ(stretched.size(), trueSize.size());
    // The text reader may list the words of a stretched sheet in another order: the same word is paired
    // with itself, repeated words in their order down and across, which a scale keeps.
    const auto byText = [](std::vector<Word>& w) {
        std::stable_sort(w.begin() + 1, w.end(), [](const Word& a, const Word& b) {
            return std::tie(a.text, a.y, a.x) < std::tie(b.text, b.y, b.x);
        });
    };
    byText(stretched);
    byText(trueSize);
    // The ratio of the distances between the first word and every word far from it, the median of them:
    // fitted font sizes move a word's start by a fraction of a letter, not by the scale.
    const auto ratio = [&](double Word::*axis) {
        std::vector<double> r;
        for (std::size_t k = 1; k < trueSize.size(); ++k) {
            EXPECT_EQ(stretched[k].text, trueSize[k].text);
            const double t = trueSize[k].*axis - trueSize[0].*axis;
            if (std::abs(t) > 5 / 2.54 * 72)  // 5 cm
                r.push_back((stretched[k].*axis - stretched[0].*axis) / t);
        }
        EXPECT_GT(r.size(), 5u);
        if (r.empty())
            return 0.0;
        std::sort(r.begin(), r.end());
        return r[r.size() / 2];
    };
    EXPECT_NEAR(ratio(&Word::x), 21.0 / 19.7, 0.01);
    EXPECT_NEAR(ratio(&Word::y), 29.7 / 28.35, 0.01);
}


// The dialog's "Pages to print" is the number of pages the print then holds, for every page kind and
// diagram ticked at once, with the Auto boxes as they stand and cleared: on a school with three thermal
// bridges (one sheet, not a page each) and its holidays a day type of their own (the climate-control
// system's holiday page only then, the internal gains' holiday pages as many as the weekdays').
// The schedules' report learns its own number of steps for the page bar of the next print: the count is
// taken before the report, so nothing after the report sets it back to 0 (which the next sheet header
// would turn into its default of 100 steps).
TEST_F(PrintWiring, TheScheduleReportLearnsItsOwnStepCountForTheNextPrint)
{
    choose("MNUFile_new1");
    // A weekday fan schedule of 18 change points, every 30 minutes from 00:30: the report prints it.
    auto fan = std::make_shared<Shema>();
    fan->Ntal = 18;
    fan->Namn = QStringLiteral("Fläktar");
    for (int i = 1; i <= 18; ++i) {
        fan->Mat(i, 0) = float(30 * i);
        fan->Mat(i, 1) = i % 2 == 0 ? 1.0f : 0.5f;
    }
    fan->Mat(19, 0) = 1440;
    ASSERT_TRUE(app->scheduleSet().setLShema(prompt, app->settings().Language(), 1, 0, 1, 1, fan));
    app->printEngine().KeepAllPages = 1;
    constexpr int SchedulePageCode = 17;
    app->settings().setCount_Form_Max(SchedulePageCode, 0);
    std::vector<int> learned;
    for (int print = 1; print <= 2; ++print) {
        printFromMenu([](PrintView& v) {
            QCheckBox* kind = v.findChild<QCheckBox*>(QStringLiteral("Qption_7"));
            ASSERT_NE(kind, nullptr);
            ASSERT_TRUE(kind->isEnabled());
            kind->click();
            v.Ok_button->click();
        });
        ASSERT_NE(app->printPreview(), nullptr);
        const QStringList texts = pageTexts(app->printPreview()->document(), 0);
        ASSERT_TRUE(texts.contains(T(886))) << texts.join(u'|').toStdString();
        ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [this](const QString& t) { return t.startsWith(T(2297)); }))
            << texts.join(u'|').toStdString();
        learned.push_back(app->settings().Count_Form_Max(SchedulePageCode));
    }
    EXPECT_GT(learned[0], 0);
    EXPECT_NE(learned[0], 100);
    EXPECT_EQ(learned[1], learned[0]);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(PrintWiring, ThePageCountIsThePagesPrinted)
{
    choose("MNUFile_new3");
    envelope::UmClass& um = app->project().envelope.Um;
    um.Exist = 0;
    um.Length_Bridge_Check(3);
    for (std::int16_t i = 1; i <= 3; ++i) {
        um.setLength_Bridge_Name(i, QStringLiteral("Bjälklag %1").arg(i));
        um.setLength_Bridge_Uvalue(i, 0.1f);
        um.setLength_Bridge_Length(i, 5);
        um.setLength_Bridge_NumberPerDirection(1, i, 1);
    }
    app->calculate();
    app->printEngine().KeepAllPages = 1;
    for (const bool autoCleared : {false, true}) {
        SCOPED_TRACE(autoCleared ? "Auto cleared" : "Auto as it stands");
        int announced = 0;
        printFromMenu([&](PrintView& v) {
            tickEveryKind(v, autoCleared);
            announced = v.ToBeWr->text().toInt();
            v.Ok_button->click();
        });
        ASSERT_GT(announced, 20);
        EXPECT_EQ(app->printPreview()->document().pageCount(), announced);
    }
}

// A project of six room types prints its internal gains on two pages, four room types a page: File >
// Print announces those two pages and the print holds them.
TEST_F(PrintWiring, TheInternalGainsPagesOfSixRoomTypesAreCountedAsTwo)
{
    choose("MNUFile_new1");
    app->project().lv.Ll_Max_rumstyper = 6;
    app->printEngine().KeepAllPages = 1;
    int announced = 0;
    printFromMenu([&](PrintView& v) {
        v.findChild<QCheckBox*>(QStringLiteral("Qption_1"))->click();
        announced = v.ToBeWr->text().toInt();
        v.Ok_button->click();
    });
    EXPECT_EQ(announced, 2);
    ASSERT_TRUE(app->printPreview());
    EXPECT_EQ(app->printPreview()->document().pageCount(), 2);
}

}  // namespace
}  // namespace kr7::testing
