#include "input/totalanalysis/total_analysis_window.h"

#include "economy/economi_class.h"
#include "economy/total/total_measures.h"
#include "economy/total/total_order.h"
#include "input/totalanalysis/total_analysis_rules.h"
#include "economy/total/total_single.h"
#include "economy/total/total_texts.h"

#include "model/project/project_model.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "output/charts/draw_object.h"
#include "output/profitability/total_print.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

namespace {
// Why every measure alone is not analysed on a combined building.
constexpr int SingleOnEnteredBuildingText = 3586;
}  // namespace

TotalAnalys::TotalAnalys(TotalAnalysisWindowContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("TotalAnalys"));
    setProperty("Tag", 9348);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    analyse_ = Named(new QPushButton(this), QStringLiteral("AutoAnalyse_0"), 4727);
    stop_ = Named(new QPushButton(this), QStringLiteral("CancelCalc"), 15);
    show_ = Named(new QPushButton(this), QStringLiteral("ShowResult"), 4728);
    single_ = Named(new QPushButton(this), QStringLiteral("AutoAnalyse_2"), 4780);
    reassess_ = Named(new QPushButton(this), QStringLiteral("AutoAnalyse_1"), 1577);
    for (QPushButton* b : {analyse_, reassess_, single_, stop_, show_})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    bar_ = Named(new QProgressBar(this), QStringLiteral("Runindic"));
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    zoneBar_ = Named(new QProgressBar(this), QStringLiteral("Runindics"));
    zoneBar_->setRange(0, 1000);
    zoneBar_->setTextVisible(false);
    zoneBar_->setMaximumHeight(8);
    zoneBar_->hide();
    progress_ = Named(new QLabel(this), QStringLiteral("RunindicSiffX"));
    progress_->setWordWrap(true);
    summary_ = Named(new QLabel(this), QStringLiteral("ResCoop"));
    summary_->setWordWrap(true);
    layout->addWidget(bar_);
    layout->addWidget(zoneBar_);
    layout->addWidget(progress_);
    list_ = Named(new QTableWidget(this), QStringLiteral("Resultatlista"));
    list_->setColumnCount(15);
    const int captions[16] = {4754, 4755, 4756, 4757, 4758, 4759, 4760, 4761, 4762, 4763, 4760, 4764, 4757, 4756, 4761, 4765};
    QStringList heads;
    for (int c = 0; c < 15; ++c) {
        heads << c_.texts.Strings(captions[c]);
    }
    list_->setHorizontalHeaderLabels(heads);
    for (int c = 0; c < 15; ++c)
        setColumnTag(list_, c, captions[c]);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A step's candidates and its result stand together: room for five rows.
    list_->setMinimumHeight(list_->verticalHeader()->defaultSectionSize() * 5 + list_->horizontalHeader()->sizeHint().height());
    layout->addWidget(list_, 3);
    layout->addWidget(Named(new QLabel(this), QStringLiteral("FelbeskrivningLabel"), 4765));
    failures_ = Named(new QListWidget(this), QStringLiteral("Resultatlista_15"));
    // Failures are few: the rows of the run get the room.
    failures_->setMaximumHeight(failures_->fontMetrics().height() * 4 + 8);
    layout->addWidget(failures_, 1);
    layout->addWidget(summary_);
    auto* end = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), 16);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    end->addStretch();
    end->addWidget(ok);
    end->addWidget(cancel);
    layout->addLayout(end);
    connect(analyse_, &QPushButton::clicked, this, &TotalAnalys::AutoAnalyse_Click);
    connect(reassess_, &QPushButton::clicked, this, &TotalAnalys::Reassess_Click);
    connect(single_, &QPushButton::clicked, this, &TotalAnalys::SingleAnalyse_Click);
    connect(stop_, &QPushButton::clicked, this, &TotalAnalys::CancelCalc_Click);
    connect(show_, &QPushButton::clicked, this, [this] {
        if (c_.openResult)
            c_.openResult(work_);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buildEditing(layout);
    buildBuildingChoice(*layout);
    resize(1280, 700);
    SetFormLanguageTexts(*this, c_.texts);
}

TotalAnalys::~TotalAnalys() { stopRun(); }

void TotalAnalys::Form_Load()
{
    SetFormLanguageTexts(*this, c_.texts);
    // The main window stands aside while the analysis is edited.
    if (c_.showMainWindow)
        c_.showMainWindow(false);
    work_ = c_.analysis();
    analysed_ = false;
    // Every opening starts as a new window: no panel open, and the list out of a sort panel that the
    // close box left open.
    HideOptionPanels();
    if (SortMode)
        CommandCancel_Click();
    list_->setRowCount(0);
    failures_->clear();
    progress_->clear();
    summary_->clear();
    bar_->setValue(0);
    // Idle: the run panel shows only once "Analysera" starts a run.
    showRunPanel(false);
    showStepColumns(true);
    stop_->setEnabled(false);
    show_->setEnabled(true);
    analyse_->setEnabled(true);
    single_->setEnabled(true);
    reassess_->setEnabled(true);
    showRunButtons();
    TemplateLoaded = false;
    askName_ = false;
    setTitle(work_.SparaMall_filnamn.isEmpty() ? -1 : 0, work_.SparaMall_filnamn);
    captions_.putAll(c_.texts);
    loadFavourites();
    fillOptions();
    EditValues = false;
    chosenZones_.reset();
    setEditingEnabled(true);
    SetData();
    selectValKod();
    // The first measure stands chosen, ready to be changed.
    if (measures_->count() > 0)
        measures_->setCurrentRow(0);
    MeasureList_Click();
}

void TotalAnalys::showRunButtons()
{
    show_->setVisible(work_.AntalImplementeringar > 0);
    reassess_->setVisible(work_.AntalImplementeringar > 0);
}

void TotalAnalys::Form_Activate()
{
    CheckAnalyseTime();
    showRunButtons();
    // Coming back to the window closes the result window.
    if (c_.closeResult)
        c_.closeResult();
    // The first measure stands chosen, unless the user has chosen one (a click that brings the window
    // forward chooses its row, which the timer must not take back).
    QTimer::singleShot(500, this, [this] {
        if (measures_->currentRow() < 0 && measures_->count() > 0)
            measures_->setCurrentRow(0);
    });
}

void TotalAnalys::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        Form_Activate();
}

