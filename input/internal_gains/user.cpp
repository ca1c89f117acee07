#include "input/internal_gains/user.h"

#include "input/schedules/schedule_picture_widget.h"
#include "model/project/input_ranges.h"

#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Box index i of a row: day part 1 + (i mod 2), season 1 + (i div 2); 0 summer day, 1 summer night,
// 2 winter day, 3 winter night.
int dayPart(int i) { return 1 + i % 2; }
int season(int i) { return 1 + i / 2; }

constexpr int LastRoom = 100;
constexpr int MostRoomTypes = 99;
// The largest load a box takes (W/m², or persons when counted), and the largest coincidence factor: the
// ranges a run checks the project against.
constexpr double MaxLoad = input_ranges::InternalLoad.max;
constexpr double MaxPersons = input_ranges::PersonCount.max;
constexpr double MaxFactor = input_ranges::Coincidence.max;

// Language texts of the window.
enum : int {
    TextCaption = 3066,
    TextEdit = 3112,
    TextDelete = 2182,
    TextName = 3111,
    TextCoincidence = 3139,
    TextCoincidenceEnergy = 3123,
    TextCoincidencePower = 3122,
    TextNewRoomType = 3133,
    TextShareM2 = 3157,
    TextSharePercent = 3158,
    TextResetFactors = 3131,
    TextTieFactors = 3138,
    TextDeleteSchedule = 3136,
    TextDeleteScheduleValues = 3137,
    TextSharesSum = 3163,
    TextSharesOf = 3164,
    TextRescaleShares = 3165,
    TextCoolQuestion = 3134,
    TextLowest = 3127,
    TextLowestAlone = 3141,
    TextDayMean = 3169,
    TextNightMean = 3170,
    TextAnswers = 8607,
    TextPersonVariatedHelp = 8608,
    TextDeleteAllQuestion = 8619,
    TextPersonsUnit = 8600,
    TextPersonsCount = 8601,
    TextScheduleLine = 6041,
    TextUseAndEditSchedule = 5748,
};

// Background colours of the boxes (0xRRGGBB) and of the day types.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb PersonsCounted = 0x000080;
constexpr QRgb NoShare = 0xFF0000;
constexpr QRgb WorkingDayColour = 0xC0FFC0;
constexpr QRgb WeekendColour = 0xFFC080;
constexpr QRgb PlainGrey = 0xC0C0C0;

QString indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }

void setBackground(QWidget* w, QRgb colour, QRgb text = 0x000000)
{
    w->setStyleSheet(QStringLiteral("background-color: #%1; color: #%2;")
                         .arg(colour, 6, 16, QLatin1Char('0'))
                         .arg(text, 6, 16, QLatin1Char('0')));
}

void setFrameColour(QWidget* w, QRgb colour)
{
    w->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: #%2; }")
                         .arg(w->objectName())
                         .arg(colour, 6, 16, QLatin1Char('0')));
}

// The row arrays of the grid by kind (0 lighting, 1 persons, 2 machines) and row (0 value, 1 energy and
// 2 power coincidence).
const char* const GridNames[3][3] = {{"bvarde", "bsvarde", "bsevarde"},
                                     {"pvarde", "psvarde", "psevarde"},
                                     {"mvarde", "msvarde", "msevarde"}};
const int KindTags[3] = {2642, 3129, 2644};

// The help texts of the help buttons.
int helpText(int index)
{
    switch (index) {
    case 0: return 3142;
    case 1: return 3143;
    case 2: return 3144;
    case 3: return 3148;
    case 4: return 3149;
    case 5: return 3150;
    case 6: return 3151;
    case 7: case 9: case 11: case 20: return 3152;
    case 8: case 10: case 12: return 3153;
    case 13: case 14: case 15: return 3154;
    case 16: return TextPersonVariatedHelp;
    case 19: return 3156;
    case 22: return 3147;
    case 23: return 3145;
    case 24: return 3146;
    default: return 0;
    }
}

}  // namespace

// ---- Building the window ----

User::User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor,
           ProjectModel& project, QWidget* parent)
    : QWidget(parent, Qt::Window), prompt_(prompt), texts_(texts), host_(host), GS_(GS), editor_(editor), project_(project)
{
    setObjectName(QStringLiteral("user"));
    setProperty("Tag", TextCaption);
    setWindowTitle(QStringLiteral("Internvärme"));
    auto* layout = new QVBoxLayout(this);

    ShapeBac_ = Named(new QFrame(this), QStringLiteral("ShapeBac"));
    auto* top = new QHBoxLayout(ShapeBac_);
    buildRoomControls();
    top->addWidget(roomPanel_);
    top->addWidget(simple_);

    // Day types and the options of the window.
    auto* options = new QGridLayout;
    TWOZONE_ = Named(new QCheckBox(QStringLiteral("Olika internlaster arbetsdagar och helger"), ShapeBac_),
                     QStringLiteral("TWOZONE"), 7580);
    options->addWidget(TWOZONE_, 0, 0, 1, 4);
    static const char* const dayCaptions[] = {"Vardag", "Helg", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        auto* b = Named(new QPushButton(QString::fromUtf8(dayCaptions[i]), ShapeBac_), indexed("WorkingDay_Weekend", i));
        if (i < 2)
            b->setProperty("Tag", i == 0 ? 7578 : 7579);
        else
            b->setMaximumWidth(40);
        WorkingDay_Weekend_[static_cast<std::size_t>(i)] = b;
        options->addWidget(b, 1, i);
        onClick(b, [this, i] { WorkingDay_Weekend_Click(i); });
    }
    vbel_[4] = Named(new QCheckBox(QStringLiteral("Ange antal personer"), ShapeBac_), QStringLiteral("vbel_4"), 8602);
    options->addWidget(vbel_[4], 2, 0, 1, 2);
    LPersonVärme_ = Named(new QLabel(QStringLiteral("Värmeeffekt från person [W]"), ShapeBac_), QStringLiteral("LPersonVärme"), 8621);
    LPersonVärmeVal_ = Named(new QLineEdit(ShapeBac_), QStringLiteral("LPersonVärmeVal"));
    LPersonVärmeVal_->setMaximumWidth(60);
    LPersonVärmes_ = Named(new QLabel(QStringLiteral("W"), ShapeBac_), QStringLiteral("LPersonVärmes"));
    LPersonVärmes_->hide();  // the unit is part of the label's text
    options->addWidget(LPersonVärme_, 2, 2);
    options->addWidget(LPersonVärmeVal_, 2, 3);
    PersonVariated_ = Named(new QCheckBox(QStringLiteral("Temperaturvarierande värde"), ShapeBac_),
                            QStringLiteral("PersonVariated"), 8599);
    options->addWidget(PersonVariated_, 3, 0, 1, 3);
    options->addWidget(helpButton(16), 3, 3, Qt::AlignLeft);
    Ene_Eff_ = Named(new QCheckBox(QStringLiteral("Energi = Effekt"), ShapeBac_), QStringLiteral("Ene_Eff"), 3465);
    options->addWidget(Ene_Eff_, 4, 0, 1, 2);
    options->addWidget(helpButton(19), 4, 2, Qt::AlignLeft);
    A_Sam_ = Named(new QCheckBox(QStringLiteral("Sammanlagring"), ShapeBac_), QStringLiteral("A_Sam"), TextCoincidence);
    options->addWidget(A_Sam_, 5, 0, 1, 2);
    options->addWidget(helpButton(20), 5, 2, Qt::AlignLeft);
    Sollast_ = Named(new QCheckBox(QStringLiteral("Solbelastning"), ShapeBac_), QStringLiteral("Sollast"), 3467);
    options->addWidget(Sollast_, 6, 0, 1, 2);
    CoolDisp_ = Named(new QCheckBox(QStringLiteral("Kyldisk"), ShapeBac_), QStringLiteral("CoolDisp"), 8609);
    options->addWidget(CoolDisp_, 7, 0, 1, 2);
    EditCoolDisp_ = Named(new QPushButton(QStringLiteral("Ändra"), ShapeBac_), QStringLiteral("EditCoolDisp"), 8610);
    options->addWidget(EditCoolDisp_, 7, 2, 1, 2);
    auto* special = Named(new QPushButton(QStringLiteral("Multikommandon"), ShapeBac_), QStringLiteral("Special"), 8616);
    options->addWidget(special, 8, 0, 1, 2);
    top->addLayout(options);
    layout->addWidget(ShapeBac_);

    stack_ = new QStackedWidget(this);
    buildGrid();
    buildCoolingPanel();
    buildSpecialPanel();
    layout->addWidget(stack_, 1);

    // The temperature requirements and the buttons.
    auto* bottom = new QHBoxLayout;
    heaton_ = Named(new QCheckBox(QStringLiteral("Värme"), this), QStringLiteral("heaton"), 3466);
    tvardeLabel_[0] = Named(new QLabel(QStringLiteral("Minsta tillåtna"), this), QStringLiteral("text_6"), TextLowest);
    tvarde_[0] = Named(new QLineEdit(QStringLiteral("-999"), this), QStringLiteral("tvarde_0"));
    coolon_ = Named(new QCheckBox(QStringLiteral("krav på högsta tillåtna temperatur"), this), QStringLiteral("coolon"), 3469);
    tvardeLabel_[1] = Named(new QLabel(QStringLiteral("Högsta tillåtna"), this), QStringLiteral("text_7"), 3126);
    tvarde_[1] = Named(new QLineEdit(QStringLiteral("999"), this), QStringLiteral("tvarde_1"));
    for (int i = 0; i < 2; ++i) {
        tvarde_[static_cast<std::size_t>(i)]->setMaximumWidth(60);
        tvarde_[static_cast<std::size_t>(i)]->hide();
        SelectTextOnFocus(tvarde_[static_cast<std::size_t>(i)]);
        tvardeLabel_[static_cast<std::size_t>(i)]->hide();
        fields_.addHeld(tvarde_[static_cast<std::size_t>(i)], i == 0 ? TextLowest : 3126, input_ranges::SystemTemperature.min,
                        input_ranges::SystemTemperature.max);
        onChange(tvarde_[static_cast<std::size_t>(i)], [this] {
            if (!filling_)
                InputEdited = true;
        });
        showNumberOnLeaving(tvarde_[static_cast<std::size_t>(i)]);
    }
    bottom->addWidget(heaton_);
    bottom->addWidget(tvardeLabel_[0]);
    bottom->addWidget(tvarde_[0]);
    bottom->addWidget(helpButton(23));
    bottom->addSpacing(12);
    bottom->addWidget(coolon_);
    bottom->addWidget(tvardeLabel_[1]);
    bottom->addWidget(tvarde_[1]);
    bottom->addWidget(helpButton(24));
    bottom->addStretch(1);
    bottom->addWidget(helpButton(22));
    auto* ok = Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("OK_knapp"), 596);
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), this), QStringLiteral("cancel_knapp"), 287);
    cancel->setProperty("CancelsInput", true);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    onClick(ok, [this] { OK_knapp_Click(); });
    onClick(cancel, [this] { closeWindow(); });
    onClick(special, [this] { stack_->setCurrentWidget(SpecialW_); });
    onClick(EditCoolDisp_, [this] { EditCoolDisp_Click(); });
    onChange(CoolDisp_, [this] { CoolDisp_Click(); });
    onChange(TWOZONE_, [this] { TWOZONE_Click(); });
    onChange(Ene_Eff_, [this] { Ene_Eff_Click(); });
    // Only the user's click asks about the coincidence factors; the window's own setting does not.
    connect(A_Sam_, &QCheckBox::clicked, this, [this] { A_Sam_Click(); });
    connect(heaton_, &QCheckBox::clicked, this, [this] { heaton_Click(); });
    connect(coolon_, &QCheckBox::clicked, this, [this] { coolon_Click(); });
    for (int v = 0; v <= 4; ++v)
        onChange(vbel_[static_cast<std::size_t>(v)], [this, v] { vbel_Click(v); });
    // The persons' unit turns when the user toggles the box, and the values with it.
    connect(vbel_[4], &QCheckBox::clicked, this, [this] { vbel_MouseUp4(); });
    for (QCheckBox* box : {PersonVariated_, Sollast_})
        onChange(box, [this] {
            if (!filling_)
                InputEdited = true;
        });
    fields_.add(
        LPersonVärmeVal_, 8621, input_ranges::PersonHeat.min, input_ranges::PersonHeat.max, [this] { return double(w_.Lvt_PersonVärmeValue); },
        [this](double v) { w_.Lvt_PersonVärmeValue = float(v); }, [](double v) { return PlainText(DynamicValue(float(v))); });
    onChange(LPersonVärmeVal_, [this] {
        if (filling_)
            return;
        InputEdited = true;
        if (const auto v = fields_.value(LPersonVärmeVal_))
            w_.Lvt_PersonVärmeValue = float(*v);
    });
}

