/*
 * Parse turns the source into a list of blocks, and Layout places them from top to bottom, keeping
 * the height reached in y_ and starting a new page when room() finds too little left. Words are
 * measured in the printer's current font, so the font has to be set before a width or height is
 * asked for. Lay runs the layout three times: twice on a scratch printer to learn the chapters'
 * pages for the contents, then once on the caller's printer. Positions and lengths are in
 * centimetres.
 */
#include "tools/manual/manual_layout.h"

#include "output/print/print_engine.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kr7::manual {

namespace {

const QString FontName = QStringLiteral("DejaVu Sans");
constexpr double BodySize = 10.0;
constexpr double TableSize = 9.0;
constexpr double TitleSize = 20.0;
constexpr double ChapterSize = 15.0;
constexpr double SectionSize = 11.5;
constexpr double FootSize = 8.0;
constexpr double ItemIndent = 0.6;  // cm from the text's left edge to an item's text
constexpr double CellPad = 0.15;    // cm inside a table cell
constexpr double CaptionSize = 8.5;
constexpr int ScreenPixels = 1366;  // a screen picture this wide fills the text's width

// A word of a line with its weight.
struct Word {
    QString text;
    bool bold = false;
    bool glued = false;  // follows the word before without a space ("**bold**,")
};

// The words of a text; "**" switches bold on and off.
std::vector<Word> words(const QString& text)
{
    std::vector<Word> out;
    bool bold = false;
    // The pieces between the marks are plain and bold in turn: "a **b**, c" gives "a ", "b" and ",
    // c". A text that starts with "**" has an empty first piece, so the turn still fits, and a
    // mark without a partner leaves the rest bold.
    const QStringList parts = text.split(QStringLiteral("**"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            bold = !bold;
        // True when there is no blank on either side of the mark. In the example above the comma
        // touches "b" and is glued to it, while "b" follows a blank and is not.
        const bool touches = i > 0 && !parts[i].isEmpty() && !parts[i].front().isSpace() &&
                             !parts[i - 1].isEmpty() && !parts[i - 1].back().isSpace();
        bool first = true;
        for (const QString& w : parts[i].split(u' ', Qt::SkipEmptyParts)) {
            out.push_back({w, bold, first && touches && !out.empty()});
            first = false;
        }
    }
    return out;
}

// Recognises the line between a table's header and its rows, such as "|---|:--|", which holds only
// bars, dashes, colons and blanks.
bool isTableRule(const QString& line)
{
    static const QRegularExpression rule(QStringLiteral("^\\|[\\s:|-]+\\|?$"));
    return rule.match(line).hasMatch();
}

// The outer bars are optional. Empty cells are kept so that later ones stay in their columns, and
// even a lone "|" gives one cell, so tableRow() can divide by the number of cells.
QStringList cellsOf(const QString& line)
{
    QString t = line.trimmed();
    if (t.startsWith(u'|'))
        t.remove(0, 1);
    if (t.endsWith(u'|'))
        t.chop(1);
    QStringList cells;
    for (const QString& c : t.split(u'|'))
        cells << c.trimmed();
    return cells;
}

// Places the blocks on the printer's pages, page by page.
class Layout {
public:
    // The printer and the list of contents pages are held by reference and must outlive the
    // layout.
    Layout(Printer& printer, const std::vector<int>& contentsPages, QString footTitle)
        : p_(printer), contentsPages_(contentsPages), footTitle_(std::move(footTitle))
    {
        p_.setScaleCentimetres(0.0, 0.0);
        p_.FontName = FontName;
    }

    void block(const Block& b, const Document& document);
    // Ends the last page, whose foot newPage() has not written. If nothing was placed at all, it
    // returns 0 and leaves the printer's document unended.
    int finish()
    {
        if (!pageHasText_ && page_ == 1)
            return 0;
        foot();
        p_.EndDoc();
        return page_;
    }
    const std::vector<int>& chapterPages() const { return chapters_; }

private:
    Printer& p_;
    const std::vector<int>& contentsPages_;
    QString footTitle_;
    double y_ = PageTop;
    int page_ = 1;
    // Set by whatever places something on the page. It keeps room() and a chapter's start from
    // leaving an empty page behind.
    bool pageHasText_ = false;
    std::vector<int> chapters_;
    // The columns of the table being laid out (fractions of the frame), empty between tables.
    std::vector<double> columns_;

    // The slant comes from italic_ and not from a parameter, so a caption can pass through text(),
    // which sets the font again for each word.
    void font(double size, bool bold)
    {
        p_.FontSize = size;
        p_.FontBold = bold;
        p_.FontItalic = italic_;
    }
    bool italic_ = false;  // captions
    // "Åg" reaches both above the capitals and below the base line; a fifth is added as space
    // between lines. The result holds for the font set last.
    double lineHeight() const { return p_.TextHeight(QStringLiteral("Åg")) * 1.2; }

    // Drawn below PageBottom, where room() lets no line reach. Size and weight are put back at the
    // end because a page can change between setting a font and printing with it, as in contents().
    void foot()
    {
        const double size = p_.FontSize;
        const bool bold = p_.FontBold;
        font(FootSize, false);
        p_.Line(PageLeft, PageBottom + 0.5, PageRight, PageBottom + 0.5, 0x808080);
        p_.CurrentX = PageLeft;
        p_.CurrentY = PageBottom + 0.6;
        p_.Print(footTitle_, false);
        const QString number = QString::number(page_);
        p_.CurrentX = PageRight - p_.TextWidth(number);
        p_.CurrentY = PageBottom + 0.6;
        p_.Print(number, false);
        font(size, bold);
    }
    void newPage()
    {
        // The foot prints page_, so it has to come before the count goes up.
        foot();
        p_.NewPage();
        ++page_;
        y_ = PageTop;
        pageHasText_ = false;
    }
    // Room for a height on this page, or a new page.
    void room(double height)
    {
        // Something taller than a whole page is placed on an empty page as it is, since a new page
        // would give no more room.
        if (y_ + height > PageBottom && pageHasText_)
            newPage();
    }
    void at(double x, double y, const QString& text)
    {
        p_.CurrentX = x;
        p_.CurrentY = y;
        p_.Print(text, false);
        pageHasText_ = true;
    }

    // The lines of a text broken to the width; each line a list of words.
    std::vector<std::vector<Word>> breakLines(const std::vector<Word>& ws, double width, double size)
    {
        // Starting with one empty line means that an empty text still takes a line's height, and
        // an empty cell counts as one line.
        std::vector<std::vector<Word>> lines(1);
        double x = 0;
        for (const Word& w : ws) {
            // Bold words are wider, so each word is measured in its own weight.
            font(size, w.bold);
            const double space = p_.TextWidth(QStringLiteral(" "));
            const double wide = p_.TextWidth(w.text);
            const double gap = w.glued ? 0.0 : space;
            // With a width of 5.0, x at 4.2, a gap of 0.1 and a word of 0.8, the sum is 5.1 and
            // the word starts a new line. A glued word stays with the one before even past the
            // edge, and a word wider than the line stands on a line of its own.
            if (!lines.back().empty() && !w.glued && x + gap + wide > width) {
                lines.emplace_back();
                x = 0;
            }
            x += (lines.back().empty() ? 0 : gap) + wide;
            lines.back().push_back(w);
        }
        return lines;
    }
    // Has to space the words just as breakLines() measured them, the gap in the weight of the word
    // after it, or lines would end elsewhere than reckoned.
    void printLine(const std::vector<Word>& line, double left, double y, double size)
    {
        double x = left;
        for (std::size_t i = 0; i < line.size(); ++i) {
            font(size, line[i].bold);
            if (i > 0 && !line[i].glued)
                x += p_.TextWidth(QStringLiteral(" "));
            at(x, y, line[i].text);
            x += p_.TextWidth(line[i].text);
        }
    }
    // A wrapped text from `left` to the right edge; `lead` is printed before its first line at `leadX`.
    void text(const QString& t, double left, double size, bool bold, const QString& lead = {}, double leadX = 0)
    {
        std::vector<Word> ws = words(t);
        if (bold)
            for (Word& w : ws)
                w.bold = true;
        font(size, false);
        const double h = lineHeight();
        const auto lines = breakLines(ws, PageRight - left, size);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Asked for line by line, so a long paragraph can run on to the next page. The lead is
            // printed after this, which keeps a bullet or number on the same page as its first
            // line.
            room(h);
            if (i == 0 && !lead.isEmpty()) {
                font(size, false);
                at(leadX, y_, lead);
            }
            printLine(lines[i], left, y_, size);
            y_ += h;
        }
    }
    void tableRow(const Block& b);
    void contents(const Block& b, const Document& document);
    void picture(const Block& b, const Document& document);
};

void Layout::block(const Block& b, const Document& document)
{
    // Only a block of another kind ends a table. Clearing the columns lets the next table choose
    // its own.
    if (b.kind != Block::Kind::TableRow && !columns_.empty()) {
        columns_.clear();
        y_ += 0.25;
    }
    switch (b.kind) {
    case Block::Kind::Title:
        font(TitleSize, true);
        room(lineHeight() * 2);
        y_ += 1.0;
        text(b.text, PageLeft, TitleSize, true);
        p_.Line(PageLeft, y_ + 0.1, PageRight, y_ + 0.1, 0x404040);
        y_ += 0.6;
        break;
    case Block::Kind::Chapter:
        if (pageHasText_)
            newPage();
        // Noted after the page change and before the heading is printed, so this is the page the
        // heading stands on. The order of the entries is that of the chapters, which contents()
        // relies on.
        chapters_.push_back(page_);
        text(b.text, PageLeft, ChapterSize, true);
        y_ += 0.3;
        break;
    case Block::Kind::Section:
        font(SectionSize, true);
        // A heading stays with the first lines that follow it.
        room(lineHeight() * 3.5);
        y_ += 0.25;
        text(b.text, PageLeft, SectionSize, true);
        y_ += 0.1;
        break;
    case Block::Kind::Paragraph:
        text(b.text, PageLeft, BodySize, false);
        y_ += 0.2;
        break;
    case Block::Kind::Bullet:
        text(b.text, PageLeft + ItemIndent, BodySize, false, QStringLiteral("•"), PageLeft + 0.15);
        y_ += 0.08;
        break;
    case Block::Kind::Numbered:
        // The number is printed as the source has it; nothing is counted here.
        text(b.text, PageLeft + ItemIndent, BodySize, false, b.number, PageLeft);
        y_ += 0.08;
        break;
    case Block::Kind::TableRow:
        tableRow(b);
        break;
    case Block::Kind::Contents:
        contents(b, document);
        break;
    case Block::Kind::Picture:
        picture(b, document);
        break;
    }
}

// For a picture, b.number holds the file name and b.text the caption.
void Layout::picture(const Block& b, const Document& document)
{
    const QImage image(QDir(document.folder).filePath(b.number));
    // An unreadable picture takes no room and leaves no trace; MissingPictures() is how a caller
    // learns of it beforehand.
    if (image.isNull() || image.width() < 1)
        return;
    // At the scale of the screen, at most as wide as the text and as high as most of a page.
    double width = PictureWidth(image.width());
    double height = width * image.height() / image.width();
    const double highest = (PageBottom - PageTop) * 0.8;
    // Both sides shrink by the same factor: with 20 as the highest, a picture 15 wide and 30 high
    // becomes 10 by 20.
    if (height > highest) {
        width *= highest / height;
        height = highest;
    }
    font(CaptionSize, false);
    // Room for two caption lines is asked for together with the picture, so that a caption of that
    // length is not parted from it.
    const double caption = b.text.isEmpty() ? 0.0 : lineHeight() * 2;
    room(height + caption + 0.3);
    y_ += 0.15;
    p_.PaintPicture(image, PageLeft, y_, width, height);
    p_.Box(PageLeft, y_, PageLeft + width, y_ + height, 0xA0A0A0);
    // Set by hand, because the picture is not placed through at().
    pageHasText_ = true;
    y_ += height + 0.15;
    if (!b.text.isEmpty()) {
        italic_ = true;
        text(b.text, PageLeft, CaptionSize, false);
        italic_ = false;
    }
    y_ += 0.25;
}

void Layout::tableRow(const Block& b)
{
    const double width = PageRight - PageLeft;
    const int n = int(b.cells.size());
    // The first row of a table fixes the columns for all its rows.
    if (columns_.empty()) {
        // The first column as wide as its words need, up to a third; the rest share what is left.
        columns_.assign(std::size_t(n), 1.0 / n);
        if (n > 1) {
            font(TableSize, true);
            // On a width of 10, a first cell of 1.0 needs 1.6 with its padding and is raised to
            // the least share, 2.0. With three columns the other two then get 0.4 of the width
            // each.
            const double first = std::clamp(p_.TextWidth(b.cells[0]) + 2 * CellPad + 0.3, width * 0.2, width * 0.34);
            columns_[0] = first / width;
            for (int c = 1; c < n; ++c)
                columns_[std::size_t(c)] = (1.0 - columns_[0]) / (n - 1);
        }
    }
    font(TableSize, false);
    const double h = lineHeight();
    std::vector<std::vector<std::vector<Word>>> cellLines;
    std::size_t rows = 1;
    // Cells beyond the first row's columns are not printed; a shorter row leaves the right side
    // blank.
    for (int c = 0; c < n && c < int(columns_.size()); ++c) {
        std::vector<Word> ws = words(b.cells[c]);
        if (b.header)
            for (Word& w : ws)
                w.bold = true;
        cellLines.push_back(breakLines(ws, columns_[std::size_t(c)] * width - 2 * CellPad, TableSize));
        rows = std::max(rows, cellLines.back().size());
    }
    const double rowHeight = double(rows) * h + 0.1;
    // The row's height is that of its tallest cell, so the cells are broken into lines first.
    // Asking for it at once keeps a row whole on one page.
    room(rowHeight);
    double x = PageLeft;
    for (std::size_t c = 0; c < cellLines.size(); ++c) {
        for (std::size_t l = 0; l < cellLines[c].size(); ++l)
            printLine(cellLines[c][l], x + CellPad, y_ + 0.05 + double(l) * h, TableSize);
        x += columns_[c] * width;
    }
    y_ += rowHeight;
    p_.Line(PageLeft, y_, PageRight, y_, b.header ? 0x404040 : 0xC0C0C0);
    pageHasText_ = true;
}

void Layout::contents(const Block& b, const Document& document)
{
    text(b.text, PageLeft, ChapterSize, true);
    y_ += 0.3;
    std::size_t k = 0;
    for (const Block& c : document.blocks) {
        if (c.kind != Block::Kind::Chapter)
            continue;
        font(BodySize, false);
        const double h = lineHeight();
        room(h);
        at(PageLeft + 0.3, y_, c.text);
        // On the first pass no pages are known and the number stays blank; the line takes the same
        // height either way.
        const QString number = k < contentsPages_.size() ? QString::number(contentsPages_[k]) : QString();
        at(PageRight - p_.TextWidth(number), y_, number);
        y_ += h * 1.1;
        ++k;
    }
}

}  // namespace

