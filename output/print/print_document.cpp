// Writing an ended print job to PDF and sending it to a system printer.
#include "output/print/print_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace kr7 {

namespace {

void setPageOf(const PrintDocument& document, QPrinter& printer)
{
    const QSizeF mm = document.pageSizeMillimetres();
    const QPageSize size(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QPageLayout::Orientation orientation =
        mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(true);
}

}  // namespace

bool printDocument(const PrintDocument& document, QPrinter& printer)
{
    if (document.pageCount() == 0)
        return false;
    setPageOf(document, printer);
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
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (document.pageCount() == 0)
        return fail(QStringLiteral("The document has no pages."));
    const QFileInfo target(path);
    if (path.isEmpty() || target.fileName().isEmpty())
        return fail(QStringLiteral("No file name was given."));
    if (target.exists() && !target.isFile())
        return fail(QStringLiteral("%1 is not a file.").arg(QDir::toNativeSeparators(path)));
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("The folder of %1 does not exist.").arg(QDir::toNativeSeparators(path)));

    // Written beside the target under a name of its own, renamed over the target when complete.
    const QString temporary = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    bool ok = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printer.setCreator(QStringLiteral("KR7"));
        printer.setDocName(target.completeBaseName());
        ok = printDocument(document, printer);
    }
    const QFileInfo written(temporary);
    if (!ok || !written.exists() || written.size() == 0) {
        QFile::remove(temporary);
        return fail(QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()), ec);
    if (ec) {
        QFile::remove(temporary);
        return fail(QStringLiteral("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(path), QString::fromStdString(ec.message())));
    }
    return true;
}

}  // namespace kr7
