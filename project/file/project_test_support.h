// Test support of the project file tests: language texts that name their number, and the settings
// environment of a program installed in one folder. Header only, for tests.
#pragma once

#include "core/base/texts.h"
#include "core/settings/program_settings.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QString>

namespace kr7::testing {

// Every language text is "T" followed by its number, so a test can assert which text was shown. A text
// that its caller fills in carries its places after the number ("T4822 %1 | %2 | %3").
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        if (n == 4822)  // a project file out of step: the file, the place, the byte
            return QStringLiteral("T4822 %1 | %2 | %3");
        if (n == 4834)  // a value that is no finite number: the file, the byte
            return QStringLiteral("T4834 %1 | %2");
        if (n == 4835)  // two copies of one value that differ: the file, the value, both bytes
            return QStringLiteral("T4835 %1 | %2 | %3 | %4");
        return QStringLiteral("T%1").arg(n);
    }
};

// Shipped offices whose bytes from `from` on stand a second time after their first `to` bytes: the
// reading goes in step up to `to` and on from there out of step, in the sections after the last mark it
// checks.
struct TailStretch {
    const char* office;  // the type building's file in data/TypeBuildings
    qsizetype to;
    qsizetype from;
    QByteArray of(const QByteArray& shipped) const { return shipped.left(to) + shipped.mid(from); }
};
inline constexpr TailStretch TailStretches[] = {
    {"Kontor [Svenska].kr7", 333193, 1568}, {"Kontor [Svenska].kr7", 333133, 10357},
    {"Kontor [Svenska].kr7", 333193, 10433}, {"Kontor [English].kr7", 333193, 1568},
    {"Kontor [English].kr7", 333193, 10433}};

// A program whose folders all lie in folder, with Swedish number forms and a fixed date.
inline SettingsEnvironment ProjectTestEnvironment(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.programFile = QDir(folder).filePath(QStringLiteral("kr7"));
    env.currentFolder = folder;
    env.tempFolder = folder;
    env.userProfile = folder;
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
    env.today = [] { return QDate(2016, 5, 9); };
    return env;
}

}  // namespace kr7::testing
