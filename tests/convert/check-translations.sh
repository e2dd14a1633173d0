#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-translations.sh LUPDATE SOURCE-DIR CATALOGUE WORK-DIR
# Every message that documents/ and files/ give, as lupdate finds them in
# the sources, has its translation in slovoplet-convert's Serbian
# CATALOGUE, so that its dialog never shows a reason in English. (lupdate
# names the converters' contexts after their classes; the messages run in
# the context "Documents", so only the texts are compared.)
set -euo pipefail
lupdate=$1 source_dir=$2 catalogue=$3 work=$4
mkdir -p "$work"
"$lupdate" -silent -locations none "$source_dir/documents" "$source_dir/files" \
    -ts "$work/found.ts" 2>/dev/null
/usr/bin/python3 - "$work/found.ts" "$catalogue" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree
found = {message.findtext("source") for message in tree.parse(sys.argv[1]).iter("message")}
translated = {message.findtext("source") for message in tree.parse(sys.argv[2]).iter("message")
              if (message.findtext("translation") or "").strip()
              and message.find("translation").get("type") is None}
missing = sorted(found - translated)
for text in missing:
    print("FAIL: no translation of: %s" % text, file=sys.stderr)
if not found:
    print("FAIL: lupdate found no message", file=sys.stderr)
if missing or not found:
    sys.exit(1)
print("all %d messages of documents/ and files/ are translated" % len(found))
PYTHON
