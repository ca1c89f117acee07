// The schedule editor's templates (the global schedules of the working set), template files and the
// local-schedule picker.
#include "input/schedules/power_sche.h"

#include "model/schedules/schedule_template_file.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {
// Upper bound for G_Antal, tested before the count is raised: with 99 templates one more still
// fits, with 100 it is refused.
constexpr int MaxTemplates = 100;
}

// Opens the template panel for a mode that works on an existing template. The mode is kept in
// ArchiveMode_, which Arkiv_ok_Click reads later to decide what OK does; 3 deletes the chosen
// template and 5 loads it.
void PowerSche::openArchive(int mode)
{
    ArchiveMode_ = static_cast<std::int16_t>(mode);
    ShemaGrupp& gs = working();
    exempel2_->hide();
    const int after = mode == 3 ? 2338 : mode == 5 ? 2340 : 2355;
    const int instruction = mode == 3 ? 2339 : mode == 5 ? 2341 : 2356;
    Arkiv_info_->setText(texts_.Strings(2337) + QString::number(gs.G_Antal) + texts_.Strings(after));
    Arkiv_text_->setText(texts_.Strings(instruction));
    Effekttyp_->clear();
    // Templates count from 1 and list rows from 0, so row r stands for template r + 1. The other
    // methods rely on the list being filled in this order.
    for (int i = 1; i <= gs.G_Antal; ++i)
        Effekttyp_->addItem(gs.GShema(i)->Namn);
    archiveListText_.clear();
    Effekttyp_->show();
    Effekttyp_->setEnabled(true);
    // OK stays off until Effekttyp_Click has a row, so a mode that needs a template cannot
    // normally be confirmed without one.
    Arkiv_ok_->setEnabled(false);
    openPanel(Arkiv_);
}

// Opens the same panel in mode 1, which appends the working schedule as a new template. No row has
// to be chosen, so OK is on at once and the picture shows WorkShema_ itself.
void PowerSche::openStoreAsNew()
{
    ArchiveMode_ = 1;
    ShemaGrupp& gs = working();
    Arkiv_info_->setText(texts_.Strings(2337) + QString::number(gs.G_Antal) + texts_.Strings(2338));
    Arkiv_text_->setText(texts_.Strings(2357));
    Effekttyp_->hide();
    EffekttypText_->setText(WorkShema_->Namn);
    exempel2_namn_->setText(WorkShema_->Namn);
    Arkiv_ok_->setEnabled(true);
    exempel2_->show();
    WorkShema_->DrawShema(0, *exempel2_, 0);
    Effekttyp_->clear();
    for (int i = 1; i <= gs.G_Antal; ++i)
        Effekttyp_->addItem(gs.GShema(i)->Namn);
    archiveListText_.clear();
    Effekttyp_->show();
    // The list only shows which templates exist; the new one goes behind them whatever row is
    // current.
    Effekttyp_->setEnabled(false);
    openPanel(Arkiv_);
}

void PowerSche::Effekttyp_Click()
{
    // Without a current row Qt returns -1, which gives 0 here and leaves the method before
    // currentItem() is used.
    const int n = Effekttyp_->currentRow() + 1;
    if (n < 1)
        return;
    ShemaGrupp& gs = working();
    archiveListText_ = Effekttyp_->currentItem()->text();
    mall_nr_->setText(QString::number(n));
    // This is the set's own schedule, kept for the preview. Anything that makes it the working
    // schedule must copy it first, or editing would change the template directly.
    PreviewShema_ = gs.GShema(n);
    exempel2_namn_->setText(PreviewShema_->Namn);
    exempel2_->show();
    PreviewShema_->DrawShema(0, *exempel2_, 0);
    Arkiv_ok_->setEnabled(true);
}

