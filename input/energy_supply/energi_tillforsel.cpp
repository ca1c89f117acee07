#include "input/energy_supply/energi_tillforsel.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_transfer.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/screen_fit.h"
#include "model/heatproduction/heat_pump_texts.h"
#include "model/heatproduction/heat_supply_files.h"
#include "model/heatproduction/power_description.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_list_edit.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// The text a value box shows of a unit's Single: all seven digits with the locale's decimal sign.
// Storing reads the boxes back, so fewer digits would round the unit's values at every OK.
QString ValueText(float value)
{
    return PlainText(DynamicValue(value));
}

}  // namespace

namespace {

// The title of the questions that put a unit's values back ("RESET").
constexpr int ResetTitleText = 6837;

const QString markStyle = QStringLiteral("background-color: #ffff00;");

// The name the elements of a control array share: the object name without its "_<index>" ending.
QString ControlArrayName(const QString& name)
{
    const int underscore = name.lastIndexOf(u'_');
    if (underscore <= 0 || underscore == name.size() - 1)
        return name;
    for (int i = underscore + 1; i < name.size(); ++i)
        if (!name.at(i).isDigit())
            return name;
    return name.left(underscore);
}

// The grey axes of the COP table, drawn over its panel: the heat-carrier axis down the left of the
// table, the brine axis along its bottom, and a frame round the four heat factors. It lets the mouse
// through and follows the panel's size.
class GreyAxes : public QWidget {
public:
    GreyAxes(QWidget* panel, QList<QWidget*> heatAxis, QList<QWidget*> brineAxis, QList<QWidget*> table)
        : QWidget(panel), heat_(std::move(heatAxis)), brine_(std::move(brineAxis)), table_(std::move(table))
    {
        setObjectName(QStringLiteral("GreyAxes"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        panel->installEventFilter(this);
        setGeometry(panel->rect());
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        auto box = [](const QList<QWidget*>& ws) {
            QRect r;
            for (QWidget* w : ws)
                if (w->isVisible())
                    r = r.united(w->geometry());
            return r;
        };
        const QRect heat = box(heat_), brine = box(brine_), table = box(table_);
        if (heat.isEmpty() || brine.isEmpty() || table.isEmpty())
            return;
        QPainter p(this);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        const int x = (heat.right() + table.left()) / 2;
        const int y = (std::max(heat.bottom(), table.bottom()) + brine.top()) / 2;
        p.drawLine(x, heat.top(), x, y);
        p.drawLine(x, y, brine.right(), y);
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
        p.drawRect(table.adjusted(-3, -3, 2, 2));
    }

private:
    QList<QWidget*> heat_, brine_, table_;
};

// The system-temperature curve drawn from the heat-pump texts: the outdoor temperature along the
// bottom from entry 11 to entry 12, and for each consumer the unit serves its heat-carrier temperature
// as a straight line between its values at those two outdoor temperatures (hot water entries 5 and 8,
// radiators 6 and 9, ventilation 7 and 10), with the brine line of entries 3 and 4 below. It follows
// the boxes as they are typed.
class SysTempCurve : public QWidget {
public:
    SysTempCurve(QWidget* parent, const std::array<QLineEdit*, 26>& boxes, const Texts& texts)
        : QWidget(parent), boxes_(boxes), texts_(texts)
    {
        setObjectName(QStringLiteral("SysTempCurve"));
        setMinimumSize(240, 170);
        for (int e : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
            connect(boxes_[std::size_t(e)], &QLineEdit::textChanged, this, [this] { update(); });
    }
    // The consumers drawn: hot water, ventilation, radiators.
    void setServed(bool water, bool vent, bool rad)
    {
        served_ = {water, vent, rad};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        struct Line {
            int low, high, text;
            QColor colour;
            bool shown;
        };
        const Line lines[] = {{5, 8, 5468, QColor(200, 0, 0), served_[0]},
                              {7, 10, 5470, QColor(0, 140, 0), served_[1]},
                              {6, 9, 5431, QColor(230, 120, 0), served_[2]},
                              {3, 4, 5401, QColor(0, 0, 200), true}};
        auto value = [this](int e) {
            const float v = static_cast<float>(NumValueOrZero(boxes_[std::size_t(e)]->text()));
            return std::isfinite(v) ? v : 0.0f;
        };
        const float x1 = value(11), x2 = value(12);
        float lo = 0, hi = 0;
        bool any = false;
        for (const Line& l : lines)
            if (l.shown)
                for (float v : {value(l.low), value(l.high)}) {
                    lo = any ? std::min(lo, v) : v;
                    hi = any ? std::max(hi, v) : v;
                    any = true;
                }
        if (!(hi > lo)) {
            lo -= 5;
            hi += 5;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const QFontMetrics fm = p.fontMetrics();
        const int legendHeight = 2 * fm.height() + 4;
        const QRectF plot(fm.horizontalAdvance(QStringLiteral("-000")) + 8, 6,
                          width() - fm.horizontalAdvance(QStringLiteral("-000")) - 16,
                          height() - 12 - 2 * fm.height() - legendHeight);
        if (plot.width() < 20 || plot.height() < 20)
            return;
        const QLocale locale = this->locale();
        auto yOf = [&](float v) { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); };
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(plot);
        p.setPen(Qt::black);
        // The two outdoor temperatures at the ends of the bottom axis, the temperature range at the left.
        p.drawText(QRectF(plot.left() - 40, plot.bottom() + 2, 80, fm.height()), Qt::AlignCenter, locale.toString(x1, 'g', 4));
        p.drawText(QRectF(plot.right() - 40, plot.bottom() + 2, 80, fm.height()), Qt::AlignCenter, locale.toString(x2, 'g', 4));
        p.drawText(QRectF(plot.left(), plot.bottom() + 2 + fm.height(), plot.width(), fm.height()), Qt::AlignCenter,
                   texts_.Strings(5465));
        p.drawText(QRectF(0, plot.top() - 2, plot.left() - 4, fm.height()), Qt::AlignRight, locale.toString(hi, 'g', 4));
        p.drawText(QRectF(0, plot.bottom() - fm.height() + 2, plot.left() - 4, fm.height()), Qt::AlignRight,
                   locale.toString(lo, 'g', 4));
        // The lines, and a legend of the drawn ones under the axis.
        qreal legendX = plot.left();
        qreal legendY = plot.bottom() + 4 + 2 * fm.height();
        for (const Line& l : lines) {
            if (!l.shown)
                continue;
            p.setPen(QPen(l.colour, 2));
            p.drawLine(QPointF(plot.left(), yOf(value(l.low))), QPointF(plot.right(), yOf(value(l.high))));
            QString caption = texts_.Strings(l.text);
            caption = caption.left(caption.indexOf(QStringLiteral("  [")) >= 0 ? caption.indexOf(QStringLiteral("  [")) : caption.size());
            const qreal w = 18 + fm.horizontalAdvance(caption) + 10;
            if (legendX + w > width()) {
                legendX = plot.left();
                legendY += fm.height();
            }
            p.drawLine(QPointF(legendX, legendY + fm.height() / 2.0), QPointF(legendX + 14, legendY + fm.height() / 2.0));
            p.setPen(Qt::black);
            p.drawText(QPointF(legendX + 18, legendY + fm.ascent()), caption);
            legendX += w;
        }
    }

private:
    const std::array<QLineEdit*, 26>& boxes_;
    const Texts& texts_;
    std::array<bool, 3> served_{true, true, true};
};

}  // namespace

EnergiTillforsel::EnergiTillforsel(EnergySupplyContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), fields_(c_.prompt, c_.texts, this), quickTest_(c_.texts)
{
    setObjectName(QStringLiteral("EnergiTillforsel"));
    setProperty("Tag", 928);
    setModal(true);
    build();
    SetFormLanguageTexts(*this, c_.texts);
}

EnergiTillforsel::~EnergiTillforsel() = default;

void EnergiTillforsel::build()
{
    const Texts& t = c_.texts;
    auto* page = new QHBoxLayout(this);

    auto* menuBar = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
    page->setMenuBar(menuBar);
    QMenu* fileMenu = menuBar->addMenu(t.Strings(30));
    fileMenu->setObjectName(QStringLiteral("MNUFile"));
    auto command = [this, fileMenu, &t](const char* name, int text, void (EnergiTillforsel::*handler)()) {
        QAction* a = fileMenu->addAction(t.Strings(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    command("MNUFile_LoadUnit", 6964, &EnergiTillforsel::MNUFile_LoadUnit_Click);
    command("MNUFile_LoadUnits", 6965, &EnergiTillforsel::MNUFile_LoadUnits_Click);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("MNUFile_Line1"));
    command("MNUFile_SaveUnit", 6966, &EnergiTillforsel::MNUFile_SaveUnit_Click);
    command("MNUFile_SaveUnits", 6967, &EnergiTillforsel::MNUFile_SaveUnits_Click);

    // The unit list.
    auto* left = new QVBoxLayout;
    auto* count = new QHBoxLayout;
    count->addWidget(Named(new QLabel(this), QStringLiteral("Nrofx"), 5213));
    NrOfUnits_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("NrOfUnits"));
    NrOfUnits_->setMaximumWidth(50);
    NrOfUnits_->installEventFilter(this);
    count->addWidget(NrOfUnits_);
    count->addStretch(1);
    left->addLayout(count);
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), 5410));
    auto* selectLabel = Named(new QLabel(this), QStringLiteral("SelectSystemLabel"), 5214);
    left->addWidget(selectLabel);
    auto* prio = Named(new QLabel(this), QStringLiteral("PrioritetLabel"), 5430);
    auto* arrow = Named(new QLabel(QStringLiteral("\u2193"), this), QStringLiteral("downarrow"));
    auto* listRow = new QHBoxLayout;
    SelectSystem_ = Named(new QListWidget(this), QStringLiteral("SelectSystem"));
    SelectSystem_->setProperty("DataText", true);
    SelectSystem_->setWordWrap(true);
    SelectSystem_->setTextElideMode(Qt::ElideNone);
    SelectSystem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listRow->addWidget(SelectSystem_, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(prio);
    arrows->addWidget(arrow);
    MoveUp_ = Named(new QPushButton(QStringLiteral("\u2191"), this), QStringLiteral("MoveUp"));
    MoveDown_ = Named(new QPushButton(QStringLiteral("\u2193"), this), QStringLiteral("MoveDown"));
    MoveUp_->setToolTip(t.Strings(6932));
    MoveDown_->setToolTip(t.Strings(6933));
    arrows->addWidget(MoveUp_);
    arrows->addWidget(MoveDown_);
    arrows->addStretch(1);
    listRow->addLayout(arrows);
    left->addLayout(listRow, 1);
    auto* unitNr = new QHBoxLayout;
    auto* enhet = Named(new QLabel(this), QStringLiteral("enhet"), 6931);
    NrI_ = Named(new QLabel(QStringLiteral("0"), this), QStringLiteral("NrI"));
    unitNr->addWidget(enhet);
    unitNr->addWidget(NrI_);
    unitNr->addStretch(1);
    left->addLayout(unitNr);
    listControls_ = {enhet, NrI_, arrow, prio, selectLabel, SelectSystem_};
    auto* addRemove = new QHBoxLayout;
    AddUnit_ = Named(new QPushButton(this), QStringLiteral("AddUnit"), 5407);
    SubUnit_ = Named(new QPushButton(this), QStringLiteral("SubUnit"), 51);
    addRemove->addWidget(AddUnit_);
    addRemove->addWidget(SubUnit_);
    left->addLayout(addRemove);
    left->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), 5374));
    EnergySiff_M2_Check_ = Named(new QCheckBox(this), QStringLiteral("EnergySiff_M2_Check"), 1624);
    left->addWidget(EnergySiff_M2_Check_);
    page->addLayout(left, 1);

    // The shown unit.
    auto* right = new QVBoxLayout;
    auto* property = Named(new QGroupBox(this), QStringLiteral("PropertySimple"), 5219);
    unitPanel_ = property;
    auto* propertyLayout = new QVBoxLayout(property);
    auto* heater = new QGridLayout;
    heater->addWidget(Named(new QLabel(property), QStringLiteral("HeaterTypeLabel"), 6934), 0, 0);
    HeaterType_ = Named(new QComboBox(property), QStringLiteral("HeaterType"));
    heater->addWidget(HeaterType_, 0, 1);
    heater->addWidget(Named(new QLabel(property), QStringLiteral("Label3_0"), 5425), 1, 0);
    HeaterName_ = Named(new QLineEdit(property), QStringLiteral("HeaterName"));
    heater->addWidget(HeaterName_, 1, 1);
    heater->setColumnStretch(1, 1);
    propertyLayout->addLayout(heater);
    // The hint shown once the user edits: a heater type gives the components their standard values.
    Help2_ = Named(new QLabel(property), QStringLiteral("Help2"), 1591);
    Help2_->setWordWrap(true);
    // Its line is kept while it is hidden, so that its showing moves no control under the pointer.
    QSizePolicy hintPolicy = Help2_->sizePolicy();
    hintPolicy.setRetainSizeWhenHidden(true);
    Help2_->setSizePolicy(hintPolicy);
    Help2_->hide();
    propertyLayout->addWidget(Help2_);

    SSTab2_ = Named(new QTabWidget(property), QStringLiteral("SSTab2"));
    // Every tab's caption shows in full: the window grows to hold them rather than scroll them.
    SSTab2_->setUsesScrollButtons(false);
    propertyLayout->addWidget(SSTab2_, 1);
    auto tab = [this](QGridLayout*& grid) {
        auto* w = new QWidget(SSTab2_);
        grid = new QGridLayout(w);
        SSTab2_->addTab(w, QString());
        return w;
    };
    QGridLayout* g = nullptr;

    // 0 power: no limit, a power limit (with the heat-pump input options and the heat-source limit) or
    // the solar panel.
    QWidget* w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("PowerMenyLabel"), 6936), 0, 0);
    PowerMenyLista_ = Named(new QComboBox(w), QStringLiteral("PowerMenyLista"));
    g->addWidget(PowerMenyLista_, 0, 1, 1, 3);
    LimetedPowerLabel_ = Named(new QLabel(w), QStringLiteral("LimetedPowerLabel"), 5429);
    g->addWidget(LimetedPowerLabel_, 1, 0, 1, 4);
    LimetedPowerCap_ = Named(new QLabel(w), QStringLiteral("LimetedPowerCap"), 8009);
    g->addWidget(LimetedPowerCap_, 2, 0);
    LimetedPower_ = Named(new QLineEdit(w), QStringLiteral("LimetedPower"));
    g->addWidget(LimetedPower_, 2, 1);
    LimetedPowerSort_ = Named(new QLabel(QStringLiteral("[kW]"), w), QStringLiteral("LimetedPowerSort"));
    g->addWidget(LimetedPowerSort_, 2, 2);
    LimetedPowerInputTypeFrame_ = Named(new QGroupBox(w), QStringLiteral("LimetedPowerInputTypeFrame"));
    auto* inputType = new QGridLayout(LimetedPowerInputTypeFrame_);
    LimetedPowerInputType_[0] =
        Named(new QRadioButton(LimetedPowerInputTypeFrame_), QStringLiteral("LimetedPowerInputType_0"), 5336);
    LimetedPowerInputType_[1] =
        Named(new QRadioButton(LimetedPowerInputTypeFrame_), QStringLiteral("LimetedPowerInputType_1"), 5337);
    LimetedPowerInputTypeData_ =
        Named(new QLineEdit(QStringLiteral("3"), LimetedPowerInputTypeFrame_), QStringLiteral("LimetedPowerInputTypeData"));
    LimetedPowerInputTypeData_->setMaximumWidth(60);
    inputType->addWidget(LimetedPowerInputType_[0], 0, 0, 1, 2);
    inputType->addWidget(LimetedPowerInputType_[1], 1, 0);
    inputType->addWidget(LimetedPowerInputTypeData_, 1, 1);
    LimetedPowerInputTypeFrame_->hide();
    g->addWidget(LimetedPowerInputTypeFrame_, 3, 0, 1, 4);
    auto* selector = new QHBoxLayout;
    InputSelector_Option_[0] = Named(new QRadioButton(w), QStringLiteral("InputSelector_Option_0"), 8003);
    InputSelector_Option_[1] = Named(new QRadioButton(w), QStringLiteral("InputSelector_Option_1"), 8004);
    selector->addWidget(InputSelector_Option_[0]);
    selector->addWidget(InputSelector_Option_[1]);
    selector->addStretch(1);
    g->addLayout(selector, 4, 0, 1, 4);
    LimetedSourcePower_ = Named(new QCheckBox(w), QStringLiteral("LimetedSourcePower"), 8005);
    g->addWidget(LimetedSourcePower_, 5, 0, 1, 4);
    Label30_[0] = Named(new QLabel(w), QStringLiteral("Label30_0"), 2964);
    Label30_[1] = Named(new QLabel(w), QStringLiteral("Label30_1"), 2965);
    g->addWidget(Label30_[0], 6, 1);
    g->addWidget(Label30_[1], 6, 2);
    LimetedSourcePowerValue_v_ = Named(new QLineEdit(w), QStringLiteral("LimetedSourcePowerValue_v"));
    LimetedSourcePowerValue_s_ = Named(new QLineEdit(w), QStringLiteral("LimetedSourcePowerValue_s"));
    g->addWidget(LimetedSourcePowerValue_v_, 7, 1);
    g->addWidget(LimetedSourcePowerValue_s_, 7, 2);
    Label29_ = Named(new QLabel(QStringLiteral("[kW]"), w), QStringLiteral("Label29"));
    g->addWidget(Label29_, 7, 3);
    Command2_ = Named(new QPushButton(w), QStringLiteral("Command2"), 8008);
    g->addWidget(Command2_, 7, 0);
    if (!c_.sourcePowerHelp) {
        Command2_->setEnabled(false);
        Command2_->setProperty("ComesLater", true);
        Command2_->setToolTip(t.Strings(8200));
    }
    ProdHeat_ = Named(new QLabel(w), QStringLiteral("ProdHeat"));
    ProdHeat_->setProperty("DataText", true);
    g->addWidget(ProdHeat_, 8, 0, 1, 4);
    Solarcollector_ = Named(new QWidget(w), QStringLiteral("Solarcollector"));
    auto* solar = new QVBoxLayout(Solarcollector_);
    Solartext_ = Named(new QLabel(Solarcollector_), QStringLiteral("Solartext"), 5440);
    solar->addWidget(Solartext_);
    // Kept with the unit through the show and store cycle, not shown.
    SellEl_ = Named(new QCheckBox(Solarcollector_), QStringLiteral("SellEl"), 2967);
    SellEl_->setTristate(true);
    SellEl_->hide();
    solar->addWidget(SellEl_);
    solar->addStretch(1);
    Solarcollector_->hide();
    buildSolarPanel(Solarcollector_);
    g->addWidget(Solarcollector_, 9, 0, 1, 4);
    g->setRowStretch(10, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);

    // 1 efficiency
    w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("COPmenyLabel"), 6938), 0, 0);
    COPmenyLista_ = Named(new QComboBox(w), QStringLiteral("COPmenyLista"));
    g->addWidget(COPmenyLista_, 0, 1);
    // The value rows the COP mode shows: caption, value and unit text.
    auto* rows = new QGridLayout;
    for (int n = 1; n <= DetailRows; ++n) {
        DetailDataLabel_[std::size_t(n)] = Named(new QLabel(w), QStringLiteral("DetailDataLabel_%1").arg(n));
        DetailDataText_[std::size_t(n)] = Named(new QLineEdit(QStringLiteral("-"), w), QStringLiteral("DetailDataText_%1").arg(n));
        DetailDataSort_[std::size_t(n)] = Named(new QLabel(w), QStringLiteral("DetailDataSort_%1").arg(n));
        // Captions and units of the rows come from the library or are set with the row.
        DetailDataLabel_[std::size_t(n)]->setProperty("DataText", true);
        DetailDataSort_[std::size_t(n)]->setProperty("DataText", true);
        rows->addWidget(DetailDataLabel_[std::size_t(n)], n, 0);
        rows->addWidget(DetailDataText_[std::size_t(n)], n, 1);
        rows->addWidget(DetailDataSort_[std::size_t(n)], n, 2);
    }
    rows->setColumnStretch(1, 1);
    g->addLayout(rows, 1, 0, 1, 2);
    Efficiency_ = DetailDataText_[1];
    for (int e = 0; e < HpTextCount; ++e) {
        HPtext_[std::size_t(e)] = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("HPtext_%1").arg(e));
        HPtext_[std::size_t(e)]->setMaximumWidth(70);
    }
    auto hp = [this](int e) { return HPtext_[std::size_t(e)]; };
    // The COP table: the heat-carrier axis down the left, the brine axis along the bottom.
    auto* vp = Named(new QGroupBox(w), QStringLiteral("VPPic"), 5489);
    VPPic_ = vp;
    auto* vg = new QGridLayout(vp);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPMaxHeatLabel"), 1058), 0, 0);
    vg->addWidget(hp(21), 0, 1);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPHeatAxisLabel"), 5485), 1, 0, 2, 1);
    vg->addWidget(hp(15), 1, 1);
    vg->addWidget(hp(17), 1, 2);
    vg->addWidget(hp(18), 1, 3);
    vg->addWidget(hp(16), 2, 1);
    vg->addWidget(hp(19), 2, 2);
    vg->addWidget(hp(20), 2, 3);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPMinHeatLabel"), 2966), 3, 0);
    vg->addWidget(hp(25), 3, 1);
    vg->addWidget(hp(22), 4, 1);
    vg->addWidget(hp(13), 4, 2);
    vg->addWidget(hp(14), 4, 3);
    vg->addWidget(hp(24), 4, 4);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPMinBrineLabel"), 2966), 5, 1);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPBrineAxisLabel"), 5401), 5, 2, 1, 2, Qt::AlignHCenter);
    vg->addWidget(Named(new QLabel(vp), QStringLiteral("VPMaxBrineLabel"), 1058), 5, 4);
    auto* label0 = Named(new QLabel(vp), QStringLiteral("HPtextLabel_0"), 2968);
    label0->setWordWrap(true);
    vg->addWidget(label0, 6, 0, 1, 4);
    vg->addWidget(hp(0), 6, 4);
    // NoLoEff is kept with the unit but shown nowhere.
    auto* label2 = Named(new QLabel(vp), QStringLiteral("HPtextLabel_2"), 2969);
    vg->addWidget(label2, 7, 0, 1, 4);
    vg->addWidget(hp(2), 7, 4);
    label2->hide();
    hp(2)->hide();
    g->addWidget(vp, 2, 0, 1, 2);
    // The table's axes and frame, in grey over the panel.
    new GreyAxes(vp, {hp(21), hp(15), hp(16), hp(25)}, {hp(22), hp(13), hp(14), hp(24)}, {hp(17), hp(18), hp(19), hp(20)});
    // The quick test and the building test belong to the heat-pump table: a unit without one has neither.
    auto* tableTests = new QHBoxLayout;
    VPTest_[0] = Named(new QPushButton(vp), QStringLiteral("VPTest_0"), 5453);
    VPTest2_[0] = Named(new QPushButton(vp), QStringLiteral("VPTest2_0"), 5843);
    tableTests->addWidget(VPTest_[0]);
    tableTests->addWidget(VPTest2_[0]);
    tableTests->addStretch(1);
    vg->addLayout(tableTests, 8, 0, 1, 5);
    auto* tests = new QHBoxLayout;
    TestHP_ = Named(new QPushButton(w), QStringLiteral("TestHP"), 5844);
    if (!c_.heatPumpTest) {
        TestHP_->setEnabled(false);
        TestHP_->setProperty("ComesLater", true);
        TestHP_->setToolTip(t.Strings(8200));
    }
    tests->addWidget(TestHP_);
    tests->addStretch(1);
    g->addLayout(tests, 3, 0, 1, 2);
    g->addWidget(buildQuickTestPanel(w, 0), 2, 2, 2, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);

    // 2 priorities and work mode: the three priority rows side by side, first priority at the left,
    // and over them an information panel for a unit of one consumer or of solar cells.
    w = tab(g);
    priorStack_ = new QStackedWidget(w);
    g->addWidget(priorStack_, 0, 0);
    auto* priorArea = new QWidget(priorStack_);
    auto* pg = new QGridLayout(priorArea);
    pg->setContentsMargins(0, 0, 0, 0);
    const int frameText[4] = {0, 5462, 5463, 5464};
    const int consumerText[4] = {0, 5431, 5470, 5452};
    for (int level = 1; level <= 3; ++level) {
        auto* frame = Named(new QGroupBox(priorArea), QStringLiteral("PriorSimFrame_%1").arg(level - 1), frameText[level]);
        PriorSimFrame_[std::size_t(level)] = frame;
        auto* fl = new QVBoxLayout(frame);
        for (int cons = 1; cons <= 3; ++cons) {
            Prior_[level][cons] = Named(new QCheckBox(frame), QStringLiteral("Prior%1_%2").arg(level).arg(cons),
                                        consumerText[cons]);
            fl->addWidget(Prior_[level][cons]);
        }
        // The pictures: the heat passes on to the next row, or the rows end here.
        if (level <= 2) {
            ImageSplit_[std::size_t(level - 1)] =
                Named(new QLabel(QStringLiteral("\u2192"), frame), QStringLiteral("ImageSplit_%1").arg(level - 1));
            fl->addWidget(ImageSplit_[std::size_t(level - 1)], 0, Qt::AlignRight);
        }
        ImageNoSplit_[std::size_t(level - 1)] =
            Named(new QLabel(QStringLiteral("\u2016"), frame), QStringLiteral("ImageNoSplit_%1").arg(level - 1));
        fl->addWidget(ImageNoSplit_[std::size_t(level - 1)], 0, Qt::AlignRight);
        fl->addStretch(1);
        pg->addWidget(frame, 0, level - 1);
    }
    ImageOff_ = Named(new QLabel(QStringLiteral("\u23FB"), priorArea), QStringLiteral("ImageOff"));
    ImageOff_->setAlignment(Qt::AlignCenter);
    pg->addWidget(ImageOff_, 0, 0, 1, 3);
    const int dayText[3] = {5367, 5369, 5493};
    for (int d = 0; d < 3; ++d) {
        DayAcc_[d] = Named(new QCheckBox(priorArea), QStringLiteral("DayAcc_%1").arg(d), dayText[d]);
        pg->addWidget(DayAcc_[d], 1 + d, 0, 1, 3);
    }
    ModeFrame_ = Named(new QGroupBox(priorArea), QStringLiteral("ModeFrame"), 5341);
    auto* ml = new QVBoxLayout(ModeFrame_);
    const int modeText[4] = {5382, 5381, 5380, 5379};
    for (int m = 0; m < 4; ++m) {
        WorkMode_[m] = Named(new QRadioButton(ModeFrame_), QStringLiteral("WorkMode_%1").arg(m), modeText[m]);
        ml->addWidget(WorkMode_[m]);
    }
    pg->addWidget(ModeFrame_, 4, 0, 1, 3);
    pg->setRowStretch(5, 1);
    priorStack_->addWidget(priorArea);

    auto* pictureX = Named(new QWidget(priorStack_), QStringLiteral("PictureX"));
    auto* xl = new QVBoxLayout(pictureX);
    SolarCells_ = Named(new QWidget(pictureX), QStringLiteral("SolarCells"));
    auto* sl = new QVBoxLayout(SolarCells_);
    sl->setContentsMargins(0, 0, 0, 0);
    SolarCell_[0] = Named(new QCheckBox(SolarCells_), QStringLiteral("SolarCell_0"), 1625);
    SolarCell_[1] = Named(new QCheckBox(SolarCells_), QStringLiteral("SolarCell_1"), 6963);
    sl->addWidget(SolarCell_[0]);
    sl->addWidget(SolarCell_[1]);
    xl->addWidget(SolarCells_);
    Infotext45_ = Named(new QLabel(pictureX), QStringLiteral("Infotext_45"));
    Infotext45_->setWordWrap(true);
    xl->addWidget(Infotext45_);
    xl->addStretch(1);
    priorStack_->addWidget(pictureX);

    // 3 fuel: a purchased fuel's boxes, or the panel that says no fuel is bought.
    w = tab(g);
    FuelMenyLista_ = Named(new QComboBox(w), QStringLiteral("FuelMenyLista"));
    g->addWidget(FuelMenyLista_, 0, 0, 1, 2);
    fuelStack_ = new QStackedWidget(w);
    g->addWidget(fuelStack_, 1, 0, 1, 2);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    auto* fuelBoxes = Named(new QWidget(fuelStack_), QStringLiteral("FuelBoxes"));
    auto* fg = new QGridLayout(fuelBoxes);
    fg->setContentsMargins(0, 0, 0, 0);
    auto fuelRow = [&](int row, const char* name, int text, QWidget* field) {
        fg->addWidget(Named(new QLabel(fuelBoxes), QString::fromLatin1(name), text), row, 0);
        fg->addWidget(field, row, 1);
    };
    FuelName_ = Named(new QLineEdit(fuelBoxes), QStringLiteral("PropertySimple_FuelName"));
    FuelNameShort_ = Named(new QLineEdit(fuelBoxes), QStringLiteral("PropertySimple_FuelNameShort"));
    FuelSort_ = Named(new QComboBox(fuelBoxes), QStringLiteral("PropertySimple_FuelSort"));
    FuelSort_->setEditable(true);
    FuelEnergy_ = Named(new QLineEdit(fuelBoxes), QStringLiteral("PropertySimple_FuelEnergy"));
    FuelCO2_ = Named(new QLineEdit(fuelBoxes), QStringLiteral("PropertySimple_FuelCO2"));
    fuelRow(0, "FuelNameLabel1_0", 5355, FuelName_);
    fuelRow(1, "FuelNameLabel1_1", 5399, FuelNameShort_);
    fuelRow(2, "FuelSortLabel", 5443, FuelSort_);
    fuelRow(3, "FuelEnergyLabel", 5375, FuelEnergy_);
    fuelRow(4, "FuelCO2Label", 5358, FuelCO2_);
    // The factor in the unit the library's fuels and the calculation hold it in.
    fg->addWidget(Named(new QLabel(fuelBoxes), QStringLiteral("FuelCO2Sort"), 5840), 4, 2);
    fetch_ = Named(new QPushButton(QStringLiteral("..."), fuelBoxes), QStringLiteral("fetch"));
    fetch_->setMaximumWidth(40);
    fg->addWidget(fetch_, 0, 2);
    FuelEnergySort_ = Named(new QLabel(fuelBoxes), QStringLiteral("FuelEnergySort"));
    FuelEnergySort_->setProperty("DataText", true);
    fg->addWidget(FuelEnergySort_, 3, 2);
    // Beside the CO2 box for a look-up that has nothing to look up: it does nothing.
    auto* co2Seek = Named(new QPushButton(QStringLiteral("..."), fuelBoxes), QStringLiteral("CO2Seek"));
    co2Seek->setMaximumWidth(40);
    fg->addWidget(co2Seek, 4, 3);
    UseOwnFuelName_ = Named(new QCheckBox(fuelBoxes), QStringLiteral("UseOwnFuelName"), 5339);
    fg->addWidget(UseOwnFuelName_, 5, 0, 1, 2);
    FuelNrIn_ = Named(new QLabel(QStringLiteral("0"), fuelBoxes), QStringLiteral("FuelNrIn"));
    FuelNrIn_->setProperty("DataText", true);
    fg->addWidget(FuelNrIn_, 5, 2);
    fg->setColumnStretch(1, 1);
    fuelStack_->addWidget(fuelBoxes);
    NoFuel_ = Named(new QWidget(fuelStack_), QStringLiteral("NoFuel"));
    auto* nl = new QVBoxLayout(NoFuel_);
    nl->addWidget(Named(new QLabel(NoFuel_), QStringLiteral("Label6"), 5397));
    nl->addStretch(1);
    fuelStack_->addWidget(NoFuel_);

    // 4 price
    w = tab(g);
    TaxeOption_[0] = Named(new QRadioButton(w), QStringLiteral("TaxeOption_0"), 6954);
    TaxeOption_[1] = Named(new QRadioButton(w), QStringLiteral("TaxeOption_1"), 6955);
    g->addWidget(TaxeOption_[0], 0, 0, 1, 2);
    g->addWidget(TaxeOption_[1], 1, 0, 1, 2);
    TaxaEdit_ = Named(new QPushButton(w), QStringLiteral("TaxaEdit"), 5219);
    g->addWidget(TaxaEdit_, 1, 2);
    TaxaEdit_->hide();
    if (!c_.editTariff) {
        TaxaEdit_->setEnabled(false);
        TaxaEdit_->setProperty("ComesLater", true);
        TaxaEdit_->setToolTip(t.Strings(8200));
    }
    FuelPrice_ = Named(new QLineEdit(w), QStringLiteral("PropertySimple_FuelPrice"));
    FuelPriceLabel_ = Named(new QLabel(w), QStringLiteral("PropertySimple_FuelPriceLabel"), 5377);
    g->addWidget(FuelPriceLabel_, 2, 0);
    g->addWidget(FuelPrice_, 2, 1);
    FuelPriceSort_ = Named(new QLabel(w), QStringLiteral("PropertySimple_FuelPriceSort"));
    FuelPriceSort_->setProperty("DataText", true);
    g->addWidget(FuelPriceSort_, 2, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);

    // 5 system temperatures
    w = tab(g);
    g->addWidget(Named(new QLabel(w), QStringLiteral("SysTempMenyLabel"), 5449), 0, 0);
    SysTempMenyLista_ = Named(new QComboBox(w), QStringLiteral("SysTempMenyLista"));
    g->addWidget(SysTempMenyLista_, 0, 1);
    // The system-temperature curve: the values at the lower outdoor temperature to the left, at the
    // upper one to the right.
    auto* st = Named(new QGroupBox(w), QStringLiteral("SysTempPic"), 5417);
    SysTempPic_ = st;
    auto* sg = new QGridLayout(st);
    const struct {
        int left, right, leftText, rightText;
    } curveRows[] = {{3, 4, 5401, 0}, {5, 8, 5487, 5468}, {6, 9, 5486, 5431}, {7, 10, 5488, 5470}};
    int row = 0;
    for (const auto& r : curveRows) {
        sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_%1").arg(r.left), r.leftText), row, 0);
        sg->addWidget(hp(r.left), row, 1);
        sg->addWidget(hp(r.right), row, 2);
        if (r.rightText != 0)
            sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_%1").arg(r.right), r.rightText), row, 3);
        ++row;
    }
    sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_11"), 5465), row, 0);
    sg->addWidget(hp(11), row, 1);
    sg->addWidget(hp(12), row, 2);
    // Both outdoor temperatures of the curve are named as the entries they are, not as the axis.
    sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_12"), 5465), row, 3);
    ++row;
    sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_1"), 5409), row, 0);
    sg->addWidget(hp(1), row, 1);
    ++row;
    sg->addWidget(Named(new QLabel(st), QStringLiteral("SysTempLabel_23"), 5392), row, 0);
    sg->addWidget(hp(23), row, 1);
    sysTempCurve_ = new SysTempCurve(st, HPtext_, t);
    sg->addWidget(sysTempCurve_, row + 1, 0, 1, 4);
    sg->setRowStretch(row + 1, 1);
    sg->setColumnStretch(3, 1);
    g->addWidget(st, 1, 0, 1, 2);
    VPTest_[1] = Named(new QPushButton(w), QStringLiteral("VPTest_1"), 5453);
    g->addWidget(VPTest_[1], 2, 0);
    g->addWidget(buildQuickTestPanel(w, 1), 1, 2, 2, 1);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);

    VPTest2Pic_ = buildBuildingTestPanel(property);
    propertyLayout->addWidget(VPTest2Pic_, 1);
    right->addWidget(property, 1);

    // The add panel, over the unit while it is open.
    SelectANewUnitPic_ = Named(new QGroupBox(this), QStringLiteral("SelectANewUnitPic"), 6956);
    auto* add = new QGridLayout(SelectANewUnitPic_);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitTypeLabel"), 6957), 0, 0);
    SelectANewUnitTypelist_ = Named(new QListWidget(SelectANewUnitPic_), QStringLiteral("SelectANewUnitTypelist"));
    SelectANewUnitTypelist_->setProperty("DataText", true);
    add->addWidget(SelectANewUnitTypelist_, 1, 0, 3, 1);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitNameLabel"), 6935), 0, 1);
    SelectANewUnitText_ = Named(new QLineEdit(SelectANewUnitPic_), QStringLiteral("SelectANewUnitText"));
    add->addWidget(SelectANewUnitText_, 1, 1);
    add->addWidget(Named(new QLabel(SelectANewUnitPic_), QStringLiteral("SelectANewUnitLabel10"), 6958), 2, 1);
    SelectANewUnitReorder_ = Named(new QListWidget(SelectANewUnitPic_), QStringLiteral("SelectANewUnitReorder"));
    SelectANewUnitReorder_->setProperty("DataText", true);
    add->addWidget(SelectANewUnitReorder_, 3, 1);
    SelectANewUnitPrioritet_[0] = Named(new QRadioButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPrioritet_0"), 6959);
    SelectANewUnitPrioritet_[1] = Named(new QRadioButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPrioritet_1"), 6929);
    SelectANewUnitPrioritet_[0]->setChecked(true);
    auto* place = new QHBoxLayout;
    place->addWidget(SelectANewUnitPrioritet_[0]);
    place->addWidget(SelectANewUnitPrioritet_[1]);
    add->addLayout(place, 4, 1);
    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch(1);
    auto* addOk = Named(new QPushButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitPicOk"), 6945);
    addOk_ = addOk;
    auto* addCancel = Named(new QPushButton(SelectANewUnitPic_), QStringLiteral("SelectANewUnitCancel"), 246);
    addButtons->addWidget(addOk);
    addButtons->addWidget(addCancel);
    add->addLayout(addButtons, 5, 0, 1, 2);
    SelectANewUnitPic_->hide();
    right->addWidget(SelectANewUnitPic_, 1);

    // The standard-fuel pick, over the unit while it is open.
    SelectFuel_ = Named(new QGroupBox(this), QStringLiteral("SelectFuel"), 5355);
    auto* pick = new QGridLayout(SelectFuel_);
    StdFuels_ = Named(new QListWidget(SelectFuel_), QStringLiteral("StdFuels"));
    StdFuels_->setProperty("DataText", true);
    pick->addWidget(StdFuels_, 0, 0, 1, 3);
    ShowAll_ = Named(new QCheckBox(SelectFuel_), QStringLiteral("ShowAll"), 2971);
    pick->addWidget(ShowAll_, 1, 0, 1, 3);
    HelpLine_ = Named(new QLabel(SelectFuel_), QStringLiteral("HelpLine"));
    HelpLine_->setProperty("DataText", true);
    HelpLine_->setWordWrap(true);
    pick->addWidget(HelpLine_, 2, 0, 1, 3);
    SelectThis_ = Named(new QPushButton(SelectFuel_), QStringLiteral("SelectThis"), 5481);
    auto* cancelby = Named(new QPushButton(SelectFuel_), QStringLiteral("Cancelby"), 246);
    pick->addWidget(SelectThis_, 3, 1);
    pick->addWidget(cancelby, 3, 2);
    pick->setColumnStretch(0, 1);
    pick->setRowStretch(0, 1);
    SelectFuel_->hide();
    right->addWidget(SelectFuel_, 1);

    auto* buttons = new QHBoxLayout;
    // The developer's controls: store, discard and show the unit, and its heater type's standard values.
    SaveEdits_ = Named(new QPushButton(this), QStringLiteral("SaveEdits"), 5852);
    DisscardEdits_ = Named(new QPushButton(this), QStringLiteral("DisscardEdits"), 5853);
    Update_ = Named(new QPushButton(this), QStringLiteral("Update"), 5854);
    SetStd_ = Named(new QPushButton(this), QStringLiteral("SetStd"), 5855);
    for (QPushButton* b : {SaveEdits_, DisscardEdits_, Update_, SetStd_}) {
        b->hide();
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), 286);
    windowOk_ = ok;
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), 246);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    page->addLayout(right, 3);

    // The library's names are data of the library file, not language texts.
    for (QWidget* list : std::initializer_list<QWidget*>{HeaterType_, PowerMenyLista_, COPmenyLista_, SysTempMenyLista_, FuelSort_})
        list->setProperty("DataText", true);

    // Number boxes: a text that is no number in range is refused and the box shows the unit's value. A
    // power, a heat factor and a fuel's energy are not negative; the detail rows, an emission and a price
    // take any number (a credited emission or a price paid for taking a fuel is negative).
    constexpr double High = input_ranges::SingleMax, Low = input_ranges::AnyFinite.min;
    fields_.addHeld(LimetedPower_, 8009, 0, High);
    fields_.addHeld(LimetedPowerInputTypeData_, 5337, 0, High);
    fields_.addHeld(LimetedSourcePowerValue_v_, 2964, 0, High);
    fields_.addHeld(LimetedSourcePowerValue_s_, 2965, 0, High);
    for (int n = 1; n <= DetailRows; ++n)
        fields_.addHeld(DetailDataText_[std::size_t(n)], 5472, Low, High);
    fields_.addHeld(FuelEnergy_, 6953, 0, High);
    fields_.addHeld(FuelCO2_, 5358, Low, High);
    fields_.addHeld(FuelPrice_, 5377, Low, High);

    // The heat-pump texts: temperatures and heat factors; the hidden whole-number entry is 0 or 1.
    const int hpName[HpTextCount] = {2968, 5409, 2969, 5401, 5401, 5487, 5486, 5488, 5468, 5431, 5470, 5465, 5465,
                                     5401, 5401, 5485, 5485, 5489, 5489, 5489, 5489, 1058, 2966, 5392, 1058, 2966};
    for (int e = 0; e < HpTextCount; ++e)
        fields_.addHeld(HPtext_[std::size_t(e)], hpName[e], e == 2 ? 0 : Low, e == 2 ? 1 : High);

    // Handlers: what code writes into a control while a unit is shown never marks it.
    // The name: the unit's own while typed, and the list line of the selected unit follows it at once.
    onChange(HeaterName_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            editUnit_->Name = text;
            SetEdit(HeaterName_);
        }
        if (QListWidgetItem* line = SelectSystem_->currentItem(); line && SelectSystem_->currentRow() >= 0)
            line->setText(text);
    });
    // The power limit and its heat-pump values: the user's typing reaches the unit at once; every
    // change, also the program's, describes the powers anew.
    auto powerBox = [this](QLineEdit* box, std::function<void(float)> store) {
        onChange(box, [this, box, store] {
            if (!showing_.isSet() && editUnit_) {
                SetEdit(box);
                // A number no Single holds ("1e40") reaches no field of the unit: the box's own check
                // refuses it when the box is left.
                if (const double v = NumValueOrZero(box->text()); std::fabs(v) <= input_ranges::SingleMax)
                    store(static_cast<float>(v));
            }
            if (editUnit_)
                DescribePower();
        });
    };
    powerBox(LimetedPower_, [this](float v) {
        editUnit_->LimitedPower = v;
        editUnit_->Limited = 1;
    });
    powerBox(LimetedPowerInputTypeData_, [this](float v) { editUnit_->LimitedPowerTypeData = v; });
    powerBox(LimetedSourcePowerValue_v_, [this](float v) { editUnit_->LimetedSourcePowerValue_v = v; });
    powerBox(LimetedSourcePowerValue_s_, [this](float v) { editUnit_->LimetedSourcePowerValue_s = v; });
    // The way the limit is given reaches the unit at once. It is marked like a typed value: unmarked,
    // choosing another unit would show this one again from the working copy and drop the choice.
    for (int i = 0; i < 2; ++i)
        onClick(LimetedPowerInputType_[std::size_t(i)], [this, i] {
            editUnit_->LimitedPowerType = static_cast<std::int16_t>(i);
            SetEdit(LimetedPowerInputType_[std::size_t(i)]);
            DescribePower();
        });
    onClick(LimetedSourcePower_, [this] {
        SetEdit(LimetedSourcePower_);
        editUnit_->LimetedSourcePower = LimetedSourcePower_->isChecked() ? 1 : 0;
        LimetedSourcePower_SetRest();
        DescribePower();
    });
    onClick(Command2_, [this] {
        if (!c_.sourcePowerHelp)
            return;
        const auto [winter, summer] = c_.sourcePowerHelp();
        if (winter)
            LimetedSourcePowerValue_v_->setText(ValueText(*winter));
        if (summer)
            LimetedSourcePowerValue_s_->setText(ValueText(*summer));
    });
    // A typed value row reaches the unit at once in the modes whose rows hold unit fields; it is marked,
    // so that leaving the unit asks for it.
    for (int n = 1; n <= DetailRows; ++n)
        onChange(DetailDataText_[std::size_t(n)], [this, n](const QString& text) {
            if (showing_.isSet() || !editUnit_)
                return;
            SetEdit(DetailDataText_[std::size_t(n)]);
            const int mode = COPmenyLista_->currentIndex();
            // The solar collector's rows reach the unit when it is stored; its test follows them at once.
            if (mode == 5)
                TestSolarcolectorkn_Click();
            if (mode < 0 || mode > 2)
                return;
            // A number no Single holds ("1e40") is no value of the unit's field; the box's own check
            // refuses it when the box is left, and the field keeps its value meanwhile.
            const double typed = NumValueOrZero(text);
            if (!(std::fabs(typed) <= input_ranges::SingleMax))
                return;
            const float v = static_cast<float>(typed);
            if (n == 1)
                editUnit_->Efficiency = v;
            else if (n == 2 && mode >= 1)
                editUnit_->OutdoorTempMin = v;
            else if (n == 3 && mode >= 1)
                editUnit_->OutdoorTempMax = v;
        });
    onChange(COPmenyLista_, [this] { COPmenyLista_Click(); });
    onChange(SysTempMenyLista_, [this] { SysTempMenyLista_Click(); });
    for (int i = 0; i < 2; ++i)
        onClick(InputSelector_Option_[std::size_t(i)], [this, i] { InputSelector_Option_Click(i); });
    // The fuel: what the user types reaches the unit at once and is marked. The CO2 value is marked
    // too, so that leaving the unit asks for it like for any other edit; it reaches the unit when the
    // unit is stored.
    onChange(FuelName_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(FuelName_);
            editUnit_->Fuel().Name = text;
        }
    });
    onChange(FuelNameShort_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(FuelNameShort_);
            editUnit_->Fuel().NameShort = text;
        }
        ShowSortCaptions();
    });
    // A sort picked from the rows or typed: the unit takes the text the box shows.
    connect(FuelSort_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            editUnit_->Sort = text;
            SetEdit(FuelSort_);
        }
        ShowSortCaptions();
    });
    // A typed number no Single holds ("1e40") reaches no field of the unit: the box's own check refuses
    // it when the box is left, and the field keeps its value meanwhile.
    onChange(FuelEnergy_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(FuelEnergy_);
            if (const double v = NumValueOrZero(text); std::fabs(v) <= input_ranges::SingleMax)
                editUnit_->Energy = static_cast<float>(v);
        }
    });
    onChange(FuelPrice_, [this](const QString& text) {
        if (!showing_.isSet() && editUnit_) {
            SetEdit(FuelPrice_);
            if (const double v = NumValueOrZero(text); std::fabs(v) <= input_ranges::SingleMax)
                editUnit_->Price().setValue(0, static_cast<float>(v));
        }
    });
    markOnEdit(FuelCO2_);
    onChange(UseOwnFuelName_, [this](bool on) {
        if (!editUnit_)
            return;
        editUnit_->UseOwnFuel = on ? 1 : 0;
        if (!showing_.isSet() && shownOnce_ == 1)
            SetEdit(UseOwnFuelName_);
    });
    onChange(FuelMenyLista_, [this] { FuelMenyLista_Click(); });
    onClick(fetch_, [this] { fetch_Click(); });
    onClick(ShowAll_, [this] { ShowALL_Click(); });
    onChange(StdFuels_, [this] { StdFuels_Click(); });
    onClick(SelectThis_, [this] { SelectThis_Click(); });
    onClick(cancelby, [this] { Cancelby_Click(); });
    // A priority box or work mode that changes, by the user or by code, rearranges the page; the user's
    // click also clears the consumer in the other rows and marks the control. What the page's own
    // rules set runs nothing (they arrange until the page settles).
    for (int level = 1; level <= 3; ++level)
        for (int cons = 1; cons <= 3; ++cons) {
            QCheckBox* box = Prior_[level][cons];
            onChange(box, [this] {
                if (!showing_.isSet() && editUnit_)
                    PriorSet();
            });
            onClick(box, [this, box, level] {
                readPriorPage();
                PriorBoxReleased(priorPage_, level, *editUnit_, solarKindChosen());
                showPriorPage();
                SetEdit(box);
            });
        }
    for (int m = 0; m < 4; ++m) {
        QRadioButton* b = WorkMode_[std::size_t(m)];
        onChange(b, [this, m](bool on) {
            if (on && !showing_.isSet() && editUnit_) {
                readPriorPage();
                priorPage_.workMode = m;
                PriorSet();
            }
        });
        onClick(b, [this, b] { SetEdit(b); });
    }
    for (QCheckBox* b : SolarCell_)
        markOnEdit(b);
    // A typed heat-pump value reaches the unit at once.
    for (int e = 0; e < HpTextCount; ++e)
        onChange(HPtext_[std::size_t(e)], [this, e] {
            if (!showing_.isSet() && editUnit_) {
                try {
                    SetHpEntry(*editUnit_, e, HPtext_[std::size_t(e)]->text());
                } catch (const RuntimeError&) {
                    // A number the field cannot hold stays out of the unit; the box refuses it when left.
                }
                SetEdit(HPtext_[std::size_t(e)]);
            }
            // Typed or shown, a running quick test follows the texts.
            quickTestAfterHpText();
        });
    for (int i = 0; i < 2; ++i) {
        onClick(VPTest_[std::size_t(i)], [this, i] { VPTest_Click(i); });
        onClick(findChild<QPushButton*>(QStringLiteral("StopTestX_%1").arg(i)), [this, i] { StopTestX_Click(i); });
    }
    for (int b = 0; b < QuickCopTest::Boxes; ++b)
        onChange(res_[std::size_t(b)], [this, b] {
            if (!quickTestShowing_)
                res_Change(b);
        });
    ShowTest(false);
    for (QCheckBox* b : DayAcc_)
        markOnEdit(b);
    // The tariff kind reaches the unit when the unit is stored; it is marked like any other edit, so that
    // choosing another unit asks before the choice is dropped. The tariff's own button is there for the
    // power tariff only.
    for (QRadioButton* b : TaxeOption_)
        markOnEdit(b);
    onChange(TaxeOption_[1], [this](bool on) { TaxaEdit_->setVisible(on); });
    // The tariff window writes into the shown unit's own tariff on its OK. A confirmed tariff is an edit
    // of the unit like any other: marked, so that choosing another unit asks before it is dropped.
    onClick(TaxaEdit_, [this] {
        if (c_.editTariff && editUnit_ && c_.editTariff(editUnit_->Price().Taxa()))
            SetEdit(TaxeOption_[1]);
    });
    onChange(PowerMenyLista_, [this] {
        if (!editUnit_)
            return;
        PowerMenyLista_Click();
        PriorSet();
    });
    onChange(HeaterType_, [this] {
        if (!showing_.isSet())
            HeaterType_Click();
    });
    onChange(SelectSystem_, [this] {
        if (!loading_)
            SelectSystem_Click();
    });
    onChange(NrOfUnits_, [this] {
        // What the window writes into the box, and what the box holds once left, is the count that a
        // text that is no number gives way to; what the user is typing is not yet.
        if (!NrOfUnits_->hasFocus() && unitCountIsNumber())
            countAccepted_ = NrOfUnits_->text();
        if (!loading_)
            NrOfUnits_Change();
    });
    onChange(SelectANewUnitTypelist_, [this] { SelectANewUnitTypelist_Click(); });
    // Only what the user types into the name box counts: the default name the type writes does not.
    connect(SelectANewUnitText_, &QLineEdit::textEdited, this, [this] { nameEdited_ = true; });
    onClick(AddUnit_, [this] { AddUnit_Click(); });
    onClick(SubUnit_, [this] { SubUnit_Click(); });
    onClick(MoveUp_, [this] { MoveUp_Click(); });
    onClick(MoveDown_, [this] { MoveDown_Click(); });
    onClick(addOk, [this] { SelectANewUnitPicOk_Click(); });
    onClick(addCancel, [this] { showAddPanel(false); });
    onClick(ok, [this] { Ok_Click(); });
    onClick(SaveEdits_, [this] { SaveEdits_Click(); });
    onClick(DisscardEdits_, [this] { DisscardEdits_Click(); });
    onClick(Update_, [this] { Update_Click(); });
    onClick(SetStd_, [this] { SetStd_Click(); });
    for (int i = 0; i < 2; ++i)
        onClick(VPTest2_[std::size_t(i)], [this, i] { VPTest2_Click(i); });
    onClick(findChild<QPushButton*>(QStringLiteral("VPTest2Cancel")), [this] { VPTest2Cancel_Click(); });
    onClick(TestHP_, [this] { TestHP_Click(); });
    connectSolarPanel();
    onClick(cancel, [this] { reject(); });
}

