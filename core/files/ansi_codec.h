// The 8-bit code page of the program's text and binary files: Windows-1252. Text files (typed value
// files, tagged text files, templates) and the string fields of binary files carry their characters as
// codes of this page. Characters outside it are written as "?", as the system's own conversion does.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace kr7 {

// The code (0..255) of a character in the code page; 63 ("?") when the page lacks it.
int ansiCode(QChar c);
// The character of a code (taken modulo 256). The five codes the page leaves unused read as the
// Unicode characters of the same number, so every byte reads back to itself.
QChar ansiChar(int code);

// Text to bytes and back, one byte per character.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

// The lines of a text; a line ends with CR LF, CR or LF, and a last line without an end counts.
QStringList splitTextLines(const QString& text);

}  // namespace kr7
