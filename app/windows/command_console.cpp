#include "app/windows/command_console.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kr7 {

namespace {

struct ConsoleRow {
    const char* command;
    const char* answer;
};

constexpr ConsoleRow ConsoleRows[] = {
    {"DEBUG", "DebugFlag is set"},
    {"NO DEBUG", "DebugFlag is unset"},
    {"SHOW PRIMHEAT DURATION", "ShowPrimHeatTemp is set to DURATION"},
    {"SHOW PRIMHEAT OUTDOOR TEMP", "ShowPrimHeatTemp is set to OUTDOOR TEMP"},
    {"DONT SHOW PRIMHEAT", "ShowPrimHeatTemp is unset"},
    {"NUMERICAL PRESENTATION", "popt.NumericalPresentation = 1"},
    {"NORMAL PRESENTATION", "popt.NumericalPresentation = 0"},
};

constexpr int TitleText = 5227, CommandText = 6200, ResultText = 41, CloseText = 9140;

}  // namespace

QString ConsoleCommand(int row) { return QString::fromLatin1(ConsoleRows[row].command); }

QString RunConsoleCommand(const QString& command, ConsoleSwitches s)
{
    int row = 0;
    for (; row < int(std::size(ConsoleRows)); ++row)
        if (command == QLatin1String(ConsoleRows[row].command))
            break;
    switch (row) {
    case 0: s.DebugFlag = 1; break;
    case 1: s.DebugFlag = 0; break;
    case 2: s.ShowPrimHeatTemp = 1; break;
    case 3: s.ShowPrimHeatTemp = 2; break;
    case 4: s.ShowPrimHeatTemp = 0; break;
    case 5: s.NumericalPresentation = 1; break;
    case 6: s.NumericalPresentation = 0; break;
    default: return QStringLiteral("Do not understand");
    }
    return QString::fromLatin1(ConsoleRows[row].answer);
}

CmdCmd::CmdCmd(const Texts& texts, ConsoleSwitches switches, std::function<void()> recalculate, QWidget* parent)
    : QDialog(parent), switches_(switches), recalculate_(std::move(recalculate))
{
    setObjectName(QStringLiteral("CmdCmd"));
    setProperty("Tag", TitleText);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QGridLayout;
    row->addWidget(Named(new QLabel(this), QStringLiteral("KommandoLabel"), CommandText), 0, 0);
    Kommando_ = Named(new QLineEdit(this), QStringLiteral("Kommando"));
    Kommando_->setMinimumWidth(280);
    row->addWidget(Kommando_, 0, 1);
    // The help list lies where the command box is, shown in its place.
    Help_ = Named(new QComboBox(this), QStringLiteral("Help"));
    Help_->setProperty("DataText", true);
    Help_->hide();
    row->addWidget(Help_, 0, 1);
    layout->addLayout(row);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("ResultFrame"), ResultText);
    auto* fl = new QVBoxLayout(frame);
    Result_ = Named(new QListWidget(frame), QStringLiteral("Result"));
    Result_->setProperty("DataText", true);
    fl->addWidget(Result_);
    layout->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CloseText);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The answer follows every keystroke.
    connect(Kommando_, &QLineEdit::textChanged, this, [this](const QString& text) { run(text.toUpper()); });
    connect(Help_, &QComboBox::currentTextChanged, this, [this](const QString& text) { run(text); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    SetFormLanguageTexts(*this, texts);
    resize(420, 260);
}

void CmdCmd::run(const QString& command)
{
    Result_->clear();
    Result_->addItem(RunConsoleCommand(command, switches_));
}

void CmdCmd::toggleHelp()
{
    if (Help_->isVisible()) {
        Help_->hide();
        Kommando_->show();
        return;
    }
    {
        const QSignalBlocker quiet(Help_);
        Help_->clear();
        for (int r = 0; r < ConsoleHelpRows; ++r)
            Help_->addItem(ConsoleCommand(r));
        Help_->setCurrentIndex(-1);
    }
    Kommando_->hide();
    Help_->show();
}

void CmdCmd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        toggleHelp();
    QDialog::mousePressEvent(event);
}

void CmdCmd::Cancel_Click()
{
    // Closing always recalculates, so the switches take effect in the results at once.
    if (closing_)
        return;
    closing_ = true;
    if (recalculate_)
        recalculate_();
    QDialog::reject();
    closing_ = false;
}

void CmdCmd::reject() { Cancel_Click(); }

}  // namespace kr7
