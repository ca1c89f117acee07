#include "results/views/combined/batch_setup.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "model/results/resultat.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "runs/combined/combined_run.h"
#include "runs/combined/zone_table.h"
#include "project/zonelist/zone_list.h"
#include "project/zonelist/zone_shares.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum BatchText {
    BtTotalArea = 376,
    BtOk = 286,
    BtCancel = 287,
    BtCaption = 6606,
    BtTimeZones = 6607,
    BtAreaZones = 6608,
    BtAreaZone = 6609,
    BtTimeZone = 6610,
    BtShare = 6611,
    BtDaysPerWeek = 6612,
    BtHundredPercent = 6613,
    BtWeek = 6614,
    BtChoose = 6615,
    BtFilter = 6616,
    BtSquareMetres = 6617,
    BtAreaTooSmall = 6601,
    BtCheckTime = 280,
    BtNotWholeTime = 253,
    BtLoadList = 5225,
    BtSaveList = 5226,
    BtNewCaption = 9270,
    BtRun = 5693,
    BtNotChanged = 2470,
    BtOkLower = 247,
    BtCancelLower = 246,
    BtAreaPanel = 258,
    BtTimePanel = 254,
    BtGiveUnit = 256,
    BtPartOfTime = 257,
    BtDays = 255,
    BtFileArea = 9376,
    BtPercentOfTotal = 9377,
    BtSquareMetresOfBuilding = 9378,
    BtGiveAs = 9379,
    BtCompleteToHundred = 9380,
    BtPercent = 9381,
    BtEdit = 9382,
};

int TimeCount(const zonelist::ZoneList& l) { return std::clamp(int(l.Kr_ZonAntalTime), 1, 7); }
int AreaCount(const zonelist::ZoneList& l) { return std::clamp(int(l.Kr_ZonAntalArea), 1, 10); }

// The OK and cancel row at the foot of a set-up panel: cancel hides the panel, OK runs its handler. The
// panel starts hidden.
void panelButtons(QWidget* panel, QBoxLayout* layout, const QString& okName, const QString& cancelName,
                  const std::function<void()>& ok)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* okButton = Named(new QPushButton(panel), okName, BtOkLower);
    auto* cancelButton = Named(new QPushButton(panel), cancelName, BtCancelLower);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);
    QObject::connect(okButton, &QPushButton::clicked, panel, ok);
    QObject::connect(cancelButton, &QPushButton::clicked, panel, &QWidget::hide);
    panel->hide();
}

}  // namespace

QString CheckZoneList(zonelist::ZoneList& list, const Texts& texts,
                      const std::function<std::optional<float>(const QString&)>& fileArea)
{
    const int T = TimeCount(list);
    const int A = AreaCount(list);
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a)
            list.Kr_BatchFiler(t, a).Filname = list.Kr_BatchFiler(t, a).Filname.trimmed();
    if (const QString missing = combined::MissingFileMessage(list, texts); !missing.isEmpty())
        return missing;
    if (A > 1 && !(list.Kr_BatchFiler(0, 0).TotArea >= 0.5f))
        return texts.Strings(BtAreaTooSmall);
    if (A > 1)
        for (int a = 1; a <= A; ++a) {
            zonelist::BatchFileEntry& zone = list.Kr_BatchFiler(0, a);
            if (zone.AreaSort != 0 || zone.Area != 100)
                continue;
            std::optional<float> area;
            for (int t = 1; t <= T; ++t) {
                const std::optional<float> own = fileArea ? fileArea(list.Kr_BatchFiler(t, a).Filname) : std::nullopt;
                if (!own || (area && std::abs(*own - *area) > 0.01f))
                    return texts.Strings(BtHundredPercent);
                area = own;
            }
            zone.TotArea = *area;
        }
    if (T > 1) {
        double sum = 0;
        for (int t = 1; t <= T; ++t)
            sum += zonelist::TimeFactor(list, t);
        if (std::abs(sum - 1.0) > 0.001)
            return texts.Strings(BtWeek);
    }
    return {};
}