// A picture 683 pixels wide takes half the width of the text.
double PictureWidth(int pixels) { return (PageRight - PageLeft) * pixels / ScreenPixels; }

// Builds the path and reads the file as Layout::picture() does, so the two agree on what can be
// drawn.
QStringList MissingPictures(const Document& document)
{
    QStringList missing;
    for (const Block& b : document.blocks)
        if (b.kind == Block::Kind::Picture && QImage(QDir(document.folder).filePath(b.number)).isNull())
            missing << b.number;
    return missing;
}

Document Parse(const QString& source, const QString& folder)
{
    Document d;
    d.folder = folder;
    // Each branch that adds a block clears this pointer or sets it to the new block, so it is not
    // used after the list has grown.
    Block* open = nullptr;  // a paragraph or item that the next plain line runs on
    // True until a table's first row is read. A rule line leaves it alone; an empty line or other
    // text sets it again.
    bool tableHeader = true;
    const QStringList lines = QString(source).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    static const QRegularExpression numbered(QStringLiteral("^(\\d+\\.)\\s+(.*)$"));
    static const QRegularExpression picture(QStringLiteral("^!\\[(.*)\\]\\((.+)\\)$"));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        auto add = [&](Block::Kind kind, const QString& text) {
            d.blocks.push_back({kind, text, {}, {}, false});
            return &d.blocks.back();
        };
        if (line.isEmpty()) {
            open = nullptr;
            tableHeader = true;
            continue;
        }
        if (line.startsWith(u'|')) {
            open = nullptr;
            if (isTableRule(line))
                continue;
            Block* row = add(Block::Kind::TableRow, QString());
            row->cells = cellsOf(line);
            row->header = tableHeader;
            tableHeader = false;
            continue;
        }
        tableHeader = true;
        if (const QRegularExpressionMatch m = picture.match(line); m.hasMatch()) {
            Block* b = add(Block::Kind::Picture, m.captured(1).trimmed());
            b->number = m.captured(2).trimmed();
            open = nullptr;
        } else if (line.startsWith(QLatin1String("[contents:")) && line.endsWith(u']')) {
            // The opening mark is 10 characters long and the closing bracket one more: "[contents:
            // Index]" has 17, and the 6 from position 10 give "Index".
            add(Block::Kind::Contents, line.mid(10, line.size() - 11).trimmed());
            open = nullptr;
        } else if (line.startsWith(QLatin1String("### "))) {
            // The blank after the marks tells the three levels apart, so "##Text" without one is
            // plain text.
            add(Block::Kind::Section, line.mid(4).trimmed());
            open = nullptr;
        } else if (line.startsWith(QLatin1String("## "))) {
            add(Block::Kind::Chapter, line.mid(3).trimmed());
            open = nullptr;
        } else if (line.startsWith(QLatin1String("# "))) {
            add(Block::Kind::Title, line.mid(2).trimmed());
            open = nullptr;
        } else if (line.startsWith(QLatin1String("- "))) {
            open = add(Block::Kind::Bullet, line.mid(2).trimmed());
        } else if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch()) {
            open = add(Block::Kind::Numbered, m.captured(2));
            open->number = m.captured(1);
        } else if (open) {
            // The joined text is split into words only at layout, so bold can start on one source
            // line and end on another.
            open->text += u' ' + line;
        } else {
            open = add(Block::Kind::Paragraph, line);
        }
    }
    return d;
}

