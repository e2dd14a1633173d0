#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make-fixtures.py FOLDER SOFFICE: writes the office documents and e-books
that the container tests convert, each showing a rule, and the broken ones
that must be refused. python3-docx, python3-odf and python3-openpyxl make
real documents, and LibreOffice (SOFFICE) makes workbooks and presentations
of both kinds from flat OpenDocument files written here; the members a case
needs exact control of are written by hand."""

import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

from docx import Document
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Pt
from odf.opendocument import OpenDocumentText
from odf.style import Style, TextProperties
from odf import dc, meta, text
from openpyxl import Workbook
from openpyxl.chart import BarChart, Reference
from openpyxl.comments import Comment
from openpyxl.worksheet.datavalidation import DataValidation



def png_pixel():
    """A PNG of one white pixel."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"\x00\xff\xff\xff")) + chunk(b"IEND", b""))


PIXEL = png_pixel()


def serbian_latin(run_properties):
    lang = OxmlElement("w:lang")
    lang.set(qn("w:val"), "sr-Latn-RS")
    run_properties.append(lang)


def add_field(paragraph, instruction, result):
    """A complex field: its code stays, its result is text."""
    def run_with(element):
        run = paragraph.add_run()
        run._r.append(element)
    for kind in ("begin",):
        char = OxmlElement("w:fldChar")
        char.set(qn("w:fldCharType"), kind)
        run_with(char)
    code = OxmlElement("w:instrText")
    code.set(qn("xml:space"), "preserve")
    code.text = instruction
    run_with(code)
    separate = OxmlElement("w:fldChar")
    separate.set(qn("w:fldCharType"), "separate")
    run_with(separate)
    paragraph.add_run(result)
    end = OxmlElement("w:fldChar")
    end.set(qn("w:fldCharType"), "end")
    run_with(end)


def add_hyperlink(paragraph, url, words):
    part = paragraph.part
    rid = part.relate_to(url, "http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/hyperlink", is_external=True)
    link = OxmlElement("w:hyperlink")
    link.set(qn("r:id"), rid)
    run = OxmlElement("w:r")
    words_element = OxmlElement("w:t")
    words_element.text = words
    run.append(words_element)
    link.append(run)
    paragraph._p.append(link)


FOOTNOTES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">\
<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>\
<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>\
<w:footnote w:id="1"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> Fusnota o njima.</w:t></w:r></w:p></w:footnote>\
</w:footnotes>"""

COMMENTS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">\
<w:comment w:id="0" w:author="Petar Petrović" w:initials="PP"><w:p><w:r><w:t>Proveri ovo</w:t></w:r></w:p></w:comment>\
</w:comments>"""

RELATIONSHIP = ('<Relationship Id="{id}" Type="http://schemas.openxmlformats.org/officeDocument/'
                '2006/relationships/{kind}" Target="{target}"/>')
OVERRIDE = ('<Override PartName="/word/{part}.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.wordprocessingml.{part}+xml"/>')


def add_notes(path):
    """python-docx writes no footnotes or comments: they are added by hand,
    with their relationships and content types, and marked in the body."""
    with zipfile.ZipFile(path) as source:
        members = [(info, source.read(info)) for info in source.infolist()]
    out = zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED)
    for info, data in members:
        if info.filename == "word/document.xml":
            data = data.replace(b"<w:t>NOTE</w:t>",
                                b'<w:footnoteReference w:id="1"/>')
            data = data.replace(b"<w:t>COMMENT</w:t>",
                                b'<w:commentReference w:id="0"/>')
        elif info.filename == "word/_rels/document.xml.rels":
            extra = (RELATIONSHIP.format(id="rIdNotes", kind="footnotes", target="footnotes.xml")
                     + RELATIONSHIP.format(id="rIdComments", kind="comments",
                                           target="comments.xml"))
            data = data.replace(b"</Relationships>", extra.encode() + b"</Relationships>")
        elif info.filename == "[Content_Types].xml":
            extra = OVERRIDE.format(part="footnotes") + OVERRIDE.format(part="comments")
            data = data.replace(b"</Types>", extra.encode() + b"</Types>")
        out.writestr(info, data)
    out.writestr("word/footnotes.xml", FOOTNOTES)
    out.writestr("word/comments.xml", COMMENTS)
    out.close()


