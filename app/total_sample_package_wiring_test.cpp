// The office's sample package cut to its first three measures (more facade insulation and new windows in
// the sample combination, and saving hot water), run from "Totalanalys" as a new user runs it, in English
// and in Swedish, at 600 and 2400 m² of floor: the result window names the combination in the language
// chosen, its figures agree with a hand calculation at the analysis's prices, the printed page holds every
// figure of the window as text, and prices changed in the price panel reach the results when the runs
// are reassessed, without a new calculation, giving what a new analysis at those prices gives.
#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"
#include "app/print_wiring_fixture.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "economy/total/total_texts.h"
#include "core/ui/picture_box.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "model/totalanalysis/total_analys.h"
#include "output/print/print_engine.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/totalanalysis/total_result_window.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <iostream>

namespace kr7 {
namespace {

class SamplePackageWiring : public testing::LanguageChoosingProgram {
protected:
    SamplePackageWiring() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The cells of the result window's main table, row by row.
    std::vector<QStringList> mainTable()
    {
        std::vector<QStringList> rows;
        TotalAnalysResultat* result = app->totalAnalysisResult();
        EXPECT_NE(result, nullptr);
        if (!result)
            return rows;
        auto* t = control<QTableWidget>(*result, QStringLiteral("CList_0"));
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
            rows.push_back(cells);
        }
        return rows;
    }
    static double number(const QString& cell) { return QLocale::system().toDouble(cell); }

    void walk(const QString& language, const QString& combination, const QString& otherLanguagesName);
};

void SamplePackageWiring::walk(const QString& language, const QString& combination, const QString& otherLanguagesName)
{
    chooseLanguage(language);
    const Texts& texts = app->settings().Language();
    QTemporaryDir pdfs;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        if (area != 600.0f)
            prompt.answer(Answer::No);  // the smaller office is not saved
        choose("MNUFile_new1");
        if (area != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
        }
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, area);
        // The sample package in the language chosen, its last two measures deleted.
        TotalAnalysClass& sample = analysis();
        sample.SetStandard();
        sample.Åtgärder.release(5);
        sample.Åtgärder.release(4);
        sample.AntalÅtgärder = 3;
        ASSERT_FLOAT_EQ(sample.PrisVärme, 0.8f);
        ASSERT_FLOAT_EQ(sample.PrisEl, 1.0f);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        ASSERT_TRUE(w.isVisible());
        control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
        w.waitForRun();
        const TotalAnalysClass& a = w.My_TotalAnalysVärde();
        ASSERT_EQ(a.AntalImplementeringar, 2) << prompt.messages().join(u'|').toStdString();
        const int N = a.AntalImplementeringar;

        // The combination in the language chosen: in its row, in the diagram and nowhere the other name.
        std::vector<QStringList> table = mainTable();
        ASSERT_EQ(int(table.size()), N + 3);  // without measures, the steps, the stars, the package
        int combinationRow = 0;
        for (int s = 1; s <= N; ++s)
            if (a.Åtgärder.at(a.ValdÅtgärd(s))->KombinationsIndex == 1)
                combinationRow = s;
        ASSERT_GT(combinationRow, 0);
        EXPECT_TRUE(table[std::size_t(combinationRow)][0].contains(combination))
            << table[std::size_t(combinationRow)][0].toStdString();
        for (const QStringList& row : table)
            EXPECT_FALSE(row[0].contains(otherLanguagesName)) << row[0].toStdString();
        const QStringList drawn = control<PictureBox>(*app->totalAnalysisResult(), QStringLiteral("GD"))->printedTexts();
        EXPECT_TRUE(drawn.filter(combination).size() == 1) << drawn.join(u'|').toStdString();
        EXPECT_TRUE(drawn.filter(otherLanguagesName).isEmpty()) << drawn.join(u'|').toStdString();

