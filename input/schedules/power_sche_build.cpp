// The controls of the schedule editor and the handlers they are bound to.
#include "input/schedules/power_sche.h"

#include "input/schedules/power_sche_widgets.h"

#include "core/numbers/num_value.h"
#include "core/ui/binding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace kr7 {

using namespace schedule_widgets;

namespace {
constexpr int RowsTop = 5250;
constexpr int ColumnWidth = 900;
constexpr int FirstColumn = 1100;
}  // namespace

void PowerSche::buildGraphArea()
{
    GrafFolder_ = place(new SchedulePictureWidget(this), QStringLiteral("GrafFolder"), 120, 420, 7800, 4695, 0);
    Graf_ = place(new SchedulePictureWidget(GrafFolder_), QStringLiteral("Graf"), 0, 0, 7000, 4000, 0);
    connect(Graf_, &SchedulePictureWidget::mousePressed, this,
            [this](Qt::MouseButton b, double, double) { Graf_MouseDown(b); });
    Graph_mode_ = label(this, QStringLiteral("Graph_mode"), QString(), 2400, 60 + 300, 3000, 255, 468);
    Graph_mode_->setStyleSheet(QStringLiteral("color: red;"));
    Graph_mode_->hide();
    Förklaring_graf_ = label(this, QStringLiteral("Förklaring_graf"), QString(), 5400, 360, 2400, 255);
    Förklaring_graf_->hide();

    // Time rows, then the value rows (input_o(0)) or the fan-state rows (input_o(1)).
    label(this, QStringLiteral("time_head"), QStringLiteral("Kl"), 120, RowsTop, 900, 285, 9860);
    for (int r = 0; r < 8; ++r) {
        time_l_[static_cast<std::size_t>(r)] =
            lineEdit(this, arrayName(QStringLiteral("time_l"), r), FirstColumn + r * ColumnWidth, RowsTop, ColumnWidth - 60, 285);
        QLineEdit* e = time_l_[static_cast<std::size_t>(r)];
        e->setProperty("FocusCode", 9702);
        e->installEventFilter(this);
        onChange(e, [this, r] { time_l_Change(r); });
    }
    input_o_[0] = frame(this, QStringLiteral("input_o_0"), 0, RowsTop + 330, FirstColumn + 7 * ColumnWidth, 360);
    input_o_[0]->setFrameShape(QFrame::NoFrame);
    caple_[0] = label(input_o_[0], QStringLiteral("caple_0"), QStringLiteral("Effekt [W/m²]"), 120, 0, 980, 285, 2233);
    for (int r = 0; r < 7; ++r) {
        eff_l_[static_cast<std::size_t>(r)] =
            lineEdit(input_o_[0], arrayName(QStringLiteral("eff_l"), r), FirstColumn + r * ColumnWidth, 0, ColumnWidth - 60, 285);
        QLineEdit* e = eff_l_[static_cast<std::size_t>(r)];
        e->setProperty("FocusCode", 9701);
        e->installEventFilter(this);
        onChange(e, [this, r] { eff_l_Change(r); });
    }
    input_o_[1] = frame(this, QStringLiteral("input_o_1"), 0, RowsTop + 330, FirstColumn + 7 * ColumnWidth, 840);
    input_o_[1]->setFrameShape(QFrame::NoFrame);
    caple_[3] = label(input_o_[1], QStringLiteral("caple_3"), QStringLiteral("Hyg."), 120, 0, 980, 255);
    caple_[1] = label(input_o_[1], QStringLiteral("caple_1"), QStringLiteral("Halvfart"), 120, 270, 980, 255);
    caple_[2] = label(input_o_[1], QStringLiteral("caple_2"), QStringLiteral("Helfart"), 120, 540, 980, 255);
    for (int r = 0; r < 7; ++r) {
        const int x = FirstColumn + r * ColumnWidth + 300;
        hygien_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("hygien"), r), QString(), x, 0, 300, 255);
        halvfart_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("halvfart"), r), QString(), x, 270, 300, 255);
        helfart_[static_cast<std::size_t>(r)] = checkBox(input_o_[1], arrayName(QStringLiteral("helfart"), r), QString(), x, 540, 300, 255);
        // The boxes act on the release of the mouse button (after the click toggled them).
        onClick(hygien_[static_cast<std::size_t>(r)], [this, r] { fanBox_MouseUp(0, r); });
        onClick(halvfart_[static_cast<std::size_t>(r)], [this, r] { fanBox_MouseUp(1, r); });
        onClick(helfart_[static_cast<std::size_t>(r)], [this, r] { fanBox_MouseUp(2, r); });
    }
    VScrol_l_ = place(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScrol_l"), FirstColumn + 8 * ColumnWidth, RowsTop, 255, 900, 0);
    VScrol_l_->setMinimum(0);
    VScrol_l_->setMaximum(0);
    VScrol_l_->hide();
    onChange(VScrol_l_, [this] { DraGrafFolder(4695, 7800); });

    Add_l_ = button(this, QStringLiteral("Add_l"), QStringLiteral("+"), 120, RowsTop + 1250, 400, 300);
    Add_l_->setToolTip(QStringLiteral("Utöka shemat med en förändring"));
    Sub_l_ = button(this, QStringLiteral("Sub_l"), QStringLiteral("-"), 560, RowsTop + 1250, 400, 300);
    Sub_l_->setToolTip(QStringLiteral("Minska shemat med en förändring"));
    onClick(Add_l_, [this] { Add_l_Click(); });
    onClick(Sub_l_, [this] { Sub_l_Click(); });

    Picture2_ = frame(this, QStringLiteral("Picture2"), 8040, 1850, 3000, 600);
    label(Picture2_, QStringLiteral("Label12_caption"), QStringLiteral("Helfart"), 60, 30, 1200, 255, 2302);
    Label12_ = label(Picture2_, QStringLiteral("Label12"), QString(), 1300, 30, 1500, 255);
    label(Picture2_, QStringLiteral("Label13_caption"), QStringLiteral("Halvfart"), 60, 300, 1200, 255, 2300);
    Label13_ = label(Picture2_, QStringLiteral("Label13"), QString(), 1300, 300, 1500, 255);
    Picture2_->hide();

    Add_po_ = button(this, QStringLiteral("Add_po"), QStringLiteral("Lägg till en förändring"), 8040, 2520, 3000, 360, 2239);
    Rem_po_ = button(this, QStringLiteral("Rem_po"), QStringLiteral("Ta bort en förändring"), 8040, 2920, 3000, 360, 2238);
    onClick(Add_po_, [this] { Add_po_Click(); });
    onClick(Rem_po_, [this] { Rem_po_Click(); });

    static const char* const modeTexts[] = {"&Normal", "&Lägg till", "&Ta bort"};
    static const int modeTags[] = {2250, 2249, 1079};
    for (int i = 0; i < 3; ++i) {
        Mode_[static_cast<std::size_t>(i)] = button(this, arrayName(QStringLiteral("Mode"), i), QString::fromUtf8(modeTexts[i]),
                                                    8040 + i * 1000, 3360, 980, 360, modeTags[i]);
        onClick(Mode_[static_cast<std::size_t>(i)], [this, i] { Mode_Click(i); });
    }

    sorteraf_ = frame(this, QStringLiteral("sorteraf"), 8040, 3800, 3000, 800);
    Sort_ = button(sorteraf_, QStringLiteral("Sort"), QStringLiteral("Sortera"), 120, 60, 1200, 360, 2252);
    sortl_ = label(sorteraf_, QStringLiteral("sortl"), QStringLiteral("OSORTERAT !"), 120, 460, 2700, 300, 2253);
    sortl_->setAlignment(Qt::AlignCenter);
    sortl_->setStyleSheet(QStringLiteral("color: rgb(192,192,192); font-weight: bold; background: transparent;"));
    onClick(Sort_, [this] { Sort_Click(); });
}