def make_docx(path):
    document = Document()
    document.core_properties.title = "Naslov rada"
    document.core_properties.author = "Jovan Jovanović"
    document.core_properties.comments = "Rad o jeziku"
    styles = document.styles.element
    defaults = styles.find(qn("w:docDefaults")).find(qn("w:rPrDefault")).find(qn("w:rPr"))
    serbian_latin(defaults)
    document.sections[0].header.paragraphs[0].text = "Zaglavlje strane"

    heading = document.add_heading("Uvod", level=1)
    bookmark = OxmlElement("w:bookmarkStart")
    bookmark.set(qn("w:id"), "0")
    bookmark.set(qn("w:name"), "pocetak_rada")
    heading._p.append(bookmark)

    # The pair l|j is cut by a change of formatting, as Word cuts it.
    paragraph = document.add_paragraph()
    paragraph.add_run("Pozdrav, l").bold = True
    paragraph.add_run("judi! ").italic = True
    run = paragraph.add_run("Windows radi.")
    serbian_latin(run._r.get_or_add_rPr())
    paragraph.add_run("NOTE")
    paragraph.add_run(" Kraj")
    paragraph.add_run("COMMENT")

    paragraph = document.add_paragraph("Vidi ")
    add_field(paragraph, ' HYPERLINK "http://primer.rs/strana" ', "vezu")
    paragraph.add_run(" i ")
    add_hyperlink(paragraph, "https://primer.rs/o-nama", "O nama")

    # A tab stands between words: l and j across it are two letters.
    paragraph = document.add_paragraph()
    paragraph.add_run("Sol")
    paragraph.add_run().add_tab()
    paragraph.add_run("jaje")

    table = document.add_table(rows=1, cols=2)
    table.cell(0, 0).text = "Ćelija jedan"
    table.cell(0, 1).text = "Džep"
    document.add_picture(io.BytesIO(PIXEL), width=Pt(12))
    document.save(path)
    add_notes(path)


def make_odt(path):
    document = OpenDocumentText()
    serbian = Style(name="Srpski", family="paragraph")
    serbian.addElement(TextProperties(language="sr", country="RS", script="Latn"))
    document.styles.addElement(serbian)
    bold = Style(name="Jako", family="text")
    bold.addElement(TextProperties(fontweight="bold"))
    document.automaticstyles.addElement(bold)
    document.meta.addElement(dc.Title(text="Opštinski obrazac"))
    document.meta.addElement(meta.InitialCreator(text="Milica Ilić"))

    document.text.addElement(text.H(outlinelevel=1, text="Uvod u njivu"))
    paragraph = text.P(stylename=serbian, text="Pozdrav, l")
    paragraph.addElement(text.Span(stylename=bold, text="judi"))
    paragraph.addText(" i ")
    link = text.A(href="http://primer.rs/obrazac", text="obrazac")
    paragraph.addElement(link)
    note = text.Note(id="ftn1", noteclass="footnote")
    note.addElement(text.NoteCitation(text="1"))
    body = text.NoteBody()
    body.addElement(text.P(text="Napomena o džepu"))
    note.addElement(body)
    paragraph.addElement(note)
    document.text.addElement(paragraph)
    tabbed = text.P(text="Sol")
    tabbed.addElement(text.Tab())
    tabbed.addText("jaje")
    document.text.addElement(tabbed)
    document.save(path)