void User::showNumberOnLeaving(QLineEdit* box)
{
    // Written as the window writes a number, so that the boxes that follow this one follow it too.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        if (const auto v = fields_.value(box)) {
            const QString shown = PlainText(DynamicValue(float(*v)));
            if (box->text() != shown)
                box->setText(shown);
        }
    });
}

QPushButton* User::helpButton(int index)
{
    auto* b = Named(new QPushButton(QStringLiteral("?"), this), indexed("hlp", index));
    b->setFixedWidth(24);
    hlp_[static_cast<std::size_t>(index)] = b;
    onClick(b, [this, index] { hlp_Click(index); });
    return b;
}

void User::buildRoomControls()
{
    roomPanel_ = Named(new QFrame(ShapeBac_), QStringLiteral("roomPanel"));
    auto* g = new QGridLayout(roomPanel_);
    g->addWidget(Named(new QLabel(QStringLiteral("Rumstyp"), roomPanel_), QStringLiteral("Label2"), 2641), 0, 0);
    Rumstypsnr_ = Named(new QLineEdit(QStringLiteral("1"), roomPanel_), QStringLiteral("Rumstypsnr"));
    Rumstypsnr_->setMaximumWidth(50);
    g->addWidget(Rumstypsnr_, 0, 1);
    VScroll1_ = Named(new QScrollBar(Qt::Vertical, roomPanel_), QStringLiteral("VScroll1"));
    // The highest room type stands at the top.
    VScroll1_->setInvertedAppearance(true);
    VScroll1_->setInvertedControls(true);
    // The arrows and the trough follow the picture: the upper arrow, and a click above the handle, go
    // to a higher room type (the keys and the wheel do so through the inverted controls).
    VScroll1_->installEventFilter(this);
    connect(VScroll1_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (!scrollMousePressed_)
            return;
        const int v = VScroll1_->value();
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: VScroll1_->setSliderPosition(v - VScroll1_->singleStep()); break;
        case QAbstractSlider::SliderSingleStepSub: VScroll1_->setSliderPosition(v + VScroll1_->singleStep()); break;
        case QAbstractSlider::SliderPageStepAdd: VScroll1_->setSliderPosition(v - VScroll1_->pageStep()); break;
        case QAbstractSlider::SliderPageStepSub: VScroll1_->setSliderPosition(v + VScroll1_->pageStep()); break;
        default: break;
        }
    });
    VScroll1_->setRange(1, 1);
    VScroll1_->setFixedHeight(40);
    g->addWidget(VScroll1_, 0, 2);
    g->addWidget(helpButton(6), 0, 3);
    for (int i = 0; i < 2; ++i) {
        auto* b = Named(new QPushButton(i == 0 ? QStringLiteral("&Lägg till") : QStringLiteral("&Ta bort"), roomPanel_),
                        indexed("New_rt", i), i == 0 ? 2249 : 1079);
        g->addWidget(b, 0, 4 + i);
        onClick(b, [this, i] { New_rt_Click(i); });
    }
    g->addWidget(Named(new QLabel(QStringLiteral("Rumsbeskrivning"), roomPanel_), QStringLiteral("rst"), 3125), 1, 0);
    typnamn_ = Named(new QLineEdit(QStringLiteral("*"), roomPanel_), QStringLiteral("typnamn"));
    g->addWidget(typnamn_, 1, 1, 1, 4);
    g->addWidget(helpButton(4), 1, 5);
    Label1_0_ = Named(new QLabel(QStringLiteral("Rumstypens andel av byggnaden"), roomPanel_), QStringLiteral("Label1_0"), 3121);
    g->addWidget(Label1_0_, 2, 0, 1, 6);
    HAndel_ = Named(new QFrame(roomPanel_), QStringLiteral("HAndel"));
    auto* h = new QHBoxLayout(HAndel_);
    h->setContentsMargins(0, 0, 0, 0);
    meas_[0] = Named(new QRadioButton(QStringLiteral("Procentuell fördel."), HAndel_), QStringLiteral("meas_0"), 3117);
    meas_[1] = Named(new QRadioButton(QStringLiteral("Fördelning efter m²"), HAndel_), QStringLiteral("meas_1"), 3116);
    meas_[0]->setChecked(true);
    HAndelvalue_ = Named(new QProgressBar(HAndel_), QStringLiteral("HAndelvalue"));
    HAndelvalue_->setRange(0, 1000);
    HAndelvalue_->setTextVisible(false);
    HAndelvalue_->setMaximumHeight(12);
    h->addWidget(meas_[0]);
    h->addWidget(meas_[1]);
    h->addWidget(HAndelvalue_, 1);
    g->addWidget(HAndel_, 3, 0, 1, 6);
    Label3_ = Named(new QLabel(QStringLiteral("Ytandel av byggnad i %"), roomPanel_), QStringLiteral("Label3"), 3124);
    g->addWidget(Label3_, 4, 0, 1, 2);
    Aktyta_ = Named(new QLineEdit(roomPanel_), QStringLiteral("Aktyta"));
    Aktyta_->setMaximumWidth(80);
    g->addWidget(Aktyta_, 4, 2, 1, 2);
    g->addWidget(helpButton(5), 4, 4);

    simple_ = Named(new QFrame(ShapeBac_), QStringLiteral("simple"));
    auto* s = new QHBoxLayout(simple_);
    auto* command1 = Named(new QPushButton(QStringLiteral("Olika internlaster i olika delar av byggnaden"), simple_),
                           QStringLiteral("Command1"), 3114);
    s->addWidget(command1);
    s->addWidget(helpButton(3));
    simple_->hide();

    onClick(command1, [this] { Command1_Click(); });
    onChange(VScroll1_, [this] { VScroll1_Change(); });
    for (int i = 0; i < 2; ++i)
        onChange(meas_[static_cast<std::size_t>(i)], [this, i](bool on) {
            if (on)
                meas_Click(i);
        });
    onChange(typnamn_, [this] {
        if (!filling_)
            InputEdited = true;
    });
    // Only a room type of the window is taken; anything else is refused when the box is left.
    fields_.addHeld(
        Rumstypsnr_, [](const Texts& t) { return t.Strings(2641); },
        [this] { return std::pair{1.0, double(std::max(1, w_.N()))}; });
    // Typing a room type's number shows that room type.
    onChange(Rumstypsnr_, [this] {
        if (filling_)
            return;
        bool ok = false;
        const int room = Rumstypsnr_->text().trimmed().toInt(&ok);
        if (ok && room >= VScroll1_->minimum() && room <= VScroll1_->maximum() && room != VScroll1_->value())
            VScroll1_->setValue(room);
    });
    // The share: percent of the building, or m² of the total floor area in the m² mode.
    fields_.add(
        Aktyta_, [](const Texts& t) { return t.Strings(3121); },
        [this]() -> std::pair<double, double> {
            if (meas_[1]->isChecked())
                return {0.0, std::max(0.0, double(project_.building.Kr_Totalyta))};
            return {0.0, 100.0};
        },
        [this] { return shownShare(); },
        [this](double a) {
            // The share comes from what the user typed: a share shown as whole square metres is not
            // read back from the rounded text.
            if (shareText(shownShare()) == shareText(a))
                return;
            const float total = project_.building.Kr_Totalyta;
            if (meas_[1]->isChecked()) {
                if (total > 0.0f)
                    w_.Lvt_diff_area(Ll_RoomTypeShown) = float(a) / total * 100.0f;
            } else {
                w_.Lvt_diff_area(Ll_RoomTypeShown) = float(a);
            }
        },
        [this](double v) { return shareText(v); });
    onChange(Aktyta_, [this] { Aktyta_Change(); });
}

