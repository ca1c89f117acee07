#include "app/grunden.h"

#include <QMdiArea>
#include <QMenuBar>

namespace kr7 {

Grunden::Grunden(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Grunden"));
    setWindowTitle(QStringLiteral("KR7"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi_);

    mnuFile_ = menuBar()->addMenu(QStringLiteral("&Arkiv"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_->setProperty("Tag", 30);
    MNUEdit_exit_ = mnuFile_->addAction(QStringLiteral("&Avsluta"));
    MNUEdit_exit_->setObjectName(QStringLiteral("MNUEdit_exit"));
    MNUEdit_exit_->setProperty("Tag", 44);
    connect(MNUEdit_exit_, &QAction::triggered, this, &Grunden::MNUEdit_exit_Click);

    resize(1024, 720);
}

void Grunden::MNUEdit_exit_Click()
{
    close();
}

}  // namespace kr7
