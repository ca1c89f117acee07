#include "app/backup/restore_old_runs_form.h"
#include "core/files/safe_write.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "project/backup/program_backup.h"

#include <QDir>
#include <QtMath>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {
// The days are a whole number (Long): none below 0.
constexpr double kMostDays = 2147483647;

}

Restore_OldRuns_Form::Restore_OldRuns_Form(ProgramBackup_Class& backup, Prompt& prompt, const Texts& texts,
                                           RestoreOldRunsHooks hooks, QWidget* parent)
    : QDialog(parent), backup_(backup), prompt_(prompt), texts_(texts), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("Restore_OldRuns_Form"));
    setProperty("Tag", 8157);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    Label2 = Named(new QLabel(this), QStringLiteral("Label2"), 8158);
    layout->addWidget(Label2);
    AllBackupFiles_ListBox = Named(new QListWidget(this), QStringLiteral("AllBackupFiles_ListBox"));
    AllBackupFiles_ListBox->setMinimumSize(520, 260);
    AllBackupFiles_ListBox->setProperty("DataText", true);
    layout->addWidget(AllBackupFiles_ListBox, 1);

    auto* days = new QHBoxLayout;
    Label1 = Named(new QLabel(this), QStringLiteral("Label1"), 8159);
    NumberOfDays_TextBox = Named(new QLineEdit(this), QStringLiteral("NumberOfDays_TextBox"));
    NumberOfDays_TextBox->setMaximumWidth(80);
    NumberOfDays_CommandButton = Named(new QPushButton(this), QStringLiteral("NumberOfDays_CommandButton"), 8160);
    days->addWidget(Label1);
    days->addWidget(NumberOfDays_TextBox);
    days->addWidget(NumberOfDays_CommandButton);
    days->addStretch();
    layout->addLayout(days);

    auto* buttons = new QHBoxLayout;
    Command1 = Named(new QPushButton(this), QStringLiteral("Command1"), 8161);
    Command3 = Named(new QPushButton(this), QStringLiteral("Command3"), 8169);
    Ok_CommandButton = Named(new QPushButton(this), QStringLiteral("Ok_CommandButton"), 286);
    Cancel_CommandButton = Named(new QPushButton(this), QStringLiteral("Cancel_CommandButton"), 287);
    Cancel_CommandButton->setProperty("CancelsInput", true);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Ok_CommandButton);
    buttons->addWidget(Cancel_CommandButton);
    layout->addLayout(buttons);

    fields_ = new NumberFields(prompt_, texts_, this);
    fields_->add(NumberOfDays_TextBox, 8168, 0, kMostDays, [this] { return days_; }, [this](double v) { days_ = v; });

    connect(AllBackupFiles_ListBox, &QListWidget::itemClicked, this, [this] { Ok_CommandButton->setVisible(true); });
    connect(NumberOfDays_CommandButton, &QPushButton::clicked, this, &Restore_OldRuns_Form::NumberOfDays_CommandButton_Click);
    connect(Ok_CommandButton, &QPushButton::clicked, this, &Restore_OldRuns_Form::Ok_CommandButton_Click);
    connect(Cancel_CommandButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &Restore_OldRuns_Form::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (hooks_.openVersionDateWindow)
            hooks_.openVersionDateWindow();
    });

    SetFormLanguageTexts(*this, texts_);
    Command3->setVisible(bool(hooks_.openVersionDateWindow));
    Ok_CommandButton->setVisible(false);
    fill();
}

Restore_OldRuns_Form::~Restore_OldRuns_Form() = default;

void Restore_OldRuns_Form::fill()
{
    BackupSettings settings;
    if (QFileInfo::exists(backup_.settingsPath())) {
        ReadBackupSettings(backup_.settingsPath(), settings);
        days_ = settings.NumberOfDaysToStore;
        fields_->showAll();
    } else {
        days_ = 1;
        fields_->showAll();
        NumberOfDays_CommandButton_Click();
    }
    AllBackupFiles_ListBox->clear();
    paths_.clear();
    names_ = backup_.runBackups();
    // Newest first: the names sort by their time stamps.
    std::reverse(names_.begin(), names_.end());
    for (const QString& name : names_) {
        paths_ << backup_.path(name);
        AllBackupFiles_ListBox->addItem(
            RunBackupRowText(name, texts_.Strings(8162), texts_.Strings(8163)));
    }
}

void Restore_OldRuns_Form::followLanguage()
{
    for (int row = 0; row < AllBackupFiles_ListBox->count() && row < names_.size(); ++row)
        AllBackupFiles_ListBox->item(row)->setText(RunBackupRowText(names_[row], texts_.Strings(8162), texts_.Strings(8163)));
}

void Restore_OldRuns_Form::NumberOfDays_CommandButton_Click()
{
    // A days value that is no whole number of days is refused here, so the next start cannot read it
    // as 0 and delete every run backup.
    if (!fields_->acceptAll())
        return;
    days_ = std::round(days_);
    fields_->showAll();
    BackupSettings settings;
    ReadBackupSettings(backup_.settingsPath(), settings);
    settings.NumberOfDaysToStore = std::int32_t(days_);
    QDir().mkpath(backup_.BackupFileArea);
    QString error;
    if (!WriteBackupSettings(backup_.settingsPath(), settings, true, &error))
        ShowWriteFailed(prompt_, texts_, backup_.settingsPath(), error);
}

void Restore_OldRuns_Form::Ok_CommandButton_Click()
{
    const int row = AllBackupFiles_ListBox->currentRow();
    if (row < 0 || row >= paths_.size()) {
        prompt_.message(texts_.Strings(8164));
        return;
    }
    if (hooks_.restoreRun)
        hooks_.restoreRun(paths_[row]);
    accept();
}

void Restore_OldRuns_Form::Command1_Click()
{
    if (hooks_.openVersion201602)
        hooks_.openVersion201602();
}

}  // namespace kr7
