// What the program shows after an input window's OK agrees with the developer's harness kr7calc run on
// the project saved at that moment: the windows change the calculation through the project alone.
#include "app/wiring_fixture.h"
#include "app/combined_run_host.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/shipped_language.h"
#include "core/ui/test_window_texts.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "results/window/energy_supply_panel.h"
#include "results/window/res.h"
#include "input/climate_control/v_val.h"
#include "output/office/workbook.h"
#include "project/file/number_text.h"
#include "project/file/project_file.h"
#include "project/file/project_test_support.h"
#include "results/views/combined/result_co_op.h"
#include "project/services/project_sections.h"
#include "project/zonelist/zone_list.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <functional>

namespace kr7 {
namespace {

struct Kr7calcAgreement : kr7::testing::WiredProgram {
    Kr7calcAgreement() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // kr7calc's year figures (kWh of the whole building) of a project file; empty when it gave none.
    static QJsonObject kr7calcYear(const QString& file)
    {
        QProcess run;
        run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {file});
        if (!run.waitForFinished(120000) || run.exitCode() != 0)
            return {};
        const QJsonObject out = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
        return out.value(QStringLiteral("complete")).toBool() ? out.value(QStringLiteral("year_kwh")).toObject()
                                                              : QJsonObject();
    }
    // A year figure of the open project's last calculation in kWh of the whole building.
    double shownKwh(const FysikalPtr& quantity) const
    {
        return quantity ? double(quantity->Ene(0)) * app->project().building.Kr_Totalyta / 1000.0 : 0.0;
    }
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString saved(const char* name)
    {
        const QString file = QDir(root.path()).filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WriteProjectFile(app->projectFile(), file));
        return file;
    }
    // A new office saved and opened from the File menu, with the heat and area it shows: the project that a
    // refused file leaves as it was.
    struct OpenProject {
        QString file;
        double heat = 0;
        float area = 0;
    };
    OpenProject openNewOffice()
    {
        choose("MNUFile_new1");
        OpenProject open{saved("open.kr7")};
        prompt.file(open.file);
        choose("MNUFile_load");
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, open.file);
        open.heat = shownKwh(app->resultSets().CalcResult.TotalHeat());
        open.area = app->project().building.Kr_Totalyta;
        return open;
    }
};

// Two zone files of the default office, 60 % and 40 % of 1000 m²: the combined run's figures are the
// zones' kr7calc figures per m², weighed by their shares, over the combined area.
TEST_F(Kr7calcAgreement, ACombinedRunOfTwoZoneFilesIsTheSumOfTheirFiguresInKr7calc)
{
    choose("MNUFile_new1");
    const QString a = saved("zone_a.kr7");
    const float areaA = app->project().building.Kr_Totalyta;
    // The second zone keeps its rooms two degrees warmer.
    ProjectHvac& h = app->project().hvac;
    h.Lv_BörTemp(1, 1) += 2;
    h.Lv_BörTemp(2, 1) += 2;
    const QString b = saved("zone_b.kr7");
    const float areaB = app->project().building.Kr_Totalyta;
    const QJsonObject ya = kr7calcYear(a), yb = kr7calcYear(b);
    ASSERT_FALSE(ya.isEmpty());
    ASSERT_FALSE(yb.isEmpty());

    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 2;
    zones.Kr_BatchFiler(0, 0).TotArea = 1000;
    zones.Kr_BatchFiler(0, 1).Area = 60;
    zones.Kr_BatchFiler(0, 2).Area = 40;
    zones.Kr_BatchFiler(1, 1).Filname = a;
    zones.Kr_BatchFiler(1, 2).Filname = b;
    CombinedRunHost& run = app->combinedRun();
    ASSERT_TRUE(run.verställ_Click()) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(run.CombinedRunShown);
    const ResultatClass& r = app->resultSets().CalcResult;
    // kWh of 1000 m²: each zone's kWh per m² times its share of the area.
    auto expected = [&](const char* name) {
        return 600.0 * ya.value(QLatin1String(name)).toDouble() / areaA +
               400.0 * yb.value(QLatin1String(name)).toDouble() / areaB;
    };
    const std::pair<const char*, const FysikalPtr*> rows[] = {
        {"TotalHeat", &r.TotalHeat()}, {"ElTotal", &r.ElTotal()}, {"HeatRad", &r.HeatRad()},
        {"FanPart", &r.FanPart()},     {"HotWater", &r.HotWater()}};
    for (const auto& [name, quantity] : rows) {
        const double combined = double((*quantity)->Ene(0));  // Wh/m² of 1000 m² is kWh
        EXPECT_NEAR(combined, expected(name), 1e-4 * std::max(1.0, expected(name))) << name;
    }
    EXPECT_GT(expected("TotalHeat"), 0.0);

    // The window shows the combined heat, and its export writes what it shows into a workbook.
    ResultCoOp& w = run.window();
    const QString shown = w.findChild<QLabel*>(QStringLiteral("Restot_20"))->text();
    EXPECT_EQ(shown, NumberToText(w.NrOfDecimals(), float(expected("TotalHeat")), 3, 40));
    const QString book = QDir(root.path()).filePath(QStringLiteral("combined.xlsx"));
    prompt.file(book);
    w.MNUExport_Click();
    const std::optional<office::Workbook> read = office::ReadXlsx(book);
    ASSERT_TRUE(read.has_value());
    const office::Sheet& sheet = read->sheets().first();
    bool found = false;
    for (int row = 1; row <= sheet.lastRow() && !found; ++row)
        for (int column = 1; column <= sheet.lastColumn() && !found; ++column)
            found = sheet.text(row, column) == shown;
    EXPECT_TRUE(found) << shown.toStdString();
    prompt.answer(Answer::No);
    w.close();
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, a);
}

