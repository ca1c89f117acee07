/*
 * Converts a QTextDocument to RTF and back, in memory or through files. Writer goes through the
 * document twice, first to number the fonts and colours and then to build the body, and puts the
 * tables in front of it. Reader goes through the bytes once with a stack of group states: control
 * words change the state on top, and text gathers in text_ until a change of format or a group's
 * end sends it to the document. The two agree on units: 15 twips to a pixel for lengths, half
 * points for font sizes and raised text. When reading fails, the document is left empty.
 */
#include "output/notes/rtf_document.h"

#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QHash>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextFragment>
#include <QUrl>

#include <cmath>
#include <vector>

namespace kr7 {

namespace {

// RTF measures in twips; the document in points (fonts) and pixels at 96 per inch (indents, pictures).
constexpr double TwipsPerPixel = 15.0;

// ---- Writing ----

// The text of a fragment with RTF's special characters escaped; characters beyond 7 bits as \uN?.
void putText(QByteArray& out, const QString& text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // A bare backslash or brace would be read as the start of a control word or as a group's
        // border.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == QChar::LineSeparator || c == u'\n') {
            // The space ends the control word and is swallowed by the reader. Without it, a
            // following letter would become part of the word.
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::Nbsp) {
            out += "\\~";
        } else if (c >= 0x20 && c < 0x80) {
            out += char(c);
        } else if (c >= 0x80) {
            out += "\\u" + QByteArray::number(qint16(c)) + '?';
        }
    }
}

// Holds the document by reference for the length of one write(). The place of a font or colour in
// its table is the number the body uses, so entries are added at the end and not moved.
class Writer {
public:
    explicit Writer(const QTextDocument& d) : doc_(d) {}