void EnergiTillforsel::markOnEdit(QLineEdit* box)
{
    onChange(box, [this, box] {
        if (!showing_.isSet())
            SetEdit(box);
    });
}

void EnergiTillforsel::markOnEdit(QComboBox* box)
{
    onChange(box, [this, box] {
        if (!showing_.isSet())
            SetEdit(box);
    });
}

void EnergiTillforsel::markOnEdit(QAbstractButton* box)
{
    onChange(box, [this, box](bool on) {
        // An option button marks when it is chosen, not when another of its group takes over.
        if (!showing_.isSet() && (on || qobject_cast<QCheckBox*>(box)))
            SetEdit(box);
    });
}

void EnergiTillforsel::fillChoiceLists()
{
    auto _ = showing_.set();
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    auto fill = [](auto add, const PrimEnergyDataUnitBlock& block) {
        for (int i = block.IndexStart; i <= block.IndexStop && block.NrOf > 0; ++i)
            if (block.hasUnit(i))
                add(block.Unit(i).Name);
    };
    // The horizon choices in the language the program speaks now.
    for (int i = 0; i < 3; ++i)
        Sheild_->setItemText(i, c_.texts.Strings(805 + i));
    FuelMenyLista_->clear();
    FuelMenyLista_->addItem(c_.texts.Strings(5397));
    FuelMenyLista_->addItem(c_.texts.Strings(5402));
    FuelSort_->clear();
    HeaterType_->clear();
    SelectANewUnitTypelist_->clear();
    PowerMenyLista_->clear();
    COPmenyLista_->clear();
    SysTempMenyLista_->clear();
    if (!lib)
        return;
    fill([this](const QString& s) { FuelSort_->addItem(s); }, lib->Sorts());
    fill([this](const QString& s) {
        HeaterType_->addItem(s);
        SelectANewUnitTypelist_->addItem(s);
    }, lib->Heaters());
    fill([this](const QString& s) { PowerMenyLista_->addItem(s); }, lib->Types());
    fill([this](const QString& s) { COPmenyLista_->addItem(s); }, lib->COPs());
    fill([this](const QString& s) { SysTempMenyLista_->addItem(s); }, lib->SysTemps());
}

