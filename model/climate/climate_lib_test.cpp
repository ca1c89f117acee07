/*
 * Checks the library loaders, the nearest-station search, the average-year factors and the file
 * lookup. One test reads the libraries in the data folder beside the test program; the others
 * write small files into a temporary folder or build arrays in memory, so their expected values
 * can be worked out by hand. Within a test the order matters, as later checks rely on what an
 * earlier load or call left in the same object.
 */
#include "model/climate/climate_lib.h"

#include "core/base/errors.h"
#include "core/settings/adress.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

QString dataFolder() { return QCoreApplication::applicationDirPath() + "/data/Climate/InfoFiles"; }

// ASSERT_TRUE leaves only this helper, so a test goes on after a failed open and fails at its
// load. The file is closed when f goes out of scope, so the text is on disk before a loader reads
// it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(ClimateLibClass, ShippedLibrariesLoad)
{
    ClimateLibClass lib;
    AdressSpec ashrae, energy, average;
    for (AdressSpec* e : {&ashrae, &energy, &average}) {
        e->Dir = dataFolder();
        e->FileName.clear();
    }
    int progress = 0;
    EXPECT_EQ(lib.LoadAshraeFromFile(ashrae, [&] { ++progress; }), 1);
    EXPECT_EQ(lib.LoadEnergyFromFile(energy), 1);
    EXPECT_EQ(lib.LoadAverageYearFromFile(average), 1);
    // Only the Ashrae load was given the callback, so one call in total is expected.
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(ashrae.FileName, QStringLiteral("Ashrae_SW.KRI"));
    // Counts every line, country lines included: entry 0 is the country line with "Sverige".
    EXPECT_EQ(lib.AshraeNr(), 13);
    EXPECT_EQ(lib.Ashrae(0).Land, QStringLiteral("Sverige"));
    EXPECT_EQ(lib.Ashrae(5).Name, QStringLiteral("Stockholm"));
    EXPECT_EQ(lib.Ashrae(5).WMO, 2464);
    EXPECT_FLOAT_EQ(lib.Ashrae(5).Latitud, 59.283f);
    EXPECT_FLOAT_EQ(lib.Ashrae(5).Longitud, 18.04f);
    EXPECT_EQ(lib.Ashrae(5).Data(8), -16.0);
    EXPECT_EQ(lib.Ashrae(5).Data(7), 8110.0);
    EXPECT_EQ(lib.EnergyNr(), 12);  // the last line is loaded too
    // Energy entries start at 1, so the last of 12 records is at index 12.
    EXPECT_EQ(lib.Energy(12).Name(), QStringLiteral("Jokkmokk"));
    EXPECT_EQ(lib.Energy(1).Data(3), -999.0f);
    EXPECT_EQ(lib.AverageYearNr(), 12);
    const std::int16_t near = lib.Nearast_AverageYear(59.33, 18.07);
    ASSERT_GE(near, 0);
    EXPECT_EQ(lib.AverageYear(near).Name, QStringLiteral("Stockholm"));
    // "x" shares nothing with the station's name, so only the position can make this true.
    EXPECT_TRUE(lib.AverageYear(near).IsTheSite("x", 59.3, 18.0));
}

