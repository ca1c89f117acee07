// The screens of the manual, envelope and climate-control measures as a user meets them: the measure is
// opened with "Ändra" (or added with "Lägg till") in the window of "Totalanalys", its sub-type is chosen
// in the screen's list, and the rows, units, lists and the file row show what the measure holds.
#include "app/language_choice_fixture.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace kr7 {
namespace {

class MeasureSubTypes : public testing::LanguageChoosingProgram {
protected:
    using LanguageChoosingProgram::LanguageChoosingProgram;
    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    // The window of "Totalanalys" on an analysis holding the one measure given, in the language named.
    TotalAnalys& window(const TotalAnalysÅtgärdClass& m, const char* language = "Svenska.cod")
    {
        choose("MNUFile_new1");
        QString name = QString::fromLatin1(language);
        EXPECT_EQ(app->settings().Language().SetLanguage(name), 2);
        testing::SetNamedMeasures(analysis(), {m.Namn});
        auto copy = std::make_unique<TotalAnalysÅtgärdClass>(m);
        copy->nr = 1;
        analysis().setÅtgärd(1, std::move(copy));
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    // The measure opened with "Ändra".
    TotalAnalysÅtgärd& edit(TotalAnalys& w)
    {
        control<QListWidget>(w, QStringLiteral("MeasureList"))->setCurrentRow(0);
        control<QPushButton>(w, QStringLiteral("Edit"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        EXPECT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        return *e;
    }

    static TotalAnalysÅtgärdClass measure(int typ, int sub, std::vector<const char*> data)
    {
        TotalAnalysÅtgärdClass m;
        m.Namn = QStringLiteral("Prov");
        m.typ = static_cast<std::int16_t>(typ);
        m.UnderTyp = static_cast<std::int16_t>(sub);
        for (std::size_t k = 0; k < data.size(); ++k)
            m.setData(static_cast<int>(k) + 1, QString::fromUtf8(data[k]));
        return m;
    }

    // The system's own text of a number written with a point.
    static QString local(const char* text)
    {
        return QString::fromUtf8(text).replace(u'.', QLocale::system().decimalPoint().at(0));
    }

    template <typename T>
    T* at(QWidget& w, const char* name, int screen)
    {
        return control<T>(w, QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(screen));
    }

    bool shown(QWidget& w, const char* name, int screen) { return at<QWidget>(w, name, screen)->isVisible(); }

    void closeAll(TotalAnalys& w, TotalAnalysÅtgärd& e)
    {
        if (e.isVisible())
            control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        prompt.answer(Answer::No);
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        prompt.clear();
    }
};

// The manual measure: three savings with their units, whatever the sub-type.
TEST_F(MeasureSubTypes, TheManualMeasureShowsItsSavingsAndUnitsForEitherSubType)
{
    struct Case { const char* unit; int position; };
    // Unit texts as a file may hold them: halves go to the even position.
    const Case cases[] = {{"2", 2}, {"1.5", 2}, {"2.5", 2}, {"0", 0}, {"1,5", 1}};
    for (int sub : {1, 2}) {
        for (const Case& c : cases) {
            TotalAnalys& w = window(measure(1, sub, {"2,5", "12", "", "0", c.unit, "1", c.unit}));
            TotalAnalysÅtgärd& e = edit(w);
            EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeCombo_nr"))->text(), QString::number(sub));
            EXPECT_EQ(e.Åtgärd().UnderTyp, sub);
            EXPECT_EQ(e.SubSelTypAvÅtgärd(), sub);
            const char* prompts[] = {"Besparing av värme", "Besparing av el", "Besparing av fjärrkyla"};
            const char* values[] = {"2.5", "12", "0"};
            for (int k = 1; k <= 3; ++k) {
                const QByteArray row = QByteArray::number(k);
                EXPECT_TRUE(shown(e, ("DataLabel_" + row).constData(), 0));
                EXPECT_TRUE(shown(e, ("DataText_" + row).constData(), 0));
                EXPECT_TRUE(shown(e, ("DataList_" + row).constData(), 0));
                EXPECT_EQ(at<QLabel>(e, ("DataLabel_" + row).constData(), 0)->text(), QString::fromUtf8(prompts[k - 1]));
                EXPECT_EQ(at<QLineEdit>(e, ("DataText_" + row).constData(), 0)->text(), local(values[k - 1]));
                QComboBox* list = at<QComboBox>(e, ("DataList_" + row).constData(), 0);
                ASSERT_EQ(list->count(), 3);
                EXPECT_EQ(list->itemText(0), QStringLiteral("%"));
                EXPECT_EQ(list->itemText(1), QStringLiteral("MWh/år"));
                EXPECT_EQ(list->itemText(2), QStringLiteral("kWh/m².år"));
            }
            EXPECT_EQ(at<QComboBox>(e, "DataList_1", 0)->currentIndex(), c.position) << c.unit;
            EXPECT_EQ(at<QComboBox>(e, "DataList_2", 0)->currentIndex(), 1);
            EXPECT_EQ(at<QComboBox>(e, "DataList_3", 0)->currentIndex(), c.position) << c.unit;
            // What the boxes show is what the measure holds afterwards: numbers and whole positions.
            EXPECT_EQ(e.Åtgärd().DataText(1), local("2.5"));
            EXPECT_EQ(e.Åtgärd().DataText(5), QString::number(c.position)) << c.unit;
            closeAll(w, e);
        }
    }
}

// A value never stored shows 0 and the measure's list grows to it.
TEST_F(MeasureSubTypes, AValueNeverStoredShowsZeroAndTheListGrowsToIt)
{
    TotalAnalys& w = window(measure(3, 1, {"0.6"}));
    TotalAnalysÅtgärd& e = edit(w);
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", 2)->text(), local("0.6"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_2", 2)->text(), QStringLiteral("0"));
    EXPECT_EQ(at<QLineEdit>(e, "DataText_3", 2)->text(), QStringLiteral("0"));
    EXPECT_GE(e.Åtgärd().DataAntal(), 3);
    closeAll(w, e);
}

// The envelope screens: the prompt and unit of each sub-type, the facade's leakage row, the window screen's
// three rows and read button.
TEST_F(MeasureSubTypes, TheEnvelopeScreensShowThePromptAndUnitOfEachSubType)
{
    struct Case { int typ, sub; const char* prompt; const char* unit; };
    const Case cases[] = {
        {2, 1, "Ange förhållande mellan nytt uvärde och gammalt", "[-]"},
        {2, 2, "Ange uvärde för material som adderas till vägg", "[W/m²·°C]"},
        {2, 3, "Ange nytt uvärde för vägg", "[W/m²·°C]"},
        {2, 4, "Ange förbättring av uvärde", "[%]"},
        {2, 5, "Ange mm mineralull(0.037) som adderas till fasaden", "[mm]"},
        {4, 1, "Ange förhållande mellan nytt uvärde och gammalt", "[-]"},
        {4, 2, "Ange uvärde för material som adderas till tak", "[W/m²·°C]"},
        {4, 3, "Ange nytt uvärde för tak", "[W/m²·°C]"},
        {4, 4, "Ange förbättring av uvärde", "[%]"},
        {4, 5, "Ange mm mineralull(0.037) som adderas till taket", "[mm]"},
        {5, 1, "Ange förhållande mellan nytt uvärde och gammalt", "[-]"},
        {5, 2, "Ange uvärde för material som adderas till bottenplatta", "[W/m²·°C]"},
        {5, 3, "Ange nytt uvärde för bottenplatta", "[W/m²·°C]"},
        {5, 4, "Ange förbättring av uvärde", "[%]"},
        {5, 5, "Ange mm mineralull(0.037) som adderas till bottenplattan", "[mm]"},
    };
    TotalAnalys& w = window(measure(2, 1, {"0.8", "10"}));
    TotalAnalysÅtgärd& e = edit(w);
    QComboBox* type = control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"));
    for (const Case& c : cases) {
        const int i = c.typ - 1;
        type->setCurrentIndex(i);
        at<QComboBox>(e, "SubTypeCombo", i)->setCurrentIndex(c.sub - 1);
        EXPECT_EQ(e.Åtgärd().UnderTyp, c.sub);
        EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeCombo_nr"))->text(), QString::number(c.sub));
        EXPECT_TRUE(shown(e, "DataLabel_1", i));
        EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), QString::fromUtf8(c.prompt)) << c.typ << ':' << c.sub;
        EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", i)->text(), QString::fromUtf8(c.unit)) << c.typ << ':' << c.sub;
        EXPECT_EQ(at<QLineEdit>(e, "DataText_1", i)->text(), local("0.8")) << "value 1 is one for every sub-type";
        EXPECT_EQ(shown(e, "DataLabel_2", i), c.typ == 2) << c.typ;
        if (c.typ == 2) {
            EXPECT_EQ(at<QLabel>(e, "DataLabel_2", i)->text(), QStringLiteral("Minskning av luftläckage i byggnaden pga åtgärden"));
            EXPECT_EQ(at<QLabel>(e, "DataLabelSort_2", i)->text(), QStringLiteral("[%]"));
            EXPECT_EQ(at<QLineEdit>(e, "DataText_2", i)->text(), QStringLiteral("10"));
        }
    }
    type->setCurrentIndex(2);
    EXPECT_TRUE(shown(e, "doit", 2));
    EXPECT_EQ(at<QPushButton>(e, "doit", 2)->text(), QStringLiteral("Läs in aktuellt fönster"));
    const char* rows[][2] = {{"Solfaktor", "[-]"}, {"Uvärde", "[W/m²·°C]"}, {"Glasandel", "[%]"}};
    for (int k = 1; k <= 3; ++k) {
        const QByteArray row = QByteArray::number(k);
        EXPECT_TRUE(shown(e, ("DataText_" + row).constData(), 2));
        EXPECT_EQ(at<QLabel>(e, ("DataLabel_" + row).constData(), 2)->text(), QString::fromUtf8(rows[k - 1][0]));
        EXPECT_EQ(at<QLabel>(e, ("DataLabelSort_" + row).constData(), 2)->text(), QString::fromUtf8(rows[k - 1][1]));
    }
    // The read button brings the building's present window: solar factor, U-value and glass share.
    at<QPushButton>(e, "doit", 2)->click();
    for (int k = 1; k <= 3; ++k) {
        const QByteArray row = QByteArray::number(k);
        const float present = app->project().building.Kr_Window(0, k);
        EXPECT_FLOAT_EQ(static_cast<float>(TotalAnalysÅtgärdClass::NumValueH(
                            at<QLineEdit>(e, ("DataText_" + row).constData(), 2)->text())), present) << k;
        EXPECT_FLOAT_EQ(static_cast<float>(TotalAnalysÅtgärdClass::NumValueH(e.Åtgärd().DataText(k))), present) << k;
    }
    // Ok keeps the last choice: a window measure with the values the boxes show.
    control<QPushButton>(e, QStringLiteral("Ok"))->click();
    const TotalAnalysÅtgärdClass* kept = w.workingCopy().Åtgärder.at(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->typ, 3);
    EXPECT_EQ(kept->UnderTyp, 1);
    EXPECT_EQ(analysis().Åtgärder.at(1)->typ, 2) << "the program's analysis changes only with the window's Ok";
    closeAll(w, e);
}

