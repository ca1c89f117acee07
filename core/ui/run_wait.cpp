#include "core/ui/run_wait.h"

#include "core/ui/background_run.h"
#include "core/ui/form_translation.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

RunWait::RunWait(BackgroundRun& run, const Texts& texts, int captionText, int stopText, QWidget* parent)
    : QDialog(parent), run_(run)
{
    setObjectName(QStringLiteral("RunWait"));
    setProperty("Tag", captionText);
    setModal(true);
    auto* top = new QVBoxLayout(this);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("Progress"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setMinimumWidth(360);
    top->addWidget(bar_);
    auto* stop = Named(new QPushButton(this), QStringLiteral("Stop"), stopText);
    top->addWidget(stop, 0, Qt::AlignRight);
    connect(stop, &QPushButton::clicked, this, [this] { run_.stop(); });
    connect(&run_, &BackgroundRun::progressed, bar_, &QProgressBar::setValue);
    connect(&run_, &BackgroundRun::finished, this, &QDialog::accept);
    SetFormLanguageTexts(*this, texts);
}

void RunWait::reject()
{
    run_.stop();
    if (!run_.running())
        QDialog::reject();
}

}  // namespace kr7
