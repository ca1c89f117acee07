// The input screens of the operation, heating, hot-water, solar, sealing and door measures, reached as a
// user reaches them: "Totalanalys", then "Lägg till" or "Ändra" in the total-analysis window. What the
// screens show of a stored measure, what they store back, and that what they store is what the analysis
// applies to the building.
#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "economy/total/total_measures.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_sections.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kr7 {
namespace {

class MeasureFields : public testing::LanguageChoosingProgram {
protected:
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The total-analysis window from "Totalanalys" on the given measures, in the given language.
    TotalAnalys& open(std::initializer_list<testing::OfficeMeasure> measures, const char* language = "Svenska.cod")
    {
        // Measures a window before took with OK changed the project, which is not saved first.
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        QString file = QString::fromLatin1(language);
        EXPECT_EQ(app->settings().Language().SetLanguage(file), 2);
        testing::SetOfficeMeasures(analysis(), measures);
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // "Ändra" on measure nr of the window's list.
    TotalAnalysÅtgärd& edit(TotalAnalys& w, int nr)
    {
        control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(nr - 1);
        control<QPushButton>(w, QStringLiteral("Edit"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        EXPECT_TRUE(e && e->isVisible());
        return *e;
    }

    template <typename T>
    static T* at(TotalAnalysÅtgärd& e, const char* name, int screen)
    {
        return control<T>(e, QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(screen));
    }
};

// The period check boxes of the lighting, appliance and person-heat screens show both stored choices:
// ticking the first from the stored value must not overwrite the second before it is read.
TEST_F(MeasureFields, BothPeriodChoicesOfAStoredMeasureAreShownAndKept)
{
    struct Case {
        int typ;
        const char* v9;
        const char* v10;
    };
    const Case cases[] = {{7, "1", "1"}, {9, "1", "1"}, {15, "1", "1"}, {7, "0", "1"}, {7, "1", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typ << " " << c.v9 << c.v10);
        TotalAnalys& w = open({{c.typ, 2, "5", "4", "Last"}});
        TotalAnalysClass& a = w.workingCopy();
        a.Åtgärd(1).setData(9, QString::fromLatin1(c.v9));
        a.Åtgärd(1).setData(10, QString::fromLatin1(c.v10));
        TotalAnalysÅtgärd& e = edit(w, 1);
        const int i = c.typ - 1;
        EXPECT_EQ(e.Åtgärd().DataText(9), QString::fromLatin1(c.v9));
        EXPECT_EQ(e.Åtgärd().DataText(10), QString::fromLatin1(c.v10));
        EXPECT_EQ(at<QCheckBox>(e, "DataCheck", i)->isChecked(), c.v9[0] == '1');
        EXPECT_EQ(at<QCheckBox>(e, "DataCheck_2", i)->isChecked(), c.v10[0] == '1');
        EXPECT_EQ(at<QLineEdit>(e, "DataText_5", i)->isVisible(), c.v10[0] == '1');
        control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// A new measure's screens as a user fills them, and what they keep of what is stored.
TEST_F(MeasureFields, TheOperationScreensShowTheirRowsAndKeepWhatTheyHide)
{
    TotalAnalys& w = open({});
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd& e = *w.measureEditor();
    control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);  // lighting
    const int i = 6;
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->text(), QStringLiteral("0"));
    EXPECT_FALSE(at<QCheckBox>(e, "DataCheck", i)->isChecked());
    EXPECT_FALSE(at<QCheckBox>(e, "DataCheck_2", i)->isChecked());
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), QStringLiteral("Dagtid sommar"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_4", i)->text(), QStringLiteral("Nattid vinter"));
    EXPECT_EQ(at<QLabel>(e, "ÅtgDescript", i)->text(), QStringLiteral("Ange faktor för minskad elförbrukning"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", i)->text(), QStringLiteral("[-]"));
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_5", i)->isVisible());
    EXPECT_FALSE(at<QLabel>(e, "Ava_1", i)->isVisible());
    // A new use is a load per m² of floor, as the measure sets it.
    at<QComboBox>(e, "SubTypeCombo", i)->setCurrentIndex(1);
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", i)->text(), QStringLiteral("[W/m²]"));
    EXPECT_EQ(at<QLabel>(e, "ÅtgDescript", i)->text(), QStringLiteral("Ange ny elförbrukning"));

    // The eight-value table: weekday and holiday rows even without the first box, a winter column.
    at<QCheckBox>(e, "DataCheck_2", i)->click();
    EXPECT_EQ(e.Åtgärd().DataText(10), QStringLiteral("1"));
    EXPECT_EQ(e.Åtgärd().DataText(9), QStringLiteral("0"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), QStringLiteral("Dagtid vardag"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_4", i)->text(), QStringLiteral("Nattid helg"));
    for (int k = 5; k <= 8; ++k)
        EXPECT_TRUE(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->isVisible()) << k;
    EXPECT_TRUE(at<QLabel>(e, "Ava_2", i)->isVisible());
    at<QLineEdit>(e, "DataText_6", i)->setText(QStringLiteral("7,5"));
    at<QLineEdit>(e, "DataText_1", i)->setText(QStringLiteral("1,5"));
    EXPECT_EQ(e.Åtgärd().DataText(6), e.Num(QStringLiteral("7.5")));
    EXPECT_EQ(e.Åtgärd().DataText(1), QStringLiteral("1,5")) << "the first box is stored as typed";
    // Hidden, the winter column keeps its values; shown again, it shows them.
    at<QCheckBox>(e, "DataCheck_2", i)->click();
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_6", i)->isVisible());
    EXPECT_EQ(e.Åtgärd().DataText(6), e.Num(QStringLiteral("7.5")));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), QStringLiteral("Dagtid sommar"));
    // The set-up shows the stored "1,5" as the number it is, and stores that back.
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", i)->text(), e.Num(QStringLiteral("1.5")));
    EXPECT_EQ(e.Åtgärd().DataText(1), e.Num(QStringLiteral("1.5")));
    at<QCheckBox>(e, "DataCheck", i)->click();
    EXPECT_EQ(e.Åtgärd().DataText(9), QStringLiteral("1"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_3", i)->text(), QStringLiteral("Dagtid helg"));
    at<QCheckBox>(e, "DataCheck_2", i)->click();
    EXPECT_EQ(at<QLineEdit>(e, "DataText_6", i)->text(), e.Num(QStringLiteral("7.5")));

    // Indoor climate: one column until the holiday box is ticked; the holiday values stay stored.
    control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(9);
    const int c = 9;
    // The type keeps the sub-type it was given where it has one of that number.
    EXPECT_EQ(at<QComboBox>(e, "SubTypeCombo", c)->currentIndex(), 1);
    at<QComboBox>(e, "SubTypeCombo", c)->setCurrentIndex(0);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", c)->text(), QStringLiteral("Ökning av max Inomhustemperatur"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_2", c)->text(), QStringLiteral("Ökning av börvärde inomhus kyla"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_3", c)->text(), QStringLiteral("Ökning av min Inomhustemperatur"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_2", c)->text(), QStringLiteral("[°C]"));
    EXPECT_TRUE(at<QLineEdit>(e, "DataText_5", c)->isVisible());
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_2", c)->isVisible());
    EXPECT_FALSE(at<QLabel>(e, "HelgL", c)->isVisible());
    at<QCheckBox>(e, "DataCheck", c)->click();
    EXPECT_EQ(e.Åtgärd().DataText(7), QStringLiteral("1"));
    EXPECT_TRUE(at<QLineEdit>(e, "DataText_6", c)->isVisible());
    EXPECT_TRUE(at<QLabel>(e, "VardagL", c)->isVisible());
    at<QLineEdit>(e, "DataText_4", c)->setText(QStringLiteral("2"));
    at<QCheckBox>(e, "DataCheck", c)->click();
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_4", c)->isVisible());
    EXPECT_EQ(e.Åtgärd().DataText(4), QStringLiteral("2"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_4", c)->text(), QStringLiteral("2"));
    at<QComboBox>(e, "SubTypeCombo", c)->setCurrentIndex(1);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", c)->text(), QStringLiteral("Max Inomhustemperatur"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_3", c)->text(), QStringLiteral("Min Inomhustemperatur"));
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A stored check-box state that no box can show (2) is shown unticked and stays stored.
TEST_F(MeasureFields, AStoredStateThatNoBoxShowsStaysStored)
{
    TotalAnalys& w = open({{7, 1, "0.5", "0", "Belysning"}});
    w.workingCopy().Åtgärd(1).setData(9, QStringLiteral("2"));
    // The editor is the window's one editor: it shows the previous measure's boxes ticked.
    TotalAnalys& again = w;
    control<QPushButton>(again, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd& first = *again.measureEditor();
    control<QComboBox>(first, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);
    at<QCheckBox>(first, "DataCheck", 6)->click();
    ASSERT_TRUE(at<QCheckBox>(first, "DataCheck", 6)->isChecked());
    control<QPushButton>(first, QStringLiteral("Cancel"))->click();
    TotalAnalysÅtgärd& e = edit(w, 1);
    EXPECT_FALSE(at<QCheckBox>(e, "DataCheck", 6)->isChecked());
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 6)->text(), QStringLiteral("Dagtid sommar"));
    EXPECT_EQ(e.Åtgärd().DataText(9), QStringLiteral("2"));
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// A stored period choice that is no whole state ("1,4", from a file written elsewhere) shows as the
// analysis takes it: values 9 and 10 read with a comma or a point and taken only when exactly 1, value 7 of
// the indoor climate read with a point only. The box never shows a choice the analysis does not calculate,
// and the stored text stays.
TEST_F(MeasureFields, AStoredStateIsShownAsTheAnalysisTakesIt)
{
    struct Case { int typ, value; const char* stored; bool ticked; };
    const Case cases[] = {{7, 10, "1,4", false}, {7, 10, "0,6", false}, {7, 10, "1,0", true}, {9, 9, "1.4", false},
                          {15, 9, "1.0", true},  {10, 7, "1,4", true},  {10, 7, "1.4", false}, {10, 7, "0,6", false},
                          {10, 7, "1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 value %2 \"%3\"").arg(c.typ).arg(c.value).arg(QLatin1String(c.stored)).toStdString());
        TotalAnalys& w = open({{c.typ, 1, "0.5", "0", "Åtgärd"}});
        w.workingCopy().Åtgärd(1).setData(c.value, QString::fromLatin1(c.stored));
        TotalAnalysÅtgärd& e = edit(w, 1);
        const int i = c.typ - 1;
        if (c.typ == 10) {
            EXPECT_EQ(at<QCheckBox>(e, "DataCheck", i)->isChecked(), c.ticked);
            EXPECT_EQ(at<QLineEdit>(e, "DataText_2", i)->isVisible(), c.ticked);
            EXPECT_EQ(at<QLabel>(e, "HelgL", i)->isVisible(), c.ticked);
        } else {
            EXPECT_EQ(at<QCheckBox>(e, c.value == 9 ? "DataCheck" : "DataCheck_2", i)->isChecked(), c.ticked);
            EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(),
                      c.ticked ? QStringLiteral("Dagtid vardag") : QStringLiteral("Dagtid sommar"));
            if (c.value == 10) {
                EXPECT_EQ(at<QLineEdit>(e, "DataText_5", i)->isVisible(), c.ticked);
            }
        }
        EXPECT_EQ(e.Åtgärd().DataText(c.value), QString::fromLatin1(c.stored));
        control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

// The heating, hot-water, solar, sealing and door screens.
TEST_F(MeasureFields, TheSupplyAndEnvelopeScreensShowTheirRows)
{
    TotalAnalys& w = open({});
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd& e = *w.measureEditor();
    QComboBox* types = control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"));

    // Heating system: the file as typed ("0" while none is stored), the unit and its power.
    types->setCurrentIndex(7);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 7)->text(), QStringLiteral("Ange fil till lagrat uppvärmningssystem"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", 7)->text(), QStringLiteral("0"));
    EXPECT_TRUE(at<QPushButton>(e, "FilFetch", 7)->isVisible());
    EXPECT_EQ(at<QLabel>(e, "DataLabel_3", 7)->text(), QStringLiteral("enhet nr"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_4", 7)->text(), QStringLiteral("har en maxeffekt på"));
    // The three rows read as one sentence; the screen has no unit labels.
    EXPECT_FALSE(at<QLabel>(e, "DataLabelSort_4", 7)->isVisible());
    EXPECT_FALSE(at<QLabel>(e, "DataLabelSort_3", 7)->isVisible());
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_2", 7)->isVisible());
    at<QLineEdit>(e, "DataText_1", 7)->setText(QStringLiteral("C:/värme/panna 2,5.hsu"));
    EXPECT_EQ(e.Åtgärd().DataText(1), QStringLiteral("C:/värme/panna 2,5.hsu"));

    // Hot water: the factor 0.8 stays 0.8 when the sub-type makes it a percentage.
    types->setCurrentIndex(10);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 10)->text(),
              QStringLiteral("Ange förhållande mellan ny varmvattenförbrukning och gammal"));
    at<QLineEdit>(e, "DataText_1", 10)->setText(QStringLiteral("0.8"));
    at<QComboBox>(e, "SubTypeCombo", 10)->setCurrentIndex(3);
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 10)->text(), QStringLiteral("[%]"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", 10)->text(), e.Num(QStringLiteral("0.8")));
    at<QComboBox>(e, "SubTypeCombo", 10)->setCurrentIndex(1);
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 10)->text(), QStringLiteral("[kWh/år.m²]"));
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_2", 10)->isVisible());

    // Solar shading: direct and diffuse in two columns; the temperatures only for given values.
    types->setCurrentIndex(11);
    const char* values[] = {"0.9", "0.8", "0.7", "0.6"};
    for (int k = 1; k <= 4; ++k)
        at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 11)->setText(QString::fromLatin1(values[k - 1]));
    EXPECT_EQ(at<QPushButton>(e, "doit", 11)->text(), QStringLiteral("Läs in aktuell solskydd"));
    EXPECT_TRUE(at<QPushButton>(e, "doit", 11)->isVisible());
    EXPECT_EQ(at<QLabel>(e, "IndatascreenLabel", 11)->text(), QStringLiteral("Solskydd"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 11)->text(), QStringLiteral("Direkt"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_2", 11)->text(), QStringLiteral("Diffus"));
    for (int sub : {2, 0, 3, 1}) {
        SCOPED_TRACE(sub);
        at<QComboBox>(e, "SubTypeCombo", 11)->setCurrentIndex(sub);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 11)->text(),
                      e.Num(QString::fromLatin1(values[k - 1])));
            EXPECT_EQ(e.Åtgärd().DataText(k), e.Num(QString::fromLatin1(values[k - 1])));
        }
        EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 11)->text(), QStringLiteral("Solkydd vid låg temperatur"));
        EXPECT_EQ(at<QLabel>(e, "DataLabelSort_2", 11)->text(), QStringLiteral("Solkydd vid hög temperatur"));
        EXPECT_EQ(at<QLabel>(e, "DataLabelSort_3", 11)->text(), sub == 3 ? QStringLiteral("[%]") : QStringLiteral("[-]"));
        EXPECT_EQ(at<QLineEdit>(e, "DataText_5", 11)->isVisible(), sub == 2);
        EXPECT_EQ(at<QLabel>(e, "DataLabel_5", 11)->isVisible(), sub == 2);
        if (sub == 2) {
            EXPECT_EQ(at<QLabel>(e, "DataLabel_5", 11)->text(), QStringLiteral("Temperatur"));
            EXPECT_EQ(at<QLabel>(e, "DataLabelSort_6", 11)->text(), QStringLiteral("[°C]"));
            at<QLineEdit>(e, "DataText_5", 11)->setText(QStringLiteral("18"));
            at<QLineEdit>(e, "DataText_6", 11)->setText(QStringLiteral("24"));
        }
    }
    at<QComboBox>(e, "SubTypeCombo", 11)->setCurrentIndex(2);
    EXPECT_EQ(at<QLineEdit>(e, "DataText_6", 11)->text(), QStringLiteral("24")) << "the temperatures come back";