Batch::Batch(BatchContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("Batch"));
    setProperty("Tag", int(BtCaption));
    auto* top = new QVBoxLayout(this);
    auto* counts = new QHBoxLayout;
    counts->addWidget(Named(new QLabel(this), QStringLiteral("LTimeZones"), BtTimeZones));
    timeZones_ = Named(new QLineEdit(this), QStringLiteral("TimeZones"));
    timeZones_->setMaximumWidth(40);
    counts->addWidget(timeZones_);
    counts->addWidget(Named(new QLabel(this), QStringLiteral("LAreaZones"), BtAreaZones));
    areaZones_ = Named(new QLineEdit(this), QStringLiteral("AreaZones"));
    areaZones_->setMaximumWidth(40);
    counts->addWidget(areaZones_);
    counts->addWidget(Named(new QLabel(this), QStringLiteral("LTotArea"), BtTotalArea));
    totArea_ = Named(new QLineEdit(this), QStringLiteral("TotArea"));
    totArea_->setMaximumWidth(90);
    counts->addWidget(totArea_);
    counts->addStretch(1);
    top->addLayout(counts);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    tableBox_ = new QWidget(scroll);
    table_ = new QGridLayout(tableBox_);
    scroll->setWidget(tableBox_);
    top->addWidget(scroll, 1);
    // The correction panel of the time check, shown over the lower part while it proposes.
    Korrigera = Named(new QGroupBox(this), QStringLiteral("Korrigera"));
    auto* kl = new QVBoxLayout(Korrigera);
    kl->addWidget(Named(new QLabel(Korrigera), QStringLiteral("Korrtext"), BtNotWholeTime));
    proposals_ = new QWidget(Korrigera);
    new QVBoxLayout(proposals_);
    kl->addWidget(proposals_);
    Korrigera->hide();
    top->addWidget(Korrigera);
    auto* buttons = new QHBoxLayout;
    auto* save = Named(new QPushButton(this), QStringLiteral("Menuk_0"), BtSaveList);
    auto* load = Named(new QPushButton(this), QStringLiteral("Menuk_1"), BtLoadList);
    auto* check = Named(new QPushButton(this), QStringLiteral("CheckTid"), BtCheckTime);
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addWidget(check);
    connect(save, &QPushButton::clicked, this, [this] { Menuk_Click(0); });
    connect(load, &QPushButton::clicked, this, [this] { Menuk_Click(1); });
    connect(check, &QPushButton::clicked, this, [this] { CheckTid_Click(); });
    buttons->addStretch(1);
    const bool newer = bool(c_.calculateCell);
    if (newer) {
        setObjectName(QStringLiteral("Batch_New"));
        setProperty("Tag", int(BtNewCaption));
    }
    auto* ok = Named(new QPushButton(this), newer ? QStringLiteral("RUN") : QStringLiteral("OK"), newer ? BtRun : BtOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), BtCancel);
    cancel->setProperty("CancelsInput", true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this, newer] {
        if (newer)
            RUN_Click();
        else
            OK_Click();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    fields_ = new NumberFields(c_.prompt, c_.texts, this);
    fields_->add(timeZones_, BtTimeZones, 1, 7, [this] { return TimeCount(copy_); }, [this](double v) {
        readCells();
        copy_.Kr_ZonAntalTime = std::int16_t(std::lround(v));
        build();
    }, [](double v) { return QString::number(std::lround(v)); });
    fields_->add(areaZones_, BtAreaZones, 1, 10, [this] { return AreaCount(copy_); }, [this](double v) {
        readCells();
        combined::SetAreaZoneCount(copy_, int(std::lround(v)));
        build();
    }, [](double v) { return QString::number(std::lround(v)); });
    fields_->add(totArea_, BtTotalArea, 0, 1e7, [this] { return copy_.Kr_BatchFiler(0, 0).TotArea; },
                 [this](double v) { copy_.Kr_BatchFiler(0, 0).TotArea = float(v); });
    connect(timeZones_, &QLineEdit::editingFinished, this, [this] {
        if (fields_->check(timeZones_))
            fields_->acceptAll();
    });
    connect(areaZones_, &QLineEdit::editingFinished, this, [this] {
        if (fields_->check(areaZones_))
            fields_->acceptAll();
    });
    buildPanels();
    top->insertWidget(1, EditArea);
    top->insertWidget(2, EditTime);
    SetFormLanguageTexts(*this, c_.texts);
    resize(900, 420);
}