// A duct-loss switch accepted in the unit window and then in the climate-control window changes the next
// calculation's figures, and kr7calc gives the saved project the same; Cancel in either window leaves
// the figures as they were.
TEST_F(Kr7calcAgreement, ADuctLossAcceptedInTheUnitAndSystemWindowsGivesKr7calcsFigures)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    const ResultatClass& r = app->resultSets().CalcResult;

    // The advanced heat-recovery window with or without the supply duct's wall towards the outdoor air,
    // 200 W/°C.
    auto ductLoss = [&](bool acceptUnit, bool acceptSystem, bool loss = true) {
        choose("MNUVkv");
        V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
        ASSERT_NE(system, nullptr);
        child<QPushButton>(*system, "WorkMode_0")->click();
        V_CAV* unit = visibleWindowNamed<V_CAV>("V_CAV");
        ASSERT_NE(unit, nullptr);
        child<QCheckBox>(*unit, "AdvancedVVX")->setChecked(true);
        child<QPushButton>(*unit, "AdvancedVVX_Set")->click();
        QWidget* hx = visibleWindowNamed("HeatExchangerAdvanced");
        ASSERT_NE(hx, nullptr);
        child<QCheckBox>(*hx, "HeatLossings")->setChecked(loss);
        child<QCheckBox>(*hx, "Trans_If_0")->setChecked(loss);
        child<QLineEdit>(*hx, "Trans_Val_0")->setText(QStringLiteral("200"));
        child<QPushButton>(*hx, "OK")->click();
        ASSERT_FALSE(hx->isVisible()) << prompt.messages().join(u'|').toStdString();
        child<QPushButton>(*unit, acceptUnit ? "OK_0" : "cancel_0")->click();
        ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
        child<QPushButton>(*system, acceptSystem ? "OK_0" : "Cancel")->click();
        ASSERT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
    };
    ductLoss(true, true, false);
    const float heatBefore = r.TotalHeat()->Ene(0);
    ASSERT_GT(heatBefore, 0.0f);
    ductLoss(false, true);
    EXPECT_EQ(r.TotalHeat()->Ene(0), heatBefore);
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(1, 5), 0.0f);
    ductLoss(true, false);
    EXPECT_EQ(r.TotalHeat()->Ene(0), heatBefore);
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(1, 5), 0.0f);

    ductLoss(true, true);
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(1, 5), 1.0f);
    // The duct loses heat to the outdoor air: the rooms need more.
    EXPECT_GT(r.TotalHeat()->Ene(0), heatBefore);
    const QJsonObject year = kr7calcYear(saved("duct_loss.kr7"));
    ASSERT_FALSE(year.isEmpty());
    for (const auto& [name, quantity] : {std::pair{"TotalHeat", &r.TotalHeat()}, std::pair{"HeatBatt", &r.HeatBatt()},
                                         std::pair{"ElTotal", &r.ElTotal()}})
        EXPECT_NEAR(shownKwh(*quantity), year.value(QLatin1String(name)).toDouble(),
                    1e-4 * std::max(1.0, shownKwh(*quantity)))
            << name;
}

