#include "input/building_dialogs/schema_viewer.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "input/building_dialogs/show_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

Schema_Viewer::Schema_Viewer(ShemaGrupp& programSet, SchemaViewerSources sources, Prompt& prompt, const Texts& texts,
                             QWidget* parent)
    : QDialog(parent), programSet_(programSet), sources_(std::move(sources)), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("Schema_Viewer"));
    setProperty("Tag", 9951);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("SchemaListaNamn"), 9952), 0, 0);
    SchemaLista_ = Named(new QListWidget(this), QStringLiteral("SchemaLista"));
    SchemaLista_->setMinimumSize(320, 260);
    grid->addWidget(SchemaLista_, 1, 0, 6, 1);
    View_ = Named(new QPushButton(this), QStringLiteral("View_"), 9953);
    Delete_ = Named(new QPushButton(this), QStringLiteral("Delete_"), 4014);
    auto* all = Named(new QPushButton(this), QStringLiteral("Command3"), 9954);
    auto* okButton = Named(new QPushButton(this), QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Avbryt"), 15);
    grid->addWidget(View_, 1, 1);
    grid->addWidget(Delete_, 2, 1);
    grid->addWidget(all, 3, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(okButton, 5, 1);
    grid->addWidget(cancel, 6, 1);
    SetFormLanguageTexts(*this, texts);

    onChange(SchemaLista_, [this](int row) { rowChosen(row); });
    onClick(View_, [this] { viewOne(); });
    onClick(Delete_, [this] { removeOne(); });
    onClick(all, [this] { removeAll(); });
    onClick(okButton, [this] { ok(); });
    onClick(cancel, [this] { reject(); });
    Load();
}

void Schema_Viewer::Show()
{
    Load();
    ShowInFront(*this);
}

void Schema_Viewer::Load()
{
    // Each opening speaks the language chosen now, also when the window was made in another.
    SetFormLanguageTexts(*this, texts_);
    programSet_.tilldela_NyShemagrupp(edit_, prompt_, texts_);
    Draw();
}

QString Schema_Viewer::rowText(const ScheduleKey& k) const
{
    auto flag = [](const std::function<int()>& f) { return f ? f() : 0; };
    QString text = texts_.Strings(9957 + k.typ);  // 9956 "Minus Ett" for -1, then fans, lighting, ...
    if (k.typ >= 0) {
        const int holidays = k.typ == 0 ? flag(sources_.fanHolidaySchedules) : flag(sources_.loadHolidaySchedules);
        if (k.D == 1 && holidays != 0)
            text += u' ' + texts_.Strings(9961) + u' ';
        else if (k.D == 2)
            text += u' ' + texts_.Strings(holidays != 0 ? 9963 : 9962) + (holidays != 0 ? QStringLiteral(" ") : QString());
    }
    if (k.typ >= 1) {
        if (k.År == 2)
            text += u',' + texts_.Strings(9965) + u' ';
        else if (sources_.differentInYear && sources_.differentInYear(k.D, k.typ, k.Rum) != 0)
            text += u',' + texts_.Strings(9964) + u' ';
    }
    if (sources_.roomTypes && sources_.roomTypes() > 1)
        text += u',' + texts_.Strings(9966) + u' ' + QString::number(k.Rum) + u' ';
    if (!edit_.slotShema(k.D, edit_.ExistShema(k.D, k.typ, k.År, k.Rum)))
        text = texts_.Strings(9967) + u' ' + text;
    return text;
}

void Schema_Viewer::Draw()
{
    SchemaLista_->clear();
    std::size_t i = 0;
    for (std::int16_t Rum = 0; Rum <= 100; ++Rum)
        for (std::int16_t År = 1; År <= 2; ++År)
            for (std::int16_t typ = -1; typ <= 3; ++typ)
                for (std::int16_t D = 1; D <= 2; ++D) {
                    if (edit_.ExistShema(D, typ, År, Rum) <= 0 || i >= keys_.size())
                        continue;
                    keys_[i] = {D, typ, År, Rum};
                    SchemaLista_->addItem(rowText(keys_[i]));
                    ++i;
                }
    SchemaLista_->setCurrentRow(-1);
    rowChosen(-1);
}

void Schema_Viewer::followLanguage()
{
    for (int row = 0; row < SchemaLista_->count(); ++row)
        SchemaLista_->item(row)->setText(rowText(keys_[std::size_t(row)]));
}

void Schema_Viewer::rowChosen(int row)
{
    View_->setVisible(row >= 0);
    Delete_->setVisible(row >= 0);
}

void Schema_Viewer::removeOne()
{
    const int row = SchemaLista_->currentRow();
    if (row < 0)
        return;
    if (prompt_.message(texts_.Strings(3136), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    const ScheduleKey k = keys_[std::size_t(row)];
    edit_.RemoveShema(prompt_, texts_, k.D, k.typ, k.År, k.Rum);
    Draw();
}

void Schema_Viewer::removeAll()
{
    if (prompt_.message(texts_.Strings(9955), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    edit_.RemoveShema_All();
    Draw();
}

std::int16_t Schema_Viewer::LI_Different_in_Year(int userDay, int kind, int room) const
{
    return std::int16_t(sources_.differentInYear ? sources_.differentInYear(userDay, kind, room) : 0);
}

std::int16_t Schema_Viewer::vbel(int i) const
{
    return LI_Different_in_Year(chosen_.D, i + 1, chosen_.Rum) != 0 ? 1 : 0;
}

std::int16_t Schema_Viewer::DaySystemType(int userDay) const
{
    return std::int16_t(sources_.flowControlType ? sources_.flowControlType(userDay) : 0);
}

void Schema_Viewer::viewOne()
{
    const int row = SchemaLista_->currentRow();
    if (row < 0 || !sources_.view)
        return;
    chosen_ = keys_[std::size_t(row)];
    QString code;
    std::int16_t number = 0;
    if (chosen_.typ >= 1) {
        code = QString::number(2 * (chosen_.typ - 1) + (chosen_.År == 1 ? 0 : 1));
        holidaySet_ = std::int16_t(sources_.loadHolidaySchedules ? sources_.loadHolidaySchedules() : 0);
        number = programSet_.L_Antal(chosen_.D);
    } else {
        code = QStringLiteral("9");
        holidaySet_ = std::int16_t(sources_.fanHolidaySchedules ? sources_.fanHolidaySchedules() : 0);
    }
    sources_.view(*this, code, number);
}

void Schema_Viewer::ok()
{
    // The program-wide set keeps its identity (windows hold it); its content becomes the copy.
    edit_.tilldela_NyShemagrupp(programSet_, prompt_, texts_);
    accept();
}

}  // namespace kr7