def make_xlsx(path):
    """A municipality's budget as openpyxl writes it: strings in the cells,
    a formula comparing one, formulas computing numbers, a comment, a
    chart, a header and a footer with codes, a validation list."""
    book = Workbook()
    sheet = book.active
    sheet.title = "Prihodi"
    for row, (city, amount) in enumerate([("Novi Sad", 100), ("Novi Sad", 50),
                                          ("Beograd", 70)], start=1):
        sheet.cell(row=row, column=1, value=city)
        sheet.cell(row=row, column=2, value=amount)
    sheet["C1"] = '=SUMIF(A1:A3,"Novi Sad",B1:B3)'
    sheet["C2"] = "=SUM(B1:B3)"
    sheet["C3"] = '=TEXT(B1,"0.00")'
    sheet["D1"] = "=Rashodi!B1*2"
    sheet["A1"].comment = Comment("Proveri iznos", "Petar Petrović")
    sheet.oddHeader.center.text = "Budžet opštine"
    sheet.oddFooter.center.text = "Strana &[Page] od &N"
    choice = DataValidation(type="list", formula1='"Da,Ne"')
    sheet.add_data_validation(choice)
    choice.add("E1")
    chart = BarChart()
    chart.title = "Prihodi po gradovima"
    chart.add_data(Reference(sheet, min_col=2, min_row=1, max_row=3))
    chart.set_categories(Reference(sheet, min_col=1, min_row=1, max_row=3))
    sheet.add_chart(chart, "G1")
    expenses = book.create_sheet("Rashodi")
    expenses["A1"] = "Plata"
    expenses["B1"] = 30
    book.properties.title = "Budžet opštine"
    book.properties.creator = "Jovan Jovanović"
    book.save(path)


OFFICE_NAMESPACES = """xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" \
xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" \
xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" \
xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" \
xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" \
xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" \
xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" \
xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" \
xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" \
xmlns:dc="http://purl.org/dc/elements/1.1/" \
xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" office:version="1.3"
"""

# A shared string in two cells, a rich one with a pair split by bold, a
# formula comparing a string, formulas computing numbers, one formatting a
# number, an annotation, a header with the page's number, Serbian Latin as
# the cells' language, and a second sheet a formula refers to.
SHEETS = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {OFFICE_NAMESPACES} office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:meta><dc:title>Budžet opštine</dc:title><meta:initial-creator>Milica Ilić</meta:initial-creator></office:meta>
<office:styles>
<style:default-style style:family="table-cell"><style:text-properties fo:language="sr" fo:country="RS" fo:script="Latn"/></style:default-style>
</office:styles>
<office:automatic-styles>
<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
<style:page-layout style:name="pm1"><style:header-style/></style:page-layout>
</office:automatic-styles>
<office:master-styles>
<style:master-page style:name="Default" style:page-layout-name="pm1">
<style:header><style:region-center><text:p>Budžet, strana <text:page-number>1</text:page-number></text:p></style:region-center></style:header>
</style:master-page>
</office:master-styles>
<office:body><office:spreadsheet>
<table:table table:name="Prihodi">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>Novi Sad</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="100"><text:p>100</text:p></table:table-cell>
<table:table-cell table:formula="of:=SUMIF([.A1:.A3];&quot;Novi Sad&quot;;[.B1:.B3])" office:value-type="float" office:value="150"><text:p>150</text:p></table:table-cell>
<table:table-cell table:formula="of:=[$Rashodi.B1]*2" office:value-type="float" office:value="60"><text:p>60</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>Novi Sad</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="50"><text:p>50</text:p></table:table-cell>
<table:table-cell table:formula="of:=SUM([.B1:.B3])" office:value-type="float" office:value="220"><text:p>220</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><office:annotation><dc:creator>Petar Petrović</dc:creator><text:p>Proveri iznos</text:p></office:annotation><text:p><text:span text:style-name="T1">l</text:span>jubav</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="70"><text:p>70</text:p></table:table-cell>
<table:table-cell table:formula="of:=TEXT([.B1];&quot;0.00&quot;)" office:value-type="string" office:string-value="100.00"><text:p>100.00</text:p></table:table-cell>
</table:table-row>
</table:table>
<table:table table:name="Rashodi">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>Plata</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="30"><text:p>30</text:p></table:table-cell>
</table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document>
"""


def slide_frame(kind, y, height, body):
    return (f'<draw:frame presentation:class="{kind}" svg:x="2cm" svg:y="{y}cm" svg:width="24cm" '
            f'svg:height="{height}cm"><draw:text-box>{body}</draw:text-box></draw:frame>')


# A slide with a title, a bulleted body, a field and notes, and a second
# slide; Serbian Latin as the language of every shape.
SLIDES = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {OFFICE_NAMESPACES} office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:meta><dc:title>Predavanje o jeziku</dc:title><meta:initial-creator>Milica Ilić</meta:initial-creator></office:meta>
<office:styles>
<style:default-style style:family="graphic"><style:text-properties fo:language="sr" fo:country="RS" fo:script="Latn"/></style:default-style>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>
<draw:page draw:name="Uvod" draw:master-page-name="Default">
{slide_frame("title", 1, 3, "<text:p>Ljubav prema jeziku</text:p>")}
{slide_frame("outline", 5, 6, "<text:list><text:list-item><text:p>Prvo: čitanje</text:p></text:list-item>"
             "<text:list-item><text:p>Drugo: pisanje</text:p></text:list-item></text:list>")}
{slide_frame("subtitle", 12, 2, "<text:p>Strana <text:page-number>1</text:page-number></text:p>")}
<presentation:notes>{slide_frame("notes", 10, 5, "<text:p>Pozdraviti slušaoce</text:p>")}</presentation:notes>
</draw:page>
<draw:page draw:name="Kraj" draw:master-page-name="Default">
{slide_frame("title", 1, 3, "<text:p>Hvala na pažnji</text:p>")}
</draw:page>
</office:presentation></office:body></office:document>
"""