// A fuel price and an efficiency changed in the energy supply editor and accepted change the next
// calculation's cost and bought energy in the results window's energy-supply view, and kr7calc gives the
// saved project the same primary energy; Cancel leaves the figures as they were.
TEST_F(Kr7calcAgreement, AFuelPriceAndEfficiencyFromTheEnergySupplyEditorGiveKr7calcsFigures)
{
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    res.ViewSystemSelect_Click();
    EnergySupplyPanel* panel = res.energySupply();
    ASSERT_NE(panel, nullptr);
    auto cost = [&] { return child<QLabel>(*panel, "ValueSum3s")->text(); };
    const ResultatClass& r = app->resultSets().CalcResult;
    const Primärenergi& supply = app->project().heatProduction;
    const int unit = 1;
    ASSERT_GE(supply.UnitNr, unit);
    const QString costBefore = cost();
    const float primaryBefore = r.PrimEnergy_Total()->Ene(0);
    const float fuelBefore = app->heatModel()->Unit(unit)->Price().Value(0);
    ASSERT_FALSE(costBefore.isEmpty());
    ASSERT_GT(primaryBefore, 0.0f);

    auto edit = [&](const QString& price, const QString& efficiency, bool accept) {
        choose("MNU_HeatGeneration");
        auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
        ASSERT_NE(w, nullptr);
        child<QRadioButton>(*w, "TaxeOption_0")->setChecked(true);
        auto* priceBox = child<QLineEdit>(*w, "PropertySimple_FuelPrice");
        priceBox->setFocus();
        priceBox->setText(price);
        auto* efficiencyBox = child<QLineEdit>(*w, "DetailDataText_1");
        efficiencyBox->setFocus();
        efficiencyBox->setText(efficiency);
        prompt.answer(Answer::Yes);
        child<QPushButton>(*w, accept ? "ok" : "cancel")->click();
        ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    };
    const float efficiency = supply.Unit(unit)->Efficiency;
    const QString doubled = QString::number(2 * fuelBefore);
    const QString lower = QString::number(0.5 * efficiency);
    edit(doubled, lower, false);
    EXPECT_EQ(cost(), costBefore);
    EXPECT_EQ(r.PrimEnergy_Total()->Ene(0), primaryBefore);

    edit(doubled, lower, true);
    EXPECT_FLOAT_EQ(supply.Unit(unit)->Efficiency, 0.5f * efficiency);
    // Half the efficiency buys twice the fuel for the same heat, at twice the price: four times the cost.
    auto kronor = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("[^0-9]"))).toDouble(); };
    EXPECT_NEAR(kronor(cost()), 4 * kronor(costBefore), 4.0) << cost().toStdString();
    EXPECT_NEAR(r.PrimEnergy_Total()->Ene(0), 2 * primaryBefore, 1e-4 * primaryBefore);
    const QJsonObject year = kr7calcYear(saved("energy_supply.kr7"));
    ASSERT_FALSE(year.isEmpty());
    for (const auto& [name, quantity] : {std::pair{"PrimEnergy_Total", &r.PrimEnergy_Total()},
                                         std::pair{"TotalHeat", &r.TotalHeat()}})
        EXPECT_NEAR(shownKwh(*quantity), year.value(QLatin1String(name)).toDouble(),
                    1e-4 * std::max(1.0, shownKwh(*quantity)))
            << name;
}

// A shipped type building whose bytes `change` changed, written beside the tests' root with the tag in
// its name.
QString ChangedTypeBuilding(const QString& folder, const char* name, const QString& tag,
                            const std::function<void(QByteArray&)>& change)
{
    QFile shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/TypeBuildings/")
                                                                        + QString::fromUtf8(name)));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = shipped.readAll();
    change(bytes);
    const QString path = QDir(folder).filePath(QStringLiteral("%1 %2.kr7").arg(QString::fromUtf8(name), tag));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

// A shipped type building with one byte changed, written beside the tests' root.
QString DamagedTypeBuilding(const QString& folder, const char* name, qsizetype at, int mask)
{
    return ChangedTypeBuilding(folder, name, QStringLiteral("%1 %2").arg(at).arg(mask), [at, mask](QByteArray& bytes) {
        if (mask != 0)
            bytes[at] = static_cast<char>(bytes[at] ^ mask);
    });
}

// kr7calc's whole output of a project file, its exit code and what it wrote on the error stream.
struct Kr7calcRun {
    int exitCode = -1;
    QJsonObject out;
    QString error;
};
Kr7calcRun RunKr7calc(const QString& file)
{
    QProcess run;
    run.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")), {file});
    Kr7calcRun r;
    if (!run.waitForFinished(120000))
        return r;
    r.exitCode = run.exitCode();
    r.out = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    r.error = QString::fromUtf8(run.readAllStandardError());
    return r;
}

