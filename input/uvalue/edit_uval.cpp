/*
 * Edits a working copy of the material library, with the list on the left and the chosen row's
 * values on the right. Form_Load() fills table_ from library_, the controls change the rows of
 * table_, and OK writes them back and renumbers the twelve layers of the calculator in the
 * settings. Cancel closes without writing, while restoring changes library_ at once. The list and
 * table_.rows have to keep the same order, because the list's row is the index into the rows. The
 * loading_ mark tells the handlers that code, not the user, is filling the controls.
 */
#include "input/uvalue/edit_uval.h"

#include "core/base/conversions.h"
#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/envelope/material.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers in the language texts, read through text(); several also serve as a widget's tag for the
// translation.
constexpr int CaptionText = 655;
constexpr int LambdaLabelText = 670;
constexpr int ThicknessLabelText = 669;
constexpr int FullText = 677;
constexpr int RestoreText = 678;
constexpr int SortingText = 692;
constexpr int SortText = 663;
constexpr int NotStoredText = 9641;
constexpr int EditText = 4696;
constexpr int VerifyText = 4697;
constexpr int SaveText = 4698;
constexpr int RemoveQuestionText = 4699;
constexpr int RemoveTitleText = 4700;
constexpr int NewMaterialText = 5759;

}  // namespace

Edit_Uval::Edit_Uval(envelope::Material& library, ProgramSettings& settings, Prompt& prompt, const Texts& texts,
                     EditUvalHooks hooks, QWidget* parent)
    : QDialog(parent),
      library_(library),
      settings_(settings),
      prompt_(prompt),
      texts_(texts),
      hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Edit_Uval"));
    setProperty("Tag", CaptionText);
    // The widgets have to exist before they can be translated. Form_Load() goes last, so that the
    // caption design() picks for the first material is not replaced by the one of the label's tag.
    build();
    SetFormLanguageTexts(*this, texts_);
    Form_Load();
}

QString Edit_Uval::text(int n) const { return texts_.Strings(n); }

// Null when no row is chosen. The pointer goes straight into table_.rows, so it must not be kept
// across adding, removing, sorting or loading.
envelope::MaterialRow* Edit_Uval::selected()
{
    const int r = list_->currentRow();
    return r >= 0 && r < int(table_.rows.size()) ? &table_.rows[r] : nullptr;
}

