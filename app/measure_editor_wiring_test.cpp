#include "app/wiring_fixture.h"
#include "app/windows/option_form.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor.h"
#include "model/project/project_model.h"
#include "project/services/project_sections.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kr7 {
namespace {

// An empty file of the name in the folder, for a choice that only asks whether the file is there.
QString EmptyFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

// The editor opened directly on a copy of the program's analysis, as the total-analysis window opens it.
class MeasureEditorWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
        // The measure texts below are the Swedish ones.
        QString swedish = QStringLiteral("Svenska.cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
        work = std::make_unique<TotalAnalysClass>(app->projectSections().GlobalTotalAnalys);
    }

    TotalAnalysÅtgärd& open(int nr, int newItem)
    {
        MeasureEditorContext c{app->prompt(), app->settings().Language(), [this]() -> TotalAnalysClass& { return *work; },
                               [this] {
                                   MeasureEditorBuilding b;
                                   b.values = app->project().building;
                                   b.costs = MeasureBuilding::of(app->project().building, nullptr);
                                   b.roomTypes = app->project().lv.Ll_Max_rumstyper;
                                   b.shadeKind = app->project().kr.Kr_ShadeFacadeSel;
                                   b.roomTypeName = [this](int t) { return app->project().lv.Ps_Typename(t); };
                                   return b;
                               },
                               [this] { return static_cast<int>(work->AntalÅtgärder); },
                               [this] { ++refreshed; },
                               [] { return QString(); },
                               {},
                               {}};
        c.locale = QLocale::c();
        c.chooseColor = colour;
        editor = std::make_unique<TotalAnalysÅtgärd>(c);
        editor->ÅtgärdsNr = nr;
        editor->NewItem = newItem;
        editor->Form_Load();
        editor->show();
        return *editor;
    }

    template <typename T>
    T* at(const QString& name) { return control<T>(*editor, name); }

    std::unique_ptr<TotalAnalysClass> work;
    std::unique_ptr<TotalAnalysÅtgärd> editor;
    int refreshed = 0;
    std::function<std::optional<std::int32_t>(std::int32_t)> colour;
};

TEST_F(MeasureEditorWiring, TheColourDialogStartsFromTheSwatchAndOnlyAChoiceIsStored)
{
    std::vector<std::int32_t> offered;
    std::optional<std::int32_t> answer;
    colour = [&](std::int32_t from) {
        offered.push_back(from);
        return answer;
    };
    open(work->AntalÅtgärder + 1, 1);
    auto* swatch = at<QPushButton>(QStringLiteral("Färg"));
    swatch->click();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], 255 * 65536) << "a new measure's swatch is blue";
    EXPECT_EQ(editor->Åtgärd().Färg, 255 * 65536) << "a cancelled dialog gives the swatch's colour";
    EXPECT_TRUE(swatch->styleSheet().contains(QStringLiteral("rgb(0,0,255)")));
    answer = 255;  // red
    swatch->click();
    EXPECT_EQ(editor->Åtgärd().Färg, 255);
    EXPECT_TRUE(swatch->styleSheet().contains(QStringLiteral("rgb(255,0,0)")));
    swatch->click();
    EXPECT_EQ(offered.back(), 255) << "the next choice starts from the colour shown";
}

TEST_F(MeasureEditorWiring, TheLeakageTextShowsItsTwoLinesAndTheSealingReadButtonStaysHidden)
{
    app->project().building.Kr_Leaking = 0.5f;
    app->project().building.Kr_Leaking2 = 0.9f;
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(15);
    at<QLineEdit>(QStringLiteral("DataText_1_15"))->setText(QStringLiteral("0,8"));
    const QString text = at<QLabel>(QStringLiteral("Hjälptext_15"))->text();
    EXPECT_EQ(text.count(u'\n'), 1) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Gammalt läckage är 0.50 [oms/tim] Nytt läckage blir 0.40 [oms/tim] \n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Nytt läckage blir här blir 0.72 [oms/tim] ")));
    for (int sub = 0; sub < 4; ++sub) {
        at<QComboBox>(QStringLiteral("SubTypeCombo_15"))->setCurrentIndex(sub);
        EXPECT_FALSE(at<QPushButton>(QStringLiteral("doit_15"))->isVisible()) << sub;
    }
}

// The shading read button reads the window group the construction window shows, not always the first.
TEST_F(MeasureEditorWiring, TheShadingReadButtonReadsTheShownWindowGroup)
{
    envelope::BuildingValues& b = app->project().building;
    app->project().kr.Kr_ShadeFacadeSel = 3;
    b.Kr_ShadeFaktorDir(1, 0) = 0.9f;
    b.Kr_ShadeFaktorDir(3, 0) = 0.375f;
    b.Kr_ShadeFaktorDiff(3, 0) = 0.5f;
    b.Kr_ShadeOnTemp(3, 1) = 24;
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(11);
    at<QPushButton>(QStringLiteral("doit_11"))->click();
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("DataText_1_11"))->text(), QStringLiteral("0.375"));
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("DataText_2_11"))->text(), QStringLiteral("0.5"));
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("DataText_6_11"))->text(), QStringLiteral("24"));
}