void Batch::buildPanels()
{
    panelFields_ = new NumberFields(c_.prompt, c_.texts, this);
    // The area panel: how area zone EditAreaZone is given and its value.
    EditArea = Named(new QGroupBox(this), QStringLiteral("EditArea"));
    auto* al = new QVBoxLayout(EditArea);
    auto* fff = Named(new QGroupBox(EditArea), QStringLiteral("fff_0"), BtAreaPanel);
    auto* fl = new QGridLayout(fff);
    fl->addWidget(Named(new QLabel(fff), QStringLiteral("LaY2"), BtGiveAs), 0, 0, 1, 3);
    const int order[] = {2, 0, 1};  // as the panel lists them: file area, percent, square metres
    const int captions[] = {BtPercentOfTotal, BtSquareMetresOfBuilding, BtFileArea};
    for (int row = 0; row < 3; ++row) {
        const int kind = order[row];
        Ytsort[kind] = Named(new QRadioButton(fff), QStringLiteral("Ytsort_%1").arg(kind), captions[kind]);
        fl->addWidget(Ytsort[kind], 1 + row, 0);
        connect(Ytsort[kind], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                Ytsort_Click(kind);
        });
    }
    Ytas = Named(new QLineEdit(fff), QStringLiteral("Ytas"));
    Ytas->setMaximumWidth(90);
    fl->addWidget(Ytas, 2, 1);
    auto* simplef = Named(new QPushButton(fff), QStringLiteral("Simplef"), BtCompleteToHundred);
    Simplef = simplef;
    fl->addWidget(simplef, 2, 2);
    fl->setColumnStretch(3, 1);
    connect(simplef, &QPushButton::clicked, this, [this] {
        const std::optional<double> shown = panelFields_->value(Ytas);
        QString message;
        if (const std::optional<float> v = combined::CompleteToHundred(copy_, shown ? float(*shown) : 0.0f, message))
            Ytas->setText(NumberFieldText(*v));
        else if (!message.isEmpty())
            c_.prompt.message(message, Buttons::Ok, Icon::Exclamation);
    });
    auto areaName = [this](const Texts& t) { return t.Strings(BtAreaZone) + QStringLiteral(" %1").arg(EditAreaZone); };
    panelFields_->addHeld(Ytas, areaName, -1e7, 1e7);
    al->addWidget(fff);
    panelButtons(EditArea, al, QStringLiteral("OK_EditArea"), QStringLiteral("Cancel_EditArea"),
                 [this] { OK_EditArea_Click(); });

    // The time panel: the share of the week of time zone EditTimeZone and its unit.
    EditTime = Named(new QGroupBox(this), QStringLiteral("EditTime"));
    auto* tl = new QVBoxLayout(EditTime);
    auto* frame = Named(new QGroupBox(EditTime), QStringLiteral("Frame3"), BtTimePanel);
    auto* gl = new QGridLayout(frame);
    gl->addWidget(Named(new QLabel(frame), QStringLiteral("LaT1"), BtPartOfTime), 0, 0, 1, 4);
    Tids = Named(new QLineEdit(frame), QStringLiteral("Tids"));
    Tids->setMaximumWidth(90);
    gl->addWidget(Tids, 1, 0);
    gl->addWidget(Named(new QLabel(frame), QStringLiteral("LaT2"), BtGiveUnit), 1, 1);
    TidSort[0] = Named(new QRadioButton(frame), QStringLiteral("TidSort_0"), BtDays);
    TidSort[1] = Named(new QRadioButton(frame), QStringLiteral("TidSort_1"), BtPercent);
    gl->addWidget(TidSort[0], 1, 2);
    gl->addWidget(TidSort[1], 1, 3);
    gl->setColumnStretch(4, 1);
    // The week as a bar: the open zone red, the zones before and after it white.
    TSg = Named(new QFrame(frame), QStringLiteral("TSg"));
    static_cast<QFrame*>(TSg)->setFrameShape(QFrame::Box);
    TSg->setFixedHeight(18);
    auto* bar = new QHBoxLayout(TSg);
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        TS[i] = Named(new QWidget(TSg), QStringLiteral("TS_%1").arg(i));
        TS[i]->setAutoFillBackground(true);
        bar->addWidget(TS[i]);
    }
    bar->addStretch(1);
    gl->addWidget(TSg, 2, 0, 1, 5);
    auto timeName = [this](const Texts& t) { return t.Strings(BtTimeZone) + QStringLiteral(" %1").arg(EditTimeZone); };
    panelFields_->addHeld(Tids, timeName, -1e7, 1e7);
    tl->addWidget(frame);
    panelButtons(EditTime, tl, QStringLiteral("oks"), QStringLiteral("cancels"), [this] { oks_Click(); });
}