    // Solar collectors and cells: one row; the cells' screen clears its help text at each set-up.
    types->setCurrentIndex(12);
    at<QComboBox>(e, "SubTypeCombo", 12)->setCurrentIndex(0);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 12)->text(), QStringLiteral("Ange area för solfångare"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 12)->text(), QStringLiteral("[m²]"));
    at<QComboBox>(e, "SubTypeCombo", 12)->setCurrentIndex(1);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 12)->text(),
              QStringLiteral("Ange andel av varmvattenbehovbehovet so ska täckas av solfångare"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 12)->text(), QStringLiteral("[%]"));
    // The values belong to the measure, not to a screen: the cells start from a new measure.
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    types->setCurrentIndex(13);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 13)->text(), QStringLiteral("Ange area för solceller"));
    at<QComboBox>(e, "SubTypeCombo", 13)->setCurrentIndex(1);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 13)->text(), QStringLiteral("Ange andel av elbehovet so ska täckas av solceller"));
    EXPECT_TRUE(at<QCheckBox>(e, "DataCheck_1", 13)->isChecked()) << "a new measure may export";
    at<QCheckBox>(e, "DataCheck_1", 13)->click();
    EXPECT_EQ(e.Åtgärd().DataText(2), QStringLiteral("1"));
    at<QCheckBox>(e, "DataCheck_2", 13)->click();
    EXPECT_EQ(e.Åtgärd().DataText(3), QStringLiteral("1"));

    // Sealing: new values in two rows; a factor in one; the read button never shows.
    types->setCurrentIndex(15);
    at<QComboBox>(e, "SubTypeCombo", 15)->setCurrentIndex(2);
    EXPECT_EQ(at<QLabel>(e, "DescriptionText", 15)->text(), QStringLiteral("Ange nya värden på luftläckage i byggnad."));
    at<QLineEdit>(e, "DataText_1", 15)->setText(QStringLiteral("1.2"));
    at<QLineEdit>(e, "DataText_2", 15)->setText(QStringLiteral("0.8"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_2", 15)->text(), QStringLiteral("Läckage vid stor tempdiff"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 15)->text(), QStringLiteral("[oms/h]"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_2", 15)->text(), QStringLiteral("[oms/h]"));
    at<QComboBox>(e, "SubTypeCombo", 15)->setCurrentIndex(0);
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_2", 15)->isVisible());
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", 15)->text(), e.Num(QStringLiteral("1.2")));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 15)->text(), QStringLiteral("[-]"));
    EXPECT_EQ(e.Åtgärd().DataText(2), e.Num(QStringLiteral("0.8")));
    EXPECT_FALSE(at<QPushButton>(e, "doit", 15)->isVisible());
    EXPECT_EQ(at<QPushButton>(e, "doit", 15)->text(), QStringLiteral("Läs in aktuella luftläckage värden"));

    // Doors: the U-value row alone and the read button.
    types->setCurrentIndex(16);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 16)->text(), QStringLiteral("Uvärde"));
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", 16)->text(), QStringLiteral("[W/m²·°C]"));
    EXPECT_TRUE(at<QPushButton>(e, "doit", 16)->isVisible());
    EXPECT_EQ(at<QPushButton>(e, "doit", 16)->text(), QStringLiteral("Läs in aktuella dörrar"));
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_2", 16)->isVisible());
    EXPECT_FALSE(at<QLineEdit>(e, "DataText_3", 16)->isVisible());
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

