#include "input/runs/auto_calc.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum AutoCalcText {
    AutoCaption = 9275,
    PropertiesText = 4100,
    ExitText = 44,
    GoText = 9408,
    HaltText = 9409,
    InFolderText = 40,
    OutFolderText = 41,
    MakeDirText = 7216,
    CalculatingText = 6046,
    WaitingText = 6079,
    AutoOkText = 247,
    AutoCancelText = 246,
};

}  // namespace

AutoCalc::AutoCalc(AutoCalcContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("AutoCalc"));
    setProperty("Tag", int(AutoCaption));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Activity[i] = Named(new QLabel(this), QStringLiteral("Activity_%1").arg(i));
        head->addWidget(Activity[i]);
    }
    head->addStretch(1);
    auto* control = Named(new QPushButton(this), QStringLiteral("Control"), PropertiesText);
    auto* go = Named(new QPushButton(this), QStringLiteral("GoButton"), GoText);
    auto* halt = Named(new QPushButton(this), QStringLiteral("HaltButton"), HaltText);
    auto* exit = Named(new QPushButton(this), QStringLiteral("ExitButton"), ExitText);
    for (QPushButton* b : {control, go, halt, exit})
        head->addWidget(b);
    top->addLayout(head);
    auto* folders = new QGridLayout;
    folders->addWidget(Named(new QLabel(this), QStringLiteral("PlaceForInfilesL_0"), InFolderText), 0, 0);
    folders->addWidget(Named(new QLabel(this), QStringLiteral("PlaceForOutfilesL_0"), OutFolderText), 0, 1);
    PlaceForInfiles = Named(new QLabel(this), QStringLiteral("PlaceForInfiles"));
    PlaceForOutfiles = Named(new QLabel(this), QStringLiteral("PlaceForOutfiles"));
    InFiles = Named(new QListWidget(this), QStringLiteral("InFiles"));
    OutFiles = Named(new QListWidget(this), QStringLiteral("OutFiles"));
    for (QWidget* w : std::initializer_list<QWidget*>{PlaceForInfiles, PlaceForOutfiles, InFiles, OutFiles})
        w->setProperty("DataText", true);
    folders->addWidget(PlaceForInfiles, 1, 0);
    folders->addWidget(PlaceForOutfiles, 1, 1);
    folders->addWidget(InFiles, 2, 0);
    folders->addWidget(OutFiles, 2, 1);
    top->addLayout(folders, 1);
    LoggList = Named(new QListWidget(this), QStringLiteral("LoggList"));
    LoggList->setProperty("DataText", true);
    top->addWidget(LoggList, 1);

    // The settings panel: the two folders, each with a button that makes it.
    ControlPanel = Named(new QWidget(this), QStringLiteral("ControlPanel"));
    auto* panel = new QGridLayout(ControlPanel);
    panel->addWidget(Named(new QLabel(ControlPanel), QStringLiteral("PlaceForInfilesL_1"), InFolderText), 0, 0);
    panel->addWidget(Named(new QLabel(ControlPanel), QStringLiteral("PlaceForOutfilesL_1"), OutFolderText), 0, 2);
    PlaceForInfilesIn = Named(new QLineEdit(QStringLiteral("-"), ControlPanel), QStringLiteral("PlaceForInfilesIn"));
    PlaceForOutfilesIn = Named(new QLineEdit(QStringLiteral("-"), ControlPanel), QStringLiteral("PlaceForOutfilesIn"));
    auto* makeIn = Named(new QPushButton(ControlPanel), QStringLiteral("MakeInDir"), MakeDirText);
    auto* makeOut = Named(new QPushButton(ControlPanel), QStringLiteral("MakeOutDir"), MakeDirText);
    panel->addWidget(PlaceForInfilesIn, 1, 0);
    panel->addWidget(makeIn, 1, 1);
    panel->addWidget(PlaceForOutfilesIn, 1, 2);
    panel->addWidget(makeOut, 1, 3);
    auto* ok = Named(new QPushButton(ControlPanel), QStringLiteral("OkButton"), AutoOkText);
    auto* cancel = Named(new QPushButton(ControlPanel), QStringLiteral("CancelButton"), AutoCancelText);
    panel->addWidget(ok, 2, 2);
    panel->addWidget(cancel, 2, 3);
    ControlPanel->hide();
    top->addWidget(ControlPanel);

    CheckForInfilesTimer = new QTimer(this);
    CheckForInfilesTimer->setInterval(1000);
    connect(CheckForInfilesTimer, &QTimer::timeout, this, [this] { CheckForInfilesTimer_Timer(); });
    connect(go, &QPushButton::clicked, this, [this] { GoButton_Click(); });
    connect(halt, &QPushButton::clicked, this, [this] { HaltButton_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.exitProgram)
            c_.exitProgram();
    });
    connect(control, &QPushButton::clicked, ControlPanel, &QWidget::show);
    connect(cancel, &QPushButton::clicked, ControlPanel, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    auto make = [](QLineEdit* box) {
        const QString path = box->text().trimmed();
        if (!path.isEmpty() && path != QLatin1String("-"))
            QDir().mkdir(path);
    };
    connect(makeIn, &QPushButton::clicked, this, [this, make] { make(PlaceForInfilesIn); });
    connect(makeOut, &QPushButton::clicked, this, [this, make] { make(PlaceForOutfilesIn); });
    SetFormLanguageTexts(*this, c_.texts);
    IndicateRunState(0);
}

