// Rich text of the project notes in RTF files. The writer puts a text document into RTF with what the
// notes window offers: fonts, sizes, bold, italic, underline, strike-through, colours, paragraph
// alignment and indents, and PNG or JPEG pictures. The reader takes such files back, also from other
// word processors: control words it does not know and destinations it does not use ("{\*...}", headers,
// styles) are passed over, text in the document's code page (Windows-1252) and \u characters are read,
// and pictures in PNG or JPEG form are kept; other picture kinds are left out.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace kr7 {

// The document as RTF (plain 7-bit text).
QByteArray WriteRtf(const QTextDocument& document);

// Replaces the document's content with the RTF text. False, with the reason in error, when the text is
// no RTF (it does not begin with "{\rtf") or its groups do not close; the document is then left empty.
bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);

// The same with files. Writing goes through a temporary file renamed over the old one when complete.
bool WriteRtfFile(const QTextDocument& document, const QString& path, QString* error = nullptr);
bool ReadRtfFile(const QString& path, QTextDocument& document, QString* error = nullptr);

}  // namespace kr7