void TotalAnalys::AutoAnalyse_Click()
{
    if (running())
        return;
    // After any start, stopped or not, OK lets the user choose which building the program goes on with.
    TemplateLoaded = true;
    if (!SettleUnhandledMeasures(work_, c_.prompt, c_.texts))
        return;
    if (const QString refusal = RunRefusal(work_, c_.texts); !refusal.isEmpty()) {
        c_.prompt.message(refusal);
        return;
    }
    storeWayOfWorking();
    start(&AutoAnalys);
}

void TotalAnalys::SingleAnalyse_Click()
{
    if (running())
        return;
    // Every measure alone is tried on one building: a combined building's zones would not be run at
    // all, and its figures would be the entered building's under the combined building's name.
    if (work_.CombinedBuilding) {
        c_.prompt.message(c_.texts.Strings(SingleOnEnteredBuildingText));
        return;
    }
    if (!SettleUnhandledMeasures(work_, c_.prompt, c_.texts))
        return;
    start(&Analys);
}

void TotalAnalys::start(TotalRunOutcome (*method)(TotalAnalysClass&, const TotalRunInputs&))
{
    stepwise_ = method == &AutoAnalys;
    // A combined building is read from its files here, before the run: its zones are the cases' buildings.
    combined_.reset();
    if (stepwise_ && work_.CombinedBuilding) {
        combined_ = compositeBuilding();
        if (!combined_)
            return;
    }
    building_ = c_.building();
    running_ = std::make_unique<TotalAnalysClass>(work_);
    // The price window's central prices, when they hold in every window, price the analysis too (and
    // stand in its result, the savings being worked out at them).
    if (const std::optional<CentralPrices> shared = c_.settings ? SharedCentralPrices(*c_.settings) : std::nullopt) {
        running_->PrisVärme = shared->heat;
        running_->PrisEl = shared->electricity;
        running_->PrisKyla = shared->cooling;
    }
    inputs_ = std::make_unique<TotalRunInputs>(c_.shared(), *building_);
    inputs_->combined = combined_;
    inputs_->threads = c_.threads;
    inputs_->cancel = &cancel_;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    inputs_->elapsed = [clock] { return clock->elapsed() / 1000; };
    // The run tells its progress on its own thread: the window takes it on its own. The window waits
    // for the run before it goes, and what is still posted to it goes with it.
    // What a run posts to the window is for that run alone: a run ended and taken by the window
    // (closing it, a test waiting for it) may still have posts on the way when the next one starts.
    const unsigned id = ++runNumber_;
    inputs_->progress = [this, id](const QString& line, float done) {
        QMetaObject::invokeMethod(
            this,
            [this, line, done, id] {
                // Progress told before the run ended may come after it: the end's line stands.
                if (!running() || id != runNumber_)
                    return;
                progress_->setText(line);
                bar_->setValue(int(done * 1000));
            },
            Qt::QueuedConnection);
    };
    // A combined building's zones, as they are calculated.
    zoneBar_->setValue(0);
    showRunPanel(true);
    showStepColumns(true);
    inputs_->zones = [this, id](float done) {
        QMetaObject::invokeMethod(
            this,
            [this, done, id] {
                if (running() && id == runNumber_)
                    zoneBar_->setValue(int(done * 1000));
            },
            Qt::QueuedConnection);
    };
    // The rows show as the cases that give them finish; the end's list stands when the run is over.
    inputs_->listed = [this, id](const TotalResultList& soFar) {
        QMetaObject::invokeMethod(
            this,
            [this, rows = soFar, id] {
                if (running() && id == runNumber_)
                    showList(rows);
            },
            Qt::QueuedConnection);
    };
    cancel_ = false;
    outcome_.reset();
    // The stepwise analysis runs with the main window aside, also after a stopped run brought it back.
    if (stepwise_ && c_.showMainWindow)
        c_.showMainWindow(false);
    setEditingEnabled(false);
    analyse_->setEnabled(false);
    single_->setEnabled(false);
    show_->setEnabled(false);
    reassess_->setEnabled(false);
    stop_->setEnabled(true);
    list_->setRowCount(0);
    failures_->clear();
    summary_->clear();
    worker_ = std::thread([this, method, id] {
        TotalRunOutcome out;
        try {
            out = method(*running_, *inputs_);
        } catch (const std::exception& e) {
            // An error of the run ends it; the window tells it.
            out.end = TotalRunOutcome::End::Cancelled;
            out.shown.push_back({QString::fromUtf8(e.what()), QString(), Buttons::Ok, Icon::Exclamation});
        }
        outcome_ = std::move(out);
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                if (id == runNumber_)
                    finish();
            },
            Qt::QueuedConnection);
    });
}