TEST_F(MeasureEditorWiring, ANewMeasureStartsAsTheManualTypeAndOkAddsIt)
{
    const int n = work->AntalÅtgärder;
    const TotalAnalysÅtgärdClass* slot = work->Åtgärder.at(n + 1);
    TotalAnalysÅtgärd& w = open(n + 1, 1);
    EXPECT_EQ(at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->currentIndex(), 0);
    EXPECT_EQ(at<QComboBox>(QStringLiteral("SubTypeCombo_0"))->currentIndex(), 0);
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("ÅKostnad"))->text(), QStringLiteral("100"));
    EXPECT_EQ(at<QComboBox>(QStringLiteral("KostnadSortVal"))->currentIndex(), 0);
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("Andel"))->text(), QStringLiteral("1"));
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("Namn"))->text(), QStringLiteral("Manuell Manuell indata"));
    // Nothing reaches the analysis before Ok, and reading created no measure.
    EXPECT_EQ(work->AntalÅtgärder, n);
    EXPECT_EQ(work->Åtgärder.at(n + 1), slot);
    at<QLineEdit>(QStringLiteral("DataText_2_0"))->setText(QStringLiteral("2,5"));
    at<QComboBox>(QStringLiteral("DataList_3_0"))->setCurrentIndex(2);
    at<QPushButton>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(work->AntalÅtgärder, n + 1);
    const TotalAnalysÅtgärdClass* m = work->Åtgärder.at(n + 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->typ, 1);
    EXPECT_EQ(m->UnderTyp, 1);
    EXPECT_FLOAT_EQ(m->kostnad, 100);
    EXPECT_EQ(m->DataText(2), QStringLiteral("2.5"));
    EXPECT_EQ(m->DataText(7), QStringLiteral("2"));
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MeasureEditorWiring, CancelAndTheCloseBoxLeaveTheMeasureAsItWas)
{
    const TotalAnalysÅtgärdClass before = *work->Åtgärder.at(1);
    for (bool closeBox : {false, true}) {
        open(1, 0);
        at<QLineEdit>(QStringLiteral("ÅKostnad"))->setText(QStringLiteral("777"));
        at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(16);
        if (closeBox)
            editor->close();
        else
            at<QPushButton>(QStringLiteral("Cancel"))->click();
        EXPECT_TRUE(*work->Åtgärder.at(1) == before);
        EXPECT_EQ(refreshed, 0);
    }
}

TEST_F(MeasureEditorWiring, ABadShareIsRefusedWithAMessageNamingTheField)
{
    const TotalAnalysÅtgärdClass before = *work->Åtgärder.at(1);
    open(1, 0);
    at<QLineEdit>(QStringLiteral("Andel"))->setText(QStringLiteral("abc"));
    prompt.clear();
    at<QPushButton>(QStringLiteral("Ok"))->click();
    const Texts& t = app->settings().Language();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(t.Strings(measure_editor::ShareText)));
    EXPECT_TRUE(*work->Åtgärder.at(1) == before);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(refreshed, 0);
}

TEST_F(MeasureEditorWiring, TheDoorScreenShowsEachFacadesNewDoorUValue)
{
    for (int k = 0; k < 4; ++k)
        app->project().building.Kr_PortUVal(k) = 2.0f;
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(16);
    const char* shares[] = {"1", "0.5", "0", "0"};
    for (int k = 1; k <= 4; ++k)
        at<QLineEdit>(QStringLiteral("FacadePart%1_16").arg(k))->setText(QString::fromLatin1(shares[k - 1]));
    at<QLineEdit>(QStringLiteral("DataText_1_16"))->setText(kr7::testing::InLocale("1.2"));
    EXPECT_EQ(at<QLabel>(QStringLiteral("FacadePart2Label_16"))->text(), QStringLiteral("Öster"));
    const char* expected[] = {"Uvärde=1.20", "Uvärde=1.60", "Uvärde=2.00", "Uvärde=2.00"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(at<QLabel>(QStringLiteral("Label_Info_%1_16").arg(k))->text(), QString::fromUtf8(expected[k - 1]));
    EXPECT_FLOAT_EQ(editor->Åtgärd().fasad(2), 0.5f);
    EXPECT_EQ(editor->Åtgärd().typ, 17);
}

TEST_F(MeasureEditorWiring, TheOperationCheckBoxesRebuildTheScreenAndKeepTheWinterValues)
{
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);
    EXPECT_EQ(at<QLabel>(QStringLiteral("DataLabel_1_6"))->text(), QStringLiteral("Dagtid sommar"));
    EXPECT_FALSE(at<QLineEdit>(QStringLiteral("DataText_5_6"))->isVisible());
    at<QCheckBox>(QStringLiteral("DataCheck_2_6"))->setChecked(true);
    EXPECT_EQ(at<QLabel>(QStringLiteral("DataLabel_1_6"))->text(), QStringLiteral("Dagtid vardag"));
    EXPECT_TRUE(at<QLineEdit>(QStringLiteral("DataText_5_6"))->isVisible());
    at<QLineEdit>(QStringLiteral("DataText_5_6"))->setText(QStringLiteral("0,7"));
    EXPECT_EQ(editor->Åtgärd().DataText(10), QStringLiteral("1"));
    EXPECT_EQ(editor->Åtgärd().DataText(5), QStringLiteral("0.7"));
    at<QCheckBox>(QStringLiteral("DataCheck_2_6"))->setChecked(false);
    EXPECT_FALSE(at<QLineEdit>(QStringLiteral("DataText_5_6"))->isVisible());
    EXPECT_EQ(editor->Åtgärd().DataText(5), QStringLiteral("0.7"));
}

