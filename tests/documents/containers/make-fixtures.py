#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make-fixtures.py FOLDER: writes the office documents and e-books that the
container tests convert, each showing a rule, and the broken ones that must
be refused. python3-docx and python3-odf make real documents; the members a
case needs exact control of are written by hand."""

import io
import os
import struct
import subprocess
import sys
import zipfile
import zlib

from docx import Document
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Pt
from odf.opendocument import OpenDocumentText
from odf.style import Style, TextProperties
from odf import dc, meta, text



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
    manifest = ('<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:'
                'manifest:1.0"><manifest:file-entry manifest:full-path="content.xml">'
                '<manifest:encryption-data manifest:checksum="AAAA"/></manifest:file-entry>'
                '</manifest:manifest>')
    write_members(os.path.join(folder, "encrypted.odt"),
                  [("mimetype", "application/vnd.oasis.opendocument.text"),
                   ("content.xml", "\x8f\x01 ciphertext"), ("META-INF/manifest.xml", manifest)])
    # A password-protected zip, as zip -e writes it.
    locked = os.path.join(folder, "locked.docx")
    if os.path.exists(locked):
        os.remove(locked)
    subprocess.run(["zip", "-q", "-P", "tajna", locked, "word/document.xml"],
                   cwd=os.path.join(folder, "locked"), check=True)


def make_locked_source(folder):
    os.makedirs(os.path.join(folder, "locked", "word"), exist_ok=True)
    with open(os.path.join(folder, "locked", "word", "document.xml"), "w") as body:
        body.write("<w:document><w:body><w:p><w:r><w:t>Tajna</w:t></w:r></w:p></w:body>"
                   "</w:document>")


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    docx = os.path.join(folder, "rules.docx")
    make_docx(docx)
    make_odt(os.path.join(folder, "rules.odt"))
    make_epub(os.path.join(folder, "rules.epub"))
    make_locked_source(folder)
    make_broken(folder, docx)


if __name__ == "__main__":
    main()
