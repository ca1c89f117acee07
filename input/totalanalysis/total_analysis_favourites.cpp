// The favourites panel of the total-analysis window ("Administrera"): favourites are added, renamed,
// pointed at a standard package or a template file of the user's own, deleted, or reset to the standard
// set. The panel edits the window's list; "Stäng fönster" brings the menu to it, and the window's OK
// stores it in the settings.
#include "input/totalanalysis/total_analysis_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/total_analysis_texts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace kr7 {

using measure_editor::Entry;
using namespace total_window_texts;

void TotalAnalys::buildFavouritesPanel()
{
    const Texts& t = c_.texts;
    // The panel is drawn over the window's top left corner while it is open, so the window keeps its size.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    adminFav_ = Named(frame, QStringLiteral("AdminFavorits"));
    auto* g = new QGridLayout(adminFav_);
    auto label = [&t](const char* name, int text) { return Named(new QLabel(t.Strings(text)), QString::fromLatin1(name), text); };
    auto button = [this, &t](const QString& name, int text, auto handler) {
        auto* b = Named(new QPushButton(t.Strings(text)), name, text);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    g->addWidget(label("Label4", FavouritesText), 0, 0);
    favList_ = Named(new QListWidget(adminFav_), QStringLiteral("FavoritLista"));
    favList_->setProperty("DataText", true);  // the favourites' own names
    g->addWidget(favList_, 1, 0, 5, 1);
    g->addWidget(label("Label5", FavNameText), 0, 1);
    favName_ = Named(new QLineEdit(adminFav_), QStringLiteral("FavÅText"));
    g->addWidget(favName_, 1, 1, 1, 3);
    g->addWidget(label("Label6", FavMeasureText), 2, 1);
    for (int i = 0; i < 2; ++i) {
        favOption_[std::size_t(i)] =
            Named(new QRadioButton(t.Strings(FavOptionTexts + i)), QStringLiteral("FavAdmOption_%1").arg(i), FavOptionTexts + i);
        g->addWidget(favOption_[std::size_t(i)], 3, 1 + i);
        connect(favOption_[std::size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                FavAdmOption_Click();
        });
    }
    stdList_ = Named(new QComboBox(adminFav_), QStringLiteral("StdÅtgärdslist"));
    g->addWidget(stdList_, 4, 1, 1, 3);
    favFile_ = Named(new QLineEdit(adminFav_), QStringLiteral("FileName2"));
    favFile_->setProperty("DataText", true);  // a path
    g->addWidget(favFile_, 5, 1, 1, 2);
    selFile_ = button(QStringLiteral("SelFile"), 0, [this] { SelFile_Click(); });
    selFile_->setText(QStringLiteral("..."));
    g->addWidget(selFile_, 5, 3);
    // The commands stand in a column beside the boxes, so the panel takes little of the window's height.
    auto* column = new QVBoxLayout;
    addFav_ = button(QStringLiteral("AddFav"), AddFavText, [this] { AddFav_Click(); });
    deleteFav_ = button(QStringLiteral("DeleteFavorit"), DeleteFavText, [this] { DeleteFavorit_Click(); });
    column->addWidget(addFav_);
    column->addWidget(deleteFav_);
    column->addWidget(button(QStringLiteral("Reset"), ResetFavText, [this] { Reset_Click(); }));
    column->addStretch();
    column->addWidget(button(QStringLiteral("AdminFavoritsClose"), CloseFavText, [this] { AdminFavoritsClose_Click(); }));
    g->addLayout(column, 0, 4, 6, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 1);
    favList_->setMaximumHeight(150);

    // Only what the user types or picks is stored: the window fills the boxes under the panel's mark.
    onChange(favList_, [this](int row) {
        if (row >= 0)
            FavoritLista_Click();
    }, &favMark_);
    onChange(favName_, [this](const QString& text) {
        if (SelectedFavourite >= 0 && SelectedFavourite < FavouriteCount())
            FavouriteNames[SelectedFavourite] = text;
    }, &favMark_);
    // Enter in the name box, or leaving it, shows the list again.
    connect(favName_, &QLineEdit::editingFinished, this, [this] {
        if (!favMark_.isSet() && adminFav_->isVisible())
            MNUAdminFavorits_Click();
    });
    onChange(favFile_, [this](const QString& text) {
        if (SelectedFavourite >= 0 && SelectedFavourite < FavouriteCount())
            FavouriteFiles[SelectedFavourite] = text;
    }, &favMark_);
    connect(favFile_, &QLineEdit::returnPressed, this, [this] {
        if (!favMark_.isSet())
            MNUAdminFavorits_Click();
    });
    // A standard package chosen points the favourite at it; its stored name stays until the name is edited.
    onChange(stdList_, [this](int k) {
        if (k < 0 || !c_.settings || SelectedFavourite < 0 || SelectedFavourite >= FavouriteCount())
            return;
        favName_->setText(Entry(c_.texts, StandardFavouritesText, k));
        FavouriteFiles[SelectedFavourite] = c_.settings->TotalAnalys_StdFav_File(k);
    }, &favMark_);

    adminFav_->hide();
}

void TotalAnalys::MNUAdminFavorits_Click()
{
    const auto mark = favMark_.set();
    // Over the window's top left corner, below the menu bar, across the window.
    const QWidget* bar = layout() ? layout()->menuBar() : nullptr;
    const int top = bar ? bar->geometry().bottom() + 1 : 0;
    adminFav_->setGeometry(0, top, width(), adminFav_->sizeHint().height());
    adminFav_->raise();
    favList_->clear();
    for (int i = 0; i < FavouriteCount(); ++i)
        favList_->addItem(shownFavouriteName(i));
    if (FavouriteCount() > 0) {
        favList_->setCurrentRow(FavouriteCount() - 1);
        FavoritLista_Click();
    }
    addFav_->setEnabled(FavouriteCount() < MaxFavourites);
    adminFav_->show();
}

void TotalAnalys::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (adminFav_ && !adminFav_->isHidden())
        adminFav_->resize(width(), adminFav_->height());
}

