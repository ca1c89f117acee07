// The menu bar of the total-analysis window from "Totalanalys": its entries, the printed report through
// the preview and into a PDF file, the favourites panel under "Administrera", and the window following a
// language chosen while the program runs.
#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "project/services/project_sections.h"
#include "results/totalanalysis/total_result_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kr7 {
namespace {

class TotalWindowMenus : public testing::LanguageChoosingProgram {
protected:
    // The office's heat production takes its figures from the heat-plant library.
    TotalWindowMenus() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    void useLanguage(const char* file)
    {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
    }

    // The office with two plain measures: more facade insulation and a better roof.
    TotalAnalys& openOffice()
    {
        choose("MNUFile_new1");
        testing::PlainOfficeMeasures(analysis(), 2);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // Runs the stepwise analysis in the window and closes the result window it opens.
    void analyse(TotalAnalys& w)
    {
        control<QPushButton>(w, "AutoAnalyse_0")->click();
        w.waitForRun();
        ASSERT_GT(w.My_TotalAnalysVärde().AntalImplementeringar, 0) << prompt.messages().join(u'|').toStdString();
        if (app->totalAnalysisResult())
            app->totalAnalysisResult()->close();
    }

    QAction* action(TotalAnalys& w, const QString& name)
    {
        QAction* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    static QStringList entries(QMenu* menu)
    {
        QStringList names;
        for (QAction* a : menu->actions())
            names << a->objectName();
        return names;
    }

    static QStringList texts(const PrintPage& page)
    {
        QStringList t;
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
    static int images(const PrintPage& page)
    {
        int n = 0;
        for (const PageOp& op : page.ops)
            n += op.kind == PageOp::Kind::Image ? 1 : 0;
        return n;
    }

    QStringList menuTexts(QMenu* menu)
    {
        QStringList t;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                t << a->text();
        return t;
    }
};

TEST_F(TotalWindowMenus, TheMenusHoldTheirEntriesInOrderAndEachOneActs)
{
    useLanguage("Svenska.cod");
    TotalAnalys& w = openOffice();
    QMenu* file = w.findChild<QMenu*>(QStringLiteral("MNU_File"));
    QMenu* edit = w.findChild<QMenu*>(QStringLiteral("MNUEdit"));
    QMenu* fav = w.findChild<QMenu*>(QStringLiteral("mnuFav"));
    ASSERT_TRUE(file && edit && fav);
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&Arkiv"));  // with the letter that opens it
    EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("Redigera"));
    EXPECT_EQ(bar->actions()[2]->text(), QStringLiteral("Favoriter"));
    EXPECT_EQ(entries(file), (QStringList{"mnuLoad", "MnusaveAs", "Mnusave", "MNUhl1", "MNUImportText", "MNUh2",
                                          "MNU_Print_Report", "MNUh4", "MNUOptions", "MNUPriser", "MNUBrukstioder",
                                          "MNUCalcyl", "MNUh3", "MNUExit"}));
    EXPECT_EQ(menuTexts(file), (QStringList{"Hämta Åtgärdspaket", "Spara Åtgärdspaket som ...", "Spara Åtgärdspaket",
                                            "Importera textfil", "Skriv ut rapport", "Egenskaper", "Priser",
                                            "Livslängder", "Lönsamhetskalkyl", "Exit"}));
    EXPECT_EQ(entries(edit), (QStringList{"MNU_Copy_Total", "MNU_Copy_BA_Energy", "MNU_Copy_BA_Costs"}));
    EXPECT_EQ(entries(fav), (QStringList{"mnuSubItem_0", "mnuSubItem_1", "mnuSubItem_2", "mnuSubItem_3", "mnuSubItem_4",
                                         "mnuSubItem_5", "mnuSubItem_6", "mnuRow_2_1", "MNUAdminFavorits"}));
    // Every entry is enabled but the text import, which never is, and the copies, which wait for results.
    for (QAction* a : file->actions()) {
        if (!a->isSeparator()) {
            EXPECT_EQ(a->isEnabled(), a->objectName() != QLatin1String("MNUImportText")) << a->objectName().toStdString();
        }
    }
    emit edit->aboutToShow();
    for (QAction* a : edit->actions())
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : fav->actions()) {
        if (!a->isSeparator()) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
    }
    const int before = w.My_TotalAnalysVärde().AntalÅtgärder;
    action(w, "MNUImportText")->trigger();
    EXPECT_EQ(w.My_TotalAnalysVärde().AntalÅtgärder, before);

    // The panels share their place: one shown hides the others.
    QWidget* prices = w.findChild<QWidget*>(QStringLiteral("FrameForPrices"));
    QWidget* options = w.findChild<QWidget*>(QStringLiteral("Options"));
    QWidget* lives = w.findChild<QWidget*>(QStringLiteral("BrukstiderFrame"));
    action(w, "MNUOptions")->trigger();
    EXPECT_TRUE(options->isVisible());
    action(w, "MNUPriser")->trigger();
    EXPECT_TRUE(prices->isVisible());
    EXPECT_FALSE(options->isVisible());
    action(w, "MNUBrukstioder")->trigger();
    EXPECT_TRUE(lives->isVisible());
    EXPECT_FALSE(prices->isVisible());

    // After a run the copies are there; each puts one picture of the diagrams' size on the clipboard.
    analyse(w);
    emit edit->aboutToShow();
    for (QAction* a : edit->actions()) {
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        QApplication::clipboard()->clear();
        a->trigger();
        const QImage copied = QApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(1141, 477)) << a->objectName().toStdString();
        EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText()) << a->objectName().toStdString();
    }