void Edit_Uval::build()
{
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    left->addWidget(Named(new QLabel(QStringLiteral("Material"), this), QStringLiteral("komentersrad_0"), 673));
    list_ = Named(new QListWidget(this), QStringLiteral("lmaterial"));
    // Two filters, because keys reach the list itself while mouse presses reach its viewport;
    // eventFilter() tells them apart by the watched object.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    left->addWidget(list_);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* entries = new QGridLayout;
    right->addLayout(entries);
    auto label = [this](const char* name, const char* caption, int tag) {
        return Named(new QLabel(QString::fromUtf8(caption), this), QString::fromUtf8(name), tag);
    };
    nr_ = Named(new QLineEdit(this), QStringLiteral("nr"));
    nr_->setReadOnly(true);  // editing the number has no effect
    name_ = Named(new QLineEdit(this), QStringLiteral("namnet"));
    property_ = Named(new QLineEdit(this), QStringLiteral("egenskap"));
    thickness_ = Named(new QLineEdit(this), QStringLiteral("Tjocklek"));
    propertyLabel_ = label("komentersrad_4", "Lamdavärde [W/m,K]", LambdaLabelText);
    thicknessLabel_ = label("komentersrad_5", "Typisk tjocklek [mm]", ThicknessLabelText);
    entries->addWidget(label("komentersrad_1", "Valt material nr", 674), 0, 0);
    entries->addWidget(nr_, 0, 1);
    entries->addWidget(label("komentersrad_2", "Namn på material", 672), 1, 0);
    entries->addWidget(name_, 1, 1);
    auto* kinds = Named(new QGroupBox(QStringLiteral("Typ av data"), this), QStringLiteral("komentersrad_3"), 671);
    auto* kindLayout = new QVBoxLayout(kinds);
    const char* kindCaptions[3] = {"&Värmeledande matrial", "&Luftspalt (typiskt värde)", "&Material med fixt värmemotstånd"};
    const int kindTags[3] = {667, 668, 658};
    auto* kindGroup = new QButtonGroup(this);
    for (int t = 0; t < 3; ++t) {
        types_[t] = Named(new QRadioButton(QString::fromUtf8(kindCaptions[t]), kinds), QStringLiteral("typ_%1").arg(t), kindTags[t]);
        kindGroup->addButton(types_[t], t);
        kindLayout->addWidget(types_[t]);
    }
    entries->addWidget(kinds, 2, 0, 1, 2);
    entries->addWidget(propertyLabel_, 3, 0);
    entries->addWidget(property_, 3, 1);
    entries->addWidget(thicknessLabel_, 4, 0);
    entries->addWidget(thickness_, 4, 1);
    verify_ = Named(new QCheckBox(QStringLiteral("Verifiera borttagning"), this), QStringLiteral("Verify"), VerifyText);
    verify_->setChecked(true);
    right->addWidget(verify_);

    auto button = [this](const char* name, const char* caption, int tag) {
        return Named(new QPushButton(QString::fromUtf8(caption), this), QString::fromUtf8(name), tag);
    };
    QPushButton* add = button("Addera", "&Lägg till ett material", 662);
    edit_ = button("Edit", "&Ändra", EditText);
    takeaway_ = button("takeaway", "&Ta bort ett material", 661);
    sort_ = button("Sortk", "&Sortera", SortText);
    QPushButton* restore = button("ater", "&Återställ orginal-lista", 660);
    QPushButton* print = button("skriv", "Skriv &ut", 38);
    QPushButton* ok = button("ok_k", "&OK", 286);
    save_ = button("Save_file", "Spara ", SaveText);
    QPushButton* cancel = button("cancel_k", "&Avbryt", 287);
    cancel->setProperty("CancelsInput", true);
    edit_->setEnabled(false);
    takeaway_->setEnabled(false);
    save_->hide();
    print->setVisible(bool(hooks_.print));
    auto* buttons = new QGridLayout;
    QPushButton* all[] = {add, edit_, takeaway_, sort_, restore, print, ok, save_, cancel};
    for (int i = 0; i < 9; ++i)
        buttons->addWidget(all[i], i / 2, i % 2);
    right->addLayout(buttons);
    // Shown while the list prints, with the button that stops it.
    printPanel_ = Named(new QWidget(this), QStringLiteral("Utskr_panel"));
    auto* panelLayout = new QHBoxLayout(printPanel_);
    auto* stop = Named(new QPushButton(QStringLiteral("&Avbryrt"), printPanel_), QStringLiteral("abrutskr"), 287);
    panelLayout->addWidget(stop);
    printPanel_->hide();
    right->addWidget(printPanel_);
    right->addStretch();

    fields_.add(property_, LambdaLabelText, 0, input_ranges::SingleMax, [this] { return selected() ? double(selected()->Lambda) : 0.0; },
                [this](double v) {
                    if (selected())
                        selected()->Lambda = float(v);
                });
    fields_.add(thickness_, ThicknessLabelText, 0, 32767, [this] { return selected() ? double(selected()->Thickness) : 0.0; },
                [this](double v) {
                    if (selected())
                        selected()->Thickness = CInt(v);
                });

    onChange(list_, [this](int row) { rowChosen(row); }, &loading_);
    onChange(name_, [this](const QString& t) {
        if (envelope::MaterialRow* row = selected()) {
            row->Name = t;
            list_->currentItem()->setText(t);
        }
    }, &loading_);
    // While the typed text gives no value, the row keeps the last one that did; ok_k_Click()
    // checks the fields before anything is written.
    onChange(property_, [this] {
        if (envelope::MaterialRow* row = selected(); row && fields_.value(property_))
            row->Lambda = float(*fields_.value(property_));
    }, &loading_);
    onChange(thickness_, [this] {
        if (envelope::MaterialRow* row = selected(); row && fields_.value(thickness_))
            row->Thickness = CInt(*fields_.value(thickness_));
    }, &loading_);
    for (int t = 0; t < 3; ++t)
        onChange(types_[t], [this, t](bool on) {
            // A switch fires for the button going off as well as for the one going on; only the
            // latter carries the new kind.
            if (!on)
                return;
            if (envelope::MaterialRow* row = selected()) {
                row->Types = std::int16_t(t);
                design(t);
            }
        }, &loading_);
    connect(add, &QPushButton::clicked, this, [this] { Addera_Click(); });
    connect(edit_, &QPushButton::clicked, this, [this] { lockEntries(false); });
    connect(takeaway_, &QPushButton::clicked, this, [this] { takeaway_Click(); });
    connect(sort_, &QPushButton::clicked, this, [this] { Sortk_Click(); });
    connect(restore, &QPushButton::clicked, this, [this] { ater_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { skriv_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_k_Click(); });
    connect(save_, &QPushButton::clicked, this, [this] {
        ok_k_Click();
        save_->hide();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(stop, &QPushButton::clicked, this, [this] { printAborted_ = true; });
    resize(720, 520);
}

// Also used after a restore. The layers' material numbers are noted together with the rows,
// because ok_k_Click() looks them up as they were at the load.
void Edit_Uval::Form_Load()
{
    table_.load(library_);
    for (int k = 0; k < 12; ++k)
        layerLoadNr_[k] = settings_.LagerMaterial_T(k)->nr;
    fillList();
    // Choosing row 0 calls rowChosen() through the list's signal; an empty list sends none, so the
    // controls are cleared by a direct call.
    if (!table_.rows.empty())
        list_->setCurrentRow(0);
    else
        rowChosen(-1);
}

void Edit_Uval::fillList()
{
    // Clearing and refilling would otherwise pass through rowChosen(). Afterwards the callers have
    // to choose a row again.
    auto mark = loading_.set();
    list_->clear();
    for (const envelope::MaterialRow& row : table_.rows)
        list_->addItem(row.Name);
}

// Shows the chosen row and locks its entries until Edit or Addera_Click() opens them. The values
// come from selected(), so row has to be the list's current one; -1 clears the boxes and disables
// both buttons. Without the mark, filling the boxes would write their texts back into the row.
void Edit_Uval::rowChosen(int row)
{
    auto mark = loading_.set();
    const envelope::MaterialRow* r = selected();
    nr_->setText(r ? QString::number(row) : QString());
    name_->setText(r ? r->Name : QString());
    property_->setText(r ? PlainText(DynamicValue(r->Lambda)) : QString());
    thickness_->setText(r ? QString::number(r->Thickness) : QString());
    lockEntries(true);
    takeaway_->setEnabled(r != nullptr);
    edit_->setEnabled(r != nullptr);
    if (r)
        design(r->Types);
}

// Sets the entries for a kind: 0 shows property and thickness, 1 the thickness alone, 2 the
// property alone. Another value is shown as 2, so 5 selects the third button with text 676, while
// the row keeps its 5 because the mark silences the button's handler.
void Edit_Uval::design(int type)
{
    auto mark = loading_.set();
    const int shown = type == 0 || type == 1 ? type : 2;
    types_[shown]->setChecked(true);
    propertyLabel_->setText(text(type == 0 ? LambdaLabelText : type == 1 ? 675 : 676));
    thicknessLabel_->setText(text(ThicknessLabelText));
    thicknessLabel_->setVisible(shown != 2);
    property_->setVisible(shown != 1);
    thickness_->setVisible(shown != 2);
}

void Edit_Uval::lockEntries(bool locked)
{
    for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(property_), static_cast<QWidget*>(thickness_)})
        w->setEnabled(!locked);
    for (QRadioButton* b : types_)
        b->setEnabled(!locked);
}

void Edit_Uval::Addera_Click()
{
    const QString name = text(NewMaterialText);
    if (!table_.add(name)) {
        prompt_.message(text(FullText), Buttons::Ok, Icon::Exclamation);
        return;
    }
    {
        auto mark = loading_.set();
        list_->addItem(name);
    }
    list_->setCurrentRow(int(table_.rows.size()) - 1);
    // Has to follow the choice of the new row, since rowChosen() locks the entries.
    lockEntries(false);
    name_->setFocus();
}

void Edit_Uval::takeaway_Click()
{
    const int p = list_->currentRow();
    if (table_.rows.empty() || p < 0) {
        prompt_.beep();
        return;
    }
    if (verify_->isChecked()
        && prompt_.message(text(RemoveQuestionText) + QString::number(p) + QLatin1Char(' ') + table_.rows[p].Name,
                           Buttons::YesNo, Icon::Question, text(RemoveTitleText))
               != Answer::Yes)
        return;
    table_.remove(p);
    fillList();
    // The next material moves up into the place, or the new last one is chosen: with 5 rows,
    // removing row 4 gives min(4, 3) = 3. Removing the only row gives -1, and rowChosen() then
    // clears the boxes.
    const int next = std::min(p, int(table_.rows.size()) - 1);
    if (next >= 0)
        list_->setCurrentRow(next);
    rowChosen(next);
}

void Edit_Uval::Sortk_Click()
{
    const int row = list_->currentRow();
    sort_->setText(text(SortingText));
    table_.sort();
    fillList();
    sort_->setText(text(SortText));
    // The place in the list is chosen again, not the material, so another material may stand there
    // after sorting.
    if (row >= 0 && row < int(table_.rows.size()))
        list_->setCurrentRow(row);
    rowChosen(list_->currentRow());
}

void Edit_Uval::ater_Click()
{
    // The program's own yes/no question: every answer but its no restores.
    MessageBoxes boxes(prompt_, texts_);
    if (boxes.OkForm(text(RestoreText)) == BoxAnswers::No)
        return;
    // This changes library_ itself, without waiting for OK, and the reload drops the edits in
    // table_. Cancel does not bring the old list back.
    library_.Initialize(texts_);
    Form_Load();
}

// Writes the edits back and leaves the dialog open, so it can run several times on one load. An
// entry that fails its check stops it before the library or a layer is changed.
void Edit_Uval::ok_k_Click()
{
    if (!fields_.checkAll())
        return;
    const std::vector<std::int16_t> moved = table_.writeBack(library_);
    // The calculator's layers follow their materials; a layer whose material is gone loses it.
    for (int k = 0; k < 12; ++k) {
        LayerPart& layer = *settings_.LagerMaterial_T(k);
        // The lookup goes by the number from the load, not by layer.nr, which an earlier OK may
        // have changed. If material 5 now stands at 4, each OK asks for 5 and gets 4; asking for 4
        // would find another material's place.
        if (const std::optional<std::int16_t> nr = envelope::MaterialTable::newNumber(layerLoadNr_[k], moved)) {
            layer.nr = *nr;
        } else {
            layer.nr = 0;
            layer.Exist = false;
        }
    }
    // The layers' numbers and the rows' numbers stay those of the load: a second OK maps them again
    // to where the materials stand then, and a layer whose material was removed keeps none.
    if (hooks_.layersMoved)
        hooks_.layersMoved();
    // A failed store only brings the message: library_ and the layers keep their new values in
    // memory.
    if (hooks_.storeLibrary && !hooks_.storeLibrary())
        prompt_.message(text(NotStoredText), Buttons::Ok, Icon::Exclamation);
}

void Edit_Uval::skriv_Click()
{
    if (!hooks_.print)
        return;
    // The job starts first (the printer dialog, when one is asked for, comes before the panel).
    hooks_.print(
        table_.rows,
        [this] {
            // Reset here, so that a stop from an earlier job does not end this one.
            printAborted_ = false;
            printPanel_->show();
            QApplication::processEvents();
        },
        [this] {
            // The job polls this; handling the waiting events first is what lets a click on the
            // stop button set printAborted_.
            QApplication::processEvents();
            return printAborted_;
        });
    // The panel goes when the call returns, so the hook has to finish the job before returning.
    printPanel_->hide();
}

// Mouse presses are passed on, so the list still chooses its row; Delete and F1 are used up here
// and do not reach the list.
bool Edit_Uval::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse button pressed anywhere in the list, on a row or below the last, offers "Spara ".
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        save_->show();
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            takeaway_Click();
            return true;
        }
        // The list has no help file of its own: F1 says so.
        if (key == Qt::Key_F1) {
            prompt_.message(QStringLiteral("HELP FILE ?"), Buttons::Ok);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kr7