// Carries out the mode set when the panel was opened. A case that breaks goes on to the common
// end, which refreshes the menus, closes the panel and redraws; a case that returns leaves the
// panel open and the set unchanged.
void PowerSche::Arkiv_ok_Click()
{
    ShemaGrupp& gs = working();
    const int n = Effekttyp_->currentRow() + 1;
    switch (ArchiveMode_) {
    case 1: {
        // The set holds templates 1..100; a full library is refused and nothing changes.
        if (gs.G_Antal >= MaxTemplates) {
            prompt_.message(texts_.Strings(2369), Buttons::Ok);
            return;
        }
        // The count is raised first because the new count is also the new template's number: with
        // 7 templates it becomes 8 and the copy goes into slot 8.
        gs.G_Antal = static_cast<std::int16_t>(gs.G_Antal + 1);
        ShemaRef copy = WorkShema_->Tilldela_shema();
        copy->Namn = EffekttypText_->text();
        gs.setGShema(gs.G_Antal, copy);
        break;
    }
    case 2: {
        if (n < 1 || n > gs.G_Antal)
            return;
        ShemaRef copy = WorkShema_->Tilldela_shema();
        copy->Namn = EffekttypText_->text();
        gs.setGShema(n, copy);
        break;
    }
    case 3: {
        if (n < 1 || n > gs.G_Antal)
            return;
        const QString question = texts_.Strings(2282) + gs.GShema(n)->Namn + texts_.Strings(2283);
        if (prompt_.message(question, Buttons::YesNo) != Answer::Yes)
            return;
        // Closes the gap so that the numbers stay consecutive. Deleting 2 of 4 moves 3 into slot 2
        // and 4 into slot 3; slot 4 then gets an empty schedule and the count becomes 3. Deleting
        // the last template moves nothing.
        if (gs.G_Antal >= 2)
            for (int i = n; i <= gs.G_Antal - 1; ++i)
                gs.setGShema(i, gs.GShema(i + 1));
        if (gs.G_Antal >= 1) {
            gs.setGShema(gs.G_Antal, std::make_shared<Shema>());
            gs.G_Antal = static_cast<std::int16_t>(gs.G_Antal - 1);
        }
        break;
    }
    case 4:
        break;
    case 5: {
        if (n < 1 || n > gs.G_Antal)
            return;
        // A copy, so later edits in the window leave the stored template as it is.
        WorkShema_ = gs.GShema(n)->Tilldela_shema();
        // The editor keeps its own name and notes the template after it; the viewer names the schedule
        // after the template and keeps the name it showed in brackets.
        if (viewOnly_)
            Namn_->setText(gs.GShema(n)->Namn + QStringLiteral(" (") + Namn_->text() + QLatin1Char(')'));
        else
            Namn_->setText(Namn_->text() + QStringLiteral(" (") + gs.GShema(n)->Namn + QLatin1Char(')'));
        break;
    }
    case -1:
        // After a new schedule the viewer's OK has nothing to do; the editor answers it with a beep.
        if (!viewOnly_)
            prompt_.beep();
        break;
    default:
        prompt_.beep();
        break;
    }
    Arkiv_ok_->setEnabled(false);
    followTemplateMenus();
    Arkiv_cancel_Click();
}

// Run after each change of the template count, since these menu entries have nothing to work on
// when the set holds no templates.
void PowerSche::followTemplateMenus()
{
    const bool any = working().G_Antal != 0;
    MNU_Arch_Del_->setEnabled(any);
    MNU_Arch_Loa_Mall_->setEnabled(any);
    MNU_Arch_Sto_Mall_->setEnabled(any);
}

void PowerSche::Arkiv_cancel_Click()
{
    Arkiv_->hide();
    DraGrafFolder(4695, 7800);
}

FileChoice PowerSche::templateFileChoice(int titleText) const
{
    FileChoice choice;
    choice.title = texts_.Strings(titleText);
    // Both folder functions are optional, and calling an empty std::function throws, so each is
    // tested first. The climate folder is used only when the first one gives no folder.
    choice.folder = settings.authorityDir ? settings.authorityDir() : QString();
    if (choice.folder.isEmpty() && settings.climateDir)
        choice.folder = settings.climateDir();
    choice.fileName = QStringLiteral("*.bsm");
    choice.filter = texts_.Strings(2342);
    return choice;
}

void PowerSche::storeTemplateFile()
{
    ArchiveMode_ = 7;
    const FileChoice choice = templateFileChoice(2358);
    const std::optional<QString> chosen = prompt_.saveFile(choice);
    if (!chosen || chosen->isEmpty())
        return;
    // Reported as soon as a file is chosen, so the folder is followed even if the user then
    // declines to overwrite.
    if (settings.templateFileChosen)
        settings.templateFileChosen(*chosen);
    QString path = *chosen;
    // The extension has to be added before the existence test: for a typed "day" the question must
    // concern "day.bsm", the file that is really written.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bsm");
    if (QFileInfo::exists(path) && prompt_.message(texts_.Strings(2359), Buttons::YesNo) != Answer::Yes)
        return;
    QString error;
    if (writeScheduleTemplate(path, archiveListText_, *WorkShema_, &error) != TemplateFileStatus::Ok)
        prompt_.message(texts_.Strings(2368) + error, Buttons::Ok, Icon::Exclamation);
}

