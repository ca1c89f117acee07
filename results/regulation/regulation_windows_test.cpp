#include "results/regulation/bbr_ask.h"
#include "core/testing/locale_numbers.h"
#include "results/regulation/bbr_text_window.h"
#include "results/regulation/ben_form.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_texts.h"
#include "results/regulation/zone_map.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "model/climate/map_outlines.h"
#include "model/heatproduction/primar_energi.h"
#include "model/regulation/bbr_editions.h"
#include "core/numbers/number_format.h"
#include "core/numbers/dynamic_value.h"
#include "model/results/resultat.h"
#include "rules/bbr/swedish_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QCoreApplication>
#include <QTabWidget>

#include <algorithm>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace kr7 {
namespace {

using Q = ResultatClass::Quantity;

struct Fixture {
    testing::ScriptedPrompt prompt;
    ResultatClass result;
    Primärenergi heat;
    SpecificEnergyChoices project;
    int stores = 0;
    bool overfull = false;
    int place = 0;

    Fixture()
    {
        auto set = [this](Q q, float day, float night) {
            result.quantity(q)->setEne(1, day);
            result.quantity(q)->setEne(2, night);
            result.quantity(q)->setEne(0, day + night);
        };
        set(Q::HeatRad, 30000, 20000);
        set(Q::CoolMachEl, 1000, 1000);
        set(Q::LightPart, 6000, 4000);
        project.values[4] = 6;
        project.values[5] = 1;
        project.values[2] = 4;
        project.choice = {4, 1, 0};
    }

    BBRText12Context context(const Texts& texts)
    {
        BBRText12Context c{prompt, texts, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        c.load = [this] { return project; };
        c.store = [this](const SpecificEnergyChoices& s) {
            project = s;
            ++stores;
        };
        c.Kr_Totalyta = [] { return 1130.0f; };
        c.svebyPlace = [this] { return place; };
        c.placeZone = [](int) { return 1; };
        c.averageFlows = [] { return std::array<float, 3>{0.5f, 0.6f, 0.7f}; };
        c.result = [this]() -> const ResultatClass* { return &result; };
        c.heat = [this]() -> const Primärenergi* { return &heat; };
        c.heatOfRun = c.heat;
        c.averageU = [this](bool& full) {
            full = overfull;
            return 0.35;
        };
        c.climateName = [] { return QStringLiteral("Malmö"); };
        c.mapOutlines = [] { return MapOutlinesPath(testing::sourcePath(QStringLiteral("data/Climate"))); };
        return c;
    }
};

template <typename T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(SpecificEnergyWindow, EveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        Fixture f;
        BBRText12 w(f.context(language.texts()));
        w.Show();
        child<QCheckBox>(w, "BBRhelp")->setChecked(true);
        child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
        QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("BBRText12_") + QString::fromLatin1(file).section(u'.', 0, 0));
        for (int e : {EditionBBR15, EditionBBR16, EditionBBR21, EditionEstonia}) {
            child<QComboBox>(w, "Site")->setCurrentIndex(e);
            unbound = testing::UnboundTexts(w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " edition " << e << ": " << unbound.join(u'\n').toStdString();
        }
        testing::SaveScreenshot(w, QStringLiteral("BBRText12_Estonia_") + QString::fromLatin1(file).section(u'.', 0, 0));

        BBRText13Context cc{language.texts(), {}, {}, {}, {}, {}, {}, {}};
        BBR_Class checked;
        checked.Byggnads_Kod = 310;
        checked.SpecifikEnergi_ÄrVärde = 90;
        checked.SpecifikEnergi_Max = 90;
        checked.Energi_Ok = true;
        checked.A_Temp_Tillägg = 12;
        cc.checked = [&checked]() -> const BBR_Class& { return checked; };
        cc.hasCheck = [] { return true; };
        cc.climateName = [] { return QStringLiteral("Malmö"); };
        cc.Kr_Totalyta = [] { return 600.0f; };
        BBRText13 report(cc);
        report.Show();
        unbound = testing::UnboundTexts(report, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(report, QStringLiteral("BBRText13_") + QString::fromLatin1(file).section(u'.', 0, 0));
    }
}

TEST(SpecificEnergyWindow, LoadingTakesTheZoneOfTheChosenPlaceAndTheStoredChoices)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    f.place = 5;  // a place in zone I
    BBRText12 w(f.context(language.texts()));
    w.Show();
    EXPECT_EQ(w.ZoneOption(), 3);
    EXPECT_TRUE(child<QRadioButton>(w, "ZonSel_3")->isChecked());
    EXPECT_EQ(child<QLabel>(w, "ZonD")->text(), QStringLiteral("1"));
    EXPECT_EQ(w.BuildingTypeIndex(), CategoryPremises);
    EXPECT_EQ(w.figures().EnergyLimitValue, 105);
    EXPECT_EQ(child<QLabel>(w, "Value0_10")->text(), TwoDecimals(50));
    // The cooling machines count three times without electric heating, once with it.
    EXPECT_EQ(child<QLabel>(w, "Value0_1")->text(), TwoDecimals(6));
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    EXPECT_EQ(child<QLabel>(w, "Value0_1")->text(), TwoDecimals(2));
    EXPECT_EQ(f.stores, 0);
}

// The stored building code decides the category on loading, whatever the stored building index says:
// from edition 22 the category itself, before it 0 premises and 1 a dwelling; a category chosen under
// edition 24 counts by its kind under an older edition.
TEST(SpecificEnergyWindow, TheStoredBuildingCodeDecidesTheCategory)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    struct Case {
        float edition, code;
        std::int16_t index;
        int category;
        const char* option;
    };
    const Case cases[] = {
        {6, 4, 0, CategoryPremises, "BuildingTypes_0"},
        {6, 0, 4, CategorySmallHouse, "BuildingTypes_1"},
        {5, 3, 0, CategorySmallApartments, "BuildingTypes_1"},
        {3, 0, 1, CategoryPremises, "BuildingTypes_0"},
        {3, 1, 0, CategoryApartments, "BuildingTypes_1"},
        {2, 4, 0, CategoryPremises, "BuildingTypes_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.code);
        Fixture f;
        f.project.values[4] = c.edition;
        f.project.values[2] = c.code;
        f.project.choice[0] = c.index;
        BBRText12 w(f.context(language.texts()));
        w.Show();
        EXPECT_EQ(w.BuildingTypeIndex(), c.category);
        EXPECT_TRUE(child<QRadioButton>(w, c.option)->isChecked());
        if (c.edition >= 5) {
            EXPECT_EQ(child<QComboBox>(w, "BuildType_Combo")->currentIndex(), c.category);
        }
    }
    // Premises chosen in the list, then edition 19: the premises option.
    Fixture f;
    f.project.values[2] = CategoryPremisesUnder50;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QRadioButton>(w, "BuildingTypes_1")->setChecked(true);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
    EXPECT_TRUE(child<QRadioButton>(w, "BuildingTypes_0")->isChecked());
    EXPECT_TRUE(w.figures().premises);
}

// Electric heating: the power allowances shown are those the case has. From edition 22 only premises of
// normal size have the area and flow allowances; before it dwellings have the area allowance and
// premises both; edition 15 premises have no electric-heating choice at all.
TEST(SpecificEnergyWindow, ThePowerLinesAreThoseTheCaseHas)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    auto shown = [&w](const char* name) { return child<QLabel>(w, name)->isVisibleTo(&w); };
    auto* list = child<QComboBox>(w, "BuildType_Combo");
    struct Case {
        int edition, category;
        bool dwellingOption, line0, line1, line2;
    };
    const Case cases[] = {
        {EditionBBR24, CategoryPremises, false, true, true, true},
        {EditionBBR24, CategoryPremisesUnder50, false, true, false, false},
        {EditionBBR24, CategoryApartments, false, true, false, false},
        {EditionBBR22, CategorySmallHouse, false, true, false, false},
        {EditionBBR19, -1, true, true, true, false},
        {EditionBBR19, -1, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.category);
        child<QComboBox>(w, "Site")->setCurrentIndex(c.edition);
        if (c.category >= 0)
            list->setCurrentIndex(c.category);
        else
            child<QRadioButton>(w, c.dwellingOption ? "BuildingTypes_1" : "BuildingTypes_0")->click();
        EXPECT_EQ(shown("mx_0"), c.line0);
        EXPECT_EQ(shown("mx_1"), c.line1);
        EXPECT_EQ(shown("mx_2"), c.line2);
    }
    // Edition 19, zone I, electric dwelling of 1130 m²: 5.5 + 0.035 × 1000 = 40.5 kW, stated as it is.
    child<QRadioButton>(w, "ZonSel_2")->click();
    child<QRadioButton>(w, "BuildingTypes_1")->click();
    EXPECT_TRUE(child<QLabel>(w, "Spec_21")->text().contains(PlainText(DynamicValue(40.5f)))) << child<QLabel>(w, "Spec_21")->text().toStdString();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR15);
    child<QRadioButton>(w, "BuildingTypes_0")->click();
    EXPECT_FALSE(child<QCheckBox>(w, "ElectricHeat")->isVisibleTo(&w));
    child<QRadioButton>(w, "BuildingTypes_1")->click();
    EXPECT_TRUE(child<QCheckBox>(w, "ElectricHeat")->isVisibleTo(&w));
}

