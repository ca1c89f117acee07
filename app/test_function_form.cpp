#include "app/test_function_form.h"

#include <QPushButton>

namespace kr7 {

namespace {

struct LauncherButton {
    int index;
    const char* caption;
    int left;
    int top;
};

// The buttons (position in twips) whose functions the program has.
constexpr LauncherButton Buttons[] = {
    {2, "SideBuilding", 10800, 960},
    {16, "Exit", 480, 7080},
    {20, "Sol och person värme", 5640, 240},
    {26, "Varmvatten version 2017", 5640, 5640},
    {32, "Benämningar", 5640, 3240},
    {40, "StandardClimateFiles", 10800, 1440},
    {41, "Egen klimatfil", 10800, 1920},
};

int pixels(int twips) { return twips / 15; }

}  // namespace

TestFunctionForm::TestFunctionForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TestFunctionForm"));
    setWindowTitle(QStringLiteral("Test av nya menyer"));
    resize(pixels(16710), pixels(7740));
    for (int i = 0; i < 100; ++i)
        DesignCaptions << QString();
    for (const LauncherButton& b : Buttons) {
        const QString caption = QString::fromUtf8(b.caption);
        DesignCaptions[b.index] = caption;
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QStringLiteral("Meny_%1").arg(b.index));
        button->setGeometry(pixels(b.left), pixels(b.top), pixels(4935), pixels(375));
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { Meny_Click(index); });
    }
}

void TestFunctionForm::Meny_Click(int index)
{
    const QString caption = index >= 0 && index < DesignCaptions.size() ? DesignCaptions[index] : QString();
    if (caption == QStringLiteral("SideBuilding")) {
        if (openControlledArea)
            openControlledArea();
    } else if (caption == QStringLiteral("Sol och person värme")) {
        if (openPersol)
            openPersol();
    } else if (caption == QStringLiteral("Varmvatten version 2017")) {
        if (openHotWaterBen)
            openHotWaterBen();
    } else if (caption == QStringLiteral("StandardClimateFiles")) {
        if (openStandardClimateFiles)
            openStandardClimateFiles();
    } else if (caption == QStringLiteral("Egen klimatfil")) {
        if (openAddedClimate)
            openAddedClimate();
    } else if (caption == QStringLiteral("Benämningar")) {
        if (openBenamningar)
            openBenamningar();
    }
    close();
}

}  // namespace kr7
