// What the program shows after an input window's OK agrees with the developer's harness kr7calc run on
// the project saved at that moment: the windows change the calculation through the project alone.
#include "app/wiring_fixture.h"
#include "app/combined_run_host.h"
#include "project/file/project_file.h"
#include "project/zonelist/zone_list.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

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
    QString saved(const char* name)
    {
        const QString file = QDir(root.path()).filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WriteProjectFile(app->projectFile(), file));
        return file;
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
    prompt.answer(Answer::No);
    run.window().close();
}

}  // namespace
}  // namespace kr7
