// The page forms as File > Print prints them: the heat-production results page and the unit sheets of
// the open project, with the last calculation's figures; the pages drawn as pictures in both languages
// when a screenshot folder is named.
#include "app/print_wiring_fixture.h"

#include "core/settings/language.h"
#include "core/ui/test_window_texts.h"
#include "core/settings/program_settings.h"
#include "model/envelope/um_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/heatproduction/production_unit.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"
#include "output/reports/page_form.h"
#include "results/views/balance_views.h"
#include "results/views/energy_distribution_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace kr7::testing {
namespace {

class PageFormsWiring : public PrintWiredProgram {
protected:
    // Ticks the page kinds in File > Print and prints; the printout's pages.
    const PrintDocument* print(const std::vector<int>& kinds)
    {
        QStringList boxes;
        for (int k : kinds)
            boxes << QStringLiteral("Qption_%1").arg(k);
        printKinds(boxes);
        return app->printPreview() ? &app->printPreview()->document() : nullptr;
    }
    // The pages as pictures in the screenshot folder, when one is named.
    static void keep(const PrintDocument& d, const QString& name) { savePages(d, name, 1240, 1); }
};

TEST_F(PageFormsWiring, TheHeatProductionPagesPrintTheModelsUnits)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    const Primärenergi& heat = *app->heatModel();
    ASSERT_GE(heat.UnitNr, 1);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const PrintDocument* d = print({PrintKind::ProductionResults, PrintKind::ProductionInput});
        ASSERT_TRUE(d);
        // The results page, then one sheet per unit.
        ASSERT_EQ(d->pageCount(), 1 + heat.UnitNr);
        const QStringList results = pageTexts(*d, 0);
        for (int n : {3610, 4340, 4341, 4342, 4346, 4349})
            EXPECT_TRUE(results.contains(T(n))) << n << " " << results.join(u'|').toStdString();
        const QStringList sheet = pageTexts(*d, 1);
        EXPECT_TRUE(sheet.contains(T(3611)));
        EXPECT_TRUE(sheet.contains(T(7337)));
        EXPECT_TRUE(sheet.contains(heat.Unit(1)->Name)) << sheet.join(u'|').toStdString();
        EXPECT_TRUE(sheet.contains(T(5378) + QStringLiteral("1")));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        keep(*d, QStringLiteral("heat_production_%1").arg(language.left(2)));
    }
}

// The unit sheet prints the price the energy supply shows and the run charges, with its decimals: a
// district heating at 0.95 kr/kWh prints 0.95, not the fuel record's starting price rounded to 1.
TEST_F(PageFormsWiring, AUnitSheetPrintsTheUnitsPriceWithItsDecimals)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    Primärenergi& heat = *app->heatModel();
    ASSERT_GE(heat.UnitNr, 1);
    const int district = 1;
    PrimärEnergiUnits& unit = *heat.Unit(district);
    unit.Heater_TypeNr = 1;
    unit.FuelNr = 1;
    unit.Sort = QStringLiteral("kWh");
    unit.Fuel().NameShort = QStringLiteral("FJV");
    unit.Price().setValue(0, 0.95f);
    unit.Fuel().setPrice(1.0f);
    const QString price = QLocale().toString(0.95, 'g', 7);
    const QString priceUnit = QStringLiteral("[kr/") + unit.Sort + QLatin1Char(' ') + unit.Fuel().NameShort + QLatin1Char(']');
    const PrintDocument* d = print({PrintKind::ProductionInput});
    ASSERT_TRUE(d);
    const QStringList sheet = pageTexts(*d, district - 1);
    EXPECT_TRUE(sheet.contains(price)) << price.toStdString() << " in " << sheet.join(u'|').toStdString();
    EXPECT_TRUE(sheet.contains(priceUnit)) << priceUnit.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("1"))) << sheet.join(u'|').toStdString();
}

