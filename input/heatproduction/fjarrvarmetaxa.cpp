/*
 * Shows a district heating tariff in a modal-style form and edits it on a private working copy,
 * work_. Edit fills that copy from the target, DrawForm puts it on screen, and the number boxes
 * read and write it through callbacks registered in build. Ok_Click reads the form back and copies
 * the result to the target, while Avbryt_Click lets go of the target without writing to it.
 * Loading a file or picking a favourite replaces the contents of work_ and redraws. FileName is
 * the window's own record of the current file; it is taken from work_ in DrawForm and handed back
 * on OK.
 */
#include "input/heatproduction/fjarrvarmetaxa.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include <limits>

namespace kr7 {

namespace {

// Text numbers for the captions, menus and messages below. The arrays are indexed by the loops in
// build, so their order matters: TextSeasons[1] captions the row whose data is season 2, and
// TextModes[1] captions the button for mode 1.
constexpr int TextCaption = 7800;
constexpr int TextLevels = 7801;
constexpr int TextKw = 7802;
constexpr int TextFixed = 7803;
constexpr int TextKrYear = 7804;
constexpr int TextPowerFee = 7805;
constexpr int TextKrKw = 7806;
constexpr int TextSeasons[3] = {7807, 7809, 7810};
constexpr int TextKrKwh = 7808;
constexpr int TextModes[2] = {7811, 7812};
constexpr int TextName = 7813;
constexpr int TextClass = 7814;
constexpr int TextArkiv = 30;
constexpr int TextLoad = 7816;
constexpr int TextSave = 7817;
constexpr int TextSaveAs = 7818;
constexpr int TextAddFav = 7819;
constexpr int TextDelFav = 7820;
constexpr int TextFavourites = 7821;
constexpr int TextStandard = 7822;
constexpr int TextMaxFav = 7823;
constexpr int TextRemoveAsk = 7824;
constexpr int TextRemoveTitle = 7825;
constexpr int TextMissingFile = 7826;
constexpr int TextFilter = 7827;
constexpr int TextAllFiles = 7828;
constexpr int TextBadFile = 7831;
constexpr int TextNoFavourite = 7832;
constexpr int TextReplaceFile = 2359;
constexpr int TextOk = 16;
constexpr int TextCancel = 15;

// A fee may be any amount a Single holds, a rebate too; a power level cannot be negative.
constexpr double MaxAmount = std::numeric_limits<float>::max();

// Takes a float so that the text is made from the precision the tariff stores. The field getter
// widens to double, and narrowing that value again gives back exactly the same float.
QString boxText(float value) { return PlainText(DynamicValue(value)); }

}  // namespace

// build must run before the language texts are set, because the widgets have to exist by then. It
// reads c_, not the parameter, which has been moved from.
Fjarrvarmetaxa::Fjarrvarmetaxa(TariffWindowContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("Fjarrvarmetaxa"));
    setProperty("Tag", TextCaption);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

Fjarrvarmetaxa::~Fjarrvarmetaxa() = default;

void Fjarrvarmetaxa::build()
{
    const Texts& t = c_.texts;
    auto* outer = new QVBoxLayout(this);
    auto* bar = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    outer->setMenuBar(bar);
    QMenu* arkiv = bar->addMenu(t.Strings(TextArkiv));
    arkiv->setObjectName(QStringLiteral("MNU_Arkiv"));
    // Adds a menu entry and returns its action, so that callers can keep the ones whose enabled
    // state changes later. The handler is moved into the connection and outlives this call; the
    // reference to the texts is used during build alone.
    const auto entry = [this, &t](QMenu* menu, const char* name, int text, std::function<void()> run) {
        QAction* a = menu->addAction(t.Strings(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return a;
    };
    entry(arkiv, "mnuLoad", TextLoad, [this] { mnuLoad_Click(); });
    Mnusave_ = entry(arkiv, "Mnusave", TextSave, [this] { Mnusave_Click(); });
    entry(arkiv, "MnusaveAs", TextSaveAs, [this] { MnusaveAs_Click(); });
    arkiv->addSeparator();
    Mnu_AddToFav_ = entry(arkiv, "Mnu_AddToFav", TextAddFav, [this] { Mnu_AddToFav_Click(); });
    Mnu_DelFromFav_ = entry(arkiv, "Mnu_DelFromFav", TextDelFav, [this] { Mnu_DelFromFav_Click(); });
    QMenu* fav = bar->addMenu(t.Strings(TextFavourites));
    fav->setObjectName(QStringLiteral("Mnu_Fav_H"));
    // The sixteen actions are made once. Entry 0 is the standard tariff; 1 to 15 start without
    // text, and drawFavourites later names or hides them. n is captured by value, so each action
    // keeps its own number.
    for (int n = 0; n <= 15; ++n) {
        QAction* a = fav->addAction(n == 0 ? t.Strings(TextStandard) : QString());
        a->setObjectName(QStringLiteral("Mnu_Fav_%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { Mnu_Fav_Click(n); });
        Mnu_Fav_[std::size_t(n)] = a;
    }

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Columns: caption, the classes 0..4 (and level 5), unit.
    for (int c = 0; c <= 5; ++c) {
        auto* head = Named(new QLabel(this), QStringLiteral("Klass_%1").arg(c));
        head->setText(t.Strings(TextClass) + QLatin1Char(' ') + QString::number(c));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, 1 + c);
    }
    int row = 1;
    // Makes a right-aligned box named after its row and index, such as FAST_AVGIFT_3. The name is
    // decoded as UTF-8 because one of the row names contains Å, which takes two bytes there.
    const auto line = [&](const char* name, int index) {
        auto* box = Named(new QLineEdit(this), QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(index));
        box->setMinimumWidth(70);
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    // Puts the caption in column 0 and the unit in column 7 of the current row. row is captured by
    // reference, so this has to be called before row is advanced.
    const auto caption = [&](int text, int unitText, const QString& name) {
        grid->addWidget(Named(new QLabel(this), name + QStringLiteral("_Label"), text), row, 0);
        grid->addWidget(Named(new QLabel(this), name + QStringLiteral("_Unit"), unitText), row, 7);
    };
    caption(TextLevels, TextKw, QStringLiteral("EFFEKT_NIVÅ"));
    // Six levels against five classes: this row fills columns 1 to 6, while the fee rows below
    // stop at column 5.
    for (int i = 0; i <= 5; ++i) {
        EFFEKT_NIVÅ_[std::size_t(i)] = line("EFFEKT_NIVÅ", i);
        grid->addWidget(EFFEKT_NIVÅ_[std::size_t(i)], row, 1 + i);
    }
    ++row;
    caption(TextFixed, TextKrYear, QStringLiteral("FAST_AVGIFT"));
    for (int c = 0; c <= 4; ++c) {
        FAST_AVGIFT_[std::size_t(c)] = line("FAST_AVGIFT", c);
        grid->addWidget(FAST_AVGIFT_[std::size_t(c)], row, 1 + c);
    }
    ++row;
    caption(TextPowerFee, TextKrKw, QStringLiteral("EFFEKT_AVGIFT"));
    for (int c = 0; c <= 4; ++c) {
        EFFEKT_AVGIFT_[std::size_t(c)] = line("EFFEKT_AVGIFT", c);
        grid->addWidget(EFFEKT_AVGIFT_[std::size_t(c)], row, 1 + c);
    }
    ++row;
    static const char* const seasonNames[3] = {"ENERGI_VINTER_AVGIFT", "ENERGI_VARHOST_AVGIFT", "ENERGI_SOMMAR_AVGIFT"};
    for (int s = 0; s < 3; ++s) {
        caption(TextSeasons[s], TextKrKwh, QString::fromUtf8(seasonNames[s]));
        for (int c = 0; c <= 4; ++c) {
            ENERGI_[std::size_t(s)][std::size_t(c)] = line(seasonNames[s], c);
            grid->addWidget(ENERGI_[std::size_t(s)][std::size_t(c)], row, 1 + c);
        }
        ++row;
    }
    // Radio buttons with the same parent exclude one another by default in Qt, so checking one in
    // DrawForm clears the other. The index is the mode value that ReadForm stores.
    for (int m = 0; m < 2; ++m) {
        Effektavgiftberäkning_[std::size_t(m)] =
            Named(new QRadioButton(this), QStringLiteral("Effektavgiftberäkning_%1").arg(m), TextModes[m]);
        grid->addWidget(Effektavgiftberäkning_[std::size_t(m)], row++, 0, 1, 8);
    }
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Namn_Label"), TextName), row, 0);
    Namn_ = Named(new QLineEdit(this), QStringLiteral("Namn"));
    grid->addWidget(Namn_, row, 1, 1, 6);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), TextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Avbryt"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    onClick(ok, [this] { Ok_Click(); });
    onClick(cancel, [this] { Avbryt_Click(); });

    // The number fields read and write the working copy.
    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    // Binds a box to one value of work_, addressed by kind, season and index. Kind 4 is the
    // levels, 3 the fixed fee, 2 the power fee and 1 the energy fee; season is 0 except for
    // energy. The callbacks reach work_ through this, so they stay valid when work_ is assigned a
    // new tariff.
    const auto add = [this](QLineEdit* box, int nameText, std::int16_t kind, std::int16_t season, std::int16_t index) {
        const auto name = [nameText, index](const Texts& texts) {
            return NumberFields::withoutAccelerators(texts.Strings(nameText)) + QLatin1Char(' ') + QString::number(index);
        };
        // Levels start at zero, while fees may go equally far below it. Both ends lie within the
        // float range, which keeps the narrowing in the setter defined.
        const double lowest = kind == 4 ? 0.0 : -MaxAmount;
        fields_->add(
            box, name, lowest, MaxAmount, [this, kind, season, index] { return double(work_.Data(kind, season, index)); },
            [this, kind, season, index](double v) { work_.SetData(kind, season, index, float(v)); },
            [](double v) { return boxText(float(v)); });
    };
    for (std::int16_t i = 0; i <= 5; ++i)
        add(EFFEKT_NIVÅ_[std::size_t(i)], TextLevels, 4, 0, i);
    // Seasons count from 1 in the tariff but from 0 in the arrays. Season 2 of class 3 is thus
    // ENERGI_[1][3], captioned by TextSeasons[1].
    for (std::int16_t c = 0; c <= 4; ++c) {
        add(FAST_AVGIFT_[std::size_t(c)], TextFixed, 3, 0, c);
        add(EFFEKT_AVGIFT_[std::size_t(c)], TextPowerFee, 2, 0, c);
        for (std::int16_t s = 1; s <= 3; ++s)
            add(ENERGI_[std::size_t(s - 1)][std::size_t(c)], TextSeasons[s - 1], 1, s, c);
    }
}

// Asks the callback on every use, so a changed folder takes effect at once. Without a callback the
// folder is an empty string.
QString Fjarrvarmetaxa::folder() const { return c_.favouritesFolder ? c_.favouritesFolder() : QString(); }

// Holds the tariff by reference, so the object must live until the dialog is closed with OK or
// cancel. Use the other overload when it may be replaced or disappear meanwhile.
void Fjarrvarmetaxa::Edit(Taxesystem_Class& tariff, const QString& master)
{
    Edit([&tariff] { return &tariff; }, master);
}

// Keeps the function rather than the pointer it returns, since Ok_Click calls it again to find the
// target at that moment. If it is empty or returns null, the form starts from a default tariff.
void Fjarrvarmetaxa::Edit(TariffOf tariff, const QString& master)
{
    target_ = std::move(tariff);
    Master = master;
    const Taxesystem_Class* t = target_ ? target_() : nullptr;
    work_ = t ? *t : Taxesystem_Class{};
    DrawForm();
}

// Overwrites everything typed in the form with work_, including the window's file name. Call it
// after work_ and its FileName are final.
void Fjarrvarmetaxa::DrawForm()
{
    fields_->showAll();
    // Any mode other than 1 shows as button 0. A stored 2 would therefore appear as mode 0, and
    // ReadForm would then write 0.
    Effektavgiftberäkning_[work_.EffektberäkningsTyp == 1 ? 1 : 0]->setChecked(true);
    Namn_->setText(work_.Namn);
    FileName = work_.FileName;
    Mnusave_->setEnabled(!FileName.isEmpty());
    drawFavourites();
}

// Moves the form into work_. The numbers go first: if a box is not accepted, the method returns
// before the mode and name are touched, and the caller must not go on.
bool Fjarrvarmetaxa::ReadForm()
{
    if (!fields_->acceptAll())
        return false;
    if (Effektavgiftberäkning_[0]->isChecked())
        work_.EffektberäkningsTyp = 0;
    else if (Effektavgiftberäkning_[1]->isChecked())
        work_.EffektberäkningsTyp = 1;
    work_.Namn = Namn_->text();
    return true;
}

void Fjarrvarmetaxa::drawFavourites()
{
    // Must come first, because the count and names used below are read from work_ after this call.
    work_.DrawFavorits(folder());
    Mnu_Fav_[0]->setText(c_.texts.Strings(TextStandard));
    for (int n = 1; n <= 15; ++n) {
        // With three favourites, entries 1 to 3 get their names and 4 to 15 are emptied and
        // hidden.
        const bool used = n <= work_.StandardTaxa_Antal;
        Mnu_Fav_[std::size_t(n)]->setText(used ? work_.FavoritNamn(n) : QString());
        Mnu_Fav_[std::size_t(n)]->setVisible(used);
    }
    Mnu_AddToFav_->setEnabled(work_.StandardTaxa_Antal < Taxesystem_Class::MaxFavourites);
    Mnu_DelFromFav_->setEnabled(work_.StandardTaxa_Antal >= 1);
}

// A rejected number leaves the dialog open with the target still held, so the user can correct it
// and press OK again. If the target no longer exists, nothing is stored but the dialog still
// closes as accepted.
void Fjarrvarmetaxa::Ok_Click()
{
    if (!ReadForm())
        return;
    work_.FileName = FileName;
    Taxesystem_Class* target = target_ ? target_() : nullptr;
    if (target) {
        const bool changed =
            !target->sameData(work_) || target->Namn != work_.Namn || target->FileName != work_.FileName;
        if (changed) {
            // The working copy's tariff in one step: fees, levels, mode, name and file; the unit's bill
            // and its owner stay.
            target->CopyOf(work_);
            target->Namn = work_.Namn;
            target->FileName = work_.FileName;
        }
        // The favourites list is not part of the comparison above, so it is handed over even when
        // the tariff itself is unchanged.
        target->StandardTaxa_Antal = work_.StandardTaxa_Antal;
        target->FavoritNamn = work_.FavoritNamn;
        // From the results window every OK marks the project as changed and calculates, so its cost
        // figures show the tariff as it now is; an OK without a change does so too.
        if (Master == QStringLiteral("Res") && c_.recalculate)
            c_.recalculate(true);
    }
    // Releases the callback, and whatever it captured, before the dialog closes.
    target_ = {};
    accept();
}

void Fjarrvarmetaxa::Avbryt_Click()
{
    target_ = {};
    reject();
}

void Fjarrvarmetaxa::mnuLoad_Click()
{
    const Texts& t = c_.texts;
    FileChoice choice;
    choice.title = t.Strings(TextLoad);
    choice.folder = FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
    choice.fileName = QStringLiteral("*.xml");
    choice.filter = t.Strings(TextFilter) + QStringLiteral(";;") + t.Strings(TextAllFiles);
    const auto path = c_.prompt.openFile(choice);
    if (!path || path->isEmpty())
        return;
    int bad = 0;
    if (!work_.LoadTextFile(*path, &bad)) {
        c_.prompt.message(t.Strings(TextBadFile).arg(QDir::toNativeSeparators(*path)).arg(bad), Buttons::Ok,
                          Icon::Exclamation);
        return;
    }
    // Set before DrawForm, which copies work_.FileName to the window and enables saving from it.
    work_.FileName = *path;
    DrawForm();
}

bool Fjarrvarmetaxa::saveShown(const QString& path)
{
    // What the window shows, without storing it in the working copy.
    const Taxesystem_Class before = work_;
    // Name and mode come straight from the widgets and go into the copy to be written, so ReadForm
    // is not needed here.
    const QString name = Namn_->text();
    const int mode = Effektavgiftberäkning_[1]->isChecked() ? 1 : 0;
    if (!fields_->acceptAll())
        return false;
    // acceptAll has put the typed numbers into work_ through the field setters. They are taken
    // over into shown, and work_ gets its former values back before the write, so a failed write
    // does not alter it either.
    Taxesystem_Class shown = work_;
    shown.Namn = name;
    shown.EffektberäkningsTyp = std::int16_t(mode);
    work_ = before;
    QString error;
    if (!shown.SaveTextFile(path, &error)) {
        ShowWriteFailed(c_.prompt, c_.texts, path, error);
        return false;
    }
    return true;
}

// The window takes the new path once the file has been written. After a cancelled dialog or a
// failed save it keeps the former one, and the Save entry follows whichever applies.
void Fjarrvarmetaxa::MnusaveAs_Click()
{
    const Texts& t = c_.texts;
    FileChoice choice;
    choice.title = t.Strings(TextSave);
    choice.folder = FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
    choice.fileName = QStringLiteral("*.xml");
    choice.filter = t.Strings(TextFilter) + QStringLiteral(";;") + t.Strings(TextAllFiles);
    // A name typed without an ending becomes a tariff file; one of that name, which the dialog did not
    // ask about, is replaced only when the user says so.
    if (const auto path = SaveFileWithExtension(c_.prompt, choice, QStringLiteral("xml"), t.Strings(TextReplaceFile));
        path && !path->isEmpty()) {
        if (saveShown(*path))
            FileName = *path;
    }
    Mnusave_->setEnabled(!FileName.isEmpty());
}

void Fjarrvarmetaxa::Mnusave_Click()
{
    // Without a file there is nothing to overwrite, so saving turns into Save As.
    if (FileName.isEmpty()) {
        MnusaveAs_Click();
        return;
    }
    saveShown(FileName);
}

void Fjarrvarmetaxa::Mnu_AddToFav_Click()
{
    QString error;
    // Worked out before the add, from the count as it stands: with three favourites this is the
    // path of number 4. It serves the message for a failed write.
    const QString path = Taxesystem_Class::FavouritePath(folder(), work_.StandardTaxa_Antal + 1);
    switch (work_.Favorits_Add(folder(), &error)) {
    case Taxesystem_Class::FavouriteAdd::Full:
        c_.prompt.message(c_.texts.Strings(TextMaxFav), Buttons::Ok);
        break;
    case Taxesystem_Class::FavouriteAdd::WriteFailed:
        ShowWriteFailed(c_.prompt, c_.texts, path, error);
        break;
    case Taxesystem_Class::FavouriteAdd::Added:
        // After a successful add the window follows the file name held by work_, so a later save
        // goes there.
        FileName = work_.FileName;
        Mnusave_->setEnabled(true);
        break;
    }
    drawFavourites();
}

void Fjarrvarmetaxa::Mnu_DelFromFav_Click()
{
    if (work_.StandardTaxa_Antal < 1)
        return;
    const Texts& t = c_.texts;
    const auto answer = c_.prompt.inputBox(t.Strings(TextRemoveAsk), t.Strings(TextRemoveTitle), QStringLiteral("1"));
    if (!answer || answer->trimmed().isEmpty())
        return;
    bool isNumber = false;
    // A decimal comma is accepted, so "2,0" means favourite 2.
    const double value = answer->trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber);
    // Zero and negative numbers end the command silently, unlike the other unusable answers, which
    // get a message.
    if (isNumber && value <= 0)
        return;
    // Anything but a whole number up to 15 becomes 0: "2,5", "20" and "abc" all end in the message
    // below. The range is tested before the conversion to int, which would be undefined for a huge
    // value.
    const int k = isNumber && value == std::floor(value) && value <= 15 ? int(value) : 0;
    // The number must name an existing favourite.
    if (k < 1 || !work_.Favorits_Remove(k, folder())) {
        c_.prompt.message(t.Strings(TextNoFavourite).arg(answer->trimmed()), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // A favourite file of the tariff now holds another favourite or is gone: the next save asks.
    if (!FileName.isEmpty() && QFileInfo(FileName).absolutePath() == QFileInfo(Taxesystem_Class::FavouritePath(folder(), 1)).absolutePath() &&
        QFileInfo(FileName).fileName().startsWith(QStringLiteral("Taxa_Fav_"))) {
        // Applies to whichever favourite was removed: with Taxa_Fav_3 open, removing number 1
        // clears the name too. Both copies must go, since DrawForm would otherwise bring the name
        // back from work_.
        work_.FileName.clear();
        FileName.clear();
        Mnusave_->setEnabled(false);
    }
    drawFavourites();
}

// Entry 0 needs no file and resets the working copy to the standard tariff. The others load the
// favourite's file, with separate messages for a file that is gone and one that cannot be read.
// The target stays as it is until OK.
void Fjarrvarmetaxa::Mnu_Fav_Click(int n)
{
    if (n == 0) {
        work_.SetStandard();
        DrawForm();
        return;
    }
    const QString path = Taxesystem_Class::FavouritePath(folder(), n);
    if (!QFile::exists(path)) {
        c_.prompt.message(c_.texts.Strings(TextMissingFile).arg(QDir::toNativeSeparators(path)), Buttons::Ok);
        return;
    }
    int bad = 0;
    if (!work_.LoadTextFile(path, &bad)) {
        c_.prompt.message(c_.texts.Strings(TextBadFile).arg(QDir::toNativeSeparators(path)).arg(bad), Buttons::Ok,
                          Icon::Exclamation);
        return;
    }
    DrawForm();
}

}  // namespace kr7
