#include "input/internal_gains/user.h"


#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Box index i of a load row: day part 1 + (i mod 2), season 1 + (i div 2); 0 summer day, 1 summer night,
// 2 winter day, 3 winter night.
int dayPart(int i) { return 1 + i % 2; }
int season(int i) { return 1 + i / 2; }

constexpr int FirstRoom = 1;
constexpr int LastRoom = 100;
// The largest load a box takes (W/m², or persons when counted).
constexpr double MaxLoad = 1e6;

QString indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }

}  // namespace

User::User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor,
           ProjectModel& project, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), GS_(GS), editor_(editor), project_(project)
{
    setObjectName(QStringLiteral("user"));
    setProperty("Tag", 3066);
    setWindowTitle(QStringLiteral("Internvärme"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(Named(new QLabel(QStringLiteral("Rumstyp"), this), QStringLiteral("Label2"), 2641));
    Rumstypsnr_ = Named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("Rumstypsnr"));
    Rumstypsnr_->setMaximumWidth(60);
    top->addWidget(Rumstypsnr_);
    top->addSpacing(20);
    TWOZONE_ = Named(new QCheckBox(QStringLiteral("Olika internlaster arbetsdagar och helger"), this),
                     QStringLiteral("TWOZONE"), 7580);
    top->addWidget(TWOZONE_);
    top->addStretch(1);
    layout->addLayout(top);

    // The value grid: kind, summer day and night, winter day and night, unit, the year box, schedules.
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(QStringLiteral("Sommar"), this), QStringLiteral("textvbel_2"), 3130), 0, 1, 1, 2,
                    Qt::AlignHCenter);
    grid->addWidget(Named(new QLabel(QStringLiteral("Vinter"), this), QStringLiteral("textvbel_6"), 3128), 0, 3, 1, 2,
                    Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(Named(new QLabel(i % 2 == 0 ? QStringLiteral("Dag") : QStringLiteral("Natt"), this),
                              indexed("tex", i), i % 2 == 0 ? 1022 : 1023),
                        1, 1 + i, Qt::AlignHCenter);
    static const char* const kinds[] = {"Belysning", "Personer", "Maskiner"};
    static const int kindTags[] = {2642, 3129, 2644};
    static const char* const names[] = {"bvarde", "pvarde", "mvarde"};
    for (int k = 0; k < 3; ++k) {
        const int row = 2 + k;
        grid->addWidget(Named(new QLabel(QString::fromUtf8(kinds[k]), this), indexed("textvbel", 3 + k), kindTags[k]), row, 0);
        for (int i = 0; i < 4; ++i) {
            QLineEdit* box = Named(new QLineEdit(QStringLiteral("0"), this), indexed(names[k], i));
            box->setMinimumWidth(60);
            loads_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = box;
            grid->addWidget(box, row, 1 + i);
            // The box holds the load of the room type and day type shown; named by kind, season and day part.
            const int kind = k + 1;
            const int tag = kindTags[k];
            auto load = [this, kind, i]() -> float& {
                return work_.Lv_Load(TimeZone_, kind, dayPart(i), season(i), shownRoom_);
            };
            fields_.add(
                box,
                [tag, i](const Texts& t) {
                    return t.Strings(tag) + QLatin1Char(' ') + t.Strings(i < 2 ? 3130 : 3128) + QLatin1Char(' ')
                           + t.Strings(i % 2 == 0 ? 1022 : 1023);
                },
                0.0, MaxLoad, [load] { return double(load()); }, [load](double v) { load() = float(v); },
                [](double v) { return PlainText(DynamicValue(float(v))); });
        }
        QLabel* unit = Named(new QLabel(QStringLiteral("[W/m²]"), this), indexed("wa", k), 8600);
        if (k == 1)
            personsUnit_ = unit;
        grid->addWidget(unit, row, 5);
        vbel_[static_cast<std::size_t>(k)] =
            Named(new QCheckBox(QStringLiteral("Varierande under året"), this), indexed("vbel", k), 3470);
        grid->addWidget(vbel_[static_cast<std::size_t>(k)], row, 6);
        for (int s = 0; s < 2; ++s) {
            const int index = k * 2 + s;
            auto* tid = Named(new QPushButton(s == 0 ? QStringLiteral("Schema") : QStringLiteral("Schema vinter"), this),
                              indexed("tid", index), s == 0 ? 8603 : 8604);
            grid->addWidget(tid, row, 7 + s);
            onClick(tid, [this, index] { tid_Click(index); });
        }
    }
    // Local cooling has schedules only.
    grid->addWidget(Named(new QLabel(QStringLiteral("Lokal kyla"), this), QStringLiteral("Kyldisk"), 8605), 5, 0);
    for (int s = 0; s < 2; ++s) {
        const int index = 6 + s;
        auto* tid = Named(new QPushButton(s == 0 ? QStringLiteral("Schema") : QStringLiteral("Schema vinter"), this),
                          indexed("tid", index), s == 0 ? 8603 : 8604);
        grid->addWidget(tid, 5, 7 + s);
        onClick(tid, [this, index] { tid_Click(index); });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);

    vbel_[4] = Named(new QCheckBox(QStringLiteral("Ange antal personer"), this), QStringLiteral("vbel_4"), 8602);
    layout->addWidget(vbel_[4]);
    // The cooling cabinets' year box: kept for the schedule editor, not shown in this form of the window.
    vbel_[3] = Named(new QCheckBox(this), QStringLiteral("vbel_3"));
    vbel_[3]->hide();
    onChange(vbel_[4], [this] { showPersonsUnit(); });
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("OK_knapp"), 596);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), this), QStringLiteral("Cancel_knapp"), 287);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    onClick(ok, [this] { OK_knapp_Click(); });
    onClick(cancel, [this] {
        hide();
        host_.resetMainPointer();
    });
    onChange(Rumstypsnr_, [this] { Rumstypsnr_Change(); });
}