// The name follows type and sub-type for a new measure or with "Automatiskt namn" ticked, and only then.
TEST_F(MeasureSubTypes, TheNameFollowsTheSubTypeOnlyForANewMeasureOrAnAutomaticName)
{
    TotalAnalys& w = window(measure(2, 1, {"0.8", "0"}));
    TotalAnalysÅtgärd& e = edit(w);
    QLineEdit* name = control<QLineEdit>(e, QStringLiteral("Namn"));
    EXPECT_EQ(name->text(), QStringLiteral("Prov"));
    at<QComboBox>(e, "SubTypeCombo", 1)->setCurrentIndex(2);
    EXPECT_EQ(name->text(), QStringLiteral("Prov"));
    control<QCheckBox>(e, QStringLiteral("AutoName"))->setChecked(true);
    at<QComboBox>(e, "SubTypeCombo", 1)->setCurrentIndex(4);
    EXPECT_EQ(name->text(), QStringLiteral("Fasadåtgärder Tillägg mm med mineralull (0.037)"));
    control<QCheckBox>(e, QStringLiteral("AutoName"))->setChecked(false);
    control<QPushButton>(e, QStringLiteral("Cancel"))->click();

    // "Lägg till": the new measure is named after each sub-type chosen.
    control<QPushButton>(w, QStringLiteral("Add"))->click();
    TotalAnalysÅtgärd& n = *w.measureEditor();
    control<QComboBox>(n, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(3);
    EXPECT_EQ(control<QLineEdit>(n, QStringLiteral("Namn"))->text(), QStringLiteral("Takåtgärder Faktorförändring av uvärde"));
    at<QComboBox>(n, "SubTypeCombo", 3)->setCurrentIndex(1);
    EXPECT_EQ(control<QLineEdit>(n, QStringLiteral("Namn"))->text(), QStringLiteral("Takåtgärder Tilläg av skikt med uvärde"));
    closeAll(w, n);
}

// A sub-type the screen has no set-up for (an analysis whose catalogue names more of them): the message
// names type and sub-type, once, and the rows of the screen stay as they were.
TEST_F(MeasureSubTypes, ASubTypeWithoutASetUpIsNamedOnceAndTheScreenStays)
{
    struct Case { int typ, sub; const char* message; };
    const Case cases[] = {{3, 2, "Fel i initsiering av meny Typ =3 Undertyp =2"},
                          {6, 7, "Fel i initsiering av meny Typ =6 Undertyp =7"},
                          {4, 6, "Fel i initsiering av meny Typ =4 Undertyp =6"}};
    for (const Case& c : cases) {
        TotalAnalys& w = window(measure(c.typ, 1, {"0.8", "10", "0", "2"}));
        const int more = c.sub;
        w.workingCopy().ÅtgärdsSubTypAntal(c.typ) = static_cast<std::int16_t>(more);
        w.workingCopy().ÅtgärdsSubTypNamn(c.typ, more) = QStringLiteral("Ny undertyp");
        TotalAnalysÅtgärd& e = edit(w);
        const int i = c.typ - 1;
        const QString help = at<QLabel>(e, "Hjälptext", i)->text();
        const QString row1 = at<QLabel>(e, "DataLabel_1", i)->text();
        prompt.clear();
        at<QComboBox>(e, "SubTypeCombo", i)->setCurrentIndex(c.sub - 1);
        ASSERT_EQ(prompt.messages().join(u'|').toStdString(), c.message) << c.typ;
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::Ok);
        EXPECT_EQ(e.Åtgärd().UnderTyp, c.sub) << "the sub-type is stored before the set-up";
        EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeCombo_nr"))->text(), QString::number(c.sub));
        EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), row1);
        EXPECT_EQ(at<QLabel>(e, "Hjälptext", i)->text(), help) << "no effect text is refreshed";
        // A measure stored with that sub-type names it at each set-up of its opening: once as its type is
        // chosen and once as the opening runs the type's click.
        control<QPushButton>(e, QStringLiteral("Cancel"))->click();
        w.workingCopy().Åtgärder.at(1)->UnderTyp = static_cast<std::int16_t>(c.sub);
        prompt.clear();
        TotalAnalysÅtgärd& again = edit(w);
        EXPECT_EQ(prompt.messages().join(u'|').toStdString(), std::string(c.message) + '|' + c.message) << c.typ;
        closeAll(w, again);
    }
}

