/*
 * Shows one line per facade and passes the number of the chosen one to the edit callback given by
 * the caller. The constructor builds the widgets, translates them, connects the signals and
 * selects a row, in that order; after that the button and a double click both go through
 * Facade_Edit_Click. The dialog changes no facade itself, so OK and Cancel differ only in the
 * result they give.
 */
#include "input/uvalue/walls_list.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/envelope/simple_facades.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Numbers of texts in the language table. The line prefix is looked up directly, because list
// lines are not widgets; the others are attached to their widgets and filled in by
// SetFormLanguageTexts.
constexpr int WallsCaptionText = 4707;
constexpr int FacadeCountText = 4704;
constexpr int FacadeLineText = 4708;
constexpr int EditFacadeText = 4696;
constexpr int AddFacadeText = 4705;
constexpr int RemoveFacadeText = 4706;
constexpr int OkText = 16, CancelText = 15;  // "Ok", "Avbryt" 

}  // namespace

// The facades and texts are used during construction only. The edit callback is kept, so whatever
// it refers to must live as long as the dialog.
Walls::Walls(envelope::Walls_Class& facades, const Texts& texts, std::function<void(int)> edit, QWidget* parent)
    : QDialog(parent), edit_(std::move(edit))
{
    setObjectName(QStringLiteral("Walls"));
    setWindowTitle(QStringLiteral("Väggar"));
    setProperty("Tag", WallsCaptionText);
    auto* layout = new QVBoxLayout(this);
    auto* count = new QHBoxLayout;
    count->addWidget(Named(new QLabel(QStringLiteral("Antal fasader"), this), QStringLiteral("NrOfFacades_Label"), FacadeCountText));
    auto* number = Named(new QLineEdit(QString::number(facades.NrOfWall()), this), QStringLiteral("NrOfFacades"));
    number->setReadOnly(true);  // the building has its four facades
    number->setMaximumWidth(60);
    count->addWidget(number);
    count->addStretch();
    layout->addLayout(count);
    list_ = Named(new QListWidget(this), QStringLiteral("Facade_List"));
    // Facades count from 1 and list rows from 0, so facade n stands in row n - 1. The names are
    // read here once.
    for (int n = 1; n <= facades.NrOfWall(); ++n)
        list_->addItem(texts.Strings(FacadeLineText) + QString::number(n) + QStringLiteral(": ") + facades.Wall(n).Name);
    layout->addWidget(list_);
    auto* buttons = new QGridLayout;
    edit_button_ = Named(new QPushButton(QStringLiteral("Ändra"), this), QStringLiteral("Facade_Edit"), EditFacadeText);
    auto* add = Named(new QPushButton(QStringLiteral("Lägg till"), this), QStringLiteral("Facade_Add"), AddFacadeText);
    remove_ = Named(new QPushButton(QStringLiteral("Ta bort"), this), QStringLiteral("Facade_Remove"), RemoveFacadeText);
    // The building keeps its four facades: neither adding nor removing one is offered.
    add->setEnabled(false);
    remove_->setEnabled(false);
    auto* cancel = Named(new QPushButton(QStringLiteral("Avbryt"), this), QStringLiteral("Cancel"), CancelText);
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), this), QStringLiteral("Ok"), OkText);
    buttons->addWidget(edit_button_, 0, 0);
    buttons->addWidget(add, 0, 1);
    buttons->addWidget(remove_, 0, 2);
    buttons->addWidget(ok, 1, 1);
    buttons->addWidget(cancel, 1, 2);
    layout->addLayout(buttons);
    // Placed after the last widget is made, so that each one with a text number gets its text in
    // the chosen language; the Swedish literals above are what they start with.
    SetFormLanguageTexts(*this, texts);

    // Without a chosen row the buttons are hidden. Showing the remove button again does not enable
    // it.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        edit_button_->setVisible(row >= 0);
        remove_->setVisible(row >= 0);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Facade_Edit_Click(); });
    connect(edit_button_, &QPushButton::clicked, this, [this] { Facade_Edit_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    // The last facade is chosen at the start.
    list_->setCurrentRow(list_->count() - 1);
    // Needed for an empty list: the row is then set to -1, which it already was, so
    // currentRowChanged is not sent and the buttons would stay visible.
    edit_button_->setVisible(list_->currentRow() >= 0);
    remove_->setVisible(list_->currentRow() >= 0);
}

void Walls::Facade_Edit_Click()
{
    if (list_->currentRow() < 0)
        return;
    // Set before the callback runs, so it can already be read from there. Row 1 gives facade 2.
    SelectedIndex = list_->currentRow() + 1;
    // Calling an empty std::function throws, so a list made without a callback just records the
    // choice.
    if (edit_)
        edit_(SelectedIndex);
}

}  // namespace kr7