void User::Show()
{
    GS_.tilldela_NyShemagrupp(working_, prompt_, texts_);
    work_ = project_.lv;
    // With persons entered as a number, the persons row shows the number (kind 5) in place of W/m².
    const bool counted = project_.kr.Lv_PersonAntal == 1;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                for (int I = 0; I <= LastRoom; ++I)
                    work_.Lv_Load(d, 2, p, s, I) = project_.lv.Lv_Load(d, counted ? 5 : 2, p, s, I);
    filling_ = true;
    TWOZONE_->setChecked(project_.kr.USERDAY == 1);
    vbel_[4]->setChecked(counted);
    Rumstypsnr_->setText(QStringLiteral("1"));
    filling_ = false;
    las(FirstRoom);
    SetFormLanguageTexts(*this, texts_);
    showPersonsUnit();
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

void User::showPersonsUnit()
{
    const bool counted = vbel_[4]->isChecked();
    personsUnit_->setProperty("Tag", counted ? 8601 : 8600);
    personsUnit_->setText(texts_.Strings(counted ? 8601 : 8600));
}

void User::las(int room)
{
    const bool was = filling_;
    filling_ = true;
    shownRoom_ = room;
    for (int k = 1; k <= 3; ++k)
        vbel_[static_cast<std::size_t>(k - 1)]->setChecked(work_.LI_Different_in_Year(TimeZone_, k, room) != 0);
    fields_.showAll();
    filling_ = was;
}

void User::skriv()
{
    // A box whose text would be refused keeps the working copy's value; leaving it said so already.
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < 4; ++i) {
            const QLineEdit* box = loads_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
            if (const auto v = fields_.value(box))
                work_.Lv_Load(TimeZone_, k, dayPart(i), season(i), shownRoom_) = static_cast<float>(*v);
        }
        work_.LI_Different_in_Year(TimeZone_, k, shownRoom_) = vbel(k - 1);
    }
}

void User::PutLoad(int kind, int dayType, int dayPart, int season, int room, const QString& value)
{
    if (kind < 1 || kind > 3 || dayPart < 1 || dayPart > 2 || season < 1 || season > 2)
        return;
    if (TWOZONE() && (dayType == 1 || dayType == 2) && dayType != TimeZone_) {
        skriv();
        TimeZone_ = static_cast<std::int16_t>(dayType);
        las(shownRoom_);
    }
    if (room >= FirstRoom && room <= LastRoom && room != shownRoom_)
        Rumstypsnr_->setText(QString::number(room));
    loads_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>((season - 1) * 2 + dayPart - 1)]->setText(value);
}

void User::Rumstypsnr_Change()
{
    if (filling_)
        return;
    bool ok = false;
    const int room = Rumstypsnr_->text().trimmed().toInt(&ok);
    if (!ok || room < FirstRoom || room > LastRoom || room == shownRoom_)
        return;
    skriv();
    las(room);
}

void User::tid_Click(int index)
{
    editor_.setCaller(this);
    editor_.ID()->setText(QString::number(index));
    editor_.Show();
}

void User::OK_knapp_Click()
{
    // A refused box leaves the window open with nothing stored.
    if (!fields_.acceptAll())
        return;
    skriv();
    ProjectLoads& lv = project_.lv;
    const bool counted = vbel_[4]->isChecked();
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 3; ++k) {
            for (int I = 0; I <= LastRoom; ++I) {
                lv.LI_Different_in_Year(d, k, I) = work_.LI_Different_in_Year(d, k, I);
                for (int p = 1; p <= 2; ++p)
                    for (int s = 1; s <= 2; ++s) {
                        // A counted persons row goes to kind 5; kind 2 is derived from it by the calculation.
                        const int target = k == 2 && counted ? 5 : k;
                        lv.Lv_Load(d, target, p, s, I) = work_.Lv_Load(d, k, p, s, I);
                    }
            }
        }
    project_.kr.Lv_PersonAntal = counted ? 1 : 0;
    project_.kr.USERDAY = TWOZONE();
    // The confirmed working copy becomes the project's set.
    working_.tilldela_NyShemagrupp(GS_, prompt_, texts_);
    hide();
    host_.StampProjectChange();
    host_.calculate(QStringLiteral("Internvärme"));
    host_.resetMainPointer();
}

}  // namespace kr7
