// The result window of a total analysis and its print layout: the step rows and the notes of the group
// rows, the second table that only shows while a measure is left to list, the notes' split over two
// lists, and the print of the layout on a sheet on its side, its figures as text.
#include "results/totalanalysis/total_result_window.h"

#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/testing/shipped_language.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "model/totalanalysis/total_analys.h"
#include "output/print/print_engine.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

const Texts& Swedish()
{
    static testing::ShippedLanguageTable table{QStringLiteral("Svenska.cod")};
    return table.texts();
}

template <typename T>
T* control(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

// Six measures; step 1 is measure 4 of must group 3 "G" (members 4 and 6), step 2 measure 2 of
// combination group 1 (members 2 and 5). Measures 1 and 3 are left for the second table.
TotalAnalysClass groupedAnalysis()
{
    TotalAnalysClass a;
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    for (int m = 1; m <= 6; ++m) {
        TotalAnalysÅtgärdClass& x = a.Åtgärd(m);
        x.nr = static_cast<std::int16_t>(m);
        x.Namn = QStringLiteral("M%1").arg(m);
        x.typ = 2;
        x.UnderTyp = 1;
    }
    a.Combine = 0;
    a.Gruppnamn(1, 3) = QStringLiteral("G");
    a.Åtgärd(4).SkallGrupp = 3;
    a.Åtgärd(6).SkallGrupp = 3;
    a.Åtgärd(2).KombinationsIndex = 1;
    a.Åtgärd(5).KombinationsIndex = 1;
    a.AntalImplementeringar = 2;
    a.AntalÅtgärderValda = 2;
    a.ValdÅtgärd(1) = 4;
    a.ValdÅtgärd(2) = 2;
    for (int s = 0; s <= 2; ++s) {
        a.EnergiResult(1, s) = 30000.0f - 2000.0f * float(s);
        a.EnergiResult(2, s) = 50000.0f - 8000.0f * float(s);
        a.EnergiResult(0, s) = a.EnergiResult(1, s) + a.EnergiResult(2, s);
        a.DriftKostnad(0, s) = 70000.0f - 9000.0f * float(s);
        a.kostnad(s) = 20000.0f;
        a.IntRänta(s) = 12.5f;
        a.IntRäntaTot(s) = 11.25f;
    }
    a.TotalInvestering = 40000;
    return a;
}

TEST(TotalResultTable, GroupRowsNameTheirMembersInTheWindowAndInNotesOnPaper)
{
    const TotalAnalysClass a = groupedAnalysis();
    const QLocale point = QLocale::c();
    const TotalResultCells window = TotalResultTable(a, Swedish(), point);
    ASSERT_EQ(window.main.size(), 5u);  // without measures, two steps, the stars, the package
    EXPECT_EQ(window.main[1][0], QStringLiteral("SkallÅtgärd nr 3 G här ingår åtgärder ( 4 6 )"));
    EXPECT_TRUE(window.main[2][0].startsWith(QStringLiteral("Kombinationsåtgärd nr 1 ")));
    EXPECT_TRUE(window.main[2][0].endsWith(QStringLiteral(" här ingår åtgärder ( 2 5 )")));
    EXPECT_TRUE(window.notes.isEmpty());
    EXPECT_EQ(window.main[4][0], QStringLiteral("Med alla åtgärder (2,4,5 och 6)"));
    EXPECT_EQ(window.main[4][13], QStringLiteral("11.25"));
    // Measures 4, 6, 2 and 5 are covered: 1 and 3 are left.
    ASSERT_EQ(window.second.size(), 2u);
    EXPECT_EQ(window.second[0][0], QStringLiteral("Åtgärd nr 1 M1 ger för låg besparing!"));
    // Without the building the measures left out have no cost to show; with it, their own investment.
    EXPECT_TRUE(window.second[0][1].isEmpty());
    TotalAnalysClass costed = a;
    costed.Åtgärd(1).kostnad = 2.5f;
    costed.Åtgärd(1).KostnadSort = 1;  // kkr for the whole measure
    MeasureBuilding building;
    building.floor = 1000;
    const TotalResultCells withCost = TotalResultTable(costed, Swedish(), point, false, &building);
    EXPECT_EQ(withCost.second[0][1], QStringLiteral("2.50"));

    const TotalResultCells paper = TotalResultTable(a, Swedish(), point, true);
    EXPECT_EQ(paper.main[1][0], QStringLiteral("SkallÅtgärd nr 3 G **"));
    EXPECT_TRUE(paper.main[2][0].endsWith(QStringLiteral(" ***")));
    EXPECT_EQ(paper.notes, (QStringList{QStringLiteral("** här ingår åtgärder ( 4 6 )"),
                                        QStringLiteral("*** här ingår åtgärder ( 2 5 )")}));
    // Paper holds the window's figures of the package row, all but its total rate.
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(paper.main[4][std::size_t(c)], window.main[4][std::size_t(c)]) << c;
    EXPECT_EQ(window.main[4][13], QStringLiteral("11.25"));
    EXPECT_EQ(paper.main[4][13], QString());
    EXPECT_EQ(paper.second.size(), window.second.size());
}

// An analysis of `count` measures named M1, M2 ... and nothing else.
TotalAnalysClass NamedMeasures(int count)
{
    TotalAnalysClass a;
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    for (int m = 1; m <= count; ++m) {
        a.Åtgärd(m).nr = static_cast<std::int16_t>(m);
        a.Åtgärd(m).Namn = QStringLiteral("M%1").arg(m);
    }
    return a;
}

TEST(TotalResultTable, StepsWithoutGroupsAndThePackageText)
{
    const struct {
        std::vector<int> steps;
        std::size_t mainRows;
        const char* package;  // the last row's text when there is a package
    } cases[] = {
        {{}, 1, nullptr},                                  // only the building without measures
        {{5}, 2, nullptr},                                 // one step, no package
        {{2, 5}, 5, "Med alla åtgärder (2 och 5)"},
        {{2, 5, 7}, 6, "Med alla åtgärder (2,5 och 7)"},
    };
    for (const auto& c : cases) {
        TotalAnalysClass a = NamedMeasures(7);
        a.AntalImplementeringar = static_cast<std::int16_t>(c.steps.size());
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            a.ValdÅtgärd(int(s) + 1) = static_cast<std::int16_t>(c.steps[s]);
            a.TotalAnalysOrdning(c.steps[s]) = static_cast<std::int16_t>(s + 1);
        }
        const TotalResultCells cells = TotalResultTable(a, Swedish(), QLocale::c());
        ASSERT_EQ(cells.main.size(), c.mainRows) << c.steps.size();
        EXPECT_EQ(cells.main[0][0], QStringLiteral("Utan åtgärder"));
        for (std::size_t s = 0; s < c.steps.size(); ++s)
            EXPECT_EQ(cells.main[s + 1][0], QStringLiteral("Åtgärd nr %1 M%1").arg(c.steps[s]));
        if (c.package) {
            EXPECT_EQ(cells.main.back()[0], QString::fromUtf8(c.package));
        }
        // Every measure not implemented is listed as saving too little.
        EXPECT_EQ(cells.second.size(), 7 - c.steps.size());
        for (const auto& row : cells.second)
            EXPECT_TRUE(row[0].endsWith(QStringLiteral(" ger för låg besparing!"))) << row[0].toStdString();
    }
}