void User::buildGrid()
{
    gridPage_ = new QWidget(stack_);
    auto* grid = new QGridLayout(gridPage_);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(6);
    textvbel2_ = Named(new QLabel(QStringLiteral("Sommar"), gridPage_), QStringLiteral("textvbel_2"), 3130);
    textvbel6_ = Named(new QLabel(QStringLiteral("Vinter"), gridPage_), QStringLiteral("textvbel_6"), 3128);
    grid->addWidget(textvbel2_, 0, 2, 1, 2, Qt::AlignHCenter);
    grid->addWidget(textvbel6_, 0, 4, 1, 2, Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i) {
        tex_[static_cast<std::size_t>(i)] =
            Named(new QLabel(i % 2 == 0 ? QStringLiteral("Dag") : QStringLiteral("Natt"), gridPage_), indexed("tex", i),
                  i % 2 == 0 ? 1022 : 1023);
        grid->addWidget(tex_[static_cast<std::size_t>(i)], 1, 2 + i, Qt::AlignHCenter);
    }
    for (int k = 0; k < 3; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const int base = 2 + 3 * k;
        Shape2_[K] = Named(new QFrame(gridPage_), indexed("Shape2", k));
        Shape2_[K]->setFrameShape(QFrame::Box);
        grid->addWidget(Shape2_[K], base, 0, 3, 9);
        grid->addWidget(Named(new QLabel(QStringLiteral("Belysning"), gridPage_), indexed("textvbel", 3 + k), KindTags[k]),
                        base, 0);
        grid->addWidget(helpButton(k), base, 1);
        for (int row = 1; row <= 2; ++row) {
            const int index = 2 * k + row - 1;
            sam_[static_cast<std::size_t>(index)] =
                Named(new QLabel(row == 1 ? QStringLiteral("Sammanlagring Energi") : QStringLiteral("Sammanlagring Effekt"),
                                 gridPage_),
                      indexed("sam", index), row == 1 ? TextCoincidenceEnergy : TextCoincidencePower);
            grid->addWidget(sam_[static_cast<std::size_t>(index)], base + row, 0);
            grid->addWidget(helpButton(row == 1 ? 7 + 2 * k : 8 + 2 * k), base + row, 1);
        }
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                QLineEdit* box = Named(new QLineEdit(row == 0 ? QStringLiteral("0") : QStringLiteral("1"), gridPage_),
                                       indexed(GridNames[k][row], i));
                box->setMinimumWidth(56);
                grid_[K][static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = box;
                grid->addWidget(box, base + row, 2 + i);
                const int tag = KindTags[k];
                // The value row is named by its kind alone.
                int rowTag = row == 0 ? 0 : row == 1 ? TextCoincidenceEnergy : TextCoincidencePower;
                // The persons' value row takes a count while persons are counted.
                const bool persons = k == 1 && row == 0;
                fields_.addHeld(
                    box,
                    [tag, rowTag, i](const Texts& t) {
                        QString name = t.Strings(tag);
                        if (rowTag != 0)
                            name += QLatin1Char(' ') + t.Strings(rowTag);
                        return name + QLatin1Char(' ') + t.Strings(i < 2 ? 3130 : 3128) + QLatin1Char(' ')
                               + t.Strings(i % 2 == 0 ? 1022 : 1023);
                    },
                    [this, persons, row] {
                        const double max = persons && w_.Lvt_PersonAntal == 1 ? MaxPersons : row == 0 ? MaxLoad : MaxFactor;
                        return std::pair{0.0, max};
                    });
                onChange(box, [this, k, row, i] { gridBox_Change(k, row, i); });
                // A load box takes a new value by typing over the old one.
                if (row == 0)
                    SelectTextOnFocus(box);
                // Left, a load or energy coincidence box shows the number it holds (a power coincidence
                // box keeps what was typed).
                if (row <= 1)
                    showNumberOnLeaving(box);
            }
        wa_[K] = Named(new QLabel(QStringLiteral("[W/m²]"), gridPage_), indexed("wa", k), TextPersonsUnit);
        grid->addWidget(wa_[K], base, 6);
        vbel_[K] = Named(new QCheckBox(QStringLiteral("Varierande under året"), gridPage_), indexed("vbel", k), 3470);
        grid->addWidget(vbel_[K], base, 7);
        grid->addWidget(helpButton(13 + k), base, 8);
        for (int s = 0; s < 2; ++s) {
            const int slot = 2 * k + s;
            tid_[static_cast<std::size_t>(slot)] =
                Named(new QPushButton(s == 0 ? QStringLiteral("Schema") : QStringLiteral("Schema vinter"), gridPage_),
                      indexed("tid", slot), s == 0 ? 8603 : 8604);
            grid->addWidget(tid_[static_cast<std::size_t>(slot)], base + 1 + s, 7);
        }
    }
    // The schedule slots lie over the two columns of their season in their kind's rows.
    for (int k = 0; k < 8; ++k) {
        const auto K = static_cast<std::size_t>(k);
        QWidget* owner = k < 6 ? gridPage_ : nullptr;
        Shedule_[K] = Named(new QFrame(owner), indexed("Shedule", k));
        Shedule_[K]->setFrameShape(QFrame::Box);
        Shedule_[K]->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(Shedule_[K]);
        v->setContentsMargins(2, 2, 2, 2);
        v->setSpacing(1);
        picture_[K] = Named(new SchedulePictureWidget(Shedule_[K]), indexed("SheduleCurve", k));
        picture_[K]->setMinimumHeight(40);
        v->addWidget(picture_[K], 1);
        auto* row = new QHBoxLayout;
        NamnSh_[K] = Named(new QLineEdit(Shedule_[K]), indexed("NamnSh", k));
        NamnSh_[K]->setPlaceholderText(QStringLiteral("- Namn -"));
        row->addWidget(NamnSh_[K], 1);
        auto* edit = Named(new QPushButton(QStringLiteral("Editera"), Shedule_[K]), indexed("EditSh", k), TextEdit);
        auto* del = Named(new QPushButton(QStringLiteral("Ta bort"), Shedule_[K]), indexed("DelSh", k), TextDelete);
        row->addWidget(edit);
        row->addWidget(del);
        // The button under the mouse lights up yellow, the other stays white.
        for (QPushButton* b : {edit, del})
            b->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFFFFF; } QPushButton:hover { background-color: #FFFF00; }"));
        v->addLayout(row);
        Shedule_[K]->hide();
        if (k < 6) {
            const int base = 2 + 3 * (k / 2);
            grid->addWidget(Shedule_[K], base, 2 + 2 * (k % 2), 3, 2);
        }
        onClick(edit, [this, k] { EditSh_Click(k); });
        onClick(del, [this, k] { DelSh_Click(k); });
        onChange(NamnSh_[K], [this, k] { NamnSh_Change(k); });
        // A picture forgets its drawing when it changes size: the schedule draws itself again.
        picture_[K]->installEventFilter(this);
    }
    for (int k = 0; k < 6; ++k)
        onClick(tid_[static_cast<std::size_t>(k)], [this, k] { tid_Click(k); });
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(11, 1);
    stack_->addWidget(gridPage_);
}