    // "Exit" closes the window as its close box: the program's analysis stays as it was.
    action(w, "MNUExit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(analysis().AntalImplementeringar, 0);
    // With a measure changed in the editor it asks first, as the close box does; No keeps the program's.
    choose("MNU_Total");
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    control<QLineEdit>(*w.measureEditor(), QStringLiteral("Namn"))->setText(QStringLiteral("Ny fasad"));
    control<QPushButton>(*w.measureEditor(), QStringLiteral("Ok"))->click();
    prompt.clear();
    prompt.answer(Answer::No);
    action(w, "MNUExit")->trigger();
    EXPECT_FALSE(w.isVisible());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du spara värden?"));
    EXPECT_EQ(analysis().Åtgärder.at(1)->Namn, QStringLiteral("Tilläggsisolering"));
}

// The new dwellings' package printed from the window of a calculated building of 600 m²: fifteen
// descriptions run over several pages, each under the short header, and the solar heating is priced on
// the collectors for 70 % of the hot water (5 kWh/m² × 600 m² / 500 kWh/m² × 0.7 = 4.2 m², 16.8 kkr); the
// same at 2400 m².
TEST_F(TotalWindowMenus, APackagesMeasuresPrintOverPagesWithTheirTotals)
{
    useLanguage("Svenska.cod");
    TotalAnalys& w = openOffice();
    control<QPushButton>(w, "Cancel")->click();
    // By hand at each floor area: the collectors 5 kWh/m² × floor / 500 kWh/m² × 0.7 at 4000 kr/m², the
    // flats floor / 75 m² at 3150 kr each, both in kkr for the building.
    struct Case {
        float floor;
        QString collectors, flats;
    };
    for (const Case& c : {Case{600, QStringLiteral("16[.,]8 Kkr \\(4m²\\)"), QStringLiteral("25[.,]2 Kkr \\(8m²\\)")},
                          Case{2400, QStringLiteral("67[.,]2 Kkr \\(17m²\\)"), QStringLiteral("100[.,]8 Kkr \\(32m²\\)")}}) {
        SCOPED_TRACE(c.floor);
        app->project().building.Kr_Totalyta = c.floor;
        app->calculate();
        choose("MNU_Total");
        action(w, "mnuSubItem_0")->trigger();
        ASSERT_EQ(w.workingCopy().AntalÅtgärder, 15);
        app->printEngine().prints().preview = false;
        action(w, "MNU_Print_Report")->trigger();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        PrintPreviewWindow* preview = app->printPreview();
        ASSERT_NE(preview, nullptr);
        const PrintDocument& d = preview->document();
        ASSERT_GE(d.pageCount(), 3);
        QStringList all;
        for (int p = 0; p + 1 < d.pageCount(); ++p) {
            const QStringList page = texts(d.pages[std::size_t(p)]);
            EXPECT_TRUE(page.contains(QStringLiteral("Duvoduzariru"))) << p;
            all << page;
        }
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(all.filter(QRegularExpression(QStringLiteral("^Åtgärd nr %1 : ").arg(k))).size(), 1) << k;
        const int solar = int(all.indexOf(QStringLiteral("Åtgärd nr 12 : Solvärme")));
        ASSERT_GE(solar, 0);
        EXPECT_TRUE(all.mid(solar, 12).join(u'|').contains(QRegularExpression(QStringLiteral("Totalt ") + c.collectors)))
            << all.mid(solar, 12).join(u'|').toStdString();
        const int flats = int(all.indexOf(QStringLiteral("Åtgärd nr 7 : Behovsstyrd ventilation")));
        ASSERT_GE(flats, 0);
        EXPECT_TRUE(all.mid(flats, 12).join(u'|').contains(QRegularExpression(QStringLiteral("Totalt ") + c.flats)))
            << all.mid(flats, 12).join(u'|').toStdString();
        if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
            for (int p = 0; p < d.pageCount(); ++p)
                renderPageImage(d, p, 1000).save(
                    QDir(dir).filePath(QStringLiteral("package_report_%1_%2.png").arg(int(c.floor)).arg(p)));
        preview->close();
        prompt.answer(Answer::No);
        control<QPushButton>(w, "Cancel")->click();
        prompt.clear();
    }
}

TEST_F(TotalWindowMenus, TheReportIsPrintedThroughThePreviewAndSavedAsPdf)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        useLanguage(language);
        const Texts& t = app->settings().Language();
        TotalAnalys& w = openOffice();
        analyse(w);
        app->printEngine().prints().preview = false;
        action(w, "MNU_Print_Report")->trigger();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        PrintPreviewWindow* preview = app->printPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        const PrintDocument& d = preview->document();
        // The two measures' descriptions on the first page, the three diagrams on the last.
        ASSERT_EQ(d.pageCount(), 2);
        const QStringList first = texts(d.pages[0]);
        EXPECT_TRUE(first.contains(QStringLiteral("Duvoduzariru")));
        EXPECT_TRUE(first.join(u'|').contains(QStringLiteral("Åtgärd nr 1 : Tilläggsisolering")))
            << first.join(u'|').toStdString();
        EXPECT_TRUE(first.join(u'|').contains(QStringLiteral("Åtgärd nr 2 : Takisolering")));
        EXPECT_EQ(images(d.pages[0]), 0);
        EXPECT_EQ(images(d.pages[1]), 3);
        // Each caption stands under its diagram and above the next one, on the paper.
        std::vector<QRectF> pictures, captions;
        for (const PageOp& op : d.pages[1].ops) {
            if (op.kind == PageOp::Kind::Image)
                pictures.push_back(op.rect);
            for (int k = 0; k < 3; ++k)
                if (op.kind == PageOp::Kind::Text && op.text == t.Strings(2557 + k))
                    captions.push_back(op.rect);
        }
        ASSERT_EQ(captions.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_GT(captions[k].top(), pictures[k].bottom()) << k;
            if (k < 2) {
                EXPECT_LT(captions[k].bottom(), pictures[k + 1].top()) << k;
            }
            EXPECT_LT(captions[k].bottom(), d.pageSize.height()) << k;
        }
        // Printing changed nothing of the analysis.
        EXPECT_EQ(w.My_TotalAnalysVärde().AntalÅtgärder, 2);
        kr7::testing::SaveScreenshot(*preview, QStringLiteral("total_report_preview_%1").arg(QString::fromLatin1(language).left(2)));
        if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
            for (int p = 0; p < d.pageCount(); ++p)
                renderPageImage(d, p, 1000).save(
                    QDir(dir).filePath(QStringLiteral("total_report_%1_%2.png").arg(QString::fromLatin1(language).left(2)).arg(p)));