void Batch::a2_Click(int a)
{
    readCells();
    EditTime->hide();
    EditAreaZone = a;
    const zonelist::BatchFileEntry& zone = copy_.Kr_BatchFiler(0, a);
    Ytas->setText(NumberFieldText(zone.Area));
    const int kind = zone.AreaSort == 0 && zone.Area == 100 ? 2 : std::clamp(int(zone.AreaSort), 0, 1);
    Ytsort[kind]->setChecked(true);
    Ytsort_Click(kind);
    EditArea->show();
}

void Batch::Ytsort_Click(int kind)
{
    Ytas->setVisible(kind != 2);
    Simplef->setVisible(kind == 0);
}

void Batch::OK_EditArea_Click()
{
    const int kind = Ytsort[2]->isChecked() ? 2 : Ytsort[1]->isChecked() ? 1 : 0;
    float value = 100;
    if (kind != 2) {
        if (!panelFields_->check(Ytas))
            return;
        value = float(*panelFields_->value(Ytas));
    }
    combined::ConfirmAreaZone(copy_, EditAreaZone, kind, value);
    EditArea->hide();
    build();
}

void Batch::a3_Click(int t)
{
    readCells();
    EditArea->hide();
    EditTimeZone = t;
    const zonelist::BatchFileEntry& zone = copy_.Kr_BatchFiler(t, 0);
    Tids->setText(NumberFieldText(zone.Time));
    TidSort[zone.TimeSort == 1 ? 1 : 0]->setChecked(true);
    DrawTimeBar();
    EditTime->show();
}

void Batch::DrawTimeBar()
{
    const std::vector<combined::TimeBarSegment> bar = combined::TimeBar(copy_, EditTimeZone);
    auto* layout = static_cast<QBoxLayout*>(TSg->layout());
    double total = 0;
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = i < bar.size();
        TS[i]->setVisible(shown);
        const int width = shown ? int(std::lround(bar[i].percent * 10)) : 0;
        layout->setStretch(int(i), width);
        if (shown) {
            total += bar[i].percent;
            QPalette palette = TS[i]->palette();
            palette.setColor(QPalette::Window, bar[i].red ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF));
            TS[i]->setPalette(palette);
        }
    }
    // What the zones leave of the week stays empty.
    layout->setStretch(3, int(std::lround(std::max(0.0, 100 - total) * 10)));
}

void Batch::oks_Click()
{
    if (!panelFields_->check(Tids))
        return;
    combined::ConfirmTimeZone(copy_, EditTimeZone, TidSort[1]->isChecked(), float(*panelFields_->value(Tids)));
    EditTime->hide();
    build();
}

void Batch::Form_Load()
{
    copy_ = c_.zones();
    if (copy_.Kr_ZonAntalTime < 1)
        copy_.Kr_ZonAntalTime = 1;
    if (copy_.Kr_ZonAntalArea < 1)
        copy_.Kr_ZonAntalArea = 1;
    fields_->showAll();
    build();
}