// A sub-type without a set-up on the operation, indoor-climate and shading screens: what those set-ups do
// before they look at the sub-type still stands. The check boxes show the stored periods, the second column shows or hides
// as they say, and the winter column is filled with the measure's own values (not left showing those of the
// measure the editor had open before); then the failure is named.
TEST_F(MeasureSubTypes, ASubTypeWithoutASetUpStillShowsWhatItsScreenSetsUpFirst)
{
    struct Case { int typ; const char* check; bool second; };
    const Case cases[] = {{7, "1", true}, {15, "0", false}, {10, "1", true}, {10, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        const bool indoor = c.typ == 10;
        TotalAnalysÅtgärdClass m = indoor ? measure(c.typ, 1, {"26", "27", "24", "25", "20", "18", c.check})
                                          : measure(c.typ, 1, {"1", "2", "3", "4", "5,5", "6", "7", "8", "0", c.check});
        TotalAnalys& w = window(m);
        const int sub = indoor ? 3 : 5;
        w.workingCopy().ÅtgärdsSubTypAntal(c.typ) = static_cast<std::int16_t>(sub);
        w.workingCopy().ÅtgärdsSubTypNamn(c.typ, sub) = QStringLiteral("Ny undertyp");
        TotalAnalysÅtgärd& e = edit(w);
        const int i = c.typ - 1;
        // The boxes of the second column show another text, as those of a measure opened before would.
        for (int k : indoor ? std::vector<int>{2, 4, 6} : std::vector<int>{5, 6, 7, 8}) {
            const QSignalBlocker quiet(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i));
            at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->setText(QStringLiteral("99"));
            at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i)->setVisible(!c.second);
        }
        prompt.clear();
        at<QComboBox>(e, "SubTypeCombo", i)->setCurrentIndex(sub - 1);
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].startsWith(QStringLiteral("Fel i initsiering av meny Typ =%1").arg(c.typ)));
        EXPECT_EQ(at<QCheckBox>(e, indoor ? "DataCheck" : "DataCheck_2", i)->isChecked(), c.second);
        if (indoor) {
            for (int k : {2, 4, 6})
                EXPECT_EQ(shown(e, ("DataText_" + std::to_string(k)).c_str(), i), c.second) << k;
            EXPECT_EQ(shown(e, "HelgL", i), c.second);
        } else {
            const char* winter[] = {"5.5", "6", "7", "8"};
            for (int k = 5; k <= 8; ++k) {
                QLineEdit* box = at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), i);
                EXPECT_EQ(box->isVisible(), c.second) << k;
                EXPECT_EQ(box->text(), local(winter[k - 5])) << k;
                EXPECT_EQ(e.Åtgärd().DataText(k), local(winter[k - 5])) << k;
            }
            EXPECT_EQ(shown(e, "Ava_2", i), c.second);
        }
        closeAll(w, e);
    }
    // The shading screen shows its read button and its four values before it looks at the sub-type.
    TotalAnalys& w = window(measure(12, 1, {"0,9", "0.8", "0.7", "0.6"}));
    w.workingCopy().ÅtgärdsSubTypAntal(12) = 5;
    w.workingCopy().ÅtgärdsSubTypNamn(12, 5) = QStringLiteral("Ny undertyp");
    TotalAnalysÅtgärd& e = edit(w);
    at<QPushButton>(e, "doit", 11)->hide();
    for (int k = 1; k <= 4; ++k) {
        const QSignalBlocker quiet(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 11));
        at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 11)->setText(QStringLiteral("99"));
    }
    prompt.clear();
    at<QComboBox>(e, "SubTypeCombo", 11)->setCurrentIndex(4);
    ASSERT_EQ(prompt.messages().join(u'|').toStdString(), "Fel i initsiering av meny Typ =12 Undertyp =5");
    EXPECT_TRUE(shown(e, "doit", 11));
    EXPECT_EQ(at<QPushButton>(e, "doit", 11)->text(), QStringLiteral("Läs in aktuell solskydd"));
    const char* values[] = {"0.9", "0.8", "0.7", "0.6"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(at<QLineEdit>(e, ("DataText_" + std::to_string(k)).c_str(), 11)->text(), local(values[k - 1])) << k;
    EXPECT_EQ(at<QLabel>(e, "DataLabelSort_3", 11)->text(), QStringLiteral("-"));
    EXPECT_EQ(at<QLabel>(e, "DataLabel_1", 11)->text(), QStringLiteral("Direkt"));
    closeAll(w, e);
}

