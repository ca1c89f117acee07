// The print engine: the printer with its drawing surface and its recorded pages, the off-screen preview
// page, and the print state of a run (page coordinates, output target, progress count and the text
// boxes that every printed report is built from).
//
// Positions of the print routines are centimetres on a logical page ("page units"), x to the right and
// y downwards. The routines draw on one target, chosen anew at every call: the preview page while the
// print settings' `preview` flag is set, otherwise the printer. The printer records each page as a list
// of drawing commands in its own device units (an A4 sheet at a fixed resolution); `EndDoc` hands the
// finished document to the sink that the application sets, and the same pages can then be shown in the
// preview window, written to PDF or sent to a system printer.
#pragma once

#include "core/base/array.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace kr7 {

class PictureBox;
class ProgramSettings;
class Prompt;
class PrinterProp;
class PrintView;
struct PrintViewContext;

// One drawing command of a recorded page, in the device units of its page. Colours are colour numbers
// of the program (blue × 65536 + green × 256 + red); font sizes are points.
struct PageOp {
    enum class Kind { Text, Line, Box, FilledBox, Image, Ellipse, FilledEllipse };
    Kind kind = Kind::Text;
    QLineF line;          // Line
    QRectF rect;          // Box, FilledBox, Image, the ellipses' boxes; Text: the text's box (top left is the print position)
    QString text;         // Text
    QString fontName;     // Text
    double fontSize = 0;  // Text, points
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    std::uint32_t color = 0;
    double penWidth = 1;  // Line, Box, Ellipse: device units
    bool dotted = false;  // Line, Box, Ellipse
    QImage image;         // Image
};

// The commands of one page, in drawing order.
struct PrintPage {
    std::vector<PageOp> ops;
};

// A finished print job: its pages and their size.
struct PrintDocument {
    QString deviceName;          // the printer the job was made for
    QSizeF pageSize;             // device units
    double resolution = 600.0;   // device units per inch
    std::vector<PrintPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The page size in millimetres.
    QSizeF pageSizeMillimetres() const;
};

// The margin, in centimetres, kept free on every side of a printed, previewed or saved page.
inline constexpr double PageMarginCm = 0.6;
// The share of its sheet that a page of the given size (centimetres) is drawn on, inside those margins.
// Texts keep their size in points on the sheet all the same: only the places and lines move closer.
double PageShrink(QSizeF pageCm);

// The smallest size, in points on the sheet, that fitting a text to its box lowers it to (a text given
// smaller keeps its size): a text still too wide at this size is broken into lines instead.
inline constexpr double ReadableFontSize = 8.0;
// The size that fitting a text given at `size` stops at.
inline double FittingFloor(double size) { return std::min(size, ReadableFontSize); }

// Draws page `index` of the document into `target` (device pixels of the painter's device), scaled to
// fit its width. Fonts keep their size relative to the page on any device.
void renderPage(const PrintDocument& document, int index, QPainter& painter, const QRectF& target);
// The page drawn into an image of the given width (height from the page's aspect), white background.
QImage renderPageImage(const PrintDocument& document, int index, int widthPixels);

// Writes the pages to a PDF file. The file takes the target's place only when every byte reached the
// disk, so a failed write (a full disk, a folder that is missing or not writable) leaves an existing
// file untouched. False when the document has no page or the file could not be written; `error` then
// holds the system's reason when there is one.
bool writePdf(const PrintDocument& document, const QString& path, QString* error = nullptr);
// Sends the pages to a printer that the caller has set up (QPrintDialog or a printer name). False when
// the printer cannot be painted on.
bool printDocument(const PrintDocument& document, QPrinter& printer);

