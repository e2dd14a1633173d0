#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The file managers' menu files as installed, checked and used:
#   check-files.sh SLOVOPLET-CONVERT NAMED-PATH OUTPUT-DIR FILE...
# SLOVOPLET-CONVERT is run where a menu's command names NAMED-PATH, the path
# the build installs it at.
# Each passes desktop-file-validate but for the errors the validator gives
# for its kind itself (a KDE service menu, a FileManager-Actions action and
# a Nemo action are no application entries); each names, for every
# extension=type of SLOVOPLET_CONVERTED_FORMATS, a MIME type shared-mime-info
# gives the extension, or for one it has none for, that type; each command
# line, run on two files with spaces in their names, makes both copies; the
# GNOME Files extension compiles.
set -euo pipefail

convert=$1
named=$2
outdir=$3
shift 3
rm -rf "$outdir"
mkdir -p "$outdir/runtime"
chmod 700 "$outdir/runtime"
export XDG_RUNTIME_DIR=$outdir/runtime QT_QPA_PLATFORM=offscreen

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The validator's words for what a kind is, not for a fault in the file.
kind_errors() {
    case $1 in
        */kio/servicemenus/*) echo 'the type is "Service" while this key is only valid for type "Application"' ;;
        */file-manager/actions/*) echo 'value "Action" for key "Type"
key "Tooltip" in group "Desktop Entry", but keys extending
key "Profiles" in group "Desktop Entry", but keys extending' ;;
        *.nemo_action) echo 'first group is not "Desktop Entry"
contains group "Nemo Action", but groups extending
does not have a .desktop extension' ;;
        *) echo 'no error is allowed here' ;;
    esac
}

checked=0
for file in "$@"; do
    case $file in
        *.py)
            python3 -m py_compile "$file" || fail "$file does not compile"
            continue ;;
    esac
    left=$(desktop-file-validate "$file" 2>&1 | grep -v -F -f <(kind_errors "$file") || true)
    [ -z "$left" ] || fail "desktop-file-validate: $left"

    types=$(sed -n 's/^\(MimeType\|MimeTypes\|Mimetypes\)=//p' "$file")
    for format in ${SLOVOPLET_CONVERTED_FORMATS:?}; do
        extension=${format%%=*}
        known=$(awk -F: -v glob="*.$extension" '$3 == glob { print $2 }' /usr/share/mime/globs2)
        known=${known:-${format#*=}}
        found=
        for type in $known; do
            [[ ";$types" == *";$type;"* ]] && found=$type
        done
        [ -n "$found" ] || fail "$file names no type of .$extension ($(echo $known))"
    done

    commands=0
    while IFS= read -r command; do
        work=$outdir/run$checked-$commands
        mkdir -p "$work"
        printf 'Ljubav.\n' > "$work/prvi dokument.txt"
        printf 'Џеп.\n' > "$work/други документ.txt"
        read -r -a words <<<"${command% %F}"
        [ "${words[0]}" = "$named" ] || fail "$file runs ${words[0]}, not $named"
        [ "${command: -3}" = ' %F' ] || fail "$file: '$command' does not end with the files"
        "$convert" "${words[@]:1}" "$work/prvi dokument.txt" "$work/други документ.txt" ||
            fail "$file: '$command' failed"
        script='ћирилица'
        [[ " ${words[*]} " != *' --to-latin '* ]] || script='latinica'
        for copy in "prvi dokument ($script).txt" "други документ ($script).txt"; do
            [ -s "$work/$copy" ] || fail "$file: '$command' made no $copy"
        done
        commands=$((commands + 1))
    done < <(sed -n 's/^Exec=//p' "$file")
    [ "$commands" -gt 0 ] || fail "$file runs nothing"
    checked=$((checked + 1))
done
[ "$checked" = 5 ] || fail "$checked menu files, not five"
echo "the file managers' menu files are valid and their commands convert"