void PowerSche::buildTable()
{
    Picture1_ = frame(this, QStringLiteral("Picture1"), 2400, 420, 5520, 4695);
    Lista_[0] = listBox(Picture1_, QStringLiteral("Lista_0"), 360, 840, 1935, 3180);
    Lista_[1] = listBox(Picture1_, QStringLiteral("Lista_1"), 2760, 960, 1695, 2985);
    for (int i = 0; i < 2; ++i) {
        QListWidget* l = Lista_[static_cast<std::size_t>(i)];
        l->setMouseTracking(true);
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
        l->viewport()->setProperty("PressCode", 7800 + i);
        connect(l, &QListWidget::itemClicked, this, [this, i] {
            if (FocusCode_ != 7800 + i)
                return;
            // A click selects the row only; the schedule is changed through the rows and dialogs.
        });
    }
    ListaSett_ = place(new QScrollBar(Qt::Vertical, Picture1_), QStringLiteral("ListaSett"), 4920, 960, 255, 3135, 0);
    onChange(ListaSett_, [this] { skriv_lista(); });

    siffror_[0] = frame(Picture1_, QStringLiteral("siffror_0"), 120, 60, 5200, 700);
    siffror_[1] = frame(Picture1_, QStringLiteral("siffror_1"), 120, 60, 5200, 700);
    label(siffror_[0], QStringLiteral("tw_0"), QStringLiteral("från kl"), 60, 60, 700, 255, 2245);
    twv_[0] = lineEdit(siffror_[0], QStringLiteral("twv_0"), 780, 60, 700, 285, QStringLiteral("00:00"));
    label(siffror_[0], QStringLiteral("tw_1"), QStringLiteral("till kl"), 1540, 60, 700, 255, 2244);
    twv_[1] = lineEdit(siffror_[0], QStringLiteral("twv_1"), 2260, 60, 700, 285, QStringLiteral("00:00"));
    label(siffror_[0], QStringLiteral("tw_2"), QStringLiteral("är effekten"), 60, 380, 1000, 255, 2243);
    twv_[2] = lineEdit(siffror_[0], QStringLiteral("twv_2"), 1100, 380, 700, 285, QStringLiteral("00"));
    label(siffror_[0], QStringLiteral("tw_3"), QStringLiteral("W/m²"), 1860, 380, 700, 255, 9861);
    twv_[0]->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    twv_[1]->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    label(siffror_[1], QStringLiteral("tw_7"), QStringLiteral("Effekten går från"), 60, 60, 1500, 255, 2246);
    twv_[4] = lineEdit(siffror_[1], QStringLiteral("twv_4"), 1600, 60, 700, 285, QStringLiteral("00:00"));
    label(siffror_[1], QStringLiteral("tw_5"), QStringLiteral("till"), 2360, 60, 400, 255, 2247);
    twv_[5] = lineEdit(siffror_[1], QStringLiteral("twv_5"), 2800, 60, 700, 285, QStringLiteral("00:00"));
    label(siffror_[1], QStringLiteral("tw_4"), QStringLiteral("kl"), 60, 380, 400, 255, 2248);
    twv_[3] = lineEdit(siffror_[1], QStringLiteral("twv_3"), 500, 380, 700, 285, QStringLiteral("00:00"));
    twv_[4]->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    twv_[5]->setStyleSheet(QStringLiteral("background-color: rgb(192,192,192);"));
    siffror_[1]->hide();
    for (int i : {2, 3}) {
        twv_[static_cast<std::size_t>(i)]->setProperty("FocusCode", i);
        twv_[static_cast<std::size_t>(i)]->installEventFilter(this);
        onChange(twv_[static_cast<std::size_t>(i)], [this, i] { twv_Change(i); });
    }
    Picture1_->hide();
}