namespace {

// The first title goes into the foot of the pages; without one the foot shows only the page
// number.
QString titleOf(const Document& d)
{
    for (const Block& b : d.blocks)
        if (b.kind == Block::Kind::Title)
            return b.text;
    return {};
}

// One complete pass with a new Layout, returning the page of each chapter and, through pages, the
// number of pages.
std::vector<int> layOnce(const Document& document, Printer& printer, const std::vector<int>& contentsPages, int& pages)
{
    Layout layout(printer, contentsPages, titleOf(document));
    for (const Block& b : document.blocks)
        layout.block(b, document);
    pages = layout.finish();
    return layout.chapterPages();
}

}  // namespace

std::vector<int> ChapterPages(const Document& document)
{
    Printer scratch;
    int pages = 0;
    // The contents can stand before the chapters they list, so their pages have to be found by a
    // trial pass.
    std::vector<int> first = layOnce(document, scratch, {}, pages);
    // The contents take the same room whatever their page numbers say, so a second pass places the
    // chapters where the first did.
    return layOnce(document, scratch, first, pages);
}

int Lay(const Document& document, Printer& printer)
{
    if (document.blocks.empty())
        return 0;
    // The chapters' pages are found before the caller's printer is touched, so it receives a
    // single finished document.
    const std::vector<int> pagesOfChapters = ChapterPages(document);
    int pages = 0;
    layOnce(document, printer, pagesOfChapters, pages);
    return pages;
}

}  // namespace kr7::manual