void EnergiTillforsel::Form_Load(Primärenergi& target)
{
    loading_ = true;
    target_ = &target;
    if (c_.energySiffM2)
        EnergySiff_M2_Check_->setChecked(c_.energySiffM2() == 1);
    editsPending_ = false;
    shownUnitIndex_ = -99;
    shownOnce_ = 0;
    ResetAllEditMarks();
    Help2_->hide();
    SelectFuel_->hide();
    showAddPanel(false);
    VPTest2Pic_->hide();
    SSTab2_->show();
    // Every opening starts with the quick test standing, as a window loaded anew does.
    quickTestRunning_ = false;
    for (QPushButton* b : VPTest_)
        b->setText(c_.texts.Strings(5453));
    ShowTest(false);
    oMyUnit_ = std::make_unique<PrimärEnergiUnits>();
    debugMode_ = c_.debugMode && c_.debugMode();
    for (QPushButton* b : {SaveEdits_, DisscardEdits_, Update_, SetStd_})
        b->setVisible(debugMode_);
    for (QComboBox* menu : {COPmenyLista_, SysTempMenyLista_, FuelMenyLista_})
        menu->setEnabled(debugMode_);
    SetStd_->setEnabled(debugMode_);
    for (int i = 0; i < SSTab2_->count(); ++i)
        SSTab2_->setTabText(i, c_.texts.Strings(std::array{5370, 5472, 5430, 5355, 5376, 5449}[std::size_t(i)]));
    SSTab2_->setCurrentIndex(5);
    fillChoiceLists();
    if (c_.english && c_.english()) {
        findChild<QLabel*>(QStringLiteral("Nrofx"))->setText(QStringLiteral("Number of units"));
        findChild<QLabel*>(QStringLiteral("SelectSystemLabel"))->setText(QStringLiteral("Select a unit"));
    }
    workPrim_ = std::make_unique<Primärenergi>(target.library());
    workPrim_->CopyOf(target, &c_.prompt, &c_.texts);
    editUnit_ = std::make_unique<PrimärEnergiUnits>(*workPrim_->newUnit());
    if (workPrim_->UnitNr <= 0) {
        workPrim_->UnitNr = 1;
        workPrim_->setUnit(1, workPrim_->newUnit());
    }
    for (int i = 1; i <= workPrim_->UnitNr; ++i)
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
    {
        auto _ = showing_.set();
        NrOfUnits_->setText(QString::number(workPrim_->UnitNr));
    }
    loading_ = false;
    NrOfUnits_Change();
    // The window opens at its own size, 12135 x 10800 twips, which holds the panels of every kind of
    // unit: sized to the shown unit's panels alone, it would grow as soon as a heat pump is chosen.
    FitOnScreen(*this, QSize(12135 / 15, 10800 / 15));
}