// Edition 19, zone I, an electric dwelling with 6 kW installed: the allowed power is 5.5 kW and 0.035 kW
// for each m² above 130 m², worked out by hand at three floor areas.
TEST(SpecificEnergyWindow, TheInstalledPowerOfAnElectricDwellingAsWorkedOutByHand)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    struct Case {
        float area;
        const char *addition, *allowed;
    };
    const Case cases[] = {{200, "2.45", "7.95"}, {600, "16.45", "21.95"}, {2400, "79.45", "84.95"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Fixture f;
        BBRText12Context context = f.context(language.texts());
        context.Kr_Totalyta = [&c] { return c.area; };
        BBRText12 w(context);
        w.Show();
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
        child<QRadioButton>(w, "BuildingTypes_1")->click();
        child<QRadioButton>(w, "ZonSel_2")->click();
        child<QLineEdit>(w, "InstallPower")->setText(QStringLiteral("6"));
        child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
        const QString area = QString::number(double(c.area), 'f', 0);
        const QString addition = kr7::testing::InLocale(c.addition), allowed = kr7::testing::InLocale(c.allowed);
        EXPECT_EQ(child<QLabel>(w, "mx_1")->text(),
                  QStringLiteral("Tillägg med avseende på stort Atemp (") + area + QStringLiteral("m²)= ") + addition);
        EXPECT_EQ(child<QLabel>(w, "mx_0")->text(), kr7::testing::InLocale("installerad eleffekt = 6[kW] Max tillåten är 5.50 + ") + addition +
                                                        QStringLiteral(" = ") + allowed);
        EXPECT_EQ(child<QLabel>(w, "Spec_21")->text(),
                  QStringLiteral("Installerad eleffekt för uppvärmning=6 kW (Max enlig BBR = ") + allowed + QStringLiteral("kW)"));
        EXPECT_TRUE(child<QLabel>(w, "BuildingTypesLa")->text().contains(QStringLiteral("95"))) << child<QLabel>(w, "BuildingTypesLa")->text().toStdString();
        EXPECT_EQ(child<QLabel>(w, "Value0_15")->text(), kr7::testing::InLocale("95.00"));
    }
}

// The power lines of electric premises in the words of each edition's view: editions 22 and 24 with the
// additions of a large Atemp and a high flow, edition 16 with its own words, and a small building that
// has no area addition.
TEST(SpecificEnergyWindow, ThePowerLinesOfPremisesInTheirOwnWords)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    float area = 1130;
    BBRText12Context context = f.context(language.texts());
    context.Kr_Totalyta = [&area] { return area; };
    BBRText12 w(context);
    w.Show();
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR24);
    child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(CategoryPremises);
    child<QRadioButton>(w, "ZonSel_3")->click();  // zone I
    child<QLineEdit>(w, "InstallPower")->setText(QStringLiteral("12"));
    child<QLineEdit>(w, "q")->setText(kr7::testing::InLocale("0.85"));
    // 5.5 + 0.035 × 1000 + 0.03 × 0.5 × 1130 = 57.45 kW.
    const QString flowAddition = Format(w.figures().flowAddition, QStringLiteral("0.0"));
    EXPECT_NEAR(w.figures().flowAddition, 16.95f, 1e-3);
    EXPECT_EQ(child<QLabel>(w, "mx_0")->text(), kr7::testing::InLocale("installerad eleffekt = 12[kW] Max tillåten är 5.5 + 35.00 + 16.95 = 57.45"));
    EXPECT_EQ(child<QLabel>(w, "mx_1")->text(), kr7::testing::InLocale("Tillägg med avseende på stort Atemp (1130m²)= 35.0"));
    EXPECT_EQ(child<QLabel>(w, "mx_2")->text(), kr7::testing::InLocale("Tillägg med avseende på stort flöde (0.85)= ") + flowAddition);
    EXPECT_EQ(child<QLabel>(w, "Spec_21")->text(), QStringLiteral("Installerad eleffekt för uppvärmning=12 kW (Max enlig BBR = 57kW)"));
    EXPECT_EQ(child<QLabel>(w, "Spec_20")->text(), kr7::testing::InLocale("Genomsnittlig värmegenomgångskoefficient=0.35 W/m2K (Max enligt BBR = 0.6)"));

    // Edition 16, zone II: 5.00 + 0.030 × 1000 + 0.026 × 0.5 × 1130 = 49.69 kW.
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR16);
    child<QRadioButton>(w, "BuildingTypes_0")->click();
    child<QRadioButton>(w, "ZonSel_1")->click();
    EXPECT_EQ(child<QLabel>(w, "mx_0")->text(), kr7::testing::InLocale("installerad effekt = 12[kW] Max tillåten är 5.00 + 30.00 + 14.69 = 49.69"));
    EXPECT_EQ(child<QLabel>(w, "mx_1")->text(), QStringLiteral("Tillägg med avseende på stort Atemp (1130m²)= 30"));
    EXPECT_EQ(child<QLabel>(w, "mx_2")->text(), QStringLiteral("Tillägg med avseende på uteluftflöde = ") + PlainText(DynamicValue(w.figures().flowAddition)));
    child<QLineEdit>(w, "q")->setText(kr7::testing::InLocale("0.3"));
    EXPECT_EQ(child<QLabel>(w, "mx_2")->text(), QStringLiteral("Inget tillägg pga uteluftflöde"));

    // 120 m² of premises: no area addition, the area quoted where the window's area is the project's.
    area = 120;
    w.Show();
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR16);
    child<QRadioButton>(w, "BuildingTypes_0")->click();
    EXPECT_EQ(child<QLabel>(w, "mx_1")->text(), QStringLiteral("Inget tillägg pga stort Atemp(120m²)"));
}

// The rows of electric heating: the installed power and the area from edition 16, the flow at DVUT for
// premises only, chosen by the option before edition 22 and by the list from it.
TEST(SpecificEnergyWindow, TheElectricHeatingRowsFollowTheEditionAndTheCategory)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    auto shown = [&w](const char* name) { return child<QWidget>(w, name)->isVisibleTo(&w); };
    struct Case {
        int edition, category;  // category: a list index from edition 22, else 0 premises / 1 dwelling
        bool electric, power, flow;
    };
    const Case cases[] = {
        {EditionBBR24, CategorySmallHouse, true, true, false},   {EditionBBR24, CategoryApartments, true, true, false},
        {EditionBBR22, CategoryPremises, true, true, true},      {EditionBBR22, CategoryPremisesUnder50, true, true, true},
        {EditionBBR22, CategoryPremises, false, false, false},   {EditionBBR21, 0, true, true, true},
        {EditionBBR21, 1, true, true, false},                    {EditionBBR16, 0, false, false, false},
        {EditionBBR15, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.category);
        child<QComboBox>(w, "Site")->setCurrentIndex(c.edition);
        if (c.edition >= EditionBBR22)
            child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(c.category);
        else
            child<QRadioButton>(w, c.category == 0 ? "BuildingTypes_0" : "BuildingTypes_1")->click();
        child<QCheckBox>(w, "ElectricHeat")->setChecked(c.electric);
        EXPECT_EQ(shown("InstdPw"), c.power);
        EXPECT_EQ(shown("AtempData"), c.power);
        EXPECT_EQ(shown("qData"), c.flow);
        // The zone line names the chosen zone and the climate it is for, in every Swedish edition; the
        // premises head it with "Klimatzon: ".
        const bool premises = c.edition >= EditionBBR22 ? c.category >= CategoryPremises : c.category == 0;
        EXPECT_EQ(child<QLabel>(w, "ZonSelLa")->text(),
                  (premises ? language.texts().Strings(7459) : QString()) +
                      w.findChild<QRadioButton*>(QStringLiteral("ZonSel_%1").arg(w.ZoneOption()))->text() +
                      QStringLiteral(" (Malmö)"));
    }
    // From edition 22 the heading names the category by its short name, and the electric-heating box
    // the building type of the view.
    struct Words { int category; const char* heading; const char* box; };
    for (const Words& c : {Words{CategorySmallHouseUnder50, "Småhus <50m²", "Byggnadstyp: Bostadshus med elvärme"},
                           Words{CategorySmallApartments, "Flerbostadshus <35m²", "Byggnadstyp: Bostadshus med elvärme"},
                           Words{CategoryPremisesUnder50, "Lokaler <50m²", "Byggnadstyp: Lokalbyggnad med elvärme"},
                           Words{CategoryPremises, "Lokaler", "Byggnadstyp: Lokalbyggnad med elvärme"}}) {
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR24);
        child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(c.category);
        child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
        EXPECT_EQ(child<QLabel>(w, "Dayc_3")->text(), language.texts().Strings(7460) + QString::fromUtf8(c.heading));
        EXPECT_EQ(child<QCheckBox>(w, "ElectricHeat")->text(), QString::fromUtf8(c.box));
    }
}

// Any mouse button chooses a zone or the kind of building: under edition 21 the right button on zone
// option 0 takes zone III, the right button on "Bostadshus" the dwelling view.
TEST(SpecificEnergyWindow, AnyMouseButtonChoosesTheZoneAndTheBuildingType)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR21);
    auto release = [](QRadioButton* option, Qt::MouseButton button) {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, option->mapToGlobal(at), button, button, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, option->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(option, &press);
        QApplication::sendEvent(option, &up);
    };
    for (const auto& [button, option] : {std::pair{Qt::RightButton, 0}, std::pair{Qt::MiddleButton, 2}}) {
        auto* zone = child<QRadioButton>(w, QStringLiteral("ZonSel_%1").arg(option).toLatin1().constData());
        release(zone, button);
        EXPECT_TRUE(zone->isChecked()) << option;
        EXPECT_EQ(w.ZoneOption(), option);
    }
    const QString premisesHeading = child<QLabel>(w, "Dayc_3")->text();
    release(child<QRadioButton>(w, "BuildingTypes_1"), Qt::RightButton);
    EXPECT_TRUE(child<QRadioButton>(w, "BuildingTypes_1")->isChecked());
    EXPECT_EQ(child<QLabel>(w, "Dayc_3")->text(), language.texts().Strings(7460) + language.texts().Strings(7433));
    EXPECT_NE(child<QLabel>(w, "Dayc_3")->text(), premisesHeading);
}

