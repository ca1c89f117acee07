/*
 * Drives the preview window through its named buttons and its public commands, with a three-page
 * document recorded by a real printer object. The file dialog and the questions are answered
 * beforehand by the scripted prompt, so a test queues its answers, runs the save and then checks
 * what was shown and what lies in the temporary folder. Answers and shown messages pile up in the
 * prompt, so a test that saves twice clears it between the rounds. The checks cover page stepping,
 * the PDF ending, replacing, cancelling, a failed or full disk, and the window's place on the
 * screen.
 */
#include "output/print/print_preview_window.h"

#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/kept_file.h"
#include "core/ui/test_texts.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using namespace kr7::testing;

namespace {

PrintDocument threePages()
{
    // Without a sink EndDoc keeps the document in the printer, where lastDocument finds it; it is
    // returned as a copy because the printer ends with this function.
    Printer printer;
    for (int i = 1; i <= 3; ++i) {
        // A NewPage before the first drawing would start the job with a blank sheet and give four
        // pages.
        if (i > 1)
            printer.NewPage();
        // Set anew for each page: Box leaves the position at its far corner (20, 28.7), and
        // NewPage does not move it back.
        printer.CurrentX = 2;
        printer.CurrentY = 2;
        printer.Print(QStringLiteral("Sida %1").arg(i));
        printer.Box(1, 1, 20, 28.7);
    }
    printer.EndDoc();
    return *printer.lastDocument();
}

// The window refers to the texts and the prompt, so they are declared before it and destroyed
// after it.
struct PreviewFixture : ::testing::Test {
    QTemporaryDir folder;
    MapTexts texts{{9731, QStringLiteral("Förhandsgranskning")}, {9734, QStringLiteral("Spara som PDF")},
                   {9737, QStringLiteral("Sida")}, {9738, QStringLiteral("av")},
                   {9739, QStringLiteral("PDF-filen kunde inte skrivas.")},
                   {2359, QStringLiteral("Filen finns redan. Vill du ersätta den?")}};
    ScriptedPrompt prompt;
    PrintPreviewWindow window{threePages(), texts, prompt};

    // Gives null for an unknown object name, which is why the first test asserts the buttons
    // before it clicks them.
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString pageText() { return window.findChild<QLabel*>(QStringLiteral("PageNumber"))->text(); }
};

TEST_F(PreviewFixture, StepsThroughThePages)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Förhandsgranskning"));
    ASSERT_TRUE(button("PreviousPage") && button("NextPage") && button("SavePdf") && button("PrintPages") &&
                button("CloseButton"));
    EXPECT_EQ(window.pageIndex(), 0);
    EXPECT_EQ(pageText(), QStringLiteral("Sida 1 av 3"));
    EXPECT_FALSE(button("PreviousPage")->isEnabled());
    button("NextPage")->click();
    button("NextPage")->click();
    EXPECT_EQ(window.pageIndex(), 2);
    EXPECT_EQ(pageText(), QStringLiteral("Sida 3 av 3"));
    EXPECT_FALSE(button("NextPage")->isEnabled());
    window.nextPage();  // past the end stays on the last page
    EXPECT_EQ(window.pageIndex(), 2);
    button("PreviousPage")->click();
    EXPECT_EQ(window.pageIndex(), 1);
    // The page view paints the page (white sheet with ink) without complaint.
    const QImage shot = window.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    button("CloseButton")->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreviewFixture, SavesThePagesAsPdf)
{
    const QString path = folder.filePath(QStringLiteral("utskrift"));
    prompt.file(path);
    button("SavePdf")->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].kind, ScriptedPrompt::Kind::Save);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Spara som PDF"));
    QFile pdf(path + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" is part of the search, so that the "/Type /Pages" node of the
    // page tree is not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3);
}

// The file is always a PDF: a name without ".pdf" gets it (a Word document's name too, so no document of
// another kind is written over), and a PDF of the name so made is replaced only after a yes; a no writes
// nothing. A name typed with ".pdf" is the dialog's own to ask about.
TEST_F(PreviewFixture, SavingReplacesThePdfItsEndingNamesOnlyAfterAYes)
{
    for (const QString& typed : {QStringLiteral("utskrift"), QStringLiteral("utskrift.docx")}) {
        SCOPED_TRACE(typed.toStdString());
        // The old file lies at the name the save makes, for example "utskrift.docx.pdf" for a
        // typed "utskrift.docx".
        const KeptFile pdf(folder.filePath(typed + QStringLiteral(".pdf")));
        ASSERT_TRUE(pdf.kept());
        const auto kept = [&] { return pdf.kept(); };
        prompt.clear();
        prompt.file(folder.filePath(typed));
        prompt.answer(Answer::No);
        EXPECT_FALSE(window.saveAsPdf());
        EXPECT_TRUE(prompt.showed(texts.Strings(2359)));
        EXPECT_TRUE(kept());
        prompt.clear();
        prompt.file(folder.filePath(typed));
        prompt.answer(Answer::Yes);
        EXPECT_TRUE(window.saveAsPdf());
        EXPECT_FALSE(kept());
        // The name as typed must not appear beside the PDF.
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(typed)));
    }
    prompt.clear();
    // The ending counts in capitals too: one prompt, the file dialog, and no question about
    // "utskrift.PDF.pdf".
    prompt.file(folder.filePath(QStringLiteral("utskrift.PDF")));
    EXPECT_TRUE(window.saveAsPdf());
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(PreviewFixture, CancelledOrFailedSaveWritesNothing)
{
    prompt.file(std::nullopt);
    EXPECT_FALSE(window.saveAsPdf());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    prompt.clear();
    prompt.file(folder.filePath(QStringLiteral("missing/folder/x.pdf")));
    EXPECT_FALSE(window.saveAsPdf());
    EXPECT_TRUE(prompt.showed(QStringLiteral("PDF-filen kunde inte skrivas.")));
}

TEST_F(PreviewFixture, ASaveOnAFullDiskIsReportedAndKeepsTheOldFile)
{
    const QString path = folder.filePath(QStringLiteral("rapport.pdf"));
    const QByteArray old("%PDF old report");
    ASSERT_TRUE(putFileBytes(path, old));
    prompt.file(path);
    // Starts as true, so that the false checked below can come only from the save.
    bool saved = true;
    {
        // Room for the start of the file only.
        DiskFull full(2000);
        ASSERT_TRUE(full.active());
        saved = window.saveAsPdf();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(prompt.showed(QStringLiteral("PDF-filen kunde inte skrivas.")));
    EXPECT_TRUE(prompt.showed(QDir::toNativeSeparators(path)));
    EXPECT_EQ(fileBytes(path), old);
    // The old report is the sole file left, so the failed save leaves no partial or temporary file
    // behind.
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("rapport.pdf")});

    // With room again the same save succeeds.
    prompt.clear();
    prompt.file(path);
    EXPECT_TRUE(window.saveAsPdf());
    EXPECT_TRUE(fileBytes(path).startsWith("%PDF-"));
    // A whole PDF larger than 2000 bytes shows that the limit above really cut the save short.
    EXPECT_GT(fileBytes(path).size(), 2000);
}

}  // namespace

TEST_F(PreviewFixture, ThePreviewFitsTheScreenAndStaysInFrontAfterASave)
{
    window.show();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE(window.height(), screen.height() - 80);
    EXPECT_LE(window.width(), screen.width());
    // Another window takes the front while the file is chosen; the preview comes back in front.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    // Unless the other window is in front here, the last check would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    prompt.file(folder.filePath(QStringLiteral("front.pdf")));
    EXPECT_TRUE(window.saveAsPdf());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
}
