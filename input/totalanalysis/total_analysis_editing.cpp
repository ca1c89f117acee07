// The measure list of the total-analysis window and what edits it: the count, the measure editor,
// deleting, copying and reordering measures, the measure-package templates, the favourites and the
// service-life classes.
#include "input/totalanalysis/total_analysis_window.h"
#include "economy/economi_class.h"
#include "economy/total/total_order.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "output/charts/draw_object.h"
#include "output/profitability/total_print.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "economy/total/total_template.h"
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/total_analysis_rules.h"
#include "input/totalanalysis/total_analysis_texts.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QColorDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QAbstractButton>

#include <cmath>
#include <limits>
#include <optional>

namespace kr7 {

using measure_editor::Entry;
using namespace total_window;
using namespace total_window_texts;

namespace {

// The value a rate or area box holds while it is typed, read as the analysis reads it; nothing while the
// text is a number no Single holds ("1e40", "1e400"), which the box's check refuses on leaving.
std::optional<float> typedSingle(const QString& text)
{
    double v = 0;
    try {
        v = TotalAnalysÅtgärdClass::NumValueH(text);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}

// The measure's place before the reordering.
constexpr int StartPosition = Qt::UserRole + 1;

// The new order's list lends its current line as plain text to whatever takes a drop, moving only;
// the lists themselves take no drop, and a drag leaves both as they are.
class TextDragList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>&) const override
    {
        auto* data = new QMimeData;
        data->setText(currentItem() ? currentItem()->text() : QString());
        return data;
    }
    void startDrag(Qt::DropActions) override
    {
        auto* drag = new QDrag(this);
        drag->setMimeData(mimeData({}));
        drag->exec(Qt::MoveAction);
    }
};

// A panel drawn over the window, not in its layout, so the window keeps its size.
QFrame* panelFrame(QWidget* window)
{
    auto* frame = new QFrame(window);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    return frame;
}

// Keeps the panels over the window fitted to it when the window's size changes.
class PanelFitter : public QObject {
public:
    PanelFitter(QWidget* window, std::function<void()> fit) : QObject(window), fit_(std::move(fit))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            fit_();
        return false;
    }

private:
    std::function<void()> fit_;
};


}  // namespace

