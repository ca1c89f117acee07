// The program's own preview of an ended print job: the pages one at a time, stepping between them,
// saving them as a PDF file, sending them to a system printer, and closing.
#pragma once

#include "output/print/print_engine.h"

#include "core/ui/form_translation.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

// The page itself, drawn from the document's recorded commands and fitted into the widget.
class PrintPageView : public QWidget {
    Q_OBJECT
public:
    PrintPageView(const PrintDocument& document, QWidget* parent = nullptr);
    void setPageIndex(int index);
    int pageIndex() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PrintDocument& document_;
    int index_ = 0;
};

class PrintPreviewWindow : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    // The window keeps its own copy of the document. `texts` must outlive the window.
    PrintPreviewWindow(PrintDocument document, const Texts& texts, Prompt& prompt, QWidget* parent = nullptr);

    const PrintDocument& document() const { return document_; }
    // The page shown, from 0.
    int pageIndex() const;
    void showPage(int index);

    // The commands of the window's buttons.
    void previousPage();
    void nextPage();
    // Asks for a file name ("PDF (*.pdf)") and writes the pages there; false when cancelled or failed
    // (a failure is shown).
    bool saveAsPdf();
    // The name the save offers for the file, without its extension: the project's name ("KR7" while
    // the project has none).
    void setFileName(const QString& baseName) { fileName_ = baseName; }
    // Sends the pages to a system printer chosen in the print dialog; false when there is none, the
    // user cancels or the printer fails (a failure is shown).
    bool printPages();

    // The page line is composed of texts: it is composed again in the language chosen now.
    void followLanguage() override { updateControls(); }

private:
    void updateControls();

    PrintDocument document_;
    QString fileName_;
    const Texts& texts_;
    Prompt& prompt_;
    PrintPageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kr7
