#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-installer.sh SETUP.EXE WINE-RUN WINE-PREFIX SENDCLOSE OUTPUT-DIR
# The installer as a Windows user meets it, in the build's Wine prefix: the
# installer itself DPI-aware and with its version resource; a silent install
# into Program Files with the licences, Start menu shortcuts that open what
# they name, the folder on PATH (/PATH=all, as the options page offers) and
# an entry in "Apps & features" with its size; Explorer's verbs for every
# extension in SLOVOPLET_CONVERTED_EXTENSIONS and the Send To shortcut, each
# verb's command run on a file with a Cyrillic name and spaces; the installed
# program started and used (the end-to-end session), then a silent uninstall
# that leaves no file, no registry key and no shortcut.
set -euo pipefail
setup=$1 wine_run=$2 prefix=$3 sendclose=$4 outdir=$5
here=$(dirname "$0")
mkdir -p "$outdir"
fail() { echo "FAIL: $*" >&2; exit 1; }

run() { "$wine_run" "$prefix" "$@"; }
# NSIS's uninstaller runs on from a copy of itself after it returns.
settle() { WINEPREFIX=$prefix timeout 120 wineserver -w || fail "Wine did not come to rest"; }
# Wine's console shows no Cyrillic; an exported key is UTF-16.
query() {
    rm -f "$outdir/key.reg"
    run reg export "$1" "$(winepath -w "$outdir/key.reg")" /y >/dev/null 2>&1 &&
        iconv -f UTF-16 -t UTF-8 "$outdir/key.reg" | tr -d '\r'
}

programs="$prefix/drive_c/Program Files/Slovoplet"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Словоплет"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Slovoplet'
vendor_key='HKLM\Software\The Slovoplet developers'

# The manifest is plain XML in the installer's stub; the version strings
# are UTF-16.
grep -aEq '<dpiAware[^>]*>true</dpiAware>' "$setup" || fail "the installer is not DPI-aware"
wrestool --extract --raw --type=16 --output="$outdir/setup-version.res" "$setup"
setup_strings=$(iconv -c -f UTF-16LE -t UTF-8 "$outdir/setup-version.res" | tr '\0' '\n')
for value in Словоплет "${SLOVOPLET_VERSION:?}"; do
    grep -qx "$value" <<<"$setup_strings" || fail "the installer's version resource lacks $value"
done

if [ -e "$programs/Uninstall.exe" ]; then
    run "$programs/Uninstall.exe" /S
    settle
fi

# With the install folder put on PATH for all users, as the options page
# offers: slovoplet-cli is then found by its name.
environment_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
# PATH is REG_EXPAND_SZ, which an export writes in hex: reg query prints it.
path_value() { run reg query "$environment_key" /v PATH 2>/dev/null | tr -d '\r' | grep -i 'PATH'; }
on_path() { path_value | grep -qiF 'C:\Program Files\Slovoplet'; }
run "$setup" /S /PATH=all || fail "the silent install failed"
settle
for file in slovoplet.exe slovoplet-cli.exe Qt5Widgets.dll platforms/qwindows.dll Uninstall.exe; do
    [ -f "$programs/$file" ] || fail "$file was not installed under Program Files"
done
[ -f "$menu/Словоплет.lnk" ] || fail "no Start menu shortcut: $(ls "$menu" 2>&1)"
# Each shortcut's target, as Windows follows it, is an installed file.
for shortcut in "$menu"/*.lnk; do
    target=$(/usr/bin/python3 "$here/lnk-target.py" "$shortcut") ||
        fail "${shortcut##*/} names no local file"
    [ -f "$(WINEPREFIX=$prefix winepath -u "$target" 2>/dev/null)" ] ||
        fail "${shortcut##*/} opens $target, which does not exist"
    echo "${shortcut##*/} opens $target"
done
[ "$(/usr/bin/python3 "$here/lnk-target.py" "$menu/Словоплет.lnk")" = 'C:\Program Files\Slovoplet\slovoplet.exe' ] ||
    fail "the shortcut Словоплет does not open slovoplet.exe"
# The licences of what ships, found by what they say.
for text in 'GNU LESSER GENERAL PUBLIC LICENSE' 'GCC RUNTIME LIBRARY EXCEPTION' \
    'mingw-w64-libraries/winpthreads' 'apt-get source qtbase-opensource-src='; do
    grep -rqF "$text" "$programs/licenses" || fail "no licence in the installed folder says $text"
done

on_path || fail "the install folder is not on PATH: $(path_value)"
version=$(run cmd /c slovoplet-cli --version | tr -d '\r') || true
[ "$version" = "slovoplet-cli ${SLOVOPLET_VERSION:?}" ] || fail "slovoplet-cli is not found on PATH: '$version'"
echo "on PATH: $version"

