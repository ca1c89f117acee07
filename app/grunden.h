// The main window: an MDI frame for the input and result windows, with the program's menus.
#pragma once

#include <QMainWindow>

class QMdiArea;
class QMenu;
class QAction;

namespace kr7 {

class Grunden : public QMainWindow {
    Q_OBJECT
public:
    explicit Grunden(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }

public slots:
    void MNUEdit_exit_Click();

private:
    QMdiArea* mdi_;
    QMenu* mnuFile_;
    QAction* MNUEdit_exit_;
};

}  // namespace kr7