const Texts& EnglishTexts();

// A measure the analysis could not carry out (a heat-supply file it cannot read) says so with its reason,
// in either language, where it was listed as saving too little; the one beside it that could be carried
// out still saves too little.
TEST(TotalResultTable, AMeasureThatCouldNotBeCarriedOutSaysWhy)
{
    TotalAnalysClass a = NamedMeasures(2);
    a.ÅtgärdOK(1) = 0;
    a.Felbeskrivning(1) = QStringLiteral("Kan inte läsa filen 'x.huu'");
    a.ÅtgärdOK(2) = 1;
    const TotalResultCells sv = TotalResultTable(a, Swedish(), QLocale::c());
    ASSERT_EQ(sv.second.size(), 2u);
    EXPECT_EQ(sv.second[0][0], QStringLiteral("Åtgärd nr 1 M1 kunde inte genomföras: Kan inte läsa filen 'x.huu'"));
    EXPECT_EQ(sv.second[1][0], QStringLiteral("Åtgärd nr 2 M2 ger för låg besparing!"));
    const TotalResultCells en = TotalResultTable(a, EnglishTexts(), QLocale::c());
    EXPECT_TRUE(en.second[0][0].endsWith(QStringLiteral(" could not be carried out: Kan inte läsa filen 'x.huu'")))
        << en.second[0][0].toStdString();
}

