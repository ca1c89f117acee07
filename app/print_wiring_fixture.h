// The started program with File > Print at hand: a test answers the print dialog while it is shown, and
// reads what the print run handed to the preview.
#pragma once

#include "app/wiring_fixture.h"

#include "core/testing/joined_lines.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace kr7::testing {

class PrintWiredProgram : public WiredProgram {
protected:
    explicit PrintWiredProgram(QStringList folders = basicData()) : WiredProgram(std::move(folders)) {}

    // Runs `inDialog` on the print dialog once File > Print has shown it; a dialog still open afterwards
    // is cancelled.
    void printFromMenu(const std::function<void(PrintView&)>& inDialog)
    {
        bool seen = false;
        // The dialog lets events run while it sets itself up: the check waits until it is shown.
        std::function<void()> check = [&] {
            auto* view = qobject_cast<PrintView*>(QApplication::activeModalWidget());
            if (!view) {
                QTimer::singleShot(10, check);
                return;
            }
            seen = true;
            inDialog(*view);
            if (view->isVisible())
                view->findChild<QPushButton*>(QStringLiteral("Chancel_button"))->click();
        };
        QTimer::singleShot(0, check);
        choose("MNUPrint");
        EXPECT_TRUE(seen);
    }
    // Ticks every page kind of the Indata tab (Sätt alla), and the results and the diagrams of every day
    // type and day part too; with clearAuto every kind is printed also where its Auto box would leave out
    // a page without content.
    static void tickEveryKind(PrintView& v, bool clearAuto)
    {
        v.SetAll->click();
        for (QCheckBox* box : v.findChildren<QCheckBox*>()) {
            const QString n = box->objectName();
            if ((n.startsWith(QLatin1String("Qption_")) || n.startsWith(QLatin1String("DurationCheck_"))) && !box->isHidden()
                && box->isEnabled() && !box->isChecked())
                box->click();
            if (clearAuto && n.startsWith(QLatin1String("AutoPrint_")) && box->isChecked() && box->isEnabled())
                box->click();
        }
    }

    // Ticks the page kinds named by their check boxes and prints.
    void printKinds(const QStringList& boxes)
    {
        printFromMenu([&boxes](PrintView& view) {
            for (const QString& name : boxes) {
                auto* box = view.findChild<QCheckBox*>(name);
                EXPECT_TRUE(box && box->isEnabled()) << name.toStdString();
                if (box)
                    box->click();
            }
            view.Ok_button->click();
        });
    }
    QString T(int n) { return app->settings().Language().Strings(n); }
    static QStringList pageTexts(const PrintDocument& d, int page)
    {
        QStringList t;
        for (const PageOp& op : d.pages[std::size_t(page)].ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
    // The texts of a page, and beside them every run of up to four consecutive ones joined with blanks:
    // a text broken into lines to keep a size that reads on paper reads whole.
    static QStringList pageReads(const PrintDocument& d, int page) { return WithLinesJoined(pageTexts(d, page)); }
    // With KR7_SCREENSHOTS set, the pages as pictures for a look, numbered from `first`.
    static void savePages(const PrintDocument& d, const QString& name, int width = 1000, int first = 0)
    {
        const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        for (int i = 0; i < d.pageCount(); ++i)
            renderPageImage(d, i, width).save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(name).arg(i + first)));
    }
};

// The text pdftotext reads from a PDF file with the option given ("-layout", "-raw", "-bbox").
inline QString PdfToText(const QString& pdf, const QString& option)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {option, pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext did not finish on " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The document written to a PDF file and read back with the pdftotext option given; empty (and the test
// failed) when the file cannot be written.
inline QString WrittenPdfText(const PrintDocument& document, const QString& pdf, const QString& option)
{
    QString error;
    if (!writePdf(document, pdf, &error)) {
        ADD_FAILURE() << "writing " << pdf.toStdString() << ": " << error.toStdString();
        return {};
    }
    return PdfToText(pdf, option);
}

// The laid-out text of the document's PDF, written to the path given; empty (and the test failed) when the
// file cannot be written or read back.
inline QString PdfLayoutText(const PrintDocument& document, const QString& pdf)
{
    return WrittenPdfText(document, pdf, QStringLiteral("-layout"));
}

// The text of the document's PDF in the order it was drawn, every run of blanks and line ends made one
// blank: a text broken into lines reads whole. Empty (and the test failed) when the file cannot be
// written or read back.
inline QString PdfReadingText(const PrintDocument& document, const QString& pdf)
{
    return WrittenPdfText(document, pdf, QStringLiteral("-raw")).simplified();
}

// A word of a PDF read back from its word boxes: its page (from 0), its size in points on the sheet and
// the top of its box in centimetres from the sheet's top edge.
struct PdfWord {
    int page = 0;
    QString text;
    double points = 0;
    double topCm = 0;
};

namespace pdf_words_detail {

// The words of a PDF file with the heights of their boxes in points, as pdftotext lays them out.
inline std::vector<PdfWord> wordBoxes(const QString& pdf)
{
    const QString html = PdfToText(pdf, QStringLiteral("-bbox"));
    static const QRegularExpression word(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = -1;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const double top = m.captured(2).toDouble(), bottom = m.captured(4).toDouble();
        words.push_back({page, m.captured(5), bottom - top, top / 72.0 * 2.54});
    }
    return words;
}

}  // namespace pdf_words_detail

// The words of the document's PDF (written to the path given) with their sizes on the sheet. A word's box
// is as high as its font's ascent and descent; a text of known size, written straight to a PDF in the
// same font, gives the ratio.
inline std::vector<PdfWord> PdfWords(const PrintDocument& document, const QString& pdf)
{
    const QString known = pdf + QStringLiteral(".known.pdf");
    constexpr double KnownPoints = 20;
    {
        QPdfWriter writer(known);
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(KnownPoints);
        painter.setFont(font);
        painter.drawText(QPointF(100, 100), QStringLiteral("Known"));
    }
    const std::vector<PdfWord> reference = pdf_words_detail::wordBoxes(known);
    QFile::remove(known);
    if (reference.size() != 1 || !(reference[0].points > 0)) {
        ADD_FAILURE() << "the text of known size does not read back";
        return {};
    }
    const double boxPerPoint = reference[0].points / KnownPoints;
    QString error;
    if (!writePdf(document, pdf, &error)) {
        ADD_FAILURE() << "writing " << pdf.toStdString() << ": " << error.toStdString();
        return {};
    }
    std::vector<PdfWord> words = pdf_words_detail::wordBoxes(pdf);
    for (PdfWord& w : words)
        w.points /= boxPerPoint;
    return words;
}

}  // namespace kr7::testing