// The drawing surface that the printer and the preview page share: a user coordinate system over the
// device, the current position, the font, the line width, text measuring and the drawing commands.
// Coordinates are user units of the surface; drawing is recorded as page commands in device units.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The user coordinate system: the unit becomes the centimetre, with (left, top) at the top left
    // corner of the page.
    void setScaleCentimetres(double left, double top);
    // A custom coordinate system: (x1, y1) at the top left corner, (x2, y2) at the bottom right corner.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    // The page width and height in the current unit.
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    double CurrentX = 0.0;
    double CurrentY = 0.0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.0;  // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    std::int16_t DrawWidth = 1;  // device units
    std::int16_t DrawStyle = 0;  // the lines drawn next: 0 solid, 2 dotted
    std::uint32_t ForeColor = 0;  // colour number of the texts printed next

    // Text width and height in the current font, in user units.
    double TextWidth(const QString& text) const;
    // The text broken at its blanks into lines no wider than `width` (user units divided by `scale`) in
    // the current font; a word wider than that stays whole on a line of its own.
    QStringList BreakIntoLines(const QString& text, double width, double scale = 1.0) const;
    double TextHeight(const QString& text) const;

    // Prints a text with its top left corner at the current position. With newLine the position then
    // moves to the left edge of the next line, otherwise to the end of the text.
    void Print(const QString& text, bool newLine = true);
    // A line, an outlined box, a filled box (corners in user units, colour number); the position ends at
    // (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color = 0);
    void Box(double x1, double y1, double x2, double y2, std::uint32_t color = 0);
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color);
    // A circle by its centre and its radius in horizontal user units, outlined or filled with the colour.
    void Circle(double x, double y, double radius, std::uint32_t color, bool filled = false);
    // Paints an image stretched over the box (left, top, width, height) in user units.
    void PaintPicture(const QImage& image, double left, double top, double width, double height);

    // The device: size in device units and device units per inch.
    QSizeF deviceSize() const { return deviceSize_; }
    double resolution() const { return resolution_; }
    // User coordinates to device units.
    QPointF toDevice(double x, double y) const;

protected:
    PrintSurface(QSizeF deviceSize, double resolution);
    // How much larger a text is on this surface than its font size says: a page laid smaller on its
    // sheet measures its texts larger, so that they come out at their size on the sheet.
    virtual double fontScale() const { return 1.0; }
    // Receives every drawing command.
    virtual void record(PageOp op) = 0;
    // A new device size; the unit becomes the centimetre again, the top left corner staying.
    void setDeviceSize(QSizeF deviceSize);

private:
    QFont currentFont() const;
    QSizeF deviceSize_;
    double resolution_;
    double scaleLeft_ = 0.0;
    double scaleTop_ = 0.0;
    double scaleWidth_ = 1.0;
    double scaleHeight_ = 1.0;
};

// The printer: one print job at a time over an A4 sheet recorded at 600 device units per inch. The job
// starts with the first drawing; `NewPage` ends the page (a page is only begun when something is drawn on
// it, so `NewPage` directly before `EndDoc` adds no blank page), `EndDoc` ends the job and hands the
// document to the sink, `KillDoc` abandons it. The surface settings stay from job to job.
class Printer : public PrintSurface {
public:
    using Sink = std::function<void(const PrintDocument&)>;

    Printer();

    // The device name of the printer that jobs are made for.
    QString DeviceName;

    // Where ended documents go. Without a sink the printer keeps the last one (lastDocument).
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // The last document ended while no sink was set; nothing before the first or after a KillDoc.
    const std::optional<PrintDocument>& lastDocument() const { return last_; }
    void clearLastDocument() { last_.reset(); }

    // The number of the page being drawn (1 for the first page of a job).
    int Page() const;
    bool jobActive() const { return active_; }
    // The commands recorded so far on the page being drawn (empty when no page is begun).
    const std::vector<PageOp>& currentPageOps() const;

    void NewPage();
    void EndDoc();
    void KillDoc();

    // The sheet of the jobs that follow: A4 upright (the default) or on its side. The unit becomes the
    // centimetre of the turned sheet. A job already begun keeps its sheet: false then, and nothing changes.
    bool setLandscape(bool landscape);
    bool landscape() const { return deviceSize().width() > deviceSize().height(); }

protected:
    void record(PageOp op) override;
    double fontScale() const override;

private:
    Sink sink_;
    std::optional<PrintDocument> last_;
    std::vector<PrintPage> pages_;
    bool active_ = false;
    bool pageOpen_ = false;
};