TEST(TotalAnalysResultatPrint, TheSecondTableAndTheNoteLinesFollowWhatIsLeftToList)
{
    // Five must groups implemented: five group rows, five notes.
    TotalAnalysClass a = groupedAnalysis();
    a.Åtgärd(2).KombinationsIndex = 0;
    a.Åtgärd(5).KombinationsIndex = 0;
    a.AntalImplementeringar = 5;
    for (int m = 1; m <= 6; ++m)
        a.Åtgärd(m).SkallGrupp = 0;
    for (int s = 1; s <= 5; ++s) {
        a.ValdÅtgärd(s) = static_cast<std::int16_t>(s);
        a.Åtgärd(s).SkallGrupp = static_cast<std::int16_t>(s);
        a.Gruppnamn(1, s) = QStringLiteral("G%1").arg(s);
    }
    TotalAnalysResultatPrint layout(Swedish());
    layout.Form_Load(a);
    auto* second = control<QTableWidget>(layout, "CList_14");
    auto* notes0 = control<QListWidget>(layout, "Comments_0");
    auto* notes1 = control<QListWidget>(layout, "Comments_1");
    // Measure 6 is left: the second table shows, and the notes take three lines before the second list.
    EXPECT_FALSE(second->isHidden());
    EXPECT_EQ(second->rowCount(), 1);
    EXPECT_EQ(layout.CommentLineLimit(), 3);
    EXPECT_EQ(notes0->count(), 3);
    EXPECT_EQ(notes1->count(), 2);
    EXPECT_FALSE(notes1->isHidden());
    EXPECT_EQ(notes0->item(0)->text(), QStringLiteral("** här ingår åtgärder ( 1 )"));
    EXPECT_EQ(notes1->item(1)->text(), QStringLiteral("****** här ingår åtgärder ( 5 )"));

    // Every measure covered: the second table is hidden and one list takes up to twelve notes.
    a.Åtgärd(5).SkallGrupp = 5;
    a.Åtgärd(6).SkallGrupp = 5;
    layout.Form_Load(a);
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(layout.CommentLineLimit(), 12);
    EXPECT_EQ(notes0->count(), 5);
    EXPECT_EQ(notes1->count(), 0);
    EXPECT_TRUE(notes1->isHidden());
    EXPECT_EQ(notes0->item(4)->text(), QStringLiteral("****** här ingår åtgärder ( 5 6 )"));
    EXPECT_TRUE(testing::UnboundTexts(layout, Swedish()).isEmpty())
        << testing::UnboundTexts(layout, Swedish()).join(u'|').toStdString();
}

struct ResultPrint : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    TotalAnalysClass analysis = groupedAnalysis();
};

