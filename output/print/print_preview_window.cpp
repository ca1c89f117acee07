/*
 * Shows a print document one page at a time and sends it to a PDF file or a printer. The page view
 * holds the current page index and paints that page scaled to fit; the window reads the index back
 * from the view to set its label and buttons. Paging goes through showPage, which keeps the index
 * in range before the view gets it. Saving and printing work on the whole document, whichever page
 * is shown.
 */
#include "output/print/print_preview_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

// ---------------------------------------------------------------------------------------------------
// Page view

PrintPageView::PrintPageView(const PrintDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("PageView"));
    // With the 8 pixel margin on each side in paintEvent, this size still leaves 284 × 384 for the
    // page, so the scale stays positive.
    setMinimumSize(300, 400);
}

// Takes the index unchecked; showPage does the clamping. The repaint is only scheduled here and
// happens when control is back in the event loop.
void PrintPageView::setPageIndex(int index)
{
    index_ = index;
    update();
}

void PrintPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QSizeF page = document_.pageSize;
    // An empty page size would make the scale below divide by zero, and a document without pages
    // has nothing to render, so only the background is painted.
    if (page.isEmpty() || document_.pageCount() == 0)
        return;
    // The whole page, as large as the view allows, centred.
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    // The smaller ratio keeps the proportions and lets the whole page fit. A 210 × 297 page in an
    // area of 420 × 891 gives min(2, 3) = 2 and is shown as 420 × 594, centred in height.
    const double k = std::min(area.width() / page.width(), area.height() / page.height());
    const QSizeF shown = page * k;
    const QRectF target(area.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    painter.fillRect(target, Qt::white);
    renderPage(document_, index_, painter, target);
}

// ---------------------------------------------------------------------------------------------------
// Window

PrintPreviewWindow::PrintPreviewWindow(PrintDocument document, const Texts& texts, Prompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(std::move(document)), texts_(texts), prompt_(prompt)
{
    setObjectName(QStringLiteral("PrintPreview"));
    setProperty("Tag", 9731);
    setWindowTitle(QStringLiteral("Förhandsgranskning"));
    // A page's proportions, as tall as the screen allows with room for the window's frame and the
    // desktop's panels.
    int height = 900;
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - 80);
    // The lower bound is applied last, so it wins on a low screen. With 800 available the height
    // is 720 and the width 720 * 7 / 9 = 560.
    height = std::max(height, 400);
    resize(height * 7 / 9, height);

    // The view gets the member document_, as the constructor's parameter has already been moved
    // from.
    view_ = new PrintPageView(document_, this);
    pageLabel_ = Named(new QLabel(this), QStringLiteral("PageNumber"));
    previous_ = Named(new QPushButton(QStringLiteral("Föregående sida"), this), QStringLiteral("PreviousPage"), 9732);
    next_ = Named(new QPushButton(QStringLiteral("Nästa sida"), this), QStringLiteral("NextPage"), 9733);
    save_ = Named(new QPushButton(QStringLiteral("Spara som PDF"), this), QStringLiteral("SavePdf"), 9734);
    print_ = Named(new QPushButton(QStringLiteral("Skriv ut"), this), QStringLiteral("PrintPages"), 9735);
    close_ = Named(new QPushButton(QStringLiteral("Stäng"), this), QStringLiteral("CloseButton"), 9736);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(pageLabel_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);

    connect(previous_, &QPushButton::clicked, this, &PrintPreviewWindow::previousPage);
    connect(next_, &QPushButton::clicked, this, &PrintPreviewWindow::nextPage);
    // The bool results are dropped for clicks; a failed write or print is told to the user by a
    // message instead.
    connect(save_, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    connect(print_, &QPushButton::clicked, this, [this] { printPages(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    SetFormLanguageTexts(*this, texts_);
    // Printing to paper needs a printer of the system; the PDF file is always offered.
    print_->setEnabled(!QPrinterInfo::availablePrinterNames().isEmpty());
    // Comes last because it reads the index from the view and sets the label and buttons, which
    // must all exist by now.
    updateControls();
}

int PrintPreviewWindow::pageIndex() const
{
    return view_->pageIndex();
}

void PrintPreviewWindow::showPage(int index)
{
    // The floor of 0 keeps the bounds valid for an empty document, since std::clamp is undefined
    // when the upper bound is below the lower. With 5 pages, index 7 becomes 4 and -1 becomes 0.
    const int last = std::max(0, document_.pageCount() - 1);
    view_->setPageIndex(std::clamp(index, 0, last));
    // Must follow setPageIndex, or the label and buttons would still describe the page just left.
    updateControls();
}

void PrintPreviewWindow::previousPage()
{
    showPage(pageIndex() - 1);
}

void PrintPreviewWindow::nextPage()
{
    showPage(pageIndex() + 1);
}

// Pages are numbered from 1 for the user but from 0 in the view; an empty document shows 0 of 0.
// On the last of 3 pages the index is 2, and 2 + 1 < 3 fails, so the next button is disabled. The
// print button is not touched here, as the constructor sets it from the list of printers.
void PrintPreviewWindow::updateControls()
{
    const int count = document_.pageCount();
    pageLabel_->setText(QStringLiteral("%1 %2 %3 %4")
                            .arg(texts_.Strings(9737))
                            .arg(count == 0 ? 0 : pageIndex() + 1)
                            .arg(texts_.Strings(9738))
                            .arg(count));
    previous_->setEnabled(pageIndex() > 0);
    next_->setEnabled(pageIndex() + 1 < count);
    save_->setEnabled(count > 0);
}

// Returns true only once the PDF is written. A cancelled dialog gives false without a message, a
// failed write gives false after one. The scope guard runs on every return, thus also after the
// error message has been closed.
bool PrintPreviewWindow::saveAsPdf()
{
    // The file dialog and its messages leave the preview in front, where the user was.
    const auto backInFront = qScopeGuard([this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    FileChoice choice;
    choice.title = texts_.Strings(9734);
    choice.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A blank name falls back to KR7.pdf, and spaces at either end are cut before the ending is
    // added.
    choice.fileName = (fileName_.trimmed().isEmpty() ? QStringLiteral("KR7") : fileName_.trimmed()) + QStringLiteral(".pdf");
    choice.filter = QStringLiteral("PDF (*.pdf)");
    // The file is always a PDF: a name without ".pdf" gets it, and a PDF of the name so made is replaced
    // only after a yes.
    const std::optional<QString> chosen =
        SaveFileEndingWith(prompt_, choice, QStringLiteral(".pdf"), texts_.Strings(FileExistsQuestionText));
    if (!chosen || chosen->trimmed().isEmpty())
        return false;
    const QString& path = *chosen;
    QString reason;
    if (!writePdf(document_, path, &reason)) {
        QString text = texts_.Strings(9739) + QLatin1Char('\n') + QDir::toNativeSeparators(path);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        prompt_.message(text, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

bool PrintPreviewWindow::printPages()
{
    // Declared first, so it is destroyed last: the window is raised after the print dialog below
    // is gone.
    const auto backInFront = qScopeGuard([this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    // The printers are read again at each call, since they may have changed after the constructor
    // set the print button.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty() || document_.pageCount() == 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // The document's own printer is preselected only if the system still has it; otherwise
    // QPrinter keeps the one it started with.
    if (printers.contains(document_.deviceName))
        printer.setPrinterName(document_.deviceName);
    // The dialog writes the user's choices into this same printer object, which printDocument then
    // uses, so it has to be accepted first.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!printDocument(document_, printer)) {
        prompt_.message(texts_.Strings(9740), Buttons::Ok, Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace kr7