// A character of a text whose high byte is damaged (the third copy of the office's place name, the
// dwelling's unit text of its heat supply): every 16-bit character is read as unsigned, so the text gets
// one character the code page lacks and the file stays in step. Opened from the File menu, it gives the
// figures of the good file; kr7calc gives them too and brings nothing into range. Before, the reader
// took the character as the end of the text and read the rest two bytes off: hot water 1000 kWh/m² and
// bought energy 1068 kWh/m² for the office's 5 and 92, 38.7 kWh/m² bought for the dwelling's 143.6.
TEST_F(Kr7calcAgreement, AProjectWithADamagedCharacterReadsInStepWithTheGoodFilesFigures)
{
    struct Case {
        const char* file;
        qsizetype at;
        int mask;
    };
    for (const Case c : {Case{"Kontor [Svenska].kr7", 879, 128}, Case{"Kontor [Svenska].kr7", 879, 200},
                         Case{"Kontor [Svenska].kr7", 879, 255}, Case{"Bostad [Svenska].kr7", 9522, 255}}) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.at) + " " + std::to_string(c.mask));
        const QString good = DamagedTypeBuilding(root.path(), c.file, c.at, 0);
        const QString damaged = DamagedTypeBuilding(root.path(), c.file, c.at, c.mask);
        ASSERT_FALSE(good.isEmpty());
        ASSERT_FALSE(damaged.isEmpty());
        const ResultatClass& r = app->resultSets().CalcResult;
        auto figures = [&](const QString& file) {
            prompt.clear();
            prompt.file(file);
            choose("MNUFile_load");
            EXPECT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, file);
            return std::vector<double>{shownKwh(r.TotalHeat()), shownKwh(r.ElTotal()), shownKwh(r.HotWater()),
                                       shownKwh(r.HeatRad())};
        };
        const std::vector<double> expected = figures(good);
        const QStringList goodMessages = prompt.messages();
        EXPECT_EQ(figures(damaged), expected);
        EXPECT_EQ(prompt.messages(), goodMessages);
        if (c.at == 879) {
            EXPECT_EQ(app->project().kv.Ps_ClimateText(3), QStringLiteral("G?öteborg"));
        }

        const Kr7calcRun a = RunKr7calc(good), b = RunKr7calc(damaged);
        ASSERT_EQ(b.exitCode, 0) << b.error.toStdString();
        EXPECT_TRUE(b.out.value(QStringLiteral("complete")).toBool());
        for (const char* name : {"bought_total", "hot_water", "space_heating", "property_electricity"}) {
            const double x = a.out.value(QStringLiteral("year_kwh")).toObject().value(QLatin1String(name)).toDouble();
            EXPECT_GT(x, 0.0) << name;
            EXPECT_EQ(b.out.value(QStringLiteral("year_kwh")).toObject().value(QLatin1String(name)).toDouble(), x)
                << name;
        }
        EXPECT_TRUE(b.out.value(QStringLiteral("brought_into_range")).toArray().isEmpty());
        EXPECT_TRUE(b.out.value(QStringLiteral("read_messages")).toArray().isEmpty());
    }
}

// A byte that puts the reading out of step (the end of a text of the place name, a mark of the heat
// supply, the mark before the thermal bridges, an empty schedule slot that announces a schedule): opened
// from the File menu, the file is refused as damaged with its name and the place, and the open project
// stays open and unchanged; kr7calc refuses it too, with the same words. Before, the office of byte 894 was calculated and called complete with
// bought energy 49.3 kWh/m² and no hot water.
TEST_F(Kr7calcAgreement, AProjectOutOfStepIsRefusedAsDamagedByTheProgramAndByKr7calc)
{
    struct Case {
        const char* file;
        qsizetype at;
        int place;      // the place the message names
        qsizetype told; // and the byte
    };
    const auto [open, heat, area] = openNewOffice();
    const ResultatClass& r = app->resultSets().CalcResult;
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const Texts& texts = app->settings().Language();
        for (const Case c : {Case{"Kontor [Svenska].kr7", 859, 4823, 1054}, Case{"Kontor [Svenska].kr7", 894, 4823, 1054},
                             Case{"Bostad [Svenska].kr7", 8437, 4825, 8437},
                             // The kind of the district heating unit (Heater_TypeNr 1) read as 254: no
                             // kind the calculation knows, so the unit would deliver nothing. Before, the
                             // dwelling was calculated and called complete with 38.69 kWh/m² bought for
                             // 143.93, no heat at all, and its energy approved.
                             Case{"Bostad [Svenska].kr7", 8917, 4825, 8437},
                             Case{"Bostad [Svenska].kr7", 10275, 4826, 10275},
                             // An empty usage-schedule slot made to announce a schedule: the reader takes
                             // the section mark and what follows as one, and the mark it meets then is none.
                             Case{"Kontor [Svenska].kr7", 1548, 4828, 1616}}) {
            SCOPED_TRACE(std::string(language) + " " + c.file + " " + std::to_string(c.at));
            const QString damaged = DamagedTypeBuilding(root.path(), c.file, c.at, 255);
            ASSERT_FALSE(damaged.isEmpty());
            prompt.clear();
            prompt.file(damaged);
            choose("MNUFile_load");
            const QString told = texts.Strings(4822).arg(QDir::toNativeSeparators(damaged), texts.Strings(c.place),
                                                          QString::number(c.told));
            EXPECT_EQ(prompt.messages(),
                      (QStringList{told, texts.Strings(1462) + QStringLiteral("\n") + texts.Strings(1463)}));
            EXPECT_EQ(app->project().file.Pl_FileError, -1);
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, open);
            EXPECT_EQ(app->project().building.Kr_Totalyta, area);
            EXPECT_EQ(shownKwh(r.TotalHeat()), heat);
            if (QByteArray(language) == "ENGLISH") {
                // kr7calc reads with the English texts.
                const Kr7calcRun run = RunKr7calc(damaged);
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_TRUE(run.out.isEmpty());
                EXPECT_TRUE(run.error.contains(told)) << run.error.toStdString();
            }
        }
    }
}