        // By hand: the package saves its energy savings at 0.8 kr/kWh of heat and 1 kr/kWh of
        // electricity; the building without measures costs its energies at those prices.
        const auto byHand = [&a, N](double heatPrice, double elPrice, double coolPrice) {
            return (a.EnergiResult(1, 0) - a.EnergiResult(1, N)) * elPrice +
                   (a.EnergiResult(2, 0) - a.EnergiResult(2, N)) * heatPrice +
                   (a.EnergiResult(3, 0) - a.EnergiResult(3, N)) * coolPrice;
        };
        const QStringList& package = table.back();
        const double saving = byHand(0.8, 1.0, 1.0);  // kr a year for the building
        EXPECT_NEAR(number(package[11]) * 1000, saving, 5 + 1e-3 * saving) << package[11].toStdString();
        const double use = a.EnergiResult(1, 0) * 1.0 + a.EnergiResult(2, 0) * 0.8 + a.EnergiResult(3, 0) * 1.0;
        EXPECT_NEAR(number(table[0][10]) * 1000, use, 0.01 * use) << table[0][10].toStdString();
        std::cerr << area << " m2, " << language.toStdString() << ": the package saves " << package[11].toStdString()
                  << " kSEK/yr, by hand " << saving / 1000 << ", ratio " << number(package[11]) * 1000 / saving
                  << "; without measures " << table[0][10].toStdString() << " kSEK/yr, by hand " << use / 1000 << '\n';

        // Printed: the page holds every figure of the window as text, all but the package's total rate,
        // which the print layout leaves out.
        {
            app->printEngine().prints().preview = false;
            Printer& printer = app->printEngine().printer();
            printer.setSink({});
            printer.clearLastDocument();
            control<QPushButton>(*app->totalAnalysisResult(), QStringLiteral("Print"))->click();
            ASSERT_TRUE(printer.lastDocument().has_value());
            const QString pdf = testing::PdfLayoutText(*printer.lastDocument(),
                                                       pdfs.filePath(QStringLiteral("%1_%2.pdf").arg(language).arg(area)));
            ASSERT_FALSE(pdf.isEmpty());
            // A name too long for its column is broken into lines: in the order drawn it reads whole.
            const QString drawn = testing::PdfReadingText(*printer.lastDocument(),
                                                          pdfs.filePath(QStringLiteral("%1_%2_raw.pdf").arg(language).arg(area)));
            EXPECT_FALSE(package[13].isEmpty());
            for (const QStringList& row : table)
                for (const QString& cell : row)
                    if (!cell.isEmpty() && !cell.startsWith(texts.Strings(4773)) &&
                        !(&row == &package && &cell == &row[13])) {
                        // The rule of stars under the steps is cut at its cell's edge.
                        const QString read = cell.count(u'*') == cell.size() ? cell.left(8) : cell.simplified();
                        EXPECT_TRUE(pdf.contains(cell) || drawn.contains(read)) << cell.toStdString();
                    }
            EXPECT_TRUE(pdf.contains(combination));
            EXPECT_FALSE(pdf.contains(otherLanguagesName));
            if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
                renderPageImage(*printer.lastDocument(), 0, 1600)
                    .save(QDir(dir).filePath(QStringLiteral("total_sample_print_%1_%2.png").arg(language.left(2)).arg(area)));
        }

        // Heat 1.6 and electricity 2 kr/kWh in the price panel; the runs reassessed.
        w.findChild<QAction*>(QStringLiteral("MNUPriser"))->trigger();
        control<QLineEdit>(w, QStringLiteral("ManuellIndata_0"))->setText(PlainText(DynamicValue(1.6f)));
        control<QLineEdit>(w, QStringLiteral("ManuellIndata_1"))->setText(PlainText(DynamicValue(2.0f)));
        control<QPushButton>(w, QStringLiteral("PriceOk"))->click();
        EXPECT_FLOAT_EQ(a.PrisVärme, 1.6f);
        EXPECT_FLOAT_EQ(a.PrisEl, 2.0f);
        control<QPushButton>(w, QStringLiteral("AutoAnalyse_1"))->click();
        ASSERT_EQ(a.AntalImplementeringar, N);
        const std::vector<QStringList> reassessed = mainTable();
        ASSERT_EQ(reassessed.size(), table.size());
        const double doubled = byHand(1.6, 2.0, 1.0);
        EXPECT_NEAR(number(reassessed.back()[11]) * 1000, doubled, 5 + 1e-3 * doubled)
            << reassessed.back()[11].toStdString();
        EXPECT_NEAR(number(reassessed.back()[11]) / number(package[11]), 2.0, 0.002);
        const double doubledUse = a.EnergiResult(1, 0) * 2.0 + a.EnergiResult(2, 0) * 1.6 + a.EnergiResult(3, 0);
        EXPECT_NEAR(number(reassessed[0][10]) * 1000, doubledUse, 0.01 * doubledUse);
        // The energies and the investments stay; the rates rise.
        for (std::size_t r = 0; r < table.size(); ++r)
            for (int c : {1, 2, 3, 4, 5, 8, 9})
                EXPECT_EQ(reassessed[r][c], table[r][c]) << r << "/" << c;
        EXPECT_GT(number(reassessed.back()[13]), number(package[13]));
        std::cerr << area << " m2, " << language.toStdString() << ": at doubled prices the package saves "
                  << reassessed.back()[11].toStdString() << " kSEK/yr, by hand " << doubled / 1000 << ", ratio "
                  << number(reassessed.back()[11]) * 1000 / doubled << ", " << number(reassessed.back()[11]) / number(package[11])
                  << " times the saving at the first prices; total rate " << package[13].toStdString() << " -> "
                  << reassessed.back()[13].toStdString() << " %\n";