    QByteArray write()
    {
        // The tables first: every font and colour the document uses.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                // Asking for an index enters the font or colour if it is new, so the numbers
                // follow the order of first use. The results are not needed here; fragment() asks
                // again and gets the same numbers.
                const QTextCharFormat f = it.fragment().charFormat();
                fontIndex(family(f));
                if (f.hasProperty(QTextFormat::ForegroundBrush))
                    colourIndex(f.foreground().color());
            }
        QByteArray body;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            // Each paragraph starts with \pard, which also clears the reader's bullet mark, so the
            // list group has to come after it.
            paragraph(body, b.blockFormat());
            // An item of a list: a bullet, with the text that readers without lists show.
            if (b.textList())
                body += "{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\bullet}}";
            for (auto it = b.begin(); !it.atEnd(); ++it)
                fragment(body, it.fragment());
            // \par stands between paragraphs and not after the last one; otherwise the text read
            // back would end with an extra empty paragraph.
            if (b.next().isValid())
                body += "\\par\n";
        }
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
        for (int i = 0; i < int(fonts_.size()); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil ";
            putText(out, fonts_[std::size_t(i)]);
            out += ";}";
        }
        // The lone semicolon closes entry 0, the automatic colour, so the first colour written
        // after it is number 1, as colourIndex() counts.
        out += "}\n{\\colortbl ;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                   + QByteArray::number(c.blue()) + ';';
        out += "}\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    // Takes the first family of the fragment's list, or the document's default font when the
    // fragment names none. Both passes use it, so that they look up the same name.
    QString family(const QTextCharFormat& f) const
    {
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.front().isEmpty())
            return families.front();
        return doc_.defaultFont().family();
    }
    int fontIndex(const QString& name)
    {
        for (int i = 0; i < int(fonts_.size()); ++i)
            if (fonts_[std::size_t(i)] == name)
                return i;
        fonts_.push_back(name);
        return int(fonts_.size()) - 1;
    }
    // Colour 0 of the table is the automatic colour; the document's colours follow from 1.
    int colourIndex(const QColor& c)
    {
        // Compares rgb(), which leaves transparency out: two colours that differ only in alpha
        // share one entry.
        for (int i = 0; i < int(colours_.size()); ++i)
            if (colours_[std::size_t(i)].rgb() == c.rgb())
                return i + 1;
        colours_.push_back(c);
        return int(colours_.size());
    }

    // Since \pard resets everything, margins and indents of 0 need not be written. The closing
    // space ends the last control word.
    void paragraph(QByteArray& out, const QTextBlockFormat& f)
    {
        out += "\\pard";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight)
            out += "\\qr";
        else if (a & Qt::AlignHCenter)
            out += "\\qc";
        else if (a & Qt::AlignJustify)
            out += "\\qj";
        else
            out += "\\ql";
        auto twips = [](double px) { return QByteArray::number(qRound(px * TwipsPerPixel)); };
        if (f.leftMargin() != 0)
            out += "\\li" + twips(f.leftMargin());
        if (f.rightMargin() != 0)
            out += "\\ri" + twips(f.rightMargin());
        if (f.textIndent() != 0)
            out += "\\fi" + twips(f.textIndent());
        out += ' ';
    }

    // The text gets a group of its own, so its bold, colour or size ends with the closing brace
    // and needs no switching off.
    void fragment(QByteArray& out, const QTextFragment& frag)
    {
        const QTextCharFormat f = frag.charFormat();
        if (f.isImageFormat()) {
            image(out, f.toImageFormat());
            return;
        }
        out += "{\\f" + QByteArray::number(fontIndex(family(f)));
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : doc_.defaultFont().pointSizeF();
        if (points > 0)
            out += "\\fs" + QByteArray::number(qRound(points * 2));
        if (f.fontWeight() >= QFont::Bold)
            out += "\\b";
        if (f.fontItalic())
            out += "\\i";
        if (f.fontUnderline())
            out += "\\ul";
        if (f.fontStrikeOut())
            out += "\\strike";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
        // Raised or lowered text in half points; Qt keeps the offset as a share of the font's height.
        if (const int halfPoints = qRound(f.baselineOffset() / 100.0 * points * 2); halfPoints > 0)
            out += "\\up" + QByteArray::number(halfPoints);
        else if (halfPoints < 0)
            out += "\\dn" + QByteArray::number(-halfPoints);
        // This space keeps the text apart from the last control word: after \fs24, a text starting
        // with 7 would otherwise read as \fs247.
        out += ' ';
        putText(out, frag.text());
        out += '}';
    }

    void image(QByteArray& out, const QTextImageFormat& f)
    {
        // The picture may be kept in the document as a QImage or a QPixmap, or be named by a file.
        // If none of these gives an image, nothing is written for it.
        const QVariant resource = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage picture = resource.value<QImage>();
        if (picture.isNull() && resource.canConvert<QPixmap>())
            picture = resource.value<QPixmap>().toImage();
        if (picture.isNull())
            picture.load(f.name());
        if (picture.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The size shown in the document wins over the picture's own. A shown width of 200 pixels
        // becomes \picwgoal3000, which the reader divides by 15 again.
        const double w = f.width() > 0 ? f.width() : picture.width();
        const double h = f.height() > 0 ? f.height() : picture.height();
        out += "{\\pict\\pngblip\\picw" + QByteArray::number(picture.width()) + "\\pich"
               + QByteArray::number(picture.height()) + "\\picwgoal" + QByteArray::number(qRound(w * TwipsPerPixel))
               + "\\pichgoal" + QByteArray::number(qRound(h * TwipsPerPixel)) + '\n';
        const QByteArray hex = png.toHex();
        // Breaks the hex digits into lines of 128, that is 64 bytes each. The reader passes over
        // line breaks, so they do not get into the picture.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            out += hex.mid(i, 128);
            out += '\n';
        }
        out += '}';
    }

    const QTextDocument& doc_;
    std::vector<QString> fonts_;
    std::vector<QColor> colours_;
};

// ---- Reading ----

