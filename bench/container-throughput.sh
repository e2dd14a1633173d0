#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# container-throughput.sh SLOVOPLET-CLI [WORK-DIR] [LINES]
# Converts two Word documents laid out as Word lays one out (a paragraph's
# words cut into runs of their own formatting, a language on each run): a
# thesis of some 50 MB, 5 MB of text with pictures, and a book of 40 MB of
# text alone, a long novel's worth. Each time is set beside that of `unzip
# -p` of the same file to /dev/null, which only inflates it; then the peak
# memory of the conversion beside the size of its text member. The text is
# the lines of LINES (real text, say) or else a few lines of prose,
# repeated; the pictures are random bytes, as incompressible as photographs.
# The best of three runs of each.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/dev/shm/slovoplet-bench}
lines=${3:-}
source_dir=$(dirname "$(realpath "$0")")/..
for tool in unzip /usr/bin/time /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (unzip, time, python3)" >&2; exit 1; }
done
mkdir -p "$work"

make_document() { # PATH TEXT-MB PICTURES
/usr/bin/python3 - "$@" "$lines" <<'PYTHON'
import os, random, sys, zipfile
from xml.sax.saxutils import escape
path, text_mb, pictures, lines_path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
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
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as docx:
    docx.writestr("[Content_Types].xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/><Default Extension="jpeg" ContentType="image/jpeg"/>'
        '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
    docx.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>')
    with docx.open("word/document.xml", "w") as body:
        body.write(('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document %s %s><w:body>' % (W, R)).encode())
        written, target = 0, text_mb * 1000 * 1000
        while written < target:
            line = random.choice(lines)
            paragraph = ('<w:p w:rsidR="00%06X"><w:pPr><w:pStyle w:val="Normal"/></w:pPr>%s</w:p>'
                         % (random.getrandbits(24), runs(line))).encode()
            body.write(paragraph)
            written += len(paragraph)
        body.write(b"<w:sectPr/></w:body></w:document>")
    for number in range(pictures):
        info = zipfile.ZipInfo("word/media/image%d.jpeg" % (number + 1))
        info.compress_type = zipfile.ZIP_DEFLATED
        docx.writestr(info, os.urandom(3 * 1000 * 1000))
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
measure() { # NAME TEXT-MB PICTURES
    local document=$work/$1.docx size member unzipped converted peak
    make_document "$document" "$2" "$3"
    inflate() { unzip -p "$document" >/dev/null; }
    convert() { "$cli" -o "$work/$1-cyr.docx" "$document"; }
    size=$(stat -c %s "$document")
    member=$(unzip -l "$document" word/document.xml | awk 'NR == 4 { print $1 }')
    unzipped=$(best inflate)
    converted=$(best convert "$1")
    peak=$(/usr/bin/time -f %M "$cli" -o "$work/$1-cyr.docx" "$document" 2>&1 >/dev/null | tail -n 1)
    awk -v name="$1" -v s="$size" -v m="$member" -v u="$unzipped" -v c="$converted" \
        -v p="$peak" -v b="$baseline" 'BEGIN {
        printf "%-6s %3.0f MB, text member %4.1f MB: unzip -p %.3f s, slovoplet-cli %.3f s, " \
               "ratio %.2f; peak memory %.1f MB (%.1f MB at rest)\n",
               name, s / 1e6, m / 1e6, u, c, c / u, p / 1024, b / 1024 }'
}
measure thesis 5 16
measure book 40 0