int EnergiTillforsel::listedCount() const
{
    return SelectSystem_->count();
}

void EnergiTillforsel::refillList(int count)
{
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->clear();
    for (int i = 1; i <= count; ++i) {
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
        SelectSystem_->addItem(workPrim_->Unit(i)->Name);
    }
    // The list is as wide as its longest unit name, as far as the screen has room beside the unit's
    // panels; a name longer than that breaks onto a second line. No name is cut behind a scroll bar.
    const int wanted = std::max(SelectSystem_->sizeHintForColumn(0), 0) + 2 * SelectSystem_->frameWidth() +
                       SelectSystem_->verticalScrollBar()->sizeHint().width() + 4;
    const int least = SelectSystem_->minimumSizeHint().width();
    int room = wanted;
    if (const QScreen* shown = screen()) {
        constexpr int WindowFrame = 16;
        const int others = minimumSizeHint().width() - std::max(SelectSystem_->minimumWidth(), least);
        room = shown->availableGeometry().width() - WindowFrame - others;
    }
    SelectSystem_->setMinimumWidth(std::max(std::min(wanted, room), least));
    loading_ = wasLoading;
}

void EnergiTillforsel::showListControls(int n)
{
    const bool many = n > 1;
    // One unit needs no list; the developer sees it all the same.
    for (QWidget* control : listControls_)
        control->setVisible(many || debugMode_);
    SubUnit_->setVisible(many);
    AddUnit_->setVisible(n < Primärenergi::MaxUnits);
}

void EnergiTillforsel::NrOfUnits_Change()
{
    const int n = ReadUnitCountWhileTyping(NrOfUnits_->text());
    showListControls(n);
    workPrim_->NrOfUnits = static_cast<std::int16_t>(n);
    refillList(n);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(n - 1);
        loading_ = wasLoading;
    }
    SelectSystem_Click();
}

bool EnergiTillforsel::unitCountIsNumber() const
{
    const QString text = NrOfUnits_->text();
    const double most = std::numeric_limits<double>::max();
    if (ReadNumberField(text, -most, most))
        return true;
    // A number too large to hold is a count above 25, which the box holds to 25 with its message.
    try {
        return !std::isfinite(NumValueSimple(text));
    } catch (const RuntimeError&) {
        return true;
    }
}

void EnergiTillforsel::NrOfUnits_LostFocus()
{
    // A text that is no number would count as no units at all, and OK would then drop every unit of
    // the heat supply: it is refused, and the box shows the count it held before.
    if (!unitCountIsNumber()) {
        const QString name = NumberFields::withoutAccelerators(c_.texts.Strings(5213));
        c_.prompt.message(NumberFieldMessage(c_.texts, name, NrOfUnits_->text(), 0, Primärenergi::MaxUnits),
                          Buttons::Ok, Icon::Exclamation, c_.texts.Strings(NumberFieldTitleText));
        const QString before = countAccepted_;
        if (NrOfUnits_->text() != before)
            NrOfUnits_->setText(before);
        return;
    }
    const UnitCountEntry e = ReadUnitCountOnLeaving(NrOfUnits_->text());
    if (e.message != 0)
        c_.prompt.message(c_.texts.Strings(e.message), Buttons::Ok, Icon::None, windowTitle());
    const QString text = QString::number(e.count);
    if (NrOfUnits_->text() != text)
        NrOfUnits_->setText(text);
    // The count the box is left with is the one a later text that is no number gives way to, also when
    // the box kept the text the user typed.
    countAccepted_ = text;
}

