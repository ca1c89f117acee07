#include "input/internal_gains/user.h"

#include "input/schedules/main_menu_entries.h"
#include "input/schedules/power_sche_widgets.h"

#include "core/numbers/num_value.h"
#include "core/ui/binding.h"

#include <QAction>

namespace kr7 {

using namespace schedule_widgets;

User::User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), GS_(GS), editor_(editor)
{
    setObjectName(QStringLiteral("user"));
    setProperty("Tag", 77);
    setWindowTitle(QStringLiteral("Internvärme"));
    resize(twips(9000), twips(4800));
    label(this, QStringLiteral("Rumstypsnr_l"), QStringLiteral("Rumstyp"), 120, 120, 1500, 255);
    Rumstypsnr_ = lineEdit(this, QStringLiteral("Rumstypsnr"), 1700, 120, 700, 285, QStringLiteral("1"));
    TWOZONE_ = checkBox(this, QStringLiteral("TWOZONE"), QStringLiteral("Working-day / Weekends, Number of Working-days"), 2600, 120, 6000, 285);
    static const char* const kinds[] = {"Belysning", "Personer", "Maskiner"};
    static const char* const names[] = {"bvarde", "pvarde", "mvarde"};
    for (int k = 0; k < 3; ++k) {
        const int y = 600 + k * 900;
        label(this, arrayName(QStringLiteral("kind_l"), k), QString::fromUtf8(kinds[k]), 120, y, 1500, 255);
        for (int i = 0; i < 4; ++i)
            loads_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
                lineEdit(this, arrayName(QString::fromLatin1(names[k]), i), 1700 + i * 800, y, 700, 285, QStringLiteral("0"));
        vbel_[static_cast<std::size_t>(k)] = checkBox(this, arrayName(QStringLiteral("vbel"), k), QStringLiteral("Varierande under året"), 5000, y, 2500, 285);
        for (int s = 0; s < 2; ++s) {
            const int index = k * 2 + s;
            QPushButton* tid = button(this, arrayName(QStringLiteral("tid"), index), s == 0 ? QStringLiteral("Schema") : QStringLiteral("Schema vinter"),
                                      1700 + s * 1700, y + 360, 1600, 330);
            onClick(tid, [this, index] { tid_Click(index); });
        }
    }
    vbel_[4] = checkBox(this, QStringLiteral("vbel_4"), QStringLiteral("Ange antal personer"), 7600, 1500, 1300, 285);
    vbel_[3] = checkBox(this, QStringLiteral("vbel_3"), QString(), 0, 0, 10, 10);
    vbel_[3]->hide();
    for (int s = 0; s < 2; ++s) {
        const int index = 6 + s;
        QPushButton* tid = button(this, arrayName(QStringLiteral("tid"), index), s == 0 ? QStringLiteral("Lokal kyla") : QStringLiteral("Lokal kyla vinter"),
                                  1700 + s * 1700, 3360, 1600, 330);
        onClick(tid, [this, index] { tid_Click(index); });
    }
    QPushButton* ok = button(this, QStringLiteral("OK_knapp"), QStringLiteral("&Ok"), 120, 4000, 1400, 400, 596);
    QPushButton* cancel = button(this, QStringLiteral("Cancel_knapp"), QStringLiteral("&Avbryt"), 1700, 4000, 1400, 400, 287);
    onClick(ok, [this] { OK_knapp_Click(); });
    onClick(cancel, [this] {
        hide();
        host_.resetMainPointer();
    });
}

void User::Show()
{
    GS_.tilldela_NyShemagrupp(working_, prompt_, texts_);
    show();
    raise();
    Form_Activate();
}

void User::Form_Activate() { ++activations; }

QString User::Rumstypsnr() const { return Rumstypsnr_->text(); }
std::int16_t User::TWOZONE() const { return TWOZONE_->isChecked() ? 1 : 0; }
std::int16_t User::vbel(int i) const { return vbel_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0; }
std::int16_t User::Lv_PersonAntal() const { return vbel_[4]->isChecked() ? 1 : 0; }

QString User::loadText(int kind, int index) const
{
    if (kind < 1 || kind > 3 || index < 0 || index > 3)
        return QString();
    return loads_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(index)]->text();
}

void User::tid_Click(int index)
{
    editor_.setCaller(this);
    editor_.ID()->setText(QString::number(index));
    editor_.Show();
}

void User::OK_knapp_Click()
{
    // The confirmed working copy becomes the project's set.
    working_.tilldela_NyShemagrupp(GS_, prompt_, texts_);
    hide();
    host_.StampProjectChange();
    host_.calculate(QStringLiteral("Internvärme"));
    host_.resetMainPointer();
}

void installInternalGainsMenu(QMainWindow& main, std::function<void()> openUser)
{
    QAction* entry = ensureMainMenuEntry(main, {{QStringLiteral("MNUBuilding"), 74, QStringLiteral("&Byggnad")},
                                                {QStringLiteral("MNUBuilding_user"), 77, QStringLiteral("Internvärme")}});
    QObject::connect(entry, &QAction::triggered, entry, [open = std::move(openUser)] {
        if (open)
            open();
    });
}

}  // namespace kr7