// The window's print commands, its settings button and its OK in both languages.
TEST(SpecificEnergyWindow, ThePrintAndSettingsButtonsCarryTheirCaptions)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        const Texts& t = language.texts();
        Fixture f;
        BBRText12 w(f.context(t));
        w.Show();
        EXPECT_EQ(child<QPushButton>(w, "Print")->text(), t.Strings(7284)) << file;
        EXPECT_EQ(child<QPushButton>(w, "CmdPrint")->text(), t.Strings(38)) << file;
        EXPECT_EQ(child<QPushButton>(w, "ShowSetting")->text(), t.Strings(314)) << file;
        EXPECT_EQ(child<QPushButton>(w, "ok")->text(), t.Strings(286)) << file;
    }
}

TEST(SpecificEnergyWindow, TheZoneMapFollowsTheEditionsDivision)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    ZoneMap* map = dynamic_cast<ZoneMap*>(child<QWidget>(w, "Image3"));
    EXPECT_EQ(map->division(), 4);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
    EXPECT_EQ(map->division(), 3);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR15);
    EXPECT_EQ(map->division(), 2);
    // The Estonian entry has no division of its own: the map stays as it was.
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionEstonia);
    EXPECT_EQ(map->division(), 2);
    // A place of zone IV is the southernmost option of every division, zone I the northernmost.
    EXPECT_EQ(ZoneMap::OptionOf(4, 4), 0);
    EXPECT_EQ(ZoneMap::OptionOf(4, 3), 0);
    EXPECT_EQ(ZoneMap::OptionOf(2, 3), 1);
    EXPECT_EQ(ZoneMap::OptionOf(1, 3), 2);
    EXPECT_EQ(ZoneMap::OptionOf(2, 2), 0);
    EXPECT_EQ(ZoneMap::OptionOf(1, 2), 1);
    EXPECT_EQ(ZoneMap::ColourOf(0, 4), 0);  // yellow
    EXPECT_EQ(ZoneMap::ColourOf(0, 3), 1);  // red
    EXPECT_EQ(ZoneMap::ColourOf(1, 2), 3);  // blue
}

// Under the Estonian entry the zone options, their bars and the map stay those of the edition shown
// before, and a zone click does not take: the stored zone stays marked and is what OK keeps.
TEST(SpecificEnergyWindow, TheEstonianEntryKeepsTheZonesAndTheirChoice)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    for (int edition : {EditionBBR24, EditionBBR19}) {
        SCOPED_TRACE(edition);
        child<QComboBox>(w, "Site")->setCurrentIndex(edition);
        child<QRadioButton>(w, "ZonSel_1")->click();
        ASSERT_TRUE(child<QRadioButton>(w, "ZonSel_1")->isChecked());
        const ZoneMap* map = dynamic_cast<ZoneMap*>(child<QWidget>(w, "Image3"));
        const int division = map->division();
        QStringList captions, bars;
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i) {
            captions << child<QRadioButton>(w, QStringLiteral("ZonSel_%1").arg(i).toLatin1().constData())->text();
            shown.push_back(child<QRadioButton>(w, QStringLiteral("ZonSel_%1").arg(i).toLatin1().constData())->isVisibleTo(&w));
            bars << child<QWidget>(w, QStringLiteral("Picture3_%1").arg(i).toLatin1().constData())->palette().color(QPalette::Window).name();
        }
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionEstonia);
        EXPECT_EQ(map->division(), division);
        for (int i = 0; i < 4; ++i) {
            const QByteArray option = QStringLiteral("ZonSel_%1").arg(i).toLatin1();
            EXPECT_EQ(child<QRadioButton>(w, option.constData())->text(), captions[i]) << i;
            EXPECT_EQ(child<QRadioButton>(w, option.constData())->isVisibleTo(&w), shown[std::size_t(i)]) << i;
            EXPECT_EQ(child<QWidget>(w, QStringLiteral("Picture3_%1").arg(i).toLatin1().constData())->palette().color(QPalette::Window).name(),
                      bars[i]) << i;
        }
        child<QRadioButton>(w, "ZonSel_0")->click();
        EXPECT_TRUE(child<QRadioButton>(w, "ZonSel_1")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(w, "ZonSel_0")->isChecked());
        EXPECT_EQ(w.ZoneOption(), 1);
    }
}

// Every opening starts from the same window: one opened on the Estonian entry shows the three-zone
// division, whatever edition an earlier opening showed.
TEST(SpecificEnergyWindow, AnOpeningOnTheEstonianEntryShowsTheThreeZonesWhateverTheOpeningBefore)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    auto zoneShown = [&w](int i) {
        return child<QRadioButton>(w, QStringLiteral("ZonSel_%1").arg(i).toLatin1().constData())->isVisibleTo(&w);
    };
    f.project.values[4] = EditionEstonia;
    w.Show();
    const ZoneMap* map = dynamic_cast<ZoneMap*>(child<QWidget>(w, "Image3"));
    ASSERT_NE(map, nullptr);
    const QString third = child<QRadioButton>(w, "ZonSel_2")->text();
    EXPECT_EQ(map->division(), 3);
    EXPECT_TRUE(zoneShown(2));
    EXPECT_FALSE(zoneShown(3));
    w.reject();
    // An opening on edition 24 shows its four zones; the next one on the Estonian entry the three again.
    f.project.values[4] = EditionBBR24;
    w.Show();
    EXPECT_EQ(map->division(), 4);
    EXPECT_TRUE(zoneShown(3));
    w.reject();
    f.project.values[4] = EditionEstonia;
    w.Show();
    EXPECT_EQ(map->division(), 3);
    EXPECT_FALSE(zoneShown(3));
    EXPECT_EQ(child<QRadioButton>(w, "ZonSel_2")->text(), third);
}

TEST(SpecificEnergyWindow, TheHeadingAndTheListNameTheEditionAlike)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    auto* site = child<QComboBox>(w, "Site");
    QLabel* heading = child<QLabel>(w, "ShowType");
    QLabel* listName = child<QLabel>(w, "ValInfo");
    EXPECT_EQ(heading->text(), QStringLiteral("BBR 24 (2016)"));
    EXPECT_TRUE(listName->text().isEmpty());
    const std::pair<int, const char*> names[] = {{EditionBBR15, "BBR 15"},        {EditionBBR16, "BBR 16 (2008)"},
                                                 {EditionBBR19, "BBR 19 (2011)"}, {EditionBBR20, "BBR 20 (2013)"},
                                                 {EditionBBR21, "BBR 21 (2014)"}, {EditionBBR22, "BBR 22 (2015)"},
                                                 {EditionBBR24, "BBR 24 (2016)"}, {EditionEstonia, "ESTONIAN"}};
    for (const auto& [code, name] : names) {
        // Moving through the open list names the entry under the pointer; choosing it names the heading.
        emit site->highlighted(code);
        EXPECT_EQ(listName->text(), QString::fromLatin1(name)) << code;
        site->setCurrentIndex(code);
        EXPECT_EQ(heading->text(), QString::fromLatin1(name)) << code;
    }
}

TEST(SpecificEnergyWindow, TheOwnMeanFlowComesBackWhenItsKindIsChosenAgain)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    Fixture f;
    f.project.choice[2] = 3;  // the user's own mean flow
    f.project.values[11] = 0.8f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    auto* flow = child<QLineEdit>(w, "AvFlow");
    EXPECT_EQ(flow->text(), NumberFieldText(0.8f));
    EXPECT_FALSE(flow->isReadOnly());
    child<QRadioButton>(w, "FlowSel_0")->click();  // over the heating period, as calculated
    EXPECT_EQ(flow->text(), Format(0.5f, QStringLiteral("0.00")));
    EXPECT_TRUE(flow->isReadOnly());
    child<QRadioButton>(w, "FlowSel_3")->click();
    EXPECT_EQ(flow->text(), NumberFieldText(0.8f));
    EXPECT_FALSE(flow->isReadOnly());
    // A value typed while the own kind is chosen is the one that comes back.
    flow->setText(kr7::testing::InLocale("1.2"));
    child<QRadioButton>(w, "FlowSel_2")->click();
    EXPECT_EQ(flow->text(), Format(0.7f, QStringLiteral("0.00")));
    child<QRadioButton>(w, "FlowSel_3")->click();
    EXPECT_EQ(flow->text(), NumberFieldText(1.2f));
    child<QPushButton>(w, "ok")->click();
    EXPECT_FLOAT_EQ(f.project.values[11], 1.2f);
    EXPECT_EQ(f.project.choice[2], 3);
}