bool EnergiTillforsel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NrOfUnits_ && event->type() == QEvent::FocusOut)
        NrOfUnits_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void EnergiTillforsel::SelectSystem_Click()
{
    if (selectReentry_) {
        selectReentry_ = false;
        return;
    }
    const int row = SelectSystem_->currentRow();
    if (skipNextSelection_) {
        skipNextSelection_ = false;
        return;
    }
    Check_HitchUnit();
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(row);
        loading_ = wasLoading;
    }
    const int count = listedCount();
    MoveUp_->setVisible(row > 0 && count > 1);
    MoveDown_->setVisible(row >= 0 && row < count - 1 && count > 1);
    unitIndex_ = std::max(row, 0) + 1;
    NrI_->setText(QString::number(unitIndex_));
    if (!workPrim_->Unit(unitIndex_))
        workPrim_->setUnit(unitIndex_, workPrim_->newUnit());
    if (shownUnitIndex_ != unitIndex_)
        DisscardEdits_Click();
}

bool EnergiTillforsel::solarKindChosen() const
{
    return PowerMenyLista_->currentIndex() == 3;
}

void EnergiTillforsel::readPriorPage()
{
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            priorPage_.tick[std::size_t(r)][std::size_t(c)] = Prior_[r][c]->isChecked();
    for (int d = 0; d < 3; ++d)
        priorPage_.dayAcc[std::size_t(d)] = DayAcc_[std::size_t(d)]->isChecked();
    for (int m = 0; m < 4; ++m)
        if (WorkMode_[std::size_t(m)]->isChecked())
            priorPage_.workMode = m;
}

void EnergiTillforsel::PriorSet()
{
    readPriorPage();
    kr7::PriorSet(priorPage_, *editUnit_, solarKindChosen());
    showPriorPage();
}

void EnergiTillforsel::showPriorPage()
{
    auto _ = showing_.set();
    const PriorPage& p = priorPage_;
    const Texts& t = c_.texts;
    for (int r = 1; r <= 3; ++r) {
        PriorSimFrame_[std::size_t(r)]->setVisible(p.frameShown[std::size_t(r)]);
        PriorSimFrame_[std::size_t(r)]->setEnabled(p.framesEnabled);
        for (int c = 1; c <= 3; ++c) {
            QCheckBox* box = Prior_[r][c];
            box->setChecked(p.tick[std::size_t(r)][std::size_t(c)]);
            box->setEnabled(!p.locked[std::size_t(r)][std::size_t(c)]);
        }
        Prior_[r][1]->setText(t.Strings(p.radiatorBoxText));
        Prior_[r][2]->setVisible(p.ventilationBoxShown);
    }
    for (int i = 0; i < 2; ++i)
        ImageSplit_[std::size_t(i)]->setVisible(p.imageSplit[std::size_t(i)]);
    for (int i = 0; i < 3; ++i)
        ImageNoSplit_[std::size_t(i)]->setVisible(p.imageNoSplit[std::size_t(i)]);
    ImageOff_->setVisible(p.imageOff);
    for (int d = 0; d < 3; ++d) {
        QCheckBox* box = DayAcc_[std::size_t(d)];
        box->setVisible(p.dayAccShown[std::size_t(d)]);
        box->setChecked(p.dayAcc[std::size_t(d)]);
        box->setEnabled(!p.dayAccLocked[std::size_t(d)]);
        box->setText(t.Strings(p.dayAccText[std::size_t(d)]));
    }
    WorkMode_[std::size_t(std::clamp(p.workMode, 0, 3))]->setChecked(true);
    priorStack_->setCurrentIndex(p.infoShown ? 1 : 0);
    Infotext45_->setText(p.infoText != 0 ? t.Strings(p.infoText) : QString());
    SolarCells_->setVisible(p.solarCellsShown);
    if (p.solarCellsShown)
        for (int i = 0; i < 2; ++i)
            SolarCell_[std::size_t(i)]->setChecked(p.solarCell[std::size_t(i)]);
}

void EnergiTillforsel::SetEdit(QWidget* control)
{
    if (!control)
        return;
    // The elements of a control array (WorkMode_0 .. WorkMode_3) are one control to the marks: the
    // first element marked is coloured, the others are not.
    const QString array = ControlArrayName(control->objectName());
    const bool known = std::any_of(remembered_.begin(), remembered_.end(), [control, &array](const Remembered& r) {
        return r.control == control || (r.control && ControlArrayName(r.control->objectName()) == array);
    });
    if (!known) {
        remembered_.push_back({control, control->styleSheet()});
        control->setStyleSheet(markStyle);
    }
    editsPending_ = true;
    Help2_->show();
    // Only boxes, lists and buttons that hold a value are edits; anything else is a slip of the
    // program, said at once (the control stays marked).
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control) && !qobject_cast<QCheckBox*>(control)
        && !qobject_cast<QRadioButton*>(control))
        c_.prompt.message(QStringLiteral("Cant set a control type:") + QString::fromLatin1(control->metaObject()->className()),
                          Buttons::Ok);
}

void EnergiTillforsel::ResetAllEditMarks()
{
    for (const Remembered& r : remembered_)
        if (r.control)
            r.control->setStyleSheet(r.styleSheet);
    remembered_.clear();
}

bool EnergiTillforsel::Check_HitchUnit()
{
    bool stored = false;
    if (editsPending_) {
        const QString text = c_.texts.Strings(7479) + QString::number(unitIndex_) + c_.texts.Strings(7480);
        if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(ResetTitleText)) == Answer::Yes) {
            SaveEdits_Click();
            stored = true;
        } else {
            // The edits are dropped: the controls show the unit as the working copy holds it.
            DisscardEdits_Click();
        }
    }
    editsPending_ = false;
    return stored;
}

void EnergiTillforsel::PowerMenyLista_Click()
{
    PrimärEnergiUnits& u = *editUnit_;
    const Texts& t = c_.texts;
    const bool userChoice = !showing_.isSet();
    if (userChoice) {
        u.TypeNr = static_cast<std::int16_t>(PowerMenyLista_->currentIndex());
        SetEdit(PowerMenyLista_);
    }
    const int index = PowerMenyLista_->currentIndex();
    // The first kind has no handling of its own, and the solar kind cannot be chosen for a unit that
    // is not one (its item is empty then): both go to the unlimited kind, whose handling runs anew.
    if (index == 0 && PowerMenyLista_->count() > 1) {
        PowerMenyLista_->setCurrentIndex(1);
        return;
    }
    if (index == 3 && PowerMenyLista_->itemText(3).isEmpty() && userChoice) {
        PowerMenyLista_->setCurrentIndex(1);
        return;
    }
    auto sourceHidden = [this] {
        for (QRadioButton* b : InputSelector_Option_)
            b->hide();
        LimetedSourcePower_->hide();
        LimetedSourcePower_->setChecked(false);
    };
    auto _ = showing_.set();
    if (index == 1) {
        LimetedPowerLabel_->setText(t.Strings(5429));
        LimetedPowerLabel_->show();
        LimetedPowerCap_->hide();
        LimetedPower_->hide();
        LimetedPowerSort_->hide();
        Solarcollector_->hide();
        LimetedPowerInputTypeFrame_->hide();
        LimetedPowerInputTypeData_->setText(QStringLiteral("1"));
        sourceHidden();
    } else if (index == 2) {
        LimetedPowerLabel_->setText(t.Strings(5500));
        LimetedPower_->setText(ValueText(u.LimitedPower));
        for (QWidget* c : std::initializer_list<QWidget*>{LimetedPowerLabel_, LimetedPowerCap_, LimetedPower_, LimetedPowerSort_})
            c->show();
        Solarcollector_->hide();
        if (u.Heater_TypeNr == 2) {
            LimetedPowerInputTypeFrame_->show();
            if (u.LimitedPowerType == 0 || u.LimitedPowerType == 1)
                LimetedPowerInputType_[std::size_t(u.LimitedPowerType)]->setChecked(true);
            LimetedPowerInputTypeData_->setText(ValueText(u.LimitedPowerTypeData));
        } else {
            LimetedPowerInputTypeFrame_->hide();
            LimetedPowerInputTypeData_->setText(QStringLiteral("1"));
        }
        for (QRadioButton* b : InputSelector_Option_)
            b->hide();
        LimetedSourcePower_->hide();
        // The ground-source, exhaust-air and air-to-air heat pumps may have a limited heat source.
        if (u.Heater_Nr == 1 || u.Heater_Nr == 12 || u.Heater_Nr == 13) {
            for (QRadioButton* b : InputSelector_Option_)
                b->show();
            LimetedSourcePower_->show();
        } else {
            InputSelector_Option_[0]->setChecked(true);
            LimetedSourcePower_->setChecked(false);
            for (QWidget* c : std::initializer_list<QWidget*>{Label30_[0], Label30_[1], LimetedSourcePowerValue_v_,
                                                              LimetedSourcePowerValue_s_, Label29_, Command2_, ProdHeat_})
                c->hide();
        }
    } else if (index == 3) {
        LimetedPowerLabel_->hide();
        Solarcollector_->show();
        // A heat pump shown before leaves its way of giving the limit on the tab: a collector has none.
        LimetedPowerInputTypeFrame_->hide();
        LimetedPowerCap_->hide();
        LimetedPower_->hide();
        LimetedPowerSort_->hide();
        const bool cells = u.COPMenyNr == 7;
        LimetedPowerLabel_->setText(t.Strings(cells ? 5318 : 5457));
        Solartext_->setText(t.Strings(cells ? 5319 : 5440));
        if (PowerMenyLista_->count() > 3)
            PowerMenyLista_->setItemText(3, t.Strings(cells ? 5319 : 5440));
        labelSolarPanel(cells);
        LimetedPowerLabel_->show();
        showSolarPanel(u);
        u.Limited = 1;
        sourceHidden();
    }
    FuelCO2_->setText(ValueText(u.FuelCO2));
    LimetedSourcePower_SetRest();
}

void EnergiTillforsel::LimetedSourcePower_SetRest()
{
    const bool on = LimetedSourcePower_->checkState() == Qt::Checked;
    for (QWidget* c : std::initializer_list<QWidget*>{Label30_[0], Label30_[1], LimetedSourcePowerValue_v_,
                                                      LimetedSourcePowerValue_s_, Label29_, Command2_, ProdHeat_})
        c->setVisible(on);
}

void EnergiTillforsel::DescribePower()
{
    ProdHeat_->setText(kr7::DescribePower(*editUnit_, LimetedPowerInputType_[0]->isChecked(),
                                          LimetedSourcePower_->isChecked(), c_.texts));
}

void EnergiTillforsel::Update_Click()
{
    auto _ = showing_.set();
    const PrimärEnergiUnits& u = *editUnit_;
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const int d = u.Heater_Nr - (lib ? lib->Heaters().IndexStart : 0);
    if (d >= 0 && d < HeaterType_->count())
        HeaterType_->setCurrentIndex(d);
    else if (HeaterType_->count() == 0) {
        c_.prompt.message(c_.texts.Strings(5383), Buttons::Ok, Icon::None, windowTitle());
        return;
    } else
        HeaterType_->setCurrentIndex(0);
    TestHP_->setVisible(u.TypeNr == 2);
    // The solar boxes hold the unit's values whatever its kind, so that OK finds numbers in them.
    showSolarPanel(u);
    if (PowerMenyLista_->count() > 3)
        PowerMenyLista_->setItemText(3, u.TypeNr == 3 ? c_.texts.Strings(u.COPMenyNr == 7 ? 5319 : 5440) : QString());
    PowerMenyLista_->setCurrentIndex(u.TypeNr >= 0 && u.TypeNr < PowerMenyLista_->count() ? u.TypeNr : 0);
    LimetedSourcePower_->setChecked(u.LimetedSourcePower == 1);
    LimetedSourcePowerValue_v_->setText(ValueText(u.LimetedSourcePowerValue_v));
    LimetedSourcePowerValue_s_->setText(ValueText(u.LimetedSourcePowerValue_s));
    PowerMenyLista_Click();
    DescribePower();
    priorPage_ = PriorPageOf(u, solarKindChosen());
    showPriorPage();
    // The solar-cell options are the shown unit's, whether its page shows them or not: storing reads
    // them back into this unit.
    for (int i = 0; i < 2; ++i)
        SolarCell_[std::size_t(i)]->setChecked((i == 0 ? u.Solarcell_1 : u.Solarcell_2) != 0);
    COPmenyLista_->setCurrentIndex(u.COPMenyNr >= 0 && u.COPMenyNr < COPmenyLista_->count() ? u.COPMenyNr : -1);
    COPmenyLista_Click();
    if (PowerMenyLista_->currentIndex() == 3)
        TestSolarcolectorkn_Click();
    SysTempMenyLista_->setCurrentIndex(u.SysTempMenyNr >= 0 && u.SysTempMenyNr < SysTempMenyLista_->count() ? u.SysTempMenyNr : -1);
    SysTempMenyLista_Click();
    if (u.EfficencyMode == 0 || u.EfficencyMode == 1)
        InputSelector_Option_[std::size_t(u.EfficencyMode)]->setChecked(true);
    // The name, fuel and price boxes show the unit's own values also before a heater type is chosen:
    // storing reads them back into this unit, and a box left from another unit would be stored into it.
    {
        HeaterName_->setText(u.Name);
        FuelName_->setText(u.Fuel().Name);
        FuelNameShort_->setText(u.Fuel().NameShort);
        FuelCO2_->setText(ValueText(u.FuelCO2));
        FuelSort_->setCurrentText(u.Sort);
        FuelEnergy_->setText(ValueText(u.Energy));
        // The price the calculation takes: the unit's own.
        FuelPrice_->setText(ValueText(u.Price().Value(0)));
        if (u.Price().TaxeSystem == 0 || u.Price().TaxeSystem == 1)
            TaxeOption_[std::size_t(u.Price().TaxeSystem)]->setChecked(true);
        LimetedPower_->setText(ValueText(u.LimitedPower));
    }
    // A position beyond the menu's end shows a purchased fuel.
    FuelMenyLista_->setCurrentIndex(u.FuelsMenyNr < FuelMenyLista_->count() ? std::max<int>(u.FuelsMenyNr, -1)
                                                                             : std::min(1, FuelMenyLista_->count() - 1));
    FuelMenyLista_Click();
    // The fuel menu follows the unit's kind; the heater type's standard values change it.
    FuelMenyLista_->setEnabled(false);
    shownOnce_ = 1;
    // Most of the unit's rows lie on tab pages not shown: the window takes the size the unit needs, and
    // grows no further than the screen.
    FitOnScreen(*this);
}

float EnergiTillforsel::numberOf(QLineEdit* box) const
{
    return static_cast<float>(fields_.value(box).value_or(NumValueOrZero(box->text())));
}

void EnergiTillforsel::refuseBoxesLeftUnchecked()
{
    // A box the user left by turning to another tab was no longer shown when it was left, so nothing
    // checked it: a text there that is no number in range is refused now, and the box and the unit get
    // back the value the box held before. Each refusal puts an accepted text back, so every box is
    // refused at most once.
    for (std::size_t refused = 0; refused <= HPtext_.size() + DetailDataText_.size() + 16 && !fields_.checkAll();
         ++refused) {
    }
}