TEST_F(MeasureEditorWiring, AGroupRenamedOnOkReachesTheAnalysisAndOnCancelNot)
{
    for (bool accept : {false, true}) {
        open(1, 0);
        at<QComboBox>(QStringLiteral("Grupp_2"))->setCurrentIndex(3);
        at<QPushButton>(QStringLiteral("GruppChance_2"))->click();
        EXPECT_TRUE(at<QWidget>(QStringLiteral("GruppÄndring"))->isVisible());
        at<QLineEdit>(QStringLiteral("GruppÄndringNamn"))->setText(QStringLiteral("Ventilation"));
        at<QPushButton>(QStringLiteral("GruppÄndringOk"))->click();
        EXPECT_EQ(at<QComboBox>(QStringLiteral("Grupp_2"))->currentText(), QStringLiteral("Ventilation"));
        EXPECT_EQ(editor->Åtgärd().EjKombinationsIndex, 3);
        at<QPushButton>(accept ? QStringLiteral("Ok") : QStringLiteral("Cancel"))->click();
        EXPECT_EQ(work->Gruppnamn(3, 3) == QStringLiteral("Ventilation"), accept);
    }
}

TEST_F(MeasureEditorWiring, TheDetailsOfASolarCollectorAreEditedOnOkOnly)
{
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(12);
    at<QCheckBox>(QStringLiteral("Detajed_indata"))->setChecked(true);
    at<QPushButton>(QStringLiteral("Detalj"))->click();
    at<QPushButton>(QStringLiteral("DetaljSet"))->click();
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("DetaljData_1"))->text(), QStringLiteral("45"));
    at<QLineEdit>(QStringLiteral("DetaljData_3"))->setText(QStringLiteral("0,7"));
    at<QPushButton>(QStringLiteral("DetaljCancel"))->click();
    EXPECT_FLOAT_EQ(editor->Åtgärd().Detalj(4), 0.8f);
    at<QPushButton>(QStringLiteral("Detalj"))->click();
    at<QLineEdit>(QStringLiteral("DetaljData_3"))->setText(QStringLiteral("0,7"));
    at<QPushButton>(QStringLiteral("DetaljOk"))->click();
    EXPECT_FLOAT_EQ(editor->Åtgärd().Detalj(4), 0.7f);
}