TEST_F(PageFormsWiring, AHeatPumpAndASolarCollectorPrintTheirOwnPages)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    Primärenergi& heat = *app->heatModel();
    ASSERT_GE(heat.UnitNr, 1);
    heat.Unit(1)->Heater_TypeNr = 2;
    heat.Unit(1)->Name = QStringLiteral("Bergvärme");
    ASSERT_EQ(heat.Additem(), 1);
    const int solar = heat.UnitNr;
    heat.Unit(solar)->Heater_TypeNr = 3;
    heat.Unit(solar)->Name = QStringLiteral("Tak");
    heat.Unit(solar)->SolarArea = 12;
    heat.Unit(solar)->UseHorisont = 0;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const PrintDocument* d = print({PrintKind::ProductionInput});
        ASSERT_TRUE(d);
        ASSERT_EQ(d->pageCount(), heat.UnitNr);
        const QStringList pump = pageReads(*d, 0);
        EXPECT_TRUE(pump.contains(T(3611)));
        EXPECT_TRUE(pump.contains(T(5291) + QStringLiteral(" Bergvärme"))) << pump.join(u'|').toStdString();
        for (int n : {5489, 5417, 5408, 5403})
            EXPECT_TRUE(pump.contains(T(n))) << n;
        // The temperature-difference caption stands on its one line, clear of the row below.
        EXPECT_TRUE(pageTexts(*d, 0).contains(T(5408))) << pageTexts(*d, 0).join(u'|').toStdString();
        const QStringList collector = pageTexts(*d, solar - 1);
        EXPECT_TRUE(collector.contains(T(3611)));
        EXPECT_TRUE(collector.contains(T(5440) + QStringLiteral(" Tak"))) << collector.join(u'|').toStdString();
        EXPECT_TRUE(collector.contains(T(5483)));
        keep(*d, QStringLiteral("heat_pump_solar_%1").arg(language.left(2)));
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The printed schematic of a heat pump's system temperatures is the form's fixed drawing: each medium's
// figures stand at the form's places whatever the unit holds, so the hot water's and the radiators'
// lines are level and the ventilation's falls, and each of the three media shows its own 55 at the low
// outdoor temperature.
TEST_F(PageFormsWiring, TheHeatPumpPagesTemperaturesStandAtTheFormsPlaces)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    Primärenergi& heat = *app->heatModel();
    ASSERT_GE(heat.UnitNr, 1);
    PrimärEnergiUnits& u = *heat.Unit(1);
    u.Heater_TypeNr = 2;
    for (int c = 1; c <= 3; ++c)
        u.SysTempHeatCircLow(c) = 55;
    u.SysTempHeatCircHigh(1) = 30;  // radiators
    u.SysTempHeatCircHigh(2) = 40;  // ventilation
    u.SysTempHeatCircHigh(3) = 55;  // hot water
    u.SysTempBrineLow = 0;
    u.SysTempBrineHigh = 5;
    const PrintDocument* d = print({PrintKind::ProductionInput});
    ASSERT_TRUE(d);
    ASSERT_GE(d->pageCount(), 1);
    const auto lineOf = [&](std::uint32_t colour) {
        for (const PageOp& op : d->pages[0].ops)
            if (op.kind == PageOp::Kind::Line && op.color == colour && op.line.dx() > 0 && op.line.length() > 1000)
                return op.line;
        ADD_FAILURE() << "no line of colour " << colour;
        return QLineF();
    };
    const QLineF water = lineOf(PageColour(192, 0, 0)), radiators = lineOf(PageColour(224, 96, 0)),
                 ventilation = lineOf(PageColour(0, 128, 0));
    ASSERT_GT(radiators.dx(), 0);
    EXPECT_NEAR(water.dy(), 0.0, 0.5);
    EXPECT_NEAR(radiators.dy(), 0.0, 0.5);
    EXPECT_GT(ventilation.dy(), 0);  // downward on the page, from its field at 840 to that at 1920 twips
    EXPECT_LT(water.p1().y(), ventilation.p1().y());
    EXPECT_LT(ventilation.p1().y(), radiators.p1().y());
    // The figures beside the lines' left ends: a 55 for each medium.
    int lowFigures = 0;
    for (const PageOp& op : d->pages[0].ops)
        if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("55") && op.rect.left() < radiators.p1().x() &&
            op.rect.left() > radiators.p1().x() - radiators.dx() / 2)
            ++lowFigures;
    EXPECT_EQ(lowFigures, 3);
    keep(*d, QStringLiteral("heat_pump_55_30"));
}

TEST_F(PageFormsWiring, TheSheetHeaderSpeaksTheLanguageChosenSince)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        // The language file of the folder table, read again through the menu.
        app->settings().Adress().Language()->FileName = QString::fromLatin1(file);
        choose("Menu_SetLanguageTexts");
        ASSERT_TRUE(app->settings().Language().LoadedFile().endsWith(QString::fromLatin1(file))) << file;
        const PrintDocument* d = print({PrintKind::ProductionResults});
        ASSERT_TRUE(d);
        const QStringList page = pageTexts(*d, 0);
        // "Project id (user:changed)", "User" and the first field name, as the language has them.
        for (int n : {2471, 2472, 832})
            EXPECT_TRUE(page.contains(T(n))) << file << " " << n << " " << page.join(u'|').toStdString();
        keep(*d, QStringLiteral("sheet_header_%1").arg(QString::fromLatin1(file).left(2)));
    }
}