        // From the preview into a PDF file of as many pages.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rapport.pdf"));
        prompt.file(pdf);
        EXPECT_TRUE(preview->saveAsPdf()) << prompt.messages().join(u'|').toStdString();
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
        if (const QString keep = qEnvironmentVariable("KR7_SCREENSHOTS"); !keep.isEmpty())
            QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("total_report_%1.pdf").arg(QString::fromLatin1(language).left(2))));
        preview->close();
        control<QPushButton>(w, "Cancel")->click();
        prompt.clear();
    }
}

TEST_F(TotalWindowMenus, TheFavouritesPanelEditsTheWindowsListAndOkStoresIt)
{
    useLanguage("Svenska.cod");
    ProgramSettings& s = app->settings();
    ASSERT_EQ(s.TotalAnalys_Fav_Ant, 7);
    TotalAnalys& w = openOffice();
    QWidget* panel = w.findChild<QWidget*>(QStringLiteral("AdminFavorits"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    action(w, "MNUAdminFavorits")->trigger();
    ASSERT_TRUE(panel->isVisible());
    auto* list = control<QListWidget>(w, "FavoritLista");
    auto* name = control<QLineEdit>(w, "FavÅText");
    auto* standard = control<QComboBox>(w, "StdÅtgärdslist");
    auto* fileBox = control<QLineEdit>(w, "FileName2");
    // The last favourite is shown: the heat pumps, a standard package.
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_EQ(name->text(), QStringLiteral("5 Bergvärmepumpar"));
    EXPECT_TRUE(control<QRadioButton>(w, "FavAdmOption_0")->isChecked());
    EXPECT_EQ(standard->currentIndex(), 6);
    EXPECT_TRUE(standard->isVisible());
    EXPECT_FALSE(fileBox->isVisible());
    EXPECT_TRUE(control<QPushButton>(w, "DeleteFavorit")->isVisible());
    EXPECT_TRUE(kr7::testing::UnboundTexts(w, s.Language()).isEmpty())
        << kr7::testing::UnboundTexts(w, s.Language()).join(u'|').toStdString();
    // Over the window's top left corner, across the window, whatever its width.
    EXPECT_EQ(panel->x(), 0);
    EXPECT_EQ(panel->width(), w.width());
    w.resize(w.width() - 100, w.height());
    EXPECT_EQ(panel->width(), w.width());
    kr7::testing::SaveScreenshot(w, QStringLiteral("total_favourites_Sv"));

    // Another standard package for the first favourite: its reference changes at once, its name stays.
    list->setCurrentRow(0);
    EXPECT_EQ(name->text(), QStringLiteral("Standardanalys nybyggda bostäder"));
    standard->setCurrentIndex(2);
    EXPECT_EQ(name->text(), QStringLiteral("Standardanalys nybyggda kontor"));
    EXPECT_EQ(w.favouriteFiles()[0], QStringLiteral("¤SKN"));
    EXPECT_EQ(w.favouriteNames()[0], QStringLiteral("Standardanalys nybyggda bostäder"));

    // A new favourite, named and pointed at a template of the user's own.
    control<QPushButton>(w, "AddFav")->click();
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->currentRow(), 7);
    EXPECT_EQ(name->text(), QStringLiteral("Ny favorit"));
    EXPECT_TRUE(control<QRadioButton>(w, "FavAdmOption_1")->isChecked());
    EXPECT_TRUE(fileBox->isVisible());
    name->setText(QStringLiteral("Mitt paket"));
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("mitt.tot"));
    QFile(own).open(QIODevice::WriteOnly);
    prompt.file(own);
    control<QPushButton>(w, "SelFile")->click();
    EXPECT_EQ(fileBox->text(), own);
    EXPECT_EQ(w.favouriteNames()[7], QStringLiteral("Mitt paket"));
    EXPECT_EQ(w.favouriteFiles()[7], own);
    // A cancelled file choice leaves the reference.
    prompt.file(std::nullopt);
    control<QPushButton>(w, "SelFile")->click();
    EXPECT_EQ(w.favouriteFiles()[7], own);

    // Deleting the second favourite asks first; No keeps it.
    list->setCurrentRow(1);
    prompt.answer(Answer::No);
    control<QPushButton>(w, "DeleteFavorit")->click();
    EXPECT_EQ(w.FavouriteCount(), 8);
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Ta bort!"));
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du ta bort favorit Standardanalys äldre bostäder"));
    list->setCurrentRow(1);
    prompt.answer(Answer::Yes);
    control<QPushButton>(w, "DeleteFavorit")->click();
    ASSERT_EQ(w.FavouriteCount(), 7);
    EXPECT_EQ(w.favouriteNames()[1], QStringLiteral("Standardanalys nybyggda kontor"));
    EXPECT_EQ(w.favouriteNames()[6], QStringLiteral("Mitt paket"));

    // The menu follows the panel only when it closes.
    QMenu* fav = w.findChild<QMenu*>(QStringLiteral("mnuFav"));
    EXPECT_EQ(action(w, "mnuSubItem_6")->text(), QStringLiteral("5 Bergvärmepumpar"));
    control<QPushButton>(w, "AdminFavoritsClose")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(action(w, "mnuSubItem_6")->text(), QStringLiteral("Mitt paket"));
    EXPECT_EQ(fav->actions().size(), 9);

    // Cancel drops the changes: the settings and the next opening hold the standard set.
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(s.TotalAnalys_Fav_Ant, 7);
    EXPECT_EQ(s.TotalAnalys_Fav_Name(1), QStringLiteral("Standardanalys äldre bostäder"));
    choose("MNU_Total");
    EXPECT_EQ(action(w, "mnuSubItem_1")->text(), QStringLiteral("Standardanalys äldre bostäder"));
    EXPECT_EQ(action(w, "mnuSubItem_6")->text(), QStringLiteral("5 Bergvärmepumpar"));

    // The same again with OK: the settings hold the new list.
    action(w, "MNUAdminFavorits")->trigger();
    control<QPushButton>(w, "AddFav")->click();
    name->setText(QStringLiteral("Mitt paket"));
    control<QRadioButton>(w, "FavAdmOption_1")->setChecked(true);
    fileBox->setText(own);
    control<QPushButton>(w, "AdminFavoritsClose")->click();
    control<QPushButton>(w, "Ok")->click();
    ASSERT_EQ(s.TotalAnalys_Fav_Ant, 8);
    EXPECT_EQ(s.TotalAnalys_Fav_Name(7), QStringLiteral("Mitt paket"));
    EXPECT_EQ(s.TotalAnalys_Fav_File(7), own);
    // The new favourite shows as the user's own, with its file.
    choose("MNU_Total");
    action(w, "MNUAdminFavorits")->trigger();
    EXPECT_EQ(list->currentRow(), 7);
    EXPECT_TRUE(control<QRadioButton>(w, "FavAdmOption_1")->isChecked());
    EXPECT_EQ(fileBox->text(), own);

    // A reset asks, and gives the seven standard packages back.
    prompt.answer(Answer::Yes);
    control<QPushButton>(w, "Reset")->click();
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Återställ!"));
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill återställa alla favoriter? "));
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(name->text(), QStringLiteral("5 Bergvärmepumpar"));
    EXPECT_TRUE(control<QRadioButton>(w, "FavAdmOption_0")->isChecked());
    control<QPushButton>(w, "AdminFavoritsClose")->click();
    EXPECT_EQ(fav->actions().size(), 9);
    EXPECT_EQ(fav->actions()[6]->objectName(), QStringLiteral("mnuSubItem_6"));
    EXPECT_EQ(fav->actions()[7]->objectName(), QStringLiteral("mnuRow_2_1"));

    // In English.
    control<QPushButton>(w, "Cancel")->click();
    useLanguage("English.cod");
    choose("MNU_Total");
    action(w, "MNUAdminFavorits")->trigger();
    EXPECT_EQ(name->text(), QStringLiteral("Mitt paket"));
    EXPECT_TRUE(kr7::testing::UnboundTexts(w, s.Language()).isEmpty())
        << kr7::testing::UnboundTexts(w, s.Language()).join(u'|').toStdString();
    list->setCurrentRow(6);
    EXPECT_EQ(name->text(), QStringLiteral("5 rock-source heat pumps"));
    kr7::testing::SaveScreenshot(w, QStringLiteral("total_favourites_En"));

    // The window holds 51 favourites at the most; the last one can't be deleted.
    auto* add = control<QPushButton>(w, "AddFav");
    while (add->isEnabled() && w.FavouriteCount() < 60)
        add->click();
    EXPECT_EQ(w.FavouriteCount(), 51);
    EXPECT_EQ(list->count(), 51);
    add->click();
    EXPECT_EQ(w.FavouriteCount(), 51);
    auto* remove = control<QPushButton>(w, "DeleteFavorit");
    while (remove->isVisible() && w.FavouriteCount() > 0) {
        prompt.answer(Answer::Yes);
        remove->click();
    }
    EXPECT_EQ(w.FavouriteCount(), 1);
    EXPECT_EQ(prompt.unused(), 0u);
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(s.TotalAnalys_Fav_Ant, 8);
}