// A type whose catalogue names no sub-type: nothing is chosen, the sub-type is 0. The roof screen names the
// failure with sub-type 0 and keeps it; the manual screen is built and takes the first entry as its own.
TEST_F(MeasureSubTypes, ATypeWithoutSubTypesShowsSubTypeZero)
{
    struct Case { int typ; const char* messages; int kept; };
    const Case cases[] = {{4, "Fel i initsiering av meny Typ =4 Undertyp =0|Fel i initsiering av meny Typ =4 Undertyp =0", 0},
                          {1, "", 1}};
    for (const Case& c : cases) {
        TotalAnalys& w = window(measure(c.typ, 1, {"0.8"}));
        w.workingCopy().ÅtgärdsSubTypAntal(c.typ) = 0;
        prompt.clear();
        TotalAnalysÅtgärd& e = edit(w);
        EXPECT_EQ(prompt.messages().join(u'|').toStdString(), c.messages) << c.typ;
        EXPECT_EQ(at<QComboBox>(e, "SubTypeCombo", c.typ - 1)->currentIndex(), -1);
        EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeCombo_nr"))->text(), QStringLiteral("0"));
        EXPECT_EQ(e.Åtgärd().UnderTyp, c.kept) << c.typ;
        EXPECT_EQ(shown(e, "DataText_1", c.typ - 1), c.typ == 1) << c.typ;
        closeAll(w, e);
    }
}