def convert_with(soffice, profile, folder, kind, sources):
    """LibreOffice's own conversion, with a profile of its own so that no
    user's settings or lock get in."""
    subprocess.run([soffice, "-env:UserInstallation=file://" + profile, "--headless", "--convert-to",
                    kind, "--outdir", folder] + sources, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_office(folder, soffice):
    sheets = os.path.join(folder, "sheets.fods")
    slides = os.path.join(folder, "slides.fodp")
    with open(sheets, "w", encoding="utf-8") as out:
        out.write(SHEETS)
    with open(slides, "w", encoding="utf-8") as out:
        out.write(SLIDES)
    # The profile and the chart's own conversion stay out of the folder,
    # which seeds the fuzzer.
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, "profile")
        convert_with(soffice, profile, folder, "xlsx", [sheets])
        convert_with(soffice, profile, folder, "ods", [sheets])
        convert_with(soffice, profile, folder, "pptx", [slides])
        convert_with(soffice, profile, folder, "odp", [slides])
        # A chart, as LibreOffice writes one into an OpenDocument spreadsheet.
        convert_with(soffice, profile, work, "ods", [os.path.join(folder, "rules.xlsx")])
        shutil.move(os.path.join(work, "rules.ods"), os.path.join(folder, "chart.ods"))


CONTAINER = """<?xml version="1.0" encoding="UTF-8"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>
    <rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>
  </rootfiles>
</container>
"""

PACKAGE = """<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id" xml:lang="sr-Latn">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="id">urn:uuid:8c7d5f4e-1f0a-4c4b-9a53-2d1a6f0e7b11</dc:identifier>
    <dc:title>Roman o ljubavi</dc:title>
    <dc:creator>Ivo Andrić</dc:creator>
    <dc:language>sr-Latn</dc:language>
    <meta property="dcterms:modified">2026-12-31T12:00:00Z</meta>
  </metadata>
  <manifest>
    <item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>
    <item id="ncx" href="toc.ncx" media-type="application/x-dtbncx+xml"/>
    <item id="prva" href="glava%201.xhtml" media-type="application/xhtml+xml"/>
    <item id="druga" href="glava2.xhtml" media-type="application/xhtml+xml"/>
    <item id="css" href="stil.css" media-type="text/css"/>
    <item id="slika" href="slika.png" media-type="image/png"/>
  </manifest>
  <spine toc="ncx">
    <itemref idref="prva"/>
    <itemref idref="druga"/>
  </spine>
</package>
"""

NCX = """<?xml version="1.0" encoding="UTF-8"?>
<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" version="2005-1" xml:lang="sr-Latn">
  <head><meta name="dtb:uid" content="urn:uuid:8c7d5f4e-1f0a-4c4b-9a53-2d1a6f0e7b11"/></head>
  <docTitle><text>Roman o ljubavi</text></docTitle>
  <docAuthor><text>Ivo Andrić</text></docAuthor>
  <navMap>
    <navPoint id="p1" playOrder="1"><navLabel><text>Prva glava</text></navLabel><content src="glava%201.xhtml"/></navPoint>
    <navPoint id="p2" playOrder="2"><navLabel><text>Druga glava</text></navLabel><content src="glava2.xhtml"/></navPoint>
  </navMap>
</ncx>
"""