void EnergiTillforsel::SaveEdits_Click()
{
    refuseBoxesLeftUnchecked();
    PrimärEnergiUnits& u = *editUnit_;
    readPriorPage();
    StorePriorPage(priorPage_, u);
    Read_HPtext_AllData(u);
    u.Solarcell_1 = SolarCell_[0]->isChecked() ? 1 : 0;
    u.Solarcell_2 = SolarCell_[1]->isChecked() ? 1 : 0;
    u.TypeNr = static_cast<std::int16_t>(PowerMenyLista_->currentIndex());
    if (u.TypeNr == 2) {
        u.Limited = 1;
        u.LimitedPower = numberOf(LimetedPower_);
    } else if (u.TypeNr != 3) {
        u.Limited = 0;
        u.LimitedPower = 1e20f;
    } else {
        // A solar collector is not held to a power.
        u.Limited = 0;
        u.LimitedPower = 1e20f;
    }
    storeSolarPanel(u);
    u.FuelCO2 = numberOf(FuelCO2_);
    u.COPMenyNr = static_cast<std::int16_t>(COPmenyLista_->currentIndex());
    auto row = [this](int n) { return numberOf(DetailDataText_[std::size_t(n)]); };
    switch (u.COPMenyNr) {
    case 0:
        u.Efficiency = row(1);
        break;
    case 1:
    case 2:
        u.Efficiency = row(1);
        u.OutdoorTempMin = row(2);
        u.OutdoorTempMax = row(3);
        break;
    case 5:
    case 7:
        Read_SolarDetails(u);
        break;
    case 3:
    case 4:
    case 6:
        break;
    default:
        c_.prompt.message(QStringLiteral("Error"), Buttons::Ok);
        break;
    }
    if (SysTempMenyLista_->currentIndex() >= 0)
        u.SysTempMenyNr = static_cast<std::int16_t>(SysTempMenyLista_->currentIndex());
    if (HeaterType_->currentIndex() >= 1 || !HeaterName_->text().isEmpty())
        u.Name = HeaterName_->text();
    u.Fuel().Name = FuelName_->text();
    u.Fuel().NameShort = FuelNameShort_->text();
    u.Sort = FuelSort_->currentText();
    u.FuelNr = static_cast<std::int16_t>(FuelNrIn_->text().toInt());
    // The fuel record carries the number of the fuel it names: the heat model and the regulation check
    // tell an electric unit by it, so a unit whose fuel was picked as electricity counts as one.
    u.Fuel().nr = u.FuelNr;
    u.Energy = numberOf(FuelEnergy_);
    // One price, shown and stored in the unit's own price object, which the calculation reads.
    u.Price().setValue(0, numberOf(FuelPrice_));
    if (TaxeOption_[0]->isChecked())
        u.Price().TaxeSystem = 0;
    else if (TaxeOption_[1]->isChecked())
        u.Price().TaxeSystem = 1;

    const int n = unitIndex_;
    if (!workPrim_->Unit(n))
        workPrim_->setUnit(n, workPrim_->newUnit());
    workPrim_->Unit(n)->CopyOf(&u);
    if (workPrim_->UnitNr < n)
        workPrim_->UnitNr = static_cast<std::int16_t>(n);
    refillList(workPrim_->NrOfUnits);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(n - 1);
        loading_ = wasLoading;
    }
    shownUnitIndex_ = n;
    ResetAllEditMarks();
}

void EnergiTillforsel::DisscardEdits_Click()
{
    ResetAllEditMarks();
    editUnit_->CopyOf(workPrim_->Unit(unitIndex_).get());
    shownUnitIndex_ = unitIndex_;
    Update_Click();
}

void EnergiTillforsel::HeaterType_Click()
{
    if (HeaterType_->currentIndex() == 0 && HeaterType_->count() > 1) {
        HeaterType_->setCurrentIndex(1);
        return;
    }
    SetStd_Click();
    SetEdit(HeaterType_);
    HeaterName_->setFocus();
}

bool EnergiTillforsel::SetStd_Click()
{
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    if (!lib)
        return false;
    // The heater the list shows chosen, by its library index, as the unit records it and as adding a
    // unit applies it: the entry before it would offer and set another heater's values.
    const auto& heaters = lib->Heaters();
    const int k = heaters.IndexStart + std::max(0, HeaterType_->currentIndex());
    const QString name = heaters.hasUnit(k) ? heaters.Unit(k).Name : QString();
    const QString text = c_.texts.Strings(5427) + QString::number(unitIndex_) + c_.texts.Strings(5325) + name
        + c_.texts.Strings(5327);
    if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(ResetTitleText)) != Answer::Yes)
        return false;
    editUnit_->Heater_Nr = static_cast<std::int16_t>(k);
    editUnit_->SetStandardValues(*lib, static_cast<std::int16_t>(k));
    Update_Click();
    Help2_->show();
    return true;
}

void EnergiTillforsel::AddUnit_Click()
{
    if (workPrim_->NrOfUnits >= Primärenergi::MaxUnits - 1) {
        c_.prompt.message(c_.texts.Strings(5501), Buttons::Ok, Icon::None, windowTitle());
        return;
    }
    Check_HitchUnit();
    nameEdited_ = false;
    const int entry = std::min(3, SelectANewUnitTypelist_->count() - 1);
    if (entry >= 0) {
        if (SelectANewUnitTypelist_->currentRow() == entry)
            SelectANewUnitTypelist_Click();
        SelectANewUnitTypelist_->setCurrentRow(entry);
    }
    SelectANewUnitReorder_->clear();
    for (int i = 0; i < SelectSystem_->count(); ++i)
        SelectANewUnitReorder_->addItem(SelectSystem_->item(i)->text());
    if (SelectANewUnitReorder_->count() > 0)
        SelectANewUnitReorder_->setCurrentRow(0);
    SelectANewUnitPrioritet_[0]->setChecked(true);
    showAddPanel(true);
    SelectANewUnitText_->setFocus();
}

void EnergiTillforsel::showAddPanel(bool open)
{
    // The add panel takes the place of the shown unit, so the window keeps its size, and Enter confirms
    // the panel while it is open.
    // The one goes before the other shows: both shown at once would make the window grow.
    (open ? unitPanel_ : static_cast<QWidget*>(SelectANewUnitPic_))->hide();
    (open ? static_cast<QWidget*>(SelectANewUnitPic_) : unitPanel_)->show();
    addOk_->setDefault(open);
    windowOk_->setDefault(!open);
    // The unit list and its buttons wait while the panel is open: the panel's placement list is a copy
    // of the list, and a unit moved or removed meanwhile would put the new one elsewhere than chosen.
    for (QWidget* w : {static_cast<QWidget*>(SelectSystem_), static_cast<QWidget*>(AddUnit_),
                       static_cast<QWidget*>(SubUnit_), static_cast<QWidget*>(MoveUp_),
                       static_cast<QWidget*>(MoveDown_), static_cast<QWidget*>(NrOfUnits_)})
        if (w)
            w->setEnabled(!open);
    // The panel may need more room than the unit: the window stays wholly on the screen.
    if (isVisible())
        FitOnScreen(*this);
}

void EnergiTillforsel::showFuelPick(bool open)
{
    // The pick takes the place of the shown unit while it is open, as the add panel does; its summary
    // line says what the highlighted fuel would give.
    (open ? unitPanel_ : static_cast<QWidget*>(SelectFuel_))->hide();
    (open ? static_cast<QWidget*>(SelectFuel_) : unitPanel_)->show();
    if (isVisible())
        FitOnScreen(*this);
}

void EnergiTillforsel::SelectANewUnitTypelist_Click()
{
    if (nameEdited_ || !SelectANewUnitTypelist_->currentItem())
        return;
    SelectANewUnitText_->setText(c_.texts.Strings(3059) + u':' + QString::number(workPrim_->NrOfUnits + 1) + u' '
                                 + SelectANewUnitTypelist_->currentItem()->text());
}

void EnergiTillforsel::SelectANewUnitPicOk_Click()
{
    Primärenergi& w = *workPrim_;
    if (w.NrOfUnits >= Primärenergi::MaxUnits) {
        c_.prompt.message(c_.texts.Strings(5501), Buttons::Ok, Icon::None, windowTitle());
        showAddPanel(false);
        return;
    }
    const int p = NewUnitPosition(SelectANewUnitReorder_->currentRow(), SelectANewUnitPrioritet_[1]->isChecked(),
                                  w.NrOfUnits);
    std::shared_ptr<PrimärEnergiUnits> unit = InsertUnitAt(w, p);
    if (!unit)
        return;
    unit->Name = SelectANewUnitText_->text();
    if (const PrimEnergyData* lib = c_.library ? c_.library() : nullptr) {
        const int h = lib->Heaters().IndexStart + std::max(0, SelectANewUnitTypelist_->currentRow());
        unit->Heater_Nr = static_cast<std::int16_t>(h);
        if (lib->Heaters().hasUnit(h)) {
            unit->SetStandardValues(*lib, static_cast<std::int16_t>(h));
            unit->FuelNr = lib->Heaters().Unit(h).HeatersFuelNr();
            if (lib->Fuels().hasUnit(unit->FuelNr))
                unit->FuelCO2 = lib->Fuels().Unit(unit->FuelNr).FuelsCO2();
        }
        unit->Name = SelectANewUnitText_->text();
    }
    if (w.UnitNr < w.NrOfUnits)
        w.UnitNr = w.NrOfUnits;
    showAddPanel(false);
    shownUnitIndex_ = -99;
    {
        const bool wasLoading = std::exchange(loading_, true);
        NrOfUnits_->setText(QString::number(w.NrOfUnits));
        loading_ = wasLoading;
    }
    showListControls(w.NrOfUnits);
    refillList(w.NrOfUnits);
    {
        const bool wasLoading = std::exchange(loading_, true);
        SelectSystem_->setCurrentRow(p - 1);
        loading_ = wasLoading;
    }
    SelectSystem_Click();
}

void EnergiTillforsel::SubUnit_Click()
{
    Primärenergi& w = *workPrim_;
    const int d = unitIndex_;
    const QString text = c_.texts.Strings(5478) + QString::number(d) + u' ' + editUnit_->Name + u'?';
    if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(5451)) == Answer::Yes) {
        const int c = RemoveUnitAt(w, d, listedCount());
        editsPending_ = false;
        ResetAllEditMarks();
        w.NrOfUnits = static_cast<std::int16_t>(c);
        shownUnitIndex_ = -99;
    }
    // The count box is rewritten from the unit count; the list follows it when that changes it (after
    // a No the selection stays where it was).
    const QString count = QString::number(w.UnitNr);
    if (NrOfUnits_->text() == count && shownUnitIndex_ != -99)
        return;
    const bool wasLoading = std::exchange(loading_, true);
    NrOfUnits_->setText(count);
    loading_ = wasLoading;
    NrOfUnits_Change();
}

void EnergiTillforsel::MoveUp_Click()
{
    Check_HitchUnit();
    const int r = SelectSystem_->currentRow();
    MoveUnitUp(*workPrim_, r);
    shownUnitIndex_ = -99;
    refillList(workPrim_->NrOfUnits);
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->setCurrentRow(std::max(r - 1, 0));
    loading_ = wasLoading;
    SelectSystem_Click();
}

void EnergiTillforsel::MoveDown_Click()
{
    Check_HitchUnit();
    const int r = SelectSystem_->currentRow();
    MoveUnitDown(*workPrim_, r);
    shownUnitIndex_ = -99;
    refillList(workPrim_->NrOfUnits);
    // The selection stays on its row, which now holds the unit that was below.
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->setCurrentRow(r);
    loading_ = wasLoading;
    SelectSystem_Click();
}

void EnergiTillforsel::Ok_Click()
{
    if (!fields_.acceptAll())
        return;
    // OK pressed with Enter leaves the count box unchecked: a text there that is no number is refused
    // before anything is handed back.
    if (!unitCountIsNumber()) {
        NrOfUnits_LostFocus();
        return;
    }
    // The shown unit is stored: after a Yes to its marked edits, or as it stands when nothing is marked
    // (choices that mark nothing, the tariff kind, reach it so); a No drops the marked edits.
    const bool pending = editsPending_;
    Check_HitchUnit();
    if (!pending)
        SaveEdits_Click();
    Primärenergi& t = *target_;
    for (int i = 1; i <= t.UnitNr; ++i)
        t.setUnit(i, nullptr);
    const int n = ReadUnitCountOnOk(NrOfUnits_->text());
    for (int i = 1; i <= n; ++i) {
        if (!workPrim_->Unit(i))
            workPrim_->setUnit(i, workPrim_->newUnit());
        t.setUnit(i, workPrim_->Unit(i));
    }
    t.NrOfUnits = static_cast<std::int16_t>(n);
    t.UnitNr = static_cast<std::int16_t>(n);
    if (c_.energySiffM2)
        c_.energySiffM2() = EnergySiff_M2_Check_->isChecked() ? 1 : 0;
    accept();
    if (c_.stored)
        c_.stored();
}

void EnergiTillforsel::Read_HPtext_UnoData(PrimärEnergiUnits& unit, int index)
{
    if (index == HpSellElEntry) {
        const Qt::CheckState state = SellEl_->checkState();
        unit.NoLimitSolarCell = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
        return;
    }
    if (index < 0 || index > HpSellElEntry) {
        c_.prompt.message(HpTextIndexMessage + QString::number(index), Buttons::Ok);
        return;
    }
    SetHpEntry(unit, index, HPtext_[std::size_t(index)]->text());
}

void EnergiTillforsel::Read_HPtext_AllData(PrimärEnergiUnits& unit)
{
    try {
        for (int e = 0; e <= HpSellElEntry; ++e)
            Read_HPtext_UnoData(unit, e);
    } catch (const RuntimeError&) {
        // The entries after the one the unit cannot hold keep their values.
    }
}

void EnergiTillforsel::Print_HPtext_UnoData(const PrimärEnergiUnits& unit, int index)
{
    if (index < 0 || index >= HpTextCount) {
        c_.prompt.message(HpTextIndexMessage + QString::number(index), Buttons::Ok);
        return;
    }
    HPtext_[std::size_t(index)]->setText(HpEntryText(unit, index));
}