void User::buildCoolingPanel()
{
    CoolDishV_ = Named(new QWidget(stack_), QStringLiteral("CoolDishV"));
    auto* g = new QGridLayout(CoolDishV_);
    g->addWidget(Named(new QLabel(QStringLiteral("Lokal kyla t.ex. Kyldisk"), CoolDishV_), QStringLiteral("Kyldisk"), 8611),
                 0, 0, 1, 3);
    for (int s = 0; s < 2; ++s) {
        KYvalueL4_[static_cast<std::size_t>(s)] =
            Named(new QLabel(s == 0 ? QStringLiteral("Sommar") : QStringLiteral("Vinter"), CoolDishV_),
                  indexed("KYvalueL4", s), s == 0 ? 3130 : 3128);
        g->addWidget(KYvalueL4_[static_cast<std::size_t>(s)], 1, 1 + 2 * s, 1, 2, Qt::AlignHCenter);
    }
    for (int i = 0; i < 4; ++i) {
        KYvalueL5_[static_cast<std::size_t>(i)] =
            Named(new QLabel(i % 2 == 0 ? QStringLiteral("Dag") : QStringLiteral("Natt"), CoolDishV_),
                  indexed("KYvalueL5", i), i % 2 == 0 ? 1022 : 1023);
        g->addWidget(KYvalueL5_[static_cast<std::size_t>(i)], 2, 1 + i, Qt::AlignHCenter);
    }
    static const char* const rowNames[] = {"KYvalueEl", "KYvalueCool", "KYvalueTime"};
    static const char* const rowCaptions[] = {"Eleffekt", "Kyleffekt", "Drifttid"};
    static const int rowTags[] = {8612, 8613, 8614};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(Named(new QLabel(QString::fromUtf8(rowCaptions[r]), CoolDishV_),
                           r == 0 ? QStringLiteral("KYvalueL1") : r == 1 ? QStringLiteral("KYvalueL2_0") : QStringLiteral("KYvalueL6"),
                           rowTags[r]),
                     3 + r, 0);
        auto& boxes = r == 0 ? KYvalueEl_ : r == 1 ? KYvalueCool_ : KYvalueTime_;
        for (int i = 0; i < 4; ++i) {
            const QString start = r == 2 ? QString::number(i % 2 == 0 ? 10 : 14) : QStringLiteral("0");
            QLineEdit* box = Named(new QLineEdit(start, CoolDishV_), indexed(rowNames[r], i));
            box->setMinimumWidth(56);
            boxes[static_cast<std::size_t>(i)] = box;
            g->addWidget(box, 3 + r, 1 + i);
            const int tag = rowTags[r];
            // The operating time lies within its day part: 10 hours by day, 14 by night.
            fields_.addHeld(
                box,
                [tag, i](const Texts& t) {
                    return t.Strings(tag) + QLatin1Char(' ') + t.Strings(i < 2 ? 3130 : 3128) + QLatin1Char(' ')
                           + t.Strings(i % 2 == 0 ? 1022 : 1023);
                },
                0.0, r == 2 ? (i % 2 == 0 ? 10.0 : 14.0) : MaxLoad);
        }
        g->addWidget(Named(new QLabel(r == 2 ? QStringLiteral("[timmar]") : QStringLiteral("[W/m²]"), CoolDishV_),
                           indexed("KYvalueL3", r), r == 2 ? 8615 : TextPersonsUnit),
                     3 + r, 5);
    }
    vbel_[3] = Named(new QCheckBox(QStringLiteral("Varierande under året"), CoolDishV_), QStringLiteral("vbel_3"), 3470);
    g->addWidget(vbel_[3], 6, 0, 1, 3);
    g->addWidget(Named(new QLabel(QStringLiteral("Schema"), CoolDishV_), QStringLiteral("Label12"), 8603), 7, 0);
    for (int s = 0; s < 2; ++s) {
        const int slot = 6 + s;
        tid_[static_cast<std::size_t>(slot)] =
            Named(new QPushButton(s == 0 ? QStringLiteral("Schema") : QStringLiteral("Schema vinter"), CoolDishV_),
                  indexed("tid", slot), s == 0 ? 8603 : 8604);
        g->addWidget(tid_[static_cast<std::size_t>(slot)], 7, 1 + 2 * s, 1, 2);
        Shedule_[static_cast<std::size_t>(slot)]->setParent(CoolDishV_);
        g->addWidget(Shedule_[static_cast<std::size_t>(slot)], 8, 1 + 2 * s, 1, 2);
        Shedule_[static_cast<std::size_t>(slot)]->hide();
        onClick(tid_[static_cast<std::size_t>(slot)], [this, slot] { tid_Click(slot); });
    }
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), CoolDishV_), QStringLiteral("CoolDishVOk"), 596);
    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), CoolDishV_), QStringLiteral("CoolDishVCancel"), 287);
    cancel->setProperty("CancelsInput", true);
    g->addWidget(ok, 9, 3);
    g->addWidget(cancel, 9, 4);
    g->setRowStretch(10, 1);
    onClick(ok, [this] { CoolDishVOk_Click(); });
    onClick(cancel, [this] { stack_->setCurrentWidget(gridPage_); });
    stack_->addWidget(CoolDishV_);
}

void User::buildSpecialPanel()
{
    SpecialW_ = Named(new QWidget(stack_), QStringLiteral("SpecialW"));
    auto* v = new QVBoxLayout(SpecialW_);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = Named(new QPushButton(i == 0 ? QStringLiteral("Ta bort alla scheman") : QStringLiteral("Lista alla scheman"),
                                        SpecialW_),
                        indexed("DelAllSc", i), i == 0 ? 8617 : 8618);
        row->addWidget(b);
        onClick(b, [this, i] { DelAllSc_Click(i); });
    }
    auto* cancel = Named(new QPushButton(QStringLiteral("&Avbryt"), SpecialW_), QStringLiteral("CancelSpecial"), 287);
    row->addWidget(cancel);
    row->addStretch(1);
    v->addLayout(row);
    Infolist_ = Named(new QListWidget(SpecialW_), QStringLiteral("Infolist"));
    v->addWidget(Infolist_, 1);
    onClick(cancel, [this] { stack_->setCurrentWidget(gridPage_); });
    stack_->addWidget(SpecialW_);
}

// ---- Opening and closing ----

void User::Show()
{
    ++filling_;
    loaded_ = false;
    noRoomShown_ = true;
    energyHeadingHeld_ = {};
    USERDAY_I_ = 1;
    TimeZone_ = 1;
    coolPowerOnOk_.reset();
    stack_->setCurrentWidget(gridPage_);
    Infolist_->clear();
    w_.fill(project_, GS_, prompt_, texts_);
    InputEdited = false;

    LPersonVärmeVal_->setText(PlainText(DynamicValue(w_.Lvt_PersonVärmeValue)));
    vbel_[4]->setChecked(w_.Lvt_PersonAntal == 1);
    PersonVariated_->setChecked(project_.kr.Kr_PersonVariated == 1);
    Sollast_->setChecked(project_.kr.SOLBELASTNING != 0);
    heaton_->setChecked(false);
    coolon_->setChecked(false);
    for (int i = 0; i < 2; ++i) {
        tvarde_[static_cast<std::size_t>(i)]->hide();
        tvardeLabel_[static_cast<std::size_t>(i)]->hide();
    }
    HighestRoomType = w_.N();
    meas_[project_.lv.Ll_diff_area_m2 != 0 ? 1 : 0]->setChecked(true);
    // "Energi = Effekt" ties the power factors to the energy factors only where they agree or the
    // user says so: its handler runs at every opening, and a no keeps the power factors on show.
    powerTied_ = false;
    {
        const QSignalBlocker quiet(Ene_Eff_);
        Ene_Eff_->setChecked(project_.kr.Kr_Ene_Eff == 1);
    }
    Ene_Eff_Click();
    A_Sam_->setChecked(project_.kr.Kr_A_Sam == 1);
    TWOZONE_->setChecked(project_.kr.USERDAY == 1);
    // The schedule editor reads the day type shown; a project of one day type shows none of its own.
    TimeZone_ = TWOZONE_->isChecked() ? 1 : 0;
    for (auto* b : WorkingDay_Weekend_)
        b->setVisible(TWOZONE_->isChecked());
    --filling_;

    colourRowFrames();
    SetFormLanguageTexts(*this, texts_);
    scheduleTips();
    roomLayout();
    Ll_RoomTypeShown = 1;
    Ll_RoomTypeCurrent = 1;
    {
        ++filling_;
        setRoomScroll(w_.N(), 1);
        --filling_;
    }
    // Coincidence factors not in use: the opening puts 1 into every coincidence box, and the first store of
    // the grid takes them into room type 1 of the working day.
    if (project_.kr.Kr_A_Sam != 1)
        for (int k = 1; k <= 3; ++k)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    w_.Lvt_SamEne(1, k, p, s, 1) = 1.0f;
                    w_.Lvt_SamEff(1, k, p, s, 1) = 1.0f;
                }
    loaded_ = true;
    // Opening or reading another project, or changing the site or the building, would go behind the
    // working copy's back: the main menus stay locked until the window closes.
    host_.lockMainMenusFor(this);
    show();
    raise();
    Form_Activate();
}

void User::Form_Activate()
{
    ++activations;
    if (!isVisible())
        return;
    // 10000 x 6945 twips at 15 twips a pixel, at every activation: the window opens as large and where it
    // did before, whatever its rows needed the last time (it is never made smaller than they need now).
    host_.centerInMain(*this, QSize(667, 463));
    VScroll1_Change();
}

void User::scheduleTips()
{
    // The schedule buttons of the first lighting slot and of the cooling cabinets say what they do.
    for (int k : {0, 6, 7})
        tid_[static_cast<std::size_t>(k)]->setToolTip(texts_.Strings(TextUseAndEditSchedule));
}

void User::followLanguage()
{
    scheduleTips();
    if (!isVisible() || noRoomShown_)
        return;
    // The curves on show print their means again in the new language; the list of schedules is made
    // again if it was.
    for (int k = 0; k < 8; ++k) {
        const int kind = k < 6 ? k / 2 + 1 : -1;
        const int s = k < 6 ? k % 2 + 1 : k - 5;
        if (!Shedule_[static_cast<std::size_t>(k)]->isHidden()
            && w_.GSt.ExistShema(USERDAY_I_, kind, s, Ll_RoomTypeShown) != 0)
            VisaShema(kind, s, Ll_RoomTypeShown);
    }
    if (Infolist_->count() > 0)
        DelAllSc_Click(1);
}

