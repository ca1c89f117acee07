// Writing an ended print job to PDF and sending it to a system printer.
#include "output/print/print_engine.h"

#include "core/files/safe_write.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kr7 {

namespace {

// The document's page without margins: the pages carry their own.
QPageLayout pageLayoutOf(const PrintDocument& document)
{
    // A page size is upright by definition and the orientation turns it: a sheet on its side is the
    // upright size turned, or the PDF would come out upright with the page drawn across its top half.
    const QSizeF mm = document.pageSizeMillimetres();
    const bool turned = mm.width() > mm.height();
    const QPageSize size(turned ? mm.transposed() : mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QPageLayout::Orientation orientation = turned ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

bool printDocument(const PrintDocument& document, QPrinter& printer)
{
    if (document.pageCount() == 0)
        return false;
    printer.setPageLayout(pageLayoutOf(document));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        renderPage(document, i, painter, QRectF(QPointF(0, 0), QSizeF(paper.width(), paper.height())));
    }
    return painter.end();
}

bool writePdf(const PrintDocument& document, const QString& path, QString* error)
{
    if (error)
        error->clear();
    if (document.pageCount() == 0 || path.isEmpty())
        return false;

    // The pages are made in memory and go to the disk through the safe writer: the PDF engine writes
    // its file without checking each write, so a full disk would leave a cut-off file that passes for
    // a complete one. Written this way, a failed write keeps the old file and is reported.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("KR7"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setResolution(1200);
        writer.setPageLayout(pageLayoutOf(document));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        const QRectF paper(0, 0, writer.width(), writer.height());
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0 && !writer.newPage()) {
                painter.end();
                return false;
            }
            renderPage(document, i, painter, paper);
        }
        if (!painter.end())
            return false;
    }
    if (pdf.data().isEmpty())
        return false;
    return WriteFileSafely(path, pdf.data(), error);
}

}  // namespace kr7