// The mean flow and the flow at DVUT as the requirement takes them: a flow the window derives is shown
// with two decimals and counts as its box shows it; a flow the user typed counts as typed. The flow at
// DVUT of a combined building is shown in its box, read only, and OK leaves the project's own as it was.
// The settings panel's line quotes the box and gives the allowance of the figure it quotes
// (0.5347 l/s,m² shows 0.53: 70 × (0.53 − 0.35) = 12.60 kWh/m², not the 12.93 of the unrounded flow).
TEST(SpecificEnergyWindow, ADerivedFlowCountsAsItsBoxShowsItAndATypedOneAsTyped)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    struct Case {
        const char* what;
        int kind;                       // the mean flow's option; 3 the own value
        QString typedMean, typedDvut;   // typed into AvFlow (own kind) and q; empty: nothing typed
        bool same;                      // qsame ticked
        std::optional<float> combined;  // a combined building's flow at DVUT
        float mean, dvut;               // what the requirement takes, l/s,m²
        float stored;                   // the flow at DVUT the project holds after OK
    };
    const Case cases[] = {
        {"derived mean, typed DVUT", 0, {}, QStringLiteral("2.5"), false, {}, 0.53f, 2.5f, 2.5f},
        {"own mean, typed DVUT", 3, QStringLiteral("0.6"), QStringLiteral("1.25"), false, {}, 0.6f, 1.25f, 1.25f},
        {"DVUT as the derived mean", 1, {}, {}, true, {}, 0.62f, 0.62f, 0.62f},
        {"combined building", 0, {}, {}, false, 0.8734f, 0.53f, 0.87f, 0.3f},
        {"combined building, DVUT as the mean", 0, {}, {}, true, 0.8734f, 0.53f, 0.53f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.project.values[10] = 0.3f;  // the user's own flow at DVUT
        f.project.values[7] = 1;      // electric heating: the power limit takes the flow at DVUT
        f.project.choice[2] = std::int16_t(c.kind);
        BBRText12Context context = f.context(language.texts());
        context.averageFlows = [] { return std::array<float, 3>{0.5347f, 0.6183f, 0.7f}; };
        if (c.combined)
            context.dvutFlow = [&c] { return c.combined; };
        BBRText12 w(std::move(context));
        w.Show();
        auto* mean = child<QLineEdit>(w, "AvFlow");
        auto* dvut = child<QLineEdit>(w, "q");
        if (!c.typedMean.isEmpty())
            mean->setText(c.typedMean);
        if (!c.typedDvut.isEmpty())
            dvut->setText(c.typedDvut);
        if (c.same)
            child<QCheckBox>(w, "qsame")->click();
        EXPECT_EQ(mean->text(), c.kind < 3 ? Format(c.mean, QStringLiteral("0.00")) : c.typedMean);
        if (c.combined && !c.same) {
            EXPECT_EQ(dvut->text(), Format(c.dvut, QStringLiteral("0.00")));
            EXPECT_TRUE(dvut->isReadOnly());
        }
        const RequirementFigures& r = w.figures();
        ASSERT_TRUE(r.premises && r.power);
        EXPECT_FLOAT_EQ(r.MeanFlow, c.mean);
        EXPECT_FLOAT_EQ(r.MaxFlow, c.dvut);
        EXPECT_NEAR(r.FlowEnergyAddition, (c.mean - 0.35f) * r.FlowEnergyCoefficient, 1e-4);
        EXPECT_NEAR(r.flowAddition, r.PowerLimit - r.powerBase - r.areaAddition, 1e-3);
        EXPECT_GT(r.flowAddition, 0);
        // The line quotes the box and its allowance is the product of the numbers it quotes.
        const QString line = child<QLabel>(w, "FlowSelLa_3")->text();
        const QString quoted = QStringLiteral(" * ( ") + mean->text() + QStringLiteral(" - ");
        EXPECT_TRUE(line.contains(quoted)) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" = ") + Format(r.FlowEnergyCoefficient * (c.mean - 0.35), QStringLiteral("0.00")) +
                                  QStringLiteral(" kWh/m2")))
            << line.toStdString();
        child<QPushButton>(w, "ok")->click();
        EXPECT_FLOAT_EQ(f.project.values[10], c.stored);
    }
}

TEST(SpecificEnergyWindow, TheFlowFormulaWritesItsNumbersWithOneDecimalSign)
{
    const QString point = QLocale::system().decimalPoint();
    const QString threshold = QStringLiteral("0") + point + QStringLiteral("35");
    const QString otherSign = point == QStringLiteral(".") ? QStringLiteral("0,35") : QStringLiteral("0.35");
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        Fixture f;
        BBRText12 w(f.context(language.texts()));
        w.Show();
        const QString line = child<QLabel>(w, "FlowSelLa_3")->text();
        EXPECT_TRUE(line.contains(QStringLiteral("- ") + threshold + QLatin1Char(')'))) << file << ": " << line.toStdString();
        EXPECT_FALSE(line.contains(otherSign)) << file << ": " << line.toStdString();
    }
}

TEST(SpecificEnergyWindow, TheHelpButtonsShowTheirTexts)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    const Texts& t = language.texts();
    Fixture f;
    BBRText12 w(f.context(t));
    w.Show();
    QWidget* panel = child<QWidget>(w, "HelpRuta");
    QLabel* text = child<QLabel>(w, "TextInHelp");
    EXPECT_FALSE(panel->isVisibleTo(&w));
    child<QPushButton>(w, "Help_5")->click();
    EXPECT_TRUE(panel->isVisibleTo(&w));
    EXPECT_EQ(text->text(), t.Strings(7448));
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
    child<QPushButton>(w, "Help_3")->click();
    EXPECT_EQ(text->text(), QString(t.Strings(TextHelpThreeZones)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR15);
    child<QPushButton>(w, "Help_3")->click();
    EXPECT_EQ(text->text(), t.Strings(7446));
    const QStringList unbound = testing::UnboundTexts(w, t);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    child<QPushButton>(w, "Helpok_0")->click();
    EXPECT_FALSE(panel->isVisibleTo(&w));
    // The Estonian entry has no Swedish counties: no panel, rather than the last edition's counties.
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionEstonia);
    child<QPushButton>(w, "Help_3")->click();
    EXPECT_FALSE(panel->isVisibleTo(&w));
}

TEST(SpecificEnergyWindow, TheRegulationTextPanelsSwapAndCloseTogether)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        const Texts& t = language.texts();
        Fixture f;
        BBRText12 w(f.context(t));
        w.resize(1200, 700);
        w.Show();
        QWidget* premises = child<QWidget>(w, "BBRTEXTLOKALER_0");
        QWidget* dwellings = child<QWidget>(w, "BBRTEXTLOKALER_1");
        // The fixture's category is premises: their requirements, from the edition tables.
        child<QPushButton>(w, "Help_4")->click();
        EXPECT_TRUE(premises->isVisibleTo(&w));
        EXPECT_FALSE(dwellings->isVisibleTo(&w));
        EXPECT_FALSE(child<QWidget>(w, "HelpRuta")->isVisibleTo(&w));
        EXPECT_EQ(premises->geometry(), w.rect());
        const QString body = child<QLabel>(w, "BBRTextBody_0")->text();
        EXPECT_TRUE(body.contains(Format(MaxSpecifikaEnergianvändning(BBREdition::BBR22, 310, 4), QStringLiteral("0"))));
        EXPECT_TRUE(body.contains(t.Strings(TextCategoryPremisesUnder50).toHtmlEscaped()));
        QStringList unbound = testing::UnboundTexts(w, t);
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("BBRText12_Premises_") + QString::fromLatin1(file).section(u'.', 0, 0));

        child<QPushButton>(w, "Helpok_4")->click();
        EXPECT_FALSE(premises->isVisibleTo(&w));
        EXPECT_TRUE(dwellings->isVisibleTo(&w));
        unbound = testing::UnboundTexts(w, t);
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("BBRText12_Dwellings_") + QString::fromLatin1(file).section(u'.', 0, 0));
        child<QPushButton>(w, "Helpok_3")->click();
        EXPECT_TRUE(premises->isVisibleTo(&w));
        EXPECT_FALSE(dwellings->isVisibleTo(&w));

        // Any "Ok" closes all three panels.
        child<QPushButton>(w, "Help_0")->click();
        EXPECT_TRUE(child<QWidget>(w, "HelpRuta")->isVisibleTo(&w));
        child<QPushButton>(w, "Helpok_1")->click();
        EXPECT_FALSE(premises->isVisibleTo(&w));
        EXPECT_FALSE(dwellings->isVisibleTo(&w));
        EXPECT_FALSE(child<QWidget>(w, "HelpRuta")->isVisibleTo(&w));

        // The electric-heating help has a text of its own.
        child<QPushButton>(w, "Help_7")->click();
        EXPECT_EQ(child<QLabel>(w, "TextInHelp")->text(), t.Strings(TextHelpElectricHeating));
        // The zone help of the four-zone division names every zone's counties.
        child<QPushButton>(w, "Help_3")->click();
        EXPECT_EQ(child<QLabel>(w, "TextInHelp")->text(), ZoneCountiesText(t));
        unbound = testing::UnboundTexts(w, t);
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
    }
}

TEST(SpecificEnergyWindow, ZoneTooltipsAndTheInformationOnEdition19)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    const Texts& t = language.texts();
    Fixture f;
    BBRText12 w(f.context(t));
    w.Show();
    // Edition 24: each zone option names its counties; zone IV is the first.
    EXPECT_EQ(child<QRadioButton>(w, "ZonSel_0")->toolTip(), t.Strings(TextZoneCountiesIV));
    EXPECT_EQ(child<QRadioButton>(w, "ZonSel_3")->toolTip(), t.Strings(TextZoneCountiesIV + 3));
    EXPECT_TRUE(child<QRadioButton>(w, "ZonSel_3")->toolTip().startsWith(QStringLiteral("Norrbottens")));
    QPushButton* info = child<QPushButton>(w, "ViewInfo");
    EXPECT_FALSE(info->isVisibleTo(&w));

    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR21);
    EXPECT_TRUE(child<QRadioButton>(w, "ZonSel_0")->toolTip().isEmpty());
    EXPECT_TRUE(info->isVisibleTo(&w));
    // Premises: the premises information.
    info->click();
    EXPECT_TRUE(child<QWidget>(w, "Lokalinfo")->isVisibleTo(&w));
    EXPECT_FALSE(child<QWidget>(w, "BostadInfo")->isVisibleTo(&w));
    EXPECT_TRUE(child<QLabel>(w, "Image2")->text().contains(t.Strings(TextInfoBBR19Premises).toHtmlEscaped()));
    QStringList unbound = testing::UnboundTexts(w, t);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("BBRText12_Lokalinfo_Svenska"));
    child<QPushButton>(w, "LokalinfoCommand")->click();
    EXPECT_FALSE(child<QWidget>(w, "Lokalinfo")->isVisibleTo(&w));

    // A dwelling: the dwellings' information.
    child<QRadioButton>(w, "BuildingTypes_1")->click();
    info->click();
    EXPECT_TRUE(child<QWidget>(w, "BostadInfo")->isVisibleTo(&w));
    unbound = testing::UnboundTexts(w, t);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    child<QPushButton>(w, "BostadInfoCommand")->click();
    EXPECT_FALSE(child<QWidget>(w, "BostadInfo")->isVisibleTo(&w));

    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR16);
    EXPECT_FALSE(info->isVisibleTo(&w));
}