        // A new analysis at the new prices gives the same figures.
        control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
        w.waitForRun();
        const std::vector<QStringList> analysed = mainTable();
        ASSERT_EQ(analysed.size(), reassessed.size());
        for (std::size_t r = 0; r < analysed.size(); ++r)
            for (int c = 1; c < analysed[r].size(); ++c) {
                if (analysed[r][c] == reassessed[r][c])
                    continue;
                EXPECT_NEAR(number(analysed[r][c]), number(reassessed[r][c]), 0.011 + 1e-3 * std::fabs(number(analysed[r][c])))
                    << r << "/" << c << ": " << analysed[r][c].toStdString() << " / " << reassessed[r][c].toStdString();
            }
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

TEST_F(SamplePackageWiring, InEnglish) { walk(QStringLiteral("English"), QStringLiteral("Facade & window change"), QStringLiteral("Fasad & fönsterbyte")); }

TEST_F(SamplePackageWiring, InSwedish) { walk(QStringLiteral("Svenska"), QStringLiteral("Fasad & fönsterbyte"), QStringLiteral("Facade & window change")); }

// Reassessed against a stop rate that the last step no longer meets, the package is the steps kept: its
// row costs and saves what they cost and save.
TEST_F(SamplePackageWiring, AReassessedPackageIsTheStepsKept)
{
    choose("MNUFile_new1");
    testing::PlainOfficeMeasures(analysis(), 3);
    choose("MNU_Total");
    TotalAnalys& w = app->totalAnalysisWindow();
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    w.waitForRun();
    TotalAnalysClass& a = w.workingCopy();
    ASSERT_EQ(a.AntalImplementeringar, 3) << prompt.messages().join(u'|').toStdString();
    ASSERT_LT(a.IntRänta(3), std::min(a.IntRänta(1), a.IntRänta(2)));
    a.LägstaLönsamhetInd = (std::min(a.IntRänta(1), a.IntRänta(2)) + a.IntRänta(3)) / 2;
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_1"))->click();
    ASSERT_EQ(a.AntalImplementeringar, 2);
    const std::vector<QStringList> table = mainTable();
    ASSERT_EQ(table.size(), 5u);
    const QStringList& package = table.back();
    EXPECT_EQ(package[1], GetRough((a.kostnad(1) + a.kostnad(2)) / 1000));
    EXPECT_FLOAT_EQ(a.TotalInvestering, a.kostnad(1) + a.kostnad(2));
    const double saving = (a.EnergiResult(1, 0) - a.EnergiResult(1, 2)) * a.PrisEl +
                          (a.EnergiResult(2, 0) - a.EnergiResult(2, 2)) * a.PrisVärme +
                          (a.EnergiResult(3, 0) - a.EnergiResult(3, 2)) * a.PrisKyla;
    EXPECT_NEAR(a.Besparing(0, 0), saving, 1e-3 * std::fabs(saving) + 0.01);
    EXPECT_NEAR(number(package[11]) * 1000, saving, 5 + 1e-3 * std::fabs(saving));
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

}  // namespace
}  // namespace kr7