void TotalAnalys::CancelCalc_Click() { cancel_ = true; }

void TotalAnalys::waitForRun()
{
    if (worker_.joinable())
        worker_.join();
    finish();
}

void TotalAnalys::stopRun()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void TotalAnalys::showRunPanel(bool shown)
{
    bar_->setVisible(shown);
    zoneBar_->setVisible(shown && combined_ != nullptr);
    progress_->setVisible(shown);
}

void TotalAnalys::showStepColumns(bool shown)
{
    for (int c = 0; c <= 8; ++c)
        list_->setColumnHidden(c, !shown);
}

void TotalAnalys::finish()
{
    if (worker_.joinable())
        worker_.join();
    if (!outcome_)
        return;
    TotalRunOutcome out = std::move(*outcome_);
    outcome_.reset();
    const bool stoppedByUser = cancel_;
    stop_->setEnabled(false);
    zoneBar_->setValue(0);
    analyse_->setEnabled(true);
    single_->setEnabled(true);
    setEditingEnabled(true);
    reassess_->setEnabled(true);
    show_->setEnabled(true);
    showList(out.list);
    // What the cases said comes once, now that the run is over.
    for (const RecordingPrompt::Shown& s : out.shown)
        c_.prompt.message(s.text, Buttons::Ok, s.icon, s.title);
    if (out.end != TotalRunOutcome::End::Completed) {
        if (out.end == TotalRunOutcome::End::Refused)
            c_.prompt.message(out.refusal);
        // A stepwise analysis the user stopped gives the program back to the user: the main window
        // shows again behind this one.
        if (out.end == TotalRunOutcome::End::Cancelled && stoppedByUser && stepwise_ && c_.showMainWindow)
            c_.showMainWindow(true);
        // A stopped stepwise run takes its panel and its unfinished steps' columns away.
        if (out.end == TotalRunOutcome::End::Cancelled && stepwise_) {
            showRunPanel(false);
            showStepColumns(false);
        }
        bar_->setValue(0);
        running_.reset();
        return;
    }
    work_ = *running_;
    running_.reset();
    analysed_ = true;
    Sortera(work_, sortAfter_->isChecked() ? -1 : 0);
    finishedSeconds_ = out.seconds;
    summary_->setText(out.ResCoop);
    progress_->setText(out.finalLine);
    bar_->setValue(1000);
    // The bars go when the run is done; its last line stays.
    bar_->hide();
    zoneBar_->hide();
    const std::vector<StoredCase> cases = CasesToStore(building_, out, combined_.get());
    if (c_.storeCases)
        if (const std::optional<QStringList> paths = c_.storeCases(cases))
            NoteStoredCases(work_, cases, *paths, combined_.get());
    // The result window shows the steps of a stepwise run; the runs of the single-measure analysis are
    // in the list.
    showRunButtons();
    refreshCopies();
    if (stepwise_ && c_.openResult)
        c_.openResult(work_);
}