void EnergiTillforsel::Print_HPtext_AllData(const PrimärEnergiUnits& unit)
{
    auto _ = showing_.set();
    for (int e = 0; e < HpTextCount; ++e)
        Print_HPtext_UnoData(unit, e);
    if (HPTestText_)
        HPTestText_->setText(HeatPumpTestText(unit));
    SellEl_->setCheckState(unit.NoLimitSolarCell == 1   ? Qt::Checked
                           : unit.NoLimitSolarCell == 2 ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
}

QString EnergiTillforsel::HeatPumpTestText(const PrimärEnergiUnits& unit) const
{
    constexpr int TextHeatFactorAt = 5497, TextCarnotEfficiency = 5498;
    // Worked on a copy: the efficiency is kept in the unit's rating table, which only the unit's file
    // and copies set.
    PrimärEnergiUnits probe = unit;
    const float efficiency = probe.GetHeatPumpDft();
    const float t9 = probe.POwerR(9), t10 = probe.POwerR(10);
    QStringList lines;
    for (float t : {t9 + 10, t9, t9 - 10, t10, t10 + 10})
        lines << c_.texts.Strings(TextHeatFactorAt)
                     .arg(PlainText(DynamicValue(t)), PlainText(DynamicValue(probe.GetHeatPumpVF(t))));
    lines << c_.texts.Strings(TextCarnotEfficiency).arg(PlainText(DynamicValue(efficiency)));
    return lines.join(QLatin1Char('\n'));
}

QWidget* EnergiTillforsel::buildQuickTestPanel(QWidget* parent, int frame)
{
    // Frame 0 lies beside the COP table and shows its results; frame 1 beside the system-temperature
    // curve. Each has its own outdoor box, the two showing one temperature.
    auto* f = Named(new QGroupBox(parent), QStringLiteral("Res_S_%1").arg(frame));
    Res_S_[std::size_t(frame)] = f;
    auto* g = new QGridLayout(f);
    auto box = [this, f](int b) {
        if (!res_[std::size_t(b)]) {
            auto* e = Named(new QLineEdit(QStringLiteral("-"), f), QStringLiteral("res_%1").arg(b));
            e->setProperty("DataText", true);
            e->setStyleSheet(QStringLiteral("background-color: #ffc0ff;"));
            // Wide enough for the longest text of a value outside the limits.
            int wide = 70;
            for (int n = 5343; n <= 5350; ++n)
                wide = std::max(wide, e->fontMetrics().horizontalAdvance(c_.texts.Strings(n)) + 16);
            e->setMinimumWidth(wide);
            res_[std::size_t(b)] = e;
        }
        return res_[std::size_t(b)];
    };
    int lineCap = frame == 0 ? 0 : 6;
    auto caption = [&](int text) {
        auto* l = Named(new QLabel(f), QStringLiteral("ResLineCap_%1").arg(lineCap++), text);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #800080;"));
        return l;
    };
    g->addWidget(Named(new QLabel(f), QStringLiteral("Res_t_%1").arg(frame == 0 ? 1 : 0), 5466), 0, 0);
    g->addWidget(box(frame == 0 ? 5 : 0), 0, 1);
    g->addWidget(Named(new QPushButton(f), QStringLiteral("StopTestX_%1").arg(frame), 246), 0, 2);
    const int consumerText[3] = {5452, 5431, 5470};
    int row = 1;
    auto consumers = [&](std::array<int, 3> boxes) {
        for (int k = 0; k < 3; ++k) {
            g->addWidget(Named(new QLabel(f), QStringLiteral("ResConsumer_%1_%2").arg(frame).arg(row), consumerText[k]), row, 0);
            g->addWidget(box(boxes[std::size_t(k)]), row, 1);
            ++row;
        }
    };
    if (frame == 0) {
        g->addWidget(caption(5334), row++, 0, 1, 3);
        consumers({7, 8, 9});
        g->addWidget(caption(1686), row++, 0, 1, 3);
        g->addWidget(box(6), row++, 1);
        g->addWidget(caption(2974), row++, 0, 1, 3);
        consumers({16, 17, 18});
        g->addWidget(caption(2972), row++, 0, 1, 3);
        // The COP at the table's two brine temperatures: worked with, never shown.
        for (int b = 10; b <= 15; ++b)
            box(b)->hide();
        // The heat factors of the unit's stored rating lines.
        HPTestText_ = Named(new QLabel(f), QStringLiteral("HPTestText"));
        HPTestText_->setProperty("DataText", true);
        g->addWidget(HPTestText_, row++, 0, 1, 3);
    } else {
        g->addWidget(caption(5333), row++, 0, 1, 3);
        consumers({1, 2, 3});
        g->addWidget(caption(2973), row++, 0, 1, 3);
        g->addWidget(box(4), row++, 1);
    }
    g->setRowStretch(row, 1);
    return f;
}

void EnergiTillforsel::showQuickTestBoxes()
{
    const bool was = std::exchange(quickTestShowing_, true);
    for (int b = 0; b < QuickCopTest::Boxes; ++b) {
        QLineEdit* e = res_[std::size_t(b)];
        if (e->text() != quickTest_.box(b)) {
            e->setText(quickTest_.box(b));
            e->setCursorPosition(0);
        }
        e->setToolTip(quickTest_.holdsNoValue(b) ? quickTest_.box(b) : QString());
    }
    quickTestShowing_ = was;
}

void EnergiTillforsel::res_Change(int index)
{
    std::array<QString, HpTextCount> entries;
    for (int e = 0; e < HpTextCount; ++e)
        entries[std::size_t(e)] = HPtext_[std::size_t(e)]->text();
    quickTest_.setEntries(entries);
    quickTest_.write(index, res_[std::size_t(index)]->text());
    showQuickTestBoxes();
}

void EnergiTillforsel::quickTestAfterHpText()
{
    std::array<QString, HpTextCount> entries;
    for (int e = 0; e < HpTextCount; ++e)
        entries[std::size_t(e)] = HPtext_[std::size_t(e)]->text();
    quickTest_.setEntries(entries);
    quickTest_.change(4);
    if (quickTestRunning_) {
        quickTest_.change(0);
        quickTest_.change(5);
    }
    showQuickTestBoxes();
}

void EnergiTillforsel::ShowTest(bool visible)
{
    // Each frame lies over its panel: shown with it only.
    Res_S_[0]->setVisible(visible && !VPPic_->isHidden());
    Res_S_[1]->setVisible(visible && !SysTempPic_->isHidden());
    for (int b = 10; b <= 15; ++b)
        res_[std::size_t(b)]->hide();
}

void EnergiTillforsel::VPTest_Click(int /*index*/)
{
    // The state is kept apart from the caption, which is a language text.
    quickTestRunning_ = !quickTestRunning_;
    for (QPushButton* b : VPTest_)
        b->setText(c_.texts.Strings(quickTestRunning_ ? 2975 : 5453));
    ShowTest(quickTestRunning_);
    // The result frames widen the window: it keeps wholly on the screen.
    if (quickTestRunning_ && isVisible())
        FitOnScreen(*this);
    if (quickTestRunning_ && quickTest_.box(5) == QLatin1String("-")) {
        std::array<QString, HpTextCount> entries;
        for (int e = 0; e < HpTextCount; ++e)
            entries[std::size_t(e)] = HPtext_[std::size_t(e)]->text();
        quickTest_.setEntries(entries);
        quickTest_.write(5, QStringLiteral("-10"));
        showQuickTestBoxes();
    }
}

void EnergiTillforsel::ShowDetailRow(int row, const QString& caption, float value, const QString& unitText, bool editable)
{
    auto _ = showing_.set();
    const auto n = std::size_t(row);
    DetailDataLabel_[n]->setText(caption);
    DetailDataLabel_[n]->show();
    DetailDataText_[n]->setText(PlainText(DynamicValue(value)));
    DetailDataText_[n]->show();
    DetailDataText_[n]->setEnabled(editable);
    DetailDataSort_[n]->setText(unitText);
    DetailDataSort_[n]->show();
}

void EnergiTillforsel::COPmenyLista_Click()
{
    if (!editUnit_)
        return;
    PrimärEnergiUnits& u = *editUnit_;
    const int mode = COPmenyLista_->currentIndex();
    if (!showing_.isSet()) {
        u.COPMenyNr = static_cast<std::int16_t>(mode);
        SetEdit(COPmenyLista_);
    }
    Print_HPtext_AllData(u);
    for (int n = 1; n <= DetailRows; ++n)
        for (QWidget* c : std::initializer_list<QWidget*>{DetailDataLabel_[std::size_t(n)], DetailDataText_[std::size_t(n)],
                                                          DetailDataSort_[std::size_t(n)]})
            c->hide();
    VPPic_->setVisible(mode == 3 || mode == 4 || mode == 6);
    Res_S_[0]->setVisible(quickTestRunning_ && !VPPic_->isHidden());
    const Texts& t = c_.texts;
    const QString range = QStringLiteral("0 - 1");
    const QString degrees = QStringLiteral("[\u00B0C]");
    if (mode >= 0 && mode <= 2)
        ShowDetailRow(1, t.Strings(5472), u.Efficiency, range, true);
    if (mode == 1 || mode == 2) {
        ShowDetailRow(2, t.Strings(5420), u.OutdoorTempMin, degrees, true);
        ShowDetailRow(3, t.Strings(5415), u.OutdoorTempMax, degrees, true);
    }
    if (mode == 5 || mode == 7) {
        // The solar rows take their captions, units and locks from the library's COP entry 5.
        const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
        const bool known = lib && lib->COPs().hasUnit(5);
        const float values[7] = {0, u.OutdoorTempMin, u.SolarEfficiencyDiffuse, u.SolarEfficiencyDirect,
                                 u.SolarMediaTemp, u.SolarUValue, u.SolarMediaMass};
        for (int n = mode == 5 ? 1 : 2; n <= (mode == 5 ? 6 : 3); ++n) {
            if (!known) {
                ShowDetailRow(n, QString(), values[n], QString(), true);
                continue;
            }
            const PrimEnergyDataUnitBlockUnit& e = lib->COPs().Unit(5);
            ShowDetailRow(n, e.PreText(n), values[n], e.Sort(n), e.Disabled(n) == 0);
        }
    }
}

void EnergiTillforsel::Read_SolarDetails(PrimärEnergiUnits& unit)
{
    // Only the rows the mode shows: a hidden row still holds what another unit or mode put there.
    auto row = [this](int n) { return numberOf(DetailDataText_[std::size_t(n)]); };
    if (COPmenyLista_->currentIndex() == 5) {
        unit.OutdoorTempMin = row(1);
        unit.SolarEfficiencyDiffuse = row(2);
        unit.SolarEfficiencyDirect = row(3);
        unit.SolarMediaTemp = row(4);
        unit.SolarUValue = row(5);
        unit.SolarMediaMass = row(6);
        unit.SolarOptimation = 0;
    } else if (COPmenyLista_->currentIndex() == 7) {
        unit.SolarEfficiencyDiffuse = row(2);
        unit.SolarEfficiencyDirect = row(3);
    }
}

void EnergiTillforsel::SysTempMenyLista_Click()
{
    if (!editUnit_)
        return;
    PrimärEnergiUnits& u = *editUnit_;
    const int position = SysTempMenyLista_->currentIndex();
    if (!showing_.isSet()) {
        u.SysTempMenyNr = static_cast<std::int16_t>(position);
        SetEdit(SysTempMenyLista_);
    }
    Print_HPtext_AllData(u);
    if (position == 0) {
        SysTempPic_->hide();
        Res_S_[1]->hide();
        return;
    }
    if (position < 3 || position > 6)
        return;
    SysTempPic_->show();
    Res_S_[1]->setVisible(quickTestRunning_);
    // Each consumer's curve is shown for the consumers the unit can serve.
    const struct {
        int low, high;
        bool served;
    } consumers[] = {{5, 8, u.DoWater == 1}, {7, 10, u.DoVent == 1}, {6, 9, u.DoRad == 1}};
    for (const auto& c : consumers)
        for (int e : {c.low, c.high}) {
            HPtext_[std::size_t(e)]->setVisible(c.served);
            if (QLabel* l = findChild<QLabel*>(QStringLiteral("SysTempLabel_%1").arg(e)))
                l->setVisible(c.served);
        }
    static_cast<SysTempCurve*>(sysTempCurve_)->setServed(u.DoWater == 1, u.DoVent == 1, u.DoRad == 1);
}

void EnergiTillforsel::InputSelector_Option_Click(int index)
{
    if (!editUnit_)
        return;
    editUnit_->EfficencyMode = static_cast<std::int16_t>(index);
    const Texts& t = c_.texts;
    const bool temperature = index == 0;
    findChild<QLabel*>(QStringLiteral("VPHeatAxisLabel"))->setText(t.Strings(temperature ? 5485 : 8000));
    findChild<QLabel*>(QStringLiteral("VPMaxHeatLabel"))->setText(t.Strings(temperature ? 1058 : 8001));
    findChild<QLabel*>(QStringLiteral("VPMinBrineLabel"))->setText(t.Strings(temperature ? 2966 : 8002));
    VPTest_[0]->setVisible(temperature);
    VPTest2_[0]->setVisible(temperature);
}

QString EnergiTillforsel::currencyName() const
{
    const QString name = c_.currency ? c_.currency() : QString();
    return name.isEmpty() ? QStringLiteral("kr") : name;
}

void EnergiTillforsel::ShowSortCaptions()
{
    const SortCaptions captions = SortCaptionsOf(FuelSort_->currentText(), FuelNameShort_->text(), c_.texts, currencyName());
    FuelEnergySort_->setText(captions.energy);
    FuelPriceSort_->setText(captions.price);
}

void EnergiTillforsel::FuelMenyLista_Click()
{
    if (!editUnit_)
        return;
    PrimärEnergiUnits& u = *editUnit_;
    if (!showing_.isSet()) {
        u.FuelsMenyNr = static_cast<std::int16_t>(FuelMenyLista_->currentIndex());
        SetEdit(FuelMenyLista_);
    }
    auto _ = showing_.set();
    FuelNrIn_->setText(QString::number(u.FuelNr));
    const bool bought = FuelMenyLista_->currentIndex() != 0;
    fuelStack_->setCurrentWidget(bought ? fuelStack_->widget(0) : NoFuel_);
    for (QWidget* c : std::initializer_list<QWidget*>{FuelPriceLabel_, FuelPrice_, FuelPriceSort_})
        c->setVisible(bought);
    if (!bought)
        return;
    FuelName_->setText(u.Fuel().Name);
    FuelNameShort_->setText(u.Fuel().NameShort);
    SetSortEdits();
    FuelEnergy_->setText(ValueText(u.Energy));
    FuelCO2_->setText(ValueText(u.FuelCO2));
    // One price, the unit's own, which the calculation takes.
    FuelPrice_->setText(ValueText(u.Price().Value(0)));
    if (u.Price().TaxeSystem == 0 || u.Price().TaxeSystem == 1)
        TaxeOption_[std::size_t(u.Price().TaxeSystem)]->setChecked(true);
}

void EnergiTillforsel::SetSortEdits()
{
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const QString sort = editUnit_ ? editUnit_->Sort : QString();
    auto _ = showing_.set();
    FuelSort_->setCurrentIndex(-1);
    const int row = lib ? SortRowOf(*lib, sort) : -1;
    if (row >= 0 && row < FuelSort_->count()) {
        FuelSort_->setCurrentIndex(row);
    } else {
        FuelSort_->setCurrentIndex(std::min(1, FuelSort_->count() - 1));
        FuelSort_->setCurrentText(sort);
    }
    ShowSortCaptions();
}

void EnergiTillforsel::fetch_Click()
{
    fuelPickSaved_ = {FuelSort_->currentIndex(), FuelEnergy_->text(), FuelSort_->currentText(), FuelPrice_->text(),
                      FuelSort_->currentText(), FuelEnergySort_->text(),
                      TaxeOption_[0]->isChecked() ? 0 : TaxeOption_[1]->isChecked() ? 1 : -1};
    ShowALL_Click();
    ShowSortCaptions();
    showFuelPick(true);
}

void EnergiTillforsel::ShowALL_Click()
{
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    {
        const bool was = std::exchange(pickFilling_, true);
        StdFuels_->clear();
        pickList_ = lib ? FuelPickListOf(*lib, ShowAll_->isChecked()) : FuelPickList{};
        StdFuels_->addItems(pickList_.names);
        const int k = editUnit_ ? editUnit_->Fuel().SortNr : 0;
        StdFuels_->setCurrentRow(k < 0 || k >= StdFuels_->count() ? 0 : k);
        pickFilling_ = was;
    }
    StdFuels_Click();
}

void EnergiTillforsel::StdFuels_Click()
{
    if (pickFilling_)
        return;
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const int n = pickList_.fuelAt(StdFuels_->currentRow());
    if (!lib || n < 0 || !lib->Fuels().hasUnit(n)) {
        SelectThis_->setEnabled(false);
        HelpLine_->clear();
        return;
    }
    SelectThis_->setEnabled(true);
    const PrimEnergyDataUnitBlockUnit& fuel = lib->Fuels().Unit(n);
    // A preview: the boxes show the fuel's sort, energy and price, unmarked, until it is chosen or
    // the pick is cancelled.
    auto _ = showing_.set();
    FuelSort_->setCurrentText(FuelSortName(*lib, n));
    FuelEnergy_->setText(ValueText(fuel.FuelsEnergy()));
    FuelPrice_->setText(ValueText(fuel.FuelsPrice()));
    TaxeOption_[0]->setChecked(true);
    HelpLine_->setText(FuelHelpLine(*lib, n, c_.texts, currencyName()));
}

void EnergiTillforsel::SelectThis_Click()
{
    const PrimEnergyData* lib = c_.library ? c_.library() : nullptr;
    const int n = pickList_.fuelAt(StdFuels_->currentRow());
    if (!lib || n < 0 || !lib->Fuels().hasUnit(n)) {
        // The message alone (mode 0): the window stays and the program goes on.
        ImmediateProgramExit ending;
        MessageAndEnd(0, QStringLiteral("Cant set proper values! In Class EnergySupply:SelectThis"), c_.prompt, ending);
        showFuelPick(false);
        return;
    }
    const PrimEnergyDataUnitBlockUnit& fuel = lib->Fuels().Unit(n);
    {
        auto _ = showing_.set();
        FuelNrIn_->setText(QString::number(n));
        FuelName_->setText(fuel.FuelsName());
        FuelNameShort_->setText(fuel.FuelsShortName());
        FuelSort_->setCurrentText(FuelSortName(*lib, n));
        FuelEnergy_->setText(ValueText(fuel.FuelsEnergy()));
        FuelCO2_->setText(ValueText(fuel.FuelsCO2()));
        FuelPrice_->setText(ValueText(fuel.FuelsPrice()));
        const int taxe = editUnit_ ? editUnit_->Price().TaxeSystem : -1;
        if (taxe == 0 || taxe == 1)
            TaxeOption_[std::size_t(taxe)]->setChecked(true);
    }
    for (QWidget* c : std::initializer_list<QWidget*>{FuelName_, FuelNameShort_, FuelSort_, FuelEnergy_, FuelCO2_, FuelPrice_})
        SetEdit(c);
    ShowSortCaptions();
    showFuelPick(false);
}

void EnergiTillforsel::Cancelby_Click()
{
    {
        auto _ = showing_.set();
        const FuelPickSaved& s = fuelPickSaved_;
        FuelSort_->setCurrentIndex(s.sortRow);
        FuelEnergy_->setText(s.energy);
        FuelSort_->setCurrentText(s.sort);
        FuelPrice_->setText(s.price);
        FuelSort_->setCurrentText(s.sortAgain);
        // The preview chose the fixed price: a cancelled pick leaves the unit's tariff kind as it was.
        if (s.taxeOption >= 0)
            TaxeOption_[std::size_t(s.taxeOption)]->setChecked(true);
    }
    ShowSortCaptions();
    FuelEnergySort_->setText(fuelPickSaved_.energyCaption);
    showFuelPick(false);
}

FileChoice EnergiTillforsel::unitFileChoice(int title, const QString& extension) const
{
    FileChoice choice;
    choice.title = c_.texts.Strings(title);
    choice.folder = c_.projectFolder ? c_.projectFolder() : QString();
    choice.fileName = QStringLiteral("*.") + extension;
    choice.filter = c_.texts.Strings(2981);
    // The dialog opens on the files of the command's own kind, as its proposed name "*.hsu" asks: the
    // filter's first entry would show only single units when a set is loaded or saved.
    const int entries = int(choice.filter.count(QStringLiteral(";;"))) + 1;
    for (int i = 0; i < entries; ++i)
        if (FilterExtension(choice.filter, i).compare(extension, Qt::CaseInsensitive) == 0) {
            choice.filterIndex = i;
            break;
        }
    return choice;
}

void EnergiTillforsel::MNUFile_LoadUnit_Click()
{
    const QString question =
        c_.texts.Strings(2978) + u' ' + QString::number(unitIndex_) + u' ' + c_.texts.Strings(2979);
    if (c_.prompt.message(question, Buttons::YesNo, Icon::Question, c_.texts.Strings(2980)) != Answer::Yes)
        return;
    const std::optional<QString> path = c_.prompt.openFile(unitFileChoice(2980, QStringLiteral("huu")));
    if (!path || path->isEmpty())
        return;
    if (!workPrim_->Unit(unitIndex_))
        workPrim_->setUnit(unitIndex_, workPrim_->newUnit());
    // A file that cannot be read leaves the unit as it was (with one message).
    if (!heat::LoadUnitFile(*workPrim_->Unit(unitIndex_), *path, workPrim_->recordDefaults(), c_.prompt, c_.texts))
        return;
    editsPending_ = false;
    DisscardEdits_Click();
    refillList(workPrim_->NrOfUnits);
    const bool wasLoading = std::exchange(loading_, true);
    SelectSystem_->setCurrentRow(unitIndex_ - 1);
    loading_ = wasLoading;
}

void EnergiTillforsel::MNUFile_LoadUnits_Click()
{
    const QString question =
        c_.texts.Strings(2978) + u' ' + QString::number(unitIndex_) + u' ' + c_.texts.Strings(2979);
    if (c_.prompt.message(question, Buttons::YesNo, Icon::Question, c_.texts.Strings(2980)) != Answer::Yes)
        return;
    const std::optional<QString> path = c_.prompt.openFile(unitFileChoice(2980, QStringLiteral("hsu")));
    if (!path || path->isEmpty())
        return;
    if (!heat::LoadUnitSetFile(*workPrim_, *path, c_.prompt, c_.texts))
        return;
    // The edits of the unit shown before belong to units that are gone.
    editsPending_ = false;
    ResetAllEditMarks();
    shownUnitIndex_ = -99;
    Primärenergi& w = *workPrim_;
    if (w.UnitNr <= 0) {
        w.UnitNr = 1;
        w.setUnit(1, w.newUnit());
    }
    refillList(w.UnitNr);
    {
        const bool wasLoading = std::exchange(loading_, true);
        NrOfUnits_->setText(QString::number(w.UnitNr));
        loading_ = wasLoading;
    }
    NrOfUnits_Change();
    if (w.UnitNr > 1) {
        SelectANewUnitPrioritet_[0]->setChecked(true);
        showAddPanel(true);
    }
}

bool EnergiTillforsel::settlePendingBeforeSaving()
{
    if (editsPending_) {
        const QString text = c_.texts.Strings(7479) + QString::number(unitIndex_) + c_.texts.Strings(7480);
        if (c_.prompt.message(text, Buttons::YesNo, Icon::Question, c_.texts.Strings(2949)) != Answer::Yes)
            return false;
        SaveEdits_Click();
    }
    editsPending_ = false;
    return true;
}

void EnergiTillforsel::MNUFile_SaveUnit_Click()
{
    if (!settlePendingBeforeSaving())
        return;
    // A name typed without an extension gets the unit file's.
    const std::optional<QString> path =
        SaveFileWithExtension(c_.prompt, unitFileChoice(2949, QStringLiteral("huu")), QStringLiteral("huu"), c_.texts.Strings(2359));
    if (!path || path->isEmpty() || !workPrim_->Unit(unitIndex_))
        return;
    heat::SaveUnitFile(*workPrim_->Unit(unitIndex_), *path, c_.prompt, c_.texts);
}

void EnergiTillforsel::MNUFile_SaveUnits_Click()
{
    if (!settlePendingBeforeSaving())
        return;
    SaveEdits_Click();
    const std::int16_t n = ReadUnitCountOnOk(NrOfUnits_->text());
    workPrim_->NrOfUnits = n;
    workPrim_->UnitNr = n;
    const std::optional<QString> path =
        SaveFileWithExtension(c_.prompt, unitFileChoice(2949, QStringLiteral("hsu")), QStringLiteral("hsu"), c_.texts.Strings(2359));
    if (!path || path->isEmpty())
        return;
    heat::SaveUnitSetFile(*workPrim_, *path, c_.prompt, c_.texts);
}

QWidget* EnergiTillforsel::buildBuildingTestPanel(QWidget* parent)
{
    auto* pic = Named(new QWidget(parent), QStringLiteral("VPTest2Pic"));
    pic->setAutoFillBackground(true);
    QPalette palette = pic->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    pic->setPalette(palette);
    auto* g = new QGridLayout(pic);
    const QString grey = QStringLiteral("color: #808080;");
    auto value = [pic](const QString& name) {
        auto* l = Named(new QLabel(QStringLiteral("0"), pic), name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")));
        return l;
    };
    auto res = [&](int k) { return ResVPt_[std::size_t(k)] = value(QStringLiteral("ResVPt_%1").arg(k)); };
    auto demand = [&](int k) {
        QLabel* l = ResVPtp_[std::size_t(k)] = value(QStringLiteral("ResVPtp_%1").arg(k));
        l->setStyleSheet(grey);
        return l;
    };
    auto caption = [pic](int n, int text) { return Named(new QLabel(pic), QStringLiteral("Label33_%1").arg(n), text); };
    int n = 0;
    auto title = caption(n++, 5490);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    g->addWidget(title, 0, 0, 1, 9);
    const int columnText[3] = {5468, 5433, 5461};
    for (int c = 0; c < 3; ++c)
        g->addWidget(caption(n++, columnText[c]), 1, 1 + 2 * c, 1, 2, Qt::AlignHCenter);
    const int rowText[5] = {5477, 5475, 5473, 5474, 5476};
    for (int r = 0; r < 5; ++r) {
        g->addWidget(caption(n++, rowText[r]), 2 + r, 0);
        for (int c = 0; c < 3; ++c) {
            g->addWidget(res(3 * r + c), 2 + r, 1 + 2 * c);
            g->addWidget(demand(3 * r + c), 2 + r, 2 + 2 * c);
        }
        g->addWidget(Named(new QLabel(pic), QStringLiteral("Label34_%1").arg(r), 5851), 2 + r, 9);
    }
    auto heading = caption(n++, 5484);
    heading->setFont(bold);
    g->addWidget(heading, 7, 0, 1, 7);
    g->addWidget(caption(n++, 5448), 7, 7, 1, 2, Qt::AlignHCenter);
    // The energy rows: the building's demand (grey), the production to one consumer only, by the
    // priorities, the electricity and the heat factors.
    g->addWidget(caption(n++, 5356), 8, 0);
    for (int c = 0; c < 3; ++c)
        g->addWidget(demand(15 + c), 8, 2 + 2 * c);
    g->addWidget(demand(24), 8, 8);
    const int onlyText[3] = {5841, 5492, 5842};
    for (int c = 0; c < 3; ++c) {
        g->addWidget(caption(n++, onlyText[c]), 9 + c, 0);
        g->addWidget(res(15 + c), 9 + c, 1 + 2 * c);
    }
    g->addWidget(res(24), 11, 7);
    const int rows[3] = {5491, 5340, 5416};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(caption(n++, rows[r]), 12 + r, 0);
        for (int c = 0; c < 3; ++c)
            g->addWidget(res(r < 2 ? 18 + 3 * r + c : 27 + c), 12 + r, 1 + 2 * c);
        g->addWidget(res(r == 2 ? 30 : 25 + r), 12 + r, 7);
    }
    ResVPt_[25]->setFont(bold);
    ResVPt_[26]->setFont(bold);
    for (int r = 0; r < 6; ++r)
        g->addWidget(Named(new QLabel(pic), QStringLiteral("Label34_%1").arg(5 + r), 5850), 8 + r, 9);
    auto* note = Named(new QLabel(pic), QStringLiteral("Label35"), 5351);
    note->setStyleSheet(grey);
    g->addWidget(note, 15, 0);
    VPTest2_[1] = Named(new QPushButton(pic), QStringLiteral("VPTest2_1"), 5843);
    VPTest2_[1]->hide();
    auto* cancel = Named(new QPushButton(pic), QStringLiteral("VPTest2Cancel"), 246);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(VPTest2_[1]);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 16, 0, 1, 10);
    g->setColumnStretch(0, 1);
    g->setRowStretch(17, 1);
    pic->hide();
    return pic;
}