TEST_F(ResultPrint, ThePrintIsTheLayoutWithTheDiagramOfTheTabShownAndItsFiguresAsText)
{
    settings.prints().preview = false;
    TotalAnalysResultat window(Swedish(), &engine);
    window.Form_Load(analysis);
    window.resize(1280, 720);
    window.show();
    Printer& printer = engine.printer();
    auto* tabs = control<QTabWidget>(window, "SSTab");
    const struct {
        int tab;
        std::int16_t diagram;
    } cases[] = {{0, 3}, {1, 1}, {2, 2}};
    const TotalResultCells paper = TotalResultTable(analysis, Swedish(), QLocale::system(), true);
    std::vector<QImage> printed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        tabs->setCurrentIndex(c.tab);
        printer.clearLastDocument();
        control<QPushButton>(window, "Print")->click();
        ASSERT_TRUE(printer.lastDocument().has_value());
        const PrintDocument& doc = *printer.lastDocument();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_NEAR(doc.pageSizeMillimetres().width(), 297.0, 0.01);
        EXPECT_NEAR(doc.pageSizeMillimetres().height(), 210.0, 0.01);
        const double margin = PageMarginCm / 2.54 * doc.resolution;
        const QRectF inside(margin - 1, margin - 1, doc.pageSize.width() - 2 * margin + 2,
                            doc.pageSize.height() - 2 * margin + 2);
        std::vector<const PageOp*> pictures, texts;
        for (const PageOp& op : doc.pages[0].ops) {
            if (op.kind == PageOp::Kind::Image)
                pictures.push_back(&op);
            if (op.kind == PageOp::Kind::Text)
                texts.push_back(&op);
            // Everything on the sheet inside its margins.
            const QRectF r = op.kind == PageOp::Kind::Line ? QRectF(op.line.p1(), op.line.p2()).normalized() : op.rect;
            EXPECT_TRUE(inside.contains(r)) << op.text.toStdString();
        }
        // The diagram of the tab is the one picture: the layout's, drawn at the sheet's width to the
        // layout's.
        ASSERT_EQ(pictures.size(), 1u);
        TotalAnalysResultatPrint layout(Swedish());
        layout.Form_Load(analysis);
        layout.TypeOfDiagram = c.diagram;
        layout.DrawDiagram(float(29.7 / TotalAnalysResultatPrint::ScaleWidthCm()));
        EXPECT_TRUE(control<PictureBox>(layout, "GL")->picture() == pictures[0]->image);
        printed.push_back(pictures[0]->image);
        // The title, every cell of the tables and every note are texts of the page, each once.
        QStringList shown;
        for (const PageOp* op : texts)
            shown << op->text;
        QStringList wanted{Swedish().Strings(4726)};
        for (const auto& row : paper.main)
            for (const QString& cell : row)
                if (!cell.isEmpty())
                    wanted << cell;
        for (const auto& row : paper.second)
            for (const QString& cell : row)
                if (!cell.isEmpty())
                    wanted << cell;
        wanted << paper.notes;
        // A name too long for its column is broken into lines, the rule of stars cut at its cell's edge.
        const auto take = [&shown](const QString& w) {
            if (shown.removeOne(w))
                return true;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (w.startsWith(shown[i]) && !shown[i].isEmpty() && shown[i].count(u'*') == shown[i].size() &&
                    w.count(u'*') == w.size()) {
                    shown.removeAt(i);
                    return true;
                }
                QString joined = shown[i];
                for (qsizetype j = i + 1; j < shown.size() && joined.size() < w.size(); ++j) {
                    joined += u' ' + shown[j];
                    if (joined == w) {
                        shown.remove(i, j - i + 1);
                        return true;
                    }
                }
            }
            return false;
        };
        for (const QString& w : wanted) {
            EXPECT_TRUE(take(w)) << w.toStdString();
        }
        // Every text reads at 8 points or more on the sheet.
        for (const PageOp* op : texts)
            EXPECT_GE(op->fontSize, 8.0) << op->text.toStdString();
        // What is left are the column captions, a line at a time.
        EXPECT_TRUE(shown.contains(QStringLiteral("[kWh]")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Kalkylränta")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Totalt")));
        // No text runs into the next one on its line.
        std::vector<QRectF> boxes;
        for (const PageOp* op : texts)
            boxes.push_back(op->rect);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const QRectF overlap = boxes[i].intersected(boxes[j]);
                EXPECT_FALSE(overlap.width() > 1 && overlap.height() > boxes[i].height() / 2)
                    << texts[i]->text.toStdString() << " / " << texts[j]->text.toStdString();
            }
        // The next job has an upright sheet.
        EXPECT_FALSE(printer.landscape());
        if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
            renderPageImage(doc, 0, 1600).save(QDir(dir).filePath(QStringLiteral("total_result_print_Sv_%1.png").arg(c.tab)));
    }
    EXPECT_FALSE(printed[0] == printed[1]);
    EXPECT_FALSE(printed[1] == printed[2]);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

const Texts& EnglishTexts()
{
    static testing::ShippedLanguageTable table{QStringLiteral("English.cod")};
    return table.texts();
}