void Batch::build()
{
    while (QLayoutItem* item = table_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int T = TimeCount(copy_);
    const int A = AreaCount(copy_);
    auto text = [this](int n) { return c_.texts.Strings(n); };
    for (int a = 1; a <= A; ++a) {
        auto* head = new QWidget(tableBox_);
        auto* hl = new QHBoxLayout(head);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(new QLabel(text(BtAreaZone) + QStringLiteral(" %1").arg(a), head));
        auto* edit = Named(new QPushButton(text(BtEdit), head), QStringLiteral("a2_%1").arg(a - 1), BtEdit);
        connect(edit, &QPushButton::clicked, this, [this, a] { a2_Click(a); });
        hl->addWidget(edit);
        table_->addWidget(head, 0, 2 + a);
        auto* share = new QWidget(tableBox_);
        auto* sl = new QHBoxLayout(share);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* area = Named(new QLineEdit(NumberFieldText(copy_.Kr_BatchFiler(0, a).Area), share), QStringLiteral("Area_%1").arg(a));
        area->setMaximumWidth(70);
        auto* sort = Named(new QComboBox(share), QStringLiteral("AreaSort_%1").arg(a));
        sort->addItems({QStringLiteral("%"), text(BtSquareMetres)});
        sort->setCurrentIndex(copy_.Kr_BatchFiler(0, a).AreaSort != 0 ? 1 : 0);
        sl->addWidget(area);
        sl->addWidget(sort);
        table_->addWidget(share, 1, 2 + a);
    }
    table_->addWidget(new QLabel(text(BtShare), tableBox_), 1, 0);
    for (int t = 1; t <= T; ++t) {
        auto* head = new QWidget(tableBox_);
        auto* hl = new QHBoxLayout(head);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(new QLabel(text(BtTimeZone) + QStringLiteral(" %1").arg(t), head));
        auto* edit = Named(new QPushButton(text(BtEdit), head), QStringLiteral("a3_%1").arg(t - 1), BtEdit);
        connect(edit, &QPushButton::clicked, this, [this, t] { a3_Click(t); });
        hl->addWidget(edit);
        table_->addWidget(head, 1 + t, 0);
        auto* share = new QWidget(tableBox_);
        auto* sl = new QHBoxLayout(share);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* time = Named(new QLineEdit(NumberFieldText(copy_.Kr_BatchFiler(t, 0).Time), share), QStringLiteral("Time_%1").arg(t));
        time->setMaximumWidth(60);
        auto* sort = Named(new QComboBox(share), QStringLiteral("TimeSort_%1").arg(t));
        sort->addItems({text(BtDaysPerWeek), QStringLiteral("%")});
        sort->setCurrentIndex(copy_.Kr_BatchFiler(t, 0).TimeSort != 0 ? 1 : 0);
        sl->addWidget(time);
        sl->addWidget(sort);
        table_->addWidget(share, 1 + t, 1);
        for (int a = 1; a <= A; ++a) {
            auto* cell = new QWidget(tableBox_);
            auto* cl = new QHBoxLayout(cell);
            cl->setContentsMargins(0, 0, 0, 0);
            auto* file = Named(new QLineEdit(copy_.Kr_BatchFiler(t, a).Filname, cell), QStringLiteral("Filname_%1_%2").arg(t).arg(a));
            file->setMinimumWidth(160);
            auto* choose = Named(new QPushButton(QStringLiteral("..."), cell), QStringLiteral("Choose_%1_%2").arg(t).arg(a));
            choose->setFixedWidth(28);
            connect(choose, &QPushButton::clicked, this, [this, file, t, a] {
                if (const std::optional<QString> path = c_.prompt.openFile(
                        {c_.texts.Strings(BtChoose), c_.projectsFolder, QString(), c_.texts.Strings(BtFilter)})) {
                    file->setText(*path);
                    // The newer window calculates a chosen file at once.
                    if (c_.calculateCell) {
                        readCells();
                        calculateCell(t, a);
                    }
                }
            });
            cl->addWidget(file);
            cl->addWidget(choose);
            table_->addWidget(cell, 1 + t, 2 + a);
        }
    }
    table_->setRowStretch(T + 2, 1);
    table_->setColumnStretch(A + 3, 1);
}

void Batch::readCells()
{
    const int T = TimeCount(copy_);
    const int A = AreaCount(copy_);
    auto box = [this](const QString& name) { return tableBox_->findChild<QLineEdit*>(name); };
    auto combo = [this](const QString& name) { return tableBox_->findChild<QComboBox*>(name); };
    for (int a = 1; a <= A; ++a) {
        if (QLineEdit* e = box(QStringLiteral("Area_%1").arg(a)))
            if (const std::optional<double> v = ReadNumberField(e->text(), 0, 1e7))
                copy_.Kr_BatchFiler(0, a).Area = float(*v);
        if (QComboBox* c = combo(QStringLiteral("AreaSort_%1").arg(a)))
            copy_.Kr_BatchFiler(0, a).AreaSort = std::int16_t(c->currentIndex());
    }
    for (int t = 1; t <= T; ++t) {
        if (QLineEdit* e = box(QStringLiteral("Time_%1").arg(t)))
            if (const std::optional<double> v = ReadNumberField(e->text(), 0, 100))
                copy_.Kr_BatchFiler(t, 0).Time = float(*v);
        if (QComboBox* c = combo(QStringLiteral("TimeSort_%1").arg(t)))
            copy_.Kr_BatchFiler(t, 0).TimeSort = std::int16_t(c->currentIndex());
        for (int a = 1; a <= A; ++a)
            if (QLineEdit* e = box(QStringLiteral("Filname_%1_%2").arg(t).arg(a)))
                copy_.Kr_BatchFiler(t, a).Filname = e->text().trimmed();
    }
}

void Batch::CheckTid_Click()
{
    readCells();
    const combined::TimeProposals p = combined::CheckTimes(copy_, c_.texts);
    if (!p.message.isEmpty()) {
        c_.prompt.message(p.message, Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (p.proposals.isEmpty())
        return;
    QLayout* list = proposals_->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype t = 0; t <= p.proposals.size(); ++t) {
        const bool keep = t == p.proposals.size();
        const int index = keep ? int(p.proposals.size()) + 2 : int(t) + 1;
        auto* b = new QPushButton(keep ? p.keepAsIs : p.proposals[t], proposals_);
        b->setObjectName(QStringLiteral("Korratgard_%1").arg(index));
        list->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, keep, t] { Korratgard_Click(keep ? 0 : int(t) + 1); });
    }
    Korrigera->show();
}