// The climate-control screen: a stored system file, or changes of the present system with the kind of the
// SFP change, each sub-type setting every row so that no two sub-types mix.
TEST_F(MeasureSubTypes, TheClimateScreenSwapsTheFileRowAndTheValueRows)
{
    constexpr int i = 5;
    TotalAnalys& w = window(measure(6, 1, {"C:/system/ftx.krs", "20", "1.5", "3"}));
    TotalAnalysÅtgärd& e = edit(w);
    EXPECT_EQ(control<QLabel>(e, QStringLiteral("IndatascreenLabel_5"))->text(), QStringLiteral("Klimathållningssystem"));
    EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeLabel_5"))->text(), QStringLiteral("Typ av åtgärd på Ventilation"));
    auto fileRow = [&](bool on) {
        EXPECT_EQ(shown(e, "DataLabel_0", i), on);
        EXPECT_EQ(shown(e, "TextText_1", i), on);
        EXPECT_EQ(shown(e, "FilFetch", i), on);
    };
    fileRow(true);
    EXPECT_EQ(at<QLabel>(e, "DataLabel_0", i)->text(), QStringLiteral("Ange fil till lagrat ventilationssystem"));
    EXPECT_EQ(at<QLineEdit>(e, "TextText_1", i)->text(), QStringLiteral("C:/system/ftx.krs"));
    for (const char* name : {"DataLabel_1", "DataLabel_2", "DataLabel_3", "DataText_1", "DataText_2", "DataText_3",
                             "DataLabelSort_1", "DataLabelSort_2", "DataLabelSort_3", "DataListSort_2"})
        EXPECT_FALSE(shown(e, name, i)) << name;

    QComboBox* sub = at<QComboBox>(e, "SubTypeCombo", i);
    QComboBox* kind = at<QComboBox>(e, "DataListSort_2", i);
    struct Case { int sub; const char* prompt; const char* unit; bool kindList; };
    const Case cases[] = {{2, "Ny Verkningsgrad", "[%]", true},
                          {3, "Nytt maxflöde", "[l/s.m²]", true},
                          {4, "Nytt maxflöde", "[l/s.m²]", true},
                          {5, "Nytt maxflöde", "[l/s.m²]", false},
                          {6, "Nytt maxflöde", "[l/s.m²]", true}};
    for (const Case& c : cases) {
        sub->setCurrentIndex(c.sub - 1);
        fileRow(false);
        EXPECT_EQ(at<QLabel>(e, "DataLabel_1", i)->text(), QString::fromUtf8(c.prompt)) << c.sub;
        EXPECT_EQ(at<QLabel>(e, "DataLabelSort_1", i)->text(), QString::fromUtf8(c.unit)) << c.sub;
        EXPECT_EQ(at<QLabel>(e, "DataLabel_2", i)->text(), QStringLiteral("minskning av SFP"));
        EXPECT_TRUE(shown(e, "DataLabel_1", i));
        EXPECT_TRUE(shown(e, "DataLabel_2", i));
        EXPECT_TRUE(shown(e, "DataText_1", i));
        EXPECT_TRUE(shown(e, "DataLabelSort_1", i));
        EXPECT_FALSE(shown(e, "DataLabel_3", i));
        EXPECT_FALSE(shown(e, "DataText_3", i));
        EXPECT_FALSE(shown(e, "DataLabelSort_3", i));
        EXPECT_EQ(shown(e, "DataListSort_2", i), c.kindList) << c.sub;
        EXPECT_EQ(shown(e, "DataLabelSort_2", i), !c.kindList) << c.sub;
        if (c.kindList) {
            ASSERT_EQ(kind->count(), 4);
            EXPECT_EQ(kind->itemText(0), QStringLiteral("Nytt värde i W/l/s"));
            EXPECT_EQ(kind->itemText(1), QStringLiteral("minskning enligt flödesminskning upphöjt till 1.5"));
            EXPECT_EQ(kind->itemText(2), QStringLiteral("minskning enligt flödesminskning"));
            EXPECT_EQ(kind->itemText(3), QStringLiteral("minskning i %"));
            EXPECT_EQ(kind->currentIndex(), 3) << "value 4 is 3";
            EXPECT_TRUE(shown(e, "DataText_2", i)) << "a reduction in per cent needs a number";
        } else {
            EXPECT_EQ(at<QLabel>(e, "DataLabelSort_2", i)->text(), QStringLiteral("[%]"));
            EXPECT_TRUE(shown(e, "DataText_2", i));
        }
        EXPECT_EQ(at<QLineEdit>(e, "DataText_2", i)->text(), local("20")) << c.sub;
        EXPECT_EQ(e.Åtgärd().DataText(3), QStringLiteral("1.5")) << "the hidden full flow stays as stored";
        EXPECT_EQ(e.Åtgärd().DataText(4), QStringLiteral("3")) << "value 4 keeps its text under sub-type 5 too";
    }
    // The file path read as a number is 0, which the box stores: back on sub-type 1 the file shows it.
    EXPECT_EQ(at<QLineEdit>(e, "DataText_1", i)->text(), QStringLiteral("0"));
    sub->setCurrentIndex(0);
    fileRow(true);
    EXPECT_FALSE(shown(e, "DataListSort_2", i));
    EXPECT_FALSE(shown(e, "DataText_2", i));
    EXPECT_EQ(at<QLineEdit>(e, "TextText_1", i)->text(), e.Åtgärd().DataText(1));

    // "..." chooses the system file, which the file row shows and the measure keeps.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ftx.krs"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    prompt.file(path);
    at<QPushButton>(e, "FilFetch", i)->click();
    EXPECT_EQ(at<QLineEdit>(e, "TextText_1", i)->text(), path);
    EXPECT_EQ(e.Åtgärd().DataText(1), path);

    // The kind shows the SFP box only where a number is needed.
    sub->setCurrentIndex(3);
    kind->setCurrentIndex(1);
    EXPECT_FALSE(shown(e, "DataText_2", i));
    EXPECT_EQ(e.Åtgärd().DataText(4), QStringLiteral("1"));
    kind->setCurrentIndex(2);
    EXPECT_FALSE(shown(e, "DataText_2", i));
    kind->setCurrentIndex(0);
    EXPECT_TRUE(shown(e, "DataText_2", i));
    closeAll(w, e);
}

