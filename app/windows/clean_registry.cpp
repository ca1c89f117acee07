#include "app/windows/clean_registry.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/registry.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {
constexpr int Caption = 4938, RowTexts = 4939, TakeAwayText = 4944, IconText = 4945, SetText = 4946,
              HeadText = 4947, AskText = 4948, AskTitle = 4950, DoneText = 4951, DoneTail = 4952, DoneTitle = 4953,
              FailText = 4954, FailTitle = 4955, CancelText = 287;
// The year each row looks for; the oldest row stands for editions the registry class does not know.
constexpr std::array<std::int32_t, CleanReg::Rows> TestedYears{2003, 2007, 2010, 2012, 2013};
}  // namespace

int OtherEdition(int removed, const std::array<bool, 5>& present)
{
    int other = -1;
    for (int i = 1; i < 5; ++i)
        if (i != removed && present[static_cast<std::size_t>(i)])
            other = i;
    return other;
}

CleanReg::CleanReg(std::unique_ptr<Registry> registry, const Texts& texts, Prompt& prompt, QWidget* parent,
                   QString associationDataHome, QString programFile)
    : QDialog(parent), registry_(std::move(registry)), texts_(texts), prompt_(prompt), env_(*registry_, prompt),
      associationDataHome_(std::move(associationDataHome)),
      programFile_(programFile.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(programFile))
{
    setObjectName(QStringLiteral("CleanReg"));
    setProperty("Tag", Caption);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), HeadText));
    auto* rows = new QGridLayout;
    for (int i = 0; i < Rows; ++i) {
        Versiondata[i] = Named(new QCheckBox(this), QStringLiteral("Versiondata_%1").arg(i), RowTexts + i);
        // The window shows what the registry holds; nothing reads the boxes back.
        Versiondata[i]->setEnabled(false);
        TakeAway[i] = Named(new QPushButton(this), QStringLiteral("TakeAway_%1").arg(i), TakeAwayText);
        rows->addWidget(Versiondata[i], i, 0);
        rows->addWidget(TakeAway[i], i, 1);
        connect(TakeAway[i], &QPushButton::clicked, this, [this, i] { TakeAway_Click(i); });
    }
    outer->addLayout(rows);
    auto* icon = new QHBoxLayout;
    icon->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), IconText));
    Std_icon = Named(new QLineEdit(this), QStringLiteral("Std_icon"));
    Std_icon->setProperty("DataText", true);
    Std_icon->setMinimumWidth(320);
    icon->addWidget(Std_icon, 1);
    SetNewValue = Named(new QPushButton(this), QStringLiteral("SetNewValue"), SetText);
    icon->addWidget(SetNewValue);
    outer->addLayout(icon);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CancelText);
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);

    connect(SetNewValue, &QPushButton::clicked, this, &CleanReg::SetNewValue_Click);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    SetFormLanguageTexts(*this, texts_);
    setWindowTitle(texts_.Strings(Caption));
    ShowInstalledVersions();
    // The icon of the association that opens project files on this desktop (the user's own entry, or the
    // one an installation brought); the registry's when there is none.
    const QString inForce = XdgAssociation::iconInForce(associationDataHome_, programFile_);
    Std_icon->setText(inForce.isEmpty() ? env_.Standard_Icon() : inForce);
}

CleanReg::~CleanReg() = default;

void CleanReg::ShowInstalledVersions()
{
    env_.CheckIfAllVesionExist();
    for (int i = 0; i < Rows; ++i) {
        present_[i] = env_.ProgramVersionExist(TestedYears[i]);
        Versiondata[i]->setChecked(present_[i]);
        TakeAway[i]->setVisible(present_[i]);
    }
}

void CleanReg::SetNewValue_Click()
{
    const QString icon = Std_icon->text();
    env_.setStandard_Icon(icon);
    // The desktop shows project files by the icon of the association that opens them with the program;
    // the registry value alone would change nothing there. An installation's own entry is its package's
    // and is not written over, nor copied into the user's folder.
    const XdgAssociation association(associationDataHome_);
    if (!icon.isEmpty() && association.installed())
        association.setIcon(icon);
}

void CleanReg::TakeAway_Click(int row)
{
    const QString year = QString::number(env_.YearText(row));
    if (prompt_.message(texts_.Strings(AskText) + year + QStringLiteral(" ?"), Buttons::YesNo, Icon::Question,
                        texts_.Strings(AskTitle)) != Answer::Yes)
        return;
    if (env_.ProgramVersionDelete(row, OtherEdition(row, present_)))
        prompt_.inform(texts_.Strings(DoneText) + year + texts_.Strings(DoneTail), Icon::Information,
                       texts_.Strings(DoneTitle));
    else
        prompt_.inform(texts_.Strings(FailText) + year + QStringLiteral("!"), Icon::Critical, texts_.Strings(FailTitle));
    ShowInstalledVersions();
}

}  // namespace kr7
