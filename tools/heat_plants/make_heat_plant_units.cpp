// make_heat_plant_units: writes heat-plant unit files (*.kr7heatp) of a few of the heat-plant library's
// standard heaters, with the library's own values, for the heat-production system window's choice of a
// stored unit. The files in data/HeatPlants are made with it from the Swedish and the English library:
//
//     make_heat_plant_units LIBRARY OUTPUT_FOLDER SUFFIX HEATER_NR...
//     make_heat_plant_units LIBRARY --list
//
// Each file is named after the heater number and the suffix ("heater_3_sv.kr7heatp"). --list shows the
// library's heaters with their numbers. Exit code 0 when every file was written, 1 otherwise.
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/production_unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace kr7;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_heat_plant_units LIBRARY (--list | OUTPUT_FOLDER SUFFIX HEATER_NR...)\n");
        return 1;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(args[1]));
        return 1;
    }
    PrimEnergyData library;
    library.ReadData(file, args[1]);
    const PrimEnergyDataUnitBlock& heaters = library.Heaters();
    if (args[2] == QLatin1String("--list")) {
        for (int n = 0; n <= 200; ++n)
            if (heaters.hasUnit(n))
                std::printf("%d\t%s\t(type %d)\n", n, qPrintable(heaters.Unit(n).Name), int(heaters.Unit(n).HeatersChoise()));
        return 0;
    }
    if (args.size() < 5) {
        std::fprintf(stderr, "no heater numbers given\n");
        return 1;
    }
    QDir().mkpath(args[2]);
    int failures = 0;
    for (int i = 4; i < args.size(); ++i) {
        const int n = args[i].toInt();
        PrimärEnergiUnits unit;
        unit.SetStandardValues(library, std::int16_t(n));
        unit.ID = std::int16_t(n);
        const QString path = QDir(args[2]).filePath(QStringLiteral("heater_%1_%2.kr7heatp").arg(n).arg(args[3]));
        if (unit.SaveLong(path) != 1) {
            std::fprintf(stderr, "%s was not written\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