TEST(ClimateLibClass, LibraryFormats)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Ashrae_SW.KRI"), "1\tSverige\t\r\n2\tA\t101\t1\t2\r\n2\tB\t102\t3\t4\t5\t6\t7\r\n");
    // The comment and the empty line are skipped, which leaves A as entry 1 and B as entry 2.
    writeFile(dir.filePath("energy.kri"), "' comment\r\nA\t1\t\t3\t\r\n\r\nB\t5\t6\r\n");
    writeFile(dir.filePath("avg.kri"), "  ' comment\r\nX\tX2\t12\t59,5\t18\t10\t6.5\t-99\r\nY\tY2\t13\t60\t17\t0\t5\t6\r\n");
    ClimateLibClass lib;
    AdressSpec a;
    a.Dir = dir.path();
    // The empty name makes the loader look for its default, "Ashrae_SW.KRI", written above.
    a.FileName.clear();
    ASSERT_EQ(lib.LoadAshraeFromFile(a), 1);
    EXPECT_EQ(lib.AshraeNr(), 3);
    EXPECT_EQ(lib.Ashrae(2).WMO, 102);
    EXPECT_EQ(lib.Ashrae(2).Dates, 7.0f);
    // Value 1 is the number read from the name field, and "A" holds none.
    EXPECT_EQ(lib.Ashrae(1).Data(1), 0.0);
    EXPECT_EQ(lib.Ashrae(1).Data(51), -1.0);
    EXPECT_TRUE(lib.Ashrae(3).Name.isEmpty());  // the empty default record

    AdressSpec e;
    e.Dir = dir.path();
    e.FileName = "ENERGY.KRI";  // any letter case
    ASSERT_EQ(lib.LoadEnergyFromFile(e), 1);
    EXPECT_EQ(lib.EnergyNr(), 2);
    EXPECT_EQ(lib.Energy(1).Data(2), 1.0f);
    // The empty field between two tabs in A's line.
    EXPECT_EQ(lib.Energy(1).Data(3), -999.0f);
    EXPECT_EQ(lib.Energy(1).Data(4), 3.0f);
    EXPECT_EQ(lib.Energy(2).Data(3), 6.0f);
    EXPECT_EQ(lib.Energy(1).Data(60), -1.0f);
    // 30 is below the cut-off of 51 that gives -1 but beyond the array's last index, 20.
    EXPECT_THROW(lib.Energy(1).Data(30), SubscriptError);

    AdressSpec v;
    v.Dir = dir.path();
    v.FileName = "avg.kri";
    ASSERT_EQ(lib.LoadAverageYearFromFile(v), 1);
    EXPECT_EQ(lib.AverageYearNr(), 2);
    EXPECT_EQ(lib.AverageYear(0).Latitud, 59.5f);
    // X has n2 = -99, so N falls back to n1 = 6.5; Y below has n2 = 6 and uses it.
    EXPECT_EQ(lib.AverageYear(0).N, 6.5f);
    EXPECT_EQ(lib.AverageYear(1).N, 6.0f);
    EXPECT_EQ(lib.AverageYear(0).Data(1), QStringLiteral("X2"));

    // A line without a tab stops the loader; the count keeps its previous value.
    writeFile(dir.filePath("bad.kri"), "1\tSverige\t\r\nno tab here\r\n");
    AdressSpec bad;
    bad.Dir = dir.path();
    bad.FileName = "bad.kri";
    // The first line is valid and replaces entry 0 before the second one throws.
    EXPECT_THROW(lib.LoadAshraeFromFile(bad), FileError);
    EXPECT_EQ(lib.AshraeNr(), 3);

    AdressSpec missing;
    missing.Dir = dir.path();
    missing.FileName = "none.kri";
    EXPECT_EQ(lib.LoadEnergyFromFile(missing), 0);
    EXPECT_EQ(lib.EnergyNr(), 2);
}

TEST(ClimateLibClass, NearestAverageYearStation)
{
    QTemporaryDir dir;
    // Two qualifying stations at equal distance, one without N and one without a position.
    writeFile(dir.filePath("avg.kri"), "A\t\t0\t60\t18\t0\t5\t-99\r\nB\t\t0\t58\t18\t0\t5\t6\r\n"
                                       "C\t\t0\t59\t18\t0\t-99\t-99\r\nD\t\t0\t0\t18\t0\t5\t6\r\n");
    ClimateLibClass lib;
    // Nothing is loaded yet, so there is no record to choose.
    EXPECT_EQ(lib.Nearast_AverageYear(59, 18), -1);
    AdressSpec v;
    v.Dir = dir.path();
    v.FileName = "avg.kri";
    lib.LoadAverageYearFromFile(v);
    // A and B are both 1 degree away and the lower index wins. C lies exactly on the position and
    // would win at distance 0 if its missing N did not exclude it.
    EXPECT_EQ(lib.Nearast_AverageYear(59, 18), 0);
    // B is 0.2 degrees away and A 1.8.
    EXPECT_EQ(lib.Nearast_AverageYear(58.2, 18), 1);
}