// The preview page: a white off-screen picture of 21.1 by 29.4 cm at 96 pixels per inch, drawn on with
// the same surface as the printer. Its coordinate system comes from InitPrint.
class PreviewPage : public PrintSurface {
public:
    PreviewPage();
    // Clears the drawing (white) and the recorded commands.
    void Cls();
    const QImage& picture() const { return image_; }
    const std::vector<PageOp>& ops() const { return ops_; }

protected:
    void record(PageOp op) override;

private:
    QImage image_;
    std::vector<PageOp> ops_;
};

// One image slot of the preview page: its picture, stretched over (Left, Top, Width, Height) in the
// page's units, shown when Visible.
struct ImageSlot {
    QImage Picture;
    double Left = 0.0;
    double Top = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    bool Visible = false;
};

// The form that carries the preview page `Page` and its eleven image slots `CopyX`(0..10). It is never
// shown; it exists from its first use to the end of the run.
class PrePrintForm {
public:
    PrePrintForm();
    PreviewPage Page;
    Array<ImageSlot> CopyX;  // 0..10; another number raises the subscript error
    // The page with its visible slots drawn over it.
    QImage composed() const;
};

// The print state of a run, owned by the application object: the printer, the preview page, the progress
// count, the printer table, and the print routines that the report pages use.
class PrintEngine {
public:
    // Asked for a printer when a paper job starts with SelectedPrinter 1: the table and the current
    // index; returns the chosen index, or nothing to keep the current printer.
    using PrinterChoice = std::function<std::optional<int>(const std::vector<QString>& table, int current)>;

    // `dialogParent` parents the print dialog and the printer choice (may be null).
    PrintEngine(ProgramSettings& settings, Prompt& prompt, QWidget* dialogParent = nullptr);
    ~PrintEngine();
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    ProgramSettings& settings() const { return settings_; }
    Prompt& prompt() const { return prompt_; }
    PrinterProp& prints() const;

    Printer& printer() { return printer_; }
    // The preview form, created on first use.
    PrePrintForm& prePrintForm();
    bool hasPrePrintForm() const { return bool(prePrintForm_); }
    // The print dialog, created (hidden) on first use; its creation runs its load and activation set-up.
    PrintView& printview();
    bool hasPrintview() const { return bool(printview_); }
    // Drops the dialog (it is deleted once control is back in the event loop); the next use loads a new
    // one with the start state of its controls.
    void unloadPrintview();
    // What the dialog reads of the program and the pages it prints (set by the application).
    void setPrintViewContext(const PrintViewContext& context);

    // The output target: the preview page while `preview` is set, otherwise the printer.
    PrintSurface& target();

    // The printer table: installed printers and the built-in PDF entry, which is always last, so the
    // table is never empty (at most 513 entries); ActivePrinterIndex is the current one. Filled on
    // construction; refillPrinterList reads the system again and keeps the current printer by name.
    std::vector<QString> PrinterList;
    std::int16_t ActivePrinterIndex = 0;
    void refillPrinterList();
    // The name of the built-in PDF entry.
    static QString pdfPrinterName();
    // Replaces the printer choice (tests; the default is a small modal list).
    void setPrinterChoice(PrinterChoice choice) { printerChoice_ = std::move(choice); }
    // The main window's printer dialog: the printer of the next paper job. False when the user cancelled
    // it; the current printer then stays.
    bool ShowPrinter();

    // Progress of a print run.
    std::int16_t ProgressStepCount = 0;
    std::int16_t ProgressShown = 0;
    std::int16_t ProgressPageIndex = 0;
    // True keeps all pages of a printout in one job (on at start-up).
    std::int16_t KeepAllPages = 1;
    // Placement of a diagram on paper: 1 full width, 2 left half, 3 right half.
    float GraphPagePos = 0.0f;

