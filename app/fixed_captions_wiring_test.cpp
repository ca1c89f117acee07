// Captions that are the program's own Swedish words, not texts of a list the language file may word as it
// likes: each window from its menu entry shows them exactly, spelling included.
#include "app/language_choice_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct FixedCaptions : kr7::testing::LanguageChoosingProgram {
    FixedCaptions() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

// What a control shows: a label's or button's text, a group's title, entry `item` of a list, or the
// window's own title when no control is named.
QString Shown(QWidget& window, const char* name, int item)
{
    if (!name)
        return window.windowTitle();
    QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->itemText(item);
    return QStringLiteral("<%1 shows no text>").arg(QLatin1String(name));
}

TEST_F(FixedCaptions, EachWindowShowsTheProgramsOwnSwedishWords)
{
    struct Case {
        const char* entry;
        const char* window;
        const char* control;
        int item;
        const char* text;
    };
    const Case cases[] = {
        {"MNU_HeatGeneration", "EnergiTillforsel", "enhet", 0, "enhet nr"},
        {"MNU_HeatGeneration", "EnergiTillforsel", "SelectANewUnitPic", 0, "Välj en ny enhet för värmeförsörjningssystem"},
        {"MNU_HeatGeneration", "EnergiTillforsel", "SelectANewUnitLabel10", 0, "Placera den nya enheten i prioritetsodning"},
        {"MNU_OldSpecEn", "BBRText12", "BBRhelp", 0, "Visa BBR's krav för denna byggnad"},
        {"MNU_OldSpecEn", "BBRText12", "BuildType_Combo", 1, "Småhus mindre än 50m²"},
        {"MNU_OldSpecEn", "BBRText12", "BuildType_Combo", 3, "Flerbostadshus med lägenheter mindre än 35m²"},
        {"MNU_OldSpecEn", "BBRText12", "BuildType_Combo", 5, "Lokaler mindre än 50m²"},
        {"MNU_HeatProdDistrubition", "Heatdiffracton", "EXCEL_Command", 0, "Exportera till EXCEL"},
        {"MNU_Status", "ShowData", nullptr, 0, "Status Klimatanläggning"},
    };
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->calculate();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "title"));
        choose(c.entry);
        QWidget* w = visibleWindowNamed(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(*w, c.control, c.item).toStdString(), c.text);
        w->close();
    }
}

}  // namespace
}  // namespace kr7