// A help or information panel left open when the window closed is not there when it opens again: the
// report shows, with the settings panel.
TEST(SpecificEnergyWindow, APanelLeftOpenIsClosedAtTheNextOpening)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    f.project.values[4] = EditionBBR21;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QPushButton>(w, "ViewInfo")->click();
    child<QPushButton>(w, "Help_4")->click();
    child<QPushButton>(w, "Help_0")->click();
    ASSERT_TRUE(child<QWidget>(w, "Lokalinfo")->isVisibleTo(&w));
    ASSERT_TRUE(child<QWidget>(w, "BBRTEXTLOKALER_0")->isVisibleTo(&w));
    ASSERT_TRUE(child<QWidget>(w, "HelpRuta")->isVisibleTo(&w));
    w.reject();
    w.Show();
    for (const char* panel : {"Lokalinfo", "BostadInfo", "BBRTEXTLOKALER_0", "BBRTEXTLOKALER_1", "HelpRuta"})
        EXPECT_FALSE(child<QWidget>(w, panel)->isVisibleTo(&w)) << panel;
    EXPECT_TRUE(child<QWidget>(w, "Settings")->isVisibleTo(&w));
}

TEST(RegulationTextWindow, OneTopicAtATimeInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        const Texts& t = language.texts();
        BBR w(t);
        w.Form_Load();
        w.show();
        QComboBox* topics = child<QComboBox>(w, "SelText");
        ASSERT_EQ(topics->count(), BBR::TopicMax + 1);
        EXPECT_EQ(topics->itemText(3), t.Strings(6307));
        EXPECT_EQ(w.TopicNr(), 0);
        for (int topic = 0; topic <= BBR::TopicMax; ++topic) {
            topics->setCurrentIndex(topic);
            EXPECT_EQ(w.TopicNr(), topic);
            for (int i = 0; i <= BBR::TopicMax; ++i)
                EXPECT_EQ(child<QLabel>(w, QStringLiteral("TextImage_%1").arg(i).toUtf8().constData())->isVisibleTo(&w), i == topic);
            const QStringList unbound = testing::UnboundTexts(w, t);
            EXPECT_TRUE(unbound.isEmpty()) << file << " topic " << topic << ": " << unbound.join(u'\n').toStdString();
        }
        topics->setCurrentIndex(3);
        EXPECT_TRUE(child<QLabel>(w, "TextImage_3")->text().contains(t.Strings(6317).toHtmlEscaped()));
        testing::SaveScreenshot(w, QStringLiteral("BBR_") + QString::fromLatin1(file).section(u'.', 0, 0));
    }
}

// Each opening starts at the first topic, scrolled to its top; within an opening the scroll position stays
// when the topic changes.
TEST(RegulationTextWindow, AnOpeningStartsAtTheFirstTopicScrolledToItsTop)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    BBR w(language.texts());
    w.resize(400, 160);
    w.Form_Load();
    w.show();
    QComboBox* topics = child<QComboBox>(w, "SelText");
    QScrollBar* scroll = child<QScrollBar>(w, "ScrollPic");
    topics->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_GT(scroll->maximum(), 0);
    // A little way down, within the reach of every topic.
    scroll->setValue(std::min(scroll->maximum(), 20));
    const int kept = scroll->value();
    ASSERT_GT(kept, 0);
    topics->setCurrentIndex(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->value(), std::min(kept, scroll->maximum()));
    w.close();
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.TopicNr(), 0);
    EXPECT_EQ(scroll->value(), 0);
}

struct NormalUseFixture {
    testing::ScriptedPrompt prompt;
    float area = 600;
    std::optional<BEN_Class> put;
    BENFormContext context(const Texts& texts)
    {
        return BENFormContext{prompt, texts, [this] { return area; }, [this](const BEN_Class& b) { put = b; }};
    }
};

TEST(NormalUseWindow, PersonsAndTheirHeatByCategoryAsWorkedOutByHand)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    const Texts& t = language.texts();
    NormalUseFixture f;
    BEN_Form w(f.context(t));
    w.Form_Load();
    w.show();
    child<QTabWidget>(w, "Närvaro")->setCurrentIndex(1);
    auto cell = [&w](int i) { return w.findChild<QLabel*>(QStringLiteral("AntalPersoner_%1").arg(i))->text(); };
    auto two = [](double v) { return Format(v, QStringLiteral("0.00")); };
    // A multi-family house without apartments: nobody, and its hot water.
    EXPECT_EQ(cell(7), two(0));
    EXPECT_EQ(cell(16), two(0));
    EXPECT_EQ(child<QLabel>(w, "TVV_C1_2")->text(), QStringLiteral("25"));
    EXPECT_EQ(child<QLabel>(w, "FBT_6")->text(), PlainText(DynamicValue(0.70f)));
    // Two apartments of three rooms and kitchen: 4.36 persons, 203.47 W on winter weekdays.
    child<QLineEdit>(w, "AntalLägenheter_3")->setText(QStringLiteral("2"));
    EXPECT_EQ(cell(7), two(4.36));
    EXPECT_EQ(cell(16), two(14 * 348.8 / 24));
    EXPECT_EQ(cell(10), two(0));
    // The smallest and the largest apartments carry no persons.
    child<QLineEdit>(w, "AntalLägenheter_0")->setText(QStringLiteral("5"));
    child<QLineEdit>(w, "AntalLägenheter_6")->setText(QStringLiteral("5"));
    EXPECT_EQ(cell(7), two(4.36));
    EXPECT_TRUE(child<QLineEdit>(w, "AntalLägenheter_3")->isVisibleTo(&w));

    // An office of 600 m²: 30 persons, 1215 W on winter weekdays; a day share of 40 gives 1.62 and 2.43 W/m².
    child<QComboBox>(w, "BType")->setCurrentIndex(2);
    EXPECT_FALSE(child<QLineEdit>(w, "AntalLägenheter_3")->isVisibleTo(&w));
    EXPECT_EQ(cell(7), two(30));
    EXPECT_EQ(cell(16), two(1215));
    EXPECT_EQ(cell(17), two(0));
    EXPECT_EQ(cell(10), two(5 * 1215.0 / 26));
    EXPECT_EQ(cell(8), t.Strings(6353).arg(9).arg(5).arg(47));
    child<QLineEdit>(w, "PersonDygnsFördelning_0")->setText(QStringLiteral("40"));
    EXPECT_EQ(child<QLineEdit>(w, "PersonDygnsFördelning_1")->text(), QStringLiteral("60"));
    EXPECT_EQ(cell(19), two(1.62));
    EXPECT_EQ(cell(12), two(2.43));
    // The box with the focus drives the other.
    w.PersonDygnsFördelning_GotFocus(1);
    child<QLineEdit>(w, "PersonDygnsFördelning_1")->setText(QStringLiteral("80"));
    EXPECT_EQ(child<QLineEdit>(w, "PersonDygnsFördelning_0")->text(), QStringLiteral("20"));
    w.PersonDygnsFördelning_LostFocus();
    child<QLineEdit>(w, "PersonDygnsFördelning_0")->setText(QStringLiteral("30"));
    EXPECT_EQ(child<QLineEdit>(w, "PersonDygnsFördelning_1")->text(), QStringLiteral("70"));
    // Without a floor area nothing is per m².
    f.area = 0;
    child<QComboBox>(w, "BType")->setCurrentIndex(3);
    EXPECT_EQ(cell(19), QStringLiteral("-"));
}

TEST(NormalUseWindow, PutIntoTheInputOnlyWithGoodNumbersCancelPutsNothing)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    const Texts& t = language.texts();
    NormalUseFixture f;
    {
        BEN_Form w(f.context(t));
        w.Form_Load();
        w.show();
        child<QComboBox>(w, "BType")->setCurrentIndex(2);
        child<QPushButton>(w, "Cancel")->click();
        EXPECT_FALSE(f.put.has_value());
    }
    BEN_Form w(f.context(t));
    w.Form_Load();
    w.show();
    child<QComboBox>(w, "BType")->setCurrentIndex(2);
    child<QLineEdit>(w, "PersonDygnsFördelning_0")->setText(QStringLiteral("1e40"));
    child<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(f.put.has_value());
    ASSERT_FALSE(f.prompt.messages().isEmpty());
    EXPECT_TRUE(f.prompt.messages().last().contains(t.Strings(1154)));
    EXPECT_TRUE(w.isVisible());
    child<QLineEdit>(w, "PersonDygnsFördelning_0")->setText(QStringLiteral("50"));
    child<QPushButton>(w, "Command1")->click();
    ASSERT_TRUE(f.put.has_value());
    EXPECT_EQ(f.put->ByggnadsIndex, 3);  // offices
    EXPECT_FLOAT_EQ(f.put->HW_MonthValue(0), 1.14f);
    EXPECT_FALSE(w.isVisible());
}

TEST(NormalUseWindow, EveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        NormalUseFixture f;
        BEN_Form w(f.context(language.texts()));
        w.Form_Load();
        w.show();
        auto* tabs = child<QTabWidget>(w, "Närvaro");
        for (int page : {1, 2, 3}) {
            tabs->setCurrentIndex(page);
            const QStringList unbound = testing::UnboundTexts(w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << " page " << page << ": " << unbound.join(u'\n').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("BEN_Form_%1_").arg(page) + QString::fromLatin1(file).section(u'.', 0, 0));
        }
        // The reset question replaces nothing typed but the month factors of the rules.
        f.prompt.answer(Answer::Yes);
        child<QPushButton>(w, "HotWater_SetDefault")->click();
        ASSERT_FALSE(f.prompt.shown().empty());
        EXPECT_EQ(f.prompt.shown().back().title, language.texts().Strings(6371));
        EXPECT_EQ(f.prompt.unused(), 0u);
    }
}