// Damaged projects opened from the File menu and in kr7calc. The offices whose bytes from 1568, 10357 or
// 10433 stand a second time after their first 333 133 or 333 193 bytes read their tail out of step, and the
// English dwelling whose bytes 307310..307313 read 0000807f holds two different values of its lowest
// allowed night temperature: each is refused as damaged, with the place, and the open project stays open
// and unchanged; kr7calc refuses it with the same words. The English office whose bytes 12860..12863 read
// 0000c07f holds -16384 % and 127 % in two cells of its solar-load distribution: they are brought to 0 and
// 100 % and named, and the run is calculated. Before, each was calculated without a word and called
// complete, bought energy -1.20 %, +0.74 %, -35.0 % and +21.4 % against the good file.
TEST_F(Kr7calcAgreement, ProjectsWithATailOutOfStepOrTwoValuesOfOneAreRefusedAndImpossibleSharesNamed)
{
    const auto [open, heat, area] = openNewOffice();
    const ResultatClass& r = app->resultSets().CalcResult;
    // kr7calc reads with the English texts.
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    const Texts& texts = app->settings().Language();
    const QString cannotRead = texts.Strings(1462) + QStringLiteral("\n") + texts.Strings(1463);
    // The message that the file is refused with: exact, or with the byte the reading stopped at after `after`.
    struct Refused {
        QString file;
        QString told;
        qsizetype after = -1;
    };
    std::vector<Refused> refused;
    for (const testing::TailStretch& c : testing::TailStretches) {
        const QString file = ChangedTypeBuilding(root.path(), c.office, QStringLiteral("to %1 from %2").arg(c.to).arg(c.from),
                                                 [&c](QByteArray& b) { b = c.of(b); });
        ASSERT_FALSE(file.isEmpty());
        refused.push_back({file, texts.Strings(4822).arg(QDir::toNativeSeparators(file), texts.Strings(4833), QStringLiteral("%1")),
                           c.to});
    }
    const QString dwelling = ChangedTypeBuilding(root.path(), "Bostad [English].kr7", QStringLiteral("0000807f"),
                                                 [](QByteArray& b) { b.replace(307310, 4, QByteArray::fromHex("0000807f")); });
    ASSERT_FALSE(dwelling.isEmpty());
    const QString lowestAtNight = texts.Strings(3336) + QStringLiteral(": ") + texts.Strings(3339) + QStringLiteral(", ")
                                  + texts.Strings(9233);
    refused.push_back({dwelling, texts.Strings(4835).arg(QDir::toNativeSeparators(dwelling), lowestAtNight,
                                                         QStringLiteral("260"), QStringLiteral("307307"))});

    for (const Refused& c : refused) {
        SCOPED_TRACE(c.file.toStdString());
        // The message, with the byte where the reading stopped when it is not known beforehand.
        auto isTold = [&c](const QString& m) {
            if (c.after < 0)
                return m == c.told;
            const QStringList parts = c.told.split(QStringLiteral("%1"));
            if (parts.size() != 2 || !m.startsWith(parts[0]) || !m.endsWith(parts[1]))
                return false;
            bool ok = false;
            const qsizetype at = m.mid(parts[0].size(), m.size() - parts[0].size() - parts[1].size()).toLongLong(&ok);
            return ok && at > c.after;
        };
        prompt.clear();
        prompt.file(c.file);
        choose("MNUFile_load");
        const QStringList shown = prompt.messages();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.constLast(), cannotRead);
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), isTold)) << shown.join(u'|').toStdString();
        EXPECT_EQ(app->project().file.Pl_FileError, -1);
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, open);
        EXPECT_EQ(app->project().building.Kr_Totalyta, area);
        EXPECT_EQ(shownKwh(r.TotalHeat()), heat);

        const Kr7calcRun run = RunKr7calc(c.file);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        const QStringList lines = QString(run.error).remove(QStringLiteral("kr7calc: ")).split(u'\n');
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), isTold)) << run.error.toStdString();
    }

    // The office with two impossible day shares: named with the values taken, and calculated.
    const QString good = DamagedTypeBuilding(root.path(), "Kontor [English].kr7", 12860, 0);
    const QString shares = ChangedTypeBuilding(root.path(), "Kontor [English].kr7", QStringLiteral("0000c07f"),
                                               [](QByteArray& b) { b.replace(12860, 4, QByteArray::fromHex("0000c07f")); });
    ASSERT_FALSE(shares.isEmpty());
    const QString table = texts.Strings(4856) + QStringLiteral(": ") + texts.Strings(4861) + QStringLiteral(", ")
                          + texts.Strings(4866) + QStringLiteral(", ");
    const QString summer = table + texts.Strings(4869) + QStringLiteral(", ") + texts.Strings(4872) + QStringLiteral(", ")
                           + texts.Strings(4868) + QStringLiteral(" 60");
    const QString winter = table + texts.Strings(4870) + QStringLiteral(", ") + texts.Strings(4872) + QStringLiteral(", ")
                           + texts.Strings(4868) + QStringLiteral(" 50");
    prompt.clear();
    prompt.file(shares);
    choose("MNUFile_load");
    EXPECT_EQ(app->project().file.Pl_FileError, 0);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, shares);
    EXPECT_TRUE(prompt.messages().contains(texts.Strings(8934) + QStringLiteral("\n") + summer + QStringLiteral(": 127 -> 100\n")
                                           + winter + QStringLiteral(": -16384 -> 0")))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().kr.Pv_SolLastFlyttningFacLat(2, 4, 0, 2, 6), 100);
    EXPECT_EQ(app->project().kr.Pv_SolLastFlyttningFacLat(2, 4, 1, 2, 5), 0);
    const Kr7calcRun run = RunKr7calc(shares), goodRun = RunKr7calc(good);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_TRUE(run.out.value(QStringLiteral("complete")).toBool());
    const QJsonArray inputs = run.out.value(QStringLiteral("brought_into_range")).toArray();
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs.at(0).toObject().value(QStringLiteral("input")).toString(), summer);
    EXPECT_EQ(inputs.at(0).toObject().value(QStringLiteral("file_value")).toString(), QStringLiteral("127"));
    EXPECT_EQ(inputs.at(0).toObject().value(QStringLiteral("taken")).toDouble(), 100.0);
    EXPECT_EQ(inputs.at(1).toObject().value(QStringLiteral("input")).toString(), winter);
    EXPECT_EQ(inputs.at(1).toObject().value(QStringLiteral("file_value")).toString(), QStringLiteral("-16384"));
    EXPECT_EQ(inputs.at(1).toObject().value(QStringLiteral("taken")).toDouble(), 0.0);
    // The cells taken (100 % and 0 % for the north facade's 93 % and 94 %) move the bought energy by
    // 0.62 % (55 716 kWh for 55 374), where the impossible shares moved it by 21.4 %.
    const double bought = run.out.value(QStringLiteral("year_kwh")).toObject().value(QStringLiteral("bought_total")).toDouble();
    const double goodBought =
        goodRun.out.value(QStringLiteral("year_kwh")).toObject().value(QStringLiteral("bought_total")).toDouble();
    ASSERT_GT(goodBought, 0.0);
    EXPECT_NEAR(bought / goodBought, 1.0062, 0.001);
}

