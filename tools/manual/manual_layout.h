// The manual's source and its layout on the pages of the program's printer (A4, centimetres).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kr7 {
class Printer;
}

namespace kr7::manual {

struct Block {
    enum class Kind { Title, Chapter, Section, Paragraph, Bullet, Numbered, TableRow, Contents, Picture };
    Kind kind = Kind::Paragraph;
    QString text;        // the text of the block, lines run on; a table row's cells are in `cells`
    QString number;      // a numbered step's number ("1."); a picture's file, relative to the source
    QStringList cells;   // a table row
    bool header = false; // the first row of a table
};

struct Document {
    std::vector<Block> blocks;
    QString folder;  // where the pictures' files are found: the source's folder
};

// The blocks of a source text (see make_manual.cpp for the subset read); `folder` is the source's.
Document Parse(const QString& source, const QString& folder = QString());

// The pictures' files of the document that cannot be read as images.
QStringList MissingPictures(const Document& document);

// A picture's width on the page for its width in pixels: every screen picture at one scale, a screen of
// 1366 pixels as wide as the text.
double PictureWidth(int pixels);

// The page margins and the text frame, in centimetres of an A4 page.
inline constexpr double PageLeft = 2.2;
inline constexpr double PageRight = 21.0 - 2.0;
inline constexpr double PageTop = 2.0;
inline constexpr double PageBottom = 29.7 - 2.4;

// Lays the document out on the printer and ends the job; the chapters begin on a new page, each page
// has its number at the foot, and the contents list the chapters with their pages. The number of
// pages; 0 for an empty document.
int Lay(const Document& document, Printer& printer);

// The page of each chapter in the order of the document, as the last layout placed them.
std::vector<int> ChapterPages(const Document& document);

}  // namespace kr7::manual