// The stored kind of the SFP change decides the list's choice and whether the SFP box shows.
TEST_F(MeasureSubTypes, TheStoredKindOfTheSfpChangeIsShown)
{
    struct Case { const char* stored; int position; bool box; const char* kept; };
    const Case cases[] = {{"3", 3, true, "3"}, {"1", 1, false, "1"}, {"2,6", 3, true, "3"}, {"", 0, true, "0"},
                          {"7", -1, true, "7"}};
    for (const Case& c : cases) {
        TotalAnalysÅtgärdClass m = measure(6, 4, {"2", "10"});
        if (*c.stored)
            m.setData(4, QString::fromUtf8(c.stored));
        TotalAnalys& w = window(m);
        TotalAnalysÅtgärd& e = edit(w);
        EXPECT_EQ(at<QComboBox>(e, "DataListSort_2", 5)->currentIndex(), c.position) << c.stored;
        EXPECT_EQ(shown(e, "DataText_2", 5), c.box) << c.stored;
        EXPECT_EQ(e.Åtgärd().DataText(4), QString::fromUtf8(c.kept)) << c.stored;
        closeAll(w, e);
    }
}

// Each measure added with "Lägg till" starts at 100 kr of investment, however many were added before.
TEST_F(MeasureSubTypes, EveryNewMeasureStartsAtItsOwnInvestment)
{
    TotalAnalys& w = window(measure(2, 1, {"0.8", "0"}));
    for (int k = 2; k <= 4; ++k) {
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        EXPECT_EQ(control<QLineEdit>(e, QStringLiteral("ÅKostnad"))->text(), QStringLiteral("100")) << k;
        EXPECT_FLOAT_EQ(e.Åtgärd().kostnad, 100.0f) << k;
        control<QPushButton>(e, QStringLiteral("Ok"))->click();
        ASSERT_NE(w.workingCopy().Åtgärder.at(k), nullptr);
        EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(k)->kostnad, 100.0f) << k;
        EXPECT_FLOAT_EQ(w.workingCopy().Åtgärder.at(k)->Andel, 1.0f) << k;
    }
    closeAll(w, *w.measureEditor());
}

