#include "app/first_start_dialog.h"

#include "core/settings/program_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

FirstStartDialog::FirstStartDialog(ProgramSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("FirstWindow"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        info_[i] = new QLabel(this);
        info_[i]->setObjectName(QStringLiteral("DefaultWindowInfo_%1").arg(i));
        layout->addWidget(info_[i]);
    }
    RootDir_ = new QLineEdit(QDir::toNativeSeparators(settings_.SROOTDIR), this);
    RootDir_->setObjectName(QStringLiteral("RootDir"));
    layout->addWidget(RootDir_);
    Standard_ = new QCheckBox(this);
    Standard_->setObjectName(QStringLiteral("Standard"));
    layout->addWidget(Standard_);

    // The language buttons, each in a frame that is drawn round the chosen language's button only
    // (SelectLanguage_0 round English, SelectLanguage_1 round Swedish).
    auto* languages = new QHBoxLayout;
    for (int i : {1, 0}) {
        const QString name = QString::fromLatin1(i == 0 ? "English" : "Svenska");
        SelectLanguage_[i] = new QFrame(this);
        SelectLanguage_[i]->setObjectName(QStringLiteral("SelectLanguage_%1").arg(i));
        SelectLanguage_[i]->setLineWidth(2);
        auto* inFrame = new QHBoxLayout(SelectLanguage_[i]);
        inFrame->setContentsMargins(3, 3, 3, 3);
        flag_[i] = new QPushButton(name, SelectLanguage_[i]);
        flag_[i]->setObjectName(name);
        flag_[i]->setAutoDefault(false);
        flag_[i]->setCheckable(true);
        inFrame->addWidget(flag_[i]);
        const QString language = name.toUpper();
        connect(flag_[i], &QPushButton::clicked, this, [this, language] { Language_Click(language); });
        languages->addWidget(SelectLanguage_[i]);
    }
    languages->addStretch();
    layout->addLayout(languages);

    auto* buttons = new QHBoxLayout;
    OK_ = new QPushButton(this);
    OK_->setObjectName(QStringLiteral("OK"));
    OK_->setDefault(true);
    End_ = new QPushButton(this);
    End_->setObjectName(QStringLiteral("EndProgram"));
    End_->setAutoDefault(false);
    buttons->addWidget(OK_);
    buttons->addWidget(End_);
    layout->addLayout(buttons);
    connect(OK_, &QPushButton::clicked, this, &FirstStartDialog::OK_Click);
    connect(End_, &QPushButton::clicked, this, &FirstStartDialog::End_Click);

    translate();
}

QString FirstStartDialog::rootDir() const
{
    return QDir::fromNativeSeparators(RootDir_->text().trimmed());
}

void FirstStartDialog::translate()
{
    const Language& lang = settings_.Language();
    setWindowTitle(lang.LStrings(10));
    info_[0]->setText(lang.LStrings(32));
    info_[1]->setText(QDir::toNativeSeparators(settings_.SROOTDIR));
    Standard_->setText(lang.LStrings(35));
    OK_->setText(lang.LStrings(36));
    End_->setText(lang.LStrings(37));

    // Swedish is marked when it is the chosen language, English for any other.
    const bool swedish = lang.DefinedLanguage.toLower() == QLatin1String("svenska");
    for (int i = 0; i < 2; ++i) {
        const bool chosen = (i == 1) == swedish;
        SelectLanguage_[i]->setFrameShape(chosen ? QFrame::Box : QFrame::NoFrame);
        flag_[i]->setChecked(chosen);
    }
}

void FirstStartDialog::OK_Click()
{
    // The chosen folder becomes the program's standard place.
    if (Standard_->isChecked() && !rootDir().isEmpty())
        settings_.SROOTDIR = rootDir();
    StatusString = QStringLiteral("Selected");
    accept();
}

void FirstStartDialog::End_Click()
{
    StatusString = QStringLiteral("End");
    QDialog::reject();
}

void FirstStartDialog::reject()
{
    // Escape or the title bar's close ends as the end button does.
    End_Click();
}

void FirstStartDialog::Language_Click(const QString& name)
{
    Language& lang = settings_.Language();
    lang.DefinedLanguage = name;
    lang.SetInitLanguage(name);
    translate();
}

}  // namespace kr7