void PowerSche::buildPointDialogs()
{
    AdFo_ = frame(this, QStringLiteral("AdFo"), 0, 0, 5400, 3600);
    label(AdFo_, QStringLiteral("AdFoC1"), QStringLiteral("klockslag"), 120, 120, 1500, 255, 2232);
    AdFoTime_ = lineEdit(AdFo_, QStringLiteral("AdFoTime"), 1700, 120, 1000, 285, QStringLiteral("12:00"));
    AdFo_eff_frame_ = groupBox(AdFo_, QStringLiteral("AdFo_eff_frame"), QStringLiteral("Effekt efter valt klockslag"), 120, 480, 5100, 1900, 2230);
    AdFoEff_ = lineEdit(AdFo_eff_frame_, QStringLiteral("AdFoEff"), 240, 300, 1000, 285, QStringLiteral("2"));
    label(AdFo_eff_frame_, QStringLiteral("AdFoC3"), QStringLiteral("Effekt efter midnatt är"), 240, 720, 2500, 255, 2231);
    AdFoEff_0_ = lineEdit(AdFo_eff_frame_, QStringLiteral("AdFoEff_0"), 2800, 720, 1000, 285, QStringLiteral("2"));
    AdFo_samma_[0] = checkBox(AdFo_eff_frame_, QStringLiteral("AdFo_samma_0"), QStringLiteral("Samma värde som före midnatt"), 240, 1140, 4500, 285, 3446);
    AdFo_fan_frame_ = groupBox(AdFo_, QStringLiteral("AdFo_fan_frame"), QStringLiteral("Fläktstatus"), 120, 480, 5100, 1900, 2227);
    AdFo_samma_[1] = checkBox(AdFo_fan_frame_, QStringLiteral("AdFo_samma_1"), QStringLiteral("Samma värde som före midnatt"), 240, 1440, 4500, 285, 3446);
    static const char* const fanTexts[] = {"Hygienflöde", "Halvfart", "Helfart"};
    static const int fanTags[] = {909, 2229, 2228};
    for (int i = 0; i < 3; ++i)
        AdFo_fan_[static_cast<std::size_t>(i)] = radio(AdFo_fan_frame_, arrayName(QStringLiteral("AdFo_fan"), i),
                                                       QString::fromUtf8(fanTexts[i]), 240, 300 + i * 330, 2500, 285, fanTags[i]);
    AdFo_fan_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        AdFo_samma_[static_cast<std::size_t>(i)]->setChecked(true);
        onClick(AdFo_samma_[static_cast<std::size_t>(i)], [this, i] {
            const bool on = AdFo_samma_[static_cast<std::size_t>(i)]->isChecked();
            AdFo_samma_[0]->setChecked(on);
            AdFo_samma_[1]->setChecked(on);
        });
    }
    onChange(AdFoTime_, [this] { followMidnight(); });
    onChange(AdFoEff_, [this] { followMidnight(); });
    QPushButton* ok = button(AdFo_, QStringLiteral("AdFoOk"), QStringLiteral("&Ok"), 120, 2520, 1400, 400, 596);
    QPushButton* cancel = button(AdFo_, QStringLiteral("AdFoCancel"), QStringLiteral("&Avbryt"), 1700, 2520, 1400, 400, 287);
    onClick(ok, [this] { AdFoOk_Click(); });
    onClick(cancel, [this] { AdFoCancel_Click(); });
    AdFo_->hide();

    RPo_ = frame(this, QStringLiteral("RPo"), 0, 0, 5400, 4200);
    label(RPo_, QStringLiteral("RPo_c_0"), QStringLiteral("Schemat består av följande följande förändringar"), 120, 120, 5100, 255, 2225);
    label(RPo_, QStringLiteral("RPo_c_1"), QStringLiteral("Välj den som skall tas bort"), 120, 420, 5100, 255, 2224);
    RPo_List_ = listBox(RPo_, QStringLiteral("RPo_List"), 120, 720, 5100, 2700);
    RPo_Ok_ = button(RPo_, QStringLiteral("RPo_Ok"), QStringLiteral("&Ok"), 120, 3600, 1400, 400, 596);
    RPo_Ok_->setEnabled(false);
    QPushButton* rcancel = button(RPo_, QStringLiteral("RPo_Cancel"), QStringLiteral("&Avbryt"), 1700, 3600, 1400, 400, 287);
    connect(RPo_List_, &QListWidget::itemClicked, this, [this] {
        if (RPo_List_->currentRow() >= 1)
            RPo_Ok_->setEnabled(true);
    });
    connect(RPo_List_, &QListWidget::itemDoubleClicked, this, [this] {
        if (RPo_List_->currentRow() >= 1)
            RPo_Ok_Click();
    });
    onClick(RPo_Ok_, [this] { RPo_Ok_Click(); });
    onClick(rcancel, [this] { RPo_Cancel_Click(); });
    RPo_->hide();
}