void User::colourRowFrames()
{
    for (int k = 0; k < 3; ++k) {
        QFrame* frame = Shape2_[static_cast<std::size_t>(k)];
        if (!gainLineColour_) {
            static const QRgb own[] = {0xFFFFE0, 0xE0F0FF, 0xF0E0FF};
            setFrameColour(frame, own[k]);
            continue;
        }
        // The frame is filled with a light shade of the gain's diagram colour, so that the captions
        // and boxes on it stay readable whatever the colour.
        const auto v = static_cast<std::uint32_t>(gainLineColour_(k));
        const auto light = [](std::uint32_t c) { return 255 - (255 - int(c & 0xFF)) / 3; };
        const QRgb shade = QRgb(light(v) << 16 | light(v >> 8) << 8 | light(v >> 16));
        setFrameColour(frame, shade);
    }
}

void User::closeEvent(QCloseEvent* event)
{
    // The title bar's close ends the window as its Cancel does.
    host_.resetMainPointer();
    host_.unlockMainMenusFor(this);
    host_.enableFiguresEntry();
    QWidget::closeEvent(event);
}

void User::closeWindow()
{
    hide();
    host_.resetMainPointer();
    host_.unlockMainMenusFor(this);
    host_.enableFiguresEntry();
}

// The room type shown, which the schedule editor opens for, whatever the box holds while it is typed in.
QString User::Rumstypsnr() const { return QString::number(Ll_RoomTypeCurrent); }
std::int16_t User::TWOZONE() const { return TWOZONE_->isChecked() ? 1 : 0; }
std::int16_t User::vbel(int i) const { return vbel_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0; }
std::int16_t User::Lv_PersonAntal() const { return vbel_[4]->isChecked() ? 1 : 0; }

QString User::loadText(int kind, int index) const
{
    if (kind < 1 || kind > 3 || index < 0 || index > 3)
        return QString();
    return gridBox(kind - 1, 0, index)->text();
}

QLineEdit* User::gridBox(int kind, int row, int i) const
{
    return grid_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
}

// ---- Room types ----

void User::setRoomScroll(int count, int value)
{
    VScroll1_->setRange(1, std::max(1, count));
    VScroll1_->setValue(value);
}

void User::roomLayout()
{
    const bool one = w_.N() <= 1;
    simple_->setVisible(one);
    roomPanel_->setVisible(!one);
    Label1_0_->setVisible(!one);
    HAndel_->setVisible(!one);
}

void User::VScroll1_Change()
{
    const int r = VScroll1_->value();
    ++filling_;
    Rumstypsnr_->setText(QString::number(r));
    --filling_;
    if (!noRoomShown_)
        storeShownRoom();
    noRoomShown_ = false;
    Ll_RoomTypeShown = r;
    showShare(r);
    ++filling_;
    typnamn_->setText(w_.Pst_Typename(r));
    --filling_;
    Ll_RoomTypeCurrent = r;
    las(r);
}

void User::storeShownRoom()
{
    if (typnamn_->text() != QStringLiteral("*"))
        w_.Pst_Typename(Ll_RoomTypeShown) = typnamn_->text();
    skriv(Ll_RoomTypeShown);
    CoolDispFlags& flags = w_.Llt_CoolDisp(Ll_RoomTypeShown);
    flags.Active = CoolDisp_->isChecked() ? 1 : 0;
    if (flags.Active != 1) {
        flags.Different_in_Year = 0;
        for (int j = -2; j <= 0; ++j)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s)
                    w_.Lvt_Load(USERDAY_I_, j, p, s, Ll_RoomTypeShown) = 0.0f;
    }
    // The share was taken from the user's edits of the area box as they came.
}

double User::shownShare() const
{
    const float share = w_.Lvt_diff_area(Ll_RoomTypeShown);
    return meas_[1]->isChecked() ? double(project_.building.Kr_Totalyta * share / 100.0f) : double(share);
}

QString User::shareText(double v) const
{
    return meas_[1]->isChecked() ? QString::number(std::floor(v)) : PlainText(DynamicValue(float(v)));
}

void User::showShare(int room)
{
    ++filling_;
    const bool m2 = meas_[1]->isChecked();
    Label3_->setText(texts_.Strings(m2 ? TextShareM2 : TextSharePercent));
    Label3_->setProperty("Tag", m2 ? TextShareM2 : TextSharePercent);
    fields_.show(Aktyta_);
    --filling_;
    showShareBar(room);
    colourBoxes();
}

void User::showShareBar(int room)
{
    const float S = w_.shareSum();
    HAndelvalue_->setVisible(S > 0.0f);
    if (S > 0.0f)
        HAndelvalue_->setValue(int(std::lround(std::clamp(w_.Lvt_diff_area(room) / S, 0.0f, 1.0f) * 1000.0f)));
}

void User::Aktyta_Change()
{
    if (filling_)
        return;
    InputEdited = true;
    // Only what the user types becomes the share; the window's own writes show it.
    const auto a = fields_.value(Aktyta_);
    if (a) {
        const float total = project_.building.Kr_Totalyta;
        if (!meas_[1]->isChecked())
            w_.Lvt_diff_area(Ll_RoomTypeShown) = float(*a);
        else if (total > 0.0f)
            w_.Lvt_diff_area(Ll_RoomTypeShown) = float(*a) / total * 100.0f;
    }
    showShareBar(Ll_RoomTypeShown);
    colourBoxes();
}

void User::colourBoxes()
{
    // A building of one room type is all of it, whatever share the project held.
    const bool hasShare = w_.N() <= 1 || w_.Lvt_diff_area(Ll_RoomTypeShown) > 0.0f;
    const bool counted = vbel_[4]->isChecked();
    for (int k = 0; k < 3; ++k)
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                QLineEdit* box = gridBox(k, row, i);
                if (!hasShare)
                    setBackground(box, NoShare);
                else if (k == 1 && row == 0 && counted)
                    setBackground(box, PersonsCounted, White);
                else
                    setBackground(box, White);
            }
    for (auto* boxes : {&KYvalueEl_, &KYvalueCool_, &KYvalueTime_})
        for (QLineEdit* box : *boxes)
            setBackground(box, hasShare ? White : NoShare);
    Aktyta_->setStyleSheet(hasShare ? QString() : QStringLiteral("color: #FF0000;"));
}

void User::meas_Click(int index)
{
    (void)index;
    if (noRoomShown_)
        return;
    showShare(Ll_RoomTypeShown);
}

void User::Command1_Click()
{
    // Room type 1 is stored as leaving it stores it (its grid and cooling-cabinet box) before it is
    // given the name of a new room type, which the store would otherwise overwrite.
    if (!noRoomShown_)
        storeShownRoom();
    w_.Llt_Max_rumstyper = 2;
    HighestRoomType = std::max(HighestRoomType, 2);
    InputEdited = true;
    w_.Pst_Typename(1) = texts_.Strings(TextNewRoomType);
    w_.Pst_Typename(2) = texts_.Strings(TextNewRoomType);
    for (int k = 1; k <= 3; ++k)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s) {
                w_.Lvt_Load(USERDAY_I_, k, dp, s, 2) = 0.0f;
                w_.Lvt_SamEne(USERDAY_I_, k, dp, s, 2) = 1.0f;
                w_.Lvt_SamEff(USERDAY_I_, k, dp, s, 2) = 1.0f;
            }
    roomLayout();
    noRoomShown_ = true;
    ++filling_;
    setRoomScroll(2, 1);
    --filling_;
    VScroll1_Change();
}

void User::New_rt_Click(int index)
{
    InputEdited = true;
    if (index == 1) {
        prompt_.beep();
        if (w_.Llt_Max_rumstyper > 1.0f) {
            w_.Llt_Max_rumstyper -= 1.0f;
            // The view moves to the new highest room type, whichever was shown; the one shown until now
            // is stored by the change of the scroll bar.
            setRoomScroll(w_.N(), w_.N());
        }
    } else if (w_.Llt_Max_rumstyper < MostRoomTypes) {
        w_.Llt_Max_rumstyper += 1.0f;
        const int n = w_.N();
        setRoomScroll(n, n);
        if (n > HighestRoomType) {
            HighestRoomType = n;
            // A brand-new room type: no loads, coincidence factors 1; its name, like the loads, goes into
            // the working copy when the boxes are stored.
            ++filling_;
            typnamn_->setText(texts_.Strings(TextNewRoomType));
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 4; ++i) {
                    gridBox(k, 0, i)->setText(QStringLiteral("0"));
                    gridBox(k, 1, i)->setText(QStringLiteral("1"));
                    gridBox(k, 2, i)->setText(QStringLiteral("1"));
                }
            --filling_;
            VScroll1_Change();
        }
    }
    roomLayout();
}

// ---- Moving values ----

void User::fillBox(QLineEdit* box, float value)
{
    ++filling_;
    box->setText(PlainText(DynamicValue(value)));
    --filling_;
}