// A priority tick of a heat-production unit (0 or 1 on the priority page) with a damaged byte: the read
// ticks it as its window shows a value other than 0 and names it with the value taken; the figures are
// the good file's, opened from the File menu and in kr7calc. Before, the dwelling's byte 8982 (its
// third-priority radiator tick 0 read as -256) gave a complete run with bought energy 68.69 kWh/m² for
// 143.93, no radiator heat and its energy approved; the office's byte 8994 (its first-priority hot-water
// tick 1 read as -255) is one that the nearest end of 0..1 would have unticked.
TEST_F(Kr7calcAgreement, ADamagedPriorityTickIsTickedAsItsWindowShowsItAndNamed)
{
    struct Case {
        const char* file;
        qsizetype at;
        int level;       // the priority level's text
        int use;         // the use's text
        const char* value;
    };
    const Texts& texts = app->settings().Language();
    const testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    for (const Case c : {Case{"Bostad [Svenska].kr7", 8982, 5464, 5431, "-256"},
                         Case{"Bostad [Svenska].kr7", 8977, 5462, 5431, "254"},
                         Case{"Kontor [Svenska].kr7", 8994, 5462, 5452, "-255"}}) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.at));
        const QString good = DamagedTypeBuilding(root.path(), c.file, c.at, 0);
        const QString damaged = DamagedTypeBuilding(root.path(), c.file, c.at, 255);
        ASSERT_FALSE(good.isEmpty());
        ASSERT_FALSE(damaged.isEmpty());
        const ResultatClass& r = app->resultSets().CalcResult;
        auto figures = [&](const QString& file) {
            prompt.clear();
            prompt.file(file);
            choose("MNUFile_load");
            EXPECT_EQ(app->project().file.Pl_FileError, 0) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, file);
            // The heat production's bought energy, which the priorities decide, and the building's needs.
            return std::vector<double>{shownKwh(r.PrimEnergy_Total()), shownKwh(r.TotalHeat()), shownKwh(r.ElTotal()),
                                       shownKwh(r.HotWater()), shownKwh(r.HeatRad())};
        };
        const std::vector<double> expected = figures(good);
        EXPECT_GT(expected[0], 0.0);
        const std::vector<double> shown = figures(damaged);
        EXPECT_EQ(shown, expected);
        const QString tick = texts.Strings(c.level) + QStringLiteral(", ") + texts.Strings(c.use);
        const QString line = tick + QStringLiteral(": ") + QString::fromLatin1(c.value) + QStringLiteral(" -> 1");
        EXPECT_TRUE(prompt.messages().join(u'\n').contains(line)) << prompt.messages().join(u'|').toStdString();

        const Kr7calcRun a = RunKr7calc(good), b = RunKr7calc(damaged);
        ASSERT_EQ(b.exitCode, 0) << b.error.toStdString();
        EXPECT_TRUE(b.out.value(QStringLiteral("complete")).toBool());
        for (const char* name : {"bought_total", "hot_water", "space_heating"}) {
            const double x = a.out.value(QStringLiteral("year_kwh")).toObject().value(QLatin1String(name)).toDouble();
            EXPECT_GT(x, 0.0) << name;
            EXPECT_EQ(b.out.value(QStringLiteral("year_kwh")).toObject().value(QLatin1String(name)).toDouble(), x)
                << name;
        }
        const QJsonArray inputs = b.out.value(QStringLiteral("brought_into_range")).toArray();
        ASSERT_EQ(inputs.size(), 1);
        // kr7calc names the inputs in English, whatever the program's language.
        const QString englishTick = english.texts().Strings(c.level) + QStringLiteral(", ") + english.texts().Strings(c.use);
        EXPECT_TRUE(inputs.at(0).toObject().value(QStringLiteral("input")).toString().endsWith(englishTick))
            << inputs.at(0).toObject().value(QStringLiteral("input")).toString().toStdString();
        EXPECT_EQ(inputs.at(0).toObject().value(QStringLiteral("file_value")).toString(), QString::fromLatin1(c.value));
        EXPECT_EQ(inputs.at(0).toObject().value(QStringLiteral("taken")).toDouble(), 1.0);
    }
}