void TotalAnalys::priceStoredSteps()
{
    if (work_.AntalImplementeringar <= 0)
        return;
    if (const std::optional<CentralPrices> shared = c_.settings ? SharedCentralPrices(*c_.settings) : std::nullopt) {
        work_.PrisVärme = shared->heat;
        work_.PrisEl = shared->electricity;
        work_.PrisKyla = shared->cooling;
    }
    RevalueSteps(work_);
}

void TotalAnalys::showSummary()
{
    if (!summary_->text().isEmpty() && work_.AntalImplementeringar > 0)
        summary_->setText(RunSummary(work_, c_.texts));
}

void TotalAnalys::Reassess_Click()
{
    if (running() || work_.AntalImplementeringar <= 0)
        return;
    TemplateLoaded = true;
    analysed_ = true;
    // The stop rates judge the steps at the prices set now: the energies of the stored runs are priced
    // again, no step is calculated anew. The package is then the steps kept.
    priceStoredSteps();
    total_window::ReassessSteps(work_);
    PackageResults(work_);
    showSummary();
    Sortera(work_, sortAfter_->isChecked() ? -1 : 0);
    showRunButtons();
    if (c_.openResult)
        c_.openResult(work_);
}

void TotalAnalys::showList(const TotalResultList& list)
{
    const int rows = list.rows();
    list_->setRowCount(rows);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < rows && r < list.lists[std::size_t(c)].size(); ++r)
            list_->setItem(r, c, new QTableWidgetItem(list.lists[std::size_t(c)][r]));
    failures_->clear();
    failures_->addItems(list.lists[15]);
    list_->scrollToBottom();
}

void TotalAnalys::closeEvent(QCloseEvent* event)
{
    stopRun();
    finish();
    QDialog::closeEvent(event);
}

void TotalAnalys::done(int result)
{
    stopRun();
    finish();
    bool keep = result == QDialog::Accepted;
    const bool edited = EditValues;
    // Measures changed in the editor are not dropped without asking.
    if (!keep && EditValues) {
        const QStringList q = c_.texts.Strings(5198).split(u'|');
        keep = c_.prompt.message(q.value(0), Buttons::YesNo, Icon::Question, q.value(1)) == Answer::Yes;
    }
    EditValues = false;
    if (editor_)
        editor_->reject();
    QDialog::done(result);
    if (c_.showMainWindow)
        c_.showMainWindow(true);
    if (!keep)
        return;
    // Every measure of the copy goes back, however many there are.
    c_.analysis() = work_;
    if (edited && c_.analysisEdited)
        c_.analysisEdited();
    // A zone list chosen for the analysis is the program's combined building from now on.
    if (chosenZones_ && c_.storeZoneList)
        c_.storeZoneList(*chosenZones_);
    chosenZones_.reset();
    storeFavourites();
    // After a run or an opened template the user chooses which building the program goes on with.
    if ((analysed_ || TemplateLoaded) && c_.openReset)
        c_.openReset(c_.analysis());
}

}  // namespace kr7