TEST_F(MeasureEditorWiring, TheSolarCellBoxesShowAndStoreTheExportChoice)
{
    TotalAnalysÅtgärdClass cell;
    cell.typ = 14;
    cell.UnderTyp = 1;
    cell.setData(1, QStringLiteral("40"));
    cell.setData(2, QStringLiteral("1"));
    work->setÅtgärd(1, std::make_unique<TotalAnalysÅtgärdClass>(cell));
    open(1, 0);
    QCheckBox* export_ = at<QCheckBox>(QStringLiteral("DataCheck_1_13"));
    EXPECT_FALSE(export_->isChecked()) << "a stored 1 is no export";
    export_->setChecked(true);
    EXPECT_EQ(editor->Åtgärd().DataText(2), QStringLiteral("0"));
    at<QCheckBox>(QStringLiteral("DataCheck_2_13"))->setChecked(true);
    EXPECT_EQ(editor->Åtgärd().DataText(3), QStringLiteral("1"));
    at<QPushButton>(QStringLiteral("Ok"))->click();
    open(1, 0);
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("DataCheck_1_13"))->isChecked());
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("DataCheck_2_13"))->isChecked());
    // The horizon of a solar measure: its own file shows its box; a cancelled dialog changes nothing.
    at<QComboBox>(QStringLiteral("Sheild"))->setCurrentIndex(2);
    EXPECT_TRUE(at<QLineEdit>(QStringLiteral("UseHorisontFile"))->isVisible());
    prompt.file(std::nullopt);
    at<QPushButton>(QStringLiteral("SheildSet"))->click();
    EXPECT_TRUE(editor->Åtgärd().UseHorisontFile.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString horizon = EmptyFile(dir, QStringLiteral("horisont.krh"));
    // A file that isn't there is refused with its name, and the measure keeps what it had.
    prompt.clear();
    prompt.file(dir.filePath(QStringLiteral("saknas.krh")));
    at<QPushButton>(QStringLiteral("SheildSet"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(QStringLiteral("saknas.krh"))) << prompt.messages().front().toStdString();
    EXPECT_TRUE(editor->Åtgärd().UseHorisontFile.isEmpty());
    EXPECT_TRUE(at<QLineEdit>(QStringLiteral("UseHorisontFile"))->text().isEmpty());
    prompt.file(horizon);
    at<QPushButton>(QStringLiteral("SheildSet"))->click();
    EXPECT_EQ(editor->Åtgärd().UseHorisontFile, horizon);
    EXPECT_EQ(editor->Åtgärd().UseHorisont, 2);
    at<QComboBox>(QStringLiteral("Sheild"))->setCurrentIndex(0);
    EXPECT_FALSE(at<QLineEdit>(QStringLiteral("UseHorisontFile"))->isVisible());
    EXPECT_EQ(editor->Åtgärd().UseHorisontFile, horizon);
}

TEST_F(MeasureEditorWiring, TheHeatingFileAndTheTextViewer)
{
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(7);
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("DataText_1_7"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(at<QPushButton>(QStringLiteral("FilFetch_7"))->isVisible()) << "the file is chosen beside its box";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString unit = EmptyFile(dir, QStringLiteral("värme.hsu"));
    // A folder is no heating-unit file: refused with its name.
    prompt.clear();
    prompt.file(dir.path());
    at<QPushButton>(QStringLiteral("FilFetch_7"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(editor->Åtgärd().DataText(1), QStringLiteral("0"));
    prompt.file(unit);
    at<QPushButton>(QStringLiteral("FilFetch_7"))->click();
    EXPECT_EQ(editor->Åtgärd().DataText(1), unit);
    EXPECT_FALSE(at<QWidget>(QStringLiteral("AndelLabe_13"))->isVisible()) << "no share for a heating system";
    // The file box holds a path, never a number: a name that begins like a large number is kept as typed.
    prompt.clear();
    at<QLineEdit>(QStringLiteral("DataText_1_7"))->setText(QStringLiteral("1e40 panna.hsu"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(editor->Åtgärd().DataText(1), QStringLiteral("1e40 panna.hsu"));
    at<QLineEdit>(QStringLiteral("DataText_1_7"))->setText(unit);

    at<QLineEdit>(QStringLiteral("Namn"))->setText(QStringLiteral("Värmepump"));
    at<QPushButton>(QStringLiteral("Imp"))->click();
    EXPECT_TRUE(at<QWidget>(QStringLiteral("TextViewer"))->isVisible());
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("TextViewerText_0"))->text(), QStringLiteral("Värmepump"));
    at<QLineEdit>(QStringLiteral("TextViewerText_0"))->setText(QStringLiteral("Ändrad"));
    at<QPushButton>(QStringLiteral("CopyT_0"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ändrad"));
    EXPECT_EQ(editor->Åtgärd().Namn, QStringLiteral("Värmepump"));
    EXPECT_FALSE(at<QWidget>(QStringLiteral("TextViewer"))->isVisible());
}

TEST_F(MeasureEditorWiring, RoomTypesAreChosenOnOkOnly)
{
    app->project().lv.Ll_Max_rumstyper = 3;
    app->project().lv.Ps_Typename(2) = QStringLiteral("Kontor");
    open(work->AntalÅtgärder + 1, 1);
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("ParthOfRoom"))->isEnabled());
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdSetRum"))->click();
    QCheckBox* two = at<QCheckBox>(QStringLiteral("mvarCheckBox02"));
    EXPECT_EQ(two->text(), QStringLiteral("Rumstyp 2 Kontor"));
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdFrame_SelectAll_1"))->click();
    at<QPushButton>(QStringLiteral("PartOfBatchCancel"))->click();
    EXPECT_FLOAT_EQ(editor->Åtgärd().RumVal(2), 0.0f) << "Avbryt keeps the rooms";
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdSetRum"))->click();
    EXPECT_FALSE(at<QCheckBox>(QStringLiteral("mvarCheckBox02"))->isChecked());
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdFrame_SelectAll_1"))->click();
    at<QPushButton>(QStringLiteral("PartOfBatchOk"))->click();
    EXPECT_FLOAT_EQ(editor->Åtgärd().RumVal(1), 1.0f);
    EXPECT_FLOAT_EQ(editor->Åtgärd().RumVal(3), 1.0f);
    EXPECT_FLOAT_EQ(editor->Åtgärd().RumVal(4), 0.0f) << "room types beyond the project's are not offered";
    at<QCheckBox>(QStringLiteral("ParthOfRoom"))->setChecked(true);
    EXPECT_EQ(editor->Åtgärd().PartOfRoom, 1);
}

TEST_F(MeasureEditorWiring, AStoredTypeAndSubTypeAreBroughtIntoTheirListsAndTheFlagsShowAsStored)
{
    struct Case { std::int16_t typ, sub; int shownType, shownSub; };
    const Case cases[] = {{0, 0, 1, 1}, {13, 5, 13, 2}, {7, 0, 7, 1}};
    for (const Case& c : cases) {
        TotalAnalysÅtgärdClass m;
        m.typ = c.typ;
        m.UnderTyp = c.sub;
        m.PartOfRoom = 1;
        work->setÅtgärd(1, std::make_unique<TotalAnalysÅtgärdClass>(m));
        open(1, 0);
        EXPECT_EQ(editor->Åtgärd().typ, c.shownType) << c.typ;
        EXPECT_EQ(editor->Åtgärd().UnderTyp, c.shownSub) << c.typ;
        EXPECT_EQ(at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->currentIndex(), c.shownType - 1);
        EXPECT_EQ(at<QComboBox>(QStringLiteral("SubTypeCombo_%1").arg(c.shownType - 1))->currentIndex(), c.shownSub - 1);
        EXPECT_EQ(at<QLabel>(QStringLiteral("SubTypeCombo_nr"))->text(), QString::number(c.shownSub));
        EXPECT_TRUE(at<QCheckBox>(QStringLiteral("ParthOfRoom"))->isChecked()) << "whatever the day flags";
        at<QPushButton>(QStringLiteral("Cancel"))->click();
    }
    // A hot-water measure keeps the detailed input it was stored with.
    TotalAnalysÅtgärdClass water;
    water.typ = 11;
    water.UnderTyp = 1;
    water.Detajed_indata = 1;
    water.Detajed_indata_enabled = 1;
    work->setÅtgärd(1, std::make_unique<TotalAnalysÅtgärdClass>(water));
    open(1, 0);
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("Detajed_indata"))->isEnabled());
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("Detajed_indata"))->isChecked());
    EXPECT_EQ(editor->Åtgärd().Detajed_indata, 1);
    // A heating system covers no share of the building and no day type.
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(7);
    EXPECT_FALSE(at<QCheckBox>(QStringLiteral("WorkDayAction"))->isEnabled());
    EXPECT_FALSE(at<QCheckBox>(QStringLiteral("WeekEndAction"))->isEnabled());
    EXPECT_EQ(editor->Åtgärd().Detajed_indata, 0) << "a type without details drops the detailed input";
}

