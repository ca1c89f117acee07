// The started program with File > Print at hand: a test answers the print dialog while it is shown, and
// reads what the print run handed to the preview.
#pragma once

#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace kr7::testing {

class PrintWiredProgram : public WiredProgram {
protected:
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

// The laid-out text of the document's PDF, written to the path given; empty (and the test failed) when the
// file cannot be written or read back.
inline QString PdfLayoutText(const PrintDocument& document, const QString& pdf)
{
    QString error;
    if (!writePdf(document, pdf, &error)) {
        ADD_FAILURE() << "writing " << pdf.toStdString() << ": " << error.toStdString();
        return {};
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext did not finish on " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace kr7::testing