void PowerSche::buildPatternPanel()
{
    mönster_ = frame(this, QStringLiteral("mönster"), 0, 0, 8400, 4400);
    label(mönster_, QStringLiteral("Label8"), QStringLiteral("Skapa ett regelbundet mönster bestående av ett antal sekvenser"), 120, 120, 8000, 255, 2204);
    label(mönster_, QStringLiteral("Kl1_l"), QStringLiteral("Klockslag för första sekvens"), 120, 480, 2600, 255, 2207);
    Kl1_ = lineEdit(mönster_, QStringLiteral("Kl1"), 2800, 480, 900, 285, QStringLiteral("8:00"));
    label(mönster_, QStringLiteral("påsl_l"), QStringLiteral("Antal sekvenser"), 120, 840, 2600, 255, 2208);
    påsl_ = lineEdit(mönster_, QStringLiteral("påsl"), 2800, 840, 900, 285, QStringLiteral("4"));
    label(mönster_, QStringLiteral("Label9"), QStringLiteral("Sekvenslängd  [min]"), 120, 1260, 2600, 255, 2203);
    label(mönster_, QStringLiteral("Tidpå_l"), QStringLiteral("Del 1"), 120, 1560, 900, 255, 2206);
    label(mönster_, QStringLiteral("tidav_l"), QStringLiteral("Del 2"), 1200, 1560, 900, 255, 2205);
    Mönster_SekvTid_[0] = lineEdit(mönster_, QStringLiteral("Mönster_SekvTid_0"), 120, 1860, 900, 285, QStringLiteral("45"));
    Mönster_SekvTid_[1] = lineEdit(mönster_, QStringLiteral("Mönster_SekvTid_1"), 1200, 1860, 900, 285, QStringLiteral("15"));
    POwer_ = groupBox(mönster_, QStringLiteral("POwer"), QString(), 120, 2220, 3600, 800);
    label(POwer_, QStringLiteral("EffPå_l"), QStringLiteral("Effekt  [W/m2]"), 60, 60, 2000, 255, 2201);
    Mönster_Eff_[0] = lineEdit(POwer_, QStringLiteral("Mönster_Eff_0"), 60, 360, 900, 285, QStringLiteral("1"));
    Mönster_Eff_[1] = lineEdit(POwer_, QStringLiteral("Mönster_Eff_1"), 1140, 360, 900, 285, QStringLiteral("0"));
    Fan_ = groupBox(mönster_, QStringLiteral("Fan"), QString(), 120, 2220, 3600, 1000);
    static const char* const heads[] = {"hyg.", "hel", "halv"};
    static const int headTags[] = {2200, 2199, 2198};
    static const int headColumns[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i)
        Label10_[static_cast<std::size_t>(i)] = label(Fan_, arrayName(QStringLiteral("Label10"), i), QString::fromUtf8(heads[i]),
                                                      600 + headColumns[i] * 800, 60, 780, 255, headTags[i]);
    label(Fan_, QStringLiteral("Fan_del1"), QStringLiteral("Del 1"), 60, 360, 500, 255, 2206);
    label(Fan_, QStringLiteral("Fan_del2"), QStringLiteral("Del 2"), 60, 660, 500, 255, 2205);
    for (int i = 0; i < 3; ++i) {
        Fan_a_1_[static_cast<std::size_t>(i)] = checkBox(Fan_, arrayName(QStringLiteral("Fan_a_1"), i), QString(), 700 + i * 800, 360, 300, 255);
        Fan_a_2_[static_cast<std::size_t>(i)] = checkBox(Fan_, arrayName(QStringLiteral("Fan_a_2"), i), QString(), 700 + i * 800, 660, 300, 255);
        for (auto* row : {&Fan_a_1_, &Fan_a_2_}) {
            QCheckBox* box = (*row)[static_cast<std::size_t>(i)];
            onClick(box, [this, row, i] {
                for (int j = 0; j < 3; ++j)
                    if (i == j && (*row)[static_cast<std::size_t>(j)]->isChecked())
                        for (int o = 0; o < 3; ++o)
                            if (o != j)
                                (*row)[static_cast<std::size_t>(o)]->setChecked(false);
                PatternPreview();
            });
        }
    }
    Mönster_integrera_ = checkBox(mönster_, QStringLiteral("Mönster_integrera"),
                                  QStringLiteral("Integrera tidigare inneliggande händelser med detta mönster"), 120, 3300, 8000, 285, 3445);
    label(mönster_, QStringLiteral("Label11"), QStringLiteral("INGET MÖNSTER"), 5000, 1800, 2400, 285, 2202);
    mönstergraf_ = place(new SchedulePictureWidget(mönster_), QStringLiteral("mönstergraf"), 3900, 480, 4400, 2700, 0);
    QPushButton* ok = button(mönster_, QStringLiteral("m_ok"), QStringLiteral("&ok"), 120, 3800, 1400, 400, 596);
    QPushButton* cancel = button(mönster_, QStringLiteral("m_cancel"), QStringLiteral("&avbryt"), 1700, 3800, 1400, 400, 287);
    onClick(ok, [this] { m_ok_Click(); });
    onClick(cancel, [this] { m_cancel_Click(); });
    for (QLineEdit* e : {Kl1_, påsl_, Mönster_Eff_[0], Mönster_Eff_[1], Mönster_SekvTid_[0], Mönster_SekvTid_[1]})
        onChange(e, [this] {
            if (mönster_->isVisible())
                PatternPreview();
        });
    mönster_->hide();
}