enum class Destination { Text, FontTable, ColourTable, Picture, Skip };

// What a brace saves and restores. An opening brace pushes a copy of the state, so inner groups
// inherit format and destination, and the closing brace drops the copy with all changes made in
// it.
struct GroupState {
    Destination destination = Destination::Text;
    QTextCharFormat chars;
    int font = -1;
    int skipAfterUnicode = 1;  // \ucN: characters that stand for a \u character in readers without Unicode
    // Picture state.
    QByteArray pictureHex;
    bool pictureKnown = false;
    int goalWidth = 0, goalHeight = 0;
};

// Reads one RTF text into a document that has just been cleared. It keeps references to both, so
// it must not outlive either; ReadRtf uses it within a single expression.
class Reader {
public:
    Reader(const QByteArray& rtf, QTextDocument& doc) : in_(rtf), doc_(doc), cursor_(&doc) {}

    bool read(QString* error)
    {
        if (!in_.startsWith("{\\rtf")) {
            if (error)
                *error = QStringLiteral("not an RTF text");
            return false;
        }
        // A base state lies under the outermost group, so state() has something to return before
        // the first brace and after the last.
        stack_.push_back(GroupState{});
        blockFormat_ = QTextBlockFormat();
        cursor_.setBlockFormat(blockFormat_);
        int depth = 0;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                ++depth;
                // The copy starts without picture digits: those gathered so far belong to the
                // outer group.
                GroupState s = stack_.back();
                s.pictureHex.clear();
                stack_.push_back(s);
                groupStart_ = true;
            } else if (c == '}') {
                ++pos_;
                if (--depth < 0)
                    break;
                endGroup();
                // The outermost group is closed, so whatever follows it in the input is not read.
                if (depth == 0)
                    break;
            } else if (c == '\\') {
                controlWord();
                groupStart_ = false;
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                groupStart_ = false;
                character(c);
            }
        }
        // The last paragraph usually has no \par after it, so its text and its place in a list are
        // settled here.
        flushText();
        endParagraph();
        if (depth != 0) {
            doc_.clear();
            if (error)
                *error = QStringLiteral("the RTF groups do not close");
            return false;
        }
        return true;
    }