// The installed power, the floor area, the flows and the own cooling take any value that is not negative;
// a share of the electricity lies within 0..100 %.
TEST(SpecificEnergyWindow, AnyPowerAreaOrFlowThatIsNotNegativeIsTaken)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
    child<QRadioButton>(w, "BuildingTypes_1")->click();
    child<QRadioButton>(w, "ZonSel_2")->click();
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    child<QLineEdit>(w, "InstallPower")->setText(QStringLiteral("200000"));
    EXPECT_TRUE(child<QLabel>(w, "mx_0")->text().startsWith(QStringLiteral("installerad eleffekt = 200000[kW]")))
        << child<QLabel>(w, "mx_0")->text().toStdString();
    child<QLineEdit>(w, "MyCool")->setText(QStringLiteral("20000"));
    child<QPushButton>(w, "ok")->click();
    EXPECT_TRUE(f.prompt.messages().isEmpty()) << f.prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(f.stores, 1);
}

TEST(SpecificEnergyWindow, OkStoresTheChoicesCancelNothing)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    const SpecificEnergyChoices before = f.project;
    {
        BBRText12 w(f.context(language.texts()));
        w.Show();
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR21);
        child<QRadioButton>(w, "BuildingTypes_1")->click();
        child<QRadioButton>(w, "ZonSel_2")->click();
        child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("25"));
        w.reject();
        EXPECT_EQ(f.project, before);
        EXPECT_EQ(f.stores, 0);
    }
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR21);
    child<QRadioButton>(w, "BuildingTypes_1")->click();
    child<QRadioButton>(w, "ZonSel_2")->click();  // zone I
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("25"));
    EXPECT_EQ(w.figures().EnergyLimitValue, 130);
    child<QLineEdit>(w, "MyCool")->setText(QStringLiteral("1e40"));
    child<QPushButton>(w, "ok")->click();
    EXPECT_EQ(f.stores, 0);
    EXPECT_FALSE(f.prompt.messages().isEmpty());
    child<QLineEdit>(w, "MyCool")->setText(QStringLiteral("2"));
    child<QPushButton>(w, "ok")->click();
    ASSERT_EQ(f.stores, 1);
    EXPECT_EQ(f.project.values[4], float(EditionBBR21));
    EXPECT_EQ(f.project.values[5], 2.0f);
    EXPECT_EQ(f.project.values[2], 1.0f);  // a dwelling before edition 22
    EXPECT_EQ(f.project.values[0], 25.0f);
    EXPECT_EQ(f.project.values[12], 2.0f);
    EXPECT_EQ(f.project.zone2008, 1);
}

TEST(SpecificEnergyWindow, EstonianFiguresAsWorkedOutByHand)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    const Texts& t = language.texts();
    Fixture f;
    BBRText12 w(f.context(t));
    w.Show();
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionEstonia);
    // One limit for every building, read as a dwelling's.
    EXPECT_EQ(child<QLabel>(w, "Value0_15")->text(), TwoDecimals(220));
    EXPECT_EQ(child<QLabel>(w, "Dayc_7")->text(), t.Strings(7427));
    EXPECT_EQ(child<QLabel>(w, "Dayc_3")->text(), t.Strings(7460) + t.Strings(7433));
    EXPECT_EQ(child<QLabel>(w, "ZonSelLa")->text(), child<QRadioButton>(w, "ZonSel_1")->text());
    // Cooling machines 2 once, lighting 10 wholly property electricity: 12, weighted 18; heat 50; the
    // cooling factor is not 1, so no cooling. Day: heat 30 + electricity 7, unweighted.
    EXPECT_EQ(child<QLabel>(w, "Value0_18")->text(), TwoDecimals(12));
    EXPECT_TRUE(child<QLabel>(w, "Value0_18")->isVisibleTo(&w));
    EXPECT_EQ(child<QLabel>(w, "Label1_6")->text(), QStringLiteral("*  1.5  ="));
    EXPECT_EQ(child<QLabel>(w, "Value0_6")->text(), TwoDecimals(18));
    EXPECT_EQ(child<QLabel>(w, "Value0_8")->text(), TwoDecimals(10));
    EXPECT_EQ(child<QLabel>(w, "Value0_17")->text(), TwoDecimals(0));
    EXPECT_EQ(child<QLabel>(w, "Value0_16")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLabel>(w, "Value0_13")->text(), TwoDecimals(68));
    EXPECT_EQ(child<QLabel>(w, "Value1_13")->text(), TwoDecimals(37));
    // Electric heating changes nothing in the figures; none of the Swedish lines below the table.
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    EXPECT_EQ(child<QLabel>(w, "Value0_13")->text(), TwoDecimals(68));
    EXPECT_TRUE(child<QLabel>(w, "FlowSelLa_4")->isVisibleTo(&w));
    for (const char* name : {"mx_0", "mx_1", "mx_2", "Spec_20", "Spec_21", "FlowSelLa_0", "FlowSelLa_1", "FlowSelLa_2"})
        EXPECT_FALSE(child<QLabel>(w, name)->isVisibleTo(&w)) << name;
    // Back on a Swedish edition the cooling machines count three times again and the sum is unweighted.
    child<QCheckBox>(w, "ElectricHeat")->setChecked(false);
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR24);
    EXPECT_EQ(child<QLabel>(w, "Label1_6")->text(), QStringLiteral("=>"));
    EXPECT_FALSE(child<QLabel>(w, "Value0_18")->isVisibleTo(&w));
}

TEST(SpecificEnergyWindow, PrintingTheBarePageRestoresTheWindow)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    struct Case {
        const char* what;
        bool debug, printerChosen;
        int dialogs, pages;
    };
    for (const Case& k : {Case{"printed", false, true, 1, 1}, Case{"dialog cancelled", false, false, 1, 0},
                          Case{"developer mode", true, true, 0, 0}}) {
        Fixture f;
        BBRText12Context c = f.context(language.texts());
        int dialogs = 0, pages = 0;
        std::vector<bool> bareWhilePrinting;
        BBRText12* window = nullptr;
        c.choosePrinter = [&] {
            ++dialogs;
            return k.printerChosen;
        };
        c.debugMode = [&] { return k.debug; };
        c.print = [&](const QImage& page, const QString&) {
            ++pages;
            EXPECT_FALSE(page.isNull());
            bareWhilePrinting.push_back(!window->findChild<QPushButton*>(QStringLiteral("ok"))->isVisible());
        };
        BBRText12 w(c);
        window = &w;
        w.Show();
        child<QCheckBox>(w, "BBRhelp")->setChecked(true);
        auto* settings = child<QGroupBox>(w, "Settings");
        settings->setVisible(false);
        bool bareInTheWait = false;
        if (k.debug)
            QTimer::singleShot(300, &w, [&] {
                bareInTheWait = !child<QPushButton>(w, "ok")->isVisible() && !child<QPushButton>(w, "CmdPrint")->isVisible() &&
                                child<QLabel>(w, "BuildingTypesLa")->isVisible() && child<QLabel>(w, "ZonSelLa")->isVisible();
            });
        child<QPushButton>(w, "CmdPrint")->click();
        EXPECT_EQ(dialogs, k.dialogs) << k.what;
        EXPECT_EQ(pages, k.pages) << k.what;
        for (bool bare : bareWhilePrinting)
            EXPECT_TRUE(bare) << k.what;
        if (k.debug) {
            EXPECT_TRUE(bareInTheWait);
            EXPECT_FALSE(w.PrintPending());
        }
        // Everything as it was, the closed settings panel closed still.
        for (const char* name : {"ok", "CmdPrint", "ShowSetting", "Print"})
            EXPECT_TRUE(child<QPushButton>(w, name)->isVisible()) << k.what << ' ' << name;
        EXPECT_FALSE(settings->isVisible()) << k.what;
    }
}

TEST(SpecificEnergyWindow, TheInputControlsHideAndComeBack)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    for (bool help : {true, false}) {
        Fixture f;
        BBRText12 w(f.context(language.texts()));
        w.Show();
        child<QCheckBox>(w, "BBRhelp")->setChecked(help);
        auto* settings = child<QGroupBox>(w, "Settings");
        settings->setVisible(true);
        const bool typeShown = child<QLabel>(w, "BuildingTypesLa")->isVisible();
        // On the window the lines show either way; the bare page keeps them only with the requirements.
        EXPECT_TRUE(typeShown);
        w.SetMenuEs(false);
        EXPECT_FALSE(settings->isVisible());
        EXPECT_FALSE(child<QPushButton>(w, "ok")->isVisible());
        EXPECT_FALSE(child<QPushButton>(w, "CmdPrint")->isVisible());
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->isVisible(), help) << help;
        EXPECT_EQ(child<QLabel>(w, "ZonSelLa")->isVisible(), help) << help;
        w.SetMenuEs(true);
        EXPECT_TRUE(settings->isVisible());
        EXPECT_TRUE(child<QPushButton>(w, "ok")->isVisible());
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->isVisible(), typeShown);
    }
}

TEST(SpecificEnergyWindow, ThePrintButtonPrintsThePageAsItStands)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    ASSERT_TRUE(language.loaded());
    Fixture f;
    BBRText12Context c = f.context(language.texts());
    int dialogs = 0, pages = 0;
    QString title;
    c.choosePrinter = [&] { return ++dialogs, true; };
    c.print = [&](const QImage&, const QString& t) {
        ++pages;
        title = t;
    };
    BBRText12 w(c);
    w.Show();
    child<QPushButton>(w, "Print")->click();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(title, language.texts().Strings(7450));
    EXPECT_TRUE(child<QPushButton>(w, "ok")->isVisible());
}