// Enter in the favourite's name box, or in its file box, shows the list again with the last favourite;
// it is no Enter of the window, which neither closes nor adds a measure.
TEST_F(TotalWindowMenus, EnterInTheFavouritesBoxesShowsTheListAgainAndLeavesTheWindowOpen)
{
    useLanguage("Svenska.cod");
    TotalAnalys& w = openOffice();
    const int measures = w.workingCopy().AntalÅtgärder;
    action(w, "MNUAdminFavorits")->trigger();
    auto* list = control<QListWidget>(w, "FavoritLista");
    auto* name = control<QLineEdit>(w, "FavÅText");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(key));
        list->setCurrentRow(1);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_X);
        QTest::keyClick(name, key);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(control<QWidget>(w, "AdminFavorits")->isVisible());
        EXPECT_EQ(w.workingCopy().AntalÅtgärder, measures);
        EXPECT_EQ(w.measureEditor() == nullptr || !w.measureEditor()->isVisible(), true);
        // The refresh shows the last favourite; the one edited keeps its new name.
        EXPECT_EQ(list->currentRow(), 6);
        EXPECT_TRUE(w.favouriteNames()[1].endsWith(u'x')) << w.favouriteNames()[1].toStdString();
    }
    // The file box, for the first favourite pointed at a file of the user's own.
    list->setCurrentRow(0);
    control<QRadioButton>(w, "FavAdmOption_1")->click();
    auto* fileBox = control<QLineEdit>(w, "FileName2");
    ASSERT_TRUE(fileBox->isVisible());
    fileBox->setFocus();
    fileBox->clear();
    QTest::keyClick(fileBox, Qt::Key_A);
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(fileBox, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(control<QWidget>(w, "AdminFavorits")->isVisible());
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, measures);
    EXPECT_EQ(w.favouriteFiles()[0], QStringLiteral("a"));
    EXPECT_EQ(list->currentRow(), 6);
    prompt.answer(Answer::No);
    control<QPushButton>(w, "Cancel")->click();
}

