#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# container-throughput.sh SLOVOPLET-CLI [WORK-DIR] [LINES]
# Converts two Word documents laid out as Word lays one out (a paragraph's
# words cut into runs of their own formatting, a language on each run): a
# thesis of some 50 MB, 5 MB of text with pictures, and a book of 40 MB of
# text alone, a long novel's worth; then a workbook whose shared strings
# are 50 MB of text, plain and rich, and a lecture's slide deck with
# pictures. Each time is set beside that of `unzip -p` of the same file to
# /dev/null, which only inflates it; then the peak memory of the conversion
# beside the size of its text member. The text is the lines of LINES (real
# text, say) or else a few lines of prose, repeated; the pictures are random
# bytes, as incompressible as photographs. The best of three runs of each.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/dev/shm/slovoplet-bench}
lines=${3:-}
source_dir=$(dirname "$(realpath "$0")")/..
for tool in unzip /usr/bin/time /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (unzip, time, python3)" >&2; exit 1; }
done
mkdir -p "$work"

make_document() { # KIND PATH TEXT-MB PICTURES
/usr/bin/python3 - "$@" "$lines" <<'PYTHON'
import os, random, sys, zipfile
from xml.sax.saxutils import escape
kind, path, text_mb, pictures, lines_path = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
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
PYTHON
}

best() { # COMMAND...: the shortest wall time of three runs
    local shortest= start end time
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@"
        end=$(date +%s%N)
        time=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')
        if [ -z "$shortest" ] || awk -v a="$time" -v b="$shortest" 'BEGIN { exit !(a < b) }'; then
            shortest=$time
        fi
    done
    echo "$shortest"
}
baseline=$(/usr/bin/time -f %M "$cli" --version 2>&1 >/dev/null | tail -n 1)
measure() { # NAME KIND TEXT-MB PICTURES TEXT-MEMBERS
    local document=$work/$1.$2 size member unzipped converted peak
    make_document "$2" "$document" "$3" "$4"
    inflate() { unzip -p "$document" >/dev/null; }
    convert() { "$cli" -o "$work/$1-cyr.$2" "$document"; }
    size=$(stat -c %s "$document")
    member=$(unzip -l "$document" "$5" | tail -n 1 | awk '{ print $1 }')
    unzipped=$(best inflate)
    converted=$(best convert "$1" "$2")
    peak=$(/usr/bin/time -f %M "$cli" -o "$work/$1-cyr.$2" "$document" 2>&1 >/dev/null | tail -n 1)
    awk -v name="$1" -v s="$size" -v m="$member" -v u="$unzipped" -v c="$converted" \
        -v p="$peak" -v b="$baseline" 'BEGIN {
        printf "%-7s %3.0f MB, text member %4.1f MB: unzip -p %.3f s, slovoplet-cli %.3f s, " \
               "ratio %.2f; peak memory %.1f MB (%.1f MB at rest)\n",
               name, s / 1e6, m / 1e6, u, c, c / u, p / 1024, b / 1024 }'
}
measure thesis docx 5 16 word/document.xml
measure book docx 40 0 word/document.xml
measure budget xlsx 50 0 xl/sharedStrings.xml
measure lecture pptx 2 12 'ppt/slides/*.xml'
