// The measure editor's group change, its details, the rooms a measure applies to, its horizon and file
// choices, its help texts, its summary and its read buttons, reached as the user reaches them:
// "Totalanalys", then "Lägg till" or a measure of the list.
#include "app/measure_editor_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "project/services/project_sections.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kr7 {
namespace {

class MeasureEditorScope : public testing::MeasureEditorProgram {
protected:
    // A new project's total-analysis window from its menu entry, on an analysis of the named measures.
    TotalAnalys& window(const QStringList& names)
    {
        choose("MNUFile_new1");
        return MeasureEditorProgram::window(names);
    }

    // Closes the window without keeping its copy.
    void close(TotalAnalys& w)
    {
        prompt.answer(Answer::No);
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }

    template <typename T>
    T* at(TotalAnalysÅtgärd& e, const char* name) { return control<T>(e, QString::fromUtf8(name)); }

    // A help text of a measure; reading one may grow its list, so a copy is read.
    static QString help(const TotalAnalysÅtgärdClass& m, int i)
    {
        TotalAnalysÅtgärdClass copy = m;
        return copy.Help(i);
    }
};

// The group-change panel prices a group's set-up cost per m² of floor on the building's floor area:
// 100 kr/m² is 60.0 kkr on 600 m² and 240.0 kkr on 2400 m² (ratio 1 to the hand figure); Ok of the panel
// and of the editor put the group into the window's copy, Avbryt of the panel nothing.
TEST_F(MeasureEditorScope, TheGroupSetUpCostFollowsTheFloorAreaAndReachesTheAnalysisOnOk)
{
    language("Svenska.cod");
    const struct {
        float floor;
        const char* label;
    } cases[] = {{600, "Ställkostnaden för gruppen blir 60.0 kkr (area=600m²)"},
                 {2400, "Ställkostnaden för gruppen blir 240.0 kkr (area=2400m²)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        TotalAnalys& w = window({QStringLiteral("A")});
        app->project().building.Kr_Totalyta = c.floor;
        TotalAnalysÅtgärd& e = add(w);
        EXPECT_FALSE(at<QPushButton>(e, "GruppChance_0")->isVisible()) << "no group, no Ändra";
        at<QComboBox>(e, "Grupp_0")->setCurrentIndex(2);
        ASSERT_TRUE(at<QPushButton>(e, "GruppChance_0")->isVisible());
        at<QPushButton>(e, "GruppChance_0")->click();
        ASSERT_TRUE(at<QWidget>(e, "GruppÄndring")->isVisible());
        EXPECT_EQ(at<QLabel>(e, "GruppÄndringsHead")->text(), QStringLiteral("Grupp av åtgärder som måte utföras!"));
        at<QLineEdit>(e, "GruppÄndringKostnad")->setText(QStringLiteral("100"));
        at<QComboBox>(e, "GruppÄndringKostnadSort")->setCurrentIndex(1);
        EXPECT_EQ(at<QLabel>(e, "KostnadLabel_11")->text(), QStringLiteral("kkr"));
        at<QComboBox>(e, "GruppÄndringKostnadSort")->setCurrentIndex(3);
        EXPECT_EQ(at<QLabel>(e, "KostnadLabel_11")->text(), local(c.label));
        // Avbryt keeps the group as it was.
        at<QLineEdit>(e, "GruppÄndringNamn")->setText(QStringLiteral("Tak"));
        at<QPushButton>(e, "GruppÄndringCancel")->click();
        EXPECT_FALSE(at<QWidget>(e, "GruppÄndring")->isVisible());
        EXPECT_NE(at<QComboBox>(e, "Grupp_0")->itemText(2), QStringLiteral("Tak"));
        at<QPushButton>(e, "GruppChance_0")->click();
        at<QLineEdit>(e, "GruppÄndringNamn")->setText(QStringLiteral("Tak"));
        at<QLineEdit>(e, "GruppÄndringKostnad")->setText(QStringLiteral("100"));
        at<QComboBox>(e, "GruppÄndringKostnadSort")->setCurrentIndex(3);
        at<QPushButton>(e, "GruppÄndringOk")->click();
        EXPECT_EQ(at<QComboBox>(e, "Grupp_0")->currentIndex(), 2) << "the group stays chosen";
        EXPECT_EQ(at<QComboBox>(e, "Grupp_0")->itemText(2), QStringLiteral("Tak")) << "the new name shows at once";
        EXPECT_NE(w.workingCopy().Gruppnamn(1, 2), QStringLiteral("Tak")) << "not before the editor's Ok";
        at<QPushButton>(e, "Ok")->click();
        const TotalAnalysClass& a = w.workingCopy();
        EXPECT_EQ(a.Gruppnamn(1, 2), QStringLiteral("Tak"));
        EXPECT_FLOAT_EQ(a.GruppKostnad(1, 2), 100);
        EXPECT_EQ(a.GruppKostnadsSort(1, 2), 3);
        ASSERT_NE(a.Åtgärder.at(2), nullptr);
        EXPECT_EQ(a.Åtgärder.at(2)->SkallGrupp, 2);
        close(w);
    }
}

// The details of a solar collector, the horizon of its own, the help texts and the summary, from
// "Lägg till"; the panels are looked at in Swedish and English.
TEST_F(MeasureEditorScope, DetailsHorizonHelpTextsAndSummaryOfANewSolarCollector)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString horizon = dir.filePath(QStringLiteral("horisont.krh"));
    {
        QFile f(horizon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const char* file : {"Svenska", "English"}) {
        SCOPED_TRACE(file);
        // The language as the user chooses it, in the options window, while the editor made before lives.
        chooseLanguage(QString::fromLatin1(file));
        const QString lang = QString::fromLatin1(file).left(2);
        TotalAnalys& w = window({QStringLiteral("A")});
        TotalAnalysÅtgärd& e = add(w);
        e.resize(1366, 740);
        auto look = [&](const char* panel, const char* shot) {
            QApplication::processEvents();
            EXPECT_TRUE(at<QWidget>(e, panel)->isVisible()) << panel;
            const QStringList unbound = testing::UnboundTexts(e, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << panel << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(e, QStringLiteral("scope_%1_%2").arg(lang, QString::fromUtf8(shot)));
        };
        at<QComboBox>(e, "TypAvÅtgärdList")->setCurrentIndex(12);
        // Details: the check box shows the button; the standard values stay even after Avbryt.
        auto* detailed = at<QCheckBox>(e, "Detajed_indata");
        ASSERT_TRUE(detailed->isEnabled());
        EXPECT_FALSE(at<QPushButton>(e, "Detalj")->isVisible());
        detailed->click();
        ASSERT_TRUE(at<QPushButton>(e, "Detalj")->isVisible());
        at<QPushButton>(e, "Detalj")->click();
        look("Detaljer", "details");
        EXPECT_TRUE(at<QLineEdit>(e, "DetaljData_8")->isVisible()) << "a collector has nine details";
        EXPECT_FALSE(at<QLineEdit>(e, "DetaljData_9")->isVisible());
        at<QPushButton>(e, "DetaljSet")->click();
        at<QPushButton>(e, "DetaljCancel")->click();
        EXPECT_FLOAT_EQ(e.Åtgärd().Detalj(7), 50) << "the standard media temperature, °C";
        at<QPushButton>(e, "Detalj")->click();
        at<QLineEdit>(e, "DetaljData_3")->setText(QStringLiteral("0,8"));
        at<QPushButton>(e, "DetaljOk")->click();
        EXPECT_FLOAT_EQ(e.Åtgärd().Detalj(4), 0.8f);
        detailed->click();
        EXPECT_FALSE(at<QPushButton>(e, "Detalj")->isVisible());
        EXPECT_FLOAT_EQ(e.Åtgärd().Detalj(4), 0.8f) << "the details stay stored";

        // A horizon of its own: a file that isn't there is refused with its name.
        at<QComboBox>(e, "Sheild")->setCurrentIndex(2);
        EXPECT_TRUE(at<QLineEdit>(e, "UseHorisontFile")->isVisible());
        prompt.clear();
        prompt.file(dir.filePath(QStringLiteral("saknas.krh")));
        at<QPushButton>(e, "SheildSet")->click();
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("saknas.krh")));
        EXPECT_TRUE(e.Åtgärd().UseHorisontFile.isEmpty());
        prompt.file(horizon);
        at<QPushButton>(e, "SheildSet")->click();
        EXPECT_EQ(e.Åtgärd().UseHorisontFile, horizon);
        look("UseHorisontFile", "horizon");

        // Help texts: the editor's boxes store at once, the panel only on Ok.
        at<QPlainTextEdit>(e, "Info_Screen_Text_2")->setPlainText(QStringLiteral("Info"));
        at<QPlainTextEdit>(e, "Info_Screen_Text_3")->setPlainText(QStringLiteral("Ref"));
        EXPECT_EQ(help(e.Åtgärd(), 3), QStringLiteral("Info"));
        EXPECT_EQ(help(e.Åtgärd(), 2), QStringLiteral("Ref"));
        at<QPushButton>(e, "InfoText_0")->click();
        look("Info_Screen", "information");
        EXPECT_EQ(at<QPlainTextEdit>(e, "Info_Screen_Text_0")->toPlainText(), QStringLiteral("Info"));
        EXPECT_EQ(at<QPlainTextEdit>(e, "Info_Screen_Text_1")->toPlainText(), QStringLiteral("Ref"));
        at<QPlainTextEdit>(e, "Info_Screen_Text_0")->setPlainText(QStringLiteral("Bort"));
        at<QPushButton>(e, "Cancel_Info_Screen")->click();
        EXPECT_EQ(help(e.Åtgärd(), 3), QStringLiteral("Info"));
        at<QPushButton>(e, "InfoText_0")->click();
        at<QPlainTextEdit>(e, "Info_Screen_Text_0")->setPlainText(QStringLiteral("Ny info"));
        at<QPlainTextEdit>(e, "Info_Screen_Text_1")->setPlainText(QStringLiteral("Ny ref"));
        at<QPushButton>(e, "Ok_Info_Screen")->click();
        EXPECT_EQ(help(e.Åtgärd(), 3), QStringLiteral("Ny info"));
        EXPECT_EQ(help(e.Åtgärd(), 2), QStringLiteral("Ny ref"));
        EXPECT_EQ(at<QPlainTextEdit>(e, "Info_Screen_Text_2")->toPlainText(), QStringLiteral("Info"))
            << "the editor's box keeps what it showed";

        // The summary shows while the mouse rests on its label.
        QLabel* label = at<QLabel>(e, "Print_Test");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(label, &enter);
        QLabel* summary = at<QLabel>(e, "Info_Screen_TextR");
        EXPECT_TRUE(summary->isVisible());
        EXPECT_TRUE(summary->text().contains(e.Åtgärd().Namn)) << summary->text().toStdString();
        testing::SaveScreenGrab(e, QStringLiteral("scope_%1_summary").arg(lang));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        EXPECT_FALSE(summary->isVisible());

        at<QPushButton>(e, "Ok")->click();
        const TotalAnalysÅtgärdClass* m = w.workingCopy().Åtgärder.at(2);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Detajed_indata, 0);
        EXPECT_FLOAT_EQ(m->Detalj(4), 0.8f);
        EXPECT_EQ(m->UseHorisont, 2);
        EXPECT_EQ(m->UseHorisontFile, horizon);
        EXPECT_EQ(help(*m, 3), QStringLiteral("Ny info"));
        close(w);
    }
}

