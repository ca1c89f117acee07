/*
 * Edits a project's building category, apartment count and climate zone through pointers fetched
 * again at each opening. Load copies the values into the controls, and categoryStep decides
 * whether the count is shown. Until ok runs, edits live in the widgets alone, so Cancel has
 * nothing to undo. ok checks first, then writes through the pointers and reports a change once.
 */
#include "input/building_dialogs/byggnad.h"

#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {
constexpr int FirstCategoryText = 9932;  // 12 categories
constexpr int FirstZoneText = 9944;      // zones 1..3; "ospecifierad" is the first category's text
}  // namespace

// values_ is initialised by calling valuesOf_, so valuesOf_ must stay declared before it in the
// class.
Byggnad::Byggnad(std::function<ByggnadValues()> values, Prompt& prompt, const Texts& texts,
                 std::function<void()> changed, QWidget* parent)
    : QDialog(parent), valuesOf_(std::move(values)), values_(valuesOf_()), changed_(std::move(changed)), texts_(texts),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Byggnad"));
    setProperty("Tag", 9950);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 9947), 0, 0);
    TypAvByggnad_ = Named(new QComboBox(this), QStringLiteral("TypAvByggnad"));
    // An entry's index is the category number that ok stores, so the order of the texts matters:
    // index 2 takes text 9934 and index 11 takes 9943.
    for (int i = 0; i < 12; ++i)
        TypAvByggnad_->addItem(texts.Strings(FirstCategoryText + i));
    grid->addWidget(TypAvByggnad_, 1, 0);
    AntLgt_Label_ = Named(new QLabel(this), QStringLiteral("AntLgt_Label"), 9948);
    AntLgt_ = Named(new QLineEdit(this), QStringLiteral("AntLgt"));
    grid->addWidget(AntLgt_Label_, 0, 1);
    grid->addWidget(AntLgt_, 1, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), 9949), 2, 0);
    BBRKlimatZon_ = Named(new QComboBox(this), QStringLiteral("BBRKlimatZon"));
    // The unspecified entry comes first, so that index and stored zone agree: zone 3 is entry 3,
    // with text 9946.
    BBRKlimatZon_->addItem(texts.Strings(FirstCategoryText));
    for (int z = 0; z < 3; ++z)
        BBRKlimatZon_->addItem(texts.Strings(FirstZoneText + z));
    grid->addWidget(BBRKlimatZon_, 3, 0, 1, 2);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* okButton = Named(new QPushButton(this), QStringLiteral("ok"), 596);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 287);
    cancel->setProperty("CancelsInput", true);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetFormLanguageTexts(*this, texts);

    // The count is a whole number: a typed fraction is rounded, halves to the even neighbour.
    fields_.add(
        AntLgt_, 9948, 0, 32767, [this] { return double(*values_.apartments); },
        [this](double v) { *values_.apartments = std::int16_t(std::nearbyint(v)); });
    onChange(TypAvByggnad_, [this] { categoryStep(); });
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    Load();
}

void Byggnad::Show()
{
    Load();
    ShowInFront(*this);
}

void Byggnad::Load()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    nameEntries();
    // The count field reads and writes through values_, so replacing it here points the field at
    // the project open now.
    values_ = valuesOf_();
    const int category = *values_.category;
    // A number outside the list shows entry 0, so 40 appears as the first category. The project
    // keeps 40 until OK, which then stores 0.
    TypAvByggnad_->setCurrentIndex(category >= 0 && category <= 11 ? category : 0);
    // Called directly as well, because setting the index a combo box already has emits no change
    // signal.
    categoryStep();
    const int zone = *values_.zone;
    BBRKlimatZon_->setCurrentIndex(zone >= 0 && zone <= 3 ? zone : 0);
    categoryStep();
    AntLgt_->setText(QString::number(*values_.apartments));
}

void Byggnad::nameEntries()
{
    // Renaming the entries in place keeps the selected index, which clearing and refilling the
    // list would lose.
    for (int i = 0; i < 12; ++i)
        TypAvByggnad_->setItemText(i, texts_.Strings(FirstCategoryText + i));
    BBRKlimatZon_->setItemText(0, texts_.Strings(FirstCategoryText));
    for (int z = 0; z < 3; ++z)
        BBRKlimatZon_->setItemText(z + 1, texts_.Strings(FirstZoneText + z));
}

void Byggnad::followLanguage()
{
    nameEntries();
}

void Byggnad::categoryStep()
{
    // The count belongs to dwellings.
    const bool dwelling = TypAvByggnad_->currentIndex() == 2;
    // Hiding leaves the text in the box, so a typed count is still there when the dwelling
    // category is chosen again.
    AntLgt_->setVisible(dwelling);
    AntLgt_Label_->setVisible(dwelling);
}

void Byggnad::ok()
{
    // Copies of the numbers, since the writes below go through the same pointers.
    const std::int16_t before[] = {*values_.category, *values_.zone, *values_.apartments};
    const float factorBefore = *values_.zoneFactor;
    // The count is checked first: a refused count stores nothing at all.
    if (!fields_.checkAll())
        return;
    *values_.category = std::int16_t(TypAvByggnad_->currentIndex());
    const int zone = BBRKlimatZon_->currentIndex();
    *values_.zone = std::int16_t(zone);
    // Zones 1, 2 and 3 give factors 2, 1 and 0. The unspecified zone leaves the factor as it was.
    if (zone >= 1 && zone <= 3)
        *values_.zoneFactor = float(3 - zone);
    // Stores the count through the setter given in the constructor, so it must come before the
    // comparison below.
    fields_.acceptAll();
    // The factor is compared on its own because it can change while the zone does not: zone 2
    // stored with factor 0 becomes factor 1 on OK.
    const bool change = before[0] != *values_.category || before[1] != *values_.zone ||
                        before[2] != *values_.apartments || factorBefore != *values_.zoneFactor;
    if (change && changed_)
        changed_();
    accept();
}

}  // namespace kr7