// Each screen filled as a user fills it, Ok in the editor and in the window: the measure the analysis
// then applies changes the building as the screen says, on a floor of 600 and of 2400 m².
TEST_F(MeasureFields, WhatTheScreensStoreIsWhatTheAnalysisApplies)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        TotalAnalys& w = open({});
        ProjectModel& project = app->project();
        project.building.Kr_Totalyta = area;
        // A stored heating system: the project's own units.
        const QString units = dir.filePath(QStringLiteral("units.hsu"));
        ASSERT_TRUE(heat::SaveUnitSetFile(project.heatProduction, units, app->prompt(), app->settings().Language()));
        ASSERT_GE(project.heatProduction.UnitNr, 1);

        using Fill = std::function<void(TotalAnalysÅtgärd&, int)>;
        auto type = [&](TotalAnalysÅtgärd& e, int screen, const char* box, const char* text) {
            at<QLineEdit>(e, box, screen)->setText(QString::fromUtf8(text));
        };
        struct Entry {
            int typ, sub;
            Fill fill;
        };
        const std::vector<Entry> entries = {
            {7, 1, [&](TotalAnalysÅtgärd& e, int i) {
                 // Rows: summer day and night, winter day and night.
                 for (const char* box : {"DataText_1", "DataText_2", "DataText_3", "DataText_4"})
                     type(e, i, box, "0,5");
             }},
            {9, 2, [&](TotalAnalysÅtgärd& e, int i) {
                 at<QCheckBox>(e, "DataCheck_2", i)->click();
                 for (int k = 1; k <= 8; ++k)
                     at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->setText(QString::number(k));
             }},
            {15, 3, [&](TotalAnalysÅtgärd& e, int i) {
                 at<QCheckBox>(e, "DataCheck", i)->click();
                 for (int k = 1; k <= 4; ++k)
                     at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->setText(QString::number(k));
             }},
            {10, 1, [&](TotalAnalysÅtgärd& e, int i) {
                 at<QCheckBox>(e, "DataCheck", i)->click();
                 for (int k = 1; k <= 6; ++k)
                     at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->setText(QString::number(k));
             }},
            {11, 2, [&](TotalAnalysÅtgärd& e, int i) { type(e, i, "DataText_1", "1"); }},
            {12, 3, [&](TotalAnalysÅtgärd& e, int i) {
                 const char* v[] = {"0.5", "0.6", "0.7", "0.8", "15", "25"};
                 for (int k = 1; k <= 6; ++k)
                     type(e, i, ("DataText_" + std::to_string(k)).c_str(), v[k - 1]);
                 type(e, i, "FacadePart1", "1");
                 type(e, i, "FacadePart2", "0");
                 type(e, i, "FacadePart3", "0,5");
                 type(e, i, "FacadePart4", "0");
                 type(e, i, "RoofPart", "0");
             }},
            {8, 1, [&](TotalAnalysÅtgärd& e, int i) {
                 at<QLineEdit>(e, "DataText_1", i)->setText(units);
                 type(e, i, "DataText_3", "1");
                 type(e, i, "DataText_4", "30");
             }},
            {13, 1, [&](TotalAnalysÅtgärd& e, int i) { type(e, i, "DataText_1", "12"); }},
            {14, 2, [&](TotalAnalysÅtgärd& e, int i) {
                 type(e, i, "DataText_1", "10");
                 at<QCheckBox>(e, "DataCheck_1", i)->click();
                 at<QCheckBox>(e, "DataCheck_2", i)->click();
             }},
            {16, 3, [&](TotalAnalysÅtgärd& e, int i) {
                 type(e, i, "DataText_1", "0.3");
                 type(e, i, "DataText_2", "0,6");
             }},
            {17, 1, [&](TotalAnalysÅtgärd& e, int i) {
                 type(e, i, "DataText_1", "1,2");
                 type(e, i, "FacadePart1", "1");
                 for (const char* f : {"FacadePart2", "FacadePart3", "FacadePart4"})
                     type(e, i, f, "0.5");
             }},
        };
        for (const Entry& x : entries) {
            control<QPushButton>(w, QStringLiteral("Add"))->click();
            TotalAnalysÅtgärd& e = *w.measureEditor();
            control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(x.typ - 1);
            at<QComboBox>(e, "SubTypeCombo", x.typ - 1)->setCurrentIndex(x.sub - 1);
            x.fill(e, x.typ - 1);
            control<QPushButton>(e, QStringLiteral("Ok"))->click();
        }
        control<QPushButton>(w, QStringLiteral("Ok"))->click();
        const TotalAnalysClass& a = analysis();
        ASSERT_EQ(a.AntalÅtgärder, static_cast<int>(entries.size()));

        // The building the measures start from.
        ProjectModel base = project;
        base.lv.Ll_Max_rumstyper = 1;
        for (int dt = 1; dt <= 2; ++dt)
            for (int k = 1; k <= 3; ++k)
                for (int dp = 1; dp <= 2; ++dp)
                    for (int se = 1; se <= 2; ++se)
                        base.lv.Lv_Load(dt, k, dp, se, 1) = 10;  // W/m² of floor
        for (int dt = 1; dt <= 2; ++dt)
            for (int k = 1; k <= 2; ++k) {
                base.hvac.Lv_MaxTillatenTemp(dt, k) = 26;
                base.hvac.Lv_BörTemp(dt, k) = 24;
                base.hvac.Lv_MinTillatenTemp(dt, k) = 20;
            }
        base.QVV.setEne(1, 2);  // kWh/m² of floor and year
        base.QVV.setEne(2, 3);
        for (int d = 0; d <= 4; ++d)
            for (int c = 0; c <= 1; ++c) {
                base.building.Kr_ShadeFaktorDir(d, c) = base.building.Kr_ShadeFaktorDiff(d, c) = 1;
                base.building.Kr_ShadeOnTemp(d, c) = 0;
            }
        base.building.Kr_Leaking = 0.5f;
        base.building.Kr_Leaking2 = 0.9f;
        for (int d = 0; d <= 3; ++d)
            base.building.Kr_PortUVal(d) = 2;
        MeasureSurroundings around;
        around.ElBehov = 40;  // kWh/m² of floor and year
        around.texts = &app->settings().Language();
        auto applied = [&](int n) {
            ProjectModel p = base;
            const MeasureOutcome o = SetTotalAnalysFaktorer(a, n, p, around);
            EXPECT_TRUE(o.ok) << n << ": " << o.reason.toStdString();
            return std::pair{p, o};
        };

        {  // Lighting halved in every period.
            const auto [p, o] = applied(1);
            EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 1, 1, 1, 1), 5);
            EXPECT_FLOAT_EQ(p.lv.Lv_Load(2, 1, 2, 2, 1), 5);
            EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 3, 1, 1, 1), 10) << "the appliances stay";
        }
        {  // New appliance loads, W/m² of floor, by season, day type and day part.
            const auto [p, o] = applied(2);
            const float expected[2][2][2] = {{{1, 5}, {2, 6}}, {{3, 7}, {4, 8}}};  // [dt][dp][season]
            for (int dt = 1; dt <= 2; ++dt)
                for (int dp = 1; dp <= 2; ++dp)
                    for (int se = 1; se <= 2; ++se)
                        EXPECT_FLOAT_EQ(p.lv.Lv_Load(dt, 3, dp, se, 1), expected[dt - 1][dp - 1][se - 1]) << dt << dp << se;
            const double building = floor_units::buildingKW(p.lv.Lv_Load(1, 3, 1, 1, 1), area);
            const double hand = 1.0 * area / 1000;  // 1 W/m² on the whole floor, kW
            EXPECT_NEAR(building / hand, 1.0, 1e-6);
            std::cerr << area << " m2: summer workday appliances " << building << " kW, by hand " << hand << '\n';
        }
        {  // Person heat less 1..4 W/m² on workdays and holidays, day and night, both seasons.
            const auto [p, o] = applied(3);
            for (int se = 1; se <= 2; ++se) {
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 2, 1, se, 1), 9);
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 2, 2, se, 1), 8);
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(2, 2, 1, se, 1), 7);
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(2, 2, 2, se, 1), 6);
            }
        }
        {  // Indoor temperatures raised, workday and holiday apart.
            const auto [p, o] = applied(4);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_FLOAT_EQ(p.hvac.Lv_MaxTillatenTemp(1, k), 27);
                EXPECT_FLOAT_EQ(p.hvac.Lv_MaxTillatenTemp(2, k), 28);
                EXPECT_FLOAT_EQ(p.hvac.Lv_BörTemp(1, k), 27);
                EXPECT_FLOAT_EQ(p.hvac.Lv_BörTemp(2, k), 28);
                EXPECT_FLOAT_EQ(p.hvac.Lv_MinTillatenTemp(1, k), 25);
                EXPECT_FLOAT_EQ(p.hvac.Lv_MinTillatenTemp(2, k), 26);
            }
        }
        {  // Hot water less 1 kWh/år.m²: 5 → 4 kWh/m², the building saves 1 kWh per m² of floor.
            const auto [p, o] = applied(5);
            EXPECT_NEAR(p.QVV.Ene(1), 1.6, 1e-5);
            EXPECT_NEAR(p.QVV.Ene(2), 2.4, 1e-5);
            EXPECT_NEAR(p.QVV.Ene(0), 4, 1e-5);
            const double saved = (5.0 - p.QVV.Ene(0)) * area;  // kWh a year for the building
            EXPECT_NEAR(saved / (1.0 * area), 1.0, 1e-5);
            std::cerr << area << " m2: hot water saved " << saved << " kWh/year, by hand " << area << '\n';
        }
        {  // Given shading on the south facade, half of the west, nothing of the roof windows.
            const auto [p, o] = applied(6);
            const auto& b = p.building;
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(1, 0), 0.5f);
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDiff(1, 0), 0.6f);
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(1, 1), 0.7f);
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDiff(1, 1), 0.8f);
            EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(1, 0), 15);
            EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(1, 1), 25);
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(2, 0), 1) << "east untouched";
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(3, 0), 0.75f) << "half the west";
            EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(3, 1), 12.5f);
            EXPECT_FLOAT_EQ(b.Kr_ShadeFaktorDir(0, 0), 1) << "the roof box of the screen leaves the roof windows";
        }
        {  // The stored heating system with unit 1 limited to 30 kW: 50 W/m² on 600 m², 12.5 on 2400.
            const auto [p, o] = applied(7);
            ASSERT_TRUE(p.heatProduction.Unit(1));
            EXPECT_FLOAT_EQ(p.heatProduction.Unit(1)->LimitedPower, 30);
            const double perM2 = floor_units::wPerM2(p.heatProduction.Unit(1)->LimitedPower, area);
            const double hand = 30000.0 / area;
            EXPECT_NEAR(perM2 / hand, 1.0, 1e-6);
            std::cerr << area << " m2: heating limit " << perM2 << " W/m2, by hand " << hand << '\n';
        }
        {  // 12 m² of collectors at the head of the heat production.
            const auto [p, o] = applied(8);
            EXPECT_FLOAT_EQ(p.heatProduction.Unit(1)->SolarArea, 12);
            EXPECT_EQ(p.heatProduction.Unit(1)->Heater_Nr, 10);
            EXPECT_FLOAT_EQ(o.treatedArea, 12);
        }
        {  // Cells for 10 % of 40 kWh/m²: 4 kWh/m² at 100 kWh/m² of cells, 0.04 m² per m² of floor.
            const auto [p, o] = applied(9);
            const double hand = 0.10 * 40 * area / 100;  // 24 m² on 600 m², 96 on 2400
            ASSERT_TRUE(p.heatProduction.Unit(1));
            EXPECT_EQ(p.heatProduction.Unit(1)->Heater_Nr, 14);
            EXPECT_NEAR(p.heatProduction.Unit(1)->SolarArea / hand, 1.0, 1e-5);
            EXPECT_EQ(p.heatProduction.Unit(1)->Solarcell_1, 0) << "no export was chosen";
            EXPECT_EQ(p.heatProduction.Unit(1)->Solarcell_2, 1) << "the total use cannot be negative";
            std::cerr << area << " m2: cells " << p.heatProduction.Unit(1)->SolarArea << " m2, by hand " << hand << '\n';
        }
        {  // New leakage values, air changes per hour.
            const auto [p, o] = applied(10);
            EXPECT_FLOAT_EQ(p.building.Kr_Leaking, 0.3f);
            EXPECT_FLOAT_EQ(p.building.Kr_Leaking2, 0.6f);
        }
        {  // New doors of 1.2 W/m²·°C: all of the south, half of the other facades.
            const auto [p, o] = applied(11);
            EXPECT_FLOAT_EQ(p.building.Kr_PortUVal(0), 1.2f);
            EXPECT_FLOAT_EQ(p.building.Kr_PortUVal(1), 1.6f);
            EXPECT_FLOAT_EQ(p.building.Kr_PortUVal(3), 1.6f);
        }
    }
}