void AutoCalc::showEvent(QShowEvent* event)
{
    SetFormLanguageTexts(*this, c_.texts);
    IndicateRunState(state_);
    if (c_.hideMenus)
        c_.hideMenus(true);
    // The in-folder starts at the root of the system's drive.
    PlaceForInfiles->setText(QDir::rootPath());
    listFolders();
    QWidget::showEvent(event);
}

void AutoCalc::closeEvent(QCloseEvent* event)
{
    // Closing ends the run and gives the main window its menus back.
    HaltButton_Click();
    if (c_.hideMenus)
        c_.hideMenus(false);
    QWidget::closeEvent(event);
}

QString AutoCalc::inFolder() const { return PlaceForInfiles->text(); }
QString AutoCalc::outFolder() const { return PlaceForOutfiles->text(); }
bool AutoCalc::running() const { return CheckForInfilesTimer->isActive(); }

void AutoCalc::IndicateRunState(int state)
{
    if (state < 0 || state > 2)
        return;
    state_ = state;
    Activity[0]->setText(c_.texts.Strings(state == 0 ? HaltText : AutoCaption));
    Activity[1]->setText(state == 0 ? QString() : c_.texts.Strings(state == 1 ? CalculatingText : WaitingText));
}

void AutoCalc::GoButton_Click()
{
    IndicateRunState(1);
    CheckForInfilesTimer->start();
}

void AutoCalc::HaltButton_Click()
{
    CheckForInfilesTimer->stop();
    IndicateRunState(0);
}

void AutoCalc::OkButton_Click()
{
    PlaceForInfiles->setText(PlaceForInfilesIn->text().trimmed());
    PlaceForOutfiles->setText(PlaceForOutfilesIn->text().trimmed());
    ControlPanel->hide();
    listFolders();
}

void AutoCalc::listFolders()
{
    auto fill = [](QListWidget* list, const QString& folder) {
        list->clear();
        if (folder.isEmpty() || folder == QLatin1String("-"))
            return;
        list->addItems(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    };
    fill(InFiles, inFolder());
    fill(OutFiles, outFolder());
}

void AutoCalc::CheckForInfilesTimer_Timer()
{
    if (busy_)
        return;
    busy_ = true;
    IndicateRunState(1);
    const watchfolder::Tick t = watchfolder::RunTick(inFolder(), outFolder(), c_.now ? c_.now() : QDateTime::currentDateTime(),
                                                     c_.installationNumber, c_.calculate, skip_);
    if (t.found)
        LoggList->addItem(t.logLine);
    listFolders();
    IndicateRunState(2);
    busy_ = false;
}

}  // namespace kr7