void PowerSche::buildArchivePanel()
{
    Arkiv_ = frame(this, QStringLiteral("Arkiv"), 0, 0, 8400, 4400);
    Arkiv_info_ = label(Arkiv_, QStringLiteral("Arkiv_info"), QStringLiteral("Info"), 120, 120, 8000, 255, 9879);
    Arkiv_text_ = label(Arkiv_, QStringLiteral("Arkiv_text"), QString(), 120, 420, 8000, 255);
    Effekttyp_ = listBox(Arkiv_, QStringLiteral("Effekttyp"), 120, 780, 3600, 2700);
    EffekttypText_ = lineEdit(Arkiv_, QStringLiteral("EffekttypText"), 120, 3540, 3600, 285);
    mall_nr_ = label(Arkiv_, QStringLiteral("mall_nr"), QStringLiteral("0"), 3840, 780, 600, 255);
    exempel2_namn_ = label(Arkiv_, QStringLiteral("exempel2_namn"), QStringLiteral("-:-"), 4500, 780, 3700, 255);
    exempel2_ = place(new SchedulePictureWidget(Arkiv_), QStringLiteral("exempel2"), 4500, 1080, 3700, 2400, 0);
    Arkiv_ok_ = button(Arkiv_, QStringLiteral("Arkiv_ok"), QStringLiteral("&Ok"), 4500, 3800, 1400, 400, 596);
    QPushButton* cancel = button(Arkiv_, QStringLiteral("Arkiv_cancel"), QStringLiteral("&Avbryt"), 6100, 3800, 1400, 400, 287);
    Arkiv_ok_->setEnabled(false);
    connect(Effekttyp_, &QListWidget::itemClicked, this, [this] { Effekttyp_Click(); });
    connect(Effekttyp_, &QListWidget::itemDoubleClicked, this, [this] {
        Effekttyp_Click();
        Arkiv_ok_Click();
    });
    onChange(EffekttypText_, [this](const QString& t) { exempel2_namn_->setText(t); });
    onClick(Arkiv_ok_, [this] { Arkiv_ok_Click(); });
    onClick(cancel, [this] { Arkiv_cancel_Click(); });
    onChange(Namn_, [this](const QString& t) {
        if (FormLoaded_ == 1)
            WorkShema_->Namn = t;
    });
    Arkiv_->hide();
}

