# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The extensions slovoplet-convert knows (Documents::fileExtensions(), which
# tst_convert compares with this list) and the MIME type that
# shared-mime-info gives each, for the file managers' menus: the Linux
# desktops match a file by its type, Explorer by its extension. A Mallard
# page has no type of its own and is known by its content, as XML.
set(SLOVOPLET_CONVERTED_FORMATS
    txt=text/plain
    po=text/x-gettext-translation
    pot=text/x-gettext-translation-template
    html=text/html
    htm=text/html
    xhtml=application/xhtml+xml
    xml=application/xml
    svg=image/svg+xml
    page=application/xml
    ts=text/vnd.trolltech.linguist
    xlf=application/xliff+xml
    xliff=application/xliff+xml
    srt=application/x-subrip
    vtt=text/vtt
    ass=text/x-ssa
    ssa=text/x-ssa
    sub=text/x-microdvd
    md=text/markdown
    markdown=text/markdown
    tex=text/x-tex
    ltx=text/x-tex
    docx=application/vnd.openxmlformats-officedocument.wordprocessingml.document
    xlsx=application/vnd.openxmlformats-officedocument.spreadsheetml.sheet
    xlsm=application/vnd.ms-excel.sheet.macroEnabled.12
    xltx=application/vnd.openxmlformats-officedocument.spreadsheetml.template
    pptx=application/vnd.openxmlformats-officedocument.presentationml.presentation
    pptm=application/vnd.ms-powerpoint.presentation.macroEnabled.12
    potx=application/vnd.openxmlformats-officedocument.presentationml.template
    odt=application/vnd.oasis.opendocument.text
    ods=application/vnd.oasis.opendocument.spreadsheet
    ots=application/vnd.oasis.opendocument.spreadsheet-template
    odp=application/vnd.oasis.opendocument.presentation
    otp=application/vnd.oasis.opendocument.presentation-template
    epub=application/epub+zip)

set(SLOVOPLET_CONVERTED_EXTENSIONS)
set(SLOVOPLET_CONVERTED_MIME_TYPES)
foreach(pair IN LISTS SLOVOPLET_CONVERTED_FORMATS)
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 extension)
    list(GET pair 1 mimeType)
    list(APPEND SLOVOPLET_CONVERTED_EXTENSIONS ${extension})
    list(APPEND SLOVOPLET_CONVERTED_MIME_TYPES ${mimeType})
endforeach()
list(REMOVE_DUPLICATES SLOVOPLET_CONVERTED_MIME_TYPES)