TEST_F(MeasureEditorWiring, TheCostLabelsShowTheBuildingsTotalOnlyForUnitsPerArea)
{
    app->project().building.Kr_Totalyta = 600.0f;
    open(work->AntalÅtgärder + 1, 1);
    auto* sort = at<QComboBox>(QStringLiteral("KostnadSortVal"));
    auto* label = at<QLabel>(QStringLiteral("ÅKostnadLabel"));
    sort->setCurrentIndex(1);
    EXPECT_TRUE(label->text().isEmpty()) << "kkr is an amount";
    // 100 kr/m² on 600 m² of floor: 60.0 kkr.
    sort->setCurrentIndex(3);
    EXPECT_EQ(label->text(), QStringLiteral("= 60.0 kkr (600m²)"));
    EXPECT_EQ(editor->Åtgärd().KostnadSort, 3);
    at<QLineEdit>(QStringLiteral("Andel"))->setText(QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(editor->Åtgärd().Andel, 0.5f);
    auto* dSort = at<QComboBox>(QStringLiteral("DKostList"));
    auto* dLabel = at<QLabel>(QStringLiteral("DKostLabel"));
    at<QLineEdit>(QStringLiteral("DKostnad"))->setText(QStringLiteral("2"));
    dSort->setCurrentIndex(4);
    EXPECT_TRUE(dLabel->text().isEmpty()) << "Kkr/Månad is an amount";
    // 2 kr a year for each m² of floor: 1.2 kkr a year.
    dSort->setCurrentIndex(5);
    EXPECT_EQ(dLabel->text(), QStringLiteral("= 1.2 kkr/år (600m²)"));
    EXPECT_EQ(editor->Åtgärd().DriftKostnadSort, 5);
}

TEST_F(MeasureEditorWiring, DayTypesExcludeEachOtherAndAnAnalysisWithoutLivesGetsOne)
{
    work->AntalBrukstider = 0;
    open(work->AntalÅtgärder + 1, 1);
    EXPECT_EQ(work->AntalBrukstider, 1);
    EXPECT_FLOAT_EQ(work->BrukstidsTid(1), 30.0f);
    EXPECT_EQ(at<QComboBox>(QStringLiteral("Brukstid"))->currentText(), QStringLiteral("30"));
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(5);
    auto* workDay = at<QCheckBox>(QStringLiteral("WorkDayAction"));
    auto* weekEnd = at<QCheckBox>(QStringLiteral("WeekEndAction"));
    workDay->setChecked(true);
    weekEnd->setChecked(true);  // by code: the boxes still exclude each other
    EXPECT_FALSE(workDay->isChecked());
    EXPECT_FALSE(workDay->isEnabled());
    EXPECT_EQ(editor->Åtgärd().WeekEndAction, 1);
    EXPECT_EQ(editor->Åtgärd().WorkDayAction, 0);
    weekEnd->setChecked(false);
    EXPECT_TRUE(workDay->isEnabled());
}

TEST_F(MeasureEditorWiring, TheGroupBoxesShowTheirButtonsMarkersAndMembersInTheWindowsLanguage)
{
    for (int k = 1; k <= work->AntalÅtgärder; ++k)
        work->Åtgärd(k).EjKombinationsIndex = 0;
    work->Åtgärd(2).EjKombinationsIndex = 20;
    work->Åtgärd(3).EjKombinationsIndex = 20;
    app->project().building.Kr_Totalyta = 600.0f;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        const bool sv = name.startsWith(u'S');
        open(1, 0);
        auto* box = at<QComboBox>(QStringLiteral("Grupp_2"));
        auto* members = at<QLabel>(QStringLiteral("GruppBeskr_2"));
        box->setCurrentIndex(20);
        EXPECT_EQ(members->text(), sv ? QStringLiteral("I gruppen ingår åtgärderna 1,2 och 3")
                                      : QStringLiteral("The group holds the measures 1,2 and 3"));
        box->setCurrentIndex(21);
        EXPECT_EQ(members->text(), sv ? QStringLiteral("Endast denna åtgärd ingår i gruppen")
                                      : QStringLiteral("Only this measure belongs to the group"));
        box->setCurrentIndex(0);
        EXPECT_TRUE(members->text().isEmpty());
        EXPECT_FALSE(at<QPushButton>(QStringLiteral("GruppChance_2"))->isVisible());
        EXPECT_EQ(editor->Åtgärd().EjKombinationsIndex, 0);
        at<QComboBox>(QStringLiteral("Grupp_3"))->setCurrentIndex(1);
        EXPECT_FALSE(at<QPushButton>(QStringLiteral("GruppChance_3"))->isVisible()) << "no panel for a prerequisite";
        EXPECT_EQ(editor->Åtgärd().EfterAnnanÅtgärd, 1);
        // The set-up cost of a group: an amount shows its unit, a cost per area the building's total.
        at<QComboBox>(QStringLiteral("Grupp_0"))->setCurrentIndex(1);
        EXPECT_TRUE(at<QPushButton>(QStringLiteral("GruppChance_0"))->isVisible());
        at<QPushButton>(QStringLiteral("GruppChance_0"))->click();
        at<QLineEdit>(QStringLiteral("GruppÄndringKostnad"))->setText(QStringLiteral("100"));
        at<QComboBox>(QStringLiteral("GruppÄndringKostnadSort"))->setCurrentIndex(1);
        EXPECT_EQ(at<QLabel>(QStringLiteral("KostnadLabel_11"))->text(), sv ? QStringLiteral("kkr") : QStringLiteral("kSEK"));
        at<QComboBox>(QStringLiteral("GruppÄndringKostnadSort"))->setCurrentIndex(3);
        EXPECT_EQ(at<QLabel>(QStringLiteral("KostnadLabel_11"))->text(),
                  sv ? QStringLiteral("Ställkostnaden för gruppen blir 60.0 kkr (area=600m²)")
                     : QStringLiteral("The set-up cost of the group is 60.0 kSEK (area=600m²)"));
        at<QPushButton>(QStringLiteral("GruppÄndringCancel"))->click();
        at<QPushButton>(QStringLiteral("Cancel"))->click();
        EXPECT_FLOAT_EQ(work->GruppKostnad(1, 1), 0.0f);
    }
}