def page(title, body):
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" lang="sr-Latn" xml:lang="sr-Latn">
<head><title>{title}</title><link rel="stylesheet" type="text/css" href="stil.css"/>
<style>p {{ text-indent: 1em; }}</style></head>
<body>{body}</body>
</html>
"""


NAV = page("Sadržaj", """<nav epub:type="toc" id="toc"><h1>Sadržaj</h1><ol>
<li><a href="glava%201.xhtml">Prva glava</a></li><li><a href="glava2.xhtml">Druga glava</a></li>
</ol></nav>""")


def make_epub(path):
    with zipfile.ZipFile(path, "w") as book:
        book.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip",
                      compress_type=zipfile.ZIP_STORED)
        deflated = zipfile.ZIP_DEFLATED
        book.writestr("META-INF/container.xml", CONTAINER, compress_type=deflated)
        book.writestr("OEBPS/content.opf", PACKAGE, compress_type=deflated)
        book.writestr("OEBPS/nav.xhtml", NAV, compress_type=deflated)
        book.writestr("OEBPS/toc.ncx", NCX, compress_type=deflated)
        book.writestr("OEBPS/glava 1.xhtml", page("Prva glava", """<h1>Prva glava</h1>
<p>Bio jednom jedan džak, pun ljubavi. Vidi <a href="https://primer.rs/knjiga">sajt</a>.</p>
<p><img src="slika.png" alt="Slika konja"/></p>"""), compress_type=deflated)
        book.writestr("OEBPS/glava2.xhtml", page("Druga glava", """<h1>Druga glava</h1>