entry=$(query "$uninstall_key") || fail "no entry in Apps & features"
echo "$entry"
for value in '"DisplayName"="Словоплет"' "\"DisplayVersion\"=\"${SLOVOPLET_VERSION:?}\"" \
    '"Publisher"="The Slovoplet developers"' '"DisplayIcon"=".*slovoplet.exe"' \
    '"UninstallString"=".*Uninstall.exe.*"' '"EstimatedSize"=dword:0*[1-9a-f][0-9a-f]*'; do
    grep -Eq "^$value\$" <<<"$entry" || fail "the entry lacks $value"
done

# Explorer's verbs, read from one export of the associations: for each
# extension both verbs, with the label, the icon and the command.
associations='HKLM\Software\Classes\SystemFileAssociations'
verbs=$(query "$associations") || fail "no $associations"
convert_exe='C:\Program Files\Slovoplet\slovoplet-convert.exe'
# The values of one key of the export, a .reg file's escapes undone.
values_of() {
    section="[HKEY_LOCAL_MACHINE\\Software\\Classes\\SystemFileAssociations\\$1]" awk '
        /^\[/ { inside = (tolower($0) == tolower(ENVIRON["section"])); next }
        inside && NF' <<<"$verbs" | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g'
}
for extension in ${SLOVOPLET_CONVERTED_EXTENSIONS:?}; do
    for verb in 'ToCyrillic|Претвори у ћирилицу|' 'ToLatin|Претвори у латиницу|--to-latin '; do
        IFS='|' read -r name label option <<<"$verb"
        key=".$extension\shell\Slovoplet.$name"
        values=$(values_of "$key")
        for value in "\"MUIVerb\"=\"$label\"" "\"Icon\"=\"$convert_exe,0\"" \
            '"MultiSelectModel"="Player"'; do
            grep -qxF "$value" <<<"$values" || fail "$key lacks $value: $values"
        done
        command=$(values_of "$key\command")
        [ "$command" = "@=\"\"$convert_exe\" $option\"%1\"\"" ] || fail "$key runs $command"
    done
done
echo "Explorer's verbs for: ${SLOVOPLET_CONVERTED_EXTENSIONS}"

# Each verb's command, as reg query prints it and as Explorer runs it, on a
# file with a Cyrillic name and spaces.
documents="$prefix/drive_c/users/Public/Documents"
mkdir -p "$documents"
rm -f "$documents/уговор о раду"*
printf 'Ljubav i Љубав.\n' > "$documents/уговор о раду.txt"
document='C:\users\Public\Documents\уговор о раду.txt'
for verb in 'ToCyrillic|ћирилица|Љубав и Љубав.' 'ToLatin|latinica|Ljubav i Ljubav.'; do
    IFS='|' read -r name script expected <<<"$verb"
    command=$(run reg query "$associations\.txt\shell\Slovoplet.$name\command" /ve | tr -d '\r' |
        sed -n 's/^ *(Default) *REG_SZ *//p')
    [ -n "$command" ] || fail "reg query reads no command for Slovoplet.$name"
    eval "words=(${command//%1/$document})"
    run "${words[@]}" || fail "'$command' failed on $document"
    copy="$documents/уговор о раду ($script).txt"
    [ "$(cat "$copy" 2>/dev/null)" = "$expected" ] || fail "'$command' made no $copy"
done
[ "$(cat "$documents/уговор о раду.txt")" = 'Ljubav i Љубав.' ] || fail "a verb changed the original"

send_to=$(find "$prefix/drive_c/users" -path '*/SendTo/Словоплет.lnk' | head -n 1)
[ -n "$send_to" ] || fail "no Словоплет shortcut in Send To"
[ "$(/usr/bin/python3 "$here/lnk-target.py" "$send_to")" = "$convert_exe" ] ||
    fail "the Send To shortcut does not open slovoplet-convert.exe"

bash "$here/../e2e/session.sh" "$sendclose" "$outdir" "$wine_run" "$prefix" "$programs/slovoplet.exe"
settle

run "$programs/Uninstall.exe" /S || fail "the silent uninstall failed"
settle
[ ! -e "$programs" ] || fail "left behind: $(find "$programs")"
[ ! -e "$menu" ] || fail "left behind in the Start menu: $(find "$menu")"
! query "$uninstall_key" >/dev/null || fail "the entry in Apps & features is left"
! on_path || fail "the install folder is left on PATH"
! query "$vendor_key" >/dev/null || fail "the key $vendor_key is left"
left=$(query "$associations" | grep -i 'Slovoplet' || true)
[ -z "$left" ] || fail "Explorer's verbs are left: $left"
[ ! -e "$send_to" ] || fail "the Send To shortcut is left"
echo "PASS: installed, used and uninstalled without a trace"