TEST(ClimateLibClass, AverageYearFactors)
{
    Array<float, 2> weights({0, 2}, {-100, 100});
    Array<std::int16_t, 3> bins({0, 2}, {0, 12}, {-100, 100});
    // A year spread evenly over -10..+20 °C (classes -20..40).
    for (int T = -20; T <= 40; ++T) {
        weights(1, T) = 3650.0f / 61;
        weights(2, T) = 5110.0f / 61;
        // Whole hours cannot hit the totals: 61 x 60 is 3660 against 3650, so the mean of these
        // rows is about 5.01 and not 5. The checks for a factor of 1 and for the mean therefore
        // use rows 0 and 1, from the class weights.
        bins(1, 1, T) = 60;
        bins(2, 1, T) = 84;
    }
    Array<float, 2> factors({0, 3}, {-100, 100});
    // The present mean (5 °C) leaves every factor at 1 (a = 0).
    ClimateLibClass::CreateTempFactor_AverageYear(5.0f, weights, bins, factors);
    for (int T = -100; T <= 100; T += 7)
        EXPECT_FLOAT_EQ(factors(0, T), 1.0f) << T;

    // A warmer target: the weighted mean of the factors meets it.
    ClimateLibClass::CreateTempFactor_AverageYear(7.0f, weights, bins, factors);
    for (int row = 0; row < 2; ++row) {
        double mean = 0.0;
        // Repeats the mean as the function defines it: class / 2 in °C, divided by the fixed hours
        // of the day part.
        for (int T = -100; T <= 100; ++T)
            mean += factors(row, T) * T * weights(row + 1, T) / (row == 0 ? 3650.0 : 5110.0) / 2.0;
        EXPECT_NEAR(mean, 7.0, 1e-3);
    }
    EXPECT_EQ(factors(0, -100), 1.0f);  // outside the window

    // G = 0: the window runs from class -40 to 40.
    ClimateLibClass::CreateTempFactor_AverageYear(0.0f, weights, bins, factors);
    // Class -20 is a quarter into the window, where the sine peaks, so this difference is a
    // itself. Class 0 is the middle, where the sine is about 0, and class 20 the trough, which
    // gives -a. The tolerance covers 6.28 standing in for two pi.
    const float a = factors(0, -20) - 1.0f;  // a x sin(about pi/2)
    EXPECT_NEAR(factors(0, 0), 1.0f, std::fabs(a) * 0.01f + 1e-6f);
    EXPECT_NEAR(factors(0, 20) - 1.0f, -a, std::fabs(a) * 0.01f + 1e-6f);
    // One class past the window's upper end, so exactly 1.
    EXPECT_EQ(factors(0, 41), 1.0f);

    const Array<float, 2> before = factors;
    // 2 x 31 + 40 = 102 lies beyond class 100. The copy taken before shows that the output is not
    // half written.
    EXPECT_THROW(ClimateLibClass::CreateTempFactor_AverageYear(31.0f, weights, bins, factors), SubscriptError);
    EXPECT_TRUE(factors == before);
}

// The one file lookup of the climate readers: the exact name first, else the name in another letter case.
TEST(FindFileNoCase, ExactOtherCaseAndMissing)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("57407 Stockholm.CLM"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough, as the lookup goes by name and never opens it.
    f.close();
    const QString expected = dir.filePath("57407 Stockholm.CLM");
    EXPECT_EQ(findFileNoCase(dir.path(), "57407 Stockholm.CLM"), expected);
    // Found through the folder listing, the path carries the spelling on disk, not the one asked
    // for.
    EXPECT_EQ(findFileNoCase(dir.path(), "57407 stockholm.clm"), expected);
    EXPECT_EQ(findFileNoCase(dir.path(), "57408 Sundsvall.clm"), QString());
    EXPECT_EQ(findFileNoCase(dir.path(), QString()), QString());
    EXPECT_EQ(findFileNoCase(dir.filePath("nowhere"), "57407 Stockholm.CLM"), QString());
}

}  // namespace
}  // namespace kr7