void EnergiTillforsel::TakeTestUnit(PrimärEnergiUnits& u)
{
    // The tests run on the numbers the boxes hold, never on a text they refuse.
    refuseBoxesLeftUnchecked();
    u.LimitedPower = static_cast<float>(NumValueOrZero(LimetedPower_->text()));
    u.LimitedPowerTypeData = static_cast<float>(NumValueOrZero(LimetedPowerInputTypeData_->text()));
    if (LimetedPowerInputType_[0]->isChecked()) {
        u.LimitedPowerType = 0;
        u.LimitedPowerTemp = u.LimitedPower;
    } else if (LimetedPowerInputType_[1]->isChecked()) {
        u.LimitedPowerType = 1;
        u.LimitedPowerTemp = static_cast<float>(u.LimitedPower / (u.LimitedPowerTypeData + 1e-12));
    } else {
        u.LimitedPowerType = -1;
        u.LimitedPowerTemp = 0;
    }
    Read_HPtext_AllData(u);
    u.Heater_TypeNr = 2;
    u.Limited = 1;
    u.Fuel().Name = FuelName_->text();
    u.Fuel().NameShort = FuelNameShort_->text();
    u.Sort = FuelSort_->currentText();
    u.Energy = static_cast<float>(NumValueOrZero(FuelEnergy_->text()));
    u.Fuel().setPrice(static_cast<float>(NumValueOrZero(FuelPrice_->text())));
    u.Fuel().Co2 = static_cast<float>(NumValueOrZero(FuelCO2_->text()));
    if (TaxeOption_[0]->isChecked())
        u.Price().TaxeSystem = 0;
    else if (TaxeOption_[1]->isChecked())
        u.Price().TaxeSystem = 1;
}

void EnergiTillforsel::VPTest2_Click(int /*index*/)
{
    PrimärEnergiUnits& u = *oMyUnit_;
    TakeTestUnit(u);
    SSTab2_->hide();
    VPTest2Pic_->show();
    // The panel is wider than the tabs it covers: the window keeps wholly on the screen.
    FitOnScreen(*this);
    std::int16_t connect = 1;
    const std::int16_t codes[4] = {0, 1, 12, 123};
    for (int m = 0; m < 4; ++m)
        if (WorkMode_[std::size_t(m)]->isChecked())
            connect = codes[m];
    BuildingClassDemand demand = c_.buildingDemand ? c_.buildingDemand() : BuildingClassDemand{};
    HeatPumpBuildingTexts texts;
    try {
        texts = HeatPumpBuildingTestTexts(HeatPumpBuildingTest(u, editUnit_->Prior, connect, demand), locale());
    } catch (const RuntimeError& e) {
        // The panel keeps what it showed; the user learns why nothing new came.
        c_.prompt.message(e.message(), Buttons::Ok, Icon::Exclamation, windowTitle());
        return;
    }
    for (std::size_t k = 0; k < ResVPt_.size(); ++k)
        if (ResVPt_[k])
            ResVPt_[k]->setText(texts.ResVPt[k]);
    for (std::size_t k = 0; k < ResVPtp_.size(); ++k)
        if (ResVPtp_[k])
            ResVPtp_[k]->setText(texts.ResVPtp[k]);
}

void EnergiTillforsel::VPTest2Cancel_Click()
{
    VPTest2Pic_->hide();
    SSTab2_->show();
}

void EnergiTillforsel::TestHP_Click()
{
    if (!c_.heatPumpTest)
        return;
    PrimärEnergiUnits unit;
    unit.CopyOf(oMyUnit_.get());
    TakeTestUnit(unit);
    c_.heatPumpTest(unit, this);
}

void EnergiTillforsel::reject()
{
    editsPending_ = false;
    QDialog::reject();
}

}  // namespace kr7