void TotalAnalys::buildEditing(QVBoxLayout* layout)
{
    // A caption of a language text, put up again whenever the window opens or the language changes.
    auto cap = [this](auto* control, int text, int entry) {
        keepCaption(control, text, entry);
        return control;
    };
    buildMenus(layout);

    // The measure list with its commands.
    auto* row = new QHBoxLayout;
    measures_ = Named(new QListWidget(this), QStringLiteral("MeasureList"));
    measures_->setProperty("DataText", true);  // the measures' own names
    measures_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    row->addWidget(measures_, 3);
    auto* side = new QGridLayout;
    auto* add = cap(Named(new QPushButton, QStringLiteral("Add")), ButtonsText, 0);
    auto* change = cap(Named(new QPushButton, QStringLiteral("Edit")), ButtonsText, 1);
    auto* del = cap(Named(new QPushButton, QStringLiteral("Delete")), ButtonsText, 2);
    auto* sort = cap(Named(new QPushButton, QStringLiteral("Sort")), ButtonsText, 3);
    auto* clone = cap(Named(new QPushButton, QStringLiteral("Clone_Command")), ButtonsText, 4);
    side->addWidget(add, 0, 0, 1, 2);
    side->addWidget(change, 1, 0, 1, 2);
    side->addWidget(del, 2, 0, 1, 2);
    side->addWidget(clone, 3, 0, 1, 2);
    side->addWidget(sort, 4, 0, 1, 2);
    auto* goTox = cap(Named(new QPushButton, QStringLiteral("GoTox")), ApplyText, 0);
    auto* potIn = cap(Named(new QPushButton, QStringLiteral("PotIn")), ApplyText, 1);
    side->addWidget(goTox, 7, 0, 1, 2);
    side->addWidget(potIn, 8, 0, 1, 2);
    goTox->setVisible(bool(c_.applyMeasure));
    potIn->setVisible(false);
    connect(goTox, &QPushButton::clicked, this, [this] { GoTox_Click(); });
    connect(potIn, &QPushButton::clicked, this, [this] { PotIn_Click(); });
    side->addWidget(cap(Named(new QLabel, QStringLiteral("AntalÅtgärderLabel")), ButtonsText, 5), 5, 0);
    count_ = Named(new QLineEdit(this), QStringLiteral("AntalÅtgärder"));
    count_->setMaximumWidth(60);
    side->addWidget(count_, 5, 1);
    side->setRowStretch(6, 1);
    row->addLayout(side);

    // The sort panel: the new order is built in its own list.
    sortFrame_ = Named(new QWidget(this), QStringLiteral("SortFrame"));
    auto* sortLayout = new QGridLayout(sortFrame_);
    sortLayout->addWidget(cap(Named(new QLabel, QStringLiteral("Label7")), ButtonsText, 6), 0, 1);
    newOrder_ = Named(new TextDragList(sortFrame_), QStringLiteral("ÅtgärderList_To"));
    newOrder_->setProperty("DataText", true);
    newOrder_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sortLayout->addWidget(newOrder_, 1, 1, 4, 1);
    auto* right = cap(Named(new QPushButton, QStringLiteral("CommandMove_0")), ButtonsText, 9);
    auto* left = cap(Named(new QPushButton, QStringLiteral("CommandMove_1")), ButtonsText, 10);
    auto* sortOk = cap(Named(new QPushButton, QStringLiteral("SortOk")), ButtonsText, 8);
    auto* sortCancel = cap(Named(new QPushButton, QStringLiteral("CommandCancel")), ButtonsText, 7);
    sortLayout->addWidget(right, 1, 0);
    sortLayout->addWidget(left, 2, 0);
    sortLayout->addWidget(sortOk, 3, 0);
    sortLayout->addWidget(sortCancel, 4, 0);
    sortFrame_->hide();
    row->addWidget(sortFrame_, 2);
    layout->insertLayout(0, row, 2);
    calcTid_ = Named(new QLabel(this), QStringLiteral("CalcTid"));
    layout->insertWidget(1, calcTid_);

    // The number boxes of the panels: years, prices, rates and the solar area.
    priceFields_ = std::make_unique<NumberFields>(c_.prompt, c_.texts);

    // The service-life panel.
    lifeFrame_ = Named(panelFrame(this), QStringLiteral("BrukstiderFrame"));
    auto* lg = new QGridLayout(lifeFrame_);
    lg->addWidget(cap(Named(new QLabel, QStringLiteral("AntalBrukstiderLabel")), LivesText, 0), 0, 0);
    lifeCount_ = Named(new QLineEdit(lifeFrame_), QStringLiteral("AntalBrukstiderLabelText"));
    lifeCount_->setMaximumWidth(50);
    // A count that is no number is named on leaving the box and the count shown before comes back.
    priceFields_->addHeld(lifeCount_, [](const Texts& t) { return Entry(t, LivesText, 0); }, 1, 25);
    lg->addWidget(lifeCount_, 0, 1);
    auto* plus = cap(Named(new QPushButton, QStringLiteral("AntalBrukstiderAdd")), LivesText, 8);
    auto* minus = cap(Named(new QPushButton, QStringLiteral("AntalBrukstiderSub")), LivesText, 9);
    lg->addWidget(plus, 0, 2);
    lg->addWidget(minus, 0, 3);
    for (int half = 0; half < 2; ++half) {
        lg->addWidget(cap(Named(new QLabel, QStringLiteral("DescLabel1_%1").arg(half)), LivesText, 1), 1, 1 + 3 * half);
        lg->addWidget(cap(Named(new QLabel, QStringLiteral("DescLabel2_%1").arg(half)), LivesText, 2), 1, 2 + 3 * half);
    }
    for (int r = 0; r < 25; ++r) {
        const int half = r < 13 ? 0 : 1;
        const int line = 2 + (half ? r - 13 : r);
        LifeRow x{Named(new QLabel, QStringLiteral("BrukstidLabel_%1").arg(r)),
                  Named(new QLineEdit, QStringLiteral("BrukstiderÅrText_%1").arg(r)),
                  Named(new QPushButton, QStringLiteral("BrukstiderFärgText_%1").arg(r))};
        x.years->setMaximumWidth(60);
        priceFields_->addHeld(x.years, [r](const Texts& t) { return Entry(t, LivesText, 3) + QString::number(r + 1); },
                              0, input_ranges::SingleMax);
        x.colour->setFixedWidth(40);
        lg->addWidget(x.label, line, 3 * half);
        lg->addWidget(x.years, line, 1 + 3 * half);
        lg->addWidget(x.colour, line, 2 + 3 * half);
        connect(x.colour, &QPushButton::clicked, this, [this, r] {
            const std::int32_t rgb = lifeColours_[r + 1];
            const QColor chosen =
                QColorDialog::getColor(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF), this);
            if (!chosen.isValid())
                return;
            lifeColours_[r + 1] = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
            lifeRows_[r].colour->setStyleSheet(measure_editor::SwatchStyle(lifeColours_[r + 1]));
        });
        lifeRows_.push_back(x);
    }
    auto* lines = cap(Named(new QCheckBox, QStringLiteral("DrawBruksLines")), LivesText, 4);
    auto* colours = cap(Named(new QCheckBox, QStringLiteral("AnvändBrukstidsfärg")), LivesText, 5);
    lg->addWidget(lines, 15, 0, 1, 3);
    lg->addWidget(colours, 16, 0, 1, 3);
    auto* lifeOk = cap(Named(new QPushButton, QStringLiteral("BrukstidsOk")), LivesText, 6);
    auto* lifeCancel = cap(Named(new QPushButton, QStringLiteral("BrukstidsCancel")), LivesText, 7);
    lg->addWidget(lifeOk, 17, 0);
    lg->addWidget(lifeCancel, 17, 1);
    lg->setRowStretch(18, 1);
    lg->setColumnStretch(6, 1);
    lifeFrame_->hide();

    // The price panel.
    priceFrame_ = Named(panelFrame(this), QStringLiteral("FrameForPrices"));
    auto* pg = new QGridLayout(priceFrame_);
    for (int i = 0; i < 3; ++i) {
        pg->addWidget(cap(Named(new QLabel, QStringLiteral("ManuellIndataLabel_%1").arg(i)), PricesText, i), i, 0);
        prices_[i] = Named(new QLineEdit(priceFrame_), QStringLiteral("ManuellIndata_%1").arg(i));
        prices_[i]->setMaximumWidth(80);
        pg->addWidget(prices_[i], i, 1);
        pg->addWidget(cap(Named(new QLabel, QStringLiteral("ManuellIndataSort_%1").arg(i)), PricesText, 3), i, 2);
        usePrice1_[i] = cap(Named(new QCheckBox, QStringLiteral("UsePrice1_%1").arg(i)), PricesText, 4);
        usePrice2_[i] = cap(Named(new QCheckBox, QStringLiteral("UsePrice2_%1").arg(i)), PricesText, 5);
        pg->addWidget(usePrice1_[i], i, 3);
        pg->addWidget(usePrice2_[i], i, 4);
        // The price is checked as typed; a price of the economy or the heat generation is the program's own.
        priceFields_->addHeld(prices_[i], [this, i](const Texts& t) { return Entry(t, PricesText, i); },
                              input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
        auto react = [this, i](QCheckBox* box, QCheckBox* other, auto price) {
            onChange(box, [this, i, box, other, price](bool on) {
                if (on) {
                    prices_[i]->setText(price());
                    other->setChecked(false);
                }
                prices_[i]->setEnabled(!on && !other->isChecked());
                other->setEnabled(!on);
                (void)box;
            });
        };
        react(usePrice1_[i], usePrice2_[i], [this, i] {
            const float economy[] = {c_.settings ? c_.settings->EnergyCostHeat : 0.0f,
                                     c_.settings ? c_.settings->EnergyCostElectr : 0.0f,
                                     c_.settings ? c_.settings->EnergyCostCool : 0.0f};
            return PlainText(DynamicValue(economy[i]));
        });
        react(usePrice2_[i], usePrice1_[i], [] { return QStringLiteral("1"); });
    }
    // District cooling has no kind in the heat-generation data.
    usePrice2_[2]->setVisible(false);
    auto* priceOk = cap(Named(new QPushButton, QStringLiteral("PriceOk")), PricesText, 7);
    auto* priceCancel = cap(Named(new QPushButton, QStringLiteral("PriceCancel")), PricesText, 8);
    priceCancel->setProperty("CancelsInput", true);
    pg->addWidget(priceOk, 3, 0);
    pg->addWidget(priceCancel, 3, 1);
    pg->setRowStretch(4, 1);
    pg->setColumnStretch(5, 1);
    priceFrame_->hide();
    connect(priceOk, &QPushButton::clicked, this, [this] { PriceOk_Click(); });
    connect(priceCancel, &QPushButton::clicked, this, [this] { priceFrame_->hide(); });

    // The option panel.
    options_ = Named(panelFrame(this), QStringLiteral("Options"));
    auto* og = new QGridLayout(options_);
    for (int i = 0; i < 4; ++i) {
        lowestRentAct_[i] = Named(new QCheckBox(options_), QStringLiteral("LowestRentAct_%1").arg(i));
        lowestRent_[i] = Named(new QLineEdit(options_), QStringLiteral("LowestRent_%1").arg(i));
        lowestRent_[i]->setMaximumWidth(60);
        lowestRentLabel_[i] = cap(Named(new QLabel, QStringLiteral("LowestRentLabel_%1").arg(i)), OptionsText, 2);
        const int line = i < 2 ? 1 + i : 5 + (i - 2);
        og->addWidget(lowestRentAct_[i], line, 0);
        og->addWidget(lowestRent_[i], line, 1);
        og->addWidget(lowestRentLabel_[i], line, 2);
        // A stop rate of any size is stored as typed, a negative one too.
        priceFields_->addHeld(lowestRent_[i], [this, i](const Texts& t) { return Entry(t, RentCaptionsText, 2 * i + 1).trimmed(); },
                              -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        onChange(lowestRent_[i], [this, i](const QString& text) {
            const std::optional<float> v = typedSingle(text);
            if (!v)
                return;
            float* fields[] = {&work_.LägstaLönsamhetInd, &work_.LägstaLönsamhet, &work_.LägstaLönsamhetIndVärme,
                               &work_.LägstaLönsamhetVärme};
            *fields[i] = *v;
        });
        onChange(lowestRentAct_[i], [this, i] { LowestRentAct_Click(i); });
    }
    og->addWidget(cap(Named(new QLabel, QStringLiteral("WhenToStopFrame")), OptionsText, 0), 0, 0);
    og->addWidget(cap(Named(new QLabel, QStringLiteral("WhenToStopFrameHeat")), OptionsText, 1), 3, 0);
    splitHeat_ = cap(Named(new QCheckBox, QStringLiteral("SplitHeat")), OptionsText, 3);
    og->addWidget(splitHeat_, 4, 0);
    og->addWidget(cap(Named(new QLabel, QStringLiteral("Frame1")), OptionsText, 4), 7, 0);
    og->addWidget(cap(Named(new QLabel, QStringLiteral("Label2")), OptionsText, 5), 8, 0);
    solarArea_ = Named(new QLineEdit(options_), QStringLiteral("SolfångarArea"));
    solarArea_->setMaximumWidth(90);
    og->addWidget(solarArea_, 8, 1);
    og->addWidget(cap(Named(new QLabel, QStringLiteral("Label3")), OptionsText, 6), 8, 2);
    solarRoof_ = cap(Named(new QCheckBox, QStringLiteral("SolfångarAreaRoof")), OptionsText, 7);
    og->addWidget(solarRoof_, 9, 0);
    sortAfter_ = cap(Named(new QCheckBox, QStringLiteral("Sortafter")), SortAfterText, 0);
    og->addWidget(sortAfter_, 10, 0, 1, 3);
    auto* optionCancel = cap(Named(new QPushButton, QStringLiteral("OptionCancel")), OptionsText, 8);
    og->addWidget(optionCancel, 11, 0);
    og->setColumnStretch(3, 1);
    // An area cannot be negative; how large it is is the user's to say.
    priceFields_->addHeld(solarArea_, [](const Texts& t) { return Entry(t, OptionsText, 5); }, 0,
                          std::numeric_limits<float>::max());
    options_->hide();
    onChange(splitHeat_, [this] { SplitHeat_Click(); });
    onChange(solarArea_, [this](const QString& text) {
        if (const std::optional<float> v = typedSingle(text))
            work_.SolarArea = *v;
    });
    onChange(solarRoof_, [this] { SolfångarAreaRoof_Click(); });
    connect(optionCancel, &QPushButton::clicked, this, [this] {
        // A rate or an area that is no number is refused and shows what the analysis holds.
        for (QLineEdit* box : {lowestRent_[0], lowestRent_[1], lowestRent_[2], lowestRent_[3], solarArea_})
            if (box->isVisible() && box->isEnabled() && !priceFields_->check(box))
                return;
        options_->hide();
    });

    // Handlers.
    connect(add, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(change, &QPushButton::clicked, this, [this] { MeasureList_DblClick(); });
    connect(measures_, &QListWidget::itemDoubleClicked, this, [this] { MeasureList_DblClick(); });
    connect(del, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(clone, &QPushButton::clicked, this, [this] { Clone_Command_Click(); });
    connect(sort, &QPushButton::clicked, this, [this] { Sort_Click(); });
    connect(right, &QPushButton::clicked, this, [this] { CommandMove_Click(0); });
    connect(left, &QPushButton::clicked, this, [this] { CommandMove_Click(1); });
    connect(sortOk, &QPushButton::clicked, this, [this] { SortOk_Click(); });
    connect(sortCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    onChange(measures_, [this] { MeasureList_Click(); });
    onChange(count_, [this] { AntalÅtgärder_Change(); });
    onChange(lifeCount_, [this](const QString& text) {
        // An empty box, or one on its way to a number, leaves the rows as they are.
        if (text.isEmpty() || !ReadNumberField(text, -1e300, 1e300))
            return;
        const int n = ServiceLifeCountOf(text);
        if (n < 1 || n > 25) {
            lifeCount_->setText(QString::number(std::clamp(n, 1, 25)));
            return;
        }
        for (int r = 0; r < 25; ++r) {
            const bool shown = r < n;
            lifeRows_[r].label->setVisible(shown);
            lifeRows_[r].years->setVisible(shown);
            lifeRows_[r].colour->setVisible(shown);
            if (shown) {
                lifeRows_[r].label->setText(Entry(c_.texts, LivesText, 3) + QString::number(r + 1));
                lifeRows_[r].colour->setStyleSheet(measure_editor::SwatchStyle(lifeColours_[r + 1]));
            }
        }
        for (int half = 0; half < 2; ++half) {
            const bool heads = half == 0 || n > 12;
            lifeFrame_->findChild<QLabel*>(QStringLiteral("DescLabel1_%1").arg(half))->setVisible(heads);
            lifeFrame_->findChild<QLabel*>(QStringLiteral("DescLabel2_%1").arg(half))->setVisible(heads);
        }
    });
    // One more or one less than the count in the box; a box that holds no number is named first.
    const auto step = [this](int by) {
        if (!priceFields_->check(lifeCount_))
            return;
        lifeCount_->setText(QString::number(ServiceLifeCountOf(lifeCount_->text()) + by));
    };
    connect(plus, &QPushButton::clicked, this, [step] { step(1); });
    connect(minus, &QPushButton::clicked, this, [step] { step(-1); });
    connect(lifeOk, &QPushButton::clicked, this, [this] { BrukstidsOk_Click(); });
    connect(lifeCancel, &QPushButton::clicked, this, [this] { lifeFrame_->hide(); });
    editing_ = {add, change, del, sort, clone, count_, measures_, fileMenu_, editMenu_, favMenu_, goTox, potIn};
    new PanelFitter(this, [this] {
        for (QWidget* panel : {priceFrame_, options_, lifeFrame_})
            if (!panel->isHidden())
                placePanel(panel);
    });
    hiddenWhileSorting_ = {add, del, sort, change, goTox};
    sort_ = sort;
}

void TotalAnalys::MeasureList_Click()
{
    // The commands on one measure show only while a line stands chosen.
    const bool chosen = measures_->currentRow() >= 0;
    // While the sort panel is open "Ändra" stays hidden: only the panel changes the list then.
    findChild<QPushButton*>(QStringLiteral("Edit"))->setVisible(chosen && !SortMode);
    findChild<QPushButton*>(QStringLiteral("Clone_Command"))->setVisible(chosen);
    findChild<QPushButton*>(QStringLiteral("PotIn"))->setVisible(chosen && bool(c_.applyMeasure));
}

void TotalAnalys::placePanel(QWidget* panel)
{
    // Below the menu bar, across the window: the price and service-life panels cover the window, the
    // option panel takes the height it needs.
    const QWidget* bar = layout() ? layout()->menuBar() : nullptr;
    const int top = bar ? bar->geometry().bottom() + 1 : 0;
    const int room = std::max(0, height() - top);
    const int tall = panel == options_ ? std::min(panel->sizeHint().height(), room) : room;
    panel->setGeometry(0, top, width(), tall);
}

void TotalAnalys::showPanel(QWidget* panel)
{
    placePanel(panel);
    panel->raise();
    panel->show();
}

void TotalAnalys::setEditingEnabled(bool enabled)
{
    for (QWidget* w : editing_)
        w->setEnabled(enabled);
    if (!enabled && editor_)
        editor_->reject();
}

void TotalAnalys::SetData()
{
    const Texts& t = c_.texts;
    showBuildingChoice();
    {
        const QSignalBlocker block(count_);
        count_->setText(QString::number(work_.AntalÅtgärder));
    }
    MeasureCountShown = work_.AntalÅtgärder;
    auto group = [this, &t](int k, int g) { return measure_editor::GroupName(t, work_.Gruppnamn(k, g), k, g); };
    const int current = measures_->currentRow();
    measures_->clear();
    for (int n = 1; n <= work_.AntalÅtgärder; ++n)
        measures_->addItem(MeasureRow(work_, n, t, group));
    if (current >= 0 && current < measures_->count())
        measures_->setCurrentRow(current);
    showRunButtons();
    for (QAction* copy : copies_)
        copy->setEnabled(work_.AntalImplementeringar > 0);
    CheckAnalyseTime();
}

void TotalAnalys::CheckAnalyseTime()
{
    const Estimate e = total_window::CheckAnalyseTime(c_.texts, Val(count_->text()), stepping(), QLocale::system());
    calcTid_->setText(e.text);
    work_.AntalSimulations = static_cast<std::int16_t>(e.simulations);
}

void TotalAnalys::AntalÅtgärder_Change()
{
    int n = 0;
    try {
        n = MeasureCount(count_->text());
    } catch (const OverflowError&) {
        // A number too large to be read at all ("1e400") is said, and the box shows the count again.
        const QString typed = count_->text();
        {
            const QSignalBlocker block(count_);
            count_->setText(QString::number(work_.AntalÅtgärder));
        }
        c_.prompt.message(NumberFieldMessage(c_.texts, Entry(c_.texts, ButtonsText, 5).remove(u'&').trimmed(), typed, 0,
                                             MaxMeasures),
                          Buttons::Ok, Icon::Exclamation, c_.texts.Strings(NumberFieldTitleText));
        return;
    }
    // Measures beyond a smaller count stay stored and come back with a larger one; new places get
    // new measures.
    for (int k = MeasureCountShown + 1; k <= n; ++k)
        if (!work_.Åtgärder.at(k)) {
            work_.Åtgärd(k).nr = static_cast<std::int16_t>(k);
        }
    work_.AntalÅtgärder = static_cast<std::int16_t>(n);
    MeasureCountShown = n;
    SetData();
}

void TotalAnalys::openEditor(int nr, int newItem)
{
    if (!editor_) {
        MeasureEditorContext m{c_.prompt, c_.texts, [this]() -> TotalAnalysClass& { return work_; },
                               [this] {
                                   MeasureEditorBuilding b = c_.measureBuilding ? c_.measureBuilding() : MeasureEditorBuilding{};
                                   // The area zones' files of the combined building, as the zone choice names them.
                                   if (const zonelist::ZoneList* zones = zonesShown())
                                       b.areaZoneFile = [list = *zones](int k) { return list.Kr_BatchFiler(1, k).Filname; };
                                   return b;
                               },
                               [this] { return static_cast<int>(work_.AntalÅtgärder); },
                               [this] {
                                   EditValues = true;
                                   SetData();
                               },
                               c_.projectFolder,
                               {},
                               {}};
        // A service-life class added from the editor shows in its list at once, chosen.
        if (c_.openServiceLife)
            m.addServiceLife = [this] { c_.openServiceLife(work_, *editor_); };
        editor_ = std::make_unique<TotalAnalysÅtgärd>(std::move(m), this);
        // After Ok the list that shows the stored measure is where the user goes on.
        connect(editor_.get(), &QDialog::accepted, this, [this] {
            raise();
            activateWindow();
        });
        editor_->setWindowModality(Qt::ApplicationModal);
    }
    // A new opening loads the measure afresh: what was being edited before is dropped.
    if (editor_->isVisible())
        editor_->reject();
    editor_->ÅtgärdsNr = nr;
    editor_->NewItem = newItem;
    editor_->BatchLoaded = work_.CombinedBuilding;
    if (newItem == 0)
        editor_->AnvändBrukstidsfärg = work_.AnvändBrukstidsfärg;
    // The zones a measure can be limited to are those of the combined building, for a new measure as for
    // one changed: a new one limited to zones must have zones to choose.
    const zonelist::ZoneList* zones = zonesShown();
    editor_->MyKr_ZonAntalTime = zones ? zones->Kr_ZonAntalTime : 0;
    editor_->MyKr_ZonAntalArea = zones ? static_cast<int>(detail::roundHalfEven(zones->Kr_ZonAntalArea)) : 0;
    editor_->Form_Load();
    editor_->show();
    editor_->raise();
}

bool TotalAnalys::roomForAMeasure() const
{
    if (work_.AntalÅtgärder < MaxMeasures)
        return true;
    c_.prompt.message(c_.texts.Strings(MeasuresFullText).arg(MaxMeasures), Buttons::Ok, Icon::Exclamation);
    return false;
}

void TotalAnalys::Add_Click()
{
    if (!roomForAMeasure())
        return;
    openEditor(work_.AntalÅtgärder + 1, 1);
}

void TotalAnalys::MeasureList_DblClick()
{
    const int row = measures_->currentRow();
    if (row < 0)
        return;
    openEditor(row + 1, 0);
}

int TotalAnalys::chosenAfterQuestion(int question) const
{
    const int row = measures_->currentRow();
    if (row < 0)
        return 0;
    const int nr = row + 1;
    const TotalAnalysÅtgärdClass* m = work_.Åtgärder.at(nr);
    const QString text = Entry(c_.texts, QuestionsText, question).arg(nr).arg(m ? m->Namn : QString());
    const QString title = Entry(c_.texts, QuestionsText, question + 1);
    return c_.prompt.message(text, Buttons::YesNo, Icon::Question, title) == Answer::Yes ? nr : 0;
}

void TotalAnalys::Delete_Click()
{
    if (const int nr = chosenAfterQuestion(0)) {
        Deldata(work_, nr);
        MeasureCountShown = work_.AntalÅtgärder;
        SetData();
    }
}

void TotalAnalys::Clone_Command_Click()
{
    if (measures_->currentRow() < 0 || !roomForAMeasure())
        return;
    if (const int nr = chosenAfterQuestion(2)) {
        Clone(work_, nr);
        MeasureCountShown = work_.AntalÅtgärder;
        SetData();
    }
}

void TotalAnalys::Sort_Click()
{
    newOrder_->clear();
    for (int r = 0; r < measures_->count(); ++r)
        measures_->item(r)->setData(StartPosition, r);
    // The lines go between the lists by the buttons; the new list's line can be dragged out as text.
    newOrder_->setDragDropMode(QAbstractItemView::DragOnly);
    newOrder_->setDefaultDropAction(Qt::MoveAction);
    ZETA(false);
}

void TotalAnalys::ZETA(bool enable)
{
    for (QWidget* w : editing_)
        if (w != measures_)
            w->setEnabled(enable);
    for (QWidget* w : hiddenWhileSorting_)
        w->setVisible(enable);
    analyse_->setEnabled(enable && !running());
    single_->setEnabled(enable && !running());
    reassess_->setEnabled(enable && !running());
    show_->setEnabled(enable && !running());
    findChild<QPushButton*>(QStringLiteral("Ok"))->setEnabled(enable);
    findChild<QPushButton*>(QStringLiteral("Cancel"))->setEnabled(enable);
    SortMode = !enable;
    sortFrame_->setVisible(!enable);
    QFont bold = sort_->font();
    bold.setBold(!enable);
    sort_->setFont(bold);
}

void TotalAnalys::CommandMove_Click(int index)
{
    QListWidget* from = index == 0 ? measures_ : newOrder_;
    QListWidget* to = index == 0 ? newOrder_ : measures_;
    for (int p = 0; p < from->count();) {
        if (from->item(p)->isSelected()) {
            QListWidgetItem* item = from->takeItem(p);
            item->setSelected(false);
            to->addItem(item);
        } else {
            ++p;
        }
    }
}

void TotalAnalys::SortOk_Click()
{
    while (measures_->count() > 0)
        newOrder_->addItem(measures_->takeItem(0));
    std::vector<int> order;
    for (int r = 0; r < newOrder_->count(); ++r)
        order.push_back(newOrder_->item(r)->data(StartPosition).toInt());
    Reorder(work_, order);
    CommandCancel_Click();
}

void TotalAnalys::CommandCancel_Click()
{
    newOrder_->setDragDropMode(QAbstractItemView::NoDragDrop);
    ZETA(true);
    measures_->setEnabled(true);
    newOrder_->clear();
    SetData();
}

FileChoice TotalAnalys::templateChoice(int titleEntry) const
{
    FileChoice choice;
    choice.title = Entry(c_.texts, TemplateText, titleEntry);
    choice.folder = c_.projectFolder ? c_.projectFolder() : QString();
    choice.fileName = QStringLiteral("*.tot");
    choice.filter = Entry(c_.texts, TemplateText, 2) + QStringLiteral(" (*.tot);;") + Entry(c_.texts, TemplateText, 3) +
                    QStringLiteral(" (*.*)");
    return choice;
}

void TotalAnalys::mnuLoad_Click()
{
    HideOptionPanels();
    TemplateLoaded = true;
    const std::optional<QString> path = c_.prompt.openFile(templateChoice(0));
    if (!path || path->isEmpty())
        return;
    QString error;
    if (!LoadTotalTemplate(work_, *path, c_.fileVersion, error)) {
        c_.prompt.message(Entry(c_.texts, TemplateErrorText, 0).arg(*path, error), Buttons::Ok, Icon::Exclamation);
        return;
    }
    work_.SparaMall_filnamn = *path;
    askName_ = false;
    work_.ResetMemory();
    SetData();
}

void TotalAnalys::MnusaveAs_Click()
{
    HideOptionPanels();
    FileChoice choice = templateChoice(1);
    choice.fileName = work_.SparaMall_filnamn;
    // A name typed without an extension is a template all the same.
    const std::optional<QString> chosen =
        SaveFileWithExtension(c_.prompt, choice, QStringLiteral("tot"), c_.texts.Strings(FileExistsText));
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = *chosen;
    QString error;
    if (!SaveTotalTemplate(work_, path, c_.fileVersion, error)) {
        c_.prompt.message(Entry(c_.texts, TemplateErrorText, 1).arg(path, error), Buttons::Ok, Icon::Exclamation);
        return;
    }
    work_.SparaMall_filnamn = path;
    askName_ = false;
    setTitle(0, path);
}

void TotalAnalys::Mnusave_Click()
{
    HideOptionPanels();
    // After a favourite of the user's own the package is no longer the file last saved: ask for a name.
    if (work_.SparaMall_filnamn.isEmpty() || askName_) {
        MnusaveAs_Click();
        return;
    }
    QString error;
    if (!SaveTotalTemplate(work_, work_.SparaMall_filnamn, c_.fileVersion, error))
        c_.prompt.message(Entry(c_.texts, TemplateErrorText, 1).arg(work_.SparaMall_filnamn, error), Buttons::Ok,
                          Icon::Exclamation);
}

void TotalAnalys::loadFavourites()
{
    FavouriteNames.clear();
    FavouriteFiles.clear();
    if (c_.settings) {
        const int n = std::clamp<int>(c_.settings->TotalAnalys_Fav_Ant, 0, MaxFavourites);
        for (int i = 0; i < n; ++i) {
            FavouriteNames << c_.settings->TotalAnalys_Fav_Name(i);
            FavouriteFiles << c_.settings->TotalAnalys_Fav_File(i);
        }
    }
    adminFav_->hide();
    buildFavouriteMenu();
}

void TotalAnalys::storeFavourites()
{
    if (!c_.settings)
        return;
    c_.settings->TotalAnalys_Fav_Ant = static_cast<std::int16_t>(FavouriteNames.size());
    for (int i = 0; i < FavouriteNames.size(); ++i) {
        c_.settings->setTotalAnalys_Fav_Name(i, FavouriteNames[i]);
        c_.settings->setTotalAnalys_Fav_File(i, FavouriteFiles[i]);
    }
}

void TotalAnalys::mnuSubItem_Click(int index)
{
    HideOptionPanels();
    if (index < 0 || index >= FavouriteFiles.size())
        return;
    const QString ref = FavouriteFiles[index];
    switch (KindOfFavourite(ref)) {
    case FavouriteKind::None:
        // A favourite not yet pointed at a package refreshes the list from the count box; "*" does nothing.
        if (ref.isEmpty())
            AntalÅtgärder_Change();
        return;
    case FavouriteKind::Template: {
        QString error;
        if (!LoadTotalTemplate(work_, ref, c_.fileVersion, error)) {
            c_.prompt.message(Entry(c_.texts, TemplateErrorText, 0).arg(ref, error), Buttons::Ok, Icon::Exclamation);
            return;
        }
        // The package is no longer the one of the template last opened or saved.
        askName_ = true;
        setTitle(1, FavouriteNames[index]);
        break;
    }
    case FavouriteKind::Preset:
    case FavouriteKind::HeatPumps:
        ApplyStandardPackage(work_, ref, c_.roofArea ? c_.roofArea() : 0.0f, QLocale::system());
        // A standard package is no template of the user's either: Save asks for a name.
        askName_ = true;
        break;
    case FavouriteKind::Unknown:
        c_.prompt.message(Entry(c_.texts, QuestionsText, 4).arg(ref));
        return;
    }
    MeasureCountShown = work_.AntalÅtgärder;
    SetData();
}

void TotalAnalys::MNUPriser_Click()
{
    HideOptionPanels();
    const float stored[] = {work_.PrisVärme, work_.PrisEl, work_.PrisKyla};
    const std::int16_t modes[] = {work_.PrisVärmeVal, work_.PrisElVal, work_.PrisKylaVal};
    for (int i = 0; i < 3; ++i) {
        // Free again after a showing of shared prices; the stored mode locks what it locks below.
        usePrice1_[i]->setEnabled(true);
        usePrice2_[i]->setEnabled(true);
        usePrice1_[i]->setChecked(false);
        usePrice2_[i]->setChecked(false);
        prices_[i]->setText(PlainText(DynamicValue(stored[i])));
        if (modes[i] == 1)
            usePrice1_[i]->setChecked(true);
        else if (modes[i] == 2)
            usePrice2_[i]->setChecked(true);
    }
    // Central prices that hold in every window show as the economy's prices, locked: they are changed
    // in the price window only.
    pricesShared_ = c_.settings && SharedCentralPrices(*c_.settings);
    if (pricesShared_)
        for (int i = 0; i < 3; ++i) {
            usePrice1_[i]->setChecked(true);
            usePrice1_[i]->setEnabled(false);
            usePrice2_[i]->setEnabled(false);
        }
    showPanel(priceFrame_);
}

void TotalAnalys::PriceOk_Click()
{
    // While the central prices are shared the panel only shows them: the analysis keeps the kinds of its
    // prices for when they no longer are.
    if (pricesShared_) {
        priceFrame_->hide();
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (prices_[i]->isEnabled() && !priceFields_->check(prices_[i]))
            return;
    auto price = [this](int i) { return static_cast<float>(TotalAnalysÅtgärdClass::NumValueH(prices_[i]->text())); };
    auto mode = [this](int i) -> std::int16_t { return usePrice1_[i]->isChecked() ? 1 : (usePrice2_[i]->isChecked() ? 2 : 0); };
    work_.PrisVärme = price(0);
    work_.PrisEl = price(1);
    work_.PrisKyla = price(2);
    work_.PrisVärmeVal = mode(0);
    work_.PrisElVal = mode(1);
    work_.PrisKylaVal = mode(2);
    priceFrame_->hide();
    // The results of the last run are shown at the new prices: only their economy changes.
    priceStoredSteps();
    // The order of the results by profitability follows the prices too.
    Sortera(work_, sortAfter_->isChecked() ? -1 : 0);
    showSummary();
}

void TotalAnalys::fillOptions()
{
    const float rates[] = {work_.LägstaLönsamhetInd, work_.LägstaLönsamhet, work_.LägstaLönsamhetIndVärme,
                           work_.LägstaLönsamhetVärme};
    for (int i = 0; i < 4; ++i) {
        {
            const QSignalBlocker block(lowestRentAct_[i]);
            lowestRentAct_[i]->setChecked(rates[i] != 0);
        }
        LowestRentAct_Click(i);
    }
    {
        const QSignalBlocker block(splitHeat_);
        splitHeat_->setChecked(work_.TaVärmeSist == 1);
    }
    SplitHeat_Click();
    solarArea_->setText(PlainText(DynamicValue(work_.SolarArea)));
    {
        const QSignalBlocker block(solarRoof_);
        solarRoof_->setChecked(work_.SolarAreaRoof == 1);
    }
    // The roof of the building as it is now, when only the roof is used.
    SolfångarAreaRoof_Click();
}

void TotalAnalys::SolfångarAreaRoof_Click()
{
    const bool on = solarRoof_->isChecked();
    work_.SolarAreaRoof = on ? 1 : 0;
    solarArea_->setEnabled(!on);
    if (on)
        solarArea_->setText(PlainText(DynamicValue(c_.roofArea ? c_.roofArea() : 0.0f)));
}

void TotalAnalys::LowestRentAct_Click(int index)
{
    const bool on = lowestRentAct_[index]->isChecked();
    lowestRentAct_[index]->setText(Entry(c_.texts, RentCaptionsText, 2 * index + (on ? 1 : 0)));
    const float rates[] = {work_.LägstaLönsamhetInd, work_.LägstaLönsamhet, work_.LägstaLönsamhetIndVärme,
                           work_.LägstaLönsamhetVärme};
    // A cleared row sets no rate.
    lowestRent_[index]->setText(on ? PlainText(DynamicValue(rates[index])) : QStringLiteral("0"));
    for (int i = 0; i < 2; ++i) {
        lowestRent_[i]->setVisible(lowestRentAct_[i]->isChecked());
        lowestRentLabel_[i]->setVisible(lowestRentAct_[i]->isChecked());
    }
}

void TotalAnalys::SplitHeat_Click()
{
    const bool on = splitHeat_->isChecked();
    work_.TaVärmeSist = on ? 1 : 0;
    for (int i = 2; i < 4; ++i) {
        lowestRentAct_[i]->setVisible(on);
        lowestRent_[i]->setVisible(on);
        lowestRentLabel_[i]->setVisible(on);
    }
}

void TotalAnalys::GoTox_Click()
{
    const int row = measures_->currentRow();
    if (row < 0 || !c_.applyMeasure)
        return;
    c_.applyMeasure(work_, row + 1, true);
    // The user goes on with the changed project: the window closes as by Avbryt, asking first when
    // measures were changed in the editor.
    reject();
}

void TotalAnalys::PotIn_Click()
{
    const int row = measures_->currentRow();
    if (row < 0 || !c_.applyMeasure)
        return;
    c_.applyMeasure(work_, row + 1, false);
}

void TotalAnalys::MNUOptions_Click()
{
    HideOptionPanels();
    showPanel(options_);
}

void TotalAnalys::MNUBrukstioder_Click()
{
    HideOptionPanels();
    const ServiceLives l = ServiceLivesOf(work_);
    for (int i = 0; i <= 25; ++i)
        lifeColours_[i] = l.colours[i];
    for (int r = 0; r < 25; ++r)
        lifeRows_[r].years->setText(PlainText(DynamicValue(l.years[r + 1])));
    lifeCount_->clear();
    lifeCount_->setText(QString::number(l.count));
    lifeFrame_->findChild<QCheckBox*>(QStringLiteral("AnvändBrukstidsfärg"))->setChecked(work_.AnvändBrukstidsfärg == 1);
    lifeFrame_->findChild<QCheckBox*>(QStringLiteral("DrawBruksLines"))->setChecked(work_.DrawBruksLines == 1);
    showPanel(lifeFrame_);
}

void TotalAnalys::BrukstidsOk_Click()
{
    // A count or years that are no number are named and nothing is stored.
    if (!priceFields_->check(lifeCount_))
        return;
    for (int r = 0; r < 25; ++r)
        if (lifeRows_[r].years->isVisible() && !priceFields_->check(lifeRows_[r].years))
            return;
    ServiceLives l;
    l.count = std::clamp(ServiceLifeCountOf(lifeCount_->text()), 1, 25);
    for (int r = 0; r < 25; ++r) {
        l.years[r + 1] = static_cast<float>(TotalAnalysÅtgärdClass::NumValueH(lifeRows_[r].years->text()));
        l.colours[r + 1] = lifeColours_[r + 1];
    }
    StoreServiceLives(work_, l, lifeFrame_->findChild<QCheckBox*>(QStringLiteral("AnvändBrukstidsfärg"))->isChecked(),
                      lifeFrame_->findChild<QCheckBox*>(QStringLiteral("DrawBruksLines"))->isChecked());
    lifeFrame_->hide();
}

}  // namespace kr7