void User::las(int room)
{
    const int d = USERDAY_I_;
    ++filling_;
    for (int j = 1; j <= 3; ++j)
        vbel_[static_cast<std::size_t>(j - 1)]->setChecked(w_.LIt_Different_in_Year(d, j, room) != 0);
    --filling_;
    for (int j = 1; j <= 3; ++j)
        for (int s = 1; s <= 2; ++s) {
            const int k = 2 * (j - 1) + (s - 1);
            const bool scheduled = w_.GSt.ExistShema(d, j, s, room) != 0 && (s == 1 || vbel(j - 1));
            if (scheduled)
                VisaShema(j, s, room);
            else
                hideSlot(k);
            // The boxes under a schedule show the schedule's means, so that storing them keeps them.
            for (int p = 1; p <= 2; ++p) {
                const int i = 2 * (s - 1) + (p - 1);
                fillBox(gridBox(j - 1, 0, i), w_.Lvt_Load(d, j, p, s, room));
                fillBox(gridBox(j - 1, 1, i), w_.Lvt_SamEne(d, j, p, s, room));
                fillBox(gridBox(j - 1, 2, i), w_.Lvt_SamEff(d, j, p, s, room));
            }
        }
    // Cooling cabinets.
    ++filling_;
    CoolDisp_->setChecked(w_.Llt_CoolDisp(room).Active == 1);
    vbel_[3]->setChecked(CoolDisp_->isChecked() && w_.Llt_CoolDisp(room).Different_in_Year == 1);
    // Showing a room type's cabinets is no edit of them.
    CoolDisp_Click();
    --filling_;
    for (int s = 1; s <= 2; ++s) {
        if (w_.GSt.ExistShema(d, -1, s, room) != 0)
            VisaShema(-1, s, room);
        else
            hideSlot(5 + s);
    }
    for (int i = 0; i < 4; ++i) {
        fillBox(KYvalueEl_[static_cast<std::size_t>(i)], w_.Lvt_Load(d, 0, dayPart(i), season(i), room));
        fillBox(KYvalueCool_[static_cast<std::size_t>(i)], w_.Lvt_Load(d, -1, dayPart(i), season(i), room));
        fillBox(KYvalueTime_[static_cast<std::size_t>(i)], w_.Lvt_Load(d, -2, dayPart(i), season(i), room));
    }
    layoutGrid();
    layoutCoolingPanel();
    colourBoxes();
}

void User::skriv(int room)
{
    // Nothing is shown yet: the boxes hold what an earlier opening left there.
    if (noRoomShown_)
        return;
    const int d = USERDAY_I_;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            const int p = dayPart(i), s = season(i);
            // A box whose text would be refused keeps the working copy's value; leaving it said so already.
            if (const auto v = fields_.value(gridBox(k, 0, i)))
                w_.Lvt_Load(d, k + 1, p, s, room) = float(*v);
            if (const auto v = fields_.value(gridBox(k, 1, i)))
                w_.Lvt_SamEne(d, k + 1, p, s, room) = float(*v);
            if (const auto v = fields_.value(gridBox(k, 2, i)))
                w_.Lvt_SamEff(d, k + 1, p, s, room) = float(*v);
        }
    for (int j = 1; j <= 3; ++j)
        w_.LIt_Different_in_Year(d, j, room) = vbel(j - 1);
}

void User::gridBox_Change(int kind, int row, int i)
{
    if (filling_)
        return;
    InputEdited = true;
    QLineEdit* box = gridBox(kind, row, i);
    const QString text = box->text();
    ++filling_;
    // A kind that does not vary over the year has its winter values follow the summer ones.
    const bool follow = !vbel_[static_cast<std::size_t>(kind)]->isChecked() && i < 2;
    if (follow)
        gridBox(kind, row, i + 2)->setText(text);
    // The power coincidence follows the energy coincidence.
    if (row == 1 && Ene_Eff_->isChecked()) {
        gridBox(kind, 2, i)->setText(text);
        if (follow)
            gridBox(kind, 2, i + 2)->setText(text);
    }
    --filling_;
}

// ---- Layout of the grid ----

void User::layoutGrid()
{
    const bool energyRow = A_Sam_->isChecked();
    const bool powerRow = !powerTied_;
    bool anyWinter = false;
    for (int k = 0; k < 3; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const bool winter = vbel_[K]->isChecked();
        anyWinter = anyWinter || winter;
        for (int i = 0; i < 4; ++i) {
            const bool column = i < 2 || winter;
            gridBox(k, 0, i)->setVisible(column);
            gridBox(k, 1, i)->setVisible(column && energyRow);
            gridBox(k, 2, i)->setVisible(column && powerRow);
        }
        const bool energyHeading = energyRow && !energyHeadingHeld_[K];
        sam_[2 * K]->setVisible(energyHeading);
        // The heading's text number goes with it, so that a change of language keeps the heading.
        const int heading = powerTied_ ? TextCoincidence : TextCoincidenceEnergy;
        sam_[2 * K]->setText(texts_.Strings(heading));
        sam_[2 * K]->setProperty("Tag", heading);
        sam_[2 * K + 1]->setVisible(powerRow);
        hlp_[static_cast<std::size_t>(7 + 2 * k)]->setVisible(energyHeading);
        hlp_[static_cast<std::size_t>(8 + 2 * k)]->setVisible(powerRow);
        tid_[2 * K + 1]->setVisible(winter);
        Shedule_[2 * K + 1]->setVisible(winter && w_.GSt.ExistShema(USERDAY_I_, k + 1, 2, Ll_RoomTypeShown) != 0);
        Shedule_[2 * K]->raise();
        Shedule_[2 * K + 1]->raise();
    }
    for (QWidget* heading : {static_cast<QWidget*>(tex_[2]), static_cast<QWidget*>(tex_[3]),
                             static_cast<QWidget*>(textvbel6_), static_cast<QWidget*>(textvbel2_)})
        heading->setVisible(anyWinter);
    A_Sam_->setVisible(powerTied_);
    hlp_[20]->setVisible(powerTied_);
    // Without coincidence factors there is nothing for "Energi = Effekt" to explain.
    hlp_[19]->setVisible(energyRow);
    const bool counted = vbel_[4]->isChecked();
    LPersonVärme_->setVisible(counted);
    LPersonVärmeVal_->setVisible(counted);
    wa_[1]->setText(texts_.Strings(counted ? TextPersonsCount : TextPersonsUnit));
    wa_[1]->setProperty("Tag", counted ? TextPersonsCount : TextPersonsUnit);
}

void User::layoutCoolingPanel()
{
    const bool winter = vbel_[3]->isChecked();
    for (QLabel* l : KYvalueL4_)
        l->setVisible(winter);
    KYvalueL5_[2]->setVisible(winter);
    KYvalueL5_[3]->setVisible(winter);
    for (int i = 2; i < 4; ++i) {
        KYvalueEl_[static_cast<std::size_t>(i)]->setVisible(winter);
        KYvalueCool_[static_cast<std::size_t>(i)]->setVisible(winter);
        KYvalueTime_[static_cast<std::size_t>(i)]->setVisible(winter);
    }
    tid_[7]->setVisible(winter);
    Shedule_[7]->setVisible(winter && w_.GSt.ExistShema(USERDAY_I_, -1, 2, Ll_RoomTypeShown) != 0);
}

void User::vbel_Click(int v)
{
    if (v <= 2) {
        if (!noRoomShown_)
            w_.LIt_Different_in_Year(USERDAY_I_, v + 1, VScroll1_->value()) = vbel(v);
        if (!filling_)
            InputEdited = true;
        layoutGrid();
    } else {
        layoutCoolingPanel();
        if (v == 4) {
            w_.Lvt_PersonAntal = vbel(4);
            layoutGrid();
            colourBoxes();
        }
    }
}

void User::vbel_MouseUp4()
{
    InputEdited = true;
    const bool toCount = vbel_[4]->isChecked();
    const float H = w_.Lvt_PersonVärmeValue;
    const float total = project_.building.Kr_Totalyta;
    if (!(H > 0.0f))
        return;
    const float A = w_.roomArea(Ll_RoomTypeShown, total);
    for (int i = 0; i < 4; ++i) {
        if (i >= 2 && !vbel_[1]->isChecked())
            continue;
        QLineEdit* box = gridBox(1, 0, i);
        const auto v = fields_.value(box);
        if (!v)
            continue;
        double x = *v;
        if (toCount)
            x = x * A / H;
        else if (A > 0.0f)
            x = x * H / A;
        // Written as typed: the winter boxes of a kind without winter values follow.
        box->setText(PlainText(DynamicValue(float(x))));
    }
    if (w_.N() > 1)
        w_.convertPersons(USERDAY_I_, toCount, H, total);
}

int User::askOkForm(const QString& info, bool offerNoMoreChecks, const QString& disabledThird)
{
    // The question window of the checks: "JA" goes on, "NEJ (Återgå)" goes back to the window, and
    // "Ingen mer kontroll !" skips the rest of the checks. Closed without a button it answers as the
    // question before was answered (no, going back, when none was).
    MessageBoxes boxes(prompt_, texts_);
    boxes.BoxAnswer = OkFormAnswer;
    OkFormAnswer = boxes.OkForm(info, offerNoMoreChecks, disabledThird);
    return OkFormAnswer;
}

void User::A_Sam_Click()
{
    if (A_Sam_->isChecked()) {
        // A kind whose schedules cover every season it has gets its boxes back but not the row heading;
        // the heading of a kind that showed it stays.
        for (int k = 0; k < 3; ++k) {
            const auto K = static_cast<std::size_t>(k);
            const bool summerFree = Shedule_[2 * K]->isHidden();
            const bool winterFree = vbel_[K]->isChecked() && Shedule_[2 * K + 1]->isHidden();
            if (summerFree || winterFree)
                energyHeadingHeld_[K] = false;
            else if (sam_[2 * K]->isHidden())
                energyHeadingHeld_[K] = true;
        }
        layoutGrid();
        return;
    }
    const int d = USERDAY_I_;
    bool differ = false;
    for (int I = 1; I <= w_.N() && !differ; ++I)
        for (int g = 1; g <= 3; ++g)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s)
                    if (w_.Lvt_SamEne(d, g, p, s, I) != 1.0f)
                        differ = true;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            if (const auto v = fields_.value(gridBox(k, 1, i)); v && *v != 1.0)
                differ = true;
    const int answer = differ ? askOkForm(texts_.Strings(TextResetFactors), false) : -1;
    if (answer == 0) {
        A_Sam_->setChecked(true);
        return;
    }
    energyHeadingHeld_ = {};
    InputEdited = true;
    for (int I = 1; I <= w_.N(); ++I)
        for (int g = 1; g <= 3; ++g)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    w_.Lvt_SamEne(d, g, p, s, I) = 1.0f;
                    w_.Lvt_SamEff(d, g, p, s, I) = 1.0f;
                }
    ++filling_;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            gridBox(k, 1, i)->setText(QStringLiteral("1"));
            gridBox(k, 2, i)->setText(QStringLiteral("1"));
        }
    --filling_;
    layoutGrid();
}