// The manual measure's three savings, typed into its screen with their units, reach the analysis as the
// units say: a saving in kWh/m².år is per m² of floor, one in MWh/år is the building's, one in % is of the
// start case's energy; no energy falls below 0. Hand figures in kWh a year for the building.
class ManualSavings : public MeasureSubTypes {
protected:
    // A run needs the heat plants of the type buildings.
    ManualSavings() : MeasureSubTypes(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(ManualSavings, ReachTheAnalysisInTheirUnitsAtTwoFloorAreas)
{
    // Rows heat, electricity, cooling: the value and its unit (0 %, 1 MWh/år, 2 kWh/m².år).
    struct Arrangement { const char* values[3]; int units[3]; };
    const Arrangement arrangements[] = {{{"10", "5", "20"}, {2, 1, 0}}, {{"20", "10", "5"}, {0, 2, 1}}};
    for (const Arrangement& arrangement : arrangements)
        for (const float area : {600.0f, 2400.0f}) {
            SCOPED_TRACE(area);
            choose("MNUFile_new1");
            ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600.0f);
            if (area != 600.0f) {
                ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
            }
            testing::SetNamedMeasures(analysis(), {});
            choose("MNU_Total");
            TotalAnalys& w = app->totalAnalysisWindow();
            ASSERT_TRUE(w.isVisible());
            control<QPushButton>(w, QStringLiteral("Add"))->click();
            TotalAnalysÅtgärd& e = *w.measureEditor();
            ASSERT_EQ(e.SelTypAvÅtgärd(), 1);
            for (int k = 1; k <= 3; ++k) {
                const QByteArray row = QByteArray::number(k);
                at<QLineEdit>(e, ("DataText_" + row).constData(), 0)->setText(QString::fromLatin1(arrangement.values[k - 1]));
                at<QComboBox>(e, ("DataList_" + row).constData(), 0)->setCurrentIndex(arrangement.units[k - 1]);
            }
            control<QPushButton>(e, QStringLiteral("Ok"))->click();
            control<QPushButton>(w, "AutoAnalyse_0")->click();
            w.waitForRun();
            const TotalAnalysClass& a = w.My_TotalAnalysVärde();
            ASSERT_EQ(a.AntalImplementeringar, 1) << prompt.messages().join(u'|').toStdString();
            ASSERT_EQ(a.ValdÅtgärd(1), 1);
            // EnergiResult kinds: 1 electricity, 2 heat, 3 cooling; the rows are heat, electricity, cooling.
            const int kinds[] = {2, 1, 3};
            const char* names[] = {"heat", "electricity", "cooling"};
            for (int k = 0; k < 3; ++k) {
                const double before = a.EnergiResult(kinds[k], 0);
                const double v = std::atof(arrangement.values[k]);
                const int unit = arrangement.units[k];
                const double hand = std::min(before, unit == 0 ? v / 100 * before : unit == 1 ? v * 1000 : v * area);
                const double program = a.EnergiBesparing(kinds[k], 1);
                EXPECT_NEAR(program, hand, 1e-4 * hand + 1e-3) << names[k];
                std::cerr << area << " m2: " << names[k] << " saved " << program << " kWh/yr of " << before
                          << ", by hand " << hand << ", ratio " << (hand > 0 ? program / hand : 1.0) << '\n';
            }
            prompt.answer(Answer::No);
            control<QPushButton>(w, "Cancel")->click();
            prompt.answer(Answer::No);  // the project is not saved
        }
}

// The investment priced per m² of treated area follows the area each screen treats, refreshed at each choice
// of type: half of the facades without their windows, of the windows, of the roof, of the ground slab and of
// the floor for the climate-control system. Hand figures: 50 kr/m² × that area, in kkr, at two floor areas.
TEST_F(MeasureSubTypes, TheTreatedAreaOfEachScreenPricesTheInvestmentAtTwoFloorAreas)
{
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        TotalAnalys& w = window(measure(2, 1, {"0.8", "0"}));
        if (floor != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), floor / 600.0));
        }
        const envelope::BuildingValues& b = app->project().building;
        ASSERT_FLOAT_EQ(b.Kr_Totalyta, floor);
        double walls = 0, windows = 0;
        for (int f = 0; f <= 3; ++f) {
            walls += b.Kr_Wall(f, 0) - b.Kr_Window(f, 0);
            windows += b.Kr_Window(f, 0);
        }
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        control<QLineEdit>(e, QStringLiteral("ÅKostnad"))->setText(QStringLiteral("50"));
        control<QComboBox>(e, QStringLiteral("KostnadSortVal"))->setCurrentIndex(8);
        control<QLineEdit>(e, QStringLiteral("Andel"))->setText(local("0.5"));
        const std::pair<int, double> treated[] = {{2, 0.5 * walls}, {3, 0.5 * windows}, {4, 0.5 * b.Kr_Roof(0)},
                                                  {5, 0.5 * b.Kr_Base(0)}, {6, 0.5 * floor}};
        QLocale plain = QLocale::system();
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const auto& [typ, area] : treated) {
            control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(typ - 1);
            const QString expected = QStringLiteral("= %1 kkr (%2m²)")
                                         .arg(plain.toString(50 * area / 1000, 'f', 1))
                                         .arg(plain.toString(area, 'f', 0));
            EXPECT_EQ(control<QLabel>(e, QStringLiteral("ÅKostnadLabel"))->text(), expected) << typ;
            std::cerr << floor << " m2 floor, type " << typ << ": " << control<QLabel>(e, QStringLiteral("ÅKostnadLabel"))->text().toStdString()
                      << ", by hand " << 50 * area / 1000 << " kkr for " << area << " m2\n";
        }
        closeAll(w, e);
    }
}

