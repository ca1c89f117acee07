#include "output/office/docx_template.h"

#include "core/base/texts.h"

#include "output/office/zip_archive.h"

#include "core/base/prompt.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"

#include <QDomDocument>
#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace kr7::office {

namespace {
constexpr int DiagramDefinitionErrorText = 4252;  // "Error in def of diagram %1 Correct this =>%2"
}  // namespace

namespace {

constexpr qint64 EmuPerPixel = 9525;  // 914400 EMU an inch at 96 pixels an inch
const char* const DocumentPart = "word/document.xml";

bool isTextPart(const QString& name)
{
    if (name.compare(QLatin1String(DocumentPart), Qt::CaseInsensitive) == 0)
        return true;
    const QString lower = name.toLower();
    return lower.startsWith(QLatin1String("word/")) && !lower.mid(5).contains(QLatin1Char('/')) &&
           (lower.startsWith(QLatin1String("word/header")) || lower.startsWith(QLatin1String("word/footer"))) &&
           lower.endsWith(QLatin1String(".xml"));
}

// The relationships part of a part: "word/_rels/document.xml.rels" for "word/document.xml".
QString relsOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// The nearest paragraph that holds a node.
QDomElement paragraphOf(QDomNode n)
{
    for (n = n.parentNode(); !n.isNull(); n = n.parentNode())
        if (n.isElement() && n.toElement().tagName() == QLatin1String("w:p"))
            return n.toElement();
    return {};
}

// One paragraph's text as characters, each with the text element it belongs to and whether it was put
// there by a replacement (such characters are never searched again).
struct ParagraphText {
    std::vector<QDomElement> runs;  // the w:t elements, in order
    QString text;
    std::vector<int> owner;
    std::vector<bool> inserted;

    explicit ParagraphText(const QDomElement& p)
    {
        const QDomNodeList ts = p.elementsByTagName(QStringLiteral("w:t"));
        for (int i = 0; i < ts.size(); ++i) {
            QDomElement t = ts.at(i).toElement();
            if (paragraphOf(t) != p)
                continue;  // a paragraph of a text box inside this one
            const QString s = t.text();
            for (qsizetype k = 0; k < s.size(); ++k) {
                owner.push_back(static_cast<int>(runs.size()));
                inserted.push_back(false);
            }
            text += s;
            runs.push_back(t);
        }
    }

    // The first occurrence at or after from that touches no inserted character.
    qsizetype find(const QString& what, qsizetype from) const
    {
        for (qsizetype at = text.indexOf(what, from); at >= 0; at = text.indexOf(what, at + 1)) {
            bool clean = true;
            for (qsizetype k = at; k < at + what.size() && clean; ++k)
                clean = !inserted[std::size_t(k)];
            if (clean)
                return at;
        }
        return -1;
    }

    // Every occurrence replaced; the value goes into the text element where the occurrence began.
    bool replaceAll(const QString& what, const QString& value)
    {
        bool any = false;
        for (qsizetype at = find(what, 0); at >= 0; at = find(what, at + value.size())) {
            const int o = owner[std::size_t(at)];
            text.replace(at, what.size(), value);
            owner.erase(owner.begin() + at, owner.begin() + at + what.size());
            inserted.erase(inserted.begin() + at, inserted.begin() + at + what.size());
            owner.insert(owner.begin() + at, std::size_t(value.size()), o);
            inserted.insert(inserted.begin() + at, std::size_t(value.size()), true);
            any = true;
        }
        return any;
    }

    void writeBack()
    {
        std::vector<QString> parts(runs.size());
        for (qsizetype k = 0; k < text.size(); ++k)
            parts[std::size_t(owner[std::size_t(k)])] += text.at(k);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            QDomElement& t = runs[r];
            while (t.hasChildNodes())
                t.removeChild(t.firstChild());
            t.appendChild(t.ownerDocument().createTextNode(parts[r]));
            t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        }
    }
};

}  // namespace

struct DocxTemplate::Impl {
    std::vector<QString> order;               // part names in the package's order
    std::map<QString, QByteArray> parts;      // by name as stored
    int nextPicture = 1;

    QString find(const QString& name) const
    {
        for (const QString& n : order)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return n;
        return {};
    }
    void put(const QString& name, const QByteArray& bytes)
    {
        const QString existing = find(name);
        if (existing.isEmpty()) {
            order.push_back(name);
            parts[name] = bytes;
        } else {
            parts[existing] = bytes;
        }
    }
    bool load(const QString& name, QDomDocument& doc) const
    {
        const QString n = find(name);
        if (n.isEmpty())
            return false;
        return doc.setContent(parts.at(n), false);
    }
};

DocxTemplate::DocxTemplate(Prompt& prompt, const Texts& texts)
    : impl_(std::make_unique<Impl>()), prompt_(prompt), texts_(texts)
{
}

