// A new user's round of the result graph windows, each from its menu entry, in Swedish and in English:
// a choice is made, the window is made smaller and larger, printed where it prints and copied where it
// copies, and through all of that it keeps its picture and the choice.
#include "app/wiring_fixture.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "output/print/print_engine.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <set>

namespace kr7 {
namespace {

class GraphWindowsWalk : public testing::WiredProgram {
protected:
    GraphWindowsWalk() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    std::set<QWidget*> shown() const
    {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &app->mainWindow())
                out.insert(w);
        return out;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // The drawing surfaces of a window: charts and picture boxes that are shown.
    static std::vector<QWidget*> pictures(QWidget& w)
    {
        std::vector<QWidget*> out;
        for (QWidget* c : w.findChildren<QWidget*>())
            if (c->isVisibleTo(&w) && c->width() > 40 && c->height() > 40 &&
                (qobject_cast<QGraphicsView*>(c) || QString::fromLatin1(c->metaObject()->className()).endsWith(
                                                         QLatin1String("PictureBox"))))
                out.push_back(c);
        return out;
    }
    // A picture holds a drawing: more than two colours in it.
    static bool drawn(QWidget* picture)
    {
        const QImage image = picture->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 3; y += 3)
            for (int x = 0; x < image.width() && colours.size() < 3; x += 3)
                colours.insert(image.pixel(x, y));
        return colours.size() >= 3;
    }

    // Everything the round does with one window; `what` names it in the messages.
    void exercise(QWidget& w, const std::string& what, bool picture = true)
    {
        SCOPED_TRACE(what);
        settle();
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768);
        // The user's choice: the first list with a choice to make takes its next entry.
        QPointer<QComboBox> choice;
        for (QComboBox* c : w.findChildren<QComboBox*>())
            if (c->isVisibleTo(&w) && c->isEnabled() && c->count() > 1) {
                choice = c;
                break;
            }
        // The daily pattern draws once a class is picked, as a user picks one.
        if (auto* t = w.findChild<QLineEdit*>(QStringLiteral("Ftempiin")))
            t->setText(QStringLiteral("0"));
        int chosen = -1;
        if (choice) {
            chosen = (choice->currentIndex() + 1) % choice->count();
            choice->setCurrentIndex(chosen);
            settle();
        }
        const std::vector<QWidget*> before = pictures(w);
        if (picture) {
            EXPECT_FALSE(before.empty()) << "no picture";
        }
        for (const QSize size : {QSize(900, 560), QSize(1300, 720)}) {
            w.resize(size);
            settle();
            for (QWidget* p : pictures(w))
                EXPECT_TRUE(drawn(p)) << "an empty picture at " << size.width() << " × " << size.height() << ": "
                                      << p->objectName().toStdString();
        }
        // Print, through the print panel where the window has one.
        Printer& printer = app->printEngine().printer();
        printer.clearLastDocument();
        for (const char* name : {"Print", "Printme", "printmu"})
            if (auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isVisibleTo(&w) && b->isEnabled()) {
                b->click();
                settle();
                if (auto* ok = w.findChild<QPushButton*>(QStringLiteral("PrintOk")); ok && ok->isVisibleTo(&w))
                    ok->click();
                settle();
                EXPECT_TRUE(printer.lastDocument().has_value()) << name << " printed nothing";
                if (printer.lastDocument()) {
                    EXPECT_GE(printer.lastDocument()->pageCount(), 1);
                }
                break;
            }
        // Copy as text where the window copies its table.
        if (auto* b = w.findChild<QPushButton*>(QStringLiteral("copytext")); b && b->isVisibleTo(&w)) {
            QApplication::clipboard()->clear();
            b->click();
            EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
        }
        settle();
        for (QWidget* p : pictures(w))
            EXPECT_TRUE(drawn(p)) << "the picture is gone after printing: " << p->objectName().toStdString();
        if (choice) {
            EXPECT_EQ(choice->currentIndex(), chosen) << "the choice was lost";
        }
    }
};

TEST_F(GraphWindowsWalk, EveryGraphWindowKeepsItsPictureAndTheChoiceThroughResizePrintAndCopy)
{
    choose("MNUFile_new1");
    app->printEngine().prints().preview = false;
    app->printEngine().printer().setSink({});
    app->printEngine().setPrinterChoice(
        [this](const std::vector<QString>&, int) { return int(app->printEngine().PrinterList.size()) - 1; });
    // Whether the entry's window waits for its own close (exec) and whether it draws a picture (the
    // plant status draws its schematic with shapes and labels).
    struct Entry {
        const char* name;
        bool modal;
        bool picture;
    };
    const Entry entries[] = {{"MNUEnergyBalance", false, true},          {"MNUEnergyBalanceMonth", false, true},
                             {"MNUEnergyBalanceDay", true, true},         {"MNUEnergyBalanceTemp", false, true},
                             {"MNUHeatProduceGraf", false, true},         {"MNUEnergyDistribution", false, true},
                             {"MNU_HeatProdDistrubition", false, true},   {"mnuShowSystem", false, false},
                             {"MNUVisaDag", false, true},                 {"MNU_CopyGraph", false, true},
                             {"mnuMonthValues", false, false}};
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        QString file = QString::fromLatin1(language);
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2) << language;
        for (const Entry& e : entries) {
            const std::string what = std::string(language) + " " + e.name;
            const std::set<QWidget*> before = shown();
            bool exercised = false;
            if (e.modal) {
                QTimer::singleShot(50, [&] {
                    if (QWidget* w = QApplication::activeModalWidget()) {
                        exercise(*w, what, e.picture);
                        exercised = true;
                        w->close();
                    }
                });
            }
            choose(e.name);
            settle();
            if (!e.modal) {
                for (QWidget* w : shown())
                    if (!before.count(w)) {
                        exercise(*w, what, e.picture);
                        exercised = true;
                        w->close();
                        settle();
                        break;
                    }
            }
            EXPECT_TRUE(exercised) << what << ": no window opened";
        }
    }
}

}  // namespace
}  // namespace kr7
