// The solar-radiation views and the design-power window as a user reaches them: each from its menu entry
// or from the window whose button opens it, in Swedish and in English, over the main window and within a
// screen of 1366 × 768.
#include "app/wiring_fixture.h"

#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/construction/bygg_kon.h"
#include "input/solar/sol_load_windows.h"
#include "input/solar/solar_graph.h"
#include "results/views/analysis_windows.h"
#include "results/views/dim_effekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace kr7 {
namespace {

class SolarViewsWiring : public testing::WiredProgram {
protected:
    // The window fits the screen, shows only texts of the user's language and is pictured.
    void look(QWidget& w, const QString& name)
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
        EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
        // On a screen of that size (under a window manager) the whole frame lies on it.
        const QScreen* screen = w.screen();
        if (screen && QGuiApplication::platformName() == QLatin1String("xcb") && screen->size() == QSize(1366, 768)) {
            const QRect f = w.frameGeometry(), a = screen->availableGeometry();
            EXPECT_TRUE(a.contains(f)) << name.toStdString() << " " << f.x() << "," << f.y() << " " << f.width() << "x"
                                       << f.height() << " in " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height();
        }
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << name.toStdString() << ": " << unbound.join(u'|').toStdString();
        testing::SaveScreenGrab(w, name);
    }
    // The modal window that a click opens, handed to `work` while it is open.
    static bool whileOpen(QAbstractButton* button, const char* name, const std::function<void(QDialog&)>& work)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || modal->objectName() != QLatin1String(name)) {
                ADD_FAILURE() << name << " is not open";
                if (modal)
                    modal->reject();
                return;
            }
            ran = true;
            work(*modal);
        });
        button->click();
        return ran;
    }
    template <typename T = QWidget>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(SolarViewsWiring, EachWindowInBothLanguagesFromItsEntry)
{
    choose("MNUFile_new1");
    app->mainWindow().show();
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        const QString tag = QLatin1String(language).left(2);

        choose("MNU_DimEff");
        DimEffekt& power = app->analysisWindows().designPower();
        ASSERT_TRUE(power.isVisible());
        EXPECT_EQ(power.windowTitle(), app->settings().Language().Strings(1852));
        look(power, QStringLiteral("DimEffekt_") + tag);
        child<QPushButton>(power, "cancel")->click();

        choose("MNU_FlowSun");
        SolarGraph& graph = app->solLoadWindows().solarGraph();
        ASSERT_TRUE(graph.isVisible());
        EXPECT_EQ(graph.window()->parentWidget(), &app->mainWindow());
        look(graph, QStringLiteral("SolarGraph_") + tag);
        child<QPushButton>(graph, "Print")->click();
        look(graph, QStringLiteral("SolarGraph_print_") + tag);
        child<QPushButton>(graph, "PrintCancel")->click();
        child<QPushButton>(graph, "Cancel")->click();

        // The shading window from the window window of the construction window.
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        ASSERT_TRUE(construction.isVisible());
        child<QPushButton>(construction, "WINDOWS")->click();
        QDialog* windows = nullptr;
        for (auto* d : construction.findChildren<QDialog*>(QStringLiteral("Kon_win")))
            if (d->isVisible())
                windows = d;
        ASSERT_NE(windows, nullptr);
        EXPECT_TRUE(whileOpen(child<QPushButton>(*windows, "skf"), "SolSkPar", [&](QDialog& shading) {
            look(shading, QStringLiteral("SolSkPar_standard_") + tag);
            child<QRadioButton>(shading, "StdSel1_4")->click();
            look(shading, QStringLiteral("SolSkPar_awning_") + tag);
            child<QTabWidget>(shading, "SSTab1")->setCurrentIndex(1);
            look(shading, QStringLiteral("SolSkPar_advanced_") + tag);
            // The standard option cleared the same-for-all box: the facade boxes and the table's button show.
            EXPECT_FALSE(child<QCheckBox>(shading, "Same")->isChecked());
            ASSERT_TRUE(child<QPushButton>(shading, "Lookatall")->isVisible());
            child<QPushButton>(shading, "Lookatall")->click();
            look(shading, QStringLiteral("SolSkPar_table_") + tag);
            child<QPushButton>(shading, "OK2")->click();
            child<QPushButton>(shading, "cancel")->click();
        }));
        windows->reject();

        // The facade rotation from the orientation window.
        EXPECT_TRUE(whileOpen(child<QPushButton>(construction, "Command3D3"), "Val_ori", [&](QDialog& orientation) {
            EXPECT_TRUE(whileOpen(child<QPushButton>(orientation, "byt"), "skift_fasad", [&](QDialog& turn) {
                EXPECT_FALSE(orientation.isEnabled());
                look(turn, QStringLiteral("skift_fasad_") + tag);
                child<QPushButton>(turn, "cancel")->click();
            }));
            EXPECT_TRUE(orientation.isEnabled());
            orientation.reject();
        }));
        child<QPushButton>(construction, "cancel")->click();
    }
}

}  // namespace
}  // namespace kr7