TEST_F(PageFormsWiring, AUnitGoneBeforeItsPageIsSaidAndLeftOut)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    Primärenergi& heat = *app->heatModel();
    ASSERT_EQ(heat.Additem(), 1);
    const std::int16_t counted = heat.UnitNr;
    ASSERT_GE(counted, 2);
    heat.Unit(1)->Heater_TypeNr = 2;
    heat.Unit(1)->Name = QStringLiteral("Bergvärme");
    printFromMenu([&](PrintView& view) {
        view.findChild<QCheckBox*>(QStringLiteral("Qption_%1").arg(PrintKind::ProductionInput))->click();
        // The last unit goes while the dialog is open: the run still counts it.
        heat.UnitNr = std::int16_t(counted - 1);
        view.Ok_button->click();
    });
    heat.UnitNr = counted;
    EXPECT_EQ(prompt.messages(), QStringList{T(4557).arg(counted)});
    // In the printout's own words in Swedish, as the form has them.
    const kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    EXPECT_EQ(swedish.texts().Strings(4557).arg(counted),
              QStringLiteral("Cant Print Värmegenerings system nr %1").arg(counted));
    ASSERT_TRUE(app->printPreview());
    const PrintDocument& d = app->printPreview()->document();
    ASSERT_EQ(d.pageCount(), counted);
    EXPECT_TRUE(pageTexts(d, 0).contains(T(5291) + QStringLiteral(" Bergvärme")));
    // The page of the missing unit holds its header and nothing of a unit.
    EXPECT_FALSE(pageTexts(d, counted - 1).contains(T(7337)));
}

TEST_F(PageFormsWiring, TheThermalBridgeAndUvaluePagesPrintTheBuildingsEnvelope)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    app->project().envelope.Um.setPoint_Bridge_Nr(2);
    const QByteArray before = app->project().envelope.Um.Point_Bridge_Name(1).toUtf8();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const PrintDocument* d = print({PrintKind::ThermalBridges, PrintKind::UValueSummary});
        ASSERT_TRUE(d);
        ASSERT_EQ(d->pageCount(), 2);
        EXPECT_TRUE(pageTexts(*d, 0).contains(T(3604)));
        EXPECT_TRUE(pageTexts(*d, 1).contains(T(3614)));
        // The point-bridge table and the summary; then the summary alone: tables of text, no pictures.
        int tables[2] = {0, 0};
        for (int page = 0; page < 2; ++page)
            for (const PageOp& op : d->pages[std::size_t(page)].ops) {
                EXPECT_NE(op.kind, PageOp::Kind::Image) << page;
                tables[page] += op.kind == PageOp::Kind::Text && (op.text == T(4134) || op.text == T(4137));
            }
        EXPECT_EQ(tables[0], 2);
        EXPECT_EQ(tables[1], 1);
        keep(*d, QStringLiteral("u_values_%1").arg(language.left(2)));
    }
    // Printing read the project and changed nothing of it.
    EXPECT_EQ(app->project().envelope.Um.Point_Bridge_Nr(), 2);
    EXPECT_EQ(app->project().envelope.Um.Point_Bridge_Name(1).toUtf8(), before);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(PageFormsWiring, TheDetailedEnergyDistributionPrintsAmongThePagesOfAPrintout)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const PrintDocument* d = print({PrintKind::EnergyDistribution});
        ASSERT_TRUE(d);
        ASSERT_EQ(d->pageCount(), 1);
        const QStringList texts = pageTexts(*d, 0);
        // The workdays with ventilation counted, the whole day alone.
        for (int n : {3613, 7357, 7320, 7321, 7322, 7325, 7309, 7359, 479})
            EXPECT_TRUE(texts.contains(T(n))) << n << " " << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.contains(T(481)));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        keep(*d, QStringLiteral("energy_distribution_detail_%1").arg(language.left(2)));
    }
}

TEST_F(PageFormsWiring, TheVentilationLossesPrintForTheUnitOfTheProject)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const PrintDocument* d = print({PrintKind::VentilationLosses});
        ASSERT_TRUE(d);
        ASSERT_GE(d->pageCount(), 1);
        const QStringList texts = pageReads(*d, 0);
        for (int n : {7335, 5525, 5534, 7151})
            EXPECT_TRUE(texts.contains(T(n))) << n << " " << texts.join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        keep(*d, QStringLiteral("ventilation_losses_%1").arg(language.left(2)));
    }
}