void User::Ene_Eff_Click()
{
    if (!filling_)
        InputEdited = true;
    if (!Ene_Eff_->isChecked()) {
        powerTied_ = false;
        layoutGrid();
        return;
    }
    const int d = USERDAY_I_;
    bool differ = false;
    for (int I = 1; I <= w_.N() && !differ; ++I)
        for (int k = 1; k <= 3; ++k)
            for (int dp = 1; dp <= 2; ++dp)
                for (int s = 1; s <= 2; ++s)
                    if (w_.Lvt_SamEff(d, k, dp, s, I) != w_.Lvt_SamEne(d, k, dp, s, I))
                        differ = true;
    if (!noRoomShown_)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                if (gridBox(k, 2, i)->text() != gridBox(k, 1, i)->text())
                    differ = true;
    const int answer = differ ? askOkForm(texts_.Strings(TextTieFactors), false) : -1;
    if (answer == 0)
        return;
    for (int I = 1; I <= w_.N(); ++I)
        for (int k = 1; k <= 3; ++k)
            for (int dp = 1; dp <= 2; ++dp)
                for (int s = 1; s <= 2; ++s)
                    w_.Lvt_SamEff(d, k, dp, s, I) = w_.Lvt_SamEne(d, k, dp, s, I);
    if (!noRoomShown_) {
        ++filling_;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                gridBox(k, 2, i)->setText(gridBox(k, 1, i)->text());
        --filling_;
    }
    powerTied_ = true;
    layoutGrid();
}

// ---- Day types ----

void User::colourDayType()
{
    const QRgb colour = !TWOZONE_->isChecked() ? PlainGrey : USERDAY_I_ == 1 ? WorkingDayColour : WeekendColour;
    setFrameColour(ShapeBac_, colour);
    // The year boxes of the rows stand on the grid, outside the background: they take the colour themselves.
    for (int k = 0; k < 3; ++k) {
        QCheckBox* box = vbel_[static_cast<std::size_t>(k)];
        box->setStyleSheet(QStringLiteral("QCheckBox#%1 { background-color: #%2; }")
                               .arg(box->objectName())
                               .arg(colour, 6, 16, QLatin1Char('0')));
    }
}

void User::TWOZONE_Click()
{
    const bool two = TWOZONE_->isChecked();
    for (auto* b : WorkingDay_Weekend_)
        b->setVisible(two);
    if (!loaded_)
        return;
    if (two) {
        WorkingDay_Weekend_Click(3);
        WorkingDay_Weekend_Click(0);
    } else {
        if (USERDAY_I_ == 2)
            WorkingDay_Weekend_Click(0);
        TimeZone_ = 0;
        w_.clearall(2, prompt_, texts_);
        colourDayType();
    }
    InputEdited = true;
}

void User::WorkingDay_Weekend_Click(int index)
{
    if (index <= 1) {
        skriv(Ll_RoomTypeShown);
        USERDAY_I_ = index + 1;
        las(Ll_RoomTypeShown);
        for (int i = 0; i < 2; ++i) {
            QFont f = WorkingDay_Weekend_[static_cast<std::size_t>(i)]->font();
            f.setBold(i == index);
            WorkingDay_Weekend_[static_cast<std::size_t>(i)]->setFont(f);
        }
        TimeZone_ = static_cast<std::int16_t>(USERDAY_I_);
        colourDayType();
    } else {
        // The boxes on screen are the shown day type's newest values: they go into the working copies
        // before the copy, and a copy onto the shown day type comes back into the boxes. Otherwise the
        // next store (a day switch, a scroll, OK) would write the old boxes over the copy.
        const int from = index == 2 ? 2 : 1;
        const int to = 3 - from;
        skriv(Ll_RoomTypeShown);
        w_.TillDela(Ll_RoomTypeShown, from, to, prompt_, texts_);
        if (USERDAY_I_ == to)
            las(Ll_RoomTypeShown);
        InputEdited = true;
    }
}

void User::PutLoad(int kind, int dayType, int dayPart, int season, int room, const QString& value)
{
    if (kind < 1 || kind > 3 || dayPart < 1 || dayPart > 2 || season < 1 || season > 2)
        return;
    if (TWOZONE() && (dayType == 1 || dayType == 2) && dayType != USERDAY_I_)
        WorkingDay_Weekend_Click(dayType - 1);
    if (room >= VScroll1_->minimum() && room <= VScroll1_->maximum() && room != VScroll1_->value())
        VScroll1_->setValue(room);
    gridBox(kind - 1, 0, (season - 1) * 2 + dayPart - 1)->setText(value);
}

// ---- Schedules ----

void User::hideSlot(int k) { Shedule_[static_cast<std::size_t>(k)]->hide(); }

void User::VisaShema(int kind, int season, int room)
{
    const int d = USERDAY_I_;
    const int k = kind >= 1 ? 2 * (kind - 1) + (season - 1) : (season == 1 ? 6 : 7);
    const auto K = static_cast<std::size_t>(k);
    const ShemaRef schedule = w_.GSt.LShema(prompt_, texts_, d, kind, season, room);
    if (!schedule)
        return;
    Shedule_[K]->show();
    Shedule_[K]->raise();
    ++filling_;
    NamnSh_[K]->setText(schedule->Namn);
    // A schedule without a name shows its curve only; the editor gives it one.
    NamnSh_[K]->setVisible(!schedule->Namn.isEmpty());
    --filling_;
    // The means of the curve stand for the values of that season.
    schedule->CalcAver();
    if (kind >= 1) {
        for (int p = 1; p <= 2; ++p) {
            w_.Lvt_Load(d, kind, p, season, room) = schedule->Avg(p);
            w_.Lvt_SamEne(d, kind, p, season, room) = 1.0f;
            w_.Lvt_SamEff(d, kind, p, season, room) = 1.0f;
        }
    } else {
        w_.Lvt_Load(d, -2, 1, season, room) = schedule->Avg(1) * 10.0f;
        w_.Lvt_Load(d, -2, 2, season, room) = schedule->Avg(2) * 14.0f;
    }
    SchedulePictureWidget& picture = *picture_[K];
    schedule->DrawShema(0, picture, 0);
    const double y = 0.2 * schedule->MaxEVärde;
    // The means with two decimals and the locale's decimal sign, as the window's other figures.
    picture.Print(50, y, texts_.Strings(TextDayMean) + Format(schedule->Avg(1), QStringLiteral("0.00")));
    picture.Print(700, y, texts_.Strings(TextNightMean) + Format(schedule->Avg(2), QStringLiteral("0.00")));
}

bool User::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == VScroll1_) {
        if (event->type() == QEvent::MouseButtonPress)
            scrollMousePressed_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            scrollMousePressed_ = false;
    }
    if (event->type() == QEvent::Resize) {
        for (int k = 0; k < 8; ++k)
            if (watched == picture_[static_cast<std::size_t>(k)] && !noRoomShown_) {
                const int kind = k < 6 ? k / 2 + 1 : -1;
                const int s = k < 6 ? k % 2 + 1 : k - 5;
                if (w_.GSt.ExistShema(USERDAY_I_, kind, s, Ll_RoomTypeShown) != 0) {
                    // Drawn after the picture has taken its new size.
                    QMetaObject::invokeMethod(
                        this,
                        [this, kind, s, room = Ll_RoomTypeShown, d = USERDAY_I_] {
                            if (room == Ll_RoomTypeShown && d == USERDAY_I_ && w_.GSt.ExistShema(d, kind, s, room) != 0)
                                VisaShema(kind, s, room);
                        },
                        Qt::QueuedConnection);
                }
            }
    }
    return QWidget::eventFilter(watched, event);
}

void User::NamnSh_Change(int k)
{
    if (filling_ || noRoomShown_)
        return;
    const int kind = k < 6 ? k / 2 + 1 : -1;
    const int s = k < 6 ? k % 2 + 1 : k - 5;
    if (w_.GSt.ExistShema(USERDAY_I_, kind, s, VScroll1_->value()) == 0)
        return;
    if (const ShemaRef schedule = w_.GSt.LShema(prompt_, texts_, USERDAY_I_, kind, s, VScroll1_->value()))
        schedule->Namn = NamnSh_[static_cast<std::size_t>(k)]->text();
}

void User::openScheduleEditor(int k)
{
    editor_.setCaller(this);
    // The editor reads and writes the schedules of the day type this window shows.
    editor_.settings.USERDAY_I = static_cast<std::int16_t>(USERDAY_I_);
    editor_.ID()->setText(QString::number(k));
    editor_.Show();
}

void User::EditSh_Click(int k)
{
    editor_.ScheNr = GS_.L_Antal(USERDAY_I_);
    openScheduleEditor(k);
}

void User::tid_Click(int k)
{
    w_.Pst_Typename(VScroll1_->value()) = typnamn_->text();
    // The editor reads the loads the boxes show; the window stores them when it is activated again.
    openScheduleEditor(k);
}