// kr7calc lists every input a read brought into range in its JSON, with the file's value and the value
// taken, beside the read's message: here two areas of the west facade of an office with one damaged byte.
TEST_F(Kr7calcAgreement, Kr7calcListsEveryValueItBroughtIntoRange)
{
    const QString damaged = DamagedTypeBuilding(root.path(), "Kontor [Svenska].kr7", 59, 255);
    const Kr7calcRun run = RunKr7calc(damaged);
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QJsonArray inputs = run.out.value(QStringLiteral("brought_into_range")).toArray();
    ASSERT_EQ(inputs.size(), 2);
    const QJsonObject first = inputs.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("input")).toString(), QStringLiteral("Facades, Wall area (windows included), West facade"));
    EXPECT_EQ(first.value(QStringLiteral("file_value")).toString(), kr7::testing::InLocale("-0.1054688"));
    EXPECT_EQ(first.value(QStringLiteral("taken")).toDouble(), 0.0);
    EXPECT_EQ(inputs.at(1).toObject().value(QStringLiteral("input")).toString(),
              QStringLiteral("Windows, Window area (frame included), West facade"));
    EXPECT_EQ(inputs.at(1).toObject().value(QStringLiteral("file_value")).toString(), kr7::testing::InLocale("5.04"));
    const QJsonArray told = run.out.value(QStringLiteral("read_messages")).toArray();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).toString().endsWith(kr7::testing::InLocale("West facade: 5.04 -> 0"))) << told.at(0).toString().toStdString();
}