// Every figure's column says which energy or cost it is, whether it is the use or the saving, and which
// rate: the caption it shares with its neighbour over its own.
TEST(TotalAnalysResultat, EachColumnNamesItsQuantityOverUseSavingOrRate)
{
    const struct {
        const char* language;
        const Texts& texts;
        std::vector<const char*> main, second;
    } cases[] = {
        {"sv",
         Swedish(),
         {"Åtgärder", "Åtgärdskostnad\n[kkr]", "El\n[kWh]\nFörbruk.", "El\n[kWh]\nBesparing", "Värme\n[kWh]\nFörbruk.",
          "Värme\n[kWh]\nBesparing", "Direktkyla\n[kWh]\nFörbruk.", "Direktkyla\n[kWh]\nBesparing",
          "Total energi\n[kWh]\nFörbruk.", "Total energi\n[kWh]\nBesparing", "Total kostnad\n[kkr]\nFörbruk.",
          "Total kostnad\n[kkr]\nBesparing", "Kalkylränta\nIndiv.", "Kalkylränta\nTotalt"},
         {"Ej lönsamma åtgärder", "Åtgärdskostnad\n[kkr]", "El\n[kWh]\nBesparing", "Värme\n[kWh]\nBesparing",
          "Direktkyla\n[kWh]\nBesparing", "Total energi\n[kWh]\nBesparing", "Total kostnad\n[kkr]\nBesparing",
          "Kalkylränta"}},
        {"en",
         EnglishTexts(),
         {"Measures", "Measure cost\n[kSEK]", "Electricity\n[kWh]\nUse", "Electricity\n[kWh]\nSaving", "Heat\n[kWh]\nUse",
          "Heat\n[kWh]\nSaving", "Direct cooling\n[kWh]\nUse", "Direct cooling\n[kWh]\nSaving",
          "Total energy\n[kWh]\nUse", "Total energy\n[kWh]\nSaving", "Total cost\n[kSEK]\nUse",
          "Total cost\n[kSEK]\nSaving", "Internal rate\nSingle", "Internal rate\nTotal"},
         {"Measures that do not pay", "Measure cost\n[kSEK]", "Electricity\n[kWh]\nSaving", "Heat\n[kWh]\nSaving",
          "Direct cooling\n[kWh]\nSaving", "Total energy\n[kWh]\nSaving", "Total cost\n[kSEK]\nSaving",
          "Internal rate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TotalAnalysResultat window(c.texts, nullptr);
        window.Form_Load(groupedAnalysis());
        // As the header shows them: a caption breaks before its unit.
        const auto shown = [](QTableWidget* t, int col) {
            return t->model()->headerData(col, Qt::Horizontal).toString().replace(QStringLiteral(" ["), QStringLiteral("\n["));
        };
        auto* main = control<QTableWidget>(window, "CList_0");
        auto* second = control<QTableWidget>(window, "CList_14");
        ASSERT_EQ(main->columnCount(), int(c.main.size()));
        ASSERT_EQ(second->columnCount(), int(c.second.size()));
        for (int col = 0; col < main->columnCount(); ++col)
            EXPECT_EQ(shown(main, col), QString::fromUtf8(c.main[std::size_t(col)])) << col;
        for (int col = 0; col < second->columnCount(); ++col)
            EXPECT_EQ(shown(second, col), QString::fromUtf8(c.second[std::size_t(col)])) << col;
        EXPECT_TRUE(testing::UnboundTexts(window, c.texts).isEmpty()) << testing::UnboundTexts(window, c.texts).join(u'|').toStdString();
        // Its buttons are the print button alone: the window closes by its close box.
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->objectName(), QStringLiteral("Print"));
    }
}

// A group named by the analysis itself reads in the language of the window, in the table and in the
// diagram; a group the user named keeps its name.
TEST(TotalAnalysResultat, TheAnalysisOwnGroupNamesReadInTheWindowsLanguage)
{
    const struct {
        const char* language;
        const Texts& texts;
        const char* combination;
    } cases[] = {{"sv", Swedish(), "Fasad & fönsterbyte"}, {"en", EnglishTexts(), "Facade & window change"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TotalAnalysClass a = groupedAnalysis();
        a.Combine = 1;
        a.Gruppnamn(1, 3) = StandardGruppnamn(1, 3);
        for (int s = 1; s <= 2; ++s)
            a.Besparing(0, s) = 5000;
        const TotalResultCells cells = TotalResultTable(a, c.texts, QLocale::c());
        const QString combination = QString::fromUtf8(c.combination);
        EXPECT_TRUE(cells.main[2][0].contains(QStringLiteral(" 1 ") + combination + QLatin1Char(' ')))
            << cells.main[2][0].toStdString();
        EXPECT_TRUE(cells.main[1][0].contains(c.texts.Strings(GroupNameTexts).split(u'|').value(1).arg(3)))
            << cells.main[1][0].toStdString();
        TotalAnalysResultat window(c.texts, nullptr);
        window.resize(1280, 720);
        window.Form_Load(a);
        const QStringList drawn = control<PictureBox>(window, "GD")->printedTexts();
        EXPECT_EQ(drawn.filter(combination).size(), 1) << drawn.join(u'|').toStdString();
        a.Gruppnamn(2, 1) = QStringLiteral("Klimatskal");
        EXPECT_TRUE(TotalResultTable(a, c.texts, QLocale::c()).main[2][0].contains(QStringLiteral(" 1 Klimatskal ")));
    }
}

TEST(TotalAnalysResultat, AnAnalysisWhoseTablesCannotBeReadIsToldAndNothingIsShown)
{
    // A must group beyond the 25 the analysis names (a damaged file): the load stops with the reason.
    TotalAnalysClass a = groupedAnalysis();
    a.Åtgärd(4).SkallGrupp = 30;
    testing::ScriptedPrompt prompt;
    TotalAnalysResultat window(Swedish(), nullptr, nullptr, &prompt);
    window.Form_Load(a);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(control<QTableWidget>(window, "CList_0")->rowCount(), 0);
}

}  // namespace
}  // namespace kr7
