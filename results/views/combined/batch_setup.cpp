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
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
};

int TimeCount(const zonelist::ZoneList& l) { return std::clamp(int(l.Kr_ZonAntalTime), 1, 7); }
int AreaCount(const zonelist::ZoneList& l) { return std::clamp(int(l.Kr_ZonAntalArea), 1, 10); }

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
        copy_.Kr_ZonAntalArea = float(std::lround(v));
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
    SetFormLanguageTexts(*this, c_.texts);
    resize(900, 420);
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
        table_->addWidget(new QLabel(text(BtAreaZone) + QStringLiteral(" %1").arg(a), tableBox_), 0, 2 + a);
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
        table_->addWidget(new QLabel(text(BtTimeZone) + QStringLiteral(" %1").arg(t), tableBox_), 1 + t, 0);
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
        c_.showCombined(*combined_, combinedArea_);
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