TEST_F(MeasureEditorWiring, TheZoneGridShowsTheCombinedBuildingsZonesAndKeepsTheChoice)
{
    open(1, 0);
    editor->BatchLoaded = true;
    editor->MyKr_ZonAntalTime = 2;
    editor->MyKr_ZonAntalArea = 3;
    editor->Form_Load();
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("PartOfBatch"))->isEnabled());
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdSet"))->click();
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(at<QLabel>(QStringLiteral("Area_Label_%1").arg(c))->isVisible(), c <= 3) << c;
        for (int r = 0; r < 12; ++r)
            EXPECT_EQ(at<QCheckBox>(QStringLiteral("Check%1_%2").arg(c).arg(r))->isVisible(), c <= 3 && r < 2) << c << r;
    }
    at<QCheckBox>(QStringLiteral("Check3_1"))->setChecked(true);
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdFrame_SelectAll_1"))->click();
    EXPECT_FALSE(at<QCheckBox>(QStringLiteral("Check1_0"))->isChecked()) << "select all is for the rooms";
    at<QPushButton>(QStringLiteral("PartOfBatchCancel"))->click();
    at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdSet"))->click();
    EXPECT_TRUE(at<QCheckBox>(QStringLiteral("Check3_1"))->isChecked()) << "a zone is kept when it is clicked";
    at<QPushButton>(QStringLiteral("PartOfBatchOk"))->click();
    at<QCheckBox>(QStringLiteral("PartOfBatch"))->setChecked(true);
    at<QPushButton>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(work->Åtgärd(1).PartOfBatch, 1);
    EXPECT_FLOAT_EQ(work->Åtgärd(1).ZonVal(3, 2), 1.0f) << "area zone 3 of time zone 2";
}

TEST_F(MeasureEditorWiring, AWrongRowNumberIsNamedAndChangesNothing)
{
    open(work->AntalÅtgärder + 1, 1);
    const QString before = at<QLabel>(QStringLiteral("DataLabel_1_0"))->text();
    prompt.clear();
    editor->showit(7, 0, QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("y"));
    editor->Hideit(0, 0);
    ASSERT_EQ(prompt.messages().size(), 2);
    EXPECT_TRUE(prompt.messages()[0].endsWith(u'7'));
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("Wrong index in TotalAnalyticAss:Show:Step7"));
    EXPECT_EQ(prompt.messages()[1], QStringLiteral("Wrong index in TotalAnalyticAss:Show:Step0"));
    EXPECT_EQ(at<QLabel>(QStringLiteral("DataLabel_1_0"))->text(), before);
    EXPECT_TRUE(at<QLabel>(QStringLiteral("DataLabel_1_0"))->isVisible());
}