void PowerSche::loadTemplateFile()
{
    ArchiveMode_ = 6;
    const FileChoice choice = templateFileChoice(2344);
    const std::optional<QString> chosen = prompt_.openFile(choice);
    if (!chosen || chosen->isEmpty())
        return;
    if (settings.templateFileChosen)
        settings.templateFileChosen(*chosen);
    // The dialog's default extension: a name typed without one means the template file of that name.
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".bsm");
    ScheduleTemplateData data;
    // Each failure returns before applyScheduleTemplate, so the working schedule stays untouched
    // unless the file was read completely.
    switch (readScheduleTemplate(path, data)) {
    case TemplateFileStatus::Ok:
        break;
    case TemplateFileStatus::Missing:
        prompt_.beep();
        return;
    case TemplateFileStatus::TooManyPoints:
        prompt_.message(texts_.Strings(2366), Buttons::Ok, Icon::Exclamation);
        return;
    default:
        prompt_.message(texts_.Strings(2367), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // Kept as the name that storeTemplateFile writes into the next file; opening the template
    // panel clears it again.
    archiveListText_ = data.name;
    const auto found = Effekttyp_->findItems(data.name, Qt::MatchExactly);
    if (!found.isEmpty())
        Effekttyp_->setCurrentItem(found.first());
    applyScheduleTemplate(data, *WorkShema_);
    DraGrafFolder(4695, 7800);
}

void PowerSche::MNU_Arch_New_Click()
{
    ArchiveMode_ = -1;
    // Only the working schedule is replaced; the caller's set keeps its own until the editor's OK.
    WorkShema_ = std::make_shared<Shema>();
    DraGrafFolder(4695, 7800);
}

// ---- the local-schedule picker -----------------------------------------------------------------------

void PowerSche::MNU_Arch_Loa_lok_Click()
{
    ArchiveMode_ = 4;
    Framerum_->setVisible(ScheRum_ >= 2);
    // The panel must be open before Frrum_Change runs, because that method returns at once while
    // FR_ is hidden.
    openPanel(FR_);
    Frrum_Change();
}

void PowerSche::FrType_Click(int index)
{
    if (index >= 1) {
        Framerum_->setVisible(ScheRum_ >= 2);
    } else {
        // The fan schedule is one for the whole building: the first room's.
        pickerRoom_ = 1;
        // Writes the 1 into the room box; Frrum_Change below reads the box and not pickerRoom_.
        pickerFields_.showAll();
        Framerum_->hide();
    }
    Frrum_Change();
}

// Finds the schedule for the chosen type, season and room and previews it. When there is none, OK
// is switched off, which also keeps fr_ok_Click from taking a PreviewShema_ left from an earlier
// choice.
void PowerSche::Frrum_Change()
{
    if (!FR_->isVisible())
        return;
    // The room is the typed number as a whole number (halves to the even neighbour); a text the box
    // refuses (no number, no room of the project) is room 0, which has no schedule to show.
    const auto typed = pickerFields_.value(Frrum_);
    const int r = typed ? CInt(*typed) : 0;
    const int n = std::clamp(r, 0, 99);
    auto nothing = [this] {
        Fr_no_gr_->show();
        Fr_no_gr_->raise();
        fr_ok_->setEnabled(false);
    };
    if (r > ScheRum_ || r < 1) {
        nothing();
        return;
    }
    const int U = settings.USERDAY_I;
    int t = 0;
    bool seasonal = false;
    // If none of the buttons 1 to 3 is checked, t stays 0, the fan schedule, and seasonal stays
    // false, so s is 1.
    for (int k = 1; k <= 3; ++k)
        if (FrType_[static_cast<std::size_t>(k)]->isChecked()) {
            t = k;
            seasonal = activeCaller_ && activeCaller_->LI_Different_in_Year(U, k, n) != 0;
        }
    int s = 1;
    if (seasonal) {
        Frame_SameYear_->hide();
        s = Frår_[2]->isChecked() ? 2 : 1;
    } else {
        Frame_SameYear_->show();
        Frame_SameYear_->raise();
    }
    ShemaGrupp& gs = working();
    if (gs.ExistShema(U, t, s, r) != 0) {
        const ShemaRef found = gs.LShema(prompt_, texts_, U, t, s, r);
        if (!found) {
            nothing();
            return;
        }
        Fr_no_gr_->hide();
        fr_ok_->setEnabled(true);
        PreviewShema_ = found;
        Fr_g_text_->setText(found->Namn);
        found->DrawShema(0, *exempel_, 0);
        const double M = found->MaxEVärde;
        const QLocale locale;
        // Labels the value axis from the maximum down to 0 in ten equal steps: for M = 5 the
        // labels run 5.0, 4.5, 4.0 and so on to 0.0.
        for (int i = 0; i <= 10; ++i)
            Yex_[static_cast<std::size_t>(i)]->setText(EditableNumberText(M - i * M / 10, 'f', 1, locale));
    } else {
        nothing();
    }
}

void PowerSche::stepRoom(int step)
{
    const auto typed = pickerFields_.value(Frrum_);
    const double from = typed ? *typed : pickerRoom_;
    // Stepping stops at the first and last room: with 5 rooms, 5 + 1 stays 5 and 1 - 1 stays 1.
    // The inner max keeps the upper bound at 1 or more, since std::clamp requires it not to lie
    // below the lower one.
    pickerRoom_ = std::clamp(from + step, 1.0, double(std::max<std::int16_t>(1, ScheRum_)));
    pickerFields_.showAll();
}

void PowerSche::fr_ok_Click()
{
    if (!pickerFields_.acceptAll())
        return;
    // Takes a copy of the previewed schedule, because the preview refers to the one held by the
    // set.
    WorkShema_ = PreviewShema_->Tilldela_shema();
    fr_cancel_Click();
}

void PowerSche::fr_cancel_Click()
{
    FR_->hide();
    DraGrafFolder(4695, 7800);
}

}  // namespace kr7