void PowerSche::buildPicker()
{
    FR_ = frame(this, QStringLiteral("FR"), 0, 0, 8400, 4400);
    QGroupBox* typ = groupBox(FR_, QStringLiteral("Frametyp"), QStringLiteral("Typ"), 120, 120, 1800, 1600, 9870);
    static const char* const types[] = {"Fläkt", "Belysning", "Personer", "Maskiner"};
    static const int typeTags[] = {9873, 879, 880, 881};
    for (int i = 0; i < 4; ++i) {
        FrType_[static_cast<std::size_t>(i)] = radio(typ, arrayName(QStringLiteral("FrType"), i), QString::fromUtf8(types[i]), 120, 300 + i * 300, 1600, 285, typeTags[i]);
        onClick(FrType_[static_cast<std::size_t>(i)], [this, i] { FrType_Click(i); });
    }
    FrType_[1]->setChecked(true);
    QGroupBox* år = groupBox(FR_, QStringLiteral("Frameår"), QStringLiteral("Årstid"), 120, 1800, 1800, 1000, 9869);
    Frår_[1] = radio(år, QStringLiteral("Frår_1"), QStringLiteral("Sommar"), 120, 300, 1600, 285, 9867);
    Frår_[2] = radio(år, QStringLiteral("Frår_2"), QStringLiteral("Vinter"), 120, 600, 1600, 285, 9868);
    Frår_[1]->setChecked(true);
    Frame_SameYear_ = lineEdit(år, QStringLiteral("Frame_SameYear"), 60, 300, 1680, 600, QStringLiteral(" Samma hela året"), 9871);
    Frame_SameYear_->setReadOnly(true);
    for (int s : {1, 2})
        onClick(Frår_[static_cast<std::size_t>(s)], [this] { Frrum_Change(); });
    Framerum_ = groupBox(FR_, QStringLiteral("Framerum"), QStringLiteral("Rum"), 120, 2880, 1800, 800, 9874);
    Frrum_ = lineEdit(Framerum_, QStringLiteral("Frrum"), 120, 300, 700, 285, QStringLiteral("0"));
    QPushButton* up = button(Framerum_, QStringLiteral("frrum_Up"), QStringLiteral("▲"), 900, 300, 400, 285);
    QPushButton* down = button(Framerum_, QStringLiteral("frrum_Ned"), QStringLiteral("▼"), 1320, 300, 400, 285);
    onChange(Frrum_, [this] { Frrum_Change(); });
    connect(Frrum_, &QLineEdit::editingFinished, this, [this] {
        const int n = std::clamp(static_cast<int>(NumValueSimple(Frrum_->text())), 0, 99);
        Frrum_->setText(QString::number(n));
    });
    onClick(up, [this] {
        int n = static_cast<int>(NumValueSimple(Frrum_->text())) + 1;
        if (n > ScheRum_)
            n = ScheRum_;
        Frrum_->setText(QString::number(n));
    });
    onClick(down, [this] {
        int n = static_cast<int>(NumValueSimple(Frrum_->text())) - 1;
        if (n < 1)
            n = 1;
        Frrum_->setText(QString::number(n));
    });
    exempel_ = place(new SchedulePictureWidget(FR_), QStringLiteral("exempel"), 2700, 420, 5400, 3000, 0);
    for (int i = 0; i <= 10; ++i)
        Yex_[static_cast<std::size_t>(i)] = label(FR_, arrayName(QStringLiteral("Yex"), i), QString(), 2000, 320 + i * 300, 650, 255);
    for (int i = 0; i <= 8; ++i)
        label(FR_, arrayName(QStringLiteral("Xex"), i), QString::number(i * 3), 2700 + i * 650, 3450, 500, 255);
    Fr_no_gr_ = label(FR_, QStringLiteral("Fr_no_gr"), QStringLiteral("Här finns ingen graf lagrad"), 2700, 420, 5400, 3000, 9872);
    Fr_no_gr_->setAlignment(Qt::AlignCenter);
    Fr_no_gr_->setAutoFillBackground(true);
    Fr_g_text_ = label(FR_, QStringLiteral("Fr_g_text"), QString(), 2700, 120, 5400, 255);
    fr_ok_ = button(FR_, QStringLiteral("fr_ok"), QStringLiteral("&Ok"), 2700, 3800, 1400, 400, 596);
    QPushButton* cancel = button(FR_, QStringLiteral("fr_cancel"), QStringLiteral("&Avbryt"), 4300, 3800, 1400, 400, 287);
    onClick(fr_ok_, [this] { fr_ok_Click(); });
    onClick(cancel, [this] { fr_cancel_Click(); });
    FR_->hide();
}

