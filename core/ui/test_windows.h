// Small stand-ins for the main window and the results window in the tests of the shared routines.
#pragma once

#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kr7::testing {

// Counts the calls the shared routines make to it, so that a test can check that a call was made
// without its effects. The size of 1000 by 800 is what the expected positions in the centring
// tests are worked out from.
class TestMainWindow : public QMainWindow, public MainWindowAccess {
public:
    TestMainWindow()
    {
        setObjectName(QStringLiteral("Grunden"));
        resize(1000, 800);
        for (const char* name : {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MNUVkv", "MNUPrint",
                                 "MNU11", "MNUEdit", "MNUHelp_aboat"}) {
            QMenu* m = menuBar()->addMenu(QString::fromLatin1(name));
            m->setObjectName(QString::fromLatin1(name));
        }
        // These items all go into the first menu, mnuFile, whatever their names say. That does no
        // harm, since menuItem searches the whole window by object name.
        for (const char* name : {"MNUFile_save", "MNUFile_save_as", "MNUEDit_m15", "MNUFileExport",
                                 "MNUHelp_ShowEnergy", "MNUHelp_ShowResInSiff"}) {
            QAction* a = menuBar()->actions().first()->menu()->addAction(QString::fromLatin1(name));
            a->setObjectName(QString::fromLatin1(name));
            a->setCheckable(true);
        }
    }
    QWidget& widget() override { return *this; }
    void Resize() override { ++resized; }
    void MDIForm_Activate() override { ++activated; }
    void End_Program_Execute() override { ++ended; }

    // Gives null for a name that is not set up above, such as MnuBackUp_1, which the locking
    // routine then skips.
    QAction* item(const char* name) { return menuItem(*this, QString::fromLatin1(name)); }

    int resized = 0;
    int activated = 0;
    int ended = 0;
};

class TestResultsWindow : public QWidget, public ResultsWindowAccess {
public:
    TestResultsWindow()
    {
        setObjectName(QStringLiteral("Res"));
        setWindowTitle(QStringLiteral("-----"));
        resize(800, 400);
        for (int i = 0; i < 2; ++i) {
            pictures[i] = new PictureBox(this);
            pictures[i]->setObjectName(QStringLiteral("Varak_%1").arg(i + 1));
            pictures[i]->setGeometry(i * 400, 0, 400, 300);
        }
    }
    QWidget& widget() override { return *this; }
    // The index counts from 1, as the object names do: Varak(2) is pictures[1], named Varak_2. The
    // window owns both boxes as their Qt parent.
    PictureBox& Varak(int index) override { return *pictures[index - 1]; }
    void ViewSystemSelect_Click() override { ++systemViews; }

    PictureBox* pictures[2] = {};
    int systemViews = 0;
};

}  // namespace kr7::testing