// The three menus opened on the screen after a run, and the building choice with a measure chosen, in
// each language chosen as a user chooses it: every caption the language's own, each menu within a
// screen of 1366 × 768 below the window's menu bar.
TEST_F(TotalWindowMenus, TheMenusAndTheBuildingChoiceOnTheScreenInBothLanguages)
{
    const QStringList english{"Open measure package", "Save measure package as ...", "Save measure package",
                              "Import text file", "Print report", "Properties", "Prices", "Service lives",
                              "Profitability calculator", "Exit"};
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(QString::fromLatin1(language));
        const Texts& t = app->settings().Language();
        TotalAnalys& w = openOffice();
        analyse(w);
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768);
        EXPECT_TRUE(kr7::testing::UnboundTexts(w, t).isEmpty()) << kr7::testing::UnboundTexts(w, t).join(u'|').toStdString();
        auto* bar = w.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        w.raise();
        w.activateWindow();
        QApplication::processEvents();
        QMenu* file = w.findChild<QMenu*>(QStringLiteral("MNU_File"));
        if (QString::fromLatin1(language) == QLatin1String("English")) {
            EXPECT_EQ(menuTexts(file), english);
        }
        for (const char* name : {"MNU_File", "MNUEdit", "mnuFav"}) {
            QMenu* menu = w.findChild<QMenu*>(QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            const QRect at = bar->actionGeometry(menu->menuAction());
            menu->popup(bar->mapToGlobal(at.bottomLeft()));
            QApplication::processEvents();
            EXPECT_TRUE(menu->isVisible()) << name;
            EXPECT_LE(bar->geometry().bottom() + menu->sizeHint().height(), 768) << name;
            EXPECT_LE(menu->sizeHint().width(), 1366) << name;
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->property("DataText").toBool() == false && QString::fromLatin1(language) == QLatin1String("English")) {
                    EXPECT_FALSE(a->text().contains(QRegularExpression(QStringLiteral("[åäöÅÄÖ]")))) << a->text().toStdString();
                }
            if (QString::fromLatin1(name) == QLatin1String("MNUEdit")) {
                for (QAction* a : menu->actions())
                    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            }
            kr7::testing::SaveScreenGrab(w, QStringLiteral("total_menu_%1_%2").arg(QString::fromLatin1(name), QString::fromLatin1(language).left(2)));
            menu->hide();
        }
        // The composite building with its file controls, and a measure chosen to put into the project.
        control<QRadioButton>(w, "Analysmetod_1")->click();
        control<QCheckBox>(w, "BatchFile")->click();
        control<QListWidget>(w, "MeasureList")->setCurrentRow(1);
        EXPECT_TRUE(control<QPushButton>(w, "PotIn")->isVisible());
        EXPECT_TRUE(control<QPushButton>(w, "BatchRunDescriptionFileCommand")->isVisible());
        EXPECT_EQ(control<QPushButton>(w, "PotIn")->text(), measure_editor::Entry(t, 5201, 1));
        EXPECT_EQ(control<QCheckBox>(w, "BatchFile")->text(), t.Strings(1639));
        EXPECT_EQ(control<QLabel>(w, "BatchRunDescriptionFileLabel")->text(), t.Strings(1640));
        kr7::testing::SaveScreenGrab(w, QStringLiteral("total_building_%1").arg(QString::fromLatin1(language).left(2)));
        control<QPushButton>(w, "Cancel")->click();
        prompt.clear();
    }
}