void Batch::Korratgard_Click(int t)
{
    if (t >= 1) {
        combined::ApplyTimeCorrection(copy_, t, combined::TimeShareSum(copy_), c_.texts);
        build();
    }
    Korrigera->hide();
}

void Batch::Menuk_Click(int index)
{
    readCells();
    const Texts& startup = c_.startupTexts ? *c_.startupTexts : c_.texts;
    if (index == 0) {
        zonelist::SaveBatchList(copy_, c_.prompt, c_.texts, startup, c_.projectsFolder);
        return;
    }
    zonelist::ZoneList read = copy_;
    if (zonelist::OpenBatchList(read, c_.prompt, c_.texts, startup, c_.projectsFolder).isEmpty())
        return;
    // The list read shows in the window; like every edit here it is stored on OK only.
    copy_ = read;
    if (copy_.Kr_ZonAntalTime < 1)
        copy_.Kr_ZonAntalTime = 1;
    if (copy_.Kr_ZonAntalArea < 1)
        copy_.Kr_ZonAntalArea = 1;
    fields_->showAll();
    build();
}

const ResultatClass* Batch::Result(int t, int a) const { return results_(t, a).get(); }

bool Batch::calculateCell(int t, int a)
{
    zonelist::BatchFileEntry& cell = copy_.Kr_BatchFiler(t, a);
    results_(t, a).reset();
    calculatedFile_(t, a).clear();
    if (cell.Filname.isEmpty())
        return false;
    QString error;
    setCursor(Qt::WaitCursor);
    const std::optional<CalculatedCell> done = c_.calculateCell(cell.Filname, error);
    unsetCursor();
    if (!done || !done->result) {
        // The cell stays without a result: it never takes another file's figures.
        c_.prompt.message(c_.texts.Strings(combined::ZoneFileFailedText) + QLatin1Char('\n') + cell.Filname +
                              (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                          Buttons::Ok, Icon::Exclamation);
        return false;
    }
    results_(t, a) = done->result;
    calculatedFile_(t, a) = cell.Filname;
    cell.FileId = done->changeStamp == 999999999999.0 ? c_.texts.Strings(BtNotChanged)
                                                      : QLatin1Char(' ') + QString::number(done->changeStamp, 'f', 0);
    cell.TotArea = done->area;
    copy_.Kr_BatchFiler(0, a).TotArea = done->area;
    return true;
}

bool Batch::RUN_Click()
{
    if (!fields_->acceptAll())
        return false;
    readCells();
    if (const QString missing = combined::MissingFileMessage(copy_, c_.texts); !missing.isEmpty()) {
        c_.prompt.message(missing, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    const int T = TimeCount(copy_);
    const int A = AreaCount(copy_);
    // A cell whose file was never calculated here (or changed since) is calculated now.
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a)
            if (!results_(t, a) || calculatedFile_(t, a) != copy_.Kr_BatchFiler(t, a).Filname)
                if (!calculateCell(t, a))
                    return false;
    combined_ = std::make_unique<ResultatClass>(&c_.texts);
    const combined::Combination comb = combined::CombineStoredResults(
        *combined_, copy_, [this](int t, int a) -> const ResultatClass& { return *results_(t, a); });
    combinedArea_ = comb.Kr_Totalyta;
    c_.zones() = copy_;
    if (c_.showCombined)
        c_.showCombined(*combined_, combinedArea_, comb);
    return true;
}

void Batch::OK_Click()
{
    if (!fields_->acceptAll())
        return;
    // A share that is not a number in its range is refused by name, and nothing is stored.
    const int T = TimeCount(copy_);
    const int A = AreaCount(copy_);
    for (int a = 1; a <= A; ++a) {
        QLineEdit* e = tableBox_->findChild<QLineEdit*>(QStringLiteral("Area_%1").arg(a));
        if (e && !ReadNumberField(e->text(), 0, 1e7)) {
            c_.prompt.message(c_.texts.Strings(NumberFieldMessageText).arg(c_.texts.Strings(BtAreaZone) + QStringLiteral(" %1").arg(a),
                                                                            NumberFieldText(0), NumberFieldText(1e7)),
                              Buttons::Ok, Icon::Exclamation, c_.texts.Strings(NumberFieldTitleText));
            e->setFocus();
            return;
        }
    }
    for (int t = 1; t <= T; ++t) {
        QLineEdit* e = tableBox_->findChild<QLineEdit*>(QStringLiteral("Time_%1").arg(t));
        if (e && !ReadNumberField(e->text(), 0, 100)) {
            c_.prompt.message(c_.texts.Strings(NumberFieldMessageText).arg(c_.texts.Strings(BtTimeZone) + QStringLiteral(" %1").arg(t),
                                                                            NumberFieldText(0), NumberFieldText(100)),
                              Buttons::Ok, Icon::Exclamation, c_.texts.Strings(NumberFieldTitleText));
            e->setFocus();
            return;
        }
    }
    readCells();
    zonelist::ZoneList checked = copy_;
    const QString wrong = CheckZoneList(checked, c_.texts, c_.fileArea);
    if (!wrong.isEmpty()) {
        c_.prompt.message(wrong, Buttons::Ok, Icon::Exclamation);
        return;
    }
    copy_ = checked;
    c_.zones() = copy_;
    accept();
    if (c_.run)
        c_.run();
}

}  // namespace kr7