// A new solar-cell measure may export a surplus: its unit says so, as the energy-supply window shows it.
TEST_F(MeasureFields, ANewSolarCellMeasureLetsItsUnitExport)
{
    TotalAnalys& w = open({});
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd& e = *w.measureEditor();
    control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(13);
    at<QLineEdit>(e, "DataText_1", 13)->setText(QStringLiteral("20"));
    control<QPushButton>(e, QStringLiteral("Ok"))->click();
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    ProjectModel p = app->project();
    const MeasureOutcome o = SetTotalAnalysFaktorer(analysis(), 1, p, MeasureSurroundings{});
    ASSERT_TRUE(o.ok) << o.reason.toStdString();
    EXPECT_EQ(p.heatProduction.Unit(1)->Solarcell_1, 1);
    EXPECT_EQ(p.heatProduction.Unit(1)->Solarcell_2, 0);
    EXPECT_FLOAT_EQ(p.heatProduction.Unit(1)->SolarArea, 20);
}

// A case calculated with a measure typed into the screens differs from the reference as the fields say:
// a new hot-water use of 20 kWh/år.m² (the building's yearly kWh is 20 per m² of floor) and lighting
// at half its load in every period, on 600 and 2400 m² of floor.
TEST_F(MeasureFields, ACaseCalculatedWithTheMeasureDiffersAsItsFieldsSay)
{
    const auto sum = [](const FysikalPtr& q) { return double(q->Ene(1)) + double(q->Ene(2)); };  // Wh/m² of floor
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        TotalAnalys& w = open({});
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        ASSERT_TRUE(app->isCalculated());
        const double hotWater0 = sum(app->resultSets().CalcResult.HotWater());
        const double light0 = sum(app->resultSets().CalcResult.LightPart());
        ASSERT_GT(light0, 0);

        choose("MNU_Total");
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(10);
        at<QComboBox>(e, "SubTypeCombo", 10)->setCurrentIndex(2);
        at<QLineEdit>(e, "DataText_1", 10)->setText(QStringLiteral("20"));
        control<QPushButton>(e, QStringLiteral("Ok"))->click();
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(6);
        at<QComboBox>(e, "SubTypeCombo", 6)->setCurrentIndex(0);
        for (int k = 1; k <= 4; ++k)
            at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 6)->setText(QStringLiteral("0,5"));
        control<QPushButton>(e, QStringLiteral("Ok"))->click();
        control<QPushButton>(w, QStringLiteral("Ok"))->click();
        ASSERT_EQ(analysis().AntalÅtgärder, 2);

        const ProjectModel reference = app->project();
        auto calculated = [&](int n) {
            ProjectModel p = reference;
            const MeasureOutcome o = SetTotalAnalysFaktorer(analysis(), n, p, MeasureSurroundings{});
            EXPECT_TRUE(o.ok) << o.reason.toStdString();
            app->project() = p;
            app->calculate();
            EXPECT_TRUE(app->isCalculated());
            app->project() = reference;
        };
        calculated(1);
        const double hotWater = sum(app->resultSets().CalcResult.HotWater());
        const double building = floor_units::buildingKWh(hotWater, area);
        const double hand = 20.0 * area;  // kWh a year
        EXPECT_NEAR(building / hand, 1.0, 1e-3);
        std::cerr << area << " m2: hot water " << building << " kWh/year (reference "
                  << floor_units::buildingKWh(hotWater0, area) << "), by hand " << hand << ", ratio " << building / hand
                  << '\n';
        calculated(2);
        const double light = sum(app->resultSets().CalcResult.LightPart());
        EXPECT_NEAR(light / (0.5 * light0), 1.0, 1e-3);
        std::cerr << area << " m2: lighting " << floor_units::buildingKWh(light, area) << " kWh/year, by hand "
                  << floor_units::buildingKWh(0.5 * light0, area) << ", ratio " << light / (0.5 * light0) << '\n';
    }
}