void PowerSche::buildTools()
{
    scal_ = frame(this, QStringLiteral("scal"), 0, 0, 6000, 3200);
    Sh_Sh_[0] = groupBox(scal_, QStringLiteral("Sh_Sh_0"), QStringLiteral("Skala om shemat"), 120, 120, 5700, 2300, 2212);
    label(Sh_Sh_[0], QStringLiteral("scalC_0"), QStringLiteral("Maxvärdet på shemat är nu"), 120, 300, 2600, 255, 2215);
    scalMaxAkt_[0] = lineEdit(Sh_Sh_[0], QStringLiteral("scalMaxAkt_0"), 2800, 300, 1000, 285);
    scalMaxAkt_[0]->setReadOnly(true);
    label(Sh_Sh_[0], QStringLiteral("scalC_1"), QStringLiteral("ändra till"), 120, 660, 2600, 255, 2213);
    scalMaxNew_[0] = lineEdit(Sh_Sh_[0], QStringLiteral("scalMaxNew_0"), 2800, 660, 1000, 285);
    label(Sh_Sh_[0], QStringLiteral("scalC_3"), QStringLiteral("Minvärdet på shemat är nu"), 120, 1140, 2600, 255, 2214);
    scalMinAkt_ = lineEdit(Sh_Sh_[0], QStringLiteral("scalMinAkt"), 2800, 1140, 1000, 285);
    scalMinAkt_->setReadOnly(true);
    label(Sh_Sh_[0], QStringLiteral("scalC_2"), QStringLiteral("ändra till"), 120, 1500, 2600, 255, 2213);
    scalMinNew_ = lineEdit(Sh_Sh_[0], QStringLiteral("scalMinNew"), 2800, 1500, 1000, 285);
    Sh_Sh_[1] = groupBox(scal_, QStringLiteral("Sh_Sh_1"), QStringLiteral("Ställ in nytt värd"), 120, 120, 5700, 2300, 2216);
    label(Sh_Sh_[1], QStringLiteral("scalC_4"), QStringLiteral("Värdet på shemat är nu"), 120, 300, 2600, 255, 2217);
    scalMaxAkt_[1] = lineEdit(Sh_Sh_[1], QStringLiteral("scalMaxAkt_1"), 2800, 300, 1000, 285);
    scalMaxAkt_[1]->setReadOnly(true);
    label(Sh_Sh_[1], QStringLiteral("scalC_5"), QStringLiteral("ändra till"), 120, 660, 2600, 255, 2213);
    scalMaxNew_[1] = lineEdit(Sh_Sh_[1], QStringLiteral("scalMaxNew_1"), 2800, 660, 1000, 285);
    for (int i = 0; i < 6; ++i) {
        QGroupBox* owner = i < 4 ? Sh_Sh_[0] : Sh_Sh_[1];
        const int row = i < 4 ? i : i - 4;
        label(owner, arrayName(QStringLiteral("sc_sort"), i), QStringLiteral("[W/m²]"), 3900, 300 + row * (i < 4 ? 400 : 360), 900, 255, 9862);
    }
    QPushButton* ok = button(scal_, QStringLiteral("scal_ok"), QStringLiteral("&Ok"), 120, 2600, 1400, 400, 596);
    QPushButton* cancel = button(scal_, QStringLiteral("scal_cancel"), QStringLiteral("&Avbryt"), 1700, 2600, 1400, 400, 287);
    onClick(ok, [this] { scal_ok_Click(); });
    onClick(cancel, [this] { scal_cancel_Click(); });
    scal_->hide();

    Op_ = frame(this, QStringLiteral("Op"), 0, 0, 6000, 3400);
    QGroupBox* tid = groupBox(Op_, QStringLiteral("Tid"), QString(), 120, 120, 5700, 700);
    label(tid, QStringLiteral("gridtid_l"), QStringLiteral("Minsta valbar tid"), 120, 300, 2600, 255, 9863);
    gridtid_ = lineEdit(tid, QStringLiteral("gridtid"), 2800, 300, 1000, 285);
    QGroupBox* maxv = groupBox(Op_, QStringLiteral("MaxVFr"), QStringLiteral("Maxeffekt"), 120, 900, 5700, 1500, 9865);
    MaxV_ = lineEdit(maxv, QStringLiteral("MaxV"), 120, 300, 1000, 285, QStringLiteral("0"));
    MaxV_->setProperty("FocusCode", 7501);
    MaxV_->installEventFilter(this);
    MaxVAuto_ = checkBox(maxv, QStringLiteral("MaxVAuto"), QStringLiteral("Automatisk inställning"), 1300, 300, 3000, 285, 9866);
    MaxVAuto_->setChecked(true);
    lineEdit(maxv, QStringLiteral("MaxVGrid"), 120, 720, 1000, 285, QStringLiteral("1"));
    label(maxv, QStringLiteral("MaxVGridC"), QStringLiteral("Upplösning"), 1300, 720, 1500, 255, 9864);
    label(maxv, QStringLiteral("MaxV_unit"), QStringLiteral("[W/m²]"), 2900, 720, 900, 255, 9862);
    lineEdit(Op_, QStringLiteral("sl"), 120, 2500, 600, 285)->hide();
    onoff_ = checkBox(Op_, QStringLiteral("onoff"), QStringLiteral("På/Av graf"), 800, 2500, 1500, 285, 9881);
    onoff_->hide();
    offeff_ = lineEdit(Op_, QStringLiteral("offeff"), 2400, 2500, 800, 285, QStringLiteral("offeff"));
    offeff_->hide();
    label(Op_, QStringLiteral("offeff_l"), QStringLiteral("Effekt vid avläge"), 3300, 2500, 2000, 255, 9880)->hide();
    onChange(MaxV_, [this] { MaxV_Change(); });
    onClick(MaxVAuto_, [this] { WorkShema_->MaxEVärdeAuto = MaxVAuto_->isChecked() ? 1 : 0; });
    QPushButton* ok2 = button(Op_, QStringLiteral("op_ok"), QStringLiteral("&Ok"), 120, 2900, 1400, 400, 596);
    QPushButton* cancel2 = button(Op_, QStringLiteral("op_cancel"), QStringLiteral("&Avbryt"), 1700, 2900, 1400, 400, 287);
    onClick(ok2, [this] { op_ok_Click(); });
    onClick(cancel2, [this] { Op_->hide(); });
    Op_->hide();
}