// A new school's constant-flow unit set in the unit and climate-control windows (full flow 2 l/s m²,
// heat recovery 82 %, SFP 1.6), calculated, saved, opened again from the File menu and calculated: the same
// specific energy, the same boxes in the unit window and kr7calc's figures for the file, at 600 and
// 2400 m² of floor. Without a requirement on the highest temperature the system window runs the unit at
// 1 l/s m²; the file gives the full flow back from its text, so that text must say so too.
TEST_F(Kr7calcAgreement, ASchoolsUnitSetInTheWindowsIsCalculatedTheSameAfterSaveAndOpen)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new3");
        app->project().building.Kr_Totalyta = area;
        ASSERT_EQ(app->project().hvac.Kr_Systemval(1), 1);
        // The unit window's shown boxes, opened from Building > Climate-control system and cancelled; or
        // the values typed into them and accepted in both windows.
        auto unitWindow = [&](bool set) {
            QStringList shown;
            choose("MNUVkv");
            V_VAL* system = visibleWindowNamed<V_VAL>("V_VAL");
            EXPECT_NE(system, nullptr);
            if (!system)
                return shown;
            child<QPushButton>(*system, "WorkMode_0")->click();
            V_CAV* unit = visibleWindowNamed<V_CAV>("V_CAV");
            EXPECT_NE(unit, nullptr);
            if (!unit)
                return shown;
            for (auto* e : unit->findChildren<QLineEdit*>())
                if (e->isVisibleTo(unit))
                    shown << e->objectName() + u'=' + e->text();
            for (auto* e : unit->findChildren<QCheckBox*>())
                if (e->isVisibleTo(unit))
                    shown << e->objectName() + u'=' + QString::number(e->isChecked());
            if (set) {
                child<QLineEdit>(*unit, "MaxFlowExc")->setText(QStringLiteral("2"));
                child<QLineEdit>(*unit, "invalue_5")->setText(QStringLiteral("82"));
                child<QLineEdit>(*unit, "fantal")->setText(kr7::testing::InLocale("1.6"));
            }
            child<QPushButton>(*unit, set ? "OK_0" : "cancel_0")->click();
            EXPECT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
            child<QPushButton>(*system, set ? "OK_0" : "Cancel")->click();
            EXPECT_FALSE(system->isVisible()) << prompt.messages().join(u'|').toStdString();
            return shown;
        };
        unitWindow(true);
        const ResultatClass& r = app->resultSets().CalcResult;
        const float specific = app->projectSections().CheckedBBR.SpecifikEnergi_ÄrVärde;
        const double heat = shownKwh(r.TotalHeat()), el = shownKwh(r.ElTotal()), fans = shownKwh(r.FanPart());
        ASSERT_GT(specific, 0.0f);
        const QStringList boxes = unitWindow(false);
        ASSERT_FALSE(boxes.isEmpty());

        const QString file = QDir(root.path()).filePath(QStringLiteral("school%1.kr7").arg(int(area)));
        prompt.file(file);
        choose("MNUFile_save");
        ASSERT_TRUE(QFile::exists(file)) << prompt.messages().join(u'|').toStdString();
        choose("MNUFile_new1");
        prompt.file(file);
        choose("MNUFile_load");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, file) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->project().building.Kr_Totalyta, area);
        choose("MNU_recalc");
        EXPECT_FLOAT_EQ(app->projectSections().CheckedBBR.SpecifikEnergi_ÄrVärde, specific);
        EXPECT_NEAR(shownKwh(r.TotalHeat()), heat, 1e-4 * heat);
        EXPECT_NEAR(shownKwh(r.ElTotal()), el, 1e-4 * el);
        EXPECT_NEAR(shownKwh(r.FanPart()), fans, 1e-4 * fans);
        EXPECT_EQ(unitWindow(false).join(u'|').toStdString(), boxes.join(u'|').toStdString());
        const QJsonObject year = kr7calcYear(file);
        ASSERT_FALSE(year.isEmpty());
        EXPECT_NEAR(year.value(QStringLiteral("TotalHeat")).toDouble(), heat, 1e-4 * heat);
        EXPECT_NEAR(year.value(QStringLiteral("FanPart")).toDouble(), fans, 1e-4 * fans);
    }
}

}  // namespace
}  // namespace kr7