TEST_F(PageFormsWiring, TheGraphicInputListingPrintsThePagesOfTheListing)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        // The listing's lines are in the language of the print.
        const std::optional<QStringList> lines = app->graphicInputListing();
        ASSERT_TRUE(lines);
        const PrintDocument* d = print({PrintKind::Drawing});
        if (lines->isEmpty()) {
            // Nothing to list: nothing printed unless the kind is printed anyway.
            continue;
        }
        ASSERT_TRUE(d);
        ASSERT_EQ(d->pageCount(), int(lines->size()) / 70 + 1);
        const QStringList texts = pageTexts(*d, 0);
        EXPECT_TRUE(texts.contains(T(7102))) << texts.join(u'|').toStdString();
        for (const QString& line : lines->mid(0, 70)) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(texts.contains(line)) << line.toStdString();
            }
        }
        keep(*d, QStringLiteral("graphic_input_%1").arg(language.left(2)));
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(PageFormsWiring, ThePagesWithChartsLeaveTheClipboardAlone)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    const PrintDocument* d = print({PrintKind::ProductionResults, PrintKind::EnergyDistribution});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pageCount(), 2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
}

TEST_F(PageFormsWiring, TheEnergyDistributionWindowPrintsItsSummaryPage)
{
    choose("MNUFile_new1");
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        choose("MNUEnergyDistribution");
        EnergyDistribution& w = app->balanceViews().energyDistribution();
        w.findChild<QCheckBox*>(QStringLiteral("DayP"))->setChecked(true);
        printer.clearLastDocument();
        w.findChild<QPushButton*>(QStringLiteral("Printme"))->click();
        ASSERT_TRUE(printer.lastDocument());
        const QStringList texts = pageTexts(*printer.lastDocument(), 0);
        for (int n : {7355, 7357, 7303, 7304, 7309, 7364, 481, 480, 479, 7359})
            EXPECT_TRUE(texts.contains(T(n))) << n << " " << texts.join(u'|').toStdString();
        keep(*printer.lastDocument(), QStringLiteral("energy_distribution_summary_%1").arg(language.left(2)));
        w.close();
    }
}

// The detailed page among the pages of a printout shows the workdays until the window prints its detailed page,
// and from then on the day types of that print.
TEST_F(PageFormsWiring, ThePrintoutsDetailedEnergyDistributionKeepsTheDayTypesTheWindowLastPrintedItFor)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    const auto printoutPage = [&] {
        const PrintDocument* d = print({PrintKind::EnergyDistribution});
        return d && d->pageCount() == 1 ? pageTexts(*d, 0) : QStringList();
    };
    QStringList texts = printoutPage();
    EXPECT_TRUE(texts.contains(T(7357))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(T(7358)));

    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    w.findChild<QComboBox*>(QStringLiteral("TypeD"))->setCurrentIndex(2);
    w.findChild<QCheckBox*>(QStringLiteral("Detail"))->setChecked(true);
    const bool preview = app->printEngine().prints().preview;
    app->printEngine().prints().preview = false;
    w.findChild<QPushButton*>(QStringLiteral("Printme"))->click();
    ASSERT_TRUE(app->printPreview());
    EXPECT_TRUE(pageTexts(app->printPreview()->document(), 0).contains(T(7358)));
    w.close();
    app->printEngine().prints().preview = preview;

    texts = printoutPage();
    EXPECT_TRUE(texts.contains(T(7358))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(T(7357)));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The chart of the heat-production results page is an opaque picture that reaches down to the foot of
// the page, where the header's product line already stands: on paper that line is lifted into the page
// above 28 cm. Nothing the page printed before the chart is wiped out by it.
TEST_F(PageFormsWiring, TheHeatProductionChartLeavesTheProductLineAtTheFootReadable)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    const PrintDocument* d = print({PrintKind::ProductionResults});
    ASSERT_TRUE(d);
    ASSERT_GE(d->pageCount(), 1);
    PrintDocument withoutChart = *d;
    std::vector<PageOp>& ops = withoutChart.pages[0].ops;
    const auto images = std::count_if(ops.begin(), ops.end(), [](const PageOp& op) { return op.kind == PageOp::Kind::Image; });
    ASSERT_EQ(images, 1);
    ops.erase(std::remove_if(ops.begin(), ops.end(), [](const PageOp& op) { return op.kind == PageOp::Kind::Image; }),
              ops.end());
    const QImage printed = renderPageImage(*d, 0, 1240).convertToFormat(QImage::Format_Grayscale8);
    const QImage bare = renderPageImage(withoutChart, 0, 1240).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(printed.size(), bare.size());
    // Ink of the page without the chart that the printed page shows as blank paper.
    int wiped = 0, lowest = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (qGray(bare.pixel(x, y)) < 100 && qGray(printed.pixel(x, y)) > 230) {
                ++wiped;
                lowest = std::max(lowest, y);
            }
    EXPECT_EQ(wiped, 0) << "lowest at " << lowest << " of " << bare.height();
    EXPECT_TRUE(pageTexts(*d, 0).contains(QStringLiteral("KR⁷ 2016")));
}

}  // namespace
}  // namespace kr7::testing