TEST_F(MeasureEditorWiring, AnEditorMadeBeforeAChangeOfLanguageOpensInTheNewOne)
{
    open(work->AntalÅtgärder + 1, 1);
    at<QPushButton>(QStringLiteral("Cancel"))->click();
    // English chosen in the program's options while the editor is closed.
    choose("MNUFile_tools");
    OptionForm* options = app->optionForm();
    ASSERT_NE(options, nullptr);
    options->showPage(4);
    QRadioButton* english = nullptr;
    for (QRadioButton* option : options->LanSelection)
        if (option->text().compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0)
            english = option;
    ASSERT_NE(english, nullptr);
    english->click();
    options->Cancel->click();
    editor->resize(1366, 740);
    editor->Form_Load();
    editor->show();
    for (int t : {0, 5, 6, 9, 13}) {
        at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(t);
        QApplication::processEvents();
        const QStringList unbound = testing::UnboundTexts(*editor, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << "type " << t + 1 << ": " << unbound.join(u'|').toStdString();
    }
    EXPECT_EQ(at<QLabel>(QStringLiteral("IndatascreenLabel_13"))->text(), QStringLiteral("Solar cells"));
    // The kind list of an SFP change is filled at each set-up of the screen.
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(5);
    at<QComboBox>(QStringLiteral("SubTypeCombo_5"))->setCurrentIndex(3);
    EXPECT_EQ(at<QComboBox>(QStringLiteral("DataListSort_2_5"))->itemText(3), QStringLiteral("reduction in %"));
    const QStringList unbound = testing::UnboundTexts(*editor, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
}

TEST_F(MeasureEditorWiring, AServiceLifeAddedShowsChosenAndTheBuildingPartsReachTheMeasure)
{
    open(work->AntalÅtgärder + 1, 1);
    // The service-life window adds a class of 25 years in green and hands the editor back.
    work->AntalBrukstider = static_cast<std::int16_t>(work->AntalBrukstider + 1);
    work->BrukstidsTid(work->AntalBrukstider) = 25;
    work->BrukstidsFärg(work->AntalBrukstider) = 255 * 256;
    editor->ServiceLifeAdded();
    auto* life = at<QComboBox>(QStringLiteral("Brukstid"));
    EXPECT_EQ(life->count(), work->AntalBrukstider);
    EXPECT_EQ(life->currentText(), QStringLiteral("25"));
    EXPECT_EQ(editor->Åtgärd().Brukstid, work->AntalBrukstider);
    EXPECT_TRUE(at<QLabel>(QStringLiteral("BrukstidShape"))->styleSheet().contains(QStringLiteral("rgb(0,255,0)")));
    at<QLineEdit>(QStringLiteral("ÅKostnad"))->setText(QStringLiteral("1,5"));
    EXPECT_FLOAT_EQ(editor->Åtgärd().kostnad, 1.5f);

    // A facade share follows into the door text at once; the roof share is stored without it.
    for (int k = 0; k < 4; ++k)
        app->project().building.Kr_PortUVal(k) = 2.0f;
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(16);
    at<QLineEdit>(QStringLiteral("DataText_1_16"))->setText(QStringLiteral("1"));
    at<QLineEdit>(QStringLiteral("FacadePart1_16"))->setText(QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(editor->Åtgärd().fasad(1), 0.5f);
    EXPECT_EQ(at<QLabel>(QStringLiteral("Label_Info_1_16"))->text(), QStringLiteral("Uvärde=1.50"));
    at<QLineEdit>(QStringLiteral("RoofPart_16"))->setText(QStringLiteral("0,25"));
    EXPECT_FLOAT_EQ(editor->Åtgärd().ROOF, 0.25f);
    at<QPushButton>(QStringLiteral("Ok"))->click();
    const TotalAnalysÅtgärdClass& m = work->Åtgärd(work->AntalÅtgärder);
    EXPECT_FLOAT_EQ(m.fasad(1), 0.5f);
    EXPECT_FLOAT_EQ(m.ROOF, 0.25f);
    EXPECT_EQ(m.Brukstid, work->AntalBrukstider);
}

TEST_F(MeasureEditorWiring, ABadBuildingPartShareOrDetailValueIsRefusedWithAMessageNamingIt)
{
    open(work->AntalÅtgärder + 1, 1);
    const int n = work->AntalÅtgärder;
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(16);
    at<QLineEdit>(QStringLiteral("FacadePart1_16"))->setText(QStringLiteral("abc"));
    prompt.clear();
    at<QPushButton>(QStringLiteral("Ok"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("Söder"))) << prompt.messages()[0].toStdString();
    EXPECT_EQ(work->AntalÅtgärder, n) << "nothing stored";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(at<QLineEdit>(QStringLiteral("FacadePart1_16"))->text(), QStringLiteral("abc")) << "the box shows a share again";
    at<QLineEdit>(QStringLiteral("RoofPart_16"))->setText(QStringLiteral("2"));
    prompt.clear();
    at<QPushButton>(QStringLiteral("Ok"))->click();
    ASSERT_EQ(prompt.messages().size(), 1) << "a share lies within 0 to 1";
    EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("Tak")));

    // A detail value that is no number keeps the panel open and stores nothing.
    at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(12);
    at<QCheckBox>(QStringLiteral("Detajed_indata"))->setChecked(true);
    at<QPushButton>(QStringLiteral("Detalj"))->click();
    at<QPushButton>(QStringLiteral("DetaljSet"))->click();
    at<QLineEdit>(QStringLiteral("DetaljData_1"))->setText(QStringLiteral("30"));
    at<QLineEdit>(QStringLiteral("DetaljData_2"))->setText(QStringLiteral("kall"));
    prompt.clear();
    at<QPushButton>(QStringLiteral("DetaljOk"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(QStringLiteral("Lägsta utetemperatur för drift")));
    EXPECT_TRUE(at<QWidget>(QStringLiteral("Detaljer"))->isVisible());
    EXPECT_FLOAT_EQ(editor->Åtgärd().Detalj(2), 45.0f) << "no value is stored while one is refused";
    EXPECT_FLOAT_EQ(editor->Åtgärd().Detalj(3), -20.0f);
    at<QPushButton>(QStringLiteral("DetaljOk"))->click();
    EXPECT_FLOAT_EQ(editor->Åtgärd().Detalj(2), 30.0f);
    EXPECT_FALSE(at<QWidget>(QStringLiteral("Detaljer"))->isVisible());
}

// A building-part share the check refuses never reaches the measure: a number no Single holds, one beyond 1
// or a letter leaves the share the measure had (no infinity, no 0), and Ok names the field and shows that
// share again. The roof share of the shading screen carries the roof windows' share with it.
TEST_F(MeasureEditorWiring, ARefusedBuildingPartShareLeavesTheShareTheMeasureHad)
{
    open(work->AntalÅtgärder + 1, 1);
    struct Box { int type; const char* name; std::function<float()> share; };
    const Box boxes[] = {{17, "FacadePart1_16", [this] { return editor->Åtgärd().fasad(1); }},
                         {12, "RoofPart_11", [this] { return editor->Åtgärd().ROOF; }},
                         {11, "GroundPart_10", [this] { return editor->Åtgärd().Ground; }}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(b.type - 1);
        QLineEdit* box = at<QLineEdit>(QString::fromUtf8(b.name));
        box->setText(QStringLiteral("0,5"));
        ASSERT_FLOAT_EQ(b.share(), 0.5f);
        for (const char* typed : {"1e40", "-1e40", "1e400", "NaN", "abc", "2"}) {
            SCOPED_TRACE(typed);
            box->setText(QString::fromLatin1(typed));
            EXPECT_FLOAT_EQ(b.share(), 0.5f) << "a refused text stores nothing";
            if (b.type == 12) {
                EXPECT_FLOAT_EQ(editor->Åtgärd().fasad(0), 0.5f);
            }
            prompt.clear();
            at<QPushButton>(QStringLiteral("Ok"))->click();
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_DOUBLE_EQ(TotalAnalysÅtgärdClass::NumValueH(box->text()), 0.5) << "the measure's share again: " << box->text().toStdString();
            EXPECT_FLOAT_EQ(b.share(), 0.5f);
        }
    }
    at<QPushButton>(QStringLiteral("Cancel"))->click();
}

TEST_F(MeasureEditorWiring, EveryTypeScreenSpeaksOneLanguageAndFits)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        TotalAnalysÅtgärd& w = open(work->AntalÅtgärder + 1, 1);
        w.resize(1366, 740);
        for (int t = 0; t < 17; ++t) {
            at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(t);
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << " type " << t + 1 << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("measure_editor_%1_%2").arg(name.left(2)).arg(t + 1, 2, 10, QLatin1Char('0')));
        }
        at<QPushButton>(QStringLiteral("Cancel"))->click();
    }
}