// The lighting share's line in a dwelling's view: the whole share or none names the table's heading
// "Verksamhets / Hushållsel", a part the share as typed and the view's household electricity.
TEST(SpecificEnergyWindow, TheShareLineNamesTheTablesHeadingForAWholeShare)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR21);
    child<QRadioButton>(w, "BuildingTypes_1")->click();  // dwelling
    auto* line = child<QLabel>(w, "LightPartSelLa");
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("0"));
    EXPECT_EQ(line->text(), QStringLiteral("All belysningsel räknas som verksamhets / hushållsel. Ingen belysningsel "
                                           "räknas som fastighetsel"));
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("100"));
    EXPECT_EQ(line->text(), QStringLiteral("All belysningsel räknas som fastighetsel. Ingen belysningsel räknas som "
                                           "verksamhets / hushållsel"));
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("25,0"));
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("25,0% av belysningsel räknas som fastighetsel. Resterande 75")))
        << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("hushållsel"))) << line->text().toStdString();
}

TEST(SpecificEnergyWindow, AnOverfullPartIsToldAtEveryRefresh)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    f.overfull = true;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    f.prompt.clear();
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("30"));
    child<QLineEdit>(w, "LightPartFVal")->setText(QStringLiteral("40"));
    const QString told = language.texts().Strings(TextOverfullPart);
    EXPECT_EQ(f.prompt.messages(), (QStringList{told, told}));
}

TEST(CompactReport, VerdictsAreTheChecksAndAFigureNotCheckedIsNotShownAsMet)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    const Texts& t = language.texts();
    BBR_Class checked;
    bool has = false;
    BBRText13Context cc{t, {}, {}, {}, {}, {}, {}, {}};
    cc.checked = [&checked]() -> const BBR_Class& { return checked; };
    cc.hasCheck = [&has] { return has; };
    int settingsOpened = 0;
    cc.openSettingsAndWait = [&] {
        ++settingsOpened;
        checked.Energi_Ok = false;
    };
    BBRText13 w(cc);
    w.Show();
    EXPECT_EQ(child<QLabel>(w, "SpecEnergi_Godkänd")->text(), t.Strings(TextNotChecked));
    EXPECT_EQ(w.value(QStringLiteral("SpecEnergi"))->text(), QStringLiteral("-"));

    has = true;
    checked.SpecifikEnergi_ÄrVärde = 80;
    checked.SpecifikEnergi_Max = 80;
    checked.Energi_Ok = true;  // a value equal to its limit meets it
    w.FillData();
    QLabel* verdict = child<QLabel>(w, "SpecEnergi_Godkänd");
    EXPECT_EQ(verdict->text(), t.Strings(TextEnergyApproved));
    EXPECT_FALSE(verdict->font().bold());
    child<QPushButton>(w, "ShowSetting")->click();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(verdict->text(), t.Strings(TextEnergyNotApproved));
    EXPECT_TRUE(verdict->font().bold());
}

// The heat rows of the energy table name radiator heat, the heating of the supply air and hot water.
TEST(SpecificEnergyWindow, TheHeatRowsReadTheWindowsOwnWords)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    EXPECT_EQ(child<QLabel>(w, "Spec_10")->text(), QStringLiteral("Radiatorv\u00e4rme"));
    EXPECT_EQ(child<QLabel>(w, "Spec_11")->text(), QStringLiteral("V\u00e4rmning av tilluft"));
    EXPECT_EQ(child<QLabel>(w, "Spec_12")->text(), QStringLiteral("Varmvatten"));
}

// The condition lines of the report in the window's own words, at 600 and 2400 m² of floor: the
// building-type line names the view, the heating and the limit (kWh/m²); the flow-allowance formula of the report states the flow as counted (at most
// 1) and says so, the settings panel's formula the flow as typed with its allowance; categories without a
// requirement and the Estonian page say no limit in the line.
TEST(SpecificEnergyWindow, TheConditionLinesInTheWindowsOwnWords)
{
    const QString k = PlainText(DynamicValue(0.35f));
    for (const char* file : {"Svenska.cod", "English.cod"})
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(::testing::Message() << file << ", " << area << " m²");
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        const Texts& t = language.texts();
        const bool swedish = QString::fromLatin1(file) == QStringLiteral("Svenska.cod");
        Fixture f;
        BBRText12Context context = f.context(t);
        // The limit and the flow allowance are per m² of floor: the same lines at any floor area.
        context.Kr_Totalyta = [area] { return area; };
        BBRText12 w(context);
        w.Show();
        child<QCheckBox>(w, "BBRhelp")->setChecked(true);
        child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR24);
        child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(CategoryPremises);
        child<QRadioButton>(w, "ZonSel_3")->click();  // zone I
        child<QRadioButton>(w, "FlowSel_3")->click();
        child<QLineEdit>(w, "AvFlow")->setText(kr7::testing::InLocale("1.4"));
        // Zone I, electric premises: 85 kWh/m², and 65 × (1 − 0.35) = 42.25 kWh/m² for the flow counted as 1.
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->text(),
                  swedish ? QStringLiteral("Byggnadstyp: Lokalbyggnad med elvärme ( max 85 kWh/m²)")
                          : QStringLiteral("Building type: Premises with electric heating ( max 85 kWh/m²)"));
        const QString addition = t.Strings(TextAddition);
        EXPECT_EQ(child<QLabel>(w, "FlowSelLa_1")->text(),
                  addition + QStringLiteral(" = 65 * ( 1 - ") + k + QStringLiteral(")") + t.Strings(TextFlowLimitedTo1));
        EXPECT_EQ(child<QLabel>(w, "FlowSelLa_3")->text(),
                  addition + kr7::testing::InLocale(" = 65 * ( 1.4 - ") + k + QStringLiteral(") = ") + TwoDecimals(42.25) + QStringLiteral(" kWh/m2"));
        EXPECT_EQ(child<QLabel>(w, "Value0_15")->text(), TwoDecimals(85 + 42.25));
        if (swedish) {
            EXPECT_EQ(child<QLabel>(w, "FlowSelLa_1")->text(), QStringLiteral("Tillägg = 65 * ( 1 - ") + k +
                                                                   QStringLiteral(") flödet är begränsat till 1."));
        }

        // Premises of at most 50 m² heated otherwise have no requirement.
        child<QCheckBox>(w, "ElectricHeat")->setChecked(false);
        child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(CategoryPremisesUnder50);
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->text(),
                  t.Strings(7458) + t.Strings(7434) + QStringLiteral(" (") + t.Strings(TextNoRequirement) + QStringLiteral(")"));

        // Edition 19, zone III, a dwelling not heated by electricity: 90 kWh/m².
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR19);
        child<QRadioButton>(w, "BuildingTypes_1")->click();
        child<QRadioButton>(w, "ZonSel_0")->click();
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->text(),
                  swedish ? QStringLiteral("Byggnadstyp: Bostadshus ( max 90 kWh/m²)") : QStringLiteral("Building type: Dwelling ( max 90 kWh/m²)"));

        // The Estonian page: its one limit stands in the requirement row only.
        child<QComboBox>(w, "Site")->setCurrentIndex(EditionEstonia);
        EXPECT_EQ(child<QLabel>(w, "BuildingTypesLa")->text(), t.Strings(7458) + t.Strings(7433));
        EXPECT_EQ(child<QLabel>(w, "Value0_15")->text(), TwoDecimals(220));
    }
}

// The help on the zones of edition 16 names the counties of each zone, one zone a line.
TEST(SpecificEnergyWindow, TheZoneHelpOfEdition16NamesTheCountiesOneZoneALine)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QComboBox>(w, "Site")->setCurrentIndex(EditionBBR16);
    child<QPushButton>(w, "Help_3")->click();
    const QStringList lines = child<QLabel>(w, "TextInHelp")->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << child<QLabel>(w, "TextInHelp")->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden klimatzon I "));
    EXPECT_EQ(lines[1], QStringLiteral("Om byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län, "
                                       "tillhör byggnaden klimatzon II. "));
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("Övriga län tillhör klimatzon III."));
    EXPECT_TRUE(child<QWidget>(w, "HelpRuta")->isVisibleTo(&w));
}

// The summary lines of the average U-value and the installed power stand on the dwelling's page only:
// premises state their power in the lines above, under every Swedish edition.
TEST(SpecificEnergyWindow, PremisesShowNoSummaryLinesOfTheUValueAndThePower)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    child<QCheckBox>(w, "BBRhelp")->setChecked(true);
    child<QCheckBox>(w, "ElectricHeat")->setChecked(true);
    child<QLineEdit>(w, "InstallPower")->setText(QStringLiteral("12"));
    struct Case {
        int edition, category;
        bool premises;
    };
    for (const Case& c : {Case{EditionBBR24, CategoryPremises, true}, Case{EditionBBR24, CategoryApartments, false},
                          Case{EditionBBR22, CategoryPremisesUnder50, true}, Case{EditionBBR19, 0, true},
                          Case{EditionBBR19, 1, false}, Case{EditionBBR16, 0, true}, Case{EditionBBR16, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "edition " << c.edition << " category " << c.category);
        child<QComboBox>(w, "Site")->setCurrentIndex(c.edition);
        if (c.edition >= EditionBBR22)
            child<QComboBox>(w, "BuildType_Combo")->setCurrentIndex(c.category);
        else
            child<QRadioButton>(w, c.category == 0 ? "BuildingTypes_0" : "BuildingTypes_1")->click();
        EXPECT_EQ(child<QLabel>(w, "Spec_20")->isVisibleTo(&w), !c.premises);
        EXPECT_EQ(child<QLabel>(w, "Spec_21")->isVisibleTo(&w), !c.premises);
        EXPECT_TRUE(child<QLabel>(w, "mx_0")->isVisibleTo(&w));
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(ZoneQuestion, ZonesTakeEffectWhenClickedSkipClearsThem)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        std::int16_t z2006 = 2, z2008 = 0, ask = 1;
        BBRASK w(z2006, z2008, ask, language.texts());
        w.Form_Load();
        w.show();
        EXPECT_TRUE(child<QCheckBox>(w, "BBRZon")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "BBR2006_Option_1")->isChecked());
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("BBRASK_") + QString::fromLatin1(file).section(u'.', 0, 0));
        child<QRadioButton>(w, "BBR2008_Option_2")->click();
        EXPECT_EQ(z2008, 3);
        child<QCheckBox>(w, "BBRZon")->setChecked(false);
        child<QPushButton>(w, "Command2")->click();
        EXPECT_EQ(z2008, 3);
        EXPECT_EQ(z2006, 2);
        EXPECT_EQ(ask, 0);
    }
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    std::int16_t z2006 = 0, z2008 = 0, ask = 1;
    BBRASK w(z2006, z2008, ask, language.texts());
    w.Form_Load();
    child<QRadioButton>(w, "BBR2006_Option_0")->click();
    child<QRadioButton>(w, "BBR2008_Option_1")->click();
    child<QCheckBox>(w, "BBRZon")->setChecked(false);
    child<QPushButton>(w, "Command3")->click();
    EXPECT_EQ(z2006, 0);
    EXPECT_EQ(z2008, 0);
    EXPECT_EQ(ask, 1);
    // The title bar's close keeps what was clicked and the setting.
    BBRASK closed(z2006, z2008, ask, language.texts());
    closed.Form_Load();
    child<QRadioButton>(closed, "BBR2008_Option_0")->click();
    closed.close();
    EXPECT_EQ(z2008, 1);
    EXPECT_EQ(ask, 1);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The message on an edition the check cannot serve is the record's own, in either language.