// Each of these screens in either language, as the user meets it from "Lägg till": every caption bound
// to the language, and the editor on a 1366 x 768 screen.
TEST_F(MeasureFields, TheScreensInEitherLanguageFitTheScreen)
{
    struct Shot {
        int typ, sub;
        bool ticked;  // the period or holiday box ticked, which widens the screen
    };
    const Shot shots[] = {{7, 2, true}, {8, 1, false}, {9, 4, false}, {10, 2, true}, {11, 2, false}, {12, 3, false},
                          {13, 2, false}, {14, 1, false}, {15, 1, true}, {16, 3, false}, {17, 1, false}};
    {
        TotalAnalys& w = open({});
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        control<QPushButton>(*w.measureEditor(), QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
    // Chosen as the user chooses it, in the options window, with the editor made in the other language.
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        const QString tag = QString::fromLatin1(language).left(2);
        chooseLanguage(QString::fromLatin1(language));
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.typ);
            const int i = shot.typ - 1;
            control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(i);
            at<QComboBox>(e, "SubTypeCombo", i)->setCurrentIndex(shot.sub - 1);
            if (shot.ticked) {
                QCheckBox* box = at<QCheckBox>(e, shot.typ == 10 ? "DataCheck" : "DataCheck_2", i);
                if (!box->isChecked())
                    box->click();
            }
            if (shot.typ == 8) {
                EXPECT_GE(at<QLineEdit>(e, "DataText_1", i)->width(), 360) << "the file box shows a path";
            }
            const QSize size = e.frameGeometry().size();
            EXPECT_LE(size.width(), 1366);
            EXPECT_LE(size.height(), 768);
            if (QGuiApplication::platformName() == QStringLiteral("xcb") && e.screen()) {
                EXPECT_TRUE(e.screen()->availableGeometry().contains(e.frameGeometry()));
            }
            const QStringList unbound = testing::UnboundTexts(e, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(e, QStringLiteral("measure_screen_%1_%2").arg(shot.typ).arg(tag));
        }
        control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

}  // namespace
}  // namespace kr7
