// Makes the program's manual: reads its source (a small Markdown subset, UTF-8) and lays it out on A4
// pages through the program's own print layer, which writes the PDF. The build runs it for each
// language; the program's help menu opens the result.
//
//   make_manual SOURCE.md OUTPUT.PDF
//
// The source: "# " the title, "## " a chapter (listed in the contents with its page), "### " a section,
// "- " a bullet, "1. " a numbered step, a line of its own that starts with "|" a table row (cells
// separated by "|"), "![caption](file.png)" a picture (the file relative to the source's folder, at the
// scale of the screen it was taken from, the caption below it), an empty line between paragraphs.
// "**text**" is bold within a line. Lines of a paragraph or an item run on until an empty line or the
// next block. A picture whose file cannot be read stops the making.
#include "tools/manual/manual_layout.h"

#include "output/print/print_engine.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // No display is needed: the fonts are measured and drawn off-screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_manual SOURCE.md OUTPUT.PDF\n");
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s: %s\n", qPrintable(args[1]), qPrintable(source.errorString()));
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());
    const kr7::manual::Document document = kr7::manual::Parse(text, QFileInfo(args[1]).absolutePath());
    if (document.blocks.empty()) {
        std::fprintf(stderr, "make_manual: %s holds no text\n", qPrintable(args[1]));
        return 1;
    }
    if (const QStringList missing = kr7::manual::MissingPictures(document); !missing.isEmpty()) {
        std::fprintf(stderr, "make_manual: %s names pictures that cannot be read: %s\n", qPrintable(args[1]),
                     qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    kr7::Printer printer;
    const int pages = kr7::manual::Lay(document, printer);
    const std::optional<kr7::PrintDocument>& pdf = printer.lastDocument();
    QString error;
    if (pages < 1 || !pdf || !kr7::writePdf(*pdf, args[2], &error)) {
        std::fprintf(stderr, "make_manual: cannot write %s: %s\n", qPrintable(args[2]), qPrintable(error));
        return 1;
    }
    std::printf("make_manual: %s, %d pages\n", qPrintable(args[2]), pages);
    return 0;
}