void PowerSche::buildMenus()
{
    auto menu = [this](QMenu* parent, const QString& name, const QString& text, int tag) {
        QMenu* m = parent ? parent->addMenu(text) : menuBar_->addMenu(text);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        if (tag)
            m->menuAction()->setProperty("Tag", tag);
        return m;
    };
    auto item = [this](QMenu* parent, const QString& name, const QString& text, int tag, auto handler) {
        QAction* a = parent->addAction(text);
        a->setObjectName(name);
        if (tag)
            a->setProperty("Tag", tag);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* arch = menu(nullptr, QStringLiteral("MNU_Arch"), QStringLiteral("Arkiv"), 2258);
    item(arch, QStringLiteral("MNU_Arch_New"), QStringLiteral("Nytt schema"), 2259, [this] { MNU_Arch_New_Click(); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_1"));
    QMenu* mnu1 = menu(arch, QStringLiteral("mnu1"), QStringLiteral("Mallar"), 2260);
    MNU_Arch_Loa_Mall_ = item(mnu1, QStringLiteral("MNU_Arch_Loa_Mall"), QStringLiteral("Hämta mall"), 2261, [this] { openArchive(5); });
    item(mnu1, QStringLiteral("MNU_Arch_Sto_Mall_new"), QStringLiteral("Spara som ny mall"), 2262, [this] { openStoreAsNew(); });
    MNU_Arch_Sto_Mall_ = item(mnu1, QStringLiteral("MNU_Arch_Sto_Mall"), QStringLiteral("Spara över mall"), 2263, [this] { openArchive(2); });
    MNU_Arch_Del_ = item(mnu1, QStringLiteral("MNU_Arch_Del"), QStringLiteral("Ta bort mall"), 2264, [this] { openArchive(3); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_2"));
    item(arch, QStringLiteral("MNU_Arch_Loa_lok"), QStringLiteral("Hämta schema i projektet"), 2265, [this] { MNU_Arch_Loa_lok_Click(); });
    arch->addSeparator()->setObjectName(QStringLiteral("MNU_Arch_21"));
    QMenu* mnu2 = menu(arch, QStringLiteral("mnu2"), QStringLiteral("Mallfiler"), 2266);
    item(mnu2, QStringLiteral("MNU_Arch_Loa_Mall_file"), QStringLiteral("Hämta från mallfil"), 2267, [this] { loadTemplateFile(); });
    item(mnu2, QStringLiteral("MNU_Arch_Stoa_Mall_file"), QStringLiteral("Spara till mallfil"), 2268, [this] { storeTemplateFile(); });

    QMenu* tools = menu(nullptr, QStringLiteral("MNU_tools"), QStringLiteral("Verktyg"), 2269);
    item(tools, QStringLiteral("MNU_tools_insert"), QStringLiteral("Infoga mönster"), 2270, [this] { MNU_tools_insert_Click(); });
    MNU_tools_scal_ = item(tools, QStringLiteral("MNU_tools_scal"), QStringLiteral("Skala om"), 2271, [this] { MNU_tools_scal_Click(); });

    QMenu* options = menu(nullptr, QStringLiteral("MNU_Options"), QStringLiteral("Alternativ"), 314);
    item(options, QStringLiteral("MNU_Options_op"), QStringLiteral("Alternativ"), 314, [this] { MNU_Options_op_Click(); });

    QMenu* show = menu(nullptr, QStringLiteral("MNU_Show"), QStringLiteral("Visa"), 2272);
    MNU_Show_graph_ = item(show, QStringLiteral("MNU_Show_graph"), QStringLiteral("Graf"), 2273, [this] { MNU_Show_graph_Click(); });
    MNU_Show_List_ = item(show, QStringLiteral("MNU_Show_List"), QStringLiteral("Tabell"), 2274, [this] { MNU_Show_List_Click(); });
    MNU_Show_graph_->setCheckable(true);
    MNU_Show_List_->setCheckable(true);
    MNU_Show_graph_->setChecked(true);
}

}  // namespace kr7