void TotalAnalys::FavoritLista_Click()
{
    const auto mark = favMark_.set();
    stdList_->clear();
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant(); ++k)
        stdList_->addItem(Entry(c_.texts, StandardFavouritesText, k));
    SelectedFavourite = favList_->currentRow();
    if (SelectedFavourite < 0 || SelectedFavourite >= FavouriteCount())
        return;
    favName_->setText(favList_->currentItem()->text());
    const QString& ref = FavouriteFiles[SelectedFavourite];
    int standard = -1;
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant() && c_.settings && standard < 0; ++k)
        if (ref == c_.settings->TotalAnalys_StdFav_File(k))
            standard = k;
    if (standard >= 0) {
        stdList_->setCurrentIndex(standard);
        favOption_[0]->setChecked(true);
    } else {
        favOption_[1]->setChecked(true);
        favName_->setText(FavouriteNames[SelectedFavourite]);
        favFile_->setText(ref);
    }
    FavAdmOption_Click();
    deleteFav_->setVisible(FavouriteCount() > 1);
}

void TotalAnalys::FavAdmOption_Click()
{
    const bool standard = favOption_[0]->isChecked();
    stdList_->setVisible(standard);
    favFile_->setVisible(!standard);
    selFile_->setVisible(!standard);
}

void TotalAnalys::SelFile_Click()
{
    if (SelectedFavourite < 0 || SelectedFavourite >= FavouriteCount())
        return;
    const std::optional<QString> path = c_.prompt.openFile(templateChoice(0));
    if (!path || path->isEmpty() || !QFileInfo::exists(*path))
        return;
    {
        const auto mark = favMark_.set();
        favFile_->setText(*path);
    }
    FavouriteFiles[SelectedFavourite] = favFile_->text();
}

void TotalAnalys::AddFav_Click()
{
    if (FavouriteCount() >= MaxFavourites)
        return;
    // A new favourite does nothing until it is pointed at a package.
    FavouriteNames << c_.texts.Strings(NewFavouriteText);
    FavouriteFiles << QString();
    MNUAdminFavorits_Click();
}

void TotalAnalys::DeleteFavorit_Click()
{
    const int sel = SelectedFavourite;
    if (sel < 0 || sel >= FavouriteCount() || FavouriteCount() <= 1)
        return;
    if (c_.prompt.message(c_.texts.Strings(DeleteFavQuestionText) + shownFavouriteName(sel), Buttons::YesNo,
                          Icon::Question, c_.texts.Strings(DeleteFavTitleText)) != Answer::Yes)
        return;
    FavouriteNames.removeAt(sel);
    FavouriteFiles.removeAt(sel);
    MNUAdminFavorits_Click();
}

void TotalAnalys::Reset_Click()
{
    if (!c_.settings)
        return;
    if (c_.prompt.message(c_.texts.Strings(ResetFavQuestionText), Buttons::YesNo, Icon::Question,
                          c_.texts.Strings(ResetFavTitleText)) != Answer::Yes)
        return;
    FavouriteNames.clear();
    FavouriteFiles.clear();
    for (int k = 0; k < ProgramSettings::TotalAnalys_StdFav_Ant(); ++k) {
        FavouriteNames << c_.settings->TotalAnalys_StdFav_Name(k);
        FavouriteFiles << c_.settings->TotalAnalys_StdFav_File(k);
    }
    MNUAdminFavorits_Click();
}

void TotalAnalys::AdminFavoritsClose_Click()
{
    const auto mark = favMark_.set();
    deleteFav_->hide();
    adminFav_->hide();
    // The menu shows the favourites as the panel left them.
    buildFavouriteMenu();
}

}  // namespace kr7