// Every manual, envelope and climate-control measure of the standard packages from the favourites menu opens
// with "Ändra" on its own screen without a message, and Ok keeps what it means: type, sub-type and values.
TEST_F(MeasureSubTypes, ThePackagesMeasuresOpenOnTheirScreensAndOkKeepsThem)
{
    TotalAnalys& w = window(measure(2, 1, {"0.8", "0"}));
    QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
    int opened = 0;
    for (int package = 0; package <= 5; ++package) {
        SCOPED_TRACE(package);
        QAction* entry = w.findChild<QAction*>(QStringLiteral("mnuSubItem_%1").arg(package));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        const TotalAnalysClass& a = w.workingCopy();
        ASSERT_GT(a.AntalÅtgärder, 0);
        for (int n = 1; n <= a.AntalÅtgärder; ++n) {
            const TotalAnalysÅtgärdClass before = *a.Åtgärder.at(n);
            if (before.typ > 6)
                continue;
            prompt.clear();
            list->setCurrentRow(n - 1);
            control<QPushButton>(w, QStringLiteral("Edit"))->click();
            TotalAnalysÅtgärd& e = *w.measureEditor();
            ++opened;
            EXPECT_TRUE(prompt.messages().isEmpty()) << before.Namn.toStdString() << ": "
                                                     << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(shown(e, "Indatascreen", before.typ - 1)) << before.Namn.toStdString();
            EXPECT_EQ(control<QLabel>(e, QStringLiteral("SubTypeCombo_nr"))->text(), QString::number(before.UnderTyp));
            control<QPushButton>(e, QStringLiteral("Ok"))->click();
            const TotalAnalysÅtgärdClass& after = *a.Åtgärder.at(n);
            EXPECT_EQ(after.typ, before.typ);
            EXPECT_EQ(after.UnderTyp, before.UnderTyp);
            for (int k = 1; k <= 7; ++k) {
                // A value is kept as the same number; a file name of the climate screen as it was.
                const QString was = k <= before.DataAntal() ? before.DataText(k) : QString();
                const QString is = k <= after.DataAntal() ? after.DataText(k) : QString();
                if (before.typ == 6 && before.UnderTyp == 1 && k == 1)
                    EXPECT_EQ(is, was);
                else
                    EXPECT_DOUBLE_EQ(TotalAnalysÅtgärdClass::NumValueH(is), TotalAnalysÅtgärdClass::NumValueH(was))
                        << before.Namn.toStdString() << " value " << k << ": " << was.toStdString() << " -> "
                        << is.toStdString();
            }
        }
    }
    EXPECT_GT(opened, 10);
    closeAll(w, *w.measureEditor());
}

// The six screens with the language chosen in the options window, as "Lägg till" opens them: every text
// shown is one of the language's own, and the editor lies within a screen of 1366 × 768.
TEST_F(MeasureSubTypes, TheScreensSpeakTheChosenLanguageAndFit)
{
    struct Look { int typ, sub; const char* name; };
    const Look looks[] = {{1, 1, "manual"}, {2, 5, "facade"}, {3, 1, "windows"}, {4, 2, "roof"},
                          {5, 3, "slab"},   {6, 1, "climate_file"}, {6, 4, "climate_sfp"}, {6, 5, "climate_new_sfp"}};
    struct Language { const char* name; const char* file; const char* sfpCaption; const char* kindEntry; };
    const Language languages[] = {{"svenska", "sv", "minskning av SFP", "minskning i %"},
                                  {"english", "en", "reduction of SFP", "reduction in %"}};
    for (const Language& l : languages) {
        chooseLanguage(QString::fromLatin1(l.name));
        TotalAnalys& w = window(measure(6, 4, {"2", "10", "0", "3"}), l.file[0] == 's' ? "Svenska.cod" : "English.cod");
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd& e = *w.measureEditor();
        ASSERT_TRUE(e.isVisible());
        for (const Look& look : looks) {
            control<QComboBox>(e, QStringLiteral("TypAvÅtgärdList"))->setCurrentIndex(look.typ - 1);
            at<QComboBox>(e, "SubTypeCombo", look.typ - 1)->setCurrentIndex(look.sub - 1);
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(e, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << l.name << ' ' << look.name << ": " << unbound.join(u'|').toStdString();
            testing::SaveScreenGrab(e, QStringLiteral("measure_subtype_%1_%2").arg(QString::fromLatin1(l.file),
                                                                                   QString::fromLatin1(look.name)));
            const QRect frame = e.frameGeometry();
            EXPECT_LE(frame.width(), 1366) << look.name;
            EXPECT_LE(frame.height(), 768) << look.name;
        }
        EXPECT_EQ(at<QLabel>(e, "DataLabel_2", 5)->text(), QString::fromUtf8(l.sfpCaption));
        at<QComboBox>(e, "SubTypeCombo", 5)->setCurrentIndex(3);
        EXPECT_EQ(at<QComboBox>(e, "DataListSort_2", 5)->itemText(3), QString::fromUtf8(l.kindEntry));
        closeAll(w, e);
    }
}

}  // namespace
}  // namespace kr7
