#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make-office-document.py KIND PATH TEXT-MB PICTURES [LINES]: writes an
office document as its program lays one out, for the benchmarks: a Word
document (docx) whose paragraphs' words are cut into runs of their own
formatting with a language on each run, a workbook (xlsx) whose shared
strings are plain and rich, or a slide deck (pptx); TEXT-MB megabytes of
text, the lines of LINES (real text, say) or else a few lines of prose,
repeated; PICTURES random pictures of 3 MB, as incompressible as
photographs."""

import os, random, sys, zipfile
from xml.sax.saxutils import escape
kind, path, text_mb, pictures = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
lines_path = sys.argv[5] if len(sys.argv) > 5 else ""
if lines_path:
    with open(lines_path, encoding="utf-8", errors="replace") as source:
        lines = [line.strip() for line in source if line.strip()]
else:
    lines = ["Ljubičasta šljiva u džepu, njen đak i čaša ćudljive žute džezve.",
             "Naš čika Živojin ćuti, ali njegove oči govore: „Ljubav je jača od straha!“",
             "Džemper od meke vune, šešir, čizme i šal čekaju zimu."]
random.seed(1)
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
def runs(line):
    words = line.split(" ")
    out, i = [], 0
    while i < len(words):
        n = random.randint(1, 6)
        piece = " ".join(words[i:i + n]) + (" " if i + n < len(words) else "")
        bold = "<w:b/>" if random.random() < 0.2 else ""
        out.append('<w:r w:rsidRPr="00%06X"><w:rPr>%s<w:lang w:val="sr-Latn-RS"/></w:rPr>'
                   '<w:t xml:space="preserve">%s</w:t></w:r>' % (random.getrandbits(24), bold, escape(piece)))
        i += n
    return "".join(out)
DECLARATION = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
RELATIONSHIPS = 'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
OFFICE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
def package(archive, main_part, main_type):
    archive.writestr("[Content_Types].xml", DECLARATION +
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/><Default Extension="jpeg" ContentType="image/jpeg"/>'
        '<Override PartName="/%s" ContentType="%s"/></Types>' % (main_part, main_type))
    archive.writestr("_rels/.rels", DECLARATION + '<Relationships %s>'
        '<Relationship Id="rId1" Type="%sofficeDocument" Target="%s"/></Relationships>'
        % (RELATIONSHIPS, OFFICE, main_part))
def add_pictures(archive, folder):
    for number in range(pictures):
        info = zipfile.ZipInfo("%s/image%d.jpeg" % (folder, number + 1))
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, os.urandom(3 * 1000 * 1000))
def write_until(member, head, pieces, tail):
    member.write(head.encode())
    written, target = 0, text_mb * 1000 * 1000
    while written < target:
        piece = next(pieces).encode()
        member.write(piece)
        written += len(piece)
    member.write(tail.encode())
def paragraphs():
    while True:
        yield ('<w:p w:rsidR="00%06X"><w:pPr><w:pStyle w:val="Normal"/></w:pPr>%s</w:p>'
               % (random.getrandbits(24), runs(random.choice(lines))))
def shared_strings():
    # As Excel writes them: most strings plain, some rich, a run bold.
    while True:
        line = random.choice(lines)
        if random.random() < 0.2:
            cut = random.randint(0, len(line))
            yield ('<si><r><rPr><b/><sz val="11"/></rPr><t xml:space="preserve">%s</t></r>'
                   '<r><rPr><sz val="11"/></rPr><t xml:space="preserve">%s</t></r></si>'
                   % (escape(line[:cut]), escape(line[cut:])))
        else:
            yield "<si><t>%s</t></si>" % escape(line)
def write_docx(archive):
    package(archive, "word/document.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
    with archive.open("word/document.xml", "w") as body:
        write_until(body, DECLARATION + "<w:document %s %s><w:body>" % (W, R), paragraphs(),
                    "<w:sectPr/></w:body></w:document>")
    add_pictures(archive, "word/media")
def write_xlsx(archive):
    S = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    package(archive, "xl/workbook.xml",
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")
    archive.writestr("xl/workbook.xml", DECLARATION + '<workbook %s %s><sheets>'
        '<sheet name="Prihodi" sheetId="1" r:id="rId1"/></sheets></workbook>' % (S, R))
    archive.writestr("xl/_rels/workbook.xml.rels", DECLARATION + '<Relationships %s>'
        '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="%ssharedStrings" Target="sharedStrings.xml"/></Relationships>'
        % (RELATIONSHIPS, OFFICE, OFFICE))
    with archive.open("xl/sharedStrings.xml", "w") as strings:
        write_until(strings, DECLARATION + "<sst %s>" % S, shared_strings(), "</sst>")
    rows = "".join('<row r="%d"><c r="A%d" t="s"><v>%d</v></c><c r="B%d"><v>%d</v></c></row>'
                   % (row, row, row - 1, row, row * 7) for row in range(1, 10001))
    archive.writestr("xl/worksheets/sheet1.xml", DECLARATION +
        '<worksheet %s><sheetData>%s</sheetData></worksheet>' % (S, rows))
def write_pptx(archive):
    A = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"'
    P = 'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"'
    package(archive, "ppt/presentation.xml",
            "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml")
    slides = max(1, text_mb * 1000 * 1000 // 4000)
    archive.writestr("ppt/presentation.xml", DECLARATION + "<p:presentation %s %s><p:sldIdLst>%s"
        "</p:sldIdLst></p:presentation>" % (P, R, "".join(
            '<p:sldId id="%d" r:id="rId%d"/>' % (256 + n, n + 1) for n in range(slides))))
    def body(count):
        return "".join('<a:p><a:r><a:rPr lang="sr-Latn-RS" dirty="0"/><a:t>%s</a:t></a:r></a:p>'
                       % escape(random.choice(lines)) for _ in range(count))
    for number in range(slides):
        archive.writestr("ppt/slides/slide%d.xml" % (number + 1), DECLARATION +
            '<p:sld %s %s %s><p:cSld><p:spTree><p:sp><p:txBody><a:bodyPr/>%s</p:txBody></p:sp>'
            '<p:sp><p:txBody><a:bodyPr/>%s</p:txBody></p:sp></p:spTree></p:cSld></p:sld>'
            % (A, P, R, body(1), body(20)))
    add_pictures(archive, "ppt/media")
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
    {"docx": write_docx, "xlsx": write_xlsx, "pptx": write_pptx}[kind](archive)