<p>Njegova žena čita <i lang="en" xml:lang="en">The Times</i> svako jutro.</p>"""),
                      compress_type=deflated)
        book.writestr("OEBPS/stil.css", "body { font-family: serif; }\nh1 { color: navy; }\n",
                      compress_type=deflated)
        book.writestr("OEBPS/slika.png", PIXEL, compress_type=deflated)


def write_members(path, members):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in members:
            archive.writestr(name, data)


def make_broken(folder, docx):
    with open(os.path.join(folder, "not-a-zip.docx"), "w") as plain:
        plain.write("Ovo nije Word dokument.\n")
    with open(docx, "rb") as whole:
        data = whole.read()
    with open(os.path.join(folder, "truncated.docx"), "wb") as cut:
        cut.write(data[: len(data) // 2])
    # A flipped byte in the body's compressed data: its checksum fails.
    with zipfile.ZipFile(docx) as source:
        info = source.getinfo("word/document.xml")
    damaged = bytearray(data)
    damaged[info.header_offset + 30 + len(info.filename) + len(info.extra) + 40] ^= 0xff
    with open(os.path.join(folder, "damaged.docx"), "wb") as out:
        out.write(damaged)
    write_members(os.path.join(folder, "no-document.docx"),
                  [("[Content_Types].xml", "<Types/>"), ("word/styles.xml", "<w:styles/>")])
    # Some 200 MB of spaces that deflate to a few hundred KB.
    with zipfile.ZipFile(os.path.join(folder, "bomb.docx"), "w", zipfile.ZIP_DEFLATED) as bomb:
        with bomb.open("word/document.xml", "w") as member:
            member.write(b"<w:document>")
            block = b" " * (1 << 20)
            for _ in range(200):
                member.write(block)
            member.write(b"</w:document>")
    # Seventeen headers of just under 16 MB of spaces each, every one below
    # the limit of a member, together beyond the limit of a whole document.
    with zipfile.ZipFile(os.path.join(folder, "many-bombs.docx"), "w",
                         zipfile.ZIP_DEFLATED) as bombs:
        bombs.writestr("word/document.xml", "<w:document/>")
        header = b"<w:hdr>" + b" " * ((16 << 20) - 64) + b"</w:hdr>"
        for number in range(1, 18):
            bombs.writestr(f"word/header{number}.xml", header)
    manifest = ('<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:'
                'manifest:1.0"><manifest:file-entry manifest:full-path="content.xml">'
                '<manifest:encryption-data manifest:checksum="AAAA"/></manifest:file-entry>'
                '</manifest:manifest>')
    for extension, kind in (("odt", "text"), ("ods", "spreadsheet"), ("odp", "presentation")):
        write_members(os.path.join(folder, "encrypted." + extension),
                      [("mimetype", "application/vnd.oasis.opendocument." + kind),
                       ("content.xml", "\x8f\x01 ciphertext"),
                       ("META-INF/manifest.xml", manifest)])
    # An encrypted workbook or presentation is an OLE file that holds the
    # zip encrypted, as Office writes it.
    for name in ("encrypted.xlsx", "encrypted.pptx"):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(504))
    write_members(os.path.join(folder, "no-workbook.xlsx"),
                  [("[Content_Types].xml", "<Types/>"), ("xl/styles.xml", "<styleSheet/>")])
    write_members(os.path.join(folder, "no-presentation.pptx"),
                  [("[Content_Types].xml", "<Types/>"), ("ppt/slides/slide1.xml", "<p:sld/>")])
    # A password-protected zip, as zip -e writes it.
    locked = os.path.join(folder, "locked.docx")
    if os.path.exists(locked):
        os.remove(locked)
    subprocess.run(["zip", "-q", "-P", "tajna", locked, "word/document.xml"],
                   cwd=os.path.join(folder, "locked"), check=True)


# Seeds for the fuzzing of the containers: pairs and non-pairs cut across
# runs and spans in every way the run joining must see, letters of one to
# four bytes on either side of the cut, a reference, an empty run and the
# run's end.
SPLITS = [("l", "j"), ("n", "j"), ("d", "ž"), ("L", "j"), ("L", "J"), ("N", "J"), ("D", "Ž"),
          ("l", "J"), ("d", "&#382;"), ("č", "j"), ("l", "č"), ("Љ", "j"), ("€", "j"),
          ("\U0001F600", "j"), ("l", "\U0001F600"), ("ko", ""), ("", "ja")]

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
ODF = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
       'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')


def make_split_pairs(folder):
    runs = []
    spans = []
    for before, after in SPLITS:
        runs.append(f'<w:p><w:r><w:t>ko{before}</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>'
                    f'<w:t>{after}a</w:t></w:r></w:p>')
        runs.append(f'<w:p><w:r><w:t>{before}</w:t></w:r><w:r><w:t></w:t></w:r>'
                    f'<w:r><w:t>{after}</w:t></w:r><w:r><w:tab/><w:t>{after}</w:t></w:r></w:p>')
        spans.append(f'<text:p>ko<text:span>{before}</text:span>{after}a</text:p>')
        spans.append(f'<text:p><text:span>{before}</text:span><text:span/>'
                     f'<text:span>{after}</text:span><text:tab/>{after}</text:p>')
    write_members(os.path.join(folder, "split-pairs.docx"),
                  [("[Content_Types].xml", "<Types/>"),
                   ("word/document.xml",
                    f'<w:document {W}><w:body>{"".join(runs)}</w:body></w:document>')])
    write_members(os.path.join(folder, "split-pairs.odt"),
                  [("mimetype", "application/vnd.oasis.opendocument.text"),
                   ("content.xml", f'<office:document-content {ODF}><office:body><office:text>'
                                   f'{"".join(spans)}</office:text></office:body>'
                                   '</office:document-content>')])


def make_locked_source(folder):
    os.makedirs(os.path.join(folder, "locked", "word"), exist_ok=True)
    with open(os.path.join(folder, "locked", "word", "document.xml"), "w") as body:
        body.write("<w:document><w:body><w:p><w:r><w:t>Tajna</w:t></w:r></w:p></w:body>"
                   "</w:document>")


def main():
    folder, soffice = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    docx = os.path.join(folder, "rules.docx")
    make_docx(docx)
    make_odt(os.path.join(folder, "rules.odt"))
    make_epub(os.path.join(folder, "rules.epub"))
    make_xlsx(os.path.join(folder, "rules.xlsx"))
    make_office(folder, soffice)
    make_locked_source(folder)
    make_broken(folder, docx)
    make_split_pairs(folder)


if __name__ == "__main__":
    main()
