// Word templates (.docx) filled as files, over the zip layer: the placeholders of the body and of every
// header and footer of every section are replaced by value texts, also where the word processor split a
// placeholder over several runs of a paragraph, and a picture is put in line after each marker shape, a
// drawing whose alternative text (or, without an "idname:" line, its name) names it:
//
//     DocxTemplate doc(prompt, texts);
//     doc.open(templatePath);
//     doc.replacePlaceholders(variables, equations, 2);   // P, P[0], P[1], P[2]
//     doc.insertPicture(QStringLiteral("energy"), png, {800, 500});
//     doc.save(reportPath);                                // a temporary file renamed when complete
//
// No word processor is driven; the filled file opens in one.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kr7 {
class Prompt;
class Texts;
}

namespace kr7::office {

// A placeholder and its value texts: values[0] replaces the plain form and the form "[0]", values[j] the
// form "[j]".
struct Placeholder {
    QString text;
    QStringList values;
};

// What a marker shape's alternative text says: its identity, and the font its diagram asks for.
// A drawing of the document as found: its name, alternative text and size in points (0 when none).
struct MarkerShape {
    QString name;
    QString altText;
    QSizeF points;
};

struct MarkerText {
    QString id;
    int fontSize = 0;
    QString fontName;
};

class DocxTemplate {
public:
    DocxTemplate(Prompt& prompt, const Texts& texts);
    ~DocxTemplate();

    // Reads the package; false with the reason when it is no Word document.
    bool open(const QString& path, QString* error = nullptr);
    bool openBytes(const QByteArray& bytes, QString* error = nullptr);

    // Replaces the placeholders in every paragraph of the body, the headers and the footers: for each
    // variable, then each equation, the indexed forms P[0]..P[nrOfFiles] (when nrOfFiles > 0) and then the
    // plain form P. A value is not searched again. False when a part could not be read or written (the
    // others are still filled); the parts are named in *error.
    bool replacePlaceholders(const std::vector<Placeholder>& variables, const std::vector<Placeholder>& equations,
                             int nrOfFiles, QString* error = nullptr);

    // How big the inserted picture is: a diagram drawn for the marker takes the marker's size (the
    // picture's when the marker has none); a chart pasted after the marker keeps its own size, at 96 dots
    // an inch, made smaller to the width between the page margins when it is wider.
    enum class PictureSize { Marker, Own };

    // Puts the PNG picture in line after every marker shape whose identity is markerId (compared in lower
    // case), sized as `size` says. The number of markers found.
    int insertPicture(const QString& markerId, const QByteArray& png, QSize pixels,
                      PictureSize size = PictureSize::Marker);

    // The package written as a file: a temporary file renamed over the target when complete.
    bool save(const QString& path, QString* error = nullptr) const;
    std::optional<QByteArray> bytes(QString* error = nullptr) const;

    // The text of each paragraph of a part ("word/document.xml", "word/header1.xml", ...).
    QStringList paragraphs(const QString& part) const;
    // The parts that hold text: the body, then the headers and footers.
    QStringList textParts() const;
    // The identities of the marker shapes of the document, in order.
    QStringList markers();
    // The drawings of the body, the headers and the footers, in order.
    std::vector<MarkerShape> markerShapes() const;
    // The names that the drawings' alternative texts give with an "idname:" line (lower-cased, as they
    // stand after the colon), each once, in the order of the document: the places a template keeps for
    // its diagrams. Read without a word and without touching the diagram font.
    QStringList namedMarkers() const;

    // The font the last marker read asks for (6 and "Arial" when none said so); kept from one marker to
    // the next.
    int DiagramFontSize() const { return fontSize_; }
    QString DiagramFontName() const { return fontName_; }

    // Reads a marker's alternative text: "idname:", "fontsize:" and "fontname:" lines (lower-cased), and,
    // when `otherKeysName` (the paste of a chart), "key:value" lines that name the identity. A line of none
    // of these is shown as an error of the diagram's definition.
    MarkerText ReadMarkerText(const QString& shapeName, const QString& altText, bool otherKeysName = true);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Prompt& prompt_;
    const Texts& texts_;
    int fontSize_ = 0;
    QString fontName_;
};

// Whether a file may be handed to the desktop's word processor as it stands. The desktop picks the
// program by the file's type, which it may take from what the file holds anywhere (a shell script with
// a Word package appended is called a Word document), and starts a file marked executable as a
// program: only a file that begins as a Word package does (a zip's first local header), holds a Word
// document, and carries no execute permission goes to it.
enum class WordFileForEditing { Document, NotADocument, Executable };
WordFileForEditing CheckWordFileForEditing(const QString& path);

// The names of the built-in diagram types: 1 "ComparEkonomi_2"; empty outside.
QString GetGraphName(int Index);
inline constexpr int NrOfGraph = 1;

}  // namespace kr7::office