TEST_F(TotalWindowMenus, TheWindowFollowsALanguageChosenWhileTheProgramRuns)
{
    chooseLanguage(QStringLiteral("Svenska"));
    TotalAnalys& w = openOffice();
    analyse(w);
    action(w, "MNUAdminFavorits")->trigger();
    EXPECT_TRUE(control<QLabel>(w, "ResCoop")->text().startsWith(QStringLiteral("Totalt antal åtgärder")));
    // The window is left as it is; the language changes while it is hidden.
    w.hide();
    chooseLanguage(QStringLiteral("English"));
    w.show();
    const Texts& t = app->settings().Language();
    EXPECT_TRUE(kr7::testing::UnboundTexts(w, t).isEmpty()) << kr7::testing::UnboundTexts(w, t).join(u'\n').toStdString();
    EXPECT_EQ(control<QPushButton>(w, "Add")->text(), QStringLiteral("Add"));
    EXPECT_EQ(action(w, "mnuLoad")->text(), QStringLiteral("Open measure package"));
    EXPECT_EQ(action(w, "mnuSubItem_6")->text(), QStringLiteral("5 rock-source heat pumps"));
    EXPECT_EQ(control<QComboBox>(w, "StdÅtgärdslist")->itemText(2), QStringLiteral("Standard analysis of new offices"));
    EXPECT_EQ(control<QLineEdit>(w, "FavÅText")->text(), QStringLiteral("5 rock-source heat pumps"));
    // The window fits the screen with the favourites panel over it.
    EXPECT_LE(w.frameGeometry().height(), 768);
    EXPECT_TRUE(control<QLabel>(w, "CalcTid")->text().startsWith(QStringLiteral("Estimated time")));
    // The summary and the last line of the run, with the currency of the English program.
    const QString summary = control<QLabel>(w, "ResCoop")->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Measures in all 2 "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral(" SEK/SEK "))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("kr"))) << summary.toStdString();
    EXPECT_TRUE(control<QLabel>(w, "RunindicSiffX")->text().startsWith(QStringLiteral("Analysis done: 100%")))
        << control<QLabel>(w, "RunindicSiffX")->text().toStdString();
    kr7::testing::SaveScreenshot(w, QStringLiteral("total_language_follow_En"));
    // And back.
    w.hide();
    chooseLanguage(QStringLiteral("Svenska"));
    w.show();
    EXPECT_TRUE(kr7::testing::UnboundTexts(w, app->settings().Language()).isEmpty())
        << kr7::testing::UnboundTexts(w, app->settings().Language()).join(u'\n').toStdString();
    EXPECT_EQ(control<QPushButton>(w, "Add")->text(), QStringLiteral("Lägg till"));
    EXPECT_TRUE(control<QLabel>(w, "ResCoop")->text().startsWith(QStringLiteral("Totalt antal åtgärder")));
    control<QPushButton>(w, "Cancel")->click();
    // The measure editor, made in Swedish, opens in English after the switch.
    choose("MNU_Total");
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    ASSERT_NE(w.measureEditor(), nullptr);
    w.measureEditor()->reject();
    control<QPushButton>(w, "Cancel")->click();
    chooseLanguage(QStringLiteral("English"));
    choose("MNU_Total");
    control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
    control<QPushButton>(w, QStringLiteral("Edit"))->click();
    EXPECT_TRUE(kr7::testing::UnboundTexts(*w.measureEditor(), app->settings().Language()).isEmpty())
        << kr7::testing::UnboundTexts(*w.measureEditor(), app->settings().Language()).join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(*w.measureEditor(), QStringLiteral("total_measure_editor_language_follow_En"));
    w.measureEditor()->reject();
    control<QPushButton>(w, "Cancel")->click();
}

}  // namespace
}  // namespace kr7
