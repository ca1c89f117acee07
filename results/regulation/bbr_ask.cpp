/*
 * Builds a modal dialog that works directly on its caller's three variables, through references
 * taken in the constructor. The constructor creates the controls and their click handlers but
 * shows no current values; Form_Load reads those in, so it has to run before the dialog is shown.
 */
#include "results/regulation/bbr_ask.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "results/regulation/regulation_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

// The references are kept for the dialog's whole life, so the variables behind them must outlive
// it.
BBRASK::BBRASK(std::int16_t& zone2006, std::int16_t& zone2008, std::int16_t& askSetting, const Texts& texts,
               QWidget* parent)
    : QDialog(parent), zone2006_(zone2006), zone2008_(zone2008), ask_(askSetting)
{
    setObjectName(QStringLiteral("BBRASK"));
    setProperty("Tag", TextZoneQuestionTitle);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    BBRZon = Named(new QCheckBox(this), QStringLiteral("BBRZon"), TextAskForZone);
    layout->addWidget(BBRZon);
    auto* groups = new QHBoxLayout;
    auto* g2006 = Named(new QGroupBox(texts.Strings(TextZoneDivision).arg(2006), this), QStringLiteral("BBR2006"));
    auto* l2006 = new QVBoxLayout(g2006);
    for (int i = 0; i < 2; ++i) {
        // Zone 1 is the northernmost.
        BBR2006_Option[std::size_t(i)] =
            Named(new QRadioButton(texts.Strings(TextZoneNumber).arg(i + 1), g2006), QStringLiteral("BBR2006_Option_%1").arg(i));
        l2006->addWidget(BBR2006_Option[std::size_t(i)]);
        // clicked follows a user's action but not setChecked, so Form_Load can preset the buttons
        // without writing a zone back. Button 0 stores 1, which leaves 0 free for no zone.
        connect(BBR2006_Option[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { zone2006_ = std::int16_t(i + 1); });
    }
    l2006->addStretch(1);
    auto* g2008 = Named(new QGroupBox(texts.Strings(TextZoneDivision).arg(2008), this), QStringLiteral("BBR2008"));
    auto* l2008 = new QVBoxLayout(g2008);
    for (int i = 0; i < 3; ++i) {
        BBR2008_Option[std::size_t(i)] =
            Named(new QRadioButton(texts.Strings(TextZoneNumber).arg(i + 1), g2008), QStringLiteral("BBR2008_Option_%1").arg(i));
        l2008->addWidget(BBR2008_Option[std::size_t(i)]);
        // The group box is the parent of these buttons, so they exclude one another but not those
        // of the other division.
        connect(BBR2008_Option[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { zone2008_ = std::int16_t(i + 1); });
    }
    groups->addWidget(g2006);
    groups->addWidget(g2008);
    layout->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Command2"), TextOk);
    auto* skip = Named(new QPushButton(this), QStringLiteral("Command3"), TextSkip);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(skip);
    layout->addLayout(buttons);
    // The check box is read only here, so a tick changed before skipping is dropped.
    connect(ok, &QPushButton::clicked, this, [this] {
        ask_ = BBRZon->isChecked() ? 1 : 0;
        accept();
    });
    // Escape goes to reject without passing through this handler, so it leaves the zones as they
    // are.
    connect(skip, &QPushButton::clicked, this, [this] {
        zone2006_ = 0;
        zone2008_ = 0;
        reject();
    });
    SetFormLanguageTexts(*this, texts);
}

void BBRASK::Form_Load()
{
    BBRZon->setChecked(ask_ == 1);
    // The zones the climate already has are shown as chosen.
    for (int i = 0; i < 2; ++i)
        BBR2006_Option[std::size_t(i)]->setChecked(zone2006_ == i + 1);
    // Zone 3 checks button 2; zone 0 matches no button.
    for (int i = 0; i < 3; ++i)
        BBR2008_Option[std::size_t(i)]->setChecked(zone2008_ == i + 1);
}

}  // namespace kr7
