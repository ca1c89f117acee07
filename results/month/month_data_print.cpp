/*
 * Shows a finished table printout as a window and sends it to the print engine. The constructor
 * only lays out the widgets and prepares the timer; printing starts when load() is called, and the
 * timer it starts afterwards closes the window. The button's print works on a reduced copy, so
 * both prints draw on the same stored printout, while the sheet header is asked for anew each
 * time.
 */
#include "results/month/month_data_print.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "output/print/print_engine.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

MonthDataPrint::MonthDataPrint(PrintEngine& engine, std::function<SheetHeaderSource()> header, const Texts& texts,
                               MonthTablePrintout printout, QWidget* parent)
    : QWidget(parent), engine_(engine), header_(std::move(header)), texts_(texts), printout_(std::move(printout))
{
    setObjectName(QStringLiteral("MonthDataPrint"));
    setProperty("Tag", 6620);
    setWindowFlag(Qt::Window);
    // Closing deletes the page, whether the timer or the user closes it, so a plain pointer to it
    // must not be kept.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    SetFormLanguageTexts(*this, texts_);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(CloseAfterMs);
    // One timeout is enough, as the page is gone after it.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::close);
}

void MonthDataPrint::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* band = new QHBoxLayout;
    // The options the sheet was made for, as the window's frames showed them.
    auto* pane = Named(new QGroupBox(this), QStringLiteral("ControlPane"));
    auto* paneLayout = new QVBoxLayout(pane);
    for (const auto& [frame, chosen] : printout_.choices) {
        auto* line = new QLabel(frame + QStringLiteral(": ") + chosen, pane);
        paneLayout->addWidget(line);
    }
    band->addWidget(pane);
    band->addStretch(1);
    auto* print = Named(new QPushButton(this), QStringLiteral("Print"), 8227);
    connect(print, &QPushButton::clicked, this, [this] { Print_Click(); });
    band->addWidget(print, 0, Qt::AlignTop);
    layout->addLayout(band);
    // The table as it goes to paper.
    auto* table = Named(new QWidget(this), QStringLiteral("EnergiInSiff"));
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    grid->addWidget(Named(new QLabel(printout_.corner, table), QStringLiteral("Gruppnamn_4")), 0, 0);
    // Column 0 holds the row titles, so heading 0 and the first cell of each row stand in column
    // 1.
    for (std::size_t c = 0; c < printout_.heads.size(); ++c)
        grid->addWidget(Named(new QLabel(printout_.heads[c], table), QStringLiteral("MyLabel_%1").arg(c)), 0,
                        int(c) + 1, Qt::AlignRight);
    int r = 1;
    for (const MonthTablePrintout::Row& row : printout_.rows) {
        auto* title = new QLabel(row.title, table);
        // A label does not paint its background by itself; without this the row's colour set below
        // would not show.
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(row.colour));
        title->setPalette(palette);
        grid->addWidget(title, r, 0);
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            grid->addWidget(new QLabel(row.cells[c], table), r, int(c) + 1, Qt::AlignRight);
        ++r;
    }
    layout->addWidget(table);
}

void MonthDataPrint::load()
{
    // Calling an empty std::function throws, so a page without a header function prints with a
    // default header source.
    PrintMonthTable(engine_, header_ ? header_() : SheetHeaderSource{}, printout_);
    // Started after the print call returns, so the time spent printing does not count towards the
    // delay.
    timer_->start();
}

void MonthDataPrint::Print_Click()
{
    if (engine_.PrinterList.empty()) {
        engine_.prompt().message(texts_.Strings(2762), Buttons::Ok);
        return;
    }
    // The table alone, right under the sheet header. What the print needs is taken before the print
    // lets the pending events run, among which the page's own closing may be.
    MonthTablePrintout alone = printout_;
    // Only the copy loses its options; printout_ keeps them for the page and for printout().
    alone.choices.clear();
    PrintEngine& engine = engine_;
    const SheetHeaderSource header = header_ ? header_() : SheetHeaderSource{};
    // No member is read after this call, since the page may be deleted by the time it returns.
    PrintMonthTable(engine, header, alone, true);
}

}  // namespace kr7
