/*
 * Builds a modal dialog in which one click on a radio button both records the choice and closes
 * the window; Force() can still be read afterwards.
 */
#include "app/settings_file_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

IniFileselector::IniFileselector(const QStringList& info, const QStringList& options, const QString& forceText,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IniFileselector"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        // value() yields an empty string past the list's end, so a short list leaves blank labels.
        Info_[i] = new QLabel(info.value(i), this);
        Info_[i]->setObjectName(QStringLiteral("Info_%1").arg(i));
        Info_[i]->setWordWrap(true);
    }
    layout->addWidget(Info_[0]);
    layout->addWidget(Info_[1]);
    for (int i = 0; i < 3; ++i) {
        Chois_[i] = new QRadioButton(options.value(i), this);
        Chois_[i]->setObjectName(QStringLiteral("Chois_%1").arg(i));
        layout->addWidget(Chois_[i]);
        // Label 2 belongs under option 0, label 3 under option 1.
        if (i == 0)
            layout->addWidget(Info_[2]);
        if (i == 1)
            layout->addWidget(Info_[3]);
        // Unlike toggled, clicked stays silent on setChecked(), so preselecting in code would not
        // close the dialog.
        connect(Chois_[i], &QRadioButton::clicked, this, [this, i] { Chois_Click(i); });
    }
    Force_ = new QCheckBox(forceText, this);
    Force_->setObjectName(QStringLiteral("Force"));
    layout->addWidget(Force_);
}

int IniFileselector::Force() const
{
    return Force_->isChecked() ? 1 : 0;
}

void IniFileselector::Chois_Click(int index)
{
    // Set before accept(), whose accepted() signal may already lead to a read.
    StatusString = QString::number(index);
    accept();
}

}  // namespace kr7
