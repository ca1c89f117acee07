#!/usr/bin/env python3
"""Makes the sample report of the report generator in data/Reports: a report definition
(Sample.KR7Report), its bar diagram (Sample.KR7ReportDiagram) and its Word template
(Sample.docx) with placeholders in the body, the header and the footer and a marker picture
whose alternative text names the graph.

    python3 tools/make_report_samples.py data/Reports [--templates]

The .docx templates are made only when missing, or with --templates (a zip file carries the time it was
made, so remaking one changes its bytes).
"""
import os
import struct
import sys
import zipfile
import zlib

SPLIT = "\u00a4"


def lines_file(path, lines):
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))


VARIABLES = [
    # name in the template, catalogue number, catalogue name, status code
    ("KR7_IIProject", 2, "Project", ""),
    ("KR7_IDBuilding total area", 52, "Building total area", "000001"),
    ("KR7_RTotal Heat_TBuildEng", 1004, "Total Heat", "311101"),
    ("KR7_RTotal electricity_TBuildEng", 1012, "Total electricity", "311101"),
]
EQUATIONS = [("KR7_EQ_HeatAndElectricity", "KR7_RTotal Heat_TBuildEng+KR7_RTotal electricity_TBuildEng")]


def definition(name):
    S = SPLIT
    out = [S, "Multireport" + S + "0", "RefFileOption" + S + "1", "ReferenceFile" + S, "NrReffile" + S + "0",
           "SaveArea" + S, "SaveReport" + S + "0", "ReportName" + S + name + ".docx", "StdUrl" + S,
           "TempletFileName" + S + name + ".docx", "GraphNr" + S + "1",
           "MallNameGraph(1)" + S + "Energy", "NameGraph(1)" + S + name + ".KR7ReportDiagram",
           "RefObjectVariable(1)" + S, "NrOfLevelsv(1)" + S + "2", "NrOfStapesv(1)" + S + "2"]
    for s in (1, 2):
        out.append("StapleRef(1)1%d%s1%s%s%s0%s" % (s, S, S, "Reference" if s == 1 else "New version", S, S))
        for l in (1, 2):
            out.append("LevelsRef(1)%d%d%s%d%s%s%s0%s" % (l, s, S, 255 if l == 1 else 16711680, S,
                                                        VARIABLES[1 + l][0], S, S))
    out.append("Yax(1)" + S + S.join(["100", "1", "1", "1", "1"]))
    for name, nr, cat, code in VARIABLES:
        out.append("TemplateVariable" + S + S.join([name, str(nr), cat, code, ""]))
    out += ["Multireport" + S + "0", "FreeTextNr" + S + "0"]
    for name, text in EQUATIONS:
        out.append("Equation" + S + name + S + text)
    return out


# The legend of each sample's bars in the sample's own language (series label 2: an own text), not the
# catalogue's English names of the variables. The two variables are the building's own use, the heat
# before the heat production and the electricity without a heat pump's: with a heat pump or a boiler
# neither is what is bought, and the words say so.
LEGENDS = {"Sample": ["Heat use", "Electricity use"], "Exempel": ["Värmeanvändning", "Elanvändning"]}


def diagram(name):
    S = SPLIT
    out = ["LegendName" + S + "Standard", "SeriePresent" + S + "1", "SerieCount" + S + "2", "SerieLegent" + S + "1"]
    colours = [255, 16711680]
    for s in (1, 2):
        out += ["SerieRef(%d)%s0%s%s" % (s, S, S, VARIABLES[1 + s][0]),
                "SerieFillColorAuto(%d)%s0" % (s, S), "SerieFillColor(%d)%s%d" % (s, S, colours[s - 1]),
                "SerieInfo(%d)%s2%s%s" % (s, S, S, LEGENDS[name][s - 1])]
    out += ["FilePresent" + S + "1", "FileCount" + S + "1",
            "FileRef(1)" + S + "1" + S, "FileInfo(1)" + S + "2" + S, "FileInfoData(1)" + S,
            "UsePrimAxis" + S + "0", "PrimAxisAuto(1)" + S + S.join("0000"), "PrimAxisValue(1)" + S + S.join("0000"),
            "UseSecAxis" + S + "0", "SecAxisAuto(1)" + S + S.join("0000"), "SecAxisValue(1)" + S + S.join("0000"),
            "UseCatAxis" + S + "0", "CatAxisAuto(1)" + S + S.join("0000"), "CatAxisValue(1)" + S + S.join("0000"),
            "CatAxLabAuto" + S + "0", "CatAxLabOrient" + S + "0", "Stacking" + S + "1",
            "G.Font(1)" + S + "Arial" + S + "10" + S + "0" + S + "0" + S + "0", "ScaleAuto" + S + "1",
            "G.Scale(1)" + S + "0" + S + "0" + S + "8000" + S + "5000",
            "G.Size(1)" + S + "0" + S + "0" + S + "9000" + S + "6000", "GraphType" + S + "9",
            "NrOfLegend" + S + "1", "PresentLegend" + S + "1", "Name(1)" + S + "Standard",
            "HorzAlignment(1)" + S + "0", "Orientation(1)" + S + "0", "VertAlignment(1)" + S + "0",
            "WordWrap(1)" + S + "0", "LocationType(1)" + S + "0",
            "Font(1)" + S + "Arial" + S + "14" + S + "0" + S + "0" + S + "0",
            "Scale(1)" + S + "0" + S + "0" + S + "6000" + S + "2000"]
    return out