DocxTemplate::~DocxTemplate() = default;

bool DocxTemplate::open(const QString& path, QString* error)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return openBytes(f.readAll(), error);
}

WordFileForEditing CheckWordFileForEditing(const QString& path)
{
    const QFileInfo info(path);
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return WordFileForEditing::NotADocument;
    const QByteArray bytes = f.readAll();
    // A zip package written as one begins with the signature of its first local header.
    if (!bytes.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return WordFileForEditing::NotADocument;
    ZipReader zip;
    if (!zip.open(bytes, nullptr) || !zip.contains(QLatin1String(DocumentPart)))
        return WordFileForEditing::NotADocument;
    const QFileDevice::Permissions run =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (info.permissions() & run)
        return WordFileForEditing::Executable;
    return WordFileForEditing::Document;
}

bool DocxTemplate::openBytes(const QByteArray& bytes, QString* error)
{
    ZipReader zip;
    if (!zip.open(bytes, error))
        return false;
    if (!zip.contains(QLatin1String(DocumentPart))) {
        if (error)
            *error = QStringLiteral("no word/document.xml");
        return false;
    }
    auto next = std::make_unique<Impl>();
    for (const QString& name : zip.names()) {
        if (name.endsWith(QLatin1Char('/')))
            continue;
        const std::optional<QByteArray> part = zip.read(name, error);
        if (!part)
            return false;
        next->order.push_back(name);
        next->parts[name] = *part;
    }
    impl_ = std::move(next);
    return true;
}

QStringList DocxTemplate::textParts() const
{
    QStringList out;
    const QString body = impl_->find(QLatin1String(DocumentPart));
    if (!body.isEmpty())
        out << body;
    for (const QString& n : impl_->order)
        if (isTextPart(n) && n != body)
            out << n;
    return out;
}

bool DocxTemplate::replacePlaceholders(const std::vector<Placeholder>& variables,
                                       const std::vector<Placeholder>& equations, int nrOfFiles, QString* error)
{
    QStringList failed;
    for (const QString& part : textParts()) {
        QDomDocument doc;
        if (!impl_->load(part, doc)) {
            failed << part;
            continue;
        }
        const QDomNodeList ps = doc.elementsByTagName(QStringLiteral("w:p"));
        std::vector<QDomElement> paragraphs;
        for (int i = 0; i < ps.size(); ++i)
            paragraphs.push_back(ps.at(i).toElement());
        bool changed = false;
        for (const QDomElement& p : paragraphs) {
            ParagraphText t(p);
            if (t.text.isEmpty())
                continue;
            bool any = false;
            for (const auto* list : {&variables, &equations})
                for (const Placeholder& ph : *list) {
                    if (ph.text.isEmpty() || t.find(ph.text, 0) < 0)
                        continue;
                    const auto value = [&](int j) { return j < ph.values.size() ? ph.values.at(j) : QString(); };
                    if (nrOfFiles > 0)
                        for (int j = 0; j <= nrOfFiles; ++j)
                            any |= t.replaceAll(ph.text + QLatin1Char('[') + QString::number(j) + QLatin1Char(']'), value(j));
                    any |= t.replaceAll(ph.text, value(0));
                }
            if (any) {
                t.writeBack();
                changed = true;
            }
        }
        if (changed)
            impl_->put(part, doc.toByteArray(-1));
    }
    if (!failed.isEmpty() && error)
        *error = failed.join(QStringLiteral(", "));
    return failed.isEmpty();
}

MarkerText DocxTemplate::ReadMarkerText(const QString& shapeName, const QString& altText, bool otherKeysName)
{
    MarkerText m;
    m.id = shapeName;
    QStringList lines = QString(altText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                            .split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.toLower();
        // An empty line ends the marker's text: what follows it is the user's note, not a key.
        if (line.isEmpty())
            break;
        bool key = false;
        if (const qsizetype at = line.indexOf(QLatin1String("idname:")); at >= 0) {
            m.id = line.mid(at + 7);
            key = true;
        }
        if (const qsizetype at = line.indexOf(QLatin1String("fontsize:")); at >= 0) {
            // The number the rest begins with ("12pt" is 12); a size no 16-bit count holds is none.
            const double v = NumValueOrZero(line.mid(at + 9));
            fontSize_ = std::fabs(v) < 32767.5 ? static_cast<int>(std::lround(v)) : 0;
            key = true;
        }
        if (const qsizetype at = line.indexOf(QLatin1String("fontname:")); at >= 0) {
            fontName_ = line.mid(at + 9);
            key = true;
        }
        if (key)
            continue;
        if (const qsizetype at = line.indexOf(QLatin1Char(':')); at >= 0 && otherKeysName)
            m.id = line.mid(at + 1);
        else
            prompt_.inform(texts_.Strings(DiagramDefinitionErrorText).arg(m.id, line));
    }
    if (fontSize_ == 0)
        fontSize_ = 6;
    if (fontName_.isEmpty())
        fontName_ = QStringLiteral("Arial");
    m.fontSize = fontSize_;
    m.fontName = fontName_;
    return m;
}

QStringList DocxTemplate::paragraphs(const QString& part) const
{
    QStringList out;
    QDomDocument doc;
    if (!impl_->load(part, doc))
        return out;
    const QDomNodeList ps = doc.elementsByTagName(QStringLiteral("w:p"));
    for (int i = 0; i < ps.size(); ++i)
        out << ParagraphText(ps.at(i).toElement()).text;
    return out;
}

QStringList DocxTemplate::markers()
{
    QStringList out;
    for (const MarkerShape& m : markerShapes())
        out << ReadMarkerText(m.name, m.altText).id;
    return out;
}

QStringList DocxTemplate::namedMarkers() const
{
    QStringList out;
    for (const MarkerShape& m : markerShapes()) {
        // The last "idname:" line names the drawing, as it does when a picture is put at it.
        std::optional<QString> id;
        const QStringList lines = QString(m.altText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                      .split(QLatin1Char('\n'));
        for (const QString& raw : lines) {
            const QString line = raw.toLower();
            if (const qsizetype at = line.indexOf(QLatin1String("idname:")); at >= 0)
                id = line.mid(at + 7);
        }
        if (id && !out.contains(*id))
            out << *id;
    }
    return out;
}

std::vector<MarkerShape> DocxTemplate::markerShapes() const
{
    constexpr double EmuPerPoint = 12700;
    std::vector<MarkerShape> out;
    for (const QString& part : textParts()) {
        QDomDocument doc;
        if (!impl_->load(part, doc))
            continue;
        const QDomNodeList props = doc.elementsByTagName(QStringLiteral("wp:docPr"));
        for (int i = 0; i < props.size(); ++i) {
            const QDomElement e = props.at(i).toElement();
            const QDomElement extent = e.parentNode().firstChildElement(QStringLiteral("wp:extent"));
            out.push_back({e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("descr")),
                           QSizeF(extent.attribute(QStringLiteral("cx")).toDouble() / EmuPerPoint,
                                  extent.attribute(QStringLiteral("cy")).toDouble() / EmuPerPoint)});
        }
    }
    return out;
}

namespace {

// The width between the margins of the body's last section, in EMU; 0 when the document says nothing.
qint64 TextWidthEmu(const QDomDocument& doc)
{
    const QDomNodeList sections = doc.elementsByTagName(QStringLiteral("w:sectPr"));
    if (sections.isEmpty())
        return 0;
    const QDomElement sect = sections.at(sections.size() - 1).toElement();
    const qint64 page = sect.firstChildElement(QStringLiteral("w:pgSz")).attribute(QStringLiteral("w:w")).toLongLong();
    const QDomElement margins = sect.firstChildElement(QStringLiteral("w:pgMar"));
    const qint64 width = page - margins.attribute(QStringLiteral("w:left")).toLongLong() -
                         margins.attribute(QStringLiteral("w:right")).toLongLong();
    constexpr qint64 EmuPerTwip = 635;
    return width > 0 ? width * EmuPerTwip : 0;
}

}  // namespace

int DocxTemplate::insertPicture(const QString& markerId, const QByteArray& png, QSize pixels, PictureSize size)
{
    const QString wanted = markerId.toLower();
    int found = 0;
    for (const QString& part : textParts()) {
        QDomDocument doc;
        if (!impl_->load(part, doc))
            continue;
        const QDomNodeList props = doc.elementsByTagName(QStringLiteral("wp:docPr"));
        std::vector<QDomElement> markers;
        for (int i = 0; i < props.size(); ++i) {
            const QDomElement e = props.at(i).toElement();
            if (ReadMarkerText(e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("descr"))).id == wanted)
                markers.push_back(e);
        }
        if (markers.empty())
            continue;

        // The picture part and its relationship.
        const QString media = QStringLiteral("word/media/kr7chart%1.png").arg(impl_->nextPicture++);
        impl_->put(media, png);
        QDomDocument rels;
        const QString relsName = relsOf(part);
        if (!impl_->load(relsName, rels)) {
            rels.setContent(QByteArrayLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"));
        }
        QSet<QString> ids;
        const QDomNodeList rs = rels.documentElement().elementsByTagName(QStringLiteral("Relationship"));
        for (int i = 0; i < rs.size(); ++i)
            ids.insert(rs.at(i).toElement().attribute(QStringLiteral("Id")));
        int k = 1;
        while (ids.contains(QStringLiteral("rIdKr7%1").arg(k)))
            ++k;
        const QString rid = QStringLiteral("rIdKr7%1").arg(k);
        QDomElement rel = rels.createElement(QStringLiteral("Relationship"));
        rel.setAttribute(QStringLiteral("Id"), rid);
        rel.setAttribute(QStringLiteral("Type"),
                         QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"));
        rel.setAttribute(QStringLiteral("Target"), QStringLiteral("media/") + media.section(QLatin1Char('/'), -1));
        rels.documentElement().appendChild(rel);
        impl_->put(relsName, rels.toByteArray(-1));

        QDomElement root = doc.documentElement();
        const std::pair<const char*, const char*> ns[] = {
            {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
            {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
            {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
            {"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"}};
        for (const auto& [name, uri] : ns)
            if (!root.hasAttribute(QString::fromLatin1(name)))
                root.setAttribute(QString::fromLatin1(name), QString::fromLatin1(uri));

        int docPrId = 9000 + impl_->nextPicture * 100;
        for (const QDomElement& marker : markers) {
            // The marker's drawing, its run, and its size.
            QDomNode holder = marker.parentNode();
            qint64 cx = pixels.width() * EmuPerPixel, cy = pixels.height() * EmuPerPixel;
            const QDomElement extent = holder.firstChildElement(QStringLiteral("wp:extent"));
            if (size == PictureSize::Marker) {
                if (!extent.isNull() && extent.attribute(QStringLiteral("cx")).toLongLong() > 0) {
                    cx = extent.attribute(QStringLiteral("cx")).toLongLong();
                    cy = extent.attribute(QStringLiteral("cy")).toLongLong();
                }
            } else if (const qint64 room = TextWidthEmu(doc); room > 0 && cx > room) {
                cy = cy * room / cx;
                cx = room;
            }
            QDomNode run = holder;
            while (!run.isNull() && !(run.isElement() && run.toElement().tagName() == QLatin1String("w:r")))
                run = run.parentNode();
            if (run.isNull())
                continue;
            const QString id = QString::number(++docPrId);
            const QString xml =
                QStringLiteral(
                    "<w:r xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:drawing>"
                    "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%1\" cy=\"%2\"/>"
                    "<wp:docPr id=\"%3\" name=\"KR7 chart %3\"/><wp:cNvGraphicFramePr/>"
                    "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                    "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"%4\"/><pic:cNvPicPr/></pic:nvPicPr>"
                    "<pic:blipFill><a:blip r:embed=\"%5\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
                    "</wp:inline></w:drawing></w:r>")
                    .arg(cx)
                    .arg(cy)
                    .arg(id, media.section(QLatin1Char('/'), -1), rid);
            QDomDocument piece;
            piece.setContent(xml, false);
            QDomElement newRun = doc.importNode(piece.documentElement(), true).toElement();
            // The namespaces are declared on the root; the run need not repeat them.
            for (const char* a : {"xmlns:w", "xmlns:wp", "xmlns:r", "xmlns:a", "xmlns:pic"})
                newRun.removeAttribute(QString::fromLatin1(a));
            run.parentNode().insertAfter(newRun, run);
            ++found;
        }
        impl_->put(part, doc.toByteArray(-1));
    }
    if (found > 0) {
        QDomDocument types;
        if (impl_->load(QStringLiteral("[Content_Types].xml"), types)) {
            bool hasPng = false;
            const QDomNodeList ds = types.documentElement().elementsByTagName(QStringLiteral("Default"));
            for (int i = 0; i < ds.size(); ++i)
                hasPng |= ds.at(i).toElement().attribute(QStringLiteral("Extension")).compare(
                              QLatin1String("png"), Qt::CaseInsensitive) == 0;
            if (!hasPng) {
                QDomElement d = types.createElement(QStringLiteral("Default"));
                d.setAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
                d.setAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
                types.documentElement().insertBefore(d, types.documentElement().firstChild());
                impl_->put(QStringLiteral("[Content_Types].xml"), types.toByteArray(-1));
            }
        }
    }
    return found;
}

std::optional<QByteArray> DocxTemplate::bytes(QString* error) const
{
    std::vector<ZipPart> parts;
    for (const QString& n : impl_->order)
        parts.push_back({n, impl_->parts.at(n)});
    return MakeZip(parts, error);
}

bool DocxTemplate::save(const QString& path, QString* error) const
{
    const std::optional<QByteArray> zip = bytes(error);
    if (!zip)
        return false;
    return WriteFileSafely(path, *zip, error);
}

QString GetGraphName(int Index)
{
    return Index == 1 ? QStringLiteral("ComparEkonomi_2") : QString();
}

}  // namespace kr7::office