TEST_F(MeasureEditorWiring, EveryPanelSpeaksOneLanguageAndFits)
{
    app->project().lv.Ll_Max_rumstyper = 3;
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        TotalAnalysÅtgärd& w = open(work->AntalÅtgärder + 1, 1);
        w.resize(1366, 740);
        auto look = [&](const char* panel, const char* shot) {
            QApplication::processEvents();
            EXPECT_TRUE(at<QWidget>(QString::fromUtf8(panel))->isVisible()) << panel;
            const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << " " << panel << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("measure_editor_%1_%2").arg(name.left(2), QString::fromUtf8(shot)));
        };
        at<QComboBox>(QStringLiteral("Grupp_0"))->setCurrentIndex(2);
        at<QPushButton>(QStringLiteral("GruppChance_0"))->click();
        look("GruppÄndring", "group");
        at<QPushButton>(QStringLiteral("GruppÄndringCancel"))->click();
        at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(12);
        at<QCheckBox>(QStringLiteral("Detajed_indata"))->setChecked(true);
        at<QPushButton>(QStringLiteral("Detalj"))->click();
        look("Detaljer", "details");
        at<QPushButton>(QStringLiteral("DetaljCancel"))->click();
        at<QComboBox>(QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);
        at<QPushButton>(QStringLiteral("TotalAnalysÅtgärdSetRum"))->click();
        look("TotalAnalysÅtgärdFrame", "rooms");
        at<QPushButton>(QStringLiteral("PartOfBatchCancel"))->click();
        at<QPushButton>(QStringLiteral("InfoText_0"))->click();
        look("Info_Screen", "information");
        at<QPushButton>(QStringLiteral("Cancel_Info_Screen"))->click();
        at<QPushButton>(QStringLiteral("Imp"))->click();
        look("TextViewer", "texts");
        at<QPushButton>(QStringLiteral("OkApop"))->click();
        // The summary shows while the pointer rests on its label.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(at<QLabel>(QStringLiteral("Print_Test")), &enter);
        look("Info_Screen_TextR", "summary");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(at<QLabel>(QStringLiteral("Print_Test")), &leave);
        EXPECT_FALSE(at<QLabel>(QStringLiteral("Info_Screen_TextR"))->isVisible());
        at<QPushButton>(QStringLiteral("Imp"))->click();
        at<QPushButton>(QStringLiteral("OkApop"))->click();
        at<QPushButton>(QStringLiteral("Cancel"))->click();
    }
}

}  // namespace
}  // namespace kr7