private:
    GroupState& state() { return stack_.back(); }

    void endGroup()
    {
        // The text has to go in before the state is dropped, as flushText() takes the format from
        // the top of the stack.
        flushText();
        GroupState done = stack_.back();
        stack_.pop_back();
        if (stack_.empty())
            stack_.push_back(GroupState{});
        // A picture is inserted when its own group closes. A group nested inside it still has a
        // picture as its parent and is passed over here.
        if (done.destination == Destination::Picture && stack_.back().destination != Destination::Picture)
            insertPicture(done);
        // A font entry is a group inside the font table's group. With {\f0\fnil Arial;} the name
        // gathered is "Arial;", and it is stored under number 0 without the semicolon.
        if (done.destination == Destination::FontTable && stack_.back().destination == Destination::FontTable
            && done.font >= 0) {
            QString name = fontName_.trimmed();
            if (name.endsWith(u';'))
                name.chop(1);
            fonts_[done.font] = name.trimmed();
            fontName_.clear();
        }
    }

    void character(char c)
    {
        GroupState& s = state();
        switch (s.destination) {
        case Destination::Text:
        case Destination::FontTable:
            add(decode(c));
            break;
        case Destination::ColourTable:
            // A semicolon closes an entry. One without any colour word before it is stored as an
            // invalid QColor, which stands for the automatic colour and keeps the later numbers
            // right: in ";\red255\green0\blue0;" red is entry 1.
            if (c == ';') {
                colours_.push_back(colourSeen_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colourSeen_ = false;
            }
            break;
        case Destination::Picture:
            // Keeps the hex digits and drops blanks and anything else between them.
            if (std::isxdigit(static_cast<unsigned char>(c)))
                s.pictureHex += c;
            break;
        case Destination::Skip:
            break;
        }
    }

    // A character of the document's code page, Windows-1252.
    static QChar decode(char c) { return ansiChar(static_cast<unsigned char>(c)); }

    // A character of the text or of a font's name. Control characters (NUL, a raw line feed, \'07,
    // \u1 ...) are no text a document shows or a writer writes: kept, they would make a file read,
    // written and read again differ. Line breaks and paragraphs are control words of their own.
    void add(QChar c)
    {
        if (c.unicode() < 0x20 && c != u'\t')
            return;
        if (state().destination == Destination::Text)
            text_ += c;
        else if (state().destination == Destination::FontTable)
            fontName_ += c;
    }

    // Reads one control after a backslash. A control symbol is a single character and takes no
    // space with it; a control word is a run of letters with an optional number and one optional
    // closing space.
    void controlWord()
    {
        ++pos_;  // the backslash
        if (pos_ >= in_.size())
            return;
        const char first = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++pos_;
            switch (first) {
            case '\\':
            case '{':
            case '}':
                // An escaped backslash or brace goes to character() like plain text, so it ends up
                // wherever the group's destination sends it.
                character(first);
                break;
            case '~':
                if (state().destination == Destination::Text)
                    text_ += QChar::Nbsp;
                break;
            case '\'': {
                // Two hex digits give one byte of the code page: \'e9 is 233, the letter é. Digits
                // that cannot be read add nothing.
                const QByteArray hex = in_.mid(pos_, 2);
                pos_ += 2;
                bool ok = false;
                const int code = hex.toInt(&ok, 16);
                if (ok)
                    character(char(code));
                break;
            }
            case '*':
                // Marks the group as one that readers may ignore. Groups inside it copy the
                // destination and are passed over as well.
                state().destination = Destination::Skip;
                break;
            default:
                break;
            }
            return;
        }
        qsizetype start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasNumber = false;
        int number = 0;
        start = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            ++pos_;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])))
                ++pos_;
            number = in_.mid(start, pos_ - start).toInt(&hasNumber);
        }
        // One space belongs to the control word and is no text; a second one would be kept.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        apply(word, hasNumber, number);
    }

    void apply(const QByteArray& w, bool hasNumber, int n)
    {
        GroupState& s = state();
        // Switches such as \b turn on when they stand alone or with a number other than 0, and off
        // with 0, as in \b0.
        const bool on = !hasNumber || n != 0;
        // A bulleted paragraph says so in its list destination, which is otherwise passed over.
        if (w == "pnlvlblt")
            bulleted_ = true;
        if (s.destination == Destination::Skip)
            return;
        if (s.destination == Destination::ColourTable) {
            if (w == "red") red_ = n;
            else if (w == "green") green_ = n;
            else if (w == "blue") blue_ = n;
            colourSeen_ = true;
            return;
        }
        if (s.destination == Destination::Picture) {
            // PNG and JPEG are the kinds of picture taken here. A picture without either word
            // stays unknown, and insertPicture() leaves it out.
            if (w == "pngblip" || w == "jpegblip")
                s.pictureKnown = true;
            else if (w == "picwgoal")
                s.goalWidth = n;
            else if (w == "pichgoal")
                s.goalHeight = n;
            return;
        }
        if (w == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (w == "colortbl") {
            s.destination = Destination::ColourTable;
        } else if (w == "pict") {
            flushText();
            s.destination = Destination::Picture;
        } else if (w == "stylesheet" || w == "info" || w == "header" || w == "footer" || w == "headerl"
                   || w == "headerr" || w == "footerl" || w == "footerr" || w == "footnote" || w == "listtable"
                   || w == "listoverridetable" || w == "xmlnstbl" || w == "generator" || w == "nonshppict"
                   || w == "themedata" || w == "colorschememapping" || w == "latentstyles" || w == "datastore"
                   || w == "pntext") {
            // Text in these groups is not part of the body. Among them is \pntext, the bullet for
            // readers without lists; kept, it would stand in the text beside the list's own
            // bullet.
            s.destination = Destination::Skip;
        } else if (w == "f") {
            // \f names an entry inside the font table and chooses one elsewhere. A number the
            // table does not hold leaves the family as it was.
            if (s.destination == Destination::FontTable) {
                s.font = n;
                fontName_.clear();
            } else {
                flushText();
                s.font = n;
                if (fonts_.contains(n))
                    s.chars.setFontFamilies({fonts_.value(n)});
            }
        } else if (s.destination == Destination::FontTable) {
            return;
        } else if (w == "fs") {
            // As with the other format words, waiting text goes in first; otherwise it would take
            // on the format that starts only here.
            flushText();
            if (n > 0)
                s.chars.setFontPointSize(n / 2.0);
        } else if (w == "b") {
            flushText();
            s.chars.setFontWeight(on ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            flushText();
            s.chars.setFontItalic(on);
        } else if (w == "ul") {
            flushText();
            s.chars.setFontUnderline(on);
        } else if (w == "ulnone") {
            flushText();
            s.chars.setFontUnderline(false);
        } else if (w == "strike") {
            flushText();
            s.chars.setFontStrikeOut(on);
        } else if (w == "cf") {
            flushText();
            // Entry 0 of the table (before its first ";") is the automatic colour.
            if (n >= 0 && n < int(colours_.size()) && colours_[std::size_t(n)].isValid())
                s.chars.setForeground(colours_[std::size_t(n)]);
            else
                s.chars.clearForeground();
        } else if (w == "plain") {
            // Clears the character format but keeps the group's font number, so the family is set
            // again if the table knows it.
            flushText();
            s.chars = QTextCharFormat();
            if (s.font >= 0 && fonts_.contains(s.font))
                s.chars.setFontFamilies({fonts_.value(s.font)});
        } else if (w == "pard") {
            flushText();
            blockFormat_ = QTextBlockFormat();
            cursor_.setBlockFormat(blockFormat_);
            bulleted_ = false;
        } else if (w == "up" || w == "dn") {
            flushText();
            // Half points, as a share of the font's height.
            const double points = s.chars.fontPointSize() > 0 ? s.chars.fontPointSize() : doc_.defaultFont().pointSizeF();
            const double raised = (w == "up" ? 1 : -1) * (hasNumber ? n : 6) / 2.0;
            if (points > 0)
                s.chars.setBaselineOffset(raised / points * 100.0);
        } else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") {
            flushText();
            blockFormat_.setAlignment(w == "qr" ? Qt::AlignRight : w == "qc" ? Qt::AlignHCenter
                                                        : w == "qj" ? Qt::AlignJustify
                                                                    : Qt::AlignLeft);
            cursor_.setBlockFormat(blockFormat_);
        } else if (w == "li" || w == "ri" || w == "fi") {
            flushText();
            // 720 twips, half an inch, make 48 pixels.
            const double px = n / TwipsPerPixel;
            if (w == "li")
                blockFormat_.setLeftMargin(px);
            else if (w == "ri")
                blockFormat_.setRightMargin(px);
            else
                blockFormat_.setTextIndent(px);
            cursor_.setBlockFormat(blockFormat_);
        } else if (w == "par") {
            // The order matters: the text goes into the paragraph it belongs to, that paragraph
            // joins its list, and only then does a new one begin. It takes over blockFormat_, so
            // alignment and indents last until the next \pard.
            flushText();
            endParagraph();
            cursor_.insertBlock(blockFormat_);
        } else if (w == "line") {
            add(QChar::LineSeparator);
        } else if (w == "tab") {
            add(u'\t');
        } else if (w == "uc") {
            s.skipAfterUnicode = n;
        } else if (w == "u") {
            // Negative numbers stand for the upper half of the 16-bit range: -3913 becomes 61623.
            add(QChar(char16_t(n < 0 ? n + 65536 : n)));
            skipReplacement(s.skipAfterUnicode);
        } else if (w == "emdash") {
            add(QChar(0x2014));
        } else if (w == "endash") {
            add(QChar(0x2013));
        } else if (w == "bullet") {
            add(QChar(0x2022));
        }
    }

    // A bulleted paragraph joins the list of the bulleted paragraph before it, or begins one.
    void endParagraph()
    {
        // Runs when a paragraph is complete, because its bullet word comes after \pard. A
        // paragraph without a bullet in between ends the list, and the next bulleted one begins a
        // new one.
        if (bulleted_) {
            if (list_ && previousBulleted_)
                list_->add(cursor_.block());
            else
                list_ = cursor_.createList(QTextListFormat::ListDisc);
        }
        previousBulleted_ = bulleted_;
    }

    // The characters after a \u character that stand for it in older readers.
    void skipReplacement(int count)
    {
        for (int k = 0; k < count && pos_ < in_.size(); ++k) {
            if (in_[pos_] == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'')
                pos_ += 4;
            else if (in_[pos_] == '{' || in_[pos_] == '}' || in_[pos_] == '\\')
                break;
            else
                ++pos_;
        }
    }

    // Inserts the waiting text with the format on top of the stack. It has to run before that
    // format changes or its group is dropped; an opening brace needs no call, since the new state
    // has the same format.
    void flushText()
    {
        if (text_.isEmpty())
            return;
        cursor_.insertText(text_, stack_.back().chars);
        text_.clear();
    }

    void insertPicture(const GroupState& s)
    {
        if (!s.pictureKnown)
            return;
        const QImage picture = QImage::fromData(QByteArray::fromHex(s.pictureHex));
        if (picture.isNull())
            return;
        // The running number gives each picture its own resource name within the document, so a
        // later one does not replace an earlier one.
        const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures_);
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        QTextImageFormat f;
        f.setName(name);
        // The wanted size, given in twips, comes first; without one the picture is shown at its
        // own size in pixels.
        f.setWidth(s.goalWidth > 0 ? s.goalWidth / TwipsPerPixel : picture.width());
        f.setHeight(s.goalHeight > 0 ? s.goalHeight / TwipsPerPixel : picture.height());
        cursor_.insertImage(f);
    }

    const QByteArray& in_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<GroupState> stack_;
    QTextBlockFormat blockFormat_;
    // Text read but not yet in the document; it belongs to the character format now on top of the
    // stack.
    QString text_;
    QHash<int, QString> fonts_;
    QString fontName_;
    // The position is the number used by \cf; an invalid colour stands for the automatic one.
    std::vector<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSeen_ = false;
    bool groupStart_ = false;
    int pictures_ = 0;
    bool bulleted_ = false, previousBulleted_ = false;
    // The list begun last, owned by the document. It is continued only when the paragraph before
    // was bulleted too.
    QTextList* list_ = nullptr;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) { return Writer(document).write(); }

bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error)
{
    // Cleared before the Reader is made, since its cursor starts in this document. Text without
    // the RTF header thus leaves the document empty as well.
    document.clear();
    return Reader(rtf, document).read(error);
}

bool WriteRtfFile(const QTextDocument& document, const QString& path, QString* error)
{
    // The whole text is built in memory first, so the file writing starts with a complete
    // document.
    return WriteFileSafely(path, WriteRtf(document), error);
}

bool ReadRtfFile(const QString& path, QTextDocument& document, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // error may be null here, as in the other functions. The document is cleared so that a
        // file that cannot be opened leaves the same empty result as one that cannot be read as
        // RTF.
        if (error)
            *error = file.errorString();
        document.clear();
        return false;
    }
    return ReadRtf(file.readAll(), document, error);
}

}  // namespace kr7