def png(width, height, rgb):
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" ' \
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" ' \
    'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" ' \
    'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" ' \
    'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"'
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def para(text, style=None):
    ppr = '<w:pPr><w:pStyle w:val="%s"/></w:pPr>' % style if style else ""
    return '<w:p>%s<w:r><w:t xml:space="preserve">%s</w:t></w:r></w:p>' % (ppr, text)


def marker():
    # A small mark: the report keeps the marker and puts the chart after it, so a large picture would stay
    # on the page as an empty box.
    cx, cy = 360000, 180000
    return ('<w:p><w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">'
            '<wp:extent cx="%d" cy="%d"/><wp:docPr id="1" name="Energy chart" descr="idname:Energy"/>'
            '<wp:cNvGraphicFramePr/><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">'
            '<pic:pic><pic:nvPicPr><pic:cNvPr id="1" name="marker.png"/><pic:cNvPicPr/></pic:nvPicPr>'
            '<pic:blipFill><a:blip r:embed="rIdMarker"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
            '<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>'
            '</wp:inline></w:drawing></w:r></w:p>' % (cx, cy, cx, cy))


# The template's texts; the report keeps every line of them, so they speak to the report's reader only
# (the marker of the graph Energy is the picture whose alternative text names it). The electricity is the
# result's total electricity, which is less what solar cells make: its line says so.
TEXTS = {
    "Sample": ["Energy report for ", "Building total area: ", "Heat use, before the heat production: ",
               "Electricity use of the building, less the solar cells' electricity: ", "Heat and electricity use together: ",
               " kWh/Year", "Made with KR7"],
    "Exempel": ["Energirapport för ", "Byggnadens totala area: ", "Värmeanvändning, före värmeproduktionen: ",
                "Byggnadens elanvändning, minus solcellernas el: ", "Värme- och elanvändning tillsammans: ", " kWh/år",
                "Gjord med KR7"],
}


def template(path, name):
    t = TEXTS[name]
    body = "".join([
        para(t[0] + "KR7_IIProject", "Title"),
        para(t[1] + "KR7_IDBuilding total area"),
        para(t[2] + "KR7_RTotal Heat_TBuildEng"),
        para(t[3] + "KR7_RTotal electricity_TBuildEng"),
        para(t[4] + "KR7_EQ_HeatAndElectricity" + t[5]),
        marker(),
    ])
    sect = ('<w:sectPr><w:headerReference w:type="default" r:id="rIdHeader"/>'
            '<w:footerReference w:type="default" r:id="rIdFooter"/>'
            '<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" '
            'w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>')
    parts = {
        "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>'
        '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
        '<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>'
        '<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>'
        '</Types>',
        "_rels/.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
        '</Relationships>',
        "word/_rels/document.xml.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rIdHeader" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>'
        '<Relationship Id="rIdFooter" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>'
        '<Relationship Id="rIdMarker" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/marker.png"/>'
        '</Relationships>',
        "word/document.xml": HEAD + '<w:document %s><w:body>%s%s</w:body></w:document>' % (W, body, sect),
        "word/header1.xml": HEAD + '<w:hdr %s>%s</w:hdr>' % (W, para("KR7_IIProject")),
        "word/footer1.xml": HEAD + '<w:ftr %s>%s</w:ftr>' % (W, para(t[6])),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            z.writestr(name, text.encode("utf-8"))
        z.writestr("word/media/marker.png", png(8, 4, (250, 250, 250)))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    folder = args[0] if args else "data/Reports"
    os.makedirs(folder, exist_ok=True)
    # An English and a Swedish sample, alike but for the template's texts.
    for name in ("Sample", "Exempel"):
        lines_file(os.path.join(folder, name + ".KR7Report"), definition(name))
        lines_file(os.path.join(folder, name + ".KR7ReportDiagram"), diagram(name))
        docx = os.path.join(folder, name + ".docx")
        if not os.path.exists(docx) or "--templates" in sys.argv:
            template(docx, name)


if __name__ == "__main__":
    main()