// The rooms of a lighting measure are chosen on Ok only; the zone choice of a new measure on a combined
// building offers the building's zones; the window read button fills its three rows from the building.
TEST_F(MeasureEditorScope, RoomsZonesAndTheWindowReadButtonOfNewMeasures)
{
    language("Svenska.cod");
    TotalAnalys& w = window({QStringLiteral("A")});
    app->project().lv.Ll_Max_rumstyper = 2;
    app->project().building.Kr_Window(0, 1) = 0.5f;
    app->project().building.Kr_Window(0, 2) = 1.25f;
    app->project().building.Kr_Window(0, 3) = 0.75f;
    TotalAnalysÅtgärd& e = add(w);
    e.resize(1366, 740);
    at<QComboBox>(e, "TypAvÅtgärdList")->setCurrentIndex(6);
    ASSERT_TRUE(at<QCheckBox>(e, "ParthOfRoom")->isEnabled());
    at<QCheckBox>(e, "ParthOfRoom")->click();
    at<QPushButton>(e, "TotalAnalysÅtgärdSetRum")->click();
    ASSERT_TRUE(at<QWidget>(e, "TotalAnalysÅtgärdFrame")->isVisible());
    testing::SaveScreenGrab(e, QStringLiteral("scope_Sv_rooms"));
    at<QCheckBox>(e, "mvarCheckBox02")->click();
    at<QPushButton>(e, "PartOfBatchCancel")->click();
    EXPECT_FLOAT_EQ(e.Åtgärd().RumVal(2), 0) << "Avbryt keeps the rooms";
    at<QPushButton>(e, "TotalAnalysÅtgärdSetRum")->click();
    EXPECT_FALSE(at<QCheckBox>(e, "mvarCheckBox02")->isChecked()) << "the stored choice shows again";
    at<QPushButton>(e, "TotalAnalysÅtgärdFrame_SelectAll_1")->click();
    at<QPushButton>(e, "PartOfBatchOk")->click();
    EXPECT_FLOAT_EQ(e.Åtgärd().RumVal(1), 1);
    EXPECT_FLOAT_EQ(e.Åtgärd().RumVal(2), 1);

    // The window measure reads the building's present window.
    at<QComboBox>(e, "TypAvÅtgärdList")->setCurrentIndex(2);
    at<QComboBox>(e, "SubTypeCombo_2")->setCurrentIndex(0);
    ASSERT_TRUE(at<QPushButton>(e, "doit_2")->isVisible());
    at<QPushButton>(e, "doit_2")->click();
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1_2")->text(), local("0.5"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_2_2")->text(), local("1.25"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_3_2")->text(), local("0.75"));
    EXPECT_EQ(e.Åtgärd().DataText(1), local("0.5"));
    EXPECT_EQ(e.Åtgärd().DataText(3), local("0.75"));
    at<QPushButton>(e, "Cancel")->click();
    close(w);

    // A combined building of two time zones and three area zones: a new measure can be limited to them.
    app->project().zones.Kr_ZonAntalTime = 2;
    app->project().zones.Kr_ZonAntalArea = 3;
    for (int a = 1; a <= 3; ++a)
        app->project().zones.Kr_BatchFiler(1, a).Filname = QStringLiteral("C:\\zoner\\zon%1.kr7").arg(a);
    // A list written on Linux names its files with the other separator.
    app->project().zones.Kr_BatchFiler(1, 2).Filname = QStringLiteral("/home/anna/zoner/zon2.kr7");
    choose("MNU_Total");
    control<QRadioButton>(w, QStringLiteral("Analysmetod_1"))->click();
    TotalAnalysÅtgärd& n = add(w);
    ASSERT_TRUE(at<QCheckBox>(n, "PartOfBatch")->isEnabled());
    at<QPushButton>(n, "TotalAnalysÅtgärdSet")->click();
    for (int c = 1; c <= 4; ++c)
        for (int r = 0; r <= 2; ++r)
            EXPECT_EQ(control<QCheckBox>(n, QStringLiteral("Check%1_%2").arg(c).arg(r))->isVisible(), c <= 3 && r <= 1)
                << c << " " << r;
    EXPECT_EQ(at<QLabel>(n, "Area_Label_2")->text(), QStringLiteral("Zon area 2 : zon2"));
    EXPECT_EQ(at<QLabel>(n, "Area_Label_3")->text(), QStringLiteral("Zon area 3 : zon3"));
    EXPECT_FALSE(at<QLabel>(n, "Area_Label_4")->isVisible());
    testing::SaveScreenGrab(n, QStringLiteral("scope_Sv_zones"));
    at<QPushButton>(n, "PartOfBatchCancel")->click();
    at<QPushButton>(n, "Cancel")->click();
    close(w);
}

}  // namespace
}  // namespace kr7