    // Starts a print job: sets the page frame in the print settings and prepares the target. A print font
    // the printer lacks is named in a message and replaced by the printer's first font for the job; a
    // failure is shown (title text 2730) and ends the set-up where it came.
    void InitPrint();
    // The fonts of a printer that names them; without a list every font is printable (the pages are
    // PDF, where the system substitutes a font it lacks).
    void setPrinterFonts(std::function<QStringList()> fonts) { printerFonts_ = std::move(fonts); }

    // Page coordinate to device coordinate, clamped to the printable area; a clamped value is written back.
    float PageX(double& x);
    float PageX(float& x);
    float PageY(double& y);
    float PageY(float& y);
    // Places a span inside the printable area and sets the target's position to its scaled start.
    bool PrintSetX(double& start, double& end);
    bool PrintSetX(float& start, float& end);
    bool PrintSetY(double& start, double& end);
    bool PrintSetY(float& start, float& end);

    // Counts one drawing step and moves the progress bar of the print dialog. Never throws.
    void PrintProgressStep() noexcept;

    // Text boxes: one line of text in the box (x, y, width, height), shrunk to fit the width, with frame
    // style 1 (filled white, outlined), 2 (inner box filled white, box and inner box outlined) or none.
    // PrintText prints label & " : " & value, or the label alone when the value is empty.
    void PrintText(const QString& label, const QString& value, double x, double y, double width, double height,
                   double fontSize, bool bold, bool italic, double drawWidth, double frame);
    // One text; frame style 1 fills the box white, 2 the inner box; it draws no outlines.
    void PrintTextLine(const QString& text, double x, double y, double width, double height, double fontSize,
                       bool bold, bool italic, double drawWidth, double frame);

    // A picture at (left, top) in page units; width 0: its own width; height 0: keeps its aspect. On
    // paper it is painted on the printer, in preview mode it fills image slot `slot`.
    void PrintPicture(PictureBox& box, double& left, double& top, std::int16_t& slot, double& width, double& height);
    // The same for an image whose own size in page units is given.
    void PrintPicture(const QImage& image, double imageWidth, double imageHeight, double& left, double& top,
                      std::int16_t& slot, double& width, double& height);
    // A picture placed in page units, those the texts of a page are placed in (`PageX`, `PageY`): its corner
    // and size take the page scale, so that it stands where the texts around it are. Width 0: its own
    // width; height 0: keeps its aspect.
    void PrintPictureOnPage(const QImage& image, double imageWidth, double imageHeight, double left, double top,
                            std::int16_t slot, double width, double height);
    // Puts a picture into image slot `slot` of the preview page, stretched over (left, top, width,
    // height); width 0: its own width; height 0: keeps its aspect. An error is shown in a message box.
    void PreviewPicture(PictureBox& box, std::int16_t slot, double left, double top, double width, double height);
    void PreviewPicture(const QImage& image, double imageWidth, double imageHeight, std::int16_t slot, double left,
                        double top, double width, double height);

private:
    // The common road of both text boxes: `measured` is what the font is fitted to; `repair` runs after a
    // failed step before it is tried again; `outline` draws the frames after the text.
    void textBox(const QString& text, const QString& measured, double x, double y, double width, double height,
                 double fontSize, bool bold, bool italic, double drawWidth, double frame,
                 const std::function<void()>& repair, bool outline);
    QString languageText(int n) const;
    void initPrint();
    // The font a paper job prints in: the wanted one when the printer has it, else the printer's first.
    QString printFont(const QString& wanted);
    void choosePrinter();
    void selectPrinterByName(const QString& name);

    ProgramSettings& settings_;
    Prompt& prompt_;
    QWidget* dialogParent_;
    Printer printer_;
    std::unique_ptr<PrePrintForm> prePrintForm_;
    std::unique_ptr<PrintView> printview_;
    std::unique_ptr<PrintViewContext> printViewContext_;
    PrinterChoice printerChoice_;
    std::function<QStringList()> printerFonts_;
    // Where the print font stood in the printer's list at the last job: the list is searched only when
    // the font there has changed.
    std::int16_t rememberedFont_ = 0;
};

}  // namespace kr7