void User::DelSh_Click(int k)
{
    const int kind = k < 6 ? k / 2 + 1 : -1;
    const int s = k < 6 ? k % 2 + 1 : k - 5;
    const int room = VScroll1_->value();
    const Answer a = prompt_.message(texts_.Strings(TextDeleteSchedule) + QLatin1Char('\n') + texts_.Strings(TextDeleteScheduleValues),
                                     Buttons::YesNo, Icon::Question, texts_.Strings(TextCaption));
    if (a == Answer::Yes && w_.GSt.ExistShema(USERDAY_I_, kind, s, room) != 0) {
        if (const ShemaRef S = w_.GSt.LShema(prompt_, texts_, USERDAY_I_, kind, s, room)) {
            S->CalcAver();
            if (kind >= 1) {
                float D = S->Avg(1), N = S->Avg(2), eD = 1.0f, eN = 1.0f;
                if (A_Sam_->isChecked()) {
                    D = S->max(1);
                    N = S->max(2);
                    eD = std::fabs(D) <= 0.0001f ? 1.0f : S->Avg(1) / D;
                    eN = std::fabs(N) <= 0.0001f ? 1.0f : S->Avg(2) / N;
                }
                // Written as typed, so that the power coincidence and the winter columns follow.
                const int c = 2 * (s - 1);
                gridBox(kind - 1, 0, c)->setText(PlainText(DynamicValue(D)));
                gridBox(kind - 1, 0, c + 1)->setText(PlainText(DynamicValue(N)));
                gridBox(kind - 1, 1, c)->setText(PlainText(DynamicValue(eD)));
                gridBox(kind - 1, 1, c + 1)->setText(PlainText(DynamicValue(eN)));
            }
            w_.GSt.RemoveShema(prompt_, texts_, USERDAY_I_, kind, s, room);
            InputEdited = true;
        }
    }
    VScroll1_Change();
}

void User::DelAllSc_Click(int index)
{
    if (index == 0) {
        if (prompt_.message(texts_.Strings(TextDeleteAllQuestion), Buttons::YesNo, Icon::Question,
                            texts_.Strings(TextCaption))
            != Answer::Yes)
            return;
        w_.GSt = ShemaGrupp();
        InputEdited = true;
        VScroll1_Change();
        stack_->setCurrentWidget(gridPage_);
        return;
    }
    Infolist_->clear();
    for (int r = 1; r <= w_.N(); ++r)
        for (int s = 1; s <= 2; ++s)
            for (int j = 1; j <= 3; ++j)
                for (int d = 1; d <= 2; ++d)
                    if (const int n = w_.GSt.ExistShema(d, j, s, r); n > 0)
                        Infolist_->addItem(texts_.Strings(TextScheduleLine)
                                               .arg(r)
                                               .arg(s)
                                               .arg(j)
                                               .arg(d)
                                               .arg(n));
}

// ---- Cooling cabinets ----

void User::CoolDisp_Click()
{
    EditCoolDisp_->setVisible(CoolDisp_->isChecked());
    if (!filling_)
        InputEdited = true;
}

void User::EditCoolDisp_Click()
{
    layoutCoolingPanel();
    stack_->setCurrentWidget(CoolDishV_);
}

void User::CoolDishVOk_Click()
{
    const int R = Ll_RoomTypeShown;
    const int d = USERDAY_I_;
    CoolDispFlags& flags = w_.Llt_CoolDisp(R);
    flags.Active = CoolDisp_->isChecked() ? 1 : 0;
    if (flags.Active == 1) {
        for (auto* boxes : {&KYvalueEl_, &KYvalueCool_, &KYvalueTime_})
            for (int i = 0; i < 4; ++i)
                // The hidden winter boxes take no part: the winter follows the summer then.
                if ((*boxes)[static_cast<std::size_t>(i)]->isVisible() && !fields_.check((*boxes)[static_cast<std::size_t>(i)]))
                    return;
        flags.Different_in_Year = vbel(3);
        const int kinds[] = {0, -1, -2};
        const std::array<QLineEdit*, 4>* rows[] = {&KYvalueEl_, &KYvalueCool_, &KYvalueTime_};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 4; ++i) {
                const int sourceColumn = flags.Different_in_Year == 1 ? i : i % 2;
                if (const auto v = fields_.value((*rows[r])[static_cast<std::size_t>(sourceColumn)]))
                    w_.Lvt_Load(d, kinds[r], dayPart(i), season(i), R) = float(*v);
            }
    } else {
        flags.Different_in_Year = 0;
        for (int j = -2; j <= 0; ++j)
            for (int dp = 1; dp <= 2; ++dp)
                for (int s = 1; s <= 2; ++s)
                    w_.Lvt_Load(d, j, dp, s, R) = 0.0f;
    }
    InputEdited = true;
    stack_->setCurrentWidget(gridPage_);
}

// ---- Help and temperature requirements ----

void User::hlp_Click(int index)
{
    if (const int text = helpText(index))
        MessageBoxes::ShowInfobox(prompt_, texts_, texts_.Strings(text));
}

void User::heaton_Click()
{
    const bool on = heaton_->isChecked();
    tvardeLabel_[0]->setVisible(on);
    tvarde_[0]->setVisible(on);
    ++filling_;
    if (on) {
        const int text = coolon_->isChecked() ? TextLowest : TextLowestAlone;
        tvardeLabel_[0]->setText(texts_.Strings(text));
        tvardeLabel_[0]->setProperty("Tag", text);
        tvarde_[0]->setText(QStringLiteral("22"));
    } else {
        tvarde_[0]->setText(QStringLiteral("-999"));
    }
    --filling_;
}

void User::coolon_Click()
{
    const bool on = coolon_->isChecked();
    tvardeLabel_[1]->setVisible(on);
    tvarde_[1]->setVisible(on);
    ++filling_;
    tvarde_[1]->setText(on ? QStringLiteral("22") : QStringLiteral("999"));
    --filling_;
    if (!on)
        return;
    const int d = USERDAY_I_;
    const float power = coolPowerOnOk_.value_or(project_.hvac.Kr_CoolPowerLimit(d));
    if (project_.hvac.Kr_Systemval(d) == 0 && power == 0.0f) {
        // A requirement on the highest temperature needs some cooling: it gets 100 W/m² when the user
        // answers "JA" in the question window.
        if (askOkForm(texts_.Strings(TextCoolQuestion), false) == BoxAnswers::Yes)
            coolPowerOnOk_ = 100.0f;
    }
}

// ---- OK ----

void User::OK_knapp_Click()
{
    // A refused box leaves the window open with nothing stored.
    if (!fields_.acceptAll())
        return;
    if (typnamn_->text() != QStringLiteral("*"))
        w_.Pst_Typename(Ll_RoomTypeShown) = typnamn_->text();
    // Stores the shown room type and shows it again, as the scroll bar does.
    VScroll1_Change();
    if (!simple_->isHidden() || w_.N() <= 1) {
        w_.Llt_Max_rumstyper = 1;
        w_.Lvt_diff_area(1) = 100.0f;
    }
    if (w_.oneSeasonCleanup(project_.lv, prompt_, texts_))
        InputEdited = true;
    w_.scheduleAverages(prompt_, texts_);
    w_.Lvt_diff_area(0) = 100.0f;

    if (InputEdited) {
        bool checkShares = true;
        if (vbel_[0]->isChecked()) {
            for (const LightingQuestion& q : w_.lightingQuestions(USERDAY_I_)) {
                const QString info = texts_.Strings(q.text) + QString::number(q.room)
                                     + (q.text == 3159 ? QStringLiteral("!   ") : QStringLiteral("!"));
                const int answer = askOkForm(info, true);
                if (answer == 12) {
                    checkShares = false;
                    break;
                }
                if (answer != -1)
                    return;   // back to the window: nothing of it has reached the project
            }
        }
        const float S = w_.shareSum();
        if (checkShares && S > 100.0f) {
            const QString info = texts_.Strings(TextSharesSum) + PlainText(DynamicValue(S)) + texts_.Strings(TextSharesOf)
                                 + PlainText(DynamicValue(project_.building.Kr_Totalyta)) + QStringLiteral("m²)");
            // "Skala om andelarna" is shown but cannot be pressed: the shares are rescaled only when the
            // window is closed while "Ingen mer kontroll !" stands from the question before.
            const int answer = askOkForm(info, false, texts_.Strings(TextRescaleShares));
            if (answer == 12)
                w_.rescaleShares(S);
            else if (answer != -1)
                return;
        }
    }

    GainsWindowState state;
    state.Ene_Eff = Ene_Eff_->isChecked() ? 1 : 0;
    state.A_Sam = A_Sam_->isChecked() ? 1 : 0;
    state.sharesInM2 = meas_[1]->isChecked() ? -1 : 0;
    state.PersonVariated = PersonVariated_->isChecked() ? 1 : 0;
    state.TwoZone = TWOZONE() ? 1 : 0;
    bool changed = w_.store(project_, GS_, state, prompt_, texts_);
    const std::int16_t sollast = Sollast_->isChecked() ? -1 : 0;
    if (project_.kr.SOLBELASTNING != sollast) {
        project_.kr.SOLBELASTNING = sollast;
        changed = true;
    }
    if (coolPowerOnOk_ && project_.hvac.Kr_CoolPowerLimit(USERDAY_I_) != *coolPowerOnOk_) {
        project_.hvac.Kr_CoolPowerLimit(USERDAY_I_) = *coolPowerOnOk_;
        changed = true;
    }
    closeWindow();
    // The project is stamped only when something changed, and only then do the calculations name this
    // window as their origin; they run twice after every OK, as the climate-control window's OK runs
    // them, and the results window then takes up the second result.
    if (changed)
        host_.StampProjectChange();
    const QString origin = changed ? QStringLiteral("Intern värmegenerering") : QString();
    for (int run = 0; run < 2; ++run)
        host_.calculate(origin);
    host_.select_staple();
}

}  // namespace kr7