TEST(RegulationRecordTexts, TheUnknownEditionMessageIsTheRecordsOwn)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        testing::ScriptedPrompt prompt;
        BBR_Class r;
        r.SetVersion(25, prompt, language.texts());
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Cant use version : 25")}) << file;
    }
}

// The compact report states the record's own allowance lines in Swedish; English has its own words.
TEST(RegulationRecordTexts, TheReportsAllowanceLinesAreTheRecordsOwn)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    const Texts& t = swedish.texts();
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        BBR_Class r;
        EXPECT_EQ(AllowanceTextEnergy(r, t), r.TilläggsText_Energi_1());
        EXPECT_EQ(AllowanceTextArea(r, area, t), r.TilläggsText_Effekt_1(area));
        EXPECT_EQ(AllowanceTextDvutFlow(r, t), r.TilläggsText_Effekt_2());
        r.Luftflöde_ÄrVärde = 1.2f;
        r.Luftflöde_Tillskott = 45.5f;
        r.A_Temp_Tillägg = 0.025f * (area - 130);
        r.Luftflöde_DVUT_ÄrVärde = 0.85f;
        r.Luftflöde_DVUT_tillskott = 0.022f * 0.5f * area;
        EXPECT_EQ(AllowanceTextEnergy(r, t), r.TilläggsText_Energi_1());
        EXPECT_EQ(AllowanceTextArea(r, area, t), r.TilläggsText_Effekt_1(area));
        // The flow at DVUT keeps its two decimals: as a whole number 0.85 l/s,m² would read 1.
        EXPECT_EQ(AllowanceTextDvutFlow(r, t), QStringLiteral("Tillägg har gjorts för stort luftflöde(") + TwoDecimals(0.85f) +
                                                    QStringLiteral("l/s,m²)  är ") + Format(r.Luftflöde_DVUT_tillskott, QStringLiteral("0.0")) +
                                                    QStringLiteral(" kW"));
    }
}

// The climate link file's message when neither place holds the file, in the program's own words.
TEST(RegulationRecordTexts, TheMissingLinkFileIsToldInTheProgramsOwnWords)
{
    const std::pair<const char*, const char*> cases[] = {{"Svenska.cod", "Kan inte hitta klimat länk fil!"},
                                                         {"English.cod", "The climate link file cannot be found!"}};
    for (const auto& [file, text] : cases) {
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        testing::ScriptedPrompt prompt;
        Swedish_Roules_Class rules;
        EXPECT_FALSE(rules.LoadLinkFile({QStringLiteral("/nonexistent/Standard_Link.prn")}, prompt, language.texts()));
        EXPECT_EQ(prompt.messages(), QStringList{QString::fromUtf8(text)}) << file;
    }
}

// Every number box of the two windows refuses a figure beyond any Single, one beyond any double, "NaN"
// and a letter: a message, nothing stored, the box showing its old value again, and no figure of the
// window reading as an infinity meanwhile (a line that quotes the box's text as typed quotes it).
bool ShowsNoInfinity(QWidget& w, const QString& typed = QString())
{
    static const QRegularExpression infinity(QStringLiteral("\\b(inf|nan)\\b|\u221e"), QRegularExpression::CaseInsensitiveOption);
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (infinity.match(typed.isEmpty() ? l->text() : QString(l->text()).remove(typed)).hasMatch()) {
            ADD_FAILURE() << l->objectName().toStdString() << ": " << l->text().toStdString();
            return false;
        }
    return true;
}

TEST(SpecificEnergyWindow, EveryNumberBoxRefusesAnInfinityANaNAndALetterAndKeepsItsValue)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    for (const char* box : {"LightPartFVal", "AuxPartFVal", "InstallPower", "Atemp", "q", "AvFlow", "MyCool"})
        for (const char* button : {"ok", "OK_Settings"})
            for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
                SCOPED_TRACE(std::string(box) + " " + button + " " + bad);
                Fixture f;
                int settingsStores = 0;
                BBRText12Context c = f.context(language.texts());
                c.storeChoices = [&settingsStores](const SpecificEnergyChoices&) { ++settingsStores; };
                BBRText12 w(c);
                w.Show();
                child<QCheckBox>(w, "Edi_1")->setChecked(true);
                child<QRadioButton>(w, "FlowSel_3")->click();
                QLineEdit* field = child<QLineEdit>(w, box);
                ASSERT_TRUE(field->isEnabled() && !field->isReadOnly());
                const QString old = field->text();
                field->setText(QString::fromLatin1(bad));
                EXPECT_TRUE(ShowsNoInfinity(w, QString::fromLatin1(bad)));
                child<QPushButton>(w, button)->click();
                EXPECT_FALSE(f.prompt.messages().isEmpty());
                EXPECT_EQ(f.stores, 0);
                EXPECT_EQ(settingsStores, 0);
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(field->text(), old);
                EXPECT_TRUE(ShowsNoInfinity(w));
            }
}

TEST(NormalUseWindow, EveryNumberBoxRefusesAnInfinityANaNAndALetterAndKeepsItsValue)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    QStringList boxes;
    for (int i = 0; i < 7; ++i)
        boxes << QStringLiteral("AntalLägenheter_%1").arg(i);
    boxes << QStringLiteral("PersonDygnsFördelning_0") << QStringLiteral("PersonDygnsFördelning_1");
    for (const QString& box : boxes)
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(box.toStdString() + " " + bad);
            NormalUseFixture f;
            BEN_Form w(f.context(language.texts()));
            w.Form_Load();
            w.show();
            QLineEdit* field = w.findChild<QLineEdit*>(box);
            ASSERT_NE(field, nullptr);
            // The box is typed in, so it has the focus: a share box with the focus drives the other.
            QFocusEvent in(QEvent::FocusIn);
            QCoreApplication::sendEvent(field, &in);
            const QString old = field->text();
            field->setText(QString::fromLatin1(bad));
            EXPECT_TRUE(ShowsNoInfinity(w));
            child<QPushButton>(w, "Command1")->click();
            EXPECT_FALSE(f.prompt.messages().isEmpty());
            EXPECT_FALSE(f.put.has_value());
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(field->text(), old);
            EXPECT_TRUE(ShowsNoInfinity(w));
        }
}

// The area box shows the project's area again when its own value is given up: a refused text then brings
// back that area, not the one typed before.
TEST(SpecificEnergyWindow, ARefusedAreaBringsBackTheProjectsAreaAfterTheOwnAreaIsGivenUp)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    Fixture f;
    BBRText12 w(f.context(language.texts()));
    w.Show();
    QCheckBox* own = child<QCheckBox>(w, "Edi_1");
    QLineEdit* area = child<QLineEdit>(w, "Atemp");
    own->setChecked(true);
    area->setText(QStringLiteral("500"));
    own->setChecked(false);
    EXPECT_EQ(area->text(), QStringLiteral("1130"));
    own->setChecked(true);
    area->setText(QStringLiteral("x"));
    child<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(f.prompt.messages().isEmpty());
    EXPECT_EQ(f.stores, 0);
    EXPECT_EQ(area->text(), QStringLiteral("1130"));
}

// Each opening of the normal-use window starts with no apartments: a refused count then brings back
// that 0, not the count given at an earlier opening.
TEST(NormalUseWindow, ARefusedCountBringsBackTheCountOfThisOpening)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    NormalUseFixture f;
    BEN_Form w(f.context(language.texts()));
    w.Form_Load();
    w.show();
    QLineEdit* count = child<QLineEdit>(w, "AntalLägenheter_2");
    count->setText(QStringLiteral("3"));
    child<QPushButton>(w, "Command1")->click();
    ASSERT_TRUE(f.put.has_value());
    ASSERT_FALSE(w.isVisible());
    f.put.reset();
    w.Form_Load();
    w.show();
    EXPECT_EQ(count->text(), QStringLiteral("0"));
    count->setText(QStringLiteral("x"));
    child<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(f.prompt.messages().isEmpty());
    EXPECT_FALSE(f.put.has_value());
    EXPECT_EQ(count->text(), QStringLiteral("0"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("AntalPersoner_7"))->text(), Format(0.0, QStringLiteral("0.00")));
}

}  // namespace
}  // namespace kr7
