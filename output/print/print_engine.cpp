// The print state of a run: page coordinates, output target, progress count, job set-up, pictures and the
// text boxes.
#include "output/print/print_engine.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/ui/picture_box.h"
#include "output/print/print_view.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QListWidget>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <exception>

namespace kr7 {

namespace {

constexpr std::size_t kPrinterListMax = 513;  // entries 0..512
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A step of a text box that failed is tried again; a step that keeps failing gives up the call rather
// than hanging the program.
constexpr int kStepAttempts = 3;

// Runs `step`; on an error runs `onError` and tries again, at most kStepAttempts times in all. False when
// the step never succeeded.
template <typename Step, typename OnError>
bool retried(Step&& step, OnError&& onError)
{
    for (int attempt = 0; attempt < kStepAttempts; ++attempt) {
        try {
            step();
            return true;
        } catch (const std::exception&) {
            onError();
        }
    }
    return false;
}

// The default printer choice: a small modal list.
std::optional<int> choosePrinterFromList(QWidget* parent, const std::vector<QString>& table, int current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PrinterChoice"));
    dialog.setWindowTitle(QStringLiteral("KR7"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("PrinterList"));
    for (const QString& name : table)
        list->addItem(name);
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

}  // namespace

PrintEngine::PrintEngine(ProgramSettings& settings, Prompt& prompt, QWidget* dialogParent)
    : settings_(settings), prompt_(prompt), dialogParent_(dialogParent)
{
    printerChoice_ = [this](const std::vector<QString>& table, int current) {
        return choosePrinterFromList(dialogParent_, table, current);
    };
    refillPrinterList();
}

PrintEngine::~PrintEngine() = default;

QString PrintEngine::languageText(int n) const
{
    try {
        return settings_.Language().Strings(n);
    } catch (const RuntimeError&) {
        return {};
    }
}

PrinterProp& PrintEngine::prints() const
{
    return settings_.prints();
}

PrePrintForm& PrintEngine::prePrintForm()
{
    if (!prePrintForm_)
        prePrintForm_ = std::make_unique<PrePrintForm>();
    return *prePrintForm_;
}

PrintView& PrintEngine::printview()
{
    if (!printview_) {
        if (!printViewContext_)
            printViewContext_ = std::make_unique<PrintViewContext>();
        printview_ = std::make_unique<PrintView>(*this, *printViewContext_, dialogParent_);
    }
    return *printview_;
}

void PrintEngine::unloadPrintview()
{
    if (!printview_)
        return;
    // The dialog may be in one of its own handlers: it goes when control is back in the event loop.
    PrintView* view = printview_.release();
    view->hide();
    view->deleteLater();
}

void PrintEngine::setPrintViewContext(const PrintViewContext& context)
{
    printViewContext_ = std::make_unique<PrintViewContext>(context);
}

PrintSurface& PrintEngine::target()
{
    if (prints().preview)
        return prePrintForm().Page;
    return printer_;
}

QString PrintEngine::pdfPrinterName()
{
    return QStringLiteral("PDF");
}

void PrintEngine::refillPrinterList()
{
    const QString current = PrinterList.empty() ? QString() : PrinterList[std::size_t(ActivePrinterIndex)];
    PrinterList.clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        if (PrinterList.size() + 1 >= kPrinterListMax)
            break;
        PrinterList.push_back(name);
    }
    PrinterList.push_back(pdfPrinterName());
    ActivePrinterIndex = std::int16_t(PrinterList.size() - 1);
    const QString wanted = current.isEmpty() ? QPrinterInfo::defaultPrinterName() : current;
    selectPrinterByName(wanted);
    printer_.DeviceName = PrinterList[std::size_t(ActivePrinterIndex)];
}

void PrintEngine::selectPrinterByName(const QString& name)
{
    for (std::size_t i = 0; i < PrinterList.size(); ++i) {
        if (PrinterList[i] == name) {
            ActivePrinterIndex = std::int16_t(i);
            break;
        }
    }
    printer_.DeviceName = PrinterList[std::size_t(ActivePrinterIndex)];
}

void PrintEngine::choosePrinter() { ShowPrinter(); }

bool PrintEngine::ShowPrinter()
{
    if (!printerChoice_)
        return true;
    const std::optional<int> chosen = printerChoice_(PrinterList, ActivePrinterIndex);
    if (!chosen)
        return false;
    if (*chosen >= 0 && std::size_t(*chosen) < PrinterList.size())
        ActivePrinterIndex = std::int16_t(*chosen);
    return true;
}

void PrintEngine::InitPrint()
{
    try {
        initPrint();
    } catch (const std::exception& e) {
        // The job is left as far as it came; the routine that prints goes on.
        const auto* error = dynamic_cast<const RuntimeError*>(&e);
        prompt_.message(error ? error->description() : QString::fromUtf8(e.what()), Buttons::Ok, Icon::Exclamation,
                        languageText(2730));
    }
}

QString PrintEngine::printFont(const QString& wanted)
{
    // The program's printer makes PDF pages, on which the system substitutes a font it lacks: only a
    // printer that names its fonts can lack one.
    if (!printerFonts_)
        return wanted;
    const QStringList fonts = printerFonts_();
    if (rememberedFont_ >= 0 && rememberedFont_ < fonts.size() && fonts[rememberedFont_] == wanted)
        return wanted;
    const qsizetype found = fonts.indexOf(wanted);
    if (found >= 0) {
        rememberedFont_ = std::int16_t(found);
        return wanted;
    }
    // The printer lacks the font: this job prints in its first font. The stored choice stays, so the user's
    // font is back as soon as a printer has it.
    prompt_.message(wanted + languageText(2731), Buttons::Ok);
    if (fonts.isEmpty())
        return wanted;
    return fonts.front();
}

void PrintEngine::initPrint()
{
    PrinterProp& p = prints();
    if (!p.preview) {
        if (settings_.SelectedPrinter == 1)
            choosePrinter();
        if (ActivePrinterIndex < 0 || std::size_t(ActivePrinterIndex) >= PrinterList.size())
            ActivePrinterIndex = std::int16_t(PrinterList.size() - 1);
        selectPrinterByName(PrinterList[std::size_t(ActivePrinterIndex)]);

        printer_.FontName = printFont(p.FontName);
        // A size of 0 would print nothing readable; the size used is kept, so later preview pages
        // show the same font at half size.
        if (p.Fontsize == 0)
            p.Fontsize = 12;
        printer_.FontSize = p.Fontsize;
        printer_.FontBold = p.FontBold != 0;
        printer_.FontItalic = p.FontItalic != 0;
        printer_.DrawWidth = 4;
        printer_.setScaleCentimetres(-double(p.Xo), -double(p.Yo));
        p.Min_X = 1.4f;
        p.Min_Y = 0.0f;
        const double pageWidth = printer_.ScaleWidth();
        const double pageHeight = printer_.ScaleHeight();
        if (p.mm_scale != 0) {
            p.Scale_X1 = 1.0f;
            p.Scale_Y1 = 1.0f;
            p.Max_X = float(pageWidth - double(p.Xo) - 0.2);
            p.Max_Y = float(pageHeight - double(p.Yo) - 0.2);
        } else {
            p.Max_X = 19.7f;
            p.Max_Y = 28.35f;
            const double sumX = pageWidth + double(p.Xo) + double(p.Xs);
            const double sumY = pageHeight + double(p.Yo) + double(p.Ys);
            p.Scale_X1 = sumX > 0.0 ? float(sumX / 19.7) : 1.0f;
            p.Scale_Y1 = sumY > 0.0 ? float(sumY / 28.35) : 1.0f;
        }
    } else {
        PreviewPage& page = prePrintForm().Page;
        page.Cls();
        p.Max_X = 21.1f;
        p.Max_Y = 29.4f;
        page.Scale(-double(p.Xo), -double(p.Yo), double(p.Xs) + double(p.Max_X), double(p.Ys) + double(p.Max_Y));
        page.CurrentX = page.ScaleLeft();
        page.CurrentY = page.ScaleTop();
        page.FontName = p.FontName;
        page.FontBold = p.FontBold != 0;
        page.FontItalic = p.FontItalic != 0;
        page.FontSize = double(p.Fontsize) / 2.0;
        page.DrawWidth = 1;
    }
}

// ---------------------------------------------------------------------------------------------------
// Page coordinates

namespace {

// A page coordinate held inside the printable area and turned into device units. Upper bound first,
// lower bound second: an area under 0.02 wide gives min + 0.01.
float pageCoordinate(double& v, float min, float max, float scale)
{
    if (v > double(max) - 0.01)
        v = double(max) - 0.01;
    if (v < double(min) + 0.01)
        v = double(min) + 0.01;
    return float(v * double(scale));
}

// The same for a Single argument, written back only when it had to move.
template <typename Fn>
float pageCoordinate(float& v, Fn&& convert)
{
    double value = v;
    const float result = convert(value);
    if (value != double(v))
        v = float(value);
    return result;
}

}  // namespace

float PrintEngine::PageX(double& x)
{
    const PrinterProp& p = prints();
    return pageCoordinate(x, p.Min_X, p.Max_X, p.Scale_X1);
}

float PrintEngine::PageX(float& x)
{
    return pageCoordinate(x, [this](double& v) { return PageX(v); });
}

float PrintEngine::PageY(double& y)
{
    const PrinterProp& p = prints();
    return pageCoordinate(y, p.Min_Y, p.Max_Y, p.Scale_Y1);
}

float PrintEngine::PageY(float& y)
{
    return pageCoordinate(y, [this](double& v) { return PageY(v); });
}

bool PrintEngine::PrintSetX(double& start, double& end)
{
    const PrinterProp& p = prints();
    const double span = end - start;
    // The usable width as a Single, as the page's limits are held.
    if (double(float(double(p.Max_X) - double(p.Min_X))) < span)
        return false;
    if (end > double(p.Max_X)) {
        start = double(p.Max_X) - span;
        end = double(p.Max_X);
    }
    if (start < double(p.Min_X))
        start = double(p.Min_X);
    start = start * double(p.Scale_X1);
    target().CurrentX = start;
    return true;
}

bool PrintEngine::PrintSetX(float& start, float& end)
{
    double s = start;
    double e = end;
    const bool ok = PrintSetX(s, e);
    start = float(s);
    end = float(e);
    return ok;
}

bool PrintEngine::PrintSetY(double& start, double& end)
{
    const PrinterProp& p = prints();
    const double span = end - start;
    if (double(float(double(p.Max_Y) - double(p.Min_Y))) < span)
        return false;
    if (end > double(p.Max_Y)) {
        start = double(p.Max_Y) - span - 0.2;
        end = double(p.Max_Y) - 0.2;
    }
    if (start < double(p.Min_Y))
        start = double(p.Min_Y) + 0.2;
    start = start * double(p.Scale_Y1);
    target().CurrentY = start;
    return true;
}

bool PrintEngine::PrintSetY(float& start, float& end)
{
    double s = start;
    double e = end;
    const bool ok = PrintSetY(s, e);
    start = float(s);
    end = float(e);
    return ok;
}

// ---------------------------------------------------------------------------------------------------
// Progress

void PrintEngine::PrintProgressStep() noexcept
{
    try {
        if (ProgressStepCount >= 32767)
            return;  // the counter stays at its largest value
        ++ProgressStepCount;
        if (ProgressShown != 1)
            return;
        // The dialog is not created here: creating it would run its activation and switch preview off in
        // the middle of a job. Without it there is no bar to move.
        if (!printview_)
            return;
        const std::int16_t max = settings_.Count_Form_Max(ProgressPageIndex);
        QFrame* back = printview_->vier[0];
        QFrame* bar = printview_->vier[1];
        if (!back || !bar)
            return;
        if (max >= ProgressStepCount) {
            const float width = float(ProgressStepCount) * float(back->width()) / float(max);
            bar->resize(int(width), bar->height());
        }
        QCoreApplication::processEvents();
    } catch (...) {
        // A step must never stop a print.
    }
}

// ---------------------------------------------------------------------------------------------------
// Text boxes

namespace {

// The font size that the fitting sets for n: n itself, 1 for 0. A negative size cannot be set.
double fittingSize(std::int16_t n)
{
    if (n < 0)
        throw RuntimeError(380, QStringLiteral("Invalid property value"));
    return n == 0 ? 1.0 : double(n);
}

}  // namespace

void PrintEngine::PrintText(const QString& label, const QString& value, double x, double y, double width,
                            double height, double fontSize, bool bold, bool italic, double drawWidth, double frame)
{
    PrinterProp& p = prints();
    const QString text = value.isEmpty() ? label : label + QStringLiteral(" : ") + value;
    // The measured text always holds the separator. A failed step puts zero scales back to 1 first.
    const QString measured = label + QStringLiteral(" : ") + value;
    const auto repairScales = [&p] {
        if (p.Scale_X1 == 0.0f)
            p.Scale_X1 = 1.0f;
        if (p.Scale_Y1 == 0.0f)
            p.Scale_Y1 = 1.0f;
    };
    textBox(text, measured, x, y, width, height, fontSize, bold, italic, drawWidth, frame, repairScales, true);
}

void PrintEngine::PrintTextLine(const QString& text, double x, double y, double width, double height,
                                double fontSize, bool bold, bool italic, double drawWidth, double frame)
{
    textBox(text, text, x, y, width, height, fontSize, bold, italic, drawWidth, frame, [] {}, false);
}

void PrintEngine::textBox(const QString& text, const QString& measured, double x, double y, double width,
                          double height, double fontSize, bool bold, bool italic, double drawWidth, double frame,
                          const std::function<void()>& repair, bool outline)
{
    PrinterProp& p = prints();
    // 1.-4. Target, style, scales, line width; errors here go to the caller.
    PrintSurface& t = target();
    const bool onPaper = !p.preview;
    if (onPaper)
        PrintProgressStep();
    t.FontBold = bold;
    t.FontItalic = italic;
    if (p.Scale_X1 == 0.0f)
        p.Scale_X1 = 1.0f;
    if (p.Scale_Y1 == 0.0f)
        p.Scale_Y1 = 1.0f;
    t.DrawWidth = CInt(drawWidth);

    // 5. Fit the font to the width, lowering it no further than a size that reads on paper; a text still
    // too wide there is broken into lines at its blanks.
    QStringList lines{text};
    const bool fitted = retried(
        [&] {
            std::int16_t n = CInt(fontSize);
            const std::int16_t floor = std::int16_t(std::max<double>(1.0, FittingFloor(double(n))));
            do {
                t.FontSize = fittingSize(n);
                if (n <= 1)
                    break;
                if (t.TextWidth(measured) / double(p.Scale_X1) < width)
                    break;
                if (n <= floor) {
                    lines = t.BreakIntoLines(text, width - t.TextWidth(QStringLiteral("O")) / double(p.Scale_X1),
                                             double(p.Scale_X1));
                    break;
                }
                --n;
            } while (n > 1);
        },
        repair);
    if (!fitted)
        return;
    // 6. The preview page prints smaller.
    if (!onPaper)
        t.FontSize *= 0.6;
    // 7. Fill.
    const auto px = [this](double v) { return double(PageX(v)); };
    const auto py = [this](double v) { return double(PageY(v)); };
    if (!retried(
            [&] {
                if (frame == 1.0)
                    t.FilledBox(px(x), py(y), px(x + width), py(y + height), kWhite);
                else if (frame == 2.0)
                    t.FilledBox(px(x + 0.05), py(y + 0.05), px(x + width - 0.1), py(y + height - 0.1), kWhite);
            },
            repair))
        return;
    // 8. Place and print: one "O" in from the left edge, the lines centred on the middle line.
    if (!retried(
            [&] {
                const double wO = t.TextWidth(QStringLiteral("O")) / double(p.Scale_X1);
                const double h = t.TextHeight(QStringLiteral("O")) / double(p.Scale_Y1);
                double top = y + height / 2.0 - h * double(lines.size()) / 2.0;
                for (const QString& line : lines) {
                    double x1 = x + wO;
                    double x2 = x + wO + t.TextWidth(line) / double(p.Scale_X1);
                    double y1 = top;
                    double y2 = top + h;
                    const bool placedX = PrintSetX(x1, x2);
                    const bool placedY = PrintSetY(y1, y2);
                    if (placedX && placedY)
                        t.Print(line);
                    top += h;
                }
            },
            repair))
        return;
    if (!outline)
        return;
    // 9. Outline; an error here ends the call quietly.
    try {
        if (frame == 1.0) {
            t.Box(px(x), py(y), px(x + width), py(y + height), 0);
        } else if (frame == 2.0) {
            t.Box(px(x), py(y), px(x + width), py(y + height), 0);
            t.Box(px(x + 0.05), py(y + 0.05), px(x + width - 0.1), py(y + height - 0.1), 0);
        }
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------------------------------
// Pictures

namespace {

// The own size of a picture box in page units (centimetres at the box's screen resolution).
QSizeF boxSizeCm(const PictureBox& box)
{
    const double dpiX = box.logicalDpiX() > 0 ? box.logicalDpiX() : 96.0;
    const double dpiY = box.logicalDpiY() > 0 ? box.logicalDpiY() : 96.0;
    return QSizeF(box.width() / dpiX * 2.54, box.height() / dpiY * 2.54);
}

// Width 0: the picture's own width; height 0: the height that keeps the picture's aspect.
void resolveSize(double ownWidth, double ownHeight, double& width, double& height)
{
    if (width == 0.0)
        width = ownWidth;
    if (height == 0.0)
        height = ownWidth != 0.0 ? ownHeight * width / ownWidth : ownHeight;
}

}  // namespace

void PrintEngine::PrintPicture(PictureBox& box, double& left, double& top, std::int16_t& slot, double& width,
                               double& height)
{
    const QSizeF own = boxSizeCm(box);
    PrintPicture(box.picture(), own.width(), own.height(), left, top, slot, width, height);
}

void PrintEngine::PrintPicture(const QImage& image, double imageWidth, double imageHeight, double& left,
                               double& top, std::int16_t& slot, double& width, double& height)
{
    if (prints().preview) {
        // The size the preview shows goes back to the caller, as on paper.
        resolveSize(imageWidth, imageHeight, width, height);
        PreviewPicture(image, imageWidth, imageHeight, slot, left, top, width, height);
        return;
    }
    try {
        resolveSize(imageWidth, imageHeight, width, height);
        printer_.PaintPicture(image, left, top, width, height);
    } catch (const RuntimeError& e) {
        prompt_.message(e.description(), Buttons::Ok, Icon::None, languageText(739));
    }
}

void PrintEngine::PrintPictureOnPage(const QImage& image, double imageWidth, double imageHeight, double left,
                                     double top, std::int16_t slot, double width, double height)
{
    const PrinterProp& p = prints();
    const double sx = p.Scale_X1 == 0.0f ? 1.0 : double(p.Scale_X1);
    const double sy = p.Scale_Y1 == 0.0f ? 1.0 : double(p.Scale_Y1);
    resolveSize(imageWidth, imageHeight, width, height);
    double l = left * sx, t = top * sy, w = width * sx, h = height * sy;
    PrintPicture(image, imageWidth, imageHeight, l, t, slot, w, h);
}

void PrintEngine::PreviewPicture(PictureBox& box, std::int16_t slot, double left, double top, double width,
                                 double height)
{
    const QSizeF own = boxSizeCm(box);
    PreviewPicture(box.picture(), own.width(), own.height(), slot, left, top, width, height);
}

void PrintEngine::PreviewPicture(const QImage& image, double imageWidth, double imageHeight, std::int16_t slot,
                                 double left, double top, double width, double height)
{
    try {
        ImageSlot& s = prePrintForm().CopyX(slot);
        resolveSize(imageWidth, imageHeight, width, height);
        s.Picture = image;
        s.Width = width;
        s.Height = height;
        s.Top = top;
        s.Left = left;
        s.Visible = true;
    } catch (const RuntimeError& e) {
        prompt_.message(e.description(), Buttons::Ok, Icon::None, languageText(739));
    }
}

}  // namespace kr7
